#include "screens/admin/FicheAdminUtilisateurs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/admin/FicheProfilsUtilisateurs.h"
#include "screens/admin/ListeUtilisateurs.h"
#include "screens/admin/ListesAffectationUtilisateurs.h"
#include "screens/admin/OutilsAdministration.h"
#include "shell/ClientNouveau.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::ecrans {

namespace {

TFicheAdminUtilisateurs* adminOuverte = nullptr;

}  // namespace

TFicheAdminUtilisateurs::TFicheAdminUtilisateurs() {
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("AdminUtilisateurs"));
  OngletAdminUtilisateurs = new QTabWidget(PanelPrincipal);
  PanelUtilisateurs = new QWidget;
  PanelProfils = new QWidget;
  PanelAffectation = new QWidget;
  OngletAdminUtilisateurs->addTab(PanelUtilisateurs, CleQ("AdministrationUtilisateursEcrAdminUtilisateursListeUtilisateurs"));
  OngletAdminUtilisateurs->addTab(PanelProfils, CleQ("AdministrationUtilisateursEcrAdminUtilisateursProfilsUtilisateurs"));
  OngletAdminUtilisateurs->addTab(PanelAffectation,
                                  CleQ("AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils"));
  auto* l = new QVBoxLayout(PanelPrincipal);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(OngletAdminUtilisateurs);
  connect(OngletAdminUtilisateurs, &QTabWidget::currentChanged, this, [this] { OngletAdminUtilisateursChange(); });
}

void TFicheAdminUtilisateurs::FermerOnglets() {
  FermerListeUtilisateurs();
  if (FermerProfils) FermerProfils();
  FermerListesAffectation();
}

void TFicheAdminUtilisateurs::OngletAdminUtilisateursChange() {
  FermerOnglets();
  switch (OngletAdminUtilisateurs->currentIndex()) {
    case 0: OuvrirListeUtilisateurs(PanelUtilisateurs, Administrateur); break;
    case 1:
      if (OuvrirProfils) OuvrirProfils(PanelProfils);
      break;
    case 2: OuvrirListesAffectation(PanelAffectation, Administrateur, CouleurTitre); break;
    default: break;
  }
}

void TFicheAdminUtilisateurs::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (PanelPrincipal->parent() == this) PanelPrincipal->resize(size());
}

void OuvrirAdministrationUtilisateurs(QWidget* hote, uint32_t administrateur, std::function<void(QWidget*)> ouvrirProfils,
                                      uint32_t couleurTitre, std::function<void()> actualiserProfils,
                                      std::function<void()> fermerProfils) {
  if (adminOuverte) return;
  auto* f = new TFicheAdminUtilisateurs;
  adminOuverte = f;
  f->Administrateur = administrateur;
  f->OuvrirProfils = std::move(ouvrirProfils);
  f->CouleurTitre = couleurTitre;
  f->ActualiserProfils = std::move(actualiserProfils);
  f->FermerProfils = std::move(fermerProfils);
  if (reseau::TableUtilisateurs) {
    shell::PositionBase garde(reseau::TableUtilisateurs);
    f->AdministrateurSuperviseur = reseau::ChercherUtilisateurParId(administrateur) && reseau::UtilisateurCourantEstSPR();
  }
  Heberger(f->PanelPrincipal, hote, nullptr);
  {
    const QSignalBlocker bloque(f->OngletAdminUtilisateurs);
    f->OngletAdminUtilisateurs->setCurrentIndex(0);
  }
  f->OngletAdminUtilisateursChange();
}

void OuvrirAdministrationUtilisateurs(QWidget* hote, uint32_t administrateur) {
  OuvrirAdministrationUtilisateurs(
      hote, administrateur, [administrateur](QWidget* panel) { OuvrirProfilsUtilisateurs(panel, administrateur); },
      shell::kCouleurTitreClient, &ActualiserProfilsUtilisateurs, &FermerProfilsUtilisateurs);
}

void FermerAdministrationUtilisateurs() {
  if (!adminOuverte) return;
  TFicheAdminUtilisateurs* f = adminOuverte;
  adminOuverte = nullptr;
  f->FermerOnglets();
  Rendre(f->PanelPrincipal, f);
  f->deleteLater();
}

void ActualiserAdministrationUtilisateurs() {
  if (!adminOuverte) return;
  ActualiserListeUtilisateurs();
  if (adminOuverte->ActualiserProfils) adminOuverte->ActualiserProfils();
  ActualiserListesAffectation();
}

TFicheAdminUtilisateurs* AdministrationUtilisateursOuverte() { return adminOuverte; }

uint32_t UtilisateurAdministrant(const std::string& saisi) {
  if (!reseau::TableUtilisateurs || saisi.empty()) return 0;
  shell::PositionBase garde(reseau::TableUtilisateurs);
  if (reseau::ChercherUtilisateurParIdentifiant(saisi) || reseau::ChercherUtilisateurParCode(saisi))
    return reseau::TableUtilisateurs->Ident;
  return 0;
}

TFicheAffectationUtilisateurs::TFicheAffectationUtilisateurs(uint32_t administrateur, QWidget* parent)
    : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheAffectationUtilisateurs"));
  setWindowTitle(CleQ("SupConstGestion_des_utilisateurs3"));
  resize(900, 560);
  PanelPrincipal = new QWidget(this);
  auto* fermer = new QPushButton(CleQ("SupConstFermer"), this);
  fermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer = fermer;
  connect(fermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 4);
  colonne->addWidget(PanelPrincipal, 1);
  auto* pied = new QHBoxLayout;
  pied->addStretch(1);
  pied->addWidget(fermer);
  pied->addSpacing(8);
  colonne->addLayout(pied);
  OuvrirAdministrationUtilisateurs(PanelPrincipal, administrateur);
}

TFicheAffectationUtilisateurs::~TFicheAffectationUtilisateurs() { FermerAdministrationUtilisateurs(); }

int ExecuterAffectationUtilisateurs(uint32_t administrateur, QWidget* parent) {
  TFicheAffectationUtilisateurs fiche(administrateur, parent);
  return fiche.exec();
}

namespace {

std::function<void()> rafraichirPrecedent;

void RafraichirAdministrations() {
  if (rafraichirPrecedent) rafraichirPrecedent();
  ActualiserAdministrationUtilisateurs();
}

}  // namespace

void BrancherAdministrationUtilisateurs(TEcranClientNouveau& ecran) {
  ecran.OuvrirAdministrationUtilisateurs = [](QWidget* hote, const std::string& code) {
    OuvrirAdministrationUtilisateurs(hote, UtilisateurAdministrant(code));
  };
  ecran.FermerAdministrationUtilisateurs = &FermerAdministrationUtilisateurs;
  auto& rafraichir = reseau::CrochetsNet.RafraichirListesAdministration;
  auto* cible = rafraichir.FonctionBranchee().target<void (*)()>();
  if (!cible || *cible != &RafraichirAdministrations) {
    rafraichirPrecedent = rafraichir.FonctionBranchee();
    rafraichir = &RafraichirAdministrations;
  }
}

}  // namespace velcor::ecrans
