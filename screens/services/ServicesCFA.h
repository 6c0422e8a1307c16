#pragma once
// The apprenticeship-centre pages of the teachers: the statutory base (mode 11), the weekly
// follow-up (mode 12), the T3 gaps supervision (mode 13) and the annual recapitulation (mode 14).
// Each page is a host that fills the teachers' page area, shows its list as the teachers' list of
// the data area while it is shown and leaves it when hidden; showing or hiding twice does nothing.
// `InstallerServicesCFA`, called by the program's wiring, gives the teachers' page these modes and
// the teacher lists' columns the context they ask about.

#include <QWidget>

#include "screens/services/ColonnesProfesseursCFA.h"
#include "shell/ModesAffichage.h"

namespace velcor::services {

// The context of the page shown (Aucun when none of the four is).
ContexteCFA ContexteCFAAffiche();
bool AffichageRecapitulatifAnnuelCFAActif();

// The host panel of the page shown, or nullptr.
QWidget* HoteCFAAffiche();

shell::TModeAffichage ModeBaseStatutaire();
shell::TModeAffichage ModeRecapitulatifAnnuel();
shell::TModeAffichage ModeSuiviHebdomadaire();
shell::TModeAffichage ModeSupervisionEcartsT3();

// The follow-up shown, the Editer menu's weekly contribution for its selected weeks, and whether
// weeks are selected there (the menu item's state).
bool SuiviHebdomadaireAffiche();
void SaisirApportHebdomadaire();
bool SemainesSuiviSelectionnees();

void InstallerServicesCFA();
void RetirerServicesCFA();

}  // namespace velcor::services
