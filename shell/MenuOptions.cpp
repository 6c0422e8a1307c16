#include "shell/MenuOptions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"

namespace velcor::shell {

CrochetsMenuOptions CrochetsOptions;

namespace {

std::map<const QMainWindow*, MenuOptions>& MenusOptions() {
  static std::map<const QMainWindow*, MenuOptions> menus;
  return menus;
}

QAction* EntreeMenuOptions(QMenu* menu, const char* cle, int tag) {
  QAction* a = menu->addAction(platform::VersQString(Traduire(cle)));
  a->setData(tag);
  QObject::connect(a, &QAction::triggered, a, [tag] { CmdParametresClick(tag); });
  return a;
}

}  // namespace

MenuOptions& AssurerMenuOptions(QMainWindow& fenetre, bool baseChargee) {
  MenuOptions& m = MenusOptions()[&fenetre];
  if (m.Options1 == nullptr) {
    m.Options1 = fenetre.menuBar()->addMenu(platform::VersQString(Traduire("SupConst&options2")));
    m.Options1->setObjectName(QStringLiteral("Options1"));
    m.CmdParamAdminHoraires = EntreeMenuOptions(m.Options1, "EcrMenusParamAdminHoraires", 0);
    m.CmdParamAdminJoursFeries = EntreeMenuOptions(m.Options1, "EcrMenusParamAdminFeries", 1);
    m.CmdParamAdminPension = EntreeMenuOptions(m.Options1, "EcrMenusParamAdminDemiP", 2);
    m.CmdVerrouillerPeriode = EntreeMenuOptions(m.Options1,
                                                reseau::ModeAccesCourant == reseau::ModeConsultation
                                                    ? "EcrMenusParamAdminVerrouPeriodeConsult"
                                                    : "EcrMenusParamAdminVerrouPeriode",
                                                3);
    m.CmdParamAdminSites = EntreeMenuOptions(m.Options1, "EcrMenusParamAdminSites", 4);
    QObject::connect(&fenetre, &QObject::destroyed, [&fenetre] { MenusOptions().erase(&fenetre); });
  }
  for (QAction* a : {m.CmdParamAdminHoraires, m.CmdParamAdminJoursFeries, m.CmdParamAdminPension, m.CmdVerrouillerPeriode,
                     m.CmdParamAdminSites})
    a->setEnabled(baseChargee);
  return m;
}

MenuOptions* MenuOptionsDe(const QMainWindow& fenetre) {
  const auto it = MenusOptions().find(&fenetre);
  return it == MenusOptions().end() ? nullptr : &it->second;
}

void CmdParametresClick(int tag) {
  CrochetsOptions.EditerParametresEtablissement(static_cast<uint8_t>(tag % 10), 0);
}

}  // namespace velcor::shell
