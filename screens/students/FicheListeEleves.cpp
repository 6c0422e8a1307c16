/*
 * Runs the student list page: its columns, cell drawing and editing, the creation of a student in
 * the second fixed row, sorting, filters, selection and layout. OuvrirListeEleves builds the form,
 * hands its panels to the host and registers callbacks in the students slot of the shell, through
 * which the shell configures, resizes, refreshes and closes the list. Rows come from Lignes, and a
 * row is turned into a student number before a table is read. A refresh refills Lignes, sorts it,
 * resizes the grid and gives the selection back, in that order. SelectionListeElevesChangee then
 * carries the selection to the shared slot and redraws the page.
 */
#include "screens/students/FicheListeEleves.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ParametresListes.h"
#include "screens/resources/TrisListes.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/CellulesListeEleves.h"
#include "screens/students/ColonnesEleves.h"
#include "screens/students/FiltresEleves.h"
#include "shell/ApplicationClient.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Numero is an index into kColonnesEleves, which gives the column's identifier, and not a position
// on screen. Info is a translation key, null for a column without a hint.
struct ColonneListeEleves {
  int32_t Numero;
  int Largeur;
  const char* Info;
};

// The columns in their order of definition.
constexpr ColonneListeEleves kColonnesListeEleves[] = {
    {1, 90, "EcrListeEleveHintNomEleve"},  {2, 90, "EcrListeEleveHintPrenomEleve"},
    {3, 90, "EcrListeEleveDateDeNaissance"}, {4, 90, "EcrListeEleveSexeFM"},
    {13, 140, nullptr},                      {5, 90, "EcrListeEleveClasse2"},
    {6, 90, "EcrListeEleveIndiqueMajeur"},   {7, 90, "EcrListeEleveHintNumNationalEleve"},
    {8, 92, nullptr},                        {9, 90, "EcrListeEleveGroupe"},
    {12, 150, "EcrListeEleveEMail"},          {10, 50, nullptr},
    {11, 42, "EcrListeEleveHintColEleveVisible"}};

constexpr platform::TColor kGrisListeEleves = 0xE1E1E1;

std::string TexteListeEleves(const char* cle) { return TraduireCle(cle); }

}  // namespace

// The panels start as children of this form; OuvrirListeEleves moves them to the host and
// FermerListeEleves takes them back.
TFicheListeEleves::TFicheListeEleves()
    : PanelFenetreEleves(new QWidget(this)),
      PanelListeEleves(new QWidget(PanelFenetreEleves)),
      ListeEleves(new controls::TOrzSortedStringList(PanelListeEleves)),
      PanelTitreEleves(new QWidget(this)),
      TitreSelectionListeEleves(new QLabel(QStringLiteral("0"), PanelTitreEleves)),
      SButtonEditerColonnesEleves(new QToolButton(PanelTitreEleves)),
      TitreListeEleves(new QWidget(PanelTitreEleves)),
      LabelEleves(new QLabel(TitreListeEleves)),
      ImageOeil(new QLabel(TitreListeEleves)),
      ComboBoxGenreRessource(new QComboBox(PanelTitreEleves)),
      ComboBoxRessources(new QComboBox(PanelTitreEleves)) {
  setObjectName(QStringLiteral("FicheListeEleves"));
  PanelFenetreEleves->setObjectName(QStringLiteral("PanelFenetreEleves"));
  PanelListeEleves->setObjectName(QStringLiteral("PanelListeEleves"));
  ListeEleves->setObjectName(QStringLiteral("ListeEleves"));
  PanelTitreEleves->setObjectName(QStringLiteral("PanelTitreEleves"));
  ComboBoxGenreRessource->setObjectName(QStringLiteral("ComboBoxGenreRessource"));
  ComboBoxRessources->setObjectName(QStringLiteral("ComboBoxRessources"));
  TitreSelectionListeEleves->setAlignment(Qt::AlignCenter);
  TitreSelectionListeEleves->setFrameShape(QFrame::Panel);
  TitreSelectionListeEleves->setFrameShadow(QFrame::Sunken);
  SButtonEditerColonnesEleves->setObjectName(QStringLiteral("SButtonEditerColonnesEleves"));
  platform::ImageOuTexteBouton(*SButtonEditerColonnesEleves, "AFFPARAM", QStringLiteral("\u2261"));
  SButtonEditerColonnesEleves->setToolTip(platform::VersQString(TexteListeEleves("EcrParametresListesPreferencesEleves")));
  SButtonEditerColonnesEleves->setAutoRaise(true);
  TitreListeEleves->setObjectName(QStringLiteral("TitreListeEleves"));
  TitreListeEleves->setAutoFillBackground(true);
  ColorerTitre();
  QFont gras = LabelEleves->font();
  gras.setBold(true);
  LabelEleves->setFont(gras);
  ImageOeil->setToolTip(platform::VersQString(TexteListeEleves("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  ListeEleves->SetNombreTris(2);
  ListeEleves->SetDefaultRowHeight(18);
  ListeEleves->SetScrollBars(controls::ssBoth);
  ListeEleves->SetFixedCols(0);
  // Ignored while a cell is being typed in, since the settings can change the columns under the
  // open entry.
  connect(SButtonEditerColonnesEleves, &QToolButton::clicked, this, [] {
    if (controls::EstSaisieSurPlaceEnCours()) return;
    EditerParametresListes(false);
  });
  // activated is emitted for a user's choice only, so the setCurrentIndex calls of AfficherFiltres
  // do not come back here.
  connect(ComboBoxGenreRessource, &QComboBox::activated, this, [this](int index) {
    ChoisirGenreFiltreEleves(index);
    AfficherFiltres();
  });
  connect(ComboBoxRessources, &QComboBox::activated, this, [this](int index) {
    if (remplissageFiltres_) return;
    ChoisirFiltreEleves(index);
    AfficherFiltres();
  });
  controls::TOrzSortedStringList* l = ListeEleves;
  l->SurSelection = [this](controls::TOrzSortedStringList*) { SelectionListeElevesChangee(); };
  l->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { TrierSelonCurseurs(); };
  l->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    // The typed surname's student, then his row.
    const int32_t ligne = Lignes.Chercher(texte);
    // Three numberings meet here: the row in Lignes, the student's number, and the grid row, which
    // also counts the fixed rows. A negative row from the search is passed on as -1.
    return ligne < 0 ? -1 : TrouverLigneEleve(Lignes.EleveDeLigne(ligne));
  };
  l->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationListeEleves() && reseau::DroitCreerEleves();
  };
  l->SurRequeteModification = [this](controls::TOrzSortedStringList*, controls::TListCoord c) {
    const std::string colonne = ListeEleves->NomColonneAffichee(c.X + 1);
    // The visibility column is accepted before the rights are looked at, so it stays editable in
    // consultation.
    if (colonne == "ColEleveVisible") return true;
    return !ConsultationListeEleves() && reseau::DroitModifierEleves();
  };
  // The result is false on every path, even after a deletion: the students are removed here and
  // the rows are rebuilt from the table by RafraichirListeEleves.
  l->SurRequeteSuppression = [this](controls::TOrzSortedStringList*, controls::TListCoord) {
    // Rows dropped on a grid of the zoom window show the current student there; nothing is deleted.
    if (ServicesCadre.DeposerSurGrilleZoom && ServicesCadre.DeposerSurGrilleZoom()) return false;
    if (ConsultationListeEleves() || !reseau::DroitSupprimerEleves()) return false;
    if (SupprimerElevesSelectionnes()) {
      // The students still in the kind's selection (those a refusal kept) are selected again.
      ListeEleves->ViderSelection();
      // This must come before the refresh, which takes the selection on screen as its reference
      // when ListesSuivent is set.
      EcrireSelectionListeEleves(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
      RafraichirListeEleves(true);
    }
    return false;
  };
  // The ghost of dragged rows: the first selected student's name, in the data area's common colours.
  l->SurAccederInfoFantome = [this](controls::TOrzSortedStringList*, int, int) { return TexteFantome(); };
  l->SurAccederCouleursFantome = [this](controls::TOrzSortedStringList*, platform::TColor& fond, platform::TColor& forme) {
    const CouleursGlisser c = CouleursFantomeListe(*ListeEleves, ListeEleves->Liste->ModeGeste(), ConsultationListeEleves());
    fond = c.Fantome;
    forme = c.Seconde;
  };
  // An edited value may be a sort key, so the rows are sorted again on the criteria in use, then
  // the selection is read again because the same grid rows may now hold other students.
  l->SurTerminerEdition = [this](controls::TOrzCustomList*) {
    Lignes.Trier(Lignes.Critere1(), Lignes.Critere2(), [this](int32_t c) { return ListeEleves->ColonneVisible(kColonnesEleves[c]); });
    SelectionListeElevesChangee();
  };
  l->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  // The offset is relative to the edited cell. With two fixed rows, cell Y 4 is row 3; if the next
  // row to fill is 5, the offset is 2 and entry goes on at Y 6. With no next row, the offset is
  // the row count, which falls past the last row.
  l->SurContinuerEdition = [this](controls::TOrzCustomList* liste, controls::TListCoord cellule,
                                  controls::TypeToucheDeValidation, controls::TListCoord& offset) {
    if (cellule.Y < liste->FixedRows()) return;  // the creation row keeps the list's own rule
    const int32_t ligne = cellule.Y - liste->FixedRows() + 1;
    const int32_t suivante = LigneSuivanteSaisie(ListeEleves->NomColonneAffichee(cellule.X + 1), ligne);
    offset.X = 0;
    offset.Y = suivante > 0 ? suivante - ligne : liste->RowCount();
  };
  // Moved or resized columns are kept in the column catalogue for the next showing.
  l->SurTailleColonneChangee = [this](controls::TOrzSortedStringList*, int numero) { GarderLargeurColonne(numero); };
  l->OnColumnMoved = [this](controls::TOrzSortedStringList*, int, int) { GarderOrdreColonnes(); };
  // In a Qt scroll area the mouse events go to the viewport, so the filter is installed there and
  // not on the list itself.
  vueListe_ = ListeEleves->Liste->viewport();
  vueListe_->installEventFilter(this);
  // Called last because it needs the list and its callbacks. It ends by asking for a sort, but the
  // global pointer does not designate this form yet, so the first real sort is that of
  // RafraichirListeEleves.
  DefinirColonnesEleves();
}

void TFicheListeEleves::ColorerTitre() {
  // The title takes the colour of the data area's current tab.
  QPalette p = TitreListeEleves->palette();
  p.setColor(QPalette::Window, platform::VersQColor(shell::CouleurTitreOngletCourant()));
  TitreListeEleves->setPalette(p);
}

// With two fixed rows, the student of row 1 is at grid row 2. An absent student gives -1, because
// 0 is the title row.
int32_t TFicheListeEleves::TrouverLigneEleve(uint32_t eleve) const {
  const int32_t ligne = Lignes.LigneDeEleve(eleve);
  return ligne > 0 ? ligne + ListeEleves->FixedRows() - 1 : -1;
}

std::string TFicheListeEleves::TexteFantome() const {
  const shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEleves];
  if (TableEleves == nullptr || e.ElementsMemorises.Nombre == 0) return {};
  XiSauverPosition(TableEleves);
  const std::string texte = XiAllerA(TableEleves, e.ElementsMemorises.Valeurs[0]) ? NomEtPrenomEleveCourant() : std::string();
  XiRestaurerPosition(TableEleves);
  return texte;
}

// The grid column counts from 0 and the displayed columns from 1, hence the + 1. Column 11 is left
// without text. The position is restored because this runs on mouse moves, which must not change
// the current student.
std::string TFicheListeEleves::TexteCellule(int col, int row) const {
  if (TableEleves == nullptr || row < ListeEleves->FixedRows()) return {};
  const int32_t numero = NumeroColonneEleve(ListeEleves->NomColonneAffichee(col + 1));
  if (numero <= 0 || numero == 11) return {};
  XiSauverPosition(TableEleves);
  const std::string texte = Positionner(row) ? TexteColonneEleve(numero) : std::string();
  XiRestaurerPosition(TableEleves);
  return texte;
}

// Does nothing while DisposerColonnesEleves applies widths: these changes come from the program
// and would overwrite what the user chose.
void TFicheListeEleves::GarderLargeurColonne(int numero) {
  if (appliquant_ || TableCatalogueColonnes == nullptr) return;
  const std::string id = ListeEleves->NomColonne(numero);
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(colonnes::GenreListeEleves, id)) {
    // The catalogue keeps several widths per column; the clamp holds the index between 0 and 6
    // whatever the work area says.
    TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)] = ListeEleves->LargeurColonne(numero);
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
}

// The whole order is read back from the ranks on screen, so the two positions passed by the move
// event are not needed.
void TFicheListeEleves::GarderOrdreColonnes() {
  if (appliquant_ || TableCatalogueColonnes == nullptr) return;
  std::vector<std::string> ordre;
  for (int rang = 1; rang <= ListeEleves->NombreColonnes(); ++rang)
    ordre.push_back(ListeEleves->Liste->NomColonne(ListeEleves->Liste->NumeroColonneAuRang(rang)));
  // A catalogue built afresh has no positions yet: they are numbered before the new order is given.
  colonnes::RenumeroterColonnesGenre(colonnes::GenreListeEleves);
  colonnes::OrdonnerColonnesSelonListe(colonnes::GenreListeEleves, ordre);
}

void TFicheListeEleves::MontrerBulle(QPoint point, QPoint global) {
  // A cut cell shows its whole text as a hint.
  const controls::TListCoord c = ListeEleves->Liste->CelluleSousSouris(point.x(), point.y());
  const std::string texte = c.X >= 0 ? TexteCellule(c.X, c.Y) : std::string();
  const int largeur = texte.empty() ? 0 : QFontMetrics(ListeEleves->Liste->font()).horizontalAdvance(platform::VersQString(texte));
  // The hint appears only when the text exceeds the column's width less 4 pixels: in a column of
  // 90, from 87 pixels. Otherwise the previous hint is hidden, so that it does not stay over
  // another cell.
  if (texte.empty() || largeur <= ListeEleves->Liste->GetColWidths(c.X) - 4) {
    QToolTip::hideText();
    Bulle.clear();
  } else {
    Bulle = texte;
    QToolTip::showText(global, platform::VersQString(texte), ListeEleves->Liste->viewport());
  }
}

bool TFicheListeEleves::OuvrirMenuFamilles(QPoint point) { return OuvrirMenuFamillesEleves(ListeEleves, point, true); }

// Watches the events without consuming them: they go on to the base class, and the list still
// handles its own clicks and drags.
bool TFicheListeEleves::eventFilter(QObject* objet, QEvent* e) {
  if (objet == vueListe_) {
    if (e->type() == QEvent::MouseMove) {
      const auto* souris = static_cast<QMouseEvent*>(e);
      MontrerBulle(souris->position().toPoint(), souris->globalPosition().toPoint());
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const auto* souris = static_cast<QMouseEvent*>(e);
      if (souris->button() == Qt::LeftButton) OuvrirMenuFamilles(souris->position().toPoint());
    }
  }
  return QWidget::eventFilter(objet, e);
}

// Moves the shared students table and leaves it there. TexteCellule saves and restores around the
// call, while editing relies on the record staying current. A title or creation row gives no
// student, hence false.
bool TFicheListeEleves::Positionner(int row) const {
  const uint32_t eleve = Lignes.EleveDeLigne(row - ListeEleves->FixedRows() + 1);
  return eleve != 0 && TableEleves != nullptr && XiAllerA(TableEleves, eleve);
}

// May be called again at any time through the slot's Configurer callback, for instance to follow
// changed rights: the options, columns and fixed rows are all set anew.
void TFicheListeEleves::DefinirColonnesEleves() {
  controls::TOrzSortedStringList* l = ListeEleves;
  const bool consultation = ConsultationListeEleves();
  const bool creation = !consultation && reseau::DroitCreerEleves();
  // Modification stays on even in consultation because the visibility column can still be changed;
  // SurRequeteModification then decides cell by cell.
  l->SetOrzOptions(controls::AvecModification | (creation ? controls::AvecCreation : 0) |
                   (!consultation && reseau::DroitSupprimerEleves() ? controls::AvecSuppression : 0));
  // The loop below adds the full set again, so the old columns must go first or they would be
  // there twice.
  l->SupprimerColonnes();
  for (const ColonneListeEleves& c : kColonnesListeEleves) {
    const int32_t numero = c.Numero;
    const std::string id = kColonnesEleves[numero];
    // The title is looked up each time it is drawn, so a title changed in the catalogue shows at
    // the next repaint.
    const auto titre = [numero](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                                controls::TListOrzDrawState) {
      if (row != 0) return;
      platform::Canevas cv(*liste->Canvas());
      cv.Font.Gras = true;
      cv.Font.Couleur = platform::clBlack;
      std::string texte;
      if (TableCatalogueColonnes != nullptr && colonnes::ChercherColonne(colonnes::GenreListeEleves, kColonnesEleves[numero])) {
        texte = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
        // The long title needs 8 pixels of margin: in a column of 90, one wider than 82 gives way
        // to the short title.
        if (QFontMetrics(cv.Font.VersQFont()).horizontalAdvance(platform::VersQString(texte)) > r.Largeur() - 8)
          texte = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
      }
      controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    // Stays empty for the columns after the birth date, which show nothing of the creation buffer.
    controls::TDessinColonne creationDessin;
    if (numero <= kColEleveNaissance)
      creationDessin = [numero](controls::TOrzStringList* liste, int, int, const platform::TRect& r,
                                controls::TListOrzDrawState) {
        platform::Canevas cv(*liste->Canvas());
        cv.Brush.Couleur = platform::clWindow;
        cv.FillRect(r);
        std::string texte;
        if (numero == kColEleveNom) texte = texte_court::Lire(EleveEnSaisie.Nom, 25);
        else if (numero == kColElevePrenom) texte = texte_court::Lire(EleveEnSaisie.Prenom, 25);
        else if (EleveEnSaisie.DateNaissance > 0) texte = platform::DateCourte(EleveEnSaisie.DateNaissance);
        // The prompt stands in the name cell only while no name has been typed and the user may
        // create students.
        if (numero == kColEleveNom && texte.empty() && !ConsultationListeEleves() && reseau::DroitCreerEleves()) {
          cv.Font.Gras = true;
          cv.Font.Couleur = platform::clNavy;
          texte = TexteListeEleves("SupConstNouveau1");
        }
        controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
      };
    // The student is resolved from the row at drawing time, so a repaint is enough after a sort.
    const auto cellule = [this, numero](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                                        controls::TListOrzDrawState etat) {
      DessinerCelluleEleve(liste, numero, Lignes.EleveDeLigne(row - ListeEleves->FixedRows() + 1), r,
                           (etat & controls::gdSelected) != 0);
    };
    controls::TActivationColonne activation;
    // In consultation the other columns receive an empty activation, and only column 11 answers.
    if (!consultation || numero == 11)
      activation = [this, numero](controls::TOrzStringList* liste, int col, int row,
                                  controls::TypeToucheDeValidation& touche, bool& continuer) {
        // Set to false first, so that an early return below ends the chain of entries; a branch
        // that succeeds sets it again.
        continuer = false;
        // The title is row 0 and the creation row is row 1, both under FixedRows.
        const bool enCreation = row < liste->FixedRows();
        (void)touche;
        if (enCreation) {
          if (numero == kColEleveNom || numero == kColElevePrenom) {
            std::string texte = texte_court::Lire(numero == kColEleveNom ? EleveEnSaisie.Nom : EleveEnSaisie.Prenom, 25);
            bool suite = false;
            // An abandoned entry, or a missing entry routine, leaves the buffer as it was.
            if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(ListeEleves->Liste, col, row, 25, numero == kColEleveNom, true, texte, suite))
              return;
            texte_court::Ecrire(numero == kColEleveNom ? EleveEnSaisie.Nom : EleveEnSaisie.Prenom, 25, texte);
            continuer = suite;
          } else if (numero == kColEleveNaissance) {
            std::string texte;
            bool suite = false;
            if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(ListeEleves->Liste, col, row, 10, false, true, texte, suite)) return;
            double date = 0;
            if (!LireDateListeEleves(texte, date)) {
              BipListeEleves();
              InformerListeEleves(texte + " " + TexteListeEleves("SupAffEleveNEstPasDateValide"));
              return;
            }
            // Today's date counts as no date: it becomes 0, which the creation row draws as a
            // blank cell.
            if (date == AujourdhuiListeEleves()) date = 0;
            EleveEnSaisie.DateNaissance = date;
            // The student is created at this step, from the name, first name and date in the
            // buffer, before the sex is known. On a refusal the buffer is not cleared here, so the
            // typed values can be corrected.
            if (!CreerEleveEnSaisie()) {
              BipListeEleves();
              InformerListeEleves(TexteListeEleves("SupAffEleveDejaDansListe"));
              return;
            }
            // The new student is listed at once; his sex, the creation's last step, comes next.
            RafraichirListeEleves(false);
            continuer = suite;
            // When entry stops here the buffer is cleared and the refresh passes true, which runs
            // the selection handling. The refresh just above passes false because that handling
            // can clear the buffer while the sex step still needs the created student.
            if (!suite) {
              ReinitialiserEleveEnSaisie();
              RafraichirListeEleves(true);
            }
          } else if (numero == 4) {
            // This step completes the student created at the birth date step; without one there is
            // nothing to fix.
            if (EleveCreeEnSaisie() == 0) return;
            std::string texte = "M";
            bool suite = false;
            uint8_t sexe = 0;
            bool lu = false;
            // Asks again after each invalid text, and ends on a valid sex or when the entry is
            // abandoned. lu tells the two ends apart afterwards.
            while (!lu && Ecran.SaisirCellule && Ecran.SaisirCellule(ListeEleves->Liste, col, row, 1, false, true, texte, suite)) {
              lu = LireSexeSaisi(texte, sexe);
              if (!lu) {
                BipListeEleves();
                InformerListeEleves(texte + " " + TexteListeEleves("SupAffEleveNEstPasValide"));
              }
            }
            // Left without a valid sex, the student keeps the default one; the creation ends.
            if (!lu || !FixerSexeEleveCree(sexe)) ReinitialiserEleveEnSaisie();
            RafraichirListeEleves(true);
          }
          return;
        }
        // Leaves the table on the row's student, whose number is read from the current record in
        // the next call.
        if (!Positionner(row)) return;
        EditerCelluleEleve(ListeEleves, numero, XiNumeroCourant(TableEleves), col, row, continuer,
                           [this](bool garderLigne) { RafraichirListeEleves(garderLigne); });
      };
    l->AjouterColonne(id, c.Largeur, titre, creationDessin, cellule, activation, c.Info ? TexteListeEleves(c.Info) : std::string());
  }
  // Entry goes through name, first name, birth date and sex as steps 1 to 4. The creation code
  // depends on this order, since the date step creates the student whose sex is then fixed.
  int etape = 0;
  for (int32_t numero : {kColEleveNom, kColElevePrenom, kColEleveNaissance, 4}) l->FixerOrdreSaisie(l->NumeroColonne(kColonnesEleves[numero]), ++etape);
  if (creation) {
    // The row count is raised before the fixed rows are set, so that the grid never has fewer rows
    // than fixed ones.
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(2);
  } else {
    if (l->RowCount() < 1) l->SetRowCount(1);
    l->SetFixedRows(1);
  }
  DisposerColonnesEleves();
}

// The flag covers both calls that change widths and order, so that GarderLargeurColonne and
// GarderOrdreColonnes do not write them back to the catalogue. The sort comes after, on the
// cursors as the catalogue left them.
void TFicheListeEleves::DisposerColonnesEleves() {
  appliquant_ = true;
  AppliquerCatalogueColonnesEleves(*ListeEleves, true);
  // The birth date and the national number at their widths for the screen.
  FixerLargeursColonnesEleves(*ListeEleves, {kColEleveNaissance, 7});
  appliquant_ = false;
  TrierSelonCurseurs();
}

// Bit 2 stands for the first level and bit 4 for the second, so both together make 6. A cursor
// that is not on a student column leaves that level's stored criterion as it is.
void TFicheListeEleves::LireCurseursTri() {
  // A cursor on a student column gives its level that column, and asks for that level's keys.
  const std::string c1 = ListeEleves->ColonneTriee(1), c2 = ListeEleves->ColonneTriee(2);
  if (NumeroColonneEleve(c1) > 0) {
    FixerCritereTriEcran(GenreTri::Eleves, static_cast<uint8_t>(NumeroColonneEleve(c1)), 0);
    AttenteTriEleves |= 2;
  }
  if (NumeroColonneEleve(c2) > 0) {
    FixerCritereTriEcran(GenreTri::Eleves, static_cast<uint8_t>(NumeroColonneEleve(c2)), 1);
    AttenteTriEleves |= 4;
  }
}

void TFicheListeEleves::TrierSelonCurseurs() {
  LireCurseursTri();
  TrierEleves(AttenteTriEleves, CritereTriEcran(GenreTri::Eleves, 0), CritereTriEcran(GenreTri::Eleves, 1));
}

void TFicheListeEleves::TrierLignes(uint8_t attente, int32_t critere1, int32_t critere2) {
  Lignes.TrierEnAttente(attente, critere1, critere2,
                        [this](int32_t c) { return ListeEleves->ColonneVisible(kColonnesEleves[c]); });
  // The cursors are placed from the criteria Lignes holds after the sort and not from the
  // arguments, so the titles show the order really in use.
  ListeEleves->SetColonneTriee(1, kColonnesEleves[Lignes.Critere1()]);
  ListeEleves->SetColonneTriee(2, kColonnesEleves[Lignes.Critere2()]);
  ListeEleves->update();
  ListeEleves->Liste->viewport()->update();
}

// The pending bits are passed by reference and cleared at the end, even when no list is open, so a
// request is not served twice. With no bit set, neither the rows nor the selection are touched.
void TrierEleves(uint8_t& attente, int32_t critere1, int32_t critere2) {
  if (attente == 0) return;
  if (TFicheListeEleves* f = FicheListeEleves) {
    // The rows move: the students selected before are selected again where they now stand.
    EnsembleCardinaux garde;
    EnsembleInitialiser(garde);
    // The selection must be read before the sort, while the selected row numbers still designate
    // the right students.
    f->LireSelectionListeEleves(garde);
    f->TrierLignes(attente, critere1, critere2);
    f->EcrireSelectionListeEleves(garde);
    EnsembleLiberer(garde);
  }
  attente = 0;
}

int32_t TFicheListeEleves::LigneSuivanteSaisie(const std::string& colonne, int32_t ligne) const {
  return Lignes.LigneSuivante(NumeroColonneEleve(colonne), ligne);
}

void TFicheListeEleves::RedimensionnerListeEleves() {
  const shell::ZoneTravail& t = shell::Travail;
  // The list's font by the work area's width class.
  QFont police = ListeEleves->Liste->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  ListeEleves->Liste->setFont(police);
  const int largeurTravail = std::max(t.Largeur, 400);
  // Left of the view the page shows beside it.
  const int largeurListe = std::max(largeurTravail - (t.LargeurPanelListe > 0 ? t.LargeurPanelListe + 10 : 0), 200);
  PanelTitreEleves->setGeometry(5, 5, largeurTravail - 10, 20);
  int largeur = std::min(ListeEleves->LargeurTotale() + 20, largeurListe - 10);
  // Without any column the panel closes up instead of keeping the 20 extra pixels.
  if (ListeEleves->LargeurTotale() == 0) largeur = 0;
  // A height not yet known gives 300; otherwise 35 is taken off, so 600 gives 565, and the result
  // is never under 100.
  const int hauteur = std::max(t.Hauteur > 0 ? t.Hauteur - 35 : 300, 100);
  PanelFenetreEleves->setGeometry(5, 30, largeur, hauteur);
  PanelListeEleves->setGeometry(0, 0, largeur, hauteur);
  ListeEleves->setGeometry(0, 0, largeur, hauteur);
  const int w = PanelTitreEleves->width();
  TitreSelectionListeEleves->setGeometry(0, 0, 40, 20);
  SButtonEditerColonnesEleves->setGeometry(42, 0, 20, 20);
  ComboBoxRessources->setGeometry(w - 160, 0, 160, 20);
  ComboBoxGenreRessource->setGeometry(w - 265, 0, 100, 20);
  // The title takes what remains between the button, which ends at 62, and the filters, which
  // start 265 from the right edge. With a title bar of 990 that is 657; the floor is 40.
  TitreListeEleves->setGeometry(64, 0, std::max(w - 265 - 64 - 4, 40), 20);
  // Comes last because the choice between the full and the short title depends on the width just
  // given.
  AfficherTitreListeEleves();
}

void TFicheListeEleves::AfficherTitreListeEleves() {
  const std::string complet = TexteTitreListeEleves(Lignes.Nombre(), true);
  const int place = TitreListeEleves->width() - 10;
  const QFontMetrics m(LabelEleves->font());
  // The full text is kept when it fits the width less 10 pixels, 5 on either side; otherwise the
  // short form is asked for.
  const std::string texte =
      m.horizontalAdvance(platform::VersQString(complet)) > place ? TexteTitreListeEleves(Lignes.Nombre(), false) : complet;
  LabelEleves->setText(platform::VersQString(texte));
  LabelEleves->adjustSize();
  LabelEleves->move(5, (20 - LabelEleves->height()) / 2);
  TitreSelectionListeEleves->setText(QString::number(ListeEleves->NombreSelectionnes()));
}

void TFicheListeEleves::AfficherFiltres() {
  // Raised while both boxes are emptied and refilled, so that the resource box's handler ignores
  // an index that is not the user's choice.
  remplissageFiltres_ = true;
  ComboBoxGenreRessource->clear();
  for (const std::string& t : RemplirGenresRessourceEleves()) ComboBoxGenreRessource->addItem(platform::VersQString(t));
  ComboBoxGenreRessource->setCurrentIndex(FiltresEleves.Genre);
  ComboBoxRessources->clear();
  for (const std::string& t : FiltresEleves.Items) ComboBoxRessources->addItem(platform::VersQString(t));
  ComboBoxRessources->setCurrentIndex(FiltresEleves.Item);
  ComboBoxRessources->setEnabled(FiltresEleves.Actif);
  remplissageFiltres_ = false;
  AfficherTitreListeEleves();
}

// The set must already be initialised, as it is emptied here before being filled. Selected rows
// are numbered without the fixed rows, so they go to Lignes unchanged.
void TFicheListeEleves::LireSelectionListeEleves(EnsembleCardinaux& ensemble) const {
  EnsembleVider(ensemble);
  for (int n = 1; n <= ListeEleves->NombreSelectionnes(); ++n) {
    const uint32_t e = Lignes.EleveDeLigne(ListeEleves->LigneSelectionnee(n));
    if (e != 0) EnsembleAjouter(e, ensemble);
  }
}

void TFicheListeEleves::EcrireSelectionListeEleves(const EnsembleCardinaux& ensemble) {
  ListeEleves->ViderSelection();
  for (int32_t i = 0; i < ensemble.Nombre; ++i) {
    // A student whom the filters or a deletion took out of the rows is skipped and stays only in
    // the caller's set.
    const int32_t ligne = Lignes.LigneDeEleve(ensemble.Valeurs[i]);
    if (ligne > 0) ListeEleves->SelectionnerLigne(ligne);
  }
}

// Refills the rows from the table and gives the selection back by student, not by row. The
// parameter decides whether the selection is then treated as changed, which also redraws the page.
void TFicheListeEleves::RafraichirListeEleves(bool garderLigne) {
  if (TableEleves == nullptr) return;
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEleves];
  EnsembleCardinaux garde;
  EnsembleInitialiser(garde);
  // Read before Lignes is refilled, since the grid's selected rows refer to the old content.
  if (shell::ZoneDonnees.ListesSuivent != 0) LireSelectionListeEleves(garde);
  Lignes.Remplir(true);
  // New rows: both levels are sorted, and the selection is given back below.
  LireCurseursTri();
  // 6 asks for both levels. TrierLignes is called directly because TrierEleves would read the old
  // selected rows against the new content.
  TrierLignes(6, CritereTriEcran(GenreTri::Eleves, 0), CritereTriEcran(GenreTri::Eleves, 1));
  // The sort just done covers anything still pending.
  AttenteTriEleves = 0;
  ListeEleves->ActualiserLignes(Lignes.Nombre(), 2, 0);
  // The selection read on screen is used only when the lists follow it and it is not empty;
  // otherwise the memorised students are selected again.
  EcrireSelectionListeEleves(shell::ZoneDonnees.ListesSuivent != 0 && garde.Nombre > 0 ? garde : e.ElementsMemorises);
  EnsembleLiberer(garde);
  AfficherFiltres();
  if (garderLigne) SelectionListeElevesChangee();
}

void TFicheListeEleves::SelectionListeElevesChangee() {
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEleves];
  LireSelectionListeEleves(e.SelectionARestaurer);
  // An empty selection replaces the memorised students only when ListesSuivent is set. Otherwise
  // the last choice stays, and the current student with it.
  if (shell::ZoneDonnees.ListesSuivent != 0 || e.SelectionARestaurer.Nombre > 0) {
    EnsembleLiberer(e.ElementsMemorises);
    EnsembleCopier(e.SelectionARestaurer, e.ElementsMemorises);
  }
  // The first memorised student becomes the current one, and 0 means none. The table is then left
  // on that student on purpose, without restoring its position, before the page is redrawn.
  e.ElementCourant = e.ElementsMemorises.Nombre > 0 ? e.ElementsMemorises.Valeurs[0] : 0;
  // The creation row's buffer holds only what a creation under way has typed.
  if (e.ElementCourant != 0 && TableEleves != nullptr) XiAllerA(TableEleves, e.ElementCourant);
  // An entry still open keeps its buffer, as clearing it would lose what has been typed.
  if (!ListeEleves->Liste->SaisieOuverte) ReinitialiserEleveEnSaisie();
  AfficherTitreListeEleves();
  shell::RafraichirAffichageCourant(false, false, false, true);
}

void OuvrirListeEleves(QWidget* hote) {
  // A form closed earlier may still be waiting for its deferred release. It is cancelled and the
  // form deleted at once, so that the new form does not coexist with it.
  if (AnnulerLiberationDifferee(FicheListeEleves)) {
    delete FicheListeEleves;
    FicheListeEleves = nullptr;
  }
  FicheListeEleves = new TFicheListeEleves();
  TFicheListeEleves* f = FicheListeEleves;
  ListeElevesOuverte = true;
  RafraichirListeElevesOuverte = [](bool garder) {
    if (FicheListeEleves != nullptr) FicheListeEleves->RafraichirListeEleves(garder);
  };
  // The filter is restored before the first refresh, which shows its kinds and resources in the
  // two boxes.
  FiltresEleves.Genre = EtatListeEleves.GenreFiltre;
  FiltresEleves.Actif = true;
  RemplirRessourcesFiltreEleves(true);
  // The callbacks capture nothing and test the global pointer when called, so one kept by the
  // shell does not hold on to a closed form.
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur;
  d.Liste = f->ListeEleves;
  d.Configurer = [] {
    if (FicheListeEleves) FicheListeEleves->DefinirColonnesEleves();
  };
  d.AppliquerColonnes = [](int drapeau) {
    if (FicheListeEleves && drapeau == 0) FicheListeEleves->DisposerColonnesEleves();
  };
  d.Dimensionner = [] {
    // Resizing is limited to the time when students are the current kind, because the work area's
    // measures then concern this list.
    if (FicheListeEleves && shell::ZoneDonnees.GenreCourant == shell::kGenreEleves) FicheListeEleves->RedimensionnerListeEleves();
  };
  d.SauverSelection = [](EnsembleCardinaux& s) {
    if (FicheListeEleves) FicheListeEleves->LireSelectionListeEleves(s);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& s) {
    if (FicheListeEleves) FicheListeEleves->EcrireSelectionListeEleves(s);
  };
  d.Rafraichir = [](bool garder) {
    if (FicheListeEleves) FicheListeEleves->RafraichirListeEleves(garder);
  };
  d.Quitter = &FermerListeEleves;
  if (hote != nullptr) {
    f->PanelTitreEleves->setParent(hote);
    f->PanelFenetreEleves->setParent(hote);
  }
  // false fills the rows without touching the memorised selection or redrawing the page, as the
  // panels have no size yet.
  f->RafraichirListeEleves(false);
  f->RedimensionnerListeEleves();
  // setParent hides a Qt widget, so both panels must be shown explicitly after the move to the
  // host.
  f->PanelTitreEleves->show();
  f->PanelFenetreEleves->show();
  f->EcrireSelectionListeEleves(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
}

// Does nothing when no list is open. The slot is emptied first, so the shell no longer reaches the
// list while it is being taken apart.
void FermerListeEleves() {
  TFicheListeEleves* f = FicheListeEleves;
  if (f == nullptr) return;
  shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur = shell::TypeDescripteurListe{};
  f->PanelTitreEleves->hide();
  f->PanelFenetreEleves->hide();
  // Taken back from the host, the panels are again owned by the form and go with it, whatever
  // becomes of the host.
  f->PanelTitreEleves->setParent(f);
  f->PanelFenetreEleves->setParent(f);
  // Only kinds 0 and 1 are remembered for the next opening; with another kind, the one stored
  // before stays.
  if (FiltresEleves.Genre == 0 || FiltresEleves.Genre == 1) EtatListeEleves.GenreFiltre = static_cast<uint8_t>(FiltresEleves.Genre);
  EtatListeEleves.ItemFiltre = FiltresEleves.Item;
  RessourcesFiltreEleves.clear();
  ListeElevesOuverte = false;
  RafraichirListeElevesOuverte = nullptr;
  // The form is not deleted on the spot: its release is deferred, and OuvrirListeEleves handles a
  // reopening that comes before it.
  DifererLiberation(FicheListeEleves);
}

}  // namespace velcor::ecrans
