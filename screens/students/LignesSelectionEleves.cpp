/*
 * Builds the list of students who can join a target resource and answers lookups on it by rank,
 * student or typed surname. Remplir gathers the student numbers, keeps those that
 * EleveCandidatSelection accepts, and hands the rows to Trier, which computes both keys once per
 * row before sorting. The rows hold only record numbers and keys, so names are read again from the
 * students table when a search needs them. Functions that move that shared table save its position
 * first and restore it afterwards.
 */
#include "screens/students/LignesSelectionEleves.h"

#include <algorithm>

#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/Collation.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/AppartenancesEleves.h"
#include "screens/students/LignesListeEleves.h"

namespace velcor::ecrans {

OptionsSelectionEleves OptionsSelection;

namespace {

constexpr const char* kCleVideSelection = "zzzz";

std::string CleOuVideSelection(const std::string& texte) {
  if (texte.empty()) return kCleVideSelection;
  return texte.substr(0, 40);
}

// Moves the relations table for a TD part or an option, so the caller saves and restores its
// position. A target of any other kind has no members here.
bool MembreDeLaCibleSelection(uint32_t eleve, uint32_t cible) {
  const int32_t genre = GenreDeLaRessource(cible);
  if (genre == kGenreClasse) return EstEleveDeLaClasse(eleve, cible);
  if (genre == kGenreTD || genre == kGenreOption)
    return ChercherRelationEleve(static_cast<uint8_t>(genre), cible, eleve);
  return false;
}

}  // namespace

// Reads whichever student the table currently stands on, so the caller must position it first.
// With no current student the key is the same as for an empty value.
std::string CleTriSelectionEleve(const std::string& colonne) {
  if (TableEleves == nullptr || XiNumeroCourant(TableEleves) == 0) return kCleVideSelection;
  if (colonne == kColonneSelectionNom) return CleOuVideSelection(texte_court::Lire(TableEleves->Nom, 25));
  if (colonne == kColonneSelectionPrenom) return CleOuVideSelection(texte_court::Lire(TableEleves->Prenom, 25));
  if (colonne == kColonneSelectionDiplome) return CleOuVideSelection(ListeClassesEleveCourant());
  return kCleVideSelection;
}

bool EleveCandidatSelection(uint32_t eleve, uint32_t cible, bool sansClasse) {
  if (TableEleves == nullptr || cible == 0 || GenreDeLaRessource(cible) < 0) return false;
  XiSauverPosition(TableEleves);
  const bool visible = XiAllerA(TableEleves, eleve) && TableEleves->Visible != 0;
  XiRestaurerPosition(TableEleves);
  if (!visible) return false;
  SauverPositionRelationsEleves();
  // Having no class excludes a student only when sansClasse is false.
  const bool avecClasse = ChercherRelationRessourceEleve(kGenreClasse, eleve);
  RestaurerPositionRelationsEleves();
  if (!avecClasse && !sansClasse) return false;
  if (!EleveAdmissibleDansRessource(eleve, cible)) return false;
  SauverPositionRelationsEleves();
  const bool membre = MembreDeLaCibleSelection(eleve, cible);
  RestaurerPositionRelationsEleves();
  return !membre;
}

void TLignesSelectionEleves::Remplir(uint32_t cible, bool modifiables) {
  lignes_.clear();
  // The target is stored before the early return, so Cible() answers even when the list stays
  // empty.
  cible_ = cible;
  if (!modifiables || TableEleves == nullptr) return;
  // The numbers are collected in full before any student is tested, because the test moves the
  // same table and would disturb the walk.
  std::vector<uint32_t> eleves;
  XiSauverPosition(TableEleves);
  for (bool ok = XiPremier(TableEleves, kIndexEleveNomPrenomDate); ok;
       ok = XiSuivant(TableEleves, kIndexEleveNomPrenomDate))
    eleves.push_back(XiNumeroCourant(TableEleves));
  XiRestaurerPosition(TableEleves);
  for (uint32_t e : eleves)
    if (EleveCandidatSelection(e, cible, OptionsSelection.AfficherElevesSansClasse)) {
      LigneSelectionEleve l;
      l.Element = e;
      lignes_.push_back(l);
    }
  const std::string c1 = OptionsSelection.ColonneTri1.empty() ? kColonneSelectionNom : OptionsSelection.ColonneTri1;
  const std::string c2 = OptionsSelection.ColonneTri2.empty() ? kColonneSelectionPrenom : OptionsSelection.ColonneTri2;
  Trier(c1, c2);
}

void TLignesSelectionEleves::Trier(const std::string& colonne1, const std::string& colonne2) {
  if (TableEleves == nullptr) return;
  XiSauverPosition(TableEleves);
  for (LigneSelectionEleve& l : lignes_) {
    // A row whose student can no longer be reached keeps its earlier keys and stays in the list.
    if (!XiAllerA(TableEleves, l.Element)) continue;
    l.Cle1 = CleTriSelectionEleve(colonne1);
    l.Cle2 = CleTriSelectionEleve(colonne2);
  }
  XiRestaurerPosition(TableEleves);
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const LigneSelectionEleve& a, const LigneSelectionEleve& b) {
    if (a.Affichee != b.Affichee) return a.Affichee > b.Affichee;
    if (a.Niveau != b.Niveau) return a.Niveau < b.Niveau;
    if (const int c = ComparerCleListeEleves(a.Cle1, b.Cle1); c != 0) return c < 0;
    if (const int c = ComparerCleListeEleves(a.Cle2, b.Cle2); c != 0) return c < 0;
    // With equal keys the record number decides, so namesakes keep the same order from one sort to
    // the next.
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    return a.Element < b.Element;
  });
}

const LigneSelectionEleve* TLignesSelectionEleves::Ligne(int32_t rang) const {
  if (rang < 1 || rang > Nombre()) return nullptr;
  return &lignes_[static_cast<size_t>(rang - 1)];
}

uint32_t TLignesSelectionEleves::EleveDeLigne(int32_t rang) const {
  const LigneSelectionEleve* l = Ligne(rang);
  return l != nullptr && l->Genre == 1 ? l->Element : 0;
}

int32_t TLignesSelectionEleves::RangDeEleve(uint32_t eleve) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Element == eleve) return static_cast<int32_t>(i + 1);
  return 0;
}

// Scans every row, so it works whatever column the list is sorted on. For "mar" among Lopez,
// Martin and Marin, "Lop" is below the text and skipped, Martin is taken first, then Marin
// replaces it as the nearer name.
int32_t TLignesSelectionEleves::Chercher(const std::string& texte) const {
  if (TableEleves == nullptr || texte.empty()) return -1;
  const std::string cle = texte.substr(0, 25);
  // The surname nearest above the text, the first row in display order among equals.
  int32_t trouve = -1;
  std::string meilleur;
  XiSauverPosition(TableEleves);
  for (size_t i = 0; i < lignes_.size(); ++i) {
    if (!XiAllerA(TableEleves, lignes_[i].Element)) continue;
    const std::string nom = texte_court::Lire(TableEleves->Nom, 25);
    // Only as many characters as were typed are compared, so a name that begins with the text
    // counts as equal to it.
    const std::string debut = nom.substr(0, cle.size());
    if (platform::ComparerTexteSansCasse(debut, cle) < 0) continue;
    // The strict comparison keeps the earlier row when two surnames are equal.
    if (trouve < 0 || platform::ComparerTexteSansCasse(nom, meilleur) < 0) {
      trouve = static_cast<int32_t>(i + 1);
      meilleur = nom;
    }
  }
  XiRestaurerPosition(TableEleves);
  return trouve;
}

}  // namespace velcor::ecrans
