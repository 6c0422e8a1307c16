/*
 * Shows the client's connection settings and passes each change to the TParametresClient object it
 * refers to, keeping no setting of its own. A click on a radio button, an entry panel or a button
 * calls the logic, then Rafraichir reads the values back, so the page shows what the logic holds.
 * At most one page is open through pageOuverte: OuvrirParametresClient builds it and lends its
 * PanelPrincipal to the host, and FermerParametresClient writes the settings and frees it.
 */
#include "controls/FicheParametresClient.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "controls/OrzSpeedButton.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"

namespace velcor::controls {

using platform::VersQString;

namespace {

TFicheParametresClient* pageOuverte = nullptr;

QString TexteParam(const char* cle) { return VersQString(TexteCle(cle)); }

QLabel* Libelle(QWidget* parent, const char* cle, int x, int y, int l, int h = 18) {
  auto* label = new QLabel(TexteParam(cle), parent);
  label->setGeometry(x, y, l, h);
  label->setWordWrap(true);
  return label;
}

QLabel* PanelSaisie(QWidget* parent, const char* nom, int x, int y, int l) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(QString::fromLatin1(nom));
  panel->setGeometry(x, y, l, 22);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  panel->setIndent(4);
  return panel;
}

// Shows one value, on white when it can be edited and on silver otherwise. The enabled state
// matters beyond the look, as eventFilter opens no entry on a disabled panel.
void Etat(QLabel* panel, bool actif, const std::string& texte) {
  panel->setText(VersQString(texte));
  panel->setEnabled(actif);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, actif ? QColor(255, 255, 255) : QColor(192, 192, 192));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));  // still read on silver
  panel->setPalette(p);
}

}  // namespace

// The widgets hang from PanelPrincipal, directly or through a group box, so that this one panel
// can be moved into a host window. logique is held by reference and must outlive the page.
// Rafraichir comes last, since it needs the radio buttons, entry panels and buttons to exist.
TFicheParametresClient::TFicheParametresClient(reseau::TParametresClient& logique, QWidget* parent)
    : QWidget(parent), logique_(logique) {
  setObjectName(QStringLiteral("FicheParametresClient"));
  resize(560, 470);
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  PanelPrincipal->setGeometry(0, 0, 560, 470);
  PanelTitreListe = new QLabel(QStringLiteral(" ") + TexteParam("SupConstParametres_de_connexion4"), PanelPrincipal);
  PanelTitreListe->setGeometry(0, 0, 560, 24);
  PanelTitreListe->setAutoFillBackground(true);
  QPalette titre = PanelTitreListe->palette();
  titre.setColor(QPalette::Window, QColor(153, 153, 0));  // colour 39321
  titre.setColor(QPalette::WindowText, QColor(255, 255, 255));
  PanelTitreListe->setPalette(titre);
  QFont gras = PanelTitreListe->font();
  gras.setBold(true);
  PanelTitreListe->setFont(gras);
  LabelCommentaire = Libelle(PanelPrincipal, "EcrParametresClientCommentaire", 10, 30, 540, 34);

  GBConnexionControleur = new QGroupBox(TexteParam("EcrParametresClientTitreConnexionControleur"), PanelPrincipal);
  GBConnexionControleur->setGeometry(10, 70, 540, 200);
  QWidget* g = GBConnexionControleur;
  LabelAideConnexionControleur = Libelle(g, "EcrParametresClientAideConnexionControleur", 10, 20, 520);
  RBRechercheUDP = new QRadioButton(TexteParam("EcrParametresServeurRechercheAutomatique"), g);
  RBRechercheUDP->setGeometry(10, 44, 520, 20);
  LabelSaisirConnexionUDP = Libelle(g, "EcrParametresServeurSaississezPortUDP", 30, 68, 200);
  PanelSaisiePortUDP = PanelSaisie(g, "PanelSaisiePortUDP", 240, 66, 120);
  RBRechercheTCP = new QRadioButton(TexteParam("EcrParametresServeurConnexionDirecte"), g);
  RBRechercheTCP->setGeometry(10, 98, 520, 20);
  LabelSaisirConnnexionTCP = Libelle(g, "EcrParametresServeurSaisissezAdresseControleur", 30, 122, 300);
  LabelAdresseIP = Libelle(g, "SupConstAdresse_ip4", 30, 146, 200);
  PanelSaisieAdresseIP = PanelSaisie(g, "PanelSaisieAdresseIP", 240, 144, 200);
  LabelPortTCP = Libelle(g, "EcrParametresServeurPortTCP", 30, 172, 200);
  PanelSaisiePortTCP = PanelSaisie(g, "PanelSaisiePortTCP", 240, 170, 120);

  GBConnexionServeur = new QGroupBox(TexteParam("EcrParametresClientTitreConnexionServeur"), PanelPrincipal);
  GBConnexionServeur->setGeometry(10, 280, 540, 140);
  QWidget* s = GBConnexionServeur;
  LabelAideConnexionServeur = Libelle(s, "EcrParametresClientAideConnexionServeur", 10, 20, 520);
  RBConnexionAuServeur = new QRadioButton(TexteParam("EcrParametresClientConnexionServeur"), s);
  RBConnexionAuServeur->setGeometry(10, 44, 520, 20);
  LabelSaisirParametresServeur = Libelle(s, "EcrParametresClientSaisissezParamServeur", 30, 66, 300);
  LabelAdresseIpServeur = Libelle(s, "EcrParametresClientAdresseIpServeur", 30, 90, 200);
  PanelSaisieAdresseIpServeur = PanelSaisie(s, "PanelSaisieAdresseIpServeur", 240, 88, 200);
  LabelPortTcpServeur = Libelle(s, "EcrParametresClientPortTcpServeur", 30, 114, 200);
  PanelSaisiePortTcpServeur = PanelSaisie(s, "PanelSaisiePortTcpServeur", 240, 112, 120);

  BtnDefaut = new TOrzSpeedButton(PanelPrincipal);
  BtnDefaut->setObjectName(QStringLiteral("BtnDefaut"));
  BtnDefaut->SetCaption(TexteCle("SupConstValeurs_par_defaut4"));
  BtnDefaut->setGeometry(10, 432, 160, 26);
  BtnDefaut->OnClick = [this](TOrzSpeedButton*) {
    logique_.Defaut();
    Rafraichir();
  };
  BtnConnecter = new TOrzSpeedButton(PanelPrincipal);
  BtnConnecter->setObjectName(QStringLiteral("BtnConnecter"));
  BtnConnecter->setGeometry(390, 432, 160, 26);
  BtnConnecter->OnClick = [this](TOrzSpeedButton*) {
    logique_.Connecter();
    Rafraichir();
  };
  // One choice across both group boxes.
  auto* choix = new QButtonGroup(this);
  // Qt makes radio buttons exclusive only within one parent. These sit in two group boxes, so
  // without the shared group the direct server choice could stay ticked beside a controller one.
  for (QRadioButton* rb : {RBRechercheUDP, RBRechercheTCP, RBConnexionAuServeur}) choix->addButton(rb);
  for (QRadioButton* rb : {RBRechercheUDP, RBRechercheTCP, RBConnexionAuServeur})
    QObject::connect(rb, &QRadioButton::clicked, this, [this] { RBRechercheUDPOuTCPClick(); });
  for (QLabel* p : {PanelSaisiePortUDP, PanelSaisiePortTCP, PanelSaisiePortTcpServeur, PanelSaisieAdresseIP,
                    PanelSaisieAdresseIpServeur})
    p->installEventFilter(this);
  Rafraichir();
}

// Can be called at any time after construction. setChecked does not emit clicked, so ticking the
// radio buttons here does not lead back to RBRechercheUDPOuTCPClick. Each entry panel follows the
// GroupeActif of its own mode, 0 to 2, while the radio buttons and BtnDefaut follow ChoixActifs.
void TFicheParametresClient::Rafraichir() {
  const bool libre = logique_.ChoixActifs();
  BtnConnecter->SetCaption(TexteCle(logique_.CleBoutonConnecter().c_str()));
  BtnConnecter->setEnabled(true);
  RBRechercheUDP->setChecked(logique_.Mode() == 0);
  RBRechercheTCP->setChecked(logique_.Mode() == 1);
  RBConnexionAuServeur->setChecked(logique_.Mode() == 2);
  for (QRadioButton* rb : {RBRechercheUDP, RBRechercheTCP, RBConnexionAuServeur}) rb->setEnabled(libre);
  Etat(PanelSaisiePortUDP, logique_.GroupeActif(0), logique_.PortUdpControleur());
  Etat(PanelSaisieAdresseIP, logique_.GroupeActif(1), logique_.AdresseControleur());
  Etat(PanelSaisiePortTCP, logique_.GroupeActif(1), logique_.PortTcpControleur());
  Etat(PanelSaisieAdresseIpServeur, logique_.GroupeActif(2), logique_.AdresseServeur());
  Etat(PanelSaisiePortTcpServeur, logique_.GroupeActif(2), logique_.PortTcpServeur());
  BtnDefaut->setEnabled(libre);
}

void TFicheParametresClient::RBRechercheUDPOuTCPClick() {
  logique_.ChoisirMode(RBRechercheUDP->isChecked() ? 0 : RBRechercheTCP->isChecked() ? 1 : 2);
  Rafraichir();
}

// Opens the entry in the panel's parent, because geometry() is in that parent's coordinates.
// QRect's right() and bottom() are the last pixels inside, hence the + 1: the UDP port panel, 120
// wide at x 240, has right() 359 and gives a zone from 240 to 360. On a false answer the callers
// leave the logic untouched.
bool TFicheParametresClient::Saisir(QLabel* panel, int longueur, std::string& texte) {
  const QRect r = panel->geometry();
  const platform::TRect zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  TypeToucheDeValidation finale = tvAucune;
  return SaisieSurPlaceTexte(panel->parentWidget(), platform::sftString, zone, longueur, true, false, true,
                             ValiderSurEntree, finale, texte);
}

// Tag 1 is the controller's UDP port, 2 its TCP port, and another value means the data server's
// port. A given text skips the entry; otherwise Saisir receives the panel's current text. The
// value goes to the logic unchecked by the page, and the panel is then refilled with the port the
// logic holds.
void TFicheParametresClient::PanelSaisiePortClick(int tag, const std::string* texte) {
  QLabel* panel = tag == 1 ? PanelSaisiePortUDP : tag == 2 ? PanelSaisiePortTCP : PanelSaisiePortTcpServeur;
  std::string valeur = platform::DepuisQString(panel->text());
  if (texte) valeur = *texte;
  else if (!Saisir(panel, 30, valeur)) return;
  logique_.SaisirPort(tag, valeur);
  Rafraichir();
}

// Works as PanelSaisiePortClick does, with an entry length of 100 instead of 30 and a separate
// setter for each address.
void TFicheParametresClient::PanelSaisieAdresseIPClick(bool serveur, const std::string* texte) {
  QLabel* panel = serveur ? PanelSaisieAdresseIpServeur : PanelSaisieAdresseIP;
  std::string valeur = platform::DepuisQString(panel->text());
  if (texte) valeur = *texte;
  else if (!Saisir(panel, 100, valeur)) return;
  if (serveur) logique_.SaisirAdresseServeur(valeur);
  else logique_.SaisirAdresseControleur(valeur);
  Rafraichir();
}

bool TFicheParametresClient::SortieSiEnSaisie() { return TerminerSaisieSurPlace(false); }

// Only the five entry panels have this filter, so the cast to QWidget holds. A press on an enabled
// panel is consumed once its entry has ended.
bool TFicheParametresClient::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress || !static_cast<QWidget*>(objet)->isEnabled()) return false;
  if (objet == PanelSaisiePortUDP) PanelSaisiePortClick(1);
  else if (objet == PanelSaisiePortTCP) PanelSaisiePortClick(2);
  else if (objet == PanelSaisiePortTcpServeur) PanelSaisiePortClick(3);
  else if (objet == PanelSaisieAdresseIP) PanelSaisieAdresseIPClick(false);
  else if (objet == PanelSaisieAdresseIpServeur) PanelSaisieAdresseIPClick(true);
  return true;
}

// The page object itself is not shown, only its panel; setParent hides a widget, so show() must
// follow it. The host must live until FermerParametresClient, since destroying it would delete the
// panel the page still points to.
void OuvrirParametresClient(QWidget* hote, reseau::TParametresClient& logique) {
  if (pageOuverte) return;
  pageOuverte = new TFicheParametresClient(logique);
  pageOuverte->PanelPrincipal->setParent(hote);
  pageOuverte->PanelPrincipal->move(0, 0);
  pageOuverte->PanelPrincipal->show();
}

void FermerParametresClient(reseau::TKvClient& controleur, reseau::TKvClient& donnees, uint8_t mode) {
  // With no page open, nothing is written either.
  if (!pageOuverte) return;
  reseau::EcrireParametresConnexion(controleur, donnees, mode);
  // The panel goes back to the page so that deleting the page deletes it too. Left in the host, it
  // would stay there with buttons calling into a freed page.
  pageOuverte->PanelPrincipal->setParent(pageOuverte);
  delete pageOuverte;
  pageOuverte = nullptr;
}

void RafraichirParametresClient() {
  if (pageOuverte) pageOuverte->Rafraichir();
}

TFicheParametresClient* ParametresClientOuverts() { return pageOuverte; }

}  // namespace velcor::controls
