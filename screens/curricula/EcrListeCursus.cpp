/*
 * Runs the curriculum list: it shows, edits and sorts the rows, keeps the selection, and serves
 * the shell through a descriptor of callbacks. An edit goes to the curriculum data first, and a
 * display refresh then rebuilds the rows. Row numbers do not survive a rebuild, so the selection
 * is carried as curriculum keys and turned back into rows afterwards. Two flags silence the list's
 * own events while code fills it or places the sort mark. A selection made by the user updates the
 * remembered keys and the current curriculum, then the diploma panel below.
 */
#include "screens/curricula/DessinCursus.h"
#include "screens/curricula/EcrListeCursus.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/ParametresListes.h"
#include "screens/curricula/EcrDiplomesDesCursus.h"
#include "screens/curricula/ListeCursus.h"
#include "screens/curricula/SuppressionsCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "shell/ApplicationClient.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Copy of the current curriculum's record, taken by SelectionCursusChangee. It is blanked when the
// selection to restore is empty, and left unchanged when the key is not found in the table.
TypeCursus TamponCursusCourant;

namespace {

TFicheListeCursus* listeCursusOuverte = nullptr;

constexpr platform::TColor kCouleurLectureSeuleCursus = 0xE1E1E1;
constexpr const char* kColonnesCursus[] = {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"};

bool ConsultationCursus() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

shell::TypeEmplacementGenreDonnees& EmplacementCursus() {
  return shell::ZoneDonnees.Emplacements[shell::kGenreCursus];
}

void MettreDansEnsembleCursus(EnsembleCardinaux& e, const std::vector<uint32_t>& valeurs) {
  EnsembleVider(e);
  for (uint32_t v : valeurs) EnsembleAjouter(v, e);
}

std::vector<uint32_t> ValeursEnsembleCursus(const EnsembleCardinaux& e) {
  return e.Valeurs != nullptr ? std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre) : std::vector<uint32_t>{};
}

}  // namespace

TFicheListeCursus* ListeCursusOuverte() { return listeCursusOuverte; }

TFicheListeCursus::TFicheListeCursus(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheListeCursus"));
  const bool consultation = ConsultationCursus();
  cadre_ = ConstruireCadreListeModuleCursus(this, "Cursus", "PanelListeDiplome", consultation);
  PanelTitreCursus = cadre_.PanelTitre;
  TitreSelectionListeCursus = cadre_.TitreSelection;
  SButtonEditerColonnesCursus = cadre_.BoutonColonnes;
  TitreListeCursus = cadre_.Titre;
  LabelTitreCursus = cadre_.LabelTitre;
  ImageOeil = cadre_.ImageOeil;
  PanelFenetreCursus = cadre_.PanelFenetre;
  PanelListeCursus = cadre_.PanelListe;
  PanelListeDiplome = cadre_.PanelBas;
  ListeCursus = cadre_.Liste;
  ListeCursus->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationCursus() && reseau::DroitCreerCursus();
  };
  ListeCursus->SurRequeteModification = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationCursus() && reseau::DroitModifierCursus();
  };
  // remplissage_ is true while code rebuilds the rows or restores the selection; without the test
  // each restored row could refresh the whole display.
  ListeCursus->SurSelection = [this](controls::TOrzSortedStringList*) {
    if (remplissage_) return;
    SelectionCursusChangee();
    ActualiserDiplomesDesCursus();
  };
  ListeCursus->SurAfficherInfos = [this](controls::TOrzSortedStringList*) { MettreAJourTitre(); };
  ListeCursus->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) {
    TrierSelonCurseur();
  };
  ListeCursus->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    // The data row (from 1); the list adds its fixed rows.
    return ChercherLigneCursus(texte);
  };
  if (!consultation) {
    ListeCursus->SurAccederInfoFantome = [](controls::TOrzSortedStringList* l, int, int row) {
      const uint32_t c = CursusDeLigne(row - l->FixedRows() + 1);
      return c != 0 ? TexteCelluleCursus(c, "ColModuleLibelle") : std::string();
    };
    if (reseau::DroitSupprimerCursus())
      ListeCursus->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
        SupprimerCursusSelectionnes();
        return false;
      };
  }
  // Mouse moves and clicks over the cells reach the viewport of the inner list, so the hints and
  // the title menu are hooked there.
  ListeCursus->Liste->viewport()->installEventFilter(this);
  listeCursusOuverte = this;
}

TFicheListeCursus::~TFicheListeCursus() {
  // A list freed one step late leaves the rows to the list opened since.
  if (listeCursusOuverte != this) return;
  listeCursusOuverte = nullptr;
  LibererTableListeCursus();
}

// Maps the top left corner to the screen and adds the cell's own size to it: a cell 80 by 19 whose
// corner lands at 500, 300 gives 500, 300, 580, 319.
platform::TRect TFicheListeCursus::CelluleEcran(int col, int row) const {
  const platform::TRect r = ListeCursus->Liste->RectangleCellule(col, row);
  const QPoint haut = ListeCursus->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
  return {haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
}

// Opens the entry for one cell: a new name on the creation row, otherwise the code, name or
// families of an existing curriculum. Nothing happens in consultation mode. An abandoned creation
// returns without a refresh, while an abandoned change of code or name still ends in one.
void TFicheListeCursus::ActiverColonneCursus(const std::string& id, int row) {
  if (ConsultationCursus()) return;
  controls::TOrzStringList* l = ListeCursus->Liste;
  const int col = l->PositionAffichage(l->NumeroColonne(id)) - 1;
  std::string texte;
  bool suite = false;
  if (row < l->FixedRows()) {
    // The creation row: a new curriculum from its name.
    if (id != "ColModuleLibelle" || !reseau::DroitCreerCursus()) return;
    if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, false, true, texte, suite))
      return;
    // The new key is kept in cree_ across the refresh, because TerminerCreation can select the
    // curriculum only after it has a row. A key of 0 means nothing was created, and a repaint is
    // enough.
    cree_ = CreerCursusDeLaListe(texte);
    if (cree_ == 0) {
      l->viewport()->update();
      return;
    }
    shell::RafraichirAffichageCourant(true, true, true, false);
    TerminerCreation();
    return;
  }
  // With two fixed rows, list row 2 is data row 1; a row with no curriculum gives 0. The table is
  // then placed on the curriculum because CodeCursusCourant and LibelleCursusCourant work on its
  // current record.
  const uint32_t cursus = CursusDeLigne(row - l->FixedRows() + 1);
  if (cursus == 0 || !XiAllerA(TableCursus, cursus)) return;
  bool change = false;
  if (id == "ColModuleCode") {
    texte = CodeCursusCourant();
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurCodeCursus, false, true, texte, suite))
      change = ChangerCodeCursus(cursus, texte);
  } else if (id == "ColModuleLibelle") {
    texte = LibelleCursusCourant();
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, true, true, texte, suite))
      change = RenommerCursus(cursus, texte);
  } else if (id == "ColModuleFamille") {
    const platform::TRect cellule = CelluleEcran(col, row);
    TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(cellule);
    // The window marks the base modified and refreshes the display when it closes with OK.
    if (Ecran.ChoisirFamilles) Ecran.ChoisirFamilles(kFamilleCursus, {cursus}, cellule);
    else ChoisirFamilles(kFamilleCursus, {cursus}, cellule);
    return;
  } else {
    return;
  }
  // The list is rebuilt whether the entry changed the curriculum or not: a refused entry shows the
  // name or code the curriculum kept.
  (void)change;
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// Adds the new curriculum to the remembered selection and selects them together: with 4 and 7
// remembered and 9 created, the rows of 4, 7 and 9 are selected. cree_ is reset before
// SelectionCursusChangee because that call refreshes the display.
void TFicheListeCursus::TerminerCreation() {
  if (cree_ == 0) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementCursus();
  EnsembleAjouter(cree_, e.ElementsMemorises);
  SelectionnerCursusListe(ValeursEnsembleCursus(e.ElementsMemorises));
  cree_ = 0;
  SelectionCursusChangee();
  ActualiserDiplomesDesCursus();
}

void TFicheListeCursus::DefinirColonnesCursus() {
  ListeCursus->hide();
  ListeCursus->SupprimerColonnes();
  const bool consultation = ConsultationCursus();
  for (const char* identifiant : kColonnesCursus) {
    const std::string id = identifiant;
    controls::TDessinColonne creation;
    if (id == "ColModuleLibelle" && !consultation && reseau::DroitCreerCursus())
      creation = [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        // The name is typed in the entry laid over the row; the row itself invites to it.
        DessinerInvitationCreation(l, r, TraduireCle("EcrCursusCreationCursus"));
      };
    controls::TDessinColonne entete = [id](controls::TOrzStringList* l, int, int, const platform::TRect& r,
                                           controls::TListOrzDrawState) {
      DessinerTitreColonneModuleCursus(l, r, id, kFamilleCursus);
    };
    controls::TDessinColonne cellule = [id](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                            controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      // Outside consultation the duration is shaded, as it is the one column given no activation
      // below and so cannot be edited here.
      const bool ombre = !choisie && id == "ColModuleDuree" && !ConsultationCursus();
      canevas.Brush.Couleur = choisie ? platform::clHighlight : ombre ? kCouleurLectureSeuleCursus : platform::clWindow;
      const uint32_t c = CursusDeLigne(row - l->FixedRows() + 1);
      // Red for a curriculum without content takes precedence over the highlight text colour, so
      // it still shows on a selected row.
      const bool rouge = id == "ColModuleLibelle" && CursusSansContenu(c);
      canevas.Font.Couleur = rouge ? platform::clRed : choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      if (c == 0) return;
      controls::DessinerTexteCellule(canevas, r, 3, 2, TexteCelluleCursus(c, id),
                                     platform::DT_SINGLELINE | (id == "ColModuleDuree" ? platform::DT_RIGHT : platform::DT_LEFT));
    };
    controls::TActivationColonne activation;
    if (!consultation && id != "ColModuleDuree")
      activation = [this, id](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation& touche,
                              bool& continuer) {
        continuer = false;
        touche = controls::tvAucune;
        ActiverColonneCursus(id, row);
      };
    ListeCursus->AjouterColonne(id, 50, entete, creation, cellule, activation, "");
  }
  AppliquerCatalogueColonnesCursus();
  // Placing the sort mark may raise the sort event; the flag makes TrierSelonCurseur return at
  // once, so restoring the saved sort does not rebuild the rows while the columns are being set
  // up.
  placementCurseur_ = true;
  ListeCursus->SetColonneTriee(1, ColonneDuGenreTriModuleCursus(GenreTriListeCursus));
  placementCurseur_ = false;
  ListeCursus->show();
}

void TFicheListeCursus::AppliquerCatalogueColonnesCursus() {
  AppliquerColonnesModuleCursus(ListeCursus, false, ConsultationCursus());
}

void TFicheListeCursus::DisposerListeCursus() {
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreCursus) return;
  AjusterCadreListeModuleCursus(this, cadre_);
  ActualiserDiplomesDesCursus();
}

void TFicheListeCursus::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerCadreListeModuleCursus(this, cadre_);
}

std::vector<uint32_t> TFicheListeCursus::CollecterSelectionCursus() const {
  std::vector<int32_t> lignes;
  for (int n = 1; n <= ListeCursus->NombreSelectionnes(); ++n) lignes.push_back(ListeCursus->LigneSelectionnee(n));
  return CursusDesLignes(lignes);
}

// Replaces the selection while SurSelection is silenced, so the caller decides whether to call
// SelectionCursusChangee afterwards. Keys are turned into rows here, which means the table must
// already hold its final order.
void TFicheListeCursus::SelectionnerCursusListe(const std::vector<uint32_t>& cursus) {
  remplissage_ = true;
  ListeCursus->ViderSelection();
  for (int32_t ligne : LignesDesCursus(cursus)) ListeCursus->SelectionnerLigne(ligne);
  remplissage_ = false;
  ListeCursus->Liste->viewport()->update();
}

// Rebuilds rows, diploma panel, selection and title in that order. The table is refilled before
// its rows are counted, and the selection is put back by key once the rows have settled. The row
// update runs under remplissage_ too, since it could otherwise be taken for a choice by the user.
void TFicheListeCursus::ActualiserListeCursus(bool avecChangementSelection) {
  shell::TypeEmplacementGenreDonnees& e = EmplacementCursus();
  // The selection is read before the rows change under it.
  const bool suivre = shell::ZoneDonnees.ListesSuivent != 0;
  // When lists follow, the selection on screen is kept; otherwise the rows go back to the set
  // saved in SelectionARestaurer.
  const std::vector<uint32_t> garde = suivre ? CollecterSelectionCursus() : ValeursEnsembleCursus(e.SelectionARestaurer);
  RemplirTableListeCursus();
  AfficherDiplomesDesCursus(PanelListeDiplome);
  remplissage_ = true;
  ListeCursus->ActualiserLignes(NombreCursusListe(2), 2, 0);
  remplissage_ = false;
  SelectionnerCursusListe(garde);
  if (avecChangementSelection) SelectionCursusChangee();
  ActualiserDiplomesDesCursus();
  MettreAJourTitre();
}

// Carries the selection to the shared state: the remembered keys, the current curriculum and its
// record, the counter in the title, then the rest of the display. With lists that follow and keys
// 12 and 15 collected in that order, both sets hold the two keys and 12 becomes current.
void TFicheListeCursus::SelectionCursusChangee() {
  shell::TypeEmplacementGenreDonnees& e = EmplacementCursus();
  const std::vector<uint32_t> cursus = CollecterSelectionCursus();
  MettreDansEnsembleCursus(e.ElementsMemorises, cursus);
  if (shell::ZoneDonnees.ListesSuivent) MettreDansEnsembleCursus(e.SelectionARestaurer, cursus);
  if (e.SelectionARestaurer.Nombre == 0) {
    e.ElementCourant = 0;
    TamponCursusCourant = TypeCursus{};
  } else if (!cursus.empty()) {
    e.ElementCourant = cursus.front();
    if (TableCursus != nullptr) {
      // The position in the curriculum table is moved to copy one record and then put back, so
      // code in the middle of a walk keeps its place.
      SauverPositionCursus();
      if (XiAllerA(TableCursus, cursus.front())) TamponCursusCourant = *TableCursus;
      RestaurerPositionCursus();
    }
  }
  TitreSelectionListeCursus->setText(QString::number(cursus.size()));
  shell::RafraichirAffichageCourant(false, true, false, true);
}

void TFicheListeCursus::MettreAJourTitre() {
  if (TableCursus == nullptr) return;
  LabelTitreCursus->setText(platform::VersQString(TexteTitreListeCursus()));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  TitreSelectionListeCursus->setText(QString::number(ListeCursus->NombreSelectionnes()));
}

std::string TFicheListeCursus::TexteCellule(int col, int row) const {
  const uint32_t c = CursusDeLigne(row - ListeCursus->FixedRows() + 1);
  return c != 0 ? TexteCelluleCursus(c, ListeCursus->NomColonneAffichee(col + 1)) : std::string();
}

// Applies the sort column chosen by the user. The selection is taken as keys before the rows move:
// a curriculum on row 2 that sorts to row 5 is selected again on row 5. GenreTriListeCursus keeps
// the choice, and DefinirColonnesCursus reads it to put the sort mark back.
void TFicheListeCursus::TrierSelonCurseur() {
  if (placementCurseur_) return;
  const std::vector<uint32_t> garde = CollecterSelectionCursus();
  GenreTriListeCursus = GenreTriDeColonneModuleCursus(ListeCursus->ColonneTriee(1));
  RecalculerTextesTriCursus();
  remplissage_ = true;
  ListeCursus->ActualiserLignes(NombreCursusListe(2), 2, 0);
  remplissage_ = false;
  SelectionnerCursusListe(garde);
}

// Looks at the events without consuming them: each path ends in the base class filter, so the list
// still handles its own moves and clicks.
bool TFicheListeCursus::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeCursus->Liste->viewport()) return QWidget::eventFilter(objet, e);
  if (e->type() == QEvent::MouseMove) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeCursus->Liste->CelluleSousSouris(p.x(), p.y());
    // Only a cut cell shows its whole text as a hint.
    const std::string texte = c.X >= 0 && c.Y >= ListeCursus->FixedRows() ? TexteCellule(c.X, c.Y) : std::string();
    BulleCelluleModuleCursus(ListeCursus->Liste, *souris, texte, c.X);
  } else if (e->type() == QEvent::MouseButtonRelease) {
    MenuFamillesDuTitre(ListeCursus, *static_cast<QMouseEvent*>(e), kFamilleCursus);
  }
  return QWidget::eventFilter(objet, e);
}

// With no list open the answer comes from the remembered set, so commands on the selection can
// still work from its last state.
std::vector<uint32_t> CursusSelectionnes() {
  if (listeCursusOuverte != nullptr) return listeCursusOuverte->CollecterSelectionCursus();
  return ValeursEnsembleCursus(EmplacementCursus().ElementsMemorises);
}

void SelectionnerToutCursus() {
  TFicheListeCursus* l = listeCursusOuverte;
  if (l == nullptr) return;
  l->ListeCursus->ViderSelection();
  for (int32_t ligne = 1; ligne <= NombreCursusListe(2); ++ligne) l->ListeCursus->SelectionnerLigne(ligne);
  l->ActualiserListeCursus(true);
}

bool SupprimerCursusSelectionnes() {
  if (!SupprimerCursusAvecConfirmation(CursusSelectionnes())) return false;
  // The selected row numbers belong to curricula that are gone, so they are dropped before the
  // refresh could read them as other curricula.
  if (listeCursusOuverte != nullptr) listeCursusOuverte->ListeCursus->ViderSelection();
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, false, true, false);
  return true;
}

void DupliquerCursusSelectionnes() {
  const std::vector<uint32_t> nouveaux = DupliquerCursus(CursusSelectionnes());
  if (listeCursusOuverte != nullptr) listeCursusOuverte->ListeCursus->ViderSelection();
  // A first refresh gives the copies their rows, then they are selected, and a second one shows
  // the new selection. The list pointer is tested again after the first, as a refresh could have
  // closed the list.
  shell::RafraichirAffichageCourant(true, true, true, false);
  if (nouveaux.empty() || listeCursusOuverte == nullptr) return;
  // Each copy that has a row is selected, and the display follows.
  listeCursusOuverte->SelectionnerCursusListe(nouveaux);
  listeCursusOuverte->SelectionCursusChangee();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

void CreerListeCursus(QWidget* parent) {
  if (listeCursusOuverte != nullptr) {
    TFicheListeCursus* ancienne = listeCursusOuverte;
    // Cleared before the delete so that the old list's destructor returns early and leaves the
    // table alone.
    listeCursusOuverte = nullptr;
    delete ancienne;
  }
  auto* liste = new TFicheListeCursus(parent);
  shell::TypeDescripteurListe& d = EmplacementCursus().Descripteur;
  d = shell::TypeDescripteurListe{};
  d.Liste = liste->ListeCursus;
  // The callbacks look up the open list at each call and hold no pointer to this one, so a call
  // made after it has closed does nothing.
  d.Configurer = [] {
    if (auto* l = ListeCursusOuverte()) l->DefinirColonnesCursus();
  };
  d.AppliquerColonnes = [](int) {
    if (auto* l = ListeCursusOuverte()) l->AppliquerCatalogueColonnesCursus();
  };
  d.Dimensionner = [] {
    if (auto* l = ListeCursusOuverte()) l->DisposerListeCursus();
  };
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (auto* l = ListeCursusOuverte()) MettreDansEnsembleCursus(ensemble, l->CollecterSelectionCursus());
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (auto* l = ListeCursusOuverte()) l->SelectionnerCursusListe(ValeursEnsembleCursus(ensemble));
  };
  d.Rafraichir = [](bool drapeau) {
    if (auto* l = ListeCursusOuverte()) l->ActualiserListeCursus(drapeau);
  };
  d.Quitter = &QuitterListeCursus;
  // Columns come before rows. The fill is given false so that SelectionCursusChangee does not
  // overwrite ElementsMemorises, because the next step selects from that set.
  liste->DefinirColonnesCursus();
  liste->ActualiserListeCursus(false);
  liste->SelectionnerCursusListe(ValeursEnsembleCursus(EmplacementCursus().ElementsMemorises));
  liste->DisposerListeCursus();
  liste->show();
}

// The diploma panel is taken out first, while its host still exists; it would otherwise be
// destroyed with the host. The table is freed here and the pointer cleared before deleteLater, so
// the late destructor leaves alone a table that a newer list may have filled by then.
void QuitterListeCursus() {
  TFicheListeCursus* l = listeCursusOuverte;
  EmplacementCursus().Descripteur = shell::TypeDescripteurListe{};
  MasquerDiplomesDesCursus();
  if (l == nullptr) return;
  listeCursusOuverte = nullptr;
  LibererTableListeCursus();
  l->hide();
  l->deleteLater();
}

}  // namespace velcor::ecrans
