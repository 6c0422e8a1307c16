#include "kernel/ArrayOfReferenceArticle.h"

#include "kernel/CustomTable.h"

template class TCustomArrayOf<TraitsReferenceArticle>;
template class TArrayOf<TraitsReferenceArticle>;

std::string TraitsReferenceArticle::TracerElement(const Element& e, bool detail, TCustomTraceur* traceur) {
  if (EstReferenceArticleNulle(e)) return std::string();
  if (detail) return e.Table->TracerArticle(e.NumeroArticle, traceur);
  std::string texte = traceur->Ouvrir("classe", "TypeReferenceArticle");
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += traceur->EcrirePaire("IndiceArticle", std::to_string(e.NumeroArticle));
  texte += traceur->EcrirePaire("Table", e.Table->ClassName());
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += traceur->Fermer("classe");
  return texte;
}
