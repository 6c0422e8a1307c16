/*
 * Changes the single-value settings of the base or sends the change to the server. The public
 * setters are thin calls into one shared template, which compares, pushes the command number, then
 * either writes the field and runs an effect or packs the value in the form its `Envoi` names. The
 * decoder at the end takes a command back from the server and calls the same setters with force
 * set, so an echo ends in the storing branch and is not sent again. The fields live in the global
 * `Reglages`, except the HTML root, and a setter's effect may call another setter.
 */
#include "data/base/CommandesParametresBase.h"

#include <cstring>
#include <type_traits>

#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"

ReglagesBase Reglages;
TCrochet<void()> RecalculerEffectifsGroupes{"RecalculerEffectifsGroupes", "data/tables/RelationsEleves", SansEffet};
TCrochet<void()> SupprimerLiensPartiesEntreRessources{"SupprimerLiensPartiesEntreRessources", "data/tables/LiensParties", SansEffet};

namespace {

// Chooses between storing and sending. Force is tested first, so an echo is stored whatever the
// mode; for the mode itself, only the answer 1 leads to sending.
bool AppliquerIci(bool force) {
  return force || ParametresDeLaBase().Chargement() || EstHorsModeExclusif() != 1;
}

// How a value travels.
enum class Envoi { Octet, Entier, Parametre, Texte };

// Carries a value to the sender with one slot for each type. Only the slot that the `Envoi`
// selects is read, and `Parametre` reads `Entier` too.
struct Valeur {
  uint8_t Octet = 0;
  int32_t Entier = 0;
  std::string Texte;
};

// Maps the way of travelling to the size and pointer of the payload. True means that the send
// answered something other than 0, not that the setting has changed: the field is not touched on
// this path.
bool EnvoyerCommandesParametresBase(uint32_t commande, Envoi envoi, const Valeur& v, bool attente) {
  switch (envoi) {
    case Envoi::Octet:
      return EnvoyerCommandeServeur(commande, 0, 1, &v.Octet, attente, nullptr, 0) != 0;
    case Envoi::Entier:
      return EnvoyerCommandeServeur(commande, 0, 4, &v.Entier, attente, nullptr, 0) != 0;
    case Envoi::Parametre:
      return EnvoyerCommandeServeur(commande, v.Entier, 0, nullptr, attente, nullptr, 0) != 0;
    case Envoi::Texte: {
      uint8_t payload[kTailleTexteReglage];
      // One byte of the 256 holds the length, which leaves 255 for the characters.
      EcrireChampCourt(payload, kTailleTexteReglage - 1, v.Texte);
      return EnvoyerCommandeServeur(commande, 0, kTailleTexteReglage, payload, attente, nullptr, 0) != 0;
    }
  }
  return false;
}

// The steps every setter shares: the value already held answers false; the command is pushed; the
// value is stored here (with its effect) or sent.
template <class T, class Stocker>
bool ReglerCommandesParametresBase(uint32_t commande, T& champ, const T& valeur, bool force, Envoi envoi, bool attente, Stocker effet) {
  // The test stands before the push, so an unchanged value leaves the command stack alone. It also
  // means that an echo of a value already held runs no effect and does not mark the base.
  if (champ == valeur) return false;
  // Pushed before the effect runs and popped on both returns. A setter called from the effect
  // therefore stacks its number above this one, and `CommandeInitiale` still names the outer
  // action.
  CommandeEnCours enCours(commande);
  if (AppliquerIci(force)) {
    // The field is written before the effect, so that an effect reading `Reglages` finds the new
    // value.
    champ = valeur;
    effet();
    return true;
  }
  Valeur v;
  // The type of the field picks the slot at compile time, and the `Envoi` given by the setter must
  // agree with it. An uint8_t field sent as `Entier` would fill `Octet` and send the 0 left in
  // `Entier`.
  if constexpr (std::is_same_v<T, std::string>) {
    v.Texte = valeur;
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    v.Octet = valeur;
  } else {
    v.Entier = valeur;
  }
  return EnvoyerCommandesParametresBase(commande, envoi, v, attente);
}

// The form for settings without a special effect: storing just marks the base modified. A setter
// that passes its own effect has to see to that mark itself.
template <class T>
bool ReglerCommandesParametresBase(uint32_t commande, T& champ, const T& valeur, bool force, Envoi envoi, bool attente = false) {
  return ReglerCommandesParametresBase(commande, champ, valeur, force, envoi, attente, [] { MarquerBaseModifiee(); });
}

// Cuts before the comparison, so that the held text is compared with what can travel. A text of
// 300 characters is held as 255; setting the same 300 again compares equal and sends nothing.
std::string CouperCommandesParametresBase(const std::string& texte) { return texte.substr(0, kTailleTexteReglage - 1); }

// The head counts are recomputed first, the part links go next, and the mark comes last. The flag
// is true only for the change that switches management by students off.
void EffetGestion(bool gestionParElevesCoupee) {
  if (RecalculerEffectifsGroupes) RecalculerEffectifsGroupes();
  if (gestionParElevesCoupee && SupprimerLiensPartiesEntreRessources) SupprimerLiensPartiesEntreRessources();
  MarquerBaseModifiee();
}

}  // namespace

// Replaces the whole structure without a command and without marking the base. The HTML root is
// not part of it and keeps its value.
void ReglagesParDefaut() { Reglages = ReglagesBase{}; }

bool ModifierNomEtablissementBase(const std::string& nom, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_NOMETABLISSEMENTSPR, Reglages.NomEtablissement, CouperCommandesParametresBase(nom), force, Envoi::Texte);
}

// The effect captures by reference, which holds because it runs before this call returns. The
// field already has the new unit when the default contribution is converted.
bool ModifierApportProfesseurAnnuel(uint8_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_APPORTPROFESSEURANNUEL, Reglages.ApportProfesseurAnnuel, valeur, force, Envoi::Octet,
                false, [&] {
                  // The default contribution follows the unit; the switch alone does not mark the base.
                  const int32_t apport = Reglages.ApportProfesseurParDefaut;
                  // A default of 2 becomes 104 when the yearly unit is switched on and 2 again
                  // when it is switched off. The division is whole, so 100 gives 1. A default of 0
                  // stays 0, and the nested setter then returns early without marking the base.
                  // The force flag is passed on so that an echo does not send a second command.
                  ModifierApportProfesseurParDefaut(valeur != 0 ? apport * 52 : apport / 52, force);
                });
}

bool ModifierApportProfesseurParDefaut(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_APPORTPROFESSEURPARDEFAUT, Reglages.ApportProfesseurParDefaut, valeur, force,
                Envoi::Entier);
}

bool ModifierNbMoisProfesseurParDefaut(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_NBMOISPROFESSEURPARDEFAUT, Reglages.NbMoisProfesseurParDefaut, valeur, force,
                Envoi::Entier);
}

bool ModifierT3MinHSProfesseur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_T3MINHSPROFESSEUR, Reglages.T3MinHSProfesseur, valeur, force, Envoi::Entier);
}

bool ModifierCycleT1Professeur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_CYCLET1PROFESSEUR, Reglages.CycleT1Professeur, valeur, force, Envoi::Entier);
}

bool ModifierSeuilHSSProfesseur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_SEUILHSSPROFESSEUR, Reglages.SeuilHSSProfesseur, valeur, force, Envoi::Entier);
}

bool ModifierMaxHSSProfesseur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_MAXHSSPROFESSEUR, Reglages.MaxHSSProfesseur, valeur, force, Envoi::Entier);
}

bool ModifierSeuilHSAProfesseur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_SEUILHSAPROFESSEUR, Reglages.SeuilHSAProfesseur, valeur, force, Envoi::Entier);
}

bool ModifierMaxHSAProfesseur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_MAXHSAPROFESSEUR, Reglages.MaxHSAProfesseur, valeur, force, Envoi::Entier);
}

bool ModifierPlaceDemiJournee(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_PLACEDEMIJOURNEE, Reglages.PlaceDemiJournee, valeur, force, Envoi::Parametre);
}

bool ModifierEspacementMinimumClasse(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_ESPACEMENTMINIMUM_CLASSE, Reglages.EspacementMinimumClasse, valeur, force,
                Envoi::Parametre);
}

bool ModifierEspacementMinimumProfesseur(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_ESPACEMENTMINIMUM_PROFESSEUR, Reglages.EspacementMinimumProfesseur, valeur, force,
                Envoi::Parametre);
}

// The field compared and written belongs to the base parameters, not to `Reglages`.
bool ModifierFichierRacineHTML(const std::string& texte, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_FICHIERRACINEHTML, ParametresDeLaBase().RacineHTML, CouperCommandesParametresBase(texte), force, Envoi::Texte);
}

bool ModifierSuiviModificationsHTML(uint8_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_SUIVIMODIFICATIONSHTML, Reglages.SuiviModificationsHTML, valeur, force, Envoi::Octet);
}

// The effect is reached only when the value differs from the held one, so a 0 here means that the
// management was on until now.
bool ModifierGestionParEleves(uint8_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_GESTIONPARELEVES, Reglages.GestionParEleves, valeur, force, Envoi::Octet, true,
                [&] { EffetGestion(valeur == 0); });
}

// Passes false because a change of the head-count management leaves the part links alone,
// whichever way it goes.
bool ModifierGestionEffectif(uint8_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_GESTIONEFFECTIF, Reglages.GestionEffectif, valeur, force, Envoi::Octet, true,
                [] { EffetGestion(false); });
}

bool ModifierConserverTrace(uint8_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_CONSERVERTRACE, Reglages.ConserverTrace, valeur, force, Envoi::Octet, true);
}

bool ModifierJoursConservationJournal(int32_t valeur, bool force) {
  return ReglerCommandesParametresBase(CM_MODIFIER_JOURSCONSERVATIONJOURNAL, Reglages.JoursConservationJournal, valeur, force,
                Envoi::Entier, true);
}

// An action, not a value: there is no field to compare with, so a repeated call pushes and sends
// again instead of answering false.
bool SupprimerJournauxInutiles(uint8_t argument, bool force) {
  CommandeEnCours enCours(CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES);
  if (AppliquerIci(force)) return true;
  return EnvoyerCommandeServeur(CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES, 0, 1, &argument, false, nullptr, 0) != 0;
}

// The payload is measured once, and each case tests only the form it needs. The answer tells
// whether the command was understood: the setters' own results are dropped, so an echo of a value
// already held still answers true.
bool TraiterCommandeParametresBase(uint32_t commande, int32_t parametre, int32_t taille, const void* payload) {
  const auto* octets = static_cast<const uint8_t*>(payload);
  const bool octet = octets != nullptr && taille >= 1;
  int32_t entier = 0;
  const bool avecEntier = octets != nullptr && taille >= 4;
  // Copied byte by byte because the payload need not be aligned for an int32.
  if (avecEntier) std::memcpy(&entier, octets, 4);
  auto texte = [&] {
    // The short text within the payload received.
    const int32_t n = octet ? (octets[0] < taille ? octets[0] : taille - 1) : 0;
    return octet ? std::string(reinterpret_cast<const char*>(octets + 1), static_cast<size_t>(n)) : std::string();
  };
  switch (commande) {
    case CM_MODIFIER_NOMETABLISSEMENTSPR:
      // One byte is enough: a length byte alone reads as an empty text or is cut to one.
      if (!octet) return false;
      ModifierNomEtablissementBase(texte(), true);
      return true;
    case CM_MODIFIER_FICHIERRACINEHTML:
      if (!octet) return false;
      ModifierFichierRacineHTML(texte(), true);
      return true;
    case CM_MODIFIER_APPORTPROFESSEURANNUEL:
    case CM_MODIFIER_SUIVIMODIFICATIONSHTML:
    case CM_MODIFIER_GESTIONPARELEVES:
    case CM_MODIFIER_GESTIONEFFECTIF:
    case CM_MODIFIER_CONSERVERTRACE:
    case CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES: {
      if (!octet) return false;
      const uint8_t v = octets[0];
      // The tests mirror the case labels above, so one of them matches. A label added there
      // without its test here would answer true and do nothing.
      if (commande == CM_MODIFIER_APPORTPROFESSEURANNUEL) ModifierApportProfesseurAnnuel(v, true);
      if (commande == CM_MODIFIER_SUIVIMODIFICATIONSHTML) ModifierSuiviModificationsHTML(v, true);
      if (commande == CM_MODIFIER_GESTIONPARELEVES) ModifierGestionParEleves(v, true);
      if (commande == CM_MODIFIER_GESTIONEFFECTIF) ModifierGestionEffectif(v, true);
      if (commande == CM_MODIFIER_CONSERVERTRACE) ModifierConserverTrace(v, true);
      if (commande == CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES) SupprimerJournauxInutiles(v, true);
      return true;
    }
    case CM_MODIFIER_APPORTPROFESSEURPARDEFAUT:
    case CM_MODIFIER_NBMOISPROFESSEURPARDEFAUT:
    case CM_MODIFIER_T3MINHSPROFESSEUR:
    case CM_MODIFIER_CYCLET1PROFESSEUR:
    case CM_MODIFIER_SEUILHSSPROFESSEUR:
    case CM_MODIFIER_MAXHSSPROFESSEUR:
    case CM_MODIFIER_SEUILHSAPROFESSEUR:
    case CM_MODIFIER_MAXHSAPROFESSEUR:
    case CM_MODIFIER_JOURSCONSERVATIONJOURNAL: {
      if (!avecEntier) return false;
      using Setter = bool (*)(int32_t, bool);
      // The last arm has no test of its own. A label added to this group without its arm would end
      // in `ModifierJoursConservationJournal`.
      const Setter setter = commande == CM_MODIFIER_APPORTPROFESSEURPARDEFAUT ? ModifierApportProfesseurParDefaut
                            : commande == CM_MODIFIER_NBMOISPROFESSEURPARDEFAUT ? ModifierNbMoisProfesseurParDefaut
                            : commande == CM_MODIFIER_T3MINHSPROFESSEUR ? ModifierT3MinHSProfesseur
                            : commande == CM_MODIFIER_CYCLET1PROFESSEUR ? ModifierCycleT1Professeur
                            : commande == CM_MODIFIER_SEUILHSSPROFESSEUR ? ModifierSeuilHSSProfesseur
                            : commande == CM_MODIFIER_MAXHSSPROFESSEUR ? ModifierMaxHSSProfesseur
                            : commande == CM_MODIFIER_SEUILHSAPROFESSEUR ? ModifierSeuilHSAProfesseur
                            : commande == CM_MODIFIER_MAXHSAPROFESSEUR ? ModifierMaxHSAProfesseur
                                                                        : ModifierJoursConservationJournal;
      setter(entier, true);
      return true;
    }
    // This value and the two spacings come in the parameter, so a null payload is accepted.
    case CM_MODIFIER_PLACEDEMIJOURNEE:
      ModifierPlaceDemiJournee(parametre, true);
      return true;
    case CM_MODIFIER_ESPACEMENTMINIMUM_CLASSE:
      ModifierEspacementMinimumClasse(parametre, true);
      return true;
    case CM_MODIFIER_ESPACEMENTMINIMUM_PROFESSEUR:
      ModifierEspacementMinimumProfesseur(parametre, true);
      return true;
    case CM_MODIFIER_PREMIEREDATE:
    case CM_MODIFIER_DOMAINEVERROUILLAGE:
    case CM_MODIFIER_CLOTUREAUTOMATIQUE:
    case CM_MODIFIER_LIENSELONAUTRESCLASSES:
    case CM_MODIFIER_PARAMETRESEXPORTAUTOMARQUEL:
    case CM_MODIFIER_ACTIVATIONMODULESETCURSUS:
      // The base parameters take the payload before its size, the reverse of this function, and
      // their answer is handed back as it is.
      return ParametresDeLaBase().TraiterCommande(commande, payload, taille);
    default:
      return false;
  }
}
