#pragma once
// The class list, the list of the diplomas page: the resource list frame (ListeRessources.h) for
// the classes, one row per class and, with the components shown, its TD parts and options under it
// (indented, italic, the partition's colour square before the code). What is the diplomas' own:
// the columns it defines by mode (presence weeks or not) and by the students' management, the
// title that counts the TD parts and options with the components, the creation row of a diploma
// (outside consultation, with the right to create diplomas), its place left of the page's view,
// and a change of selection that refreshes the view the page shows.

#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

namespace velcor::ecrans {

// Whether the class list defines a column in a mode: presence weeks, headcounts by students.
bool ColonneListeClassesDefinie(std::string_view identifiant, bool modePresence, bool gestionParEleves);
// The diplomas page shows its presence weeks (the class list's presence mode).
bool ModePresenceClasses();
// "Diplômes : v/t", with the components " - TD : v/t - Options : v/t" (visible / all).
std::string TexteTitreClasses(bool composantes);
// The creation row's end: the diploma typed is made (true: the chain is over).
bool TerminerCreationClasse();

// The diplomas kind's creator: the list in the page, its descriptor installed.
void OuvrirListeDiplomes(QWidget* parent);
// Gives the data area the class list, and takes it back.
void InstallerListeDiplomes();
void RetirerListeDiplomes();

}  // namespace velcor::ecrans
