/*
 * Converts course records between their stored bytes and the in-memory `TypeCours`, driven by one
 * row of field offsets per layout. A base's version selects the first row it lies below, or the
 * current layout when there is none, and a single inlined body, `LireForme`, does the reading for
 * all of them. Stored records name other records by id while memory holds record numbers, so
 * reading looks up each reference and replaces an unknown subject, weighting or typology with a
 * default. Writing exists for the current layout only and turns the numbers back into ids.
 */
#include "courses/FormesCours.h"

#include <array>
#include <cstring>
#include <utility>
#include <string>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/NetXi.h"
#include "data/tables/TexteCourt.h"

namespace {

using namespace forme_cours;
// Offset 0 is a real position (the kind or the placed weeks), so absence needs a negative value.
// An optional offset must be tested against it before use, or the byte before the record would be
// read. Placed weeks, domain, subject, first weighting and typology are read without that test, so
// a row has to carry these five.
constexpr int16_t X = -1;  // not carried

// Rows: version (below which the layout applies), size, defaults, single week set, mobile computed;
// offsets of kind, state, placed weeks, domain, mobile, fractions-differ set, fractions-differ flag,
// place status, place, duration, wanted weeks, subject, weighting, second weighting, typology,
// grouping, score, reserve, protection, owner, memo text, memo key, headcount, last user, time,
// command, site.
constexpr FormeCours kAnciennes[] = {
    {2, 0, 48, 64, true, true, false, X, 7, 0, 0, X, X, X, X, 8, 10, X, 16, 20, X, 24, X, 36, 56, X, X, X, X, X, X,
     X, X, X},
    {2, 0, 119, 76, true, false, true, X, 15, 0, 7, X, X, X, X, 16, 18, 20, 24, 28, X, 32, X, 44, 64, 69, 70, X, X, X,
     X, X, X, X},
    {3, 0, 0, 88, true, false, true, X, 15, 0, 7, X, X, X, X, 16, 18, 20, 24, 28, X, 32, X, 44, 64, 69, 70, X, X, X, 74,
     80, X, X},
    {3, 0, 1, 108, true, false, false, 0, 1, 2, 9, 17, X, X, 18, 20, 22, 24, 28, 32, X, 36, X, 44, 64, 69, 70, 74, X, X,
     X, X, X, X},
    {3, 0, 2, 108, true, false, false, 0, 1, 2, 9, 17, X, 18, 19, 20, 22, 24, 28, 32, X, 36, X, 44, 64, 69, 70, 74, X, X,
     X, X, X, X},
    {3, 0, 5, 112, true, false, false, 0, 1, 2, 9, 17, X, 18, 19, 20, 22, 24, 28, 32, X, 36, X, 44, 64, 69, 70, 74, X,
     108, X, X, X, X},
    {3, 0, 6, 192, true, false, false, 0, 1, 2, 9, 17, X, 18, 19, 20, 22, 24, 28, 32, X, 36, X, 44, 64, 69, 70, 74, X,
     108, 112, 120, X, X},
    {3, 0, 12, 192, false, false, false, 0, 1, 2, 9, 17, X, 18, 19, 20, 22, 24, 28, 32, X, 36, 44, 48, 68, 73, 74, 78, X,
     112, 116, 120, X, X},
    {3, 0, 27, 200, false, false, false, 0, 1, 2, 9, 17, X, 18, 19, 20, 22, 24, 28, 32, 36, 40, 48, 52, 72, 77, 78, 82,
     X, 116, 120, 128, X, X},
    {3, 1, 7, 200, false, false, false, 0, 1, 2, 9, 17, 18, X, 19, 20, 22, 24, 28, 32, 36, 40, 48, 52, 72, 77, 78, 82, X,
     116, 120, 128, X, X},
    {4, 0, 99, 103, false, false, false, 0, 1, 2, 9, 17, 18, X, 19, 20, 22, 24, 28, 32, 36, 40, 48, 52, 69, 74, 75, X,
     79, 83, 87, 91, 99, X},
};
// The readers below are generated from this count, so a row added to the table gets its reader
// without further change. The rows must stay in rising version order, because the search stops at
// the first one that fits.
constexpr int32_t kNombreAnciennes = static_cast<int32_t>(sizeof kAnciennes / sizeof kAnciennes[0]);

// Uses the same named offsets as `EcrireCoursStocke`, which keeps reading and writing in step: a
// field moved in the header moves in both. The flag and the memo text of older layouts are absent
// here, replaced by the set and the memo key.
constexpr FormeCours kCourante = {
    0, 0, 0, kTailleCoursStocke, false, false, false, kGenre, kEtat, kSemainesPlacees, kDomaine, kMobile,
    kDifferences, X, kStatutPlace, kPlace, kDuree, kNombreSemaines, kMatiere, kPonderation, kPonderationT2,
    kTypologie, kRegroupement, kScore, kReserve, kProtection, kProprietaire, X, kMemo, kEffectif, kUtilisateur,
    kDate, kCommande, kSite};

constexpr int32_t kTailleChampMemoTexte = 34;

// Built byte by byte, low byte first, so odd offsets such as 19 and 21 raise no alignment
// question: bytes 0C 00 give 12.
uint32_t U16(const uint8_t* o, int16_t p) { return static_cast<uint32_t>(o[p] | (o[p + 1] << 8)); }
// Copies instead of casting the pointer: fields lie at unaligned offsets such as 27 or 31, where a
// direct access through a typed pointer would be undefined. The bytes are taken in the machine's
// own order.
template <typename T>
T Lire(const uint8_t* o, int16_t p) {
  T v;
  std::memcpy(&v, o + p, sizeof v);
  return v;
}
// Callers name the type explicitly, since it alone fixes how many bytes are overwritten.
template <typename T>
void Ecrire(uint8_t* o, int16_t p, T v) {
  std::memcpy(o + p, &v, sizeof v);
}
// Keeps the low 16 bits only: 65537 is stored as 01 00 and reads back as 1.
void Ecrire16(uint8_t* o, int16_t p, uint32_t v) {
  o[p] = static_cast<uint8_t>(v);
  o[p + 1] = static_cast<uint8_t>(v >> 8);
}

// A weighting reference: absent, or beyond the table's records, gives 1. Inline: read twice for
// every course.
[[gnu::always_inline]] inline uint32_t Ponderation(int32_t ident) {
  const uint32_t n = NumeroReference(kEmplacementPonderations, ident);
  return (n == 0 || static_cast<int32_t>(n) > NombreReferences(kEmplacementPonderations)) ? 1 : n;
}

// A reader pointer has no room for a layout argument, so the row number is made part of the
// function itself: one instantiation, hence one address, per older layout.
template <int32_t I>
bool LireAncienne(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  return LireCoursForme(kAnciennes[I], stocke, table, ident, operation);
}

// Expands the sequence 0, 1, 2... into one reader per row. Element i reads row i, which lets a
// single rank index both the layouts and the readers.
template <int32_t... I>
constexpr auto Lecteurs(std::integer_sequence<int32_t, I...>) {
  return std::array<LecteurCoursStocke, sizeof...(I)>{LireAncienne<I>...};
}
constexpr auto kLecteurs = Lecteurs(std::make_integer_sequence<int32_t, kNombreAnciennes>{});

}  // namespace

const FormeCours& FormeCoursCourante() { return kCourante; }
const FormeCours* FormesCoursAnciennes() { return kAnciennes; }
int32_t NombreFormesCoursAnciennes() { return kNombreAnciennes; }

namespace {
int32_t RangForme(const velcor::TypeVersion& version) {
  for (int32_t i = 0; i < kNombreAnciennes; ++i) {
    const FormeCours& f = kAnciennes[i];
    if (velcor::VersionInferieureA(version, f.Majeure, f.Mineure, f.Release, 0, 3)) return i;
  }
  return -1;
}
}  // namespace

const FormeCours& FormeCoursPourVersion(const velcor::TypeVersion& version) {
  const int32_t i = RangForme(version);
  return i < 0 ? kCourante : kAnciennes[i];
}

LecteurCoursStocke LecteurCoursPourVersion(const velcor::TypeVersion& version) {
  const int32_t i = RangForme(version);
  return i < 0 ? LireCoursStocke : kLecteurs[static_cast<size_t>(i)];
}

namespace {

// The reading of a layout, inline where the layout is known: the current one's offsets are constants
// there, and the fields it does not carry are left out with their tests (every course of a base read
// in the current layout goes through it).
[[gnu::always_inline]] inline bool LireForme(const FormeCours& f, const void* stocke, void* table, int32_t ident,
                                             uint8_t operation) {
  // A deletion has nothing to convert, and neither buffer is touched.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto* c = static_cast<TypeCours*>(table);
  // Must come before any field is read: the fields the layout carries then overwrite the defaults,
  // and the others keep them.
  if (f.DepuisDefauts) ValeursParDefautCours(*c);
  c->Identifiant = ident;
  // Subject.
  const uint32_t matiere = NumeroMatiere(Lire<int32_t>(o, f.Matiere));
  // An id that matches no subject gives record 1, so the course never ends up with subject 0.
  c->Matiere = matiere != 0 ? matiere : 1;
  // Kind, state, score, place, duration, weeks.
  if (f.Genre != X) c->Genre = o[f.Genre];
  if (f.Etat != X) c->Etat = o[f.Etat];
  if (f.Score != X) c->ScoreOrdre = Lire<int32_t>(o, f.Score);
  if (f.Place != X) c->Place = U16(o, f.Place);
  if (f.Duree != X) c->Duree = U16(o, f.Duree);
  // In the layout with a single week set both offsets are 0, so the same bytes fill the placed
  // weeks and the domain.
  std::memcpy(c->SemainesPlacees.Octets, o + f.SemainesPlacees, kTailleDomaine);
  std::memcpy(c->DomaineSemaines.Octets, o + f.Domaine, kTailleDomaine);
  if (f.NombreSemaines != X) {
    c->NombreSemaines = U16(o, f.NombreSemaines);
  } else if (f.SemainesUniques) {
    // Counts the domain copied just above, so it cannot move before that copy.
    c->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c->DomaineSemaines));
  }
  if (f.StatutPlace != X) c->StatutPlace = o[f.StatutPlace];
  if (f.Mobile != X) {
    c->Mobile = o[f.Mobile];
  } else if (f.MobileCalcule) {
    // Needs the wanted weeks already set: a domain of 10 weeks for 4 wanted gives 1, a domain of
    // exactly 4 gives 0.
    c->Mobile = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c->DomaineSemaines)) != c->NombreSemaines;
  }
  if (f.Differences != X) {
    c->DifferencesFractions = o[f.Differences];
  } else if (f.FractionsDifferent != X) {
    c->DifferencesFractions = o[f.FractionsDifferent] != 0 ? 2 : 0;
  }
  if (f.Reserve != X) c->Reserve = Lire<int32_t>(o, f.Reserve);
  c->Effectif = f.Effectif != X ? Lire<int32_t>(o, f.Effectif) : 0;
  // Weightings: a layout with one weighting counts it as the second.
  if (f.PonderationT2 != X) {
    c->Ponderation = Ponderation(Lire<int32_t>(o, f.Ponderation));
    c->PonderationT2 = Ponderation(Lire<int32_t>(o, f.PonderationT2));
  } else {
    c->PonderationT2 = Ponderation(Lire<int32_t>(o, f.Ponderation));
    c->Ponderation = 1;
  }
  // Typology.
  const int32_t typologie = Lire<int32_t>(o, f.Typologie);
  // Only ids from 1 up are looked up. A stored 0 and an id without a record both end as the
  // default typology.
  uint32_t numeroTypologie = typologie >= 1 ? NumeroReference(kEmplacementTypologies, typologie) : 0;
  c->Typologie = numeroTypologie != 0 ? numeroTypologie : TypologieCoursParDefaut();
  // Grouping.
  c->Regroupement = 0;
  // Having no grouping is a normal state, so unlike the typology no default stands in for it.
  if (f.Regroupement != X) {
    const int32_t regroupement = Lire<int32_t>(o, f.Regroupement);
    if (regroupement != 0) c->Regroupement = NumeroReference(kEmplacementRegroupements, regroupement);
  }
  // The flag has no place in the stored record. A newly inserted course starts outside the
  // extraction, while a modification leaves the flag as memory holds it.
  if (operation == kOperationInsertion) c->DansExtraction = 0;
  if (f.Protection != X) c->NiveauProtection = o[f.Protection];
  if (f.Proprietaire != X) texte_court::Copier(c->Proprietaire, o + f.Proprietaire, 3);
  // Memo: by key, or made from the text of an older layout.
  if (f.MemoCle != X) {
    // Most courses have no memo: key 0 means none (NumeroMemoCle answers 0 for it), no call made.
    const auto cle = Lire<uint32_t>(o, f.MemoCle);
    c->Memo = cle != 0 ? NumeroMemoCle(cle) : 0;
  } else if (f.MemoTexte != X) {
    // The first byte of the field is the length, which leaves 33 characters. In the 112-byte
    // layout the text starts at 74 and 37 bytes follow its length byte, but the headcount begins
    // at 108: the limit of 33 stops just before it.
    const int32_t place = kTailleChampMemoTexte - 1;
    const int32_t reste = f.Taille - f.MemoTexte - 1;
    c->Memo = CreerMemoConverti(LireTexteCourt(o + f.MemoTexte, place < reste ? place : reste));
  } else {
    c->Memo = 0;
  }
  // Last change.
  if (f.Utilisateur != X) {
    texte_court::Copier(c->UtilisateurModification, o + f.Utilisateur, 3);
  } else {
    EcrireTexteCourt(c->UtilisateurModification, 3, UtilisateurConnecteCours());
  }
  c->DateModification = f.Date != X ? Lire<double>(o, f.Date) : MaintenantCours();
  c->CommandeModification = f.Commande != X ? Lire<uint32_t>(o, f.Commande) : kCommandeConversionCours;
  c->Site = f.Site != X ? NumeroReference(kEmplacementSites, Lire<int32_t>(o, f.Site)) : 0;
  // Comes last because it derives a value from the course, whose weeks must already be in place.
  CalculerDansPeriodeCoursCourant();
  return true;
}

}  // namespace

bool LireCoursStocke(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  return LireForme(kCourante, stocke, table, ident, operation);
}

bool LireCoursForme(const FormeCours& f, const void* stocke, void* table, int32_t ident, uint8_t operation) {
  return LireForme(f, stocke, table, ident, operation);
}

// Fills exactly `kTailleCoursStocke` bytes, which `stocke` must be able to hold, and ignores the
// operation.
bool EcrireCoursStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* c = static_cast<TypeCours*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // The gaps at 25-26, 43-46, 55-63 and 68 are not written below; clearing first keeps leftovers
  // of the buffer out of the record.
  std::memset(o, 0, kTailleCoursStocke);
  o[kGenre] = c->Genre;
  o[kEtat] = c->Etat;
  std::memcpy(o + kSemainesPlacees, c->SemainesPlacees.Octets, kTailleDomaine);
  std::memcpy(o + kDomaine, c->DomaineSemaines.Octets, kTailleDomaine);
  o[kMobile] = c->Mobile;
  o[kDifferences] = c->DifferencesFractions;
  o[kStatutPlace] = c->StatutPlace;
  Ecrire16(o, kPlace, c->Place);
  Ecrire16(o, kDuree, c->Duree);
  Ecrire16(o, kNombreSemaines, c->NombreSemaines);
  Ecrire<int32_t>(o, kMatiere, IdMatiere(c->Matiere));
  const int32_t ponderation = IdentReference(kEmplacementPonderations, c->Ponderation);
  Ecrire<int32_t>(o, kPonderation, ponderation);
  // A second weighting whose record no longer exists is stored as the first one's id.
  Ecrire<int32_t>(o, kPonderationT2,
                  ReferenceExiste(kEmplacementPonderations, c->PonderationT2)
                      ? IdentReference(kEmplacementPonderations, c->PonderationT2)
                      : ponderation);
  // 0 stays 0, and a number without a record is stored as the id of typology 1. The 0 does not
  // survive a round trip, since reading turns it into the default typology.
  int32_t typologie = 0;
  if (c->Typologie != 0)
    typologie = ReferenceExiste(kEmplacementTypologies, c->Typologie)
                    ? IdentReference(kEmplacementTypologies, c->Typologie)
                    : IdentReference(kEmplacementTypologies, 1);
  Ecrire<int32_t>(o, kTypologie, typologie);
  Ecrire<int32_t>(o, kRegroupement, c->Regroupement != 0 ? IdentReference(kEmplacementRegroupements, c->Regroupement) : 0);
  Ecrire<int32_t>(o, kScore, c->ScoreOrdre);
  Ecrire<int32_t>(o, kReserve, c->Reserve);
  o[kProtection] = c->NiveauProtection;
  EcrireTexteCourt(o + kProprietaire, 3, LireTexteCourt(c->Proprietaire, 3));
  // The key is stored, not the record number; reading goes back through `NumeroMemoCle`.
  Ecrire<uint32_t>(o, kMemo, CleMemoNumero(c->Memo));
  Ecrire<int32_t>(o, kEffectif, c->Effectif);
  EcrireTexteCourt(o + kUtilisateur, 3, LireTexteCourt(c->UtilisateurModification, 3));
  Ecrire<double>(o, kDate, c->DateModification);
  Ecrire<uint32_t>(o, kCommande, c->CommandeModification);
  Ecrire<int32_t>(o, kSite, c->Site != 0 ? IdentReference(kEmplacementSites, c->Site) : 0);
  // Writing also changes the course in memory: whatever id it carried, such as a provisional one,
  // gives way to the one it is stored under.
  c->Identifiant = ident;
  return true;
}
