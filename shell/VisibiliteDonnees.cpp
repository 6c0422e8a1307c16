/*
 * Keeps which students, subjects and resources are shown. A student or subject has a record in a
 * side table under its stored identity, and profiles and the supervisor have default records that
 * give new items their first value. The Fixer functions change records only;
 * AppliquerVisibiliteDonnees must run afterwards to bring the items, relations and courses in line
 * with them. Each table has one cursor and one record buffer shared by all its users, hence the
 * positions saved and restored around the walks. InitialiserModuleVisibiliteDonnees connects this
 * to the base, the users and the network, InstallerVisibiliteMenus to the menus.
 */
#include "shell/VisibiliteDonnees.h"

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

TypeVisibiliteParDefaut* TableVisibilitesParDefaut = nullptr;
TypeVisibiliteElement* TableVisibilitesEleves = nullptr;
TypeVisibiliteElement* TableVisibilitesMatieres = nullptr;

namespace {

// The only order these three tables define, by identity. The walks that gather record numbers use
// order 0 instead.
constexpr int32_t kIndexVisibiliteDonnees = 1;

// Gives the global pointer itself, null until the tables are made. A copy of it holds only until
// the next CreerTablesVisibiliteDonnees, which destroys the tables and makes new ones.
TypeVisibiliteElement*& TableDeVisibilite(ElementsVisibles e) {
  return e == ElementsVisibles::Eleves ? TableVisibilitesEleves : TableVisibilitesMatieres;
}

// What the two kinds of items have in common, over their own tables.
struct ElementsDeVisibilite {
  ElementsVisibles Genre;
  // Ident, Proprietaire and Montre read the item table's buffer without testing the pointer, so a
  // caller asks this first.
  bool Existe() const { return Genre == ElementsVisibles::Eleves ? TableEleves != nullptr : TableMatieres != nullptr; }
  void* Table() const {
    return Genre == ElementsVisibles::Eleves ? static_cast<void*>(TableEleves) : static_cast<void*>(TableMatieres);
  }
  void Sauver() const {
    if (Genre == ElementsVisibles::Eleves) SauverPositionEleves();
    else SauverPointeurs();
  }
  void Restaurer() const {
    if (Genre == ElementsVisibles::Eleves) RestaurerPositionEleves();
    else RestaurerPointeurs();
  }
  // The stored identity of the current item.
  uint32_t Ident() const { return Genre == ElementsVisibles::Eleves ? TableEleves->Ordre : TableMatieres->NumeroSequence; }
  std::string Proprietaire() const {
    return Genre == ElementsVisibles::Eleves ? LireChaineCourte(TableEleves->Proprietaire, kLongueurProprietaire)
                                             : LireChaineCourte(TableMatieres->Proprietaire, kLongueurProprietaire);
  }
  // A reference into the record buffer: assigning to it changes the buffer alone, and the record
  // follows only with the XiModifier that AppliquerVisibilite calls next.
  uint8_t& Montre() const { return Genre == ElementsVisibles::Eleves ? TableEleves->Visible : TableMatieres->Visible; }
  // Takes the stored identity, which is what the visibility records hold. AllerA takes a record
  // number, which is what selections and Numeros hold; mixing the two would land on another item
  // or on none.
  bool AllerAIdent(uint32_t ident) const {
    return Genre == ElementsVisibles::Eleves ? AllerAEleveParOrdre(ident) : AllerAMatiereParSequence(ident);
  }
  bool AllerA(uint32_t numero) const { return XiAllerA(Table(), numero); }
  // The items' record numbers in the table's order.
  std::vector<uint32_t> Numeros() const {
    std::vector<uint32_t> numeros;
    if (!Existe()) return numeros;
    Sauver();
    // The numbers are gathered into a list because the callers change records as they go, and a
    // walk by cursor over an order that depends on a changed field could skip or repeat items.
    for (bool b = XiPremier(Table(), 0); b; b = XiSuivant(Table(), 0)) numeros.push_back(XiNumeroCourant(Table()));
    Restaurer();
    return numeros;
  }
};

ElementsDeVisibilite De(ElementsVisibles e) { return ElementsDeVisibilite{e}; }

// Positions the item table's record of an id; the cursor moves only when found.
bool ChercherVisibilite(TypeVisibiliteElement* table, uint32_t ident) {
  if (table == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(table);
  // The key is written into the record buffer, over the identity of the record that was current. A
  // failed search therefore goes back to that record, which also puts its contents back in the
  // buffer.
  table->Ident = ident;
  XiChercher(table, kIndexVisibiliteDonnees);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(table, courant);
  return false;
}

// Searches by kind and identity together, since a profile and a user may have the same number. As
// in ChercherVisibilite, success leaves the record found current, and the callers that change or
// delete a default rely on that.
bool ChercherParDefaut(uint8_t genre, uint32_t ident) {
  TypeVisibiliteParDefaut* t = TableVisibilitesParDefaut;
  if (t == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(t);
  t->Genre = genre;
  t->Ident = ident;
  XiChercher(t, kIndexVisibiliteDonnees);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(t, courant);
  return false;
}

void MarquerModifie() { MarquerBaseModifiee(); }

// The user of a code: his id, and whether he is the supervisor. The users' cursor is kept.
struct Proprietaire {
  bool Connu = false;
  bool Superviseur = false;
  // Has a meaning only when Connu is true; it stays 0 otherwise.
  uint32_t Ident = 0;
};
Proprietaire ProprietaireDuCode(const std::string& code) {
  Proprietaire p;
  // An empty code and a user base that is not there both give an unknown owner, which the callers
  // treat as a normal case.
  if (reseau::TableUtilisateurs == nullptr || code.empty()) return p;
  PositionBase garde(reseau::TableUtilisateurs);
  if (!reseau::TrouverUtilisateurParCode(code)) return p;
  p.Connu = true;
  // Copied while the user is still current, since garde puts the cursor back on leaving.
  p.Ident = reseau::TableUtilisateurs->Ident;
  p.Superviseur = code == reseau::kCodeSuperviseur;
  return p;
}

// The profile (its id) of the user of that id on the current server profile.
std::optional<uint32_t> ProfilDeLUtilisateur(uint32_t utilisateur) {
  if (reseau::TableGroupesUtilisateurs == nullptr) return std::nullopt;
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  if (!reseau::TrouverGroupeDeLUtilisateur(utilisateur, static_cast<uint32_t>(reseau::IdentProfilServeurCourant)))
    return std::nullopt;
  // The result takes the identity before garde is destroyed and moves the cursor back.
  return reseau::TableGroupesUtilisateurs->Ident;
}

// The profile of an item's owner on the current server; none for the supervisor and unknown codes.
std::optional<uint32_t> ProfilDuProprietaire(const std::string& code) {
  const Proprietaire p = ProprietaireDuCode(code);
  // The supervisor has a default of his own kind, kDefautUtilisateur, so he is kept apart from the
  // profiles here.
  if (!p.Connu || p.Superviseur) return std::nullopt;
  return ProfilDeLUtilisateur(p.Ident);
}

// The connected user's profile on the current server; none for the supervisor or without one.
std::optional<uint32_t> ProfilConnecte() { return ProfilDuProprietaire(reseau::CodeUtilisateurConnecte); }

// What the walks over many items ask of each owner code, looked up once per code.
struct InfosProprietaire {
  bool Connu = false;
  bool Superviseur = false;
  uint32_t Ident = 0;
  std::optional<uint32_t> Profil;
};
class CacheProprietaires {
 public:
  // Unknown codes are kept as well, so that they too cost one lookup. Entries are not refreshed,
  // so an object should live no longer than one walk, during which users and profiles stay as they
  // are. The reference returned stays valid when other codes are added, since std::unordered_map
  // does not move its elements.
  const InfosProprietaire& De(const std::string& code) {
    auto it = infos_.find(code);
    if (it != infos_.end()) return it->second;
    InfosProprietaire i;
    const Proprietaire p = ProprietaireDuCode(code);
    i.Connu = p.Connu;
    i.Superviseur = p.Superviseur;
    i.Ident = p.Ident;
    // Profil stays empty for the supervisor and for unknown owners, so a filter by profile does
    // not take their items.
    if (p.Connu && !p.Superviseur) i.Profil = ProfilDeLUtilisateur(p.Ident);
    return infos_.emplace(code, i).first->second;
  }

 private:
  std::unordered_map<std::string, InfosProprietaire> infos_;
};

// The default an item of that owner starts with.
uint8_t DefautDuProprietaire(const std::string& code) {
  const Proprietaire p = ProprietaireDuCode(code);
  // An unknown owner's items start visible, while a known owner without a profile or without a
  // default record gives 0: VisibiliteParDefautDe answers -1 for a missing record, and -1 > 0 is
  // false.
  if (!p.Connu) return 1;
  if (p.Superviseur) return VisibiliteParDefautDe(kDefautUtilisateur, p.Ident) > 0 ? 1 : 0;
  const std::optional<uint32_t> profil = ProfilDeLUtilisateur(p.Ident);
  return profil && VisibiliteParDefautDe(kDefautProfil, *profil) > 0 ? 1 : 0;
}

// Returns true only when a record was added. An item that already has one keeps its value, so this
// can be run again over items that are partly done.
bool CreerVisibiliteElementCourant(ElementsVisibles e) {
  TypeVisibiliteElement* t = TableDeVisibilite(e);
  const ElementsDeVisibilite el = De(e);
  if (t == nullptr || !el.Existe() || XiNumeroCourant(el.Table()) == 0) return false;
  const uint32_t ident = el.Ident();
  if (ChercherVisibilite(t, ident)) return false;
  // The search that failed has put the cursor back. That place is noted because filling the buffer
  // for the insertion overwrites the record shown there, and a refused insertion must bring it
  // back.
  const uint32_t precedent = XiNumeroCourant(t);
  *t = TypeVisibiliteElement{ident, DefautDuProprietaire(el.Proprietaire()), {}};
  if (XiInserer(t)) {
    MarquerModifie();
    return true;
  }
  XiAllerA(t, precedent);
  return false;
}

// Has to run while the item is still in its table and current, because the key of the record to
// delete is read from the item itself.
void SupprimerVisibiliteElementCourant(ElementsVisibles e) {
  const ElementsDeVisibilite el = De(e);
  if (!el.Existe() || XiNumeroCourant(el.Table()) == 0) return;
  if (!ChercherVisibilite(TableDeVisibilite(e), el.Ident())) return;
  XiSupprimer(TableDeVisibilite(e));
  MarquerModifie();
}

// The record of the current item, 0 without one.
uint8_t VisibiliteElementCourant(ElementsVisibles e) {
  const ElementsDeVisibilite el = De(e);
  if (!el.Existe() || XiNumeroCourant(el.Table()) == 0) return 0;
  // A missing record and a record at 0 give the same answer, so an item without a record counts as
  // not visible. When a record is found, the visibility table's cursor stays on it.
  return ChercherVisibilite(TableDeVisibilite(e), el.Ident()) ? TableDeVisibilite(e)->Visible : 0;
}

// The record to change must be current in t. The flag is set but not cleared here, so one flag can
// gather a whole walk and the base is marked once at its end.
void Fixer(TypeVisibiliteElement* t, uint8_t visible, bool& modifie) {
  if (t->Visible == visible) return;
  t->Visible = visible;
  XiModifier(t);
  modifie = true;
}

// Sets the record of every item the condition (given the item current) keeps.
template <typename Condition>
void FixerSi(ElementsVisibles e, uint8_t visible, Condition condition) {
  TypeVisibiliteElement* t = TableDeVisibilite(e);
  const ElementsDeVisibilite el = De(e);
  if (t == nullptr || !el.Existe()) return;
  el.Sauver();
  XiSauverPosition(t);
  bool modifie = false;
  std::vector<uint32_t> numeros;
  // The numbers are gathered first, because the loop below changes records of this same table.
  for (bool b = XiPremier(t, 0); b; b = XiSuivant(t, 0)) numeros.push_back(XiNumeroCourant(t));
  for (uint32_t n : numeros) {
    // A record that already has the value needs no look at its item.
    if (!XiAllerA(t, n) || t->Visible == visible) continue;
    // The condition is free to look up owners and move cursors, so record n is made current again
    // before it is written. A record whose item is not found keeps its value.
    if (el.AllerAIdent(t->Ident) && condition() && XiAllerA(t, n)) Fixer(t, visible, modifie);
  }
  XiRestaurerPosition(t);
  el.Restaurer();
  if (modifie) MarquerModifie();
}

// The same over the resources' visibility entries, the condition given the owner's code.
template <typename Condition>
void FixerRessourcesSi(uint8_t visible, Condition condition) {
  if (TableVisibilites == nullptr || TableRessources == nullptr) return;
  SauverPositionRessources();
  SauverPositionVisibilites();
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableVisibilites, 0); b; b = XiSuivant(TableVisibilites, 0))
    numeros.push_back(XiNumeroCourant(TableVisibilites));
  bool modifie = false;
  for (uint32_t n : numeros) {
    if (!XiAllerA(TableVisibilites, n) || TableVisibilites->Visible == visible) continue;
    const uint8_t genre = TableVisibilites->Genre;
    // An entry is passed over when its order number leads to no resource, or to one of another
    // kind than the entry's own. The kind was copied beforehand so that the test does not depend
    // on the cursor staying put.
    if (!PositionnerSurOrdre(TableVisibilites->Ordre) || TableRessources->Genre != genre) continue;
    if (!condition(LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire))) continue;
    // Makes the entry current again, so that the buffer holds record n whatever the look at its
    // resource did.
    XiAllerA(TableVisibilites, n);
    TableVisibilites->Visible = visible;
    XiModifier(TableVisibilites);
    modifie = true;
  }
  RestaurerPositionVisibilites();
  RestaurerPositionRessources();
  if (modifie) MarquerModifie();
}

// Whether the record of an item of the selection (record numbers) is (not) visible.
bool SelectionAvec(ElementsVisibles e, const EnsembleCardinaux& selection, uint8_t cherche) {
  const ElementsDeVisibilite el = De(e);
  if (!el.Existe()) return false;
  el.Sauver();
  bool trouve = false;
  // Stops at the first match, so an empty selection answers false to both questions. A number that
  // leads to no item counts for neither. Both sides are reduced to zero or non-zero before they
  // are compared.
  for (int32_t i = 0; i < selection.Nombre && !trouve; ++i)
    if (el.AllerA(selection.Valeurs[i])) trouve = (VisibiliteElementCourant(e) != 0) == (cherche != 0);
  el.Restaurer();
  return trouve;
}

// Reads one block's records into `table`; `garder` says whether a record's item still exists.
template <typename Enregistrement, typename Garder>
bool LireBloc(Enregistrement* table, int32_t tailleAttendue, const std::vector<uint8_t>& octets, Garder garder) {
  // An empty block is a valid list of nothing, but 1 to 7 bytes cannot hold the two header numbers
  // and are refused. LireListeVisibilites has already emptied the table, so a refusal leaves the
  // list empty.
  if (octets.empty()) return true;
  int32_t nombre = 0, taille = 0;
  if (octets.size() < 8) return false;
  std::memcpy(&nombre, octets.data(), 4);
  std::memcpy(&taille, octets.data() + 4, 4);
  // Records are copied byte for byte, so a block written with another record size cannot be read.
  if (taille != tailleAttendue || nombre < 0) return false;
  for (int64_t i = 0; i < nombre; ++i) {
    // With records of 8 bytes, for example, a block of 30 bytes that announces 3 gives two: the
    // third would start at 8 + 2 * 8 = 24 and end at 32, past the end.
    const size_t debut = 8 + static_cast<size_t>(i) * static_cast<size_t>(taille);
    // A list cut short keeps the records before the break.
    if (debut + static_cast<size_t>(taille) > octets.size()) break;
    // Each record is judged in a local copy, so that one that is refused does not touch the
    // table's buffer.
    Enregistrement e{};
    std::memcpy(&e, octets.data() + debut, sizeof e);
    // Any non-zero byte becomes 1, because the Fixer functions compare the stored value with 0 or
    // 1 to decide whether there is something to change.
    e.Visible = e.Visible != 0 ? 1 : 0;
    if (!garder(e)) continue;
    *table = e;
    XiInserer(table);
  }
  return true;
}

template <typename Enregistrement>
std::vector<uint8_t> EcrireBloc(Enregistrement* table) {
  // A missing table is written as a count of 0 with the true record size, which LireBloc reads
  // back as an empty list.
  const int32_t nombre = table != nullptr ? XiNombre(table) : 0;
  const int32_t taille = sizeof(Enregistrement);
  // The size is fixed here from the count, so the walk below has to meet exactly that many
  // records.
  std::vector<uint8_t> octets(8 + static_cast<size_t>(nombre) * sizeof(Enregistrement));
  std::memcpy(octets.data(), &nombre, 4);
  std::memcpy(octets.data() + 4, &taille, 4);
  if (table == nullptr) return octets;
  XiSauverPosition(table);
  size_t position = 8;
  // Walks by key and not by record number, so the sequence written does not depend on the order in
  // which the records were added.
  for (bool b = XiPremier(table, kIndexVisibiliteDonnees); b; b = XiSuivant(table, kIndexVisibiliteDonnees)) {
    Enregistrement e{};
    std::memcpy(&e, table, sizeof e);
    std::memcpy(octets.data() + position, &e, sizeof e);
    position += sizeof e;
  }
  XiRestaurerPosition(table);
  return octets;
}

// The numbers are gathered before the first deletion, since deleting takes away the record a walk
// stands on. The base is not marked as modified: this only makes room for a list being read.
void ViderTable(void* table) {
  if (table == nullptr) return;
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) numeros.push_back(XiNumeroCourant(table));
  for (uint32_t n : numeros)
    if (XiAllerA(table, n)) XiSupprimer(table);
}

// A profile created or deleted by the controller.
// A profile's record, added (marked when the connected user has no profile on this server or it is
// this one) or removed; a record already there, or already gone, is left as it is.
void AjouterProfilVisibilites(uint32_t ident) {
  const std::optional<uint32_t> profil = ProfilConnecte();
  // The connected user's own new profile starts visible and the others do not.
  // CreerVisibiliteParDefaut does the check for a record already there.
  CreerVisibiliteParDefaut(kDefautProfil, ident, !profil || *profil == ident ? 1 : 0);
}
void RetirerProfilVisibilites(uint32_t ident) {
  if (!ChercherParDefaut(kDefautProfil, ident)) return;
  XiSupprimer(TableVisibilitesParDefaut);
  MarquerModifie();
}

// Called by the user base for each change of a profile. Changes other than creation and deletion
// need nothing here, since a default holds the profile's identity and not its name.
void SurChangementProfil(void*, reseau::TypeGenreModif genre, uint32_t ident, const void*) {
  if (TableVisibilitesParDefaut == nullptr) return;
  if (genre == reseau::GM_Creation)
    AjouterProfilVisibilites(ident);
  else if (genre == reseau::GM_Suppression)
    RetirerProfilVisibilites(ident);
}

void CreerTableElements(TypeVisibiliteElement*& table) {
  XiCreerTable(table, 0, kTailleVisibiliteElement, 1);
  // The segment is an address inside the new table's buffer, so the order can be defined only
  // after XiCreerTable has set the pointer.
  XiDefinirIndexSegments(table, kIndexVisibiliteDonnees, true, {{&table->Ident, 4, ComparerCardinal}});
}

}  // namespace

void CreerTablesVisibiliteDonnees() {
  // Freeing first makes a second call replace the tables with empty ones. The module uses this to
  // empty them between two bases, so pointers kept from before are no longer good.
  LibererTablesVisibiliteDonnees();
  XiCreerTable(TableVisibilitesParDefaut, 0, kTailleVisibiliteParDefaut, 1);
  XiDefinirIndexSegments(TableVisibilitesParDefaut, kIndexVisibiliteDonnees, true,
                         {{&TableVisibilitesParDefaut->Genre, 1, ComparerOctet},
                          {&TableVisibilitesParDefaut->Ident, 4, ComparerCardinal}});
  CreerTableElements(TableVisibilitesEleves);
  CreerTableElements(TableVisibilitesMatieres);
}

void LibererTablesVisibiliteDonnees() {
  for (void* t : {static_cast<void*>(TableVisibilitesParDefaut), static_cast<void*>(TableVisibilitesEleves),
                  static_cast<void*>(TableVisibilitesMatieres)})
    if (t != nullptr) XiDetruireTable(t);
  // The loop worked on copies of the pointers. Clearing the globals makes the null tests elsewhere
  // see the tables as missing, and makes a second call do nothing.
  TableVisibilitesParDefaut = nullptr;
  TableVisibilitesEleves = nullptr;
  TableVisibilitesMatieres = nullptr;
}

// Goes in pairs with RestaurerPositionsVisibiliteDonnees. Missing tables are passed over, so the
// same tables must exist at both calls for the pairs to match.
void SauverPositionsVisibiliteDonnees() {
  for (void* t : {static_cast<void*>(TableVisibilitesParDefaut), static_cast<void*>(TableVisibilitesEleves),
                  static_cast<void*>(TableVisibilitesMatieres)})
    if (t != nullptr) XiSauverPosition(t);
}

void RestaurerPositionsVisibiliteDonnees() {
  for (void* t : {static_cast<void*>(TableVisibilitesParDefaut), static_cast<void*>(TableVisibilitesEleves),
                  static_cast<void*>(TableVisibilitesMatieres)})
    if (t != nullptr) XiRestaurerPosition(t);
}

// Replaces the contents of one list with a stored block. A record whose profile, user or item is
// not found is dropped, so the user base, the students and the subjects have to be loaded before
// their lists. Items left without a record get one from CompleterToutesVisibilites.
bool LireListeVisibilites(int32_t liste, const std::vector<uint8_t>& octets) {
  // Testing one pointer is enough, because the three tables are made and freed together.
  if (TableVisibilitesParDefaut == nullptr) CreerTablesVisibiliteDonnees();
  if (liste == kListeVisibiliteDefauts) {
    ViderTable(TableVisibilitesParDefaut);
    return LireBloc(TableVisibilitesParDefaut, kTailleVisibiliteParDefaut, octets, [](const TypeVisibiliteParDefaut& e) {
      if (e.Genre == kDefautProfil) {
        if (reseau::TableGroupesUtilisateurs == nullptr) return false;
        // The search moves the profiles' cursor once for each record read, and garde puts it back
        // each time.
        PositionBase garde(reseau::TableGroupesUtilisateurs);
        return reseau::TrouverGroupeParId(e.Ident);
      }
      if (e.Genre != kDefautUtilisateur || reseau::TableUtilisateurs == nullptr) return false;
      PositionBase garde(reseau::TableUtilisateurs);
      return reseau::ChercherUtilisateurParId(e.Ident);
    });
  }
  const ElementsVisibles genre = liste == kListeVisibiliteEleves ? ElementsVisibles::Eleves : ElementsVisibles::Matieres;
  // An unknown list number is refused here, before any table has been emptied.
  if (liste != kListeVisibiliteEleves && liste != kListeVisibiliteMatieres) return false;
  TypeVisibiliteElement* t = TableDeVisibilite(genre);
  ViderTable(t);
  const ElementsDeVisibilite el = De(genre);
  // Without the item table no record can be matched, so all are dropped. The block still goes
  // through LireBloc, and the result tells whether its header could be read.
  if (!el.Existe()) return LireBloc(t, kTailleVisibiliteElement, octets, [](const TypeVisibiliteElement&) { return false; });
  el.Sauver();
  const bool lu = LireBloc(t, kTailleVisibiliteElement, octets,
                           [&el](const TypeVisibiliteElement& e) { return el.AllerAIdent(e.Ident); });
  el.Restaurer();
  return lu;
}

std::vector<uint8_t> EcrireListeVisibilites(int32_t liste) {
  if (liste == kListeVisibiliteDefauts) return EcrireBloc(TableVisibilitesParDefaut);
  return EcrireBloc(liste == kListeVisibiliteEleves ? TableVisibilitesEleves : TableVisibilitesMatieres);
}

// Adds a default but does not change one that exists: it then returns false and the old value
// stands. The notification of the user base and the order of the server can thus both ask for the
// same profile, in either order.
bool CreerVisibiliteParDefaut(uint8_t genre, uint32_t ident, uint8_t visible) {
  TypeVisibiliteParDefaut* t = TableVisibilitesParDefaut;
  if (t == nullptr || ChercherParDefaut(genre, ident)) return false;
  *t = TypeVisibiliteParDefaut{genre, {}, ident, static_cast<uint8_t>(visible != 0 ? 1 : 0), {}};
  if (!XiInserer(t)) return false;
  MarquerModifie();
  return true;
}

// Acts on whichever default is current, so a successful ChercherParDefaut or
// TrouverVisibiliteParDefaut has to come just before it. Without a current record it does nothing.
void FixerVisibiliteParDefaut(uint8_t visible) {
  TypeVisibiliteParDefaut* t = TableVisibilitesParDefaut;
  if (t == nullptr || XiNumeroCourant(t) == 0 || t->Visible == visible) return;
  t->Visible = visible != 0 ? 1 : 0;
  XiModifier(t);
  MarquerModifie();
}

// Takes the identity from the current record of the profiles or of the users, so the caller
// positions that table first. A kind other than kDefautProfil is looked up as a user. Success
// leaves the default current, ready for FixerVisibiliteParDefaut.
bool TrouverVisibiliteParDefaut(uint8_t genre) {
  if (genre == kDefautProfil) {
    if (reseau::TableGroupesUtilisateurs == nullptr || XiNumeroCourant(reseau::TableGroupesUtilisateurs) == 0) return false;
    return ChercherParDefaut(kDefautProfil, reseau::TableGroupesUtilisateurs->Ident);
  }
  if (reseau::TableUtilisateurs == nullptr || XiNumeroCourant(reseau::TableUtilisateurs) == 0) return false;
  return ChercherParDefaut(kDefautUtilisateur, reseau::TableUtilisateurs->Ident);
}

void SupprimerVisibiliteParDefaut(uint8_t genre) {
  if (!TrouverVisibiliteParDefaut(genre)) return;
  XiSupprimer(TableVisibilitesParDefaut);
  MarquerModifie();
}

// Answers -1 when there is no record, which is not the same as 0 for a default that hides, so the
// result must not be tested as a plain true or false. Unlike ChercherParDefaut, it leaves the
// cursor where it was.
int32_t VisibiliteParDefautDe(uint8_t genre, uint32_t ident) {
  TypeVisibiliteParDefaut* t = TableVisibilitesParDefaut;
  if (t == nullptr) return -1;
  XiSauverPosition(t);
  const int32_t v = ChercherParDefaut(genre, ident) ? t->Visible : -1;
  XiRestaurerPosition(t);
  return v;
}

// Completes the defaults and does not rebuild them: an existing record keeps its value, except
// that the connected user's own profile, or the supervisor's record when he is the one connected,
// is set to 1.
void ConstruireVisibilitesParDefaut() {
  if (TableVisibilitesParDefaut == nullptr) CreerTablesVisibiliteDonnees();
  const std::optional<uint32_t> connecte = ProfilConnecte();
  if (reseau::TableGroupesUtilisateurs != nullptr) {
    std::vector<uint32_t> profils;
    {
      // The guard's block ends before the second loop, so the profiles' cursor is back in place by
      // the time defaults are created.
      PositionBase garde(reseau::TableGroupesUtilisateurs);
      for (bool b = XiPremier(reseau::TableGroupesUtilisateurs, reseau::kIndexGroupeNom); b;
           b = XiSuivant(reseau::TableGroupesUtilisateurs, reseau::kIndexGroupeNom))
        profils.push_back(reseau::TableGroupesUtilisateurs->Ident);
    }
    for (uint32_t profil : profils) {
      // With profiles 7 and 9, no records yet and a user connected under 7, profile 7 gets 1 and
      // profile 9 gets 0. When the supervisor is connected, connecte is empty and both get 1.
      if (!ChercherParDefaut(kDefautProfil, profil))
        CreerVisibiliteParDefaut(kDefautProfil, profil, !connecte || *connecte == profil ? 1 : 0);
      else if (connecte && *connecte == profil)
        FixerVisibiliteParDefaut(1);
    }
  }
  const Proprietaire superviseur = ProprietaireDuCode(reseau::kCodeSuperviseur);
  if (!superviseur.Connu) return;
  if (!ChercherParDefaut(kDefautUtilisateur, superviseur.Ident))
    CreerVisibiliteParDefaut(kDefautUtilisateur, superviseur.Ident, 1);
  else if (reseau::CodeUtilisateurConnecte == reseau::kCodeSuperviseur)
    FixerVisibiliteParDefaut(1);
}

bool CreerVisibiliteEleve() { return CreerVisibiliteElementCourant(ElementsVisibles::Eleves); }

// The argument is a record number, while the visibility record is kept under the subject's
// sequence number. Making the subject current lets CreerVisibiliteElementCourant read the one from
// the other.
bool CreerVisibiliteMatiere(uint32_t matiere) {
  if (TableMatieres == nullptr) return false;
  SauverPointeurs();
  const bool cree = XiAllerA(TableMatieres, matiere) && CreerVisibiliteElementCourant(ElementsVisibles::Matieres);
  RestaurerPointeurs();
  return cree;
}

void SupprimerVisibiliteEleve() { SupprimerVisibiliteElementCourant(ElementsVisibles::Eleves); }

void SupprimerVisibiliteMatiere(uint32_t matiere) {
  if (TableMatieres == nullptr) return;
  SauverPointeurs();
  if (XiAllerA(TableMatieres, matiere)) SupprimerVisibiliteElementCourant(ElementsVisibles::Matieres);
  RestaurerPointeurs();
}

uint8_t EleveCourantVisible() {
  if (TableEleves == nullptr || XiNumeroCourant(TableEleves) == 0) return 0;
  // A student with an empty name counts as not visible, whatever his record says.
  if (LireChaineCourte(TableEleves->Nom, 25).empty()) return 0;
  return VisibiliteElementCourant(ElementsVisibles::Eleves);
}

uint8_t MatiereCouranteVisible() { return VisibiliteElementCourant(ElementsVisibles::Matieres); }

uint8_t MatiereVisible(uint32_t matiere) {
  if (TableMatieres == nullptr) return 0;
  SauverPointeurs();
  // A number that leads to no subject gives 0, the same answer as a hidden subject.
  const uint8_t v = XiAllerA(TableMatieres, matiere) ? MatiereCouranteVisible() : 0;
  RestaurerPointeurs();
  return v;
}

// The selection holds record numbers of items, and each is turned into an identity to find its
// record. An item without a record is passed over and does not get one.
void FixerVisibiliteSelection(ElementsVisibles e, const EnsembleCardinaux& selection, uint8_t visible) {
  TypeVisibiliteElement* t = TableDeVisibilite(e);
  const ElementsDeVisibilite el = De(e);
  if (t == nullptr || !el.Existe()) return;
  el.Sauver();
  bool modifie = false;
  for (int32_t i = 0; i < selection.Nombre; ++i)
    if (el.AllerA(selection.Valeurs[i]) && ChercherVisibilite(t, el.Ident())) Fixer(t, visible, modifie);
  el.Restaurer();
  if (modifie) MarquerModifie();
}

void FixerVisibiliteTous(ElementsVisibles e, uint8_t visible) {
  FixerSi(e, visible, [] { return true; });
}

void FixerVisibiliteParProfil(ElementsVisibles e, uint8_t visible, const std::string& profil) {
  if (reseau::TableGroupesUtilisateurs == nullptr) return;
  uint32_t ident = 0;
  {
    // Profile names are unique: the profile of that name stands for it.
    PositionBase garde(reseau::TableGroupesUtilisateurs);
    // A name that is not found changes nothing. The identity is taken once here, so the walk
    // compares numbers and leaves the profiles' names alone.
    if (!reseau::TrouverGroupeParNom(profil)) return;
    ident = reseau::TableGroupesUtilisateurs->Ident;
  }
  const ElementsDeVisibilite el = De(e);
  CacheProprietaires cache;
  FixerSi(e, visible, [&] {
    const InfosProprietaire& p = cache.De(el.Proprietaire());
    // An owner without a profile fails the first test, so Profil is read only when it holds a
    // value.
    return p.Profil && *p.Profil == ident;
  });
}

void FixerVisibiliteRessourcesParProfil(uint8_t visible, const std::string& profil) {
  if (reseau::TableGroupesUtilisateurs == nullptr) return;
  uint32_t ident = 0;
  {
    PositionBase garde(reseau::TableGroupesUtilisateurs);
    if (!reseau::TrouverGroupeParNom(profil)) return;
    ident = reseau::TableGroupesUtilisateurs->Ident;
  }
  // One cache serves the whole walk, so an owner of many resources is looked up once.
  CacheProprietaires cache;
  FixerRessourcesSi(visible, [&](const std::string& code) {
    const InfosProprietaire& p = cache.De(code);
    return p.Profil && *p.Profil == ident;
  });
}

void FixerVisibiliteRessourcesParUtilisateur(uint8_t visible, const std::string& code) {
  // The code must belong to a user before it is compared with the owners. An empty code is
  // therefore refused here and does not take the resources that have no owner.
  if (!ProprietaireDuCode(code).Connu) return;
  FixerRessourcesSi(visible, [&](const std::string& proprietaire) { return proprietaire == code; });
}

void FixerVisibiliteParUtilisateur(ElementsVisibles e, uint8_t visible, const std::string& code) {
  if (!ProprietaireDuCode(code).Connu) return;
  const ElementsDeVisibilite el = De(e);
  FixerSi(e, visible, [&] { return el.Proprietaire() == code; });
}

bool SelectionAvecVisible(ElementsVisibles e, const EnsembleCardinaux& selection) { return SelectionAvec(e, selection, 1); }

// An item of the selection that has no record answers this question with true, as one marked 0
// does.
bool SelectionAvecNonVisible(ElementsVisibles e, const EnsembleCardinaux& selection) {
  return SelectionAvec(e, selection, 0);
}

// Asks the records and not the flags already applied to the items, so the answer follows a change
// before AppliquerVisibilite has run.
bool ExisteNonVisible(ElementsVisibles e) {
  const ElementsDeVisibilite el = De(e);
  if (!el.Existe()) return false;
  void* table = el.Table();
  // The subjects' first in list order is the blank subject; a table of it alone has nothing to show.
  const bool matieres = e == ElementsVisibles::Matieres;
  if (matieres && XiNombre(table) == 1) return false;
  const int32_t index = matieres ? kIndexMatiereListe : kIndexEleveVisibleMarque;
  el.Sauver();
  bool trouve = false;
  bool premier = true;
  for (bool b = XiPremier(table, index); b && !trouve; b = XiSuivant(table, index)) {
    if (matieres && premier) {
      premier = false;
      continue;
    }
    trouve = VisibiliteElementCourant(e) == 0;
  }
  el.Restaurer();
  return trouve;
}

// Gives a record to each item that lacks one, starting from its owner's default; values already
// set are kept.
void CompleterVisibilites(ElementsVisibles e) {
  const ElementsDeVisibilite el = De(e);
  if (!el.Existe() || TableDeVisibilite(e) == nullptr) return;
  el.Sauver();
  // Numeros saves and restores this same cursor inside the pair around the loop, so the saved
  // positions have to nest.
  for (uint32_t n : el.Numeros())
    if (el.AllerA(n)) CreerVisibiliteElementCourant(e);
  el.Restaurer();
}

void AppliquerVisibilite(ElementsVisibles e) {
  const ElementsDeVisibilite el = De(e);
  if (!el.Existe()) return;
  el.Sauver();
  for (uint32_t n : el.Numeros()) {
    if (!el.AllerA(n)) continue;
    // With the option off every item is shown, but the records keep their values and apply again
    // once it is turned on.
    const uint8_t montre = OptionDonneesVisibles != 0 ? VisibiliteElementCourant(e) : uint8_t{1};
    // Only an item whose flag differs is written. The base is not marked through MarquerModifie
    // here, since the flag is worked out from the records and can be set again from them.
    if (el.Montre() == montre) continue;
    el.Montre() = montre;
    XiModifier(el.Table());
  }
  el.Restaurer();
}

// Finds the defaults that some item departs from. If profile 7 has default 1 and one subject of an
// owner in profile 7 has a record at 0, the pair (kDefautProfil, 7) is in the result. Students,
// subjects and resources all count, and one differing item is enough.
std::set<std::pair<uint8_t, uint32_t>> DefautsPersonnalises() {
  std::set<std::pair<uint8_t, uint32_t>> personnalises;
  CacheProprietaires cache;
  std::map<std::pair<uint8_t, uint32_t>, int32_t> defauts;
  // The default record an owner's items are compared with: his profile's, or the supervisor's own.
  auto cle = [&](const std::string& code) -> std::optional<std::pair<uint8_t, uint32_t>> {
    const InfosProprietaire& p = cache.De(code);
    if (!p.Connu) return std::nullopt;
    if (p.Superviseur) return std::make_pair(kDefautUtilisateur, p.Ident);
    if (!p.Profil) return std::nullopt;
    return std::make_pair(kDefautProfil, *p.Profil);
  };
  auto comparer = [&](const std::string& code, uint8_t visible) {
    const auto c = cle(code);
    // An owner without a default to compare with is left out, and a key already found needs no
    // further look.
    if (!c || personnalises.count(*c) != 0) return;
    auto it = defauts.find(*c);
    if (it == defauts.end()) it = defauts.emplace(*c, VisibiliteParDefautDe(c->first, c->second)).first;
    // A default of -1 means that no record exists, so there is nothing for an item to differ from.
    if (it->second >= 0 && it->second != visible) personnalises.insert(*c);
  };
  for (ElementsVisibles e : {ElementsVisibles::Matieres, ElementsVisibles::Eleves}) {
    TypeVisibiliteElement* t = TableDeVisibilite(e);
    const ElementsDeVisibilite el = De(e);
    if (t == nullptr || !el.Existe()) continue;
    el.Sauver();
    XiSauverPosition(t);
    // The walk stays on the cursor of t without gathering numbers first, because nothing in the
    // loop changes or moves t: the owners and the defaults are looked up in other tables.
    for (bool b = XiPremier(t, 0); b; b = XiSuivant(t, 0))
      if (el.AllerAIdent(t->Ident)) comparer(el.Proprietaire(), t->Visible);
    XiRestaurerPosition(t);
    el.Restaurer();
  }
  if (TableVisibilites != nullptr && TableRessources != nullptr) {
    SauverPositionVisibilites();
    SauverPositionRessources();
    for (bool b = XiPremier(TableVisibilites, 0); b; b = XiSuivant(TableVisibilites, 0)) {
      const uint8_t genre = TableVisibilites->Genre;
      if (PositionnerSurOrdre(TableVisibilites->Ordre) && TableRessources->Genre == genre)
        comparer(LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire), TableVisibilites->Visible);
    }
    RestaurerPositionRessources();
    RestaurerPositionVisibilites();
  }
  return personnalises;
}

// Each call walks all the items. To ask about several profiles, call DefautsPersonnalises once and
// test its set.
bool ProfilAVisibilitePersonnalisee(uint32_t profil) { return DefautsPersonnalises().count({kDefautProfil, profil}) != 0; }

// Only the supervisor can have a key of the user kind, so any other user gets false, even when
// items of his differ from his profile's default.
bool UtilisateurAVisibilitePersonnalisee(const std::string& code) {
  const Proprietaire p = ProprietaireDuCode(code);
  return p.Connu && DefautsPersonnalises().count({kDefautUtilisateur, p.Ident}) != 0;
}

void CompleterToutesVisibilites() {
  // The defaults come first, because the records made for the items below take their first value
  // from them; otherwise the items of known owners would start hidden.
  ConstruireVisibilitesParDefaut();
  CompleterVisibilites(ElementsVisibles::Matieres);
  CompleterVisibilites(ElementsVisibles::Eleves);
}

// Brings the relations, the items and the courses in line with the records and the option, without
// drawing anything. Tables that are not there are passed over, so it can run on a base that has
// only some of them.
void AppliquerVisibiliteDonnees() {
  if (TableRelationsRessources != nullptr) {
    XiSauverPosition(TableRelationsRessources);
    // Numbers are gathered first, so that the walk does not depend on what applying the visibility
    // does to the record or the cursor.
    std::vector<uint32_t> relations;
    for (bool b = XiPremier(TableRelationsRessources, 0); b; b = XiSuivant(TableRelationsRessources, 0))
      relations.push_back(XiNumeroCourant(TableRelationsRessources));
    for (uint32_t r : relations)
      if (XiAllerA(TableRelationsRessources, r)) AppliquerVisibiliteRelation(OptionDonneesVisibles);
    XiRestaurerPosition(TableRelationsRessources);
  }
  AppliquerVisibilite(ElementsVisibles::Matieres);
  AppliquerVisibilite(ElementsVisibles::Eleves);
  if (TableCours != nullptr) {
    SauverPointeurCours();
    std::vector<uint32_t> cours;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) cours.push_back(XiNumeroCourant(TableCours));
    for (uint32_t c : cours)
      if (XiAllerA(TableCours, c)) MettreAJourVisibiliteCours();
    RestaurerPointeurCours();
  }
}

void AppliquerVisibiliteRessources() {
  AppliquerVisibiliteDonnees();
  // Comes after the flags are set, so that the display is drawn from the new ones.
  RafraichirAffichageCourant(true, true, true, false);
}

// Sets all the records first and applies them once at the end, so the display is refreshed one
// time and not for each kind. Items without a record do not get one here.
void RendreTousElementsVisibles() {
  FixerVisibiliteTous(ElementsVisibles::Matieres, 1);
  FixerVisibiliteTous(ElementsVisibles::Eleves, 1);
  for (uint8_t genre : {kGenreEnseignant, kGenreClasse, kGenreTD, kGenreOption, kGenreGroupe, kGenreSalle})
    RendreVisibleGenre(genre, 1);
  AppliquerVisibiliteRessources();
}

namespace {

// The selection of a kind's list, as its list holds it (subjects' and students' record numbers,
// relation record numbers for the resources).
struct SelectionDuGenre {
  explicit SelectionDuGenre(TypeGenreDonnees genre) {
    // Done before any test, because the destructor frees the set even when no list has filled it.
    EnsembleInitialiser(e);
    // A kind outside the table, or one whose list offers no SauverSelection, leaves the set empty:
    // the questions then answer false and the command changes no record.
    if (genre < kNombreGenresDonnees)
      if (const auto sauver = ZoneDonnees.Emplacements[genre].Descripteur.SauverSelection) sauver(e);
  }
  ~SelectionDuGenre() { EnsembleLiberer(e); }
  // A copy would have its destructor free the same set a second time.
  SelectionDuGenre(const SelectionDuGenre&) = delete;
  SelectionDuGenre& operator=(const SelectionDuGenre&) = delete;
  EnsembleCardinaux e;
};

// Empty for students and subjects as well, so the callers handle these two before taking an empty
// answer to mean that the kind has no visibility.
std::optional<DonneesVisibilite> RessourcesDuGenre(TypeGenreDonnees genre) {
  switch (genre) {
    case kGenreEnseignants: return DonneesVisibilite::Enseignants;
    case kGenreDiplomes: return DonneesVisibilite::Diplomes;
    case kGenreRegroupements: return DonneesVisibilite::Groupes;
    case kGenreSalles: return DonneesVisibilite::Salles;
    default: return std::nullopt;
  }
}

// Asks the question of students, subjects or resources by the kind; false for other kinds.
bool QuestionDuGenre(TypeGenreDonnees genre, bool (*elements)(ElementsVisibles, const EnsembleCardinaux&),
                     bool (*ressources)(DonneesVisibilite, const EnsembleCardinaux&)) {
  const SelectionDuGenre selection(genre);
  if (genre == kGenreEleves) return elements(ElementsVisibles::Eleves, selection.e);
  if (genre == kGenreMatieres) return elements(ElementsVisibles::Matieres, selection.e);
  const std::optional<DonneesVisibilite> d = RessourcesDuGenre(genre);
  return d && ressources(*d, selection.e);
}

}  // namespace

void InstallerVisibiliteMenus() {
  CrochetsEntreesMenus& menus = EntreesMenusCrochets;
  menus.SelectionContientNonVisible = [](uint8_t genre) {
    // The unqualified name is this namespace's function, for students and subjects. The one with
    // :: is the global function of the same name, for resources.
    return QuestionDuGenre(genre, &SelectionAvecNonVisible, &::SelectionAvecNonVisible);
  };
  menus.SelectionContientVisible = [](uint8_t genre) {
    return QuestionDuGenre(genre, &SelectionAvecVisible, &::SelectionAvecVisible);
  };
  menus.ExisteElementNonVisible = [](uint8_t genre) {
    if (genre == kGenreEleves) return ExisteNonVisible(ElementsVisibles::Eleves);
    if (genre == kGenreMatieres) return ExisteNonVisible(ElementsVisibles::Matieres);
    const std::optional<DonneesVisibilite> d = RessourcesDuGenre(genre);
    return d && GenreAvecNonVisible(*d);
  };
  // Tag 1 makes the selection visible, 2 not visible.
  InstallerCommandeMenu("CmdRendreVisibleOuNonClick", [](int32_t tag) {
    const uint8_t visible = tag == 1 ? 1 : 0;
    const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
    // The kind and its selection are read at the moment of the click, so the command needs nothing
    // prepared by the menu.
    const SelectionDuGenre selection(genre);
    if (genre == kGenreMatieres) FixerVisibiliteSelection(ElementsVisibles::Matieres, selection.e, visible);
    else if (genre == kGenreEleves) FixerVisibiliteSelection(ElementsVisibles::Eleves, selection.e, visible);
    else if (RessourcesDuGenre(genre)) RendreVisibleSelection(selection.e, visible);
    AppliquerVisibiliteRessources();
  });
  InstallerCommandeMenu("CmdRendreTousElementsVisibleClick", [](int32_t) { RendreTousElementsVisibles(); });
}

// Undoes InstallerVisibiliteMenus entry by entry, so a hook or command added there has to be
// cleared here too.
void RetirerVisibiliteMenus() {
  CrochetsEntreesMenus& menus = EntreesMenusCrochets;
  menus.SelectionContientNonVisible = nullptr;
  menus.SelectionContientVisible = nullptr;
  menus.ExisteElementNonVisible = nullptr;
  InstallerCommandeMenu("CmdRendreVisibleOuNonClick", nullptr);
  InstallerCommandeMenu("CmdRendreTousElementsVisibleClick", nullptr);
}

// Makes the tables before setting the hooks, so that a call through a hook finds them. What is set
// here is taken back by FinaliserModuleVisibiliteDonnees, and the two must be kept in step.
void InitialiserModuleVisibiliteDonnees() {
  CreerTablesVisibiliteDonnees();
  // A base brings its own students and subjects: the records of the one closed before would name
  // other items under the same numbers. Its user configuration, read after it, fills them again.
  StructuresAnnexes.Creer = &CreerTablesVisibiliteDonnees;
  // Emptied rather than freed: the menus' idle turn asks them between two bases.
  StructuresAnnexes.Liberer = &CreerTablesVisibiliteDonnees;
  StructuresAnnexes.SauverPositions = &SauverPositionsVisibiliteDonnees;
  StructuresAnnexes.RestaurerPositions = &RestaurerPositionsVisibiliteDonnees;
  // The result of the reading is dropped: a refused block leaves an empty list, which
  // CompleterToutesVisibilites can fill from the defaults.
  ListesVisibilite.Prendre = [](int32_t liste, const std::vector<uint8_t>& octets) { LireListeVisibilites(liste, octets); };
  ListesVisibilite.Donner = &EcrireListeVisibilites;
  ListesVisibilite.Completer = &CompleterToutesVisibilites;
  ServicesEleves.CreerVisibiliteEleveCourant = [] { CreerVisibiliteEleve(); };
  ServicesEleves.SupprimerVisibiliteEleveCourant = &SupprimerVisibiliteEleve;
  ServicesEleves.OptionVisibiliteEleves = [] { return OptionDonneesVisibles != 0; };
  ServicesEleves.VisibiliteEleveCourant = [] { return EleveCourantVisible() != 0; };
  LiensMatieres.CreerVisibilite = [](uint32_t matiere) { CreerVisibiliteMatiere(matiere); };
  LiensMatieres.SupprimerVisibilite = &SupprimerVisibiliteMatiere;
  // The default of a new resource: the supervisor's (empty name) or the profile's of that name.
  Visibilites.VisibiliteNouvellesDonnees = [](const std::string& profil) -> int32_t {
    if (profil.empty()) {
      const Proprietaire superviseur = ProprietaireDuCode(reseau::kCodeSuperviseur);
      return superviseur.Connu ? VisibiliteParDefautDe(kDefautUtilisateur, superviseur.Ident) : -1;
    }
    if (reseau::TableGroupesUtilisateurs == nullptr) return -1;
    PositionBase garde(reseau::TableGroupesUtilisateurs);
    // An unknown profile name gives -1, as a missing default does, and not 0, which would mean
    // hidden.
    if (!reseau::TrouverGroupeParNom(profil)) return -1;
    return VisibiliteParDefautDe(kDefautProfil, reseau::TableGroupesUtilisateurs->Ident);
  };
  // The network gets the version that also refreshes the display, unlike the hook of the data area
  // set below.
  reseau::CrochetsNet.AppliquerVisibiliteRessources = &AppliquerVisibiliteRessources;
  // The server's orders on the user base: a profile it is about to delete loses its record, one it
  // created has its record (the user base's own notification of the change, followed above, has
  // usually made it already, with the same mark).
  reseau::CrochetsNet.AjouterGroupeAuxDroitsAcces = [](uint32_t groupe, bool marque) {
    // The mark comes from the caller here and is not worked out from the connected profile as in
    // AjouterProfilVisibilites. It counts only if the record does not exist yet.
    if (TableVisibilitesParDefaut != nullptr) CreerVisibiliteParDefaut(kDefautProfil, groupe, marque ? 1 : 0);
  };
  reseau::CrochetsNet.RetirerGroupeDesDroitsAcces = [](uint32_t groupe) {
    if (TableVisibilitesParDefaut != nullptr) RetirerProfilVisibilites(groupe);
  };
  // At a load the data area draws itself afterwards: the flags alone.
  CrochetsZone.AppliquerVisibiliteRessources = &AppliquerVisibiliteDonnees;
  reseau::AbonnerChangementGroupes(&SurChangementProfil, nullptr);
}

// Unsubscribes and clears the hooks first and frees the tables last, so that no notification or
// hook leads here once the tables are gone.
void FinaliserModuleVisibiliteDonnees() {
  reseau::DesabonnerChangementGroupes(&SurChangementProfil);
  CrochetsZone.AppliquerVisibiliteRessources = nullptr;
  reseau::CrochetsNet.AppliquerVisibiliteRessources = nullptr;
  reseau::CrochetsNet.AjouterGroupeAuxDroitsAcces = nullptr;
  reseau::CrochetsNet.RetirerGroupeDesDroitsAcces = nullptr;
  Visibilites.VisibiliteNouvellesDonnees = nullptr;
  LiensMatieres.CreerVisibilite = nullptr;
  LiensMatieres.SupprimerVisibilite = nullptr;
  ServicesEleves.CreerVisibiliteEleveCourant = nullptr;
  ServicesEleves.SupprimerVisibiliteEleveCourant = nullptr;
  ServicesEleves.OptionVisibiliteEleves = nullptr;
  ServicesEleves.VisibiliteEleveCourant = nullptr;
  ListesVisibilite = {};
  StructuresAnnexes.Creer = nullptr;
  StructuresAnnexes.Liberer = nullptr;
  StructuresAnnexes.SauverPositions = nullptr;
  StructuresAnnexes.RestaurerPositions = nullptr;
  LibererTablesVisibiliteDonnees();
}

}  // namespace velcor::shell
