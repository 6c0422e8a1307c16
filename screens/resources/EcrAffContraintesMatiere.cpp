/*
 * Shows which subjects may not share a day with the subjects selected in the list, and lets the
 * user add or delete those pairs. The selection is read afresh from the subjects' memorised set at
 * each refresh; the relation index turns it into rows, and the column painters draw straight from
 * that row vector. Adding and deleting go through plain functions that check the rights again,
 * mark the base modified and leave the form to rebuild its rows. One form at most exists at a
 * time, held by a file-level pointer that the mode routines create, refresh, size and release.
 */
#include "screens/resources/EcrAffContraintesMatiere.h"

#include <QFont>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "controls/Dessin.h"
#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EcrMatiere.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Null whenever the mode is hidden. The refresh and sizing routines test it, so they can be called
// at any time.
TFicheAffichageContraintesMatiere* ficheContraintes = nullptr;

// Form width by width class, 1 to 7, read at index class - 1: class 1 gives 400, the others 540.
constexpr std::array<int32_t, 7> kLargeursContraintes{400, 540, 540, 540, 540, 540, 540};

bool ConsultationContraintes() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// Anything but an explicit Yes counts as a refusal, including closing the box.
bool ConfirmerContraintes(const std::string& texte) {
  return controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
         controls::mrYes;
}

// Moves the subject table to read the value, then puts its position back, so callers keep their
// current record. A subject that is not found gives 0, the same as one with no maximum.
int32_t MaxJourDe(uint32_t matiere) {
  XiSauverPosition(TableMatieres);
  const int32_t v = XiAllerA(TableMatieres, matiere) ? TableMatieres->MaxHeuresJour : 0;
  XiRestaurerPosition(TableMatieres);
  return v;
}

// Returns a copy, so the caller's list stays the same if the selection changes while a pop-up is
// open.
std::vector<uint32_t> MatieresAffichees() {
  const EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres].ElementsMemorises;
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

}  // namespace

// Walks the relation index once per subject. With relations (5,2), (5,9) and (7,1), subject 5
// starts from the key (5,0), takes B = 2 then B = 9, and stops at (7,1) because the first key has
// changed.
std::vector<LigneContrainteMatiere> ConstruireLignesContraintes(const std::vector<uint32_t>& matieres) {
  std::vector<LigneContrainteMatiere> lignes;
  if (TableMatieres == nullptr || TableRelationsMatieres == nullptr) return lignes;
  // The walk overwrites the key fields and the current record, so the position is saved here and
  // restored after the loop. The early return above comes before the save and needs no restore.
  SauverPositionRelationsMatieres();
  for (uint32_t a : matieres) {
    const int32_t rang = XiRangDuNumero(TableMatieres, a, kIndexMatiereLibelleCode);
    TableRelationsMatieres->Premiere = a;
    TableRelationsMatieres->Seconde = 0;
    for (bool ok = XiChercher(TableRelationsMatieres, kIndexPremiereSeconde) > 0 && XiNumeroCourant(TableRelationsMatieres) != 0;
         ok && TableRelationsMatieres->Premiere == a; ok = XiSuivant(TableRelationsMatieres, kIndexPremiereSeconde))
      lignes.push_back({rang, a, TableRelationsMatieres->Seconde, XiNumeroCourant(TableRelationsMatieres)});
  }
  RestaurerPositionRelationsMatieres();
  // Stable, because one subject's rows share a rank and must keep the index order of B in which
  // they were added.
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& x, const auto& y) { return x.Rang < y.Rang; });
  return lignes;
}

// A and B are compared first, so the subject table is read only for a self-incompatibility. This
// matters because painting calls it for each row drawn and the tooltip for mouse moves over rows.
bool ContrainteIgnoree(const LigneContrainteMatiere& ligne) { return ligne.A == ligne.B && MaxJourDe(ligne.A) != 0; }

// With one subject and three rows the title ends in " 3", and with no rows in " 0". With several
// subjects or none it carries no number.
std::string TitreContraintesMatiere(int32_t selectionnees, int32_t lignes) {
  std::string texte = TraduireCle("EcrAffContraintesMatieresIncompatibles") + " " +
                      TraduireCle("EcrAffContraintesMatieresDansLaMemeJournee");
  if (selectionnees == 1) texte += " " + std::to_string(lignes);
  return texte;
}

bool ContraintesMatieresModifiables() { return !ConsultationContraintes() && reseau::DroitModifierMatieres(); }

// True means the request was carried out, not that a record was created: pairs that were all held
// already still give true and mark the base modified.
bool AjouterIncompatibilites(const std::vector<uint32_t>& selectionnees, const std::vector<uint32_t>& choisies) {
  if (!ContraintesMatieresModifiables() || selectionnees.empty() || choisies.empty()) return false;
  for (uint32_t c : choisies)
    for (uint32_t s : selectionnees) {
      // A pair already held is left as it is.
      SauverPositionRelationsMatieres();
      TableRelationsMatieres->Premiere = s;
      TableRelationsMatieres->Seconde = c;
      // The search can stop on a neighbouring key, so both fields are compared again: looking for
      // (5,9) and landing on (5,12) means the pair is not held. The result is taken before the
      // position is restored, while the found record is still current.
      const bool tenue = XiChercher(TableRelationsMatieres, kIndexPremiereSeconde) > 0 &&
                         XiNumeroCourant(TableRelationsMatieres) != 0 && TableRelationsMatieres->Premiere == s &&
                         TableRelationsMatieres->Seconde == c;
      RestaurerPositionRelationsMatieres();
      if (!tenue) CreerRelationMatieres(s, c);
    }
  MarquerBaseModifiee();
  return true;
}

// Gathers the record numbers first, asks once, then deletes them together. A row without a
// relation number is refused before the set is allocated.
bool SupprimerContrainteAvecConfirmation(const LigneContrainteMatiere& ligne) {
  if (!ContraintesMatieresModifiables() || ligne.Relation == 0) return false;
  EnsembleCardinaux relations;
  EnsembleInitialiser(relations);
  EnsembleAjouter(ligne.Relation, relations);
  // A self-incompatibility is its own reverse, so only a pair of two different subjects needs a
  // second lookup.
  if (ligne.A != ligne.B) {
    SauverPositionRelationsMatieres();
    TableRelationsMatieres->Premiere = ligne.B;
    TableRelationsMatieres->Seconde = ligne.A;
    if (XiChercher(TableRelationsMatieres, kIndexPremiereSeconde) > 0 && XiNumeroCourant(TableRelationsMatieres) != 0 &&
        TableRelationsMatieres->Premiere == ligne.B && TableRelationsMatieres->Seconde == ligne.A)
      EnsembleAjouter(XiNumeroCourant(TableRelationsMatieres), relations);
    RestaurerPositionRelationsMatieres();
  }
  // The wording follows the records really found: row (5,9) with (9,5) on file gives 2 and the
  // plural, while a row with no reverse record gives the singular.
  const bool oui = ConfirmerContraintes(TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                                        TraduireCle(relations.Nombre == 1 ? "SupAffContraintesMatiereSuppressionLaContrainte"
                                                                          : "SupAffContraintesMatiereSuppressionDesContraintes"));
  if (oui) {
    SupprimerRelationsMatieres(relations);
    MarquerBaseModifiee();
    // Do not read `ligne` from here on: the form passes an element of its own `Lignes`, which a
    // refresh replaces.
    shell::RafraichirAffichageCourant(true, true, true, false);
  }
  // Reached on Yes and on No, so the set is freed either way.
  EnsembleLiberer(relations);
  return oui;
}

// Builds the widgets and the list's handlers; positions and sizes are left to Disposer. The right
// to modify is read once here and fixes the number of fixed rows and the options for the life of
// the form, while the handlers test it again when used.
TFicheAffichageContraintesMatiere::TFicheAffichageContraintesMatiere(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageContraintesMatiere"));
  PanelAffichageContraintesMatiere = this;
  LabelMessageAucuneSelection = new QLabel(platform::VersQString(TraduireCle("EcrAffContraintesMatiereAucuneSelection")), this);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  PanelFenetreContraintesMatiere = new QWidget(this);
  PanelFenetreContraintesMatiere->setObjectName(QStringLiteral("PanelFenetreContraintesMatiere"));
  TitreListeContraintesMatiere =
      new QLabel(platform::VersQString(TraduireCle("EcrAffContraintesMatiereIncompatiblesMemeJournee")), PanelFenetreContraintesMatiere);
  TitreListeContraintesMatiere->setObjectName(QStringLiteral("TitreListeContraintesMatiere"));
  // Without this the label would not paint the title colour set in its palette below.
  TitreListeContraintesMatiere->setAutoFillBackground(true);
  QPalette palette = TitreListeContraintesMatiere->palette();
  palette.setColor(QPalette::Window, platform::VersQColor(shell::kCouleurTitreMode));
  TitreListeContraintesMatiere->setPalette(palette);
  QFont gras = TitreListeContraintesMatiere->font();
  gras.setBold(true);
  TitreListeContraintesMatiere->setFont(gras);
  TitreListeContraintesMatiere->setAlignment(Qt::AlignCenter);
  ListeContraintesMatiere = new controls::TOrzStringList(PanelFenetreContraintesMatiere);
  ListeContraintesMatiere->setObjectName(QStringLiteral("ListeContraintesMatiere"));
  ListeContraintesMatiere->SetFixedCols(0);
  ListeContraintesMatiere->SetDefaultRowHeight(19);
  const bool modifiable = ContraintesMatieresModifiables();
  // The header, plus the creation row when the user may modify. Data rows therefore start at grid
  // row 2 or 1, which is why the code below always subtracts FixedRows().
  ListeContraintesMatiere->SetFixedRows(modifiable ? 2 : 1);
  ListeContraintesMatiere->SetOrzOptions(modifiable ? (controls::AvecCreation | controls::AvecSuppression) : controls::TOrzOptions{0});
  static_cast<controls::TOrzCustomList*>(ListeContraintesMatiere)->Editable = modifiable;
  ListeContraintesMatiere->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Mouse moves over a scrolling widget reach its viewport, so the filter goes there. Tracking is
  // needed to receive them with no button pressed.
  ListeContraintesMatiere->viewport()->installEventFilter(this);
  ListeContraintesMatiere->viewport()->setMouseTracking(true);
  if (modifiable) {
    ListeContraintesMatiere->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) {
      return ContraintesMatieresModifiables();
    };
    ListeContraintesMatiere->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
    // Answers false because SupprimerLigneSelectionnee has already asked, deleted and rebuilt the
    // rows; the list must not remove a row itself.
    ListeContraintesMatiere->SurRequeteSuppression = [this](controls::TOrzCustomList*, controls::TListCoord) {
      SupprimerLigneSelectionnee();
      return false;
    };
  }
  // The painter keeps the pointer, not the text, so the key must be a string literal or live as
  // long as the list.
  auto entete = [](const char* cle) {
    return [cle](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = l->FixedColor;
      canevas.FillRect(r);
      canevas.Font.Gras = true;
      canevas.Font.Couleur = platform::clWindowText;
      controls::DessinerTexteCellule(canevas, r, 2, 2, TraduireCle(cle), platform::DT_SINGLELINE | platform::DT_CENTER);
    };
  };
  // One painter for both columns: true draws A, false draws B.
  auto cellule = [this](bool premiere) {
    return [this, premiere](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      // With two fixed rows, grid row 2 is Lignes[0]. The background is filled before the bounds
      // test, so a row with no data is painted blank.
      const int32_t i = row - l->FixedRows();
      if (i < 0 || i >= static_cast<int32_t>(Lignes.size())) return;
      const LigneContrainteMatiere& ligne = Lignes[static_cast<size_t>(i)];
      // An ignored self-incompatibility: struck out, grey.
      if (ContrainteIgnoree(ligne)) {
        canevas.Font.Barre = true;
        // A selected row keeps the highlight text colour, since grey would be hard to read on the
        // highlight; the strike-out still marks it.
        if (!choisie) canevas.Font.Couleur = platform::clGray;
      }
      controls::DessinerTexteCellule(canevas, r, 3, 2, LibelleMatiere(premiere ? ligne.A : ligne.B),
                                     platform::DT_SINGLELINE | platform::DT_LEFT);
    };
  };
  // Left empty without the right to modify, when there is no creation row to draw.
  controls::TDessinColonne creation;
  if (modifiable)
    creation = [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = l->CreateColor;
      canevas.Font.Gras = true;
      canevas.Font.Couleur = platform::clNavy;
      controls::DessinerTexteCellule(canevas, r, 2, 2, "+", platform::DT_SINGLELINE | platform::DT_CENTER);
    };
  ListeContraintesMatiere->AjouterColonne(
      "1", 184, entete("SupConstMati\xE8re_s\xE9lection4"), creation, cellule(true),
      modifiable ? controls::TActivationColonne([this](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation& touche,
                                                       bool& continuer) {
        // Set for any activation, so the list starts no editing of its own. Only a fixed row opens
        // the pop-up; activating a data row does nothing.
        continuer = false;
        touche = controls::tvAucune;
        if (row < ListeContraintesMatiere->FixedRows()) AjouterDepuisCreation();
      })
                 : controls::TActivationColonne{},
      "");
  ListeContraintesMatiere->AjouterColonne("2", 184, entete("SupConstMati\xE8re_incompatible3"), nullptr, cellule(false), nullptr, "");
}

// Takes the selection before opening the pop-up. Answers false with no subject selected, without
// the right, or when the pop-up is cancelled or left with no choice.
bool TFicheAffichageContraintesMatiere::AjouterDepuisCreation() {
  const std::vector<uint32_t> selection = MatieresAffichees();
  if (selection.empty() || !ContraintesMatieresModifiables()) return false;
  // The program's pop-up of subjects, several at once, beside the incompatibility list.
  PresentationChoixMatiere presentation;
  presentation.CleTitre = "SupConstMati\xE8re2";
  presentation.CleFermer = "SupConstFermer1";
  presentation.LargeurCode = 70;
  presentation.LargeurNom = 150;
  presentation.Plusieurs = true;
  // In screen coordinates, as the pop-up is placed relative to the list on the screen.
  const QRect rectangle(ListeContraintesMatiere->mapToGlobal(QPoint(0, 0)), ListeContraintesMatiere->size());
  std::vector<uint32_t> choisies;
  if (MontrerChoixMatiere(presentation, rectangle, choisies) != controls::mrOk || choisies.empty()) return false;
  const bool change = AjouterIncompatibilites(selection, choisies);
  Rafraichir();
  return change;
}

// Data rows count from 1, so row 1 is Lignes[0]; a value outside the rows means nothing to delete.
// The refresh runs even after a No, which clears the selection.
void TFicheAffichageContraintesMatiere::SupprimerLigneSelectionnee() {
  const int32_t ligne = ListeContraintesMatiere->LigneSelectionnee(1);
  if (ligne < 1 || ligne > static_cast<int32_t>(Lignes.size())) return;
  SupprimerContrainteAvecConfirmation(Lignes[static_cast<size_t>(ligne - 1)]);
  Rafraichir();
}

// Lignes is rebuilt before the list learns its new row count, because the painters index it.
// Disposer comes after both, since the scroll bar allowance depends on the number of rows.
void TFicheAffichageContraintesMatiere::Rafraichir() {
  ListeContraintesMatiere->ViderSelection();
  const std::vector<uint32_t> affichees = MatieresAffichees();
  Lignes = ConstruireLignesContraintes(affichees);
  ListeContraintesMatiere->ActualiserLignes(static_cast<int32_t>(Lignes.size()), 2, 0);
  TitreListeContraintesMatiere->setText(
      platform::VersQString(TitreContraintesMatiere(static_cast<int32_t>(affichees.size()), static_cast<int32_t>(Lignes.size()))));
  PanelFenetreContraintesMatiere->setVisible(!affichees.empty());
  LabelMessageAucuneSelection->setVisible(affichees.empty());
  Disposer();
  ListeContraintesMatiere->viewport()->update();
}

// The order matters: row height and list geometry are set first, because the column widths below
// are worked out from them.
void TFicheAffichageContraintesMatiere::Disposer() {
  const int largeur = width(), hauteur = height();
  // The font and the rows by the work area's classes, as the lists.
  QFont police = ListeContraintesMatiere->font();
  police.setPointSize(TaillePoliceListe(shell::Travail.ClasseLargeur, !shell::PolicesNormales));
  ListeContraintesMatiere->setFont(police);
  ListeContraintesMatiere->SetDefaultRowHeight(HauteurLigneListe(shell::Travail.ClasseHauteur));
  PanelFenetreContraintesMatiere->setGeometry(0, 0, largeur, hauteur);
  TitreListeContraintesMatiere->setGeometry(0, 0, largeur, 20);
  ListeContraintesMatiere->setGeometry(0, 22, largeur, std::max(hauteur - 22, 40));
  LabelMessageAucuneSelection->setGeometry(4, std::max(0, (hauteur - 32) / 2), std::max(largeur - 8, 10), 32);
  // The two columns share the width.
  const int lignes = ListeContraintesMatiere->RowCount();
  // One pixel more per row for the grid line: 20 rows of height 19 need 400 pixels.
  const int hauteurLignes = lignes * (ListeContraintesMatiere->DefaultRowHeight() + 1);
  const int barre = hauteurLignes > ListeContraintesMatiere->height() ? ListeContraintesMatiere->verticalScrollBar()->sizeHint().width() : 0;
  // For a width of 540, a frame of 1 and no scroll bar: (540 - 2 - 0 - 2) / 2 = 268 per column. A
  // bar of 17 brings it down to 259.
  const int colonne = std::max(40, (largeur - 2 * ListeContraintesMatiere->frameWidth() - barre - 2) / 2);
  ListeContraintesMatiere->FixerLargeurColonne(1, colonne);
  ListeContraintesMatiere->FixerLargeurColonne(2, colonne);
}

void TFicheAffichageContraintesMatiere::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Shows why a row is struck out while the mouse is over it, and hides the tip over other rows. The
// event is not consumed, so the list still handles the move.
bool TFicheAffichageContraintesMatiere::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeContraintesMatiere->viewport() && e->type() == QEvent::MouseMove) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeContraintesMatiere->CelluleSousSouris(p.x(), p.y());
    const int32_t i = c.Y - ListeContraintesMatiere->FixedRows();
    if (i >= 0 && i < static_cast<int32_t>(Lignes.size()) && ContrainteIgnoree(Lignes[static_cast<size_t>(i)]))
      QToolTip::showText(souris->globalPosition().toPoint(),
                         platform::VersQString(TraduireCle("EcrAffContraintesMatiereContrainteIgnoree")),
                         ListeContraintesMatiere->viewport());
    else
      QToolTip::hideText();
  }
  return QWidget::eventFilter(objet, e);
}

TFicheAffichageContraintesMatiere* FicheContraintesMatiere() { return ficheContraintes; }

void AfficherContraintesMatiere(QWidget* parent, int32_t) {
  if (ficheContraintes != nullptr) return;
  // The subject list shows beside it.
  shell::ChangerGenreDonnees(shell::kGenreMatieres, parent, &OuvrirListeMatieres);
  ficheContraintes = new TFicheAffichageContraintesMatiere(parent);
  ficheContraintes->Rafraichir();
  DimensionnerContraintesMatiere();
  ficheContraintes->show();
}

void MasquerContraintesMatiere() {
  if (ficheContraintes == nullptr) return;
  TFicheAffichageContraintesMatiere* f = ficheContraintes;
  // Cleared before anything else, so a refresh or sizing call made while leaving the mode finds no
  // form and does nothing.
  ficheContraintes = nullptr;
  f->hide();
  shell::QuitterGenreDonnees();
  // Deferred, so the form outlives the current event even if the mode is left from one of its own
  // handlers.
  f->deleteLater();
}

void RafraichirContraintesMatiere() {
  if (ficheContraintes != nullptr) ficheContraintes->Rafraichir();
}

void DimensionnerContraintesMatiere() {
  if (ficheContraintes == nullptr) return;
  shell::ZoneTravail& t = shell::Travail;
  // The clamp keeps the index inside the table for a class outside 1 to 7.
  const int32_t largeur = kLargeursContraintes[static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7) - 1)];
  const int32_t hauteur = std::max(t.Hauteur - 30, 60);
  // The subject list takes what is left at the left.
  t.LargeurPanelListe = std::max(t.Largeur - largeur - 10, 200);
  t.HauteurPanelListe = hauteur;
  t.HauteurReste = hauteur;
  ficheContraintes->setGeometry(t.LargeurPanelListe + 5, 0, largeur, hauteur);
}

}  // namespace velcor::ecrans
