/*
 * Carries out the Editer commands on the kind of data on display: it selects, duplicates classes,
 * erases identifiers and opens the contribution entry. The Cmd functions confirm, gather the rows
 * and refresh the display, while the helpers they call do the work row by row. Those helpers move
 * the current record of shared tables, which the rest of the program also reads, so saves and
 * restores must stay paired. Rows are identified by relation numbers, and the resource behind a
 * row is reached by moving to its relation first.
 */
#include "commands/CommandesEditer.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <memory>
#include <set>

#include "commands/AffichageMenus.h"
#include "controls/EcranPatience.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "courses/Matieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupAffCours.h"
#include "screens/resources/TrisListes.h"
#include "shell/ListeCourante.h"

namespace velcor::commandes {

// The one instance behind the header's extern declaration; the presence test of the contribution
// items reads the same hooks.
CrochetsCommandesEditerType CrochetsCommandesEditer;

namespace {

using namespace velcor::shell;

// Kinds whose rows stand for resources. Subjects and curricula are not among them, so select all
// names them separately.
bool EstListeRessourcesEditer(TypeGenreDonnees genre) {
  return genre == kGenreEnseignants || genre == kGenreDiplomes || genre == kGenreRegroupements || genre == kGenreSalles;
}

// True for Yes alone; any other result of the dialog counts as a refusal.
bool ConfirmerEditer(const std::string& texte, const std::string& titre = {}) {
  return controls::OrzMessageDlg(true, texte, titre, controls::GM_Confirmation, controls::mdbYes | controls::mdbCancel) ==
         controls::mrYes;
}

// Select all on the zoom grid: the courses of every block of every row become the selection.
void ToutSelectionnerSurGrille() {
  SelectionFaiteSurGrille = true;
  const auto& grilles = GrillesAffichees();
  // Only the first displayed grid is used. Without a grid the routine goes on with an empty set of
  // courses, so the sheet and the list are still brought up to date.
  TGrilleZoom* grille = grilles.empty() ? nullptr : grilles.front();
  if (grille != nullptr) grille->CacherGabarits();
  TDescriptionCours* d = DescriptionSelection;
  if (d == nullptr) return;
  // Must come before the courses are added: the description is a shared object that may still hold
  // an earlier selection.
  InitialiserDescriptionCours(SemainesFiltreTravail(), d);
  // A course may appear in several blocks or rows, and the set keeps it once: blocks holding 12, 7
  // and 12 give 7 and 12. NiemeCours counts from 1, hence the loop bounds.
  std::set<uint32_t> cours;
  if (grille != nullptr)
    for (int32_t i = 0; i < grille->NombreRangees(); ++i)
      if (const TOrzJourneeRessource* rangee = grille->Rangee(i))
        for (const auto& bloc : rangee->Blocs())
          for (int32_t n = 1; n <= bloc->NombreCours(); ++n) cours.insert(bloc->NiemeCours(n));
  // Number 0 is dropped so that it is never looked up as a course.
  cours.erase(0);
  if (TableCours != nullptr) {
    // The loop below moves the table's current course, so the position is saved here and restored
    // once all courses are added.
    SauverPointeurCours();
    // The add works on the table's current record, so the move must succeed first; a course that
    // cannot be reached is skipped.
    for (uint32_t c : cours)
      if (XiAllerA(TableCours, c)) AjouterCoursCourantADescription(false, kDomaineVide, false, false, d);
    RestaurerPointeurCours();
  }
  // Domains and constraints are worked out once, after the last course is in and before the sheet
  // shows the description.
  CalculerDomainesDescription(d);
  ChargerContraintesDescription(d);
  ecrans::AfficherFicheCours(d, true);
  TypeEmplacementGenreDonnees& coursListe = ZoneDonnees.Emplacements[kGenreCours];
  // The course list's remembered set is replaced only while that list is the one on display and
  // lists follow the selection. The old set is released before it receives the copy.
  if (ZoneDonnees.ListesSuivent != 0 && ZoneDonnees.GenreCourant == kGenreCours) {
    EnsembleLiberer(coursListe.ElementsMemorises);
    EnsembleCopier(d->Cours, coursListe.ElementsMemorises);
  }
  if (grille != nullptr) grille->RedessinerCours(d->Cours);
  // The course list selects the remembered courses without following them back.
  ZoneDonnees.ListesSuivent = 0;
  if (ZoneDonnees.GenreCourant == kGenreCours && coursListe.Descripteur.Rafraichir) coursListe.Descripteur.Rafraichir(false);
  ZoneDonnees.ListesSuivent = 1;
}

}  // namespace

// ---- Select all ---------------------------------------------------------------------------------------

bool ToutSelectionneCoursListe() {
  // An empty list answers false at once, otherwise the loop would end without a miss and report
  // that all is selected. With 3, 5 and 8 listed and 3 and 8 selected, it stops at 5.
  const ecrans::TListeCours listes = ecrans::ListeCoursExtraits();
  if (listes.Vide()) return false;
  const ecrans::TListeCours selection = ecrans::ListeCoursSelectionnes();
  for (uint32_t c : listes)
    if (!selection.Contient(c)) return false;
  return true;
}

// A first command normally passes false and selects the rows; repeated, it finds them all selected
// and passes true, which extends the list before it is selected again.
void ToutSelectionnerCoursListes(bool dejaTout) {
  ecrans::TListeCours liste = ecrans::ListeCoursExtraits();
  if (dejaTout) ecrans::EtendreAuxFractions(liste, true);
  ecrans::SelectionnerListeCours(liste, true);
}

// Tag 1 returns before the focus is moved; any other Tag works on the current list and gives it
// the focus.
void CmdSelectionnerToutClick(int32_t tag) {
  if (tag == 1) {
    ToutSelectionnerSurGrille();
    return;
  }
  SelectionFaiteSurGrille = false;
  const TypeGenreDonnees k = ZoneDonnees.GenreCourant;
  // The test of a full selection is evaluated before the selection changes, so it describes the
  // state the user saw.
  if (k == kGenreCours) ToutSelectionnerCoursListes(ToutSelectionneCoursListe());
  else if (EstListeRessourcesEditer(k) || k == kGenreMatieres || k == kGenreCursus) ToutSelectionnerListeCourante();
  FocusSurListeCourante();
}

// Accepts the same kinds as the branches of CmdSelectionnerToutClick; a kind added to one must be
// added to the other. Tag 1 is accepted on any page.
bool SelectionnerToutPresent(int32_t tag) {
  if (tag == 1) return true;
  const TypeGenreDonnees k = ZoneDonnees.GenreCourant;
  return k == kGenreCours || k == kGenreMatieres || k == kGenreCursus || EstListeRessourcesEditer(k);
}

// ---- Duplication of classes ----------------------------------------------------------------------------

std::vector<uint32_t> DupliquerClassesDesLignes(const std::vector<uint32_t>& relations,
                                                const std::function<bool()>& avancer) {
  std::vector<uint32_t> nouvelles;
  for (uint32_t relation : relations) {
    // The order counts: the move makes the row's resource current, the kind is read from it, and
    // only a class is duplicated. After a success the copy is the current resource, which the next
    // line relies on. For a class, a part and a class, two relations are returned if both
    // duplications succeed.
    if (AllerARelationEtRessource(relation) && TableRessources != nullptr &&
        GenreDeLaRessource(XiNumeroCourant(TableRessources)) == kGenreClasse && DupliquerRessource(0)) {
      const uint32_t nouvelle = XiNumeroCourant(TableRessources);
      AjouterRessourceAExtraction(1);
      // Finding the new class's relation with itself moves the relations table, so its position is
      // kept around the search. The relation's number is returned, not the resource's, because
      // rows are selected by relation.
      SauverPositionRelationsRessources();
      if (ChercherRelationRessources(nouvelle, nouvelle)) nouvelles.push_back(XiNumeroCourant(TableRelationsRessources));
      RestaurerPositionRelationsRessources();
    }
    // Called for skipped rows too, so progress counts rows and not copies. An empty function means
    // no progress and no interruption.
    if (avancer && avancer()) break;
  }
  return nouvelles;
}

void CmdDupliquerSelectionRessourceClick() {
  if (!ConfirmerEditer(Traduire("EcrMenusConfirmerDupliquerSelectionDiplome") + " ?",
                       Traduire("EcrMenusDuplicationDiplomeTitre")))
    return;
  // The rows are read once, before the first duplicate enters the list.
  const std::vector<uint32_t> relations = ExtractionRessources.LignesSelectionnees();
  std::unique_ptr<controls::TFichePatience> progression(
      controls::CreerFichePatience(std::string(), Traduire("EcrMenusDuplicationEnCours"), true, true, false, false));
  // One step per selected row, parts included, to match the callback's calls.
  progression->ProgressBar->setRange(0, static_cast<int>(relations.size()));
  progression->ProgressBar->setValue(0);
  progression->show();
  // A plain pointer for the callback; the window stays owned by progression, which outlives the
  // call.
  controls::TFichePatience* fiche = progression.get();
  const std::vector<uint32_t> nouvelles = DupliquerClassesDesLignes(relations, [fiche] {
    // Pending events are handled first, so that a click on the window can set Interrompu before it
    // is read.
    QCoreApplication::processEvents();
    if (fiche->Interrompu) return true;
    fiche->ProgressBar->setValue(fiche->ProgressBar->value() + 1);
    return false;
  });
  // When nothing was created the present selection is left alone. The sort and refresh below run
  // in either case, also after an interruption, since the classes already made remain.
  if (!nouvelles.empty()) ExtractionRessources.SelectionnerLignes(nouvelles);
  ecrans::TrierDiplomes(0, true, false);
  RafraichirAffichageCourant(true, true, false, false);
  progression->hide();
}

// ---- Erasing identifiers -------------------------------------------------------------------------------

DroitsEffacementIdentifiants DroitsEffacementConnecte() {
  // Rights are read once per command, so all its rows are judged by the same set.
  DroitsEffacementIdentifiants d;
  d.Matieres = reseau::DroitModifierMatieres();
  d.Enseignants = reseau::DroitModifierEnseignants();
  d.Salles = reseau::DroitModifierSalles();
  d.Diplomes = reseau::DroitModifierDiplomes();
  d.TD = reseau::DroitModifierTD();
  d.Eleves = reseau::DroitModifierEleves();
  return d;
}

// Two steps: the right to the list, then the right to the resource's own kind. On the diplomas
// list with TD granted and Diplomes refused, the list is open, a class is refused and a part or
// option is accepted.
bool IdentifiantEffacable(TypeGenreDonnees genre, int32_t genreRessource, const DroitsEffacementIdentifiants& d) {
  bool liste = false;
  switch (genre) {
    case kGenreEnseignants: liste = d.Enseignants; break;
    case kGenreSalles: liste = d.Salles; break;
    case kGenreDiplomes: liste = d.Diplomes || d.TD; break;
    default: return false;
  }
  // A negative resource kind is refused whatever the rights.
  if (!liste || genreRessource < 0) return false;
  if (genreRessource == kGenreClasse) return d.Diplomes;
  if (genreRessource == kGenreTD || genreRessource == kGenreOption) return d.TD;
  return true;
}

// Keeps the order of the rows, and a resource reached through two rows appears twice. Both tables
// get their positions back, in the reverse order of the saves.
std::vector<uint32_t> RessourcesAEffacer(TypeGenreDonnees genre, const std::vector<uint32_t>& relations,
                                         const DroitsEffacementIdentifiants& d) {
  std::vector<uint32_t> ressources;
  if (TableRessources == nullptr) return ressources;
  XiSauverPosition(TableRessources);
  SauverPositionRelationsRessources();
  for (uint32_t relation : relations) {
    if (!AllerARelationEtRessource(relation)) continue;
    const uint32_t r = XiNumeroCourant(TableRessources);
    if (IdentifiantEffacable(genre, GenreDeLaRessource(r), d)) ressources.push_back(r);
  }
  RestaurerPositionRelationsRessources();
  XiRestaurerPosition(TableRessources);
  return ressources;
}

void CmdEffacerlesidentifiantsClick() {
  if (!ConfirmerEditer(Traduire("EcrMenusVoulezVousEffaceIdentifiants"))) return;
  const TypeGenreDonnees k = ZoneDonnees.GenreCourant;
  const DroitsEffacementIdentifiants droits = DroitsEffacementConnecte();
  if (k == kGenreMatieres && droits.Matieres) {
    // A copy of the subjects list's selection.
    EnsembleCardinaux selection;
    // The set is managed by hand: initialised before use and released after it. If the list offers
    // no SauverSelection, it stays empty and nothing is erased.
    EnsembleInitialiser(selection);
    const auto& sauver = ZoneDonnees.Emplacements[kGenreMatieres].Descripteur.SauverSelection;
    if (sauver) sauver(selection);
    if (selection.Nombre > 0) EffacerIdentifiantsMatieres(selection);
    EnsembleLiberer(selection);
  } else if (k == kGenreEnseignants || k == kGenreSalles || k == kGenreDiplomes) {
    const std::vector<uint32_t> relations =
        ExtractionRessources.LignesSelectionnees();
    // Rights are applied row by row here, whereas subjects need a single right, tested with the
    // branch.
    const std::vector<uint32_t> ressources = RessourcesAEffacer(k, relations, droits);
    if (!ressources.empty()) {
      EnsembleCardinaux selection;
      EnsembleInitialiser(selection);
      for (uint32_t r : ressources) EnsembleAjouter(r, selection);
      EffacerIdentifiantsSelection(selection);
      EnsembleLiberer(selection);
    }
  }
  RafraichirAffichageCourant(true, true, false, false);
}

// ---- Contributions -------------------------------------------------------------------------------------

int32_t ModeSaisieApport(int32_t tag) {
  // Tags 4, 5 and 6 do not match their modes, so a Tag cannot be passed on as a mode.
  switch (tag) {
    case 0: return 0;
    case 2: return 2;
    case 3: return 3;
    case 4: return 5;
    case 5: return 6;
    case 6: return 4;
    case 7: return 7;
    default: return -1;
  }
}

// The weekly view takes precedence and ignores the Tag. Otherwise Tag 4 gives mode 5 on the
// teachers' page and -1 on any other.
void CmdAffecterUnApportClick(int32_t tag) {
  if (CrochetsCommandesEditer.SuiviHebdomadaireAffiche()) {
    CrochetsCommandesEditer.SaisirApportHebdomadaire();
    return;
  }
  CrochetsCommandesEditer.SaisirApport(ZoneDonnees.GenreCourant == kGenreEnseignants ? ModeSaisieApport(tag) : -1);
}

}  // namespace velcor::commandes
