/*
 * Shows a tree of groups, tick boxes and radio buttons whose states live in each node's Donnees,
 * with icons drawn from them. A node below the root is active when its parent is both ticked and
 * active. A change therefore first goes through the method for the node's kind, then through
 * RafraichirBranche, which works out activity and icons down the branch. Mouse releases and Cocher
 * share this path, but only the mouse is held to active nodes.
 */
#include "reports/timetable/VCLTreeControl.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <array>

#include "controls/Ressources.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"

namespace velcor::rapports {

namespace {

constexpr int kCoteImage = 12;
// The order is a code shared with NumeroImage and ImageDessinee: odd numbers are ticked, each
// second pair is grey, and the boxes start at 4.
constexpr const char* kNomsImages[8] = {"RB_OFF_VALIDE", "RB_ON_VALIDE", "RB_OFF_GRIS", "RB_ON_GRIS",
                                        "CC_OFF_VALIDE", "CC_ON_VALIDE", "CC_OFF_GRIS", "CC_ON_GRIS"};

// The picture drawn here when the program holds none of that name.
QImage ImageDessinee(int n) {
  QImage image(kCoteImage, kCoteImage, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, n < 4);
  // Number 7, for example, is ticked (7 % 2 = 1), grey (7 / 2 = 3, which is odd) and a box (not
  // below 4).
  const bool coche = n % 2 == 1, gris = (n / 2) % 2 == 1;
  const QColor trait = gris ? QColor(160, 160, 160) : QColor(0, 0, 0);
  const QColor fond = gris ? QColor(224, 224, 224) : QColor(255, 255, 255);
  p.setPen(trait);
  p.setBrush(fond);
  if (n < 4) {
    p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    if (coche) {
      p.setBrush(trait);
      p.drawEllipse(QRectF(3.5, 3.5, 5, 5));
    }
  } else {
    p.drawRect(0, 0, 11, 11);
    if (coche) {
      QPen plume(trait, 2);
      p.setPen(plume);
      p.drawLine(2, 6, 5, 9);
      p.drawLine(5, 9, 10, 2);
    }
  }
  return image;
}

// Roots in bold, the selected node's text white, the nodes that are not active in grey text.
class DelegueArbre : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.parent().isValid()) option->font.setBold(true);
    // The casts need the delegate's parent to be the tree it serves and the tree's items to be
    // TNoeudArbre.
    const auto* arbre = static_cast<const QTreeWidget*>(parent());
    const auto* noeud = static_cast<const TNoeudArbre*>(arbre->itemFromIndex(index));
    // Tested before the activity, so a selected node has white text even when it is not active.
    if (option->state & QStyle::State_Selected) {
      option->palette.setColor(QPalette::HighlightedText, Qt::white);
      option->palette.setColor(QPalette::Text, Qt::white);
    } else if (noeud != nullptr && !noeud->Donnees.Actif) {
      option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
    }
  }
};

}  // namespace

// The eight pictures are made at the first call and shared by all the trees; a number out of range
// gives picture 0.
const QImage& TVCLTreeControl::Image(int n) {
  static const std::array<QImage, 8> images = [] {
    std::array<QImage, 8> liste;
    for (int i = 0; i < 8; ++i)
      liste[static_cast<size_t>(i)] = platform::ImageNommeeExiste(kNomsImages[i]) ? controls::ChargerImageRessource(kNomsImages[i]) : ImageDessinee(i);
    return liste;
  }();
  return images[static_cast<size_t>(n < 0 || n > 7 ? 0 : n)];
}

TVCLTreeControl::TVCLTreeControl(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setIndentation(15);
  setIconSize(QSize(kCoteImage, kCoteImage));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new DelegueArbre(this));
  // Nodes are never collapsed.
  connect(this, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) { item->setExpanded(true); });
}

// Groups and tick boxes share the box pictures: a ticked box that is not active gives 4 + 1 + 2 =
// 7, an active radio button that is not ticked gives 0.
int TVCLTreeControl::NumeroImage(const TDataNoeud& d) {
  if (d.Genre == 0 || d.Genre == 1) return 4 + (d.Coche ? 1 : 0) + (d.Actif ? 0 : 2);
  if (d.Genre == 2) return (d.Coche ? 1 : 0) + (d.Actif ? 0 : 2);
  return 0;
}

void TVCLTreeControl::FixerImage(TNoeudArbre* noeud) {
  noeud->setIcon(0, QIcon(QPixmap::fromImage(Image(NumeroImage(noeud->Donnees)))));
}

// Reads one level only, so a parent has to be up to date before its children. A root has no parent
// to follow and keeps its value.
void TVCLTreeControl::DeriverActif(TNoeudArbre* noeud) {
  if (const TNoeudArbre* p = noeud->Donnees.NoeudParent) noeud->Donnees.Actif = p->Donnees.Coche && p->Donnees.Actif;
}

void TVCLTreeControl::Vider() {
  // Each node frees its data with itself.
  clear();
}

// The tick is stored as given, without the rules on brothers, so the caller must start from a
// consistent state, such as one ticked radio button per parent. The node belongs to the tree and
// its pointer ends with Vider.
TNoeudArbre* TVCLTreeControl::AjouterNoeud(TNoeudArbre* parent, uint8_t genre, bool coche, const std::string& texte, intptr_t cle) {
  auto* noeud = new TNoeudArbre;
  noeud->Donnees.Coche = coche;
  noeud->Donnees.Genre = genre;
  noeud->Donnees.NoeudParent = parent;
  noeud->Donnees.Cle = cle;
  noeud->setText(0, platform::VersQString(texte));
  if (parent != nullptr) {
    parent->addChild(noeud);
    // Kept beside Qt's own children because the rules on brothers and RafraichirBranche walk this
    // list.
    parent->Donnees.Enfants.push_back(noeud);
    ++parent->Donnees.NombreEnfants;
  } else {
    addTopLevelItem(noeud);
  }
  DeriverActif(noeud);
  FixerImage(noeud);
  expandAll();
  return noeud;
}

TNoeudArbre* TVCLTreeControl::Chercher(intptr_t cle) const {
  // Depth first, parents before children, siblings in order.
  std::vector<QTreeWidgetItem*> pile;
  // Pushed from last to first, so that the first one is taken off the stack first. When two nodes
  // have the same key, the upper one is found.
  for (int i = topLevelItemCount() - 1; i >= 0; --i) pile.push_back(topLevelItem(i));
  while (!pile.empty()) {
    auto* noeud = static_cast<TNoeudArbre*>(pile.back());
    pile.pop_back();
    if (noeud->Donnees.Cle == cle) return noeud;
    for (int i = noeud->childCount() - 1; i >= 0; --i) pile.push_back(noeud->child(i));
  }
  return nullptr;
}

// An unknown key answers false, just like a node that is not ticked.
bool TVCLTreeControl::EstCoche(intptr_t cle) const {
  const TNoeudArbre* n = Chercher(cle);
  return n != nullptr && n->Donnees.Coche;
}

bool TVCLTreeControl::EstActif(intptr_t cle) const {
  const TNoeudArbre* n = Chercher(cle);
  return n != nullptr && n->Donnees.Actif;
}

// Activity is not checked, so nodes in a grey branch can be set too. A radio button ignores false:
// it is unticked only when a brother is ticked.
void TVCLTreeControl::Cocher(intptr_t cle, bool valeur) {
  TNoeudArbre* noeud = Chercher(cle);
  if (noeud == nullptr) return;
  switch (noeud->Donnees.Genre) {
    case 0:
      CocherGroupe(noeud, valeur);
      break;
    case 1:
      CocherCase(noeud, valeur);
      break;
    case 2:
      if (valeur) CocherRadio(noeud);
      break;
    default:
      break;
  }
  RafraichirBranche(noeud);
  viewport()->update();
}

// Keeps at least one brother ticked: with A, B and C of which only A is ticked, unticking A ticks
// B, the first other one. A root or an only child counts as alone and stays ticked.
void TVCLTreeControl::CocherGroupe(TNoeudArbre* noeud, bool valeur) {
  TNoeudArbre* parent = noeud->Donnees.NoeudParent;
  const std::vector<TNoeudArbre*> vide;
  const std::vector<TNoeudArbre*>& freres = parent != nullptr ? parent->Donnees.Enfants : vide;
  if (valeur || freres.size() <= 1) {
    noeud->Donnees.Coche = true;
  } else {
    bool autreCoche = false;
    for (const TNoeudArbre* f : freres) autreCoche = autreCoche || (f != noeud && f->Donnees.Coche);
    noeud->Donnees.Coche = false;
    if (!autreCoche) {
      for (TNoeudArbre* f : freres) {
        if (f == noeud) continue;
        f->Donnees.Coche = true;
        // The callers refresh only the branch of the node they were given, so the brother's branch
        // is refreshed here.
        RafraichirBranche(f);
        break;
      }
    }
  }
  FixerImage(noeud);
}

void TVCLTreeControl::CocherCase(TNoeudArbre* noeud, bool valeur) {
  noeud->Donnees.Coche = valeur;
  FixerImage(noeud);
}

void TVCLTreeControl::CocherRadio(TNoeudArbre* noeud) {
  // A second click on a ticked radio button therefore leaves it ticked.
  if (noeud->Donnees.Coche) return;
  if (TNoeudArbre* parent = noeud->Donnees.NoeudParent) {
    for (TNoeudArbre* f : parent->Donnees.Enfants) {
      if (f->Donnees.Genre != 2) continue;
      f->Donnees.Coche = false;
      // Brothers of other kinds keep their ticks; the branch under each radio button turned off
      // becomes inactive here.
      RafraichirBranche(f);
    }
  }
  noeud->Donnees.Coche = true;
  FixerImage(noeud);
}

// Goes from parent to children, since each level reads the one above. Unticking a node makes its
// children inactive, and their children in turn, even under a ticked child. The ticks below are
// kept and count again once the node is ticked.
void TVCLTreeControl::RafraichirBranche(TNoeudArbre* noeud) {
  DeriverActif(noeud);
  FixerImage(noeud);
  for (TNoeudArbre* enfant : noeud->Donnees.Enfants) RafraichirBranche(enfant);
}

void TVCLTreeControl::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {
  // No lines and no expand buttons.
}

void TVCLTreeControl::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click is two clicks for the states: the second release does the second change.
  QTreeWidget::mousePressEvent(e);
}

void TVCLTreeControl::mouseReleaseEvent(QMouseEvent* e) {
  // The node is the one under the mouse at the release, or null over empty space.
  auto* noeud = static_cast<TNoeudArbre*>(itemAt(e->position().toPoint()));
  if (noeud != nullptr && noeud->Donnees.Actif) {
    switch (noeud->Donnees.Genre) {
      case 0:
        CocherGroupe(noeud, !noeud->Donnees.Coche);
        break;
      case 1:
        CocherCase(noeud, !noeud->Donnees.Coche);
        break;
      case 2:
        CocherRadio(noeud);
        break;
      default:
        break;
    }
    RafraichirBranche(noeud);
    viewport()->update();
  }
  QTreeWidget::mouseReleaseEvent(e);
  // Called last, so the handler reads the new states; it is called even when the release changed
  // nothing.
  if (OnMouseUp) OnMouseUp(this, e->button(), e->position().toPoint());
}

}  // namespace velcor::rapports
