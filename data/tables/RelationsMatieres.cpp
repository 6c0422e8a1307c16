/*
 * Keeps the links between two subjects as an in-memory Xi table of number pairs, and converts its
 * rows to and from a stored form that holds ids. A link between two different subjects is created
 * as two mirrored rows, so a keyed search finds it from either side. Changes follow one of two
 * paths: when EstHorsModeExclusif() is 1 the request goes to the server with ids, otherwise the
 * local table is changed, notified and the base marked modified. All routines share the table's
 * single current record, so those that must not disturb it save and restore the position through a
 * stack.
 */
#include "data/tables/RelationsMatieres.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/RenvoisTables.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeRelationMatieres* TableRelationsMatieres = nullptr;
uint8_t TamponRelationMatieresStockee[kTailleRelationMatieresStockee] = {};
TCrochet<int32_t(uint32_t)> MaximumHeuresParJourMatiere{"MaximumHeuresParJourMatiere", "courses/Matieres", int32_t{0}};

namespace {

// Stack of saved row numbers, so saves can nest; it exists only between
// InitialiserModuleRelationsMatieres and FinaliserModuleRelationsMatieres.
std::unique_ptr<TPile> pileRelationsMatieres;

bool ExisteRelationsMatieres() { return TableRelationsMatieres != nullptr; }
TypeRelationMatieres& RRelationsMatieres() { return *TableRelationsMatieres; }
// Gives 0 both when the table does not exist and when no row is current, so callers test a single
// value.
uint32_t CourantRelationsMatieres() { return ExisteRelationsMatieres() ? XiNumeroCourant(TableRelationsMatieres) : 0; }

// The search key is written into the current record itself, so the record's fields are overwritten
// even when nothing is found; a caller that needs its place must go back to it, as MatieresLiees
// does.
bool ChercherRelationsMatieres(uint32_t premiere, uint32_t seconde) {
  RRelationsMatieres().Premiere = premiere;
  RRelationsMatieres().Seconde = seconde;
  XiChercher(TableRelationsMatieres, kIndexPremiereSeconde);
  return StatutXi == XiTrouve;
}

// The row goes in with Ident 0 and receives its id later, in RelationMatieresMemoireVersStockee. A
// refused insertion, such as a pair already present under the unique index, returns false and
// sends no notification.
bool InsererRelationsMatieres(uint32_t premiere, uint32_t seconde) {
  RRelationsMatieres() = TypeRelationMatieres{0, premiere, seconde};
  XiInserer(TableRelationsMatieres);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableRelationsMatieres(), 0);
  return true;
}

}  // namespace

void CreerTableRelationsMatieres() {
  LibererTableRelationsMatieres();
  // A reference to the global pointer, so that XiCreerTable fills the global and the segment
  // addresses below are taken inside the new table's own record.
  auto*& t = TableRelationsMatieres;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRelationMatieres)), 3);
  XiDefinirIndex(t, kIndexPremiereSeconde, 2, true);
  XiDefinirSegment(t, kIndexPremiereSeconde, 1, &t->Premiere, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexPremiereSeconde, 2, &t->Seconde, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexSecondePremiere, 2, true);
  XiDefinirSegment(t, kIndexSecondePremiere, 1, &t->Seconde, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexSecondePremiere, 2, &t->Premiere, 4, ComparerCardinal);
  // Not unique, because rows inserted locally all carry Ident 0 until they are stored: the two
  // mirrored rows of one link would otherwise collide.
  XiDefinirIndex(t, kIndexIdentRelationMatieres, 1, false);
  XiDefinirSegment(t, kIndexIdentRelationMatieres, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableRelationsMatieres() {
  if (!ExisteRelationsMatieres()) return;
  XiDetruireTable(TableRelationsMatieres);
  TableRelationsMatieres = nullptr;
}

// Pushes the current row number, not a pointer: the cast only fits it to the stack's element type.
// Each call must be matched by one RestaurerPositionRelationsMatieres, last saved first restored.
void SauverPositionRelationsMatieres() {
  if (!ExisteRelationsMatieres() || !pileRelationsMatieres) return;
  pileRelationsMatieres->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantRelationsMatieres())));
}

bool RestaurerPositionRelationsMatieres() {
  if (!ExisteRelationsMatieres() || !pileRelationsMatieres || !pileRelationsMatieres->NonVide()) return false;
  return XiAllerA(TableRelationsMatieres, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsMatieres->Depiler())));
}

bool PositionnerRelationMatieres(int32_t ident) {
  if (!ExisteRelationsMatieres() || ident <= 0) return false;
  const uint32_t courant = CourantRelationsMatieres();
  bool trouve;
  if (ident < kTailleRelationMatieresStockee) {
    trouve = XiAllerA(TableRelationsMatieres, static_cast<uint32_t>(ident));
  } else {
    RRelationsMatieres().Ident = ident;
    XiChercher(TableRelationsMatieres, kIndexIdentRelationMatieres);
    trouve = StatutXi == XiTrouve;
  }
  // A failed search has moved the cursor or altered the record, so the previous row is made
  // current again before reporting false.
  if (!trouve) XiAllerA(TableRelationsMatieres, courant);
  return trouve;
}

// Translates the two stored ids into current subject numbers. If either subject is not found the
// row is refused, so no link with a missing end enters the table; a deletion needs no conversion
// and returns before the stored bytes are read.
bool RelationMatieresStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t premiere = NumeroParIdent(kEmplacementMatieres, DecoderLE<int32_t>(o));
  const uint32_t seconde = NumeroParIdent(kEmplacementMatieres, DecoderLE<int32_t>(o + 4));
  if (premiere == 0 || seconde == 0) return false;
  *static_cast<TypeRelationMatieres*>(table) = TypeRelationMatieres{ident, premiere, seconde};
  return true;
}

// The older form holds subject numbers instead of ids, so they are checked and used directly. When
// either one does not exist both are set to 0 and the row is still accepted, unlike in
// RelationMatieresStockeeVersMemoire.
bool RelationMatieresAncienneVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  uint32_t premiere = DecoderLE<uint32_t>(o);
  uint32_t seconde = DecoderLE<uint32_t>(o + 4);
  if (!NumeroExiste(kEmplacementMatieres, premiere) || !NumeroExiste(kEmplacementMatieres, seconde))
    premiere = seconde = 0;
  *static_cast<TypeRelationMatieres*>(table) = TypeRelationMatieres{ident, premiere, seconde};
  return true;
}

bool RelationMatieresMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationMatieres*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, r->Premiere), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, r->Seconde), o + 4);
  // Copies the id into the memory record, which the search by Ident and the deletion request both
  // rely on.
  r->Ident = ident;
  return true;
}

namespace {

// The result of the creation is ignored: 0 is returned whether or not the server was asked.
int32_t InitialiserTableRelationsMatieres() {
  CreerRelationsMatieresParDefaut();
  return 0;
}

}  // namespace

void InscrireTableRelationsMatieres() {
  bool ancienne = false;
  // The base's version decides both the stored size and which of the two readers is registered, so
  // VersionBase must be known before this call.
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsMatieres, VersionBase, ancienne);
  NumerosTables[kEmplacementRelationsMatieres] = EnregistrerTablePersistante(
      TamponRelationMatieresStockee, reinterpret_cast<void**>(&TableRelationsMatieres), taille,
      kExtensionRelationsMatieres, ancienne ? RelationMatieresAncienneVersMemoire : RelationMatieresStockeeVersMemoire,
      RelationMatieresMemoireVersStockee, InitialiserTableRelationsMatieres, 0, nullptr, nullptr, nullptr, nullptr,
      nullptr, PositionnerRelationMatieres, 0);
}

int32_t NumeroTableRelationsMatieres() { return NumerosTables[kEmplacementRelationsMatieres]; }

bool CreerRelationsMatieresParDefaut() {
  CommandeEnCours commande(CM_CREER_RELATIONS_MATIERES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATIONS_MATIERES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

// Linking 3 and 7 locally inserts (3, 7) then (7, 3); linking 5 to itself inserts only (5, 5),
// since the mirror would be the same pair. Through the server, the ids are sent and the row whose
// id comes back becomes current.
bool CreerRelationMatieres(uint32_t premiere, uint32_t seconde) {
  if (!ExisteRelationsMatieres()) return false;
  CommandeEnCours commande(CM_CREER_RELATION_MATIERES);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationMatieresStockee];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, premiere), payload);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, seconde), payload + 4);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_MATIERES, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerRelationMatieres(ident);
  }
  bool fait = InsererRelationsMatieres(premiere, seconde);
  // The insertion stands before the && so the mirror is attempted even if the first row was
  // refused; the result is true only when both went in.
  if (premiere != seconde) fait = InsererRelationsMatieres(seconde, premiere) && fait;
  MarquerBaseModifiee();
  return fait;
}

// Acts on the current row alone; the mirrored row is left to the caller.
bool SupprimerRelationMatieres() {
  if (CourantRelationsMatieres() == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_RELATION_MATIERES);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_MATIERES, RRelationsMatieres().Ident, 0, nullptr, false, nullptr, 0) != 0;
  // Sent before XiSupprimer because the id is read from the row while it is still current.
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsMatieres(), RRelationsMatieres().Ident);
  XiSupprimer(TableRelationsMatieres);
  MarquerBaseModifiee();
  return true;
}

void SupprimerRelationMatieresNumero(uint32_t numero) {
  if (!ExisteRelationsMatieres()) return;
  SauverPositionRelationsMatieres();
  if (XiAllerA(TableRelationsMatieres, numero)) SupprimerRelationMatieres();
  RestaurerPositionRelationsMatieres();
}

void SupprimerRelationsMatieres(const EnsembleCardinaux& numeros) {
  for (int32_t i = 0; i < numeros.Nombre; ++i) SupprimerRelationMatieresNumero(numeros.Valeurs[i]);
}

namespace {

// Lists the numbers first so that callers can delete rows or move the cursor without upsetting the
// walk. It tests both columns, so for subject 3 it returns (3, 7) and (7, 3). The walk moves the
// cursor, and the position is not restored here.
std::vector<uint32_t> RelationsDe(uint32_t matiere) {
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableRelationsMatieres, 0); b; b = XiSuivant(TableRelationsMatieres, 0))
    if (RRelationsMatieres().Premiere == matiere || RRelationsMatieres().Seconde == matiere) numeros.push_back(CourantRelationsMatieres());
  return numeros;
}

}  // namespace

// Removes the rows on both sides of each link. The local path returns true even when the subject
// had no link, and does not report individual deletions.
bool SupprimerRelationsDeLaMatiere(uint32_t matiere) {
  if (!ExisteRelationsMatieres()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_RELATIONS_DE_LA_MATIERE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, matiere), payload);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONS_DE_LA_MATIERE, 0, sizeof payload, payload, false, nullptr,
                                  0) != 0;
  }
  for (uint32_t n : RelationsDe(matiere)) SupprimerRelationMatieresNumero(n);
  return true;
}

bool MatieresLiees(uint32_t premiere, uint32_t seconde) {
  if (!ExisteRelationsMatieres()) return false;
  const uint32_t courant = CourantRelationsMatieres();
  bool liees = ChercherRelationsMatieres(premiere, seconde);
  XiAllerA(TableRelationsMatieres, courant);
  // A subject linked to itself counts as linked only if its maximum hours per day is 0; with a
  // maximum of 2, the row (5, 5) exists but the answer is false.
  if (liees && premiere == seconde)
    liees = MaximumHeuresParJourMatiere(premiere) == 0;
  return liees;
}

// Calls the routine with each relation of the current subject made current in turn; true from the
// routine stops the walk and is the result. A link stored as two mirrored rows is visited twice.
bool ParcourirRelationsDeLaMatiere(const std::function<bool(void*)>& routine, void* donnees) {
  void* matieres = TableDeLEmplacement(kEmplacementMatieres);
  if (!ExisteRelationsMatieres() || matieres == nullptr || XiNumeroCourant(matieres) == 0) return false;
  SauverPositionRelationsMatieres();
  bool resultat = false;
  for (uint32_t n : RelationsDe(XiNumeroCourant(matieres)))
    if (XiAllerA(TableRelationsMatieres, n) && (resultat = routine(donnees))) break;
  RestaurerPositionRelationsMatieres();
  return resultat;
}

void InitialiserModuleRelationsMatieres() { pileRelationsMatieres = std::make_unique<TPile>(); }

void FinaliserModuleRelationsMatieres() {
  LibererTableRelationsMatieres();
  pileRelationsMatieres.reset();
}
