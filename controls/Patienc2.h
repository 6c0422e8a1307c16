#pragma once
// `TPatience2`: a narrow blue strip with a small picture and a text, shown while a routine runs
// (`ExecuterAvecPatience` and its two variants).

#include <QLabel>
#include <functional>
#include <string>

#include "controls/FicheAttente.h"
#include "controls/OrzPanel.h"
#include "foundation/Crochet.h"

namespace velcor::controls {

class TPatience2 : public TFicheAttente {
 public:
  static TPatience2* CreerAvecMessage(QWidget* owner, const std::string& texte);
  TOrzPanel* Panel;
  QLabel* Image1;
  QLabel* Texte;

 protected:
  TPatience2(int largeur, int largeurTexte, const std::string& texte);
};

inline TCrochet<void(const std::string&, const std::function<void()>&)> ExecuterAvecPatienceProc{"ExecuterAvecPatienceProc", "controls/Patienc2", NonBranche};
inline TCrochet<void(const std::string&, const std::function<void(void*)>&, void*)> ExecuterAvecPatienceDonneeProc{"ExecuterAvecPatienceDonneeProc", "controls/Patienc2", NonBranche};
inline TCrochet<void(const std::string&, int, const std::function<void(int)>&)> ExecuterAvecPatienceMethodeProc{"ExecuterAvecPatienceMethodeProc", "controls/Patienc2", NonBranche};

// The wait windows of this unit in the three routines above; the controls' start installs them
// (InstallerPatiences), and a test that put its own puts them back this way.
void InstallerPatience2();
void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& routine);
void ExecuterAvecPatienceDonnee(const std::string& texte, const std::function<void(void*)>& routine, void* donnee);
void ExecuterAvecPatienceMethode(const std::string& texte, int argument, const std::function<void(int)>& methode);

}  // namespace velcor::controls
