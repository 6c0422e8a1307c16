#pragma once
// What the "Extraire les ressources" window shows and does for the current resource list, without
// the window: the family and sub-family rows of the list's kind, the two slot sets of the occupation
// (occupied by at least one course, entirely free) that drags on the slot grid paint in the mode of
// the two speed buttons, the owner and access boxes and the sites (rooms), the limit and parts
// boxes, and the extraction the three buttons start (the walk itself is
// courses/ExtractionRessources.h). The slot sets live in the shared extraction description.

#include <cstdint>
#include <string>
#include <vector>

#include "courses/ExtractionRessources.h"
#include "screens/courses/ExtractionCours.h"

namespace velcor::ecrans {

class TExtractionRessource {
 public:
  // `genre`: the resource kind of the current list (teachers, groups, classes or rooms).
  explicit TExtractionRessource(int32_t genre);

  int32_t Genre() const { return genre_; }
  // FormShow: the sub-family choice cleared, the counts of the course extraction at 0, the
  // description emptied, the limit and parts cleared, the family on the one remembered for the kind.
  void Preparer();

  // ---- Families (none for groups) ----
  bool AvecFamilles() const;
  std::vector<std::string> NomsFamilles() const;
  int IndexFamille() const;
  void ChoisirFamille(int index);
  // Row 0 is the choice without sub-family, row n the n-th sub-family of the family.
  int NombreLignesSousFamilles() const { return static_cast<int>(sousFamilles_.size()) + 1; }
  std::string TexteSousFamille(int ligne) const;
  bool SousFamilleChoisie(int ligne) const;
  void BasculerSousFamille(int ligne);

  // ---- Occupation: the painting mode and the drag ----
  bool ModeOccupe() const { return occupe_; }
  void ChoisirOccupe() { occupe_ = true; }
  void ChoisirLibre() { occupe_ = false; }
  void CommencerGlissement(int32_t jour, int32_t creneau);
  void EtendreGlissement(int32_t jour, int32_t creneau);
  void TerminerGlissement() { enCours_ = false; }
  bool GlissementEnCours() const { return enCours_; }
  bool Occupee(uint32_t place) const { return PlaceDans(DescriptionExtraction.CellulesOccupees, place); }
  bool Libre(uint32_t place) const { return PlaceDans(DescriptionExtraction.CellulesLibres, place); }

  // ---- Owner and access (rooms): item 0 is the blank item ----
  bool AvecProprietaires() const { return genre_ == kGenreSalle; }
  const std::vector<std::string>& CodesProprietaires() const { return proprietaires_; }
  const std::vector<std::string>& CodesAcces() const { return acces_; }
  void ChoisirProprietaire(int item) { proprietaire_ = item; }
  void ChoisirAcces(int item) { accesItem_ = item; }

  // ---- Sites (rooms, when the sites are managed): one row per site ----
  bool AvecSites() const { return !sites_.empty() || sitesActifs_; }
  int NombreLignesSites() const { return static_cast<int>(sites_.size()); }
  std::string TexteSite(int ligne) const;
  bool SiteChoisi(int ligne) const;
  void BasculerSite(int ligne);

  void DefinirLimite(bool limite) { limite_ = limite; }
  bool Limite() const { return limite_; }
  // Diplomas: a diploma also passes when one of its parts does.
  void DefinirAvecParties(bool avec) { parties_ = avec; }
  bool AvecParties() const { return parties_; }

  TCriteresRessources LireCriteres() const;
  // One of the three buttons (Tag 0 replace, 1 add, 2 remove): every resource of the kind treated;
  // the base is marked modified.
  void Extraire(uint8_t tag);

 private:
  void RemplirSousFamilles();
  int32_t genre_;
  int32_t genreFamille_ = -1;
  uint32_t famille_ = 0;
  std::vector<uint32_t> sousFamilles_;
  std::vector<std::string> nomsSousFamilles_;
  std::vector<uint32_t> sousFamillesChoisies_;
  bool sansSousFamille_ = false;
  bool occupe_ = true;
  bool enCours_ = false;
  int32_t jourDepart_ = 0, creneauDepart_ = 0;
  TGlissementCellules glissementOccupees_, glissementLibres_;
  std::vector<std::string> proprietaires_, acces_;
  int proprietaire_ = 0, accesItem_ = 0;
  std::vector<uint32_t> sites_;
  std::vector<std::string> nomsSites_;
  bool sitesActifs_ = false;
  bool limite_ = false;
  bool parties_ = false;
};

}  // namespace velcor::ecrans
