#pragma once
// The Fichier menu's password change: the hook the password window fills. The item itself
// (CmdModifierMotDePasse, CmdModifierMotDePasseDebut) belongs to the menus form.

#include "foundation/Crochet.h"

namespace velcor::shell {

struct CrochetsMenuFichier {
  // Opens the password window modally.
  TCrochet<void()> ModifierMotDePasse{"CrochetsFichier.ModifierMotDePasse", "screens/admin/EcranMotDePasse", SansEffet};
};
extern CrochetsMenuFichier CrochetsFichier;

}  // namespace velcor::shell
