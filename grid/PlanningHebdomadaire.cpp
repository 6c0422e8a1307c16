/*
 * Shows the timetable of one resource over the weeks of the period, one grid line per week (or one
 * column per week when the days run vertically). A single form exists at a time, held in a
 * file-level pointer next to a flag; showing creates it, hiding detaches it and lets Qt delete it
 * later. Every refresh takes the current element from `ServicesZoom`, rebuilds the grid through
 * `AfficherSemainesRessource`, lays the panel out, then updates the description of the chosen
 * courses and the buttons. The list of weeks built there links a grid line to its week number, for
 * the titles and their tooltips. The switches hiding kin resources outlive the form, because
 * `Liberer` writes them to shared defaults that the constructor reads back.
 */
#include "grid/PlanningHebdomadaire.h"

#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "controls/Patienc2.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/ConfigurerPlanning.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "platform/ui/Ressources.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/OrdreInformations.h"
#include "grid/Planning.h"
#include "grid/PrecisionsCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace ct = velcor::controls;
namespace pf = velcor::platform;

namespace {

// Null outside a showing. It is cleared before the old form is really destroyed, so the destructor
// must compare before clearing it.
TFicheAffichagePlanningHebdomadaire* ficheHebdo = nullptr;
bool hebdoAffiche = false;

QString TexteHebdo(const char* cle) { return pf::VersQString(Traduire(cle)); }

// The kinds of data whose current element is a resource this view can show. For other kinds the
// callers pass element 0, which gives the "no selection" message instead of a grid.
bool GenreListeHebdo(uint8_t g) {
  return g == kZoomGenreEnseignants || g == kZoomGenreDiplomes || g == kZoomGenreRegroupements || g == kZoomGenreSalles;
}

// `Premier` is a 0-based position among the working days, `Jours` the number of days the grid
// holds, and `AuPlus` the most days visible at once without scrolling.
struct JoursHebdo {
  int32_t Premier = 0, Jours = 1, AuPlus = 1;
};
// Reads the user's day settings and forces them into the days the base really has, so stale
// settings cannot give an empty or overlong grid. Each reader calls it again rather than keeping a
// copy.
JoursHebdo JoursHebdoUtilisateur() {
  const TJoursOuvres& ouvres = ParametresDeLaBase().JoursOuvresBase();
  const TParametresUtilisateur& p = ParametresUtilisateur();
  const int32_t reference = ouvres.PremierJourOuvre();
  // Never below 1, which keeps the upper bound `nombre - 1` of the clamps below at 0 or more;
  // `std::clamp` needs its bounds in order.
  const int32_t nombre = std::max(1, std::min(ouvres.NombreJoursOuvres(), std::max(1, Geometrie.JoursParSemaine)));
  JoursHebdo j;
  // A day before the first working day is raised to it before being turned into a position.
  j.Premier = std::clamp(ouvres.IndiceDuJourOuvre(std::max<int32_t>(reference, p.PremierJourAffiche()), reference), 0, nombre - 1);
  // The lower bound is the first day already chosen, so the last day cannot come before it. With 5
  // days, a first position of 3 and a stored last position of 1, the result is 3.
  const int32_t dernier =
      std::clamp(ouvres.IndiceDuJourOuvre(std::max<int32_t>(reference, p.DernierJourAffiche()), reference), j.Premier, nombre - 1);
  j.Jours = JoursAffichesPlanning(j.Premier, dernier);
  j.AuPlus = std::clamp(p.NombreJoursAffiches(), 1, nombre);
  return j;
}

bool SemainesCalendairesHebdo() { return SemainesCalendairesUtilisateur(); }

}  // namespace

bool PlanningHebdomadaireAffiche() { return hebdoAffiche; }
TFicheAffichagePlanningHebdomadaire* FichePlanningHebdomadaire() { return ficheHebdo; }

// Builds a title such as the week word, its label and its dates. The dates come from a domain
// holding just this week, taken from the first to the last working day.
std::string TexteSemainePlanning(int32_t semaine) {
  TParametresBase& parametres = ParametresDeLaBase();
  const TJoursOuvres& ouvres = parametres.JoursOuvresBase();
  TypeDomaineHebdomadaire une = kDomaineVide;
  une.Inclure(semaine);
  return Traduire("SupConstSemaine1") + " " +
         TMethodesCalendrier::LibelleSemaine(semaine, SemainesCalendairesHebdo(), parametres.PremiereDate()) + " " +
         TMethodesDomaineTS::TexteDatesDomaineEntreJours(une, ouvres.PremierJourOuvre(), "dd mmm",
                                                         ouvres.DernierJourOuvre(), parametres.PremiereDate());
}

// Builds the widgets and leaves the grid hidden; the resource, weeks and titles come later from
// `AfficherSemainesRessource`. The counts and title thicknesses set here are starting values that
// it replaces according to the direction of the days.
TFicheAffichagePlanningHebdomadaire::TFicheAffichagePlanningHebdomadaire() {
  PanelPlanningHebdomadaire = new QWidget(this);
  TitrePlanningHebdomadaire = new QLabel(PanelPlanningHebdomadaire);
  TitrePlanningHebdomadaire->setAutoFillBackground(true);
  {
    QPalette p = TitrePlanningHebdomadaire->palette();
    p.setColor(QPalette::Window, Qt::white);
    TitrePlanningHebdomadaire->setPalette(p);
  }
  TitrePlanningHebdomadaire->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LabelMessageAucuneSelection = new QLabel(PanelPlanningHebdomadaire);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->hide();
  BtnConfigurer = new QToolButton(PanelPlanningHebdomadaire);
  BtnConfigurer->setAutoRaise(true);
  BtnConfigurer->setFixedSize(20, 20);
  pf::ImageOuTexteBouton(*BtnConfigurer, "AFFPARAM", QStringLiteral("\u2699"));
  BtnConfigurer->setToolTip(TexteHebdo("EcrAffPlanningHebdomadaireConfigurer"));
  FBtnAfficherParente = new QToolButton(PanelPlanningHebdomadaire);
  FBtnAfficherParente->setAutoRaise(true);
  FBtnAfficherParente->setFixedSize(20, 20);
  FBtnAfficherParente->hide();
  // The key is a byte string with one escaped byte; the escape ends at the `s`, which is not a
  // hexadecimal digit.
  BtnCoursNonPlaces = new QPushButton(TexteHebdo("SupConstCours_non_plac\xE9s4"), PanelPlanningHebdomadaire);
  BtnCoursNonPlaces->resize(129, 22);
  QObject::connect(BtnConfigurer, &QToolButton::clicked, this, [this] { BtnConfigurerClick(); });
  QObject::connect(FBtnAfficherParente, &QToolButton::clicked, this, [this] { AfficherParenteOnClick(); });
  QObject::connect(BtnCoursNonPlaces, &QPushButton::clicked, this, [this] {
    if (RessourceAffichee != 0 && ServicesZoom.AfficherCoursNonPlacesDe) ServicesZoom.AfficherCoursNonPlacesDe(RessourceAffichee);
  });

  Grille = new TGrilleZoom(PanelPlanningHebdomadaire);
  Grille->AffichagePartiel = true;
  Grille->DansZoom = false;
  Grille->Description = DescriptionSelection;
  Grille->SetVisibleCol(12);
  Grille->SetCellulesParLigne(std::max(1, Geometrie.CreneauxParHeure));
  Grille->setFont(QFont(QStringLiteral("Arial"), 9));
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  // A template may stand on several weeks at once.
  Grille->GabaritSelection()->SetMultiple(true);
  Grille->GabaritMeilleurePlace()->SetMultiple(true);
  // Takes up the choices left by the previous form, which `Liberer` stored.
  Grille->PartieSeule = SwitchesGrillesParDefaut.PartieSeule;
  Grille->ClasseSeule = SwitchesGrillesParDefaut.ClasseSeule;
  Grille->GroupeSeul = SwitchesGrillesParDefaut.GroupeSeul;
  const int32_t minimum = ServicesZoom.LargeurEcran() < 800 ? 11 : 15;
  Grille->SetMinColWidth(minimum);
  Grille->SetMinRowHeight(minimum);
  // Scrolls the grid to the newly selected cell; a negative coordinate means there is no cell to
  // bring into view.
  auto defiler = [this](QWidget*, ct::TCoordonneeGrille c) {
    if (c.X >= 0 && c.Y >= 0) Grille->RendreCelluleVisible(c);
  };
  Grille->SurRowSelectionChange = defiler;
  Grille->SurColSelectionChange = defiler;
  // Makes one handler for column titles and one for row titles. The direction is read at each
  // move, not when the handler is made, so the same two handlers stay right after the days change
  // direction.
  auto survol = [this](bool colonnes) {
    return [this, colonnes](QWidget*, ct::TShiftState, int x, int y, int titre) {
      // Week titles are the column titles with vertical days, the row titles otherwise.
      const std::string texte = colonnes == JoursVerticaux ? SurvolTitreSemaine(titre) : SurvolTitreSemaine(-1);
      if (!texte.empty()) QToolTip::showText(Grille->mapToGlobal(QPoint(x, y)), pf::VersQString(texte), Grille);
      else if (SuiviAide.Dernier() < 0) QToolTip::hideText();
    };
  };
  Grille->SurTitreColonneMouseMove = survol(true);
  Grille->SurTitreLigneMouseMove = survol(false);
  Grille->hide();
  TitrePlanningHebdomadaire->setText(QStringLiteral(" ") + TexteHebdo("EcrAffPlanningHebdomadairePlanning"));
  // A single space marks "no message for this kind" and is shown as it is, without going through
  // the translation. The kind is read once, at construction; groupings fall in this case.
  const char* cle = " ";
  switch (ServicesZoom.GenreDonnees()) {
    case kZoomGenreEnseignants: cle = "EcrAffPlanningHebdomadaireAucuneSelectionProf"; break;
    case kZoomGenreDiplomes: cle = "EcrAffPlanningHebdomadaireAucuneSelectionClasse"; break;
    case kZoomGenreSalles: cle = "EcrAffPlanningHebdomadaireAucuneSelectionSalle"; break;
    default: break;
  }
  LabelMessageAucuneSelection->setText(cle[0] == ' ' ? QStringLiteral(" ") : TexteHebdo(cle));
}

// When Qt destroys a form already hidden, a newer one may be current, hence the comparison before
// the pointer is cleared.
TFicheAffichagePlanningHebdomadaire::~TFicheAffichagePlanningHebdomadaire() {
  Liberer();
  if (ficheHebdo == this) ficheHebdo = nullptr;
}

// Keeps the three switches for the next form, then takes the grid off the displayed list before
// deleting it. The null pointer left behind makes a second call, from the destructor, do nothing.
void TFicheAffichagePlanningHebdomadaire::Liberer() {
  if (Grille == nullptr) return;
  SwitchesGrillesParDefaut.PartieSeule = Grille->PartieSeule;
  SwitchesGrillesParDefaut.ClasseSeule = Grille->ClasseSeule;
  SwitchesGrillesParDefaut.GroupeSeul = Grille->GroupeSeul;
  DesinscrireGrilleAffichee(Grille);
  delete Grille;
  Grille = nullptr;
}

void TFicheAffichagePlanningHebdomadaire::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PanelPlanningHebdomadaire->setGeometry(rect());
  PanelPlanningHebdomadairePreResize();
}

// Gives the week number shown at a 0-based line, or 0 outside the list. Zero can stand for "none"
// because the weeks kept start at 1.
int32_t TFicheAffichagePlanningHebdomadaire::SemaineDeLigne(int32_t ligne) const {
  return ligne >= 0 && ligne < static_cast<int32_t>(semaines_.size()) ? semaines_[static_cast<size_t>(ligne)] : 0;
}

// Returns a text only when the pointer reaches another week title. A title without a week is
// turned into -1 first, so leaving the titles also resets the tracker.
std::string TFicheAffichagePlanningHebdomadaire::SurvolTitreSemaine(int32_t titre) {
  if (SemaineDeLigne(titre) == 0) titre = -1;
  if (!SuiviAide.Changer(titre) || titre < 0) return {};
  return TexteSemainePlanning(SemaineDeLigne(titre));
}

// Rebuilds the whole grid for one resource: finds its kind and name, lists the weeks, sets
// direction and sizes, then fills one line per week. Resource 0 is accepted and ends with the grid
// hidden. It can be called again at will, since nothing from the previous content is reused.
void TFicheAffichagePlanningHebdomadaire::AfficherSemainesRessource(uint32_t ressource) {
  RessourceAffichee = ressource;
  GenreRessourceAffichee = 0;
  bool avecNom = false;
  if (ressource != 0 && TableRessources != nullptr) {
    // The search moves the shared table's current record, so the position is saved and put back
    // around it for the other users of the table.
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource)) {
      GenreRessourceAffichee = TableRessources->Genre;
      avecNom = !NomRessourceCourante().empty();
    }
    RestaurerPositionRessources();
  }
  // Held until the method returns, so the waiting message covers the whole rebuild.
  std::unique_ptr<ct::TPatience2> attente(ct::TPatience2::CreerAvecMessage(nullptr, Traduire("EcrAffPlanningMessageAttente")));
  Grille->hide();
  Grille->CacherGabarits();
  // Both templates let go of their line before the lines are set up again below.
  Grille->GabaritSelection()->Journee = nullptr;
  Grille->GabaritMeilleurePlace()->Journee = nullptr;
  semaines_.clear();
  for (int32_t s = 1; s <= 52; ++s)
    if (SemainesPeriode.Contient(s)) semaines_.push_back(s);
  const int32_t n = static_cast<int32_t>(semaines_.size());
  const int32_t cph = std::max(1, Geometrie.CreneauxParHeure);
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const bool vertical = JoursVerticaux;
  // With vertical days an hour spans several rows and a week is one column; otherwise the two
  // roles swap. Every paired setting below follows this choice, so a change in one branch usually
  // needs its mirror in the other.
  if (vertical) {
    Grille->FixerDirection(ct::ssVertical);
    Grille->SetCellulesParColonne(1);
    Grille->SetCellulesParLigne(cph);
    Grille->SetSeparateurTitreColonne(false);
    Grille->SetSeparateurTitreLigne(true);
  } else {
    Grille->FixerDirection(ct::ssHorizontal);
    Grille->SetCellulesParColonne(cph);
    Grille->SetCellulesParLigne(1);
    Grille->SetSeparateurTitreColonne(true);
    Grille->SetSeparateurTitreLigne(false);
  }
  // Without a result the minimum sizes already on the grid stay in force.
  if (const auto m = MinimumsCellulesHebdomadaire(cph, vertical)) {
    Grille->SetMinColWidth(m->first);
    Grille->SetMinRowHeight(m->second);
  }
  const JoursHebdo j = JoursHebdoUtilisateur();
  Grille->SetCell3D(false);
  Grille->SetLinesColor(pf::clBlack);
  if (vertical) {
    // The axis of time counts slots, not days. With 5 days of 20 slots and at most 3 days visible,
    // the grid has 100 rows and shows 60.
    Grille->SetRowCount(j.Jours * parJour);
    // At least one column even when the period has no week; the empty title list then keeps the
    // grid hidden.
    Grille->SetColCount(std::max(1, n));
    Grille->SetVisibleRow(std::min(j.Jours, j.AuPlus) * parJour);
    Grille->SetCadrePrioritaire(ct::ssVertical);
    Grille->SetPrioriteAffichage(ct::paColonnes);
    Grille->SetHorzCadreAdjust(ct::caCenter);
    Grille->SetVertCadreAdjust(ct::caBarre);
    Grille->SetEpaisseurTitreColonnes(26);
    Grille->SetEpaisseurTitreLignes(45);
    Grille->SetTitreLignesTransparent(true);
    Grille->SetTitreColonnesTransparent(false);
    Grille->SetGrilleOption(ct::go_ColSelection);
  } else {
    Grille->SetColCount(j.Jours * parJour);
    Grille->SetRowCount(std::max(1, n));
    Grille->SetVisibleCol(std::min(j.Jours, j.AuPlus) * parJour);
    Grille->SetCadrePrioritaire(ct::ssHorizontal);
    Grille->SetPrioriteAffichage(ct::paLignes);
    Grille->SetHorzCadreAdjust(ct::caBarre);
    Grille->SetVertCadreAdjust(ct::caCenter);
    Grille->SetEpaisseurTitreColonnes(45);
    Grille->SetEpaisseurTitreLignes(26);
    Grille->SetTitreLignesTransparent(false);
    Grille->SetTitreColonnesTransparent(true);
    Grille->SetGrilleOption(ct::go_RowSelection);
  }
  Grille->SetNombreRangees(n);
  // Computed from the grid's present size; the refresh computes it again in
  // `PanelPlanningHebdomadairePreResize`, with the panel's size.
  if (vertical) Grille->SetVisibleCol(ColonnesVisiblesPlanning(n, Grille->width()));
  else Grille->SetVisibleRow(LignesVisiblesPlanning(n, Grille->height(), 11, 25, 12));
  // -1 stands for no resource and gives the lines the "none" kind below.
  const int32_t genre = ressource != 0 ? GenreDeLaRessource(ressource) : -1;
  std::vector<std::string> titres;
  const TDateTime premiereDate = ParametresDeLaBase().PremiereDate();
  for (int32_t k = 0; k < n; ++k) {
    const int32_t w = semaines_[static_cast<size_t>(k)];
    titres.push_back(TMethodesCalendrier::LibelleSemaine(w, SemainesCalendairesHebdo(), premiereDate));
    // Each line carries the same resource and first day but a domain of a single week, which is
    // what tells the lines apart.
    if (TOrzJourneeRessource* r = Grille->Rangee(k)) {
      TypeDomaineHebdomadaire une = kDomaineVide;
      une.Inclure(w);
      r->SetSemaines(une);
      r->SetPremierJour(j.Premier);
      r->SetGenre(genre >= 0 ? GenreRangeeDeGenreRessource(static_cast<uint8_t>(genre)) : kGenreRangeeAucune);
      r->SetRessource(ressource);
    }
  }
  if (vertical) Grille->SetTitreColonnes(titres);
  else Grille->SetTitreLignes(titres);
  TitresJoursHebdomadaire();
  // Hidden when the resource is 0, not found or without a name, and when no week is in the period.
  // `MettreAJourBoutonParente` depends on this state.
  Grille->setVisible(avecNom && !titres.empty());
  Grille->TopLeftChange();
  // The tracker remembers a line number, which may now stand for another week, so it starts
  // afresh.
  SuiviAide = TSuiviTitreSemaine{};
  MettreAJourTitreHebdomadaire();
  Grille->GabaritSelection()->ViderPaires();
}

// Titles the slots along the time axis, on the side opposite the week titles. It uses the same day
// range as the grid's slot count, so the two stay aligned.
void TFicheAffichagePlanningHebdomadaire::TitresJoursHebdomadaire() {
  const JoursHebdo j = JoursHebdoUtilisateur();
  const bool vertical = JoursVerticaux;
  const auto titres = TitresCreneauxJours(j.Premier, j.Jours, std::max(1, Geometrie.CreneauxParJour), !vertical, kDomaineVide);
  if (vertical) Grille->SetTitreLignes(titres);
  else Grille->SetTitreColonnes(titres);
}

// Falls back to the general title when there is no resource or its name comes back empty.
void TFicheAffichagePlanningHebdomadaire::MettreAJourTitreHebdomadaire() {
  const std::string libelle = RessourceAffichee != 0 ? NomRessourceGrilleZoom(RessourceAffichee) : std::string();
  if (!libelle.empty())
    TitrePlanningHebdomadaire->setText(pf::VersQString(" " + Traduire("EcrAffPlanningPlanningHebdoDe") + " " + libelle));
  else
    TitrePlanningHebdomadaire->setText(QStringLiteral(" ") + TexteHebdo("EcrAffPlanningPlanningHebdo"));
}

// The button makes sense for a class, whose parts can be hidden, and for a part, whose class can
// be hidden; other kinds do not get it.
void TFicheAffichagePlanningHebdomadaire::MettreAJourBoutonParente() {
  const bool classe = GenreRessourceAffichee == kGenreClasse;
  const bool partie = GenreRessourceAffichee == kGenreTD || GenreRessourceAffichee == kGenreOption;
  // `isVisibleTo` asks whether the grid would show within its panel, so the answer holds even
  // while the panel itself is not yet on screen.
  const bool visible = RessourceAffichee != 0 && Grille->isVisibleTo(PanelPlanningHebdomadaire) && (classe || partie);
  FBtnAfficherParente->setVisible(visible);
  FBtnAfficherParente->setEnabled(visible);
  if (!visible) return;
  const bool seul = classe ? Grille->ClasseSeule : Grille->PartieSeule;
  // The hint names what the next click will do, not the present state: when a class is shown
  // alone, it offers to show the parts.
  const char* hint = classe ? (seul ? "EcrAffGrilleZoomAfficherParties" : "EcrAffGrilleZoomMasquerParties")
                            : (seul ? "EcrAffGrilleZoomAfficherClasses" : "EcrAffGrilleZoomMasquerClasses");
  FBtnAfficherParente->setIcon(IconeComposantes(seul));
  FBtnAfficherParente->setToolTip(TexteHebdo(hint));
}

// Flips the switch that matches the kind shown, then redraws the display so that the lines are
// filled again under the new choice.
void TFicheAffichagePlanningHebdomadaire::AfficherParenteOnClick() {
  if (RessourceAffichee == 0) return;
  if (GenreRessourceAffichee == kGenreClasse) Grille->ClasseSeule = !Grille->ClasseSeule;
  else Grille->PartieSeule = !Grille->PartieSeule;
  MettreAJourBoutonParente();
  ServicesZoom.RafraichirAffichageCourant();
}

void TFicheAffichagePlanningHebdomadaire::MettreAJourBoutonCoursNonPlaces() {
  // Tests the label's own hidden flag, so the refresh must set the label's visibility before
  // calling this.
  BtnCoursNonPlaces->setVisible(RessourceAffichee != 0 && LabelMessageAucuneSelection->isHidden());
  BtnCoursNonPlaces->setEnabled(ServicesZoom.AfficherCoursNonPlacesDe && CoursNonPlaceDeRessource(RessourceAffichee));
}

// Opens the settings with the days in force and stores them only when the dialog is accepted. The
// lists work in positions among the working days, while the user settings hold day numbers, hence
// the conversions both ways.
void TFicheAffichagePlanningHebdomadaire::BtnConfigurerClick() {
  const TJoursOuvres& ouvres = ParametresDeLaBase().JoursOuvresBase();
  const JoursHebdo j = JoursHebdoUtilisateur();
  TFicheConfigurerPlanning fiche(false, true, SitesDeLaBase().SitesActifs(), GenreRessourceAffichee, window());
  fiche.PremierJour->setCurrentIndex(j.Premier);
  // The last day is included: starting at position 1 with 3 days gives position 3.
  fiche.DernierJour->setCurrentIndex(j.Premier + j.Jours - 1);
  fiche.NombreJours->setCurrentIndex(j.AuPlus - 1);
  if (fiche.exec() == QDialog::Rejected) return;
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.SetPremierJourAffiche(static_cast<uint8_t>(ouvres.JourOuvreDIndice(fiche.PremierJour->currentIndex())));
  p.SetDernierJourAffiche(static_cast<uint8_t>(ouvres.JourOuvreDIndice(fiche.DernierJour->currentIndex())));
  // The list starts at one day, so position 2 means 3 days; the reverse shift is applied when the
  // dialog is filled.
  p.SetNombreJoursAffiches(fiche.NombreJours->currentIndex() + 1);
  MarquerBaseModifiee();
  ServicesZoom.RafraichirAffichageCourant();
}

// Places everything from the panel's size. A resize can still arrive once `Liberer` has deleted
// the grid, hence the test.
void TFicheAffichagePlanningHebdomadaire::PanelPlanningHebdomadairePreResize() {
  if (Grille == nullptr) return;
  const int w = PanelPlanningHebdomadaire->width(), h = PanelPlanningHebdomadaire->height();
  const int titre = 20;
  TitrePlanningHebdomadaire->setGeometry(0, 0, std::max(0, w - BtnConfigurer->width() - 8), titre);
  BtnConfigurer->move(TitrePlanningHebdomadaire->width() + 2, 0);
  // Lies over the right end of the title. For a panel 800 wide the title is 772 wide, this button
  // starts at 750 and the settings button at 774.
  FBtnAfficherParente->move(std::max(0, TitrePlanningHebdomadaire->width() - 22), 0);
  LabelMessageAucuneSelection->setGeometry(0, std::max(0, (h - 32) / 2), TitrePlanningHebdomadaire->width(), 32);
  // Counts about 50 pixels a week beyond five columns: 20 weeks in a width of 806 give 16 visible.
  // With five or fewer, six are asked for, so a short period does not stretch its columns over the
  // whole width.
  if (JoursVerticaux)
    Grille->SetVisibleCol(Grille->ColCount() > 5 ? std::min(Grille->ColCount(), (w - 6) / 50) : 6);
  else
    Grille->SetVisibleRow(LignesVisiblesPlanning(Grille->RowCount(), h - 32, 11, 25, 12));
  QFont police = Grille->font();
  police.setPointSize(TaillePolicePlanning(ServicesZoom.ClasseLargeur()));
  Grille->setFont(police);
  // Leaves room for the title above and the button below. With a height of 600 and a button of 22,
  // the grid runs from 23 to 574 and the button starts at 575.
  Grille->setGeometry(1, titre + 3, std::max(0, w - 3), std::max(0, h - titre - BtnCoursNonPlaces->height() - 7));
  BtnCoursNonPlaces->move(std::max(0, w - 20 - BtnCoursNonPlaces->width()), h - 3 - BtnCoursNonPlaces->height());
}

// ---- Display-mode entries ------------------------------------------------------------------------

void AfficherPlanningHebdomadaire(QWidget* parent) {
  if (hebdoAffiche) return;
  // Set before the final refresh, which returns at once while the flag is false.
  hebdoAffiche = true;
  delete ficheHebdo;
  ficheHebdo = new TFicheAffichagePlanningHebdomadaire();
  ficheHebdo->setParent(parent);
  ficheHebdo->setGeometry(parent != nullptr ? parent->rect() : QRect(0, 0, 800, 600));
  // Paired with the removal in `Liberer`, which must come before the grid is deleted.
  InscrireGrilleAffichee(ficheHebdo->Grille);
  // The panel stays hidden during the first filling, so the half-built grid is not seen.
  ficheHebdo->PanelPlanningHebdomadaire->hide();
  ficheHebdo->AfficherSemainesRessource(GenreListeHebdo(ServicesZoom.GenreDonnees()) ? ServicesZoom.ElementCourant() : 0);
  ficheHebdo->PanelPlanningHebdomadaire->show();
  ficheHebdo->show();
  RafraichirPlanningHebdomadaire();
}

void MasquerPlanningHebdomadaire() {
  if (!hebdoAffiche) return;
  TFicheAffichagePlanningHebdomadaire* fiche = ficheHebdo;
  // Flag and pointer are cleared first, so a refresh or a resize triggered during the closing
  // finds no form and returns.
  hebdoAffiche = false;
  ficheHebdo = nullptr;
  if (fiche == nullptr) return;
  fiche->PanelPlanningHebdomadaire->hide();
  // Called while the grid still exists, since the next step deletes it.
  CrochetsFicheCours.BlocDeplacement(nullptr);
  fiche->Liberer();
  fiche->hide();
  fiche->setParent(nullptr);
  // The grid is already gone, but the form itself is deleted only when control returns to the
  // event loop, so a click handler of the form still running can finish.
  fiche->deleteLater();
}

// The order matters: the grid is filled first, then laid out, then the label's visibility is set,
// and the two buttons come last because they read the state of the grid and of the label.
void RafraichirPlanningHebdomadaire() {
  if (!hebdoAffiche || ficheHebdo == nullptr) return;
  TFicheAffichagePlanningHebdomadaire& f = *ficheHebdo;
  const uint8_t genreDonnees = ServicesZoom.GenreDonnees();
  const uint32_t element = GenreListeHebdo(genreDonnees) ? ServicesZoom.ElementCourant() : 0;
  f.AfficherSemainesRessource(element);
  f.PanelPlanningHebdomadairePreResize();
  if (DescriptionSelection != nullptr) {
    // Walking through the chosen courses moves the shared current course, so it is saved before
    // and restored after the loop.
    SauverPointeurCours();
    for (uint32_t c : ServicesPlanning.CoursMemorises())
      if (TableCours != nullptr && XiAllerA(TableCours, c)) AjouterCoursADescription(c, true, true, DescriptionSelection);
    RestaurerPointeurCours();
    // Skipped without a resource, as there is nothing to restrict the description to.
    if (element != 0) RestreindreDescriptionARessource(DescriptionSelection, -1, element);
  }
  const bool avecSelection = element != 0;
  f.TitrePlanningHebdomadaire->setVisible(avecSelection);
  f.BtnConfigurer->setVisible(avecSelection);
  f.LabelMessageAucuneSelection->setVisible(!avecSelection);
  // When the description holds exactly one course and it is not placed, it is selected in the
  // grid. A placed course, or several at once, leaves the grid's selection as the rebuild made it.
  if (avecSelection && DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre == 1) {
    const uint32_t cours = DescriptionSelection->Cours.Valeurs[0];
    SauverPointeurCours();
    if (TableCours != nullptr && XiAllerA(TableCours, cours) && !EtatPlace(TableCours->Etat))
      f.Grille->SelectionnerCours(nullptr, cours, false, {});
    RestaurerPointeurCours();
  }
  f.MettreAJourBoutonParente();
  f.MettreAJourBoutonCoursNonPlaces();
  CrochetsFicheCours.Afficher(false);
}

void DimensionnerPlanningHebdomadaire() {
  // Without a parent there is no area to fill, so the size is left alone. Otherwise the new
  // geometry reaches the layout through `resizeEvent`.
  if (!hebdoAffiche || ficheHebdo == nullptr || ficheHebdo->parentWidget() == nullptr) return;
  ficheHebdo->setGeometry(ficheHebdo->parentWidget()->rect());
}
