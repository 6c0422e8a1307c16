/*
 * Holds the hour labels, the placement weights and the print defaults. The setters of a single
 * value ignore one that changes nothing; otherwise they write it here and mark the base as
 * modified, or send a command and leave the local value alone. Incoming commands pass through the
 * same setters with `force` set, which applies them without sending them again. Labels are
 * generated from the slots in Geometrie, which must be filled before
 * InitialiserModuleLibellesHeures.
 */
#include "data/base/LibellesHeures.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "data/base/Commandes.h"
#include "data/base/FormatParametresImpression.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/TextesCourts.h"
#include "kernel/Traduction.h"

// These pointers do not own their memory: libellesDebut and libellesFin below do.
TypeLibelleHeure* LibellesHeures[2] = {nullptr, nullptr};
int32_t OptionsPlacement[kNombreOptionsPlacement] = {};
const int32_t kOptionsPlacementParDefaut[kNombreOptionsPlacement] = {10, 30, -10, -10, 50, 0, 15, 50, -10};
uint8_t ParametresImpressionPlannings[2844] = {};
uint8_t ParametresImpressionGrilles[4536] = {};
uint8_t ParametresImpressionGrilles2[4536] = {};
uint8_t DialoguesImpressionValides[6] = {1, 1, 1, 1, 1, 1};
// The array sizes are written as plain numbers, so these checks stop the build if the record
// layouts change without them.
static_assert(sizeof ParametresImpressionPlannings == format_impression::kTaillePlannings);
static_assert(sizeof ParametresImpressionGrilles == format_impression::kTailleGrilles);

namespace {

std::unique_ptr<TypeLibelleHeure[]> libellesDebut;
std::unique_ptr<TypeLibelleHeure[]> libellesFin;

std::string Separateur() { return TraduireCle("SupConstH"); }

// The last usable label index, which is one past the last slot of the day: 40 slots a day give 40,
// and 200 are capped at 144, the end of the arrays.
int32_t DernierCreneau() {
  return Geometrie.CreneauxParJour < kNombreLibellesHeures - 1 ? Geometrie.CreneauxParJour : kNombreLibellesHeures - 1;
}

// The range check shared by the reader and the setters of labels. Nil covers a bad side, a bad
// slot and arrays that are not allocated, so callers test only the pointer.
TypeLibelleHeure* LibelleLibellesHeures(int32_t cote, int32_t creneau) {
  if (cote < 0 || cote > 1 || creneau < 0 || creneau > DernierCreneau() || LibellesHeures[cote] == nullptr)
    return nullptr;
  return &LibellesHeures[cote][creneau];
}

// True when the change is to be written here: it is forced, as for a command received, or changes
// do not go to the server.
bool Local(bool force) { return force || EstHorsModeExclusif() != 1; }

// The whole trimmed text must be a number: "8" gives 8, while "8x", an empty text or a number too
// large for int32 gives 0.
int32_t Entier(const std::string& texte) {
  const std::string t = RognerTexte(texte);
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  return erreur == std::errc() && fin == t.data() + t.size() ? valeur : 0;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

void EcrireLibellesHeures(TypeLibelleHeure& l, const std::string& texte, bool visible) {
  EcrireChampCourt(l.Libelle, kLongueurLibelleHeure, texte);
  l.VisibleEcran = visible ? 1 : 0;
  l.VisibleImpression = visible ? 1 : 0;
}

// Common body of the two flag setters; `ecran` picks the flag and must agree with `commande`.
// False means a label out of reach, a flag that already has the value, or a refusal by the server.
bool ModifierDrapeau(uint32_t commande, int32_t cote, int32_t creneau, uint8_t valeur, bool force, bool ecran) {
  TypeLibelleHeure* l = LibelleLibellesHeures(cote, creneau);
  if (l == nullptr) return false;
  uint8_t& drapeau = ecran ? l->VisibleEcran : l->VisibleImpression;
  if (drapeau == valeur) return false;
  CommandeEnCours enCours(commande);
  if (Local(force)) {
    drapeau = valeur;
    MarquerBaseModifiee();
    return true;
  }
  uint8_t payload[12] = {};
  payload[0] = static_cast<uint8_t>(cote);
  std::memcpy(payload + 4, &creneau, 4);
  payload[8] = valeur;
  // The local flag is not touched on this road; it changes when a command is handled by
  // TraiterCommandeLibellesHeures.
  return EnvoyerCommandeServeur(commande, 0, sizeof payload, payload, false, nullptr, 0) != 0;
}

}  // namespace

std::string LibelleHeure(int32_t cote, int32_t creneau) {
  const TypeLibelleHeure* l = LibelleLibellesHeures(cote, creneau);
  return l != nullptr ? LireChampCourt(l->Libelle, kLongueurLibelleHeure) : std::string();
}

bool ModifierLibelleHeure(int32_t cote, int32_t creneau, const std::string& libelle, bool force) {
  TypeLibelleHeure* l = LibelleLibellesHeures(cote, creneau);
  if (l == nullptr) return false;
  // Cut before the comparison, so that a longer text is judged by what would be stored: with
  // "abcdef" in place, "abcdefgh" is no change and sends nothing.
  const std::string texte = libelle.substr(0, kLongueurLibelleHeure);
  if (LireChampCourt(l->Libelle, kLongueurLibelleHeure) == texte) return false;
  CommandeEnCours enCours(CM_MODIFIER_HORAIRELIBELLEHEURE);
  if (Local(force)) {
    EcrireChampCourt(l->Libelle, kLongueurLibelleHeure, texte);
    MarquerBaseModifiee();
    return true;
  }
  uint8_t payload[16] = {};
  payload[0] = static_cast<uint8_t>(cote);
  std::memcpy(payload + 4, &creneau, 4);
  // The short text fills bytes 8 to 14 (its length, then 6 characters); byte 15 stays 0.
  EcrireChampCourt(payload + 8, kLongueurLibelleHeure, texte);
  return EnvoyerCommandeServeur(CM_MODIFIER_HORAIRELIBELLEHEURE, 0, sizeof payload, payload, false, nullptr, 0) != 0;
}

bool ModifierVisibleEcranLibelleHeure(int32_t cote, int32_t creneau, uint8_t valeur, bool force) {
  return ModifierDrapeau(CM_MODIFIER_VISIBLEECRANLIBELLEHEURE, cote, creneau, valeur, force, true);
}

bool ModifierVisibleImpressionLibelleHeure(int32_t cote, int32_t creneau, uint8_t valeur, bool force) {
  return ModifierDrapeau(CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE, cote, creneau, valeur, force, false);
}

// The answer tells whether the command belongs to this family, not whether it changed something;
// false leaves it to another handler.
bool TraiterCommandeLibellesHeures(uint32_t commande, const void* payload, int32_t taille) {
  const auto* octets = static_cast<const uint8_t*>(payload);
  const bool libelle = commande == CM_MODIFIER_HORAIRELIBELLEHEURE;
  if (!libelle && commande != CM_MODIFIER_VISIBLEECRANLIBELLEHEURE &&
      commande != CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE)
    return false;
  // A payload too short, or naming a side or slot that does not exist, is ignored: it is handled
  // and changes nothing.
  if (octets == nullptr || taille < (libelle ? 16 : 12)) return true;
  // The side and slot are taken as they come: the setters called below do the range check.
  const int32_t cote = octets[0];
  int32_t creneau = 0;
  std::memcpy(&creneau, octets + 4, 4);
  if (libelle) {
    ModifierLibelleHeure(cote, creneau, LireChampCourt(octets + 8, kLongueurLibelleHeure), true);
  } else if (commande == CM_MODIFIER_VISIBLEECRANLIBELLEHEURE) {
    ModifierVisibleEcranLibelleHeure(cote, creneau, octets[8], true);
  } else {
    ModifierVisibleImpressionLibelleHeure(cote, creneau, octets[8], true);
  }
  return true;
}

// The text has no minutes, which LireLibelleHoraire reads as 0, so the day starts at 8 o'clock.
void LibellesHeuresParDefaut() { GenererLibellesHeures(0, "8" + Separateur()); }

// Rewrites the labels and both flags from `premierCreneau` on; earlier slots keep theirs. With 4
// slots an hour and a start of 8h30 at slot 0, m is 15: slot 3 starts at 30 + 45 = 75 minutes, so
// "09h15", and ends at 90, so "09h30".
void GenererLibellesHeures(int32_t premierCreneau, const std::string& heureDebut) {
  if (LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  // A count of zero or less is taken as one, since it divides here and in the modulo tests below.
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  const int32_t m = 60 / parHeure;
  int32_t h0 = 0;
  int32_t m0 = 0;
  LireLibelleHoraire(heureDebut, h0, m0);
  for (int32_t i = premierCreneau < 0 ? 0 : premierCreneau; i <= DernierCreneau(); ++i) {
    const int32_t k = i - premierCreneau;
    const int32_t debut = m0 + m * k;
    const int32_t fin = m0 + m * (k + 1);
    // Only labels at a multiple of `parHeure` are shown. With 4 slots an hour these are the starts
    // of slots 0, 4, 8 and the ends of slots 3, 7, 11. The count runs from slot 0, not from
    // `premierCreneau`.
    EcrireLibellesHeures(LibellesHeures[0][i], FormerLibelleHoraire(h0 + debut / 60, debut % 60, '0'), i % parHeure == 0);
    EcrireLibellesHeures(LibellesHeures[1][i], FormerLibelleHoraire(h0 + fin / 60, fin % 60, '0'), (i + 1) % parHeure == 0);
  }
}

void LireLibelleHoraire(const std::string& libelle, int32_t& heures, int32_t& minutes) {
  const std::string separateur = Separateur();
  // An empty separator has to be ruled out, because find would match it at position 0. Without a
  // separator the whole text is read as hours, with 0 minutes.
  const size_t position = separateur.empty() ? std::string::npos : libelle.find(separateur);
  std::string texteHeures = libelle;
  std::string texteMinutes = "0";
  if (position != std::string::npos) {
    texteHeures = libelle.substr(0, position);
    texteMinutes = libelle.substr(position + separateur.size());
    if (texteMinutes.empty()) texteMinutes = "0";
  }
  heures = Entier(texteHeures);
  minutes = Entier(texteMinutes);
}

// Carries at most one hour between minutes and hours, then brings the hours into 0..23: 0 hours
// and -15 minutes become 23 and 45. `remplissage` pads only the hours; minutes are padded with
// "0".
std::string FormerLibelleHoraire(int32_t heures, int32_t minutes, char remplissage) {
  if (minutes < 0) {
    minutes += 60;
    --heures;
  } else if (minutes >= 60) {
    minutes -= 60;
    ++heures;
  }
  if (heures < 0) heures += 24;
  heures %= 24;
  // Needed for hours below -24, as % keeps the sign: -30 becomes -6 after the first addition,
  // stays -6 after the modulo and ends as 18.
  if (heures < 0) heures += 24;
  std::string texteHeures = std::to_string(heures);
  if (texteHeures.size() < 2) texteHeures.insert(0, 2 - texteHeures.size(), remplissage);
  std::string texteMinutes = std::to_string(minutes);
  if (texteMinutes.size() < 2) texteMinutes.insert(0, 1, '0');
  return (texteHeures + Separateur() + texteMinutes).substr(0, kLongueurLibelleHeure);
}

// Checks the form only, not the values: "99h99" passes when the separator is "h". Characters after
// the fifth are not looked at.
bool EstLibelleHoraire(const std::string& libelle) {
  const std::string separateur = Separateur();
  // The tests below use fixed positions, which hold only for a separator of one byte.
  if (libelle.size() < 5 || separateur.size() != 1) return false;
  return (EstChiffre(libelle[0]) || libelle[0] == ' ') && EstChiffre(libelle[1]) && libelle[2] == separateur[0] &&
         EstChiffre(libelle[3]) && EstChiffre(libelle[4]);
}

// The end of a slot is the same moment as the start of the next, so it takes that start's flags.
// The first start and the last end have no such neighbour to follow and are forced visible.
void CompleterVisibiliteFins() {
  if (LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  // Steps back from the extra label index to the last real slot: with 40 slots DernierCreneau
  // gives 40 and this is 39.
  const int32_t dernier = DernierCreneau() - 1;
  if (dernier < 0) return;
  LibellesHeures[0][0].VisibleEcran = LibellesHeures[0][0].VisibleImpression = 1;
  LibellesHeures[1][dernier].VisibleEcran = LibellesHeures[1][dernier].VisibleImpression = 1;
  for (int32_t i = 0; i < dernier; ++i) {
    LibellesHeures[1][i].VisibleEcran = LibellesHeures[0][i + 1].VisibleEcran;
    LibellesHeures[1][i].VisibleImpression = LibellesHeures[0][i + 1].VisibleImpression;
  }
}

// Unlike ModifierOption it does not compare first: even when the weights already have their
// defaults, the base is marked or the command sent.
bool MettreOptionsParDefaut(bool force) {
  CommandeEnCours enCours(CM_METTRE_OPTIONS_PAR_DEFAUT);
  if (Local(force)) {
    OptionsParDefaut();
    MarquerBaseModifiee();
    return true;
  }
  return EnvoyerCommandeServeur(CM_METTRE_OPTIONS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

// An index outside 0..8 or an unchanged weight answers false before anything is marked or sent.
bool ModifierOption(int32_t indice, int32_t valeur, bool force) {
  if (indice < 0 || indice >= kNombreOptionsPlacement || OptionsPlacement[indice] == valeur) return false;
  CommandeEnCours enCours(CM_MODIFIER_OPTION);
  if (Local(force)) {
    OptionsPlacement[indice] = valeur;
    MarquerBaseModifiee();
    return true;
  }
  uint8_t payload[8] = {};
  payload[0] = static_cast<uint8_t>(indice);
  std::memcpy(payload + 4, &valeur, 4);
  return EnvoyerCommandeServeur(CM_MODIFIER_OPTION, 0, sizeof payload, payload, false, nullptr, 0) != 0;
}

bool TraiterCommandeOptions(uint32_t commande, const void* payload, int32_t taille) {
  if (commande == CM_METTRE_OPTIONS_PAR_DEFAUT) {
    MettreOptionsParDefaut(true);
    return true;
  }
  if (commande != CM_MODIFIER_OPTION) return false;
  const auto* octets = static_cast<const uint8_t*>(payload);
  // Too short a payload is still reported as handled, so that no other handler is tried.
  if (octets == nullptr || taille < 8) return true;
  int32_t valeur = 0;
  std::memcpy(&valeur, octets + 4, 4);
  ModifierOption(octets[0], valeur, true);
  return true;
}

// Copies the weights without marking the base, which lets the start-up use it;
// MettreOptionsParDefaut adds the marking.
void OptionsParDefaut() { std::memcpy(OptionsPlacement, kOptionsPlacementParDefaut, sizeof OptionsPlacement); }

void ParametresImpressionPlanningsParDefaut() {
  namespace f = format_impression;
  namespace p = format_impression::plannings;
  uint8_t* b = ParametresImpressionPlannings;
  constexpr int32_t n = f::kSlotsPlannings;
  // Every byte row from Monday to the not-used row at 368 but the unused bytes 44..51, then the
  // rows of the teachers' codes to the end.
  for (int32_t o = 0; o < 372; o += 4)
    if (o != 44 && o != 48) f::OctetsRangee(b, o, n, 0);
  // The 48 bytes at kModesTitre are skipped because they hold integers, set at the end of this
  // function.
  for (int32_t o = 2744; o < f::kTaillePlannings; o += 4)
    if (o < p::kModesTitre || o >= p::kModesTitre + 48) f::OctetsRangee(b, o, n, 0);
  // From here on single rows are set over the cleared ones, so the clearing loops must stay above.
  f::OctetsRangee(b, p::kLundi, n, 1);
  f::OctetsRangee(b, p::kEnseignantsAffiches, n, 1);
  f::OctetsRangee(b, p::kDiplomesAffiches, n, 1);
  f::OctetsRangee(b, p::kSallesAffichees, n, 1);
  for (int32_t o : p::kOctetsAUn) f::OctetsRangee(b, o, n, 1);
  f::EntiersRangee(b, p::kBlocsLargeur, n, 1);
  f::EntiersRangee(b, p::kBlocsHauteur, n, 1);
  f::EntiersRangee(b, p::kBlocsParPage, n, 1);
  f::EntiersRangee(b, p::kMarges, 4 * n, 10);
  f::EntiersRangee(b, p::kValeur484, n, 100);
  f::EntiersRangee(b, p::kPremierJour, n, 1);
  f::EntiersRangee(b, p::kDernierJour, n, ParametresUtilisateur().NombreJoursAffiches());
  f::EntiersRangee(b, p::kPremierCreneau, n, 0);
  // Taken from Geometrie at the time of the call: 40 slots a day give 39. A later change of the
  // grid is not followed until the defaults are set again.
  f::EntiersRangee(b, p::kDernierCreneau, n, Geometrie.CreneauxParJour - 1);
  f::EntiersRangee(b, p::kTaillePoliceStandard, n, 6);
  f::EntiersRangee(b, p::kLargeurLegende, n, 10);
  f::EntiersRangee(b, p::kTaillePoliceNoms, n, 6);
  f::EntiersRangee(b, p::kTaillePoliceMinimale, n, 2);
  f::EntiersRangee(b, p::kValeur628, n, 4);
  f::EntiersRangee(b, p::kRessourcesParBloc, n, 12);
  f::EntiersRangee(b, p::kValeur660, n, 1);
  f::EntiersRangee(b, p::kValeur676, n, 1);
  f::TextesRangee(b, p::kPiedDePage, n, "");
  f::TextesRangee(b, p::kNomPolice, n, "Arial");
  f::OctetsRangee(b, p::kValeur2740, n, 3);
  f::EntiersRangee(b, p::kModesTitre, 3 * n, 1);
}

namespace {

// The fields the two timetable blocks share; the second block's own values come as arguments.
void GrillesCommunes(uint8_t* b, int32_t marge, int32_t standard, int32_t minimale, int32_t dernierJour) {
  namespace f = format_impression;
  namespace g = format_impression::grilles;
  constexpr int32_t n = f::kSlotsGrilles;
  // Clears the whole record, so a caller must set its own fields after this function, not before.
  std::memset(b, 0, f::kTailleGrilles);
  f::EntiersRangee(b, g::kMarges, 4 * n, marge);
  f::EntiersRangee(b, g::kValeur44, n, 100);
  f::EntiersRangee(b, g::kDernierJour, n, dernierJour);
  f::EntiersRangee(b, g::kDernierCreneau, n, Geometrie.CreneauxParJour - 1);
  f::EntiersRangee(b, g::kTaillePoliceStandard, n, standard);
  f::EntiersRangee(b, g::kTaillePoliceMinimale, n, minimale);
  f::EntiersRangee(b, g::kValeur51, n, 100);
  f::TextesRangee(b, g::kNomPolice, n, "Arial");
  f::OctetsRangee(b, g::kValeurs63, 13 * n, 1);
}

}  // namespace

void ParametresImpressionGrillesParDefaut() {
  namespace f = format_impression;
  namespace g = format_impression::grilles;
  constexpr int32_t n = f::kSlotsGrilles;
  uint8_t* b = ParametresImpressionGrilles;
  // Margin 10, standard font size 8, minimal size 3. It has to come first since it wipes the
  // record.
  GrillesCommunes(b, 10, 8, 3, ParametresUtilisateur().NombreJoursAffiches());
  for (int32_t o : {g::kAvecDateHeure, g::kAvecNumeroPage, g::kFondCouleurCours, g::kOptionCours19,
                    g::kCouleurDeLaMatiere, g::kLibellesHoraires, g::kOptionGrille25, g::kOptionGrille37,
                    g::kOptionGrille66, g::kOptionGrille69})
    f::OctetsRangee(b, o, n, 1);
  f::EntiersRangee(b, g::kGrillesParPage, n, 1);
  f::EntiersRangee(b, g::kPremierJour, n, 1);
  f::EntiersRangee(b, g::kGrillesLargeur, n, 1);
  f::EntiersRangee(b, g::kGrillesHauteur, n, 1);
  f::OctetsRangee(b, g::kValeurTitre56, n, 3);
  f::EntiersRangee(b, g::kModeTitre, n, 1);
  // Sets a single byte, where the rows above cover every slot.
  b[g::kValeur64a] = 1;
}

void ParametresImpressionGrilles2ParDefaut() {
  // Takes its last day from the working days of the base, whereas the first block uses the number
  // of days the user displays.
  GrillesCommunes(ParametresImpressionGrilles2, 5, 10, 6, ParametresDeLaBase().NombreJoursOuvres());
}

void ParametresImpressionChoixParDefaut() { std::memset(DialoguesImpressionValides, 1, sizeof DialoguesImpressionValides); }

// The arrays must be allocated and published before the labels are generated, because
// GenererLibellesHeures returns at once on a nil array.
void InitialiserModuleLibellesHeures() {
  libellesDebut = std::make_unique<TypeLibelleHeure[]>(kNombreLibellesHeures);
  libellesFin = std::make_unique<TypeLibelleHeure[]>(kNombreLibellesHeures);
  LibellesHeures[0] = libellesDebut.get();
  LibellesHeures[1] = libellesFin.get();
  OptionsParDefaut();
  LibellesHeuresParDefaut();
}

void FinaliserModuleLibellesHeures() {
  // Cleared before the memory is released, so the pointers never refer to freed arrays; afterwards
  // LibelleHeure answers an empty text and the label setters answer false.
  LibellesHeures[0] = LibellesHeures[1] = nullptr;
  libellesDebut.reset();
  libellesFin.reset();
}
