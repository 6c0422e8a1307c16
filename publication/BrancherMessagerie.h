#pragma once
// Gives the client its e-mail: the settings window behind the senders' account check, the
// start window's menu item of the e-mail settings, and the sending of a base to support through
// the account. Called once by the program at start-up.

namespace velcor::publication {

void InstallerMessagerie();

}  // namespace velcor::publication
