#pragma once
// The print screen of the courses of a resource (teachers, diplomas, students, groupings), in two
// modes: the cumulated list (0) and the timetable list (1). This unit holds what the screen keeps:
// its print numbers by kind and mode, its window and page title keys, and its option bytes with
// the 62 bytes they are stored as in the screen's area of each print-settings record.
//
// Option bytes (# : default): 0 timetable sorted by place 0 | 1 cumulated display mode (1 by
// course) 1 | 2 one resource per page 1 | 3-6 columns room, weighting, total, contribution 1 0 0 0 |
// 7, 8 cumulated heading dates, week numbers 1 0 | 9 cumulated components in detail 0 | 10 column
// curriculum 0 | 11 detail per session 0 | 12, 13 timetable heading dates, week numbers 1 0 |
// 14-16 teacher title code, civility, name 0 1 1 | 17-19 diploma title code, name, long label 0 1 0 |
// 20-24 teachers entry, code, civility, name, first name 1 0 0 1 0 | 25-28 subject entry, code,
// label, long label 1 0 1 0 | 29-32 diplomas entry 1 0 1 0 | 33-36 rooms entry 1 0 1 0 | 37-39 for a
// diploma its courses, its TD parts', its options' 1 0 0 | 40, 41 for a TD part 0 0 | 42, 43 for an
// option part 0 0 | 44 timetable components in detail 0 | 45-48 entries memo, weighting, typology,
// sites 0 | 49 for a grouping its components' courses 0 | 50-52 teachers' mail choice 1 0 0 |
// 54-56 students' mail choice 1 0 0 | 58 course states (bit n: state n) bits 1, 2, 5.
//
// Stored positions (one byte each; the rest of the area is left as it is):
//   0 the mode | 1 #1 | 2 #2 | 3-4 #7-8 | 5-8 #3-6 | 9 #10 | 10 #9 | 11-13 #17-19 | 14-16 #14-16 |
//   17-18 #12-13 | 19-22 #25-28 | 23-26 #29-32 | 27-31 #20-24 | 32-35 #33-36 | 36 #46 | 37 #47 |
//   38 #45 | 39 #11 | 40 #0 | 41 #49 | 42-48 #37-43 | 49 #44 | 50-52 #50-52 | 53-55 #54-56 |
//   56-61 the states 0 to 5 of #58 (1 printed)
// The sites entry (#48) is not stored. Position 0 names the mode the record was written in; a byte
// other than 0 or 1 names no mode and is read as 0.
// Example, the defaults stored in mode 1:
//   01 01 01 01 00 01 00 00 00 00 00 00 01 00 00 01 01 01 00 01 00 01 00 01 00 01 00 01 00 00 01 00
//   01 00 01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 01 00 00 01 00 00 00 01 01 00 00 01

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"

#include "foundation/Domaine.h"
#include "reports/lists/FicheImpression.h"
#include "screens/courses/EcrAffCoursDeRessource.h"

class QTabWidget;

namespace velcor::impcours {

inline constexpr int32_t kNombreOptionsImpCDR = 59;
inline constexpr int32_t kTailleOptionsStockeesCDR = 62;
using OptionsImpCoursDeRessource = std::array<uint8_t, kNombreOptionsImpCDR>;

inline constexpr uint8_t kModeListeCumul = 0;
inline constexpr uint8_t kModeEmploiEnListe = 1;

OptionsImpCoursDeRessource OptionsParDefautImpCDR();

// The print number of a kind of data (3 teachers, 4 diplomas, 5 students, 6 groupings) in a mode;
// 0 for any other kind.
uint32_t NumeroImpressionCDR(uint8_t genreDonnees, uint8_t mode);
// The window caption and page title keys of a kind and mode.
const char* CleTitreFenetreCDR(uint8_t genreDonnees, uint8_t mode);
const char* CleTitrePageCDR(uint8_t genreDonnees, uint8_t mode);

// The options written at the stored positions (zone: the screen's area), position 0 the mode.
void EcrireOptionsImpCDR(const OptionsImpCoursDeRessource& options, uint8_t mode, uint8_t* zone);
// The options read back (the sites entry kept as it was); answers the stored mode.
uint8_t LireOptionsImpCDR(const uint8_t* zone, OptionsImpCoursDeRessource& options);

// One mail of a timetable-list run: its recipient, subject and body, and the numbers (from 1) of
// the report's pages it carries.
struct CourrierEmploiCDR {
  std::string Prenom, Nom, Adresse, Sujet, Corps;
  std::vector<int32_t> Pages;
};

// The mail of timetable lists, which the publication floor sends: the mails with the GIF image of
// each report page (page n at n - 1), each image attached as "REPORT" + three digits + ".gif" to
// the mails listing it, sent on one connection; true when every mail went. Unset, nothing is
// sent: false.
struct CrochetsEmailCoursDeRessourceType {
  TCrochet<bool(const std::vector<CourrierEmploiCDR>& courriers, const std::vector<std::string>& pages)>
      EnvoyerCourriers{"EmailCoursDeRessource.EnvoyerCourriers", "publication/EmailEmploi", false};
};
extern CrochetsEmailCoursDeRessourceType CrochetsEmailCoursDeRessource;

// An address one recipient may be sent to, trimmed: one "@" with text on each side, and no blank,
// ",", ";", "<", ">", CR or LF (those would name other recipients or break the SMTP lines).
bool AdresseEmailValide(const std::string& adresse);
// The teacher's or the student's address, trimmed; empty when none.
std::string AdresseEmailEnseignant(uint32_t enseignant);
std::string AdresseEmailEleve(uint32_t eleve);

// The recipients of a diploma's mail run, per class or part printed: its teaching team over the
// print weeks and its students, each once.
struct DestinatairesClasse {
  uint32_t Ressource = 0;
  std::vector<uint32_t> Enseignants, Eleves;
};
std::vector<DestinatairesClasse> DestinatairesDesClasses(const std::vector<uint32_t>& ressources,
                                                         const OptionsImpCoursDeRessource& options,
                                                         const TypeDomaineHebdomadaire& semaines);
// "Veuillez trouver ci-dessous l'emploi du temps du diplôme 6A." by the resource's kind.
std::string TexteCourrierClasse(uint32_t ressource);

// The resources of a scope (1 all, 2 extraction) for a kind of data, in its list's order: the
// student list's rows (all: every visible student); else the second resources of the kind's relation rows, with the parts of diplomas and
// the components of groupings in the extraction, and in all while their list shows them.
std::vector<uint32_t> RessourcesDeLaPorteeCDR(uint8_t genreDonnees, int32_t mode);

// The screen in two modes. Cumulated: the rows of the courses-of-a-resource display (its period,
// deployment level and grouping) for the resources of the panel's choice, printed as the cumulated
// list. Timetable list: each resource's courses over the print weeks and days (the display's at
// creation, its days chosen again in the screen). The options are stored under the print number of
// each mode, position 0 naming the mode last used. A page must hold 4 rows.
class TFicheImpCoursDeRessource : public listes::TFicheImpression {
 public:
  explicit TFicheImpCoursDeRessource(uint8_t genreDonnees);
  uint8_t Genre = 0;
  uint8_t Mode = kModeListeCumul;
  OptionsImpCoursDeRessource Options = OptionsParDefautImpCDR();
  // The resources selected in the kind's list (the display's by default): resource record numbers,
  // student record numbers for students.
  std::function<std::vector<uint32_t>()> Selection;

  const char* CleTitreFenetre() const override { return CleTitreFenetreCDR(Genre, Mode); }
  const char* CleTitrePage() const override { return CleTitrePageCDR(Genre, Mode); }
  int32_t Largeur() const override { return 672; }
  int32_t Hauteur() const override;
  void FormCreate() override;
  void InitialiserLesParametres() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void AvantCalcul() override;
  uint32_t LignesEnteteContinuee() const override { return 3; }
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The opener's mode (-1: none asked), before the screen is shown: the mode stored under the
  // mode-0 number is taken unless one is asked; at first use the timetable list unless the
  // cumulated list is asked. The print number follows the mode.
  void DemanderMode(int32_t mode);
  // The mode changed while shown: the options stored under both numbers with the new mode, the
  // panel's settings of the new number read, the counts given again.
  void ChangerMode(uint8_t mode);

  // The print period of the timetable list: its weeks and the start and end days of its first and
  // last week.
  TypeDomaineHebdomadaire SemainesImpression;
  ecrans::PeriodeCDR PeriodeImpression;
  void ChoisirJourDebut(int32_t index);
  void ChoisirJourFin(int32_t index);
  // The week-set editor changed: its weeks printed, the days from the first working day of the
  // first week to the last working day of the last (none when the set is empty).
  void ChoisirSemainesImpression(const TypeDomaineHebdomadaire& semaines);
  // Fills the print rows of the timetable list by run kind: 0 the print, 1 the copies printed for
  // recipients, 2 the mail run (its mails queued in `Courriers`).
  void RemplirLignesEmploi(const std::vector<uint32_t>& ressources, uint8_t typeRun = 0);
  // The timetable list's rows kept small and made as their page is drawn; false makes every row
  // at the fill (the former way, which tests and the benchmark compare with).
  bool LignesDifferees = true;
  // Whether a teacher or a student gets the list in a run kind (its address checked).
  bool DestinataireConcerne(uint32_t ressource, bool enseignant, uint8_t typeRun) const;
  // The mail request (teachers, diplomas and students in the timetable list): the address checks,
  // the e-mail choice, the copies printed, then the mails sent. True when something was printed
  // or sent.
  bool EnvoyerEmplois();
  std::vector<CourrierEmploiCDR> Courriers;
  int32_t AdressesRefusees = 0;
  uint8_t TypeRun = 0;

  // The resources of the panel's choice, in the list's order.
  std::vector<uint32_t> RessourcesAImprimer() const;
  // The run state of the cumulated print taken from the options, the kind and the display.
  void CopierOptionsImpression() const;

 private:
  // The options written under the print numbers of both modes, the current mode at position 0.
  void EcrireOptionsDeuxModes() const;
  bool premiereUtilisation_ = false;
};

// The screen's options page (the cumulated mode's options), added to the panel's tabs: each box
// sets its option byte, stored at once.
void AjouterOptionsImpCoursDeRessource(QTabWidget& onglets, TFicheImpCoursDeRessource& fiche);

// The screen shown modally in a mode (-1: the mode last stored).
void OuvrirImpCoursDeRessource(int32_t mode);

// The print in context of the courses-of-a-resource view of teachers, diplomas, students and
// groupings: the choice window first while the kind's choice byte is set, else the screen.
bool ImprimerCoursDeRessource(bool requeteSeule);

}  // namespace velcor::impcours
