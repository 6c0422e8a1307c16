/*
 * Runs the modal settings window, whose tabs show one page form at a time, and stores the
 * establishment's name when it closes. The tab host destroys the current page before it builds the
 * next, and closing the hours page is what stores its content. Closing goes through done(), which
 * refuses while an in-place entry is running. The entry function publishes the window and its
 * cancel hook before the first page is built and withdraws them after the last page is closed;
 * pages depend on that order.
 */
#include "screens/establishment/FicheParametresPrincipale.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/SaisieSurPlace.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresUtilisateur.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/establishment/DroitsEtablissement.h"
#include "screens/establishment/FeriesEtablissement.h"
#include "screens/establishment/HorairesEtablissement.h"
#include "screens/establishment/PauseEtablissement.h"
#include "screens/establishment/SitesEtablissement.h"
#include "screens/establishment/VerrouEtablissement.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobales.h"
#include "shell/MenuOptions.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Limits typing in the edit and is applied again when the name is stored.
constexpr int kLongueurNomEtablissementFiche = 255;

// An in-place entry runs (its field exists while its loop turns, even when hidden).
bool SaisieEtablissementOuverte() {
  return controls::EstSaisieSurPlaceEnCours() || controls::ChampSimpleCourant() || controls::ChampNumeriqueCourant() ||
         controls::ChampImageCourant() || controls::ChampDateCourant();
}

// The pages that have a form; the others keep their tab hidden.
bool PageEtablissementConstruite(int page) { return page >= 0 && page < kNombrePagesEtablissement; }

QString TexteEtablissement(const char* cle) { return platform::VersQString(Traduire(cle)); }

// A page form filling its tab's panel.
void DockerPageEtablissement(QWidget* page, QWidget* panneau) {
  // A panel keeps its layout when its page is destroyed, so a later visit to the tab finds it and
  // reuses it.
  auto* disposition = qobject_cast<QVBoxLayout*>(panneau->layout());
  if (!disposition) {
    disposition = new QVBoxLayout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
  }
  disposition->addWidget(page);
  page->show();
}

}  // namespace

// --- The page host. ---

TFicheEtablissement::TFicheEtablissement(QWidget* parent, uint8_t nouveauSite)
    : QWidget(parent), NouveauSite(nouveauSite) {
  setObjectName(QStringLiteral("FicheEtablissement"));
  OngletEtablissement = new QTabWidget(this);
  OngletEtablissement->setObjectName(QStringLiteral("OngletEtablissement"));
  // The order here is the page number used throughout: 0 hours, 1 holidays, 2 lunch break, 3
  // locked period, 4 sites.
  static const char* const kNoms[kNombrePagesEtablissement] = {"PanelHoraires", "PanelFerie", "PanelPauseDejeuner",
                                                               "PanelVerrouillerPeriode", "PanelSites"};
  for (int p = 0; p < kNombrePagesEtablissement; ++p) {
    auto* panneau = new QWidget();
    panneau->setObjectName(QString::fromLatin1(kNoms[p]));
    Panels[static_cast<std::size_t>(p)] = panneau;
    OngletEtablissement->addTab(panneau, QString());
    OngletEtablissement->setTabVisible(p, PageEtablissementConstruite(p));
  }
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(OngletEtablissement);
  // Connected after the tabs are added, because adding the first one already emits currentChanged
  // and would build a page too early.
  connect(OngletEtablissement, &QTabWidget::currentChanged, this, [this](int page) {
    // Putting the old tab back below emits currentChanged again; the flag keeps that second call
    // from closing and rebuilding the page.
    if (changementEnCours_) return;
    // The tab widget has already switched pages: an entry in progress is put back on screen
    // before it is ended, and the tab stays.
    if (SaisieEtablissementOuverte()) {
      changementEnCours_ = true;
      OngletEtablissement->setCurrentIndex(precedent_);
      changementEnCours_ = false;
      OngletEtablissementChanging();
      return;
    }
    OngletEtablissementChange(page);
  });
}

// Needed for a host destroyed without a prior close: releasing the hours page alone would not
// store its content.
TFicheEtablissement::~TFicheEtablissement() { FermerPages(); }

// Searches forward and wraps round: with five pages, starting from 3 tries 3, 4, 0, 1, 2. The
// start must not be negative, and -1 means that no tab is visible.
int TFicheEtablissement::PageVisibleDepuis(int page) const {
  for (int i = 0; i < kNombrePagesEtablissement; ++i) {
    const int p = (page + i) % kNombrePagesEtablissement;
    if (OngletEtablissement->isTabVisible(p)) return p;
  }
  return -1;
}

bool TFicheEtablissement::OngletEtablissementChanging() { return !controls::TerminerSaisieSurPlace(false); }

void TFicheEtablissement::OngletEtablissementChange(int page) {
  // Closes the page being left before building the new one, so at most one page form exists and
  // coming back to a tab builds it afresh.
  FermerPages();
  // The tab to return to when a later change is refused because of an entry in progress.
  precedent_ = page;
  PageEtablissementCourante = page;
  if (page == 0) {
    PageHoraires = std::make_unique<TFicheParametreEtablissementHoraires>();
    DockerPageEtablissement(PageHoraires.get(), Panels[0]);
  } else if (page == 1) {
    PageFeries = std::make_unique<TFicheParametreEtablissementFeries>();
    PageFeries->FocusBoutonFermer = [] {
      // The window is looked up when the focus is asked for, not when the page is built, and may
      // be absent.
      if (FicheParametresPrincipale) FicheParametresPrincipale->BtnFermer->setFocus();
    };
    DockerPageEtablissement(PageFeries.get(), Panels[1]);
  } else if (page == 2) {
    PagePause = std::make_unique<TFicheParametreEtablissementPauseDejeuner>();
    DockerPageEtablissement(PagePause.get(), Panels[2]);
  } else if (page == 3) {
    PageVerrou = std::make_unique<TFicheParametreEtablissementVerrouPeriode>();
    DockerPageEtablissement(PageVerrou.get(), Panels[3]);
  } else if (page == 4) {
    PageSites = std::make_unique<TFicheParametreEtablissementSites>(nullptr, NouveauSite);
    DockerPageEtablissement(PageSites.get(), Panels[4]);
  }
}

void TFicheEtablissement::FermerPages() {
  // The hours page stores what it holds when it is released.
  if (PageHoraires) {
    // Must precede the reset, which destroys the form. The pointer is null afterwards, so the
    // destructor's second call stores nothing again.
    PageHoraires->Stocker();
    PageHoraires.reset();
  }
  PageFeries.reset();
  PagePause.reset();
  PageVerrou.reset();
  PageSites.reset();
}

// --- The window. ---

TFicheParametresPrincipale::TFicheParametresPrincipale(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheParametresPrincipale"));
  setWindowTitle(TexteEtablissement("EcrparametreParametres"));
  setModal(true);
  resize(900, 485);
  PanelEtablissement = new QWidget(this);
  PanelEtablissement->setObjectName(QStringLiteral("PanelEtablissement"));
  PanelNomEtab = new QWidget(this);
  PanelNomEtab->setObjectName(QStringLiteral("PanelNomEtab"));
  PanelNomEtab->setFixedHeight(44);
  LabelNomEtablissement = new QLabel(TexteEtablissement("EcrParametreNomEtab"), PanelNomEtab);
  LabelNomEtablissement->setGeometry(8, 12, 200, 20);
  EditNomEtablissement = new QLineEdit(PanelNomEtab);
  EditNomEtablissement->setObjectName(QStringLiteral("EditNomEtablissement"));
  EditNomEtablissement->setMaxLength(kLongueurNomEtablissementFiche);
  EditNomEtablissement->setGeometry(210, 10, 420, 22);
  BtnFermer = new QPushButton(TexteEtablissement("SupConstFermer"), PanelNomEtab);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->setGeometry(780, 8, 100, 26);
  // Not the dialog's default button: Return in the name or in a page's entry does not close the
  // window. Return on the button itself presses it, as Space does (the holidays' entry hands it
  // the focus with Return).
  BtnFermer->setAutoDefault(false);
  BtnFermer->installEventFilter(this);
  // Goes through done(), so the button obeys the same refusal as the other ways of closing.
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(4, 4, 4, 0);
  disposition->addWidget(PanelEtablissement, 1);
  disposition->addWidget(PanelNomEtab);
  std::string nom;
  NomEtablissement(nom);
  EditNomEtablissement->setText(platform::VersQString(nom));
  // A consultation session changes nothing of the window, the name included.
  EditNomEtablissement->setReadOnly(EtablissementEnConsultation());
  connect(EditNomEtablissement, &QLineEdit::returnPressed, this, [this] { ValiderNomEtablissement(); });
}

TFicheParametresPrincipale::~TFicheParametresPrincipale() { FermerFicheEtablissement(); }

void TFicheParametresPrincipale::OuvrirFicheEtablissement(int page, uint8_t nouveauSite) {
  // One host at a time: a second call leaves the open one and its page untouched.
  if (Etablissement) return;
  Etablissement = new TFicheEtablissement(PanelEtablissement, nouveauSite);
  auto* disposition = new QVBoxLayout(PanelEtablissement);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(Etablissement);
  static const char* const kCles[kNombrePagesEtablissement] = {
      "EcrParametreEtablissementHoraires", "EcrParametreEtablissementFeries", "SupConstPause_d\xe9jeuner3",
      "SupConstCl\xf4turer_une_p\xe9riode5", "EcrParametreEtablissementSites"};
  for (int p = 0; p < kNombrePagesEtablissement; ++p)
    Etablissement->OngletEtablissement->setTabText(p, TexteEtablissement(kCles[p]));
  if (EtablissementEnConsultation())
    Etablissement->OngletEtablissement->setTabText(3, TexteEtablissement("SupConstP\xe9riode_cl\xf4tur\xe9" "e5"));
  // A negative page means the first, and a number that is too large wraps: with five pages, 7
  // becomes 2. If that tab is hidden, the next visible one is taken.
  const int visible = Etablissement->PageVisibleDepuis(page < 0 ? 0 : page % kNombrePagesEtablissement);
  if (visible >= 0) {
    // Signals are blocked because the page is built by the direct call below. Relying on the
    // signal would build nothing when the tab is already current, and leaving it on would build
    // the other pages twice.
    const QSignalBlocker bloque(Etablissement->OngletEtablissement);
    Etablissement->OngletEtablissement->setCurrentIndex(visible);
  }
  Etablissement->OngletEtablissementChange(visible < 0 ? 0 : visible);
  Etablissement->show();
}

void TFicheParametresPrincipale::FermerFicheEtablissement() {
  if (!Etablissement) return;
  Etablissement->FermerPages();
  delete Etablissement;
  Etablissement = nullptr;
  // A widget that still has a layout does not accept another, so the old one goes to let
  // OuvrirFicheEtablissement install its own again.
  delete PanelEtablissement->layout();
}

void TFicheParametresPrincipale::ValiderNomEtablissement() {
  std::string nom;
  // Closing the window also comes here, not just Return in the edit, so a consulting session is
  // stopped at this point and the stored name shown again.
  if (EtablissementEnConsultation()) {
    NomEtablissement(nom);
    EditNomEtablissement->setText(platform::VersQString(nom));
    return;
  }
  std::string texte = platform::DepuisQString(EditNomEtablissement->text());
  // The default name counts as no name and is stored as empty.
  if (texte == TraduireCle("SupConstNomEtablissementParDefaut")) texte.clear();
  texte = texte.substr(0, kLongueurNomEtablissementFiche);
  // An administrator names the base for everyone; anyone else keeps his own name, which does not
  // reach the server.
  if (EtablissementAdministrateur())
    ModifierNomEtablissementBase(texte, false);
  else
    NomEtablissementUtilisateur = texte;
  // Read back rather than kept from the edit, so the field shows the name now in force after the
  // cut or the default.
  NomEtablissement(nom);
  EditNomEtablissement->setText(platform::VersQString(nom));
  if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
}

bool TFicheParametresPrincipale::FormCloseQuery() {
  // Keeps the window open while an entry's loop is still turning on one of its pages.
  if (SaisieEtablissementOuverte()) return false;
  // The lists may show the hours: their columns and the display are laid out again.
  const shell::EtatZoneDonnees& z = shell::ZoneDonnees;
  const auto colonnes = z.Emplacements[z.GenreCourant].Descripteur.AppliquerColonnes;
  // The list on display may have no function for laying out columns.
  if (colonnes) colonnes(0);
  shell::RafraichirAffichageCourant(false, false, false, false);
  return true;
}

// Close button, Escape and close box all end here, so one test covers them. When it refuses, the
// dialog stays open and exec() goes on.
void TFicheParametresPrincipale::done(int resultat) {
  if (!FormCloseQuery()) return;
  QDialog::done(resultat);
}

void TFicheParametresPrincipale::reject() {
  // QDialog calls reject() both for Escape and for its close box, and the flag tells them apart.
  // The close box ends with Rejected, so the caller does not store the name. Escape presses the
  // Close button and ends with Accepted, unless an entry has switched the cancel role off.
  if (parCaseFermeture_) {
    done(QDialog::Rejected);
  } else if (AnnulationActive) {
    BtnFermer->click();
  }
}

void TFicheParametresPrincipale::closeEvent(QCloseEvent* e) {
  parCaseFermeture_ = true;
  QDialog::closeEvent(e);
  // Reset because the close may have been refused; a later Escape would otherwise pass for the
  // close box.
  parCaseFermeture_ = false;
}

bool TFicheParametresPrincipale::eventFilter(QObject* objet, QEvent* e) {
  if (objet == BtnFermer && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      BtnFermer->click();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

void TFicheParametresPrincipale::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Opens the window, waits until it is closed and returns the dialog's result. The window is
// destroyed on return.
int EditerParametresEtablissement(uint8_t page, uint8_t nouveauSite) {
  auto fiche = std::make_unique<TFicheParametresPrincipale>(shell::EcranPrincipal);
  TFicheParametresPrincipale* f = fiche.get();
  FicheParametresPrincipale = f;
  // The hook holds a bare pointer to the window and must be cleared before the window is
  // destroyed. It is set before the first page is built, so that page can already use it.
  FixerAnnulationEtablissement = [f](bool active) { f->AnnulationActive = active; };
  f->OuvrirFicheEtablissement(page, nouveauSite);
  const int resultat = f->exec();
  // True after the Close button or Escape. The name is stored before the refresh, so the display
  // is redrawn with it.
  if (resultat == QDialog::Accepted) {
    f->ValiderNomEtablissement();
    shell::RafraichirAffichageCourant(false, false, false, false);
  }
  // The pages close while the hook and the window pointer are still set, so whatever runs while
  // they close can still reach both.
  f->FermerFicheEtablissement();
  FixerAnnulationEtablissement = nullptr;
  FicheParametresPrincipale = nullptr;
  return resultat;
}

void InstallerParametresEtablissement() {
  // The menu's hook expects no answer, so the dialog's result is dropped here.
  shell::CrochetsOptions.EditerParametresEtablissement = [](uint8_t page, uint8_t nouveauSite) {
    EditerParametresEtablissement(page, nouveauSite);
  };
}

void RetirerParametresEtablissement() { shell::CrochetsOptions.EditerParametresEtablissement = nullptr; }

}  // namespace velcor::ecrans
