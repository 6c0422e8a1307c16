// outil_page_essai --liste
// outil_page_essai [--imprimante N] [--sans-impression] DOSSIER
//
// Renders a test page for a printer, through the print layer every report uses: the page is
// recorded once against the printer (platform/ui/PageEnregistree.h), then
//  - printed on that printer (unless --sans-impression), as one document named "page-essai";
//  - written to DOSSIER as page-essai.pdf (at the printer's resolution and paper), page-essai.png
//    and page-essai.gif (at 96 pixels per inch, as the report engine makes its page images).
// The printer is the Nth of the list (--liste prints it, the default printer marked with "*"), or
// the default one. With the environment variable VELCOR_IMPRIMANTE_FACTICE naming a folder, the
// printers are the two fake ones, which keep what they print in that folder.
//
// The page holds no words, only the printer's own data: a frame on the printable area, a ruler
// every centimetre along the top and the left, the device name fitted to boxes of falling widths
// and shortened to others, colour swatches with their contrasting text colour, hatching bands, and
// the resolution and sizes in figures. Prints the paths it wrote, one a line.

#include <QApplication>
#include <QDir>
#include <QPdfWriter>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Flux.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/ImageGif.h"
#include "platform/ui/Imprimante.h"
#include "platform/ui/PageEnregistree.h"
#include "reports/engine/ConvertisseurUnitesImp.h"
#include "reports/engine/DessinImp.h"

namespace {

using namespace velcor;
using platform::Canevas;
using platform::Rect;
using platform::TRect;
using rapports::TDessinImp;

void DessinerPageEssai(Canevas& c, const platform::GeometrieImpression& g, const std::string& nom) {
  const rapports::TConvertisseurUnitesImp u(g.ResolutionX, g.ResolutionY, 96, 96);
  c.Pen.Couleur = platform::clBlack;
  c.Pen.Largeur = std::max(1, u.PointsEnPixels(0.5));
  TDessinImp::TracerCotes(c, Rect(0, 0, g.LargeurPage - 1, g.HauteurPage - 1), rapports::kCadre);
  TDessinImp::TracerDiagonale(c, 0, 0, g.LargeurPage - 1, g.HauteurPage - 1);

  // Rulers: a tick every centimetre of the printable area, its number every other one.
  c.Font.Nom = "Arial";
  c.Font.Hauteur = -u.PointsEnPixels(7);
  for (int cm = 1;; ++cm) {
    const int x = u.CentimetresEnPixelsX(cm);
    if (x >= g.LargeurPage) break;
    c.MoveTo(x, 0);
    c.LineTo(x, u.CentimetresEnPixelsY(cm % 5 == 0 ? 0.5 : 0.25));
    if (cm % 2 == 0) c.TextOut(x + 4, u.CentimetresEnPixelsY(0.3), std::to_string(cm));
  }
  for (int cm = 1;; ++cm) {
    const int y = u.CentimetresEnPixelsY(cm);
    if (y >= g.HauteurPage) break;
    c.MoveTo(0, y);
    c.LineTo(u.CentimetresEnPixelsX(cm % 5 == 0 ? 0.5 : 0.25), y);
    if (cm % 2 == 0) c.TextOut(u.CentimetresEnPixelsX(0.3), y + 4, std::to_string(cm));
  }

  const int marge = u.CentimetresEnPixelsX(2);
  int y = u.CentimetresEnPixelsY(2);
  const int largeur = g.LargeurPage - 2 * marge;
  // The figures: resolution, printable and physical sizes in tenths of a millimetre, offsets.
  c.Font.Hauteur = -u.PointsEnPixels(10);
  const std::string chiffres = std::to_string(g.ResolutionX) + " x " + std::to_string(g.ResolutionY) + " - " +
                               std::to_string(u.PixelsEnDixiemesMmX(g.LargeurPage)) + " x " +
                               std::to_string(u.PixelsEnDixiemesMmY(g.HauteurPage)) + " / " +
                               std::to_string(u.PixelsEnDixiemesMmX(g.LargeurPhysique)) + " x " +
                               std::to_string(u.PixelsEnDixiemesMmY(g.HauteurPhysique)) + " - " +
                               std::to_string(g.DecalageX) + ", " + std::to_string(g.DecalageY);
  TDessinImp::EcrireDeuxTextes(c, Rect(marge, y, marge + largeur, y + u.CentimetresEnPixelsY(0.8)), rapports::kCentreV,
                               u.PointsEnPixels(6), nom, chiffres);
  y += u.CentimetresEnPixelsY(1.2);

  // The name fitted to boxes of falling widths, then shortened to boxes too narrow for it.
  c.Font.Hauteur = -u.PointsEnPixels(24);
  const int hauteurBoite = u.CentimetresEnPixelsY(1.2);
  for (int i = 0; i < 4; ++i) {
    const TRect r = Rect(marge, y, marge + largeur * (4 - i) / 4, y + hauteurBoite);
    TDessinImp::TracerCotes(c, r, rapports::kCadre);
    TDessinImp::EcrireTexteAjuste(c, r, ".", false, rapports::kCentreV, rapports::kCentreH, u.PointsEnPixels(4), nom);
    y += hauteurBoite + u.CentimetresEnPixelsY(0.2);
  }
  for (int i = 1; i <= 3; ++i) {
    const TRect r = Rect(marge, y, marge + u.CentimetresEnPixelsX(1.0 * i), y + hauteurBoite);
    TDessinImp::TracerCotes(c, r, rapports::kCadre);
    TDessinImp::EcrireTexte(c, r, "...", true, rapports::kCentreV, rapports::kGauche, nom);
    y += hauteurBoite + u.CentimetresEnPixelsY(0.2);
  }

  // Swatches with the text colour that contrasts with each.
  const platform::TColor couleurs[] = {platform::clYellow, platform::clBlue, platform::clRed, platform::clLime,
                                       platform::clNavy, platform::clSilver, platform::clBlack, platform::clWhite};
  const int cote = largeur / 8;
  c.Font.Hauteur = -u.PointsEnPixels(8);
  for (int i = 0; i < 8; ++i) {
    const TRect r = Rect(marge + i * cote, y, marge + (i + 1) * cote, y + cote / 2);
    TDessinImp::Remplir(c, r, couleurs[i]);
    TDessinImp::TracerCotes(c, r, rapports::kCadre);
    char hexa[8];
    std::snprintf(hexa, sizeof hexa, "%06X", static_cast<unsigned>(couleurs[i]) & 0xFFFFFFu);
    c.Font.Couleur = TDessinImp::CouleurTexteContrastee(couleurs[i]);
    TDessinImp::EcrireTexte(c, r, ".", true, rapports::kCentreV, rapports::kCentreH, hexa);
  }
  c.Font.Couleur = platform::clBlack;
  y += cote / 2 + u.CentimetresEnPixelsY(0.5);

  // Hatching: five bands slanted at 30 degrees in a box.
  const TRect boite = Rect(marge, y, marge + largeur / 2, y + u.CentimetresEnPixelsY(3));
  TDessinImp::TracerCotes(c, boite, rapports::kCadre);
  const TRect bande = Rect(boite.Left, boite.Bottom - boite.Hauteur() / 5, boite.Left + boite.Largeur() / 2, boite.Bottom);
  c.Pen.Style = Qt::NoPen;
  for (int niveau = 1; niveau <= 5; niveau += 2)
    TDessinImp::TracerHachure(c, bande, platform::clGray, niveau, 30);
  c.Pen.Style = Qt::SolidLine;
  TDessinImp::EcrireTexteVertical(c, Rect(boite.Right, boite.Top, boite.Right + u.CentimetresEnPixelsX(1), boite.Bottom),
                                  ".", true, rapports::kCentreV, rapports::kCentreH, nom);
}

int Usage() {
  std::fprintf(stderr, "outil_page_essai --liste\noutil_page_essai [--imprimante N] [--sans-impression] DOSSIER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::InstallerPolices();
  platform::Imprimante& imprimante = platform::ImprimanteDuProgramme();
  int indice = -1;
  bool imprimer = true;
  std::string dossier;
  try {
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--liste") == 0) {
        const auto& noms = imprimante.Imprimantes();
        int defaut = -1;
        try {
          defaut = imprimante.ImprimanteParDefaut();
        } catch (const platform::EImprimante&) {
        }
        for (std::size_t n = 0; n < noms.size(); ++n)
          std::printf("%zu%s %s\n", n, static_cast<int>(n) == defaut ? "*" : "", noms[n].c_str());
        return 0;
      }
      if (std::strcmp(argv[i], "--imprimante") == 0 && i + 1 < argc)
        indice = std::atoi(argv[++i]);
      else if (std::strcmp(argv[i], "--sans-impression") == 0)
        imprimer = false;
      else if (argv[i][0] != '-' && dossier.empty())
        dossier = argv[i];
      else
        return Usage();
    }
    if (dossier.empty()) return Usage();
    imprimante.DefinirIndiceImprimante(indice);
    const platform::GeometrieImpression g = imprimante.Geometrie();
    const std::string nom = imprimante.NomImprimante();
    platform::PageEnregistree page(imprimante.Reference());
    DessinerPageEssai(page.Canvas(), g, nom);
    page.Terminer();

    if (imprimer) {
      imprimante.Commencer("page-essai");
      page.Dessiner(imprimante.Peintre(), 0, 0);
      imprimante.Terminer();
    }

    QDir().mkpath(QString::fromLocal8Bit(dossier.c_str()));
    const std::string pdf = dossier + "/page-essai.pdf", png = dossier + "/page-essai.png",
                      gif = dossier + "/page-essai.gif";
    {
      QPdfWriter w(QString::fromLocal8Bit(pdf.c_str()));
      w.setResolution(g.ResolutionX);
      w.setPageSize(QPageSize(QSizeF(g.LargeurPhysique * 25.4 / g.ResolutionX, g.HauteurPhysique * 25.4 / g.ResolutionY),
                              QPageSize::Millimeter));
      w.setPageMargins(QMarginsF(0, 0, 0, 0));
      w.setTitle(QStringLiteral("page-essai"));
      QPainter p(&w);
      page.Dessiner(p, g.DecalageX, g.DecalageY);
    }
    // The page image as the reports make theirs: the page's millimetres in screen pixels.
    const rapports::TConvertisseurUnitesImp u(g.ResolutionX, g.ResolutionY, 96, 96);
    const QImage image = page.Image(u.MillimetresEnPixelsEcranX(page.LargeurCentiemesMm() / 100.0),
                                    u.MillimetresEnPixelsEcranY(page.HauteurCentiemesMm() / 100.0));
    if (!image.save(QString::fromLocal8Bit(png.c_str()), "PNG")) throw platform::EWriteError();
    platform::TFileStream flux(gif, platform::ModeFichier::Creation);
    platform::EcrireImageGif(image, flux);
    if (!flux.Flush()) throw platform::EWriteError();
    std::printf("%s\n%s\n%s\n", pdf.c_str(), png.c_str(), gif.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "outil_page_essai : %s\n", e.what());
    return 1;
  }
  return 0;
}
