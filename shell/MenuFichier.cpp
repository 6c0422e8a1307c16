/*
 * Defines the one hook set that the password window fills.
 */
#include "shell/MenuFichier.h"

namespace velcor::shell {

CrochetsMenuFichier CrochetsFichier;

}  // namespace velcor::shell
