/*
 * Fills the hook tables that let the application object, the main window, the network data module
 * and the data floor reach the globals holder and the data area, and empties them again.
 * InstallerZoneDonnees only stores callbacks; the holder is made later, when Globales.Creer runs
 * CreerGlobales, and that step fills the network hooks too. A loaded base then travels from the
 * network hook to FichierOrz, through its OnCharge event to the main window, and on to
 * BaseDocumentChargee, which opens or closes the data area. The callbacks look at the global
 * pointers when they are called, so they can be installed before the windows exist.
 */
#include "shell/BrancherZoneDonnees.h"

#include "columns/ColonnesListeEnseignants.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Eleves.h"
#include "data/tables/Calendriers.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "session/FicheNetClient.h"
#include "shell/ApplicationClient.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheDonnees.h"
#include "shell/FicheGlobales.h"
#include "shell/Logo.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

namespace {

// The rank is asked for only when the table exists and has a current record; otherwise the window
// receives 0 as the current calendar.
void RafraichirCalendriersPrincipal() {
  if (!EcranPrincipal) return;
  const int32_t courant = TableCalendriers && XiNumeroCourant(TableCalendriers) != 0
                              ? XiRang(TableCalendriers, 1)
                              : 0;
  EcranPrincipal->RafraichirCalendriers(NombreCalendriers(), courant);
}

// The base document file was loaded or unloaded: the data area opens or closes.
void BaseDocumentChargee(bool charge) {
  // The main window's menus follow the base: MenuCharge with one, MenuDebut without.
  if (FicheMenus) FicheMenus->AfficherMenus(charge);
  if (charge) {
    // The selection's slot sets are sized by the grid of the base just loaded, which may be larger
    // than the closed base's.
    InitialiserDescriptionCours(SemainesFiltreTravail(), DescriptionSelection);
    // Opened after the slot sets have their new size, so the views shown here do not work with
    // sets made for the previous grid.
    InitialiserZoneDonnees();
    RafraichirCalendriersPrincipal();
  } else {
    RafraichirCalendriersPrincipal();
    // No course of the closed base stays described as selected.
    InitialiserDescriptionCours(SemainesFiltreTravail(), DescriptionSelection);
    FermerZoneDonnees();
  }
}

// The holder must exist before the rest, since its file's events are set on it directly.
// LibererGlobales undoes the hooks set here; one added here needs its line there.
void CreerGlobales() {
  FicheGlobales = new TFicheGlobales();
  TFicheGlobales& g = *FicheGlobales;
  g.FichierOrz.OnCharge = [](TFichier& f) {
    if (EcranPrincipal) EcranPrincipal->FichierOrzCharge(f.Charge());
  };
  g.FichierOrz.OnModifie = [](TFichier&) {
    if (EcranPrincipal) EcranPrincipal->FichierOrzNomFichier();
  };
  // A copy of the handler just above, so a new name and a changed modified mark refresh the same
  // display; OnModifie has to be set first.
  g.FichierOrz.OnNomFichier = g.FichierOrz.OnModifie;
  // The data floor's setters mark the base after a change applied here.
  Liaison.MarquerBaseModifiee = [] {
    if (FicheGlobales) FicheGlobales->MarquerBaseModifiee();
  };
  reseau::CrochetsNetClient& n = reseau::CrochetsNet;
  n.MarquerBaseChargee = [](const std::string& nomFichier) {
    if (!FicheGlobales) return;
    // The name goes in before the loaded flag, so whatever reacts to the flag already finds the
    // path of the new base.
    FicheGlobales->FichierOrz.SetNomFichier(nomFichier);
    FicheGlobales->FichierOrz.SetCharge(true);
  };
  n.MarquerBaseNonChargee = [] {
    // Only the flag drops; the file name is left as it was.
    if (FicheGlobales) FicheGlobales->FichierOrz.SetCharge(false);
  };
  n.BaseChargee = [] { return FicheGlobales && FicheGlobales->FichierOrz.Charge(); };
  n.EffacerMarquesModificationFichier = [] {
    if (FicheGlobales) FicheGlobales->FichierOrz.SetModifie(false);
  };
  n.RafraichirBasesRecentes = [] {
    if (FicheGlobales) FicheGlobales->ActualiserBasesRecentes();
  };
  n.OngletCourant = [] { return static_cast<int>(ZoneDonnees.OngletCourant); };
  n.ActiverOngletPrincipal = [](int onglet, bool force) {
    // Anything but 1 becomes tab 0, which keeps the index into Onglets within its two values: 5
    // gives 0. The element stored for that tab is passed along, so the tab comes back on it.
    const auto o = static_cast<uint8_t>(onglet == 1 ? 1 : 0);
    ActiverOngletPrincipal(o, ZoneDonnees.Onglets[o].Element, force);
  };
  n.RafraichirAffichageCourant = [] { RafraichirAffichageCourant(false, false, true, true); };
  n.RafraichirFenetrePrincipale = [] {
    if (EcranPrincipal) EcranPrincipal->RafraichirTitre();
  };
  n.AfficherPanneauDemarrage = [](bool visible) {
    if (!FicheLogo) return;
    if (visible) FicheLogo->AfficherPanel();
    else FicheLogo->MasquerPanel();
  };
}

// The hooks are emptied before the delete because FicheGlobales stays non-null while its
// destructor runs: a hook called at that moment would pass its own null test and use a holder
// being destroyed.
void LibererGlobales() {
  Liaison.MarquerBaseModifiee = nullptr;
  reseau::CrochetsNetClient& n = reseau::CrochetsNet;
  n.MarquerBaseChargee = nullptr;
  n.MarquerBaseNonChargee = nullptr;
  n.BaseChargee = nullptr;
  n.EffacerMarquesModificationFichier = nullptr;
  n.RafraichirBasesRecentes = nullptr;
  n.OngletCourant = nullptr;
  n.ActiverOngletPrincipal = nullptr;
  n.RafraichirAffichageCourant = nullptr;
  n.RafraichirFenetrePrincipale = nullptr;
  n.AfficherPanneauDemarrage = nullptr;
  delete FicheGlobales;
  FicheGlobales = nullptr;
}

}  // namespace

void InstallerZoneDonnees() {
  CrochetsClient& c = Crochets;
  c.Globales.Creer = &CreerGlobales;
  c.Globales.Liberer = &LibererGlobales;
  c.Donnees.Creer = &CreerFicheDonnees;
  c.Donnees.Liberer = &LibererFicheDonnees;
  c.AjusterZoneDeTravail = [](bool forcer) { AjusterZoneDeTravail(forcer); };
  CrochetsPrincipal.FichierOrzCharge = &BaseDocumentChargee;
  CrochetsPrincipal.BaseChargee = [] { return FicheGlobales && FicheGlobales->FichierOrz.Charge(); };
  CrochetsZone.LargeurClient = [] {
    return EcranPrincipal && EcranPrincipal->centralWidget() ? EcranPrincipal->centralWidget()->width() : 0;
  };
  CrochetsZone.HauteurDisponible = [] {
    if (!EcranPrincipal || !EcranPrincipal->centralWidget()) return 0;
    // isHidden rather than isVisible: in Qt a child of a window not yet shown is not visible, yet
    // it is not hidden unless hidden explicitly, so its height still counts. With a central widget
    // 700 high and ObjetDomaine 40 high the answer is 660, or 700 once ObjetDomaine is hidden.
    const int semaines = EcranPrincipal->ObjetDomaine && !EcranPrincipal->ObjetDomaine->isHidden()
                             ? EcranPrincipal->ObjetDomaine->height()
                             : 0;
    return EcranPrincipal->centralWidget()->height() - semaines;
  };
  InstallerHoteDiplomes();
  // The teachers' list picks its column widths by the main window's width, and sorts only with a
  // base; a received deletion of a student redraws what is shown.
  colonnes::ServicesEnseignantsListe.BaseChargee = [] { return FicheGlobales && FicheGlobales->FichierOrz.Charge(); };
  // Without a central widget this answers 1024, where LargeurClient answers 0, so the choice of
  // column widths still has a usable figure.
  colonnes::ServicesEnseignantsListe.LargeurFenetrePrincipale = [] {
    return EcranPrincipal && EcranPrincipal->centralWidget() ? EcranPrincipal->centralWidget()->width() : 1024;
  };
  ServicesEleves.RafraichirAffichage = [] { RafraichirAffichageCourant(false, false, true, true); };
}

// Frees nothing, and leaves the network hooks and Liaison alone: LibererGlobales empties those, so
// Globales.Liberer has to be called before this clears it.
void RetirerZoneDonnees() {
  CrochetsClient& c = Crochets;
  c.Globales = {};
  c.Donnees = {};
  c.AjusterZoneDeTravail = nullptr;
  CrochetsPrincipal.FichierOrzCharge = nullptr;
  CrochetsPrincipal.BaseChargee = nullptr;
  CrochetsZone.LargeurClient = nullptr;
  CrochetsZone.HauteurDisponible = nullptr;
  // The slot InstallerHoteDiplomes filled.
  CrochetsZone.Hotes[3] = nullptr;
  colonnes::ServicesEnseignantsListe.BaseChargee = nullptr;
  colonnes::ServicesEnseignantsListe.LargeurFenetrePrincipale = nullptr;
  ServicesEleves.RafraichirAffichage = nullptr;
}

}  // namespace velcor::shell
