#include "screens/students/students/LignesListeEleves.h"

#include <algorithm>
#include <cstring>

#include "data/tables/RelationsEleves.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/Collation.h"
#include "screens/students/students/ColonnesEleves.h"
#include "screens/students/students/FiltresEleves.h"
#include "shell/FicheGlobales.h"

namespace velcor::ecrans {

TypeEleve EleveEnSaisie{};

namespace {

std::string NomLignes() { return texte_court::Lire(TableEleves->Nom, 25); }
std::string PrenomLignes() { return texte_court::Lire(TableEleves->Prenom, 25); }

// Whether the current student misses the value a chained entry of the column asks for.
bool ValeurManquanteLignes(int32_t colonne) {
  switch (colonne) {
    case kColEleveNom: return NomLignes().empty();
    case kColElevePrenom: return PrenomLignes().empty();
    case kColEleveNaissance: return TableEleves->DateNaissance <= 0;
    case kColEleveClasse: return EleveCourantSansClasse();
    default: return true;
  }
}

}  // namespace

void TLignesListeEleves::Remplir(bool seulementMarques) {
  lignes_.clear();
  if (TableEleves == nullptr) return;
  XiSauverPosition(TableEleves);
  for (bool ok = XiPremier(TableEleves, kIndexEleveOrdre); ok; ok = XiSuivant(TableEleves, kIndexEleveOrdre)) {
    if (TableEleves->Visible == 0 || (seulementMarques && TableEleves->Marque == 0)) continue;
    LigneListeEleve l;
    l.Eleve = XiNumeroCourant(TableEleves);
    lignes_.push_back(l);
  }
  XiRestaurerPosition(TableEleves);
}

void TLignesListeEleves::Trier(int32_t critere1, int32_t critere2, const std::function<bool(int32_t)>& affichee) {
  const auto valable = [&](int32_t c) {
    return c > 0 && c < kNombreColonnesEleves && (!affichee || affichee(c));
  };
  critere1_ = valable(critere1) ? critere1 : kColEleveNom;
  critere2_ = valable(critere2) ? critere2 : kColElevePrenom;
  if (TableEleves == nullptr) return;
  XiSauverPosition(TableEleves);
  for (LigneListeEleve& l : lignes_) {
    if (!XiAllerA(TableEleves, l.Eleve)) continue;
    l.Cles[0] = CleTriColonneEleve(critere1_);
    l.Cles[1] = CleTriColonneEleve(critere2_);
    l.Cles[2] = NomLignes() + '\x01' + PrenomLignes();
  }
  XiRestaurerPosition(TableEleves);
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const LigneListeEleve& a, const LigneListeEleve& b) {
    for (int i = 0; i < 3; ++i) {
      const int c = platform::ComparerTexteSansCasse(a.Cles[i], b.Cles[i]);
      if (c != 0) return c < 0;
    }
    return a.Eleve < b.Eleve;
  });
}

uint32_t TLignesListeEleves::EleveDeLigne(int32_t ligne) const {
  return ligne >= 1 && ligne <= Nombre() ? lignes_[static_cast<size_t>(ligne - 1)].Eleve : 0;
}

int32_t TLignesListeEleves::LigneDeEleve(uint32_t eleve) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Eleve == eleve) return static_cast<int32_t>(i + 1);
  return 0;
}

int32_t TLignesListeEleves::Chercher(const std::string& texte) const {
  if (TableEleves == nullptr) return -1;
  XiSauverPosition(TableEleves);
  ChercherEleveParNom(texte);
  const int32_t ligne = LigneDeEleve(XiNumeroCourant(TableEleves));
  XiRestaurerPosition(TableEleves);
  return ligne > 0 ? ligne : -1;
}

int32_t TLignesListeEleves::LigneSuivante(int32_t colonne, int32_t ligne) const {
  if (colonne == kColEleveFamille || colonne == kColEleveProprietaire) return ligne < Nombre() ? ligne + 1 : 0;
  if (colonne != kColEleveNom && colonne != kColElevePrenom && colonne != kColEleveNaissance &&
      colonne != kColEleveClasse)
    return 0;
  if (TableEleves == nullptr) return 0;
  XiSauverPosition(TableEleves);
  int32_t suivante = 0;
  for (int32_t n = ligne + 1; n <= Nombre() && suivante == 0; ++n)
    if (XiAllerA(TableEleves, EleveDeLigne(n)) && ValeurManquanteLignes(colonne)) suivante = n;
  XiRestaurerPosition(TableEleves);
  return suivante;
}

bool ChercherEleveParNom(const std::string& texte) {
  if (TableEleves == nullptr) return true;
  // The listed students come first in that order (visible, marked, then by name): the first one
  // not below the text, else the last of the order.
  const std::string cle = texte.substr(0, 25);
  uint32_t trouve = 0;
  for (bool ok = XiPremier(TableEleves, kIndexEleveVisibleMarque); ok;
       ok = XiSuivant(TableEleves, kIndexEleveVisibleMarque)) {
    if (TableEleves->Visible == 0 || TableEleves->Marque == 0) break;
    if (platform::ComparerTexteSansCasse(NomLignes(), cle) >= 0) {
      trouve = XiNumeroCourant(TableEleves);
      break;
    }
  }
  if (trouve != 0) XiAllerA(TableEleves, trouve);
  else XiDernier(TableEleves, kIndexEleveVisibleMarque);
  return true;
}

std::string TexteTitreListeEleves(int32_t lignes, bool complet) {
  const std::string compte = std::to_string(lignes) + "/" + std::to_string(CompterEleves(1));
  return complet ? LibelleFiltreEleves() + " : " + compte : compte;
}

void ReinitialiserEleveEnSaisie() {
  EleveEnSaisie = TypeEleve{};
  EleveEnSaisie.Visible = 1;
  EleveEnSaisie.Marque = 1;
}

bool CreerEleveEnSaisie() {
  if (!CreerEleve(texte_court::Lire(EleveEnSaisie.Nom, 25), texte_court::Lire(EleveEnSaisie.Prenom, 25),
                  EleveEnSaisie.DateNaissance))
    return false;
  MarquerEleve(true);
  AnnulerFiltreEleves(1);
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
  return true;
}

}  // namespace velcor::ecrans
