/*
 * Keeps the students in an Xi table whose one record buffer, TableEleves, serves as the current
 * student, as the place where search keys are written and as the source of a rewrite. Inscribing
 * the table picks the stored layout that suits the base's version; one converter then turns stored
 * bytes into a record and another turns a record into stored bytes. A setter checks the right,
 * then either sends a command to the server or changes the buffer and rewrites the record.
 * Searches and walks move the current record, so callers save it on a position stack or reload it
 * by number. InitialiserModuleEleves must run first, as it creates that stack.
 */
#include "data/tables/Eleves.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"

TypeEleve* TableEleves = nullptr;
uint8_t TamponEleveStocke[kTailleEleveStocke] = {};
// Highest Ordre read or given so far; CreerEleve gives the next one. Freeing the table does not
// reset it.
uint32_t SequenceEleves = 0;
ServicesElevesType ServicesEleves;
TCrochet<void(uint8_t)> SupprimerRelationsEleveCourant{"SupprimerRelationsEleveCourant", "data/tables/RelationsEleves", SansEffet};
TCrochet<void()> SupprimerRelationsFamilleEleveCourant{"SupprimerRelationsFamilleEleveCourant", "data/tables/RelationsFamilles", SansEffet};

namespace {

constexpr int32_t kLongueurTexteCode = 13;

// Stack of record numbers used by SauverPositionEleves and RestaurerPositionEleves. While it is
// null, saving does nothing and restoring answers false, so the two stay paired.
std::unique_ptr<TPile> pileEleves;

// Where each field lies in a stored layout (-1: the layout lacks it).
struct DispositionEleve {
  // InscrireTableEleves compares this size with the one registered for the base's version to
  // choose the layout, so two layouts must not share a size.
  int32_t Taille;
  int32_t Ordre, Identifiant, Nom, NomJeuneFille, Prenom, Adresse1, Adresse2, CodePostal, Ville, TelFixe,
      TelPortable, NumeroNational, Date, LieuNaissance, Pays, Sexe, Redoublant, Cursus, Modalite, Email, TexteCode,
      Proprietaire;
};
// The first layout is the one written; the others serve only for reading. In it Ordre takes bytes
// 0 to 3 and Identifiant 81 bytes from 4, so Nom starts at 85; the 456-byte layout has no
// Identifiant and Nom starts at 4. Date, Sexe, Redoublant and TexteCode are read without a test
// for -1, so a layout added here must give them real offsets.
constexpr DispositionEleve kDispositions[] = {
    {536, 0, 4, 85, 111, 137, 164, 225, 286, 292, 296, 317, 338, 360, 368, 372, 376, 384, 385, 448, 452, 513, 526},
    {456, 0, -1, 4, 30, 56, 84, 145, 206, 212, 216, 237, 258, 280, 288, 292, 296, 304, 305, 368, 372, 433, 446},
    {448, 0, -1, 4, 30, 56, 84, 145, 206, 212, 216, 237, 258, 280, 288, 292, 296, 304, 305, -1, 366, 427, 440},
    {184, 0, -1, 4, -1, 30, -1, -1, -1, -1, -1, -1, 56, 80, 88, 92, 96, 104, -1, -1, 105, 166, 179},
};
// The layout that EleveStockeVersMemoire reads with. InscrireTableEleves sets it, so it must not
// change while records of another size are still to be read.
const DispositionEleve* dispositionLueEleves = &kDispositions[0];

bool ExisteEleves() { return TableEleves != nullptr; }
// 0 stands for no table as well as for no current record, which lets callers test both cases at
// once.
uint32_t CourantEleves() { return ExisteEleves() ? XiNumeroCourant(TableEleves) : 0; }
TypeEleve* E() { return TableEleves; }

// Unset, no right is held: the connected user's profile answers once the program is wired.
bool Droit(DroitEleve d) { return ServicesEleves.Droit && ServicesEleves.Droit(d); }

// A field that the layout lacks reads as 0, which is also the value for no reference. The bytes
// are copied with memcpy because an offset in the stored record need not be aligned.
int32_t LireEntierEleves(const uint8_t* o, int32_t decalage) {
  int32_t v = 0;
  if (decalage >= 0) std::memcpy(&v, o + decalage, 4);
  return v;
}
void EcrireEntierEleves(uint8_t* o, int32_t decalage, int32_t v) { std::memcpy(o + decalage, &v, 4); }

// Inline at each of a student's fields, so that the copy knows the field's size.
[[gnu::always_inline]] inline void LireTexte(uint8_t* champ, int32_t maximum, const uint8_t* o, int32_t decalage) {
  // A field missing from an older layout becomes an empty text and never reads outside the stored
  // record.
  if (decalage < 0) {
    texte_court::Ecrire(champ, maximum, "");
  } else {
    texte_court::Copier(champ, o + decalage, maximum);
  }
}

// Payload builder of the setters.
struct OctetsEleves {
  std::vector<uint8_t> v;
  // Takes a fixed width of maximum + 1 bytes whatever the text's length: "Ab" with a maximum of 25
  // adds 26 bytes. The argument that follows therefore starts at a constant offset.
  OctetsEleves& Texte(const std::string& t, int32_t maximum) {
    const size_t debut = v.size();
    v.resize(debut + static_cast<size_t>(maximum) + 1);
    texte_court::Ecrire(v.data() + debut, maximum, t);
    return *this;
  }
  // Appends the four bytes as they lie in memory, with no change of byte order.
  OctetsEleves& Entier(int32_t e) {
    const auto* p = reinterpret_cast<const uint8_t*>(&e);
    v.insert(v.end(), p, p + 4);
    return *this;
  }
  OctetsEleves& Octet(uint8_t b) {
    v.push_back(b);
    return *this;
  }
  OctetsEleves& Reel(double d) {
    const auto* p = reinterpret_cast<const uint8_t*>(&d);
    v.insert(v.end(), p, p + 8);
    return *this;
  }
};

// Rewrites the current student from the buffer, notifies and marks the base; a refused rewrite
// puts the stored record back in the buffer.
bool EnregistrerEleves() {
  // The number is taken before the rewrite, so that a refusal can still find its way back to the
  // same student.
  const uint32_t n = CourantEleves();
  XiModifier(TableEleves);
  if (StatutXi != XiAucun) {
    XiAllerA(TableEleves, n);
    return false;
  }
  // Notification and marking come only after an accepted rewrite; a refused one leaves no trace in
  // either.
  NotifierModificationTable(kOperationModification, NumeroTableEleves(), E()->Ident);
  MarquerBaseModifiee();
  return true;
}

// A single-record setter: right, command pushed, sent with the current id, or applied here.
template <class Changer>
bool ModifierChampEleves(uint32_t commande, const OctetsEleves& payload, Changer changer) {
  // Without a current student there is no id to send and no record to rewrite, so nothing is
  // started, not even the command.
  if (CourantEleves() == 0 || !Droit(DroitEleve::Modifier)) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(commande, E()->Ident, static_cast<int32_t>(payload.v.size()), payload.v.data(), false,
                                  nullptr, 0) != 0;
  // Reached only when the change is applied here. On the server path the buffer is left untouched
  // by this method, and the answer only tells whether the sending succeeded.
  changer();
  return EnregistrerEleves();
}

bool ModifierTexteEleves(uint32_t commande, uint8_t* champ, int32_t maximum, const std::string& texte) {
  if (CourantEleves() == 0) return false;
  // The field is remembered as an offset and resolved against TableEleves when the text is
  // written, so the write goes into the buffer that is in use at that moment.
  const auto decalage = champ - reinterpret_cast<uint8_t*>(TableEleves);
  return ModifierChampEleves(commande, OctetsEleves{}.Texte(texte, maximum), [&] {
    texte_court::Ecrire(reinterpret_cast<uint8_t*>(TableEleves) + decalage, maximum, texte);
  });
}

// A reference to a record of another table, 0 for none; refused when the record does not exist.
bool ModifierReference(uint32_t commande, int32_t emplacement, uint32_t numero, uint32_t TypeEleve::*champ) {
  if (CourantEleves() == 0) return false;
  if (numero != 0 && !NumeroExiste(emplacement, numero)) return false;
  // The command carries the id of the referenced record, while memory keeps its record number; the
  // converters make the same translation for storage. With 0 the reference is removed.
  return ModifierChampEleves(commande, OctetsEleves{}.Entier(IdentParNumero(emplacement, numero)),
                       [&] { E()->*champ = numero; });
}

std::string ChampEleves(const uint8_t* champ, int32_t maximum) { return CourantEleves() != 0 ? texte_court::Lire(champ, maximum) : ""; }

// Runs `f` with the table on the student, cursor kept; `defaut` when the student is absent.
template <class F, class T>
T SurEleve(uint32_t eleve, T defaut, F f) {
  if (!ExisteEleves()) return defaut;
  // The position is saved before the move and restored after `f`, so `f` must return a value and
  // not a pointer into the buffer, which then holds another student again.
  SauverPositionEleves();
  T r = XiAllerA(TableEleves, eleve) ? f() : defaut;
  RestaurerPositionEleves();
  return r;
}

// Collects the students in an index's order (0: record order) that pass the filter, then visits
// those still present.
template <class Filtre>
bool ParcourirEleves(int32_t index, RoutineEleve routine, void* donnees, Filtre filtre) {
  if (!ExisteEleves() || routine == nullptr) return false;
  std::vector<uint32_t> numeros;
  SauverPositionEleves();
  // Numbers are collected before any visit because the routine may delete students or change the
  // very field that orders or filters them, which would upset a walk in progress.
  for (bool b = XiPremier(TableEleves, index); b; b = XiSuivant(TableEleves, index))
    if (filtre()) numeros.push_back(XiNumeroCourant(TableEleves));
  bool resultat = false;
  for (uint32_t n : numeros) {
    // A student deleted by an earlier visit is passed over. The filter is not run again, so a
    // student changed meanwhile is still visited.
    if (!XiAllerA(TableEleves, n)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionEleves();
  return resultat;
}

int32_t DefautsEleves() {
  // Registered as the routine that fills a new table. Applied locally it adds no student, as
  // CreerElevesParDefaut shows.
  CreerElevesParDefaut();
  return 0;
}

void NotificationEleves(uint8_t operation, int32_t, int32_t) {
  // The hooks act on the current student, so they rely on the table being positioned on the record
  // that the notification concerns.
  if (operation == kOperationInsertion && ServicesEleves.CreerVisibiliteEleveCourant)
    ServicesEleves.CreerVisibiliteEleveCourant();
  if (operation == kOperationSuppression && ServicesEleves.SupprimerVisibiliteEleveCourant)
    ServicesEleves.SupprimerVisibiliteEleveCourant();
}

void AvantOrdreEleves(void*, void**, int32_t, uint8_t operation) {
  // Visibility is removed before the deletion is applied, while the student can still be the
  // current record.
  if (operation == kOperationSuppression && ServicesEleves.SupprimerVisibiliteEleveCourant)
    ServicesEleves.SupprimerVisibiliteEleveCourant();
}

void ApresOrdreEleves(void*, void*, int32_t, uint8_t operation) {
  // The counterpart of AvantOrdreEleves: a new student's visibility can only be created once the
  // record exists, and the display is refreshed only once the deleted one has gone.
  if (operation == kOperationInsertion && ServicesEleves.CreerVisibiliteEleveCourant)
    ServicesEleves.CreerVisibiliteEleveCourant();
  if (operation == kOperationSuppression && ServicesEleves.RafraichirAffichage) ServicesEleves.RafraichirAffichage();
}

// Stops a walk at the first student visited, which turns the walk into an existence test.
bool RoutineVraie(void*) { return true; }

}  // namespace

void CreerTableEleves() {
  // Frees a table that already exists, so calling this twice does not leave the first one behind.
  // Record numbers kept from the old table no longer mean anything.
  LibererTableEleves();
  // The 8 is the number of indexes defined below, and the third argument of each XiDefinirIndex is
  // the number of segments that follow it. Adding an index or a segment means changing these
  // counts too.
  XiCreerTable(TableEleves, 0, static_cast<int32_t>(sizeof(TypeEleve)), 8);
  TypeEleve* t = TableEleves;
  XiDefinirIndex(t, kIndexEleveIdent, 1, false);
  XiDefinirSegment(t, kIndexEleveIdent, 1, &t->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(t, kIndexEleveNomPrenomDate, 3, true);
  XiDefinirSegment(t, kIndexEleveNomPrenomDate, 1, t->Nom, sizeof t->Nom, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexEleveNomPrenomDate, 2, t->Prenom, sizeof t->Prenom, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexEleveNomPrenomDate, 3, &t->DateNaissance, 8, ComparerReel);
  XiDefinirIndex(t, kIndexEleveVisibleMarque, 4, false);
  // The inverse comparison sorts flag 1 before flag 0. CompterEleves turns ranks in this index
  // into counts, so changing the order or direction of the first two segments would break it.
  XiDefinirSegment(t, kIndexEleveVisibleMarque, 1, &t->Visible, 1, ComparerOctetInverse);
  XiDefinirSegment(t, kIndexEleveVisibleMarque, 2, &t->Marque, 1, ComparerOctetInverse);
  XiDefinirSegment(t, kIndexEleveVisibleMarque, 3, t->Nom, sizeof t->Nom, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexEleveVisibleMarque, 4, t->Prenom, sizeof t->Prenom, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexEleveNumeroNational, 1, false);
  XiDefinirSegment(t, kIndexEleveNumeroNational, 1, t->NumeroNational, sizeof t->NumeroNational, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexEleveOrdre, 1, true);
  XiDefinirSegment(t, kIndexEleveOrdre, 1, &t->Ordre, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexEleveIdentifiant, 1, false);
  XiDefinirSegment(t, kIndexEleveIdentifiant, 1, t->Identifiant, sizeof t->Identifiant, ComparerChaineCourte);
  XiDefinirIndex(t, kIndexEleveNomDate, 2, false);
  XiDefinirSegment(t, kIndexEleveNomDate, 1, t->Nom, sizeof t->Nom, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexEleveNomDate, 2, &t->DateNaissance, 8, ComparerReel);
  // This index keeps students of one name together with the first names in order, which
  // ParcourirMemeNomEleve needs to reach the start of a name's run.
  XiDefinirIndex(t, kIndexEleveNomPrenom, 2, false);
  XiDefinirSegment(t, kIndexEleveNomPrenom, 1, t->Nom, sizeof t->Nom, ComparerChaineCourte);
  XiDefinirSegment(t, kIndexEleveNomPrenom, 2, t->Prenom, sizeof t->Prenom, ComparerChaineCourte);
}

void LibererTableEleves() {
  if (!ExisteEleves()) return;
  XiDetruireTable(TableEleves);
  TableEleves = nullptr;
}

void SauverPositionEleves() {
  // The record number itself is stored in the pointer slot, so nothing is allocated and nothing
  // has to be freed. Only the number is saved: unsaved changes in the buffer are lost on
  // restoring.
  if (ExisteEleves() && pileEleves) pileEleves->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantEleves())));
}

bool RestaurerPositionEleves() {
  // Each successful save must be matched by one restore, in reverse order. The entry is removed
  // from the stack even when its student has been deleted and the move fails.
  if (!ExisteEleves() || !pileEleves || !pileEleves->NonVide()) return false;
  return XiAllerA(TableEleves, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileEleves->Depiler())));
}

void InscrireTableEleves() {
  bool ancienne = false;
  // VersionBase must already hold the version of the base being opened, because both the
  // registered size and the reading layout follow from it here.
  const int32_t taille = TailleStockeePourVersion(kEmplacementElevesTable, VersionBase, ancienne);
  // The present layout is the starting choice and stays when no older one has the registered size.
  // For example, 184 selects the last layout, where addresses, telephones and e-mail offsets
  // differ or are missing.
  dispositionLueEleves = &kDispositions[0];
  for (const DispositionEleve& d : kDispositions)
    if (d.Taille == taille) dispositionLueEleves = &d;
  NumerosTables[kEmplacementElevesTable] = EnregistrerTablePersistante(
      TamponEleveStocke, reinterpret_cast<void**>(&TableEleves), taille, kExtensionEleves, EleveStockeVersMemoire,
      EleveMemoireVersStocke, DefautsEleves, 0, AvantOrdreEleves, ApresOrdreEleves, NotificationEleves, nullptr,
      nullptr, AllerAEleveParId, 0);
}

int32_t NumeroTableEleves() { return NumerosTables[kEmplacementElevesTable]; }

bool EleveStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion brings no fields to read, so the record is left as it is.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const DispositionEleve& d = *dispositionLueEleves;
  auto* r = static_cast<TypeEleve*>(table);
  // The mark and the visibility exist only in memory. They are kept aside because the record is
  // wiped before it is filled, and a modification arriving from storage must not change what the
  // user has marked or filtered.
  const uint8_t marque = r->Marque, visible = r->Visible;
  EffacerEnregistrement<sizeof *r>(r);
  r->Ident = ident;
  r->Ordre = static_cast<uint32_t>(LireEntierEleves(o, d.Ordre));
  // Keeps the sequence at least as high as any order read: with the sequence at 9, reading order
  // 12 raises it to 12 and the next student created here gets 13.
  if (r->Ordre > SequenceEleves) SequenceEleves = r->Ordre;
  LireTexte(r->Identifiant, 80, o, d.Identifiant);
  LireTexte(r->Nom, 25, o, d.Nom);
  LireTexte(r->NomJeuneFille, 25, o, d.NomJeuneFille);
  LireTexte(r->Prenom, 25, o, d.Prenom);
  LireTexte(r->Adresse1, 60, o, d.Adresse1);
  LireTexte(r->Adresse2, 60, o, d.Adresse2);
  LireTexte(r->CodePostal, 5, o, d.CodePostal);
  LireTexte(r->TelFixe, 20, o, d.TelFixe);
  LireTexte(r->TelPortable, 20, o, d.TelPortable);
  LireTexte(r->NumeroNational, 16, o, d.NumeroNational);
  LireTexte(r->Cursus, 60, o, d.Cursus);
  LireTexte(r->Email, 60, o, d.Email);
  LireTexte(r->Proprietaire, 3, o, d.Proprietaire);
  // Copied without an offset test, as the layouts above all have a date, a sex, a repeater flag
  // and a code text.
  std::memcpy(&r->DateNaissance, o + d.Date, 8);
  r->Sexe = o[d.Sexe];
  r->Redoublant = o[d.Redoublant];
  r->TexteCode[0] = kLongueurTexteCode + 1;
  std::memcpy(r->TexteCode + 1, o + d.TexteCode, kLongueurTexteCode);
  // The referenced records, by id (positioning their tables), 0 when not found.
  r->Ville = NumeroParIdent(kEmplacementLieux, LireEntierEleves(o, d.Ville));
  r->LieuNaissance = NumeroParIdent(kEmplacementLieux, LireEntierEleves(o, d.LieuNaissance));
  r->Pays = NumeroParIdent(kEmplacementPays, LireEntierEleves(o, d.Pays));
  r->ModaliteAdmission = NumeroParIdent(kEmplacementModalites, LireEntierEleves(o, d.Modalite));
  // A student inserted from stored bytes starts unmarked and visible, whereas DefautsEleve marks a
  // student created here.
  if (operation == kOperationInsertion) {
    r->Marque = 0;
    r->Visible = 1;
  } else {
    r->Marque = marque;
    r->Visible = visible;
  }
  return true;
}

bool EleveMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeEleve*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Writing uses the first layout whatever layout was read, so the output buffer must hold
  // kTailleEleveStocke bytes. The mark and the visibility are not written.
  const DispositionEleve& d = kDispositions[0];
  // Clears the gaps between fields and the unused ends of texts, so equal students give equal
  // bytes and no leftovers of the previous record are stored.
  std::memset(o, 0, kTailleEleveStocke);
  EcrireEntierEleves(o, d.Ordre, static_cast<int32_t>(r->Ordre));
  texte_court::Copier(o + d.Identifiant, r->Identifiant, 80);
  texte_court::Copier(o + d.Nom, r->Nom, 25);
  texte_court::Copier(o + d.NomJeuneFille, r->NomJeuneFille, 25);
  texte_court::Copier(o + d.Prenom, r->Prenom, 25);
  texte_court::Copier(o + d.Adresse1, r->Adresse1, 60);
  texte_court::Copier(o + d.Adresse2, r->Adresse2, 60);
  texte_court::Copier(o + d.CodePostal, r->CodePostal, 5);
  // Record numbers hold only for the table in memory, so references are stored as ids and turned
  // back into numbers on reading.
  EcrireEntierEleves(o, d.Ville, IdentParNumero(kEmplacementLieux, r->Ville));
  texte_court::Copier(o + d.TelFixe, r->TelFixe, 20);
  texte_court::Copier(o + d.TelPortable, r->TelPortable, 20);
  texte_court::Copier(o + d.NumeroNational, r->NumeroNational, 16);
  std::memcpy(o + d.Date, &r->DateNaissance, 8);
  EcrireEntierEleves(o, d.LieuNaissance, IdentParNumero(kEmplacementLieux, r->LieuNaissance));
  EcrireEntierEleves(o, d.Pays, IdentParNumero(kEmplacementPays, r->Pays));
  o[d.Sexe] = r->Sexe;
  o[d.Redoublant] = r->Redoublant;
  texte_court::Copier(o + d.Cursus, r->Cursus, 60);
  EcrireEntierEleves(o, d.Modalite, IdentParNumero(kEmplacementModalites, r->ModaliteAdmission));
  texte_court::Copier(o + d.Email, r->Email, 60);
  // A length byte of 0 means that the code text was never read from storage; the zeros set above
  // are then kept.
  if (r->TexteCode[0] != 0) std::memcpy(o + d.TexteCode, r->TexteCode + 1, kLongueurTexteCode);
  texte_court::Copier(o + d.Proprietaire, r->Proprietaire, 3);
  // The conversion also writes into the memory record: it takes the id under which it is being
  // stored.
  r->Ident = ident;
  return true;
}

void DefautsEleve() {
  if (!ExisteEleves()) return;
  // This overwrites the buffer, so the current student's fields are lost from it; callers that
  // still need that student must go back to it by number.
  std::memset(TableEleves, 0, sizeof(TypeEleve));
  E()->Marque = 1;
  E()->Visible = 1;
  // The connected user becomes the owner of the new student.
  texte_court::Ecrire(E()->Proprietaire, 3, CodeUtilisateurConnecte());
  E()->LieuNaissance = ServicesEleves.LieuParDefaut();
  E()->Pays = ServicesEleves.PaysParDefaut();
}

bool AllerAEleveParOrdre(uint32_t ordre) {
  if (!ExisteEleves()) return false;
  // The key is written into the buffer over the current record's own field. The number is
  // therefore noted first, and a failed search reloads that record instead of leaving it with a
  // false order.
  const uint32_t courant = CourantEleves();
  E()->Ordre = ordre;
  XiChercher(TableEleves, kIndexEleveOrdre);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableEleves, courant);
  return false;
}

bool AllerAEleveParId(int32_t ident) {
  if (!ExisteEleves()) return false;
  // Same method as the search by order. It is also registered as the table's way of positioning by
  // id, so its answer and its effect on the current record matter beyond this file's own calls.
  const uint32_t courant = CourantEleves();
  E()->Ident = ident;
  XiChercher(TableEleves, kIndexEleveIdent);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableEleves, courant);
  return false;
}

bool CreerElevesParDefaut() {
  // No student is created by default: applied locally, the command succeeds without touching the
  // table.
  CommandeEnCours enCours(CM_CREER_ELEVES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_ELEVES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return true;
}

bool CreerEleve(const std::string& nom, const std::string& prenom, double dateNaissance) {
  if (!ExisteEleves() || !Droit(DroitEleve::Creer)) return false;
  CommandeEnCours enCours(CM_CREER_ELEVE);
  if (EstHorsModeExclusif() == 1) {
    OctetsEleves p;
    // The payload is 64 bytes: 26 for the name, 26 for the first name, 4 for a zero integer and 8
    // for the date. This order is what the command's receiver has to read.
    p.Texte(nom, 25).Texte(prenom, 25).Entier(0).Reel(dateNaissance);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_ELEVE, 0, static_cast<int32_t>(p.v.size()), p.v.data(), false, &ident, 4) == 0)
      return false;
    // The server chose the id, so the new student is sought by it to become the current one, as
    // after a local creation.
    AllerAEleveParId(ident);
    return true;
  }
  DefautsEleve();
  texte_court::Ecrire(E()->Nom, 25, nom);
  texte_court::Ecrire(E()->Prenom, 25, prenom);
  E()->DateNaissance = dateNaissance;
  // The order is only proposed here. SequenceEleves moves on after the insertion has succeeded, so
  // a refused one uses up no number.
  E()->Ordre = SequenceEleves + 1;
  XiInserer(TableEleves);
  if (StatutXi != XiTrouve) return false;
  SequenceEleves = E()->Ordre;
  NotifierModificationTable(kOperationInsertion, NumeroTableEleves(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierNomEleve(const std::string& nom) {
  // The table is tested first because the argument E()->Nom is worked out before
  // ModifierTexteEleves can make its own test. The other text setters follow the same pattern.
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_NOM_ELEVE, E()->Nom, 25, nom);
}
bool ModifierPrenomEleve(const std::string& prenom) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_PRENOM_ELEVE, E()->Prenom, 25, prenom);
}
bool ModifierNumeroNationalEleve(const std::string& numero) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_NUMERONATIONAL_ELEVE, E()->NumeroNational, 16, numero);
}
bool ModifierDateNaissanceEleve(double date) {
  // No table test is needed here: the buffer is reached only inside the change, which runs after
  // ModifierChampEleves has checked for a current student.
  return ModifierChampEleves(CM_MODIFIER_DATE_ELEVE, OctetsEleves{}.Reel(date), [&] { E()->DateNaissance = date; });
}
bool ModifierLieuNaissanceEleve(uint32_t lieu) {
  // 0 removes the birth place; any other number must exist in the places table, or the change is
  // refused before a command starts.
  return ModifierReference(CM_MODIFIER_LIEU_ELEVE, kEmplacementLieux, lieu, &TypeEleve::LieuNaissance);
}
bool ModifierPaysEleve(uint32_t pays) {
  return ModifierReference(CM_MODIFIER_PAYS_ELEVE, kEmplacementPays, pays, &TypeEleve::Pays);
}
bool ModifierSexeEleve(uint8_t sexe) {
  return ModifierChampEleves(CM_MODIFIER_SEXE_ELEVE, OctetsEleves{}.Octet(sexe), [&] { E()->Sexe = sexe; });
}
bool ModifierRedoublantEleve(bool redoublant) {
  // Reduced to 0 or 1 so that the payload sent and the field stored hold the same byte.
  const uint8_t v = redoublant ? 1 : 0;
  return ModifierChampEleves(CM_MODIFIER_REDOUBLANT_ELEVE, OctetsEleves{}.Octet(v), [&] { E()->Redoublant = v; });
}
bool ModifierEmailEleve(const std::string& email) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_EMAIL_ELEVE, E()->Email, 60, email);
}
bool ModifierNomJeuneFilleEleve(const std::string& nom) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_NOMJF_ELEVE, E()->NomJeuneFille, 25, nom);
}
bool ModifierCursusEleve(const std::string& cursus) {
  // A student's Cursus is a text of up to 60 characters and not a reference, so no table is
  // consulted.
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_CURSUS_ELEVE, E()->Cursus, 60, cursus);
}
bool ModifierAdresse1Eleve(const std::string& adresse) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_ADRESSE1_ELEVE, E()->Adresse1, 60, adresse);
}
bool ModifierAdresse2Eleve(const std::string& adresse) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_ADRESSE2_ELEVE, E()->Adresse2, 60, adresse);
}
bool ModifierCodePostalEleve(const std::string& code) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_CODEPOSTAL_ELEVE, E()->CodePostal, 5, code);
}
bool ModifierVilleEleve(uint32_t ville) {
  return ModifierReference(CM_MODIFIER_VILLE_ELEVE, kEmplacementLieux, ville, &TypeEleve::Ville);
}
bool ModifierTelFixeEleve(const std::string& telephone) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_FIXE_ELEVE, E()->TelFixe, 20, telephone);
}
bool ModifierTelPortableEleve(const std::string& telephone) {
  return ExisteEleves() && ModifierTexteEleves(CM_MODIFIER_PORTABLE_ELEVE, E()->TelPortable, 20, telephone);
}
bool ModifierModaliteAdmissionEleve(uint32_t modalite) {
  return ModifierReference(CM_MODIFIER_MODALITEADMISSION_ELEVE, kEmplacementModalites, modalite,
                           &TypeEleve::ModaliteAdmission);
}

bool ModifierIdentifiantEleve(const std::string& identifiant) {
  if (CourantEleves() == 0) return false;
  // An identifier already held by a student (this one included) is refused before any command.
  if (!identifiant.empty()) {
    const uint32_t courant = CourantEleves();
    const bool pris = ChercherEleveIdentifiant(identifiant);
    // The search has written its key into the buffer and may have moved to another student.
    // Reloading is needed in both cases, or the setter would act on the wrong record. An empty
    // identifier skips the test, so several students may have none.
    XiAllerA(TableEleves, courant);
    if (pris) return false;
  }
  return ModifierTexteEleves(CM_MODIFIER_IDENTIFIANT_ELEVE, E()->Identifiant, 80, identifiant);
}

namespace {

// A selection setter over students: sends the arguments and the selection, or runs `parEleve` on
// each selected student here; the selection then holds the students for which it answered true.
template <class ParEleve>
bool SurSelection(uint32_t commande, const std::vector<uint8_t>& arguments, EnsembleCardinaux& selection,
                  ParEleve parEleve) {
  // An empty selection succeeds before the table or the mode is looked at, and no command is
  // started.
  if (selection.Nombre == 0) return true;
  if (!ExisteEleves()) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandeSelection(commande, arguments, kEmplacementElevesTable, selection);
  // The selection is copied and then emptied because it serves as input and as result. With
  // students 3, 5 and 8 selected and 5 refused, it ends as 3 and 8.
  const std::vector<uint32_t> numeros = VecteurSelection(selection);
  EnsembleVider(selection);
  SauverPositionEleves();
  PatienterSurSelection(static_cast<int32_t>(numeros.size()), [&](int32_t i) {
    const uint32_t n = numeros[static_cast<size_t>(i)];
    // `parEleve` may assume that the student is current. A student that no longer exists is left
    // out of the result, and one refusal does not stop the others, so callers must read the
    // selection and not only the answer.
    if (XiAllerA(TableEleves, n) && parEleve()) EnsembleAjouterEnFin(n, selection);
    return false;
  });
  RestaurerPositionEleves();
  return true;
}

}  // namespace

bool ModifierProprietaireElevesAvecSelection(EnsembleCardinaux& selection, const std::string& proprietaire) {
  if (selection.Nombre > 0 && !Droit(DroitEleve::Modifier)) return false;
  // Must be a copy and not a reference: Texte returns a reference to the temporary builder, which
  // is gone at the end of this statement.
  const OctetsEleves arguments = OctetsEleves{}.Texte(proprietaire, 3);
  return SurSelection(CM_MODIFIER_PROPRIO_DU_TABLEAU_ELEVE, arguments.v, selection, [&] {
    texte_court::Ecrire(E()->Proprietaire, 3, proprietaire);
    return EnregistrerEleves();
  });
}

bool EffacerIdentifiantElevesAvecSelection(EnsembleCardinaux& selection) {
  if (selection.Nombre > 0 && !Droit(DroitEleve::Modifier)) return false;
  return SurSelection(CM_EFFACER_IDENTIFIANT_TABLEAU_ELEVE, {}, selection, [] {
    // Writes the empty text directly, without the duplicate search of ModifierIdentifiantEleve,
    // which an empty identifier does not need.
    texte_court::Ecrire(E()->Identifiant, 80, "");
    return EnregistrerEleves();
  });
}

bool SupprimerEleve(uint8_t drapeau) {
  if (CourantEleves() == 0 || !Droit(DroitEleve::Supprimer)) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_ELEVE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_ELEVE, E()->Ident, 1, &drapeau, false, nullptr, 0) != 0;
  const uint32_t eleve = CourantEleves();
  // Saving and restoring at once reloads the student from the table, so the deletion starts from
  // the stored record and not from a buffer with unsaved changes. It also fails when the student
  // cannot be read again.
  SauverPositionEleves();
  if (!RestaurerPositionEleves()) return false;
  if (SupprimerRelationsEleveCourant) {
    SupprimerRelationsEleveCourant(drapeau);
    // The hook may move the students table while it deletes relations, so the student is made
    // current again before the next step; if it has gone, the deletion stops here.
    if (!XiAllerA(TableEleves, eleve)) return false;
  }
  if (SupprimerRelationsFamilleEleveCourant) {
    SupprimerRelationsFamilleEleveCourant();
    if (!XiAllerA(TableEleves, eleve)) return false;
  }
  // Sent before the deletion, unlike the other notifications, because the buffer must still hold
  // the id of the student.
  NotifierModificationTable(kOperationSuppression, NumeroTableEleves(), E()->Ident);
  XiSupprimer(TableEleves);
  if (StatutXi != XiAucun) return false;
  MarquerBaseModifiee();
  return true;
}

bool SupprimerElevesAvecSelection(EnsembleCardinaux& selection) {
  if (selection.Nombre > 0 && !Droit(DroitEleve::Supprimer)) return false;
  // SupprimerEleve checks the right again and does the whole work for each student, with its
  // relations and notification; the flag passed to it is 0.
  return SurSelection(CM_SUPPRIMER_ELEVES_DU_TABLEAU, {}, selection, [] { return SupprimerEleve(0); });
}

bool SupprimerTousLesEleves(uint8_t drapeau) {
  if (!ExisteEleves() || !Droit(DroitEleve::Supprimer)) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_TOUS_LES_ELEVES);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_TOUS_LES_ELEVES, 0, 1, &drapeau, true, nullptr, 0) != 0;
  std::vector<uint32_t> numeros;
  // The numbers are gathered first because deleting during the walk would remove the record from
  // which the next one is sought.
  for (bool b = XiPremier(TableEleves, 0); b; b = XiSuivant(TableEleves, 0)) numeros.push_back(CourantEleves());
  PatienterSurSelection(static_cast<int32_t>(numeros.size()), [&](int32_t i) {
    // The answer for each student is not kept: the method answers true even when a deletion was
    // refused.
    if (XiAllerA(TableEleves, numeros[static_cast<size_t>(i)])) SupprimerEleve(drapeau);
    return false;
  });
  CreerElevesParDefaut();
  return true;
}

bool ModifierNomEleveDe(uint32_t eleve, const std::string& nom) {
  // Changes a student other than the current one and comes back to the current one. The inner
  // setter does its own checks of right and mode.
  return SurEleve(eleve, false, [&] { return ModifierNomEleve(nom); });
}
bool ModifierPrenomEleveDe(uint32_t eleve, const std::string& prenom) {
  return SurEleve(eleve, false, [&] { return ModifierPrenomEleve(prenom); });
}
bool SupprimerEleveDeNumero(uint32_t eleve, uint8_t drapeau) {
  // When the deleted student was also the current one, there is no record to come back to, and
  // callers must position the table again.
  return SurEleve(eleve, false, [&] { return SupprimerEleve(drapeau); });
}

// These three have no parameter so that RetirerDeTous can call them on each student a walk visits.
bool RetirerLieuNaissanceEleveCourant() { return ModifierLieuNaissanceEleve(0); }
bool RetirerPaysEleveCourant() { return ModifierPaysEleve(0); }
bool RetirerModaliteAdmissionEleveCourant() { return ModifierModaliteAdmissionEleve(0); }

namespace {

// Seeks an index with the key fields already in the buffer; the old record stays when not exact.
bool ChercherEleves(int32_t index, uint32_t courant) {
  XiChercher(TableEleves, index);
  // Only an exact find counts. The search may have stopped on a neighbour, so the former record is
  // loaded again, which also wipes the key from the buffer.
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableEleves, courant);
  return false;
}

}  // namespace

bool ChercherEleveNomPrenomDate(const std::string& nom, const std::string& prenom, double date) {
  if (!ExisteEleves()) return false;
  // Noted before the key fields are written, since the buffer is both key and current record.
  // Texts longer than 25 characters are cut as they are when stored, so they can still be found.
  const uint32_t courant = CourantEleves();
  texte_court::Ecrire(E()->Nom, 25, nom);
  texte_court::Ecrire(E()->Prenom, 25, prenom);
  E()->DateNaissance = date;
  return ChercherEleves(kIndexEleveNomPrenomDate, courant);
}

// Several students may share a name and first name; this stops on one of them.
// CompterElevesNomPrenomExact tells whether there are others.
bool ChercherEleveNomPrenom(const std::string& nom, const std::string& prenom) {
  if (!ExisteEleves()) return false;
  const uint32_t courant = CourantEleves();
  texte_court::Ecrire(E()->Nom, 25, nom);
  texte_court::Ecrire(E()->Prenom, 25, prenom);
  return ChercherEleves(kIndexEleveNomPrenom, courant);
}

bool ChercherEleveNomDate(const std::string& nom, double date) {
  if (!ExisteEleves()) return false;
  const uint32_t courant = CourantEleves();
  texte_court::Ecrire(E()->Nom, 25, nom);
  E()->DateNaissance = date;
  return ChercherEleves(kIndexEleveNomDate, courant);
}

bool ChercherEleveIdentifiant(const std::string& identifiant) {
  if (!ExisteEleves()) return false;
  const uint32_t courant = CourantEleves();
  texte_court::Ecrire(E()->Identifiant, 80, identifiant);
  return ChercherEleves(kIndexEleveIdentifiant, courant);
}

namespace {

// The students whose name equals `nom` without case (the run of index 8), in index order: the test
// answers true to stop on that student, left current; false when it stopped nowhere.
template <class Test>
bool ParcourirMemeNomEleve(const std::string& nom, Test test) {
  texte_court::Ecrire(E()->Nom, 25, nom);
  // An empty first name sorts before the others, so the search lands at the start of the name's
  // run. For "Martin" it reaches the first Martin even though no student has an empty first name,
  // and the walk ends at "Martinez".
  texte_court::Ecrire(E()->Prenom, 25, std::string());
  uint8_t cle[26];
  // The key is copied out, 26 bytes for the length and 25 characters, because each step of the
  // walk replaces the name in the buffer.
  std::memcpy(cle, E()->Nom, sizeof cle);
  XiChercher(TableEleves, kIndexEleveNomPrenom);
  // A near find is accepted as well as an exact one; the comparison below then rejects a neighbour
  // of another name.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b; b = XiSuivant(TableEleves, kIndexEleveNomPrenom)) {
    if (ComparerChaineCourte(E()->Nom, cle, 0) != 0) break;
    if (test()) return true;
  }
  return false;
}

template <class Test>
int32_t CompterMemeNomEleve(const std::string& nom, Test test) {
  if (!ExisteEleves()) return 0;
  int32_t n = 0;
  // Saved before the walk, which overwrites the name and first name in the buffer with its key.
  SauverPositionEleves();
  ParcourirMemeNomEleve(nom, [&] {
    n += test() ? 1 : 0;
    // Never stops, so the run is walked to its end and each student who passes the test adds one.
    return false;
  });
  RestaurerPositionEleves();
  return n;
}

template <class Test>
bool ChercherMemeNomEleve(const std::string& nom, Test test) {
  if (!ExisteEleves()) return false;
  const uint32_t courant = CourantEleves();
  // On success the matching student stays current. Otherwise the walk has left the table
  // elsewhere, and the former student is loaded again.
  if (ParcourirMemeNomEleve(nom, test)) return true;
  XiAllerA(TableEleves, courant);
  return false;
}

// The index run ignores case, so this test settles the exact spelling: "martin" and "Martin" share
// a run but are not equal here. The text sought is cut to 25 characters, like the stored one.
bool NomEgal(const std::string& nom) { return texte_court::Lire(E()->Nom, 25) == nom.substr(0, 25); }
bool PrenomEgal(const std::string& prenom) { return texte_court::Lire(E()->Prenom, 25) == prenom.substr(0, 25); }

// A run of a one-text index (identifier, national number) walked for the exact text.
bool ChercherTexteExactEleve(int32_t index, uint8_t* champ, int32_t longueur, const std::string& texte) {
  if (!ExisteEleves()) return false;
  const uint32_t courant = CourantEleves();
  texte_court::Ecrire(champ, longueur, texte);
  // `champ` lies inside the record buffer and changes with each student visited, so the key has to
  // be kept apart from it.
  std::vector<uint8_t> cle(champ, champ + longueur + 1);
  XiChercher(TableEleves, index);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b; b = XiSuivant(TableEleves, index)) {
    if (ComparerChaineCourte(champ, cle.data(), 0) != 0) break;
    // The run holds texts that differ only by case. Looking for "ab12" may first meet "AB12",
    // which is passed over until the exact spelling is found or the run ends.
    if (texte_court::Lire(champ, longueur) == texte.substr(0, static_cast<size_t>(longueur))) return true;
  }
  XiAllerA(TableEleves, courant);
  return false;
}

}  // namespace

int32_t CompterElevesMemeNom(const std::string& nom) {
  // Counts without regard to case, unlike the counts below that carry an exact test.
  return CompterMemeNomEleve(nom, [] { return true; });
}

bool ChercherEleveExact(const std::string& nom, const std::string& prenom, double date) {
  // A date of 0 is compared like any other here, so it finds students without a birth date; the
  // searches by name and date refuse it.
  return ChercherMemeNomEleve(nom, [&] { return NomEgal(nom) && PrenomEgal(prenom) && E()->DateNaissance == date; });
}

int32_t CompterElevesNomDateExact(const std::string& nom, double date) {
  // A date of 0 means that the birth date is unknown, and two unknown dates are not taken as
  // equal, so the count is then 0.
  return CompterMemeNomEleve(nom, [&] { return date != 0 && NomEgal(nom) && E()->DateNaissance == date; });
}

bool ChercherEleveNomDateExact(const std::string& nom, double date) {
  return ChercherMemeNomEleve(nom, [&] { return date != 0 && NomEgal(nom) && E()->DateNaissance == date; });
}

int32_t CompterElevesNomPrenomExact(const std::string& nom, const std::string& prenom) {
  return CompterMemeNomEleve(nom, [&] { return NomEgal(nom) && PrenomEgal(prenom); });
}

bool ChercherEleveNomPrenomExact(const std::string& nom, const std::string& prenom) {
  return ChercherMemeNomEleve(nom, [&] { return NomEgal(nom) && PrenomEgal(prenom); });
}

bool ChercherEleveParIdentifiant(const std::string& identifiant) {
  return ChercherTexteExactEleve(kIndexEleveIdentifiant, E()->Identifiant, 80, identifiant);
}

bool ChercherEleveParNumeroNational(const std::string& numero) {
  return ChercherTexteExactEleve(kIndexEleveNumeroNational, E()->NumeroNational, 16, numero);
}

int32_t IdEleve(uint32_t eleve) { return SurEleve(eleve, 0, [] { return E()->Ident; }); }

uint32_t NumeroEleve(int32_t ident) {
  if (!ExisteEleves()) return 0;
  uint32_t lu = 0;
  // When NumeroLu gives the number, the table is not moved at all. Otherwise the id is sought on
  // its index with the position kept; 0 means that no student has this id.
  if (NumeroLu(NumeroTableEleves(), ident, lu)) return lu;
  SauverPositionEleves();
  const uint32_t n = AllerAEleveParId(ident) ? CourantEleves() : 0;
  RestaurerPositionEleves();
  return n;
}

bool EleveExiste(uint32_t eleve) { return SurEleve(eleve, false, [] { return true; }); }
bool EleveDIdExiste(int32_t ident) { return NumeroEleve(ident) != 0; }

int32_t CompterEleves(int32_t mode) {
  if (!ExisteEleves()) return 0;
  // Mode 0 counts the whole table, mode 1 the visible students and mode 2 those both visible and
  // marked; other modes give 0.
  if (mode == 0) return XiNombre(TableEleves);
  if (mode != 1 && mode != 2) return 0;
  // Index 3 puts the visible students first and, among them, the marked ones: the count is the
  // rank of the first student past the group, less one.
  SauverPositionEleves();
  std::memset(TableEleves, 0, sizeof(TypeEleve));
  // The key stands just past the group to count. With 10 students, 7 visible and 4 of these
  // marked, mode 1 seeks the first hidden one at rank 8 and gives 7; mode 2 seeks the first
  // visible unmarked one at rank 5 and gives 4.
  E()->Visible = mode == 1 ? 0 : 1;
  E()->Marque = mode == 1 ? 1 : 0;
  const int32_t rang = XiChercher(TableEleves, kIndexEleveVisibleMarque);
  RestaurerPositionEleves();
  return rang - 1;
}

bool ParcourirEleves(int32_t index, RoutineEleve routine, void* donnees) {
  return ParcourirEleves(index, routine, donnees, [] { return true; });
}

bool ParcourirElevesNesA(uint32_t lieu, RoutineEleve routine, void* donnees) {
  // No index covers this field, so the whole table is filtered in record order. A place of 0
  // selects the students without a birth place.
  return ParcourirEleves(0, routine, donnees, [&] { return E()->LieuNaissance == lieu; });
}

bool ParcourirElevesDeLaVille(uint32_t lieu, RoutineEleve routine, void* donnees) {
  return ParcourirEleves(0, routine, donnees, [&] { return E()->Ville == lieu; });
}

bool ParcourirElevesDuPays(uint32_t pays, RoutineEleve routine, void* donnees) {
  return ParcourirEleves(0, routine, donnees, [&] { return E()->Pays == pays; });
}

bool ParcourirElevesDeModaliteAdmission(uint32_t modalite, RoutineEleve routine, void* donnees) {
  return ParcourirEleves(0, routine, donnees, [&] { return E()->ModaliteAdmission == modalite; });
}

bool ParcourirElevesNomDate(const std::string& nom, RoutineEleve routine, void* donnees, double date) {
  // Filters the whole table in id order with a case-sensitive name, and leaves out students whose
  // date is 0. The position is restored at the end, so this visits students and does not select
  // one.
  return ParcourirEleves(kIndexEleveIdent, routine, donnees, [&] {
    return E()->DateNaissance != 0 && texte_court::Lire(E()->Nom, 25) == nom && E()->DateNaissance == date;
  });
}

int32_t NombreElevesNomDate(const std::string& nom, double date) {
  int32_t n = 0;
  // The routine is a plain function pointer and cannot capture, so the counter travels through
  // `donnees`. Answering false carries the walk on to the end.
  ParcourirElevesNomDate(nom, [](void* d) {
    ++*static_cast<int32_t*>(d);
    return false;
  }, &n, date);
  return n;
}

bool ParcourirElevesNomPrenom(const std::string& nom, const std::string& prenom, RoutineEleve routine, void* donnees) {
  return ParcourirEleves(kIndexEleveIdent, routine, donnees, [&] {
    return texte_court::Lire(E()->Nom, 25) == nom && texte_court::Lire(E()->Prenom, 25) == prenom;
  });
}

int32_t NombreElevesNomPrenom(const std::string& nom, const std::string& prenom) {
  int32_t n = 0;
  ParcourirElevesNomPrenom(nom, prenom, [](void* d) {
    ++*static_cast<int32_t*>(d);
    return false;
  }, &n);
  return n;
}

bool AjouterEleveCourantAEnsemble(void* ensemble) {
  // Written as a walk routine: `ensemble` must point to an EnsembleCardinaux, and the answer false
  // lets the walk continue.
  if (CourantEleves() != 0) EnsembleAjouter(CourantEleves(), *static_cast<EnsembleCardinaux*>(ensemble));
  return false;
}

bool AjouterEleveCourantAuTableau(void* tableau) {
  // Same use as the routine above, but `tableau` must point to a vector of numbers, which keeps
  // the order of the walk.
  if (CourantEleves() != 0) static_cast<std::vector<uint32_t>*>(tableau)->push_back(CourantEleves());
  return false;
}

void MarquerEleve(bool marque) {
  if (CourantEleves() == 0) return;
  const uint32_t n = CourantEleves();
  // The mark is a local display state: no right is asked, no command is sent and the base is not
  // marked as changed. It still goes through a rewrite because it is part of an index key; a
  // failed rewrite reloads the student.
  E()->Marque = marque ? 1 : 0;
  if (!XiModifier(TableEleves) || StatutXi != XiAucun) XiAllerA(TableEleves, n);
}

std::string PremierPrenom(const std::string& prenoms) {
  size_t debut = 0;
  while (debut < prenoms.size() && prenoms[debut] == ' ') ++debut;
  const size_t espace = prenoms.find(' ', debut);
  // The space that ends the first name is included: " Jean Paul" gives a start of 1 and a space at
  // 5, so five characters, "Jean ". A first name with no space after it comes back without one.
  return espace == std::string::npos ? prenoms.substr(debut) : prenoms.substr(debut, espace - debut + 1);
}

// The table is tested before E()->Nom is formed; ChampEleves then answers an empty text when no
// student is current. The other text readers work the same way.
std::string NomEleveCourant() { return ExisteEleves() ? ChampEleves(E()->Nom, 25) : ""; }
std::string PrenomEleveCourant() { return ExisteEleves() ? ChampEleves(E()->Prenom, 25) : ""; }
std::string NomJeuneFilleEleveCourant() { return ExisteEleves() ? ChampEleves(E()->NomJeuneFille, 25) : ""; }
std::string NomEleve(uint32_t eleve) { return SurEleve(eleve, std::string(), NomEleveCourant); }
std::string PrenomEleve(uint32_t eleve) { return SurEleve(eleve, std::string(), PrenomEleveCourant); }

std::string NomCompletEleveCourant() {
  const std::string prenom = PrenomEleveCourant();
  // The separating space is added only when there is a first name, so a name alone has no trailing
  // space.
  return prenom.empty() ? NomEleveCourant() : NomEleveCourant() + " " + prenom;
}
std::string NomCompletEleve(uint32_t eleve) { return SurEleve(eleve, std::string(), NomCompletEleveCourant); }

std::string PremierPrenomEleveCourant() { return PremierPrenom(PrenomEleveCourant()); }
std::string NomEtPremierPrenomEleveCourant() { return NomEleveCourant() + " " + PremierPrenomEleveCourant(); }
std::string PremierPrenomEtNomEleveCourant() { return PremierPrenomEleveCourant() + " " + NomEleveCourant(); }
std::string PremierPrenomEtNomEleve(uint32_t eleve) {
  return SurEleve(eleve, std::string(), PremierPrenomEtNomEleveCourant);
}

std::string IdentifiantExterneEleveCourant() { return ExisteEleves() ? ChampEleves(E()->Identifiant, 80) : ""; }
std::string IdentifiantExterneEleve(uint32_t eleve) {
  return SurEleve(eleve, std::string(), IdentifiantExterneEleveCourant);
}
std::string NumeroNationalEleveCourant() { return ExisteEleves() ? ChampEleves(E()->NumeroNational, 16) : ""; }

std::string TexteDateNaissanceEleve() {
  // A date of 0 or less stands for an unknown birth date and gives no text.
  if (CourantEleves() == 0 || E()->DateNaissance <= 0) return "";
  return velcor::platform::DateCourte(E()->DateNaissance);
}

std::string TexteMajeurEleve() {
  if (CourantEleves() == 0 || E()->DateNaissance <= 0) return "";
  // Dates count in days, so the difference is an age in days. The comparison is strict: an age of
  // exactly kJoursMajorite gives an empty text.
  return DateDuJour() - E()->DateNaissance > kJoursMajorite ? TraduireCle("SupAffEleveMajeur") : "";
}

std::string TexteSexeEleve(bool long_) {
  if (CourantEleves() == 0) return "";
  // 0 is read as male and any other value as female, so a student created without a sex shows as
  // male.
  const bool feminin = E()->Sexe != 0;
  if (long_) return TraduireCle(feminin ? "SupAffEleveFeminin" : "SupAffEleveMasculin");
  return TraduireCle(feminin ? "SupAffEleveF" : "SupAffEleveM");
}

std::string TexteRedoublantEleve(bool long_) {
  if (CourantEleves() == 0) return "";
  const bool redoublant = E()->Redoublant != 0;
  // The long form gives a word only for a repeater and is empty otherwise, while the short form
  // has a word for both cases.
  if (long_) return redoublant ? TraduireCle("SupAffEleveRedoublant") : "";
  return TraduireCle(redoublant ? "SupConst/Vrai" : "SupConst/Faux");
}

std::string TexteLieuNaissanceEleveCourant() { return CourantEleves() != 0 ? LibelleLieu(E()->LieuNaissance) : ""; }
std::string VilleEleveCourant() { return CourantEleves() != 0 ? LibelleLieu(E()->Ville) : ""; }
std::string TextePaysEleveCourant() { return CourantEleves() != 0 ? NomPays(E()->Pays) : ""; }
std::string TexteNationaliteEleveCourant() { return CourantEleves() != 0 ? NationalitePays(E()->Pays) : ""; }
std::string TexteModaliteAdmissionEleveCourant() { return CourantEleves() != 0 ? NomModalite(E()->ModaliteAdmission) : ""; }
std::string CursusEleveCourant() { return ExisteEleves() ? ChampEleves(E()->Cursus, 60) : ""; }
// The text read is the Email field, the one that ModifierEmailEleve writes.
std::string TexteChampEleve() { return ExisteEleves() ? ChampEleves(E()->Email, 60) : ""; }
std::string LireTexteChampEleve(uint32_t eleve) { return SurEleve(eleve, std::string(), TexteChampEleve); }
std::string Adresse1EleveCourant() { return ExisteEleves() ? ChampEleves(E()->Adresse1, 60) : ""; }
std::string Adresse2EleveCourant() { return ExisteEleves() ? ChampEleves(E()->Adresse2, 60) : ""; }
std::string CodePostalEleveCourant() { return ExisteEleves() ? ChampEleves(E()->CodePostal, 5) : ""; }
std::string TelFixeEleveCourant() { return ExisteEleves() ? ChampEleves(E()->TelFixe, 20) : ""; }
std::string TelPortableEleveCourant() { return ExisteEleves() ? ChampEleves(E()->TelPortable, 20) : ""; }
std::string ProprietaireEleveCourant() { return ExisteEleves() ? ChampEleves(E()->Proprietaire, 3) : ""; }

namespace {

// The walks behind the reference lists' hooks: whether a student names the record, and every
// student naming it given none through the setter.
template <class Parcours>
bool UnEleve(Parcours parcours, uint32_t numero) {
  // The answer is true as soon as one student is visited. The walk still filters the whole table
  // first, so the cost does not depend on how early a match lies.
  return parcours(numero, RoutineVraie, nullptr);
}

template <class Parcours, class Retirer>
void RetirerDeTous(Parcours parcours, uint32_t numero, Retirer retirer) {
  // The setter is passed by address through `donnees`, as the routine cannot capture it. Each call
  // changes the field that chose the students, which works because the walk collected their
  // numbers beforehand.
  parcours(numero, [](void* d) {
    (*static_cast<Retirer*>(d))();
    return false;
  }, &retirer);
}

bool EnseignantDeLaVille(uint32_t lieu) {
  // The teachers' table may not exist yet; no teacher then uses the place.
  return TableRessources != nullptr && ParcourirEnseignantsDeLaVille(lieu, RoutineVraie, nullptr);
}

}  // namespace

void InitialiserModuleEleves() {
  // Must come before any saved position: SurEleve would otherwise stay on the student it visited,
  // because restoring needs the stack.
  pileEleves = std::make_unique<TPile>();
  // The reference lists have no default country nor place: a new student names none.
  ServicesEleves.LieuParDefaut = [] { return uint32_t{0}; };
  ServicesEleves.PaysParDefaut = [] { return uint32_t{0}; };
  // A place counts as used when it is a student's birth place, a student's town or a teacher's
  // town; the cheaper answer stops the chain.
  LieuDesElevesOuEnseignants = [](uint32_t lieu) {
    return UnEleve(ParcourirElevesNesA, lieu) || UnEleve(ParcourirElevesDeLaVille, lieu) || EnseignantDeLaVille(lieu);
  };
  RetirerLieuNaissanceDesEleves = [](uint32_t lieu) {
    // Goes through the ordinary setter, so each student's right check, command and notification
    // apply, and a refusal leaves that student's reference in place.
    RetirerDeTous(ParcourirElevesNesA, lieu, RetirerLieuNaissanceEleveCourant);
  };
  PaysDesEleves = [](uint32_t pays) { return UnEleve(ParcourirElevesDuPays, pays); };
  RetirerPaysDesEleves = [](uint32_t pays) { RetirerDeTous(ParcourirElevesDuPays, pays, RetirerPaysEleveCourant); };
  ModaliteDesEleves = [](uint32_t modalite) { return UnEleve(ParcourirElevesDeModaliteAdmission, modalite); };
  RetirerModaliteDesEleves = [](uint32_t modalite) {
    RetirerDeTous(ParcourirElevesDeModaliteAdmission, modalite, RetirerModaliteAdmissionEleveCourant);
  };
}

void FinaliserModuleEleves() {
  // The hooks are cleared before the table is freed, so the reference lists can no longer call
  // walks over students that are going away.
  LieuDesElevesOuEnseignants = nullptr;
  RetirerLieuNaissanceDesEleves = nullptr;
  PaysDesEleves = nullptr;
  RetirerPaysDesEleves = nullptr;
  ModaliteDesEleves = nullptr;
  RetirerModaliteDesEleves = nullptr;
  LibererTableEleves();
  // Released last, after the code that may still save or restore a position.
  pileEleves.reset();
}
