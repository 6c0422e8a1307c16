/*
 * Shows the general preferences in a tabbed window and applies each change when its control is
 * used, so there is no confirmation step. ChangerPage keeps one page alive at a time and builds it
 * anew from the stored settings, and the last page is remembered for the run. Closing goes through
 * done, which refreshes the week bar, lists and menus once. Preferences holds the settings of this
 * module; the installer functions lend them to other modules through hooks that read the current
 * value when called.
 */
#include "shell/FichePreferencesGenerales.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "controls/FichePanelORZMessage.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "shell/CommandesMenus.h"
#include "controls/VCLEdDom.h"
#include "controls/ObjetDomaine.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheDonnees.h"
#include "shell/FicheMenus.h"
#include "shell/FicheGlobales.h"
#include "shell/FicheReductionListe.h"
#include "shell/ModesAffichage.h"
#include "shell/PreferencesJournal.h"

namespace velcor::shell {

// Shared by the pages and by the hooks installed at the end, and set back to its defaults by
// InitialiserModulePreferencesGenerales.
ReglagesPreferences Preferences;
CrochetsPreferencesGenerales CrochetsPreferences;

namespace {

QString TextePreferences(const char* cle) { return platform::VersQString(Traduire(cle)); }
// Group captions have two blanks on each side.
QString TitreGroupePreferences(const char* cle) {
  return QStringLiteral("  ") + TextePreferences(cle) + QStringLiteral("  ");
}

// The page shown last in this run.
int& DernierePagePreferences() {
  // A function-local static keeps its value between two openings of the window, but not between
  // two runs. It starts on the display page.
  static int page = kPagePreferencesAffichage;
  return page;
}

// A label whose click toggles a check box.
void BasculerParLibelle(QLabel* libelle, QCheckBox* boite) {
  // linkActivated is emitted only for a link, so callers must wrap the label's text in an anchor.
  // click() acts like the user's own click: it toggles the box and emits clicked and toggled, so
  // the handlers of the box run as well.
  libelle->setBuddy(boite);
  QObject::connect(libelle, &QLabel::linkActivated, boite, [boite] { boite->click(); });
  libelle->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
}

bool AdministrateurDuProfil() { return reseau::UtilisateurCourantEstAdministrateur(); }

}  // namespace

// Both conditions are needed: an administrator connected in consultation mode gets false, and the
// controls that depend on this are greyed.
bool PeutModifierGestionDonnees() {
  return AdministrateurDuProfil() && reseau::ModeAccesCourant != reseau::ModeConsultation;
}

std::string CheminJournalBaseOuverte() {
  // Without FicheGlobales no base name can be formed, and the empty text returned makes the
  // journal page show an empty path.
  if (FicheGlobales == nullptr) return std::string();
  const std::string base =
      (std::filesystem::path(FicheGlobales->FichierOrz.Repertoire()) / FicheGlobales->FichierOrz.NomFichier()).string();
  // The path is that of today's journal, so it changes with the date even when the base stays the
  // same.
  const QDate aujourdhui = QDate::currentDate();
  return NomFichierJournal(base, aujourdhui.year(), aujourdhui.month(), aujourdhui.day());
}

TFichePreferencesGenerales::TFichePreferencesGenerales(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePreferencesGenerales"));
  setWindowTitle(TextePreferences("EcrPreferencesGeneralesTitre"));
  auto* principal = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  // The tabs must be added in the order of the kPagePreferences constants, because those serve as
  // tab indexes in ChangerPage and in the visibility call below.
  for (const char* cle : {"EcrPreferencesGeneralesAffichage", "EcrPreferencesGeneralesImpression",
                          "EcrPreferencesGeneralesJournal", "EcrPreferencesGeneralesListe"}) {
    auto* onglet = new QWidget(PageControl);
    // The layout installs itself on the tab; ChangerPage later adds the page's form through
    // onglet->layout().
    new QVBoxLayout(onglet);
    PageControl->addTab(onglet, TextePreferences(cle));
  }
  // The tab is hidden and not removed, so the indexes of the tabs after it do not shift.
  PageControl->setTabVisible(kPagePreferencesJournal, AdministrateurDuProfil());
  principal->addWidget(PageControl);
  BtnFermer = new QPushButton(TextePreferences("SupConstFermer"), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  boutons->addWidget(BtnFermer);
  principal->addLayout(boutons);
  connect(BtnFermer, &QPushButton::clicked, this, [this] {
    // The server drops the journals it no longer needs.
    SupprimerJournauxInutiles(0, false);
    // accept ends in done, where the refreshes take place.
    accept();
  });
  int page = DernierePagePreferences();
  // The journal page may have been remembered while an administrator was connected. If its tab is
  // hidden now, the display page opens instead.
  if (page == kPagePreferencesJournal && !PageControl->isTabVisible(page)) page = kPagePreferencesAffichage;
  PageControl->setCurrentIndex(page);
  // Called directly because the signal is connected only afterwards. Connected earlier,
  // setCurrentIndex would build a page twice when the index changes, while for an unchanged index
  // no signal would come at all.
  ChangerPage(page);
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) { ChangerPage(p); });
  resize(560, 520);
}

// After done the page pointers are already null, and deleting null does nothing, so this second
// call is harmless for them. It matters when the window is destroyed without having gone through
// done.
TFichePreferencesGenerales::~TFichePreferencesGenerales() { FermerPages(); }

void TFichePreferencesGenerales::FermerPages() {
  delete affichage_;
  // The pointers are cleared right after deletion because this method runs at each page change, in
  // done and in the destructor.
  affichage_ = nullptr;
  delete impression_;
  impression_ = nullptr;
  delete journal_;
  journal_ = nullptr;
  FermerFiltrageDonnees();
}

void TFichePreferencesGenerales::ChangerPage(int page) {
  // currentChanged can deliver -1 when no tab is current; such a value must not reach
  // PageControl->widget.
  if (page < 0 || page > kPagePreferencesListe) return;
  // The previous page is destroyed before the new one is built. A page therefore reads its
  // settings afresh on return, and pointers to its controls must not be kept across a change.
  FermerPages();
  page_ = page;
  DernierePagePreferences() = page;
  QWidget* onglet = PageControl->widget(page);
  QWidget* forme = nullptr;
  switch (page) {
    case kPagePreferencesAffichage: forme = affichage_ = new TFicheParametrePreferencesGeneralesAffichage(*this, onglet); break;
    case kPagePreferencesImpression: forme = impression_ = new TFicheParametrePreferencesGeneralesImpression(onglet); break;
    case kPagePreferencesJournal: forme = journal_ = new TFicheParametrePreferencesGeneralesJournal(onglet); break;
    // This page is opened by another module directly in the tab, so forme stays null and the
    // common placement below is skipped.
    case kPagePreferencesListe: OuvrirFiltrageDonnees(onglet); break;
  }
  if (forme != nullptr) {
    onglet->layout()->addWidget(forme);
    forme->show();
  }
}

// Lists the menu items to trigger at closing, student sheet first. With elevesActives true and
// kGenreModules both names come back; with elevesActives false and kGenreDiplomes, the class list
// comes back only in kModeClasseApports, and in another mode the result is empty.
std::vector<const char*> ElementsMenusApresPreferences(bool elevesActives, TypeGenreDonnees genre, uint8_t modeClasse) {
  std::vector<const char*> elements;
  if (elevesActives) elements.push_back("CmdDonneeEleveFicheEleve");
  if (genre == kGenreModules || genre == kGenreCursus || (genre == kGenreDiplomes && modeClasse == kModeClasseApports))
    elements.push_back("CmdListeClasses");
  return elements;
}

// accept, reject and the window's close button arrive here, so the final refreshes do not depend
// on how the user leaves.
void TFichePreferencesGenerales::done(int resultat) {
  if (!ferme_) {
    // Set before the work starts, so that a further call to done, even one made during the
    // refreshes, goes straight to the base class.
    ferme_ = true;
    // The week bar numbers its weeks as the display page says.
    if (EcranPrincipal != nullptr && EcranPrincipal->ObjetDomaine != nullptr)
      for (int i = 0; i <= EcranPrincipal->ObjetDomaine->NombreDomaines(); ++i)
        if (controls::TCustomDomaine* domaine = EcranPrincipal->ObjetDomaine->GetDomaine(i))
          domaine->SetSemainesCalendaires(Preferences.SemainesCalendaires);
    RafraichirAffichageCourant(true, true, true, false);
    if (ZoneDonnees.Onglets[1].Rafraichir) ZoneDonnees.Onglets[1].Rafraichir(false);
    // The page forms go before the menu items are triggered, so no preference control is left
    // while those commands run.
    FermerPages();
    // The menus' student-sheet and class-list items, brought up to date first.
    const uint8_t modeClasse = DonneeClasse.Ouvert ? DonneeClasse.ModeCourant : uint8_t{0};
    for (const char* element : ElementsMenusApresPreferences(ElevesActives, ZoneDonnees.GenreCourant, modeClasse)) {
      if (FicheMenus == nullptr) break;
      // trigger() does nothing on a disabled action, so the items must match the settings just
      // changed. The update is repeated in the loop because the first command may change the state
      // the second depends on.
      FicheMenus->MettreAJourEtatMenus();
      if (QAction* a = FicheMenus->Element(element)) a->trigger();
    }
  }
  QDialog::done(resultat);
}

// The reference to the window is kept because GestionElevesCliquee sets ElevesActives there, which
// done reads after this page is gone. The window must therefore outlive the page.
TFicheParametrePreferencesGeneralesAffichage::TFicheParametrePreferencesGeneralesAffichage(
    TFichePreferencesGenerales& fenetre, QWidget* parent)
    : QWidget(parent), fenetre_(fenetre) {
  setObjectName(QStringLiteral("FicheParametrePreferencesGeneralesAffichage"));
  auto* colonne = new QVBoxLayout(this);

  // The keys write accented letters as single bytes with \x escapes, so they do not depend on the
  // encoding of the source. A hexadecimal digit placed right after such an escape would be taken
  // into it.
  auto* semaines = new QGroupBox(TitreGroupePreferences("SupConstNum\xE9ro_de_semaine4"), this);
  auto* ls = new QVBoxLayout(semaines);
  // Radio buttons exclude each other within the same parent. Having the group box as parent keeps
  // the week choice independent of the headcount choice below.
  RBSemainesCalendaires = new QRadioButton(TextePreferences("SupConstConserver_les_num\xE9ros_calendaires5"), semaines);
  RBSemainesRenumerotees = new QRadioButton(TextePreferences("SupConstRenum\xE9roter_\xE0_partir_de_18"), semaines);
  RBSemainesCalendaires->setProperty("Tag", 1);
  ls->addWidget(RBSemainesCalendaires);
  ls->addWidget(RBSemainesRenumerotees);
  colonne->addWidget(semaines);

  auto* eleves = new QGroupBox(TitreGroupePreferences("SupConstGestionDesEtudiants"), this);
  auto* le = new QVBoxLayout(eleves);
  CBGestionEleves = new QCheckBox(TextePreferences("EcrParametrePreferenceDonneesApportGestionEleve"), eleves);
  CBGestionEleves->setObjectName(QStringLiteral("CBGestionEleves"));
  LabelEffectifs = new QLabel(TextePreferences("EcrParametrePreferencesGeneralesAffichageGestionEffectifs"), eleves);
  RBEffectifs1 = new QRadioButton(TextePreferences("EcrParametrePreferencesGeneralesAffichageGestionEffectifs1"), eleves);
  RBEffectifs2 = new QRadioButton(TextePreferences("EcrParametrePreferencesGeneralesAffichageGestionEffectifs2"), eleves);
  le->addWidget(CBGestionEleves);
  le->addWidget(LabelEffectifs);
  le->addWidget(RBEffectifs1);
  le->addWidget(RBEffectifs2);
  colonne->addWidget(eleves);

  auto* cursus = new QGroupBox(TitreGroupePreferences("EcrParametreGestionCursus"), this);
  auto* lc = new QVBoxLayout(cursus);
  CBGestionCursus = new QCheckBox(TextePreferences("EcrParametreActiverGestionCursus"), cursus);
  lc->addWidget(CBGestionCursus);
  colonne->addWidget(cursus);

  auto* messages = new QGroupBox(TitreGroupePreferences("EcrParametrePrefereneceDonneeMessagesDTessaly"), this);
  auto* lm = new QVBoxLayout(messages);
  CBMessages = new QCheckBox(TextePreferences("EcrParametrePrefereneceDonneeOrzMessage"), messages);
  CBMessages->setObjectName(QStringLiteral("CBMessages"));
  auto* commentaire = new QLabel(TextePreferences("EcrParametrePrefereneceDonneeOrzMessage2"), messages);
  commentaire->setWordWrap(true);
  lm->addWidget(CBMessages);
  lm->addWidget(commentaire);
  colonne->addWidget(messages);
  colonne->addStretch();

  // Each control stores its setting; the headcount's and curricula's follow the students'.
  auto semainesChoisies = [this] {
    // A click on the button already chosen changes nothing and must not mark the base as modified,
    // hence the comparison before storing.
    const bool calendaires = RBSemainesCalendaires->isChecked();
    if (calendaires == Preferences.SemainesCalendaires) return;
    Preferences.SemainesCalendaires = calendaires;
    MarquerBaseModifiee();
  };
  // clicked is emitted for user clicks and not for setChecked, so MettreAJour can set the buttons
  // without starting these handlers.
  connect(RBSemainesCalendaires, &QRadioButton::clicked, this, semainesChoisies);
  connect(RBSemainesRenumerotees, &QRadioButton::clicked, this, semainesChoisies);
  connect(CBGestionEleves, &QCheckBox::clicked, this, [this] { GestionElevesCliquee(); });
  auto effectifs = [this] {
    // The second button stands for 0 and the first for 1, the same mapping MettreAJour uses. The
    // controls are then read again from Reglages, so they show what was really stored.
    ModifierGestionEffectif(RBEffectifs2->isChecked() ? 0 : 1, false);
    MettreAJour();
  };
  connect(RBEffectifs1, &QRadioButton::clicked, this, effectifs);
  connect(RBEffectifs2, &QRadioButton::clicked, this, effectifs);
  connect(CBGestionCursus, &QCheckBox::clicked, this, [this](bool coche) {
    ParametresDeLaBase().SetGestionModulesEtCursus(coche ? 1 : 0);
    MettreAJour();
    // The diplomas page shows its subject-contributions button as the setting now says.
    RafraichirDonneeClasse(false);
    // Comes after the refresh, since the page may have gained or lost a button and its layout has
    // to follow.
    DimensionnerDonneeClasse();
  });
  connect(CBMessages, &QCheckBox::clicked, this, [](bool coche) {
    // Ticked, the questions are answered Yes without showing.
    Preferences.MessagesConfirmation = coche ? 0 : 1;
    MarquerBaseModifiee();
  });
  MettreAJour();
}

// Brings the controls in line with the stored settings and the user's rights. It is called after a
// change as well as at creation, because one setting enables or greys others.
void TFicheParametrePreferencesGeneralesAffichage::MettreAJour() {
  const bool modifiable = PeutModifierGestionDonnees();
  const bool eleves = Reglages.GestionParEleves != 0;
  RBSemainesCalendaires->setChecked(Preferences.SemainesCalendaires);
  RBSemainesRenumerotees->setChecked(!Preferences.SemainesCalendaires);
  CBGestionEleves->setChecked(eleves);
  CBGestionEleves->setEnabled(modifiable);
  LabelEffectifs->setEnabled(eleves);
  // The headcount choice needs both student management and the right to change it. With management
  // on but no such right, the label stays enabled while the two buttons are greyed.
  RBEffectifs1->setEnabled(eleves && modifiable);
  RBEffectifs2->setEnabled(eleves && modifiable);
  RBEffectifs1->setChecked(Reglages.GestionEffectif != 0);
  RBEffectifs2->setChecked(Reglages.GestionEffectif == 0);
  CBGestionCursus->setChecked(ParametresDeLaBase().GestionModulesEtCursus() != 0);
  CBGestionCursus->setEnabled(modifiable);
  CBMessages->setChecked(Preferences.MessagesConfirmation == 0);
}

void TFicheParametrePreferencesGeneralesAffichage::GestionElevesCliquee() {
  // The box has already changed when clicked arrives, so this is the state asked for and not the
  // one before.
  const bool actif = CBGestionEleves->isChecked();
  // Students that would lose their management: the students screens ask first.
  if (!actif && TableEleves != nullptr && XiNombre(TableEleves) > 0 && !CrochetsPreferences.ConfirmerArretGestionEleves()) {
    // The refusal comes before anything is stored, so putting the tick back is enough to undo the
    // click.
    CBGestionEleves->setChecked(true);
    return;
  }
  // The setting is stored before ActiverGestionEleves is called, so that check runs with
  // management already on; a refusal is therefore undone by a second call.
  ModifierGestionParEleves(actif ? 1 : 0, false);
  // Switched on, the memberships must agree with the part links: a cancelled check leaves the
  // management off, as it was.
  if (actif && !CrochetsPreferences.ActiverGestionEleves()) {
    ModifierGestionParEleves(0, false);
    // Reads the stored settings again, which unticks the box and greys the headcount choice.
    MettreAJour();
    return;
  }
  if (!actif && FicheDonnees != nullptr) FicheDonnees->ElevesDesactives = true;
  // Recorded on the window and not on the page, because done uses it after the page is deleted to
  // decide whether to trigger the student sheet item.
  if (actif) fenetre_.ElevesActives = true;
  MettreAJour();
  // The current list takes the columns the setting allows, and the diplomas page its
  // students-of-a-part button.
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (genre < kNombreGenresDonnees)
    if (const auto configurer = ZoneDonnees.Emplacements[genre].Descripteur.Configurer) configurer();
  RafraichirDonneeClasse(false);
  DimensionnerDonneeClasse();
  RafraichirAffichageCourant(true, true, true, false);
}

TFicheParametrePreferencesGeneralesImpression::TFicheParametrePreferencesGeneralesImpression(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametrePreferencesGeneralesImpression"));
  auto* colonne = new QVBoxLayout(this);
  auto* entete = new QGroupBox(TitreGroupePreferences("SupConstEnTete"), this);
  auto* l = new QHBoxLayout(entete);
  CBImprimerDates = new QCheckBox(entete);
  CBImprimerDates->setObjectName(QStringLiteral("CBImprimerDates"));
  // The anchor is what makes the label emit linkActivated, and its style hides the look of a link.
  // The translated text is escaped so that characters such as "<" or "&" are shown and not read as
  // markup.
  auto* libelle = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:black;text-decoration:none\">") +
                                 TextePreferences("EcrParametrePreferencesGeneralesImpressionImprimerDates").toHtmlEscaped() +
                                 QStringLiteral("</a>"),
                             entete);
  BasculerParLibelle(libelle, CBImprimerDates);
  l->addWidget(CBImprimerDates);
  l->addWidget(libelle);
  l->addStretch();
  colonne->addWidget(entete);
  colonne->addStretch();
  // Set before the connection, because toggled is also emitted by setChecked and filling the page
  // must not count as a change.
  CBImprimerDates->setChecked(ImprimerDates());
  connect(CBImprimerDates, &QCheckBox::toggled, this, [](bool coche) {
    // Without a real difference neither the configuration field is written nor the base marked as
    // modified.
    if (coche == ImprimerDates()) return;
    FixerChampEnteteConfiguration(kOffsetImprimerDates, coche ? 1 : 0);
    MarquerBaseModifiee();
  });
}

TFicheParametrePreferencesGeneralesJournal::TFicheParametrePreferencesGeneralesJournal(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametrePreferencesGeneralesJournal"));
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(new QLabel(TextePreferences("EcrParametrePreferencesGeneralesJournalRepertoire"), this));
  LabelChemin = new QLabel(this);
  LabelChemin->setObjectName(QStringLiteral("LabelChemin"));
  QFont gras(QStringLiteral("Arial"));
  gras.setBold(true);
  LabelChemin->setFont(gras);
  // This fixed width is the limit used below to decide whether the path is shortened.
  LabelChemin->setFixedWidth(480);
  const QString chemin = platform::VersQString(CheminJournalBaseOuverte());
  // Too wide: the root, "/.../" and the file's folder and name, the whole path as hint.
  QString montre = chemin;
  // Measured with the bold font the label uses, as the default font would give another width.
  // Example: if "/data/school/bases/j.log" were too wide, the pieces "/", "...", "/bases" and
  // "/j.log" would give "/.../bases/j.log".
  if (QFontMetrics(gras).horizontalAdvance(chemin) > LabelChemin->width()) {
    const std::filesystem::path p(CheminJournalBaseOuverte());
    montre = platform::VersQString(p.root_path().string() + "..." + "/" + p.parent_path().filename().string() + "/" +
                                   p.filename().string());
  }
  LabelChemin->setText(montre);
  LabelChemin->setToolTip(chemin);
  colonne->addWidget(LabelChemin);
  auto* duree = new QHBoxLayout();
  duree->addWidget(new QLabel(TextePreferences("EcrParametrePreferencesGeneralesJournalPendant"), this));
  CBJours = new QComboBox(this);
  CBJours->setObjectName(QStringLiteral("CBJours"));
  for (const std::string& entree : EntreesJoursJournal()) CBJours->addItem(platform::VersQString(entree));
  // The list shows texts while the setting is a number of days. IndexJoursJournal goes from days
  // to position and JoursDeLIndex goes back, so both must agree with the order of
  // EntreesJoursJournal.
  CBJours->setCurrentIndex(IndexJoursJournal(Reglages.JoursConservationJournal));
  duree->addWidget(CBJours);
  duree->addStretch();
  colonne->addLayout(duree);
  auto* trace = new QHBoxLayout();
  CBConserverTrace = new QCheckBox(this);
  CBConserverTrace->setObjectName(QStringLiteral("CBConserverTrace"));
  CBConserverTrace->setChecked(Reglages.ConserverTrace != 0);
  auto* libelle = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:black;text-decoration:none\">") +
                                 TextePreferences("EcrParametrePreferencesGeneralesJournalCheckBoxConserverTrace").toHtmlEscaped() +
                                 QStringLiteral("</a>"),
                             this);
  BasculerParLibelle(libelle, CBConserverTrace);
  trace->addWidget(CBConserverTrace);
  trace->addWidget(libelle);
  trace->addStretch();
  colonne->addLayout(trace);
  colonne->addStretch();
  // activated comes from a choice made by the user and not from setCurrentIndex, so filling the
  // list does not store anything.
  connect(CBJours, &QComboBox::activated, this, [](int index) { ModifierJoursConservationJournal(JoursDeLIndex(index), false); });
  connect(CBConserverTrace, &QCheckBox::clicked, this, [](bool coche) { ModifierConserverTrace(coche ? 1 : 0, false); });
}

// Any value other than 0 in the header field counts as yes; the print page writes 1 or 0.
bool ImprimerDates() { return ChampEnteteConfiguration(kOffsetImprimerDates) != 0; }

void InstallerPreferencesGenerales() {
  CommandesMenus.PreferencesGenerales = &CmdPreferencesGenerales;
  // The calendars label weeks and the main window asks its questions as the display page says.
  SemainesCalendairesUtilisateur = [] { return Preferences.SemainesCalendaires; };
  // The lambda reads Preferences when it is called, so a change made in the window takes effect
  // without installing the hook again.
  CrochetsPrincipal.QuestionsAffichees = [] { return Preferences.MessagesConfirmation != 0; };
}

// Empties the three hooks set by InstallerPreferencesGenerales. The values in Preferences are
// kept.
void RetirerPreferencesGenerales() {
  CommandesMenus.PreferencesGenerales = nullptr;
  SemainesCalendairesUtilisateur = nullptr;
  CrochetsPrincipal.QuestionsAffichees = nullptr;
}

void InitialiserModulePreferencesGenerales() {
  // Replaces the settings with their defaults, so values loaded earlier would be lost; this has to
  // run before they are read in.
  Preferences = ReglagesPreferences{};
  // The confirmation dialogs use the same test as the main window's questions, so one check box
  // governs both.
  controls::ConfirmationsDemandees = [] { return Preferences.MessagesConfirmation != 0; };
}

void FinaliserModulePreferencesGenerales() { controls::ConfirmationsDemandees = nullptr; }

void CmdPreferencesGenerales() {
  TFichePreferencesGenerales fenetre;
  // exec returns once done has finished, so the refreshes and menu commands are over before the
  // window is destroyed at the end of this function.
  fenetre.exec();
}

}  // namespace velcor::shell
