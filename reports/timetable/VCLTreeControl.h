#pragma once
// A read-only tree whose nodes are check boxes or radio buttons drawn with small images. An item
// under a node is only available while that node is checked: a node's `Actif` is always its
// parent's `Coche` and `Actif`, and a node that is not `Actif` shows greyed and ignores clicks
// (its own `Coche` is kept and shows again when its parent is checked). Genre 0 boxes form a group
// in which one box stays checked, genre 1 boxes are independent, genre 2 nodes are radio buttons
// among their siblings. The tree is always fully expanded. The caller finds nodes again by key;
// its mouse-up handler runs after the control has applied the click.

#include <QImage>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velcor::rapports {

class TNoeudArbre;

struct TDataNoeud {
  bool Coche = false;
  bool Actif = true;
  uint8_t Genre = 1;
  TNoeudArbre* NoeudParent = nullptr;
  int32_t NombreEnfants = 0;
  std::vector<TNoeudArbre*> Enfants;
  intptr_t Cle = 0;
};

// A node of the tree, owning its data.
class TNoeudArbre : public QTreeWidgetItem {
 public:
  TDataNoeud Donnees;
};

class TVCLTreeControl : public QTreeWidget {
 public:
  explicit TVCLTreeControl(QWidget* parent = nullptr);

  void Vider();
  TNoeudArbre* AjouterNoeud(TNoeudArbre* parent, uint8_t genre, bool coche, const std::string& texte, intptr_t cle);
  // Of the first node of that key in tree order; false when none has it.
  bool EstCoche(intptr_t cle) const;
  bool EstActif(intptr_t cle) const;
  // As a click with that value; a radio button is only ever checked.
  void Cocher(intptr_t cle, bool valeur);

  void CocherGroupe(TNoeudArbre* noeud, bool valeur);
  void CocherCase(TNoeudArbre* noeud, bool valeur);
  void CocherRadio(TNoeudArbre* noeud);
  void RafraichirBranche(TNoeudArbre* noeud);

  // The image number of a node: 4 + checked + 2 x not active for boxes, checked + 2 x not active
  // for radio buttons, 0 for any other genre.
  static int NumeroImage(const TDataNoeud& d);
  // Image n of the eight (radio off, on, greyed off, greyed on; box the same).
  static const QImage& Image(int n);

  // Runs after the click was applied, for every release over the control.
  std::function<void(TVCLTreeControl* sender, Qt::MouseButton bouton, QPoint position)> OnMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void drawBranches(QPainter* peintre, const QRect& r, const QModelIndex& index) const override;

 private:
  TNoeudArbre* Chercher(intptr_t cle) const;
  void FixerImage(TNoeudArbre* noeud);
  void DeriverActif(TNoeudArbre* noeud);
};

}  // namespace velcor::rapports
