/*
 * Runs the modal choice of subjects and course types and turns the checked lines into
 * contributions of the elements in its argument. ExecuterSelectionSujetsEtTypes leads the
 * sequence: a filling routine prepares the tables and columns, the lists are refreshed, the window
 * runs, and the tables are freed after it closes. The two lists keep no data of their own: their
 * cells read TableSujetsSelection and TableTypesSelection as they are painted, so a click changes
 * the tables first and then asks for a repaint. Changing the sort or the extracted filter refills
 * both tables, and the Validate button is then evaluated again.
 */
#include "screens/curricula/EcrLstSelectionModule.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "controls/Dessin.h"
#include "controls/Patienc2.h"
#include "controls/Patience.h"
#include "courses/Matieres.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Familles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "screens/resources/OptionsListes.h"
#include "screens/curricula/EcrListeCursus.h"
#include "screens/curricula/SelectionSujetsEtTypes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Set by the constructor and cleared by the destructor only when it still names that window, so
// destroying an older window doesn't hide a newer one.
TFicheListeSelectionModule* ficheSelectionModule = nullptr;

constexpr platform::TColor kGrisSelectionModule = 0xE1E1E1;

// The title of the check column is a drawn tick; its text argument is then ignored, so callers may
// pass anything for it.
void DessinerTitreSelection(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte, bool coche) {
  platform::Canevas canevas(*l->Canvas());
  canevas.Brush.Couleur = l->FixedColor;
  canevas.FillRect(r);
  if (coche) {
    DessinerCocheSelection(*l->Canvas(), r);
    return;
  }
  canevas.Font.Gras = true;
  controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
}

std::string TexteRubriqueSelection(const TypeSujetSelection& ligne) {
  const std::string libelle = texte_court::Lire(ligne.Libelle, kLongueurLibelleSujet);
  // A heading without a label still needs a title, and the wording depends on whether the subjects
  // are grouped by a family. A text that begins with a null character counts as empty too.
  if (libelle.empty() || libelle[0] == '\0')
    return TraduireCle(TriSujets.Famille != 0 ? "SupConstSans_rubrique2" : "SupConstSans");
  // The capitals are made on the Unicode text, so accented letters change as well: é becomes É,
  // which a conversion byte by byte would miss.
  return platform::DepuisQString(platform::VersQString(libelle).toUpper());
}

const char* CleStructure(uint8_t structure) {
  switch (structure) {
    case kStructureClasse: return "SupConstClasse";
    case kStructureParties: return "SupConstParties";
    case kStructureOptions: return "SupConstOption1";
    // Any other structure has no wording, and its cell stays blank.
    default: return nullptr;
  }
}

}  // namespace

TFicheListeSelectionModule* FicheListeSelectionModule() { return ficheSelectionModule; }

void DessinerCocheSelection(QPainter& p, const platform::TRect& r) {
  // The painter belongs to the list, so its pen and smoothing are put back after the tick.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 150, 0), 2));
  const int h = r.Bottom - r.Top;
  // The tick is centred on the row's height and keeps its size. In a cell 19 high with its corner
  // at 0,0 the box starts at 6,4 and ends at 17,13, so the strokes go from 6,8 down to 10,13 and
  // up to 17,4.
  const QRect c(r.Left + 6, r.Top + h / 2 - 5, 12, 10);
  p.drawLine(c.left(), c.center().y(), c.center().x() - 1, c.bottom());
  p.drawLine(c.center().x() - 1, c.bottom(), c.right(), c.top());
  p.restore();
}

TFicheListeSelectionModule::TFicheListeSelectionModule(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheListeSelectionModule"));
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(6, 6, 6, 6);
  principal->setSpacing(4);

  PanelFiltre = new QWidget(this);
  PanelFiltre->setObjectName(QStringLiteral("PanelFiltre"));
  auto* filtre = new QHBoxLayout(PanelFiltre);
  filtre->setContentsMargins(0, 0, 0, 0);
  PanelTri = new QLabel(PanelFiltre);
  PanelTri->setObjectName(QStringLiteral("PanelTri"));
  PanelTri->setCursor(Qt::PointingHandCursor);
  QFont gras = PanelTri->font();
  gras.setBold(true);
  PanelTri->setFont(gras);
  ImageMenu = new QLabel(PanelFiltre);
  ImageMenu->setObjectName(QStringLiteral("ImageMenu"));
  ImageMenu->setCursor(Qt::PointingHandCursor);
  const QImage menu = platform::ChargerImageNommee("IMAGEPOPUP");
  ImageMenu->setPixmap(QPixmap::fromImage(menu));
  filtre->addWidget(ImageMenu);
  filtre->addWidget(PanelTri, 1);
  CBUniquementLesExtraites =
      new QCheckBox(platform::VersQString(TraduireCle("EcrSelecUniquementExtraites")), PanelFiltre);
  CBUniquementLesExtraites->setObjectName(QStringLiteral("CBUniquementLesExtraites"));
  filtre->addWidget(CBUniquementLesExtraites);
  principal->addWidget(PanelFiltre);

  PanelListes = new QWidget(this);
  PanelListes->setObjectName(QStringLiteral("PanelListes"));
  auto* listes = new QHBoxLayout(PanelListes);
  listes->setContentsMargins(0, 0, 0, 0);
  listes->setSpacing(6);
  ListeSelectionMatiere = new controls::TOrzStringList(PanelListes);
  ListeSelectionMatiere->setObjectName(QStringLiteral("ListeSelectionMatiere"));
  auto* colonneTypes = new QVBoxLayout;
  colonneTypes->setSpacing(2);
  PanelTitreType = new QLabel(platform::VersQString(TraduireCle("EcrLstSelectionModuleTitreType")), PanelListes);
  PanelTitreType->setObjectName(QStringLiteral("PanelTitreType"));
  PanelTitreType->setFont(gras);
  ListeSelectionType = new controls::TOrzStringList(PanelListes);
  ListeSelectionType->setObjectName(QStringLiteral("ListeSelectionType"));
  colonneTypes->addWidget(PanelTitreType);
  colonneTypes->addWidget(ListeSelectionType, 1);
  listes->addWidget(ListeSelectionMatiere, 1);
  listes->addLayout(colonneTypes);
  principal->addWidget(PanelListes, 1);
  // Both lists get the same grid: no fixed column and one title row, so the line number in the
  // tables equals the grid row. The click and paint code still computes it from FixedRows, and
  // would follow a change made here.
  for (controls::TOrzStringList* l : {ListeSelectionMatiere, ListeSelectionType}) {
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(19);
    l->SetOrzOptions(controls::AvecModification);
  }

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

  PopUpTri = new QMenu(this);
  PopUpTri->setObjectName(QStringLiteral("PopUpTri"));
  ListeSelectionMatiere->OnClick = [this](controls::TOrzCustomList*) { ListeSelectionMatiereClick(); };
  ListeSelectionType->OnClick = [this](controls::TOrzCustomList*) { ListeSelectionTypeClick(); };
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  // The clicked signal answers the user only; setting the box from code would not refill the
  // tables.
  connect(CBUniquementLesExtraites, &QCheckBox::clicked, this, [this] { Reconstruire(); });
  // Labels have no click signal, so the sort title and its arrow image are watched through the
  // event filter, which opens the same menu for both.
  PanelTri->installEventFilter(this);
  ImageMenu->installEventFilter(this);
  // The types' list as wide as its three columns and a scroll bar, the subjects' list at least its two.
  ListeSelectionType->setFixedWidth(25 + 159 + 125 + 2 * ListeSelectionType->frameWidth() + 18);
  ListeSelectionMatiere->setMinimumWidth(25 + 285 + 2 * ListeSelectionMatiere->frameWidth() + 18);
  resize(700, 460);
  ficheSelectionModule = this;
}

TFicheListeSelectionModule::~TFicheListeSelectionModule() {
  if (ficheSelectionModule == this) ficheSelectionModule = nullptr;
}

// The columns are removed first, so a second call doesn't double them. The closures hold no line
// or record: they find their line again at each painting and stay right after the tables are
// refilled.
void TFicheListeSelectionModule::DefinirColonnes() {
  ListeSelectionMatiere->SupprimerColonnes();
  for (const char* id : {"Coche", "CodeNom"}) {
    const bool coche = std::string(id) == "Coche";
    ListeSelectionMatiere->AjouterColonne(
        id, coche ? 25 : 285,
        [coche](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          DessinerTitreSelection(l, r, TraduireCle("SupConstMatieres1"), coche);
        },
        nullptr,
        [coche](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          // Painting moves the table's current record, which the click code also uses, so the
          // position is put back on every way out, a missing line included.
          XiSauverPosition(TableSujetsSelection);
          if (!AllerALigneSujet(row - l->FixedRows() + 1)) {
            XiRestaurerPosition(TableSujetsSelection);
            return;
          }
          // The record is copied before the position goes back, because restoring it may change
          // what the table pointer shows.
          const TypeSujetSelection ligne = *TableSujetsSelection;
          XiRestaurerPosition(TableSujetsSelection);
          const bool choisie = (etat & controls::gdSelected) != 0;
          // A line without a subject is a heading. It ignores the selection colours, and its
          // yellow also covers the check column, where no text is drawn.
          if (ligne.Matiere == 0) {
            // A heading: bold on yellow, its text in capitals.
            canevas.Brush.Couleur = platform::clYellow;
            canevas.FillRect(r);
            canevas.Font.Gras = true;
            if (!coche)
              controls::DessinerTexteCellule(canevas, r, 2, 2, TexteRubriqueSelection(ligne),
                                             platform::DT_SINGLELINE | platform::DT_CENTER);
            return;
          }
          if (coche) {
            canevas.Brush.Couleur = platform::clWindow;
            canevas.FillRect(r);
            if (ligne.Coche) DessinerCocheSelection(*l->Canvas(), r);
            return;
          }
          canevas.Brush.Couleur = choisie ? platform::clHighlight : kGrisSelectionModule;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          canevas.FillRect(r);
          controls::DessinerTexteCellule(canevas, r, 3, 2, LibelleMatiere(ligne.Matiere),
                                         platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        nullptr, "");
  }
  ListeSelectionType->SupprimerColonnes();
  for (const char* id : {"Coche", "Type", "Structure"}) {
    const std::string nom = id;
    ListeSelectionType->AjouterColonne(
        id, nom == "Coche" ? 25 : nom == "Type" ? 159 : 125,
        [nom](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          DessinerTitreSelection(l, r, TraduireCle(nom == "Type" ? "SupConstType1" : "SupConstStructure"), nom == "Coche");
        },
        nullptr,
        [nom](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          XiSauverPosition(TableTypesSelection);
          const bool trouve = AllerALigneType(row - l->FixedRows() + 1);
          // A line that isn't found gives an empty record, so the position can be restored once
          // for both cases before the test.
          const TypeTypeSelection ligne = trouve ? *TableTypesSelection : TypeTypeSelection{};
          XiRestaurerPosition(TableTypesSelection);
          if (!trouve) return;
          if (nom == "Coche") {
            canevas.Brush.Couleur = platform::clWindow;
            canevas.FillRect(r);
            if (ligne.Coche) DessinerCocheSelection(*l->Canvas(), r);
            return;
          }
          const bool choisie = (etat & controls::gdSelected) != 0;
          canevas.Brush.Couleur = choisie ? platform::clHighlight : kGrisSelectionModule;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          canevas.FillRect(r);
          // The line holds only the typology's number; its colour, label and structure come from
          // the typology table. When the record is missing, the cell keeps its background and
          // nothing else.
          const auto* t = static_cast<const TypeTypologieCours*>(XiEnregistrement(TableTypologiesCours, ligne.Typologie));
          if (t == nullptr) return;
          if (nom == "Type") {
            // The typology's colour in a small square, then its label.
            const auto couleur = t->Couleur;
            // A colour whose top byte is FF names a system colour by its low byte: 0xFF000005 asks
            // for system colour 5. Other values are used as they are.
            canevas.Brush.Couleur = (couleur & 0xFF000000u) == 0xFF000000u
                                        ? platform::CouleurSysteme(static_cast<int>(couleur & 0xFFu))
                                        : static_cast<platform::TColor>(couleur);
            // The patch is 10 wide and 14 high, and the label starts 18 from the left edge, which
            // leaves 6 between them.
            canevas.FillRect({r.Left + 2, r.Top + 2, r.Left + 12, r.Top + 16});
            platform::TRect texte = r;
            texte.Left += 18;
            controls::DessinerTexteCellule(canevas, texte, 0, 2, LibelleTypologie(ligne.Typologie, false),
                                           platform::DT_SINGLELINE | platform::DT_LEFT);
          } else if (const char* cle = CleStructure(t->Structure)) {
            controls::DessinerTexteCellule(canevas, r, 3, 2, TraduireCle(cle), platform::DT_SINGLELINE | platform::DT_LEFT);
          }
        },
        nullptr, "");
  }
}

// Expects the tables to be filled and the columns defined, since it takes the row counts from the
// tables. The subjects' count covers only the visible lines, so it changes when the tables are
// refilled or a heading is clicked.
void TFicheListeSelectionModule::ActualiserFicheSelection() {
  ListeSelectionMatiere->ViderSelection();
  ListeSelectionMatiere->ActualiserLignes(NombreSujetsVisibles(), 2, 0);
  ListeSelectionType->ActualiserLignes(NombreTypesSelection(), 2, 0);
  ListeSelectionMatiere->viewport()->update();
  ListeSelectionType->viewport()->update();
  MettreAJourBtnValider();
}

void TFicheListeSelectionModule::MettreAJourBtnValider() { BtnValider->setEnabled(ValidationPossible()); }

void TFicheListeSelectionModule::MettreAJourTitreLabelMenu() {
  std::string texte = "     ";
  if (TriSujets.Famille != 0) {
    // Finding the family's name moves the families table, so its position is saved around the
    // search. A rank that no longer exists leaves the name empty.
    SauverPositionFamilles();
    const std::string famille = AllerAFamilleDeRang(TriSujets.Famille, kFamilleMatieres) ? NomFamilleCourante() : std::string();
    RestaurerPositionFamilles();
    texte += TraduireCle("EcrSelecTriPar") + " " + famille;
  } else {
    texte += TraduireCle(TriSujets.ParCode ? "EcrSelecTriParCode" : "EcrSelecTriParNom");
  }
  PanelTri->setText(platform::VersQString(texte));
}

// Each entry carries the tag that ChangerLeTriDeLaSelection decodes: 0 for the name, -1 for the
// code, and from 1 up the rank of a family of subjects.
std::vector<std::pair<std::string, int32_t>> TFicheListeSelectionModule::EntreesMenuTri() const {
  std::vector<std::pair<std::string, int32_t>> entrees{{" " + TraduireCle("EcrSelecNom"), 0}};
  // The code sort only while the lists show the subjects' codes.
  if (AfficherCodeMatiereListes()) entrees.emplace_back(" " + TraduireCle("EcrSelecCode"), -1);
  // Without the families table the menu still offers the sorts that don't need it.
  if (TableFamilles == nullptr) return entrees;
  SauverPositionFamilles();
  const int32_t n = NombreFamillesDuGenre(kFamilleMatieres);
  // An entry is cut to 16 characters, three of them taken by the dash and its blanks, so 13 are
  // left for the name: Enseignements fits exactly and a longer name loses its end. The tag keeps
  // the full rank, so the cut doesn't affect the choice.
  for (int32_t rang = 1; rang <= n; ++rang)
    if (AllerAFamilleDeRang(rang, kFamilleMatieres)) entrees.emplace_back((" - " + NomFamilleCourante()).substr(0, 16), rang);
  RestaurerPositionFamilles();
  return entrees;
}

void TFicheListeSelectionModule::ChangerLeTriDeLaSelection(int32_t tag) {
  // Tag 3 gives family 3 without the code sort, -1 gives no family with the code sort, and 0 gives
  // neither, which is the sort by name.
  const TriSelectionSujets voulu{tag > 0 ? tag : 0, tag == -1};
  // Choosing the sort already in use refills nothing; only the title and the lists are refreshed.
  if (voulu.Famille != TriSujets.Famille || voulu.ParCode != TriSujets.ParCode) {
    // Set before the filling, which isn't passed the sort and takes it from this shared value.
    TriSujets = voulu;
    controls::PatienterPendant(TraduireCle("EcrSelecSelectionEnCours"), [this] {
      RemplirSujetsEtTypes(CBUniquementLesExtraites->isChecked());
    });
  }
  MettreAJourTitreLabelMenu();
  ActualiserFicheSelection();
}

// Run when the filter box is clicked: the tables are filled first, because the refresh reads its
// row counts from them.
void TFicheListeSelectionModule::Reconstruire() {
  RemplirSujetsEtTypes(CBUniquementLesExtraites->isChecked());
  ActualiserFicheSelection();
}

void TFicheListeSelectionModule::ListeSelectionMatiereClick() {
  const controls::TListCoord c = ListeSelectionMatiere->Current();
  const int32_t ligne = c.Y - ListeSelectionMatiere->FixedRows() + 1;
  if (ligne >= 1) {
    // Read before the click is carried out, because the click may change which subjects are
    // visible and so what this line number stands for.
    const bool rubrique = AllerALigneSujet(ligne) && TableSujetsSelection->Matiere == 0;
    CliquerSujet(ligne, c.X == 0);
    if (rubrique) {
      // A click on a heading can change the number of visible lines, so the grid is given the
      // count again. The selection is dropped because its row may now hold another subject.
      ListeSelectionMatiere->ActualiserLignes(NombreSujetsVisibles(), 2, 0);
      ListeSelectionMatiere->ViderSelection();
    }
    ListeSelectionMatiere->viewport()->update();
  }
  MettreAJourBtnValider();
}

void TFicheListeSelectionModule::ListeSelectionTypeClick() {
  const controls::TListCoord c = ListeSelectionType->Current();
  const int32_t ligne = c.Y - ListeSelectionType->FixedRows() + 1;
  // Only the check column changes the type; a click on the other columns just selects the row.
  if (ligne >= 1 && c.X == 0) CocherType(ligne);
  ListeSelectionType->viewport()->update();
  MettreAJourBtnValider();
}

// The contributions are added while the window is still open, because the tables with the checked
// lines are freed as soon as exec returns to the caller.
void TFicheListeSelectionModule::BtnValiderClick() {
  controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), [this] {
    AjouterApportsSelection(Argument.Elements, Argument.GenreElement);
  });
  done(controls::mrOk);
}

bool TFicheListeSelectionModule::eventFilter(QObject* objet, QEvent* e) {
  if ((objet == PanelTri || objet == ImageMenu) && e->type() == QEvent::MouseButtonRelease) {
    // The entries are made again at each opening, since the families and the display of subject
    // codes may have changed in the meantime.
    PopUpTri->clear();
    for (const auto& [texte, tag] : EntreesMenuTri()) {
      QAction* a = PopUpTri->addAction(platform::VersQString(texte));
      // The tag is copied to a plain variable for the closure: the loop's own names end with the
      // loop, while the action is triggered later, because popup returns without waiting for a
      // choice.
      const int32_t t = tag;
      connect(a, &QAction::triggered, this, [this, t] { ChangerLeTriDeLaSelection(t); });
    }
    PopUpTri->popup(PanelListes->mapToGlobal(QPoint(10, 0)));
    // The release is consumed, so the label doesn't handle it as well.
    return true;
  }
  return controls::TFicheModale::eventFilter(objet, e);
}

void TFicheListeSelectionModule::showEvent(QShowEvent* e) {
  controls::TFicheModale::showEvent(e);
  BtnValider->setEnabled(false);
  MettreAJourBtnValider();
}

void TFicheListeSelectionModule::hideEvent(QHideEvent* e) {
  controls::TFicheModale::hideEvent(e);
  // A window closed without either button still has no result and is counted as cancelled; a
  // result already set is left alone.
  if (result() == controls::mrNone) setResult(controls::mrCancel);
}

// The argument is kept in the window because the contributions are added only when the user
// validates. The box is read for the first filling, so the tables agree with what it shows.
void InitialiserSelectionSujetsEtTypes(TFicheListeSelectionModule& fiche, const ArgumentSelectionSujets& argument) {
  fiche.Argument = argument;
  RemplirSujetsEtTypes(fiche.CBUniquementLesExtraites->isChecked());
  fiche.setWindowTitle(platform::VersQString(TraduireCle("EcrLstSelectionModuleTitre")));
  fiche.DefinirColonnes();
}

int ExecuterSelectionSujetsEtTypes(const ArgumentSelectionSujets& argument, const std::string& titre,
                                   const RemplissageSelectionSujets& remplir) {
  // Without a filling routine there would be no tables and no columns to show, so the answer is a
  // cancellation and no window is made.
  if (!remplir) return controls::mrCancel;
  TFicheListeSelectionModule fiche;
  fiche.setWindowTitle(platform::VersQString(titre));
  // Must come before the two calls below: the sort title and the row counts are read from what
  // this routine prepares.
  remplir(fiche, argument);
  fiche.MettreAJourTitreLabelMenu();
  fiche.ActualiserFicheSelection();
  const int resultat = fiche.exec();
  // Done whatever the result, and only after exec, since the cells and the validation read these
  // tables until the window closes.
  LibererSujetsEtTypes();
  return resultat;
}

int AjouterMatieresAuxCursusSelectionnes() {
  // The curricula are collected before the window opens, so the contributions go to the selection
  // as it was at that moment.
  ArgumentSelectionSujets argument{CursusSelectionnes(), kGenreApportCursus};
  const int resultat = ExecuterSelectionSujetsEtTypes(argument, TraduireCle("EcrLstSelectionSelectionnez"),
                                                      &InitialiserSelectionSujetsEtTypes);
  // Only a validated choice has changed the contributions; a cancelled one leaves the display as
  // it is.
  if (resultat == controls::mrOk) shell::RafraichirAffichageCourant(true, true, true, false);
  return resultat;
}

}  // namespace velcor::ecrans
