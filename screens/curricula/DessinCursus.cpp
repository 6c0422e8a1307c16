#include "screens/curricula/DessinCursus.h"

#include "controls/Dessin.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

void DessinerInvitationCreation(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte) {
  platform::Canevas canevas(*l->Canvas());
  canevas.Brush.Couleur = l->CreateColor;
  canevas.FillRect(r);
  if (texte.empty()) return;
  canevas.Font.Gras = true;
  canevas.Font.Hauteur = shell::Travail.ClasseLargeur <= 2 ? 9 : 11;
  canevas.Font.Couleur = platform::clNavy;
  controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
}

}  // namespace velcor::ecrans
