/*
 * Manages the rooms of one room group: how many are used at each slot of each week, which other
 * rooms could join, and the distribution of the group's courses among its rooms. Opening takes a
 * snapshot of the group's occupation and narrows the course extraction to its courses; closing
 * gives the courses their extraction flags back. Adding or removing a room edits LignesGroupe,
 * then recalculates occupation from the snapshot, then the missing rooms, and lastly writes the
 * memberships. The work goes through the tables' current records, so many steps put a record back
 * after a call that may have moved it.
 */
#include "screens/resources/SupGener.h"

#include <algorithm>
#include <cstring>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Intervalles.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/transport/CommunicationTcp.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "placement/GroupesSalles.h"
#include "screens/admin/BrancherClient.h"
#include "shell/FicheGlobales.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::ecrans {

namespace {

bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// An occupation word packs a count of units, read through kMasqueValeurMot, with flag bits for
// unavailability. The two parts have to be read separately.
bool Indisponible(uint32_t mot) { return (mot & kBitIndispo) != 0; }

// The slots a placed course covers, clipped to the week.
template <typename F>
void PourChaqueCreneauCours(const TypeCours& c, int32_t creneaux, F f) {
  // The sum is done in 64 bits so that place plus duration cannot overflow. Place 10 with duration
  // 4 gives slots 10 to 13, or 10 and 11 in a week of 12 slots; a duration of 0 gives none.
  const int64_t debut = c.Place;
  const int64_t fin = std::min<int64_t>(debut + static_cast<int64_t>(c.Duree) - 1, creneaux - 1);
  for (int64_t s = debut; s <= fin; ++s) f(static_cast<int32_t>(s));
}

// The whole of a split course is left out because its fractions are courses too, and counting both
// would take the same slots twice.
bool CoursCompte(const TypeCours& c) { return EtatPlace(c.Etat) && c.Genre != kGenreCoursEntier; }

}  // namespace

bool BaseMarqueeModifiee() { return shell::FicheGlobales != nullptr && shell::FicheGlobales->FichierOrz.Modifie(); }

void EffacerMarqueBaseModifiee() {
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->FichierOrz.SetModifie(false);
}

TGroupeSalles::TGroupeSalles() { EnsembleInitialiser(SallesRetirees); }

TGroupeSalles::~TGroupeSalles() {
  // Closing comes first: it gives the courses their extraction flags back and still empties
  // SallesRetirees, which must not be freed before that.
  FermerGroupeSalles();
  EnsembleLiberer(SallesRetirees);
}

// Weeks are laid end to end, each with creneaux_ words: with 100 slots, week 3 and slot 7 give
// 307. The arguments are not checked here, so callers keep them within 0 to 52 and below
// creneaux_.
size_t TGroupeSalles::Indice(int32_t semaine, int32_t creneau) const {
  return static_cast<size_t>(semaine) * static_cast<size_t>(creneaux_) + static_cast<size_t>(creneau);
}

uint32_t TGroupeSalles::Occupation(int32_t semaine, int32_t creneau) const {
  if (semaine < 1 || semaine > 52 || creneau < 0 || creneau >= creneaux_) return 0;
  return occupation_[Indice(semaine, creneau)];
}

// Week 0 is accepted here, unlike in Occupation: in libre_ that row holds, slot by slot, how many
// added rooms are free to absorb a unit.
uint32_t TGroupeSalles::Libre(int32_t semaine, int32_t creneau) const {
  if (semaine < 0 || semaine > 52 || creneau < 0 || creneau >= creneaux_) return 0;
  return libre_[Indice(semaine, creneau)];
}

uint32_t TGroupeSalles::SalleALaLigne(int32_t position) const {
  return position >= 1 && position <= LignesGroupe.Nombre() ? LignesGroupe.Element(position) : 0;
}

int32_t TGroupeSalles::PositionDeSalle(uint32_t salle) const {
  // Empty rows hold 0, so a search for room 0 would find one of them instead of failing.
  if (salle == 0) return -1;
  return LignesGroupe.IndiceDe(salle);
}

bool TGroupeSalles::DansSallesRetirees(uint32_t salle) const {
  int32_t position = 0;
  return EnsembleChercher(salle, SallesRetirees, position);
}

// Takes the mark's state from before the operation. If the base was already modified, the mark
// stays, so that real unsaved changes are not forgotten.
void TGroupeSalles::MarquerSansModification(bool modifieeAvant) const {
  if (!modifieeAvant) EffacerMarqueBaseModifiee();
}

// ---- Opening and closing ----------------------------------------------------------------------------

void TGroupeSalles::OuvrirGroupeSalles() {
  // The group must be the current resource on entry. It is made current again after each step,
  // since the calculations and walks move through the same table.
  if (TableRessources == nullptr || !EstGroupeDeSalles()) return;
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  InitialiserGroupeSalles();
  XiAllerA(TableRessources, groupe);
  // Restricting the extraction to the group's courses is the screen's own doing: a base that had
  // nothing to save still has nothing to save.
  const bool modifieeAvant = BaseMarqueeModifiee();
  PreparerCoursGroupe();
  MarquerSansModification(modifieeAvant);
  XiAllerA(TableRessources, groupe);
}

void TGroupeSalles::FermerGroupeSalles() {
  if (!Ouvert()) return;
  // Only the mark the restoring itself causes is cleared: memberships changed meanwhile keep theirs.
  const bool modifieeAvant = BaseMarqueeModifiee();
  TerminerGroupeSalles();
  MarquerSansModification(modifieeAvant);
}

// Expects the group as the current resource and fills the whole state of the edit. The order
// matters: creneaux_ before any use of Indice, the occupation before its copies, and the rows
// before the missing rooms are counted.
void TGroupeSalles::InitialiserGroupeSalles() {
  SauverPositionRessources();
  semainesModifiables_ = SemainesConsiderees;
  creneaux_ = CreneauxParSemaine();
  GroupeCourant = XiNumeroCourant(TableRessources);
  SallesNecessaires = TableRessources->Salle.NombreSalles;
  // The group's units in use, week by week, with its unavailabilities.
  CalculerOccupationRessource(true, kDomaineComplet);
  // There are 53 rows because the weeks are numbered from 1 to 52 and row 0 is kept apart from
  // them.
  occupationBase_.assign(static_cast<size_t>(53) * static_cast<size_t>(creneaux_), 0);
  for (int w = 0; w <= 52; ++w)
    std::memcpy(occupationBase_.data() + Indice(w, 0), OccupationRessource->Mots[w],
                static_cast<size_t>(creneaux_) * sizeof(uint32_t));
  // The shared OccupationRessource is released here, so everything needed later has to be in
  // occupationBase_ by now.
  LibererOccupationRessource();
  // The base stays untouched from here on; occupation_ and libre_ are working copies that
  // RecalculerOccupationGroupe derives from it afresh.
  occupation_ = occupationBase_;
  libre_ = occupationBase_;
  // No room has been added yet, so nothing is absorbed and row 0 starts at zero.
  std::fill(libre_.begin(), libre_.begin() + creneaux_, 0);
  SallesAjoutees = 0;
  LignesGroupe.Vider();
  LignesGroupe.DefinirCapacite(kCapaciteLignesGroupe);
  XiAllerA(TableRessources, GroupeCourant);
  ParcourirSallesDuGroupe(
      [](void* d) {
        auto* g = static_cast<TGroupeSalles*>(d);
        // Rooms beyond the capacity are left out of the rows, and so out of SallesMembres, which
        // is counted from the rows.
        if (g->LignesGroupe.Nombre() < kCapaciteLignesGroupe) g->LignesGroupe.Ajouter(XiNumeroCourant(TableRessources));
        return false;
      },
      this);
  SallesMembres = LignesGroupe.Nombre();
  EnsembleVider(SallesRetirees);
  CalculerSallesManquantes();
  RestaurerPositionRessources();
}

// Works in two passes: all courses leave the extraction with their flags remembered, then the
// group's courses that can be distributed come back. AucunCoursAGenerer stays true when none does.
void TGroupeSalles::PreparerCoursGroupe() {
  AucunCoursAGenerer = true;
  extractionsSauvees_.clear();
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  // Every course (a fraction follows its whole course) leaves the extraction, its flag kept by
  // course so that closing gives each its own back and leaves courses created meanwhile alone.
  std::vector<uint32_t> cours;
  // The numbers are collected before any flag changes, so the walk through the table does not
  // depend on what changing the extraction does to the current record.
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (TableCours->Genre != kGenreFraction) cours.push_back(XiNumeroCourant(TableCours));
  for (uint32_t c : cours) {
    if (!XiAllerA(TableCours, c)) continue;
    // Must be read before the next call clears it, as this is the value RestaurerExtractionCours
    // gives back.
    extractionsSauvees_[c] = TableCours->DansExtraction;
    ModifierExtractionCoursCourant(false, false);
  }
  // Then the placed courses of the working weeks that hold the group on a modifiable week come back.
  if (TableRessources != nullptr && XiAllerA(TableRessources, GroupeCourant)) {
    ParcourirCoursRessourceCouranteParMethode(
        [this](void*) {
          const TypeCours& c = *TableCours;
          // The first pass cleared the flags, so a set flag here means that the course already
          // came back through an earlier link.
          if (c.DansPeriode == 0 || c.DansExtraction != 0 || !EtatPlace(c.Etat)) return false;
          if (TableRelationsCours->Genre != kGenreSalle) return false;
          // The three sets must share a week. A course placed on weeks 1 to 10 and linked to the
          // group on 5 to 20 comes back if weeks 8 to 30 are modifiable, through weeks 8 to 10.
          if ((c.SemainesPlacees & TableRelationsCours->Semaines & semainesModifiables_).EstVide()) return false;
          const uint32_t groupe = XiNumeroCourant(TableRessources);
          ModifierExtractionCoursCourant(true, false);
          // The walk runs over the current resource's courses, so the group is put back in case
          // the extraction change moved the record.
          XiAllerA(TableRessources, groupe);
          AucunCoursAGenerer = false;
          return false;
        },
        nullptr, true, semainesModifiables_, false);
  }
  RestaurerPointeurCours();
}

void TGroupeSalles::RestaurerExtractionCours() {
  if (TableCours == nullptr) {
    extractionsSauvees_.clear();
    return;
  }
  SauverPointeurCours();
  // A course deleted since the opening is no longer found and is skipped. The map is emptied
  // afterwards, so a second call changes nothing.
  for (const auto& [c, dans] : extractionsSauvees_)
    if (XiAllerA(TableCours, c) && TableCours->Genre != kGenreFraction) ModifierExtractionCoursCourant(dans != 0, false);
  extractionsSauvees_.clear();
  RestaurerPointeurCours();
}

void TGroupeSalles::TerminerGroupeSalles() {
  // Kept in a local because GroupeCourant is reset below, while the group still has to be made the
  // current resource at the end.
  const uint32_t groupe = GroupeCourant;
  occupationBase_.clear();
  occupation_.clear();
  libre_.clear();
  RestaurerExtractionCours();
  LignesGroupe.Vider();
  EnsembleVider(SallesRetirees);
  sallesTotales_.clear();
  sallesPartielles_.clear();
  GroupeCourant = 0;
  SallesMembres = SallesAjoutees = SallesManquantes = 0;
  if (TableRessources != nullptr && groupe != 0) XiAllerA(TableRessources, groupe);
}

// ---- Rooms still needed ------------------------------------------------------------------------------

void TGroupeSalles::CalculerSallesManquantes() {
  // For each slot, the highest libre_ count over the modifiable weeks, less what the added rooms
  // absorb there, gives a need; the worst slot decides. With a count of 5, 1 absorbed and 3
  // members, the need is 4 and one room is missing.
  uint32_t pic = 0, picTravail = 0, besoin = 0;
  for (int32_t s = 0; s < creneaux_; ++s) {
    uint32_t libreMax = 0;
    for (int w = 1; w <= 52; ++w) {
      const uint32_t u = occupation_[Indice(w, s)] & kMasqueValeurMot;
      pic = std::max(pic, u);
      // PicOccupation covers all the weeks and PicOccupationTravail just the modifiable ones,
      // hence the test between the two. EvaluerSalle picks one or the other according to the week.
      if (!semainesModifiables_.Contient(w)) continue;
      picTravail = std::max(picTravail, u);
      libreMax = std::max(libreMax, libre_[Indice(w, s)] & kMasqueValeurMot);
    }
    // Row 0 is one figure per slot for the whole year, because an added room that is free at a
    // slot is counted there once and not week by week.
    const uint32_t absorbe = libre_[Indice(0, s)] & kMasqueValeurMot;
    if (libreMax > absorbe) besoin = std::max(besoin, libreMax - absorbe);
  }
  PicOccupation = pic;
  PicOccupationTravail = picTravail;
  SallesManquantes = static_cast<int32_t>(besoin) > SallesMembres ? static_cast<int32_t>(besoin) - SallesMembres : 0;
  // The filled rows move as one block behind X empty positions.
  std::vector<uint32_t> salles;
  for (int32_t i = 1; i <= LignesGroupe.Nombre(); ++i)
    if (LignesGroupe.Element(i) != 0) salles.push_back(LignesGroupe.Element(i));
  // Empty rows take the places the rooms leave: with a capacity of 20 and 18 rooms, a need of 3
  // shows 2 empty rows, and SallesManquantes is lowered to 2 so that it equals their number.
  const int32_t vides = std::min(SallesManquantes, kCapaciteLignesGroupe - static_cast<int32_t>(salles.size()));
  SallesManquantes = std::max(vides, 0);
  LignesGroupe.DefinirNombre(0);
  // Rooms missing are positions 1 to SallesManquantes, followed by the rooms in their former
  // order. AjouterSalleAuGroupe relies on this layout to find an empty row.
  for (int32_t i = 0; i < SallesManquantes; ++i) LignesGroupe.Ajouter(0);
  for (uint32_t salle : salles) LignesGroupe.Ajouter(salle);
}

// ---- Occupation after changes ------------------------------------------------------------------------

void TGroupeSalles::RecalculerOccupationGroupe() {
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  // Starting again from the base keeps repeated calls from piling up the same additions and
  // removals.
  occupation_ = occupationBase_;
  const int32_t creneaux = creneaux_;
  // Rooms taken out give back the units their own courses held.
  for (int32_t i = 0; i < SallesRetirees.Nombre; ++i) {
    if (!XiAllerA(TableRessources, SallesRetirees.Valeurs[i])) continue;
    ParcourirCoursRessourceCouranteParMethode(
        [this, creneaux](void*) {
          const TypeCours& c = *TableCours;
          if (!CoursCompte(c)) return false;
          const TypeDomaineHebdomadaire semaines = c.SemainesPlacees & TableRelationsCours->Semaines;
          for (int w = 1; w <= 52; ++w) {
            if (!semaines.Contient(w)) continue;
            PourChaqueCreneauCours(c, creneaux, [&](int32_t s) {
              uint32_t& mot = occupation_[Indice(w, s)];
              // The count shares its word with flag bits, so taking 1 from a count of 0 would
              // borrow from them and corrupt the unavailability.
              if ((mot & kMasqueValeurMot) > 0) mot -= 1;
            });
          }
          return false;
        },
        nullptr, false, semainesModifiables_, false);
  }
  // Copied after the removals and before the additions: the units given back lower both arrays,
  // while an added room changes each of them differently.
  libre_ = occupation_;
  std::fill(libre_.begin(), libre_.begin() + creneaux_, 0);
  // Added rooms (in no group yet): where one has its own course, the group uses one more unit on
  // the course's weeks and has one less free unit on the other weeks; where it is free, it absorbs.
  std::vector<TypeDomaineHebdomadaire> semainesCreneau(static_cast<size_t>(creneaux_));
  for (int32_t i = 1; i <= LignesGroupe.Nombre(); ++i) {
    const uint32_t salle = LignesGroupe.Element(i);
    if (salle == 0 || GroupeDeSallesDe(salle) != 0 || !XiAllerA(TableRessources, salle)) continue;
    // The vector is reused from room to room, so the weeks of the previous room have to be wiped.
    std::fill(semainesCreneau.begin(), semainesCreneau.end(), TypeDomaineHebdomadaire{});
    std::vector<uint8_t> occupe(static_cast<size_t>(creneaux_), 0);
    ParcourirCoursRessourceCouranteParMethode(
        [&](void*) {
          const TypeCours& c = *TableCours;
          if (!CoursCompte(c)) return false;
          if ((c.SemainesPlacees & TableRelationsCours->Semaines & semainesModifiables_).EstVide()) return false;
          const TypeDomaineHebdomadaire lien = TableRelationsCours->Semaines;
          PourChaqueCreneauCours(c, creneaux, [&](int32_t s) {
            // Kept beside the weeks because the two answer different questions: whether the room
            // has its own course at this slot at all, and on which weeks.
            occupe[static_cast<size_t>(s)] = 1;
            semainesCreneau[static_cast<size_t>(s)] |= lien;
          });
          return false;
        },
        nullptr, false, semainesModifiables_, false);
    for (int32_t s = 0; s < creneaux_; ++s) {
      if (occupe[static_cast<size_t>(s)] == 0) {
        // The room has no course of its own here and can take one of the group's units at this
        // slot.
        libre_[Indice(0, s)] += 1;
        continue;
      }
      // Say the room has its own course at this slot on week 3 but not on week 4, and both words
      // hold 4. On week 3 occupation_ rises to 5; on week 4 libre_ falls to 3.
      for (int w = 1; w <= 52; ++w) {
        if (!semainesModifiables_.Contient(w)) continue;
        if (semainesCreneau[static_cast<size_t>(s)].Contient(w)) {
          occupation_[Indice(w, s)] += 1;
        } else {
          uint32_t& f = libre_[Indice(w, s)];
          if ((f & kMasqueValeurMot) > 0) f -= 1;
        }
      }
    }
  }
  RestaurerPositionRessources();
  // Callers go on with the group as the current resource, whatever was current before.
  XiAllerA(TableRessources, GroupeCourant);
}

// ---- Candidates ------------------------------------------------------------------------------------

EvaluationSalle TGroupeSalles::EvaluerSalle(int32_t capaciteGroupe, uint32_t siteGroupe) {
  // Judges the current resource as a candidate. The cheap refusals come first: size, site,
  // capacity, membership, rows already shown. Then come the unavailabilities, and last the room's
  // own courses.
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return kSalleNonProposee;
  const uint32_t salle = XiNumeroCourant(TableRessources);
  if (TableRessources->Salle.NombreSalles > 1) return kSalleNonProposee;
  if (SiteDeLaSalle() != siteGroupe) return kSalleNonProposee;
  const int32_t capacite = EffectifRessource();
  // A capacity of 0 sets no limit. For a group of 30, a room of 24 is refused, while one of 30 or
  // of 0 goes on.
  if (capacite != 0 && capacite < capaciteGroupe) return kSalleNonProposee;
  // A room that belongs to a group is refused, except one taken out during this edit, which may
  // come back.
  if (GroupeDeSallesDe(salle) != 0 && !DansSallesRetirees(salle)) return kSalleNonProposee;
  const int32_t rangs = std::min(SallesManquantes + SallesMembres + SallesAjoutees, LignesGroupe.Nombre());
  for (int32_t i = 1; i <= rangs; ++i)
    if (LignesGroupe.Element(i) == salle) return kSalleNonProposee;
  XiAllerA(TableRessources, salle);
  // An unavailability of the room where the group is free would take a unit away from it.
  const TypeDomaineHebdomadaire modifiables = semainesModifiables_;
  // The callback returns true at the first conflict, which ends the walk and refuses the room.
  const bool conflit = TableIndisponibilitesRessources != nullptr &&
      ParcourirIndisponibilitesRessource(
          [&](void*) {
            const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
            const int32_t premier = static_cast<int32_t>(i.Premier);
            const int32_t dernier = std::min(static_cast<int32_t>(i.Dernier), creneaux_ - 1);
            bool partoutIndisponible = true;
            for (int32_t s = premier; s <= dernier; ++s) {
              // Row 0 is asked before the weeks. A slot without the unavailability bit there is a
              // conflict at once, and if each slot has the all-weeks bit no single week needs
              // reading.
              const uint32_t mot = occupationBase_[Indice(0, s)];
              if (!Indisponible(mot)) return true;
              if ((mot & kBitIndispoToutesSemaines) == 0) partoutIndisponible = false;
            }
            if (partoutIndisponible) return false;
            // The room would be unavailable on every modifiable week, while the group was just
            // found not to be so on all weeks at each of these slots, so this is refused without
            // comparing week by week.
            if ((modifiables - i.Semaines).EstVide()) return true;
            for (int w = 1; w <= 52; ++w) {
              if (!i.Semaines.Contient(w)) continue;
              for (int32_t s = premier; s <= dernier; ++s)
                if (!Indisponible(occupation_[Indice(w, s)])) return true;
            }
            return false;
          },
          nullptr, kGenreIndisponibilite, modifiables, false);
  XiAllerA(TableRessources, salle);
  if (conflit) return kSalleNonProposee;
  // Where the room's own courses meet the group's busiest slots.
  EvaluationSalle reponse = kSalleTotale;
  // A negative need is read as 0. With a need of 0 the test below holds for any count, so one
  // course of the room's own at an available slot is enough to refuse it.
  const uint32_t n = static_cast<uint32_t>(std::max(SallesNecessaires, 0));
  const int32_t creneaux = creneaux_;
  ParcourirCoursRessourceCouranteParMethode(
      [&](void*) {
        const TypeCours& c = *TableCours;
        if (!CoursCompte(c)) return false;
        const TypeDomaineHebdomadaire semaines = c.SemainesPlacees & TableRelationsCours->Semaines;
        bool arret = false;
        for (int w = 1; w <= 52 && !arret; ++w) {
          if (!semaines.Contient(w)) continue;
          const uint32_t pic = modifiables.Contient(w) ? PicOccupationTravail : PicOccupation;
          PourChaqueCreneauCours(c, creneaux, [&](int32_t s) {
            // Returning from the lambda ends one slot and not the loop around it, so the flag
            // makes the remaining slots pass without effect.
            if (arret) return;
            const uint32_t mot = occupation_[Indice(w, s)];
            if (Indisponible(mot)) return;
            const uint32_t u = mot & kMasqueValeurMot;
            // With 5 rooms needed and a peak of 3, a slot using 5 refuses the room, one using 3 or
            // 4 makes it partial, and one using 2 changes nothing. A partial answer can still
            // become a refusal but does not return to total.
            if (u >= n) {
              reponse = kSalleNonProposee;
              arret = true;
            } else if (u >= pic) {
              reponse = kSallePartielle;
            }
          });
        }
        return arret;
      },
      nullptr, false, modifiables, false);
  XiAllerA(TableRessources, salle);
  return reponse;
}

void TGroupeSalles::CollecterSallesDisponibles(bool extraitesSeulement) {
  sallesTotales_.clear();
  sallesPartielles_.clear();
  if (TableRessources == nullptr || !XiAllerA(TableRessources, GroupeCourant)) return;
  // Read while the group is current, since the loops below move to the candidate rooms.
  const int32_t capacite = EffectifRessource();
  const uint32_t site = SiteDeLaSalle();
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  std::vector<uint32_t> salles;
  // The rooms are listed in full before any is judged, because EvaluerSalle moves the record this
  // walk depends on. The loop ends at the first record of another kind, and both lists keep the
  // order of the name index.
  PositionnerSurGenreRessource(kGenreSalle);
  XiChercher(TableRessources, kIndexRessourceNomUnique);
  for (bool b = XiNumeroCourant(TableRessources) != 0; b && TableRessources->Genre == kGenreSalle;
       b = XiSuivant(TableRessources, kIndexRessourceNomUnique))
    salles.push_back(XiNumeroCourant(TableRessources));
  for (uint32_t salle : salles) {
    // A room is offered through its own row of the lists, the extracted and visible rows only when
    // asked.
    if (TableRelationsRessources == nullptr || !ChercherRelationPropre(salle)) continue;
    if (extraitesSeulement && (TableRelationsRessources->Visible == 0 || TableRelationsRessources->Extraite == 0))
      continue;
    if (!XiAllerA(TableRessources, salle)) continue;
    switch (EvaluerSalle(capacite, site)) {
      case kSalleTotale: sallesTotales_.push_back(salle); break;
      case kSallePartielle: sallesPartielles_.push_back(salle); break;
      default: break;
    }
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
}

// ---- Adding and removing -----------------------------------------------------------------------------

bool TGroupeSalles::AjouterSalleAuGroupe(uint32_t salle) {
  if (Consultation() || !Ouvert() || salle == 0 || PositionDeSalle(salle) > 0) return false;
  if (GroupePlein()) return false;
  // Fills the last empty row, which lies next to the rooms, or else adds one at the end. From 0,
  // 0, A, B a new room C gives 0, C, A, B.
  const int32_t cible = SallesManquantes > 0 ? SallesManquantes : LignesGroupe.Nombre() + 1;
  if (cible > kCapaciteLignesGroupe) return false;
  // A room taken out during this edit becomes a member again instead of an added one, and must
  // leave SallesRetirees so that its units are no longer given back.
  if (DansSallesRetirees(salle)) {
    EnsembleRetirer(salle, SallesRetirees);
    ++SallesMembres;
  } else {
    ++SallesAjoutees;
  }
  if (cible > LignesGroupe.Nombre()) LignesGroupe.Ajouter(salle);
  else LignesGroupe.DefinirElement(cible, salle);
  // The missing rooms are counted from the arrays recalculated here. The memberships are written
  // last because the recalculation knows an added room by its having no group yet.
  RecalculerOccupationGroupe();
  CalculerSallesManquantes();
  AppliquerMembresGroupe();
  return true;
}

bool TGroupeSalles::RetirerSalleDuGroupe(int32_t position) {
  if (Consultation() || !Ouvert()) return false;
  const uint32_t salle = SalleALaLigne(position);
  // Covers both an empty row and a position outside the list, as SalleALaLigne gives 0 for either.
  if (salle == 0) return false;
  if (GroupeDeSallesDe(salle) != 0) {
    EnsembleAjouter(salle, SallesRetirees);
    SallesMembres = std::max(SallesMembres - 1, 0);
  } else {
    SallesAjoutees = std::max(SallesAjoutees - 1, 0);
  }
  // Closes the gap by moving the later rows up: taking position 2 out of A, B, C gives A, C, C,
  // and the shorter count then drops the last one.
  for (int32_t i = position; i < LignesGroupe.Nombre(); ++i) LignesGroupe.DefinirElement(i, LignesGroupe.Element(i + 1));
  LignesGroupe.DefinirNombre(LignesGroupe.Nombre() - 1);
  RecalculerOccupationGroupe();
  CalculerSallesManquantes();
  AppliquerMembresGroupe();
  return true;
}

// Writes the rows to the database as memberships: departures first, then arrivals. Rooms already
// in a group are passed over, so unchanged members are not written again.
void TGroupeSalles::AppliquerMembresGroupe() {
  if (!Ouvert() || TableRessources == nullptr) return;
  SauverPositionRessources();
  // 1. The rooms taken out leave every group and come into the extraction.
  if (SallesRetirees.Nombre > 0) {
    ModifierGroupeDeSallesListe(SallesRetirees, 0);
    for (int32_t i = 0; i < SallesRetirees.Nombre; ++i)
      if (XiAllerA(TableRessources, SallesRetirees.Valeurs[i])) AjouterRessourceAExtraction(1);
  }
  // 2. The rows' rooms that belong to no group yet.
  EnsembleCardinaux nouvelles;
  // This set has to be released at the end of the method, so a return added in between would need
  // to free it and restore the resource position.
  EnsembleInitialiser(nouvelles);
  for (int32_t i = 1; i <= LignesGroupe.Nombre(); ++i) {
    const uint32_t salle = LignesGroupe.Element(i);
    if (salle == 0 || GroupeDeSallesDe(salle) != 0 || !XiAllerA(TableRessources, salle)) continue;
    AjouterRessourceAExtraction(0);
    EnsembleAjouter(salle, nouvelles);
  }
  // 3. Their unavailabilities go (the group's own now rule them), then they join.
  if (nouvelles.Nombre > 0) {
    ViderIntervallesRessources(nouvelles);
    ModifierGroupeDeSallesListe(nouvelles, GroupeCourant);
  }
  // 4. The group in the extraction, each new room's own row visible.
  if (XiAllerA(TableRessources, GroupeCourant)) AjouterRessourceAExtraction(1);
  if (TableRelationsRessources != nullptr) {
    SauverPositionRelationsRessources();
    // The set, and not the rows, drives this loop, so rooms that were already members keep the
    // visibility they had.
    for (int32_t i = 0; i < nouvelles.Nombre; ++i) {
      if (!ChercherRelationPropre(nouvelles.Valeurs[i])) continue;
      TableRelationsRessources->Visible = 1;
      XiModifier(TableRelationsRessources);
    }
    RestaurerPositionRelationsRessources();
  }
  EnsembleLiberer(nouvelles);
  RestaurerPositionRessources();
}

// ---- Distribution ----------------------------------------------------------------------------------

bool TGroupeSalles::RepartitionPermise() const {
  // The group must be open and the session not in consultation mode; then either administering the
  // profile or the distribution right is enough.
  if (Consultation() || !Ouvert()) return false;
  return reseau::UtilisateurCourantAdministreProfilServeur() || reseau::DroitRepartirSalles();
}

std::string TGroupeSalles::TexteConfirmationRepartition() const {
  TParametresBase& parametres = ParametresDeLaBase();
  return TraduireCle("EcrGenerVoulezVousRepartirCours") + " " +
         TMethodesDomaineTS::TexteDomaineEntreJours(semainesModifiables_, parametres.PremierJourOuvre(),
                                                    "duau dd mmmm yyyy", parametres.DernierJourOuvre(),
                                                    parametres.PremiereDate()) +
         " ?";
}

bool TGroupeSalles::RepartirCours() {
  // The right and the user's word come first: nothing is taken from the other users before.
  if (!RepartitionPermise()) return false;
  // The question is put when the confirmation preference is on; any answer but yes ends here with
  // nothing changed.
  if (shell::Preferences.MessagesConfirmation != 0 &&
      controls::OrzMessageDlg(true, TexteConfirmationRepartition(), "", controls::GM_Confirmation,
                              controls::mdbYes | controls::mdbNo) != controls::mrYes)
    return false;
  reseau::TFicheNetClient* module = ModuleConnexion();
  if (module == nullptr) return false;
  // Remembered because the user may already hold exclusive use for other work, which must then
  // outlast this distribution.
  const bool tenueAvant = module->ClientDonnees.ModeExclusifClient();
  module->RaisonUsageExclusif = reseau::kRaisonRepartitionSalles;
  // If exclusive use is refused, the method ends before any membership or course is written.
  if (!module->ChangerModeUsageExclusif(false, reseau::AE_ChangementManuelMode, true)) return false;
  const uint32_t groupe = GroupeCourant;
  // The memberships are written before the distribution starts, so that it works on a group whose
  // stored rooms match the rows passed to it.
  AppliquerMembresGroupe();
  MarquerBaseModifiee();
  const bool fait = GenererSallesDuGroupe(groupe, LignesGroupe);
  // Given back once the work is done, so that the other users are not locked out by this screen.
  if (!tenueAvant && module->ClientDonnees.ModeExclusifClient())
    module->ChangerModeUsageExclusif(true, reseau::AE_ChangementManuelMode, false);
  return fait;
}

}  // namespace velcor::ecrans
