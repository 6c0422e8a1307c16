/*
 * Implements the abstract window services by casting each opaque handle back to its widget and
 * asking Qt. Handles come from the main form, owner and list queries, and the other calls take
 * them back unchanged. The object holds no state of its own: geometry, maximized state and
 * modality are read from the widget at each call.
 */
#include "platform/ui/ServicesFenetresQt.h"

#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace velcor::platform {

namespace {

RectangleFenetre DepuisQRect(const QRect& r) {
  // The far edges are exclusive: x 10 and width 100 give 110, where QRect::right() would give 109.
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

QRect VersQRect(const RectangleFenetre& r) {
  return QRect(r.gauche, r.haut, r.Largeur(), r.Hauteur());
}

// Popups, tool tips and splash screens are top-level widgets too; the window type keeps them out
// of the form list.
bool EstFiche(const QWidget* w) {
  if (!w->isWindow()) return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool: return true;
    default: return false;
  }
}

class ServicesFenetresQt final : public ServicesFenetres {
 public:
  std::string NomClasse(Fenetre* f) override {
    // The form's own C++ class, without its namespaces.
    const QWidget& w = *EnWidget(f);
    // Through a reference to a polymorphic type, typeid gives the derived form's class, not
    // QWidget.
    const char* brut = typeid(w).name();
    int statut = 0;
    // The demangler allocates with malloc, hence std::free as the deleter; if it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> lisible(
        abi::__cxa_demangle(brut, nullptr, nullptr, &statut), std::free);
    std::string nom = statut == 0 && lisible ? lisible.get() : brut;
    const std::size_t p = nom.rfind("::");
    return p == std::string::npos ? nom : nom.substr(p + 2);
  }
  std::string Nom(Fenetre* f) override { return DepuisQString(EnWidget(f)->objectName()); }
  RectangleFenetre Bornes(Fenetre* f) override { return DepuisQRect(EnWidget(f)->geometry()); }
  void DefinirBornes(Fenetre* f, const RectangleFenetre& r) override {
    EnWidget(f)->setGeometry(VersQRect(r));
  }
  bool EstAgrandie(Fenetre* f) override {
    return EnWidget(f)->windowState().testFlag(Qt::WindowMaximized);
  }
  void DefinirAgrandie(Fenetre* f, bool agrandie) override {
    QWidget* w = EnWidget(f);
    w->setWindowState(agrandie ? w->windowState() | Qt::WindowMaximized
                               : w->windowState() & ~Qt::WindowMaximized);
  }
  bool LirePlacement(Fenetre* f, PlacementFenetre& p) override {
    QWidget* w = EnWidget(f);
    p.agrandie = EstAgrandie(f);
    // For a maximized window this is the rectangle it returns to when restored; when Qt has none,
    // the current geometry stands in.
    const QRect normale = w->normalGeometry();
    p.normale = DepuisQRect(normale.isValid() ? normale : w->geometry());
    return true;
  }
  bool AppliquerPlacement(Fenetre* f, const PlacementFenetre& p) override {
    if (p.normale.Vide()) return false;
    // The maximized state is dropped first so that the rectangle is set on a normal window, and
    // put back last so that the window still has it to return to.
    DefinirAgrandie(f, false);
    EnWidget(f)->setGeometry(VersQRect(p.normale));
    if (p.agrandie) DefinirAgrandie(f, true);
    return true;
  }
  RectangleFenetre Bureau() override {
    QRect zone;
    // Uniting with the initial null rectangle yields the first screen's area. The result is a
    // bounding box, so screens of unequal size leave parts of it on no screen.
    for (const QScreen* s : QGuiApplication::screens()) zone = zone.united(s->availableGeometry());
    return DepuisQRect(zone);
  }
  RectangleFenetre Ecran() override {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? DepuisQRect(s->geometry()) : RectangleFenetre{};
  }
  Fenetre* FichePrincipale() override {
    QWidget* w = FenetrePrincipale();
    return w ? EnFenetre(w) : nullptr;
  }
  Fenetre* Proprietaire(Fenetre* f) override {
    QWidget* parent = EnWidget(f)->parentWidget();
    if (!parent) return nullptr;
    // The parent may be a control inside a form, so its top-level window is taken.
    QWidget* fenetre = parent->window();
    return EstFiche(fenetre) ? EnFenetre(fenetre) : nullptr;
  }
  std::vector<Fenetre*> Fiches() override {
    std::vector<Fenetre*> fiches;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (EstFiche(w)) fiches.push_back(EnFenetre(w));
    return fiches;
  }
  bool EstVisible(Fenetre* f) override { return EnWidget(f)->isVisible(); }
  bool EstModale(Fenetre* f) override {
    const QWidget* w = EnWidget(f);
    return w->isVisible() && w->isModal();
  }
  void DefinirResultatModal(Fenetre* f, int resultat) override {
    auto* dialogue = qobject_cast<QDialog*>(EnWidget(f));
    if (!dialogue) return;
    // A dialog in its modal loop leaves it on this result; another only keeps the result.
    if (EstModale(f))
      dialogue->done(resultat);
    else
      dialogue->setResult(resultat);
  }
  void Masquer(Fenetre* f) override { EnWidget(f)->hide(); }
};

}  // namespace

void InstallerServicesFenetresQt() {
  // Static storage keeps the registered pointer valid after this function returns.
  static ServicesFenetresQt services;
  InstallerServicesFenetres(&services);
}

}  // namespace velcor::platform
