/*
 * Holds users, groups, server profiles and affectations in four in-memory tables; an affectation
 * gives a user a group for one profile. Each table pointer is also that table's record buffer: a
 * search writes its key there, and on success the buffer holds the record found, which becomes the
 * current one. Many functions work on that current record, so those that must not disturb it save
 * and restore the position. Single creations, changes and removals notify subscribers, while the
 * bulk removals and marking passes do not. CreerTablesUtilisateurs must run first; until then
 * searches answer false and removals do nothing.
 */
#include "network/users/BaseUtilisateurs.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/Formateur.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/transport/Codage.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "platform/core/Flux.h"

namespace velcor::reseau {

TypeCodeUtilisateur CodeUtilisateurConnecte;
std::string NomGroupeAdministration, NomGroupeModification, NomGroupeConsultation;
// These four pointers are null while the tables do not exist, which is why nearly every function
// tests them first. Writing through one changes the working buffer; the table itself takes the
// change at XiInserer or XiModifier.
TypeUtilisateur* TableUtilisateurs = nullptr;
TypeGroupeUtilisateurs* TableGroupesUtilisateurs = nullptr;
TypeProfilServeur* TableProfilsServeurs = nullptr;
TypeAffectation* TableAffectations = nullptr;

namespace {

// Objet is handed back untouched as the routine's first argument, and this module does not own it.
struct AbonnementBase {
  TypeNotifierChangement Routine;
  void* Objet;
};
std::vector<AbonnementBase> abonnesUtilisateurs, abonnesGroupes, abonnesProfils, abonnesAffectations;

// For a removal `e` is null and the identifier alone tells what went. Because the round runs on a
// copy, a subscriber removed by an earlier handler is still called in this round, so its object
// must outlive the round.
void NotifierBase(const std::vector<AbonnementBase>& liste, TypeGenreModif genre, uint32_t ident, const void* e) {
  const std::vector<AbonnementBase> copie = liste;  // a handler may unsubscribe
  for (const AbonnementBase& a : copie) a.Routine(a.Objet, genre, ident, e);
}

// Matches on the routine alone and removes the oldest match only. A routine subscribed twice with
// two objects needs two calls, and the first subscribed goes first.
void Desabonner(std::vector<AbonnementBase>& liste, TypeNotifierChangement routine) {
  const auto it = std::find_if(liste.begin(), liste.end(), [&](const AbonnementBase& a) { return a.Routine == routine; });
  if (it != liste.end()) liste.erase(it);
}

// The caller has already written the key into the buffer's fields for this index. After false, the
// buffer must not be read as a record.
bool TrouveXi(const void* table, int32_t index) {
  XiChercher(table, index);
  return StatutXi == XiTrouve;
}

std::string Couper(std::string_view texte, size_t n) { return std::string(texte.substr(0, n)); }

// A current number of 0 means no record is selected, so the buffer's leftover content is not
// consulted. The stored code is raised to capitals but `code` is not, so the constant passed must
// be in capitals.
bool EstCode(const char* code) {
  return TableUtilisateurs && XiNumeroCourant(TableUtilisateurs) != 0 &&
         MajusculesCp1252(LireChaineCourte(TableUtilisateurs->Code, kLongueurCodeUtilisateur)) == code;
}

// Bytes 4 to 7 hold the address with its high byte first: 192, 168, 1, 20 gives 0xC0A80114.
uint32_t AdresseDuPointAcces(const uint8_t* p) {
  return (uint32_t{p[4]} << 24) | (uint32_t{p[5]} << 16) | (uint32_t{p[6]} << 8) | p[7];
}

uint32_t PremiereAdresseSysteme() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toIPv4Address();
  }
  return 0x7F000001;
}

}  // namespace

// The field needs largeur + 1 bytes: a length byte, then the text. With a width of 3, "AB" is
// stored as 02 41 42 00, and a longer text is cut to the width. The whole field is zeroed so that
// nothing of a longer earlier text remains. The text is copied first, so it may even be a view
// into the same field.
void EcrireChaineCourte(uint8_t* champ, int largeur, std::string_view texte) {
  const std::string t = Couper(texte, static_cast<size_t>(largeur));
  std::memset(champ, 0, static_cast<size_t>(largeur) + 1);
  champ[0] = static_cast<uint8_t>(t.size());
  std::memcpy(champ + 1, t.data(), t.size());
}

std::string LireChaineCourte(const uint8_t* champ, int largeur) {
  // The stored length is capped at the width, so a length byte larger than the field cannot make
  // the read run past it.
  const size_t n = std::min<size_t>(champ[0], static_cast<size_t>(largeur));
  return std::string(reinterpret_cast<const char*>(champ + 1), n);
}

// Works on the byte values of code page 1252, whatever the process locale: 0xE9 (é) becomes 0xC9
// (É). 0xF7, the division sign, sits among the accented letters and is left alone; 0xDF (ß) has no
// capital in the page and stays too.
std::string MajusculesCp1252(std::string_view texte) {
  std::string r(texte);
  for (char& c : r) {
    // Plain char may be signed, in which case accented letters would be negative and fail the
    // range tests below.
    const auto o = static_cast<unsigned char>(c);
    if (o >= 'a' && o <= 'z') c = static_cast<char>(o - 32);
    else if (o >= 0xE0 && o <= 0xFE && o != 0xF7) c = static_cast<char>(o - 32);
    else if (o == 0x9A || o == 0x9C || o == 0x9E) c = static_cast<char>(o - 16);
    else if (o == 0xFF) c = static_cast<char>(0x9F);
  }
  return r;
}

void AbonnerChangementUtilisateurs(TypeNotifierChangement r, void* o) { abonnesUtilisateurs.push_back({r, o}); }
void AbonnerChangementGroupes(TypeNotifierChangement r, void* o) { abonnesGroupes.push_back({r, o}); }
void AbonnerChangementProfilsServeurs(TypeNotifierChangement r, void* o) { abonnesProfils.push_back({r, o}); }
void AbonnerChangementAffectations(TypeNotifierChangement r, void* o) { abonnesAffectations.push_back({r, o}); }
void DesabonnerChangementUtilisateurs(TypeNotifierChangement r) { Desabonner(abonnesUtilisateurs, r); }
void DesabonnerChangementGroupes(TypeNotifierChangement r) { Desabonner(abonnesGroupes, r); }
void DesabonnerChangementProfilsServeurs(TypeNotifierChangement r) { Desabonner(abonnesProfils, r); }
void DesabonnerChangementAffectations(TypeNotifierChangement r) { Desabonner(abonnesAffectations, r); }

// ---- tables ----

void LibererTablesUtilisateurs() {
  // User records own their TMotDePasse objects through a raw pointer. They are deleted while the
  // records can still be walked, since after XiDetruireTable nothing here would lead to them.
  if (TableUtilisateurs) {
    SupprimerTousLesUtilisateurs();
    XiDetruireTable(TableUtilisateurs);
    TableUtilisateurs = nullptr;
  }
  if (TableGroupesUtilisateurs) XiDetruireTable(TableGroupesUtilisateurs);
  if (TableAffectations) XiDetruireTable(TableAffectations);
  if (TableProfilsServeurs) XiDetruireTable(TableProfilsServeurs);
  TableGroupesUtilisateurs = nullptr;
  TableAffectations = nullptr;
  TableProfilsServeurs = nullptr;
}

// Can be called by itself to start again with an empty profile table; the other tables are kept
// and subscribers are not told. Affectations that name the lost profiles stay.
void CreerTableProfilsServeurs() {
  if (TableProfilsServeurs) XiDetruireTable(TableProfilsServeurs);
  // Creation has to come before the index definitions, because the segments are given as addresses
  // inside the record buffer. The last argument is the number of indexes defined below.
  XiCreerTable(TableProfilsServeurs, 0, sizeof(TypeProfilServeur), 4);
  TypeProfilServeur* p = TableProfilsServeurs;
  XiDefinirIndex(p, kIndexProfilNom, 1, true);
  XiDefinirSegment(p, kIndexProfilNom, 1, p->Nom, 33, ComparerChaineCourte);
  XiDefinirIndex(p, kIndexProfilIdent, 1, true);
  XiDefinirSegment(p, kIndexProfilIdent, 1, &p->Ident, 4, ComparerCardinal);
  XiDefinirIndex(p, kIndexProfilPort, 1, true);
  XiDefinirSegment(p, kIndexProfilPort, 1, p->PortTcp, 31, ComparerChaineCourte);
  // Two segments: EnService ranks first and BaseChargee separates profiles that are equal on it.
  XiDefinirIndex(p, kIndexProfilEtat, 2, false);
  XiDefinirSegment(p, kIndexProfilEtat, 1, &p->EnService, 1, ComparerOctetInverse);
  XiDefinirSegment(p, kIndexProfilEtat, 2, &p->BaseChargee, 1, ComparerOctetInverse);
}

void CreerTablesUtilisateurs() {
  // Makes a second call valid: the earlier tables and their passwords are released before the
  // pointers are overwritten.
  LibererTablesUtilisateurs();
  XiCreerTable(TableUtilisateurs, 0, sizeof(TypeUtilisateur), 5);
  TypeUtilisateur* u = TableUtilisateurs;
  XiDefinirIndex(u, kIndexUtilisateurIdent, 1, true);
  XiDefinirSegment(u, kIndexUtilisateurIdent, 1, &u->Ident, 4, ComparerCardinal);
  XiDefinirIndex(u, kIndexUtilisateurCode, 1, true);
  XiDefinirSegment(u, kIndexUtilisateurCode, 1, u->Code, 4, ComparerChaineCourte);
  XiDefinirIndex(u, kIndexUtilisateurNom, 1, false);
  XiDefinirSegment(u, kIndexUtilisateurNom, 1, u->Nom, 33, ComparerChaineCourte);
  XiDefinirIndex(u, kIndexUtilisateurSecond, 1, false);
  XiDefinirSegment(u, kIndexUtilisateurSecond, 1, u->SecondTexte, 21, ComparerChaineCourte);
  XiDefinirIndex(u, kIndexUtilisateurIdentifiant, 1, true);
  XiDefinirSegment(u, kIndexUtilisateurIdentifiant, 1, u->Identifiant, 31, ComparerChaineCourte);

  XiCreerTable(TableGroupesUtilisateurs, 0, sizeof(TypeGroupeUtilisateurs), 3);
  TypeGroupeUtilisateurs* g = TableGroupesUtilisateurs;
  XiDefinirIndex(g, kIndexGroupeNom, 1, true);
  XiDefinirSegment(g, kIndexGroupeNom, 1, g->Nom, 33, ComparerChaineCourte);
  XiDefinirIndex(g, kIndexGroupeCategorie, 1, false);
  XiDefinirSegment(g, kIndexGroupeCategorie, 1, &g->Categorie, 1, ComparerOctet);
  XiDefinirIndex(g, kIndexGroupeIdent, 1, true);
  XiDefinirSegment(g, kIndexGroupeIdent, 1, &g->Ident, 4, ComparerCardinal);

  XiCreerTable(TableAffectations, 0, sizeof(TypeAffectation), 4);
  TypeAffectation* a = TableAffectations;
  XiDefinirIndex(a, kIndexAffectationIdent, 1, true);
  XiDefinirSegment(a, kIndexAffectationIdent, 1, &a->Ident, 4, ComparerCardinal);
  // Profile and user together form one key, which lets GroupeDuProfilPourUtilisateur find a user's
  // affectation for a profile in a single search.
  XiDefinirIndex(a, kIndexAffectationProfilUtilisateur, 2, true);
  XiDefinirSegment(a, kIndexAffectationProfilUtilisateur, 1, &a->ProfilServeur, 4, ComparerCardinal);
  XiDefinirSegment(a, kIndexAffectationProfilUtilisateur, 2, &a->Utilisateur, 4, ComparerCardinal);
  XiDefinirIndex(a, kIndexAffectationGroupe, 1, false);
  XiDefinirSegment(a, kIndexAffectationGroupe, 1, &a->Groupe, 4, ComparerCardinal);
  XiDefinirIndex(a, kIndexAffectationUtilisateur, 1, false);
  XiDefinirSegment(a, kIndexAffectationUtilisateur, 1, &a->Utilisateur, 4, ComparerCardinal);

  CreerTableProfilsServeurs();
}

void InitialiserModuleBaseUtilisateurs() {
  CodeUtilisateurConnecte.clear();
  // The supervisor's group is later looked up by this translated name, so the group stored in the
  // table has to carry the same text.
  NomGroupeAdministration = Traduire("GroupeUtilisateursAdministration");
  NomGroupeModification = Traduire("GroupeUtilisateursModification");
  NomGroupeConsultation = Traduire("GroupeUtilisateursConsultation");
  CreerTablesUtilisateurs();
}

void FinaliserModuleBaseUtilisateurs() {
  LibererTablesUtilisateurs();
  abonnesUtilisateurs.clear();
  abonnesGroupes.clear();
  abonnesProfils.clear();
  abonnesAffectations.clear();
}

// ---- users ----

std::string MotDePasseClair(const TypeUtilisateur& u) { return u.MotDePasse ? u.MotDePasse->TexteClair() : std::string(); }

// The MotDePasse pointer in `utilisateur` is ignored: the record gets a new object built from
// `motDePasse`, and the table owns it from the moment the insertion succeeds.
bool CreerUtilisateur(const TypeUtilisateur& utilisateur, std::string_view motDePasse) {
  if (!TableUtilisateurs) return false;
  *TableUtilisateurs = utilisateur;
  auto* mdp = new TMotDePasse(motDePasse);
  TableUtilisateurs->MotDePasse = mdp;
  XiInserer(TableUtilisateurs);
  // An insertion reports success as XiTrouve, whereas a change or a removal reports it as XiAucun.
  // Mixing the two up would reverse the result.
  if (StatutXi != XiTrouve) {
    delete mdp;
    // The insertion was refused and the object is gone, so the buffer must not keep its address.
    TableUtilisateurs->MotDePasse = nullptr;
    return false;
  }
  NotifierBase(abonnesUtilisateurs, GM_Creation, TableUtilisateurs->Ident, TableUtilisateurs);
  return true;
}

// Finds the record by identifier and copies the fields one by one, so that the stored identifier
// and the owned password object stay in place. Answers false when the user does not exist or the
// table refuses the change. The users' position is put back in both cases.
bool ModifierUtilisateur(const TypeUtilisateur& utilisateur, std::string_view motDePasse) {
  if (!TableUtilisateurs) return false;
  XiSauverPosition(TableUtilisateurs);
  bool fait = false;
  if (ChercherUtilisateurParId(utilisateur.Ident)) {
    TypeUtilisateur* u = TableUtilisateurs;
    // Asked of the stored record before the buffer changes (the walk restores the users' position).
    const bool administre = UtilisateurCourantAdministreUnProfil();
    TMotDePasse* ancien = u->MotDePasse;
    // Kept to refill the buffer if the table refuses the change; otherwise the buffer would show
    // values that were not stored.
    const TypeUtilisateur avant = *u;
    std::memcpy(u->Nom, utilisateur.Nom, sizeof u->Nom);
    std::memcpy(u->Code, utilisateur.Code, sizeof u->Code);
    std::memcpy(u->Identifiant, utilisateur.Identifiant, sizeof u->Identifiant);
    u->MotDePasseModifiable = utilisateur.MotDePasseModifiable;
    std::memcpy(u->SecondTexte, utilisateur.SecondTexte, sizeof u->SecondTexte);
    // The flag cannot be withdrawn from the supervisor or from a user who administers a profile.
    // If the caller passes 0 for a user whose group on some profile is an administration group, 1
    // is stored, which keeps to the rule that ControlerAffectation applies.
    u->AdministrateurPotentiel =
        (utilisateur.AdministrateurPotentiel != 0 ||
         MajusculesCp1252(LireChaineCourte(utilisateur.Code, kLongueurCodeUtilisateur)) == kCodeSuperviseur || administre)
            ? 1
            : 0;
    u->Presence = utilisateur.Presence;
    u->MotDePasse = ancien;
    XiModifier(TableUtilisateurs);
    if (StatutXi == XiAucun) {
      // The password changes only once the record has been accepted, so a refused change leaves
      // the old one. The record holds just the pointer, hence no second XiModifier.
      if (ancien) ancien->FixerTexteClair(motDePasse);
      // Sent before the position is restored, so subscribers see the changed user as the current
      // record.
      NotifierBase(abonnesUtilisateurs, GM_Modification, u->Ident, u);
      fait = true;
    } else {
      *u = avant;
    }
  }
  XiRestaurerPosition(TableUtilisateurs);
  return fait;
}

void SupprimerUtilisateurCourant() {
  if (!TableUtilisateurs || XiNumeroCourant(TableUtilisateurs) == 0) return;
  const uint32_t ident = TableUtilisateurs->Ident;
  // The identifier and the pointer are taken before the removal, because afterwards the buffer can
  // no longer be counted on to hold this user.
  TMotDePasse* mdp = TableUtilisateurs->MotDePasse;
  XiSupprimer(TableUtilisateurs);
  // After a refused removal the record still points at its password, which must therefore not be
  // deleted.
  if (StatutXi != XiAucun) return;
  delete mdp;
  // The user's affectations are not removed here; a subscriber or the caller has to deal with
  // them.
  NotifierBase(abonnesUtilisateurs, GM_Suppression, ident, nullptr);
}

void SupprimerTousLesUtilisateurs() {
  if (!TableUtilisateurs) return;
  // Each removal takes away the first record, so the walk starts from the first again until none
  // is left. The break on a refused removal prevents an endless loop on the same record.
  while (XiPremier(TableUtilisateurs, 0)) {
    TMotDePasse* mdp = TableUtilisateurs->MotDePasse;
    XiSupprimer(TableUtilisateurs);
    if (StatutXi != XiAucun) break;
    delete mdp;
  }
}

// Moves the current user, and overwrites the buffer's identifier even when nothing is found. A
// caller that needs its position afterwards must save it first, as PositionBase does elsewhere
// here.
bool ChercherUtilisateurParId(uint32_t ident) {
  if (!TableUtilisateurs) return false;
  TableUtilisateurs->Ident = ident;
  return TrouveXi(TableUtilisateurs, kIndexUtilisateurIdent);
}

bool ChercherUtilisateurParCode(std::string_view code) {
  if (!TableUtilisateurs) return false;
  EcrireChaineCourte(TableUtilisateurs->Code, kLongueurCodeUtilisateur, code);
  return TrouveXi(TableUtilisateurs, kIndexUtilisateurCode);
}

bool ChercherUtilisateurParIdentifiant(std::string_view identifiant) {
  if (!TableUtilisateurs) return false;
  EcrireChaineCourte(TableUtilisateurs->Identifiant, kLongueurIdentifiant, identifiant);
  return TrouveXi(TableUtilisateurs, kIndexUtilisateurIdentifiant);
}

bool IdentifiantEstAdministrateurPotentiel(std::string_view identifiant) {
  if (!TableUtilisateurs) return false;
  // Restores the current user on leaving, so asking about one login does not change whom the
  // UtilisateurCourant queries speak of.
  PositionBase p(TableUtilisateurs);
  return ChercherUtilisateurParIdentifiant(identifiant) && TableUtilisateurs->AdministrateurPotentiel == 1;
}

// Stops at the first record for which the routine answers true, and answers true in that case; an
// empty table gives false. The routine receives the live buffer, so it must leave the users'
// position where it found it.
bool ParcourirUtilisateurs(RoutineUtilisateur routine, void* argument) {
  if (!TableUtilisateurs) return false;
  PositionBase p(TableUtilisateurs);
  bool r = false;
  for (bool ok = XiPremier(TableUtilisateurs, 0); ok; ok = XiSuivant(TableUtilisateurs, 0)) {
    r = routine(*TableUtilisateurs, argument);
    if (r) break;
  }
  return r;
}

// First half of a refresh: every user is set to Presence 0, the users still wanted are then
// created or modified with Presence 1, and SupprimerUtilisateursNonMarques removes the rest. With
// users 1, 2 and 3 marked and only 1 and 3 written again, user 2 goes.
void MarquerUtilisateurs() {
  if (!TableUtilisateurs) return;
  for (bool ok = XiPremier(TableUtilisateurs, 0); ok; ok = XiSuivant(TableUtilisateurs, 0)) {
    TableUtilisateurs->Presence = 0;
    XiModifier(TableUtilisateurs);
  }
}

void SupprimerUtilisateursNonMarques() {
  if (!TableUtilisateurs) return;
  // Record numbers are collected first and removed afterwards, so that no removal disturbs the
  // position the walk depends on.
  std::vector<uint32_t> numeros;
  for (bool ok = XiPremier(TableUtilisateurs, 0); ok; ok = XiSuivant(TableUtilisateurs, 0))
    if (TableUtilisateurs->Presence == 0) numeros.push_back(XiNumeroCourant(TableUtilisateurs));
  for (uint32_t n : numeros) {
    // A number that no longer leads to a record is skipped.
    if (!XiAllerA(TableUtilisateurs, n)) continue;
    TMotDePasse* mdp = TableUtilisateurs->MotDePasse;
    XiSupprimer(TableUtilisateurs);
    if (StatutXi == XiAucun) delete mdp;
  }
}

// ---- groups ----

void InitialiserGroupe(TypeGroupeUtilisateurs& groupe) {
  groupe = TypeGroupeUtilisateurs{};
  groupe.Categorie = CP_Modification;
  // Grants every right from 1 to 255, one bit each, and leaves bit 0 clear. Right 10 is bit 2 of
  // byte 1.
  for (int bit = 1; bit < 256; ++bit) groupe.Droits[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
  // A fresh group counts as marked, so a sweep of unmarked groups keeps it.
  groupe.Presence = 1;
}

bool CreerGroupe(const TypeGroupeUtilisateurs& groupe) {
  if (!TableGroupesUtilisateurs) return false;
  *TableGroupesUtilisateurs = groupe;
  XiInserer(TableGroupesUtilisateurs);
  if (StatutXi != XiTrouve) return false;
  NotifierBase(abonnesGroupes, GM_Creation, groupe.Ident, TableGroupesUtilisateurs);
  return true;
}

// Same course as ModifierUtilisateur: search by identifier, copy the fields, and put the old
// content back into the buffer if the table refuses. The identifier is the search key, so it
// cannot be changed this way.
bool ModifierGroupe(const TypeGroupeUtilisateurs& groupe) {
  if (!TableGroupesUtilisateurs) return false;
  XiSauverPosition(TableGroupesUtilisateurs);
  bool fait = false;
  if (ChercherGroupeParId(groupe.Ident)) {
    TypeGroupeUtilisateurs* g = TableGroupesUtilisateurs;
    const TypeGroupeUtilisateurs avant = *g;
    std::memcpy(g->Nom, groupe.Nom, sizeof g->Nom);
    g->Categorie = groupe.Categorie;
    std::memcpy(g->Droits, groupe.Droits, sizeof g->Droits);
    g->Presence = groupe.Presence;
    XiModifier(g);
    if (StatutXi == XiAucun) {
      NotifierBase(abonnesGroupes, GM_Modification, g->Ident, g);
      fait = true;
    } else {
      *g = avant;
    }
  }
  XiRestaurerPosition(TableGroupesUtilisateurs);
  return fait;
}

// Affectations that refer to the group are left in place; GroupeCourantSansAffectation lets a
// caller check for them beforehand.
void SupprimerGroupeCourant() {
  if (!TableGroupesUtilisateurs || XiNumeroCourant(TableGroupesUtilisateurs) == 0) return;
  const uint32_t ident = TableGroupesUtilisateurs->Ident;
  XiSupprimer(TableGroupesUtilisateurs);
  if (StatutXi == XiAucun) NotifierBase(abonnesGroupes, GM_Suppression, ident, nullptr);
}

void SupprimerTousLesGroupes() {
  if (!TableGroupesUtilisateurs) return;
  while (XiPremier(TableGroupesUtilisateurs, 0)) {
    XiSupprimer(TableGroupesUtilisateurs);
    if (StatutXi != XiAucun) break;
  }
}

bool ChercherGroupeParId(uint32_t ident) {
  if (!TableGroupesUtilisateurs) return false;
  TableGroupesUtilisateurs->Ident = ident;
  return TrouveXi(TableGroupesUtilisateurs, kIndexGroupeIdent);
}

bool ChercherGroupeParNom(std::string_view nom) {
  if (!TableGroupesUtilisateurs) return false;
  EcrireChaineCourte(TableGroupesUtilisateurs->Nom, kLongueurNomGroupe, nom);
  return TrouveXi(TableGroupesUtilisateurs, kIndexGroupeNom);
}

// Reads the buffer as it stands, so the groups table must already be on the group in question.
bool GroupeCourantEstAdministration() {
  return TableGroupesUtilisateurs && TableGroupesUtilisateurs->Categorie == CP_Administration;
}

bool GroupeCourantSansAffectation() {
  // With either table missing there can be no affectation to find, so the answer is true.
  if (!TableGroupesUtilisateurs || !TableAffectations) return true;
  PositionBase p(TableAffectations);
  // The key overwrites the affectations buffer, which is why their position is held by `p` during
  // the search.
  TableAffectations->Groupe = TableGroupesUtilisateurs->Ident;
  return !TrouveXi(TableAffectations, kIndexAffectationGroupe);
}

void MarquerGroupes() {
  if (!TableGroupesUtilisateurs) return;
  for (bool ok = XiPremier(TableGroupesUtilisateurs, 0); ok; ok = XiSuivant(TableGroupesUtilisateurs, 0)) {
    TableGroupesUtilisateurs->Presence = 0;
    XiModifier(TableGroupesUtilisateurs);
  }
}

void SupprimerGroupesNonMarques() {
  if (!TableGroupesUtilisateurs) return;
  std::vector<uint32_t> numeros;
  for (bool ok = XiPremier(TableGroupesUtilisateurs, 0); ok; ok = XiSuivant(TableGroupesUtilisateurs, 0))
    if (TableGroupesUtilisateurs->Presence == 0) numeros.push_back(XiNumeroCourant(TableGroupesUtilisateurs));
  // As with users, removal waits until the walk is over. A group owns no separate object, so
  // nothing else is to be freed.
  for (uint32_t n : numeros)
    if (XiAllerA(TableGroupesUtilisateurs, n)) XiSupprimer(TableGroupesUtilisateurs);
}

// ---- server profiles ----

void InitialiserProfilServeur(TypeProfilServeur& profil) {
  profil = TypeProfilServeur{};
  profil.Octets374[0] = 1;  // bytes 374 and 375
  profil.Octets374[1] = 1;
  profil.Presence = 1;
}

bool CreerProfilServeur(const TypeProfilServeur& profil) {
  if (!TableProfilsServeurs) return false;
  InitialiserProfilServeur(*TableProfilsServeurs);
  *TableProfilsServeurs = profil;
  XiInserer(TableProfilsServeurs);
  if (StatutXi != XiTrouve) return false;
  NotifierBase(abonnesProfils, GM_Creation, profil.Ident, TableProfilsServeurs);
  return true;
}

// Replaces the whole record, unlike the changes to users and groups, which copy chosen fields. The
// caller must pass a complete profile: a field left at zero is stored as zero.
bool ModifierProfilServeur(const TypeProfilServeur& profil) {
  if (!TableProfilsServeurs) return false;
  XiSauverPosition(TableProfilsServeurs);
  bool fait = false;
  if (ChercherProfilServeurParId(profil.Ident)) {
    // Needed because the assignment below overwrites the buffer before it is known whether the
    // table accepts the change.
    const TypeProfilServeur avant = *TableProfilsServeurs;
    *TableProfilsServeurs = profil;
    XiModifier(TableProfilsServeurs);
    if (StatutXi == XiAucun) {
      NotifierBase(abonnesProfils, GM_Modification, profil.Ident, TableProfilsServeurs);
      fait = true;
    } else {
      *TableProfilsServeurs = avant;
    }
  }
  XiRestaurerPosition(TableProfilsServeurs);
  return fait;
}

void SupprimerProfilServeurCourant() {
  if (!TableProfilsServeurs || XiNumeroCourant(TableProfilsServeurs) == 0) return;
  const uint32_t ident = TableProfilsServeurs->Ident;
  XiSupprimer(TableProfilsServeurs);
  if (StatutXi == XiAucun) NotifierBase(abonnesProfils, GM_Suppression, ident, nullptr);
}

void SupprimerTousLesProfilsServeurs() {
  if (!TableProfilsServeurs) return;
  while (XiPremier(TableProfilsServeurs, 0)) {
    XiSupprimer(TableProfilsServeurs);
    if (StatutXi != XiAucun) break;
  }
}

bool ChercherProfilServeurParNom(std::string_view nom) {
  if (!TableProfilsServeurs) return false;
  EcrireChaineCourte(TableProfilsServeurs->Nom, kLongueurNomProfil, nom);
  return TrouveXi(TableProfilsServeurs, kIndexProfilNom);
}

bool ChercherProfilServeurParId(uint32_t ident) {
  if (!TableProfilsServeurs) return false;
  TableProfilsServeurs->Ident = ident;
  return TrouveXi(TableProfilsServeurs, kIndexProfilIdent);
}

bool AccepterPointAccesProfil(TypeProfilServeur& profil, const uint8_t pointAcces[kTaillePointAcces]) {
  uint8_t p[kTaillePointAcces];
  std::memcpy(p, pointAcces, sizeof p);
  // A loopback address means nothing to another machine, so any 127.x.x.x is replaced by this
  // machine's own address before it is compared or kept.
  if (p[4] == 127) {
    // An installed PremiereAdresseLocale takes precedence over asking the system.
    const uint32_t locale = PremiereAdresseLocale ? PremiereAdresseLocale() : PremiereAdresseSysteme();
    p[4] = static_cast<uint8_t>(locale >> 24);
    p[5] = static_cast<uint8_t>(locale >> 16);
    p[6] = static_cast<uint8_t>(locale >> 8);
    p[7] = static_cast<uint8_t>(locale);
  }
  const uint8_t* s = profil.PointAcces;
  // Empty means that the first eight bytes are all zero; a zero address with something in bytes 0
  // to 3 counts as bound.
  const bool vide = s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] == 0 && AdresseDuPointAcces(s) == 0;
  // Only the address decides. Bytes 0 to 3 may differ, and the copy below then replaces them with
  // the new ones.
  if (!vide && AdresseDuPointAcces(s) != AdresseDuPointAcces(p)) return false;
  std::memcpy(profil.PointAcces, p, sizeof p);
  return true;
}

// ---- affectations ----

namespace {

// An affectation needs an existing group and an existing user, and an administration group takes
// only users whose AdministrateurPotentiel is 1. The profile identifier is not looked up. Both
// searches move their tables, and the two guards put them back on every return.
bool ControlerAffectation(const TypeAffectation& a) {
  if (!TableGroupesUtilisateurs || !TableUtilisateurs) return false;
  PositionBase pg(TableGroupesUtilisateurs);
  PositionBase pu(TableUtilisateurs);
  if (!ChercherGroupeParId(a.Groupe) || !ChercherUtilisateurParId(a.Utilisateur)) return false;
  return TableGroupesUtilisateurs->Categorie != CP_Administration || TableUtilisateurs->AdministrateurPotentiel == 1;
}

}  // namespace

bool CreerAffectation(const TypeAffectation& affectation) {
  if (!TableAffectations || !ControlerAffectation(affectation)) return false;
  TypeAffectation a{};
  // A new affectation counts as present whatever the caller's record says, whereas
  // ModifierAffectation takes the caller's value.
  a.Presence = 1;
  a.Ident = affectation.Ident;
  a.ProfilServeur = affectation.ProfilServeur;
  a.Groupe = affectation.Groupe;
  a.Utilisateur = affectation.Utilisateur;
  *TableAffectations = a;
  XiInserer(TableAffectations);
  if (StatutXi != XiTrouve) return false;
  NotifierBase(abonnesAffectations, GM_Creation, a.Ident, TableAffectations);
  return true;
}

bool ModifierAffectation(const TypeAffectation& affectation) {
  // The same rules as for a creation are checked before anything moves, so a user cannot reach an
  // administration group by way of a change.
  if (!TableAffectations || !ControlerAffectation(affectation)) return false;
  XiSauverPosition(TableAffectations);
  bool fait = false;
  if (ChercherAffectationParId(affectation.Ident)) {
    TypeAffectation* a = TableAffectations;
    const TypeAffectation avant = *a;
    a->ProfilServeur = affectation.ProfilServeur;
    a->Groupe = affectation.Groupe;
    a->Utilisateur = affectation.Utilisateur;
    a->Presence = affectation.Presence;
    XiModifier(a);
    if (StatutXi == XiAucun) {
      NotifierBase(abonnesAffectations, GM_Modification, a->Ident, a);
      fait = true;
    } else {
      *a = avant;
    }
  }
  XiRestaurerPosition(TableAffectations);
  return fait;
}

void SupprimerAffectationCourante() {
  if (!TableAffectations || XiNumeroCourant(TableAffectations) == 0) return;
  const uint32_t ident = TableAffectations->Ident;
  XiSupprimer(TableAffectations);
  if (StatutXi == XiAucun) NotifierBase(abonnesAffectations, GM_Suppression, ident, nullptr);
}

void SupprimerToutesLesAffectations() {
  if (!TableAffectations) return;
  while (XiPremier(TableAffectations, 0)) {
    XiSupprimer(TableAffectations);
    if (StatutXi != XiAucun) break;
  }
}

bool ChercherAffectationParId(uint32_t ident) {
  if (!TableAffectations) return false;
  TableAffectations->Ident = ident;
  return TrouveXi(TableAffectations, kIndexAffectationIdent);
}

// Same contract as ParcourirUtilisateurs: the first true ends the walk and is the answer, and the
// affectations' position is restored.
bool ParcourirAffectations(RoutineAffectation routine, void* argument) {
  if (!TableAffectations) return false;
  PositionBase p(TableAffectations);
  bool r = false;
  for (bool ok = XiPremier(TableAffectations, 0); ok; ok = XiSuivant(TableAffectations, 0)) {
    r = routine(*TableAffectations, argument);
    if (r) break;
  }
  return r;
}

// The result is left as the current record of the groups table, so a caller that must keep its
// group guards that table itself. The users' position is restored, the affectations' is not. False
// means that the user, the affectation or the group was not found.
bool GroupeDuProfilPourUtilisateur(uint32_t utilisateur, uint32_t profilServeur) {
  if (!TableUtilisateurs || !TableGroupesUtilisateurs) return false;
  PositionBase p(TableUtilisateurs);
  if (!ChercherUtilisateurParId(utilisateur)) return false;
  // The supervisor needs no affectation: the administration group applies to any profile, even one
  // that is not in the table.
  if (EstCode(kCodeSuperviseur)) return ChercherGroupeParNom(NomGroupeAdministration);
  if (!TableAffectations) return false;
  TableAffectations->ProfilServeur = profilServeur;
  TableAffectations->Utilisateur = utilisateur;
  if (!TrouveXi(TableAffectations, kIndexAffectationProfilUtilisateur)) return false;
  return ChercherGroupeParId(TableAffectations->Groupe);
}

void MarquerAffectations() {
  if (!TableAffectations) return;
  for (bool ok = XiPremier(TableAffectations, 0); ok; ok = XiSuivant(TableAffectations, 0)) {
    TableAffectations->Presence = 0;
    XiModifier(TableAffectations);
  }
}

void SupprimerAffectationsNonMarquees() {
  if (!TableAffectations) return;
  std::vector<uint32_t> numeros;
  for (bool ok = XiPremier(TableAffectations, 0); ok; ok = XiSuivant(TableAffectations, 0))
    if (TableAffectations->Presence == 0) numeros.push_back(XiNumeroCourant(TableAffectations));
  for (uint32_t n : numeros)
    if (XiAllerA(TableAffectations, n)) XiSupprimer(TableAffectations);
}

// ---- passwords ----

bool VerifierMotDePasse(std::string_view code, std::string_view motDePasse, bool accepterTout, int& resultat) {
  // On success the users table stays on this user, which is what the UtilisateurCourant queries
  // then read. `resultat` is 0 for a match, 1 for an unknown code and 2 for a wrong password.
  if (!ChercherUtilisateurParCode(code)) {
    resultat = 1;
    return false;
  }
  std::string stocke = MotDePasseClair(*TableUtilisateurs);
  // The stored text may be a marker for a user without a password. With accepterTout any typed
  // text then passes; without it the marker counts as an empty password, so only an empty text
  // matches.
  if (stocke == kSansMotDePasse) {
    if (accepterTout) {
      resultat = 0;
      return true;
    }
    stocke.clear();
  }
  // Compared over the whole of both texts whatever they hold, so that the time taken does not
  // tell how many leading characters were right.
  const std::string a = MajusculesCp1252(motDePasse), b = MajusculesCp1252(stocke);
  const size_t n = std::max(a.size(), b.size());
  // A difference in length is recorded at the start, because the loop reads the missing characters
  // of the shorter text as 0 and could not tell them from real zero bytes.
  unsigned difference = a.size() == b.size() ? 0u : 1u;
  for (size_t i = 0; i < n; ++i) {
    const unsigned ca = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
    const unsigned cb = i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
    // Differences accumulate by OR, so one wrong character leaves a non-zero result whatever
    // follows it.
    difference |= ca ^ cb;
  }
  resultat = difference == 0 ? 0 : 2;
  return difference == 0;
}

// The text is decoded first because the marker is compared in its clear form, as
// VerifierMotDePasse does.
bool MotDePasseCodeEstVide(std::string_view texteCode) { return TCustomCodage::Decoder(texteCode) == kSansMotDePasse; }

// ---- queries ----

bool UtilisateurCourantEstSPR() { return EstCode(kCodeSuperviseur); }
bool UtilisateurCourantEstInvite() { return EstCode(kCodeInvite); }

namespace {

// The category of the current user's group for the profile, CP_SansProfil when none.
uint8_t CategorieGroupeCourantPour(uint32_t profilServeur) {
  // Without a current user the buffer's identifier has no meaning, so the search is not attempted.
  if (!TableGroupesUtilisateurs || !TableUtilisateurs || XiNumeroCourant(TableUtilisateurs) == 0) return CP_SansProfil;
  // The search leaves the groups table on another group. The category is copied into the return
  // value before this guard puts the table back.
  PositionBase p(TableGroupesUtilisateurs);
  if (!GroupeDuProfilPourUtilisateur(TableUtilisateurs->Ident, profilServeur)) return CP_SansProfil;
  return TableGroupesUtilisateurs->Categorie;
}

}  // namespace

// The supervisor administers every profile and the guest none, whatever affectation the guest may
// have; for other users the group's category decides.
bool UtilisateurCourantAdministre(uint32_t profilServeur) {
  if (UtilisateurCourantEstSPR()) return true;
  if (UtilisateurCourantEstInvite()) return false;
  return CategorieGroupeCourantPour(profilServeur) == CP_Administration;
}

// The guest gets no special treatment here: access needs an affectation whose group exists.
bool UtilisateurCourantAAcces(uint32_t profilServeur) {
  if (UtilisateurCourantEstSPR()) return true;
  return CategorieGroupeCourantPour(profilServeur) != CP_SansProfil;
}

// Differs from UtilisateurCourantAAcces for the guest, who is accepted here without an
// affectation.
bool UtilisateurCourantAProfil(uint32_t profilServeur) {
  if (UtilisateurCourantEstSPR() || UtilisateurCourantEstInvite()) return true;
  return CategorieGroupeCourantPour(profilServeur) != CP_SansProfil;
}

// Tries each stored profile until one gives the current user an administration group. Only
// profiles in the table count, so an affectation to a removed profile has no effect. The profiles'
// position is restored even on the early return.
bool UtilisateurCourantAdministreUnProfil() {
  if (UtilisateurCourantEstSPR()) return true;
  if (!TableProfilsServeurs) return false;
  PositionBase p(TableProfilsServeurs);
  for (bool ok = XiPremier(TableProfilsServeurs, kIndexProfilNom); ok; ok = XiSuivant(TableProfilsServeurs, kIndexProfilNom))
    if (CategorieGroupeCourantPour(TableProfilsServeurs->Ident) == CP_Administration) return true;
  return false;
}

// Reads the stored flag, which says that the user may be given an administration group, not that
// the user has one.
bool UtilisateurCourantAdministrateurPotentiel() {
  return TableUtilisateurs && XiNumeroCourant(TableUtilisateurs) != 0 && TableUtilisateurs->AdministrateurPotentiel == 1;
}

// One affectation to any profile is enough, and its group is not checked.
bool UtilisateurCourantAUneAffectation() {
  if (UtilisateurCourantEstSPR()) return true;
  if (!TableAffectations || !TableUtilisateurs || XiNumeroCourant(TableUtilisateurs) == 0) return false;
  PositionBase p(TableAffectations);
  TableAffectations->Utilisateur = TableUtilisateurs->Ident;
  return TrouveXi(TableAffectations, kIndexAffectationUtilisateur);
}

uint8_t CategorieUtilisateurCourantPour(uint32_t profilServeur) {
  // The supervisor has no affectation to read a category from, so it comes from the administration
  // group found by name. If that group is missing the answer is CP_SansProfil, although
  // UtilisateurCourantAdministre still answers true.
  if (UtilisateurCourantEstSPR()) {
    if (!TableGroupesUtilisateurs) return CP_SansProfil;
    PositionBase p(TableGroupesUtilisateurs);
    return ChercherGroupeParNom(NomGroupeAdministration) ? TableGroupesUtilisateurs->Categorie : CP_SansProfil;
  }
  return CategorieGroupeCourantPour(profilServeur);
}

// ---- serialised forms ----

namespace {

// The formatter's reads answer the number of bytes obtained; anything but the expected count ends
// the reading with an exception.
void Exiger(int32_t obtenu, int32_t attendu) {
  if (obtenu != attendu) throw velcor::platform::EReadError();
}

std::string LireTexteForme(IFormatter& f) {
  std::string t;
  // Only a negative answer is a failure; 0 is a valid empty text.
  if (f.ReadString(t) < 0) throw velcor::platform::EReadError();
  return t;
}

void EcrireCodage(IFormatter& f, TCustomCodage& c) { c.Serialize(f, nullptr); }

std::string LireCodage(IFormatter& f, TCustomCodage& c) {
  c.Deserialize(f, nullptr);
  return c.TexteClair();
}

// The closing fields shared by both user forms. LireFinForme reads them in the same order, so the
// two must change together.
void EcrireFinForme(IFormatter& f, const TypeUtilisateur& u, bool couperSecond) {
  f.WriteByte(u.MotDePasseModifiable);
  std::string second = LireChaineCourte(u.SecondTexte, kLongueurSecondTexte);
  if (couperSecond) second = Couper(second, kLongueurSecondTexte);
  f.WriteString(second);
  f.WriteByte(u.AdministrateurPotentiel);
}

void LireFinForme(IFormatter& f, TypeUtilisateur& u) {
  Exiger(f.ReadByte(u.MotDePasseModifiable), 1);
  EcrireChaineCourte(u.SecondTexte, kLongueurSecondTexte, LireTexteForme(f));
  Exiger(f.ReadByte(u.AdministrateurPotentiel), 1);
}

}  // namespace

// The order of the writes is the format, and LireFormeUtilisateur repeats it field by field.
// Presence is not part of it.
void EcrireFormeUtilisateur(IFormatter& f, const TypeUtilisateur& u) {
  f.WriteCardinal(u.Ident);
  f.WriteString(LireChaineCourte(u.Nom, kLongueurNomUtilisateur));
  f.WriteString(LireChaineCourte(u.Code, kLongueurCodeUtilisateur));
  f.WriteString(LireChaineCourte(u.Identifiant, kLongueurIdentifiant));
  // Built afresh from the clear text because the record's own pointer may be null; such a user is
  // written with an empty password.
  TMotDePasse mdp(MotDePasseClair(u));
  EcrireCodage(f, mdp);
  EcrireFinForme(f, u, true);
}

// The password comes out in `motDePasse` and the record's pointer is left alone, which suits
// CreerUtilisateur and ModifierUtilisateur, as both take the text separately. A short read throws
// with `u` partly filled, so the record is to be used only after a normal return.
void LireFormeUtilisateur(IFormatter& f, TypeUtilisateur& u, std::string& motDePasse) {
  Exiger(f.ReadCardinal(u.Ident), 4);
  EcrireChaineCourte(u.Nom, kLongueurNomUtilisateur, LireTexteForme(f));
  EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, LireTexteForme(f));
  EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, LireTexteForme(f));
  TMotDePasse mdp;
  motDePasse = LireCodage(f, mdp);
  LireFinForme(f, u);
}

// Same fields and order as EcrireFormeUtilisateur, but name, code and login go through TLogin
// instead of being written as plain strings. The two forms cannot be read by each other's reader.
void EcrireFormeUtilisateurCrypte(IFormatter& f, const TypeUtilisateur& u) {
  f.WriteCardinal(u.Ident);
  TLogin nom(LireChaineCourte(u.Nom, kLongueurNomUtilisateur));
  TLogin code(LireChaineCourte(u.Code, kLongueurCodeUtilisateur));
  TLogin identifiant(LireChaineCourte(u.Identifiant, kLongueurIdentifiant));
  TMotDePasse mdp(MotDePasseClair(u));
  EcrireCodage(f, nom);
  EcrireCodage(f, code);
  EcrireCodage(f, identifiant);
  EcrireCodage(f, mdp);
  EcrireFinForme(f, u, false);
}

void LireFormeUtilisateurCrypte(IFormatter& f, TypeUtilisateur& u, std::string& motDePasse) {
  Exiger(f.ReadCardinal(u.Ident), 4);
  TLogin nom, code, identifiant;
  TMotDePasse mdp;
  // Reads must follow the writing order, since nothing in the form names a field.
  EcrireChaineCourte(u.Nom, kLongueurNomUtilisateur, LireCodage(f, nom));
  EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, LireCodage(f, code));
  EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, LireCodage(f, identifiant));
  motDePasse = LireCodage(f, mdp);
  LireFinForme(f, u);
}

void EcrireFormeGroupeCrypte(IFormatter& f, const TypeGroupeUtilisateurs& g) {
  f.WriteCardinal(g.Ident);
  TLogin nom(LireChaineCourte(g.Nom, kLongueurNomGroupe));
  EcrireCodage(f, nom);
  f.WriteWord(g.Categorie);
  uint8_t octets[256] = {};
  // Each right is widened from a bit to a byte of 0 or 1: right 10 comes from bit 2 of Droits[1]
  // and goes to octets[10]. Byte 0 stays 0.
  for (int bit = 1; bit < 256; ++bit) octets[bit] = (g.Droits[bit / 8] >> (bit % 8)) & 1;
  f.WriteBuffer(octets, 256);
}

void LireFormeGroupeCrypte(IFormatter& f, TypeGroupeUtilisateurs& g) {
  Exiger(f.ReadCardinal(g.Ident), 4);
  TLogin nom;
  EcrireChaineCourte(g.Nom, kLongueurNomGroupe, LireCodage(f, nom));
  uint16_t categorie = 0;
  Exiger(f.ReadWord(categorie), 2);
  // The category travels as a 16-bit word but is one byte in the record, so the high byte is
  // dropped.
  g.Categorie = static_cast<uint8_t>(categorie & 0xFF);
  uint8_t octets[256];
  Exiger(f.ReadBuffer(octets, 256), 256);
  // The bits are only ever set below, so rights already in `g` would otherwise survive the
  // reading.
  std::memset(g.Droits, 0, sizeof g.Droits);
  // Starts at 1, so whatever byte 0 holds is ignored. A right is granted only by a byte equal to
  // 1; any other value leaves it off.
  for (int bit = 1; bit < 256; ++bit)
    if (octets[bit] == 1) g.Droits[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
}

std::string FormeUtilisateurCrypte(const TypeUtilisateur& u) {
  TBinaryFormatter f;
  EcrireFormeUtilisateurCrypte(f, u);
  // Copied by pointer and size, because the form may contain zero bytes and the formatter's memory
  // does not outlive this function.
  return std::string(reinterpret_cast<const char*>(f.Memoire()), static_cast<size_t>(f.Taille()));
}

std::string FormeGroupeCrypte(const TypeGroupeUtilisateurs& g) {
  TBinaryFormatter f;
  EcrireFormeGroupeCrypte(f, g);
  return std::string(reinterpret_cast<const char*>(f.Memoire()), static_cast<size_t>(f.Taille()));
}

}  // namespace velcor::reseau
