/*
 * Builds the menus, tool strip and clock of the main window from inventory tables, then keeps them
 * in step with the client's state. The constructor creates images, menus and buttons in that
 * order. After that, MettreAJourEtatMenus reads the entries, has the rules turn them into etats_,
 * and Appliquer carries etats_ over to actions_ and boutons_, which follow the inventory by rank.
 * A click leads back by rank or handler name to the installed command, looked up at that moment.
 * The free functions at the end create and free the single FicheMenus and fill or empty the hooks
 * that reach it.
 */
#include "shell/FicheMenus.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <charconv>
#include <string_view>

#include "controls/MnemoniquesMenu.h"
#include "controls/SaisieSurPlace.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "kernel/ChangementDeLangue.h"
#include "kernel/HooksTraduction.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "shell/ApplicationClient.h"
#include "shell/BasesRecentes.h"
#include "shell/CommandesMenus.h"
#include "shell/EcranPrincipal.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/EtatMenus.h"
#include "shell/FicheGlobales.h"
#include "shell/InventaireMenus.h"
#include "shell/MenuFichier.h"
#include "shell/MenuOptions.h"

namespace velcor::shell {

namespace {

QString TexteMenus(const char* cle) { return platform::VersQString(Traduire(cle)); }

// The caption an item gets at creation.
QString LegendeCreation(const ElementMenu& e) {
  switch (e.Legende) {
    case GenreLegende::Cle:
    case GenreLegende::ParEtat: {
      std::string t = Traduire(e.Texte);
      // Under AideDebut the dots follow the text directly; under another parent a blank comes
      // first, so a text "Ouvrir" becomes "Ouvrir ...".
      if (e.Drapeaux & kSuspension) t += std::string(e.Parent) == "AideDebut" ? "..." : " ...";
      return platform::VersQString(t);
    }
    case GenreLegende::Fixe: return platform::VersQString(e.Texte);
    // The frame is split in two parts around the translated text. For Editer1,
    // PresenterTitresDeSection later frames the titles again to the width of the menu.
    case GenreLegende::Titre:
      return platform::VersQString(PrefixeCadre(e.Cadre) + Traduire(e.Texte) + SuffixeCadre(e.Cadre));
    case GenreLegende::Vide:
    case GenreLegende::Separateur: break;
  }
  // Vide and Separateur leave the switch and end here with an empty caption.
  return {};
}

// Reads the mark CreerMenus puts on title actions. On an action without the property, the invalid
// QVariant converts to false.
bool EstTitre(QAction* a) { return a->property("titreSection").toBool(); }

// The current records of the course, resource, subject, resource-relation and course-link tables,
// kept for the turn and made current again at its end.
class PositionsTablesMenus {
 public:
  // tables_ is initialised before this body runs, so saving and restoring walk the same five
  // pointers. A table that was null at that moment is skipped both times.
  PositionsTablesMenus() {
    for (const void* t : Tables())
      if (t) XiSauverPosition(t);
  }
  ~PositionsTablesMenus() {
    for (const void* t : Tables())
      if (t) XiRestaurerPosition(t);
  }
  // A copy would restore the same saved positions a second time, so copying is ruled out.
  PositionsTablesMenus(const PositionsTablesMenus&) = delete;
  PositionsTablesMenus& operator=(const PositionsTablesMenus&) = delete;

 private:
  // Read once: a table made or freed during the turn is not one this turn saved.
  std::array<const void*, 5> tables_{TableCours, TableRessources, TableMatieres, TableRelationsRessources,
                                     TableRelationsCours};
  const std::array<const void*, 5>& Tables() const { return tables_; }
};

}  // namespace

// The order of the three creation calls counts: CreerMenus dereferences the image lists, and
// AfficherMenus indexes boutons_, which CreerBarreOutils fills. Element and Menu are dereferenced
// below without a null test, so the names used here must stay in the inventory.
TFicheMenus::TFicheMenus(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheMenus"));
  hide();
  CreerImages();
  CreerMenus();
  CreerBarreOutils();

  // FormCreate: the hidden status pieces, MenuDebut on the main window, the strip on the window.
  Btn1024->hide();
  LabelResolution->hide();
  BtnDuvane->hide();
  // MettreAJourHeure tests the same width of 640 and then leaves the label alone, so the two
  // conditions have to change together.
  if (EcranPrincipal && EcranPrincipal->width() == 640) PanelHeure->hide();
  AfficherMenus(false);
  if (EcranPrincipal) {
    barre_ = new QToolBar(EcranPrincipal);
    barre_->setObjectName(QStringLiteral("BarreOutilsMenus"));
    barre_->setMovable(false);
    barre_->setFloatable(false);
    // addWidget hands SpeedPanel over to the tool bar, so deleting barre_ in the destructor also
    // deletes the strip and its buttons. Without a main window the strip stays a child of this
    // hidden form.
    barre_->addWidget(SpeedPanel);
    EcranPrincipal->addToolBar(Qt::TopToolBarArea, barre_);
  }
  PanelModeExclusif->setToolTip(QString());
  BtnModeFonctionnement->setText(TexteMenus("EcrMenusPanelMode"));
  if (TChangementDeLangue::MenuVisible()) {
    Menu("CmdLangue")->menuAction()->setVisible(true);
    MarquerLangue();
  } else {
    Menu("CmdLangue")->menuAction()->setVisible(false);
  }
  Element("CmdPermuterGroupes")->setVisible(false);
  // The visibilities set from here on last until the rules answer otherwise: Appliquer leaves an
  // item's visibility alone while its state is -1.
  const bool eleves = Reglages.GestionParEleves != 0;
  for (const char* n : {"CmdDonneeGroupeEleve", "CmdDonneeClasseEleve"}) Element(n)->setVisible(eleves);
  Menu("CmdDonneeEleves")->menuAction()->setVisible(eleves);
  const bool modules = ParametresDeLaBase().GestionModulesEtCursus() != 0;
  Menu("CmdDonneesModulesCursus")->menuAction()->setVisible(modules);
  Element("CmdApportsMatiereClasses")->setVisible(modules);
  Element("CommandeInterne")->setVisible(false);
  Element("CommandeInterne")->setEnabled(false);
  Element("CmdAffecterCivilite")->setVisible(true);
  ConstruireBasesRecentes();
  Element("CmdStatistiquesVerificationBase")->setVisible(false);
  Element("CmdCreerRaccourci")->setVisible(true);

  TimerHeure = new QTimer(this);
  // The label shows minutes only, but a tick each second makes a new minute appear about a second
  // late at most. The direct call to MettreAJourHeure below fills the label before the first tick.
  TimerHeure->setInterval(1000);
  connect(TimerHeure, &QTimer::timeout, this, [this] { MettreAJourHeure(); });
  TimerHeure->start();
  TimerException = new QTimer(this);
  TimerException->setInterval(5000);
  MettreAJourHeure();
  // Before the first idle turn (all the time MenuDebut is shown) the items keep their design
  // state, less the commands not built.
  etats_.Elements.assign(actions_.size(), EtatElementMenu{});
  // Appliquer indexes both state vectors by the ranks of actions_ and boutons_, so they need these
  // sizes before it runs.
  etats_.Boutons.assign(boutons_.size(), EtatElementMenu{});
  Appliquer();
}

TFicheMenus::~TFicheMenus() {
  // What the form lent to the main window is taken back before the menus are deleted: first the
  // entries of the menu bar, then the tool bar with the strip inside it.
  if (EcranPrincipal) {
    // The main window keeps its menu bar; the menus go with the form.
    if (QMenuBar* barre = EcranPrincipal->menuBar()) barre->clear();
    if (barre_) {
      EcranPrincipal->removeToolBar(barre_);
      delete barre_;
    }
  }
  // ConstruireBasesRecentes gave FicheGlobales the action pointers of RechargerBase, which must be
  // forgotten before that menu goes.
  if (FicheGlobales) FicheGlobales->ItemsBasesRecentes.clear();
  // Top-level menus are enough here: CreerMenus gives a sub-menu its containing menu as parent, so
  // Qt deletes it together with that parent.
  for (QMenu* m : menuDebut_) delete m;
  for (QMenu* m : menuCharge_) delete m;
  // Created without a parent, the pop-up has to be deleted explicitly.
  delete PopupReouvrir;
}

void TFicheMenus::CreerImages() {
  auto remplir = [](std::span<const ImageListeMenus> images) {
    // The first image sets the width and height for the whole list, so the span must hold at least
    // one image: front() on an empty span is undefined.
    const QImage premiere = platform::ChargerImageNommee(images.front().Nom);
    auto liste = std::make_unique<platform::ListeImages>(premiere.width(), premiere.height());
    for (const ImageListeMenus& i : images) {
      // Images go in by span order because an item's Image is its index in the list.
      liste->AddMasked(platform::ChargerImageNommee(i.Nom), static_cast<platform::TColor>(i.Transparente));
    }
    return liste;
  };
  imagesCharge_ = remplir(ImagesMenuCharge());
  imagesProprietes_ = remplir(ImagesProprietesPlacement());
}

void TFicheMenus::CreerMenus() {
  const auto elements = ElementsMenus();
  // The three vectors are sized before the loop so that they share the inventory's rank, by which
  // Cliquer and Appliquer find an item again.
  actions_.assign(elements.size(), nullptr);
  aGestionnaire_.assign(elements.size(), false);
  actifRegle_.assign(elements.size(), true);
  for (int rang = 0; rang < static_cast<int>(elements.size()); ++rang) {
    const ElementMenu& e = elements[static_cast<std::size_t>(rang)];
    const std::string parent = e.Parent;
    QMenu* conteneur = nullptr;
    // A parent has to come before its children in the inventory, as at() throws for a sub-menu not
    // created yet. MenuDebut and MenuCharge have no QMenu of their own, so conteneur stays null
    // for the rows directly under them.
    if (parent != "MenuDebut" && parent != "MenuCharge") conteneur = menus_.at(parent);
    QAction* a = nullptr;
    if (EstSousMenu(rang)) {
      auto* menu = new QMenu(LegendeCreation(e), conteneur);
      menu->setObjectName(QString::fromLatin1(e.Nom));
      menus_[e.Nom] = menu;
      // A sub-menu enters actions_ through its menuAction, so the rules can show, hide or disable
      // it just like a leaf.
      a = menu->menuAction();
      // Letters are given out at opening, when the captions and visible items of the moment are
      // known.
      connect(menu, &QMenu::aboutToShow, this, [menu] { controls::AttribuerMnemoniques(*menu); });
      if (conteneur) conteneur->addMenu(menu);
      else if (parent == "MenuDebut") menuDebut_.push_back(menu);
      else menuCharge_.push_back(menu);
      if (parent == "MenuCharge" && std::string(e.Nom) != "MenuWeb" && std::string(e.Nom) != "MenuAssistance")
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { SortieEditionListe(menu); });
    } else if (e.Legende == GenreLegende::Separateur) {
      // Separators and leaves go straight into conteneur, so a row directly under MenuDebut or
      // MenuCharge has to be a sub-menu.
      a = conteneur->addSeparator();
    } else {
      a = conteneur->addAction(LegendeCreation(e));
      if (e.Legende == GenreLegende::Titre) a->setProperty("titreSection", true);
    }
    a->setObjectName(QString::fromLatin1(e.Nom));
    // The Tag travels with the action: MarquerLangue compares it with the locale to find the
    // language to tick.
    a->setData(e.Tag);
    if (e.Raccourci) a->setShortcut(QKeySequence(QString::fromLatin1(e.Raccourci)));
    if (e.Drapeaux & kCocheAuto) a->setCheckable(true);
    if (e.Drapeaux & kMasque) a->setVisible(false);
    if (e.Drapeaux & kDesactive) {
      a->setEnabled(false);
      // Appliquer works out the enabled state from actifRegle_. If this stayed true, an item
      // disabled by design could be enabled at the first Appliquer.
      actifRegle_[static_cast<std::size_t>(rang)] = false;
    }
    if (e.Image >= 0) {
      const platform::ListeImages& liste =
          parent == "CmdModifierProprietesPlacementCours" ? *imagesProprietes_ : *imagesCharge_;
      // An index at or beyond the count of the list leaves the item without an icon instead of
      // reading past the end.
      if (e.Image < liste.Count()) a->setIcon(QIcon(QPixmap::fromImage(liste.Image(e.Image))));
    }
    // Items that tick by state are checkable; Données leaves and sub-menus, Options' pages and languages.
    if (e.Tag >= 1000 || parent == "MenuAfficher" || (parent == "Options1" && e.Gestionnaire) || parent == "CmdLangue")
      a->setCheckable(true);
    // An item whose handler does nothing in this client is never installed, so it stays disabled.
    if (e.Gestionnaire) {
      aGestionnaire_[static_cast<std::size_t>(rang)] = true;
      // With kSansAction the handler name still counts for Appliquer, which asks whether the
      // command is present, but a click is not passed on to Cliquer.
      if (!(e.Drapeaux & kSansAction)) connect(a, &QAction::triggered, this, [this, rang] { Cliquer(rang); });
    }
    actions_[static_cast<std::size_t>(rang)] = a;
  }
  // The Tag of the Données sub-menus is their page of the data tab.
  Element("CmdVerrouillerPeriode")
      ->setText(TexteMenus(reseau::ModeAccesCourant == reseau::ModeConsultation ? "EcrMenusParamAdminVerrouPeriodeConsult"
                                                                                : "EcrMenusParamAdminVerrouPeriode"));
  PopupReouvrir = new QMenu();
  PopupReouvrir->setObjectName(QStringLiteral("PopupReouvrir"));
  connect(PopupReouvrir, &QMenu::aboutToShow, this, [this] { ConstruireBasesRecentes(); });
}

// boutons_ and boutonActifRegle_ grow together in the order of BoutonsOutils(); Appliquer and
// AfficherMenus rely on that rank to match a button with its description and state.
void TFicheMenus::CreerBarreOutils() {
  SpeedPanel = new QWidget(this);
  SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
  SpeedPanel->setFixedHeight(30);
  auto* disposition = new QHBoxLayout(SpeedPanel);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  PanelCommandes = new QWidget(SpeedPanel);
  PanelCommandes->setObjectName(QStringLiteral("PanelCommandes"));
  PanelCommandes->setFixedWidth(184);
  disposition->addWidget(PanelCommandes);
  for (const BoutonOutil& b : BoutonsOutils()) {
    auto* bouton = new QToolButton(PanelCommandes);
    bouton->setObjectName(QString::fromLatin1(b.Nom));
    // Buttons are placed by coordinates and not by a layout, which lets Appliquer move one
    // sideways when the rules give a new Gauche.
    bouton->setGeometry(b.Gauche, 2, b.Largeur, 25);
    bouton->setToolTip(TexteMenus(b.CleAide));
    bouton->setAutoRaise(true);
    if (b.DesactiveConception) bouton->setEnabled(false);
    boutonActifRegle_.push_back(!b.DesactiveConception);
    const std::string gestionnaire = b.Gestionnaire;
    if (!b.SansAction)
      connect(bouton, &QToolButton::clicked, this, [this, gestionnaire] {
        // This handler name is answered on the spot and not looked up. The point (0, height) in
        // the button's own coordinates is its lower left corner, so the pop-up opens right below
        // it.
        if (gestionnaire == "ReouvreBtnClick") {
          PopupReouvrir->popup(Bouton("ReouvreBtn")->mapToGlobal(QPoint(0, Bouton("ReouvreBtn")->height())));
          return;
        }
        // The command is looked up at the click, so one installed after the strip was built is
        // found. With none installed, the click does nothing.
        if (CommandeMenu c = CommandeMenuInstallee(gestionnaire)) c(0);
      });
    boutons_.push_back(bouton);
  }
  // Pictures of the strip: the desktop theme's, or the style's.
  const struct {
    const char* bouton;
    const char* theme;
    QStyle::StandardPixmap style;
  } pictures[] = {{"OpenBtn", "document-open", QStyle::SP_DialogOpenButton},
                  {"CmdRechercherBase", "edit-find", QStyle::SP_FileDialogContentsView},
                  {"SaveBtn", "document-save", QStyle::SP_DialogSaveButton},
                  {"PrintBtn", "document-print", QStyle::SP_FileDialogDetailedView},
                  {"MailBtn", "mail-send", QStyle::SP_ArrowForward}};
  // fromTheme falls back on the style's icon when the desktop theme lacks the name. Bouton is
  // dereferenced directly, so the names in the table must exist in BoutonsOutils().
  for (const auto& p : pictures)
    Bouton(p.bouton)->setIcon(QIcon::fromTheme(QString::fromLatin1(p.theme), style()->standardIcon(p.style)));
  Bouton("ReouvreBtn")->setArrowType(Qt::DownArrow);
  PanelDonnees = new QWidget(SpeedPanel);
  PanelDonnees->setObjectName(QStringLiteral("PanelDonnees"));
  // The stretch factor gives PanelDonnees the width left over by PanelCommandes, which is fixed at
  // 184.
  disposition->addWidget(PanelDonnees, 1);
  auto* donnees = new QHBoxLayout(PanelDonnees);
  donnees->setContentsMargins(2, 2, 2, 2);
  PanelHeure = new QLabel(PanelDonnees);
  PanelHeure->setObjectName(QStringLiteral("PanelHeure"));
  PanelHeure->setFixedSize(55, 22);
  PanelHeure->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelHeure->setAlignment(Qt::AlignCenter);
  donnees->addWidget(PanelHeure);
  // LabelEtatServeur, Btn1024, LabelResolution and BtnDuvane are children of PanelDonnees without
  // a place in its layout. The first is hidden here, the other three by the constructor.
  LabelEtatServeur = new QLabel(QStringLiteral("Serveur"), PanelDonnees);
  LabelEtatServeur->setStyleSheet(QStringLiteral("color: green"));
  LabelEtatServeur->hide();
  Btn1024 = new QToolButton(PanelDonnees);
  Btn1024->setText(QStringLiteral("1024 * 768"));
  LabelResolution = new QLabel(QStringLiteral("1024 * 768"), PanelDonnees);
  LabelResolution->setObjectName(QStringLiteral("LabelResolution"));
  LabelResolution->setStyleSheet(QStringLiteral("color: red"));
  BtnDuvane = new QToolButton(PanelDonnees);
  BtnDuvane->setText(QStringLiteral("Duvane"));
  PanelModeExclusif = new QWidget(PanelDonnees);
  PanelModeExclusif->setObjectName(QStringLiteral("PanelModeExclusif"));
  auto* exclusif = new QHBoxLayout(PanelModeExclusif);
  exclusif->setContentsMargins(0, 0, 0, 0);
  BtnModeFonctionnement = new QPushButton(PanelModeExclusif);
  BtnModeFonctionnement->setObjectName(QStringLiteral("BtnModeFonctionnement"));
  BtnModeFonctionnement->setStyleSheet(
      QStringLiteral("background: red; color: white; font: bold 13px \"Arial\";"));
  exclusif->addWidget(BtnModeFonctionnement);
  PanelModeExclusif->hide();
  connect(BtnModeFonctionnement, &QPushButton::clicked, this, [] {
    if (CommandeMenu c = CommandeMenuInstallee("BtnModeFonctionnementClick")) c(0);
  });
  donnees->addWidget(PanelModeExclusif);
  donnees->addStretch(1);
}

QAction* TFicheMenus::Element(const std::string& nom) const {
  // An unknown name gives a negative rank, which must be caught before the cast, as it would turn
  // into a huge index.
  const int rang = RangElementMenu(nom);
  return rang < 0 ? nullptr : actions_[static_cast<std::size_t>(rang)];
}

QMenu* TFicheMenus::Menu(const std::string& nom) const {
  const auto it = menus_.find(nom);
  return it == menus_.end() ? nullptr : it->second;
}

QToolButton* TFicheMenus::Bouton(const std::string& nom) const {
  for (QToolButton* b : boutons_)
    if (b->objectName() == QString::fromLatin1(nom.c_str())) return b;
  return nullptr;
}

// The choice is recorded even without a main window. Otherwise the bar is emptied and refilled;
// clear() takes the actions off the bar without deleting the menus, which belong to this form, so
// the two sets can be swapped repeatedly.
void TFicheMenus::AfficherMenus(bool charge) {
  chargeAffiche_ = charge;
  if (!EcranPrincipal) return;
  QMenuBar* barre = EcranPrincipal->menuBar();
  barre->clear();
  for (QMenu* m : charge ? menuCharge_ : menuDebut_) barre->addAction(m->menuAction());
  MarquerLettresMenus();
  for (std::size_t i : {std::size_t{3}, std::size_t{4}}) {  // SaveBtn, PrintBtn
    // Positions 3 and 4 depend on the order of BoutonsOutils(). The rule state is stored as well
    // as shown, or Appliquer would bring back the previous one whenever the rules answer -1.
    boutonActifRegle_[i] = charge;
    boutons_[i]->setEnabled(charge && !BoutonsOutils()[i].SansAction &&
                            CommandeMenuPresente(BoutonsOutils()[i].Gestionnaire));
  }
}

void TFicheMenus::Cliquer(int rang) {
  const ElementMenu& e = ElementsMenus()[static_cast<std::size_t>(rang)];
  // An in-place entry is ended before a command; when one had to be ended, the command is dropped.
  if (controls::TerminerSaisieSurPlace(false)) return;
  // The lookup is repeated at the click because a command may have been withdrawn since the last
  // Appliquer; it then gives null and nothing runs.
  if (CommandeMenu c = CommandeMenuInstallee(e.Gestionnaire, e.Tag)) c(e.Tag);
}

void TFicheMenus::SortieEditionListe(QMenu* menu) {
  if (!controls::EstSaisieSurPlaceEnCours()) return;
  controls::TerminerSaisieSurPlace(false);
  // Remembered for MettreAJourEtatMenus, which enables the menu again at the next turn.
  menuARetablir_ = menu;
  menu->menuAction()->setEnabled(false);
  // aboutToShow is emitted before the menu is on screen, so closing it is put off until control is
  // back in the event loop. With the menu as context object, the call is dropped if the menu is
  // deleted first.
  QTimer::singleShot(0, menu, [menu] { menu->close(); });
}

void TFicheMenus::MettreAJourHeure() {
  if (EcranPrincipal && EcranPrincipal->width() == 640) return;
  PanelHeure->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

void TFicheMenus::MarquerLangue() {
  const std::string texte = LoadResString(ChangementDeLangue_RS_LocaleModuleDeRessources);
  int locale = 0;
  const auto fin = texte.data() + texte.size();
  // The whole text has to be a number: "12" gives 12, while for "12x" reading stops before the end
  // and locale returns to 0. An empty or overflowing text leaves 0 as well, and the test on 0
  // below then unticks the whole list.
  if (std::from_chars(texte.data(), fin, locale).ptr != fin) locale = 0;
  for (QAction* a : Menu("CmdLangue")->actions()) a->setChecked(a->data().toInt() == locale && locale != 0);
}

void TFicheMenus::ConstruireBasesRecentes() {
  QMenu* listes[] = {Menu("RechargerBase"), Menu("RechargerBaseDebut"), PopupReouvrir};
  // Index i ties the menu listes[i] to its actions in basesRecentes_[i]. After the first call
  // resize changes nothing, so a rebuild works on the same three lists.
  basesRecentes_.resize(3);
  for (std::size_t i = 0; i < 3; ++i) {
    // The first callback is empty, in line with the entries disabled below. The second comes back
    // to this method, so the three lists are rebuilt together.
    CreerMenuBasesRecentes(basesRecentes_[i], listes[i], [](int) {}, [this] { ConstruireBasesRecentes(); });
    ActualiserMenuBasesRecentes(basesRecentes_[i]);
    // Opening a remembered base is not offered by this client: its entries stay disabled.
    for (QAction* a : basesRecentes_[i])
      if (a->data().isValid() && !a->isSeparator()) a->setEnabled(false);
  }
  // Handed over again after a rebuild, since the actions of the earlier list may have been
  // replaced.
  if (FicheGlobales) FicheGlobales->ItemsBasesRecentes = basesRecentes_[0];
}

void TFicheMenus::AfficherResolution(const std::string& texte) { LabelResolution->setText(platform::VersQString(texte)); }

void TFicheMenus::MettreAJourEtatMenus() {
  // This comes before the rules are applied, so that their answer for the current turn has the
  // last word on the menu.
  if (menuARetablir_) {
    menuARetablir_->menuAction()->setEnabled(true);
    menuARetablir_ = nullptr;
  }
  if (EntreesMenusCrochets.MettreAJourPanneauExclusif) EntreesMenusCrochets.MettreAJourPanneauExclusif();
  {
    // The rules read the tables freely: whatever record they leave current, the screens find their
    // own again after the turn.
    PositionsTablesMenus garde;
    // The three calls form a chain: entrees_ feeds the rules, the rules fill etats_, and Appliquer
    // shows etats_. In another order the menus would show the state of the turn before.
    LireEntreesMenus(entrees_);
    CalculerEtatsMenus(entrees_, etats_);
    Appliquer();
    // The Editer update wrote its titles' bare captions (only with a base loaded).
    if (entrees_.BaseChargee) PresenterTitresDeSection(Menu("Editer1"));
    // These hooks run while garde is alive, so record positions they may move are also put back
    // when the block ends. An empty hook is skipped.
    if (EntreesMenusCrochets.MettreAJourBarreSemaines) EntreesMenusCrochets.MettreAJourBarreSemaines();
    if (EntreesMenusCrochets.MettreAJourBoutonsPlanning) EntreesMenusCrochets.MettreAJourBoutonsPlanning();
    if (EntreesMenusCrochets.MettreAJourCreationCours) EntreesMenusCrochets.MettreAJourCreationCours();
  }
}

// In these states -1 means that the rules say nothing and the present value stays, while 0 and 1
// are answers. Setters are called on a difference only, so a turn without changes avoids needless
// signals and repainting.
void TFicheMenus::Appliquer() {
  const auto elements = ElementsMenus();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    const EtatElementMenu& s = etats_.Elements[i];
    QAction* a = actions_[i];
    if (s.Visible != -1 && a->isVisible() != (s.Visible == 1)) a->setVisible(s.Visible == 1);
    // A handler not installed keeps its item disabled; the rules' state is kept apart, so that
    // the item follows them once its handler comes.
    if (s.Actif != -1) actifRegle_[i] = s.Actif == 1;
    // Example: the rules answer 1 while the handler is not installed, so actifRegle_ becomes true
    // but the item is shown disabled. Once the handler is installed, a turn answering -1 still
    // finds true here and enables the item.
    bool actif = actifRegle_[i];
    if (actif && aGestionnaire_[i] && !CommandeMenuPresente(elements[i].Gestionnaire, elements[i].Tag)) actif = false;
    if (a->isEnabled() != actif) a->setEnabled(actif);
    if (s.Coche != -1 && a->isChecked() != (s.Coche == 1)) a->setChecked(s.Coche == 1);
    if (s.Legende) {
      // "????" (a section of no kind) is shown as it stands.
      const QString t = std::string_view(s.Legende) == "????" ? QStringLiteral("????") : TexteMenus(s.Legende);
      // The shown text may hold a letter mark added by AttribuerMnemoniques. Comparing without the
      // mark avoids rewriting the caption, and losing its letter, when the wording has not
      // changed.
      if (controls::LegendeSansMnemonique(*a) != t) a->setText(t);
    }
    if (s.Raccourci) {
      const QKeySequence k(QString::fromLatin1(s.Raccourci));
      if (a->shortcut() != k) a->setShortcut(k);
    }
    if (s.AvecImage != -1 && elements[i].Image >= 0) {
      if (s.AvecImage == 0 && !a->icon().isNull()) a->setIcon(QIcon());
      else if (s.AvecImage == 1 && a->icon().isNull())
        a->setIcon(QIcon(QPixmap::fromImage(imagesCharge_->Image(elements[i].Image))));
    }
  }
  for (std::size_t i = 0; i < boutons_.size(); ++i) {
    const EtatElementMenu& s = etats_.Boutons[i];
    QToolButton* b = boutons_[i];
    // isVisibleTo asks whether the button would show if PanelCommandes did. Plain isVisible
    // answers false while the window is hidden, which would look like a difference where there is
    // none.
    if (s.Visible != -1 && b->isVisibleTo(PanelCommandes) != (s.Visible == 1)) b->setVisible(s.Visible == 1);
    if (s.Actif != -1) boutonActifRegle_[i] = s.Actif == 1;
    bool actif = boutonActifRegle_[i];
    const BoutonOutil& bo = BoutonsOutils()[i];
    // ReouvreBtnClick is exempt because its button opens PopupReouvrir by itself and needs no
    // installed command.
    if (actif && std::string(bo.Gestionnaire) != "ReouvreBtnClick" &&
        (bo.SansAction || !CommandeMenuPresente(bo.Gestionnaire)))
      actif = false;
    if (b->isEnabled() != actif) b->setEnabled(actif);
    // A negative Gauche means no move; otherwise the x position alone changes.
    if (s.Gauche >= 0 && b->x() != s.Gauche) b->move(s.Gauche, b->y());
  }
  // Done last, because setText above replaces captions together with their letters.
  MarquerLettresMenus();
}

// The menu bar and the menus open now follow the captions and items this update changed.
void TFicheMenus::MarquerLettresMenus() {
  if (EcranPrincipal) controls::AttribuerMnemoniques(*EcranPrincipal->menuBar());
  for (auto& [nom, menu] : menus_)
    if (menu->isVisible()) controls::AttribuerMnemoniques(*menu);
}

// Works in two passes: the first finds the widest visible caption and collects the titles, the
// second frames the titles to that width. The width must be complete before a title is framed, as
// a wider item may come further down.
void TFicheMenus::PresenterTitresDeSection(QMenu* menu) {
  if (!menu) return;
  const QFontMetrics mesure(QApplication::font("QMenu"));
  auto largeur = [&mesure](const std::string& t) { return mesure.horizontalAdvance(platform::VersQString(t)); };
  int largeurMax = 0;
  std::vector<QAction*> titres;
  for (QAction* a : menu->actions()) {
    if (!a->isVisible() || a->isSeparator()) continue;
    if (EstTitre(a)) titres.push_back(a);
    largeurMax = std::max(largeurMax, mesure.horizontalAdvance(a->text()));
  }
  for (QAction* a : titres) {
    // The Editer update wrote the bare caption this turn; a caption already framed for the same
    // width is kept, so the framing never accumulates.
    const std::string legende = platform::DepuisQString(a->text());
    auto& memoire = titres_[a];
    // Appliquer writes the bare caption when the rules give one, and that differs from the framed
    // text kept here, so the title is framed again. When the rules gave none, the text is still
    // the framed one and is left alone.
    if (legende == memoire.first) continue;
    const std::string cadre = CadrerTitreSection(legende, largeurMax, largeur);
    memoire = {cadre, largeurMax};
    a->setText(platform::VersQString(cadre));
  }
}

// ---- Wiring -------------------------------------------------------------------------------------------

void RafraichirMenusForme() {
  // The hooks can call this before the form is created or after it is freed, hence the test.
  if (FicheMenus) FicheMenus->MettreAJourEtatMenus();
}

void CreerFicheMenus() {
  // A second call keeps the existing form, so its menus are not built twice on the main window.
  if (FicheMenus) return;
  FicheMenus = new TFicheMenus();
}

void LibererFicheMenus() {
  delete FicheMenus;
  // Reset so that later hook calls find no form and CreerFicheMenus can build a new one.
  FicheMenus = nullptr;
}

void InstallerFicheMenus() {
  // Only the pointers are set here; the form itself is created when the application calls Creer.
  Crochets.Menus.Creer = &CreerFicheMenus;
  Crochets.Menus.Liberer = &LibererFicheMenus;
  CrochetsPrincipal.AfficherResolution = [](const std::string& texte) {
    if (FicheMenus) FicheMenus->AfficherResolution(texte);
  };
  CrochetRafraichirMenus = &RafraichirMenusForme;
  // Another client took the exclusive use: the items are computed again at once.
  reseau::CrochetsNet.DesactiverCommandesModification = &RafraichirMenusForme;
  // The commands built so far.
  InstallerCommandeMenu(
      "CmdModifierMotDePasseClick", [](int32_t) { CrochetsFichier.ModifierMotDePasse(); },
      [](int32_t) { return static_cast<bool>(CrochetsFichier.ModifierMotDePasse); });
  InstallerCommandeMenu(
      "CmdParametresClick", [](int32_t tag) { CmdParametresClick(tag); },
      [](int32_t) { return static_cast<bool>(CrochetsOptions.EditerParametresEtablissement); });
  InstallerCommandeMenu("CmdQuitterClick", [](int32_t) {
    if (EcranPrincipal) EcranPrincipal->close();
  });
}

void RetirerFicheMenus() {
  // The hooks are emptied without calling Liberer, so a form still alive at this point is not
  // freed by this function.
  Crochets.Menus = {};
  CrochetsPrincipal.AfficherResolution = nullptr;
  CrochetRafraichirMenus = nullptr;
  reseau::CrochetsNet.DesactiverCommandesModification = nullptr;
  RetirerCommandesMenus();
}

}  // namespace velcor::shell
