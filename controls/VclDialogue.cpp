/*
 * Queues messages and shows them one after another, each in a modal dialog built for it. A request
 * goes through a replaceable entry point, which by default adds it to the program's one queue and,
 * if asked, runs that queue. The run hands each message to a function that builds the dialog,
 * executes it and gives a borrowed control back to its parent. A modal dialog has its own event
 * loop, so further messages can be queued while one is on screen; they join the run in progress
 * instead of opening a second dialog.
 */
#include "controls/VclDialogue.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <memory>
#include <vector>

#include "controls/TexteCle.h"
#include "controls/VCLTimer.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using namespace platform;

namespace {

constexpr int kLargeurClient = 500;
// The text panel is 438 wide, 500 less the 58 of the picture column and a margin of 4; 408 leaves
// the labels 15 pixels on each side of it.
constexpr int kLargeurLabels = 408;
// Bounds of the text panel's height: shorter content is padded to 118, taller content scrolls
// inside 418.
constexpr int kHauteurMax = 418;
constexpr int kHauteurMin = 118;
constexpr int kLargeurImages = 58;
constexpr int kHauteurBoutons = 33;
constexpr int kLargeurDefilement = 15;

// A child widget does not paint its own background by default, so the fill must be switched on for
// the palette colour to show.
void Colorer(QWidget* w, TColor couleur) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, VersQColor(couleur));
  w->setPalette(p);
}

Police PoliceArial(bool gras) {
  Police p;
  p.Nom = "Arial";
  p.Hauteur = 12;
  p.Gras = gras;
  p.Couleur = clBlack;
  return p;
}

// Height of a word-wrapped label of the given width; an empty text keeps one line, as a label does.
int HauteurTexte(const QLabel* label, int largeur) {
  const QString texte = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
  return QFontMetrics(label->font()).boundingRect(QRect(0, 0, largeur, 1 << 20), Qt::TextWordWrap, texte).height();
}

// Turns each literal six-character mark `\crlf\` into a line break. The search resumes two
// characters on, just past the inserted break, so "a\crlf\\crlf\b" gives two breaks.
std::string Remplacer(std::string texte) {
  const std::string marque = "\\crlf\\";
  for (std::size_t i = texte.find(marque); i != std::string::npos; i = texte.find(marque, i + 2))
    texte.replace(i, marque.size(), "\r\n");
  return texte;
}

// Runs after `Remplacer`, so breaks that came from marks and breaks already in the text both reach
// the label as a single line feed.
QString VersQStringLignes(const std::string& texte) {
  return VersQString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The pictures of the kinds, drawn here: information, confirmation and help.
QPixmap ImageDuGenre(TypeGenreMessage genre) {
  // The alert, and any value above the known kinds, gets a null pixmap, which leaves the picture
  // area empty.
  if (genre == GM_Alerte || genre > GM_Aide) return {};
  QPixmap image(50, 70);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool aide = genre == GM_Aide, question = genre == GM_Confirmation || aide;
  p.setBrush(aide ? QColor(70, 110, 170) : question ? QColor(40, 120, 60) : QColor(30, 80, 160));
  p.setPen(QPen(Qt::white, 2));
  p.drawEllipse(QRectF(3, 12, 44, 44));
  QFont f(QString::fromLatin1(kFamilleSubstitution));
  f.setPixelSize(30);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(3, 12, 44, 44), Qt::AlignCenter, question ? QStringLiteral("?") : QStringLiteral("i"));
  return image;
}


}  // namespace

std::string MotDeLegende(TypeGenreMessage genre, TypeBoutonsMessage boutons) {
  switch (genre) {
    case GM_InformationOuConfirmation:
      // This kind takes its word from the buttons: exactly `mdbOk` is information, and any other
      // set, even OK with Cancel, is a confirmation.
      return boutons == mdbOk ? TexteCle("SOrzMsgDlgInformation") : TexteCle("SOrzMsgDlgConfirmation");
    case GM_Confirmation: return TexteCle("SOrzMsgDlgConfirmation");
    case GM_Conseil: return TexteCle("SOrzMsgDlgConseil");
    case GM_Information: return TexteCle("SOrzMsgDlgInformation");
    case GM_Aide: return TexteCle("SOrzMsgDlgAideFenetre");
    case GM_Alerte: return TexteCle("SOrzMsgDlgAlerte");
    default: return {};
  }
}

TColor CouleurDeCadre(TypeGenreMessage genre) {
  switch (genre) {
    case GM_Confirmation: return 0x9999CC;
    case GM_Aide: return 0xCCCC99;
    case GM_Alerte: return 0x0000FF;
    default: return 0x99CC99;
  }
}

std::int32_t TFileMessages::Ajouter(const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                                    TypeBoutonsMessage boutons, QWidget* controle, std::uint32_t delai) {
  TypeMessageEnAttente m;
  m.Texte = texte;
  // `substr` accepts a title shorter than 255, an empty one included, and keeps it whole.
  m.Titre = titre.substr(0, 255);
  m.Genre = genre;
  m.Boutons = boutons;
  m.Controle = controle;
  m.Delai = delai;
  // Incremented before use, so 0 is never the number of the first message; `Executer` later
  // compares this number to find the caller's answer.
  m.Sequence = ++compteur_;
  file_.push_back(std::move(m));
  return compteur_;
}

int TFileMessages::Executer(std::int32_t sequence) {
  // Reached when code running under an open dialog asks for a run. The message it has just queued
  // stays in the queue, and the loop of the outer run shows it.
  if (enCours_) return mrCancel;
  enCours_ = true;
  // The run ends on every path, an exception included, so that later messages are still shown.
  struct Fin {
    bool& drapeau;
    ~Fin() { drapeau = false; }
  } fin{enCours_};
  int reponse = mrCancel;
  // The queue is tested again after each dialog, so messages added meanwhile are shown in this
  // same run. With 4 and 5 waiting, `Executer(5)` shows 4 first, drops its answer, then shows 5
  // and returns that one.
  while (!file_.empty()) {
    const TypeMessageEnAttente message = std::move(file_.front());
    // Removed before it is shown: if the display function throws, the message is already gone and
    // cannot block the next run.
    file_.pop_front();
    const int resultat = afficheur_(message);
    if (message.Sequence == sequence) reponse = resultat;
  }
  return reponse;
}

TOrzMessageForm::TOrzMessageForm(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("OrzMessageForm"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Police message;
  message.Nom = "Segoe UI";
  message.Hauteur = 12;
  setFont(message.VersQFont());

  PanelPourLesImages = new QWidget(this);
  PanelPourLesImages->setObjectName(QStringLiteral("PanelPourLesImages"));
  Image = new QLabel(PanelPourLesImages);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setGeometry(4, 15, 50, 70);
  Image->setAlignment(Qt::AlignCenter);

  PanelTitreTexteScrollbar = new QWidget(this);
  PanelTitreTexteScrollbar->setObjectName(QStringLiteral("PanelTitreTexteScrollbar"));
  PanelTitreEtTexte = new QWidget(PanelTitreTexteScrollbar);
  PanelTitreEtTexte->setObjectName(QStringLiteral("PanelTitreEtTexte"));
  Colorer(PanelTitreTexteScrollbar, clWhite);
  Colorer(PanelTitreEtTexte, clWhite);
  LabelTitre = new QLabel(PanelTitreEtTexte);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  LabelTexte = new QLabel(PanelTitreEtTexte);
  LabelTexte->setObjectName(QStringLiteral("LabelTexte"));
  for (QLabel* l : {LabelTitre, LabelTexte}) {
    // Plain text is forced because a label otherwise guesses the format, and a message containing
    // tags would be rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(PoliceArial(l == LabelTitre).VersQFont());
  }
  ScrollBarTitreEtTexte = new QScrollBar(Qt::Vertical, PanelTitreTexteScrollbar);
  ScrollBarTitreEtTexte->setObjectName(QStringLiteral("ScrollBarTitreEtTexte"));
  // Scrolling slides the inner panel, which holds both labels, upwards behind the outer one;
  // position 30 puts its top at -30. The outer panel clips what sticks out.
  connect(ScrollBarTitreEtTexte, &QScrollBar::valueChanged, this,
          [this](int position) { PanelTitreEtTexte->move(PanelTitreEtTexte->x(), -position); });

  PanelPourLesBoutons = new QWidget(this);
  PanelPourLesBoutons->setObjectName(QStringLiteral("PanelPourLesBoutons"));
  // Ties each button member to its object name, modal result and width, so that one loop creates
  // them all.
  struct Bouton {
    TOrzSpeedButton* TOrzMessageForm::*membre;
    const char* nom;
    int resultat;
    int largeur;
  };
  const Bouton boutons[] = {
      {&TOrzMessageForm::BoutonMDBYes, "BoutonMDBYes", mrYes, 75},
      {&TOrzMessageForm::BoutonMDBNo, "BoutonMDBNo", mrNo, 75},
      {&TOrzMessageForm::BoutonMDBCancel, "BoutonMDBCancel", mrCancel, 75},
      {&TOrzMessageForm::BoutonMDBOk, "BoutonMDBOk", mrOk, 75},
      {&TOrzMessageForm::BoutonMDBYesToAll, "BoutonMDBYesToAll", mrYesToAll, 97},
      {&TOrzMessageForm::BoutonMDBNoToAll, "BoutonMDBNoToAll", mrNoToAll, 97},
  };
  for (const Bouton& b : boutons) {
    TOrzSpeedButton* bouton = CreerBoutonDialogue(PanelPourLesBoutons, b.nom, {}, b.resultat);
    bouton->setFixedSize(b.largeur, 25);
    // Only a parking place: `ConstruireFicheMessage` hides all six buttons, then places and shows
    // those the message needs.
    bouton->move(0, 4);
    this->*b.membre = bouton;
  }
}

void TOrzMessageForm::keyPressEvent(QKeyEvent* e) {
  // The buttons get the key first, so Escape reaches the test below only when none of them took
  // it.
  if (TOrzSpeedButton::TraiterToucheDialogue(this, e)) return;
  // Escape without a cancel button does nothing; only the close box answers 2 then.
  if (e->key() == Qt::Key_Escape) return;
  TFicheModale::keyPressEvent(e);
}

// Works in a fixed order: size the dialog, colour it, reset all the buttons, then place the chosen
// ones, whose positions depend on the panel width set first. The caller owns the returned dialog,
// which has no parent.
TOrzMessageForm* ConstruireFicheMessage(const TypeMessageEnAttente& message) {
  auto* fiche = new TOrzMessageForm;
  int hauteurClient;
  if (message.Controle) {
    QWidget* c = message.Controle;
    c->setParent(fiche);
    c->move(kLargeurImages, 4);
    // Qt hides a widget when its parent changes, so it must be shown again.
    c->show();
    fiche->PanelTitreTexteScrollbar->hide();
    // 62 is the 58 of the picture column plus a margin of 4, and 37 is a top margin of 4 plus the
    // 33 of the button row. A control of 300 by 100 gives a dialog of 362 by 137.
    const int largeurClient = c->width() + 62;
    hauteurClient = c->height() + 37;
    fiche->setFixedSize(largeurClient, hauteurClient);
    fiche->PanelPourLesBoutons->setGeometry(0, hauteurClient - kHauteurBoutons, largeurClient, kHauteurBoutons);
  } else {
    fiche->LabelTitre->setText(VersQStringLignes(Remplacer(message.Titre)));
    fiche->LabelTexte->setText(VersQStringLignes(Remplacer(message.Texte)));
    int largeurLabels = kLargeurLabels;
    // Total height of the text at the current label width; 23 is 4 above the title, 15 between the
    // labels and 4 below. It captures `largeurLabels` by reference, so a second call measures with
    // the narrowed width.
    auto contenu = [&] {
      return HauteurTexte(fiche->LabelTitre, largeurLabels) + HauteurTexte(fiche->LabelTexte, largeurLabels) + 23;
    };
    int h = contenu();
    const bool defilement = h > kHauteurMax;
    if (defilement) {
      // The scroll bar takes 15 pixels from the labels, which can wrap onto more lines, so the
      // height is measured again. The choice to scroll stands, since narrower text does not get
      // shorter.
      largeurLabels = kLargeurLabels - kLargeurDefilement;
      h = contenu();
    }
    const int hautTitre = HauteurTexte(fiche->LabelTitre, largeurLabels);
    fiche->LabelTitre->setGeometry(15, 4, largeurLabels, hautTitre);
    fiche->LabelTexte->setGeometry(15, 4 + hautTitre + 15, largeurLabels, HauteurTexte(fiche->LabelTexte, largeurLabels));
    const int hauteurPanneau = h < kHauteurMin ? kHauteurMin : h < kHauteurMax ? h : kHauteurMax;
    // The same three cases as the panel height, plus 37 for the top margin and the button row.
    // Content of 83 gives panel 118 and client 155; 200 gives 200 and 237; 620 gives 418 and 455.
    hauteurClient = h < kHauteurMin ? 155 : h < kHauteurMax ? h + 37 : 455;
    fiche->setFixedSize(kLargeurClient, hauteurClient);
    fiche->PanelTitreTexteScrollbar->setGeometry(kLargeurImages, 4, 438, hauteurPanneau);
    fiche->PanelPourLesBoutons->setGeometry(0, hauteurClient - kHauteurBoutons, kLargeurClient, kHauteurBoutons);
    if (defilement) {
      fiche->PanelTitreEtTexte->setGeometry(0, 0, 438 - kLargeurDefilement, h);
      fiche->ScrollBarTitreEtTexte->setGeometry(438 - kLargeurDefilement, 0, kLargeurDefilement, hauteurPanneau);
      // The range is the hidden part: content of 620 in a panel of 418 scrolls from 0 to 202,
      // where its last line is in view.
      fiche->ScrollBarTitreEtTexte->setRange(0, h - hauteurPanneau);
      fiche->ScrollBarTitreEtTexte->setPageStep(hauteurPanneau);
      fiche->ScrollBarTitreEtTexte->setValue(0);
      fiche->ScrollBarTitreEtTexte->show();
    } else {
      fiche->PanelTitreEtTexte->setGeometry(0, 0, 438, h);
      fiche->ScrollBarTitreEtTexte->hide();
    }
  }
  fiche->PanelPourLesImages->setGeometry(0, 0, kLargeurImages, hauteurClient - kHauteurBoutons);

  const std::string prefixe = DepuisQString(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  fiche->setWindowTitle(VersQString(prefixe + " - " + MotDeLegende(message.Genre, message.Boutons)));
  // The dialog, picture column and button row share one colour, so they read as a frame around the
  // white text panel.
  const TColor cadre = CouleurDeCadre(message.Genre);
  Colorer(fiche, cadre);
  Colorer(fiche->PanelPourLesImages, cadre);
  Colorer(fiche->PanelPourLesBoutons, cadre);
  fiche->Image->setPixmap(ImageDuGenre(message.Genre));

  const std::pair<TOrzSpeedButton*, std::string> legendes[] = {
      {fiche->BoutonMDBYes, TexteCle("SOrzMsgDlgYes")},
      {fiche->BoutonMDBNo, TexteCle("SOrzMsgDlgNo")},
      {fiche->BoutonMDBCancel, TexteCle("SOrzMsgDlgCancel")},
      {fiche->BoutonMDBOk,
       message.Boutons == (mdbOk | mdbCancel) ? TexteCle("SOrzMsgDlgValidate") : TexteCle("SOrzMsgDlgOK")},
      {fiche->BoutonMDBYesToAll, TexteCle("SOrzMsgDlgYesToAll")},
      {fiche->BoutonMDBNoToAll, TexteCle("SOrzMsgDlgNoToAll")},
  };
  for (const auto& [bouton, legende] : legendes) {
    bouton->SetCaption(" " + legende + " ");
    bouton->hide();
    bouton->SetTransparent(true);
    bouton->SetFlat(false);
    bouton->SetGroupIndex(0);
    // Cleared on all six, so that only the two buttons named by the matching set below answer
    // Enter and Escape.
    bouton->Default = bouton->Cancel = false;
  }
  // Left to right, with the Enter and Escape buttons; any other set shows no button.
  struct Jeu {
    TypeBoutonsMessage boutons;
    std::vector<TOrzSpeedButton*> ordre;
    TOrzSpeedButton* defaut;
    TOrzSpeedButton* annulation;
  };
  // Sets are matched as a whole, not bit by bit. `mdbOk` alone makes one button serve both keys,
  // and the four-button set gives Escape to No, as it has no Cancel.
  const Jeu jeux[] = {
      {mdbOk, {fiche->BoutonMDBOk}, fiche->BoutonMDBOk, fiche->BoutonMDBOk},
      {mdbOk | mdbCancel, {fiche->BoutonMDBCancel, fiche->BoutonMDBOk}, fiche->BoutonMDBOk, fiche->BoutonMDBCancel},
      {mdbYes | mdbNo, {fiche->BoutonMDBYes, fiche->BoutonMDBNo}, fiche->BoutonMDBYes, fiche->BoutonMDBNo},
      {mdbYes | mdbCancel, {fiche->BoutonMDBYes, fiche->BoutonMDBCancel}, fiche->BoutonMDBYes, fiche->BoutonMDBCancel},
      {mdbYes | mdbNo | mdbCancel,
       {fiche->BoutonMDBYes, fiche->BoutonMDBNo, fiche->BoutonMDBCancel},
       fiche->BoutonMDBYes,
       fiche->BoutonMDBCancel},
      {mdbYes | mdbNo | mdbYesToAll | mdbNoToAll,
       {fiche->BoutonMDBYes, fiche->BoutonMDBYesToAll, fiche->BoutonMDBNo, fiche->BoutonMDBNoToAll},
       fiche->BoutonMDBYes,
       fiche->BoutonMDBNo},
  };
  const int largeurRangee = fiche->PanelPourLesBoutons->width();
  for (const Jeu& jeu : jeux) {
    if (jeu.boutons != message.Boutons) continue;
    jeu.defaut->Default = true;
    jeu.annulation->Cancel = true;
    int utilise = 0;
    // Placed from the right edge inwards, hence the reverse walk. In a row of 500, Yes and No of
    // 75 each: No goes to 500 - 0 - 75 - 4 = 421, then Yes to 500 - 79 - 75 - 4 = 342.
    for (auto it = jeu.ordre.rbegin(); it != jeu.ordre.rend(); ++it) {
      TOrzSpeedButton* b = *it;
      b->move(largeurRangee - utilise - b->width() - 4, 4);
      b->show();
      utilise += b->width() + 4;
    }
  }

  if (message.Delai > 0) {
    // Owned by the dialog, so an answer given before the delay destroys the timer along with it.
    auto* minuterie = new TOrzTimer(fiche);
    minuterie->setSingleShot(true);
    // The interval is a signed int, so longer delays are cut to its maximum instead of turning
    // negative.
    minuterie->setInterval(static_cast<int>(std::min<std::uint32_t>(message.Delai, 0x7FFFFFFF)));
    // A timeout closes with `mrOk` whatever buttons are shown, so a caller cannot tell it from a
    // click on OK.
    QObject::connect(minuterie, &QTimer::timeout, fiche, [fiche] { fiche->FermerSurDelai(); });
    minuterie->start();
  }
  CentrerSur(fiche);
  return fiche;
}

int AfficherMessageCourant(const TypeMessageEnAttente& message) {
  // Parent, geometry and visibility must be read before the dialog is built, because building it
  // moves the control. The guarded pointers turn null if the control or its parent is destroyed
  // while the dialog is open.
  QPointer<QWidget> controle = message.Controle;
  QPointer<QWidget> parent = controle ? controle->parentWidget() : nullptr;
  const QRect geometrie = controle ? controle->geometry() : QRect();
  const bool visible = controle && controle->isVisibleTo(parent ? parent.data() : controle.data());
  std::unique_ptr<TOrzMessageForm> fiche(ConstruireFicheMessage(message));
  // Declared after the dialog, so it runs first: the control leaves before the dialog is freed. A
  // control that had no parent is left without one, not freed with the dialog.
  struct Restitution {
    QPointer<QWidget>& controle;
    QPointer<QWidget>& parent;
    QRect geometrie;
    bool visible;
    ~Restitution() {
      if (!controle) return;
      controle->setParent(parent.data());
      controle->setGeometry(geometrie);
      // Without a parent, either from the start or because it was destroyed meanwhile, the control
      // stays hidden; shown, it would become a window of its own.
      controle->setVisible(visible && parent);
    }
  } restitution{controle, parent, geometrie, visible};
  return fiche->exec();
}

TFileMessages& FileMessages() {
  // Built on the first call and shared by every later one, so all the default entry points see the
  // same run flag and numbering.
  static TFileMessages file(AfficherMessageCourant);
  return file;
}

bool MessageEnCours() { return FileMessages().EnCours(); }

int MessageDlgEnFile(bool interactif, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                     TypeBoutonsMessage boutons, QWidget* controle, std::int32_t, std::int32_t, std::int32_t,
                     bool afficherMaintenant) {
  // Nothing is queued here. OK with Cancel answers `mrOk`; a set without the OK bit answers
  // `mrYes`, even if it has no Yes button.
  if (!interactif) return (boutons & mdbOk) ? mrOk : mrYes;
  const std::int32_t sequence = FileMessages().Ajouter(texte, titre, genre, boutons, controle, 0);
  // A message that is only queued waits for the next run, whoever starts it, and its own answer is
  // then dropped.
  return afficherMaintenant ? FileMessages().Executer(sequence) : mrCancel;
}

void MessageTemporiseEnFile(const std::string& texte, const std::string& titre, std::uint32_t delai,
                            TypeGenreMessage genre, TypeBoutonsMessage boutons, std::int32_t, bool afficherMaintenant) {
  const std::int32_t sequence = FileMessages().Ajouter(texte, titre, genre, boutons, nullptr, delai);
  if (afficherMaintenant) FileMessages().Executer(sequence);
}

int OrzMessageDlg(bool interactif, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                  TypeBoutonsMessage boutons, QWidget* controle, std::int32_t a, std::int32_t b, std::int32_t c,
                  bool afficherMaintenant) {
  // Installed only while the hook is empty, so a function set earlier is kept, and one set later
  // replaces the default from the next call.
  if (!OrzMessageDlgProc) OrzMessageDlgProc = MessageDlgEnFile;
  return OrzMessageDlgProc(interactif, texte, titre, genre, boutons, controle, a, b, c, afficherMaintenant);
}

int ConfirmerAvecCaseACocher(const std::string& texte, const std::string& legendeCase, bool& coche) {
  QCheckBox caseACocher(platform::VersQString(legendeCase));
  caseACocher.setObjectName(QStringLiteral("CaseConfirmation"));
  caseACocher.setChecked(coche);
  const int resultat = OrzMessageDlg(true, texte, std::string(), GM_Confirmation, mdbYes | mdbNo, &caseACocher);
  // Copied back whatever the answer, so a tick changed before pressing No is reported too; callers
  // that care must also test the result.
  coche = caseACocher.isChecked();
  return resultat;
}

void OrzMessageTemporise(const std::string& texte, const std::string& titre, std::uint32_t delai,
                         TypeGenreMessage genre, TypeBoutonsMessage boutons, std::int32_t a, bool afficherMaintenant) {
  if (!OrzMessageTemporiseProc) OrzMessageTemporiseProc = MessageTemporiseEnFile;
  OrzMessageTemporiseProc(texte, titre, delai, genre, boutons, a, afficherMaintenant);
}

}  // namespace velcor::controls
