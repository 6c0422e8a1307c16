#pragma once
// The Fichier menu's and the tool strip's commands that decide something themselves: the check and
// repair of the base with the extraction of the repaired courses, the check of the selected courses
// and the figures of the last check, the support folder before archiving, the print of the current
// view with the older planning path and its no-printer message, the exclusive use changed by hand,
// and the export to the sibling product under the exclusive use. The work itself belongs to the
// floors below; what is not built yet is a hook here, whose command stays disabled while unset.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Calendrier.h"

namespace velcor::commandes {

struct CrochetsCommandesFichierType {
  // The print of the current view (the report engine): true when it printed; unset, the older
  // path is taken.
  TCrochet<bool()> ImprimerContexte{"CommandesFichier.ImprimerContexte", "reports/lists/ImpressionContexte", false};
  // The older path that prints the planning or the weekly planning (the timetable printing), given
  // the menus form's Tag; unset, nothing prints.
  TCrochet<void(int32_t tag)> ImprimerPlanningContexte{"CommandesFichier.ImprimerPlanningContexte",
                                                       "reports/legacy/ImpressionContexteAncienne", NonBranche};
  // The special notices screen (Fichier > "Imprimer les états particuliers"); unset, the item stays
  // disabled.
  // The plannings dialog over what the main window shows, given the menu item's Tag, and the planning
  // print when it closes on "Imprimer" or "Aperçu"; unset, the item stays disabled.
  TCrochet<void(int32_t tag)> ImprimerPlannings{"CommandesFichier.ImprimerPlannings", "reports/legacy/EcrPlann",
                                                NonBranche};
  TCrochet<void()> ImprimerEtatsParticuliers{"CommandesFichier.ImprimerEtatsParticuliers",
                                             "reports/timetable/EcrImpEtatsParticuliers", NonBranche};
  // The export window to the sibling product (it may change the date and the folder; false when not
  // validated) and the export itself (import and export).
  TCrochet<bool(TDateTime& date, std::string& dossier)> ChoisirExportMarquel{"CommandesFichier.ChoisirExportMarquel",
                                                                             "exchange/marquel/EcrExportManuelMarquel", false};
  TCrochet<void(const std::string& dossier, TDateTime date)> ExporterVersMarquel{
      "CommandesFichier.ExporterVersMarquel", "exchange/marquel/ExportMarquel", NonBranche};
};
extern CrochetsCommandesFichierType CrochetsCommandesFichier;

// "Vérifier la base": check, then on agreement repair; the repaired courses may become the
// extraction and the selection.
void CmdVerifierBaseClick();
// The first selected course checked (nothing with no selection).
void CmdVerifierCoursSelectionnesClick();
// The five lines of the last check's figures; the message shows them.
std::string TexteStatistiquesVerification();
void CmdStatistiquesVerificationBaseClick();
// A date and time as the format "c" writes it: the short date, then the long time unless the time
// is exactly midnight.
std::string DateHeureC(TDateTime date);

// The support folder is made when missing; false, after its message, when it cannot be.
bool VerifierDossierAssistance();
// Tag 0 archive, Tag 1 recover.
void CmdArchiveBaseClick(int32_t tag);
// Assistance → "Envoyer la base courante à l'assistance...": a received base's copy sent to support.
void CmdEnvoiBaseAssistanceClick();

// Print the current view; `tag` is the menus form's.
void CmdImpressionContexteClick(int32_t tag);
// Fichier > "Imprimer les plannings...": the plannings dialog, then the planning print.
void Planning1Click(int32_t tag);
void CmdImprimerSpClick();
bool ImpressionContextePresente();

// The exclusive use taken when no client holds it, left when this client holds it.
void BtnModeFonctionnementClick();
// Export to the sibling product: the exclusive use taken first (its question says why).
void CmdExporterVersMarquelClick();
bool ExportMarquelPresent();

void CmdEnregistrerClick();
// The user administration: an administrator of the server profile confirms his identity, then the
// users' window, modal; the users table's record is kept.
void CmdAdminUtilisateursClick();
// The desktop shortcut of the server profile in use.
void CmdCreerRaccourciClick();
void CmdCreerCopieBaseClick();
void AproposClick();
// A language item (Tag: its locale).
void CmdUneLangueClick(int32_t tag);

}  // namespace velcor::commandes
