#pragma once
// The resource-subject relations table: which subjects a resource teaches or follows (teachers,
// classes, parts, options). Also the walk over the partitions of a resource.
//
// Stored relation (database stream, orders, table file ".RRM"), 12 bytes, no id:
//   offset 0  1 byte   resource kind (0 teacher, 2 class, 3 part, 4 option)
//   offset 1  3 bytes  padding (0)
//   offset 4  4 bytes  id of the resource
//   offset 8  4 bytes  id of the subject
// Example: teacher 560 and subject 228 are 00 00 00 00 30 02 00 00 E4 00 00 00. Reading keeps the
// kinds 0, 2, 3 and 4 whose resource (of that kind) and subject resolve.
//
// Selection commands carry id lists (data/base/KvStream.h): LierMatiereAuxProfesseurs sends the
// subject id then the resources' list; DelierMatieresDesProfesseurs sends int32 size + the
// subjects' list, int32 size + the resources' list; DelierMatieresDuProfesseur sends the resource
// id (0 when it does not exist) then the subjects' list. Their replies replace the caller's lists.
//
// In memory: id, kind, resource, subject. Index 1: the id; 2: (kind, resource, subject), unique;
// 3: (subject, kind, resource); 4: (kind, subject).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_RELATIONSRESSOURCEMATIERE_PAR_DEFAUT = 0x80330000;
inline constexpr uint32_t CM_CREER_RELATIONRESSOURCEMATIERE = 0x80330100;
inline constexpr uint32_t CM_LIER_MATIERE_AUX_PROFESSEURS = 0x80330200;
inline constexpr uint32_t CM_DELIER_MATIERES_DES_PROFESSEURS = 0x80330300;
inline constexpr uint32_t CM_SUPPRIMER_RELATIONRESSOURCEMATIERE = 0x80330301;
inline constexpr uint32_t CM_DELIER_MATIERES_DU_PROFESSEUR = 0x80330303;

inline constexpr int32_t kTailleRelationRessourceMatiereStockee = 12;
inline constexpr const char* kExtensionRelationsRessourcesMatieres = ".RRM";
inline constexpr int32_t kEmplacementRelationsRessourcesMatieres = 39;
inline constexpr int32_t kEmplacementPartitionsRessources = 19;
inline constexpr int32_t kIndexIdentRelationRM = 1;
inline constexpr int32_t kIndexGenreRessourceMatiere = 2;
inline constexpr int32_t kIndexMatiereGenreRessource = 3;
inline constexpr int32_t kIndexGenreMatiere = 4;

struct TypeRelationRessourceMatiere {
  int32_t Ident = 0;
  uint8_t Genre = 0;
  uint32_t Ressource = 0;
  uint32_t Matiere = 0;
};

extern TypeRelationRessourceMatiere* TableRelationsRessourcesMatieres;
extern uint8_t TamponRelationRessourceMatiereStockee[kTailleRelationRessourceMatiereStockee];

// What the resource and partition tables and the main window offer, installed by their units: a
// resource's kind (-1 unknown; when not installed the kind is not checked), a part's or option's
// partition (its NumeroPartition), the partitions of a class in name order, the message box and
// the counting wait window (shown while more than one element is treated; key
// "SupConstTraitement_en_cours_...7").
struct ServicesRelationsRessourcesMatieres {
  TCrochet<int32_t(uint32_t ressource)> GenreDeRessource{"ServicesRelationsRM.GenreDeRessource", "data/tables/Ressources", int32_t{-1}};
  TCrochet<uint32_t(uint32_t ressource)> PartitionDeRessource{"ServicesRelationsRM.PartitionDeRessource", "data/tables/Partitions", uint32_t{0}};
  TCrochet<std::vector<uint32_t>(uint32_t classe)> PartitionsDeClasse{"ServicesRelationsRM.PartitionsDeClasse", "data/tables/Partitions", std::vector<uint32_t>{}};
  TCrochet<void(const std::string& texte)> AfficherMessage{"ServicesRelationsRM.AfficherMessage", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void(int32_t total)> DebutAttente{"ServicesRelationsRM.DebutAttente", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void(int32_t fait)> ProgressionAttente{"ServicesRelationsRM.ProgressionAttente", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void()> FinAttente{"ServicesRelationsRM.FinAttente", "screens/admin/BrancherClient", SansEffet};
};
extern ServicesRelationsRessourcesMatieres ServicesRelationsRM;

void CreerTableRelationsRessourcesMatieres();
void LibererTableRelationsRessourcesMatieres();
void SauverPositionRelationsRessourcesMatieres();
bool RestaurerPositionRelationsRessourcesMatieres();
// Ids 1 to 11 are record numbers; 12 and above are sought on the id index.
bool PositionnerRelationRessourceMatiere(int32_t ident);
bool RelationRessourceMatiereStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RelationRessourceMatiereMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
void InscrireTableRelationsRessourcesMatieres();
int32_t NumeroTableRelationsRessourcesMatieres();

// Setters.
bool CreerRelationsRessourcesMatieresParDefaut();
bool CreerRelationRessourceMatiere(uint32_t ressource, uint32_t matiere, uint8_t genre);
bool SupprimerRelationRessourceMatiere();
// The teachers of the selection (emptied, or replaced by the server's reply) are linked to the
// subject; an empty selection sends nothing and answers true.
bool LierMatiereAuxProfesseurs(EnsembleCardinaux& ressources, uint32_t matiere);
bool DelierMatieresDesProfesseurs(EnsembleCardinaux& matieres, EnsembleCardinaux& ressources);
bool DelierMatieresDuProfesseur(EnsembleCardinaux& matieres, uint32_t ressource);

// Readers. The two finders position the table and answer found (it goes back when not found).
bool ChercherRelationRessourceMatiere(uint8_t genre, uint32_t ressource, uint32_t matiere);
bool ChercherRelationMatiereRessource(uint32_t matiere, uint8_t genre, uint32_t ressource);
// A teacher's (kind 0) relation exists; the cursor stays.
bool RelationMatiereRessourceExiste(uint32_t matiere, uint32_t ressource);
// Walkers: the next relation fetched before each call, cursors restored; stop at the first true.
bool ParcourirMatieresDeRessource(uint8_t genre, uint32_t ressource, const std::function<bool(void*)>& routine,
                                  void* donnees);
bool ParcourirMatieresDeRessourceCourante(const std::function<bool(void*)>& routine, void* donnees);
bool ParcourirRessourcesDeMatiere(uint32_t matiere, const std::function<bool(void*)>& routine, void* donnees);
bool ParcourirRessourcesDeMatiereCourante(const std::function<bool(void*)>& routine, void* donnees);
// A class walks its partitions, a part or option its own one; the partitions table positioned.
bool ParcourirPartitionsDeRessourceNumero(uint32_t ressource, const std::function<bool(void*)>& routine,
                                          void* donnees);
bool ParcourirPartitionsDeRessource(const std::function<bool(void*)>& routine, void* donnees);

void InitialiserModuleRelationsRessourcesMatieres();
void FinaliserModuleRelationsRessourcesMatieres();
