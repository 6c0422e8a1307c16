/*
 * Checks the message dialogs at three levels: the waiting queue, the form built for one message,
 * and the calls that run real modal dialogs. The queue tests replace the display with a function
 * object that answers by sequence number, so order, re-entry and exceptions are checked without a
 * window. The form tests build a form without running it, then read its layout or send it keys.
 * The modal tests post a zero-delay timer before the blocking call, because the answer has to come
 * from inside the dialog's own event loop. The translation and the queue behind FileMessages are
 * shared by the whole process, so tests that use them leave them reset or empty.
 */
#include "controls/VclDialogue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "Capture.h"
#include "controls/TexteCle.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// A key outside the table gives an empty text, which shows up in the captions the tests compare.
std::string Francais(const char* cle) {
  static const std::map<std::string, std::string> textes = {
      {"SOrzMsgDlgYes", "&Oui"}, {"SOrzMsgDlgNo", "&Non"}, {"SOrzMsgDlgCancel", "Annuler"},
      {"SOrzMsgDlgValidate", "Valider"}, {"SOrzMsgDlgOK", "Fermer"}, {"SOrzMsgDlgYesToAll", "Oui pour tous"},
      {"SOrzMsgDlgNoToAll", "Non pour tous"}, {"SOrzMsgDlgInformation", "Information"},
      {"SOrzMsgDlgConfirmation", "Confirmation"}, {"SOrzMsgDlgConseil", "Conseil"},
      {"SOrzMsgDlgAideFenetre", "Aide"}, {"SOrzMsgDlgAlerte", "Alerte"}};
  const auto it = textes.find(cle);
  return it == textes.end() ? std::string() : it->second;
}

// Installs the French texts for the length of a scope; the destructor removes them even when an
// ASSERT leaves the test early.
struct Traduit {
  Traduit() { FixerTraduction(Francais); }
  ~Traduit() { FixerTraduction(nullptr); }
};

// Answers each shown message from a table by sequence and records the order.
struct Afficheur {
  // Keyed by the number that Ajouter returns, so it can only be filled once the messages are
  // queued. A sequence without an entry is answered mrOk.
  std::map<int, int> reponses;
  std::vector<std::string> vus;
  // Runs while the message counts as shown, before its answer is looked up; tests use it to call
  // the queue again or to throw.
  std::function<void(const TypeMessageEnAttente&)> pendant;
  int operator()(const TypeMessageEnAttente& m) {
    // Recorded before pendant runs, so a message whose display throws is still listed.
    vus.push_back(m.Texte);
    if (pendant) pendant(m);
    return reponses.count(m.Sequence) ? reponses[m.Sequence] : mrOk;
  }
};

// Gives the captions of the visible buttons from left to right by sorting on x. isVisibleTo asks
// whether a button would show if the panel did, which works on a form that was never shown;
// isVisible would be false for all of them.
std::vector<std::string> Visibles(const TOrzMessageForm& f) {
  std::vector<std::pair<int, std::string>> boutons;
  for (TOrzSpeedButton* b : {f.BoutonMDBYes, f.BoutonMDBNo, f.BoutonMDBCancel, f.BoutonMDBOk, f.BoutonMDBYesToAll,
                             f.BoutonMDBNoToAll})
    if (b->isVisibleTo(f.PanelPourLesBoutons)) boutons.emplace_back(b->x(), b->Caption());
  std::sort(boutons.begin(), boutons.end());
  std::vector<std::string> legendes;
  for (const auto& b : boutons) legendes.push_back(b.second);
  return legendes;
}

TypeMessageEnAttente Message(const std::string& texte, TypeBoutonsMessage boutons,
                             TypeGenreMessage genre = GM_InformationOuConfirmation) {
  TypeMessageEnAttente m;
  m.Texte = texte;
  m.Titre = "Titre";
  m.Boutons = boutons;
  m.Genre = genre;
  return m;
}

}  // namespace

TEST(VclDialogue, QueueShowsOldestFirstAndEachCallerGetsItsOwnAnswer) {
  Afficheur a;
  // std::ref makes the queue call this very object. A copy would miss the answers set afterwards
  // and keep its own list of shown texts.
  TFileMessages file(std::ref(a));
  const auto attente = file.Ajouter("ancien", "", GM_Confirmation, mdbYes | mdbNo, nullptr, 0);
  const auto propre = file.Ajouter("propre", "", GM_Confirmation, mdbYes | mdbNo, nullptr, 0);
  a.reponses = {{attente, mrYes}, {propre, mrNo}};
  // Running the second message first shows the one queued before it, then returns only the answer
  // stored for the requested sequence.
  EXPECT_EQ(file.Executer(propre), mrNo);  // never the other message's Yes
  EXPECT_EQ(a.vus, (std::vector<std::string>{"ancien", "propre"}));
  EXPECT_EQ(file.Nombre(), 0u);
  EXPECT_EQ(file.Executer(42), mrCancel);  // a message no run showed
}

TEST(VclDialogue, ACallWhileAMessageIsShownWaitsItsTurnAndIsAnsweredCancel) {
  Afficheur a;
  TFileMessages file(std::ref(a));
  int reentrant = -1;
  a.pendant = [&](const TypeMessageEnAttente& m) {
    if (m.Texte != "premier") return;
    EXPECT_TRUE(file.EnCours());
    const auto s = file.Ajouter("minuterie", "", GM_Information, mdbOk, nullptr, 0);
    // The nested call returns mrCancel at once instead of opening a second message. The message
    // stays queued, and the outer run shows it after "premier".
    reentrant = file.Executer(s);
    EXPECT_EQ(a.vus.size(), 1u);  // not shown yet
  };
  const auto premier = file.Ajouter("premier", "", GM_Confirmation, mdbYes | mdbNo, nullptr, 0);
  // Relies on sequences being consecutive: the message added during the display gets premier + 1.
  a.reponses = {{premier, mrYes}, {premier + 1, mrOk}};
  EXPECT_EQ(file.Executer(premier), mrYes);
  EXPECT_EQ(reentrant, mrCancel);
  EXPECT_EQ(a.vus, (std::vector<std::string>{"premier", "minuterie"}));
  EXPECT_FALSE(file.EnCours());
}

TEST(VclDialogue, AnExceptionWhileShownEndsTheRunAndLaterMessagesAreStillShown) {
  Afficheur a;
  TFileMessages file(std::ref(a));
  a.pendant = [](const TypeMessageEnAttente& m) {
    if (m.Texte == "casse") throw std::runtime_error("affichage");
  };
  const auto casse = file.Ajouter("casse", "", GM_Alerte, mdbOk, nullptr, 0);
  file.Ajouter("suivant", "", GM_Information, mdbOk, nullptr, 0);
  EXPECT_THROW(file.Executer(casse), std::runtime_error);
  EXPECT_FALSE(file.EnCours());
  // The message that threw has left the queue and only "suivant" remains. It is not lost: the next
  // Executer shows it before "nouveau".
  EXPECT_EQ(file.Nombre(), 1u);
  a.pendant = nullptr;
  const auto nouveau = file.Ajouter("nouveau", "", GM_Information, mdbOk, nullptr, 0);
  EXPECT_EQ(file.Executer(nouveau), mrOk);
  EXPECT_EQ(a.vus, (std::vector<std::string>{"casse", "suivant", "nouveau"}));
}

TEST(VclDialogue, NonInteractiveCallsAnswerAtOnceWithoutQueueing) {
  // Without interaction the answer is Yes when the set contains it, otherwise OK; Cancel and No
  // are never chosen in these sets.
  const std::pair<TypeBoutonsMessage, int> cas[] = {
      {mdbOk, mrOk}, {mdbOk | mdbCancel, mrOk}, {mdbYes | mdbNo, mrYes}, {mdbYes | mdbCancel, mrYes},
      {mdbYes | mdbNo | mdbCancel, mrYes}, {mdbYes | mdbNo | mdbYesToAll | mdbNoToAll, mrYes}};
  for (const auto& [boutons, attendu] : cas)
    EXPECT_EQ(OrzMessageDlg(false, "texte", "titre", GM_Confirmation, boutons), attendu) << int(boutons);
  EXPECT_EQ(FileMessages().Nombre(), 0u);
  EXPECT_FALSE(MessageEnCours());
}

TEST(VclDialogue, EveryButtonSetItsOrderDefaultAndCancel) {
  Traduit t;
  struct Cas {
    TypeBoutonsMessage boutons;
    std::vector<std::string> legendes;
    int entree, echap;
  };
  // Expected captions run from left to right, and each carries a space on both sides. With OK and
  // Cancel, the cancelling button comes first. Escape gives Cancel if present, else No, and OK
  // when it is the only button.
  const Cas cas[] = {
      {mdbOk, {" Fermer "}, mrOk, mrOk},
      {mdbOk | mdbCancel, {" Annuler ", " Valider "}, mrOk, mrCancel},
      {mdbYes | mdbNo, {" &Oui ", " &Non "}, mrYes, mrNo},
      {mdbYes | mdbCancel, {" &Oui ", " Annuler "}, mrYes, mrCancel},
      {mdbYes | mdbNo | mdbCancel, {" &Oui ", " &Non ", " Annuler "}, mrYes, mrCancel},
      {mdbYes | mdbNo | mdbYesToAll | mdbNoToAll, {" &Oui ", " Oui pour tous ", " &Non ", " Non pour tous "}, mrYes, mrNo},
      {mdbYes, {}, 0, 0},  // not a laid-out set: no button at all
  };
  for (const Cas& c : cas) {
    std::unique_ptr<TOrzMessageForm> f(ConstruireFicheMessage(Message("Question", c.boutons)));
    EXPECT_EQ(Visibles(*f), c.legendes) << int(c.boutons);
    for (const auto& [touche, attendu] : {std::pair{Qt::Key_Return, c.entree}, std::pair{Qt::Key_Escape, c.echap}}) {
      // Clears the result of the previous key; otherwise a key that does nothing would seem to
      // have given the earlier answer. For the set without buttons, 0 must remain.
      f->setResult(0);
      QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
      // Delivered directly to the form, so the test needs neither a shown window nor the keyboard
      // focus.
      QApplication::sendEvent(f.get(), &e);
      EXPECT_EQ(f->result(), attendu) << int(c.boutons) << " " << touche;
    }
  }
  std::unique_ptr<TOrzMessageForm> f(ConstruireFicheMessage(Message("Question", mdbYes | mdbNo | mdbCancel)));
  // The form is 500 pixels wide: the last button ends at 496, and 4 pixels separate it from its
  // neighbour.
  EXPECT_EQ(f->BoutonMDBCancel->x() + f->BoutonMDBCancel->width(), 500 - 4);  // right-aligned row
  EXPECT_EQ(f->BoutonMDBNo->x() + f->BoutonMDBNo->width(), f->BoutonMDBCancel->x() - 4);
}

TEST(VclDialogue, SizesCaptionsMarkerAndTitleCut) {
  Traduit t;
  std::unique_ptr<TOrzMessageForm> court(ConstruireFicheMessage(Message("Une ligne", mdbOk)));
  EXPECT_EQ(court->size(), QSize(500, 155));
  EXPECT_TRUE(court->windowTitle().endsWith(QStringLiteral(" - Information")));
  EXPECT_TRUE(court->ScrollBarTitreEtTexte->isHidden());
  std::unique_ptr<TOrzMessageForm> question(ConstruireFicheMessage(Message("Une ligne", mdbYes | mdbNo)));
  EXPECT_TRUE(question->windowTitle().endsWith(QStringLiteral(" - Confirmation")));
  // A genre outside the known ones, here 9, leaves the part after the dash empty.
  std::unique_ptr<TOrzMessageForm> inconnu(ConstruireFicheMessage(Message("x", mdbOk, 9)));
  EXPECT_TRUE(inconnu->windowTitle().endsWith(QStringLiteral(" - ")));

  std::string long_;
  for (int i = 0; i < 60; ++i) long_ += "Ligne " + std::to_string(i) + "\\crlf\\";
  std::unique_ptr<TOrzMessageForm> grand(ConstruireFicheMessage(Message(long_, mdbOk)));
  EXPECT_EQ(grand->size(), QSize(500, 455));
  EXPECT_FALSE(grand->ScrollBarTitreEtTexte->isHidden());
  EXPECT_GT(grand->ScrollBarTitreEtTexte->maximum(), 0);
  grand->ScrollBarTitreEtTexte->setValue(30);
  // Scrolling moves the whole panel up by the bar's value.
  EXPECT_EQ(grand->PanelTitreEtTexte->y(), -30);

  // The byte E8 is a single-byte accented letter; the label must show it as U+00E8, so the text is
  // converted and not taken as UTF-8.
  TypeMessageEnAttente marque = Message("avant\\crlf\\apr\xE8s", mdbOk);
  marque.Titre = "un\\crlf\\deux";
  std::unique_ptr<TOrzMessageForm> deux(ConstruireFicheMessage(marque));
  EXPECT_EQ(deux->LabelTexte->text(), QStringLiteral("avant\napr\u00e8s"));
  EXPECT_EQ(deux->LabelTitre->text(), QStringLiteral("un\ndeux"));

  TFileMessages file([](const TypeMessageEnAttente&) { return mrOk; });
  file.Ajouter("t", std::string(300, 'T'), GM_Information, mdbOk, nullptr, 0);
  // The queue keeps at most 255 characters of a title.
  std::string titreVu;
  TFileMessages file2([&](const TypeMessageEnAttente& m) {
    titreVu = m.Titre;
    return mrOk;
  });
  file2.Executer(file2.Ajouter("t", std::string(300, 'T'), GM_Information, mdbOk, nullptr, 0));
  EXPECT_EQ(titreVu.size(), 255u);
}

TEST(VclDialogue, TimedMessageClosesItselfWithOk) {
  // The queue is run here with a short delay; callers pass 5, 10 or 15 seconds.
  const auto s = FileMessages().Ajouter("Sauvegarde faite", "", GM_Information, mdbOk, nullptr, 30);
  EXPECT_EQ(FileMessages().Executer(s), mrOk);
  OrzMessageTemporise("Encore", "", 30, GM_Information);
  EXPECT_EQ(FileMessages().Nombre(), 0u);
}

TEST(VclDialogue, RealDialogsInOrderWithTheCallersOwnAnswer) {
  Traduit t;
  // With the last argument false the message is queued but not run. The caller gets mrCancel at
  // once, and the next interactive call shows the message first.
  EXPECT_EQ(OrzMessageDlg(true, "plus tard", "", GM_Information, mdbOk, nullptr, 0, 0, 0, false), mrCancel);
  EXPECT_EQ(FileMessages().Nombre(), 1u);
  std::vector<QString> vus;
  // Answers one dialog per call, then posts itself again so that the next call runs inside the
  // following dialog. After the second answer it posts nothing, so no timer is left holding
  // references to these locals.
  std::function<void()> repondre = [&] {
    auto* f = dynamic_cast<TOrzMessageForm*>(QApplication::activeModalWidget());
    if (!f) return;
    vus.push_back(f->LabelTexte->text());
    EXPECT_TRUE(MessageEnCours());
    if (vus.size() == 1) {
      f->BoutonMDBOk->Click();
    } else {
      f->BoutonMDBNo->Click();
      return;
    }
    QTimer::singleShot(0, repondre);
  };
  QTimer::singleShot(0, repondre);
  // The first dialog is closed with OK, yet this call returns the No given to its own question.
  EXPECT_EQ(OrzMessageDlg(true, "Supprimer ?", "Cours", GM_Confirmation, mdbYes | mdbNo), mrNo);
  EXPECT_EQ(vus, (std::vector<QString>{QStringLiteral("plus tard"), QStringLiteral("Supprimer ?")}));
  EXPECT_FALSE(MessageEnCours());
}

TEST(VclDialogue, AnEmbeddedControlGoesBackToItsParent) {
  QWidget ecran;
  auto* controle = new QWidget(&ecran);
  controle->setGeometry(3, 4, 200, 80);
  TypeMessageEnAttente m = Message("", mdbYes | mdbNo);
  m.Controle = controle;
  QTimer::singleShot(0, [controle] {
    auto* f = dynamic_cast<TOrzMessageForm*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(controle->parentWidget(), f);
    // The form is sized around the control: 58 + 200 + 4 gives the width of 262, and 80 + 37 the
    // height of 117.
    EXPECT_EQ(controle->pos(), QPoint(58, 4));
    EXPECT_EQ(f->size(), QSize(262, 117));
    f->BoutonMDBYes->Click();
  });
  EXPECT_EQ(AfficherMessageCourant(m), mrYes);
  // The control must have its former parent and geometry back. Left in the form, it would be
  // deleted along with it.
  EXPECT_EQ(controle->parentWidget(), &ecran);
  EXPECT_EQ(controle->geometry(), QRect(3, 4, 200, 80));
}

TEST(VclDialogue, ScreenshotsOfAnInformationAndAConfirmation) {
  Traduit t;
  // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
  // follows, and the next letter, e, is one.
  TypeMessageEnAttente info = Message("La base a \xE9t\xE9 enregistr\xE9" "e.\\crlf\\Elle contient 1 204 cours.", mdbOk,
                                      GM_Information);
  info.Titre = "Enregistrement";
  std::unique_ptr<TOrzMessageForm> a(ConstruireFicheMessage(info));
  Capturer(*a, "message-information");
  TypeMessageEnAttente question = Message("Voulez-vous supprimer les 3 cours s\xE9lectionn\xE9s ?", mdbYes | mdbNo | mdbCancel,
                                          GM_Confirmation);
  question.Titre = "Suppression de cours";
  std::unique_ptr<TOrzMessageForm> b(ConstruireFicheMessage(question));
  const QImage image = Capturer(*b, "message-confirmation");
  EXPECT_EQ(image.pixelColor(2, 150), VersQColor(0x9999CC));
  EXPECT_EQ(image.pixelColor(300, 30), QColor(Qt::white));
}
