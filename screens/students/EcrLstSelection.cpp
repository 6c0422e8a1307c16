/*
 * Runs a pick list in a nested event loop and carries the chosen students out of it.
 * AfficherListeSelection creates the window, lets a configuration plug in columns and callbacks,
 * sizes it, then pumps events until ModalResult leaves mrNone. The user's ways of ending converge
 * on Valider, which keeps the first result and, for students, copies the selection into a static
 * set that outlives the window. Sort and filter choices sit in OptionsSelection, so the next
 * showing starts from them. Data ranks count from 1 below the fixed rows, while grid rows count
 * from 0 and include them.
 */
#include "screens/students/EcrLstSelection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

#include "controls/Dessin.h"
#include "controls/FicheModale.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/common/ServicesEleves.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

TFicheListeSelection* FicheListeSelection = nullptr;

namespace {

constexpr int kHauteurBoutonsListeSelection = 33;
constexpr int kHauteurCaseListeSelection = 18;

// One set, initialised on first use and kept until the program ends. It is handed out by reference
// and the next student configuration empties it, so a caller uses the result before showing
// another student list.
EnsembleCardinaux& ChoisisListeSelection() {
  static EnsembleCardinaux choisis = [] {
    EnsembleCardinaux e;
    EnsembleInitialiser(e);
    return e;
  }();
  return choisis;
}

bool ListesModifiablesSelection() { return reseau::ModeAccesCourant != reseau::ModeConsultation; }

int32_t HauteurLigneSelection() { return HauteurLigneListe(shell::Travail.ClasseHauteur); }

}  // namespace

EnsembleCardinaux& ElevesChoisisListeSelection() { return ChoisisListeSelection(); }

// Counts between 5 and 10 data rows whatever `n` is, each one pixel taller than `hauteurLigne`,
// and never answers less than 300. One fixed row, 20 students, rows of 24 and buttons of 33 give
// (1 + 10) * 25 + 4 + 33 + 26 = 338; with 3 students the sum is 213, raised to 300.
int32_t HauteurListeSelection(int32_t fixes, int32_t n, int32_t hauteurLigne, int32_t boutons) {
  const int32_t k = n > 10 ? 10 : (n >= 5 ? n : 5);
  const int32_t h = (fixes + k) * (hauteurLigne + 1) + 4 + boutons + 26;
  return std::max(h, 300);
}

// The buttons take PanelBouton as their parent, so it must stay declared before them: members are
// initialised in declaration order. The comment and the filter panel start hidden, and
// DisposerListeSelection shows them once they have contents.
TFicheListeSelection::TFicheListeSelection()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ListeSelection(new controls::TOrzSortedStringList(this)),
      PanelBouton(new QWidget(this)),
      BtnValider(new QPushButton(PanelBouton)),
      BtnAnnuler(new QPushButton(PanelBouton)),
      PanelFiltre(new QWidget(this)),
      MemoCommentaire(new QPlainTextEdit(this)) {
  setObjectName("FicheListeSelection");
  ListeSelection->setObjectName("ListeSelection");
  PanelBouton->setObjectName("PanelBouton");
  BtnValider->setObjectName("BtnValider");
  BtnAnnuler->setObjectName("BtnAnnuler");
  PanelFiltre->setObjectName("PanelFiltre");
  MemoCommentaire->setObjectName("MemoCommentaire");
  BtnValider->setText(platform::VersQString(TraduireCle("EcrLstSelectionValider")));
  BtnAnnuler->setText(platform::VersQString(TraduireCle("EcrLstSelectionAnnuler")));
  BtnValider->setDefault(true);
  MemoCommentaire->setReadOnly(true);
  MemoCommentaire->hide();
  PanelFiltre->hide();
  ListeSelection->SetFixedCols(0);
  ListeSelection->SetScrollBars(controls::ssVertical);
  QFont police = ListeSelection->Liste->font();
  police.setPointSize(TaillePoliceListe(shell::Travail.ClasseLargeur, !shell::PolicesNormales));
  ListeSelection->Liste->setFont(police);
  ListeSelection->SetDefaultRowHeight(HauteurLigneSelection());
  connect(BtnValider, &QPushButton::clicked, this, [this] { Valider(controls::mrOk); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { Valider(controls::mrCancel); });
  controls::TOrzSortedStringList* l = ListeSelection;
  // The list's events are bound once, here, before any configuration has run. Each handler
  // therefore tests its plugged routine at the moment of the event, because calling an empty
  // std::function would throw.
  l->SurSelection = [this](controls::TOrzSortedStringList*) {
    if (Selection) Selection();
  };
  l->SurSauverPointeurs = [this](controls::TOrzSortedStringList*) {
    if (SauverPointeurs) SauverPointeurs();
  };
  l->SurRestaurerPointeurs = [this](controls::TOrzSortedStringList*) {
    if (RestaurerPointeurs) RestaurerPointeurs();
  };
  l->SurAccederAuPremier = [this](controls::TOrzSortedStringList*, controls::TListCoord c) {
    return PremiereLigne ? PremiereLigne(c.Y) : false;
  };
  l->SurAvancer = [this](controls::TOrzSortedStringList*, controls::TListCoord c) {
    return LigneSuivante ? LigneSuivante(c.Y) : false;
  };
  l->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) {
    if (Trier) Trier();
  };
  l->SurAccederInfoFantome = [this](controls::TOrzSortedStringList*, int col, int row) {
    return TexteFantome ? TexteFantome(col, row) : std::string();
  };
  // Turns a rank counted from 1 into a grid row counted from 0: rank 3 is row 3 under one fixed
  // row and row 4 under two. A negative rank means no match and becomes -1.
  l->SurParseur = [this](controls::TOrzSortedStringList* liste, const std::string& texte) {
    if (!Parseur) return -1;
    const int32_t rang = Parseur(texte);
    return rang < 0 ? -1 : rang + liste->FixedRows() - 1;
  };
  l->SurSuppression = [this](controls::TOrzSortedStringList*) {
    if (Suppression) Suppression();
  };
  l->OnDblClick = [this](controls::TOrzSortedStringList*) { DoubleClicListe(); };
  l->Liste->installEventFilter(this);
}

TFicheListeSelection::~TFicheListeSelection() = default;

// The first result wins. ModalResult is set before hide(), since hiding can bring an activation
// change whose handler would otherwise cancel a list just validated. Fermeture runs last, when the
// chosen set is already filled.
void TFicheListeSelection::Valider(int resultat) {
  if (ModalResult != controls::mrNone) return;
  ModalResult = resultat;
  if (resultat == controls::mrOk && ModeEleves) {
    // The set is rebuilt from the rows while the window still exists; after a Cancel it stays
    // empty, as the configuration left it.
    EnsembleCardinaux& choisis = ChoisisListeSelection();
    EnsembleVider(choisis);
    for (uint32_t e : ElevesSelectionnes()) EnsembleAjouter(e, choisis);
  }
  hide();
  if (Fermeture) Fermeture();
}

// Walks the selection by its position from 1 and converts each row to a student. Rows that answer
// 0 stand for no student and are left out, so the result can be shorter than the selection.
std::vector<uint32_t> TFicheListeSelection::ElevesSelectionnes() const {
  std::vector<uint32_t> eleves;
  for (int i = 1; i <= ListeSelection->NombreSelectionnes(); ++i) {
    const uint32_t e = LignesEleves.EleveDeLigne(ListeSelection->LigneSelectionnee(i));
    if (e != 0) eleves.push_back(e);
  }
  return eleves;
}

// Students that no longer have a row are dropped silently. Selection is called at the end even if
// nothing was reselected, so that the state of Validate follows an emptied selection.
void TFicheListeSelection::SelectionnerEleves(const std::vector<uint32_t>& eleves) {
  ListeSelection->ViderSelection();
  for (uint32_t e : eleves) {
    const int32_t rang = LignesEleves.RangDeEleve(e);
    if (rang > 0) ListeSelection->SelectionnerLigne(rang);
  }
  if (Selection) Selection();
}

void TFicheListeSelection::Actualiser() {
  if (!ModeEleves) {
    DisposerListeSelection(this, pos(), Commentaire);
    return;
  }
  // The selection is kept as student records, not rows: after the refill the same row number may
  // stand for another student.
  const std::vector<uint32_t> garde = ElevesSelectionnes();
  LignesEleves.Remplir(LignesEleves.Cible(), ListesModifiablesSelection());
  NombreLignes = LignesEleves.Nombre();
  ListeSelection->ActualiserLignes(NombreLignes, 2, 0);
  ListeSelection->Liste->viewport()->update();
  SelectionnerEleves(garde);
}

void TFicheListeSelection::AfficherElevesLibresUniquement(QCheckBox* caseACocher) {
  // The option is stored before the refill, and it also gives the box its starting state at the
  // next showing.
  OptionsSelection.AfficherElevesSansClasse = caseACocher->isChecked();
  Actualiser();
}

// Arrows replace the whole selection by a single row, starting from the first selected one. They
// answer true even at either end of the list, so the list's own key handling does not run as well.
bool TFicheListeSelection::ToucheListe(uint16_t touche) {
  const int fixes = ListeSelection->FixedRows();
  const int n = ListeSelection->NombreSelectionnes();
  const int premiere = n > 0 ? ListeSelection->LigneSelectionnee(1) : 0;
  auto seule = [this](int ligne) {
    ListeSelection->ViderSelection();
    ListeSelection->SelectionnerLigne(ligne);
    // The current cell moves with the selection; rank 1 under two fixed rows is grid row 2.
    ListeSelection->Liste->ChangerCelluleCourante(0, ligne + ListeSelection->FixedRows() - 1, true, true);
    if (Selection) Selection();
  };
  switch (touche) {
    case 0x0D:
      // With nothing selected, Enter is left to the list. Otherwise it only moves the focus to
      // Validate and does not close the window.
      if (n == 0) return false;
      BtnValider->setFocus();
      return true;
    case 0x26:
      if (n == 0) {
        if (NombreLignes > 0) seule(1);
      } else if (premiere >= 2) {
        seule(premiere - 1);
      }
      return true;
    case 0x28: {
      // The last rank from which one can still go down: with 6 grid rows and 1 fixed, the limit is
      // 4, so rank 4 moves to 5 and rank 5 stays.
      const int limite = ListeSelection->RowCount() - fixes - 1;
      if (n == 0) {
        if (NombreLignes > 0) seule(1);
      } else if (premiere <= limite) {
        seule(premiere + 1);
      }
      return true;
    }
    default: return false;
  }
}

// In the student mode a double click validates only if the first selected row stands for a
// student.
void TFicheListeSelection::DoubleClicListe() {
  const int n = ListeSelection->NombreSelectionnes();
  if (n == 0) return;
  if (ModeEleves) {
    if (LignesEleves.EleveDeLigne(ListeSelection->LigneSelectionnee(1)) != 0) Valider(controls::mrOk);
    return;
  }
  if ((ListeSelection->OrzOptions() & controls::AvecModification) == 0) Valider(controls::mrOk);
}

// The test on a null active window matters: when the activation goes to another application, none
// of ours is active and the pop-up stays open. Only another window of this application cancels it.
void TFicheListeSelection::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // A click elsewhere cancels the pop-up, unless it was validated.
  if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
      QApplication::activeWindow() != nullptr && QApplication::activeWindow() != this &&
      ModalResult == controls::mrNone)
    Valider(controls::mrCancel);
}

// Closing from the title bar must set a result, otherwise the loop in AfficherListeSelection would
// go on waiting for a hidden window.
void TFicheListeSelection::closeEvent(QCloseEvent* e) {
  if (ModalResult == controls::mrNone) Valider(controls::mrCancel);
  e->accept();
}

// Sees the keys before the list does. Answering true consumes the key; a key that ToucheListe
// refuses goes on to the list.
bool TFicheListeSelection::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeSelection->Liste && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    uint16_t code = 0;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) code = 0x0D;
    else if (k->key() == Qt::Key_Up) code = 0x26;
    else if (k->key() == Qt::Key_Down) code = 0x28;
    else if (k->key() == Qt::Key_Escape) {
      Valider(controls::mrCancel);
      return true;
    }
    if (code != 0 && ToucheListe(code)) return true;
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheListeSelection::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Stacks from the bottom up: buttons, then filters, then comment, and the list takes what remains,
// never less than 0. For a width of 312 each button is 150 wide, at 4 and at 158, which leaves 4
// on the right.
void TFicheListeSelection::Disposer() {
  const int w = width();
  int bas = height() - kHauteurBoutonsListeSelection;
  PanelBouton->setGeometry(0, bas, w, kHauteurBoutonsListeSelection);
  const int lb = std::max(60, (w - 12) / 2);
  BtnValider->setGeometry(4, 4, lb, kHauteurBoutonsListeSelection - 8);
  BtnAnnuler->setGeometry(8 + lb, 4, w - 12 - lb, kHauteurBoutonsListeSelection - 8);
  // isVisibleTo tells whether the panel would show with the window, so the layout is also right
  // before the window itself is shown.
  if (PanelFiltre->isVisibleTo(this)) {
    bas -= PanelFiltre->height();
    PanelFiltre->setGeometry(0, bas, w, PanelFiltre->height());
  }
  if (MemoCommentaire->isVisibleTo(this)) {
    bas -= MemoCommentaire->height();
    MemoCommentaire->setGeometry(0, bas, w, MemoCommentaire->height());
  }
  ListeSelection->setGeometry(0, 0, w, std::max(0, bas));
  ListeSelection->Disposer();
}

// The box belongs to PanelFiltre, which frees it. Each column has its own counter, which sets the
// height of the next box: the second one on the left is at 2 + 18 = 20.
QCheckBox* AjouterCaseFiltre(TFicheListeSelection* fiche, const std::string& caption, bool coche,
                             const std::function<void(QCheckBox*)>& clic, bool colonneDroite, bool active) {
  auto* c = new QCheckBox(platform::VersQString(caption), fiche->PanelFiltre);
  c->setChecked(coche);
  c->setEnabled(active);
  const int largeur = std::max(200, fiche->width());
  int32_t& compte = colonneDroite ? fiche->CasesDroite : fiche->CasesGauche;
  const int x = colonneDroite ? largeur / 2 : 10;
  c->setGeometry(x, 2 + compte * kHauteurCaseListeSelection, colonneDroite ? largeur / 2 - 10 : largeur - 20,
                 kHauteurCaseListeSelection);
  ++compte;
  // The window is the connection's context object, so the routine cannot run after the window is
  // destroyed.
  if (clic) QObject::connect(c, &QCheckBox::clicked, fiche, [c, clic] { clic(c); });
  // The panel follows the longer column: two boxes on the left and one on the right give 18 * 2 +
  // 5 = 41.
  fiche->PanelFiltre->setFixedHeight(kHauteurCaseListeSelection * std::max(fiche->CasesGauche, fiche->CasesDroite) + 5);
  return c;
}

// Can be called again on a window already shown, as Actualiser does outside the student mode. The
// configuration must have set the options, columns, NombreLignes and check boxes before, since the
// size is computed from them.
void DisposerListeSelection(TFicheListeSelection* fiche, QPoint point, const std::string& commentaire) {
  controls::TOrzSortedStringList* l = fiche->ListeSelection;
  const bool creation = (l->OrzOptions() & controls::AvecCreation) != 0;
  const int fixes = creation ? 2 : 1;
  // Rows are added first so that the fixed rows never outnumber the rows of the grid. A creation
  // row counts as a second fixed row.
  if (l->RowCount() < fixes) l->SetRowCount(fixes);
  l->SetFixedRows(fixes);
  const int hauteurLigne = l->DefaultRowHeight();
  int hauteur = HauteurListeSelection(fixes, fiche->NombreLignes, hauteurLigne, kHauteurBoutonsListeSelection);
  const int totale = l->LargeurTotale();
  // Columns totalling 600 give 608, and a total of 100 gives the minimum of 160, before the scroll
  // bar is added.
  int largeur = totale >= 152 ? totale + 8 : 160;
  // The vertical scroll bar takes its width beside the columns.
  largeur += fiche->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // `commentaire` may be this very member, when Actualiser passes it back; assigning a string to
  // itself leaves it unchanged.
  fiche->Commentaire = commentaire;
  if (!commentaire.empty()) {
    const QFontMetrics m(fiche->MemoCommentaire->font());
    // One line more than there are line breaks: "a\nb" counts 2, so a font height of 14 gives 15 *
    // 2 + 5 = 35 plus the frame. Lines that wrap are not counted.
    const int lignes = static_cast<int>(std::count(commentaire.begin(), commentaire.end(), '\n')) + 1;
    const int h = (m.height() + 1) * lignes + 5 + 2 * fiche->MemoCommentaire->frameWidth();
    fiche->MemoCommentaire->setPlainText(platform::VersQString(commentaire));
    fiche->MemoCommentaire->setFixedHeight(h);
    fiche->MemoCommentaire->show();
    hauteur += h;
  } else {
    fiche->MemoCommentaire->hide();
  }
  const bool filtres = fiche->CasesGauche + fiche->CasesDroite > 0;
  fiche->PanelFiltre->setVisible(filtres);
  if (filtres) hauteur += fiche->PanelFiltre->height();
  fiche->resize(largeur, std::max(hauteur, 300));
  fiche->move(point);
}

// Without a configuration it answers Cancel before creating anything, and `siNonAffichee` is not
// called. That routine runs only when the list is empty and `afficherMemeVide` is false;
// `fermeture` is not called then, as it goes through Valider.
int AfficherListeSelection(int32_t argument, QPoint point, const std::string& caption,
                           const std::function<void(int32_t, int32_t)>& siNonAffichee, bool afficherMemeVide,
                           const std::function<void()>& fermeture, const ConfigurationListeSelection& configuration,
                           const std::string& commentaire) {
  if (!configuration) return controls::mrCancel;
  CreerFiche(FicheListeSelection);
  TFicheListeSelection* f = FicheListeSelection;
  f->setWindowTitle(platform::VersQString(caption));
  f->CasesGauche = f->CasesDroite = 0;
  // Fermeture is plugged in only after the configuration and the layout, so nothing they do can
  // trigger the caller's routine.
  f->Fermeture = nullptr;
  f->ListeSelection->SupprimerColonnes();
  configuration(f, argument);
  f->ListeSelection->SetOrzOptions(f->ListeSelection->OrzOptions() | controls::AvecModification);
  DisposerListeSelection(f, point, commentaire);
  f->Fermeture = fermeture;
  f->ModalResult = controls::mrNone;
  int resultat = controls::mrCancel;
  if (afficherMemeVide || f->NombreLignes > 0) {
    f->show();
    f->ListeSelection->ActualiserLignes(f->NombreLignes, 2, 0);
    if (f->Selection) f->Selection();
    f->activateWindow();
    f->ListeSelection->Liste->setFocus();
    // Events are processed here until Valider sets a result, so the caller is blocked while the
    // other windows stay alive. WaitForMoreEvents sleeps between events instead of spinning.
    while (f->ModalResult == controls::mrNone) {
      if (QCoreApplication::closingDown()) {
        f->ModalResult = controls::mrCancel;
        break;
      }
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    f->hide();
    // The result is read before DetruireFiche, after which the window must not be used.
    resultat = f->ModalResult;
  } else if (siNonAffichee) {
    siNonAffichee(argument, 0);
  }
  DetruireFiche(FicheListeSelection);
  return resultat;
}

// Takes the two sort columns from the list, remembers them and sorts the rows. The selection is
// saved as students beforehand, because sorting moves them to other rows.
void AppliquerTriSelection(TFicheListeSelection* fiche) {
  controls::TOrzSortedStringList* l = fiche->ListeSelection;
  OptionsSelection.ColonneTri1 = l->ColonneTriee(1);
  OptionsSelection.ColonneTri2 = l->ColonneTriee(2);
  const std::vector<uint32_t> garde = fiche->ElevesSelectionnes();
  fiche->LignesEleves.Trier(OptionsSelection.ColonneTri1, OptionsSelection.ColonneTri2);
  l->Liste->viewport()->update();
  fiche->SelectionnerEleves(garde);
}

// `cible` is the resource the students are to join. The title set here replaces the caption given
// to AfficherListeSelection. The callbacks capture the window, so they must not outlive it.
void ConfigurerSelectionEleves(TFicheListeSelection* fiche, int32_t cible) {
  fiche->ModeEleves = true;
  EnsembleVider(ChoisisListeSelection());
  const bool modifiables = ListesModifiablesSelection();
  fiche->LignesEleves.Remplir(static_cast<uint32_t>(cible), modifiables);
  fiche->setWindowTitle(platform::VersQString(TraduireCle("EcrLstSelectionEleves")));
  controls::TOrzSortedStringList* l = fiche->ListeSelection;
  l->SetOrzOptions(controls::AvecMultiSelec);
  const auto titre = [](const char* cle) {
    return [cle](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
      if (row != 0) return;
      platform::Canevas cv(*liste->Canvas());
      cv.Font.Gras = true;
      cv.Font.Couleur = liste->isEnabled() ? platform::clBlack : platform::clGray;
      controls::DessinerTexteCellule(cv, r, 2, 2, TraduireCle(cle), platform::DT_SINGLELINE | platform::DT_CENTER);
    };
  };
  // The column name is captured by value because the drawing routine runs long after this call.
  // Rows are looked up at each painting, so a refill or a sort needs no new columns.
  const auto cellule = [fiche](const std::string colonne) {
    return [fiche, colonne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                            controls::TListOrzDrawState etat) {
      const LigneSelectionEleve* ligne = fiche->LignesEleves.Ligne(row - liste->FixedRows() + 1);
      if (ligne == nullptr || ligne->Affichee == 0 || TableEleves == nullptr) return;
      const bool choisie = (etat & controls::gdSelected) != 0;
      platform::Canevas cv(*liste->Canvas());
      // Painting moves the table to the student of each row, so the current record is saved and
      // put back; otherwise a repaint would change the record other code is working on.
      XiSauverPosition(TableEleves);
      std::string texte;
      bool rouge = false;
      if (XiAllerA(TableEleves, ligne->Element)) {
        if (colonne == kColonneSelectionDiplome) {
          texte = ListeClassesEleveCourant();
        } else {
          texte = texte_court::Lire(colonne == kColonneSelectionNom ? TableEleves->Nom : TableEleves->Prenom, 25);
          // Names of students without a class are red, except on a selected row, where the
          // highlight colour wins.
          rouge = !choisie && !EleveCourantAvecClasse();
        }
      }
      XiRestaurerPosition(TableEleves);
      cv.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      cv.FillRect(r);
      cv.Font.Couleur = choisie ? platform::clHighlightText : (rouge ? platform::clRed : platform::clBlack);
      controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
    };
  };
  l->AjouterColonne(kColonneSelectionNom, 150, titre("SupConstNom1"), nullptr, cellule(kColonneSelectionNom), nullptr,
                    "");
  l->AjouterColonne(kColonneSelectionPrenom, 150, titre("EcrlstSelectionPrenom"), nullptr,
                    cellule(kColonneSelectionPrenom), nullptr, "");
  l->AjouterColonne(kColonneSelectionDiplome, 300, titre("SupConstDiplomes2"), nullptr,
                    cellule(kColonneSelectionDiplome), nullptr, "");
  fiche->Selection = [fiche] { fiche->BtnValider->setEnabled(fiche->ListeSelection->NombreSelectionnes() > 0); };
  fiche->Trier = [fiche] { AppliquerTriSelection(fiche); };
  fiche->Parseur = [fiche](const std::string& texte) { return fiche->LignesEleves.Chercher(texte); };
  l->SetNombreTris(2);
  l->SetLibelleTri(1, TraduireCle("SupConstTri1"));
  l->SetLibelleTri(2, TraduireCle("SupConstTri2"));
  // An empty remembered column means no sort was chosen yet: surname first, then first name.
  l->SetColonneTriee(1, OptionsSelection.ColonneTri1.empty() ? kColonneSelectionNom : OptionsSelection.ColonneTri1);
  l->SetColonneTriee(2, OptionsSelection.ColonneTri2.empty() ? kColonneSelectionPrenom : OptionsSelection.ColonneTri2);
  // Must come after the sort columns and Selection are set: it reads the former, and its
  // reselection, empty at this point, disables Validate until a row is chosen.
  AppliquerTriSelection(fiche);
  fiche->NombreLignes = fiche->LignesEleves.Nombre();
  l->SetFixedRows(1);
  l->SetRowCount(1 + fiche->NombreLignes);
  if (modifiables)
    AjouterCaseFiltre(fiche, TraduireCle("EcrLstSelectionAfficheEleveSansClasse"),
                      OptionsSelection.AfficherElevesSansClasse,
                      [fiche](QCheckBox* c) { fiche->AfficherElevesLibresUniquement(c); }, false, true);
}

}  // namespace velcor::ecrans
