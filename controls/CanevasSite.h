#pragma once
// `TCanevasSiteQt`: the sites' drawing routine (`TSites::DessinerNomSite`) on a widget's painter. The
// name is drawn left-aligned and centred vertically in the painter's font, in the painter's pen or in
// the colour given; the site's square in its own colour.

#include <QColor>
#include <QPainter>
#include <optional>

#include "data/tables/Sites.h"

namespace velcor::controls {

class TCanevasSiteQt : public ICanevasSite {
 public:
  explicit TCanevasSiteQt(QPainter& p, std::optional<QColor> texte = std::nullopt) : p_(p), texte_(texte) {}
  int32_t CouleurPinceau() const override { return pinceau_; }
  void FixerCouleurPinceau(int32_t couleur) override { pinceau_ = couleur; }
  void RemplirRectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override;
  int32_t LargeurTexte(const std::string& texte) override;
  void DessinerTexte(const std::string& texte, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override;

 private:
  QPainter& p_;
  std::optional<QColor> texte_;
  int32_t pinceau_ = 0;
};

}  // namespace velcor::controls
