/*
 * Asks for one duration or one number of months and applies it to what is selected on the current
 * data page. The opening functions set the mode before the dialog runs, because showing it
 * computes the starting value and the texts from that mode. A click on the value box starts an
 * in-place entry that updates the shared SaisieApport, and nothing reaches the tables until the
 * validation button is pressed. Validation then takes one of two paths by page: the teacher
 * setters, or the callback supplied by the opener.
 */
#include "screens/common/EcrAppor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "controls/ChampsSaisieDuree.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Statuts.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Holds translation keys, not texts; Titre and Libelle translate them on each call.
struct TextesMode {
  const char* Titre;
  const char* Libelle;
};

// By mode: the caption's key and the label's key (index 1 unused).
constexpr TextesMode kTextesModes[] = {
    {"EcrApporApportTotal", "EcrApporAffecterSelectionApport"},
    {"EcrApporTitre", "EcrApporAffecter1"},
    {"EcrApporApportT1", "EcrApporAffecterApportT1"},
    {"EcrApporApportT3", "EcrApporAffecterApportT3"},
    {"EcrApporNBMoisTravail", "EcrApporAffecterNombreMois"},
    {"EcrApporT1MaxParSemaine", "EcrApporAffecterT1MaxSemaine"},
    {"EcrApporT1MaxParCycle", "EcrApporAffecterT1MaxCycle"},
    {"EcrApporApportMensuel", "EcrApporAffecterApportMensuel"},
    {"EcrApporApportDureeModule", "EcrApporApportDureeModule2"},
};

const TextesMode& Textes(uint8_t mode) {
  // A mode past the end of the table falls back to the annual texts: 8 is the last valid index, so
  // 9 would show the entry of mode 0.
  return kTextesModes[mode < std::size(kTextesModes) ? mode : kApportAnnuel];
}

// A field of the default status, in hundredths; 0 without a default status.
int32_t ValeurStatutParDefaut(int32_t TypeStatutProfesseur::*champ) {
  // The default status is reached by moving the shared status table, so its position is saved
  // first and restored after the field is read; without this the caller would find the table on
  // another record.
  if (TableStatuts == nullptr) return 0;
  SauverPositionStatuts();
  const int32_t valeur = AllerAuStatutParDefaut() ? TableStatuts->*champ : 0;
  RestaurerPositionStatuts();
  return valeur;
}

}  // namespace

void SaisieApport::Initialiser() {
  // Statuses store hundredths of an hour while the dialog works in minutes: 1850 hundredths, or
  // 18.50 hours, become 1110 minutes. The months are a plain count and are not converted. The
  // weekly, cycle, monthly and hours modes have no default here and start from 0.
  switch (Mode) {
    case kApportAnnuel: Valeur = TCustomTime::CentiemesEnMinutes(ValeurStatutParDefaut(&TypeStatutProfesseur::Apport)); break;
    case kApportT1: Valeur = TCustomTime::CentiemesEnMinutes(ValeurStatutParDefaut(&TypeStatutProfesseur::T1)); break;
    case kApportT3: Valeur = TCustomTime::CentiemesEnMinutes(ValeurStatutParDefaut(&TypeStatutProfesseur::T3)); break;
    case kApportNombreMois: Valeur = NombreMoisParDefaut(); break;
    default: Valeur = 0; break;
  }
}

std::string SaisieApport::Titre() const { return TraduireCle(Textes(Mode).Titre); }
std::string SaisieApport::Libelle() const { return TraduireCle(Textes(Mode).Libelle); }

std::string SaisieApport::TexteValeur() const {
  // The same field holds two units, so the mode decides how it is written: 10 is "10" in the
  // months mode and a ten-minute duration in the others.
  return EnMois() ? std::to_string(Valeur) : TCustomTime::MinutesEnTexte(Valeur);
}

bool SaisieApport::PrendreMois(int32_t mois) {
  // The range is checked before the assignment, so a refused number leaves the previous value in
  // place and the caller can keep showing it.
  if (mois < 1 || mois > 12) {
    controls::OrzMessageDlg(true, TraduireCle("EcrApporNBMoisFourchette"), "", controls::GM_InformationOuConfirmation,
                            controls::mdbOk);
    return false;
  }
  Valeur = mois;
  return true;
}

bool SaisieApport::AppliquerEnseignantCourant() const {
  // The reverse of the conversion in Initialiser: 1110 minutes go back to 1850 hundredths. The
  // months setter receives Valeur itself, since its unit is not a duration. The hours mode has no
  // teacher setter and ends in the default branch with false.
  const int32_t centiemes = TCustomTime::MinutesEnCentiemes(Valeur);
  switch (Mode) {
    case kApportAnnuel: return ModifierQuotiteServiceRessource(centiemes);
    case kApportT1: return ModifierQuotiteT1Ressource(centiemes);
    case kApportT3: return ModifierQuotiteT3Ressource(centiemes);
    case kApportNombreMois: return ModifierNombreMoisRessource(Valeur);
    case kApportT1MaxSemaine: return ModifierMaxT1HebdoRessource(centiemes);
    case kApportT1MaxCycle: return ModifierMaxT1CycleRessource(centiemes);
    case kApportMensuel: return ModifierQuotiteMensuelleRessource(centiemes);
    default: return false;
  }
}

int32_t SaisieApport::AppliquerEnseignants(const std::vector<uint32_t>& relations) const {
  int32_t changes = 0;
  // The setter works on the current resource, so it runs only after the move has succeeded. A
  // relation that cannot be reached, or a teacher whose setter returns false, is skipped without
  // stopping the loop.
  for (uint32_t relation : relations)
    if (AllerARelationEtRessource(relation) && AppliquerEnseignantCourant()) ++changes;
  return changes;
}

TFicheApport::TFicheApport(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheApport"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrApporTitre")));
  setFixedSize(330, 130);
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(8, 8, 8, 8);
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  auto* p = new QVBoxLayout(PanelPrincipal);
  p->setContentsMargins(0, 0, 0, 0);
  LabelAffecter = new QLabel(PanelPrincipal);
  LabelAffecter->setObjectName(QStringLiteral("LabelAffecter"));
  LabelAffecter->setWordWrap(true);
  QFont gras = LabelAffecter->font();
  gras.setBold(true);
  LabelAffecter->setFont(gras);
  LabelAffecter->setText(platform::VersQString(TraduireCle("EcrApporAffecter1")));
  p->addWidget(LabelAffecter);
  PanelApport = new controls::TOrzPanel(PanelPrincipal);
  PanelApport->setObjectName(QStringLiteral("PanelApport"));
  PanelApport->SetBorderStyle(platform::bsSingle);
  PanelApport->SetBevelOuter(platform::bvLowered);
  PanelApport->SetColor(platform::clWhite);
  PanelApport->SetAlignment(platform::taRightJustify);
  PanelApport->setFixedHeight(26);
  // The panel's mouse releases come to this form's eventFilter, which makes the box clickable.
  PanelApport->installEventFilter(this);
  p->addWidget(PanelApport);
  d->addWidget(PanelPrincipal);
  PanelApportService = new QWidget(this);
  PanelApportService->setObjectName(QStringLiteral("PanelApportService"));
  auto* bas = new QHBoxLayout(PanelApportService);
  bas->setContentsMargins(0, 0, 0, 0);
  bas->addStretch(1);
  BtnAnnuler = controls::CreerBoutonDialogue(PanelApportService, "BtnAnnuler", TraduireCle("SupConstAnnuler"),
                                             controls::mrCancel);
  BtnAnnuler->Cancel = true;
  BtnValider = controls::CreerBoutonDialogue(PanelApportService, "BtnValider", TraduireCle("SupConstValider"),
                                             controls::mrOk);
  BtnValider->Default = true;
  BtnValider->OnClick = [this](controls::TOrzSpeedButton*) { BtnValiderClick(); };
  bas->addWidget(BtnAnnuler);
  bas->addWidget(BtnValider);
  d->addWidget(PanelApportService);
}

void TFicheApport::AfficherTextes() {
  setWindowTitle(platform::VersQString(Saisie.Titre()));
  LabelAffecter->setText(platform::VersQString(Saisie.Libelle()));
  PanelApport->SetCaption(Saisie.TexteValeur());
}

void TFicheApport::FormShow() {
  // The initial value must be computed before the texts, because the box's caption is made from
  // it.
  Saisie.Initialiser();
  AfficherTextes();
}

void TFicheApport::showEvent(QShowEvent* e) {
  // Spontaneous show events come from the window system, for example when the window is restored;
  // running FormShow on them would overwrite a value already entered.
  if (!e->spontaneous()) FormShow();
  controls::TFicheModale::showEvent(e);
}

bool TFicheApport::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelApport && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    PanelApportClick();
    return true;
  }
  return controls::TFicheModale::eventFilter(objet, e);
}

void TFicheApport::PanelApportClick() {
  // A second click while an entry is open must not start another one over it.
  if (controls::EstSaisieSurPlaceEnCours()) return;
  // Escape ends the entry, not the dialog.
  BtnAnnuler->Cancel = false;
  const platform::TRect zone = PanelApport->ZoneEnfants();
  bool prise = false;
  if (Saisie.EnMois()) {
    std::string texte = std::to_string(Saisie.Valeur);
    controls::TypeToucheDeValidation finale = controls::tvAucune;
    if (controls::SaisieSurPlaceNombre(PanelApport, platform::nftLongInt, zone, false, texte, finale,
                                       controls::ValiderSurEntree, true, true, false, "99")) {
      int32_t mois = 0;
      // Characters other than digits are skipped, so "07" gives 7. A text without digits gives 0,
      // which PrendreMois refuses.
      for (char c : texte)
        if (c >= '0' && c <= '9') mois = mois * 10 + (c - '0');
      prise = Saisie.PrendreMois(mois);
    }
  } else {
    // The entry works on a copy, so abandoning it leaves Saisie.Valeur unchanged.
    int32_t minutes = Saisie.Valeur;
    if (controls::SaisieSurPlaceDuree(PanelApport, zone, true, false, 0, 0, 0x7FFFFFFF, minutes)) {
      Saisie.Valeur = minutes;
      prise = true;
    }
  }
  // Reached on both paths, whether the entry was validated or not, so Escape closes the dialog
  // again afterwards.
  BtnAnnuler->Cancel = true;
  if (prise) AfficherTextes();
  BtnValider->setFocus();
}

void TFicheApport::BtnValiderClick() {
  switch (shell::PageDonneesCourante()) {
    case 2: {
      // The rows selected in the teachers' list of the page, whichever it is (the resource list or
      // the apprenticeship centre's).
      const shell::TypeDescripteurListe d = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
      EnsembleCardinaux selection;
      EnsembleInitialiser(selection);
      if (d.SauverSelection) d.SauverSelection(selection);
      // The numbers are copied out because the set is freed before the setters run. If the list
      // supplies no selection callback, the set stays empty and no teacher is changed.
      const std::vector<uint32_t> relations(selection.Valeurs, selection.Valeurs + selection.Nombre);
      EnsembleLiberer(selection);
      Saisie.AppliquerEnseignants(relations);
      // The sort follows the changes and precedes the refresh, so the list is redrawn from rows
      // already in their new order.
      TrierEnseignants(0, false, true);
      if (d.Rafraichir) d.Rafraichir(true);
      break;
    }
    case 1:
      // Here the value stays in minutes. The view is refreshed even when no callback was given.
      if (AppliquerDuree) AppliquerDuree(Saisie.Valeur);
      shell::RafraichirAffichageCourant(true, true, false, false);
      break;
    default: break;
  }
}

void SaisirApportEnseignants(int32_t mode) {
  TFicheApport fiche;
  // The mode has to be set before exec, since FormShow reads it when the dialog appears. A
  // negative mode keeps the annual default.
  if (mode >= 0) fiche.Saisie.Mode = static_cast<uint8_t>(mode);
  platform::CentrerSur(&fiche);
  fiche.exec();
}

bool SaisirDureeApports(const std::function<void(int32_t minutes)>& appliquer) {
  TFicheApport fiche;
  fiche.Saisie.Mode = kApportDureeApports;
  fiche.AppliquerDuree = appliquer;
  platform::CentrerSur(&fiche);
  // The callback runs inside exec, so what it captures by reference need only live until this call
  // returns. True says the dialog ended with OK, not that something was changed.
  return fiche.exec() == controls::mrOk;
}

}  // namespace velcor::ecrans
