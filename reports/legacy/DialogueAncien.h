#pragma once
// What the two print dialogs of the older path share: the memory of a print command, the print
// state they set for the drivers, the rules both follow (resources choice, grids or chained days
// per page, margins checked against the page), and their frame.
//
// A dialog is a plain logic class (`TLogiqueDialogueAncien`) holding the state of every control by
// its name (checked, enabled, visible, chosen item, text) and the page mock-up's values; a test
// drives it by setting a control and calling its click or change handler, as the widgets do. The
// widgets (`TFicheDialogueAncien`) are made from the logic's list of controls, send each user
// gesture to the logic and show its state again after each handler.

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/FicheModale.h"
#include "foundation/Domaine.h"
#include "reports/legacy/TitresImpression.h"

class QWidget;

namespace velcor::controls {
class TObjetDomaine;
}
namespace velcor::rapports {
class TVisualisation;
}

namespace velcor::rapports::ancien {

// Memory of the current print command, kept across the dialog's showings between previews; the
// older path's entry clears `MemoireDialogueRemplie` at each new command.
struct TypeMemoireDialogueImpression {
  uint8_t DialogueValide = 0;
  uint8_t ChoixMemorise = 0;  // 0 selection, 1 extraction, 2 all
  TypeDomaineHebdomadaire SemainesMemorisees;
  int16_t CalendrierMemorise = 0;
};
inline bool MemoireDialogueRemplie = false;
inline TypeMemoireDialogueImpression MemoireDialogueImpression;

// Print state the timetable dialog sets for its driver (with `UneGrilleParSemaine`,
// `UneLigneParSemaine` and `AvecComposantes` of the page texts).
inline int32_t SemainesParPage = 10;  // weeks on one page of week lines, 1 to 52
inline uint8_t PrioriteVitesse = 0;  // 0 quality, 1 speed
inline int32_t OngletImpression = 0;  // the notebook page last shown

// What the main window shows when a dialog opens.
struct TContexteDialogueAncien {
  bool AffichagePlanning = false;              // the planning display
  bool AffichagePlanningHebdomadaire = false;  // the weekly planning display
  uint8_t GenreDonnees = 0;                    // kind of data shown: 0 none, 3 teachers, 4 diplomas, 5 students,
                                               // 6 groupings, 7 rooms, 8 courses
  bool ModeServices = false;                   // the data area shows the teaching services
  bool SitesActifs = false;
  uint8_t JoursOuvres = 126;  // bit d for day d (1 Monday): the base's working days
  // The resources counted for the selection, the extraction and all, and their label.
  int32_t NombreSelection = 0, NombreExtraction = 0, NombreTotal = 0;
  std::function<std::string(int32_t nombre)> LibelleNombre;
  TypeDomaineHebdomadaire SemainesConsiderees;
  int32_t Calendrier = 0;  // the main window's calendar
  bool SemainesCalendaires = false;
  // The printer's name, its fonts and whether its page is landscape.
  std::string NomImprimante;
  std::vector<std::string> Polices;
  bool ImprimantePaysage = true;
  // The zoom-grid display, and the name (as course blocks show it) of the resource the data area
  // holds as current for the kind of the courses shown; empty unless courses are shown with it.
  bool AffichageGrilleZoom = false;
  std::string NomRessourceCourante;
};

// The slots of the printed kind: the timetable settings' (`IndiceParametresImpression`) from
// `GenreImprime` (0 and 1 as they are, 2 to 4 give 2, 5 gives 5; 2 when students are shown), and,
// only while a planning display is shown, the planning settings' (`GenreImpressionPlanning`):
// with a kind of data 0 gives 0, 2 gives 1, 5 gives 2, other kinds leave it; with none, 3.
void FixerIndiceParametresGrilles(const TContexteDialogueAncien& contexte);
void FixerIndiceParametresPlannings(const TContexteDialogueAncien& contexte);

// The rules both dialogs share.
struct TChoixRessourcesDialogue {
  bool Selection = true, Extraction = true, Tout = true;  // enabled
  int32_t Coche = 0;                                      // 0 selection, 1 extraction, 2 all
  bool Imprimer = true;
};
// By the counts of the selection, the extraction and all, the first rule that applies.
TChoixRessourcesDialogue RegleChoixRessources(int32_t selection, int32_t extraction, int32_t total);
// Grids across and down for `n` grids per page; none for a value outside 1..49.
std::optional<std::pair<int32_t, int32_t>> DisposerGrillesParPage(int32_t n, bool portrait);
// Blocks across and down for `n` chained days (the one-table flag only counts for 4 to 6 days).
std::pair<int32_t, int32_t> DisposerJoursEnchaines(int32_t n, bool portrait, bool unTableau);
// A margin (tenths of a cm) checked against the page's extent and the opposite margin: at least
// 10 cm stay between them. The planning dialog also caps a corrected margin at 99.
int32_t MargeCorrigee(int32_t valeur, int32_t opposee, int32_t etendue, bool plafond99);
// The tenths of a margin field as the dialogs rewrite it: "16.0", or "9,9" in the planning dialog.
std::string TexteMarge(int32_t dixiemes, char separateur);
// "1" .. "n".
std::vector<std::string> Nombres(int32_t n);

enum class TGenreControle { Groupe, Etiquette, Case, Radio, Bascule, Liste, Saisie, Memo, Bouton, Maquette, Domaine };

// One control of a dialog: its kind, name, the translation key of its caption, its parent (a group's
// name, or "#0" to "#3" for a notebook page, "" for the frame), its exclusive set (radio buttons and
// speed buttons that exclude each other) and its state.
struct TEtatControle {
  TGenreControle Genre = TGenreControle::Case;
  std::string Nom;
  std::string Cle;
  std::string Parent;
  std::string Exclusif;
  int32_t Colonnes = 1;  // a group lays its controls out in this many columns
  bool Cadre = true;     // a group framed by its caption
  bool Coche = false;
  bool Active = true;
  bool Visible = true;
  int32_t Item = -1;
  std::string Texte;
  std::vector<std::string> Elements;
};

// The page mock-up's values the logic sets (millimetres; margins in tenths of a cm).
struct TMaquetteAncienne {
  bool Portrait = false;
  bool Ordonnee = false;  // slots (or resources) in rows
  int32_t NombreX = 1, NombreY = 1;
  int32_t MargeGauche = 10, MargeHaut = 10, MargeDroite = 10, MargeBas = 10;
  int32_t LargeurPage = 210, HauteurPage = 297;
  int32_t NombreRessources = 0;
  bool PiedDePage = false;
  // The axes' labels (days, then slots); the forms' own until a dialog gives its own.
  std::vector<std::string> Items1{"Lu", "Ma", "Me", "Je", "Ve", "Sa"};
  std::vector<std::string> Items2{"8h", "9h", "10h", "11h", "12h", "13h", "14h", "15h", "16h", "17h", "18"};
};

class TLogiqueDialogueAncien {
 public:
  explicit TLogiqueDialogueAncien(TContexteDialogueAncien contexte) : Contexte(std::move(contexte)) {}
  virtual ~TLogiqueDialogueAncien() = default;

  TContexteDialogueAncien Contexte;
  TMaquetteAncienne Maquette;
  // The week set and calendar of the period editor.
  TypeDomaineHebdomadaire SemainesEditees;
  int32_t CalendrierEdite = 0;
  // The resource family the opener gives (1 teachers, 2 diplomas, 3 rooms), read when the form is
  // shown.
  int32_t Tag = 0;
  // Set by the three closing buttons: 1 print or preview, 2 back.
  int32_t ResultatModal = 0;
  bool Masquee = false;
  // Environment: the user configuration marked modified, the printer set-up dialog (the printer's
  // orientation and fonts read again afterwards). Unset, nothing is marked and no set-up opens.
  std::function<void()> MarquerConfigurationModifiee;
  std::function<void()> ConfigurerImprimante;
  // The printer's orientation follows the orientation buttons.
  std::function<void(bool portrait)> OrienterImprimante;

  const std::vector<TEtatControle>& Controles() const { return controles_; }
  // A control by name; an unknown name is a fault of the dialog (std::out_of_range).
  TEtatControle& C(const std::string& nom);
  const TEtatControle& C(const std::string& nom) const;
  bool Coche(const std::string& nom) const { return C(nom).Coche; }
  // Checks or unchecks a box as a user click does: the state changes and its handler runs, as the
  // class library raises a box's click whenever its state changes.
  void Cocher(const std::string& nom, bool coche);
  // A radio or speed button pressed: the others of its set released, its handler run.
  void Presser(const std::string& nom);
  // A list's item chosen or a field's text typed, then its change handler.
  void Choisir(const std::string& nom, int32_t item);
  void Saisir(const std::string& nom, const std::string& texte);

  // Handlers by control name: a click (boxes, buttons) and a change (lists, fields, memos).
  virtual void Clic(const std::string& nom) = 0;
  virtual void Change(const std::string& nom) = 0;
  // Creation then showing, as the form's events run them.
  virtual void Creer() = 0;
  virtual void Montrer() = 0;
  // The close query (saving), run by the three closing buttons.
  virtual void Fermer() = 0;
  // Escape or the window's close: the form's cancel button clicked.
  virtual void Abandonner() = 0;

 protected:
  TEtatControle& Ajouter(TGenreControle genre, const std::string& nom, const std::string& cle,
                         const std::string& parent, const std::string& exclusif = std::string());
  // The frame both dialogs share: the resources group, the period group `periode` with its editor,
  // the four buttons (print, preview, set-up, back) by their names.
  void DeclarerCadre(const std::string& periode, const std::string& imprimer, const std::string& configurer,
                     const std::string& retour);
  // Boxes of a group by name and key; a long/short pair of radio buttons ("…Long", "…Court").
  void DeclarerCases(const std::string& groupe, std::initializer_list<std::pair<std::string, const char*>> cases);
  void DeclarerPaire(const std::string& groupe, const std::string& nomLong, const char* cleLong, const char* cleCourt);
  static std::string NomCourt(const std::string& nomLong) { return nomLong.substr(0, nomLong.rfind("Long")) + "Court"; }
  // Title boxes: of code, name and long label one stays checked (a click that leaves neither the
  // code nor the long label checks the name; one that leaves neither the name nor the long label
  // checks the code); of code and name alone, unchecking one checks the other.
  void TroisCasesTitre(const std::string& clic, const char* code, const char* nom, const char* libelleLong);
  void DeuxCasesTitre(const std::string& clic, const char* code, const char* nom);
  // The boxes that enable two others: each subject label box its long/short pair, the teachers' and
  // rooms' diploma label boxes their pairs (named from `paireProf`, `paireSalle`), each teachers
  // box of the diplomas, "TD", options and rooms its civility and first-name boxes. Only the box
  // `seule` when one is given.
  void ActiverDependances(const std::string& paireProf, const std::string& paireSalle, const std::string& seule);
  TEtatControle& DeclarerGroupe(const std::string& nom, const std::string& cle, const std::string& parent, int32_t colonnes);
  // The margin fields (top, bottom, left, right) with their labels in `groupe`.
  void DeclarerMarges(const std::string& groupe);
  // The two priority buttons and the background and colour buttons in their groups.
  void DeclarerPriorite(const std::string& groupe, const char* cleQualite);
  void DeclarerCouleurs(const std::string& groupe);
  // The background and colour buttons loaded from a slot's four options, and the colour buttons
  // shown only with the course's colour as background (the site's only with site management).
  void ChargerCouleurs(bool fondUni, bool fondCouleur, bool couleurMatiere, bool couleurSite);
  void AfficherCouleurs();
  // The slots' start and end labels in the hour lists, placed on the first and last printed slot.
  void RemplirCreneaux(int32_t premier, int32_t dernier);
  // The handlers both dialogs share; true when `nom` was one of theirs.
  bool ClicCommun(const std::string& nom);
  bool ChangeCommun(const std::string& nom, bool planning);
  // The margin fields checked against the mock-up page; `cote` 0 left, 1 top, 2 right, 3 bottom.
  // The margins by their fields, in tenths (left, top, right, bottom).
  std::array<int32_t, 4> MargesSaisies() const;
  void CorrigerMarge(int32_t cote, bool planning);
  int32_t& MargeMaquette(int32_t cote);
  std::string NomMarge(int32_t cote) const;
  // The number read from a list's current element; 0 when it is not one.
  int32_t NombreDeListe(const std::string& nom) const;
  // The resources group by the counts (creation step of both dialogs), and the choice it leaves.
  TChoixRessourcesDialogue AppliquerChoixRessources();
  void RestaurerMemoire();
  void Memoriser(bool avecDialogueValide);
  // Both pairs of ordered lists: the end follows the start, the minimum follows the standard.
  void OrdonnerListes(const std::string& debut, const std::string& fin, bool debutChange);
  // The font list filled from the printer with the slot's font chosen (the first when missing);
  // answers the chosen name.
  std::string RemplirPolices(const std::string& nomPolice);
  // The three closing buttons: save, detect a change of the record against its copy, mark the user
  // configuration, set the destination.
  void Terminer(int32_t resultat, std::optional<bool> imprimante, const uint8_t* record, const std::vector<uint8_t>& copie);

 private:
  std::vector<TEtatControle> controles_;
  std::map<std::string, size_t> index_;
};

// What the program's main window shows now (planning displays, kind of data, counts of the printed
// kind, weeks, printer).
TContexteDialogueAncien ContexteDialogueAncienCourant();
// The program's side of a dialog: its user configuration marked modified, the older path's printer
// set-up dialog (the printer's orientation and fonts read again after it), the printer's orientation.
void BrancherEnvironnementProgramme(TLogiqueDialogueAncien& logique, QWidget* parent);

// A dialog's logic over a context for the family `tag` (1 teachers, 2 diplomas, 3 rooms).
template <class Logique>
std::unique_ptr<Logique> LogiqueDeFamille(TContexteDialogueAncien contexte, int32_t tag) {
  auto l = std::make_unique<Logique>(std::move(contexte));
  l->Tag = tag;
  return l;
}

// The form `Fiche` over a logic, shown modally in the program's environment; its modal result.
template <class Fiche, class Logique>
int32_t MontrerDialogueAncien(QWidget* parent, std::unique_ptr<Logique> logique) {
  BrancherEnvironnementProgramme(*logique, parent);
  Fiche fiche(std::move(logique), parent);
  return fiche.exec();
}

// The form over a logic: its controls made from the logic's list, four notebook pages, the mock-up
// and the period editor, the buttons; each gesture sent to the logic, its state shown again.
class TFicheDialogueAncien : public controls::TFicheModale {
 public:
  TFicheDialogueAncien(std::unique_ptr<TLogiqueDialogueAncien> logique, QWidget* parent, int largeur, int hauteur);
  ~TFicheDialogueAncien() override;

  TLogiqueDialogueAncien& Logique() { return *logique_; }
  QWidget* Widget(const std::string& nom) const;
  // Shows the logic's state in the widgets (no handler runs).
  void Afficher();
  // Closes when the logic asked it (a closing button or a hidden form).
  void Suivre();
  void done(int resultat) override;

 private:
  void Construire(int largeur, int hauteur);
  void Brancher(const TEtatControle& c, QWidget* w);
  std::unique_ptr<TLogiqueDialogueAncien> logique_;
  std::map<std::string, QPointer<QWidget>> widgets_;
  TVisualisation* maquette_ = nullptr;
  controls::TObjetDomaine* domaine_ = nullptr;
  bool fermeture_ = false;
};

}  // namespace velcor::rapports::ancien
