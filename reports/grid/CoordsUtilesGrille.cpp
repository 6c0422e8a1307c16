/*
 * Decides which tranches and hour places a printed grid shows, then answers for rows, ranks and
 * hour labels. The order of calls is Vider, then AjouterCours and AjouterTranche for what the
 * courses occupy, then Calculer, which turns the used sets into the shown ones; rows and ranks
 * have a meaning only after it. The legend is walked afterwards with Rembobiner and repeated calls
 * of PlageSuivante, whose position is kept in the object. TCoordsUtilesEmploi supplies the
 * candidate tranches and the labels through the virtual methods.
 */
#include "reports/grid/CoordsUtilesGrille.h"

#include <algorithm>

#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/grid/SupImpression.h"

namespace velcor::rapports {

void TEnsembleCardinaux::Ajouter(uint32_t valeur) {
  // Insertion has to keep the order, since Contient and Rang use binary searches and a rank serves
  // as a row number.
  const auto it = std::lower_bound(valeurs_.begin(), valeurs_.end(), valeur);
  if (it == valeurs_.end() || *it != valeur) valeurs_.insert(it, valeur);
}

bool TEnsembleCardinaux::Contient(uint32_t valeur) const { return std::binary_search(valeurs_.begin(), valeurs_.end(), valeur); }

int32_t TEnsembleCardinaux::Rang(uint32_t valeur) const {
  const auto it = std::lower_bound(valeurs_.begin(), valeurs_.end(), valeur);
  return it != valeurs_.end() && *it == valeur ? static_cast<int32_t>(it - valeurs_.begin()) : -1;
}

void TCoordsUtilesGrille::Vider() {
  for (TEnsembleCardinaux* e : {&TranchesUtilisees, &PlacesUtilisees, &DebutsCours, &FinsCours, &TranchesAffichees, &PlacesAffichees})
    e->Vider();
  Tranches.clear();
}

void TCoordsUtilesGrille::AjouterCours(uint32_t premiere, uint32_t longueur) {
  DebutsCours.Ajouter(premiere);
  // A course of length 3 from place 5 occupies 5, 6 and 7 and ends at 7. The length must be at
  // least 1, or the end would fall before the start.
  FinsCours.Ajouter(premiere + longueur - 1);
  for (uint32_t p = premiere; p < premiere + longueur; ++p) PlacesUtilisees.Ajouter(p);
}

void TCoordsUtilesGrille::Calculer(const TOptionsImprimableGrille& options) {
  const TRenduGrille& r = options.RenduGrille;
  TranchesAffichees.Vider();
  std::vector<int32_t> candidates;
  ListerTranches(options, candidates);
  for (int32_t t : candidates) {
    // When no tranche is in use the filter is dropped, so an empty grid still shows its
    // candidates.
    if (r.SeulementTranchesUtiles && !TranchesUtilisees.EstVide() && !TranchesUtilisees.Contient(static_cast<uint32_t>(t))) continue;
    TranchesAffichees.Ajouter(static_cast<uint32_t>(t));
  }
  Tranches.assign(TranchesAffichees.Valeurs().begin(), TranchesAffichees.Valeurs().end());
  PlacesAffichees.Vider();
  // No place is shown in this case: NombreLignes is 0, and PremierePlace and DernierePlace must
  // not be called.
  if (PlacesUtilisees.EstVide() && r.SeulementHorairesUtiles && r.IgnorerLegendesHorairesSiGrilleVide) return;
  if (!r.SeulementHorairesUtiles || PlacesUtilisees.EstVide()) {
    for (uint32_t d = r.JourDebut; d <= r.JourFin; ++d) {
      for (uint32_t h = r.HeureDebut; h <= r.HeureFin; ++h) PlacesAffichees.Ajouter(PlacesParJour * d + h);
      if (PlacesParJour == 0) break;  // the slots once
    }
  } else if (PlacesParJour != 0) {
    // With days on the axis, unused places between courses are dropped, so neighbouring rows need
    // not follow each other in time. With 10 places a day, place 23 is slot 3 of day 2.
    for (uint32_t p : PlacesUtilisees.Valeurs()) {
      const uint32_t h = p % PlacesParJour, d = p / PlacesParJour;
      if (h >= r.HeureDebut && h <= r.HeureFin && d >= r.JourDebut && d <= r.JourFin) PlacesAffichees.Ajouter(p);
    }
  } else {
    // Without days the rows are continuous: used slots 2, 3 and 7 within hours 0 to 9 give the six
    // rows 2 to 7, gaps included.
    const uint32_t premiere = std::max(PlacesUtilisees.Element(0), r.HeureDebut);
    const uint32_t derniere = std::min(PlacesUtilisees.Element(PlacesUtilisees.Nombre() - 1), r.HeureFin);
    for (uint32_t h = premiere; h <= derniere; ++h) PlacesAffichees.Ajouter(h);
  }
}

uint32_t TCoordsUtilesGrille::HoraireDeLigne(int32_t ligne) const {
  const uint32_t p = PlaceDeLigne(ligne);
  return PlacesParJour != 0 ? p % PlacesParJour : p;
}

int32_t TCoordsUtilesGrille::JourDeLigne(int32_t tranche, int32_t ligne) const {
  if (PlacesParJour != 0) return static_cast<int32_t>(PlaceDeLigne(ligne) / PlacesParJour);
  return tranche < 0 ? 0 : tranche;
}

std::string TCoordsUtilesGrille::Libelle(bool fin, int32_t ligne, bool force) const {
  std::string texte;
  LibelleHoraire(fin, PlaceDeLigne(ligne), texte, force);
  return texte;
}

bool TCoordsUtilesGrille::AvecRuptures() const {
  if (PlacesParJour != 0) return true;
  for (int32_t i = 0; i + 1 < NombreLignes(); ++i) {
    // A break is a printed end that differs from the printed start of the next row; a row without
    // a printed end does not count.
    const std::string fin = Libelle(true, i, false);
    if (!fin.empty() && fin != Libelle(false, i + 1, false)) return true;
  }
  return false;
}

bool TCoordsUtilesGrille::FinDistincte(uint32_t place) const {
  const int32_t ligne = LigneDePlace(place);
  // The first row and a place that is not shown have no row before them to share a time with, so
  // the end counts as distinct.
  if (ligne <= 0) return true;
  std::string debut, fin;
  LibelleHoraire(false, place, debut, true);
  LibelleHoraire(true, PlaceDeLigne(ligne - 1), fin, true);
  return debut != fin;
}

bool TCoordsUtilesGrille::PlageSuivante(int32_t& premiere, int32_t& derniere, int32_t& drapeaux, std::string& texteFin,
                                        std::string& texteDebut) {
  const int32_t n = NombreLignes();
  if (PositionLegende >= n) return false;
  premiere = PositionLegende;
  drapeaux = premiere == 0 ? kPlagePremiere : kPlageMilieu;
  derniere = premiere;
  if (PlacesParJour != 0) {
    texteDebut = DebutsCours.Contient(PlaceDeLigne(premiere)) ? Libelle(false, premiere, true) : std::string();
    // With days, a range grows until a course ends on its last row or another starts on the next
    // one. A limit that belongs to no course leaves its text empty.
    while (derniere < n - 1 && !FinsCours.Contient(PlaceDeLigne(derniere)) && !DebutsCours.Contient(PlaceDeLigne(derniere + 1)))
      ++derniere;
    texteFin = FinsCours.Contient(PlaceDeLigne(derniere)) ? Libelle(true, derniere, true) : std::string();
  } else {
    // Without days the printed labels cut the ranges, and the very first start and very last end
    // are forced so that the axis is closed on both sides.
    texteDebut = Libelle(false, premiere, premiere == 0);
    while (derniere < n - 1 && Libelle(true, derniere, false).empty() && Libelle(false, derniere + 1, false).empty()) ++derniere;
    texteFin = Libelle(true, derniere, derniere == n - 1);
  }
  PositionLegende = derniere + 1;
  // Five rows cut as 0-1, 2-3 and 4 give the flags 1, 4 and 2; one range over all five gives 3.
  if (PositionLegende == n) drapeaux = drapeaux == kPlagePremiere ? kPlageUnique : kPlageDerniere;
  return true;
}

TCoordsUtilesEmploi::TCoordsUtilesEmploi(const TypeDomaineHebdomadaire& semaines, uint8_t mois)
    : TCoordsUtilesGrille(semaines.EstVide() ? 0 : static_cast<uint32_t>(Geometrie.CreneauxParJour)), SemainesLigne(semaines), NumeroMois(mois) {}

void TCoordsUtilesEmploi::ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& liste) const {
  liste.clear();
  const TRenduGrille& r = options.RenduGrille;
  const auto* emploi = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  // Options of another type are treated as a grid of weekdays.
  const TypeGrilleImprimer genre = emploi != nullptr ? emploi->GrilleAImprimer : impUneGrillePourPeriode;
  switch (genre) {
    case impUneGrillePourPeriode:
    case impUneGrilleParORZDifferent:
    case impUneGrilleParSemaine:
      for (uint32_t d = r.JourDebut; d <= r.JourFin; ++d) liste.push_back(static_cast<int32_t>(d));
      break;
    case impUneLigneParSemaine:
      for (int32_t s = 1; s <= 55; ++s)
        if (SemainesLigne.Contient(s)) liste.push_back(s);
      break;
    case impUneGrilleParMois: {
      int32_t annee = 0, mois = 0, dernier = 0, premier = 0;
      BornesMois(NumeroMois, annee, mois, dernier, premier);
      const TParametresBase& p = ParametresDeLaBase();
      // JourDebut and JourFin are indices among the working days, so they are converted before
      // being compared with the weekday of a date.
      const int32_t jourDebut = p.JourOuvreDIndice(static_cast<int32_t>(r.JourDebut));
      const int32_t jourFin = p.JourOuvreDIndice(static_cast<int32_t>(r.JourFin));
      for (int32_t j = premier; j <= dernier; ++j) {
        const int32_t jour = TJourTS::JourDeLaDate(platform::EncoderDate(annee, mois, j));
        if (((p.JoursOuvres() >> jour) & 1) != 0 && jour >= jourDebut && jour <= jourFin) liste.push_back(j);
      }
      break;
    }
  }
}

void TCoordsUtilesEmploi::LibelleHoraire(bool fin, uint32_t place, std::string& texte, bool force) const {
  const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
  // The remainder gives the slot whether or not the place also carries a day.
  const auto s = static_cast<int32_t>(place % static_cast<uint32_t>(parJour));
  const int32_t cote = fin ? 1 : 0;
  texte.clear();
  const bool visible = LibellesHeures[cote] != nullptr && s < kNombreLibellesHeures && LibellesHeures[cote][s].VisibleImpression != 0;
  if (force || visible) texte = LibelleHeure(cote, s);
  // A course ending where the next slot starts shows one time only.
  if (fin && !force && !texte.empty() && s + 1 < parJour && LibelleHeure(0, s + 1) == texte) texte.clear();
  // The leading zero goes last, because the comparison above needs both labels in the same form;
  // "08h00" is then shown as "8h00".
  if (!texte.empty() && texte[0] == '0') texte.erase(0, 1);
}

void TCoordsUtilesEmploi::LibelleJour(int32_t jour, bool nomLong, std::string& texte) const {
  texte = TJourTS::NomDuJour(ParametresDeLaBase().JourOuvreDIndice(jour), nomLong, false, true);
}

}  // namespace velcor::rapports
