/*
 * Fills five hooks of the shell and of the extractions with functions of the course screens, so
 * that those units reach the screens through pointers. Installing only stores the functions; they
 * run later, when the shell or an extraction calls them, and read the session, the zone and the
 * file as they stand then. Removal sets the same five hooks back to null.
 */
#include "screens/courses/BrancherAffichageCours.h"

#include "courses/Extraction.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/admin/BrancherClient.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrAffEnListe.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/Titre.h"

namespace velcor::ecrans {

namespace {

// The connected user's name, his code when the users table does not name him.
std::string NomUtilisateurConnecte() {
  const std::string code(reseau::CodeUtilisateurConnecte);
  // Leaving here, before the position is saved, keeps the save and the restore below paired.
  if (!reseau::TableUtilisateurs || code.empty()) return std::string();
  // The search may move the table's current record, so the name is read before the caller's record
  // is put back.
  XiSauverPosition(reseau::TableUtilisateurs);
  std::string nom;
  if (reseau::ChercherUtilisateurParCode(code)) nom = reseau::LireChaineCourte(reseau::TableUtilisateurs->Nom, 32);
  XiRestaurerPosition(reseau::TableUtilisateurs);
  return nom;
}

shell::InfosTitre InfosTitreSession() {
  shell::InfosTitre infos;
  const reseau::TFicheNetClient* module = ModuleConnexion();
  // Without a connection module the answer is simply false.
  infos.BaseRecueParLogin = module && module->BaseDejaRecue;
  infos.CodeUtilisateur = std::string(reseau::CodeUtilisateurConnecte);
  infos.NomUtilisateur = NomUtilisateurConnecte();
  infos.EnModification =
      reseau::ModeAccesCourant == reseau::ModeModification || reseau::ModificationAccordeeAvantExclusif;
  // With no loaded file, the two fields below keep the defaults of InfosTitre.
  if (shell::FicheGlobales && shell::FicheGlobales->FichierOrz.Charge()) {
    infos.NomFichierBase = shell::FicheGlobales->FichierOrz.NomFichier();
    infos.BaseModifiee = shell::FicheGlobales->FichierOrz.Modifie();
  }
  return infos;
}

shell::TModeAffichage ModeEnListe() {
  shell::TModeAffichage liste;
  liste.CouleurTitre = shell::kCouleurTitreMode;
  liste.Afficher = &AfficherEnListe;
  liste.Masquer = &MasquerEnListe;
  liste.Rafraichir = &RafraichirEnListe;
  liste.Dimensionner = &DimensionnerEnListe;
  return liste;
}

shell::HotePageDonnees HoteCours() {
  shell::HotePageDonnees hote;
  hote.Ouvrir = &AfficherDonneeCours;
  hote.Fermer = &MasquerDonneeCours;
  hote.Rafraichir = &RafraichirAffichageCours;
  hote.Dimensionner = &DimensionnerDonneeCours;
  hote.MemoriserCode = &MemoriserCodeModeCours;
  hote.Initialiser = &InitialiserModesCours;
  hote.Liberer = &FermerModesCours;
  // Read at each call, so the host follows later changes of mode.
  hote.ModeCourant = [] { return DonneeCours.ModeCourant; };
  return hote;
}

}  // namespace

void InstallerAffichageCours() {
  shell::CrochetsZone.ModeEnListe = &ModeEnListe;
  // Index 7 is also the page number passed to ActiverOngletPrincipal below, and the slot that
  // removal clears.
  shell::CrochetsZone.Hotes[7] = &HoteCours;

  // The selection of the current kind's list emptied: it selects an empty set.
  Extraction.ViderSelectionListe = [] {
    const auto& e = shell::ZoneDonnees.Emplacements[shell::ZoneDonnees.GenreCourant];
    // A kind whose descriptor has no selection function is left untouched.
    if (!e.Descripteur.SelectionnerEnsemble) return;
    EnsembleCardinaux vide;
    // The set belongs to this lambda: initialised before the call, freed once it returns.
    EnsembleInitialiser(vide);
    e.Descripteur.SelectionnerEnsemble(vide);
    EnsembleLiberer(vide);
  };
  // The extractions bring the courses page forward.
  Extraction.MontrerOngletCours = [] { shell::ActiverOngletPrincipal(1, 7, false); };
  shell::LireInfosTitre = &InfosTitreSession;
}

// A hook added to the installation needs its line here too.
void RetirerAffichageCours() {
  shell::CrochetsZone.ModeEnListe = nullptr;
  shell::CrochetsZone.Hotes[7] = nullptr;
  Extraction.ViderSelectionListe = nullptr;
  Extraction.MontrerOngletCours = nullptr;
  shell::LireInfosTitre = nullptr;
}

}  // namespace velcor::ecrans
