#pragma once
// The commands of the local server on the internet publication settings, each through the setter the
// client runs on a base of its own (data/tables/PublicationSurInternet.h gives the payloads), and the
// planning passwords those settings hold, withheld from the accounts that do not administer.
//
//   command                     parameter          payload                           answer
//   0x802D0000 the defaults     0                  none (built on the server's base)
//   0x802D0100 create an entry  0                  parent, name[30], index, value[255],  the new id
//                                                  value again, kind, published, personalised (556)
//   0x802D0201 its value        the entry's id     value[255] (256)
//   0x802D0203 its flag         the entry's id     published (1)
//   0x802D0300 delete it        its node number    none
//
// The payload of a value change does not say whether the user set it: the entry is taken as
// personalised unless the value is its default.
//
// The passwords of the planning tabs are the text entries named "MotDePasse": their value and
// default are blanked in the database stream and in the modification orders a client that does
// not administer receives; an administrator receives them as they are.

#include <string>

#include "tools/ApplicationCommandes.h"

namespace serveur_local {

void AjouterCommandesPublication(TableApplicateurs& table);

// The database stream (its name block, the general section's block, then one block per table in
// slot order) with the planning passwords blanked; a stream that does not read is given back empty.
std::string FluxSansMotsDePasse(const std::string& flux);
// A modification order with the planning password it carries blanked.
std::string OrdreSansMotDePasse(const std::string& ordre);

}  // namespace serveur_local
