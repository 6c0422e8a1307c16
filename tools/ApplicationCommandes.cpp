/*
 * Turns the bytes of a command's payload into checked values and builds the result an applier
 * hands back. A selection goes furthest: its ids become record numbers through
 * `TBaseServie::Numero`, and one unknown id rejects the lot. Two small holders tie a set of
 * numbers and the global week filter to a scope, so that an early return still frees or restores
 * them.
 */
#include "tools/ApplicationCommandes.h"

#include <cstring>

#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "courses/PeriodeTravail.h"
#include "foundation/Xi.h"

namespace serveur_local {

Application Malforme() {
  Application a;
  a.Resultat = Verdict::Malforme;
  return a;
}

Application Selon(bool accepte, int32_t emplacement) {
  Application a;
  a.Resultat = accepte ? Verdict::Accepte : Verdict::Refuse;
  a.EmplacementReponse = emplacement;
  return a;
}

Application ListeDe(int32_t emplacement, const std::vector<uint32_t>& numeros, std::string prefixe, bool sansNombre) {
  Application a = Selon(true);
  a.Liste = true;
  a.EmplacementListe = emplacement;
  a.Numeros = numeros;
  a.Prefixe = std::move(prefixe);
  a.SansNombre = sansNombre;
  return a;
}

bool LireChaine(const std::string& donnees, size_t debut, size_t largeur, std::string& texte) {
  // The full width must be there even for a short text: with `debut` 4 and `largeur` 10, at least
  // 15 bytes.
  if (donnees.size() < debut + 1 + largeur) return false;
  const size_t n = static_cast<uint8_t>(donnees[debut]);
  if (n > largeur) return false;
  texte = donnees.substr(debut + 1, n);
  return true;
}

TypeDomaineHebdomadaire Semaines(const std::string& donnees, size_t debut) {
  TypeDomaineHebdomadaire d{};
  if (donnees.size() >= debut + kTailleDomaine) std::memcpy(d.Octets, donnees.data() + debut, kTailleDomaine);
  return d;
}

int32_t EntierDe(const std::string& d, size_t debut) {
  int32_t v = 0;
  if (d.size() >= debut + 4) std::memcpy(&v, d.data() + debut, 4);
  return v;
}

void AjouterEntier(std::string& s, int32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }

bool LireSelection(const TBaseServie& base, int32_t emplacement, const std::string& donnees, size_t debut,
                   std::vector<uint32_t>& numeros, size_t& fin) {
  numeros.clear();
  if (donnees.size() < debut + 4) return false;
  const int32_t n = EntierDe(donnees, debut);
  // A negative count goes first, as the cast would make it huge. With `debut` 0, 11 bytes and n =
  // 2, 7 bytes remain where 8 are needed: false.
  if (n < 0 || donnees.size() - debut - 4 < 4 * static_cast<size_t>(n)) return false;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t numero = base.Numero(emplacement, EntierDe(donnees, debut + 4 + 4 * static_cast<size_t>(i)));
    if (numero == 0) return false;
    numeros.push_back(numero);
  }
  fin = debut + 4 + 4 * static_cast<size_t>(n);
  return true;
}

Ensemble::Ensemble(const std::vector<uint32_t>& numeros) {
  EnsembleInitialiser(e_);
  for (uint32_t n : numeros) EnsembleAjouter(n, e_);
}

Ensemble::~Ensemble() { EnsembleLiberer(e_); }

std::vector<uint32_t> Ensemble::Numeros() const { return {e_.Valeurs, e_.Valeurs + e_.Nombre}; }

// `avant_` is filled before the body overwrites the global, so nested holders unwind in order.
SemainesPour::SemainesPour(const TypeDomaineHebdomadaire& semaines) : avant_(SemainesConsiderees) {
  SemainesConsiderees = semaines;
}

SemainesPour::~SemainesPour() { SemainesConsiderees = avant_; }

bool RendreCourant(const TBaseServie& base, int32_t emplacement, int32_t ident) {
  const uint32_t numero = base.Numero(emplacement, ident);
  // `Numero` also gives 0 for a slot out of range, which keeps the index into `NumerosTables`
  // below within bounds.
  if (numero == 0) return false;
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) return false;
  return XiAllerA(*d->VariableTable, numero);
}

}  // namespace serveur_local
