/*
 * Shows the students of what the diplomas or groupings page has selected in a five-column list,
 * where they can be sorted, removed or added. A refresh reads the content, fills the shared rows
 * of ElevesAffiches, sorts them and sizes the columns; painting and hints then turn a row into a
 * student number and move the students table onto it for a moment. Hiding, refreshing, sorting and
 * sizing do nothing unless the open flag is set. The form lends its panel to the host page and has
 * to take it back before it is released. The sort column is kept outside the form, so it outlasts
 * it.
 */
#include "screens/students/EcrAffEleves.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPoint>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/FicheModale.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/AppartenancesEleves.h"
#include "screens/students/EcrLstSelection.h"
#include "screens/diplomas/EcrAffParties.h"

namespace velcor::ecrans {

namespace {

constexpr platform::TColor kGrisElevesAffiches = 0xE1E1E1;
// The mode's width by width class of the screen (1 to 7), before the one pixel added.
constexpr std::array<int32_t, 8> kLargeursElevesAffiches{0, 420, 460, 560, 620, 680, 760, 840};
// The groups list's width beside the mode on the groupings page.
constexpr std::array<int32_t, 8> kLargeursListeGroupesEleves{0, 260, 300, 360, 400, 420, 440, 460};

// Largeur is only the width given when the column is added; DimensionnerColonnesElevesAffiches
// replaces it. A Part of 1 marks the birth date, which gets a measured width, and the other parts
// add up to 12 (4 + 2 + 3 + 3), the divisor used there. A new column or another part means
// changing that divisor too.
struct ColonneElevesAffiches {
  const char* Id;
  int Largeur;
  const char* Info;
  int Part;  // thirteenths of the list's width
};
constexpr ColonneElevesAffiches kColonnesElevesAffiches[] = {
    {"ColEleveNom", 230, "EcrAffPartiesNomEleve", 4},
    {"ColEleveNaissance", 66, "EcrAffPartiesDateNaissanceEleve", 1},
    {"ColEleveClasse", 120, "EcrAffPartiesClasseEleve", 2},
    {"44", 205, "EcrAffPartiesTDEleve", 3},
    {"55", 205, "EcrAffPartiesOptionEleve", 3},
};

bool ElevesAffichesEnConsultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// Titles of "44" and "55" come from the translations, the others from the column catalogue. A
// title gives way to its short form when it measures more than the width less 8: in a column of
// 120, a title of 112 stays whole and one of 113 is shortened. The short form is not measured in
// turn. Without a catalogue, or when the column is not found, the title is empty.
std::string TitreColonneElevesAffiches(const std::string& id, const QFontMetrics& mesure, int largeur) {
  // The parts' and options' titles, shortened when the column is too narrow for them.
  const auto titre = [&](const char* cle, const char* court) {
    const std::string texte = TraduireCle(cle);
    return mesure.horizontalAdvance(platform::VersQString(texte)) > largeur - 8 ? TraduireCle(court) : texte;
  };
  if (id == "44") return titre("SupConstTd2", "EcrAffPartiesTDCourt");
  if (id == "55") return titre("SupConstOptions1", "EcrAffPartiesOptionsCourt");
  std::string texte;
  if (TableCatalogueColonnes != nullptr) {
    // The search moves the catalogue's current record, so its place is saved first and restored
    // whether or not the column is found. Both titles have to be read before the restore.
    colonnes::SauverPositionColonnes();
    if (colonnes::ChercherColonne(colonnes::GenreListeEleves, id)) {
      texte = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
      if (mesure.horizontalAdvance(platform::VersQString(texte)) > largeur - 8)
        texte = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    }
    colonnes::RestaurerPositionColonnes();
  }
  return texte;
}

// The cell's text for the current student; `enLignes` gives parts and options one per line.
std::string TexteElevesAffiches(const std::string& id, bool enLignes) {
  // The caller has to place the students table first, as Positionner does, and put it back
  // afterwards. An unknown id gives an empty text.
  if (id == "ColEleveNom") return NomEtPrenomEleveCourant();
  if (id == "ColEleveNaissance") return TexteDateNaissanceEleve();
  if (id == "ColEleveClasse") return ListeClassesEleveCourant();
  if (id == "44") return enLignes ? ListePartiesEleveCourantEnLignes() : ListePartiesEleveCourant();
  if (id == "55") return enLignes ? ListeOptionsEleveCourantEnLignes() : ListeOptionsEleveCourant();
  return std::string();
}

}  // namespace

// The order of the members matters: the strip, the list's frame and the message take PanelEleves
// as parent, and the list takes its frame. genreHote_ has to be set before DefinirColonnes, which
// reads it to decide on the creation row.
TFicheAffEleves::TFicheAffEleves(uint8_t genreHote)
    : PanelEleves(new QWidget(this)),
      PanelTitreEleve(new QLabel(PanelEleves)),
      PanelListeEleve(new QWidget(PanelEleves)),
      ListeEleve(new controls::TOrzSortedStringList(PanelListeEleve)),
      LabelMessageAucuneSelection(new QLabel(PanelEleves)),
      genreHote_(genreHote) {
  setObjectName(QStringLiteral("FicheAffEleves"));
  PanelEleves->setObjectName(QStringLiteral("PanelEleves"));
  PanelTitreEleve->setObjectName(QStringLiteral("PanelTitreEleve"));
  PanelListeEleve->setObjectName(QStringLiteral("PanelListeEleve"));
  ListeEleve->setObjectName(QStringLiteral("ListeEleve"));
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  PanelTitreEleve->setAutoFillBackground(true);
  QPalette blanc = PanelTitreEleve->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  PanelTitreEleve->setPalette(blanc);
  PanelTitreEleve->setFrameShape(QFrame::Panel);
  PanelTitreEleve->setFrameShadow(QFrame::Raised);
  QFont gras = PanelTitreEleve->font();
  gras.setBold(true);
  PanelTitreEleve->setFont(gras);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->hide();
  PanelEleves->installEventFilter(this);
  ListeEleve->Liste->viewport()->installEventFilter(this);
  ListeEleve->SetNombreTris(1);
  ListeEleve->SetDefaultRowHeight(18);
  ListeEleve->SetScrollBars(controls::ssVertical);
  ListeEleve->SetFixedCols(0);
  ListeEleve->SurAccederInfoFantome = [this](controls::TOrzSortedStringList* l, int, int) {
    std::string texte;
    if (l->NombreSelectionnes() == 0 || TableEleves == nullptr) return texte;
    XiSauverPosition(TableEleves);
    if (Positionner(l->LigneSelectionnee(1) + l->FixedRows() - 1)) texte = NomEtPrenomEleveCourant();
    XiRestaurerPosition(TableEleves);
    return texte;
  };
  ListeEleve->SurTrierColonnes = [this](controls::TOrzSortedStringList* l, controls::TypeTrisChanges) {
    const std::string colonne = l->ColonneTriee(1);
    // An empty column name keeps the previous sort column; the rows are sorted again either way.
    if (!colonne.empty()) ElevesAffiches.ColonneTri = colonne;
    Retrier();
  };
  DefinirColonnes();
}

// Lays the list out once, at construction. Row 0 holds the titles and, when students may be added,
// row 1 is the creation row, so the students start at row 2 there and at row 1 elsewhere. Code
// that turns a row into a student has to go through FixedRows for that reason.
void TFicheAffEleves::DefinirColonnes() {
  controls::TOrzSortedStringList* l = ListeEleve;
  const bool consultation = ElevesAffichesEnConsultation();
  // Removing needs the right to modify students, outside consultation, on the diplomas page.
  const bool suppression = !consultation && reseau::DroitModifierEleves() && genreHote_ == 2;
  // Adding has a creation row on the diplomas page, with the right to modify students.
  const bool creation = suppression;
  l->SetOrzOptions((suppression ? controls::AvecSuppression : 0) | (creation ? controls::AvecCreation : 0));
  l->SetFixedRows(creation ? 2 : 1);
  l->SetRowCount(creation ? 2 : 1);
  // The rights are tested again at each request: the row was laid out at construction, while the
  // access mode and the lock of the content shown can change later.
  l->SurRequeteCreation = [this](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ElevesAffichesEnConsultation() && reseau::DroitModifierEleves() && !AjoutElevesVerrouille();
  };
  l->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  l->SurRequeteSuppression = [this](controls::TOrzSortedStringList*, controls::TListCoord) {
    // SupprimerSelection reads the rows again itself once a removal has gone through, so the
    // answer is false in either case.
    SupprimerSelection();
    return false;
  };
  l->SupprimerColonnes();
  for (const ColonneElevesAffiches& c : kColonnesElevesAffiches) {
    const std::string id = c.Id;
    const auto titre = [id](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                            controls::TListOrzDrawState) {
      if (row != 0) return;
      platform::Canevas cv(*liste->Canvas());
      cv.Font.Gras = true;
      cv.Font.Couleur = platform::clBlack;
      const std::string texte = TitreColonneElevesAffiches(id, QFontMetrics(cv.Font.VersQFont()), r.Largeur());
      controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    const auto cellule = [this, id](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                                    controls::TListOrzDrawState etat) {
      if (TableEleves == nullptr) return;
      platform::Canevas cv(*liste->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      std::string texte;
      bool rouge = false;
      // Painting a cell moves the students table, so its place is saved and restored around the
      // reading; the text and the test for a student without a class both belong in between. Red
      // concerns the name only, and the highlight colour of a selected row wins over it.
      XiSauverPosition(TableEleves);
      if (Positionner(row)) {
        texte = TexteElevesAffiches(id, false);
        rouge = id == "ColEleveNom" && EleveCourantSansClasse();
      }
      XiRestaurerPosition(TableEleves);
      cv.Brush.Couleur = choisie ? platform::clHighlight
                                 : ElevesAffichesEnConsultation() ? platform::clWindow : kGrisElevesAffiches;
      cv.FillRect(r);
      cv.Font.Couleur = choisie ? platform::clHighlightText : rouge ? platform::clRed : platform::clBlack;
      controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
    };
    controls::TDessinColonne ajout;
    if (id == "ColEleveNom")
      ajout = [this](controls::TOrzStringList* liste, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        platform::Canevas cv(*liste->Canvas());
        cv.Brush.Couleur = platform::clWindow;
        cv.FillRect(r);
        // Tested after the background is filled, so a locked content leaves a blank creation row.
        if (AjoutElevesVerrouille()) return;
        cv.Font.Gras = true;
        cv.Font.Couleur = platform::clNavy;
        controls::DessinerTexteCellule(cv, r, 2, 2, TraduireCle("SupAffRessourceAjouter"),
                                       platform::DT_SINGLELINE | platform::DT_LEFT);
      };
    // Every column of the creation row adds students.
    const auto activation = [this](controls::TOrzStringList* liste, int, int row, controls::TypeToucheDeValidation&,
                                   bool& continuer) {
      continuer = false;
      if (row < liste->FixedRows()) AjouterEleves();
    };
    l->AjouterColonne(id, c.Largeur, titre, ajout, cellule, activation, TraduireCle(c.Info));
  }
  l->FixerOrdreSaisie(1, 1);
  l->SetColonneTriee(1, ElevesAffiches.ColonneTri);
}

bool TFicheAffEleves::Positionner(int row) const {
  const uint32_t eleve = ElevesAffiches.Lignes.EleveDeLigne(row - ListeEleve->FixedRows() + 1);
  return eleve != 0 && TableEleves != nullptr && XiAllerA(TableEleves, eleve);
}

std::vector<uint32_t> TFicheAffEleves::ElevesSelectionnes() const {
  std::vector<uint32_t> eleves;
  // These line numbers already leave out the fixed rows, so they need no shift. A line without a
  // student (0) is skipped, which can make the result shorter than the selection.
  for (int n = 1; n <= ListeEleve->NombreSelectionnes(); ++n)
    if (const uint32_t e = ElevesAffiches.Lignes.EleveDeLigne(ListeEleve->LigneSelectionnee(n)); e != 0)
      eleves.push_back(e);
  return eleves;
}

void TFicheAffEleves::Retrier() {
  if (!ElevesAffiches.Lignes.Existe()) return;
  const std::vector<uint32_t> garde = ElevesSelectionnes();
  ListeEleve->ViderSelection();
  for (int32_t ligne : ElevesAffiches.Lignes.Retrier(ElevesAffiches.ColonneTri, garde)) ListeEleve->SelectionnerLigne(ligne);
  ListeEleve->SetColonneTriee(1, ElevesAffiches.ColonneTri);
  ListeEleve->update();
  ListeEleve->Liste->viewport()->update();
}

// The selection goes first, because its line numbers belong to the old rows; the sort at the end
// of the filling therefore has nothing to select again. The rows are filled before they are
// counted for the list and the title. Sizing comes last, since the number of rows decides whether
// room is left for the scroll bar.
void TFicheAffEleves::Rafraichir() {
  ListeEleve->ViderSelection();
  contenu_ = LireContenuElevesAffiches(genreHote_);
  if (contenu_.AvecSelection) {
    PanelTitreEleve->show();
    PanelListeEleve->show();
    LabelMessageAucuneSelection->hide();
    ElevesAffiches.Lignes.RemplirElevesDesRessources(contenu_.Ressources);
    ListeEleve->ActualiserLignes(ElevesAffiches.Lignes.Nombre(), 2, 0);
    PanelTitreEleve->setText(platform::VersQString(" " + contenu_.Titre + " (" +
                                                   std::to_string(ElevesAffiches.Lignes.Nombre()) + ") "));
    Retrier();
  } else {
    ElevesAffiches.Lignes.Liberer();
    ListeEleve->ActualiserLignes(0, 2, 0);
    PanelTitreEleve->hide();
    PanelListeEleve->hide();
    LabelMessageAucuneSelection->setText(platform::VersQString(TraduireCle(
        genreHote_ == 2 ? "EcrAffPartiesSelectionnezUneClasseOuPartie" : "EcrAffPartiesSelectionnezUnGroupe")));
    LabelMessageAucuneSelection->show();
  }
  PanelElevesPreResize();
}

void TFicheAffEleves::SupprimerSelection() {
  const std::vector<uint32_t> eleves = ElevesSelectionnes();
  if (eleves.empty() || !ElevesAffiches.Lignes.Existe()) return;
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t e : eleves) EnsembleAjouter(e, ensemble);
  const bool fait = RetirerElevesAffiches(contenu_, ensemble);
  // Released before the result is tested, so that a removal not done frees the set as well.
  EnsembleLiberer(ensemble);
  if (!fait) return;
  const shell::TypeGenreDonnees genre = genreHote_ == 1 ? shell::kGenreRegroupements : shell::kGenreDiplomes;
  if (QWidget* liste = shell::ZoneDonnees.Emplacements[genre].Descripteur.Liste) liste->update();
  Rafraichir();
  if (FicheAffichageParties != nullptr) {
    FicheAffichageParties->ActualiserTDParties();
    FicheAffichageParties->ActualiserOptionsParties();
  }
}

void TFicheAffEleves::AjouterEleves() {
  // The activation of a creation cell calls this directly, so the tests of the creation request
  // are repeated here.
  if (ElevesAffichesEnConsultation() || !reseau::DroitModifierEleves() || contenu_.AjoutVerrouille) return;
  if (contenu_.Genre != kGenreClasse && contenu_.Genre != kGenreTD && contenu_.Genre != kGenreOption) return;
  if (CompterEleves(1) == 0) {
    controls::OrzMessageDlg(true, TraduireCle("SupAffElevePasEleve"), std::string(), controls::GM_Information,
                            controls::mdbOk);
    return;
  }
  // Copied before the dialog opens, so that the students join the resource shown when the addition
  // was asked for, even if contenu_ is read again meanwhile.
  const uint32_t ressource = contenu_.Ressource;
  if (AfficherListeSelection(static_cast<int32_t>(ressource), QPoint(300, 200), TraduireCle("EcrLstSelectionSelectionnez"),
                             nullptr, true, nullptr, &ConfigurerSelectionEleves, std::string()) != controls::mrOk)
    return;
  controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), [this, ressource] {
    // Called qualified: every chosen student joins, or none when one may not.
    if (ecrans::AjouterElevesARessource(ElevesChoisisListeSelection(), ressource)) MarquerBaseModifiee();
    // Runs whether or not the students joined; only the mark of a modified base depends on the
    // result.
    Rafraichir();
    if (FicheAffichageParties != nullptr) {
      FicheAffichageParties->ActualiserTDParties();
      FicheAffichageParties->ActualiserOptionsParties();
    }
  });
}

// The lower bounds of 10 keep the sizes positive in a collapsed panel. The columns come last
// because they are computed from the list's new width and height.
void TFicheAffEleves::PanelElevesPreResize() {
  const int w = PanelEleves->width(), h = PanelEleves->height();
  PanelTitreEleve->setGeometry(0, 0, std::max(w - 9, 10), 22);
  PanelListeEleve->setGeometry(0, 26, std::max(w - 8, 10), std::max(h - 26, 10));
  ListeEleve->setGeometry(PanelListeEleve->rect());
  LabelMessageAucuneSelection->setGeometry(4, std::max((h - 32) / 2, 0), std::max(w - 8, 10), 32);
  DimensionnerColonnesElevesAffiches();
}

void TFicheAffEleves::DimensionnerColonnesElevesAffiches() {
  int b = ListeEleve->width() - 8;
  // With 28 students, 2 fixed rows and a row height of 18, the rows need 30 * 19 = 570 pixels; in
  // a list 500 high, 17 pixels go to the scroll bar. A list 600 wide then gives b = 575. If the
  // date takes 68, reste is 507 and the other columns get 169, 84, 126 and 126, each rounded down.
  const int lignes = ElevesAffiches.Lignes.Nombre() + ListeEleve->FixedRows();
  if (lignes * (ListeEleve->DefaultRowHeight() + 1) > ListeEleve->height()) b -= 17;
  b = std::max(b, 130);
  // The birth date keeps room for a whole date; the other columns share what is left.
  const int date = std::max(b / 13, QFontMetrics(ListeEleve->Liste->font()).horizontalAdvance(QStringLiteral("00/00/0000")) + 8);
  const int reste = std::max(b - date, 120);
  int numero = 1;
  // Column numbers start at 1 and follow the order of the table, which is the order in which
  // DefinirColonnes added them.
  for (const ColonneElevesAffiches& c : kColonnesElevesAffiches)
    ListeEleve->FixerLargeurColonne(numero++, c.Part == 1 ? date : c.Part * reste / 12);
  ListeEleve->Disposer();
}

bool TFicheAffEleves::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelEleves && e->type() == QEvent::Resize) PanelElevesPreResize();
  if (objet == ListeEleve->Liste->viewport() && e->type() == QEvent::MouseMove && TableEleves != nullptr) {
    // A cut cell shows its whole text as a hint (parts and options one per line).
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeEleve->Liste->CelluleSousSouris(p.x(), p.y());
    std::string ligne, entier;
    if (c.X >= 0 && c.Y >= ListeEleve->FixedRows()) {
      XiSauverPosition(TableEleves);
      if (Positionner(c.Y)) {
        const std::string id = ListeEleve->NomColonneAffichee(c.X + 1);
        ligne = TexteElevesAffiches(id, false);
        entier = TexteElevesAffiches(id, true);
      }
      XiRestaurerPosition(TableEleves);
    }
    const QFontMetrics mesure(ListeEleve->Liste->font());
    // The test for an empty text has to come first: off the cells c.X can be negative, and it must
    // not reach GetColWidths. The one-line text is the one measured, since it is the one the cell
    // paints.
    if (ligne.empty() || mesure.horizontalAdvance(platform::VersQString(ligne)) <= ListeEleve->Liste->GetColWidths(c.X) - 4)
      QToolTip::hideText();
    else
      QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(entier), ListeEleve->Liste->viewport());
  }
  return QWidget::eventFilter(objet, e);
}

// Does nothing when the mode is already open. A form still waiting for its deferred release is
// deleted first, so only one exists. Without a host the panel stays in the form, and
// DimensionnerElevesAffiches then leaves it as it is.
void AfficherElevesAffiches(uint8_t genreHote, QWidget* hote) {
  if (ElevesAffiches.Ouvert) return;
  if (AnnulerLiberationDifferee(FicheAffEleves)) {
    delete FicheAffEleves;
    FicheAffEleves = nullptr;
  }
  // The page's list stays beside the students, unless the partitions view chooses what they are.
  if (PartieChoisieDansPartitions() == 0) {
    const shell::TypeGenreDonnees genre = genreHote == 1 ? shell::kGenreRegroupements : shell::kGenreDiplomes;
    shell::ChangerGenreDonnees(genre, hote ? hote->parentWidget() : nullptr, shell::CreateurListe(genre));
  }
  // Set before the sizing at the end, which returns at once while the flag is down.
  ElevesAffiches.Ouvert = true;
  FicheAffEleves = new TFicheAffEleves(genreHote);
  TFicheAffEleves* f = FicheAffEleves;
  f->PanelEleves->hide();
  if (hote != nullptr) {
    f->PanelEleves->setParent(hote);
    f->PanelEleves->setGeometry(hote->rect());
  }
  // Only the surname and the birth date are kept from one showing to the next.
  if (ElevesAffiches.ColonneTri != "ColEleveNom" && ElevesAffiches.ColonneTri != "ColEleveNaissance")
    ElevesAffiches.ColonneTri = "ColEleveNom";
  // The constructor placed the cursor before the reset above, and Rafraichir places it again only
  // when the page has a selection.
  f->ListeEleve->SetColonneTriee(1, ElevesAffiches.ColonneTri);
  f->Rafraichir();
  f->PanelEleves->show();
  DimensionnerElevesAffiches();
}

void MasquerElevesAffiches() {
  if (!ElevesAffiches.Ouvert) return;
  ElevesAffiches.Ouvert = false;
  ElevesAffiches.Lignes.Liberer();
  TFicheAffEleves* f = FicheAffEleves;
  if (f == nullptr) return;
  f->PanelEleves->hide();
  // Back under its form, the panel is destroyed with it and no longer depends on the host page.
  f->PanelEleves->setParent(f);
  if (PartieChoisieDansPartitions() == 0) shell::QuitterGenreDonnees();
  DifererLiberation(FicheAffEleves);
}

// False leaves `eleves` as it was; true can come with an empty list when no row is selected.
bool ElevesSelectionnesElevesAffiches(std::vector<uint32_t>& eleves) {
  if (!ElevesAffiches.Ouvert || FicheAffEleves == nullptr) return false;
  eleves = FicheAffEleves->ElevesSelectionnes();
  return true;
}

void RafraichirElevesAffiches() {
  if (ElevesAffiches.Ouvert && FicheAffEleves != nullptr) FicheAffEleves->Rafraichir();
}

void RetrierListeElevesAffiches() {
  if (ElevesAffiches.Ouvert && FicheAffEleves != nullptr) FicheAffEleves->Retrier();
}

void DimensionnerElevesAffiches() {
  if (!ElevesAffiches.Ouvert) return;
  shell::ZoneTravail& t = shell::Travail;
  TFicheAffEleves* f = FicheAffEleves;
  const size_t classe = static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7));
  // The diplomas page gives the mode its width at the right of the class list; the groupings page
  // gives the mode the whole width, over which the groups list keeps its own on the left.
  const bool groupements = f != nullptr && f->GenreHote() == 1;
  // The list's width is set even when no form exists. In width class 3 it is 360 on the groupings
  // page and 560 + 1 = 561 on the diplomas page.
  t.LargeurPanelListe = groupements ? kLargeursListeGroupesEleves[classe] : kLargeursElevesAffiches[classe] + 1;
  if (f == nullptr) return;
  QWidget* p = f->PanelEleves;
  QWidget* hote = p->parentWidget();
  if (hote == nullptr || hote == f) return;
  if (groupements) {
    // Keeps 200 pixels for the students when the host is narrow. With a list of 360, a host of
    // 1000 puts the panel at 370, 630 wide; a host of 500 puts it at 300, 200 wide; a host of 150
    // gives it everything.
    const int gauche = std::min(t.LargeurPanelListe + 10, std::max(hote->width() - 200, 0));
    p->setGeometry(gauche, 0, std::max(hote->width() - gauche, 10), hote->height());
  } else {
    p->setGeometry(hote->rect());
  }
  f->PanelElevesPreResize();
}

shell::TModeAffichage ModeElevesAffiches(uint8_t genreHote) {
  shell::TModeAffichage m;
  // Only the opening needs the host's genre, so it alone captures it; the form keeps it afterwards
  // for the other routines.
  m.Afficher = [genreHote](QWidget* hote, int32_t) { AfficherElevesAffiches(genreHote, hote); };
  m.Masquer = &MasquerElevesAffiches;
  m.Rafraichir = [](bool) { RafraichirElevesAffiches(); };
  m.Dimensionner = &DimensionnerElevesAffiches;
  return m;
}

}  // namespace velcor::ecrans
