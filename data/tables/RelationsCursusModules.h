#pragma once
// Which modules a curriculum includes. A module is linked to a curriculum only when none of its
// contributions repeats a (subject, typology) pair that the curriculum or another of its modules
// already brings; unlinking first removes the period relations of the module's contributions.
//
// Stored link (database stream, orders, table file ".RCM"), 8 bytes:
//   offset 0  4 bytes  curriculum id
//   offset 4  4 bytes  module id
// Example: curriculum id 52, module id 104 is 34 00 00 00 68 00 00 00. A link whose curriculum or
// module is missing is not loaded.
//
// In memory: id, curriculum and module record numbers. Indexes: 1 = (curriculum, module) unique;
// 2 = (module, curriculum) unique; 3 = id.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/base/VerificateurNetXi.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_RELATIONCURSUSMODULE_PAR_DEFAUT = 0x80350000;
inline constexpr uint32_t CM_CREER_RELATIONCURSUSMODULE = 0x80350100;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONCURSUSMODULE_DE_CURSUS = 0x80350301;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONCURSUSMODULE = 0x80350303;

inline constexpr int32_t kEmplacementRelationsCursusModules = 40;
inline constexpr const char* kExtensionRelationsCursusModules = ".RCM";
inline constexpr int32_t kTailleRelationCursusModuleStockee = 8;
inline constexpr int32_t kIndexCursusModule = 1;
inline constexpr int32_t kIndexModuleCursus = 2;
inline constexpr int32_t kIndexIdentRelationCursusModule = 3;

struct TypeRelationCursusModule {
  int32_t Ident = 0;
  uint32_t Cursus = 0;
  uint32_t Module = 0;
};

extern TypeRelationCursusModule* TableRelationsCursusModules;
extern uint8_t TamponRelationCursusModuleStockee[kTailleRelationCursusModuleStockee];

void CreerTableRelationsCursusModules();
void LibererTableRelationsCursusModules();
void InscrireTableRelationsCursusModules();
int32_t NumeroTableRelationsCursusModules();
void SauverPositionRelationsCursusModules();
bool RestaurerPositionRelationsCursusModules();
bool PositionnerRelationCursusModule(int32_t ident);
bool RelationCursusModuleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationCursusModuleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);

// Setters (right "DroitModifierCursus").
bool CreerRelationsCursusModulesParDefaut();
bool LierModuleAuCursus(uint32_t cursus, uint32_t module);
bool SupprimerRelationCursusModule();
void SupprimerRelationCursusModuleNumero(uint32_t numero);
void SupprimerRelationsCursusModules(const EnsembleCardinaux& numeros);
bool SupprimerModulesDuCursus(uint32_t cursus);

// Readers and walkers. The links are collected first; the routine runs with the link table on each
// link still present and stops the walk by answering true.
bool ChercherRelationCursusModule(uint32_t cursus, uint32_t module);
bool ParcourirModulesDuCursus(const std::function<bool(void*)>& routine, void* donnees);  // current curriculum
bool ParcourirLiensDuCursus(uint32_t cursus, const std::function<bool(void*)>& routine, void* donnees);
bool ParcourirCursusDuModule(const std::function<bool(void*)>& routine, void* donnees);   // current module
int32_t NombreModulesDuCursus(uint32_t cursus);
std::vector<uint32_t> ModulesDuCursus(uint32_t cursus);  // in link order
std::vector<uint32_t> CursusDuModule(uint32_t module);

// Reports a link whose curriculum or module is missing ("Erreur sur la RelationCursusModule numero = "
// and the record number); with correction, the link is deleted once the walk is over.
class TVerificateurRelationCursusModule : public TVerificateurNetXi {
  VELCOR_CLASSE(TVerificateurRelationCursusModule, TVerificateurNetXi)
 public:
  TVerificateurRelationCursusModule() : TVerificateurNetXi(0) {}
  explicit TVerificateurRelationCursusModule(int32_t numeroTable) : TVerificateurNetXi(numeroTable) {}
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
  bool VerifierArticle(TErreur*& erreur) override;

 private:
  std::vector<uint32_t> aSupprimer_;
};
TVerificateurRelationCursusModule* VerificateurRelationsCursusModules();

void InitialiserModuleRelationsCursusModules();
void FinaliserModuleRelationsCursusModules();
