/*
 * Keeps the entries that open a protected course to users and groups, and answers whether a name
 * may change the current course. TableAccesLimitesCours is both cursor and record buffer, so a
 * search writes its key into it and puts the cursor back when nothing is found. Adding or removing
 * an entry is sent as an order when EstHorsModeExclusif() answers 1; otherwise it is applied to
 * the table, notified, and the base is marked as modified. Positions can be saved only once the
 * module is initialised.
 */
#include "courses/AccesLimitesCours.h"

#include <algorithm>
#include <memory>

#include "courses/Cours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

// Null until CreerTableAccesLimitesCours runs and again after release, hence the
// ExisteAccesLimites() tests before R() is used.
TypeAccesCours* TableAccesLimitesCours = nullptr;

namespace {

uint8_t tampon[kTailleAccesCoursStocke] = {};
// Exists between module initialisation and finalisation. Without it, saving a position does
// nothing and restoring answers false.
std::unique_ptr<TPile> pile;

bool ExisteAccesLimites() { return TableAccesLimitesCours != nullptr; }
TypeAccesCours& R() { return *TableAccesLimitesCours; }
uint32_t Courant() { return ExisteAccesLimites() ? XiNumeroCourant(TableAccesLimitesCours) : 0; }
std::string Couper(const std::string& nom) { return nom.substr(0, kLongueurNomAcces); }

// The record buffer serves as the search key, so its former content is lost. A hit leaves the
// cursor on the entry; a miss goes back to the record that was current, which also reloads the
// buffer. Course 0 is refused before the buffer is touched.
bool Chercher(uint32_t cours, uint8_t genreEntree, const std::string& nom) {
  if (!ExisteAccesLimites() || cours == 0) return false;
  const uint32_t courant = Courant();
  R() = TypeAccesCours{0, cours, genreEntree, {}};
  texte_court::Ecrire(R().Nom, kLongueurNomAcces, nom);
  XiChercher(TableAccesLimitesCours, kIndexAccesCours);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableAccesLimitesCours, courant);
  return false;
}

// Tests without moving the cursor for the caller: Chercher stays on the entry when it succeeds, so
// the position is saved and restored around it.
bool EntreeExiste(uint32_t cours, uint8_t genreEntree, const std::string& nom) {
  SauverPositionAccesLimitesCours();
  const bool trouve = Chercher(cours, genreEntree, nom);
  RestaurerPositionAccesLimitesCours();
  return trouve;
}

// The whole course of the current course; a simple course is its own.
uint32_t CoursEntierCourant() {
  const uint32_t cours = XiNumeroCourant(TableCours);
  const uint32_t entier = CoursEntierDe(cours);
  return entier != 0 ? entier : cours;
}

}  // namespace

// Releases a former table first, so it can be called again. The segments point at fields of the
// record buffer, which is why they are declared after the table exists.
void CreerTableAccesLimitesCours() {
  LibererTableAccesLimitesCours();
  auto*& t = TableAccesLimitesCours;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeAccesCours)), 2);
  XiDefinirIndex(t, kIndexAccesCours, 3, true);
  XiDefinirSegment(t, kIndexAccesCours, 1, &t->Cours, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexAccesCours, 2, &t->GenreEntree, 1, ComparerOctet);
  // The compared length is 33: the length byte and 32 characters.
  XiDefinirSegment(t, kIndexAccesCours, 3, t->Nom, kLongueurNomAcces + 1, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexIdentAccesCours, 1, false);
  XiDefinirSegment(t, kIndexIdentAccesCours, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererTableAccesLimitesCours() {
  if (!ExisteAccesLimites()) return;
  XiDetruireTable(TableAccesLimitesCours);
  TableAccesLimitesCours = nullptr;
}

void SauverPositionAccesLimitesCours() {
  if (!ExisteAccesLimites() || !pile) return;
  // The record number itself is stored as the pointer value, so nothing is allocated. With no
  // current record, 0 is pushed, which keeps saves and restores paired.
  pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(Courant())));
}

// Takes back the latest position saved, so nested saves must be restored in reverse order, one for
// one.
bool RestaurerPositionAccesLimitesCours() {
  if (!ExisteAccesLimites() || !pile || !pile->NonVide()) return false;
  return XiAllerA(TableAccesLimitesCours, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pile->Depiler())));
}

// An ident below 40 is taken as a record number, a larger one is looked up in the ident index: 12
// goes straight to record 12, 102 is searched. On failure the former record becomes current again.
bool PositionnerAccesCours(int32_t ident) {
  if (!ExisteAccesLimites() || ident <= 0) return false;
  const uint32_t courant = Courant();
  bool trouve;
  if (ident < kTailleAccesCoursStocke) {
    trouve = XiAllerA(TableAccesLimitesCours, static_cast<uint32_t>(ident));
  } else {
    R().Ident = ident;
    XiChercher(TableAccesLimitesCours, kIndexIdentAccesCours);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableAccesLimitesCours, courant);
  return trouve;
}

bool AccesCoursStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion is accepted without decoding the entry, so it does not depend on the course still
  // resolving.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // The stored form holds the course id and the memory form its record number, so the course must
  // already be found under its id.
  const uint32_t cours = NumeroParIdent(kEmplacementCours, DecoderLE<int32_t>(o));
  if (cours == 0) return false;
  auto* r = static_cast<TypeAccesCours*>(table);
  *r = TypeAccesCours{ident, cours, o[4], {}};
  texte_court::Copier(r->Nom, o + 5, kLongueurNomAcces);
  return true;
}

bool AccesCoursMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeAccesCours*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Clearing all 40 bytes first leaves the padding at 0 whatever the buffer held.
  std::fill(o, o + kTailleAccesCoursStocke, uint8_t{0});
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCours, r->Cours), o);
  o[4] = r->GenreEntree;
  texte_court::Copier(o + 5, r->Nom, kLongueurNomAcces);
  r->Ident = ident;
  return true;
}

namespace {

int32_t InitialiserTable() {
  CreerAccesLimitesCoursParDefaut();
  return 0;
}

}  // namespace

void InscrireTableAccesLimitesCours() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementAccesLimitesCours, VersionBase, ancienne);
  NumerosTables[kEmplacementAccesLimitesCours] = EnregistrerTablePersistante(
      tampon, reinterpret_cast<void**>(&TableAccesLimitesCours), taille, kExtensionAccesLimitesCours,
      AccesCoursStockeVersMemoire, AccesCoursMemoireVersStocke, InitialiserTable, 0, nullptr, nullptr, nullptr,
      nullptr, nullptr, PositionnerAccesCours, 0);
}

int32_t NumeroTableAccesLimitesCours() { return NumerosTables[kEmplacementAccesLimitesCours]; }

bool CreerAccesLimitesCoursParDefaut() {
  CommandeEnCours enCours(CM_CREER_ACCES_LIMITES_COURS_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_ACCES_LIMITES_COURS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

// The sent order carries the kind in byte 0 and the name from byte 1, with the course as the
// order's parameter. The answer is the new entry's ident, on which the cursor is then placed.
bool AjouterAccesCours(uint32_t cours, uint8_t genreEntree, const std::string& nom) {
  if (!ExisteAccesLimites()) return false;
  CommandeEnCours enCours(CM_AJOUTER_ACCES_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTaillePayloadAcces] = {};
    payload[0] = genreEntree;
    texte_court::Ecrire(payload + 1, kLongueurNomAcces, Couper(nom));
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_AJOUTER_ACCES_COURS, IdentParNumero(kEmplacementCours, cours), sizeof payload,
                               payload, false, &ident, 4) == 0)
      return false;
    return PositionnerAccesCours(ident);
  }
  // Starting from an empty record keeps the previous entry's ident and name out of the new one.
  R() = TypeAccesCours{};
  if (!NumeroExiste(kEmplacementCours, cours)) return false;
  R().Cours = cours;
  R().GenreEntree = genreEntree;
  texte_court::Ecrire(R().Nom, kLongueurNomAcces, Couper(nom));
  XiInserer(TableAccesLimitesCours);
  // The first index is unique, so an entry already present for this course, kind and name ends
  // here with false and no notification.
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableAccesLimitesCours(), 0);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerAccesCours() {
  if (Courant() == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_ACCES_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_ACCES_COURS, R().Ident, 0, nullptr, false, nullptr, 0) != 0;
  // Notified before the removal, while the record buffer still holds the ident of the entry.
  NotifierModificationTable(kOperationSuppression, NumeroTableAccesLimitesCours(), R().Ident);
  XiSupprimer(TableAccesLimitesCours);
  MarquerBaseModifiee();
  return true;
}

// The tests go from general to particular: no current course or level 0 opens, then administrator,
// owner, own entry, and last the user's group. A kind other than user stops after its own entry.
// The owner comparison respects case and involves at most 3 characters.
bool AccesCoursAutorise(uint8_t genreEntree, const std::string& nomDonne) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || TableCours->NiveauProtection == 0) return true;
  const std::string nom = Couper(nomDonne);
  if (genreEntree == kEntreeUtilisateur) {
    if (UtilisateurAdministrateur(nom)) return true;
    if (nom == texte_court::Lire(TableCours->Proprietaire, 3)) return true;
  }
  const uint32_t entier = CoursEntierCourant();
  if (EntreeExiste(entier, genreEntree, nom)) return true;
  if (genreEntree != kEntreeUtilisateur) return false;
  const std::string groupe = ServicesAccesLimites.GroupeDeLUtilisateur(nom);
  // A user without a group is refused here rather than searched under an empty name.
  return !groupe.empty() && EntreeExiste(entier, kEntreeGroupeUtilisateurs, groupe);
}

bool CoursEnAccesLimite() { return !AccesCoursAutorise(kEntreeUtilisateur, CodeUtilisateurConnecte()); }

bool CoursEnAccesLimitePourUtilisateur(const std::string& code) {
  return !AccesCoursAutorise(kEntreeUtilisateur, code);
}

bool CoursEnAccesLimitePour(uint32_t cours) {
  if (TableCours == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableCours);
  // A course that cannot be reached answers false, that is, not limited. The course cursor goes
  // back afterwards in either case.
  const bool limite = XiAllerA(TableCours, cours) && CoursEnAccesLimite();
  XiAllerA(TableCours, courant);
  return limite;
}

// Unlike EntreeExiste, leaves the cursor on the entry found, ready for SupprimerAccesCours.
bool ChercherAccesCours(uint8_t genreEntree, const std::string& nom) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  return Chercher(CoursEntierCourant(), genreEntree, Couper(nom));
}

void InitialiserModuleAccesLimitesCours() { pile = std::make_unique<TPile>(); }

void FinaliserModuleAccesLimitesCours() {
  LibererTableAccesLimitesCours();
  pile.reset();
}
