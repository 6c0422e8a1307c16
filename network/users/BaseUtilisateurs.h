#pragma once
// The client's copy of the user base: users, user groups (profiles with a category and a rights
// set), server profiles (one per planning a data server offers) and affectations (the group a
// user has for a server profile), in four record tables. The servers send the base at log-in and
// every later change as an order; the operations here apply them and tell the registered change
// handlers. Groups, affectations and server profiles travel as the raw records below; users
// travel in serialised forms (plain in orders, scrambled in the lists sent at log-in).
//
// Group record, 72 bytes:        0 uint32 id | 4 string[32] name | 37 category | 38 rights (32)
//                                | 70 presence | 71 zero
// Affectation record, 20 bytes:  0 uint32 id | 4 uint32 server profile | 8 uint32 group
//                                | 12 uint32 user | 16 presence | 17 zero (3)
// Server-profile record, 640 bytes: 0 uint32 id | 4 string[32] name | 37 string[30] TCP port
//                                | 68 string[255] base path | 324 string[30] machine | 356 endpoint
//                                (two uint16, IPv4 address first octet first, two int32) | 372 base
//                                loaded | 373 in service | 632 presence; every other byte is carried.
// A string[N] is a length byte and N characters. Integers are little-endian.
//
// Serialised user forms (binary formatter: integers little-endian, a text as int32 length and
// its bytes; a scrambled text is a scrambler's own serialisation, an int32 length and its bytes):
//   plain:     uint32 id | name | code | login | password (TMotDePasse) | byte modifiable
//              | second text | byte potential administrator
//   scrambled: uint32 id | name (TLogin) | code (TLogin) | login (TLogin) | password (TMotDePasse)
//              | byte modifiable | second text | byte potential administrator
// Scrambled group form: uint32 id | name (TLogin) | uint16 category | 256 bytes, byte i = 1 when
// right bit i is set (byte 0 always 0). Example, group 7 "Profs", category 1, rights {1, 54}:
//   07 00 00 00 | <TLogin of "Profs"> | 01 00 | 00 01 00 .. (byte 54 = 01) .. 00

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class IFormatter;

namespace velcor::reseau {

class TMotDePasse;

using TypeCodeUtilisateur = std::string;  // at most 3 characters

inline constexpr char kCodeSuperviseur[] = "SPR";
inline constexpr char kCodeInvite[] = "INV";
// A stored password equal to this text means that no password is set (CP1252 bytes).
inline constexpr char kSansMotDePasse[] = "#kabomut\xE9" "42@";

// TypeGenreModif.
using TypeGenreModif = uint8_t;
inline constexpr TypeGenreModif GM_Creation = 0;
inline constexpr TypeGenreModif GM_Modification = 1;
inline constexpr TypeGenreModif GM_Suppression = 2;

// CategorieProfil (3: no profile, answered by the queries).
inline constexpr uint8_t CP_Administration = 0;
inline constexpr uint8_t CP_Modification = 1;
inline constexpr uint8_t CP_Consultation = 2;
inline constexpr uint8_t CP_SansProfil = 3;

inline constexpr int kLongueurNomUtilisateur = 32;
inline constexpr int kLongueurCodeUtilisateur = 3;
inline constexpr int kLongueurIdentifiant = 30;
inline constexpr int kLongueurSecondTexte = 20;
inline constexpr int kLongueurNomGroupe = 32;
inline constexpr int kLongueurNomProfil = 32;
inline constexpr int kTailleEnsembleDroits = 32;

// A user, in memory only. The password object belongs to the record (freed with it).
struct TypeUtilisateur {
  uint32_t Ident = 0;
  uint8_t Nom[33] = {};
  uint8_t Code[4] = {};
  uint8_t Identifiant[31] = {};
  TMotDePasse* MotDePasse = nullptr;
  uint8_t MotDePasseModifiable = 0;
  uint8_t SecondTexte[21] = {};
  uint8_t AdministrateurPotentiel = 0;
  uint8_t Presence = 0;
};

struct TypeGroupeUtilisateurs {
  uint32_t Ident = 0;
  uint8_t Nom[33] = {};
  uint8_t Categorie = 0;
  uint8_t Droits[kTailleEnsembleDroits] = {};
  uint8_t Presence = 0;
  uint8_t Zero = 0;
};
static_assert(sizeof(TypeGroupeUtilisateurs) == 72);

struct TypeAffectation {
  uint32_t Ident = 0;
  uint32_t ProfilServeur = 0;
  uint32_t Groupe = 0;
  uint32_t Utilisateur = 0;
  uint8_t Presence = 0;
  uint8_t Zero[3] = {};
};
static_assert(sizeof(TypeAffectation) == 20);

inline constexpr int kTaillePointAcces = 16;
struct TypeProfilServeur {
  uint32_t Ident = 0;
  uint8_t Nom[33] = {};
  uint8_t PortTcp[31] = {};
  uint8_t Chemin[256] = {};
  uint8_t Machine[31] = {};
  uint8_t Octet355 = 0;
  uint8_t PointAcces[kTaillePointAcces] = {};  // 356: uint16, uint16, IPv4 (360), int32, int32
  uint8_t BaseChargee = 0;                     // 372
  uint8_t EnService = 0;                       // 373
  uint8_t Octets374[258] = {};                 // 374..631, carried as received
  uint8_t Presence = 0;                        // 632
  uint8_t Fin[7] = {};
};
static_assert(sizeof(TypeProfilServeur) == 640);
static_assert(offsetof(TypeProfilServeur, PointAcces) == 356 && offsetof(TypeProfilServeur, Presence) == 632);

// Short strings of the records.
void EcrireChaineCourte(uint8_t* champ, int largeur, std::string_view texte);
std::string LireChaineCourte(const uint8_t* champ, int largeur);
// Windows-1252 capitals (the class library's AnsiUpperCase).
std::string MajusculesCp1252(std::string_view texte);

// The variables of the unit.
extern TypeCodeUtilisateur CodeUtilisateurConnecte;
extern std::string NomGroupeAdministration, NomGroupeModification, NomGroupeConsultation;
extern TypeUtilisateur* TableUtilisateurs;
extern TypeGroupeUtilisateurs* TableGroupesUtilisateurs;
extern TypeProfilServeur* TableProfilsServeurs;
extern TypeAffectation* TableAffectations;

// Index numbers.
inline constexpr int32_t kIndexUtilisateurIdent = 1, kIndexUtilisateurCode = 2, kIndexUtilisateurNom = 3,
                         kIndexUtilisateurSecond = 4, kIndexUtilisateurIdentifiant = 5;
inline constexpr int32_t kIndexGroupeNom = 1, kIndexGroupeCategorie = 2, kIndexGroupeIdent = 3;
inline constexpr int32_t kIndexAffectationIdent = 1, kIndexAffectationProfilUtilisateur = 2,
                         kIndexAffectationGroupe = 3, kIndexAffectationUtilisateur = 4;
inline constexpr int32_t kIndexProfilNom = 1, kIndexProfilIdent = 2, kIndexProfilPort = 3, kIndexProfilEtat = 4;

// Change handlers: (object, change, record id, record or nil for a deletion).
using TypeNotifierChangement = void (*)(void* objet, TypeGenreModif genre, uint32_t ident, const void* enregistrement);
void AbonnerChangementUtilisateurs(TypeNotifierChangement routine, void* objet);
void AbonnerChangementGroupes(TypeNotifierChangement routine, void* objet);
void AbonnerChangementProfilsServeurs(TypeNotifierChangement routine, void* objet);
void AbonnerChangementAffectations(TypeNotifierChangement routine, void* objet);
void DesabonnerChangementUtilisateurs(TypeNotifierChangement routine);
void DesabonnerChangementGroupes(TypeNotifierChangement routine);
void DesabonnerChangementProfilsServeurs(TypeNotifierChangement routine);
void DesabonnerChangementAffectations(TypeNotifierChangement routine);

// The tables, made empty (an existing one freed first), and freed.
void CreerTablesUtilisateurs();
void LibererTablesUtilisateurs();
void CreerTableProfilsServeurs();
void InitialiserModuleBaseUtilisateurs();
void FinaliserModuleBaseUtilisateurs();

// Users. `motDePasse` is the clear text the new record's password object holds.
bool CreerUtilisateur(const TypeUtilisateur& utilisateur, std::string_view motDePasse);
bool ModifierUtilisateur(const TypeUtilisateur& utilisateur, std::string_view motDePasse);
void SupprimerUtilisateurCourant();
void SupprimerTousLesUtilisateurs();
bool ChercherUtilisateurParId(uint32_t ident);
bool ChercherUtilisateurParCode(std::string_view code);
bool ChercherUtilisateurParIdentifiant(std::string_view identifiant);
bool IdentifiantEstAdministrateurPotentiel(std::string_view identifiant);
using RoutineUtilisateur = bool (*)(TypeUtilisateur& utilisateur, void* argument);
bool ParcourirUtilisateurs(RoutineUtilisateur routine, void* argument);
void MarquerUtilisateurs();
void SupprimerUtilisateursNonMarques();
std::string MotDePasseClair(const TypeUtilisateur& utilisateur);

// Groups.
void InitialiserGroupe(TypeGroupeUtilisateurs& groupe);
bool CreerGroupe(const TypeGroupeUtilisateurs& groupe);
bool ModifierGroupe(const TypeGroupeUtilisateurs& groupe);
void SupprimerGroupeCourant();
void SupprimerTousLesGroupes();
bool ChercherGroupeParId(uint32_t ident);
bool ChercherGroupeParNom(std::string_view nom);
bool GroupeCourantEstAdministration();
bool GroupeCourantSansAffectation();
void MarquerGroupes();
void SupprimerGroupesNonMarques();

// Server profiles.
void InitialiserProfilServeur(TypeProfilServeur& profil);
bool CreerProfilServeur(const TypeProfilServeur& profil);
bool ModifierProfilServeur(const TypeProfilServeur& profil);
void SupprimerProfilServeurCourant();
void SupprimerTousLesProfilsServeurs();
bool ChercherProfilServeurParNom(std::string_view nom);
bool ChercherProfilServeurParId(uint32_t ident);
// Accepts the endpoint for the profile (a loopback address replaced by this machine's first
// address) when the profile has none yet or has the same address; stores it then.
bool AccepterPointAccesProfil(TypeProfilServeur& profil, const uint8_t pointAcces[kTaillePointAcces]);
// This machine's first IPv4 address (first octet first); replaceable by tests.
inline uint32_t (*PremiereAdresseLocale)() = nullptr;

// Affectations.
bool CreerAffectation(const TypeAffectation& affectation);
bool ModifierAffectation(const TypeAffectation& affectation);
void SupprimerAffectationCourante();
void SupprimerToutesLesAffectations();
bool ChercherAffectationParId(uint32_t ident);
using RoutineAffectation = bool (*)(TypeAffectation& affectation, void* argument);
bool ParcourirAffectations(RoutineAffectation routine, void* argument);
bool GroupeDuProfilPourUtilisateur(uint32_t utilisateur, uint32_t profilServeur);
void MarquerAffectations();
void SupprimerAffectationsNonMarquees();

// Passwords. `resultat`: 0 accepted, 1 unknown code, 2 wrong password.
bool VerifierMotDePasse(std::string_view code, std::string_view motDePasse, bool accepterTout, int& resultat);
bool MotDePasseCodeEstVide(std::string_view texteCode);

// Queries on the users table's current record (every position moved is restored).
bool UtilisateurCourantEstSPR();
bool UtilisateurCourantEstInvite();
bool UtilisateurCourantAdministre(uint32_t profilServeur);
bool UtilisateurCourantAAcces(uint32_t profilServeur);
bool UtilisateurCourantAProfil(uint32_t profilServeur);
bool UtilisateurCourantAdministreUnProfil();
bool UtilisateurCourantAdministrateurPotentiel();
bool UtilisateurCourantAUneAffectation();
uint8_t CategorieUtilisateurCourantPour(uint32_t profilServeur);

// Serialised forms. Readers raise EReadError on bytes that do not hold a whole form; the
// password read is given in clear in `motDePasse`.
void EcrireFormeUtilisateur(IFormatter& f, const TypeUtilisateur& u);
void LireFormeUtilisateur(IFormatter& f, TypeUtilisateur& u, std::string& motDePasse);
void EcrireFormeUtilisateurCrypte(IFormatter& f, const TypeUtilisateur& u);
void LireFormeUtilisateurCrypte(IFormatter& f, TypeUtilisateur& u, std::string& motDePasse);
void EcrireFormeGroupeCrypte(IFormatter& f, const TypeGroupeUtilisateurs& g);
void LireFormeGroupeCrypte(IFormatter& f, TypeGroupeUtilisateurs& g);
// The same over whole byte strings (a form that leaves bytes over is accepted).
std::string FormeUtilisateurCrypte(const TypeUtilisateur& u);
std::string FormeGroupeCrypte(const TypeGroupeUtilisateurs& g);

}  // namespace velcor::reseau
