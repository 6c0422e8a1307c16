#pragma once
// The students table: civil state, contact details, national number, birth date and place,
// admission modality of every student, with two in-memory flags the lists use (marked, visible).
// The setters (commands 0x802A....) check the connected user's student rights, then send the
// command or change the table here; the memberships of the students (classes, TD groups, options)
// are in RelationsEleves.
//
// Stored student (database stream, orders, table file ".ELE"), current layout (base 4.0.9 and
// later), 536 bytes; a short text [n] is a length byte and n bytes, bytes past the text are 0:
//   0 order number   4 identifier[80]   85 name[25]   111 maiden name[25]   137 first names[25]
//   163 unused   164 address 1[60]   225 address 2[60]   286 postal code[5]   292 town id
//   296 fixed telephone[20]   317 mobile[20]   338 national number[16]   355 unused(5)
//   360 birth date (8-byte day count from 30/12/1899)   368 place of birth id   372 country id
//   376 sex   377 unused(7)   384 repeating   385 curriculum[60]   446 unused(2)
//   448 admission modality id   452 e-mail[60]   513 coded text (13 bytes)   526 owner[3]
//   530 unused(6)
// Older layouts: 456 bytes (4.0.6 to 4.0.8: no identifier, every field from the name 81 bytes
// earlier), 448 (4.0.1 to 4.0.5: as 456 up to the curriculum, then 366 e-mail, 427 coded text,
// 440 owner; no admission modality), 184 (below 4.0.1: 0 order, 4 name, 30 first names,
// 56 national number, 80 birth date, 88 place of birth id, 92 country id, 96 sex, 104 repeating,
// 105 e-mail, 166 coded text, 179 owner).
// Example (current): order 3, name "Roy", first names "Ana", born on day 36526 (1 January 2000),
// female: 0: 03 00 00 00  85: 03 'R' 'o' 'y'  137: 03 'A' 'n' 'a'  360: 00 00 00 00 C0 D5 E1 40
//   376: 01, every other byte 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kEmplacementElevesTable = 7;
inline constexpr int32_t kTailleEleveStocke = 536;
inline constexpr const char* kExtensionEleves = ".ELE";

inline constexpr uint32_t CM_CREER_ELEVES_PAR_DEFAUT = 0x802A0000;
inline constexpr uint32_t CM_CREER_ELEVE = 0x802A0001;
inline constexpr uint32_t CM_MODIFIER_NOM_ELEVE = 0x802A0200;
inline constexpr uint32_t CM_MODIFIER_PRENOM_ELEVE = 0x802A0201;
inline constexpr uint32_t CM_MODIFIER_NUMERONATIONAL_ELEVE = 0x802A0202;
inline constexpr uint32_t CM_MODIFIER_DATE_ELEVE = 0x802A0203;
inline constexpr uint32_t CM_MODIFIER_LIEU_ELEVE = 0x802A0204;
inline constexpr uint32_t CM_MODIFIER_PAYS_ELEVE = 0x802A0205;
inline constexpr uint32_t CM_MODIFIER_SEXE_ELEVE = 0x802A0206;
inline constexpr uint32_t CM_MODIFIER_REDOUBLANT_ELEVE = 0x802A0207;
inline constexpr uint32_t CM_MODIFIER_EMAIL_ELEVE = 0x802A0208;
inline constexpr uint32_t CM_MODIFIER_NOMJF_ELEVE = 0x802A0209;
inline constexpr uint32_t CM_MODIFIER_CURSUS_ELEVE = 0x802A020A;
inline constexpr uint32_t CM_MODIFIER_ADRESSE1_ELEVE = 0x802A020B;
inline constexpr uint32_t CM_MODIFIER_ADRESSE2_ELEVE = 0x802A020C;
inline constexpr uint32_t CM_MODIFIER_CODEPOSTAL_ELEVE = 0x802A020D;
inline constexpr uint32_t CM_MODIFIER_VILLE_ELEVE = 0x802A020E;
inline constexpr uint32_t CM_MODIFIER_FIXE_ELEVE = 0x802A020F;
inline constexpr uint32_t CM_MODIFIER_PORTABLE_ELEVE = 0x802A0210;
inline constexpr uint32_t CM_MODIFIER_PROPRIO_DU_TABLEAU_ELEVE = 0x802A0212;
inline constexpr uint32_t CM_MODIFIER_MODALITEADMISSION_ELEVE = 0x802A0213;
inline constexpr uint32_t CM_MODIFIER_IDENTIFIANT_ELEVE = 0x802A0214;
inline constexpr uint32_t CM_SUPPRIMER_ELEVE = 0x802A0300;
inline constexpr uint32_t CM_SUPPRIMER_TOUS_LES_ELEVES = 0x802A0301;
inline constexpr uint32_t CM_SUPPRIMER_ELEVES_DU_TABLEAU = 0x802A0302;
inline constexpr uint32_t CM_EFFACER_IDENTIFIANT_TABLEAU_ELEVE = 0x802A0303;

// Indexes.
inline constexpr int32_t kIndexEleveIdent = 1;
inline constexpr int32_t kIndexEleveNomPrenomDate = 2;  // unique
inline constexpr int32_t kIndexEleveVisibleMarque = 3;  // visible and marked first, name, first names
inline constexpr int32_t kIndexEleveNumeroNational = 4;
inline constexpr int32_t kIndexEleveOrdre = 5;  // unique
inline constexpr int32_t kIndexEleveIdentifiant = 6;
inline constexpr int32_t kIndexEleveNomDate = 7;
inline constexpr int32_t kIndexEleveNomPrenom = 8;

// Student majority: a student is of age once more than this many days have passed since birth.
inline constexpr double kJoursMajorite = 6575;

struct TypeEleve {
  int32_t Ident;
  uint32_t Ordre;
  uint8_t Identifiant[81];
  uint8_t Nom[26];
  uint8_t NomJeuneFille[26];
  uint8_t Prenom[26];
  uint8_t Adresse1[61];
  uint8_t Adresse2[61];
  uint8_t CodePostal[6];
  uint32_t Ville;
  uint8_t TelFixe[21];
  uint8_t TelPortable[21];
  uint8_t NumeroNational[17];
  double DateNaissance;
  uint32_t LieuNaissance;
  uint32_t Pays;
  uint8_t Sexe;
  uint8_t Redoublant;
  uint8_t Cursus[61];
  uint32_t ModaliteAdmission;
  uint8_t Email[61];
  uint8_t Marque;
  uint8_t Visible;
  uint8_t TexteCode[17];  // 13 opaque bytes carried as they are stored
  uint8_t Proprietaire[4];
};

extern TypeEleve* TableEleves;
extern uint8_t TamponEleveStocke[kTailleEleveStocke];
// The highest order number given or read (the students' sequence of the base globals).
extern uint32_t SequenceEleves;

// Rights of the connected user that the student setters check.
enum class DroitEleve : uint8_t { Creer, Modifier, Supprimer };

// What the students need of units of other folders, installed by them. Empty hooks answer the
// neutral value: no right held, no visibility entries, no option.
struct ServicesElevesType {
  TCrochet<bool(DroitEleve)> Droit{"ServicesEleves.Droit", "shell/BrancherUtilisateurs", false};
  // The visibility entries of the current student (created and deleted with it), the refresh of
  // the current display after a received deletion, and the student visibility option with the
  // visibility it gives the current student.
  TCrochet<void()> CreerVisibiliteEleveCourant{"ServicesEleves.CreerVisibiliteEleveCourant", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void()> SupprimerVisibiliteEleveCourant{"ServicesEleves.SupprimerVisibiliteEleveCourant", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void()> RafraichirAffichage{"ServicesEleves.RafraichirAffichage", "screens/students", SansEffet};
  TCrochet<bool()> OptionVisibiliteEleves{"ServicesEleves.OptionVisibiliteEleves", "shell/VisibiliteDonnees", NonBranche};
  TCrochet<bool()> VisibiliteEleveCourant{"ServicesEleves.VisibiliteEleveCourant", "shell/VisibiliteDonnees", NonBranche};
  // The default place of birth and country of a new student; unset, none (0).
  TCrochet<uint32_t()> LieuParDefaut{"ServicesEleves.LieuParDefaut", "data/tables/Eleves", uint32_t{0}};
  TCrochet<uint32_t()> PaysParDefaut{"ServicesEleves.PaysParDefaut", "data/tables/Eleves", uint32_t{0}};
};
extern ServicesElevesType ServicesEleves;

// What deleting a student cascades to, installed by the memberships units: every membership of the
// current student (the flag passed on), and its family memberships (element kind 3).
extern TCrochet<void(uint8_t drapeau)> SupprimerRelationsEleveCourant;
extern TCrochet<void()> SupprimerRelationsFamilleEleveCourant;

// Table life and registration.
void CreerTableEleves();
void LibererTableEleves();
void SauverPositionEleves();
bool RestaurerPositionEleves();
void InscrireTableEleves();
int32_t NumeroTableEleves();
bool EleveStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool EleveMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

void DefautsEleve();
bool AllerAEleveParOrdre(uint32_t ordre);
bool AllerAEleveParId(int32_t ident);

// Setters (current student unless said).
bool CreerElevesParDefaut();
bool CreerEleve(const std::string& nom, const std::string& prenom, double dateNaissance);
bool ModifierNomEleve(const std::string& nom);
bool ModifierPrenomEleve(const std::string& prenom);
bool ModifierNumeroNationalEleve(const std::string& numero);
bool ModifierDateNaissanceEleve(double date);
bool ModifierLieuNaissanceEleve(uint32_t lieu);
bool ModifierPaysEleve(uint32_t pays);
bool ModifierSexeEleve(uint8_t sexe);
bool ModifierRedoublantEleve(bool redoublant);
bool ModifierEmailEleve(const std::string& email);
bool ModifierNomJeuneFilleEleve(const std::string& nom);
bool ModifierCursusEleve(const std::string& cursus);
bool ModifierAdresse1Eleve(const std::string& adresse);
bool ModifierAdresse2Eleve(const std::string& adresse);
bool ModifierCodePostalEleve(const std::string& code);
bool ModifierVilleEleve(uint32_t ville);
bool ModifierTelFixeEleve(const std::string& telephone);
bool ModifierTelPortableEleve(const std::string& telephone);
bool ModifierModaliteAdmissionEleve(uint32_t modalite);
bool ModifierIdentifiantEleve(const std::string& identifiant);
bool ModifierProprietaireElevesAvecSelection(EnsembleCardinaux& selection, const std::string& proprietaire);
bool EffacerIdentifiantElevesAvecSelection(EnsembleCardinaux& selection);
bool SupprimerEleve(uint8_t drapeau);
bool SupprimerElevesAvecSelection(EnsembleCardinaux& selection);
bool SupprimerTousLesEleves(uint8_t drapeau);
bool ModifierNomEleveDe(uint32_t eleve, const std::string& nom);
bool ModifierPrenomEleveDe(uint32_t eleve, const std::string& prenom);
bool SupprimerEleveDeNumero(uint32_t eleve, uint8_t drapeau);
// Walk routines of the reference lists' deletions (current student given none).
bool RetirerLieuNaissanceEleveCourant();
bool RetirerPaysEleveCourant();
bool RetirerModaliteAdmissionEleveCourant();

// Finders.
bool ChercherEleveNomPrenomDate(const std::string& nom, const std::string& prenom, double date);
bool ChercherEleveNomPrenom(const std::string& nom, const std::string& prenom);
bool ChercherEleveNomDate(const std::string& nom, double date);
bool ChercherEleveIdentifiant(const std::string& identifiant);
// Exact lookups (the indexes compare texts without case: the run of the name, or of the text, is
// walked in its index and the texts compared byte for byte). A count keeps the current student; a
// lookup that finds nothing leaves it as it was.
// Students whose name equals `nom` without case.
int32_t CompterElevesMemeNom(const std::string& nom);
// The student with exactly that name, first name and birth date.
bool ChercherEleveExact(const std::string& nom, const std::string& prenom, double date);
// Students with exactly that name and that birth date, which is not 0.
int32_t CompterElevesNomDateExact(const std::string& nom, double date);
bool ChercherEleveNomDateExact(const std::string& nom, double date);
// Students with exactly that name and first name.
int32_t CompterElevesNomPrenomExact(const std::string& nom, const std::string& prenom);
bool ChercherEleveNomPrenomExact(const std::string& nom, const std::string& prenom);
// The student holding exactly that identifier, that national number.
bool ChercherEleveParIdentifiant(const std::string& identifiant);
bool ChercherEleveParNumeroNational(const std::string& numero);
int32_t IdEleve(uint32_t eleve);
uint32_t NumeroEleve(int32_t ident);  // 0 when absent (while a base is read, without a search)
bool EleveExiste(uint32_t eleve);
bool EleveDIdExiste(int32_t ident);

// Counts and walks: the routine runs with the table on each student; true stops the walk, whose
// answer is the routine's last; the cursor is restored.
using RoutineEleve = bool (*)(void* donnees);
int32_t CompterEleves(int32_t mode);
bool ParcourirEleves(int32_t index, RoutineEleve routine, void* donnees);
bool ParcourirElevesNesA(uint32_t lieu, RoutineEleve routine, void* donnees);
bool ParcourirElevesDeLaVille(uint32_t lieu, RoutineEleve routine, void* donnees);
bool ParcourirElevesDuPays(uint32_t pays, RoutineEleve routine, void* donnees);
bool ParcourirElevesDeModaliteAdmission(uint32_t modalite, RoutineEleve routine, void* donnees);
bool ParcourirElevesNomDate(const std::string& nom, RoutineEleve routine, void* donnees, double date);
int32_t NombreElevesNomDate(const std::string& nom, double date);
bool ParcourirElevesNomPrenom(const std::string& nom, const std::string& prenom, RoutineEleve routine, void* donnees);
int32_t NombreElevesNomPrenom(const std::string& nom, const std::string& prenom);
bool AjouterEleveCourantAEnsemble(void* ensemble);        // data: an EnsembleCardinaux
bool AjouterEleveCourantAuTableau(void* tableau);         // data: a std::vector<uint32_t>
void MarquerEleve(bool marque);

// Texts of the current student (or of a record number, cursor kept).
std::string NomCompletEleveCourant();
std::string NomCompletEleve(uint32_t eleve);
std::string NomEleveCourant();
std::string NomEleve(uint32_t eleve);
std::string PrenomEleveCourant();
std::string PrenomEleve(uint32_t eleve);
std::string NomJeuneFilleEleveCourant();
std::string PremierPrenomEleveCourant();
std::string NomEtPremierPrenomEleveCourant();
std::string PremierPrenomEtNomEleveCourant();
std::string PremierPrenomEtNomEleve(uint32_t eleve);
std::string IdentifiantExterneEleveCourant();
std::string IdentifiantExterneEleve(uint32_t eleve);
std::string NumeroNationalEleveCourant();
std::string TexteDateNaissanceEleve();
std::string TexteMajeurEleve();
std::string TexteSexeEleve(bool long_);
std::string TexteRedoublantEleve(bool long_);
std::string TexteLieuNaissanceEleveCourant();
std::string VilleEleveCourant();
std::string TextePaysEleveCourant();
std::string TexteNationaliteEleveCourant();
std::string TexteModaliteAdmissionEleveCourant();
std::string CursusEleveCourant();
std::string TexteChampEleve();
std::string LireTexteChampEleve(uint32_t eleve);
std::string Adresse1EleveCourant();
std::string Adresse2EleveCourant();
std::string CodePostalEleveCourant();
std::string TelFixeEleveCourant();
std::string TelPortableEleveCourant();
std::string ProprietaireEleveCourant();
// The first of first names: leading blanks skipped, then up to and including the next blank.
std::string PremierPrenom(const std::string& prenoms);

void InitialiserModuleEleves();
void FinaliserModuleEleves();
