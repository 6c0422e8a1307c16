/*
 * Runs a window of up to four timetable grids fed by the current list, by drops and by the course
 * selection. AfficherGrilleZoom builds the window, creates its grids, gives them back their saved
 * contents and ends in RafraichirGrilleZoom, which chooses what grid 1 shows, narrows the
 * selection's description to the displayed resources and lays the grids out; MasquerGrilleZoom
 * saves the contents and destroys the grids. The window pointer, the shown flag, the layout and
 * the saved contents are file-level variables shared by the free functions and the window's
 * methods. The grids exist only between CreerGrilles and MasquerGrilleZoom, while the window
 * itself may be resized outside that span, hence the null tests on them.
 */
#include "grid/FicheZoom.h"

#include <QCursor>
#include <QResizeEvent>
#include <algorithm>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "grid/ConfigurerPlanning.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/GrillesAffichees.h"
#include "grid/PrecisionsCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace ct = velcor::controls;

ServicesZoomType ServicesZoom;
CrochetsFicheCoursType CrochetsFicheCours;

namespace {

// Set by AfficherGrilleZoom; cleared by MasquerGrilleZoom as soon as the window is handed to
// deleteLater, or by the window's own destructor.
TFicheAffichageGrilleZoom* ficheZoom = nullptr;
bool zoomAffiche = false;
// True only while the window's constructor runs; it is false again before the grids are created.
bool zoomEnCreation = false;
// Index of the layout combo, 0 for one grid up to 3 for four. It is kept outside the window so
// that a new window starts on the same layout.
int32_t dispositionZoom = 0;
// Each grid's row kind and resource, saved when the mode is hidden.
struct MemoireGrilleZoom {
  uint8_t Genre = 0;
  uint32_t Ressource = 0;
};
std::array<MemoireGrilleZoom, kNombreGrillesZoom> memoiresZoom{};
// The resource kind grid 1 showed last while the kind of data was courses.
int32_t dernierGenreZoom = -1;

// The kinds of data for which ElementCourant is a resource number. Students are left out because
// their element is a student, and courses because grid 1 then follows the description.
bool GenreRessourceListe(uint8_t genreDonnees) {
  return genreDonnees == kZoomGenreEnseignants || genreDonnees == kZoomGenreDiplomes ||
         genreDonnees == kZoomGenreRegroupements || genreDonnees == kZoomGenreSalles;
}

// The default text serves the courses and also a kind the zoom has no timetable for.
const char* CleAucuneSelection(uint8_t genreDonnees) {
  switch (genreDonnees) {
    case kZoomGenreEnseignants: return "EcrAffGrilleZoomAucuneSelectionProf";
    case kZoomGenreDiplomes: return "EcrAffGrilleZoomAucuneSelectionClasse";
    case kZoomGenreEleves: return "EcrAffGrilleZoomAucuneSelectionEleve";
    case kZoomGenreRegroupements: return "EcrAffGrilleZoomAucuneSelectionGroupe";
    case kZoomGenreSalles: return "EcrAffGrilleZoomAucuneSelectionSalle";
    default: return "EcrAffGrilleZoomAucuneSelectionCours";
  }
}

// Resource 0, an absent resource table and a resource whose kind comes back negative all give a
// grid without rows.
uint8_t GenreRangeeDe(uint32_t ressource) {
  const int32_t genre = ressource != 0 && TableRessources != nullptr ? GenreDeLaRessource(ressource) : -1;
  return genre >= 0 ? GenreRangeeDeGenreRessource(static_cast<uint8_t>(genre)) : kGenreRangeeAucune;
}

// Whether the part is one of the class's TD parts or options.
bool PartieDeLaClasseZoom(uint32_t partie, uint32_t classe) {
  struct Recherche {
    uint32_t Partie;
    bool Trouvee;
  } recherche{partie, false};
  auto routine = [](void* p) {
    auto* r = static_cast<Recherche*>(p);
    r->Trouvee = XiNumeroCourant(TableRessources) == r->Partie;
    return r->Trouvee;
  };
  // The walks move the current record of the resource table, which the routine reads, so the
  // caller's position is put back afterwards. The options are walked only when the walk of the TD
  // parts returns false.
  SauverPositionRessources();
  if (!ParcourirTDDeLaClasse(classe, routine, &recherche)) ParcourirOptionsDeLaClasse(classe, routine, &recherche);
  RestaurerPositionRessources();
  return recherche.Trouvee;
}

// Whether the resource has a course not placed on the active weeks.
bool RessourceACoursNonPlace(uint32_t ressource) {
  if (TableCours == nullptr || TableRelationsCours == nullptr || ressource == 0) return false;
  struct Recherche {
    bool Trouve;
  } recherche{false};
  auto routine = [](void* p) -> uint8_t {
    auto* r = static_cast<Recherche*>(p);
    // Going to the course of the relation moves the course table, so its position is saved and
    // restored around each relation visited.
    SauverPointeurCours();
    // A course counts only when its record is reached, its kind is not kGenreCoursEntier and its
    // state is not placed. Trouve is never set back to false, so a later course cannot undo a
    // find.
    if (XiAllerA(TableCours, TableRelationsCours->Cours) && TableCours->Genre != kGenreCoursEntier &&
        !EtatPlace(TableCours->Etat))
      r->Trouve = true;
    RestaurerPointeurCours();
    return r->Trouve ? 1 : 0;
  };
  ParcourirRelationsRessource(ressource, routine, &recherche, false, false, true, SemainesConsiderees);
  return recherche.Trouve;
}

void MontrerSurGrille(TGrilleZoomAvecLabel* g, uint32_t ressource) {
  g->SetGenre(GenreRangeeDe(ressource));
  g->SetRessource(ressource);
}

// A student is not a record of the resource table, so the row kind is given directly instead of
// going through GenreRangeeDe.
void MontrerEleveSurGrille(TGrilleZoomAvecLabel* g, uint32_t eleve) {
  g->SetGenre(eleve != 0 ? kGenreRangeeEleve : kGenreRangeeAucune);
  g->SetRessource(eleve);
}

// The classes, TD parts and options the student belongs to join the set.
void AjouterRessourcesEleveZoom(uint32_t eleve, EnsembleCardinaux& ensemble) {
  if (TableRelationsEleves == nullptr || TableRessources == nullptr || eleve == 0) return;
  ParcourirRessourcesEleve(
      eleve,
      [](void* e) {
        EnsembleAjouter(XiNumeroCourant(TableRessources), *static_cast<EnsembleCardinaux*>(e));
        return false;
      },
      &ensemble);
}

// The resource joins the set with the resources linked to it, as its grid shows them: a class or a
// class part alone while that grid's switch says so; a group always with its components.
void AjouterRessourceEtLieesZoom(uint32_t ressource, const TGrilleZoom& grille, EnsembleCardinaux& ensemble) {
  if (ressource == 0 || TableRessources == nullptr) return;
  const int32_t genre = GenreDeLaRessource(ressource);
  const bool seule = (genre == kGenreClasse && grille.ClasseSeule) ||
                     ((genre == kGenreTD || genre == kGenreOption) && grille.PartieSeule);
  SauverPositionRessources();
  // The walk below receives no resource number: it starts from the table's current record, so the
  // table must be on the resource first. When the record cannot be reached, the number still joins
  // the set alone.
  if (seule || !XiAllerA(TableRessources, ressource)) {
    EnsembleAjouter(ressource, ensemble);
  } else {
    ParcourirRessourceEtLiees(
        true, false,
        [](void* e) {
          EnsembleAjouter(XiNumeroCourant(TableRessources), *static_cast<EnsembleCardinaux*>(e));
          return false;
        },
        &ensemble);
  }
  RestaurerPositionRessources();
}

}  // namespace

bool GrilleZoomAffichee() { return zoomAffiche; }
bool GrilleZoomEnCreation() { return zoomEnCreation; }
TFicheAffichageGrilleZoom* FicheGrilleZoom() { return ficheZoom; }
int32_t DispositionGrilleZoom() { return dispositionZoom; }

uint32_t ChoisirRessourceGrilleZoom(const TDescriptionCours* d) {
  if (d == nullptr || d->Cours.Nombre == 0 || TableRessources == nullptr) return 0;
  const TypeDomaineHebdomadaire travail = SemainesFiltreTravail();
  // First node of the given kind, in description order, whose resource is set, still has a kind
  // and is present in at least one working week; 0 when there is none.
  auto premierDuGenre = [&](uint8_t genreNoeud) -> uint32_t {
    for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant)
      if (n->Genre == genreNoeud && n->Ressource != 0 && !(n->SemainesPresence & travail).EstVide() &&
          GenreDeLaRessource(n->Ressource) >= 0)
        return n->Ressource;
    return 0;
  };
  // The last kind shown is tried first so that grid 1 does not jump between kinds. If it was a
  // room, a selection holding a teacher and a room shows the room; a selection without a room
  // falls through to the loop below, which tries teachers first. At -1 nothing has been shown yet
  // and this step is skipped.
  if (dernierGenreZoom >= 0)
    if (const uint32_t r = premierDuGenre(GenreNoeudDeGenreRessource(static_cast<uint8_t>(dernierGenreZoom)))) return r;
  // The loop counts through the node kinds, so it relies on their values being consecutive from
  // teacher to room, in the order of preference.
  for (uint8_t g = kGenreNoeudEnseignant; g <= kGenreNoeudSalle; ++g)
    if (const uint32_t r = premierDuGenre(g)) return r;
  return 0;
}

void ViderGrillesZoomSansLien(const TDescriptionCours* d) {
  if (!zoomAffiche || ficheZoom == nullptr || d == nullptr || d->Cours.Nombre == 0 || TableRessources == nullptr) return;
  const TypeDomaineHebdomadaire travail = SemainesFiltreTravail();
  // Starts at index 1: grid 1 is left alone because RafraichirGrilleZoom gives it a new resource
  // right after this call.
  for (int i = 1; i < kNombreGrillesZoom; ++i) {
    TGrilleZoomAvecLabel* g = ficheZoom->Grilles[static_cast<size_t>(i)];
    // A grid showing a student is kept as it is, since a student is not a resource whose kind
    // could be matched with the nodes.
    if (g == nullptr || g->Ressource() == 0 || g->Genre() == kGenreRangeeEleve) continue;
    const int32_t genre = GenreDeLaRessource(g->Ressource());
    // Compares kinds, not resource numbers. A grid showing a TD part stays while the description
    // holds a class node, but a group node alone does not keep it; a grid showing a group is kept
    // by either. An unknown kind matches nothing, so its grid is emptied.
    auto famille = [genre](uint8_t noeud) {
      switch (genre) {
        case kGenreEnseignant: return noeud == kGenreNoeudEnseignant;
        case kGenreSalle: return noeud == kGenreNoeudSalle;
        case kGenreGroupe:
          return noeud == kGenreNoeudGroupe || noeud == kGenreNoeudClasse || noeud == kGenreNoeudTD ||
                 noeud == kGenreNoeudOption;
        case kGenreClasse:
        case kGenreTD:
        case kGenreOption: return noeud == kGenreNoeudClasse || noeud == kGenreNoeudTD || noeud == kGenreNoeudOption;
        default: return false;
      }
    };
    bool garder = false;
    for (const TNoeudRessource* n = d->PremierNoeud; n != nullptr && !garder; n = n->Suivant)
      garder = n->Ressource != 0 && n->HorsFiltre == 0 && famille(n->Genre) && !(n->SemainesPresence & travail).EstVide();
    if (!garder) g->Vider();
  }
}

// ---- The window --------------------------------------------------------------------------------

TFicheAffichageGrilleZoom::TFicheAffichageGrilleZoom() {
  setObjectName(QStringLiteral("FicheAffichageGrilleZoom"));
  PanelGrilleZoom = new QWidget(this);
  PanelGrilleZoom->setObjectName(QStringLiteral("PanelGrilleZoom"));
  BtnCoursNonPlaces = new QPushButton(velcor::platform::VersQString(Traduire("EcrAffGrilleZoomCoursNonPlaces")), PanelGrilleZoom);
  BtnCoursNonPlaces->setObjectName(QStringLiteral("BtnCoursNonPlaces"));
  BtnCoursNonPlaces->hide();
  // Grid 1's resource is read at the click, not at creation: the grids do not exist yet when this
  // constructor runs.
  QObject::connect(BtnCoursNonPlaces, &QPushButton::clicked, BtnCoursNonPlaces, [this] {
    if (Grilles[0] != nullptr && Grilles[0]->Ressource() != 0) ServicesZoom.AfficherCoursNonPlacesDe(Grilles[0]->Ressource());
  });
  ChoixZoom = new QComboBox(PanelGrilleZoom);
  ChoixZoom->setObjectName(QStringLiteral("ChoixZoom"));
  ChoixZoom->addItem(velcor::platform::VersQString(Traduire("EcrAffGrilleZoom1ORZ")));
  for (int n = 2; n <= 4; ++n)
    ChoixZoom->addItem(QString::number(n) + QStringLiteral(" ") + velcor::platform::VersQString(Traduire("EcrAffGrilleZoomOrz")));
  ChoixZoom->setCurrentIndex(dispositionZoom);
  // The activated signal is sent only for a choice made by the user, so the setCurrentIndex calls
  // that bring the combo back in line with the layout do not run ChoixZoomChange again.
  QObject::connect(ChoixZoom, &QComboBox::activated, ChoixZoom, [this](int) { ChoixZoomChange(); });
  LabelMessageAucuneSelection = new QLabel(PanelGrilleZoom);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->hide();
}

TFicheAffichageGrilleZoom::~TFicheAffichageGrilleZoom() {
  // The test matters because MasquerGrilleZoom frees the window later: if the mode is shown again
  // before that, the old window's destruction must not clear the pointer to the new one.
  if (ficheZoom == this) ficheZoom = nullptr;
}

void TFicheAffichageGrilleZoom::CreerGrilles() {
  for (int i = 0; i < kNombreGrillesZoom; ++i) {
    auto* g = new TGrilleZoomAvecLabel(PanelGrilleZoom);
    g->setObjectName(QStringLiteral("GrilleZoom%1").arg(i + 1));
    // Grid numbers and GrilleCourante count from 1 while the Grilles array counts from 0, hence
    // the minus one wherever a number serves as an index.
    g->Numero = i + 1;
    g->SetApresPlacement([this] { MettreAJourBoutonCoursNonPlaces(); });
    g->SurChoisirAffichage = [this](TGrilleZoomAvecLabel*) { ChoisirAffichage(); };
    g->SurClic = [this](TGrilleZoomAvecLabel* grille) { SelectionnerGrilleCourante(grille); };
    // The switches belong to all the grids together: those of the grid just toggled are copied to
    // the others and to the defaults, then the data area is redrawn.
    g->SurBasculerComposantes = [this](TGrilleZoomAvecLabel* grille) {
      const SwitchesGrilles s = grille->Switches();
      AppliquerSwitchesGrilles(s.PartieSeule, s.ClasseSeule, s.GroupeSeul);
      ServicesZoom.RafraichirAffichageCourant();
    };
    g->SurDemandeTitre = [](TGrilleZoomAvecLabel* grille) {
      return TitreGrilleZoom(NomRessourceGrilleZoom(grille->Ressource(), grille->Genre()));
    };
    g->Grille->SetMargeDroite(2);
    g->Grille->SetMargeBasse(8);
    g->Grille->SetEpaisseurTitreColonnes(26);
    g->Grille->SetEpaisseurTitreLignes(45);
    g->SetCouleurNormale(velcor::platform::clBtnShadow);
    g->SetCouleurCourante(velcor::platform::clWhite);
    // Created hidden: AgencerGrilles shows grids 2 to 4 as the layout asks, and grid 1 is shown
    // only when it has something to display.
    g->hide();
    Grilles[static_cast<size_t>(i)] = g;
  }
  GrilleCourante = 1;
}

void TFicheAffichageGrilleZoom::AppliquerSwitchesGrilles(bool partieSeule, bool classeSeule, bool groupeSeul) {
  const SwitchesGrilles s{partieSeule, classeSeule, groupeSeul};
  for (auto* g : Grilles)
    if (g != nullptr) {
      g->AppliquerSwitches(s);
      g->ActualiserBoutonComposantes();
    }
  SwitchesGrillesParDefaut = s;
}

void TFicheAffichageGrilleZoom::SelectionnerGrilleCourante(TGrilleZoomAvecLabel* grille) {
  if (grille == nullptr) return;
  // Choosing the grid that is already current leaves it untouched and only redraws the blocks and
  // hides the templates of the others.
  if (grille->Numero == GrilleCourante) {
    for (auto* g : Grilles)
      if (g != nullptr && g != grille) {
        g->Grille->RedessinerBlocs();
        g->Grille->CacherGabarits();
      }
    return;
  }
  // Going from grid 1 to grid 3, grid 1 loses its current mark and its templates, grid 3 takes the
  // mark, then grids 1, 2 and 4 refresh their rows.
  TGrilleZoomAvecLabel* ancienne = Grilles[static_cast<size_t>(GrilleCourante - 1)];
  if (ancienne != nullptr) {
    ancienne->SetCourante(false);
    ancienne->Grille->RedessinerBlocs();
    ancienne->Grille->CacherGabarits();
  }
  GrilleCourante = grille->Numero;
  grille->SetCourante(true);
  for (auto* g : Grilles)
    if (g != nullptr && g != grille) g->Grille->RafraichirRangees();
}

void TFicheAffichageGrilleZoom::ChoixZoomChange() {
  for (TGrilleZoom* g : GrillesAffichees()) g->CacherGabarits();
  CrochetsFicheCours.BlocDeplacement(nullptr);
  const int32_t choix = ChoixZoom->currentIndex();
  const std::string refus = RefusDispositionZoom(ServicesZoom.LargeurEcran(), choix);
  // The refusal is a translation key, empty when the screen is wide enough for the layout. On
  // refusal dispositionZoom has not moved yet, so the combo can be put back from it.
  if (!refus.empty()) {
    ct::OrzMessageDlg(true, Traduire(refus), std::string(), ct::GM_Information, ct::mdbOk);
    ChoixZoom->setCurrentIndex(dispositionZoom);
    return;
  }
  // Must be set before the calls below, since the button, the rectangles and the number of grids
  // are all worked out from it.
  dispositionZoom = choix;
  MettreAJourBoutonCoursNonPlaces();
  PanelGrilleZoomPreResize();
  ServicesZoom.DimensionnerOngletCourant();
}

void TFicheAffichageGrilleZoom::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PanelGrilleZoom->setGeometry(rect());
  PanelGrilleZoomPreResize();
}

void TFicheAffichageGrilleZoom::PanelGrilleZoomPreResize() {
  const int w = PanelGrilleZoom->width(), h = PanelGrilleZoom->height();
  const int hb = std::max(BtnCoursNonPlaces->sizeHint().height(), ChoixZoom->sizeHint().height());
  // Top of the strip holding the button and the combo, at the bottom of the panel. With a height
  // of 600 and a strip of 25 it is 574; a panel too small gives 0, not a negative position.
  const int haut = std::max(0, h - hb - 1);
  const int wc = ChoixZoom->sizeHint().width();
  ChoixZoom->setGeometry(std::max(0, w - 10 - wc), haut, wc, hb);
  const int wb = BtnCoursNonPlaces->sizeHint().width();
  // Placed left of the combo with a gap of 10. For a width of 800, a combo of 120 and a button of
  // 150, the button runs from 510 to 660 and the combo starts at 670.
  BtnCoursNonPlaces->setGeometry(std::max(0, w - 20 - wc - wb), haut, wb, hb);
  const auto rects = RectanglesGrillesZoom(dispositionZoom, w, h, haut);
  const auto& r1 = rects[0];
  LabelMessageAucuneSelection->setGeometry(r1.Left, r1.Top, r1.Largeur(), std::max(40, r1.Hauteur() / 2));
  AgencerGrilles();
}

void TFicheAffichageGrilleZoom::AgencerGrilles() {
  if (Grilles[0] == nullptr) return;
  const int w = PanelGrilleZoom->width(), h = PanelGrilleZoom->height();
  const int hb = std::max(BtnCoursNonPlaces->sizeHint().height(), ChoixZoom->sizeHint().height());
  // The strip's top is worked out as in PanelGrilleZoomPreResize; the two must stay the same, or
  // the grids and the strip would no longer fit together.
  const auto rects = RectanglesGrillesZoom(dispositionZoom, w, h, std::max(0, h - hb - 1));
  const int32_t nombre = NombreGrillesDisposition(dispositionZoom);
  for (int i = 0; i < kNombreGrillesZoom; ++i) {
    TGrilleZoomAvecLabel* g = Grilles[static_cast<size_t>(i)];
    const auto& r = rects[static_cast<size_t>(i)];
    // A grid outside the layout is hidden and leaves the list of displayed grids but keeps its
    // resource, so a larger layout can show it again.
    if (i >= nombre) {
      g->hide();
      g->SetCourante(false);
      DesinscrireGrilleAffichee(g->Grille);
      continue;
    }
    g->setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur());
    // Grid 1 is only moved here: its visibility depends on the selection and is settled in
    // RafraichirGrilleZoom, and it joins the displayed grids in AfficherGrilleZoom.
    if (i > 0) {
      if (g->Ressource() == 0) g->Vider();
      g->show();
      InscrireGrilleAffichee(g->Grille);
    }
  }
  // With grid 4 current, going down to two grids makes grid 1 current, so GrilleCourante always
  // names a grid of the layout.
  if (GrilleCourante > nombre) GrilleCourante = 1;
  for (int i = 0; i < nombre; ++i) Grilles[static_cast<size_t>(i)]->SetCourante(i + 1 == GrilleCourante);
  HauteursMinimalesGrilles();
  for (int i = 0; i < nombre; ++i) Grilles[static_cast<size_t>(i)]->Grille->RafraichirRangees();
}

void TFicheAffichageGrilleZoom::HauteursMinimalesGrilles() {
  const int32_t hauteur =
      HauteurMinimaleLigneZoom(dispositionZoom, ServicesZoom.ClasseLargeur(), std::max(1, Geometrie.CreneauxParHeure));
  // A height of zero or less leaves the grids with the minimum they already had.
  if (hauteur <= 0) return;
  for (auto* g : Grilles)
    if (g != nullptr) g->Grille->SetMinRowHeight(hauteur);
}

void TFicheAffichageGrilleZoom::MettreAJourBoutonCoursNonPlaces() {
  TGrilleZoomAvecLabel* g1 = Grilles[0];
  const uint32_t r = g1 != nullptr ? g1->Ressource() : 0;
  // The button speaks for grid 1, so it appears only in the single-grid layout, with a resource
  // shown, and not for students. When it is hidden, the walk through the resource's courses is
  // skipped.
  const bool visible = ServicesZoom.GenreDonnees() != kZoomGenreEleves && dispositionZoom == 0 && r != 0 &&
                       ServicesZoom.AfficherCoursNonPlacesDe;
  BtnCoursNonPlaces->setVisible(visible);
  if (!visible) return;
  // Enabled when the resource has a course not placed on the active weeks.
  BtnCoursNonPlaces->setEnabled(RessourceACoursNonPlace(r));
}

void TFicheAffichageGrilleZoom::ChoisirAffichage() {
  const bool sites = SitesDeLaBase().SitesActifs();
  uint8_t genre = 0;
  switch (ServicesZoom.GenreDonnees()) {
    case kZoomGenreRegroupements: genre = 1; break;
    case kZoomGenreDiplomes: genre = 2; break;
    case kZoomGenreSalles: genre = 5; break;
    default: break;
  }
  TFicheChoixAffichagePlanning fiche(true, sites, genre, window());
  const int resultat = fiche.exec();
  // Only a dialog closed without rejection marks the database as modified; the blocks are
  // repainted in both cases.
  if (resultat != QDialog::Rejected) MarquerBaseModifiee();
  for (auto* g : Grilles)
    if (g != nullptr) g->Grille->RedessinerBlocs();
}

int32_t TFicheAffichageGrilleZoom::GrilleEnPoint(int x, int y) const {
  const int32_t nombre = NombreGrillesDisposition(dispositionZoom);
  for (int i = 0; i < nombre; ++i) {
    const TGrilleZoomAvecLabel* g = Grilles[static_cast<size_t>(i)];
    // A hidden grid takes no drop: while grid 1 has no resource, a point over the no-selection
    // text gives 0.
    if (g == nullptr || !g->isVisible()) continue;
    if (g->rect().contains(g->mapFromGlobal(QPoint(x, y)))) return i + 1;
  }
  return 0;
}

bool TFicheAffichageGrilleZoom::DeposerRessource(uint32_t ressource, int x, int y, bool cachee) {
  const int32_t n = GrilleEnPoint(x, y);
  if (n == 0) return false;
  TGrilleZoomAvecLabel* g = Grilles[static_cast<size_t>(n - 1)];
  // The grid under the point becomes current even when the resource then turns out not to be
  // displayable. The result is still true in that case: the drop landed on a grid and was answered
  // by the message.
  SelectionnerGrilleCourante(g);
  if (cachee || ressource == 0) {
    ct::OrzMessageDlg(true, Traduire("EcrAffGrilleZoomVisualisationImpossibleExplication"),
                      Traduire("EcrAffGrilleZoomVisualisationImpossibleTitre"), ct::GM_Information, ct::mdbOk);
    return true;
  }
  uint32_t montree = ressource;
  // A class part dropped on its class's grid stands for its class.
  const int32_t genre = GenreDeLaRessource(ressource);
  // If the grid shows a class and one of that class's TD parts is dropped on it, the class stays;
  // a part of another class replaces it.
  if ((genre == kGenreTD || genre == kGenreOption) && g->Ressource() != 0 &&
      GenreDeLaRessource(g->Ressource()) == kGenreClasse && PartieDeLaClasseZoom(ressource, g->Ressource()))
    montree = g->Ressource();
  if (n == 1 && GenreRessourceListe(ServicesZoom.GenreDonnees())) {
    // The list moved to the resource's kind and selected it: grid 1 shows the list's element.
    if (ServicesZoom.MontrerRessourceDansListe(montree)) RafraichirGrilleZoom(false);
    else MontrerSurGrille(g, montree);
  } else {
    MontrerSurGrille(g, montree);
  }
  g->Rafraichir();
  return true;
}

bool TFicheAffichageGrilleZoom::DeposerEleve(uint32_t eleve, int x, int y) {
  const int32_t n = GrilleEnPoint(x, y);
  if (n == 0) return false;
  TGrilleZoomAvecLabel* g = Grilles[static_cast<size_t>(n - 1)];
  SelectionnerGrilleCourante(g);
  if (eleve == 0) {
    ct::OrzMessageDlg(true, Traduire("EcrAffGrilleZoomVisualisationImpossibleExplication"),
                      Traduire("EcrAffGrilleZoomVisualisationImpossibleTitre"), ct::GM_Information, ct::mdbOk);
    return true;
  }
  // Unlike a resource dropped on grid 1, a student does not move the list, so grid 1 keeps him
  // only until RafraichirGrilleZoom next sets it from the list.
  MontrerEleveSurGrille(g, eleve);
  g->Rafraichir();
  return true;
}

// ---- Display-mode entries ------------------------------------------------------------------------

void AfficherGrilleZoom(QWidget* parent) {
  if (zoomAffiche) return;
  zoomEnCreation = true;
  delete ficheZoom;
  ficheZoom = new TFicheAffichageGrilleZoom();
  zoomEnCreation = false;
  // Set before the end of the function because RafraichirGrilleZoom does nothing while it is
  // false.
  zoomAffiche = true;
  ficheZoom->CreerGrilles();
  // Qt hides a widget when its parent changes, so the window is shown explicitly further down.
  ficheZoom->setParent(parent);
  ficheZoom->setGeometry(parent != nullptr ? parent->rect() : QRect(0, 0, 800, 600));
  for (int i = 0; i < kNombreGrillesZoom; ++i) {
    TGrilleZoomAvecLabel* g = ficheZoom->Grilles[static_cast<size_t>(i)];
    g->SetGenre(memoiresZoom[static_cast<size_t>(i)].Genre);
    g->SetRessource(memoiresZoom[static_cast<size_t>(i)].Ressource);
  }
  ficheZoom->Grilles[0]->show();
  // AgencerGrilles registers only grids 2 to 4, so grid 1 is registered here, once for the life of
  // the window.
  InscrireGrilleAffichee(ficheZoom->Grilles[0]->Grille);
  ficheZoom->show();
  ficheZoom->PanelGrilleZoomPreResize();
  RafraichirGrilleZoom(true);
}

void MasquerGrilleZoom() {
  if (!zoomAffiche) return;
  TFicheAffichageGrilleZoom* fiche = ficheZoom;
  for (int i = 0; i < kNombreGrillesZoom; ++i) {
    TGrilleZoomAvecLabel* g = fiche->Grilles[static_cast<size_t>(i)];
    if (g == nullptr) continue;
    // Saved before the grid is deleted; AfficherGrilleZoom reads it back into the grid of the same
    // index.
    memoiresZoom[static_cast<size_t>(i)] = MemoireGrilleZoom{g->Genre(), g->Ressource()};
    // The grid must leave the list of displayed grids before it is freed, or ChoixZoomChange could
    // walk over a dead grid.
    DesinscrireGrilleAffichee(g->Grille);
    RelacherCurseursGrille(*g->Grille);
    delete g;
    // The window outlives its grids until deleteLater takes effect, so the entries are cleared for
    // the methods that test them.
    fiche->Grilles[static_cast<size_t>(i)] = nullptr;
  }
  CrochetsFicheCours.BlocDeplacement(nullptr);
  CrochetsFicheCours.Masquer();
  fiche->hide();
  // Detached from its parent so that the parent's destruction cannot free the window before its
  // turn comes.
  fiche->setParent(nullptr);
  // Freed once the events under way are handled, so that none meets a freed window.
  fiche->deleteLater();
  ficheZoom = nullptr;
  zoomAffiche = false;
}

void RafraichirGrilleZoom(bool complet) {
  if (!zoomAffiche || ficheZoom == nullptr) return;
  TFicheAffichageGrilleZoom& f = *ficheZoom;
  TGrilleZoomAvecLabel* g1 = f.Grilles[0];
  g1->Grille->CacherGabarits();
  const uint8_t genreDonnees = ServicesZoom.GenreDonnees();
  if (GenreRessourceListe(genreDonnees)) {
    const uint32_t element = ServicesZoom.ElementCourant();
    EnsembleCardinaux montrees;
    EnsembleInitialiser(montrees);
    // Uses the list's element, not grid 1's resource, because grid 1 still holds the previous one
    // at this point. The set then gathers the resources of the other displayed grids, so the
    // description keeps what any of them shows.
    AjouterRessourceEtLieesZoom(element, *g1->Grille, montrees);
    for (int i = 1; i < NombreGrillesDisposition(dispositionZoom); ++i) {
      const TGrilleZoomAvecLabel* g = f.Grilles[static_cast<size_t>(i)];
      AjouterRessourceEtLieesZoom(g->Ressource(), *g->Grille, montrees);
    }
    if (DescriptionSelection != nullptr) RestreindreDescriptionAuxRessources(DescriptionSelection, -1, montrees);
    EnsembleLiberer(montrees);
    MontrerSurGrille(g1, element);
  } else if (genreDonnees == kZoomGenreEleves) {
    // The selected student's courses: those of his classes, TD parts and options.
    const uint32_t eleve = ServicesZoom.ElementCourant();
    EnsembleCardinaux montrees;
    EnsembleInitialiser(montrees);
    AjouterRessourcesEleveZoom(eleve, montrees);
    // Without a selected student the set is empty and the description is left as it is.
    if (DescriptionSelection != nullptr && eleve != 0) RestreindreDescriptionAuxRessources(DescriptionSelection, -1, montrees);
    EnsembleLiberer(montrees);
    MontrerEleveSurGrille(g1, eleve);
  } else if (genreDonnees == kZoomGenreCours) {
    // Grids without a link to the selection are emptied before grid 1 receives its resource.
    ViderGrillesZoomSansLien(DescriptionSelection);
    const uint32_t r = ChoisirRessourceGrilleZoom(DescriptionSelection);
    // An empty selection gives 0 and does not erase the remembered kind, so the next selection
    // still prefers it.
    if (r != 0) dernierGenreZoom = GenreDeLaRessource(r);
    MontrerSurGrille(g1, r);
  } else {
    MontrerSurGrille(g1, 0);
  }
  const bool avecRessource = g1->Ressource() != 0;
  g1->setVisible(avecRessource);
  f.LabelMessageAucuneSelection->setVisible(!avecRessource);
  if (!avecRessource) f.LabelMessageAucuneSelection->setText(velcor::platform::VersQString(Traduire(CleAucuneSelection(genreDonnees))));
  for (int i = 0; i < NombreGrillesDisposition(dispositionZoom); ++i) {
    TGrilleZoomAvecLabel* g = f.Grilles[static_cast<size_t>(i)];
    g->Rafraichir();
    // Weeks and titles are set again only on a complete refresh or when the period's weeks have
    // changed. The rows are refreshed afterwards by AgencerGrilles, with the new weeks.
    if (complet || !(g->Grille->Semaines() == SemainesPeriode)) {
      g->Grille->SetSemaines(SemainesPeriode);
      InitialiserTitresGrille(*g->Grille, SemainesPeriode, true);
    }
  }
  f.ChoixZoom->setCurrentIndex(dispositionZoom);
  f.AgencerGrilles();
  CrochetsFicheCours.Afficher(false);
  // Comes last because the button depends on the resource just given to grid 1.
  f.MettreAJourBoutonCoursNonPlaces();
}

void DimensionnerGrilleZoom() {
  if (ficheZoom == nullptr || ficheZoom->parentWidget() == nullptr) return;
  // A change of size reaches resizeEvent, which lays out the panel and the grids. A window without
  // a parent keeps its geometry.
  ficheZoom->setGeometry(ficheZoom->parentWidget()->rect());
}
