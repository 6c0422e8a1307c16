/*
 * Shows a modal tick list of classes and their groups for a set of students, and applies the
 * assignments when validated. Executer has Logique build and sort the lines, sizes the window,
 * then runs the dialog. The list holds no data of its own: its column callbacks ask Logique for
 * the line at paint time, and a click goes back to Logique by line number and column. Each change
 * of sort, filter or tick ends in Actualiser, which resets the row count, the sort caption and the
 * layout. The sort mode belongs to the logic class rather than to one dialog, so the next opening
 * starts from it.
 */
#include "screens/students/FicheSelectionAvecCocheEtDeploie.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <string>
#include <utility>

#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "data/tables/Familles.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/students/FiltresEleves.h"

namespace velcor::ecrans {

// When set, this function runs in place of exec() and its return value becomes the dialog's
// result. Executer calls it last, so it receives a form already filled, sorted and sized.
std::function<int(TFicheSelectionAvecCocheEtDeploie&)> ExecuterFicheSelectionAvecCoche;

namespace {

constexpr platform::TColor kGrisCoche = platform::RGB(225, 225, 225);
constexpr platform::TColor kJauneCoche = platform::RGB(255, 255, 193);
// Rows of 18 pixels leave room for the marks, which are 16 pixels high.
constexpr int kHauteurLigneCoche = 18;

QString TexteCoche(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// The two marks, drawn: a check in green (all) or in grey (some).
QPixmap MarqueCoche(bool tous) {
  // The 16 by 16 size is relied on by the column drawing, which centres the mark by stepping back
  // 8 pixels each way.
  QPixmap image(16, 16);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(tous ? QColor(0, 150, 0) : QColor(150, 150, 150), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath trait;
  trait.moveTo(3, 8.5);
  trait.lineTo(6.5, 12);
  trait.lineTo(13, 4);
  p.drawPath(trait);
  return image;
}

QPixmap FlecheMenuCoche() {
  QPixmap image(16, 12);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  const QPoint fleche[3] = {QPoint(3, 3), QPoint(13, 3), QPoint(8, 9)};
  p.drawPolygon(fleche, 3);
  return image;
}

bool ConsultationCoche() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The colour of the partition a group belongs to. Yellow stands in when the table is absent, the
// partition is not found or its colour is 0, so a stored black also shows as yellow. It runs
// during painting and moves the shared table's current record, hence the save and restore around
// the lookup; the early return comes before the save, which keeps the two paired.
platform::TColor CouleurPartitionCoche(uint32_t partie) {
  platform::TColor couleur = platform::clYellow;
  if (TablePartitions == nullptr) return couleur;
  const uint32_t numero = PartitionDeRessource(partie);
  SauverPositionPartitions();
  if (AllerAPartition(static_cast<int32_t>(numero)) && TablePartitions->Couleur != 0)
    couleur = static_cast<platform::TColor>(TablePartitions->Couleur);
  RestaurerPositionPartitions();
  return couleur;
}

// Empty when the number is not found. The name is copied out before the table's position is
// restored, since it is read from the current record.
std::string NomDeRessourceCoche(uint32_t ressource) {
  SauverPositionRessources();
  const std::string nom = XiAllerA(TableRessources, ressource) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessources();
  return nom;
}

// Wraps a drawing of the title as a column callback that acts on row 0 alone, the one fixed row
// set by Actualiser. The drawing is moved into the returned callback, so it lives as long as the
// column keeps it.
controls::TDessinColonne TitreCoche(std::function<void(QPainter&, const QRect&)> dessin) {
  return [dessin = std::move(dessin)](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                      controls::TListOrzDrawState) {
    if (row != 0) return;
    QPainter* p = l->Canvas();
    dessin(*p, platform::VersQRect(r));
  };
}

}  // namespace

// Builds the widgets and wires them; the lines themselves come later, in Executer. Members are
// initialised in declaration order, so the three panels must be declared before the widgets that
// take them as parents. The captions are translated here, once per dialog.
TFicheSelectionAvecCocheEtDeploie::TFicheSelectionAvecCocheEtDeploie(std::vector<uint32_t> eleves, QWidget* parent)
    : controls::TFicheModale(parent),
      PanelEntete(new QWidget(this)),
      CheckBoxExtrait(new QCheckBox(TexteCoche("EcrSelecUniquementExtraits"), PanelEntete)),
      PanelTri(new QWidget(this)),
      ImageMenu(new QLabel(PanelTri)),
      LabelMenu(new QLabel(TexteCoche("EcrSelecTriPar"), PanelTri)),
      LabelTri(new QLabel(PanelTri)),
      ImageTri(new QLabel(PanelTri)),
      ListePartieDiplome(new controls::TOrzStringList(this)),
      PopUpTri(new QMenu(this)),
      PanelBoutons(new QWidget(this)),
      BoutonAnnuler(new QPushButton(TexteCoche("SupConstFermer"), PanelBoutons)),
      BoutonValider(new QPushButton(TexteCoche("SupConstValider"), PanelBoutons)),
      eleves_(std::move(eleves)) {
  setObjectName(QStringLiteral("FicheSelectionAvecCocheEtDeploie"));
  setWindowTitle(TexteCoche("EcrAffLstPartiesDiplomeTDOption"));
  PanelEntete->setObjectName(QStringLiteral("PanelEntete"));
  CheckBoxExtrait->setObjectName(QStringLiteral("CheckBoxExtrait"));
  PanelTri->setObjectName(QStringLiteral("PanelTri"));
  ListePartieDiplome->setObjectName(QStringLiteral("ListePartieDiplome"));
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  ImageMenu->setPixmap(FlecheMenuCoche());
  ImageTri->setPixmap(MarqueCoche(true));
  QFont gras = LabelTri->font();
  gras.setBold(true);
  LabelTri->setFont(gras);
  // The strip and its four labels act as one button, so each is watched by eventFilter. The casts
  // give the braced list a single element type.
  for (QWidget* w : {static_cast<QWidget*>(PanelTri), static_cast<QWidget*>(ImageMenu),
                     static_cast<QWidget*>(LabelMenu), static_cast<QWidget*>(LabelTri),
                     static_cast<QWidget*>(ImageTri)})
    w->installEventFilter(this);
  // The access mode is read once, at construction; clicks and validation then test this copy.
  Logique.Consultation = ConsultationCoche();
  ListePartieDiplome->SetOrzOptions(controls::AvecModification);
  ListePartieDiplome->SetDefaultRowHeight(kHauteurLigneCoche);
  ListePartieDiplome->SetScrollBars(controls::ssVertical);
  ListePartieDiplome->SetFixedCols(0);
  ListePartieDiplome->ShowHint = true;
  ListePartieDiplome->OnClick = [this](controls::TOrzCustomList*) {
    const controls::TListCoord c = ListePartieDiplome->Current();
    const std::string nom = ListePartieDiplome->NomColonneAffichee(c.X + 1);
    ListePartieDiplomeClick(nom == "1" ? 1 : nom == "2" ? 2 : 0, c.Y - ListePartieDiplome->FixedRows() + 1);
  };
  // Each request to edit a cell in place is answered false; ticks change through OnClick instead.
  ListePartieDiplome->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) { return false; };
  BoutonAnnuler->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  connect(CheckBoxExtrait, &QCheckBox::clicked, this, [this] { CheckBoxExtraitClick(); });
  // The action's data carries the sort mode: one of the three constants or a class family's
  // number.
  connect(PopUpTri, &QMenu::triggered, this, [this](QAction* a) { ChoisirTri(a->data().toInt()); });
  DefinirColonnes();
}

// Defines the four columns afresh, removing the old ones first so that it can be called again.
// Their names "1" and "2" are what the click handler tests, so renaming one here means changing it
// there too. The callbacks capture this form and look the line up at each paint, so no line
// pointer outlives a rebuild of the lines.
void TFicheSelectionAvecCocheEtDeploie::DefinirColonnes() {
  controls::TOrzStringList* l = ListePartieDiplome;
  l->SupprimerColonnes();
  // The same row-to-line conversion as in the click handler; the two must agree, or a click would
  // act on another line than the one drawn.
  const auto ligne = [this](controls::TOrzStringList* liste, int row) {
    return Logique.LigneAffichee(row - liste->FixedRows() + 1);
  };
  // The key is captured as a bare pointer and translated at paint time, so it must be a string
  // that outlives the column, such as a literal.
  const auto titreTexte = [](const char* cle) {
    return TitreCoche([cle](QPainter& p, const QRect& r) {
      QFont f = p.font();
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, TexteCoche(cle));
    });
  };
  const controls::TDessinColonne rien;
  l->AjouterColonne(
      "1", 25, TitreCoche([](QPainter& p, const QRect& r) { p.drawPixmap(r.center() - QPoint(8, 8), MarqueCoche(true)); }),
      rien,
      [ligne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
        const LigneSelectionCoche* x = ligne(liste, row);
        QPainter* p = liste->Canvas();
        const QRect q = platform::VersQRect(r);
        // The background is painted before the test below, so a row without a mark, or without a
        // line, still gets its fill.
        p->fillRect(q, platform::VersQColor(x != nullptr && x->EstRubrique() ? kJauneCoche : platform::clWhite));
        if (x == nullptr || x->EstRubrique() || (!x->Tous && !x->Certains)) return;
        // The full mark wins when both flags are set. In a 25 by 18 rectangle at the origin the
        // centre is (12, 8), so the 16-pixel mark starts at (4, 0).
        p->drawPixmap(q.center() - QPoint(8, 8), MarqueCoche(x->Tous));
      },
      nullptr, std::string());
  l->AjouterColonne(
      "2", 300, titreTexte("SupConstClasse"), rien,
      [this, ligne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                    controls::TListOrzDrawState) {
        const LigneSelectionCoche* x = ligne(liste, row);
        if (x == nullptr) return;
        platform::Canevas c(*liste->Canvas());
        if (x->EstRubrique()) {
          c.Brush.Couleur = kJauneCoche;
          c.FillRect(r);
          c.Font.Gras = true;
          c.Font.Couleur = platform::clBlack;
          // Only a positive section number has a name to look up; zero or less takes the caption
          // for lines without a section, which also keeps the cast to unsigned from seeing a
          // negative value.
          const std::string texte = x->Rubrique > 0 ? NomSousFamille(static_cast<uint32_t>(x->Rubrique))
                                                    : TraduireCle("SupConstSans_rubrique2");
          controls::DessinerTexteCellule(c, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
          return;
        }
        if (x->EstClasse()) {
          c.Brush.Couleur = kGrisCoche;
          c.FillRect(r);
          c.Font.Couleur = platform::clBlack;
          controls::DessinerTexteCellule(c, r, 2, 2, NomDeRessourceCoche(x->Classe),
                                         platform::DT_SINGLELINE | platform::DT_LEFT);
          // The plus sign goes in a 20-pixel box at the right edge, after the name, so it stays on
          // top of a long one.
          if (Logique.ClasseDeployable(x->Classe)) {
            const QRect q = platform::VersQRect(r);
            QPainter* p = liste->Canvas();
            const QRect boite(q.right() - 20, q.top() + (q.height() - 16) / 2, 20, 16);
            p->setPen(Qt::black);
            p->drawText(boite, Qt::AlignCenter, QStringLiteral("+"));
          }
          return;
        }
        c.Brush.Couleur = platform::clWhite;
        c.FillRect(r);
        c.Font.Italique = true;
        c.Font.Couleur = platform::clBlack;
        // The leading spaces keep the text clear of the colour bar, which is 5 pixels wide and
        // starts 10 pixels from the left. The bar is drawn last because the row's fill would cover
        // it.
        controls::DessinerTexteCellule(c, r, 2, 2,
                                       "     " + LibelleGroupeOuPartieDe(x->Partie, false,
                                                                         ServicesTextes.ListeClassesAvecPartition(), false),
                                       platform::DT_SINGLELINE | platform::DT_LEFT);
        const QRect q = platform::VersQRect(r);
        liste->Canvas()->fillRect(QRect(q.left() + 10, q.top() + (q.height() - 7) / 2, 5, 7),
                                  platform::VersQColor(CouleurPartitionCoche(x->Partie)));
      },
      nullptr, std::string());
  l->AjouterColonne(
      "3", 50, titreTexte("SupColonEffEleveCourt"), rien,
      [ligne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
        const LigneSelectionCoche* x = ligne(liste, row);
        if (x == nullptr) return;
        platform::Canevas c(*liste->Canvas());
        c.Brush.Couleur = x->EstRubrique() ? kJauneCoche : kGrisCoche;
        c.FillRect(r);
        if (x->EstRubrique()) return;
        c.Font.Italique = true;
        c.Font.Couleur = platform::clBlack;
        // The trailing space holds the right-aligned figure off the cell's edge.
        controls::DessinerTexteCellule(c, r, 2, 2, std::to_string(x->Effectif) + " ",
                                       platform::DT_SINGLELINE | platform::DT_RIGHT);
      },
      nullptr, TraduireCle("EcrAffLstPartiesHintNbEtu"));
  // A blank column as wide as the style's scroll bar; being a column, it is counted in the window
  // width that Executer adds up.
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  l->AjouterColonne(
      "4", barre, controls::TDessinColonne(), rien,
      [](controls::TOrzStringList* liste, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        liste->Canvas()->fillRect(platform::VersQRect(r), Qt::white);
      },
      nullptr, std::string());
}

// Brings the display in line with Logique after any change. The list gets at least one row before
// one is declared fixed. The layout is redone because the sort caption's new width moves the mark
// beside it, which shows for the assignment sort alone.
void TFicheSelectionAvecCocheEtDeploie::Actualiser() {
  controls::TOrzStringList* l = ListePartieDiplome;
  if (l->RowCount() < 1) l->SetRowCount(1);
  l->SetFixedRows(1);
  l->ActualiserLignes(Logique.NombreLignesAffichees(), 0, 0);
  LabelTri->setText(platform::VersQString(TSelectionAvecCocheEtDeploie::LibelleTri(TSelectionAvecCocheEtDeploie::ModeTri)));
  LabelTri->adjustSize();
  ImageTri->setVisible(TSelectionAvecCocheEtDeploie::ModeTri == kTriAffectation);
  Disposer();
  l->update();
}

void TFicheSelectionAvecCocheEtDeploie::ChoisirTri(int32_t mode) {
  Logique.TrierSelection(mode);
  Actualiser();
}

// Rebuilt at each click, so it lists the class families as they are then. Family numbers share the
// tag with the three sort constants, so the two sets of values must not overlap.
void TFicheSelectionAvecCocheEtDeploie::ConstruireMenuTri() {
  PopUpTri->clear();
  const auto ajouter = [this](const QString& texte, int tag) {
    QAction* a = PopUpTri->addAction(texte);
    a->setData(tag);
  };
  ajouter(TexteCoche("FicheSelectionAvecCocheEtDeploieAffectation"), kTriAffectation);
  ajouter(TexteCoche("SupColonNomLong"), kTriNom);
  ajouter(TexteCoche("SupColonEffEleveCourt"), kTriEffectif);
  std::vector<std::pair<uint32_t, std::string>> familles;
  // The callback captures nothing, so the vector reaches it through the untyped pointer given as
  // the last argument.
  if (TableFamilles != nullptr)
    ParcourirFamillesDuGenre(
        kFamilleClasses,
        [](void* d) {
          static_cast<std::vector<std::pair<uint32_t, std::string>>*>(d)->emplace_back(XiNumeroCourant(TableFamilles),
                                                                                       NomFamilleCourante());
          return false;
        },
        &familles);
  if (familles.empty()) return;
  // A separator cannot be triggered, so its tag does not reach ChoisirTri.
  PopUpTri->addSeparator()->setData(-10);
  for (const auto& [famille, nom] : familles) ajouter(platform::VersQString(nom), static_cast<int>(famille));
}

void TFicheSelectionAvecCocheEtDeploie::CheckBoxExtraitClick() {
  Logique.FiltrerExtraits(CheckBoxExtrait->isChecked());
  Actualiser();
}

// In consultation mode the click is dropped before it reaches the logic, so the ticks stay as they
// were.
void TFicheSelectionAvecCocheEtDeploie::ListePartieDiplomeClick(int colonne, int32_t n) {
  if (Logique.Consultation) return;
  Logique.Cliquer(n, colonne);
  Actualiser();
}

// In consultation mode this returns without closing the form. Otherwise the assignments are
// applied first, then the form is hidden so that the message about a partial assignment appears
// without it. The result is mrOk even when some assignments failed, so a caller cannot tell the
// two cases apart by it.
void TFicheSelectionAvecCocheEtDeploie::BoutonValiderClick() {
  if (Logique.Consultation) return;
  const int32_t problemes = Logique.AppliquerAffectations();
  hide();
  if (problemes != 0)
    controls::OrzMessageDlg(true, TraduireCle("FicheSelectionAvecCocheEtDeploieProblemeAffectations"),
                            TraduireCle("FicheSelectionAvecCocheEtDeploieAffectationPartielle"), controls::GM_Information,
                            controls::mdbOk);
  done(controls::mrOk);
}

// A press on the sort strip opens the menu at the list's top left corner, just under the strip,
// and is consumed; other events go to the base class.
bool TFicheSelectionAvecCocheEtDeploie::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress &&
      (objet == PanelTri || objet == ImageMenu || objet == LabelMenu || objet == LabelTri || objet == ImageTri)) {
    ConstruireMenuTri();
    PopUpTri->popup(ListePartieDiplome->mapToGlobal(QPoint(0, 0)));
    return true;
  }
  return controls::TFicheModale::eventFilter(objet, e);
}

void TFicheSelectionAvecCocheEtDeploie::resizeEvent(QResizeEvent* e) {
  controls::TFicheModale::resizeEvent(e);
  Disposer();
}

void TFicheSelectionAvecCocheEtDeploie::Disposer() {
  const int w = width();
  int y = 0;
  // Before the dialog is shown, isVisible() is false even for a panel that will appear; isHidden()
  // tells whether it was hidden explicitly. Executer lays the form out before showing it, so the
  // second test is the one that counts there.
  if (PanelEntete->isVisible() || !PanelEntete->isHidden()) {
    PanelEntete->setGeometry(0, 0, w, 26);
    CheckBoxExtrait->setGeometry(8, 4, w - 16, 18);
    y = 26;
  }
  PanelTri->setGeometry(0, y, w, 24);
  ImageMenu->setGeometry(4, 6, 16, 12);
  LabelMenu->adjustSize();
  LabelMenu->move(24, (24 - LabelMenu->height()) / 2);
  LabelTri->adjustSize();
  LabelTri->move(LabelMenu->x() + LabelMenu->width() + 4, (24 - LabelTri->height()) / 2);
  ImageTri->setGeometry(LabelTri->x() + LabelTri->width() + 4, 4, 16, 16);
  y += 24;
  const int bas = 33;
  // The list takes what the strips leave, with a floor of 40 pixels. At a height of 480 with the
  // header, y is 26 + 24 = 50 and the list gets 480 - 50 - 33 = 397; without the header, 423.
  ListePartieDiplome->setGeometry(5, y, w - 10, std::max(height() - y - bas, 40));
  PanelBoutons->setGeometry(0, height() - bas, w, bas);
  // Each button takes half of the strip, Fermer on the left.
  BoutonAnnuler->setGeometry(4, 4, w / 2 - 6, bas - 8);
  // For a width of 400 the left button covers 4 to 198 and the right one 202 to 396, leaving equal
  // margins and a gap of 4.
  BoutonValider->setGeometry(w / 2 + 2, 4, w / 2 - 6, bas - 8);
}

// Fills and runs the dialog, returning its result; the extracts box appears only when entete is 1.
// The lines must be built before they are sorted and unfolded, and the window sized before it is
// centred, since the centring uses its own rectangle.
int TFicheSelectionAvecCocheEtDeploie::Executer(int entete) {
  PanelEntete->setVisible(entete == 1);
  Logique.ApresChangement = &RafraichirApresAppartenances;
  Logique.ConstruireLignesSelection(eleves_);
  Logique.TrierSelection(TSelectionAvecCocheEtDeploie::ModeTri);
  Logique.DeployerClassesAffectees();
  // The starting 10 is the list's two side margins of 5 set in Disposer. With columns of 25, 300,
  // 50 and a 17-pixel scroll bar, the window is 402 wide.
  int largeur = 10;
  for (int n = 1; n <= ListePartieDiplome->NombreColonnes(); ++n) largeur += ListePartieDiplome->LargeurColonne(n);
  resize(largeur, 480);
  // Centred on the active window; with none, the position is left alone.
  if (QWidget* principale = QApplication::activeWindow(); principale != nullptr && principale != this)
    move(principale->geometry().center() - rect().center());
  Actualiser();
  if (ExecuterFicheSelectionAvecCoche) return ExecuterFicheSelectionAvecCoche(*this);
  return exec();
}

}  // namespace velcor::ecrans
