/*
 * Runs the modal dialog that shows and edits one reference list: places, countries or admission
 * modes. EditerListeReference builds the records, lets a configuration function create the
 * columns, sizes the dialog and runs it; the named functions at the end only choose a caption and
 * a list. The records are reached through Reference by rank from 1, while the grid counts rows
 * from 0 with its fixed rows first, so most handlers convert between the two. An accepted choice
 * is handed back by positioning Reference on it, and callers then read the table's current record.
 */
#include "screens/students/EcrLstEdition.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

#include "controls/Dessin.h"
#include "controls/EcrSelec.h"
#include "controls/SaisieSurPlace.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "screens/resources/CadreListesRessources.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// The dialog now running, or null. It points to a local variable of EditerListeReference, so it
// must not be kept after the dialog closes.
TFicheListeEdition* FicheListeEdition = nullptr;

namespace {

constexpr int kHauteurBoutonsListeEdition = 30;

// The creation row is the last fixed row: row 1 under the title of the countries, row 0 in the
// other lists. Without the creation option there is none.
bool CreationListeEdition(const controls::TOrzStringList* liste, int row) {
  return (liste->OrzOptions() & controls::AvecCreation) != 0 && row == liste->FixedRows() - 1;
}

void DessinerNouveauListeEdition(controls::TOrzStringList* liste, const platform::TRect& r, const std::string& cle) {
  platform::Canevas cv(*liste->Canvas());
  cv.Brush.Couleur = platform::clWindow;
  cv.FillRect(r);
  cv.Font.Gras = true;
  cv.Font.Couleur = platform::clNavy;
  // 8 points with large fonts, 7 otherwise.
  cv.Font.Hauteur = shell::PolicesNormales ? 9 : 11;
  controls::DessinerTexteCellule(cv, r, 2, 2, TraduireCle(cle), platform::DT_SINGLELINE | platform::DT_LEFT);
}

void DessinerTexteListeEdition(controls::TOrzStringList* liste, const platform::TRect& r, const std::string& texte,
                               bool choisie) {
  platform::Canevas cv(*liste->Canvas());
  cv.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
  cv.FillRect(r);
  cv.Font.Couleur = choisie ? platform::clHighlightText : platform::clBlack;
  controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
}

// The in-place entry of a cell; true when validated, `suite` when closed by Enter or Tab.
bool SaisirListeEdition(controls::TOrzStringList* liste, int col, int row, int32_t longueur, std::string& texte,
                        bool& suite) {
  // The key stays at tvAucune when the entry ends in another way than by a validation key, which
  // is how a validated text can still leave `suite` false.
  controls::TypeToucheDeValidation touche = controls::tvAucune;
  const bool ok = controls::SaisieSurPlaceCellule(liste, platform::sftString, col, row, longueur, true, false,
                                                  controls::ValiderSurEntreeOuTab, touche, texte);
  suite = ok && touche != controls::tvAucune;
  return ok;
}

}  // namespace

TFicheListeEdition::TFicheListeEdition(GenreReference genre)
    : PanelListeEdition(new QWidget(this)),
      ListeEdition(new controls::TOrzSortedStringList(PanelListeEdition)),
      PanelBoutons(new QWidget(this)),
      BtnQuitter(new QPushButton(PanelBoutons)),
      BtnValider(new QPushButton(PanelBoutons)),
      ListeTotalite(new QWidget(this)),
      Reference(genre) {
  setObjectName("FicheListeEdition");
  ListeEdition->setObjectName("ListeEdition");
  BtnQuitter->setObjectName("BtnQuitter");
  BtnValider->setObjectName("BtnValider");
  BtnQuitter->setText(platform::VersQString(TraduireCle("EcrLstEditionFermer")));
  BtnValider->setText(platform::VersQString(TraduireCle("EcrLstEditionValider")));
  // The list of every element has no content in these lists.
  ListeTotalite->hide();
  ListeEdition->SetFixedCols(0);
  ListeEdition->SetScrollBars(controls::ssVertical);
  QFont police = ListeEdition->Liste->font();
  police.setPointSize(TaillePoliceListe(shell::Travail.ClasseLargeur, !shell::PolicesNormales));
  ListeEdition->Liste->setFont(police);
  ListeEdition->SetDefaultRowHeight(HauteurLigneListe(shell::Travail.ClasseHauteur));
  QPalette p = ListeEdition->Liste->palette();
  p.setColor(QPalette::Base, Qt::white);
  ListeEdition->Liste->setPalette(p);
  // The two codes given to done() are what exec() returns to EditerListeReference.
  connect(BtnQuitter, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { done(controls::mrOk); });
  ListeEdition->SurSelection = [this](controls::TOrzSortedStringList*) { Selection(); };
  ListeEdition->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return TListeReference::Modifiable();
  };
  ListeEdition->SurRequeteModification = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return TListeReference::Modifiable();
  };
  // Returns false even after a deletion: the record is removed through Reference and Actualiser
  // rebuilds the rows, so the list has nothing to remove itself. The selection is emptied first,
  // or its row number would designate the record that takes the deleted one's place.
  ListeEdition->SurRequeteSuppression = [this](controls::TOrzSortedStringList* l, controls::TListCoord) {
    if (l->NombreSelectionnes() == 0) return false;
    if (Reference.Supprimer(l->LigneSelectionnee(1)) == ResultatReference::Fait) {
      l->ViderSelection();
      Actualiser();
    }
    return false;
  };
  // Converts a grid row to a rank: with two fixed rows, row 2 is rank 1.
  ListeEdition->SurAccederInfoFantome = [this](controls::TOrzSortedStringList* l, int, int row) {
    return Reference.TexteFantome(row - l->FixedRows() + 1);
  };
  // Countries are searched by column 1, the name, and the other lists by their single column. The
  // result is a grid row, so rank 3 under two fixed rows gives 4, and -1 means that no text is far
  // enough. The first match is the right one only if the ranks follow the order of that column.
  ListeEdition->SurParseur = [this](controls::TOrzSortedStringList* l, const std::string& texte) {
    // The first row whose text starts at or after the typed one.
    for (int32_t n = 1; n <= Reference.Nombre(); ++n)
      if (platform::VersQString(Reference.Texte(n, Reference.Genre() == GenreReference::Pays ? 1 : 0))
              .compare(platform::VersQString(texte), Qt::CaseInsensitive) >= 0)
        return n + l->FixedRows() - 1;
    return -1;
  };
}

// Keeps Reference on the selected record. When nothing is selected in the countries list, the code
// and name typed for a new country are dropped.
void TFicheListeEdition::Selection() {
  const uint32_t e = ElementChoisi();
  if (e != 0) {
    Reference.Positionner(e);
  } else if (Reference.Genre() == GenreReference::Pays) {
    Reference.CodeNouveau.clear();
    Reference.NomNouveau.clear();
  }
}

// Gives the record number and not the rank, 0 when nothing is selected; a rank would no longer be
// valid after the list is rebuilt.
uint32_t TFicheListeEdition::ElementChoisi() const {
  if (ListeEdition->NombreSelectionnes() == 0) return 0;
  return Reference.Element(ListeEdition->LigneSelectionnee(1));
}

// An element that is not in the list leaves the present selection alone. SelectionnerLigne takes
// the rank but ChangerCelluleCourante takes the grid row: rank 5 under two fixed rows is row 6.
void TFicheListeEdition::SelectionnerElement(uint32_t element) {
  const int32_t rang = Reference.RangDe(element);
  if (rang <= 0) return;
  ListeEdition->ViderSelection();
  ListeEdition->SelectionnerLigne(rang);
  ListeEdition->Liste->ChangerCelluleCourante(0, rang + ListeEdition->FixedRows() - 1, true, true);
  // Called here so that Reference follows a selection made by code, without counting on the list
  // to report it.
  Selection();
}

// To be called after each change of the records. Reference is rebuilt first because the row count
// and the dialog's size come from it; passing the present top row asks the list to keep its scroll
// position.
void TFicheListeEdition::Actualiser() {
  Reference.Construire();
  ListeEdition->ActualiserLignes(Reference.Nombre(), 2, ListeEdition->GetTopRow());
  ListeEdition->Liste->viewport()->update();
  Dimensionner();
}

// Computes the dialog's size from the content: the columns give the width, the number of visible
// rows the height. It must run after the columns are created and again when the number of records
// changes.
void TFicheListeEdition::Dimensionner() {
  controls::TOrzSortedStringList* l = ListeEdition;
  const int fixes = l->FixedRows();
  // One pixel more than the row height, for the line between rows; the columns get the same extra
  // pixel below.
  const int h = l->DefaultRowHeight() + 1;
  LignesVisibles = LignesVisiblesReference(Reference.Nombre());
  const int cadre = 2 * l->Liste->frameWidth();
  const int hauteurListe = (fixes + LignesVisibles) * h + cadre;
  int largeur = 3 + cadre;
  for (int c = 1; c <= l->NombreColonnes(); ++c) largeur += l->LargeurColonne(c) + 1;
  // Room for the scroll bar is added only when the rows do not all fit. With one fixed row, 40
  // records, 20 visible rows and h at 19, the list needs 779 pixels and has 399, frame aside, so
  // the bar is counted.
  if ((fixes + Reference.Nombre()) * h + cadre > hauteurListe) largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The list needs 20 more pixels under its rows when it offers sort orders.
  const int bande = l->NombreTris() > 0 ? 20 : 0;
  PanelListeEdition->setGeometry(2, 2, largeur, hauteurListe + bande);
  l->setGeometry(0, 0, largeur, hauteurListe + bande);
  l->Disposer();
  PanelBoutons->setGeometry(2, 2 + hauteurListe + bande + 4, largeur, kHauteurBoutonsListeEdition);
  // Two equal buttons: a width of 300 gives 147 each, the first at 2 and the second at 151.
  const int lb = largeur / 2 - 3;
  BtnQuitter->setGeometry(2, 2, lb, kHauteurBoutonsListeEdition - 4);
  BtnValider->setGeometry(2 + lb + 2, 2, lb, kHauteurBoutonsListeEdition - 4);
  // bottom() is the last pixel inside the panel, so adding 3 leaves a margin of 2, as on the other
  // sides. The fixed size also prevents resizing by hand.
  setFixedSize(largeur + 4, PanelBoutons->geometry().bottom() + 3);
}

// Reference must already be built, as the row count is taken from it. The handlers created here
// keep the `fiche` pointer and must not outlive the dialog.
void ConfigurerListeEdition(TFicheListeEdition* fiche) {
  controls::TOrzSortedStringList* l = fiche->ListeEdition;
  TListeReference& ref = fiche->Reference;
  const bool creation = TListeReference::Modifiable();
  l->SetOrzOptions(creation ? (controls::AvecCreation | controls::AvecSuppression | controls::AvecModification) : 0);
  const bool pays = ref.Genre() == GenreReference::Pays;
  // Countries with the right to modify have two fixed rows, title and creation; places without it
  // have none.
  const int fixes = (pays ? 1 : 0) + (creation ? 1 : 0);
  l->SetRowCount(fixes + ref.Nombre());
  l->SetFixedRows(fixes);
  // Turns widths given in characters into pixels, using the list's font, which the constructor has
  // already set. It is at least 1 so that a column cannot end up with no width.
  const int facteur = std::max(1, QFontMetrics(l->Liste->font()).averageCharWidth());
  // Makes the painter of one column. The same painter serves for the title, creation and data
  // rows, so it works out the kind from the row number, the title before the creation row.
  const auto cellule = [fiche, pays](int32_t colonne) {
    return [fiche, pays, colonne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                                  controls::TListOrzDrawState etat) {
      if (pays && row == 0) {
        static constexpr const char* kTitres[] = {"SupConstCode", "SupAffInfosEleveIdentPays",
                                                  "SupAffInfosEleveIdentNationalite"};
        platform::Canevas cv(*liste->Canvas());
        cv.Font.Gras = true;
        cv.Font.Couleur = platform::clBlack;
        controls::DessinerTexteCellule(cv, r, 2, 2, TraduireCle(kTitres[colonne]),
                                       platform::DT_SINGLELINE | platform::DT_CENTER);
        return;
      }
      if (CreationListeEdition(liste, row)) {
        const TListeReference& ref = fiche->Reference;
        if (!pays) DessinerNouveauListeEdition(liste, r, "SupConstNouveau1");
        else if (colonne == 2) DessinerNouveauListeEdition(liste, r, "EcrLstEditionNouvelle");
        else DessinerTexteListeEdition(liste, r, colonne == 0 ? ref.CodeNouveau : ref.NomNouveau, false);
        return;
      }
      DessinerTexteListeEdition(liste, r, fiche->Reference.Texte(row - liste->FixedRows() + 1, colonne),
                                (etat & controls::gdSelected) != 0);
    };
  };
  // Makes the entry handler of one column, for changing a record as well as for typing a new one.
  const auto activation = [fiche, pays](int32_t colonne) {
    return [fiche, pays, colonne](controls::TOrzStringList* liste, int col, int row,
                                  controls::TypeToucheDeValidation&, bool& continuer) {
      TListeReference& ref = fiche->Reference;
      const bool nouveau = CreationListeEdition(liste, row);
      const int32_t rang = row - liste->FixedRows() + 1;
      std::string texte;
      // The creation row of the countries starts again from what was already typed there, so a
      // code or name can be corrected before the country exists.
      if (nouveau) texte = pays ? (colonne == 0 ? ref.CodeNouveau : colonne == 1 ? ref.NomNouveau : "") : "";
      else texte = ref.Texte(rang, colonne);
      bool suite = false;
      const bool ok = SaisirListeEdition(liste, col, row, ref.Longueur(colonne), texte, suite);
      continuer = false;
      if (!ok) return;
      if (nouveau && pays && colonne < 2) {
        // The code and the name wait for the nationality, which creates the country.
        (colonne == 0 ? ref.CodeNouveau : ref.NomNouveau) = texte;
        // Enter or Tab moves on to the next column, which leads from the code to the name and then
        // to the nationality. Nothing is written to the table yet.
        continuer = suite;
        liste->viewport()->update();
        return;
      }
      if (nouveau) {
        uint32_t cree = 0;
        // Reached from the nationality of a country or from the single column of the other lists.
        // The rows are rebuilt before the new record is selected, since it has no rank until then;
        // if the creation is refused, the list is left as it was.
        if (ref.Creer(texte, cree) == ResultatReference::Fait) {
          fiche->Actualiser();
          fiche->SelectionnerElement(cree);
        }
        return;
      }
      // `rang` belongs to the order before the change and must not be used again after Actualiser,
      // which may have moved the record.
      if (ref.Modifier(rang, colonne, texte) == ResultatReference::Fait) fiche->Actualiser();
    };
  };
  if (pays) {
    const int largeurs[] = {40, 200, 200};
    for (int32_t c = 0; c < 3; ++c) {
      l->AjouterColonne(std::to_string(c), largeurs[c], cellule(c), cellule(c), cellule(c), activation(c), "");
      // Columns count from 0 for Reference and from 1 for the list, hence c + 1.
      l->FixerOrdreSaisie(c + 1, c + 1);
    }
  } else {
    // For an average character of 7 pixels, places get 210 and admission modes 420.
    const int largeur = (ref.Genre() == GenreReference::Lieux ? 30 : 60) * facteur;
    l->AjouterColonne("0", largeur, cellule(0), cellule(0), cellule(0), activation(0), "");
    l->FixerOrdreSaisie(1, 1);
  }
}

int EditerListeReference(QPoint point, const std::string& caption, const ConfigurationListeEdition& configuration,
                         uint8_t octet, GenreReference genre) {
  if (!configuration) return controls::mrCancel;
  TFicheListeEdition fiche(genre);
  fiche.setWindowTitle(platform::VersQString(caption));
  fiche.Octet = octet;
  // Built before the configuration function runs, because that function reads the number of
  // records. Dimensionner comes last, when the columns and rows are known.
  fiche.Reference.Construire();
  fiche.ListeEdition->SupprimerColonnes();
  configuration(&fiche);
  fiche.ListeEdition->ActualiserLignes(fiche.Reference.Nombre(), 2, 0);
  fiche.Dimensionner();
  fiche.move(point);
  // Remembered and put back after exec(), so a dialog opened from another one leaves the pointer
  // on the outer dialog.
  TFicheListeEdition* avant = FicheListeEdition;
  FicheListeEdition = &fiche;
  const int r = fiche.exec();
  FicheListeEdition = avant;
  if (r == controls::mrOk) {
    const uint32_t choisi = fiche.ElementChoisi();
    // Validating with nothing selected counts as a cancel, so mrOk guarantees to the caller that a
    // record was chosen.
    if (choisi == 0) return controls::mrCancel;
    fiche.Reference.Positionner(choisi);
  }
  // Other results are reduced to mrCancel. Creations, changes and deletions made in the dialog
  // were applied at once and are not undone here.
  return r == controls::mrOk ? controls::mrOk : controls::mrCancel;
}

namespace {

// A negative coordinate means that the caller has no position: (-1, 50) opens the dialog over the
// selection form, or at (100, 100) when there is none.
QPoint PointListeEdition(QPoint point) {
  if (point.x() >= 0 && point.y() >= 0) return point;
  const controls::TFicheSelection* f = controls::FicheSelection();
  return f != nullptr ? f->pos() : QPoint(100, 100);
}

bool OuvrirListeEdition(QPoint point, const char* cle, GenreReference genre) {
  return EditerListeReference(PointListeEdition(point), TraduireCle(cle), &ConfigurerListeEdition, 1, genre) ==
         controls::mrOk;
}

}  // namespace

bool EditerLieux(QPoint point) { return OuvrirListeEdition(point, "EcrLstEditionLieux", GenreReference::Lieux); }
// Towns and places share the same records; only the caption differs.
bool EditerVilles(QPoint point) { return OuvrirListeEdition(point, "EcrLstEditionVilles", GenreReference::Lieux); }
bool EditerNationalites(QPoint point) {
  return OuvrirListeEdition(point, "EcrLstEditionNationalites", GenreReference::Pays);
}
bool EditerModalitesAdmission(QPoint point) {
  return OuvrirListeEdition(point, "EcrLstEditionModaliteAdmission", GenreReference::Modalites);
}

// Relies on the current record of TableLieux, set by EditerListeReference when the choice is
// accepted. It returns 0 on a cancel, or when the table is not open.
uint32_t ChoisirVilleListeEdition(int32_t x, int32_t y) {
  return EditerVilles(QPoint(x, y)) && TableLieux != nullptr ? XiNumeroCourant(TableLieux) : 0;
}

}  // namespace velcor::ecrans
