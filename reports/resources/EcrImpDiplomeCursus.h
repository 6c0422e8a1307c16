#pragma once
// The print of the subject contributions of diplomas (print number 30900): what the contributions
// view of the diplomas page shows, for the chosen diplomas and their parts, grouped as the view
// groups them (its order, module option, depth and filter), with the totals of the groups, the
// period of each contribution and whether it is done (green), partly done over a class's parts
// (grey) or not. The column headings are the report's title line on every page; the first-level
// groups are dark bands; an option starts each diploma on a new page (orders 1 and 2 only).
//
// Option: byte 1004 of the print-settings record of 30900, one diploma per page.
//
// Print row (in memory only): row number (uint32, key) | kind (the level 0 to 3; 4 blank) |
// diploma[49] | module[53] | subject[49] | type[13] | duration[10] | period[12] | done (0 none,
// 1 done, 2 partly) | style (2 italic: the contribution does not apply).
//
// Columns are measured once per run on runs of "x" (diploma 30, module 30, subject 30, type 13,
// duration 18, done 6, period 17) in the report's font, times 1.2 raised to a whole tenth of a
// millimetre; a last empty cell takes the rest of the printable width (1 when none is left), and
// wider columns are all scaled down by the same ratio.

#include <QCheckBox>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/lists/FicheImpression.h"

namespace velcor::ecrans {
struct TypeLigneApportMatiere;
}

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionApportsDiplomes = 30900;

struct TypeLigneImpApportsDiplomes {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Diplome[50];
  uint8_t Module[54];
  uint8_t Matiere[50];
  uint8_t Type[14];
  uint8_t Duree[11];
  uint8_t Periode[13];
  uint8_t Fait;
  uint8_t Style;
};

// The cells of the band: the grouping cells in the order's place, then these.
enum CelluleApportsDiplomes : uint8_t { kCelDiplome, kCelMatiere, kCelType, kCelModule, kCelFait, kCelDuree, kCelPeriode, kCelVide };
// The band's cells for an order (0, 1, 2) with or without the module cell.
std::vector<uint8_t> CellulesApportsDiplomes(int32_t ordre, bool avecModules);

class TFicheImpDiplomeCursus : public listes::TFicheImpression {
 public:
  TFicheImpDiplomeCursus();
  const char* CleTitreFenetre() const override { return "EcrImpDiplomeApportMatiereTitreFenetre"; }
  const char* CleTitrePage() const override { return "EcrAffApportMatiereListeApportMatiereParDiplome"; }
  int32_t Largeur() const override { return 494; }
  int32_t Hauteur() const override { return Reglages.Ordre != 0 ? 440 : 400; }
  void FormCreate() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The diplomas of the run (record numbers, increasing).
  std::vector<uint32_t> DiplomesAImprimer() const;
  // Whether the chosen set holds more than one diploma (the option's check box).
  bool PlusieursDiplomes() const;
  // The column widths of the run (tenths of a millimetre), in the band's order.
  void MesurerColonnesApportsDiplomes();

  // The view's settings the run prints with (order, module option, depth, filter).
  struct TReglages {
    int32_t Ordre = 1;
    bool AvecModules = true;
    int32_t Niveau = 3;
    bool Compatibles = false;
  } Reglages;
  bool UnParPage = false;
  QCheckBox* CheckBoxUnDipliomeParPage = nullptr;
  std::vector<uint8_t> Cellules;
  std::vector<double> Largeurs;

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  void AjouterLigne(const ecrans::TypeLigneApportMatiere& l);
};

// The texts of a contribution row as the print shows them.
std::string TexteDiplomeApport(const ecrans::TypeLigneApportMatiere& l);
std::string TexteModuleApport(const ecrans::TypeLigneApportMatiere& l);
// The period and done mark a detail row prints (0 none, 1 done, 2 partly).
std::string PeriodeImprimeeApport(const ecrans::TypeLigneApportMatiere& l);
uint8_t MarqueImprimeeApport(const ecrans::TypeLigneApportMatiere& l);

// Opens the print through the launcher; registered on the diplomas page's contributions mode.
bool ImprimerApportsDiplomes(bool requeteSeule);
void InstallerImpressionApportsDiplomes();

}  // namespace velcor::ressources
