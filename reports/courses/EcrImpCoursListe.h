#pragma once
// The course list print (print number 70100): the chosen courses as a table of the columns the user
// chooses in the column catalogue's print kind 15. A course gives a block of lines, one per teacher,
// group and room (or per session), its own values written once over the block; a split course gives
// the whole course's block (in italics, with the values its fractions share) then its fractions'
// blocks; with a detail option a course is cut into periods (runs of weeks over which its teachers,
// groups and rooms do not change) or sessions. A block that fits a page is kept on one page; a
// longer one is split, its main row repeated at the top of each page.
//
// Options, one byte each in the screen's area of the print-settings record (record bytes):
//   1004 capacity sign (default 1) | 1005 detail by session (0) | 1006 detail by period (0) |
//   1007 repeat the block values (0) | 1008..1013 states 0..5 printed (0 1 1 0 0 1)
// Example, the defaults: 01 00 00 00 00 01 01 00 00 01. A state set read as empty is {placed}.
//
// The fill takes the courses in the order the print's two criteria give them, worked out in memory:
// the course list keeps its order, criteria and grouping colours. The plain path sorts the courses
// with the print's criteria and always sorts them back with the list's on its way out (also on an
// exception).
//
// The fill keeps per row only what the pages need: the row's block (its course by record number,
// the weeks of its period and of its resources), its line in the block, its kind, span, sides,
// page-end mark and split marker; the line counts come from the numbers of teachers, groups, rooms
// and sessions. A row's texts and colours are made when its page draws it, from its course then
// (a row whose course is gone by then prints blank). With the block values repeated a row starts
// from the row before, so every row is made at the fill; the plain path (`LignesDifferees` false)
// does so too, and both ways print the same pages.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/OrzSelection.h"
#include "foundation/Domaine.h"
#include "reports/courses/SelectionEtatsCours.h"
#include "reports/lists/FicheImpression.h"

struct LienCoursCourant;

namespace velcor::impcours {

inline constexpr uint32_t kNumeroImpressionCours = 70100;
inline constexpr uint8_t kGenreListeCoursImprimee = 15;

// ---- Options

struct OptionsImpCoursListe {
  bool SigneCapacite = true;
  bool ParSeance = false;
  bool ParPeriode = false;
  bool Redondance = false;
  EnsembleEtatsCours Etats = (1u << 1) | (1u << 2) | (1u << 5);
  bool operator==(const OptionsImpCoursListe&) const = default;
};
OptionsImpCoursListe OptionsCoursListeParDefaut();
// The options while the program runs (read from the record when a screen opens).
extern OptionsImpCoursListe OptionsCoursListe;
inline constexpr int kTailleOptionsCours = 10;
// The ten bytes from record byte 1004 (`zone` at 1004).
void EcrireOctetsOptionsCours(const OptionsImpCoursListe& o, uint8_t* zone);
OptionsImpCoursListe LireOctetsOptionsCours(const uint8_t* zone);

// ---- Print row

// Row kinds; frame sides (8 top, 4 right, 2 bottom, 1 left); split markers.
inline constexpr uint8_t kLignePrincipale = 0, kLigneSuite = 1, kLigneBlanche = 2;
inline constexpr uint8_t kCotesTous = 15, kCotesHautEtBords = 13, kCotesBords = 5, kCotesBasEtBords = 7;
inline constexpr uint8_t kCoursNonFractionne = 0, kCoursEntierFractionne = 1, kFractionCours = 2, kDerniereFraction = 3;
inline constexpr int kColonnesCours = 26;

struct TypeLigneImpCours {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Regroupement[16];
  uint8_t Duree[16];
  uint8_t DureePlacee[16];
  uint8_t DureeAnnuelle[16];
  uint8_t Periode[101];
  uint8_t JourHeure[31];
  uint8_t Mobile[16];
  uint8_t Typologie[31];
  uint8_t Matiere[31];
  uint8_t Enseignant[31];
  uint8_t Groupe[31];
  uint8_t Salle[31];
  uint8_t Effectif[16];
  uint8_t EffectifCalcule[16];
  uint8_t Ponderation[16];
  uint8_t PonderationT2[16];
  uint8_t Proprietaire[31];
  uint8_t Memo[256];
  uint8_t DernierModifiant[21];
  uint8_t DateModif[16];
  uint8_t DerniereModif[51];
  uint8_t LettreFraction[3];
  uint8_t TexteEtat[16];
  uint8_t Site[151];
  int32_t CouleurSite;
  uint8_t SiteReel;
  uint8_t SiteDetermine;
  uint8_t SiteCommunFractions;
  uint8_t CapaciteInsuffisante;
  uint8_t FractionFixe;
  uint8_t Protege;
  uint8_t AccesLimite;
  uint8_t ImageFractionAffichee;
  uint8_t SalleEnAccesLimite;
  uint8_t ImageEtatAffichee;
  uint8_t Etat;
  uint8_t StyleColonne[kColonnesCours];
  int32_t CouleurTexteColonne[kColonnesCours];
  int32_t FondColonne[kColonnesCours];
  int32_t CouleurTypologie;
  uint8_t MarqueFraction;
  int32_t Etendue;
  uint8_t Cotes;
  uint8_t FinDePage;
};

// ---- Texts of a line (the course table on the course)

// n, a blank and "session" or "sessions".
std::string TexteSeancesMobiles(int32_t n);
// The period column of line `ligne` (from 1) of a block over `semaines`.
std::string TextePeriodeLigneCours(int32_t ligne, const TypeDomaineHebdomadaire& semaines, bool parSeance,
                                   bool detailParPeriode);
// The label of a group, class or part and the style bits it is written with (bold underlined for a
// group, bold italic for a class part).
std::string TexteGroupeDeRang(uint32_t ressource, uint8_t& style);
// The state text and the colours of a line of the current course.
void CouleursLigneCours(TypeLigneImpCours& l);
// Adds to `periodes` each run of the weeks of `semaines` that lie outside every period, after the
// first period's first week (between two periods or after the last), as a period of its own.
void AjouterPeriodesIntervalle(std::vector<TypeDomaineHebdomadaire>& periodes, const TypeDomaineHebdomadaire& semaines);
// A room list with its repeats: each room once with how many times it occurs, in first-seen order.
struct SalleComptee {
  uint32_t Salle = 0;
  int32_t Nombre = 0;
};
std::vector<SalleComptee> CompterSallesRepetees(const std::vector<uint32_t>& salles);
void CompterSallesRepetees(const std::vector<uint32_t>& salles, std::vector<SalleComptee>& comptees);

class TFicheImpCoursListe : public listes::TFicheImpression {
 public:
  TFicheImpCoursListe();
  ~TFicheImpCoursListe() override;

  // The courses selected in the course list (the open list's by default).
  std::function<std::vector<uint32_t>()> Selection;

  const char* CleTitreFenetre() const override { return "EcrImpCoursListeTitreFenetre"; }
  const char* CleTitrePage() const override { return "SupConstListe_des_cours3"; }
  int32_t Largeur() const override { return 585; }
  int32_t Hauteur() const override { return 679; }
  void FormCreate() override;
  void InitialiserLesParametres() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The options: read (the stored record, else the defaults), stored at once.
  void LireOptions();
  void EcrireOptions();
  OptionsImpCoursListe Options;
  // Each option handler sets its option and stores; a detail option unticks the other.
  void ChangerParPeriode(bool v);
  void ChangerParSeance(bool v);
  void ChangerRedondance(bool v);
  void ChangerSigneCapacite(bool v);
  void ChangerEtats(EnsembleEtatsCours etats);

  // The state count ("n/6") and the chosen states in display order.
  std::string TexteNombreEtats() const;
  std::vector<int32_t> EtatsChoisis() const;
  // Whether a column is printed (kind 15).
  static bool ColonneImprimee(const std::string& identifiant);
  // The mandatory columns offered and printed; the teacher neither without the right to see
  // teachers; the site offered only with sites.
  static void PreparerColonnesCours();
  static bool PeutPasser(uint32_t element);

  // The ranks (course list index) of the courses of the run, in print order.
  std::vector<int32_t> CollecterCours();
  // The rows of the last fill, in order (row n at n - 1), made now when the fill kept only what the
  // pages need; the plain path's fill inserts them into the run's print-row table when there is one.
  const std::vector<TypeLigneImpCours>& LignesRemplies();
  // How many rows the last fill gave.
  std::size_t NombreLignesRemplies() const { return pagination_.size(); }
  // The print's way (the default): the order worked out in memory, rows made when drawn. False: the
  // courses sorted and sorted back, every row made at the fill.
  bool LignesDifferees = true;
  uint32_t NombreLignesRun() const override;
  void LireLigne(uint32_t ligne) override;
  // The row being drawn: the one made for it, or the print-row table's current row.
  const TypeLigneImpCours* LigneImprimee() const;

  // ---- The screen's widgets (made by the window's preparation; nil without a window)
  QGroupBox* GroupBoxDetaillerCours = nullptr;
  QCheckBox* CheckBoxCoursParPeriode = nullptr;
  QCheckBox* CheckBoxCoursParSeance = nullptr;
  QCheckBox* CheckBoxRedondance = nullptr;
  QGroupBox* GroupBoxContenuCours = nullptr;
  QLabel* LabelTexteEtatsCours = nullptr;
  QLabel* PanelChoixEtats = nullptr;
  QPushButton* BoutonChoixEtat = nullptr;
  QWidget* GroupBoxImageEtats = nullptr;
  QWidget* PanelSigneCapacite = nullptr;
  QCheckBox* CheckBoxImprimerSigneCapacite = nullptr;
  void AfficherEtatsChoisis();
  void ActiverSigneCapacite(bool actif);
  void AfficherOptions();

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  struct Bloc;
  // What the pages need of a block and of a row (head comment).
  struct BlocPagine {
    uint32_t Cours = 0;
    TypeDomaineHebdomadaire Semaines{}, SemainesRessources{};
  };
  struct LignePaginee {
    uint32_t Bloc = 0;  // in `blocs_` from 1; 0 for a blank row
    int32_t Etendue = 0;
    uint16_t Ligne = 0;
    uint8_t Genre = kLigneBlanche, Cotes = 0, FinDePage = 0, MarqueFraction = 0;
  };
  void BlocsDuCours(int32_t rang);
  void PaginerBloc(uint32_t bloc, std::size_t L, uint8_t cotesBloc, uint8_t marque);
  // Row n (from 0) of the fill made into `l`; `avant`, the row before, when the block values are
  // repeated. The current course moves.
  void FaireLigne(std::size_t n, TypeLigneImpCours& l, const TypeLigneImpCours* avant);
  // Every row made into `lignes_`.
  void FaireLignes();
  // The links of a course, the printed ones, and the resources of block `bloc` into `bloc_`.
  bool PreparerBloc(uint32_t bloc);
  void AjouterLigneCours(TypeLigneImpCours& l, const Bloc& b, int32_t ligne, uint8_t cotes, const TypeLigneImpCours* avant);
  void LigneSuite(TypeLigneImpCours& l, const Bloc& b, int32_t ligne, const TypeLigneImpCours* avant);
  void LignesDeRang(TypeLigneImpCours& l, const Bloc& b, int32_t ligne);
  void CompleterPage();
  // The course at a rank of the course list index: read from `ordre_` during a fill (the index
  // walked once), else looked up.
  uint32_t CoursDeRang(int32_t rang) const;
  int32_t RangDeCours(uint32_t cours) const;
  std::vector<uint32_t> ordre_;
  std::vector<int32_t> rangs_;
  // The grouping colours of the print's order worked out in memory (by record number; empty when
  // the courses were sorted).
  std::vector<int32_t> couleurs_;
  // During a fill of many courses: every course's links, read at once (by record number).
  std::vector<std::vector<LienCoursCourant>> liensLus_;
  bool colonnePeriode_ = false, colonneProf_ = false, colonneClasse_ = false, colonneSalle_ = false;
  uint8_t critereImpression_ = 0;
  bool suivantNonFraction_ = false;
  bool premiereUtilisation_ = false;
  bool differees_ = false, lignesFaites_ = false;
  std::bitset<kColonnesCours> imprimees_;
  std::vector<BlocPagine> blocs_;
  std::vector<LignePaginee> pagination_;
  std::vector<TypeLigneImpCours> lignes_;
  // The block last prepared (its course's links read then) and the row being drawn.
  std::unique_ptr<Bloc> bloc_;
  uint32_t blocPrepare_ = 0;
  std::vector<LienCoursCourant> liensCours_, liensImprimes_;
  std::vector<TypeDomaineHebdomadaire> periodes_, coupees_;
  std::vector<SalleComptee> sallesComptees_;
  TypeLigneImpCours ligne_{};
};

// Opens the course list print through the launcher.
bool ImprimerListeCours(bool requeteSeule);

}  // namespace velcor::impcours
