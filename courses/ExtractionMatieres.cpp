#include "courses/ExtractionMatieres.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RelationsFamilles.h"
#include "foundation/Xi.h"

namespace {

bool ContientNumeroExtraction(const std::vector<uint32_t>& v, uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

bool MatiereSatisfaitCriteres(const TCriteresMatieres& k) {
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0) return false;
  if (EstMatiereReservee()) return true;
  if (k.FiltreFamille()) {
    const uint32_t sousFamille =
        TableRelationsFamilles == nullptr ? 0 : SousFamilleDeLElement(k.Famille, XiNumeroCourant(TableMatieres));
    const bool famille = sousFamille == 0 ? k.SansSousFamille : ContientNumeroExtraction(k.SousFamilles, sousFamille);
    if (!famille) return false;
  }
  if (!k.Couleurs.empty() &&
      std::find(k.Couleurs.begin(), k.Couleurs.end(), TableMatieres->Couleur) == k.Couleurs.end())
    return false;
  return true;
}

bool ModifierExtractionMatiere(bool valeur) {
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0) return false;
  const uint8_t v = valeur ? 1 : 0;
  if (TableMatieres->DansExtraction == v) return false;
  TableMatieres->DansExtraction = v;
  XiModifier(TableMatieres);
  MarquerBaseModifiee();
  return true;
}

int32_t TraiterMatieres(const TCriteresMatieres& k, uint8_t mode, bool limite) {
  if (TableMatieres == nullptr) return 0;
  int32_t changees = 0;
  SauverPointeurs();
  for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0)) {
    bool valeur = false;
    if (ValeurSelonMode(mode, limite, TableMatieres->DansExtraction != 0, [&k] { return MatiereSatisfaitCriteres(k); },
                        valeur) &&
        ModifierExtractionMatiere(valeur))
      ++changees;
  }
  RestaurerPointeurs();
  return changees;
}

void ExtraireCoursDesMatieres(uint8_t mode, const std::vector<uint32_t>& matieres) {
  if (TableCours == nullptr || mode > kModeEnlever) return;
  const bool patience = mode != kModeEnlever;
  if (patience && Extraction.MontrerPatience) Extraction.MontrerPatience("SupConstExtraction_en_cours_...7");
  if (mode == kModeExtraire) DefinirExtractionCours({});
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (ContientNumeroExtraction(matieres, TableCours->Matiere)) ModifierExtractionCoursCourant(mode != kModeEnlever, false);
  RestaurerPointeurCours();
  if (patience && Extraction.CacherPatience) Extraction.CacherPatience();
  if (Extraction.RafraichirCours) Extraction.RafraichirCours();
  if (Extraction.MontrerOngletCours) Extraction.MontrerOngletCours();
}
