#pragma once
// The main window's Options menu ("SupConst&options2") with the establishment settings' entries,
// until the menus form is built: hours of the day (Tag 0) and first Monday and public holidays
// (Tag 1), lunch break (Tag 2), locked period (Tag 3) and sites (Tag 4), each opening the establishment window on the page of its Tag (Tag mod 10), with no new
// site. The entries are usable while a base is loaded.

#include <QMainWindow>
#include <cstdint>

#include "foundation/Crochet.h"

class QAction;
class QMenu;

namespace velcor::shell {

struct CrochetsMenuOptions {
  // Opens the establishment window modally on a page (0 hours .. 4 sites), with the new-site byte.
  TCrochet<void(uint8_t page, uint8_t nouveauSite)> EditerParametresEtablissement{
      "CrochetsOptions.EditerParametresEtablissement", "screens/students/establishment/FicheParametresPrincipale",
      NonBranche};
};
extern CrochetsMenuOptions CrochetsOptions;

struct MenuOptions {
  QMenu* Options1 = nullptr;
  QAction* CmdParamAdminHoraires = nullptr;
  QAction* CmdParamAdminJoursFeries = nullptr;
  QAction* CmdParamAdminPension = nullptr;
  QAction* CmdVerrouillerPeriode = nullptr;
  QAction* CmdParamAdminSites = nullptr;
};

// Makes the menu in the window's menu bar once (later calls give the same menu) and enables its
// entries when a base is loaded.
MenuOptions& AssurerMenuOptions(QMainWindow& fenetre, bool baseChargee);
// The menu made for the window, nullptr when none was made.
MenuOptions* MenuOptionsDe(const QMainWindow& fenetre);

// The entries' handler: the establishment window on page Tag mod 10.
void CmdParametresClick(int tag);

}  // namespace velcor::shell
