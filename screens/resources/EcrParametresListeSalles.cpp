/*
 * Builds and runs the settings page of the room list: a default room capacity edited in place, and
 * the options that decide how room occupancy is counted. The controls are filled from the user
 * configuration and the shared ReglagesOccupation, and each handler writes straight back to them,
 * so there is no confirm step. A changed counting option is stored, marked as modified, then
 * followed by a recount of the totals and a refresh of what is on screen. A single page exists at
 * a time, docked into a host and later released through the free functions at the end.
 */
#include "screens/resources/EcrParametresListeSalles.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "controls/SaisieSurPlace.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Geometrie.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/ParametresTauxOccupation.h"
#include "accounting/TotauxRessources.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The one docked page, null when none is open. Once docked with a host, the page is that host's Qt
// child and would be deleted with it, so LibererParametresListeSalles has to run before the host
// goes away.
TFicheParametresListeSalles* pageSalles = nullptr;

QString QSalles(const std::string& s) { return platform::VersQString(s); }
std::string Cadre(const char* cle) { return " " + TraduireCle(cle) + " "; }

// After a counting option changed: the hour totals again, and the rooms' current list defines its
// columns again (the room list's occupancy hint; the occupancy screen computes).
void ApresOptionComptage() {
  CalculerTotauxRessources();
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreSalles) {
    // The columns are redefined only while rooms are the current kind. The slot's routine is
    // tested first because it may be unset.
    const auto& configurer = shell::ZoneDonnees.Emplacements[shell::kGenreSalles].Descripteur.Configurer;
    if (configurer) configurer();
  }
}

}  // namespace

// Turns typed text into the default capacity, stores it and returns the value kept, which the
// caller displays. Spaces are dropped first, so "1 200" gives 1200. Empty text, or text with a
// sign or a letter, keeps the current default, which is then simply stored again.
int32_t AppliquerSaisieEffectifSalle(const std::string& saisie) {
  std::string chiffres;
  for (char c : saisie)
    if (c != ' ') chiffres += c;
  int32_t valeur = EffectifSalleParDefautConfiguration();
  // Nine digits at most: 999999999 still fits a 32-bit integer, so std::stoi cannot throw. The
  // cast to unsigned char matters because std::isdigit is undefined for the negative values an
  // accented char can have.
  const bool nombre = !chiffres.empty() && chiffres.size() <= 9 &&
                      std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  if (nombre) valeur = std::stoi(chiffres);
  FixerEffectifSalleParDefautConfiguration(valeur);
  return valeur;
}

// Tag 1 selects total occupancy and any other value partial. Returns false when that mode is
// already in force, so clicking the checked button again neither marks the options as modified nor
// recounts.
bool AppliquerModeComptageOccupation(int32_t tag) {
  const bool totale = tag == 1;
  if (ReglagesOccupation.OccupationTotale == totale) return false;
  ReglagesOccupation.OccupationTotale = totale;
  MarquerOptionsOccupationModifiees();
  ApresOptionComptage();
  return true;
}

TFicheParametresListeSalles::TFicheParametresListeSalles() {
  setObjectName(QStringLiteral("FicheParametresListeSalles"));
  // An entry left open elsewhere ends abandoned.
  controls::TerminerSaisieSurPlace(true);
  PanelParametresListeSalles = new QWidget(this);
  PanelParametresListeSalles->setObjectName(QStringLiteral("PanelParametresListeSalles"));
  auto* colonne = new QVBoxLayout(PanelParametresListeSalles);
  PaneEffectif = new QWidget(PanelParametresListeSalles);
  PaneEffectif->setObjectName(QStringLiteral("PaneEffectif"));
  auto* effectif = new QVBoxLayout(PaneEffectif);
  effectif->setContentsMargins(0, 0, 0, 0);
  GB_Options = new QGroupBox(QSalles(Cadre("SupConstValeursParDefaut")), PaneEffectif);
  GB_Options->setObjectName(QStringLiteral("GB_Options"));
  auto* ligne = new QHBoxLayout(GB_Options);
  LabelCapaciteSalle = new QLabel(QSalles(TraduireCle("EcrParametrePreferenceDonneesApportCapaciteSalle")), GB_Options);
  LabelCapaciteSalle->setObjectName(QStringLiteral("LabelCapaciteSalle"));
  PanelSaisieEffectifSalle = new QLabel(GB_Options);
  PanelSaisieEffectifSalle->setObjectName(QStringLiteral("PanelSaisieEffectifSalle"));
  PanelSaisieEffectifSalle->setFrameShape(QFrame::Panel);
  PanelSaisieEffectifSalle->setFrameShadow(QFrame::Sunken);
  PanelSaisieEffectifSalle->setFixedSize(50, 20);
  PanelSaisieEffectifSalle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PanelSaisieEffectifSalle->setText(QString::number(EffectifSalleParDefautConfiguration()));
  // A QLabel has no click signal, so the press is caught in eventFilter.
  PanelSaisieEffectifSalle->installEventFilter(this);
  ligne->addWidget(LabelCapaciteSalle);
  ligne->addWidget(PanelSaisieEffectifSalle);
  ligne->addStretch(1);
  effectif->addWidget(GB_Options);
  // In consultation mode the capacity is greyed and cannot be edited; the occupancy options below
  // stay active.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) {
    LabelCapaciteSalle->setEnabled(false);
    PanelSaisieEffectifSalle->setEnabled(false);
    PanelSaisieEffectifSalle->setStyleSheet(QStringLiteral("color: silver"));
  }
  GB_Options2 = new QGroupBox(QSalles(Cadre("EcrParametrePreferenceDonneesGrpBoxOcc")), PanelParametresListeSalles);
  GB_Options2->setObjectName(QStringLiteral("GB_Options2"));
  auto* options = new QVBoxLayout(GB_Options2);
  RadioBtnOccupationTotale = new QRadioButton(QSalles(TraduireCle("EcrParametrePreferenceDonneesApportOccTotale")), GB_Options2);
  RadioBtnOccupationTotale->setObjectName(QStringLiteral("RadioBtnOccupationTotale"));
  // The tag is what RadioBtnOccupationClick passes to AppliquerModeComptageOccupation, so 1 must
  // stay on the total button.
  RadioBtnOccupationTotale->setProperty("Tag", 1);
  RadioBtnOccupationPartielle = new QRadioButton(QSalles(TraduireCle("EcrParametrePreferenceDonneesApportOccPartielle")), GB_Options2);
  RadioBtnOccupationPartielle->setObjectName(QStringLiteral("RadioBtnOccupationPartielle"));
  RadioBtnOccupationPartielle->setProperty("Tag", 2);
  CheckBoxOccupationJoursFeries = new QCheckBox(QSalles(TraduireCle("SupConstComptabiliser_les_jours_f\xE9ri\xE9s6")), GB_Options2);
  CheckBoxOccupationJoursFeries->setObjectName(QStringLiteral("CheckBoxOccupationJoursFeries"));
  CheckBoxOccupationCoursNonPlaces = new QCheckBox(QSalles(TraduireCle("SupConstComptabiliserCoursNonPlac\xE9s")), GB_Options2);
  CheckBoxOccupationCoursNonPlaces->setObjectName(QStringLiteral("CheckBoxOccupationCoursNonPlaces"));
  for (QWidget* w : std::initializer_list<QWidget*>{RadioBtnOccupationTotale, RadioBtnOccupationPartielle, CheckBoxOccupationJoursFeries,
                                                    CheckBoxOccupationCoursNonPlaces})
    options->addWidget(w);
  // Filling the controls triggers no handler: the connections come later and listen to clicked,
  // which setChecked does not emit. Opening the page therefore never marks the options as
  // modified.
  RadioBtnOccupationTotale->setChecked(ReglagesOccupation.OccupationTotale);
  RadioBtnOccupationPartielle->setChecked(!ReglagesOccupation.OccupationTotale);
  CheckBoxOccupationJoursFeries->setChecked(ReglagesOccupation.OccupationJoursFeries);
  CheckBoxOccupationCoursNonPlaces->setChecked(ReglagesOccupation.OccupationCoursNonPlaces);
  colonne->addWidget(PaneEffectif);
  colonne->addWidget(GB_Options2);
  colonne->addStretch(1);
  auto* tout = new QVBoxLayout(this);
  tout->setContentsMargins(0, 0, 0, 0);
  tout->addWidget(PanelParametresListeSalles);
  // The lambda copies the pointer b, so it remains valid after the loop ends.
  for (QRadioButton* b : {RadioBtnOccupationTotale, RadioBtnOccupationPartielle})
    connect(b, &QRadioButton::clicked, this, [this, b] { RadioBtnOccupationClick(b); });
  connect(CheckBoxOccupationJoursFeries, &QCheckBox::clicked, this, [this] { CheckBoxOccupationJoursFeriesClick(); });
  connect(CheckBoxOccupationCoursNonPlaces, &QCheckBox::clicked, this, [this] { CheckBoxOccupationCoursNonPlacesClick(); });
}

bool TFicheParametresListeSalles::eventFilter(QObject* objet, QEvent* e) {
  // The enabled test is what blocks editing in consultation mode, since a filter also sees presses
  // meant for a disabled widget. Returning true consumes the press; everything else goes to the
  // base class.
  if (objet == PanelSaisieEffectifSalle && e->type() == QEvent::MouseButtonPress && PanelSaisieEffectifSalle->isEnabled()) {
    PanelSaisieEffectifSalleClick();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

// Opens an in-place entry over the label, starting from the stored default. When the entry answers
// false, neither the configuration nor the label changes.
void TFicheParametresListeSalles::PanelSaisieEffectifSalleClick() {
  std::string texte = std::to_string(EffectifSalleParDefautConfiguration());
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  const QRect r = PanelSaisieEffectifSalle->geometry();
  // The label's geometry is relative to its parent, hence the parent as host. QRect::right() is
  // left + width - 1, so 1 is added: a 50-pixel label at left 10 has right() 59 and yields an edge
  // of 60.
  if (!controls::SaisieSurPlaceImage(PanelSaisieEffectifSalle->parentWidget(), platform::pftString,
                                     platform::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, texte, finale, nullptr,
                                     false, true, "9999"))
    return;
  PanelSaisieEffectifSalle->setText(QString::number(AppliquerSaisieEffectifSalle(texte)));
}

void TFicheParametresListeSalles::RadioBtnOccupationClick(QRadioButton* bouton) {
  AppliquerModeComptageOccupation(bouton->property("Tag").toInt());
}

void TFicheParametresListeSalles::CheckBoxOccupationJoursFeriesClick() {
  const bool coche = CheckBoxOccupationJoursFeries->isChecked();
  // Nothing is recounted when the box already agrees with the setting.
  if (coche == ReglagesOccupation.OccupationJoursFeries) return;
  ReglagesOccupation.OccupationJoursFeries = coche;
  MarquerOptionsOccupationModifiees();
  ApresOptionComptage();
  if (OccupationAffichee()) RafraichirOccupation(true);
}

void TFicheParametresListeSalles::CheckBoxOccupationCoursNonPlacesClick() {
  const bool coche = CheckBoxOccupationCoursNonPlaces->isChecked();
  if (coche == ReglagesOccupation.OccupationCoursNonPlaces) return;
  ReglagesOccupation.OccupationCoursNonPlaces = coche;
  MarquerOptionsOccupationModifiees();
  ApresOptionComptage();
  // The occupancy screen is refreshed only if it is displayed, and after the totals have been
  // recalculated.
  if (OccupationAffichee()) RafraichirOccupation(true);
}

void DockerParametresListeSalles(QWidget* hote) {
  // A second call while a page is open does nothing, even with another host.
  if (pageSalles != nullptr) return;
  pageSalles = new TFicheParametresListeSalles();
  if (hote != nullptr) {
    pageSalles->setParent(hote);
    // A host with a layout manages the page's size; otherwise the page takes the host's current
    // rectangle. With no host at all it opens as a window of its own.
    if (hote->layout() != nullptr)
      hote->layout()->addWidget(pageSalles);
    else
      pageSalles->setGeometry(hote->rect());
  }
  // Needed after setParent, which leaves a widget hidden.
  pageSalles->show();
}

void LibererParametresListeSalles() {
  if (pageSalles == nullptr) return;
  pageSalles->hide();
  // Detaching takes the page out of the host's ownership, so the host cannot delete it as well.
  // deleteLater waits for the event loop, which lets a handler of the page still running finish,
  // and clearing the pointer at once allows a new page to be docked before the old one is
  // destroyed.
  pageSalles->setParent(nullptr);
  pageSalles->deleteLater();
  pageSalles = nullptr;
}

// Null before docking and after release, so callers have to test it.
TFicheParametresListeSalles* FicheParametresListeSalles() { return pageSalles; }

}  // namespace velcor::ecrans
