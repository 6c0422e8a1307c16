#pragma once
// What a timetable print covers: the grid source lists the entries to print from the resources
// chosen in a print dialog and the timetable options, each a (resource, resources whose courses
// fill the grid, week set, month) in printing order, walks them, makes the course placement
// object of the current grid, gives the texts of the grid's axes, and remembers on each entry the
// page where its grid was printed, which the web publication reads back.
//
// Entries are numbered from 1 in printing order. Kinds of a source: 0 to 5 the resource kinds of
// the base (0 teachers, 1 groupings, 2 diplomas, 3 and 4 division parts, 5 rooms), 6 students,
// whose grids show the courses of the resources they belong to.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/ObjetInterfacable.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/grid/CoursDansGrille.h"

namespace velcor::rapports {

// The kind of a source of students and of its entries.
inline constexpr uint8_t kGenreEleveGrille = 6;

struct TypeEntreeGrille {
  uint32_t Ressource = 0;
  uint8_t Genre = 0;
  std::vector<uint32_t> Ressources;
  TypeDomaineHebdomadaire Semaines{};  // empty for a month grid
  uint8_t Mois = 0;
  uint32_t Page = 0;
};

// One cell of the availability matrix: flags 1 unavailable, 2 wished, 8 occupied; for a room of
// several units, the number of courses it holds there as text.
struct TypeDisponibilitesOrdonnees {
  uint8_t Drapeaux = 0;
  bool AvecTexte = false;
  std::string Texte;
  bool operator==(const TypeDisponibilitesOrdonnees&) const = default;
};
inline constexpr uint8_t kCelluleIndisponible = 1, kCelluleVoeu = 2, kCelluleOccupee = 8;
// By tranche rank, then by row.
using TypeMatriceDisponibilitesOrdonnees = std::vector<std::vector<TypeDisponibilitesOrdonnees>>;

// What a grid printable asks of its source.
class TSourcesGrilles : public TObject {
  VELCOR_CLASSE(TSourcesGrilles, TObject)
 public:
  // The relation entries of the resources to print (ranks in the relations' display order), or
  // the students' record numbers for a source of students.
  virtual int32_t Preparer(const std::vector<int32_t>& entrees, const TOptionsImprimableEmploi& options) = 0;
  virtual void Vider() = 0;
  virtual std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableEmploi& options) const = 0;
  virtual uint32_t Courant() const = 0;
  virtual bool EstTermine() const = 0;
  virtual void Suivant() = 0;
  virtual void Positionner(uint32_t entree) = 0;
  virtual bool NouvelleRessource() const = 0;
  virtual void LibelleJour(int32_t tranche, int32_t jour, std::string& texte, const TOptionsImprimableEmploi& options) const = 0;
  virtual void LibelleLigne(int32_t tranche, bool nomLong, std::string& texte, const TOptionsImprimableEmploi& options) const = 0;
  virtual void RemplirDisponibilites(const TOptionsImprimableEmploi& options, const TCoordsUtilesGrille& coords,
                                     TypeMatriceDisponibilitesOrdonnees& matrice) const = 0;
  virtual void TexteTitre(const TOptionsImprimableEmploi& options, int32_t variante, std::string& texte, bool ligneParSemaine) = 0;
  virtual void MemoriserTexte(uint32_t page) = 0;
};

class TRessourcesGrilles : public TSourcesGrilles {
  VELCOR_CLASSE(TRessourcesGrilles, TSourcesGrilles)
 public:
  TRessourcesGrilles() : TRessourcesGrilles(0) {}
  explicit TRessourcesGrilles(uint8_t genre) : Genre(genre) {}

  int32_t Preparer(const std::vector<int32_t>& entrees, const TOptionsImprimableEmploi& options) override;
  void Vider() override;
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableEmploi& options) const override;
  uint32_t Courant() const override { return courant_ < entrees_.size() ? static_cast<uint32_t>(courant_ + 1) : 0; }
  bool EstTermine() const override { return Termine; }
  void Suivant() override;
  void Positionner(uint32_t entree) override;
  bool NouvelleRessource() const override { return NouvelleRessourceCourante; }
  void LibelleJour(int32_t tranche, int32_t jour, std::string& texte, const TOptionsImprimableEmploi& options) const override;
  void LibelleLigne(int32_t tranche, bool nomLong, std::string& texte, const TOptionsImprimableEmploi& options) const override;
  void MemoriserTexte(uint32_t page) override;
  // The title of the current grid; variant 0, 1 or 2 chooses the date format, longest first.
  // Leaves in ElementsNonAffiches 4 when the dates were not put in it and 8 when the week numbers
  // were not (the period is not one run of weeks).
  void TexteTitre(const TOptionsImprimableEmploi& options, int32_t variante, std::string& texte, bool ligneParSemaine) override;
  // The resource's title by the options' title contents: code, name (with civility and first name
  // for a teacher), long label, capacity and multiplicity of a room.
  static std::string TexteTitreRessource(uint32_t ressource, const TOptionsImprimableEmploi& options);

  // Whether the grid of those resources over the week (or the month when `semaine` is 0) holds a
  // course.
  static bool GrilleNonVide(uint32_t ressource, const TOptionsImprimableEmploi& options, uint8_t mois, int32_t semaine,
                            const std::vector<uint32_t>& ressources);

  // The marks of the current grid's cells by the options' `RenduGrille.Disponibilites`: the
  // unavailabilities and wishes of its resource (for a student, of his classes; a grouping's
  // components and a part's diploma count with it), and the occupation of a room. The tables'
  // positions are kept.
  void RemplirDisponibilites(const TOptionsImprimableEmploi& options, const TCoordsUtilesGrille& coords,
                             TypeMatriceDisponibilitesOrdonnees& matrice) const override;
  // Positions the resource table on the current entry's resource (not for a student); true when
  // found.
  bool AllerRessourceCourante() const;

  // The entry (from 1) as listed; the current one when 0.
  const TypeEntreeGrille& Entree(uint32_t numero = 0) const;
  int32_t NombreEntrees() const { return static_cast<int32_t>(entrees_.size()); }
  // Page lookups of the web publication, in (page, resource) order.
  std::vector<uint32_t> EntreesDeLaPage(uint32_t page) const;
  std::vector<uint32_t> RessourcesDeLaPage(uint32_t page) const;
  std::vector<uint32_t> ListesDeLaPage(uint32_t page) const;
  std::vector<TypeDomaineHebdomadaire> PeriodesDeLaPage(uint32_t page) const;
  std::vector<uint8_t> MoisDeLaPage(uint32_t page) const;
  std::vector<uint32_t> EntreesDeLaRessource(uint32_t ressource) const;
  // The components of the current entry's grouping joined by ", "; empty for another resource.
  void CompositionRegroupement(std::string& texte) const;
  // The periods of the calendar of the current entry's resource, or for a student of each of his
  // classes' calendars, each calendar once.
  void PeriodesCalendrier(std::vector<std::string>& lignes) const;

  uint8_t Genre;
  uint8_t ElementsNonAffiches = 0;
  bool NouvelleRessourceCourante = true;
  bool Termine = true;
  // When set and it answers false for (kind, resource), the entry is not listed.
  std::function<bool(uint8_t genre, uint32_t ressource)> FiltreEntree;

 private:
  void PreparerEleves(const std::vector<int32_t>& eleves, const TOptionsImprimableEmploi& options);
  // The entries of one grid's resource (or student, kind 6) by the layout.
  void ListerEntrees(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& liste, const TOptionsImprimableEmploi& options);
  void AjouterEntree(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& liste, const TypeDomaineHebdomadaire& semaines,
                     uint8_t mois);
  // The runs of consecutive weeks of the period over which the grid's courses and their
  // resources do not change.
  std::vector<TypeDomaineHebdomadaire> PeriodesSansChangement(const std::vector<uint32_t>& liste,
                                                               const TOptionsImprimableEmploi& options) const;
  std::vector<size_t> OrdrePages(uint32_t page) const;

  std::vector<TypeEntreeGrille> entrees_;
  size_t courant_ = SIZE_MAX;
};

}  // namespace velcor::rapports
