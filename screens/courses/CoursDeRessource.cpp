#include "screens/courses/CoursDeRessource.h"

#include <algorithm>
#include <deque>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"

namespace velcor::ecrans {

namespace {

// One link of a course: its resource, the resource's kind and the link's weeks.
struct LienCoursDeRessource {
  uint32_t Ressource;
  uint8_t Genre;
  TypeDomaineHebdomadaire Semaines;
};

std::vector<LienCoursDeRessource> LiensDuCoursCDR(uint32_t cours) {
  std::vector<LienCoursDeRessource> liens;
  if (TableRelationsCours == nullptr) return liens;
  XiSauverPosition(TableRelationsCours);
  std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof(TypeRelationCours));
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    liens.push_back({TableRelationsCours->Ressource, TableRelationsCours->Genre, TableRelationsCours->Semaines});
  XiRestaurerPosition(TableRelationsCours);
  return liens;
}

// The links of a resource: course and weeks, a room group's several links to one course merged.
std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> LiensDeLaRessourceCDR(uint32_t ressource) {
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liens;
  if (TableRelationsCours == nullptr) return liens;
  XiSauverPosition(TableRelationsCours);
  std::memset(static_cast<void*>(TableRelationsCours), 0, sizeof(TypeRelationCours));
  TableRelationsCours->Ressource = ressource;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0; b && TableRelationsCours->Ressource == ressource;
       b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)) {
    if (!liens.empty() && liens.back().first == TableRelationsCours->Cours)
      liens.back().second |= TableRelationsCours->Semaines;
    else
      liens.emplace_back(TableRelationsCours->Cours, TableRelationsCours->Semaines);
  }
  XiRestaurerPosition(TableRelationsCours);
  return liens;
}

struct RessourceCDR {
  uint32_t Numero = 0;
  uint8_t Genre = 0;
  uint32_t Rattachement = 0;
  int32_t Rang = 0;
  bool HorsDecompte = false;
  int32_t Quotite = 0;   // a teacher's service quota (hundredths of an hour)
  uint32_t Cursus = 0;   // a class's curriculum
};

bool LireRessourceCDR(uint32_t numero, RessourceCDR& r) {
  if (TableRessources == nullptr || !XiAllerA(TableRessources, numero)) return false;
  r.Numero = numero;
  r.Genre = TableRessources->Genre;
  r.Rattachement = numero;
  r.HorsDecompte = false;
  r.Quotite = r.Genre == kGenreEnseignant ? TableRessources->Enseignant.QuotiteService : 0;
  r.Cursus = r.Genre == kGenreClasse ? TableRessources->Classe.Cursus : 0;
  if (r.Genre == kGenreTD || r.Genre == kGenreOption) {
    // A division part counts under its class; one whose outside-the-count flag is set is listed
    // without adding to the totals.
    r.HorsDecompte = TableRessources->HorsEnseignement != 0;
    uint32_t classe = 0;
    ParcourirRessourcesMeres(kGenreClasse, [](void* d) {
      *static_cast<uint32_t*>(d) = XiNumeroCourant(TableRessources);
      return true;
    }, &classe);
    if (classe != 0) r.Rattachement = classe;
  }
  return true;
}

bool AjouterPartieCDR(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

std::vector<uint32_t> PartiesDeLaClasseCDR(uint32_t classe) {
  std::vector<uint32_t> parties;
  ParcourirTDDeLaClasse(classe, &AjouterPartieCDR, &parties);
  ParcourirOptionsDeLaClasse(classe, &AjouterPartieCDR, &parties);
  return parties;
}

int32_t CreneauxParHeureCDR() { return Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1; }

int32_t CoefficientPonderationCDR(uint32_t ponderation) {
  if (TablePonderations == nullptr || ponderation == 0) return 36000;
  XiSauverPosition(TablePonderations);
  const int32_t v = XiAllerA(TablePonderations, ponderation) ? static_cast<int32_t>(TablePonderations->Valeur) : 36000;
  XiRestaurerPosition(TablePonderations);
  return v;
}

std::string NomDeTexteCourtCDR(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// The hours a curriculum brings of a subject, all typologies together (hundredths of an hour).
std::map<uint32_t, int32_t> ApportsDuCursusCDR(uint32_t cursus) {
  std::map<uint32_t, int32_t> apports;
  if (TableApportsMatieres == nullptr || cursus == 0) return apports;
  XiSauverPosition(TableApportsMatieres);
  for (bool b = XiPremier(TableApportsMatieres, kIndexApportElement); b; b = XiSuivant(TableApportsMatieres, kIndexApportElement))
    if (TableApportsMatieres->GenreElement == kGenreApportCursus && TableApportsMatieres->Element == cursus)
      apports[TableApportsMatieres->Matiere] += TableApportsMatieres->Heures;
  XiRestaurerPosition(TableApportsMatieres);
  return apports;
}

}  // namespace

TDateTime PremierJourOuvreSemaine(int32_t semaine) {
  const TParametresBase& p = ParametresDeLaBase();
  return TJourTS::DateDuJourDeSemaine(p.PremierJourOuvre(), semaine, p.PremiereDate());
}

TDateTime DernierJourOuvreSemaine(int32_t semaine) {
  const TParametresBase& p = ParametresDeLaBase();
  return TJourTS::DateDuJourDeSemaine(p.DernierJourOuvre(), semaine, p.PremiereDate());
}

int32_t SemaineDeDate(TDateTime date) {
  const TDateTime lundi = TJourTS::DateDuJour(1, ParametresDeLaBase().PremiereDate());
  const double jours = static_cast<double>(date) - static_cast<double>(lundi);
  if (jours < 0) return 0;
  const int32_t s = static_cast<int32_t>(jours / 7) + 1;
  return s <= kDerniereSemaineDomaine ? s : 0;
}

void TTableCoursDeRessource::Vider() {
  lignes_.clear();
  parCours_.clear();
  chronologique_.clear();
  ordonne_ = ordonneChrono_ = false;
}

void TTableCoursDeRessource::Construire(const DemandeCoursDeRessource& d) {
  Vider();
  dateDebut_ = dateFin_ = 0;
  if (TableRessources == nullptr || TableCours == nullptr || d.Semaines.EstVide()) return;
  const TParametresBase& p = ParametresDeLaBase();
  int32_t premiere = 0, derniere = 0;
  for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (d.Semaines.Contient(w)) {
      if (premiere == 0) premiere = w;
      derniere = w;
    }
  // The dates are kept inside the weeks: one outside them goes to the first or last working day.
  dateDebut_ = d.DateDebut;
  if (dateDebut_ == 0 || SemaineDeDate(dateDebut_) != premiere) dateDebut_ = PremierJourOuvreSemaine(premiere);
  dateFin_ = d.DateFin;
  if (dateFin_ == 0 || SemaineDeDate(dateFin_) != derniere) dateFin_ = DernierJourOuvreSemaine(derniere);
  if (dateFin_ < dateDebut_) dateFin_ = dateDebut_;
  const int32_t semaineDebut = SemaineDeDate(dateDebut_), semaineFin = SemaineDeDate(dateFin_);
  const int32_t jourDebut = TJourTS::JourDeLaDate(dateDebut_), jourFin = TJourTS::JourDeLaDate(dateFin_);
  TypeDomaineHebdomadaire periode;
  for (int32_t w = semaineDebut; w >= 1 && w <= semaineFin; ++w) periode.Inclure(w);

  // The resources walked, a class followed by its parts when they are included.
  XiSauverPosition(TableRessources);
  XiSauverPosition(TableCours);
  std::vector<RessourceCDR> ressources;
  std::unordered_map<uint32_t, int32_t> rangs;
  auto ajouter = [&](uint32_t numero) {
    if (rangs.count(numero) != 0) return;
    RessourceCDR r;
    if (!LireRessourceCDR(numero, r)) return;
    r.Rang = static_cast<int32_t>(ressources.size()) + 1;
    rangs[numero] = r.Rang;
    ressources.push_back(r);
  };
  for (uint32_t r : d.Ressources) {
    ajouter(r);
    if (d.AvecParties && GenreDeLaRessource(r) == kGenreClasse)
      for (uint32_t partie : PartiesDeLaClasseCDR(r)) ajouter(partie);
  }
  auto rangDe = [&](uint32_t numero) {
    const auto it = rangs.find(numero);
    return it != rangs.end() ? it->second : 0;
  };

  const int32_t parHeure = CreneauxParHeureCDR();
  const int32_t placesSemaine = Geometrie.PlacesParSemaine;
  std::unordered_map<uint32_t, std::vector<LienCoursDeRessource>> liensDesCours;
  // A chronological session already listed: (attachment, date, place, course) -> row.
  std::map<std::tuple<uint32_t, double, int32_t, uint32_t>, size_t> seancesVues;

  for (const RessourceCDR& r : ressources) {
    for (const auto& [cours, semainesLien] : LiensDeLaRessourceCDR(r.Numero)) {
      if ((semainesLien & d.Semaines).EstVide()) continue;
      if (!XiAllerA(TableCours, cours)) continue;
      const TypeCours c = *TableCours;
      const bool place = EtatPlace(c.Etat) && c.Place < static_cast<uint32_t>(placesSemaine);
      const bool variable = !place && c.StatutPlace == 1;
      if (variable && !(c.DomaineSemaines - periode).EstVide()) continue;
      if (d.CoursExtraits && c.DansExtraction == 0) continue;
      if (!d.CoursNonPlaces && !place) continue;
      if (d.Impression && TableMatieres != nullptr && XiAllerA(TableMatieres, c.Matiere) && TableMatieres->NonImprimable != 0)
        continue;
      const int32_t jour = place ? p.JourDuCreneau(static_cast<int32_t>(c.Place)) : 0;
      TypeDomaineHebdomadaire semaines = periode;
      if (place) {
        if (jour < jourDebut) semaines.Exclure(semaineDebut);
        if (jour > jourFin) semaines.Exclure(semaineFin);
      }
      semaines &= place ? c.SemainesPlacees : c.DomaineSemaines;
      semaines &= d.Semaines;
      semaines &= semainesLien;
      if (place && !d.JoursFeries && !d.Impression && NombreJoursFeries() != 0)
        semaines -= SemainesFerieesDuJour(jour, semaines, p.PremiereDate());
      const int32_t nombreSemaines = TMethodesDomaine::NombreSemaines(semaines);
      if (nombreSemaines == 0) continue;
      int32_t seances = nombreSemaines;
      if (!place) {
        seances = static_cast<int32_t>(c.NombreSemaines);
        if (c.Mobile != kModeCumulatif) seances = std::min(seances, nombreSemaines);
      }
      const int32_t duree = static_cast<int32_t>(static_cast<int64_t>(c.Duree) * 3600 / parHeure);
      const int32_t ponderee =
          static_cast<int32_t>(static_cast<int64_t>(duree) * CoefficientPonderationCDR(c.Ponderation) / 36000);
      const uint32_t regroupement = d.Regroupement == kRegroupementFamille
                                        ? (d.Famille != 0 ? SousFamilleDeLElement(d.Famille, c.Matiere) : 0)
                                        : c.Typologie;
      auto& liens = liensDesCours[cours];
      if (liens.empty()) liens = LiensDuCoursCDR(cours);
      int32_t passe = 0;
      while (seances > 0) {
        for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine && seances > 0; ++w) {
          if (!semaines.Contient(w)) continue;
          --seances;
          TypeLigneCoursDeRessource l;
          l.Niveau = kNiveauSeance;
          l.Cours = cours;
          l.Ressource = r.Numero;
          l.Rattachement = r.Rattachement;
          l.Regroupement = regroupement;
          l.Matiere = c.Matiere;
          l.Duree = duree;
          l.DureePonderee = ponderee;
          l.Etat = c.Etat;
          l.HorsDecompte = r.HorsDecompte ? 1 : 0;
          if (place) {
            l.Date = TJourTS::DateDuJourDeSemaine(jour, w, p.PremiereDate());
            l.Place = static_cast<int32_t>(c.Place);
          } else {
            l.Date = DernierJourOuvreSemaine(w);
            l.Place = placesSemaine + (variable ? passe : 0);
          }
          if (d.Ordre == kOrdreChronologique) {
            const auto cle = std::make_tuple(r.Rattachement, static_cast<double>(l.Date), l.Place, cours);
            const auto vue = seancesVues.find(cle);
            if (vue != seancesVues.end()) {
              lignes_[vue->second].Principales.push_back(r.Numero);
              continue;
            }
            seancesVues[cle] = lignes_.size();
          }
          l.Principales.push_back(r.Numero);
          for (const LienCoursDeRessource& lien : liens) {
            if (!lien.Semaines.Contient(w) || lien.Ressource == r.Numero) continue;
            if (lien.Genre == kGenreSalle) {
              l.Salles.push_back(lien.Ressource);
            } else if (r.Genre == kGenreEnseignant ? (lien.Genre == kGenreClasse || lien.Genre == kGenreTD ||
                                                      lien.Genre == kGenreOption)
                                                   : lien.Genre == kGenreEnseignant) {
              l.Secondaires.push_back(lien.Ressource);
            }
          }
          l.Affiche = d.NiveauDeploiement >= kNiveauSeance ? 1 : 0;
          lignes_.push_back(std::move(l));
        }
        ++passe;
      }
    }
  }

  // The totals.
  auto cleTotal = [](uint32_t rattachement, uint32_t ressource, int32_t niveau, uint32_t regroupement, uint32_t matiere) {
    return std::make_tuple(rattachement, ressource, niveau, regroupement, matiere);
  };
  std::map<std::tuple<uint32_t, uint32_t, int32_t, uint32_t, uint32_t>, size_t> totaux;
  // A deque: the references `total` answers stay valid while more totals are made.
  std::deque<TypeLigneCoursDeRessource> lignesTotaux;
  auto total = [&](uint32_t rattachement, uint32_t ressource, int32_t niveau, uint32_t regroupement,
                   uint32_t matiere) -> TypeLigneCoursDeRessource& {
    const auto cle = cleTotal(rattachement, ressource, niveau, regroupement, matiere);
    const auto it = totaux.find(cle);
    if (it != totaux.end()) return lignesTotaux[it->second];
    TypeLigneCoursDeRessource t;
    t.Niveau = niveau;
    t.Ressource = ressource;
    t.Rattachement = rattachement;
    t.Regroupement = regroupement;
    t.Matiere = matiere;
    t.SansCours = 1;
    t.Affiche = d.NiveauDeploiement >= niveau ? 1 : 0;
    const RessourceCDR* r = nullptr;
    for (const RessourceCDR& x : ressources)
      if (x.Numero == ressource) r = &x;
    t.HorsDecompte = r != nullptr && r->HorsDecompte ? 1 : 0;
    totaux[cle] = lignesTotaux.size();
    lignesTotaux.push_back(t);
    return lignesTotaux.back();
  };
  // Every attachment gets its resource total, courses or not.
  for (const RessourceCDR& r : ressources)
    if (r.Rattachement == r.Numero) total(r.Numero, r.Numero, kNiveauTotalRessource, 0, 0);
  const bool parCours = d.Ordre == kOrdreParCours;
  for (TypeLigneCoursDeRessource& s : lignes_) {
    const bool compte = s.HorsDecompte == 0;
    if (parCours) {
      TypeLigneCoursDeRessource& m = total(s.Rattachement, s.Ressource, kNiveauTotalMatiere, s.Regroupement, s.Matiere);
      TypeLigneCoursDeRessource& g = total(s.Rattachement, s.Ressource, kNiveauTotalRegroupement, s.Regroupement, 0);
      if (compte) {
        m.Duree += s.Duree;
        m.DureePonderee += s.DureePonderee;
        g.Duree += s.Duree;
        g.DureePonderee += s.DureePonderee;
      }
      m.SansCours = g.SansCours = 0;
    }
    TypeLigneCoursDeRessource& t = total(s.Rattachement, s.Rattachement, kNiveauTotalRessource, 0, 0);
    t.SansCours = 0;
    if (compte) {
      t.Duree += s.Duree;
      t.DureePonderee += s.DureePonderee;
    }
  }
  // A teacher's quota and the gap to it; a class's curriculum contributions by subject.
  for (const RessourceCDR& r : ressources) {
    if (r.Rattachement != r.Numero) continue;
    TypeLigneCoursDeRessource& t = total(r.Numero, r.Numero, kNiveauTotalRessource, 0, 0);
    if (r.Genre == kGenreEnseignant && r.Quotite != 0) {
      t.Apport = r.Quotite * 36;
      t.Ecart = t.DureePonderee - t.Apport;
    }
    if (r.Genre == kGenreClasse && parCours && d.Regroupement == kRegroupementTypologie) {
      for (const auto& [matiere, heures] : ApportsDuCursusCDR(r.Cursus)) {
        const int32_t apport = heures * 36;
        // The subject's totals under the class, in whatever typology its courses are.
        bool trouve = false;
        const size_t nombreTotaux = lignesTotaux.size();
        for (size_t i = 0; i < nombreTotaux; ++i) {
          TypeLigneCoursDeRessource& m = lignesTotaux[i];
          if (m.Niveau == kNiveauTotalMatiere && m.Ressource == r.Numero && m.Matiere == matiere && !trouve) {
            m.Apport = apport;
            m.Ecart = m.Duree - apport;
            TypeLigneCoursDeRessource& g = total(r.Numero, r.Numero, kNiveauTotalRegroupement, m.Regroupement, 0);
            g.Apport += m.Apport;
            g.Ecart += m.Ecart;
            trouve = true;
          }
        }
        if (!trouve && d.AvecApport) {
          TypeLigneCoursDeRessource& m = total(r.Numero, r.Numero, kNiveauTotalMatiere, 0, matiere);
          m.Apport = apport;
          m.Ecart = -apport;
          TypeLigneCoursDeRessource& g = total(r.Numero, r.Numero, kNiveauTotalRegroupement, 0, 0);
          g.Apport += apport;
          g.Ecart -= apport;
        }
        TypeLigneCoursDeRessource& tc = total(r.Numero, r.Numero, kNiveauTotalRessource, 0, 0);
        tc.Apport += apport;
      }
      if (t.Apport != 0) t.Ecart = t.Duree - t.Apport;
    }
  }
  for (TypeLigneCoursDeRessource& t : lignesTotaux) {
    // A resource total without course is kept only for a teacher with a quota asked for.
    if (t.Niveau == kNiveauTotalRessource && t.SansCours != 0) {
      const int32_t g = GenreDeLaRessource(t.Ressource);
      const bool garder = g == kGenreEnseignant ? (d.AvecApport && t.Apport != 0) : true;
      if (!garder) continue;
    }
    lignes_.push_back(std::move(t));
  }

  // Sort keys: resources by their rank among those asked, groupings and subjects by name.
  std::map<uint32_t, std::string> nomsRegroupements, nomsMatieres;
  for (const TypeLigneCoursDeRessource& l : lignes_) {
    if (l.Regroupement != 0 && nomsRegroupements.count(l.Regroupement) == 0) {
      std::string nom;
      if (d.Regroupement == kRegroupementFamille) {
        if (TableSousFamilles != nullptr && XiAllerA(TableSousFamilles, l.Regroupement)) nom = NomSousFamilleCourante();
      } else if (TableTypologiesCours != nullptr && XiAllerA(TableTypologiesCours, l.Regroupement)) {
        nom = NomDeTexteCourtCDR(TableTypologiesCours->Nom);
      }
      nomsRegroupements[l.Regroupement] = nom;
    }
    if (l.Matiere != 0 && nomsMatieres.count(l.Matiere) == 0)
      nomsMatieres[l.Matiere] =
          TableMatieres != nullptr && XiAllerA(TableMatieres, l.Matiere) ? NomDeTexteCourtCDR(TableMatieres->Libelle) : "";
  }
  auto rangsParNom = [](const std::map<uint32_t, std::string>& noms) {
    std::vector<std::pair<std::string, uint32_t>> v;
    for (const auto& [n, nom] : noms) v.emplace_back(nom, n);
    std::sort(v.begin(), v.end());
    std::unordered_map<uint32_t, int32_t> rangs;
    for (size_t i = 0; i < v.size(); ++i) rangs[v[i].second] = static_cast<int32_t>(i) + 1;
    return rangs;
  };
  const auto rangsRegroupements = rangsParNom(nomsRegroupements), rangsMatieres = rangsParNom(nomsMatieres);
  for (TypeLigneCoursDeRessource& l : lignes_) {
    l.RangRessource = rangDe(l.Ressource);
    l.RangRattachement = rangDe(l.Rattachement);
    l.RangRegroupement = l.Regroupement != 0 ? rangsRegroupements.at(l.Regroupement) : 0;
    l.RangMatiere = l.Matiere != 0 ? rangsMatieres.at(l.Matiere) : 0;
  }
  XiRestaurerPosition(TableCours);
  XiRestaurerPosition(TableRessources);
}

namespace {

// A row's place in an order, computed once per sort: the fields compared in turn.
struct CleCDR {
  int32_t A = 0, B = 0, C = 0, D = 0, E = 0;
  double Date = 0;
  int32_t Place = 0;
  uint32_t Cours = 0;
  int32_t Niveau = 0, Rang = 0;
};

bool AvantCDR(const CleCDR& x, const CleCDR& y) {
  if (x.A != y.A) return x.A < y.A;
  if (x.B != y.B) return x.B < y.B;
  if (x.C != y.C) return x.C < y.C;
  if (x.D != y.D) return x.D < y.D;
  if (x.E != y.E) return x.E < y.E;
  if (x.Date != y.Date) return x.Date < y.Date;
  if (x.Place != y.Place) return x.Place < y.Place;
  if (x.Cours != y.Cours) return x.Cours < y.Cours;
  if (x.Niveau != y.Niveau) return x.Niveau < y.Niveau;
  return x.Rang < y.Rang;
}

}  // namespace

void TTableCoursDeRessource::Ordonner(uint8_t ordre) const {
  const bool chrono = ordre == kOrdreChronologique;
  if (chrono ? ordonneChrono_ : ordonne_) return;
  std::vector<CleCDR> cles;
  cles.reserve(lignes_.size());
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const TypeLigneCoursDeRessource& l = lignes_[i];
    if (!chrono && l.Affiche == 0) continue;
    CleCDR c;
    if (chrono) {
      // Attachment, level, date, place, course.
      c.A = l.RangRattachement;
      c.B = l.Niveau;
    } else {
      // Attachment, resource, grouping, subject, then a total (no date) before the sessions under it.
      c.A = l.RangRattachement;
      c.B = l.RangRessource;
      c.C = l.RangRegroupement;
      c.D = l.RangMatiere;
      c.E = l.Niveau == kNiveauSeance ? 1 : 0;
      c.Niveau = l.Niveau;
    }
    c.Date = l.Date;
    c.Place = l.Place;
    c.Cours = l.Cours;
    c.Rang = static_cast<int32_t>(i);
    cles.push_back(c);
  }
  std::sort(cles.begin(), cles.end(), AvantCDR);
  std::vector<int32_t>& v = chrono ? chronologique_ : parCours_;
  v.clear();
  v.reserve(cles.size());
  for (const CleCDR& c : cles) v.push_back(c.Rang);
  (chrono ? ordonneChrono_ : ordonne_) = true;
}

int32_t TTableCoursDeRessource::Nombre(uint8_t ordre) const {
  Ordonner(ordre);
  return static_cast<int32_t>(ordre == kOrdreChronologique ? chronologique_.size() : parCours_.size());
}

const TypeLigneCoursDeRessource* TTableCoursDeRessource::Ligne(uint8_t ordre, int32_t rang) const {
  Ordonner(ordre);
  const std::vector<int32_t>& v = ordre == kOrdreChronologique ? chronologique_ : parCours_;
  if (rang < 1 || rang > static_cast<int32_t>(v.size())) return nullptr;
  return &lignes_[static_cast<size_t>(v[static_cast<size_t>(rang - 1)])];
}

void TTableCoursDeRessource::Deployer(int32_t niveau) {
  for (TypeLigneCoursDeRessource& l : lignes_) l.Affiche = l.Niveau <= niveau ? 1 : 0;
  ordonne_ = false;
}

void TTableCoursDeRessource::Basculer(int32_t rang) {
  const TypeLigneCoursDeRessource* choisie = Ligne(kOrdreParCours, rang);
  if (choisie == nullptr || choisie->Niveau >= kNiveauSeance) return;
  const TypeLigneCoursDeRessource c = *choisie;
  // The rows below the clicked total: the same attachment and resource (a resource total: every
  // row of the attachment), the same grouping under a grouping total, the same subject under a
  // subject total.
  auto dessous = [&c](const TypeLigneCoursDeRessource& l) {
    if (l.Niveau <= c.Niveau || l.Rattachement != c.Rattachement) return false;
    if (c.Niveau == kNiveauTotalRessource) return true;
    if (l.Ressource != c.Ressource || l.Regroupement != c.Regroupement) return false;
    return c.Niveau == kNiveauTotalRegroupement || l.Matiere == c.Matiere;
  };
  int8_t nouvel = -1;
  for (const TypeLigneCoursDeRessource& l : lignes_)
    if (dessous(l) && l.Niveau == c.Niveau + 1) {
      nouvel = l.Affiche != 0 ? 0 : 1;
      break;
    }
  if (nouvel < 0) return;
  for (TypeLigneCoursDeRessource& l : lignes_) {
    if (!dessous(l)) continue;
    if (l.Niveau == c.Niveau + 1)
      l.Affiche = static_cast<uint8_t>(nouvel);
    else if (nouvel == 0)
      l.Affiche = 0;
  }
  ordonne_ = false;
}

}  // namespace velcor::ecrans
