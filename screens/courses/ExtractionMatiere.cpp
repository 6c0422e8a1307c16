/*
 * Builds the subject colour table once, when the object is constructed, then turns the ticked
 * colours and sub-family rows into the criteria that the extraction applies to the subjects. Row
 * toggles edit the criteria directly, so there is no separate copy of the choices to keep in step.
 * The displayed family is held as a rank in a table shared by the program, and changing it refills
 * the sub-family rows. Preparer must run before the family rows mean anything, because the
 * constructor reads only the colours.
 */
#include "screens/courses/ExtractionMatiere.h"

#include <algorithm>

#include "controls/Dessin.h"
#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::ecrans {

namespace {

// Reads the subject the walk currently stands on, so it works only as a callback of that walk. A
// colour already in the table has its count raised; a new one gets a row starting at 1.
uint8_t AjouterCouleurMatiere(void* donnee) {
  auto& couleurs = *static_cast<std::vector<TypeCouleurMatiere>*>(donnee);
  const int32_t couleur = TableMatieres->Couleur;
  const auto it = std::find_if(couleurs.begin(), couleurs.end(), [&](const auto& c) { return c.Couleur == couleur; });
  if (it != couleurs.end()) {
    ++it->Nombre;
    return 0;
  }
  const controls::THLS hls = controls::CouleurVersHLS(couleur);
  // While lightness stays below 256, hue decides the order and lightness only separates equal
  // hues: hue 160 with lightness 10 gives 40970, ahead of hue 159 with lightness 255, which gives
  // 40959.
  couleurs.push_back({couleur, 1, hls.Teinte * 256 + hls.Luminosite});
  return 0;
}

struct SousFamillesLues {
  std::vector<uint32_t>* numeros;
  std::vector<std::string>* noms;
};

bool LireSousFamilleExtraction(void* donnees) {
  auto* l = static_cast<SousFamillesLues*>(donnees);
  l->numeros->push_back(XiNumeroCourant(TableSousFamilles));
  l->noms->push_back(NomSousFamilleCourante());
  return false;
}

bool CouleurDansCriteres(const std::vector<int32_t>& v, int32_t c) { return std::find(v.begin(), v.end(), c) != v.end(); }

}  // namespace

TExtractionMatiere::TExtractionMatiere() {
  if (TableMatieres != nullptr) {
    // The walk moves the current subject, so the caller's position is saved and put back around
    // it.
    SauverPointeurs();
    ParcourirMatieres(AjouterCouleurMatiere, &couleurs_);
    RestaurerPointeurs();
  }
  // Most hued and lightest first; equal ranks keep the order the subjects gave.
  std::stable_sort(couleurs_.begin(), couleurs_.end(), [](const auto& a, const auto& b) { return a.Rang > b.Rang; });
}

bool TExtractionMatiere::CouleurChoisie(int ligne) const {
  return ligne >= 0 && ligne < static_cast<int>(couleurs_.size()) &&
         CouleurDansCriteres(criteres_.Couleurs, couleurs_[static_cast<size_t>(ligne)].Couleur);
}

// The choice is stored as the colour value, not the row, so it doesn't depend on the order of the
// table.
void TExtractionMatiere::BasculerCouleur(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(couleurs_.size())) return;
  const int32_t c = couleurs_[static_cast<size_t>(ligne)].Couleur;
  auto& v = criteres_.Couleurs;
  const auto it = std::find(v.begin(), v.end(), c);
  if (it != v.end()) {
    v.erase(it);
  } else {
    v.push_back(c);
  }
}

bool TExtractionMatiere::AvecFamilles() const { return NombreFamillesDuGenre(kFamilleMatieres) > 0; }

std::vector<std::string> TExtractionMatiere::NomsFamilles() const {
  std::vector<std::string> noms;
  const int32_t n = NombreFamillesDuGenre(kFamilleMatieres);
  for (int32_t i = 1; i <= n; ++i) noms.push_back(NomFamilleDeRang(i, kFamilleMatieres));
  return noms;
}

// Ranks start at 1 and combo box items at 0, so rank 3 is item 2.
int TExtractionMatiere::IndexFamille() const { return criteres_.Famille == 0 ? -1 : RangsFamillesAffichees[kFamilleMatieres] - 1; }

void TExtractionMatiere::Preparer() {
  // Must come before the refill, which writes the family number into these same criteria. The
  // chosen colours go too, since they live there.
  criteres_ = {};
  limite_ = false;
  RemplirSousFamilles();
}

void TExtractionMatiere::ChoisirFamille(int index) {
  RangsFamillesAffichees[kFamilleMatieres] = index + 1;
  // The chosen numbers belong to the family being left, so they are dropped before the new rows
  // are read. The colours stay chosen.
  criteres_.SousFamilles.clear();
  criteres_.SansSousFamille = false;
  RemplirSousFamilles();
}

void TExtractionMatiere::RemplirSousFamilles() {
  sousFamilles_.clear();
  nomsSousFamilles_.clear();
  // Zeroed first, so that each way out without a positioned family leaves 0, which IndexFamille
  // reports as -1.
  criteres_.Famille = 0;
  if (TableFamilles == nullptr || !AvecFamilles()) return;
  SauverPositionFamilles();
  if (AllerAFamilleDeRang(RangsFamillesAffichees[kFamilleMatieres], kFamilleMatieres)) {
    criteres_.Famille = XiNumeroCourant(TableFamilles);
    SousFamillesLues l{&sousFamilles_, &nomsSousFamilles_};
    ParcourirSousFamillesDeFamille(LireSousFamilleExtraction, &l, true);
  }
  RestaurerPositionFamilles();
}

std::string TExtractionMatiere::TexteSousFamille(int ligne) const {
  if (ligne == 0) return TraduireCle("SupConstAucune1");
  if (ligne < 0 || ligne > static_cast<int>(nomsSousFamilles_.size())) return {};
  return nomsSousFamilles_[static_cast<size_t>(ligne - 1)];
}

bool TExtractionMatiere::SousFamilleChoisie(int ligne) const {
  if (ligne == 0) return criteres_.SansSousFamille;
  if (ligne < 0 || ligne > static_cast<int>(sousFamilles_.size())) return false;
  const auto& v = criteres_.SousFamilles;
  return std::find(v.begin(), v.end(), sousFamilles_[static_cast<size_t>(ligne - 1)]) != v.end();
}

void TExtractionMatiere::BasculerSousFamille(int ligne) {
  if (ligne == 0) {
    criteres_.SansSousFamille = !criteres_.SansSousFamille;
    return;
  }
  if (ligne < 0 || ligne > static_cast<int>(sousFamilles_.size())) return;
  const uint32_t s = sousFamilles_[static_cast<size_t>(ligne - 1)];
  auto& v = criteres_.SousFamilles;
  const auto it = std::find(v.begin(), v.end(), s);
  if (it != v.end()) {
    v.erase(it);
  } else {
    v.push_back(s);
  }
}

int32_t TExtractionMatiere::Extraire(uint8_t tag) {
  ModeExtraction = tag;
  LimiterAuxExtraits = limite_;
  const int32_t changees = TraiterMatieres(criteres_, tag, limite_);
  // Runs even when no subject was changed.
  MarquerBaseModifiee();
  return changees;
}

}  // namespace velcor::ecrans
