#pragma once
// The recently opened bases: the "Session" values "Base 1" .. "Base <count>" of the registry (a
// full path; a single blank for an empty entry), their menu items and the window that sets how
// many are kept (1 to 20).
//
// An entry is shown when its volume is absent (a removable medium not plugged in: the entry is
// kept for when it comes back) or when its file exists on a volume that is not removable; it is
// captioned "<position>:  <path>", positions counting the shown entries only, with a leading blank
// for positions 1 to 9 when 10 or more bases are kept. When an entry is hidden, the values are
// rewritten with the shown paths first and blanks after.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QListWidget;
class QPushButton;

namespace velcor::shell {

struct ResultatBasesRecentes {
  std::vector<std::string> Libelles;  // one per entry in item order; empty: item hidden
  bool Reecrire = false;
  std::vector<std::string> Valeurs;   // the values "Base 1" .. to write back when Reecrire
};
ResultatBasesRecentes CalculerBasesRecentes(const std::vector<std::string>& chemins,
                                            const std::function<bool(const std::string&)>& montrable);

// Whether an entry's path is shown (the rule above), from the volumes the system reports.
bool BaseRecenteMontrable(const std::string& chemin);

// The items of the menu: one hidden item per kept base (its number in the data), a separator
// when there is one, then the count's item. The previous items are freed first.
void CreerMenuBasesRecentes(std::vector<QAction*>& items, QMenu* menu, const std::function<void(int numero)>& ouvrir,
                            const std::function<void()>& reconstruire);
// Captions and visibility from the registry; rewrites it when an entry was hidden.
void ActualiserMenuBasesRecentes(std::vector<QAction*>& items,
                                 const std::function<bool(const std::string&)>& montrable = &BaseRecenteMontrable);

// The count of kept bases; Valider stores it and calls `reconstruire`.
class TFicheNombreBases : public QDialog {
 public:
  TFicheNombreBases(std::function<void()> reconstruire, QWidget* parent = nullptr);
  QListWidget* ListeNombres;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  void Valider();

 private:
  void SelectionChangee();
  std::function<void()> reconstruire_;
};

}  // namespace velcor::shell
