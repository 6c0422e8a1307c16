/*
 * Builds and runs the diplomas list of the diplomas page: its columns, creation row, size and
 * title. InstallerListeDiplomes places OuvrirListeDiplomes in a hook of the work zone; once
 * called, that function opens the list and gives the zone's descriptor the functions that
 * configure, size and refresh it. Those functions look the list up again at each call and do
 * nothing when it is not open, so none of them holds a pointer to it. The page's current mode is
 * the state they share: it decides which columns exist, whether a diploma can be created and how
 * wide the list is.
 */
#include "screens/diplomas/EcrClasse.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "controls/VclDialogue.h"
#include "courses/ExtractionRessources.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/TrisListes.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The diploma host's presence-weeks mode.
constexpr uint8_t kModeClassePresence = 12;

// Ties a column to the condition under which it exists, made of two facts: the presence mode, and
// whether headcounts are managed by students.
struct ColonneClasse {
  std::string_view Identifiant;
  enum class Quand : uint8_t { Toujours, HorsPresence, HorsPresenceAvecEleves, HorsPresenceSansEleves, Presence } Mode;
};

// The entered and computed headcounts need management by students and the plain headcount needs
// its absence, so the two kinds never show together.
constexpr std::array<ColonneClasse, 20> kColonnesClasses{{
    {"ColClasseCode", ColonneClasse::Quand::Toujours},
    {"ColClasseNom", ColonneClasse::Quand::Toujours},
    {"ColClasseIdentifiant", ColonneClasse::Quand::Toujours},
    {"ColClasseCursus", ColonneClasse::Quand::HorsPresence},
    {"ColClasseFamille", ColonneClasse::Quand::HorsPresence},
    {"ColClasseEffSaisi", ColonneClasse::Quand::HorsPresenceAvecEleves},
    {"ColClasseEffCalcule", ColonneClasse::Quand::HorsPresenceAvecEleves},
    {"ColClasseEffectif", ColonneClasse::Quand::HorsPresenceSansEleves},
    {"ColClasseMHJ", ColonneClasse::Quand::HorsPresence},
    {"ColClasseMHH", ColonneClasse::Quand::HorsPresence},
    {"ColClasseOccPeriode", ColonneClasse::Quand::HorsPresence},
    {"ColClasseCalendrier", ColonneClasse::Quand::HorsPresence},
    {"ColClasseHE", ColonneClasse::Quand::HorsPresence},
    {"ColClasseLibelleLong", ColonneClasse::Quand::HorsPresence},
    {"ColClasseNbJoursPresent", ColonneClasse::Quand::Toujours},
    {"ColClasseProprietaire", ColonneClasse::Quand::HorsPresence},
    {"ColClasseVisible", ColonneClasse::Quand::HorsPresence},
    {"ColClasseLiensEleve", ColonneClasse::Quand::HorsPresenceAvecEleves},
    {"ColClassePresents", ColonneClasse::Quand::Presence},
    {"", ColonneClasse::Quand::Toujours},
}};

bool ConsultationClasses() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

bool ComposantesClassesAffichees() { return shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)]; }

// Read when the list is configured and again when a creation is requested, so both follow the same
// rule.
bool AvecCreationClasses() {
  return !ConsultationClasses() && reseau::DroitCreerDiplomes() && !ModePresenceClasses();
}

// The columns the current mode does not define are neither shown nor offered.
void FiltrerColonnesClasses(TListeRessources& l) {
  const bool presence = ModePresenceClasses();
  const bool eleves = GestionParEleves();
  // Columns are numbered from 1, hence the inclusive upper bound.
  for (int n = 1; n <= l.Liste->NombreColonnes(); ++n) {
    const std::string id = l.Liste->NomColonne(n);
    if (ColonneListeClassesDefinie(id, presence, eleves)) continue;
    l.Liste->AfficherColonne(id, false);
    l.Liste->SetColonneAffichable(id, false);
  }
}

// The creation row of a diploma (its name alone is asked), and the deletion only with its right.
void ConfigurerCreationClasses(TListeRessources& l) {
  controls::TOrzSortedStringList* liste = l.Liste;
  if (!reseau::DroitSupprimerDiplomes()) liste->SetOrzOptions(liste->OrzOptions() & ~controls::AvecSuppression);
  if (!AvecCreationClasses()) {
    liste->SetOrzOptions(liste->OrzOptions() & ~controls::AvecCreation);
    // In presence mode the second title row holds the months over the strips.
    liste->SetFixedRows(ModePresenceClasses() ? 2 : 1);
    return;
  }
  // Two rows are about to be fixed, so an empty list must first be brought up to two; a longer one
  // keeps its count.
  if (liste->RowCount() < 2) liste->SetRowCount(2);
  liste->SetFixedRows(2);
  liste->SetOrzOptions(liste->OrzOptions() | controls::AvecCreation);
  // The right, the access and the mode are checked again at the request, since they can change
  // after this setup.
  liste->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) { return AvecCreationClasses(); };
  liste->SurTerminerCreation = [](controls::TOrzCustomList*) { return TerminerCreationClasse(); };
  // The number is looked up by identifier, not assumed, and the entry order is left alone when the
  // column is not found.
  const int nom = liste->NumeroColonne("ColClasseNom");
  if (nom > 0) liste->FixerOrdreSaisie(nom, 1);
}

// The order matters: the filter walks the columns and the creation setup looks up the name column,
// so both come after the definition.
void DefinirColonnesClasses() {
  TListeRessources* l = ListeRessourcesOuverte(kGenreClasse);
  if (l == nullptr) return;
  l->DefinirColonnes();
  FiltrerColonnesClasses(*l);
  ConfigurerCreationClasses(*l);
}

void DimensionnerListeClasses() {
  TListeRessources* l = ListeRessourcesOuverte(kGenreClasse);
  if (l == nullptr) return;
  l->Dimensionner();
  // Left of the view the page shows beside it.
  const shell::ZoneTravail& t = shell::Travail;
  const int32_t marge = t.LargeurPanelListe > 0 ? 10 : 0;
  // The presence weeks have no view beside the list: the list takes the whole width.
  const int32_t largeur = ModePresenceClasses() ? t.Largeur : t.Largeur - t.LargeurPanelListe - marge;
  // For example, a width of 1200 with a 700 panel leaves 1200 - 700 - 10 = 490 for the list; with
  // a 1100 panel the result, 90, is raised to 200.
  l->setGeometry(0, 30, std::max(200, largeur), std::max(100, t.HauteurPanelListe));
}

void RafraichirListeClasses(bool garder) {
  TListeRessources* l = ListeRessourcesOuverte(kGenreClasse);
  if (l == nullptr) return;
  l->Rafraichir(garder);
  // The title holds counts, so it is rebuilt at each refresh.
  l->LabelTitre->setText(platform::VersQString(TexteTitreClasses(ComposantesClassesAffichees())));
}

}  // namespace

// An identifier missing from the table gives false, and the filter then hides that column: a new
// column of this list needs its entry there. For example, ColClasseEffectif outside presence mode
// gives true without students and false with them.
bool ColonneListeClassesDefinie(std::string_view id, bool presence, bool eleves) {
  for (const ColonneClasse& c : kColonnesClasses) {
    if (c.Identifiant.empty() || c.Identifiant != id) continue;
    switch (c.Mode) {
      case ColonneClasse::Quand::Toujours: return true;
      case ColonneClasse::Quand::HorsPresence: return !presence;
      case ColonneClasse::Quand::HorsPresenceAvecEleves: return !presence && eleves;
      case ColonneClasse::Quand::HorsPresenceSansEleves: return !presence && !eleves;
      case ColonneClasse::Quand::Presence: return presence;
    }
  }
  return false;
}

bool ModePresenceClasses() { return shell::DonneeClasse.ModeCourant == kModeClassePresence; }

// Each count is a pair: 12 for the first call and 40 for the second give "12/40". The TD parts and
// options follow only when components are shown.
std::string TexteTitreClasses(bool composantes) {
  const auto compte = [](int32_t genre) {
    return std::to_string(NombreRessourcesDuGenre(genre, 2)) + "/" + std::to_string(NombreRessourcesDuGenre(genre, 1));
  };
  std::string titre = TraduireCle("SupConstDiplomes2") + " : " + compte(kGenreClasse);
  if (composantes)
    titre += " - " + TraduireCle("SupConstTd2") + " : " + compte(kGenreTD) + " - " + TraduireCle("SupConstOptions1") + " : " +
             compte(kGenreOption);
  return titre;
}

// Returns true in every case, including an empty name, which creates nothing, and a refused
// creation, which shows a message.
bool TerminerCreationClasse() {
  // A reference to the shared working copy, not a local one: clearing it below empties what the
  // creation row typed.
  TypeRessource& copie = CopieDeTravail(kGenreClasse);
  const std::string nom = texte_court::Lire(copie.Nom, kLongueurNom);
  if (nom.empty()) return true;
  // Saved before the creation and the sort, and restored on both outcomes, before any message or
  // refresh.
  SauverPositionRessources();
  const bool cree = CreerRessource(kGenreClasse, texte_court::Lire(copie.Code, kLongueurCode), nom,
                                   texte_court::Lire(copie.Prenom, kLongueurNom), 0, true);
  if (cree) {
    AjouterRessourceAExtraction(1);
    TrierDiplomes(0, true, false);
    MarquerBaseModifiee();
  }
  RestaurerPositionRessources();
  if (!cree) {
    if (Ecran.Bip) Ecran.Bip();
    controls::OrzMessageDlg(true, TraduireCle("EcrClasseRessourceExistante"), std::string(), controls::GM_Information,
                            controls::mdbOk);
    return true;
  }
  // Reached only after a success; a refused entry stays in the buffer and can be corrected.
  copie = TypeRessource{};
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

void OuvrirListeDiplomes(QWidget* parent) {
  OuvrirListeRessources(parent, kGenreClasse);
  TListeRessources* l = ListeRessourcesOuverte(kGenreClasse);
  if (l == nullptr) return;
  l->setObjectName(QStringLiteral("ListeClasses"));
  // The list is editable only in the page's list mode.
  static_cast<controls::TOrzCustomList*>(l->Liste->Liste)->Editable =
      reseau::ModeAccesCourant == reseau::ModeModification && shell::DonneeClasse.ModeCourant <= 1;
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur;
  d.Configurer = &DefinirColonnesClasses;
  // Acts only for flag 0. The filter runs after the catalogue, so the mode has the last word on
  // which columns show.
  d.AppliquerColonnes = [](int drapeau) {
    TListeRessources* liste = ListeRessourcesOuverte(kGenreClasse);
    if (liste == nullptr || drapeau != 0) return;
    liste->AppliquerCatalogue();
    FiltrerColonnesClasses(*liste);
  };
  d.Dimensionner = &DimensionnerListeClasses;
  d.Rafraichir = &RafraichirListeClasses;
  // A new selection shows in the view beside the list.
  const auto selection = l->Liste->SurSelection;
  // The handler already in place is captured by value and called first, so its work is kept and is
  // done before the view refreshes.
  l->Liste->SurSelection = [selection](controls::TOrzSortedStringList* liste) {
    if (selection) selection(liste);
    if (shell::DonneeClasse.ModeCourant > 1) shell::RafraichirAffichageCourant(false, true, false, false);
  };
  // The descriptor only records the functions, so the first setup and sizing are done here.
  DefinirColonnesClasses();
  DimensionnerListeClasses();
}

void InstallerListeDiplomes() { shell::CrochetsZone.CreerListeClasses = &OuvrirListeDiplomes; }

// Clears the hook only; a list already open is not closed here.
void RetirerListeDiplomes() { shell::CrochetsZone.CreerListeClasses = nullptr; }

}  // namespace velcor::ecrans
