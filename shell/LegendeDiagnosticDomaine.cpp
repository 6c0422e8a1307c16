/*
 * Builds the legend picture and shows it in a modal dialog. ImageLegendeDiagnostic returns the
 * program's own picture or renders sample rows of the week-set editor from a sheet kept off
 * screen. The dialog's constructor calls it and keeps the result twice, as the label's pixmap and
 * in image_, which paintEvent draws. The pixel sizes set in showEvent repeat the picture's 805 by
 * 300, so both change together.
 */
#include "shell/LegendeDiagnosticDomaine.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <iterator>
#include <memory>
#include <string>

#include "controls/SaisieSurPlace.h"
#include "controls/VCLEdDom.h"
#include "foundation/Domaine.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Ressources.h"
#include "shell/EcranPrincipal.h"

namespace velcor::shell {

namespace {

using controls::TCustomDomaine;

constexpr int kLargeurImage = 805, kHauteurImage = 300;
constexpr int kSemainesExemple = 10;
constexpr int kDebutCellules = 565;

TypeDomaineHebdomadaire SemainesLegende(int de, int a) {
  TypeDomaineHebdomadaire d;
  d.Inclure(de, a);
  return d;
}

platform::Police Arial(int pixels, bool gras) {
  platform::Police p;
  p.Nom = "Arial";
  p.Hauteur = pixels;
  p.Gras = gras;
  return p;
}

// One sample row: its text as the editor's title, weeks 1 to 4 chosen (green, as the course period
// shows them) and the marking on weeks 3 to 8, so that the mark is seen on chosen and free weeks.
constexpr const char* kExemples[] = {
    "EcrLegendeDiagnosticBloquantes", "EcrLegendeDiagnosticAutresMotifs", "EcrLegendeDiagnosticTolerees",
    "EcrLegendeDiagnosticPlacables",  "EcrLegendeDiagnosticSalles",       "EcrLegendeDiagnosticDifferentes",
    "EcrLegendeDiagnosticVerrouillees",
};

// The marking of sample row i, in the order of the texts above.
void Marquer(TCustomDomaine* d, int i, const TypeDomaineHebdomadaire& s) {
  switch (i) {
    case 0: d->SetSemainesCroix(s); break;
    case 1: d->SetSemainesCroixSouples(s); break;
    case 2: d->SetSemainesFeriees(s); break;
    case 3: d->SetSemainesSurlignees(s); break;
    case 4: d->SetSemainesSignalees(s); break;
    case 5: d->SetSemainesHachurees(s); break;
    // Takes index 6, the locked weeks. That row has to stay last in kExemples, because the row
    // count drops its last entry when the padlock picture is missing.
    default: d->SetSemainesVerrouillees(s); break;
  }
}

}  // namespace

QImage ImageLegendeDiagnostic() {
  if (platform::ImageNommeeExiste("INFODIAGNOSTIC")) return platform::ChargerImageNommee("INFODIAGNOSTIC");
  QWidget feuille;
  // Lets show() below run the usual show handling of the sheet and its rows without a window
  // appearing.
  feuille.setAttribute(Qt::WA_DontShowOnScreen);
  feuille.resize(kLargeurImage, kHauteurImage);
  QPalette palette = feuille.palette();
  palette.setColor(QPalette::Window, platform::VersQColor(platform::clInfoBk));
  feuille.setPalette(palette);
  feuille.setAutoFillBackground(true);
  // The padlock is drawn only when the program carries its picture.
  const int n = static_cast<int>(std::size(kExemples)) - (platform::ImageNommeeExiste("CADENASDOMAINE") ? 0 : 1);
  // Integer division: 7 rows get 42 pixels each, 6 get 50. With 7, the last row starts at 6 * 42 +
  // 2 = 254 and is 38 high, so it ends at 292, within the 300.
  const int pas = kHauteurImage / n;
  for (int i = 0; i < n; ++i) {
    // The sheet owns the row, which is deleted with it on return, after the rendering.
    auto* d = new TCustomDomaine(&feuille);
    d->SetNombreSemaines(kSemainesExemple);
    d->SetFontLibelle(Arial(13, false));
    d->SetFontNombres(Arial(11, false));
    d->SetAlignmentLibelle(platform::taLeftJustify);
    d->SetLeftDomaine(kDebutCellules);
    d->SetLibelle(Traduire(kExemples[i]));
    d->SetCouleurSelection(65280);
    d->SetCouleurNonSelection(12632256);
    d->SetDomaineActif(SemainesLegende(1, kSemainesExemple));
    d->SetDomaine(SemainesLegende(1, 4));
    Marquer(d, i, SemainesLegende(3, 8));
    d->setGeometry(4, i * pas + 2, kLargeurImage - 8, pas - 4);
  }
  feuille.show();
  QImage image(kLargeurImage, kHauteurImage, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it is filled before the sheet is drawn over it.
  image.fill(platform::VersQColor(platform::clInfoBk));
  feuille.render(&image);
  return image;
}

TFicheLegendeDiagnosticDomaine::TFicheLegendeDiagnosticDomaine(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheLegendeDiagnosticDomaine"));
  setWindowTitle(platform::VersQString(Traduire("EcrInfosDiagnosticDomaine")));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Panel = new QWidget(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  QPalette palette = Panel->palette();
  palette.setColor(QPalette::Window, platform::VersQColor(platform::clInfoBk));
  Panel->setPalette(palette);
  Panel->setAutoFillBackground(true);
  ImageLegende = new QLabel(Panel);
  ImageLegende->setObjectName(QStringLiteral("ImageLegende"));
  image_ = ImageLegendeDiagnostic();
  ImageLegende->setPixmap(QPixmap::fromImage(image_));
  // A program picture of another size is stretched to the label.
  ImageLegende->setScaledContents(true);
  BtnFermer = new QPushButton(platform::VersQString(Traduire("SupConstFermer1")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  QFont gras(QStringLiteral("Arial"));
  gras.setBold(true);
  BtnFermer->setFont(gras);
  BtnFermer->setDefault(true);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void TFicheLegendeDiagnosticDomaine::showEvent(QShowEvent* e) {
  setFixedSize(813, 361);
  Panel->setGeometry(4, 4, 805, 300);
  ImageLegende->setGeometry(0, 0, 805, 300);
  BtnFermer->setGeometry((813 - 100) / 2, 318, 100, 28);
  QDialog::showEvent(e);
  // Queued, so the hook runs from the event loop once this event is over. It is tested now but
  // called later, so it must stay set in between; the call is dropped if the dialog is destroyed
  // first.
  if (SurLegendeDiagnosticMontree)
    QMetaObject::invokeMethod(this, [this] { SurLegendeDiagnosticMontree(*this); }, Qt::QueuedConnection);
}

void TFicheLegendeDiagnosticDomaine::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  // Child widgets paint over the dialog, so an 805 by 300 picture shows here only in the 4 pixels
  // above and left of the panel.
  p.drawImage(0, 0, image_);
}

void OuvrirLegendeDiagnosticDomaine() {
  if (controls::TerminerSaisieSurPlace(false)) return;
  // The dialog lives on the stack until exec() returns, so each opening gets the picture anew.
  TFicheLegendeDiagnosticDomaine fiche(EcranPrincipal);
  fiche.exec();
}

}  // namespace velcor::shell
