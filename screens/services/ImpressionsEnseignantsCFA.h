#pragma once
// The rows of the four apprenticeship-centre teacher prints without their report screens: the
// statutory base, the weekly realised hours, the time not yet used and the annual recapitulation.
// Each print fills a table of rows (numbered from 1, one or more per teacher, every text cut to its
// field's capacity) that its report pages then read row by row; the walk over the teachers of the
// chosen scope, the width factor that makes the columns fill the printable width, and, for the
// weekly print, the rows a teacher needs, the font that makes them fit one page, the month spans of
// its complementary-hours columns and the blank rows that start every teacher on a page.
//
// The cell texts are those of the centre's teacher list and weekly follow-up (ColonnesProfesseursCFA,
// SuiviHebdomadaireCFA, SupervisionEcartsT3CFA): a print shows what its page shows.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

namespace velcor::services {

// Print numbers (the print panel keeps each report's settings under its number).
inline constexpr int32_t kImpressionBaseAnnuStat = 20900, kImpressionRealiseParSemaine = 21000,
                         kImpressionTempsNonUtilise = 21100, kImpressionRecapitulatifAnnuel = 21200;
// The report of a teacher display mode (11 to 14); 0 for the others.
int32_t ImpressionDuModeEnseignant(int32_t mode);

// Row kinds.
inline constexpr uint8_t kLigneEnseignantCFA = 0, kLigneTotauxCFA = 1, kLigneBlancheCFA = 2;

// The most text fields and red marks a report's rows have.
inline constexpr size_t kChampsMaxCFA = 16, kRougesMaxCFA = 8;

// One field of a row: a text kept in the table (cut to its capacity when kept), or a number whose
// text is made when the field is read, by the rule of the weekly follow-up's cell it copies. A print
// reads each field once or twice while a fill makes thousands of rows, so the numbers are what the
// fill writes.
struct TChampLigneCFA {
  enum : uint8_t { Vide, Texte, Semaine, Mois, Apport, Valeur };
  uint8_t Genre = Vide;
  uint8_t Colonne = 0;    // Valeur: the follow-up's column (ColonneSuivi) whose rule writes it
  uint16_t Longueur = 0;  // Texte: its length
  int32_t Nombre = 0;     // Texte: its offset from the row's texts; Semaine: the week; Mois: the
                          // calendar month; Apport: hundredths (or "different"); Valeur: minutes
};

// A row's text fields: `Textes[i]` is field i's text (empty past the last field).
class TTextesLigneCFA {
 public:
  size_t size() const { return nombre_; }
  std::string operator[](size_t i) const;

 private:
  friend class TTableLignesCFA;
  const char* textes_ = nullptr;  // in the table's store, which never moves a text it keeps
  // Each field's kind (`TChampLigneCFA::Genre`, or Valeur plus its column) and number (a text's
  // offset times 256 plus its length).
  std::array<int32_t, kChampsMaxCFA> nombres_{};
  std::array<uint8_t, kChampsMaxCFA> genres_{};
  uint8_t nombre_ = 0;
};

// A row's red-mark bytes, as many as its report has.
class TRougesLigneCFA {
 public:
  size_t size() const { return nombre_; }
  uint8_t operator[](size_t i) const { return i < nombre_ ? octets_[i] : 0; }
  const uint8_t* begin() const { return octets_.data(); }
  const uint8_t* end() const { return octets_.data() + nombre_; }
  friend bool operator==(const TRougesLigneCFA& a, const std::vector<uint8_t>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  friend class TTableLignesCFA;
  std::array<uint8_t, kRougesMaxCFA> octets_{};
  uint8_t nombre_ = 0;
};

struct TLigneImpressionCFA {
  int32_t Numero = 0;
  uint8_t Genre = kLigneEnseignantCFA;
  TTextesLigneCFA Textes;  // the report's text fields in order
  int32_t LignesDessus = 0, LignesDessous = 0;  // weekly print: week rows above and below in the month
  TRougesLigneCFA Rouges;  // the report's red-mark bytes in order
};

// The field layout of a report's rows: the capacity of each text and the number of red marks.
struct TFormatLigneCFA {
  std::vector<int32_t> Capacites;
  int32_t NombreRouges = 0;
};
const TFormatLigneCFA& FormatLigneCFA(int32_t impression);

// Field indexes of the weekly print's texts and red marks.
enum ChampRealiseParSemaine : int32_t {
  kRpsEnseignant, kRpsLibelle, kRpsApport, kRpsT1, kRpsT2Conv, kRpsT2Prog, kRpsT2Reel, kRpsEcartT2, kRpsT3, kRpsA1,
  kRpsTotal, kRpsHSS, kRpsA2, kRpsTotal2, kRpsNomMois, kRpsHCM
};
enum RougeRealiseParSemaine : int32_t {
  kRougeSemaineT1, kRougeSemaineTotal2, kRougeTotauxApport, kRougeTotauxT1, kRougeTotauxT2Reel, kRougeTotauxT3,
  kRougeTotauxTotal, kRougeTotauxA2
};

struct TOptionsRealiseParSemaine;

// What the weekly print keeps of one teacher at the fill: the values its rows show, as the fill
// computed them (its follow-up's contributions, its service's week values and monthly
// complementary hours, the week cells' red marks, its totals rows as sums with their red marks).
// Its rows are made from it when read, so a teacher changed after the fill prints the fill's values.
struct TBlocRealiseCFA {
  static constexpr size_t kValeurs = 11;  // T1 .. Total 2, in the rows' order
  struct Total {
    SommesSuivi Sommes;  // by ColonneSuivi
    uint8_t Genre;       // 1 realised period, 2 selected weeks, 3 year
    bool AvecSemaines;   // false: over no week, only the name and the label are written
    uint8_t Rouges;      // bit by RougeRealiseParSemaine
  };
  const char* Nom;  // kept in the table, cut to its field
  uint8_t LongueurNom;
  bool Mensuel;
  int32_t Contexte;  // the fill's weeks and totals rows (the table's)
  int32_t Lignes;    // rows, the blank rows ending the page included
  std::array<int32_t, 52> Apports;  // hundredths or kApportsDifferents, by week - 1
  std::array<std::array<int32_t, 52>, kValeurs> Valeurs;  // minutes, by week - 1
  std::array<int32_t, 13> HCM;  // minutes, by school month - 1
  uint64_t RougesT1, RougesTotal2;  // bit week - 1
  std::array<Total, 3> Totaux;
};

// The row table of a run: rows are numbered 1, 2, 3 ... in the order they are added. Its rows keep
// their texts in the table, which can be moved but not copied.
class TTableLignesCFA {
 public:
  explicit TTableLignesCFA(int32_t impression);
  TTableLignesCFA(TTableLignesCFA&&) = default;
  TTableLignesCFA& operator=(TTableLignesCFA&&) = default;
  // A row of the table's kind with its texts cut to their capacities and its red marks (missing
  // ones empty or 0); answers its number.
  int32_t Ajouter(uint8_t genre, const std::vector<std::string>& textes, const std::vector<uint8_t>& rouges = {},
                  int32_t dessus = 0, int32_t dessous = 0);
  // A text kept for rows added after it (cut to `capacite`): its start, which stays valid while the
  // table lives, for `TChampLigneCFA::Texte` fields counted from it.
  const char* Garder(std::string_view texte, int32_t capacite);
  // A row given field by field: `champs` (the table's field count of them), its texts counted from
  // `textes` (kept by `Garder`), its red marks (the table's count of them).
  int32_t AjouterChamps(uint8_t genre, const char* textes, const TChampLigneCFA* champs, const uint8_t* rouges,
                        int32_t dessus, int32_t dessous);
  // Blank rows up to the next multiple of `lignesParPage` (nothing when already there).
  void CompleterPage(int32_t lignesParPage);
  int32_t NombreLignes() const { return nombreLignes_; }
  // Row n (1..count), or nullptr. A row made from a teacher's block when first read is kept: every
  // row answered stays valid while the table lives.
  const TLigneImpressionCFA* Ligne(int32_t n) const;
  int32_t Impression() const { return impression_; }

  // ---- The weekly print's teacher blocks ----
  // Room for the blocks of `enseignants` teachers, made at once (a fill knows its scope).
  void ReserverEnseignants(size_t enseignants);
  // The weeks, totals rows and month spans of teachers filled with these options, worked out once
  // for all the teachers that share them; answers its index for `TBlocRealiseCFA::Contexte`.
  int32_t ContexteRealise(const TOptionsRealiseParSemaine& o);
  // A new block to fill (valid until the next one), then its rows added: its week and totals rows,
  // then blank rows to the end of the page.
  TBlocRealiseCFA& NouveauBloc();
  void AjouterBloc(int32_t lignesParPage);
  // A context's totals rows' kinds in order, and the name of a block's teacher kept with the labels
  // of those rows after it (cut to their fields), for `TBlocRealiseCFA::Nom`.
  const std::vector<int32_t>& TotauxContexte(int32_t contexte) const { return contextes_[static_cast<size_t>(contexte)].Totaux; }
  // How many columns a page of the context shows (ColonnesRealiseParSemaine's count).
  int32_t ColonnesContexte(int32_t contexte, bool mensuel) const {
    return contextes_[static_cast<size_t>(contexte)].Colonnes[mensuel ? 1 : 0];
  }
  void GarderNomBloc(TBlocRealiseCFA& b, std::string_view nom);
  // The weeks of a context's totals row of that kind (the realised period is the last
  // computation's), and, worked out once while those weeks stay the same, their mask and the months
  // wholly within them.
  struct TSemainesTotal {
    TypeDomaineHebdomadaire Semaines;
    bool AvecSemaines = false;
    std::array<int32_t, 52> Masque{};
    TypeEnsembleMois Mois = 0;
    bool Fait = false;
  };
  const TSemainesTotal& SemainesTotalContexte(int32_t contexte, int32_t genre);

 private:
  struct TMoisSemaine {
    int32_t Dessus = 0, Dessous = 0, Calendaire = 0, Scolaire = 0;
  };
  struct TContexteRealise {
    int32_t Options = 0;
    bool SeulementSelection = false;
    std::vector<int32_t> SemainesSelectionnees;
    TDateTime Premier = 0;
    std::vector<int32_t> Semaines;  // the week rows in order
    std::vector<int32_t> Totaux;    // the totals rows' kinds in order
    std::array<int32_t, 2> Colonnes{};  // a page's columns without and with the month columns
    TypeDomaineHebdomadaire Selection;
    std::array<const char*, 3> Libelles{};  // the totals rows' labels, kept, by kind - 1
    std::array<uint8_t, 3> LongueursLibelles{};
    std::array<TMoisSemaine, 52> Mois{};  // by week - 1
    std::array<TSemainesTotal, 3> SemainesTotaux{};  // by kind - 1
  };
  // A run of rows: stored ones (`Bloc` < 0, from stored row `Stockee`) or a teacher block's.
  struct TSegment {
    int32_t Premiere = 0, Bloc = -1, Stockee = 0;
  };

  TLigneImpressionCFA& Nouvelle();
  void FaireLigneRealise(const TBlocRealiseCFA& b, int32_t rang, TLigneImpressionCFA& l) const;

  int32_t impression_;
  const TFormatLigneCFA* format_;
  // The stored rows and the kept texts, in blocks that never move once made: a fill of thousands of
  // rows copies none of them again.
  std::vector<std::unique_ptr<TLigneImpressionCFA[]>> lignes_;
  int32_t nombreLignes_ = 0, stockees_ = 0;
  std::vector<std::unique_ptr<char[]>> blocs_;
  size_t libre_ = 0;  // what is left of the last text block
  std::vector<TSegment> segments_;
  mutable size_t dernierSegment_ = 0;
  // The teachers' blocks (trivially copied when the store grows), their contexts, and the rows made
  // from them when read, by row number, in blocks that never move.
  std::unique_ptr<TBlocRealiseCFA[]> blocsRealise_;
  size_t nombreBlocs_ = 0, capaciteBlocs_ = 0;
  std::vector<TContexteRealise> contextes_;
  mutable std::vector<std::unique_ptr<TLigneImpressionCFA[]>> faites_;
};

// Scope choices of the print panel.
inline constexpr int32_t kPorteeSelectionCFA = 0, kPorteeExtractionCFA = 1, kPorteeToutCFA = 2;
// The teachers of a scope in list order: the selected ones (`selection`, teacher numbers) in the
// order of the list, the visible extracted ones, or every visible teacher. The relations are only
// read: an order received while a print runs is never undone by it.
std::vector<uint32_t> EnseignantsPorteeCFA(int32_t portee, const std::vector<uint32_t>& selection);
// The frame's walk: sorts the teachers with the stored print criterion, makes each teacher of the
// scope current in turn for `ligne`, then sorts again with the current criterion and refreshes the
// list; the resource table's current record is kept. The clock is read once for the whole walk.
// `avant`, when given, learns how many teachers the walk will visit at most, before the first.
void ParcourirEnseignantsCFA(int32_t portee, const std::vector<uint32_t>& selection, const std::function<void()>& ligne,
                             const std::function<void(size_t)>& avant = {});

// The width factor: the printable width (page less margins, millimetres) in tenths of a millimetre
// over the sum of the relative widths of the columns shown; 1 when that sum is 0.
double FacteurLargeurCFA(double largeurPage, double margeGauche, double margeDroite, int32_t sommeLargeurs);

// ---- Statutory base, time not used, annual recapitulation: one row per teacher ----
// The texts of the current teacher; `droitOccupation` the right to consult the teachers' occupation.
void AjouterLigneBaseAnnuStat(TTableLignesCFA& t, bool droitOccupation);
void AjouterLigneTempsNonUtilise(TTableLignesCFA& t);
// `baseActualisee`: the updated base is shown; `recapitulatifAffiche`: printed from that display mode.
void AjouterLigneRecapitulatifAnnuel(TTableLignesCFA& t, bool droitOccupation, bool baseActualisee,
                                     bool recapitulatifAffiche);
// The relative widths of the base, time-not-used and recapitulation columns in order (the
// recapitulation's optional columns by its option bits).
std::vector<int32_t> LargeursBaseAnnuStat();
std::vector<int32_t> LargeursTempsNonUtilise();
std::vector<int32_t> LargeursRecapitulatifAnnuel(int32_t options);

// ---- Weekly realised hours ----
struct TOptionsRealiseParSemaine {
  int32_t Options = 0;          // the follow-up's settings bits
  bool SeulementSelection = false;  // the effective option: only the follow-up list's selected weeks
  std::vector<int32_t> SemainesSelectionnees;  // in selection order
  // The program's way: each teacher's values kept in one block at the fill, its rows made from the
  // block when read. False makes and keeps every row at the fill.
  bool LignesDifferees = true;
};
// The weeks printed: the selected ones with the option, else 1 to 52.
std::vector<int32_t> SemainesRealiseParSemaine(const TOptionsRealiseParSemaine& o);
// Rows a teacher needs: its weeks and one per totals row of the settings.
int32_t LignesParEnseignantRealise(const TOptionsRealiseParSemaine& o);

struct TPoliceRealise {
  int32_t Taille = 0, LignesParPage = 0;
  bool Possible = false;  // at least one row per page at 4 points or more
};
// Lowers the font from `taille` by one point while a page holds fewer than `lignesNecessaires`
// rows, stopping after a measure below 4 points.
TPoliceRealise AjusterPoliceRealise(int32_t taille, int32_t lignesNecessaires,
                                    const std::function<int32_t(int32_t taille)>& lignesParPage);

// One page per teacher: whether it has the month columns and how many columns it shows.
struct TPageRealise {
  bool Mensuel = false;
  int32_t Colonnes = 0;
};
// The rows of the current teacher (its follow-up computed here), then blank rows to the end of
// its page.
TPageRealise AjouterLignesRealiseParSemaine(TTableLignesCFA& t, const TOptionsRealiseParSemaine& o,
                                            int32_t lignesParPage);
// The columns a page shows (1..15) and their relative widths.
std::vector<int32_t> ColonnesRealiseParSemaine(int32_t options, bool mensuel);
int32_t LargeurColonneRealise(int32_t colonne);
// The red mark of a totals row's A2: over the adjusted T1, T2 and T3 plus the year's A1 and A2,
// all in minutes, as the Total is.
bool TotalA2SuiviRouge(const TypeDomaineHebdomadaire& semaines);
bool TotalA2SuiviRouge(const SommesSuivi& sommes, const LimitesTotauxSuivi& limites);

}  // namespace velcor::services
