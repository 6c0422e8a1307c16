/*
 * Shows the classes that follow the selected curricula in a panel handed to a host widget, while
 * the form that owns the widgets and callbacks stays out of sight. A refresh reads the selection
 * from the open curriculum list, refills the diploma table, then updates rows, column widths and
 * title. Cells are painted straight from that table, so it has to be filled before its lines are
 * counted. The module's pointer to the current form must be set before a refresh, which does
 * nothing without it.
 */
#include "screens/curricula/EcrDiplomesDesCursus.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QScrollBar>
#include <algorithm>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/curricula/DiplomesDesCursus.h"
#include "screens/curricula/EcrListeCursus.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

TFicheListeCursusSelectionDiplome* diplomesAffiches = nullptr;

constexpr platform::TColor kCouleurFondDiplomes = 0xE1E1E1;

bool TrieParCodeDiplomes(const TFicheListeCursusSelectionDiplome* f) {
  return f != nullptr && f->ListeCursusSelectionDiplome->ColonneTriee(1) == "Code";
}

// Finds a column's catalogue width by moving the shared column position, which is why it is saved
// first and restored before returning. Gives 0 when the catalogue is not loaded or the column is
// not found.
int32_t LargeurCatalogueDiplomes(const char* id) {
  int32_t largeur = 0;
  colonnes::SauverPositionColonnes();
  if (TableCatalogueColonnes != nullptr && colonnes::ChercherColonne(colonnes::GenreListeModules, id))
    largeur = TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)];
  colonnes::RestaurerPositionColonnes();
  return largeur;
}

}  // namespace

TFicheListeCursusSelectionDiplome* DiplomesDesCursusAffiches() { return diplomesAffiches; }

TFicheListeCursusSelectionDiplome::TFicheListeCursusSelectionDiplome() {
  setObjectName(QStringLiteral("FicheListeCursusSelectionDiplome"));
  PanelCursusSelectionDiplome = new QWidget(this);
  PanelCursusSelectionDiplome->setObjectName(QStringLiteral("PanelCursusSelectionDiplome"));
  PanelTitreCursusSelectionDiplome = new QWidget(PanelCursusSelectionDiplome);
  PanelTitreCursusSelectionDiplome->setObjectName(QStringLiteral("PanelTitreCursusSelectionDiplome"));
  TitreListeCursusSelectionDiplome = new QWidget(PanelTitreCursusSelectionDiplome);
  TitreListeCursusSelectionDiplome->setObjectName(QStringLiteral("TitreListeCursusSelectionDiplome"));
  TitreListeCursusSelectionDiplome->setAutoFillBackground(true);
  QPalette palette = TitreListeCursusSelectionDiplome->palette();
  palette.setColor(QPalette::Window,
                   platform::VersQColor(shell::CouleurTitreOngletCourant()));
  TitreListeCursusSelectionDiplome->setPalette(palette);
  auto* ligne = new QHBoxLayout(TitreListeCursusSelectionDiplome);
  ligne->setContentsMargins(4, 0, 4, 0);
  LabelCursusSelectionDiplome = new QLabel(TitreListeCursusSelectionDiplome);
  LabelCursusSelectionDiplome->setObjectName(QStringLiteral("LabelCursusSelectionDiplome"));
  QFont gras = LabelCursusSelectionDiplome->font();
  gras.setBold(true);
  LabelCursusSelectionDiplome->setFont(gras);
  ligne->addWidget(LabelCursusSelectionDiplome, 1);
  PanelListeCursusSelectionDiplome = new QWidget(PanelCursusSelectionDiplome);
  PanelListeCursusSelectionDiplome->setObjectName(QStringLiteral("PanelListeCursusSelectionDiplome"));
  ListeCursusSelectionDiplome = new controls::TOrzSortedStringList(PanelListeCursusSelectionDiplome);
  ListeCursusSelectionDiplome->setObjectName(QStringLiteral("ListeCursusSelectionDiplome"));
  ListeCursusSelectionDiplome->SetFixedCols(0);
  ListeCursusSelectionDiplome->SetFixedRows(1);
  ListeCursusSelectionDiplome->SetNombreTris(1);
  ListeCursusSelectionDiplome->SetLibelleTri(1, "");
  ListeCursusSelectionDiplome->SetDefaultRowHeight(19);
  // Choosing a row moves the diploma table to the first selected row, then the resource table to
  // the class found there. With nothing selected, or no record for the row, the current resource
  // stays as it was.
  ListeCursusSelectionDiplome->SurSelection = [](controls::TOrzSortedStringList* l) {
    if (l->NombreSelectionnes() == 0 || !AllerALigneDiplomeDesCursus(l->LigneSelectionnee(1))) return;
    if (TableRessources != nullptr) XiAllerA(TableRessources, TableDiplomesDesCursus->Classe);
  };
  ListeCursusSelectionDiplome->SurAfficherInfos = [this](controls::TOrzSortedStringList*) { MettreAJourTitre(); };
  ListeCursusSelectionDiplome->SurAccederInfoFantome = [](controls::TOrzSortedStringList* l, int, int row) {
    return AllerALigneDiplomeDesCursus(row - l->FixedRows() + 1) ? LibelleDiplomeDesCursus(false, true, " ") : std::string();
  };
  // The table is put in its new order before the rows are refreshed, since cells read their text
  // from the table by line number.
  ListeCursusSelectionDiplome->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) {
    RetrierDiplomesDesCursus(TrieParCodeDiplomes(this));
    ListeCursusSelectionDiplome->ActualiserLignes(NombreDiplomesDesCursus(), 2, 0);
  };
  // The resize is watched on the panel and not on the form, because the panel is the part that
  // lives in the host.
  PanelCursusSelectionDiplome->installEventFilter(this);
}

// The test matters because a form is freed after its successor may have been put on show; clearing
// the pointer blindly would lose that successor.
TFicheListeCursusSelectionDiplome::~TFicheListeCursusSelectionDiplome() {
  if (diplomesAffiches == this) diplomesAffiches = nullptr;
}

void TFicheListeCursusSelectionDiplome::DefinirColonnesDiplomesDesCursus() {
  ListeCursusSelectionDiplome->SupprimerColonnes();
  for (const char* id : {"Code", "Nom"}) {
    const bool code = std::string(id) == "Code";
    ListeCursusSelectionDiplome->AjouterColonne(
        id, code ? 120 : 234,
        [code](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.FillRect(r);
          canevas.Font.Gras = true;
          controls::DessinerTexteCellule(canevas, r, 2, 2, TraduireCle(code ? "SupConstCode" : "SupConstNom"),
                                         platform::DT_SINGLELINE | platform::DT_CENTER);
        },
        nullptr,
        [this, code](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
          canevas.Brush.Couleur = choisie ? platform::clHighlight : consultation ? platform::clWindow : kCouleurFondDiplomes;
          canevas.FillRect(r);
          // Painting moves the table's position, so it is saved here and restored after the cell;
          // otherwise a repaint could change the record other code is working on.
          XiSauverPosition(TableDiplomesDesCursus);
          if (AllerALigneDiplomeDesCursus(row - l->FixedRows() + 1)) {
            // A class that does not follow every selected curriculum is drawn in grey.
            const bool partiel = TableDiplomesDesCursus->NombreCursus != static_cast<int32_t>(cursus_.size());
            canevas.Font.Couleur = choisie ? platform::clHighlightText : partiel ? platform::clGray : platform::clWindowText;
            controls::DessinerTexteCellule(canevas, r, 3, 2, LibelleDiplomeDesCursus(code, !code, " "),
                                           platform::DT_SINGLELINE | platform::DT_LEFT);
          }
          XiRestaurerPosition(TableDiplomesDesCursus);
        },
        nullptr, "");
  }
  ListeCursusSelectionDiplome->SetColonneTriee(1, "Nom");
}

// cursus_ is stored first because the title and the grey test in the cells both read it. The table
// is then filled in the order the list's sort column asks for, before its line count sizes the
// list.
void TFicheListeCursusSelectionDiplome::Actualiser(const std::vector<uint32_t>& cursus) {
  cursus_ = cursus;
  RemplirTableDiplomesDesCursus(cursus_, TrieParCodeDiplomes(this));
  ListeCursusSelectionDiplome->ActualiserLignes(NombreDiplomesDesCursus(), 2, 0);
  AlignerColonnesDiplomesDesCursus();
  MettreAJourTitre();
  ListeCursusSelectionDiplome->Liste->viewport()->update();
}

void TFicheListeCursusSelectionDiplome::MettreAJourTitre() {
  LabelCursusSelectionDiplome->setText(platform::VersQString(TitreDiplomesDesCursus(cursus_)));
}

void TFicheListeCursusSelectionDiplome::AlignerColonnesDiplomesDesCursus() {
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreCursus) return;
  const int32_t libelle = LargeurCatalogueDiplomes("ColModuleLibelle");
  if (libelle <= 0) return;
  // The second column takes the combined width of three catalogue columns, with a floor of 40:
  // widths of 50, 60 and 70 give 180, and three unknown columns give 40.
  const int32_t reste = LargeurCatalogueDiplomes("ColModuleDuree") + LargeurCatalogueDiplomes("ColModuleFamille") +
                        LargeurCatalogueDiplomes("ColModuleCode");
  ListeCursusSelectionDiplome->FixerLargeurColonneParNom("Code", libelle);
  ListeCursusSelectionDiplome->FixerLargeurColonneParNom("Nom", std::max(reste, 40));
}

// Sets the same two columns as AlignerColonnesDiplomesDesCursus, so whichever ran last decides the
// widths. The row height is set first because the scroll bar test depends on it.
void TFicheListeCursusSelectionDiplome::AjusterColonnes() {
  const shell::ZoneTravail& t = shell::Travail;
  controls::TOrzStringList* l = ListeCursusSelectionDiplome->Liste;
  QFont police = l->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  l->setFont(police);
  ListeCursusSelectionDiplome->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  int largeur = ListeCursusSelectionDiplome->width() - 8;
  const int lignes = NombreDiplomesDesCursus() + l->FixedRows();
  // Room for the vertical scroll bar is taken off when the rows overflow: 20 diplomas and one
  // fixed row at 19 pixels need 399, too much for a 300 pixel viewport. With 330 pixels left, the
  // columns get 110 and 220.
  if (lignes * l->DefaultRowHeight() > l->viewport()->height()) largeur -= l->verticalScrollBar()->sizeHint().width();
  largeur = std::max(largeur, 30);
  ListeCursusSelectionDiplome->FixerLargeurColonneParNom("Code", largeur / 3);
  ListeCursusSelectionDiplome->FixerLargeurColonneParNom("Nom", largeur * 2 / 3);
}

// Lays out the title, 20 pixels high, and the list from 23 down: a panel 200 high leaves 177 for
// the list panel and 175 for the list. The floors of 1 keep heights positive in a very low panel.
// Column widths come last because they depend on these sizes.
void TFicheListeCursusSelectionDiplome::Disposer() {
  const int w = PanelCursusSelectionDiplome->width(), h = PanelCursusSelectionDiplome->height();
  PanelTitreCursusSelectionDiplome->setGeometry(0, 0, w, 20);
  TitreListeCursusSelectionDiplome->setGeometry(0, 0, w, 20);
  PanelListeCursusSelectionDiplome->setGeometry(0, 23, w, std::max(h - 23, 1));
  ListeCursusSelectionDiplome->setGeometry(0, 0, w, std::max(PanelListeCursusSelectionDiplome->height() - 2, 1));
  ListeCursusSelectionDiplome->Disposer();
  AjusterColonnes();
}

bool TFicheListeCursusSelectionDiplome::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Resize && objet == PanelCursusSelectionDiplome) Disposer();
  return QWidget::eventFilter(objet, e);
}

void AfficherDiplomesDesCursus(QWidget* hote) {
  if (diplomesAffiches != nullptr) {
    TFicheListeCursusSelectionDiplome* ancien = diplomesAffiches;
    diplomesAffiches = nullptr;
    ancien->PanelCursusSelectionDiplome->hide();
    // The old panel goes back under its own form before deleteLater, so the two are freed together
    // and the host no longer holds the panel.
    ancien->PanelCursusSelectionDiplome->setParent(ancien);
    ancien->deleteLater();
  }
  auto* f = new TFicheListeCursusSelectionDiplome();
  diplomesAffiches = f;
  QWidget* panel = f->PanelCursusSelectionDiplome;
  panel->hide();
  if (hote != nullptr) {
    panel->setParent(hote);
    panel->setGeometry(hote->rect());
  }
  f->DefinirColonnesDiplomesDesCursus();
  ActualiserDiplomesDesCursus();
  panel->show();
}

void MasquerDiplomesDesCursus() {
  TFicheListeCursusSelectionDiplome* f = diplomesAffiches;
  // The table is freed before the test on the form, so it goes even when no panel is on show.
  LibererTableDiplomesDesCursus();
  if (f == nullptr) return;
  diplomesAffiches = nullptr;
  f->PanelCursusSelectionDiplome->hide();
  f->PanelCursusSelectionDiplome->setParent(f);
  // Freed one step late: the panel may be leaving from inside one of its own events.
  f->deleteLater();
}

void ActualiserDiplomesDesCursus() {
  TFicheListeCursusSelectionDiplome* f = diplomesAffiches;
  if (f == nullptr) return;
  QWidget* panel = f->PanelCursusSelectionDiplome;
  // Without a host the panel is still a child of its own form, and its geometry is left alone.
  if (panel->parentWidget() != nullptr && panel->parentWidget() != f) panel->setGeometry(panel->parentWidget()->rect());
  const TFicheListeCursus* liste = ListeCursusOuverte();
  f->Actualiser(liste != nullptr ? liste->CollecterSelectionCursus() : std::vector<uint32_t>{});
}

bool DiplomesDesCursusParCode() { return TrieParCodeDiplomes(DiplomesDesCursusAffiches()); }

}  // namespace velcor::ecrans
