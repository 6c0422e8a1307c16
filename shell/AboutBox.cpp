/*
 * Builds a fixed-size dialog by hand, without a layout: a running y coordinate places one label
 * after another, and second labels are set to the right of the first on their line. The texts come
 * from the translation table, so widths are known only at run time and are measured before
 * anything is placed beside them. The web and mail labels are plain labels made clickable by an
 * event filter, which passes the click to the method that opens the address. Addresses go to the
 * OuvrirAdresse hook when it is set, otherwise to the desktop.
 */
#include "shell/AboutBox.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "controls/FicheModale.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "shell/VersionProduit.h"

namespace velcor::shell {

namespace {

constexpr int kLargeur = 345;
constexpr int kHauteur = 410;
constexpr int kMarge = 16;
constexpr int kHauteurLigne = 18;
constexpr int kHauteurLogo = 140;

// Creates a label in the left margin at height y. The bold font is set before adjustSize, so the
// measured width is that of the bold text; PlacerApres relies on this width. The parent owns the
// label, as Qt deletes children with their parent.
QLabel* Etiquette(QWidget* parent, const std::string& texte, int y, bool gras = false) {
  auto* l = new QLabel(platform::VersQString(texte), parent);
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  l->adjustSize();
  l->move(kMarge, y);
  return l;
}

// Sets a label on the line of another, `ecart` pixels after its right edge. The preceding label
// must already have its final text, size and position, because these are read once and not
// followed later.
void PlacerApres(QLabel* suivante, const QLabel* precedente, int ecart) {
  suivante->adjustSize();
  suivante->move(precedente->x() + precedente->width() + ecart, precedente->y());
}

void OuvrirParDefaut(const std::string& adresse) {
  QDesktopServices::openUrl(QUrl(platform::VersQString(adresse)));
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(platform::VersQString(Traduire("SupConstA_propos2")));
  setFixedSize(kLargeur, kHauteur);
  setAutoFillBackground(true);

  ImageLogo = new QLabel(this);
  const QImage logo = platform::ChargerImageNommee("FONDECRANCLIENT");
  // The picture keeps its proportions inside a box of 313 by 140 (345 less two margins of 16), so
  // it may fill just one of the two dimensions; the label's centring shares out the rest.
  ImageLogo->setPixmap(QPixmap::fromImage(logo.scaled(kLargeur - 2 * kMarge, kHauteurLogo, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation)));
  ImageLogo->setAlignment(Qt::AlignCenter);
  ImageLogo->setGeometry(kMarge, kMarge, kLargeur - 2 * kMarge, kHauteurLogo);

  // The text starts at 16 + 140 + 8 = 164, which puts the version at 182 and the comment at 200.
  int y = kMarge + kHauteurLogo + 8;
  std::string produit;
  FormaterVersion(VersionProduit(), 4, false, true, GenreProduitDefaut, produit);
  ProductName = Etiquette(this, produit, y, true);
  y += kHauteurLigne;
  // The key holds é as the single byte E9, not as UTF-8, and must match the translation table byte
  // for byte. The escape ends there because the next letter, s, is not a hexadecimal digit.
  Version = Etiquette(this, Traduire("SupConstVersion1") + " " + Traduire("SupConstR\xE9seau1"), y);
  VersionSuite = new QLabel(this);
  PlacerApres(VersionSuite, Version, 0);
  y += kHauteurLigne;
  Commentaire = Etiquette(this, Traduire("EcrPropoCommentaire"), y);
  y += kHauteurLigne + 6;
  // When there is no post-box line, the company line takes its place.
  const std::string bpost = Traduire("EcrPropoBPost");
  Societe = Etiquette(this, Traduire("EcrPropoSociete"), y, true);
  y += kHauteurLigne;
  BPost = Etiquette(this, bpost, y);
  if (bpost.empty()) {
    BPost->hide();
    Societe->move(BPost->pos());
  } else {
    y += kHauteurLigne;
  }
  Ville = Etiquette(this, Traduire("EcrPropoVille"), y);
  y += kHauteurLigne;
  Telephone = Etiquette(this, Traduire("EcrPropoTelephone"), y);
  y += kHauteurLigne;
  Fax = Etiquette(this, Traduire("EcrPropoFax"), y);
  Fax2 = new QLabel(platform::VersQString(Traduire("EcrPropoFax2")), this);
  PlacerApres(Fax2, Fax, 5);
  y += kHauteurLigne;
  Web = Etiquette(this, Traduire("EcrPropoWeb"), y);
  LabelWeb = new QLabel(platform::VersQString(Traduire("EcrPropoLabelWeb")), this);
  PlacerApres(LabelWeb, Web, 5);
  y += kHauteurLigne;
  Email = Etiquette(this, Traduire("EcrPropoEmail"), y);
  LabelEMail = new QLabel(platform::VersQString(Traduire("EcrPropoLabelEMail")), this);
  PlacerApres(LabelEMail, Email, 5);
  for (QLabel* adresse : {LabelWeb, LabelEMail}) {
    QFont f = adresse->font();
    f.setUnderline(true);
    adresse->setFont(f);
    QPalette palette = adresse->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    adresse->setPalette(palette);
    adresse->setCursor(Qt::PointingHandCursor);
    // The filter compares against both label pointers, so it is installed after both labels exist.
    adresse->installEventFilter(this);
  }

  BtnFermer = new controls::TOrzSpeedButton(this);
  BtnFermer->SetCaption(Traduire("SupConstFermer1"));
  BtnFermer->setGeometry((kLargeur - 90) / 2, kHauteur - 36, 90, 26);
  BtnFermer->OnClick = [this](controls::TOrzSpeedButton*) { done(controls::mrOk); };
}

void TAboutBox::CliquerWeb() {
  const std::string adresse = platform::DepuisQString(LabelWeb->text());
  if (OuvrirAdresse) OuvrirAdresse(adresse);
  else OuvrirParDefaut(adresse);
}

void TAboutBox::CliquerEMail() {
  // The label shows the bare address, so the scheme is added here; CliquerWeb passes its label's
  // text on unchanged.
  const std::string adresse = "mailto:" + platform::DepuisQString(LabelEMail->text());
  if (OuvrirAdresse) OuvrirAdresse(adresse);
  else OuvrirParDefaut(adresse);
}

bool TAboutBox::eventFilter(QObject* objet, QEvent* e) {
  // The type is tested before the cast, since just mouse events may be read as QMouseEvent.
  // Returning true ends the handling of the release; other events go on to QDialog.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (objet == LabelWeb) {
      CliquerWeb();
      return true;
    }
    if (objet == LabelEMail) {
      CliquerEMail();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

}  // namespace velcor::shell
