#pragma once
// A page recorded once and played as often as needed: the stand-in for the metafile of a page,
// which the preview, the printer and the image export all draw from the same recording.
//
// A page is recorded in the device dots of a reference printer (`ReferenceImpression`: its
// resolution and page size): a text measured while recording is measured on that printer, with the
// print rule of platform/ui/Canevas.h, so that what was fitted to a rectangle stays in it when the
// page is played on the printer, into a PDF or into an image. Its size is kept as the metafile's,
// in hundredths of a millimetre.
//
// Playing maps the recording onto the destination: `Dessiner` one recorded dot to one device dot
// (the printer of the recording, or another page being recorded against it), `DessinerEtire` the
// whole page stretched over a rectangle of the destination's device pixels.
//
// The recording is a display list of our own: the painter's calls as they reach its paint engine
// (rectangles, lines, paths, pictures, texts as the runs the painter split them into), with the
// painter's state changes between them, each font kept once per page and named by its number.
// Playing sends the same calls to the destination's painter under the replay's transform; a clip
// the destination had before playing stays around everything the page does.

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <memory>

#include "platform/ui/Canevas.h"
#include "platform/ui/Geometrie.h"

namespace velcor::platform {

// A paint device that draws nothing and only answers a printer's resolution and page size: fonts
// are measured on it as on that printer.
class ReferenceImpression : public QPaintDevice {
 public:
  ReferenceImpression(int resolutionX, int resolutionY, int largeur, int hauteur);
  int ResolutionX() const { return resolutionX_; }
  int ResolutionY() const { return resolutionY_; }
  int Largeur() const { return largeur_; }
  int Hauteur() const { return hauteur_; }
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric m) const override;

 private:
  int resolutionX_;
  int resolutionY_;
  int largeur_;
  int hauteur_;
};

class ListeAffichage;
class DispositifPage;

class PageEnregistree {
 public:
  // A blank page of `largeur` x `hauteur` dots of the reference (whose values are copied), being
  // recorded through a painter of its own.
  PageEnregistree(const ReferenceImpression& reference, int largeur, int hauteur);
  // The same without a painter: the caller begins and ends its own painter on `Dispositif()` (a
  // printer's job keeps one painter from page to page).
  struct SansPeintre {};
  PageEnregistree(const ReferenceImpression& reference, int largeur, int hauteur, SansPeintre);
  explicit PageEnregistree(const ReferenceImpression& reference)
      : PageEnregistree(reference, reference.Largeur(), reference.Hauteur()) {}
  ~PageEnregistree();
  PageEnregistree(const PageEnregistree&) = delete;
  PageEnregistree& operator=(const PageEnregistree&) = delete;

  // While recording: the painter and the print canvas on the page (dots of the reference).
  bool EnEnregistrement() const { return peintre_ != nullptr; }
  QPainter& Peintre();
  Canevas& Canvas();
  // The device the page records, for a painter of the caller's.
  QPaintDevice& Dispositif();
  // Ends the recording (freeing the metafile canvas); the page can then be played. Further calls do nothing.
  void Terminer();
  // How many drawing calls and distinct fonts the page holds.
  std::size_t NombreCommandes() const;
  std::size_t NombrePolices() const;

  int Largeur() const { return largeur_; }
  int Hauteur() const { return hauteur_; }
  int ResolutionX() const { return reference_.ResolutionX(); }
  int ResolutionY() const { return reference_.ResolutionY(); }
  const ReferenceImpression& Reference() const { return reference_; }
  // The page's size in hundredths of a millimetre (the metafile's MMWidth and MMHeight).
  int LargeurCentiemesMm() const;
  int HauteurCentiemesMm() const;

  // Plays the page with its top-left corner at (x, y) of the painter's coordinates, one recorded dot
  // to one unit. Playing a page still being recorded ends its recording first.
  void Dessiner(QPainter& peintre, int x, int y);
  // Plays the whole page stretched over the rectangle.
  void DessinerEtire(QPainter& peintre, const TRect& r);
  // Plays the page with one recorded dot to (echelleX, echelleY) units of the painter's
  // coordinates, its origin at (x, y).
  void Jouer(QPainter& peintre, double echelleX, double echelleY, double x, double y);
  // The page rendered into a white image of that size.
  QImage Image(int largeur, int hauteur);

 private:
  ReferenceImpression reference_;
  int largeur_;
  int hauteur_;
  std::unique_ptr<ListeAffichage> liste_;
  std::unique_ptr<DispositifPage> dispositif_;
  std::unique_ptr<QPainter> peintre_;
  std::unique_ptr<Canevas> canevas_;
};

}  // namespace velcor::platform
