#include "commands/FicheCoursDuJour.h"

#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/DomaineCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::commandes {

namespace {

const QDate kOrigineCoursDuJour(1899, 12, 30);

TDateTime DepuisQDateCoursDuJour(const QDate& date) { return static_cast<TDateTime>(kOrigineCoursDuJour.daysTo(date)); }

QString TexteCoursDuJour(const char* cle) { return platform::VersQString(Traduire(cle)); }

TDateTime AujourdhuiParDefaut() { return DepuisQDateCoursDuJour(QDate::currentDate()); }

TFicheCoursDuJour* ficheCoursDuJour = nullptr;

}  // namespace

// ---- The logic ----------------------------------------------------------------------------------------

TCoursDuJour::TCoursDuJour(uint8_t mode, TDateTime premiereDate, TDateTime aujourdhui)
    : mode_(mode), premiere_(std::floor(premiereDate)), date_(DateInitialeJour(aujourdhui, premiereDate)) {}

const char* TCoursDuJour::CleLibelle() const {
  return mode_ == kExtraireRessourcesDuJour ? "EcrCrsJrExtraireRessourcesJours" : "EcrCrsJrExtraireCoursJours";
}

TDateTime TCoursDuJour::DebutCalendrier() const { return controls::DebutCalendrierAnneeScolaire(premiere_); }

TDateTime TCoursDuJour::FinCalendrier() const { return controls::FinCalendrierAnneeScolaire(premiere_); }

RefusDate TCoursDuJour::Choisir(TDateTime date) {
  const RefusDate refus = VerifierDateJour(date, premiere_);
  if (refus == RefusDate::Aucun) date_ = std::floor(date);
  return refus;
}

const char* TCoursDuJour::CleRefus(RefusDate refus) {
  switch (refus) {
    case RefusDate::HorsLimites: return "EcrCrsJrDateHorsLimites";
    case RefusDate::Dimanche: return "EcrCrsJrJourEstDimanche";
    case RefusDate::Aucun: break;
  }
  return nullptr;
}

void TCoursDuJour::Valider(uint32_t creneauxParJour, int32_t genreRessource) {
  const JourScolaire jour = Jour();
  if (mode_ == kExtraireRessourcesDuJour) ExtraireRessourcesDuJour(genreRessource, jour, creneauxParJour);
  else ExtraireCoursDuJour(jour, creneauxParJour);
  // The day's week joins the weeks worked on, so that what was extracted shows.
  if (!SemainesPeriode.Contient(jour.Semaine)) {
    TypeDomaineHebdomadaire semaines = SemainesPeriode;
    semaines.Inclure(jour.Semaine);
    ecrans::AppliquerSemainesPeriode(semaines);
  }
  if (mode_ == kExtraireRessourcesDuJour) {
    shell::RafraichirAffichageCourant(true, true, true, true);
    return;
  }
  shell::ActiverOngletPrincipal(1, 7, false);
  ecrans::SelectionnerListeCours(ecrans::ListeCoursSelectionnes(), false);
  shell::RafraichirAffichageCourant(false, true, true, true);
}

// ---- The window ---------------------------------------------------------------------------------------

TFicheCoursDuJour::TFicheCoursDuJour() {
  setObjectName(QStringLiteral("FicheCoursDuJour"));
  setModal(true);
  const TDateTime aujourdhui = AujourdhuiCoursDuJour ? AujourdhuiCoursDuJour() : AujourdhuiParDefaut();
  logique_ = std::make_unique<TCoursDuJour>(ModeExtraction, ParametresDeLaBase().PremiereDate(), aujourdhui);
  setWindowTitle(TexteCoursDuJour("EcrCrsJrExtraction"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(12, 12, 12, 12);
  disposition->setSpacing(10);
  Label1 = new QLabel(TexteCoursDuJour(logique_->CleLibelle()), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  disposition->addWidget(Label1);
  SaisieDateDuJour = new QLineEdit(this);
  SaisieDateDuJour->setObjectName(QStringLiteral("SaisieDateDuJour"));
  SaisieDateDuJour->setReadOnly(true);
  SaisieDateDuJour->setAlignment(Qt::AlignCenter);
  SaisieDateDuJour->setFixedWidth(120);
  SaisieDateDuJour->installEventFilter(this);
  disposition->addWidget(SaisieDateDuJour, 0, Qt::AlignHCenter);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  BtnValider = new QPushButton(TexteCoursDuJour("SupConstValider1"), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnAnnule = new QPushButton(TexteCoursDuJour("SupConstAnnuler1"), this);
  BtnAnnule->setObjectName(QStringLiteral("BtnAnnule"));
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnule);
  disposition->addLayout(boutons);
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnule, &QPushButton::clicked, this, [this] { reject(); });
  AfficherDate();
  setMinimumWidth(320);
}

TFicheCoursDuJour::~TFicheCoursDuJour() = default;

void TFicheCoursDuJour::AfficherDate() {
  SaisieDateDuJour->setText(platform::VersQString(platform::DateCourte(logique_->DateChoisie())));
}

void TFicheCoursDuJour::ChoisirDate(TDateTime date) {
  const RefusDate refus = logique_->Choisir(date);
  if (const char* cle = TCoursDuJour::CleRefus(refus)) {
    controls::OrzMessageDlg(true, Traduire(cle), std::string(), controls::GM_Information, controls::mdbOk);
    return;
  }
  AfficherDate();
  BtnValider->setFocus();
}

void TFicheCoursDuJour::SaisieDateDuJourClick() {
  TDateTime date = logique_->DateChoisie();
  if (controls::SaisieSurPlaceDateSurChamp(this, SaisieDateDuJour, logique_->DebutCalendrier(), logique_->FinCalendrier(),
                                           date))
    ChoisirDate(date);
}

void TFicheCoursDuJour::BtnValiderClick() {
  logique_->Valider(static_cast<uint32_t>(Geometrie.CreneauxParJour),
                    shell::GenreRessourceDeGenreDonnees(shell::ZoneDonnees.GenreCourant));
  accept();
}

bool TFicheCoursDuJour::eventFilter(QObject* objet, QEvent* e) {
  if (objet == SaisieDateDuJour) {
    if (e->type() == QEvent::MouseButtonPress) {
      SaisieDateDuJourClick();
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        BtnValider->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objet, e);
}

void ExtraireJour(uint8_t mode) {
  TFicheCoursDuJour::ModeExtraction = mode;
  CreerFiche(ficheCoursDuJour);
  ficheCoursDuJour->exec();
  DetruireFiche(ficheCoursDuJour);
}

}  // namespace velcor::commandes
