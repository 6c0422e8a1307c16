#pragma once
// The two axes of a printed timetable grid: the tranches (the days of the week, the weeks of a
// line, or the days of a month) and the hour places (the slots of the day, or every slot of every
// day when one grid line shows a whole week). From the grid options and from what the grid's
// courses occupy, the coordinates decide which tranches and places are shown, and answer the
// drawing's questions: the row of a place, the rank of a tranche, the legend ranges of the hour
// axis with their labels. TCoordsUtilesEmploi is the timetable's kind, which lists the tranches of
// each kind of grid and reads the base's hour and day labels.
//
// A place is day x PlacesParJour + slot when the hour axis holds days (PlacesParJour > 0), else a
// slot of the day alone; a row is the rank (from 0) of a place among the places shown.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/ObjetInterfacable.h"
#include "reports/engine/OptionsGrille.h"

namespace velcor::rapports {

// A sorted set of 32-bit values without duplicates (adding a value held does nothing).
class TEnsembleCardinaux {
 public:
  void Ajouter(uint32_t valeur);
  bool Contient(uint32_t valeur) const;
  // The rank of the value, -1 when it is not held.
  int32_t Rang(uint32_t valeur) const;
  int32_t Nombre() const { return static_cast<int32_t>(valeurs_.size()); }
  uint32_t Element(int32_t rang) const { return valeurs_[static_cast<size_t>(rang)]; }
  bool EstVide() const { return valeurs_.empty(); }
  void Vider() { valeurs_.clear(); }
  const std::vector<uint32_t>& Valeurs() const { return valeurs_; }

 private:
  std::vector<uint32_t> valeurs_;
};

using TypeTrancheImp = int32_t;
using TypeArrayTranchesImp = std::vector<TypeTrancheImp>;

// Flags of a legend range: 1 the first, 2 the last, 3 the only one, 4 one in the middle.
inline constexpr int32_t kPlagePremiere = 1, kPlageDerniere = 2, kPlageUnique = 3, kPlageMilieu = 4;

class TCoordsUtilesGrille : public TObject {
  VELCOR_CLASSE(TCoordsUtilesGrille, TObject)
 public:
  explicit TCoordsUtilesGrille(uint32_t placesParJour) : PlacesParJour(placesParJour) {}

  // The candidate tranches of the grid, in order.
  virtual void ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& liste) const = 0;
  // The start (fin false) or end label of a place; `force` takes it whatever its print flag.
  virtual void LibelleHoraire(bool fin, uint32_t place, std::string& texte, bool force) const = 0;
  virtual void LibelleJour(int32_t jour, bool nomLong, std::string& texte) const = 0;

  void Vider();
  void AjouterCours(uint32_t premiere, uint32_t longueur);
  void AjouterTranche(int32_t t) { TranchesUtilisees.Ajouter(static_cast<uint32_t>(t)); }
  void Calculer(const TOptionsImprimableGrille& options);

  int32_t NombreLignes() const { return PlacesAffichees.Nombre(); }
  int32_t NombreTranches() const { return TranchesAffichees.Nombre(); }
  uint32_t PlaceDeLigne(int32_t ligne) const { return PlacesAffichees.Element(ligne); }
  uint32_t HoraireDeLigne(int32_t ligne) const;
  int32_t JourDeLigne(int32_t tranche, int32_t ligne) const;
  int32_t LigneDePlace(uint32_t place) const { return PlacesAffichees.Rang(place); }
  int32_t RangDeTranche(int32_t t) const { return t < 0 ? -1 : TranchesAffichees.Rang(static_cast<uint32_t>(t)); }
  uint32_t PremierePlace() const { return PlacesAffichees.Element(0); }
  uint32_t DernierePlace() const { return PlacesAffichees.Element(PlacesAffichees.Nombre() - 1); }
  bool AvecJours() const { return PlacesParJour != 0; }
  bool AvecRuptures() const;
  bool FinDistincte(uint32_t place) const;

  void Rembobiner() { PositionLegende = 0; }
  bool PlageSuivante(int32_t& premiere, int32_t& derniere, int32_t& drapeaux, std::string& texteFin,
                     std::string& texteDebut);

  uint32_t PlacesParJour;
  TEnsembleCardinaux TranchesUtilisees, PlacesUtilisees, DebutsCours, FinsCours, TranchesAffichees, PlacesAffichees;
  TypeArrayTranchesImp Tranches;
  int32_t PositionLegende = 0;

 private:
  std::string Libelle(bool fin, int32_t ligne, bool force) const;
};

class TCoordsUtilesEmploi : public TCoordsUtilesGrille {
  VELCOR_CLASSE(TCoordsUtilesEmploi, TCoordsUtilesGrille)
 public:
  TCoordsUtilesEmploi() : TCoordsUtilesEmploi(kDomaineVide, 0) {}
  // Days on the hour axis when `semaines` is not empty (a line per week).
  TCoordsUtilesEmploi(const TypeDomaineHebdomadaire& semaines, uint8_t mois);

  void ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& liste) const override;
  void LibelleHoraire(bool fin, uint32_t place, std::string& texte, bool force) const override;
  void LibelleJour(int32_t jour, bool nomLong, std::string& texte) const override;

  TypeDomaineHebdomadaire SemainesLigne{};
  uint8_t NumeroMois = 0;
};

}  // namespace velcor::rapports
