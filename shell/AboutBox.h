#pragma once
// The about box: the logo picture, the product and its version, the company's address lines, and
// the web and mail addresses, each of which opens in the desktop's program when clicked.

#include <QDialog>
#include <QLabel>
#include <functional>
#include <string>

#include "controls/OrzSpeedButton.h"
#include "foundation/Crochet.h"

namespace velcor::shell {

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ImageLogo;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* VersionSuite;  // emptied, placed right after the version
  QLabel* Commentaire;
  QLabel* Societe;
  QLabel* BPost;
  QLabel* Ville;
  QLabel* Telephone;
  QLabel* Fax;
  QLabel* Fax2;
  QLabel* Web;
  QLabel* LabelWeb;
  QLabel* Email;
  QLabel* LabelEMail;
  controls::TOrzSpeedButton* BtnFermer;

  void CliquerWeb();
  void CliquerEMail();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// Where a test catches the addresses ("http…", "mailto:…") the window would open; empty, as in the
// program, they go to the desktop's program.
inline std::function<void(const std::string&)> OuvrirAdresse;

}  // namespace velcor::shell
