/*
 * Lets the user choose, profile by profile and user by user, whether data is visible by default,
 * and switch the filtering of lists on or off. The rows come from the default visibility table
 * joined to the names in the user base. A click on a row inverts the stored default, carries the
 * new value over to the subjects, students and resources, then rebuilds the rows from the tables.
 * The same form serves as a modal window or lends its panel to a host page; in that second case
 * one shared pointer tracks the open form, so opening and closing must go in pairs.
 */
#include "shell/FicheReductionListe.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/base/LiaisonServeur.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/Collation.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "shell/CommandesMenus.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/PositionBaseUtilisateurs.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::shell {

namespace {

QString TexteReduction(const char* cle) { return platform::VersQString(Traduire(cle)); }

// Holds the form whose panel is lent to a host page, null when there is none. The modal window is
// not recorded here. QPointer resets itself if the form is destroyed by another path.
QPointer<TFicheReductionListe>& FicheIntegree() {
  static QPointer<TFicheReductionListe> fiche;
  return fiche;
}

}  // namespace

// Returns an empty list when the default visibility table is not open. An entry whose profile or
// user can't be found gets no row, and the entry itself is left untouched.
std::vector<LigneReductionListe> ConstruireLignesReductionListe() {
  std::vector<LigneReductionListe> lignes;
  if (TableVisibilitesParDefaut == nullptr) return lignes;
  const std::set<std::pair<uint8_t, uint32_t>> personnalises = DefautsPersonnalises();
  XiSauverPosition(TableVisibilitesParDefaut);
  for (bool b = XiPremier(TableVisibilitesParDefaut, 1); b; b = XiSuivant(TableVisibilitesParDefaut, 1)) {
    // d refers to the table's current record, which the loop moves on, so its values are copied
    // into the row.
    const TypeVisibiliteParDefaut& d = *TableVisibilitesParDefaut;
    LigneReductionListe l;
    l.Genre = d.Genre;
    l.Ident = d.Ident;
    l.Visible = d.Visible;
    l.Personnalise = personnalises.count({d.Genre, d.Ident}) != 0;
    if (d.Genre == kDefautProfil) {
      if (reseau::TableGroupesUtilisateurs == nullptr) continue;
      PositionBase garde(reseau::TableGroupesUtilisateurs);
      // Consultation profiles create nothing: no row.
      if (!reseau::ChercherGroupeParId(d.Ident) || reseau::TableGroupesUtilisateurs->Categorie >= reseau::CP_Consultation)
        continue;
      l.Nom = reseau::LireChaineCourte(reseau::TableGroupesUtilisateurs->Nom, reseau::kLongueurNomGroupe);
    } else {
      if (reseau::TableUtilisateurs == nullptr) continue;
      PositionBase garde(reseau::TableUtilisateurs);
      if (!reseau::ChercherUtilisateurParId(d.Ident)) continue;
      l.Nom = reseau::LireChaineCourte(reseau::TableUtilisateurs->Code, reseau::kLongueurCodeUtilisateur);
    }
    lignes.push_back(std::move(l));
  }
  XiRestaurerPosition(TableVisibilitesParDefaut);
  // Profiles and users are grouped by Genre, then ordered by name without regard to case: in one
  // group "alpha" comes before "Beta". Names that compare equal keep the order of the table walk.
  std::stable_sort(lignes.begin(), lignes.end(), [](const LigneReductionListe& a, const LigneReductionListe& b) {
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    return platform::ComparerTexteSansCasse(a.Nom, b.Nom) < 0;
  });
  return lignes;
}

// Works from the row's Genre, Ident and Nom; the row's own Visible may be out of date, so the
// current value is read from the table. The caller has to rebuild its rows afterwards.
void InverserLigneReductionListe(const LigneReductionListe& ligne) {
  if (TableVisibilitesParDefaut == nullptr) return;
  XiSauverPosition(TableVisibilitesParDefaut);
  // The search on index 1 takes its key from the record's own fields, so Genre and Ident must be
  // set before XiChercher. This is why the position is saved first and restored on both ways out.
  TableVisibilitesParDefaut->Genre = ligne.Genre;
  TableVisibilitesParDefaut->Ident = ligne.Ident;
  XiChercher(TableVisibilitesParDefaut, 1);
  if (StatutXi != XiTrouve) {
    XiRestaurerPosition(TableVisibilitesParDefaut);
    return;
  }
  const uint8_t avant = TableVisibilitesParDefaut->Visible;
  // Any non-zero value becomes 0, and 0 becomes 1, so two clicks on a row starting at 1 give 0
  // then 1 again.
  const uint8_t visible = avant != 0 ? 0 : 1;
  FixerVisibiliteParDefaut(visible);
  XiRestaurerPosition(TableVisibilitesParDefaut);
  // These setters find the profile or user by name, not by Ident, so ligne.Nom must be the name as
  // stored, without the star added for display.
  for (ElementsVisibles e : {ElementsVisibles::Matieres, ElementsVisibles::Eleves}) {
    if (ligne.Genre == kDefautProfil) FixerVisibiliteParProfil(e, visible, ligne.Nom);
    else FixerVisibiliteParUtilisateur(e, visible, ligne.Nom);
  }
  if (ligne.Genre == kDefautProfil) FixerVisibiliteRessourcesParProfil(visible, ligne.Nom);
  else FixerVisibiliteRessourcesParUtilisateur(visible, ligne.Nom);
  AppliquerVisibiliteRessources();
}

// The base is marked modified only when the option really changes, but the visibility is applied
// on each call. The clicks on the comment labels rely on that second part.
void FixerFiltrageDonnees(bool actif) {
  const uint8_t valeur = actif ? 1 : 0;
  if (OptionDonneesVisibles != valeur) {
    OptionDonneesVisibles = valeur;
    MarquerBaseModifiee();
  }
  AppliquerVisibiliteRessources();
}

TFicheReductionListe::TFicheReductionListe(bool integree, QWidget* parent) : QDialog(parent), integree_(integree) {
  setObjectName(QStringLiteral("FicheReductionListe"));
  setWindowTitle(TexteReduction("EcrParametrePreferenceDonneesFiltrageDonnees"));
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  panelbouton = new QWidget(this);
  panelbouton->setObjectName(QStringLiteral("panelbouton"));
  principal->addWidget(panelbouton);
  auto* colonne = new QVBoxLayout(panelbouton);

  GroupeFiltrage = new QGroupBox(
      QStringLiteral(" ") + TexteReduction("EcrParametrePreferenceDonneesCommentaireFiltrageDonnees3") + QStringLiteral(" "),
      panelbouton);
  auto* groupe = new QVBoxLayout(GroupeFiltrage);
  CBRessourcesVisualisables = new QCheckBox(TexteReduction("EcrParametrePreferenceDonneesActiverFiltrageDonnees2"), GroupeFiltrage);
  CBRessourcesVisualisables->setObjectName(QStringLiteral("CBRessourcesVisualisables"));
  CBRessourcesVisualisables->setChecked(OptionDonneesVisibles != 0);
  groupe->addWidget(CBRessourcesVisualisables);
  auto* ligneOeil = new QHBoxLayout();
  LabelCommentaireFiltrage4 = new QLabel(TexteReduction("EcrParametrePreferenceDonneesActiverFiltrageDonnees3"), GroupeFiltrage);
  ImageOeil = new QLabel(GroupeFiltrage);
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ligneOeil->addWidget(LabelCommentaireFiltrage4);
  ligneOeil->addSpacing(10);
  ligneOeil->addWidget(ImageOeil);
  ligneOeil->addStretch();
  groupe->addLayout(ligneOeil);
  LabelCommentaireFiltrage = new QLabel(TexteReduction("EcrParametrePreferenceDonneesCommentaireFiltrageDonnees"), GroupeFiltrage);
  LabelCommentaireFiltrage->setWordWrap(true);
  groupe->addWidget(LabelCommentaireFiltrage);
  LabelCommentaireFiltrage2 = new QLabel(TexteReduction("EcrParametrePreferenceDonneesCommentaireFiltrageDonnees2"), GroupeFiltrage);
  LabelCommentaireFiltrage2->setWordWrap(true);
  groupe->addWidget(LabelCommentaireFiltrage2);

  ListeGroupesUtilisateurs = new QTableWidget(0, 2, GroupeFiltrage);
  ListeGroupesUtilisateurs->setObjectName(QStringLiteral("ListeGroupesUtilisateurs"));
  ListeGroupesUtilisateurs->horizontalHeader()->hide();
  ListeGroupesUtilisateurs->verticalHeader()->hide();
  ListeGroupesUtilisateurs->setColumnWidth(0, 30);
  ListeGroupesUtilisateurs->setColumnWidth(1, 240);
  ListeGroupesUtilisateurs->setShowGrid(false);
  ListeGroupesUtilisateurs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeGroupesUtilisateurs->setSelectionMode(QAbstractItemView::NoSelection);
  ListeGroupesUtilisateurs->setFocusPolicy(Qt::NoFocus);
  // Horizontal lines only, on white cells.
  ListeGroupesUtilisateurs->setStyleSheet(
      QStringLiteral("QTableWidget { background: white; } QTableWidget::item { border-bottom: 1px solid #c0c0c0; }"));
  ListeGroupesUtilisateurs->setMinimumSize(274, 160);
  groupe->addWidget(ListeGroupesUtilisateurs);
  LabelAffichagePersonnalise = new QLabel(TexteReduction("EcrParametrePreferenceDonneesAfichagePersonnalise"), GroupeFiltrage);
  LabelAffichagePersonnalise->setObjectName(QStringLiteral("LabelAffichagePersonnalise"));
  groupe->addWidget(LabelAffichagePersonnalise);
  colonne->addWidget(GroupeFiltrage);

  Button1 = new QPushButton(TexteReduction("SupConstFermer"), panelbouton);
  Button1->setObjectName(QStringLiteral("Button1"));
  // When the panel is lent to a host page there is no window to close, so the button is hidden and
  // the host ends the visit through FermerFiltrageDonnees.
  Button1->setVisible(!integree_);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  boutons->addWidget(Button1);
  colonne->addLayout(boutons);

  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
  // clicked is emitted for user actions and not for setChecked, so setting the box from code does
  // not change the option.
  connect(CBRessourcesVisualisables, &QCheckBox::clicked, this, [](bool coche) { FixerFiltrageDonnees(coche); });
  // A click on one of the comments applies the visibility again, the switch unchanged.
  for (QLabel* l : {LabelCommentaireFiltrage, LabelCommentaireFiltrage2, LabelCommentaireFiltrage4}) {
    l->installEventFilter(this);
    // eventFilter recognises the labels by this property; an object without it reads as false.
    l->setProperty("commentaire", true);
  }
  connect(ListeGroupesUtilisateurs, &QTableWidget::cellClicked, this, [this](int rang, int) { SelectionnerLigne(rang); });
  Reconstruire();
  if (!integree_) adjustSize();
}

// Row i of the table always shows lignes_[i], which SelectionnerLigne depends on. The table owns
// its items, and setItem deletes the one it replaces.
void TFicheReductionListe::Reconstruire() {
  lignes_ = ConstruireLignesReductionListe();
  ListeGroupesUtilisateurs->setRowCount(static_cast<int>(lignes_.size()));
  const QPixmap oeil = QPixmap::fromImage(platform::ChargerImageNommee("OEIL"));
  bool personnalise = false;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const LigneReductionListe& l = lignes_[i];
    const int rang = static_cast<int>(i);
    auto* image = new QTableWidgetItem();
    if (l.Visible != 0) image->setData(Qt::DecorationRole, oeil);
    image->setTextAlignment(Qt::AlignCenter);
    image->setBackground(Qt::white);
    ListeGroupesUtilisateurs->setItem(rang, 0, image);
    // The star marks a customised display in the cell text only; l.Nom stays as it is because it
    // later serves as a search key.
    auto* nom = new QTableWidgetItem(platform::VersQString(l.Personnalise ? l.Nom + " *" : l.Nom));
    QFont gras = nom->font();
    gras.setBold(true);
    nom->setFont(gras);
    nom->setForeground(Qt::black);
    nom->setBackground(Qt::white);
    ListeGroupesUtilisateurs->setItem(rang, 1, nom);
    personnalise = personnalise || l.Personnalise;
  }
  // The note explaining the star is shown only if at least one row carries it.
  LabelAffichagePersonnalise->setVisible(personnalise);
}

bool TFicheReductionListe::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonRelease && objet->property("commentaire").toBool())
    FixerFiltrageDonnees(CBRessourcesVisualisables->isChecked());
  // The event is still passed on, so the labels keep their normal handling.
  return QDialog::eventFilter(objet, evenement);
}

void TFicheReductionListe::SelectionnerLigne(int rang) {
  if (rang < 0 || rang >= static_cast<int>(lignes_.size())) return;
  InverserLigneReductionListe(lignes_[static_cast<size_t>(rang)]);
  // Must come after the inversion, which is still using a reference into lignes_ that the rebuild
  // replaces.
  Reconstruire();
}

// Does nothing if a form is already lent or there is no panel. The form itself is never shown: it
// stays behind to hold the rows and receive the signals. FermerFiltrageDonnees must run before the
// host panel is destroyed, since panelbouton is its child meanwhile and would go with it.
void OuvrirFiltrageDonnees(QWidget* panel) {
  QPointer<TFicheReductionListe>& fiche = FicheIntegree();
  if (fiche || panel == nullptr) return;
  fiche = new TFicheReductionListe(true);
  fiche->panelbouton->setParent(panel);
  if (panel->layout() == nullptr) new QVBoxLayout(panel);
  panel->layout()->addWidget(fiche->panelbouton);
  // Changing a widget's parent hides it, hence the explicit show.
  fiche->panelbouton->show();
}

void FermerFiltrageDonnees() {
  QPointer<TFicheReductionListe>& fiche = FicheIntegree();
  if (!fiche) return;
  // The panel goes back to its form, which is freed once the current event is over.
  fiche->panelbouton->setParent(fiche);
  fiche->layout()->addWidget(fiche->panelbouton);
  fiche->deleteLater();
  // Cleared at once, without waiting for the deferred deletion, so that OuvrirFiltrageDonnees can
  // make a new form straight away.
  fiche = nullptr;
}

TFicheReductionListe* FiltrageDonneesIntegre() { return FicheIntegree().data(); }

// The result of exec is ignored because each click has already taken effect; closing has nothing
// to confirm or undo.
void CmdReduireContenuListes() {
  TFicheReductionListe fiche(false);
  fiche.exec();
}

void InstallerReductionListe() {
  CommandesMenus.ReduireContenuListes = &CmdReduireContenuListes;
  // The option is read at each call, so the menu state follows later changes.
  EntreesMenusCrochets.OptionVisiblesSeuls = [] { return OptionDonneesVisibles != 0; };
}

void RetirerReductionListe() {
  CommandesMenus.ReduireContenuListes = nullptr;
  EntreesMenusCrochets.OptionVisiblesSeuls = nullptr;
}

}  // namespace velcor::shell
