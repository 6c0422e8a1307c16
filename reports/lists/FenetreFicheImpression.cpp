#include "reports/lists/FenetreFicheImpression.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::listes {

namespace {

QString Texte(const char* cle) { return platform::VersQString(Traduire(cle)); }

}  // namespace

TFenetreFicheImpression::TFenetreFicheImpression(TFicheImpression& fiche, QWidget* parent)
    : QDialog(parent), fiche_(fiche) {
  setWindowTitle(Texte(fiche.CleTitreFenetre()));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(fiche.Largeur(), fiche.Hauteur());
  auto* disposition = new QVBoxLayout(this);
  Onglets = new QTabWidget(this);
  disposition->addWidget(Onglets);

  auto* miseEnPage = new QWidget(Onglets);
  auto* m = new QVBoxLayout(miseEnPage);
  m->addWidget(new QLabel(Texte("VclQrImprimanteTitreDepage"), miseEnPage));
  EditTitre = new QLineEdit(miseEnPage);
  EditTitre->setObjectName(QStringLiteral("EditTitre"));
  m->addWidget(EditTitre);
  auto* orientation = new QGroupBox(Texte("VclQrImprimanteOrientation"), miseEnPage);
  auto* o = new QHBoxLayout(orientation);
  RBPortrait = new QRadioButton(Texte("VclQrImprimantePortrait"), orientation);
  RBPaysage = new QRadioButton(Texte("VclQrImprimantePaysage"), orientation);
  o->addWidget(RBPortrait);
  o->addWidget(RBPaysage);
  m->addWidget(orientation);
  CBNoirEtBlanc = new QCheckBox(Texte("VclQrImprimanteImpressionNoirEtBlanc"), miseEnPage);
  CBTraits = new QCheckBox(Texte("VclQrImprimanteTraitDeSeparationEntreLesLignes"), miseEnPage);
  m->addWidget(CBNoirEtBlanc);
  m->addWidget(CBTraits);
  auto* choix = new QGroupBox(Texte("VclQrImprimanteRessourceAImprimer"), miseEnPage);
  auto* c = new QVBoxLayout(choix);
  auto* groupe = new QButtonGroup(choix);
  for (std::size_t i = 0; i < RBChoix.size(); ++i) {
    RBChoix[i] = new QRadioButton(choix);
    groupe->addButton(RBChoix[i]);
    c->addWidget(RBChoix[i]);
  }
  m->addWidget(choix);
  m->addStretch();
  Onglets->addTab(miseEnPage, Texte("VclQrImprimanteMiseenpage"));

  auto* boutons = new QHBoxLayout;
  BoutonApercu = new QPushButton(Texte("VclQrImprimanteApercu"), this);
  BoutonImprimer = new QPushButton(Texte("VclQrImprimanteImprimer"), this);
  BoutonFermer = new QPushButton(Texte("VclQrImprimanteFermer"), this);
  for (QPushButton* b : {BoutonApercu, BoutonImprimer, BoutonFermer}) {
    b->setAutoDefault(false);
    boutons->addWidget(b);
  }
  disposition->addLayout(boutons);

  connect(BoutonApercu, &QPushButton::clicked, this, [this] { Cliquer(1); });
  connect(BoutonImprimer, &QPushButton::clicked, this, [this] { Cliquer(2); });
  connect(BoutonFermer, &QPushButton::clicked, this, [this] { Cliquer(3); });
  connect(EditTitre, &QLineEdit::textEdited, this, [this] { Noter(); });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RBPortrait, RBPaysage, CBNoirEtBlanc, CBTraits,
                                                                    RBChoix[0], RBChoix[1], RBChoix[2]})
    connect(b, &QAbstractButton::toggled, this, [this] { Noter(); });
  Actualiser();
}

QWidget* TFenetreFicheImpression::AjouterOnglet(const char* cleLegende) {
  auto* onglet = new QWidget(Onglets);
  Onglets->addTab(onglet, Texte(cleLegende));
  return onglet;
}

void TFenetreFicheImpression::Actualiser() {
  actualisant_ = true;
  const TReglagesPanneau& p = fiche_.Panneau;
  EditTitre->setText(platform::VersQString(p.A_TitrePage));
  RBPortrait->setChecked(p.SelectionPortrait);
  RBPaysage->setChecked(!p.SelectionPortrait);
  CBNoirEtBlanc->setChecked(p.ImprimerNoirEtBlanc);
  CBTraits->setChecked(p.ImprimerTraitSeparation);
  for (std::size_t i = 0; i < RBChoix.size(); ++i) {
    const auto choix = static_cast<ChoixElements>(i);
    RBChoix[i]->setText(platform::VersQString(fiche_.Choix.Legende(choix)));
    RBChoix[i]->setEnabled(fiche_.Choix.Actifs[i]);
    RBChoix[i]->setVisible(fiche_.Choix.Visibles[i]);
    RBChoix[i]->setChecked(fiche_.Choix.Choix == choix);
  }
  actualisant_ = false;
}

void TFenetreFicheImpression::Noter() {
  if (actualisant_) return;
  TReglagesPanneau& p = fiche_.Panneau;
  p.A_TitrePage = platform::DepuisQString(EditTitre->text());
  p.SelectionPortrait = RBPortrait->isChecked();
  p.ImprimerNoirEtBlanc = CBNoirEtBlanc->isChecked();
  p.ImprimerTraitSeparation = CBTraits->isChecked();
  for (std::size_t i = 0; i < RBChoix.size(); ++i)
    if (RBChoix[i]->isChecked()) fiche_.Choix.Choix = static_cast<ChoixElements>(i);
  fiche_.EcritureDesParametres();
}

void TFenetreFicheImpression::Cliquer(uint32_t bouton) {
  if (fiche_.ClickButton(bouton)) accept();
}

void TFenetreFicheImpression::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && fiche_.FormActivate()) accept();
}

void MontrerFicheImpression(TFicheImpression& fiche, const std::function<void(TFenetreFicheImpression&)>& preparer) {
  fiche.Montrer();
  TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
  if (preparer) preparer(fenetre);
  fenetre.exec();
}

}  // namespace velcor::listes
