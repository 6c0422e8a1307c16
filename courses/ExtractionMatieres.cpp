#include "courses/ExtractionMatieres.h"

#include <algorithm>

#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RelationsFamilles.h"
#include "foundation/Xi.h"

namespace {

bool ContientSousFamilleExtraction(const std::vector<uint32_t>& v, uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

bool MatiereSatisfaitCriteres(const TCriteresMatieres& k) {
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0) return false;
  if (EstMatiereReservee()) return true;
  if (k.FiltreFamille()) {
    const uint32_t sousFamille =
        TableRelationsFamilles == nullptr ? 0 : SousFamilleDeLElement(k.Famille, XiNumeroCourant(TableMatieres));
    const bool famille = sousFamille == 0 ? k.SansSousFamille : ContientSousFamilleExtraction(k.SousFamilles, sousFamille);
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
    const bool dedans = TableMatieres->DansExtraction != 0;
    bool change = false;
    switch (mode) {
      case kModeAjouter:
        if (!dedans) change = ModifierExtractionMatiere(MatiereSatisfaitCriteres(k));
        break;
      case kModeEnlever:
        if (dedans) change = ModifierExtractionMatiere(!MatiereSatisfaitCriteres(k));
        break;
      case kModeExtraire:
        if (limite && !dedans) break;
        change = ModifierExtractionMatiere(MatiereSatisfaitCriteres(k));
        break;
      default: break;
    }
    if (change) ++changees;
  }
  RestaurerPointeurs();
  return changees;
}
