#pragma once
// The main window's Fichier menu ("SupConstFichier1") with the entries built so far, until the
// menus form is built: the change of one's own password (CmdModifierMotDePasse), usable when the
// connected user's record lets him change it.

#include <QMainWindow>

#include "foundation/Crochet.h"

class QAction;
class QMenu;

namespace velcor::shell {

struct CrochetsMenuFichier {
  // Opens the password window modally.
  TCrochet<void()> ModifierMotDePasse{"CrochetsFichier.ModifierMotDePasse", "screens/admin/EcranMotDePasse", NonBranche};
};
extern CrochetsMenuFichier CrochetsFichier;

struct MenuFichier {
  QMenu* Fichier1 = nullptr;
  QAction* CmdModifierMotDePasse = nullptr;
};

// True when the connected user exists in the user base and his record lets him change his password.
bool PeutModifierMotDePasse();
// Makes the menu in the window's menu bar once (later calls give the same menu) and updates its
// entries.
MenuFichier& AssurerMenuFichier(QMainWindow& fenetre);
// The menu made for the window, nullptr when none was made.
MenuFichier* MenuFichierDe(const QMainWindow& fenetre);

}  // namespace velcor::shell
