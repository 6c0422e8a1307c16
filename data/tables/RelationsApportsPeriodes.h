#pragma once
// For a class, part or option and one subject contribution: the calendar period in which the
// contribution's hours are given, and whether the contribution is ticked for that part or option.
// A contribution of a class whose typology is given to parts (structure 2) or options (3) is placed
// for the class's named parts or options that follow the class's curriculum, never for the class.
//
// Stored relation (database stream, orders, table file ".RAP"), 20 bytes:
//   offset 0   4 bytes  resource id
//   offset 4   4 bytes  contribution id
//   offset 8   4 bytes  calendar id, 0 when none
//   offset 12  4 bytes  period of the calendar, 0 when none
//   offset 16  1 byte   ticked
//   offset 17  3 bytes  padding (0)
// Example: resource 560, contribution 40, calendar 111, period 2, not ticked is
//   30 02 00 00 | 28 00 00 00 | 6F 00 00 00 | 02 00 00 00 | 00 | 00 00 00
// A relation whose resource or contribution is missing, or whose calendar is set and missing, is
// not loaded.
//
// In memory: id, resource, contribution and calendar record numbers, period, ticked. Indexes:
// 1 = id; 2 = (resource, contribution) unique; 3 = resource; 4 = contribution; 5 = calendar.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/base/VerificateurNetXi.h"

inline constexpr uint32_t CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT = 0x80360000;
inline constexpr uint32_t CM_CREER_RELATION_APPORT_PERIODE = 0x80360100;
inline constexpr uint32_t CM_CREER_RELATION_APPORT_PERIODE_COCHE = 0x80360101;
inline constexpr uint32_t CM_SUPPRIMER_RELATION_APPORT_PERIODE = 0x80360300;
inline constexpr uint32_t CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_RESSOURCE = 0x80360301;
inline constexpr uint32_t CM_SUPPRIMER_RELATION_APPORT_PERIODE_D_APPORT = 0x80360302;
inline constexpr uint32_t CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER = 0x80360303;

inline constexpr int32_t kEmplacementRelationsApportsPeriodes = 41;
inline constexpr int32_t kEmplacementCalendriersPeriodes = 2;
inline constexpr const char* kExtensionRelationsApportsPeriodes = ".RAP";
inline constexpr int32_t kTailleRelationApportPeriodeStockee = 20;
inline constexpr int32_t kIndexIdentRelationApportPeriode = 1;
inline constexpr int32_t kIndexRessourceApport = 2;
inline constexpr int32_t kIndexRessourcePeriode = 3;
inline constexpr int32_t kIndexApportPeriode = 4;
inline constexpr int32_t kIndexCalendrierPeriode = 5;

struct TypeRelationApportPeriode {
  int32_t Ident = 0;
  uint32_t Ressource = 0;
  uint32_t Apport = 0;
  uint32_t Calendrier = 0;
  int32_t Periode = 0;
  uint8_t Coche = 0;
};

extern TypeRelationApportPeriode* TableRelationsApportsPeriodes;
extern uint8_t TamponRelationApportPeriodeStockee[kTailleRelationApportPeriodeStockee];

void CreerTableRelationsApportsPeriodes();
void LibererTableRelationsApportsPeriodes();
void InscrireTableRelationsApportsPeriodes();
int32_t NumeroTableRelationsApportsPeriodes();
void SauverPositionRelationsApportsPeriodes();
bool RestaurerPositionRelationsApportsPeriodes();
bool PositionnerRelationApportPeriode(int32_t ident);
bool RelationApportPeriodeStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationApportPeriodeMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);

// Setters (no right checked). `PlacerApportDansPeriode` answers false when the contribution went to
// the class's parts or options instead of the class.
bool CreerRelationsApportsPeriodesParDefaut();
bool PlacerApportDansPeriode(uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode);
bool CocherApport(uint32_t ressource, uint32_t apport, uint8_t coche);
bool SupprimerRelationApportPeriode();
bool SupprimerPeriodesDeLaRessource(uint32_t ressource);
bool SupprimerPeriodesDeLApport(uint32_t apport);
bool OterCalendrierDesPeriodes(uint32_t calendrier);
// The relations of a resource given to another (a copied resource), locally.
void CopierPeriodesRessource(uint32_t source, uint32_t copie);

// Readers and walkers (relations collected first; the routine runs with the table on each relation
// still present, until it answers true).
bool ChercherRelationApportPeriode(uint32_t ressource, uint32_t apport);
bool ApportCochePour(uint32_t ressource, uint32_t apport);
bool ParcourirPeriodesDeLaRessource(const std::function<bool(void*)>& routine, void* donnees);  // current resource
bool ParcourirPeriodesDeLApport(const std::function<bool(void*)>& routine, void* donnees);      // current contribution
bool ParcourirPeriodesDuCalendrier(const std::function<bool(void*)>& routine, void* donnees);   // current calendar
bool ParcourirPeriodesDeRessource(uint32_t ressource, const std::function<bool(void*)>& routine, void* donnees);
bool ParcourirPeriodesDApport(uint32_t apport, const std::function<bool(void*)>& routine, void* donnees);

// Reports (message "Erreur sur la RelationApportPeriode numero = " and the record number): a missing
// resource or contribution, or a resource that is no class, part or option (repair: deletion); a
// calendar set and missing (repair: calendar and period cleared); a tick that is not on a part of a
// parts typology or on an option of an options typology (repair: tick removed). Repairs are made
// once the walk is over.
class TVerificateurRelationApportPeriode : public TVerificateurNetXi {
  VELCOR_CLASSE(TVerificateurRelationApportPeriode, TVerificateurNetXi)
 public:
  TVerificateurRelationApportPeriode() : TVerificateurNetXi(0) {}
  explicit TVerificateurRelationApportPeriode(int32_t numeroTable) : TVerificateurNetXi(numeroTable) {}
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
  bool VerifierArticle(TErreur*& erreur) override;

 private:
  enum class Reparation : uint8_t { Supprimer, OterCalendrier, Decocher };
  std::vector<std::pair<uint32_t, Reparation>> reparations_;
};
TVerificateurRelationApportPeriode* VerificateurRelationsApportsPeriodes();

void InitialiserModuleRelationsApportsPeriodes();
void FinaliserModuleRelationsApportsPeriodes();
