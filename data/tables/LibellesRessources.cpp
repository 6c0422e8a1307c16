/*
 * Keeps the long labels of resources in two Xi tables, one for classes and one for rooms, with a
 * single set of routines. Each routine receives a Sorte, which holds the table, stored-form
 * buffer, commands and rights of one kind, and the public functions merely choose which. Assigning
 * and deleting check the right, then send a command to the server or change the table here, notify
 * it and mark the base as modified. Initialisation creates the position stacks and hooks the
 * labels to the creation and deletion of resources; finalisation undoes both and releases the
 * tables.
 */
#include "data/tables/LibellesRessources.h"

#include <cstring>
#include <memory>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/TexteCourt.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

// As with any Xi table here, this is the working record: a search or a move replaces the label it
// shows.
TypeLibelleRessource* TableLibellesClasses = nullptr;
TypeLibelleRessource* TableLibellesSalles = nullptr;
ServicesLibellesRessources ServicesLibelles;

namespace {

uint8_t tamponClasses[kTailleLibelleStocke] = {};
uint8_t tamponSalles[kTailleLibelleStocke] = {};

// What tells the two tables apart.
struct Sorte {
  // Points at the global pointer, so that creating or releasing a table through its Sorte is seen
  // by all who read the global.
  TypeLibelleRessource** Table;
  uint8_t* Tampon;
  int32_t Emplacement;
  const char* Extension;
  uint32_t Defauts, Affecter, Supprimer;
  bool (*Positionner)(int32_t);
  bool (*Droit)();                  // the right the current resource's kind asks for
  bool (*GenreConcerne)(int32_t);   // the kinds that carry such a label
  // Null until the module is initialised and again once it is finalised; meanwhile saving and
  // restoring a position do nothing.
  std::unique_ptr<TPile> pile;
};

// Unset, no right is held.
bool AccordeLibellesRessources(const std::function<bool()>& droit) { return droit && droit(); }

int32_t GenreCourant() {
  return ServicesLibelles.GenreRessourceCourante();
}

// Kinds 2 to 4 carry a class label, 2 under one right and 3 and 4 under another. GenreConcerne
// limits only the creation of empty labels, so Droit has to answer for the remaining kinds as
// well.
Sorte classes{&TableLibellesClasses, tamponClasses, kEmplacementLibellesClasses, ".LCL",
              CM_CREER_LIBELLES_CLASSE_PAR_DEFAUT, CM_AFFECTER_LIBELLE_CLASSE, CM_SUPPRIMER_LIBELLE_CLASSE,
              PositionnerLibelleClasse,
              [] {
                const int32_t genre = GenreCourant();
                if (genre == 3 || genre == 4) return AccordeLibellesRessources(ServicesLibelles.DroitModifierTD);
                if (genre == 2) return AccordeLibellesRessources(ServicesLibelles.DroitModifierDiplomes);
                return genre >= 0;  // a kind that carries no such label needs no right; an unknown one is refused
              },
              [](int32_t genre) { return genre >= 2 && genre <= 4; }, nullptr};
Sorte salles{&TableLibellesSalles, tamponSalles, kEmplacementLibellesSalles, ".LSL",
             CM_CREER_LIBELLES_SALLE_PAR_DEFAUT, CM_AFFECTER_LIBELLE_SALLE, CM_SUPPRIMER_LIBELLE_SALLE,
             PositionnerLibelleSalle,
             [] {
               const int32_t genre = GenreCourant();
               return genre >= 0 && (genre != 5 || AccordeLibellesRessources(ServicesLibelles.DroitModifierSalles));
             },
             [](int32_t genre) { return genre == 5; }, nullptr};

void CreerLibellesRessources(Sorte& s) {
  if (*s.Table != nullptr) XiDetruireTable(*s.Table);
  *s.Table = nullptr;
  // A reference to the global pointer: XiCreerTable fills it, and the field addresses below are
  // then taken from the new record.
  auto*& t = *s.Table;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeLibelleRessource)), 2);
  // Unique, so a resource has at most one label and ChercherRessource has no choice to make
  // between several.
  XiDefinirIndex(t, kIndexRessourceLibelle, 1, true);
  XiDefinirSegment(t, kIndexRessourceLibelle, 1, &t->Ressource, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexIdentLibelle, 1, false);
  XiDefinirSegment(t, kIndexIdentLibelle, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererLibellesRessources(Sorte& s) {
  if (*s.Table == nullptr) return;
  XiDetruireTable(*s.Table);
  *s.Table = nullptr;
}

void SauverPositionLibellesRessources(Sorte& s) {
  if (*s.Table == nullptr || !s.pile) return;
  // The record number itself travels in the pointer-sized slot. Nothing is allocated, so an entry
  // left on the stack owns no memory.
  s.pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(*s.Table))));
}

// Takes the latest saved position off the stack, so saves and restores can nest as long as they
// are paired. False when nothing was saved.
bool RestaurerPositionLibellesRessources(Sorte& s) {
  if (*s.Table == nullptr || !s.pile || !s.pile->NonVide()) return false;
  return XiAllerA(*s.Table, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(s.pile->Depiler())));
}

bool PositionnerLibellesRessources(Sorte& s, int32_t ident) {
  TypeLibelleRessource* t = *s.Table;
  if (t == nullptr || ident <= 0) return false;
  const uint32_t courant = XiNumeroCourant(t);
  bool trouve;
  // An ident below this size is taken as a record number and reached directly; from there up it is
  // searched in the id index.
  if (ident < kTailleLibelleStocke) {
    trouve = XiAllerA(t, static_cast<uint32_t>(ident));
  } else {
    t->Ident = ident;
    XiChercher(t, kIndexIdentLibelle);
    trouve = StatutXi == XiTrouve;
  }
  // Undoes the move, and also the key written over the current record's id.
  if (!trouve) XiAllerA(t, courant);
  return trouve;
}

// Positions the table on the resource's label; the table stays where it was when there is none.
bool ChercherRessource(Sorte& s, uint32_t ressource) {
  // The table is not tested here: callers have already made sure it exists.
  TypeLibelleRessource* t = *s.Table;
  const uint32_t courant = XiNumeroCourant(t);
  t->Ressource = ressource;
  XiChercher(t, kIndexRessourceLibelle);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(t, courant);
  return false;
}

// Both kinds share the conversion routines; all that differs is read from the Sorte. The number
// kept in NumerosTables is the one sent with every notification, so registration comes before any
// change.
void InscrireLibellesRessources(Sorte& s) {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(s.Emplacement, VersionBase, ancienne);
  NumerosTables[s.Emplacement] = EnregistrerTablePersistante(
      s.Tampon, reinterpret_cast<void**>(s.Table), taille, s.Extension, LibelleStockeVersMemoire,
      LibelleMemoireVersStocke, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, s.Positionner, 0);
}

bool DefautsLibellesRessources(Sorte& s) {
  CommandeEnCours commande(s.Defauts);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandeServeur(s.Defauts, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

// Gives the resource its label, replacing the one it has or inserting a record when it has none.
// The table, the resource and the right are checked before either route, so a refused request is
// not sent to the server.
bool Affecter(Sorte& s, uint32_t ressource, const std::string& libelle) {
  TypeLibelleRessource* t = *s.Table;
  if (t == nullptr || !NumeroExiste(kEmplacementRessources, ressource) || !s.Droit()) return false;
  CommandeEnCours commande(s.Affecter);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleLibelleStocke] = {};
    texte_court::Ecrire(payload, kLongueurLibelleRessource, libelle);
    // The command puts the text first and the resource's id at offset 76, whereas the stored
    // record has the id at 0 and the text from 4: the two layouts cannot be exchanged. The id is
    // sent, not the record number held in memory.
    EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, ressource), payload + 76);
    return EnvoyerCommandeServeur(s.Affecter, 0, sizeof payload, payload, false, nullptr, 0) != 0;
  }
  const int32_t numeroTable = NumerosTables[s.Emplacement];
  if (ChercherRessource(s, ressource)) {
    const uint32_t courant = XiNumeroCourant(t);
    texte_court::Ecrire(t->Libelle, kLongueurLibelleRessource, libelle);
    XiModifier(t);
    if (StatutXi != XiAucun) {
      // The record already shows the refused text, so it is loaded again from the table.
      XiAllerA(t, courant);
      return false;
    }
    NotifierModificationTable(kOperationModification, numeroTable, t->Ident);
  } else {
    *t = TypeLibelleRessource{};
    // The whole record has just been reset, so nothing of the label that was current passes into
    // the new one.
    t->Ressource = ressource;
    texte_court::Ecrire(t->Libelle, kLongueurLibelleRessource, libelle);
    XiInserer(t);
    // An insertion succeeds with XiTrouve, a modification with XiAucun as above.
    if (StatutXi != XiTrouve) return false;
    NotifierModificationTable(kOperationInsertion, numeroTable, 0);
  }
  MarquerBaseModifiee();
  return true;
}

// Locally, a resource without a label answers false and leaves the table where it was. The server
// is sent the resource's id as parameter, with no payload.
bool SupprimerLibellesRessources(Sorte& s, uint32_t ressource) {
  TypeLibelleRessource* t = *s.Table;
  if (t == nullptr || !s.Droit()) return false;
  CommandeEnCours commande(s.Supprimer);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(s.Supprimer, IdentParNumero(kEmplacementRessources, ressource), 0, nullptr, false,
                                  nullptr, 0) != 0;
  if (!ChercherRessource(s, ressource)) return false;
  // Notified while the record is still there to give its id.
  NotifierModificationTable(kOperationSuppression, NumerosTables[s.Emplacement], t->Ident);
  XiSupprimer(t);
  MarquerBaseModifiee();
  return true;
}

// Reading leaves the current label unchanged. An empty text can mean an unknown resource, no label
// or a label that is empty.
std::string LibelleDe(Sorte& s, uint32_t ressource) {
  TypeLibelleRessource* t = *s.Table;
  if (t == nullptr || !NumeroExiste(kEmplacementRessources, ressource)) return std::string();
  SauverPositionLibellesRessources(s);
  const std::string libelle =
      ChercherRessource(s, ressource) ? texte_court::Lire(t->Libelle, kLongueurLibelleRessource) : std::string();
  // Comes after the text has been read, since it replaces the record the text is taken from.
  RestaurerPositionLibellesRessources(s);
  return libelle;
}

// 0 stands for no current resource, or for no resource table at all.
uint32_t RessourceCourante() {
  void* ressources = TableDeLEmplacement(kEmplacementRessources);
  return ressources != nullptr ? XiNumeroCourant(ressources) : 0;
}

bool CreerVide(Sorte& s) {
  const uint32_t ressource = RessourceCourante();
  if (*s.Table == nullptr || ressource == 0 || !s.GenreConcerne(GenreCourant())) return false;
  if (ServicesLibelles.RessourceCouranteVide()) return false;
  SauverPositionLibellesRessources(s);
  // Affecter would replace an existing text with the empty one, so a label already present must
  // stop the creation. The search moves the table, hence the save and restore around it.
  const bool existe = ChercherRessource(s, ressource);
  RestaurerPositionLibellesRessources(s);
  return !existe && Affecter(s, ressource, std::string());
}

}  // namespace

bool LibelleStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o));
  // In memory a label refers to its resource by record number, so the stored id is translated. The
  // resource must already be loaded: an unknown one gives 0 and the label is refused before the
  // record is touched.
  if (ressource == 0) return false;
  auto* r = static_cast<TypeLibelleRessource*>(table);
  r->Ident = ident;
  r->Ressource = ressource;
  texte_court::Copier(r->Libelle, o + 4, kLongueurLibelleRessource);
  return true;
}

bool LibelleMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeLibelleRessource*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Clears the whole buffer first, so that bytes not covered by the id or the text are zero and
  // not left over from the previous label.
  std::memset(o, 0, kTailleLibelleStocke);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, r->Ressource), o);
  texte_court::Copier(o + 4, r->Libelle, kLongueurLibelleRessource);
  // A label inserted here receives its id in memory through this line.
  r->Ident = ident;
  return true;
}

void CreerTableLibellesClasses() { CreerLibellesRessources(classes); }
void LibererTableLibellesClasses() { LibererLibellesRessources(classes); }
void SauverPositionLibellesClasses() { SauverPositionLibellesRessources(classes); }
bool RestaurerPositionLibellesClasses() { return RestaurerPositionLibellesRessources(classes); }
bool PositionnerLibelleClasse(int32_t ident) { return PositionnerLibellesRessources(classes, ident); }
void InscrireTableLibellesClasses() { InscrireLibellesRessources(classes); }
int32_t NumeroTableLibellesClasses() { return NumerosTables[kEmplacementLibellesClasses]; }

void CreerTableLibellesSalles() { CreerLibellesRessources(salles); }
void LibererTableLibellesSalles() { LibererLibellesRessources(salles); }
void SauverPositionLibellesSalles() { SauverPositionLibellesRessources(salles); }
bool RestaurerPositionLibellesSalles() { return RestaurerPositionLibellesRessources(salles); }
bool PositionnerLibelleSalle(int32_t ident) { return PositionnerLibellesRessources(salles, ident); }
void InscrireTableLibellesSalles() { InscrireLibellesRessources(salles); }
int32_t NumeroTableLibellesSalles() { return NumerosTables[kEmplacementLibellesSalles]; }

bool CreerLibellesClassesParDefaut() { return DefautsLibellesRessources(classes); }
bool AffecterLibelleClasse(uint32_t ressource, const std::string& libelle) {
  return Affecter(classes, ressource, libelle);
}
bool SupprimerLibelleClasse(uint32_t ressource) { return SupprimerLibellesRessources(classes, ressource); }
bool CreerLibellesSallesParDefaut() { return DefautsLibellesRessources(salles); }
bool AffecterLibelleSalle(uint32_t ressource, const std::string& libelle) { return Affecter(salles, ressource, libelle); }
bool SupprimerLibelleSalle(uint32_t ressource) { return SupprimerLibellesRessources(salles, ressource); }
bool CreerLibelleClasseVide() { return CreerVide(classes); }
bool CreerLibelleSalleVide() { return CreerVide(salles); }

std::string LibelleLongClasseCourante() { return LibelleDe(classes, RessourceCourante()); }
std::string LibelleLongSalleCourante() { return LibelleDe(salles, RessourceCourante()); }
std::string LibelleLongClasseDe(uint32_t ressource) { return LibelleDe(classes, ressource); }
std::string LibelleLongSalleDe(uint32_t ressource) { return LibelleDe(salles, ressource); }

void InitialiserModuleLibellesRessources() {
  classes.pile = std::make_unique<TPile>();
  salles.pile = std::make_unique<TPile>();
  // A new class, part or room gets its empty label, and a deleted resource loses its label.
  CascadesRessources.AffecterLibelleClasse = [] { CreerLibelleClasseVide(); };
  // Both creation hooks can run for the same resource, because CreerVide refuses the kinds its
  // table does not concern: kind 5 gets a room label and no class label.
  CascadesRessources.AffecterLibelleSalle = [] { CreerLibelleSalleVide(); };
  // The deletion hooks act on the current resource, so they must run while the resource being
  // deleted is still current.
  CascadesRessources.SupprimerLibelleClasse = [] { SupprimerLibelleClasse(RessourceCourante()); };
  CascadesRessources.SupprimerLibelleSalle = [] { SupprimerLibelleSalle(RessourceCourante()); };
}

void FinaliserModuleLibellesRessources() {
  // The hooks are removed before the tables are released, so that no change to a resource reaches
  // the labels during or after the release.
  CascadesRessources.AffecterLibelleClasse = nullptr;
  CascadesRessources.AffecterLibelleSalle = nullptr;
  CascadesRessources.SupprimerLibelleClasse = nullptr;
  CascadesRessources.SupprimerLibelleSalle = nullptr;
  LibererLibellesRessources(classes);
  LibererLibellesRessources(salles);
  // Positions still saved are dropped with the stacks; they would mean nothing in a table created
  // later.
  classes.pile.reset();
  salles.pile.reset();
}
