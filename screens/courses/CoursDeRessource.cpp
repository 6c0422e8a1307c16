#include "screens/courses/CoursDeRessource.h"

#include <algorithm>
#include <array>
#include <bit>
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
#include "data/tables/Eleves.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "grid/PrecisionsCours.h"

namespace velcor::ecrans {

namespace {

const std::vector<LienCoursDeRessource>& LiensDuCoursCDR(uint32_t cours, std::vector<LienCoursDeRessource>& liens) {
  liens.clear();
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
void LiensDeLaRessourceCDR(uint32_t ressource, std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& liens) {
  liens.clear();
  if (TableRelationsCours == nullptr) return;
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

bool LireRessourceCDR(uint32_t numero, bool eleve, RessourceCDR& r) {
  if (eleve) {
    // A student stands for itself: its rows are the courses of the classes, parts and options it
    // belongs to.
    if (TableEleves == nullptr) return false;
    XiSauverPosition(TableEleves);
    const bool existe = XiAllerA(TableEleves, numero);
    XiRestaurerPosition(TableEleves);
    if (!existe) return false;
    r.Numero = r.Rattachement = numero;
    r.Genre = kGenreEleveCDR;
    return true;
  }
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

// The links of a student: those of each resource it belongs to, each course once over the union of
// its links' weeks, in course order.
void LiensDeLEleveCDR(uint32_t eleve, std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& liens) {
  liens.clear();
  std::vector<uint32_t> ressources;
  ParcourirRessourcesEleve(eleve, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &ressources);
  std::map<uint32_t, TypeDomaineHebdomadaire> parCours;
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liensRessource;
  for (uint32_t r : ressources) {
    LiensDeLaRessourceCDR(r, liensRessource);
    for (const auto& [cours, semaines] : liensRessource) parCours[cours] |= semaines;
  }
  liens.assign(parCours.begin(), parCours.end());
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

std::string NomDeTexteCourtCDR(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// The contributions that apply to a class or a part (its curriculum's and modules'), in order.
std::vector<TypeApportMatiere> ApportsDeRessourceCDR(uint32_t ressource) {
  std::vector<TypeApportMatiere> apports;
  if (TableApportsMatieres == nullptr) return apports;
  ParcourirApportsDeRessource(ressource, [](void* d) {
    static_cast<std::vector<TypeApportMatiere>*>(d)->push_back(*TableApportsMatieres);
    return false;
  }, &apports);
  return apports;
}

// A subject's planned seconds for a class or a part: the first applicable contribution of that
// subject and typology.
int32_t HeuresApportMatiereCDR(uint32_t ressource, uint32_t matiere, uint32_t typologie) {
  for (const TypeApportMatiere& a : ApportsDeRessourceCDR(ressource))
    if (a.Matiere == matiere && a.Typologie == typologie) return DureeSatureeCDR(static_cast<int64_t>(a.Heures) * 36);
  return 0;
}

}  // namespace

int32_t CoefficientPonderationCDR(uint32_t ponderation) {
  if (TablePonderations == nullptr || ponderation == 0) return 36000;
  XiSauverPosition(TablePonderations);
  const int32_t v = XiAllerA(TablePonderations, ponderation) ? static_cast<int32_t>(TablePonderations->Valeur) : 36000;
  XiRestaurerPosition(TablePonderations);
  return v;
}

TTableCoursDeRessource::DetailSeanceCDR TTableCoursDeRessource::CalculerDetailSeance(const Serie& s, int32_t semaine) {
  // Seen from a student, the course is seen from one of its classes: teachers and rooms either way.
  const uint32_t rangee = s.Genre == kGenreEleveCDR ? 0 : s.Ressource;
  TypeDomaineHebdomadaire w;
  w.Inclure(semaine);
  DetailSeanceCDR d;
  TPrecisionsDuCours p;
  auto lire = [&p](std::vector<uint32_t>& sortie) {
    for (int32_t i = 1; i <= p.Nombre(); ++i)
      if (const uint32_t r = p.NiemeRessource(i); r != 0) sortie.push_back(r);
  };
  p.CalculerPour(s.Genre == kGenreEnseignant ? kPrecisionGroupes : kPrecisionEnseignants, s.Cours, w, rangee);
  lire(d.Secondaires);
  p.CalculerPour(kPrecisionSalles, s.Cours, w, rangee);
  lire(d.Salles);
  return d;
}

TDateTime DateSeanceSansSemaine(int32_t semaine, int32_t passe) {
  return ParametresDeLaBase().DerniereDate() + 1000.0 * semaine + passe;
}

int32_t DureeSatureeCDR(int64_t secondes) {
  if (secondes > INT32_MAX) return INT32_MAX;
  if (secondes < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(secondes);
}

int32_t EcartHeures(int64_t fait, int64_t prevu) { return prevu != 0 ? DureeSatureeCDR(fait - prevu) : 0; }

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


namespace {

// A week set as a mask: bit w for week w.
uint64_t MasqueSemainesCDR(const TypeDomaineHebdomadaire& semaines) {
  uint64_t m = 0;
  for (int i = 0; i < kTailleDomaine; ++i) m |= static_cast<uint64_t>(semaines.Octets[i]) << (8 * i);
  return m;
}

// The series counted by a key, then laid out key after key, keeping their order within a key.
template <typename Cle>
void RepartirSeriesCDR(size_t nombreSeries, size_t nombreCles, Cle cle, std::vector<int32_t>& debuts,
                              std::vector<int32_t>& ordre) {
  debuts.assign(nombreCles + 1, 0);
  ordre.resize(nombreSeries);
  for (size_t i = 0; i < nombreSeries; ++i) ++debuts[static_cast<size_t>(cle(i)) + 1];
  for (size_t k = 1; k < debuts.size(); ++k) debuts[k] += debuts[k - 1];
  std::vector<int32_t> curseur(debuts.begin(), debuts.end() - 1);
  for (size_t i = 0; i < nombreSeries; ++i) ordre[static_cast<size_t>(curseur[static_cast<size_t>(cle(i))]++)] = static_cast<int32_t>(i);
}

}  // namespace

void TTableCoursDeRessource::Vider() {
  series_.clear();
  seances_.clear();
  premiereSeance_.clear();
  totaux_.clear();
  fusionnee_.clear();
  coPrincipales_.clear();
  seancesRattachement_.clear();
  rattachementClasse_.clear();
  nombreRattachement_.clear();
  seriesParGroupe_.clear();
  debutsGroupes_.clear();
  seriesParRattachement_.clear();
  debutsRattachements_.clear();
  nombreParCours_ = nombreChrono_ = 0;
  groupes_.clear();
  seancesGroupes_.clear();
  elements_.clear();
  parCours_.clear();
  chronologique_.clear();
  faites_.clear();
  lignesFaites_.clear();
  liensLus_.clear();
  liensCours_.clear();
  details_.clear();
  detailsSeries_.clear();
  classeParCours_ = listeParCours_ = classeChrono_ = false;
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
    if (!LireRessourceCDR(numero, d.Eleves, r)) return;
    r.Rang = static_cast<int32_t>(ressources.size()) + 1;
    rangs[numero] = r.Rang;
    ressources.push_back(r);
  };
  for (uint32_t r : d.Ressources) {
    ajouter(r);
    if (!d.Eleves && d.AvecParties && GenreDeLaRessource(r) == kGenreClasse)
      for (uint32_t partie : PartiesDeLaClasseCDR(r)) ajouter(partie);
  }
  auto rangDe = [&](uint32_t numero) {
    const auto it = rangs.find(numero);
    return it != rangs.end() ? it->second : 0;
  };

  const int32_t parHeure = CreneauxParHeureCDR();
  const int32_t placesSemaine = Geometrie.PlacesParSemaine;
  const bool feries = !d.JoursFeries && !d.Impression && NombreJoursFeries() != 0;
  std::vector<int32_t> jours(static_cast<size_t>(std::max(placesSemaine, 0)), -1);
  std::unordered_map<uint32_t, int32_t> coefficients;
  auto coefficient = [&](uint32_t ponderation) {
    if (ponderation == 0) return 36000;
    const auto it = coefficients.find(ponderation);
    if (it != coefficients.end()) return it->second;
    return coefficients[ponderation] = CoefficientPonderationCDR(ponderation);
  };

  // Weeks 1 to 52 of the weeks asked.
  const uint64_t masqueDemande = MasqueSemainesCDR(d.Semaines) & (((uint64_t{1} << (kDerniereSemaineDomaine + 1)) - 1) & ~uint64_t{1});
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> liensRessource;
  // One series per course and resource, its sessions laid on its weeks.
  for (const RessourceCDR& r : ressources) {
    // The resource's subject groups: few, found by a short search.
    std::vector<std::pair<uint64_t, int32_t>> groupesRessource;
    const int32_t rangRattachement = rangDe(r.Rattachement);
    if (d.Eleves)
      LiensDeLEleveCDR(r.Numero, liensRessource);
    else
      LiensDeLaRessourceCDR(r.Numero, liensRessource);
    for (const auto& [cours, semainesLien] : liensRessource) {
      if ((MasqueSemainesCDR(semainesLien) & masqueDemande) == 0) continue;
      if (!XiAllerA(TableCours, cours)) continue;
      const TypeCours& c = *TableCours;
      const bool place = EtatPlace(c.Etat) && c.Place < static_cast<uint32_t>(placesSemaine);
      const bool variable = !place && c.StatutPlace == 1;
      if (variable && !(c.DomaineSemaines - periode).EstVide()) continue;
      if (d.CoursExtraits && c.DansExtraction == 0) continue;
      if (!d.CoursNonPlaces && !place) continue;
      const uint32_t matiere = c.Matiere;
      if (d.Impression && TableMatieres != nullptr && XiAllerA(TableMatieres, matiere) && TableMatieres->NonImprimable != 0)
        continue;
      int32_t jour = 0;
      if (place) {
        int32_t& connu = jours[c.Place];
        if (connu < 0) connu = p.JourDuCreneau(static_cast<int32_t>(c.Place));
        jour = connu;
      }
      TypeDomaineHebdomadaire semaines = periode;
      if (place) {
        if (jour < jourDebut) semaines.Exclure(semaineDebut);
        if (jour > jourFin) semaines.Exclure(semaineFin);
      }
      semaines &= place ? c.SemainesPlacees : c.DomaineSemaines;
      semaines &= d.Semaines;
      semaines &= semainesLien;
      if (place && feries) semaines -= SemainesFerieesDuJour(jour, semaines, p.PremiereDate());
      const uint64_t masque = MasqueSemainesCDR(semaines) & masqueDemande;
      const int32_t nombreSemaines = std::popcount(masque);
      if (nombreSemaines == 0) continue;
      Serie& s = series_.emplace_back();
      s.Cours = cours;
      s.Ressource = r.Numero;
      s.Rattachement = r.Rattachement;
      s.Genre = r.Genre;
      s.Matiere = matiere;
      s.Regroupement = d.Regroupement == kRegroupementFamille
                           ? (d.Famille != 0 ? SousFamilleDeLElement(d.Famille, matiere) : 0)
                           : c.Typologie;
      s.Duree = DureeSatureeCDR(static_cast<int64_t>(c.Duree) * 3600 / parHeure);
      s.DureePonderee = DureeSatureeCDR(static_cast<int64_t>(s.Duree) * coefficient(c.Ponderation) / 36000);
      s.Etat = c.Etat;
      s.HorsDecompte = r.HorsDecompte ? 1 : 0;
      s.Placee = place ? 1 : 0;
      s.Variable = variable ? 1 : 0;
      s.Jour = jour;
      s.Place = place ? static_cast<int32_t>(c.Place) : placesSemaine;
      s.RangRessource = r.Rang;
      s.RangRattachement = rangRattachement;
      const uint64_t cleGroupe = (static_cast<uint64_t>(s.Regroupement) << 32) | s.Matiere;
      for (const auto& [cle, groupe] : groupesRessource)
        if (cle == cleGroupe) s.Groupe = groupe;
      if (s.Groupe < 0) {
        GroupeSeances g;
        g.Rattachement = r.Rattachement;
        g.Ressource = r.Numero;
        g.Regroupement = s.Regroupement;
        g.Matiere = s.Matiere;
        g.A = s.RangRattachement;
        g.B = r.Rang;
        g.Affiche = d.NiveauDeploiement >= kNiveauSeance ? 1 : 0;
        s.Groupe = static_cast<int32_t>(groupes_.size());
        groupes_.push_back(std::move(g));
        groupesRessource.emplace_back(cleGroupe, s.Groupe);
      }
      const auto serie = static_cast<uint32_t>(series_.size() - 1);
      premiereSeance_.push_back(static_cast<int32_t>(seances_.size()));
      if (place) {
        for (uint64_t m = masque; m != 0; m &= m - 1)
          seances_.push_back({serie, static_cast<uint16_t>(std::countr_zero(m)), 0});
      } else {
        // Its wanted number of sessions, at most one a week unless cumulative, laid on the weeks in
        // order from the first again while some remain.
        int32_t reste = static_cast<int32_t>(c.NombreSemaines);
        if (c.Mobile != kModeCumulatif) reste = std::min(reste, nombreSemaines);
        for (uint16_t passe = 0; reste > 0; ++passe)
          for (uint64_t m = masque; m != 0 && reste > 0; m &= m - 1, --reste)
            seances_.push_back({serie, static_cast<uint16_t>(std::countr_zero(m)), passe});
      }
    }
  }
  premiereSeance_.push_back(static_cast<int32_t>(seances_.size()));
  fusionnee_.assign(seances_.size(), 0);
  faites_.assign(seances_.size(), -1);
  // The series by group and by attachment, each put in order only when its rows are asked for.
  RepartirSeriesCDR(series_.size(), groupes_.size(), [this](size_t i) { return series_[i].Groupe; }, debutsGroupes_,
                    seriesParGroupe_);
  RepartirSeriesCDR(series_.size(), ressources.size() + 1, [this](size_t i) { return series_[i].RangRattachement; },
                    debutsRattachements_, seriesParRattachement_);
  seancesRattachement_.assign(ressources.size() + 1, {});
  rattachementClasse_.assign(ressources.size() + 1, 0);
  // Chronologically, a session already listed under another selected resource of the same
  // attachment is that row: the totals count it once. Only an attachment whose series are of
  // several resources can have such sessions.
  const bool parCours = d.Ordre == kOrdreParCours;
  if (!parCours)
    for (size_t rang = 0; rang + 1 < debutsRattachements_.size(); ++rang) {
      bool plusieurs = false;
      for (int32_t k = debutsRattachements_[rang] + 1; k < debutsRattachements_[rang + 1] && !plusieurs; ++k)
        plusieurs = series_[static_cast<size_t>(seriesParRattachement_[static_cast<size_t>(k)])].Ressource !=
                    series_[static_cast<size_t>(seriesParRattachement_[static_cast<size_t>(debutsRattachements_[rang])])].Ressource;
      if (plusieurs) ClasserRattachement(static_cast<int32_t>(rang), true);
    }
  nombreRattachement_.assign(ressources.size() + 1, 0);

  // The totals. A total is outside the count (planned only) when every row added into it is; the
  // sums are taken in 64 bits and kept at the int32 bounds.
  auto cleTotal = [](uint32_t rattachement, uint32_t ressource, int32_t niveau, uint32_t regroupement, uint32_t matiere) {
    return std::make_tuple(rattachement, ressource, niveau, regroupement, matiere);
  };
  std::map<std::tuple<uint32_t, uint32_t, int32_t, uint32_t, uint32_t>, size_t> totaux;
  // A deque: the references `total` answers stay valid while more totals are made.
  std::deque<TypeLigneCoursDeRessource> lignesTotaux;
  std::deque<uint8_t> recus;  // per total: a row was added into it
  auto indexTotal = [&](uint32_t rattachement, uint32_t ressource, int32_t niveau, uint32_t regroupement,
                        uint32_t matiere) -> size_t {
    const auto cle = cleTotal(rattachement, ressource, niveau, regroupement, matiere);
    const auto it = totaux.find(cle);
    if (it != totaux.end()) return it->second;
    TypeLigneCoursDeRessource t;
    t.Niveau = niveau;
    t.Ressource = ressource;
    t.Rattachement = rattachement;
    t.Regroupement = regroupement;
    t.Matiere = matiere;
    t.SansCours = 1;
    t.Affiche = d.NiveauDeploiement >= niveau ? 1 : 0;
    totaux[cle] = lignesTotaux.size();
    lignesTotaux.push_back(t);
    recus.push_back(0);
    return lignesTotaux.size() - 1;
  };
  auto total = [&](uint32_t rattachement, uint32_t ressource, int32_t niveau, uint32_t regroupement,
                   uint32_t matiere) -> TypeLigneCoursDeRessource& {
    return lignesTotaux[indexTotal(rattachement, ressource, niveau, regroupement, matiere)];
  };
  // A row added into a total: its flags merged, its durations added unless it is outside the count.
  auto verser = [&](size_t i, int64_t duree, int64_t ponderee, uint8_t hors, uint8_t sansCours) {
    TypeLigneCoursDeRessource& t = lignesTotaux[i];
    t.HorsDecompte = recus[i] == 0 ? hors : static_cast<uint8_t>(t.HorsDecompte != 0 ? hors : 0);
    t.SansCours = recus[i] == 0 ? sansCours : static_cast<uint8_t>(t.SansCours != 0 ? sansCours : 0);
    recus[i] = 1;
    if (hors != 0) return;
    t.Duree = DureeSatureeCDR(static_cast<int64_t>(t.Duree) + duree);
    t.DureePonderee = DureeSatureeCDR(static_cast<int64_t>(t.DureePonderee) + ponderee);
  };
  // Every attachment gets its resource total (kept at the end when something went into it, or for a
  // planned amount asked for).
  for (const RessourceCDR& r : ressources)
    if (r.Rattachement == r.Numero) total(r.Numero, r.Numero, kNiveauTotalRessource, 0, 0);
  // Each group's sessions summed once, then carried to its subject total (by course) or to its
  // attachment's total (chronological).
  struct Somme {
    int64_t Duree = 0, DureePonderee = 0;
    bool Seances = false;
    uint8_t HorsDecompte = 0;
  };
  std::vector<Somme> sommes(groupes_.size());
  for (size_t i = 0; i < series_.size(); ++i) {
    const Serie& s = series_[i];
    int64_t n = premiereSeance_[i + 1] - premiereSeance_[i];
    if (!coPrincipales_.empty())
      for (int32_t k = premiereSeance_[i]; k < premiereSeance_[i + 1]; ++k) n -= fusionnee_[static_cast<size_t>(k)];
    groupes_[static_cast<size_t>(s.Groupe)].Nombre += static_cast<int32_t>(n);
    nombreRattachement_[static_cast<size_t>(s.RangRattachement)] += static_cast<int32_t>(n);
    if (n == 0) continue;
    Somme& g = sommes[static_cast<size_t>(s.Groupe)];
    g.Seances = true;
    g.HorsDecompte = s.HorsDecompte;
    if (s.HorsDecompte == 0) {
      g.Duree += n * s.Duree;
      g.DureePonderee += n * s.DureePonderee;
    }
  }
  auto genreDe = [&](uint32_t ressource) -> uint8_t {
    const int32_t rang = rangDe(ressource);
    return rang > 0 ? ressources[static_cast<size_t>(rang) - 1].Genre : 0;
  };
  auto estDiplome = [](uint8_t g) { return g == kGenreClasse || g == kGenreTD || g == kGenreOption; };
  // Curriculum mode: the rows of classes and their parts grouped by typology, by course.
  const bool cursus = parCours && d.Regroupement == kRegroupementTypologie;
  for (size_t i = 0; i < groupes_.size(); ++i) {
    const GroupeSeances& g = groupes_[i];
    const Somme& somme = sommes[i];
    if (!somme.Seances) continue;
    if (parCours) {
      const size_t m = indexTotal(g.Rattachement, g.Ressource, kNiveauTotalMatiere, g.Regroupement, g.Matiere);
      verser(m, somme.Duree, somme.DureePonderee, somme.HorsDecompte, 0);
      TypeLigneCoursDeRessource& tm = lignesTotaux[m];
      if (cursus && estDiplome(genreDe(g.Ressource))) {
        tm.Apport = HeuresApportMatiereCDR(g.Ressource, g.Matiere, g.Regroupement);
        tm.Ecart = EcartHeures(tm.Duree, tm.Apport);
      }
    } else {
      verser(indexTotal(g.Rattachement, g.Rattachement, kNiveauTotalRessource, 0, 0), somme.Duree, somme.DureePonderee,
              somme.HorsDecompte, 0);
    }
  }
  // The planned subjects that no course fills, when the planned amounts are asked for.
  if (cursus && d.AvecApport)
    for (const RessourceCDR& r : ressources) {
      if (!estDiplome(r.Genre)) continue;
      for (const TypeApportMatiere& a : ApportsDeRessourceCDR(r.Numero)) {
        const auto cle = cleTotal(r.Rattachement, r.Numero, kNiveauTotalMatiere, a.Typologie, a.Matiere);
        if (totaux.count(cle) != 0) continue;
        const size_t m = indexTotal(r.Rattachement, r.Numero, kNiveauTotalMatiere, a.Typologie, a.Matiere);
        verser(m, 0, 0, r.HorsDecompte ? 1 : 0, 1);
        lignesTotaux[m].Apport = DureeSatureeCDR(static_cast<int64_t>(a.Heures) * 36);
        lignesTotaux[m].Ecart = DureeSatureeCDR(-static_cast<int64_t>(lignesTotaux[m].Apport));
      }
    }
  // The subject totals carried to their grouping's and their attachment's totals.
  if (parCours) {
    const size_t nombreMatieres = lignesTotaux.size();
    for (size_t i = 0; i < nombreMatieres; ++i) {
      if (lignesTotaux[i].Niveau != kNiveauTotalMatiere) continue;
      const TypeLigneCoursDeRessource m = lignesTotaux[i];
      const size_t gr = indexTotal(m.Rattachement, m.Ressource, kNiveauTotalRegroupement, m.Regroupement, 0);
      const size_t t = indexTotal(m.Rattachement, m.Rattachement, kNiveauTotalRessource, 0, 0);
      for (size_t k : {gr, t}) {
        verser(k, m.Duree, m.DureePonderee, m.HorsDecompte, m.SansCours);
        if (cursus) {
          lignesTotaux[k].Apport = DureeSatureeCDR(static_cast<int64_t>(lignesTotaux[k].Apport) + m.Apport);
          lignesTotaux[k].Ecart = DureeSatureeCDR(static_cast<int64_t>(lignesTotaux[k].Ecart) + m.Ecart);
        }
      }
    }
  }
  // A teacher's planned service and the gap to it.
  for (const RessourceCDR& r : ressources) {
    if (r.Rattachement != r.Numero || r.Genre != kGenreEnseignant) continue;
    TypeLigneCoursDeRessource& t = total(r.Numero, r.Numero, kNiveauTotalRessource, 0, 0);
    t.Apport = DureeSatureeCDR(static_cast<int64_t>(r.Quotite) * 36);
    t.Ecart = EcartHeures(t.DureePonderee, t.Apport);
  }
  for (size_t i = 0; i < lignesTotaux.size(); ++i) {
    TypeLigneCoursDeRessource& t = lignesTotaux[i];
    if (recus[i] == 0) {
      // A resource total into which nothing went: only a teacher's planned service, when asked for.
      if (!(d.AvecApport && t.Niveau == kNiveauTotalRessource && genreDe(t.Ressource) == kGenreEnseignant &&
            t.Apport != 0))
        continue;
      t.HorsDecompte = 0;
      t.SansCours = 1;
      t.Ecart = DureeSatureeCDR(-static_cast<int64_t>(t.Apport));
    }
    totaux_.push_back(std::move(t));
  }

  // Sort keys: resources by their rank among those asked, groupings and subjects by name.
  std::map<uint32_t, std::string> nomsRegroupements, nomsMatieres;
  auto nommer = [&](uint32_t regroupement, uint32_t matiere) {
    if (regroupement != 0 && nomsRegroupements.count(regroupement) == 0) {
      std::string nom;
      if (d.Regroupement == kRegroupementFamille) {
        if (TableSousFamilles != nullptr && XiAllerA(TableSousFamilles, regroupement)) nom = NomSousFamilleCourante();
      } else if (TableTypologiesCours != nullptr && XiAllerA(TableTypologiesCours, regroupement)) {
        nom = NomDeTexteCourtCDR(TableTypologiesCours->Nom);
      }
      nomsRegroupements[regroupement] = nom;
    }
    if (matiere != 0 && nomsMatieres.count(matiere) == 0)
      nomsMatieres[matiere] =
          TableMatieres != nullptr && XiAllerA(TableMatieres, matiere) ? NomDeTexteCourtCDR(TableMatieres->Libelle) : "";
  };
  for (const TypeLigneCoursDeRessource& l : totaux_) nommer(l.Regroupement, l.Matiere);
  for (const GroupeSeances& g : groupes_) nommer(g.Regroupement, g.Matiere);
  auto rangsParNom = [](const std::map<uint32_t, std::string>& noms) {
    std::vector<std::pair<std::string, uint32_t>> v;
    for (const auto& [n, nom] : noms) v.emplace_back(nom, n);
    std::sort(v.begin(), v.end());
    std::unordered_map<uint32_t, int32_t> rangs;
    for (size_t i = 0; i < v.size(); ++i) rangs[v[i].second] = static_cast<int32_t>(i) + 1;
    return rangs;
  };
  const auto rangsRegroupements = rangsParNom(nomsRegroupements), rangsMatieres = rangsParNom(nomsMatieres);
  for (TypeLigneCoursDeRessource& l : totaux_) {
    l.RangRessource = rangDe(l.Ressource);
    l.RangRattachement = rangDe(l.Rattachement);
    l.RangRegroupement = l.Regroupement != 0 ? rangsRegroupements.at(l.Regroupement) : 0;
    l.RangMatiere = l.Matiere != 0 ? rangsMatieres.at(l.Matiere) : 0;
  }
  for (GroupeSeances& g : groupes_) {
    g.C = g.Regroupement != 0 ? rangsRegroupements.at(g.Regroupement) : 0;
    g.D = g.Matiere != 0 ? rangsMatieres.at(g.Matiere) : 0;
  }
  for (Serie& s : series_) {
    const GroupeSeances& g = groupes_[static_cast<size_t>(s.Groupe)];
    s.RangRegroupement = g.C;
    s.RangMatiere = g.D;
  }
  XiRestaurerPosition(TableCours);
  XiRestaurerPosition(TableRessources);
}

namespace {

// Where a session stands in its week: the pass first for a course counted by sessions (its date
// grows with it), then the place (unplaced: after every place), the course, the pass.
struct CleSemaineCDR {
  uint16_t Tour;
  int32_t Place;
  uint32_t Cours;
  uint16_t Passe;
  bool operator<(const CleSemaineCDR& o) const {
    return std::tie(Tour, Place, Cours, Passe) < std::tie(o.Tour, o.Place, o.Cours, o.Passe);
  }
};

}  // namespace

// The sessions of series already in (place, course) order, in date order: counted per week (the
// sessions of a course counted by sessions in weeks of their own after the year), then laid out; a
// week holding several passes of an unplaced course is put in order apart.
template <typename Cle>
static void RangerParSemaineCDR(const std::vector<int32_t>& series, const std::vector<int32_t>& premiereSeance,
                                const std::vector<TTableCoursDeRessource::Seance>& seances,
                                const std::vector<TTableCoursDeRessource::Serie>& toutes,
                                const std::vector<uint8_t>& exclues, std::vector<int32_t>& sortie, Cle cle) {
  constexpr size_t kSeaux = 2 * (kDerniereSemaineDomaine + 1);
  auto seau = [&](int32_t i) {
    const TTableCoursDeRessource::Seance& x = seances[static_cast<size_t>(i)];
    return static_cast<size_t>(x.Semaine) + (toutes[x.Serie].Variable != 0 ? kDerniereSemaineDomaine + 1 : 0);
  };
  std::array<int32_t, kSeaux + 1> debut{};
  bool passes = false;
  for (int32_t s : series)
    for (int32_t i = premiereSeance[static_cast<size_t>(s)]; i < premiereSeance[static_cast<size_t>(s) + 1]; ++i) {
      if (exclues[static_cast<size_t>(i)] != 0) continue;
      ++debut[seau(i) + 1];
      passes = passes || seances[static_cast<size_t>(i)].Passe != 0;
    }
  for (size_t w = 1; w < debut.size(); ++w) debut[w] += debut[w - 1];
  const size_t base = sortie.size();
  sortie.resize(base + static_cast<size_t>(debut.back()));
  std::array<int32_t, kSeaux + 1> curseur = debut;
  for (int32_t s : series)
    for (int32_t i = premiereSeance[static_cast<size_t>(s)]; i < premiereSeance[static_cast<size_t>(s) + 1]; ++i)
      if (exclues[static_cast<size_t>(i)] == 0) sortie[base + static_cast<size_t>(curseur[seau(i)]++)] = i;
  if (!passes) return;
  for (size_t w = 0; w + 1 < debut.size(); ++w)
    std::stable_sort(sortie.begin() + static_cast<std::ptrdiff_t>(base + static_cast<size_t>(debut[w])),
                     sortie.begin() + static_cast<std::ptrdiff_t>(base + static_cast<size_t>(debut[w + 1])),
                     [&cle](int32_t a, int32_t b) { return cle(a) < cle(b); });
}

void TTableCoursDeRessource::ClasserRattachement(int32_t rang, bool fusionner) const {
  // The attachment's series by place and course; the selected resources' order (the series' order)
  // kept between the series of one course.
  std::vector<int32_t> series(seriesParRattachement_.begin() + debutsRattachements_[static_cast<size_t>(rang)],
                              seriesParRattachement_.begin() + debutsRattachements_[static_cast<size_t>(rang) + 1]);
  std::sort(series.begin(), series.end(), [this](int32_t a, int32_t b) {
    const Serie &x = series_[static_cast<size_t>(a)], &y = series_[static_cast<size_t>(b)];
    if (x.Place != y.Place) return x.Place < y.Place;
    if (x.Cours != y.Cours) return x.Cours < y.Cours;
    return a < b;
  });
  auto cle = [this](int32_t i) {
    const Seance& x = seances_[static_cast<size_t>(i)];
    const Serie& s = series_[x.Serie];
    return CleSemaineCDR{static_cast<uint16_t>(s.Variable != 0 ? x.Passe : 0), s.Place, s.Cours, x.Passe};
  };
  std::vector<int32_t>& sortie = seancesRattachement_[static_cast<size_t>(rang)];
  sortie.clear();
  RangerParSemaineCDR(series, premiereSeance_, seances_, series_, fusionnee_, sortie, cle);
  if (fusionner) {
    // The same course at the same week and pass under the same attachment: one row.
    size_t garde = 0;
    for (size_t k = 0; k < sortie.size(); ++k) {
      const int32_t i = sortie[k];
      if (garde > 0) {
        const int32_t j = sortie[garde - 1];
        const Seance &a = seances_[static_cast<size_t>(j)], &b = seances_[static_cast<size_t>(i)];
        const Serie &sa = series_[a.Serie], &sb = series_[b.Serie];
        if (sa.Cours == sb.Cours && a.Semaine == b.Semaine && a.Passe == b.Passe && sa.Rattachement == sb.Rattachement) {
          coPrincipales_[j].push_back(sb.Ressource);
          fusionnee_[static_cast<size_t>(i)] = 1;
          continue;
        }
      }
      sortie[garde++] = i;
    }
    sortie.resize(garde);
  }
  rattachementClasse_[static_cast<size_t>(rang)] = 1;
}

void TTableCoursDeRessource::ClasserGroupe(size_t g) const {
  // The group's series in place and course order (they were made in course order).
  std::vector<int32_t> series(seriesParGroupe_.begin() + debutsGroupes_[g], seriesParGroupe_.begin() + debutsGroupes_[g + 1]);
  std::sort(series.begin(), series.end(), [this](int32_t a, int32_t b) {
    const int32_t pa = series_[static_cast<size_t>(a)].Place, pb = series_[static_cast<size_t>(b)].Place;
    return pa != pb ? pa < pb : a < b;
  });
  auto cle = [this](int32_t i) {
    const Seance& x = seances_[static_cast<size_t>(i)];
    const Serie& s = series_[x.Serie];
    return CleSemaineCDR{static_cast<uint16_t>(s.Variable != 0 ? x.Passe : 0), s.Place, s.Cours, x.Passe};
  };
  groupes_[g].Debut = static_cast<int32_t>(seancesGroupes_.size());
  RangerParSemaineCDR(series, premiereSeance_, seances_, series_, fusionnee_, seancesGroupes_, cle);
  groupes_[g].Fin = static_cast<int32_t>(seancesGroupes_.size());
  groupes_[g].Classe = 1;
}

void TTableCoursDeRessource::ListerChronologique() const {
  // Attachment, level, then the attachment's sessions by date, place and course.
  std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> totaux;
  for (size_t i = 0; i < totaux_.size(); ++i)
    totaux.push_back({{totaux_[i].RangRattachement, totaux_[i].Niveau}, static_cast<int32_t>(i)});
  std::sort(totaux.begin(), totaux.end());
  chronologique_.clear();
  int32_t debut = 0;
  size_t t = 0;
  const auto rangs = static_cast<int32_t>(nombreRattachement_.size());
  for (int32_t rang = 0; rang < rangs || t < totaux.size(); ++rang) {
    for (; t < totaux.size() && totaux[t].first.first == rang; ++t) chronologique_.push_back({totaux[t].second, debut++});
    if (rang < rangs && nombreRattachement_[static_cast<size_t>(rang)] > 0) {
      chronologique_.push_back({-1 - rang, debut});
      debut += nombreRattachement_[static_cast<size_t>(rang)];
    }
  }
  nombreChrono_ = debut;
  classeChrono_ = true;
}

void TTableCoursDeRessource::OrdonnerElements() const {
  // The totals and the groups: attachment, resource, grouping, subject, the totals before the
  // sessions, by level.
  struct Element {
    int32_t A, B, C, D, E, Niveau, Rang;
    CodeLigne Code;
  };
  std::vector<Element> v;
  v.reserve(totaux_.size() + groupes_.size());
  for (size_t i = 0; i < totaux_.size(); ++i) {
    const TypeLigneCoursDeRessource& l = totaux_[i];
    v.push_back({l.RangRattachement, l.RangRessource, l.RangRegroupement, l.RangMatiere, 0, l.Niveau,
                 static_cast<int32_t>(i), static_cast<CodeLigne>(i)});
  }
  for (size_t g = 0; g < groupes_.size(); ++g) {
    const GroupeSeances& x = groupes_[g];
    v.push_back({x.A, x.B, x.C, x.D, 1, kNiveauSeance, static_cast<int32_t>(g), -1 - static_cast<CodeLigne>(g)});
  }
  std::sort(v.begin(), v.end(), [](const Element& x, const Element& y) {
    return std::tie(x.A, x.B, x.C, x.D, x.E, x.Niveau, x.Rang) < std::tie(y.A, y.B, y.C, y.D, y.E, y.Niveau, y.Rang);
  });
  elements_.clear();
  for (const Element& e : v) elements_.push_back(e.Code);
  classeParCours_ = true;
  listeParCours_ = false;
}

void TTableCoursDeRessource::ListerParCours() const {
  if (!classeParCours_) OrdonnerElements();
  parCours_.clear();
  int32_t debut = 0;
  for (CodeLigne e : elements_) {
    if (e >= 0) {
      if (totaux_[static_cast<size_t>(e)].Affiche != 0) parCours_.push_back({e, debut++});
      continue;
    }
    const GroupeSeances& g = groupes_[static_cast<size_t>(-1 - e)];
    if (g.Affiche != 0 && g.Nombre > 0) {
      parCours_.push_back({e, debut});
      debut += g.Nombre;
    }
  }
  nombreParCours_ = debut;
  listeParCours_ = true;
}

int32_t TTableCoursDeRessource::Nombre(uint8_t ordre) const {
  if (ordre == kOrdreChronologique) {
    if (!classeChrono_) ListerChronologique();
    return nombreChrono_;
  }
  if (!listeParCours_) ListerParCours();
  return nombreParCours_;
}

const TypeLigneCoursDeRessource* TTableCoursDeRessource::Ligne(uint8_t ordre, int32_t rang) const {
  const int32_t n = Nombre(ordre);
  if (rang < 1 || rang > n) return nullptr;
  const bool chrono = ordre == kOrdreChronologique;
  const std::vector<Bloc>& blocs = chrono ? chronologique_ : parCours_;
  // The block holding the row: the last starting at or before it.
  const auto it = std::upper_bound(blocs.begin(), blocs.end(), rang - 1,
                                   [](int32_t r, const Bloc& b) { return r < b.Debut; }) - 1;
  if (it->Code >= 0) return Materialiser(it->Code);
  const auto decalage = static_cast<size_t>(rang - 1 - it->Debut);
  const auto numero = static_cast<size_t>(-1 - it->Code);
  if (chrono) {
    if (rattachementClasse_[numero] == 0) ClasserRattachement(static_cast<int32_t>(numero), false);
    return Materialiser(-1 - seancesRattachement_[numero][decalage]);
  }
  if (groupes_[numero].Classe == 0) ClasserGroupe(numero);
  return Materialiser(-1 - seancesGroupes_[static_cast<size_t>(groupes_[numero].Debut) + decalage]);
}

const TypeLigneCoursDeRessource* TTableCoursDeRessource::Materialiser(CodeLigne code) const {
  if (code >= 0) return &totaux_[static_cast<size_t>(code)];
  const auto i = static_cast<size_t>(-1 - code);
  int32_t& faite = faites_[i];
  if (faite >= 0) return &lignesFaites_[static_cast<size_t>(faite)];
  faite = static_cast<int32_t>(lignesFaites_.size());
  TypeLigneCoursDeRessource* l = &lignesFaites_.emplace_back();
  RemplirSeance(i, *l);
  return l;
}

void TTableCoursDeRessource::RemplirSeance(size_t i, TypeLigneCoursDeRessource& ligne) const {
  TypeLigneCoursDeRessource* l = &ligne;
  const Seance& x = seances_[i];
  const Serie& s = series_[x.Serie];
  l->Niveau = kNiveauSeance;
  l->Cours = s.Cours;
  l->Ressource = s.Ressource;
  l->Rattachement = s.Rattachement;
  l->Regroupement = s.Regroupement;
  l->Matiere = s.Matiere;
  l->Apport = l->Ecart = 0;
  l->SansCours = 0;
  l->Duree = s.Duree;
  l->DureePonderee = s.DureePonderee;
  l->Etat = s.Etat;
  l->HorsDecompte = s.HorsDecompte;
  if (s.Placee != 0) {
    l->Date = TJourTS::DateDuJourDeSemaine(s.Jour, x.Semaine, ParametresDeLaBase().PremiereDate());
    l->Place = s.Place;
  } else {
    // A course counted by sessions has no date in its week: it is dated after the year, by week and
    // pass, so that its sessions come after every dated one.
    l->Date = s.Variable != 0 ? DateSeanceSansSemaine(x.Semaine, x.Passe) : DernierJourOuvreSemaine(x.Semaine);
    l->Place = s.Place;
  }
  l->Principales.assign(1, s.Ressource);
  const auto autres = coPrincipales_.find(static_cast<int32_t>(i));
  if (autres != coPrincipales_.end())
    l->Principales.insert(l->Principales.end(), autres->second.begin(), autres->second.end());
  // The course's detail resources and rooms of that week, as the course blocks of the grids list
  // them (teachers; for a teacher, its groupings, else its classes and parts), kept as record
  // numbers in the resources' display order. A course's links are read once: its sessions of other
  // weeks are rows too, and the weeks whose links are the same share one computation.
  auto [lus, nouveau] = liensLus_.try_emplace(s.Cours, liensCours_.size(), 0);
  if (nouveau) {
    std::vector<LienCoursDeRessource> liens;
    LiensDuCoursCDR(s.Cours, liens);
    liensCours_.insert(liensCours_.end(), liens.begin(), liens.end());
    lus->second.second = liensCours_.size();
  }
  const size_t nombreLiens = lus->second.second - lus->second.first;
  uint64_t signature = 0;
  for (size_t k = 0; k < nombreLiens && k < 64; ++k)
    if (liensCours_[lus->second.first + k].Semaines.Contient(x.Semaine)) signature |= uint64_t{1} << k;
  const DetailSeanceCDR* detail = nullptr;
  DetailSeanceCDR calcule;
  if (nombreLiens <= 64) {
    if (detailsSeries_.size() < series_.size()) detailsSeries_.resize(series_.size());
    for (const auto& [connue, k] : detailsSeries_[x.Serie])
      if (connue == signature) detail = &details_[k];
    if (detail == nullptr) {
      detailsSeries_[x.Serie].emplace_back(signature, details_.size());
      details_.push_back(CalculerDetailSeance(s, x.Semaine));
      detail = &details_.back();
    }
  } else {
    calcule = CalculerDetailSeance(s, x.Semaine);
    detail = &calcule;
  }
  l->Secondaires.assign(detail->Secondaires.begin(), detail->Secondaires.end());
  l->Salles.assign(detail->Salles.begin(), detail->Salles.end());
  l->Affiche = groupes_[static_cast<size_t>(s.Groupe)].Affiche;
  l->RangRessource = s.RangRessource;
  l->RangRattachement = s.RangRattachement;
  l->RangRegroupement = s.RangRegroupement;
  l->RangMatiere = s.RangMatiere;
}


void TTableCoursDeRessource::Parcourir(uint8_t ordre,
                                       const std::function<void(int32_t, const TypeLigneCoursDeRessource&)>& f) const {
  const int32_t n = Nombre(ordre);
  const bool chrono = ordre == kOrdreChronologique;
  const std::vector<Bloc>& blocs = chrono ? chronologique_ : parCours_;
  TypeLigneCoursDeRessource tampon;
  for (size_t b = 0; b < blocs.size(); ++b) {
    const Bloc& bloc = blocs[b];
    if (bloc.Code >= 0) {
      f(bloc.Debut + 1, totaux_[static_cast<size_t>(bloc.Code)]);
      continue;
    }
    const auto numero = static_cast<size_t>(-1 - bloc.Code);
    if (chrono && rattachementClasse_[numero] == 0) ClasserRattachement(static_cast<int32_t>(numero), false);
    if (!chrono && groupes_[numero].Classe == 0) ClasserGroupe(numero);
    const int32_t fin = b + 1 < blocs.size() ? blocs[b + 1].Debut : n;
    for (int32_t r = bloc.Debut; r < fin; ++r) {
      // (read again at each row: a row asked of the table meanwhile may put another group in order)
      const auto k = static_cast<size_t>(r - bloc.Debut);
      const auto i = static_cast<size_t>(
          chrono ? seancesRattachement_[numero][k] : seancesGroupes_[static_cast<size_t>(groupes_[numero].Debut) + k]);
      if (faites_[i] >= 0) {
        f(r + 1, lignesFaites_[static_cast<size_t>(faites_[i])]);
      } else {
        RemplirSeance(i, tampon);
        f(r + 1, tampon);
      }
    }
  }
}

void TTableCoursDeRessource::Deployer(int32_t niveau) {
  for (TypeLigneCoursDeRessource& l : totaux_) l.Affiche = l.Niveau <= niveau ? 1 : 0;
  for (GroupeSeances& g : groupes_) g.Affiche = kNiveauSeance <= niveau ? 1 : 0;
  for (TypeLigneCoursDeRessource& l : lignesFaites_) l.Affiche = kNiveauSeance <= niveau ? 1 : 0;
  listeParCours_ = false;
}

void TTableCoursDeRessource::Basculer(int32_t rang) {
  const TypeLigneCoursDeRessource* choisie = Ligne(kOrdreParCours, rang);
  if (choisie == nullptr || choisie->Niveau >= kNiveauSeance) return;
  const TypeLigneCoursDeRessource c = *choisie;
  // The rows below the clicked total: the same attachment and resource (a resource total: every
  // row of the attachment), the same grouping under a grouping total, the same subject under a
  // subject total. A group of sessions stands for its sessions, which are shown together.
  auto dessous = [&c](int32_t niveau, uint32_t rattachement, uint32_t ressource, uint32_t regroupement, uint32_t matiere) {
    if (niveau <= c.Niveau || rattachement != c.Rattachement) return false;
    if (c.Niveau == kNiveauTotalRessource) return true;
    if (ressource != c.Ressource || regroupement != c.Regroupement) return false;
    return c.Niveau == kNiveauTotalRegroupement || matiere == c.Matiere;
  };
  int8_t nouvel = -1;
  for (const TypeLigneCoursDeRessource& l : totaux_)
    if (nouvel < 0 && l.Niveau == c.Niveau + 1 && dessous(l.Niveau, l.Rattachement, l.Ressource, l.Regroupement, l.Matiere))
      nouvel = l.Affiche != 0 ? 0 : 1;
  for (const GroupeSeances& g : groupes_)
    if (nouvel < 0 && kNiveauSeance == c.Niveau + 1 &&
        dessous(kNiveauSeance, g.Rattachement, g.Ressource, g.Regroupement, g.Matiere))
      nouvel = g.Affiche != 0 ? 0 : 1;
  if (nouvel < 0) return;
  auto appliquer = [&](int32_t niveau, uint8_t& affiche) {
    if (niveau == c.Niveau + 1)
      affiche = static_cast<uint8_t>(nouvel);
    else if (nouvel == 0)
      affiche = 0;
  };
  for (TypeLigneCoursDeRessource& l : totaux_)
    if (dessous(l.Niveau, l.Rattachement, l.Ressource, l.Regroupement, l.Matiere)) appliquer(l.Niveau, l.Affiche);
  for (GroupeSeances& g : groupes_)
    if (dessous(kNiveauSeance, g.Rattachement, g.Ressource, g.Regroupement, g.Matiere)) appliquer(kNiveauSeance, g.Affiche);
  for (size_t i = 0; i < faites_.size(); ++i)
    if (faites_[i] >= 0)
      lignesFaites_[static_cast<size_t>(faites_[i])].Affiche =
          groupes_[static_cast<size_t>(series_[seances_[i].Serie].Groupe)].Affiche;
  listeParCours_ = false;
}

}  // namespace velcor::ecrans
