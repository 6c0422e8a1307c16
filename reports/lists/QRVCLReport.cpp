/*
 * Lays out the page header and footer as bands of labels, works out the room left between them and
 * fills it with one band per page. `CalculerEspaceImpression` sets the heights and runs a
 * measuring band; `PreparerImpression` then relies on `LignesParPage` and `HauteurDisponible` to
 * split the rows and create the bands. The screen's `OnDefinirColonne` is called for the measuring
 * band and again for each page. Lengths are in millimetres, multiplied by 10 where a drawing call
 * takes tenths.
 */
#include "reports/lists/QRVCLReport.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ImageGif.h"
#include "platform/ui/PageEnregistree.h"

namespace velcor::listes {

using platform::Canevas;
using platform::TRect;

namespace {

// The size of the header's and footer's small labels: T - 1 from 2 to 9 points, 8 above, 1 below.
int TailleEtiquette(int t) { return t > 9 ? 8 : t >= 2 ? t - 1 : 1; }

}  // namespace

TQRVCLReport::TQRVCLReport() {
  BeforePrint = [this] { LigneCourante = 0; };
  OnStartPage = [this](Canevas& c) {
    // The page white inside its margins.
    c.Brush.Couleur = platform::clWhite;
    c.Brush.Style = platform::StylePinceau::Plein;
    c.FillRect(platform::Rect(XImprimante(MargeGauche * 10), YImprimante(MargeHaut * 10),
                              XImprimante((LargeurPage() - MargeDroite) * 10), YImprimante((LongueurPage() - MargeBas) * 10)));
  };
}

TQRVCLReport::~TQRVCLReport() { LibererBandes(); }

platform::Police TQRVCLReport::PoliceRapport() { return PoliceImprimante(NomPolice, TaillePolice, false, false); }

void TQRVCLReport::ConstruireEnteteEtPied() {
  EnTete = {};
  PiedDePage = {};
  const int s = TaillePolice, p = ProportionFontBande;
  const double largeurUtile = LargeurPage() - MargeGauche - MargeDroite;

  TEtiquetteBande titre;
  titre.Police = NomPolice;
  titre.Taille = s + p + 2;
  titre.Gras = true;
  titre.Alignement = AlignementEtiquette::Centre;
  double a = 0, h1 = 0;
  if (ImprimeEnteteDePage) {
    // Cut character by character while its width on the screen (0.267 mm a pixel) passes the page's.
    platform::Police ecran;
    ecran.Nom = titre.Police;
    ecran.Hauteur = static_cast<int>(std::lround(titre.Taille * 96 / 72.0));
    ecran.Gras = true;
    const QFontMetrics m(ecran.VersQFont());
    std::string travail = TitrePage;
    titre.Caption = TitrePage;
    // The whole title is tested first, so one that fits gets no period. `travail` is kept apart
    // from the caption so that the periods do not pile up, and the loop ends when it is empty even
    // if nothing fits.
    while (m.horizontalAdvance(platform::VersQString(titre.Caption)) * 0.267 > largeurUtile && !travail.empty()) {
      travail.pop_back();
      titre.Caption = travail + ".";
    }
    h1 = HauteurEtiquette(titre);
    a = 1.5 * h1;
  }

  TEtiquetteBande date;
  date.Police = NomPolice;
  date.Taille = TailleEtiquette(s + p);
  date.Alignement = AlignementEtiquette::Droite;
  if (ImprimeDate && ImprimeNumeroPage)
    date.Expression = "DATE+' '+TIME+'  Page : '+PAGENUMBER";
  else if (ImprimeDate)
    date.Expression = "DATE+' '+TIME";
  else if (ImprimeNumeroPage)
    date.Expression = "'  Page : '+PAGENUMBER";
  if (ImprimeDate || ImprimeNumeroPage) a += HauteurEtiquette(date);

  TEtiquetteBande etab = date;
  etab.Expression.clear();
  etab.Alignement = AlignementEtiquette::Gauche;
  etab.Caption = ImprimeEtablissement ? NomEtablissement : std::string();
  if (!ImprimeDate && !ImprimeNumeroPage) a += HauteurEtiquette(etab);

  TEtiquetteBande base = etab;
  base.Alignement = AlignementEtiquette::Centre;
  base.Caption = ImprimeNomBaseEnTete ? NomBase : std::string();
  if (!ImprimeDate && !ImprimeNumeroPage && !ImprimeEtablissement) a += HauteurEtiquette(base);

  TEtiquetteBande sousTitre;
  sousTitre.Police = NomPolice;
  sousTitre.Taille = s + p + 1;
  sousTitre.Gras = sousTitre.Italique = true;
  sousTitre.Caption = TitrePrecis;
  const double h5 = HauteurEtiquette(sousTitre);
  if (ImprimeEnteteDePage) a += 1.5 * h5;

  titre.Haut = a / 2 - h1 / 2;
  sousTitre.Haut = a - h5;
  EnTete.Hauteur = a + h5 / 2;
  EnTete.Etiquettes = {titre, date, etab, base, sousTitre};

  TEtiquetteBande pied;
  pied.Police = NomPolice;
  pied.Taille = s + p;
  pied.Gras = true;
  pied.Haut = HauteurEtiquette(pied);
  pied.Caption = ImprimePiedDePage ? PiedPage : std::string();
  PiedDePage.Hauteur = ImprimePiedDePage ? pied.Haut : 0;
  PiedDePage.Etiquettes = {pied};
}

// Header and footer are built first because their heights are subtracted here: 297 mm less margins
// of 10 and 10, a header of 23 and a footer of 5 leaves 249. `modeMesure_` is set before the
// callback, which can tell a measuring band by it.
void TQRVCLReport::CalculerEspaceImpression() {
  modeMesure_ = true;
  ConstruireEnteteEtPied();
  HauteurDisponible = LongueurPage() - MargeBas - EnTete.Hauteur - MargeHaut - PiedDePage.Hauteur;
  LargeurDisponible = LargeurPage() - MargeGauche - MargeDroite;
  if (HauteurDisponible > 0 && LargeurDisponible > 0) {
    // The measuring pass: the band of page 1 prints itself on a page of the printer in measuring
    // mode, and is freed.
    TQRVCLBande bande(this);
    bande.Hauteur = HauteurDisponible;
    TQRVCLBande* b = &bande;
    if (OnDefinirColonne) OnDefinirColonne(this, b);
    platform::PageEnregistree page(Reference());
    bande.ImprimerLignes(*this, page.Canvas(), MargeGauche * 10, (MargeHaut + EnTete.Hauteur) * 10);
  }
  modeMesure_ = false;
}

bool TQRVCLReport::Refuser(const char* cle) {
  controls::OrzMessageDlg(true, Traduire(cle), Traduire("VclQrReportImpressionImpossible"),
                          controls::GM_InformationOuConfirmation, controls::mdbOk);
  return false;
}

// `bandes_` owns the band and `Pages` keeps a bare pointer to it. `PageEnPreparation` is set
// before the callback, which can read there the page it defines columns for.
void TQRVCLReport::CreerBande(uint32_t page) {
  bandes_.push_back(std::make_unique<TQRVCLBande>(this));
  TQRVCLBande* b = bandes_.back().get();
  b->Hauteur = HauteurDisponible;
  Pages.push_back(b);
  PageEnPreparation = page;
  if (OnDefinirColonne) OnDefinirColonne(this, b);
}

// With `recalculer` false the measures of an earlier `CalculerEspaceImpression` serve again.
// `LibererBandes` also empties the header and footer, which that calculation alone rebuilds, so it
// must run again after a release. Bands are appended to `Pages`: those of a previous run have to
// be freed first.
bool TQRVCLReport::PreparerImpression(uint32_t nombreLignes, bool recalculer) {
  NombrePages = 0;
  if (nombreLignes == 0) return Refuser("VclQrReportAucuneDonneeAImprimer");
  if (recalculer) CalculerEspaceImpression();
  if (LignesParPage == 0 || HauteurDisponible <= 0) {
    LibererBandes();
    return Refuser("VclQrReportEspaceImpressionInsuffisant");
  }
  NombrePages = NombrePagesPour(nombreLignes);
  for (uint32_t p = 1; p <= NombrePages; ++p) CreerBande(p);
  PageEnPreparation = 0;
  LigneCourante = 0;
  NombreLignes = nombreLignes;
  // Tested after the bands are made, because the callback defines the columns while `CreerBande`
  // runs.
  if (TQRVCLBande::CompteurColonnes == 0) {
    LibererBandes();
    return Refuser("VclQrReportAucuneColonnesSelectionnee");
  }
  return true;
}

bool TQRVCLReport::ApercuOuImprimer(bool apercu) {
  // Printed from the preview counts as printed: the screen that asked closes as after a print.
  if (apercu) return Apercu();
  Imprimer();
  return true;
}

void TQRVCLReport::Imprimer() { TRapportBandes::Imprimer(); }

// `Pages` points into `bandes_`, so it is emptied before the bands are destroyed.
void TQRVCLReport::LibererBandes() {
  EnTete = {};
  PiedDePage = {};
  Pages.clear();
  bandes_.clear();
}

// A remainder takes one more page: 45 rows at 20 a page give 2 + 1 = 3, and 40 give 2.
uint32_t TQRVCLReport::NombrePagesPour(uint32_t nombreLignes) const {
  if (nombreLignes == 0 || LignesParPage == 0) return 0;
  return nombreLignes / LignesParPage + (nombreLignes % LignesParPage != 0 ? 1 : 0);
}

void TQRVCLReport::ExporterPagesGIF(const std::function<void(int32_t page, platform::TStream& flux)>& surPage) {
  // Five pixels a millimetre of the band's room, rendered in memory from the recorded pages.
  ExporterPages(static_cast<int>(std::lround(LargeurDisponible * 5)), static_cast<int>(std::lround(HauteurDisponible * 5)),
                [&](int32_t page, const QImage& image) {
                  // The stream is rewound so that `surPage` reads from the first byte. It is
                  // destroyed after the call, so its content must be used before `surPage`
                  // returns.
                  platform::TMemoryStream flux;
                  platform::EcrireImageGif(image, flux);
                  flux.Seek(0, platform::OrigineFlux::Debut);
                  surPage(page, flux);
                });
}

// The picture is first flattened on an opaque ground, so that its transparent parts take the
// background colour before the grey conversion; the result is then stretched to `r`.
void TQRVCLReport::DessinerImage(Canevas& c, const TRect& r, const QImage& image, platform::TColor fond) {
  if (image.isNull()) return;
  const platform::TColor couleurFond = fond == 0x1FFFFFFF ? c.Brush.Couleur : fond;
  QImage pixels(image.size(), QImage::Format_RGB32);
  pixels.fill(platform::VersQColor(couleurFond));
  {
    QPainter p(&pixels);
    p.drawImage(0, 0, image);
  }
  if (!Couleur) {
    for (int y = 0; y < pixels.height(); ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(pixels.scanLine(y));
      for (int x = 0; x < pixels.width(); ++x) {
        const int g = static_cast<int>(std::lround(0.30 * qRed(ligne[x]) + 0.59 * qGreen(ligne[x]) + 0.11 * qBlue(ligne[x])));
        ligne[x] = qRgb(g, g, g);
      }
    }
  }
  c.Peintre().drawImage(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), pixels);
}

// The smaller of the two scaled sides wins: a cell 100 by 24 with 0.875 gives a side of 21, `Left`
// moving by 39 and `Top` by 1.
void TQRVCLReport::CarreCentre(TRect& r, double rapport) {
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  const int cote = std::min(static_cast<int>(std::lround(rapport * h)), static_cast<int>(std::lround(rapport * w)));
  if (cote < w) r.Left += (w - cote) / 2;
  r.Right = r.Left + cote;
  if (cote < h) r.Top += (h - cote) / 2;
  r.Bottom = r.Top + cote;
}

}  // namespace velcor::listes
