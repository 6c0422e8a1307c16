#include "commands/CommandesFichier.h"

#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "commands/AffichageMenus.h"
#include "controls/VclDialogue.h"
#include "courses/Extraction.h"
#include "courses/VerificationBase.h"
#include "data/base/GlobalesBase.h"
#include "exchange/EcrAffEnvoiBaseAssistance.h"
#include "publication/CourrierHTML.h"
#include "exchange/EcrZip.h"
#include "foundation/EnsembleCardinaux.h"
#include "kernel/ChangementDeLangue.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/transport/CommunicationTcp.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Imprimante.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"
#include "network/users/UtilisateurConnecte.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/FicheAdminUtilisateurs.h"
#include "screens/courses/DomaineCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/AboutBox.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheMenus.h"
#include "shell/ModesAffichage.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::commandes {

CrochetsCommandesFichierType CrochetsCommandesFichier;

namespace {

using controls::GM_Confirmation;
using controls::GM_Information;
using controls::mdbNo;
using controls::mdbOk;
using controls::mdbYes;
using controls::mrYes;

int MessageFichier(const std::string& texte, controls::TypeGenreMessage genre, controls::TypeBoutonsMessage boutons,
                   const std::string& titre = {}) {
  return controls::OrzMessageDlg(true, texte, titre, genre, boutons);
}

// The program's main window, which printing disables.
QWidget* FenetreApplication() { return shell::EcranPrincipal; }

}  // namespace

// ---- Check and repair ---------------------------------------------------------------------------------

void CmdVerifierBaseClick() {
  if (VerifierBase(kModeVerifierTout, 1, nullptr) == 0) {
    MessageFichier(Traduire("EcrMenusAucunDefautsDetectes"), GM_Information, mdbOk);
    return;
  }
  if (MessageFichier(Traduire("EcrMenusDefautsDetectes") + "\r\n" + Traduire("EcrMenusVoulezVousReparerBase"),
                     GM_Confirmation, mdbYes | mdbNo) != mrYes)
    return;
  EnsembleCardinaux repares;
  EnsembleInitialiser(repares);
  if (VerifierBase(kModeReparer, 1, &repares) != 0) {
    // The report of what the check found.
    MessageFichier(TexteRapportReparation(), GM_Information, mdbOk);
    if (repares.Nombre > 0) {
      if (MessageFichier(Traduire("EcrMenusReparationEffectuee") + "\r\n" + Traduire("EcrMenusExtraireCoursRepares"),
                         GM_Confirmation, mdbYes | mdbNo) == mrYes) {
        // Every week worked on, so that each repaired course shows; they become the extraction and
        // the selection.
        ecrans::AppliquerSemainesPeriode(kDomaineComplet);
        const std::vector<uint32_t> cours(repares.Valeurs, repares.Valeurs + repares.Nombre);
        ExtraireSelectionCours(cours);
        if (Extraction.SelectionnerCours) Extraction.SelectionnerCours(cours);
      }
    } else {
      MessageFichier(Traduire("EcrMenusReparationEffectuee"), GM_Information, mdbOk);
    }
    shell::RafraichirAffichageCourant(true, false, false, false);
  }
  EnsembleLiberer(repares);
}

void CmdVerifierCoursSelectionnesClick() {
  const ecrans::TListeCours selection = ecrans::ListeCoursSelectionnes();
  if (selection.Vide()) return;
  // The course check answers 1 for a sound course.
  const bool defaut = VerifierCours(selection[0], 0) == 0;
  MessageFichier(Traduire(defaut ? "EcrMenusProbl\xE8meInt\xE9grit\xE9" "Cours" : "EcrMenusAucunProbl\xE8med\xE9tect\xE9/Cours"),
                 GM_Information, mdbOk);
}

std::string DateHeureC(TDateTime date) {
  std::string texte = platform::DateCourte(date);
  const double jour = std::floor(date);
  const auto secondes = static_cast<int64_t>(std::llround((date - jour) * 86400.0));
  if (secondes == 0 || secondes == 86400) return texte;
  char heure[16];
  std::snprintf(heure, sizeof heure, " %02d:%02d:%02d", static_cast<int>(secondes / 3600),
                static_cast<int>(secondes / 60 % 60), static_cast<int>(secondes % 60));
  return texte + heure;
}

std::string TexteStatistiquesVerification() {
  const BlocVerification& v = Globales.Verification;
  char lignes[3][64];
  std::snprintf(lignes[0], sizeof lignes[0], "Nb erreurs cours      : %d", static_cast<int>(v.ErreursCours));
  std::snprintf(lignes[1], sizeof lignes[1], "Nb erreurs ressources : %d", static_cast<int>(v.ErreursRessources));
  std::snprintf(lignes[2], sizeof lignes[2], "Nb erreurs autres     : %d",
                static_cast<int>(DerniereVerification.AnomaliesAutres));
  return "Derni\xE8re v\xE9rification : " + DateHeureC(v.DerniereVerification) + "\r\n" +
         "Derni\xE8re r\xE9paration   : " + DateHeureC(v.DerniereReparation) + "\r\n" + lignes[0] + "\r\n" + lignes[1] +
         "\r\n" + lignes[2];
}

void CmdStatistiquesVerificationBaseClick() { MessageFichier(TexteStatistiquesVerification(), GM_Information, mdbOk); }

// ---- Archives ------------------------------------------------------------------------------------------

bool VerifierDossierAssistance() {
  const auto traduire = [](const char* cle) {
    const std::string texte = Traduire(cle);
    return std::string_view(cle) == "EcrAffEnvoiBaseAssitanceRepertoire" ? echange::DossierAssistanceUtilisateur(texte)
                                                                          : texte;
  };
  if (echange::PreparerDossierAssistance(traduire)) return true;
  MessageFichier(Traduire("EcrMenusPbEcritureSurC"), GM_Information, mdbYes);
  return false;
}

void CmdArchiveBaseClick(int32_t tag) {
  if (GardeSaisie()) return;
  if (!VerifierDossierAssistance()) return;
  echange::ArchiverOuRecupererBase(tag == 0 ? echange::ModeArchive::Archiver : echange::ModeArchive::Recuperer, false,
                                   echange::EnvironnementZipProgramme());
}

void CmdEnvoiBaseAssistanceClick() {
  if (GardeSaisie()) return;
  echange::EnvoyerBaseCouranteAssistance(echange::EnvironnementEnvoiProgramme(publication::EnvoyerCourrierHtml),
                                         echange::CopieBaseRecueProgramme(), [](const echange::EnvironnementEnvoi& env) {
                                           return echange::DemanderEnvoiBaseAssistance(env, FenetreApplication());
                                         });
}

// ---- Printing ------------------------------------------------------------------------------------------

bool ImpressionContextePresente() {
  return static_cast<bool>(CrochetsCommandesFichier.ImprimerContexte) ||
         static_cast<bool>(CrochetsCommandesFichier.ImprimerPlanningContexte);
}

void Planning1Click(int32_t tag) {
  if (GardeSaisie()) return;
  CrochetsCommandesFichier.ImprimerPlannings(tag);
}

void CmdImprimerSpClick() {
  if (GardeSaisie()) return;
  CrochetsCommandesFichier.ImprimerEtatsParticuliers();
}

void CmdImpressionContexteClick(int32_t tag) {
  if (GardeSaisie()) return;
  QToolButton* bouton = shell::FicheMenus != nullptr ? shell::FicheMenus->Bouton("PrintBtn") : nullptr;
  QWidget* fenetre = FenetreApplication();
  // Nothing else is clicked while printing.
  if (bouton != nullptr) bouton->setEnabled(false);
  if (fenetre != nullptr) fenetre->setEnabled(false);
  try {
    if (CrochetsCommandesFichier.ImprimerContexte()) {
      // The button gets its state back at the next idle turn.
      if (fenetre != nullptr) fenetre->setEnabled(true);
      return;
    }
    if (fenetre != nullptr) fenetre->setEnabled(true);
    const std::vector<std::string>& imprimantes = platform::ImprimanteDuProgramme().Imprimantes();
    if (!imprimantes.empty() && CrochetsCommandesFichier.ImprimerPlanningContexte)
      CrochetsCommandesFichier.ImprimerPlanningContexte(tag);
    else if (imprimantes.empty())
      MessageFichier(Traduire("EcrMenusAucuneImprimanteSelectionnee"), GM_Information, mdbOk);
    if (bouton != nullptr) bouton->setEnabled(true);
  } catch (...) {
    if (fenetre != nullptr) fenetre->setEnabled(true);
    throw;
  }
}

// ---- Exclusive use ------------------------------------------------------------------------------------

void BtnModeFonctionnementClick() {
  if (GardeSaisie()) return;
  reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
  if (module == nullptr) return;
  const bool quitter = module->ClientDonnees.EstHorsModeExclusif() == 0;
  module->ChangerModeUsageExclusif(quitter, reseau::AE_ChangementManuelMode, false);
}

bool ExportMarquelPresent() {
  return static_cast<bool>(CrochetsCommandesFichier.ChoisirExportMarquel) &&
         static_cast<bool>(CrochetsCommandesFichier.ExporterVersMarquel);
}

void CmdExporterVersMarquelClick() {
  reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
  if (module == nullptr) return;
  module->RaisonUsageExclusif = reseau::kRaisonExport;
  if (!module->ChangerModeUsageExclusif(false, reseau::AE_ChangementManuelMode, true)) return;
  if (module->ClientDonnees.EstHorsModeExclusif() != 0) return;
  const echange::EnvironnementZip zip = echange::EnvironnementZipProgramme();
  std::string dossier = zip.BaseCourante ? std::filesystem::path(zip.BaseCourante()).parent_path().string() : std::string();
  // Today without its time of day: the courses of today's last working day still go out.
  TDateTime date = std::floor(shell::MaintenantLocal());
  if (!CrochetsCommandesFichier.ChoisirExportMarquel(date, dossier)) return;
  CrochetsCommandesFichier.ExporterVersMarquel(dossier, date);
}

// ---- Save, copy, about, language ---------------------------------------------------------------------

void CmdEnregistrerClick() {
  if (GardeSaisie()) return;
  reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
  if (module == nullptr) return;
  reseau::CrochetsNet.AfficherAttente(Traduire("SupConstEnregistrement_en_cours_...7"));
  try {
    module->EnregistrerBase();
  } catch (...) {
    reseau::CrochetsNet.FermerAttente();
    throw;
  }
  reseau::CrochetsNet.FermerAttente();
}

void CmdAdminUtilisateursClick() {
  reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
  if (module == nullptr) return;
  shell::PositionBase garde(reseau::TableUtilisateurs);
  // An administrator of the server the base comes from: the data channel's server profile (the
  // controller's host names none).
  if (!reseau::ControlerUtilisateur(static_cast<uint32_t>(reseau::IdentProfilServeurCourant), 1)) return;
  ecrans::ExecuterAffectationUtilisateurs(ecrans::UtilisateurAdministrant(reseau::CodeUtilisateurConnecte),
                                          shell::EcranPrincipal);
}

void CmdCreerRaccourciClick() { reseau::CreerRaccourciProfilServeur(static_cast<uint32_t>(reseau::IdentProfilServeurCourant)); }

void CmdCreerCopieBaseClick() {
  if (reseau::TFicheNetClient* module = ecrans::ModuleConnexion()) module->CreerCopieBase();
}

void AproposClick() {
  shell::TAboutBox boite(shell::EcranPrincipal);
  boite.exec();
}

void CmdUneLangueClick(int32_t tag) {
  if (TChangementDeLangue::ChangerLangue(tag)) {
    if (shell::FicheMenus != nullptr) shell::FicheMenus->MarquerLangue();
    return;
  }
  MessageFichier(Traduire("EcrMenusEchecChangementDeLangue"), GM_Information, mdbOk);
}

}  // namespace velcor::commandes
