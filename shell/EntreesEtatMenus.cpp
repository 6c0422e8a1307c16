/*
 * Gathers what the menu rules depend on into one flat record, refilled on each idle turn.
 * LireEntreesMenus clears the record, then fills it from globals, from the hooks of
 * EntreesMenusCrochets and from the page that hosts the current kind. It copies the lists'
 * selections into shared per-kind sets, and only then runs the helpers that walk those sets
 * through the relation, resource and course tables. Such a walk moves a table's current record, so
 * it saves the position first and restores it before returning.
 */
#include "shell/EntreesEtatMenus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "controls/SaisieSurPlace.h"
#include "courses/Cours.h"
#include "courses/RequetesCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ManipulationCours.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

CrochetsEntreesMenus EntreesMenusCrochets;
// All flags start false. This file only reads them: VuesDuModeCourant copies them and adds what
// the display mode implies.
VuesAffichees VuesMenus;

namespace {

// Packs the user's rights into a mask where bit i holds the answer of the i-th call below. The
// order of the list is therefore a contract with the readers of `Droits`: DroitReserverSalles is
// second, so it is bit 1 (value 2), and inserting a right in the middle would shift all the later
// ones.
uint64_t DroitsMenus() {
  using namespace reseau;
  const bool droits[kNombreDroitsMenus] = {
      DroitActiverUsageExclusif(),       DroitReserverSalles(),          DroitRechercherSalles(),
      DroitConsulterEnseignants(),       DroitConsulterCours(),          DroitServicesMatieres(),
      DroitServicesEnseignants(),        DroitServicesDiplomes(),        DroitServicesSalles(),
      DroitSupprimerMatieres(),          DroitModifierMatieres(),        DroitSupprimerEnseignants(),
      DroitModifierEnseignants(),        DroitSupprimerDiplomes(),       DroitModifierDiplomes(),
      DroitSupprimerTD(),                DroitModifierTD(),              DroitSupprimerEleves(),
      DroitModifierEleves(),             DroitSupprimerSalles(),         DroitModifierSalles(),
      DroitCreerCours(),                 DroitSupprimerCours(),          DroitModifierCours(),
      DroitPlacementAutomatique(),       DroitVisualiserReservationsSalles(), DroitEnvoyerMails(),
      DroitCreerCursus(),                DroitSupprimerCursus(),         DroitModifierCursus(),
  };
  // The shifted 1 is 64 bits wide, so the mask has room for up to 64 rights.
  uint64_t bits = 0;
  for (int i = 0; i < kNombreDroitsMenus; ++i)
    if (droits[i]) bits |= uint64_t{1} << i;
  return bits;
}

// The kind of the hour-count display as the rules number it: 0 subjects, 1 teachers, 2 diplomas,
// 3 rooms (from the kind of resource it lists).
uint8_t GenreServicesMenus() {
  // The two numberings differ, hence the mapping: kind 0 gives 1, 2 gives 2 and 5 gives 3. Any
  // other kind, 1 included, counts as subjects.
  switch (CrochetsZone.GenreRessourceServices()) {
    case 0: return 1;
    case 2: return 2;
    case 5: return 3;
    default: return 0;
  }
}

// The selection of a kind's list (relation or element record numbers), reused from turn to turn.
EnsembleCardinaux& SelectionGenre(std::size_t genre) {
  // One set per kind lives as long as the program and is handed out by reference. The content
  // stays from the previous turn until LireEntreesMenus refills it, and `genre` must be below
  // kNombreGenresDonnees.
  static std::array<EnsembleCardinaux, kNombreGenresDonnees> selections{};
  return selections[genre];
}

// A selected diploma row is a class (not a part).
bool ClasseParmi(const EnsembleCardinaux& relations) {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return false;
  // The walk below moves the current record of both tables, which other code may be relying on.
  SauverPositionRelationsRessources();
  SauverPositionRessources();
  bool trouvee = false;
  // Stops at the first class found. The kind is read only after the move succeeded, so a relation
  // that can no longer be reached is passed over instead of testing a stale record.
  for (int32_t i = 0; i < relations.Nombre && !trouvee; ++i)
    trouvee = AllerARelationEtRessource(relations.Valeurs[i]) && TableRessources->Genre == kGenreClasse;
  RestaurerPositionRessources();
  RestaurerPositionRelationsRessources();
  return trouvee;
}

// The selected grouping relations lead to a group (their second resources).
bool GroupeParmi(const EnsembleCardinaux& relations) {
  if (TableRelationsRessources == nullptr) return false;
  SauverPositionRelationsRessources();
  bool trouve = false;
  // `Seconde` belongs to the relation just reached, so the move has to come first; a failed move
  // counts as no group.
  for (int32_t i = 0; i < relations.Nombre && !trouve; ++i)
    trouve = XiAllerA(TableRelationsRessources, relations.Valeurs[i]) &&
             GenreDeLaRessource(TableRelationsRessources->Seconde) == kGenreGroupe;
  RestaurerPositionRelationsRessources();
  return trouve;
}

// Exactly one room selected that stands for several and is not in limited access.
bool SalleMultiple(const EnsembleCardinaux& relations) {
  // These exits come before the positions are saved, which keeps each save paired with one
  // restore.
  if (relations.Nombre != 1 || TableRelationsRessources == nullptr || TableRessources == nullptr) return false;
  SauverPositionRelationsRessources();
  SauverPositionRessources();
  // The order of the tests matters: the move sets the current room, the kind is checked before the
  // `Salle` fields are read, and the limited-access test, which takes no argument, comes last.
  const bool oui = AllerARelationEtRessource(relations.Valeurs[0]) && TableRessources->Genre == kGenreSalle &&
                   TableRessources->Salle.NombreSalles > 1 && !RessourceEnAccesLimite();
  RestaurerPositionRessources();
  RestaurerPositionRelationsRessources();
  return oui;
}

// The walk of the selected courses: all in state 1, 2 or 5, and whether the user may delete the
// last one (his right, or he owns it).
void ParcourirSelectionCours(EntreesMenus& e, const TDescriptionCours& d) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  bool toutPlace = true;
  for (int32_t i = 0; i < d.Cours.Nombre; ++i) {
    // A course number no longer in the table is skipped and does not affect the result.
    if (!XiAllerA(TableCours, d.Cours.Valeurs[i])) continue;
    const uint8_t etat = TableCours->Etat;
    if (etat != 1 && etat != 2 && etat != 5) {
      toutPlace = false;
      // The deletion right below is judged on the table's current record, so leaving the loop
      // early must still bring the table to the last selected course. With five courses and the
      // second in state 3, the table jumps from index 1 to index 4; when the last one itself stops
      // the loop, it is already current.
      if (i + 1 < d.Cours.Nombre) XiAllerA(TableCours, d.Cours.Valeurs[d.Cours.Nombre - 1]);
      break;
    }
  }
  e.ToutPlace = toutPlace;
  // Has to run before the restore, because the owner test reads the current course. With no
  // current course the answer is false.
  e.DernierCoursSupprimable = XiNumeroCourant(TableCours) != 0 &&
                              (reseau::DroitSupprimerCours() || ProprietaireCoursCourant());
  RestaurerPointeurCours();
}

// Some element of the kind hidden: a walk of a whole table, asked again only after a change (every
// change is followed by the one redraw) or for another kind.
bool ExisteNonVisibleEnCache(uint8_t genre) {
  // Holds a single answer, so going from one kind to another and back asks the hook again. The
  // initial 0xFF stands for nothing kept yet.
  static struct {
    uint8_t Genre = 0xFF;
    uint64_t Rafraichissements = 0;
    bool Branche = false;
    bool Valeur = false;
  } cache;
  // Whether the hook is connected is part of the key. Otherwise the default answer given before
  // the connection would be kept until the next refresh.
  const bool branche = static_cast<bool>(EntreesMenusCrochets.ExisteElementNonVisible);
  if (cache.Genre != genre || cache.Rafraichissements != RafraichissementsAffichage || cache.Branche != branche) {
    cache = {genre, RafraichissementsAffichage, branche, EntreesMenusCrochets.ExisteElementNonVisible(genre)};
  }
  return cache.Valeur;
}

}  // namespace

bool PeutModifierMotDePasse() {
  if (!reseau::TableUtilisateurs || reseau::CodeUtilisateurConnecte.empty()) return false;
  // The search moves the user table, and this guard puts it back on leaving. The return value is
  // computed before the guard is destroyed, so the password flag is read from the record found.
  PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParCode(reseau::CodeUtilisateurConnecte) &&
         reseau::TableUtilisateurs->MotDePasseModifiable != 0;
}

VuesAffichees VuesDuModeCourant() {
  // Starts from the flags the screens set, and the modes below can only add to them.
  // ListeOccupation has no mode here, so it comes from the screens alone.
  VuesAffichees v = VuesMenus;
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  const int32_t page = PageDuGenre(genre);
  // A kind without a page, or a page without a mode, leaves just the screens' flags.
  if (page < 0) return v;
  const HotePageDonnees hote = CrochetsZone.Hotes[static_cast<std::size_t>(page)]();
  if (!hote.ModeCourant) return v;
  const int32_t mode = hote.ModeCourant();
  // The display modes of each kind's page, as its menu lists them.
  const auto est = [genre, mode](TypeGenreDonnees g, int32_t m) { return genre == g && mode == m; };
  // A mode number means something only together with its kind: 7 is the courses of a resource for
  // teachers but the occupancy rates for diplomas.
  v.CoursRessource = v.CoursRessource || est(kGenreEnseignants, 7) || est(kGenreDiplomes, 6) || est(kGenreEleves, 5) ||
                     est(kGenreRegroupements, 4);
  v.Presence = v.Presence || est(kGenreEnseignants, 10) || est(kGenreDiplomes, 12);
  v.Occupation = v.Occupation || est(kGenreEnseignants, 8) || est(kGenreDiplomes, 7) || est(kGenreSalles, 6);
  v.Statutaire = v.Statutaire || est(kGenreEnseignants, 11);
  v.SuiviHebdo = v.SuiviHebdo || est(kGenreEnseignants, 12);
  v.EcartsT3 = v.EcartsT3 || est(kGenreEnseignants, 13);
  v.RecapAnnuel = v.RecapAnnuel || est(kGenreEnseignants, 14);
  return v;
}

void LireEntreesMenus(EntreesMenus& e) {
  const CrochetsEntreesMenus& h = EntreesMenusCrochets;
  // The reset matters because several fields below are set only under a condition; without it they
  // would keep the previous turn's value.
  e = EntreesMenus{};
  e.BaseChargee = FicheGlobales && FicheGlobales->FichierOrz.Charge();
  e.BaseModifiee = FicheGlobales && FicheGlobales->FichierOrz.Modifie();
  e.BaseRecue = h.BaseRecue();
  e.Consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  // Put in consultation because another client took the exclusive use.
  e.ConsultationTemporaire = reseau::ModificationAccordeeAvantExclusif && !reseau::ModificationAccordee;
  e.ControleurPerdu = h.ControleurPerdu();
  e.PeutChangerMotDePasse = PeutModifierMotDePasse();
  e.Administrateur = reseau::UtilisateurCourantEstAdministrateur();
  // An unconnected link counts as not holding the exclusive use, and is not asked.
  e.UsageExclusifTenu = Liaison.EstHorsModeExclusif.Branche() && Liaison.EstHorsModeExclusif() == 0;
  e.ModeExclusifModifiable = h.ModeExclusifModifiable();
  e.Droits = DroitsMenus();

  e.Genre = ZoneDonnees.GenreCourant;
  e.Page = ZoneDonnees.PageDonnees;
  // Only the current kind's entry receives a mode; the others keep their default.
  if (const int32_t page = PageDuGenre(e.Genre); page >= 0) {
    const HotePageDonnees hote = CrochetsZone.Hotes[static_cast<std::size_t>(page)]();
    if (hote.ModeCourant) e.ModeGenre[e.Genre] = hote.ModeCourant();
  }
  e.VueServices = CrochetsZone.ServicesAffiches();
  e.GenreServices = GenreServicesMenus();
  // The hook is asked only while the hour-count display is shown.
  e.SelectionServices = e.VueServices && h.SelectionServices();
  e.GrilleZoom = h.GrilleZoom();
  e.Planning = h.Planning();
  e.PlanningHebdo = h.PlanningHebdo();
  const VuesAffichees v = VuesDuModeCourant();
  e.VueCoursRessource = v.CoursRessource;
  e.VuePresence = v.Presence;
  e.VueOccupation = v.Occupation;
  e.ListeOccupation = v.ListeOccupation;
  e.VueStatutaire = v.Statutaire;
  e.VueSuiviHebdo = v.SuiviHebdo;
  e.VueEcartsT3 = v.EcartsT3;
  e.VueRecapAnnuel = v.RecapAnnuel;

  for (std::size_t g = 1; g < kNombreGenresDonnees; ++g) {
    const TypeDescripteurListe& d = ZoneDonnees.Emplacements[g].Descripteur;
    EnsembleCardinaux& s = SelectionGenre(g);
    // The set is reused, so it is emptied first: a kind without a list, or without a way to save
    // its selection, then counts zero rows.
    s.Nombre = 0;
    if (d.Liste != nullptr && d.SauverSelection) d.SauverSelection(s);
    e.SelectionListe[g] = s.Nombre;
  }
  e.ToutSelectionne = h.ToutSelectionne();
  // For kinds other than diplomas this is true, so the field restricts nothing there. This test
  // and the two below need the sets filled by the loop above.
  e.ClasseDansSelection = e.Genre != kGenreDiplomes || ClasseParmi(SelectionGenre(kGenreDiplomes));
  if (e.Genre == kGenreSalles) e.SalleMultipleSelectionnee = SalleMultiple(SelectionGenre(kGenreSalles));
  if (e.Genre == kGenreRegroupements) e.RegroupementsAvecGroupe = GroupeParmi(SelectionGenre(kGenreRegroupements));
  e.SelectionSuivi = h.SelectionSuivi();
  e.ListeCoursExiste = h.ListeCoursExiste();

  e.NombreCoursTable = TableCours ? static_cast<uint32_t>(XiNombre(TableCours)) : 0;
  // Without a selection description the counts keep their defaults.
  if (const TDescriptionCours* d = DescriptionSelection) {
    e.NombreCours = d->Cours.Nombre;
    e.NombrePeres = d->NombreCoursEntiers;
    e.NombreFilsSeuls = d->NombreFractions;
    e.EnEchec = d->NombreCoursEnEchec;
    e.Verrouilles = d->NombreCoursVerrouilles;
    e.Places = d->NombreCoursPlaces;
    e.NonPlacables = d->NombreCoursNonPlacables;
    e.ToujoursPlaces = d->NombreCoursToujoursPlaces;
    e.NonPlaces = d->NombreCoursNonPlaces;
    e.Regroupements = d->NombreNoeudsGenre[kGenreNoeudGroupe];
    e.Classes = d->NombreNoeudsGenre[kGenreNoeudClasse];
    e.Parties1 = d->NombreNoeudsGenre[kGenreNoeudTD];
    e.Parties2 = d->NombreNoeudsGenre[kGenreNoeudOption];
    e.PereFractionne = d->Cours.Nombre == 1 && d->NombreCoursEntiers == 1;
    // The walk visits each selected course, so it is limited to the views named here. Elsewhere
    // ToutPlace and DernierCoursSupprimable keep their defaults.
    if ((e.Genre == kGenreCours || e.GrilleZoom || e.Planning) && d->Cours.Nombre > 0) ParcourirSelectionCours(e, *d);
  }
  e.SelectionSurGrille = h.SelectionSurGrille();
  e.FicheCoursVisible = h.FicheCoursVisible();
  // The course states whose locks are enforced (the manual placement settings).
  e.EtatsVerrouilles = EtatsCoursProteges;
  e.GabaritSurUnePlace = h.GabaritSurUnePlace();

  e.SaisieOuverte = controls::EstSaisieSurPlaceEnCours();
  if (const QClipboard* presse = QGuiApplication::clipboard()) {
    // The clipboard may have no data object, hence the null test.
    const QMimeData* donnees = presse->mimeData();
    e.PressePapierTexte = donnees != nullptr && donnees->hasText();
  }
  e.OptionVisiblesSeuls = h.OptionVisiblesSeuls();
  if (e.Genre != kGenreAucun) {
    e.NonVisibleDansSelection = h.SelectionContientNonVisible(e.Genre);
    e.VisibleDansSelection = h.SelectionContientVisible(e.Genre);
    e.ExisteNonVisible = ExisteNonVisibleEnCache(e.Genre);
  }
  e.ApportsAnnuels = Reglages.ApportProfesseurAnnuel != 0;
  e.LongueurCycle = Reglages.CycleT1Professeur;
  e.ElevesGeres = Reglages.GestionParEleves != 0;
  e.ModulesCursus = ParametresDeLaBase().GestionModulesEtCursus() != 0;
  // The sites are consulted only when a base is loaded.
  e.SitesUtilises = e.BaseChargee && SitesDeLaBase().SitesActifs();
  e.ImpressionContexte = h.ImpressionContexte();
  e.EnvoiMailContexte = h.EnvoiMailContexte();
  e.PageEtablissement = h.PageEtablissement();
}

}  // namespace velcor::shell
