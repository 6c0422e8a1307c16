#pragma once
// The synthetic bases of the placement run, shared by its benchmark and by the test that holds its
// outcome, and the outcome itself: each course's state, place and placed weeks in identifier order.
//
// `PreparerBaseCalcul` is the benchmark's base: classes, teachers and rooms loaded at `charge` % of a
// 5 x 10 grid over 36 weeks, one class, one teacher and one room per course (1 or 2 slots).
// `PreparerBaseCalculRiche` adds what the evaluation reads beyond occupation: class parts and part
// links, room groups, subject and resource daily limits, incompatible subjects, the lunch break, the
// spacing of teachers, unavailabilities and wishes, courses already placed or locked, courses on part
// of their weeks and mobile courses that a run splits, loaded past what the grid holds.
// `PreparerBaseCalculParties` is shaped like a secondary school on a 5 x 8 grid: classes with one
// partition of 2 to 4 parts, part links between classes, the class's own courses and its parts'
// courses (a part's courses can meet its siblings' at once), teachers and rooms from pools.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"

namespace bench {

// A subject "M" (k = 1) or "M<k>" (id 40 k); its record number.
inline uint32_t MatiereCalcul(int k, int32_t maxJour) {
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 40 * k;
  const std::string code = k == 1 ? std::string("M") : "M" + std::to_string(k);
  for (uint8_t* champ : {TableMatieres->Code, TableMatieres->Libelle, TableMatieres->NomComplet}) {
    champ[0] = static_cast<uint8_t>(code.size());
    std::memcpy(champ + 1, code.data(), code.size());
  }
  TableMatieres->MaxHeuresJour = maxJour;
  XiInserer(TableMatieres);
  return XiNumeroCourant(TableMatieres);
}

// A course to place of `duree` slots on `semaines` (`voulues` of them wanted), linked to the resources
// over its weeks.
inline uint32_t CoursCalcul(int32_t ident, uint32_t matiere, uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                            uint32_t voulues, const std::vector<uint32_t>& ressources, uint8_t statutPlace = 1,
                            uint8_t mobile = 0) {
  TypeCours k{};
  k.Identifiant = ident;
  k.Genre = kGenreCoursSimple;
  k.Etat = kEtatAPlacer;
  k.Place = static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  k.Duree = duree;
  k.Matiere = matiere;
  k.StatutPlace = statutPlace;
  k.Mobile = mobile;
  k.DomaineSemaines = semaines;
  k.NombreSemaines = voulues;
  k.DansPeriode = k.DansExtraction = k.Visible = 1;
  *TableCours = k;
  XiInserer(TableCours);
  const uint32_t numero = XiNumeroCourant(TableCours);
  for (uint32_t res : ressources) {
    TypeRelationCours l{};
    l.Identifiant = IdentProvisoireRelation();
    l.Cours = numero;
    l.Ressource = res;
    l.Genre = static_cast<uint8_t>(GenreDeLaRessource(res));
    l.Semaines = semaines;
    *TableRelationsCours = l;
    XiInserer(TableRelationsCours);
  }
  return numero;
}

// The class's partition "TD" of `nombre` parts (resources numbered on from r), each related to the class.
inline std::vector<uint32_t> PartitionCalcul(uint32_t classe, uint32_t nombre, int& r) {
  CreerPartition("TD", classe);
  const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
  std::vector<uint32_t> parties;
  for (uint32_t k = 0; k < nombre; ++k) {
    const uint32_t partie = Ressource(kGenreTD, ++r);
    XiAllerA(TableRessources, partie);
    TableRessources->NumeroPartition = partition;
    XiModifier(TableRessources);
    CreerRelationRessources(classe, partie);
    parties.push_back(partie);
  }
  return parties;
}

// Every table made afresh on a grid of 5 days x 10 slots, the run's options at their defaults.
inline void PreparerTablesCalcul() {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  OptionDonneesVisibles = 0;
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 10;
  Geometrie.PlacesParSemaine = 50;
  Reglages.PlaceDemiJournee = 5;
  Reglages.EspacementMinimumClasse = Reglages.EspacementMinimumProfesseur = 0;
  OptionsPlacementCalcul = {};
  PauseDejeuner = {};
}

// The benchmark's base of n courses; `charge` the load of the classes in percent of the grid.
inline void PreparerBaseCalcul(int n, int charge) {
  PreparerTablesCalcul();
  const uint32_t matiere = MatiereCalcul(1, 0);
  // 1.5 slots per course on average: a class of k courses fills 1.5 k of the 50 places.
  const int parClasse = std::max(1, 50 * charge / 150);
  const int classes = std::max(1, n / parClasse), profs = std::max(1, n / 16), salles = std::max(1, n / 21);
  int r = 0;
  std::vector<uint32_t> c, p, s;
  for (int i = 0; i < classes; ++i) c.push_back(Ressource(kGenreClasse, ++r));
  for (int i = 0; i < profs; ++i) p.push_back(Ressource(kGenreEnseignant, ++r));
  for (int i = 0; i < salles; ++i) s.push_back(Ressource(kGenreSalle, ++r));
  std::mt19937 alea(11);
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..36]");
  for (int i = 0; i < n; ++i) {
    const auto duree = static_cast<uint32_t>(1 + (alea() % 2));
    // A class keeps a few teachers: its teachers are drawn from a window of the list.
    const int classe = i % classes;
    const uint32_t prof = p[static_cast<size_t>((classe * 3 + static_cast<int>(alea() % 4)) % profs)];
    const uint32_t salle = s[alea() % static_cast<uint32_t>(salles)];
    CoursCalcul(102 * (i + 1), matiere, duree, semaines, 36, {c[static_cast<size_t>(classe)], prof, salle});
  }
  SemainesCalculDefinies = false;
  SemainesConsiderees = semaines;
}

// The richer base of about n courses (see the header's comment); `graine` draws it.
inline void PreparerBaseCalculRiche(int n, unsigned graine) {
  PreparerTablesCalcul();
  std::mt19937 alea(graine);
  auto tirer = [&](uint32_t k) { return static_cast<uint32_t>(alea() % k); };
  Reglages.EspacementMinimumProfesseur = 1;
  PauseDejeuner.Activation = 1;
  PauseDejeuner.Debut = 4;
  PauseDejeuner.Fin = 6;
  PauseDejeuner.Duree = 1;
  PauseDejeuner.Genres = static_cast<uint8_t>(1u << kGenreClasse);
  std::vector<uint32_t> matieres;
  for (int k = 1; k <= 6; ++k) matieres.push_back(MatiereCalcul(k, k <= 2 ? 2 : 0));
  // Subjects 3 and 4 may not share a day in a class.
  for (auto [a, b] : {std::pair{matieres[2], matieres[3]}, std::pair{matieres[3], matieres[2]}}) {
    *TableRelationsMatieres = TypeRelationMatieres{static_cast<int32_t>(8 * (a * 7 + b)), a, b};
    XiInserer(TableRelationsMatieres);
  }
  const int classes = std::max(2, n / 24), profs = std::max(2, n / 14), salles = std::max(2, n / 20);
  int r = 0;
  std::vector<uint32_t> c, p, s, groupes;
  std::vector<std::pair<uint32_t, uint32_t>> parties;  // the two TD parts of each class
  for (int i = 0; i < classes; ++i) c.push_back(Ressource(kGenreClasse, ++r));
  for (int i = 0; i < profs; ++i) p.push_back(Ressource(kGenreEnseignant, ++r));
  for (int i = 0; i < salles; ++i) s.push_back(Ressource(kGenreSalle, ++r));
  for (size_t i = 0; i < c.size(); ++i) {
    CreerRelationRessources(c[i], c[i]);
    const std::vector<uint32_t> t = PartitionCalcul(c[i], 2, r);
    parties.push_back({t[0], t[1]});
  }
  // Part links: the first part of a class shares students with the second part of the next class.
  int32_t idLien = 0;
  for (size_t i = 0; i + 1 < parties.size(); i += 3)
    for (auto [a, b] : {std::pair{parties[i].first, parties[i + 1].second}, std::pair{parties[i + 1].second, parties[i].first}}) {
      *TableLiensParties = TypeLienParties{++idLien * 12, 1, a, b};
      XiInserer(TableLiensParties);
    }
  // Room groups of two rooms each, over the last rooms.
  for (size_t i = 0; i + 1 < s.size() && groupes.size() < s.size() / 6; i += 2) {
    const uint32_t g = Ressource(kGenreSalle, ++r);
    XiAllerA(TableRessources, g);
    TableRessources->Salle.NombreSalles = 2;
    XiModifier(TableRessources);
    CreerRelationRessources(g, s[s.size() - 1 - i]);
    CreerRelationRessources(g, s[s.size() - 2 - i]);
    groupes.push_back(g);
  }
  // Teachers' limits, unavailabilities and wishes.
  int32_t idIndispo = 0;
  const TypeDomaineHebdomadaire toutes = TMethodesDomaine::DepuisTexte("[1..36]");
  const TypeDomaineHebdomadaire premieres = TMethodesDomaine::DepuisTexte("[1..18]");
  const TypeDomaineHebdomadaire paires = TMethodesDomaine::DepuisTexte("[2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36]");
  for (size_t i = 0; i < p.size(); ++i) {
    if (i % 4 == 0) {
      XiAllerA(TableRessources, p[i]);
      TableRessources->MaxHeuresJour = 6;
      XiModifier(TableRessources);
    }
    if (i % 3 == 1) {
      const uint32_t jour = tirer(5);
      *TableIndisponibilitesRessources =
          TypeIndisponibilite{++idIndispo * 24, 1, p[i], jour * 10, jour * 10 + 4, i % 2 ? toutes : premieres};
      XiInserer(TableIndisponibilitesRessources);
    }
    if (i % 5 == 2) {
      const uint32_t debut = tirer(45);
      *TableIndisponibilitesRessources = TypeIndisponibilite{++idIndispo * 24, 0, p[i], debut, debut + 2, toutes};
      XiInserer(TableIndisponibilitesRessources);
    }
  }
  // The courses: a class's own courses and its parts' courses, a few placed or locked already.
  for (int i = 0; i < n; ++i) {
    const size_t classe = static_cast<size_t>(i) % c.size();
    const uint32_t prof = p[(classe * 2 + tirer(5)) % p.size()];
    const uint32_t matiere = matieres[tirer(static_cast<uint32_t>(matieres.size()))];
    const uint32_t choix = tirer(10);
    uint32_t groupe = choix < 4 ? c[classe] : choix < 7 ? parties[classe].first : parties[classe].second;
    const bool enGroupe = !groupes.empty() && tirer(5) == 0;
    const uint32_t salle = enGroupe ? groupes[tirer(static_cast<uint32_t>(groupes.size()))] : s[tirer(static_cast<uint32_t>(s.size()))];
    const auto duree = static_cast<uint32_t>(1 + tirer(3) / 2);
    const uint32_t forme = tirer(12);
    TypeDomaineHebdomadaire semaines = toutes;
    uint32_t voulues = 36;
    uint8_t mobile = 0, statut = 1;
    if (forme == 0) {
      semaines = premieres;
      voulues = 18;
    } else if (forme == 1) {
      semaines = paires;
      voulues = 18;
    } else if (forme == 2) {
      mobile = 1;
      voulues = 12;
    } else if (forme == 3) {
      statut = 0;
    }
    const uint32_t numero = CoursCalcul(102 * (i + 1), matiere, duree, semaines, voulues, {groupe, prof, salle}, statut, mobile);
    // One course in forty is placed already, one in sixty locked.
    if (i % 40 == 7 || i % 60 == 11) {
      XiAllerA(TableCours, numero);
      TableCours->Etat = i % 40 == 7 ? kEtatPlace : kEtatVerrouille;
      TableCours->Place = (static_cast<uint32_t>(i) * 7) % 40;
      TableCours->SemainesPlacees = semaines;
      if (mobile) TMethodesDomaine::PremieresSemaines(semaines, static_cast<int>(voulues), TableCours->SemainesPlacees);
      XiModifier(TableCours);
    }
  }
  SemainesCalculDefinies = false;
  SemainesConsiderees = toutes;
}

// The school of about n courses with classes in parts (see the header's comment).
inline void PreparerBaseCalculParties(int n, unsigned graine) {
  PreparerTablesCalcul();
  Geometrie.CreneauxParJour = 8;
  Geometrie.PlacesParSemaine = 40;
  Reglages.PlaceDemiJournee = 4;
  std::mt19937 alea(graine);
  auto tirer = [&](uint32_t k) { return static_cast<uint32_t>(alea() % k); };
  std::vector<uint32_t> matieres;
  for (int k = 1; k <= 8; ++k) matieres.push_back(MatiereCalcul(k, 0));
  // A class takes about 19 courses in 26 slots of 40: 14 slots of its own, 4 for each of its parts.
  const int classes = std::max(1, n / 19);
  const int profs = std::max(4, classes * 3 / 2), salles = std::max(4, classes * 6 / 5);
  int r = 0;
  std::vector<uint32_t> c, p, s;
  std::vector<std::vector<uint32_t>> parties(static_cast<size_t>(classes));
  for (int i = 0; i < classes; ++i) c.push_back(Ressource(kGenreClasse, ++r));
  for (int i = 0; i < profs; ++i) p.push_back(Ressource(kGenreEnseignant, ++r));
  for (int i = 0; i < salles; ++i) s.push_back(Ressource(kGenreSalle, ++r));
  for (size_t i = 0; i < c.size(); ++i) {
    CreerRelationRessources(c[i], c[i]);
    parties[i] = PartitionCalcul(c[i], 2 + tirer(3), r);
  }
  // Part links: every third class's first part shares students with the next class's first part.
  int32_t idLien = 0;
  for (size_t i = 0; i + 1 < parties.size(); i += 3)
    for (auto [a, b] : {std::pair{parties[i][0], parties[i + 1][0]}, std::pair{parties[i + 1][0], parties[i][0]}}) {
      *TableLiensParties = TypeLienParties{++idLien * 12, 1, a, b};
      XiInserer(TableLiensParties);
    }
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisTexte("[1..36]");
  int i = 0;
  // A class's teachers come from a window of the list; its courses, then its parts' side by side.
  auto cours = [&](uint32_t groupe, size_t classe, uint32_t duree) {
    const uint32_t prof = p[(classe * 3 / 2 + tirer(6)) % p.size()];
    const uint32_t salle = s[(classe + tirer(8)) % s.size()];
    const uint32_t matiere = matieres[tirer(static_cast<uint32_t>(matieres.size()))];
    CoursCalcul(102 * (++i), matiere, duree, semaines, 36, {groupe, prof, salle});
  };
  for (size_t k = 0; k < c.size() && i < n; ++k) {
    // 10 courses of the class (1 or 2 slots), then 3 courses of 1 or 2 slots for each part.
    for (int j = 0; j < 10 && i < n; ++j) cours(c[k], k, 1 + (j % 3 == 0 ? 1 : 0));
    for (int j = 0; j < 3; ++j)
      for (uint32_t partie : parties[k])
        if (i < n) cours(partie, k, 1 + (j == 0 ? 1 : 0));
  }
  SemainesCalculDefinies = false;
  SemainesConsiderees = semaines;
}

// Each course's outcome, in identifier order: "id kind state place weeks".
inline std::vector<std::string> ResultatCalcul() {
  std::vector<std::string> v;
  for (bool b = XiPremier(TableCours, kIndexCoursIdent); b; b = XiSuivant(TableCours, kIndexCoursIdent)) {
    const TypeCours& k = *TableCours;
    char ligne[96];
    std::snprintf(ligne, sizeof ligne, "%d %u %u %u %013llx", k.Identifiant, k.Genre, k.Etat, k.Place,
                  static_cast<unsigned long long>(TMethodesDomaine::EnEntier64(k.SemainesPlacees)));
    v.emplace_back(ligne);
  }
  return v;
}

// A 48-bit digest of the outcome (FNV-1a folded), exact in a benchmark's counter.
inline uint64_t EmpreinteCalcul() {
  uint64_t h = 1469598103934665603ull;
  for (const std::string& ligne : ResultatCalcul()) {
    for (char o : ligne) h = (h ^ static_cast<uint8_t>(o)) * 1099511628211ull;
    h = (h ^ '\n') * 1099511628211ull;
  }
  return (h ^ (h >> 48)) & 0xFFFFFFFFFFFFull;
}

// The courses placed (whole courses split into fractions left out).
inline int CoursPlacesCalcul() {
  int n = 0;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (TableCours->Genre != kGenreCoursEntier && EtatPlace(TableCours->Etat)) ++n;
  return n;
}

}  // namespace bench
