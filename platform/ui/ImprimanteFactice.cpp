/*
 * Prints a job into a PDF and a set of page images from one recording of each page. The driver
 * checks the printer's name, works out the sheet and starts a job. The job lends its caller a
 * painter that draws on a PageEnregistree rather than on the PDF. When a page ends, its commands
 * are replayed twice: at scale 1 onto the PDF sheet, then reduced onto a white image. A job joins
 * the process-wide list through Terminer; Abandonner, or destroying an unfinished job, removes its
 * files instead.
 */
#include "platform/ui/ImprimanteFactice.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <cmath>
#include <cstdio>

#include "platform/core/TexteQt.h"
#include "platform/ui/PageEnregistree.h"

namespace velcor::platform {

namespace {

// Paths are the system's bytes, as the environment gives the folder.
QString Chemin(const std::string& chemin) { return QFile::decodeName(QByteArray::fromStdString(chemin)); }

// Built at the first call and shared by the jobs of every driver in the process. Appending can
// move the elements, so a reference to one document may not outlive the next Terminer, though the
// vector itself stays in place.
std::vector<DocumentFactice>& Documents() {
  static std::vector<DocumentFactice> documents;
  return documents;
}

struct ModeleFactice {
  const char* Nom;
  int Resolution;
};
constexpr ModeleFactice kModeles[] = {{kImprimanteFactice300, 300}, {kImprimanteFactice600, 600}};
constexpr int kFormats[] = {9, 8, 1};  // A4, A3, Letter

// An unknown name throws instead of falling back to the default printer, so callers also use this
// as their check of the name.
const ModeleFactice& Modele(const std::string& nom) {
  for (const ModeleFactice& m : kModeles)
    if (nom == m.Nom) return m;
  throw EImprimante(kImprimanteIncorrecte);
}

// The paper of the settings, A4 for one these printers do not have.
QPageSize Papier(const ReglagesImprimante& r) {
  for (int f : kFormats)
    if (f == r.FormatPapier) return PageDuFormatPapier(f);
  return PageDuFormatPapier(9);
}

// Sizes are in device dots. A4 at 300 dpi is 210 x 297 mm, so 2480 x 3508 dots; the margin is 300
// / 6 = 50 on each side, which leaves a page of 2380 x 3408. Landscape swaps the sides before
// rounding.
GeometrieImpression GeometrieFactice(const std::string& nom, const ReglagesImprimante& r) {
  const int dpi = Modele(nom).Resolution;
  // Millimetres are the sizes' exact definition for the A series; Qt's inches are rounded.
  QSizeF pouces = Papier(r).size(QPageSize::Millimeter) / 25.4;
  if (r.Orientation == kOrientationPaysage) pouces.transpose();
  GeometrieImpression g;
  g.ResolutionX = g.ResolutionY = dpi;
  g.LargeurPhysique = static_cast<int>(std::lround(pouces.width() * dpi));
  g.HauteurPhysique = static_cast<int>(std::lround(pouces.height() * dpi));
  g.DecalageX = g.DecalageY = dpi / 6;
  g.LargeurPage = g.LargeurPhysique - 2 * g.DecalageX;
  g.HauteurPage = g.HauteurPhysique - 2 * g.DecalageY;
  return g;
}

class TravailFactice : public TravailImpression {
 public:
  // The geometry is computed first, so an unknown printer throws before the folder is created. The
  // constructor also opens page 1, so the caller can draw at once.
  TravailFactice(const std::string& dossier, const std::string& nom, const ReglagesImprimante& reglages,
                 const std::string& titre)
      : geometrie_(GeometrieFactice(nom, reglages)),
        reference_(geometrie_.ResolutionX, geometrie_.ResolutionY, geometrie_.LargeurPage, geometrie_.HauteurPage) {
    QDir().mkpath(Chemin(dossier));
    int numero = 1;
    char base[16];
    // The presence of the PDF is what marks a number as taken. Numbers are padded to three digits
    // and simply grow longer after 999.
    do {
      std::snprintf(base, sizeof base, "%03d", numero++);
      racine_ = dossier + "/" + base;
    } while (QFile::exists(Chemin(racine_ + ".pdf")));
    document_.Titre = titre;
    document_.Imprimante = nom;
    document_.Reglages = reglages;
    document_.Pdf = racine_ + ".pdf";
    // Resolution, paper and margins are set before the painter begins, because painting takes its
    // metrics from the writer. With zero margins the origin is the corner of the sheet, and
    // FinirPage adds the unprintable offset itself.
    pdf_ = std::make_unique<QPdfWriter>(Chemin(document_.Pdf));
    pdf_->setResolution(geometrie_.ResolutionX);
    pdf_->setPageSize(Papier(reglages));
    pdf_->setPageOrientation(reglages.Orientation == kOrientationPaysage ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf_->setTitle(VersQString(titre));
    if (!peintrePdf_.begin(pdf_.get())) throw EImprimante(kImprimanteIncorrecte);
    CommencerPage();
  }

  // The PDF painter is active from construction until Terminer or Abandonner, so it tells whether
  // the job was left open.
  ~TravailFactice() override {
    if (peintrePdf_.isActive()) Abandonner();
  }

  QPainter& Peintre() override { return peintre_; }

  // The recording has to be replayed before newPage, or it would land on the following sheet.
  void NouvellePage() override {
    FinirPage();
    pdf_->newPage();
    CommencerPage();
  }

  // The painter ends before the writer is destroyed, which completes the PDF; the document is
  // listed after that. A job with no drawing still yields one blank page.
  void Terminer() override {
    FinirPage();
    peintrePdf_.end();
    pdf_.reset();
    Documents().push_back(document_);
  }

  // Painters end before their devices go, and the writer is released before its file is removed.
  // The page in progress has no image yet, so the recorded paths are enough.
  void Abandonner() override {
    if (peintre_.isActive()) peintre_.end();
    if (peintrePdf_.isActive()) peintrePdf_.end();
    pdf_.reset();
    QFile::remove(Chemin(document_.Pdf));
    for (const std::string& page : document_.Pages) QFile::remove(Chemin(page));
  }

 private:
  // SansPeintre leaves the device free for peintre_, since a device takes one painter at a time.
  // Keeping the same QPainter object lets the reference from Peintre() stay valid from page to
  // page.
  void CommencerPage() {
    page_ = std::make_unique<PageEnregistree>(reference_, geometrie_.LargeurPage, geometrie_.HauteurPage,
                                              PageEnregistree::SansPeintre{});
    peintre_.begin(&page_->Dispositif());
  }

  // The page goes onto its sheet of the PDF and into its image, clipped to the printable area as a
  // printer's is.
  void FinirPage() {
    // Jouer cannot close this painter, which belongs to the job, so the recording is ended here
    // before it is read.
    peintre_.end();
    const QRect imprimable(geometrie_.DecalageX, geometrie_.DecalageY, geometrie_.LargeurPage, geometrie_.HauteurPage);
    peintrePdf_.save();
    peintrePdf_.setClipRect(imprimable);
    page_->Jouer(peintrePdf_, 1.0, 1.0, imprimable.x(), imprimable.y());
    peintrePdf_.restore();

    // At 300 dpi the scale is 96 / 300 = 0.32, so an A4 sheet of 2480 x 3508 becomes 794 x 1123
    // pixels. At 600 dpi it is 0.16 and gives the same image size.
    const double echelle = static_cast<double>(kResolutionImagesFactices) / geometrie_.ResolutionX;
    QImage image(static_cast<int>(std::lround(geometrie_.LargeurPhysique * echelle)),
                 static_cast<int>(std::lround(geometrie_.HauteurPhysique * echelle)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The inner block ends this painter before the image is saved.
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setClipRect(QRectF(imprimable.x() * echelle, imprimable.y() * echelle, imprimable.width() * echelle,
                           imprimable.height() * echelle));
      page_->Jouer(p, echelle, echelle, imprimable.x() * echelle, imprimable.y() * echelle);
    }
    // Counted before naming, so the first page of job 001 is 001-1.png.
    ++document_.NombrePages;
    const std::string chemin = racine_ + "-" + std::to_string(document_.NombrePages) + ".png";
    image.save(Chemin(chemin), "PNG");
    document_.Pages.push_back(chemin);
  }

  GeometrieImpression geometrie_;
  ReferenceImpression reference_;
  std::string racine_;
  DocumentFactice document_;
  // Each painter is declared after its device, so destruction in reverse order removes the painter
  // first.
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter peintrePdf_;
  std::unique_ptr<PageEnregistree> page_;
  QPainter peintre_;
};

class PiloteFictif : public PiloteImpression {
 public:
  explicit PiloteFictif(std::string dossier) : dossier_(std::move(dossier)) {}
  std::vector<std::string> Noms() override { return {kImprimanteFactice300, kImprimanteFactice600}; }
  std::string NomParDefaut() override { return kImprimanteFactice300; }
  ReglagesImprimante ReglagesDuPilote(const std::string& nom) override {
    ReglagesImprimante r;
    r.Qualite = Modele(nom).Resolution;
    return r;
  }
  std::vector<FormatPapier> Formats(const std::string& nom) override {
    // Called for its exception alone: the formats are the same for both printers.
    Modele(nom);
    std::vector<FormatPapier> formats;
    for (int f : kFormats) formats.push_back({f, DepuisQString(PageDuFormatPapier(f).name())});
    return formats;
  }
  GeometrieImpression Geometrie(const std::string& nom, const ReglagesImprimante& reglages) override {
    return GeometrieFactice(nom, reglages);
  }
  std::unique_ptr<TravailImpression> Commencer(const std::string& nom, const ReglagesImprimante& reglages,
                                               const std::string& titre) override {
    return std::make_unique<TravailFactice>(dossier_, nom, reglages, titre);
  }

 private:
  std::string dossier_;
};

}  // namespace

std::unique_ptr<PiloteImpression> PiloteFactice(const std::string& dossier) {
  return std::make_unique<PiloteFictif>(dossier);
}

const std::vector<DocumentFactice>& DocumentsFactices() { return Documents(); }

}  // namespace velcor::platform
