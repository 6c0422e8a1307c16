/*
 * Builds the modal course extraction window and ties its widgets to a TExtractionCours object that
 * holds the criteria. A user action goes to that object first, and MontrerBoites then copies its
 * state back into the boxes; the weeks are the exception, read by LireBoites just before they are
 * needed. The slot grid and the subject and resource lists draw straight from the shared
 * DescriptionExtraction, so a change there needs a repaint. Preparer resets everything when the
 * window is shown, and hideEvent empties the description and gives back the course selection that
 * was remembered. OuvrirExtractionCours sets the shared context and runs the window.
 */
#include "screens/courses/FicheExtractionCours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/OrzDrawList.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/Patience.h"
#include "controls/Ressources.h"
#include "controls/TableSelection.h"
#include "controls/VCLEdDom.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/ControlesExtraction.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "screens/courses/OperationsCours.h"
#include "grid/GrilleSemaine.h"
#include "shell/ModesAffichage.h"
#include "screens/courses/SupAffCours.h"

namespace velcor::ecrans {

using platform::VersQString;
using controls::TOrzDrawList;
using controls::TOrzPanel;
using controls::TOrzSpeedButton;

namespace {

// The colour of the chosen slots.
const QColor kCouleurPlage(255, 200, 80);

// The heads of the seven lists, in the description's order.
constexpr const char* kClesListes[kNombreListesExtraction] = {
    "SupConstMati\xE8res2", "SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
    "SupConstTd2",          "SupConstOptions1",     "SupConstSalles1"};

// The remembered selection of courses, selected again when the window hides.
TListeCours selectionMemorisee;

// The position is relative to the parent box, which also owns the new check box through Qt. The
// caption is a translation key, not the text itself.
QCheckBox* Case(QWidget* parent, const char* nom, const char* cle, int x, int y, int largeur = 180) {
  auto* c = new QCheckBox(extraction::Texte(cle), parent);
  c->setObjectName(QString::fromLatin1(nom));
  c->setGeometry(x, y, largeur, 20);
  return c;
}

// The grayed state of the criteria is Qt's partially checked state, which a box displays fully
// only once it is made three-state.
Qt::CheckState EtatQt(TCoche c) {
  return c == TCoche::Oui ? Qt::Checked : c == TCoche::Grise ? Qt::PartiallyChecked : Qt::Unchecked;
}

// A three-state box's click: unticked, ticked, grayed, unticked again.
TCoche Suivante(TCoche c) { return c == TCoche::Non ? TCoche::Oui : c == TCoche::Oui ? TCoche::Grise : TCoche::Non; }

// List 0 holds subjects and the others hold resources, so the number is looked up in a different
// table. The lists call this while painting, so the table position is saved and restored around
// the lookup. A number that is not found gives an empty name.
std::string NomElement(int liste, uint32_t numero) {
  if (liste == 0) {
    if (TableMatieres == nullptr) return {};
    SauverPointeurs();
    const std::string nom = XiAllerA(TableMatieres, numero) ? LibelleMatiereCourante() : std::string();
    RestaurerPointeurs();
    return nom;
  }
  if (TableRessources == nullptr) return {};
  SauverPositionRessourceCourante();
  const std::string nom = AllerARessource(numero) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessourceCourante();
  return nom;
}

}  // namespace

// The signal connections come after all the widgets are built, so the initial values given here do
// not reach the criteria. The combo box texts are loaded once, at construction; Preparer only
// resets their index. Row counts, by contrast, are set again at each showing.
TFicheExtractionCours::TFicheExtractionCours(QWidget* parent)
    : TFicheModale(parent), logique_(std::make_unique<TExtractionCours>()) {
  setObjectName(QStringLiteral("FicheExtractionCours"));
  setWindowTitle(extraction::Texte("EcrExtCrExtractionDesCours"));
  coche_ = controls::ChargerImageRessource("Check");
  TExtractionCours& x = *logique_;

  PanelExtraction = new TOrzPanel(this);
  PanelExtraction->setObjectName(QStringLiteral("PanelExtraction"));

  // ---- Left column: states, kinds, placement properties, boxes, counts ----
  GroupeEtats = new QGroupBox(extraction::Texte("SupConstEtat_des_cours3"), PanelExtraction);
  GroupeEtats->setGeometry(8, 8, 254, 196);
  CheckBoxVerouilles = Case(GroupeEtats, "CheckBoxVerouilles", "SupConstVerrouill\xE9s2", 10, 20);
  CheckBoxPlaces = Case(GroupeEtats, "CheckBoxPlaces", "SupConstPlac\xE9s2", 10, 42);
  CheckBoxNonPlaces = Case(GroupeEtats, "CheckBoxNonPlaces", "SupConstNon_plac\xE9s3", 10, 64);
  CheckBoxNonPlacables = Case(GroupeEtats, "CheckBoxNonPlacables", "SupConstNon_pla\xE7" "able3", 10, 86);
  CheckBoxEnEchec = Case(GroupeEtats, "CheckBoxEnEchec", "SupConstEn_\xE9" "chec3", 10, 108);
  CheckBoxFractionnes = Case(GroupeEtats, "CheckBoxFractionnes", "EcrExtCrFractionnes", 10, 142, 230);
  CheckBoxNonFractionnes = Case(GroupeEtats, "CheckBoxNonFractionnes", "EcrExtCrNonFractionnes", 10, 164, 230);

  GroupePlacement = new QGroupBox(extraction::Texte("SupConstPropri\xE9t\xE9s_de_placement5"), PanelExtraction);
  GroupePlacement->setGeometry(8, 210, 254, 196);
  CheckBoxFixe = Case(GroupePlacement, "CheckBoxFixe", "SupConstPlace_fixe2", 10, 20);
  // Three states, but the order of the clicks is decided by the handler below, not by Qt.
  CheckBoxFixe->setTristate(true);
  CheckBoxMobiliteFixe = Case(GroupePlacement, "CheckBoxMobiliteFixe", "SupConstS\xE9" "ances_mobiles3", 30, 42, 220);
  CheckBoxNonMobiliteFixe =
      Case(GroupePlacement, "CheckBoxNonMobiliteFixe", "SupConstS\xE9" "ances_non_mobiles4", 30, 64, 220);
  CheckBoxVariable = Case(GroupePlacement, "CheckBoxVariable", "SupConstPlace_variable2", 10, 94);
  CheckBoxVariable->setTristate(true);
  CheckBoxMobiliteVariable =
      Case(GroupePlacement, "CheckBoxMobiliteVariable", "SupConstS\xE9" "ances_mobiles3", 30, 116, 220);
  CheckBoxCumulVariable =
      Case(GroupePlacement, "CheckBoxCumulVariable", "SupConstS\xE9" "ances_cumulables3", 30, 138, 220);
  CheckBoxDeterminesVariable =
      Case(GroupePlacement, "CheckBoxDeterminesVariable", "EcrExtCrVariableDetermines", 30, 160, 220);

  extraction::Libelle(PanelExtraction, "SupConstDur\xE9" "e", 10, 418);
  ComboBoxDuree = extraction::Boite(PanelExtraction, "ComboBoxDuree", x.TextesDurees(), QRect(110, 414, 148, 22));
  extraction::Libelle(PanelExtraction, "SupConstPond\xE9ration2", 10, 446);
  ComboBoxPonderation = extraction::Boite(PanelExtraction, "ComboBoxPonderation", x.TextesPonderations(), QRect(110, 442, 148, 22));
  extraction::Libelle(PanelExtraction, "SupConstPropri\xE9t\xE9_de4", 10, 474);
  ComboBoxProprietaire = extraction::Boite(PanelExtraction, "ComboBoxProprietaire", x.CodesProprietaires(), QRect(110, 470, 148, 22));
  extraction::Libelle(PanelExtraction, "SupConstAccessible_\xE0" "3", 10, 502);
  ComboBoxAcces = extraction::Boite(PanelExtraction, "ComboBoxAcces", x.CodesAcces(), QRect(110, 498, 148, 22));

  // "Cours ayant au moins [n] professeurs et au moins [n] diplômes"
  extraction::Libelle(PanelExtraction, "EcrExtCrCoursAyant", 10, 534);
  extraction::Libelle(PanelExtraction, "EcrExtCrauMoins", 10, 558);
  EditAuMoinsUnProf = new QLineEdit(QStringLiteral("0"), PanelExtraction);
  EditAuMoinsUnProf->setObjectName(QStringLiteral("EditAuMoinsUnProf"));
  EditAuMoinsUnProf->setGeometry(70, 555, 36, 22);
  extraction::Libelle(PanelExtraction, "EcrExtCrProfesseurs", 112, 558);
  extraction::Libelle(PanelExtraction, "EcrExtCrauMoins", 10, 584);
  EditAuMoinsUneClasse = new QLineEdit(QStringLiteral("0"), PanelExtraction);
  EditAuMoinsUneClasse->setObjectName(QStringLiteral("EditAuMoinsUneClasse"));
  EditAuMoinsUneClasse->setGeometry(70, 581, 36, 22);
  extraction::Libelle(PanelExtraction, "EcrExtCrDiplomes", 112, 584);

  // ---- Middle column: typologies, groupings, sites ----
  extraction::Libelle(PanelExtraction, "SupConstTypologie1", 270, 8);
  ListeTypologie = extraction::Liste(PanelExtraction, "ListeTypologie", x.NombreLignesTypologies(), QRect(270, 26, 190, 150));
  extraction::Libelle(PanelExtraction, "EcrExtCrRegroupement", 270, 184);
  ListeRegroupementCours =
      extraction::Liste(PanelExtraction, "ListeRegroupementCours", x.NombreLignesRegroupements(), QRect(270, 202, 190, 150));
  PanelSites = new TOrzPanel(PanelExtraction);
  PanelSites->setObjectName(QStringLiteral("PanelSites"));
  PanelSites->setGeometry(270, 360, 190, 246);
  extraction::Libelle(PanelSites, "EcrExtRessourceSites", 0, 0);
  auto* aide = new QLabel(extraction::Texte("EcrExtRessourceActiverRecherche") + QLatin1Char(' ') + extraction::Texte("EcrExtRessourceParSites") +
                              QLatin1Char(' ') + extraction::Texte("EcrExtRessourceEnLesCochant"),
                          PanelSites);
  aide->setWordWrap(true);
  aide->setGeometry(0, 18, 190, 48);
  ListeSite = extraction::Liste(PanelSites, "ListeSite", x.NombreLignesSites(), QRect(0, 68, 190, 178));

  // ---- Right column: the slot grid and the overlap rule, subjects and resources ----
  extraction::Libelle(PanelExtraction, "EcrExtCrChoixPlage", 472, 8);
  GrilleExtraction = new TGrilleSemaine(PanelExtraction);
  GrilleExtraction->setGeometry(472, 26, 280, 250);
  // The two overlap buttons are children of this box, so Qt keeps them exclusive between
  // themselves, and disabling the box disables both.
  RadioGroupChevauchement = new QGroupBox(PanelExtraction);
  RadioGroupChevauchement->setObjectName(QStringLiteral("RadioGroupChevauchement"));
  RadioGroupChevauchement->setGeometry(760, 26, 232, 70);
  RadioChevauchants = new QRadioButton(extraction::Texte("EcrExtCrCoursChevauchantPlage"), RadioGroupChevauchement);
  RadioChevauchants->setGeometry(8, 12, 220, 22);
  RadioDansLaPlage = new QRadioButton(extraction::Texte("EcrExtCrCoursDansLaPlage"), RadioGroupChevauchement);
  RadioDansLaPlage->setGeometry(8, 38, 220, 22);

  extraction::Libelle(PanelExtraction, "SupConstMati\xE8resEtRessources", 472, 286);
  for (int i = 0; i < kNombreListesExtraction; ++i) {
    // Four lists to a row: list 5 falls in column 1 of row 1, at x = 472 + 124 = 596 and y = 306 +
    // 150 = 456.
    const int colonne = i % 4, rang = i / 4;
    const int xl = 472 + colonne * 124, yl = 306 + rang * 150;
    BoutonsListes[i] = new TOrzSpeedButton(PanelExtraction);
    BoutonsListes[i]->setObjectName(QStringLiteral("BoutonListe%1").arg(i));
    BoutonsListes[i]->SetCaption(TraduireCle(kClesListes[i]));
    BoutonsListes[i]->setGeometry(xl, yl, 118, 20);
    // The index is captured by value, since the loop variable is gone by the time the button is
    // clicked.
    BoutonsListes[i]->OnClick = [this, i](TOrzSpeedButton*) { AjouterAListe(i); };
    MultiListesExtraction[i] = extraction::Liste(PanelExtraction, "MultiListesExtraction", 1, QRect(xl, yl + 22, 118, 118));
    MultiListesExtraction[i]->setObjectName(QStringLiteral("MultiListesExtraction%1").arg(i));
    // Lets eventFilter catch the Delete key pressed in a list.
    MultiListesExtraction[i]->installEventFilter(this);
    // The names are read from the shared description at each paint, so nothing needs copying into
    // the list. An empty list still has one row, for which only the white background is painted.
    MultiListesExtraction[i]->OnDrawCell = [i](controls::TOrzCustomList* l, int, int row, platform::TRect& r,
                                               controls::TListOrzDrawState) {
      QPainter* p = l->Canvas();
      const QRect q = platform::VersQRect(r);
      p->fillRect(q, Qt::white);
      const auto& v = DescriptionExtraction.Elements[i];
      if (row < 0 || row >= static_cast<int>(v.size())) return;
      p->setPen(Qt::black);
      p->drawText(q.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                  VersQString(NomElement(i, v[static_cast<size_t>(row)])));
    };
  }
  // Seven lists leave the eighth cell of the grid free, from x = 844 and y = 456; the two rule
  // buttons and their label go there.
  BtnRadioToutesLesRessources = new QRadioButton(extraction::Texte("EcrExtCrToutesLesRessources"), PanelExtraction);
  BtnRadioToutesLesRessources->setObjectName(QStringLiteral("BtnRadioToutesLesRessources"));
  BtnRadioToutesLesRessources->setGeometry(846, 458, 150, 22);
  BtnRadioAuMoinsUneRessource = new QRadioButton(extraction::Texte("EcrExtCrAuMoinsUneRessource"), PanelExtraction);
  BtnRadioAuMoinsUneRessource->setObjectName(QStringLiteral("BtnRadioAuMoinsUneRessource"));
  BtnRadioAuMoinsUneRessource->setGeometry(846, 482, 150, 22);
  LabelRessource = extraction::Libelle(PanelExtraction, "EcrExtCrRessource", 864, 506, 130);
  // These two buttons sit directly on the main panel, so an explicit group keeps their exclusivity
  // independent of any other radio button placed on it.
  auto* groupeRessources = new QButtonGroup(this);
  groupeRessources->addButton(BtnRadioToutesLesRessources);
  groupeRessources->addButton(BtnRadioAuMoinsUneRessource);

  // ---- Weeks and buttons ----
  DomaineExtraction = new controls::TCustomDomaine(PanelExtraction);
  DomaineExtraction->setObjectName(QStringLiteral("DomaineExtraction"));
  DomaineExtraction->setGeometry(8, 622, 984, 34);
  DomaineExtraction->SetLeftDomaine(110);
  DomaineExtraction->SetSur1Chiffre(true);
  DomaineExtraction->SetCellHint(true);
  DomaineExtraction->SetAfficherTotal(false);
  DomaineExtraction->SetLibelle(TraduireCle("SupConstP\xE9riode2"));
  DomaineExtraction->SetEditionDomaine(true);
  QFont petite = DomaineExtraction->font();
  petite.setPointSize(7);
  DomaineExtraction->setFont(petite);
  // Gives the week control the hint text of a week when it asks for one.
  DomaineExtraction->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };

  BtnDepuisListeCrs = new QCheckBox(extraction::Texte("EcrExtCrLimiterRechercheCoursDejaExtraits"), PanelExtraction);
  BtnDepuisListeCrs->setObjectName(QStringLiteral("BtnDepuisListeCrs"));
  BtnDepuisListeCrs->setGeometry(10, 678, 480, 20);
  BtnExtraire = controls::CreerBoutonDialogue(PanelExtraction, "BtnExtraire", TraduireCle("SupConstExtraire1"), controls::mrOk);
  BtnAjouter = controls::CreerBoutonDialogue(PanelExtraction, "BtnAjouter", TraduireCle("SupConstAjouter_\xE0_lextraction4"),
                                             controls::mrOk);
  BtnEnlever = controls::CreerBoutonDialogue(PanelExtraction, "BtnEnlever",
                                             TraduireCle("SupConstEnlever_de_lextraction3"), controls::mrOk);
  BtnAnnuler = controls::CreerBoutonDialogue(PanelExtraction, "BtnAnnuler", TraduireCle("SupConstAnnuler"), controls::mrCancel);
  // The buttons are laid out from the right edge, Cancel first, with 6 pixels between them. Their
  // left edges come out at 902, 726, 550 and 454.
  int xb = 992;
  for (TOrzSpeedButton* b : {BtnAnnuler, BtnEnlever, BtnAjouter, BtnExtraire}) {
    const bool long_ = b == BtnAjouter || b == BtnEnlever;
    b->setFixedSize(long_ ? 170 : 90, 25);
    xb -= b->width();
    b->move(xb, 704);
    xb -= 6;
  }
  // The order of this list fixes the tag given to the extraction: 0 to extract, 1 to add, 2 to
  // remove. Each lambda copies the tag before it is incremented.
  uint8_t tag = 0;
  for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever})
    b->OnClick = [this, t = tag++](TOrzSpeedButton*) { BtnExtraireClick(t); };
  // Cancelling still reads the weeks and has the criteria memorised; it only skips the extraction.
  BtnAnnuler->OnClick = [this](TOrzSpeedButton*) {
    LireBoites();
    logique_->Memoriser();
  };

  int largeur = 1000;
  const int hauteur = 740;
  // The panel is always built and merely hidden, so the site list remains valid for the code that
  // sizes and repaints it.
  if (!x.SitesActifs()) PanelSites->hide();
  PanelExtraction->setGeometry(0, 0, largeur, hauteur);
  setFixedSize(largeur, hauteur);
  // Centred on the available area of the main screen, except that under a parent window exactly
  // 640 wide it is placed at the top. Without a screen, no position is set.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect g = ecran->availableGeometry();
    const bool enHaut = parent != nullptr && parent->window()->width() == 640;
    move(g.center().x() - largeur / 2, enHaut ? g.top() : g.center().y() - hauteur / 2);
  }

  // ---- Handlers ----
  const std::pair<QCheckBox*, int> etats[] = {{CheckBoxVerouilles, TExtractionCours::Verrouilles},
                                              {CheckBoxPlaces, TExtractionCours::Places},
                                              {CheckBoxNonPlaces, TExtractionCours::NonPlaces},
                                              {CheckBoxNonPlacables, TExtractionCours::NonPlacables},
                                              {CheckBoxEnEchec, TExtractionCours::EnEchec}};
  // `clicked` comes only from the user, so boxes set by MontrerBoites do not call back here. The
  // pair is captured through copies, because the loop's bindings do not outlive it.
  for (const auto& [c, e] : etats)
    QObject::connect(c, &QCheckBox::clicked, this, [this, c = c, e = e](bool coche) {
      logique_->CocherEtat(e, coche);
      c->setChecked(coche);
      GrilleExtraction->update();
      // The state boxes influence whether the overlap rule applies, so its availability is asked
      // again after each click.
      RadioGroupChevauchement->setEnabled(logique_->ChevauchementActif());
    });
  QObject::connect(CheckBoxFractionnes, &QCheckBox::clicked, this, [this](bool c) { logique_->CocherFractionnes(c); });
  QObject::connect(CheckBoxNonFractionnes, &QCheckBox::clicked, this,
                   [this](bool c) { logique_->CocherNonFractionnes(c); });
  // Qt's own cycle goes from unchecked to partially checked, while this window goes from unticked
  // to ticked. The state Qt has just set is therefore ignored: the next one is computed from the
  // criteria, and MontrerBoites writes it over Qt's.
  QObject::connect(CheckBoxFixe, &QCheckBox::clicked, this, [this] {
    logique_->CocherFixe(Suivante(logique_->Fixe()));
    MontrerBoites();
  });
  QObject::connect(CheckBoxVariable, &QCheckBox::clicked, this, [this] {
    logique_->CocherVariable(Suivante(logique_->Variable()));
    MontrerBoites();
  });
  const std::pair<QCheckBox*, int> enfants[] = {{CheckBoxMobiliteFixe, TExtractionCours::FixeMobiles},
                                                {CheckBoxNonMobiliteFixe, TExtractionCours::FixeNonMobiles},
                                                {CheckBoxMobiliteVariable, TExtractionCours::VariableMobiles},
                                                {CheckBoxCumulVariable, TExtractionCours::VariableCumulables},
                                                {CheckBoxDeterminesVariable, TExtractionCours::VariableDetermines}};
  // All the boxes are shown again, not just the clicked one, so that whatever the criteria change
  // in a parent or sibling box becomes visible.
  for (const auto& [c, e] : enfants)
    QObject::connect(c, &QCheckBox::clicked, this, [this, e = e](bool coche) {
      logique_->CocherEnfant(e, coche);
      MontrerBoites();
    });
  // This signal also fires when Preparer sets the index back to 0 from another item, which simply
  // chooses item 0 again. The same holds for the three boxes that follow.
  QObject::connect(ComboBoxDuree, &QComboBox::currentIndexChanged, this, [this](int i) { logique_->ChoisirDuree(i); });
  QObject::connect(ComboBoxPonderation, &QComboBox::currentIndexChanged, this,
                   [this](int i) { logique_->ChoisirPonderation(i); });
  QObject::connect(ComboBoxProprietaire, &QComboBox::currentIndexChanged, this,
                   [this](int i) { logique_->ChoisirProprietaire(i); });
  QObject::connect(ComboBoxAcces, &QComboBox::currentIndexChanged, this, [this](int i) { logique_->ChoisirAcces(i); });
  // The raw text is passed on at each keystroke, including an empty field, so the conversion to a
  // number is left to the criteria object.
  QObject::connect(EditAuMoinsUnProf, &QLineEdit::textChanged, this,
                   [this](const QString& t) { logique_->SaisirAuMoinsUnProf(platform::DepuisQString(t)); });
  QObject::connect(EditAuMoinsUneClasse, &QLineEdit::textChanged, this,
                   [this](const QString& t) { logique_->SaisirAuMoinsUneClasse(platform::DepuisQString(t)); });
  // Enter in a filled count extracts.
  for (QLineEdit* e : {EditAuMoinsUnProf, EditAuMoinsUneClasse})
    QObject::connect(e, &QLineEdit::returnPressed, this, [this, e] {
      // Going through the button's own click gives Enter the same path as the mouse.
      if (!e->text().isEmpty()) BtnExtraire->Click();
    });
  QObject::connect(BtnDepuisListeCrs, &QCheckBox::toggled, this, [this](bool c) { logique_->DefinirLimite(c); });
  // Changing the rule toggles two buttons, one off and one on; only the one switched on sets the
  // mode.
  QObject::connect(RadioChevauchants, &QRadioButton::toggled, this, [this](bool c) {
    if (c) logique_->ChoisirModeCellules(kCellulesChevauchantes);
  });
  QObject::connect(RadioDansLaPlage, &QRadioButton::toggled, this, [this](bool c) {
    if (c) logique_->ChoisirModeCellules(kCellulesEntierement);
  });
  // One connection is enough for the pair: as the group is exclusive, this button going off means
  // that the other has been chosen.
  QObject::connect(BtnRadioToutesLesRessources, &QRadioButton::toggled, this,
                   [this](bool c) { logique_->ChoisirToutesLesRessources(c); });

  ListeTypologie->OnDrawCell = [this](controls::TOrzCustomList*, int, int row, platform::TRect& r,
                                      controls::TListOrzDrawState) {
    // The row test tells the drawing whether a line exists, since the list keeps one row even
    // without typologies. The two other calls are evaluated before that test can act, so they also
    // receive the number of that blank row.
    extraction::DessinerLigneCochee(ListeTypologie, coche_, r, row < logique_->NombreLignesTypologies(),
                        logique_->TypologieChoisie(row), logique_->TexteTypologie(row));
  };
  ListeTypologie->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
    // A click only toggles the tick. The selection of the cell is refused, which leaves the tick
    // as the sole mark of the choice, and the list is repainted from the criteria.
    logique_->BasculerTypologie(row);
    peut = false;
    l->viewport()->update();
  };
  ListeRegroupementCours->OnDrawCell = [this](controls::TOrzCustomList*, int, int row, platform::TRect& r,
                                              controls::TListOrzDrawState) {
    extraction::DessinerLigneCochee(ListeRegroupementCours, coche_, r, row < logique_->NombreLignesRegroupements(),
                        logique_->RegroupementChoisi(row), logique_->TexteRegroupement(row));
  };
  ListeRegroupementCours->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
    logique_->BasculerRegroupement(row);
    peut = false;
    l->viewport()->update();
  };
  ListeSite->OnDrawCell = [this](controls::TOrzCustomList*, int, int row, platform::TRect& r,
                                 controls::TListOrzDrawState) {
    // Row 1 is the only one written in red.
    extraction::DessinerLigneCochee(ListeSite, coche_, r, row < logique_->NombreLignesSites(), logique_->SiteChoisi(row),
                        logique_->TexteSite(row), row == 1 ? QColor(Qt::red) : QColor(Qt::black));
  };
  ListeSite->OnSelectCell = [this](controls::TOrzCustomList* l, int, int row, bool& peut) {
    logique_->BasculerSite(row);
    peut = false;
    l->viewport()->update();
  };

  GrilleExtraction->PeindreCellule = [](QPainter& p, const QRect& r, int32_t j, int32_t s) {
    // Slots are numbered through the week, day by day: with 10 slots a day, day 2 and slot 3 give
    // place 23. The colour is looked up in the shared set at each paint, so a drag only has to
    // change the set and ask for an update.
    const auto place = static_cast<uint32_t>(j * Geometrie.CreneauxParJour + s);
    p.fillRect(r, PlaceDans(DescriptionExtraction.Cellules, place) ? kCouleurPlage : QColor(Qt::white));
  };
  GrilleExtraction->SurMouseDown = [this](int32_t j, int32_t s, Qt::KeyboardModifiers) {
    logique_->CommencerGlissement(j, s);
    // Starting a drag can also affect the state boxes, so they are shown again here; extending it
    // only repaints the grid.
    MontrerBoites();
    GrilleExtraction->update();
  };
  GrilleExtraction->SurMouseMove = [this](int32_t j, int32_t s) {
    logique_->EtendreGlissement(j, s);
    GrilleExtraction->update();
  };
  GrilleExtraction->SurMouseUp = [this] {
    // The end of the drag reports whether the overlap rule now applies, which enables or disables
    // its box.
    RadioGroupChevauchement->setEnabled(logique_->TerminerGlissement());
    GrilleExtraction->update();
  };
}

TFicheExtractionCours::~TFicheExtractionCours() = default;

void TFicheExtractionCours::showEvent(QShowEvent* e) {
  // A spontaneous event comes from the window system, for example on restoring a minimised window.
  // Skipping it keeps the criteria already entered.
  if (!e->spontaneous()) Preparer();
  TFicheModale::showEvent(e);
}

// Undoes what the showing set up, again ignoring events from the window system. The remembered
// selection is given back only if Preparer ran to the point of taking it, otherwise an empty list
// would replace the current one. It is then cleared, because it is shared at file level and
// outlives the window.
void TFicheExtractionCours::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) {
    ViderDescriptionExtraction();
    if (initialisee_) {
      SelectionnerListeCours(selectionMemorisee, true);
      selectionMemorisee = TListeCours();
      // The refresh is optional: it is given by the code that opens the window.
      if (RafraichirListeCours) RafraichirListeCours();
    }
    ContexteFenetreExtraction = 0;
    initialisee_ = false;
  }
  TFicheModale::hideEvent(e);
}

// Accepting and rejecting a Qt dialog both end here, so this single test holds the window open for
// the buttons and for Escape alike.
void TFicheExtractionCours::done(int resultat) {
  if (FermetureExtractionRetenue()) return;
  TFicheModale::done(resultat);
}

// The criteria are reset before the widgets. The signals that the widgets then send only write
// starting values into criteria that are already reset, whereas the reverse order would let old
// values through.
void TFicheExtractionCours::Preparer() {
  if (ServicesExtractionMatieres.CacherFicheCours) ServicesExtractionMatieres.CacherFicheCours();
  logique_->Preparer();
  EditAuMoinsUnProf->setText(QStringLiteral("0"));
  EditAuMoinsUneClasse->setText(QStringLiteral("0"));
  for (QComboBox* b : {ComboBoxDuree, ComboBoxPonderation, ComboBoxProprietaire, ComboBoxAcces}) b->setCurrentIndex(0);
  BtnDepuisListeCrs->setChecked(false);
  (logique_->ModeCellules() == kCellulesEntierement ? RadioDansLaPlage : RadioChevauchants)->setChecked(true);
  // Without a chosen slot the overlap rule has nothing to act on; a drag or a state box can enable
  // it later.
  RadioGroupChevauchement->setEnabled(false);
  // The weighting table is left on the neutral weighting when there is one; number 0 means there
  // is none.
  if (TablePonderations != nullptr) {
    if (const uint32_t neutre = PonderationNeutre()) XiAllerA(TablePonderations, neutre);
  }
  // The first date lets the control relate week numbers to the calendar. The whole work period is
  // both the initial choice and the active range, while the locked weeks are only hatched.
  DomaineExtraction->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  DomaineExtraction->SetSemainesNumerotees(SemainesPeriode);
  DomaineExtraction->SetDomaine(SemainesPeriode);
  DomaineExtraction->SetDomaineActif(SemainesPeriode);
  DomaineExtraction->SetSemainesHachurees(SemainesVerrouilleesBase());
  // Taken before any extraction can change the selection; hideEvent gives it back.
  selectionMemorisee = ListeCoursSelectionnes();
  // At least one row, even without typologies. The counts are set again here because the criteria
  // have just been reset.
  ListeTypologie->SetRowCount(std::max(logique_->NombreLignesTypologies(), 1));
  ListeRegroupementCours->SetRowCount(logique_->NombreLignesRegroupements());
  ListeSite->SetRowCount(logique_->NombreLignesSites());
  MontrerBoites();
  // Must precede the call below, which offers the "at least one resource" rule only in an
  // initialised window.
  initialisee_ = true;
  ActualiserRessourcesExtraction();
  GrilleExtraction->update();
}

// Copies the criteria to the boxes and never the other way. Setting a box in code does not emit
// `clicked`, so no handler runs again. The combo boxes, counts and radio buttons are not covered:
// they send their changes themselves and are reset in Preparer.
void TFicheExtractionCours::MontrerBoites() {
  const TExtractionCours& x = *logique_;
  CheckBoxVerouilles->setChecked(x.EtatCoche(TExtractionCours::Verrouilles));
  CheckBoxPlaces->setChecked(x.EtatCoche(TExtractionCours::Places));
  CheckBoxNonPlaces->setChecked(x.EtatCoche(TExtractionCours::NonPlaces));
  CheckBoxNonPlacables->setChecked(x.EtatCoche(TExtractionCours::NonPlacables));
  CheckBoxEnEchec->setChecked(x.EtatCoche(TExtractionCours::EnEchec));
  CheckBoxFractionnes->setChecked(x.Fractionnes());
  CheckBoxNonFractionnes->setChecked(x.NonFractionnes());
  CheckBoxFixe->setCheckState(EtatQt(x.Fixe()));
  CheckBoxVariable->setCheckState(EtatQt(x.Variable()));
  CheckBoxMobiliteFixe->setChecked(x.EnfantCoche(TExtractionCours::FixeMobiles));
  CheckBoxNonMobiliteFixe->setChecked(x.EnfantCoche(TExtractionCours::FixeNonMobiles));
  CheckBoxMobiliteVariable->setChecked(x.EnfantCoche(TExtractionCours::VariableMobiles));
  CheckBoxCumulVariable->setChecked(x.EnfantCoche(TExtractionCours::VariableCumulables));
  CheckBoxDeterminesVariable->setChecked(x.EnfantCoche(TExtractionCours::VariableDetermines));
}

// The weeks are the only criterion not sent on as it changes, so this has to be called before the
// criteria are used or memorised.
void TFicheExtractionCours::LireBoites() {
  logique_->DefinirSemaines(DomaineExtraction->Domaine());
}

// To be called after each change to the chosen subjects or resources: it resizes the lists,
// repaints them and decides again which of the two resource rules can be used.
void TFicheExtractionCours::ActualiserRessourcesExtraction() {
  for (int i = 0; i < kNombreListesExtraction; ++i) {
    // An empty list keeps one blank row, so there is still a row to paint and to hold the focus.
    MultiListesExtraction[i]->SetRowCount(std::max<int>(static_cast<int>(DescriptionExtraction.Elements[i].size()), 1));
    MultiListesExtraction[i]->viewport()->update();
  }
  const bool auMoinsUne = initialisee_ && logique_->AuMoinsUneActif();
  BtnRadioAuMoinsUneRessource->setEnabled(auMoinsUne);
  LabelRessource->setEnabled(auMoinsUne);
  // Below two resources "Toutes ces ressources" is the only choice.
  if (!auMoinsUne) BtnRadioToutesLesRessources->setChecked(true);
  GrilleExtraction->update();
}

// Lets the user pick elements for one list through the shared selection window. The validation
// callback only collects the numbers; they join the criteria once the window has closed with OK,
// so cancelling changes nothing.
void TFicheExtractionCours::AjouterAListe(int liste) {
  if (liste < 0 || liste >= kNombreListesExtraction) return;
  controls::CreerFicheSelection();
  controls::TFicheSelection* f = controls::FicheSelection();
  if (f == nullptr) return;
  f->hide();
  // List 1 gives kind 0, list 2 kind 1, and so on. For the subjects this is -1, which the subject
  // branch and the callback do not use.
  const int32_t genreRessource = liste - 1;
  std::vector<uint32_t> choisis;
  // `choisis` is held by reference, so the window has to finish before this method returns. It
  // does in both branches, as each waits for its result.
  auto valider = [f, &choisis, genreRessource, liste] {
    controls::TOrzStringList* l = f->ListeSelection;
    std::vector<int32_t> lignes;
    // Selected lines are numbered from 1, hence the loop bounds.
    for (int i = 1; i <= l->NombreSelectionnes(); ++i) lignes.push_back(l->LigneSelectionnee(i));
    // With nothing marked, the current row counts as the choice, unless it is one of the fixed
    // heading rows.
    if (lignes.empty() && l->Current().Y >= l->FixedRows()) lignes.push_back(l->Current().Y);
    for (int32_t ligne : lignes) {
      const controls::TypeElementSelection* e = controls::TableSelection().Ligne(ligne - l->FixedRows() + 1);
      // Heading lines carry no element, and a resource of another kind does not belong in this
      // list, so both are passed over.
      if (e != nullptr && !e->Entete && (liste == 0 || e->GenreRessource == genreRessource)) choisis.push_back(e->Element);
    }
    return true;
  };
  const QWidget* bouton = BoutonsListes[liste];
  // In screen coordinates, because the pop-up is a separate window anchored to the button.
  const QRect rect(bouton->mapToGlobal(QPoint(0, 0)), bouton->size());
  int resultat = controls::mrCancel;
  if (liste == 0) {
    f->Preparer(1, false, false, false, 0, false);
    f->setWindowTitle(extraction::Texte(kClesListes[liste]));
    f->DefinirColonneNom(180);
    // Added to the existing options so that several subjects can be picked at once.
    f->ListeSelection->SetOrzOptions(f->ListeSelection->OrzOptions() | controls::AvecMultiSelec);
    resultat = f->Afficher(rect, controls::NombreElementsSelection(), valider, nullptr, false, true, false);
  } else {
    // The resources' pop-up, as every window that adds resources to courses shows it.
    TDemandeChoixRessources demande;
    demande.GenreRessource = static_cast<uint8_t>(genreRessource);
    demande.Fenetre = kChoixExtraction;
    // The callback reads the list of the shared selection window in this branch too, so the
    // service has to present its choice in that same window.
    demande.Validation = valider;
    demande.Ancre = rect;
    resultat = ServicesChoixRessources.MontrerChoixRessourcesCours(demande);
  }
  if (resultat != controls::mrOk) return;
  for (uint32_t e : choisis) logique_->AjouterElement(liste, e);
  ActualiserRessourcesExtraction();
}

// Delete removes the current row of whichever list has the key press, and the event stops here.
// Every other event goes on to the base class.
bool TFicheExtractionCours::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    for (int i = 0; i < kNombreListesExtraction; ++i)
      if (objet == MultiListesExtraction[i]) {
        // The list has one row even when it is empty, so the row passed on may have no element
        // behind it.
        logique_->RetirerElement(i, MultiListesExtraction[i]->Current().Y);
        ActualiserRessourcesExtraction();
        return true;
      }
  }
  return TFicheModale::eventFilter(objet, e);
}

// Runs one extraction. The weeks are read first, since the criteria do not have them yet. The
// three buttons are disabled before the long work, so that a second click cannot start another
// extraction while the waiting window is up, and they remain disabled afterwards;
// OuvrirExtractionCours enables them for the next window.
void TFicheExtractionCours::BtnExtraireClick(uint8_t tag) {
  LireBoites();
  auto desactiver = [this] {
    for (TOrzSpeedButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->setEnabled(false);
  };
  desactiver();
  controls::PatienterPendant(TraduireCle("SupConstExtraction_en_cours_...7"), [this, tag] { logique_->Extraire(tag); });
  desactiver();
  // The courses of the selection's description selected again, the list refreshed.
  SelectionnerListeCours(ListeCoursSelectionnes(), false);
  if (RafraichirListeCours) RafraichirListeCours();
}

// Runs the window from opening to closing. The context is set before the window is built and reset
// both when it hides and here, so it is back to 0 even if the window was never shown. The refresh
// function must be in place before exec, because the extraction and the hiding both use it. The
// window is destroyed on return, which also detaches it from its Qt parent.
void OuvrirExtractionCours(QWidget* parent) {
  ContexteFenetreExtraction = 3;
  auto fiche = std::make_unique<TFicheExtractionCours>(parent);
  for (TOrzSpeedButton* b : {fiche->BtnExtraire, fiche->BtnAjouter, fiche->BtnEnlever}) b->setEnabled(true);
  fiche->RafraichirListeCours = [] { shell::RafraichirAffichageCourant(true, true, true, false); };
  // Starts each opening without the restriction to courses already extracted, in step with the box
  // that Preparer unticks.
  LimiterAuxExtraits = false;
  fiche->exec();
  ContexteFenetreExtraction = 0;
}

}  // namespace velcor::ecrans
