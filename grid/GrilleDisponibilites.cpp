/*
 * Shows the week grid of unavailabilities and wishes, and turns a mouse drag on it into one change
 * of the base. Each refresh takes the inputs from `ServicesDisponibilites`, then works out slot
 * words for resources or relies on the selection's description for courses; the painting callbacks
 * read colours, marks and counts from that result. A press picks adding or removing and saves the
 * state before the drag, each move previews the rectangle from that save, and the release sends
 * the request to the tables and gives back a message. The three steps share the start slot, the
 * current slot and the `Glisser` flag, so moves and releases without an accepted press change
 * nothing in the base. The kind being painted lives in the shared `ModePeintureDefaut`, which the
 * two radio buttons set.
 */
#include "grid/GrilleDisponibilites.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleSemaine.h"
#include "grid/Intervalles.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

ServicesDisponibilitesType ServicesDisponibilites;

namespace {

std::string TexteDispo(const char* cle) { return TraduireCle(cle); }
const char* const kLigneDispo = "\r\n";

// The rooms of a drag: none yet, one room group, single rooms of one group, or a mix.
enum class EtatSallesDispo { Aucun, Groupe, SallesDUnGroupe, Melange };

}  // namespace

// Builds the text from two independent parts and returns an empty string when both counts are
// zero. One refusal on one chosen element gets its own sentence, worded by the direction of the
// drag; one refusal among five elements gets the general two-line warning instead.
std::string MessageRectangleRessources(int32_t refusCompatibilite, int32_t proteges, int32_t nombreElements, bool ajoute) {
  std::string t;
  if (refusCompatibilite == 1 && nombreElements == 1) {
    // The accented letter is a hex escape, so the key holds that single byte whatever encoding the
    // source is saved in. The escape ends at the first character that is not a hex digit, which
    // matters when a key is edited.
    t = TexteDispo(ajoute ? "SupConstCette_salle_ne_peut_pas_\xEAtre_moins_dispo9" : "SupConstCe_groupe_ne_peut_pas_\xEAtre_plus_disponib9");
  } else if (refusCompatibilite >= 1) {
    t = TexteDispo("EcrAffDonneeGrilleOrzAlerteCompatibiliteGroupeSalle") + kLigneDispo +
        TexteDispo("EcrAffDonneeGrilleOrzAlerteModifsNomPrisesEnCompte");
  }
  if (proteges == 1) {
    // A different key is used when a refusal text comes first, because the sentence then continues
    // a message instead of opening it.
    t = t.empty() ? TexteDispo("EcrAffDonneeGrilleOrzUne") : t + kLigneDispo + TexteDispo("EcrAffDonneeGrilleOrzDePlusUne");
    t += " " + TexteDispo("EcrAffDonneeGrilleOrzRessourceProtegeeNonTraitee");
  } else if (proteges > 1) {
    if (!t.empty()) t += kLigneDispo + TexteDispo("EcrAffDonneeGrilleOrzDePlus") + " ";
    t += TexteDispo("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " " + std::to_string(proteges) + " " +
         TexteDispo("EcrAffDonneeGrilleOrzRessourcesProtegeesNonTraitees");
  }
  return t;
}

std::string MessageRectangleCours(int32_t proteges) {
  if (proteges == 1) return TexteDispo("EcrAffDonneeGrilleOrzAlerteCoursProtege");
  if (proteges > 1)
    return TexteDispo("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " " + std::to_string(proteges) + " " +
           TexteDispo("EcrAffDonneeGrilleOrzAlerteDesCoursProteges");
  return {};
}

TGrilleDisponibilites::TGrilleDisponibilites() : MotsCreneaux(AllouerMotsCreneaux()) {}

// Frees the four buffers this class owns. Apart from `MotsCreneaux` they are null until a press
// needs them, so the release functions also get null pointers here. A new owned buffer has to be
// added to this list.
TGrilleDisponibilites::~TGrilleDisponibilites() {
  LibererMotsCreneaux(MotsCreneaux);
  LibererMotsCreneaux(MotsReference);
  LibererMotsCreneaux(SauvegardeMots);
  LibererEnsembleCreneaux(SauvegardeCreneaux);
}

// The courses page counts the selection's courses, not `Entrees.Elements`; no selection
// description counts as zero.
int32_t TGrilleDisponibilites::NombreElements() const {
  if (PageCours()) return DescriptionSelection != nullptr ? DescriptionSelection->Cours.Nombre : 0;
  return static_cast<int32_t>(Entrees.Elements.size());
}

// The inputs are read first because `PageCours` and `NombreElements` depend on them. The courses
// page only needs a title and the edit flag, as its slots are read from the selection description;
// for resources the words of each one are computed and merged here.
void TGrilleDisponibilites::Rafraichir() {
  Entrees = ServicesDisponibilites.Entrees();
  // The words follow the grid's shape, which a base read may have changed.
  LibererMotsCreneaux(MotsCreneaux);
  MotsCreneaux = AllouerMotsCreneaux();
  const int32_t n = NombreElements();
  switch (Entrees.GenreDonnees) {
    case 3: CleAucuneSelection = "EcrAffDonneeGrilleOrzAucuneSelectionProf"; break;
    case 4: CleAucuneSelection = "EcrAffDonneeGrilleOrzAucuneSelectionClasse"; break;
    case 6: CleAucuneSelection = "EcrAffDonneeGrilleOrzAucuneSelectionGroupe"; break;
    case 7: CleAucuneSelection = "EcrAffDonneeGrilleOrzAucuneSelectionSalle"; break;
    default: CleAucuneSelection = "EcrAffDonneeGrilleOrzAucuneSelectionCours"; break;
  }
  if (PageCours()) {
    const TDescriptionCours* d = DescriptionSelection;
    int32_t entiers = 0;
    if (d != nullptr && TableCours != nullptr) {
      // Counting moves the course table's current record, so its number is kept and gone back to
      // afterwards; zero means there was no record to return to.
      const uint32_t courant = XiNumeroCourant(TableCours);
      // Fractions are left out of this count, which only chooses the wording. One whole course
      // chosen with two fractions gives n = 3 but entiers = 1, hence the title for a single
      // course.
      for (int32_t i = 0; i < d->Cours.Nombre; ++i)
        if (XiAllerA(TableCours, d->Cours.Valeurs[i]) && TableCours->Genre != kGenreFraction) ++entiers;
      if (courant != 0) XiAllerA(TableCours, courant);
    }
    if (n == 0) Titre = " " + TexteDispo("SupConstContraintes");
    else if (entiers > 1) Titre = " " + TexteDispo("EcrAffDonneeGrilleOrzContraintesCoursSelectionnes") + std::to_string(n) + " )";
    else Titre = " " + TexteDispo("EcrAffDonneesGrilleORZDisponibilitesDuCours");
    Edition = TableCours != nullptr && XiNombre(TableCours) > 0 && velcor::reseau::ModeAccesCourant != velcor::reseau::ModeConsultation;
    return;
  }
  // Both are reset before the early return, so an empty selection leaves a grid without title that
  // cannot be painted.
  Titre.clear();
  Edition = false;
  if (n == 0 || TableRessources == nullptr) return;
  // The loop below moves the resource tables; the restore at the end of the method is the
  // counterpart, so no return may be added in between.
  SauverPositionRessources();
  // A scratch buffer is needed only for merging; a single resource is computed straight into
  // `MotsCreneaux`.
  TypeMotsCreneaux temporaire = n > 1 ? AllouerMotsCreneaux() : nullptr;
  for (int32_t i = 0; i < n; ++i) {
    if (!AllerARelationEtRessource(Entrees.Elements[static_cast<size_t>(i)])) continue;
    if (n == 1) {
      CalculerMotsCreneauxRessource(true, Entrees.SemainesAffichees, MotsCreneaux);
    } else {
      ViderMotsCreneaux(temporaire);
      CalculerMotsCreneauxRessource(true, Entrees.SemainesAffichees, temporaire);
      FusionnerIndisponibilitesMotsCreneaux(temporaire, MotsCreneaux, i == 0);
    }
  }
  LibererMotsCreneaux(temporaire);
  // The table still stands on the resource the loop reached, and the name is read from that
  // record.
  if (n == 1) {
    const std::string texte = TableRessources->Genre == kGenreEnseignant ? NomCompletEnseignant(true, true) : NomRessourceCourante();
    Titre = " " + TexteDispo("EcrAffDonneeGrilleOrzContraintesDe") + " " + texte;
  } else {
    Titre = " " + TexteDispo("EcrAffDonneeGrilleOrzIndisponibiliteSelection") + " (" + std::to_string(n) + ")";
  }
  bool droit = false;
  // The right is looked up by the genre of the current record, so this must run before the
  // position is restored. One genre decides for the whole selection, and a genre without a case
  // gives no right to edit.
  switch (TableRessources->Genre) {
    case kGenreEnseignant: droit = velcor::reseau::DroitModifierEnseignants(); break;
    case kGenreClasse: droit = velcor::reseau::DroitModifierDiplomes(); break;
    case kGenreSalle: droit = velcor::reseau::DroitModifierSalles(); break;
    default: break;
  }
  // With no active week a drag would have no week to apply to, so the grid is then read-only as
  // well.
  Edition = Entrees.GenreRessourceListe != 1 && velcor::reseau::ModeAccesCourant != velcor::reseau::ModeConsultation &&
            !Entrees.SemainesActives.EstVide() && droit;
  RestaurerPositionRessources();
}

// Returns the description's own set, not a copy: `Deplacer` paints directly into it. One course
// uses its own set, any other count the union; kind 1 means unavailabilities and the other value
// wishes.
TypeEnsembleCreneaux TGrilleDisponibilites::EnsembleEdite() const {
  const TDescriptionCours* d = DescriptionSelection;
  if (d == nullptr) return nullptr;
  if (d->Cours.Nombre == 1) return ModePeintureDefaut == 1 ? d->IndisponibilitesCours : d->VoeuxCours;
  return ModePeintureDefaut == 1 ? d->IndisponibilitesCoursUnion : d->VoeuxCoursUnion;
}

// Only the place is passed on, since `AppuyerAllege` has already moved the tables to the single
// resource. The weeks are stored before the bar is asked to refresh, so that it can find the new
// ones.
void TGrilleDisponibilites::Tenir(int32_t place) {
  SemainesTenues = SemainesIndisponiblesAuCreneau(static_cast<uint32_t>(place));
  ServicesDisponibilites.RafraichirBarre();
}

// A press that paints nothing. It leaves `Glisser` unset, so later moves and the release do not
// touch the data, and it sets `Tenu` only for Alt on exactly one reachable resource.
void TGrilleDisponibilites::AppuyerAllege(int32_t place, bool alt) {
  CreneauDepart = CreneauCourant = place;
  if (!alt || PageCours() || Entrees.Elements.size() != 1 || TableRessources == nullptr) return;
  if (!AllerARelationEtRessource(Entrees.Elements.front())) return;
  Tenu = true;
  Tenir(place);
}

// Starts either a held look at the weeks or a painting drag. A read-only grid goes to the light
// press, and so does Alt on a single resource even when editing is allowed; Alt on courses or on
// several resources paints like a plain press.
void TGrilleDisponibilites::Appuyer(int32_t place, bool alt) {
  if (place < 0 || place > DernierCreneau()) return;
  if (!Edition || (alt && !PageCours() && Entrees.Elements.size() == 1)) {
    AppuyerAllege(place, alt);
    return;
  }
  // Read again so that the drag starts from the current choice and weeks. `Relacher` does not ask
  // for them a second time.
  Entrees = ServicesDisponibilites.Entrees();
  CreneauDepart = CreneauCourant = place;
  if (PageCours()) {
    const TDescriptionCours* d = DescriptionSelection;
    TypeEnsembleCreneaux e = EnsembleEdite();
    // When every selected course has limited access there is nothing to paint, and leaving here
    // keeps `Glisser` false.
    if (d == nullptr || e == nullptr || d->Cours.Nombre == d->NombreCoursAccesLimite) return;
    // The pressed slot decides for the whole rectangle: if it is already in the set the drag
    // removes, otherwise it adds.
    PeintureAjoute = !ContientCreneau(place, e);
    LibererEnsembleCreneaux(SauvegardeCreneaux);
    SauvegardeCreneaux = AllouerEnsembleCreneaux();
    CopierEnsembleCreneaux(e, SauvegardeCreneaux);
  } else {
    if (TableRessources == nullptr || Entrees.Elements.empty()) return;
    SauverPositionRessources();
    // Sorts the chosen rooms to find what the preview must be compared with. Two single rooms of
    // group 5 give `SallesDUnGroupe` with groupe = 5; a third one from group 6 turns it into
    // `Melange`, and so does a room without group. Resources with limited access do not count
    // here.
    EtatSallesDispo etat = EtatSallesDispo::Aucun;
    uint32_t groupe = 0, salleGroupe = 0;
    bool tousLimites = true;
    // The words are rebuilt over the active weeks, the ones the release will change, whereas
    // `Rafraichir` computes them over the displayed weeks.
    ViderMotsCreneaux(MotsCreneaux);
    TypeMotsCreneaux temporaire = AllouerMotsCreneaux();
    for (size_t i = 0; i < Entrees.Elements.size(); ++i) {
      if (!AllerARelationEtRessource(Entrees.Elements[i])) continue;
      const bool limite = RessourceEnAccesLimite();
      tousLimites = tousLimites && limite;
      if (!limite && TableRessources->Genre == kGenreSalle) {
        // A room record standing for fewer than two rooms is a single room; from two on it is a
        // group.
        if (TableRessources->Salle.NombreSalles < 2) {
          const uint32_t sonGroupe = GroupeDeSallesCourant();
          if (etat == EtatSallesDispo::Aucun) {
            groupe = sonGroupe;
            etat = sonGroupe != 0 ? EtatSallesDispo::SallesDUnGroupe : EtatSallesDispo::Melange;
          } else if (etat != EtatSallesDispo::SallesDUnGroupe || sonGroupe != groupe) {
            etat = EtatSallesDispo::Melange;
          }
        } else {
          // Only a group that comes first keeps the `Groupe` state; a group joined to another room
          // or group makes a mix, for which no reference is built.
          if (etat == EtatSallesDispo::Aucun) {
            salleGroupe = XiNumeroCourant(TableRessources);
            etat = EtatSallesDispo::Groupe;
          } else {
            etat = EtatSallesDispo::Melange;
          }
        }
      }
      if (i == 0) {
        CalculerMotsCreneauxRessource(true, Entrees.SemainesActives, MotsCreneaux);
      } else {
        ViderMotsCreneaux(temporaire);
        CalculerMotsCreneauxRessource(true, Entrees.SemainesActives, temporaire);
        FusionnerIndisponibilitesMotsCreneaux(temporaire, MotsCreneaux, false);
      }
    }
    LibererMotsCreneaux(temporaire);
    LibererMotsCreneaux(MotsReference);
    CasGroupe = false;
    // The position moves to the group itself, so that its rooms can be walked through from there.
    if (etat == EtatSallesDispo::Groupe && XiAllerA(TableRessources, salleGroupe)) {
      // The group's reference: what each of its rooms is unavailable or wished on.
      CasGroupe = true;
      MotsReference = AllouerMotsCreneaux();
      struct Contexte {
        TypeMotsCreneaux mots;
        TypeDomaineHebdomadaire semaines;
      } contexte{MotsReference, Entrees.SemainesAffichees};
      // The callback takes a plain `void*`, so the words and the weeks travel together in a local
      // struct that lives until the walk returns.
      ParcourirSallesDuGroupe(
          [](void* v) {
            auto* c = static_cast<Contexte*>(v);
            AjouterIndisponibilitesRessourceAuxMots(c->mots, c->semaines);
            return false;
          },
          &contexte);
    } else if (etat == EtatSallesDispo::SallesDUnGroupe && XiAllerA(TableRessources, groupe)) {
      // For rooms of one group the roles are reversed: the reference holds the constraints of the
      // group they belong to, and `CasGroupe` stays false to tell the preview so.
      MotsReference = AllouerMotsCreneaux();
      CalculerMotsCreneauxRessource(false, Entrees.SemainesActives, MotsReference);
    }
    // Restored before the test below, so that the early return also leaves the tables where they
    // were.
    RestaurerPositionRessources();
    // Also true when no element could be reached, since nothing then cleared the flag.
    if (tousLimites) {
      LibererMotsCreneaux(MotsReference);
      return;
    }
    LibererMotsCreneaux(SauvegardeMots);
    SauvegardeMots = AllouerMotsCreneaux();
    CopierMotsCreneaux(MotsCreneaux, SauvegardeMots);
    // The direction comes from the pressed slot's word once all resources are merged into it, so
    // it must follow the loop.
    PeintureAjoute = DragAjoute(MotsCreneaux[place], ModePeintureDefaut);
  }
  // Set after all the refusals above, so a refused press never starts a drag. `PremierPas` lets
  // the first `Deplacer` through although the slot has not changed; without it a simple click
  // would preview nothing.
  Glisser = true;
  PremierPas = true;
  Deplacer(place);
}

// Handles both the held look and the drag. A place outside the grid is ignored, so the last valid
// rectangle stays, and a move inside the same slot does no work.
void TGrilleDisponibilites::Deplacer(int32_t s) {
  if (s < 0 || s > DernierCreneau()) return;
  if (Tenu) {
    if (s != CreneauCourant) {
      CreneauCourant = s;
      Tenir(s);
    }
    return;
  }
  if (!Glisser || (s == CreneauCourant && !PremierPas)) return;
  PremierPas = false;
  CreneauCourant = s;
  if (PageCours()) {
    TDescriptionCours* d = DescriptionSelection;
    TypeEnsembleCreneaux e = EnsembleEdite();
    if (d == nullptr || e == nullptr || SauvegardeCreneaux == nullptr) return;
    // Each move starts again from the saved set, otherwise a shrinking rectangle would leave
    // painted slots behind. Dragging to slot 5 and back to slot 4 gives slot 5 its former state.
    CopierEnsembleCreneaux(SauvegardeCreneaux, e);
    TypeEnsembleCreneaux communs = d->Cours.Nombre > 1 ? (ModePeintureDefaut == 1 ? d->IndisponibilitesCoursCommunes : d->VoeuxCoursCommuns) : nullptr;
    for (int32_t t : CreneauxDuRectangle(CreneauDepart, s)) {
      if (PeintureAjoute) {
        InclureCreneau(t, e);
        if (communs != nullptr) InclureCreneau(t, communs);
      } else {
        ExclureCreneau(t, e);
        if (communs != nullptr) ExclureCreneau(t, communs);
      }
    }
    return;
  }
  ApercuRectangleRessources(MotsCreneaux, SauvegardeMots, MotsReference, CasGroupe, ModePeintureDefaut, PeintureAjoute,
                            CreneauDepart, s);
}

// Ends either gesture and returns an empty text when nothing was being painted. The corners become
// a request, the tables apply it to the courses or resources, and the counters they return are
// worded as the message.
std::string TGrilleDisponibilites::Relacher() {
  Tenu = false;
  if (!Glisser) return {};
  Glisser = false;
  // Keeps the divisions below valid when the grid has no slot per day yet.
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  DemandeIndisponibilite demande;
  demande.Genre = ModePeintureDefaut;
  // Day and slot are put in order separately, so the drag may go in any direction. With 10 slots a
  // day, going from 23 (day 2, slot 3) to 41 (day 4, slot 1) gives days 2 to 4 and slots 1 to 3.
  demande.PremierJour = std::min(CreneauDepart / parJour, CreneauCourant / parJour);
  demande.DernierJour = std::max(CreneauDepart / parJour, CreneauCourant / parJour);
  demande.PremierCreneau = std::min(CreneauDepart % parJour, CreneauCourant % parJour);
  demande.DernierCreneau = std::max(CreneauDepart % parJour, CreneauCourant % parJour);
  std::string message;
  // The waiting window appears only from three elements on. The step has to be finished when this
  // returns, because the counters it fills are read right after.
  const auto pendant = [](int32_t nombre, const std::function<void()>& etape) {
    if (nombre > 2) velcor::controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), etape);
    else etape();
  };
  if (PageCours()) {
    TDescriptionCours* d = DescriptionSelection;
    CompteursIndisponibilites c;
    if (d != nullptr && d->Cours.Nombre > 0 && TableCours != nullptr) {
      demande.Semaines = kDomaineComplet;
      const uint32_t courant = XiNumeroCourant(TableCours);
      pendant(d->Cours.Nombre, [&] {
        c = PeintureAjoute ? AjouterIndisponibiliteCoursSelection(demande, d->Cours)
                           : RetirerIndisponibiliteCoursSelection(demande, d->Cours);
      });
      message = MessageRectangleCours(c.Refuses);
      // The course's own sets read again from its intervals.
      if (XiAllerA(TableCours, d->Cours.Valeurs[0])) {
        // For a single course `Deplacer` painted directly into one of these sets; reloading
        // replaces the preview by what was really stored, including after a refusal.
        ChargerCreneauxCoursCourant(d->IndisponibilitesCours, kGenreIndisponibilite);
        ChargerCreneauxCoursCourant(d->VoeuxCours, kGenreVoeu);
      }
      if (courant != 0) XiAllerA(TableCours, courant);
    }
    LibererEnsembleCreneaux(SauvegardeCreneaux);
  } else {
    CompteursIndisponibilites c;
    if (TableRessources != nullptr && !Entrees.Elements.empty()) {
      SauverPositionRessources();
      // The chosen elements are relations, while the operation works on resources, so each one is
      // resolved to its record number; those that cannot be reached are left out.
      std::vector<uint32_t> ressources;
      for (uint32_t relation : Entrees.Elements)
        if (AllerARelationEtRessource(relation)) ressources.push_back(XiNumeroCourant(TableRessources));
      EnsembleCardinaux ensemble;
      // The set borrows the vector's buffer, so the vector must stay alive and keep its size until
      // the operation is done.
      ensemble.Valeurs = ressources.data();
      ensemble.Nombre = ensemble.Capacite = static_cast<int32_t>(ressources.size());
      demande.Semaines = Entrees.SemainesActives;
      pendant(static_cast<int32_t>(ressources.size()), [&] {
        c = PeintureAjoute ? AjouterIndisponibiliteRessources(demande, ensemble) : RetirerIndisponibiliteRessources(demande, ensemble);
      });
      RestaurerPositionRessources();
    }
    LibererMotsCreneaux(SauvegardeMots);
    LibererMotsCreneaux(MotsReference);
    // `EnPartie` feeds the room-group part of the text and `Refuses` the part about protected
    // resources.
    message = MessageRectangleRessources(c.EnPartie, c.Refuses, static_cast<int32_t>(Entrees.Elements.size()), PeintureAjoute);
    ServicesDisponibilites.ApresModification();
  }
  MarquerBaseModifiee();
  return message;
}

// Landmarks repeat every day, as only the slot within the day is compared. With 10 slots a day and
// a break from 4 to 6, place 24 gets the start bit and place 25 the end bit, since `Fin` is
// exclusive. A break of one slot carries both bits.
uint8_t TGrilleDisponibilites::ReperesEn(int32_t place) const {
  if (place <= 0) return 0;
  const int32_t creneau = place % std::max(1, Geometrie.CreneauxParJour);
  // The range is tested before the shift, because `GenreRessource` may be -1 and a shift by a
  // negative count is undefined.
  const bool pourCesGenres = PageCours() || (Entrees.GenreRessource >= 0 && Entrees.GenreRessource < 8 &&
                                             ((PauseDejeuner.Genres >> Entrees.GenreRessource) & 1) != 0);
  if (PauseDejeuner.Activation != 0 && pourCesGenres) {
    uint8_t r = 0;
    if (creneau == static_cast<int32_t>(PauseDejeuner.Debut)) r |= kRepereDebutPause;
    if (creneau == PauseDejeuner.Fin - 1) r |= kRepereFinPause;
    return r;
  }
  // Reached when no break is active or when it does not concern the kind of people shown.
  return creneau == Reglages.PlaceDemiJournee ? kRepereApresMidi : 0;
}

CouleursCellule TGrilleDisponibilites::Couleurs(int32_t place) const {
  if (PageCours()) return CouleursDesCours(place, DescriptionSelection);
  if (MotsCreneaux == nullptr || place < 0 || place > DernierCreneau()) return CouleursVides();
  return CouleursDuMot(MotsCreneaux[place]);
}

// On the courses page only a single selected course has a picture, over a span whose end is
// excluded: Place 12 with Duree 3 marks 12, 13 and 14.
bool TGrilleDisponibilites::ImageCoursEn(int32_t place) const {
  if (PageCours()) {
    const TDescriptionCours* d = DescriptionSelection;
    if (d == nullptr || d->Cours.Nombre != 1 || TableCours == nullptr) return false;
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, d->Cours.Valeurs[0]));
    return c != nullptr && c->Place <= static_cast<uint32_t>(place) && static_cast<uint32_t>(place) < c->Place + c->Duree;
  }
  // On a counting list the same value bits hold a number of rooms, so they must not be taken for a
  // course.
  if (Entrees.AvecNombreSalles || MotsCreneaux == nullptr || place < 0 || place > DernierCreneau()) return false;
  return (MotsCreneaux[place] & kMasqueValeurMot) != 0;
}

int32_t TGrilleDisponibilites::NombreSallesEn(int32_t place) const {
  if (PageCours() || !Entrees.AvecNombreSalles || MotsCreneaux == nullptr || place < 0 || place > DernierCreneau()) return 0;
  return static_cast<int32_t>(MotsCreneaux[place] & kMasqueValeurMot);
}

// ---- The form ---------------------------------------------------------------------------------------

namespace {

// Empties itself if the host deletes the form as its child, so the null tests below remain true
// without a call to `MasquerDonneeGrilleOrz`.
QPointer<TFicheAffichageDonneeGrilleOrz> ficheDisponibilites;

QString QTexteDispo(const std::string& cle) { return velcor::platform::VersQString(TraduireCle(cle)); }

// The course picture: a small sheet with lines, what marks a slot a course takes.
void PeindreImageCours(QPainter& p, const QRect& r) {
  // The sheet shrinks with the cell: a cell of 20 by 10 gives 12 by 8. Below 4 pixels either way
  // nothing is drawn.
  const int w = std::min(12, r.width() - 2), h = std::min(14, r.height() - 2);
  if (w < 4 || h < 4) return;
  const QRect f(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
  // The painter belongs to the cell painting, so its pen and brush are given back unchanged.
  p.save();
  p.setPen(Qt::black);
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(f);
  for (int y = f.top() + 3; y < f.bottom() - 1; y += 3) p.drawLine(f.left() + 2, y, f.right() - 2, y);
  p.restore();
}

}  // namespace

TFicheAffichageDonneeGrilleOrz::TFicheAffichageDonneeGrilleOrz(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageDonneeGrilleOrz"));
  PanelAffichageDonneeGrilleOrz = new QWidget(this);
  TitreGrilleOrz = new QLabel(PanelAffichageDonneeGrilleOrz);
  TitreGrilleOrz->setObjectName(QStringLiteral("TitreGrilleOrz"));
  QFont gras = TitreGrilleOrz->font();
  gras.setBold(true);
  TitreGrilleOrz->setFont(gras);
  LabelMessageAucuneSelection = new QLabel(PanelAffichageDonneeGrilleOrz);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  PanelDisponibilites = new QWidget(PanelAffichageDonneeGrilleOrz);
  const ChoixDisponibilites choix = CreerChoixDisponibilites(PanelDisponibilites, gras);
  PanelBtnIndisp = choix.PanelIndisp;
  BtnIndisp = choix.Indisp;
  PanelBtnVoeux = choix.PanelVoeux;
  BtnVoeux = choix.Voeux;
  GrilleOrzRessource = new TGrilleSemaine(PanelAffichageDonneeGrilleOrz);
  LabelAide = new QLabel(QStringLiteral(" ") + QTexteDispo("EcrAffDonneeGrilleORZAltClick"), PanelAffichageDonneeGrilleOrz);
  auto* v = new QVBoxLayout(PanelAffichageDonneeGrilleOrz);
  v->setContentsMargins(0, 0, 6, 0);
  v->setSpacing(4);
  v->addWidget(TitreGrilleOrz);
  v->addWidget(PanelDisponibilites);
  // The grid and the no-selection text both stretch; only one of them is visible at a time, and it
  // takes all the free height.
  v->addWidget(GrilleOrzRessource, 1);
  v->addWidget(LabelAide);
  v->addWidget(LabelMessageAucuneSelection, 1);
  auto* fond = new QVBoxLayout(this);
  fond->setContentsMargins(0, 0, 0, 0);
  fond->addWidget(PanelAffichageDonneeGrilleOrz);
  // Sets the buttons from the shared mode, so a form opened again shows the kind chosen last.
  BtnIndispClick(ModePeintureDefaut);
  // `clicked` is emitted for the user's action and not by `setChecked`, so `BtnIndispClick` does
  // not call itself through the buttons.
  connect(BtnIndisp, &QRadioButton::clicked, this, [this] { BtnIndispClick(1); });
  connect(BtnVoeux, &QRadioButton::clicked, this, [this] { BtnIndispClick(0); });

  GrilleOrzRessource->PeindreCellule = [this](QPainter& p, const QRect& r, int32_t jour, int32_t creneau) {
    // Turns day and slot into the place number the logic uses throughout: day 2, slot 3 with 10
    // slots a day is 23. The mouse callbacks do the same.
    const int32_t s = jour * Geometrie.CreneauxParJour + creneau;
    PeindreCelluleDisponibilites(p, r, jour, creneau, DecalageHachures(r.width()), DecalageHachures(r.height()),
                                 Logique.Couleurs(s));
    if (const uint8_t reperes = Logique.ReperesEn(s); reperes != 0) {
      const auto trait = [&](Qt::GlobalColor couleur, int largeur, int y) {
        p.setPen(QPen(couleur, largeur));
        p.drawLine(r.left(), y, r.right(), y);
      };
      if ((reperes & kRepereDebutPause) != 0) trait(Qt::green, 2, r.top() + 2);
      if ((reperes & kRepereFinPause) != 0) trait(Qt::green, 2, r.bottom() - 2);
      // Drawn just above the cell's top edge, so the thick line straddles the border with the slot
      // before.
      if ((reperes & kRepereApresMidi) != 0) trait(Qt::magenta, 4, r.top() - 1);
      p.setPen(QPen(Qt::black, 1));
    }
    const int32_t salles = Logique.NombreSallesEn(s);
    // A room count takes the place of the picture, so the two are never drawn in the same cell.
    if (salles > 0) {
      p.setPen(Qt::white);
      p.drawText(r, Qt::AlignCenter, QString::number(salles));
    } else if (Logique.ImageCoursEn(s)) {
      PeindreImageCours(p, r);
    }
  };
  GrilleOrzRessource->SurMouseDown = [this](int32_t jour, int32_t creneau, Qt::KeyboardModifiers touches) {
    // An exact comparison: Alt together with Shift or Ctrl counts as an ordinary press.
    Logique.Appuyer(jour * Geometrie.CreneauxParJour + creneau, touches == Qt::AltModifier);
    GrilleOrzRessource->update();
  };
  GrilleOrzRessource->SurMouseMove = [this](int32_t jour, int32_t creneau) {
    // The former slot is kept so that both the old and the new rectangle are repainted; with the
    // new one alone, slots left by a shrinking drag would keep their preview colours.
    const int32_t avant = Logique.CreneauCourant;
    Logique.Deplacer(jour * Geometrie.CreneauxParJour + creneau);
    GrilleOrzRessource->InvaliderRectangle(Logique.CreneauDepart, avant);
    GrilleOrzRessource->InvaliderRectangle(Logique.CreneauDepart, Logique.CreneauCourant);
  };
  GrilleOrzRessource->SurMouseUp = [this] {
    // Read before `Relacher`, which clears the flag. Only a real drag needs the full refresh,
    // while the week bar is refreshed in both cases because a held look may have ended.
    const bool glissait = Logique.Glisser;
    const std::string message = Logique.Relacher();
    ServicesDisponibilites.RafraichirBarre();
    if (glissait) RafraichirDonneeGrilleOrz();
    // Stored even when empty, so the text of an earlier drag does not linger. The box comes last,
    // once the grid shows the final state.
    DernierMessage = message;
    if (!message.empty())
      velcor::controls::OrzMessageDlg(true, message, std::string(), velcor::controls::GM_Information, velcor::controls::mdbOk);
  };
}

bool TFicheAffichageDonneeGrilleOrz::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Resize && objet == parentWidget() && parentWidget()->layout() == nullptr)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(objet, e);
}

// The tag is the stored kind, 1 for unavailabilities and 0 for wishes. Both buttons are set
// explicitly, as Qt makes radio buttons exclude each other only under the same parent.
void TFicheAffichageDonneeGrilleOrz::BtnIndispClick(int tag) {
  ModePeintureDefaut = static_cast<uint8_t>(tag);
  BtnIndisp->setChecked(tag == 1);
  BtnVoeux->setChecked(tag == 0);
}

// Changes only the cursor. The grid still receives the mouse, which lets Alt work on a read-only
// resource; `Appuyer` is what blocks the painting.
void TFicheAffichageDonneeGrilleOrz::ActiverEdition(bool oui) {
  GrilleOrzRessource->setCursor(oui ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

// The logic is refreshed first, since the title, the edit flag and the count used for visibility
// all come from it.
void TFicheAffichageDonneeGrilleOrz::RafraichirDonneeGrilleOrz() {
  Logique.Rafraichir();
  // Lines at least 15, 8 or 7 pixels high with 2, 4 or 6 cells a line (11, 6, 5 on a narrow window).
  const bool large = window() == nullptr || window()->width() >= 800;
  const int32_t cellules = Geometrie.CreneauxParHeure;
  const int32_t minimum = cellules == 2 ? (large ? 15 : 11) : cellules == 4 ? (large ? 8 : 6) : cellules == 6 ? (large ? 7 : 5) : 5;
  GrilleOrzRessource->HauteurMinimaleLigne = minimum;
  GrilleOrzRessource->updateGeometry();
  TitreGrilleOrz->setText(velcor::platform::VersQString(Logique.Titre));
  LabelMessageAucuneSelection->setText(QTexteDispo(Logique.CleAucuneSelection));
  const bool choix = Logique.NombreElements() > 0;
  TitreGrilleOrz->setVisible(choix);
  PanelDisponibilites->setVisible(choix);
  GrilleOrzRessource->setVisible(choix);
  // The help is about Alt and a click, which has no special effect on the courses page.
  LabelAide->setVisible(choix && !Logique.PageCours());
  LabelMessageAucuneSelection->setVisible(!choix);
  ActiverEdition(Logique.Edition);
  GrilleOrzRessource->update();
  ServicesDisponibilites.RafraichirBarre();
}

// Does nothing if the form already exists. A host with a layout takes the form into it; otherwise
// the form covers the host and watches its resizes. Without a host it becomes a window of its own.
void AfficherDonneeGrilleOrz(QWidget* hote) {
  if (ficheDisponibilites != nullptr) return;
  ficheDisponibilites = new TFicheAffichageDonneeGrilleOrz(hote);
  if (hote != nullptr && hote->layout() != nullptr) hote->layout()->addWidget(ficheDisponibilites);
  else if (hote != nullptr) {
    ficheDisponibilites->setGeometry(hote->rect());
    hote->installEventFilter(ficheDisponibilites);
  }
  ficheDisponibilites->RafraichirDonneeGrilleOrz();
  ficheDisponibilites->show();
}

void MasquerDonneeGrilleOrz() {
  if (ficheDisponibilites == nullptr) return;
  ficheDisponibilites->hide();
  // Freed late, so that an event arriving during the closing never meets a freed form.
  ficheDisponibilites->deleteLater();
  // Cleared at once although the deletion comes later, so the grid counts as hidden immediately
  // and a new one can be opened meanwhile. The week bar is refreshed only after this.
  ficheDisponibilites = nullptr;
  ServicesDisponibilites.RafraichirBarre();
}

void RafraichirDonneeGrilleOrz() {
  if (ficheDisponibilites != nullptr) ficheDisponibilites->RafraichirDonneeGrilleOrz();
}

void DimensionnerDonneeGrilleOrz() {
  if (ficheDisponibilites == nullptr || ficheDisponibilites->parentWidget() == nullptr) return;
  // A grid in a layout follows its host by itself.
  if (ficheDisponibilites->parentWidget()->layout() != nullptr) return;
  ficheDisponibilites->setGeometry(ficheDisponibilites->parentWidget()->rect());
}

bool DonneeGrilleOrzAffichee() { return ficheDisponibilites != nullptr; }
// Null while no grid is shown. The form can go with its host or be hidden, so callers should ask
// again instead of keeping the pointer.
TFicheAffichageDonneeGrilleOrz* FicheDonneeGrilleOrz() { return ficheDisponibilites; }
