/*
 * Runs one client command on the server's own base and decides what goes back. ExecuterCommande
 * has two roads: a base setting goes through the client's dispatcher and returns as it came, while
 * another command is looked up in the table from Applicateurs and run by its handler. On both, the
 * tables are held first, put back on failure and compared on success; the second road returns the
 * differences as orders. Handlers and setters share globals, the tables' current records and
 * SemainesConsiderees. InstallerEnvironnementServeur fills the hooks the setters call, so it has
 * to run before the first command.
 */
#include "tools/CommandesServeurLocal.h"

#include "tools/ApplicationCommandes.h"
#include "tools/CommandesServeurCours.h"
#include "tools/CommandesServeurEleves.h"
#include "tools/CommandesServeurPublication.h"
#include "tools/CommandesServeurRessources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/FractionnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/VerificationBase.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Sites.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Ressources.h"
#include "data/tables/Eleves.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "placement/CommandesPlacement.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"

namespace serveur_local {

namespace {

// The course of the parameter made current and the weeks considered taken from the payload; the
// weeks considered put back afterwards.
Application SurCours(TBaseServie& base, int32_t ident, const std::string& donnees, size_t taille, size_t semaines,
                     const std::function<bool()>& setter) {
  // taille is the exact size of the payload and semaines the offset of the week set inside it. The
  // size is checked first, so the weeks are read only from a payload of the expected length. The
  // course must be current before the setter runs, since the setter is not told which course to
  // change.
  if (donnees.size() != taille || TableCours == nullptr) return Malforme();
  const uint32_t numero = base.Numero(kEmplacementCours, ident);
  if (numero == 0 || !XiAllerA(TableCours, numero)) return Malforme();
  // The setter takes the weeks from a global, so the previous ones are kept and put back after it.
  // A setter that throws skips that last step, and the guard in ExecuterCommande covers this case.
  // The answer is the id of the course that is current once the setter is done, read from the
  // table and not from ident.
  const TypeDomaineHebdomadaire avant = SemainesConsiderees;
  SemainesConsiderees = Semaines(donnees, semaines);
  const bool fait = setter();
  SemainesConsiderees = avant;
  return Selon(fait, kEmplacementCours);
}

// The course of the parameter made current; the weeks considered are not read.
Application SurCoursSimple(TBaseServie& base, int32_t ident, const std::string& donnees, size_t taille,
                           const std::function<bool()>& setter, int32_t emplacementReponse = -1) {
  // With the default slot of -1, ExecuterCommande answers no id. A setter that reads
  // SemainesConsiderees needs SurCours instead, as nothing here takes the weeks from the payload.
  if (donnees.size() != taille || TableCours == nullptr) return Malforme();
  const uint32_t numero = base.Numero(kEmplacementCours, ident);
  if (numero == 0 || !XiAllerA(TableCours, numero)) return Malforme();
  return Selon(setter(), emplacementReponse);
}

// A reference of the course to a record of a table (typology, weighting, site): its id then the
// weeks considered; id 0 for none. The setter takes the record number.
Applicateur Reference(int32_t emplacement, bool (*setter)(uint32_t)) {
  return [emplacement, setter](TBaseServie& base, int32_t ident, const std::string& d) {
    // The twelve bytes are the id at 0, seven bytes of weeks from 4 and one byte not read. An id
    // other than 0 that resolves to nothing is malformed, so that it is not mistaken for "none",
    // which also has the number 0.
    if (d.size() != 12) return Malforme();
    int32_t reference = 0;
    std::memcpy(&reference, d.data(), 4);
    const uint32_t numero = reference == 0 ? 0 : base.Numero(emplacement, reference);
    if (reference != 0 && numero == 0) return Malforme();
    return SurCours(base, ident, d, 12, 4, [setter, numero] { return setter(numero); });
  };
}

// For setters without an argument: the payload must be empty, as the command number and the course
// say everything.
Applicateur Etat(bool (*setter)()) {
  return [setter](TBaseServie& base, int32_t ident, const std::string& d) {
    return SurCoursSimple(base, ident, d, 0, setter);
  };
}

// A date of the payload (days from 30/12/1899, a little-endian double): false unless it is a day
// of the years 1900 to 9999.
bool LireDate(const std::string& donnees, size_t debut, double& date) {
  if (donnees.size() < debut + 8) return false;
  std::memcpy(&date, donnees.data() + debut, 8);
  // A NaN fails both comparisons and is refused too. The upper bound is excluded: 2958465 is
  // 31/12/9999 and 2958466 would be the first day of the year 10000.
  return date >= 1.0 && date < 2958466.0;
}

// Holidays: one date (8 bytes) or a range (16 bytes, from ≤ to).
Applicateur Jours(size_t taille, bool (*unJour)(TDateTime), bool (*plage)(TDateTime, TDateTime)) {
  // The size decides which setter runs, and the other one may be null: 8 calls unJour and 16 calls
  // plage. An entry of the table that paired a size with the wrong pointer would call a null
  // function. A range whose two dates are equal is accepted.
  return [=](TBaseServie&, int32_t, const std::string& d) {
    double depuis = 0, jusqua = 0;
    if (d.size() != taille || !LireDate(d, 0, depuis)) return Malforme();
    if (taille == 8) return Selon(unJour(depuis));
    if (!LireDate(d, 8, jusqua) || jusqua < depuis) return Malforme();
    return Selon(plage(depuis, jusqua));
  };
}

// A selection of courses: `entete` bytes, then an int32 count and the courses' ids. Each course is
// made current and given to the setter; the answer lists the courses it changed (an int32 count
// and their ids), after the number changed when `avecCompte`. An id that names no course is
// malformed.
Applicateur SelectionCours(size_t entete, bool avecCompte,
                           std::function<bool(const std::string& entete)> setter) {
  return [=](TBaseServie& base, int32_t, const std::string& d) {
    if (d.size() < entete + 4 || TableCours == nullptr) return Malforme();
    int32_t n = 0;
    std::memcpy(&n, d.data() + entete, 4);
    // The count must account for the whole payload. With a head of 4 bytes and 3 courses, the size
    // has to be 4 + 4 + 12 = 20. A negative count is refused before the cast to size_t, which
    // would turn it into a huge number.
    if (n < 0 || d.size() != entete + 4 + 4 * static_cast<size_t>(n)) return Malforme();
    // The ids are all resolved before a course is touched, so one unknown id refuses the command
    // with no course changed. They are kept beside the record numbers because the answer is
    // written in ids. An id given twice is kept twice and treated twice.
    std::vector<std::pair<int32_t, uint32_t>> cours;
    for (int32_t i = 0; i < n; ++i) {
      int32_t id = 0;
      std::memcpy(&id, d.data() + entete + 4 + 4 * static_cast<size_t>(i), 4);
      const uint32_t numero = base.Numero(kEmplacementCours, id);
      if (numero == 0) return Malforme();
      cours.emplace_back(id, numero);
    }
    const std::string tete = d.substr(0, entete);
    std::string ids;
    int32_t changes = 0;
    // The setter works on the current course, so the table is moved before each call. A course for
    // which the setter returns false is left out of the answer without failing the command: three
    // ids of which one stays unchanged give a count of 2.
    for (const auto& [id, numero] : cours)
      if (XiAllerA(TableCours, numero) && setter(tete)) {
        AjouterEntier(ids, id);
        ++changes;
      }
    // Acceptance does not depend on a change: when no course changed, the answer is a count of 0
    // and no ids. With avecCompte the same number is written twice in a row.
    Application a = Selon(true);
    if (avecCompte) AjouterEntier(a.Reponse, changes);
    AjouterEntier(a.Reponse, changes);
    a.Reponse += ids;
    return a;
  };
}

// Gives a whole selection the setter that Etat gives a single course. There is no head, so the
// text SelectionCours hands over is empty and ignored.
Applicateur EtatSelection(bool (*setter)()) {
  return SelectionCours(0, false, [setter](const std::string&) { return setter(); });
}

// The subject of the parameter (its id) made current, the payload of `taille` bytes.
Application SurMatiere(TBaseServie& base, int32_t ident, const std::string& donnees, size_t taille,
                       const std::function<bool()>& setter) {
  // XiAllerA comes last, so TableMatieres moves only for a payload of the right size and a known
  // id.
  if (donnees.size() != taille || TableMatieres == nullptr) return Malforme();
  const uint32_t numero = base.Numero(kEmplacementMatieres, ident);
  if (numero == 0 || !XiAllerA(TableMatieres, numero)) return Malforme();
  return Selon(setter());
}

// The size is checked here as well as in SurMatiere because the text is read before that call. The
// lambda takes texte by reference, which holds because SurMatiere runs it before returning.
Applicateur TexteMatiere(int32_t longueur, bool (*setter)(const std::string&)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    std::string texte;
    const auto taille = static_cast<size_t>(longueur) + 1;
    if (d.size() != taille || !LireChaine(d, 0, static_cast<size_t>(longueur), texte)) return Malforme();
    return SurMatiere(base, ident, d, taille, [&] { return setter(texte); });
  };
}

Applicateur EntierMatiere(bool (*setter)(int32_t)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    int32_t v = 0;
    // A payload of another size leaves v at 0, and SurMatiere then refuses it before the setter
    // can see that 0. Negative values go on to the setter, unlike in EntierRessource.
    if (d.size() == 4) std::memcpy(&v, d.data(), 4);
    return SurMatiere(base, ident, d, 4, [=] { return setter(v); });
  };
}

// A record of a reference table (weightings, typologies) made current by its id, the payload of
// `taille` bytes.
Application SurReference(TBaseServie& base, int32_t emplacement, void* table, int32_t ident,
                         const std::string& donnees, size_t taille, const std::function<bool()>& setter) {
  // The table comes as a void pointer so that tables of different record types share this helper.
  // The slot and the table must belong together, since the number found through the one is used to
  // move the other.
  if (donnees.size() != taille || table == nullptr) return Malforme();
  const uint32_t numero = base.Numero(emplacement, ident);
  if (numero == 0 || !XiAllerA(table, numero)) return Malforme();
  return Selon(setter());
}

// The resource commands' numbers (entity 0x0011) the server applies.
constexpr uint32_t kModifierNomRessource = 0x80110201, kModifierCodeRessource = 0x80110202,
                   kModifierMaxHeuresJourRessource = 0x80110203, kModifierMaxHeuresHebdoRessource = 0x80110204,
                   kModifierPrenomRessource = 0x80110217, kModifierEffectifSaisiRessource = 0x8011021A;

// The resource of the parameter (its id) made current, the payload of `taille` bytes.
Application SurRessource(TBaseServie& base, int32_t ident, const std::string& donnees, size_t taille,
                         const std::function<bool()>& setter) {
  if (donnees.size() != taille || TableRessources == nullptr) return Malforme();
  const uint32_t numero = base.Numero(kEmplacementRessources, ident);
  if (numero == 0 || !XiAllerA(TableRessources, numero)) return Malforme();
  return Selon(setter());
}

// A text of the resource: string[longueur].
Applicateur TexteRessource(int32_t longueur, bool (*setter)(const std::string&)) {
  // The payload is one byte longer than the text, so the width given in the table of commands also
  // fixes the size that is accepted: a width of 20 means exactly 21 bytes.
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    std::string texte;
    const auto taille = static_cast<size_t>(longueur) + 1;
    if (d.size() != taille || !LireChaine(d, 0, static_cast<size_t>(longueur), texte)) return Malforme();
    return SurRessource(base, ident, d, taille, [&] { return setter(texte); });
  };
}

// A number of the resource: int32, never negative.
Applicateur EntierRessource(bool (*setter)(int32_t)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    int32_t v = 0;
    if (d.size() == 4) std::memcpy(&v, d.data(), 4);
    // A negative number is malformed before the resource is even looked up; zero is accepted.
    if (d.size() != 4 || v < 0) return Malforme();
    return SurRessource(base, ident, d, 4, [=] { return setter(v); });
  };
}

// A curriculum or a module: label string[30] | code string[20].
Applicateur CreationCursusOuModule(bool (*creer)(const std::string&, const std::string&), int32_t emplacement) {
  // The parameter is ignored, as the record does not exist yet. The code starts after the label
  // and one more byte, at 30 + 1 = 31. The slot given must be that of the table creer fills,
  // because the answer is the id of the record current in that table.
  return [=](TBaseServie&, int32_t, const std::string& d) {
    std::string libelle, code;
    if (d.size() != kTailleCursusStockee || !LireChaine(d, 0, kLongueurLibelleCursus, libelle) ||
        !LireChaine(d, kLongueurLibelleCursus + 1, kLongueurCodeCursus, code))
      return Malforme();
    return Selon(creer(libelle, code), emplacement);
  };
}

// The site or travel record of the parameter: its record number, 0 when none.
uint32_t Site(TBaseServie& base, int32_t ident) { return base.Numero(kEmplacementSites, ident); }
uint32_t Trajet(TBaseServie& base, int32_t ident) { return base.Numero(kEmplacementTrajets, ident); }

// The table is built on the first call and then kept, as a static local is initialised once even
// with several threads. Building it in a lambda lets the other groups add their commands before it
// becomes const.
const TableApplicateurs& Applicateurs() {
  static const TableApplicateurs table = [] {
  TableApplicateurs t = {
      {CM_VERROUILLER_COURS, Etat(VerrouillerCoursCourant)},
      {CM_VERROUILLER_SOUPLE_COURS, Etat(VerrouillerSoupleCoursCourant)},
      {CM_DEVERROUILLER_COURS, Etat(DeverrouillerCoursCourant)},
      {CM_RENDRE_NON_PLACABLE_COURS, Etat(RendreNonPlacableCoursCourant)},
      {CM_RENDRE_PLACABLE_COURS, Etat(RendrePlacableCoursCourant)},
      {CM_MODIFIER_TYPOLOGIE_DU_COURS, Reference(kEmplacementTypologies, ModifierTypologieCoursCourant)},
      {CM_MODIFIER_PONDERATION_COURS, Reference(kEmplacementPonderations, ModifierPonderationCoursCourant)},
      {CM_MODIFIER_PONDERATION_T2_COURS, Reference(kEmplacementPonderations, ModifierPonderationT2CoursCourant)},
      {CM_MODIFIER_SITE_COURS, Reference(kEmplacementSites, ModifierSiteCoursCourant)},
      {CM_MODIFIER_PROTECTION_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string proprietaire;
         // One byte of level, then an owner of three characters and one closing byte: 1 + 3 + 1 =
         // 5.
         if (d.size() != 5 || !LireChaine(d, 1, 3, proprietaire)) return Malforme();
         const auto niveau = static_cast<uint8_t>(d[0]);
         return SurCoursSimple(base, ident, d, 5, [niveau, proprietaire] {
           return ModifierProtectionCoursCourant(niveau, proprietaire);
         });
       }},
      {CM_MODIFIER_EFFECTIF_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // A payload of the wrong size leaves effectif at 0, passes the sign test and is refused
         // by SurCoursSimple, which asks for 4 bytes.
         int32_t effectif = 0;
         if (d.size() == 4) std::memcpy(&effectif, d.data(), 4);
         if (effectif < 0) return Malforme();
         return SurCoursSimple(base, ident, d, 4, [effectif] { return ModifierEffectifCoursCourant(effectif); });
       }},
      {CM_CREER_CIVILITE,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string nom;
         if (d.size() != kTailleCiviliteStockee || !LireChaine(d, 0, kTailleCiviliteStockee - 1, nom)) return Malforme();
         return Selon(CreerCivilite(nom), kEmplacementCivilites);
       }},
      {CM_MODIFIER_NOM_CIVILITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string nom;
         const uint32_t numero = base.Numero(kEmplacementCivilites, ident);
         if (d.size() != kTailleCiviliteStockee || !LireChaine(d, 0, kTailleCiviliteStockee - 1, nom) || numero == 0 ||
             !XiAllerA(TableCivilites, numero))
           return Malforme();
         return Selon(ModifierNomCivilite(nom));
       }},
      {CM_SUPPRIMER_CIVILITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t numero = base.Numero(kEmplacementCivilites, ident);
         if (!d.empty() || numero == 0 || !XiAllerA(TableCivilites, numero)) return Malforme();
         // Success is not taken from this call. It is judged by trying to reach the same record
         // again: if XiAllerA still finds it, the record was kept and Selon receives false.
         SupprimerCivilite();
         return Selon(!XiAllerA(TableCivilites, numero));
       }},
      {CM_MODIFIER_MEMO_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string texte;
         // The text fills bytes 0 to 255 with its closing byte, and the weeks take seven bytes
         // from 256, which makes 263.
         if (d.size() != 263 || !LireChaine(d, 0, 255, texte)) return Malforme();
         return SurCours(base, ident, d, 263, 256, [&texte] { return ModifierMemoCoursCourant(texte); });
       }},
      {CM_CREER_COURS,
       [](TBaseServie& base, int32_t, const std::string& d) {
         // The 28 bytes are three int32 at 0, 4 and 8, a week set at 12, another at 19 and a flag
         // at 26; byte 27 is not read. A subject id of 0 creates a course without a subject, while
         // an unknown id is malformed. The second number must be above 0 and the third may be 0.
         if (d.size() != 28) return Malforme();
         int32_t v[3];
         std::memcpy(v, d.data(), 12);
         const uint32_t matiere = v[0] == 0 ? 0 : base.Numero(kEmplacementMatieres, v[0]);
         if ((v[0] != 0 && matiere == 0) || v[1] <= 0 || v[2] < 0) return Malforme();
         return Selon(CreerCours(matiere, static_cast<uint32_t>(v[1]), static_cast<uint32_t>(v[2]), Semaines(d, 12),
                                 Semaines(d, 19), d[26] != 0),
                      kEmplacementCours);
       }},
      {CM_AJOUTER_RESSOURCE_COURS_COURANT,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // The weeks at 4 go to the setter as an argument, so SurCoursSimple is enough and
         // SemainesConsiderees stays as it was.
         if (d.size() != 28) return Malforme();
         int32_t id = 0;
         std::memcpy(&id, d.data(), 4);
         const uint32_t ressource = base.Numero(kEmplacementRessources, id);
         if (ressource == 0) return Malforme();
         const TypeDomaineHebdomadaire semaines = Semaines(d, 4);
         const auto a = static_cast<uint8_t>(d[24]), b = static_cast<uint8_t>(d[25]);
         return SurCoursSimple(base, ident, d, 28,
                               [=] { return AjouterRessourceCoursCourant(ressource, semaines, a, b); });
       }},
      {CM_RETIRER_RESSOURCE_COURS_COURANT,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // Two week sets travel here: the one at 4 is an argument of the setter, and the one at 11
         // becomes SemainesConsiderees through SurCours. The link id at 20 may be 0, for none, but
         // one that is given has to resolve. Bytes 24 and 25 reach the setter in reverse order, 25
         // before 24.
         if (d.size() != 28) return Malforme();
         int32_t id = 0, idLien = 0;
         std::memcpy(&id, d.data(), 4);
         std::memcpy(&idLien, d.data() + 20, 4);
         const uint32_t ressource = base.Numero(kEmplacementRessources, id);
         const uint32_t lien = idLien == 0 ? 0 : base.Numero(kEmplacementRelationsCours, idLien);
         if (ressource == 0 || (idLien != 0 && lien == 0)) return Malforme();
         const TypeDomaineHebdomadaire semaines = Semaines(d, 4);
         const auto b = static_cast<uint8_t>(d[24]), a = static_cast<uint8_t>(d[25]);
         return SurCours(base, ident, d, 28, 11,
                         [=] { return RetirerRessourceCoursCourant(ressource, semaines, lien, a, b); });
       }},
      {CM_MODIFIER_MATIERE_COURS_SUR_SEMAINES, Reference(kEmplacementMatieres, ModifierMatiereCoursCourantSurSemaines)},
      {CM_MODIFIER_MATIERE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // The setter is called without a subject, so the choice is handed over by position: the
         // subject table is moved here and the course table in SurCours. Both moves have to come
         // before the call. A subject that resolves to nothing is malformed.
         if (d.size() != 12 || TableMatieres == nullptr) return Malforme();
         int32_t id = 0;
         std::memcpy(&id, d.data(), 4);
         const uint32_t matiere = base.Numero(kEmplacementMatieres, id);
         if (matiere == 0 || !XiAllerA(TableMatieres, matiere)) return Malforme();
         return SurCours(base, ident, d, 12, 4, [] { return ModifierMatiereCoursCourant(); });
       }},
      {CM_MODIFIER_STATUT_PLACE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         if (d.size() != 1) return Malforme();
         const auto variable = static_cast<uint8_t>(d[0]);
         return SurCoursSimple(base, ident, d, 1, [variable] { return ModifierStatutPlaceCoursCourant(variable); });
       }},
      {CM_MODIFIER_MOBILITE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         if (d.size() != 1) return Malforme();
         const auto mode = static_cast<uint8_t>(d[0]);
         return SurCoursSimple(base, ident, d, 1, [mode] { return ModifierMobiliteCoursCourant(mode); });
       }},
      {CM_MODIFIER_MODE_PLACEMENT_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         if (d.size() != 2) return Malforme();
         const auto variable = static_cast<uint8_t>(d[0]), mode = static_cast<uint8_t>(d[1]);
         return SurCoursSimple(base, ident, d, 2,
                               [variable, mode] { return ModifierModePlacementCoursCourant(variable, mode); });
       }},
      {kModifierNomRessource, TexteRessource(kLongueurNom, ModifierNomRessource)},
      {kModifierCodeRessource, TexteRessource(kLongueurCode, ModifierCodeRessource)},
      {kModifierPrenomRessource, TexteRessource(kLongueurNom, ModifierPrenomRessource)},
      {kModifierMaxHeuresJourRessource, EntierRessource(ModifierMaxHeuresJourRessource)},
      {kModifierMaxHeuresHebdoRessource, EntierRessource(ModifierMaxHeuresHebdoRessource)},
      {kModifierEffectifSaisiRessource, EntierRessource(ModifierEffectifSaisiRessource)},
      {CM_VERROUILLER_COURS + 1, EtatSelection(VerrouillerCoursCourant)},
      {CM_VERROUILLER_SOUPLE_COURS + 1, EtatSelection(VerrouillerSoupleCoursCourant)},
      {CM_DEVERROUILLER_COURS + 1, EtatSelection(DeverrouillerCoursCourant)},
      {CM_RENDRE_NON_PLACABLE_COURS + 1, EtatSelection(RendreNonPlacableCoursCourant)},
      {CM_RENDRE_PLACABLE_COURS + 1, EtatSelection(RendrePlacableCoursCourant)},
      {CM_MODIFIER_EFFECTIF_SELECTION_COURS, SelectionCours(4, false,
                                                            [](const std::string& e) {
                                                              int32_t effectif = 0;
                                                              std::memcpy(&effectif, e.data(), 4);
                                                              // A course already at this headcount gives false
                                                              // without a call of the setter, so it is neither
                                                              // counted nor listed in the answer.
                                                              return effectif >= 0 && TableCours->Effectif != effectif &&
                                                                     ModifierEffectifCoursCourant(effectif);
                                                            })},
      {CM_MODIFIER_MEMO_COURS + 1, SelectionCours(263, true,
                                                  [](const std::string& e) {
                                                    std::string texte;
                                                    if (!LireChaine(e, 0, 255, texte)) return false;
                                                    const TypeDomaineHebdomadaire avant = SemainesConsiderees;
                                                    SemainesConsiderees = Semaines(e, 256);
                                                    // A course that has none of the weeks asked for is
                                                    // skipped: its memo stays and it is not counted.
                                                    // This handler does not go through SurCours, so it
                                                    // sets the weeks and puts them back itself, once per
                                                    // course.
                                                    const bool fait =
                                                        !(TableCours->DomaineSemaines & SemainesConsiderees).EstVide() &&
                                                        ModifierMemoCoursCourant(texte);
                                                    SemainesConsiderees = avant;
                                                    return fait;
                                                  })},
      {CM_CREER_MATIERE,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string code, libelle;
         // The label's offset of 17 and the size of 48 are written out, so a change of
         // kLongueurCodeMatiere or kLongueurLibelleMatiere would have to be followed here.
         if (d.size() != 48 || !LireChaine(d, 0, kLongueurCodeMatiere, code) ||
             !LireChaine(d, 17, kLongueurLibelleMatiere, libelle))
           return Malforme();
         return Selon(CreerMatiere(code, libelle), kEmplacementMatieres);
       }},
      {CM_MODIFIER_MATIERE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // The payload is decoded inside the setter because SurMatiere first checks its size and
         // makes the subject current. Decoded earlier, d could be too short and TableMatieres
         // could stand on another subject.
         return SurMatiere(base, ident, d, kTailleMatiereStockee, [&] {
           // The record as the client sends it, its id, sequence and marks kept.
           TypeMatiere m = *TableMatieres;
           // The sequence number is taken before LireMatiereStockee fills the record and put back
           // after it, so the payload does not replace it.
           const uint32_t sequence = m.NumeroSequence;
           LireMatiereStockee(d.data(), &m, m.Identifiant, kOperationModification);
           m.NumeroSequence = sequence;
           return ModifierMatiere(m);
         });
       }},
      {CM_MODIFIER_IDENTIFIANT_MATIERE, TexteMatiere(kLongueurIdentifiantMatiere, ModifierIdentifiantMatiere)},
      {CM_CREER_LIEU,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string nom;
         if (d.size() != 31 || !LireChaine(d, 0, 30, nom)) return Malforme();
         return Selon(CreerLieu(nom), kEmplacementLieux);
       }},
      {CM_CREER_PAYS,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string code, nom, nationalite;
         // Code, name and nationality start at 0, 4 and 35, as 3 + 1 = 4 and 4 + 30 + 1 = 35.
         // CreerPays takes them in another order: name, nationality, then code.
         if (d.size() != kTaillePaysStocke || !LireChaine(d, 0, 3, code) || !LireChaine(d, 4, 30, nom) ||
             !LireChaine(d, 35, 30, nationalite))
           return Malforme();
         return Selon(CreerPays(nom, nationalite, code), kEmplacementPays);
       }},
      {CM_CREER_MODALITE,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string nom;
         if (d.size() != kTailleModaliteStockee || !LireChaine(d, 0, 60, nom)) return Malforme();
         return Selon(CreerModalite(nom), kEmplacementModalites);
       }},
      {CM_CREER_CURSUS, CreationCursusOuModule(CreerCursus, kEmplacementCursus)},
      {CM_CREER_MODULEAVECCODE, CreationCursusOuModule(CreerModuleAvecCode, kEmplacementModules)},
      {CM_CREER_RELATIONCURSUSMODULE,
       [](TBaseServie& base, int32_t, const std::string& d) {
         if (d.size() != kTailleRelationCursusModuleStockee) return Malforme();
         const uint32_t cursus = base.Numero(kEmplacementCursus, EntierDe(d, 0));
         const uint32_t module = base.Numero(kEmplacementModules, EntierDe(d, 4));
         if (cursus == 0 || module == 0) return Malforme();
         return Selon(LierModuleAuCursus(cursus, module), kEmplacementRelationsCursusModules);
       }},
      {CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT,
       [](TBaseServie& base, int32_t, const std::string& d) {
         // Hours, subject, typology, element, kind (0 a curriculum, 2 a module).
         if (d.size() != kTailleApportStocke || (d[16] != kGenreApportCursus && d[16] != kGenreApportModule))
           return Malforme();
         // The kind selects the table in which the element's id is looked up, which is why it is
         // checked first: the id alone does not say whether it names a curriculum or a module.
         const uint8_t genre = static_cast<uint8_t>(d[16]);
         const uint32_t matiere = base.Numero(kEmplacementMatieres, EntierDe(d, 4));
         const uint32_t typologie = base.Numero(kEmplacementTypologiesCours, EntierDe(d, 8));
         const uint32_t element = base.Numero(genre == kGenreApportCursus ? kEmplacementCursus : kEmplacementModules,
                                              EntierDe(d, 12));
         if (matiere == 0 || typologie == 0 || element == 0 || EntierDe(d, 0) < 0) return Malforme();
         return Selon(AjouterApportMatiere(EntierDe(d, 0), matiere, element, genre, typologie), kEmplacementApportsMatieres);
       }},
      {CM_MODIFIER_CODE_MATIERE, TexteMatiere(kLongueurCodeMatiere, ModifierCodeMatiere)},
      {CM_MODIFIER_LIBELLE_MATIERE, TexteMatiere(kLongueurLibelleMatiere, ModifierLibelleMatiere)},
      {CM_MODIFIER_NOM_COMPLET_MATIERE, TexteMatiere(kLongueurNomCompletMatiere, ModifierNomCompletMatiere)},
      {CM_MODIFIER_MAXHEURESJOUR_MATIERE, EntierMatiere(ModifierMaxHeuresJourMatiere)},
      {CM_MODIFIER_MAXHEURESHEBDO_MATIERE, EntierMatiere(ModifierMaxHeuresHebdoMatiere)},
      {CM_MODIFIER_COULEUR_MATIERE, EntierMatiere(ModifierCouleurMatiere)},
      {CM_MODIFIER_COEFF_DUVANE_MATIERE, EntierMatiere(ModifierCoefficientMatiere)},
      {CM_CREER_PONDERATION,
       [](TBaseServie&, int32_t, const std::string& d) {
         // The value must be above 0, so the cast to unsigned keeps it as it is.
         if (d.size() != 4 || EntierDe(d) <= 0) return Malforme();
         return Selon(CreerPonderation(static_cast<uint32_t>(EntierDe(d))), kEmplacementPonderations);
       }},
      {CM_MODIFIER_VALEUR_PONDERATION,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         if (EntierDe(d) <= 0) return Malforme();
         return SurReference(base, kEmplacementPonderations, TablePonderations, ident, d, 4,
                             [&] { return ModifierValeurPonderation(static_cast<uint32_t>(EntierDe(d))); });
       }},
      {CM_SUPPRIMER_PONDERATION,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         return SurReference(base, kEmplacementPonderations, TablePonderations, ident, d, 0, SupprimerPonderation);
       }},
      {CM_CREER_TYPOLOGIE_COURS,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string nom;
         // The name starts at 8 and the structure is byte 28; the eight bytes before the name are
         // not read here.
         if (d.size() != kTaillePayloadCreationTypologie || !LireChaine(d, 8, kLongueurNomTypologie, nom))
           return Malforme();
         return Selon(CreerTypologieCours(nom, static_cast<uint8_t>(d[28])), kEmplacementTypologies);
       }},
      {CM_MODIFIER_NOM_TYPOLOGIE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string nom;
         if (!LireChaine(d, 0, kLongueurNomTypologie, nom)) return Malforme();
         return SurReference(base, kEmplacementTypologies, TableTypologiesCours, ident, d, kLongueurNomTypologie + 1,
                             [&] { return ModifierNomTypologieCours(nom); });
       }},
      {CM_MODIFIER_DUREE_TYPOLOGIE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         if (EntierDe(d) < 0) return Malforme();
         return SurReference(base, kEmplacementTypologies, TableTypologiesCours, ident, d, 4,
                             [&] { return ModifierDureeTypologieCours(EntierDe(d)); });
       }},
      {CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // d[0] is read inside the setter, once SurReference has made sure that the payload is one
         // byte long.
         return SurReference(base, kEmplacementTypologies, TableTypologiesCours, ident, d, 1,
                             [&] { return ModifierStructureTypologieCours(static_cast<uint8_t>(d[0])); });
       }},
      {CM_SUPPRIMER_TYPOLOGIE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         return SurReference(base, kEmplacementTypologies, TableTypologiesCours, ident, d, 0, SupprimerTypologieCours);
       }},
      {CM_CREER_CALENDRIER,
       [](TBaseServie& base, int32_t modele, const std::string& d) {
         std::string nom;
         // For this command the parameter is not a record to change but the calendar that serves
         // as a model, with 0 for none. An id that is given but unknown is malformed and does not
         // fall back to "no model".
         const uint32_t numeroModele = modele == 0 ? 0 : base.Numero(kEmplacementCalendriers, modele);
         if (d.size() != kLongueurNomCalendrier + 1 || !LireChaine(d, 0, kLongueurNomCalendrier, nom) ||
             (modele != 0 && numeroModele == 0))
           return Malforme();
         return Selon(CreerCalendrier(nom, numeroModele), kEmplacementCalendriers);
       }},
      {CM_MODIFIER_LIBELLE_CALENDRIER,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string nom;
         if (!LireChaine(d, 0, kLongueurNomCalendrier, nom)) return Malforme();
         return SurReference(base, kEmplacementCalendriers, TableCalendriers, ident, d, kLongueurNomCalendrier + 1,
                             [&] { return RenommerCalendrier(nom); });
       }},
      {CM_SUPPRIMER_CALENDRIER,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // The record number is kept from before the delete so that the lambda can try to reach it
         // afterwards: success means that XiAllerA no longer finds it. An unknown id gives 0 and
         // is refused by SurReference before the lambda runs.
         const uint32_t numero = base.Numero(kEmplacementCalendriers, ident);
         return SurReference(base, kEmplacementCalendriers, TableCalendriers, ident, d, 0, [numero] {
           SupprimerCalendrierCourant();
           return !XiAllerA(TableCalendriers, numero);
         });
       }},
      {CM_AJOUTER_UN_JOUR_FERIE, Jours(8, AjouterJourFerie, nullptr)},
      {CM_SUPPRIMER_UN_JOUR_FERIE, Jours(8, SupprimerUnJourFerie, nullptr)},
      {CM_AJOUTER_JOURS_FERIES, Jours(16, nullptr, AjouterJoursFeries)},
      {CM_SUPPRIMER_JOURS_FERIES, Jours(16, nullptr, SupprimerJoursFeries)},
      {CM_SUPPRIMER_JOURS_FERIES_HORS_DATES, Jours(16, nullptr, SupprimerJoursFeriesHorsDates)},
      {CM_SUPPRIMER_JOUR_FERIE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t numero = base.Numero(kEmplacementJoursFeries, ident);
         if (!d.empty() || numero == 0 || !XiAllerA(TableJoursFeries, numero)) return Malforme();
         return Selon(SupprimerJourFerie());
       }},
      {CM_CREER_SITE,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string nom;
         // The colour lies at a fixed offset of 32, after the name, and ends the 36 bytes.
         if (d.size() != 36 || !LireChaine(d, 0, kLongueurNomSite, nom)) return Malforme();
         int32_t couleur = 0;
         std::memcpy(&couleur, d.data() + 32, 4);
         return Selon(SitesDeLaBase().CreerSite(nom, couleur), kEmplacementSites);
       }},
      {CM_MODIFIER_NOM_SITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string nom;
         // The methods of SitesDeLaBase take the record number, so no site has to be made current
         // here.
         const uint32_t site = Site(base, ident);
         if (d.size() != kLongueurNomSite + 1 || !LireChaine(d, 0, kLongueurNomSite, nom) || site == 0)
           return Malforme();
         return Selon(SitesDeLaBase().RenommerSite(site, nom));
       }},
      {CM_MODIFIER_COULEUR_SITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t site = Site(base, ident);
         if (d.size() != 4 || site == 0) return Malforme();
         int32_t couleur = 0;
         std::memcpy(&couleur, d.data(), 4);
         return Selon(SitesDeLaBase().ModifierCouleurSite(site, couleur));
       }},
      {CM_SUPPRIMER_SITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t site = Site(base, ident);
         if (!d.empty() || site == 0) return Malforme();
         return Selon(SitesDeLaBase().SupprimerSite(site));
       }},
      {CM_CREER_TRAJETSITE,
       [](TBaseServie&, int32_t, const std::string& d) {
         if (d.size() != 12) return Malforme();
         // The two sites are given by number and not by id, hence SiteDuNumero in place of Site.
         // Both are tested to be above 0 before the cast to unsigned, and neither may resolve to
         // 0. The third int32 goes to CreerTrajet as it is.
         int32_t v[3];
         std::memcpy(v, d.data(), 12);
         uint32_t origine = 0, destination = 0;
         TSites& sites = SitesDeLaBase();
         if (v[0] <= 0 || v[1] <= 0 || !sites.SiteDuNumero(static_cast<uint32_t>(v[0]), -1, origine) ||
             !sites.SiteDuNumero(static_cast<uint32_t>(v[1]), -1, destination) || origine == 0 || destination == 0)
           return Malforme();
         return Selon(CreerTrajet(origine, destination, v[2]), kEmplacementTrajets);
       }},
      {CM_MODIFIER_DUREETRAJET_TRAJETSITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t trajet = Trajet(base, ident);
         if (d.size() != 4 || trajet == 0) return Malforme();
         int32_t delai = 0;
         std::memcpy(&delai, d.data(), 4);
         return Selon(SitesDeLaBase().ModifierDelaiTrajet(trajet, delai));
       }},
      {CM_SUPPRIMER_TRAJETSITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t trajet = Trajet(base, ident);
         // Changing the duration passes the record number, but the delete works on the current
         // travel record, so the table is moved onto it first.
         TypeTrajetSite* t = SitesDeLaBase().TableTrajets();
         if (!d.empty() || trajet == 0 || t == nullptr || !XiAllerA(t, trajet)) return Malforme();
         return Selon(SupprimerTrajetCourant());
       }},
      {CM_MODIFIER_DUREE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         // The duration is at 0, two flags are at 4 and 5, and the weeks take bytes 6 to 12; the
         // last three of the 16 bytes are not read.
         if (d.size() != 16) return Malforme();
         int32_t duree = 0;
         std::memcpy(&duree, d.data(), 4);
         if (duree <= 0) return Malforme();
         const bool depuisDebut = d[4] != 0, diagnostic = d[5] != 0;
         return SurCours(base, ident, d, 16, 6, [=] {
           return ModifierDureeCoursCourant(static_cast<uint32_t>(duree), depuisDebut, diagnostic);
         });
       }},
  };
  // The other groups are added after the list above. AjouterCommandesEleves assigns by command
  // number, so a number present in both would end with that group's handler.
  AjouterCommandesCours(t);
  AjouterCommandesRessources(t);
  AjouterCommandesEleves(t);
  AjouterCommandesPublication(t);
  return t;
  }();
  return table;
}

// A setting of the whole base (families 0x0001 to 0x0005 and the sites' settings, 0x0032) through
// the dispatcher a client runs when the server sends the command back; false when the command is
// not one of them or its payload does not hold its value.
bool AppliquerReglage(uint32_t commande, int32_t parametre, const std::string& donnees) {
  const void* d = donnees.data();
  const auto n = static_cast<int32_t>(donnees.size());
  // The mask drops the top digit and the low 16 bits and leaves the family: 0x80030201 gives
  // 0x00030000 and goes to the lunch break's dispatcher. The order of the arguments differs
  // between dispatchers, and as the parameter and the size are both int32_t, swapping them would
  // still compile.
  switch (commande & 0x0FFF0000u) {
    case 0x010000:
      return TraiterCommandeParametresBase(commande, parametre, n, d);
    case 0x020000:
      return ParametresDeLaBase().TraiterCommandeJoursOuvres(commande, d, n);
    case 0x030000:
      return TraiterCommandePauseDejeuner(commande, parametre, d, n);
    case 0x040000:
      return TraiterCommandeLibellesHeures(commande, d, n);
    case 0x050000:
      return TraiterCommandeOptions(commande, d, n);
    case 0x320000:
      return TraiterCommandeParametresSites(commande, d, n, parametre);
    default:
      return false;
  }
}

}  // namespace

// The top digit must be 8 and the family one of the six: 0x80050001 is a setting, 0x00050001 fails
// the first test, and 0x802A0300 is left to Applicateurs. The cases must match those of
// AppliquerReglage, since a family listed only here would reach its default and not be applied.
bool EstReglageBase(uint32_t commande) {
  if ((commande & 0xF0000000u) != 0x80000000u) return false;
  switch (commande & 0x0FFF0000u) {
    case 0x010000:
    case 0x020000:
    case 0x030000:
    case 0x040000:
    case 0x050000:
    case 0x320000:
      return true;
    default:
      return false;
  }
}

// Replaces the hooks a client would fill with ones that need neither screen nor user. code is
// captured as a pointer and read at each call, so the string must outlive the hooks, and a new
// value in it is seen by the next call.
void InstallerEnvironnementServeur(const std::string* code) {
  Liaison.EstHorsModeExclusif = [] { return 0; };
  Liaison.MarquerBaseModifiee = [] {};
  EnvironnementCours.CodeUtilisateur = [code] { return *code; };
  EnvironnementCours.CodeProprietaire = [] { return std::string(); };
  // Geometrie is read at each call, so a later change of it is followed. The max keeps a negative
  // count from becoming a huge unsigned number: -1 gives 0 and not 4294967295.
  EnvironnementCours.NombrePlacesSemaine = [] { return static_cast<uint32_t>(std::max(0, Geometrie.PlacesParSemaine)); };
  EnvironnementCours.SemainesVerrouillees = [] { return ParametresDeLaBase().DomaineVerrouillage(); };
  // Only administrators' commands reach the setters (the server refuses the others first).
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
  ServicesEleves.Droit = [](DroitEleve) { return true; };
  ServicesCursus.DroitCreerCursus = [] { return true; };
  ServicesCursus.DroitModifierCursus = [] { return true; };
  ServicesCursus.DroitSupprimerCursus = [] { return true; };
  ServicesRessources.Droit = [](DroitRessource) { return true; };
  ServicesRessources.CodeUtilisateurConnecte = [code] { return *code; };
  ::DroitCreerCours = [] { return true; };
  ::DroitSupprimerCours = [] { return true; };
  // Placing and unplacing inside compaction, mode changes, splits and copies: the placement's own
  // routine, as the client's course screens give it; no resolver runs here.
  Compactage.PoserCoursCourant = [](uint8_t etat, const TypeDomaineHebdomadaire& semaines, uint32_t place) {
    // DansExtraction is read from TableCours, so this hook needs a current course, which its
    // caller has to provide.
    PoserCoursCourant(etat, TableCours->DansExtraction, static_cast<int32_t>(place), semaines,
                      OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
  };
  ModePlacement.MettreAPlacer = [] {
    // Without a current course nothing is done, and a null TableCours is not read. Otherwise the
    // course goes to kEtatAPlacer over its own weeks, with PlacesParSemaine given as the place.
    if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
    PoserCoursCourant(kEtatAPlacer, TableCours->DansExtraction, Geometrie.PlacesParSemaine, TableCours->DomaineSemaines,
                      OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
  };
  EnvironnementFractionnement.ResolveurEnCours = [] { return false; };
  // The check's repairs: a course that cannot stay where it is fails, a course beyond repair goes
  // whole, a duration of 0 becomes an hour, as the client's own repair does them.
  Verification.DeplacerCoursCourant = [] {
    if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
    PoserCoursCourant(kEtatEchec, TableCours->DansExtraction, Geometrie.PlacesParSemaine, TableCours->DomaineSemaines,
                      OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
  };
  Verification.SupprimerCoursCourant = [] {
    if (TableCours != nullptr && XiNumeroCourant(TableCours) != 0) SupprimerCoursCourant(true, 0x3F, true);  // whatever its state
  };
  // The result is at least one slot: a CreneauxParHeure of 0 would otherwise give back the zero
  // duration that this is meant to replace.
  Verification.DureeParDefaut = [] { return static_cast<uint32_t>(std::max(1, Geometrie.CreneauxParHeure)); };
  // A copied course takes the unavailabilities and wishes of the course it copies.
  EnvironnementDuplication.CopierIndisponibilitesCours = [](uint32_t source, uint32_t copie) {
    CopierIntervalles(kEmplacementIndisponibilitesCours, source, copie);
  };
  // Selections are treated in one go: nobody waits in front of this server.
  const auto sansAttente = [](int32_t nombre, const std::function<bool(int32_t)>& etape) {
    // The loop ends early at the first step that returns true: with 3 steps and true from step 1,
    // step 2 is not run.
    for (int32_t i = 0; i < nombre; ++i)
      if (etape(i)) return;
  };
  PatienterAvecCompteurSelection = sansAttente;
  CascadesRessources.PatienterAvecCompteur = sansAttente;
  InstallerEnvironnementRessources();
}

// Returns r as constructed when the command is unknown or a setting is not applied; otherwise the
// verdict, the orders and the answer are filled in. After Retenir, failure goes through Revenir,
// which puts the tables back, and success through Oublier, which must come before the comparison.
ExecutionCommande ExecuterCommande(TBaseServie& base, uint32_t commande, int32_t parametre, const std::string& donnees) {
  ExecutionCommande r;
  if (EstReglageBase(commande)) {
    // Every client applies the setting itself when the command comes back to it, with the same
    // local effects on its tables as here: only the command goes out, and the tables' image moves
    // on without orders.
    base.Retenir();
    bool fait = false;
    try {
      fait = AppliquerReglage(commande, parametre, donnees);
    } catch (const std::exception&) {
      fait = false;
    }
    if (!fait) {  // a number the dispatcher does not know, or a value it does not apply
      base.Revenir();
      return r;
    }
    base.Oublier();
    // The differences are not used, but the call is needed: it brings the image up to the present
    // tables, and without it the orders of the next command would include the changes of this
    // setting.
    base.Differences();
    r.Resultat = Verdict::Accepte;
    r.Renvoyer = true;
    return r;
  }
  // The lookup comes before Retenir, so an unknown number returns with nothing held and nothing to
  // put back.
  const auto it = Applicateurs().find(commande);
  if (it == Applicateurs().end()) return r;
  base.Retenir();
  Application a;
  try {
    // The weeks considered are the command's own: whatever a setter leaves there goes with it.
    const SemainesPour semaines(SemainesConsiderees);
    a = it->second(base, parametre, donnees);
  } catch (const std::exception& e) {
    // A setter that fails half-way changes nothing (the tables are put back); the reason is kept in
    // the server's log.
    std::fprintf(stderr, "velcor-serveur-local : commande 0x%08X refus\xC3\xA9" "e : %s\n", commande, e.what());
    // Treating the exception as Malforme sends it down the same road as a refusal, where Revenir
    // undoes the partial work.
    a = Malforme();
  }
  r.Resultat = a.Resultat;
  if (a.Resultat != Verdict::Accepte) {
    base.Revenir();
    return r;
  }
  base.Oublier();
  // The current record keeps its place through the comparison, which gives the new ones their ids.
  uint32_t courant = 0;
  // A negative slot means that no id is answered. Otherwise the record current in that table is
  // noted before the comparison, so a creation command depends on its setter leaving the new
  // record current.
  if (a.EmplacementReponse >= 0) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[a.EmplacementReponse]);
    if (d != nullptr && d->VariableTable != nullptr && *d->VariableTable != nullptr)
      courant = XiNumeroCourant(*d->VariableTable);
  }
  r.Ordres = base.Differences();
  // Up to here the verdict was acceptance; with no difference in the tables it becomes a refusal
  // and no answer is written. There is nothing to put back, and Oublier has already run.
  if (a.RefusSiInchange && r.Ordres.empty()) {
    r.Resultat = Verdict::Refuse;
    return r;
  }
  if (a.EmplacementReponse >= 0) {
    // The id can only be asked for after Differences, since a new record gets it there. Its four
    // bytes are copied as they lie in memory.
    const int32_t ident = base.Ident(a.EmplacementReponse, courant);
    r.Reponse.assign(reinterpret_cast<const char*>(&ident), 4);
  }
  // A handler's own answer replaces the id, and the list below replaces both, so the order of
  // these blocks settles which one wins.
  if (!a.Reponse.empty()) r.Reponse = a.Reponse;
  if (a.Liste) {
    std::string ids;
    int32_t n = 0;
    for (uint32_t numero : a.Numeros) {
      const int32_t ident = base.Ident(a.EmplacementListe, numero);
      // A record without an id is left out unless Fixes is set, in which case its 0 is written. n
      // counts what is written: numbers 4, 9 and 12, with no id for 9, give a count of 2 and two
      // ids.
      if (ident == 0 && !a.Fixes) continue;
      AjouterEntier(ids, ident);
      ++n;
    }
    // The prefix starts the answer afresh, then come the count, unless SansNombre is set, and the
    // ids. The count is known only after the loop, which is why the ids are gathered apart.
    r.Reponse = a.Prefixe;
    if (!a.SansNombre) AjouterEntier(r.Reponse, n);
    r.Reponse += ids;
  }
  return r;
}

}  // namespace serveur_local
