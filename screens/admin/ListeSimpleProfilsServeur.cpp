/*
 * Fills a three-column table with the published server profiles and hands the Id of the chosen one
 * to the callback given at opening. Table row i shows lignes_[i], and that match lets a selection
 * be turned back into a profile. A change of selection only sets the two buttons; the click
 * handlers read the selection again when they run. The form itself stays without a parent: its
 * main panel is lent to the host widget at opening and taken back at closing.
 */
#include "screens/admin/ListeSimpleProfilsServeur.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/Programme.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

namespace {

// The one open form, or null. The free functions at the end of the file go through it.
TFicheListeSimpleProfilsServeur* choixOuvert = nullptr;

QString CleChoix(const char* cle) { return platform::VersQString(controls::TexteCle(cle)); }

}  // namespace

TFicheListeSimpleProfilsServeur::TFicheListeSimpleProfilsServeur(uint32_t couleurTitre,
                                                                 std::function<void(uint32_t)> connecter)
    : connecter_(std::move(connecter)) {
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("ListeSimpleProfilsServeur"));
  PanelTitreListe = new QLabel(QStringLiteral(" ") + CleChoix("ListeSimpleProfilsServeurChoixDuServeur"), PanelPrincipal);
  QFont gras = PanelTitreListe->font();
  gras.setBold(true);
  gras.setPixelSize(16);
  PanelTitreListe->setFont(gras);
  PanelTitreListe->setAutoFillBackground(true);
  QPalette p = PanelTitreListe->palette();
  // Red is in the low byte and blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
  p.setColor(QPalette::Window, QColor(couleurTitre & 0xFF, (couleurTitre >> 8) & 0xFF, (couleurTitre >> 16) & 0xFF));
  p.setColor(QPalette::WindowText, Qt::white);
  PanelTitreListe->setPalette(p);
  PanelTitreListe->setFixedHeight(28);

  ListeProfils = new QTableWidget(0, 3, PanelPrincipal);
  ListeProfils->setHorizontalHeaderLabels({CleChoix("ListeSimpleProfilsServeurListeProfilsServeurLabel"),
                                           CleChoix("ListeSimpleProfilsServeurListeProfilsServeurBaseAssociee"),
                                           CleChoix("ListeSimpleProfilsServeurListeProfilsServeurAdminist")});
  ListeProfils->horizontalHeaderItem(2)->setToolTip(CleChoix("ListeSimpleProfilsServeurEslPrincipalAdministrateurs"));
  ListeProfils->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeProfils->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeProfils->verticalHeader()->hide();
  ListeProfils->setColumnWidth(0, 230);
  // The name column takes what the two others leave.
  ListeProfils->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  ListeProfils->setColumnWidth(1, 300);
  ListeProfils->setColumnWidth(2, 150);
  connect(ListeProfils, &QTableWidget::itemSelectionChanged, this, [this] { SurSelection(); });
  // A double click takes the button's path, so it obeys the same checks; the clicked cell is
  // ignored and the selection counts.
  connect(ListeProfils, &QTableWidget::cellDoubleClicked, this, [this] { BtnLancerServeurClick(); });

  auto* pied = new QWidget(PanelPrincipal);
  BtnCreerRaccourci = new QPushButton(CleChoix("ListeSimpleProfilsServeurCreerRaccourciServeur"), pied);
  BtnLancerServeur = new QPushButton(CleChoix("ListeSimpleProfilsServeurSeConnecter"), pied);
  BtnCreerRaccourci->setEnabled(false);
  BtnLancerServeur->setEnabled(false);
  auto* boutons = new QHBoxLayout(pied);
  boutons->setContentsMargins(5, 4, 5, 4);
  boutons->addWidget(BtnCreerRaccourci);
  boutons->addStretch(1);
  boutons->addWidget(BtnLancerServeur);
  connect(BtnCreerRaccourci, &QPushButton::clicked, this, [this] { BtnCreerRaccourciClick(); });
  connect(BtnLancerServeur, &QPushButton::clicked, this, [this] { BtnLancerServeurClick(); });

  auto* colonne = new QVBoxLayout(PanelPrincipal);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->addWidget(PanelTitreListe);
  colonne->addWidget(ListeProfils, 1);
  colonne->addWidget(pied);
  // Comes last because it ends in SurSelection, which sets both buttons: they must exist by then.
  Actualiser();
}

void TFicheListeSimpleProfilsServeur::Actualiser() {
  lignes_ = shell::ProfilsPublies();
  ListeProfils->clearSelection();
  ListeProfils->setRowCount(static_cast<int>(lignes_.size()));
  for (int i = 0; i < static_cast<int>(lignes_.size()); ++i) {
    const shell::LigneProfilServeur& l = lignes_[i];
    auto* nom = new QTableWidgetItem(platform::VersQString(l.Nom));
    nom->setToolTip(nom->text());
    auto* base = new QTableWidgetItem(platform::VersQString(l.Base));
    // The base's tooltip shows Chemin, not the cell's own text as in the two other columns.
    base->setToolTip(platform::VersQString(l.Chemin));
    auto* admin = new QTableWidgetItem(platform::VersQString(l.Administrateurs));
    admin->setToolTip(admin->text());
    // The table owns its items and deletes the ones these replace.
    ListeProfils->setItem(i, 0, nom);
    ListeProfils->setItem(i, 1, base);
    ListeProfils->setItem(i, 2, admin);
  }
  // Called directly because clearSelection signals nothing when no row was selected, as on the
  // first fill.
  SurSelection();
}

// The pointer goes into lignes_, so it holds only until the next Actualiser. It is null unless
// exactly one row is selected.
const shell::LigneProfilServeur* TFicheListeSimpleProfilsServeur::Selectionnee() const {
  const QList<QTableWidgetSelectionRange> plages = ListeProfils->selectedRanges();
  // The table accepts a multiple selection: rows 2 and 5 come as two ranges, rows 2 to 3 may come
  // as one range of two rows. Both give null.
  if (plages.size() != 1 || plages[0].rowCount() != 1) return nullptr;
  const int ligne = plages[0].topRow();
  return ligne >= 0 && ligne < static_cast<int>(lignes_.size()) ? &lignes_[ligne] : nullptr;
}

void TFicheListeSimpleProfilsServeur::SurSelection() {
  int nombre = 0;
  // Rows are summed over the ranges: rows 1 to 2 plus row 5 count as 3.
  for (const QTableWidgetSelectionRange& r : ListeProfils->selectedRanges()) nombre += r.rowCount();
  const shell::LigneProfilServeur* l = Selectionnee();
  const shell::BoutonsChoixServeur b = shell::EtatBoutonsChoix(nombre, l != nullptr, l && l->Publie);
  BtnCreerRaccourci->setEnabled(b.Raccourci);
  BtnLancerServeur->setEnabled(b.Connecter);
}

void TFicheListeSimpleProfilsServeur::BtnLancerServeurClick() {
  if (controls::TerminerSaisieSurPlace(false)) return;
  const shell::LigneProfilServeur* l = Selectionnee();
  // Publie is tested here too because a double click arrives even when the button is disabled. An
  // empty connecter_ would throw if called.
  if (l && l->Publie && connecter_) connecter_(l->Id);
}

void TFicheListeSimpleProfilsServeur::BtnCreerRaccourciClick() {
  if (controls::TerminerSaisieSurPlace(false)) return;
  if (const shell::LigneProfilServeur* l = Selectionnee())
    reseau::CreerRaccourciServeur(l->Nom, platform::CheminProgramme());
}

void TFicheListeSimpleProfilsServeur::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // No layout of the form holds the panel, so its size is set by hand.
  PanelPrincipal->resize(size());
}

void OuvrirChoixServeur(QWidget* hote, uint32_t couleurTitre, std::function<void(uint32_t)> connecter) {
  // While a form is open, a second call does nothing and its colour and callback are dropped.
  if (choixOuvert) return;
  choixOuvert = new TFicheListeSimpleProfilsServeur(couleurTitre, std::move(connecter));
  // setParent hides the widget, so show() has to follow it.
  choixOuvert->PanelPrincipal->setParent(hote);
  choixOuvert->PanelPrincipal->setGeometry(hote->rect());
  choixOuvert->PanelPrincipal->show();
}

void FermerChoixServeur() {
  if (!choixOuvert) return;
  // Back under the form, the panel is deleted with it; left in the host, it would stay there.
  choixOuvert->PanelPrincipal->setParent(choixOuvert);
  // Deferred, so that a handler of the form still running can finish. The pointer is cleared at
  // once, and a new form can open before this one is gone.
  choixOuvert->deleteLater();
  choixOuvert = nullptr;
}

void ActualiserChoixServeur() {
  if (choixOuvert) choixOuvert->Actualiser();
}

TFicheListeSimpleProfilsServeur* ChoixServeurOuvert() { return choixOuvert; }

}  // namespace velcor::ecrans
