#pragma once
// The rows of the courses of a resource: for resources chosen in a list (teachers, classes and their
// parts, groups), every session of their courses over a period of dates, with the totals of each
// resource, of each grouping (course typology or sub-family of the chosen family of subjects) and of
// each subject. The courses-of-a-resource display and the course reports read the same table; the
// print flag keeps the holiday weeks and lets a subject marked not printable leave its courses out.
//
// Rows and levels: 0 the total of a resource, 1 the total of a grouping within it, 2 the total of a
// subject within the grouping, 3 one session of a course. Durations are in seconds. Two orders read
// the table:
//   by course (1): the shown rows by attachment, resource, grouping, subject, date, place, course,
//                  level (the totals before their sessions);
//   chronological (0): every row by attachment, level, date, place, course (the resource totals
//                  first, then the sessions by date; a session two selected resources with the same
//                  attachment share is one row naming both).
// The attachment of a class's part is its class; of any other resource, itself.
//
// Session rules (one course, one resource, its link's weeks L): the weeks counted are those from the
// start date's week to the end date's week (for a placed course, the first dropped when its day is
// before the start date's day, the last when it is after the end date's day), among its placed weeks
// (placed) or its weeks (unplaced), the period's weeks and L; public holidays on a placed course's
// day are dropped unless counted. A session lasts duration x 3600 / slots per hour seconds, weighted
// by the weighting's coefficient / 36000. A placed course has one session a week; an unplaced one its
// wanted number of sessions, at most one a week unless cumulative, laid on the weeks in order from
// the first again while some remain.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"

namespace velcor::ecrans {

inline constexpr int32_t kNiveauTotalRessource = 0;
inline constexpr int32_t kNiveauTotalRegroupement = 1;
inline constexpr int32_t kNiveauTotalMatiere = 2;
inline constexpr int32_t kNiveauSeance = 3;

inline constexpr uint8_t kOrdreChronologique = 0;
inline constexpr uint8_t kOrdreParCours = 1;

inline constexpr uint8_t kRegroupementTypologie = 0;
inline constexpr uint8_t kRegroupementFamille = 1;

struct TypeLigneCoursDeRessource {
  uint8_t Affiche = 0;
  int32_t Niveau = 0;
  uint32_t Cours = 0;          // 0 on totals
  uint32_t Ressource = 0;      // record number
  uint32_t Rattachement = 0;   // record number: the class of a part, else the resource
  uint32_t Regroupement = 0;   // typology or sub-family record number, 0 none
  uint32_t Matiere = 0;        // record number
  int32_t Apport = 0;          // seconds
  int32_t Ecart = 0;           // seconds
  int32_t Duree = 0;           // seconds
  int32_t DureePonderee = 0;   // seconds
  TDateTime Date = 0;
  int32_t Place = 0;           // day x slots per day + slot; places per week + pass when unplaced
  uint8_t Etat = 0;
  std::vector<uint32_t> Principales;  // the session's resources (a shared session: all of them)
  std::vector<uint32_t> Secondaires;  // teachers, or classes and parts for a teacher, of that week
  std::vector<uint32_t> Salles;
  uint8_t HorsDecompte = 0;
  uint8_t SansCours = 0;
  // Sort keys: the rank of the resource and of the attachment among the resources asked, the rank
  // of the grouping and of the subject by their names.
  int32_t RangRessource = 0, RangRattachement = 0, RangRegroupement = 0, RangMatiere = 0;
};

// What the rows are built from.
struct DemandeCoursDeRessource {
  std::vector<uint32_t> Ressources;  // resource record numbers, in the list's order
  uint8_t Ordre = kOrdreParCours;
  int32_t NiveauDeploiement = 0;
  uint8_t Regroupement = kRegroupementTypologie;
  uint32_t Famille = 0;  // the chosen family of subjects (family grouping)
  TypeDomaineHebdomadaire Semaines;  // the working weeks
  TDateTime DateDebut = 0, DateFin = 0;  // 0: the first and last days of the weeks
  bool Impression = false;
  // A class shows the courses of its parts (the classes list does not show them apart).
  bool AvecParties = true;
  // The teachers' quota and the classes' curriculum columns are asked (bit 8 of the columns).
  bool AvecApport = false;
  // The counting options.
  bool JoursFeries = false;
  bool CoursNonPlaces = true;
  bool CoursExtraits = false;
};

class TTableCoursDeRessource {
 public:
  // Frees the rows and builds them again; the dates are moved into the weeks.
  void Construire(const DemandeCoursDeRessource& demande);
  void Vider();

  // The rows listed in an order (by course: shown rows only), 1-based.
  int32_t Nombre(uint8_t ordre) const;
  const TypeLigneCoursDeRessource* Ligne(uint8_t ordre, int32_t rang) const;
  // Every row, in building order.
  const std::vector<TypeLigneCoursDeRessource>& Lignes() const { return lignes_; }
  std::vector<TypeLigneCoursDeRessource>& Lignes() { return lignes_; }
  // After a change of shown flags.
  void Reordonner() { ordonne_ = false; }

  // Deployment: every row shown up to the level.
  void Deployer(int32_t niveau);
  // A click on the row of that rank in the by-course order: the totals just below it shown or
  // hidden (hidden, every deeper row with them); nothing on a session.
  void Basculer(int32_t rang);

  TDateTime DateDebut() const { return dateDebut_; }
  TDateTime DateFin() const { return dateFin_; }

 private:
  // Each order is sorted when first asked after a change.
  void Ordonner(uint8_t ordre) const;
  std::vector<TypeLigneCoursDeRessource> lignes_;
  mutable std::vector<int32_t> parCours_, chronologique_;
  mutable bool ordonne_ = false, ordonneChrono_ = false;
  TDateTime dateDebut_ = 0, dateFin_ = 0;
};

// The first and the last working day of a week (dates).
TDateTime PremierJourOuvreSemaine(int32_t semaine);
TDateTime DernierJourOuvreSemaine(int32_t semaine);
// The school week of a date (0 outside the year).
int32_t SemaineDeDate(TDateTime date);

}  // namespace velcor::ecrans
