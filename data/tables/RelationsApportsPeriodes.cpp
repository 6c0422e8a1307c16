/*
 * Keeps the table that ties a resource and one contribution to a calendar period and a tick.
 * Setters, except the copy, send an order with ids to the server when EstHorsModeExclusif answers
 * 1, and otherwise change the table here and mark the base modified. The methods share one current
 * record and one record buffer, so a search or move changes what callers see until the position is
 * put back, from a local number or the stack. Walks and bulk changes collect record numbers first,
 * then visit them. InitialiserModuleRelationsApportsPeriodes must run before a position can be
 * saved on the stack.
 */
#include "data/tables/RelationsApportsPeriodes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Verification.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

// Points at the table's record buffer: after a move it holds the current relation, and before a
// search it is filled with the key. Null means that there is no table.
TypeRelationApportPeriode* TableRelationsApportsPeriodes = nullptr;
uint8_t TamponRelationApportPeriodeStockee[kTailleRelationApportPeriodeStockee] = {};

namespace {

// Saved record numbers, last in, first out, so that a routine called during a walk can save and
// restore its own position inside the walk's pair.
std::unique_ptr<TPile> pileRelationsApportsPeriodes;
std::unique_ptr<TVerificateurRelationApportPeriode> verificateurRelationsApportsPeriodes;

bool ExisteRelationsApportsPeriodes() { return TableRelationsApportsPeriodes != nullptr; }
TypeRelationApportPeriode& RRelationsApportsPeriodes() { return *TableRelationsApportsPeriodes; }
// Answers 0 without a table, and SupprimerRelationApportPeriode takes 0 as no current relation.
uint32_t CourantRelationsApportsPeriodes() { return ExisteRelationsApportsPeriodes() ? XiNumeroCourant(TableRelationsApportsPeriodes) : 0; }

// Answers 0 when the place has no table. CollecterRelationsApportsPeriodes turns that 0 into an
// empty list, so the walkers of a current record then answer false without calling the routine.
uint32_t CourantDe(int32_t emplacement) {
  void* table = TableDeLEmplacement(emplacement);
  return table != nullptr ? XiNumeroCourant(table) : 0;
}

// The relations whose field of the index (resource, contribution or calendar) is `valeur`.
std::vector<uint32_t> CollecterRelationsApportsPeriodes(int32_t index, uint32_t valeur) {
  std::vector<uint32_t> relations;
  // A value of 0 is refused because 0 in Calendrier means no calendar: searching it would gather
  // the relations without one as if they shared a calendar.
  if (!ExisteRelationsApportsPeriodes() || valeur == 0) return relations;
  const uint32_t courant = CourantRelationsApportsPeriodes();
  // Returns a reference into the record buffer, so the same call first writes the search key and
  // later reads the field of whichever relation has been loaded.
  auto champ = [index]() -> uint32_t& {
    if (index == kIndexRessourcePeriode) return RRelationsApportsPeriodes().Ressource;
    if (index == kIndexApportPeriode) return RRelationsApportsPeriodes().Apport;
    return RRelationsApportsPeriodes().Calendrier;
  };
  RRelationsApportsPeriodes() = TypeRelationApportPeriode{};
  champ() = valeur;
  XiChercher(TableRelationsApportsPeriodes, index);
  // A near match may also start the loop, since the test on the field decides: if the search for 7
  // lands on a relation holding 9, the list stays empty.
  for (bool encore = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; encore && champ() == valeur;
       encore = XiSuivant(TableRelationsApportsPeriodes, index))
    relations.push_back(CourantRelationsApportsPeriodes());
  // The key has overwritten the buffer, so the former record is loaded again before anyone reads
  // it.
  XiAllerA(TableRelationsApportsPeriodes, courant);
  return relations;
}

// Runs the routine on relations collected beforehand, so the routine may change or delete them
// without breaking the walk. Both ways out of the loop, the end of the list and the stop on true,
// reach the restore; a return placed inside the loop would leave an extra number on the stack.
bool VisiterRelationsApportsPeriodes(const std::vector<uint32_t>& relations, const std::function<bool(void*)>& routine, void* donnees) {
  SauverPositionRelationsApportsPeriodes();
  bool resultat = false;
  for (uint32_t relation : relations) {
    // A relation deleted by an earlier call of the routine is passed over.
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRelationsApportsPeriodes();
  return resultat;
}

// Builds the 20 bytes sent with an order, turning record numbers into ids because the order names
// records by id. The bytes are cleared first, so the three padding bytes are 0 and not leftovers
// of the stack.
void PayloadRelationsApportsPeriodes(uint8_t* o, uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode, uint8_t coche) {
  std::fill(o, o + kTailleRelationApportPeriodeStockee, uint8_t{0});
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, ressource), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementApportsMatieres, apport), o + 4);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCalendriersPeriodes, calendrier), o + 8);
  // A period has no meaning without its calendar: calendar 0 with period 2 is sent as period 0.
  EncoderLE<int32_t>(calendrier != 0 ? periode : 0, o + 12);
  o[16] = coche;
}

// Local road: inserts the pair, or changes the relation it already has (its calendar and period,
// or its tick); notified either way.
bool EcrireRelationsApportsPeriodes(uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode, bool cocher, uint8_t coche) {
  // When found, the search leaves the table on the relation, so the assignments below edit that
  // relation and XiModifier writes it. Only one side is touched: ticking a relation that has
  // calendar 3 and period 2 keeps both, and placing it again keeps its tick.
  if (ChercherRelationApportPeriode(ressource, apport)) {
    if (cocher) {
      RRelationsApportsPeriodes().Coche = coche;
    } else {
      RRelationsApportsPeriodes().Calendrier = calendrier;
      RRelationsApportsPeriodes().Periode = calendrier != 0 ? periode : 0;
    }
    if (!XiModifier(TableRelationsApportsPeriodes)) return false;
    NotifierModificationTable(kOperationModification, NumeroTableRelationsApportsPeriodes(), RRelationsApportsPeriodes().Ident);
  } else {
    // A new relation gets only the side being written. Resource 5 and contribution 7 ticked with 1
    // give {0, 5, 7, 0, 0, 1}; placed in period 2 of calendar 3 they give {0, 5, 7, 3, 2, 0}.
    RRelationsApportsPeriodes() = TypeRelationApportPeriode{0, ressource, apport, cocher ? 0 : calendrier,
                                    cocher || calendrier == 0 ? 0 : periode, cocher ? coche : uint8_t{0}};
    XiInserer(TableRelationsApportsPeriodes);
    if (StatutXi != XiTrouve) return false;
    // The id passed is 0 because the new relation has none yet.
    // RelationApportPeriodeMemoireVersStockee writes it into the record later.
    NotifierModificationTable(kOperationInsertion, NumeroTableRelationsApportsPeriodes(), 0);
  }
  MarquerBaseModifiee();
  return true;
}

// Carries the arguments of PlacerApportDansPeriode through the walkers' untyped pointer. It lives
// on that method's stack, so it is valid only while the walk runs.
struct Placement {
  uint32_t Cursus;
  uint32_t Apport;
  uint32_t Calendrier;
  int32_t Periode;
};

// Called with the resources table on a part or option of the class. Unnamed ones and those of
// another curriculum are skipped, and the answer is false in both cases so that the walk goes on
// to the next one.
bool PlacerDansPartie(void* d) {
  const auto* p = static_cast<const Placement*>(d);
  if (TableRessources->Nom[0] == 0 || TableRessources->Classe.Cursus != p->Cursus) return false;
  const uint32_t partie = XiNumeroCourant(TableRessources);
  SauverPositionRelationsApportsPeriodes();
  // Writes directly and does not go back through PlacerApportDansPeriode, which would test the
  // kind of resource and its structure again. The result is dropped, so one failed write does not
  // stop the others.
  EcrireRelationsApportsPeriodes(partie, p->Apport, p->Calendrier, p->Periode, false, 0);
  RestaurerPositionRelationsApportsPeriodes();
  return false;
}

bool SupprimerRelationsApportsPeriodes(uint32_t relation) {
  if (!XiAllerA(TableRelationsApportsPeriodes, relation)) return false;
  // Notified before the removal, because the id is read from the record that is about to go.
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsApportsPeriodes(), RRelationsApportsPeriodes().Ident);
  XiSupprimer(TableRelationsApportsPeriodes);
  MarquerBaseModifiee();
  return true;
}

// The deletion of every relation of a resource or contribution: sent with its id, or applied here.
bool SupprimerDe(uint32_t commande, int32_t emplacement, int32_t index, uint32_t numero) {
  if (!ExisteRelationsApportsPeriodes()) return false;
  CommandeEnCours enCours(commande);
  // The caller's command, place and index must speak of the same kind of record: the place gives
  // the id sent to the server, the index the field searched here.
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(emplacement, numero), payload);
    return EnvoyerCommandeServeur(commande, 0, sizeof payload, payload, false, nullptr, 0) != 0;
  }
  const uint32_t courant = CourantRelationsApportsPeriodes();
  // The list is complete before the first deletion, so removing a relation cannot disturb the
  // index being followed.
  for (uint32_t relation : CollecterRelationsApportsPeriodes(index, numero)) SupprimerRelationsApportsPeriodes(relation);
  // The former record may be among those deleted; the result of this move is therefore not looked
  // at.
  XiAllerA(TableRelationsApportsPeriodes, courant);
  return true;
}

}  // namespace

// Any earlier table is destroyed first. The segments are given as addresses inside the record
// buffer, so XiCreerTable has to set the pointer before the indexes can be defined.
void CreerTableRelationsApportsPeriodes() {
  LibererTableRelationsApportsPeriodes();
  auto*& t = TableRelationsApportsPeriodes;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRelationApportPeriode)), 5);
  // Not unique, since relations are inserted with Ident 0 and several can hold it until their ids
  // are written.
  XiDefinirIndex(t, kIndexIdentRelationApportPeriode, 1, false);
  XiDefinirSegment(t, kIndexIdentRelationApportPeriode, 1, &t->Ident, 4, ComparerEntierLong);
  // Unique on the pair: a resource has at most one relation for a contribution.
  // EcrireRelationsApportsPeriodes and CopierPeriodesRessource both count on it.
  XiDefinirIndex(t, kIndexRessourceApport, 2, true);
  XiDefinirSegment(t, kIndexRessourceApport, 1, &t->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRessourceApport, 2, &t->Apport, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexRessourcePeriode, 1, false);
  XiDefinirSegment(t, kIndexRessourcePeriode, 1, &t->Ressource, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexApportPeriode, 1, false);
  XiDefinirSegment(t, kIndexApportPeriode, 1, &t->Apport, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexCalendrierPeriode, 1, false);
  XiDefinirSegment(t, kIndexCalendrierPeriode, 1, &t->Calendrier, 4, ComparerCardinal);
}

void LibererTableRelationsApportsPeriodes() {
  if (!ExisteRelationsApportsPeriodes()) return;
  XiDetruireTable(TableRelationsApportsPeriodes);
  TableRelationsApportsPeriodes = nullptr;
}

void SauverPositionRelationsApportsPeriodes() {
  if (!ExisteRelationsApportsPeriodes() || !pileRelationsApportsPeriodes) return;
  // The record number itself is carried in the pointer value; nothing is allocated and the pointer
  // must never be followed.
  pileRelationsApportsPeriodes->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantRelationsApportsPeriodes())));
}

bool RestaurerPositionRelationsApportsPeriodes() {
  // The stack is tested before it is popped, so a restore without a saved position answers false
  // and moves nothing.
  if (!ExisteRelationsApportsPeriodes() || !pileRelationsApportsPeriodes || !pileRelationsApportsPeriodes->NonVide()) return false;
  return XiAllerA(TableRelationsApportsPeriodes,
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsApportsPeriodes->Depiler())));
}

bool PositionnerRelationApportPeriode(int32_t ident) {
  if (!ExisteRelationsApportsPeriodes() || ident <= 0) return false;
  const uint32_t courant = CourantRelationsApportsPeriodes();
  bool trouve;
  // Ids 1 to 19 are taken as record numbers, and 20 and above are sought on the id index: 15 goes
  // to record 15, while 560 is searched as an id.
  if (ident < kTailleRelationApportPeriodeStockee) {
    trouve = XiAllerA(TableRelationsApportsPeriodes, static_cast<uint32_t>(ident));
  } else {
    RRelationsApportsPeriodes().Ident = ident;
    XiChercher(TableRelationsApportsPeriodes, kIndexIdentRelationApportPeriode);
    trouve = StatutXi == XiTrouve;
  }
  // A failed search has changed the buffer and perhaps the position, so the former record is
  // loaded again and the caller sees no move.
  if (!trouve) XiAllerA(TableRelationsApportsPeriodes, courant);
  return trouve;
}

bool RelationApportPeriodeStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion needs no field of the record, so nothing is decoded.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // Ids are resolved to record numbers here, so the resources, contributions and calendars must
  // already be in their tables when a relation arrives.
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o));
  const uint32_t apport = NumeroParIdent(kEmplacementApportsMatieres, DecoderLE<int32_t>(o + 4));
  const int32_t identCalendrier = DecoderLE<int32_t>(o + 8);
  const uint32_t calendrier =
      identCalendrier != 0 ? NumeroParIdent(kEmplacementCalendriersPeriodes, identCalendrier) : 0;
  // The calendar id is tested beside its number to tell two cases apart: id 0 is a relation
  // without a calendar and is accepted, while id 111 resolving to 0 is a missing calendar and is
  // refused.
  if (ressource == 0 || apport == 0 || (identCalendrier != 0 && calendrier == 0)) return false;
  *static_cast<TypeRelationApportPeriode*>(table) =
      TypeRelationApportPeriode{ident, ressource, apport, calendrier, DecoderLE<int32_t>(o + 12), o[16]};
  return true;
}

bool RelationApportPeriodeMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationApportPeriode*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::fill(o, o + kTailleRelationApportPeriodeStockee, uint8_t{0});
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, r->Ressource), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementApportsMatieres, r->Apport), o + 4);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCalendriersPeriodes, r->Calendrier), o + 8);
  EncoderLE<int32_t>(r->Periode, o + 12);
  o[16] = r->Coche;
  // The conversion also changes the memory record: a relation inserted with Ident 0 receives its
  // id here.
  r->Ident = ident;
  return true;
}

void InscrireTableRelationsApportsPeriodes() {
  // The old verifier carries the old table number, so it goes before the new registration and a
  // new one is made with the number received.
  verificateurRelationsApportsPeriodes.reset();
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsApportsPeriodes, VersionBase, ancienne);
  // The address of the table pointer is given, not its present value, so the pointer can change
  // when the table is created or freed.
  const int32_t numero = EnregistrerTablePersistante(
      TamponRelationApportPeriodeStockee, reinterpret_cast<void**>(&TableRelationsApportsPeriodes), taille,
      kExtensionRelationsApportsPeriodes, RelationApportPeriodeStockeeVersMemoire,
      RelationApportPeriodeMemoireVersStockee, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerRelationApportPeriode, 0);
  NumerosTables[kEmplacementRelationsApportsPeriodes] = numero;
  verificateurRelationsApportsPeriodes = std::make_unique<TVerificateurRelationApportPeriode>(numero);
}

int32_t NumeroTableRelationsApportsPeriodes() { return NumerosTables[kEmplacementRelationsApportsPeriodes]; }

// Answers false when not sent to the server, as nothing is created here.
bool CreerRelationsApportsPeriodesParDefaut() {
  CommandeEnCours enCours(CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) !=
           0;
  return false;
}

// Three roads: the order sent to the server, the spreading over the parts or options of a class,
// or one relation written here. The tick of a relation that exists is left as it is.
bool PlacerApportDansPeriode(uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode) {
  if (!ExisteRelationsApportsPeriodes()) return false;
  CommandeEnCours enCours(CM_CREER_RELATION_APPORT_PERIODE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationApportPeriodeStockee];
    PayloadRelationsApportsPeriodes(payload, ressource, apport, calendrier, periode, 0);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_APPORT_PERIODE, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // The server's answer gives the id of the relation. The method succeeds only if the table here
    // can be placed on that id.
    return PositionnerRelationApportPeriode(ident);
  }
  if (!RessourceExiste(ressource) || !NumeroExiste(kEmplacementApportsMatieres, apport)) return false;
  const uint8_t structure = StructureDeLApport(apport);
  // Only a class whose contribution is not given to the whole class is spread out. A part or
  // option named directly goes on to the plain write below.
  if (GenreDeLaRessource(ressource) == kGenreClasse && structure != kStructureClasse) {
    // Both the move to the class and the walk change the current resource, so its position is kept
    // around them.
    SauverPositionRessources();
    XiAllerA(TableRessources, ressource);
    Placement placement{TableRessources->Classe.Cursus, apport, calendrier, periode};
    if (structure == kStructureParties)
      ParcourirTDDeLaClasse(ressource, PlacerDansPartie, &placement);
    else
      ParcourirOptionsDeLaClasse(ressource, PlacerDansPartie, &placement);
    RestaurerPositionRessources();
    return false;
  }
  return EcrireRelationsApportsPeriodes(ressource, apport, calendrier, periode, false, 0);
}

// Sets the tick of one pair and creates the relation if there is none. Calendar and period are
// passed as 0 but are not applied to a relation that exists here.
bool CocherApport(uint32_t ressource, uint32_t apport, uint8_t coche) {
  if (!ExisteRelationsApportsPeriodes()) return false;
  CommandeEnCours enCours(CM_CREER_RELATION_APPORT_PERIODE_COCHE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationApportPeriodeStockee];
    PayloadRelationsApportsPeriodes(payload, ressource, apport, 0, 0, coche);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_APPORT_PERIODE_COCHE, 0, sizeof payload, payload, false, &ident,
                               4) == 0)
      return false;
    return PositionnerRelationApportPeriode(ident);
  }
  if (!RessourceExiste(ressource) || !NumeroExiste(kEmplacementApportsMatieres, apport)) return false;
  return EcrireRelationsApportsPeriodes(ressource, apport, 0, 0, true, coche);
}

// Acts on the current relation. Sent to the server, it needs only the id and no payload.
bool SupprimerRelationApportPeriode() {
  const uint32_t relation = CourantRelationsApportsPeriodes();
  if (relation == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATION_APPORT_PERIODE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_APPORT_PERIODE, RRelationsApportsPeriodes().Ident, 0, nullptr, false, nullptr, 0) !=
           0;
  return SupprimerRelationsApportsPeriodes(relation);
}

bool SupprimerPeriodesDeLaRessource(uint32_t ressource) {
  return SupprimerDe(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_RESSOURCE, kEmplacementRessources,
                     kIndexRessourcePeriode, ressource);
}

bool SupprimerPeriodesDeLApport(uint32_t apport) {
  return SupprimerDe(CM_SUPPRIMER_RELATION_APPORT_PERIODE_D_APPORT, kEmplacementApportsMatieres,
                     kIndexApportPeriode, apport);
}

// Relations are kept and lose only their calendar and period, since they may still carry a tick.
bool OterCalendrierDesPeriodes(uint32_t calendrier) {
  if (!ExisteRelationsApportsPeriodes()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementCalendriersPeriodes, calendrier), payload);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER, 0, sizeof payload, payload,
                                  false, nullptr, 0) != 0;
  }
  const uint32_t courant = CourantRelationsApportsPeriodes();
  // Clearing Calendrier moves a relation within the very index that found it, so the list has to
  // be complete before the first change.
  for (uint32_t relation : CollecterRelationsApportsPeriodes(kIndexCalendrierPeriode, calendrier)) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    RRelationsApportsPeriodes().Calendrier = 0;
    RRelationsApportsPeriodes().Periode = 0;
    XiModifier(TableRelationsApportsPeriodes);
  }
  XiAllerA(TableRelationsApportsPeriodes, courant);
  MarquerBaseModifiee();
  return true;
}

void CopierPeriodesRessource(uint32_t source, uint32_t copie) {
  if (!ExisteRelationsApportsPeriodes() || source == copie) return;
  const uint32_t courant = CourantRelationsApportsPeriodes();
  // Copies each relation of the source with Ident 0, keeping period and tick. The unique pair
  // makes an insertion fail where the copy already has the contribution: with 40 and 41 in the
  // source and 41 already in the copy, only 40 is added and notified.
  for (uint32_t relation : CollecterRelationsApportsPeriodes(kIndexRessourcePeriode, source)) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    // Taken by value, because the next line overwrites the buffer it comes from.
    const TypeRelationApportPeriode r = RRelationsApportsPeriodes();
    RRelationsApportsPeriodes() = TypeRelationApportPeriode{0, copie, r.Apport, r.Calendrier, r.Periode, r.Coche};
    XiInserer(TableRelationsApportsPeriodes);
    if (StatutXi == XiTrouve) NotifierModificationTable(kOperationInsertion, NumeroTableRelationsApportsPeriodes(), 0);
  }
  XiAllerA(TableRelationsApportsPeriodes, courant);
  MarquerBaseModifiee();
}

// On success the table stays on the relation found, which EcrireRelationsApportsPeriodes needs in
// order to edit it. On failure the former record is loaded again. A caller that only wants to look
// must save the position itself.
bool ChercherRelationApportPeriode(uint32_t ressource, uint32_t apport) {
  if (!ExisteRelationsApportsPeriodes()) return false;
  const uint32_t courant = CourantRelationsApportsPeriodes();
  RRelationsApportsPeriodes() = TypeRelationApportPeriode{};
  RRelationsApportsPeriodes().Ressource = ressource;
  RRelationsApportsPeriodes().Apport = apport;
  XiChercher(TableRelationsApportsPeriodes, kIndexRessourceApport);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsApportsPeriodes, courant);
  return false;
}

bool ApportCochePour(uint32_t ressource, uint32_t apport) {
  if (!ExisteRelationsApportsPeriodes()) return false;
  SauverPositionRelationsApportsPeriodes();
  // The tick is read into a local before the restore, which replaces the contents of the buffer.
  const bool coche = ChercherRelationApportPeriode(ressource, apport) && RRelationsApportsPeriodes().Coche != 0;
  RestaurerPositionRelationsApportsPeriodes();
  return coche;
}

bool ParcourirPeriodesDeLaRessource(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirPeriodesDeRessource(CourantDe(kEmplacementRessources), routine, donnees);
}

bool ParcourirPeriodesDeLApport(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirPeriodesDApport(CourantDe(kEmplacementApportsMatieres), routine, donnees);
}

bool ParcourirPeriodesDuCalendrier(const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteRelationsApportsPeriodes() &&
         VisiterRelationsApportsPeriodes(CollecterRelationsApportsPeriodes(kIndexCalendrierPeriode, CourantDe(kEmplacementCalendriersPeriodes)), routine, donnees);
}

// False covers three cases alike: no table, no relation for the resource, or no call of the
// routine that answered true.
bool ParcourirPeriodesDeRessource(uint32_t ressource, const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteRelationsApportsPeriodes() && VisiterRelationsApportsPeriodes(CollecterRelationsApportsPeriodes(kIndexRessourcePeriode, ressource), routine, donnees);
}

bool ParcourirPeriodesDApport(uint32_t apport, const std::function<bool(void*)>& routine, void* donnees) {
  return ExisteRelationsApportsPeriodes() && VisiterRelationsApportsPeriodes(CollecterRelationsApportsPeriodes(kIndexApportPeriode, apport), routine, donnees);
}

// The base class's check fills the list of repairs through VerifierArticle, and the repairs are
// applied afterwards, so the walk does not meet records changed under it.
void TVerificateurRelationApportPeriode::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  reparations_.clear();
  TVerificateurNetXi::Verifier(options, erreur);
  // The list is moved to a local before any repair runs. The clear that follows matters because a
  // moved vector is left in an unspecified state.
  const auto reparations = std::move(reparations_);
  reparations_.clear();
  SauverPositionRelationsApportsPeriodes();
  for (const auto& [relation, reparation] : reparations) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    switch (reparation) {
      case Reparation::Supprimer: SupprimerRelationApportPeriode(); break;
      case Reparation::OterCalendrier:
        RRelationsApportsPeriodes().Calendrier = 0;
        RRelationsApportsPeriodes().Periode = 0;
        if (XiModifier(TableRelationsApportsPeriodes)) {
          NotifierModificationTable(kOperationModification, NumeroTableRelationsApportsPeriodes(), RRelationsApportsPeriodes().Ident);
          MarquerBaseModifiee();
        }
        break;
      // The pair is passed by value, so the search inside CocherApport can overwrite the buffer.
      // The calendar and period of the relation stay.
      case Reparation::Decocher: CocherApport(RRelationsApportsPeriodes().Ressource, RRelationsApportsPeriodes().Apport, 0); break;
    }
  }
  RestaurerPositionRelationsApportsPeriodes();
}

// Answers true even for a bad relation; the fault is told through `erreur`, a new object that is
// handed to the caller and not kept here.
bool TVerificateurRelationApportPeriode::VerifierArticle(TErreur*& erreur) {
  erreur = nullptr;
  if (!ExisteRelationsApportsPeriodes()) return true;
  const int32_t genre = GenreDeLaRessource(RRelationsApportsPeriodes().Ressource);
  bool valide = true;
  Reparation reparation = Reparation::Supprimer;
  // The tests run from the gravest fault down and only one repair is noted for a relation. With a
  // missing calendar and a misplaced tick, this check clears the calendar and a later one can find
  // the tick.
  if (genre < kGenreClasse || genre > kGenreOption || !NumeroExiste(kEmplacementApportsMatieres, RRelationsApportsPeriodes().Apport)) {
    valide = false;
  } else if (RRelationsApportsPeriodes().Calendrier != 0 && !NumeroExiste(kEmplacementCalendriersPeriodes, RRelationsApportsPeriodes().Calendrier)) {
    valide = false;
    reparation = Reparation::OterCalendrier;
  } else if (RRelationsApportsPeriodes().Coche != 0) {
    const uint8_t structure = StructureDeLApport(RRelationsApportsPeriodes().Apport);
    // A tick on a class is refused in any case, as is one on a part when the typology is given to
    // options.
    valide = (genre == kGenreTD && structure == kStructureParties) ||
             (genre == kGenreOption && structure == kStructureOptions);
    reparation = Reparation::Decocher;
  }
  if (valide) return true;
  erreur = new TErreur("Erreur sur la RelationApportPeriode numero = " + std::to_string(CourantRelationsApportsPeriodes()));
  if (OptionsCourantes() & (1u << OV_AvecCorrection)) reparations_.emplace_back(CourantRelationsApportsPeriodes(), reparation);
  return true;
}

TVerificateurRelationApportPeriode* VerificateurRelationsApportsPeriodes() { return verificateurRelationsApportsPeriodes.get(); }

void InitialiserModuleRelationsApportsPeriodes() { pileRelationsApportsPeriodes = std::make_unique<TPile>(); }

void FinaliserModuleRelationsApportsPeriodes() {
  // The verifier goes first, then the table it checks, and last the stack of positions in that
  // table.
  verificateurRelationsApportsPeriodes.reset();
  LibererTableRelationsApportsPeriodes();
  pileRelationsApportsPeriodes.reset();
}
