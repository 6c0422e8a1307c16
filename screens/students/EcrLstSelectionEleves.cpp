/*
 * Shows, under another list, the students that the rows selected in that list stand for.
 * OuvrirPanneauEleves builds the window object, moves its panel into a host widget and registers
 * the list in the students' descriptor; FermerPanneauEleves undoes this and defers the freeing.
 * Remplir rebuilds the rows from the current kind's memorised elements, while ApresSelectionEleves
 * writes the panel's own selection into the students' place in ZoneDonnees. The remplissage_ flag
 * keeps refills and sorts from being taken for actions of the user.
 */
#include "screens/students/EcrLstSelectionEleves.h"

#include <QEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "data/tables/Eleves.h"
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
#include "screens/resources/ParametresListes.h"
#include "screens/resources/TrisListes.h"
#include "screens/students/CellulesListeEleves.h"
#include "screens/students/ColonnesEleves.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Numero, not the position in the table, identifies a column: it indexes kColonnesEleves and goes
// to the drawing and edit routines. Largeur is the width given at creation, before the catalogue's
// settings are applied. Info is a translation key, null for no hint.
struct ColonneSelectionEleves {
  int32_t Numero;
  int Largeur;
  const char* Info;
};
constexpr ColonneSelectionEleves kColonnesSelectionEleves[] = {
    {1, 90, "EcrListeEleveHintNomEleve"},    {2, 90, "EcrListeEleveHintPrenomEleve"},
    {3, 90, "EcrListeEleveDateDeNaissance"}, {4, 90, "EcrListeEleveSexeFM"},
    {5, 90, "EcrListeEleveClasse2"},          {6, 90, "EcrListeEleveIndiqueMajeur"},
    {7, 90, "EcrListeEleveHintNumNationalEleve"}, {8, 92, nullptr},
    {9, 90, "EcrListeEleveGroupe"},          {12, 150, "EcrListeEleveEMail"},
    {10, 50, nullptr},                       {11, 42, "EcrListeEleveHintColEleveVisible"}};

// Kept apart from the window pointer because a closed window can still exist while it waits to be
// freed. Callers test both.
bool PanneauElevesOuvert = false;

// The students the rows selected in the list of the current kind stand for, in the lists only.
std::vector<uint32_t> ElevesDuPanneau() {
  // Reads the selection of the kind being displayed, not the panel's: its memorised elements are
  // turned into resources, then into their students.
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  TElevesAffiches t;
  t.RemplirElevesDesRessources(RessourcesDesRelations(shell::ZoneDonnees.Emplacements[genre].ElementsMemorises), true);
  return t.Eleves();
}

}  // namespace

// Each child takes an earlier member as its parent, so the members must be declared in this order.
// The object itself is never shown by this code: its panel is moved into a host. The columns are
// defined last, when the list is fully set up.
TFicheListeElevesSelection::TFicheListeElevesSelection()
    : PanelElevesSelection(new QWidget(this)),
      PanelTitreElevesSelection(new QWidget(PanelElevesSelection)),
      TitreSelectionListeElevesSelection(new QLabel(QStringLiteral("0"), PanelTitreElevesSelection)),
      TitreListeElevesSelection(new QWidget(PanelTitreElevesSelection)),
      LabelElevesSelection(new QLabel(TitreListeElevesSelection)),
      ImageOeil(new QLabel(TitreListeElevesSelection)),
      PanelListeElevesSelection(new QWidget(PanelElevesSelection)),
      ListeElevesSelection(new controls::TOrzSortedStringList(PanelListeElevesSelection)) {
  setObjectName(QStringLiteral("FicheListeElevesSelection"));
  PanelElevesSelection->setObjectName(QStringLiteral("PanelElevesSelection"));
  ListeElevesSelection->setObjectName(QStringLiteral("ListeElevesSelection"));
  TitreSelectionListeElevesSelection->setAlignment(Qt::AlignCenter);
  TitreSelectionListeElevesSelection->setFrameShape(QFrame::Panel);
  TitreSelectionListeElevesSelection->setFrameShadow(QFrame::Sunken);
  TitreListeElevesSelection->setAutoFillBackground(true);
  // The title takes the colour of the page that shows the panel, as the list above it does.
  QPalette couleur = TitreListeElevesSelection->palette();
  couleur.setColor(QPalette::Window, platform::VersQColor(shell::CouleurTitreOngletCourant()));
  TitreListeElevesSelection->setPalette(couleur);
  QFont gras = LabelElevesSelection->font();
  gras.setBold(true);
  LabelElevesSelection->setFont(gras);
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  // The panel is watched for its size and the list's viewport for clicks; eventFilter tells them
  // apart by object.
  PanelElevesSelection->installEventFilter(this);
  ListeElevesSelection->Liste->viewport()->installEventFilter(this);
  controls::TOrzSortedStringList* l = ListeElevesSelection;
  l->SetNombreTris(2);
  l->SetLibelleTri(1, TraduireCle("SupConstTri1"));
  l->SetLibelleTri(2, TraduireCle("SupConstTri2"));
  l->SetDefaultRowHeight(18);
  l->SetScrollBars(controls::ssBoth);
  l->SetFixedCols(0);
  l->SetFixedRows(1);
  l->SetOrzOptions(controls::AvecMultiSelec | controls::AvecModification);
  l->SurSelection = [this](controls::TOrzSortedStringList*) { ApresSelectionEleves(); };
  // The student list's edits: the user's own view of a student always, the rest with the right to
  // modify students outside consultation; an edit made here fills the panel again.
  l->SurRequeteModification = [this](controls::TOrzSortedStringList*, controls::TListCoord c) {
    // c.X counts displayed columns from 0 and NomColonneAffichee from 1. The test is on the name
    // because the catalogue can change the order of the columns.
    if (ListeElevesSelection->NomColonneAffichee(c.X + 1) == "ColEleveVisible") return true;
    return !ConsultationListeEleves() && reseau::DroitModifierEleves();
  };
  // Goes through the free function rather than `this`, so an edit that ends after the panel is
  // closed refills nothing.
  l->SurTerminerEdition = [](controls::TOrzCustomList*) { RemplirPanneauEleves(true); };
  l->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { TrierSelonCurseurs(); };
  l->SurParseur = [this](controls::TOrzSortedStringList* liste, const std::string& texte) {
    // The typed surname among the listed students, when he is one of the panel's.
    if (TableEleves == nullptr) return -1;
    // The search moves the student table, so the record found is read before the position is put
    // back. The answer is -1 when that student has no row here.
    XiSauverPosition(TableEleves);
    ChercherEleveParNom(texte);
    const int32_t ligne = Lignes.LigneDeEleve(XiNumeroCourant(TableEleves));
    XiRestaurerPosition(TableEleves);
    return ligne > 0 ? ligne + liste->FixedRows() - 1 : -1;
  };
  // Gives the name of the first selected student. The selected rank becomes a grid row for
  // Positionner, which converts it back: rank 2 under one fixed row is row 2, then rank 2 again.
  l->SurAccederInfoFantome = [this](controls::TOrzSortedStringList* liste, int, int) {
    std::string texte;
    if (liste->NombreSelectionnes() == 0 || TableEleves == nullptr) return texte;
    XiSauverPosition(TableEleves);
    if (Positionner(liste->LigneSelectionnee(1) + liste->FixedRows() - 1)) texte = NomEleveCourant();
    XiRestaurerPosition(TableEleves);
    return texte;
  };
  DefinirColonnes();
}

// On success the student table is left on the row's record, so the caller saves and restores the
// position around the call. False means no student on that row, no table, or a record that cannot
// be reached.
bool TFicheListeElevesSelection::Positionner(int row) const {
  const uint32_t eleve = Lignes.EleveDeLigne(row - ListeElevesSelection->FixedRows() + 1);
  return eleve != 0 && TableEleves != nullptr && XiAllerA(TableEleves, eleve);
}

// Rebuilds the columns from nothing, then applies the catalogue. The order counts: the catalogue's
// settings need existing columns, and the fixed widths come last so that they replace the
// catalogue's for columns 3, 4, 6 and 7.
void TFicheListeElevesSelection::DefinirColonnes() {
  controls::TOrzSortedStringList* l = ListeElevesSelection;
  l->SupprimerColonnes();
  for (const ColonneSelectionEleves& c : kColonnesSelectionEleves) {
    const int32_t numero = c.Numero;
    const auto titre = [numero](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                                controls::TListOrzDrawState) {
      if (row != 0) return;
      platform::Canevas cv(*liste->Canvas());
      cv.Font.Gras = true;
      cv.Font.Couleur = platform::clBlack;
      std::string texte;
      if (TableCatalogueColonnes != nullptr) {
        colonnes::SauverPositionColonnes();
        if (colonnes::ChercherColonne(colonnes::GenreListeEleves, kColonnesEleves[numero])) {
          texte = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
          // The long title is kept if it fits in the cell less 8 pixels, so up to 82 in a cell of
          // 90; otherwise the short one is used. The choice is made at each painting and thus
          // follows a resized column.
          if (QFontMetrics(cv.Font.VersQFont()).horizontalAdvance(platform::VersQString(texte)) > r.Largeur() - 8)
            texte = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
        }
        colonnes::RestaurerPositionColonnes();
      }
      controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    // The student list's cells and edits.
    const auto cellule = [this, numero](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                                        controls::TListOrzDrawState etat) {
      DessinerCelluleEleve(liste, numero, Lignes.EleveDeLigne(row - ListeElevesSelection->FixedRows() + 1), r,
                           (etat & controls::gdSelected) != 0);
    };
    // Left empty, it gives the column no edit. In consultation only column 11 gets one.
    controls::TActivationColonne activation;
    if (!ConsultationListeEleves() || numero == 11)
      activation = [this, numero](controls::TOrzStringList*, int col, int row, controls::TypeToucheDeValidation&,
                                  bool& continuer) {
        continuer = false;
        const uint32_t eleve = Lignes.EleveDeLigne(row - ListeElevesSelection->FixedRows() + 1);
        if (eleve == 0) return;
        // The edit ends by refilling the panel with its selection kept, since a changed value can
        // alter the sort order.
        EditerCelluleEleve(ListeElevesSelection, numero, eleve, col, row, continuer,
                           [](bool) { RemplirPanneauEleves(true); });
      };
    l->AjouterColonne(kColonnesEleves[numero], c.Largeur, titre, nullptr, cellule, activation,
                      c.Info != nullptr ? TraduireCle(c.Info) : std::string());
  }
  // The catalogue's widths, order and shown columns of the students' lists; the short-valued
  // columns at their widths for the screen.
  AppliquerCatalogueColonnesEleves(*l, false);
  FixerLargeursColonnesEleves(*l, {3, 4, 6, 7});
}

// Runs when the user changes the sort cursors. A column name without a known number leaves the
// stored criterion as it was, and the sort then uses what is stored.
void TFicheListeElevesSelection::TrierSelonCurseurs() {
  if (remplissage_) return;
  const std::string c1 = ListeElevesSelection->ColonneTriee(1), c2 = ListeElevesSelection->ColonneTriee(2);
  if (NumeroColonneEleve(c1) > 0) FixerCritereTriEcran(GenreTri::Eleves, static_cast<uint8_t>(NumeroColonneEleve(c1)), 0);
  if (NumeroColonneEleve(c2) > 0) FixerCritereTriEcran(GenreTri::Eleves, static_cast<uint8_t>(NumeroColonneEleve(c2)), 1);
  // Rows are about to move, so the selection is remembered by student.
  const std::vector<uint32_t> garde = ElevesSelectionnes();
  Lignes.Trier(CritereTriEcran(GenreTri::Eleves, 0), CritereTriEcran(GenreTri::Eleves, 1),
               [this](int32_t c) { return ListeElevesSelection->ColonneVisible(kColonnesEleves[c]); });
  // The cursors are set from the criteria Lignes answers after sorting, which take the visible
  // columns into account. The flag makes this method and ApresSelectionEleves ignore events raised
  // by these calls.
  remplissage_ = true;
  ListeElevesSelection->SetColonneTriee(1, kColonnesEleves[Lignes.Critere1()]);
  ListeElevesSelection->SetColonneTriee(2, kColonnesEleves[Lignes.Critere2()]);
  SelectionnerEleves(garde);
  remplissage_ = false;
  ListeElevesSelection->update();
  ListeElevesSelection->Liste->viewport()->update();
}

// Selection positions start at 1; rows without a student are skipped.
std::vector<uint32_t> TFicheListeElevesSelection::ElevesSelectionnes() const {
  std::vector<uint32_t> eleves;
  for (int n = 1; n <= ListeElevesSelection->NombreSelectionnes(); ++n)
    if (const uint32_t e = Lignes.EleveDeLigne(ListeElevesSelection->LigneSelectionnee(n)); e != 0) eleves.push_back(e);
  return eleves;
}

// Replaces the selection. Students absent from the panel are passed over, so fewer rows than
// students may end up selected.
void TFicheListeElevesSelection::SelectionnerEleves(const std::vector<uint32_t>& eleves) {
  ListeElevesSelection->ViderSelection();
  for (uint32_t e : eleves)
    if (const int32_t ligne = Lignes.LigneDeEleve(e); ligne > 0) ListeElevesSelection->SelectionnerLigne(ligne);
}

// The flag is up throughout, so clearing and restoring the selection does not rewrite the
// students' memorised elements or refresh the display. The title is therefore updated explicitly
// at the end.
void TFicheListeElevesSelection::Remplir(bool garderSelection) {
  remplissage_ = true;
  // Must be read before RemplirAvec: afterwards the selected row numbers would point at other
  // students.
  const std::vector<uint32_t> garde = garderSelection ? ElevesSelectionnes() : std::vector<uint32_t>{};
  Lignes.RemplirAvec(ElevesDuPanneau());
  Lignes.Trier(CritereTriEcran(GenreTri::Eleves, 0), CritereTriEcran(GenreTri::Eleves, 1),
               [this](int32_t c) { return ListeElevesSelection->ColonneVisible(kColonnesEleves[c]); });
  ListeElevesSelection->SetColonneTriee(1, kColonnesEleves[Lignes.Critere1()]);
  ListeElevesSelection->SetColonneTriee(2, kColonnesEleves[Lignes.Critere2()]);
  ListeElevesSelection->ActualiserLignes(Lignes.Nombre(), 2, 0);
  SelectionnerEleves(garde);
  remplissage_ = false;
  AfficherTitreEleves();
  ListeElevesSelection->Liste->viewport()->update();
}

// Writes the listed count over the total, such as "12 / 340", with the caption in front only if
// the whole fits. A title 200 wide leaves 170 for the text, the other 30 being kept for the margin
// and the eye. It measures widths, so it runs after the geometry is set.
void TFicheListeElevesSelection::AfficherTitreEleves() {
  const std::string comptes = std::to_string(Lignes.Nombre()) + " / " + std::to_string(CompterEleves(1));
  const std::string complet = TraduireCle("EcrLstSelectionElevesElevesMaj") + " : " + comptes;
  const QFontMetrics mesure(LabelElevesSelection->font());
  const int place = TitreListeElevesSelection->width() - 30;
  LabelElevesSelection->setText(
      platform::VersQString(mesure.horizontalAdvance(platform::VersQString(complet)) <= place ? complet : comptes));
  LabelElevesSelection->adjustSize();
  LabelElevesSelection->move(4, std::max((TitreListeElevesSelection->height() - LabelElevesSelection->height()) / 2, 0));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  ImageOeil->move(LabelElevesSelection->x() + LabelElevesSelection->width() + 5, LabelElevesSelection->y());
  TitreSelectionListeElevesSelection->setText(QString::number(ListeElevesSelection->NombreSelectionnes()));
}

// Ignored while the code itself changes the rows.
void TFicheListeElevesSelection::ApresSelectionEleves() {
  if (remplissage_) return;
  // The chosen students become the students' selection; the first one the current student.
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEleves];
  const std::vector<uint32_t> eleves = ElevesSelectionnes();
  EnsembleVider(e.ElementsMemorises);
  for (uint32_t eleve : eleves) EnsembleAjouter(eleve, e.ElementsMemorises);
  // 0 stands for no current student when the selection is empty.
  e.ElementCourant = eleves.empty() ? 0 : eleves.front();
  AfficherTitreEleves();
  // Comes last, so that the refresh finds the selection and the current student already up to
  // date.
  shell::RafraichirAffichageCourant(false, false, false, true);
}

// The title band is 20 high, with the count in the first 40 pixels and the title from 42. For a
// height of 200 the list's panel gets 177 and the list 175. The lower bounds of 10 keep the sizes
// positive in a tiny host.
void TFicheListeElevesSelection::Disposer() {
  const int w = PanelElevesSelection->width(), h = PanelElevesSelection->height();
  PanelTitreElevesSelection->setGeometry(0, 0, w, 20);
  TitreSelectionListeElevesSelection->setGeometry(0, 0, 40, 20);
  TitreListeElevesSelection->setGeometry(42, 0, std::max(w - 42, 10), 20);
  PanelListeElevesSelection->setGeometry(0, 23, w, std::max(h - 23, 10));
  ListeElevesSelection->setGeometry(0, 0, w, std::max(h - 25, 10));
  AfficherTitreEleves();
}

bool TFicheListeElevesSelection::OuvrirMenuFamilles(QPoint point) {
  // The panel's family menu offers no new family.
  return OuvrirMenuFamillesEleves(ListeElevesSelection, point, false);
}

// Watches three objects: the list's viewport, the panel, and the host on which OuvrirPanneauEleves
// installs it. No event is consumed here, so the list still handles the click that opens the
// family menu.
bool TFicheListeElevesSelection::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeElevesSelection->Liste->viewport()) {
    if (e->type() == QEvent::MouseButtonRelease) {
      const auto* souris = static_cast<QMouseEvent*>(e);
      if (souris->button() == Qt::LeftButton) OuvrirMenuFamilles(souris->position().toPoint());
    }
    return QWidget::eventFilter(objet, e);
  }
  if (e->type() == QEvent::Resize) {
    // The panel fills the list's place for it, which the list lays out.
    if (objet != PanelElevesSelection && objet == PanelElevesSelection->parentWidget())
      PanelElevesSelection->setGeometry(static_cast<QWidget*>(objet)->rect());
    else if (objet == PanelElevesSelection)
      Disposer();
  }
  return QWidget::eventFilter(objet, e);
}

// Does nothing if the panel is already open. Without a host the panel stays a child of the window
// object.
void OuvrirPanneauEleves(QWidget* hote) {
  if (PanneauElevesOuvert) return;
  // A window closed earlier may still be waiting to be freed. Its freeing is called off and it is
  // deleted here, before the pointer is given to the new one; otherwise the old one would be lost.
  if (AnnulerLiberationDifferee(FicheListeElevesSelection)) {
    delete FicheListeElevesSelection;
    FicheListeElevesSelection = nullptr;
  }
  PanneauElevesOuvert = true;
  FicheListeElevesSelection = new TFicheListeElevesSelection();
  TFicheListeElevesSelection* f = FicheListeElevesSelection;
  f->PanelElevesSelection->hide();
  if (hote != nullptr) {
    // Qt hides a widget when its parent changes, hence the show() once the rows are filled. The
    // filter on the host lets the panel follow its size.
    f->PanelElevesSelection->setParent(hote);
    f->PanelElevesSelection->setGeometry(hote->rect());
    hote->installEventFilter(f);
  }
  // The students kind works with this list while it shows.
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur;
  // Reset first so that nothing set by a previous list of this kind remains. The routines below go
  // through the global pointer and test it, instead of capturing this window.
  d = shell::TypeDescripteurListe{};
  d.Liste = f->ListeElevesSelection;
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    EnsembleVider(ensemble);
    if (FicheListeElevesSelection != nullptr)
      for (uint32_t e : FicheListeElevesSelection->ElevesSelectionnes()) EnsembleAjouter(e, ensemble);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (FicheListeElevesSelection != nullptr)
      FicheListeElevesSelection->SelectionnerEleves(std::vector<uint32_t>(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre));
  };
  d.Rafraichir = [](bool garder) { RemplirPanneauEleves(garder); };
  // There is no earlier selection to keep in a new panel; the students' memorised one is applied
  // just after, once the rows exist.
  f->Remplir(false);
  const EnsembleCardinaux& choisis = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  // The set is copied into a vector before any row is selected: ApresSelectionEleves empties that
  // same set when a selection event reaches it.
  f->SelectionnerEleves(std::vector<uint32_t>(choisis.Valeurs, choisis.Valeurs + choisis.Nombre));
  f->PanelElevesSelection->show();
  f->Disposer();
}

// False means the panel is closed, and `eleves` is left untouched. True with an empty vector means
// it is open with nothing selected.
bool ElevesSelectionnesPanneauEleves(std::vector<uint32_t>& eleves) {
  if (!PanneauElevesOuvert || FicheListeElevesSelection == nullptr) return false;
  eleves = FicheListeElevesSelection->ElevesSelectionnes();
  return true;
}

// The flag falls first, so refills requested while closing do nothing, and the descriptor is
// cleared so that the students' kind no longer refers to this list.
void FermerPanneauEleves() {
  if (!PanneauElevesOuvert) return;
  PanneauElevesOuvert = false;
  shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur = shell::TypeDescripteurListe{};
  TFicheListeElevesSelection* f = FicheListeElevesSelection;
  if (f == nullptr) return;
  // A panel opened without a host has the window object itself as parent, and then there is no
  // filter to remove.
  if (QWidget* hote = f->PanelElevesSelection->parentWidget(); hote != nullptr && hote != f) hote->removeEventFilter(f);
  f->PanelElevesSelection->hide();
  // Taken back from the host, so that it is freed with its window and not with the host, which
  // would leave the window's pointers dangling.
  f->PanelElevesSelection->setParent(f);
  f->Lignes.RemplirAvec({});
  // The window is not deleted at once; the next opening takes it back if it is still waiting.
  DifererLiberation(FicheListeElevesSelection);
}

// Can be called at any time: without an open panel or a student table it does nothing.
void RemplirPanneauEleves(bool garderSelection) {
  if (PanneauElevesOuvert && FicheListeElevesSelection != nullptr && TableEleves != nullptr)
    FicheListeElevesSelection->Remplir(garderSelection);
}

}  // namespace velcor::ecrans
