/*
 * Prints the courses of teachers, diplomas, students or groupings, either as a cumulated list or
 * as a timetable in list form, and can print and mail the timetable lists to the people concerned.
 * OuvrirImpCoursDeRessource builds the print object, settles its mode and adds the option pages to
 * the print window. The pages write into one shared array of option bytes, which is stored after a
 * change. When a print runs, the options are copied into global print states first, and the row
 * builders then read those. Both modes keep a record of their own, holding the same options and
 * the mode last used.
 */
#include "reports/courses/EcrImpCoursDeRessource.h"

#include "shell/ModesAffichage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"

#include "accounting/TotauxRessources.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "courses/PeriodeTravail.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/courses/ImpCumulCoursDeRessource.h"
#include "reports/courses/ImpEmploiRessource.h"
#include "reports/courses/EcrImpChoixRessourceCours.h"
#include "reports/courses/SelectionEtatsCours.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/timetable/VCLTreeControl.h"
#include "controls/ObjetDomaine.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Sites.h"
#include "controls/VclDialogue.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "network/users/DroitsUtilisateur.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLImprimante.h"
#include "screens/courses/CoursDeRessource.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/students/FicheListeEleves.h"

namespace velcor::impcours {

namespace {

// The option stored at each position from 1 to 55 (position 0 is the mode, 56 to 61 the states).
constexpr std::array<uint8_t, 56> kOptionDePosition = {
    0,  1,  2,  7,  8,  3,  4,  5,  6,  10, 9,  17, 18, 19, 14, 15, 16, 12, 13, 25, 26, 27, 28, 29, 30, 31, 32, 20,
    21, 22, 23, 24, 33, 34, 35, 36, 46, 47, 45, 11, 0,  49, 37, 38, 39, 40, 41, 42, 43, 44, 50, 51, 52, 54, 55, 56};
// Unlike the other entries, which hold one small value, this one is a set of bits, one per course
// state. In the stored zone it is spread over six bytes from position 56.
constexpr int32_t kOptionEtats = 58;
constexpr int32_t kPositionEtats = 56;

// Index by kind of data (3 teachers .. 6 groupings), -1 for another.
int32_t IndiceGenre(uint8_t genre) {
  // The result indexes the four-entry tables below, so their entries must stay in the order
  // teachers, diplomas, students, groupings. Kind 5 gives index 2.
  return genre >= shell::kGenreEnseignants && genre <= shell::kGenreRegroupements ? genre - shell::kGenreEnseignants
                                                                                 : -1;
}

}  // namespace

// Entries not listed start at 0 because the array is value-initialised. The state set gets bits 1,
// 2 and 5, which makes 2 + 4 + 32 = 38.
OptionsImpCoursDeRessource OptionsParDefautImpCDR() {
  OptionsImpCoursDeRessource o{};
  for (int32_t k : {1, 2, 3, 7, 12, 15, 16, 18, 20, 23, 25, 27, 29, 31, 33, 35, 37, 50, 54})
    o[static_cast<size_t>(k)] = 1;
  o[kOptionEtats] = (1u << 1) | (1u << 2) | (1u << 5);
  return o;
}

// Two neighbouring numbers per kind, the cumulated list first: teachers get 30701 and 30702. A
// kind outside the four gives 0. The number is the key of the stored record, so changing one would
// leave the settings saved under it unread.
uint32_t NumeroImpressionCDR(uint8_t genre, uint8_t mode) {
  static constexpr std::array<uint32_t, 4> kBase = {30701, 40601, 50501, 60401};
  const int32_t i = IndiceGenre(genre);
  return i < 0 ? 0 : kBase[static_cast<size_t>(i)] + (mode == kModeEmploiEnListe ? 1 : 0);
}

const char* CleTitreFenetreCDR(uint8_t genre, uint8_t mode) {
  static constexpr std::array<const char*, 4> kCumul = {
      "EcrImpCoursDeRessourceCumulEnseignantTitreFenetre", "EcrImpCoursDeRessourceCumulDiplomeTitreFenetre",
      "EcrImpCoursDeRessourceCumulEleveTitreFenetre", "EcrImpCoursDeRessourceCumulGroupeTitreFenetre"};
  static constexpr std::array<const char*, 4> kEmploi = {
      "EcrImpCoursDeRessourceORZEnseignantTitreFenetre", "EcrImpCoursDeRessourceORZDiplomeTitreFenetre",
      "EcrImpCoursDeRessourceORZEleveTitreFenetre", "EcrImpCoursDeRessourceORZGroupeTitreFenetre"};
  const int32_t i = IndiceGenre(genre);
  if (i < 0) return "";
  return (mode == kModeEmploiEnListe ? kEmploi : kCumul)[static_cast<size_t>(i)];
}

// The timetable list has one page title for all kinds, so the mode is tested before the kind. Only
// the cumulated list looks the kind up.
const char* CleTitrePageCDR(uint8_t genre, uint8_t mode) {
  static constexpr std::array<const char*, 4> kCumul = {
      "EcrImpCoursDeRessourceEnseignanttitrepageCumul", "EcrImpCoursDeRessourceDiplometitrepageCumul",
      "EcrImpCoursDeRessourceEleveTitrePageCumul", "EcrImpCoursDeRessourceGroupetitrepageCumul"};
  if (mode == kModeEmploiEnListe) return "EcrImpCoursDeRessourcetitrepageORZ";
  const int32_t i = IndiceGenre(genre);
  return i < 0 ? "" : kCumul[static_cast<size_t>(i)];
}

// Fills 62 bytes, positions 0 to 61, so the zone must have that much room. The order stored is not
// the order of the options: position 3 receives option 7, and position 40 receives option 0. With
// the default state set of 38, positions 57, 58 and 61 become 1 and the other three state bytes 0.
void EcrireOptionsImpCDR(const OptionsImpCoursDeRessource& o, uint8_t mode, uint8_t* zone) {
  zone[0] = mode;
  for (size_t p = 1; p < kOptionDePosition.size(); ++p) zone[p] = o[kOptionDePosition[p]];
  for (int32_t etat = 0; etat < 6; ++etat)
    zone[kPositionEtats + etat] = static_cast<uint8_t>((o[kOptionEtats] >> etat) & 1u);
}

// The reverse of EcrireOptionsImpCDR, using the same position table. Options that have no
// position, such as 48, keep the value they had in o. Any non-zero state byte sets its bit. The
// mode is returned and not put into o, so a caller may take the options and ignore the mode.
uint8_t LireOptionsImpCDR(const uint8_t* zone, OptionsImpCoursDeRessource& o) {
  for (size_t p = 1; p < kOptionDePosition.size(); ++p) o[kOptionDePosition[p]] = zone[p];
  uint8_t etats = 0;
  for (int32_t etat = 0; etat < 6; ++etat)
    if (zone[kPositionEtats + etat] != 0) etats = static_cast<uint8_t>(etats | (1u << etat));
  o[kOptionEtats] = etats;
  // A byte other than 0 or 1 names no print number: the cumulated list.
  return zone[0] == kModeEmploiEnListe ? kModeEmploiEnListe : kModeListeCumul;
}

}  // namespace velcor::impcours

// ---- The screen -------------------------------------------------------------------------------

namespace velcor::impcours {

namespace {

// The resource kind listed by a kind of data (students apart).
int32_t GenreRessourceDe(uint8_t genre) {
  switch (genre) {
    case shell::kGenreEnseignants: return kGenreEnseignant;
    case shell::kGenreDiplomes: return kGenreClasse;
    case shell::kGenreRegroupements: return kGenreGroupe;
    default: return -1;
  }
}

// The classes list shows the parts apart when its detail flag is set.
bool ComposantesAffichees() {
  // The flag array is indexed by resource kind; an array too short to hold the class entry counts
  // as the flag being off.
  const auto& d = shell::ZoneDonnees.DrapeauxListes;
  return kGenreClasse < d.size() && d[kGenreClasse];
}

int32_t NombreEleves() { return TableEleves != nullptr ? XiNombre(TableEleves) : 0; }

}  // namespace

// The base is built with the cumulated list's number because the mode is not known yet;
// DemanderMode sets the final one. Selection is a callback, so the memorised resources are read
// when a count or a print asks for them and not at construction.
TFicheImpCoursDeRessource::TFicheImpCoursDeRessource(uint8_t genre)
    : TFicheImpression(NumeroImpressionCDR(genre, kModeListeCumul), 4), Genre(genre) {
  Selection = [] { return ecrans::CoursDeRessourceEtat.RessourcesMemorisees; };
  // The print period starts as the display's.
  SemainesImpression = SemainesPeriode;
  // The period is then completed from the print weeks, so these have to be set before it.
  PeriodeImpression = ecrans::CoursDeRessourceEtat.Periode;
  ecrans::RemplirPeriodeCDR(PeriodeImpression, SemainesImpression);
}

// Settles the mode before the window is shown. A request for one of the two modes wins; any other
// value, such as -1, takes the mode last stored. With no record yet, anything but the cumulated
// list gives the timetable list, so -1 opens that one on first use.
void TFicheImpCoursDeRessource::DemanderMode(int32_t mode) {
  if (!listes::TableParametresImpressionCreee()) listes::CreerTableParametresImpression();
  const auto stocke = listes::ChercherParametresImpression(NumeroImpressionCDR(Genre, kModeListeCumul));
  if (stocke.has_value()) {
    // A scratch array: only the mode byte of the record is wanted here, and the options are read
    // later by LectureDesParametresOptionnels.
    OptionsImpCoursDeRessource o{};
    const uint8_t dernier = LireOptionsImpCDR(stocke->data() + listes::kDebutZoneEcran, o);
    Mode = mode == kModeListeCumul || mode == kModeEmploiEnListe ? static_cast<uint8_t>(mode) : dernier;
    if (Mode != dernier) {
      // The mode-0 record names the mode last used.
      listes::TEnregistrementParametresImpression e = *stocke;
      e[listes::kDebutZoneEcran] = Mode;
      listes::EcrireParametresImpression(e);
    }
  } else {
    Mode = mode == kModeListeCumul ? kModeListeCumul : kModeEmploiEnListe;
  }
  ChangerNumeroImpression(NumeroImpressionCDR(Genre, Mode));
}

// Writes the same options, and the current mode at position 0, under the numbers of both modes.
// Whichever record is read next then gives the same settings, and the cumulated list's record can
// tell DemanderMode which mode was last used.
void TFicheImpCoursDeRessource::EcrireOptionsDeuxModes() const {
  for (uint8_t m : {kModeListeCumul, kModeEmploiEnListe}) {
    listes::TEnregistrementParametresImpression e{};
    const uint32_t numero = NumeroImpressionCDR(Genre, m);
    // An existing record is taken as the base so that its bytes outside this screen's zone survive
    // the write.
    if (const auto existant = listes::ChercherParametresImpression(numero)) e = *existant;
    // The print number goes into the first four bytes, lowest byte first: 30702, hexadecimal 77EE,
    // is stored as EE 77 00 00.
    for (int i = 0; i < 4; ++i) e[static_cast<size_t>(i)] = static_cast<uint8_t>(numero >> (8 * i));
    EcrireOptionsImpCDR(Options, Mode, e.data() + listes::kDebutZoneEcran);
    listes::EcrireParametresImpression(e);
  }
}

// Switches an open print to the other mode. The steps depend on their order: the records are
// written while the current options are still in memory, then the number changes, and only then
// are the settings looked up again under the new number. A value that is neither mode leaves
// everything as it was.
void TFicheImpCoursDeRessource::ChangerMode(uint8_t mode) {
  if (mode != kModeListeCumul && mode != kModeEmploiEnListe) return;
  Mode = mode;
  // Both records take the options with the new mode at position 0.
  EcrireOptionsDeuxModes();
  ChangerNumeroImpression(NumeroImpressionCDR(Genre, Mode));
  listes::TLogiqueImprimante& p = Panneau();
  p.A_Titre = Traduire(CleTitreFenetre());
  p.LireParametres();
  if (const auto stocke = listes::ChercherParametresImpression(NumeroImpression()))
    LectureDesParametresOptionnels(stocke->data() + listes::kDebutZoneEcran);
  // The scope counts are given again after the panel has read its settings, and the result is then
  // stored.
  DonnerNombres();
  EcritureDesParametres();
}

void TFicheImpCoursDeRessource::ChoisirJourDebut(int32_t index) {
  ecrans::ChoisirDebutCDR(PeriodeImpression, SemainesImpression, index);
}

void TFicheImpCoursDeRessource::ChoisirJourFin(int32_t index) {
  ecrans::ChoisirFinCDR(PeriodeImpression, SemainesImpression, index);
}

// The old start and end days belong to the old weeks, so they are zeroed before the period is
// filled from the new ones. A day chosen earlier by the user is therefore lost when the weeks
// change.
void TFicheImpCoursDeRessource::ChoisirSemainesImpression(const TypeDomaineHebdomadaire& semaines) {
  SemainesImpression = semaines;
  PeriodeImpression.Debut = PeriodeImpression.Fin = 0;
  ecrans::RemplirPeriodeCDR(PeriodeImpression, SemainesImpression);
}

// A diploma print is 25 higher when the class list shows its parts, the same condition under which
// DonnerNombres turns on the detail texts.
int32_t TFicheImpCoursDeRessource::Hauteur() const {
  if (Genre == shell::kGenreDiplomes) return ComposantesAffichees() ? 694 : 669;
  return Genre == shell::kGenreRegroupements ? 710 : 668;
}

// Counts all resources of the kind, whatever the scope chosen later. With none, or with an unknown
// kind, the refusal text is set; otherwise the text is left untouched.
void TFicheImpCoursDeRessource::FormCreate() {
  const int32_t g = GenreRessourceDe(Genre);
  const int32_t nombre = Genre == shell::kGenreEleves ? NombreEleves() : g >= 0 ? NombreRessourcesDuGenre(g, 1) : 0;
  if (nombre == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

// Starting values: the heading, date and page number boxes are ticked for the cumulated list and
// cleared for the timetable list. The flag makes the next LectureDesParametresOptionnels write the
// default options in place of reading stored ones.
void TFicheImpCoursDeRessource::InitialiserLesParametres() {
  TFicheImpression::InitialiserLesParametres();
  listes::TLogiqueImprimante& p = Panneau();
  p.Cocher(listes::kCaseEntete, Mode == kModeListeCumul);
  p.Cocher(listes::kCaseDate, Mode == kModeListeCumul);
  p.Cocher(listes::kCaseNumeroPage, Mode == kModeListeCumul);
  premiereUtilisation_ = true;
}

// Tells the panel how many resources each of the three scopes holds: selection, extraction and
// all. The two lists come from RessourcesDeLaPorteeCDR, which also feeds the print, so the counts
// shown match what is printed.
void TFicheImpCoursDeRessource::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  const std::vector<uint32_t> selection = Selection ? Selection() : std::vector<uint32_t>{};
  p.DefinirNombreSelection(static_cast<int32_t>(selection.size()), true);
  const std::vector<uint32_t> extraction = RessourcesDeLaPorteeCDR(Genre, 2), tout = RessourcesDeLaPorteeCDR(Genre, 1);
  // Diplomas whose list shows their parts: each scope says how many diplomas, TD and option parts.
  p.B_DetailRessources = Genre == shell::kGenreDiplomes && ComposantesAffichees();
  p.TextesDetail = {};
  if (p.B_DetailRessources) {
    const auto detail = [](const std::vector<uint32_t>& ressources) {
      // One counter per kind, indexed by the distance from the class kind. A scope with two
      // diplomas, three TD parts and one option part gives 2, 3, 1; resources of another kind are
      // not counted.
      std::array<int32_t, 3> n{};
      for (uint32_t r : ressources) {
        const int32_t g = GenreDeLaRessource(r);
        if (g >= kGenreClasse && g <= kGenreOption) ++n[static_cast<size_t>(g - kGenreClasse)];
      }
      return listes::TexteDetailRessources(0, n[0], n[1], n[2]);
    };
    p.TextesDetail = {detail(selection), detail(extraction), detail(tout)};
  }
  p.DefinirNombreExtraction(static_cast<int32_t>(extraction.size()), true);
  p.DefinirNombreTout(static_cast<int32_t>(tout.size()), true);
}

// Options come from the zone only when a record exists for the cumulated list and no first use is
// pending. The mode byte returned by the reader is ignored, since Mode was settled by DemanderMode
// or ChangerMode.
void TFicheImpCoursDeRessource::LectureDesParametresOptionnels(const uint8_t* zone) {
  // Kept aside because the default options, assigned as a whole below, would overwrite it.
  const uint8_t sites = Options[48];
  if (!premiereUtilisation_ && listes::ChercherParametresImpression(NumeroImpressionCDR(Genre, kModeListeCumul)).has_value()) {
    LireOptionsImpCDR(zone, Options);
  } else {
    // First use for the kind: the records of both modes written with the default options.
    Options = OptionsParDefautImpCDR();
    EcrireOptionsDeuxModes();
    premiereUtilisation_ = false;
  }
  Options[48] = sites;  // the sites entry is not stored
  // A state set of none is shown as the placed state.
  if (Options[58] == 0) Options[58] = 1u << 2;
}

void TFicheImpCoursDeRessource::EcritureDesParametresOptionnels(uint8_t* zone) const {
  EcrireOptionsImpCDR(Options, Mode, zone);
}

// Lists the resources of a scope: 2 is the extraction and 1 is everything. For resource kinds any
// other mode gives an empty list; for students any mode but 2 means everything.
std::vector<uint32_t> RessourcesDeLaPorteeCDR(uint8_t genreDonnees, int32_t mode) {
  std::vector<uint32_t> ressources;
  if (genreDonnees == shell::kGenreEleves) {
    // The student list's rows: the extraction its filtered rows as it shows them; all every visible
    // student, without the filter, in the list's order.
    const ecrans::TFicheListeEleves* liste = ecrans::FicheListeEleves;
    // When the student list exists, its rows are taken directly, so the print follows exactly what
    // it holds. Row numbers start at 1.
    if (mode == 2 && liste != nullptr) {
      for (int32_t i = 1; i <= liste->Lignes.Nombre(); ++i) ressources.push_back(liste->Lignes.EleveDeLigne(i));
      return ressources;
    }
    ecrans::TLignesListeEleves lignes;
    lignes.Remplir(mode == 2);
    // Sorted by the list's own two criteria when it exists, otherwise by 1 then 2.
    lignes.Trier(liste != nullptr ? liste->Lignes.Critere1() : 1, liste != nullptr ? liste->Lignes.Critere2() : 2);
    for (int32_t i = 1; i <= lignes.Nombre(); ++i) ressources.push_back(lignes.EleveDeLigne(i));
    return ressources;
  }
  const int32_t g = GenreRessourceDe(genreDonnees);
  if (g < 0 || TableRelationsRessources == nullptr || (mode != 1 && mode != 2)) return ressources;
  // The parts of diplomas and the components of groupings: always in the extraction, in all while
  // their list shows them.
  const auto& drapeaux = shell::ZoneDonnees.DrapeauxListes;
  // Decides whether parts are taken along with their owner. For all diplomas with the list's flag
  // off, only rows whose second side is itself a class are kept; with the flag on, or for the
  // extraction, TD and option rows are added.
  const bool composantes = mode == 2 || (static_cast<size_t>(g) < drapeaux.size() && drapeaux[static_cast<size_t>(g)]);
  const auto prise = [&](int32_t seconde) {
    if (seconde == g) return true;
    if (!composantes) return false;
    if (g == kGenreClasse) return seconde == kGenreTD || seconde == kGenreOption;
    return g == kGenreGroupe && seconde >= kGenreGroupe && seconde <= kGenreOption;
  };
  // r points at the table's current record, so its fields change with each move made by the loop
  // below. Nothing read through it may be kept across a move except by copying.
  const TypeRelationRessources* r = TableRelationsRessources;
  // The walk moves the shared position of the table. The loop leaves by break and never by return,
  // so that the position is restored afterwards.
  XiSauverPosition(TableRelationsRessources);
  // Ranks start at 1. The first row of another kind, hidden, or outside the extraction ends the
  // walk instead of being skipped, so this relies on the index asked for by mode placing the
  // wanted rows first.
  for (int32_t i = 1; AllerARelationDeRang(g, mode, i); ++i) {
    if (r->GenrePremiere != g || r->Visible != 1 || (mode == 2 && r->Extraite != 1)) break;
    if (prise(r->GenreSeconde)) ressources.push_back(r->Seconde);
  }
  XiRestaurerPosition(TableRelationsRessources);
  return ressources;
}

// Any choice other than the selection or the extraction prints everything. A selection without a
// callback is an empty list.
std::vector<uint32_t> TFicheImpCoursDeRessource::RessourcesAImprimer() const {
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return Selection ? Selection() : std::vector<uint32_t>{};
  return RessourcesDeLaPorteeCDR(Genre, choix == listes::kChoixExtraction ? 2 : 1);
}

// Translates the option bytes into the global state read by the row and column builders. It is
// called before each step that depends on that state, because the user may have changed an option
// since the last call.
void TFicheImpCoursDeRessource::CopierOptionsImpression() const {
  EtatImpCumul& e = EtatImpressionCumul;
  const OptionsImpCoursDeRessource& o = Options;
  const bool enseignants = Genre == shell::kGenreEnseignants;
  // Cleared first: the day indexes and texts are filled below for the timetable list only, and
  // would otherwise remain from an earlier print.
  e = EtatImpCumul{};
  e.GenreDonnees = Genre;
  e.ModeImpression = Mode;
  e.Ordre = o[1] != 0 ? ecrans::kOrdreParCours : ecrans::kOrdreChronologique;
  e.Regroupement = ParametresUtilisateur().NiveauRegroupementRapport() == ecrans::kRegroupementFamille
                       ? ecrans::kRegroupementFamille
                       : ecrans::kRegroupementTypologie;
  // The reverse of the class list's detail flag, taken for all kinds and not just for diplomas.
  e.AvecParties = !ComposantesAffichees();
  e.NoirEtBlanc = ImpressionNoirEtBlanc;
  e.LignesParPage = NombreLignesParPage;
  e.ColonneSalle = o[3] != 0;
  e.ColonnePonderation = enseignants && o[4] != 0;
  e.ColonneTotal = enseignants && o[5] != 0;
  // One column fed by two options: 6 for teachers and 10 for diplomas. Students and groupings
  // never get it, whatever their stored bytes say.
  e.ColonneApport = enseignants ? o[6] != 0 : Genre == shell::kGenreDiplomes && o[10] != 0;
  e.ComposantesEnDetail = (enseignants || Genre == shell::kGenreRegroupements) && o[9] != 0;
  e.UneRessourceParPage = o[2] != 0;
  e.AfficherDates = o[7] != 0;
  e.AfficherSemaines = o[8] != 0;
  // The hook may be unset, which counts as not using calendar weeks; it is tested before being
  // called.
  e.SemainesCalendaires = static_cast<bool>(SemainesCalendairesUtilisateur) && SemainesCalendairesUtilisateur();
  // The cumulated list prints the period of the display screen. The timetable list replaces these
  // three values below with the period chosen in the print window.
  e.Semaines = SemainesPeriode;
  e.DateDebut = ecrans::CoursDeRessourceEtat.Periode.Debut;
  e.DateFin = ecrans::CoursDeRessourceEtat.Periode.Fin;
  if (Mode == kModeEmploiEnListe) {
    // The timetable list's heading: its own options and print period.
    e.AfficherDates = o[12] != 0;
    e.AfficherSemaines = o[13] != 0;
    e.Semaines = SemainesImpression;
    e.DateDebut = PeriodeImpression.Debut;
    e.DateFin = PeriodeImpression.Fin;
    e.IndexJourDebut = PeriodeImpression.IndexDebut;
    e.IndexJourFin = PeriodeImpression.IndexFin;
    // The texts are made from the dates just set. For the cumulated list they are made later, in
    // RemplirLignesImpression, once the table has given its own dates.
    e.TexteJourDebut = platform::FormaterDate("dddd dd/mm/yyyy", e.DateDebut);
    e.TexteJourFin = platform::FormaterDate("dddd dd/mm/yyyy", e.DateFin);
  }
}

// The state is copied first because the number of fixed lines depends on the weeks and on the two
// heading flags held there.
void TFicheImpCoursDeRessource::AvantCalcul() {
  CopierOptionsImpression();
  const EtatImpCumul& e = EtatImpressionCumul;
  Rapport.LignesFixes = Mode == kModeEmploiEnListe ? LignesFixesEmploi(e.Semaines, e.AfficherDates, e.AfficherSemaines)
                                                   : LignesFixesCumul(e.Semaines, e.AfficherDates, e.AfficherSemaines);
}

// Holds the callback that receives the mails and the page images. EnvoyerEmplois calls it only
// when at least one mail was prepared.
CrochetsEmailCoursDeRessourceType CrochetsEmailCoursDeRessource;

namespace {

// Removes spaces, tabs and line ends on both sides and leaves inner ones alone. A text made of
// blanks only becomes empty.
std::string Rogne(std::string t) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!t.empty() && blanc(t.back())) t.pop_back();
  size_t i = 0;
  while (i < t.size() && blanc(t[i])) ++i;
  return t.substr(i);
}

// Keeps the order of first appearance and refuses 0 as well as duplicates. The search is linear,
// so the cost grows with the length of the list.
bool AjouterUniqueCDR(std::vector<uint32_t>& v, uint32_t r) {
  if (r == 0 || std::find(v.begin(), v.end(), r) != v.end()) return false;
  v.push_back(r);
  return true;
}

}  // namespace

// A check of form only: after trimming there must be exactly one at sign, with text on both sides
// of it, and no blank, comma, semicolon or angle bracket. Several addresses typed in one field are
// therefore refused as a whole.
bool AdresseEmailValide(const std::string& brute) {
  const std::string a = Rogne(brute);
  const size_t arobase = a.find('@');
  if (arobase == std::string::npos || arobase == 0 || arobase + 1 >= a.size()) return false;
  if (a.find('@', arobase + 1) != std::string::npos) return false;
  return a.find_first_of(" \t,;<>\r\n") == std::string::npos;
}

std::string AdresseEmailEnseignant(uint32_t enseignant) { return Rogne(TexteEmailDe(enseignant)); }

std::string AdresseEmailEleve(uint32_t eleve) {
  if (TableEleves == nullptr) return {};
  // Reading the address moves the shared position of the student table, so it is restored before
  // returning. This matters to callers that are walking the same table. A student not found gives
  // an empty address.
  XiSauverPosition(TableEleves);
  std::string a;
  if (XiAllerA(TableEleves, eleve)) a = texte_court::Lire(TableEleves->Email, 60);
  XiRestaurerPosition(TableEleves);
  return Rogne(a);
}

// For each resource, collects the teachers of the courses its list would print and the students
// attached to it, without duplicates. The result keeps the order of the resources given, and it
// decides who receives a diploma's list both on paper and by mail.
std::vector<DestinatairesClasse> DestinatairesDesClasses(const std::vector<uint32_t>& ressources,
                                                         const OptionsImpCoursDeRessource& o,
                                                         const TypeDomaineHebdomadaire& semaines) {
  std::vector<DestinatairesClasse> classes;
  bool quelquun = false;
  for (uint32_t r : ressources) {
    DestinatairesClasse d;
    d.Ressource = r;
    // The teachers of the courses its list prints, in the print weeks.
    for (uint32_t imprimee : impcours::RessourcesAImprimer(r, o)) {
      // The courses are gathered first and their teachers looked up afterwards. Both walks read
      // the current record of TableRelationsCours, so nesting them would disturb the outer one.
      std::vector<uint32_t> cours;
      // The lambda captures nothing and reaches its list through the pointer passed along, so it
      // has to cast that pointer back to the exact type given.
      ParcourirRelationsRessource(imprimee, [](void* v) -> uint8_t {
        AjouterUniqueCDR(*static_cast<std::vector<uint32_t>*>(v), TableRelationsCours->Cours);
        return 0;
      }, &cours, false, false, false, semaines);
      for (uint32_t c : cours) {
        // Carries two things through the single context pointer: where to add teachers and which
        // weeks count.
        struct Collecte {
          std::vector<uint32_t>* enseignants;
          const TypeDomaineHebdomadaire* semaines;
        } collecte{&d.Enseignants, &semaines};
        ParcourirRelationsCours(c, [](void* v) -> uint8_t {
          auto& k = *static_cast<Collecte*>(v);
          // A teacher is kept only when the relation shares at least one week with the print. One
          // who teaches the course in weeks 1 to 10 is left out of a print of weeks 12 to 20.
          if (TableRelationsCours->Genre == kGenreEnseignant && !(TableRelationsCours->Semaines & *k.semaines).EstVide())
            AjouterUniqueCDR(*k.enseignants, TableRelationsCours->Ressource);
          return 0;
        }, &collecte);
      }
    }
    const uint8_t genre = static_cast<uint8_t>(GenreDeLaRessource(r));
    ParcourirElevesDeRessource(genre, r, [](void* v) {
      AjouterUniqueCDR(*static_cast<std::vector<uint32_t>*>(v), XiNumeroCourant(TableEleves));
      return false;
    }, &d.Eleves);
    quelquun = quelquun || !d.Enseignants.empty() || !d.Eleves.empty();
    classes.push_back(std::move(d));
  }
  // With nobody found for any class the list is emptied. If one class has somebody, the classes
  // without anyone stay in the result, so callers must accept empty recipient lists.
  if (!quelquun) classes.clear();
  return classes;
}

// Builds one sentence from dictionary pieces: the opening, the article and word for the kind, the
// resource's name and a full stop. A resource that is neither a TD nor an option is worded as a
// diploma.
std::string TexteCourrierClasse(uint32_t r) {
  std::string t = Traduire("SupEmailEmploiLabelTexteCourrierVeuillez") + " ";
  switch (GenreDeLaRessource(r)) {
    case kGenreTD: t += Traduire("SupConstDu") + " " + Traduire("SupConstTd2"); break;
    case kGenreOption: t += Traduire("SupConstDe") + " " + Traduire("SupConstLApostrophe") + Traduire("SupConstOption2"); break;
    default: t += Traduire("SupConstDu") + " " + Traduire("SupConstDiplome1"); break;
  }
  return t + " " + NomRessource(r) + ".";
}

// Decides who is served by a run: 0 is the plain print, 1 the paper copies, 2 the mails. The plain
// print takes everyone and the mail run takes those with a well-formed address. For paper, option
// 51 for teachers or 55 for students decides: 2 takes everyone, 1 only those without such an
// address, any other value nobody.
bool TFicheImpCoursDeRessource::DestinataireConcerne(uint32_t r, bool enseignant, uint8_t typeRun) const {
  if (typeRun == 0) return true;
  const std::string adresse = enseignant ? AdresseEmailEnseignant(r) : AdresseEmailEleve(r);
  const bool avecAdresse = AdresseEmailValide(adresse);
  if (typeRun == 2) return avecAdresse;
  const uint8_t pour = Options[enseignant ? 51 : 55];
  return pour == 2 || (pour == 1 && !avecAdresse);
}

// Builds the rows of the timetable list for one run and, in the mail run, the list of mails with
// their page numbers. Teachers and students each receive their own list; for diplomas the list of
// the class goes to its teachers and students. Groupings produce rows in the plain print only.
void TFicheImpCoursDeRessource::RemplirLignesEmploi(const std::vector<uint32_t>& ressources, uint8_t typeRun) {
  EtatImpEmploi& e = EtatImpressionEmploi;
  e = EtatImpEmploi{};
  e.GenreDonnees = Genre;
  e.Options = Options;
  e.LignesParPage = NombreLignesParPage;
  e.ComptabiliserJoursFeries = ReglagesOccupation.OccupationJoursFeries;
  // The two flags for addressing a copy to its reader apply to the paper run only.
  e.AttentionEnseignant = typeRun == 1 && Options[52] != 0;
  e.AttentionEleve = typeRun == 1 && Options[56] != 0;
  e.LignesDifferees = LignesDifferees;
  CreerTableLignesImpEmploi();
  // The destructor ends the filling on each way out, including the early returns below.
  struct FinRemplissage {
    ~FinRemplissage() { TerminerRemplissageEmploi(); }
  } finRemplissage;
  // Mails and the refused count belong to one run and start afresh, so EnvoyerEmplois reads those
  // of its last run.
  Courriers.clear();
  AdressesRefusees = 0;
  const ecrans::PeriodeCDR& p = PeriodeImpression;
  // At least 1, because the page count divides by it.
  const uint32_t parPage = std::max<uint32_t>(1, NombreLignesParPage);
  // Counts whole pages from the number of rows. At 40 rows a page, 80 rows already there are 2
  // pages; if a list brings the total to 200, that is 5 pages, so the list owns pages 3, 4 and 5.
  auto pages = [&] { return static_cast<int32_t>(NombreLignesImpEmploi() / parPage); };
  auto imprimer = [&](uint32_t r, uint32_t eleve, uint32_t enseignant) {
    const int32_t avant = pages();
    ImprimerEmploiRessource(Genre, r, SemainesImpression, eleve, enseignant, p.Fin, p.Debut);
    std::vector<int32_t> v;
    for (int32_t k = avant + 1; k <= pages(); ++k) v.push_back(k);
    return v;
  };
  // Counts addresses that were typed but are malformed. An empty one is not counted, as nothing
  // was entered to refuse.
  auto compterRefus = [&](const std::string& adresse) {
    if (!adresse.empty() && !AdresseEmailValide(adresse)) ++AdressesRefusees;
  };
  const bool enseignants = Genre == shell::kGenreEnseignants, eleves = Genre == shell::kGenreEleves;
  if (typeRun == 0 || Genre == shell::kGenreRegroupements) {
    if (typeRun == 0)
      for (uint32_t r : ressources) imprimer(r, 0, 0);
    return;
  }
  const std::string sujetListe = Traduire("EcrImpCoursDeRessourcetitrepageORZ");
  if (enseignants || eleves) {
    // Option 50 for teachers or 54 for students; a value of 0 leaves them out of the mail run.
    const uint8_t concerne = Options[enseignants ? 50 : 54];
    for (uint32_t r : ressources) {
      if (!DestinataireConcerne(r, enseignants, typeRun)) continue;
      if (typeRun == 2 && concerne == 0) continue;
      // The person is passed both as the resource printed and as the recipient of the copy.
      const std::vector<int32_t> v = imprimer(r, eleves ? r : 0, enseignants ? r : 0);
      // Only the mail run goes further, and a list that produced no page gives no mail.
      if (typeRun != 2 || v.empty()) continue;
      CourrierEmploiCDR c;
      if (enseignants) {
        c.Adresse = AdresseEmailEnseignant(r);
        c.Prenom = PrenomRessourceDe(r);
        c.Nom = LibelleEnseignantDe(r, false, true, true, " ", false);
      } else {
        c.Adresse = AdresseEmailEleve(r);
        c.Prenom = PrenomEleve(r);
        c.Nom = NomEleve(r);
      }
      c.Sujet = sujetListe;
      c.Pages = v;
      Courriers.push_back(std::move(c));
    }
    // Refused addresses are counted in a pass of their own, because the loop above skips those
    // people before looking at the address text.
    if (typeRun == 2)
      for (uint32_t r : ressources) compterRefus(enseignants ? AdresseEmailEnseignant(r) : AdresseEmailEleve(r));
    return;
  }
  // Diplomas: each class's list for the recipients of its teaching team and its students.
  for (const DestinatairesClasse& d : DestinatairesDesClasses(ressources, Options, SemainesImpression)) {
    // On paper each recipient gets a separate copy bearing their number. By mail the class list is
    // produced once and shared: with 2 teachers and 30 students, all concerned, that is 32 lists
    // on paper but one list and 32 mails.
    if (typeRun == 1) {
      for (uint32_t enseignant : d.Enseignants)
        if (Options[50] != 0 && DestinataireConcerne(enseignant, true, 1)) imprimer(d.Ressource, 0, enseignant);
      for (uint32_t eleve : d.Eleves)
        if (Options[54] != 0 && DestinataireConcerne(eleve, false, 1)) imprimer(d.Ressource, eleve, 0);
      continue;
    }
    // The flag beside each number is true for a teacher and false for a student. It is needed
    // later to know which table the number belongs to.
    std::vector<std::pair<uint32_t, bool>> destinataires;
    if (Options[50] != 0)
      for (uint32_t enseignant : d.Enseignants)
        if (DestinataireConcerne(enseignant, true, 2)) destinataires.emplace_back(enseignant, true);
        else compterRefus(AdresseEmailEnseignant(enseignant));
    if (Options[54] != 0)
      for (uint32_t eleve : d.Eleves)
        if (DestinataireConcerne(eleve, false, 2)) destinataires.emplace_back(eleve, false);
        else compterRefus(AdresseEmailEleve(eleve));
    // Tested before printing, so a class nobody can receive adds no pages to the run.
    if (destinataires.empty()) continue;
    // Printed with neither a student nor a teacher, since the same pages go to all of them.
    const std::vector<int32_t> v = imprimer(d.Ressource, 0, 0);
    if (v.empty()) continue;
    const int32_t g = GenreDeLaRessource(d.Ressource);
    const std::string sujet = Traduire(g == kGenreTD ? "SupEmailEmploiORZTD" : g == kGenreOption ? "SupEmailEmploiORZOPtion"
                                                                                            : "SupEmailEmploiORZDiplome") +
                              " " + NomRessource(d.Ressource);
    for (const auto& [qui, enseignant] : destinataires) {
      CourrierEmploiCDR c;
      c.Adresse = enseignant ? AdresseEmailEnseignant(qui) : AdresseEmailEleve(qui);
      c.Prenom = enseignant ? PrenomRessourceDe(qui) : PrenomEleve(qui);
      c.Nom = enseignant ? LibelleEnseignantDe(qui, false, true, true, " ", false) : NomEleve(qui);
      c.Sujet = sujet;
      c.Corps = TexteCourrierClasse(d.Ressource);
      c.Pages = v;
      Courriers.push_back(std::move(c));
    }
  }
}

namespace {

void InformerEnvoi(const std::string& texte, const char* cleTitre) {
  controls::OrzMessageDlg(true, texte, Traduire(cleTitre), controls::GM_Information, controls::mdbOk);
}

}  // namespace

// Prints the paper copies and sends the mails in two runs over the same resources. It stops early
// when no valid address is found or when the e-mail choice is not confirmed. The result is true
// when something was printed or sent, which the options page uses to close the window.
bool TFicheImpCoursDeRessource::EnvoyerEmplois() {
  if (Mode != kModeEmploiEnListe || Genre == shell::kGenreRegroupements) return false;
  CopierOptionsImpression();
  // The state was copied just before, and the address check uses the same scope, options and weeks
  // as the runs that follow.
  const std::vector<uint32_t> ressources = RessourcesAImprimer();
  // Nobody to send to: the request ends before the e-mail choice.
  bool adresse = false;
  const char* cleAucun = "EcrImpCoursDeRessourceAucunEmailSaisieEnseignantConcerne";
  if (Genre == shell::kGenreDiplomes) {
    cleAucun = "EcrImpCoursDeRessourceAucunEmailSaisieClasseConcerne";
    for (const DestinatairesClasse& d : DestinatairesDesClasses(ressources, Options, SemainesImpression)) {
      for (uint32_t k : d.Enseignants) adresse = adresse || AdresseEmailValide(AdresseEmailEnseignant(k));
      for (uint32_t k : d.Eleves) adresse = adresse || AdresseEmailValide(AdresseEmailEleve(k));
    }
  } else {
    const bool enseignants = Genre == shell::kGenreEnseignants;
    if (!enseignants) cleAucun = "EcrImpCoursDeRessourceAucunEmailSaisieEleveConcerne";
    for (uint32_t r : ressources)
      adresse = adresse || AdresseEmailValide(enseignants ? AdresseEmailEnseignant(r) : AdresseEmailEleve(r));
  }
  if (!adresse) {
    InformerEnvoi(Traduire(cleAucun), "SupImpressionEnvoiImpossible");
    return false;
  }
  // The e-mail choice: teachers' bytes 50-52, students' 54-56; stored confirmed or not.
  rapports::TypeOptionsEmailEmploi choix{};
  // Slots 0 to 2 carry the teachers' options and slots 4 to 6 the students'. Slot 3 has no option
  // behind it and stays 0.
  for (int i = 0; i < 3; ++i) {
    choix[static_cast<size_t>(i)] = Options[static_cast<size_t>(50 + i)];
    choix[static_cast<size_t>(4 + i)] = Options[static_cast<size_t>(54 + i)];
  }
  const uint8_t modeDestinataires = Genre == shell::kGenreEnseignants ? 0 : Genre == shell::kGenreDiplomes ? 2 : 6;
  const bool confirme = rapports::CrochetsImpressionEmail.ChoisirOptionsEmail(modeDestinataires, choix, true);
  for (int i = 0; i < 3; ++i) {
    Options[static_cast<size_t>(50 + i)] = choix[static_cast<size_t>(i)];
    Options[static_cast<size_t>(54 + i)] = choix[static_cast<size_t>(4 + i)];
  }
  EcritureDesParametres();
  if (!confirme) return false;
  // The run kind goes back to the print on every exit.
  struct Retour {
    TFicheImpCoursDeRessource& f;
    ~Retour() {
      f.TypeRun = 0;
      // The callback refers to the local list of images, so it must not remain set once this
      // method has ended.
      f.SurPageImage = nullptr;
    }
  } retour{*this};
  // The copies printed for recipients, straight to the printer.
  TypeRun = 1;
  ClickButton(2);
  // Read between the two runs, because it must tell about the paper run and the mail run prepares
  // pages too.
  const bool imprime = NombrePagesPreparees > 0;
  // The mails: every page an image in memory, each mail given its pages.
  TypeRun = 2;
  std::vector<std::string> images;
  // Page numbers start at 1 and list positions at 0, so page 3 goes to position 2. If it comes
  // first, the list grows to three entries and the two before it stay empty until their pages
  // arrive. A page given twice keeps the later image.
  SurPageImage = [&images](int32_t page, platform::TStream& flux) {
    if (page < 1) return;
    if (images.size() < static_cast<size_t>(page)) images.resize(static_cast<size_t>(page));
    std::string octets(static_cast<size_t>(flux.Size()), '\0');
    // The stream may stand at its end after being written, so reading starts again from the
    // beginning.
    flux.Seek(0, platform::OrigineFlux::Debut);
    if (!octets.empty()) flux.Read(octets.data(), static_cast<int64_t>(octets.size()));
    images[static_cast<size_t>(page) - 1] = std::move(octets);
  };
  ClickButton(4);
  // The page numbers inside the mails were set by the run just made, so they refer to these
  // images.
  const bool envoye = !Courriers.empty() && CrochetsEmailCoursDeRessource.EnvoyerCourriers(Courriers, images);
  // A mail prepared but not sent does not bring this message; it takes both no paper page and no
  // mail at all.
  if (!imprime && Courriers.empty()) {
    InformerEnvoi(Traduire("SupImpressionAucuneDonneeAImprimerOuAEnvoyer"), "SupImpressionImpressionEtEnvoiEmailImpossible");
    return false;
  }
  if (AdressesRefusees > 0)
    InformerEnvoi(Traduire("EcrImpCoursDeRessourceAdressesRefusees") + " " + std::to_string(AdressesRefusees),
                  "SupImpressionEnvoiImpossible");
  return imprime || envoye;
}

// Builds the content first, in a global table, then adds one report line for each of its rows.
// TypeRun, set by EnvoyerEmplois, reaches the timetable rows from here and stays 0 for an ordinary
// print.
void TFicheImpCoursDeRessource::RemplirLignesImpression() {
  CopierOptionsImpression();
  if (Mode == kModeEmploiEnListe) {
    RemplirLignesEmploi(RessourcesAImprimer(), TypeRun);
    for (uint32_t i = 0; i < NombreLignesImpEmploi(); ++i) {
      NouvelleLigne();
      InsererLigne();
    }
    return;
  }
  EtatImpCumul& e = EtatImpressionCumul;
  ecrans::TFicheAffichageCoursDeRessource* affichage = ecrans::FicheCoursDeRessource();
  // Remembers how many rows the display screen showed, or 0 without that screen, for the
  // rebuilding done at the end of the fill.
  const int32_t avant = affichage != nullptr ? affichage->Table.Nombre(affichage->Ordre) : 0;
  ecrans::DemandeCoursDeRessource d;
  d.Ordre = e.Ordre;
  d.NiveauDeploiement = ecrans::CoursDeRessourceEtat.NiveauDeploiement;
  d.Regroupement = e.Regroupement;
  d.Semaines = e.Semaines;
  d.DateDebut = e.DateDebut;
  d.DateFin = e.DateFin;
  d.Impression = true;
  d.AvecParties = e.AvecParties;
  d.AvecApport = e.ColonneApport;
  d.JoursFeries = ReglagesOccupation.OccupationJoursFeries;
  d.CoursNonPlaces = ReglagesOccupation.OccupationCoursNonPlaces;
  d.CoursExtraits = ReglagesOccupation.OccupationCoursExtraits;
  d.Eleves = Genre == shell::kGenreEleves;
  const std::vector<uint32_t> ressources = RessourcesAImprimer();
  CreerTableLignesImpCumul();
  ecrans::TTableCoursDeRessource table;
  // d keeps the dates asked for, so each build starts from the same period, while e takes the
  // dates the table worked out. These must be in e before the rows are made. When there is one
  // resource per page, e ends with the dates of the last one.
  auto remplir = [&](std::vector<uint32_t> lot) {
    d.Ressources = std::move(lot);
    table.Construire(d);
    e.DateDebut = table.DateDebut();
    e.DateFin = table.DateFin();
    RemplirLignesImpCumul(table);
  };
  // With one resource per page the table is built again for each resource and the page completed
  // after it. Otherwise a single build receives them all.
  if (e.UneRessourceParPage) {
    for (uint32_t r : ressources) {
      remplir({r});
      CompleterPageCumul();
    }
  } else {
    remplir(ressources);
  }
  // Made after the builds, since those may have changed both dates.
  e.TexteJourDebut = platform::FormaterDate("dddd dd/mm/yyyy", e.DateDebut);
  e.TexteJourFin = platform::FormaterDate("dddd dd/mm/yyyy", e.DateFin);
  e.IndexJourDebut = ecrans::CoursDeRessourceEtat.Periode.IndexDebut;
  e.IndexJourFin = ecrans::CoursDeRessourceEtat.Periode.IndexFin;
  // Only trailing blank rows: nothing to print.
  while (!TableLignesImpCumul.empty() && TableLignesImpCumul.back().Style == kStyleCumulVide) TableLignesImpCumul.pop_back();
  // Starts after the trailing blank rows have been removed, so a table of blanks only gives no
  // report line at all.
  for (size_t i = 0; i < TableLignesImpCumul.size(); ++i) {
    NouvelleLigne();
    InsererLigne();
  }
  ReconstruireLignesAffichage(avant);
}

// Branches on the mode exactly as the filling does, so that the columns belong to the table the
// rows were put in.
void TFicheImpCoursDeRessource::DefinirColonnes(listes::TQRVCLBande& bande) {
  if (Mode == kModeEmploiEnListe) DefinirColonnesEmploi(Rapport, bande, Genre);
  else DefinirColonnesCumul(Rapport, bande);
}

namespace {

// The options page: its boxes show the options read when it is shown.
class PageOptionsCDR : public QWidget {
 public:
  // Options of the cumulated list. Each box is tied to an option number, and boxes that make no
  // sense for the kind are not created, so the page differs between kinds. apport_ stays null for
  // students and groupings.
  explicit PageOptionsCDR(TFicheImpCoursDeRessource& fiche) : fiche_(fiche) {
    auto* l = new QVBoxLayout(this);
    auto texte = [](const char* cle) { return QString::fromStdString(platform::Cp1252VersUtf8(Traduire(cle))); };
    const uint8_t g = fiche.Genre;
    const bool enseignants = g == shell::kGenreEnseignants;
    auto* presentation = new QGroupBox(texte("SupImpCoursDeRessourceTypeTri"), this);
    auto* lp = new QVBoxLayout(presentation);
    parCours_ = new QRadioButton(texte("SupImpCoursDeRessourceTriCumul"), presentation);
    chrono_ = new QRadioButton(texte("SupImpCoursDeRessourceTriChronologique"), presentation);
    lp->addWidget(parCours_);
    lp->addWidget(chrono_);
    l->addWidget(presentation);
    // Listening to one of the two radio buttons is enough: they exclude each other, so this one
    // signals both when it is chosen and when the other is.
    connect(parCours_, &QRadioButton::toggled, this, [this](bool v) { Changer(1, v); });
    auto* disposition = new QGroupBox(texte("SupImpressionDisposition"), this);
    auto* ld = new QVBoxLayout(disposition);
    const char* parPage = enseignants ? "EcrImpCoursDeRessourceUnProfesseurParPage"
                          : g == shell::kGenreDiplomes ? "EcrImpCoursDeRessourceUnDiplomeParPage"
                          : g == shell::kGenreEleves   ? "EcrImpCoursDeRessourceUnEtudiantParPage"
                                                       : "EcrImpCoursDeRessourceUnRegroupementParPage";
    Case(ld, disposition, texte(parPage), 2);
    l->addWidget(disposition);
    auto* periode = new QGroupBox(texte("SupImpressionPeriodeImpression"), this);
    auto* lpe = new QVBoxLayout(periode);
    Case(lpe, periode, texte("SupConstDates"), 7);
    Case(lpe, periode, texte("EcrImpCalendrierNoSemaine"), 8);
    l->addWidget(periode);
    auto* colonnes = new QGroupBox(texte("SupImpressionColonnesOptionnelles"), this);
    auto* lc = new QVBoxLayout(colonnes);
    Case(lc, colonnes, texte("SupConstSalle1"), 3);
    if (enseignants) {
      Case(lc, colonnes, texte("SupConstPond\xE9ration2"), 4);
      Case(lc, colonnes, texte("EcrParamCoursDeRessourceTotal"), 5);
      apport_ = Case(lc, colonnes, texte("SupConstApport1"), 6);
    }
    if (g == shell::kGenreDiplomes) apport_ = Case(lc, colonnes, texte("SupConstCursus1"), 10);
    l->addWidget(colonnes);
    if (enseignants || g == shell::kGenreRegroupements) {
      auto* groupe = new QGroupBox(texte("SupConstRegroupement1"), this);
      auto* lg = new QVBoxLayout(groupe);
      Case(lg, groupe, texte("EcrImpCoursDeRessourceDetailComposante"), 9);
      l->addWidget(groupe);
    }
    l->addStretch();
  }

 protected:
  // Setting the boxes emits the same signals as a click. lecture_ is raised meanwhile so that
  // showing the page neither changes an option nor writes a record.
  void showEvent(QShowEvent* e) override {
    lecture_ = true;
    const OptionsImpCoursDeRessource& o = fiche_.Options;
    parCours_->setChecked(o[1] != 0);
    chrono_->setChecked(o[1] == 0);
    for (auto& [c, option] : cases_) c->setChecked(o[static_cast<size_t>(option)] != 0);
    if (apport_ != nullptr) apport_->setEnabled(o[1] != 0);
    lecture_ = false;
    QWidget::showEvent(e);
  }

 private:
  // Creates a box and registers it with its option number, so that showEvent can refresh it and a
  // toggle can store it.
  QCheckBox* Case(QVBoxLayout* l, QWidget* parent, const QString& texte, int option) {
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString("Option%1").arg(option));
    l->addWidget(c);
    cases_.emplace_back(c, option);
    connect(c, &QCheckBox::toggled, this, [this, option](bool v) { Changer(option, v); });
    return c;
  }
  void Changer(int option, bool v) {
    if (lecture_) return;
    // The option is stored at once, so the next print or reopening finds it without a confirmation
    // step.
    fiche_.Options[static_cast<size_t>(option)] = v ? 1 : 0;
    // The contribution and curriculum columns go with the cumulated display mode only.
    if (option == 1 && apport_ != nullptr) apport_->setEnabled(v);
    fiche_.EcritureDesParametres();
  }
  TFicheImpCoursDeRessource& fiche_;
  QRadioButton *parCours_ = nullptr, *chrono_ = nullptr;
  QCheckBox* apport_ = nullptr;
  std::vector<std::pair<QCheckBox*, int>> cases_;
  bool lecture_ = false;
};

}  // namespace

namespace {

QString TexteCle(const char* cle) { return QString::fromStdString(platform::Cp1252VersUtf8(Traduire(cle))); }

// The timetable list's options: sort, detail, period heading and days, title, course information,
// courses to print, components, states. Each control sets its option byte, stored at once.
class PageEmploiCDR : public QWidget {
 public:
  // Builds the options of the timetable list, and the print period on a separate widget. No box is
  // filled here: Lire does that, once the options have been read.
  explicit PageEmploiCDR(TFicheImpCoursDeRessource& fiche) : fiche_(fiche) {
    const uint8_t g = fiche.Genre;
    const bool enseignants = g == shell::kGenreEnseignants;
    auto* grille = new QGridLayout(this);
    // Sort and detail.
    auto* tri = new QGroupBox(TexteCle("SupImpCoursDeRessourceTypeTri"), this);
    auto* lt = new QVBoxLayout(tri);
    // Two buttons share option 0, where 0 sorts by subject and 1 by place. This option is not the
    // mode byte of the stored zone: it is saved at position 40.
    Radio(lt, tri, "EcrImpCoursDeRessourceTriParMatiere", 0, 0, "RadioButtonTriMatiere");
    Radio(lt, tri, "EcrImpCoursDeRessourceTriParPlace", 0, 1, "RadioButtonTriPlace");
    grille->addWidget(tri, 0, 0);
    auto* detail = new QGroupBox(TexteCle("EcrImpCoursDeRessourceDetaillerLesCours"), this);
    auto* ld = new QVBoxLayout(detail);
    Radio(ld, detail, "EcrImpCoursDeRessourceParSeance", 11, 1, "RadioButtonParSeance");
    Radio(ld, detail, "EcrImpCoursDeRessourceParPeriode", 11, 0, "RadioButtonParPeriode");
    grille->addWidget(detail, 1, 0);
    // The print period: its start and end days, the heading's dates and week numbers.
    // The print period, on a page of its own beside the options (the panel's "Contenu").
    pagePeriode_ = new QWidget;
    pagePeriode_->setObjectName("PagePeriodeCoursDeRessource");
    auto* lpp = new QVBoxLayout(pagePeriode_);
    auto* periode = new QGroupBox(TexteCle("SupImpressionDefinitionPeriodeImpression"), pagePeriode_);
    lpp->addWidget(periode);
    lpp->addStretch(1);
    auto* lp = new QGridLayout(periode);
    // The print weeks, edited with the base's calendars as in the other print dialogs.
    domaine_ = new controls::TObjetDomaine(periode);
    domaine_->setObjectName("ObjetDomaineImpression");
    domaine_->setMinimumHeight(70);
    rapports::PreparerDomaineImpression(*domaine_, fiche.SemainesImpression,
                                        static_cast<bool>(SemainesCalendairesUtilisateur) && SemainesCalendairesUtilisateur());
    domaine_->SetLibelleDomaines({Traduire("SupConstP\xE9riode2")});
    // A week clicked takes effect at once; a button's change when it is confirmed; a cancel
    // brings the weeks before back.
    domaine_->SurPostModificationDomaine = [this](controls::TObjetDomaine*, int) { LireSemaines(); };
    domaine_->SurPostValidationDomaine = [this](controls::TObjetDomaine*) { LireSemaines(); };
    domaine_->SurPostAnnulationDomaine = [this](controls::TObjetDomaine*) { LireSemaines(); };
    lp->addWidget(domaine_, 0, 0, 1, 5);
    lp->addWidget(new QLabel(TexteCle("SupConstDu"), periode), 1, 0);
    debut_ = new QComboBox(periode);
    debut_->setObjectName("ComboBoxJourDebutImpression");
    lp->addWidget(debut_, 1, 1);
    lp->addWidget(new QLabel(TexteCle("SupConstAu"), periode), 2, 0);
    fin_ = new QComboBox(periode);
    fin_->setObjectName("ComboBoxJourFinImpression");
    lp->addWidget(fin_, 2, 1);
    auto* titrePeriode = new QGroupBox(TexteCle("SupImpressionPeriodeImpression"), periode);
    auto* ltp = new QVBoxLayout(titrePeriode);
    Case(ltp, titrePeriode, "SupConstDates", 12);
    Case(ltp, titrePeriode, "EcrImpCalendrierNoSemaine", 13);
    lp->addWidget(titrePeriode, 1, 2, 2, 3);
    lp->setColumnStretch(1, 1);
    // The activated signal comes from a user's choice only, so refilling the combo boxes in
    // RemplirJours does not start this again.
    connect(debut_, &QComboBox::activated, this, [this](int i) {
      fiche_.ChoisirJourDebut(i);
      RemplirJours();
    });
    connect(fin_, &QComboBox::activated, this, [this](int i) {
      fiche_.ChoisirJourFin(i);
      RemplirJours();
    });
    // The title of each resource.
    auto* titre = new QGroupBox(TexteCle(g == shell::kGenreEleves ? "EcrImpressionEmploiTitrePourEleve" : "EcrImpressionEmploiTitre"), this);
    auto* lti = new QVBoxLayout(titre);
    if (enseignants) {
      Case(lti, titre, "SupConstCode1", 14);
      Case(lti, titre, "SupConstCivilit\xE9" "2", 15);
      Case(lti, titre, "SupConstNom1", 16);
    } else if (g != shell::kGenreEleves) {
      Case(lti, titre, "SupConstCode1", 17);
      Case(lti, titre, "SupConstNom", 18);
      if (g == shell::kGenreDiplomes) Case(lti, titre, "SupConstLibell\xE9_long3", 19);
    }
    // A student's title has no option, so its box would be empty; it is deleted and not placed in
    // the grid.
    if (g != shell::kGenreEleves) grille->addWidget(titre, 2, 0);
    else delete titre;
    // The course information tree.
    auto* infos = new QGroupBox(TexteCle("EcrImpCoursDeRessourceInformationDesCours"), this);
    auto* li = new QVBoxLayout(infos);
    arbre_ = new rapports::TVCLTreeControl(infos);
    arbre_->setObjectName("VCLTreeControl");
    li->addWidget(arbre_);
    grille->addWidget(infos, 0, 1, 3, 1);
    arbre_->OnMouseUp = [this](rapports::TVCLTreeControl*, Qt::MouseButton, QPoint) { LireArbre(); };
    // Courses to print, components, states.
    auto* aImprimer = new QGroupBox(TexteCle("EcrImpCoursDeRessourceCoursAImprimer"), this);
    auto* la = new QVBoxLayout(aImprimer);
    if (g == shell::kGenreDiplomes) {
      la->addWidget(new QLabel(TexteCle("EcrImpressionEmploiPourDiplome"), aImprimer));
      Case(la, aImprimer, "SupConstCours_du_dipl\xF4me4", 37);
      Case(la, aImprimer, "SupConstCours_des_tds5", 38);
      Case(la, aImprimer, "SupConstCours_des_options3", 39);
      la->addWidget(new QLabel(TexteCle("EcrImpressionEmploiPourTD"), aImprimer));
      Case(la, aImprimer, "SupConstCours_du_dipl\xF4me4", 40);
      Case(la, aImprimer, "SupConstAvecCoursTdsOptionsLies", 41);
      la->addWidget(new QLabel(TexteCle("EcrImpressionEmploiPourOption"), aImprimer));
      Case(la, aImprimer, "SupConstCours_du_dipl\xF4me4", 42);
      Case(la, aImprimer, "SupConstAvecCoursTdsOptionsLies", 43);
    } else if (g == shell::kGenreRegroupements) {
      Case(la, aImprimer, "EcrImpCoursDeRessourcePourUnRegroupementCoursComposante", 49);
    }
    auto* etats = new QHBoxLayout();
    la->addWidget(new QLabel(TexteCle("EcrImpCoursListeEtatsCours"), aImprimer));
    boutonEtats_ = new QPushButton(QStringLiteral("..."), aImprimer);
    boutonEtats_->setObjectName("BoutonChoixEtat");
    panneauEtats_ = new QLabel(aImprimer);
    panneauEtats_->setObjectName("PanelChoixEtats");
    // One picture per state chosen beside their count.
    imagesEtats_ = new QWidget(aImprimer);
    imagesEtats_->setObjectName("ImagesEtats");
    // Room for six pictures of 18 each after a margin of 2, which makes 110.
    imagesEtats_->setFixedSize(2 + 18 * 6, 30);
    etats->addWidget(boutonEtats_);
    etats->addWidget(imagesEtats_);
    etats->addWidget(panneauEtats_, 1);
    la->addLayout(etats);
    connect(boutonEtats_, &QPushButton::clicked, this, [this] {
      // The choice works on a copy, so giving it up leaves the stored states as they were.
      EnsembleEtatsCours e = fiche_.Options[58];
      if (!ChoisirEtatsCours(e)) return;
      fiche_.Options[58] = e;
      fiche_.EcritureDesParametres();
      AfficherEtatsChoisis();
    });
    grille->addWidget(aImprimer, 3, 1);
    if (enseignants || g == shell::kGenreRegroupements) {
      auto* groupe = new QGroupBox(TexteCle(enseignants ? "EcrImpCoursDeRessourceBasDePage" : "SupConstRegroupement1"), this);
      auto* lg = new QVBoxLayout(groupe);
      Case(lg, groupe, "EcrImpCoursDeRessourceDetailComposante", 44);
      if (enseignants) lg->addWidget(new QLabel(TexteCle("EcrImpCoursDeRessourceFinLabelBasDePage"), groupe));
      grille->addWidget(groupe, 3, 0);
    }
    // The mail of the lists, for those allowed to send e-mails.
    if (g != shell::kGenreRegroupements && reseau::DroitEnvoyerMails()) {
      auto* mailer = new QPushButton(TexteCle("SupImpressionImprimerMailer"), this);
      mailer->setObjectName("BoutonMailer");
      grille->addWidget(mailer, 5, 0, 1, 2, Qt::AlignRight);
      connect(mailer, &QPushButton::clicked, this, [this] {
        // When nothing was printed or sent the window stays open, and the user can change the
        // options and try again.
        if (fiche_.EnvoyerEmplois())
          if (QWidget* w = window()) w->close();
      });
    }
    grille->setRowStretch(6, 1);
  }

  QWidget* PagePeriode() const { return pagePeriode_; }

  // Brings the whole page in line with the options. The rules run after the boxes are set, since
  // they may tick a box again, and lecture_ stays raised throughout so that none of this is taken
  // for a user's change.
  void Lire() {
    lecture_ = true;
    const OptionsImpCoursDeRessource& o = fiche_.Options;
    for (auto& [r, option, valeur] : radios_) r->setChecked(o[static_cast<size_t>(option)] == valeur);
    for (auto& [c, option] : cases_) c->setChecked(o[static_cast<size_t>(option)] != 0);
    AppliquerRegles();
    RemplirArbre();
    RemplirJours();
    AfficherEtatsChoisis();
    lecture_ = false;
  }

 protected:
  void showEvent(QShowEvent* e) override {
    Lire();
    QWidget::showEvent(e);
  }

 private:
  void Radio(QVBoxLayout* l, QWidget* parent, const char* cle, int option, uint8_t valeur, const char* nom) {
    auto* r = new QRadioButton(TexteCle(cle), parent);
    r->setObjectName(nom);
    l->addWidget(r);
    radios_.emplace_back(r, option, valeur);
    // Changing a choice signals twice, once for the button released and once for the one chosen.
    // Only the latter writes, so one click gives one stored change.
    connect(r, &QRadioButton::toggled, this, [this, option, valeur](bool v) {
      if (v) Changer(option, valeur);
    });
  }
  QCheckBox* Case(QVBoxLayout* l, QWidget* parent, const char* cle, int option) {
    auto* c = new QCheckBox(TexteCle(cle), parent);
    c->setObjectName(QString("Option%1").arg(option));
    l->addWidget(c);
    cases_.emplace_back(c, option);
    connect(c, &QCheckBox::toggled, this, [this, option](bool v) { Changer(option, v ? 1 : 0); });
    return c;
  }
  // Gives null when the kind has no box for this option; the rules rely on that to skip absent
  // boxes.
  QCheckBox* CaseDe(int option) const {
    for (const auto& [c, o] : cases_)
      if (o == option) return c;
    return nullptr;
  }
  // The rules run before the store, so that an option they correct is saved too. lecture_ is
  // raised around them because ticking a box again would come straight back into this method.
  void Changer(int option, uint8_t v) {
    if (lecture_) return;
    fiche_.Options[static_cast<size_t>(option)] = v;
    lecture_ = true;
    AppliquerRegles();
    lecture_ = false;
    fiche_.EcritureDesParametres();
  }
  // Of the title boxes one stays checked (the name again); the civility goes with the name.
  void AppliquerRegles() {
    OptionsImpCoursDeRessource& o = fiche_.Options;
    // Only boxes present on the page count: a stored 19 does not help a grouping, which has no
    // such box. If a teacher's 14 and 15 are off and 16 is unticked, 16 is set to 1 and ticked
    // again. For students no box exists, so nothing changes.
    auto garder = [&](std::initializer_list<int> boites, int nom) {
      bool une = false;
      for (int k : boites) une = une || (CaseDe(k) != nullptr && o[static_cast<size_t>(k)] != 0);
      if (!une && CaseDe(nom) != nullptr) {
        o[static_cast<size_t>(nom)] = 1;
        CaseDe(nom)->setChecked(true);
      }
    };
    if (fiche_.Genre == shell::kGenreEnseignants) {
      garder({14, 15, 16}, 16);
      // Only the box is disabled; the stored civility option keeps its value and shows again when
      // the name is ticked.
      if (QCheckBox* c = CaseDe(15)) c->setEnabled(o[16] != 0);
    } else {
      garder({17, 18, 19}, 18);
    }
  }
  void RemplirArbre() {
    const OptionsImpCoursDeRessource& o = fiche_.Options;
    auto coche = [&](int k) { return o[static_cast<size_t>(k)] != 0; };
    // The tree takes its texts as the dictionary gives them.
    auto texte = [](const char* cle) { return Traduire(cle); };
    // The tree is emptied and rebuilt, with the option number given as the number of each entry.
    // LireArbre finds the entries by these numbers, so the two lists have to be kept in step.
    arbre_->Vider();
    auto* matiere = arbre_->AjouterNoeud(nullptr, 1, coche(25), texte("SupConstMati\xE8re2"), 25);
    arbre_->AjouterNoeud(matiere, 1, coche(26), texte("SupConstCode"), 26);
    arbre_->AjouterNoeud(matiere, 1, coche(27), texte("SupConstLibelle"), 27);
    arbre_->AjouterNoeud(matiere, 1, coche(28), texte("SupConstLibell\xE9_long3"), 28);
    if (fiche_.Genre == shell::kGenreEnseignants) {
      auto* d = arbre_->AjouterNoeud(nullptr, 1, coche(29), texte("SupConstDiplomes2"), 29);
      arbre_->AjouterNoeud(d, 1, coche(30), texte("SupConstCode"), 30);
      arbre_->AjouterNoeud(d, 1, coche(31), texte("SupConstNom"), 31);
      arbre_->AjouterNoeud(d, 1, coche(32), texte("SupConstLibell\xE9_long3"), 32);
    } else {
      auto* e = arbre_->AjouterNoeud(nullptr, 1, coche(20), texte("SupConstEnseignants1"), 20);
      arbre_->AjouterNoeud(e, 1, coche(21), texte("SupConstCode"), 21);
      auto* nom = arbre_->AjouterNoeud(e, 1, coche(23), texte("SupConstNom"), 23);
      arbre_->AjouterNoeud(nom, 1, coche(22), texte("SupConstCivilit\xE9" "2"), 22);
      arbre_->AjouterNoeud(nom, 1, coche(24), texte("SupConstPr\xE9nom2"), 24);
    }
    auto* salles = arbre_->AjouterNoeud(nullptr, 1, coche(33), texte("SupConstSalles1"), 33);
    arbre_->AjouterNoeud(salles, 1, coche(34), texte("SupConstCode"), 34);
    arbre_->AjouterNoeud(salles, 1, coche(35), texte("SupConstNom"), 35);
    arbre_->AjouterNoeud(salles, 1, coche(36), texte("SupConstLibell\xE9_long3"), 36);
    // Without sites in the base the entry is absent, and LireArbre passes over it under the same
    // condition.
    if (SitesDeLaBase().NombreSites() > 0) arbre_->AjouterNoeud(nullptr, 1, coche(48), texte("SupConstSites"), 48);
    arbre_->AjouterNoeud(nullptr, 1, coche(46), texte("SupConstPond\xE9ration2"), 46);
    arbre_->AjouterNoeud(nullptr, 1, coche(47), texte("SupConstTypologie"), 47);
    arbre_->AjouterNoeud(nullptr, 1, coche(45), texte("SupConstMemo1"), 45);
  }
  // After a click: each entry's byte is 1 when it is checked and enabled.
  void LireArbre() {
    OptionsImpCoursDeRessource& o = fiche_.Options;
    for (int k : {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 45, 46, 47, 48}) {
      // Entries the kind does not show are passed over so that their bytes keep their value: 20 to
      // 24 for teachers, 29 to 32 for the others. Asking the tree about them could only lose what
      // was stored.
      const bool present = fiche_.Genre == shell::kGenreEnseignants ? !(k >= 20 && k <= 24) : !(k >= 29 && k <= 32);
      if (!present || (k == 48 && SitesDeLaBase().NombreSites() == 0)) continue;
      o[static_cast<size_t>(k)] = arbre_->EstCoche(k) && arbre_->EstActif(k) ? 1 : 0;
    }
    fiche_.EcritureDesParametres();
  }
  void LireSemaines() {
    const controls::TCustomDomaine* d = domaine_->GetDomaine(1);
    // Unchanged weeks end here. Going on would reset the start and end days the user had picked.
    if (d == nullptr || d->Domaine() == fiche_.SemainesImpression) return;
    fiche_.ChoisirSemainesImpression(d->Domaine());
    RemplirJours();
  }
  // Offers the working days of the first print week as the start and those of the last as the end.
  // With weeks 5, 6 and 9, the start is chosen in week 5 and the end in week 9.
  void RemplirJours() {
    const ecrans::PeriodeCDR& p = fiche_.PeriodeImpression;
    const std::vector<int32_t> jours = ecrans::JoursOuvresCDR();
    int32_t premiere = 0, derniere = 0;
    for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
      if (fiche_.SemainesImpression.Contient(w)) {
        if (premiere == 0) premiere = w;
        derniere = w;
      }
    auto remplir = [&](QComboBox* c, int32_t semaine, int32_t index) {
      c->clear();
      // Week 0 stands for no week at all; the combo box is then left empty and disabled.
      c->setEnabled(semaine != 0);
      if (semaine == 0) return;
      for (int32_t j : jours)
        c->addItem(QString::fromStdString(platform::Cp1252VersUtf8(platform::FormaterDate(
            "dddd dd mmmm yyyy", TJourTS::DateDuJourDeSemaine(j, semaine, ParametresDeLaBase().PremiereDate())))));
      // The period keeps positions among the working days, so the items must be added in the order
      // of that list.
      c->setCurrentIndex(index);
    };
    remplir(debut_, premiere, p.IndexDebut);
    remplir(fin_, derniere, p.IndexFin);
  }
  void AfficherEtatsChoisis() {
    const std::vector<int32_t> etats = EtatsDansLOrdre(fiche_.Options[58]);
    // Shows how many of the six states are chosen: three of them read 3/6. The pictures and the
    // tooltip come from the same list.
    panneauEtats_->setText(QString("%1/6").arg(etats.size()));
    panneauEtats_->setToolTip(platform::VersQString(MontrerImagesEtats(*imagesEtats_, etats, 7)));
  }
  TFicheImpCoursDeRessource& fiche_;
  rapports::TVCLTreeControl* arbre_ = nullptr;
  QWidget* pagePeriode_ = nullptr;
  controls::TObjetDomaine* domaine_ = nullptr;
  QComboBox *debut_ = nullptr, *fin_ = nullptr;
  QPushButton* boutonEtats_ = nullptr;
  QLabel* panneauEtats_ = nullptr;
  QWidget* imagesEtats_ = nullptr;
  std::vector<std::tuple<QRadioButton*, int, uint8_t>> radios_;
  std::vector<std::pair<QCheckBox*, int>> cases_;
  bool lecture_ = false;
};

// The options tab: the mode on top, the options of the mode below.
class PageModesCDR : public QWidget {
 public:
  // Stacks the two option pages under the choice of mode: index 0 is the cumulated list and index
  // 1 the timetable list, the order Montrer relies on.
  PageModesCDR(TFicheImpCoursDeRessource& fiche, QTabWidget& onglets) : fiche_(fiche), onglets_(onglets) {
    auto* l = new QVBoxLayout(this);
    auto* mode = new QGroupBox(TexteCle("SupImpressionChoisissezVotreImpression"), this);
    auto* lm = new QHBoxLayout(mode);
    cumul_ = new QRadioButton(TexteCle("EcrImpCoursDeRessourceListeCoursCumules"), mode);
    cumul_->setObjectName("RadioButtonModeCumul");
    emploi_ = new QRadioButton(TexteCle("EcrImpCoursDeRessourceORZEnListe"), mode);
    emploi_->setObjectName("RadioButtonModeORZ");
    lm->addWidget(cumul_);
    lm->addWidget(emploi_);
    l->addWidget(mode);
    pile_ = new QStackedWidget(this);
    pile_->addWidget(new PageOptionsCDR(fiche));
    pageEmploi_ = new PageEmploiCDR(fiche);
    pile_->addWidget(pageEmploi_);
    l->addWidget(pile_, 1);
    // Shared by both buttons. The mode changes first, because that reads the options again and
    // Montrer then shows them; the window title follows since it depends on the mode. Calls caused
    // by Montrer itself, or for the mode already current, are ignored.
    auto changer = [this](uint8_t m) {
      if (lecture_ || fiche_.Mode == m) return;
      fiche_.ChangerMode(m);
      Montrer();
      if (QWidget* w = window()) w->setWindowTitle(TexteCle(fiche_.CleTitreFenetre()));
    };
    connect(cumul_, &QRadioButton::toggled, this, [changer](bool v) {
      if (v) changer(kModeListeCumul);
    });
    connect(emploi_, &QRadioButton::toggled, this, [changer](bool v) {
      if (v) changer(kModeEmploiEnListe);
    });
  }

  QWidget* PagePeriode() const { return pageEmploi_->PagePeriode(); }
  // Puts the buttons, the visible page and the period tab in agreement with the current mode,
  // without triggering a mode change.
  void Montrer() {
    lecture_ = true;
    cumul_->setChecked(fiche_.Mode == kModeListeCumul);
    emploi_->setChecked(fiche_.Mode == kModeEmploiEnListe);
    pile_->setCurrentIndex(fiche_.Mode == kModeEmploiEnListe ? 1 : 0);
    // The print period is the timetable list's.
    onglets_.setTabVisible(onglets_.indexOf(pageEmploi_->PagePeriode()), fiche_.Mode == kModeEmploiEnListe);
    // Read explicitly, because the page gets no show event if it is already visible while its
    // options have changed.
    if (fiche_.Mode == kModeEmploiEnListe) pageEmploi_->Lire();
    lecture_ = false;
  }
 private:
  TFicheImpCoursDeRessource& fiche_;
  QTabWidget& onglets_;
  QRadioButton *cumul_ = nullptr, *emploi_ = nullptr;
  QStackedWidget* pile_ = nullptr;
  PageEmploiCDR* pageEmploi_ = nullptr;
  bool lecture_ = false;
};

}  // namespace

void AjouterOptionsImpCoursDeRessource(QTabWidget& onglets, TFicheImpCoursDeRessource& fiche) {
  auto* page = new PageModesCDR(fiche, onglets);
  // The options scroll within the window's height of the kind.
  auto* defilement = new QScrollArea;
  defilement->setObjectName("PageOptionsCoursDeRessource");
  defilement->setWidgetResizable(true);
  defilement->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the page, and the tab widget that of the scroll area.
  defilement->setWidget(page);
  onglets.addTab(defilement, TexteCle("SupImpressionOptions"));
  onglets.addTab(page->PagePeriode(), TexteCle("SupImpressionContenu"));
  // Called last: hiding or showing the period tab looks up its index, which exists only once the
  // tab has been added.
  page->Montrer();
}

// Opens the print window for the current kind of data. A mode of -1 means the one last used. The
// kind is read once here and captured by value, so the print keeps it even if the current kind
// changes afterwards.
void OuvrirImpCoursDeRessource(int32_t mode) {
  const uint8_t genre = shell::ZoneDonnees.GenreCourant;
  listes::LancerFicheImpression(
      false,
      [genre, mode] {
        auto fiche = std::make_unique<TFicheImpCoursDeRessource>(genre);
        // The mode is settled while the print object is being made, so the window opens with the
        // right number and options.
        fiche->DemanderMode(mode);
        return fiche;
      },
      [](listes::TFicheImpression& fiche) {
        // The cast holds because the function given just above creates objects of this type and no
        // other.
        auto& cours = static_cast<TFicheImpCoursDeRessource&>(fiche);
        listes::MontrerFicheImpression(fiche, [&cours](listes::TFenetreFicheImpression& f) {
          AjouterOptionsImpCoursDeRessource(*f.QRVCLImprimante1->Onglets, cours);
        });
      });
}

// With requeteSeule it answers that the print exists and opens nothing. Otherwise the byte of the
// current kind decides: non-zero asks which list to print, zero goes straight to the print in the
// mode last stored.
bool ImprimerCoursDeRessource(bool requeteSeule) {
  if (requeteSeule) return true;
  const uint8_t genre = shell::ZoneDonnees.GenreCourant;
  if (AfficherChoixImpression[genre % AfficherChoixImpression.size()] != 0) AfficherChoixRessourceCours(genre);
  else OuvrirImpCoursDeRessource(-1);
  return true;
}

}  // namespace velcor::impcours
