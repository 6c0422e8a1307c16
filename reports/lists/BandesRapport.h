#pragma once
// Our band layer for the list reports, on the report mechanism's recorded pages: a report of
// pages, each page made of a header band (labels: texts or the expressions of DATE, TIME and
// PAGENUMBER), one body band that the list prints its rows into, and a footer band. Page sizes and
// margins are in millimetres; a body band prints in tenths of a millimetre, which `XImprimante` and
// `YImprimante` turn into the dots of the page (whose origin is the printer's printable corner).
//
// A run is prepared, then previewed (the program's preview window), printed or rendered into page
// images; `BeforePrint` is told before each run, `OnStartPage` at the start of every page.

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "reports/engine/ImpressionMecanisme.h"

namespace velcor::listes {

enum class AlignementEtiquette { Gauche, Centre, Droite };

// A label of a header or footer band: a fixed text or an expression ("DATE+' '+TIME",
// "'  Page : '+PAGENUMBER": quoted texts and the three names joined by "+"), placed at `Haut`
// millimetres from the band's top, aligned to the band's width.
struct TEtiquetteBande {
  std::string Caption;
  std::string Expression;
  double Haut = 0;
  AlignementEtiquette Alignement = AlignementEtiquette::Gauche;
  std::string Police = "Arial";
  int Taille = 8;  // points
  bool Gras = false;
  bool Italique = false;
};

// A band's height and labels (header and footer).
struct TBandeEtiquettes {
  double Hauteur = 0;  // millimetres
  std::vector<TEtiquetteBande> Etiquettes;
};

class TRapportBandes;

// The body band of one page: it prints itself at the band's offsets on the page.
class TBandeCorps {
 public:
  virtual ~TBandeCorps() = default;
  // The band's top-left corner on the page, tenths of a millimetre; the page's canvas.
  virtual void ImprimerLignes(TRapportBandes& rapport, platform::Canevas& canevas, double decalageX, double decalageY) = 0;
  double Hauteur = 0;  // millimetres
};

class TRapportBandes {
 public:
  // On the program's printer.
  TRapportBandes();
  virtual ~TRapportBandes();

  // Page values, millimetres; the paper is the printer's at the report's orientation.
  double MargeGauche = 10, MargeHaut = 10, MargeDroite = 10, MargeBas = 10;
  rapports::TPrinterOrientation Orientation = rapports::poPortrait;
  int32_t Copies = 1;
  std::string NomDuJob;
  double LargeurPage() const;  // millimetres
  double LongueurPage() const;

  TBandeEtiquettes EnTete;
  TBandeEtiquettes PiedDePage;
  // The pages' bands in page order, not owned.
  std::vector<TBandeCorps*> Pages;

  std::function<void()> BeforePrint;
  std::function<void(platform::Canevas& canevas)> OnStartPage;

  // Height in millimetres of a label's line in its font on the printer.
  double HauteurEtiquette(const TEtiquetteBande& e);
  // The printer's font of a label or of a report font.
  platform::Police PoliceImprimante(const std::string& nom, int taille, bool gras, bool italique);
  // Dots of the printer per tenth of a millimetre, and the conversions to the page's dots.
  double FacteurX();
  double FacteurY();
  int XImprimante(double dixiemes);
  int YImprimante(double dixiemes);
  int ResolutionX();
  // A device of the printer to measure on.
  const platform::ReferenceImpression& Reference();

  // The pages into the preview window (modal), onto the printer, into GIF images.
  // True when the user printed the pages from the preview.
  bool Apercu();
  void Imprimer();
  // Each page rendered into a picture of that many pixels, handed over in page order.
  void ExporterPages(int largeur, int hauteur, const std::function<void(int32_t page, const QImage& image)>& surPage);
  // The number of the page being drawn (from 1).
  int32_t PageCourante() const { return pageCourante_; }

 private:
  friend class TImprimableBandes;
  std::unique_ptr<rapports::TRapport> PreparerRapport();
  void DessinerPage(platform::Canevas& c, int32_t page);
  void DessinerEtiquettes(platform::Canevas& c, const TBandeEtiquettes& bande, double haut);
  int32_t pageCourante_ = 0;
};

// The preview window of the program for a report previewed with its pages kept (filled by the
// preview's floor in the program's wiring).
bool ApercuModal(rapports::TRapport& rapport);
// Fills that hook; the preview's floor calls it from the program's wiring.
void InstallerApercuListes(std::function<bool(rapports::TRapport&)> apercu);

}  // namespace velcor::listes
