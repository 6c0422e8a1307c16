/*
 * Builds the page that shows and edits the locked weeks, with the base's parameters as the single
 * store: the widgets are loaded from ParametresDeLaBase() and each edit is written straight back
 * to it. Two week sets steer the editor: its domain holds the locked weeks, its active domain
 * those that may be changed here. The second depends on the stored closing option, so it is
 * computed again after each click on the check box.
 */
#include "screens/establishment/VerrouEtablissement.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

#include "controls/VCLEdDom.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "foundation/Calendrier.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/establishment/DroitsEtablissement.h"
#include "shell/FicheGlobales.h"

namespace velcor::ecrans {

namespace {

// Drops the time of day, so the week number is worked out from a whole day: 45000.75 becomes
// 45000.
TDateTime AujourdhuiVerrou() {
  return std::floor(DateDuJour());
}

TypeDomaineHebdomadaire ToutesSemainesVerrou() {
  TypeDomaineHebdomadaire d{};
  d.Inclure(1, kDerniereSemaineDomaine);
  return d;
}

}  // namespace

// The week number is brought into the range of a week set before use. With week 52 as the last, n
// = 10 gives 10 to 52 and n = -2, before the first date, gives 1 to 52. For n = 53 nothing is
// included, so the result is empty and no week can be changed.
TypeDomaineHebdomadaire SemainesNonCloturees() {
  const int n = TMethodesCalendrier::NumeroSemaine(false, AujourdhuiVerrou(), ParametresDeLaBase().PremiereDate());
  TypeDomaineHebdomadaire d{};
  if (n <= kDerniereSemaineDomaine) d.Inclure(n <= 0 ? 1 : n, kDerniereSemaineDomaine);
  return d;
}

TFicheParametreEtablissementVerrouPeriode::TFicheParametreEtablissementVerrouPeriode(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametreEtablissementVerrouPeriode"));
  PanelVerrouPeriode = new QWidget(this);
  PanelVerrouPeriode->setObjectName(QStringLiteral("PanelVerrouPeriode"));
  PanelVerrouPeriode->resize(880, 400);
  const bool consultation = EtablissementEnConsultation();
  const bool administrateur = EtablissementAdministrateur();
  LabelMessageGras =
      new QLabel(platform::VersQString(Traduire("EcrParametreEtablissementVerrouPeriodeMessage1")), PanelVerrouPeriode);
  QFont gras = LabelMessageGras->font();
  gras.setBold(true);
  LabelMessageGras->setFont(gras);
  LabelMessageGras->setWordWrap(true);
  LabelMessageGras->setGeometry(8, 8, 640, 36);
  LabelMessage = new QLabel(platform::VersQString(Traduire(consultation ? "EcrParametreEtablissementVerrouPeriodeMessage2Consult"
                                                                        : "EcrParametreEtablissementVerrouPeriodeMessage2")),
                            PanelVerrouPeriode);
  LabelMessage->setWordWrap(true);
  LabelMessage->setGeometry(8, 48, 640, 48);
  DomaineVerrouillage = new controls::TCustomDomaine(PanelVerrouPeriode);
  DomaineVerrouillage->setObjectName(QStringLiteral("DomaineVerrouillage"));
  DomaineVerrouillage->setGeometry(8, 110, 870, 60);
  DomaineVerrouillage->SetLeftDomaine(70);
  DomaineVerrouillage->SetSur1Chiffre(true);
  DomaineVerrouillage->SetSemainesNumerotees(ToutesSemainesVerrou());
  DomaineVerrouillage->SetCellHint(true);
  DomaineVerrouillage->SetCouleurSelection(255);
  DomaineVerrouillage->SetCouleurNonSelection(platform::CouleurVersRGB(platform::clBtnFace));
  DomaineVerrouillage->SetAfficherTotal(false);
  DomaineVerrouillage->SetLibelle(Traduire("SupConstP\xe9riode2"));
  DomaineVerrouillage->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  DomaineVerrouillage->SetDomaine(ParametresDeLaBase().DomaineVerrouillage());
  DomaineVerrouillage->SetEditionDomaine(true);
  DomaineVerrouillage->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
  // Assigned after SetDomaine above, so loading the stored weeks cannot come back through this
  // callback as an edit.
  DomaineVerrouillage->SurPostModificationDomaine = [this](QWidget*) { DomaineVerrouillageSurPostModificationDomaine(); };
  FixerSemainesModifiables();
  // Has to follow FixerSemainesModifiables, which sets the active weeks without looking at rights;
  // in the other order it would open them again. The editor stays enabled outside consultation,
  // but with an empty active set.
  if (!administrateur) {
    DomaineVerrouillage->SetDomaineActif(TypeDomaineHebdomadaire{});
    DomaineVerrouillage->SetSemainesVerrouillees(ParametresDeLaBase().DomaineVerrouillage());
  }
  CheckBoxCloture =
      new QCheckBox(platform::VersQString(Traduire("EcrParametreEtablissementVerrouPeriodeCBCloture")), PanelVerrouPeriode);
  CheckBoxCloture->setObjectName(QStringLiteral("CheckBoxCloture"));
  CheckBoxCloture->setGeometry(8, 184, 640, 22);
  CheckBoxCloture->setChecked(ParametresDeLaBase().ClotureAutomatique() != 0);
  CheckBoxCloture->setEnabled(administrateur && !consultation);
  DomaineVerrouillage->setEnabled(!consultation);
  // clicked is emitted for a user's click and not for setChecked, so ticking the box from code
  // neither writes the option nor starts the closing.
  connect(CheckBoxCloture, &QCheckBox::clicked, this, [this] { CheckBoxClotureClick(); });
}

// Reads the option from the base, not from the check box, so a caller must store a new value
// first.
void TFicheParametreEtablissementVerrouPeriode::FixerSemainesModifiables() {
  DomaineVerrouillage->SetDomaineActif(ParametresDeLaBase().ClotureAutomatique() != 0 ? SemainesNonCloturees()
                                                                                      : ToutesSemainesVerrou());
}

void TFicheParametreEtablissementVerrouPeriode::DomaineVerrouillageSurPostModificationDomaine() {
  ParametresDeLaBase().SetDomaineVerrouillage(DomaineVerrouillage->Domaine());
}

void TFicheParametreEtablissementVerrouPeriode::CheckBoxClotureClick() {
  const bool cloture = CheckBoxCloture->isChecked();
  // Stored before anything else, because FixerSemainesModifiables reads it back at the end.
  ParametresDeLaBase().SetClotureAutomatique(cloture ? 1 : 0);
  if (cloture) {
    // The weeks before this one are locked now and again at the start of each new week.
    if (shell::FicheGlobales)
      shell::FicheGlobales->ProgrammerClotureAutomatique();
    else
      ParametresDeLaBase().VerrouillerSemainesPassees();
    // The locking has just changed the stored weeks behind the editor. Without this reload the
    // editor would keep the old set, and the next edit, which writes the whole set, would put it
    // back over the new one.
    DomaineVerrouillage->SetDomaine(ParametresDeLaBase().DomaineVerrouillage());
  } else if (shell::FicheGlobales) {
    // Only the timer stops: weeks already locked stay locked, and the wider active set computed
    // below lets the user unlock them by hand.
    shell::FicheGlobales->ArreterClotureAutomatique();
  }
  FixerSemainesModifiables();
}

}  // namespace velcor::ecrans
