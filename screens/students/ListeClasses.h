#pragma once
// The diplomas' list at its least: the classes of the base, one row each in the resources' order,
// several selectable, installed as the diplomas kind's list descriptor by its creator
// (OuvrirListeClasses). Its selection follows the kind's slot: a change of selection is saved in
// the slot and, while the lists follow, kept as the remembered elements; the slot's current element
// is the first selected class, else the first remembered one. Each row is a class's relation with
// itself: the slot's sets hold relation record numbers, its current element the class's resource
// record number.

#include <QListWidget>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace velcor::ecrans {

class TListeClasses : public QListWidget {
 public:
  explicit TListeClasses(QWidget* parent);
  // Rebuilds the rows from the resource table.
  void Remplir();
  // The selected rows as classes (resource numbers) or as relations (what the slot keeps).
  std::vector<uint32_t> ClassesSelectionnees() const;
  std::vector<uint32_t> RelationsSelectionnees() const;
  void SelectionnerClasses(const std::vector<uint32_t>& classes);
  void SelectionnerRelations(const std::vector<uint32_t>& relations);

 private:
  std::vector<uint32_t> Selectionnes(int role) const;
  void Selectionner(int role, const std::vector<uint32_t>& valeurs);
  void SelectionChangee();
  bool remplissage_ = false;
};

inline TListeClasses* ListeClasses = nullptr;

// The creator given to the data area for the diplomas kind.
void OuvrirListeClasses(QWidget* parent);
void InstallerListeClasses();
void RetirerListeClasses();

}  // namespace velcor::ecrans
