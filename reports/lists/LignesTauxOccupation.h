#pragma once
// The rows of the occupancy-rate prints (teachers, classes and parts, rooms): a table of rows that
// the report walks, one row per resource with its code, its name, one cell per week of the printed
// period and a total; the weeks are spread over blocks of week columns when they do not fit the
// page, each block opening with two header rows (the first carries the month band, the second the
// week labels). Empty rows fill a page so that a block's rows start on a fresh page.
//
// Also the cell routines of the band (reports/lists/QRVCLBande.h) for the code, name and week
// columns, which draw the row table's current row, and the guard that keeps the resource
// relations' extraction marks while a report extracts every resource for a while.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "reports/lists/QRVCLBande.h"
#include "screens/resources/TauxOccupation.h"

namespace velcor::listes {

inline constexpr uint8_t kLigneVide = 0, kLigneEnTete1 = 1, kLigneEnTete2 = 2, kLigneRessource = 3;
inline constexpr int32_t kLongueurCodeTaux = 30, kLongueurTexteSemaineTaux = 5;

struct TLigneTauxOccupation {
  uint32_t NumeroLigne = 0;
  int32_t Bloc = 0;
  uint8_t TypeLigne = kLigneVide;
  std::string Code, Nom;
  // The texts of the period's weeks in order (a resource row), with their red marks; a row of a
  // later block shows those of the first block's row of its resource (`Modele`, its number) and
  // holds none of its own. A row made from an occupancy row holds none either: that row is kept in
  // the table's `Taux` (`Occupation`, its resource; 0 none) and its week texts are made when its
  // cells are drawn (`TLignesTauxOccupation::TexteSemaine`).
  std::vector<std::string> Semaines;
  std::array<uint8_t, 52> Drapeaux{};
  uint32_t Modele = 0;
  uint32_t Occupation = 0;
  uint8_t GenreOccupation = 7;  // the kind of the occupancy (ecrans::GenreOccupation)
  std::string Total;
  uint8_t GenreRessource = 5;  // 0 teacher, 2 class, 3 and 4 parts, 5 room
  int32_t NombreSalles = 0;    // a room: the rooms it stands for; a class or part: its partition
  bool DansGroupe = false;
};

// A resource as the rows need it.
struct TRessourceTaux {
  uint8_t Genre = 5;
  std::string Code, Nom;
  int32_t NombreSalles = 1;  // rooms: the rooms it stands for; classes and parts: the partition number
  bool DansGroupeDeSalles = false;
};

class TLignesTauxOccupation {
 public:
  // Set by the report screen before printing.
  int32_t LignesParPage = 0;
  int32_t ColonnesBande = 0;  // code, name and one block's week columns
  bool MarqueGrise = false;
  std::string Titre;
  TypeDomaineHebdomadaire Periode;
  TDateTime PremierJour = 0;
  bool SemainesCalendaires = false;

  std::vector<TLigneTauxOccupation> Lignes;
  // The occupancy rows the resource rows were made from: a rows' maker may hand its own table over;
  // rows from elsewhere are copied in (a screen may compute its own again while a preview is open).
  ecrans::TTableAffichageOccupation Taux;
  TLigneTauxOccupation Tampon;
  // The row the cell routines draw (set by the report's reading of a row).
  const TLigneTauxOccupation* Courante = nullptr;

  void ViderLigne();
  void AjouterLignesVides(int32_t n);
  void CompleterPage();
  bool SautPageSiNecessaire(int32_t n);
  void AjouterEnTetes(int32_t bloc, uint8_t genre);
  // A resource row: the total from the occupancy row, which the row keeps for its week texts; without
  // one, the row holds the texts of a missing row ("?") that a caller may replace.
  void AjouterLigneRessource(const TRessourceTaux& r, const ecrans::TAffichageOccupation* occupation, uint8_t genreOccupation);
  // Week cell i (in the period's weeks) of a resource row: its text (at most 5 characters) and
  // whether it is marked red ("F" included). False beyond the row's weeks.
  bool TexteSemaine(const TLigneTauxOccupation& l, size_t i, std::string& texte, bool& rouge) const;
  int32_t NumeroSemaineColonne(int32_t colonne) const;
  int32_t NombreSemaines() const;
  // The period's weeks in order (school week numbers), read again when the period changes.
  const std::vector<int32_t>& SemainesPeriode() const;

 private:
  void Inserer();
  void LirePeriode() const;
  void TexteCellule(const ecrans::TAffichageOccupation* o, uint8_t genre, size_t i, std::string& texte, bool& rouge) const;
  mutable TypeDomaineHebdomadaire periodeLue_;
  mutable std::vector<int32_t> semaines_;
  // Whether each of those weeks is passed over as a holiday week, read with them: a table is made
  // for one fill, so the holidays are read once per fill, not once per resource and week.
  mutable std::vector<uint8_t> feriees_;
  mutable bool semainesLues_ = false;
};

// The table the cell routines draw from.
extern TLignesTauxOccupation* LignesTauxOccupation;

void DessinerCelluleCode(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r);
void DessinerCelluleNom(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r);
void DessinerCelluleSemaine(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c,
                            platform::TRect& r, int32_t colonne);

// A month cell of the band over a block's week columns: from `gauche` to `droite` (dots), the month.
struct TCelluleMois {
  int32_t Gauche = 0, Droite = 0;
  int32_t Mois = 0;
};
// The month band of a block: week columns of `largeur` dots from `gauche`, the weeks shown (school
// week numbers), the base's first day; the last cell ends at `droiteBloc`.
std::vector<TCelluleMois> BandeMois(int32_t gauche, int32_t largeur, int32_t droiteBloc,
                                   const std::vector<int32_t>& semaines, TDateTime premierJour);

// While it lives, the resource relations keep their extraction marks: they are saved by relation
// (its two resources) when it is made and put back, on relations still present, when it ends,
// an exception included. Other changes received meanwhile stay. With `avecVisibilite` their
// visibility is kept the same way.
class TGardeExtractions {
 public:
  explicit TGardeExtractions(bool avecVisibilite = false);
  ~TGardeExtractions();
  TGardeExtractions(const TGardeExtractions&) = delete;
  TGardeExtractions& operator=(const TGardeExtractions&) = delete;

 private:
  struct Marque {
    uint8_t GenrePremiere, GenreSeconde;
    uint32_t Premiere, Seconde;
    uint8_t Extraite, Visible;
  };
  std::vector<Marque> marques_;
  bool avecVisibilite_;
};
// Every relation whose first resource is of one of the kinds marked extracted.
void ExtraireToutesRessources(const std::vector<uint8_t>& genres);

}  // namespace velcor::listes
