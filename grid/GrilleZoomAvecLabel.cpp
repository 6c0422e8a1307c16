/*
 * Hosts one timetable grid under a title bar and keeps title, buttons and geometry in step with
 * the grid's state. The resource, its row kind and the three switches live in the grid itself, so
 * the panel reads them back through it instead of holding copies. Setting a resource or refreshing
 * recomputes the components button, and that ends in `Disposer`, which places every child. Clicks
 * and button presses are handed to the host through optional callbacks. The switches pass from a
 * destroyed grid to the next one through a shared global.
 */
#include "grid/GrilleZoomAvecLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "courses/PeriodeTravail.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/PrecisionsCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

namespace pf = velcor::platform;

SwitchesGrilles SwitchesGrillesParDefaut;

namespace {

constexpr int kHauteurTitreZoom = 20;

// The settings picture: three lines of text in a frame.
QIcon IconeParametres() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  peintre.setPen(Qt::black);
  peintre.setBrush(Qt::white);
  peintre.drawRect(1, 1, 13, 13);
  peintre.setPen(QColor(0, 0, 160));
  // Three strokes, at y = 4, 7 and 10, inside the 13-pixel frame.
  for (int y = 4; y <= 10; y += 3) peintre.drawLine(4, y, 11, y);
  return QIcon(p);
}

std::string TexteQ(const std::string& cle) { return Traduire(cle); }

}  // namespace

// The two pictures of the components button, drawn: one square (the resource alone), or a square
// over three small ones (with its components).
QIcon IconeComposantes(bool seul) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  peintre.setPen(Qt::black);
  peintre.setBrush(QColor(255, 255, 160));
  if (seul) {
    peintre.drawRect(3, 3, 9, 9);
  } else {
    peintre.drawRect(4, 1, 7, 6);
    // The small squares start at x = 1, 6 and 11.
    for (int i = 0; i < 3; ++i) peintre.drawRect(1 + i * 5, 10, 3, 4);
  }
  return QIcon(p);
}


// The row kind is tested before anything else because a student's number is looked up among the
// students, not the resources. Resource 0 or a table that is not loaded gives an empty name.
std::string NomRessourceGrilleZoom(uint32_t ressource, uint8_t genreRangee) {
  if (ressource == 0) return {};
  if (genreRangee == kGenreRangeeEleve) return TableEleves != nullptr ? NomEleve(ressource) : std::string();
  if (TableRessources == nullptr) return {};
  const int32_t genre = GenreDeLaRessource(ressource);
  if (genre == kGenreEnseignant) return NomCompletEnseignantDe(ressource, false, true);
  if (genre == kGenreTD || genre == kGenreOption) return LibelleGroupeOuPartieDe(ressource, false, true, true);
  return NomRessource(ressource);
}

TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(QWidget* parent) : TOrzCustomPanel(parent) {
  SetBevelOuter(pf::bvNone);
  PanelInterieur = new QWidget(this);
  LabelTitre = new QLabel(PanelInterieur);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  LabelTitre->setAutoFillBackground(true);
  LabelTitre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont f("Arial");
  f.setPixelSize(11);
  f.setBold(true);
  LabelTitre->setFont(f);
  // A press on the title or on the grid's surface goes to that child first; the filter lets
  // `eventFilter` see it there.
  LabelTitre->installEventFilter(this);
  BtnComposantes = new QToolButton(PanelInterieur);
  BtnComposantes->setAutoRaise(true);
  BtnComposantes->hide();
  QObject::connect(BtnComposantes, &QToolButton::clicked, BtnComposantes, [this] { BasculerComposantes(); });
  BtnParametres = new QToolButton(PanelInterieur);
  BtnParametres->setAutoRaise(true);
  BtnParametres->setIcon(IconeParametres());
  BtnParametres->setToolTip(velcor::platform::VersQString(TexteQ("SupGrilleZoomParametresEmploisDuTemps")));
  BtnParametres->hide();
  QObject::connect(BtnParametres, &QToolButton::clicked, BtnParametres, [this] { ChoisirAffichage(); });
  PanelJours = new QWidget(PanelInterieur);
  PanelJours->hide();
  for (auto& j : PanelsJours) j = new QWidget(PanelJours);
  Grille = new TGrilleZoom(PanelInterieur);
  Grille->setObjectName(QStringLiteral("Grille"));
  Grille->DansZoom = true;
  Grille->Surface()->installEventFilter(this);
  const SwitchesGrilles& s = SwitchesGrillesParDefaut;
  AppliquerSwitches(s);
  // Comes last: it styles the title and runs `Disposer`, which reads the buttons, the day strip
  // and the grid, so all of them must exist by now.
  SetCourante(false);
}

TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel() {
  // The switches outlive the grid: the next one made takes them.
  SwitchesGrillesParDefaut = Switches();
  // The list of shown grids keeps plain pointers, so the grid must leave it before Qt deletes it
  // with its parent. Leaving also lays out blocks still waiting, which needs a live grid.
  DesinscrireGrilleAffichee(Grille);
}

uint32_t TGrilleZoomAvecLabel::Ressource() const { return Grille->RessourcePremiereRangee(); }
uint8_t TGrilleZoomAvecLabel::Genre() const { return Grille->GenrePremiereRangee(); }

void TGrilleZoomAvecLabel::AppliquerSwitches(const SwitchesGrilles& s) {
  Grille->PartieSeule = s.PartieSeule;
  Grille->ClasseSeule = s.ClasseSeule;
  Grille->GroupeSeul = s.GroupeSeul;
}

SwitchesGrilles TGrilleZoomAvecLabel::Switches() const {
  return SwitchesGrilles{Grille->PartieSeule, Grille->ClasseSeule, Grille->GroupeSeul};
}

void TGrilleZoomAvecLabel::SetGenre(uint8_t genre) { Grille->SetGenreRangees(genre); }

// The title and the button are worked out from the row kind as well as the resource, and
// `SetGenre` refreshes neither, so set the kind before calling this. Resource 0 also resets the
// kind, so an emptied grid does not keep the old one.
void TGrilleZoomAvecLabel::SetRessource(uint32_t ressource) {
  if (ressource == 0) {
    Grille->SetRessource(0);
    Grille->SetGenreRangees(kGenreRangeeAucune);
  } else {
    Grille->SetRessource(ressource);
  }
  MettreAJourTitre();
  ActualiserBoutonComposantes();
}

void TGrilleZoomAvecLabel::MettreAJourTitre() {
  std::string titre;
  if (Ressource() == 0) titre = " ???";
  else titre = SurDemandeTitre ? SurDemandeTitre(this) : NomRessourceGrilleZoom(Ressource(), Genre());
  LabelTitre->setText(velcor::platform::VersQString(titre));
}

// Also serves to repaint the title after a colour change: the colour setters call it with the
// unchanged state.
void TGrilleZoomAvecLabel::SetCourante(bool courante) {
  courante_ = courante;
  BtnParametres->setVisible(courante);
  QPalette p = LabelTitre->palette();
  p.setColor(QPalette::Window, pf::VersQColor(courante ? CouleurCourante : CouleurNormale));
  p.setColor(QPalette::WindowText, courante ? Qt::black : Qt::white);
  LabelTitre->setPalette(p);
  Disposer();
}

void TGrilleZoomAvecLabel::SetCouleurNormale(pf::TColor c) {
  CouleurNormale = c;
  SetCourante(courante_);
}

void TGrilleZoomAvecLabel::SetCouleurCourante(pf::TColor c) {
  CouleurCourante = c;
  SetCourante(courante_);
}

void TGrilleZoomAvecLabel::SetApresPlacement(std::function<void()> routine) { Grille->ApresPlacement = std::move(routine); }

void TGrilleZoomAvecLabel::SetJoursVisibles(bool visibles) {
  // Must precede `Disposer`, which takes the strip's height off the grid only when the strip is
  // not hidden.
  PanelJours->setVisible(visibles);
  Disposer();
}

void TGrilleZoomAvecLabel::Disposer() {
  PanelInterieur->setGeometry(0, 0, width(), height());
  const int w = width(), h = height();
  LabelTitre->setGeometry(0, 0, w, kHauteurTitreZoom);
  int droite = w;
  // `isVisible` is false as long as a parent is not shown, so the second test reserves the
  // button's place before the window appears.
  if (BtnParametres->isVisible() || (courante_ && !BtnParametres->isHidden())) {
    BtnParametres->setGeometry(droite - 22, 0, 22, kHauteurTitreZoom);
    droite -= 22;
  }
  // With a width of 200, the settings button takes x = 178 and this one x = 158; without the
  // settings button this one moves to x = 180.
  BtnComposantes->setGeometry(droite - 20, 0, 20, kHauteurTitreZoom);
  // The title covers the full width, so the buttons must lie above it to be seen and clicked.
  BtnParametres->raise();
  BtnComposantes->raise();
  int bas = h;
  if (!PanelJours->isHidden()) {
    PanelJours->setGeometry(0, h - kHauteurTitreZoom, w, kHauteurTitreZoom);
    bas -= kHauteurTitreZoom;
  }
  // For a height of 300 with the day strip, `bas` is 280 and the grid runs from y = 23 for 257
  // pixels. The floor of 0 covers a panel shorter than its bars.
  Grille->setGeometry(0, kHauteurTitreZoom + 3, w, std::max(0, bas - kHauteurTitreZoom - 3));
  if (!PanelJours->isHidden()) {
    // One panel per day, each over its column, shown only for the working days.
    const int titres = Grille->EpaisseurTitreLignes();
    for (int i = 0; i < 7; ++i) {
      QWidget* jour = PanelsJours[static_cast<size_t>(i)];
      jour->setVisible(i < Grille->ColCount());
      // The row titles shift the columns: with titles 40 wide and columns of 60, the panel for i =
      // 2 starts at x = 160.
      jour->setGeometry(titres + i * Grille->ColWidth(), 0, Grille->ColWidth(), kHauteurTitreZoom);
    }
  }
}

void TGrilleZoomAvecLabel::resizeEvent(QResizeEvent* e) {
  TOrzCustomPanel::resizeEvent(e);
  Disposer();
}

void TGrilleZoomAvecLabel::mousePressEvent(QMouseEvent* e) {
  if (SurClic) SurClic(this);
  TOrzCustomPanel::mousePressEvent(e);
}

bool TGrilleZoomAvecLabel::eventFilter(QObject* objet, QEvent* e) {
  // The press is only observed: the base class's result is returned, so the grid still handles it,
  // after `SurClic` has run.
  if (e->type() == QEvent::MouseButtonPress && (objet == LabelTitre || objet == Grille->Surface()) && SurClic) SurClic(this);
  return TOrzCustomPanel::eventFilter(objet, e);
}

void TGrilleZoomAvecLabel::Rafraichir() {
  const uint32_t r = Ressource();
  // A grid whose resource (or student) was deleted meanwhile becomes empty.
  if (r != 0 && Genre() == kGenreRangeeEleve) {
    bool existe = false;
    if (TableEleves != nullptr) {
      // The search moves the students table's current record, which other code may be using, so it
      // is saved and put back.
      SauverPositionEleves();
      existe = XiAllerA(TableEleves, r);
      RestaurerPositionEleves();
    }
    if (!existe) Vider();
  } else if (r != 0 && (TableRessources == nullptr || GenreDeLaRessource(r) < 0)) {
    Vider();
  }
  ActualiserBoutonComposantes();
  Grille->RafraichirRangees();
}

void TGrilleZoomAvecLabel::ActualiserBoutonComposantes() {
  const uint8_t genre = Genre();
  const uint32_t r = Ressource();
  bool montrer = false;
  const char* hint = nullptr;
  bool seul = false;
  // The row kind must allow the button, then the resource's own kind picks the switch it reflects.
  // A resource with no name gets no button.
  if (r != 0 && (genre == kGenreRangeeGroupe || genre == kGenreRangeeClasse || genre == kGenreRangeePartie) &&
      !NomRessource(r).empty()) {
    const int32_t k = GenreDeLaRessource(r);
    if (k == kGenreGroupe) {
      montrer = true;
      seul = Grille->GroupeSeul;
      // The hint names what a click will do, while the picture shows the present state: with
      // `GroupeSeul` true, one square and the text for showing the components.
      hint = seul ? "EcrAffGrilleZoomAfficherComposantesG" : "EcrAffGrilleZoomMasquerComposantes";
    } else if (k == kGenreClasse) {
      montrer = true;
      seul = Grille->ClasseSeule;
      hint = seul ? "EcrAffGrilleZoomAfficherParties" : "EcrAffGrilleZoomMasquerParties";
    } else if (k == kGenreTD || k == kGenreOption) {
      montrer = true;
      seul = Grille->PartieSeule;
      hint = seul ? "EcrAffGrilleZoomAfficherClasses" : "EcrAffGrilleZoomMasquerClasses";
    }
  }
  BtnComposantes->setVisible(montrer);
  BtnComposantes->setEnabled(montrer);
  if (montrer) {
    BtnComposantes->setIcon(IconeComposantes(seul));
    BtnComposantes->setToolTip(velcor::platform::VersQString(TexteQ(hint)));
  }
  Disposer();
}

// Flips just the switch matching the resource's kind, and does nothing for other kinds. The rows
// are not rebuilt here; that is left to the callback, which runs after the flip and so reads the
// new values.
void TGrilleZoomAvecLabel::BasculerComposantes() {
  const uint32_t r = Ressource();
  if (r == 0) return;
  const int32_t k = GenreDeLaRessource(r);
  if (k == kGenreGroupe) Grille->GroupeSeul = !Grille->GroupeSeul;
  else if (k == kGenreClasse) Grille->ClasseSeule = !Grille->ClasseSeule;
  else if (k == kGenreTD || k == kGenreOption) Grille->PartieSeule = !Grille->PartieSeule;
  else return;
  ActualiserBoutonComposantes();
  if (SurBasculerComposantes) SurBasculerComposantes(this);
}

void TGrilleZoomAvecLabel::ChoisirAffichage() {
  if (SurChoisirAffichage) SurChoisirAffichage(this);
}
