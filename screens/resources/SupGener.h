#pragma once
// The rooms of one room group, without a window: which rooms the group holds, how many more its
// courses need, which other rooms could join it (wholly or partly free where the group is busy),
// moving rooms in and out, applying the membership to the base, and distributing the group's placed
// courses over its rooms. The group-room screen (EcrGener.h) shows and forwards; a test drives this
// class alone.
//
// Occupation arrays: one slot word per (week, slot), `CreneauxParSemaine()` words per week, weeks
// 1 to 52 at index week x slots; the free array has an all-weeks entry at index 0 too. A word's
// value (kMasqueValeurMot) counts the group's units in use; its flags are the group's unavailability.
// Only the modifiable working weeks (the working weeks less the locked weeks) are computed on.
//
// Group rows: `LignesGroupe` from position 1: X empty positions (rooms still needed) first, then the
// M member rooms and the K rooms added that belonged to no group; never more than 100 positions.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/TableauCardinaux.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

inline constexpr int32_t kCapaciteLignesGroupe = 100;

// What a candidate room offers the group.
enum EvaluationSalle : uint8_t { kSalleNonProposee = 0, kSalleTotale = 1, kSallePartielle = 2 };

class TGroupeSalles {
 public:
  TGroupeSalles();
  ~TGroupeSalles();
  TGroupeSalles(const TGroupeSalles&) = delete;
  TGroupeSalles& operator=(const TGroupeSalles&) = delete;

  // Opening on the current resource (a room group): the occupation, the rows, the rooms still
  // needed, then the courses of the group alone in the extraction. Neither opening nor closing
  // leaves the base marked modified by their own doing.
  void OuvrirGroupeSalles();
  void FermerGroupeSalles();
  bool Ouvert() const { return GroupeCourant != 0; }

  // The steps of the opening and closing, public for the tests.
  void InitialiserGroupeSalles();
  void PreparerCoursGroupe();
  void RestaurerExtractionCours();
  void TerminerGroupeSalles();
  void CalculerSallesManquantes();
  void RecalculerOccupationGroupe();
  // On the current room, with the group's capacity and site.
  EvaluationSalle EvaluerSalle(int32_t capaciteGroupe, uint32_t siteGroupe);
  void CollecterSallesDisponibles(bool extraitesSeulement);

  // A room of the available lists joins the rows (at the last placeholder, else after the rows);
  // false with nothing changed when the group is full (`GroupePlein`), in consultation or for a
  // room the rows already hold. The membership is applied at once.
  bool AjouterSalleAuGroupe(uint32_t salle);
  bool GroupePlein() const { return SallesMembres + SallesAjoutees >= SallesNecessaires; }
  // The room at a position of the rows leaves them; the membership is applied at once.
  bool RetirerSalleDuGroupe(int32_t position);
  void AppliquerMembresGroupe();

  // "Repartir les cours": the right (administrator of the server profile or the right to distribute
  // rooms), the user's confirmation, then the exclusive use of the base, taken only now and given
  // back afterwards, whatever the outcome, when it was not held before. True when the courses were
  // distributed.
  bool RepartirCours();
  bool RepartitionPermise() const;
  // The question asked before distributing.
  std::string TexteConfirmationRepartition() const;

  // The rows as the screen shows them.
  int32_t NombreLignes() const { return LignesGroupe.Nombre(); }
  uint32_t SalleALaLigne(int32_t position) const;
  int32_t PositionDeSalle(uint32_t salle) const;
  const std::vector<uint32_t>& SallesTotales() const { return sallesTotales_; }
  const std::vector<uint32_t>& SallesPartielles() const { return sallesPartielles_; }
  bool DansSallesRetirees(uint32_t salle) const;
  const TypeDomaineHebdomadaire& SemainesModifiables() const { return semainesModifiables_; }
  // The extraction flags the opening saved, by course (the tests read them).
  const std::unordered_map<uint32_t, uint8_t>& ExtractionsSauvees() const { return extractionsSauvees_; }

  // U(w, s) and F's words; F(0, s) is its all-weeks entry.
  uint32_t Occupation(int32_t semaine, int32_t creneau) const;
  uint32_t Libre(int32_t semaine, int32_t creneau) const;

  uint32_t GroupeCourant = 0;
  int32_t SallesNecessaires = 0;  // N
  int32_t SallesMembres = 0;      // M
  int32_t SallesAjoutees = 0;     // K
  int32_t SallesManquantes = 0;   // X
  TTableauCardinaux LignesGroupe;
  EnsembleCardinaux SallesRetirees;
  uint32_t PicOccupation = 0;
  uint32_t PicOccupationTravail = 0;
  bool AucunCoursAGenerer = true;

 private:
  size_t Indice(int32_t semaine, int32_t creneau) const;
  void MarquerSansModification(bool modifieeAvant) const;

  int32_t creneaux_ = 0;
  TypeDomaineHebdomadaire semainesModifiables_;
  std::vector<uint32_t> occupationBase_;  // the group's own occupation, weeks 0..52
  std::vector<uint32_t> occupation_;      // U
  std::vector<uint32_t> libre_;           // F
  std::unordered_map<uint32_t, uint8_t> extractionsSauvees_;
  std::vector<uint32_t> sallesTotales_, sallesPartielles_;
};

// Whether the open base carries unsaved changes, and clearing that mark (the screen's opening and
// closing give back the state they found).
bool BaseMarqueeModifiee();
void EffacerMarqueBaseModifiee();

}  // namespace velcor::ecrans
