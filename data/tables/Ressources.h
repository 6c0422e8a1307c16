#pragma once
// The resource table: every teacher, group, class, class part (TD group or option) and room of the
// base in one record table, told apart by a kind byte. Every other table refers to a resource by its
// record number in memory and by its id in stored form; screens, grids, placement and reports read
// the current record's fields directly. This unit holds the record, the fourteen indexes, the stored
// layout and its converters, the registration, positioning and seeks, kind tests and walkers. The
// setters (commands 0x8011xxxx) are in CommandesRessources.
//
// Stored resource (database stream, orders, table file ".RES"), 560 bytes in every base version; a
// short text [n] is a length byte and n bytes; bytes after a text and reserved bytes are written 0:
//   0 Identifiant[80]  81 Nom[30]  112 Code[16]  129 reserved(3)  132 NumeroPartition  136 reserved(4)
//   140 EffectifSaisi  144 EffectifCalcule  148 reserved(4)  152 HorsEnseignement  153 reserved(3)
//   156 MaxHeuresJour  160 MaxHeuresHebdo  164 DomaineModifie(7)  171 Proprietaire[3]  175 reserved
//   176 Ordre  180 Genre  181 reserved(3), then from 184 by kind:
//   teacher: 184 QuotiteService 188 QuotiteT1 192 MaxT1Hebdo 196 MaxT1Cycle 200 QuotiteT2 204 QuotiteT3
//            208 NombreMois 212 QuotiteMensuelle 216 ModeCalculHS 217 reserved(3) 220 civility id
//            224 status id 228 MotDePasse[30] 259 Prenom[30] 290 Email[50] 341 NomJeuneFille[30]
//            372 Adresse1[60] 433 Adresse2[60] 494 CodePostal[5] 500 town id 504 TelFixe[20]
//            525 TelPortable[20] 546 reserved(6) 552 Date (8-byte day count)
//   room:    184 NombreSalles 188 Protection 192 site number
//   group, class, part: 184 calendar id 188 curriculum id 192 LiensSelonEleves
// The first name at 259 is read for every kind and written for teachers only.
// Example: a room "B12", code "S1", order 7, 30 seats, one room, site number 0:
//   81: 03 'B' '1' '2' ... 112: 02 'S' '1' ... 140: 1E 00 00 00 ... 164: FE FF FF FF FF FF 1F
//   176: 07 00 00 00  180: 05  184: 01 00 00 00, every other byte 0.

#include <cstdint>
#include <string>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

// Resource kinds.
using TypeGenreRessource = uint8_t;
inline constexpr TypeGenreRessource kGenreEnseignant = 0;
inline constexpr TypeGenreRessource kGenreGroupe = 1;
inline constexpr TypeGenreRessource kGenreClasse = 2;
inline constexpr TypeGenreRessource kGenreTD = 3;
inline constexpr TypeGenreRessource kGenreOption = 4;
inline constexpr TypeGenreRessource kGenreSalle = 5;
inline constexpr int32_t kNombreGenresRessource = 6;
// Translation key of a kind's list caption; empty outside 0..5.
const char* CleLibelleGenreRessource(int32_t genre);

inline constexpr int32_t kTailleRessourceStockee = 560;
inline constexpr const char* kExtensionRessources = ".RES";
inline constexpr int32_t kNombreIndexRessources = 14;
inline constexpr int32_t kIndexRessourceNomUnique = 1;  // kind, partition, name, first name, code
inline constexpr int32_t kIndexRessourceCode = 2;       // kind, partition, code, name
inline constexpr int32_t kIndexRessourceNumero = 3;     // id
inline constexpr int32_t kIndexRessourcePrenom = 4;     // kind, first name, name
inline constexpr int32_t kIndexRessourceEmail = 5;      // kind, e-mail
inline constexpr int32_t kIndexRessourceOrdre = 6;      // order, unique
inline constexpr int32_t kIndexRessourceNom = 7;        // name
inline constexpr int32_t kIndexRessourcePartition = 8;  // partition (unsigned), name
inline constexpr int32_t kIndexRessourceGenreNom = 9;   // kind, name
inline constexpr int32_t kIndexRessourceGenreNumero = 10;  // kind, id
inline constexpr int32_t kIndexRessourceGenre = 11;     // kind
inline constexpr int32_t kIndexRessourceGenreCode = 12; // kind, code
inline constexpr int32_t kIndexRessourceIdentifiant = 13;       // identifier
inline constexpr int32_t kIndexRessourceGenreIdentifiant = 14;  // kind, identifier

// Field widths (characters of the short texts).
inline constexpr int32_t kLongueurIdentifiant = 80;
inline constexpr int32_t kLongueurCode = 16;
inline constexpr int32_t kLongueurNom = 30;
inline constexpr int32_t kLongueurProprietaire = 3;
inline constexpr int32_t kLongueurMotDePasse = 30;
inline constexpr int32_t kLongueurEmail = 50;
inline constexpr int32_t kLongueurAdresse = 60;
inline constexpr int32_t kLongueurCodePostal = 5;
inline constexpr int32_t kLongueurTelephone = 20;

struct TypeEnseignantRessource {
  uint32_t Civilite;
  uint32_t Statut;
  int32_t QuotiteService;
  int32_t QuotiteT1;
  int32_t MaxT1Hebdo;
  int32_t MaxT1Cycle;
  int32_t QuotiteT2;
  int32_t QuotiteT3;
  int32_t NombreMois;
  int32_t QuotiteMensuelle;
  uint8_t ModeCalculHS;
  int32_t ServiceRealise;                // transient
  int32_t ServiceRealiseComplementaire;  // transient
  uint8_t MotDePasse[kLongueurMotDePasse + 1];
  uint8_t Email[kLongueurEmail + 1];
  uint8_t NomJeuneFille[kLongueurNom + 1];
  uint8_t Adresse1[kLongueurAdresse + 1];
  uint8_t Adresse2[kLongueurAdresse + 1];
  uint8_t CodePostal[kLongueurCodePostal + 1];
  uint32_t Ville;
  uint8_t TelFixe[kLongueurTelephone + 1];
  uint8_t TelPortable[kLongueurTelephone + 1];
  double Date;
};

struct TypeSalleRessource {
  int32_t NombreSalles;
  uint8_t Protection;
  uint32_t Site;
};

struct TypeClasseRessource {
  uint32_t Calendrier;
  uint32_t Cursus;
  uint8_t LiensSelonEleves;
};

// A resource in memory. The kind-dependent parts are kept apart; only the part of the record's kind
// is meaningful.
struct TypeRessource {
  int32_t Numero;
  uint8_t Identifiant[kLongueurIdentifiant + 1];
  uint8_t Code[kLongueurCode + 1];
  uint8_t Nom[kLongueurNom + 1];
  uint32_t NumeroPartition;
  int32_t Volume;                // transient
  int32_t VolumeComplementaire;  // transient
  int32_t MaxHeuresJour;
  int32_t MaxHeuresHebdo;
  int32_t EffectifSaisi;
  int32_t EffectifCalcule;
  uint8_t HorsEnseignement;
  TypeDomaineHebdomadaire DomaineModifie;
  uint8_t Proprietaire[kLongueurProprietaire + 1];
  uint32_t Ordre;
  TypeGenreRessource Genre;
  TypeEnseignantRessource Enseignant;
  TypeSalleRessource Salle;
  TypeClasseRessource Classe;
  uint8_t Prenom[kLongueurNom + 1];
};

// The table (its record buffer; nil when there is none) and the stored-record buffer.
extern TypeRessource* TableRessources;
extern uint8_t TamponRessourceStockee[kTailleRessourceStockee];
// The resources' sequence counter of the base globals: the highest order number given or read.
extern uint32_t SequenceRessources;

// Short texts of the record.
std::string LireChaineCourte(const uint8_t* champ, int32_t longueur);
void EcrireChaineCourte(uint8_t* champ, int32_t longueur, const std::string& texte);  // cut to longueur
std::string NomRessourceCourante();
std::string CodeRessourceCourante();
std::string PrenomRessourceCourante();

// Table life and registration.
void CreerTableRessources();
void LibererTableRessources();
void InscrireTableRessources();
int32_t NumeroTableRessources();
void SauverPositionRessources();
bool RestaurerPositionRessources();
bool RessourceExiste(uint32_t numero);

// Converters and the registry's positioning routine.
bool RessourceStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool RessourceMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
bool PositionnerRessource(int32_t ident);

// Defaults of a new record of a kind, in the buffer.
void DefautsRessource(TypeGenreRessource genre);

// Positioning and seeking (left on the record found, else on the previous current record).
bool PositionnerRessourceDuGenre(int32_t ident, TypeGenreRessource genre);
uint32_t RessourceDuGenre(int32_t ident, TypeGenreRessource genre);
int32_t NumeroRessource(uint32_t numero);
uint32_t PartitionDeRessource(uint32_t numero);
void PositionnerSurGenreRessource(TypeGenreRessource genre);
bool PremiereRessourceDuGenre(TypeGenreRessource genre);
uint32_t NumeroPremiereRessourceDuGenre(TypeGenreRessource genre);
bool PositionnerSurOrdre(uint32_t ordre);
bool ChercherRessourceNomPrenomCode(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                    const std::string& prenom);
bool ChercherRessourceDansPartition(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                    uint32_t partition);
bool ChercherRessourceCodeNom(TypeGenreRessource genre, const std::string& code, const std::string& nom);
bool ChercherRessourceNomPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom);
bool ChercherRessourceIdentifiant(TypeGenreRessource genre, const std::string& identifiant);
bool IdentifiantLibreDansClasses(const std::string& identifiant);
// Exact lookups (the indexes compare texts without case: each walks the run of its name, or
// identifier, in its index and compares the texts byte for byte). Counts keep the current resource;
// a lookup that finds nothing leaves it as it was.
// Resources of the kind whose name equals `nom` without case.
int32_t CompterRessourcesMemeNom(TypeGenreRessource genre, const std::string& nom);
// Resources of the kind with exactly that name and that code, those without code not counted
// (every partition).
int32_t CompterRessourcesNomCode(TypeGenreRessource genre, const std::string& code, const std::string& nom);
// The same with the first name, those without first name not counted.
int32_t CompterRessourcesNomPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom);
// The resource with exactly that code (not empty) and name and no partition (and an empty first name
// but for a teacher): the one CompterRessourcesNomCode counts when it counts one.
bool ChercherRessourceNomCode(TypeGenreRessource genre, const std::string& code, const std::string& nom);
// The resource with exactly that name and first name (not empty).
bool ChercherRessourceNomPrenomExact(TypeGenreRessource genre, const std::string& nom, const std::string& prenom);
// The resource with exactly that code, name and first name (a teacher's; empty for other kinds) and
// no partition.
bool ChercherRessourceExacte(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                             const std::string& prenom);
// The resource of the kind holding exactly that identifier.
bool ChercherRessourceParIdentifiant(TypeGenreRessource genre, const std::string& identifiant);

// Kind tests.
bool RessourceCouranteVide();
bool EstPartieDeDivision();
bool EstGroupeDeSalles();
bool EstSalleSimple();
bool SalleDansGroupeDeSalles();
bool EstGroupeDeSallesDe(uint32_t numero);
int32_t GenreDeLaRessource(uint32_t numero);  // -1 when absent
// The record number of a resource id, the table's current record unchanged; 0 when none. While a
// base is read, the ids of the resources read answer without a search, inline (the reading asks it
// for every link read); the others are searched (RessourceParIdentCherchee).
uint32_t RessourceParIdentCherchee(int32_t ident);
inline uint32_t RessourceParIdent(int32_t ident) {
  if (TableRessources == nullptr) return 0;
  return NumeroLuSinon(NumerosTables[kEmplacementRessources], ident, RessourceParIdentCherchee);
}
// Inline too: asked of every link's resource as it is read.
inline int32_t GenreDeLaRessource(uint32_t numero) {
  if (TableRessources == nullptr) return -1;
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero));
  return r != nullptr ? r->Genre : -1;
}
// While a base is read and the resources were read whole, their records by stored position with
// the kind of each (-1 for none), drawn once while the positions read stay (numeros_lus::Generation):
// what the readers of links to resources ask of every link, without a lookup of the table or of
// the record. Nil otherwise (no reading, resources not read whole, no table).
struct RessourcesParPosition {
  numeros_lus::Vue Vue;
  std::vector<int32_t> Genres;  // by position
};
namespace ressources_lues {
extern uint64_t Generation;
extern bool Tirees;
extern RessourcesParPosition Positions;
void Tirer();
}  // namespace ressources_lues
inline const RessourcesParPosition* RessourcesLues() {
  if (ressources_lues::Generation != numeros_lus::Generation) [[unlikely]]
    ressources_lues::Tirer();
  return ressources_lues::Tirees && TableRessources != nullptr ? &ressources_lues::Positions : nullptr;
}
int32_t GenreRessource(uint32_t numero);
uint32_t SiteDeLaSalle();
uint32_t SiteDeLaSalleDe(uint32_t numero);
int32_t RangPartieDansPartition();
int32_t EffectifRessource();

// Walkers: the routine runs with the table on each resource and may change or delete it; true stops
// the walk, whose answer is the routine's last answer. The cursor is restored afterwards.
using RoutineRessource = bool (*)(void* donnees);
bool ParcourirRessources(RoutineRessource routine, void* donnees);
bool ParcourirRessourcesDuGenre(TypeGenreRessource genre, RoutineRessource routine, void* donnees);
bool ParcourirEnseignantsDeCivilite(RoutineRessource routine, void* donnees);
bool ParcourirEnseignantsDuStatut(RoutineRessource routine, void* donnees);
bool ParcourirClassesEtPartiesDuCalendrier(RoutineRessource routine, void* donnees);
bool ParcourirClassesDuCursus(RoutineRessource routine, void* donnees);
bool ParcourirEnseignantsDeLaVille(uint32_t ville, RoutineRessource routine, void* donnees);
bool ParcourirEnseignantsDeLaVilleCourante(RoutineRessource routine, void* donnees);
bool ParcourirSallesDuSite(uint32_t site, RoutineRessource routine, void* donnees);
bool ParcourirTDDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees);
bool ParcourirTDDeLaClasseCourante(RoutineRessource routine, void* donnees);
int32_t NombreTDDeLaClasse(uint32_t classe);
bool ParcourirOptionsDeLaClasse(uint32_t classe, RoutineRessource routine, void* donnees);
bool ParcourirOptionsDeLaClasseCourante(RoutineRessource routine, void* donnees);
int32_t NombreOptionsDeLaClasse(uint32_t classe);

// Set routines used as walk routines (data: an EnsembleCardinaux unless said).
bool AjouterRessourceAEnsemble(void* ensemble);
bool AjouterRangIndex1AEnsemble(void* ensemble);
bool AjouterRangIndex7AEnsemble(void* ensemble);
bool RetirerRessourceDEnsemble(void* ensemble);
bool AjouterClasseOuPartieAEnsemble(void* ensemble);
bool AjouterGroupeAEnsemble(void* ensemble);
bool AjouterRessourceATableauIndex(void* tableau);  // data: a std::vector<uint32_t>
bool RessourceCouranteDansEnsemble(const EnsembleCardinaux& ensemble);
void GarderRessourcesDuGenre(EnsembleCardinaux& ensemble, TypeGenreRessource genre);

// In use: blank, or with a course on some week (a class: or one of its parts).
bool RessourceUtilisee();
bool RessourceUtiliseeDe(uint32_t numero);

void InitialiserModuleRessources();
void FinaliserModuleRessources();
