#include "shell/MenuFichier.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/TexteQt.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

CrochetsMenuFichier CrochetsFichier;

namespace {

std::map<const QMainWindow*, MenuFichier>& MenusFichier() {
  static std::map<const QMainWindow*, MenuFichier> menus;
  return menus;
}

}  // namespace

bool PeutModifierMotDePasse() {
  if (!reseau::TableUtilisateurs || reseau::CodeUtilisateurConnecte.empty()) return false;
  PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParCode(reseau::CodeUtilisateurConnecte) &&
         reseau::TableUtilisateurs->MotDePasseModifiable != 0;
}

MenuFichier& AssurerMenuFichier(QMainWindow& fenetre) {
  MenuFichier& m = MenusFichier()[&fenetre];
  if (m.Fichier1 == nullptr) {
    m.Fichier1 = new QMenu(platform::VersQString(Traduire("SupConstFichier1")), &fenetre);
    m.Fichier1->setObjectName(QStringLiteral("Fichier1"));
    // Fichier comes first in the menu bar.
    QMenuBar* barre = fenetre.menuBar();
    const auto actions = barre->actions();
    barre->insertMenu(actions.isEmpty() ? nullptr : actions.first(), m.Fichier1);
    m.CmdModifierMotDePasse = m.Fichier1->addAction(platform::VersQString(Traduire("EcrMenusModifierMotDePasse")));
    m.CmdModifierMotDePasse->setObjectName(QStringLiteral("CmdModifierMotDePasse"));
    QObject::connect(m.CmdModifierMotDePasse, &QAction::triggered, m.CmdModifierMotDePasse,
                     [] { CrochetsFichier.ModifierMotDePasse(); });
    QObject::connect(&fenetre, &QObject::destroyed, [&fenetre] { MenusFichier().erase(&fenetre); });
  }
  m.CmdModifierMotDePasse->setEnabled(PeutModifierMotDePasse());
  return m;
}

MenuFichier* MenuFichierDe(const QMainWindow& fenetre) {
  const auto it = MenusFichier().find(&fenetre);
  return it == MenusFichier().end() ? nullptr : &it->second;
}

}  // namespace velcor::shell
