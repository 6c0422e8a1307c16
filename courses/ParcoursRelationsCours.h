#pragma once
// The walker of course-resource links: the links of a course, of a resource, or between the two are
// copied into a private table, then walked there, the global link table (and, when asked, the
// resource and course tables) positioned on each link in turn. Walking a copy lets the routine
// create, change or delete links while the walk goes on; a link deleted before its turn is skipped,
// and a link made during the walk is not visited.

#include <cstdint>
#include <functional>
#include <vector>

#include "courses/RelationsCours.h"
#include "foundation/Domaine.h"

class TParcoursRelationsCours {
 public:
  using Routine = uint8_t (*)(void* donnee);
  // With `fusionnerDoublons`, several links of one course to one resource are copied as one whose
  // weeks are the union of theirs.
  explicit TParcoursRelationsCours(bool fusionnerDoublons);
  ~TParcoursRelationsCours();
  TParcoursRelationsCours(const TParcoursRelationsCours&) = delete;
  TParcoursRelationsCours& operator=(const TParcoursRelationsCours&) = delete;

  void ChargerRelationsCours(uint32_t cours);
  void ChargerRelationsRessource(uint32_t ressource);
  void ChargerRelationsRessourceCours(uint32_t ressource, uint32_t cours);
  // Walks the copies on the index (0 record number, 1 resource and course, 2 course, kind and
  // resource); the first non-zero answer ends the walk and is its result.
  uint8_t Parcourir(int32_t index, Routine routine, void* donnee);
  uint8_t Visiter(uint32_t copie);
  int32_t Nombre() const;
  // The copy being visited (its id is the global record number of the link).
  const TypeRelationCours& Copie() const { return *table_; }

  Routine RoutineSimple = nullptr;
  std::function<uint8_t(void*)> RoutineMethode;
  bool AllerARelation = true, SauverRelation = true;
  bool AllerARessource = false, SauverRessource = true;
  bool AllerACours = false, SauverCours = true;
  uint8_t ReponseEchec = 0;
  bool ToutesSemaines = true, AccepterSansSemaines = false;
  TypeDomaineHebdomadaire Filtre = kDomaineComplet;

 private:
  void CopierRelation();
  TypeRelationCours* table_ = nullptr;
  std::vector<int32_t> identsOrigine_;
  void* donnee_ = nullptr;  // by copy record number: the id the global link had
};
