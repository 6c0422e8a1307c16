/*
 * Shows the users in a table and turns activated cells, keys and deletions into calls on Logique,
 * which decides what they do. Row 0 is for creation and row n shows lignes_[n - 1], a shift that
 * every conversion between row and user has to respect. An activation goes from Logique.Activer to
 * the in-place entry, then to Logique.Valider, and the table is rebuilt before the next cell is
 * looked up. A single form is open at a time, with its main panel lent to a host.
 */
#include "screens/admin/ListeUtilisateurs.h"

#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "controls/SaisieSurPlace.h"
#include "network/users/BaseUtilisateurs.h"
#include "screens/admin/OutilsAdministration.h"

namespace velcor::ecrans {

namespace {

// The one open form, or null; set and cleared only by the opening and closing functions below.
TFicheListeUtilisateurs* listeOuverte = nullptr;

using shell::ColonneUtilisateur;

// Pixel widths in the order of ColonneUtilisateur, whose values serve as column numbers. Placer
// adds them up, so the list's width follows a change made here.
constexpr int kLargeurs[shell::kNombreColonnesUtilisateurs] = {40, 150, 32, 100, 16};

}  // namespace

TFicheListeUtilisateurs::TFicheListeUtilisateurs(uint32_t administrateur) {
  // The callbacks are set before Ouvrir, so that they are in place for whatever it has to ask or
  // tell.
  Logique.Traduire = [](const char* cle) { return Cle(cle); };
  Logique.Information = [](const std::string& texte) { InformationAdmin(texte); };
  Logique.Question = &QuestionAdmin;
  Logique.Ouvrir(administrateur);
  Saisir = [this](int l, int c, const shell::SaisieUtilisateur& s, std::string& t) { return SaisieSurCellule(l, c, s, t); };

  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("ListeUtilisateurs"));
  ListeUtilisateurs = new QTableWidget(0, shell::kNombreColonnesUtilisateurs, PanelPrincipal);
  ListeUtilisateurs->setObjectName(QStringLiteral("ListeUtilisateurs"));
  ListeUtilisateurs->setHorizontalHeaderLabels({CleQ("EcrListeUtilisateursCode"), CleQ("ListeUtilisateursSupConstNom"),
                                                CleQ("ListeUtilisateursSupConstAdministrateurs"),
                                                CleQ("EcrListeUtilisateursMotDePasse"), CleQ("EcrListeUtilisateursV")});
  ListeUtilisateurs->horizontalHeaderItem(2)->setToolTip(CleQ("ListeUtilisateursAutorisesAdministrateurs"));
  ListeUtilisateurs->horizontalHeaderItem(4)->setToolTip(CleQ("EcrListeUtilisateursHintVerrouillageMotDePasse"));
  QFont gras = ListeUtilisateurs->horizontalHeader()->font();
  gras.setBold(true);
  ListeUtilisateurs->horizontalHeader()->setFont(gras);
  // Set before the widths: a larger minimum from the style would keep the last column from being
  // 16 wide.
  ListeUtilisateurs->horizontalHeader()->setMinimumSectionSize(16);
  for (int c = 0; c < shell::kNombreColonnesUtilisateurs; ++c) ListeUtilisateurs->setColumnWidth(c, kLargeurs[c]);
  ListeUtilisateurs->verticalHeader()->hide();
  ListeUtilisateurs->verticalHeader()->setDefaultSectionSize(18);
  ListeUtilisateurs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeUtilisateurs->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeUtilisateurs->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeUtilisateurs->setIconSize(QSize(14, 14));
  // Lets eventFilter see the Delete and Enter keys before the table does.
  ListeUtilisateurs->installEventFilter(this);
  connect(ListeUtilisateurs, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) { ActiverCellule(l, c); });
  connect(ListeUtilisateurs, &QTableWidget::itemSelectionChanged, this, [this] { SurSelection(); });

  LabelCommentaire = new QLabel(PanelPrincipal);
  LabelCommentaire->setWordWrap(true);
  LabelCommentaire->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  LabelCommentaire->setText(VersQ(Cle("EcrListeUtilisateursCommentaire1") + "\n" + Cle("EcrListeUtilisateursCommentaire2") +
                                  "\n\n" + Cle("EcrListeUtilisateursCommentaire6") + "\n" +
                                  Cle("EcrListeUtilisateursCommentaire5")));
  // The imports of older versions' users are not offered: both buttons stay hidden.
  BtnImporterUtilisateurs = new QPushButton(PanelPrincipal);
  BtnImporterProfils = new QPushButton(PanelPrincipal);
  BtnImporterUtilisateurs->hide();
  BtnImporterProfils->hide();
  Actualiser();
}

// Gives the table row, not the index: the user at index 2 is on row 3. The -1 for an unknown id
// ends the loop of ActiverCellule.
int TFicheListeUtilisateurs::LigneDe(uint32_t id) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Id == id) return static_cast<int>(i) + 1;
  return -1;
}

void TFicheListeUtilisateurs::Actualiser() {
  // What is kept is the position, not the user: if the user on row 3 is gone, row 3 is current
  // again with the one who followed.
  const int courante = ListeUtilisateurs->currentRow();
  lignes_ = Logique.Lignes();
  // Without this, the selection changes of the rebuild would run SurSelection and move the user
  // table's current record. The former state is put back at the end, so a block set by a caller
  // survives.
  const bool bloque = ListeUtilisateurs->blockSignals(true);
  ListeUtilisateurs->setRowCount(static_cast<int>(lignes_.size()) + 1);
  // The creation row.
  for (int c = 0; c < shell::kNombreColonnesUtilisateurs; ++c) ListeUtilisateurs->setItem(0, c, new QTableWidgetItem());
  QTableWidgetItem* nouveau = ListeUtilisateurs->item(0, 1);
  nouveau->setText(CleQ("SupConstNouveau1"));
  QFont gras = ListeUtilisateurs->font();
  gras.setBold(true);
  gras.setPointSize(8);
  nouveau->setFont(gras);
  nouveau->setForeground(QColor(0, 0, 128));
  nouveau->setTextAlignment(Qt::AlignCenter);
  const QColor gris = CouleurWindows(kCouleurCelluleGrisee);
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const shell::LigneUtilisateur& u = lignes_[i];
    const int ligne = static_cast<int>(i) + 1;
    for (int c = 0; c < shell::kNombreColonnesUtilisateurs; ++c) {
      const auto colonne = static_cast<ColonneUtilisateur>(c);
      auto* item = new QTableWidgetItem(VersQ(shell::TAdministrationUtilisateurs::TexteCellule(u, colonne)));
      if (colonne == ColonneUtilisateur::MotDePasse) item->setFont(QFont(QStringLiteral("Arial")));
      if (colonne == ColonneUtilisateur::Administrateur && u.AdministrateurPotentiel) item->setIcon(ImageCoche());
      // The lock column tells its state by the icon: a red padlock when the password may not be
      // changed.
      if (colonne == ColonneUtilisateur::Verrou && !u.MotDePasseModifiable) item->setIcon(ImageCadenasRouge());
      if (Logique.CelluleGrisee(u, colonne)) item->setBackground(gris);
      ListeUtilisateurs->setItem(ligne, c, item);
    }
  }
  // A row past the new end is not restored, nor is -1, which means no current cell. The column
  // goes back to 0; a chain of entries sets its own cell afterwards.
  if (courante >= 0 && courante < ListeUtilisateurs->rowCount()) ListeUtilisateurs->setCurrentCell(courante, 0);
  ListeUtilisateurs->blockSignals(bloque);
}

bool TFicheListeUtilisateurs::SaisieSurCellule(int ligne, int colonne, const shell::SaisieUtilisateur& s,
                                              std::string& texte) {
  QTableWidgetItem* item = ListeUtilisateurs->item(ligne, colonne);
  // Counts as a cancelled entry for ActiverCellule.
  if (!item) return false;
  // Scrolling comes first: the rectangle read next is relative to the viewport and would lie
  // outside it for a row out of view.
  ListeUtilisateurs->scrollToItem(item);
  const QRect r = ListeUtilisateurs->visualItemRect(item);
  texte = s.Texte;
  controls::TypeToucheDeValidation touche = controls::tvAucune;
  // QRect's right() and bottom() are the last pixels inside, hence the + 1: a cell at 40 with a
  // width of 150 has right() 189 and passes 190.
  return controls::SaisieSurPlaceZone(ListeUtilisateurs->viewport(), platform::sftString,
                                      platform::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                      ListeUtilisateurs->font(), r.height(), s.Longueur, true, s.Requise, s.MotDePasse,
                                      controls::ValiderSurEntree, touche, texte);
}

// The row is tested again at each step, so a next user that is not in the list ends the chain, and
// 1000 steps end it in any case. The column is tested only here, before it is cast to the
// enumeration.
void TFicheListeUtilisateurs::ActiverCellule(int ligne, int colonne) {
  if (colonne < 0 || colonne >= shell::kNombreColonnesUtilisateurs) return;
  // Chained entries go on while the logic names a next cell; a cancelled entry ends the chain.
  for (int pas = 0; pas < 1000 && ligne >= 0 && ligne <= static_cast<int>(lignes_.size()); ++pas) {
    // Id 0 stands for the creation row; row 3 gives lignes_[2].Id.
    const uint32_t id = ligne == 0 ? 0 : lignes_[static_cast<size_t>(ligne - 1)].Id;
    const auto c = static_cast<ColonneUtilisateur>(colonne);
    // When no entry is wanted, the activation may have changed the user by itself, so the table is
    // rebuilt before leaving.
    const shell::SaisieUtilisateur s = Logique.Activer(id, c);
    if (!s.Ouvrir) {
      Actualiser();
      return;
    }
    std::string texte;
    // Nothing has reached Logique.Valider yet, so there is nothing to rebuild. An empty Saisir
    // ends the chain like a cancelled entry.
    if (!Saisir || !Saisir(ligne, colonne, s, texte)) return;
    const shell::SuiteSaisie suite = Logique.Valider(id, c, texte);
    // Must precede LigneDe: a user just created has a row only in the new lignes_, and the others
    // may have moved.
    Actualiser();
    if (suite.Id == 0) return;
    ligne = LigneDe(suite.Id);
    colonne = static_cast<int>(suite.Colonne);
    // Signals are on again here, so a change of selected row runs SurSelection.
    if (ligne > 0) ListeUtilisateurs->setCurrentCell(ligne, colonne);
  }
}

void TFicheListeUtilisateurs::SurSuppression() {
  const int ligne = ListeUtilisateurs->currentRow();
  // Excludes the creation row and -1, the value when no row is current.
  if (ligne <= 0 || ligne > static_cast<int>(lignes_.size())) return;
  if (Logique.Supprimer(lignes_[static_cast<size_t>(ligne - 1)].Id)) ListeUtilisateurs->clearSelection();
  Actualiser();
}

void TFicheListeUtilisateurs::SurSelection() {
  const QList<QTableWidgetSelectionRange> plages = ListeUtilisateurs->selectedRanges();
  // An empty selection stops here, and the creation row fails the test below; in both cases the
  // current record stays as it was.
  if (plages.size() != 1 || plages[0].rowCount() != 1) return;
  const int ligne = plages[0].topRow();
  // The selected user becomes the user table's current record.
  if (ligne > 0 && ligne <= static_cast<int>(lignes_.size()))
    reseau::ChercherUtilisateurParId(lignes_[static_cast<size_t>(ligne - 1)].Id);
}

bool TFicheListeUtilisateurs::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeUtilisateurs && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Delete) {
      SurSuppression();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Without a current cell the row is -1 and ActiverCellule does nothing; the column is raised
      // to 0 to be valid.
      ActiverCellule(ListeUtilisateurs->currentRow(), std::max(ListeUtilisateurs->currentColumn(), 0));
      return true;
    }
  }
  return QWidget::eventFilter(objet, e);
}

// The list has a fixed width and the comment takes the rest. The columns give 41 + 151 + 33 + 101
// + 17 = 343; with a scroll bar of 17 and the 5 added, the list is 365 wide. In a panel of 800 the
// comment starts at 380 and is 410 wide. The lower limits keep sizes positive in a tiny panel.
void TFicheListeUtilisateurs::Placer() {
  int largeur = 0;
  for (int l : kLargeurs) largeur += l + 1;
  largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 5;
  const QSize taille = PanelPrincipal->size();
  ListeUtilisateurs->setGeometry(5, 5, largeur, std::max(taille.height() - 10, 50));
  LabelCommentaire->setGeometry(largeur + 15, 5, std::max(taille.width() - largeur - 25, 50), std::max(taille.height() - 10, 50));
}

void TFicheListeUtilisateurs::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Once the panel is lent to a host, the form's size no longer concerns it.
  if (PanelPrincipal->parent() == this) {
    PanelPrincipal->resize(size());
    Placer();
  }
}

void OuvrirListeUtilisateurs(QWidget* panel, uint32_t administrateur) {
  // Without the user table no form is created, and an open form is left as it is.
  if (listeOuverte || !reseau::TableUtilisateurs) return;
  listeOuverte = new TFicheListeUtilisateurs(administrateur);
  TFicheListeUtilisateurs* f = listeOuverte;
  // The callback keeps its own pointer, since listeOuverte goes back to null at closing.
  Heberger(f->PanelPrincipal, panel, [f] { f->Placer(); });
}

void FermerListeUtilisateurs() {
  if (!listeOuverte) return;
  Rendre(listeOuverte->PanelPrincipal, listeOuverte);
  // Deferred, so that a handler of the form still on the stack can end; the cleared pointer allows
  // a new opening at once.
  listeOuverte->deleteLater();
  listeOuverte = nullptr;
}

void ActualiserListeUtilisateurs() {
  if (listeOuverte) listeOuverte->Actualiser();
}

TFicheListeUtilisateurs* ListeUtilisateursOuverte() { return listeOuverte; }

}  // namespace velcor::ecrans
