/*
 * Connects the resource lists to the rest of the program by filling hook tables with routines, and
 * provides the page host for the groups kind. The installer sets the hooks and calls the
 * installers of the neighbouring screens; the remover closes the open pages, then clears hooks and
 * finalizes the sort module last. The groups host keeps its state in a static array, which its
 * lambdas look up by kind at each call. Most hooks look for the open list only when they run, so
 * they can be installed before a list exists.
 */
#include "screens/resources/BrancherListesRessources.h"

#include <QCursor>
#include <QWidget>
#include <array>
#include <vector>

#include "columns/ColonnesListeEnseignants.h"
#include "controls/Patienc2.h"
#include "controls/TexteCle.h"
#include "courses/ExtractionRessources.h"
#include "courses/RequetesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "placement/PoserCours.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ChoixRessourcesCours.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EcrAffDomaineDePresence.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffInfosProfIdent.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EcrDetailCours.h"
#include "screens/resources/EcrProprio.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/EcrAffEquipePedagogique.h"
#include "screens/resources/EcrGener.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/OptionsListes.h"
#include "screens/resources/RechercheSallesLibresFenetre.h"
#include "screens/resources/TrisListes.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// A page that shows only the list of its kind, in the list display mode.
struct HoteListe {
  shell::TypeGenreDonnees Genre;
  bool Ouvert = false;
  // Created as a child of the page, so the host must be closed before the page is destroyed;
  // otherwise this would point to a widget Qt has already deleted. It stays null when the host is
  // opened without a page.
  QWidget* Panel = nullptr;
  // Fetched at each opening and kept, so that closing hides the very mode that was shown.
  shell::TModeAffichage Mode;
};

std::array<HoteListe, 1> hotesListes{{{shell::kGenreRegroupements, false, nullptr, {}}}};

// Returns a reference to the shared entry, so changes made by one hook are seen by the others. A
// kind that is not in the array gets the first entry.
HoteListe& HoteDuGenre(shell::TypeGenreDonnees genre) {
  for (HoteListe& h : hotesListes)
    if (h.Genre == genre) return h;
  return hotesListes[0];
}

// Ouvert is cleared first, so a second call does nothing. The mode is hidden while its panel still
// exists, and only then is the panel deleted.
void FermerHoteListe(HoteListe& h) {
  if (!h.Ouvert) return;
  h.Ouvert = false;
  if (h.Mode.Masquer) h.Mode.Masquer();
  delete h.Panel;
  h.Panel = nullptr;
}

void OuvrirHoteListe(HoteListe& h, QWidget* page) {
  if (h.Ouvert) return;
  h.Ouvert = true;
  // The current kind is set before the mode is fetched and shown, so that both steps run with this
  // page's kind already in place.
  shell::ZoneDonnees.GenreCourant = h.Genre;
  h.Mode = shell::CrochetsZone.ModeEnListe();
  if (page != nullptr) {
    h.Panel = new QWidget(page);
    h.Panel->setObjectName(QStringLiteral("PanelListeRessources"));
    h.Panel->setGeometry(page->rect());
  }
  if (h.Mode.Afficher) h.Mode.Afficher(h.Panel, 0);
}

// The lambdas capture the kind by value, so the returned host stays valid after this function
// ends.
shell::HotePageDonnees HoteDeListe(shell::TypeGenreDonnees genre) {
  shell::HotePageDonnees hote;
  hote.Ouvrir = [genre](QWidget* page) { OuvrirHoteListe(HoteDuGenre(genre), page); };
  hote.Fermer = [genre] { FermerHoteListe(HoteDuGenre(genre)); };
  hote.Rafraichir = [genre](bool) {
    // A refresh is dropped when the page is closed or another kind is current, since the
    // descriptor's list is then not the one on display.
    if (!HoteDuGenre(genre).Ouvert || shell::ZoneDonnees.GenreCourant != genre) return;
    const auto& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
    if (d.Rafraichir) d.Rafraichir(true);
  };
  hote.Dimensionner = [genre] {
    HoteListe& h = HoteDuGenre(genre);
    if (!h.Ouvert) return;
    if (h.Mode.Dimensionner) h.Mode.Dimensionner();
    const auto& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
    if (d.Dimensionner) d.Dimensionner();
  };
  // Does the same as closing; if the page was closed before, nothing more happens.
  hote.Liberer = [genre] { FermerHoteListe(HoteDuGenre(genre)); };
  // The host has a single display mode: 1 while open, 0 when closed.
  hote.ModeCourant = [genre] { return HoteDuGenre(genre).Ouvert ? uint8_t{1} : uint8_t{0}; };
  return hote;
}

// The kind is read again at each call, and the result is null when that list is not open, which
// the callers test.
TListeRessources* ListeExtraction() { return ListeRessourcesOuverte(GenreListeExtraction); }

}  // namespace

// The sort module is initialized before any hook that leads to a sort is published; the remover
// mirrors this by finalizing it at the end.
void InstallerListesRessources() {
  InitialiserModuleTrisListes();
  ServicesTris.ExecuterAvecAttente = [](const char* cle, const std::function<void()>& routine) {
    controls::ExecuterAvecPatience(controls::TexteCle(cle), routine);
  };
  RequetesCours.CalculerClesTriCoursCourant = &CalculerClesTriCoursCourant;
  EnvironnementPose.CalculerClesTriCoursCourant = &CalculerClesTriCoursCourant;
  colonnes::ServicesEnseignantsListe.TrierEnseignants = &TrierEnseignants;
  ExtractionRessources.TrierListes = &TrierListesRessources;
  ExtractionRessources.LignesSelectionnees = [] {
    TListeRessources* l = ListeExtraction();
    // With no list open the extraction receives an empty selection rather than an error.
    return l != nullptr ? l->RelationsSelectionnees() : std::vector<uint32_t>{};
  };
  ExtractionRessources.SelectionnerLignes = [](const std::vector<uint32_t>& relations) {
    if (TListeRessources* l = ListeExtraction()) l->SelectionnerRelations(relations);
  };
  shell::CrochetsZone.CreerListeEnseignants = [](QWidget* parent) { OuvrirListeRessources(parent, kGenreEnseignant); };
  shell::CrochetsZone.CreerListeGroupes = [](QWidget* parent) { OuvrirListeRessources(parent, kGenreGroupe); };
  shell::CrochetsZone.CreerListeSalles = [](QWidget* parent) { OuvrirListeRessources(parent, kGenreSalle); };
  shell::CrochetsZone.Hotes[2] = &HoteEnseignants;
  // The table of teacher views starts at mode 2, hence the shift; the remover must use the same
  // one to clear the same entries.
  VuesEnseignants[kModeEnseignantCours - 2] = &ModeCoursDeRessource;
  VuesEnseignants[kModeEnseignantIdentite - 2] = &ModeIdentiteEnseignant;
  shell::CrochetsZone.Hotes[5] = [] { return HoteDeListe(shell::kGenreRegroupements); };
  shell::CrochetsZone.Hotes[6] = &HoteSalles;
  shell::CrochetsListeCourante.BasculerAffichageComposantes = &BasculerAffichageComposantes;
  shell::CrochetsListeCourante.AfficherBoutonDeploiement = [] {
    for (int32_t genre : {kGenreGroupe, kGenreClasse})
      if (TListeRessources* l = ListeRessourcesOuverte(genre)) l->MettreAJourBoutonComposantes();
  };
  // The kind passed in is ignored: the deletion works on the data area's current kind.
  shell::CrochetsListeCourante.SupprimerSelectionRessources = [](shell::TypeGenreDonnees) {
    return SupprimerSelectionCourante();
  };
  // The owner column of the teacher, diploma and group lists: the owner window at the list's
  // top-right corner.
  ServicesEdition.EditerProprietaire = [](uint32_t) {
    // The mouse position serves only when the list is not open.
    QPoint coin = QCursor::pos();
    if (TListeRessources* l = ListeRessourcesOuverte(GenreListeExtraction)) coin = l->mapToGlobal(l->rect().topRight());
    return EditerProprietaireListe(coin);
  };
  ServicesColonnesCFA.OuvrirDetailCours = &OuvrirDetailCours;
  // A new room takes the capacity the rooms' preferences set.
  ServicesRessources.EffectifSalleParDefaut = &EffectifSalleParDefautConfiguration;
  InstallerOccupation();
  InstallerDomaineDePresence();
  InstallerEquipePedagogique();
  InstallerOptionsListes();
  InstallerRechercheSallesLibres();
  InstallerGroupeSalles();
  InstallerChoixRessourcesCours();
}

void RetirerListesRessources() {
  // Pages are closed while the hooks are still set, because hiding a mode can run code that
  // belongs to the lists.
  for (HoteListe& h : hotesListes) FermerHoteListe(h);
  FermerHoteSalle();
  FermerDonneeProfesseur();
  VuesEnseignants[kModeEnseignantCours - 2] = nullptr;
  VuesEnseignants[kModeEnseignantIdentite - 2] = nullptr;
  RequetesCours.CalculerClesTriCoursCourant = nullptr;
  EnvironnementPose.CalculerClesTriCoursCourant = nullptr;
  colonnes::ServicesEnseignantsListe.TrierEnseignants = nullptr;
  ExtractionRessources.TrierListes = nullptr;
  ExtractionRessources.LignesSelectionnees = nullptr;
  ExtractionRessources.SelectionnerLignes = nullptr;
  shell::CrochetsZone.CreerListeEnseignants = nullptr;
  shell::CrochetsZone.CreerListeGroupes = nullptr;
  shell::CrochetsZone.CreerListeSalles = nullptr;
  shell::CrochetsZone.Hotes[2] = nullptr;
  shell::CrochetsZone.Hotes[5] = nullptr;
  shell::CrochetsZone.Hotes[6] = nullptr;
  shell::CrochetsListeCourante.SupprimerSelectionRessources = nullptr;
  shell::CrochetsListeCourante.AfficherBoutonDeploiement = nullptr;
  ServicesEdition.EditerProprietaire = nullptr;
  ServicesColonnesCFA.OuvrirDetailCours = nullptr;
  ServicesRessources.EffectifSalleParDefaut = nullptr;
  RetirerOccupation();
  RetirerDomaineDePresence();
  RetirerEquipePedagogique();
  RetirerGroupeSalles();
  // Cleared here directly, where the neighbouring screens are undone by a removal routine of their
  // own.
  ServicesChoixRessources.MontrerChoixRessourcesCours = nullptr;
  RetirerOptionsListes();
  FinaliserModuleTrisListes();
}

}  // namespace velcor::ecrans
