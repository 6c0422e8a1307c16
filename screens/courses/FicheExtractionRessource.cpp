/*
 * Builds the resource extraction window for one kind of resource and passes what the user does in
 * it to the logic object, which keeps the choices and runs the extraction. The constructor lays
 * out the controls that suit the kind and ties each one to the logic; handlers change the logic
 * first, then repaint or reset the controls from it. Showing the window resets the choices and the
 * controls, and hiding it clears the shared extraction context. An extraction button disables all
 * three, runs the extraction under a wait message, then calls the refresh hook. The opening
 * function sets the shared context, installs that hook and blocks until the dialog ends.
 */
#include "screens/courses/FicheExtractionRessource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/OrzDrawList.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/Patience.h"
#include "controls/Ressources.h"
#include "controls/VCLEdDom.h"
#include "courses/CriteresCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ponderations.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/ControlesExtraction.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "grid/GrilleSemaine.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

using platform::VersQString;
using controls::TOrzDrawList;
using controls::TOrzPanel;
using controls::TOrzSpeedButton;

namespace {

// The colours of the two painting modes, on their buttons and on the grid's cells.
const QColor kCouleurOccupee(240, 120, 110);
const QColor kCouleurLibre(130, 210, 130);

// Makes the 14 x 14 swatch shown on a mode button. A one-pixel outline covers one pixel more than
// the rectangle's width and height, so 13 x 13 from the corner ends exactly on the last row and
// column of the image.
QImage Pastille(const QColor& couleur) {
  QImage image(14, 14, QImage::Format_ARGB32);
  image.fill(couleur);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 13, 13);
  return image;
}

}  // namespace

// The room caption is also the fallback: a kind that matches no case gets it rather than a null
// key.
const char* CleTitreExtractionRessources(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return "EcrExtRsExtractionEnseignants";
    case kGenreClasse: return "EcrExtRsExtractionDiplomes";
    case kGenreGroupe: return "EcrExtRsExtractionRegroupements";
    default: return "EcrExtRsExtractionSalles";
  }
}

const char* CleLimiteExtractionRessources(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return "EcrExtRsLimiterRechercheAuxProfs";
    case kGenreClasse: return "EcrExtRsLimiterRechercheAuxClasses";
    case kGenreGroupe: return "EcrExtRsLimiterRechercheAuxGroupes";
    default: return "EcrExtRsLimiterRechercheAuxSalles";
  }
}

// The logic is created in the initialiser list because the layout below already queries it, for
// the owner and access codes and the site rows. The controls get Qt parents, which own and delete
// them, so the destructor has nothing to free by hand.
TFicheExtractionRessource::TFicheExtractionRessource(int32_t genre, QWidget* parent)
    : TFicheModale(parent), logique_(std::make_unique<TExtractionRessource>(genre)) {
  setObjectName(QStringLiteral("FicheExtractionRessource"));
  setWindowTitle(extraction::Texte(CleTitreExtractionRessources(genre)));
  coche_ = controls::ChargerImageRessource("Check");
  TExtractionRessource& x = *logique_;
  const bool enseignants = genre == kGenreEnseignant, salles = genre == kGenreSalle, groupes = genre == kGenreGroupe;

  PanelExtraction = new TOrzPanel(this);
  PanelExtraction->setObjectName(QStringLiteral("PanelExtraction"));

  // ---- Family and sub-families (taller for teachers; none for groups) ----
  const int hauteurFamille = enseignants ? 330 : 250;
  PanelFamille = new TOrzPanel(PanelExtraction);
  PanelFamille->setObjectName(QStringLiteral("PanelFamille"));
  PanelFamille->setGeometry(8, 8, 220, hauteurFamille);
  extraction::Libelle(PanelFamille, "SupConstFamille1", 4, 4);
  ComboBoxFamille = new QComboBox(PanelFamille);
  ComboBoxFamille->setObjectName(QStringLiteral("ComboBoxFamille"));
  ComboBoxFamille->setGeometry(4, 22, 212, 22);
  extraction::Libelle(PanelFamille, "SupConstRubriques1", 4, 50);
  // The list takes what the captions and the box leave: 258 pixels for teachers (330 - 72) and 178
  // for the other kinds, ending 4 pixels above the bottom of the panel.
  ListeSousFamille = extraction::Liste(PanelFamille, "ListeSousFamille", 1, QRect(4, 68, 212, hauteurFamille - 72));

  // ---- Occupation: the two painting modes and the slot grid ----
  const int xg = groupes ? 8 : 236;
  // Groups start at the left margin because their family panel is hidden further down; otherwise
  // 236 clears the panel, which ends at 228, plus a gap of 8.
  LabelOccupation = extraction::Libelle(PanelExtraction, "EcrExtRsOccRessources", xg, 8);
  SpeedBoutonOccupe = new TOrzSpeedButton(PanelExtraction);
  SpeedBoutonOccupe->setObjectName(QStringLiteral("SpeedBoutonOccupe"));
  SpeedBoutonOccupe->SetCaption(TraduireCle("EcrExtRsOccupees"));
  SpeedBoutonOccupe->SetGlyph(Pastille(kCouleurOccupee));
  SpeedBoutonOccupe->setGeometry(xg, 28, 206, 24);
  SpeedBoutonLibre = new TOrzSpeedButton(PanelExtraction);
  SpeedBoutonLibre->setObjectName(QStringLiteral("SpeedBoutonLibre"));
  SpeedBoutonLibre->SetCaption(TraduireCle("EcrExtRsLibres"));
  SpeedBoutonLibre->SetGlyph(Pastille(kCouleurLibre));
  SpeedBoutonLibre->setGeometry(xg + 212, 28, 150, 24);
  for (TOrzSpeedButton* b : {SpeedBoutonOccupe, SpeedBoutonLibre}) {
    // One shared group, with no state where all are up, makes the two buttons behave as a pair:
    // one painting mode is always in force.
    b->SetGroupIndex(1);
    b->SetAllowAllUp(false);
  }
  GrilleExtraction = new TGrilleSemaine(PanelExtraction);
  // 362 is the width of the two mode buttons and their gap (206 + 6 + 150), so the grid lines up
  // under them.
  GrilleExtraction->setGeometry(xg, 58, 362, hauteurFamille - 58);

  // ---- Owner and access, sites (rooms) ----
  int xd = xg + 372;
  // Only rooms get these controls. For the other kinds the pointers keep their null default, which
  // is why Preparer tests the two boxes before resetting them.
  if (salles) {
    extraction::Libelle(PanelExtraction, "SupConstPropri\xE9t\xE9_de4", xd, 8);
    ComboBoxProprietaire = extraction::Boite(PanelExtraction, "ComboBoxProprietaire", x.CodesProprietaires(), QRect(xd, 26, 180, 22));
    // The literal is cut in two because a hexadecimal escape takes every hex digit that follows:
    // written in one piece, the final 3 would become part of the character code.
    extraction::Libelle(PanelExtraction, "SupConstAccessible_\xE0" "3", xd, 54);
    ComboBoxAcces = extraction::Boite(PanelExtraction, "ComboBoxAcces", x.CodesAcces(), QRect(xd, 72, 180, 22));
    // Connected once the box has been built, so index changes made while building it don't reach
    // the logic. Later changes made by code do, including the return to index 0 in Preparer.
    QObject::connect(ComboBoxProprietaire, &QComboBox::currentIndexChanged, this,
                     [this](int i) { logique_->ChoisirProprietaire(i); });
    QObject::connect(ComboBoxAcces, &QComboBox::currentIndexChanged, this, [this](int i) { logique_->ChoisirAcces(i); });
    PanelSites = new TOrzPanel(PanelExtraction);
    PanelSites->setObjectName(QStringLiteral("PanelSites"));
    PanelSites->setGeometry(xd, 102, 180, hauteurFamille - 102);
    extraction::Libelle(PanelSites, "EcrExtRessourceSites", 0, 0);
    auto* aide = new QLabel(extraction::Texte("EcrExtRessourceActiverRecherche") + QLatin1Char(' ') +
                                extraction::Texte("EcrExtRessourceParSites") + QLatin1Char(' ') + extraction::Texte("EcrExtRessourceEnLesCochant"),
                            PanelSites);
    aide->setWordWrap(true);
    aide->setGeometry(0, 18, 180, 48);
    ListeSite = extraction::Liste(PanelSites, "ListeSite", x.NombreLignesSites(), QRect(0, 68, 180, hauteurFamille - 170));
    ListeSite->OnDrawCell = [this](controls::TOrzCustomList*, int, int row, platform::TRect& r,
                                   controls::TListOrzDrawState) {
      extraction::DessinerLigneCochee(ListeSite, coche_, r, row < logique_->NombreLignesSites(), logique_->SiteChoisi(row),
                    logique_->TexteSite(row));
    };
    ListeSite->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
      // A click only toggles the site. Refusing the selection keeps the list from showing a
      // current row of its own, and the repaint makes the new tick visible.
      logique_->BasculerSite(row);
      peut = false;
      l->viewport()->update();
    };
    // The column keeps its width even when the sites are hidden, since the owner and access boxes
    // above still need it.
    if (!x.AvecSites()) PanelSites->hide();
    xd += 188;
  }
  // Rooms reach 796 (236 + 372 + 188) and teachers and classes 608. Groups would stop at 380, so
  // the floor of 560 applies, which the row of four buttons needs.
  const int largeur = std::max(xd, 560);

  // ---- Weeks (shown, not edited), limit and parts, buttons ----
  int y = hauteurFamille + 16;
  DomaineExtraction = new controls::TCustomDomaine(PanelExtraction);
  DomaineExtraction->setObjectName(QStringLiteral("DomaineExtraction"));
  DomaineExtraction->setGeometry(8, y, largeur - 16, 34);
  DomaineExtraction->SetLeftDomaine(110);
  DomaineExtraction->SetSur1Chiffre(true);
  DomaineExtraction->SetAfficherTotal(false);
  DomaineExtraction->SetLibelle(TraduireCle("SupConstP\xE9riode2"));
  QFont petite = DomaineExtraction->font();
  petite.setPointSize(7);
  DomaineExtraction->setFont(petite);
  DomaineExtraction->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
  y += 42;
  BtnDepuisListeCrs = new QCheckBox(extraction::Texte(CleLimiteExtractionRessources(genre)), PanelExtraction);
  BtnDepuisListeCrs->setObjectName(QStringLiteral("BtnDepuisListeCrs"));
  BtnDepuisListeCrs->setGeometry(10, y, largeur - 20, 20);
  y += 24;
  CBAvecParties = new QCheckBox(extraction::Texte("EcrExtRsCBAvecParties"), PanelExtraction);
  CBAvecParties->setObjectName(QStringLiteral("CBAvecParties"));
  CBAvecParties->setGeometry(10, y, largeur - 20, 20);
  // Only classes get a line for the parts. The box exists for every kind, so Preparer can untick
  // it without a test, but elsewhere it is hidden and the buttons move up by 24 pixels.
  if (genre == kGenreClasse) {
    y += 24;
  } else {
    CBAvecParties->hide();
  }
  BtnExtraire = controls::CreerBoutonDialogue(PanelExtraction, "BtnExtraire", TraduireCle("SupConstExtraire1"), controls::mrOk);
  BtnAjouter = controls::CreerBoutonDialogue(PanelExtraction, "BtnAjouter", TraduireCle("SupConstAjouter_\xE0_lextraction4"),
                                             controls::mrOk);
  BtnEnlever = controls::CreerBoutonDialogue(PanelExtraction, "BtnEnlever",
                                             TraduireCle("SupConstEnlever_de_lextraction3"), controls::mrOk);
  BtnAnnuler = controls::CreerBoutonDialogue(PanelExtraction, "BtnAnnuler", TraduireCle("SupConstAnnuler"), controls::mrCancel);
  // The buttons are placed from right to left, 6 pixels apart. At the smallest width, 560, Annuler
  // starts at 462, Enlever at 286, Ajouter at 110 and Extraire at 14, so widening a button would
  // push the last one out of the window.
  int xb = largeur - 8;
  for (TOrzSpeedButton* b : {BtnAnnuler, BtnEnlever, BtnAjouter, BtnExtraire}) {
    const bool long_ = b == BtnAjouter || b == BtnEnlever;
    b->setFixedSize(long_ ? 170 : 90, 25);
    xb -= b->width();
    b->move(xb, y + 4);
    xb -= 6;
  }
  const int hauteur = y + 38;
  // Each handler captures its own copy of the number as the loop runs: 0 for Extraire, 1 for
  // Ajouter, 2 for Enlever. The order of this list therefore decides which mode the logic
  // receives.
  uint8_t tag = 0;
  for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever})
    b->OnClick = [this, t = tag++](TOrzSpeedButton*) { BtnExtraireClick(t); };

  if (groupes) PanelFamille->hide();
  PanelExtraction->setGeometry(0, 0, largeur, hauteur);
  setFixedSize(largeur, hauteur);
  // The window is centred on the primary screen, but goes to the top of the available area when
  // the parent's top-level window is exactly 640 pixels wide. Without a primary screen the
  // position is left alone.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect g = ecran->availableGeometry();
    const bool enHaut = parent != nullptr && parent->window()->width() == 640;
    move(g.center().x() - largeur / 2, enHaut ? g.top() : g.center().y() - hauteur / 2);
  }

  // ---- Handlers ----
  QObject::connect(ComboBoxFamille, &QComboBox::activated, this, [this](int index) {
    // The activated signal comes only from a choice by the user, so filling the box in Preparer
    // doesn't run this. The rows must be refreshed after the logic has changed family, because
    // their number and texts are read from it.
    logique_->ChoisirFamille(index);
    RafraichirSousFamilles();
  });
  ListeSousFamille->OnDrawCell = [this](controls::TOrzCustomList*, int, int row, platform::TRect& r,
                                        controls::TListOrzDrawState) {
    extraction::DessinerLigneCochee(ListeSousFamille, coche_, r, row < logique_->NombreLignesSousFamilles(),
                  logique_->SousFamilleChoisie(row), logique_->TexteSousFamille(row));
  };
  ListeSousFamille->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
    logique_->BasculerSousFamille(row);
    peut = false;
    l->viewport()->update();
  };
  SpeedBoutonOccupe->OnClick = [this](TOrzSpeedButton*) { SpeedBoutonOccupeClick(); };
  SpeedBoutonLibre->OnClick = [this](TOrzSpeedButton*) { SpeedBoutonLibreClick(); };
  GrilleExtraction->PeindreCellule = [this](QPainter& p, const QRect& r, int32_t j, int32_t s) {
    // Slots are numbered day after day: with 10 slots a day, slot 3 of day 2 is place 23. The
    // occupied colour is tested first and wins; a place in neither set stays white.
    const auto place = static_cast<uint32_t>(j * Geometrie.CreneauxParJour + s);
    p.fillRect(r, logique_->Occupee(place) ? kCouleurOccupee : logique_->Libre(place) ? kCouleurLibre : QColor(Qt::white));
  };
  GrilleExtraction->SurMouseDown = [this](int32_t j, int32_t s, Qt::KeyboardModifiers) {
    // A drag goes through the logic in three steps: begun on mouse down, extended on each move,
    // ended on mouse up. The grid holds none of it and is repainted after each step to show the
    // current state.
    logique_->CommencerGlissement(j, s);
    GrilleExtraction->update();
  };
  GrilleExtraction->SurMouseMove = [this](int32_t j, int32_t s) {
    logique_->EtendreGlissement(j, s);
    GrilleExtraction->update();
  };
  GrilleExtraction->SurMouseUp = [this] {
    logique_->TerminerGlissement();
    GrilleExtraction->update();
  };
  // The toggled signal also fires when code changes the box, so the unticking done in Preparer
  // reaches the logic too, though only if the box was ticked.
  QObject::connect(BtnDepuisListeCrs, &QCheckBox::toggled, this, [this](bool c) { logique_->DefinirLimite(c); });
  QObject::connect(CBAvecParties, &QCheckBox::toggled, this, [this](bool c) { logique_->DefinirAvecParties(c); });
  MontrerMode();
}

TFicheExtractionRessource::~TFicheExtractionRessource() = default;

void TFicheExtractionRessource::showEvent(QShowEvent* e) {
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored. Resetting then would wipe the user's choices, so only a show made by the program
  // prepares the window, and it does so before the base class handles the event.
  if (!e->spontaneous()) Preparer();
  TFicheModale::showEvent(e);
}

void TFicheExtractionRessource::hideEvent(QHideEvent* e) {
  // Being minimised is not a close: the description and the context are cleared only when the
  // program hides the window.
  if (!e->spontaneous()) {
    ViderDescriptionExtraction();
    ContexteFenetreExtraction = 0;
  }
  TFicheModale::hideEvent(e);
}

void TFicheExtractionRessource::done(int resultat) {
  // Returning here skips the base class, so no result is recorded and the modal loop goes on. The
  // test also has an effect, as it hides the pop-up selection even when the window then stays
  // open.
  if (FermetureExtractionRetenue()) return;
  TFicheModale::done(resultat);
}

void TFicheExtractionRessource::Preparer() {
  if (ServicesExtractionMatieres.CacherFicheCours) ServicesExtractionMatieres.CacherFicheCours();
  // The logic is reset before the controls because the family names, the family index and the row
  // count below are read from it.
  logique_->Preparer();
  if (TablePonderations != nullptr) {
    // A neutral weighting of 0 means there is none, and the table then stays on its current
    // record.
    if (const uint32_t neutre = PonderationNeutre()) XiAllerA(TablePonderations, neutre);
  }
  DomaineExtraction->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  DomaineExtraction->SetSemainesNumerotees(SemainesPeriode);
  DomaineExtraction->SetDomaine(SemainesPeriode);
  DomaineExtraction->SetDomaineActif(SemainesPeriode);
  DomaineExtraction->setEnabled(false);
  BtnDepuisListeCrs->setChecked(false);
  CBAvecParties->setChecked(false);
  if (ComboBoxProprietaire != nullptr) ComboBoxProprietaire->setCurrentIndex(0);
  if (ComboBoxAcces != nullptr) ComboBoxAcces->setCurrentIndex(0);
  // Groups skip this part, as their family panel is hidden. The box is emptied first, since the
  // window can be shown again and the names would otherwise be added twice. With no families, both
  // controls stay empty or disabled, but the rows are still refreshed.
  if (logique_->Genre() != kGenreGroupe) {
    const bool familles = logique_->AvecFamilles();
    ComboBoxFamille->clear();
    if (familles) {
      for (const std::string& nom : logique_->NomsFamilles()) ComboBoxFamille->addItem(VersQString(nom));
      ComboBoxFamille->setCurrentIndex(logique_->IndexFamille());
    }
    ComboBoxFamille->setEnabled(familles);
    ListeSousFamille->setEnabled(familles);
    RafraichirSousFamilles();
  }
  GrilleExtraction->update();
}

void TFicheExtractionRessource::RafraichirSousFamilles() {
  ListeSousFamille->SetRowCount(logique_->NombreLignesSousFamilles());
  // The repaint is requested explicitly because two families can have the same number of rows with
  // different texts.
  ListeSousFamille->viewport()->update();
}

// Sets both buttons from the logic, so they follow its mode rather than the click itself.
void TFicheExtractionRessource::MontrerMode() {
  SpeedBoutonOccupe->SetDown(logique_->ModeOccupe());
  SpeedBoutonLibre->SetDown(!logique_->ModeOccupe());
}

void TFicheExtractionRessource::SpeedBoutonOccupeClick() {
  logique_->ChoisirOccupe();
  MontrerMode();
}

void TFicheExtractionRessource::SpeedBoutonLibreClick() {
  logique_->ChoisirLibre();
  MontrerMode();
}

void TFicheExtractionRessource::BtnExtraireClick(uint8_t tag) {
  auto desactiver = [this] {
    for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->setEnabled(false);
  };
  // The buttons go off before the wait starts, so a second extraction can't be launched during it,
  // and are put off again afterwards. Here they are enabled only by OuvrirExtractionRessources,
  // for a new window. The list is refreshed last, once the extraction has run.
  desactiver();
  controls::PatienterPendant(TraduireCle("SupConstExtraction_en_cours_...7"), [this, tag] { logique_->Extraire(tag); });
  desactiver();
  if (RafraichirListeCourante) RafraichirListeCourante();
}

void OuvrirExtractionRessources(int32_t genre, QWidget* parent) {
  // The context is set before the window is built and shown, and cleared after exec although
  // hideEvent clears it too, so it is back to 0 however the dialog ended.
  ContexteFenetreExtraction = 3;
  auto fiche = std::make_unique<TFicheExtractionRessource>(genre, parent);
  for (TOrzSpeedButton* b : {fiche->BtnExtraire, fiche->BtnAjouter, fiche->BtnEnlever}) b->setEnabled(true);
  fiche->RafraichirListeCourante = [] { shell::RafraichirAffichageCourant(true, true, true, false); };
  // Cleared before exec, which shows the window and so runs Preparer. The unique pointer destroys
  // the window on return.
  LimiterAuxExtraits = false;
  fiche->exec();
  ContexteFenetreExtraction = 0;
}

}  // namespace velcor::ecrans
