#pragma once
// The presence-weeks print of the diplomas (`TFicheImpDiplomeDomaineDePresence`, 9037): the frame
// of EcrImpEnseignantDomaineDePresence.h over the classes, with their parts and options when the
// diploma list shows them (a class in bold, a part in italics moved right by the cell's height
// after a square of half that height in its partition's colour). The presence column is always
// offered and printed by this screen, the catalogue left as it is.

#include "reports/resources/EcrImpEnseignantDomaineDePresence.h"

namespace velcor::ressources {

class TFicheImpDiplomeDomaineDePresence : public TFicheImpDomaineDePresence {
 public:
  TFicheImpDiplomeDomaineDePresence();
  void FormCreate() override;
  void Trier(uint8_t quel, bool rafraichir) override;
  bool AvecComposantes() const override;
  std::optional<bool> OffreColonne(const std::string& identifiant) const override;
  std::optional<bool> ImpressionColonne(const std::string& identifiant) const override;

 protected:
  void DessinerTexte(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                     const std::string& identifiant, const std::string& texte, unsigned format) override;
};

bool ImprimerPresenceDiplomes(bool requeteSeule);

}  // namespace velcor::ressources
