#pragma once
// The title of the start window and of the main window: the program's version, then who works
// on the base received through a log-in and how, then the base file's name. What the title
// shows of the session comes through `LireInfosTitre`, which the connection and globals units
// fill; until then the title is the version alone.

#include <functional>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::shell {

struct InfosTitre {
  bool BaseRecueParLogin = false;
  std::string NomUtilisateur;   // the code is shown when the name is empty
  std::string CodeUtilisateur;
  bool EnModification = false;  // use mode 1, or the modification right set aside in exclusive use
  std::string NomFichierBase;   // empty: no base document file
  bool BaseModifiee = false;
};

// Empty: a session of nothing (no log-in, no base file).
inline TCrochet<InfosTitre()> LireInfosTitre{"LireInfosTitre", "shell/EcranPrincipal", InfosTitre{}};

// "<version text> - <user> <mode> - [<file without its extension> <modified>]".
void TitreFenetre(const InfosTitre& infos, std::string& texte);
void TitreFenetre(std::string& texte);

}  // namespace velcor::shell
