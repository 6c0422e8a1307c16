#pragma once
// The print of the links between diploma parts (print number 31100): for each chosen row of the
// class list, the links of that class, part or option with the other parts of its diploma and, by
// option, with the classes, parts and options of other diplomas that share its students. It reuses
// the links display's row tables (screens/diplomas/TablesLiens.h), rebuilt per resource, and the
// display is refreshed after the run for the class list's selection.
//
// Options, bytes of the print-settings record of 31100: 1004 one resource per page, 1005 with the
// parts of other diplomas (0 without a record).
//
// Print row (in memory only): row number (uint32, key) | kind (0 title, 1 header, 2 link row,
// 3 blank) | first text[47] (the title; on link rows the resource's label, not drawn) | second
// text[50] (the header or the other side's label) | partition colour (int32) | link kind (0 none,
// 1 link, 2 link between parts that share students, 3 students shared without a link) | block (0
// own diploma, 1 other diplomas; kept from the header on).
//
// Pages: a block starts on a new page when only 1 or 2 rows are left; a page begun inside a block
// repeats its title, continued, and its header. A page must hold at least 4 rows (a title, a
// header and one row, after the page test).

#include <QCheckBox>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/lists/FicheImpression.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionLiensDiplomes = 31100;

struct TypeLigneImpLiens {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Texte1[48];
  uint8_t Texte2[51];
  int32_t Couleur;
  uint8_t GenreLien;
  uint8_t Bloc;
};

class TFicheImpDiplomeLiens : public listes::TFicheImpression {
 public:
  TFicheImpDiplomeLiens();
  const char* CleTitreFenetre() const override { return "EcrImpDiplomeLiensTitreFenetre"; }
  const char* CleTitrePage() const override { return "EcrImpDiplomeLiensTitre"; }
  int32_t Largeur() const override { return 494; }
  int32_t Hauteur() const override { return 502; }
  // A page must hold four rows: the keep-together test pads when 1 or 2 are left, and a page
  // continued inside a block opens with the title and the header.
  uint32_t LignesEnteteContinuee() const override { return 3; }
  void FormCreate() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The resources of the run, in the class list's order.
  std::vector<uint32_t> RessourcesAImprimer() const;
  // The keep-together test: with 1 or 2 rows left (or none) the page is padded; true then.
  bool GarderEnsembleLiens();

  bool UneParPage = false;
  bool AvecAutresDiplomes = false;
  QCheckBox* CheckBoxUneRessourceParPage = nullptr;
  QCheckBox* CheckBoxListeLienEtudiant = nullptr;
  // The three widths of the run (tenths of a millimetre).
  std::vector<double> Largeurs;

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  void ImprimerRessource(uint32_t ressource);
  void AjouterTitre(bool suite);
  void AjouterEntete(bool autres);
  TypeLigneImpLiens& Nouvelle(uint8_t genre);
  std::string titre_, classe_;
  uint8_t bloc_ = 0;
};

bool ImprimerLiensDiplomes(bool requeteSeule);
void InstallerImpressionLiensDiplomes();

}  // namespace velcor::ressources
