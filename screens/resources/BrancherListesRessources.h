#pragma once
// The resource lists in the program: their creators and their pages in the data area, the sorts and
// the lists' selection given to the floors below (the course table's sort keys, the teachers'
// column set-up, the resource extraction, the deletion of the current page's selection).
//
// The groups page is served here by a host that shows the list display mode (the list of the
// page's kind beside nothing else) until that page gets its own host with its other display modes;
// the rooms page has its host with its ten modes (EcrAffDonneeSalle.h), the teachers page its
// host with its fourteen (EcrAffDonneeProfesseur.h).

namespace velcor::ecrans {

void InstallerListesRessources();
void RetirerListesRessources();

}  // namespace velcor::ecrans
