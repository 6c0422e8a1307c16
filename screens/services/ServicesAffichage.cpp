/*
 * Keeps the services display in step with its view, period, columns, open rows and selected rows.
 * Most changes update the shared state first (VueServices, PeriodeServices, ColonnesServices,
 * DeploiementServices), then either recompute through RecalculerServices or just redraw with
 * ReafficherServices. A computation runs behind a wait window and can be interrupted, which leaves
 * the services mode; AffichageServicesOuvert is therefore tested again after it, before the list
 * is touched. Selecting rows goes through the courses they carry: it widens the selection to the
 * rows of each whole course and its fractions, and fills DescriptionSelection, from which the
 * selection can later be rebuilt.
 */
#include "screens/services/ServicesAffichage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "controls/FicheImpressionPatienter.h"
#include "controls/Patienc2.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Familles.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/services/FicheAffichageServices.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"

namespace velcor::services {

bool AffichageServicesOuvert = false;
// Holds row numbers, not ranks in the list. It is emptied whenever rows are recomputed, opened or
// closed here, and has to be changed together with the list's own selection.
std::set<uint32_t> LignesServicesSelectionnees;
bool EditionColonnesRessources = false;

namespace {

// The data area back to the kind's list: the services' mode is left, which closes the window.
void RevenirALaListeServices() {
  // The subjects view has no list mode to go back to here, so it falls to the default and only the
  // test below applies to it.
  switch (VueServices) {
    case kVueServicesEnseignants: ecrans::ActiverModeEnseignant(1); break;
    case kVueServicesDiplomes: shell::ChoisirModeAffichageClasse(1); break;
    case kVueServicesSalles: ecrans::SelectionnerModeSalle(1); break;
    default: break;
  }
  // Tested after the mode change, which may already have closed the window.
  if (AffichageServicesOuvert) MasquerServices();
}

// Weeks and days both count from 1, and the floor drops any time of day from the base's first
// date. Week 3, day 2 is 7 * 2 + 1 = 15 days after that date.
double DateDuJourServices(int32_t semaine, int32_t jour) {
  return std::floor(ParametresDeLaBase().PremiereDate()) + 7.0 * (semaine - 1) + (jour - 1);
}

int32_t JourDeLaDateAffichage(TDateTime date) {
  const int64_t j = static_cast<int64_t>(std::floor(date));
  return static_cast<int32_t>(((j + 5) % 7 + 7) % 7) + 1;
}

}  // namespace

// A data kind without a services view keeps the current view rather than resetting it.
uint8_t VueDuGenreDonnees(uint8_t genreDonnees) {
  switch (genreDonnees) {
    case shell::kGenreMatieres: return kVueServicesMatieres;
    case shell::kGenreEnseignants: return kVueServicesEnseignants;
    case shell::kGenreDiplomes: return kVueServicesDiplomes;
    case shell::kGenreSalles: return kVueServicesSalles;
    default: return VueServices;
  }
}

// 0xFF means the view has no resource kind, which is the case of the subjects view.
uint8_t GenreRessourceDeLaVue(uint8_t vue) {
  switch (vue) {
    case kVueServicesEnseignants: return kGenreEnseignant;
    case kVueServicesDiplomes: return kGenreClasse;
    case kVueServicesSalles: return kGenreSalle;
    default: return 0xFF;
  }
}

// The view is set before the steps are tested and reset, and the refresh comes last so that it
// works on the final settings. With the window closed the refresh does nothing, but the view and
// the steps are still set.
void InitialiserVueServices(uint8_t genreDonnees) {
  PrendreReglagesServicesConfiguration();
  VueServices = VueDuGenreDonnees(genreDonnees);
  if (EtapesServicesParDefaut()) {
    ReinitialiserEtapesServices();
    AppliquerEtapeCoursExtraits();
  }
  ActualiserAffichageServices();
}

void ActualiserAffichageServices() {
  if (!AffichageServicesOuvert) return;
  RecalerPeriodesServices();
  LignesServicesSelectionnees.clear();
  // The names are copied before the computation so that they can be compared with those it
  // produces.
  const std::vector<std::string> familles = NomsDureesParFamilleServices();
  ConstruireColonnesServices();
  RemplirCombosDatesServices();
  // The family duration columns are named by the computation: when it found other sub-families
  // (the family choice changed, or the families did) the columns are laid out again for them.
  if (RecalculerServices() && NomsDureesParFamilleServices() != familles) ConstruireColonnesServices();
}

void ExtraireToutServices() {
  ReinitialiserEtapesServices();
  ActualiserAffichageServices();
}

// Answers false when the user interrupted the computation. The inner block destroys the wait
// window before the display goes back to the list.
bool CalculerServicesAvecAttente() {
  bool termine = true;
  {
    controls::TFicheImpressionPatienter attente(nullptr, TraduireCle("SupConstCalcul_des_services_en_cours_...9"), false);
    attente.Afficher();
    termine = CalculerServices([&attente] {
      // Pending events are handled at each call; without this the wait window could not receive
      // the user's interruption while the computation holds the thread.
      QCoreApplication::processEvents();
      return attente.Interrompu();
    });
    attente.Cacher();
  }
  if (!termine) RevenirALaListeServices();
  return termine;
}

bool RecalculerServices() {
  CalculerServicesAvecAttente();
  // The flag, not the computation's result, decides: it also covers a call made while the window
  // was already closed.
  if (!AffichageServicesOuvert) return false;
  ViderSelectionListeServices();
  ReafficherServices(2, true);
  return true;
}

// Bit j of the worked days stands for day j, and bit 0 is not read. With bits 1, 2, 4 and 5 set,
// the answer has four dates and position 2 is day 4, not day 3: positions count worked days only.
// A week of 0 or less gives an empty list.
std::vector<TDateTime> JoursDeLaSemaineServices(int32_t semaine) {
  std::vector<TDateTime> jours;
  if (semaine <= 0) return jours;
  const TParametresBase& p = ParametresDeLaBase();
  for (int32_t j = 1; j <= 7; ++j)
    if (((p.JoursOuvres() >> j) & 1) != 0) jours.push_back(DateDuJourServices(semaine, j));
  return jours;
}

// The position is an index among the worked days of the period's first week. An empty period
// passes week 0, which gives no days, so every position is refused.
void ChoisirDebutPeriodeServices(int32_t position) {
  const int32_t semaine = TMethodesDomaine::PremiereSemaine(SemainesPeriode);
  const std::vector<TDateTime> jours = JoursDeLaSemaineServices(SemainesPeriode.EstVide() ? 0 : semaine);
  if (position < 0 || position >= static_cast<int32_t>(jours.size())) return;
  PeriodeVueServices& p = PeriodeServices[VueServices];
  p.Debut = jours[static_cast<size_t>(position)];
  // A start chosen after the end is brought back to the end, which does not move; 0 stands for an
  // end not set.
  if (p.Fin != 0 && p.Debut > p.Fin) p.Debut = p.Fin;
  RecalculerServices();
}

void ChoisirFinPeriodeServices(int32_t position) {
  const int32_t semaine = TMethodesDomaine::DerniereSemaine(SemainesPeriode);
  const std::vector<TDateTime> jours = JoursDeLaSemaineServices(SemainesPeriode.EstVide() ? 0 : semaine);
  if (position < 0 || position >= static_cast<int32_t>(jours.size())) return;
  PeriodeVueServices& p = PeriodeServices[VueServices];
  p.Fin = jours[static_cast<size_t>(position)];
  // The mirror rule: an end chosen before the start is brought up to the start.
  if (p.Debut != 0 && p.Fin < p.Debut) p.Fin = p.Debut;
  RecalculerServices();
}

void DeployerServicesAuNiveau(int32_t niveau) {
  // Many rows may open or close: the small wait window says so meanwhile.
  controls::ExecuterAvecPatience(TraduireCle("SupConstD\xE9ploiement_en_cours4"), [niveau] {
    DeployerServices(niveau);
    LignesServicesSelectionnees.clear();
    ViderSelectionListeServices();
    if (DescriptionSelection != nullptr) {
      ecrans::MasquerFicheCours(DescriptionSelection);
      InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    }
    // The level is remembered separately for each view.
    DeploiementServices[VueServices] = niveau;
    ReafficherServices(2, true);
  });
}

// A row counts as open when the row shown just after it is its child, so no open state is read
// from the row itself. Closing hides the whole subtree, while opening shows the direct children
// only: a row reopened later comes back with its deeper levels closed.
void BasculerLigneService(int32_t rang) {
  const uint32_t n = LigneServiceDeRang(rang);
  const TypeLigneService* l = LigneService(n);
  if (l == nullptr || l->Niveau >= kNiveauServiceDetail) return;
  const TypeLigneService* suivante = LigneService(LigneServiceDeRang(rang + 1));
  const bool ouverte = suivante != nullptr && suivante->Parent == n;
  if (ouverte) {
    // Every descendant, depth first.
    std::vector<uint32_t> pile = EnfantsLigneService(n), caches;
    while (!pile.empty()) {
      const uint32_t e = pile.back();
      pile.pop_back();
      caches.push_back(e);
      // Rows that carry a course are hidden but not searched for children.
      if (LigneService(e) != nullptr && LigneService(e)->Cours == 0)
        for (uint32_t f : EnfantsLigneService(e)) pile.push_back(f);
    }
    FixerVisibiliteLignesService(caches, false);
  } else {
    FixerVisibiliteLignesService(EnfantsLigneService(n), true);
  }
  LignesServicesSelectionnees.clear();
  ViderSelectionListeServices();
  ReafficherServices(2, true);
}

// Gives the two exchangeable columns twice, by catalogue name and by position in the view's column
// order. Both must describe the same columns, since InverserColonnesServices swaps each side; the
// rooms view has its pair one position further on.
PaireColonnesServices PaireInversableServices(uint8_t vue) {
  switch (vue) {
    case kVueServicesMatieres: return {"ColProfesseurSM", "ColDiplomeSM", 2, 3};
    case kVueServicesEnseignants: return {"ColMatiereSP", "ColDiplomeSP", 2, 3};
    case kVueServicesDiplomes: return {"ColMatiereSC", "ColProfesseurSC", 2, 3};
    default: return {"ColProfesseurSS", "ColDiplomeSS", 3, 4};
  }
}

void InverserColonnesServices() {
  ViderSelectionListeServices();
  const PaireColonnesServices p = PaireInversableServices(VueServices);
  auto& c = ColonnesServices[VueServices];
  std::swap(c[static_cast<size_t>(p.PositionPremiere)], c[static_cast<size_t>(p.PositionSeconde)]);
  PermuterColonnesCatalogueServices(p.Premiere, p.Seconde);
  // The swap is already stored at this point, so it remains even if the computation is
  // interrupted.
  CalculerServicesAvecAttente();
  if (AffichageServicesOuvert) {
    ConstruireColonnesServices();
    ReafficherServices(2, true);
  }
}

void ChoisirFamilleServices(int32_t rang) {
  RangsFamillesAffichees[GenreElementServices(VueServices)] = rang;
  if (AffichageServicesOuvert) ConstruireColonnesServices();
  RecalculerServices();
}

// Tag 2 asks for the weighting detail and any other tag removes it. Only the display changes, so
// nothing is recomputed; false means the choice was already in force.
bool ChoisirPonderationServices(int32_t tag) {
  const bool voulu = tag == 2;
  if (voulu == DetailPonderation) return false;
  DetailPonderation = voulu;
  ReafficherServices(2, true);
  return true;
}

namespace {

// Every row of a whole course and of its fractions, selected.
void SelectionnerLignesDuCoursEntier(uint32_t entier, const std::vector<uint32_t>& fractions) {
  auto prendre = [](uint32_t cours) {
    // Rows without a positive rank in the list are left out.
    for (uint32_t n : LignesServiceDuCours(cours))
      if (RangDeLigneService(n) > 0) LignesServicesSelectionnees.insert(n);
  };
  prendre(entier);
  for (uint32_t f : fractions) prendre(f);
}

// Moves the current record of TableCours, so callers save and restore it around the call. Anything
// but a whole course that can be found gives an empty list.
std::vector<uint32_t> FractionsDeServices(uint32_t entier) {
  std::vector<uint32_t> fractions;
  if (TableCours == nullptr || !XiAllerA(TableCours, entier) || TableCours->Genre != kGenreCoursEntier) return fractions;
  ParcourirFractionsDuCours(
      [](void* d) -> bool {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableCours));
        return false;
      },
      &fractions, false);
  return fractions;
}

// Falls back to the course received when it is not a fraction, cannot be found, or has no whole
// course. It also moves the current record.
uint32_t CoursEntierDeServices(uint32_t cours) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return cours;
  if (TableCours->Genre != kGenreFraction) return cours;
  const uint32_t e = CoursEntier();
  return e != 0 ? e : cours;
}

}  // namespace

// Ranks whose row carries no course are ignored. Suppose course 10 has fractions 11 and 12 and the
// rows of both fractions are chosen: both lead to 10, which is handled once, and the rows of 10,
// 11 and 12 become selected. The answer is 10 alone, or 10, 11, 12 when the fractions differ.
std::vector<uint32_t> SelectionnerLignesServices(const std::vector<int32_t>& rangs) {
  if (DescriptionSelection != nullptr) {
    ecrans::MasquerFicheCours(DescriptionSelection);
    InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  }
  LignesServicesSelectionnees.clear();
  for (int32_t r : rangs) {
    const uint32_t n = LigneServiceDeRang(r);
    const TypeLigneService* l = LigneService(n);
    if (l != nullptr && l->Cours != 0) LignesServicesSelectionnees.insert(n);
  }
  ViderSelectionListeServices();
  std::vector<uint32_t> cours;
  // A copy, because the loop adds rows to the set and must go through the chosen rows only.
  const std::vector<uint32_t> lignes(LignesServicesSelectionnees.begin(), LignesServicesSelectionnees.end());
  if (TableCours != nullptr) SauverPointeurCours();
  for (uint32_t n : lignes) {
    const TypeLigneService* l = LigneService(n);
    if (l == nullptr) continue;
    const uint32_t entier = CoursEntierDeServices(l->Cours);
    if (std::find(cours.begin(), cours.end(), entier) != cours.end()) continue;
    const std::vector<uint32_t> fractions = FractionsDeServices(entier);
    cours.push_back(entier);
    // The description stands for the fractions through their whole course, unless they differ.
    const bool differentes = TableCours != nullptr && XiAllerA(TableCours, entier) &&
                             (TableCours->DifferencesFractions & kOptionFractionsDifferentes) != 0;
    if (differentes)
      for (uint32_t f : fractions) cours.push_back(f);
    SelectionnerLignesDuCoursEntier(entier, fractions);
  }
  if (TableCours != nullptr) RestaurerPointeurCours();
  if (DescriptionSelection != nullptr) {
    // Both flags are true for the last course only.
    for (size_t i = 0; i < cours.size(); ++i)
      AjouterCoursADescription(cours[i], i + 1 == cours.size(), i + 1 == cours.size(), DescriptionSelection);
  }
  SelectionnerLignesListeServices();
  if (!cours.empty() && DescriptionSelection != nullptr && AffichageServicesOuvert) ecrans::AfficherFicheCours(DescriptionSelection, true);
  return cours;
}

// Starts from the courses kept in the description, not from row numbers, and looks up their
// present rows. With an empty description the card is hidden and the selection is left as it was.
void ReselectionnerLignesServices() {
  if (DescriptionSelection != nullptr && AffichageServicesOuvert) ecrans::MasquerFicheCours(DescriptionSelection);
  if (DescriptionSelection == nullptr || DescriptionSelection->Cours.Nombre == 0) return;
  LignesServicesSelectionnees.clear();
  if (TableCours != nullptr) SauverPointeurCours();
  for (int32_t i = 0; i < DescriptionSelection->Cours.Nombre; ++i) {
    const uint32_t c = DescriptionSelection->Cours.Valeurs[i];
    for (uint32_t n : LignesServiceDuCours(c))
      if (RangDeLigneService(n) > 0) LignesServicesSelectionnees.insert(n);
  }
  if (TableCours != nullptr) RestaurerPointeurCours();
  SelectionnerLignesListeServices();
  if (!LignesServicesSelectionnees.empty() && AffichageServicesOuvert) ecrans::AfficherFicheCours(DescriptionSelection, true);
}

// The word is used only when the weeks form one period; an empty or broken set of weeks gets a
// dash.
std::string TexteLabelAuServices() {
  return !SemainesPeriode.EstVide() && TMethodesDomaine::EstUnePeriode(SemainesPeriode) ? TraduireCle("SupConstAu") : "-";
}

std::string TexteLabelDetailServices() {
  std::string t = ExtractionServicesPersonnalisee() ? TraduireCle("EcrAffServicesPersonnalise") : std::string();
  t += " ";
  t += TraduireCle(ReglagesServices.ServicesCoursExtraitsSeulement ? "EcrAffServicesAPartirCoursExtraits"
                                                                    : "EcrAffServicesAPartirTousCours");
  return t;
}

// The keys are in the order of the view numbers, so the two must change together. A view number
// out of range takes the teachers' label.
std::string TexteLabelRessourceServices() {
  static const char* const kCles[] = {"SupConstMatieres1", "SupConstEnseignants1", "SupConstDiplomes2", "SupConstSalles1"};
  return TraduireCle(kCles[VueServices < kNombreVuesServices ? VueServices : 1]);
}

}  // namespace velcor::services
