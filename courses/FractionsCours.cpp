/*
 * Keeps the table of links between split courses and their parts, and answers questions about the
 * current course from it. Helpers first collect record numbers from the link table into a list,
 * then visit the courses by number, so the walks don't depend on an index position. The current
 * record of each table is shared state: a seek overwrites it, hence the save and restore pairs
 * around nearly every move. Changes to links either go to the server as a command or are made
 * here, announced and marked. The module's initialisation has to run first, since the position
 * stack is made there.
 */
#include "courses/FractionsCours.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;
using SemainesFractions = TMethodesDomaine;

// Points at the current record of the link table, which also serves as the search key: code fills
// its fields, then seeks. Any value read from it is lost at the next seek or move.
TypeFractionCours* TableFractionsCours = nullptr;
ServicesFractionsCours ServicesFractions;

namespace {

uint8_t tamponFraction[kTailleFractionStockee] = {};
// Saved positions of the link table, last in first out, so a function that saves may call another
// that saves too. While it is null, saving and restoring do nothing.
std::unique_ptr<TPile> pileFractions;

bool ExisteFractions() { return TableFractionsCours != nullptr; }
TypeFractionCours& Lien() { return *TableFractionsCours; }
uint32_t LienCourant() { return ExisteFractions() ? XiNumeroCourant(TableFractionsCours) : 0; }
uint32_t CoursCourant() { return TableCours != nullptr ? XiNumeroCourant(TableCours) : 0; }

// The links of a whole course, in index 2 order (record numbers of the link table).
std::vector<uint32_t> LiensDuCoursEntier(uint32_t entier) {
  std::vector<uint32_t> liens;
  if (!ExisteFractions() || entier == 0) return liens;
  SauverPositionFractionsCours();
  // Fraction 0 sorts before any real fraction, so the seek stops on the first link of the whole
  // course, usually with XiTrouveDifferent. With links (5,8), (5,9), (7,3) and entier 5, it lands
  // on (5,8), the loop takes two links and ends at (7,3).
  Lien() = TypeFractionCours{0, entier, 0};
  XiChercher(TableFractionsCours, kIndexFractionCoursEntier);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && Lien().CoursEntier == entier;
       b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier))
    liens.push_back(LienCourant());
  RestaurerPositionFractionsCours();
  return liens;
}

// The fractions of a whole course, in index 2 order.
std::vector<uint32_t> FractionsDe(uint32_t entier) {
  std::vector<uint32_t> fractions;
  SauverPositionFractionsCours();
  // The list is complete before the first move, so going to each link by number can't disturb the
  // walk that found them.
  for (uint32_t l : LiensDuCoursEntier(entier))
    if (XiAllerA(TableFractionsCours, l)) fractions.push_back(Lien().Fraction);
  RestaurerPositionFractionsCours();
  return fractions;
}

// The link of a fraction (record number of the link table), 0 when none; the table moves to it.
uint32_t AllerAuLienDeLaFraction(uint32_t fraction) {
  if (!ExisteFractions() || fraction == 0) return 0;
  const uint32_t courant = LienCourant();
  // The key overwrites the current record, which is why the position is noted before. When the
  // fraction has no link, going back to that number reloads the record the caller was on.
  Lien() = TypeFractionCours{0, 0, fraction};
  XiChercher(TableFractionsCours, kIndexFractionFraction);
  if (StatutXi == XiTrouve) return LienCourant();
  XiAllerA(TableFractionsCours, courant);
  return 0;
}

// Unlike the function it calls, this leaves the link table where it was. Answers 0 for a fraction
// without link, for course 0 and when the table doesn't exist.
uint32_t EntierDe(uint32_t fraction) {
  SauverPositionFractionsCours();
  const uint32_t lien = AllerAuLienDeLaFraction(fraction);
  const uint32_t entier = lien != 0 ? Lien().CoursEntier : 0;
  RestaurerPositionFractionsCours();
  return entier;
}

// A course number that can't be reached is of no kind: the answer is false rather than an error.
bool DeGenre(uint32_t cours, uint8_t genre) {
  if (TableCours == nullptr || cours == 0) return false;
  SauverPointeurCours();
  const bool oui = XiAllerA(TableCours, cours) && TableCours->Genre == genre;
  RestaurerPointeurCours();
  return oui;
}

// Tests bit `etat` of the mask. With kEtatsPlaces = 2 + 4 + 32 = 38, state 5 gives 38 >> 5 = 1, so
// true; state 3 gives 38 >> 3 = 4, whose low bit is 0, so false. States of 8 and above are refused
// before the shift.
bool EtatDans(uint8_t etat, uint8_t etats) { return etat < 8 && ((etats >> etat) & 1) != 0; }
// The two masks share no state and leave out 6 and 7: a fraction in one of those counts neither as
// placed nor as not placed.
constexpr uint8_t kEtatsPlaces = (1 << 1) | (1 << 2) | (1 << 5);
constexpr uint8_t kEtatsNonPlaces = (1 << 0) | (1 << 3) | (1 << 4);

// Runs the action on each fraction of the whole course, the course table on it; restored after.
template <typename Action>
void PourChaqueFraction(uint32_t entier, Action action) {
  if (TableCours == nullptr) return;
  // The fractions are listed before the course table moves. The action gets a reference to the
  // table's current record, not a copy, so it must read what it needs before moving the table
  // itself.
  const std::vector<uint32_t> fractions = FractionsDe(entier);
  SauverPointeurCours();
  for (uint32_t f : fractions)
    if (XiAllerA(TableCours, f)) action(*TableCours);
  RestaurerPointeurCours();
}

// The sister fractions of the current fraction, itself excluded (none unless it is a fraction).
template <typename Action>
void PourChaqueSoeur(Action action) {
  // The number is kept because the walk moves the course table; comparing against it is what
  // leaves the current fraction out.
  const uint32_t cours = CoursCourant();
  if (cours == 0 || TableCours->Genre != kGenreFraction) return;
  PourChaqueFraction(EntierDe(cours), [&](const TypeCours& c) {
    if (XiNumeroCourant(TableCours) != cours) action(c);
  });
}

// Whether the current course shows under the visibility filter: by its subject, else by one of its
// resources present in the working weeks (a part only with its class).
bool CoursVisible() {
  const TypeCours& c = *TableCours;
  // This comes before the filter test: a course whose subject no longer exists stays hidden even
  // when no filter is on.
  if (!ReferenceExiste(kEmplacementMatieres, c.Matiere)) return false;
  const bool filtre = OptionDonneesVisibles != 0;
  if (!filtre) return true;
  if (ServicesFractions.MatiereVisible(c.Matiere)) return true;
  if (TableRelationsCours == nullptr) return false;
  const uint32_t cours = CoursCourant();
  std::vector<std::pair<uint32_t, uint8_t>> ressources;
  // The resources are gathered first and the relation table put back before any of them is tested,
  // so the visibility calls below run with that table in its original position.
  SauverPointeurRelations();
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (!(TableRelationsCours->Semaines & SemainesConsiderees).EstVide())
      ressources.emplace_back(TableRelationsCours->Ressource, TableRelationsCours->Genre);
  RestaurerPointeurRelations();
  for (const auto& [ressource, genre] : ressources) {
    if (!RessourceAffichable(ressource)) continue;
    // A part whose class is hidden doesn't make the course visible, and the search goes on with
    // the next resource. A part with no class (0) counts by itself.
    if (genre == kGenreTD || genre == kGenreOption) {
      const uint32_t classe = ClasseDeLaRessourceDe(ressource);
      if (classe != 0 && !RessourceAffichable(classe)) continue;
    }
    return true;
  }
  return false;
}

// Writes only when the flag changes, so recomputing the visibility of a whole split course touches
// just the records that differ. The course table must already be on the course to write.
void EcrireVisible(bool visible) {
  const uint8_t v = visible ? 1 : 0;
  if (TableCours->Visible == v) return;
  TableCours->Visible = v;
  XiModifier(TableCours);
}

int32_t DefautsFractionsCours() {
  CreerFractionsCoursParDefaut();
  return 0;
}

// After an order that creates or changes a link: the visibility of its split course.
void ApresOrdreFraction(void*, void* table, int32_t, uint8_t operation) {
  if (operation == kOperationSuppression || table == nullptr || TableCours == nullptr) return;
  // The whole course is read from the record handed over by the order, not from the link table's
  // current position. Updating from the whole course also sets the flag on its fractions, the
  // newly linked one included.
  const uint32_t entier = static_cast<const TypeFractionCours*>(table)->CoursEntier;
  SauverPointeurCours();
  if (XiAllerA(TableCours, entier)) MettreAJourVisibiliteCours();
  RestaurerPointeurCours();
}

}  // namespace

void CreerTableFractionsCours() {
  LibererTableFractionsCours();
  auto*& t = TableFractionsCours;
  // `t` is a reference to the global pointer, so this call must precede the index definitions:
  // they take the addresses of fields in the record it provides.
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeFractionCours)), 3);
  XiDefinirIndexSegments(t, kIndexFractionIdent, false, {{&t->Ident, 4, ComparerEntierLong}});
  XiDefinirIndexSegments(t, kIndexFractionCoursEntier, false,
                         {{&t->CoursEntier, 4, ComparerCardinal}, {&t->Fraction, 4, ComparerCardinal}});
  // Uniqueness here is what makes the insertion of a second link for the same fraction fail.
  XiDefinirIndexSegments(t, kIndexFractionFraction, true, {{&t->Fraction, 4, ComparerCardinal}});
}

void LibererTableFractionsCours() {
  if (!ExisteFractions()) return;
  XiDetruireTable(TableFractionsCours);
  TableFractionsCours = nullptr;
}

// Every save needs one restore on every way out, otherwise a later restore would take back the
// wrong position. Save and restore test the same table and stack, so a pair stays balanced as long
// as neither is created or freed in between.
void SauverPositionFractionsCours() {
  if (!ExisteFractions() || !pileFractions) return;
  pileFractions->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(LienCourant())));
}

bool RestaurerPositionFractionsCours() {
  if (!ExisteFractions() || !pileFractions || !pileFractions->NonVide()) return false;
  return XiAllerA(TableFractionsCours,
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileFractions->Depiler())));
}

// Only the id is set because index 1 looks at nothing else. On failure the former link is
// reloaded, undoing the key written into it; id 0 is refused without seeking.
bool PositionnerFractionCours(int32_t ident) {
  if (!ExisteFractions() || ident == 0) return false;
  const uint32_t courant = LienCourant();
  Lien().Ident = ident;
  XiChercher(TableFractionsCours, kIndexFractionIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableFractionsCours, courant);
  return false;
}

// Turns the two stored ids into record numbers of the course table, so the courses a link names
// have to be known before the link is read. A deletion carries nothing to decode and is accepted
// at once.
bool FractionStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t entier = NumeroParIdent(kEmplacementCours, DecoderLE<int32_t>(o));
  const uint32_t fraction = NumeroParIdent(kEmplacementCours, DecoderLE<int32_t>(o + 4));
  if (entier == 0 || fraction == 0) return false;
  *static_cast<TypeFractionCours*>(table) = TypeFractionCours{ident, entier, fraction};
  return true;
}

// Converts back to ids, since record numbers mean something only in this process. The memory
// record also takes the id under which it is being written.
bool FractionMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeFractionCours*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCours, r->CoursEntier), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCours, r->Fraction), o + 4);
  r->Ident = ident;
  return true;
}

void InscrireTableFractionsCours() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementFractions, VersionBase, ancienne);
  // The address of the pointer is registered, not its value, so the table can be freed and created
  // again without registering anew.
  NumerosTables[kEmplacementFractions] = EnregistrerTablePersistante(
      tamponFraction, reinterpret_cast<void**>(&TableFractionsCours), taille, kExtensionFractionsCours,
      FractionStockeeVersMemoire, FractionMemoireVersStockee, DefautsFractionsCours, 0, nullptr, ApresOrdreFraction,
      nullptr, nullptr, nullptr, PositionnerFractionCours, 0);
}

int32_t NumeroTableFractionsCours() { return NumerosTables[kEmplacementFractions]; }

// Nothing is created locally: when the base is not shared, the answer is false and the table is
// unchanged.
bool CreerFractionsCoursParDefaut() {
  CommandeEnCours enCours(CM_CREER_FRACTIONS_COURS_PAR_DEFAUT);
  if (EstHorsModeExclusif() != 1) return false;
  return EnvoyerCommandeServeur(CM_CREER_FRACTIONS_COURS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

bool LierFractionAuCoursEntier(uint32_t coursEntier, uint32_t fraction) {
  if (!ExisteFractions()) return false;
  CommandeEnCours enCours(CM_LIER_FRACTION_AU_COURS_ENTIER);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleFractionStockee];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementCours, coursEntier), payload);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementCours, fraction), payload + 4);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_LIER_FRACTION_AU_COURS_ENTIER, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // The server's answer is only an id. The link itself arrives as an order, so the result is
    // false if that order has not yet been applied here.
    return PositionnerFractionCours(ident);
  }
  Lien() = TypeFractionCours{};
  // Both courses must already have their final kind: a caller splitting a course sets the kinds
  // first and links afterwards.
  if (!DeGenre(coursEntier, kGenreCoursEntier) || !DeGenre(fraction, kGenreFraction)) return false;
  Lien() = TypeFractionCours{0, coursEntier, fraction};
  XiInserer(TableFractionsCours);
  // A fraction that already has a link is refused by the unique index; leaving here means no
  // notice is sent and the base isn't marked as modified.
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableFractionsCours(), 0);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerLienFraction() {
  if (LienCourant() == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_LIEN_FRACTION);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_LIEN_FRACTION, Lien().Ident, 0, nullptr, false, nullptr, 0) != 0;
  // The notice goes out before the deletion because it needs the id held in the record about to
  // disappear.
  NotifierModificationTable(kOperationSuppression, NumeroTableFractionsCours(), Lien().Ident);
  XiSupprimer(TableFractionsCours);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerFractionsDuCours() {
  const uint32_t cours = CoursCourant();
  if (cours == 0 || !ExisteFractions()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_FRACTIONS_DU_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t resultat = 0;
    return EnvoyerCommandeServeur(CM_SUPPRIMER_FRACTIONS_DU_COURS, TableCours->Identifiant, 0, nullptr, false,
                                  &resultat, 1) != 0;
  }
  // All links are listed before the first deletion, since deleting while following the index would
  // pull the current position from under the walk. The answer is true even when there was no link
  // to delete.
  std::vector<uint32_t> liens = LiensDuCoursEntier(cours);
  SauverPositionFractionsCours();
  if (const uint32_t propre = AllerAuLienDeLaFraction(cours)) liens.push_back(propre);
  RestaurerPositionFractionsCours();
  for (uint32_t l : liens)
    if (XiAllerA(TableFractionsCours, l)) SupprimerLienFraction();
  return true;
}

// Leaves the course table on the given course; a caller that needs its former position saves it
// beforehand.
bool SupprimerFractionsDuCoursNumero(uint32_t cours) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return false;
  return SupprimerFractionsDuCours();
}

// Stays put and answers true on a whole course, and answers false on a simple course or a fraction
// without link. On success from a fraction the course table has moved, and returning is the
// caller's task.
bool AllerAuCoursEntier() {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return false;
  if (TableCours->Genre == kGenreCoursEntier) return true;
  if (TableCours->Genre != kGenreFraction) return false;
  const uint32_t entier = EntierDe(cours);
  return entier != 0 && XiAllerA(TableCours, entier);
}

// The same relation without moving the table. A simple course answers with its own number, so a
// non-zero result doesn't prove that the course is split.
uint32_t CoursEntier() {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return 0;
  return TableCours->Genre == kGenreFraction ? EntierDe(cours) : cours;
}

bool AllerALaPremiereFraction() {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return false;
  std::vector<uint32_t> fractions = FractionsDe(cours);
  if (fractions.empty()) return false;
  // First means the lowest record number. A course without fractions, or a fraction itself, gives
  // an empty list above and the table doesn't move.
  return XiAllerA(TableCours, *std::min_element(fractions.begin(), fractions.end()));
}

// A fraction is added when its state is in the mask and its possible weeks meet `semaines`; mask 8
// keeps only state 3, for example. The set is not emptied first and the result tests its total
// size, so pass an empty one to ask about this course alone.
bool FractionsDuCoursDansEtats(EnsembleCardinaux& ensemble, uint8_t etats, const TypeDomaineHebdomadaire& semaines) {
  if (CoursCourant() == 0 || TableCours->Genre != kGenreCoursEntier) return false;
  PourChaqueFraction(CoursCourant(), [&](const TypeCours& c) {
    if (EtatDans(c.Etat, etats) && !(c.DomaineSemaines & semaines).EstVide())
      EnsembleAjouter(XiNumeroCourant(TableCours), ensemble);
  });
  return ensemble.Nombre > 0;
}

bool ParcourirFractionsDuCours(RoutineFraction routine, void* donnees, bool avecLuiMeme) {
  const uint32_t cours = CoursCourant();
  if (cours == 0 || routine == nullptr) return false;
  // The current course is visited before its fractions, and a true answer from it ends the walk
  // before any fraction is reached.
  if (avecLuiMeme && routine(donnees)) {
    XiAllerA(TableCours, cours);
    return true;
  }
  bool resultat = false;
  for (uint32_t f : FractionsDe(cours)) {
    // The routine may have deleted or unlinked a fraction met later.
    if (EntierDe(f) != cours || !XiAllerA(TableCours, f)) continue;
    if ((resultat = routine(donnees))) break;
  }
  XiAllerA(TableCours, cours);
  return resultat;
}

// Follows the index live, with both tables placed for the routine: the course table on the
// fraction, the link table on its link. For fractions 8, 9 and 12 with 9 current, the routine runs
// on 8 then 12, and on 9 as well if `avecLuiMeme` is set.
bool ParcourirFractionsSoeurs(RoutineFraction routine, void* donnees, bool avecLuiMeme) {
  const uint32_t cours = CoursCourant();
  if (cours == 0 || routine == nullptr || TableCours->Genre != kGenreFraction) return false;
  const uint32_t entier = EntierDe(cours);
  if (entier == 0) return false;
  bool resultat = false;
  SauverPositionFractionsCours();
  Lien() = TypeFractionCours{0, entier, 0};
  XiChercher(TableFractionsCours, kIndexFractionCoursEntier);
  bool b = (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent) && Lien().CoursEntier == entier;
  while (b) {
    const uint32_t ici = LienCourant();
    const uint32_t fraction = Lien().Fraction;
    // The next link is fetched first: the routine may delete this one.
    b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier) && Lien().CoursEntier == entier;
    const uint32_t suivant = b ? LienCourant() : 0;
    if ((fraction != cours || avecLuiMeme) && XiAllerA(TableCours, fraction)) {
      // Fetching the next link moved the table ahead, so it is brought back to the link of the
      // fraction being visited.
      XiAllerA(TableFractionsCours, ici);
      resultat = routine(donnees);
      if (resultat) break;
    }
    // Resumes by number, wherever the routine left the table. If the routine deleted that next
    // link, the move fails and the walk ends there.
    if (b) b = XiAllerA(TableFractionsCours, suivant);
  }
  RestaurerPositionFractionsCours();
  XiAllerA(TableCours, cours);
  return resultat;
}

// Lists the links first, so the routine may delete the one it is on. Only the link table is moved
// here; the course table stays on the current course unless the routine moves it.
bool ParcourirLiensFractionsDuCours(RoutineFraction routine, void* donnees) {
  const uint32_t cours = CoursCourant();
  if (cours == 0 || routine == nullptr || !ExisteFractions()) return false;
  std::vector<uint32_t> liens = LiensDuCoursEntier(cours);
  SauverPositionFractionsCours();
  if (const uint32_t propre = AllerAuLienDeLaFraction(cours)) liens.push_back(propre);
  bool resultat = false;
  for (uint32_t l : liens)
    if (XiAllerA(TableFractionsCours, l) && (resultat = routine(donnees))) break;
  RestaurerPositionFractionsCours();
  return resultat;
}

// Gives 0 for a simple course and for a fraction, as neither is named as whole course by a link.
int32_t NombreFractionsDuCours() {
  return CoursCourant() == 0 ? 0 : static_cast<int32_t>(FractionsDe(CoursCourant()).size());
}

int32_t NombreFractionsPlacees() {
  int32_t n = 0;
  PourChaqueFraction(CoursCourant(), [&](const TypeCours& c) { n += EtatDans(c.Etat, kEtatsPlaces); });
  return n;
}

int32_t NombreFractionsNonPlacees() {
  int32_t n = 0;
  PourChaqueFraction(CoursCourant(), [&](const TypeCours& c) { n += EtatDans(c.Etat, kEtatsNonPlaces); });
  return n;
}

// A placed fraction counts its placed weeks within the weeks considered; one not placed counts the
// weeks it wants, capped by its possible weeks there. A fraction placed on 5 such weeks and
// another wanting 4 out of 10 possible give 5 + min(10, 4) = 9.
int32_t NombreSemainesDesFractions() {
  int32_t n = 0;
  PourChaqueFraction(CoursCourant(), [&](const TypeCours& c) {
    if (EtatDans(c.Etat, kEtatsPlaces))
      n += SemainesFractions::NombreSemaines(c.SemainesPlacees & SemainesConsiderees);
    else if (EtatDans(c.Etat, kEtatsNonPlaces))
      n += std::min<int64_t>(SemainesFractions::NombreSemaines(c.DomaineSemaines & SemainesConsiderees), c.NombreSemaines);
  });
  return n;
}

TypeDomaineHebdomadaire SemainesPlaceesDesFractions() {
  TypeDomaineHebdomadaire s{};
  if (CoursCourant() == 0 || TableCours->Genre != kGenreCoursEntier) return s;
  PourChaqueFraction(CoursCourant(), [&](const TypeCours& c) {
    if (EtatDans(c.Etat, kEtatsPlaces)) s |= c.SemainesPlacees;
  });
  return s;
}

// Empty on a whole course, on a simple course, which has no sisters, and when the splitting mode
// is 2.
TypeDomaineHebdomadaire SemainesDesFractionsSoeurs() {
  TypeDomaineHebdomadaire s{};
  const uint32_t cours = CoursCourant();
  if (cours == 0 || TableCours->Genre == kGenreCoursEntier) return s;
  if (ServicesFractions.ModeFractionnement(cours) == 2) return s;
  PourChaqueSoeur([&](const TypeCours& c) {
    // A sister that can't move contributes its placed weeks whatever its state; a mobile one does
    // so only when placed.
    if (EtatDans(c.Etat, kEtatsPlaces) || c.Mobile == 0) s |= c.SemainesPlacees;
  });
  return s;
}

TypeDomaineHebdomadaire SemainesDesFractionsSoeursDe(uint32_t cours) {
  if (TableCours == nullptr) return {};
  SauverPointeurCours();
  const TypeDomaineHebdomadaire s = XiAllerA(TableCours, cours) ? SemainesDesFractionsSoeurs() : TypeDomaineHebdomadaire{};
  RestaurerPointeurCours();
  return s;
}

namespace {

// A field of the whole course of the current course; the default for a simple course.
template <typename T, typename Champ>
T DuCoursEntier(Champ champ) {
  // The result is a zero or empty value for a simple course, and also for a fraction whose link is
  // missing. On a whole course the field is its own.
  const uint32_t entier = CoursEntier();
  if (entier == 0 || TableCours->Genre == kGenreCoursSimple) return T{};
  SauverPointeurCours();
  // The field is copied out before the restore, because `c` refers to the table's record and would
  // then show another course.
  const T valeur = XiAllerA(TableCours, entier) ? champ(*TableCours) : T{};
  RestaurerPointeurCours();
  return valeur;
}

}  // namespace

TypeDomaineHebdomadaire SemainesPlaceesDuCoursEntier() {
  return DuCoursEntier<TypeDomaineHebdomadaire>([](const TypeCours& c) { return c.SemainesPlacees; });
}

TypeDomaineHebdomadaire SemainesPotentiellesDuCoursEntier() {
  return DuCoursEntier<TypeDomaineHebdomadaire>([](const TypeCours& c) { return c.DomaineSemaines; });
}

int32_t NombreSeancesDuCoursEntier() {
  return DuCoursEntier<int32_t>([](const TypeCours& c) { return static_cast<int32_t>(c.NombreSemaines); });
}

// With fractions of 4, 3 and 6 weeks and the second one current, the result is 4 + 6 = 10. It is 0
// when the current course is not a fraction.
int32_t NombreSeancesDesFractionsSoeurs() {
  int32_t n = 0;
  PourChaqueSoeur([&](const TypeCours& c) { n += static_cast<int32_t>(c.NombreSemaines); });
  return n;
}

void MettreAJourVisibiliteCours() {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return;
  if (TableCours->Genre == kGenreCoursSimple) {
    EcrireVisible(CoursVisible());
    return;
  }
  // A fraction without link keeps its flag as it was, and the table goes back to it.
  if (!AllerAuCoursEntier()) {
    XiAllerA(TableCours, cours);
    return;
  }
  const uint32_t entier = CoursCourant();
  const std::vector<uint32_t> fractions = FractionsDe(entier);
  bool visible = false;
  // Only the fractions are examined, not the whole course's own subject or resources, so a whole
  // course without fractions becomes hidden. The search stops at the first visible one; writing
  // waits for a second pass because every record gets the common result.
  for (uint32_t f : fractions)
    if (XiAllerA(TableCours, f) && CoursVisible()) {
      visible = true;
      break;
    }
  if (XiAllerA(TableCours, entier)) EcrireVisible(visible);
  for (uint32_t f : fractions)
    if (XiAllerA(TableCours, f)) EcrireVisible(visible);
  XiAllerA(TableCours, cours);
}

void InitialiserModuleFractionsCours() {
  pileFractions = std::make_unique<TPile>();
  // The course unit reads the fractions through these while this unit runs.
  FractionsCours.Fractions = [](uint32_t entier) { return FractionsDe(entier); };
  // Takes an id where the hook above takes a record number. An unknown id becomes fraction 0, for
  // which the answer is 0.
  FractionsCours.CoursEntier = [](int32_t identFraction) {
    // Sought on the course table itself: a course made here holds a provisional (negative) id
    // until the table is next written.
    if (TableCours == nullptr || identFraction == 0) return 0u;
    SauverPointeurCours();
    const uint32_t fraction = PositionnerCours(identFraction) ? XiNumeroCourant(TableCours) : 0;
    RestaurerPointeurCours();
    return EntierDe(fraction);
  };
  SuiviCours.CalculerVisibilite = MettreAJourVisibiliteCours;
}

// Clears the hooks this unit filled, so the course unit no longer calls into it once the table and
// the position stack are gone.
void FinaliserModuleFractionsCours() {
  LibererTableFractionsCours();
  FractionsCours = {};
  SuiviCours.CalculerVisibilite = nullptr;
  pileFractions.reset();
}
