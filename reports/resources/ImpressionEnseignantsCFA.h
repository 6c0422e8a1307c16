#pragma once
// The frame of the four apprenticeship-centre teacher prints: a report screen made of the print
// panel over a list report, which fills the report's row table (screens/services/
// ImpressionsEnseignantsCFA.h) for the teachers of the panel's scope and lets the pages read it row by
// row. Each print describes its columns, titles and rows; the frame runs it: the rows per page, the
// weekly print's font fitting, the insufficient-space refusal, the fill behind the wait window, then
// preview or print.
//
// The print-in-context command opens the report of the teacher page's display mode (11 to 14).

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/lists/QRVCLImprimante.h"
#include "reports/lists/QRVCLReport.h"
#include "screens/services/ImpressionsEnseignantsCFA.h"

class QGroupBox;
class QCheckBox;

namespace velcor::ressources {

// A column of a row report: its relative width, the text field and red mark of the row it shows
// (-1: none), its alignment and its titles (row 1, or both rows).
struct TColonneImpressionCFA {
  int32_t Largeur = 130;
  int32_t Champ = -1;
  bool Droite = true;
  int32_t Rouge = -1;
  std::string Titre;
  bool SurDeuxLignes = false;
  uint8_t CotesTitre0 = 15, CotesTitre1 = 15;
};
// A title of row 0 across columns Premiere..Derniere (from 1).
struct TGroupeTitreCFA {
  int32_t Premiere = 1, Derniere = 1;
  std::string Texte;
};

struct TDescriptionImpressionCFA {
  int32_t Impression = 0;
  std::string CleFenetre, CleTitrePage;  // no page title: the page header is hidden
  int32_t Hauteur = 400;
  uint32_t LignesFixes = 2;
  std::vector<TColonneImpressionCFA> Colonnes;
  std::vector<TGroupeTitreCFA> Groupes;
  // The rows of the current teacher.
  std::function<void(services::TTableLignesCFA&)> Ligne;
  bool Hebdomadaire = false;
  // The cells' painter (none: the row reports' own).
  listes::TDessinColonneAvecDonnee Dessin = nullptr;
};

// A one-row-per-teacher report: height 400, two title rows, its page header titled.
TDescriptionImpressionCFA DescriptionDeLignes(int32_t impression, std::string cleFenetre, std::string cleTitrePage);

// A run of a report, apart from its window: the report, the row table and the pages' columns.
class TImpressionEnseignantsCFA {
 public:
  explicit TImpressionEnseignantsCFA(TDescriptionImpressionCFA d);
  ~TImpressionEnseignantsCFA();

  listes::TQRVCLReport Rapport;
  TDescriptionImpressionCFA Description;
  services::TOptionsRealiseParSemaine OptionsHebdomadaires;  // the weekly print
  std::unique_ptr<services::TTableLignesCFA> Table;
  std::vector<services::TPageRealise> Pages;  // the weekly print, one per teacher
  const services::TLigneImpressionCFA* Courante = nullptr;

  // Fills the rows for the scope and prepares the pages; false with the refusal told (no room,
  // nothing to print). `apercu` previews after, printing otherwise; `rendre` false stops before.
  bool Executer(int32_t portee, const std::vector<uint32_t>& selection, bool apercu, bool rendre = true);
  void Liberer();
  // The columns of the page being prepared (the weekly print's depend on its teacher). Every cell
  // asks for them: the weekly print's two sets are made once for the options they were made with.
  const std::vector<TColonneImpressionCFA>& ColonnesPage(uint32_t page) const;
  // The page (from 1) a band prints, while the report is laid out; 0 for the measuring band.
  uint32_t PageDeBande(const listes::TQRVCLBande* bande) const;

 private:
  struct ColonnesHebdomadaires {
    bool Faites = false;
    int32_t Options = 0;
    std::vector<TColonneImpressionCFA> Colonnes;
  };
  mutable ColonnesHebdomadaires colonnesHebdomadaires_[2];  // without, with the month columns
  // The band found last: a page's cells ask one after the other.
  mutable size_t derniereBande_ = 0;
};

// The run whose pages are being drawn (one report screen at a time), or nullptr.
TImpressionEnseignantsCFA* ExecutionCourante();

// The report screen: the print panel, its counts, and the run on Aperçu and Imprimer.
class TFicheImpressionEnseignantCFA : public QDialog {
 public:
  TFicheImpressionEnseignantCFA(TDescriptionImpressionCFA d, QWidget* parent = nullptr);
  ~TFicheImpressionEnseignantCFA() override;
  listes::TQRVCLImprimante* Imprimante;
  TImpressionEnseignantsCFA Execution;
  QGroupBox* GroupBoxOption = nullptr;
  QCheckBox* CheckBoxLignesSelection = nullptr;
  bool Imprime = false;
  // The selected teachers of the centre's list and the follow-up's selected weeks at opening.
  std::vector<uint32_t> Selection;
};

// The weekly print's stored option (offset 1004 of its print-settings record; 0 without a record).
bool LireOptionLignesSelection();
void EcrireOptionLignesSelection(bool option);

// The report of a teacher display mode (nullptr outside 11..14); `OuvrirImpressionEnseignantCFA`
// shows it modally and answers whether a report was opened (no teacher at all: the message only).
std::unique_ptr<TFicheImpressionEnseignantCFA> CreerImpressionEnseignantCFA(int32_t mode, QWidget* parent);
bool OuvrirImpressionEnseignantCFA(int32_t mode);
// The print-in-context command's part for the teachers' centre pages: true when it opened a report.
bool ImprimerContexteEnseignantCFA();
// Registers the four reports with the print in context, for the teachers' page in modes 11 to 14.
void InstallerImpressionsEnseignantsCFA();

}  // namespace velcor::ressources
