/*
 * Holds the families in an indexed table, converts the stored 15-byte records to and from memory,
 * and offers searches, walks and edits over them. TableFamilles is both the table handle and the
 * buffer of the current record, so a search writes its key there and overwrites what was read.
 * Methods that keep the position note the record number before they move. An edit goes to the
 * server when EstHorsModeExclusif() answers 1; otherwise it changes the table here, notifies, and
 * marks the base modified. Registration chooses the conversion that reading depends on, so it
 * comes first.
 */
#include "data/tables/Familles.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/base/TextesCourts.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

TypeFamille* TableFamilles = nullptr;
uint8_t TamponFamilleStockee[kTailleFamilleStockee] = {};
// Indexed by element kind, 0 to 6. Ranks count from 1, so the starting value is 1 and not 0.
int32_t RangsFamillesAffichees[kNombreGenresFamille] = {1, 1, 1, 1, 1, 1, 1};

namespace {

// Record numbers pushed by SauverPositionFamilles. It exists only between
// InitialiserModuleFamilles and FinaliserModuleFamilles; outside that span saving and restoring do
// nothing.
std::unique_ptr<TPile> pileFamilles;

// How the families of the base being read are converted (chosen at registration).
enum class ConversionFamille { Courante, Avant4_0_99, Avant4_0_3, CFAAvant2_0_103, CFAAvant2_0_86, Avant2_0_3 };
ConversionFamille conversion = ConversionFamille::Courante;

bool ExisteFamilles() { return TableFamilles != nullptr; }
// Answers 0 without a table as well as without a current record, so callers have a single value to
// test before they read F().
uint32_t CourantFamilles() { return ExisteFamilles() ? XiNumeroCourant(TableFamilles) : 0; }
TypeFamille* F() { return TableFamilles; }

// Compares field by field and decides on the first difference: 2.0.86 is before 2.0.103 because 86
// < 103, and 4.0.3 is not before 2.0.103 because the major number already settles it. An equal
// version is not before.
bool AvantVersionFamilles(int32_t majeure, int32_t mineure, int32_t release) {
  const velcor::TypeVersion& v = VersionBase;
  if (v.Majeure != majeure) return v.Majeure < majeure;
  if (v.Mineure != mineure) return v.Mineure < mineure;
  return v.Release < release;
}

std::string NomFamilles() { return texte_court::Lire(F()->Nom, kLongueurNomFamille); }

// Writes the edited buffer back to the current record. On failure it goes back to that record and
// neither notifies nor marks the base, so the callers' false means no change was announced.
bool EnregistrerFamilles(uint32_t commande) {
  const uint32_t n = CourantFamilles();
  XiModifier(TableFamilles);
  if (StatutXi != XiAucun) {
    XiAllerA(TableFamilles, n);
    return false;
  }
  (void)commande;
  NotifierModificationTable(kOperationModification, NumeroTableFamilles(), F()->Numero);
  MarquerBaseModifiee();
  return true;
}

int32_t DefautsFamilles() {
  CreerFamillesParDefaut();
  return 0;
}

// Rank in index 1 of the first family of the kind (its place when it has none).
int32_t RangPremiereDuGenre(TypeGenreElementFamille genre) {
  // The cleared buffer leaves an empty name, which sorts ahead of the real names of the kind, so
  // the search lands where the kind begins. The record that was in the buffer is lost: callers
  // that need it must go back to it.
  std::memset(TableFamilles, 0, sizeof(TypeFamille));
  F()->Genre = genre;
  return XiChercher(TableFamilles, kIndexFamilleGenreNom);
}

}  // namespace

uint8_t GenreFamilleAncien(uint8_t genre) {
  static constexpr uint8_t kCarte[] = {0, 1, 2, 3, 1, 4, 1};
  // Bit 7 is dropped before the lookup: 0x85 gives 5, which maps to 4 (rooms). Values above 6 fall
  // outside the map and give 0.
  const uint8_t g = genre & 0x7F;
  return g < sizeof kCarte ? kCarte[g] : 0;
}

// Any existing table is destroyed first, so calling this again starts from an empty one. The
// segments are given addresses inside the record buffer, hence the table must be created before
// its indexes are defined.
void CreerTableFamilles() {
  LibererTableFamilles();
  XiCreerTable(TableFamilles, 0, static_cast<int32_t>(sizeof(TypeFamille)), 2);
  // Unique on kind and name together: two kinds may both have a family of the same name, but one
  // kind may not have it twice. Rank calculations rely on this order too, since it keeps the
  // families of a kind side by side.
  XiDefinirIndex(TableFamilles, kIndexFamilleGenreNom, 2, true);
  XiDefinirSegment(TableFamilles, kIndexFamilleGenreNom, 1, &TableFamilles->Genre, 1, ComparerOctet);
  XiDefinirSegment(TableFamilles, kIndexFamilleGenreNom, 2, TableFamilles->Nom, kLongueurNomFamille + 1,
                   ComparerChaineCourte);
  XiDefinirIndex(TableFamilles, kIndexFamilleNumero, 1, false);
  XiDefinirSegment(TableFamilles, kIndexFamilleNumero, 1, &TableFamilles->Numero, 4, ComparerEntierLong);
}

void LibererTableFamilles() {
  if (!ExisteFamilles()) return;
  XiDetruireTable(TableFamilles);
  TableFamilles = nullptr;
}

// Pushes the record number itself, cast to a pointer, and 0 when no record is current. Calls nest
// and must be paired with RestaurerPositionFamilles in reverse order.
void SauverPositionFamilles() {
  if (ExisteFamilles() && pileFamilles) pileFamilles->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantFamilles())));
}

bool RestaurerPositionFamilles() {
  if (!ExisteFamilles() || !pileFamilles || !pileFamilles->NonVide()) return false;
  return XiAllerA(TableFamilles, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileFamilles->Depiler())));
}

// Reads VersionBase, which must already be that of the base about to be read. The tests have only
// upper bounds, so they must run from the oldest version up. Version 2.0.90 takes CFAAvant2_0_103
// in the CFA variant and Avant4_0_3 otherwise.
void InscrireTableFamilles() {
  const bool cfa = VarianteCFA();
  if (AvantVersionFamilles(2, 0, 3)) {
    conversion = ConversionFamille::Avant2_0_3;
  } else if (cfa && AvantVersionFamilles(2, 0, 86)) {
    conversion = ConversionFamille::CFAAvant2_0_86;
  } else if (cfa && AvantVersionFamilles(2, 0, 103)) {
    conversion = ConversionFamille::CFAAvant2_0_103;
  } else if (AvantVersionFamilles(4, 0, 3)) {
    conversion = ConversionFamille::Avant4_0_3;
  } else if (AvantVersionFamilles(4, 0, 99)) {
    conversion = ConversionFamille::Avant4_0_99;
  } else {
    conversion = ConversionFamille::Courante;
  }
  NumerosTables[kEmplacementFamilles] = EnregistrerTablePersistante(
      TamponFamilleStockee, reinterpret_cast<void**>(&TableFamilles), kTailleFamilleStockee, kExtensionFamilles,
      FamilleStockeeVersMemoire, FamilleMemoireVersStockee, DefautsFamilles, 0, nullptr, nullptr, nullptr, nullptr,
      nullptr, PositionnerFamille, 0);
}

int32_t NumeroTableFamilles() { return NumerosTables[kEmplacementFamilles]; }

void ReinitialiserRangsFamilles() {
  for (int32_t& r : RangsFamillesAffichees) r = 1;
}

bool FamilleStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings no content to convert, so the stored bytes are not looked at.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* r = static_cast<TypeFamille*>(table);
  std::memset(r, 0, sizeof *r);
  r->Numero = ident;
  texte_court::Copier(r->Nom, o + 1, kLongueurNomFamille);
  const uint8_t genre = o[0];
  // Rewrites the name as exactly "CFA" when its upper-case form equals the given text, so "Cfa"
  // becomes "CFA". EstFamilleCFA compares the exact spelling and would miss the other forms.
  auto cfa = [&](const char* ancien) {
    if (MajusculesCp1252(texte_court::Lire(r->Nom, kLongueurNomFamille)) == ancien)
      texte_court::Ecrire(r->Nom, kLongueurNomFamille, "CFA");
  };
  switch (conversion) {
    case ConversionFamille::Avant2_0_3:
      // Only subjects, classes and rooms had families then; an unknown kind takes the later map.
      r->Genre = genre == 0 ? kFamilleEnseignants : genre == 2 ? kFamilleClasses : genre == 5 ? kFamilleSalles
                                                                                               : GenreFamilleAncien(genre);
      break;
    case ConversionFamille::CFAAvant2_0_86:
    case ConversionFamille::CFAAvant2_0_103:
    case ConversionFamille::Avant4_0_3:
      // Kinds 3 and 4 are caught before the general map, which would give 3 and 1 for them instead
      // of 2 (classes) and 4 (rooms).
      r->Genre = genre == 3 ? kFamilleClasses : genre == 4 ? kFamilleSalles : GenreFamilleAncien(genre);
      if (conversion == ConversionFamille::CFAAvant2_0_86) cfa("FAF");
      if (conversion == ConversionFamille::CFAAvant2_0_103) cfa("CFA");
      break;
    case ConversionFamille::Avant4_0_99:
      r->Genre = GenreFamilleAncien(genre);
      break;
    case ConversionFamille::Courante:
      r->Genre = genre;
      break;
  }
  return true;
}

// Writes the present layout whatever conversion was used for reading, so a converted record is
// stored with its new kind. The number received is also kept in the memory record, where index 2
// finds it.
bool FamilleMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeFamille*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleFamilleStockee);
  o[0] = r->Genre;
  texte_court::Copier(o + 1, r->Nom, kLongueurNomFamille);
  r->Numero = ident;
  return true;
}

// Moves to the family with this number. On failure it goes back to the previous record, because
// the search has replaced the number in the buffer.
bool PositionnerFamille(int32_t ident) {
  if (!ExisteFamilles()) return false;
  const uint32_t courant = CourantFamilles();
  // While a base is read, a record already read is found by its stored position, without a search
  // (which would build the table's indexes before anything needs them).
  uint32_t lu = 0;
  if (NumeroLu(NumeroTableFamilles(), ident, lu)) {
    if (lu != 0 && XiAllerA(TableFamilles, lu)) return true;
    XiAllerA(TableFamilles, courant);
    return false;
  }
  F()->Numero = ident;
  XiChercher(TableFamilles, kIndexFamilleNumero);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableFamilles, courant);
  return false;
}

// Exact search on kind and name. When found, the family becomes current; otherwise the former
// record is taken up again, as the key was written over it.
bool ChercherFamille(TypeGenreElementFamille genre, const std::string& nom) {
  if (!ExisteFamilles()) return false;
  const uint32_t courant = CourantFamilles();
  F()->Genre = genre;
  texte_court::Ecrire(F()->Nom, kLongueurNomFamille, nom);
  XiChercher(TableFamilles, kIndexFamilleGenreNom);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableFamilles, courant);
  return false;
}

void PositionnerSurGenreFamille(TypeGenreElementFamille genre) {
  if (ExisteFamilles()) RangPremiereDuGenre(genre);
}

// Ranks here count within the kind. If the kind starts at rank 5 of the index, n = 3 goes to 5 + 3
// - 1 = 7. Nothing stops n from running into the next kind; AllerAFamilleDeRang checks that.
bool FamilleDeRang(int32_t n, TypeGenreElementFamille genre) {
  if (!ExisteFamilles()) return false;
  return XiPositionner(TableFamilles, kIndexFamilleGenreNom, RangPremiereDuGenre(genre) + n - 1);
}

bool AllerAFamilleDeRang(int32_t n, TypeGenreElementFamille genre) {
  return n >= 1 && FamilleDeRang(n, genre) && F()->Genre == genre && F()->Nom[0] != 0;
}

// The reverse of FamilleDeRang: a family at rank 7 whose kind starts at 5 answers 7 - 5 + 1 = 3.
// Without a current family the answer is 1. Looking for the start of the kind overwrites the
// buffer, hence the return to the record.
int32_t RangFamille() {
  if (CourantFamilles() == 0) return 1;
  const uint32_t courant = CourantFamilles();
  const int32_t rang = XiRang(TableFamilles, kIndexFamilleGenreNom);
  const int32_t premier = RangPremiereDuGenre(F()->Genre);
  XiAllerA(TableFamilles, courant);
  return rang - premier + 1;
}

namespace {

template <class Filtre>
bool ParcourirFamilles(int32_t index, RoutineFamille routine, void* donnees, bool garderPosition, Filtre filtre) {
  if (!ExisteFamilles() || routine == nullptr) return false;
  // The numbers are gathered before the first call, so the routine may move the cursor, edit or
  // delete families without upsetting the index walk. A family deleted meanwhile is skipped.
  std::vector<uint32_t> numeros;
  const uint32_t courant = CourantFamilles();
  for (bool b = XiPremier(TableFamilles, index); b; b = XiSuivant(TableFamilles, index))
    if (filtre()) numeros.push_back(CourantFamilles());
  bool resultat = false;
  for (uint32_t n : numeros) {
    if (!XiAllerA(TableFamilles, n)) continue;
    resultat = routine(donnees);
    // An answer of true from the routine ends the walk and becomes the result. Without
    // garderPosition the cursor is left wherever the routine put it, which lets a walk serve as a
    // search.
    if (resultat) break;
  }
  if (garderPosition) XiAllerA(TableFamilles, courant);
  return resultat;
}

}  // namespace

bool ParcourirFamilles(RoutineFamille routine, void* donnees, bool garderPosition) {
  return ParcourirFamilles(0, routine, donnees, garderPosition, [] { return true; });
}

bool ParcourirFamillesDuGenre(TypeGenreElementFamille genre, RoutineFamille routine, void* donnees) {
  return ParcourirFamilles(kIndexFamilleGenreNom, routine, donnees, true, [&] { return F()->Genre == genre; });
}

int32_t NombreFamillesDuGenre(TypeGenreElementFamille genre) {
  int32_t n = 0;
  // The routine answers false each time so that the walk goes to its end; the count travels
  // through the data pointer.
  ParcourirFamillesDuGenre(genre, [](void* d) {
    ++*static_cast<int32_t*>(d);
    return false;
  }, &n);
  return n;
}

bool EstFamilleCFA() { return VarianteCFA() && CourantFamilles() != 0 && NomFamilles() == "CFA"; }

// Checks from the cheapest reason to the widest: the CFA family of the variant counts as used by
// itself, then a relation that names the family, then any used sub-family. The cursor is put back
// on the family after the sub-family walk.
bool FamilleUtilisee() {
  if (CourantFamilles() == 0) return false;
  if (EstFamilleCFA()) return true;
  const uint32_t famille = CourantFamilles();
  if (FamilleNommeeParUneRelation(famille)) return true;
  const bool utilisee = ParcourirSousFamillesDeFamille([](void*) { return SousFamilleUtilisee(); }, nullptr, true);
  XiAllerA(TableFamilles, famille);
  return utilisee;
}

bool FamilleUtiliseeDe(uint32_t famille) {
  if (!ExisteFamilles()) return false;
  SauverPositionFamilles();
  const bool utilisee = XiAllerA(TableFamilles, famille) && FamilleUtilisee();
  RestaurerPositionFamilles();
  return utilisee;
}

std::string NomFamilleCourante() { return CourantFamilles() != 0 ? NomFamilles() : std::string(); }

// A missing table or a rank outside the kind gives the translated default text instead of an empty
// string. The caller's position is kept.
std::string NomFamilleDeRang(int32_t n, TypeGenreElementFamille genre) {
  if (!ExisteFamilles()) return TraduireCle("SupConstFamille1");
  SauverPositionFamilles();
  const std::string nom = AllerAFamilleDeRang(n, genre) ? NomFamilles() : TraduireCle("SupConstFamille1");
  RestaurerPositionFamilles();
  return nom;
}

bool CreerFamillesParDefaut() {
  CommandeEnCours enCours(CM_CREER_FAMILLES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_FAMILLES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  if (!VarianteCFA() || !ExisteFamilles()) return true;
  // The family found is renamed in place and so keeps its number and whatever refers to it. Only
  // when there is none is a new "CFA" family created.
  if (ChercherFamille(kFamilleMatieres, "Duvane")) {
    TypeFamille famille = *F();
    texte_court::Ecrire(famille.Nom, kLongueurNomFamille, "CFA");
    return ModifierFamille(famille);
  }
  return CreerFamille(kFamilleMatieres, "CFA");
}

// The server answers with the number of the new family, which is then made current if it is
// already in the table here. Locally, a name the kind already has is refused by the unique index
// and gives false.
bool CreerFamille(TypeGenreElementFamille genre, const std::string& nom) {
  if (!ExisteFamilles()) return false;
  uint8_t payload[kTailleFamilleStockee] = {};
  payload[0] = genre;
  texte_court::Ecrire(payload + 1, kLongueurNomFamille, nom);
  CommandeEnCours enCours(CM_CREER_FAMILLE);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_FAMILLE, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    PositionnerFamille(ident);
    return true;
  }
  std::memset(TableFamilles, 0, sizeof(TypeFamille));
  F()->Genre = genre;
  std::memcpy(F()->Nom, payload + 1, kLongueurNomFamille + 1);
  XiInserer(TableFamilles);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableFamilles(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierFamille(const TypeFamille& famille) {
  if (CourantFamilles() == 0) return false;
  uint8_t payload[kTailleFamilleStockee] = {};
  payload[0] = famille.Genre;
  texte_court::Copier(payload + 1, famille.Nom, kLongueurNomFamille);
  CommandeEnCours enCours(CM_MODIFIER_FAMILLE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_FAMILLE, F()->Numero, sizeof payload, payload, false, nullptr, 0) != 0;
  // The record keeps its own number: the one in the caller's structure is overwritten, so a
  // structure copied from elsewhere cannot change the family's identity.
  const int32_t numero = F()->Numero;
  *F() = famille;
  F()->Numero = numero;
  return EnregistrerFamilles(CM_MODIFIER_FAMILLE);
}

bool ModifierNomFamille(const std::string& nom) {
  if (CourantFamilles() == 0) return false;
  uint8_t payload[kLongueurNomFamille + 1] = {};
  texte_court::Ecrire(payload, kLongueurNomFamille, nom);
  CommandeEnCours enCours(CM_MODIFIER_NOM_FAMILLE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_NOM_FAMILLE, F()->Numero, sizeof payload, payload, false, nullptr, 0) !=
           0;
  std::memcpy(F()->Nom, payload, sizeof payload);
  return EnregistrerFamilles(CM_MODIFIER_NOM_FAMILLE);
}

// Deletes what depends on the family first (relations, then sub-families), then the family. The
// CFA family of the variant is refused before anything is touched.
bool SupprimerFamille() {
  if (CourantFamilles() == 0 || EstFamilleCFA()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_FAMILLE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_FAMILLE, F()->Numero, 0, nullptr, false, nullptr, 0) != 0;
  const uint32_t famille = CourantFamilles();
  SupprimerRelationsDeLaFamille(famille);
  if (TableSousFamilles != nullptr) {
    // Sub-families are listed before any is deleted, so the walk does not run over a table that is
    // shrinking.
    std::vector<uint32_t> sousFamilles;
    XiAllerA(TableFamilles, famille);
    ParcourirSousFamillesDeFamille([](void* d) {
      static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableSousFamilles));
      return false;
    }, &sousFamilles, true);
    for (uint32_t s : sousFamilles) SupprimerSousFamilleDe(s);
  }
  // The deletions above may have moved the cursor. The notification comes before XiSupprimer
  // because it needs the number still held in the record.
  if (!XiAllerA(TableFamilles, famille)) return false;
  NotifierModificationTable(kOperationSuppression, NumeroTableFamilles(), F()->Numero);
  XiSupprimer(TableFamilles);
  if (StatutXi != XiAucun) return false;
  MarquerBaseModifiee();
  return true;
}

// The answer tells whether the family existed, not whether it was deleted: a refusal by
// SupprimerFamille still gives true.
bool SupprimerFamilleDe(uint32_t famille) {
  if (!ExisteFamilles()) return false;
  SauverPositionFamilles();
  const bool existait = XiAllerA(TableFamilles, famille);
  if (existait) SupprimerFamille();
  RestaurerPositionFamilles();
  return existait;
}

bool SupprimerFamillesSelection(EnsembleCardinaux& selection) {
  if (!ExisteFamilles()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_TABLEAU_FAMILLES);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandeSelection(CM_SUPPRIMER_TABLEAU_FAMILLES, {}, kEmplacementFamilles, selection);
  const std::vector<uint32_t> numeros = VecteurSelection(selection);
  // The selection is emptied here and refilled below with the families that can no longer be
  // reached, so on return the caller reads in it what has gone. Families refused by
  // SupprimerFamille are left out.
  EnsembleVider(selection);
  PatienterSurSelection(static_cast<int32_t>(numeros.size()), [&](int32_t i) {
    SupprimerFamilleDe(numeros[static_cast<size_t>(i)]);
    return false;
  });
  // The selection holds the families that are gone.
  for (uint32_t n : numeros) {
    SauverPositionFamilles();
    if (!XiAllerA(TableFamilles, n)) EnsembleAjouter(n, selection);
    RestaurerPositionFamilles();
  }
  return true;
}

bool SupprimerFamillesAvecConfirmation(const EnsembleCardinaux& selection) {
  if (selection.Nombre == 0) return false;
  EnsembleCardinaux libres;
  EnsembleInitialiser(libres);
  // With 5 families selected and 2 of them in use, libres gets 3, the question is asked with 5 and
  // 2, and only the 3 are passed on for deletion. The caller's own selection is not changed.
  for (int32_t i = 0; i < selection.Nombre; ++i)
    if (!FamilleUtiliseeDe(selection.Valeurs[i])) EnsembleAjouter(selection.Valeurs[i], libres);
  static constexpr ClesSuppression kCles{"SupAffFamilleLaFamilleSelectionnee", "SupAffFamilleLesFamillesSelectionnees",
                                         "SupAffFamilleUneFamilleSur", "SupAffFamilleFamillesSur",
                                         "SupAffFamilleCetteFamilleEstUtilisee", "SupAffFamilleCesFamillesSontUtilisees", true};
  bool confirme = false;
  if (PoserQuestionSuppression(selection.Nombre, selection.Nombre - libres.Nombre, kCles)) {
    SupprimerFamillesSelection(libres);
    confirme = true;
  }
  EnsembleLiberer(libres);
  return confirme;
}

// Must run before positions are saved, since it creates the stack that the save and restore pairs
// use.
void InitialiserModuleFamilles() {
  pileFamilles = std::make_unique<TPile>();
  ReinitialiserRangsFamilles();
}

void FinaliserModuleFamilles() {
  LibererTableFamilles();
  pileFamilles.reset();
}
