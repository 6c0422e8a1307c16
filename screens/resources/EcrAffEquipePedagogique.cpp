/*
 * Shows the teachers of the rooms or classes displayed on a page, in a list whose cells are read
 * from rows built elsewhere, at the moment they are painted. Showing the mode creates one form,
 * shared by the two pages that can host it, then sizes and refreshes it. A refresh rebuilds the
 * columns, builds the rows from the page's memorised elements, then sets the row count and the
 * title. The per-subject option is a global read by the columns, the row building and the mode's
 * width, so a change to it needs both a new layout and a refresh.
 */
#include "screens/resources/EcrAffEquipePedagogique.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <exception>

#include "controls/Dessin.h"
#include "controls/TableSelection.h"
#include "grid/DescriptionCours.h"
#include "screens/courses/OperationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "shell/EcrAffDonneeClasse.h"

namespace velcor::ecrans {

// Read afresh at each refresh and layout, so nothing is notified when it changes: whoever sets it
// must have the mode resized and refreshed, as BtnParamClick does.
bool AfficherDureesParMatiere = false;

namespace {

// Set while the mode is shown and null otherwise, whichever page shows it. The mode's routines
// test it first, so a call that comes while nothing is shown does nothing.
TFicheAffEquipePedagogique* ficheEquipe = nullptr;

// Indexed by the work area's width class less one: class 1 gives 400, class 2 gives 540, classes 3
// to 7 give 700. Without per-subject rows this table is not consulted and the width stays 400.
constexpr std::array<int32_t, 7> kLargeursEquipeParMatiere{400, 540, 700, 700, 700, 700, 700};
// The three colour bytes are equal, so the order of the red and blue channels does not matter
// here.
constexpr platform::TColor kGrisEquipe = 0xE1E1E1;

bool ConsultationEquipe() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

QString TexteEquipe(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// The resource kind of a page's list.
int32_t GenreRessourceEquipe(shell::TypeGenreDonnees genre) { return genre == shell::kGenreSalles ? kGenreSalle : kGenreClasse; }

// With the classes' TD and options not shown as rows, a class stands for them too.
bool AvecLieesEquipe() { return !shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)]; }

}  // namespace

TFicheAffEquipePedagogique* FicheEquipePedagogique() { return ficheEquipe; }

// Builds the controls and the empty columns but no rows: the caller must size the form and call
// RafraichirEquipePedagogique before showing it. The page's kind is fixed here and later decides
// which memorised elements are read and how a resource is named.
TFicheAffEquipePedagogique::TFicheAffEquipePedagogique(QWidget* parent, shell::TypeGenreDonnees genre)
    : QWidget(parent), genre_(genre) {
  setObjectName(QStringLiteral("PanelEquipePedagogique"));
  LabelMessageAucuneSelection = new QLabel(
      TexteEquipe(genre == shell::kGenreSalles ? "EcrAffEquipePedagogiqueMessageEquipeSalle" : "EcrAffEquipePedagogiqueMessageEquipe"),
      this);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  PanelFenetreEquipe = new QWidget(this);
  PanelFenetreEquipe->setObjectName(QStringLiteral("PanelFenetreEquipe"));
  Panel1 = new QWidget(PanelFenetreEquipe);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // A plain child widget does not paint its own background by default; without this the yellow of
  // the palette would not appear.
  Panel1->setAutoFillBackground(true);
  QPalette jaune = Panel1->palette();
  jaune.setColor(QPalette::Window, QColor(255, 255, 0));
  Panel1->setPalette(jaune);
  LabelTitreEquipePedagogique = new QLabel(QStringLiteral(" ") + TexteEquipe("EcrAffEquipePedagogiqueTitre"), Panel1);
  LabelTitreEquipePedagogique->setObjectName(QStringLiteral("LabelTitreEquipePedagogique"));
  QFont gras = LabelTitreEquipePedagogique->font();
  gras.setBold(true);
  LabelTitreEquipePedagogique->setFont(gras);
  BtnParam = new QToolButton(Panel1);
  BtnParam->setObjectName(QStringLiteral("BtnParam"));
  platform::ImageOuTexteBouton(*BtnParam, "AFFPARAM", QStringLiteral("\u2261"));
  BtnParam->setToolTip(TexteEquipe("EcrParamEquipePedagogiqueParametresDesIntervenants"));
  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  PanelOptions = new QWidget(PanelFenetreEquipe);
  PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
  auto* options = new QHBoxLayout(PanelOptions);
  options->setContentsMargins(4, 0, 4, 0);
  // The two buttons exclude each other because they have the same parent; a further radio button
  // in PanelOptions would join the same choice.
  RBEquipePedagogiqueComplete = new QRadioButton(TexteEquipe("EcrAffEquipePedagogiqueAnnuelle"), PanelOptions);
  RBEquipePedagogiqueComplete->setObjectName(QStringLiteral("RBEquipePedagogiqueComplete"));
  RBEquipePedagogiqueSelonDomaineDeTravail = new QRadioButton(TexteEquipe("EcrAffEquipePedagogiquePeriode"), PanelOptions);
  RBEquipePedagogiqueSelonDomaineDeTravail->setObjectName(QStringLiteral("RBEquipePedagogiqueSelonDomaineDeTravail"));
  options->addWidget(RBEquipePedagogiqueComplete);
  options->addWidget(RBEquipePedagogiqueSelonDomaineDeTravail);
  options->addStretch(1);
  // Each showing starts with the whole year.
  RBEquipePedagogiqueComplete->setChecked(true);
  // The clicked signal comes from the user's action and not from setChecked, so the initial check
  // above starts no refresh while the list does not yet exist.
  for (QRadioButton* b : {RBEquipePedagogiqueComplete, RBEquipePedagogiqueSelonDomaineDeTravail})
    connect(b, &QRadioButton::clicked, this, [this] { RafraichirEquipePedagogique(); });
  ListeEquipePedagogique = new controls::TOrzStringList(PanelFenetreEquipe);
  ListeEquipePedagogique->setObjectName(QStringLiteral("ListeEquipePedagogique"));
  ListeEquipePedagogique->SetFixedCols(0);
  ListeEquipePedagogique->SetFixedRows(1);
  ListeEquipePedagogique->SetOrzOptions(controls::AvecMultiSelec);
  ListeEquipePedagogique->SetDefaultRowHeight(19);
  ListeEquipePedagogique->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  InitialiserListeEquipe();
}

// Drops the columns and adds them again, since their number depends on the per-subject option and
// on the right to see the times: from one column (name alone) to three (name, subject, time).
// DisposerColonnes tests the same two conditions to address the columns by position, so both
// methods must change together.
void TFicheAffEquipePedagogique::InitialiserListeEquipe() {
  controls::TOrzStringList* l = ListeEquipePedagogique;
  l->SupprimerColonnes();
  const bool parMatiere = AfficherDureesParMatiere;
  const bool duree = reseau::DroitConsulterOccupationEnseignants();
  auto entete = [](const char* cle) {
    // The pointer itself is captured, not a copy of the text, so a header key must outlive the
    // list; the string literals passed below do.
    return [cle](controls::TOrzStringList* liste, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas canevas(*liste->Canvas());
      canevas.Brush.Couleur = liste->FixedColor;
      canevas.FillRect(r);
      canevas.Font.Gras = true;
      canevas.Font.Couleur = platform::clWindowText;
      controls::DessinerTexteCellule(canevas, r, 2, 2, TraduireCle(cle), platform::DT_SINGLELINE | platform::DT_CENTER);
    };
  };
  // A cell: the teacher's full name, the subject's label or the time, on grey unless selected or
  // in consultation; "?" for a row that cannot be read.
  enum class Quoi { Professeur, Matiere, Duree };
  auto cellule = [](Quoi quoi) {
    return [quoi](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*liste->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : ConsultationEquipe() ? platform::clWindow : kGrisEquipe;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      // Rows are numbered from 1 after the fixed header: with one fixed row, grid row 1 gives 1 -
      // 1 + 1 = 1, the first teacher. The lookup is made at each painting, so the list holds no
      // copy of the rows and its row count must follow each rebuild.
      const TAffichageIntervenant* ligne = LigneEquipePedagogique(row - liste->FixedRows() + 1);
      std::string texte = "?";
      if (ligne != nullptr) {
        if (quoi == Quoi::Professeur) texte = NomCompletEnseignantDe(ligne->CNumeroProfesseur, true, true);
        else if (quoi == Quoi::Matiere) texte = LibelleMatiere(ligne->CNumeroMatiere);
        else texte = TexteDureeIntervenant(*ligne);
      }
      controls::DessinerTexteCellule(canevas, r, 3, 2, texte,
                                     platform::DT_SINGLELINE | (quoi == Quoi::Duree ? platform::DT_RIGHT : platform::DT_LEFT));
    };
  };
  l->AjouterColonne("2", parMatiere ? 190 : 180, entete("EcrAffEquipePedagogiqueNom"), nullptr, cellule(Quoi::Professeur),
                    nullptr, TraduireCle("EcrAffEquipePedagogiqueHintNom"));
  if (parMatiere)
    l->AjouterColonne("3", 190, entete("EcrAffEquipePedagogiqueMatiere"), nullptr, cellule(Quoi::Matiere), nullptr, "");
  if (duree)
    l->AjouterColonne(parMatiere ? "4" : "3", 50, entete("EcrAffEquipePedagogiqueDuree"), nullptr, cellule(Quoi::Duree),
                      nullptr, "");
}

// Columns come first, then the rows, the row count, the title and the column widths. The widths
// come last because the need for a scroll bar depends on the new row count.
void TFicheAffEquipePedagogique::RafraichirEquipePedagogique() {
  InitialiserListeEquipe();
  const EnsembleCardinaux& affiches = shell::ZoneDonnees.Emplacements[genre_].ElementsMemorises;
  const bool vide = affiches.Nombre == 0;
  PanelFenetreEquipe->setVisible(!vide);
  LabelMessageAucuneSelection->setVisible(vide);
  // With nothing displayed, the rows are released and the list is set to zero rows in the same
  // pass, so that it does not keep a count for rows that are gone.
  if (vide) {
    LibererEquipePedagogique();
    ListeEquipePedagogique->ActualiserLignes(0, 2, 0);
    return;
  }
  // Linked parts are asked for on the classes' page alone, and there only while they are not
  // listed as rows of their own.
  const bool liees = genre_ != shell::kGenreSalles && AvecLieesEquipe();
  const TypeDomaineHebdomadaire semaines = RBEquipePedagogiqueComplete->isChecked() ? kDomaineComplet : SemainesPeriode;
  ConstruireEquipePedagogiqueRelations(affiches, liees, semaines, AfficherDureesParMatiere);
  ListeEquipePedagogique->ActualiserLignes(ArticlesEquipePedagogique(), 2, 0);
  // The title: the one resource shown (a class with its TD and options), or how many.
  std::string titre;
  if (affiches.Nombre == 1 && TableRelationsRessources != nullptr && TableRessources != nullptr) {
    SauverPositionRelationsRessources();
    // The memorised elements are record numbers of the relations table; the resource is the
    // Seconde of that record. Both tables have one current record used by other code, hence the
    // saving and restoring around each move. A relation not found gives 0, and the label then
    // stays empty.
    const uint32_t r = XiAllerA(TableRelationsRessources, affiches.Valeurs[0]) ? TableRelationsRessources->Seconde : 0;
    RestaurerPositionRelationsRessources();
    std::string libelle;
    SauverPositionRessources();
    if (r != 0 && XiAllerA(TableRessources, r))
      libelle = genre_ == shell::kGenreSalles ? NomRessourceCourante() : LibelleGroupeOuPartie(true, true, true);
    RestaurerPositionRessources();
    if (liees && genre_ != shell::kGenreSalles) libelle += " " + TraduireCle("EcrAffEquipePedagogiqueEtSesTDOptions");
    // A translated text whose format fails must not stop the refresh: the title falls back to the
    // unformatted text.
    try {
      titre = " " + TraduireFormat("EcrAffEquipePedagogiqueTitreMonoSelection", {libelle});
    } catch (const std::exception&) {
      titre = " " + TraduireCle("EcrAffEquipePedagogiqueTitreMonoSelection");
    }
  }
  // Several, or one whose label does not fit the title: the count.
  const int place = LabelTitreEquipePedagogique->width() > 10 ? LabelTitreEquipePedagogique->width() : width() - 30;
  if (titre.empty() || LabelTitreEquipePedagogique->fontMetrics().horizontalAdvance(platform::VersQString(titre)) > place) {
    try {
      titre = " " + TraduireFormat("EcrAffEquipePedagogiqueTitreMultiSelection", {static_cast<int32_t>(affiches.Nombre)});
    } catch (const std::exception&) {
      titre = " " + TraduireCle("EcrAffEquipePedagogiqueTitreMultiSelection");
    }
  }
  // A count still wider than the title is cut with an ellipsis; its whole text stays the hint.
  const QString complet = platform::VersQString(titre);
  const QFontMetrics mesure(LabelTitreEquipePedagogique->font());
  LabelTitreEquipePedagogique->setText(mesure.horizontalAdvance(complet) > place
                                           ? mesure.elidedText(complet, Qt::ElideRight, place)
                                           : complet);
  LabelTitreEquipePedagogique->setToolTip(complet);
  DisposerColonnes();
  ListeEquipePedagogique->viewport()->update();
}

// Shares the list's width in parts of 47, or of 27 without subjects. With 470 pixels, name,
// subject and time get 22, 20 and 5 parts: 220, 200 and 50; without the time, 250 and 220. Integer
// division rounds down, so the sum does not exceed the width shared.
void TFicheAffEquipePedagogique::DisposerColonnes() {
  controls::TOrzStringList* l = ListeEquipePedagogique;
  const int lignes = l->RowCount();
  // Each row counts one pixel more than its height: at 19, twenty rows take 400 pixels, and a list
  // 390 high gives up the width of the scroll bar.
  const bool barre = lignes * (l->DefaultRowHeight() + 1) > l->height();
  const int largeur =
      std::max(40, l->width() - 8 - (barre ? l->verticalScrollBar()->sizeHint().width() : 0));
  const bool duree = reseau::DroitConsulterOccupationEnseignants();
  if (AfficherDureesParMatiere) {
    l->FixerLargeurColonne(1, largeur * (duree ? 22 : 25) / 47);
    l->FixerLargeurColonne(2, largeur * (duree ? 20 : 22) / 47);
    if (duree) l->FixerLargeurColonne(3, largeur * 5 / 47);
  } else if (duree) {
    l->FixerLargeurColonne(1, largeur * 22 / 27);
    l->FixerLargeurColonne(2, largeur * 5 / 27);
  } else {
    l->FixerLargeurColonne(1, largeur);
  }
}

// Centres the window in the form and stacks three bands in it: the title at 0, the choices at 24
// and the list from 48 to the bottom. The columns are shared out last, once the list has its new
// width.
void TFicheAffEquipePedagogique::Disposer() {
  const int largeur = width(), hauteur = height();
  // As wide as the list, and never narrower than its two choices, which would be cut.
  const int fenetre = std::min(
      largeur, std::max(ListeEquipePedagogique->LargeurTotale() + 2 + 8, PanelOptions->sizeHint().width()));
  PanelFenetreEquipe->setGeometry(std::max(0, (largeur - fenetre) / 2), 0, fenetre, std::max(hauteur - 8, 40));
  const int fl = PanelFenetreEquipe->width(), fh = PanelFenetreEquipe->height();
  Panel1->setGeometry(0, 0, fl, 22);
  BtnParam->setGeometry(fl - 22, 1, 20, 20);
  LabelTitreEquipePedagogique->setGeometry(2, 1, std::max(fl - 28, 10), 20);
  PanelOptions->setGeometry(0, 24, fl, 22);
  ListeEquipePedagogique->setGeometry(0, 48, fl, std::max(fh - 48, 40));
  LabelMessageAucuneSelection->setGeometry(4, std::max(0, (hauteur - 32) / 2), std::max(largeur - 8, 10), 32);
  DisposerColonnes();
}

void TFicheAffEquipePedagogique::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// The options window is modal and writes the option itself, so its result is ignored. Resizing
// comes before the refresh, which measures the title and the columns against the widths then in
// force.
void TFicheAffEquipePedagogique::BtnParamClick() {
  TFicheParamEquipePedagogique fiche(this);
  fiche.exec();
  BtnParam->setDown(false);
  // The width of the mode follows the per-subject rows.
  shell::DimensionnerOngletCourant();
  RafraichirEquipePedagogique();
}

// There is nothing to confirm or cancel: the click on the box has already changed the option, and
// closing with reject does not undo it.
TFicheParamEquipePedagogique::TFicheParamEquipePedagogique(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheParamEquipePedagogique"));
  setWindowTitle(TexteEquipe("EcrParamEquipePedagogiqueParametresDesIntervenants"));
  auto* disposition = new QVBoxLayout(this);
  auto* groupe = new QWidget(this);
  groupe->setObjectName(QStringLiteral("GB_Options"));
  auto* g = new QVBoxLayout(groupe);
  auto* titre = new QLabel(QStringLiteral(" ") + TexteEquipe("SupConstPreferencesDAffichage") + QStringLiteral(" "), groupe);
  g->addWidget(titre);
  CheckBoxParMatiere = new QCheckBox(TexteEquipe("EcrAffEquipePedagogiqueAfficherMatiere"), groupe);
  CheckBoxParMatiere->setObjectName(QStringLiteral("CheckBoxParMatiere"));
  CheckBoxParMatiere->setChecked(AfficherDureesParMatiere);
  g->addWidget(CheckBoxParMatiere);
  disposition->addWidget(groupe);
  BtnFermer = new QPushButton(TexteEquipe("SupConstFermer"), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  disposition->addWidget(BtnFermer);
  connect(CheckBoxParMatiere, &QCheckBox::clicked, this, [this] { AfficherDureesParMatiere = CheckBoxParMatiere->isChecked(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { reject(); });
}

// Shares the work area between the page's list and the form, and publishes the list's size in
// shell::Travail. With a width of 1200, class 2 and per-subject rows, the form takes 540, the list
// 1200 - 540 - 10 = 650, and the form starts at 655. The list keeps at least 200 however narrow
// the area.
void DimensionnerEquipePedagogique() {
  if (ficheEquipe == nullptr) return;
  shell::ZoneTravail& t = shell::Travail;
  const int32_t largeur =
      AfficherDureesParMatiere ? kLargeursEquipeParMatiere[static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7) - 1)] : 400;
  const int32_t hauteur = std::max(t.Hauteur - 30, 60);
  // The page's list takes what is left at the left.
  t.LargeurPanelListe = std::max(t.Largeur - largeur - 10, 200);
  t.HauteurPanelListe = hauteur;
  t.HauteurReste = hauteur;
  ficheEquipe->setGeometry(t.LargeurPanelListe + 5, 0, largeur, hauteur);
}

// The page's kind is captured by value in the mode, while the form is common to both pages:
// showing does nothing while either page still has it, so one must be hidden before the other is
// shown.
shell::TModeAffichage ModeEquipePedagogique(shell::TypeGenreDonnees genre) {
  shell::TModeAffichage m;
  m.CouleurTitre = platform::clYellow;
  m.Afficher = [genre](QWidget* parent, int32_t) {
    if (ficheEquipe != nullptr) return;
    // The page's list shows beside it.
    const int32_t genreRessource = GenreRessourceEquipe(genre);
    shell::ChangerGenreDonnees(genre, parent, [genreRessource](QWidget* hote) { OuvrirListeRessources(hote, genreRessource); });
    CreerEquipePedagogique();
    ficheEquipe = new TFicheAffEquipePedagogique(parent, genre);
    // The form is placed before the refresh, whose title may be measured against its width, and
    // shown once filled.
    DimensionnerEquipePedagogique();
    ficheEquipe->RafraichirEquipePedagogique();
    ficheEquipe->show();
  };
  m.Masquer = [] {
    if (ficheEquipe == nullptr) return;
    TFicheAffEquipePedagogique* f = ficheEquipe;
    // The pointer is cleared before the page's kind is left, so that a refresh or resize arriving
    // meanwhile finds no form. The deletion waits for the event loop, which lets a running handler
    // of the form finish.
    ficheEquipe = nullptr;
    f->hide();
    shell::QuitterGenreDonnees();
    LibererEquipePedagogique();
    f->deleteLater();
  };
  m.Rafraichir = [](bool) {
    if (ficheEquipe != nullptr) ficheEquipe->RafraichirEquipePedagogique();
  };
  m.Dimensionner = &DimensionnerEquipePedagogique;
  return m;
}

void InstallerEquipePedagogique() {
  // The table of views starts at mode 2, hence the subtraction: mode 8 is at index 6.
  // RetirerEquipePedagogique must clear the same two indexes.
  VuesSalles[8 - 2] = [] { return ModeEquipePedagogique(shell::kGenreSalles); };
  shell::VuesDiplomes[13 - 2] = [] { return ModeEquipePedagogique(shell::kGenreDiplomes); };
  // The teacher boxes of the course's pop-up: the team of the course's curriculum part, its class's
  // linked parts with it, over the year.
  controls::ServicesSelectionCours.EquipePedagogiqueDuCours = [] {
    std::vector<uint32_t> membres;
    const TNoeudRessource* partie = NoeudPartieCursus(DescriptionSelection);
    if (partie == nullptr) return membres;
    // Per-subject rows are off whatever the option says, so a teacher with several subjects is
    // listed once. The numbers are copied out at once and sorted, and no curriculum part gives an
    // empty team.
    ConstruireEquipePedagogique(std::vector<uint32_t>{partie->Ressource}, true, kDomaineComplet, false);
    for (int32_t rang = 1; rang <= ArticlesEquipePedagogique(); ++rang)
      membres.push_back(LigneEquipePedagogique(rang)->CNumeroProfesseur);
    std::sort(membres.begin(), membres.end());
    return membres;
  };
}

// The entry points are withdrawn before the rows are released, so that none of them can be called
// to build rows again afterwards.
void RetirerEquipePedagogique() {
  controls::ServicesSelectionCours.EquipePedagogiqueDuCours = nullptr;
  VuesSalles[8 - 2] = nullptr;
  shell::VuesDiplomes[13 - 2] = nullptr;
  LibererEquipePedagogique();
}

}  // namespace velcor::ecrans
