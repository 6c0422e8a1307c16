#pragma once
// The identity sheets: one sheet per person, each starting on a new page. The teachers' screen
// (`TFicheImpEnseignantFicheIdent`, 20201) is here with the frame the students' screen
// (EcrImpEleveFicheIdent.h, 40201) shares.
//
// A sheet is a run of print rows over a fixed grid of seven columns, 5, 5, 40, 30, 18, 43 and 49 mm
// (190 mm); the students' grid has an eighth column of width 0 at the right edge that only draws
// the frame's right side. A row's kind says which texts print where and which sides are drawn:
//   0 blank | 1 sheet heading: bold, 6 points up, centred over columns 1-7 and two rows |
//   2 section title: bold, 4 points up, left over columns 1-7 and two rows, then the top of the
//     section frame: a line at a third of the two rows from 1.6 × the title's width to the right
//     edge, and the right side from there down |
//   3 section bottom: the bottom of columns 2-7 with the sides of the frame |
//   4/7 labels/values: A over 3-5, D over 6-7 | 5/8: A over 3-4, C over 5-6, E in 7 |
//   6/9: A in 3, B in 4, C over 5-6, E in 7 (teachers: D over 6-7 too).
// Kinds 4 to 9 draw the frame's left (column 2) and right (column 7's edge) sides. Labels are one
// point smaller, normal, a sixth of the row lower; values are bold (students: A and D by their own
// flags). Texts are written on one line, not shortened.
//
// Print row (`TypeLigneFicheIdent`): row number (32 bits, the key) | kind (byte) | heading [250] |
// texts A, B, C, D, E [250 each] | bold flags of A and D (bytes); a cleared row is kind 0, every
// text empty, both flags 1. Example: the kind 7 row 12 with A "Lyon" in bold: 0C 00 00 00 | 07 |
// 00 … | 04 'L' 'y' 'o' 'n' … | 01 01.

#include <cstdint>
#include <string>
#include <vector>

#include "reports/lists/FicheImpression.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionFicheEnseignants = 20201;
inline constexpr uint32_t kNumeroImpressionFicheEleves = 40201;

// Row kinds.
enum GenreLigneFiche : uint8_t {
  kFicheBlanche = 0, kFicheEntete = 1, kFicheTitre = 2, kFicheBas = 3, kFicheLibelles1 = 4, kFicheLibelles2 = 5,
  kFicheLibelles3 = 6, kFicheValeurs1 = 7, kFicheValeurs2 = 8, kFicheValeurs3 = 9
};

struct TypeLigneFicheIdent {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Titre[251];
  uint8_t A[251], B[251], C[251], D[251], E[251];
  uint8_t GrasA, GrasD;
};

// The grid's widths, tenths of a millimetre.
inline constexpr double kColonnesFiche[7] = {50, 50, 400, 300, 180, 430, 490};

class TFicheImpFicheIdent : public listes::TFicheImpression {
 public:
  TFicheImpFicheIdent(uint32_t numero, bool eleves);

  bool Eleves() const { return eleves_; }
  int32_t Largeur() const override { return 496; }
  int32_t Hauteur() const override { return 312; }
  const char* CleTitrePage() const override { return ""; }
  void InitialiserLesParametres() override;
  void AvantCalcul() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;
  void RemplirLignesImpression() override;

  // The people to print, in print order (relation record numbers or student record numbers).
  virtual std::vector<uint32_t> Personnes() = 0;
  // The rows of one person's sheet (false: the person is gone, no sheet).
  virtual bool AjouterFiche(uint32_t personne) = 0;

  // Appends a row: its kind, then texts A to E (students: A and D bold by their flags).
  void Ajouter(uint8_t genre, const std::string& a = {}, const std::string& b = {}, const std::string& c = {},
               const std::string& d = {}, const std::string& e = {}, bool grasA = true, bool grasD = true);
  void AjouterTitre(uint8_t genre, const std::string& titre);
  void AjouterBlanches(int n);
  // The common block of a sheet's identity section: e-mail, address lines and the two telephones,
  // then the section's bottom and three blank rows.
  void AjouterCoordonnees(const std::string& email, const std::string& adresse1, const std::string& adresse2,
                          const std::string& codePostal, const std::string& ville, const std::string& telephone,
                          const std::string& portable);

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  bool eleves_;
};

// The cell routine of the grid's column `colonne` (1 to 8).
void DessinerCelluleFicheIdent(listes::TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, platform::Canevas& c,
                               platform::TRect& r, int32_t colonne);
// The top of a section frame over the two rows of a title drawn in `r` (the title's cell spanned).
void TracerCadreTitre(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const std::string& titre);

class TFicheImpEnseignantFicheIdent : public TFicheImpFicheIdent {
 public:
  TFicheImpEnseignantFicheIdent();
  const char* CleTitreFenetre() const override { return "EcrImpEnseignantImpressionFicheEnseignants"; }
  void FormCreate() override;
  void DonnerNombres() override;
  std::vector<uint32_t> Personnes() override;
  bool AjouterFiche(uint32_t relation) override;
  // The teachers selected in the teacher list, in selection order (relation record numbers).
  std::function<std::vector<uint32_t>()> Selection;
};

// Opens a sheet screen through the launcher: its window without the header and footer group and
// without landscape.
bool LancerImpressionFicheIdent(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpFicheIdent>()>& creer);
bool ImprimerFichesEnseignants(bool requeteSeule);

}  // namespace velcor::ressources
