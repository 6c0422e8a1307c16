/*
 * Turns what the user chose to print into grids and their resources, and supplies the dates, weeks
 * and texts that go with them. RemplirIndicesRessourcesAImprimer and EntreesDuGenre yield ranks in
 * the display order of the resource relations; RessourcesParGrille takes such ranks and has
 * AjouterRessourcesFiltrees gather what each grid shows. Many helpers act on whichever record is
 * current in a shared table, so positions are saved before a walk and put back after it. The
 * e-mail filters share one rule for what counts as an address.
 */
#include "reports/grid/SupImpression.h"

#include <algorithm>

#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ExtractionRessources.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/TextesRessources.h"
#include "reports/engine/OptionsGrille.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::rapports {

int32_t GenreImpressionDeGenreRessource(int32_t genre) { return genre >= 1 && genre <= 5 ? genre : 0; }

int32_t GenreGrilleDeGenreRessource(int32_t genre) { return GenreImpressionDeGenreRessource(genre); }

int32_t GenreImpressionDeGenreDonnees(int32_t genreDonnees) {
  switch (genreDonnees) {
    case 4:
      return 2;
    case 5:
      return 6;
    case 6:
      return 1;
    case 7:
      return 5;
    case 8: {
      // Number 0 means that no record is current, so it is tested before Genre is read; that case
      // answers 0 like an unknown kind.
      const auto* r = TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 ? TableRessources : nullptr;
      return r != nullptr ? GenreImpressionDeGenreRessource(r->Genre) : 0;
    }
    default:
      return 0;
  }
}

// Carries whole years above month 12. With a first day in September, n = 5 gives 9 + 5 - 1 = 13,
// so January of the next year; n = 13 gives 21, so September of the next year. Values below 1 are
// not carried.
void AnneeEtMoisDuMois(int32_t n, int32_t& annee, int32_t& mois) {
  const platform::DateCivile premier = platform::DecoderDate(ParametresDeLaBase().PremiereDate());
  annee = premier.Annee;
  mois = premier.Mois + n - 1;
  while (mois > 12) {
    mois -= 12;
    ++annee;
  }
}

// Months 1 and 13 share a calendar month, split at the base's first day. With a first day on 3
// September, month 1 runs from the 3rd to the 30th and month 13 from the 1st to the 2nd.
void BornesMois(int32_t n, int32_t& annee, int32_t& mois, int32_t& dernierJour, int32_t& jour) {
  const platform::DateCivile premier = platform::DecoderDate(ParametresDeLaBase().PremiereDate());
  AnneeEtMoisDuMois(n, annee, mois);
  dernierJour = n == 13 ? premier.Jour - 1 : platform::NombreJoursDuMois(annee, mois);
  jour = n == 1 ? premier.Jour : 1;
}

void DomaineDuMois(int32_t n, TypeDomaineHebdomadaire& semaines) {
  semaines = kDomaineVide;
  if (n < 1 || n > 13) return;
  int premiere = 0, derniere = 0;
  TMethodesCalendrier::SemainesDuMois(n, premiere, ParametresDeLaBase().PremiereDate(), derniere, true);
  semaines.Inclure(std::max(premiere, kPremiereSemaineDomaine), std::min(derniere, kDerniereSemaineDomaine));
}

std::string TexteOptionsIncompatibles(uint8_t bits) {
  // The position in the array is the bit number, so the order must match the bits callers set.
  // With bits = 5, bits 0 and 2 are set and the first and third texts are listed.
  static constexpr const char* kCles[8] = {
      "SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine",
      "SupImpressionMsgOptionsIncompatiblesSuspendPeriodeCalendrier",
      "SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer",
      "SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementDuvane",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours",
      "SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel",
  };
  if (bits == 0) return {};
  std::string texte = TraduireCle("SupImpressionMsgOptionsIncompatiblesCorps1") + "\r\n";
  bool premiere = true;
  for (int b = 0; b < 8; ++b) {
    if (((bits >> b) & 1) == 0) continue;
    if (!premiere) texte += "\r\n";
    texte += "  - " + TraduireCle(kCles[b]);
    premiere = false;
  }
  return texte;
}

void SignalerOptionsIncompatibles(uint8_t bits) {
  if (bits == 0) return;
  controls::OrzMessageDlg(true, TexteOptionsIncompatibles(bits), TraduireCle("SupImpressionMsgOptionsIncompatiblesTitre"),
                          controls::GM_Information, controls::mdbOk);
}

// Makes each resource current in turn, because the course walk takes its resource from the table's
// position. The answer is true only when the routine stopped the walk; a missing table, an empty
// list or a completed walk gives false.
bool ParcourirCoursRessources(const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines,
                              const std::function<bool()>& routine) {
  if (TableRessources == nullptr || TableCours == nullptr) return false;
  SauverPositionRessources();
  XiSauverPosition(TableCours);
  bool fin = false;
  try {
    for (uint32_t r : ressources) {
      if (!RessourceExiste(r) || !XiAllerA(TableRessources, r)) continue;
      fin = ParcourirCoursRessourceCouranteParMethode([&](void*) { return routine(); }, nullptr, false, semaines, false);
      if (fin) break;
    }
  } catch (...) {
    // The routine belongs to the caller and may throw, so both positions go back before the
    // exception leaves, in reverse order of saving.
    XiRestaurerPosition(TableCours);
    RestaurerPositionRessources();
    throw;
  }
  XiRestaurerPosition(TableCours);
  RestaurerPositionRessources();
  return fin;
}

namespace {

bool AjouterRessourceCouranteSupImpression(void* liste) {
  static_cast<std::vector<uint32_t>*>(liste)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// Keeps the order of first appearance, which sorting would lose: {7, 3, 7, 5} becomes {7, 3, 5}.
void SansDoublonsSupImpression(std::vector<uint32_t>& liste) {
  std::vector<uint32_t> resultat;
  for (uint32_t r : liste) {
    if (std::find(resultat.begin(), resultat.end(), r) != resultat.end()) continue;
    resultat.push_back(r);
  }
  liste = std::move(resultat);
}

bool Avec(uint16_t filtre, TypeOptionFiltreCours option) { return (filtre & ElementEnsemble(option)) != 0; }

}  // namespace

void AjouterEntreeRessource(uint32_t ressource, std::vector<int32_t>& entrees) {
  if (TableRelationsRessources == nullptr) return;
  SauverPositionRelationsRessources();
  if (ChercherRelationPropre(ressource)) {
    const int32_t rang = XiRang(TableRelationsRessources, kIndexRelationAffichage);
    // The binary search needs `entrees` already sorted. With {2, 5, 9}, rank 7 goes in before 9
    // and rank 5 changes nothing.
    const auto it = std::lower_bound(entrees.begin(), entrees.end(), rang);
    if (it == entrees.end() || *it != rang) entrees.insert(it, rang);
  }
  RestaurerPositionRelationsRessources();
}

namespace {
bool AjouterRessourceDuGenre(void* liste) {
  static_cast<std::vector<uint32_t>*>(liste)->push_back(XiNumeroCourant(TableRessources));
  return false;
}
}  // namespace

// Collects the record numbers first and looks up their relations afterwards, so no lookup runs
// inside the resource walk. The result follows display rank, not walk order.
std::vector<int32_t> EntreesDuGenre(uint8_t genre) {
  std::vector<uint32_t> ressources;
  if (TableRessources != nullptr) ParcourirRessourcesDuGenre(static_cast<TypeGenreRessource>(genre), &AjouterRessourceDuGenre, &ressources);
  std::vector<int32_t> entrees;
  for (uint32_t r : ressources) AjouterEntreeRessource(r, entrees);
  return entrees;
}

// The kind of the current resource decides which filter bits count. Relatives wait in `reunies`
// and go in after the resource itself. A diploma can leave itself out: without
// impAvecDiplomePourDiplome only its chosen parts are added, perhaps nothing.
void AjouterRessourcesFiltrees(std::vector<uint32_t>& liste, uint16_t filtre) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  const uint32_t r = XiNumeroCourant(TableRessources);
  // Copied now because the walks below move the table, whose current record their callbacks read;
  // the kind is tested again afterwards.
  const uint8_t genre = TableRessources->Genre;
  std::vector<uint32_t> reunies;
  switch (genre) {
    case kGenreGroupe:
      liste.push_back(r);
      if (Avec(filtre, impAvecComposantesPourRegroupements)) ParcourirComposantesDuGroupeCourant(&AjouterRessourceCouranteSupImpression, &reunies);
      break;
    case kGenreClasse:
      if (Avec(filtre, impAvecDiplomePourDiplome)) liste.push_back(r);
      if (Avec(filtre, impAvecTDPourDiplome) || Avec(filtre, impAvecOptionPourDiplome)) {
        // Its related parts, the TD and the options as asked.
        std::vector<uint32_t> parties;
        ParcourirRessourcesFilles(false, &AjouterRessourceCouranteSupImpression, &parties);
        for (uint32_t p : parties) {
          const int32_t g = GenreDeLaRessource(p);
          if ((g == kGenreTD && Avec(filtre, impAvecTDPourDiplome)) || (g == kGenreOption && Avec(filtre, impAvecOptionPourDiplome)))
            reunies.push_back(p);
        }
      }
      break;
    case kGenreTD:
    case kGenreOption: {
      const bool td = genre == kGenreTD;
      liste.push_back(r);
      if (Avec(filtre, td ? impAvecDiplomePourTD : impAvecDiplomePourOption))
        ParcourirRessourcesMeres(kGenreClasse, &AjouterRessourceCouranteSupImpression, &reunies);
      if (Avec(filtre, td ? impAvecPartiesLieesPourTD : impAvecPartiesLieesPourOption))
        ParcourirRessourcesFilles(false, &AjouterRessourceCouranteSupImpression, &reunies);
      break;
    }
    default:
      liste.push_back(r);
      break;
  }
  liste.insert(liste.end(), reunies.begin(), reunies.end());
  if (genre == kGenreGroupe) {
    // A grouping of parts also brings their diplomas or linked parts.
    SauverPositionRessources();
    // Runs over `reunies` because the recursive calls append to `liste`, which would invalidate
    // iterators on it. The components are already in the list, so a diploma among them stays even
    // without impAvecDiplomePourDiplome; the call then only adds its parts.
    for (uint32_t composante : reunies)
      if (XiAllerA(TableRessources, composante)) AjouterRessourcesFiltrees(liste, filtre);
    RestaurerPositionRessources();
  }
  SansDoublonsSupImpression(liste);
}

// Resources are gathered from a relation's second resource, while grouping by diploma goes by its
// first. If entries 4 and 6 link 10 to 11 and 10 to 12, grouping gives one grid headed by 10 with
// Entree 4; without it there are two, headed by 11 and 12.
std::vector<TypeRessourcesGrille> RessourcesParGrille(const std::vector<int32_t>& entrees, uint16_t filtre) {
  std::vector<TypeRessourcesGrille> grilles;
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return grilles;
  const bool parDiplome = Avec(filtre, impRegrouperRessourcesMemeDiplome);
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  try {
    for (int32_t entree : entrees) {
      if (!XiPositionner(TableRelationsRessources, kIndexRelationAffichage, entree)) continue;
      const uint32_t premiere = TableRelationsRessources->Premiere, seconde = TableRelationsRessources->Seconde;
      // An entry whose rank or second resource can't be found is skipped, so there may be fewer
      // grids than entries.
      if (!RessourceExiste(seconde) || !XiAllerA(TableRessources, seconde)) continue;
      std::vector<uint32_t> reunies;
      AjouterRessourcesFiltrees(reunies, filtre);
      if (parDiplome) {
        auto it = std::find_if(grilles.begin(), grilles.end(), [&](const TypeRessourcesGrille& g) { return g.Ressource == premiere; });
        if (it != grilles.end()) {
          it->Ressources.insert(it->Ressources.end(), reunies.begin(), reunies.end());
          SansDoublonsSupImpression(it->Ressources);
        } else {
          grilles.push_back({entree, premiere, reunies});
        }
      } else {
        grilles.push_back({entree, seconde, reunies});
      }
    }
  } catch (...) {
    RestaurerPositionRelationsRessources();
    RestaurerPositionRessources();
    throw;
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return grilles;
}

namespace {

void InsererTrie(std::vector<int32_t>& liste, int32_t valeur) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
  if (it == liste.end() || *it != valeur) liste.insert(it, valeur);
}

// Keeps those with an address (`sansAdresse`: those without are removed) or those without one;
// an address of blanks is none, and what `adresse` does not answer for stays.
template <class T, class F>
void FiltrerParAdresse(std::vector<T>& liste, bool sansAdresse, F adresse) {
  std::vector<T> gardes;
  for (const T& x : liste) {
    std::string a;
    // A lookup without an answer takes the value of `sansAdresse` and so passes the next test in
    // both modes. With `sansAdresse` true, an address of two blanks gives false, which differs
    // from true, and the element is dropped.
    const bool avecAdresse = adresse(x, a) ? a.find_first_not_of(' ') != std::string::npos : sansAdresse;
    if (avecAdresse == sansAdresse) gardes.push_back(x);
  }
  liste = std::move(gardes);
}

}  // namespace

void RemplirIndicesRessourcesAImprimer(int32_t choix, int32_t genreDonnees, std::vector<int32_t>& liste) {
  if (genreDonnees == 8) {
    if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0) AjouterEntreeRessource(XiNumeroCourant(TableRessources), liste);
    return;
  }
  // Read only for choice 3. Its numbers are then taken as student records or as relation records,
  // so the current list must match the kind of data.
  const std::vector<uint32_t> selection =
      choix == 3 ? ExtractionRessources.LignesSelectionnees() : std::vector<uint32_t>{};
  if (genreDonnees == 5) {
    if (TableEleves == nullptr) return;
    // Selected students go in as given, without a test of their flags, a sort or a removal of
    // repeats.
    if (choix == 3) {
      for (uint32_t e : selection) liste.push_back(static_cast<int32_t>(e));
      return;
    }
    SauverPositionEleves();
    for (bool b = XiPremier(TableEleves, 0); b; b = XiSuivant(TableEleves, 0))
      if (TableEleves->Visible != 0 && (choix != 0 || TableEleves->Marque != 0)) liste.push_back(static_cast<int32_t>(XiNumeroCourant(TableEleves)));
    RestaurerPositionEleves();
    return;
  }
  if (TableRelationsRessources == nullptr) return;
  const uint8_t genre = genreDonnees == 4 ? kGenreClasse : genreDonnees == 6 ? kGenreGroupe : genreDonnees == 7 ? kGenreSalle : kGenreEnseignant;
  SauverPositionRelationsRessources();
  if (choix == 3) {
    for (uint32_t relation : selection)
      if (XiAllerA(TableRelationsRessources, relation) && TableRelationsRessources->GenrePremiere == genre)
        InsererTrie(liste, XiRang(TableRelationsRessources, kIndexRelationAffichage));
  } else {
    for (bool b = XiPremier(TableRelationsRessources, kIndexRelationAffichage); b; b = XiSuivant(TableRelationsRessources, kIndexRelationAffichage)) {
      const TypeRelationRessources& r = *TableRelationsRessources;
      if (r.GenrePremiere != genre) continue;
      // The extraction: what its list shows, linked resources included.
      if (choix == 0 && (r.Visible != 1 || r.Extraite != 1)) continue;
      // A relation linking a resource to itself stands for that resource alone. Choice 1 keeps
      // just those; choice 2 passes both tests and so takes the linked parts and components too.
      if (choix == 1 && r.Premiere != r.Seconde) continue;
      InsererTrie(liste, XiRang(TableRelationsRessources, kIndexRelationAffichage));
    }
  }
  RestaurerPositionRelationsRessources();
}

namespace {

bool NoterRessourceEleve(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

}  // namespace

// The routine handed to ParcourirCoursRessources answers true at once, so each walk stops at its
// first course and its answer tells whether there is one. The result keeps the order classes,
// parts, options.
std::vector<uint32_t> RessourcesEleveAvecCours(const TypeDomaineHebdomadaire& semaines) {
  std::vector<uint32_t> toutes, avecCours;
  if (TableEleves == nullptr || XiNumeroCourant(TableEleves) == 0) return avecCours;
  ParcourirClassesEleveCourant(&NoterRessourceEleve, &toutes);
  ParcourirPartiesEleveCourant(&NoterRessourceEleve, &toutes);
  ParcourirOptionsEleveCourant(&NoterRessourceEleve, &toutes);
  for (uint32_t r : toutes) {
    if (std::find(avecCours.begin(), avecCours.end(), r) != avecCours.end()) continue;
    if (ParcourirCoursRessources({r}, semaines, [] { return true; })) avecCours.push_back(r);
  }
  return avecCours;
}

void FiltrerElevesParEmail(std::vector<uint32_t>& eleves, bool sansAdresse) {
  if (TableEleves == nullptr) return;
  SauverPositionEleves();
  FiltrerParAdresse(eleves, sansAdresse, [](uint32_t e, std::string& adresse) {
    if (!XiAllerA(TableEleves, e)) return false;
    adresse = LireChaineCourte(TableEleves->Email, 60);
    return true;
  });
  RestaurerPositionEleves();
}

// The calendar is made current before its period is named, as NomPeriodeCalendrier receives just
// the period number. An empty name answers false, like weeks that match no period.
bool NomPeriodeCalendrierDuDomaine(const TypeDomaineHebdomadaire& semaines, uint32_t ressource, std::string& texte) {
  texte.clear();
  int32_t periode = -1;
  uint32_t calendrier = 0;
  if (!PeriodeCalendrierDuDomaine(semaines, ressource, periode) || !RessourcesCalendriers.CalendrierDeRessource(ressource, calendrier))
    return false;
  SauverPositionCalendriers();
  if (XiAllerA(TableCalendriers, calendrier)) texte = NomPeriodeCalendrier(periode);
  RestaurerPositionCalendriers();
  return !texte.empty();
}

void ListerPeriodesCalendrier(uint32_t ressource, std::vector<std::string>& lignes) { ListerPeriodesCalendrierRessource(ressource, lignes); }

void FiltrerEnseignantsParEmail(std::vector<int32_t>& entrees, bool sansAdresse) {
  if (TableRelationsRessources == nullptr) return;
  SauverPositionRelationsRessources();
  FiltrerParAdresse(entrees, sansAdresse, [](int32_t entree, std::string& adresse) {
    if (!XiPositionner(TableRelationsRessources, kIndexRelationAffichage, entree)) return false;
    // The address is that of the relation's second resource; one that is not a teacher gives no
    // answer, which keeps its entry.
    const uint32_t r = TableRelationsRessources->Seconde;
    if (GenreDeLaRessource(r) != kGenreEnseignant) return false;
    adresse = TexteEmailDe(r);
    return true;
  });
  RestaurerPositionRelationsRessources();
}

std::string TexteComposantesRegroupement(uint32_t ressource) {
  if (TableRessources == nullptr || GenreDeLaRessource(ressource) != kGenreGroupe) return {};
  SauverPositionRessources();
  std::string texte = XiAllerA(TableRessources, ressource) ? TexteComposantesDuGroupeCourant(", ") : std::string();
  RestaurerPositionRessources();
  return texte;
}

bool MatiereHorsImpression(uint32_t matiere) {
  // Subject 0 and a missing table count as off the prints, so callers need no test beforehand.
  if (TableMatieres == nullptr || matiere == 0) return true;
  const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
  return m == nullptr || m->NonImprimable != 0;
}

}  // namespace velcor::rapports
