/*
 * Fills the modules slot of the data area with a list window and keeps three things in step: the
 * rows of the module list table, the grid's selection and the slot's remembered sets. The creator
 * hands the slot closures that look up the open list when called, and the leave routine clears
 * them. An entry in a cell goes through the free functions that change TableModules, then through
 * a refresh that rebuilds the rows and selects the kept modules again by record number. A changed
 * selection is written to the sets, then followed by the lower panel of curricula.
 */
#include "screens/curricula/EcrListeModules.h"

#include <QFont>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Chaine.h"
#include "foundation/Comparai.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ParametresListes.h"
#include "screens/curricula/DessinCursus.h"
#include "screens/curricula/EcrAffDonneeModuleCursus.h"
#include "screens/curricula/EcrModuleLstCursus.h"
#include "screens/curricula/SuppressionsCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

TypeCursus TamponModuleCourant;

namespace {

// Set by the constructor. The creator and the leave routine clear it before they let a list go,
// and the destructor compares it with itself to know whether the shared rows are still its own.
TFicheListeModules* listeModulesOuverte = nullptr;

constexpr platform::TColor kCouleurDureeModules = 14803425;
// The order is the one in which the columns are added. The identifiers are compared as text
// wherever a column is painted, entered or sorted, so a renamed one must change in all those
// places.
constexpr const char* kColonnesModules[] = {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"};

bool ConsultationModules() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
bool CreationModulesPossible() { return !ConsultationModules() && reseau::DroitCreerCursus(); }

shell::TypeEmplacementGenreDonnees& EmplacementModules() { return shell::ZoneDonnees.Emplacements[shell::kGenreModules]; }

// The values are copied out, so a caller can hold them while the set itself is emptied or filled
// again. A set without an array gives an empty vector.
std::vector<uint32_t> ValeursModules(const EnsembleCardinaux& e) {
  return e.Valeurs != nullptr ? std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre) : std::vector<uint32_t>{};
}

// The set is emptied before the values are added, so they must come from a vector of their own and
// not from the set's array.
void RemplacerModules(EnsembleCardinaux& e, const std::vector<uint32_t>& valeurs) {
  EnsembleVider(e);
  for (uint32_t v : valeurs) EnsembleAjouter(v, e);
}

std::string SansBlancsModule(std::string texte) {
  TMethodesChaine::SupprimerBlancs(texte);
  return texte;
}

// Whether a module other than `sauf` has that name and that code (the pair the modules keep unique).
bool PaireModulePrise(const std::string& nom, const std::string& code, uint32_t sauf) {
  if (TableModules == nullptr) return false;
  // The texts are first written in the form of the record's fields, one byte longer than the
  // longest text, so that both sides of the comparison below have the same layout and size.
  uint8_t n[kLongueurLibelleCursus + 1], c[kLongueurCodeCursus + 1];
  texte_court::Ecrire(n, kLongueurLibelleCursus, nom);
  texte_court::Ecrire(c, kLongueurCodeCursus, code);
  bool prise = false;
  // The search moves the table's current record, which the callers may still be using, so the
  // position is saved here and put back after the loop. The walk starts at the first record of the
  // index and stops at the first match, so a pair that is free costs a pass over the whole table.
  XiSauverPosition(TableModules);
  for (bool ok = XiPremier(TableModules, kIndexCursusLibelleCode); ok && !prise;
       ok = XiSuivant(TableModules, kIndexCursusLibelleCode))
    prise = XiNumeroCourant(TableModules) != sauf &&
            ComparerChaineCourte(TableModules->Libelle, n, kLongueurLibelleCursus + 1) == 0 &&
            ComparerChaineCourte(TableModules->Code, c, kLongueurCodeCursus + 1) == 0;
  XiRestaurerPosition(TableModules);
  return prise;
}

// A refused entry: a beep and the reason, a taken name or code, the right, or the request.
void RefuserEntreeModule(bool prise, bool droit) {
  if (Ecran.Bip) Ecran.Bip();
  // The order of the tests decides which reason is told: a taken pair wins even when the right is
  // missing too. The accented letters of the key are single bytes written as hex escapes, which
  // end properly here because the next characters, j and the underscore, are not hex digits.
  const char* cle = prise ? "SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"
                    : !droit ? "EcrModuleModificationSansDroit"
                             : "EcrModuleModificationRefusee";
  controls::OrzMessageDlg(true, TraduireCle(cle), "", controls::GM_InformationOuConfirmation, controls::mdbOk);
}

// Tells which names are painted red: modules without a single contribution. Number 0, a row
// without a module, answers false.
bool ModuleSansApport(uint32_t module) { return module != 0 && NombreApportsDElement(module, kGenreApportModule) == 0; }

}  // namespace

// The table is moved to the module for the reading and then put back, so a cell can be painted
// while another routine stands on a different record. The family text is not handed the module and
// depends on that move. An unknown column, or a module that can't be reached, gives an empty text.
std::string TexteCelluleModule(uint32_t module, const std::string& colonne) {
  if (TableModules == nullptr || module == 0) return {};
  SauverPositionModules();
  std::string texte;
  if (XiAllerA(TableModules, module)) {
    if (colonne == "ColModuleCode") texte = CodeModuleCourant();
    else if (colonne == "ColModuleLibelle") texte = LibelleModuleCourant();
    else if (colonne == "ColModuleFamille")
      texte = LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleModules], kFamilleModules);
    else if (colonne == "ColModuleDuree")
      texte = TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(HeuresApportsDuModule(module)));
  }
  RestaurerPositionModules();
  return texte;
}

// Count 2 is also the number of rows given to the grid, so the first figure matches the lines the
// user can scroll through.
std::string TexteTitreListeModules() {
  return TraduireCle("SupConstModules") + " : " + std::to_string(NombreLignesModules(2)) + " / " +
         std::to_string(NombreLignesModules(1));
}

uint32_t CreerModuleDeLaListe(const std::string& texte) {
  std::string nom = texte;
  TMethodesChaine::SupprimerBlancsFin(nom);
  // A name made only of blanks creates nothing and shows no message, unlike a refused creation.
  if (nom.empty()) return 0;
  if (!CreerModule(nom)) {
    // The pair tested has an empty code, and 0 excepts no module. If a module has this name with
    // the code M1, the pair is not taken and the refusal is told by its other reasons.
    RefuserEntreeModule(PaireModulePrise(nom, std::string(), 0), DroitCreerCursusAccorde());
    return 0;
  }
  // The new number is read from the table's current record, so nothing that moves TableModules may
  // come between the creation and this line.
  const uint32_t cree = TableModules != nullptr ? XiNumeroCourant(TableModules) : 0;
  MarquerBaseModifiee();
  return cree;
}

// False covers three cases: the module can't be reached, the name is unchanged, or the change is
// refused. Only the last one beeps and shows a message.
bool RenommerModuleDeLaListe(uint32_t module, const std::string& texte) {
  if (TableModules == nullptr || !XiAllerA(TableModules, module)) return false;
  const std::string nom = SansBlancsModule(texte);
  // The comparison uses the text after its blanks are removed, so adding blanks alone neither
  // sends a change nor marks the base modified.
  if (nom == LibelleModuleCourant()) return false;
  const std::string code = CodeModuleCourant();
  if (!ModifierLibelleModule(nom)) {
    // The module itself is excepted from the search, otherwise its own record could be reported as
    // the one that holds the pair.
    RefuserEntreeModule(PaireModulePrise(nom, code, module), DroitModifierCursusAccorde());
    return false;
  }
  MarquerBaseModifiee();
  return true;
}

// Same course as the renaming with the two halves of the pair exchanged: here the new code is
// tested with the present name, which is read before the change is asked for.
bool ChangerCodeModuleDeLaListe(uint32_t module, const std::string& texte) {
  if (TableModules == nullptr || !XiAllerA(TableModules, module)) return false;
  const std::string code = SansBlancsModule(texte);
  if (code == CodeModuleCourant()) return false;
  const std::string nom = LibelleModuleCourant();
  if (!ModifierCodeModule(code)) {
    RefuserEntreeModule(PaireModulePrise(nom, code, module), DroitModifierCursusAccorde());
    return false;
  }
  MarquerBaseModifiee();
  return true;
}

TFicheListeModules* ListeModulesOuverte() { return listeModulesOuverte; }

TFicheListeModules::TFicheListeModules(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheListeModules"));
  const bool consultation = ConsultationModules();
  // The frame builds the widgets; the public pointers set below are only second names for them, so
  // both must point to the same objects for the layout routines, which work on cadre_.
  cadre_ = ConstruireCadreListeModuleCursus(this, "Modules", "PanelListeCursus", consultation);
  PanelTitreModules = cadre_.PanelTitre;
  TitreSelectionListeModules = cadre_.TitreSelection;
  SButtonEditerColonnesModules = cadre_.BoutonColonnes;
  TitreListeModules = cadre_.Titre;
  LabelTitreModules = cadre_.LabelTitre;
  ImageOeil = cadre_.ImageOeil;
  PanelFenetreModules = cadre_.PanelFenetre;
  PanelListeModules = cadre_.PanelListe;
  PanelListeCursus = cadre_.PanelBas;
  ListeModules = cadre_.Liste;
  // The mode and the right are read at each request and not captured, so a change of either takes
  // effect without making the list again.
  ListeModules->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return CreationModulesPossible();
  };
  ListeModules->SurRequeteModification = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationModules() && reseau::DroitModifierCursus();
  };
  // The flag is up while the code itself fills the rows or places the selection. Without this test
  // the half-placed selection would be written over the remembered sets.
  ListeModules->SurSelection = [this](controls::TOrzSortedStringList*) {
    if (remplissage_) return;
    SelectionChangee();
    RafraichirCursusDesModules();
  };
  ListeModules->SurAfficherInfos = [this](controls::TOrzSortedStringList*) { MettreAJourTitre(); };
  ListeModules->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) {
    TrierListeModules();
  };
  ListeModules->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    // The data row (from 1); the list adds its fixed rows.
    return ChercherLigneModule(texte);
  };
  if (!consultation) {
    ListeModules->SurAccederInfoFantome = [](controls::TOrzSortedStringList* l, int, int row) {
      const uint32_t m = ModuleDeLaLigne(row - l->FixedRows() + 1);
      return m != 0 ? LibelleModule(m) : std::string();
    };
    // This right, unlike the two above, is read once, when the list is made: without it the list
    // gets no deletion routine at all.
    if (reseau::DroitSupprimerCursus())
      ListeModules->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
        // Only while the module display is shown.
        if (DonneeModuleCursus.Affiche && DonneeModuleCursus.ModeCourant == kModeModules) SupprimerModulesSelectionnes();
        // The answer is false even after a deletion, since SupprimerModulesSelectionnes has
        // already asked for the refresh that rebuilds the rows.
        return false;
      };
  }
  // Mouse events of a scrolling widget arrive at its viewport, so the filter is set there and not
  // on the list.
  ListeModules->Liste->viewport()->installEventFilter(this);
  listeModulesOuverte = this;
}

TFicheListeModules::~TFicheListeModules() {
  // A list freed one step late leaves the rows to the list opened since.
  if (listeModulesOuverte != this) return;
  listeModulesOuverte = nullptr;
  LibererTableListeModules();
}

uint32_t TFicheListeModules::ModuleDeLigne(int row) const { return ModuleDeLaLigne(row - ListeModules->FixedRows() + 1); }

// Only the corner is mapped to the screen; the width and height are added to it. A cell from 100
// to 150 in a viewport whose left edge is at 400 on the screen runs from 500 to 550.
platform::TRect TFicheListeModules::CelluleEcran(int col, int row) const {
  const platform::TRect r = ListeModules->Liste->RectangleCellule(col, row);
  const QPoint haut = ListeModules->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
  return {haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
}

// Starts by removing the columns, so the slot can run it again on the same list. The column
// closures hold the identifier by value because they outlive the loop.
void TFicheListeModules::DefinirColonnesModules() {
  ListeModules->SupprimerColonnes();
  const bool consultation = ConsultationModules();
  for (const char* colonne : kColonnesModules) {
    const std::string id = colonne;
    // Left empty for the other columns, so the creation row shows its invitation under the name
    // only.
    controls::TDessinColonne creation;
    if (id == "ColModuleLibelle" && CreationModulesPossible())
      creation = [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        DessinerInvitationCreation(l, r, TraduireCle("EcrModuleCreationModule"));
      };
    controls::TDessinColonne entete = [id](controls::TOrzStringList* l, int, int, const platform::TRect& r,
                                           controls::TListOrzDrawState) {
      DessinerTitreColonneModuleCursus(l, r, id, kFamilleModules);
    };
    controls::TDessinColonne cellule = [id](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                            controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      const bool ombre = !choisie && id == "ColModuleDuree" && !ConsultationModules();
      // The selection colour wins over the grey of the duration column, and that grey, the sign of
      // a column without entry, is dropped in consultation mode, where no column can be entered.
      canevas.Brush.Couleur = choisie ? platform::clHighlight : ombre ? kCouleurDureeModules : platform::clWindow;
      const uint32_t m = ModuleDeLaLigne(row - l->FixedRows() + 1);
      // A selected row gives up the red, so its text keeps the colour that goes with the
      // highlight.
      const bool rouge = !choisie && id == "ColModuleLibelle" && ModuleSansApport(m);
      canevas.Font.Couleur = rouge ? platform::clRed : choisie ? platform::clHighlightText : platform::clWindowText;
      // The background is painted before the test on the module, so a row without one is still
      // cleared.
      canevas.FillRect(r);
      if (m == 0) return;
      const int marge = id == "ColModuleLibelle" ? 3 : id == "ColModuleFamille" ? 2 : 5;
      controls::DessinerTexteCellule(canevas, r, marge, 2, TexteCelluleModule(m, id),
                                     platform::DT_SINGLELINE | (id == "ColModuleDuree" ? platform::DT_RIGHT : platform::DT_LEFT));
    };
    controls::TActivationColonne activation;
    if (!consultation && id != "ColModuleDuree")
      activation = [this, id](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation& touche,
                              bool& continuer) {
        // The whole entry happens in ActiverColonne, which may rebuild the rows, so the list is
        // told not to go on and that no key is left to handle.
        continuer = false;
        touche = controls::tvAucune;
        ActiverColonne(id, row);
      };
    ListeModules->AjouterColonne(id, 50, entete, creation, cellule, activation, "");
  }
  // Run once every column exists, since it applies the column settings to the list as a whole. The
  // width of 50 given above is only a starting value.
  AppliquerColonnesModuleCursus(ListeModules, false, consultation);
  // Placing the sort cursor can call the sort routine. The flag stops it from sorting and
  // refilling the rows while the columns are still being set up from the sort already in
  // ColonneTriModules.
  placementCurseur_ = true;
  ListeModules->SetColonneTriee(1, ColonneDuGenreTriModuleCursus(ColonneTriModules));
  placementCurseur_ = false;
  ListeModules->show();
}

void TFicheListeModules::ActiverColonne(const std::string& id, int row) {
  if (ConsultationModules()) return;
  controls::TOrzStringList* l = ListeModules->Liste;
  // The column is found by its identifier because its place on screen may differ from the order of
  // creation. The position counts from 1 and the entry from 0: a column shown third is entered as
  // 2.
  const int col = l->PositionAffichage(l->NumeroColonne(id)) - 1;
  std::string texte;
  bool suite = false;
  if (row < l->FixedRows()) {
    // The creation row: a new module from its name.
    if (id != "ColModuleLibelle" || !CreationModulesPossible()) return;
    // The record buffer is emptied first, so the new module doesn't start with fields of the last
    // module read.
    if (TableModules != nullptr) *TableModules = TypeCursus{};
    if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, false, true, texte, suite))
      return;
    cree_ = CreerModuleDeLaListe(texte);
    if (cree_ == 0) {
      l->viewport()->update();
      return;
    }
    // The refresh must come before TerminerCreation, which selects the new module through its line
    // and so needs the row to exist.
    shell::RafraichirAffichageCourant(true, true, true, false);
    TerminerCreation();
    return;
  }
  const uint32_t module = ModuleDeLigne(row);
  // This also places the table on the module, which the readings of the code and the name below
  // depend on.
  if (module == 0 || TableModules == nullptr || !XiAllerA(TableModules, module)) return;
  if (id == "ColModuleFamille") {
    const platform::TRect cellule = CelluleEcran(col, row);
    TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(cellule);
    // The window marks the base modified and refreshes the display when it closes with OK.
    if (Ecran.ChoisirFamilles) Ecran.ChoisirFamilles(kFamilleModules, {module}, cellule);
    else ChoisirFamilles(kFamilleModules, {module}, cellule);
    return;
  }
  if (id == "ColModuleCode") {
    // The entry starts from the present code. When it is cancelled nothing is changed, but the
    // refresh at the end still runs.
    texte = CodeModuleCourant();
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurCodeCursus, true, true, texte, suite))
      ChangerCodeModuleDeLaListe(module, texte);
  } else if (id == "ColModuleLibelle") {
    texte = LibelleModuleCourant();
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, true, true, texte, suite))
      RenommerModuleDeLaListe(module, texte);
  } else {
    return;
  }
  // Accepted or refused, the list shows the module as the table holds it.
  RafraichirListeModules(false);
  shell::RafraichirAffichageCourant(true, true, true, false);
}

void TFicheListeModules::TerminerCreation() {
  if (cree_ == 0) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementModules();
  EnsembleAjouter(cree_, e.ElementsMemorises);
  // The new module joins the selection instead of replacing it: with 12 and 15 selected, creating
  // 20 leaves 12, 15 and 20 selected.
  std::vector<uint32_t> selection = CollecterSelection();
  selection.push_back(cree_);
  SelectionnerModules(selection);
  // Cleared before the change is announced, because the display refresh it starts could lead back
  // here; a second call then returns at once.
  cree_ = 0;
  // Called by hand, since SelectionnerModules keeps the list's own selection routine quiet.
  SelectionChangee();
  RafraichirCursusDesModules();
}

void TFicheListeModules::AjusterListeModules() {
  // The slot may ask for this while another kind is shown; the frame and the curricula panel are
  // then left alone.
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreModules) return;
  AjusterCadreListeModuleCursus(this, cadre_);
  RafraichirCursusDesModules();
}

void TFicheListeModules::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerCadreListeModuleCursus(this, cadre_);
}

std::vector<uint32_t> TFicheListeModules::CollecterSelection() const {
  std::vector<int32_t> lignes;
  for (int n = 1; n <= ListeModules->NombreSelectionnes(); ++n) lignes.push_back(ListeModules->LigneSelectionnee(n));
  return ModulesDesLignes(lignes);
}

void TFicheListeModules::SelectionnerModules(const std::vector<uint32_t>& modules) {
  // Emptying the selection and adding lines one by one would otherwise announce each step. A
  // caller that wants the change known calls SelectionChangee afterwards.
  remplissage_ = true;
  ListeModules->ViderSelection();
  for (int32_t ligne : LignesDesModules(modules)) ListeModules->SelectionnerLigne(ligne);
  remplissage_ = false;
  ListeModules->Liste->viewport()->update();
}

void TFicheListeModules::RafraichirListeModules(bool avecChangementSelection) {
  shell::TypeEmplacementGenreDonnees& e = EmplacementModules();
  // The selection is read before the rows change under it.
  const bool suivre = shell::ZoneDonnees.ListesSuivent != 0;
  const std::vector<uint32_t> garde = suivre ? CollecterSelection() : ValeursModules(e.SelectionARestaurer);
  RemplirTableListeModules();
  CreerPanneauCursusDesModules(PanelListeCursus);
  remplissage_ = true;
  ListeModules->ActualiserLignes(NombreLignesModules(2), 2, 0);
  remplissage_ = false;
  SelectionnerModules(garde);
  // Announced only now, when the rows and the selection agree again.
  if (avecChangementSelection) SelectionChangee();
  RafraichirCursusDesModules();
  MettreAJourTitre();
}

void TFicheListeModules::SelectionChangee() {
  shell::TypeEmplacementGenreDonnees& e = EmplacementModules();
  const std::vector<uint32_t> modules = CollecterSelection();
  RemplacerModules(e.ElementsMemorises, modules);
  RemplacerModules(e.SelectionARestaurer, modules);
  const uint32_t courant = !modules.empty() ? modules.front() : e.SelectionARestaurer.Nombre > 0 ? e.SelectionARestaurer.Valeurs[0] : 0;
  e.ElementCourant = courant;
  // Emptied first, so a current module that can't be read leaves an empty copy and not the
  // previous module's.
  TamponModuleCourant = TypeCursus{};
  if (courant != 0 && TableModules != nullptr) {
    SauverPositionModules();
    if (XiAllerA(TableModules, courant)) TamponModuleCourant = *TableModules;
    RestaurerPositionModules();
  }
  TitreSelectionListeModules->setText(QString::number(modules.size()));
  shell::RafraichirAffichageCourant(false, true, false, true);
}

void TFicheListeModules::MettreAJourTitre() {
  if (TableModules == nullptr) return;
  LabelTitreModules->setText(platform::VersQString(TexteTitreListeModules()));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  TitreSelectionListeModules->setText(QString::number(ListeModules->NombreSelectionnes()));
}

std::string TFicheListeModules::TexteCellule(int col, int row) const {
  const uint32_t m = ModuleDeLigne(row);
  // The display column counts from 0 and NomColonneAffichee from 1, hence the + 1.
  return m != 0 ? TexteCelluleModule(m, ListeModules->NomColonneAffichee(col + 1)) : std::string();
}

void TFicheListeModules::TrierListeModules() {
  if (placementCurseur_) return;
  // Taken before the order changes, so the highlight follows the modules and not their old lines.
  // The selected modules stay the same, so no selection change is announced.
  const std::vector<uint32_t> garde = CollecterSelection();
  ColonneTriModules = GenreTriDeColonneModuleCursus(ListeModules->ColonneTriee(1));
  RecalculerTextesTriModules();
  remplissage_ = true;
  ListeModules->ActualiserLignes(NombreLignesModules(2), 2, 0);
  remplissage_ = false;
  SelectionnerModules(garde);
}

// The events are looked at and passed on, never consumed here, so the list still handles its own
// clicks and moves.
bool TFicheListeModules::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeModules->Liste->viewport()) return QWidget::eventFilter(objet, e);
  if (e->type() == QEvent::MouseMove) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeModules->Liste->CelluleSousSouris(p.x(), p.y());
    // A negative column means the mouse is over no cell, and no name is asked for.
    const std::string id = c.X >= 0 ? ListeModules->NomColonneAffichee(c.X + 1) : std::string();
    // The family column has no hint.
    const bool avecBulle = c.Y >= ListeModules->FixedRows() && id != "ColModuleFamille";
    BulleCelluleModuleCursus(ListeModules->Liste, *souris, avecBulle ? TexteCellule(c.X, c.Y) : std::string(), c.X);
  } else if (e->type() == QEvent::MouseButtonRelease) {
    MenuFamillesDuTitre(ListeModules, *static_cast<QMouseEvent*>(e), kFamilleModules);
  }
  return QWidget::eventFilter(objet, e);
}

std::vector<uint32_t> ModulesSelectionnes() {
  if (listeModulesOuverte != nullptr) return listeModulesOuverte->CollecterSelection();
  return ValeursModules(EmplacementModules().ElementsMemorises);
}

void SelectionnerTousModules() {
  TFicheListeModules* l = listeModulesOuverte;
  if (l == nullptr) return;
  l->ListeModules->ViderSelection();
  for (int32_t ligne = 1; ligne <= NombreLignesModules(2); ++ligne) l->ListeModules->SelectionnerLigne(ligne);
  l->RafraichirListeModules(true);
}

bool SupprimerModulesSelectionnes() {
  if (ConsultationModules() || !SupprimerModulesAvecConfirmation(ModulesSelectionnes())) return false;
  // Emptied before the refresh, which would otherwise collect the lines of the deleted modules and
  // try to select them again.
  if (listeModulesOuverte != nullptr) listeModulesOuverte->ListeModules->ViderSelection();
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, false, true, false);
  return true;
}

void CreerListeModules(QWidget* parent) {
  if (listeModulesOuverte != nullptr) {
    TFicheListeModules* ancienne = listeModulesOuverte;
    // Cleared before the delete, so the old list's destructor returns early and leaves the shared
    // rows alone.
    listeModulesOuverte = nullptr;
    delete ancienne;
  }
  auto* liste = new TFicheListeModules(parent);
  shell::TypeDescripteurListe& d = EmplacementModules().Descripteur;
  // Starting from an empty descriptor leaves no routine of the previous opening in the slot.
  d = shell::TypeDescripteurListe{};
  d.Liste = liste->ListeModules;
  // The closures ask for the open list instead of holding this one, so a call that comes after the
  // closing does nothing.
  d.Configurer = [] {
    if (auto* l = ListeModulesOuverte()) l->DefinirColonnesModules();
  };
  d.AppliquerColonnes = [](int drapeau) {
    if (auto* l = ListeModulesOuverte()) AppliquerColonnesModuleCursus(l->ListeModules, drapeau != 0, ConsultationModules());
  };
  d.Dimensionner = [] {
    if (auto* l = ListeModulesOuverte()) l->AjusterListeModules();
  };
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (auto* l = ListeModulesOuverte()) RemplacerModules(ensemble, l->CollecterSelection());
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (auto* l = ListeModulesOuverte()) l->SelectionnerModules(ValeursModules(ensemble));
  };
  d.Rafraichir = [](bool drapeau) {
    if (auto* l = ListeModulesOuverte()) l->RafraichirListeModules(drapeau);
  };
  d.Quitter = &QuitterListeModules;
  liste->DefinirColonnesModules();
  // The columns must exist before the rows are filled. False matters here: announcing a change now
  // could write the new grid's empty selection over ElementsMemorises, which the next line still
  // has to read.
  liste->RafraichirListeModules(false);
  liste->SelectionnerModules(ValeursModules(EmplacementModules().ElementsMemorises));
  liste->AjusterListeModules();
  liste->show();
}

void QuitterListeModules() {
  TFicheListeModules* l = listeModulesOuverte;
  // The slot is emptied first, so nothing can reach the list through it while it is being closed.
  EmplacementModules().Descripteur = shell::TypeDescripteurListe{};
  FermerPanneauCursusDesModules();
  if (l == nullptr) return;
  listeModulesOuverte = nullptr;
  // Freed here because the destructor, which runs later, no longer finds itself as the open list
  // and skips it.
  LibererTableListeModules();
  l->hide();
  // The deletion waits for the event loop, so a list closed from one of its own events isn't
  // destroyed under the code still running in it.
  l->deleteLater();
}

}  // namespace velcor::ecrans
