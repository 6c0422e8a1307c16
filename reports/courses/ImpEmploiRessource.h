#pragma once
// The timetable list of a resource ("Emploi du temps en liste"): for each printed teacher, diploma
// or part, student or grouping, its courses over the print period as entries (one per course and
// run of weeks, or per week), grouped under headings by subject or by date, turned into print rows
// that the columns draw. The e-mail of timetable lists prints the same rows.
//
// Entries (`TListeCours`): the resources of the "courses to print" choices (`RessourcesAImprimer`),
// each course kept by state and printable subject; its weeks are the resource's presence weeks
// within the print weeks (an unplaced course counted by sessions: its own weeks, kept only when they
// all lie inside the print weeks), less holiday weeks unless counted, a placed course's first and
// last week dropped when its day falls before the start or after the end date. Two orders: by
// subject (component, subject text, dates, slot, weeks) and by place (component, dates, slot, weeks,
// subject text).
//
// Print rows (`TypeLigneImpEmploi`), kinds: 0 blank, 1 resource or component heading, 2 group heading,
// 3 entry, 4 continuation line, 5 grouping row. Each resource starts on a new page; an entry and its
// headings never split over two pages (a page must hold the longest, else the screen refuses the run
// before the fill: it asks for 4 rows a page).
//
// Columns (base widths in tenths of a millimetre): 0 headings 50 (unscaled) | 1 period 150 | 2 time
// 200 | 3 weighting 50 | 4 typology 75 | 5 subject 100 | 6 teachers or groups 100 | 7 rooms 100 |
// 8 sites 100 | 9 memo 150; the others scaled to the page's width less column 0.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"
#include "reports/courses/EcrImpCoursDeRessource.h"
#include "reports/lists/QRVCLBande.h"
#include "reports/lists/QRVCLReport.h"

class TParametresBase;

namespace velcor::impcours {

inline constexpr uint8_t kLigneEmploiVide = 0, kLigneEmploiEnTeteRessource = 1, kLigneEmploiEnTeteGroupe = 2,
                         kLigneEmploiEntree = 3, kLigneEmploiSuite = 4, kLigneEmploiRegroupement = 5;

struct TypeEntreeListeCours {
  int32_t RangComposant = 0;
  uint32_t Cours = 0;
  uint32_t Matiere = 0;
  std::string TexteMatiere, TexteRessource;
  TDateTime DateDebut = 0, DateFin = 0;
  TypeDomaineHebdomadaire Semaines;
  int32_t Creneau = 0, Place = 0, Duree = 0;
  std::vector<uint32_t> RessourcesDetail, Salles, Sites;
  int32_t NombreSeances = 0, NombreSemaines = 0;
  // What the rows need of the course.
  bool Placee = false, ParSeances = false, Cumulable = false;
  uint8_t Etat = 0;
  int32_t Jour = 0;
  int32_t Coefficient = 36000;
  uint32_t Site = 0;
};

// The resources printed for one resource by the "courses to print" choices: a grouping with its
// components (and theirs), a class with its TD and option parts, a part with its class and linked
// parts, each once in that order; a student's classes, parts and options.
std::vector<uint32_t> RessourcesAImprimer(uint32_t ressource, const OptionsImpCoursDeRessource& options,
                                          bool eleve = false);

// The entries of one resource kept small: each course met once as a model (the fields its entries
// share: no weeks, dates nor detail lines; its subject's and resource's texts by their place in the
// stock's `Textes`), each entry as its model, its weeks (the 7 bytes as one number) and its detail
// lines (the teachers or groups, rooms and sites shared by the entries of a course meeting the same
// links). An entry is made whole only when asked (`Entree`).
struct ModeleEntreeEmploi {
  int32_t RangComposant;
  uint32_t Cours, Matiere;
  uint32_t TexteMatiere, TexteRessource;
  int32_t Creneau, Place, Duree;
  int32_t NombreSeances;
  int32_t Jour;
  int32_t Coefficient;
  uint32_t Site;
  bool Placee, ParSeances, Cumulable;
  uint8_t Etat;
};
struct EntreeCompacteEmploi {
  uint64_t Semaines = 0;
  uint32_t Modele = 0;
  uint32_t Detail = 0;
};
struct DetailEntreeEmploi {
  uint32_t Debut = 0;  // in `Valeurs`: the detail resources, then the rooms, then the sites
  uint16_t Ressources = 0, Salles = 0, Sites = 0;
  uint16_t Lignes = 1;  // the lines an entry of it takes (before the line of a course counted by sessions)
};
// Entries Debut..Fin - 1 of one subject and component, each with as many detail lines.
struct SuiteEntreesEmploi {
  uint32_t Debut = 0, Fin = 0;
};
// Entries of one week each, week by week over weeks in which the same courses meet in the same
// order, each course with one detail: kept as those courses alone. Entry Debut + k is course
// k mod NombreModeles (of `ModelesGrilles`, from `Modeles`) in week Semaine + k div NombreModeles.
struct GrilleEntreesEmploi {
  uint32_t Debut = 0;
  uint32_t Explicites = 0;  // the entries kept one by one before it
  uint32_t Modeles = 0, NombreModeles = 0;
  uint32_t Semaine = 0, NombreSemaines = 0;
  uint32_t Taille() const { return NombreModeles * NombreSemaines; }
};
struct ModeleGrilleEmploi {
  uint32_t Modele = 0, Detail = 0;
};
struct StockEntreesEmploi {
  std::vector<ModeleEntreeEmploi> Modeles;
  std::vector<std::string> Textes;
  // The entries in order: those kept one by one, and between them the grids'.
  std::vector<EntreeCompacteEmploi> Explicites;
  std::vector<GrilleEntreesEmploi> Grilles;
  std::vector<ModeleGrilleEmploi> ModelesGrilles;
  uint32_t EntreesEnGrilles = 0;
  std::vector<DetailEntreeEmploi> Details;
  std::vector<uint32_t> Valeurs;
  // By subject, week by week: runs of entries known to be alike (not every such run).
  std::vector<SuiteEntreesEmploi> Suites;

  // The lines an entry of that detail takes (before the line of a course counted by sessions).
  static uint16_t LignesDetail(const DetailEntreeEmploi& d) { return std::max<uint16_t>({1, d.Ressources, d.Salles, d.Sites}); }

  size_t NombreEntrees() const { return Explicites.size() + EntreesEnGrilles; }
  EntreeCompacteEmploi Compacte(size_t i) const {
    if (Grilles.empty()) return Explicites[i];
    return CompacteAvecGrilles(i);
  }
  EntreeCompacteEmploi CompacteAvecGrilles(size_t i) const;
  void Vider() {
    Modeles.clear();
    Textes.clear();
    Explicites.clear();
    Grilles.clear();
    ModelesGrilles.clear();
    EntreesEnGrilles = 0;
    Details.clear();
    Valeurs.clear();
    Suites.clear();
  }

  const ModeleEntreeEmploi& Modele(size_t i) const { return Modeles[Compacte(i).Modele]; }
  TypeDomaineHebdomadaire SemainesEntree(size_t i) const;
  TDateTime DateDebut(size_t i) const;
  TDateTime DateFin(size_t i) const;
  int32_t NombreSemaines(size_t i) const;  // of an entry counted by sessions, else 0
  TypeEntreeListeCours Entree(size_t i) const;
  // Whether entry i opens a group (by subject, a subject of a component; by place, dates); whether
  // its component differs from the entry before.
  bool NouveauComposant(size_t i, bool plusieurs) const {
    return i > 0 && plusieurs && Modele(i).RangComposant != Modele(i - 1).RangComposant;
  }
  bool NouveauGroupe(size_t i, bool parPlace, bool plusieurs) const {
    if (i == 0 || NouveauComposant(i, plusieurs)) return true;
    return parPlace ? NouvellePeriode(i) : Modele(i - 1).Matiere != Modele(i).Matiere;
  }
  // Whether entry i's dates or session counting differ from the entry before.
  bool NouvellePeriode(size_t i) const;
  int32_t NombreLignesEntree(size_t i) const;
  std::string TexteDureeGroupe(size_t i, const OptionsImpCoursDeRessource& options) const;
};

class TListeCours {
 public:
  // `fusion`: the entries of one session each in order week by week from their courses' order within
  // a week, instead of sorting them all (the same order; false sorts, as a check of it).
  TListeCours(uint8_t genreDonnees, bool comptabiliserJoursFeries, const OptionsImpCoursDeRessource& options,
              TDateTime dateFin, TDateTime dateDebut, const TypeDomaineHebdomadaire& semaines, uint32_t ressource,
              bool fusion = true);

  bool EstVide() const { return stock_.NombreEntrees() == 0; }
  void AvantPremier() { courant_ = -1; }
  bool Suivant();
  const TypeEntreeListeCours& LireEntree() const { return Entrees()[static_cast<size_t>(courant_)]; }
  bool NouveauGroupe() const { return stock_.NouveauGroupe(static_cast<size_t>(courant_), ParPlace, PlusieursRessources); }
  bool NouveauComposant() const { return stock_.NouveauComposant(static_cast<size_t>(courant_), PlusieursRessources); }
  int32_t NombreLignesEntree() const { return stock_.NombreLignesEntree(static_cast<size_t>(courant_)); }
  // " (Durée : 3h00)" over the current entry's group, with the weighted difference when asked.
  std::string TexteDureeGroupe() const { return stock_.TexteDureeGroupe(static_cast<size_t>(courant_), Options); }

  uint8_t Genre = 0;
  uint32_t Ressource = 0;
  OptionsImpCoursDeRessource Options{};
  bool PlusieursRessources = false;
  bool ParPlace = false;
  TypeDomaineHebdomadaire Semaines;
  TDateTime DateDebut = 0, DateFin = 0;
  bool ComptabiliserJoursFeries = false;
  std::vector<uint32_t> Regroupements;  // teachers: the groupings met, sorted
  // The entries made whole (made at the first call).
  const std::vector<TypeEntreeListeCours>& Entrees() const;
  StockEntreesEmploi& Stock() { return stock_; }

  // A link of a course as the entries read it: its resource, the link's kind and weeks (their 7
  // bytes as one number).
  struct LienListe {
    uint64_t Semaines = 0;
    uint32_t Ressource = 0;
    uint8_t Genre = 0;
  };
  // The order of an entry as numbers: component, subject rank, first and last day (from the
  // print's first week), slot, weeks counted.
  struct CleOrdre {
    int32_t Rang, Texte, Debut, Fin, Creneau, Semaines;
  };
  // A list's working room: each model's weeks, its links (liens_[DebutLiens..FinLiens)) and the
  // detail its last entry took, with the links that entry met; the room of the entries' order. A
  // run lends it from one resource's list to the next.
  struct Travail {
    struct ModeleTravail {
      uint64_t Semaines = 0;
      uint64_t LiensDernierDetail = 0;  // of its links (by rank), those its last entry met
      uint32_t DebutLiens = 0, FinLiens = 0;
      uint32_t DernierDetail = UINT32_MAX;
      // Each link meets all its weeks or none of them: every entry of it has the same detail.
      bool LiensConstants = false;
    };
    std::vector<ModeleTravail> modeles_;
    std::vector<LienListe> liens_;
    std::vector<std::pair<uint32_t, uint64_t>> coursRessource_;
    std::vector<int32_t> rangTexte_, parTexte_, rangDuTexte_;
    std::vector<std::pair<CleOrdre, uint32_t>> cles_, clesSemaine_, tamponCles_;
    std::vector<uint64_t> nombres_;
    std::vector<uint32_t> semaine_;
    std::vector<EntreeCompacteEmploi> triees_;
    struct ModeleSemaine {
      uint64_t Semaines;
      uint32_t Modele, Detail;
    };
    std::vector<ModeleSemaine> groupeModeles_;
    // The subjects met, with the place of their text in the stock's texts.
    std::vector<std::pair<uint32_t, uint32_t>> textesMatieres_;
    void Vider();
  };
  TListeCours(const TListeCours&) = delete;
  TListeCours& operator=(const TListeCours&) = delete;
  ~TListeCours();

 private:
  void AjouterCours(uint32_t ressource, int32_t rangComposant, uint32_t texteRessource, uint32_t cours, uint64_t lien);
  // The place of the subject's text in the stock's texts (added when first met).
  uint32_t TexteMatiere(uint32_t matiere);
  void LireLiensModele(uint32_t cours);
  void AjouterEntree(uint32_t modele, uint64_t semaines);
  // The detail of an entry of that model over those weeks (the one its entry before took when it
  // met the same links).
  uint32_t DetailEntree(uint32_t modele, uint64_t semaines);
  void Ordonner(bool fusion);
  StockEntreesEmploi stock_;
  // The base's settings and first date, read once for the list.
  const TParametresBase* parametres_ = nullptr;
  TDateTime premiereDate_ = 0;
  mutable std::vector<TypeEntreeListeCours> entrees_;
  mutable bool entreesFaites_ = false;
  int32_t courant_ = -1;
  Travail t_;
};

struct TypeLigneImpEmploi {
  uint32_t Numero = 0;
  int32_t NombreLignes = 0;
  int32_t PageDansRessource = 0;
  int32_t PagesRessource = 0;  // the resource's number of pages
  uint32_t Ressource = 0;
  uint8_t Genre = kLigneEmploiVide;
  uint8_t Etat = 2;
  TypeDomaineHebdomadaire Semaines;
  uint8_t Jour = 1;
  int32_t JourSemaine = 0;  // the weekday (1 Monday) of a placed course, for its period text
  int32_t Place = 0, Duree = 0;
  bool Placee = false, ParSeances = false, Continuation = false;
  std::string TexteHoraire, TexteMatiere, TexteLigne, TexteEnTete, TexteSalles, TexteSites, TextePonderation,
      TexteMemo, TexteTypologie;
  uint32_t Eleve = 0, Enseignant = 0;
};

// The run state the rows and the cells share, set by the print screen.
struct EtatImpEmploi {
  uint8_t GenreDonnees = 3;
  OptionsImpCoursDeRessource Options{};
  uint32_t LignesParPage = 0;
  bool ComptabiliserJoursFeries = false;
  // The attention line of a mail run: for teachers, for students.
  bool AttentionEnseignant = false, AttentionEleve = false;
  // Rows made when drawn (`LigneImpEmploi`): the fill keeps where each page starts, the table
  // `TableLignesImpEmploi` is left empty; false makes every row whole at the fill, into that table.
  bool LignesDifferees = false;
};
extern EtatImpEmploi EtatImpressionEmploi;

extern std::vector<TypeLigneImpEmploi> TableLignesImpEmploi;
// The rows of a run, either way; row `numero` (from 1) made whole (null past the end). The row made
// stays valid until the next call.
uint32_t NombreLignesImpEmploi();
const TypeLigneImpEmploi* LigneImpEmploi(uint32_t numero);
// The table made empty for a run (the run's labels then read once each), and freed.
void CreerTableLignesImpEmploi();
void LibererTableLignesImpEmploi();
// The fill of a run ended: its rows stay for the print, its labels are read again next time.
void TerminerRemplissageEmploi();
TypeLigneImpEmploi ViderLigneImpEmploi();
// The rank (from 0) of the next row within its page; the page number (from 1) of a row number.
uint32_t RangDansPage();
uint32_t NumeroPage(uint32_t numero);
void AjouterLigneVideEmploi();
// Blank rows until the last row ends a page.
void CompleterPageEmploi();

// Appends the rows of one resource (a student's record number for students) and ends its last page.
void ImprimerEmploiRessource(uint8_t genreDonnees, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                             uint32_t eleve, uint32_t enseignant, TDateTime dateFin, TDateTime dateDebut);

// The texts of the rows.
std::string TexteHoraireEntree(int32_t place, int32_t duree);
std::string TexteSeancesNonPlacees(int32_t n, bool cumulable);
std::string TexteNombreSemaines(int32_t n);
std::string TexteRessourceEmploi(uint8_t genreDonnees, uint32_t ressource, const OptionsImpCoursDeRessource& o);
// The fixed heading lines of the timetable list.
uint32_t LignesFixesEmploi(const TypeDomaineHebdomadaire& semaines, bool dates, bool numeros);

// The visible columns and their widths for a zone of that many millimetres.
struct ColonneEmploi {
  int32_t Colonne = 0;
  double Largeur = 0;
};
std::vector<ColonneEmploi> ColonnesEmploi(uint8_t genreDonnees, const OptionsImpCoursDeRessource& o, double zone);
void DefinirColonnesEmploi(listes::TQRVCLReport& rapport, listes::TQRVCLBande& bande, uint8_t genreDonnees);

}  // namespace velcor::impcours
