/*
 * Applies week changes typed in the main window's week bar or in the course sheet to the selected
 * courses, to the working period or to one resource's presence. Entering a bar editor stores its
 * value in `entreeDomaine`; leaving it compares, and a real change goes through
 * `AppliquerEditeurSemaines` to the routine for that row. Those for courses and resources build a
 * modification from set differences, sort the courses into accepted and refused, ask for
 * confirmation and then modify the accepted ones. Much of the work reads the current record of
 * `TableCours`, so loops that move it save and restore its position. `InstallerDomaineCours`
 * connects all this to the window's hooks and `RetirerDomaineCours` disconnects it.
 */
#include "screens/courses/DomaineCours.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "controls/FichePanelORZMessage.h"
#include "controls/MultiListes.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ressources.h"
#include "courses/SemainesLibresCours.h"
#include "network/users/DroitsUtilisateur.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/ManipulationCours.h"
#include "placement/CommandesPlacement.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/EConvertError.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/ModificationPeriodeLocale.h"
#include "screens/courses/SaisieDomaine.h"
#include "screens/courses/SupAffCours.h"
#include "shell/BarreSemaines.h"
#include "shell/EcranPrincipal.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

using controls::TCustomDomaine;
using controls::TObjetDomaine;
using D = TypeDomaineHebdomadaire;

// What was remembered when the user entered an editor of the bar.
struct EntreeEditeur {
  // Row being edited, as numbered by `GenreEditeurSemaines`: 1 work filter, 2 week domain, 3
  // placed weeks, 4 resource, 0 none.
  int Genre = 0;
  D Valeur;
  // True if some weeks were hatched on entry; leaving then applies the weeks even when the value
  // has not changed.
  bool AvecHachures = false;
  int32_t Nombre = 0;
  // Set once the user has been told that the number is out of range, so that leaving the editor
  // drops the entry instead of applying it.
  bool MessageNombreMontre = false;
};
// One record serves the whole bar, so one editor at a time can be followed; each entry resets it.
EntreeEditeur entreeDomaine;

// The selection kept aside while the period of work is empty.
std::vector<uint32_t> selectionGardee;
// Tells "a selection is kept" apart from an empty vector, and stops a second change of period from
// overwriting the first kept selection.
bool avecSelectionGardee = false;

std::string TexteDeCle(const char* cle) { return Traduire(cle); }

// Keys whose accented letter is followed by a hexadecimal digit, written in two pieces.
constexpr char kCleDefaut[] = "SupConstD\xE9" "faut1";
constexpr char kCleNombreSeancesPositif[] = "SupConstLe_nombre_de_s\xE9" "ances_doit_\xEA" "tre_stricteme9";

void Informer(const char* cle) {
  controls::OrzMessageDlg(true, Traduire(cle), std::string(), controls::GM_Information, controls::mdbOk);
}

// The slot count of the week: a place that stands for none.
int32_t AucunePlace() { return static_cast<int32_t>(NombrePlacesSemaine()); }

// States in which a course's own `Place` is used; in the others the course counts as having no
// place.
bool EtatPlace(uint8_t etat) { return etat == 1 || etat == 2 || etat == 5; }

// The first byte holds the length and the text starts at the second. The length is capped by
// `maximum`: a length byte of 12 with a maximum of 8 gives 8 characters, so a bad length cannot
// read past the field.
std::string NomCourt(const uint8_t* chaine, int32_t maximum) {
  const int32_t n = std::min<int32_t>(chaine[0], maximum);
  return std::string(reinterpret_cast<const char*>(chaine + 1), static_cast<std::size_t>(n));
}

// The callback is optional; when it is not connected, nothing is marked.
void MarquerModifiee() {
  if (Liaison.MarquerBaseModifiee) Liaison.MarquerBaseModifiee();
}

}  // namespace

// ---- The question -----------------------------------------------------------------------------------

std::string TexteQuestionSemaines(uint8_t effets, bool remplacer, bool avecPlace) {
  // Builds the message in order: effects on unplaced lessons, effects on placed ones, public
  // holidays, then the question. With `effets` at 0 the question is the whole text.
  std::string t;
  const bool nonPlacees = (effets & (kEffetUneSeanceNonPlacee | kEffetSeancesNonPlacees)) != 0;
  const bool placees = (effets & (kEffetUneSeancePlacee | kEffetSeancesPlacees)) != 0;
  if (effets != 0) {
    t = TexteDeCle(remplacer ? "SupAffDomaineTessalyVaRemplacer" : "SupAffDomaineTessalyVa");
    // Two effects are listed on separate dashed lines after a line break; a single one continues
    // the opening sentence after a space.
    const bool deux = nonPlacees && placees;
    t += deux ? "\r\n" : " ";
    if (nonPlacees) {
      if (deux) t += "   - ";
      const bool une = (effets & kEffetUneSeanceNonPlacee) != 0;
      t += TexteDeCle(remplacer ? (une ? "SupAffDomaineCreantUneSeanceNonPlacee" : "SupAffDomaineCreantDesSeancesNonPlacees")
                                : (une ? "SupAffDomaineAjouterUneSeanceNonPlacee"
                                       : "SupAffDomaineAjouterDesSeancesNonPlacees"));
      t += "\r\n";
    }
    if (placees) {
      if (deux) t += "   - ";
      const bool une = (effets & kEffetUneSeancePlacee) != 0;
      t += TexteDeCle(remplacer ? (une ? "SupAffDomainePlacantUneSeance" : "SupAffDomainePlacantDesSeances")
                                : (une ? "SupAffDomainePlacerUneSeanceSupplementaire"
                                       : "SupAffDomainePlacerPlusieursSeancesSupplementaires"));
      // The place is mentioned when the modification carries one of its own, not when each course
      // keeps its place.
      if (avecPlace) t += " " + TexteDeCle("SupAffDomaineALaPlaceDiagnostiquee");
      t += ".\r\n";
    }
  }
  if (effets & (kEffetUneSeanceFeriee | kEffetSeancesFeriees)) {
    t += TexteDeCle((effets & kEffetUneSeanceFeriee) ? "SupAffDomaineUneSeanceSurJourFerie"
                                                     : "SupAffDomaineCertainesSeancesSurJourFerie");
    t += "\r\n";
  }
  t += TexteDeCle("SupConstConfirmez-vous_cette_modification_?6");
  return t;
}

bool ConfirmerModificationSemaines(ModificationPeriode& m, TListeCours& liste, TListeCours& refuses,
                                   uint8_t* effetsSortie) {
  // This exit comes before `effetsSortie` is written, so the caller's value stays as it was.
  if (liste.Vide()) {
    Informer("SupAffDomaineAucunCoursAModifier");
    return false;
  }
  const int32_t aucune = AucunePlace();
  // Withdrawals alone skip both the check of limited-access resources and the computation of
  // consequences.
  const bool ajout = !m.AjoutPlacees.EstVide() || !m.AjoutDomaine.EstVide();
  uint8_t effets = 0;
  SauverPointeurCours();
  for (uint32_t c : liste.Valeurs()) {
    if (!XiAllerA(TableCours, c)) continue;
    const uint8_t etat = TableCours->Etat;
    bool refuse = CoursEnAccesLimite();
    // States 1 and 5 need their bit in the mask. With 0x22 (bits 1 and 5) both pass; with 0 a
    // course in either state is refused.
    if (!refuse && (etat == 1 || etat == 5) && !((m.EtatsVerrouillesModifiables >> etat) & 1u)) refuse = true;
    if (!refuse && ajout) {
      if (DomaineAvecRessourceEnAccesLimite(TableCours->SemainesPlacees & SemainesConsiderees)) {
        refuse = true;
      } else {
        // An unplaced course is judged without a place; a placed one at the place given by the
        // modification or, when there is none, at its own.
        const int32_t place = !EtatPlace(etat) ? aucune
                              : m.Place != aucune ? m.Place
                                                  : static_cast<int32_t>(TableCours->Place);
        // When replacing, the final set of weeks is judged; otherwise just the weeks that are
        // really new. With weeks {3,4} placed, {4,5} added and none withdrawn, replacing gives
        // {3,4,5} and adding gives {5}.
        const D semaines = m.Remplacer ? (TableCours->SemainesPlacees | m.AjoutPlacees) - m.RetraitPlacees
                                       : m.AjoutPlacees - (TableCours->SemainesPlacees - m.RetraitPlacees);
        // Each course adds what it will do: a course read later must not hide that an earlier one
        // loses sessions.
        effets |= ConsequencesAjoutSemaines(place, semaines, m.FeriesAutorises);
      }
    }
    // A number of 0 means that it is not being changed. For a placed course of 10 weeks, asking
    // for 11 raises the flag for one unplaced lesson and asking for 12 the flag for several.
    if (!refuse && EtatPlace(etat) && m.NombreSemaines != 0 &&
        static_cast<uint32_t>(m.NombreSemaines) != TableCours->NombreSemaines)
      effets |= static_cast<uint32_t>(m.NombreSemaines) == TableCours->NombreSemaines + 1 ? kEffetUneSeanceNonPlacee
                                                                                          : kEffetSeancesNonPlacees;
    // The two lists are changed in place: after the call `liste` holds what may be modified and
    // `refuses` what was turned down, and the callers hand both on to the modification.
    if (refuse) {
      liste.Retirer(c);
      refuses.Ajouter(c);
    }
  }
  RestaurerPointeurCours();
  // Written before the question is asked, so the caller gets the effects even if the user
  // declines.
  if (effetsSortie) *effetsSortie = effets;
  // Second emptiness test: the list had courses at the start, but each of them was refused.
  if (liste.Vide()) {
    Informer("SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies");
    return false;
  }
  return ConfirmerActionCours(TexteQuestionSemaines(effets, m.Remplacer, m.Place != aucune));
}

// ---- Entering and leaving an editor of the bar ------------------------------------------------------

int GenreEditeurSemaines(int editeur) {
  // The index in the array is the row's genre, so the order of the five entries matters. The
  // search runs from 4 down to 0: if two rows share a position the higher genre wins, and an
  // unknown position gives 0.
  const shell::LignesBarreSemaines& l = shell::LignesBarre;
  const int emplacements[5] = {l.Aucune, l.Filtre, l.Potentiel, l.Periode, l.Ressource};
  for (int genre = 4; genre >= 0; --genre)
    if (emplacements[genre] == editeur) return genre;
  return 0;
}

void EntrerEditeurSemaines(TObjetDomaine* panel, int editeur) {
  // Starting from a fresh record also clears the "message shown" flag of the previous edit.
  entreeDomaine = EntreeEditeur{};
  entreeDomaine.Genre = GenreEditeurSemaines(editeur);
  // Marked before the editor is looked up, so the row counts as being edited even when the panel
  // has no domain there.
  shell::LigneEnEdition = entreeDomaine.Genre;
  TCustomDomaine* d = panel ? panel->GetDomaine(editeur) : nullptr;
  if (d == nullptr) return;
  if (d->EditionDomaine()) {
    entreeDomaine.Valeur = d->Domaine();
    // The comparison on leaving needs both the weeks and whether any were hatched, because
    // hatching can disappear while the set of weeks stays equal.
    entreeDomaine.AvecHachures = !d->Etat().SemainesHachurees.EstVide();
  }
  if (d->EditionValeur()) entreeDomaine.Nombre = d->Valeur();
}

void QuitterEditeurSemaines(TObjetDomaine* panel) {
  TCustomDomaine* d = panel ? panel->EditeurActif() : nullptr;
  const int genre = entreeDomaine.Genre;
  // Nothing left to read, or a number already reported as invalid: the edit is closed without
  // applying anything.
  if (d == nullptr || entreeDomaine.MessageNombreMontre) {
    entreeDomaine.Genre = 0;
    shell::LigneEnEdition = shell::EditionAucune;
    return;
  }
  // A changed number is handled before the weeks and ends the method. The week-domain row goes
  // along as `autre`, because the number editor is not where the weeks are chosen.
  if (d->EditionValeur() && d->Valeur() != entreeDomaine.Nombre) {
    AppliquerEditeurSemaines(true, genre, panel, d, panel->GetDomaine(shell::LignesBarre.Potentiel));
    return;
  }
  // Unchanged means no week editor, or equal weeks with no hatching on entry. Entering with {1,2}
  // where 2 is hatched and leaving with {1,2} is still applied.
  if (!d->EditionDomaine() || (!entreeDomaine.AvecHachures && d->Domaine() == entreeDomaine.Valeur)) {
    entreeDomaine.Genre = 0;
    // The work filter keeps its row "being edited" while it is empty, so that it comes back.
    if (genre != 1 || !d->Domaine().EstVide()) shell::LigneEnEdition = shell::EditionAucune;
    return;
  }
  AppliquerEditeurSemaines(false, genre, panel, d, d);
}

bool AppliquerEditeurSemaines(bool nombre, int genre, TObjetDomaine* panel, TCustomDomaine* editeur,
                              TCustomDomaine* autre) {
  // Weeks without a known row have no target, which counts as success; a number is applied
  // whatever the row.
  if (!nombre && genre == 0) return true;
  bool resultat = true;
  if (nombre) {
    resultat = AppliquerSemainesAuxCours(true, genre, panel, editeur, autre);
  } else {
    switch (genre) {
      case 1:
        // Returns before the common ending, so `entreeDomaine.Genre` and `LigneEnEdition` keep the
        // row open.
        if (editeur->Domaine().EstVide()) {
          // An emptied work filter stays in edit; it comes back by itself after a while.
          RedessinerBarreSemaines = true;
          return true;
        }
        AppliquerSemainesPeriode(autre->Domaine());
        break;
      case 2:
      case 3: resultat = AppliquerSemainesAuxCours(false, genre, panel, editeur, autre); break;
      case 4: resultat = AppliquerPresenceRessource(editeur); break;
      default: break;
    }
  }
  // Reached whether the change succeeded or was refused, so the display is rebuilt from the stored
  // data. The edit state is cleared after this refresh, not before it.
  shell::RafraichirAffichageCourant(true, true, true, false);
  entreeDomaine.Genre = 0;
  shell::LigneEnEdition = shell::EditionAucune;
  RedessinerBarreSemaines = true;
  return resultat;
}

void AppliquerSemainesPeriode(const D& semaines) {
  const TDescriptionCours* d = DescriptionSelection;
  const bool selection = d != nullptr && d->Cours.Nombre > 0;
  // Going to or from an empty period, the selection is copied before the period and the filter
  // change. Example: with courses 12 and 15 selected, emptying the period keeps {12,15}; choosing
  // week 10 later selects them again and forgets the copy. The flag keeps a second emptying from
  // replacing the copy.
  if ((semaines.EstVide() || SemainesPeriode.EstVide()) && selection && !avecSelectionGardee) {
    selectionGardee.assign(d->Cours.Valeurs, d->Cours.Valeurs + d->Cours.Nombre);
    avecSelectionGardee = true;
  }
  DefinirSemainesPeriode(semaines);
  ReappliquerFiltreSemaines();
  if (!semaines.EstVide() && avecSelectionGardee) {
    TListeCours liste;
    // Courses deleted in the meantime are no longer found in the table and drop out of the
    // restored selection.
    for (uint32_t c : selectionGardee)
      if (XiAllerA(TableCours, c)) liste.Ajouter(c);
    SelectionnerListeCours(liste, true);
    selectionGardee.clear();
    avecSelectionGardee = false;
  }
  // Keeps the bar's filter row in step when the period was changed from elsewhere; an equal value
  // is not written again.
  if (shell::EcranPrincipal != nullptr)
    if (TCustomDomaine* filtre = shell::EcranPrincipal->ObjetDomaine->GetDomaine(shell::LignesBarre.Filtre))
      if (filtre->Domaine() != semaines) filtre->SetDomaine(semaines);
}

// ---- The week domain and placed weeks of the selected courses -----------------------------------------

bool AppliquerSemainesAuxCours(bool nombre, int genre, TObjetDomaine* panel, TCustomDomaine* editeur,
                               TCustomDomaine* autre) {
  TDescriptionCours* description = DescriptionSelection;
  if (description == nullptr || editeur == nullptr) return false;
  ModificationPeriode m;
  m.Remplacer = false;
  m.FeriesAutorises = ParametresUtilisateur().PlacementSurJoursFeries() != 0;
  m.Place = AucunePlace();
  // Weeks outside the active domain are never read as a choice of the user.
  const D editables = editeur->DomaineActif();
  // `e` holds the weeks clearly chosen and `f` the editable weeks left out. A hatched week that is
  // still on belongs to neither and stays as it is in each course: with 1 to 5 editable, {1,2,3}
  // shown and 3 hatched, `e` is {1,2} and `f` is {4,5}.
  const D e = editables & (editeur->Domaine() - editeur->Etat().SemainesHachurees);
  const D f = editables - editeur->Domaine();
  if (nombre) {
    // A change of number carries no weeks to add or withdraw.
    m.NombreSemaines = editeur->Valeur();
  } else if (genre == 3) {
    if (panel != nullptr && panel->ValeurRemplaceeParBouton()) {
      m.AjoutPlacees = e;
      // Replacing withdraws every week outside `e`, including those that were not editable, so the
      // chosen weeks become the whole set.
      m.RetraitPlacees = kDomaineComplet - e;
      m.Remplacer = true;
    } else {
      // Weeks on which the courses differ are taken out of `tous`, so choosing one adds it. With
      // {1,2,3} in the description and {1,3} differing, `tous` is {2}, and choosing {1,2} adds
      // {1}.
      const D tous = description->SemainesPlacees - description->SemainesPlaceesDiffer;
      m.AjoutPlacees = e - tous;
      m.RetraitPlacees = f & description->SemainesPlacees;
    }
  } else {
    // Same reckoning as for the placed weeks, on the week domain.
    const D tous = description->SemainesDomaine - description->SemainesDomaineDiffer;
    m.AjoutDomaine = e - tous;
    m.RetraitDomaine = f & description->SemainesDomaine;
  }
  // Bits 1 and 5, the locked states tested in `ConfirmerModificationSemaines`, less the protected
  // ones: if state 5 is protected, 0x02 remains.
  const uint8_t autorises = static_cast<uint8_t>(0x22u & ~EtatsCoursProteges);
  m.EtatsVerrouillesModifiables = autorises;

  // The courses: a fraction whose whole course is selected too goes with it.
  TListeCours liste, refuses, problemes;
  // A whole course stands for its fractions, so even when selected alone it is treated as several
  // courses if a problem comes up.
  bool entierParmi = false;
  SauverPointeurCours();
  const std::vector<uint32_t> selection(description->Cours.Valeurs, description->Cours.Valeurs + description->Cours.Nombre);
  for (uint32_t c : selection) {
    if (!XiAllerA(TableCours, c)) continue;
    if (TableCours->Genre == kGenreFraction) {
      const uint32_t entier = CoursEntierDe(c);
      if (entier != 0 && std::find(selection.begin(), selection.end(), entier) != selection.end()) continue;
    }
    if (TableCours->Genre == kGenreCoursEntier) entierParmi = true;
    // Each course is tested on its own copy, so whatever the test writes there cannot reach the
    // next course or the final modification.
    ModificationPeriode essai = m;
    switch (TesterModificationPeriode(essai, false)) {
      case 0:
      case 1: liste.Ajouter(c); break;
      // Result 3 keeps the course in the list but also marks it as a problem, to be settled before
      // anything is modified.
      case 3:
        liste.Ajouter(c);
        problemes.Ajouter(c);
        break;
      default: refuses.Ajouter(c); break;
    }
  }
  RestaurerPointeurCours();

  bool abandon = false, supprimer = false;
  if (!problemes.Vide()) {
    // The weeks cannot be chosen again for several courses at once: none is modified, and the user
    // may just extract the ones that caused the problem.
    if (selection.size() > 1 || entierParmi) {
      bool coche = false;
      controls::InformerAvecCaseACocher(
          Traduire("SupAffDomaineUnCoursPoseProbleme") + "\r\n" + Traduire("SupAffDomaineAucunCoursModifies"),
          Traduire("SupAffDomaineExtraireCoursPb"), true, false, coche, std::string());
      if (coche) {
        // The extraction takes the courses' identifiers, not the table numbers held in the lists.
        std::vector<int32_t> idents;
        for (uint32_t c : problemes)
          if (XiAllerA(TableCours, c)) idents.push_back(TableCours->Identifiant);
        DefinirExtractionCours(idents);
      }
      abandon = true;
    } else {
      // One course: the user chooses its weeks again in the week-domain window.
      const uint32_t c = problemes[0];
      SauverPointeurCours();
      XiAllerA(TableCours, c);
      // Mode 2 edits the week domain together with the number of weeks, mode 3 the placed weeks.
      const uint8_t mode = (nombre || genre == 2) ? 2 : 3;
      // For a change of number, `autre` is the week-domain row and supplies the starting weeks;
      // without it the editor's own weeks are used.
      D semaines = (autre ? autre : editeur)->Domaine();
      int32_t valeur = nombre ? editeur->Valeur() : 0;
      bool cumulable = false;
      const D vide;
      if (!EditerPeriode(mode, true, editeur, cumulable, supprimer, false, false, vide, vide, vide, semaines, valeur)) {
        abandon = true;
      } else if (!supprimer) {
        ModificationPeriode r = m;
        // The first differences came from the description of the selection; they are cleared and
        // worked out again from this course's own record. With a domain of {1,2,3}, all editable,
        // and {2,3,4} chosen, week 4 is added and week 1 withdrawn.
        r.AjoutDomaine = r.RetraitDomaine = r.AjoutPlacees = r.RetraitPlacees = kDomaineVide;
        r.Remplacer = false;
        if (mode == 2) {
          r.AjoutDomaine = editables & (semaines - TableCours->DomaineSemaines);
          r.RetraitDomaine = editables & (TableCours->DomaineSemaines - semaines);
          r.NombreSemaines = valeur;
        } else {
          r.AjoutPlacees = editables & (semaines - TableCours->SemainesPlacees);
          r.RetraitPlacees = editables & (TableCours->SemainesPlacees - semaines);
          r.NombreSemaines = 0;
        }
        // Confirming the window without a real change counts as giving up, which avoids a
        // confirmation for nothing.
        const bool rien = r.AjoutDomaine.EstVide() && r.RetraitDomaine.EstVide() && r.AjoutPlacees.EstVide() &&
                          r.RetraitPlacees.EstVide() &&
                          (r.NombreSemaines == 0 || static_cast<uint32_t>(r.NombreSemaines) == TableCours->NombreSemaines);
        if (rien) abandon = true;
        m = r;
      }
      RestaurerPointeurCours();
    }
  }

  bool fait = false;
  if (!abandon) {
    if (supprimer) {
      // The dialogue asked to take the course away, on all its weeks (not its whole split course).
      SauverPointeurCours();
      if (XiAllerA(TableCours, problemes[0])) fait = SupprimerCoursCourant(false, 0, true) > 0;
      RestaurerPointeurCours();
    } else {
      // Locked courses can be changed one at a time: with two or more in the list the mask is 0
      // and the confirmation refuses states 1 and 5.
      m.EtatsVerrouillesModifiables = liste.Nombre() == 1 ? autorises : uint8_t{0};
      // Weeks taken from the courses are taken from their resources too: a resource left present on
      // a week its course no longer takes is a fault the base's check reports.
      m.Retirer = !m.RetraitPlacees.EstVide() || !m.RetraitDomaine.EstVide();
      // The confirmation comes first because it also moves refused courses out of `liste`; the
      // modification then works on what is left.
      if (ConfirmerModificationSemaines(m, liste, refuses)) fait = ModifierPeriodeListe(m, liste, refuses, true);
    }
    MarquerModifiee();
  }
  if (abandon) {
    RedessinerBarreSemaines = true;
    return false;
  }
  return fait;
}

// ---- The presence weeks of a resource of the selected courses -----------------------------------------

namespace {

// The node at a 1-based rank of the description's list.
TNoeudRessource* NoeudDomaineAuRang(TDescriptionCours* d, int32_t rang) {
  // Ranks start at 1; a rank of 0, one past the end or a null description gives null.
  int32_t i = 1;
  for (TNoeudRessource* n = d ? d->PremierNoeud : nullptr; n != nullptr; n = n->Suivant, ++i)
    if (i == rang) return n;
  return nullptr;
}

}  // namespace

bool VerifierPresenceRessource(uint32_t ressource, ModificationRessource& m, TListeCours& liste, TListeCours& refuses) {
  const bool ajout = !m.SemainesAjout.EstVide();
  const bool retrait = !m.SemainesRetrait.EstVide();
  bool indisponible = false;
  const bool salle = XiAllerA(TableRessources, ressource) && TableRessources->Genre == kGenreSalle;
  // Worked out once before the loop, since it depends on the room and not on the course.
  const bool salleLimitee = salle && RessourceEnAccesLimitePour(ressource);
  SauverPointeurCours();
  for (uint32_t c : liste.Valeurs()) {
    if (!XiAllerA(TableCours, c)) continue;
    const bool coursLimite = CoursEnAccesLimite();
    // A room: refused when it is in limited access, or the course is and the user may not manage the
    // rooms of protected courses; another resource: when the course is in limited access.
    const bool interdit = salle ? (salleLimitee || (coursLimite && !reseau::DroitGererSallesCoursProteges())) : coursLimite;
    if ((ajout || retrait) && interdit) {
      liste.Retirer(c);
      refuses.Ajouter(c);
      continue;
    }
    // The availability test below needs both the course and the resource as current records; it
    // concerns added weeks alone.
    if (!ajout || !XiAllerA(TableRessources, ressource)) continue;
    // Courses with no lesson in the added weeks cannot clash. For the others, one added week that
    // is not free is enough to set the flag; the course stays in the list and just the question
    // changes.
    const D x = m.SemainesAjout & TableCours->SemainesPlacees;
    if (!x.EstVide() && SemainesLibresALaPlace(true, m.SemainesAjout, 0, 0) != m.SemainesAjout) indisponible = true;
  }
  RestaurerPointeurCours();
  if (liste.Vide()) {
    Informer("SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies");
    return false;
  }
  // This question replaces the usual confirmation, so the user answers once.
  if (indisponible)
    return controls::OrzMessageDlg(true,
                                   Traduire("SupConstLa_ressource_nest_pas_disponible_pendan6") + "\r\n" +
                                       Traduire("SupConstVoulez-vous_laffecter_lorsquelle_est_d6"),
                                   std::string(), controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) == 6;
  return ConfirmerActionCours(Traduire("SupConstConfirmez-vous_cette_modification_?6"));
}

bool AppliquerPresenceNoeud(TNoeudRessource* noeud, const D& valeur, const D& editables, const D& hachurees) {
  TDescriptionCours* description = DescriptionSelection;
  if (description == nullptr || noeud == nullptr) return false;
  const uint32_t ressource = noeud->Ressource;
  const D auMoinsUn = noeud->SemainesPresence;
  // Weeks on which the resource is present without any absence recorded. With presence {1,2,3} and
  // absence {3}, `tous` is {1,2}: choosing week 3 adds it and leaving it out withdraws it.
  const D tous = noeud->SemainesPresence - noeud->SemainesAbsence;
  const D e = editables & (valeur - hachurees);
  const D f = editables - valeur;
  D ajout = e - tous, retrait = f & auMoinsUn;
  const std::vector<uint32_t> selection(description->Cours.Valeurs, description->Cours.Valeurs + description->Cours.Nombre);
  bool abandon = false;
  // An emptied row is not applied as it stands: several courses or a whole course end with a
  // message, and a single course goes through the window.
  if (valeur.EstVide()) {
    bool entier = false;
    SauverPointeurCours();
    for (uint32_t c : selection)
      if (XiAllerA(TableCours, c) && TableCours->Genre == kGenreCoursEntier) entier = true;
    RestaurerPointeurCours();
    if (selection.size() > 1 || entier) {
      Informer("SupAffDomaineUnCoursPoseProbleme");
      abandon = true;
    } else if (!selection.empty()) {
      // One course: its resource's weeks are chosen again in the week-domain window.
      SauverPointeurCours();
      // The window is opened on the current course and resource, so both positions are saved, and
      // restored in the reverse order.
      SauverPositionRessources();
      XiAllerA(TableCours, selection.front());
      XiAllerA(TableRessources, ressource);
      D semaines = valeur;
      int32_t nombre = 0;
      bool cumulable = false, enlever = false;
      const D vide;
      // There is no bar editor at hand here; this temporary domain passes the editable and hatched
      // weeks to the window.
      controls::TCustomDomaine source;
      source.SetDomaineActif(editables);
      source.SetSemainesHachurees(hachurees);
      if (!EditerPeriode(4, false, &source, cumulable, enlever, false, false, vide, vide, vide, semaines, nombre)) {
        abandon = true;
      } else {
        // Taken away: the resource leaves every week it holds in the course.
        if (enlever) semaines = kDomaineVide;
        ajout = (semaines & editables) - tous;
        retrait = (editables - semaines) & auMoinsUn;
        // Wider than the line above: the weeks that were not editable are withdrawn as well.
        if (enlever) retrait = auMoinsUn;
      }
      RestaurerPositionRessources();
      RestaurerPointeurCours();
    }
  }
  if (abandon) {
    // The refresh puts the stored weeks back on display in place of the abandoned entry.
    shell::RafraichirAffichageCourant(true, true, true, false);
    return false;
  }
  // Nothing to change is a success, with no question asked.
  if (ajout.EstVide() && retrait.EstVide()) return true;
  // Weeks locked for the whole base are left out of both sets: adding {4,5} with week 5 locked
  // adds {4}.
  const D verrouillees = ParametresDeLaBase().DomaineVerrouillage();
  ModificationRessource m;
  m.SemainesAjout = ajout - verrouillees;
  m.SemainesRetrait = retrait - verrouillees;
  m.AjouterSiAbsente = false;
  m.GarderLibres = true;
  TListeCours liste, refuses;
  for (uint32_t c : selection) liste.Ajouter(c);
  bool fait = false;
  if (VerifierPresenceRessource(ressource, m, liste, refuses)) fait = ModifierRessourceListe(ressource, m, liste, refuses, true);
  MarquerModifiee();
  return fait;
}

bool AppliquerPresenceRessource(controls::TCustomDomaine* editeur) {
  TFicheCours* fiche = FicheCours();
  // Anything but exactly one selected row means there is nothing to apply, reported as success so
  // that the edit closes normally.
  if (editeur == nullptr || fiche == nullptr || fiche->PositionsSelectionnees.Nombre != 1) return true;
  TNoeudRessource* noeud = NoeudDomaineAuRang(DescriptionSelection, static_cast<int32_t>(fiche->PositionsSelectionnees.Valeurs[0]));
  return AppliquerPresenceNoeud(noeud, editeur->Domaine(), editeur->DomaineActif(), editeur->Etat().SemainesHachurees);
}

void SignalerNombreSeancesInvalide(TObjetDomaine* panel, int editeur) {
  TDescriptionCours* d = DescriptionSelection;
  TCustomDomaine* e = panel ? panel->GetDomaine(editeur) : nullptr;
  std::string texte;
  // The precise messages depend on the state of one course; with none or several selected a
  // general text is used.
  if (d == nullptr || d->Cours.Nombre != 1) {
    texte = Traduire("SupAffDomaineUnCoursPoseProbleme");
  } else {
    SauverPointeurCours();
    const bool place = XiAllerA(TableCours, d->Cours.Valeurs[0]) && EtatPlace(TableCours->Etat);
    RestaurerPointeurCours();
    // Without an editor the minimum is taken as 1, which leads to the text without a number. A
    // minimum of 3 on a placed course puts 3 in the text.
    const int32_t minimum = e ? e->ValeurMinimale() : 1;
    if (!place)
      texte = Traduire(kCleNombreSeancesPositif);
    else if (minimum <= 1)
      texte = Traduire("SupAffDomaineNbSeanceEntre") + " " + Traduire("SupAffDomainePasvaleurInferieure");
    else
      texte = Traduire("SupAffDomaineNbSeancesEntre") + std::to_string(minimum) + " " +
              Traduire("SupAffDomainePasvaleurInferieure");
  }
  controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
  // `QuitterEditeurSemaines` reads this flag and closes the edit without applying the rejected
  // number.
  entreeDomaine.MessageNombreMontre = true;
}

// ---- Calendars ---------------------------------------------------------------------------------------

void DessinerCalendrierCombo(QPainter& p, int index, const QRect& r) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  police.setBold(true);
  p.setFont(police);
  p.fillRect(r, Qt::white);
  std::string texte;
  // The first entry shows the fixed default label and needs no calendar table.
  if (index == 0) {
    texte = Traduire(kCleDefaut);
  } else if (TableCalendriers != nullptr) {
    // Drawing moves the current calendar, so the position is put back afterwards; a repaint must
    // not change the record other code is using.
    SauverPositionCalendriers();
    // List entries count from 0 and ranks from 1, in name order: entry 2 shows the calendar of
    // rank 3. A rank with no calendar gives 0 and the text stays empty.
    const uint32_t numero = XiNumeroAuRang(TableCalendriers, index + 1, kIndexNomCalendrier);
    if (numero != 0 && XiAllerA(TableCalendriers, numero)) texte = NomCourt(TableCalendriers->Nom, kLongueurNomCalendrier);
    RestaurerPositionCalendriers();
  }
  p.setPen(Qt::black);
  p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, platform::VersQString(texte));
}

// Unlike the drawing routine, this one leaves `TableCalendriers` on the chosen calendar and
// records it in `CalendrierChoisi`, which `SuivreCalendrierSelection` compares afterwards.
void AppliquerCalendrierAuDomaine(TObjetDomaine* panel, int index) {
  if (index < 0 || panel == nullptr || TableCalendriers == nullptr) return;
  const uint32_t numero = XiNumeroAuRang(TableCalendriers, index + 1, kIndexNomCalendrier);
  if (numero == 0 || !XiAllerA(TableCalendriers, numero)) return;
  CalendrierChoisi = numero;
  MarquerModifiee();
  // The order must match that of `Periodes` and `NomsPeriodes`: T takes entry 0 and P1 to P4 take
  // entries 1 to 4.
  const int boutons[kNombrePeriodesCalendrier] = {controls::BoutonT, controls::BoutonP1, controls::BoutonP2,
                                                  controls::BoutonP3, controls::BoutonP4};
  for (int k = 0; k < kNombrePeriodesCalendrier; ++k) {
    panel->SetBoutonDomaine(boutons[k], TableCalendriers->Periodes[k]);
    panel->SetLibelleBouton(boutons[k], NomCourt(TableCalendriers->NomsPeriodes[k], kLongueurNomPeriode));
  }
}

void PreparerCalendriersDomaine(TObjetDomaine* panel) {
  if (panel == nullptr) return;
  // A first date of 0 counts as not set. A date that cannot be converted leaves the panel's first
  // day as it was, and the rest of the preparation goes on.
  if (ParametresDeLaBase().PremiereDate() != 0) {
    try {
      panel->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
    } catch (const platform::EConvertError&) {
    }
  }
  panel->SurDrawItemCalendrier = [](TObjetDomaine*, QPainter& p, int index, const QRect& r) {
    DessinerCalendrierCombo(p, index, r);
  };
  panel->SurChangeCalendrier = [](TObjetDomaine* objet, int index) { AppliquerCalendrierAuDomaine(objet, index); };
  panel->SetNombreCalendriers(NombreCalendriers());
  panel->SetSemainesCalendaires(SemainesCalendairesUtilisateur());
  // Done last, once the handlers and the number of calendars are in place, so that the panel opens
  // on the same entry as the main bar.
  if (shell::EcranPrincipal != nullptr && shell::EcranPrincipal->ObjetDomaine != nullptr)
    panel->SetItemIndexCalendriers(shell::EcranPrincipal->ObjetDomaine->ItemIndexCalendriers());
}

// Moves the bar to a calendar used by the classes, groups or options of the one selected course.
// Answers true when the chosen calendar really changed.
bool SuivreCalendrierSelection() {
  const TListeCours selection = ListeCoursSelectionnes();
  if (selection.Nombre() != 1 || TableCours == nullptr || TableCalendriers == nullptr || TableRessources == nullptr)
    return false;
  TObjetDomaine* barre = shell::EcranPrincipal ? shell::EcranPrincipal->ObjetDomaine : nullptr;
  if (barre == nullptr) return false;
  std::vector<uint32_t> calendriers;
  SauverPointeurCours();
  if (XiAllerA(TableCours, selection[0])) {
    SauverPositionRessources();
    for (const LienCoursCourant& l : LiensCoursCourant()) {
      if (l.Genre != kGenreClasse && l.Genre != kGenreTD && l.Genre != kGenreOption) continue;
      const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, l.Ressource));
      // A calendar of 0 means that the resource has none.
      if (r != nullptr && r->Classe.Calendrier != 0) calendriers.push_back(r->Classe.Calendrier);
    }
    RestaurerPositionRessources();
  }
  RestaurerPointeurCours();
  // A choice that already suits one of the resources is kept. With calendars {4,7} found, 7 chosen
  // stays, while 2 chosen gives way to 4, the first found.
  if (calendriers.empty() ||
      std::find(calendriers.begin(), calendriers.end(), CalendrierChoisi) != calendriers.end())
    return false;
  // Rank in the same name order as the list, turned back into a list index below by taking 1 off;
  // under 1 the calendar was not found.
  const int32_t rang = XiRangDuNumero(TableCalendriers, calendriers.front(), kIndexNomCalendrier);
  if (rang < 1) return false;
  // The bar's list applies the calendar it shows (`AppliquerCalendrierAuDomaine`).
  barre->SetItemIndexCalendriers(rang - 1);
  // Checked on the result, since the choice itself is made by the list's handler and not here.
  return CalendrierChoisi == calendriers.front();
}

// ---- Wiring ------------------------------------------------------------------------------------------

void InstallerDomaineCours() {
  shell::CrochetsEcranPrincipal& c = shell::CrochetsPrincipal;
  // Looked up at each call rather than captured once, so the hooks can be installed before the
  // main window exists.
  auto barre = [] { return shell::EcranPrincipal ? shell::EcranPrincipal->ObjetDomaine : nullptr; };
  c.PreModificationDomaine = [barre](int n) { EntrerEditeurSemaines(barre(), n); };
  c.PostModificationDomaine = [barre](int) { QuitterEditeurSemaines(barre()); };
  c.SaisieValeurHorsInterval = [barre](int n) { SignalerNombreSeancesInvalide(barre(), n); };
  c.InfoSemaine = [](int semaine) { return TexteSemaine(semaine); };
  c.DessinerCalendrier = [](QPainter& p, int index, const QRect& r) { DessinerCalendrierCombo(p, index, r); };
  c.ChangerCalendrier = [](TObjetDomaine* panel, int index) { AppliquerCalendrierAuDomaine(panel, index); };
  // The course sheet's week editors: its subject row stands for the course period (mode 3) or the week
  // domain (mode 2), a resource row for that resource's presence weeks (mode 4).
  ServicesFicheCours.AppliquerEditionSemaines = [](uint8_t mode, int32_t position, const D& semaines) {
    TDescriptionCours* d = DescriptionSelection;
    if (d == nullptr) return;
    const TRecapitulatifSemaines& r = d->Recapitulatif;
    if (mode == 4) {
      // `position` is the 1-based rank of the resource; an unknown rank is ignored. The weeks with
      // an absence play the part of the hatched weeks.
      if (TNoeudRessource* n = NoeudDomaineAuRang(d, position)) AppliquerPresenceNoeud(n, semaines, r.Periode, n->SemainesAbsence);
      return;
    }
    // A temporary editor lets the sheet use the same path as the bar. It serves as both editor and
    // `autre`, and with no panel the replace-by-button case cannot arise.
    TCustomDomaine editeur;
    editeur.SetDomaineActif(mode == 3 ? r.PlaceesLibres : r.PotentielLibre);
    editeur.SetSemainesHachurees(mode == 3 ? r.PlaceesDiffer : r.PotentielDiffer);
    editeur.SetDomaine(semaines);
    AppliquerSemainesAuxCours(false, mode, nullptr, &editeur, &editeur);
  };
  // After the period's weeks changed: the selection's description and the view follow.
  Extraction.ApresFiltreSemaines = [] { MontrerDescriptionEtRafraichir(); };
  // The bar's resource row follows the course sheet: enabled while its subject row is not chosen,
  // marked with the diagnostics of the one resource row chosen.
  shell::FicheCoursBarre = [] {
    shell::FicheCoursPourBarre r;
    TFicheCours* fiche = FicheCours();
    // With no visible sheet the default answer is returned, with `AvecListes` not set here.
    if (fiche == nullptr || !fiche->isVisible() || fiche->MultiListes == nullptr) return r;
    r.AvecListes = true;
    r.PremiereListeSansSelection = fiche->MultiListes->GetListe(1)->NombreSelectionnes() == 0;
    // With no row or several rows chosen, the resource and its link keep their defaults.
    if (fiche->PositionsSelectionnees.Nombre == 1)
      if (const TNoeudRessource* n =
              NoeudDomaineAuRang(DescriptionSelection, static_cast<int32_t>(fiche->PositionsSelectionnees.Valeurs[0]))) {
        r.Ressource = n->Ressource;
        r.Lien = n->Relation;
      }
    return r;
  };
}

// Clears each hook set by `InstallerDomaineCours`; a hook added there needs its line here, or it
// would go on calling this code after removal.
void RetirerDomaineCours() {
  shell::CrochetsEcranPrincipal& c = shell::CrochetsPrincipal;
  c.PreModificationDomaine = nullptr;
  c.PostModificationDomaine = nullptr;
  c.SaisieValeurHorsInterval = nullptr;
  c.InfoSemaine = nullptr;
  c.DessinerCalendrier = nullptr;
  c.ChangerCalendrier = nullptr;
  Extraction.ApresFiltreSemaines = nullptr;
  ServicesFicheCours.AppliquerEditionSemaines = nullptr;
  shell::FicheCoursBarre = nullptr;
}

}  // namespace velcor::ecrans
