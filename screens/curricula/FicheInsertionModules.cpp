/*
 * Runs the modal window that ticks candidate modules and links them to the given curricula. The
 * caller's filling sets the curricula, the columns and the rows of TableModulesAInserer; the list
 * keeps no text of its own, and its drawing callbacks read that table at each paint. Clicks, level
 * buttons and the column swap therefore change the table first, then have the list count its rows
 * again or repaint. Ticks live with the candidates, apart from the list's selection, and decide
 * whether Validate is enabled. The table has to outlive the modal loop, so it is freed after exec
 * returns.
 */
#include "screens/curricula/FicheInsertionModules.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "controls/Dessin.h"
#include "controls/Patienc2.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/curricula/EcrListeCursus.h"
#include "screens/curricula/EcrLstSelectionModule.h"
#include "screens/curricula/FicheCursus.h"
#include "screens/curricula/InsertionModules.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The window now alive, not owned here: the constructor sets it and the destructor clears it.
TFicheListeSelectionCursus* ficheSelectionCursus = nullptr;

// Fills the tick column on rows that are not modules, where no tick can be drawn.
constexpr platform::TColor kGrisInsertionModules = 0xE1E1E1;

// Grid rows count from 0 with the title row included, table ranks from 1 among the shown rows.
// With one fixed row, grid row 1 gives 1 - 1 + 1 = 1, the first shown candidate.
const TypeLigneModulesCursus* LigneInsertion(const controls::TOrzStringList* l, int row) {
  return LigneDeTable(TableModulesAInserer, NumeroLigneAffichee(TableModulesAInserer, row - l->FixedRows() + 1));
}

// Needs a column from "2" up, since its digit is lowered by one: "5" becomes "4". The tick column
// "1" has no counterpart in the sheet, and its drawing returns before reaching this call.
std::string TexteCelluleInsertion(const TypeLigneModulesCursus& ligne, const std::string& colonne) {
  // The candidates' columns "2" to "5" show what the sheet's modules columns "1" to "4" show.
  const char sheet[2] = {static_cast<char>(colonne[0] - 1), '\0'};
  return TexteCelluleModulesCursus(ligne, sheet);
}

QToolButton* BoutonNiveauInsertion(QWidget* parent, int niveau) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QStringLiteral("BtnNiveau%1Mod").arg(niveau));
  const std::string image = "DEPLOIEMENT" + std::to_string(niveau);
  platform::ImageOuTexteBouton(*b, image, QString::number(niveau));
  b->setFixedSize(20, 20);
  return b;
}

}  // namespace

TFicheListeSelectionCursus* FicheListeSelectionCursus() { return ficheSelectionCursus; }

TFicheListeSelectionCursus::TFicheListeSelectionCursus(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheListeSelectionCursus"));
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(6, 6, 6, 6);
  principal->setSpacing(4);
  auto* haut = new QHBoxLayout;
  haut->setSpacing(0);
  BtnNiveau1Mod = BoutonNiveauInsertion(this, 1);
  BtnNiveau2Mod = BoutonNiveauInsertion(this, 2);
  BtnNiveau3Mod = BoutonNiveauInsertion(this, 3);
  TitreListe = new QLabel(platform::VersQString(" " + TraduireCle("EcrLstSelectionCursusModuleAInserer")), this);
  TitreListe->setObjectName(QStringLiteral("TitreListe"));
  QFont gras = TitreListe->font();
  gras.setBold(true);
  TitreListe->setFont(gras);
  for (QWidget* w : {static_cast<QWidget*>(BtnNiveau1Mod), static_cast<QWidget*>(BtnNiveau2Mod),
                     static_cast<QWidget*>(BtnNiveau3Mod)})
    haut->addWidget(w);
  haut->addWidget(TitreListe, 1);
  principal->addLayout(haut);

  PanelListes = new QWidget(this);
  PanelListes->setObjectName(QStringLiteral("PanelListes"));
  auto* listes = new QHBoxLayout(PanelListes);
  listes->setContentsMargins(0, 0, 0, 0);
  ListeSelectionCursus = new controls::TOrzStringList(PanelListes);
  ListeSelectionCursus->setObjectName(QStringLiteral("ListeSelectionCursus"));
  ListeSelectionCursus->SetFixedCols(0);
  ListeSelectionCursus->SetFixedRows(1);
  ListeSelectionCursus->SetDefaultRowHeight(19);
  ListeSelectionCursus->SetOrzOptions(controls::AvecMultiSelec);
  listes->addWidget(ListeSelectionCursus);
  principal->addWidget(PanelListes, 1);
  // A child of the viewport, so that it lies over the title cells. No layout manages it, which is
  // why PlacerBtnInverser2 has to run whenever the columns or the window size change.
  PanelBtnInverser2 = new QWidget(ListeSelectionCursus->viewport());
  PanelBtnInverser2->setObjectName(QStringLiteral("PanelBtnInverser2"));
  PanelBtnInverser2->setFixedSize(15, 15);
  BtnInverser2 = new QToolButton(PanelBtnInverser2);
  BtnInverser2->setObjectName(QStringLiteral("BtnInverser2"));
  BtnInverser2->setText(QStringLiteral("\u21C4"));
  BtnInverser2->setGeometry(0, 0, 15, 15);
  BtnInverser2->setToolTip(platform::VersQString(TraduireCle("EcrAffModulePermuterMatiereType")));

  PanelBouton = new QWidget(this);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  auto* boutons = new QHBoxLayout(PanelBouton);
  boutons->setContentsMargins(0, 0, 0, 0);
  boutons->addStretch(1);
  BtnValider = new QPushButton(platform::VersQString(TraduireCle("SupConstValider")), PanelBouton);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->setDefault(true);
  BtnAnnuler = new QPushButton(platform::VersQString(TraduireCle("SupConstAnnuler")), PanelBouton);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  principal->addWidget(PanelBouton);

  connect(BtnNiveau1Mod, &QToolButton::clicked, this, [this] { BtnNiveauModClick(1); });
  connect(BtnNiveau2Mod, &QToolButton::clicked, this, [this] { BtnNiveauModClick(2); });
  connect(BtnNiveau3Mod, &QToolButton::clicked, this, [this] { BtnNiveauModClick(3); });
  connect(BtnInverser2, &QToolButton::clicked, this, [this] { BtnInverser2Click(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  // The handlers take the list's current cell as the one clicked.
  ListeSelectionCursus->OnClick = [this](controls::TOrzCustomList* l) {
    const controls::TListCoord c = l->Current();
    ListeSelectionCursusClick(c.X, c.Y);
  };
  ListeSelectionCursus->OnDblClick = [this](controls::TOrzCustomList* l) {
    const controls::TListCoord c = l->Current();
    // Column 0 holds the ticks: a double click there must not open or close the row as well.
    if (c.X != 0) ListeSelectionCursusDblClick(c.Y);
  };
  // The first five terms are the column widths set in DefinirColonnes; 40 more pixels are left
  // around them. Change both together.
  resize(25 + 250 + 250 + 80 + 80 + 40, 460);
  ficheSelectionCursus = this;
}

TFicheListeSelectionCursus::~TFicheListeSelectionCursus() {
  if (ficheSelectionCursus == this) ficheSelectionCursus = nullptr;
}

// Drops the existing columns first, so that a second call does not add them twice. The ids stay
// tied to their content when columns move, and the drawing tests the id, never the position.
void TFicheListeSelectionCursus::DefinirColonnes() {
  ListeSelectionCursus->SupprimerColonnes();
  struct Colonne {
    const char* id;
    int largeur;
    const char* titre;
  };
  // The last key is split after \xE9 because a hexadecimal escape swallows the hex digits that
  // follow it: written in one piece, the final "e" would be read as part of the character.
  for (const Colonne& c : {Colonne{"1", 25, nullptr}, Colonne{"2", 250, "SupConstModule"},
                           Colonne{"3", 250, "SupConstMati\xE8re2"}, Colonne{"4", 80, "SupConstType1"},
                           Colonne{"5", 80, "SupConstDur\xE9" "e"}}) {
    // Copied into the callbacks, which run long after this loop and its temporary array are gone.
    const std::string id = c.id;
    const std::string titre = c.titre != nullptr ? TraduireCle(c.titre) : std::string();
    ListeSelectionCursus->AjouterColonne(
        id, c.largeur,
        [id, titre](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.FillRect(r);
          if (id == "1") {
            DessinerCocheSelection(*l->Canvas(), r);
            return;
          }
          canevas.Font.Gras = true;
          controls::DessinerTexteCellule(canevas, r, 2, 2, titre, platform::DT_SINGLELINE | platform::DT_CENTER);
        },
        nullptr,
        [id](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          const TypeLigneModulesCursus* ligne = LigneInsertion(l, row);
          // A grid row with no candidate behind it is left unpainted.
          if (ligne == nullptr) return;
          platform::Canevas canevas(*l->Canvas());
          if (id == "1") {
            const bool module = ligne->Niveau == kNiveauModule;
            canevas.Brush.Couleur = module ? platform::clWindow : kGrisInsertionModules;
            canevas.FillRect(r);
            if (module && ModuleAInsererCoche(ligne->Module)) DessinerCocheSelection(*l->Canvas(), r);
            return;
          }
          DessinerCelluleFicheCursus(l, r, etat, StyleCelluleModuleAInserer(*ligne, id), TexteCelluleInsertion(*ligne, id),
                                     id == "5");
        },
        nullptr, "");
  }
  // The columns were added with "3" in third place; when the flag is false, "4" is brought there
  // before it.
  if (!MatiereTroisiemeInsertion) ListeSelectionCursus->DeplacerColonne("4", 3);
}

// To be called after each change in the number of shown candidates. The fillings do not size the
// list, so the opening calls it once too.
void TFicheListeSelectionCursus::ActualiserFicheSelection() {
  ListeSelectionCursus->ActualiserLignes(NombreLignesAffichees(TableModulesAInserer), 2, 0);
  ListeSelectionCursus->viewport()->update();
  PlacerBtnInverser2();
  MettreAJourBtnValider();
}

// Asks for the ticked modules, not the selected rows: a row selected without a tick leaves the
// button disabled.
void TFicheListeSelectionCursus::MettreAJourBtnValider() { BtnValider->setEnabled(!ModulesCoches().empty()); }

// Only a click in the tick column of a data row changes a tick. The number of rows stays the same,
// so a repaint is enough.
void TFicheListeSelectionCursus::ListeSelectionCursusClick(int col, int row) {
  if (ListeSelectionCursus->NombreSelectionnes() > 0 && col == 0 && row >= ListeSelectionCursus->FixedRows()) {
    CocherModuleAInserer(row - ListeSelectionCursus->FixedRows() + 1);
    ListeSelectionCursus->viewport()->update();
  }
  MettreAJourBtnValider();
}

void TFicheListeSelectionCursus::ListeSelectionCursusDblClick(int row) {
  if (row < ListeSelectionCursus->FixedRows()) return;
  // The list is counted again only when the table reports that the row did open or close.
  if (DeployerLigneModules(TableModulesAInserer, row - ListeSelectionCursus->FixedRows() + 1)) ActualiserFicheSelection();
}

// The selection is emptied before the rows change, because the same grid rows will show other
// candidates afterwards. The level is also recorded apart from the rows, through
// FixerNiveauModulesAInserer.
void TFicheListeSelectionCursus::BtnNiveauModClick(int niveau) {
  FixerNiveauModulesAInserer(niveau);
  ListeSelectionCursus->ViderSelection();
  AppliquerNiveauLignesModules(TableModulesAInserer, niveau);
  ActualiserFicheSelection();
}

// The flag is flipped first because the move reads it: the column named by its new value goes to
// third place. The candidates are then filled again for the same curricula.
void TFicheListeSelectionCursus::BtnInverser2Click() {
  MatiereTroisiemeInsertion = !MatiereTroisiemeInsertion;
  ListeSelectionCursus->DeplacerColonne(MatiereTroisiemeInsertion ? "3" : "4", 3);
  ListeSelectionCursus->ViderSelection();
  RemplirModulesAInserer(Cursus);
  ActualiserFicheSelection();
}

// The insertion runs while the ticked rows still exist, before the window closes. The answer is
// mrOk even if some links were refused, so the caller refreshes the display in that case too.
void TFicheListeSelectionCursus::BtnValiderClick() {
  controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), [this] { InsererModulesCoches(Cursus); });
  done(controls::mrOk);
}

// Column 3 is the fourth one shown, the second of the two that swap. Their widths differ (250 and
// 80), so the cell moves at each swap. In a cell 19 pixels high the 15-pixel button sits (19 - 15)
// / 2 = 2 pixels below the top.
void TFicheListeSelectionCursus::PlacerBtnInverser2() {
  const platform::TRect r = ListeSelectionCursus->RectangleCellule(3, 0);
  PanelBtnInverser2->move(r.Left + 3, r.Top + (r.Bottom - r.Top - 15) / 2);
  PanelBtnInverser2->raise();
}

void TFicheListeSelectionCursus::showEvent(QShowEvent* e) {
  controls::TFicheModale::showEvent(e);
  BtnValider->setEnabled(false);
  MettreAJourBtnValider();
  PlacerBtnInverser2();
}

void TFicheListeSelectionCursus::hideEvent(QHideEvent* e) {
  controls::TFicheModale::hideEvent(e);
  // A window hidden before it was given a result counts as cancelled.
  if (result() == controls::mrNone) setResult(controls::mrCancel);
}

void TFicheListeSelectionCursus::resizeEvent(QResizeEvent* e) {
  controls::TFicheModale::resizeEvent(e);
  PlacerBtnInverser2();
}

void InitialiserSelectionModulesAInserer(TFicheListeSelectionCursus& fiche, const std::vector<uint32_t>& cursus) {
  // Kept in the window because both the column swap and the validation need the curricula again
  // later.
  fiche.Cursus = cursus;
  fiche.setWindowTitle(platform::VersQString(TraduireCle("EcrLstSelectionCursusTitre")));
  fiche.DefinirColonnes();
  RemplirModulesAInserer(cursus);
}

int ExecuterSelectionModulesAInserer(const std::vector<uint32_t>& cursus, const std::string& titre,
                                     const RemplissageSelectionCursus& remplir) {
  if (!remplir) return controls::mrCancel;
  TFicheListeSelectionCursus fiche;
  fiche.setWindowTitle(platform::VersQString(titre));
  // Runs after the caption is set, so a filling that sets its own caption, as
  // InitialiserSelectionModulesAInserer does, replaces titre.
  remplir(fiche, cursus);
  fiche.ActualiserFicheSelection();
  const int resultat = fiche.exec();
  LibererModulesAInserer();
  return resultat;
}

int InsererModulesDansCursusSelectionnes() {
  const int resultat = ExecuterSelectionModulesAInserer(CursusSelectionnes(), TraduireCle("EcrLstSelectionSelectionnez"),
                                                        &InitialiserSelectionModulesAInserer);
  // A cancelled window has linked nothing, so the display is left as it is.
  if (resultat == controls::mrOk) shell::RafraichirAffichageCourant(true, true, true, false);
  return resultat;
}

}  // namespace velcor::ecrans
