/*
 * Carries out state changes on courses, from the menu question to the new selection. A menu entry
 * collects the selected or extracted courses, asks for confirmation unless silent, and hands the
 * list to `AppliquerModificationEtat`, which widens it to fractions, filters it by refusal code,
 * calls the list setter, then reports and selects again. These steps read and move one shared
 * cursor, the current record of `TableCours`, so functions that walk a list first save the
 * position and restore it on leaving. The selection and its whole courses must be remembered
 * before the setter runs, because fractions may be gone afterwards. Selecting again also rebuilds
 * the shared `DescriptionSelection` and updates the remembered elements of the data area.
 */
#include "screens/courses/SupAffCours.h"

#include <algorithm>

#include "controls/FichePanelORZMessage.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "placement/CommandesPlacement.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrAffEnListe.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

ServicesActionsCoursType ServicesActionsCours;

namespace {

// Above this many courses, selecting the treated courses again is asked first.
constexpr int32_t kSeuilReselection = 500;

// Keeps the course table's current record across an action.
struct GarderPositionCoursSac {
  // Guards nest: `AppliquerModificationEtat` holds one while the functions it calls open and close
  // their own, so saves and restores must stay strictly paired. Being a scope object, it also
  // restores on the early returns.
  GarderPositionCoursSac() { SauverPointeurCours(); }
  ~GarderPositionCoursSac() { RestaurerPointeurCours(); }
};

// Moves the shared cursor, so on success the fields of `TableCours` are those of this course until
// the next move. False for a missing table, number 0 or a record that cannot be reached; callers
// read false as a course that is gone.
bool AllerCoursSac(uint32_t cours) { return TableCours != nullptr && cours != 0 && XiAllerA(TableCours, cours); }

std::string NombreSac(int32_t n) { return std::to_string(n); }

// The course list shows in the data area (courses are the current kind, in the list mode) and has
// its list.
bool ListeCoursAfficheeSac() {
  // The last condition matters to `SelectionnerListeCours`, which calls `SelectionnerEnsemble`
  // without testing it once this has answered true.
  return shell::ZoneDonnees.GenreCourant == shell::kGenreCours && DonneeCours.Affiche && DonneeCours.ModeCourant == 1 &&
         static_cast<bool>(shell::ZoneDonnees.Emplacements[shell::kGenreCours].Descripteur.SelectionnerEnsemble);
}

// The refusal test of a state action for one course (0: kept).
uint8_t RefusEtatSac(TypeModificationEtatCours action, uint32_t cours, uint8_t filtre, uint8_t etatsProteges) {
  // `filtre` counts for the two locks and the unlock, `etatsProteges` for unplacing alone. An
  // action outside the enumeration falls through to a non-zero refusal, so no course is kept for
  // it.
  switch (action) {
    case MEC_Depositionner: return CodeDepositionnementCours(cours, etatsProteges);
    case MEC_Verrouiller: return CodeVerrouillageCours(cours, filtre);
    case MEC_VerrouillerSouple: return CodeVerrouillageSoupleCours(cours, filtre);
    case MEC_Deverrouiller: return CodeDeverrouillageCours(cours, filtre);
    case MEC_RendreNonPlacable: return CodeRendreNonPlacableCours(cours);
    case MEC_RendrePlacable: return CodeRendrePlacableCours(cours);
  }
  return kCodeNonConcerne;
}

const char* CleAucunChangementEtatSac(TypeModificationEtatCours action) {
  switch (action) {
    case MEC_Depositionner: return "SupAffCoursAucunCoursPouvoirEtreDepositionne";
    case MEC_RendreNonPlacable: return "SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable";
    case MEC_RendrePlacable: return "SupAffCoursAucunCoursPouvoirEtreRenduPlacable";
    case MEC_Verrouiller:
    case MEC_VerrouillerSouple: return "SupAffCoursAucunCoursNePeutEtreVerouille";
    case MEC_Deverrouiller: return "SupAffCoursAucunCoursPeutEtreDeverouille";
  }
  return "SupAffCoursAucunCoursEtreModifie";
}

const char* CleConfirmationEtatSac(TypeModificationEtatCours action) {
  switch (action) {
    case MEC_Depositionner: return "SupAffCoursConfirmationDeposition";
    case MEC_Verrouiller:
    case MEC_VerrouillerSouple: return "SupAffCoursConfirmerVerouiller";
    case MEC_Deverrouiller: return "SupAffCoursConfirmerDeverouiller";
    case MEC_RendreNonPlacable: return "SupAffCoursConfirmationNonPlacable";
    case MEC_RendrePlacable: return "SupAffCoursConfirmationPlacable";
  }
  return "";
}

// The list setter of a state action; the list becomes the changed courses.
void AppelerSetterEtatSac(TypeModificationEtatCours action, EnsembleCardinaux& liste, uint8_t mode,
                          uint8_t etatsProteges) {
  // The list is changed in place: its count before the call is the number of courses sent, after
  // the call the number changed. `mode` and `etatsProteges` reach the unplacing setter only.
  switch (action) {
    case MEC_Depositionner: DepositionnerSelectionCours(liste, mode, etatsProteges); break;
    case MEC_Verrouiller: VerrouillerSelectionCours(liste); break;
    case MEC_VerrouillerSouple: VerrouillerSoupleSelectionCours(liste); break;
    case MEC_Deverrouiller: DeverrouillerSelectionCours(liste); break;
    case MEC_RendreNonPlacable: RendreNonPlacableSelectionCours(liste); break;
    case MEC_RendrePlacable: RendrePlacableSelectionCours(liste); break;
  }
}

// Whether the course is shown by the selection: in the working weeks and either seen by a view that
// shows courses outside the extraction, or visible and extracted.
bool CoursMontreSac(const TypeCours& c) {
  // The period test comes first, so a view showing courses outside the extraction still does not
  // bring in a course outside the working weeks. Such a view does override both the visible flag
  // and the extraction flag.
  if (c.DansPeriode == 0) return false;
  if (ServicesActionsCours.VueHorsExtraction && ServicesActionsCours.VueHorsExtraction()) return true;
  return c.Visible != 0 && c.DansExtraction != 0;
}

}  // namespace

// ---- TListeCours ----------------------------------------------------------------------------------

TListeCours::TListeCours(std::initializer_list<uint32_t> cours) {
  // The set must be initialised before the first addition. The order of the given numbers does not
  // matter, since the set keeps itself sorted.
  EnsembleInitialiser(e_);
  for (uint32_t c : cours) EnsembleAjouter(c, e_);
}

// Without the self-assignment test, freeing `e_` would destroy the very values about to be copied.
TListeCours& TListeCours::operator=(const TListeCours& autre) {
  if (this != &autre) {
    EnsembleLiberer(e_);
    EnsembleCopier(autre.e_, e_);
  }
  return *this;
}

bool TListeCours::Contient(uint32_t cours) const {
  int32_t position = 0;
  return EnsembleChercher(cours, e_, position);
}

// ---- Allowed actions ------------------------------------------------------------------------------

TypeSetModificationsEtatCours ActionsAutoriseesEtat(uint8_t etat, uint8_t etatsProteges) {
  // The result is a sum of action bits. A placed course gives 1 + 2 + 32 = 35 (unplace, lock, lock
  // always placed). A course in state 1 gives 4 + 32 + 1 = 37, or 36 when bit 1 of `etatsProteges`
  // is set, as unplacing is then withheld.
  switch (etat) {
    case kEtatEchec: return BitAction(MEC_Depositionner);
    case kEtatVerrouille:
      return BitAction(MEC_Deverrouiller) | BitAction(MEC_VerrouillerSouple) |
             ((etatsProteges & BitEtat(1)) ? 0 : BitAction(MEC_Depositionner));
    case kEtatPlace: return BitAction(MEC_Depositionner) | BitAction(MEC_Verrouiller) | BitAction(MEC_VerrouillerSouple);
    case kEtatAPlacer: return BitAction(MEC_RendreNonPlacable);
    case kEtatNonPlacable: return BitAction(MEC_RendrePlacable);
    case kEtatVerrouilleSouple:
      return BitAction(MEC_Verrouiller) | BitAction(MEC_Deverrouiller) |
             ((etatsProteges & BitEtat(5)) ? 0 : BitAction(MEC_Depositionner));
    default: return 0;
  }
}

// Reads whatever record the cursor is on, so the caller must have moved to the wanted course
// first, as `ActionsAutoriseesListe` does.
TypeSetModificationsEtatCours ActionsAutoriseesCoursCourant() {
  if (TableCours == nullptr) return 0;
  return ActionsAutoriseesEtat(TableCours->Etat, EtatsCoursProteges);
}

// An action in the result is allowed for at least one course, not for each of them. A placed
// course (35) with one not placed (8) gives 43, which offers both unplacing and making not
// placeable; `AppliquerModificationEtat` later sorts out which courses accept the chosen one.
TypeSetModificationsEtatCours ActionsAutoriseesListe(const TListeCours& liste) {
  GarderPositionCoursSac garde;
  TypeSetModificationsEtatCours actions = 0;
  for (uint32_t c : liste)
    if (AllerCoursSac(c)) actions |= ActionsAutoriseesCoursCourant();
  return actions;
}

// ---- Dialogues ------------------------------------------------------------------------------------

bool ConfirmerActionCours(const std::string& texte, bool avecAnnuler, const std::string& titre) {
  // With confirmations turned off, no window opens and the action goes ahead. Otherwise only the
  // answer 6 counts as agreement; No, Cancel or any other result gives false.
  if (!controls::ConfirmationsDemandees()) return true;
  const controls::TypeBoutonsMessage boutons =
      controls::mdbYes | (avecAnnuler ? controls::mdbCancel : controls::mdbNo);
  return controls::OrzMessageDlg(true, texte, titre, controls::GM_Confirmation, boutons) == 6;
}

void InformerActionCours(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
}

// ---- The frame ------------------------------------------------------------------------------------

bool CoursEnAccesLimiteNumero(uint32_t cours) {
  // `CoursEnAccesLimite` takes no course and looks at the current record, so the move must come
  // first and succeed.
  GarderPositionCoursSac garde;
  return AllerCoursSac(cours) && CoursEnAccesLimite();
}

TListeCours ListeCoursSelectionnes() {
  TListeCours liste;
  if (DescriptionSelection == nullptr || TableCours == nullptr) return liste;
  liste.Copier(DescriptionSelection->Cours);
  GarderPositionCoursSac garde;
  // Fractions to drop are noted and removed after the loop, because the loop walks raw pointers
  // into the set's own values and a removal would shift them. With 10 a whole course and 11, 12
  // its fractions, {10, 11, 12, 20} becomes {10, 20}, while {11, 20} stays as it is.
  std::vector<uint32_t> retires;
  for (uint32_t c : liste) {
    if (!AllerCoursSac(c) || TableCours->Genre != kGenreFraction) continue;
    const uint32_t entier = CoursEntierDe(c);
    if (entier != 0 && liste.Contient(entier)) retires.push_back(c);
  }
  for (uint32_t c : retires) liste.Retirer(c);
  return liste;
}

TListeCours ListeCoursExtraits() {
  TListeCours liste;
  if (TableCours == nullptr) return liste;
  GarderPositionCoursSac garde;
  // Fractions wait until the whole table has been read: their whole course may come later in the
  // walk, and `Contient` can only answer once the other courses are in the list.
  std::vector<uint32_t> fractions;
  for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
    const TypeCours& c = *TableCours;
    if (c.Visible == 0 || c.DansPeriode == 0 || c.DansExtraction == 0) continue;
    const uint32_t numero = XiNumeroCourant(TableCours);
    if (c.Genre == kGenreFraction)
      fractions.push_back(numero);
    else
      liste.Ajouter(numero);
  }
  for (uint32_t f : fractions) {
    const uint32_t entier = CoursEntierDe(f);
    if (entier == 0 || !liste.Contient(entier)) liste.Ajouter(f);
  }
  return liste;
}

void EtendreAuxFractions(TListeCours& liste, bool dansPeriode) {
  if (TableCours == nullptr) return;
  GarderPositionCoursSac garde;
  // Whole courses are gathered before the list is touched, since removing or adding values would
  // invalidate the pointers of the loop. If 10 is split into 11 and 12, {10, 20} becomes {11, 12,
  // 20}; the set absorbs a fraction that was already there.
  std::vector<uint32_t> entiers;
  for (uint32_t c : liste)
    if (AllerCoursSac(c) && TableCours->Genre == kGenreCoursEntier) entiers.push_back(c);
  for (uint32_t e : entiers) {
    liste.Retirer(e);
    for (uint32_t f : FractionsDuCours(e)) liste.Ajouter(f);
  }
  if (!dansPeriode) return;
  // Courses that no longer exist leave the list before `RafraichirListeCours` receives it.
  std::vector<uint32_t> partis;
  for (uint32_t c : liste)
    if (!AllerCoursSac(c)) partis.push_back(c);
  for (uint32_t c : partis) liste.Retirer(c);
  RafraichirListeCours(liste.Ensemble());
}

void ConfirmationSurSemainesActives(std::string& texte) {
  // The clause is added when the described courses touch at least one week that is not considered,
  // to tell the user that the action covers fewer weeks. With described weeks 1 to 10 and
  // considered weeks 3 to 10, weeks 1 and 2 remain and the text ends with "(8) ?". With described
  // weeks 3 to 5 nothing remains and only " ?" is added. Without a description the domain is
  // empty, which gives the same short ending.
  const TypeDomaineHebdomadaire semaines =
      DescriptionSelection != nullptr ? DescriptionSelection->SemainesDomaine | DescriptionSelection->SemainesPlacees
                                      : TypeDomaineHebdomadaire{};
  if (!(semaines - SemainesConsiderees).EstVide()) {
    texte += " " + TraduireCle("SupAffCoursSurLesSemainesActives") + " (" +
             NombreSac(TMethodesDomaine::NombreSemaines(SemainesConsiderees)) + ") ?";
  } else {
    texte += " ?";
  }
}

std::vector<uint32_t> MemoriserCoursEntiers(const TListeCours& liste) {
  // Gives exactly one entry per course, repeated values included, because `RemplacerCoursDisparus`
  // matches by position. With 11 and 12 fractions of 10, {11, 12, 20} gives 10, 10, 20. A course
  // that is gone, or a fraction without a whole course, stands for itself.
  std::vector<uint32_t> entiers;
  entiers.reserve(static_cast<size_t>(liste.Nombre()));
  GarderPositionCoursSac garde;
  for (uint32_t c : liste) {
    uint32_t e = c;
    if (AllerCoursSac(c) && TableCours->Genre == kGenreFraction) {
      const uint32_t entier = CoursEntierDe(c);
      if (entier != 0) e = entier;
    }
    entiers.push_back(e);
  }
  return entiers;
}

void RemplacerCoursDisparus(TListeCours& selection, const std::vector<uint32_t>& entiers) {
  if (TableCours == nullptr) return;
  GarderPositionCoursSac garde;
  // The positions are those of the selection when the whole courses were remembered.
  const std::vector<uint32_t> avant = selection.Valeurs();
  // Replacements are added after the loop, and the set merges repeats: if 11 and 12 are gone and
  // both remember 10, {11, 12, 20} becomes {10, 20}. A vanished course that remembered itself
  // fails the second move too, so it just leaves the selection.
  std::vector<uint32_t> venus;
  for (size_t i = 0; i < avant.size(); ++i) {
    if (AllerCoursSac(avant[i])) continue;
    selection.Retirer(avant[i]);
    if (i < entiers.size() && AllerCoursSac(entiers[i])) venus.push_back(entiers[i]);
  }
  for (uint32_t e : venus) selection.Ajouter(e);
}

void SelectionnerListeCours(const TListeCours& liste, bool reconstruire) {
  // Two results are built in one pass: the rows to select in the course list, and, with
  // `reconstruire`, the selection's description. The description is reset first, so that the
  // courses are added to an empty one.
  const bool listeAffichee = ListeCoursAfficheeSac();
  auto& emplacement = shell::ZoneDonnees.Emplacements[shell::kGenreCours];
  if (reconstruire && DescriptionSelection != nullptr)
    InitialiserDescriptionCours(SemainesFiltreTravail(), DescriptionSelection);
  // An empty list clears the rows and shows the rebuilt description, then returns without touching
  // `ElementsMemorises`; a caller that wants those emptied must do it itself, as
  // `RendreCompteEtReselectionner` does.
  if (liste.Vide()) {
    if (listeAffichee) {
      TListeCours vide;
      emplacement.Descripteur.SelectionnerEnsemble(vide.Ensemble());
    }
    if (reconstruire && AfficherFicheCoursSelection) AfficherFicheCoursSelection();
    return;
  }
  if (TableCours == nullptr) return;
  TListeCours lignes;     // the course list's rows to select
  TListeCours manquants;  // shown courses the course list does not hold
  const bool servicesAffiches = shell::CrochetsZone.ServicesAffiches && shell::CrochetsZone.ServicesAffiches();
  {
    GarderPositionCoursSac garde;
    const TListeCours copie = liste;
    for (uint32_t c : copie) {
      if (!AllerCoursSac(c)) continue;
      // Copied by value on purpose: the moves to fractions and whole courses below change the
      // current record, and `TableCours` would then show another course.
      const TypeCours cours = *TableCours;
      const bool montre = CoursMontreSac(cours);
      uint32_t entier = 0;
      if (cours.Genre == kGenreFraction) entier = CoursEntierDe(c);
      const bool entierListe = entier != 0 && copie.Contient(entier);
      // A course shown only by a view outside the extraction has no row and goes to `manquants`. A
      // whole course is selected through the rows of its fractions that are in the period and
      // extracted; a simple course or a fraction through its own row.
      if (montre && listeAffichee) {
        if (cours.DansExtraction == 0) {
          manquants.Ajouter(c);
        } else if (cours.Genre == kGenreCoursEntier) {
          for (uint32_t f : FractionsDuCours(c))
            if (AllerCoursSac(f) && TableCours->DansPeriode != 0 && TableCours->DansExtraction != 0) lignes.Ajouter(f);
        } else {
          lignes.Ajouter(c);
        }
      }
      // From here on the description is built, whether or not the course list is on screen.
      if (!reconstruire || DescriptionSelection == nullptr) continue;
      if (montre) {
        if (cours.Genre == kGenreCoursSimple) {
          AjouterCoursADescription(c, false, false, DescriptionSelection);
        } else if (cours.Genre == kGenreCoursEntier) {
          // The whole course is described once, and its fractions are added as well only when they
          // differ in duration, subject or resources, since one entry would not describe them
          // then.
          AjouterCoursADescription(c, false, false, DescriptionSelection);
          if (cours.DifferencesFractions & kDifferenceDureeMatiereRessources)
            for (uint32_t f : FractionsDuCours(c)) AjouterCoursADescription(f, false, false, DescriptionSelection);
        } else {
          // A fraction whose whole course is listed is described through it, unless they differ.
          uint8_t marques = 0;
          // `marques` is read from the whole course's record, after moving to it. It stays 0 when
          // the whole course is not listed or cannot be reached.
          if (entierListe && AllerCoursSac(entier)) marques = TableCours->DifferencesFractions;
          if (!entierListe || (marques & kDifferenceDureeMatiereRessources))
            AjouterCoursADescription(c, false, false, DescriptionSelection);
        }
      } else if (servicesAffiches && !(cours.Genre == kGenreFraction && entierListe)) {
        // A course that is not shown still enters the description while services are displayed,
        // except a fraction whose whole course is listed too.
        AjouterCoursADescription(c, false, false, DescriptionSelection);
      }
    }
  }
  // With the list on screen its rows are selected directly. Otherwise the courses are stored in
  // `ElementsMemorises`; the old set is freed before the copy, as the copy does not free its
  // target in this code.
  if (listeAffichee) {
    emplacement.Descripteur.SelectionnerEnsemble(lignes.Ensemble());
  } else {
    EnsembleLiberer(emplacement.ElementsMemorises);
    EnsembleCopier(liste.Ensemble(), emplacement.ElementsMemorises);
  }
  // A pending selection to restore is replaced, otherwise it would bring back the former courses.
  // Those without a row in the list are added through the union, so they are not lost.
  if (shell::ZoneDonnees.ListesSuivent != 0 && emplacement.SelectionARestaurer.Nombre > 0) {
    EnsembleLiberer(emplacement.SelectionARestaurer);
    EnsembleCopier(emplacement.ElementsMemorises, emplacement.SelectionARestaurer);
    EnsembleUnion(manquants.Ensemble(), emplacement.SelectionARestaurer);
  }
  // Domains and constraints come last, once the courses have been added to the description.
  if (reconstruire && DescriptionSelection != nullptr) {
    CalculerDomainesDescription(DescriptionSelection);
    ChargerContraintesDescription(DescriptionSelection);
  }
}

void RendreCompteEtReselectionner(const TListeCours& traites, int32_t modifies, int32_t demandes, bool suppression) {
  // The widened copy serves only to count against the threshold, since a few split courses can
  // stand for many fractions; the courses selected again are those of `traites`.
  TListeCours etendue = traites;
  EtendreAuxFractions(etendue, true);
  const bool beaucoup = etendue.Nombre() > kSeuilReselection && !suppression;
  std::string texte;
  // Nothing is said when each requested course changed and the selection is small. With 12 changed
  // out of 15 the text ends with "(12 / 15)."; with none changed a plain message replaces the
  // counts.
  if (modifies < demandes || beaucoup) {
    if (modifies == 0) {
      texte = TraduireCle(suppression ? "SupConstAucun_cours_na_pu_\xEAtre_supprim\xE9_!10" : "SupAffCoursAucunCoursEtreModifie");
    } else if (modifies < demandes) {
      texte = TraduireCle(suppression ? "SupAffCoursCoursSupprimes" : "SupAffCoursCoursModifies") + " (" +
              NombreSac(modifies) + " / " + NombreSac(demandes) + ").";
    }
  }
  bool reselectionner = true;
  // Above the threshold the counts and the question share one window, so the user is not stopped
  // twice. A deletion never asks: `beaucoup` is false for it whatever the count.
  if (beaucoup) {
    if (!texte.empty()) texte += "\r\n\r\n";
    texte += TraduireCle("SupAffCoursVoulezVousRestaurerCoursTraites") + "\r\n" +
             TraduireCle("SupAffCoursAttentionTraitementLong");
    reselectionner = controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation,
                                             controls::mdbYes | controls::mdbNo) == 6;
  } else if (!texte.empty()) {
    InformerActionCours(texte);
  }
  if (reselectionner) {
    SelectionnerListeCours(traites, true);
  } else {
    // Emptied here because `SelectionnerListeCours` returns early on an empty list and would leave
    // the former courses remembered.
    EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreCours].ElementsMemorises);
    SelectionnerListeCours(TListeCours(), true);
  }
  shell::RafraichirAffichageCourant(true, false, true, false);
}

void TrierSurCriteres(std::initializer_list<uint8_t> criteres) {
  // Both hooks are needed: one reads the criterion of each level, the other sorts. With criteria
  // {7, 8}, level 0 on 9 and level 1 on 8, only bit 2 is set and the list is sorted on the second
  // level alone. When neither level matches, the sort is skipped.
  if (!ServicesActionsCours.TrierListeCours || !ServicesActionsCours.CritereTriListeCours) return;
  uint8_t niveaux = 0;
  for (int32_t niveau = 0; niveau < 2; ++niveau) {
    const uint8_t critere = ServicesActionsCours.CritereTriListeCours(niveau);
    if (std::find(criteres.begin(), criteres.end(), critere) != criteres.end()) niveaux |= uint8_t(1u << niveau);
  }
  if (niveaux != 0) ServicesActionsCours.TrierListeCours(niveaux);
}

void MontrerDescriptionEtRafraichir() {
  // The sheet is shown before the refresh of the current display, and only if its hook is set.
  if (AfficherFicheCoursSelection) AfficherFicheCoursSelection();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

std::string MotsSujetCours(bool selection, int32_t nombre) {
  if (selection) return TraduireCle(nombre <= 1 ? "SupAffCoursLeCoursSelectionne" : "SupAffCoursLesCoursSelectionnes");
  return TraduireCle(nombre <= 1 ? "SupAffCoursLeCoursExtrait" : "SupConstLes_cours_extraits2");
}

// ---- Workers --------------------------------------------------------------------------------------

bool AppliquerModificationEtat(TypeModificationEtatCours action, bool silencieux, const TListeCours& donnee,
                               uint8_t filtre, uint8_t mode) {
  (void)silencieux;
  // An empty list or a missing table ends here with no message; the message that nothing could
  // change is kept for lists whose courses were refused or left unchanged.
  if (donnee.Vide() || TableCours == nullptr) return false;
  // Widening happens before the refusal tests, so fractions are tested and counted one by one. A
  // single split course with two fractions thus counts as two courses, both for the protection
  // below and in the reported total.
  TListeCours liste = donnee;
  EtendreAuxFractions(liste, true);
  GarderPositionCoursSac garde;
  // Taken before the setter, while the fractions still exist. It is the user's selection that is
  // selected again at the end, even when the action was run on the extracted courses.
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  // Several courses never unplace a locked one, whatever the user protects.
  const uint8_t proteges =
      liste.Nombre() <= 1 ? EtatsCoursProteges : uint8_t(BitEtat(kEtatVerrouille) | BitEtat(kEtatVerrouilleSouple));
  TListeCours gardes;
  for (uint32_t c : liste)
    if (RefusEtatSac(action, c, filtre, proteges) == kCodeAutorise) gardes.Ajouter(c);
  if (!gardes.Vide()) AppelerSetterEtatSac(action, gardes.Ensemble(), mode, proteges);
  // Tested after the setter, so it covers both cases: no course passed the refusal test, or the
  // setter changed none of those sent.
  if (gardes.Vide()) {
    InformerActionCours(TraduireCle(CleAucunChangementEtatSac(action)));
    return false;
  }
  MarquerBaseModifiee();
  // Sorting again is limited to criteria this action can affect; criterion 9 is left out when
  // courses are made placeable or not placeable.
  if (action == MEC_RendrePlacable || action == MEC_RendreNonPlacable)
    TrierSurCriteres({7, 8});
  else
    TrierSurCriteres({7, 8, 9});
  // These three actions may leave fractions missing, so their whole course takes their place
  // before anything is selected again. The locks and the unlock skip this step.
  if (action == MEC_Depositionner || action == MEC_RendrePlacable || action == MEC_RendreNonPlacable)
    RemplacerCoursDisparus(selection, entiers);
  // `gardes` now holds the changed courses and `liste` the widened request. If 5 fractions were
  // requested and 3 changed, the user sees 3 / 5.
  RendreCompteEtReselectionner(selection, gardes.Nombre(), liste.Nombre(), false);
  return true;
}

// No filter is passed on, as the refusal test of unplacing does not use one; this is also the one
// wrapper whose `mode` has an effect.
bool AppliquerDepositionnement(bool silencieux, uint8_t mode, const TListeCours& liste) {
  return AppliquerModificationEtat(MEC_Depositionner, silencieux, liste, 0, mode);
}
bool AppliquerVerrouillage(bool silencieux, const TListeCours& liste, uint8_t filtre) {
  return AppliquerModificationEtat(MEC_Verrouiller, silencieux, liste, filtre, 0);
}
bool AppliquerVerrouillageSouple(bool silencieux, const TListeCours& liste, uint8_t filtre) {
  return AppliquerModificationEtat(MEC_VerrouillerSouple, silencieux, liste, filtre, 0);
}
bool AppliquerDeverrouillage(bool silencieux, const TListeCours& liste, uint8_t filtre) {
  return AppliquerModificationEtat(MEC_Deverrouiller, silencieux, liste, filtre, 0);
}
bool AppliquerNonPlacable(bool silencieux, const TListeCours& liste) {
  return AppliquerModificationEtat(MEC_RendreNonPlacable, silencieux, liste, 0, 0);
}
bool AppliquerPlacable(bool silencieux, const TListeCours& liste) {
  return AppliquerModificationEtat(MEC_RendrePlacable, silencieux, liste, 0, 0);
}

// ---- Menu entries ---------------------------------------------------------------------------------

namespace {

bool EntreeEtatSac(TypeModificationEtatCours action, bool depuisSelection, bool silencieux, uint8_t filtre) {
  // `silencieux` governs the question and the final refresh here. The worker ignores it, so its
  // messages and its new selection happen either way.
  TListeCours liste = depuisSelection ? ListeCoursSelectionnes() : ListeCoursExtraits();
  if (!silencieux) {
    std::string texte;
    // 0xFF matches no course state and stands for "not exactly one existing course", so the
    // special warning below is skipped.
    uint8_t etatSeul = 0xFF;
    if (liste.Nombre() == 1) {
      GarderPositionCoursSac garde;
      if (AllerCoursSac(liste[0])) etatSeul = TableCours->Etat;
    }
    // A single locked course gets its own warning before being unplaced. With several courses the
    // ordinary question is enough, as the worker then protects both locked states.
    if (action == MEC_Depositionner && (etatSeul == kEtatVerrouille || etatSeul == kEtatVerrouilleSouple)) {
      texte = TraduireCle("SupConstAttention,_ce_cours_est_verrouill\xE9_!9") + "\r\n" +
              TraduireCle("SupAffCoursConfirmationDepositionCoursVerrouille");
    } else {
      int32_t nombre = liste.Nombre();
      // One split course stands for several courses.
      if (action == MEC_Depositionner && depuisSelection && DescriptionSelection != nullptr &&
          DescriptionSelection->NombreCoursEntiers == 1)
        nombre = 2;
      texte = TraduireCle(CleConfirmationEtatSac(action)) + " " + MotsSujetCours(depuisSelection, nombre) + " ?";
    }
    if (!ConfirmerActionCours(texte)) return false;
  }
  bool change = false;
  if (action == MEC_Depositionner)
    change = AppliquerDepositionnement(silencieux, 0, liste);
  else
    change = AppliquerModificationEtat(action, silencieux, liste, filtre, 0);
  // Runs even when nothing changed, once the user has confirmed.
  if (!silencieux) MontrerDescriptionEtRafraichir();
  return change;
}

}  // namespace

// The menu entries differ only in the action and the filter: unplacing and the two placeable
// changes pass 0, the locks and the unlock pass on the caller's filter.
bool DepositionnerCours(bool selection, bool silencieux) {
  return EntreeEtatSac(MEC_Depositionner, selection, silencieux, 0);
}
bool RendreNonPlacablesCours(bool selection, bool silencieux) {
  return EntreeEtatSac(MEC_RendreNonPlacable, selection, silencieux, 0);
}
bool RendrePlacablesCours(bool selection, bool silencieux) {
  return EntreeEtatSac(MEC_RendrePlacable, selection, silencieux, 0);
}
bool VerrouillerCours(bool selection, bool silencieux, uint8_t filtre) {
  return EntreeEtatSac(MEC_Verrouiller, selection, silencieux, filtre);
}
bool VerrouillerSoupleCours(bool selection, bool silencieux, uint8_t filtre) {
  return EntreeEtatSac(MEC_VerrouillerSouple, selection, silencieux, filtre);
}
bool DeverrouillerCours(bool selection, bool silencieux, uint8_t filtre) {
  return EntreeEtatSac(MEC_Deverrouiller, selection, silencieux, filtre);
}

bool ModifierEtatSelection(bool silencieux) {
  TListeCours liste = ListeCoursSelectionnes();
  // The union decides what the window offers, so an action may be chosen that some of the courses
  // refuse; the worker drops those and the counts show it.
  TypeSetModificationsEtatCours autorisees = ActionsAutoriseesListe(liste);
  // Several courses: the window offers what one of them allows; none allowing anything is told as
  // for one course.
  if (!liste.Vide() && autorisees == 0) {
    InformerActionCours(TraduireCle("SupAffCoursModificationPorprietesPlacementImpossible"));
    return false;
  }
  if (liste.Vide()) return false;
  // The starting value is only a placeholder: the choice is used only when the window answers
  // true.
  TypeModificationEtatCours choisie = MEC_Depositionner;
  if (!ServicesActionsCours.ChoisirModificationEtatCours(autorisees, choisie)) return false;
  if (!silencieux && !ConfirmerActionCours(TraduireCle("SupAffCoursConfirmationChangerProprietesPlacement")))
    return false;
  // Passes mode 1 where the menu entries pass 0; the value makes a difference only if unplacing
  // was chosen.
  const bool change = AppliquerModificationEtat(choisie, silencieux, liste, 0, 1);
  if (!silencieux) MontrerDescriptionEtRafraichir();
  return change;
}

}  // namespace velcor::ecrans
