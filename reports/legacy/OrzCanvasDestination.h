#pragma once
// The drawing destination of the older print path: one page drawn with the same calls on the
// printer object's canvas or on a picture, a zoomed preview image in a scroll box or an image
// without one (a page image). Callers give printer dots; the destination maps them onto its canvas
// with the same scale across and down (`Echelle` logical units per 100 device pixels, the zoom
// on top in a zoomed preview). The drawing state is always the printer canvas's: each drawing call
// copies its font, brush and pen first.
//
// A recalculation (any change of a property or of the picture) is refused with "Impression en
// cours" while the printer object has a document open: nothing on the one thread could end it.

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "platform/ui/Geometrie.h"

namespace velcor::rapports::ancien {

class TOrzPrinter;

// The picture a preview draws into: its graphic, shown at the top-left of the widget, centred when
// the widget is larger.
class TImageApercu : public QWidget {
 public:
  explicit TImageApercu(QWidget* parent = nullptr);
  QImage Graphique;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// One drawing call as the destination received it, in printer dots, with the printer canvas's
// font height, font colour and brush colour at the time.
struct TAppelDessin {
  std::string Appel;  // the destination's operation: "TexteEn", "Rectangle"...
  std::vector<int> Valeurs;
  std::string Texte;
  int HauteurPolice = 0;
  platform::TColor CouleurPolice = platform::clBlack;
  platform::TColor CouleurPinceau = platform::clWhite;
  int Angle = 0;
  unsigned Format = 0;
};

class TOrzCanvasDestination {
 public:
  // On the program's printer object unless told otherwise.
  explicit TOrzCanvasDestination(TOrzPrinter* imprimante = nullptr);
  ~TOrzCanvasDestination();

  bool SurImprimante() const { return surImprimante_; }
  bool SurEmail() const { return surEmail_; }
  bool AvecZoom() const { return avecZoom_; }
  bool PleinePage() const { return pleinePage_; }
  unsigned Zoom() const { return zoom_; }
  void SetSurImprimante(bool valeur);
  void SetSurEmail(bool valeur);
  void SetAvecZoom(bool valeur);
  void SetPleinePage(bool valeur);
  void SetZoom(unsigned valeur);

  void DefinirImage(TImageApercu* image);
  void DefinirBoiteDefilement(QScrollArea* boite);
  TImageApercu* Image() const { return image_; }
  QScrollArea* BoiteDefilement() const { return boite_; }
  int Echelle() const { return echelle_; }
  // Screen pixels per inch of the preview scale: the screen's unless set.
  int ResolutionEcran = 0;

  void TexteEn(int x, int y, const std::string& texte);
  void TexteDansRect(const platform::TRect& r, int x, int y, int angle, unsigned format, const std::string& texte);
  void Rectangle(int x1, int y1, int x2, int y2);
  void RemplirRect(const platform::TRect& r);
  void DeplacerVers(int x, int y);
  void TracerVers(int x, int y);
  void Triangle(platform::TPoint p1, platform::TPoint p2, platform::TPoint p3);
  void Quadrilatere(platform::TPoint p1, platform::TPoint p2, platform::TPoint p3, platform::TPoint p4);
  int LargeurTexte(const std::string& texte);

  // The canvas drawn on, with the mapping and the printer canvas's state set.
  platform::Canevas& Canvas();

  // When set, every drawing call is also listed there (the page is drawn all the same).
  std::vector<TAppelDessin>* Enregistrement = nullptr;

 private:
  void Recalculer();
  void FermerPeintre();
  platform::Canevas& Preparer(bool policeSeule);
  void Noter(const char* appel, std::vector<int> valeurs, const std::string& texte = {}, int angle = 0, unsigned format = 0);

  TOrzPrinter* imprimante_;
  bool surImprimante_ = false;
  bool surEmail_ = false;
  bool avecZoom_ = true;
  bool pleinePage_ = false;
  unsigned zoom_ = 90;
  int echelle_ = 100;
  TImageApercu* image_ = nullptr;
  QScrollArea* boite_ = nullptr;
  // Drawing on the picture: a painter on its graphic and the canvas over it, made on first need.
  std::unique_ptr<QPainter> peintre_;
  std::unique_ptr<platform::Canevas> canevasImage_;
  int generation_ = -1;
};

// The destination of the program (the globals' one): zoom 90 without `AvecZoom`.
TOrzCanvasDestination& OrzCanvasDestination();

}  // namespace velcor::rapports::ancien
