#pragma once
// The stored course record: the record of the database stream, of the table file ".CRS" and of the
// modification orders, in the current layout (102 bytes) and in every older layout a base may
// hold. The id is not stored: a record's id is its position times the stored size.
//
// Current layout, little-endian, no alignment (references are ids of the records they name):
//   0 kind | 1 state | 2 placed weeks (7) | 9 week domain (7) | 16 mobile | 17 fractions differ
//   (set) | 18 place status | 19 place (uint16) | 21 duration (uint16) | 23 wanted weeks (uint16) |
//   25 zero (2) | 27 subject id | 31 weighting id | 35 second weighting id | 39 typology id (0 none)
//   | 43 zero (4) | 47 grouping id (0 none) | 51 order score | 55 zero (9) | 64 reserve | 68 zero |
//   69 protection | 70 owner (length + 3) | 74 memo key (0 none) | 78 headcount | 82 last user
//   (length + 3) | 86 time of the last change (double) | 94 command number | 98 site id (0 none)
// Example: a simple course (02) to place (03) on weeks 1-2 (02 ... ), place 12 = 0C 00, duration
// 2 = 02 00, of the subject of id 228 = E4 00 00 00 at offset 27.
//
// The slot list of the base order once gave the course 103 bytes: that is the layout of bases below
// 4.0.99 (the command number ends at 103). Bases of 4.0.99 and later store 102 bytes.
//
// Older layouts: each is one row of `FormesCoursAnciennes()` (offsets of the fields it carries, -1
// for those it lacks), read by one converter. Layouts below 3.0.6 start from a new course's defaults;
// the later ones, like the current one, leave what they lack as the record buffer held it. A layout
// without a second weighting puts its one weighting into the second and sets the first to 1; one
// without last user, time or command number takes the connected user, the time of reading and the
// command 0x800100FF; without headcount 0; without grouping or site none. A memo text creates a memo
// here (never a request: this happens while a base loads) that the course refers to.

#include <cstdint>

#include "foundation/Version.h"

inline constexpr int32_t kTailleCoursStocke = 102;
inline constexpr const char* kExtensionCours = ".CRS";

namespace forme_cours {
inline constexpr int32_t kGenre = 0, kEtat = 1, kSemainesPlacees = 2, kDomaine = 9, kMobile = 16,
                         kDifferences = 17, kStatutPlace = 18, kPlace = 19, kDuree = 21, kNombreSemaines = 23,
                         kMatiere = 27, kPonderation = 31, kPonderationT2 = 35, kTypologie = 39,
                         kRegroupement = 47, kScore = 51, kReserve = 64, kProtection = 69, kProprietaire = 70,
                         kMemo = 74, kEffectif = 78, kUtilisateur = 82, kDate = 86, kCommande = 94, kSite = 98;
}  // namespace forme_cours

// One stored layout: taken for bases below the version (the current one has 0.0.0: never below).
struct FormeCours {
  int32_t Majeure, Mineure, Release;
  int32_t Taille;
  bool DepuisDefauts;        // starts from a new course's defaults
  bool SemainesUniques;      // one week set for placed weeks and domain; wanted weeks = its count
  bool MobileCalcule;        // mobile = (the domain's week count differs from the wanted weeks)
  int16_t Genre, Etat, SemainesPlacees, Domaine, Mobile;
  int16_t Differences;       // the set as stored
  int16_t FractionsDifferent;  // a flag: true gives bit 1 of the set
  int16_t StatutPlace, Place, Duree, NombreSemaines, Matiere, Ponderation, PonderationT2, Typologie,
      Regroupement, Score, Reserve, Protection, Proprietaire;
  int16_t MemoTexte;         // a short string up to the end of its 34-byte field
  int16_t MemoCle, Effectif, Utilisateur, Date, Commande, Site;
};

// The current layout.
const FormeCours& FormeCoursCourante();
// The older layouts, lowest version first, and their count.
const FormeCours* FormesCoursAnciennes();
int32_t NombreFormesCoursAnciennes();
// The layout a base of that version stores (compared on its first three parts).
const FormeCours& FormeCoursPourVersion(const velcor::TypeVersion& version);

// Stored to memory through a layout, as the registry's converter does (0 insert, 1 modify, 2 delete:
// nothing for a delete); always true.
bool LireCoursForme(const FormeCours& forme, const void* stocke, void* table, int32_t ident, uint8_t operation);
// The converter of the current layout, and of each older one (same order as FormesCoursAnciennes).
bool LireCoursStocke(const void* stocke, void* table, int32_t ident, uint8_t operation);
using LecteurCoursStocke = bool (*)(const void*, void*, int32_t, uint8_t);
LecteurCoursStocke LecteurCoursPourVersion(const velcor::TypeVersion& version);
// Memory to stored, current layout; the current record's id becomes `ident`. Always true.
bool EcrireCoursStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
