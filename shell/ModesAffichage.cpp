/*
 * Keeps the shared state of the main window's data area and routes requests to the routines that
 * the hosts and lists have installed. A load of a base runs InitialiserZoneDonnees, which brings
 * the remembered tab back; ChangerGenreDonnees swaps the list of one kind for another, and
 * FermerZoneDonnees undoes both at the close. Changes to the data come through
 * RafraichirAffichageCourant, and changes of window size through AjusterZoneDeTravail.
 * InitialiserModuleModesAffichage has to run before these, since it prepares the sets of the
 * slots.
 */
#include "shell/ModesAffichage.h"

#include <algorithm>
#include <utility>

#include "controls/SaisieSurPlace.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "foundation/Fiches.h"

namespace velcor::shell {

EtatZoneDonnees ZoneDonnees;
ZoneTravail Travail;
CrochetsZoneDonnees CrochetsZone;
VueMemorisee VueRetour;

namespace {

bool TerminerSaisieZone(bool annuler) { return controls::TerminerSaisieSurPlace(annuler); }

void ViderEmplacement(TypeEmplacementGenreDonnees& e) {
  EnsembleVider(e.SelectionARestaurer);
  EnsembleVider(e.ElementsMemorises);
  e.ElementCourant = 0;
  e.Descripteur = TypeDescripteurListe{};
}

}  // namespace

namespace {
template <std::size_t... I>
std::array<CrochetHotePage, kNombrePagesDonnees> FaireHotes(std::index_sequence<I...>) {
  return {CrochetHotePage(kNomsHotes[I], kProprietairesHotes[I], HotePageDonnees{})...};
}
}  // namespace

std::array<CrochetHotePage, kNombrePagesDonnees> FaireHotesPages() {
  return FaireHotes(std::make_index_sequence<kNombrePagesDonnees>{});
}

// The returned function points at the hook inside the global CrochetsZone, so it runs whatever the
// hook holds at the time of the call. Kinds 0, 2 and 9 give an empty function.
std::function<void(QWidget*)> CreateurListe(TypeGenreDonnees genre) {
  const CrochetsZoneDonnees& c = CrochetsZone;
  const TCrochet<void(QWidget*)>* createur = nullptr;
  switch (genre) {
    case kGenreMatieres: createur = &c.CreerListeMatieres; break;
    case kGenreEnseignants: createur = &c.CreerListeEnseignants; break;
    case kGenreDiplomes: createur = &c.CreerListeClasses; break;
    case kGenreEleves: createur = &c.CreerListeEleves; break;
    case kGenreRegroupements: createur = &c.CreerListeGroupes; break;
    case kGenreSalles: createur = &c.CreerListeSalles; break;
    case kGenreCours: createur = &c.CreerListeCours; break;
    default: return nullptr;
  }
  return [createur](QWidget* parent) { (*createur)(parent); };
}

void AfficherModeVide(QWidget*, int32_t) {}
void MasquerModeVide() {}
void RafraichirModeVide(bool) {}

TModeAffichage ModeVide(platform::TColor couleurTitre) {
  TModeAffichage m;
  m.CouleurTitre = couleurTitre;
  m.Afficher = &AfficherModeVide;
  m.Masquer = &MasquerModeVide;
  m.Rafraichir = &RafraichirModeVide;
  m.Dimensionner = &MasquerModeVide;
  return m;
}

platform::TColor CouleurTitreOngletCourant() {
  return ZoneDonnees.Onglets[std::min<size_t>(ZoneDonnees.OngletCourant, ZoneDonnees.Onglets.size() - 1)].CouleurTitre;
}

// Height 700 passes 1, 480 and 600 and stops at 768, which gives class 3; a size below 1 gives
// class 0.
int32_t ClasseTaille(const std::array<int32_t, 8>& palliers, int32_t taille) {
  int32_t classe = 0;
  for (int32_t p : palliers) {
    if (p == 0 || p > taille) break;
    ++classe;
  }
  return classe;
}

// Reads the mode the page shows now, so it has to run before the switch to the new one. Kinds
// other than the three below leave VueRetour as it was.
void MemoriserVueRetour() {
  if (CrochetsZone.ServicesAffiches()) return;
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  // The occupancy view of each page: diplomas mode 7, teachers mode 8, rooms mode 6.
  uint8_t occupation = 0;
  switch (genre) {
    case kGenreDiplomes: occupation = 7; break;
    case kGenreEnseignants: occupation = 8; break;
    case kGenreSalles: occupation = 6; break;
    default: return;
  }
  const HotePageDonnees hote = CrochetsZone.Hotes[static_cast<std::size_t>(PageDuGenre(genre))]();
  const uint8_t mode = hote.ModeCourant ? hote.ModeCourant() : 0;
  if (mode == occupation) return;
  VueRetour = {ZoneDonnees.OngletCourant, genre, mode};
}

// Does nothing for a tab above 1, or for the current tab and element unless forced. OngletCourant
// is set here for tab 0 only: for tab 1 the installed Afficher has to set it, or
// NoterOngletConfiguration would still find tab 0 and write nothing.
void ActiverOngletPrincipal(uint8_t onglet, int32_t element, bool force) {
  EtatZoneDonnees& z = ZoneDonnees;
  if (onglet > 1) return;
  if (onglet == z.OngletCourant && element == z.Onglets[onglet].Element && !force) return;
  FermerToutesLesFiches();
  // Tab 1 is hidden when another is asked for; tab 0 shows nothing and is never hidden.
  if (z.OngletCourant == 1 && onglet != 1 && z.Onglets[1].Masquer) z.Onglets[1].Masquer();
  if (onglet == 0) {
    z.OngletCourant = 0;
    return;
  }
  z.Onglets[onglet].Element = element;
  if (z.Onglets[onglet].Afficher) z.Onglets[onglet].Afficher(nullptr, element);
  NoterOngletConfiguration();
}

void NoterOngletConfiguration() {
  const EtatZoneDonnees& z = ZoneDonnees;
  // Tab 0 is not written, so the configuration keeps the last tab that showed something.
  if (z.OngletCourant == 0) return;
  FixerChampEnteteConfiguration(kOffsetOngletConfiguration, z.OngletCourant);
  FixerChampEnteteConfiguration(kOffsetElementConfiguration, z.Onglets[z.OngletCourant].Element);
}

void DimensionnerOngletCourant() {
  TerminerSaisieZone(false);
  const TModeAffichage& onglet = ZoneDonnees.Onglets[ZoneDonnees.OngletCourant];
  if (ZoneDonnees.OngletCourant != 0 && onglet.Dimensionner) onglet.Dimensionner();
}

// At most one refresh runs: a current kind without a Rafraichir ends the call and does not fall
// back on the tab's.
void RafraichirAffichageCourant(bool genreDabord, bool garderSelection, bool argumentGenre, bool argumentOnglet) {
  ++RafraichissementsAffichage;
  TerminerSaisieZone(false);
  EtatZoneDonnees& z = ZoneDonnees;
  if (genreDabord && z.GenreCourant != kGenreAucun) {
    // Copied: the refresh may change the kind and its descriptor.
    const auto rafraichir = z.Emplacements[z.GenreCourant].Descripteur.Rafraichir;
    if (!rafraichir) return;
    const uint8_t avant = z.ListesSuivent;
    z.ListesSuivent = garderSelection ? 1 : 0;
    rafraichir(argumentGenre);
    z.ListesSuivent = avant;
    return;
  }
  const auto rafraichir = z.Onglets[z.OngletCourant].Rafraichir;
  if (rafraichir) rafraichir(argumentOnglet);
}

// From teachers (3) to rooms (7): the Quitter in slot 3 frees the old list, GenreCourant becomes
// 7, the creator fills slot 7, and the refresh installed there runs. Without a creator the new
// kind becomes current with no list made here.
void ChangerGenreDonnees(TypeGenreDonnees genre, QWidget* parent, const std::function<void(QWidget*)>& createur) {
  EtatZoneDonnees& z = ZoneDonnees;
  if (genre >= kNombreGenresDonnees) genre = kGenreAucun;
  TypeEmplacementGenreDonnees& ancien = z.Emplacements[z.GenreCourant];
  // Copied because Quitter resets the descriptor that holds it; run in place, the function would
  // be destroyed while executing.
  const auto quitter = ancien.Descripteur.Quitter;
  if (quitter) quitter();
  ancien.Descripteur = TypeDescripteurListe{};
  z.GenreCourant = genre;
  if (!createur) return;
  createur(parent);
  const auto rafraichir = z.Emplacements[genre].Descripteur.Rafraichir;
  if (rafraichir) rafraichir(false);
}

void QuitterGenreDonnees() { ChangerGenreDonnees(kGenreAucun, nullptr, nullptr); }

void NotifierModeAffichage(uint8_t code) {
  const auto notifier = ZoneDonnees.Onglets[ZoneDonnees.OngletCourant].Notifier;
  if (notifier) notifier(code);
}

TypeGenreDonnees GenreDonneesDeGenreRessource(int32_t genreRessource) {
  switch (genreRessource) {
    case 0: return kGenreEnseignants;
    case 1: return kGenreRegroupements;
    case 2:
    case 3:
    case 4: return kGenreDiplomes;
    case 5: return kGenreSalles;
    default: return kGenreAucun;
  }
}

// Not a full inverse of the function above: resource kinds 3 and 4 come back as 2, and 0 answers
// for teachers as well as for kinds without a case.
int32_t GenreRessourceDeGenreDonnees(TypeGenreDonnees genre) {
  switch (genre) {
    case kGenreDiplomes: return 2;
    case kGenreRegroupements: return 1;
    case kGenreSalles: return 5;
    default: return 0;
  }
}

uint8_t PageDonneesCourante() { return ZoneDonnees.PageDonnees; }

// Kind 7 gives page 6; a result of -1 has to be ruled out before it is used as an index.
int32_t PageDuGenre(TypeGenreDonnees genre) {
  if (genre == kGenreAucun || genre >= kNombreGenresDonnees) return -1;
  return genre == kGenreCursus ? 1 : genre - 1;
}

uint8_t PageDeGenreDonneesCourant() {
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (genre != kGenreAucun) return static_cast<uint8_t>(PageDuGenre(genre));
  if (CrochetsZone.PlanningGeneralAffiche()) return 7;
  if (!CrochetsZone.ServicesAffiches()) return 0;
  switch (CrochetsZone.GenreRessourceServices()) {
    case 0: return 2;
    case 2: return 3;
    case 5: return 6;
    default: return 0;
  }
}

uint8_t GenreFamillePageCourante() {
  switch (ZoneDonnees.PageDonnees) {
    case 0: return 0;
    case 1: return CrochetsZone.ListeModulesAffichee() ? 6 : 5;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 6: return 4;
    default: return 1;
  }
}

void InitialiserZoneDonnees() {
  EtatZoneDonnees& z = ZoneDonnees;
  z.OngletCourant = 0;
  z.Onglets[0] = ModeVide(platform::clBtnFace);
  z.Onglets[1] = CrochetsZone.OngletDonnees;
  // The copy above brings its own colour, so this one is set after it.
  z.Onglets[1].CouleurTitre = kCouleurTitreOngletDonnees;
  z.GenreCourant = kGenreAucun;
  for (TypeEmplacementGenreDonnees& e : z.Emplacements) ViderEmplacement(e);
  for (const CrochetHotePage& hote : CrochetsZone.Hotes)
    if (const auto initialiser = hote().Initialiser) initialiser();
  CrochetsZone.AppliquerVisibiliteRessources();
  // The configuration read with the base holds the tab and element to come back to; a value out of
  // range gives the defaults.
  const int32_t onglet = ChampEnteteConfiguration(kOffsetOngletConfiguration);
  const int32_t element = ChampEnteteConfiguration(kOffsetElementConfiguration);
  // A stored tab of 5 becomes 1 and a stored element of 8 becomes 0; elements here are page
  // numbers, 0 to 7.
  z.OngletMemorise = onglet >= 0 && onglet <= 1 ? static_cast<uint8_t>(onglet) : 1;
  z.ElementMemorise = element >= 0 && element < kNombrePagesDonnees ? element : 0;
  // A stored tab 0 also asks for tab 1, on element 0, so a load does not come back to the empty
  // tab.
  if (z.OngletMemorise != 0) ActiverOngletPrincipal(z.OngletMemorise, z.ElementMemorise, false);
  else ActiverOngletPrincipal(1, 0, false);
  z.OngletMemorise = 0;
}

void FermerZoneDonnees() {
  EtatZoneDonnees& z = ZoneDonnees;
  // Noted before the switch to tab 0 below, which would lose the current tab.
  z.OngletMemorise = z.OngletCourant;
  z.ElementMemorise = z.Onglets[z.OngletCourant].Element;
  if (z.OngletMemorise != 0) {
    FixerChampEnteteConfiguration(kOffsetOngletConfiguration, z.OngletMemorise);
    FixerChampEnteteConfiguration(kOffsetElementConfiguration, z.ElementMemorise);
  }
  ActiverOngletPrincipal(0, 0, false);
  for (TypeEmplacementGenreDonnees& e : z.Emplacements) {
    const auto quitter = e.Descripteur.Quitter;
    if (quitter) quitter();
    e.Descripteur = TypeDescripteurListe{};
    EnsembleLiberer(e.SelectionARestaurer);
    EnsembleLiberer(e.ElementsMemorises);
    e.ElementCourant = 0;
  }
  z.GenreCourant = kGenreAucun;
  for (const CrochetHotePage& hote : CrochetsZone.Hotes)
    if (const auto liberer = hote().Liberer) liberer();
}

void AjusterZoneDeTravail(int32_t largeurClient, int32_t hauteurDisponible, bool forcer) {
  ZoneTravail& t = Travail;
  // An available height of 800 leaves 768, so height class 4 and 758 for HauteurReste. Hauteur
  // holds the reduced value, which is why `h` is what gets compared.
  const int32_t h = hauteurDisponible - 32;
  bool change = false;
  if (largeurClient != t.Largeur) {
    t.ClasseLargeur = ClasseTaille(kPalliersLargeur, largeurClient);
    t.EmplacementColonne = t.ClasseLargeur - 1;
    t.Largeur = largeurClient;
    change = true;
  }
  if (h != t.Hauteur) {
    t.ClasseHauteur = ClasseTaille(kPalliersHauteur, h);
    t.Hauteur = h;
    t.HauteurReste = h - 10;
    change = true;
  }
  if (change || forcer) DimensionnerOngletCourant();
}

void AjusterZoneDeTravail(bool forcer) {
  const int32_t largeur = CrochetsZone.LargeurClient();
  const int32_t hauteur = CrochetsZone.HauteurDisponible();
  AjusterZoneDeTravail(largeur, hauteur, forcer);
}

// Replaces the whole state first and initialises the sets afterwards, since the assignment
// overwrites them. Tab 1 has the empty routines until InitialiserZoneDonnees installs those of the
// data window.
void InitialiserModuleModesAffichage() {
  ZoneDonnees = EtatZoneDonnees{};
  Travail = ZoneTravail{};
  for (TypeEmplacementGenreDonnees& e : ZoneDonnees.Emplacements) {
    EnsembleInitialiser(e.SelectionARestaurer);
    EnsembleInitialiser(e.ElementsMemorises);
  }
  ZoneDonnees.Onglets[0] = ModeVide(platform::clBtnFace);
  ZoneDonnees.Onglets[1] = ModeVide(kCouleurTitreOngletDonnees);
}

// Drops the descriptors without running Quitter, so lists still open have to be closed by
// FermerZoneDonnees first. Clearing the tabs lets go of their stored functions.
void FinaliserModuleModesAffichage() {
  for (TypeEmplacementGenreDonnees& e : ZoneDonnees.Emplacements) {
    EnsembleLiberer(e.SelectionARestaurer);
    EnsembleLiberer(e.ElementsMemorises);
    e.Descripteur = TypeDescripteurListe{};
  }
  ZoneDonnees.Onglets = {};
}

}  // namespace velcor::shell

namespace velcor::shell {

// These fallbacks return the sizes already held, so AjusterZoneDeTravail sees no change: a Hauteur
// of 768 gives 800 here, and taking off 32 gives 768 again.
int32_t LargeurTravailParDefaut() { return Travail.Largeur; }
int32_t HauteurTravailParDefaut() { return Travail.Hauteur + 32; }

}  // namespace velcor::shell
