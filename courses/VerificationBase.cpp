#include "courses/VerificationBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/VerificateurNetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Chemins.h"

VerificationHooks Verification;
EtatVerification DerniereVerification;

namespace {

using DomaineVB = TypeDomaineHebdomadaire;
EtatVerification& V = DerniereVerification;

EnsembleCardinaux* ensembleCoursVB = nullptr;
std::map<uint32_t, uint64_t> anomaliesRessourcesVB;

constexpr const char* kNomsAnomalies[kNombreAnomalies] = {
    "ParenteInvalide",          "PlaceInvalide",          "PlacePereInvalide",      "DureeInvalide",
    "EtatInvalide",             "EtatPereInvalide",       "CompactageInvalide",     "CompactabiliteInvalide",
    "DomaineHorsPlein",         "DomaineCoursInvalide",   "DomainePotentielInvalide", "MobiliteInvalide",
    "FractionnementInvalide",   "NombreSeancesInvalide",  "MatiereCoursInvalide",   "ProtectionInvalide",
    "CoursSansRessource",       "CoursPereMonoFils",      "Superposition",          "DomaineRelationInvalide",
    "DomaineRelationFilsInvalide", "RelationFilsManquante", "RelationRessourceInvalide", "RelationParenteInvalide",
    "DoublonRelationCours",     "NumeroPartitionInvalide", "NomRessourceVide",      "",
    "RelationCoursInvalide",    "NumeroCoursPereNul",     "NumeroCoursPereInvalide", "",
    "GenreInvalide",            "",
};

// Anomalies that leave a course out of the caller's set, for a fixed and for a mobile course.
constexpr uint64_t Bits(std::initializer_list<int> n) {
  uint64_t b = 0;
  for (int i : n) b |= uint64_t{1} << i;
  return b;
}
constexpr uint64_t kMasqueFixe = Bits({10, 13, 22, 29});
constexpr uint64_t kMasqueMobile = Bits({8, 10, 11, 15, 22});

bool ArretVB() { return !V.Tout && V.Anomalies != 0; }
uint32_t AucunePlaceVB() { return NombrePlacesSemaine(); }
int NbVB(const DomaineVB& d) { return TMethodesDomaine::NombreSemaines(d); }

bool ReecrireCoursVB() {
  if (!XiModifier(TableCours)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
  return true;
}

bool ReecrireRessourceVB() {
  if (!XiModifier(TableRessources)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableRessources(), TableRessources->Numero);
  return true;
}

bool CoursExisteVB(uint32_t c) {
  if (c == 0) return false;
  SauverPointeurCours();
  const bool existe = XiAllerA(TableCours, c);
  RestaurerPointeurCours();
  return existe;
}

uint8_t GenreCoursVB(uint32_t c) {
  SauverPointeurCours();
  const uint8_t g = XiAllerA(TableCours, c) ? TableCours->Genre : 0xFF;
  RestaurerPointeurCours();
  return g;
}

// The links of a course, in index 2 order (course, kind, resource).
std::vector<uint32_t> LiensDuCoursVB(uint32_t cours) {
  std::vector<uint32_t> v;
  if (TableRelationsCours == nullptr) return v;
  SauverPointeurRelations();
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = rang >= 1 && rang <= XiNombre(TableRelationsCours) &&
                XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
       b && TableRelationsCours->Cours == cours; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back(XiNumeroCourant(TableRelationsCours));
  RestaurerPointeurRelations();
  return v;
}

// The fraction records that name the course, as a whole course (index 2) or as a fraction (index 3).
std::vector<uint32_t> RecordsFractionsVB(uint32_t cours) {
  std::vector<uint32_t> v;
  if (TableFractionsCours == nullptr || XiNombre(TableFractionsCours) == 0) return v;
  SauverPositionFractionsCours();
  const int32_t nombre = XiNombre(TableFractionsCours);
  TableFractionsCours->CoursEntier = cours;
  TableFractionsCours->Fraction = 0;
  int32_t rang = XiChercher(TableFractionsCours, kIndexFractionCoursEntier);
  for (bool b = rang >= 1 && rang <= nombre && XiPositionner(TableFractionsCours, kIndexFractionCoursEntier, rang);
       b && TableFractionsCours->CoursEntier == cours; b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier))
    v.push_back(XiNumeroCourant(TableFractionsCours));
  TableFractionsCours->Fraction = cours;
  rang = XiChercher(TableFractionsCours, kIndexFractionFraction);
  if (rang >= 1 && rang <= nombre && XiPositionner(TableFractionsCours, kIndexFractionFraction, rang) &&
      TableFractionsCours->Fraction == cours &&
      std::find(v.begin(), v.end(), XiNumeroCourant(TableFractionsCours)) == v.end())
    v.push_back(XiNumeroCourant(TableFractionsCours));
  RestaurerPositionFractionsCours();
  return v;
}

void SupprimerRecordFractionVB(uint32_t numero) {
  SauverPositionFractionsCours();
  if (XiAllerA(TableFractionsCours, numero)) {
    NotifierModificationTable(kOperationSuppression, NumeroTableFractionsCours(), TableFractionsCours->Ident);
    XiSupprimer(TableFractionsCours);
  }
  RestaurerPositionFractionsCours();
}

// Deletes a course, a whole course with its fractions; with `compacter` the whole course of a
// deleted fraction is compacted, so that one left with a single fraction becomes a simple course.
// The course table ends nowhere in particular.
void SupprimerCoursVB(uint32_t cours, bool compacter) {
  if (!XiAllerA(TableCours, cours)) return;
  const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
  if (Verification.SupprimerCoursCourant) {
    Verification.SupprimerCoursCourant();
  } else {
    if (TableCours->Genre == kGenreCoursEntier)
      for (uint32_t f : FractionsDuCours(cours))
        if (XiAllerA(TableCours, f)) SupprimerFractionCourante();
    if (XiAllerA(TableCours, cours)) SupprimerFractionCourante();
  }
  if (compacter && entier != 0 && XiAllerA(TableCours, entier) && TableCours->Genre == kGenreCoursEntier)
    CompacterCoursCourant(true, false);
}

void MarquerAnomalieCoursVB(uint8_t n) {
  TableCours->Anomalies[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}

// Compares a field of the current course with its expected value: a difference is the anomaly, set
// in repair mode.
template <typename T>
void CorrigerVB(uint8_t n, T TypeCours::*champ, const T& attendu) {
  if (TableCours->*champ == attendu) return;
  SignalerAnomalie(n, kCibleCours, 1);
  if (V.Reparer) {
    TableCours->*champ = attendu;
    ReecrireCoursVB();
  }
}

// ---- Week rules ----

struct SemainesAttendues {
  DomaineVB Placees;
  DomaineVB Domaine;
  uint32_t Nombre = 0;
  uint8_t Statut = 0;
  uint8_t Mobile = 0;
  bool Place = false;
};

SemainesAttendues ReglesSimplesVB(const TypeCours& c) {
  SemainesAttendues e;
  e.Place = EtatPlace(c.Etat);
  e.Placees = c.SemainesPlacees & kDomaineComplet;
  e.Domaine = (c.DomaineSemaines & kDomaineComplet) | e.Placees;
  e.Nombre = c.NombreSemaines;
  e.Statut = c.StatutPlace;
  e.Mobile = c.Mobile ? 1 : 0;
  if (e.Statut != 2 && NbVB(e.Domaine) < static_cast<int>(e.Nombre)) e.Nombre = static_cast<uint32_t>(NbVB(e.Domaine));
  if (e.Statut == 2 && !e.Mobile) {
    if (NbVB(e.Placees) == static_cast<int>(e.Nombre))
      e.Statut = 1;
    else
      e.Mobile = 1;
  }
  if (e.Mobile) {
    if (e.Place) {
      e.Nombre = static_cast<uint32_t>(NbVB(e.Placees));
    } else {
      e.Placees = kDomaineVide;
      e.Nombre = std::clamp<uint32_t>(e.Nombre, 1, 999);
    }
  } else {
    if (!e.Placees.EstVide() || e.Domaine.EstVide())
      e.Domaine = e.Placees;
    else
      e.Placees = e.Domaine;
    e.Nombre = static_cast<uint32_t>(NbVB(e.Placees));
  }
  return e;
}

void AppliquerSemainesVB(const SemainesAttendues& e) {
  CorrigerVB(kAnomalieFractionnement, &TypeCours::StatutPlace, e.Statut);
  CorrigerVB(kAnomalieMobilite, &TypeCours::Mobile, e.Mobile);
  CorrigerVB(kAnomalieSemainesPlacees, &TypeCours::SemainesPlacees, e.Placees);
  CorrigerVB(kAnomalieDomaine, &TypeCours::DomaineSemaines, e.Domaine);
  CorrigerVB(kAnomalieNombreSemaines, &TypeCours::NombreSemaines, e.Nombre);
}

void ReglesCoursEntierVB(uint32_t entier) {
  const std::vector<uint32_t> fractions = FractionsDuCours(entier);
  std::vector<SemainesAttendues> attendues;
  DomaineVB unionDomaines, unionPlacees, vues;
  bool chevauchement = false, uneMobile = false;
  uint32_t p = 0, u = 0;
  for (uint32_t f : fractions) {
    if (!XiAllerA(TableCours, f)) continue;
    const SemainesAttendues e = ReglesSimplesVB(*TableCours);
    attendues.push_back(e);
    unionDomaines |= e.Domaine;
    if (!(vues & e.Placees).EstVide()) chevauchement = true;
    vues |= e.Placees;
    unionPlacees |= e.Placees;
    if (e.Place)
      p += e.Nombre;
    else
      u += e.Nombre;
    uneMobile = uneMobile || e.Mobile;
  }
  if (p + u > 999) u = p > 999 ? 0 : 999 - p;
  if (!XiAllerA(TableCours, entier)) return;
  SemainesAttendues w;
  const bool cumul = chevauchement || NbVB(unionPlacees) < static_cast<int>(p) ||
                     NbVB(unionDomaines) < static_cast<int>(p + u);
  w.Statut = cumul ? 2 : TableCours->StatutPlace;
  w.Mobile = (uneMobile || TableCours->Mobile || cumul) ? 1 : 0;
  if (w.Mobile) {
    w.Nombre = p + u;
    w.Domaine = unionDomaines;
  } else {
    w.Domaine = unionPlacees;
    w.Nombre = static_cast<uint32_t>(NbVB(w.Domaine));
  }
  w.Placees = w.Mobile ? unionPlacees : w.Domaine;
  uint32_t reste = u;
  std::vector<uint32_t> aSupprimer;
  size_t i = 0;
  for (uint32_t f : fractions) {
    if (!XiAllerA(TableCours, f)) continue;
    SemainesAttendues e = attendues[i++];
    e.Statut = w.Statut;
    e.Mobile = w.Mobile;
    if (!w.Mobile)
      e.Domaine = e.Placees;
    else if (cumul)
      e.Domaine = w.Domaine;
    else
      e.Domaine = (w.Domaine - unionPlacees) | (e.Place ? e.Placees : kDomaineVide);
    if (!w.Mobile || e.Place) {
      e.Nombre = static_cast<uint32_t>(NbVB(e.Placees));
    } else {
      e.Placees = kDomaineVide;
      if (e.Nombre > reste) e.Nombre = reste;
      reste -= e.Nombre;
    }
    AppliquerSemainesVB(e);
    if (V.Reparer && w.Mobile && !e.Place && e.Nombre == 0) aSupprimer.push_back(f);
  }
  // The whole course's own rules follow; step 8 compacts it afterwards.
  for (uint32_t f : aSupprimer) SupprimerCoursVB(f, false);
  if (!XiAllerA(TableCours, entier)) return;
  AppliquerSemainesVB(w);
}

// ---- Links of a course ----

void ReecrireLienVB(const DomaineVB& semaines) {
  TableRelationsCours->Semaines = semaines;
  if (XiModifier(TableRelationsCours))
    NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
}

// The links of a course grouped by resource, each resource's links in index order (its ranks).
std::map<uint32_t, std::vector<uint32_t>> LiensParRessourceVB(uint32_t cours) {
  std::map<uint32_t, std::vector<uint32_t>> m;
  for (uint32_t l : LiensDuCoursVB(cours))
    if (XiAllerA(TableRelationsCours, l)) m[TableRelationsCours->Ressource].push_back(l);
  return m;
}

// Each link of a whole course against the union of its fractions' links of the same resource and
// rank: with `signaler` a difference is anomaly 28 (set in repair mode); without, the whole course's
// presences are brought to those unions, a resource that only fractions have getting its link.
void UnionsLiensFractionsVB(uint32_t entier, bool signaler) {
  std::map<uint32_t, std::vector<DomaineVB>> unions;
  for (uint32_t f : FractionsDuCours(entier))
    for (const auto& [ressource, liens] : LiensParRessourceVB(f)) {
      std::vector<DomaineVB>& u = unions[ressource];
      if (u.size() < liens.size()) u.resize(liens.size());
      for (size_t k = 0; k < liens.size(); ++k)
        if (XiAllerA(TableRelationsCours, liens[k])) u[k] |= TableRelationsCours->Semaines;
    }
  std::map<uint32_t, std::vector<uint32_t>> propres = LiensParRessourceVB(entier);
  for (const auto& [ressource, u] : unions) {
    const std::vector<uint32_t>& liens = propres[ressource];
    for (size_t k = 0; k < u.size(); ++k) {
      if (u[k].EstVide()) continue;
      if (k >= liens.size()) {
        if (!signaler) AjouterRessourceAuCours(entier, ressource, u[k]);
        continue;
      }
      if (!XiAllerA(TableRelationsCours, liens[k]) || TableRelationsCours->Semaines == u[k]) continue;
      if (signaler) {
        XiAllerA(TableCours, entier);
        SignalerAnomalie(kAnomalieRelationCours, kCibleCours, 1);
        if (!V.Reparer) {
          if (ArretVB()) return;
          continue;
        }
        XiAllerA(TableRelationsCours, liens[k]);
      }
      ReecrireLienVB(u[k]);
      if (signaler && ArretVB()) return;
    }
  }
}

void VerifierLiensVB(uint32_t cours) {
  std::vector<uint32_t> liens = LiensDuCoursVB(cours);
  if (liens.empty()) return;
  // Duplicates: more links of one resource than it allows; the surplus goes into the next link.
  for (size_t i = 0; i < liens.size() && !ArretVB();) {
    if (!XiAllerA(TableRelationsCours, liens[i])) {
      ++i;
      continue;
    }
    const uint32_t ressource = TableRelationsCours->Ressource;
    size_t j = i;
    while (j < liens.size() && XiAllerA(TableRelationsCours, liens[j]) && TableRelationsCours->Ressource == ressource) ++j;
    int32_t permis = 1;
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource) && TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1)
      permis = TableRessources->Salle.NombreSalles;
    RestaurerPositionRessources();
    const int32_t surplus = static_cast<int32_t>(j - i) - permis;
    for (size_t k = i; static_cast<int32_t>(k - i) < surplus && k + 1 < j; ++k) {
      XiAllerA(TableCours, cours);
      SignalerAnomalie(kAnomalieDoublonRelation, kCibleCours, 1);
      if (ArretVB()) return;
      if (!V.Reparer) continue;
      // The surplus link's weeks go into the next link of the resource.
      XiAllerA(TableRelationsCours, liens[k]);
      const DomaineVB semaines = TableRelationsCours->Semaines;
      XiAllerA(TableRelationsCours, liens[k + 1]);
      TableRelationsCours->Semaines |= semaines;
      if (XiModifier(TableRelationsCours))
        NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
      SupprimerRelationParNumero(liens[k], true);
    }
    i = j;
  }
  if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  // The grouping of a course, or the links of a whole course against its fractions'.
  if (TableCours->Genre == kGenreCoursEntier) {
    UnionsLiensFractionsVB(cours, true);
    return;
  }
  if (Verification.AjusterRegroupementDuCours && Verification.AjusterRegroupementDuCours(false)) {
    SignalerAnomalie(kAnomalieRelationCours, kCibleCours, 1);
    if (V.Reparer) {
      Verification.AjusterRegroupementDuCours(true);
      const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
      if (entier != 0) UnionsLiensFractionsVB(entier, false);
    }
    if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  }
  // Weeks of each link against the course's.
  const bool fraction = TableCours->Genre == kGenreFraction;
  const bool mobile = TableCours->Mobile != 0;
  DomaineVB semainesCours = mobile ? TableCours->DomaineSemaines : TableCours->SemainesPlacees;
  if (fraction && mobile) semainesCours = TableCours->DomaineSemaines;
  if (fraction && mobile) {
    const uint32_t entier = CoursEntierDe(cours);
    SauverPointeurCours();
    if (entier != 0 && XiAllerA(TableCours, entier)) semainesCours = TableCours->DomaineSemaines;
    RestaurerPointeurCours();
  }
  const DomaineVB placees = TableCours->SemainesPlacees;
  const uint8_t n = fraction ? kAnomalieDomaineRelationFils : kAnomalieDomaineRelation;
  bool change = false;
  struct RecalculEntier {
    uint32_t Cours;
    const bool& Change;
    ~RecalculEntier() {
      if (!Change) return;
      const uint32_t entier = CoursEntierDe(Cours);
      if (entier != 0) UnionsLiensFractionsVB(entier, false);
    }
  } recalcul{fraction ? cours : 0, change};
  for (uint32_t l : LiensDuCoursVB(cours)) {
    if (!XiAllerA(TableRelationsCours, l)) continue;
    const DomaineVB s = TableRelationsCours->Semaines;
    const bool horsCours = !(s - semainesCours).EstVide();
    const bool manquePlacees = !mobile && (s & placees).EstVide();
    if (!horsCours && !manquePlacees) continue;
    XiAllerA(TableCours, cours);
    SignalerAnomalie(n, kCibleCours, 1);
    if (V.Reparer) {
      change = true;
      XiAllerA(TableRelationsCours, l);
      const DomaineVB reste = s & semainesCours;
      if (reste.EstVide() || manquePlacees) {
        SupprimerRelationParNumero(l, false);
      } else {
        TableRelationsCours->Semaines = reste;
        if (XiModifier(TableRelationsCours))
          NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
      }
    }
    if (ArretVB()) break;
  }
}

// ---- One course ----

void VerifierCoursCourantDansBase() {
  const uint32_t cours = XiNumeroCourant(TableCours);
  SuspendreEstampilleCours(false);
  struct Reprise {
    ~Reprise() { SuspendreEstampilleCours(true); }
  } reprise;
  const uint32_t aucune = AucunePlaceVB();

  // 1. A whole course of fewer than two fractions.
  if (TableCours->Genre == kGenreCoursEntier && FractionsDuCours(cours).size() < 2) {
    SignalerAnomalie(kAnomalieCompactage, kCibleCours, 1);
    if (V.Reparer && FractionsDuCours(cours).size() == 1) {
      CompacterCoursCourant(true, false);
      if (!XiAllerA(TableCours, cours)) return;
    }
  }
  if (ArretVB()) return;
  // 2. Fraction records and parenthood.
  for (uint32_t r : RecordsFractionsVB(cours)) {
    SauverPositionFractionsCours();
    const bool present = XiAllerA(TableFractionsCours, r);
    const uint32_t e = TableFractionsCours->CoursEntier, f = TableFractionsCours->Fraction;
    RestaurerPositionFractionsCours();
    if (!present) continue;
    const bool invalide = e == f || !CoursExisteVB(e) || !CoursExisteVB(f) || GenreCoursVB(f) != kGenreFraction ||
                          GenreCoursVB(e) != kGenreCoursEntier;
    if (!invalide) continue;
    XiAllerA(TableCours, cours);
    SignalerAnomalie(kAnomalieRelationParente, kCibleCours, 1);
    if (V.Reparer) SupprimerRecordFractionVB(r);
    if (ArretVB()) return;
  }
  XiAllerA(TableCours, cours);
  {
    bool parenteInvalide = false;
    if (TableCours->Genre == kGenreCoursEntier) parenteInvalide = FractionsDuCours(cours).empty();
    if (TableCours->Genre == kGenreFraction) parenteInvalide = CoursEntierDe(cours) == 0;
    if (TableCours->Genre > kGenreCoursSimple) parenteInvalide = true;
    if (parenteInvalide) {
      SignalerAnomalie(kAnomalieParente, kCibleCours, 1);
      if (V.Reparer) {
        if (TableCours->Genre == kGenreCoursEntier && EtatPlace(TableCours->Etat)) TableCours->Etat = kEtatAPlacer;
        TableCours->Genre = kGenreCoursSimple;
        ReecrireCoursVB();
      }
      if (ArretVB()) return;
    }
  }
  // 3. Courses that nothing holds: no domain and no week on any link.
  std::vector<uint32_t> eux{cours};
  if (TableCours->Genre == kGenreCoursEntier)
    for (uint32_t f : FractionsDuCours(cours)) eux.push_back(f);
  for (uint32_t c : eux) {
    if (!XiAllerA(TableCours, c) || !TableCours->DomaineSemaines.EstVide()) continue;
    bool semaines = false;
    for (uint32_t l : LiensDuCoursVB(c))
      if (XiAllerA(TableRelationsCours, l) && !TableRelationsCours->Semaines.EstVide()) semaines = true;
    if (semaines) continue;
    SignalerAnomalie(kAnomalieSansRessource, kCibleCours, 1);
    if (V.Reparer) {
      if (TableCours->Etat == kEtatVerrouille || TableCours->Etat == kEtatVerrouilleSouple) {
        TableCours->Etat = kEtatPlace;
        ReecrireCoursVB();
      }
      SupprimerCoursVB(c, true);
    }
    if (ArretVB()) return;
  }
  if (!XiAllerA(TableCours, cours)) return;
  // 4. Duration and protection.
  const uint32_t parJour = static_cast<uint32_t>(Geometrie.CreneauxParJour);
  if (TableCours->Duree == 0 || TableCours->Duree > parJour) {
    const uint32_t defaut = Verification.DureeParDefaut ? Verification.DureeParDefaut()
                                                        : static_cast<uint32_t>(Geometrie.CreneauxParHeure);
    CorrigerVB(kAnomalieDuree, &TypeCours::Duree, TableCours->Duree == 0 ? std::min(defaut, parJour) : parJour);
  }
  if (ArretVB()) return;
  if (TableCours->Genre != kGenreFraction && LireTexteCourt(TableCours->Proprietaire, 3).empty())
    CorrigerVB(kAnomalieProtection, &TypeCours::NiveauProtection, uint8_t{0});
  if (TableCours->Genre == kGenreCoursEntier) {
    const TypeCours w = *TableCours;
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      if (TableCours->Etat == kEtatNonPlacable && w.Etat != kEtatNonPlacable) {
        CorrigerVB(kAnomalieEtat, &TypeCours::Etat, kEtatAPlacer);
      }
      if (TableCours->NiveauProtection != w.NiveauProtection ||
          std::memcmp(TableCours->Proprietaire, w.Proprietaire, sizeof w.Proprietaire) != 0) {
        SignalerAnomalie(kAnomalieProtection, kCibleCours, 1);
        if (V.Reparer) {
          TableCours->NiveauProtection = w.NiveauProtection;
          std::memcpy(TableCours->Proprietaire, w.Proprietaire, sizeof w.Proprietaire);
          ReecrireCoursVB();
        }
      }
      if (ArretVB()) return;
    }
    XiAllerA(TableCours, cours);
  }
  if (ArretVB()) return;
  // 5. Places and states.
  if (TableCours->Genre != kGenreCoursEntier) {
    const bool place = EtatPlace(TableCours->Etat);
    const bool invalide = (place && TableCours->Place == aucune) || (!place && TableCours->Place != aucune) ||
                          (place && TableCours->Place % parJour + TableCours->Duree > parJour);
    if (invalide) {
      SignalerAnomalie(kAnomaliePlace, kCibleCours, 1);
      if (V.Reparer) {
        TableCours->Place = aucune;
        ReecrireCoursVB();
      }
      if (place) {
        SignalerAnomalie(kAnomalieEtat, kCibleCours, 1);
        if (V.Reparer) {
          TableCours->Etat = kEtatEchec;
          TableCours->CauseEchec = 0;
          ReecrireCoursVB();
        }
      }
    }
  } else {
    CorrigerVB(kAnomaliePlacePere, &TypeCours::Place, aucune);
    uint8_t etat = kEtatNonPlacable;
    for (uint32_t f : FractionsDuCours(cours))
      if (XiAllerA(TableCours, f)) etat = CombinerEtats(etat, TableCours->Etat);
    XiAllerA(TableCours, cours);
    if (!FractionsDuCours(cours).empty()) CorrigerVB(kAnomalieEtatPere, &TypeCours::Etat, etat);
  }
  if (ArretVB()) return;
  // 6. Week rules.
  if (TableCours->Genre == kGenreCoursEntier)
    ReglesCoursEntierVB(cours);
  else if (TableCours->Genre == kGenreCoursSimple)
    AppliquerSemainesVB(ReglesSimplesVB(*TableCours));
  if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  // 7. Links.
  VerifierLiensVB(cours);
  if (ArretVB() || !XiAllerA(TableCours, cours)) return;
  // 8. The differences of a split course's fractions.
  if (TableCours->Genre == kGenreCoursEntier) {
    const std::vector<uint32_t> fr = FractionsDuCours(cours);
    uint8_t d = 0;
    for (size_t a = 0; a + 1 < fr.size() && (d & 4) == 0; ++a)
      for (size_t b = a + 1; b < fr.size() && (d & 4) == 0; ++b) d |= ComparerFractions(fr[a], fr[b], kMasqueFusion);
    XiAllerA(TableCours, cours);
    const uint8_t ecrite = static_cast<uint8_t>(d & ~1u);
    if (TableCours->DifferencesFractions != ecrite) {
      SignalerAnomalie(kAnomalieCompactabilite, kCibleCours, 1);
      if (V.Reparer) {
        for (uint32_t f : fr)
          if (XiAllerA(TableCours, f) && TableCours->DifferencesFractions != ecrite) {
            TableCours->DifferencesFractions = ecrite;
            ReecrireCoursVB();
          }
        XiAllerA(TableCours, cours);
        TableCours->DifferencesFractions = ecrite;
        ReecrireCoursVB();
      }
    }
    if (d == 0 && fr.size() >= 2 && !ArretVB()) {
      SignalerAnomalie(kAnomalieCompactage, kCibleCours, 1);
      if (V.Reparer) CompacterCoursCourant(true, false);
    } else if (V.Reparer && fr.size() == 1) {
      // Left with one fraction by the deletions of this repair: it becomes a simple course.
      CompacterCoursCourant(true, false);
    }
  }
}

// ---- Stages ----

void EtapeEffacerAnomaliesVB() {
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    bool marque = false;
    for (uint8_t o : TableCours->Anomalies) marque = marque || o != 0;
    if (!marque) continue;
    std::memset(TableCours->Anomalies, 0, sizeof TableCours->Anomalies);
    XiModifier(TableCours);
  }
}

void EtapeCoursVB() {
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(XiNombre(TableCours)));
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) numeros.push_back(XiNumeroCourant(TableCours));
  for (uint32_t c : numeros) {
    if (!XiAllerA(TableCours, c)) continue;
    VerifierCoursCourantDansBase();
    if (ArretVB()) return;
  }
}

void EtapeLiensVB() {
  if (TableRelationsCours == nullptr) return;
  std::vector<uint32_t> orphelins;
  SauverPositionRessources();
  for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0)) {
    const uint32_t c = TableRelationsCours->Cours, r = TableRelationsCours->Ressource;
    const uint32_t l = XiNumeroCourant(TableRelationsCours);
    if (CoursExisteVB(c) && XiAllerA(TableRessources, r)) continue;
    orphelins.push_back(l);
    XiAllerA(TableRelationsCours, l);
    if (!V.Reparer && !V.Tout) break;
  }
  RestaurerPositionRessources();
  for (uint32_t l : orphelins) {
    SignalerAnomalie(kAnomalieRelationCours, kCibleAutre, 0);
    if (V.Reparer) SupprimerRelationParNumero(l, false);
    if (ArretVB()) return;
  }
}

void SignalerRessourceVB(uint8_t n) { SignalerAnomalie(n, kCibleRessource, 0); }

// The record numbers of a table in index 0 order, listed before a walk that may delete.
std::vector<uint32_t> NumerosVB(void* table) {
  std::vector<uint32_t> v;
  if (table == nullptr) return v;
  for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) v.push_back(XiNumeroCourant(table));
  return v;
}

// Families: kinds beyond the known ones, memberships of the wrong element kind or of a missing
// subject, a second membership of an element in one family. Mended in every mode, not reported.
void EtapeFamillesVB() {
  if (TableFamilles == nullptr) return;
  for (uint32_t f : NumerosVB(TableFamilles))
    if (XiAllerA(TableFamilles, f) && TableFamilles->Genre >= kNombreGenresFamille) SupprimerFamilleDe(f);
  if (TableRelationsFamilles == nullptr) return;
  std::vector<uint32_t> relations;
  for (bool b = XiPremier(TableRelationsFamilles, kIndexRelationFamilleElement); b;
       b = XiSuivant(TableRelationsFamilles, kIndexRelationFamilleElement))
    relations.push_back(XiNumeroCourant(TableRelationsFamilles));
  uint32_t element = 0, famille = 0;
  bool premiere = true;
  for (uint32_t r : relations) {
    if (!XiAllerA(TableRelationsFamilles, r)) continue;
    const TypeRelationFamille m = *TableRelationsFamilles;
    bool supprimer = !premiere && m.Element == element && m.Famille == famille;
    premiere = false;
    element = m.Element;
    famille = m.Famille;
    if (!supprimer && XiAllerA(TableFamilles, m.Famille)) {
      const uint8_t genre = TableFamilles->Genre;
      if (genre == kFamilleMatieres) {
        supprimer = !NumeroExiste(kEmplacementMatieres, m.Element);
      } else if (EmplacementElementsFamille(genre) == kEmplacementRessources) {
        const int32_t g = GenreDeLaRessource(m.Element);
        supprimer = (g == kGenreEnseignant && genre != kFamilleEnseignants) ||
                    (g == kGenreClasse && genre != kFamilleClasses) || (g == kGenreSalle && genre != kFamilleSalles);
      }
    }
    if (supprimer) SupprimerRelationFamilleDeNumero(r);
  }
}

// Unavailabilities of resources and courses: intervals brought inside the week, weeks into 1..52.
// Mended in every mode, not reported.
void EtapeIndisponibilitesVB() {
  const uint32_t aucune = AucunePlaceVB();
  if (aucune == 0) return;
  const uint32_t derniere = aucune - 1;
  const std::pair<TypeIndisponibilite*, int32_t> tables[] = {
      {TableIndisponibilitesRessources, kEmplacementIndisponibilitesRessources},
      {TableIndisponibilitesCours, kEmplacementIndisponibilitesCours}};
  for (const auto& [table, emplacement] : tables) {
    for (uint32_t i : NumerosVB(table)) {
      if (!XiAllerA(table, i)) continue;
      TypeIndisponibilite& d = *table;
      const TypeIndisponibilite avant = d;
      if (d.Dernier > derniere) d.Dernier = derniere;
      if (d.Premier > d.Dernier) d.Premier = d.Dernier;
      d.Semaines &= kDomaineComplet;
      if (d.Premier == avant.Premier && d.Dernier == avant.Dernier && d.Semaines == avant.Semaines) continue;
      if (XiModifier(table)) NotifierModificationTable(kOperationModification, NumerosTables[emplacement], d.Ident);
    }
  }
}

// A group without components and without courses.
bool GroupeVideVB(uint32_t r) {
  if (TableRessources->Genre != kGenreGroupe) return false;
  if (TableRelationsRessources != nullptr && NombreComposantesDuGroupe(r) > 0) return false;
  if (TableRelationsCours == nullptr) return true;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Ressource = r;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  const bool cours = (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent) && TableRelationsCours->Ressource == r;
  RestaurerPointeurRelations();
  XiAllerA(TableRessources, r);
  return !cours;
}

// ---- Overlaps ----

// What a resource's links take: the course, the link, the slots [Debut, Fin) and the weeks both the
// link and the placed course hold. Built once per resource and verification, dropped when a repair
// changes links.
struct OccupationVB {
  uint32_t Cours, Lien, Debut, Fin;
  DomaineVB Semaines;
};
using OccupationsVB = std::map<uint32_t, std::vector<OccupationVB>>;

const std::vector<OccupationVB>& OccupationsRessourceVB(uint32_t ressource, OccupationsVB& cache) {
  const auto it = cache.find(ressource);
  if (it != cache.end()) return it->second;
  std::vector<OccupationVB>& v = cache[ressource];
  const uint32_t aucune = AucunePlaceVB();
  SauverPointeurRelations();
  SauverPointeurCours();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Ressource = ressource;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableRelationsCours->Ressource == ressource; b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)) {
    const TypeRelationCours l = *TableRelationsCours;
    if (!XiAllerA(TableCours, l.Cours) || TableCours->Genre == kGenreCoursEntier || !EtatPlace(TableCours->Etat) ||
        TableCours->Place == aucune)
      continue;
    v.push_back({l.Cours, XiNumeroCourant(TableRelationsCours), TableCours->Place, TableCours->Place + TableCours->Duree,
                 l.Semaines & TableCours->SemainesPlacees});
  }
  RestaurerPointeurCours();
  RestaurerPointeurRelations();
  return v;
}

// The resources whose other courses a link of a class or part must not meet: the class and the parts
// hanging from it; the part and the parts joined to it by part links.
std::vector<uint32_t> RessourcesSousLienVB(uint32_t ressource, int32_t genre) {
  std::vector<uint32_t> v{ressource};
  if (genre == kGenreClasse && TableRelationsRessources != nullptr) {
    SauverPositionRelationsRessources();
    std::memset(TableRelationsRessources, 0, sizeof *TableRelationsRessources);
    TableRelationsRessources->GenrePremiere = kGenreClasse;
    TableRelationsRessources->Premiere = ressource;
    XiChercher(TableRelationsRessources, kIndexRelationDescendante);
    for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
         b && TableRelationsRessources->Premiere == ressource && TableRelationsRessources->GenrePremiere == kGenreClasse;
         b = XiSuivant(TableRelationsRessources, kIndexRelationDescendante))
      if (TableRelationsRessources->Seconde != ressource) v.push_back(TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
  } else if ((genre == kGenreTD || genre == kGenreOption) && TableLiensParties != nullptr) {
    SauverPositionLiensParties();
    std::memset(TableLiensParties, 0, sizeof *TableLiensParties);
    TableLiensParties->Premiere = ressource;
    XiChercher(TableLiensParties, kIndexLienPremierSecond);
    for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
         b && TableLiensParties->Premiere == ressource; b = XiSuivant(TableLiensParties, kIndexLienPremierSecond))
      if (TableLiensParties->Seconde != ressource) v.push_back(TableLiensParties->Seconde);
    RestaurerPositionLiensParties();
  }
  return v;
}

// The overlap check of one course that is not a whole course: its classes' and parts' links against
// what the resources under them take at the same time elsewhere (anomaly 18, the weeks taken off the
// link in repair mode), then each resource other than a group asked whether it is free for the
// placed course (a course not free is unplaced in repair mode). Answers whether something was found.
bool SuperpositionsCoursVB(uint32_t cours, OccupationsVB& occupations) {
  if (!XiAllerA(TableCours, cours) || TableCours->Genre == kGenreCoursEntier) return false;
  const uint32_t aucune = AucunePlaceVB();
  const uint32_t parJour = static_cast<uint32_t>(std::max(1, Geometrie.CreneauxParJour));
  const bool place = EtatPlace(TableCours->Etat) && TableCours->Place != aucune;
  const uint32_t debut = TableCours->Place, fin = TableCours->Place + TableCours->Duree;
  const DomaineVB placees = TableCours->SemainesPlacees;
  bool trouve = false;
  if (place) {
    for (uint32_t l : LiensDuCoursVB(cours)) {
      if (!XiAllerA(TableRelationsCours, l)) continue;
      const uint32_t ressource = TableRelationsCours->Ressource;
      const int32_t genre = GenreDeLaRessource(ressource);
      if (genre != kGenreClasse && genre != kGenreTD && genre != kGenreOption) continue;
      DomaineVB chevauchees;
      for (uint32_t y : RessourcesSousLienVB(ressource, genre))
        for (const OccupationVB& o : OccupationsRessourceVB(y, occupations))
          if (o.Cours != cours && o.Debut / parJour == debut / parJour && o.Debut < fin && debut < o.Fin)
            chevauchees |= o.Semaines;
      if (!XiAllerA(TableRelationsCours, l)) continue;
      chevauchees &= TableRelationsCours->Semaines & placees;
      if (chevauchees.EstVide()) continue;
      trouve = true;
      XiAllerA(TableCours, cours);
      SignalerAnomalie(kAnomalieSuperposition, kCibleCours, 1);
      if (V.Reparer && XiAllerA(TableRelationsCours, l)) {
        ReecrireLienVB(TableRelationsCours->Semaines - chevauchees);
        occupations.clear();
      }
      if (ArretVB()) return true;
    }
  }
  // Each resource other than a group, asked whether it is free for the course.
  if (!place || !Verification.SemainesEnConflit || !XiAllerA(TableCours, cours)) return trouve;
  bool enConflit = false;
  for (uint32_t l : LiensDuCoursVB(cours)) {
    if (!XiAllerA(TableRelationsCours, l)) continue;
    const uint32_t ressource = TableRelationsCours->Ressource;
    const DomaineVB semaines = TableRelationsCours->Semaines;
    if (GenreDeLaRessource(ressource) == kGenreGroupe) continue;
    XiAllerA(TableCours, cours);
    if ((Verification.SemainesEnConflit(ressource, placees) & semaines).EstVide()) continue;
    enConflit = true;
    break;
  }
  if (!enConflit || !XiAllerA(TableCours, cours)) return trouve;
  SignalerAnomalie(kAnomalieSuperposition, kCibleCours, 1);
  if (V.Reparer) {
    if (Verification.DeplacerCoursCourant) {
      Verification.DeplacerCoursCourant();
    } else {
      TableCours->Etat = kEtatEchec;
      TableCours->CauseEchec = 0;
      TableCours->Place = aucune;
      ReecrireCoursVB();
    }
    occupations.clear();
    if (ensembleCoursVB != nullptr) {
      const uint32_t entier = CoursEntierDe(cours);
      EnsembleAjouter(entier != 0 ? entier : cours, *ensembleCoursVB);
    }
  }
  return true;
}

// Whether a resource relation joins two kinds that may be joined.
bool PaireAutoriseeVB(const TypeRelationRessources& r) {
  const uint8_t a = r.GenrePremiere, b = r.GenreSeconde;
  const bool partieB = b == kGenreTD || b == kGenreOption;
  switch (a) {
    case kGenreEnseignant:
      return r.Premiere == r.Seconde;
    case kGenreGroupe:
      return r.Premiere == r.Seconde || b == kGenreClasse || partieB;
    case kGenreClasse:
      return r.Premiere == r.Seconde || partieB;
    case kGenreTD:
    case kGenreOption:
      return partieB;
    case kGenreSalle:
      return b == kGenreSalle;
    default:
      return true;
  }
}

void EtapeRelationsRessourcesVB() {
  if (TableRelationsRessources == nullptr) return;
  for (uint32_t n : NumerosVB(TableRelationsRessources)) {
    if (!XiAllerA(TableRelationsRessources, n) || PaireAutoriseeVB(*TableRelationsRessources)) continue;
    XiAllerA(TableRessources, TableRelationsRessources->Premiere);
    SignalerAnomalie(kAnomalieRelationRessource, kCibleRessource, 0);
    if (V.Reparer && XiAllerA(TableRelationsRessources, n)) SupprimerRelationRessources();
    if (ArretVB()) return;
  }
}

// The classes a part hangs from by a resource relation.
std::vector<uint32_t> RelationsClassesVB(uint32_t partie, uint8_t genre) {
  std::vector<uint32_t> v;
  SauverPositionRelationsRessources();
  std::memset(TableRelationsRessources, 0, sizeof *TableRelationsRessources);
  TableRelationsRessources->GenreSeconde = genre;
  TableRelationsRessources->Seconde = partie;
  TableRelationsRessources->GenrePremiere = kGenreClasse;
  XiChercher(TableRelationsRessources, kIndexRelationMontante);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableRelationsRessources->Seconde == partie && TableRelationsRessources->GenreSeconde == genre &&
       TableRelationsRessources->GenrePremiere == kGenreClasse;
       b = XiSuivant(TableRelationsRessources, kIndexRelationMontante))
    v.push_back(XiNumeroCourant(TableRelationsRessources));
  RestaurerPositionRelationsRessources();
  return v;
}

const std::string& NomRecuperationVB() {
  static const std::string nom = "##R\xE9\x63up\xE9ration\xA7\xA7";
  return nom;
}

// Anomaly 22 on the current resource: a named resource without its relation to itself; a named part
// not hanging from its partition's class alone (a part whose class is gone hangs from the recovery
// class, made when missing).
void RelationsRessourceVB(uint32_t r) {
  if (TableRelationsRessources == nullptr || NomRessourceCourante().empty()) return;
  if (!ChercherRelationPropre(r)) {
    XiAllerA(TableRessources, r);
    SignalerRessourceVB(kAnomalieRelationRessource);
    if (V.Reparer) CreerRelationRessources(r, r);
    if (ArretVB() || !XiAllerA(TableRessources, r)) return;
  }
  const uint8_t genre = TableRessources->Genre;
  if (genre != kGenreTD && genre != kGenreOption) return;
  uint32_t classe = 0;
  SauverPositionPartitions();
  if (TablePartitions != nullptr && AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition)) &&
      RessourceExiste(TablePartitions->Classe))
    classe = TablePartitions->Classe;
  RestaurerPositionPartitions();
  bool recuperation = false;
  if (classe == 0) {
    recuperation = true;
    SauverPositionRessources();
    if (ChercherRessourceCodeNom(kGenreClasse, "", NomRecuperationVB())) classe = XiNumeroCourant(TableRessources);
    RestaurerPositionRessources();
  }
  bool trouvee = false;
  for (uint32_t n : RelationsClassesVB(r, genre)) {
    if (!XiAllerA(TableRelationsRessources, n)) continue;
    if (classe != 0 && TableRelationsRessources->Premiere == classe) {
      trouvee = true;
      continue;
    }
    if (recuperation) continue;  // an orphan keeps what it hangs from; it only gains the recovery class
    XiAllerA(TableRessources, r);
    SignalerRessourceVB(kAnomalieRelationRessource);
    if (V.Reparer && XiAllerA(TableRelationsRessources, n)) SupprimerRelationRessources();
    if (ArretVB()) return;
  }
  if (trouvee) return;
  XiAllerA(TableRessources, r);
  SignalerRessourceVB(kAnomalieRelationRessource);
  if (!V.Reparer) return;
  if (classe == 0) {
    SauverPositionRessources();
    if (CreerRessource(kGenreClasse, "", NomRecuperationVB(), "", 0, false)) classe = XiNumeroCourant(TableRessources);
    RestaurerPositionRessources();
  }
  if (classe != 0) CreerRelationRessources(classe, r);
}

// Anomaly 15 on a room: limited access without an owner, and each of its limited-access entries.
void AccesLimitesSalleVB(uint32_t r) {
  if (TableRessources->Genre != kGenreSalle ||
      !LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire).empty())
    return;
  if (TableRessources->Salle.Protection != 0) {
    SignalerRessourceVB(kAnomalieProtection);
    if (V.Reparer) {
      TableRessources->Salle.Protection = 0;
      ReecrireRessourceVB();
    }
    if (ArretVB()) return;
  }
  if (TableAccesLimitesRessources == nullptr) return;
  std::vector<uint32_t> entrees;
  SauverPositionAccesLimitesRessources();
  *TableAccesLimitesRessources = TypeAccesRessource{};
  TableAccesLimitesRessources->GenreRessource = kGenreSalle;
  TableAccesLimitesRessources->Ressource = r;
  XiChercher(TableAccesLimitesRessources, kIndexAccesRessource);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableAccesLimitesRessources->Ressource == r && TableAccesLimitesRessources->GenreRessource == kGenreSalle;
       b = XiSuivant(TableAccesLimitesRessources, kIndexAccesRessource))
    entrees.push_back(XiNumeroCourant(TableAccesLimitesRessources));
  RestaurerPositionAccesLimitesRessources();
  for (uint32_t e : entrees) {
    XiAllerA(TableRessources, r);
    SignalerRessourceVB(kAnomalieProtection);
    if (V.Reparer && XiAllerA(TableAccesLimitesRessources, e)) SupprimerAccesRessource();
    if (ArretVB()) return;
  }
}

void EtapeRessourcesVB() {
  if (TableRessources == nullptr) return;
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    numeros.push_back(XiNumeroCourant(TableRessources));
  bool reservee[6] = {};
  for (uint32_t r : numeros) {
    if (!XiAllerA(TableRessources, r)) continue;
    // 32: a kind beyond the rooms.
    if (TableRessources->Genre > kGenreSalle) {
      SignalerRessourceVB(kAnomalieGenre);
      if (V.Reparer) {
        NotifierModificationTable(kOperationSuppression, NumeroTableRessources(), TableRessources->Numero);
        XiSupprimer(TableRessources);
      }
      if (ArretVB()) return;
      continue;
    }
    // 26: an empty name.
    const std::string nom = NomRessourceCourante(), code = CodeRessourceCourante();
    if (nom.empty()) {
      const uint8_t g = TableRessources->Genre;
      if (code.empty() && !reservee[g]) {
        reservee[g] = true;
      } else {
        SignalerRessourceVB(kAnomalieNomVide);
        if (V.Reparer) {
          if (!code.empty() && GroupeVideVB(r)) {
            SupprimerRessourceDe(r);
            if (ArretVB()) return;
            continue;
          }
          if (code.empty()) {
            NotifierModificationTable(kOperationSuppression, NumeroTableRessources(), TableRessources->Numero);
            XiSupprimer(TableRessources);
            if (ArretVB()) return;
            continue;
          }
          EcrireChaineCourte(TableRessources->Nom, kLongueurNom, code.substr(0, kLongueurNom));
          if (!ReecrireRessourceVB()) {
            XiAllerA(TableRessources, r);
            EcrireChaineCourte(TableRessources->Nom, kLongueurNom, NomRecuperationVB());
            ReecrireRessourceVB();
          }
        }
        if (ArretVB()) return;
      }
    }
    if (!XiAllerA(TableRessources, r)) continue;
    // 25: a partition number where the kind has none.
    const uint8_t g = TableRessources->Genre;
    if ((g == kGenreEnseignant || g == kGenreGroupe || g == kGenreClasse || g == kGenreSalle) &&
        TableRessources->NumeroPartition != 0) {
      SignalerRessourceVB(kAnomalieNumeroPartition);
      if (V.Reparer) {
        TableRessources->NumeroPartition = 0;
        ReecrireRessourceVB();
      }
      if (ArretVB()) return;
    }
    // 31: a class without its partition of empty name.
    if (g == kGenreClasse && !(NomRessourceCourante().empty() && CodeRessourceCourante().empty()) &&
        TablePartitions != nullptr && PartitionOptionsDeClasse(r) == 0) {
      SignalerRessourceVB(kAnomalieClasseSansPartition);
      if (V.Reparer) CreerPartition("", r);
      if (ArretVB() || !XiAllerA(TableRessources, r)) return;
    }
    // 27: a first name on a resource other than a teacher.
    if (g != kGenreEnseignant && !PrenomRessourceCourante().empty()) {
      SignalerRessourceVB(kAnomaliePrenom);
      if (V.Reparer) {
        const std::string ancienNom = NomRessourceCourante();
        EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "");
        for (int i = 2; !ReecrireRessourceVB() && i <= 999; ++i) {
          XiAllerA(TableRessources, r);
          EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "");
          EcrireChaineCourte(TableRessources->Nom, kLongueurNom, ancienNom.substr(0, 26) + "_" + std::to_string(i));
        }
      }
      if (ArretVB()) return;
    }
    // 15: a room in limited access without an owner; 22: the resource's own relations.
    if (!XiAllerA(TableRessources, r)) continue;
    AccesLimitesSalleVB(r);
    if (ArretVB()) return;
    if (!XiAllerA(TableRessources, r)) continue;
    RelationsRessourceVB(r);
    if (ArretVB()) return;
  }
}


// Part links joining neither a class and its own part nor two resources that may be linked.
void EtapeLiensPartiesVB() {
  if (TableLiensParties == nullptr) return;
  for (uint32_t n : NumerosVB(TableLiensParties)) {
    if (!XiAllerA(TableLiensParties, n)) continue;
    const uint32_t a = TableLiensParties->Premiere, b = TableLiensParties->Seconde;
    const int32_t ga = GenreDeLaRessource(a), gb = GenreDeLaRessource(b);
    const bool classeEtPartie = (ga == kGenreClasse && RessourceDeRattachementDe(b) == a) ||
                                (gb == kGenreClasse && RessourceDeRattachementDe(a) == b);
    if (classeEtPartie || VerifierLienParties(a, b) == 0) continue;
    XiAllerA(TableRessources, a);
    SignalerAnomalie(kAnomalieLienParties, kCibleRessource, 0);
    if (V.Reparer) SupprimerLienParties(a, b, true);
    if (ArretVB()) return;
  }
}

// Subject relations naming a missing subject. Mended in every mode, not reported.
void EtapeRelationsMatieresVB() {
  if (TableRelationsMatieres == nullptr) return;
  for (uint32_t n : NumerosVB(TableRelationsMatieres)) {
    if (!XiAllerA(TableRelationsMatieres, n)) continue;
    if (!NumeroExiste(kEmplacementMatieres, TableRelationsMatieres->Premiere) ||
        !NumeroExiste(kEmplacementMatieres, TableRelationsMatieres->Seconde))
      SupprimerRelationMatieresNumero(n);
  }
}

// The record verifiers of the contributions, their periods and the curricula's modules; with all
// off, each walk stops at its first invalid record. They report nothing here.
void EtapeVerificateursVB() {
  TVerificateurNetXi* const verificateurs[] = {VerificateurRelationsApportsPeriodes(),
                                               VerificateurRelationsCursusModules(), VerificateurApportsMatieres()};
  for (TVerificateurNetXi* v : verificateurs) {
    if (v == nullptr) continue;
    TErreur* erreur = nullptr;
    if (V.Tout) {
      v->Verifier(V.Reparer ? TypeOptionsVerification(1u << OV_AvecCorrection) : TypeOptionsVerification(0), erreur);
      delete erreur;
      continue;
    }
    DescripteurTablePersistante* d = DescripteurTable(v->NumeroTable());
    if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) continue;
    void* table = *d->VariableTable;
    XiSauverPosition(table);
    for (bool b = XiPremier(table, 0); b && erreur == nullptr; b = XiSuivant(table, 0)) v->VerifierArticle(erreur);
    XiRestaurerPosition(table);
    delete erreur;
  }
}

void EtapeSuperpositionsVB() {
  if (!V.Complete) return;
  OccupationsVB occupations;
  for (uint32_t c : NumerosVB(TableCours)) {
    if (!XiAllerA(TableCours, c) || TableCours->Genre == kGenreCoursEntier) continue;
    SuperpositionsCoursVB(c, occupations);
    if (ArretVB()) return;
  }
}

void ExecuterVerificationVB() {
  if (V.Complete) EtapeEffacerAnomaliesVB();
  EtapeFamillesVB();
  EtapeIndisponibilitesVB();
  using Etape = void (*)();
  const Etape etapes[] = {EtapeCoursVB,          EtapeLiensVB,           EtapeRelationsRessourcesVB,
                          EtapeRessourcesVB,     EtapeLiensPartiesVB,    EtapeRelationsMatieresVB,
                          EtapeVerificateursVB,  EtapeSuperpositionsVB};
  for (Etape e : etapes) {
    e();
    if (ArretVB()) return;
  }
}

std::string DeuxChiffresVB(int v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

}  // namespace

const char* NomAnomalie(uint8_t n) { return n < kNombreAnomalies ? kNomsAnomalies[n] : ""; }

uint64_t AnomaliesRessource(uint32_t ressource) {
  const auto it = anomaliesRessourcesVB.find(ressource);
  return it == anomaliesRessourcesVB.end() ? 0 : it->second;
}

uint8_t SignalerAnomalie(uint8_t n, uint8_t cible, uint8_t marquer) {
  const uint64_t bit = uint64_t{1} << n;
  V.Anomalies |= bit;
  switch (cible) {
    case kCibleCours: {
      if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) break;
      MarquerAnomalieCoursVB(n);
      ReecrireCoursVB();
      ++V.AnomaliesCours;
      const uint64_t masque = TableCours->Mobile ? kMasqueMobile : kMasqueFixe;
      if (V.Tout && ensembleCoursVB != nullptr && marquer != 0 && (masque & bit) == 0) {
        uint32_t c = XiNumeroCourant(TableCours);
        if (TableCours->Genre == kGenreFraction && CoursEntierDe(c) != 0) c = CoursEntierDe(c);
        EnsembleAjouter(c, *ensembleCoursVB);
      }
      break;
    }
    case kCibleRessource:
      if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0)
        anomaliesRessourcesVB[XiNumeroCourant(TableRessources)] |= bit;
      ++V.AnomaliesRessources;
      break;
    default:
      ++V.AnomaliesAutres;
  }
  return 1;
}

uint8_t VerifierBase(uint8_t mode, uint8_t patience, EnsembleCardinaux* cours) {
  if (TableCours == nullptr) return 0;
  CommandeEnCours enCours(CM_VERIFIER_BASE);
  if (EstHorsModeExclusif() == 1) {
    const uint8_t payload[2] = {mode, static_cast<uint8_t>(cours != nullptr ? 1 : 0)};
    std::vector<uint8_t> reponse;
    if (cours != nullptr) reponse.resize(4 + 4 * static_cast<size_t>(XiNombre(TableCours)));
    const uint8_t resultat =
        EnvoyerCommandeServeur(CM_VERIFIER_BASE, 0, sizeof payload, payload, patience != 0,
                               reponse.empty() ? nullptr : reponse.data(), static_cast<int32_t>(reponse.size()));
    if (cours != nullptr && resultat != 0) {
      EnsembleVider(*cours);
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableCours,
                                           kEmplacementCours, *cours);
    }
    return resultat;
  }
  V.Reparer = mode == kModeReparer;
  V.Tout = mode != kModeVerifierRapide;
  V.AnomaliesCours = V.AnomaliesRessources = V.AnomaliesAutres = 0;
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  if (mode == kModeReparer && Verification.LireSelection) Verification.LireSelection(selection);
  V.EnCours = true;
  V.Anomalies = 0;
  anomaliesRessourcesVB.clear();
  ensembleCoursVB = cours;
  V.Complete = true;
  SauverPointeurCours();
  if (patience != 0 && Verification.MontrerPatience) {
    Verification.MontrerPatience("SupTestsVerificationEnCours");
    ExecuterVerificationVB();
    if (Verification.CacherPatience) Verification.CacherPatience();
  } else {
    ExecuterVerificationVB();
  }
  RestaurerPointeurCours();
  if (V.Anomalies == 0 || mode == kModeReparer) {
    Globales.Verification.DerniereVerification = MaintenantCours();
    if (V.Anomalies != 0) {
      Globales.Verification.DerniereReparation = Globales.Verification.DerniereVerification;
      Globales.Verification.ErreursCours = V.AnomaliesCours;
      Globales.Verification.ErreursRessources = V.AnomaliesRessources;
    }
  }
  ensembleCoursVB = nullptr;
  if (mode == kModeReparer && Verification.FixerSelection) Verification.FixerSelection(selection);
  EnsembleLiberer(selection);
  if (V.Reparer && V.Anomalies != 0) MarquerBaseModifiee();
  V.EnCours = false;
  V.Complete = false;
  return V.Anomalies != 0 ? 1 : 0;
}

uint8_t VerifierCoursCourant(uint8_t reparer) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || V.EnCours) return 1;
  V.Reparer = V.Tout = reparer != 0;
  V.Anomalies = 0;
  ensembleCoursVB = nullptr;
  const uint32_t cours = XiNumeroCourant(TableCours);
  VerifierCoursCourantDansBase();
  if (XiAllerA(TableCours, cours)) {
    std::vector<uint32_t> eux{cours};
    if (TableCours->Genre == kGenreCoursEntier) eux = FractionsDuCours(cours);
    OccupationsVB occupations;
    for (uint32_t c : eux) SuperpositionsCoursVB(c, occupations);
  }
  XiAllerA(TableCours, cours);
  if (V.Reparer && V.Anomalies != 0) MarquerBaseModifiee();
  return V.Anomalies == 0 ? 1 : 0;
}

uint8_t VerifierCours(uint32_t cours, uint8_t reparer) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return 1;
  return VerifierCoursCourant(reparer);
}

std::string TexteRapportReparation() {
  const std::string base = velcor::platform::DepuisChemin(velcor::platform::VersChemin(NomFichierBase).stem());
  const double maintenant = MaintenantCours();
  const double fraction = maintenant - static_cast<double>(velcor::platform::JourEntier(maintenant));
  int s = static_cast<int>(fraction * 86400.0 + 0.5);
  if (s >= 86400) s = 86399;
  const std::string heure = DeuxChiffresVB(s / 3600) + ":" + DeuxChiffresVB(s / 60 % 60) + ":" + DeuxChiffresVB(s % 60);
  const std::string premiere = "R\xE9paration de la base \"" + base + "\" (v." +
                               (Verification.VersionBase ? Verification.VersionBase() : std::string()) + ") par " +
                               (Verification.VersionProgramme ? Verification.VersionProgramme() : std::string()) +
                               " effectu\xE9\x65 le " + velcor::platform::DateCourte(maintenant) + " \xE0 " + heure + " :";
  std::string texte = premiere + "\r\n" + std::string(premiere.size(), '-') + "\r\n";
  for (uint8_t n = 0; n < kNombreAnomalies; ++n)
    if ((V.Anomalies >> n) & 1) texte += std::string("\t") + NomAnomalie(n);
  texte += "\r\n";
  return texte;
}

void EcrireRapportReparation() {
  CommandeEnCours enCours(CM_RAPPORT_REPARATION);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_RAPPORT_REPARATION, 0, 0, nullptr, false, nullptr, 0);
    return;
  }
  AjouterAuJournal(TexteRapportReparation());
}

void InitialiserModuleVerificationBase() {
  ServicesRessources.VerificationBaseEnCours = [] { return DerniereVerification.EnCours; };
}

void FinaliserModuleVerificationBase() { ServicesRessources.VerificationBaseEnCours = nullptr; }
