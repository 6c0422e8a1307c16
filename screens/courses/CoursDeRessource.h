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
// the first again while some remain. An unplaced session is dated on its week's last working day;
// one of a course counted by sessions after the year (`DateSeanceSansSemaine`). Totals are summed in
// 64 bits and kept within int32.
//
// A session's detail resources and rooms are those a course block of the grids lists for its week
// (`TPrecisionsDuCours`: teachers; seen from a teacher, its groupings, else its classes and parts),
// in the resources' display order. Rows name resources, courses, groupings and subjects by record
// number, never by a rank in a table's order, which an insertion or a new sort would move.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <utility>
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
  int32_t Place = 0;           // day x slots per day + slot; places per week when unplaced
  uint8_t Etat = 0;
  std::vector<uint32_t> Principales;  // the session's resources (a shared session: all of them)
  std::vector<uint32_t> Secondaires;  // detail resources of that week (teachers; for a teacher, its groupings, else its classes and parts)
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
  // The resources are students (record numbers of the students' table), each standing for itself
  // with the courses of the classes, parts and options it belongs to, each course once.
  bool Eleves = false;
};

// The kind a student's rows carry (no resource kind has it).
inline constexpr uint8_t kGenreEleveCDR = 0xFE;

// One link of a course: its resource, the resource's kind and the link's weeks.
struct LienCoursDeRessource {
  uint32_t Ressource = 0;
  uint8_t Genre = 0;
  TypeDomaineHebdomadaire Semaines;
};

class TTableCoursDeRessource {
 public:
  // Frees the rows and builds them again; the dates are moved into the weeks.
  void Construire(const DemandeCoursDeRessource& demande);
  void Vider();

  // The rows listed in an order (by course: shown rows only), 1-based. A session row is made when
  // first asked and stays valid until the table is built again or emptied.
  int32_t Nombre(uint8_t ordre) const;
  const TypeLigneCoursDeRessource* Ligne(uint8_t ordre, int32_t rang) const;
  // Every row of an order, first to last, given with its rank to f: the rows Ligne gives, without
  // keeping the session rows it makes (such a row is valid during its call only).
  void Parcourir(uint8_t ordre, const std::function<void(int32_t, const TypeLigneCoursDeRessource&)>& f) const;
  // After a change of shown flags.
  void Reordonner() { listeParCours_ = false; }

  // Deployment: every row shown up to the level.
  void Deployer(int32_t niveau);
  // A click on the row of that rank in the by-course order: the totals just below it shown or
  // hidden (hidden, every deeper row with them); nothing on a session.
  void Basculer(int32_t rang);

  TDateTime DateDebut() const { return dateDebut_; }
  TDateTime DateFin() const { return dateFin_; }

  // One course for one resource: what its sessions share. Sessions are not stored as rows: a session
  // is its series and a week (and a pass, for an unplaced course laid on its weeks more than once).
  struct Serie {
    uint32_t Cours = 0, Ressource = 0, Rattachement = 0, Regroupement = 0, Matiere = 0;
    int32_t Duree = 0, DureePonderee = 0;
    int32_t Place = 0;       // the course's place (placed), the number of places (unplaced)
    int32_t Jour = 0;        // the course's day (placed)
    uint8_t Etat = 0, Genre = 0, HorsDecompte = 0, Placee = 0, Variable = 0;
    int32_t RangRessource = 0, RangRattachement = 0, RangRegroupement = 0, RangMatiere = 0;
    int32_t Groupe = -1;     // its subject group in the by-course order
  };
  struct Seance {
    uint32_t Serie = 0;
    uint16_t Semaine = 0, Passe = 0;
  };

 private:
  // A row code: a total's index, or -1 - a session's index.
  using CodeLigne = int32_t;
  struct GroupeSeances {
    uint32_t Rattachement = 0, Ressource = 0, Regroupement = 0, Matiere = 0;
    int32_t A = 0, B = 0, C = 0, D = 0;
    uint8_t Affiche = 0, Classe = 0;
    int32_t Nombre = 0;          // its sessions
    int32_t Debut = 0, Fin = 0;  // its sessions in date, place and course order, in seancesGroupes_
  };
  // An order is a list of blocks: a total's row, or a group's (by course) or an attachment's
  // (chronological) sessions, put in order when a row of theirs is first asked for.
  struct Bloc {
    CodeLigne Code = 0;  // a total's index, or -1 - the group or the attachment rank
    int32_t Debut = 0;   // its first row, from 0
  };
  void ClasserRattachement(int32_t rang, bool fusionner) const;
  void ClasserGroupe(size_t groupe) const;
  void ListerChronologique() const;
  void OrdonnerElements() const;
  void ListerParCours() const;
  const TypeLigneCoursDeRessource* Materialiser(CodeLigne code) const;
  struct DetailSeanceCDR {
    std::vector<uint32_t> Secondaires, Salles;
  };
  void RemplirSeance(size_t seance, TypeLigneCoursDeRessource& ligne) const;
  static DetailSeanceCDR CalculerDetailSeance(const Serie& s, int32_t semaine);

  std::vector<Serie> series_;
  std::vector<Seance> seances_;  // each series' sessions in a run, by week and pass
  std::vector<int32_t> premiereSeance_;  // per series, then the end
  std::vector<TypeLigneCoursDeRessource> totaux_;
  mutable std::vector<uint8_t> fusionnee_;  // a session listed in another's row
  mutable std::map<int32_t, std::vector<uint32_t>> coPrincipales_;  // a shared session's other resources
  mutable std::vector<std::vector<int32_t>> seancesRattachement_;  // chronological, by attachment rank
  mutable std::vector<uint8_t> rattachementClasse_;
  std::vector<int32_t> nombreRattachement_;
  std::vector<int32_t> seriesParGroupe_, debutsGroupes_, seriesParRattachement_, debutsRattachements_;
  mutable std::vector<GroupeSeances> groupes_;
  mutable std::vector<int32_t> seancesGroupes_;
  mutable std::vector<CodeLigne> elements_;  // by course: totals and groups (-1 - group) in order
  mutable std::vector<Bloc> parCours_, chronologique_;
  mutable int32_t nombreParCours_ = 0, nombreChrono_ = 0;
  mutable bool classeParCours_ = false, listeParCours_ = false, classeChrono_ = false;
  // The session rows made, per session (-1 not made); a deque keeps the rows where they are as more
  // are made.
  mutable std::vector<int32_t> faites_;
  mutable std::deque<TypeLigneCoursDeRessource> lignesFaites_;
  mutable std::vector<LienCoursDeRessource> liensCours_;  // the links read, course after course
  mutable std::unordered_map<uint32_t, std::pair<size_t, size_t>> liensLus_;  // a course's links there
  // The detail resources computed, per series by the set of its course's links that meet the week.
  mutable std::deque<DetailSeanceCDR> details_;
  mutable std::vector<std::vector<std::pair<uint64_t, size_t>>> detailsSeries_;
  TDateTime dateDebut_ = 0, dateFin_ = 0;
};

// The date of a session of an unplaced course counted by sessions, in week j and pass p: the last
// date of the year + 1000 x j + p (after every real date, in week then pass order).
TDateTime DateSeanceSansSemaine(int32_t semaine, int32_t passe);
// The coefficient of a weighting record (36000 for one hour; also without a record).
int32_t CoefficientPonderationCDR(uint32_t ponderation);
// Seconds summed in 64 bits kept within int32: a total beyond the bounds stays at them.
int32_t DureeSatureeCDR(int64_t secondes);
// The gap of what is done to what is planned; 0 when nothing is planned.
int32_t EcartHeures(int64_t fait, int64_t prevu);

// The first and the last working day of a week (dates).
TDateTime PremierJourOuvreSemaine(int32_t semaine);
TDateTime DernierJourOuvreSemaine(int32_t semaine);
// The school week of a date (0 outside the year).
int32_t SemaineDeDate(TDateTime date);

}  // namespace velcor::ecrans
