/*
 * Builds the module sheet and runs it as a display mode. OuvrirFicheModule creates one
 * TFicheAffichageModule, lends its panel to the host, sets the columns and then fills them.
 * Rafraichir rebuilds Lignes from the selected modules and RemplirListe passes the row count to
 * the grid; drawing, clicks and hints all go back from a grid row to Lignes through LigneDeGrille.
 * Edits of type, hours or rows end with Rafraichir and a refresh of the shell's current display.
 * The selection outlives a rebuild as contribution identifiers in ApportsSelectionnes, not as row
 * numbers.
 */
#include "screens/curricula/DessinCursus.h"
#include "screens/curricula/EcrAffModule.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>

#include "controls/ChampsSaisieDuree.h"
#include "controls/ChoixSelection.h"
#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "foundation/Fiches.h"
#include "foundation/Times.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/EditionListes.h"
#include "screens/common/EcrAppor.h"
#include "screens/curricula/EcrListeModules.h"
#include "screens/curricula/EcrLstSelectionModule.h"
#include "screens/curricula/ListeCursus.h"
#include "screens/curricula/SuppressionsCursus.h"
#include "screens/curricula/SelectionSujetsEtTypes.h"
#include "screens/curricula/TablesFicheCursus.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

TFicheAffichageModule* ficheModule = nullptr;
// Kept apart from the pointer because closing only defers the release: ficheModule can still point
// to the closed sheet, and FicheAffichageModule() must answer nil during that time.
bool ficheModuleOuverte = false;
// The expansion level of the sheet, kept in the user configuration: 1 headings only, 2 their rows
// too (the default).
constexpr int32_t kItemNiveauFicheModule = 59;

constexpr platform::TColor kCouleurEntete = 0xFFFFC1;
constexpr platform::TColor kCouleurLectureSeule = 0xE1E1E1;
// Text colour of the rows that are not complete, and of the grouping column's text in the rows
// under a heading, where it repeats that heading.
constexpr platform::TColor kGris = 0x808080;
// The sheet's width by screen width class.
constexpr int32_t kLargeursFicheModule[8] = {0, 260, 280, 320, 360, 380, 400, 420};

bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
// Decides three things that must agree: the third fixed row of the grid, the list's creation
// option and the handling of clicks on that row.
bool AvecCreation() { return !Consultation() && reseau::DroitModifierCursus(); }

QToolButton* BoutonImage(QWidget* parent, const char* nom, const char* image, const char* repli) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  platform::ImageOuTexteBouton(*b, image, QString::fromUtf8(repli));
  b->setAutoRaise(true);
  return b;
}

bool ChoisirTypologie(QWidget* controle, uint32_t& typologie) {
  if (ChoixTypologieFicheModule) return ChoixTypologieFicheModule(typologie);
  return controls::ChoisirTypeTous(controle, typologie);
}

void MessageTypeImpossible(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, TraduireCle("EcrArchivageEtSauvegardeModificationImpossible"),
                          controls::GM_InformationOuConfirmation, controls::mdbOk);
}

}  // namespace

TFicheAffichageModule* FicheAffichageModule() { return ficheModuleOuverte ? ficheModule : nullptr; }

// Everything visible hangs under PanelFenetreModule, so the host can take that one panel while
// this widget stays unshown and keeps the logic. Columns and rows are not set here:
// DefinirColonnes must run next, then Rafraichir.
TFicheAffichageModule::TFicheAffichageModule() : QWidget(nullptr) {
  setObjectName(QStringLiteral("FicheAffichageModule"));
  PanelFenetreModule = new QWidget(this);
  PanelFenetreModule->setObjectName(QStringLiteral("PanelFenetreModule"));
  BtnNiveau1 = BoutonImage(PanelFenetreModule, "BtnNiveau1", "DEPLOIEMENT1", "1");
  BtnNiveau2 = BoutonImage(PanelFenetreModule, "BtnNiveau2", "DEPLOIEMENT2", "2");
  connect(BtnNiveau1, &QToolButton::clicked, this, [this] { BtnNiveauClick(1); });
  connect(BtnNiveau2, &QToolButton::clicked, this, [this] { BtnNiveauClick(2); });
  TitreListeModule = new QLabel(PanelFenetreModule);
  TitreListeModule->setObjectName(QStringLiteral("TitreListeModule"));
  QFont gras = TitreListeModule->font();
  gras.setBold(true);
  TitreListeModule->setFont(gras);
  LabelMessageAucuneSelection = new QLabel(PanelFenetreModule);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setStyleSheet(QStringLiteral("color: red"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->setText(platform::VersQString(TraduireCle("EcrAffModuleMessageAucuneSelection")));
  LabelMessageAucuneSelection->hide();
  PanelListeModule = new QWidget(PanelFenetreModule);
  PanelListeModule->setObjectName(QStringLiteral("PanelListeModule"));
  ListeModule = new controls::TOrzStringList(PanelListeModule);
  ListeModule->setObjectName(QStringLiteral("ListeModule"));
  ListeModule->SetFixedCols(0);
  ListeModule->SetDefaultRowHeight(19);
  // Row 0 carries the titles and row 1 the pencils; with the right to create, row 2 is the
  // creation row. It is thus the last fixed row, which CliquerColonne and eventFilter find as
  // FixedRows() - 1.
  ListeModule->SetFixedRows(AvecCreation() ? 3 : 2);
  controls::TOrzOptions options = controls::AvecMultiSelec;
  if (!Consultation()) options = options | controls::AvecSuppression | controls::AvecModification;
  if (AvecCreation()) options = options | controls::AvecCreation;
  ListeModule->SetOrzOptions(options);
  // The clicks act by column themselves (eventFilter): the list runs no entry chain of its own.
  static_cast<controls::TOrzCustomList*>(ListeModule)->Editable = false;
  // Selection changes made by RemplirListe itself are ignored: SelectionChangee clears
  // ApportsSelectionnes, the very list that RemplirListe is walking through at that moment.
  ListeModule->SurSelection = [this](controls::TOrzCustomList*) {
    if (!remplissage_) SelectionChangee();
  };
  if (!Consultation()) {
    ListeModule->SurAccederInfoFantome = [this](controls::TOrzCustomList*, int, int row) {
      const TypeLigneFicheModule* l = LigneDeGrille(row);
      return l != nullptr && !l->Entete() ? LibelleMatiere(l->Matiere) : std::string();
    };
    // The sheet deletes the contributions and rebuilds its rows on its own, so the list is
    // answered false.
    ListeModule->SurRequeteSuppression = [this](controls::TOrzCustomList*, controls::TListCoord) {
      SupprimerLignesSelectionnees();
      return false;
    };
  }
  // Without tracking, Qt sends mouse moves only while a button is held down, and the hints of
  // eventFilter would not appear on a plain hover.
  ListeModule->viewport()->setMouseTracking(true);

  // The pencils and the swap button are children of the viewport so that the cell rectangles can
  // be used directly as their coordinates in CalculerLargeurs.
  PanelCrayonType = new QWidget(ListeModule->viewport());
  PanelCrayonType->setObjectName(QStringLiteral("PanelCrayonType"));
  PanelCrayonDuree = new QWidget(ListeModule->viewport());
  PanelCrayonDuree->setObjectName(QStringLiteral("PanelCrayonDuree"));
  BtnCrayonType = BoutonImage(PanelCrayonType, "BtnCrayonType", "CRAYONNOSKIN", "\u270E");
  BtnCrayonDuree = BoutonImage(PanelCrayonDuree, "BtnCrayonDuree", "CRAYONNOSKIN", "\u270E");
  BtnCrayonType->setToolTip(platform::VersQString(TraduireCle("EcrAffModuleBtnCrayonTypeHint")));
  BtnCrayonDuree->setToolTip(platform::VersQString(TraduireCle("EcrAffModuleBtnCrayonDureeHint")));
  for (QWidget* p : {PanelCrayonType, PanelCrayonDuree}) {
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    // Finds the button by type, so each panel must already hold its button, and only that one.
    l->addWidget(p->findChild<QToolButton*>());
  }
  connect(BtnCrayonType, &QToolButton::clicked, this, [this] { BtnCrayonTypeClick(); });
  connect(BtnCrayonDuree, &QToolButton::clicked, this, [this] { BtnCrayonDureeClick(); });
  PanelBtnInverser = new QWidget(ListeModule->viewport());
  PanelBtnInverser->setObjectName(QStringLiteral("PanelBtnInverser"));
  PanelBtnInverser->setFixedSize(15, 15);
  BtnInverser = BoutonImage(PanelBtnInverser, "BtnInverser", "PERMUTER", "\u21C4");
  BtnInverser->setGeometry(0, 0, 15, 15);
  BtnInverser->setToolTip(platform::VersQString(TraduireCle("EcrAffModulePermuterMatiereType")));
  connect(BtnInverser, &QToolButton::clicked, this, [this] { BtnInverserClick(); });
  // Watched once every control exists: a child added fires the filter too.
  ListeModule->viewport()->installEventFilter(this);
  PanelFenetreModule->installEventFilter(this);
  PanelListeModule->installEventFilter(this);
}

TFicheAffichageModule::~TFicheAffichageModule() {
  // Clears the shared pointer only if it still designates this sheet, so that destroying an older
  // one cannot lose a newer one.
  if (ficheModule == this) ficheModule = nullptr;
}

const TypeLigneFicheModule* TFicheAffichageModule::LigneDeGrille(int row) const {
  // Display ranks start at 1 on the first row below the fixed ones. With 3 fixed rows, grid row 3
  // gives rank 1, while the creation row 2 gives rank 0 and so nil.
  const int rang = row - ListeModule->FixedRows() + 1;
  return rang >= 1 && rang <= Lignes.NombreAffichees() ? Lignes.Ligne(rang) : nullptr;
}

std::vector<const TypeLigneFicheModule*> TFicheAffichageModule::LignesSelectionnees() const {
  std::vector<const TypeLigneFicheModule*> lignes;
  // The selection holds data rows from 1, the display ranks of the rows.
  for (int n = 1; n <= ListeModule->NombreSelectionnes(); ++n) {
    const int32_t rang = ListeModule->LigneSelectionnee(n);
    // Ranks outside the displayed rows are dropped. The pointers returned designate rows held by
    // Lignes, so use them before the next Construire.
    if (rang >= 1 && rang <= Lignes.NombreAffichees()) lignes.push_back(Lignes.Ligne(rang));
  }
  return lignes;
}

// Removes the existing columns first, then gives each new one three drawing callbacks: title,
// creation row and data cell. The data callback reads Lignes at each paint, so a change there
// needs only a repaint once the row count is right.
void TFicheAffichageModule::DefinirColonnes() {
  ListeModule->SupprimerColonnes();
  struct Colonne {
    const char* Id;
    int Largeur;
    const char* Titre;
  };
  // The last letter of the third key is written \x65 because a plain e right after \xE9 would be
  // read as one more hexadecimal digit of the same escape.
  for (const Colonne c : {Colonne{kColonneModuleMatiere, 84, "SupConstMati\xE8re2"},
                          Colonne{kColonneModuleType, 42, "SupConstType1"},
                          Colonne{kColonneModuleDuree, 42, "SupConstDur\xE9\x65"}}) {
    const std::string id = c.Id;
    // Translated once here and captured by value, since the callbacks live on after this loop has
    // ended.
    const std::string titre = TraduireCle(c.Titre);
    controls::TDessinColonne entete = [titre](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                              controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = l->FixedColor;
      canevas.FillRect(r);
      // The background is painted on both title rows but the text on the first only: the second is
      // left blank for the pencils.
      if (row != 0) return;
      canevas.Font.Gras = true;
      canevas.Font.Couleur = platform::clWindowText;
      controls::DessinerTexteCellule(canevas, r, 2, 2, titre, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    controls::TDessinColonne creation = [id](controls::TOrzStringList* l, int, int, const platform::TRect& r,
                                             controls::TListOrzDrawState) {
      DessinerInvitationCreation(l, r, id == kColonneModuleMatiere ? TraduireCle("EcrAffModuleAjouterUneMatiere") : "");
    };
    controls::TDessinColonne cellule = [this, id](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                                  controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const TypeLigneFicheModule* ligne = LigneDeGrille(row);
      const bool choisie = (etat & controls::gdSelected) != 0;
      const bool complete = ligne != nullptr && LigneModuleComplete(*ligne, Lignes.NombreModules());
      // With subjects first this is true for the subject column alone. With types first it is true
      // for the type column and also for the hours column, which is why the grey text below
      // excludes the hours.
      const bool groupe = (id == kColonneModuleMatiere) != Lignes.TypeEnPremier();  // the grouping column
      platform::TColor fond = platform::clWindow, texte = complete ? platform::clWindowText : kGris;
      if (ligne != nullptr && ligne->Entete()) {
        fond = kCouleurEntete;
        canevas.Font.Gras = true;
      } else {
        if (id == kColonneModuleMatiere) fond = kCouleurLectureSeule;
        if (groupe && id != kColonneModuleDuree) texte = kGris;
      }
      canevas.Brush.Couleur = choisie ? platform::clHighlight : fond;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : texte;
      canevas.FillRect(r);
      if (ligne == nullptr) return;
      std::string t;
      // A heading shows only the value it groups by: with types first its subject cell stays
      // empty, with subjects first its type cell does. An ordinary row shows both.
      if (id == kColonneModuleMatiere) t = ligne->Matiere != 0 && (!ligne->Entete() || !Lignes.TypeEnPremier()) ? LibelleMatiere(ligne->Matiere) : "";
      else if (id == kColonneModuleType) t = ligne->Entete() && !Lignes.TypeEnPremier() ? "" : TexteTypeApport(ligne->Typologie, ligne->Matiere);
      else t = TexteDureeApport(ligne->Duree, ligne->Genre);
      controls::DessinerTexteCellule(canevas, r, 3, 2, t,
                                     platform::DT_SINGLELINE | (id == kColonneModuleDuree ? platform::DT_RIGHT : platform::DT_LEFT));
    };
    ListeModule->AjouterColonne(id, c.Largeur, entete, creation, cellule, nullptr, "");
  }
  // The columns were added in the order subject, type, hours; this brings the grid back in line
  // with the grouping held by Lignes, on which the cell drawing relies.
  if (Lignes.TypeEnPremier()) ListeModule->DeplacerColonne(kColonneModuleType, 1);
}

// Rereads the selected modules, keeping the present grouping and the configured level. The rows
// are built before the grid is filled, and the layout comes after because the column widths depend
// on the number of rows. The pencils are updated explicitly, as the filling silences the selection
// event.
void TFicheAffichageModule::Rafraichir() {
  const std::vector<uint32_t> modules = ModulesSelectionnes();
  Lignes.Construire(modules, Lignes.TypeEnPremier(), NiveauFicheModule());
  RemplirListe();
  std::string titre = " " + TraduireCle("EcrAffModuleTitreListeModule") + " ";
  if (modules.size() == 1) titre += LibelleModule(modules.front());
  else if (modules.size() > 1) titre += TraduireCle("EcrAffModuleTitreListeModuleMultiSelection");
  TitreListeModule->setText(platform::VersQString(titre));
  const bool selection = !modules.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{TitreListeModule, PanelListeModule, BtnNiveau1, BtnNiveau2})
    w->setVisible(selection);
  LabelMessageAucuneSelection->setVisible(!selection);
  Disposer();
  MettreAJourCrayons();
}

// Aligns the grid with Lignes without rereading the modules, which is enough after a heading is
// opened or closed or the level changes. The selection is found again by contribution, since ranks
// may have moved.
void TFicheAffichageModule::RemplirListe() {
  remplissage_ = true;
  ListeModule->ActualiserLignes(Lignes.NombreAffichees(), 2, 0);
  ListeModule->ViderSelection();
  for (uint32_t apport : ApportsSelectionnes) {
    const int32_t rang = Lignes.RangDeLApport(apport);
    if (rang >= 1 && rang <= Lignes.NombreAffichees()) ListeModule->SelectionnerLigne(rang);
  }
  remplissage_ = false;
  // Rebuilt from the rows really selected: a contribution that no longer has a displayed row
  // leaves the kept selection.
  ApportsSelectionnes.clear();
  for (const TypeLigneFicheModule* l : LignesSelectionnees()) ApportsSelectionnes.push_back(l->Apport);
  ListeModule->viewport()->update();
}

void TFicheAffichageModule::SelectionChangee() {
  ApportsSelectionnes.clear();
  for (const TypeLigneFicheModule* l : LignesSelectionnees()) ApportsSelectionnes.push_back(l->Apport);
  MettreAJourCrayons();
}

void TFicheAffichageModule::MettreAJourCrayons() {
  const std::vector<const TypeLigneFicheModule*> lignes = LignesSelectionnees();
  // Headings alone do not enable the pencils; at least one ordinary row must be selected. The
  // pencil handlers test this enabled state again before acting.
  const bool actifs = reseau::DroitModifierCursus() &&
                      std::any_of(lignes.begin(), lignes.end(), [](const TypeLigneFicheModule* l) { return !l->Entete(); });
  BtnCrayonType->setEnabled(actifs);
  BtnCrayonDuree->setEnabled(actifs);
}

// Shares the width 11/17, 3/17 and 3/17: a panel 178 pixels wide leaves 170, giving 110, 30 and
// 30. The minimum of 17 keeps every column at 3 pixels or more.
void TFicheAffichageModule::CalculerLargeurs() {
  const int lignes = ListeModule->RowCount() * ListeModule->DefaultRowHeight();
  int w = PanelListeModule->width() - 8;
  // Room is left for the scroll bar only when the rows exceed the panel: 20 rows of 19 pixels make
  // 380, too many for a panel 300 high.
  if (lignes > PanelListeModule->height()) w -= ListeModule->verticalScrollBar()->sizeHint().width();
  w = std::max(w, 17);
  ListeModule->FixerLargeurColonneParNom(kColonneModuleMatiere, w * 11 / 17);
  ListeModule->FixerLargeurColonneParNom(kColonneModuleType, w * 3 / 17);
  ListeModule->FixerLargeurColonneParNom(kColonneModuleDuree, w * 3 / 17);
  // The pencils centred in the second title row, the swap button in the second column's title.
  const auto placer = [this](QWidget* p, const char* colonne, int row, bool centre) {
    // PositionAffichage counts displayed columns from 1 while RectangleCellule expects them from
    // 0, hence the subtraction.
    const int col = ListeModule->PositionAffichage(ListeModule->NumeroColonne(colonne)) - 1;
    const platform::TRect r = ListeModule->RectangleCellule(col, row);
    // The side is capped at 18 pixels: in a cell 42 wide and 19 high, the pencil is an 18-pixel
    // square starting 12 pixels from the left edge.
    const int h = r.Bottom - r.Top, cote = std::min(h, 18);
    const int x = centre ? r.Left + (r.Right - r.Left - cote) / 2 : r.Left + 3;
    if (centre) p->setGeometry(x, r.Top + (h - cote) / 2, cote, cote);
    else p->move(x, r.Top + (h - p->height()) / 2);
    p->raise();
  };
  placer(PanelCrayonType, kColonneModuleType, 1, true);
  placer(PanelCrayonDuree, kColonneModuleDuree, 1, true);
  // Placed by displayed position and not by identifier, so the button stays in the second column
  // after a swap.
  placer(PanelBtnInverser, ListeModule->NomColonneAffichee(2).c_str(), 0, false);
}

// Lays out a 20-pixel title bar, a 2-pixel gap and the list in the rest. The lower bounds of 1
// keep widths and heights positive while the host is still tiny. The widths are recomputed
// explicitly because an unchanged panel size raises no resize event.
void TFicheAffichageModule::Disposer() {
  const int w = PanelFenetreModule->width(), h = PanelFenetreModule->height();
  const int b = 22;
  BtnNiveau1->setGeometry(0, 0, b, 20);
  BtnNiveau2->setGeometry(b, 0, b, 20);
  TitreListeModule->setGeometry(2 * b, 0, std::max(w - 2 * b, 1), 20);
  PanelListeModule->setGeometry(0, 22, std::max(w, 1), std::max(h - 22, 1));
  ListeModule->setGeometry(PanelListeModule->rect());
  LabelMessageAucuneSelection->setGeometry(2, (h - 32) / 2, std::max(w - 4, 1), 32);
  CalculerLargeurs();
}

bool TFicheAffichageModule::eventFilter(QObject* objet, QEvent* e) {
  // The host's area: the sheet fills it at every size the page gives it.
  if (objet == PanelFenetreModule->parentWidget() && objet != this && e->type() == QEvent::Resize)
    PanelFenetreModule->setGeometry(static_cast<QWidget*>(objet)->rect());
  if ((objet == PanelFenetreModule || objet == PanelListeModule) && e->type() == QEvent::Resize) {
    // Resizing the outer panel redoes the whole layout; resizing the list's panel concerns only
    // the columns and the buttons placed over them.
    if (objet == PanelFenetreModule) Disposer();
    else CalculerLargeurs();
  }
  if (objet == ListeModule->viewport() &&
      (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseMove)) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeModule->CelluleSousSouris(p.x(), p.y());
    if (e->type() == QEvent::MouseMove) {
      // Moving onto a cell without a hint hides the one still showing from the previous cell.
      const std::string bulle = c.X >= 0 ? BulleCellule(c.X, c.Y) : std::string();
      if (bulle.empty()) QToolTip::hideText();
      else QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(bulle), ListeModule->viewport());
    } else if (souris->button() == Qt::LeftButton && c.X >= 0 && c.Y >= 0 &&
               (c.Y >= ListeModule->FixedRows() || (AvecCreation() && c.Y == ListeModule->FixedRows() - 1))) {
      // The mouse cell counts columns from 0, NomColonneAffichee from 1. Passing the column's
      // identifier keeps the click right whichever column comes first.
      CliquerColonne(ListeModule->NomColonneAffichee(c.X + 1), c.Y);
    }
  }
  // Events are observed and passed on, so the list still does its own selection work on the same
  // click.
  return QWidget::eventFilter(objet, e);
}

std::string TFicheAffichageModule::BulleCellule(int col, int row) const {
  (void)col;
  // The hint belongs to the row: every column of it gives the same text.
  const TypeLigneFicheModule* l = LigneDeGrille(row);
  return l != nullptr ? BulleLigneModule(*l) : std::string();
}

// The subject column opens the subject choice on the creation row and toggles on the rows below.
// In the other columns a heading toggles too, while an ordinary row has its type or hours edited,
// provided the user may modify curricula.
void TFicheAffichageModule::CliquerColonne(const std::string& colonne, int row) {
  const bool creation = AvecCreation() && row == ListeModule->FixedRows() - 1;
  const TypeLigneFicheModule* ligne = LigneDeGrille(row);
  const int32_t rang = row - ListeModule->FixedRows() + 1;
  const auto basculer = [&] {
    // The grid is refilled only when the toggle reports a change.
    if (Lignes.Basculer(rang)) RemplirListe();
  };
  if (colonne == kColonneModuleMatiere) {
    if (creation || ligne == nullptr) {
      if (!creation) return;
      if (NombreMatieres(1) == 0) {
        controls::OrzMessageDlg(true, TraduireCle("EcrAffModulePasMatiere"), "", controls::GM_InformationOuConfirmation,
                                controls::mdbOk);
        return;
      }
      ArgumentSelectionSujets argument{ModulesSelectionnes(), kGenreApportModule};
      if (ExecuterSelectionSujetsEtTypes(argument, TraduireCle("EcrLstSelectionSelectionnez"),
                                         &InitialiserSelectionSujetsEtTypes) == controls::mrOk)
        shell::RafraichirAffichageCourant(true, true, true, false);
      return;
    }
    basculer();
    return;
  }
  // Clicks on the creation row outside the subject column end here, since that row has no entry in
  // Lignes.
  if (ligne == nullptr) return;
  if (ligne->Entete()) {
    basculer();
    return;
  }
  if (!reseau::DroitModifierCursus()) return;
  if (colonne == kColonneModuleType) {
    uint32_t typologie = ligne->Typologie;
    if (!ChoisirTypologie(ListeModule, typologie)) return;
    if (ModifierTypeLignesModule({ligne}, typologie) > 0)
      MessageTypeImpossible(TraduireCle("EcrAffModuleModificationTypeImpossible"));
    Rafraichir();
    shell::RafraichirAffichageCourant(true, true, true, false);
  } else if (colonne == kColonneModuleDuree) {
    // Hours that differ between the modules give no single starting value, so the cell entry is
    // not offered; the pencil, which sets one value for the selected rows, still applies.
    if (Consultation() || ligne->Duree == DureeMelangee) return;
    int32_t minutes = TCustomTime::CentiemesEnMinutes(ligne->Duree);
    bool suite = false;
    const int col = ListeModule->PositionAffichage(ListeModule->NumeroColonne(kColonneModuleDuree)) - 1;
    bool valide = false;
    if (Ecran.SaisirDureeCellule) valide = Ecran.SaisirDureeCellule(ListeModule, col, row, 0x7FFFFFFF, minutes, suite);
    else valide = controls::SaisieSurPlaceDuree(ListeModule->viewport(), ListeModule->RectangleCellule(col, row), true,
                                                false, 0, 0, 0x7FFFFFFF, minutes);
    // The minutes are converted back to the stored unit before comparing, so confirming the same
    // value changes nothing and triggers no refresh.
    if (!valide || TCustomTime::MinutesEnCentiemes(minutes) == ligne->Duree) return;
    ModifierDureeLignesModule({ligne}, minutes);
    Rafraichir();
    shell::RafraichirAffichageCourant(true, true, true, false);
  }
}

// Saves the level first, because Rafraichir reads it back from the configuration at each rebuild.
// The widths follow, as the new row count may bring in the scroll bar or remove it.
void TFicheAffichageModule::BtnNiveauClick(uint8_t niveau) {
  FixerPetitConfiguration(kItemNiveauFicheModule, niveau);
  Lignes.FixerNiveau(niveau);
  RemplirListe();
  CalculerLargeurs();
}

void TFicheAffichageModule::BtnInverserClick() {
  // Moving the columns during an in-place entry would shift the cell under the editor, so the swap
  // is ignored until the entry ends.
  if (controls::EstSaisieSurPlaceEnCours()) return;
  // This is the order wanted, not the present one: when the subject column is first now, types
  // come first next. The column move and Construire must use the same value, or the cells would be
  // drawn for the wrong grouping.
  const bool typeEnPremier = ListeModule->NomColonneAffichee(1) == kColonneModuleMatiere;
  ListeModule->DeplacerColonne(typeEnPremier ? kColonneModuleType : kColonneModuleMatiere, 1);
  // The selection is deliberately not carried over to the new grouping; the pencils are updated at
  // the end to match.
  ApportsSelectionnes.clear();
  Lignes.Construire(ModulesSelectionnes(), typeEnPremier, NiveauFicheModule());
  RemplirListe();
  CalculerLargeurs();
  MettreAJourCrayons();
}

void TFicheAffichageModule::BtnCrayonTypeClick() {
  if (!BtnCrayonType->isEnabled()) return;
  // Starts from 0 and not from a row's own type, since the selected rows may have different ones.
  uint32_t typologie = 0;
  const std::vector<const TypeLigneFicheModule*> lignes = LignesSelectionnees();
  if (!ChoisirTypologie(BtnCrayonType, typologie)) return;
  // The result counts the refusals; the other changes stand. One refusal for a single selected row
  // gets the simple message; 2 refusals among 5 selected rows give a text ending in " : 2/5.".
  const int32_t refus = ModifierTypeLignesModule(lignes, typologie);
  if (refus > 0) {
    if (refus == 1 && lignes.size() == 1) MessageTypeImpossible(TraduireCle("EcrAffModuleModificationTypeImpossible"));
    else
      MessageTypeImpossible(TraduireCle("EcrAffModuleCertaineModificationTypeImpossible") + " : " + std::to_string(refus) +
                            "/" + std::to_string(lignes.size()) + ".");
  }
  Rafraichir();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

void TFicheAffichageModule::BtnCrayonDureeClick() {
  if (!BtnCrayonDuree->isEnabled()) return;
  SaisirDureeApports(&ModifierDureeModulesSelection);
}

void TFicheAffichageModule::SupprimerLignesSelectionnees() {
  if (Consultation()) return;
  if (!SupprimerApportsModuleAvecConfirmation(ApportsDesLignes(LignesSelectionnees()))) return;
  MarquerBaseModifiee();
  // Forgotten before the rebuild, so that RemplirListe does not look for contributions that have
  // just been deleted.
  ApportsSelectionnes.clear();
  ListeModule->ViderSelection();
  Rafraichir();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// A free function because SaisirDureeApports takes it as its callback. It finds the sheet and its
// selection when it is called, and does nothing if the sheet has been closed meanwhile.
void ModifierDureeModulesSelection(int32_t minutes) {
  TFicheAffichageModule* f = FicheAffichageModule();
  if (f == nullptr) return;
  ModifierDureeLignesModule(f->LignesSelectionnees(), minutes);
  f->Rafraichir();
}

void DupliquerModulesSelectionnes() {
  const std::vector<uint32_t> nouveaux = DupliquerModules(ModulesSelectionnes());
  TFicheListeModules* l = ListeModulesOuverte();
  if (l != nullptr) l->ListeModules->ViderSelection();
  // Refreshed once so that the list can show the copies before they are selected, and again below
  // so that the display follows the new selection.
  shell::RafraichirAffichageCourant(true, true, true, false);
  // The list is looked up again after the refresh instead of trusting the pointer taken before it.
  if (nouveaux.empty() || (l = ListeModulesOuverte()) == nullptr) return;
  l->SelectionnerModules(nouveaux);
  l->SelectionChangee();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

namespace {

void OuvrirFicheModule(QWidget* hote) {
  if (ficheModuleOuverte) return;
  ficheModuleOuverte = true;
  // A release still pending from the last close is cancelled and the old sheet deleted here,
  // before the pointer is reused for the new one.
  if (AnnulerLiberationDifferee(ficheModule)) {
    delete ficheModule;
    ficheModule = nullptr;
  }
  if (hote != nullptr) shell::ChangerGenreDonnees(shell::kGenreModules, hote->parentWidget(), &CreerListeModules);
  ficheModule = new TFicheAffichageModule();
  TFicheAffichageModule* f = ficheModule;
  if (hote != nullptr) {
    f->PanelFenetreModule->setParent(hote);
    f->PanelFenetreModule->setGeometry(hote->rect());
    // The sheet filters the host's events so that its panel follows each resize.
    hote->installEventFilter(f);
  }
  f->DefinirColonnes();
  f->Rafraichir();
  f->PanelFenetreModule->show();
}

void FermerFicheModule() {
  if (!ficheModuleOuverte) return;
  TFicheAffichageModule* f = ficheModule;
  if (f != nullptr) {
    f->PanelFenetreModule->hide();
    // Must come before the panel is taken back, since the host is known only as the panel's
    // parent. Afterwards the sheet owns its panel again, and deleting the sheet deletes the panel
    // too.
    if (QWidget* hote = f->PanelFenetreModule->parentWidget(); hote != nullptr && hote != f) hote->removeEventFilter(f);
    f->PanelFenetreModule->setParent(f);
  }
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreModules) shell::QuitterGenreDonnees();
  if (f != nullptr) DifererLiberation(ficheModule);
  ficheModuleOuverte = false;
}

void DimensionnerFicheModule() {
  shell::ZoneTravail& t = shell::Travail;
  // Classes are brought into 1 to 7, so entry 0 is not used: class 4 gives 360, class 0 gives 260
  // and class 9 gives 420. The width is set even when no sheet is open.
  t.LargeurPanelListe = kLargeursFicheModule[std::clamp(t.ClasseLargeur, 1, 7)];
  TFicheAffichageModule* f = FicheAffichageModule();
  if (f == nullptr) return;
  QWidget* p = f->PanelFenetreModule;
  if (QWidget* hote = p->parentWidget(); hote != nullptr && hote != f) p->setGeometry(hote->rect());
  f->Disposer();
}

}  // namespace

// The callbacks capture nothing: they work on the single sheet held by this code, so copies of the
// returned mode all drive the same one.
shell::TModeAffichage ModeModules() {
  shell::TModeAffichage m;
  m.Afficher = [](QWidget* panel, int32_t) { OuvrirFicheModule(panel); };
  m.Masquer = &FermerFicheModule;
  m.Rafraichir = [](bool) {
    if (TFicheAffichageModule* f = FicheAffichageModule()) f->Rafraichir();
  };
  m.Dimensionner = &DimensionnerFicheModule;
  return m;
}

uint8_t NiveauFicheModule() { return static_cast<uint8_t>(NiveauConfigurationFicheCursus(kItemNiveauFicheModule, 2, 2)); }

}  // namespace velcor::ecrans
