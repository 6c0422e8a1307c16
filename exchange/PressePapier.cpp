/*
 * Reads and writes the system clipboard through Qt, converting between QString and the program's
 * strings, behind one shared instance built at the first call of PressePapierSysteme.
 */
#include "exchange/PressePapier.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/core/TexteQt.h"

namespace velcor::echange {

namespace {

class TPressePapierSysteme : public IPressePapier {
 public:
  std::optional<std::string> LireTexte() override {
    // The cast also fails for a plain QCoreApplication, so a run without a graphical application
    // gives nullopt before the clipboard is asked for.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
    QClipboard* presse = QGuiApplication::clipboard();
    if (presse == nullptr) return std::nullopt;
    return velcor::platform::DepuisQString(presse->text());
  }
  bool EcrireTexte(const std::string& texte) override {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    QClipboard* presse = QGuiApplication::clipboard();
    if (presse == nullptr) return false;
    presse->setText(velcor::platform::VersQString(texte));
    return true;
  }
};

}  // namespace

IPressePapier& PressePapierSysteme() {
  static TPressePapierSysteme presse;
  return presse;
}

}  // namespace velcor::echange
