/*
 * Holds the base's school-year settings and decides, for each change, whether to store it here or
 * send it to the server. The setters of the object's own values first drop an unchanged value,
 * then open a command scope, then ask AppliquerIci: a sent value leaves the object untouched, a
 * stored one raises the modified flag. Incoming commands re-enter the same setters through
 * TraiterCommande with the loading flag raised. The working days are delegated to TJoursOuvres,
 * after which the grid sizes are recomputed. The module's start and end connect and disconnect the
 * hooks through which the resource tables read these settings.
 */
#include "data/base/ParametresBase.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/ServicesRessources.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/MagasinReglages.h"

TDateTime DateDuJourHorloge() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  // The tm structure counts years from 1900 and months from 0: March 2024 arrives as 124 and 2 and
  // is encoded as 2024 and 3.
  return velcor::platform::EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TCrochet<TDateTime()> DateDuJour{"DateDuJour", "shell/ApplicationClient", Repli(&DateDuJourHorloge)};

namespace {

std::unique_ptr<TParametresBase> parametresParametresBase;
std::unique_ptr<TJoursOuvres> joursOuvresGlobaux;

TDateTime Aujourdhui() { return DateDuJour(); }


// The Monday of the current week (a Sunday belongs to the week before it).
TDateTime LundiCourant() {
  // The floor removes a time of day that a replaced DateDuJour may return. With days numbered 1 to
  // 7 from Monday, a Wednesday (3) goes back 2 days and a Sunday (7) goes back 6.
  const TDateTime jour = std::floor(Aujourdhui());
  return jour - (TJourTS::JourDeLaDate(jour) - 1);
}

void EnvoyerValeur(uint32_t commande, const void* valeur, int32_t taille, bool attente) {
  EnvoyerCommandeServeur(commande, 0, taille, valeur, attente, nullptr, 0);
}

}  // namespace

void EncoderExportAutoMarquel(const TParametresExportAutoMarquel& valeur, uint8_t (&octets)[kTailleExportAutoMarquel]) {
  // Clearing the whole buffer first gives the folder field and the gaps their zeros, so no stray
  // stack bytes travel. The default settings then give 0 at offsets 4 and 5, 0.75 at 8 and 12 at
  // 16.
  std::memset(octets, 0, sizeof octets);
  octets[4] = valeur.Actif ? 1 : 0;
  octets[5] = valeur.Octet;
  std::memcpy(octets + 8, &valeur.Heure, 8);
  std::memcpy(octets + 16, &valeur.Nombre, 4);
}

TParametresBase::TParametresBase() : premiereDate_(LundiCourant()) {}
TParametresBase::~TParametresBase() = default;

// The loading flag wins over the mode: on a client that sends its changes, an echo must be stored,
// since sending it again would never change the value held.
bool TParametresBase::AppliquerIci() const { return chargement_ || EstHorsModeExclusif() != 1; }

void TParametresBase::SetPremiereDate(TDateTime date) {
  if (date == premiereDate_) return;
  CommandeEnCours commande(CM_MODIFIER_PREMIEREDATE);
  if (!AppliquerIci()) {
    EnvoyerValeur(CM_MODIFIER_PREMIEREDATE, &date, 8, false);
    return;
  }
  // The new date must be in place before the holidays are pruned below, because DerniereDate is
  // computed from it.
  premiereDate_ = date;
  // Locked weeks are numbered from the first date, so the old set would now point at other
  // calendar weeks; it is emptied. The nested setter also stores, as AppliquerIci has just
  // answered true.
  SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
  modifie_ = true;
  // Tests the mode alone, not the loading flag: a client that sends its changes stores the echoed
  // date but deletes no holidays itself.
  if (EstHorsModeExclusif() != 1) SupprimerJoursFeriesHorsDates(premiereDate_, DerniereDate());
  // The supervisor ("SPR") is not told.
  if (!chargement_ && CodeUtilisateurConnecte() != "SPR")
    MessageDonnees(TraduireCle("SupParametrePremiereDateChangee"), kGenreMessageInformationOuConfirmation,
                   kBoutonsOk);
}

void TParametresBase::SetDomaineVerrouillage(const TypeDomaineHebdomadaire& domaine) {
  if (domaine == domaineVerrouillage_) return;
  CommandeEnCours commande(CM_MODIFIER_DOMAINEVERROUILLAGE);
  if (!AppliquerIci()) {
    EnvoyerValeur(CM_MODIFIER_DOMAINEVERROUILLAGE, domaine.Octets, kTailleDomaine, false);
    return;
  }
  domaineVerrouillage_ = domaine;
  modifie_ = true;
}

void TParametresBase::SetClotureAutomatique(uint8_t valeur) {
  if (valeur == clotureAutomatique_) return;
  CommandeEnCours commande(CM_MODIFIER_CLOTUREAUTOMATIQUE);
  if (!AppliquerIci()) {
    // This switch and the class-links one pass attente as true; the other setters here pass false.
    EnvoyerValeur(CM_MODIFIER_CLOTUREAUTOMATIQUE, &valeur, 1, true);
    return;
  }
  clotureAutomatique_ = valeur;
  modifie_ = true;
}

void TParametresBase::SetLiensSelonAutresClasses(uint8_t valeur) {
  if (valeur == liensSelonAutresClasses_) return;
  CommandeEnCours commande(CM_MODIFIER_LIENSELONAUTRESCLASSES);
  if (!AppliquerIci()) {
    EnvoyerValeur(CM_MODIFIER_LIENSELONAUTRESCLASSES, &valeur, 1, true);
    return;
  }
  liensSelonAutresClasses_ = valeur;
  modifie_ = true;
}

void TParametresBase::SetExportAutoMarquel(const TParametresExportAutoMarquel& valeur) {
  if (valeur == exportAutoMarquel_) return;
  CommandeEnCours commande(CM_MODIFIER_PARAMETRESEXPORTAUTOMARQUEL);
  if (!AppliquerIci()) {
    uint8_t octets[kTailleExportAutoMarquel];
    EncoderExportAutoMarquel(valeur, octets);
    EnvoyerValeur(CM_MODIFIER_PARAMETRESEXPORTAUTOMARQUEL, octets, kTailleExportAutoMarquel, false);
    return;
  }
  exportAutoMarquel_ = valeur;
  modifie_ = true;
}

void TParametresBase::SetGestionModulesEtCursus(uint8_t valeur) {
  if (valeur == gestionModulesEtCursus_) return;
  CommandeEnCours commande(CM_MODIFIER_ACTIVATIONMODULESETCURSUS);
  if (!AppliquerIci()) {
    EnvoyerValeur(CM_MODIFIER_ACTIVATIONMODULESETCURSUS, &valeur, 1, false);
    return;
  }
  gestionModulesEtCursus_ = valeur;
  modifie_ = true;
}

bool TParametresBase::TraiterCommande(uint32_t commande, const void* payload, int32_t taille) {
  const auto* octets = static_cast<const uint8_t*>(payload);
  auto assez = [&](int32_t n) { return octets != nullptr && taille >= n; };
  // The previous flag is kept and put back at the end, not simply lowered: a command handled
  // during a load must leave the flag raised for the values still to be read.
  const bool chargement = chargement_;
  chargement_ = true;
  bool traitee = true;
  switch (commande) {
    case CM_MODIFIER_PREMIEREDATE:
      // The assignment inside the test serves twice: a null or short payload skips the setter and
      // also makes the answer false.
      if ((traitee = assez(8))) {
        TDateTime date = 0;
        std::memcpy(&date, octets, 8);
        // A NaN or infinite date is dropped, yet the command still counts as handled.
        if (std::isfinite(date)) SetPremiereDate(date);
      }
      break;
    case CM_MODIFIER_DOMAINEVERROUILLAGE:
      if ((traitee = assez(kTailleDomaine))) {
        TypeDomaineHebdomadaire domaine;
        std::memcpy(domaine.Octets, octets, kTailleDomaine);
        SetDomaineVerrouillage(domaine);
      }
      break;
    case CM_MODIFIER_CLOTUREAUTOMATIQUE:
      if ((traitee = assez(1))) SetClotureAutomatique(octets[0]);
      break;
    case CM_MODIFIER_LIENSELONAUTRESCLASSES:
      if ((traitee = assez(1))) SetLiensSelonAutresClasses(octets[0]);
      break;
    case CM_MODIFIER_PARAMETRESEXPORTAUTOMARQUEL:
      if ((traitee = assez(kTailleExportAutoMarquel))) {
        TParametresExportAutoMarquel valeur;
        // With the held folder copied in, the setter's comparison sees only the transmitted
        // fields, so an echo equal to the held settings does not raise the modified flag.
        valeur.Dossier = exportAutoMarquel_.Dossier;
        valeur.Actif = octets[4] != 0;
        valeur.Octet = octets[5];
        std::memcpy(&valeur.Heure, octets + 8, 8);
        std::memcpy(&valeur.Nombre, octets + 16, 4);
        SetExportAutoMarquel(valeur);
      }
      break;
    case CM_MODIFIER_ACTIVATIONMODULESETCURSUS:
      if ((traitee = assez(1))) SetGestionModulesEtCursus(octets[0]);
      break;
    default:
      traitee = false;
      break;
  }
  chargement_ = chargement;
  return traitee;
}

bool TParametresBase::TraiterCommandeJoursOuvres(uint32_t commande, const void* payload, int32_t taille) {
  const bool traitee = joursOuvres_.TraiterCommande(commande, payload, taille);
  // The days were already taken by joursOuvres_; passing them through the setter brings the grid
  // sizes into line with them.
  if (traitee) SetJoursOuvres(joursOuvres_.JoursOuvres());
  return traitee;
}

void TParametresBase::SetChargement(bool valeur) {
  chargement_ = valeur;
  // The working days test their own flag, so both must change together or one part of a load would
  // be sent instead of stored.
  joursOuvres_.FixerEnTraitement(valeur);
}

void TParametresBase::SetModifie(bool valeur) {
  modifie_ = valeur;
  // EstModifie joins both flags, so clearing must reach both, while raising one is enough.
  if (!valeur) joursOuvres_.FixerModifie(false);
}

void TParametresBase::VerrouillerSemainesPassees() {
  // Week 1 starts on the first date: 16 days later, floor(16 / 7) + 1 gives week 3, and weeks 1
  // and 2 get locked. The floor matters before the year starts: one day early gives -1 + 1 = 0 and
  // returns, where truncation would give week 1.
  const auto semaine = static_cast<int32_t>(std::floor((std::floor(Aujourdhui()) - premiereDate_) / 7.0)) + 1;
  if (semaine < 1) return;
  // Working on a copy keeps the weeks already locked and lets the setter compare, then store or
  // send the whole set.
  TypeDomaineHebdomadaire domaine = domaineVerrouillage_;
  domaine.Inclure(1, semaine - 1 < kDerniereSemaineDomaine ? semaine - 1 : kDerniereSemaineDomaine);
  SetDomaineVerrouillage(domaine);
}

void TParametresBase::SetJoursOuvres(uint8_t jours) {
  joursOuvres_.FixerJoursOuvres(jours);
  // The grid follows the working days held (unchanged when the change was only sent).
  Geometrie.JoursParSemaine = joursOuvres_.NombreJoursOuvres();
  // Uses the day count set just above, so the order matters: 5 days of 48 slots would make 240
  // places.
  Geometrie.PlacesParSemaine = Geometrie.JoursParSemaine * Geometrie.CreneauxParJour;
}

TParametresBase& ParametresDeLaBase() {
  if (!parametresParametresBase) parametresParametresBase = std::make_unique<TParametresBase>();
  return *parametresParametresBase;
}

TJoursOuvres& JoursOuvresGlobaux() {
  if (!joursOuvresGlobaux) joursOuvresGlobaux = std::make_unique<TJoursOuvres>(false);
  return *joursOuvresGlobaux;
}

bool LireVarianteCFAInstallation() {
  using namespace velcor::platform;
  ValeurReglage valeur;
  valeur.type = TypeReglage::Entier;
  return LireReglage(PorteeReglages::Machine, kCleInstallation, kValeurVarianteCFA, valeur) == ResultatReglage::Ok &&
         valeur.entier == 1;
}

void InitialiserModuleParametresBase() {
  // Replaces an object already made on demand by ParametresDeLaBase, so references taken before
  // this call no longer hold.
  parametresParametresBase = std::make_unique<TParametresBase>();
  const bool cfa = LireVarianteCFAInstallation();
  // The variant is captured by value and stays fixed until the module starts again. The hooks
  // below instead read the settings at each call, so a changed setting counts at once.
  ServicesRessources.VarianteCFA = [cfa] { return cfa; };
  joursOuvresGlobaux = std::make_unique<TJoursOuvres>(false);
  // The resource setters take the teachers' defaults and the head-count management from the base's
  // settings.
  ServicesRessources.ApportProfesseurParDefaut = [] { return Reglages.ApportProfesseurParDefaut; };
  ServicesRessources.NombreMoisParDefaut = [] { return Reglages.NbMoisProfesseurParDefaut; };
  ServicesRessources.MinimumT3HeuresSupplementaires = [] { return Reglages.T3MinHSProfesseur; };
  ServicesRessources.GestionParEleves = [] { return Reglages.GestionParEleves != 0; };
  ServicesRessources.GestionEffectif = [] { return Reglages.GestionEffectif != 0; };
  // A resource's modified weeks grow only while the base follows its changes for publication.
  CascadesRessources.SuiviModificationsHTML = [] { return Reglages.SuiviModificationsHTML != 0; };
  // Part links follow the students across classes when the base says so.
  CascadesRessources.LiensAutresClassesSelonEleves = [] { return ParametresDeLaBase().LiensSelonAutresClasses() != 0; };
}

void FinaliserModuleParametresBase() {
  // The hooks go before the objects: a class-links call after the reset would make
  // ParametresDeLaBase create a new object.
  ServicesRessources.VarianteCFA = nullptr;
  ServicesRessources.ApportProfesseurParDefaut = nullptr;
  ServicesRessources.NombreMoisParDefaut = nullptr;
  ServicesRessources.MinimumT3HeuresSupplementaires = nullptr;
  ServicesRessources.GestionParEleves = nullptr;
  ServicesRessources.GestionEffectif = nullptr;
  CascadesRessources.SuiviModificationsHTML = nullptr;
  CascadesRessources.LiensAutresClassesSelonEleves = nullptr;
  parametresParametresBase.reset();
  joursOuvresGlobaux.reset();
}
