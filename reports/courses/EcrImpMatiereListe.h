#pragma once
// The subject list print (print number 10100): the subjects as a table of the columns the user
// chooses in the column catalogue's print kind 1 (offered, printed, print order and width in
// millimetres), one row per subject of the selection (in the list's selection order), of the
// extraction or of all shown subjects (both in the print's sort order). Built on the report
// screen frame (reports/lists/FicheImpression.h); the column selector on its "Contenu" tab moves
// columns between the available and the printed lists, the name column staying printed.
//
// Print row (in memory only):
//   row number (uint32, key) | kind (0 subject, 1 blank) | colour | code[16] | name[30] |
//   long name[65] | family label[50] | printable mark[50] | maximum per day[10] | per week[10] |
//   coefficient[10] | visible mark[50] | owner[3] | identifier[80] | visible flag | not-printable flag
// (short strings: a length byte and the characters, cut to the capacity).
//
// "All" walks every shown subject: their extraction marks are set for the time it takes to read
// their order in the print's sort, and put back at once by record number, so that an order
// received while the print runs is never undone; the list's own sort and the subject table's
// position come back on every exit.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzSelection.h"
#include "reports/lists/FicheImpression.h"

namespace velcor::impcours {

inline constexpr uint32_t kNumeroImpressionMatieres = 10100;
// The print kind of the subjects in the column catalogue.
inline constexpr uint8_t kGenreListeMatieresImprimee = 1;

struct TypeLigneImpMatiere {
  uint32_t Numero;
  uint8_t Genre;
  int32_t Couleur;
  uint8_t Code[17];
  uint8_t Nom[31];
  uint8_t NomLong[66];
  uint8_t Famille[51];
  uint8_t MarqueImprimable[51];
  uint8_t MHJ[11];
  uint8_t MHH[11];
  uint8_t Coefficient[11];
  uint8_t MarqueVisible[51];
  uint8_t Proprietaire[4];
  uint8_t Identifiant[81];
  uint8_t Visible;
  uint8_t NonImprimable;
};

class TFicheImpMatiereListe : public listes::TFicheImpression {
 public:
  TFicheImpMatiereListe();

  // The subjects selected in the open subject list, in its selection order (the open list's by
  // default).
  std::function<std::vector<uint32_t>()> Selection;

  const char* CleTitreFenetre() const override { return "EcrImpMatiereListeTitreFenetre"; }
  const char* CleTitrePage() const override { return "SupConstListe_des_mati\xE8res4"; }
  void FormCreate() override;
  void DonnerNombres() override;
  bool TesteLignesParPage() const override { return false; }
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The subject order of the run (record numbers), as the fill walks it.
  std::vector<uint32_t> MatieresAImprimer();

  // ---- The column selector (elements: catalogue record numbers of kind 1)
  void RemplirSelection(controls::TOrzSelection& s);
  // Whether a column may leave its list: every one but the name.
  static bool PeutPasser(uint32_t element);
  // The printed list applied to the catalogue (refused, with its message, when empty); the
  // selector is then refilled from the catalogue.
  bool AppliquerSelection(controls::TOrzSelection& s);
  // The selector's lists: captions, the eye of the visibility column, the name in red when printed.
  void PreparerSelection(controls::TOrzSelection& s);

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  void AjouterLigneMatiere();
  std::string marque_, separateurHeures_;
};

// Opens the subject list print through the launcher.
bool ImprimerListeMatieres(bool requeteSeule);

}  // namespace velcor::impcours
