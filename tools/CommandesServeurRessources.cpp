/*
 * Applies the client's orders on resources, their partitions, links, room groups, intervals,
 * labels and limited access to the server's base. AjouterCommandesRessources binds command codes
 * to handlers, some written out and others built by small factories that wrap a setter with the
 * decoding of its value. A handler checks the payload, turns ids into record numbers, often makes
 * the target record current, and then runs the setter. Current records, hooks and the default
 * headcount are shared state, so commands have to run one after another.
 * InstallerEnvironnementRessources must have run before resources are created or deleted, because
 * it supplies the hooks those setters use.
 */
#include "tools/CommandesServeurRessources.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "data/base/Emplacements.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "placement/GroupesSalles.h"

namespace serveur_local {

namespace {

// The default headcount the client sent with a creation; the resource setters read it as the
// client's own setting.
int32_t effectifParDefautRessources = 0;

// Common entry test of the handlers whose parameter is a resource id. The size is compared first,
// so the current resource moves only for a payload of the right length, and callers can decode the
// payload after it in the same condition.
bool RessourceDuParametre(const TBaseServie& base, int32_t ident, const std::string& d, size_t taille) {
  return d.size() == taille && TableRessources != nullptr && RendreCourant(base, kEmplacementRessources, ident);
}

// The record number of an id of the slot's table, 0 for none; false when the id names no record.
bool NumeroOuAucun(const TBaseServie& base, int32_t emplacement, int32_t ident, uint32_t& numero) {
  // The two outcomes with numero at 0 differ: id 0 returns true and means no record, while an
  // unknown id returns false. Handlers that cannot do without the record therefore test the number
  // against 0 as well.
  numero = ident == 0 ? 0 : base.Numero(emplacement, ident);
  return ident == 0 || numero != 0;
}

// A site of the payload is its number among the sites (0 none).
bool SiteDuNumeroRessources(int32_t numero, uint32_t& site) {
  // Unlike the other references, a site arrives as its number and not as an id. Number 0 succeeds
  // with site 0, a negative number fails, and a positive one must lead to a site that exists.
  site = 0;
  return numero == 0 || (numero > 0 && SitesDeLaBase().SiteDuNumero(static_cast<uint32_t>(numero), -1, site) && site != 0);
}

Application CreerRessourceServie(TBaseServie& base, int32_t, const std::string& d) {
  std::string nom, second, code;
  uint32_t partition = 0;
  // The kind is compared as an unsigned byte, so a value of 128 or more cannot pass as a negative
  // number. Each string takes a length byte plus its text: the first name fills bytes 1 to 31,
  // which is why the second starts at 32. The partition may be 0, and the headcount may be 0 but
  // not negative.
  if (d.size() != kTailleCreationRessource || static_cast<uint8_t>(d[0]) >= kNombreGenresRessource ||
      !LireChaine(d, 1, kLongueurNom, nom) || !LireChaine(d, 32, kLongueurNom, second) ||
      !LireChaine(d, 63, kLongueurCode, code) || !NumeroOuAucun(base, kEmplacementPartitions, EntierDe(d, 80), partition) ||
      EntierDe(d, 84) < 0)
    return Malforme();
  // CreerRessource has no parameter for the headcount. It is left here for the two hooks set in
  // InstallerEnvironnementRessources, then put back to 0 whether or not the creation succeeded, so
  // that no later command picks it up.
  effectifParDefautRessources = EntierDe(d, 84);
  const bool cree = CreerRessource(static_cast<TypeGenreRessource>(d[0]), code, nom, second, partition, d[88] != 0);
  effectifParDefautRessources = 0;
  return Selon(cree, kEmplacementRessources);
}

// The whole record of a resource as the client's setter sends it: the kind, partition and display
// order stay the resource's own (a record that names another kind is malformed), and so does the
// resources' sequence.
Application ModifierRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!RessourceDuParametre(base, ident, d, kTailleRessourceStockee)) return Malforme();
  if (static_cast<uint8_t>(d[180]) != TableRessources->Genre) return Malforme();
  // Decoding goes into a copy, so the current resource is untouched until ModifierRessource
  // receives the finished record, and a record that does not decode changes nothing.
  TypeRessource r = *TableRessources;
  const uint32_t sequence = SequenceRessources;
  const bool lu = RessourceStockeeVersMemoire(d.data(), &r, TableRessources->Numero, kOperationModification);
  // Put back before the result is examined, so a failed decoding leaves the sequence where it was
  // too.
  SequenceRessources = sequence;
  if (!lu) return Malforme();
  // These three fields overwrite what was decoded, so the payload cannot move the resource to
  // another partition or change its rank. This has to follow the decoding, which would otherwise
  // replace them.
  r.Genre = TableRessources->Genre;
  r.NumeroPartition = TableRessources->NumeroPartition;
  r.Ordre = TableRessources->Ordre;
  return Selon(ModifierRessource(r));
}

// A subject taught by a resource: kind, 3 zero bytes, resource id, subject id (12).
Application CreerRelationRessourceMatiereServie(TBaseServie& base, int32_t, const std::string& d) {
  uint32_t ressource = 0, matiere = 0;
  // Both ends of the relation are needed. NumeroOuAucun accepts id 0 as no record, hence the
  // separate tests against 0.
  if (d.size() != kTailleRelationRessourceMatiereStockee || !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d, 4), ressource) ||
      !NumeroOuAucun(base, kEmplacementMatieres, EntierDe(d, 8), matiere) || ressource == 0 || matiere == 0)
    return Malforme();
  return Selon(CreerRelationRessourceMatiere(ressource, matiere, static_cast<uint8_t>(d[0])),
               kEmplacementRelationsRessourcesMatieres);
}

// A partition of a class: name string[30], 1 zero byte, class id (36).
Application CreerPartitionServie(TBaseServie& base, int32_t, const std::string& d) {
  std::string nom;
  uint32_t classe = 0;
  // The name occupies bytes 0 to 30 with its length byte, byte 31 is padding, and the class id
  // starts at 32. A partition has to belong to a class, so id 0 is refused.
  if (d.size() != 36 || !LireChaine(d, 0, kLongueurNom, nom) || !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d, 32), classe) ||
      classe == 0)
    return Malforme();
  return Selon(CreerPartition(nom, classe), kEmplacementPartitions);
}

// Two parts linked, or their link deleted: both ids and the compulsory flag (12).
Application LienPartiesServi(TBaseServie& base, const std::string& d, bool creer) {
  // Serves two commands that share one payload, with creer choosing between them. The two parts
  // must both exist, for a deletion as well as for a creation.
  uint32_t a = 0, b = 0;
  if (d.size() != 12 || !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d, 0), a) ||
      !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d, 4), b) || a == 0 || b == 0)
    return Malforme();
  return Selon(creer ? CreerLienParties(a, b, d[8] != 0) : SupprimerLienParties(a, b, d[8] != 0));
}

Application DupliquerRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  uint32_t partition = 0;
  // The parameter names the resource to copy, which becomes current, and the payload names the
  // partition of the copy. Partition id 0 is accepted and passed on as no partition.
  if (!RessourceDuParametre(base, ident, d, 4) || !NumeroOuAucun(base, kEmplacementPartitions, EntierDe(d), partition))
    return Malforme();
  return Selon(DupliquerRessource(partition), kEmplacementRessources);
}

Application SupprimerRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!RessourceDuParametre(base, ident, d, 0)) return Malforme();
  // The number is kept beforehand because the deletion acts on the current record and returns
  // nothing used here. Success is then judged by the base itself: the command is done if that
  // number can no longer be reached.
  const uint32_t numero = XiNumeroCourant(TableRessources);
  SupprimerRessource();
  return Selon(!XiAllerA(TableRessources, numero));
}

Application SupprimerListeRessources(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> relations;
  size_t fin = 0;
  // The selection holds ids of relations between resources, not of resources. It must end exactly
  // where the payload ends, so trailing bytes make the order malformed.
  if (TableRelationsRessources == nullptr || !LireSelection(base, kEmplacementRelationsRessources, d, 0, relations, fin) ||
      fin != d.size())
    return Malforme();
  Ensemble selection(relations);
  Application a = Selon(true);
  // A false result from the setter does not fail the command by itself. It only asks for a refusal
  // in the case where the tables did not change.
  a.RefusSiInchange = !SupprimerRessourcesSelection(*selection);
  return a;
}

// A setter of the current resource taking a record of another table by its id (0 none).
Applicateur ReferenceRessource(int32_t emplacement, bool (*setter)(uint32_t)) {
  // Slot and setter are captured by value, since the handler stays in the command table long after
  // this function has returned.
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    uint32_t numero = 0;
    if (!RessourceDuParametre(base, ident, d, 4) || !NumeroOuAucun(base, emplacement, EntierDe(d), numero))
      return Malforme();
    return Selon(setter(numero));
  };
}

Application NombreSallesServie(TBaseServie& base, int32_t ident, const std::string& d) {
  // A room count of 0 is malformed here, in line with the minimum of 1 given to the command that
  // sets it on a selection.
  if (!RessourceDuParametre(base, ident, d, 4) || EntierDe(d) <= 0) return Malforme();
  return Selon(ModifierNombreSallesRessource(EntierDe(d)));
}

Application SiteRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  uint32_t site = 0;
  if (!RessourceDuParametre(base, ident, d, 4) || !SiteDuNumeroRessources(EntierDe(d), site)) return Malforme();
  return Selon(ModifierSiteRessource(site));
}

Application ProtectionRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string proprietaire;
  // The size is a flag byte, a length byte and the owner's text, which accounts for the 2 added to
  // the text's width.
  if (!RessourceDuParametre(base, ident, d, kLongueurProprietaire + 2) ||
      !LireChaine(d, 1, kLongueurProprietaire, proprietaire))
    return Malforme();
  return Selon(ModifierProtectionRessource(d[0] != 0, proprietaire));
}

// The weeks in which a resource's published timetable is stale, added (flag 1) or removed (0, after
// a publication): the flag byte, then the week set (1 + 7).
Application DomaineModifieServi(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!RessourceDuParametre(base, ident, d, 1 + kTailleDomaine)) return Malforme();
  TypeDomaineHebdomadaire semaines{};
  std::memcpy(semaines.Octets, d.data() + 1, kTailleDomaine);
  return Selon(ModifierDomaineModifieRessource(d[0] != 0, semaines));
}

// A selection setter of resources: `taille` bytes of value, then the selection. `preparer` reads
// the value and answers the setter to run on the selection, or nothing when the value is malformed.
// The local setter empties the selection; the answer names the resources asked.
using ActionSelection = std::function<void(EnsembleCardinaux&)>;
Applicateur SelectionRessources(size_t taille,
                                std::function<std::optional<ActionSelection>(const TBaseServie&, const std::string&)> preparer) {
  return [=](TBaseServie& base, int32_t, const std::string& d) {
    std::vector<uint32_t> ressources;
    size_t fin = 0;
    // The selection starts right after the value and must use up the rest of the payload. For a
    // 4-byte value it is read from offset 4.
    if (TableRessources == nullptr || !LireSelection(base, kEmplacementRessources, d, taille, ressources, fin) ||
        fin != d.size())
      return Malforme();
    // The value is decoded before the action runs, so a malformed one is refused with no resource
    // changed. The action returns nothing, and the answer therefore lists the resources asked
    // without regard to the setter's own result.
    const std::optional<ActionSelection> action = preparer(base, d.substr(0, taille));
    if (!action) return Malforme();
    Ensemble selection(ressources);
    (*action)(*selection);
    return ListeDe(kEmplacementRessources, ressources);
  };
}

// The value is a number not below `minimum`.
Applicateur EntierSelectionRessources(int32_t minimum, bool (*setter)(EnsembleCardinaux&, int32_t)) {
  return SelectionRessources(4, [=](const TBaseServie&, const std::string& v) -> std::optional<ActionSelection> {
    // With a minimum of 1, a value of 0 yields no action and the order is malformed; with a
    // minimum of 0 it is applied. The number is copied into the action, which runs after this
    // function has returned.
    const int32_t valeur = EntierDe(v);
    if (valeur < minimum) return std::nullopt;
    return [=](EnsembleCardinaux& e) { setter(e, valeur); };
  });
}

// The value is the id of a record of the slot's table (0 none).
Applicateur ReferenceSelectionRessources(int32_t emplacement, bool (*setter)(EnsembleCardinaux&, uint32_t)) {
  return SelectionRessources(4, [=](const TBaseServie& base, const std::string& v) -> std::optional<ActionSelection> {
    uint32_t numero = 0;
    // The id is resolved once for the whole selection, and an unknown one stops the order before
    // the first resource is touched.
    if (!NumeroOuAucun(base, emplacement, EntierDe(v), numero)) return std::nullopt;
    return [=](EnsembleCardinaux& e) { setter(e, numero); };
  });
}

// ---- Room groups and the composition of groups ---------------------------------------------------

Application GroupeDeLaSalle(TBaseServie& base, int32_t ident, const std::string& d) {
  uint32_t groupe = 0;
  if (!RessourceDuParametre(base, ident, d, 4) || !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d), groupe))
    return Malforme();
  Application a = Selon(AffecterGroupeDeSallesASalle(groupe));
  // A true result is not enough here: if the assignment leaves the tables as they were, the order
  // is refused.
  a.RefusSiInchange = true;
  return a;
}

Application GroupeDesSalles(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> salles;
  size_t fin = 0;
  uint32_t groupe = 0;
  // The payload is the group's id followed by the selection of rooms. Group id 0 is let through as
  // no group, unlike in GroupeAuCours, where a group is required.
  if (TableRessources == nullptr || !LireSelection(base, kEmplacementRessources, d, 4, salles, fin) || fin != d.size() ||
      !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d), groupe))
    return Malforme();
  Ensemble selection(salles);
  if (!ModifierGroupeDeSallesDesSalles(*selection, groupe)) return Selon(false);
  return ListeDe(kEmplacementRessources, salles);
}

Application GroupeAuCours(TBaseServie& base, int32_t ident, const std::string& d) {
  uint32_t groupe = 0;
  // The course has to be current because the setter receives only the group and the weeks. The
  // group's id fills the first 4 bytes and the weeks are read from byte 4.
  if (d.size() != 12 || TableCours == nullptr || !RendreCourant(base, kEmplacementCours, ident) ||
      !NumeroOuAucun(base, kEmplacementRessources, EntierDe(d), groupe) || groupe == 0)
    return Malforme();
  return Selon(AjouterGroupeDeSallesACours(groupe, Semaines(d, 4)));
}

Application DissocierGroupe(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!RessourceDuParametre(base, ident, d, 0)) return Malforme();
  return Selon(DissocierSallesDuGroupe());
}

// The composition setters answer true once the records have the right kinds, whether or not the
// component could join or leave: the change stands only when the tables changed.
Applicateur Composante(bool (*setter)(uint32_t, uint32_t)) {
  return [setter](TBaseServie& base, int32_t, const std::string& d) {
    const uint32_t composante = base.Numero(kEmplacementRessources, EntierDe(d, 0));
    const uint32_t groupe = base.Numero(kEmplacementRessources, EntierDe(d, 4));
    if (d.size() != kTaillePayloadComposante || TableRessources == nullptr || composante == 0 || groupe == 0)
      return Malforme();
    const TypeDomaineHebdomadaire semaines = Semaines(d, 8);
    // The setter takes no weeks, so they are offered through this hook for the length of one call.
    // The hook is cleared right after, so that a later call does not find the weeks of this order.
    CrochetsGroupes.SemainesSelectionCours = [semaines] { return semaines; };
    const bool fait = setter(composante, groupe);
    CrochetsGroupes.SemainesSelectionCours = nullptr;
    Application a = Selon(fait);
    a.RefusSiInchange = true;
    return a;
  };
}

// ---- Intervals ---------------------------------------------------------------------------------

bool TableIntervalles(uint8_t table) {
  return table == kEmplacementIndisponibilitesRessources || table == kEmplacementIndisponibilitesCours;
}

// Owners of intervals: resources for table 30, courses for table 31.
int32_t EmplacementProprietaires(uint8_t table) {
  // Any table other than the resources' intervals is treated as the courses', so the number must
  // have passed TableIntervalles first.
  return table == kEmplacementIndisponibilitesRessources ? kEmplacementRessources : kEmplacementCours;
}

Application CopierIntervallesServeur(TBaseServie& base, int32_t, const std::string& d) {
  if (d.size() != 12 || !TableIntervalles(static_cast<uint8_t>(d[0]))) return Malforme();
  const int32_t proprietaires = EmplacementProprietaires(static_cast<uint8_t>(d[0]));
  // Source and target are looked up in the same table, chosen by the first byte, so intervals are
  // not copied between a resource and a course. With 31 in that byte, both ids are sought among
  // the courses.
  const uint32_t source = base.Numero(proprietaires, EntierDe(d, 4)), cible = base.Numero(proprietaires, EntierDe(d, 8));
  if (source == 0 || cible == 0) return Malforme();
  Application a = Selon(CopierIntervalles(static_cast<uint8_t>(d[0]), source, cible) != 0);
  a.RefusSiInchange = true;
  return a;
}

Application ViderIntervallesServeur(TBaseServie& base, int32_t, const std::string& d) {
  // The order of fields differs from the copy: the owner's id comes first and the interval table's
  // byte is at 4.
  if (d.size() != 8 || !TableIntervalles(static_cast<uint8_t>(d[4]))) return Malforme();
  const uint32_t proprietaire = base.Numero(EmplacementProprietaires(static_cast<uint8_t>(d[4])), EntierDe(d, 0));
  if (proprietaire == 0) return Malforme();
  Application a = Selon(ViderIntervalles(proprietaire, static_cast<uint8_t>(d[4])) != 0);
  a.RefusSiInchange = true;
  return a;
}

// A text of the current resource [n], a number (not negative), a byte, a date.
Applicateur TexteDeRessource(size_t largeur, bool (*setter)(const std::string&)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    std::string texte;
    // The extra byte is the string's length: a text of width 30 comes as a payload of 31 bytes,
    // whatever the length of the text in it.
    if (!RessourceDuParametre(base, ident, d, largeur + 1) || !LireChaine(d, 0, largeur, texte)) return Malforme();
    return Selon(setter(texte));
  };
}

Applicateur NombreDeRessource(bool (*setter)(int32_t)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    // Zero is a valid value; only a negative number is malformed. Upper limits are not tested at
    // this level.
    if (!RessourceDuParametre(base, ident, d, 4) || EntierDe(d) < 0) return Malforme();
    return Selon(setter(EntierDe(d)));
  };
}

template <class T>
Applicateur OctetDeRessource(bool (*setter)(T)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    if (!RessourceDuParametre(base, ident, d, 1)) return Malforme();
    // Passing through uint8_t keeps a byte of 200 at 200 where char is signed, instead of -56. For
    // a bool setter, any byte other than 0 becomes true.
    return Selon(setter(static_cast<T>(static_cast<uint8_t>(d[0]))));
  };
}

Application DateDeRessource(TBaseServie& base, int32_t ident, const std::string& d) {
  double date = 0;
  if (d.size() == 8) std::memcpy(&date, d.data(), 8);
  // The finiteness test is needed because NaN compares false with both bounds and would pass them.
  // The upper bound is excluded: 2958465.5 is accepted and 2958466.0 is refused.
  if (!RessourceDuParametre(base, ident, d, 8) || !std::isfinite(date) || date < 0.0 || date >= 2958466.0)
    return Malforme();
  return Selon(ModifierDateRessource(date));
}

// ---- Labels and limited access --------------------------------------------------------------------

// 0x80170100, 0x802C0100: the label [72], 3 unused bytes, the resource's id; the resource is made
// current, as the lists do, for the right of its kind.
Applicateur Libelle(bool (*setter)(uint32_t, const std::string&)) {
  return [setter](TBaseServie& base, int32_t, const std::string& d) {
    std::string libelle;
    const uint32_t ressource = base.Numero(kEmplacementRessources, EntierDe(d, 76));
    // The resource comes from the payload at byte 76 and not from the command's parameter, which
    // this handler ignores. That offset is the label's 73 bytes, length byte included, plus the 3
    // unused ones.
    if (d.size() != kTailleLibelleStocke || TableRessources == nullptr || ressource == 0 ||
        !LireChaine(d, 0, kLongueurLibelleRessource, libelle) || !XiAllerA(TableRessources, ressource))
      return Malforme();
    return Selon(setter(ressource, libelle));
  };
}

Applicateur SansLibelle(bool (*setter)(uint32_t)) {
  return [setter](TBaseServie& base, int32_t ident, const std::string& d) {
    if (!RessourceDuParametre(base, ident, d, 0)) return Malforme();
    // The setter wants a record number, so it is taken from the resource that the test above has
    // just made current.
    return Selon(setter(XiNumeroCourant(TableRessources)));
  };
}

// An entry of limited access: its kind (user or group) and its name [32].
bool LireEntreeAcces(const std::string& d, std::string& nom) {
  // The size test protects the read of the first byte. Kinds run from 0 to kEntreeUtilisateur, and
  // the name follows at byte 1 with its length byte.
  return d.size() == kTaillePayloadAcces && static_cast<uint8_t>(d[0]) <= kEntreeUtilisateur &&
         LireChaine(d, 1, kLongueurNomAcces, nom);
}

Application AjouterAccesRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string nom;
  // The resource is only resolved to its number and passed to the setter, without being made
  // current. The slot given with the answer is that of the access entries, since the new record is
  // one of those.
  const uint32_t ressource = base.Numero(kEmplacementRessources, ident);
  if (!LireEntreeAcces(d, nom) || ressource == 0 || TableAccesLimitesRessources == nullptr) return Malforme();
  return Selon(AppliquerAjoutAccesRessource(ressource, static_cast<uint8_t>(d[0]), nom),
               kEmplacementAccesLimitesRessources);
}

Application SupprimerAccesRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!d.empty() || TableAccesLimitesRessources == nullptr ||
      !RendreCourant(base, kEmplacementAccesLimitesRessources, ident))
    return Malforme();
  return Selon(AppliquerSuppressionAccesRessource());
}

Application SupprimerAccesDeLaRessourceServie(TBaseServie& base, int32_t ident, const std::string& d) {
  // Here the parameter is a resource's id, in contrast to the deletion of a single entry. The
  // resource must still exist, because its number selects the entries to remove.
  const uint32_t ressource = base.Numero(kEmplacementRessources, ident);
  if (!d.empty() || ressource == 0 || TableAccesLimitesRessources == nullptr) return Malforme();
  return Selon(AppliquerSuppressionAccesDeLaRessource(ressource));
}

Application AjouterAccesCoursServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string nom;
  const uint32_t cours = base.Numero(kEmplacementCours, ident);
  // Same payload as for a resource, but the parameter is looked up among the courses and the entry
  // goes to the courses' own access table.
  if (!LireEntreeAcces(d, nom) || cours == 0 || TableAccesLimitesCours == nullptr) return Malforme();
  return Selon(AjouterAccesCours(cours, static_cast<uint8_t>(d[0]), nom), kEmplacementAccesLimitesCours);
}

Application SupprimerAccesCoursServie(TBaseServie& base, int32_t ident, const std::string& d) {
  // As for resources, the parameter names the entry and not the course that owns it.
  if (!d.empty() || TableAccesLimitesCours == nullptr || !RendreCourant(base, kEmplacementAccesLimitesCours, ident))
    return Malforme();
  return Selon(SupprimerAccesCours());
}

}  // namespace

void InstallerEnvironnementRessources() {
  // The entries of limited access a client only sends are applied here; a resource deleted here
  // takes its entries with it.
  CascadesRessources.SupprimerAccesDeLaRessource = [] {
    // Relies on the resource being deleted still being the current one when the hook is called,
    // since its number is read from there.
    if (TableRessources != nullptr) AppliquerSuppressionAccesDeLaRessource(XiNumeroCourant(TableRessources));
  };
  // These three rights are granted whatever the resource, so within this environment they do not
  // hold back the label setters.
  ServicesLibelles.DroitModifierTD = [] { return true; };
  ServicesLibelles.DroitModifierDiplomes = [] { return true; };
  ServicesLibelles.DroitModifierSalles = [] { return true; };
  // Both hooks read the variable when they are called, not when they are installed. They give the
  // client's headcount during a creation and 0 at other times.
  ServicesRessources.EffectifSalleParDefaut = [] { return effectifParDefautRessources; };
  ServicesRessources.EffectifClasseParDefaut = [] { return effectifParDefautRessources; };
}

void AjouterCommandesRessources(TableApplicateurs& t) {
  t[0x80110100] = CreerRessourceServie;
  t[0x80110101] = DupliquerRessourceServie;
  t[0x80110200] = ModifierRessourceServie;
  t[0x80120100] = CreerPartitionServie;
  // The two link commands differ only in the last argument, true to create the link and false to
  // delete it.
  t[0x802F0101] = [](TBaseServie& base, int32_t, const std::string& d) { return LienPartiesServi(base, d, true); };
  t[0x802F0302] = [](TBaseServie& base, int32_t, const std::string& d) { return LienPartiesServi(base, d, false); };
  t[CM_CREER_RELATIONRESSOURCEMATIERE] = CreerRelationRessourceMatiereServie;
  t[0x80110300] = SupprimerRessourceServie;
  t[0x80110301] = SupprimerListeRessources;
  t[0x80110207] = ReferenceRessource(kEmplacementCivilites, ModifierCiviliteRessource);
  t[0x80110213] = ReferenceRessource(kEmplacementCalendriers, ModifierCalendrierRessource);
  t[0x80110214] = NombreSallesServie;
  t[0x80110215] = ProtectionRessourceServie;
  t[0x80110400] = DomaineModifieServi;
  t[0x80110230] = SiteRessourceServie;
  // The template argument must match the setter's parameter type: bool reduces the byte to true or
  // false, while uint8_t hands it over unchanged.
  t[0x80110206] = OctetDeRessource<bool>(ModifierHorsEnseignementRessource);
  t[0x80110208] = NombreDeRessource(ModifierQuotiteServiceRessource);
  t[0x8011020A] = NombreDeRessource(ModifierNombreMoisRessource);
  t[0x8011020B] = OctetDeRessource<uint8_t>(ModifierModeCalculHSRessource);
  t[0x8011020C] = NombreDeRessource(ModifierQuotiteMensuelleRessource);
  t[0x8011020D] = NombreDeRessource(ModifierQuotiteT1Ressource);
  t[0x8011020F] = NombreDeRessource(ModifierQuotiteT3Ressource);
  t[0x80110210] = NombreDeRessource(ModifierMaxT1HebdoRessource);
  t[0x80110211] = NombreDeRessource(ModifierMaxT1CycleRessource);
  t[0x80110212] = ReferenceRessource(kEmplacementCursus, ModifierCursusRessource);
  t[0x80110218] = TexteDeRessource(kLongueurEmail, ModifierEmailRessource);
  t[0x8011021C] = TexteDeRessource(kLongueurNom, ModifierNomJeuneFilleRessource);
  t[0x8011021D] = DateDeRessource;
  t[0x8011021E] = TexteDeRessource(kLongueurAdresse, ModifierAdresse1Ressource);
  t[0x8011021F] = TexteDeRessource(kLongueurAdresse, ModifierAdresse2Ressource);
  t[0x80110220] = TexteDeRessource(kLongueurCodePostal, ModifierCodePostalRessource);
  t[0x80110221] = ReferenceRessource(kEmplacementLieux, ModifierVilleRessource);
  t[0x80110222] = TexteDeRessource(kLongueurTelephone, ModifierTelPortableRessource);
  t[0x80110223] = TexteDeRessource(kLongueurTelephone, ModifierTelFixeRessource);
  t[0x8011022F] = TexteDeRessource(kLongueurIdentifiant, ModifierIdentifiantRessource);
  // From here the commands act on a selection: the value comes first, the resource ids follow, and
  // the command's parameter is not used.
  t[0x80110229] = ReferenceSelectionRessources(kEmplacementCursus, ModifierCursusSelection);
  t[0x80110224] = EntierSelectionRessources(0, ModifierMaxHeuresJourSelection);
  t[0x80110225] = EntierSelectionRessources(0, ModifierMaxHeuresHebdoSelection);
  t[0x80110226] = EntierSelectionRessources(0, ModifierEffectifSelection);
  t[0x80110227] = EntierSelectionRessources(1, ModifierNombreSallesSelection);
  t[0x80110228] = ReferenceSelectionRessources(kEmplacementCivilites, ModifierCiviliteSelection);
  t[0x8011022A] = ReferenceSelectionRessources(kEmplacementCalendriers, ModifierCalendrierSelection);
  // The value is the owner's string alone, with no protection flag before it, so its size is the
  // text's width plus 1. The text is copied into the action because the payload slice does not
  // outlive the decoding.
  t[0x8011022E] = SelectionRessources(
      kLongueurProprietaire + 1, [](const TBaseServie&, const std::string& v) -> std::optional<ActionSelection> {
        std::string p;
        if (!LireChaine(v, 0, kLongueurProprietaire, p)) return std::nullopt;
        return [p](EnsembleCardinaux& e) { ModifierProprietaireSelection(e, p); };
      });
  t[0x80110231] = SelectionRessources(4, [](const TBaseServie&, const std::string& v) -> std::optional<ActionSelection> {
    uint32_t site = 0;
    // The site is resolved by number, as in the command for a single resource, and an unknown
    // number leaves the whole selection unchanged.
    if (!SiteDuNumeroRessources(EntierDe(v), site)) return std::nullopt;
    return [site](EnsembleCardinaux& e) { ModifierSiteSelection(e, site); };
  });
  t[CM_AFFECTER_GROUPE_DE_SALLES_A_SALLE] = GroupeDeLaSalle;
  t[CM_MODIFIER_GROUPE_DE_SALLE_DU_TABLEAU_SALLE] = GroupeDesSalles;
  t[CM_AJOUTER_GROUPE_DE_SALLES_A_COURS] = GroupeAuCours;
  t[CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES] = DissocierGroupe;
  // Joining and leaving a group share one decoder; the setter passed in is the only difference
  // between the two commands.
  t[CM_AJOUTER_COMPOSANTE_AU_GROUPE] = Composante(AjouterComposanteAuGroupe);
  t[CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE] = Composante(SoustraireComposanteDuGroupe);
  t[CM_COPIER_INTERVALLES] = CopierIntervallesServeur;
  t[CM_VIDER_INTERVALLES] = ViderIntervallesServeur;
  t[CM_AFFECTER_LIBELLE_CLASSE] = Libelle(AffecterLibelleClasse);
  t[CM_SUPPRIMER_LIBELLE_CLASSE] = SansLibelle(SupprimerLibelleClasse);
  t[CM_AFFECTER_LIBELLE_SALLE] = Libelle(AffecterLibelleSalle);
  t[CM_SUPPRIMER_LIBELLE_SALLE] = SansLibelle(SupprimerLibelleSalle);
  t[CM_AJOUTER_ACCES_RESSOURCE] = AjouterAccesRessourceServie;
  t[CM_SUPPRIMER_ACCES_RESSOURCE] = SupprimerAccesRessourceServie;
  t[CM_SUPPRIMER_ACCES_DE_LA_RESSOURCE] = SupprimerAccesDeLaRessourceServie;
  t[CM_AJOUTER_ACCES_COURS] = AjouterAccesCoursServie;
  t[CM_SUPPRIMER_ACCES_COURS] = SupprimerAccesCoursServie;
}

}  // namespace serveur_local
