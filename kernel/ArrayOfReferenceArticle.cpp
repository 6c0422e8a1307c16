/*
 * Instantiates the array of row references and supplies its ordering and tracing. Comparer tries a
 * column of the referenced rows when a parameter names one, and falls back on OrdreSimple when
 * that column gives no answer. TracerElement either hands the row to its table or writes a small
 * block itself.
 */
#include "kernel/ArrayOfReferenceArticle.h"

#include "kernel/CustomTable.h"
#include "kernel/ParametreInteger.h"
#include "platform/core/EInvalidCast.h"

template class TCustomArrayOf<TraitsReferenceArticle>;
template class TArrayOf<TraitsReferenceArticle>;

namespace {

int8_t OrdreSimple(const TypeReferenceArticle& a, const TypeReferenceArticle& b) {
  const auto x = reinterpret_cast<uintptr_t>(a.Table), y = reinterpret_cast<uintptr_t>(b.Table);
  if (x != y) return x < y ? -1 : 1;
  // The cast puts -1, read as 4294967295, after 0.
  const auto r = static_cast<uint32_t>(a.NumeroArticle), s = static_cast<uint32_t>(b.NumeroArticle);
  return r < s ? -1 : (r > s ? 1 : 0);
}

}  // namespace

int8_t TraitsReferenceArticle::Comparer(const Element& a, const Element& b, TypeCritere critere,
                                        TypeCritere parametre) {
  // Null references must leave here: the column path below goes through both Table pointers.
  if (parametre == 0 || EstReferenceArticleNulle(a) || EstReferenceArticleNulle(b)) return OrdreSimple(a, b);
  const int32_t position =
      velcor::platform::Transtyper<TParametreInteger>(reinterpret_cast<TObject*>(parametre)).Valeur();
  TCustomChamp* colonneA = a.Table->Colonne(position);
  TCustomChamp* colonneB = b.Table->Colonne(position);
  if (colonneA == nullptr || colonneB == nullptr || &colonneA->Classe() != &colonneB->Classe())
    return OrdreSimple(a, b);
  // The column answers how a's value sorts against b's row; -2 when b's row is free.
  const int8_t r = colonneB->Comparer(*colonneA, a.NumeroArticle, b.NumeroArticle, critere, 0);
  // -2 is a signal, not an order, so it must not reach the caller.
  return r == -2 ? OrdreSimple(a, b) : r;
}

std::string TraitsReferenceArticle::TracerElement(const Element& e, bool detail, TCustomTraceur* traceur) {
  if (EstReferenceArticleNulle(e)) return std::string();
  if (detail) return e.Table->TracerArticle(e.NumeroArticle, traceur);
  std::string texte = traceur->Ouvrir("classe", "TypeReferenceArticle");
  // The level goes up only for the two pairs and comes back before the block closes.
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += traceur->EcrirePaire("IndiceArticle", std::to_string(e.NumeroArticle));
  texte += traceur->EcrirePaire("Table", e.Table->ClassName());
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += traceur->Fermer("classe");
  return texte;
}
