/*
 * Keeps the holiday ranges in an Xi table and answers questions about them. TableJoursFeries
 * points at the table's working record: searches and moves load a range there, and changes are
 * made there before being written back. The public setters either send a command to the server or
 * apply the change here; the local day routines extend, shorten, split, insert or delete ranges,
 * notify the change and mark the base as modified. The table must be created before use, and
 * registered before notifications can carry its number. The week queries rest on EstJourFerie,
 * except the count of working days, which walks the ranges itself.
 */
#include "data/tables/JoursFeries.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "foundation/Xi.h"

// The pointed record changes with each search or move of the table, so a value needed afterwards
// has to be copied first.
TypeJourFerie* TableJoursFeries = nullptr;
uint8_t TamponJourFerieStocke[kTailleJourFerieStocke] = {};
// Starts on SansEffet, so holidays can be handled before another unit has installed its routine.
TCrochet<void()> MarquerRessourcesAMettreAJourFeries{"MarquerRessourcesAMettreAJourFeries", "data/tables/RessourcesAMettreAJour", SansEffet};

namespace {


bool ExisteJoursFeries() { return TableJoursFeries != nullptr; }
double Jour(TDateTime date) { return std::floor(date); }

void Notifier(uint8_t operation, int32_t ident) {
  NotifierModificationTable(operation, NumeroTableJoursFeries(), ident);
}

void MarquerRessources() {
  if (MarquerRessourcesAMettreAJourFeries) MarquerRessourcesAMettreAJourFeries();
}
void NotificationJoursFeries(uint8_t, int32_t, int32_t) { MarquerRessources(); }
void ApresApplicationJoursFeries(void*, void*, int32_t, uint8_t) { MarquerRessources(); }

// The first holiday whose end is on or after the date; false when there is none.
bool ChercherFinDepuis(TDateTime date) {
  // The key is searched from the record itself, so the current record's end is overwritten here
  // and callers must not count on the former position.
  TableJoursFeries->Fin = date;
  XiChercher(TableJoursFeries, kIndexFinJourFerie);
  return StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
}

bool ModifierJoursFeries() {
  XiModifier(TableJoursFeries);
  // A modification succeeds with XiAucun, whereas InsererJour expects XiTrouve: the two tests
  // cannot be exchanged.
  if (StatutXi != XiAucun) return false;
  Notifier(kOperationModification, TableJoursFeries->Ident);
  return true;
}

// The record goes in with id 0 and is notified with 0; the conversion routines are what write a
// real id into it.
bool InsererJour(TDateTime debut, TDateTime fin) {
  *TableJoursFeries = TypeJourFerie{0, debut, fin};
  XiInserer(TableJoursFeries);
  if (StatutXi != XiTrouve) return false;
  Notifier(kOperationInsertion, 0);
  return true;
}

void SupprimerJoursFeries() {
  // Notified before the deletion, because the id is read from the record about to disappear.
  Notifier(kOperationSuppression, TableJoursFeries->Ident);
  XiSupprimer(TableJoursFeries);
}

// Both dates are packed each time and taille decides what is sent: 16 bytes for a range, 8 for the
// first date alone, 0 for no payload at all, with a null pointer.
bool EnvoyerJoursFeries(uint32_t commande, int32_t parametre, TDateTime a, TDateTime b, int32_t taille) {
  uint8_t payload[16];
  std::memcpy(payload, &a, 8);
  std::memcpy(payload + 8, &b, 8);
  return EnvoyerCommandeServeur(commande, parametre, taille, taille > 0 ? payload : nullptr, false, nullptr, 0) != 0;
}

// Adds one whole day by growing a neighbouring range when it can, and inserting a one-day range
// otherwise. Answers false, with nothing changed, when the day already lies in a range.
bool AjouterJourLocal(TDateTime date) {
  date = Jour(date);
  bool change = false;
  bool inserer = false;
  if (ChercherFinDepuis(date)) {
    if (date + 1 == TableJoursFeries->Debut) {
      TableJoursFeries->Debut = date;
      change = ModifierJoursFeries();
    } else if (TableJoursFeries->Debut <= date) {
      return false;
    } else {
      // The day falls in a gap and does not touch the next range. It may still touch the previous
      // one: with 10 to 12 and 20 to 21, day 13 is inserted alone and the merge below makes 10 to
      // 13.
      inserer = true;
    }
  } else if (XiNombre(TableJoursFeries) > 0 && XiDernier(TableJoursFeries, kIndexFinJourFerie) &&
             date - 1 == TableJoursFeries->Fin) {
    // No range ends on or after the date, so only the last one can touch it: adding 13 turns 10 to
    // 12 into 10 to 13.
    TableJoursFeries->Fin = date;
    change = ModifierJoursFeries();
  } else {
    inserer = true;
  }
  if (inserer) change = InsererJour(date, date);
  if (change) {
    // The day may have closed a gap. With 10 to 12 and 14 to 15, adding 13 first makes the second
    // range 13 to 15, and the merge then leaves 10 to 15.
    FusionnerJoursFeries();
    MarquerBaseModifiee();
  }
  return change;
}

bool SupprimerJourLocal(TDateTime date) {
  date = Jour(date);
  // The range found is the first to end on or after the date, so it holds the date unless it
  // starts later; in that case the date is in a gap and there is nothing to remove.
  if (!ChercherFinDepuis(date) || date < TableJoursFeries->Debut) return false;
  TypeJourFerie& j = *TableJoursFeries;
  if (j.Debut == j.Fin) {
    SupprimerJoursFeries();
  } else if (date == j.Debut) {
    j.Debut = date + 1;
    ModifierJoursFeries();
  } else if (date == j.Fin) {
    j.Fin = date - 1;
    ModifierJoursFeries();
  } else {
    // The end is copied because j is the table's own record, which InsererJour overwrites.
    // Removing 12 from 10 to 14 shortens the range to 10 to 11, then inserts 13 to 14.
    const TDateTime fin = j.Fin;
    j.Fin = date - 1;
    ModifierJoursFeries();
    InsererJour(date + 1, fin);
  }
  MarquerBaseModifiee();
  return true;
}

// Takes down the record numbers in index order before any work is done, so that callers can change
// keys or delete records without upsetting the walk. The table is left moved.
std::vector<uint32_t> NumerosJoursFeries(int32_t index) {
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(XiNombre(TableJoursFeries)));
  for (bool encore = XiPremier(TableJoursFeries, index); encore; encore = XiSuivant(TableJoursFeries, index))
    numeros.push_back(XiNumeroCourant(TableJoursFeries));
  return numeros;
}

}  // namespace

void CreerTableJoursFeries() {
  LibererTableJoursFeries();
  // Must come before the index definitions: the segments are described by the addresses of fields
  // in the record this call provides.
  XiCreerTable(TableJoursFeries, 0, static_cast<int32_t>(sizeof(TypeJourFerie)), 3);
  XiDefinirIndex(TableJoursFeries, kIndexIdentJourFerie, 1, false);
  XiDefinirSegment(TableJoursFeries, kIndexIdentJourFerie, 1, &TableJoursFeries->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(TableJoursFeries, kIndexDebutJourFerie, 1, true);
  XiDefinirSegment(TableJoursFeries, kIndexDebutJourFerie, 1, &TableJoursFeries->Debut, 8, ComparerReel);
  XiDefinirIndex(TableJoursFeries, kIndexFinJourFerie, 1, false);
  XiDefinirSegment(TableJoursFeries, kIndexFinJourFerie, 1, &TableJoursFeries->Fin, 8, ComparerReel);
}

void LibererTableJoursFeries() {
  if (!ExisteJoursFeries()) return;
  XiDetruireTable(TableJoursFeries);
  // Null again, so that ExisteJoursFeries turns later calls away until the table is recreated.
  TableJoursFeries = nullptr;
}

void SauverPositionJoursFeries() {
  if (ExisteJoursFeries()) XiSauverPosition(TableJoursFeries);
}

bool RestaurerPositionJoursFeries() { return ExisteJoursFeries() && XiRestaurerPosition(TableJoursFeries); }

// The searched id is written over the current record's, so a failed search returns to the record
// that was current. Only an exact match counts.
bool PositionnerJourFerie(int32_t ident) {
  if (!ExisteJoursFeries()) return false;
  const uint32_t courant = XiNumeroCourant(TableJoursFeries);
  TableJoursFeries->Ident = ident;
  XiChercher(TableJoursFeries, kIndexIdentJourFerie);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableJoursFeries, courant);
  return false;
}

bool JourFerieStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypeJourFerie*>(table);
  const auto* octets = static_cast<const uint8_t*>(stocke);
  TDateTime debut = 0;
  TDateTime fin = 0;
  std::memcpy(&debut, octets, 8);
  std::memcpy(&fin, octets + 8, 8);
  // Tested before the record is touched, so a refused holiday leaves it as it was. The finite
  // tests are needed besides the order test, since any comparison with a NaN is false and would
  // let it through.
  if (!std::isfinite(debut) || !std::isfinite(fin) || fin < debut) return false;
  r->Ident = ident;
  r->Debut = debut;
  r->Fin = fin;
  return true;
}

bool JourFerieStockeVersMemoireAncien(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  auto* r = static_cast<TypeJourFerie*>(table);
  TDateTime date = 0;
  std::memcpy(&date, stocke, 8);
  if (!std::isfinite(date)) return false;
  r->Ident = ident;
  r->Debut = date;
  r->Fin = date;
  return true;
}

bool JourFerieMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeJourFerie*>(table);
  auto* octets = static_cast<uint8_t*>(stocke);
  std::memcpy(octets, &r->Debut, 8);
  std::memcpy(octets + 8, &r->Fin, 8);
  // The id is not among the stored bytes, so the record in memory receives it here.
  r->Ident = ident;
  return true;
}

void InscrireTableJoursFeries() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementJoursFeries, VersionBase, ancienne);
  // The address of the pointer is registered, not its value, which changes whenever the table is
  // created or released. The flag filled just above picks the reading routine that matches the
  // stored size.
  const int32_t numero = EnregistrerTablePersistante(
      TamponJourFerieStocke, reinterpret_cast<void**>(&TableJoursFeries), taille, kExtensionJoursFeries,
      ancienne ? JourFerieStockeVersMemoireAncien : JourFerieStockeVersMemoire, JourFerieMemoireVersStocke, nullptr,
      0, nullptr, ApresApplicationJoursFeries, NotificationJoursFeries, nullptr, nullptr, PositionnerJourFerie, 0);
  NumerosTables[kEmplacementJoursFeries] = numero;
}

int32_t NumeroTableJoursFeries() { return NumerosTables[kEmplacementJoursFeries]; }

bool AjouterJourFerie(TDateTime date) {
  if (!ExisteJoursFeries()) return false;
  CommandeEnCours commande(CM_AJOUTER_UN_JOUR_FERIE);
  // The server receives the date as given; the time of day is dropped only on the local route, in
  // AjouterJourLocal.
  if (EstHorsModeExclusif() == 1) return EnvoyerJoursFeries(CM_AJOUTER_UN_JOUR_FERIE, 0, date, 0, 8);
  return AjouterJourLocal(date);
}

bool AjouterJoursFeries(TDateTime depuis, TDateTime jusqua) {
  if (!ExisteJoursFeries()) return false;
  CommandeEnCours commande(CM_AJOUTER_JOURS_FERIES);
  if (EstHorsModeExclusif() == 1) return EnvoyerJoursFeries(CM_AJOUTER_JOURS_FERIES, 0, depuis, jusqua, 16);
  bool resultat = true;
  // In an empty table, 1 to 3 is built by inserting 1, then moving the end of that range to 2 and
  // to 3. Both bounds are floored, so the last day is included whatever its time.
  for (TDateTime jour = Jour(depuis); jour <= Jour(jusqua); jour += 1) resultat = AjouterJourLocal(jour);
  return resultat;
}

bool SupprimerJourFerie() {
  // Record number 0 means that no holiday is current, hence none to delete or to name to the
  // server.
  if (!ExisteJoursFeries() || XiNumeroCourant(TableJoursFeries) == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_JOUR_FERIE);
  if (EstHorsModeExclusif() == 1) return EnvoyerJoursFeries(CM_SUPPRIMER_JOUR_FERIE, TableJoursFeries->Ident, 0, 0, 0);
  SupprimerJoursFeries();
  MarquerBaseModifiee();
  return true;
}

bool SupprimerUnJourFerie(TDateTime date) {
  if (!ExisteJoursFeries()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_UN_JOUR_FERIE);
  if (EstHorsModeExclusif() == 1) return EnvoyerJoursFeries(CM_SUPPRIMER_UN_JOUR_FERIE, 0, date, 0, 8);
  return SupprimerJourLocal(date);
}

bool SupprimerJoursFeries(TDateTime depuis, TDateTime jusqua) {
  if (!ExisteJoursFeries()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_JOURS_FERIES);
  if (EstHorsModeExclusif() == 1) return EnvoyerJoursFeries(CM_SUPPRIMER_JOURS_FERIES, 0, depuis, jusqua, 16);
  bool resultat = true;
  // Going day by day lets ranges be cut at either bound: removing 11 to 12 from 10 to 14 leaves 10
  // to 10 and 13 to 14.
  for (TDateTime jour = Jour(depuis); jour <= Jour(jusqua); jour += 1) resultat = SupprimerJourLocal(jour);
  return resultat;
}

// Deletes the ranges wholly outside the two dates and trims those that cross one. With 100 and 200
// as bounds, 90 to 99 goes, 95 to 103 becomes 100 to 103 and 195 to 210 becomes 195 to 200. The
// bounds are stored unrounded, so they must be whole days.
bool SupprimerJoursFeriesHorsDates(TDateTime premiereDate, TDateTime derniereDate) {
  if (!ExisteJoursFeries()) return false;
  CommandeEnCours commande(CM_SUPPRIMER_JOURS_FERIES_HORS_DATES);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerJoursFeries(CM_SUPPRIMER_JOURS_FERIES_HORS_DATES, 0, premiereDate, derniereDate, 16);
  for (uint32_t numero : NumerosJoursFeries(kIndexDebutJourFerie)) {
    if (!XiAllerA(TableJoursFeries, numero)) continue;
    TypeJourFerie& j = *TableJoursFeries;
    if (j.Fin < premiereDate || j.Debut > derniereDate) {
      SupprimerJoursFeries();
      MarquerBaseModifiee();
      continue;
    }
    bool change = false;
    if (j.Debut < premiereDate) {
      // This range covers the new start, so no other range can begin there and the unique start
      // index accepts the key.
      j.Debut = premiereDate;
      change = true;
    }
    if (j.Fin > derniereDate) {
      j.Fin = derniereDate;
      change = true;
    }
    if (change && ModifierJoursFeries()) MarquerBaseModifiee();
  }
  return true;
}

void FusionnerJoursFeries() {
  if (!ExisteJoursFeries() || XiNombre(TableJoursFeries) < 2) return;
  // Ranges never overlap, so the order of the ends is the order of the starts: each range can only
  // join the one kept just before it, and one pass joins every run of touching ranges.
  const std::vector<uint32_t> numeros = NumerosJoursFeries(kIndexFinJourFerie);
  // The number of the range that absorbs its followers; it moves on as soon as a range does not
  // touch it.
  uint32_t garde = numeros.front();
  for (size_t i = 1; i < numeros.size(); ++i) {
    if (!XiAllerA(TableJoursFeries, numeros[i])) continue;
    // A copy, because going back to the kept range replaces the record.
    const TypeJourFerie suivant = *TableJoursFeries;
    if (!XiAllerA(TableJoursFeries, garde) || TableJoursFeries->Fin + 1 != suivant.Debut) {
      garde = numeros[i];
      continue;
    }
    // The kept range is extended before the absorbed one is deleted. For 1 to 2 and 3 to 3, both
    // end on 3 for a moment, which the end index allows since it takes duplicates.
    TableJoursFeries->Fin = suivant.Fin;
    ModifierJoursFeries();
    XiAllerA(TableJoursFeries, numeros[i]);
    SupprimerJoursFeries();
    MarquerBaseModifiee();
  }
}

bool EstJourFerie(TDateTime date) {
  // Leaves before the position is saved, so that every save below has its restore.
  if (!ExisteJoursFeries() || XiNombre(TableJoursFeries) == 0) return false;
  date = Jour(date);
  SauverPositionJoursFeries();
  TableJoursFeries->Debut = date;
  XiChercher(TableJoursFeries, kIndexDebutJourFerie);
  bool ferie = false;
  if (StatutXi == XiTrouve) {
    ferie = true;
  } else {
    // The holiday starting last before the date.
    const bool avant = StatutXi == XiTrouveDifferent ? XiPrecedent(TableJoursFeries, kIndexDebutJourFerie) &&
                                                           XiRang(TableJoursFeries, kIndexDebutJourFerie) > 0
                                                     : XiDernier(TableJoursFeries, kIndexDebutJourFerie);
    // Since ranges do not overlap, only the one starting last before the date can reach it. With
    // 10 to 12 and 20 to 20, day 11 lands on 20, steps back to 10 and is a holiday; day 13 steps
    // back too, but 12 is before 13.
    ferie = avant && TableJoursFeries->Debut < date && TableJoursFeries->Fin >= date;
  }
  RestaurerPositionJoursFeries();
  return ferie;
}

bool SemaineEntierementFeriee(int32_t semaine) {
  // Weeks count from 1: week 3 starts 14 days after the first date of the base.
  const TDateTime debut = ParametresDeLaBase().PremiereDate() + 7.0 * (semaine - 1);
  for (int32_t j = 0; j < 7; ++j)
    if (!EstJourFerie(debut + j)) return false;
  return true;
}

// The offset counts from the first day of the week, 0 being that day: offset 3 in week 2 is the
// first date plus 10.
bool JourFerieDansSemaines(int32_t decalageJour, const TypeDomaineHebdomadaire& semaines) {
  const TDateTime premiere = ParametresDeLaBase().PremiereDate();
  for (int32_t s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (semaines.Contient(s) && EstJourFerie(premiere + 7.0 * (s - 1) + decalageJour)) return true;
  return false;
}

// Dates are worked out from the first date passed in, not from the parameters of the base as in
// the two queries above.
TypeDomaineHebdomadaire SemainesFerieesDuJour(int32_t jour, const TypeDomaineHebdomadaire& semaines,
                                              TDateTime premiereDate) {
  TypeDomaineHebdomadaire resultat{};
  for (int32_t s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (semaines.Contient(s) && EstJourFerie(TJourTS::DateDuJourDeSemaine(jour, s, premiereDate)))
      resultat.Inclure(s);
  return resultat;
}

int32_t NombreSemainesFerieesDuJour(int32_t jour, const TypeDomaineHebdomadaire& semaines, uint8_t jours,
                                    TDateTime premiereDate) {
  // Bit n of jours stands for day n and bit 0 is not used: with bits 1 to 5 set, day 6 counts 0
  // weeks.
  if (jour < 1 || jour > 7 || ((jours >> jour) & 1) == 0) return 0;
  return TMethodesDomaine::NombreSemaines(SemainesFerieesDuJour(jour, semaines, premiereDate));
}

int32_t NombreJoursOuvresFeriesDansSemaines(const TypeDomaineHebdomadaire& semaines, TDateTime derniereDate,
                                            TDateTime premiereDate) {
  if (!ExisteJoursFeries() || semaines.EstVide() || XiNombre(TableJoursFeries) == 0) return 0;
  const TParametresBase& parametres = ParametresDeLaBase();
  // Upper limit of the answer: 3 weeks of 5 working days cannot give more than 15.
  const int32_t plafond = TMethodesDomaine::NombreSemaines(semaines) * parametres.NombreJoursOuvres();
  const TDateTime debutSemaines = premiereDate + 7.0 * (TMethodesDomaine::PremiereSemaine(semaines) - 1);
  SauverPositionJoursFeries();
  int32_t nombre = 0;
  TableJoursFeries->Debut = debutSemaines;
  XiChercher(TableJoursFeries, kIndexDebutJourFerie);
  for (bool encore = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       encore && TableJoursFeries->Debut <= Jour(derniereDate);
       encore = XiSuivant(TableJoursFeries, kIndexDebutJourFerie)) {
    for (TDateTime jour = TableJoursFeries->Debut; jour <= TableJoursFeries->Fin; jour += 1) {
      // Days 0 to 6 after the first date are week 1: a day 13 after it gives 1 + 1 = 2, a day 14
      // after it gives 2 + 1 = 3.
      const auto semaine = static_cast<int32_t>(std::floor((jour - premiereDate) / 7.0)) + 1;
      if (semaines.Contient(semaine) && semaine <= kDerniereSemaineDomaine && parametres.EstJourOuvre(jour)) ++nombre;
    }
  }
  RestaurerPositionJoursFeries();
  return nombre < plafond ? nombre : plafond;
}

bool ParcourirJoursFeries(const RoutineJourFerie& routine) {
  if (!ExisteJoursFeries()) return false;
  bool resultat = false;
  // The table is repositioned by number at each turn, so the routine may move it. Its argument is
  // the table's record itself and changes with such a move. The routine stops the walk by
  // answering true.
  for (uint32_t numero : NumerosJoursFeries(0)) {
    if (!XiAllerA(TableJoursFeries, numero)) continue;
    resultat = routine(*TableJoursFeries);
    if (resultat) break;
  }
  return resultat;
}

int32_t NombreJoursFeries() { return ExisteJoursFeries() ? XiNombre(TableJoursFeries) : 0; }

void InitialiserModuleJoursFeries() {}

void FinaliserModuleJoursFeries() { LibererTableJoursFeries(); }
