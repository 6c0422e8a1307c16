/*
 * Keeps the week bar in step with the current selection: which rows exist, which are enabled, and
 * which weeks each one shows, hatches, crosses or highlights. The menus' hook calls MettreAJour,
 * which settles T1 mode, row count and enabled rows, then calls Remplir if the selection's summary
 * changed or a redraw was asked for. For selected courses Remplir uses MarquerPlace, which turns
 * placement diagnostics for the slot under the template into week marks. Row lookups go through
 * the shared LignesBarre, so renumbering must come before them.
 */
#include "shell/BarreSemaines.h"

#include <algorithm>
#include <iterator>

#include <QPushButton>

#include "controls/ObjetDomaine.h"
#include "data/base/ParametresBase.h"
#include "courses/PeriodeTravail.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/Bloc.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/ManipulationCours.h"
#include "grid/MotsCreneaux.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "accounting/ServiceCFA.h"
#include "foundation/Xi.h"
#include "placement/Diagnostics.h"
#include "placement/ScoreCours.h"
#include "data/tables/Calendriers.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/EConvertError.h"
#include "platform/core/TexteQt.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

LignesBarreSemaines LignesBarre;
// While this names a row, Remplir leaves that row's weeks as the user has them and only restricts
// the others. RestaurerFiltre puts it back to EditionAucune.
int LigneEnEdition = EditionAucune;
bool SaisieDomaineOuverte = false;
TBarreSemaines BarreSemaines;

namespace {

constexpr platform::TColor kRouge = 255, kVert = 65280, kJaune = 65535, kBleuGris = 12418114, kAqua = 16776960;

using controls::TCustomDomaine;
using D = TypeDomaineHebdomadaire;

// Rows count from 1, so 0 and -1 both stand for a row that is absent. Callers must test the result
// for null.
TCustomDomaine* Ligne(controls::TObjetDomaine* barre, int numero) { return numero > 0 ? barre->GetDomaine(numero) : nullptr; }

void Vider(TCustomDomaine* d) {
  if (d == nullptr) return;
  d->SetDomaine(kDomaineVide);
  d->SetDomaineActif(kDomaineVide);
  d->SetSemainesHachurees(kDomaineVide);
  d->SetSemainesCroix(kDomaineVide);
  d->SetSemainesCroixSouples(kDomaineVide);
  d->SetSemainesFeriees(kDomaineVide);
  d->SetSemainesSignalees(kDomaineVide);
  d->SetSemainesSurlignees(kDomaineVide);
}

// Empties the editable weeks only. The weeks displayed and their marks stay, unlike with Vider.
void Inerte(TCustomDomaine* d) {
  if (d) d->SetDomaineActif(kDomaineVide);
}

D SemainesVerrouillees() { return ParametresDeLaBase().DomaineVerrouillage(); }

// A row's title, kept in the bar's list of titles too (the bar gives the list back at each layout).
void Titrer(controls::TObjetDomaine* barre, int numero, const std::string& titre) {
  TCustomDomaine* d = Ligne(barre, numero);
  if (d == nullptr) return;
  std::vector<std::string> libelles = barre->LibelleDomaines();
  // The list can be shorter than the row number: with two titles and row 4 it grows to four, the
  // third being empty, and index 3 is then written.
  if (static_cast<int>(libelles.size()) < numero) libelles.resize(static_cast<std::size_t>(numero));
  libelles[static_cast<std::size_t>(numero - 1)] = titre;
  barre->SetLibelleDomaines(libelles);
  d->SetLibelle(titre);
}

}  // namespace

void NumeroterLignesBarreSemaines(bool avecPotentiel) {
  // Without potential weeks one row gets -1 and the two after it move up, from 3 and 4 to 2 and 3.
  // This changes the numbers only; the bar itself has to be rebuilt by the caller.
  LignesBarre = avecPotentiel ? LignesBarreSemaines{0, 1, 2, 3, 4} : LignesBarreSemaines{0, 1, -1, 2, 3};
}

EtatPanneau EtatPanneauExclusif(const EntreesMenus& e) {
  EtatPanneau p;
  const bool droit = (e.Droits >> DroitActiverUsageExclusifM) & 1u;
  p.Vert = e.ConsultationTemporaire;
  // Temporary consultation shows the panel even to a user without the right. Ordinary consultation
  // hides it even from one who has it.
  p.Visible = (droit && !e.Consultation) || e.ConsultationTemporaire;
  p.BoutonVisible = e.UsageExclusifTenu;
  p.BoutonColore = droit;
  p.BoutonRouge = e.UsageExclusifTenu;
  // Being visible already implies that exclusive use is held, so the button can be pressed only by
  // its holder, with a base loaded and a mode that may be changed.
  p.BoutonActif = p.BoutonVisible && e.BaseChargee && e.ModeExclusifModifiable;
  return p;
}

bool ModeT1Actif(const EntreesMenus& e, const DrapeauxMenus& d, bool grilleDisponibilites) {
  return e.BaseChargee && d.Ressources && e.Genre == 3 && !e.GrilleZoom && !e.VueCoursRessource &&
         !grilleDisponibilites && !e.Planning && !e.PlanningHebdo;
}

// Works on plain values and touches no widget; MettreAJour gathers the inputs and applies the
// result. In T1 mode a row is enabled when it has weeks to show, otherwise according to the course
// selection and its context.
EtatsLignes CalculerEtatsLignes(const EntreesLignes& e, const LignesBarreSemaines& lignes) {
  EtatsLignes r;
  if (e.ModeT1) {
    r.Periode = !e.T1SemaineVide;
    r.Ressource = !e.T1CycleVide;
  } else {
    r.Periode = e.SelectionCours && (e.ContexteCours || e.ServicesAvecSelection);
    r.Potentiel = e.AvecPotentiel && r.Periode;
    // The conditional covers the whole "and": with a course context and a sheet that has lists,
    // either a first list without selection or a held mouse enables the row. In the other cases
    // only the held mouse does.
    r.Ressource = r.Periode && e.FicheAvecListes ? (e.PremiereListeSansSelection || e.SourisTenue) : e.SourisTenue;
  }
  const bool modifiable = !e.Consultation;
  // The order is the priority. With both resource and period enabled, the resource row becomes
  // active; in consultation neither is eligible and the choice falls to the filter.
  if (r.Ressource && modifiable)
    r.Active = lignes.Ressource;
  else if (r.Periode && modifiable)
    r.Active = lignes.Periode;
  else if (lignes.Potentiel > 0 && !e.ModeT1 && r.Potentiel && modifiable)
    r.Active = lignes.Potentiel;
  else if (r.Filtre)
    r.Active = lignes.Filtre;
  return r;
}

// ---- The place under the template ---------------------------------------------------------------------

int32_t PlaceSousGabarit() {
  // Takes the first grid whose template is shown, visible and starts inside the week, and gives -1
  // when there is none. MarquerPlace reads -1 as no place to evaluate.
  if (!GrilleZoomAffichee()) return -1;
  for (TGrilleZoom* g : GrillesAffichees())
    if (g->GabaritSelectionAffiche() && g->GabaritSelection() != nullptr && g->GabaritSelection()->Visible() &&
        g->GabaritSelection()->PremierCreneau < CreneauxParSemaine())
      return g->GabaritSelection()->PremierCreneau;
  return -1;
}

namespace {

// Leaves holiday weeks alone, which is why MarquerPlace empties them separately on the period row.
void ViderMarques(TCustomDomaine* d) {
  if (d == nullptr) return;
  d->SetSemainesCroix(kDomaineVide);
  d->SetSemainesCroixSouples(kDomaineVide);
  d->SetSemainesSurlignees(kDomaineVide);
  d->SetSemainesSignalees(kDomaineVide);
}

}  // namespace

void MarquerPlaceSousGabarit(TCustomDomaine* potentiel, TCustomDomaine* periode, TCustomDomaine* ressource,
                             bool avecPotentiel) {
  MarquerPlace(PlaceSousGabarit(), potentiel, periode, ressource, avecPotentiel);
}

void MarquerPlace(int32_t place, TCustomDomaine* potentiel, TCustomDomaine* periode, TCustomDomaine* ressource,
                  bool avecPotentiel) {
  const TDescriptionCours* d = DescriptionSelection;
  // A slot past the end of the week is treated like no slot: the marks are cleared and only the
  // holidays of a placed course can still appear.
  if (place >= CreneauxParSemaine()) place = -1;
  const bool seul = d != nullptr && d->Cours.Nombre == 1;
  // Old marks go before any test, so each early return below leaves clean rows instead of the
  // marks of the previous slot or course.
  ViderMarques(potentiel);
  ViderMarques(ressource);
  if (periode) {
    ViderMarques(periode);
    periode->SetSemainesFeriees(kDomaineVide);
  }
  if (!seul || TableCours == nullptr) return;
  // The work below moves the shared course table's cursor. From here on each way out must restore
  // it, or the code that was using the table would go on with another record.
  SauverPointeurCours();
  if (!XiAllerA(TableCours, d->Cours.Valeurs[0])) {
    RestaurerPointeurCours();
    return;
  }
  // Read now, while the cursor is known to be on the course; the state is needed again further
  // down, after other calls have moved through the table.
  const uint8_t etat = TableCours->Etat;
  const bool place_ = etat == 1 || etat == 2 || etat == 5;
  const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
  // A single placed course: the weeks in which its day falls on a public holiday.
  if (periode && place_ && static_cast<int32_t>(TableCours->Place) < CreneauxParSemaine())
    periode->SetSemainesFeriees(SemainesFerieesDuJour(static_cast<int32_t>(TableCours->Place) / parJour,
                                                      TableCours->SemainesPlacees, ParametresDeLaBase().PremiereDate()));
  const D verrouillees = SemainesVerrouillees();
  // The evaluation with diagnosis makes the diagnostics when none exist yet.
  if (place >= 0) {
    // Locked weeks are left out of the evaluation, and the user's setting decides whether placing
    // on public holidays is accepted.
    CalculerValeursPlacesCours(kDomaineComplet - verrouillees, true, true, false,
                               ParametresUtilisateur().PlacementSurJoursFeries() != 0);
    // Back to the selected course: all reads of TableCours below rely on the cursor being there,
    // wherever the evaluation left it.
    XiAllerA(TableCours, d->Cours.Valeurs[0]);
  }
  if (place >= 0 && Diagnostics != nullptr && place < Diagnostics->NombrePlaces()) {
    // The weeks the other fractions of a split course already hold.
    D soeurs;
    if (TableCours->Genre == kGenreFraction) {
      // The record number is kept because the cursor goes to the whole course and back.
      // Whole-course weeks minus the fraction's own leave those of its sisters: 1 to 10 minus 1 to
      // 4 gives 5 to 10. If the whole course is not found, the set stays empty.
      const uint32_t moi = XiNumeroCourant(TableCours);
      const uint32_t entier = CoursEntierDe(moi);
      if (entier != 0 && XiAllerA(TableCours, entier)) {
        soeurs = TableCours->SemainesPlacees;
        XiAllerA(TableCours, moi);
        soeurs -= TableCours->SemainesPlacees;
      }
    }
    // Sister weeks are taken out of each set, so that a week held by another fraction is not shown
    // as a hindrance to this one.
    const D tolerees = Diagnostics->SemainesTolerees(place, kFiltreDomaine) - soeurs;
    const D autres = Diagnostics->SemainesAutresMotifs(place, kFiltreDomaine) - soeurs;
    const D bloquantes = Diagnostics->SemainesBloquantes(place, kFiltreDomaine) - soeurs;
    if (periode) {
      // Replaces the holiday weeks set earlier from the course's current place: with a template
      // shown, the row describes the slot under it.
      periode->SetSemainesFeriees(tolerees);
      periode->SetSemainesCroixSouples(autres);
      periode->SetSemainesCroix(bloquantes);
      if (TableCours->Genre != kGenreCoursEntier && (!avecPotentiel || place_)) {
        // What remains is free for the course. From period weeks 1 to 10, with 1 locked, 2 and 3
        // already placed, 4 held by a sister, 5 blocking and 6 hindered otherwise, weeks 7 to 10
        // are highlighted. Tolerated weeks are not removed.
        periode->SetSemainesSurlignees(((SemainesPeriode - verrouillees - TableCours->SemainesPlacees) - soeurs) -
                                       bloquantes - autres);
        // The weeks in which the course's room links find no room of their group free there.
        periode->SetSemainesSignalees(
            Diagnostics->SemainesMotifs(place, 1 << MD_GroupeSallesComplet, kDomaineComplet) - soeurs);
      }
    }
    // The resource chosen in the course sheet: its own hindrances at that place.
    const FicheCoursPourBarre fiche = FicheCoursBarre();
    if (ressource && fiche.Ressource != 0) {
      // Diagnostics kept by resource are asked with link 0; otherwise the link from the course
      // sheet narrows the answer to that link.
      const uint32_t lien = Diagnostics->ParRessource() ? 0 : fiche.Lien;
      ressource->SetSemainesCroixSouples(
          Diagnostics->SemainesAutresMotifsRessource(place, fiche.Ressource, lien, kFiltreDomaine) - soeurs);
      ressource->SetSemainesCroix(Diagnostics->SemainesBloquantesRessource(place, fiche.Ressource, lien,
                                                                           kFiltreDomaine) -
                                  soeurs);
    }
    if (potentiel && avecPotentiel) {
      // The weeks the course would take there, moved on the work filter; none when refused. Last: the
      // check evaluates the places again over the weeks worked on.
      TPlaceDuree r{place, static_cast<int32_t>(TableCours->Duree), {}};
      bool deplacement = false;
      potentiel->SetSemainesSurlignees(TManipulationCours::VerifierPlacement(SemainesPeriode, r, deplacement) ==
                                               kPlacementPossible
                                           ? r.Semaines
                                           : kDomaineVide);
    }
  }
  RestaurerPointeurCours();
}

// ---- T1 mode ---------------------------------------------------------------------------------------------

bool SemainesT1Enseignant(uint32_t relation, D& parCycle, D& parSemaine) {
  // Both results are emptied first, so a caller gets empty sets and not old values when the table
  // is absent or the teacher is not found.
  parCycle = kDomaineVide;
  parSemaine = kDomaineVide;
  if (TableRessources == nullptr) return false;
  // The calculations work on the current teacher record, so the position is saved here and
  // restored on both outcomes of the search.
  SauverPositionRessources();
  const bool trouve = AllerARelationEtRessource(relation);
  if (trouve) {
    // Must come before the two readings: they report on the current teacher, and the flag chooses
    // between the cycle (true) and the week (false).
    CalculerServiceEnseignantCFA(false);
    parCycle = DepassementT1EnseignantCourant(true);
    parSemaine = DepassementT1EnseignantCourant(false);
  }
  RestaurerPositionRessources();
  return trouve;
}

namespace {

// The one teacher selected in the teachers' list (a relation record number), 0 when not exactly one.
uint32_t EnseignantSelectionne() {
  const TypeDescripteurListe& liste = ZoneDonnees.Emplacements[kGenreEnseignants].Descripteur;
  if (liste.Liste == nullptr || !liste.SauverSelection) return 0;
  static EnsembleCardinaux selection{};
  // The set is static and still holds the previous call's selection, so its count is reset before
  // the list fills it.
  selection.Nombre = 0;
  liste.SauverSelection(selection);
  return selection.Nombre == 1 ? selection.Valeurs[0] : 0;
}

void SemainesT1EnseignantSelectionne(D& parCycle, D& parSemaine) {
  if (const uint32_t relation = EnseignantSelectionne()) SemainesT1Enseignant(relation, parCycle, parSemaine);
}

}  // namespace

// ---- The updater ------------------------------------------------------------------------------------

void TBarreSemaines::RestaurerFiltre(const Cibles& c) {
  // Runs when the timer set by Remplir expires on an empty filter: the row takes back the weeks of
  // the work period and the edit is over.
  if (TCustomDomaine* filtre = Ligne(c.Barre, LignesBarre.Filtre)) filtre->SetDomaine(SemainesPeriode);
  LigneEnEdition = EditionAucune;
  if (c.TimerException) c.TimerException->stop();
}

// Called again and again by the menus' refresh, so it compares with the previous state before each
// costly or visible change. The steps depend on each other: mode and row count decide which
// editors exist, and only then are rows looked up, enabled and filled.
void TBarreSemaines::MettreAJour(const Cibles& c, const EntreesMenus& e, const DrapeauxMenus& d) {
  controls::TObjetDomaine* barre = c.Barre;
  if (barre == nullptr) return;
  // 1. Without a base the bar gives way to the focus panel.
  if (!e.BaseChargee) {
    barre->hide();
    if (c.PanelFocus) c.PanelFocus->show();
    return;
  }
  barre->show();
  if (c.PanelFocus) c.PanelFocus->hide();
  // 2. The week-domain entry window has the bar's editor: nothing moves under it.
  if (SaisieDomaineOuverte) return;

  // 3. T1 mode.
  const bool t1 = ModeT1Actif(e, d, false);
  // The previous sets are copied before being emptied, because the comparison below is what
  // reveals a change of teacher or of service.
  const D cycleAvant = t1Cycle_, semaineAvant = t1Semaine_;
  t1Cycle_ = kDomaineVide;
  t1Semaine_ = kDomaineVide;
  if (t1 && e.SelectionListe[kGenreEnseignants] == 1) SemainesT1EnseignantSelectionne(t1Cycle_, t1Semaine_);
  // Another teacher chosen, or the same one's service changed: the two rows are filled again.
  if (t1 && (t1Cycle_ != cycleAvant || t1Semaine_ != semaineAvant)) RedessinerBarreSemaines = true;
  // Done on entering or leaving T1 mode only. Repeating it at each turn would rebuild the bar for
  // nothing.
  if (t1 != modeT1_) {
    modeT1_ = t1;
    RedessinerBarreSemaines = true;
    if (t1) {
      // The numbers come first because the lookups after the rebuild use them. Titles and colours
      // follow the rebuild so that they land on the editors then in place.
      NumeroterLignesBarreSemaines(false);
      if (c.Reconstruire) c.Reconstruire(false, false, 0);
      if (TCustomDomaine* f = Ligne(barre, LignesBarre.Filtre)) f->SetDomaine(SemainesPeriode);
      Titrer(barre, LignesBarre.Ressource, Traduire("EcrMenusT1MaxCycle"));
      Titrer(barre, LignesBarre.Periode, Traduire("EcrMenusT1MaxSemaine"));
      if (TCustomDomaine* r = Ligne(barre, LignesBarre.Ressource)) r->SetCouleurSelection(kJaune);
      if (TCustomDomaine* p = Ligne(barre, LignesBarre.Periode)) p->SetCouleurSelection(kAqua);
      barre->SetAvecCopie(false);
    } else {
      Titrer(barre, LignesBarre.Ressource, Traduire("SupConstRessource...4"));
      Titrer(barre, LignesBarre.Periode, Traduire("SupConstP\xE9riode_cours3"));
      if (TCustomDomaine* r = Ligne(barre, LignesBarre.Ressource)) r->SetCouleurSelection(kJaune);
      if (TCustomDomaine* p = Ligne(barre, LignesBarre.Periode)) p->SetCouleurSelection(kVert);
      barre->SetAvecCopie(true);
    }
  }
  // 4, 5. The selection, the first day.
  TDescriptionCours* description = DescriptionSelection;
  const bool selectionCours = description != nullptr && description->Cours.Nombre > 0;
  // With no selection the summary is a default one, so the steps below need no null test and see
  // no mobile course.
  const TRecapitulatifSemaines recap = description ? description->Recapitulatif : TRecapitulatifSemaines{};
  if (ParametresDeLaBase().PremiereDate() != 0) {
    const std::string premier = platform::DateCourte(ParametresDeLaBase().PremiereDate());
    // Compared as text, so that the editors are not given the same date at each turn. A base
    // without a first date leaves the bar's own unchanged.
    if (premier != barre->PremierJour()) {
      try {
        barre->SetPremierJour(premier);
      } catch (const platform::EConvertError&) {
      }
    }
  }

  // 6. Three rows, or four with potential weeks.
  const bool avecPotentiel = recap.Mobiles != 0;
  // Rebuilds only when four rows and the need for them disagree: three rows and two mobile courses
  // give false against true, hence a rebuild. T1 mode is exempt, as it imposes its three rows.
  if (!t1 && (barre->NombreDomaines() == 4) != avecPotentiel) {
    NumeroterLignesBarreSemaines(avecPotentiel);
    if (c.Reconstruire) c.Reconstruire(avecPotentiel, recap.Placees != 0, recap.Seances);
    if (TCustomDomaine* f = Ligne(barre, LignesBarre.Filtre)) f->SetDomaine(SemainesPeriode);
    // Rebuilt rows have lost their content. Dropping the memo forces the change test below to
    // succeed even if the summary is the same.
    avecMemo_ = false;
  }

  // 7. A changed summary: the course-period row's edit switches and title.
  const bool change = !avecMemo_ || RecapitulatifsDifferents(memo_, recap);
  // Looked up after the possible rebuild; a pointer taken earlier could belong to a deleted
  // editor.
  TCustomDomaine* periode = Ligne(barre, LignesBarre.Periode);
  if (change && periode && !t1) {
    periode->SetEditionDomaine(true);
    periode->SetEditionValeur(recap.MobilesSeances != 0);
    Titrer(barre, LignesBarre.Periode,
           Traduire(recap.MobilesSeances != 0 ? "SupConstPeriodeCours" : "SupConstP\xE9riode_cours3"));
    periode->SetLeftDomaine(barre->LeftDomaines());
  }

  // 8 to 11. Enabled rows and the active one.
  TCustomDomaine* filtre = Ligne(barre, LignesBarre.Filtre);
  TCustomDomaine* potentiel = Ligne(barre, LignesBarre.Potentiel);
  TCustomDomaine* ressource = Ligne(barre, LignesBarre.Ressource);
  // The enabled state before this turn, compared with the one after it to decide whether the
  // active row must be chosen again.
  const bool avant[4] = {filtre && filtre->isEnabled(), potentiel && potentiel->isEnabled(),
                         periode && periode->isEnabled(), ressource && ressource->isEnabled()};
  barre->SetInfoDomaineEnabled(true);
  barre->SetBoutonCalendrier2Enabled(true);
  barre->SetListeCalendrierEnabled(true);
  const CreneauDisponibilites creneau = CreneauSousLaSouris();
  EntreesLignes el;
  el.ModeT1 = t1;
  el.T1SemaineVide = t1Semaine_.EstVide();
  el.T1CycleVide = t1Cycle_.EstVide();
  el.SelectionCours = selectionCours;
  el.ContexteCours = d.Cours || e.GrilleZoom || e.VueCoursRessource || e.Planning || e.PlanningHebdo;
  el.ServicesAvecSelection = e.VueServices && e.SelectionServices;
  // Follows the rows now in the bar, not the summary, so a potential row is never enabled when the
  // numbering has none.
  el.AvecPotentiel = LignesBarre.Potentiel > 0;
  el.Consultation = e.Consultation;
  el.SourisTenue = creneau.Tenu;
  const FicheCoursPourBarre fiche = FicheCoursBarre();
  el.FicheAvecListes = fiche.AvecListes;
  el.PremiereListeSansSelection = fiche.PremiereListeSansSelection;
  const EtatsLignes etats = CalculerEtatsLignes(el, LignesBarre);
  if (filtre) filtre->setEnabled(true);
  if (periode) periode->setEnabled(etats.Periode);
  if (potentiel && !t1) potentiel->setEnabled(etats.Potentiel);
  if (ressource) ressource->setEnabled(etats.Ressource);
  const bool apres[4] = {filtre && filtre->isEnabled(), potentiel && potentiel->isEnabled(),
                         periode && periode->isEnabled(), ressource && ressource->isEnabled()};
  // The active row is set only when some row was enabled or disabled. Doing it each turn would
  // undo the row the user has picked meanwhile.
  if (!std::equal(std::begin(avant), std::end(avant), std::begin(apres)))
    barre->SetItemIndexDomaines(etats.Active);
  // 12.
  barre->SetCopieEnabled(etats.Periode);

  // 13 to 16.
  if (RedessinerBarreSemaines || change) {
    // Stored before the call because Remplir reads the summary from memo_.
    memo_ = recap;
    avecMemo_ = true;
    Remplir(c, e, d, selectionCours && (el.ContexteCours || el.ServicesAvecSelection));
  }
  RedessinerBarreSemaines = false;
}

// Goes from the most to the least restrictive case, each returning when done: a row being edited,
// T1 mode, no course in context, then the selected courses. Absent rows are null and are skipped.
void TBarreSemaines::Remplir(const Cibles& c, const EntreesMenus& e, const DrapeauxMenus&, bool selectionContexte) {
  ++remplissages_;
  controls::TObjetDomaine* barre = c.Barre;
  TCustomDomaine* filtre = Ligne(barre, LignesBarre.Filtre);
  TCustomDomaine* potentiel = Ligne(barre, LignesBarre.Potentiel);
  TCustomDomaine* periode = Ligne(barre, LignesBarre.Periode);
  TCustomDomaine* ressource = Ligne(barre, LignesBarre.Ressource);
  const D verrouillees = SemainesVerrouillees();
  const TRecapitulatifSemaines& recap = memo_;

  switch (LigneEnEdition) {
    case EditionFiltre:
      if (filtre) {
        filtre->SetDomaineActif(kDomaineComplet);
        filtre->SetSemainesHachurees(verrouillees);
      }
      Inerte(potentiel);
      Inerte(periode);
      Inerte(ressource);
      if (ressource) ressource->SetDomaine(kDomaineVide);
      if (c.TimerException) {
        if (filtre && filtre->Domaine().EstVide()) {
          // An empty filter is allowed for 5000 ms, after which RestaurerFiltre refills it. A
          // timer already running is not started again, since each refill would otherwise push the
          // end back; a week chosen in time stops it.
          if (!c.TimerException->isActive()) {
            c.TimerException->setInterval(5000);
            c.TimerException->start();
          }
        } else {
          c.TimerException->stop();
        }
      }
      return;
    case EditionPotentiel:
      Inerte(filtre);
      if (periode) {
        // With placed courses the period row stays readable but cannot be edited; with none it is
        // disabled altogether.
        if (recap.Placees != 0)
          Inerte(periode);
        else
          periode->setEnabled(false);
      }
      Inerte(ressource);
      if (ressource) ressource->SetDomaine(kDomaineVide);
      return;
    case EditionPeriode:
      // The potential row is left as it is during this edit; the filter and resource rows are the
      // ones made inert.
      Inerte(filtre);
      Inerte(ressource);
      if (ressource) ressource->SetDomaine(kDomaineVide);
      return;
    default: break;
  }
  if (filtre) {
    filtre->SetDomaineActif(kDomaineComplet);
    filtre->SetSemainesHachurees(verrouillees);
  }
  // 14. T1 mode.
  if (modeT1_) {
    if (ressource) {
      // Emptied first so that marks and active weeks from a course selection do not remain under
      // the T1 weeks. The same holds for the period row.
      Vider(ressource);
      ressource->SetDomaine(t1Cycle_);
    }
    if (periode) {
      Vider(periode);
      periode->SetDomaine(t1Semaine_);
    }
    return;
  }
  // 15.
  for (TCustomDomaine* l : {potentiel, periode, ressource})
    if (l) l->SetSemainesVerrouillees(verrouillees);
  if (!selectionContexte) {
    Vider(potentiel);
    Vider(periode);
    const CreneauDisponibilites creneau = CreneauSousLaSouris();
    if (ressource) {
      Vider(ressource);
      // While the mouse holds a valid availability slot, the resource row borrows its text as
      // title and shows its weeks as crosses. On release the branch below puts back the usual
      // title and colour.
      if (creneau.Tenu && creneau.Valide) {
        Titrer(barre, LignesBarre.Ressource, creneau.Texte);
        ressource->SetCouleurSelection(platform::clBtnFace);
        ressource->SetSemainesCroix(creneau.Semaines);
      } else {
        Titrer(barre, LignesBarre.Ressource, Traduire("SupConstRessource...4"));
        ressource->SetCouleurSelection(kJaune);
        ressource->SetDomaineActif(kDomaineComplet - verrouillees);
      }
    }
    return;
  }
  if (periode) {
    periode->SetDomaine(recap.SemainesPlaceesRecap);
    periode->SetValeur(recap.Seances);
    // Hatching marks weeks on which the selected courses differ, limited to the weeks shown: a
    // difference on 3, 4 and 9 with 3 to 5 displayed hatches 3 and 4.
    periode->SetSemainesHachurees(recap.PlaceesDiffer & recap.SemainesPlaceesRecap);
  }
  if (potentiel) {
    potentiel->SetDomaine(recap.Potentiel);
    potentiel->SetSemainesHachurees(recap.PotentielDiffer & recap.Potentiel);
  }
  // Comes after the domains are set and before the editing limits, so consultation keeps the marks
  // and loses only the possibility to edit.
  MarquerPlaceSousGabarit(potentiel, periode, ressource, recap.Mobiles != 0);
  if (e.Consultation) {
    Inerte(potentiel);
    Inerte(periode);
    if (periode) {
      periode->SetValeurMinimale(0);
      periode->SetValeurMaximale(0);
    }
    Inerte(ressource);
  } else {
    if (potentiel) potentiel->SetDomaineActif(recap.PotentielLibre);
    if (periode) {
      // Without placed courses no week can be edited here. Otherwise the free weeks are offered,
      // minus the locked ones.
      periode->SetDomaineActif(recap.Placees != 0 ? recap.PlaceesLibres - verrouillees : kDomaineVide);
      if (recap.MobilesSeances != 0) {
        // Sessions already placed are the floor. With 4 placed and a maximum of 10, a selection
        // split by sessions accepts 4 to 10; without such a split -1 is passed as the upper limit.
        periode->SetValeurMinimale(static_cast<int32_t>(recap.SeancesPlacees));
        const bool fractionne = DescriptionSelection && DescriptionSelection->NombreCoursFractionnementSeances > 0;
        periode->SetValeurMaximale(fractionne ? static_cast<int32_t>(recap.SeancesMax) : -1);
      }
    }
  }
}

// ---- Wiring ------------------------------------------------------------------------------------------

namespace {

// Made afresh at each call, so that windows created or destroyed since are taken into account.
// Before the main window exists Barre is not set, and MettreAJour then returns at once.
TBarreSemaines::Cibles CiblesProgramme() {
  TBarreSemaines::Cibles c;
  if (EcranPrincipal == nullptr) return c;
  c.Barre = EcranPrincipal->ObjetDomaine;
  c.PanelFocus = EcranPrincipal->PanelFocus;
  c.Reconstruire = [](bool avecPotentiel, bool editable, int valeur) {
    if (EcranPrincipal) EcranPrincipal->InitialiserObjetDomaine(avecPotentiel, editable, valeur);
  };
  if (FicheMenus) c.TimerException = FicheMenus->TimerException;
  return c;
}

void MettreAJourPanneau() {
  if (FicheMenus == nullptr) return;
  const EtatPanneau p = EtatPanneauExclusif(FicheMenus->DernieresEntrees());
  QWidget* panneau = FicheMenus->PanelModeExclusif;
  QPushButton* bouton = FicheMenus->BtnModeFonctionnement;
  // Keeps the panel 2 pixels from the right edge of its container: a width of 300 and a panel of
  // 80 give x = 218.
  if (QWidget* donnees = FicheMenus->PanelDonnees)
    panneau->move(donnees->width() - panneau->width() - 2, panneau->y());
  panneau->setStyleSheet(p.Vert ? QStringLiteral("background-color: #008000;") : QString());
  panneau->setToolTip(p.Vert ? platform::VersQString(Traduire("EcrMenusPanelMode")) : QString());
  // isVisibleTo tells the panel's own state even while the window around it is hidden. isVisible
  // would answer false then, and the comparison would be wrong.
  if (panneau->isVisibleTo(panneau->parentWidget()) != p.Visible) panneau->setVisible(p.Visible);
  bouton->setVisible(p.BoutonVisible);
  // Without the right, the button keeps its previous colour and text.
  if (p.BoutonColore) {
    bouton->setStyleSheet(p.BoutonRouge ? QStringLiteral("background-color: #FF0000;")
                                        : QStringLiteral("background-color: #008000;"));
    bouton->setText(platform::VersQString(
        Traduire(p.BoutonRouge ? "SupConstQuitter_le_mode_\"usage_exclusif\"8" : "EcrMenusBtnModeNormal")));
  }
  bouton->setEnabled(p.BoutonActif);
}

}  // namespace

void BrancherFiltreSemainesReseau() {
  // A base loaded: the bar shows its work filter and calendars, and is filled again at the next turn.
  reseau::CrochetsNet.AfficherFiltreSemaines = [] {
    if (EcranPrincipal == nullptr) return;
    if (controls::TCustomDomaine* filtre = EcranPrincipal->ObjetDomaine->GetDomaine(LignesBarre.Filtre))
      filtre->SetDomaine(SemainesPeriode);
    if (ActualiserCalendriers) ActualiserCalendriers();
    BarreSemaines.Oublier();
    // Only asks for the redraw; the filling itself waits for the next MettreAJour.
    RedessinerBarreSemaines = true;
  };
}

void InstallerBarreSemaines() {
  // The network module's hooks are filled when the module is made: the bar's joins them then.
  if (auto creer = Crochets.ModuleReseau.Creer.FonctionBranchee())
    Crochets.ModuleReseau.Creer = [creer] {
      creer();
      BrancherFiltreSemainesReseau();
    };
  EntreesMenusCrochets.MettreAJourPanneauExclusif = [] { MettreAJourPanneau(); };
  EntreesMenusCrochets.MettreAJourBarreSemaines = [] {
    if (FicheMenus == nullptr) return;
    // The menus form is made after the wiring: its timer is tied to the bar at the first turn.
    static QTimer* relie = nullptr;
    // Connects once per timer. Without the comparison each turn would add a connection, while a
    // menus form made anew brings another timer and is connected in its turn. The form is the
    // context object, so the connection ends with it.
    if (FicheMenus->TimerException != relie) {
      relie = FicheMenus->TimerException;
      QObject::connect(relie, &QTimer::timeout, FicheMenus, [] { BarreSemaines.RestaurerFiltre(CiblesProgramme()); });
    }
    const EntreesMenus& e = FicheMenus->DernieresEntrees();
    // Flags are derived from the same entries as the update, so both describe one moment.
    BarreSemaines.MettreAJour(CiblesProgramme(), e, CalculerDrapeaux(e));
  };
}

void RetirerBarreSemaines() {
  reseau::CrochetsNet.AfficherFiltreSemaines = nullptr;
  EntreesMenusCrochets.MettreAJourPanneauExclusif = nullptr;
  EntreesMenusCrochets.MettreAJourBarreSemaines = nullptr;
}

}  // namespace velcor::shell
