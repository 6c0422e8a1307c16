#pragma once
// The print panel of every report screen (`TQRVCLImprimante`): the printer, paper and copies, what
// to print (selection, extraction or all), font, orientation and margins, header and footer texts
// and switches, list options, and the buttons Aperçu, Imprimer, Fermer and Imprimer avec e-mail.
// Every choice is written at once into the screen's list report (`Etat`) and, when the screen gave
// a print number, stored in that number's record of the print-settings table
// (reports/lists/ParametresImpression.h). The printed zone of the screen's column chooser follows
// the page width less the margins.
//
// The logic is `TLogiqueImprimante`, a plain class a test drives; the widget `TQRVCLImprimante`
// shows it and hands it the user's gestures.
//
// The panel's area of a print-settings record (offsets from the record's start, integers int32
// little-endian, texts a length byte then the characters in Windows-1252):
//   4 black and white | 5 font name (51: length + 50) | 56 font size as its position in the size
//   list | 60 1 portrait, 0 landscape | 61 top margin portrait, 65 landscape | 69 bottom portrait,
//   73 landscape | 77 left portrait, 81 landscape | 85 right portrait, 89 landscape (margins in
//   tenths of a millimetre) | 93 title shown | 94 title (251: length + 250) | 345 footer shown |
//   346 footer (251) | 597 row lines | 598 selection | 599 extraction | 600 all | 601 date |
//   602 frame | 603 column lines | 604 page number | 605 establishment
// Example: black and white off, "Arial" at size position 7, portrait, margins 100/100 200/100
// 100/100 100/200, title "Liste" shown, no footer, date and page number on:
//   04: 00 | 05: 05 41 72 69 61 6C + zeros | 38: 07 00 00 00 | 3C: 01 | 3D: 64 00 00 00 64 00 00 00
//   C8 00 00 00 64 00 00 00 64 00 00 00 64 00 00 00 64 00 00 00 C8 00 00 00 | 5D: 01 |
//   5E: 05 4C 69 73 74 65 + zeros | 159: 00 | ... | 255: 00 01 00 00 01 00 00 01 00
// A length byte above its field's room reads as the room: the text never runs into the next field.
//
// The four smallest margins come from the printer's unprintable edges, each rounded down to a tenth
// of a millimetre after adding 1 mm; a margin typed below its minimum is raised to it silently.
// They and the eight remembered margin texts (top, bottom, left, right in portrait, then in
// landscape) are shared by every panel: the last panel that read the printer set them.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Imprimante.h"
#include "reports/lists/ParametresImpression.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QGroupBox;
class QVBoxLayout;

namespace velcor::controls {
class TOrzSelection;
}

namespace velcor::listes {

class TQRVCLReport;

// The panel's stored fields.
struct TZoneImprimante {
  bool NoirEtBlanc = false;
  std::string Police;
  int32_t PositionTaille = 0;
  bool Portrait = true;
  // [margin: top, bottom, left, right][0 portrait, 1 landscape], tenths of a millimetre.
  std::array<std::array<int32_t, 2>, 4> Marges{};
  bool Entete = false;
  std::string Titre;
  bool Pied = false;
  std::string TextePied;
  bool TraitLignes = false, Selection = false, Extraction = false, Tout = false, Date = false, Encadre = false,
       TraitColonnes = false, NumeroPage = false, Etablissement = false;
  bool operator==(const TZoneImprimante&) const = default;
};
inline constexpr int32_t kLongueurPoliceImprimante = 50;
inline constexpr int32_t kLongueurTitreImprimante = 250;
TZoneImprimante LireZoneImprimante(const TEnregistrementParametresImpression& e);
void EcrireZoneImprimante(const TZoneImprimante& z, TEnregistrementParametresImpression& e);

enum MargeImprimante : int { kMargeHaut = 0, kMargeBas = 1, kMargeGauche = 2, kMargeDroite = 3 };

// What the panels share: the printer's metrics and smallest margins, and the remembered margin texts.
struct TMargesImprimantes {
  platform::GeometrieImpression Geometrie;
  // A, B, C, D in millimetres (one decimal), and their texts in tenths of a millimetre.
  std::array<double, 4> Minimum{};
  std::array<std::string, 4> TexteMinimum{};
  // [0 portrait, 1 landscape][top, bottom, left, right], tenths of a millimetre as digits.
  std::array<std::array<std::string, 4>, 2> Memorises{};
};
extern TMargesImprimantes MargesImprimantes;
// A, B, C, D from the printer's edges for a report page in portrait or landscape.
void CalculerMargesMinimales(const platform::GeometrieImpression& g, bool portrait);
// The name of a paper code 1 to 68; empty for any other.
std::string NomFormatPapier(int code);

// The three choices of what to print.
enum ChoixImpression : int { kChoixSelection = 0, kChoixExtraction = 1, kChoixTout = 2 };

// The panel's switches that are check boxes.
enum CaseImprimante : int {
  kCaseNoirEtBlanc, kCaseTraitLignes, kCaseTraitColonnes, kCaseEncadrer, kCaseDate, kCaseNumeroPage,
  kCaseEtablissement, kCaseEntete, kCasePied
};

class TLogiqueImprimante {
 public:
  TLogiqueImprimante();

  TQRVCLReport* Etat = nullptr;
  // The column chooser's printed zone, in millimetres (unset without a chooser).
  std::function<void(int32_t millimetres)> DefinirLargeurZone;

  std::string A_Titre, A_TitrePage, A_TitrePrecisPage, A_PiedPage, A_NomEtablissement;
  bool ImprimerNoirEtBlanc = false, ImprimerTraitSeparation = false, ImprimerTraitSeparationColonne = false,
       EncadreImpression = false;
  bool SelectionPortrait = true;
  bool MiseEnPageAffichage = true, MargesAffichage = true, PoliceAffichage = true, OptionsDeListeAffichage = true,
       RessourcesAffichage = true, B_DetailRessources = false;
  bool EnteteAffichage = false, PiedAffichage = false, DateAffichage = true, NumeroPageAffichage = true,
       EtablissementAffichage = false;
  bool Contenu_Affichage = false, Options_Affichage = false, Options2_Affichage = false;
  bool BandeauTitreAffichage = true, BoutonMailAffichage = false;
  int32_t TailleFontMin() const { return tailleMin_; }
  int32_t TailleFontMax() const { return tailleMax_; }
  // Taken only when 0 < value < 40; the minimum never passes the maximum, nor the maximum the minimum.
  void SetTailleFontMin(int32_t v);
  void SetTailleFontMax(int32_t v);
  int32_t TailleCourante = 8;

  std::function<void(uint32_t& numero)> OnOnRecupererNoImpression;
  std::function<void()> OnInitialiserLesParametres;
  std::function<void(uint32_t bouton)> OnClickButton;
  std::function<void()> MailOnClickButton, ConfigurationOnClickButton, PortraitOnClickButton, PaysageOnClickButton;
  std::array<std::function<void()>, 4> MargeOnExit;  // top, bottom, left, right
  std::array<std::function<void()>, 3> OnChkClick;   // selection, extraction, all
  // The printer set-up dialog of "Configuration" (none: the printer is only read again).
  std::function<void()> ConfigurerImprimante;

  // State.
  uint32_t NumeroImpression = 0;
  bool EnLecture = false;
  bool Pret = false;
  std::array<int32_t, 3> Nombres{};                // selection, extraction, all
  std::array<std::string, 3> TextesDetail;         // shown by the detail line for the choice made
  struct Choix {
    std::string Base;     // the caption without its count
    std::string Legende;  // as shown
    bool Coche = false, Actif = true, Visible = true;
  };
  std::array<Choix, 3> Choix;
  std::string Detail;
  std::string NomImprimante, NomFormat;
  std::vector<std::string> Polices;
  int32_t PositionPolice = -1;
  std::vector<int32_t> Tailles;
  int32_t PositionTaille = -1;
  int32_t PositionCopies = 0;
  std::array<std::string, 4> TextesMarges;  // the margin edits, tenths of a millimetre as digits
  std::string TitrePage, PiedPage;          // the title and footer edits

  // The window is made: fonts, sizes, stored settings, the printer read, the chooser's zone.
  void CreerFenetre(const std::vector<std::string>& polices);
  void LireParametres();
  void EcrireParametres();
  void LireImprimante(bool avecCopiesEtOrientation);

  // The user's gestures.
  void Cocher(CaseImprimante c, bool v);
  void ChoisirPolice(int32_t position);
  void ChoisirTaille(int32_t position);
  void ChoisirCopies(int32_t position);
  void ChoisirOrientation(bool portrait);
  void QuitterMarge(int marge, const std::string& texte);
  void CliquerChoix(int choix);
  void ChangerTitre(const std::string& texte);
  void ChangerPied(const std::string& texte);
  void CliquerBouton(uint32_t bouton);  // 1 Aperçu, 2 Imprimer, 3 Fermer
  void CliquerMail();
  void CliquerConfiguration();

  void DefinirNombreSelection(int32_t n, bool afficher);
  void DefinirNombreExtraction(int32_t n, bool afficher);
  void DefinirNombreTout(int32_t n, bool afficher);
  void ActiverTout(bool v) { Choix[kChoixTout].Actif = v; }

  // The printed zone: round(page width - left - right margins).
  int32_t LargeurZone() const;
  // The captions from the translation dictionary (when it holds the panel's texts).
  void Traduire();

  // Observers of the widget.
  std::function<void()> SurChangement;

 private:
  void AppliquerOrientation();
  // A margin's text checked against its minimum; the report's margin set.
  void VerifierMarge(int marge, const std::string& texte);
  void Ecrire(bool choix);
  void MettreAJourDetail();
  void DefinirNombre(int choix, int32_t n, bool afficher);
  void Signaler();
  void Bouton(const std::function<void()>& action);
  TZoneImprimante Zone() const;
  int32_t tailleMin_ = 1, tailleMax_ = 40;
};

// The widget: the title bar, the printer box, the data group, the four tabs and the buttons.
class TQRVCLImprimante : public QWidget {
 public:
  explicit TQRVCLImprimante(QWidget* parent = nullptr);
  ~TQRVCLImprimante() override;

  TLogiqueImprimante Logique;
  controls::TOrzSelection* Selection() const { return selection_; }
  // A screen's group on the tab "Mise en page" and a control on the tab "Options".
  void AjouterGroupeMiseEnPage(QWidget* groupe);
  void AjouterControleOptions(QWidget* controle);
  // Builds the tabs and reads the settings (the window's creation); `polices` are the printer's.
  void CreerFenetre(const std::vector<std::string>& polices);
  void Rafraichir();

  // The two-list selector of the tab "Contenu": filled once when the window is made, its events
  // passed on with the selector (`inferieur` the element now lower in the list, `superieur` the one
  // now above it).
  using TSelection = controls::TOrzSelection;
  std::function<void(TSelection*)> OnDefinirContenuListe, OnOrzSelectionListeChange;
  std::function<void(TSelection*, uint32_t inferieur, uint32_t superieur)> OnOrzSelectionClickBoutonBas,
      OnOrzSelectionClickBoutonHaut;
  std::function<bool(TSelection*, uint32_t element)> OnOrzSelectionSurRequetePassage;
  std::function<bool(TSelection*)> OnOrzSelectionSurAutoriserBoutonBas, OnOrzSelectionSurAutoriserBoutonHaut;

  QLabel* LibelleImprimante;
  QLabel* LibelleFormat;
  QComboBox* Copies;
  QCheckBox* NoirEtBlanc;
  QPushButton* Configuration;
  QGroupBox* GroupeDonnees;
  std::array<QRadioButton*, 3> Choix;
  QLabel* Detail;
  QTabWidget* Onglets;
  QComboBox* Police;
  QComboBox* Taille;
  QToolButton* Portrait;
  QToolButton* Paysage;
  std::array<QLineEdit*, 4> Marges;
  QCheckBox* CaseTitre;
  QCheckBox* CasePied;
  QLineEdit* Titre;
  QLineEdit* Pied;
  QCheckBox* Date;
  QCheckBox* NumeroPage;
  QCheckBox* Etablissement;
  QCheckBox* TraitLignes;
  QCheckBox* TraitColonnes;
  QCheckBox* Encadrer;
  QPushButton* Apercu;
  QPushButton* Imprimer;
  QPushButton* Fermer;
  QPushButton* Mail;

 private:
  QLabel* titre_;
  QWidget* miseEnPage_;
  QVBoxLayout* groupesMiseEnPage_;
  QVBoxLayout* options_;
  controls::TOrzSelection* selection_;
  bool rafraichissement_ = false;
};

// A margin's digits as the edit shows them, in centimetres ("53" gives "0,53").
std::string MargeEnCentimetres(const std::string& dixiemes);
// The digits of an edit's text, blanks turned into "0".
std::string ChiffresMarge(const std::string& texte);

}  // namespace velcor::listes
