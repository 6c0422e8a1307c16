/*
 * Shows the subjects in a sortable, editable grid, lets the user create, change, select and delete
 * them, and offers a pop-up to choose subjects. Opening a list registers callbacks in the shell's
 * descriptor, and these find the one open list through a file-level pointer. Columns are defined
 * first, then arranged from the stored catalogue, then the rows are sorted, filled and selected.
 * Cells are painted and edited through the current record of TableMatieres, so code that runs in
 * passing saves and restores its position. Flags on the form keep changes made by the program from
 * being taken for the user's.
 */
#include "screens/resources/EcrMatiere.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/FicheModale.h"
#include "controls/EcrSelec.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EcrProprio.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeMatieres.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/ParametresListes.h"
#include "screens/resources/TrisListes.h"
#include "accounting/TotauxRessources.h"
#include "shell/ApplicationClient.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::ecrans {

namespace {

// The one open list, or nil. The constructor sets it, and both the destructor and the descriptor's
// Quitter clear it; the descriptor's callbacks look it up at each call instead of keeping a
// pointer of their own.
TFicheListeMatieres* listeMatieresOuverte = nullptr;

constexpr platform::TColor kCouleurLectureSeuleMatiere = 0xE1E1E1;

// Read afresh at each call, whereas the grid options that depend on it are fixed in the
// constructor and in DefinirColonnesMatieres.
bool ConsultationMatieres() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// One grid column: its catalogue identifier, its width before the catalogue is applied, its hint
// and its alignment. Separateur goes between the two halves of the hint and must not be nil when
// Bulle2 is set, because a std::string is built from it.
struct ColonneMatiere {
  const char* Identifiant;
  int32_t Largeur;
  const char* Bulle1;
  const char* Bulle2;
  const char* Separateur;
  bool Droite;
};

// In the order the list defines them.
constexpr ColonneMatiere kColonnesMatieres[] = {
    {"ColMatiereCouleur", 30, nullptr, nullptr, nullptr, false},
    {"ColMatiereCode", 96, nullptr, nullptr, nullptr, false},
    {"ColMatiereLibelle", 140, nullptr, nullptr, nullptr, false},
    {"ColMatiereIdentifiant", 140, nullptr, nullptr, nullptr, false},
    {"ColMatiereFamille", 50, "EcrMatiereHintFamilleMatiere1", "EcrMatiereHintFamilleMatiere2", " ", false},
    {"ColMatiereImprimable", 30, "EcrMatiereHintMatiereImprimable", nullptr, nullptr, false},
    {"ColMatiereCoeff", 250, "EcrMatiereHintMatiereCoeff", nullptr, nullptr, true},
    {"ColMatiereMHJ", 50, "EcrMatiereHintMHJour1", "EcrMatiereHintMHJour2", " : ", true},
    {"ColMatiereMHH", 50, "EcrMatiereHintMHHebdo1", "EcrMatiereHintMHHebdo2", " : ", true},
    {"ColMatiereLibelleLong", 250, nullptr, nullptr, nullptr, false},
    {"ColMatiereProprietaire", 250, nullptr, nullptr, nullptr, false},
    {"ColMatiereVisible", 42, "EcrMatiereHintColMatVisible", nullptr, nullptr, false},
};

bool EstColonne(const std::string& id, const char* nom) { return id == nom; }

// The text of a column for the current subject; empty for a picture column.
std::string TexteColonneMatiere(const std::string& id) {
  // Reads the current record of TableMatieres, so the caller must have positioned the table on the
  // subject first. The colour, printable and visible columns match no test and fall through to the
  // empty text, which also means they get no hint under the mouse.
  if (EstColonne(id, "ColMatiereCode")) return texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere);
  if (EstColonne(id, "ColMatiereLibelle")) return texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere);
  if (EstColonne(id, "ColMatiereIdentifiant"))
    return texte_court::Lire(TableMatieres->IdentifiantExterne, kLongueurIdentifiantMatiere);
  if (EstColonne(id, "ColMatiereFamille"))
    return LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleMatieres], kFamilleMatieres);
  if (EstColonne(id, "ColMatiereCoeff")) return TexteCoefficientMatiere(TableMatieres->CoefficientDuvane);
  if (EstColonne(id, "ColMatiereMHJ")) return TexteMaxHeuresJourMatiere();
  if (EstColonne(id, "ColMatiereMHH")) return TexteMaxHeuresHebdoMatiere();
  if (EstColonne(id, "ColMatiereLibelleLong"))
    return texte_court::Lire(TableMatieres->NomComplet, kLongueurNomCompletMatiere);
  if (EstColonne(id, "ColMatiereProprietaire")) return texte_court::Lire(TableMatieres->Proprietaire, 3);
  return {};
}

// A small printer, or an eye (open for a subject the user sees, closed otherwise).
void DessinerImageMatiere(QPainter& p, const QRect& r, const std::string& id, bool oui, const QColor& couleur) {
  // Pen, brush and antialiasing are changed below; the painter belongs to the grid, which goes on
  // drawing other cells with it, hence the restore at the end.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(couleur, 1.2));
  const QPoint c = r.center();
  if (id == "ColMatiereImprimable") {
    // A subject that is not printed gets no picture at all, while the visibility column draws a
    // closed eye for its negative state.
    if (oui) {
      p.drawRect(QRect(c.x() - 4, c.y() - 7, 8, 5));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(QRect(c.x() - 7, c.y() - 2, 14, 6));
      p.setBrush(Qt::white);
      // Painted last because it overlaps the body: the body runs from 2 above the centre to 4
      // below it, and this sheet starts 2 below, so it has to cover the body's lower edge.
      p.drawRect(QRect(c.x() - 4, c.y() + 2, 8, 5));
    }
  } else {
    QPainterPath oeil;
    oeil.moveTo(c.x() - 7, c.y());
    oeil.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
    oeil.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
    if (oui) {
      p.drawPath(oeil);
      // The brush is set after the outline has been drawn, so this colour fills the pupil and not
      // the whole eye.
      p.setBrush(couleur);
      p.drawEllipse(c, 2, 2);
    } else {
      p.drawLine(c.x() - 7, c.y(), c.x() + 7, c.y());
      p.drawLine(c.x() - 5, c.y(), c.x() - 6, c.y() + 3);
      p.drawLine(c.x(), c.y(), c.x(), c.y() + 4);
      p.drawLine(c.x() + 5, c.y(), c.x() + 6, c.y() + 3);
    }
  }
  p.restore();
}

// The external identifier is displayed but cannot be edited here. Its cells get no activation
// callback and are shaded whenever the rest of the list can be edited.
bool ColonneSansEdition(const std::string& id) { return id == "ColMatiereIdentifiant"; }

// Joins the two translated halves with the separator, for example the two MHJ texts with " : "
// between them. The family column has no hint in consultation mode.
std::string BulleColonneMatiere(const ColonneMatiere& c) {
  if (c.Bulle1 == nullptr) return {};
  if (EstColonne(c.Identifiant, "ColMatiereFamille") && ConsultationMatieres()) return {};
  std::string texte = TraduireCle(c.Bulle1);
  if (c.Bulle2 != nullptr) texte += std::string(c.Separateur) + TraduireCle(c.Bulle2);
  return texte;
}

}  // namespace

TFicheListeMatieres* ListeMatieresOuverte() { return listeMatieresOuverte; }

// Builds the title bar, then the grid with the options the user's rights allow, then connects the
// grid's callbacks. The columns are not defined here: OuvrirListeMatieres calls
// DefinirColonnesMatieres once the list exists.
TFicheListeMatieres::TFicheListeMatieres(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheListeMatieres"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(5, 5, 5, 5);
  disposition->setSpacing(5);
  PanelTitreMatieres = new QWidget(this);
  PanelTitreMatieres->setObjectName(QStringLiteral("PanelTitreMatieres"));
  PanelTitreMatieres->setFixedHeight(20);
  PanelTitreMatieres->setAutoFillBackground(true);
  QPalette palette = PanelTitreMatieres->palette();
  palette.setColor(QPalette::Window, platform::VersQColor(shell::kCouleurTitreMode));
  PanelTitreMatieres->setPalette(palette);
  auto* titre = new QHBoxLayout(PanelTitreMatieres);
  titre->setContentsMargins(0, 0, 0, 0);
  titre->setSpacing(0);
  TitreSelectionListeMatieres = new QLabel(QStringLiteral("0"), PanelTitreMatieres);
  TitreSelectionListeMatieres->setObjectName(QStringLiteral("TitreSelectionListeMatieres"));
  TitreSelectionListeMatieres->setFixedWidth(40);
  TitreSelectionListeMatieres->setAlignment(Qt::AlignCenter);
  TitreSelectionListeMatieres->setAutoFillBackground(true);
  QPalette selection = TitreSelectionListeMatieres->palette();
  selection.setColor(QPalette::Window, platform::VersQColor(platform::clHighlight));
  selection.setColor(QPalette::WindowText, platform::VersQColor(platform::clHighlightText));
  TitreSelectionListeMatieres->setPalette(selection);
  titre->addWidget(TitreSelectionListeMatieres);
  titre->addSpacing(6);
  LabelTitreMatieres = new QLabel(PanelTitreMatieres);
  LabelTitreMatieres->setObjectName(QStringLiteral("LabelTitreMatieres"));
  QFont gras = LabelTitreMatieres->font();
  gras.setBold(true);
  LabelTitreMatieres->setFont(gras);
  titre->addWidget(LabelTitreMatieres);
  titre->addSpacing(5);
  ImageOeil = new QLabel(PanelTitreMatieres);
  ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  titre->addWidget(ImageOeil);
  titre->addSpacing(10);
  SButtonEditerColonnesMatieres = new QToolButton(PanelTitreMatieres);
  SButtonEditerColonnesMatieres->setObjectName(QStringLiteral("SButtonEditerColonnesMatieres"));
  platform::ImageOuTexteBouton(*SButtonEditerColonnesMatieres, "AFFPARAM", QStringLiteral("\u2261"));
  SButtonEditerColonnesMatieres->setToolTip(platform::VersQString(TraduireCle("EcrParametresListesPreferencesMatieres")));
  connect(SButtonEditerColonnesMatieres, &QToolButton::clicked, this, [] {
    // An open entry is only ended.
    if (controls::TerminerSaisieSurPlace(true)) return;
    EditerParametresListes(false);
  });
  titre->addWidget(SButtonEditerColonnesMatieres);
  // The title bar keeps to its content: the page's mode buttons share its line at the right.
  disposition->addWidget(PanelTitreMatieres, 0, Qt::AlignLeft);

  ListeMatieres = new controls::TOrzSortedStringList(this);
  ListeMatieres->setObjectName(QStringLiteral("ListeMatieres"));
  disposition->addWidget(ListeMatieres, 1);
  ListeMatieres->SetFixedCols(0);
  ListeMatieres->SetNombreTris(1);
  ListeMatieres->SetDefaultRowHeight(19);
  static_cast<controls::TOrzCustomList*>(ListeMatieres->Liste)->Editable = !ConsultationMatieres();
  controls::TOrzOptions options = controls::AvecMultiSelec;
  if (!ConsultationMatieres()) options = options | controls::AvecModification;
  if (!ConsultationMatieres() && reseau::DroitSupprimerMatieres()) options = options | controls::AvecSuppression;
  const bool creation = !ConsultationMatieres() && reseau::DroitCreerMatieres();
  // With the right to create, a second fixed row under the titles serves as the creation row.
  // Subject rows then start at grid row 2 instead of 1, which is why row numbers are converted
  // with FixedRows() throughout instead of a constant.
  ListeMatieres->SetFixedRows(creation ? 2 : 1);
  if (creation) options = options | controls::AvecCreation;
  ListeMatieres->SetOrzOptions(options);
  ListeMatieres->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationMatieres() && reseau::DroitCreerMatieres();
  };
  ListeMatieres->SurRequeteModification = [this](controls::TOrzSortedStringList*, controls::TListCoord c) {
    const std::string id = c.X >= 0 ? ListeMatieres->NomColonneAffichee(c.X + 1) : std::string();
    // Visibility is the user's own setting and not part of the subject, so it may be changed even
    // in consultation mode or without the right to modify. Grid columns count from 0 and displayed
    // names from 1, hence the + 1.
    if (id == "ColMatiereVisible") return true;
    return !ConsultationMatieres() && reseau::DroitModifierMatieres();
  };
  ListeMatieres->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  ListeMatieres->SurTailleColonneChangee = [this](controls::TOrzSortedStringList*, int numero) { GarderLargeurColonne(numero); };
  ListeMatieres->OnColumnMoved = [this](controls::TOrzSortedStringList*, int, int) { GarderOrdreColonnes(); };
  ListeMatieres->SurSelection = [this](controls::TOrzSortedStringList*) { ApresSelectionMatieres(); };
  ListeMatieres->SurAfficherInfos = [this](controls::TOrzSortedStringList*) { AfficherTitreListeMatieres(); };
  ListeMatieres->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { TrierSelonCurseur(); };
  ListeMatieres->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    return ChercherLigneMatiere(texte) + ListeMatieres->FixedRows();
  };
  if (!ConsultationMatieres()) {
    ListeMatieres->SurAccederInfoFantome = [](controls::TOrzSortedStringList*, int, int row) {
      const uint32_t m = MatiereDeLigne(row);
      return m != 0 ? LibelleMatiere(m) : std::string();
    };
    ListeMatieres->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
      // The deletion, its confirmation and the refresh all happen in this call; the grid is
      // answered false whatever the outcome.
      SupprimerMatieresSelectionnees();
      return false;
    };
  }
  ListeMatieres->OnTopLeftChanged = [this](controls::TOrzSortedStringList*) { ListeMatieres->Liste->viewport()->update(); };
  // The filter sees the mouse before the grid does: it shows the hints of truncated cells and
  // opens the family menu from the column title.
  ListeMatieres->Liste->viewport()->installEventFilter(this);
  // Without tracking, Qt sends mouse moves only while a button is held, and the hints would not
  // appear on a simple hover.
  ListeMatieres->Liste->viewport()->setMouseTracking(true);
  listeMatieresOuverte = this;
}

TFicheListeMatieres::~TFicheListeMatieres() {
  // The test matters after Quitter: the deletion is deferred, and by the time it runs another list
  // may already be registered, which must not be cleared.
  if (listeMatieresOuverte == this) listeMatieresOuverte = nullptr;
}

bool TFicheListeMatieres::CreationAvecCodeMatiere() const {
  return CreationAvecCode(ListeMatieres->ColonneVisible("ColMatiereCode"));
}

platform::TRect TFicheListeMatieres::CelluleEcran(int col, int row) const {
  // The cell's corner is converted to screen coordinates and its size is kept. With the viewport
  // at (100, 200) on screen, a cell from (30, 19) to (80, 38) becomes (130, 219) to (180, 238).
  const platform::TRect r = ListeMatieres->Liste->RectangleCellule(col, row);
  const QPoint haut = ListeMatieres->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
  return {haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
}

// Runs the action of one cell and returns whether the entry should go on to the next one. `row` is
// a grid row, counted from 0 with the fixed rows included. The table is left wherever the action
// moved it; the activation callback in DefinirColonnesMatieres saves the position before the call
// and restores it after.
bool TFicheListeMatieres::ActiverColonneMatiere(const std::string& id, int row) {
  controls::TOrzStringList* l = ListeMatieres->Liste;
  const int numero = l->NumeroColonne(id);
  const int col = l->PositionAffichage(numero) - 1;
  const bool creation = row < l->FixedRows();
  if (creation) {
    // The creation row: the name, then the code when asked.
    std::string texte;
    bool suite = false;
    if (id == "ColMatiereLibelle") {
      // Starts from a blank subject, since the buffer otherwise holds a copy of the last selected
      // one. If the entry is given up or no cell editor is installed, nothing is created and the
      // chain stops.
      InitialiserTamponMatiere();
      if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(l, col, row, kLongueurLibelleMatiere, false, true, texte, suite))
        return false;
      const bool continuer = ValiderNomCreationMatiere(texte, CreationAvecCodeMatiere());
      l->viewport()->update();
      return continuer;
    }
    if (id == "ColMatiereCode" && CreationAvecCodeMatiere()) {
      // The buffer carries the new subject from the name step to this one. Giving up the code
      // resets the whole buffer, so the name typed before it is dropped too.
      texte = texte_court::Lire(TamponMatiere().Code, kLongueurCodeMatiere);
      if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurCodeMatiere, false, true, texte, suite))
        ValiderCodeCreationMatiere(texte);
      else
        InitialiserTamponMatiere();
      // The creation row paints the buffer's name, so it is emptied whether the code was accepted
      // or not, and the cell shows its "new" caption again.
      texte_court::Ecrire(TamponMatiere().Libelle, kLongueurLibelleMatiere, std::string());
      l->viewport()->update();
    }
    return false;
  }
  // Turns a grid row into a subject row counted from 1: with two fixed rows, grid row 2 gives 1.
  // Rows past the last subject give 0 and end the action, as does a subject that can no longer be
  // found.
  const uint32_t matiere = MatiereDeLigne(row - l->FixedRows() + 1);
  if (matiere == 0 || !XiAllerA(TableMatieres, matiere)) return false;
  bool change = false, continuer = false;
  std::string texte;
  bool suite = false;
  // Opens the cell editor on `depart` and leaves the result in `texte`, with `suite` telling
  // whether the user wants to go on. After a successful entry the callers go back to `matiere`
  // before changing anything, because the change functions work on the current record and must not
  // depend on where the table stood when the editor closed.
  auto saisir = [&](int32_t longueur, const std::string& depart) {
    texte = depart;
    return Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, longueur, false, true, texte, suite);
  };
  if (id == "ColMatiereVisible") {
    // The user's own choice: written locally, no command.
    EnsembleCardinaux e;
    EnsembleInitialiser(e);
    EnsembleAjouter(matiere, e);
    // The setting is applied to a set, here of one subject, and inverted: a visible subject gets
    // 0, a hidden one 1. The set has to be freed once it has been used.
    shell::FixerVisibiliteSelection(shell::ElementsVisibles::Matieres, e, shell::MatiereVisible(matiere) != 0 ? 0 : 1);
    EnsembleLiberer(e);
    MarquerBaseModifiee();
    shell::AppliquerVisibiliteRessources();
    // The rows need a new order only if the list is sorted by this very column.
    if (CritereTriEcran(GenreTri::Matieres) == colonnes::IndiceColonneMatiere(id)) TrierMatieres(0, true, false);
    shell::RafraichirAffichageCourant(true, true, true, false);
    return false;
  }
  // Placed after the visibility branch, which must work in consultation mode, and before the
  // branches that change the subject itself.
  if (ConsultationMatieres()) return false;
  if (id == "ColMatiereLibelle") {
    if (EstMatiereReservee()) {
      RenommerMatiereCourante(texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere) + " ");
      return false;
    }
    if (saisir(kLongueurLibelleMatiere, texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere)) &&
        XiAllerA(TableMatieres, matiere))
      change = RenommerMatiereCourante(texte);
    continuer = suite;
  } else if (id == "ColMatiereCode") {
    if (saisir(kLongueurCodeMatiere, texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere)) && XiAllerA(TableMatieres, matiere))
      change = ChangerCodeMatiereCourante(texte);
    continuer = suite;
  } else if (id == "ColMatiereLibelleLong") {
    if (saisir(kLongueurNomCompletMatiere, texte_court::Lire(TableMatieres->NomComplet, kLongueurNomCompletMatiere)) &&
        XiAllerA(TableMatieres, matiere))
      change = ChangerLibelleLongMatiereCourante(texte);
    continuer = suite;
  } else if (id == "ColMatiereCoeff") {
    if (saisir(6, TexteSaisieCoefficientMatiere(TableMatieres->CoefficientDuvane)) && XiAllerA(TableMatieres, matiere))
      change = ChangerCoefficientMatiereCourante(texte);
    continuer = suite;
    // While the user goes on down the column, a changed coefficient does not recompute the totals.
    // They are recomputed when the changed cell ends the entry, or when it is in the last grid
    // row, RowCount() - 1, which has none below it.
    if (change && (!continuer || row == l->RowCount() - 1)) ::CalculerTotauxRessources();
  } else if (id == "ColMatiereMHJ" || id == "ColMatiereMHH") {
    change = ChoisirMaxHeuresMatiereCourante(id == "ColMatiereMHJ");
  } else if (id == "ColMatiereCouleur") {
    platform::TColor couleur = TableMatieres->Couleur;
    // The colour is chosen into a local copy. The table is positioned again once the dialog has
    // closed, and the base is marked as modified only if the new colour was really taken.
    if (shell::FicheGlobales != nullptr && shell::FicheGlobales->ChoisirCouleur(couleur, this) &&
        XiAllerA(TableMatieres, matiere) && ModifierCouleurMatiere(couleur)) {
      change = true;
      MarquerBaseModifiee();
    }
  } else if (id == "ColMatiereImprimable") {
    // The field stores the opposite of what the column shows: 0 means the subject is printed and
    // draws the printer, and a click switches between 0 and 1.
    change = ModifierNonImprimableMatiere(TableMatieres->NonImprimable != 0 ? 0 : 1);
    if (change) MarquerBaseModifiee();
  } else if (id == "ColMatiereFamille") {
    // The family chooser takes a list of subjects, here just this one, and the cell's place on the
    // screen so that it can open against it.
    change = ChoisirFamilles(kFamilleMatieres, {matiere}, CelluleEcran(col, row));
  } else if (id == "ColMatiereProprietaire") {
    TFicheProprio fiche(kProprioMatieres, this);
    const QPoint coin = mapToGlobal(QPoint(width(), 0));
    fiche.move(coin);
    change = fiche.exec() == QDialog::Accepted;
  }
  if (change) {
    // The subject moves to its new place once the entry ends.
    if ((!continuer || row == l->RowCount() - 1) && CritereTriEcran(GenreTri::Matieres) == colonnes::IndiceColonneMatiere(id))
      TrierMatieres(0, true, false);
    shell::RafraichirAffichageCourant(true, true, true, false);
  }
  return continuer;
}

// Rebuilds the grid's columns, each with its title, creation, cell and activation callbacks, then
// applies the catalogue to them. The callbacks capture the column's identifier by value because
// they outlive the loop.
void TFicheListeMatieres::DefinirColonnesMatieres() {
  const bool avant = appliquant_;
  // While this is set, GarderLargeurColonne and GarderOrdreColonnes ignore the grid's
  // notifications, so widths and places set by the program are not written to the catalogue as
  // user choices. The former value is put back at the end instead of false, because
  // AppliquerCatalogueMatieres is nested in this method and must not lift the protection early.
  appliquant_ = true;
  ListeMatieres->hide();
  ListeMatieres->SupprimerColonnes();
  const bool consultation = ConsultationMatieres();
  for (const ColonneMatiere& c : kColonnesMatieres) {
    const std::string id = c.Identifiant;
    const bool droite = c.Droite;
    const bool image = id == "ColMatiereImprimable" || id == "ColMatiereVisible";
    // In consultation mode the visibility column alone reacts to activation; otherwise it is every
    // column except the external identifier.
    const bool activable = id == "ColMatiereVisible" || (!consultation && !ColonneSansEdition(id));
    controls::TDessinColonne creation;
    if (id == "ColMatiereLibelle" && !consultation && reseau::DroitCreerMatieres())
      creation = [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        // "Nouvelle", or the name being typed.
        platform::Canevas canevas(*l->Canvas());
        canevas.Brush.Couleur = l->CreateColor;
        // The creation cell has two states, told apart by the buffer's name: empty gives a bold,
        // centred navy caption, anything else is drawn as ordinary text at the left.
        const std::string tape = texte_court::Lire(TamponMatiere().Libelle, kLongueurLibelleMatiere);
        canevas.Font.Gras = tape.empty();
        canevas.Font.Couleur = tape.empty() ? platform::clNavy : platform::clWindowText;
        controls::DessinerTexteCellule(canevas, r, 2, 2, tape.empty() ? TraduireCle("SupConstNouvelle1") : tape,
                                       platform::DT_SINGLELINE | (tape.empty() ? platform::DT_CENTER : platform::DT_LEFT));
      };
    ListeMatieres->AjouterColonne(
        id, c.Largeur,
        [id](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.FillRect(r);
          canevas.Font.Gras = true;
          canevas.Font.Couleur = platform::clWindowText;
          const QRect cellule(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
          if (id == "ColMatiereCouleur") {
            // A palette of four colours.
            const QColor couleurs[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
            // The four squares of 6 pixels meet at the centre. The remainder of i by 2 picks the
            // column and its quotient the row: i = 1 gives offsets (0, -6), the green square at
            // the upper right, and i = 3 gives (0, 0), the yellow one at the lower right.
            for (int i = 0; i < 4; ++i)
              l->Canvas()->fillRect(QRect(cellule.center().x() - 6 + (i % 2) * 6, cellule.center().y() - 6 + (i / 2) * 6, 6, 6),
                                    couleurs[i]);
            return;
          }
          if (id == "ColMatiereVisible") {
            DessinerImageMatiere(*l->Canvas(), cellule, id, true, Qt::black);
            return;
          }
          const QFontMetrics mesure(canevas.Font.VersQFont());
          std::string titre = TitreColonneSelonLargeur(mesure, r.Right - r.Left - 4, colonnes::GenreListeMatieres, id);
          platform::TRect texte = r;
          if (id == "ColMatiereFamille") {
            // The menu of the families, and the family shown.
            l->Canvas()->fillRect(QRect(r.Left + 2, cellule.center().y() - 1, 7, 2), Qt::black);
            l->Canvas()->fillRect(QRect(r.Left + 2, cellule.center().y() - 4, 7, 2), Qt::black);
            l->Canvas()->fillRect(QRect(r.Left + 2, cellule.center().y() + 2, 7, 2), Qt::black);
            // The three bars of the menu mark take pixels 2 to 8 of the cell, so the text starts
            // after them.
            texte.Left += 10;
            // The title becomes the name of the family currently displayed in this column; the
            // ordinary title stays when there is none.
            const std::string famille = NomFamilleDeRang(RangsFamillesAffichees[kFamilleMatieres], kFamilleMatieres);
            if (!famille.empty()) titre = famille;
          }
          controls::DessinerTexteCellule(canevas, texte, 2, 2, titre, platform::DT_SINGLELINE | platform::DT_CENTER);
        },
        creation,
        [id, droite, image, activable](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                       controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          // Shading marks a cell that cannot be edited among others that can. In consultation mode
          // it would cover nearly the whole list and tell nothing, so it is left out.
          const bool ombre = !choisie && !activable && !ConsultationMatieres();
          canevas.Brush.Couleur = choisie ? platform::clHighlight : ombre ? kCouleurLectureSeuleMatiere : platform::clWindow;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          canevas.FillRect(r);
          const uint32_t m = MatiereDeLigne(row - l->FixedRows() + 1);
          // The background is already painted at this point, so a row without a subject stays
          // blank instead of keeping old pixels.
          if (m == 0) return;
          // Painting can happen while other code relies on the current subject, so each cell puts
          // the table back where it found it, even when the subject was not found.
          XiSauverPosition(TableMatieres);
          if (XiAllerA(TableMatieres, m)) {
            const QRect cellule(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
            if (id == "ColMatiereCouleur") {
              // A colour stored as a system colour (the button face of a new subject) is resolved.
              const auto couleur = static_cast<uint32_t>(TableMatieres->Couleur);
              // A top byte of FF marks a system colour whose index is in the low byte: 0xFF00000F
              // is system colour 15. Other values are used directly as a colour.
              canevas.Brush.Couleur = (couleur & 0xFF000000u) == 0xFF000000u
                                          ? platform::CouleurSysteme(static_cast<int>(couleur & 0xFFu))
                                          : static_cast<platform::TColor>(couleur);
              // The swatch stops one pixel short of the cell's edges, so the highlight of a
              // selected row still shows around it.
              canevas.FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
            } else if (image) {
              const bool oui = id == "ColMatiereImprimable" ? TableMatieres->NonImprimable == 0 : shell::MatiereVisible(m) != 0;
              DessinerImageMatiere(*l->Canvas(), cellule, id, oui, platform::VersQColor(canevas.Font.Couleur));
            } else {
              controls::DessinerTexteCellule(canevas, r, id == "ColMatiereCode" ? 5 : 3, 2, TexteColonneMatiere(id),
                                             platform::DT_SINGLELINE | (droite ? platform::DT_RIGHT : platform::DT_LEFT));
            }
          }
          XiRestaurerPosition(TableMatieres);
        },
        activable ? controls::TActivationColonne([this, id](controls::TOrzStringList*, int, int row,
                                                            controls::TypeToucheDeValidation& touche, bool& continuer) {
          XiSauverPosition(TableMatieres);
          continuer = ActiverColonneMatiere(id, row);
          XiRestaurerPosition(TableMatieres);
          // Going on is reported to the grid as if the user had pressed Return; otherwise no key
          // is reported.
          touche = continuer ? controls::tvRetour : controls::tvAucune;
        })
                  : controls::TActivationColonne{},
        BulleColonneMatiere(c));
  }
  AppliquerCatalogueMatieres(false);
  ListeMatieres->show();
  appliquant_ = avant;
}

// Lays out the columns from the catalogue, then brings the sort criteria, the rows' order and the
// sort cursor into line with what is displayed. With `triSeul` the layout is left alone and only
// the second part runs. The columns must already be defined, since catalogue entries are matched
// to them by name.
void TFicheListeMatieres::AppliquerCatalogueMatieres(bool triSeul) {
  const bool avant = appliquant_;
  appliquant_ = true;
  if (!triSeul && TableCatalogueColonnes != nullptr) {
    // The catalogue keeps several widths per column, one for each placement of the work area. The
    // clamp keeps the index within 0 to 6; GarderLargeurColonne uses the same one, so a width is
    // read back from where it was written.
    const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
    colonnes::SauverPositionColonnes();
    int32_t position = 0;
    TableCatalogueColonnes->Genre = colonnes::GenreListeMatieres;
    TableCatalogueColonnes->Position = 0;
    // Walks the index by kind and position from position 0. The kind is tested at each step
    // because the index goes on into the columns of other lists.
    for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
         ok && TableCatalogueColonnes->Genre == colonnes::GenreListeMatieres;
         ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
      const std::string id = colonnes::IdentifiantColonneCourante();
      // An entry unknown to this list is passed over before the position is incremented, so the
      // known columns get places without gaps: with A, an unknown entry and B, A goes to 1 and B
      // to 2.
      if (ListeMatieres->NumeroColonne(id) <= 0) continue;
      const uint8_t d = TableCatalogueColonnes->Drapeaux;
      ListeMatieres->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
      ListeMatieres->DeplacerColonne(id, ++position);
      ListeMatieres->SetColonneAffichable(id, (d & colonnes::DrapeauColonneAffichable) != 0);
      ListeMatieres->AfficherColonne(id, (d & colonnes::DrapeauColonneAffichee) != 0);
      // The catalogue can forbid a change but not allow more than the access mode does: in
      // consultation mode the visibility column alone can stay modifiable.
      ListeMatieres->SetColonneModifiable(id, (d & colonnes::DrapeauColonneModifiable) != 0 &&
                                                  (!ConsultationMatieres() || id == "ColMatiereVisible"));
    }
    colonnes::RestaurerPositionColonnes();
  }
  // A criterion, of the screen or of the prints, whose column is hidden falls back to the name.
  const uint8_t nom = colonnes::IndiceColonneMatiere("ColMatiereLibelle");
  // This has to follow the catalogue's show and hide flags, because it tests the visibility they
  // have just set, and come before the sort, which uses the screen criterion.
  for (const ColonneMatiere& c : kColonnesMatieres) {
    if (ListeMatieres->ColonneVisible(c.Identifiant)) continue;
    const uint8_t indice = colonnes::IndiceColonneMatiere(c.Identifiant);
    if (indice == CritereTriEcran(GenreTri::Matieres)) FixerCritereTriEcran(GenreTri::Matieres, nom);
    if (indice == CritereTriImpression(GenreTri::Matieres)) FixerCritereTriImpression(GenreTri::Matieres, nom);
  }
  if (TableMatieres != nullptr) TrierMatieres(0, true, false);
  for (const ColonneMatiere& c : kColonnesMatieres)
    if (colonnes::IndiceColonneMatiere(c.Identifiant) == CritereTriEcran(GenreTri::Matieres)) {
      // Placing the sort cursor can trigger the grid's sort callback. The flag makes
      // TrierSelonCurseur return at once, since the rows have just been sorted by this criterion.
      placementCurseur_ = true;
      ListeMatieres->SetColonneTriee(1, c.Identifiant);
      placementCurseur_ = false;
    }
  // The creation row's chain: the name, then the code, colour and identifier when the code is asked,
  // else the identifier. The subject is made at the name or the code; the later steps do nothing on
  // the creation row.
  int etape = 0;
  // Steps are numbered as they are added, so the chain has no gap: name 1, code 2, colour 3 and
  // identifier 4 with the code, or name 1 and identifier 2 without it.
  ListeMatieres->FixerOrdreSaisie(ListeMatieres->NumeroColonne("ColMatiereLibelle"), ++etape);
  if (CreationAvecCodeMatiere()) {
    ListeMatieres->FixerOrdreSaisie(ListeMatieres->NumeroColonne("ColMatiereCode"), ++etape);
    ListeMatieres->FixerOrdreSaisie(ListeMatieres->NumeroColonne("ColMatiereCouleur"), ++etape);
  }
  ListeMatieres->FixerOrdreSaisie(ListeMatieres->NumeroColonne("ColMatiereIdentifiant"), ++etape);
  appliquant_ = avant;
}

void TFicheListeMatieres::DimensionnerListeMatieres() {
  const shell::ZoneTravail& t = shell::Travail;
  // The font and the rows by the work area's classes, as every list.
  QFont police = ListeMatieres->Liste->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  ListeMatieres->Liste->setFont(police);
  ListeMatieres->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  // When neither panel dimension is known the geometry is left as it is. A missing width is
  // replaced by that of the work area, and the result is at least 200 by 100: with a panel height
  // of 300, no panel width and a work area of 150, the list is 200 wide and 300 high.
  if (t.LargeurPanelListe > 0 || t.HauteurPanelListe > 0)
    setGeometry(0, 0, std::max(200, t.LargeurPanelListe > 0 ? t.LargeurPanelListe : t.Largeur), std::max(100, t.HauteurPanelListe));
  // Comes last so that the layout is worked out with the new font, row height and size.
  ListeMatieres->Disposer();
}

// Returns subject numbers and not rows, so the result stays meaningful after a sort or a refill
// has moved the rows. Selected rows that give no subject are left out.
std::vector<uint32_t> TFicheListeMatieres::CollecterSelectionMatieres() const {
  std::vector<uint32_t> matieres;
  XiSauverPosition(TableMatieres);
  for (int n = 1; n <= ListeMatieres->NombreSelectionnes(); ++n) {
    const uint32_t m = MatiereDeLigne(ListeMatieres->LigneSelectionnee(n));
    if (m != 0) matieres.push_back(m);
  }
  XiRestaurerPosition(TableMatieres);
  return matieres;
}

void TFicheListeMatieres::RestaurerSelectionMatieres(const std::vector<uint32_t>& matieres) {
  // ApresSelectionMatieres does nothing while this is set. Otherwise each notification sent during
  // the loop could replace the memorised selection with a partial one.
  remplissage_ = true;
  ListeMatieres->ViderSelection();
  for (uint32_t m : matieres)
    if (const int32_t ligne = LigneDeMatiere(m); ligne > 0) ListeMatieres->SelectionnerLigne(ligne);
  remplissage_ = false;
}

void TFicheListeMatieres::RafraichirListeMatieres(bool avecChangementSelection) {
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres];
  // The selection is copied before the rows are updated, because it is held by row and the rows
  // may now stand for other subjects. When the lists follow one another the grid's own selection
  // is kept, otherwise the memorised one. It must be a copy, since ApresSelectionMatieres empties
  // the memorised set before filling it again.
  const std::vector<uint32_t> garde =
      shell::ZoneDonnees.ListesSuivent ? CollecterSelectionMatieres()
                                       : std::vector<uint32_t>(e.ElementsMemorises.Valeurs, e.ElementsMemorises.Valeurs + e.ElementsMemorises.Nombre);
  ListeMatieres->ActualiserLignes(NombreMatieres(2), 2, 0);
  RestaurerSelectionMatieres(garde);
  if (avecChangementSelection) ApresSelectionMatieres();
  AfficherTitreListeMatieres();
  ListeMatieres->Liste->viewport()->update();
}

// Carries the grid's selection over to the shared state: the memorised set, the current subject
// and the edit buffer, then refreshes the display. It leaves the table on the current subject when
// there is one.
void TFicheListeMatieres::ApresSelectionMatieres() {
  if (remplissage_) return;
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres];
  const std::vector<uint32_t> matieres = CollecterSelectionMatieres();
  EnsembleVider(e.ElementsMemorises);
  for (uint32_t m : matieres) EnsembleAjouter(m, e.ElementsMemorises);
  if (shell::ZoneDonnees.ListesSuivent) {
    EnsembleVider(e.SelectionARestaurer);
    for (uint32_t m : matieres) EnsembleAjouter(m, e.SelectionARestaurer);
  }
  // The first selected subject becomes the current one. With nothing selected, the set to restore
  // provides it: if the lists follow one another that set has just been emptied and the result is
  // 0, otherwise its first element, if it has one, is used.
  e.ElementCourant = !matieres.empty() ? matieres.front() : e.SelectionARestaurer.Nombre > 0 ? e.SelectionARestaurer.Valeurs[0] : 0;
  if (e.ElementCourant != 0 && XiAllerA(TableMatieres, e.ElementCourant))
    TamponMatiere() = *TableMatieres;
  else
    InitialiserTamponMatiere();
  // The buffer is now a copy of the current subject, and the creation row would paint its name as
  // if it were being typed. Emptying it brings the caption back.
  texte_court::Ecrire(TamponMatiere().Libelle, kLongueurLibelleMatiere, std::string());
  TitreSelectionListeMatieres->setText(QString::number(matieres.size()));
  shell::RafraichirAffichageCourant(false, true, true, false);
}

void TFicheListeMatieres::AfficherTitreListeMatieres() {
  if (TableMatieres == nullptr) return;
  LabelTitreMatieres->setText(platform::VersQString(TexteTitreListeMatieres()));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  TitreSelectionListeMatieres->setText(QString::number(ListeMatieres->NombreSelectionnes()));
}

// Takes grid coordinates, both counted from 0, and gives the text the cell displays. The picture
// columns and rows without a subject give an empty text. The table's position is restored because
// this runs on mouse moves.
std::string TFicheListeMatieres::TexteCelluleMatiere(int col, int row) const {
  const std::string id = ListeMatieres->NomColonneAffichee(col + 1);
  const uint32_t m = MatiereDeLigne(row - ListeMatieres->FixedRows() + 1);
  if (m == 0) return {};
  XiSauverPosition(TableMatieres);
  const std::string texte = XiAllerA(TableMatieres, m) ? TexteColonneMatiere(id) : std::string();
  XiRestaurerPosition(TableMatieres);
  return texte;
}

void TFicheListeMatieres::GarderLargeurColonne(int numero) {
  // Widths set by the program while the columns are being laid out are not choices to keep.
  if (appliquant_ || TableCatalogueColonnes == nullptr || TableMatieres == nullptr) return;
  const std::string id = ListeMatieres->NomColonne(numero);
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(colonnes::GenreListeMatieres, id)) {
    // Only the width for the current placement changes; those of the other placements stay as they
    // were.
    TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)] = ListeMatieres->LargeurColonne(numero);
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
}

void TFicheListeMatieres::GarderOrdreColonnes() {
  if (appliquant_ || TableCatalogueColonnes == nullptr) return;
  std::vector<std::string> ordre;
  // The columns are read by displayed rank, from 1, and the catalogue receives the complete order
  // at once instead of a single move.
  for (int rang = 1; rang <= ListeMatieres->NombreColonnes(); ++rang)
    ordre.push_back(ListeMatieres->Liste->NomColonne(ListeMatieres->Liste->NumeroColonneAuRang(rang)));
  colonnes::OrdonnerColonnesSelonListe(colonnes::GenreListeMatieres, ordre);
}

void TFicheListeMatieres::TrierSelonCurseur() {
  // The callback also comes when AppliquerCatalogueMatieres places the cursor itself; sorting
  // again there would repeat work just done.
  if (placementCurseur_) return;
  const uint8_t critere = colonnes::IndiceColonneMatiere(ListeMatieres->ColonneTriee(1));
  // A column that cannot serve as a criterion leaves both the stored criterion and the rows' order
  // unchanged.
  if (!CritereTriValide(GenreTri::Matieres, critere)) return;
  FixerCritereTriEcran(GenreTri::Matieres, critere);
  TrierMatieres(0, true, true);
  // The rows now stand for other subjects, so the selection is set again by subject. The subjects
  // selected are the same, hence no announcement of a changed selection.
  RafraichirListeMatieres(false);
}

bool TFicheListeMatieres::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeMatieres->Liste->viewport()) return QWidget::eventFilter(objet, e);
  if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(objet, e);
  const auto* souris = static_cast<QMouseEvent*>(e);
  if (e->type() == QEvent::MouseMove) {
    // A truncated cell shows its whole text as a hint.
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeMatieres->Liste->CelluleSousSouris(p.x(), p.y());
    // Titles and the creation row lie above FixedRows() and get no hint from here.
    const std::string texte = c.X >= 0 && c.Y >= ListeMatieres->FixedRows() ? TexteCelluleMatiere(c.X, c.Y) : std::string();
    const int largeur = texte.empty() ? 0 : QFontMetrics(ListeMatieres->Liste->font()).horizontalAdvance(platform::VersQString(texte));
    // Four pixels are added to the text's width for the cell's margins. A text of 100 pixels needs
    // a column of 104: at 96 the hint appears, at 110 it is hidden.
    if (texte.empty() || ListeMatieres->Liste->GetColWidths(c.X) >= largeur + 4)
      QToolTip::hideText();
    else
      QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(texte), ListeMatieres->Liste->viewport());
  } else if (e->type() == QEvent::MouseButtonRelease && souris->button() == Qt::LeftButton) {
    // The family column's title opens the family menu of the subjects under it.
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeMatieres->Liste->CelluleSousSouris(p.x(), p.y());
    if (c.Y == 0 && c.X >= 0 && ListeMatieres->NomColonneAffichee(c.X + 1) == "ColMatiereFamille" && shell::FicheGlobales != nullptr) {
      const platform::TRect r = ListeMatieres->Liste->RectangleCellule(c.X, 0);
      const bool bulles = ListeMatieres->Liste->ShowHint;
      // Hints are turned off while the family menu is up and then put back to their former state,
      // which may already have been off.
      ListeMatieres->Liste->ShowHint = false;
      shell::FicheGlobales->AfficherMenuFamilles(kFamilleMatieres, true,
                                                 ListeMatieres->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Bottom)));
      ListeMatieres->Liste->ShowHint = bulles;
      ListeMatieres->Liste->viewport()->update();
    }
  }
  // The event still goes on to the grid, so a click on the family title opens the menu without
  // taking the grid's own handling away.
  return QWidget::eventFilter(objet, e);
}

// With the list open its live selection is the answer; without it, the set memorised by the last
// selection is, so commands on the selected subjects work from other screens too.
std::vector<uint32_t> MatieresSelectionnees() {
  if (listeMatieresOuverte != nullptr) return listeMatieresOuverte->CollecterSelectionMatieres();
  const EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres].ElementsMemorises;
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

void SelectionnerToutesMatieres() {
  TFicheListeMatieres* l = listeMatieresOuverte;
  if (l == nullptr) return;
  l->ListeMatieres->ViderSelection();
  for (int32_t ligne = 1; ligne <= NombreMatieres(2); ++ligne) l->ListeMatieres->SelectionnerLigne(ligne);
  l->RafraichirListeMatieres(true);
}

bool SupprimerMatieresSelectionnees() {
  // When the deletion does not take place, nothing is marked as modified and the display is left
  // alone.
  if (!SupprimerMatieresAvecConfirmation(MatieresSelectionnees())) return false;
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

// Replaces any list already open, registers the new one with the shell and fills it. The
// descriptor's callbacks capture nothing and look the list up when called, so they do nothing once
// it has been closed.
void OuvrirListeMatieres(QWidget* parent) {
  delete listeMatieresOuverte;
  auto* liste = new TFicheListeMatieres(parent);
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres].Descripteur;
  // Starts from an empty descriptor so that nothing set for the previous list survives.
  d = shell::TypeDescripteurListe{};
  d.Liste = liste;
  d.Configurer = [] {
    if (auto* l = ListeMatieresOuverte()) l->DefinirColonnesMatieres();
  };
  d.AppliquerColonnes = [](int drapeau) {
    if (auto* l = ListeMatieresOuverte()) l->AppliquerCatalogueMatieres(drapeau != 0);
  };
  d.Dimensionner = [] {
    if (auto* l = ListeMatieresOuverte()) l->DimensionnerListeMatieres();
  };
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    auto* l = ListeMatieresOuverte();
    // Without an open list the caller's set is left as it is, not emptied.
    if (l == nullptr) return;
    EnsembleVider(ensemble);
    for (uint32_t m : l->CollecterSelectionMatieres()) EnsembleAjouter(m, ensemble);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (auto* l = ListeMatieresOuverte())
      l->RestaurerSelectionMatieres(std::vector<uint32_t>(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre));
  };
  d.Rafraichir = [](bool garder) {
    if (auto* l = ListeMatieresOuverte()) l->RafraichirListeMatieres(garder);
  };
  d.Quitter = [] {
    TFicheListeMatieres* l = ListeMatieresOuverte();
    if (l == nullptr) return;
    // The pointer is cleared first so that the callbacks stop finding the list at once. The
    // deletion is deferred because the request may come from an event the list is still handling.
    listeMatieresOuverte = nullptr;
    l->hide();
    l->deleteLater();
  };
  liste->DefinirColonnesMatieres();
  const EnsembleCardinaux& memorises = shell::ZoneDonnees.Emplacements[shell::kGenreMatieres].ElementsMemorises;
  // False matters here: the new grid has no selection yet, and announcing that while the lists
  // follow one another would empty the memorised set that is read just below.
  liste->RafraichirListeMatieres(false);
  // Set explicitly because, when the lists follow one another, the refresh above kept the new
  // grid's empty selection and not the memorised one.
  liste->RestaurerSelectionMatieres(std::vector<uint32_t>(memorises.Valeurs, memorises.Valeurs + memorises.Nombre));
  liste->DimensionnerListeMatieres();
  liste->show();
}

namespace {

// The subjects' kind of the pop-up selection.
constexpr controls::TypeGenreSelection kGenreSelectionMatieres = 1;

// Paints a cell of the subjects' pop-up: a heading row yellow (unless selected) with its heading in
// the name column; a subject row with its code in column "1" and its name in column "2".
void DessinerCelluleChoixMatiere(controls::TOrzStringList* l, int col, int row, const platform::TRect& r,
                                 controls::TListOrzDrawState etat) {
  // Candidates count from 1 below the fixed rows; a row outside the table gives nil and nothing is
  // painted.
  const int32_t n = row - l->FixedRows() + 1;
  const controls::TypeElementSelection* e = controls::TableSelection().Ligne(n);
  if (e == nullptr || l->Canvas() == nullptr) return;
  platform::Canevas canevas(*l->Canvas());
  const bool choisie = (etat & controls::gdSelected) != 0;
  const bool nom = l->NomColonneAffichee(col + 1) == "2";
  canevas.Brush.Couleur = choisie ? platform::clHighlight : e->Entete ? platform::clYellow : platform::clWindow;
  canevas.FillRect(r);
  canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
  std::string texte;
  if (e->Entete) {
    // A heading shows its caption in the name column and leaves the code column empty. A candidate
    // whose record is not found is painted blank in both.
    canevas.Font.Gras = true;
    if (nom) texte = controls::LibelleRubrique(n);
  } else if (const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, e->Element)); m != nullptr) {
    texte = nom ? texte_court::Lire(m->Libelle, kLongueurLibelleMatiere) : texte_court::Lire(m->Code, kLongueurCodeMatiere);
  }
  controls::DessinerTexteCellule(canevas, r, nom ? 3 : 5, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
}

}  // namespace

// Shows the shared selection form with a code and a name column, and returns its result with the
// numbers of the chosen subjects. `choisies` is emptied first, so it is empty on any result other
// than mrOk. It can also be empty with mrOk, and the caller must allow for that.
int MontrerChoixMatiere(const PresentationChoixMatiere& presentation, const QRect& rectangle,
                        std::vector<uint32_t>& choisies) {
  choisies.clear();
  if (TableMatieres == nullptr) return controls::mrCancel;
  controls::CreerFicheSelection();
  controls::TFicheSelection* f = controls::FicheSelection();
  if (f == nullptr) return controls::mrCancel;
  controls::MasquerFicheSelection();
  f->Preparer(kGenreSelectionMatieres, false, false, false, 0, false);
  f->setWindowTitle(platform::VersQString(TraduireCle(presentation.CleTitre)));
  f->BoutonAnnuler->setText(platform::VersQString(TraduireCle(presentation.CleFermer)));
  controls::TOrzStringList* l = f->ListeSelection;
  l->SupprimerColonnes();
  l->AjouterColonne("1", presentation.LargeurCode, nullptr, nullptr, &DessinerCelluleChoixMatiere, nullptr, "");
  l->AjouterColonne("2", presentation.LargeurNom, nullptr, nullptr, &DessinerCelluleChoixMatiere, nullptr, "");
  l->SetOptions(l->Options() | controls::goVertLine | controls::goHorzLine);
  controls::TOrzOptions options = l->OrzOptions();
  // The options are read back from a list that other choices use too, so multiple selection is
  // explicitly removed, not just left unset, when one subject is wanted.
  options = presentation.Plusieurs ? (options | controls::AvecMultiSelec)
                                   : static_cast<controls::TOrzOptions>(options & ~controls::AvecMultiSelec);
  l->SetOrzOptions(options);
  l->ViderSelection();
  // A lone heading is opened at once: there is nothing else to choose from.
  f->OuvrirRubriqueUnique();
  const int resultat = f->Afficher(rectangle, controls::NombreElementsSelection(), nullptr, nullptr, false, false, false);
  if (resultat != controls::mrOk) return resultat;
  // The selected rows are counted from 1 below the fixed rows, as the candidates are.
  std::vector<int32_t> rangs;
  for (int i = 1; i <= l->NombreSelectionnes(); ++i) rangs.push_back(l->LigneSelectionnee(i));
  // Confirming without a selected row takes the row under the cursor. With one fixed row and the
  // cursor on grid row 3, that is candidate 3 - 1 + 1 = 3.
  if (rangs.empty() && l->Current().Y >= l->FixedRows()) rangs.push_back(l->Current().Y - l->FixedRows() + 1);
  for (int32_t rang : rangs) {
    const controls::TypeElementSelection* e = controls::TableSelection().Ligne(rang);
    // Headings, the "none" entry and candidates without a subject number can be selected but are
    // not returned.
    if (e != nullptr && !e->Entete && e->Element != 0 && !e->ElementAucun) choisies.push_back(e->Element);
  }
  return resultat;
}

// Gives its result in two ways. For several subjects, their ranks in the name and code index are
// added to `rangs`, which is not emptied first. For a single one, `rangs` is untouched and the
// table is left positioned on the chosen subject.
int ChoisirMatiere(bool plusieurs, EnsembleCardinaux& rangs, const QRect& rectangle) {
  PresentationChoixMatiere presentation;
  presentation.Plusieurs = plusieurs;
  std::vector<uint32_t> choisies;
  const int resultat = MontrerChoixMatiere(presentation, rectangle, choisies);
  if (resultat != controls::mrOk) return resultat;
  if (plusieurs) {
    for (uint32_t m : choisies)
      if (const int32_t rang = XiRangDuNumero(TableMatieres, m, kIndexMatiereLibelleCode); rang > 0)
        EnsembleAjouter(static_cast<uint32_t>(rang), rangs);
  } else if (!choisies.empty()) {
    // The position is deliberately not restored, as it is the answer. With nothing chosen the
    // table does not move, although the result is still mrOk.
    XiAllerA(TableMatieres, choisies.front());
  }
  return resultat;
}

}  // namespace velcor::ecrans
