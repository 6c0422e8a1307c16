/*
 * Keeps the table of subjects: its indexes, its stored form, searches, edits, deletion, counts and
 * display texts. TableMatieres is both the cursor and the record buffer, so a search writes its
 * key into the buffer and a move reloads it. An edit checks the right, then either sends a command
 * to the server, when EstHorsModeExclusif answers 1, or changes the buffer, rewrites the record
 * and notifies. Set commands do the same over a selection. The module must be initialised first,
 * because the position stack used by many routines is created there.
 */
#include "courses/Matieres.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

// Points to the current record's buffer; its fields are meaningful as a subject only while
// XiNumeroCourant is not 0.
TypeMatiere* TableMatieres = nullptr;
LiensMatieresHooks LiensMatieres;

namespace {

namespace fm {
// Byte offsets of the stored record, shared by LireMatiereStockee and EcrireMatiereStockee. A text
// takes its length plus one byte: the owner, 3 characters at 217, ends at 220. Changing an offset
// changes the format of stored data and of the CM_MODIFIER_MATIERE request.
constexpr int32_t kCode = 0, kIdentifiant = 17, kLibelle = 98, kNomComplet = 129, kCouleur = 196,
                  kCoefficient = 200, kMaxJour = 204, kMaxHebdo = 208, kNonImprimable = 216,
                  kProprietaire = 217, kSequence = 224;
}  // namespace fm

// Record numbers saved by SauverPointeurs and taken back by RestaurerPointeurs, last in, first
// out.
std::unique_ptr<TPile> pileMatieres;
uint8_t tamponMatiere[kTailleMatiereStockee] = {};
// The highest sequence number read or created since the table was built; a new subject takes the
// next one.
uint32_t sequenceMaximum = 0;
// Counts down from 0, so subjects created locally get -1, -2 and so on, apart from positive
// identifiers.
int32_t dernierProvisoireMatiere = 0;

bool ExisteMatieres() { return TableMatieres != nullptr; }
bool MatiereCourante() { return ExisteMatieres() && XiNumeroCourant(TableMatieres) != 0; }

std::string Chaine(const uint8_t* champ, int32_t longueur) { return LireTexteCourt(champ, longueur); }

// Strips spaces and control characters at both ends. The unsigned cast matters for accented
// letters: 0xE9 is 233 here, but as a negative signed char it would pass for a blank and be cut.
std::string Rogner(const std::string& s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && static_cast<unsigned char>(s[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(s[fin - 1]) <= ' ') --fin;
  return s.substr(debut, fin - debut);
}

// Reads the identifier from the buffer, so the subject concerned must still be current; a deletion
// therefore notifies before removing the record.
void Notifier(uint8_t operation) {
  NotifierModificationTable(operation, NumeroTableMatieres(), TableMatieres->Identifiant);
  MarquerBaseModifiee();
}

bool DroitMatieres(const TCrochet<bool()>& droit) { return droit(); }

// Sends a command on the current subject (parameter: its id).
bool Envoyer(uint32_t commande, const void* payload, int32_t taille) {
  return EnvoyerCommandeServeur(commande, TableMatieres->Identifiant, taille, payload, false, nullptr, 0) != 0;
}

// Rewrites the current subject and notifies it; on a refusal the buffer shows the record again.
bool Reecrire() {
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  XiModifier(TableMatieres);
  if (StatutXi != XiAucun) {
    // Moving to the same record reloads its stored values over the rejected ones.
    XiAllerA(TableMatieres, courant);
    return false;
  }
  Notifier(kOperationModification);
  return true;
}

// A text field setter: nothing when the text is the same.
bool ModifierTexte(uint32_t commande, uint8_t* champ, int32_t longueur, const std::string& texte) {
  // This test comes before `champ` is used, because the callers pass a null field when there is no
  // current subject.
  if (!MatiereCourante() || !DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  CommandeEnCours c(commande);
  // The vector starts zeroed, which gives the bytes after the text a known value for the
  // comparison and for the request.
  std::vector<uint8_t> payload(static_cast<size_t>(longueur) + 1);
  EcrireTexteCourt(payload.data(), longueur, texte);
  // The request leaves before the comparison below, so an unchanged text is still sent to the
  // server.
  if (EstHorsModeExclusif() == 1) return Envoyer(commande, payload.data(), static_cast<int32_t>(payload.size()));
  if (std::memcmp(champ, payload.data(), payload.size()) == 0) return true;
  std::memcpy(champ, payload.data(), payload.size());
  return Reecrire();
}

// Unlike ModifierTexte, this has no shortcut for an equal value: the record is rewritten and
// notified anyway. The pointer to member lets the four integer setters share one body.
bool ModifierEntier(uint32_t commande, int32_t TypeMatiere::*champ, int32_t valeur) {
  if (!MatiereCourante() || !DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  CommandeEnCours c(commande);
  if (EstHorsModeExclusif() == 1) return Envoyer(commande, &valeur, 4);
  TableMatieres->*champ = valeur;
  return Reecrire();
}

// Compares with the label in the current language, or with the built-in default when the key has
// no translation. The comparison is exact, case included.
bool EstReserveeTexte(const std::string& cle, const char* defaut, const std::string& libelle) {
  std::string texte = TraduireCle(cle);
  if (texte.empty()) texte = defaut;
  return libelle == texte;
}

// A set command: request with the selection, or local application subject by subject.
// `appliquer` changes the current subject and answers its success; `garder` tells whether the
// subject stays in the set afterwards.
template <typename Appliquer>
bool CommandeEnsemble(uint32_t commande, int32_t parametre, const void* arguments, int32_t tailleArguments,
                      EnsembleCardinaux& ensemble, Appliquer appliquer, int garder, bool& dernier) {
  // Callers leave `dernier` uninitialised and combine it with the result, so it must be set before
  // the early return. It also stays true throughout the server path.
  dernier = true;
  if (ensemble.Nombre == 0 || !ExisteMatieres()) return true;
  CommandeEnCours c(commande);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload;
    TKvStream::EmpaqueterArgumentsEtSelection(TableMatieres, arguments, tailleArguments, payload, ensemble);
    // The reply has room for as many subjects as were sent.
    std::vector<uint8_t> reponse(EnsembleTailleBloc(ensemble.Nombre));
    const bool envoye = EnvoyerCommandeServeur(commande, parametre, static_cast<int32_t>(payload.size()),
                                               payload.data(), true, reponse.data(),
                                               static_cast<int32_t>(reponse.size())) != 0;
    EnsembleCardinaux retour;
    EnsembleInitialiser(retour);
    if (envoye)
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableMatieres,
                                           kEmplacementMatieres, retour);
    // The old storage is released before the structure is overwritten; `retour` then hands its
    // content to the caller's set and is not released here. A failed request leaves the caller
    // with an empty set.
    EnsembleLiberer(ensemble);
    ensemble = retour;
    return envoye;
  }
  // The loop reads a copy because the caller's set is emptied and refilled with the subjects to
  // keep.
  EnsembleCardinaux copie;
  EnsembleCopier(ensemble, copie);
  EnsembleVider(ensemble);
  const bool patience = copie.Nombre > 1;
  if (patience && LiensMatieres.MontrerPatience) LiensMatieres.MontrerPatience(XiNombre(TableMatieres));
  SauverPointeurs();
  for (int32_t i = 0; i < copie.Nombre; ++i) {
    const uint32_t numero = copie.Valeurs[i];
    bool reussi = false;
    // A number that no longer leads to a subject counts as a failure, without calling `appliquer`.
    if (XiAllerA(TableMatieres, numero)) reussi = appliquer();
    // Holds the outcome of the last subject alone, not of the whole set.
    dernier = reussi;
    // For a set 3, 5, 8 where 5 fails, `garder` 1 leaves 3 and 8, 2 leaves 5, and 0 leaves the set
    // empty.
    if ((garder == 1 && reussi) || (garder == 2 && !reussi)) EnsembleAjouter(numero, ensemble);
    if (patience && LiensMatieres.AvancerPatience) LiensMatieres.AvancerPatience();
  }
  RestaurerPointeurs();
  if (patience && LiensMatieres.CacherPatience) LiensMatieres.CacherPatience();
  EnsembleLiberer(copie);
  // Local application answers true even when some subjects failed; the set or `dernier` carries
  // the detail.
  return true;
}

// Runs before the order, while the subject to delete is still current and its number can be given
// to the hook.
void AvantOrdreMatiere(void*, void**, int32_t, uint8_t operation) {
  if (operation == kOperationSuppression && MatiereCourante() && LiensMatieres.SupprimerVisibilite)
    LiensMatieres.SupprimerVisibilite(XiNumeroCourant(TableMatieres));
}

// Insertion is handled after the order, since the new record has its number only then.
void ApresOrdreMatiere(void*, void*, int32_t, uint8_t operation) {
  if (operation == kOperationInsertion && MatiereCourante() && LiensMatieres.CreerVisibilite)
    LiensMatieres.CreerVisibilite(XiNumeroCourant(TableMatieres));
}

// Covers both cases for changes that arrive as notifications, with the same two visibility hooks.
void NotificationMatiere(uint8_t operation, int32_t, int32_t) {
  if (!MatiereCourante()) return;
  if (operation == kOperationInsertion && LiensMatieres.CreerVisibilite)
    LiensMatieres.CreerVisibilite(XiNumeroCourant(TableMatieres));
  if (operation == kOperationSuppression && LiensMatieres.SupprimerVisibilite)
    LiensMatieres.SupprimerVisibilite(XiNumeroCourant(TableMatieres));
}

// Asks for the default subjects only in the mode where commands go to the server; the result is 0
// in either case.
int32_t DefautsMatieres() {
  if (EstHorsModeExclusif() == 1) CreerMatieresParDefaut();
  return 0;
}

// The courses that use the current subject, as record numbers.
std::vector<uint32_t> CoursDeLaMatiere();

}  // namespace

// Builds an empty table with its nine indexes, dropping the previous one first. Segments are
// declared with addresses inside the record buffer, so the table must exist before they are
// defined.
void CreerTableMatieres() {
  LibererMatieres();
  XiCreerTable(TableMatieres, 0, static_cast<int32_t>(sizeof(TypeMatiere)), 9);
  TypeMatiere* m = TableMatieres;
  // The segment covers one byte more than the text length, as the short text format needs.
  auto chaine = [&](int32_t index, int32_t segment, const uint8_t* champ, int32_t longueur) {
    XiDefinirSegment(m, index, segment, champ, longueur + 1, ComparerChaineCourte);
  };
  XiDefinirIndex(m, kIndexMatiereLibelleCode, 2, true);
  chaine(1, 1, m->Libelle, kLongueurLibelleMatiere);
  chaine(1, 2, m->Code, kLongueurCodeMatiere);
  XiDefinirIndex(m, kIndexMatiereCodeLibelle, 2, false);
  chaine(2, 1, m->Code, kLongueurCodeMatiere);
  chaine(2, 2, m->Libelle, kLongueurLibelleMatiere);
  // The two flags compare in reverse, which puts visible subjects first and, among them, the
  // extracted ones. NombreMatieres depends on this order to count by rank.
  XiDefinirIndex(m, kIndexMatiereListe, 4, false);
  XiDefinirSegment(m, 3, 1, &m->Visible, 1, ComparerOctetInverse);
  XiDefinirSegment(m, 3, 2, &m->DansExtraction, 1, ComparerOctetInverse);
  XiDefinirSegment(m, 3, 3, &m->CleTri, 4, ComparerEntierLong);
  chaine(3, 4, m->Libelle, kLongueurLibelleMatiere);
  XiDefinirIndex(m, kIndexMatiereIdent, 1, false);
  XiDefinirSegment(m, 4, 1, &m->Identifiant, 4, ComparerEntierLong);
  XiDefinirIndex(m, kIndexMatiereCleTri, 1, false);
  XiDefinirSegment(m, 5, 1, &m->CleTri, 4, ComparerEntierLong);
  XiDefinirIndex(m, kIndexMatiereNomComplet, 1, false);
  chaine(6, 1, m->NomComplet, kLongueurNomCompletMatiere);
  XiDefinirIndex(m, kIndexMatiereSequence, 1, true);
  XiDefinirSegment(m, 7, 1, &m->NumeroSequence, 4, ComparerCardinal);
  XiDefinirIndex(m, kIndexMatiereVisible, 3, false);
  XiDefinirSegment(m, 8, 1, &m->Visible, 1, ComparerOctetInverse);
  chaine(8, 2, m->Libelle, kLongueurLibelleMatiere);
  chaine(8, 3, m->Code, kLongueurCodeMatiere);
  XiDefinirIndex(m, kIndexMatiereIdentifiant, 1, false);
  chaine(9, 1, m->IdentifiantExterne, kLongueurIdentifiantMatiere);
  // Both counters belong to the table's content and restart with it; reading the stored subjects
  // raises the sequence again.
  sequenceMaximum = 0;
  dernierProvisoireMatiere = 0;
}

void LibererMatieres() {
  if (!ExisteMatieres()) return;
  XiDetruireTable(TableMatieres);
  // The null pointer is what ExisteMatieres tests, so later calls see that there is no table.
  TableMatieres = nullptr;
}

void EnregistrerTableMatieres() {
  // The address of TableMatieres is passed, not its value, so the registration follows the table
  // when it is created again.
  NumerosTables[kEmplacementMatieres] = EnregistrerTablePersistante(
      tamponMatiere, reinterpret_cast<void**>(&TableMatieres), kTailleMatiereStockee, kExtensionMatieres,
      LireMatiereStockee, EcrireMatiereStockee, DefautsMatieres, 0, AvantOrdreMatiere, ApresOrdreMatiere,
      NotificationMatiere, nullptr, nullptr, AllerAMatiereParNumero, 0);
}

int32_t NumeroTableMatieres() { return NumerosTables[kEmplacementMatieres]; }

// Each call must be paired with RestaurerPointeurs under the same conditions; an unpaired one
// would give an outer caller the wrong subject.
void SauverPointeurs() {
  if (!ExisteMatieres() || !pileMatieres) return;
  pileMatieres->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableMatieres))));
}

// The move reloads the buffer, which also discards a search key or an edit not yet written.
void RestaurerPointeurs() {
  if (!ExisteMatieres() || !pileMatieres || !pileMatieres->NonVide()) return;
  XiAllerA(TableMatieres, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileMatieres->Depiler())));
}

// Turns a stored record into the table's buffer. The identifier is not among the stored fields and
// comes from the caller. A deletion has nothing to decode.
bool LireMatiereStockee(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* m = static_cast<TypeMatiere*>(table);
  m->Identifiant = ident;
  EcrireTexteCourt(m->Code, kLongueurCodeMatiere, Chaine(o + fm::kCode, kLongueurCodeMatiere));
  EcrireTexteCourt(m->IdentifiantExterne, kLongueurIdentifiantMatiere,
                     Chaine(o + fm::kIdentifiant, kLongueurIdentifiantMatiere));
  EcrireTexteCourt(m->Libelle, kLongueurLibelleMatiere, Chaine(o + fm::kLibelle, kLongueurLibelleMatiere));
  EcrireTexteCourt(m->NomComplet, kLongueurNomCompletMatiere,
                     Chaine(o + fm::kNomComplet, kLongueurNomCompletMatiere));
  std::memcpy(&m->Couleur, o + fm::kCouleur, 4);
  std::memcpy(&m->CoefficientDuvane, o + fm::kCoefficient, 4);
  std::memcpy(&m->MaxHeuresJour, o + fm::kMaxJour, 4);
  std::memcpy(&m->MaxHeuresHebdo, o + fm::kMaxHebdo, 4);
  m->NonImprimable = o[fm::kNonImprimable];
  EcrireTexteCourt(m->Proprietaire, 3, Chaine(o + fm::kProprietaire, 3));
  std::memcpy(&m->NumeroSequence, o + fm::kSequence, 4);
  // Keeps the maximum up to date whatever the order of the records, so the next creation takes a
  // sequence number above those read.
  if (m->NumeroSequence > sequenceMaximum) sequenceMaximum = m->NumeroSequence;
  // These flags are not stored. They get a starting value on insertion alone, so an update
  // received later keeps what the user has shown or extracted.
  if (operation == kOperationInsertion) {
    m->DansExtraction = 0;
    m->Visible = 1;
  }
  return true;
}

// The reverse of LireMatiereStockee. It also writes `ident` into the table record, so a caller
// that must keep its identifier has to pass a copy.
bool EcrireMatiereStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* m = static_cast<TypeMatiere*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Clears the gaps between fields too, such as bytes 212 to 215 and 221 to 223.
  std::memset(o, 0, kTailleMatiereStockee);
  EcrireTexteCourt(o + fm::kCode, kLongueurCodeMatiere, Chaine(m->Code, kLongueurCodeMatiere));
  EcrireTexteCourt(o + fm::kIdentifiant, kLongueurIdentifiantMatiere,
                     Chaine(m->IdentifiantExterne, kLongueurIdentifiantMatiere));
  EcrireTexteCourt(o + fm::kLibelle, kLongueurLibelleMatiere, Chaine(m->Libelle, kLongueurLibelleMatiere));
  EcrireTexteCourt(o + fm::kNomComplet, kLongueurNomCompletMatiere,
                     Chaine(m->NomComplet, kLongueurNomCompletMatiere));
  std::memcpy(o + fm::kCouleur, &m->Couleur, 4);
  std::memcpy(o + fm::kCoefficient, &m->CoefficientDuvane, 4);
  std::memcpy(o + fm::kMaxJour, &m->MaxHeuresJour, 4);
  std::memcpy(o + fm::kMaxHebdo, &m->MaxHeuresHebdo, 4);
  o[fm::kNonImprimable] = m->NonImprimable;
  EcrireTexteCourt(o + fm::kProprietaire, 3, Chaine(m->Proprietaire, 3));
  std::memcpy(o + fm::kSequence, &m->NumeroSequence, 4);
  m->Identifiant = ident;
  return true;
}

uint32_t SequenceMaximumMatieres() { return sequenceMaximum; }

namespace {

// Seeks the buffer's key on an index; false restores the previous current subject.
bool Chercher(int32_t index, uint32_t courant) {
  // XiTrouveDifferent is a miss here. The move back then reloads the previous subject, wiping the
  // key that the caller wrote into its buffer.
  XiChercher(TableMatieres, index);
  const bool trouve = StatutXi == XiTrouve;
  if (!trouve) XiAllerA(TableMatieres, courant);
  return trouve;
}

}  // namespace

bool AllerAMatiereParNumero(int32_t ident) {
  if (!ExisteMatieres()) return false;
  // The number is read before the key is written, since Chercher needs it to come back after a
  // miss.
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  TableMatieres->Identifiant = ident;
  return Chercher(kIndexMatiereIdent, courant);
}

bool AllerAMatiereParSequence(uint32_t sequence) {
  if (!ExisteMatieres()) return false;
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  TableMatieres->NumeroSequence = sequence;
  return Chercher(kIndexMatiereSequence, courant);
}

// The parameters are code then label, while the index sorts by label then code; both fields are
// set, so the order of the two writes is free.
bool AllerAMatiereParLibelleEtCode(const std::string& code, const std::string& libelle) {
  if (!ExisteMatieres()) return false;
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  EcrireTexteCourt(TableMatieres->Code, kLongueurCodeMatiere, code);
  EcrireTexteCourt(TableMatieres->Libelle, kLongueurLibelleMatiere, libelle);
  return Chercher(kIndexMatiereLibelleCode, courant);
}

// Goes through the index comparison alone; ChercherMatiereParIdentifiant also requires the same
// case.
bool AllerAMatiereParIdentifiant(const std::string& identifiant) {
  if (!ExisteMatieres()) return false;
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  EcrireTexteCourt(TableMatieres->IdentifiantExterne, kLongueurIdentifiantMatiere, identifiant);
  return Chercher(kIndexMatiereIdentifiant, courant);
}

namespace {

// The subjects whose field (at `champ` in the record, `longueur` characters) equals `texte` without
// case, the run of `index` (whose first segment is that field) after its key was prepared: the
// routine answers true to stop on that subject, left current.
template <class Routine>
bool ParcourirMemeTexte(int32_t index, uint8_t* champ, int32_t longueur, const std::string& texte, Routine routine) {
  // The key needs its own copy, because each move replaces the buffer field with the value of the
  // record reached.
  std::vector<uint8_t> cle(static_cast<size_t>(longueur) + 1);
  EcrireTexteCourt(cle.data(), longueur, texte);
  XiChercher(TableMatieres, index);
  // An inexact landing is accepted, as the key's later segments may differ from the first
  // record's; the comparison below then decides whether the run begins at all.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b; b = XiSuivant(TableMatieres, index)) {
    if (ComparerChaineCourte(champ, cle.data(), 0) != 0) break;
    if (routine()) return true;
  }
  return false;
}

// Cuts the text to the field's length before an exact comparison: with `longueur` 3, the text
// "ABCD" equals a field that holds "ABC".
bool TexteEgal(const uint8_t* champ, int32_t longueur, const std::string& texte) {
  return LireTexteCourt(champ, longueur) == texte.substr(0, static_cast<size_t>(longueur));
}

}  // namespace

int32_t CompterMatieresMemeLibelle(const std::string& libelle) {
  if (!ExisteMatieres()) return 0;
  SauverPointeurs();
  EcrireTexteCourt(TableMatieres->Libelle, kLongueurLibelleMatiere, libelle);
  // An empty code starts the run at the beginning of the label's subjects rather than at the code
  // left in the buffer.
  EcrireTexteCourt(TableMatieres->Code, kLongueurCodeMatiere, std::string());
  int32_t n = 0;
  ParcourirMemeTexte(kIndexMatiereLibelleCode, TableMatieres->Libelle, kLongueurLibelleMatiere, libelle, [&] {
    ++n;
    // False keeps the run going, so it counts to the end; labels "Maths" and "MATHS" count
    // together.
    return false;
  });
  RestaurerPointeurs();
  return n;
}

// Scans the subjects whose label matches without case and stops on the one whose label and code
// match exactly. On success that subject stays current; on a miss the previous one comes back.
bool ChercherMatiereParCodeEtLibelle(const std::string& code, const std::string& libelle) {
  if (!ExisteMatieres()) return false;
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  EcrireTexteCourt(TableMatieres->Libelle, kLongueurLibelleMatiere, libelle);
  EcrireTexteCourt(TableMatieres->Code, kLongueurCodeMatiere, std::string());
  if (ParcourirMemeTexte(kIndexMatiereLibelleCode, TableMatieres->Libelle, kLongueurLibelleMatiere, libelle, [&] {
        return TexteEgal(TableMatieres->Libelle, kLongueurLibelleMatiere, libelle) &&
               TexteEgal(TableMatieres->Code, kLongueurCodeMatiere, code);
      }))
    return true;
  // Needed even when the run was empty, because the search key has replaced the previous subject's
  // fields.
  XiAllerA(TableMatieres, courant);
  return false;
}

bool ChercherMatiereParIdentifiant(const std::string& identifiant) {
  if (!ExisteMatieres()) return false;
  const uint32_t courant = XiNumeroCourant(TableMatieres);
  EcrireTexteCourt(TableMatieres->IdentifiantExterne, kLongueurIdentifiantMatiere, identifiant);
  if (ParcourirMemeTexte(kIndexMatiereIdentifiant, TableMatieres->IdentifiantExterne, kLongueurIdentifiantMatiere,
                         identifiant, [&] {
                           return TexteEgal(TableMatieres->IdentifiantExterne, kLongueurIdentifiantMatiere, identifiant);
                         }))
    return true;
  XiAllerA(TableMatieres, courant);
  return false;
}

bool AllerAMatiereVide() { return AllerAMatiereParLibelleEtCode(std::string(), std::string()); }

// Looks up the subject with neither code nor label without moving the caller; 0 when there is
// none.
uint32_t NumeroMatiereVide() {
  if (!ExisteMatieres()) return 0;
  SauverPointeurs();
  const uint32_t numero = AllerAMatiereVide() ? XiNumeroCourant(TableMatieres) : 0;
  RestaurerPointeurs();
  return numero;
}

// Converts a table record number into the subject's identifier, and NumeroMatiereCherchee does the
// opposite. Both keep the position and answer 0 when nothing matches.
int32_t IdMatiere(uint32_t numero) {
  if (!ExisteMatieres() || numero == 0) return 0;
  SauverPointeurs();
  const int32_t ident = XiAllerA(TableMatieres, numero) ? TableMatieres->Identifiant : 0;
  RestaurerPointeurs();
  return ident;
}

uint32_t NumeroMatiereCherchee(int32_t ident) {
  if (!ExisteMatieres()) return 0;
  SauverPointeurs();
  const uint32_t numero = AllerAMatiereParNumero(ident) ? XiNumeroCourant(TableMatieres) : 0;
  RestaurerPointeurs();
  return numero;
}

// A subject created here starts extracted and visible, whereas one read from storage starts
// visible but not extracted.
void InitialiserMatiere(TypeMatiere& matiere) {
  std::memset(&matiere, 0, sizeof matiere);
  matiere.DansExtraction = 1;
  matiere.Visible = 1;
  EcrireTexteCourt(matiere.Proprietaire, 3, CodeProprietaireConnecte());
  matiere.Couleur = kCouleurFaceBouton;
}

bool CreerMatieresParDefaut() {
  if (!ExisteMatieres()) return false;
  CommandeEnCours c(CM_CREER_MATIERES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_MATIERES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  // The local path uses the ordinary creation, so it also needs the right to create subjects.
  return CreerMatiere(std::string(), std::string());
}

bool CreerMatiere(const std::string& code, const std::string& libelle) {
  if (!ExisteMatieres() || !DroitMatieres(EnvironnementCours.DroitCreerMatieres)) return false;
  CommandeEnCours c(CM_CREER_MATIERE);
  if (EstHorsModeExclusif() == 1) {
    // The code occupies bytes 0 to 16 and the label the 31 bytes from 17, which makes 48.
    uint8_t payload[48];
    EcrireTexteCourt(payload, kLongueurCodeMatiere, code);
    EcrireTexteCourt(payload + 17, kLongueurLibelleMatiere, libelle);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_MATIERE, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    // The reply gives the new identifier. If the subject is already in the table it becomes
    // current and extracted; if not, the creation still counts as successful.
    if (AllerAMatiereParNumero(ident)) {
      TableMatieres->DansExtraction = 1;
      // No notification follows, as the extraction flag is local to this user and absent from the
      // stored record.
      XiModifier(TableMatieres);
    }
    return true;
  }
  InitialiserMatiere(*TableMatieres);
  TableMatieres->Identifiant = --dernierProvisoireMatiere;
  EcrireTexteCourt(TableMatieres->Code, kLongueurCodeMatiere, code);
  EcrireTexteCourt(TableMatieres->Libelle, kLongueurLibelleMatiere, libelle);
  // The maximum itself moves only after the insertion succeeds, so a refused subject does not use
  // up a sequence number.
  TableMatieres->NumeroSequence = sequenceMaximum + 1;
  XiInserer(TableMatieres);
  if (StatutXi != XiTrouve) return false;
  sequenceMaximum = TableMatieres->NumeroSequence;
  NotifierModificationTable(kOperationInsertion, NumeroTableMatieres(), TableMatieres->Identifiant);
  if (LiensMatieres.CreerRelationPropre) {
    const uint32_t numero = XiNumeroCourant(TableMatieres);
    LiensMatieres.CreerRelationPropre(numero);
    // The hook may have moved the table; the caller expects the new subject to be current.
    XiAllerA(TableMatieres, numero);
  }
  MarquerBaseModifiee();
  return true;
}

bool ModifierMatiere(const TypeMatiere& matiere) {
  if (!MatiereCourante() || !DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  CommandeEnCours c(CM_MODIFIER_MATIERE);
  if (EstHorsModeExclusif() == 1) {
    // EcrireMatiereStockee sets the identifier of the record it is given, here to 0, hence a copy
    // of the constant argument.
    TypeMatiere copie = matiere;
    uint8_t payload[kTailleMatiereStockee];
    EcrireMatiereStockee(&copie, payload, 0, 0);
    return Envoyer(CM_MODIFIER_MATIERE, payload, sizeof payload);
  }
  // The identifier and the two display flags survive the replacement; the other fields, sequence
  // number included, come from the argument. If the rewrite is refused, Reecrire reloads the
  // stored record.
  const TypeMatiere ancienne = *TableMatieres;
  *TableMatieres = matiere;
  TableMatieres->Identifiant = ancienne.Identifiant;
  TableMatieres->DansExtraction = ancienne.DansExtraction;
  TableMatieres->Visible = ancienne.Visible;
  return Reecrire();
}

// Changes a display flag only, so it checks no right and sends no notification. The record is
// still rewritten, because the flag is a segment of the list index.
void MarquerMatiere(uint8_t marque) {
  if (!MatiereCourante() || TableMatieres->DansExtraction == marque) return;
  TableMatieres->DansExtraction = marque;
  XiModifier(TableMatieres);
}

bool ModifierCodeMatiere(const std::string& code) {
  // The field is taken only when there is a current subject, which avoids reading through a null
  // table pointer; ModifierTexte then refuses the null field.
  return ModifierTexte(CM_MODIFIER_CODE_MATIERE, MatiereCourante() ? TableMatieres->Code : nullptr, kLongueurCodeMatiere,
                       code);
}

bool ModifierLibelleMatiere(const std::string& libelle) {
  return ModifierTexte(CM_MODIFIER_LIBELLE_MATIERE, MatiereCourante() ? TableMatieres->Libelle : nullptr,
                       kLongueurLibelleMatiere, libelle);
}

bool ModifierNomCompletMatiere(const std::string& nom) {
  return ModifierTexte(CM_MODIFIER_NOM_COMPLET_MATIERE, MatiereCourante() ? TableMatieres->NomComplet : nullptr,
                       kLongueurNomCompletMatiere, nom);
}

bool ModifierMaxHeuresJourMatiere(int32_t valeur) {
  return ModifierEntier(CM_MODIFIER_MAXHEURESJOUR_MATIERE, &TypeMatiere::MaxHeuresJour, valeur);
}

bool ModifierMaxHeuresHebdoMatiere(int32_t valeur) {
  return ModifierEntier(CM_MODIFIER_MAXHEURESHEBDO_MATIERE, &TypeMatiere::MaxHeuresHebdo, valeur);
}

bool ModifierCouleurMatiere(int32_t couleur) {
  return ModifierEntier(CM_MODIFIER_COULEUR_MATIERE, &TypeMatiere::Couleur, couleur);
}

bool ModifierCoefficientMatiere(int32_t valeur) {
  return ModifierEntier(CM_MODIFIER_COEFF_DUVANE_MATIERE, &TypeMatiere::CoefficientDuvane, valeur);
}

// Has its own body because the value is a single byte, while ModifierEntier writes and sends four.
bool ModifierNonImprimableMatiere(uint8_t valeur) {
  if (!MatiereCourante() || !DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  CommandeEnCours c(CM_MODIFIER_NON_IMPRIMABLE_MATIERE);
  if (EstHorsModeExclusif() == 1) return Envoyer(CM_MODIFIER_NON_IMPRIMABLE_MATIERE, &valeur, 1);
  TableMatieres->NonImprimable = valeur;
  return Reecrire();
}

bool ModifierIdentifiantMatiere(const std::string& identifiant) {
  if (!MatiereCourante() || !DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  CommandeEnCours c(CM_MODIFIER_IDENTIFIANT_MATIERE);
  uint8_t payload[kLongueurIdentifiantMatiere + 1];
  EcrireTexteCourt(payload, kLongueurIdentifiantMatiere, identifiant);
  if (EstHorsModeExclusif() == 1) return Envoyer(CM_MODIFIER_IDENTIFIANT_MATIERE, payload, sizeof payload);
  // An empty identifier skips the search, so several subjects may have none.
  if (payload[0] != 0) {
    const uint32_t courant = XiNumeroCourant(TableMatieres);
    // A successful search leaves another subject current. Without the return before the copy
    // below, the new identifier would be written into that subject's record.
    SauverPointeurs();
    const bool pris = AllerAMatiereParIdentifiant(Chaine(payload, kLongueurIdentifiantMatiere));
    RestaurerPointeurs();
    XiAllerA(TableMatieres, courant);
    if (pris) return false;
  }
  // The copy waits until after the restore, whose reload of the buffer would have erased it.
  std::memcpy(TableMatieres->IdentifiantExterne, payload, sizeof payload);
  return Reecrire();
}

namespace {

// Returns a list rather than walking live, so that callers can delete courses or move the course
// table while they go through it. The link uses the subject's record number, not its identifier.
std::vector<uint32_t> CoursDeLaMatiere() {
  std::vector<uint32_t> cours;
  if (!MatiereCourante()) return cours;
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  if (TableCours == nullptr) return cours;
  SauverPointeurCours();
  TableCours->Matiere = matiere;
  XiChercher(TableCours, kIndexCoursMatiere);
  for (bool b = StatutXi == XiTrouve; b && TableCours->Matiere == matiere; b = XiSuivant(TableCours, kIndexCoursMatiere))
    if (CoursUtiliseSaMatiere()) cours.push_back(XiNumeroCourant(TableCours));
  RestaurerPointeurCours();
  return cours;
}

}  // namespace

// Deletes the subject's courses, then its dependent data, then the record itself, so that no
// course gathered here still refers to it. A reserved subject is refused before a command is sent.
bool SupprimerMatiereCourante() {
  if (!MatiereCourante() || EstMatiereReservee() || !DroitMatieres(EnvironnementCours.DroitSupprimerMatieres)) return false;
  CommandeEnCours c(CM_SUPPRIMER_MATIERE);
  if (EstHorsModeExclusif() == 1) return Envoyer(CM_SUPPRIMER_MATIERE, nullptr, 0);
  // Kept aside because the deletions below may change the current subject.
  const uint32_t numero = XiNumeroCourant(TableMatieres);
  for (uint32_t cours : CoursDeLaMatiere()) {
    if (LiensMatieres.SupprimerCours) {
      LiensMatieres.SupprimerCours(cours);
    } else {
      SupprimerEnregistrementCours(cours);
    }
  }
  if (LiensMatieres.SupprimerDependances) LiensMatieres.SupprimerDependances(numero);
  // Comes back to the subject after the hooks; if it is gone, nothing is notified.
  if (!XiAllerA(TableMatieres, numero)) return false;
  Notifier(kOperationSuppression);
  XiSupprimer(TableMatieres);
  return true;
}

namespace {

// Runs an action on the subject of a given number and puts the caller's subject back whatever the
// outcome. A missing subject gives false without running the action.
template <typename Action>
bool Pour(uint32_t numero, Action action) {
  if (!ExisteMatieres()) return false;
  SauverPointeurs();
  const bool reussi = XiAllerA(TableMatieres, numero) && action();
  RestaurerPointeurs();
  return reussi;
}

}  // namespace

bool ModifierCodeMatierePour(uint32_t numero, const std::string& code) {
  return Pour(numero, [&] { return ModifierCodeMatiere(code); });
}

bool ModifierLibelleMatierePour(uint32_t numero, const std::string& libelle) {
  return Pour(numero, [&] { return ModifierLibelleMatiere(libelle); });
}

bool SupprimerMatiere(uint32_t numero) {
  return Pour(numero, [] { return SupprimerMatiereCourante(); });
}

// The colour travels as the command's parameter, not in the arguments as in the hour limits. After
// local application the set holds the subjects that were changed.
bool ModifierCouleurMatieres(EnsembleCardinaux& ensemble, int32_t couleur) {
  if (!DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  bool dernier;
  return CommandeEnsemble(
      CM_MODIFIER_COULEUR_MATIERES_DU_TABLEAU, couleur, nullptr, 0, ensemble,
      [&] {
        TableMatieres->Couleur = couleur;
        return Reecrire();
      },
      1, dernier);
}

bool ModifierMaxHeuresHebdoMatieres(EnsembleCardinaux& ensemble, int32_t valeur) {
  if (!DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  bool dernier;
  const bool envoye = CommandeEnsemble(
      CM_MODIFIER_MHH_DU_TABLEAU_MATIERE, 0, &valeur, 4, ensemble,
      [&] {
        TableMatieres->MaxHeuresHebdo = valeur;
        return Reecrire();
      },
      0, dernier);
  // The set is empty after local application, so the answer combines the sending with the last
  // subject's result.
  return envoye && dernier;
}

bool ModifierMaxHeuresJourMatieres(EnsembleCardinaux& ensemble, int32_t valeur) {
  if (!DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  bool dernier;
  const bool envoye = CommandeEnsemble(
      CM_MODIFIER_MHJ_DU_TABLEAU_MATIERE, 0, &valeur, 4, ensemble,
      [&] {
        TableMatieres->MaxHeuresJour = valeur;
        return Reecrire();
      },
      0, dernier);
  return envoye && dernier;
}

bool ModifierProprietaireMatieres(EnsembleCardinaux& ensemble, const std::string& proprietaire) {
  if (!DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  // Three characters plus the extra byte of a short text; the same four bytes serve the request
  // and the local copy.
  uint8_t argument[4];
  EcrireTexteCourt(argument, 3, proprietaire);
  bool dernier;
  const bool envoye = CommandeEnsemble(
      CM_MODIFIER_PROPRIO_DU_TABLEAU_MATIERE, 0, argument, 4, ensemble,
      [&] {
        std::memcpy(TableMatieres->Proprietaire, argument, 4);
        return Reecrire();
      },
      0, dernier);
  return envoye && dernier;
}

// With mode 2, local application leaves in the set the subjects that could not be deleted, such as
// reserved ones.
bool SupprimerMatieres(EnsembleCardinaux& ensemble) {
  if (!DroitMatieres(EnvironnementCours.DroitSupprimerMatieres)) return false;
  bool dernier;
  return CommandeEnsemble(
      CM_SUPPRIMER_TABLEAU_MATIERES, 0, nullptr, 0, ensemble, [] { return SupprimerMatiereCourante(); }, 2,
      dernier);
}

bool EffacerIdentifiantsMatieres(EnsembleCardinaux& ensemble) {
  if (!DroitMatieres(EnvironnementCours.DroitModifierMatieres)) return false;
  bool dernier;
  return CommandeEnsemble(
      CM_EFFACER_IDENTIFIANT_TABLEAU_MATIERE, 0, nullptr, 0, ensemble,
      [] {
        // Zeroing the whole field makes the text empty, a value that several subjects may share.
        std::memset(TableMatieres->IdentifiantExterne, 0, sizeof TableMatieres->IdentifiantExterne);
        return Reecrire();
      },
      0, dernier);
}

namespace {

// Wraps a list of numbers in a temporary set and releases it afterwards, so what the command
// leaves in the set is lost. An empty list gives false, whereas the set commands accept an empty
// set.
template <typename Commande>
bool Tableau(const std::vector<uint32_t>& numeros, Commande commande) {
  if (numeros.empty()) return false;
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t n : numeros) EnsembleAjouter(n, ensemble);
  const bool reussi = commande(ensemble);
  EnsembleLiberer(ensemble);
  return reussi;
}

}  // namespace

bool ModifierMaxHeuresHebdoTableau(const std::vector<uint32_t>& numeros, int32_t valeur) {
  return Tableau(numeros, [&](EnsembleCardinaux& e) { return ModifierMaxHeuresHebdoMatieres(e, valeur); });
}

bool ModifierMaxHeuresJourTableau(const std::vector<uint32_t>& numeros, int32_t valeur) {
  return Tableau(numeros, [&](EnsembleCardinaux& e) { return ModifierMaxHeuresJourMatieres(e, valeur); });
}

bool EstMatiereReservee() {
  if (!MatiereCourante()) return false;
  const std::string code = Chaine(TableMatieres->Code, kLongueurCodeMatiere);
  // A code is enough to make a subject ordinary, even if its label is one of the reserved texts.
  if (!code.empty()) return false;
  const std::string libelle = Chaine(TableMatieres->Libelle, kLongueurLibelleMatiere);
  return libelle.empty() ||
         EstReserveeTexte("SupMatiereR\xE9servationSalles", "R\xE9servation de salles", libelle) ||
         EstReserveeTexte("SupMatiereMatiereAPreciser", "Mati\xE8re \xE0 preciser", libelle);
}

// A reserved subject counts as used even without a course, so the course search is skipped for it.
bool MatiereUtilisee() {
  if (!MatiereCourante()) return false;
  return EstMatiereReservee() || !CoursDeLaMatiere().empty();
}

bool MatiereUtiliseePour(uint32_t numero) {
  return Pour(numero, [] { return MatiereUtilisee(); });
}

// Works from a list made beforehand and skips courses deleted meanwhile. The first nonzero answer
// stops the walk and is returned. The course table stays where the walk left it.
uint8_t ParcourirCoursMatiereCourante(RoutineMatiere routine, void* donnee) {
  uint8_t reponse = 0;
  for (uint32_t cours : CoursDeLaMatiere()) {
    if (!XiAllerA(TableCours, cours)) continue;
    reponse = routine(donnee);
    if (reponse != 0) break;
  }
  return reponse;
}

uint8_t ParcourirMatieres(RoutineMatiere routine, void* donnee) {
  if (!ExisteMatieres() || !XiPositionner(TableMatieres, kIndexMatiereLibelleCode, 2)) return 0;
  uint8_t reponse = 0;
  while (reponse == 0) {
    const uint32_t courant = XiNumeroCourant(TableMatieres);
    // The next number is read before the routine runs, because the routine may delete or move the
    // current subject.
    const uint32_t suivant = XiSuivant(TableMatieres, kIndexMatiereLibelleCode) ? XiNumeroCourant(TableMatieres) : 0;
    XiAllerA(TableMatieres, courant);
    reponse = routine(donnee);
    // The walk also ends if the routine has removed the next subject. The position before the walk
    // is not put back.
    if (suivant == 0 || !XiAllerA(TableMatieres, suivant)) break;
  }
  return reponse;
}

int32_t NombreMatieres(int32_t genre) {
  if (!ExisteMatieres()) return 0;
  const int32_t nombre = XiNombre(TableMatieres);
  // The total less one, without going below 0: 12 records give 11.
  if (genre == 0) return nombre > 0 ? nombre - 1 : 0;
  if (genre != 1 && genre != 2) return 0;
  SauverPointeurs();
  int32_t reponse = 0;
  if (XiPositionner(TableMatieres, kIndexMatiereListe, 2)) {
    const bool visible = TableMatieres->Visible != 0;
    const bool extraite = TableMatieres->DansExtraction != 0;
    // Visible subjects come first in the list, so if the first one is hidden the answer stays 0.
    if (genre == 1 && visible) {
      // Builds the smallest key of the hidden part: not visible, extracted, lowest sort key, empty
      // label. The seek then lands on the first hidden subject, if there is one.
      std::memset(TableMatieres, 0, sizeof(TypeMatiere));
      TableMatieres->DansExtraction = 1;
      TableMatieres->CleTri = INT32_MIN;
      XiChercher(TableMatieres, kIndexMatiereListe);
      const bool trouve = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
      // If the first hidden subject has rank 8, seven come before it and the answer is 6, one less
      // as in the total. With none hidden, it is the total less one.
      reponse = (!trouve || TableMatieres->Visible != 0) ? nombre - 1 : XiRang(TableMatieres, kIndexMatiereListe) - 2;
    } else if (genre == 2 && visible && extraite) {
      std::memset(TableMatieres, 0, sizeof(TypeMatiere));
      // Here the key opens the visible but not extracted part, so the landing marks the end of the
      // extracted subjects.
      TableMatieres->Visible = 1;
      TableMatieres->CleTri = INT32_MIN;
      XiChercher(TableMatieres, kIndexMatiereListe);
      const bool trouve = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
      reponse = (trouve && (TableMatieres->DansExtraction == 0 || TableMatieres->Visible == 0))
                    ? XiRang(TableMatieres, kIndexMatiereListe) - 2
                    : nombre - 1;
    }
  }
  RestaurerPointeurs();
  return reponse;
}

int32_t NombreMatieresAvecApports(const EnsembleCardinaux& ensemble) {
  int32_t n = 0;
  for (int32_t i = 0; i < ensemble.Nombre; ++i)
    if (LiensMatieres.AvecApports(ensemble.Valeurs[i])) ++n;
  return n;
}

// Without a current subject the answer is 0, while MatiereNonImprimable answers 1 for a number it
// cannot find.
uint8_t MatiereCouranteNonImprimable() { return MatiereCourante() ? TableMatieres->NonImprimable : 0; }

uint8_t MatiereNonImprimable(uint32_t numero) {
  if (!ExisteMatieres()) return 1;
  SauverPointeurs();
  const uint8_t reponse = XiAllerA(TableMatieres, numero) ? TableMatieres->NonImprimable : 1;
  RestaurerPointeurs();
  return reponse;
}

void TexteMatiereCourante(bool avecCode, bool avecLibelle, bool avecNomComplet, const std::string& separateur,
                          std::string& texte) {
  texte.clear();
  if (!MatiereCourante()) return;
  const std::string code = avecCode ? Rogner(Chaine(TableMatieres->Code, kLongueurCodeMatiere)) : std::string();
  const std::string nom =
      avecNomComplet ? Rogner(Chaine(TableMatieres->NomComplet, kLongueurNomCompletMatiere)) : std::string();
  // The label also serves as a fallback when neither a code nor a full name is available.
  if (avecLibelle || (code.empty() && nom.empty()))
    texte = Rogner(Chaine(TableMatieres->Libelle, kLongueurLibelleMatiere));
  // With code "MA", label "Maths" and separator "-", this gives "MA - Maths". Trimming the joined
  // part removes the leading space that an empty separator would leave.
  if (!code.empty()) texte = texte.empty() ? code : code + " " + Rogner(separateur + " " + texte);
  if (!nom.empty()) texte = texte.empty() ? nom : Rogner(texte) + " " + Rogner(separateur + " " + nom);
}

// Returned as stored, without the trimming that TexteMatiereCourante applies.
std::string LibelleMatiereCourante() {
  return MatiereCourante() ? Chaine(TableMatieres->Libelle, kLongueurLibelleMatiere) : std::string();
}

std::string CodeMatiereCourante() {
  return MatiereCourante() ? Chaine(TableMatieres->Code, kLongueurCodeMatiere) : std::string();
}

namespace {

// A subject changed family: every resource of each of its courses (a grouped room with its group)
// goes back to the set awaiting recomputation.
void MarquerRessourcesDeMatiere(uint32_t matiere) {
  if (!ExisteMatieres() || TableCours == nullptr || TableRessources == nullptr || MiseAJourRessources == nullptr) return;
  SauverPointeurs();
  if (XiAllerA(TableMatieres, matiere)) {
    // The courses are listed while the subject is current; the walks below then move the resource
    // table, whose position is saved first.
    const std::vector<uint32_t> cours = CoursDeLaMatiere();
    SauverPositionRessources();
    for (uint32_t c : cours)
      ParcourirRelationsCours(c, [](void*) -> uint8_t {
        // A link whose resource cannot be reached is skipped, and the walk goes on.
        if (XiAllerA(TableRessources, TableRelationsCours->Ressource))
          AjouterRessourceEtGroupeAMettreAJour(MiseAJourRessources);
        return 0;
      }, nullptr);
    RestaurerPositionRessources();
  }
  RestaurerPointeurs();
}

}  // namespace

void InitialiserModuleMatieres() {
  // Until this exists, SauverPointeurs and RestaurerPointeurs do nothing, and routines that rely
  // on them would leave the table moved.
  pileMatieres = std::make_unique<TPile>();
  MarquerRessourcesDeLaMatiere = &MarquerRessourcesDeMatiere;
  // A subject related to itself is incompatible with itself only while it has no daily maximum.
  MaximumHeuresParJourMatiere = [](uint32_t matiere) {
    if (TableMatieres == nullptr || matiere == 0) return 0;
    SauverPointeurs();
    // Both a missing subject and one without a limit give 0.
    const int32_t maximum = XiAllerA(TableMatieres, matiere) ? TableMatieres->MaxHeuresJour : 0;
    RestaurerPointeurs();
    return maximum;
  };
  // The user's extraction of subjects travels in his configuration.
  InstallerSectionDrapeaux(0, kEmplacementMatieres, reinterpret_cast<void**>(&TableMatieres),
                           offsetof(TypeMatiere, DansExtraction));
}

// Withdraws the hooks and the flag section, which refer to the table, before releasing it; the
// position stack goes last.
void FinaliserModuleMatieres() {
  MaximumHeuresParJourMatiere = nullptr;
  MarquerRessourcesDeLaMatiere = nullptr;
  SectionsVisibilite[0] = SectionVisibilite{};
  LibererMatieres();
  pileMatieres.reset();
}
