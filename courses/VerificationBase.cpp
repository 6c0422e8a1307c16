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
#include "data/tables/Ressources.h"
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

// Deletes a course with its links and fraction records; the course table ends nowhere in particular.
void SupprimerCoursVB(uint32_t cours) {
  if (!XiAllerA(TableCours, cours)) return;
  SupprimerFractionCourante();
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
  for (uint32_t f : aSupprimer) SupprimerCoursVB(f);
  if (!XiAllerA(TableCours, entier)) return;
  AppliquerSemainesVB(w);
}

// ---- Links of a course ----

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
  // Weeks of each link against the course's.
  if (!XiAllerA(TableCours, cours) || TableCours->Genre == kGenreCoursEntier) return;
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
  for (uint32_t l : LiensDuCoursVB(cours)) {
    if (!XiAllerA(TableRelationsCours, l)) continue;
    const DomaineVB s = TableRelationsCours->Semaines;
    const bool horsCours = !(s - semainesCours).EstVide();
    const bool manquePlacees = !mobile && (s & placees).EstVide();
    if (!horsCours && !manquePlacees) continue;
    XiAllerA(TableCours, cours);
    SignalerAnomalie(n, kCibleCours, 1);
    if (V.Reparer) {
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
      SupprimerCoursVB(c);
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

void EtapeRessourcesVB() {
  if (TableRessources == nullptr) return;
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    numeros.push_back(XiNumeroCourant(TableRessources));
  bool reservee[6] = {};
  const std::string recuperation = "##R\xE9\x63up\xE9ration\xA7\xA7";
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
          if (code.empty()) {
            NotifierModificationTable(kOperationSuppression, NumeroTableRessources(), TableRessources->Numero);
            XiSupprimer(TableRessources);
            if (ArretVB()) return;
            continue;
          }
          EcrireChaineCourte(TableRessources->Nom, kLongueurNom, code.substr(0, kLongueurNom));
          if (!ReecrireRessourceVB()) {
            XiAllerA(TableRessources, r);
            EcrireChaineCourte(TableRessources->Nom, kLongueurNom, recuperation);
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
  }
}

void ExecuterVerificationVB() {
  if (V.Complete) EtapeEffacerAnomaliesVB();
  using Etape = void (*)();
  const Etape etapes[] = {EtapeCoursVB, EtapeLiensVB, EtapeRessourcesVB};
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
