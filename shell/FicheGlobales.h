#pragma once
// The globals holder: an invisible form, made at start-up and freed last, that owns what several
// screens share: the document files of the open base and of the user configuration, the file
// dialogs' filters, the family pop-up menu, the automatic closing of past weeks, the placement
// clock and the journal and backup timers (which nothing starts). It marks the base modified
// after a change applied here, and tells whether the base has changes to save.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Crochet.h"
#include "platform/ui/Couleurs.h"
#include "shell/ClotureAutomatique.h"
#include "shell/Fichier.h"

class QMenu;
class QTimer;
class QAction;

namespace velcor::shell {

// What the holder asks of screens above the shell: the family editor is the student screens'
// (unset: no editor opens and nothing is marked).
struct CrochetsGlobales {
  // Opens the family editor of the element kind modally; true unless it closed with Cancel.
  TCrochet<bool(uint8_t genre)> EditerFamilles{"CrochetsFicheGlobales.EditerFamilles",
                                               "screens/common/EcrFamil", false};
};
extern CrochetsGlobales CrochetsFicheGlobales;

class TFicheGlobales : public QWidget {
 public:
  explicit TFicheGlobales(QWidget* parent = nullptr);
  ~TFicheGlobales() override;

  TFichier FichierOrz;
  TFichier FichierCFG;
  TFichier FichierEXP;
  TFichier FichierResCal;

  // Filters of the base and configuration dialogs, in the dialogs' own form ("text (*.ext)").
  std::string FiltreOrz, FiltreCFG;

  // The placement clock: running at creation (1000 ms, no handler); each placement window sets
  // its interval and handler while it runs.
  QTimer* LeTimer;
  QTimer* TimerClotureAuto;
  QTimer* TimerJournal;
  QTimer* TimerSauvegarde;
  std::unique_ptr<TClotureAutomatique> Cloture;

  QMenu* PopUpListe;
  uint8_t GenreMenuFamilles = 0;
  // The recent bases' items (made by the menus into their menu; none until then).
  std::vector<QAction*> ItemsBasesRecentes;

  // After a change applied here: the base file is marked modified, unless the user only
  // consults or the changes go to the server.
  void MarquerBaseModifiee();
  bool BaseAEnregistrer() const;
  void EffacerModifications();

  void AfficherMenuFamilles(uint8_t genre, bool avecNouveau, QPoint point);
  void MenuFamilleClick(int tag);

  // The apprenticeship-centre display items: a Tag above 0 switches the display on. A change is
  // stored, marks the base modified and, on the teachers' page, reconfigures and refreshes its list.
  void MenuAffichageCFAClick(int tag);

  // The colour dialog on a colour, with the configuration's custom colours; they are given back
  // when it closes (ColorDialogClose), chosen or not. True with the chosen colour.
  bool ChoisirCouleur(platform::TColor& couleur, QWidget* parent = nullptr);

  void ProgrammerClotureAutomatique();
  void ArreterClotureAutomatique();
  void ActualiserBasesRecentes();
};

// The apprenticeship-centre display: the user configuration's header field at offset 52 (0 or 1).
inline constexpr int32_t kOffsetAffichageCFA = 52;
bool AffichageCFA();

// The holder of the run, nullptr outside it.
inline TFicheGlobales* FicheGlobales = nullptr;

// A filter given as "text|pattern|..." turned into the dialogs' "text" lines.
std::string FiltreDialogue(const std::string& filtre);

// Folder picker: true with the chosen folder (unchanged when cancelled).
bool ChoisirRepertoire(QWidget* proprietaire, std::string& repertoire, const std::string& titre,
                       const std::string& texteBouton);
// Save dialog: true with the chosen file name (unchanged when cancelled).
bool ChoisirFichierSauvegarde(QWidget* proprietaire, std::string& nomFichier, const std::string& filtre,
                              const std::string& extension, const std::string& repertoireInitial,
                              const std::string& titre, const std::string& texteBouton);

// Colours (text, background) of a dragged element: inside its drop target navy, over the zoom
// window's grids green, elsewhere red (navy in consultation).
std::pair<platform::TColor, platform::TColor> CouleursGlisser(bool dansCible, bool surGrilleZoom, bool consultation);

// A date as "yyyymmdd", and the first 40 characters of a text, as 40-character short strings.
std::string DateEnChaine40(double date);
std::string CopierEnChaine40(const std::string& texte);

// The time now as a TDateTime (local time); replaceable by tests.
extern std::function<double()> MaintenantGlobales;

}  // namespace velcor::shell
