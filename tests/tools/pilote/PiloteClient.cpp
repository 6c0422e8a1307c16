// velcorpilote: a Qt input plugin ("generic" plugin) that a test loads into the client program
// itself, velcor-client unchanged, the way a keyboard driver is loaded:
//   QT_PLUGIN_PATH=<this folder's parent> QT_QPA_GENERIC_PLUGINS=velcorpilote velcor-client
// It reads its script on the program's standard input (never on a command line nor in a file):
// the user code, the password, then one action per line, fields separated by tabs. When the
// identification window shows, it types code and password into its fields with Qt's test events,
// moving on with Enter as a user does, and clicks its validation button. Once the base is loaded
// it runs its actions through the program's own functions (the program exports its symbols),
// then ends the program through SIGTERM as a user's Ctrl+C would. Only the screen is stood in
// for: each message box is answered "yes" and written on the standard output as "message=<text>".
//
// Actions (courses counted by id, from 0):
//   memo K TEXT      the memo of course K set through the server ("memo=1" when accepted)
//   memos K N        N memos "m1".."mN" on course K, one request each ("memo i" after each)
//   lire K           prints "lu=<memo of course K>"
//   attendre K TEXT  waits (30 s at most) until course K's memo is TEXT, then prints "vu=1"
//   etablissement NAME          the establishment's name set through the server ("etablissement=1"
//                               when accepted)
//   attendre-etablissement NAME waits (30 s at most) until the establishment's name is NAME, then
//                               prints "vu-etablissement=1"
//   cours            prints "cours=<courses> places=<placed> echecs=<failed>" and the classes
//   diplomes         the diplomas page in list mode, as a user clicks it ("classes=<rows>")
//   ecran FILE.png   the main window saved as a picture
// Hands on the windows, as a user's mouse and keys reach them (W names a visible widget by the
// objectNames of its path, "Fenetre/Enfant", a part "@Classe" naming a class instead; "W#n" the
// n-th such widget, from 0):
//   voir W                   waits (30 s at most) until W shows
//   actif W [MS]             waits (30 s, or MS milliseconds, at most) until W shows and takes
//                            input (an answer awaited from the server leaves the windows inactive
//                            meanwhile; a calculation its window's buttons)
//   clic W [X Y] [droit|double]   a click at X,Y of W (its centre without them); on a grid, "cC L"
//                            for X Y is the centre of its cell of column C, line L; on a list, of
//                            the cell of row L in the column shown at C or named C
//   touche W KEYS            a key sequence typed on W ("Ctrl+A", "Return", "Down")
//   taper W TEXT             the text typed on W, key by key
//   glisser W X1 Y1 [W2] X2 Y2 [FILE.png]  the left button pressed at X1,Y1 of W, moved to X2,Y2 (of
//                            W2 when named: a drop on another window) in
//                            steps (the window saved as FILE.png before the release, the hint
//                            shown then printed as "bulle=<text>"), released
//   sous W X Y [CLASSE]      prints "sous=X,Y <the types and names of the widgets under the point>",
//                            waiting (10 s at most) for one of that class when named
//   survol W X Y             the pointer held over X,Y of W; prints "bulle=<the hint shown>"
//   couleur W X Y            prints "couleur=#rrggbb #rrggbb", the colours painted on W at the middle
//                            line of that point, a quarter of its cell's width (2 pixels without a
//                            cell) left and right of it: a grid cell's two diagnosis halves
//   focus W                  prints "focus=<name of the widget that holds the focus in W's window>
//                            popup=<class of the pop-up shown, or nothing>"
//   texte W [TEXT]           prints "texte=<W's text, title or caption>", waiting (10 s at most) for
//                            it to hold TEXT when named
//   fenetres                 prints "fenetre=<class> <name> <title>" for each window shown
//   geometrie W              prints "geometrie=<width>x<height>+<x>+<y> <maximisee|normale>" of W's
//                            window (frame excluded)
//   restaurer W              W's window given back its normal size, as the title bar's restore
//                            button asks the window manager, then as "geometrie" once it settled
//   arbre FILE               the visible widgets of every window written to FILE
//   capture FILE.png [W]     the window of W (the main window without it) saved as a picture
//   pause MS                 lets the program run MS milliseconds, from within this action
//   patienter MS             lets MS milliseconds pass in the program's own loops (a calculation
//                            that pumps its messages goes on meanwhile); at most 30 s
//   onglet W TEXT            a click on the tab of that text of W's tab bar
//   menu W TITLE ITEM...     a click on the title of menu bar W, then on each item along the path
//   quitter                  the program's end asked at once, as after the last action, whatever
//                            windows are open (the actions after it never run)
// An action that finds nothing to act on is tried again at each turn (30 s at most): windows
// open when the program gets to them. Actions run one per turn of the program's loop, so that an
// action can answer a modal window that the one before opened.
// Prints "etat=26" once loaded and "fin=<status>" last: 0 done, 3 a message came before the base
// was loaded (the log-in refused) or no base was loaded within 30 s (a machine under load starts
// a sanitized program slowly), 4 an action failed.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QPointer>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <functional>
#include <typeinfo>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/CustomGrille.h"
#include "controls/KvHint.h"
#include "controls/OrzSortedStringList.h"
#include "controls/OrzStringList.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/MemosCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/resources/ListeRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheDonnees.h"

namespace {

// How long another client's change may take to come back: the server writes the base back before
// it sends the change on, which a loaded machine can stretch well past a few seconds.
constexpr qint64 kAttenteChangement = 60000;

using namespace velcor;

void Dire(const std::string& ligne) {
  std::printf("%s\n", ligne.c_str());
  std::fflush(stdout);
}

// A message shown before the base is loaded: the log-in was refused.
bool messageAvantChargement = false;

int EtatClient() { return ecrans::EcranClientNouveau ? ecrans::EcranClientNouveau->EtatClient() : -1; }

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> r;
  std::string champ;
  std::istringstream in(ligne);
  while (std::getline(in, champ, '\t')) r.push_back(champ);
  return r;
}

// Course k by id, made current; false when there are fewer.
bool AllerAuCours(const std::string& texte) {
  int k = std::atoi(texte.c_str());
  if (TableCours == nullptr) return false;
  for (bool b = XiPremier(TableCours, kIndexCoursIdent); b; b = XiSuivant(TableCours, kIndexCoursIdent))
    if (k-- == 0) return true;
  return false;
}


// A widget shown, found by the objectNames along its path ("Fenetre/Enfant"), "@Classe" naming a
// class, "#n" the n-th match; nullptr when none shows yet.
bool Correspond(QObject* o, const QString& part) {
  if (part.startsWith('@')) return o->inherits(part.mid(1).toLatin1().constData());
  return o->objectName() == part;
}

QWidget* TrouverWidget(const std::string& chemin) {
  QStringList parts = QString::fromStdString(chemin).split('/');
  QList<QWidget*> candidats;
  for (QWidget* f : QApplication::topLevelWidgets())
    if (f->isVisible()) candidats << f;
  bool premier = true;
  for (const QString& brut : parts) {
    QString part = brut;
    int rang = 0;
    if (const auto k = part.lastIndexOf('#'); k > 0) {
      rang = part.mid(k + 1).toInt();
      part = part.left(k);
    }
    QList<QWidget*> trouves;
    for (QWidget* c : candidats) {
      if (premier && Correspond(c, part)) trouves << c;
      for (QWidget* e : c->findChildren<QWidget*>())
        if (e->isVisible() && Correspond(e, part) && !trouves.contains(e)) trouves << e;
    }
    if (rang >= trouves.size()) return nullptr;
    candidats = {trouves[rang]};
    premier = false;
  }
  return candidats.isEmpty() ? nullptr : candidats.front();
}

// What a failed step could not find, told in the output so that a failure under load can be read
// afterwards: the windows shown and, for each widget of the path's last name, which of its parents
// hides it.
void DireEchec(const std::string& chemin) {
  for (QWidget* f : QApplication::topLevelWidgets())
    if (f->isVisible())
      Dire("echec-fenetre=" + std::string(f->metaObject()->className()) + " " + f->objectName().toStdString() +
           (f->isEnabled() ? "" : " (inactive)") + (f->isActiveWindow() ? " (active)" : ""));
  for (QWidget* f : QApplication::topLevelWidgets())
    for (auto* t : f->findChildren<QTabWidget*>(QStringLiteral("OngletDonnees")))
      Dire("echec-onglet=" + t->tabText(t->currentIndex()).remove('&').toStdString());
  const QString dernier = QString::fromStdString(chemin).split('/').back().split('#').front();
  if (dernier.isEmpty() || dernier.startsWith('@')) return;
  for (QWidget* f : QApplication::topLevelWidgets())
    for (QWidget* e : f->findChildren<QWidget*>(dernier)) {
      std::string chaine;
      for (QWidget* x = e; x != nullptr; x = x->parentWidget())
        chaine += x->objectName().toStdString() + (x->isVisibleTo(x->parentWidget() ? x->parentWidget() : x) &&
                                                    !x->isHidden() ? "" : "(cache)") + " ";
      Dire("echec-widget=" + chaine);
    }
}

QString TexteWidget(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* t = qobject_cast<QTabWidget*>(w)) return t->tabText(t->currentIndex()).remove('&');
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return w->windowTitle();
}

void EcrireArbre(QTextStream& out, QWidget* w, int niveau) {
  if (!w->isVisible()) return;
  const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  out << QString(niveau * 2, ' ') << w->metaObject()->className() << ' ' << w->objectName() << " ["
      << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << "] " << TexteWidget(w).left(60) << '\n';
  for (QObject* o : w->children())
    if (auto* e = qobject_cast<QWidget*>(o); e != nullptr && !e->isWindow()) EcrireArbre(out, e, niveau + 1);
}

// Set while an action holds the program in a loop of its own (a drag held still, a hover, a pause,
// the events a move of the pointer brings): the next action waits for its end instead of running
// inside it.
bool maintien = false;

struct Tenir {
  bool avant = maintien;
  Tenir() { maintien = true; }
  ~Tenir() { maintien = avant; }
};

// The window-level events of a real mouse, at a point of W: Qt finds the widget under it, gives it
// the press and keeps the following moves for it until the release, as it does for the hand's.
void Souris(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton bouton) {
  QWidget* fenetre = w->window();
  QWindow* f = fenetre->windowHandle();
  const QPoint pf = w->mapTo(fenetre, p);
  // The pointer follows the hand: what reads the cursor's place (a drop) finds it there.
  // The platform may answer a move of the cursor with an event of its own: it goes first.
  if (QCursor::pos() != w->mapToGlobal(p)) {
    QCursor::setPos(w->mapToGlobal(p));
    Tenir tenir;
    QApplication::processEvents();
  }
  if (type == QEvent::MouseButtonPress) QTest::mousePress(f, bouton, {}, pf);
  else if (type == QEvent::MouseButtonRelease) QTest::mouseRelease(f, bouton, {}, pf);
  else if (type == QEvent::MouseButtonDblClick) QTest::mouseDClick(f, bouton, {}, pf);
  else {
    // A move lets the program's events run (Qt's test moves do): a move opens no window to answer.
    Tenir tenir;
    QTest::mouseMove(f, pf);
  }
}

bool Capturer(QWidget* w, const std::string& fichier) {
  QWidget* fenetre = w != nullptr ? w->window() : static_cast<QWidget*>(shell::EcranPrincipal);
  return fenetre != nullptr && fenetre->grab().save(QString::fromStdString(fichier));
}

// A point of W: "X Y" in pixels, or "cC L" the centre of a grid's cell of column C and line L (W
// then stands for the grid's surface, where the cells and their blocks lie; "cC-N L" N pixels left
// of it); on a list, "cC L" the
// centre of the cell of row L (the title row 0) in the column shown at C, or in the column named C
// ("cColCoursEtat 1"), W then standing for the list's viewport.
QPoint PointDe(QWidget*& w, const std::string& x, const std::string& y) {
  if (!x.empty() && x[0] == 'c') {
    if (auto* g = dynamic_cast<controls::TCustomGrille*>(w); g != nullptr && g->Surface() != nullptr) {
      const auto r = g->RectangleCellule({std::atoi(x.c_str() + 1), std::atoi(y.c_str())});
      w = g->Surface();
      // "cC-N" or "cC+N": N pixels left or right of the centre, off the cell's midline as a hand is.
      const size_t signe = x.find_first_of("+-", 1);
      const int decalage = signe == std::string::npos ? 0 : std::atoi(x.c_str() + signe);
      return QPoint((r.Left + r.Right) / 2 + decalage, (r.Top + r.Bottom) / 2);
    }
    auto* l = dynamic_cast<controls::TOrzStringList*>(w);
    if (auto* t = dynamic_cast<controls::TOrzSortedStringList*>(w)) l = t->Liste;
    if (l != nullptr) {
      const std::string c = x.substr(1);
      const int col = !c.empty() && std::isdigit(static_cast<unsigned char>(c[0])) ? std::atoi(c.c_str())
                                                                                   : l->PositionAffichage(l->NumeroColonne(c)) - 1;
      const auto r = l->RectangleCellule(col, std::atoi(y.c_str()));
      w = l->viewport();
      return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
  }
  return QPoint(std::atoi(x.c_str()), std::atoi(y.c_str()));
}

// The hint shown, the program's own hint window (a refusal's, over the dates a grid shows as Qt's
// hint meanwhile) or Qt's; empty when none shows.
std::string BulleAffichee() {
  for (QWidget* f : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<controls::TKvHintSansAnimation*>(f); h != nullptr && h->isVisible()) return h->Caption();
  if (QToolTip::isVisible()) return QToolTip::text().toStdString();
  return {};
}

enum class Issue { Fait, Echec, Encore };

// Lets the program run for `ms` milliseconds (or until `fini` answers true) within the action.
void Maintenir(qint64 ms, const std::function<bool()>& fini = [] { return false; }) {
  Tenir tenir;
  QElapsedTimer t;
  t.start();
  while (!fini() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

Issue Reponse(bool fait) { return fait ? Issue::Fait : Issue::Echec; }

// The hands' actions; Encore while the widget they act on has not shown yet.
Issue ExecuterMains(const std::vector<std::string>& a, qint64 attendu) {
  const std::string& nom = a[0];
  auto arg = [&](size_t i) { return i < a.size() ? a[i] : std::string(); };
  auto entier = [&](size_t i) { return std::atoi(arg(i).c_str()); };
  if (nom == "fenetres") {
    for (QWidget* f : QApplication::topLevelWidgets())
      if (f->isVisible())
        Dire("fenetre=" + std::string(f->metaObject()->className()) + " " + f->objectName().toStdString() + " " +
             f->windowTitle().toStdString() + (f->isEnabled() ? "" : " (inactive)"));
    return Issue::Fait;
  }
  if (nom == "menus") {
    // Every item of the menu bar, with its path, whether it is enabled and its object name.
    std::function<void(QMenu*, const QString&)> lister = [&](QMenu* m, const QString& chemin) {
      for (QAction* x : m->actions()) {
        if (x->isSeparator() || !x->isVisible()) continue;
        const QString c = chemin + " > " + x->text().remove('&').split('\t').front();
        Dire("menu=" + c.toStdString() + (x->isEnabled() ? "" : " (grise)") + " " + x->objectName().toStdString());
        if (x->menu() != nullptr) lister(x->menu(), c);
      }
    };
    for (QWidget* f : QApplication::topLevelWidgets())
      if (auto* barre = f->findChild<QMenuBar*>(); barre != nullptr && f->isVisible())
        for (QAction* x : barre->actions())
          if (x->menu() != nullptr && x->isVisible()) lister(x->menu(), x->text().remove('&'));
    return Issue::Fait;
  }
  if (nom == "arbre") {
    QFile fichier(QString::fromStdString(arg(1)));
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Text)) return Issue::Echec;
    QTextStream out(&fichier);
    for (QWidget* f : QApplication::topLevelWidgets()) EcrireArbre(out, f, 0);
    return Issue::Fait;
  }
  if (nom == "pause") {
    Maintenir(entier(1));
    return Issue::Fait;
  }
  if (nom == "capture" && a.size() < 3) return Reponse(Capturer(nullptr, arg(1)));
  // Waiting without holding the program: the turn ends at once and comes back, so that what runs
  // meanwhile (a calculation pumping its messages) goes on.
  if (nom == "patienter") return attendu < entier(1) ? Issue::Encore : Issue::Fait;
  QWidget* w = TrouverWidget(nom == "capture" ? arg(2) : arg(1));
  if (w == nullptr) return Issue::Encore;
  if (nom == "voir") return Issue::Fait;
  if (nom == "actif") return w->isEnabled() ? Issue::Fait : Issue::Encore;
  if (nom == "capture") return Reponse(Capturer(w, arg(1)));
  if (nom == "geometrie" || nom == "restaurer") {
    QWidget* fenetre = w->window();
    if (nom == "restaurer" && fenetre->isMaximized()) {
      fenetre->showNormal();
      Maintenir(3000, [fenetre] { return !fenetre->isMaximized(); });
      Maintenir(500);
    }
    const QRect g = fenetre->geometry();
    Dire("geometrie=" + std::to_string(g.width()) + "x" + std::to_string(g.height()) + "+" + std::to_string(g.x()) + "+" +
         std::to_string(g.y()) + (fenetre->isMaximized() ? " maximisee" : " normale"));
    return Issue::Fait;
  }
  if (nom == "sous") {
    // What the hand would touch at that point: the widget Qt gives the press to.
    const QPoint p = PointDe(w, arg(2), arg(3));
    QWidget* fenetre = w->window();
    QWidget* cible = fenetre->childAt(w->mapTo(fenetre, p));
    std::string chaine;
    for (QWidget* x = cible; x != nullptr && x != fenetre; x = x->parentWidget())
      chaine += std::string(typeid(*x).name()) + "/" + x->objectName().toStdString() + " ";
    // With a class named, waits (10 s at most) for a widget of that class there: a grid follows
    // the orders that come back from the server.
    if (!arg(4).empty() && chaine.find(arg(4)) == std::string::npos && attendu < 10000) return Issue::Encore;
    Dire("sous=" + std::to_string(p.x()) + "," + std::to_string(p.y()) + " " + chaine);
    return Issue::Fait;
  }
  if (nom == "survol") {
    // The pointer brought over a point and held there until the hint shows (3 s at most).
    const QPoint p = PointDe(w, arg(2), arg(3));
    Souris(w, QEvent::MouseMove, p + QPoint(1, 0), Qt::NoButton);
    Souris(w, QEvent::MouseMove, p, Qt::NoButton);
    Maintenir(3000, [] { return !BulleAffichee().empty(); });
    Dire("bulle=" + BulleAffichee());
    return Issue::Fait;
  }
  if (nom == "couleur") {
    // The colours painted at a quarter and at three quarters of the width of that point's cell (or
    // of W), on its middle line: the two halves of a grid cell's diagnosis.
    int quart = 2;
    if (auto* g = dynamic_cast<controls::TCustomGrille*>(w); g != nullptr && !arg(2).empty() && arg(2)[0] == 'c') {
      const auto r = g->RectangleCellule({std::atoi(arg(2).c_str() + 1), std::atoi(arg(3).c_str())});
      quart = (r.Right - r.Left) / 4;
    }
    const QPoint p = PointDe(w, arg(2), arg(3));
    const QImage image = w->grab().toImage();
    const auto nomCouleur = [&](int x) { return image.pixelColor(x, p.y()).name().toStdString(); };
    Dire("couleur=" + nomCouleur(p.x() - quart) + " " + nomCouleur(p.x() + quart));
    return Issue::Fait;
  }
  if (nom == "focus") {
    // The window's own focus widget: a drop-down's pop-up takes the keys while it shows, and the
    // window gives them back to that widget once it closes.
    QWidget* tenu = w->window()->focusWidget();
    QWidget* popup = QApplication::activePopupWidget();
    Dire("focus=" + (tenu != nullptr ? tenu->objectName().toStdString() : std::string()) +
         " popup=" + (popup != nullptr ? std::string(popup->metaObject()->className()) : std::string()));
    return Issue::Fait;
  }
  if (nom == "texte") {
    // With a text named, waits (10 s at most) for W to show it: a title follows what the windows
    // were given a moment before.
    if (!arg(2).empty() && !TexteWidget(w).contains(QString::fromStdString(arg(2))) && attendu < 10000)
      return Issue::Encore;
    Dire("texte=" + TexteWidget(w).toStdString());
    return Issue::Fait;
  }
  if (nom == "clic") {
    QPoint p = w->rect().center();
    size_t suite = 2;
    if (a.size() >= 4 && !arg(2).empty() && (std::isdigit(static_cast<unsigned char>(arg(2)[0])) || arg(2)[0] == 'c')) {
      p = PointDe(w, arg(2), arg(3));
      suite = 4;
    }
    const std::string genre = arg(suite);
    const Qt::MouseButton bouton = genre == "droit" ? Qt::RightButton : Qt::LeftButton;
    // A hand clicks what it sees: a widget still greyed, under another one (a page whose layout has
    // not settled yet) or behind a modal window would lose the click, so it waits for the widget
    // to take it, as a user would.
    QWidget* fenetre = w->window();
    QWidget* modale = QApplication::activeModalWidget();
    QWidget* cible = fenetre->childAt(w->mapTo(fenetre, p));
    if (cible == nullptr) cible = fenetre;
    if (!w->isEnabled() || (modale != nullptr && modale != fenetre) || (cible != w && !w->isAncestorOf(cible)))
      return Issue::Encore;
    QPointer<QWidget> garde(w);
    Souris(w, QEvent::MouseMove, p, Qt::NoButton);
    if (genre == "double") {
      Souris(w, QEvent::MouseButtonDblClick, p, bouton);  // press, release, press as a double, release
      return Issue::Fait;
    }
    Souris(w, QEvent::MouseButtonPress, p, bouton);
    if (garde) Souris(w, QEvent::MouseButtonRelease, p, bouton);
    return Issue::Fait;
  }
  if (nom == "touche") {
    const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(arg(2)));
    if (seq.isEmpty()) return Issue::Echec;
    // Keys reach the window a user works in: the offscreen platform does not give the activation
    // back to the main window when a dialog before it closes, as a window manager does; the window
    // is activated first (the window's shortcuts, such as Alt and a menu's letter, need it).
    if (QWidget* fenetre = w->window(); !fenetre->isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
      fenetre->activateWindow();
      if (!QTest::qWaitForWindowActive(fenetre, 2000)) return Issue::Encore;
    }
    for (int i = 0; i < seq.count(); ++i) {
      const QKeyCombination k = seq[i];
      QTest::keyClick(w, k.key(), k.keyboardModifiers());
    }
    return Issue::Fait;
  }
  if (nom == "taper") {
    QTest::keyClicks(w, QString::fromStdString(arg(2)));
    return Issue::Fait;
  }
  if (nom == "onglet") {
    QTabBar* barre = qobject_cast<QTabBar*>(w);
    if (barre == nullptr) barre = w->findChild<QTabBar*>();
    if (barre == nullptr) return Issue::Echec;
    for (int i = 0; i < barre->count(); ++i)
      if (barre->isTabVisible(i) && barre->tabText(i).remove('&') == QString::fromStdString(arg(2))) {
        // Done once the page shows: a click while a menu still closes only closes it (a real X
        // server's popups take the click), and the hand clicks again.
        if (barre->currentIndex() == i) return Issue::Fait;
        if (QApplication::activePopupWidget() != nullptr) return Issue::Encore;
        Souris(barre, QEvent::MouseButtonPress, barre->tabRect(i).center(), Qt::LeftButton);
        Souris(barre, QEvent::MouseButtonRelease, barre->tabRect(i).center(), Qt::LeftButton);
        return barre->currentIndex() == i ? Issue::Fait : Issue::Encore;
      }
    return Issue::Encore;
  }
  if (nom == "menu") {
    // The menu bar's title clicked, then the item in the menu that drops: a user's two clicks.
    auto* barre = qobject_cast<QMenuBar*>(w);
    if (barre == nullptr) return Issue::Echec;
    QAction* titre = nullptr;
    for (QAction* a2 : barre->actions())
      if (a2->text().remove('&') == QString::fromStdString(arg(2))) titre = a2;
    if (titre == nullptr || titre->menu() == nullptr) return Issue::Echec;
    QMenu* menu = titre->menu();
    if (!menu->isVisible()) {
      const QPoint centre = barre->actionGeometry(titre).center();
      Souris(barre, QEvent::MouseButtonPress, centre, Qt::LeftButton);
      Souris(barre, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
    }
    for (int i = 3; i < static_cast<int>(a.size()); ++i) {
      QAction* article = nullptr;
      for (QAction* a2 : menu->actions())
        if (a2->isVisible() && a2->text().remove('&').split('\t').front() == QString::fromStdString(a[i])) article = a2;
      if (article == nullptr || !menu->isVisible()) {
        // The menus follow the program's state at its idle turns: closed again, and tried at the
        // next turn.
        for (QMenu* ouvert = menu; ouvert != nullptr; ouvert = qobject_cast<QMenu*>(ouvert->parentWidget())) ouvert->hide();
        titre->menu()->hide();
        return Issue::Encore;
      }
      QPointer<QMenu> garde(menu);
      const QPoint centre = menu->actionGeometry(article).center();
      Souris(menu, QEvent::MouseMove, centre, Qt::NoButton);
      if (article->menu() != nullptr && i + 1 < static_cast<int>(a.size())) {
        menu = article->menu();
        Maintenir(3000, [&] { return menu->isVisible(); });
        continue;
      }
      Souris(menu, QEvent::MouseButtonPress, centre, Qt::LeftButton);
      if (garde) Souris(menu, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
      // A chosen item closes its menu. Under a real X server a menu just mapped can let the click
      // go by (it takes the release for the end of the press that opened it): the menu stays
      // open, and the hand clicks the item again at the next turn.
      Maintenir(300, [&] { return garde.isNull() || !garde->isVisible(); });
      if (garde && garde->isVisible()) return Issue::Encore;
    }
    return Issue::Fait;
  }
  if (nom == "glisser") {
    // The destination in W's coordinates, or in those of another widget named before them (a drop
    // on another window); the moves go on to the widget that took the press, as Qt does.
    size_t i = 4;
    QWidget* w2 = w;
    if (!arg(4).empty() && !std::isdigit(static_cast<unsigned char>(arg(4)[0])) && arg(4)[0] != 'c' && arg(4)[0] != '-') {
      w2 = TrouverWidget(arg(4));
      if (w2 == nullptr) return Issue::Encore;
      i = 5;
    }
    const QPoint de = PointDe(w, arg(2), arg(3));
    QWidget* w3 = w2;
    const QPoint p2 = PointDe(w3, arg(i), arg(i + 1));
    const QPoint vers = w->mapFromGlobal(w3->mapToGlobal(p2));
    const std::string image = arg(i + 2);
    QPointer<QWidget> garde(w);
    Souris(w, QEvent::MouseMove, de, Qt::NoButton);
    Souris(w, QEvent::MouseButtonPress, de, Qt::LeftButton);
    for (int i = 1; i <= 8 && garde; ++i) {
      Souris(w, QEvent::MouseMove, de + (vers - de) * i / 8, Qt::LeftButton);
      Tenir tenir;
      QApplication::processEvents();
    }
    // Within one widget, the hand holds still over the place, long enough for its hint to show.
    if (garde && w2 == w) Maintenir(900, [&] { return garde.isNull(); });
    if (!garde) return Issue::Echec;
    if (!BulleAffichee().empty()) Dire("bulle=" + BulleAffichee());
    if (!image.empty() && !Capturer(w3, image)) return Issue::Echec;
    Souris(w, QEvent::MouseButtonRelease, vers, Qt::LeftButton);
    return Issue::Fait;
  }
  return Issue::Echec;
}

bool Executer(const std::vector<std::string>& a) {
  const std::string& nom = a[0];
  auto arg = [&](size_t i) { return i < a.size() ? a[i] : std::string(); };
  if (nom == "memo") {
    if (!AllerAuCours(arg(1))) return false;
    SemainesConsiderees = kDomaineComplet;
    const bool fait = ModifierMemoCoursCourant(arg(2));
    Dire("memo=" + std::string(fait ? "1" : "0"));
    return fait;
  }
  if (nom == "memos") {
    const int n = std::atoi(arg(2).c_str());
    for (int i = 1; i <= n; ++i) {
      if (!AllerAuCours(arg(1))) return false;
      SemainesConsiderees = kDomaineComplet;
      if (!ModifierMemoCoursCourant("m" + std::to_string(i))) return false;
      Dire("memo " + std::to_string(i));
    }
    return true;
  }
  if (nom == "lire") {
    if (!AllerAuCours(arg(1))) return false;
    Dire("lu=" + TexteMemoCours());
    return true;
  }
  if (nom == "attendre") {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kAttenteChangement) {
      if (AllerAuCours(arg(1)) && TexteMemoCours() == arg(2)) {
        Dire("vu=1");
        return true;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
    return false;
  }
  if (nom == "etablissement") {
    const bool fait = ModifierNomEtablissementBase(arg(1), false);
    Dire("etablissement=" + std::string(fait ? "1" : "0"));
    return fait;
  }
  if (nom == "attendre-etablissement") {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kAttenteChangement) {
      if (Reglages.NomEtablissement == arg(1)) {
        Dire("vu-etablissement=1");
        return true;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
    return false;
  }
  if (nom == "cours") {
    int n = 0, places = 0, echecs = 0;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      ++n;
      places += EtatPlace(TableCours->Etat) ? 1 : 0;
      echecs += TableCours->Etat == kEtatEchec ? 1 : 0;
    }
    Dire("cours=" + std::to_string(n) + " places=" + std::to_string(places) + " echecs=" + std::to_string(echecs));
    std::string classes;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (TableRessources->Genre == kGenreClasse) classes += NomRessourceCourante() + ",";
    Dire("classes=" + classes);
    return true;
  }
  if (nom == "diplomes") {
    if (shell::FicheDonnees == nullptr) return false;
    QTabWidget* onglets = shell::FicheDonnees->OngletDonnees;
    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(3).center());
    QApplication::processEvents();
    if (shell::FicheAffichageDonneeClasse == nullptr) return false;
    QTest::mouseClick(shell::FicheAffichageDonneeClasse->Boutons[1], Qt::LeftButton);
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ecrans::TListeRessources* liste = ecrans::ListeRessourcesOuverte(kGenreClasse);
    Dire("classes=" + std::to_string(liste ? liste->Liste->RowCount() - liste->Liste->FixedRows() : -1));
    return liste != nullptr;
  }
  if (nom == "ecran")
    return shell::EcranPrincipal != nullptr && shell::EcranPrincipal->grab().save(QString::fromStdString(arg(1)));
  return false;
}

class TPilote : public QObject {
 public:
  TPilote() {
    std::string ligne;
    if (std::getline(std::cin, ligne)) code_ = ligne;
    if (std::getline(std::cin, ligne)) motDePasse_ = ligne;
    while (std::getline(std::cin, ligne))
      if (!ligne.empty()) actions_.push_back(Champs(ligne));
    horloge_.start();
    QTimer::singleShot(50, this, [this] { Suivre(); });
  }

 private:
  void Terminer(int statut) {
    Dire("fin=" + std::to_string(statut));
    std::raise(SIGTERM);
  }

  // The identification window as a user meets it: its fields found by name, each filled by keys.
  bool Taper() {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      if (!fenetre->isVisible()) continue;
      auto* login = fenetre->findChild<QLineEdit*>(QStringLiteral("EditLogin"));
      auto* mot = fenetre->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
      auto* valider = fenetre->findChild<QWidget*>(QStringLiteral("BtnValider"));
      if (login == nullptr || mot == nullptr || valider == nullptr || !login->isVisible()) continue;
      login->setFocus();
      QTest::keyClicks(login, QString::fromStdString(code_));
      QTest::keyClick(login, Qt::Key_Return);
      QTest::keyClicks(mot, QString::fromStdString(motDePasse_));
      QTest::keyClick(mot, Qt::Key_Return);
      motDePasse_.assign(motDePasse_.size(), '\0');
      QTest::mouseClick(valider, Qt::LeftButton);
      return true;
    }
    return false;
  }

  void Suivre() {
    if (occupe_) return;
    occupe_ = true;
    if (!installe_) {
      // The screen stood in for: the program's wiring has set its message boxes by now.
      controls::OrzMessageDlgProc = [](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                       controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
        if (EtatClient() != 26) messageAvantChargement = true;
        Dire("message=" + texte);
        return static_cast<int>(controls::mrYes);
      };
      controls::OrzMessageTemporiseProc = [](const std::string& texte, const std::string&, uint32_t,
                                             controls::TypeGenreMessage, controls::TypeBoutonsMessage, int32_t,
                                             bool) {
        if (EtatClient() != 26) messageAvantChargement = true;
        Dire("message=" + texte);
      };
      installe_ = true;
    }
    const int etat = EtatClient();
    if (!tape_) {
      tape_ = Taper();
    } else if (etat == 26) {
      if (!charge_) {
        Dire("etat=26");
        charge_ = true;
      }
      occupe_ = false;
      Agir();
      return;
    }
    if (horloge_.elapsed() > 30000 || (tape_ && messageAvantChargement && etat != 26)) {
      Dire("etat=" + std::to_string(etat));
      Terminer(3);
      return;
    }
    occupe_ = false;
    QTimer::singleShot(50, this, [this] { Suivre(); });
  }

  // One action a turn; the next turn is asked before the action runs, so that it comes even while
  // the action waits in a modal window it opened (and answers that window).
  void Agir() {
    if (fini_) return;
    if (prochaine_ >= actions_.size()) {
      if (enCours_ == 0) {
        fini_ = true;
        Terminer(0);
      } else {
        QTimer::singleShot(50, this, [this] { Agir(); });
      }
      return;
    }
    QTimer::singleShot(50, this, [this] { Agir(); });
    // The program's own functions wait in loops of their own, and a hand may hold the program a
    // while: the next action waits for them.
    if (attenteProgramme_ || maintien) return;
    const auto& a = actions_[prochaine_];
    // The end asked now, windows still open (an action still waiting in one of them).
    if (a[0] == "quitter") {
      fini_ = true;
      Terminer(0);
      return;
    }
    if (attente_.isValid() == false) attente_.start();
    ++enCours_;
    const size_t rang = prochaine_++;
    Issue issue;
    static const char* const kMains[] = {"fenetres", "menus", "arbre", "pause", "capture", "voir", "texte",
                                         "clic",     "touche", "taper", "glisser", "onglet", "menu", "sous", "actif", "survol", "patienter",
                                         "couleur", "geometrie", "restaurer", "focus"};
    if (std::find(std::begin(kMains), std::end(kMains), a[0]) != std::end(kMains)) {
      issue = ExecuterMains(a, attente_.elapsed());
    } else {
      attenteProgramme_ = true;
      issue = Executer(a) ? Issue::Fait : Issue::Echec;
      attenteProgramme_ = false;
    }
    --enCours_;
    if (fini_) return;
    // "actif" may be given a longer wait of its own: the end of a long calculation.
    const qint64 limite = a[0] == "actif" && a.size() > 2 ? std::atoll(a[2].c_str()) : kAttenteChangement;
    if (issue == Issue::Encore && attente_.elapsed() < limite) {
      if (prochaine_ == rang + 1) prochaine_ = rang;  // tried again next turn
      return;
    }
    attente_.invalidate();
    if (issue != Issue::Fait) {
      fini_ = true;
      Dire("echec " + a[0] + (a.size() > 1 ? " " + a[1] : std::string()));
      if (a.size() > 1) DireEchec(a[0] == "capture" && a.size() > 2 ? a[2] : a[1]);
      Terminer(4);
    }
  }

  std::string code_, motDePasse_;
  std::vector<std::vector<std::string>> actions_;
  QElapsedTimer horloge_;
  bool installe_ = false, tape_ = false, occupe_ = false, charge_ = false, fini_ = false, attenteProgramme_ = false;
  size_t prochaine_ = 0;
  int enCours_ = 0;
  QElapsedTimer attente_;
};

}  // namespace

class TPluginPilote : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "pilote.json")

 public:
  QObject* create(const QString& cle, const QString&) override {
    return cle.compare(QLatin1String("velcorpilote"), Qt::CaseInsensitive) == 0 ? new TPilote : nullptr;
  }
};

#include "PiloteClient.moc"
