#pragma once
// The curriculum print (print number 80100): one block per curriculum, a title row (code, name,
// sub-family and total duration), the column headings, the curriculum's contributions through its
// modules and outside them as the curriculum sheet's trees unfold them (to the sheet's depths,
// grouped by subject for the time of the print), and optionally the diplomas that follow it.
// A block starts where at least three rows fit; a page begun inside a block repeats the title
// marked as continued (and the headings inside the contribution parts); an option starts each
// curriculum on a new page.
//
// Options, bytes of the print-settings record of 80100: 1004 one curriculum per page, 1005 with
// the concerned diplomas (0 without a record).
//
// Print row (in memory only): row number (uint32, key) | kind (0 title, 1 headings, 2 module row
// or the outside-module row, 3 detail of level 2, 4 detail of level 3, 5 line of concerned
// diplomas, 6 blank) | line[255] | title[69] | module[53] | subject[49] | type[13] | duration[10]
// (short strings: a length byte and the characters, cut to the capacity).
//
// The sheet's column orders, the list's cursor and selection come back on every exit of the fill,
// an exception included, and the list is refreshed.

#include <QFont>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/lists/FicheImpression.h"
#include "screens/curricula/TableListeCursus.h"

namespace velcor::impcours {

inline constexpr uint32_t kNumeroImpressionCursus = 80100;
inline constexpr int32_t kLongueurTitreImpCursus = 69;
inline constexpr int32_t kLongueurLigneImpCursus = 255;

struct TypeLigneImpCursus {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Texte[kLongueurLigneImpCursus + 1];
  uint8_t Titre[kLongueurTitreImpCursus + 1];
  uint8_t Module[54];
  uint8_t Matiere[50];
  uint8_t Type[14];
  uint8_t Duree[11];
};

// The title of a block: the trimmed sub-family, with the trimmed name and " - " in front when both
// are not empty, then the trimmed code and " - " in front the same way; every step cut to 69.
std::string TitreElementImprime(const std::string& code, const std::string& nom, const std::string& sousFamille);
// The continued form of a title: " (" + "SupImpressionSuite" + ")" after it, cut to 69.
std::string TitreSuiteImprime(const std::string& titre);

// The lines a text makes in a memo of that width (points) and font: broken at blanks, a word
// longer than the line broken where it overflows.
std::vector<std::string> CouperEnLignes(const std::string& texte, const QFont& police, double largeurPoints);
// The text of the concerned elements: "<plural> : " when several (" ; " joins them), else
// "<singular> : ", then the texts.
std::string TexteConcernes(const std::vector<std::string>& textes, const char* clePluriel, const char* cleSingulier);
// The band width a report's page gives four columns of these widths (tenths of a millimetre):
// scaled down together when they exceed the printable width.
std::vector<double> LargeursAjustees(const listes::TQRVCLReport& rapport, const std::vector<double>& largeurs);
// A line of concerned elements over the cell: its part up to the first ":" in bold, one pixel
// lower, when it begins with one of the two texts, then the trimmed rest in normal style after
// that part and two "i"; any other line in normal style.
void DessinerLigneConcernes(listes::TQRVCLBande& b, platform::Canevas& c, const platform::TRect& r,
                            const std::string& ligne, const std::string& pluriel, const std::string& singulier);

// Whether a subject of a contribution row exists (a row of a missing subject is not printed).
bool MatiereImprimable(uint32_t matiere);

// What the two contribution prints share: the options, the memo, the block operations.
class TFicheImpContributions : public listes::TFicheImpression {
 public:
  TFicheImpContributions(uint32_t numero, int32_t tailleLigne) : TFicheImpression(numero, tailleLigne) {}
  int32_t Largeur() const override { return 494; }
  int32_t Hauteur() const override { return 465; }
  // A page continued inside a block opens with the title and the headings.
  uint32_t LignesEnteteContinuee() const override { return 2; }
  void InitialiserLesParametres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;

  bool UnParPage = false;
  bool AvecConcernes = false;

 protected:
  // The memo's lines for a text: the width of the band's cells (without the last empty one).
  std::vector<std::string> LignesMemo(const std::string& texte, const std::vector<double>& largeurs) const;
  // Each element printed in turn with the page rules between them: one per page pads the page
  // after each but the last (after the last too in selection mode); otherwise one blank row
  // unless the next row starts a page.
  void ImprimerElements(const std::vector<uint32_t>& elements, const std::function<void(uint32_t)>& imprimer);
  // The elements of the choice from a list table of curricula or modules (selection: the selected
  // ones in list order; extraction or all: the shown rows, extracted or not, in the list's order);
  // `remplir` rebuilds the table when "all" counts other rows than the list shows.
  std::vector<uint32_t> ElementsDeLaListe(const ecrans::TypeLigneListeCursus* const& table, const std::vector<uint32_t>& lignesChoisies,
                                          bool reconstruire, const std::function<void()>& remplir);
  // One cell per width, each drawn by `dessin` with its column number (from 1).
  static void DefinirCellules(listes::TQRVCLBande& bande, const std::vector<double>& largeurs,
                              listes::TDessinColonneAvecDonnee dessin);

  // The rows of a print whose row type L has the fields Genre, Texte, Titre and Duree.
  template <class L>
  L& Nouvelle(uint8_t genre) {
    auto* l = static_cast<L*>(NouvelleLigne());
    l->Genre = genre;
    return *l;
  }
  template <class L>
  void AjouterGenre(uint8_t genre) {
    Nouvelle<L>(genre);
    InsererLigne();
  }
  // The block's title (kind 0), or its continued form without the duration.
  template <class L>
  void AjouterTitre(bool suite) {
    L& l = Nouvelle<L>(0);
    listes::EcrireChamp(l.Titre, suite ? TitreSuiteImprime(titre_) : titre_);
    if (!suite) listes::EcrireChamp(l.Duree, duree_);
    InsererLigne();
  }
  // The lines of the concerned elements (kind `genre`), kept together; a continued title above
  // them when they open a page.
  template <class L>
  void AjouterConcernes(const std::string& texte, const std::vector<double>& largeurs, uint8_t genre) {
    const std::vector<std::string> lignes = LignesMemo(texte, largeurs);
    if (lignes.empty()) return;
    if (GarderLignesEnsemble(static_cast<uint32_t>(lignes.size()))) AjouterTitre<L>(true);
    for (const std::string& t : lignes) {
      listes::EcrireChamp(Nouvelle<L>(genre).Texte, t);
      InsererLigne();
    }
  }
  std::string titre_, duree_;
};

class TFicheImpCursus : public TFicheImpContributions {
 public:
  TFicheImpCursus();
  const char* CleTitreFenetre() const override { return "EcrImpCursusTitreFenetre"; }
  const char* CleTitrePage() const override { return "SupConstCursus1"; }
  void FormCreate() override;
  void DonnerNombres() override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The curricula of the run, in print order.
  std::vector<uint32_t> CursusAImprimer();
  // The band's widths (module, subject, type, duration, empty).
  std::vector<double> Largeurs() const;

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  void ImprimerCursus(uint32_t cursus);
};

// Shows a contribution print's window with its option group on the layout tab (the two check
// boxes named as given, each storing its option at once).
void MontrerFicheContributions(TFicheImpContributions& fiche, const char* cleUn, const char* cleAvec, const char* nomUn,
                               const char* nomAvec);

// Opens the curriculum print through the launcher.
bool ImprimerCursus(bool requeteSeule);

}  // namespace velcor::impcours
