/*
 * Runs the one selection dialog of the program, in which the user picks rows from the candidates
 * held by TableSelection(). A caller creates the dialog, calls Preparer to compute the filters and
 * fill the table, may define the columns, then calls Afficher, which blocks until the dialog
 * closes and returns the modal result. Filter and sort choices are kept per kind in
 * ConfigurationsSelection, and changing one fills the table again with the arguments of the last
 * Preparer. Candidates are numbered from 1 while the grid counts its rows from 0 with the fixed
 * rows included, so the handlers convert between the two.
 */
#include "controls/EcrSelec.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "controls/FicheModale.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using platform::VersQString;

ServicesFicheSelectionType ServicesFicheSelection;

namespace {

// Height in pixels of a list row, of a filter line, and of the sort and "new" strips. The size
// calculation counts a list row as one pixel more, 18.
constexpr int kHauteurLigneES = 17;
// The only owner of the dialog. It is null before CreerFicheSelection and after
// LibererFicheSelection, so users of FicheSelection() must test the pointer.
std::unique_ptr<TFicheSelection> ficheSelectionUnique;

QString TexteES(const char* cle) { return VersQString(TraduireCle(cle)); }

// The caption of the extracted box and of the "only" label of a kind.
const char* CleExtraitES(TypeGenreSelection g) {
  // Kinds 1, 6 and 7 take the feminine caption.
  return g == 1 || g == 6 || g == 7 ? "EcrSelecUniquementExtraites" : "EcrSelecUniquementExtraits";
}

// A null result means the kind has no heading of its own; Preparer then empties the label.
const char* CleUniquementES(TypeGenreSelection g) {
  switch (g) {
    case 1: return "EcrSelecUniquementMatieres";
    case 2: return "EcrSelecUniquementProfesseurs";
    case 7: return "EcrSelecUniquementSalles";
    case 11: return "EcrSelecUniquementTypes";
    default: return nullptr;
  }
}

// Kind 1 is looked up among the subjects, the other kinds among the resources. A partition row, a
// table that is not open or a record that is not found gives an empty name, so the painter can
// call this for any row.
std::string NomElementES(const TypeElementSelection& e, TypeGenreSelection genre) {
  if (genre == 1) {
    if (TableMatieres == nullptr) return {};
    const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, e.Element));
    // Libelle is a length-prefixed text: its first byte holds the length and the characters
    // follow. The length must be passed on, as nothing here relies on a closing zero.
    return m == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(m->Libelle + 1), m->Libelle[0]);
  }
  if (e.LignePartition || TableRessources == nullptr) return {};
  // Reading a name moves the current position of the shared resource table. This function runs
  // while cells are painted, so the position is saved and put back, or a repaint would move the
  // record other code is working on.
  SauverPositionRessources();
  const std::string nom = XiAllerA(TableRessources, e.Element) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessources();
  return nom;
}

}  // namespace

TFicheSelection* FicheSelection() { return ficheSelectionUnique.get(); }

// A second call keeps the existing dialog and its state.
void CreerFicheSelection() {
  if (!ficheSelectionUnique) ficheSelectionUnique = std::make_unique<TFicheSelection>();
}

// Destroys the dialog with its child widgets; a pointer obtained earlier from FicheSelection()
// must not be used afterwards.
void LibererFicheSelection() { ficheSelectionUnique.reset(); }

int32_t NombreElementsSelection() { return TableSelection().NombreVisibles(); }

// `ligne` counts from 1 among the visible candidates. With family rubrics, Element holds the
// sub-family and 0 stands for the rows without one; otherwise the letter is found by dividing the
// sort key by kFacteurRubrique.
std::string LibelleRubrique(int32_t ligne) {
  const TypeElementSelection* e = TableSelection().Ligne(ligne);
  if (e == nullptr) return {};
  if (TableSelection().RubriquesFamille())
    return e->Element != 0 ? NomSousFamille(e->Element) : TraduireCle("SupConstSans_rubrique2");
  return LibelleRubriqueLettre(e->CleTri / kFacteurRubrique);
}

void MasquerFicheSelection() {
  TFicheSelection* f = FicheSelection();
  if (f != nullptr && f->isVisible()) {
    // A result already chosen is kept; without one, hiding counts as a cancel. done() then ends
    // the modal loop that Afficher is waiting in.
    if (f->ModalResult == mrNone) f->ModalResult = mrCancel;
    f->done(f->ModalResult);
    f->hide();
  }
}

// The child widgets belong to their Qt parents, which delete them. PanelCheckBox, PanelTri and
// PanelBoutons are parents of other members, so the class must declare them before those members:
// C++ initialises members in the order of declaration, not in the order of this list.
TFicheSelection::TFicheSelection(QWidget* parent)
    : QDialog(parent),
      PanelCheckBox(new QWidget(this)),
      CheckBoxExtrait(new QCheckBox(PanelCheckBox)),
      BtnTotalementLibre(new QRadioButton(PanelCheckBox)),
      BtnPartiellementLibre(new QRadioButton(PanelCheckBox)),
      LabelUniquement(new QLabel(PanelCheckBox)),
      CheckBoxCursus(new QCheckBox(TexteES("EcrSelecUniquementCursusConcernes"), PanelCheckBox)),
      CheckBoxCapacite(new QCheckBox(TexteES("EcrSelecUniquementAvecCapacitesAdequates"), PanelCheckBox)),
      CheckBoxSiteCompatible(new QCheckBox(TexteES("EcrSelecUniquementAvecSiteCompatible"), PanelCheckBox)),
      CheckBoxIntervenant(new QCheckBox(TexteES("EcrSelecUniquementLesIntervenants"), PanelCheckBox)),
      CheckBoxNonIntervenant(new QCheckBox(TexteES("EcrSelecUniquementLesNonIntervenants"), PanelCheckBox)),
      CheckBoxProfDeLaMatiere(
          new QCheckBox(TexteES("EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere"), PanelCheckBox)),
      CheckBoxTypeAdequat(new QCheckBox(TexteES("EcrSelecCompatiblesAvecCursus"), PanelCheckBox)),
      PanelSeparateur(new QWidget(PanelCheckBox)),
      PanelSeparateur2(new QWidget(PanelCheckBox)),
      PanelTri(new QWidget(this)),
      ImageMenu(new QLabel(PanelTri)),
      LabelMenu(new QLabel(PanelTri)),
      PanelNouveau(new QLabel(TexteES("SupConstNouveau1"), this)),
      ListeSelection(new TOrzStringList(this)),
      PanelBoutons(new QWidget(this)),
      BoutonAnnuler(new QPushButton(TexteES("SupConstAnnuler"), PanelBoutons)),
      BoutonValider(new QPushButton(TexteES("SupConstValider"), PanelBoutons)),
      PopUpTri(new QMenu(this)),
      PopupOccupation(new QMenu(this)) {
  // The window keeps its title bar but has no system menu or close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setObjectName(QStringLiteral("FicheSelection"));
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  for (QWidget* s : {PanelSeparateur, PanelSeparateur2}) {
    s->setGeometry(30, 0, 110, 2);
    s->hide();
    // A plain child widget does not paint its palette's background unless this is set, and the
    // grey line would not show.
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, Qt::gray);
    s->setPalette(p);
  }
  // The sort picture: a small menu arrow.
  QPixmap image(16, 12);
  // A new pixmap has undefined content, so it is cleared before the arrow is drawn.
  image.fill(Qt::transparent);
  {
    // The block ends the painter before the picture is handed to the label; a pixmap should not be
    // copied while a painter is active on it.
    QPainter p(&image);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const QPoint fleche[3] = {QPoint(3, 3), QPoint(13, 3), QPoint(8, 9)};
    p.drawPolygon(fleche, 3);
  }
  ImageMenu->setPixmap(image);
  LabelMenu->setText(TexteES("EcrSelecTriParNom"));
  ListeSelection->SetOrzOptions(AvecModification);
  ListeSelection->SetDefaultRowHeight(kHauteurLigneES);
  ListeSelection->SetScrollBars(ssVertical);
  ListeSelection->SetFixedCols(0);
  QObject::connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  QObject::connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
  // The boxes are connected through clicked, not toggled: setChecked does not emit clicked, so
  // showEvent and FiltreClique can set the boxes without starting another fill.
  for (QCheckBox* b : {CheckBoxExtrait, CheckBoxCursus, CheckBoxCapacite, CheckBoxSiteCompatible, CheckBoxIntervenant,
                       CheckBoxNonIntervenant, CheckBoxProfDeLaMatiere, CheckBoxTypeAdequat})
    QObject::connect(b, &QCheckBox::clicked, this, [this, b] { FiltreClique(b); });
  for (QRadioButton* b : {BtnTotalementLibre, BtnPartiellementLibre})
    QObject::connect(b, &QRadioButton::clicked, this, [this, b] { FiltreClique(b); });
  ListeSelection->OnClick = [this](TOrzCustomList*) { ListeClic(); };
  ListeSelection->SurSelection = [this](TOrzCustomList*) {
    // With 2 fixed rows, the grid row Y = 2 is candidate 1. A current cell among the fixed rows
    // gives 0 or less, which is no candidate.
    const int32_t n = ListeSelection->Current().Y - ListeSelection->FixedRows() + 1;
    const TypeElementSelection* e = TableSelection().Ligne(n);
    // The caller's own rows (kind 0) are not in the candidate table: any of them may be chosen.
    BoutonValider->setEnabled(reseau::ModeAccesCourant != reseau::ModeConsultation && !ConsultationSeule &&
                              (Genre == 0 || (e != nullptr && !e->Entete && LignesChoisiesSelectionnables())));
    if (SurChangementSelection) SurChangementSelection();
  };
  // A double click runs the cell's own editor where its column has one (a room's units), else
  // validates the choice.
  ListeSelection->SurRequeteModification = [this](TOrzCustomList*, TListCoord c) {
    // True opens the cell's editor. It takes a modifiable access mode, a dialog not opened for
    // reading only, and an editable column.
    if (reseau::ModeAccesCourant != reseau::ModeConsultation && !ConsultationSeule &&
        ListeSelection->ColonneGrilleEditable(c.X))
      return true;
    // The button's state already tells whether the choice is acceptable, so a double click cannot
    // validate what the button would refuse.
    if (BoutonValider->isEnabled()) BoutonValiderClick();
    return false;
  };
  ListeSelection->SurParseur = [this](TOrzCustomList*, const std::string& texte) {
    // Recherche is read at each search, not when the handler is installed, so Preparer and
    // Afficher can replace it. Without a search function the answer is -1.
    return Recherche ? Recherche(texte) : -1;
  };
  // Labels and plain widgets have no click signal; eventFilter turns mouse presses on them into
  // actions. The list is watched for its keys.
  ListeSelection->installEventFilter(this);
  PanelTri->installEventFilter(this);
  PanelNouveau->installEventFilter(this);
  ImageMenu->installEventFilter(this);
  LabelMenu->installEventFilter(this);
  // CalculTailleFenetre reads the height of 33 back from the panel, so it has to be set before the
  // first layout.
  PanelBoutons->resize(100, 33);
}

TFicheSelection::~TFicheSelection() = default;

// Sets the dialog up for one kind of choice and fills the candidate table; it comes before
// Afficher. The arguments are kept in preparation_ so that a change of sort or filter can repeat
// the same call. An unknown kind is treated as kind 0, the caller's own rows.
void TFicheSelection::Preparer(TypeGenreSelection genre, bool inclureAucun, bool nouveauAffiche,
                               bool modeDisponibilite, int32_t lignesFixes, bool contexteCours) {
  if (genre >= kNombreGenresSelection) genre = 0;
  preparation_ = {genre, inclureAucun, nouveauAffiche, modeDisponibilite, lignesFixes, contexteCours};
  // The callback of the previous caller must not run for this one, so a caller installs its own
  // after Preparer.
  SurChangementSelection = nullptr;
  // The caller may give the cancel button another caption before showing.
  BoutonAnnuler->setText(TexteES("SupConstAnnuler"));
  Genre = genre;
  InclureAucun = inclureAucun;
  NouveauAffiche = nouveauAffiche;
  ModeDisponibilite = modeDisponibilite;
  NombreLignesFixes = lignesFixes;
  ContexteCours = contexteCours;
  // Only the states the user changed persist: the flags recomputed here go back afterwards.
  TypeConfigurationSelection& config = ConfigurationsSelection[genre];
  // `config` refers to the shared entry of the kind, and the flags written below stay in it until
  // this copy is put back. A return added in between would leave the computed flags in the stored
  // settings.
  const TypeConfigurationSelection sauvee = config;
  const int8_t origine = contexteCours ? ServicesSelectionCours.Origine() : kSansCours;
  // The free buttons mean something only for a course at a place of the course sheet.
  bool libres = false;
  if (modeDisponibilite && contexteCours && origine == kOrigineFicheCours) libres = config.AvecLibres != 0;
  config.AvecLibres = libres ? 1 : 0;
  if (!libres) config.TotalementLibre = 0;
  const bool cursus = contexteCours && origine != kSansCours && ServicesSelectionCours.ConditionCursus();
  // These flags decide which filter boxes appear. They are set for every kind, not only the one
  // concerned, so none survives from an earlier call: kind 7 with a course gets the capacity box
  // and, when sites are in use, the site box, while its cursus and teacher flags go to 0.
  config.AvecCursus = genre == 1 && cursus ? 1 : 0;
  config.AvecCapacite = genre == 7 && contexteCours && origine != kSansCours ? 1 : 0;
  // The undefined site also serves as the flag: DisposerFiltres shows the site box only when Site
  // differs from it.
  config.Site = TSites::SiteNonDefini();
  if (genre == 7 && contexteCours && origine != kSansCours && SitesDeLaBase().SitesActifs())
    config.Site = ServicesSelectionCours.SiteCours();
  config.AvecIntervenants = genre == 2 && cursus ? 1 : 0;
  // Offered for kind 2 only when the matter has exactly two nodes and fewer than two courses are
  // concerned.
  config.AvecProfDeLaMatiere = genre == 2 && contexteCours && origine != kSansCours &&
                                       ServicesSelectionCours.NombreNoeudsMatiere() == 2 &&
                                       ServicesSelectionCours.NombreCours() < 2
                                   ? 1
                                   : 0;
  config.AvecTypeAdequat = genre == 11 && !ServicesSelectionCours.TypologiesCompatibles().empty() ? 1 : 0;
  // Kinds 1 to 9 search the table by default, unless the rubrics are sub-families. Afficher
  // replaces this function if its caller supplies one.
  Recherche = nullptr;
  if (genre >= 1 && genre <= 9 && config.RubriqueFamille == 0)
    Recherche = [](const std::string& texte) { return TableSelection().Chercher(texte); };
  CheckBoxExtrait->setText(TexteES(CleExtraitES(genre)));
  const char* cleUniquement = CleUniquementES(genre);
  LabelUniquement->setText(cleUniquement != nullptr ? TexteES(cleUniquement) : QString());
  PatienterPendant(TraduireCle("EcrSelecSelectionEnCours"),
                   [&] { TableSelection().Remplir(preparation_, config); });
  // Copied after the filling and before `config` is restored: the later layouts need the flags
  // computed here, which the shared entry no longer holds.
  configAffichee_ = config;
  DisposerFiltres();
  // The grid gets enough rows before they are declared fixed, and FixedRows must be right before
  // Rafraichir, which adds it to the number of candidates.
  if (ListeSelection->RowCount() < lignesFixes) ListeSelection->SetRowCount(lignesFixes);
  ListeSelection->SetFixedRows(lignesFixes);
  // The old selection holds row numbers of the previous filling, which now stand for other
  // candidates.
  ListeSelection->ViderSelection();
  Rafraichir(NombreElementsSelection());
  BoutonValider->setEnabled(false);
  // Put back what was only computed for this filling.
  const TypeConfigurationSelection etats = config;
  config = sauvee;
  // TotalementLibre was forced to 0 above when the free buttons do not apply. In that case the
  // user's own state comes back; otherwise the state after the filling is kept.
  config.TotalementLibre = libres ? etats.TotalementLibre : sauvee.TotalementLibre;
}

// Fills again with the last arguments, reading the sort and filter states afresh. `p` is a copy
// because Preparer overwrites preparation_.
void TFicheSelection::PreparerMemesArguments() {
  const TPreparationSelection p = preparation_;
  Preparer(p.Genre, p.InclureAucun, p.NouveauAffiche, p.ModeDisponibilite, p.LignesFixes, p.ContexteCours);
}

// `lignes` leaves out the fixed rows: 10 candidates under 1 fixed row make a grid of 11 rows.
void TFicheSelection::Rafraichir(int32_t lignes) {
  ListeSelection->SetRowCount(lignes + ListeSelection->FixedRows());
  ListeSelection->viewport()->update();
}

void TFicheSelection::DisposerFiltres() {
  // The shown flags of this preparation, the states as the user left them.
  TypeConfigurationSelection c = configAffichee_;
  const TypeConfigurationSelection& etats = ConfigurationsSelection[Genre];
  c.ModeTri = etats.ModeTri;
  c.RubriqueFamille = etats.RubriqueFamille;
  const int largeur = std::max(ListeSelection->LargeurTotale(), 200);
  int y = 0;
  // Places a control at the current height and moves down only if it is shown; a hidden one gets
  // no height, so the next control takes its place. The calls below therefore fix the order on
  // screen.
  auto placer = [&](QWidget* w, bool montre, int gauche = 0, int hauteur = kHauteurLigneES) {
    w->setVisible(montre);
    w->setGeometry(gauche, y, largeur - gauche, montre ? hauteur : 0);
    if (montre) y += hauteur;
  };
  const bool extrait = c.AvecExtrait != 0;
  const bool libres = c.AvecLibres != 0;
  const bool site = c.Site != TSites::SiteNonDefini();
  const bool filtre = c.AvecCursus || c.AvecCapacite || site || c.AvecIntervenants || c.AvecProfDeLaMatiere ||
                      c.AvecTypeAdequat;
  placer(CheckBoxExtrait, extrait);
  // A separator stands only between two groups that are both shown.
  PanelSeparateur->setVisible(extrait && (libres || filtre));
  if (PanelSeparateur->isVisible()) {
    PanelSeparateur->setGeometry(30, y + 1, 110, 2);
    y += 4;
  }
  placer(BtnTotalementLibre, libres);
  placer(BtnPartiellementLibre, libres);
  PanelSeparateur2->setVisible(libres && filtre);
  if (PanelSeparateur2->isVisible()) {
    PanelSeparateur2->setGeometry(30, y + 1, 110, 2);
    y += 4;
  }
  placer(LabelUniquement, filtre);
  placer(CheckBoxCursus, c.AvecCursus != 0, 10);
  placer(CheckBoxCapacite, c.AvecCapacite != 0, 10);
  placer(CheckBoxSiteCompatible, site, 10);
  placer(CheckBoxIntervenant, c.AvecIntervenants != 0, 10);
  placer(CheckBoxNonIntervenant, c.AvecIntervenants != 0, 10);
  placer(CheckBoxProfDeLaMatiere, c.AvecProfDeLaMatiere != 0, 10);
  placer(CheckBoxTypeAdequat, c.AvecTypeAdequat != 0, 10);
  // With the extracted box alone the panel is 17 + 8 = 25 high; with the heading and one filter
  // box, 34 + 5 + 8 = 47. With nothing to show it is 0 and the panel is hidden.
  hauteurFiltres_ = y == 0 ? 0 : y + (filtre ? 5 : 0) + 8;
  PanelCheckBox->setVisible(hauteurFiltres_ > 0);
  PanelCheckBox->setGeometry(0, 0, largeur, hauteurFiltres_);
  PanelTri->setVisible(c.AvecTri != 0);
  PanelNouveau->setVisible(NouveauAffiche);
  ImageMenu->setGeometry(2, (kHauteurLigneES - 12) / 2, 16, 12);
  LabelMenu->setGeometry(22, 0, largeur - 22, kHauteurLigneES);
  LabelMenu->setText(VersQString(TexteTri()));
  // Comes last, because the window's size depends on the filter height and on the strips just
  // shown or hidden.
  CalculTailleFenetre(false);
}

// Sizes the window and lays out its parts from top to bottom: filters, sort strip, "new" strip,
// list, buttons. `placement` is true when Afficher opens the dialog, and the height is then chosen
// from the number of rows and the main window; otherwise the current height is kept if it is large
// enough.
void TFicheSelection::CalculTailleFenetre(bool placement) {
  // resize() below leads to resizeEvent, which calls this function again; the flag stops that
  // inner call.
  if (disposition_) return;
  disposition_ = true;
  const int titre = platform::MetriqueSysteme(platform::Metrique::HauteurTitre);
  const int cadre = platform::MetriqueSysteme(platform::Metrique::HauteurCadreDialogue);
  // isVisibleTo answers for the strip itself even while the dialog is still hidden, so its height
  // is counted before the first display.
  const int tri = PanelTri->isVisibleTo(this) ? kHauteurLigneES : 0;
  const int nouveau = NouveauAffiche ? kHauteurLigneES : 0;
  const int boutons = PanelBoutons->height();
  // Everything in the outer height except the list's rows. The minimum adds three rows, 3 × 18 =
  // 54 pixels.
  const int sansLignes = 2 * cadre + hauteurFiltres_ + tri + boutons + nouveau + titre + 8;
  HauteurMinimale = sansLignes + 3 * (kHauteurLigneES + 1);
  // height() leaves out the title bar and the frame, so both are added before the comparison with
  // outer heights and taken off again for resize().
  int hauteur = std::max(height() + titre + 2 * cadre, HauteurMinimale);
  if (placement) {
    const QRect principal = ServicesFicheSelection.RectanglePrincipal();
    // Uses the window's present y(), so Afficher moves the window to its vertical place before
    // asking for this height.
    hauteur = HauteurPlacementSelection(sansLignes, ListeSelection->RowCount(), kHauteurLigneES, y(), principal.top(),
                                        principal.height(), HauteurMinimale);
  }
  int largeur = 0;
  for (int c = 0; c < ListeSelection->ColCount(); ++c) largeur += ListeSelection->GetColWidths(c) + 1;
  if (configAffichee_.AvecLibres || configAffichee_.AvecCursus) largeur = std::max(largeur, 200);
  const int hauteurListe = hauteur - sansLignes;
  // When the rows do not all fit, the width grows by the scroll bar so that it does not cover the
  // columns: 20 rows need 360 pixels, more than a list of 300.
  if (ListeSelection->RowCount() * (kHauteurLigneES + 1) > hauteurListe)
    largeur += platform::MetriqueSysteme(platform::Metrique::LargeurDefilementV);
  const int cadreL = platform::MetriqueSysteme(platform::Metrique::LargeurCadreDialogue);
  largeur += 2 * cadreL + 4;
  // Outside the first placement a window wider than its content keeps its width, so a width set by
  // the user survives a new fill, unless ForcerLargeur is set.
  if (ForcerLargeur || width() < largeur - 2 * cadreL || placement) resize(largeur - 2 * cadreL, hauteur - titre - 2 * cadre);
  else resize(width(), hauteur - titre - 2 * cadre);
  // Read again after the resize: the parts are laid out in the size the window really has.
  const int w = width();
  int y = 0;
  PanelCheckBox->setGeometry(0, 0, w, hauteurFiltres_);
  y += hauteurFiltres_;
  if (tri > 0) {
    PanelTri->setGeometry(0, y, w, tri);
    y += tri;
  }
  if (nouveau > 0) {
    PanelNouveau->setGeometry(0, y, w, nouveau);
    y += nouveau;
  }
  // The list takes what the other parts leave, never less than 0 in a very low window.
  ListeSelection->setGeometry(0, y, w, std::max(0, height() - y - boutons));
  PanelBoutons->setGeometry(0, height() - boutons, w, boutons);
  BoutonAnnuler->setGeometry(0, 4, w / 2, 25);
  // The second button takes the remainder, so an odd width leaves no gap: 201 gives 100 and 101.
  BoutonValider->setGeometry(w / 2, 4, w - w / 2, 25);
  disposition_ = false;
}

void TFicheSelection::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  CalculTailleFenetre(false);
}

std::string TFicheSelection::TexteTri() const {
  const TypeConfigurationSelection& c = ConfigurationsSelection[Genre];
  // A family rank takes precedence over ModeTri, as it does in the menu's check marks.
  if (c.RubriqueFamille > 0)
    return TraduireCle("EcrSelecTriPar") + " " +
           NomFamilleDeRang(c.RubriqueFamille, static_cast<TypeGenreElementFamille>(GenreFamilleDeSelection(Genre)));
  switch (c.ModeTri) {
    // One sort value serves two kinds: the code for kind 1, the capacity for the others.
    case kTriCodeOuCapacite: return TraduireCle(Genre == 1 ? "EcrSelecTriParCode" : "EcrSelecTriParCapacite");
    case kTriOccupation: return TraduireCle("EcrSelecTriParTauxDOccupation");
    case kTriSite: return TraduireCle("EcrSelecTriParSite");
    default: return TraduireCle("EcrSelecTriParNom");
  }
}

// Builds the sort menu again at each opening, since its entries depend on the kind, the sites and
// the families. The entries carry a tag for ChoisirTri: 0 for the name, a negative number for
// another sort mode, and 1 or more for the rank of a family.
void TFicheSelection::MenuTri() {
  // clear() deletes the actions the menu owns, and their connections go with them, so entries do
  // not pile up.
  PopUpTri->clear();
  const TypeConfigurationSelection& c = ConfigurationsSelection[Genre];
  auto entree = [&](const char* cle, int32_t tag, bool coche) {
    QAction* a = PopUpTri->addAction(VersQString(" " + TraduireCle(cle)));
    a->setCheckable(true);
    a->setChecked(coche);
    // The tag is captured by value: popup() returns at once, and the action fires after this
    // function and its locals are gone.
    QObject::connect(a, &QAction::triggered, this, [this, tag] { ChoisirTri(tag); });
  };
  entree("EcrSelecNom", 0, c.ModeTri == kTriNom && c.RubriqueFamille == 0);
  if (Genre == 1) entree("EcrSelecCode", -1, c.ModeTri == kTriCodeOuCapacite);
  if (Genre == 7) {
    entree("EcrSelecCapacit\xE9", -1, c.ModeTri == kTriCodeOuCapacite);
    entree("EcrSelecTauxOccupation", -2, c.ModeTri == kTriOccupation);
    if (SitesDeLaBase().SitesActifs()) entree("EcrSelecSite", -3, c.ModeTri == kTriSite);
  }
  // Then the families of the kind: their sub-families become the rubrics.
  if (Genre >= 1 && Genre <= 7) {
    const auto genreFamille = static_cast<TypeGenreElementFamille>(GenreFamilleDeSelection(Genre));
    const int32_t familles = NombreFamillesDuGenre(genreFamille);
    for (int32_t n = 1; n <= familles; ++n) {
      QAction* a = PopUpTri->addAction(VersQString(" - " + NomFamilleDeRang(n, genreFamille)));
      a->setCheckable(true);
      a->setChecked(c.RubriqueFamille == n);
      QObject::connect(a, &QAction::triggered, this, [this, n] { ChoisirTri(n); });
    }
  }
  PopUpTri->popup(PanelTri->mapToGlobal(QPoint(0, PanelTri->height())));
}

// Translates a menu tag into the stored sort. Tag 3 gives RubriqueFamille 3 sorted by name; tag -2
// gives ModeTri 2 without a family. The negative tags in MenuTri must therefore stay the opposites
// of the kTri constants.
void TFicheSelection::ChoisirTri(int32_t tag) {
  TypeConfigurationSelection& c = ConfigurationsSelection[Genre];
  const TypeConfigurationSelection avant = c;
  if (tag >= 1) {
    c.RubriqueFamille = tag;
    c.ModeTri = kTriNom;
  } else {
    c.RubriqueFamille = 0;
    c.ModeTri = tag == 0 ? kTriNom : -tag;
  }
  // Choosing the sort already in force does not fill the table again. Otherwise the open rubrics
  // are saved first, while the table still holds the old rows.
  if (c.ModeTri != avant.ModeTri || c.RubriqueFamille != avant.RubriqueFamille) {
    TableSelection().SauverRubriquesOuvertes();
    PreparerMemesArguments();
    CalculTailleFenetre(false);
  }
  LabelMenu->setText(VersQString(TexteTri()));
}

// Stores the state of the clicked box in the settings of the kind, then fills the table again with
// the same arguments. The settings are written before the fill because Preparer reads them from
// there.
void TFicheSelection::FiltreClique(QWidget* controle) {
  TypeConfigurationSelection& c = ConfigurationsSelection[Genre];
  auto coche = [](QWidget* w) { return static_cast<uint8_t>(static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0); };
  if (controle == CheckBoxExtrait) c.ExtraitsSeulement = coche(controle);
  else if (controle == BtnTotalementLibre) c.TotalementLibre = coche(controle);
  else if (controle == BtnPartiellementLibre) c.TotalementLibre = coche(controle) ? 0 : 1;
  else if (controle == CheckBoxCursus) c.CursusSeulement = coche(controle);
  else if (controle == CheckBoxCapacite) c.CapaciteAdequateSeulement = coche(controle);
  else if (controle == CheckBoxSiteCompatible) c.SiteCompatibleSeulement = coche(controle);
  else if (controle == CheckBoxIntervenant) {
    // The two teacher filters exclude each other, but both may be off: checking one clears the
    // other, unchecking it leaves the other alone.
    c.IntervenantsSeulement = coche(controle);
    if (c.IntervenantsSeulement) c.NonIntervenantsSeulement = 0;
  } else if (controle == CheckBoxNonIntervenant) {
    c.NonIntervenantsSeulement = coche(controle);
    if (c.NonIntervenantsSeulement) c.IntervenantsSeulement = 0;
  } else if (controle == CheckBoxProfDeLaMatiere) c.ProfsDeLaMatiereSeulement = coche(controle);
  else if (controle == CheckBoxTypeAdequat) c.TypesAdequatsSeulement = coche(controle);
  // Shows the result of that exclusion on both boxes, including the one that was not clicked.
  CheckBoxIntervenant->setChecked(c.IntervenantsSeulement != 0);
  CheckBoxNonIntervenant->setChecked(c.NonIntervenantsSeulement != 0);
  TableSelection().SauverRubriquesOuvertes();
  PreparerMemesArguments();
  CalculTailleFenetre(false);
  // After these three controls the saved open rubrics are forgotten once the fill is done; after
  // the other filters they stay saved.
  if (controle == CheckBoxExtrait || controle == BtnTotalementLibre || controle == BtnPartiellementLibre)
    TableSelection().OublierRubriquesOuvertes();
  ListeSelection->setFocus();
}

// Returns the selected candidates, or the current row when nothing is selected. Rows without a
// candidate are left out, so the result may be shorter than the selection or empty. The pointers
// come from the candidate table and should not be kept across a new fill.
std::vector<const TypeElementSelection*> TFicheSelection::LignesChoisies() const {
  std::vector<const TypeElementSelection*> lignes;
  const int n = ListeSelection->NombreSelectionnes();
  // The selection holds rows counted from 1 below the fixed rows, as the candidates are; the current
  // cell is a row of the whole grid.
  if (n == 0) {
    const TypeElementSelection* e = TableSelection().Ligne(ListeSelection->Current().Y - ListeSelection->FixedRows() + 1);
    if (e != nullptr) lignes.push_back(e);
  }
  for (int i = 1; i <= n; ++i)
    if (const TypeElementSelection* e = TableSelection().Ligne(ListeSelection->LigneSelectionnee(i))) lignes.push_back(e);
  return lignes;
}

// A size that differs from the selection means a selected row has no candidate: 3 selected rows
// with 2 candidates are refused. With no selection one candidate is expected, so an empty table is
// refused too.
bool TFicheSelection::LignesChoisiesSelectionnables() const {
  const std::vector<const TypeElementSelection*> lignes = LignesChoisies();
  if (static_cast<int>(lignes.size()) != std::max(1, ListeSelection->NombreSelectionnes())) return false;
  for (const TypeElementSelection* e : lignes)
    if (e->Entete || !e->Selectionnable || !e->DessineSelectionnable) return false;
  return true;
}

// Handles a click on the list: it opens or closes a rubric or a class's partitions, then decides
// whether the choice can be validated. Consultation mode stops it at once, so rubrics do not
// toggle there.
void TFicheSelection::ListeClic() {
  const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  if (consultation) return;
  const int32_t n = ListeSelection->Current().Y - ListeSelection->FixedRows() + 1;
  TTableSelection& t = TableSelection();
  const TypeElementSelection* e = t.Ligne(n);
  if (e != nullptr && Genre != 0) {
    // With Ctrl held, a click on a class or partition only affects the selection and does not fold
    // or unfold its partitions.
    const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    // Read before the toggle, which changes the visible rows; `e` is not used after it.
    const bool entete = e->Entete;
    bool change = false;
    if (entete) change = t.BasculerRubrique(n);
    else if ((e->LigneClasse || e->LignePartition) && !ctrl) change = t.BasculerPartitions(n);
    if (change) {
      Rafraichir(NombreElementsSelection());
      CalculTailleFenetre(false);
      // A rubric heading is never a choice, so the button goes off and the rest is skipped.
      if (entete) {
        BoutonValider->setEnabled(false);
        return;
      }
    }
    if (Genre == 8) {
      // For kind 8 the drawing of the tree depends on the chosen rows. They are passed as
      // candidate numbers from 1, and the whole list is repainted because rows other than the
      // clicked one may look different.
      std::vector<int32_t> choisis;
      for (int i = 1; i <= ListeSelection->NombreSelectionnes(); ++i)
        choisis.push_back(ListeSelection->LigneSelectionnee(i));
      t.RecalculerDessinArborescence(choisis);
      ListeSelection->viewport()->update();
    }
  }
  BoutonValider->setEnabled(!ConsultationSeule && (Genre == 0 || LignesChoisiesSelectionnables()));
}

// Does for the arrow keys what a click does for the button, without folding anything. For kind 0
// it also tells the caller, whose rows are not in the table.
void TFicheSelection::ToucheVerticale() {
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) return;
  if (Genre == 0) {
    BoutonValider->setEnabled(!ConsultationSeule);
    if (SurChangementSelection) SurChangementSelection();
    return;
  }
  BoutonValider->setEnabled(!ConsultationSeule && LignesChoisiesSelectionnables());
}

bool TFicheSelection::eventFilter(QObject* objet, QEvent* e) {
  // The picture and the label lie on the strip and receive the mouse presses themselves, so all
  // three are watched.
  if ((objet == PanelTri || objet == ImageMenu || objet == LabelMenu) && e->type() == QEvent::MouseButtonPress) {
    MenuTri();
    return true;
  }
  if (objet == PanelNouveau && e->type() == QEvent::MouseButtonPress && NouveauAffiche) {
    // The dialog closes as if cancelled, and this flag tells the caller that a new element was
    // asked for. ModalResult is set before reject() because Afficher reads it once the modal loop
    // has ended.
    NouveauDemande = true;
    ModalResult = mrCancel;
    reject();
    return true;
  }
  if (objet == ListeSelection && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter does not validate at once: it moves the focus to the button if the choice is
      // acceptable. The key is consumed in both cases, or QDialog would press its default button.
      if (Genre == 0 ? !ConsultationSeule : LignesChoisiesSelectionnables()) BoutonValider->setFocus();
      return true;
    }
  }
  // Handled on release, when the list has already moved its current cell in response to the press.
  if (objet == ListeSelection && e->type() == QEvent::KeyRelease) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) ToucheVerticale();
  }
  return QDialog::eventFilter(objet, e);
}

// Brings the boxes in line with the stored states at each display, since the same widgets serve
// all the kinds. The captions of the free buttons depend on whether the course sheet concerns two
// courses or more.
void TFicheSelection::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const TypeConfigurationSelection& c = ConfigurationsSelection[Genre];
  CheckBoxExtrait->setChecked(c.ExtraitsSeulement != 0);
  BtnTotalementLibre->setChecked(c.TotalementLibre != 0);
  BtnPartiellementLibre->setChecked(c.TotalementLibre == 0);
  CheckBoxCursus->setChecked(c.CursusSeulement != 0);
  CheckBoxCapacite->setChecked(c.CapaciteAdequateSeulement != 0);
  CheckBoxSiteCompatible->setChecked(c.SiteCompatibleSeulement != 0);
  CheckBoxIntervenant->setChecked(c.IntervenantsSeulement != 0);
  CheckBoxNonIntervenant->setChecked(c.NonIntervenantsSeulement != 0);
  CheckBoxProfDeLaMatiere->setChecked(c.ProfsDeLaMatiereSeulement != 0);
  CheckBoxTypeAdequat->setChecked(c.TypesAdequatsSeulement != 0);
  const int8_t origine = ContexteCours ? ServicesSelectionCours.Origine() : kSansCours;
  const bool plusieurs = origine == kOrigineFicheCours && ServicesSelectionCours.NombreCours() >= 2;
  BtnTotalementLibre->setText(TexteES(plusieurs ? "EcrSelecBtnTotalementLibre" : "EcrSelecLibreSurPeriode"));
  BtnPartiellementLibre->setText(
      TexteES(plusieurs ? "EcrSelecBtnPartiellementLibre" : "EcrSelecPartiellementLibreSurPeriode"));
  ListeSelection->setFocus();
  // Nothing counts as chosen on opening; a click or an arrow key has to enable the button.
  BoutonValider->setEnabled(false);
}

// Shows the dialog modally near `rectangle` and returns the modal result, or 0 when there was
// nothing to choose from. Preparer must have run for the same choice. `lignes` is the number of
// rows without the fixed ones.
int TFicheSelection::Afficher(const QRect& rectangle, int32_t lignes, std::function<bool()> validation,
                              std::function<int32_t(const std::string&)> recherche, bool sansVerificationVide,
                              bool permettreEnConsultation, bool consultationSeule) {
  (void)permettreEnConsultation;
  TTableSelection& t = TableSelection();
  // Kind 0 is exempt because its rows never are in the candidate table, and a caller can skip the
  // test with sansVerificationVide.
  if (lignes == 0 && !sansVerificationVide && Genre != 0 && (t.Nombre() == 0 || t.Force())) {
    OrzMessageDlg(true, TraduireCle("EcrSelecPasElementCorrespondantSelection"), "", GM_Information, mdbOk);
    hide();
    return 0;
  }
  LabelMenu->setText(VersQString(TexteTri()));
  ConsultationSeule = consultationSeule;
  if (reseau::ModeAccesCourant == reseau::ModeConsultation)
    ListeSelection->SetOrzOptions(ListeSelection->OrzOptions() &
                                  static_cast<TOrzOptions>(~(AvecCreation | AvecSuppression | AvecModification | AvecDeplacement)));
  BoutonValider->setVisible(!consultationSeule);
  // Done here because Preparer has put the usual caption back.
  if (consultationSeule) BoutonAnnuler->setText(TexteES("SupConstFermer"));
  Rafraichir(lignes);
  DisposerFiltres();
  const QRect principal = ServicesFicheSelection.RectanglePrincipal();
  // Vertical place first (the height depends on it), then the size, then the horizontal place.
  int haut = rectangle.top() > 0 ? rectangle.top() - 12 : rectangle.top();
  // A rectangle at 100 gives a top of 88; one above the main window is brought down to its upper
  // edge.
  if (haut < principal.top()) haut = principal.top();
  // CalculTailleFenetre(true) reads y(), so the move has to come first.
  move(x(), haut);
  CalculTailleFenetre(true);
  const int titre = platform::MetriqueSysteme(platform::Metrique::HauteurTitre);
  // Before the first display Qt does not know the frame, so the width with a computed frame is
  // used when it is larger. The 1 is added because QRect::right() is the last column inside the
  // rectangle.
  const TPlaceSelection place =
      PlacerFicheSelection(rectangle.left(), rectangle.top(), rectangle.right() + 1,
                           std::max(frameGeometry().width(),
                                    width() + 2 * platform::MetriqueSysteme(platform::Metrique::LargeurCadreDialogue)),
                           height() + titre, principal.left(), principal.top(), principal.width(), principal.height());
  move(place.Gauche, place.Haut);
  // Validation is cleared when none is given, so that of an earlier caller cannot run. Recherche
  // is replaced only when given: otherwise the default set by Preparer stays.
  if (validation) Validation = std::move(validation);
  else Validation = nullptr;
  if (recherche) Recherche = std::move(recherche);
  // Cleared before the loop, so that a value found afterwards was set by this display.
  ModalResult = mrNone;
  enModal_ = true;
  const int r = exec();
  enModal_ = false;
  // Lets pending events, such as the repainting of the windows beneath, be handled before the
  // caller goes on.
  QCoreApplication::processEvents();
  // Escape closes the dialog without going through the buttons here: exec() returns 0 and the
  // result becomes a cancel.
  if (ModalResult == mrNone) ModalResult = r == 0 ? mrCancel : r;
  // While the application is closing, any choice is turned into a cancel so that the caller does
  // not act on it.
  return QCoreApplication::closingDown() ? mrCancel : ModalResult;
}

// Updates the rows with the list kept at its first visible row, then shows the dialog again if it
// was visible or had been closed by a Ctrl click elsewhere.
void TFicheSelection::Reafficher(int32_t lignes, int mode) {
  const bool visible = isVisible() || ctrlPerte_;
  hide();
  ListeSelection->ActualiserLignes(lignes + ListeSelection->FixedRows(), mode, ListeSelection->TopLeft().Y);
  CalculTailleFenetre(false);
  if (visible) {
    ctrlPerte_ = false;
    show();
  }
}

void TFicheSelection::OuvrirRubriqueUnique() {
  // The grid is touched only when the table reports a change, because its row count then has to
  // follow.
  if (TableSelection().OuvrirRubriqueUnique()) {
    Rafraichir(NombreElementsSelection());
    CalculTailleFenetre(false);
  }
}

// A Validation that returns false keeps the dialog open with its selection; without one, the
// choice is accepted as it stands.
void TFicheSelection::BoutonValiderClick() {
  ctrlPerte_ = false;
  if (!Validation || Validation()) {
    ModalResult = mrOk;
    done(mrOk);
  }
}

void TFicheSelection::BoutonAnnulerClick() {
  ctrlPerte_ = false;
  ModalResult = mrCancel;
  done(mrCancel);
}

// Closes the dialog when another window takes over. `ctrl` is remembered so that Reafficher can
// bring it back, and a result already set is kept.
void TFicheSelection::Desactiver(bool ctrl) {
  ctrlPerte_ = ctrl;
  if (ModalResult == mrNone) ModalResult = mrCancel;
  done(ModalResult);
}

void TFicheSelection::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Closes only when another window of this application became active: activeWindow() is null when
  // the user switches to another program, and the dialog then stays. It also stays when a message
  // box of its own is the modal widget on top.
  if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && QApplication::activeWindow() != nullptr &&
      QApplication::activeModalWidget() == this)
    Desactiver(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

// Replaces the columns by a single one that paints the candidate's name itself. The painter looks
// the row up in the table at each call, so a new fill needs no change here.
void TFicheSelection::DefinirColonneNom(int largeur) {
  ListeSelection->SupprimerColonnes();
  ListeSelection->AjouterColonne(
      "1", largeur, nullptr, nullptr,
      [this](TOrzStringList* l, int, int row, const platform::TRect& r, TListOrzDrawState etat) {
        QPainter* p = l->Canvas();
        const TypeElementSelection* e = TableSelection().Ligne(row - l->FixedRows() + 1);
        if (p == nullptr || e == nullptr) return;
        // The list's painter is shared between cells, so the font and pen changed below must be
        // put back before the next one.
        p->save();
        const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        QFont f = p->font();
        std::string texte;
        int retrait = 4;
        if (e->Entete) {
          f.setBold(true);
          texte = LibelleRubriqueLettre(e->CleTri / kFacteurRubrique);
        } else {
          texte = NomElementES(*e, Genre);
          // The indent shows the level: 14 pixels for a partition, 24 for a TD or option group
          // from kind 8 up, and 4 otherwise.
          if (e->LignePartition) retrait = 14;
          else if (e->GenreRessource == kGenreTD || e->GenreRessource == kGenreOption) retrait = Genre >= 8 ? 24 : 4;
          if (!e->Proprietaire.empty()) texte += " (" + e->Proprietaire + ")";
        }
        const bool choisie = (etat & gdSelected) != 0;
        if (choisie) p->fillRect(q, QColor(0, 0, 128));
        p->setFont(f);
        // The later tests win: grey for a row that cannot be chosen replaces black or white, and
        // red for a negative capacity or another site replaces grey. A selected row with Capacite
        // -1 is thus light red on dark blue.
        QColor couleur = choisie ? QColor(Qt::white) : QColor(Qt::black);
        if (!e->Entete && !e->DessineSelectionnable) couleur = Qt::gray;
        if (e->Capacite < 0 || e->SiteDifferent) couleur = choisie ? QColor(255, 160, 160) : QColor(Qt::darkRed);
        p->setPen(couleur);
        p->drawText(q.adjusted(retrait, 0, -2, 0), Qt::AlignVCenter | Qt::TextSingleLine, VersQString(texte));
        p->restore();
      },
      nullptr, "");
}

}  // namespace velcor::controls
