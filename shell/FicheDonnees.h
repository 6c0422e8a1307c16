#pragma once
// The data window: the tabs of the eight data pages (subjects, modules and curricula, teachers,
// diplomas, students, groupings, rooms, courses), shown as main tab 1 in the main window's data
// area. A page whose tab is hidden (by the user's rights or the base's options) is skipped for the
// next visible one, wrapping to the first. Each page's host is opened when its page becomes
// current and closed when it is left; the window's routines (show, hide, refresh, layout, notify)
// are main tab 1's.

#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>

#include "shell/ModesAffichage.h"

namespace velcor::shell {

// The data page's tab visibility at the window's creation and refresh; each asks its owner.
struct VisibilitePages {
  bool Enseignants = false;  // the right to see teachers
  bool Cours = false;        // the right to see courses
  bool Eleves = false;       // the base manages students
  bool Modules = false;      // the base manages modules and curricula
};
VisibilitePages LireVisibilitePages();

class TFicheDonnees : public QWidget {
 public:
  explicit TFicheDonnees(QWidget* parent = nullptr);
  ~TFicheDonnees() override;

  QTabWidget* OngletDonnees;
  std::array<QWidget*, kNombrePagesDonnees> PanelsDonnees{};

  // Main tab 1's routines.
  void Afficher(QWidget* parent, int32_t page);
  void Masquer();
  void Rafraichir(bool argument);
  void Dimensionner();
  void Notifier(uint8_t code);

  // Set by the preferences when the students option was switched off.
  bool ElevesDesactives = false;

  // The page change (also what the tab bar's change runs).
  void OngletDonneesChange(int page);
  // Refused when an in-place entry had to be ended.
  bool OngletDonneesChanging();
  void AppliquerVisibilitePages(const VisibilitePages& v);
  // The first visible page from `page` on, wrapping; -1 when none is visible.
  int PageVisibleDepuis(int page) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  QWidget* parent_ = nullptr;
  bool changementEnCours_ = false;
};

// The data window of the run, nullptr when it does not exist.
inline TFicheDonnees* FicheDonnees = nullptr;

// Makes and frees the data window (the application's form hook), and gives main tab 1 its routines.
void CreerFicheDonnees();
void LibererFicheDonnees();

}  // namespace velcor::shell
