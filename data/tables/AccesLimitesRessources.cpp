/*
 * Keeps the entries that let a named user or group use a resource, and decides from them whether a
 * protected room is closed to someone. Requests for a change leave as server commands carrying
 * ids, while the Appliquer functions change the in-memory table, notify the change and mark the
 * base as modified. Two converters read stored records and a third writes them, swapping resource
 * ids and record numbers. The access checks read the current record of TableRessources, so a
 * caller positions it first or uses the variant taking a record number. The module's initialiser
 * must run before positions are saved, since it makes their stack.
 */
#include "data/tables/AccesLimitesRessources.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeAccesRessource* TableAccesLimitesRessources = nullptr;
uint8_t TamponAccesRessourceStocke[kTailleAccesRessourceStocke] = {};
ServicesAccesLimitesType ServicesAccesLimites;

namespace {

std::unique_ptr<TPile> pileAccesLimitesRessources;
// Stored record size registered for the open base's version. PositionnerAccesRessource uses it as
// the border between record numbers and ids.
int32_t tailleInscriteAccesLimitesRessources = kTailleAccesRessourceStocke;

bool ExisteAccesLimitesRessources() { return TableAccesLimitesRessources != nullptr; }
TypeAccesRessource& RAccesLimitesRessources() { return *TableAccesLimitesRessources; }
uint32_t CourantAccesLimitesRessources() { return ExisteAccesLimitesRessources() ? XiNumeroCourant(TableAccesLimitesRessources) : 0; }

// Names are cut in the same way before they are stored and before they are compared, so an
// overlong name still finds its own entry.
std::string CouperAccesLimitesRessources(const std::string& nom) { return nom.substr(0, kLongueurNomAcces); }

// Whether the entry exists; the table is left on it when it does, else where it was.
bool ChercherAccesLimitesRessources(uint8_t genreRessource, uint32_t ressource, uint8_t genreEntree, const std::string& nom) {
  if (!ExisteAccesLimitesRessources() || ressource == 0) return false;
  const uint32_t courant = CourantAccesLimitesRessources();
  // The index segments point into the table's own record, so the search key is written there, over
  // the current record. That is why the record number is kept beforehand and gone back to when
  // nothing is found.
  RAccesLimitesRessources() = TypeAccesRessource{};
  RAccesLimitesRessources().GenreRessource = genreRessource;
  RAccesLimitesRessources().Ressource = ressource;
  RAccesLimitesRessources().GenreEntree = genreEntree;
  texte_court::Ecrire(RAccesLimitesRessources().Nom, kLongueurNomAcces, nom);
  XiChercher(TableAccesLimitesRessources, kIndexAccesRessource);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableAccesLimitesRessources, courant);
  return false;
}

// The same search for callers that only need the answer: the current entry is saved and restored
// around it, even when the entry is found.
bool ExisteAccesLimitesRessources(uint8_t genreRessource, uint32_t ressource, uint8_t genreEntree, const std::string& nom) {
  SauverPositionAccesLimitesRessources();
  const bool trouve = ChercherAccesLimitesRessources(genreRessource, ressource, genreEntree, nom);
  RestaurerPositionAccesLimitesRessources();
  return trouve;
}

bool EnAccesLimite(void*) { return RessourceEnAccesLimite(); }

}  // namespace

// Two codes are settled here without asking anyone; any other code depends on the group service,
// and counts as no administrator while that service is not installed.
bool UtilisateurAdministrateur(const std::string& code) {
  if (code == "SPR") return true;
  if (code == "INV") return false;
  return ServicesAccesLimites.GroupeAdministrateur && ServicesAccesLimites.GroupeAdministrateur(code);
}

// Frees an earlier table first, so it can be called again for a new base. The table must exist
// before its segments are defined, since they take the addresses of fields in its record. The
// first index covers the whole key filled by ChercherAccesLimitesRessources; the second serves the
// lookup by id.
void CreerTableAccesLimitesRessources() {
  LibererTableAccesLimitesRessources();
  auto*& t = TableAccesLimitesRessources;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeAccesRessource)), 2);
  XiDefinirIndex(t, kIndexAccesRessource, 4, true);
  XiDefinirSegment(t, kIndexAccesRessource, 1, &t->GenreRessource, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexAccesRessource, 2, &t->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexAccesRessource, 3, &t->GenreEntree, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexAccesRessource, 4, t->Nom, kLongueurNomAcces + 1, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexIdentAccesRessource, 1, false);
  XiDefinirSegment(t, kIndexIdentAccesRessource, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableAccesLimitesRessources() {
  if (!ExisteAccesLimitesRessources()) return;
  XiDetruireTable(TableAccesLimitesRessources);
  TableAccesLimitesRessources = nullptr;
}

// Pushes the record number itself, widened to a pointer, so the stack holds nothing to free. Saves
// may nest: the last one pushed is the first restored, and each needs its own restore.
void SauverPositionAccesLimitesRessources() {
  if (!ExisteAccesLimitesRessources() || !pileAccesLimitesRessources) return;
  pileAccesLimitesRessources->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantAccesLimitesRessources())));
}

bool RestaurerPositionAccesLimitesRessources() {
  if (!ExisteAccesLimitesRessources() || !pileAccesLimitesRessources || !pileAccesLimitesRessources->NonVide()) return false;
  return XiAllerA(TableAccesLimitesRessources, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileAccesLimitesRessources->Depiler())));
}

bool PositionnerAccesRessource(int32_t ident) {
  if (!ExisteAccesLimitesRessources() || ident <= 0) return false;
  const uint32_t courant = CourantAccesLimitesRessources();
  bool trouve;
  // A stored record's id is its position times the stored size, so the smallest id equals that
  // size and anything below it is taken as a record number. With a size of 50, 7 goes straight to
  // record 7, while 100 is searched through the id index.
  if (ident < tailleInscriteAccesLimitesRessources) {
    trouve = XiAllerA(TableAccesLimitesRessources, static_cast<uint32_t>(ident));
  } else {
    RAccesLimitesRessources().Ident = ident;
    XiChercher(TableAccesLimitesRessources, kIndexIdentAccesRessource);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableAccesLimitesRessources, courant);
  return trouve;
}

// Layout: resource kind in byte 0, resource id in bytes 4 to 7, entry kind in byte 8, name from
// byte 9. The id is turned into a record number at once, so the resources must already be loaded;
// an entry whose resource is not found is refused.
bool AccesRessourceStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o + 4));
  if (ressource == 0) return false;
  auto* r = static_cast<TypeAccesRessource*>(table);
  *r = TypeAccesRessource{ident, o[0], ressource, o[8], {}};
  texte_court::Copier(r->Nom, o + 9, kLongueurNomAcces);
  return true;
}

// The older layout has no entry kind: its name, limited to 3 characters, starts at byte 8, and
// each entry becomes a user's.
bool AccesRessourceAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o + 4));
  if (ressource == 0) return false;
  auto* r = static_cast<TypeAccesRessource*>(table);
  *r = TypeAccesRessource{ident, o[0], ressource, kEntreeUtilisateur, {}};
  texte_court::Ecrire(r->Nom, kLongueurNomAcces, texte_court::Lire(o + 8, 3));
  return true;
}

bool AccesRessourceMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeAccesRessource*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Bytes 1 to 3 are not set below, so without this fill they would keep whatever the buffer held
  // before.
  std::fill(o, o + kTailleAccesRessourceStocke, uint8_t{0});
  // The kind is taken afresh from the resource; the copy held in the entry serves only when the
  // resource gives a negative kind.
  const int32_t genre = GenreDeLaRessource(r->Ressource);
  o[0] = genre >= 0 ? static_cast<uint8_t>(genre) : r->GenreRessource;
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, r->Ressource), o + 4);
  o[8] = r->GenreEntree;
  texte_court::Copier(o + 9, r->Nom, kLongueurNomAcces);
  r->Ident = ident;
  return true;
}

namespace {

int32_t InitialiserTable() {
  CreerAccesLimitesRessourcesParDefaut();
  return 0;
}

}  // namespace

// Needs VersionBase to be set already, because the version decides both the record size and which
// of the two reading converters is registered.
void InscrireTableAccesLimitesRessources() {
  bool ancienne = false;
  tailleInscriteAccesLimitesRessources = TailleStockeePourVersion(kEmplacementAccesLimitesRessources, VersionBase, ancienne);
  NumerosTables[kEmplacementAccesLimitesRessources] = EnregistrerTablePersistante(
      TamponAccesRessourceStocke, reinterpret_cast<void**>(&TableAccesLimitesRessources), tailleInscriteAccesLimitesRessources,
      kExtensionAccesLimitesRessources, ancienne ? AccesRessourceAncienVersMemoire : AccesRessourceStockeVersMemoire,
      AccesRessourceMemoireVersStocke, InitialiserTable, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerAccesRessource, 0);
}

int32_t NumeroTableAccesLimitesRessources() { return NumerosTables[kEmplacementAccesLimitesRessources]; }

bool CreerAccesLimitesRessourcesParDefaut() {
  CommandeEnCours enCours(CM_CREER_ACCES_LIMITES_RESSOURCES_PAR_DEFAUT);
  return EnvoyerCommandeServeur(CM_CREER_ACCES_LIMITES_RESSOURCES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

// The payload is the entry kind followed by the name. The server's answer fills `ident`, which
// moves the table to the new entry; an `ident` left at 0 is refused by PositionnerAccesRessource
// and moves nothing.
bool AjouterAccesRessource(uint32_t ressource, uint8_t genreEntree, const std::string& nom) {
  CommandeEnCours enCours(CM_AJOUTER_ACCES_RESSOURCE);
  uint8_t payload[kTaillePayloadAcces] = {};
  payload[0] = genreEntree;
  texte_court::Ecrire(payload + 1, kLongueurNomAcces, CouperAccesLimitesRessources(nom));
  int32_t ident = 0;
  if (EnvoyerCommandeServeur(CM_AJOUTER_ACCES_RESSOURCE, IdentParNumero(kEmplacementRessources, ressource),
                             sizeof payload, payload, false, &ident, 4) != 0)
    PositionnerAccesRessource(ident);
  return true;
}

bool SupprimerAccesRessource() {
  if (CourantAccesLimitesRessources() == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_ACCES_RESSOURCE);
  return EnvoyerCommandeServeur(CM_SUPPRIMER_ACCES_RESSOURCE, RAccesLimitesRessources().Ident, 0, nullptr, false, nullptr, 0) != 0;
}

bool SupprimerAccesDeLaRessource(uint32_t ressource) {
  if (!RessourceExiste(ressource)) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_ACCES_DE_LA_RESSOURCE);
  EnvoyerCommandeServeur(CM_SUPPRIMER_ACCES_DE_LA_RESSOURCE, IdentParNumero(kEmplacementRessources, ressource), 0,
                         nullptr, false, nullptr, 0);
  return true;
}

bool AppliquerAjoutAccesRessource(uint32_t ressource, uint8_t genreEntree, const std::string& nom) {
  if (!ExisteAccesLimitesRessources() || TableRessources == nullptr) return false;
  // The kind is read from the resource's own record, with the position saved so that the caller's
  // current resource does not change.
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, ressource);
  const uint8_t genre = existe ? TableRessources->Genre : 0;
  RestaurerPositionRessources();
  if (!existe) return false;
  // Adding an entry that already exists succeeds without a second record or a notification, and
  // leaves the table on the existing one.
  if (ChercherAccesLimitesRessources(genre, ressource, genreEntree, CouperAccesLimitesRessources(nom))) return true;
  RAccesLimitesRessources() = TypeAccesRessource{0, genre, ressource, genreEntree, {}};
  texte_court::Ecrire(RAccesLimitesRessources().Nom, kLongueurNomAcces, CouperAccesLimitesRessources(nom));
  XiInserer(TableAccesLimitesRessources);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableAccesLimitesRessources(), 0);
  MarquerBaseModifiee();
  return true;
}

bool AppliquerSuppressionAccesRessource() {
  if (CourantAccesLimitesRessources() == 0) return false;
  // Notified before the deletion, while the current record still gives the id to announce.
  NotifierModificationTable(kOperationSuppression, NumeroTableAccesLimitesRessources(), RAccesLimitesRessources().Ident);
  XiSupprimer(TableAccesLimitesRessources);
  MarquerBaseModifiee();
  return true;
}

bool AppliquerSuppressionAccesDeLaRessource(uint32_t ressource) {
  if (!ExisteAccesLimitesRessources() || ressource == 0) return false;
  // Record numbers are gathered first and deleted afterwards, because a deletion during the walk
  // would remove the very record from which XiSuivant goes on.
  std::vector<uint32_t> entrees;
  SauverPositionAccesLimitesRessources();
  for (bool b = XiPremier(TableAccesLimitesRessources, 0); b; b = XiSuivant(TableAccesLimitesRessources, 0))
    if (RAccesLimitesRessources().Ressource == ressource) entrees.push_back(CourantAccesLimitesRessources());
  for (uint32_t e : entrees)
    if (XiAllerA(TableAccesLimitesRessources, e)) AppliquerSuppressionAccesRessource();
  RestaurerPositionAccesLimitesRessources();
  return !entrees.empty();
}

// True means allowed. No current resource, a resource other than a room, or a room with Protection
// at 0 is open to everybody. Otherwise a user gets in as administrator, as owner, by an entry of
// his own, or through his group: "ABC" without an entry is still allowed when his group has one. A
// group is judged by its own entry alone.
bool AccesRessourceAutorise(uint8_t genreEntree, const std::string& nomDonne) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return true;
  const TypeRessource& r = *TableRessources;
  if (r.Genre != kGenreSalle || r.Salle.Protection == 0) return true;
  const std::string nom = CouperAccesLimitesRessources(nomDonne);
  if (genreEntree == kEntreeUtilisateur) {
    if (UtilisateurAdministrateur(nom)) return true;
    if (nom == LireChaineCourte(r.Proprietaire, kLongueurProprietaire)) return true;
  }
  const uint32_t salle = XiNumeroCourant(TableRessources);
  if (ExisteAccesLimitesRessources(r.Genre, salle, genreEntree, nom)) return true;
  if (genreEntree != kEntreeUtilisateur) return false;
  const std::string groupe = ServicesAccesLimites.GroupeDeLUtilisateur(nom);
  return !groupe.empty() && ExisteAccesLimitesRessources(kGenreSalle, salle, kEntreeGroupeUtilisateurs, groupe);
}

bool RessourceEnAccesLimite() { return !AccesRessourceAutorise(kEntreeUtilisateur, CodeUtilisateurConnecte()); }

// A record number that leads to no resource counts as not limited.
bool RessourceEnAccesLimitePour(uint32_t ressource) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  const bool limite = XiAllerA(TableRessources, ressource) && RessourceEnAccesLimite();
  RestaurerPositionRessources();
  return limite;
}

int32_t NombreRessourcesEnAccesLimite(const EnsembleCardinaux& ressources) {
  int32_t n = 0;
  for (int32_t i = 0; i < ressources.Nombre; ++i)
    if (RessourceEnAccesLimitePour(ressources.Valeurs[i])) ++n;
  return n;
}

// A current administrator is answered before the walk, which is thereby spared; without that
// service the walk decides.
bool DomaineAvecRessourceEnAccesLimite(const TypeDomaineHebdomadaire& semaines) {
  if (ServicesAccesLimites.UtilisateurCourantEstAdministrateur &&
      ServicesAccesLimites.UtilisateurCourantEstAdministrateur())
    return false;
  return ParcourirRessourcesCoursCourant(EnAccesLimite, nullptr, false, semaines, false);
}

// Unlike the access check, this leaves the table on the entry found, ready for
// SupprimerAccesRessource, which acts on the current one.
bool ChercherAccesRessource(uint8_t genreEntree, const std::string& nom) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  return ChercherAccesLimitesRessources(TableRessources->Genre, XiNumeroCourant(TableRessources), genreEntree, CouperAccesLimitesRessources(nom));
}

// Also hands the resource unit its two hooks; the deletion hook acts on whichever resource is
// current when it is called.
void InitialiserModuleAccesLimitesRessources() {
  pileAccesLimitesRessources = std::make_unique<TPile>();
  CascadesRessources.RessourceEnAccesLimite = RessourceEnAccesLimite;
  CascadesRessources.SupprimerAccesDeLaRessource = [] {
    if (TableRessources != nullptr) SupprimerAccesDeLaRessource(XiNumeroCourant(TableRessources));
  };
}

void FinaliserModuleAccesLimitesRessources() {
  LibererTableAccesLimitesRessources();
  pileAccesLimitesRessources.reset();
}
