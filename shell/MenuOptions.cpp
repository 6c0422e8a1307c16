/*
 * Opens the establishment window on the page in the Tag's last digit.
 */
#include "shell/MenuOptions.h"

namespace velcor::shell {

CrochetsMenuOptions CrochetsOptions;

void CmdParametresClick(int tag) {
  CrochetsOptions.EditerParametresEtablissement(static_cast<uint8_t>(tag % 10), 0);
}

}  // namespace velcor::shell
