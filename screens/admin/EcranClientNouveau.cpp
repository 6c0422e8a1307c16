/*
 * Builds the start window and keeps its look in step with the client state. A click on a title
 * button goes to the page logic in Pages, which calls back OuvrirPage and FermerPage to put a page
 * into the main panel or take it out. Rafraichir derives buttons, picture, tooltip and animation
 * from the state, and is run on display, on activation and when the state machine or the module
 * asks. The constructor ties Pages, Parametres and part of Machine.Env to this window, and
 * publishes it in the global EcranClientNouveau, which the destructor clears.
 */
#include "screens/admin/EcranClientNouveau.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "controls/FicheParametresClient.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "session/FicheNetClient.h"
#include "platform/core/TexteQt.h"
#include "screens/admin/ListeProfilsServeur.h"
#include "screens/admin/ListeSimpleProfilsServeur.h"
#include "shell/AboutBox.h"

namespace velcor::ecrans {

using shell::PageClient;

namespace {

QString CleClient(const char* cle) { return platform::VersQString(controls::TexteCle(cle)); }

QColor CouleurTitre() {
  // A Windows colour value holds red in its low byte.
  const uint32_t c = shell::kCouleurTitreClient;
  // For instance 0x102030 gives red 0x30, green 0x20 and blue 0x10; passing the value straight to
  // QColor would exchange red and blue.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A caption written bottom to top along the title band.
class TLabelVertical : public QWidget {
 public:
  TLabelVertical(const QString& texte, QWidget* parent) : QWidget(parent), texte_(texte) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, texte_);
  }

 private:
  QString texte_;
};

// The controller pictures: searching (amber, with waves), connected (green), suspended (grey).
QPixmap ImageEtatControleur(const char* nom) {
  QPixmap image(40, 40);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const std::string n = nom;
  // A name that is neither of these two gets grey, so an unknown name still gives a picture.
  const QColor couleur = n == "CONNEXION_CONTROLEUR"   ? QColor(40, 160, 60)
                         : n == "RECHERCHE_CONTROLEUR" ? QColor(230, 160, 20)
                                                       : QColor(140, 140, 140);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(8, 10, 18, 22);  // the controller
  p.setBrush(couleur);
  p.drawEllipse(QPoint(17, 17), 4, 4);
  // Both the searching and the connected pictures get the two arcs.
  if (n != "RECH_CONTR_SUSPENDUE") {
    p.setPen(QPen(couleur, 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: this starts at -60 degrees and covers 120,
    // an arc open to the left and centred on the right.
    p.drawArc(QRect(22, 10, 10, 14), -60 * 16, 120 * 16);
    p.drawArc(QRect(24, 6, 14, 22), -60 * 16, 120 * 16);
  }
  return image;
}

}  // namespace

TEcranClientNouveau::TEcranClientNouveau(reseau::TFicheNetClient& module, QWidget* parent)
    : QMainWindow(parent),
      Parametres(module.ClientLicences, module.ClientDonnees, module.ModeConnexionServeur),
      module_(module) {
  // Published first, so that code called during the rest of the construction and looking for the
  // window through the global finds it.
  EcranClientNouveau = this;
  setObjectName(QStringLiteral("EcranClientNouveau"));
  resize(780, 634);
  auto* centre = new QWidget(this);
  setCentralWidget(centre);

  // The title band: two captions along it, the page buttons at its foot.
  PanelTitre = new QWidget(centre);
  PanelTitre->setAutoFillBackground(true);
  QPalette palette = PanelTitre->palette();
  palette.setColor(QPalette::Window, CouleurTitre());
  PanelTitre->setPalette(palette);
  LabelTitreClientTS = new TLabelVertical(CleClient("SupConstClient1"), PanelTitre);
  LabelTitreConnexion = new TLabelVertical(CleClient("SupConstTessaly2"), PanelTitre);
  // Builds one page button and ties its click to the page, which is captured by value because the
  // lambda outlives this call.
  auto bouton = [this](const char* nom, const char* cle, PageClient page) {
    auto* b = new QToolButton(PanelTitre);
    b->setObjectName(QString::fromLatin1(nom));
    // A caption too wide for the button goes on several lines.
    QString texte = CleClient(cle);
    // Widths are measured in bold because the pressed button is displayed in bold; measured in the
    // normal weight, a line could fit when released and overflow when pressed.
    QFont gras = b->font();
    gras.setBold(true);
    const QFontMetrics mesure(gras);
    QString lignes, ligne;
    for (const QString& mot : texte.split(QLatin1Char(' '))) {
      const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
      // Words are added to a line while it stays within 78 pixels, for a button 86 wide. A first
      // word wider than that is kept whole on its own line, since the test requires a line that
      // already has text.
      if (!ligne.isEmpty() && mesure.horizontalAdvance(essai) > 78) {
        lignes += ligne + QLatin1Char('\n');
        ligne = mot;
      } else {
        ligne = essai;
      }
    }
    texte = lignes + ligne;
    b->setText(texte);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setAutoFillBackground(false);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b, &QToolButton::clicked, this, [this, page] { BtnPageClick(page); });
    return b;
  };
  // The keys hold accented letters as single bytes. A hexadecimal escape goes on as long as
  // hexadecimal digits follow, so it ends properly here before the t; before a letter from a to f
  // it would have to be cut by splitting the string.
  BtnParametresConnexion = bouton("BtnParametresConnexion", "SupConstParam\xE8tres_de_connexion4", PageClient::Parametres);
  BtnChoixServeur = bouton("BtnChoixServeur", "SupConstAcc\xE8s_\xE0_un_planning6", PageClient::ChoixServeur);
  BtnAdministrationServeur = bouton("BtnAdministrationServeur", "SupConstPlannings1", PageClient::AdministrationServeur);
  BtnAdministrationUtilisateurs =
      bouton("BtnAdministrationUtilisateurs", "SupConstUtilisateurs1", PageClient::AdministrationUtilisateurs);

  // Installed once the captions and buttons exist, because a resize of the band calls
  // PlacerBoutons, which uses them.
  PanelTitre->installEventFilter(this);
  PanelPrincipal = new QWidget(centre);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));

  // The status band: the controller picture and, over it, the animation bar.
  PanelStatut = new QWidget(centre);
  ImageControleur = new QLabel(PanelStatut);
  PanelFondAnimation = new QWidget(PanelStatut);
  PanelFondAnimation->setAutoFillBackground(true);
  QPalette fond = PanelFondAnimation->palette();
  fond.setColor(QPalette::Window, QColor(60, 60, 60));
  PanelFondAnimation->setPalette(fond);
  // A child of the dark strip, so its position is counted from the strip's left edge and it is
  // clipped there.
  PanelBarre = new QWidget(PanelFondAnimation);
  PanelBarre->setAutoFillBackground(true);
  QPalette barre = PanelBarre->palette();
  barre.setColor(QPalette::Window, QColor(255, 60, 30));
  PanelBarre->setPalette(barre);
  // One step every 20 ms, or about 50 a second. The timer is not started here: Rafraichir starts
  // and stops it according to the state.
  TimerK2000 = new QTimer(this);
  TimerK2000->setInterval(20);
  connect(TimerK2000, &QTimer::timeout, this, [this] { Tic(); });

  // The menu.
  Connexion = menuBar()->addMenu(CleClient("SupConstFichier1"));
  CmdQuitter = Connexion->addAction(CleClient("SupConstQuitter1"));
  CmdQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(CmdQuitter, &QAction::triggered, this, [this] { CmdQuitterClick(); });
  MenuWeb = menuBar()->addMenu(CleClient("EcrMenusWeb"));
  CmdMessagerieElectronique = MenuWeb->addAction(CleClient("EcrMenusMessagerieElectronique"));
  connect(CmdMessagerieElectronique, &QAction::triggered, this, [this] {
    if (MessagerieElectronique) MessagerieElectronique();
  });
  MenuAssistance = menuBar()->addMenu(CleClient("EcrMenusAssistance"));
  CmdEnvoiBaseAssistance = MenuAssistance->addAction(CleClient("EcrMenusEnvoyerBaseAssistance"));
  connect(CmdEnvoiBaseAssistance, &QAction::triggered, this, [this] {
    // A true result means that the entry in progress could not be ended, and the command is then
    // dropped, as closeEvent does.
    if (!controls::TerminerSaisieSurPlace(true) && EnvoiBaseAssistance) EnvoiBaseAssistance();
  });
  AideDebut = menuBar()->addMenu(QStringLiteral("?"));
  CmdAPropos = AideDebut->addAction(CleClient("SupConstA_propos_...6"));
  connect(CmdAPropos, &QAction::triggered, this, [this] {
    shell::TAboutBox boite(this);
    boite.exec();
  });
  CmdAfficherSuiviConnections = AideDebut->addAction(CleClient("EcrClientNouveauSuiviConnexions"));
  connect(CmdAfficherSuiviConnections, &QAction::triggered, this, [this] { module_.AfficherTrace(); });

  // Geometry: the title band across the top, the main panel, the status band at the foot.
  auto* colonne = new QVBoxLayout(centre);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  // Leaves room for the buttons, which end at 8 + 80 = 88, and for the vertical captions, which
  // end at 4 + 88 = 92.
  PanelTitre->setFixedHeight(96);
  PanelStatut->setFixedHeight(44);
  colonne->addWidget(PanelTitre);
  colonne->addWidget(PanelPrincipal, 1);
  colonne->addWidget(PanelStatut);

  // The page logic.
  Pages.TerminerSaisieSurPlace = [] { return controls::TerminerSaisieSurPlace(true); };
  Pages.EtatClient = [this] { return static_cast<int>(EtatClient()); };
  Pages.FixerEtatClient = [this](int e) { SetEtatClient(e); };
  Pages.Ouvrir = [this](PageClient p) { OuvrirPage(p); };
  Pages.Fermer = [this](PageClient p) { FermerPage(p); };
  Pages.Traduire = [](const char* cle) { return controls::TexteCle(cle); };
  Parametres.FixerEtatClient = [this](int e) { SetEtatClient(e); };
  Parametres.EffacerVersionsIncompatibles = [this] { module_.EffacerBlocagesReconnexion(); };
  // These four entries concern the window itself. BrancherEcranClient fills the others after
  // construction, so the machine is not fully equipped until then.
  Machine.Env.RafraichirEcranClient = [this] { Rafraichir(); };
  Machine.Env.EcranClientExiste = [] { return EcranClientNouveau != nullptr; };
  Machine.Env.OuvrirChoixServeur = [this] { BtnPageClick(PageClient::ChoixServeur); };
  Machine.Env.FermerPages = [this] { Pages.FermerPages(); };

  setWindowTitle(platform::VersQString(controls::TexteCle("NomCourtTSClient")));
  // The module's parameters are read before the state is set, so whatever the state change sets
  // off already finds them.
  module_.LireParametres();
  position_ = 0;
  SetEtatClient(2);
}

TEcranClientNouveau::~TEcranClientNouveau() {
  // The pages close while the module, the channels and the global pointer are still in place. The
  // parameters page is handed the two channels and the mode on closing, so this must come before
  // EcrireParametres.
  Pages.FermerPages();
  module_.ClientLicences.DesactiverCanaux(0, reseau::kCanalUdp | reseau::kCanalTcp, true);
  module_.EcrireParametres();
  EcranClientNouveau = nullptr;
}

QToolButton* TEcranClientNouveau::Bouton(PageClient page) const {
  switch (page) {
    case PageClient::Parametres: return BtnParametresConnexion;
    case PageClient::ChoixServeur: return BtnChoixServeur;
    case PageClient::AdministrationServeur: return BtnAdministrationServeur;
    case PageClient::AdministrationUtilisateurs: return BtnAdministrationUtilisateurs;
    // A page without a button gives nullptr; RafraichirBoutons asks just for the four pages that
    // have one and so does not test the result.
    default: return nullptr;
  }
}

bool TEcranClientNouveau::AnimationActive() const { return TimerK2000->isActive(); }

void TEcranClientNouveau::Rafraichir() {
  // Opening a page below can lead back here. The inner call returns at once and the outer one
  // finishes the work, which prevents endless recursion.
  if (refreshEnCours_) return;
  refreshEnCours_ = true;
  const shell::AspectClientNouveau a = shell::AspectParEtat(EtatClient());
  BtnChoixServeur->setEnabled(a.BoutonsServeurActifs);
  BtnAdministrationServeur->setEnabled(a.BoutonsServeurActifs);
  BtnAdministrationUtilisateurs->setEnabled(a.BoutonsServeurActifs);
  // The click is made only when the parameters page is not already on display, so repeated
  // refreshes in the same state do not click it again.
  if (a.OuvrirParametres && Pages.Montree() != PageClient::Parametres) Pages.Clic(PageClient::Parametres);
  ImageControleur->setPixmap(ImageEtatControleur(a.Image));
  ImageControleur->setGeometry(4, 2, 40, 40);
  // An empty tip key clears the tooltip left by the previous state.
  PanelStatut->setToolTip(*a.Conseil ? CleClient(a.Conseil) : QString());
  PanelFondAnimation->setGeometry(a.LargeurStatut, 16, 302, 12);
  // The strip is 302 wide and the bar 30, so the bar has 272 pixels of travel. Tic reads both
  // widths from the widgets, so a change of size is made here.
  PanelBarre->setGeometry(shell::GaucheBarre(position_, 302, 30), 0, 30, 12);
  if (a.Animation) {
    // Starting a QTimer that already runs begins its interval again, so frequent refreshes would
    // hold the bar back without this test.
    if (!TimerK2000->isActive()) TimerK2000->start();
  } else {
    TimerK2000->stop();
  }
  PanelFondAnimation->setVisible(a.Animation);
  if (auto* page = controls::ParametresClientOuverts()) page->Rafraichir();
  RafraichirBoutons();
  // Any return added above this line must also lower the flag, or the window would no longer
  // refresh.
  refreshEnCours_ = false;
}

void TEcranClientNouveau::Tic() {
  position_ = shell::PositionSuivante(position_);
  PanelBarre->move(shell::GaucheBarre(position_, PanelFondAnimation->width(), PanelBarre->width()), 0);
}

// The pressed look is taken from Pages and not from the buttons, because Qt toggles a checkable
// button on a click whatever the page logic decides.
void TEcranClientNouveau::RafraichirBoutons() {
  for (PageClient p : {PageClient::Parametres, PageClient::ChoixServeur, PageClient::AdministrationServeur,
                       PageClient::AdministrationUtilisateurs}) {
    QToolButton* b = Bouton(p);
    const bool enfonce = Pages.BoutonEnfonce(p);
    b->setChecked(enfonce);
    b->setStyleSheet(enfonce ? QStringLiteral("QToolButton{color:yellow;font-weight:bold;background:rgb(110,110,0);border:1px solid white;}")
                             : QStringLiteral("QToolButton{color:white;font-weight:normal;}"));
  }
}

void TEcranClientNouveau::BtnPageClick(PageClient page) {
  Pages.Clic(page);
  // Puts the buttons right after the click, including when the page did not change.
  RafraichirBoutons();
}

void TEcranClientNouveau::OuvrirPage(PageClient page) {
  switch (page) {
    case PageClient::Parametres: controls::OuvrirParametresClient(PanelPrincipal, Parametres); break;
    case PageClient::ChoixServeur:
      OuvrirChoixServeur(PanelPrincipal, shell::kCouleurTitreClient,
                         [this](uint32_t id) { Machine.ChoisirServeurParNumero(id); });
      break;
    case PageClient::AdministrationServeur:
      OuvrirProfilsServeur(PanelPrincipal, IdentAdministrateur(Pages.CodeAdministrateur), shell::kCouleurTitreClient,
                           nullptr, 0);
      break;
    case PageClient::AdministrationUtilisateurs:
      // The users page is supplied through a hook; when the hook is empty the main panel stays
      // without this page.
      if (OuvrirAdministrationUtilisateurs) OuvrirAdministrationUtilisateurs(PanelPrincipal, Pages.CodeAdministrateur);
      break;
    default: break;
  }
}

void TEcranClientNouveau::FermerPage(PageClient page) {
  switch (page) {
    case PageClient::Parametres:
      // The parameters page is given the channels and the connection mode on closing as well as on
      // opening, unlike the other pages.
      controls::FermerParametresClient(module_.ClientLicences, module_.ClientDonnees, module_.ModeConnexionServeur);
      break;
    case PageClient::ChoixServeur: FermerChoixServeur(); break;
    case PageClient::AdministrationServeur: FermerProfilsServeur(); break;
    case PageClient::AdministrationUtilisateurs:
      if (FermerAdministrationUtilisateurs) FermerAdministrationUtilisateurs();
      break;
    default: break;
  }
}

void TEcranClientNouveau::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The band has its real width by now. On a first display no page is open, so the parameters page
  // is chosen, and the refresh comes last to take this into account.
  PlacerBoutons();
  if (Pages.Montree() == PageClient::Aucune) BtnPageClick(PageClient::Parametres);
  Rafraichir();
}

void TEcranClientNouveau::PlacerBoutons() {
  // The four buttons from the right edge leftwards, 5 pixels apart: users, parameters, server
  // administration, server choice.
  int droite = PanelTitre->width() - 5;
  for (QToolButton* b : {BtnAdministrationUtilisateurs, BtnParametresConnexion, BtnAdministrationServeur, BtnChoixServeur}) {
    b->setFixedSize(86, 80);
    droite -= b->width();
    b->move(droite, 8);
    droite -= 5;
  }
  LabelTitreClientTS->setGeometry(6, 4, 36, 88);
  LabelTitreConnexion->setGeometry(44, 4, 36, 88);
}

bool TEcranClientNouveau::eventFilter(QObject* objet, QEvent* e) {
  // The event is observed and still passed on, so the band handles its resize as usual.
  if (objet == PanelTitre && e->type() == QEvent::Resize) PlacerBoutons();
  return QMainWindow::eventFilter(objet, e);
}

void TEcranClientNouveau::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // The state may have moved while another window was in front, so the display is brought up to
  // date when this one becomes active again, not when it loses activation.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Rafraichir();
}

void TEcranClientNouveau::CmdQuitterClick() {
  Pages.FermerPages();
  // close sends the close event, whose handler calls FermerPages again; that function must
  // therefore accept having nothing left to close.
  close();
}

void TEcranClientNouveau::closeEvent(QCloseEvent* e) {
  // An entry that cannot be ended keeps the window open: the event is refused before any page is
  // closed or the application is told.
  if (controls::TerminerSaisieSurPlace(true)) {
    e->ignore();
    return;
  }
  Pages.FermerPages();
  RafraichirBoutons();
  e->accept();
  // Comes last, once the pages are closed and the event is accepted, because this callback starts
  // the end of the application.
  if (TerminerApplication) TerminerApplication();
}

}  // namespace velcor::ecrans
