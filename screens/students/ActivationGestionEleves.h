#pragma once
// Switching the management by students on. Once it is on, two parts without a link must not share
// students: the check of parts with students in common runs over every class whose links follow its
// students, and the user links each pair or takes the common students out of one side. With nothing
// to show, every optional part link becomes compulsory at once. The preferences call it through
// their hook when the box is ticked.

namespace velcor::ecrans {

// Runs under the wait window; shows the report of what the check's validation changed. False only
// when the user cancelled the check's window (nothing is then changed).
bool ActiverGestionEleves();

// Fills the preferences' hook.
void InstallerActivationGestionEleves();

}  // namespace velcor::ecrans
