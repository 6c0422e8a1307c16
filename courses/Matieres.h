#pragma once
// The subject table: every course teaches one subject. One record table with nine indexes, a stack
// of saved positions that every routine moving the current subject uses, the reserved subjects, the
// commands of family 0x800E (sent to the server, or applied here while this client holds the
// exclusive use or has no server), and the queries other units use.
//
// Stored subject (".MAT", 228 bytes, little-endian; short strings are a length byte, the
// characters, the rest of the field zero):
//   0 code (17) | 17 identifier (81) | 98 label (31) | 129 full name (66) | 195 zero | 196 colour |
//   200 coefficient | 204 maximum per day | 208 maximum per week | 212 zero (4) | 216 not printable |
//   217 owner (4) | 221 zero (3) | 224 sequence number
// Example: the subject "Maths" coded "MA", sequence 3: 02 4D 41 00... at 0, 05 4D 61 74 68 73 at 98,
// 03 00 00 00 at 224.
//
// Reserved: the default subject (empty label and code) and, with an empty code, the labels of the
// keys "SupMatiereRéservationSalles" and "SupMatiereMatiereAPreciser". They cannot be deleted.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Sites.h"
#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kTailleMatiereStockee = 228;
inline constexpr const char* kExtensionMatieres = ".MAT";
inline constexpr int32_t kLongueurCodeMatiere = 16;
inline constexpr int32_t kLongueurIdentifiantMatiere = 80;
inline constexpr int32_t kLongueurLibelleMatiere = 30;
inline constexpr int32_t kLongueurNomCompletMatiere = 65;
// kCouleurFaceBouton (the colour of button faces) is the sites' one, data/tables/Sites.h.

inline constexpr int32_t kIndexMatiereLibelleCode = 1;
inline constexpr int32_t kIndexMatiereCodeLibelle = 2;
inline constexpr int32_t kIndexMatiereListe = 3;
inline constexpr int32_t kIndexMatiereIdent = 4;
inline constexpr int32_t kIndexMatiereCleTri = 5;
inline constexpr int32_t kIndexMatiereNomComplet = 6;
inline constexpr int32_t kIndexMatiereSequence = 7;
inline constexpr int32_t kIndexMatiereVisible = 8;
inline constexpr int32_t kIndexMatiereIdentifiant = 9;

inline constexpr uint32_t CM_CREER_MATIERES_PAR_DEFAUT = 0x800E0000;
inline constexpr uint32_t CM_CREER_MATIERE = 0x800E0100;
inline constexpr uint32_t CM_MODIFIER_MATIERE = 0x800E0200;
inline constexpr uint32_t CM_MODIFIER_CODE_MATIERE = 0x800E0201;
inline constexpr uint32_t CM_MODIFIER_LIBELLE_MATIERE = 0x800E0202;
inline constexpr uint32_t CM_MODIFIER_NOM_COMPLET_MATIERE = 0x800E0203;
inline constexpr uint32_t CM_MODIFIER_MAXHEURESJOUR_MATIERE = 0x800E0204;
inline constexpr uint32_t CM_MODIFIER_MAXHEURESHEBDO_MATIERE = 0x800E0205;
inline constexpr uint32_t CM_MODIFIER_COULEUR_MATIERE = 0x800E0206;
inline constexpr uint32_t CM_MODIFIER_COULEUR_MATIERES_DU_TABLEAU = 0x800E0207;
inline constexpr uint32_t CM_MODIFIER_NON_IMPRIMABLE_MATIERE = 0x800E0209;
inline constexpr uint32_t CM_MODIFIER_MHH_DU_TABLEAU_MATIERE = 0x800E020A;
inline constexpr uint32_t CM_MODIFIER_MHJ_DU_TABLEAU_MATIERE = 0x800E020B;
inline constexpr uint32_t CM_MODIFIER_COEFF_DUVANE_MATIERE = 0x800E020D;
inline constexpr uint32_t CM_MODIFIER_PROPRIO_DU_TABLEAU_MATIERE = 0x800E020E;
inline constexpr uint32_t CM_MODIFIER_IDENTIFIANT_MATIERE = 0x800E020F;
inline constexpr uint32_t CM_SUPPRIMER_MATIERE = 0x800E0300;
inline constexpr uint32_t CM_SUPPRIMER_TABLEAU_MATIERES = 0x800E0302;
inline constexpr uint32_t CM_EFFACER_IDENTIFIANT_TABLEAU_MATIERE = 0x800E0303;

struct TypeMatiere {
  int32_t Identifiant;  // id
  uint8_t IdentifiantExterne[kLongueurIdentifiantMatiere + 1];
  uint8_t Code[kLongueurCodeMatiere + 1];
  uint8_t Libelle[kLongueurLibelleMatiere + 1];
  uint8_t NomComplet[kLongueurNomCompletMatiere + 1];
  int32_t CoefficientDuvane;
  int32_t MaxHeuresJour;
  int32_t MaxHeuresHebdo;
  int32_t Couleur;
  int32_t CleTri;
  uint8_t NonImprimable;
  uint8_t DansExtraction;
  uint8_t Visible;
  uint8_t Proprietaire[4];
  uint32_t NumeroSequence;
};

extern TypeMatiere* TableMatieres;

// What subjects need of other units; each optional (nothing is done without it).
struct LiensMatieresHooks {
  // The subject's entry of the subject visibility table: created, removed (record number).
  TCrochet<void(uint32_t matiere)> CreerVisibilite{"LiensMatieres.CreerVisibilite", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void(uint32_t matiere)> SupprimerVisibilite{"LiensMatieres.SupprimerVisibilite", "shell/VisibiliteDonnees", SansEffet};
  // The relation of a subject with itself, and the deletion of its relations, contributions and
  // family memberships.
  TCrochet<void(uint32_t matiere)> CreerRelationPropre{"LiensMatieres.CreerRelationPropre", "data/tables/RelationsMatieres", SansEffet};
  TCrochet<void(uint32_t matiere)> SupprimerDependances{"LiensMatieres.SupprimerDependances", "data/tables/RelationsMatieres", SansEffet};
  // Whether a subject has at least one contribution.
  TCrochet<bool(uint32_t matiere)> AvecApports{"LiensMatieres.AvecApports", "data/tables/ApportsMatieres", false};
  // Deletes a course (record number) as the course deletion command does, unplaced, states 1 and
  // 5 allowed; by default the course record alone is deleted and notified.
  TCrochet<void(uint32_t cours)> SupprimerCours{"LiensMatieres.SupprimerCours", "screens/courses/BrancherCours", SansEffet};
  // A counting wait window for the set commands (more than one subject): shown with its maximum,
  // advanced one step, hidden.
  TCrochet<void(int32_t maximum)> MontrerPatience{"LiensMatieres.MontrerPatience", "screens/courses/BrancherCours", SansEffet};
  TCrochet<void()> AvancerPatience{"LiensMatieres.AvancerPatience", "screens/courses/BrancherCours", SansEffet};
  TCrochet<void()> CacherPatience{"LiensMatieres.CacherPatience", "screens/courses/BrancherCours", SansEffet};
};
extern LiensMatieresHooks LiensMatieres;

void CreerTableMatieres();
void LibererMatieres();
void EnregistrerTableMatieres();
int32_t NumeroTableMatieres();
void SauverPointeurs();
void RestaurerPointeurs();
bool LireMatiereStockee(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool EcrireMatiereStockee(void* table, void* stocke, int32_t ident, uint8_t mode);
// The largest sequence number seen since the table was created.
uint32_t SequenceMaximumMatieres();

// Positioning: false restores the previous current subject.
bool AllerAMatiereParNumero(int32_t ident);
bool AllerAMatiereParSequence(uint32_t sequence);
bool AllerAMatiereParLibelleEtCode(const std::string& code, const std::string& libelle);
bool AllerAMatiereParIdentifiant(const std::string& identifiant);
bool AllerAMatiereVide();
// Exact lookups (the indexes compare texts without case: the run of the label, or identifier, is
// walked and the texts compared byte for byte); a lookup that finds nothing keeps the current
// subject, the count keeps it always.
// Subjects whose label equals `libelle` without case.
int32_t CompterMatieresMemeLibelle(const std::string& libelle);
// The subject with exactly that code and label.
bool ChercherMatiereParCodeEtLibelle(const std::string& code, const std::string& libelle);
// The subject holding exactly that identifier.
bool ChercherMatiereParIdentifiant(const std::string& identifiant);
uint32_t NumeroMatiereVide();  // 0 when none; position kept
int32_t IdMatiere(uint32_t numero);     // 0 when none; position kept
// The record number of a subject id, 0 when none; position kept. While a base is read, the ids of
// the subjects read answer inline, without a call (the reading asks it for every course read); the
// others are searched (NumeroMatiereCherchee).
uint32_t NumeroMatiereCherchee(int32_t ident);
inline uint32_t NumeroMatiere(int32_t ident) {
  if (TableMatieres == nullptr) return 0;
  return NumeroLuSinon(NumerosTables[kEmplacementMatieres], ident, NumeroMatiereCherchee);
}
void InitialiserMatiere(TypeMatiere& matiere);

// Commands.
bool CreerMatieresParDefaut();
bool CreerMatiere(const std::string& code, const std::string& libelle);
bool ModifierMatiere(const TypeMatiere& matiere);
bool ModifierCodeMatiere(const std::string& code);
bool ModifierLibelleMatiere(const std::string& libelle);
bool ModifierNomCompletMatiere(const std::string& nom);
bool ModifierMaxHeuresJourMatiere(int32_t valeur);
bool ModifierMaxHeuresHebdoMatiere(int32_t valeur);
bool ModifierCouleurMatiere(int32_t couleur);
bool ModifierNonImprimableMatiere(uint8_t valeur);
bool ModifierCoefficientMatiere(int32_t valeur);
bool ModifierIdentifiantMatiere(const std::string& identifiant);
// The current subject's extraction mark, set here only (the extraction is each client's own).
void MarquerMatiere(uint8_t marque);
bool SupprimerMatiereCourante();
// "Pour" variants: the subject of the record number made current, the cursor restored.
bool ModifierCodeMatierePour(uint32_t numero, const std::string& code);
bool ModifierLibelleMatierePour(uint32_t numero, const std::string& libelle);
bool SupprimerMatiere(uint32_t numero);
// Set commands: the set (record numbers) is replaced by what the command leaves in it.
bool ModifierCouleurMatieres(EnsembleCardinaux& ensemble, int32_t couleur);
bool ModifierMaxHeuresHebdoMatieres(EnsembleCardinaux& ensemble, int32_t valeur);
bool ModifierMaxHeuresJourMatieres(EnsembleCardinaux& ensemble, int32_t valeur);
bool ModifierProprietaireMatieres(EnsembleCardinaux& ensemble, const std::string& proprietaire);
bool SupprimerMatieres(EnsembleCardinaux& ensemble);
bool EffacerIdentifiantsMatieres(EnsembleCardinaux& ensemble);
bool ModifierMaxHeuresHebdoTableau(const std::vector<uint32_t>& numeros, int32_t valeur);
bool ModifierMaxHeuresJourTableau(const std::vector<uint32_t>& numeros, int32_t valeur);

// Queries.
bool EstMatiereReservee();
bool MatiereUtilisee();
bool MatiereUtiliseePour(uint32_t numero);
using RoutineMatiere = uint8_t (*)(void* donnee);
uint8_t ParcourirCoursMatiereCourante(RoutineMatiere routine, void* donnee);
uint8_t ParcourirMatieres(RoutineMatiere routine, void* donnee);
int32_t NombreMatieres(int32_t genre);
int32_t NombreMatieresAvecApports(const EnsembleCardinaux& ensemble);
uint8_t MatiereCouranteNonImprimable();
uint8_t MatiereNonImprimable(uint32_t numero);
void TexteMatiereCourante(bool avecCode, bool avecLibelle, bool avecNomComplet, const std::string& separateur,
                          std::string& texte);
std::string LibelleMatiereCourante();
std::string CodeMatiereCourante();

void InitialiserModuleMatieres();
void FinaliserModuleMatieres();
