#pragma once
// The display switch of the Données menu and what the other commands share with it: the entry
// guard, the test that a handler's item can be used (a shortcut or a deferred action may reach a
// handler whose item is hidden or disabled, and then nothing is done), the data tab brought forward
// on a page, and the focus given to the current list.
//
// A Données item's Tag is 1000 × tab + 100 × kind + display mode. Its kind (the hundreds digit)
// chooses the page; a Tag without a kind (hundreds digit 0) shows display mode 1 of the page that
// its tab currently shows.

#include <cstdint>

#include "shell/ModesAffichage.h"

namespace velcor::commandes {

struct AffichageDemande {
  uint8_t Onglet = 0;
  shell::TypeGenreDonnees Genre = shell::kGenreAucun;
  uint8_t Mode = 1;
};
// `pageOnglet`: the page that tab Tag div 1000 shows (from 0).
AffichageDemande DecoderTagAffichage(int32_t tag, int32_t pageOnglet);

// The entry guard: an open in-place entry is ended, validated; true when one had to be ended (the
// command is then dropped, the user clicks again).
bool GardeSaisie();
// Whether an item (or tool button) of the handler and Tag is visible and enabled in the menus form.
bool ElementMenuUtilisable(const char* gestionnaire, int32_t tag);

// The display switch of the Données leaves (also run as a deferred action by the groupings list).
void CmdAfficherClick(int32_t tag);
// Whether the view a Données Tag asks for is built (its page host and mode exist).
bool AffichagePresent(int32_t tag);
// "Générer les salles": the rooms page in its room-group display, as if its Données item were clicked.
void CmdGenererSallesClick();

// The data tab on the page `tag`, then the course sheet hidden when shown (the extraction routines
// bring the course page forward through it, page 7).
void MenuDonneesClick(int32_t tag);
// The focus to the current kind's list when it exists, is shown and can take it.
void FocusSurListeCourante();

}  // namespace velcor::commandes
