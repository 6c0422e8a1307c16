/*
 * Shows the servers on the left and, on the right, the user profiles and users that Logique gives
 * for the selected server. Rows match serveurs_ and lignes_ index for index, and the selected
 * server and profile are kept in Logique, so a refill can find them again. Selections, drags,
 * clicks and the Delete key become calls on Logique; after a change of server, a drop, an addition
 * or a deletion, Actualiser refills both lists. miseAJour_ is true during a refill and silences
 * the selection handlers.
 */
#include "screens/admin/ListesAffectationUtilisateurs.h"

#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>

#include "controls/SaisieSurPlace.h"
#include "screens/admin/EcranSelec.h"
#include "screens/admin/OutilsAdministration.h"

namespace velcor::ecrans {

namespace {

// The one open form, or null when none is.
TFicheListesAffectationUtilisateurs* listesOuvertes = nullptr;

QTableWidget* NouvelleListe(QWidget* parent, int colonnes) {
  auto* l = new QTableWidget(0, colonnes, parent);
  QFont gras = l->horizontalHeader()->font();
  gras.setBold(true);
  l->horizontalHeader()->setFont(gras);
  l->verticalHeader()->hide();
  l->verticalHeader()->setDefaultSectionSize(18);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  return l;
}

}  // namespace

TFicheListesAffectationUtilisateurs::TFicheListesAffectationUtilisateurs(uint32_t administrateur, uint32_t couleur) {
  // Set before Ouvrir. The same Requetes later goes to AjouterUtilisateursAuProfil, so its
  // messages take this path too.
  Logique.Requetes.Traduire = [](const char* cle) { return Cle(cle); };
  Logique.Requetes.Information = [](const std::string& texte, const std::string& titre) { InformationAdmin(texte, titre); };
  Logique.Ouvrir(administrateur);

  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelAffectation"));
  PanelGauche = new QWidget(PanelPrincipal);
  PanelTitreGauche = BandeauTitre(Logique.TitreGauche(), couleur, PanelGauche);
  ListeProfilsServeur = NouvelleListe(PanelGauche, 1);
  ListeProfilsServeur->setHorizontalHeaderLabels({CleQ("ListesAffectationUtilisateursSupConstNom")});
  ListeProfilsServeur->setColumnWidth(0, 250);
  connect(ListeProfilsServeur, &QTableWidget::itemSelectionChanged, this, [this] {
    // Actualiser selects a row itself; without this test it would come back here and call itself
    // again through SelectionnerServeur.
    if (!miseAJour_) SelectionnerServeur(ListeProfilsServeur->currentRow());
  });
  PanelTitreGauche->setParent(PanelGauche);

  PanelDroit = new QWidget(PanelPrincipal);
  PanelTitreDroit = BandeauTitre(Logique.TitreDroite(), couleur, PanelDroit);
  ListeProfilsUtilEtUtil = NouvelleListe(PanelDroit, 2);
  ListeProfilsUtilEtUtil->setObjectName(QStringLiteral("ListeProfilsUtilEtUtil"));
  ListeProfilsUtilEtUtil->setHorizontalHeaderLabels(
      {CleQ("ListesAffectationUtilisateursSupConstCode"), CleQ("ListesAffectationUtilisateursSupConstNom")});
  ListeProfilsUtilEtUtil->setColumnWidth(0, 50);
  ListeProfilsUtilEtUtil->setColumnWidth(1, 150);
  ListeProfilsUtilEtUtil->installEventFilter(this);
  // Key presses reach the table and mouse events its viewport, so the filter is needed on both.
  ListeProfilsUtilEtUtil->viewport()->installEventFilter(this);
  connect(ListeProfilsUtilEtUtil, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!miseAJour_) SelectionnerLigne(ListeProfilsUtilEtUtil->currentRow());
  });
  LabelCommentaire = new QLabel(CleQ("ListesAffectationUtilisateursCommentaire"), PanelDroit);
  LabelCommentaire->setWordWrap(true);
  LabelCommentaire->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Leaves miseAJour_ false, so the row selected next goes through SelectionnerServeur, which
  // fills the right list for that server.
  Actualiser();
  // The first server selected at opening.
  if (!serveurs_.empty()) ListeProfilsServeur->selectRow(0);
}

void TFicheListesAffectationUtilisateurs::Actualiser() {
  miseAJour_ = true;
  serveurs_ = Logique.Serveurs();
  ListeProfilsServeur->setRowCount(static_cast<int>(serveurs_.size()));
  int choisi = -1;
  for (size_t i = 0; i < serveurs_.size(); ++i) {
    ListeProfilsServeur->setItem(static_cast<int>(i), 0, new QTableWidgetItem(VersQ(serveurs_[i].Nom)));
    if (serveurs_[i].Id == Logique.Serveur()) choisi = static_cast<int>(i);
  }
  // A server no longer in the list is dropped from Logique too. This is done before the title and
  // the right list are filled, as both depend on Logique's state.
  if (choisi >= 0) ListeProfilsServeur->selectRow(choisi);
  else Logique.SelectionnerServeur(0);
  PanelTitreGauche->setText(VersQ(Logique.TitreGauche()));
  RemplirDroite();
  miseAJour_ = false;
}

// Called under miseAJour_, so selecting the profile again here does not report back to Logique.
void TFicheListesAffectationUtilisateurs::RemplirDroite() {
  const uint32_t profil = Logique.Profil();
  lignes_ = Logique.Lignes();
  // Spans belong to positions, not to contents: a user now on a former profile row would have its
  // name column covered.
  ListeProfilsUtilEtUtil->clearSpans();
  ListeProfilsUtilEtUtil->setRowCount(static_cast<int>(lignes_.size()));
  int choisi = -1;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const shell::LigneAffectation& l = lignes_[i];
    const int r = static_cast<int>(i);
    if (l.EstProfil) {
      auto* item = new QTableWidgetItem(ImageRessource(), VersQ(l.Nom));
      QFont gras = ListeProfilsUtilEtUtil->font();
      gras.setBold(true);
      item->setFont(gras);
      ListeProfilsUtilEtUtil->setItem(r, 0, item);
      // Replaces the name that a user row may have left under the span.
      ListeProfilsUtilEtUtil->setItem(r, 1, new QTableWidgetItem());
      ListeProfilsUtilEtUtil->setSpan(r, 0, 1, 2);
      // Only profile rows are compared, so a user with the same number as the profile is not taken
      // for it.
      if (l.Id == profil) choisi = r;
    } else {
      // The spaces indent users below the profiles and exist only in the cells; lignes_ keeps the
      // plain texts.
      ListeProfilsUtilEtUtil->setItem(r, 0, new QTableWidgetItem(VersQ("     " + l.Code)));
      ListeProfilsUtilEtUtil->setItem(r, 1, new QTableWidgetItem(VersQ("     " + l.Nom)));
    }
  }
  if (choisi >= 0) ListeProfilsUtilEtUtil->selectRow(choisi);
  else ListeProfilsUtilEtUtil->clearSelection();
}

void TFicheListesAffectationUtilisateurs::SelectionnerServeur(int ligne) {
  // Any row outside the list, -1 included, selects server 0, which stands for none.
  Logique.SelectionnerServeur(ligne >= 0 && ligne < static_cast<int>(serveurs_.size()) ? serveurs_[static_cast<size_t>(ligne)].Id : 0);
  Actualiser();
}

void TFicheListesAffectationUtilisateurs::SelectionnerLigne(int ligne) {
  // The pointer goes into lignes_, which the next refill replaces.
  Logique.SelectionnerLigne(ligne >= 0 && ligne < static_cast<int>(lignes_.size()) ? &lignes_[static_cast<size_t>(ligne)] : nullptr);
}

// Ends a press and release in the right list. Two different rows make a drop: pressed on 4 and
// released on 1, lignes_[4] is dropped on lignes_[1]. The same row makes a click, which offers to
// add users to the selected profile.
void TFicheListesAffectationUtilisateurs::Relacher(int depart, int arrivee) {
  const int n = static_cast<int>(lignes_.size());
  // The call is queued, so the list may have shrunk since. A row is -1 when the mouse was below
  // the last row or when no press was seen.
  if (depart < 0 || depart >= n || arrivee < 0 || arrivee >= n) return;
  if (depart != arrivee) {
    Logique.Deposer(lignes_[static_cast<size_t>(depart)], lignes_[static_cast<size_t>(arrivee)]);
    Actualiser();
    return;
  }
  if (controls::TerminerSaisieSurPlace(false)) return;
  // Repeated here because a click on a row already selected sends no selection signal.
  SelectionnerLigne(arrivee);
  // With no profile selected there is nothing to add users to.
  if (Logique.Profil() == 0) return;
  AjouterUtilisateursAuProfil(ListeProfilsUtilEtUtil, Logique.Profil(), Logique.Serveur(), Logique.Requetes);
  Actualiser();
}

void TFicheListesAffectationUtilisateurs::SurSuppression() {
  const int ligne = ListeProfilsUtilEtUtil->currentRow();
  // The current row is -1 when there is none.
  if (ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return;
  Logique.Supprimer(lignes_[static_cast<size_t>(ligne)]);
  Actualiser();
}

bool TFicheListesAffectationUtilisateurs::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeProfilsUtilEtUtil->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) {
      // The event's position is relative to the viewport, as rowAt expects.
      ligneAppuyee_ = ListeProfilsUtilEtUtil->rowAt(static_cast<QMouseEvent*>(e)->position().toPoint().y());
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
      const int depart = ligneAppuyee_;
      // Forgotten at each release, so a release without its own press starts from -1 and Relacher
      // ignores it.
      ligneAppuyee_ = -1;
      // Letting go outside the list abandons the drag.
      if (ListeProfilsUtilEtUtil->viewport()->rect().contains(p)) {
        // The row is read now and copied into the queued call, since the list may scroll before
        // that runs. If the form is deleted first, Qt drops the call.
        const int arrivee = ListeProfilsUtilEtUtil->rowAt(p.y());
        // Handled once the list has taken its own click.
        QMetaObject::invokeMethod(this, [this, depart, arrivee] { Relacher(depart, arrivee); }, Qt::QueuedConnection);
      }
    }
  } else if (objet == ListeProfilsUtilEtUtil && e->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    SurSuppression();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

// The 250, 50 and 150 repeat the column widths set in the constructor and must change with them;
// 24 is the height of the title bands. With a scroll bar of 17 the left part is 271 wide. In a
// panel of 800 the right part then starts at 281 and is 504 wide: 221 for its list, and 281 for
// the comment after a gap of 2.
void TFicheListesAffectationUtilisateurs::Placer() {
  const QSize t = PanelPrincipal->size();
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int gauche = 250 + barre + 4;
  const int hauteur = std::max(t.height() - 10, 60);
  PanelGauche->setGeometry(5, 5, gauche, hauteur);
  PanelTitreGauche->setGeometry(0, 0, gauche, 24);
  ListeProfilsServeur->setGeometry(0, 24, gauche, hauteur - 24);
  const int largeurDroite = std::max(t.width() - gauche - 25, 60);
  PanelDroit->setGeometry(gauche + 10, 5, largeurDroite, hauteur);
  PanelTitreDroit->setGeometry(0, 0, largeurDroite, 24);
  const int liste = 50 + 150 + barre + 4;
  ListeProfilsUtilEtUtil->setGeometry(0, 24, liste, hauteur - 24);
  LabelCommentaire->setGeometry(liste + 2, 24, std::max(largeurDroite - liste - 2, 20), hauteur - 24);
}

void TFicheListesAffectationUtilisateurs::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A panel lent to a host is left alone here; the callback given at opening lays it out.
  if (PanelPrincipal->parent() == this) {
    PanelPrincipal->resize(size());
    Placer();
  }
}

void OuvrirListesAffectation(QWidget* panel, uint32_t administrateur, uint32_t couleurTitre) {
  // A second opening is ignored, with its administrator and colour.
  if (listesOuvertes) return;
  listesOuvertes = new TFicheListesAffectationUtilisateurs(administrateur, couleurTitre);
  TFicheListesAffectationUtilisateurs* f = listesOuvertes;
  Heberger(f->PanelPrincipal, panel, [f] { f->Placer(); });
}

void FermerListesAffectation() {
  if (!listesOuvertes) return;
  // The panel is handed back while the form still exists, before its deletion is asked for.
  Rendre(listesOuvertes->PanelPrincipal, listesOuvertes);
  listesOuvertes->deleteLater();
  listesOuvertes = nullptr;
}

void ActualiserListesAffectation() {
  if (listesOuvertes) listesOuvertes->Actualiser();
}

TFicheListesAffectationUtilisateurs* ListesAffectationOuvertes() { return listesOuvertes; }

}  // namespace velcor::ecrans
