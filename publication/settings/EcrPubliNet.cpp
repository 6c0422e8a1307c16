/*
 * Runs the dialog that sets how the timetables are published on the web, its values being named
 * entries of nodes in the publication table. Choosing a tree item sets NoeudCourant, turns the
 * page and calls InitialiserAffichage, which fills the controls from the table under
 * EnInitialisation. A click, Enter or a lost focus leads to
 * ModifierParametrePublicationInternetParGenre, which writes the controls of the current page
 * back. Outside exclusive mode the dialog then waits for PublicationAppliquee before it refills;
 * otherwise it refills at once. fichePublicationNET ties that callback to the open dialog.
 */
#include "publication/settings/EcrPubliNet.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/Sites.h"
#include "foundation/Calendrier.h"
#include "kernel/Traduction.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Ressources.h"
#include "publication/settings/FenetreCouleurWeb.h"
#include "screens/resources/EditionListes.h"
#include "shell/CommandesMenus.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::publication {

namespace {

// The dialog now open, or null. The constructor sets it, the destructor and CmdPublicationNetClick
// clear it, and the PublicationAppliquee callback reads it; the dialog is not owned through it.
TFichePublicationNET* fichePublicationNET = nullptr;

constexpr const char* kPrefixe = "EcrParametreInternetPublication";
// Background of the cells that cannot be edited in the tabs list.
constexpr platform::TColor kGrisPublication = 0xE1E1E1;

// The tree's items: caption key, section and its index, page.
struct ItemPublication {
  const char* Cle;
  const char* Section;
  uint32_t Indice;
  int Page;
};
// The position in this table is the item number used throughout: ItemMenuCourant, the tree items'
// UserRole data and ChoisirItem's argument. The code counts on items 0 to 4 being at the top level
// and 5 to 8 being children of item 4, so an insertion means changing those numbers too. The three
// spaces share page 1 and the four resources share page 3, told apart by the section index.
constexpr ItemPublication kItems[kNombreItemsPublication] = {
    {"EcrParametreInternetPublicationPageAccueil", "PageAccueil", 0, 0},
    {"EcrParametreInternetPublicationEspaceEnseignant", "Espace", 0, 1},
    {"EcrParametreInternetPublicationEspaceEtudiant", "Espace", 1, 1},
    {"EcrParametreInternetPublicationEspaceInvite", "Espace", 2, 1},
    {"EcrParametreInternetPublicationParametragePlannings", "PlanningGeneral", 0, 2},
    {"EcrParametreInternetPublicationEnseignants", "Ressource", 0, 3},
    {"EcrParametreInternetPublicationDiplomes", "Ressource", 1, 3},
    {"EcrParametreInternetPublicationEtudiants", "Ressource", 2, 3},
    {"EcrParametreInternetPublicationSalles", "Ressource", 3, 3},
};
// In the order of the "Espace" section indexes, which is also the order of the rows of
// ListeEspaces.
constexpr const char* kNomsEspaces[] = {"EcrParametreInternetPublicationEspaceEnseignant",
                                        "EcrParametreInternetPublicationEspaceEtudiant",
                                        "EcrParametreInternetPublicationEspaceInvite"};
// The colour entries by tag: the section (0 the home page, 1 the space shown, 2 the access button of
// the space chosen) and the entry's name.
struct EntreeCouleur {
  int Section;
  const char* Nom;
};
// The position is the tag, shared by EditsCouleur and PanneauxCouleur. Tags 0 and 6 have no entry,
// hence the loops over 4, 5, 7 to 12. Tags 7 to 12 go in pairs of background and text, which
// ConstruireEspaces computes from the line number, so their order matters.
constexpr EntreeCouleur kCouleurs[15] = {
    {-1, ""},
    {0, "EnteteCouleurFond"},
    {0, "NomEtablissementCouleurTexte"},
    {0, "CorpsCouleurFond"},
    {1, "EnteteCouleurFond"},
    {1, "EnteteNomCouleurTexte"},
    {-1, ""},
    {1, "OngletSelectionneCouleurFond"},
    {1, "OngletSelectionneCouleurTexte"},
    {1, "OngletActifCouleurFond"},
    {1, "OngletActifCouleurTexte"},
    {1, "OngletInactifCouleurFond"},
    {1, "OngletInactifCouleurTexte"},
    {2, "BoutonAccesEspaceCouleur"},
    {2, "NomEspaceCouleurTexte"},
};

std::string T(const std::string& cle) { return TraduireCle(cle); }
QString Q(const std::string& texte) { return platform::VersQString(texte); }
std::string S(const QString& texte) { return platform::DepuisQString(texte); }
// Translates a key of this screen: P("Tests") looks up "EcrParametreInternetPublicationTests".
std::string P(const std::string& suffixe) { return T(kPrefixe + suffixe); }

// Accepts both letter cases. The cast matters because isxdigit is undefined for a negative char,
// which an accented letter can be.
bool EstHexa(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The entry "Publie" form: the node itself.
bool PublieNoeud(uint32_t noeud) { return noeud != 0 && EstPubliePublication(noeud, "", 0); }

QPixmap ImageCoche(bool publie) {
  return QPixmap::fromImage(platform::ChargerImageNommee(publie ? "COCHEVERTE" : "CHECKGRIS"));
}

}  // namespace

// "#E1e1E1" passes; "#FFF" fails on its length. The length test comes first, so the empty text is
// refused before its first character is read.
bool TexteCouleurWebValide(const std::string& texte) {
  return texte.size() == 7 && texte[0] == '#' && std::all_of(texte.begin() + 1, texte.end(), EstHexa);
}

// A bare host name has no scheme and is refused, as is a file address. The scheme is compared in
// lower case, so "HTTP" passes.
bool AdressePublicationOuvrable(const std::string& texte) {
  const QUrl url(Q(texte), QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) && !url.host().isEmpty();
}

// The background is filled from the palette, which is how SetCouleur shows the colour.
TPanneauCouleurWeb::TPanneauCouleurWeb(int tag, QWidget* parent) : QFrame(parent), Tag(tag) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
}

void TPanneauCouleurWeb::SetCouleur(int32_t couleur) {
  couleur_ = couleur;
  QPalette p = palette();
  // The low byte is red: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives blue. Swapping the
  // shifts would exchange red and blue on screen while the stored value stayed right.
  p.setColor(QPalette::Window, QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF));
  setPalette(p);
}

void TPanneauCouleurWeb::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && SurClic) SurClic(this);
  QFrame::mousePressEvent(e);
}

// ---- Construction --------------------------------------------------------------------------------

QLineEdit* TFichePublicationNET::EditNombre(QWidget* parent, const char* nom, int x, int y, int largeur) {
  QLineEdit* e = EditTexte(parent, nom, x, y, largeur);
  // eventFilter reads this property to let digits alone be typed.
  e->setProperty("nombre", true);
  return e;
}

QLineEdit* TFichePublicationNET::EditTexte(QWidget* parent, const char* nom, int x, int y, int largeur) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(nom));
  e->setGeometry(x, y, largeur, 22);
  // The edit has no signal connected: the dialog's event filter does the key filtering and the
  // saving on Enter and on loss of focus. An edit made without this line would show its value but
  // not save it.
  e->installEventFilter(this);
  return e;
}

namespace {

// A check box or radio button whose click runs the change cycle.
template <class Bouton>
Bouton* BoutonDeChangement(TFichePublicationNET* f, QWidget* parent, const char* nom, const std::string& cle, int x, int y,
                           int largeur) {
  auto* b = new Bouton(Q(T(cle)), parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setGeometry(x, y, largeur, 20);
  // clicked comes from the user and not from setChecked, so filling the page does not start a
  // write.
  QObject::connect(b, &QAbstractButton::clicked, f, [f] { f->ModifierParametrePublicationInternetParGenre(); });
  return b;
}

}  // namespace

QCheckBox* TFichePublicationNET::Case(QWidget* parent, const char* nom, const std::string& cle, int x, int y, int largeur) {
  return BoutonDeChangement<QCheckBox>(this, parent, nom, cle, x, y, largeur);
}

QRadioButton* TFichePublicationNET::Radio(QWidget* parent, const char* nom, const std::string& cle, int x, int y, int largeur) {
  return BoutonDeChangement<QRadioButton>(this, parent, nom, cle, x, y, largeur);
}

// The label is returned so that the caller can change its geometry, wrapping or text, as the lines
// with an added colon do.
QLabel* TFichePublicationNET::Etiquette(QWidget* parent, const std::string& cle, int x, int y, int largeur) {
  auto* l = new QLabel(Q(T(cle)), parent);
  l->setGeometry(x, y, largeur, 20);
  return l;
}

// Makes one colour entry: an edit for the text and, 76 pixels to its right, a panel that shows the
// colour and opens the chooser. Both are filed under the tag, which must be from 1 to 14 and used
// once, as a second call would replace the pointers of the first.
void TFichePublicationNET::Couleur(QWidget* parent, int tag, const char* edit, const char* panneau, int x, int y) {
  QLineEdit* e = EditTexte(parent, edit, x, y, 70);
  // Seven characters hold "#" and six hexadecimal digits.
  e->setMaxLength(7);
  // Marks the edit as a colour for eventFilter and gives it the tag to pass to ValiderCouleur.
  e->setProperty("couleur", tag);
  EditsCouleur[static_cast<size_t>(tag)] = e;
  auto* p = new TPanneauCouleurWeb(tag, parent);
  p->setObjectName(QString::fromLatin1(panneau));
  p->setGeometry(x + 76, y + 1, 20, 20);
  p->SurClic = [this](TPanneauCouleurWeb* panneau) { PageBoutonCouleurClick(panneau->Tag); };
  PanneauxCouleur[static_cast<size_t>(tag)] = p;
}

QPlainTextEdit* TFichePublicationNET::Memo(QWidget* parent, const char* nom, int x, int y, int largeur, int hauteur) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(QString::fromLatin1(nom));
  m->setGeometry(x, y, largeur, hauteur);
  // A memo is saved when it loses focus. Enter is handled in eventFilter for line edits alone, so
  // here it starts a new line.
  m->installEventFilter(this);
  return m;
}

// Makes a two-tab control and hands both tab pages back through the references, so the caller's
// member fields are set by the call.
QTabWidget* TFichePublicationNET::Intercalaires(QWidget* page, const char* nom, QWidget*& premier, const char* clePremier,
                                               QWidget*& second, const char* cleSecond) {
  auto* t = new QTabWidget(page);
  t->setObjectName(QString::fromLatin1(nom));
  t->setGeometry(0, 0, 556, 510);
  // Made without a parent, because addTab makes the tab control their owner.
  premier = new QWidget;
  second = new QWidget;
  // The tabs' captions are padded with eight blanks on each side.
  t->addTab(premier, Q("        " + P(clePremier) + "        "));
  t->addTab(second, Q("        " + P(cleSecond) + "        "));
  return t;
}

// Starts with one title row and no fixed column, so data rows count from 1. The lists of displayed
// items later set the title rows to 0, which is why the handlers subtract FixedRows instead of a
// constant.
controls::TOrzStringList* TFichePublicationNET::Liste(QWidget* parent, const char* nom) {
  auto* l = new controls::TOrzStringList(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->SetFixedCols(0);
  l->SetFixedRows(1);
  l->SetDefaultRowHeight(19);
  return l;
}

// Builds all four pages at once, whatever item is shown first. No values are loaded into them
// here: showEvent does that through ChoisirItem.
TFichePublicationNET::TFichePublicationNET() {
  setObjectName(QStringLiteral("FichePublicationNET"));
  setWindowTitle(Q(P("SurInternet")));
  setFixedSize(760, 608);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  MenuPublicationInternet = new QTreeWidget(this);
  MenuPublicationInternet->setObjectName(QStringLiteral("MenuPublicationInternet"));
  MenuPublicationInternet->setGeometry(8, 8, 180, 200);
  MenuPublicationInternet->setHeaderHidden(true);
  MenuPublicationInternet->setSelectionBehavior(QAbstractItemView::SelectRows);
  MenuPublicationInternet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QTreeWidgetItem* plannings = nullptr;
  for (int i = 0; i < kNombreItemsPublication; ++i) {
    // Items from 5 on need plannings, which the turn for item 4 sets, so the loop must meet the
    // parent before its children.
    auto* item = i < 5 ? new QTreeWidgetItem(MenuPublicationInternet) : new QTreeWidgetItem(plannings);
    item->setText(0, Q(T(kItems[i].Cle)));
    item->setData(0, Qt::UserRole, i);
    // A green tick to begin with; InitialiserMenu corrects the first four items, and the others
    // keep it.
    item->setIcon(0, ImageCoche(true));
    if (i == 4) plannings = item;
  }
  plannings->setExpanded(true);
  // itemClicked comes from the mouse, so the setCurrentItem call in ChoisirItem does not lead back
  // here.
  connect(MenuPublicationInternet, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    ChoisirItem(item->data(0, Qt::UserRole).toInt());
  });
  PanelPourVosTest = new QFrame(this);
  PanelPourVosTest->setObjectName(QStringLiteral("PanelPourVosTest"));
  PanelPourVosTest->setGeometry(8, 216, 180, 330);
  PanelPourVosTest->setAutoFillBackground(true);
  PanelPourVosTest->setPalette(QPalette(Qt::white));
  LabelPourVosTest = new QLabel(Q(P("Tests")), PanelPourVosTest);
  LabelPourVosTest->setObjectName(QStringLiteral("LabelPourVosTest"));
  LabelPourVosTest->setGeometry(6, 6, 168, 318);
  LabelPourVosTest->setWordWrap(true);
  LabelPourVosTest->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  PanelTitre = new QFrame(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->setGeometry(196, 8, 556, 30);
  PanelTitre->setAutoFillBackground(true);
  PanelTitre->setPalette(QPalette(Qt::white));
  LabelTitre = new QLabel(PanelTitre);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  LabelTitre->setGeometry(8, 5, 330, 20);
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  // Made without a caption, as its text depends on the page. It is shown on the home page and the
  // space pages and hidden on the other two.
  CheckBoxPublierEspaceUtilisateur = new QCheckBox(PanelTitre);
  CheckBoxPublierEspaceUtilisateur->setObjectName(QStringLiteral("CheckBoxPublierEspaceUtilisateur"));
  CheckBoxPublierEspaceUtilisateur->setGeometry(340, 5, 210, 20);
  connect(CheckBoxPublierEspaceUtilisateur, &QCheckBox::clicked, this, [this] { ModifierParametrePublicationInternetParGenre(); });

  PageControl = new QStackedWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(196, 44, 556, 510);
  for (auto* page : {&TabSheetPageAccueil, &TabSheetEspaceUtilisateurs, &TabSheetParametragePlannings, &TabSheetUtilisateurs}) {
    *page = new QWidget;
    // The order of insertion gives the indexes 0 to 3 that the Page field of kItems names.
    PageControl->addWidget(*page);
  }
  TabSheetPageAccueil->setObjectName(QStringLiteral("TabSheetPageAccueil"));
  TabSheetEspaceUtilisateurs->setObjectName(QStringLiteral("TabSheetEspaceUtilisateurs"));
  TabSheetParametragePlannings->setObjectName(QStringLiteral("TabSheetParametragePlannings"));
  TabSheetUtilisateurs->setObjectName(QStringLiteral("TabSheetUtilisateurs"));

  ButtonFermer = new QPushButton(Q(T("SupConstFermer")), this);
  ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
  ButtonFermer->setGeometry(652, 572, 100, 26);
  connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::reject);
  // The caption is set by the home page and by the space pages, the two kinds that show this
  // button.
  ButtonResetCouleurs = new QPushButton(this);
  ButtonResetCouleurs->setObjectName(QStringLiteral("ButtonResetCouleurs"));
  ButtonResetCouleurs->setGeometry(196, 572, 446, 26);
  connect(ButtonResetCouleurs, &QPushButton::clicked, this, [this] { ResetAffichage(); });

  // The order counts: ConstruireUtilisateurs also defines the columns of ListeOnglets, which
  // ConstruireEspaces creates.
  ConstruirePageAccueil();
  ConstruireEspaces();
  ConstruirePlannings();
  ConstruireUtilisateurs();

  // The resources with a personalised period carry a star in the tree.
  for (uint32_t r = 0; r < 4; ++r)
    if (LireBooleenPublication(NoeudFilsPublication(0, "Ressource", r), "ActiverPeriodeConsultation", 0)) {
      // Child r is resource r, because items 5 to 8 carry the section indexes 0 to 3.
      // InitialiserUtilisateurs later rewrites the caption of the resource it shows, with or
      // without the star.
      QTreeWidgetItem* item = plannings->child(static_cast<int>(r));
      item->setText(0, item->text(0) + QStringLiteral("*"));
    }
  MenuPublicationInternet->setCurrentItem(MenuPublicationInternet->topLevelItem(0));
  InitialiserMenu();
  // Done last, so the server callback cannot reach a dialog whose controls are not all made.
  fichePublicationNET = this;
}

TFichePublicationNET::~TFichePublicationNET() {
  // A closed dialog is destroyed later, through deleteLater, and by then another one may have
  // taken the pointer; the test leaves that one in place.
  if (fichePublicationNET == this) fichePublicationNET = nullptr;
}

// Builds the home page: a header tab, a body tab, and a panel over the same area that
// InitialiserPageAccueil shows in their place when the home page is not published.
void TFichePublicationNET::ConstruirePageAccueil() {
  QWidget* page = TabSheetPageAccueil;
  PanelUtiliserPageAccueil = Intercalaires(page, "PanelUtiliserPageAccueil", TabSheetEntete, "Entete", TabSheetCorps, "Corps");
  QWidget* e = TabSheetEntete;
  Etiquette(e, std::string(kPrefixe) + "NomEtablissement", 10, 12);
  EditEnteteNomEtablissement = EditTexte(e, "EditEnteteNomEtablissement", 180, 10, 340);
  Etiquette(e, std::string(kPrefixe) + "Couleur", 10, 42);
  Couleur(e, 2, "EditEnteteCouleurPolice", "PanelEnteteCouleurPoliceBouton", 180, 40);
  Etiquette(e, std::string(kPrefixe) + "TaillePolice", 300, 42, 110);
  EditEnteteTaillePolice = EditNombre(e, "EditEnteteTaillePolice", 420, 40);
  Etiquette(e, std::string(kPrefixe) + "Dimensions", 10, 80);
  // The two height buttons exclude each other because they share the parent e, which is what Qt
  // uses when there is no button group. Another radio button put straight on this tab would join
  // them.
  RadioButtonEnteteHauteurFixe = Radio(e, "RadioButtonEnteteHauteurFixe", std::string(kPrefixe) + "HauteurFixe", 20, 104, 200);
  EditEnteteHauteurFixe = EditNombre(e, "EditEnteteHauteurFixe", 230, 102);
  Etiquette(e, std::string(kPrefixe) + "Pixels", 290, 104, 80);
  RadioButtonEnteteHauteurVariable =
      Radio(e, "RadioButtonEnteteHauteurVariable", std::string(kPrefixe) + "HauteurVariable", 20, 132, 200);
  EditEnteteHauteurPourcentage = EditNombre(e, "EditEnteteHauteurPourcentage", 230, 130);
  Etiquette(e, std::string(kPrefixe) + "Pourcentage", 290, 132, 80);
  Etiquette(e, std::string(kPrefixe) + "CouleurFond", 10, 172);
  Couleur(e, 1, "EditEnteteCouleurFond", "PanelEnteteCouleurFondBouton", 180, 170);
  Etiquette(e, std::string(kPrefixe) + "Logo", 10, 212);
  EditEnteteLogo = EditTexte(e, "EditEnteteLogo", 180, 210, 260);
  ButtonEnteteLogo = new QPushButton(Q(P("Test")), e);
  ButtonEnteteLogo->setObjectName(QStringLiteral("ButtonEnteteLogo"));
  ButtonEnteteLogo->setGeometry(450, 209, 80, 24);
  connect(ButtonEnteteLogo, &QPushButton::clicked, this, [this] { ButtonEnteteLogoClick(); });

  QWidget* c = TabSheetCorps;
  Etiquette(c, std::string(kPrefixe) + "LibelleTexteIntroductif", 10, 10, 400);
  MemoCorpsTexteIntroductif = Memo(c, "MemoCorpsTexteIntroductif", 10, 32, 520, 70);
  Etiquette(c, std::string(kPrefixe) + "CouleurFond", 10, 114);
  Couleur(c, 3, "EditCorpsCouleurFond", "PanelCorpsCouleurFondBouton", 180, 112);
  Etiquette(c, std::string(kPrefixe) + "BoutonAccesEspace", 10, 146, 400);
  ListeEspaces = Liste(c, "ListeEspaces");
  // Room for the title row and three spaces at 19 pixels plus a line each, and 4 for the border:
  // 84 pixels.
  ListeEspaces->setGeometry(10, 168, 190, 4 * 20 + 4);
  // The functions given are the painter of the title, the painter of a cell and the handler of a
  // click on a cell. The painters read the table at each drawing, so an update of the viewport is
  // enough to show a change.
  ListeEspaces->AjouterColonne(
      "Espace", 184,
      [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        platform::Canevas canevas(*l->Canvas());
        canevas.Brush.Couleur = l->FixedColor;
        canevas.FillRect(r);
        canevas.Font.Gras = true;
        controls::DessinerTexteCellule(canevas, r, 3, 2, P("EspacesAPublier"), platform::DT_SINGLELINE | platform::DT_LEFT);
      },
      nullptr,
      [](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
        platform::Canevas canevas(*l->Canvas());
        const bool choisie = (etat & controls::gdSelected) != 0;
        canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
        canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
        canevas.FillRect(r);
        // Row 1 is space 0. A row above the data would wrap to a large unsigned number, so the
        // single test below refuses both ends.
        const uint32_t espace = static_cast<uint32_t>(row - l->FixedRows());
        if (espace > 2) return;
        // The tick tells whether the space itself is published, not its access button on the home
        // page, though a click inverts both.
        l->Canvas()->drawPixmap(r.Left + 2, r.Top + 2, ImageCoche(PublieNoeud(NoeudFilsPublication(0, "Espace", espace))));
        platform::TRect texte = r;
        texte.Left += 20;
        controls::DessinerTexteCellule(canevas, texte, 2, 2, T(kNomsEspaces[espace]), platform::DT_SINGLELINE | platform::DT_LEFT);
      },
      [this](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
        continuer = false;
        touche = controls::tvAucune;
        CliquerEspace(row);
      },
      "");
  // Shows the access button settings of the space just selected. Row 3 gives space 2. It does
  // nothing during a fill, when InitialiserListeEspaces selects the row itself and the page then
  // loads the same settings.
  ListeEspaces->SurSelection = [this](controls::TOrzCustomList* l) {
    if (EnInitialisation || l->NombreSelectionnes() == 0) return;
    espaceSelectionne_ = l->LigneSelectionnee(1) - 1;
    // Raised by hand, since this path does not pass through InitialiserAffichage, so that filling
    // the edits cannot start a write.
    EnInitialisation = true;
    InitialiserParametrageAccesEspaceUtilisateurs(EspaceSelectionne());
    EnInitialisation = false;
  };
  // This box does not stay here: InitialiserEspaceUtilisateurs moves it to the appearance tab of a
  // space, and InitialiserPageAccueil brings it back. Its contents are found through the member
  // fields, so the move needs no other change.
  GroupBoxCorpsParametrage = new QGroupBox(c);
  GroupBoxCorpsParametrage->setObjectName(QStringLiteral("GroupBoxCorpsParametrage"));
  GroupBoxCorpsParametrage->setGeometry(210, 146, 330, 262);
  QWidget* g = GroupBoxCorpsParametrage;
  Etiquette(g, std::string(kPrefixe) + "Dimensions", 10, 22, 100);
  EditCorpsLongueur = EditNombre(g, "EditCorpsLongueur", 110, 20);
  Etiquette(g, "x", 166, 22, 10);
  EditCorpsHauteur = EditNombre(g, "EditCorpsHauteur", 180, 20);
  Etiquette(g, std::string(kPrefixe) + "Pixels", 236, 22, 80);
  Etiquette(g, std::string(kPrefixe) + "Nom", 10, 52, 100);
  EditCorpsNom = EditTexte(g, "EditCorpsNom", 110, 50, 210);
  Etiquette(g, std::string(kPrefixe) + "Couleur", 10, 82, 100);
  // Tags 13 and 14 are stored in the access button's node, not in the home page's.
  Couleur(g, 13, "EditCorpsCouleur", "PanelCorpsCouleurBouton", 110, 80);
  Etiquette(g, std::string(kPrefixe) + "Couleur", 10, 112, 100);
  Couleur(g, 14, "EditCorpsCouleurPolice", "PanelCorpsCouleurPoliceBouton", 110, 110);
  Etiquette(g, std::string(kPrefixe) + "TaillePolice", 10, 142, 100);
  EditCorpsTaillePolice = EditNombre(g, "EditCorpsTaillePolice", 110, 140);
  Etiquette(g, std::string(kPrefixe) + "LibelleTexteInformatif", 10, 170, 300);
  MemoCorpsTexteInformatif = Memo(g, "MemoCorpsTexteInformatif", 10, 192, 310, 62);

  // Takes in the establishment name edit when there is no home page, as the name is used in the
  // spaces too.
  PanelNomEtablissementDansEspaces = new QFrame(page);
  PanelNomEtablissementDansEspaces->setObjectName(QStringLiteral("PanelNomEtablissementDansEspaces"));
  PanelNomEtablissementDansEspaces->setGeometry(0, 0, 556, 60);
  LabelNomEtablissementDansEspaces = Etiquette(PanelNomEtablissementDansEspaces,
                                               std::string(kPrefixe) + "NomEtablissementDansEspaces", 10, 8, 530);
}

// Builds the page that the three spaces share: one tab for colours and texts, one for the list of
// tabs, the identification and the two password entries. What differs between spaces is shown,
// hidden or filled by InitialiserEspaceUtilisateurs.
void TFichePublicationNET::ConstruireEspaces() {
  PageControlEspace =
      Intercalaires(TabSheetEspaceUtilisateurs, "PageControlEspace", TabSheetAspect, "Aspect", TabSheetContenu, "Contenu");
  QWidget* a = TabSheetAspect;
  GroupBoxAspectOptions = new QGroupBox(a);
  GroupBoxAspectOptions->setObjectName(QStringLiteral("GroupBoxAspectOptions"));
  GroupBoxAspectOptions->setGeometry(4, 4, 540, 176);
  QWidget* o = GroupBoxAspectOptions;
  Etiquette(o, std::string(kPrefixe) + "Entete", 10, 14, 200)->setText(Q(P("Entete") + " :"));
  Etiquette(o, std::string(kPrefixe) + "CouleurFond", 20, 36, 100);
  Couleur(o, 4, "EditAspectEnteteCouleurFond", "PanelAspectEnteteCouleurFondBouton", 120, 34);
  CheckBoxAspectEnteteRappelNom = Case(o, "CheckBoxAspectEnteteRappelNom", std::string(kPrefixe) + "RappelNomEtablissement", 250, 36, 280);
  Etiquette(o, std::string(kPrefixe) + "Nom", 20, 64, 100);
  EditAspectEnteteEdit = EditTexte(o, "EditAspectEnteteEdit", 120, 62, 200);
  Etiquette(o, std::string(kPrefixe) + "Couleur", 20, 92, 100);
  Couleur(o, 5, "EditAspectEnteteCouleurPolice", "PanelAspectEnteteCouleurPoliceBouton", 120, 90);
  Etiquette(o, std::string(kPrefixe) + "TaillePolice", 250, 92, 100);
  EditAspectEnteteTaillePolice = EditNombre(o, "EditAspectEnteteTaillePolice", 360, 90);
  Etiquette(o, std::string(kPrefixe) + "Corps", 10, 114, 200)->setText(Q(P("Corps") + " :"));
  Etiquette(o, std::string(kPrefixe) + "Fond", 150, 114, 100);
  Etiquette(o, std::string(kPrefixe) + "Texte", 260, 114, 100);
  // The three tables go together by line: line i holds the caption, the two edits and the two
  // colour panels of one tab state.
  const char* onglets[] = {"OngletsSelectionnes", "OngletsActifs", "OngletsInactifs"};
  const char* edits[][2] = {{"EditAspectOngletsSelectionnesCouleurFond", "EditAspectOngletsSelectionnesCouleurTexte"},
                            {"EditAspectOngletsActifsCouleurFond", "EditAspectOngletsActifsCouleurTexte"},
                            {"EditAspectOngletsInactifsCouleurFond", "EditAspectOngletsInactifsCouleurTexte"}};
  const char* panneaux[][2] = {{"PanelAspectCorpsSelectionnesCouleurFondBouton", "PanelAspectCorpsSelectionnesCouleurTexteBouton"},
                               {"PanelAspectCorpsActifsCouleurFondBouton", "PanelAspectCorpsActifsCouleurTexteBouton"},
                               {"PanelAspectCorpsInactifsCouleurFondBouton", "PanelAspectCorpsInactifsCouleurTexteBouton"}};
  // One line per tab state under the body, its two colours side by side.
  GroupBoxAspectOptions->setGeometry(4, 4, 540, 216);
  for (int i = 0; i < 3; ++i) {
    const int y = 132 + i * 28;
    Etiquette(o, std::string(kPrefixe) + onglets[i], 20, y + 2, 130);
    Couleur(o, 7 + 2 * i, edits[i][0], panneaux[i][0], 150, y);
    Couleur(o, 8 + 2 * i, edits[i][1], panneaux[i][1], 260, y);
  }

  QWidget* c = TabSheetContenu;
  PanelListeOnglets = new QFrame(c);
  PanelListeOnglets->setObjectName(QStringLiteral("PanelListeOnglets"));
  PanelListeOnglets->setGeometry(4, 4, 540, 200);
  ListeOnglets = Liste(PanelListeOnglets, "ListeOnglets");
  ListeOnglets->setGeometry(0, 0, 540, 200);
  static_cast<controls::TOrzCustomList*>(ListeOnglets)->Editable = true;
  // These two boxes are children of the list's viewport, laid over the second half of a row. They
  // stay hidden until InitialiserListeOnglets has found their row and made it twice as high.
  CheckBoxOngletDiplome = new QCheckBox(Q(P("UniquementCeuxAQuiIlEnseigne")), ListeOnglets->viewport());
  CheckBoxOngletDiplome->setObjectName(QStringLiteral("CheckBoxOngletDiplome"));
  CheckBoxOngletDiplome->hide();
  CheckBoxOngletEtudiant = new QCheckBox(Q(P("UniquementCeuxAQuiIlEnseigne")), ListeOnglets->viewport());
  CheckBoxOngletEtudiant->setObjectName(QStringLiteral("CheckBoxOngletEtudiant"));
  CheckBoxOngletEtudiant->hide();
  for (QCheckBox* b : {CheckBoxOngletDiplome, CheckBoxOngletEtudiant})
    connect(b, &QCheckBox::clicked, this, [this] { ModifierParametrePublicationInternetParGenre(); });

  PanelContenuIdentification = new QFrame(c);
  PanelContenuIdentification->setObjectName(QStringLiteral("PanelContenuIdentification"));
  PanelContenuIdentification->setGeometry(4, 210, 540, 110);
  QWidget* i = PanelContenuIdentification;
  Etiquette(i, std::string(kPrefixe) + "TypeIdentification", 4, 4, 260);
  RadioButtonContenuIdentificationNom = Radio(i, "RadioButtonContenuIdentificationNom", std::string(kPrefixe) + "IdentificationNom", 14, 26);
  RadioButtonContenuIdentificationCode = Radio(i, "RadioButtonContenuIdentificationCode", std::string(kPrefixe) + "IdentificationCode", 14, 48);
  // Two independent choices share this panel. Without a group for each, Qt would treat the four
  // buttons as one choice, and picking an identification type would clear the entry mode.
  auto* groupeIdentification = new QButtonGroup(i);
  groupeIdentification->addButton(RadioButtonContenuIdentificationNom);
  groupeIdentification->addButton(RadioButtonContenuIdentificationCode);
  Etiquette(i, std::string(kPrefixe) + "ModeSaisieIdentification", 280, 4, 250);
  RadioButtonContenuChoixNomListe = Radio(i, "RadioButtonContenuChoixNomListe", std::string(kPrefixe) + "ChoixNomListe", 290, 26, 240);
  RadioButtonContenuChoixNomSaisie = Radio(i, "RadioButtonContenuChoixNomSaisie", std::string(kPrefixe) + "ChoixNomSaisie", 290, 48, 240);
  auto* groupeSaisie = new QButtonGroup(i);
  groupeSaisie->addButton(RadioButtonContenuChoixNomListe);
  groupeSaisie->addButton(RadioButtonContenuChoixNomSaisie);

  PanelContenuAcces = new QFrame(c);
  PanelContenuAcces->setObjectName(QStringLiteral("PanelContenuAcces"));
  PanelContenuAcces->setGeometry(4, 324, 540, 110);
  QWidget* acces = PanelContenuAcces;
  Etiquette(acces, std::string(kPrefixe) + "AccesPlannings", 4, 4, 530);
  Etiquette(acces, std::string(kPrefixe) + "AccesPlanningsPresentation", 4, 24, 530);
  CheckBoxContenuAccesPlanningsEnseignants =
      Case(acces, "CheckBoxContenuAccesPlanningsEnseignants", std::string(kPrefixe) + "AccesPlanningsEnseignants", 14, 50, 300);
  EditContenuAccesPlanningsEnseignants = EditTexte(acces, "EditContenuAccesPlanningsEnseignants", 330, 48, 190);
  CheckBoxContenuAccesPlanningsSalles =
      Case(acces, "CheckBoxContenuAccesPlanningsSalles", std::string(kPrefixe) + "AccesPlanningsSalles", 14, 78, 300);
  EditContenuAccesPlanningsSalles = EditTexte(acces, "EditContenuAccesPlanningsSalles", 330, 76, 190);
  // Passwords: stars, and no hint or caption ever shows them.
  for (QLineEdit* e : {EditContenuAccesPlanningsEnseignants, EditContenuAccesPlanningsSalles}) {
    e->setEchoMode(QLineEdit::Password);
    e->setToolTip(QString());
  }
}

// Builds the general planning page and the consultation period control. The dialog has one such
// control, which the resource pages borrow by taking its panel over.
void TFichePublicationNET::ConstruirePlannings() {
  QWidget* p = TabSheetParametragePlannings;
  auto* presentation = Etiquette(p, std::string(kPrefixe) + "PresentationParametragePlannings", 10, 10, 530);
  presentation->setWordWrap(true);
  presentation->setGeometry(10, 10, 530, 40);
  Etiquette(p, std::string(kPrefixe) + "NumSemaine", 10, 58, 530);
  GeneralButtonConserver = Radio(p, "GeneralButtonConserver", std::string(kPrefixe) + "ConsNumCalendaire", 20, 80, 500);
  GeneralButtonRenumeroter = Radio(p, "GeneralButtonRenumeroter", std::string(kPrefixe) + "RenumeroteUn", 20, 102, 500);
  GeneralGroupBoxPeriodeConsultation = new QGroupBox(Q(P("PeriodeConsultation")), p);
  GeneralGroupBoxPeriodeConsultation->setObjectName(QStringLiteral("GeneralGroupBoxPeriodeConsultation"));
  GeneralGroupBoxPeriodeConsultation->setGeometry(4, 134, 544, 200);
  auto* texte = Etiquette(GeneralGroupBoxPeriodeConsultation, std::string(kPrefixe) + "PresentationPeriodeConsultation", 8, 20, 528);
  texte->setWordWrap(true);
  texte->setGeometry(8, 18, 528, 36);
  // The panel is the unit that moves between this box and that of the resource pages. Each
  // Initialiser method that shows it sets the parent and the geometry again.
  PanelPeriodeConsultation = new QFrame(GeneralGroupBoxPeriodeConsultation);
  PanelPeriodeConsultation->setObjectName(QStringLiteral("PanelPeriodeConsultation"));
  PanelPeriodeConsultation->setGeometry(4, 56, 536, 85);
  DomaineConsultation = new controls::TCustomDomaine(PanelPeriodeConsultation);
  DomaineConsultation->setObjectName(QStringLiteral("DomaineConsultation"));
  DomaineConsultation->setGeometry(0, 0, 536, 50);
  DomaineConsultation->SetLeftDomaine(60);
  DomaineConsultation->SetSur1Chiffre(true);
  TypeDomaineHebdomadaire toutes;
  // Gives a number to every week of the domain, from the first to the last.
  toutes.Inclure(1, kDerniereSemaineDomaine);
  DomaineConsultation->SetSemainesNumerotees(toutes);
  DomaineConsultation->SetCellHint(true);
  DomaineConsultation->SetCouleurSelection(0xF0CAA6);
  // The system colour is turned into a plain RGB value before it is handed over.
  DomaineConsultation->SetCouleurNonSelection(platform::CouleurVersRGB(platform::clBtnFace));
  DomaineConsultation->SetAfficherTotal(false);
  DomaineConsultation->SetLibelle(T("SupConstP\xe9riode2"));
  // The first day of the base is the origin of the week numbers, here and in the hint below, which
  // turns a week number into its date.
  DomaineConsultation->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  DomaineConsultation->SetSemainesCalendaires(shell::Preferences.SemainesCalendaires);
  DomaineConsultation->SetEditionDomaine(true);
  // Nobody but an administrator of the server profile changes a consultation period.
  if (!reseau::UtilisateurCourantEstAdministrateur()) DomaineConsultation->SetDomaineActif(TypeDomaineHebdomadaire{});
  DomaineConsultation->SurAccederInfoFantome = [](QWidget*, int semaine) {
    return TMethodesCalendrier::DateDeLaSemaine(semaine, ParametresDeLaBase().PremiereDate());
  };
  // A change of the weeks passes through DomaineModifie, which refuses an empty period before
  // anything is written.
  DomaineConsultation->SurPostModificationDomaine = [this](QWidget*) { DomaineModifie(); };
  PanelPeriodeConsultationBisSuite = new QLabel(GeneralGroupBoxPeriodeConsultation);
  PanelPeriodeConsultationBisSuite->setObjectName(QStringLiteral("PanelPeriodeConsultationBisSuite"));
  PanelPeriodeConsultationBisSuite->setGeometry(8, 146, 528, 20);
  PanelPeriodeConsultationTerSuite = new QLabel(GeneralGroupBoxPeriodeConsultation);
  PanelPeriodeConsultationTerSuite->setObjectName(QStringLiteral("PanelPeriodeConsultationTerSuite"));
  PanelPeriodeConsultationTerSuite->setGeometry(8, 170, 528, 20);
}

// Builds the page that the four resources share, one tab for access and one for the contents of
// the courses, and then defines the columns of the tabs list of the spaces.
void TFichePublicationNET::ConstruireUtilisateurs() {
  PageControlUtilisateurs = Intercalaires(TabSheetUtilisateurs, "PageControlUtilisateurs", TabSheetUtilisateursAcces,
                                          "UtilisateursAcces", TabSheetUtilisateursCours, "UtilisateursCours");
  QWidget* a = TabSheetUtilisateursAcces;
  PanelRecherches = new QFrame(a);
  PanelRecherches->setObjectName(QStringLiteral("PanelRecherches"));
  PanelRecherches->setGeometry(4, 4, 540, 48);
  CheckBoxRechercheCode = Case(PanelRecherches, "CheckBoxRechercheCode", std::string(kPrefixe) + "AutoriserRechercheParCode", 6, 2, 520);
  CheckBoxRechercheNom = Case(PanelRecherches, "CheckBoxRechercheNom", std::string(kPrefixe) + "AutoriserRechercheParNom", 6, 24, 520);
  PanelRechercheSecondaire = new QFrame(a);
  PanelRechercheSecondaire->setObjectName(QStringLiteral("PanelRechercheSecondaire"));
  PanelRechercheSecondaire->setGeometry(4, 52, 540, 24);
  CheckBoxRechercheSecondaire =
      Case(PanelRechercheSecondaire, "CheckBoxRechercheSecondaire", std::string(kPrefixe) + "AutoriserRechercheParTdOption", 6, 2, 520);
  Etiquette(a, std::string(kPrefixe) + "LibelleZoneRecherche", 10, 82, 200);
  // A label drawn like an edit: a click on it, caught by eventFilter, opens the text entry in
  // PanelEditClick.
  PanelEditRecherche = new QLabel(a);
  PanelEditRecherche->setObjectName(QStringLiteral("PanelEditRecherche"));
  PanelEditRecherche->setGeometry(210, 80, 330, 22);
  PanelEditRecherche->setFrameShape(QFrame::Box);
  PanelEditRecherche->setAutoFillBackground(true);
  PanelEditRecherche->setPalette(QPalette(Qt::white));
  PanelEditRecherche->installEventFilter(this);
  RadioButtonChoixNomListe = Radio(a, "RadioButtonChoixNomListe", std::string(kPrefixe) + "ChoixNomListe", 20, 130, 500);
  RadioButtonChoixNomSaisie = Radio(a, "RadioButtonChoixNomSaisie", std::string(kPrefixe) + "ChoixNomSaisie", 20, 152, 500);
  Etiquette(a, std::string(kPrefixe) + "OptionsAffichage", 10, 180, 500);
  CheckBoxAfficherLeDomaineDePresence = Case(a, "CheckBoxAfficherLeDomaineDePresence", std::string(kPrefixe) + "AffDomPres", 20, 200, 520);
  CheckBoxNePasAfficherLesSequences = Case(a, "CheckBoxNePasAfficherLesSequences", std::string(kPrefixe) + "AffNonVide", 20, 222, 520);
  // Set further right because they depend on the box above: InitialiserUtilisateurs enables these
  // two while that one is checked.
  CheckBoxEnDebutDeJournee = Case(a, "CheckBoxEnDebutDeJournee", std::string(kPrefixe) + "DebJournee", 40, 244, 240);
  CheckBoxEnFinDeJournee = Case(a, "CheckBoxEnFinDeJournee", std::string(kPrefixe) + "FinJournee", 290, 244, 240);
  CheckBoxAfficherLibelleLongSurBandeau =
      Case(a, "CheckBoxAfficherLibelleLongSurBandeau", std::string(kPrefixe) + "AfficherLibelleLongSalleSurBandeau", 20, 266, 520);
  CheckBoxAfficherZonesIndisponibilites =
      Case(a, "CheckBoxAfficherZonesIndisponibilites", std::string(kPrefixe) + "AfficherZonesIndisponibilites", 20, 288, 520);
  GroupBoxPeriodeConsultation = new QGroupBox(Q(P("PeriodeConsultation")), a);
  GroupBoxPeriodeConsultation->setObjectName(QStringLiteral("GroupBoxPeriodeConsultation"));
  GroupBoxPeriodeConsultation->setGeometry(4, 316, 544, 150);
  CheckBoxActiverUnePeriodeDeConsultation =
      Case(GroupBoxPeriodeConsultation, "CheckBoxActiverUnePeriodeDeConsultation", std::string(kPrefixe) + "AllumerPeriode", 8, 20, 520);

  QWidget* c = TabSheetUtilisateursCours;
  Etiquette(c, std::string(kPrefixe) + "InformationsAffichees", 6, 4, 530);
  Etiquette(c, std::string(kPrefixe) + "AffMatiere", 10, 26, 120);
  CheckBoxaffichagedelamatierecode = Case(c, "CheckBoxaffichagedelamatierecode", std::string(kPrefixe) + "Code", 130, 26, 100);
  CheckBoxaffichagedelamatierelibelle = Case(c, "CheckBoxaffichagedelamatierelibelle", std::string(kPrefixe) + "Libelle", 240, 26, 120);
  CheckBoxaffichagerEnseignantCivilite =
      Case(c, "CheckBoxaffichagerEnseignantCivilite", std::string(kPrefixe) + "AffEnseignantCivilite", 10, 48, 520);
  CheckBoxaffichagerSalleLibelleLong = Case(c, "CheckBoxaffichagerSalleLibelleLong", std::string(kPrefixe) + "AffSalleLibelleLong", 10, 70, 520);
  // A frame of its own keeps the three colour buttons apart from the other controls, so that they
  // exclude each other.
  PanelCouleurCours = new QFrame(c);
  PanelCouleurCours->setObjectName(QStringLiteral("PanelCouleurCours"));
  PanelCouleurCours->setGeometry(4, 92, 540, 60);
  Etiquette(PanelCouleurCours, std::string(kPrefixe) + "AffCoursCouleur", 6, 0, 200);
  RadioBtnCouleurMatiere = Radio(PanelCouleurCours, "RadioBtnCouleurMatiere", std::string(kPrefixe) + "AffCoursCouleurMatiere", 210, 0, 300);
  RadioBtnCouleurTypologie =
      Radio(PanelCouleurCours, "RadioBtnCouleurTypologie", std::string(kPrefixe) + "AffCoursCouleurTypologie", 210, 20, 300);
  RadioBtnCouleurSite = Radio(PanelCouleurCours, "RadioBtnCouleurSite", std::string(kPrefixe) + "AffCoursCouleurSite", 210, 40, 300);
  // 0, 7 and 10 are the same numbers that InitialiserUtilisateurs compares and
  // ModifierUtilisateurs writes for these choices.
  RadioBtnCouleurMatiere->setProperty("categorie", 0);
  RadioBtnCouleurTypologie->setProperty("categorie", 7);
  RadioBtnCouleurSite->setProperty("categorie", 10);
  const auto listeGenres = [this, c](const char* nom, const char* cle, int x) {
    Etiquette(c, std::string(kPrefixe) + cle, x, 160, 170);
    controls::TOrzStringList* l = Liste(c, nom);
    // No title row here, so row 0 is the item at position 1.
    l->SetFixedRows(0);
    l->setGeometry(x, 182, 170, 200);
    return l;
  };
  ListeGenresSurGrille = listeGenres("ListeGenresSurGrille", "AffSurGrille", 6);
  ListeGenresSurFiche = listeGenres("ListeGenresSurFiche", "AffSurFiche", 200);
  BtnUp = new QToolButton(c);
  BtnUp->setObjectName(QStringLiteral("BtnUp"));
  platform::ImageOuTexteBouton(*BtnUp, "FLECHEHAUTBLEUE", QStringLiteral("\u25B2"));
  BtnUp->setGeometry(178, 200, 20, 20);
  connect(BtnUp, &QToolButton::clicked, this, [this] { BtnUpClick(); });
  BtnDown = new QToolButton(c);
  BtnDown->setObjectName(QStringLiteral("BtnDown"));
  platform::ImageOuTexteBouton(*BtnDown, "FLECHEBASBLEUE", QStringLiteral("\u25BC"));
  BtnDown->setGeometry(178, 224, 20, 20);
  connect(BtnDown, &QToolButton::clicked, this, [this] { BtnDownClick(); });
  GroupBoxInformationsAfficheesEnListe = new QGroupBox(Q(P("InformationsAfficheesSurListe")), c);
  GroupBoxInformationsAfficheesEnListe->setObjectName(QStringLiteral("GroupBoxInformationsAfficheesEnListe"));
  GroupBoxInformationsAfficheesEnListe->setGeometry(376, 156, 172, 330);
  QWidget* g = GroupBoxInformationsAfficheesEnListe;
  CheckBoxAfficherCoursNonPlaceEnListe = Case(g, "CheckBoxAfficherCoursNonPlaceEnListe", std::string(kPrefixe) + "AfficherCoursNonPlaceEnListe", 6, 20, 160);
  CheckBoxaffichagedelamatierecodeEnListe = Case(g, "CheckBoxaffichagedelamatierecodeEnListe", std::string(kPrefixe) + "Code", 6, 42, 80);
  CheckBoxaffichagedelamatierelibelleEnListe =
      Case(g, "CheckBoxaffichagedelamatierelibelleEnListe", std::string(kPrefixe) + "Libelle", 86, 42, 80);
  CheckBoxAfficherEnseignantCiviliteEnListe =
      Case(g, "CheckBoxAfficherEnseignantCiviliteEnListe", std::string(kPrefixe) + "AffEnseignantCivilite", 6, 64, 160);
  // The long room label of the list stays in a hidden panel.
  auto* cache = new QFrame(g);
  // Hidden through its parent, the box still goes through the fill and the write like the others,
  // so the stored value is kept.
  cache->hide();
  CheckBoxAfficherSalleLibelleLongEnListe =
      Case(cache, "CheckBoxAfficherSalleLibelleLongEnListe", std::string(kPrefixe) + "AffSalleLibelleLongEnListe", 0, 0, 160);
  Etiquette(g, std::string(kPrefixe) + "AffSurGrille", 6, 90, 160)->setText(QString());
  ListeGenresSurListe = Liste(g, "ListeGenresSurListe");
  ListeGenresSurListe->SetFixedRows(0);
  ListeGenresSurListe->setGeometry(6, 92, 160, 230);
  // Gives one of the three lists its column. The number affichage tells which display it edits: 0
  // the grid, 1 the sheet, 2 the list. It is copied into the handlers, while NoeudCourant is read
  // at each call, so the same lists serve whichever resource is shown.
  const auto definir = [this](controls::TOrzStringList* l, uint32_t affichage, int largeur) {
    l->AjouterColonne(
        "Genre", largeur, nullptr, nullptr,
        [this, affichage](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*liste->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          canevas.FillRect(r);
          // Positions count from 1: with no title row, row 0 asks for position 1. An answer of 0
          // means no item there, and the cell keeps its plain background.
          const uint32_t genre = GenreEnPosition(NoeudCourant, affichage, row - liste->FixedRows() + 1, true);
          if (genre == 0) return;
          liste->Canvas()->drawPixmap(r.Left + 2, r.Top + 2, ImageCoche(PublieNoeud(genre)));
          platform::TRect texte = r;
          texte.Left += 20;
          controls::DessinerTexteCellule(canevas, texte, 2, 2, LibelleNoeudGenre(genre), platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        [this, affichage](controls::TOrzStringList* liste, int, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
          continuer = false;
          touche = controls::tvAucune;
          CliquerGenre(static_cast<int>(affichage), row - liste->FixedRows() + 1);
        },
        "");
  };
  definir(ListeGenresSurGrille, 0, 164);
  definir(ListeGenresSurFiche, 1, 164);
  definir(ListeGenresSurListe, 2, 154);
  // The arrows depend on the selected row, so each selection sets them again. Only the grid's list
  // has arrows.
  ListeGenresSurGrille->SurSelection = [this](controls::TOrzCustomList*) { MiseAJourBoutons(); };

  // The tabs list of the spaces.
  for (int col = 1; col <= 3; ++col) {
    // Indexed by the column number, which starts at 1, hence the empty first entry. The same
    // number as text names the column, and InitialiserListeOnglets finds it by that name.
    const char* cles[] = {"", "OngletsAPublier", "LibellesOnglets", "OngletActif"};
    ListeOnglets->AjouterColonne(
        std::to_string(col), col == 1 ? 220 : 120,
        [cle = std::string(cles[col])](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.FillRect(r);
          canevas.Font.Gras = true;
          controls::DessinerTexteCellule(canevas, r, 3, 2, P(cle), platform::DT_SINGLELINE | platform::DT_CENTER);
        },
        nullptr,
        [this, col](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          // The title is row 0, so row 1 is tab 1.
          const uint32_t onglet = OngletDeLigne(row - l->FixedRows() + 1);
          const bool publie = PublieNoeud(onglet);
          // Grey marks a cell that a click would not edit. The name column is grey unless
          // selected; the caption column turns white once the tab is published; the third also
          // needs "ActifEditable". CliquerOnglet applies the same conditions, so the two must
          // change together.
          bool gris = !choisie;
          if (col == 2) gris = gris && !publie;
          if (col == 3) gris = gris && !(publie && LireBooleenPublication(onglet, "ActifEditable", 0));
          canevas.Brush.Couleur = choisie ? platform::clHighlight : gris ? kGrisPublication : platform::clWindow;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          canevas.FillRect(r);
          // After the background, so a row without a tab is still painted.
          if (onglet == 0) return;
          platform::TRect zone = r;
          if (col == 1) {
            l->Canvas()->drawPixmap(r.Left + 2, r.Top + 2, ImageCoche(publie));
            zone.Left += 20;
          }
          const std::string texte = TexteOnglet(row - l->FixedRows() + 1, col);
          controls::DessinerTexteCellule(canevas, zone, 3, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        [this, col](controls::TOrzStringList* l, int, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
          continuer = false;
          touche = controls::tvAucune;
          CliquerOnglet(row - l->FixedRows() + 1, col);
        },
        "");
  }
}

// ---- Navigation and filling ----------------------------------------------------------------------

void TFichePublicationNET::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Loads the page when the dialog appears, since the constructor leaves the pages unfilled.
  ChoisirItem(ItemMenuCourant);
  MenuPublicationInternet->setFocus();
}

// Changes the page. SetNomCategorie must come before InitialiserAffichage, which finds the node,
// the section index and the title through the fields it sets. A number outside the table changes
// nothing.
void TFichePublicationNET::ChoisirItem(int item) {
  if (item < 0 || item >= kNombreItemsPublication) return;
  ItemMenuCourant = item;
  // Item 7 is child 2 of the fifth top-level item.
  QTreeWidgetItem* t = item < 5 ? MenuPublicationInternet->topLevelItem(item)
                                : MenuPublicationInternet->topLevelItem(4)->child(item - 5);
  if (MenuPublicationInternet->currentItem() != t) MenuPublicationInternet->setCurrentItem(t);
  SetNomCategorie();
  PageControl->setCurrentIndex(kItems[item].Page);
  InitialiserAffichage();
}

void TFichePublicationNET::SetNomCategorie() {
  const ItemPublication& i = kItems[ItemMenuCourant];
  IndiceCourant = i.Indice;
  // The parent 0 stands for the top of the tree. The node is looked up again at each change of
  // item and then serves all reads and writes of the page.
  NoeudCourant = NoeudFilsPublication(0, i.Section, i.Indice);
  // Emptied first, so that no title of the preceding item remains if TitreSection gives none.
  NomCategorie.clear();
  TitreSection(i.Section, i.Indice, NomCategorie);
}

uint32_t TFichePublicationNET::NoeudPageAccueil() const { return NoeudFilsPublication(0, "PageAccueil", 0); }
// A space has two nodes: its own in the section "Espace", and this one under the home page for its
// access button.
uint32_t TFichePublicationNET::NoeudAccesEspace(uint32_t espace) const {
  return NoeudFilsPublication(NoeudPageAccueil(), "AccesEspace", espace);
}
// Keeps the index within the three spaces, whatever the list selection left in the field.
uint32_t TFichePublicationNET::EspaceSelectionne() const { return static_cast<uint32_t>(std::clamp(espaceSelectionne_, 0, 2)); }

// Gives the text of one cell: the fixed name in column 1, the caption in column 2, the
// availability in column 3. The last two are empty for a tab that is not published.
std::string TFichePublicationNET::TexteOnglet(int ligne, int colonne) const {
  const uint32_t onglet = OngletDeLigne(ligne);
  if (onglet == 0) return {};
  const bool publie = PublieNoeud(onglet);
  if (colonne == 1) {
    static const char* const noms[] = {"OngletPersonnel", "OngletCompte", "OngletEnseignants", "OngletDiplomes",
                                       "OngletEtudiants", "OngletSalles"};
    // "Numero" is the kind of tab and not its row: 3 gives "OngletDiplomes" wherever the tab
    // stands. A number outside 0 to 5 gives an empty name.
    const int32_t numero = LireEntierPublication(onglet, "Numero", 0);
    // The teachers' space lists the other teachers.
    if (numero == 2 && ItemMenuCourant == 1) return P("OngletAutresEnseignants");
    return numero >= 0 && numero < 6 ? P(noms[numero]) : std::string();
  }
  if (colonne == 2) return publie ? LireTextePublication(onglet, "Libelle", 0) : std::string();
  if (!publie) return {};
  // A tab is either open to everyone at all times or shown after identification.
  return P(LireBooleenPublication(onglet, "Actif", 0) ? "EnPermanence" : "ApresIdentification");
}

// Turns a row, counted from 1, into its node; 0 means no such tab, and callers test for it. The
// lookup itself counts from 0, hence the minus one.
uint32_t TFichePublicationNET::OngletDeLigne(int ligne) const {
  if (ligne < 1 || ligne > LireEntierPublication(NoeudCourant, "NombreOnglets", 0)) return 0;
  return NoeudFilsEnPosition(NoeudCourant, "Onglet", ligne - 1);
}

void TFichePublicationNET::InitialiserMenu() {
  // The home page and the three spaces are the items that can be published or not; the planning
  // items below have no such state.
  for (int i = 0; i < 4; ++i) {
    const uint32_t noeud = NoeudFilsPublication(0, kItems[i].Section, kItems[i].Indice);
    MenuPublicationInternet->topLevelItem(i)->setIcon(0, ImageCoche(PublieNoeud(noeud)));
  }
}

// Fills the current page from the table. It is also the way to undo an entry that was refused, as
// it puts the stored values back over what was typed.
void TFichePublicationNET::InitialiserAffichage() {
  // Held during the whole fill: the change methods, the list selection and the focus handling
  // return early while it is set.
  EnInitialisation = true;
  LabelTitre->setText(Q(P("Titre" + NomCategorie)));
  // Hidden first and shown again by the pages that use them, so a page without them needs no line
  // of its own.
  CheckBoxPublierEspaceUtilisateur->hide();
  ButtonResetCouleurs->hide();
  switch (kItems[ItemMenuCourant].Page) {
    case 0: InitialiserPageAccueil(); break;
    case 1: InitialiserEspaceUtilisateurs(); break;
    case 2: InitialiserParametragePlannings(); break;
    default: InitialiserUtilisateurs(); break;
  }
  EnInitialisation = false;
}

namespace {

void Remplir(QLineEdit* e, const std::string& texte) { e->setText(Q(texte)); }
void RemplirNombre(QLineEdit* e, int32_t n) { e->setText(QString::number(n)); }

}  // namespace

// Fills the home page, in its full form when it is published, else reduced to the establishment
// name.
void TFichePublicationNET::InitialiserPageAccueil() {
  InitialiserMenu();
  const uint32_t n = NoeudCourant;
  ButtonResetCouleurs->setText(Q(P("BoutonResetCouleursPageAccueil")));
  CheckBoxPublierEspaceUtilisateur->setText(Q(P("UtiliserPageAccueil")));
  const bool publie = PublieNoeud(n);
  CheckBoxPublierEspaceUtilisateur->setChecked(publie);
  CheckBoxPublierEspaceUtilisateur->show();
  MemoCorpsTexteIntroductif->setPlainText(Q(LireTextePublication(n, "TexteIntroductif", 0)));
  const bool fixe = LireBooleenPublication(n, "AvecEnteteHauteurFixe", 0);
  RadioButtonEnteteHauteurFixe->setChecked(fixe);
  RadioButtonEnteteHauteurVariable->setChecked(!fixe);
  if (fixe) {
    // The edit of the mode not in use is emptied. EcrireNombre writes nothing for an empty edit,
    // so the stored height of that mode survives and comes back when the mode is chosen again.
    RemplirNombre(EditEnteteHauteurFixe, LireEntierPublication(n, "EnteteHauteurFixe", 0));
    EditEnteteHauteurPourcentage->clear();
  } else {
    EditEnteteHauteurFixe->clear();
    RemplirNombre(EditEnteteHauteurPourcentage, LireEntierPublication(n, "EnteteHauteurPourcentage", 0));
  }
  EditEnteteHauteurFixe->setEnabled(fixe);
  EditEnteteHauteurPourcentage->setEnabled(!fixe);
  RemplirNombre(EditEnteteTaillePolice, LireEntierPublication(n, "NomEtablissementTailleTexte", 0));
  // Kept in the node "Divers", outside the home page, because the name also serves the spaces.
  Remplir(EditEnteteNomEtablissement, LireTextePublication(NoeudFilsPublication(0, "Divers", 0), "NomEtablissement", 0));
  Remplir(EditEnteteLogo, LireTextePublication(n, "AdresseLogoEtablissement", 0));
  for (int tag : {1, 2, 3}) {
    // Panel and edit are set together: the write takes the panel's colour, so the two must agree.
    const int32_t c = LireCouleurPublication(n, kCouleurs[tag].Nom, 0);
    PanneauxCouleur[static_cast<size_t>(tag)]->SetCouleur(c);
    Remplir(EditsCouleur[static_cast<size_t>(tag)], CouleurEnTexteWeb(c));
  }
  // The establishment name sits in the header tab with the home page, alone in its panel without.
  if (publie) {
    // The same edit serves in both places, so the name has one field to fill and to save. Changing
    // the parent of a widget hides it, which is why show is called after the two branches.
    EditEnteteNomEtablissement->setParent(TabSheetEntete);
    EditEnteteNomEtablissement->setGeometry(180, 10, 340, 22);
    PanelNomEtablissementDansEspaces->hide();
    PanelUtiliserPageAccueil->show();
  } else {
    EditEnteteNomEtablissement->setParent(PanelNomEtablissementDansEspaces);
    EditEnteteNomEtablissement->setGeometry(10, 30, 340, 22);
    PanelUtiliserPageAccueil->hide();
    PanelNomEtablissementDansEspaces->show();
  }
  EditEnteteNomEtablissement->show();
  // Brought back here because a space page may have taken it. The settings it shows are loaded at
  // the end, for the space selected in the list.
  GroupBoxCorpsParametrage->setParent(TabSheetCorps);
  GroupBoxCorpsParametrage->setGeometry(210, 146, 330, 262);
  GroupBoxCorpsParametrage->show();
  ButtonResetCouleurs->show();
  InitialiserListeEspaces();
  InitialiserParametrageAccesEspaceUtilisateurs(EspaceSelectionne());
}

void TFichePublicationNET::InitialiserListeEspaces() {
  // Three rows, one per space. The selection is then put back from espaceSelectionne_, with 1
  // added for the title row.
  ListeEspaces->ActualiserLignes(3, 2, 0);
  ListeEspaces->ViderSelection();
  ListeEspaces->SelectionnerLigne(espaceSelectionne_ + 1);
  ListeEspaces->viewport()->update();
}

// Fills the access button box for a space, from the home page, from a space page or after a
// selection in the list. It sets edits without raising EnInitialisation itself, so the caller must
// have done it.
void TFichePublicationNET::InitialiserParametrageAccesEspaceUtilisateurs(uint32_t espace) {
  std::string titre;
  TitreSection("Espace", espace, titre);
  GroupBoxCorpsParametrage->setTitle(Q(P("Parametrage" + titre)));
  const uint32_t a = NoeudAccesEspace(espace);
  RemplirNombre(EditCorpsLongueur, LireEntierPublication(a, "BoutonAccesEspaceLongueur", 0));
  RemplirNombre(EditCorpsHauteur, LireEntierPublication(a, "BoutonAccesEspaceHauteur", 0));
  RemplirNombre(EditCorpsTaillePolice, LireEntierPublication(a, "NomEspaceTailleTexte", 0));
  Remplir(EditCorpsNom, LireTextePublication(a, "NomEspace", 0));
  MemoCorpsTexteInformatif->setPlainText(Q(LireTextePublication(a, "TexteInformatif", 0)));
  for (int tag : {13, 14}) {
    const int32_t c = LireCouleurPublication(a, kCouleurs[tag].Nom, 0);
    PanneauxCouleur[static_cast<size_t>(tag)]->SetCouleur(c);
    Remplir(EditsCouleur[static_cast<size_t>(tag)], CouleurEnTexteWeb(c));
  }
}

// Ties each password box to its edit and to the number of the tab it protects: 2 for the teachers,
// 5 for the rooms. The fill and the write both go through this table and so cannot differ.
std::array<TFichePublicationNET::AccesProtege, 2> TFichePublicationNET::AccesProteges() const {
  return {{{CheckBoxContenuAccesPlanningsEnseignants, EditContenuAccesPlanningsEnseignants, 2},
           {CheckBoxContenuAccesPlanningsSalles, EditContenuAccesPlanningsSalles, 5}}};
}

// Fills the page for the space in IndiceCourant. The parts that a space does not have are hidden
// here and passed over by ModifierEspaceUtilisateurs under the same conditions.
void TFichePublicationNET::InitialiserEspaceUtilisateurs() {
  InitialiserMenu();
  const uint32_t n = NoeudCourant;
  const uint32_t espace = IndiceCourant;
  ButtonResetCouleurs->setText(Q(P("BoutonResetCouleurs" + NomCategorie)));
  CheckBoxPublierEspaceUtilisateur->setText(Q(P("Publie")));
  CheckBoxPublierEspaceUtilisateur->setChecked(PublieNoeud(n));
  GroupBoxAspectOptions->setTitle(Q(P("Options" + NomCategorie)));
  PanelContenuIdentification->setToolTip(QString());
  InitialiserParametrageAccesEspaceUtilisateurs(espace);
  // With the home page the space's access button is set here too, above the options.
  if (PublieNoeud(NoeudPageAccueil())) {
    // The access box takes the top 262 pixels of the tab and pushes the options down to 266.
    // Changing the parent hides the box, so it is shown again.
    GroupBoxCorpsParametrage->setParent(TabSheetAspect);
    GroupBoxCorpsParametrage->setGeometry(4, 2, 540, 262);
    GroupBoxCorpsParametrage->show();
    GroupBoxAspectOptions->setGeometry(4, 266, 540, 216);
  } else {
    // Without a home page there is no access button to set: the box leaves the tab, and the
    // options go back to the top.
    GroupBoxCorpsParametrage->setParent(TabSheetPageAccueil);
    GroupBoxCorpsParametrage->hide();
    GroupBoxAspectOptions->setGeometry(4, 4, 540, 216);
  }
  CheckBoxAspectEnteteRappelNom->setChecked(LireBooleenPublication(n, "EnteteRappelNom", 0));
  Remplir(EditAspectEnteteEdit, LireTextePublication(n, "EnteteNom", 0));
  RemplirNombre(EditAspectEnteteTaillePolice, LireEntierPublication(n, "EnteteNomTailleTexte", 0));
  for (int tag : {4, 5, 7, 8, 9, 10, 11, 12}) {
    const int32_t c = LireCouleurPublication(n, kCouleurs[tag].Nom, 0);
    PanneauxCouleur[static_cast<size_t>(tag)]->SetCouleur(c);
    Remplir(EditsCouleur[static_cast<size_t>(tag)], CouleurEnTexteWeb(c));
  }
  const bool identification = LireBooleenPublication(n, "AvecIdentification", 0);
  PanelContenuIdentification->setVisible(identification);
  PanelContenuAcces->setVisible(identification);
  // 1 means identification by name; any other value shows as identification by code.
  const bool parNom = LireEntierPublication(n, "NumeroGenreRecherche", 0) == 1;
  RadioButtonContenuIdentificationNom->setChecked(parNom);
  RadioButtonContenuIdentificationCode->setChecked(!parNom);
  const bool dansListe = LireBooleenPublication(n, "SaisieNomDansListe", 0);
  RadioButtonContenuChoixNomListe->setChecked(dansListe);
  RadioButtonContenuChoixNomSaisie->setChecked(!dansListe);
  for (const AccesProtege& x : AccesProteges()) {
    const uint32_t onglet = NoeudFilsPublication(n, "Onglet", x.Onglet);
    const bool avec = LireBooleenPublication(onglet, "AvecMotDePasse", 0);
    x.Case->setChecked(avec);
    // The password is loaded even when its box is not checked and the edit is disabled, so the
    // next write of the page puts back the same text instead of erasing it.
    x.Edit->setText(Q(LireTextePublication(onglet, "MotDePasse", 0)));
    x.Edit->setEnabled(avec);
  }
  CheckBoxPublierEspaceUtilisateur->show();
  ButtonResetCouleurs->show();
  InitialiserListeOnglets();
}

// Lays out the tabs list. A row whose tab can be filtered is made twice as high, and its check box
// is placed in the lower half.
void TFichePublicationNET::InitialiserListeOnglets() {
  const bool identification = LireBooleenPublication(NoeudCourant, "AvecIdentification", 0);
  const int lignes = std::max(LireEntierPublication(NoeudCourant, "NombreOnglets", 0), 0);
  ListeOnglets->AfficherColonne("3", identification);
  const int largeur = ListeOnglets->width();
  ListeOnglets->FixerLargeurColonneParNom("1", 220);
  if (identification) ListeOnglets->FixerLargeurColonneParNom("3", 120);
  // The caption column takes what is left: of 540 pixels, 193 when the third column is shown and
  // 314 when it is not.
  ListeOnglets->FixerLargeurColonneParNom("2", largeur - 220 - (identification ? 120 + 7 : 6));
  ListeOnglets->ActualiserLignes(lignes, 2, 0);
  const int h = ListeOnglets->DefaultRowHeight();
  int doubles = 0;
  CheckBoxOngletDiplome->hide();
  CheckBoxOngletEtudiant->hide();
  for (int r = 1; r <= lignes; ++r) {
    const uint32_t onglet = OngletDeLigne(r);
    const bool filtre = LireBooleenPublication(onglet, "FiltreEditable", 0);
    // 39 pixels for a row of 19: two rows and the line between them.
    ListeOnglets->FixerHauteurLigne(r, filtre ? 2 * h + 1 : h);
    if (!filtre) continue;
    ++doubles;
    const int32_t numero = LireEntierPublication(onglet, "Numero", 0);
    // Two kinds of tab have a box, the diplomas and the students. A filterable tab of another kind
    // gets the higher row but no box.
    QCheckBox* b = numero == 3 ? CheckBoxOngletDiplome : numero == 4 ? CheckBoxOngletEtudiant : nullptr;
    if (b == nullptr) continue;
    const bool actif = LireBooleenPublication(onglet, "Actif", 0);
    // A tab open at all times shows no filter: its box is unchecked and disabled.
    // ModifierEspaceUtilisateurs passes over disabled boxes, so the stored filter is not lost.
    b->setChecked(LireBooleenPublication(onglet, "AvecFiltre", 0) && !actif);
    b->setEnabled(!actif);
    const platform::TRect cellule = ListeOnglets->RectangleCellule(0, r);
    b->setGeometry(cellule.Left + 25, cellule.Top + h, 195, h);
    b->show();
  }
  // Counts the title and one more row for each double one: 6 tabs of which 2 are double give 20 *
  // 9 + 4 = 184 pixels.
  PanelListeOnglets->setFixedHeight((h + 1) * (lignes + 1 + doubles) + 4);
  ListeOnglets->setGeometry(0, 0, PanelListeOnglets->width(), PanelListeOnglets->height());
  ListeOnglets->viewport()->update();
}

void TFichePublicationNET::InitialiserParametragePlannings() {
  const uint32_t n = NoeudCourant;
  const bool conserver = LireBooleenPublication(n, "ConserverNumerosCalendaires", 0);
  GeneralButtonConserver->setChecked(conserver);
  GeneralButtonRenumeroter->setChecked(!conserver);
  // Takes the period panel back from a resource page. It must be shown again, as changing its
  // parent hides it.
  PanelPeriodeConsultation->setParent(GeneralGroupBoxPeriodeConsultation);
  PanelPeriodeConsultation->setGeometry(4, 56, 536, 85);
  PanelPeriodeConsultation->show();
  // The weeks are numbered by the calendar or from 1, following the choice just read.
  DomaineConsultation->SetSemainesCalendaires(conserver);
  DomaineConsultation->SetDomaine(LireDomainePublication(n, "PeriodeConsultation", 0));
  std::string generale, perso;
  for (uint32_t r = 0; r < 4; ++r) {
    std::string titre;
    TitreSection("Ressource", r, titre);
    // The reference picks which of the two lists the resource joins: those with a period of their
    // own, or those that follow the general one.
    std::string& liste = LireBooleenPublication(NoeudFilsPublication(0, "Ressource", r), "ActiverPeriodeConsultation", 0) ? perso : generale;
    liste += (liste.empty() ? "" : ", ") + P(titre);
  }
  PanelPeriodeConsultationBisSuite->setText(Q(P("PeriodeGenerale") + " " + (generale.empty() ? P("Aucun") : generale)));
  PanelPeriodeConsultationTerSuite->setText(Q(P("PeriodePerso") + " " + (perso.empty() ? P("Aucun") : perso)));
}

// Fills the page for one resource. Several groups exist for some resources only, and entries
// starting with "Avec" tell whether to show them.
void TFichePublicationNET::InitialiserUtilisateurs() {
  const uint32_t n = NoeudCourant;
  PanelRecherches->setVisible(LireBooleenPublication(n, "AvecChoixRecherche", 0));
  const bool secondaire = LireBooleenPublication(n, "AvecChoixRechercheSecondaire", 0);
  PanelRechercheSecondaire->setVisible(secondaire);
  // The enabled state also carries meaning for the write: ModifierUtilisateurs saves this box when
  // it is enabled.
  CheckBoxRechercheSecondaire->setEnabled(secondaire);
  // In "Recherche", index 1 is the search by name and index 0 the search by code.
  CheckBoxRechercheNom->setChecked(EstPubliePublication(n, "Recherche", 1));
  CheckBoxRechercheCode->setChecked(EstPubliePublication(n, "Recherche", 0));
  CheckBoxRechercheSecondaire->setChecked(EstPubliePublication(n, "RechercheSecondaire", 1));
  PanelEditRecherche->setText(Q(LireTextePublication(n, "MessageRecherche", 0)));
  const bool liste = LireBooleenPublication(n, "SaisieNomDansListe", 0);
  RadioButtonChoixNomListe->setChecked(liste);
  RadioButtonChoixNomSaisie->setChecked(!liste);
  CheckBoxAfficherLeDomaineDePresence->setChecked(LireBooleenPublication(n, "AfficherDomainePresence", 0));
  const bool sequences = LireBooleenPublication(n, "NePasAfficherSequences", 0);
  CheckBoxNePasAfficherLesSequences->setChecked(sequences);
  CheckBoxEnDebutDeJournee->setChecked(LireBooleenPublication(n, "DebutJournee", 0));
  CheckBoxEnFinDeJournee->setChecked(LireBooleenPublication(n, "FinJournee", 0));
  CheckBoxEnDebutDeJournee->setEnabled(sequences);
  CheckBoxEnFinDeJournee->setEnabled(sequences);
  // One entry tells whether the resource has this option, the next holds its value; the box is
  // filled even when it stays hidden, so the write finds the stored value.
  CheckBoxAfficherLibelleLongSurBandeau->setVisible(LireBooleenPublication(n, "AvecLibelleLongSurBandeau", 0));
  CheckBoxAfficherLibelleLongSurBandeau->setChecked(LireBooleenPublication(n, "AfficherLibelleLongSurBandeau", 0));
  CheckBoxAfficherZonesIndisponibilites->setVisible(LireBooleenPublication(n, "AvecZonesIndisponibilites", 0));
  CheckBoxAfficherZonesIndisponibilites->setChecked(LireBooleenPublication(n, "AfficherZonesIndisponibilites", 0));
  const bool periode = LireBooleenPublication(n, "ActiverPeriodeConsultation", 0);
  CheckBoxActiverUnePeriodeDeConsultation->setChecked(periode);
  // Borrows the period panel from the planning page. It is shown while the resource has a period
  // of its own, and 50 pixels leave room for the domain alone.
  PanelPeriodeConsultation->setParent(GroupBoxPeriodeConsultation);
  PanelPeriodeConsultation->setGeometry(4, 44, 536, 50);
  PanelPeriodeConsultation->setVisible(periode);
  DomaineConsultation->SetDomaine(LireDomainePublication(n, "PeriodeConsultation", 0));
  CheckBoxaffichagedelamatierecode->setChecked(LireBooleenPublication(n, "VisualiserCodeMatiere", 0));
  CheckBoxaffichagedelamatierelibelle->setChecked(LireBooleenPublication(n, "VisualiserLibelleMatiere", 0));
  CheckBoxaffichagerEnseignantCivilite->setChecked(LireBooleenPublication(n, "AfficherEnseignantCivilite", 0));
  CheckBoxaffichagerSalleLibelleLong->setChecked(LireBooleenPublication(n, "AfficherSalleLibelleLong", 0));
  // The site colour only with site management; a stored site choice then shows the subject.
  const bool sites = SitesDeLaBase().GestionSitesActive() != 0;
  RadioBtnCouleurSite->setVisible(sites);
  PanelCouleurCours->setFixedHeight(sites ? 60 : 45);
  uint8_t genre = LireGenreCouleurCours(n);
  // The stored 10 shows as 0 when sites are not managed. The table itself changes at the next
  // write of the page, which finds 0 chosen and 10 stored.
  if (!sites && genre == 10) genre = 0;
  RadioBtnCouleurMatiere->setChecked(genre == 0);
  RadioBtnCouleurTypologie->setChecked(genre == 7);
  RadioBtnCouleurSite->setChecked(genre == 10);
  // The course list has a node of its own, where the same entry names hold separate values.
  const uint32_t enListe = NoeudFilsPublication(n, "Affichage", 2);
  GroupBoxInformationsAfficheesEnListe->setVisible(LireBooleenPublication(n, "AvecAffichageEnListe", 0));
  CheckBoxAfficherCoursNonPlaceEnListe->setChecked(LireBooleenPublication(enListe, "AfficherCoursNonPlace", 0));
  CheckBoxaffichagedelamatierecodeEnListe->setChecked(LireBooleenPublication(enListe, "VisualiserCodeMatiere", 0));
  CheckBoxaffichagedelamatierelibelleEnListe->setChecked(LireBooleenPublication(enListe, "VisualiserLibelleMatiere", 0));
  CheckBoxAfficherEnseignantCiviliteEnListe->setChecked(LireBooleenPublication(enListe, "AfficherEnseignantCivilite", 0));
  CheckBoxAfficherSalleLibelleLongEnListe->setChecked(LireBooleenPublication(enListe, "AfficherSalleLibelleLong", 0));
  // The tree item's caption, with its star while the personalised period is on.
  QTreeWidgetItem* item = MenuPublicationInternet->topLevelItem(4)->child(ItemMenuCourant - 5);
  item->setText(0, Q(P(NomCategorie) + (periode ? "*" : "")));
  InitialiserListeGenres(ListeGenresSurGrille, 0);
  InitialiserListeGenres(ListeGenresSurFiche, 1);
  InitialiserListeGenres(ListeGenresSurListe, 2);
  MiseAJourBoutons();
}

// Sets the number of rows and fits the height to them. The selected row is read before the rows
// are refreshed and selected again after, if it still exists, so the arrows keep acting on the
// same position.
void TFichePublicationNET::InitialiserListeGenres(controls::TOrzStringList* liste, uint32_t affichage) {
  const int lignes = std::max(NombreGenresEditables(NoeudCourant, affichage), 0);
  const int selection = liste->NombreSelectionnes() > 0 ? liste->LigneSelectionnee(1) : 0;
  liste->ActualiserLignes(lignes, 2, 0);
  if (selection > 0 && selection <= lignes) liste->SelectionnerLigne(selection);
  liste->setFixedHeight((liste->DefaultRowHeight() + 1) * lignes + 4);
  liste->viewport()->update();
}

// The first row cannot go up nor the last one down: of 5 rows, row 1 enables the down arrow alone.
// Without a selection both are disabled.
void TFichePublicationNET::MiseAJourBoutons() {
  controls::TOrzStringList* l = ListeGenresSurGrille;
  const int lignes = NombreGenresEditables(NoeudCourant, 0);
  const int ligne = l->NombreSelectionnes() > 0 ? l->LigneSelectionnee(1) : 0;
  BtnUp->setEnabled(ligne > 1);
  BtnDown->setEnabled(ligne > 0 && ligne < lignes);
}

// ---- Changes -------------------------------------------------------------------------------------

bool TFichePublicationNET::Ecrit(bool change) {
  // Counts the writes that really changed something. ModifierParametrePublicationInternetParGenre
  // sets the count to 0 first and decides from it whether to wait for the server.
  if (change) ++ecritures_;
  return change;
}

// Saves the whole current page, whichever control was touched. Each write reports whether it
// changed the value, so unchanged entries do not add to the count.
void TFichePublicationNET::ModifierParametrePublicationInternetParGenre() {
  // Stops a fill from writing the half-loaded page back to the table.
  if (EnInitialisation) return;
  ecritures_ = 0;
  switch (kItems[ItemMenuCourant].Page) {
    case 0: ModifierPageAccueil(); break;
    case 1: ModifierEspaceUtilisateurs(); break;
    case 2: ModifierParametragePlannings(); break;
    default: ModifierUtilisateurs(); break;
  }
  // A change sent to the server shows once its order has changed the table; until then the page
  // keeps what the user set.
  if (ecritures_ > 0 && Liaison.EstHorsModeExclusif() == 1) {
    enAttente_ += ecritures_;
    return;
  }
  // Reached when nothing changed or when the changes are already in the table. Refilling also puts
  // back the stored value wherever an entry was not written.
  InitialiserAffichage();
}

namespace {

// A number edit's raw text, written with the integer kind; an emptied edit writes nothing.
bool EcrireNombre(QLineEdit* e, uint32_t noeud, const char* nom) {
  const std::string texte = S(e->text());
  return !texte.empty() && EcrireValeurPublication(texte, GVP_Entier, noeud, nom, 0);
}

// Unlike a number, an empty text is written, so a text can be erased.
bool EcrireTexte(const std::string& texte, uint32_t noeud, const char* nom) {
  return EcrireTextePublication(texte, noeud, nom, 0);
}

}  // namespace

// Writes the home page, then the access button of the selected space, whose box is on the same
// page.
void TFichePublicationNET::ModifierPageAccueil() {
  const uint32_t n = NoeudCourant;
  // The empty entry name stands for the node itself, as in PublieNoeud.
  Ecrit(FixerPubliePublication(CheckBoxPublierEspaceUtilisateur->isChecked(), n, "", 0));
  Ecrit(EcrireTexte(S(MemoCorpsTexteIntroductif->toPlainText()), n, "TexteIntroductif"));
  Ecrit(EcrireBooleenPublication(RadioButtonEnteteHauteurFixe->isChecked(), n, "AvecEnteteHauteurFixe", 0));
  Ecrit(EcrireNombre(EditEnteteHauteurFixe, n, "EnteteHauteurFixe"));
  Ecrit(EcrireNombre(EditEnteteHauteurPourcentage, n, "EnteteHauteurPourcentage"));
  Ecrit(EcrireNombre(EditEnteteTaillePolice, n, "NomEtablissementTailleTexte"));
  Ecrit(EcrireTexte(S(EditEnteteNomEtablissement->text()), NoeudFilsPublication(0, "Divers", 0), "NomEtablissement"));
  for (int tag : {1, 3, 2})
    Ecrit(EcrireCouleurPublication(PanneauxCouleur[static_cast<size_t>(tag)]->Couleur(), n, kCouleurs[tag].Nom, 0));
  Ecrit(EcrireTexte(S(EditEnteteLogo->text()), n, "AdresseLogoEtablissement"));
  ModifierParametrageAccesEspaceUtilisateurs(EspaceSelectionne());
}

// Writes to the node of the space given. The box must still show that same space, since the values
// come from its controls.
void TFichePublicationNET::ModifierParametrageAccesEspaceUtilisateurs(uint32_t espace) {
  const uint32_t a = NoeudAccesEspace(espace);
  Ecrit(EcrireNombre(EditCorpsLongueur, a, "BoutonAccesEspaceLongueur"));
  Ecrit(EcrireNombre(EditCorpsHauteur, a, "BoutonAccesEspaceHauteur"));
  Ecrit(EcrireNombre(EditCorpsTaillePolice, a, "NomEspaceTailleTexte"));
  for (int tag : {13, 14})
    Ecrit(EcrireCouleurPublication(PanneauxCouleur[static_cast<size_t>(tag)]->Couleur(), a, kCouleurs[tag].Nom, 0));
  Ecrit(EcrireTexte(S(EditCorpsNom->text()), a, "NomEspace"));
  Ecrit(EcrireTexte(S(MemoCorpsTexteInformatif->toPlainText()), a, "TexteInformatif"));
}

// Writes a space. The entries passed over are those that InitialiserEspaceUtilisateurs hides or
// disables.
void TFichePublicationNET::ModifierEspaceUtilisateurs() {
  const uint32_t n = NoeudCourant;
  const uint32_t espace = IndiceCourant;
  const bool publie = CheckBoxPublierEspaceUtilisateur->isChecked();
  Ecrit(FixerPubliePublication(publie, n, "", 0));
  // The access button on the home page follows the space, so the home page offers no button for a
  // space that is not published.
  Ecrit(FixerPubliePublication(publie, NoeudAccesEspace(espace), "", 0));
  for (int tag : {4, 5, 7, 8, 9, 10, 11, 12})
    Ecrit(EcrireCouleurPublication(PanneauxCouleur[static_cast<size_t>(tag)]->Couleur(), n, kCouleurs[tag].Nom, 0));
  Ecrit(EcrireBooleenPublication(CheckBoxAspectEnteteRappelNom->isChecked(), n, "EnteteRappelNom", 0));
  Ecrit(EcrireTexte(S(EditAspectEnteteEdit->text()), n, "EnteteNom"));
  Ecrit(EcrireNombre(EditAspectEnteteTaillePolice, n, "EnteteNomTailleTexte"));
  // Entries that the space does not hold (identification, passwords, filters) are not written.
  if (LireBooleenPublication(n, "AvecIdentification", 0)) {
    Ecrit(EcrireValeurPublication(RadioButtonContenuIdentificationNom->isChecked() ? "1" : "0", GVP_Entier, n,
                                  "NumeroGenreRecherche", 0));
    Ecrit(EcrireBooleenPublication(RadioButtonContenuChoixNomListe->isChecked(), n, "SaisieNomDansListe", 0));
    for (const AccesProtege& x : AccesProteges()) {
      const uint32_t onglet = NoeudFilsPublication(n, "Onglet", x.Onglet);
      Ecrit(EcrireBooleenPublication(x.Case->isChecked(), onglet, "AvecMotDePasse", 0));
      Ecrit(EcrireTexte(S(x.Edit->text()), onglet, "MotDePasse"));
    }
  }
  for (const auto& [b, numero] : {std::pair{CheckBoxOngletDiplome, 3u}, std::pair{CheckBoxOngletEtudiant, 4u}}) {
    // A space may lack one of these tabs, and the node is then 0. A disabled box belongs to a tab
    // open at all times and shows unchecked whatever is stored, so it is not written.
    const uint32_t onglet = NoeudFilsPublication(n, "Onglet", numero);
    if (onglet != 0 && LireBooleenPublication(onglet, "FiltreEditable", 0) && b->isEnabled())
      Ecrit(EcrireBooleenPublication(b->isChecked(), onglet, "AvecFiltre", 0));
  }
  // The access box is on this page when the home page is published; otherwise its values are not
  // for the user to change here.
  if (PublieNoeud(NoeudPageAccueil())) ModifierParametrageAccesEspaceUtilisateurs(espace);
}

// Writes the numbering choice and the general period. DomaineModifie has refused an empty period
// before this point.
void TFichePublicationNET::ModifierParametragePlannings() {
  const uint32_t n = NoeudCourant;
  Ecrit(EcrireBooleenPublication(GeneralButtonConserver->isChecked(), n, "ConserverNumerosCalendaires", 0));
  Ecrit(EcrireDomainePublication(DomaineConsultation->Domaine(), n, "PeriodeConsultation", 0));
}

// Writes one resource. Hidden boxes are written too, with the value that the fill gave them.
void TFichePublicationNET::ModifierUtilisateurs() {
  const uint32_t n = NoeudCourant;
  // A pair left without any checked is not written: the page shows the stored state again.
  if (CheckBoxRechercheNom->isChecked() || CheckBoxRechercheCode->isChecked()) {
    Ecrit(FixerPubliePublication(CheckBoxRechercheNom->isChecked(), n, "Recherche", 1));
    Ecrit(FixerPubliePublication(CheckBoxRechercheCode->isChecked(), n, "Recherche", 0));
  }
  if (CheckBoxRechercheSecondaire->isEnabled())
    Ecrit(FixerPubliePublication(CheckBoxRechercheSecondaire->isChecked(), n, "RechercheSecondaire", 1));
  Ecrit(EcrireTexte(S(PanelEditRecherche->text()), n, "MessageRecherche"));
  Ecrit(EcrireBooleenPublication(RadioButtonChoixNomListe->isChecked(), n, "SaisieNomDansListe", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxAfficherLeDomaineDePresence->isChecked(), n, "AfficherDomainePresence", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxNePasAfficherLesSequences->isChecked(), n, "NePasAfficherSequences", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxEnDebutDeJournee->isChecked(), n, "DebutJournee", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxEnFinDeJournee->isChecked(), n, "FinJournee", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxAfficherLibelleLongSurBandeau->isChecked(), n, "AfficherLibelleLongSurBandeau", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxAfficherZonesIndisponibilites->isChecked(), n, "AfficherZonesIndisponibilites", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxActiverUnePeriodeDeConsultation->isChecked(), n, "ActiverPeriodeConsultation", 0));
  Ecrit(EcrireDomainePublication(DomaineConsultation->Domaine(), n, "PeriodeConsultation", 0));
  // The subject needs its code or its label. With both unchecked neither is written, and the
  // refill brings back the box just cleared.
  if (CheckBoxaffichagedelamatierecode->isChecked() || CheckBoxaffichagedelamatierelibelle->isChecked()) {
    Ecrit(EcrireBooleenPublication(CheckBoxaffichagedelamatierecode->isChecked(), n, "VisualiserCodeMatiere", 0));
    Ecrit(EcrireBooleenPublication(CheckBoxaffichagedelamatierelibelle->isChecked(), n, "VisualiserLibelleMatiere", 0));
  }
  Ecrit(EcrireBooleenPublication(CheckBoxaffichagerEnseignantCivilite->isChecked(), n, "AfficherEnseignantCivilite", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxaffichagerSalleLibelleLong->isChecked(), n, "AfficherSalleLibelleLong", 0));
  // Neither typology nor site checked means the subject colour, 0. The comparison below avoids a
  // write when the choice is the stored one.
  const uint8_t genre = RadioBtnCouleurTypologie->isChecked() ? 7 : RadioBtnCouleurSite->isChecked() ? 10 : 0;
  if (genre != LireGenreCouleurCours(n)) Ecrit(FixerGenreCouleurCours(n, genre));
  const uint32_t enListe = NoeudFilsPublication(n, "Affichage", 2);
  Ecrit(EcrireBooleenPublication(CheckBoxAfficherCoursNonPlaceEnListe->isChecked(), enListe, "AfficherCoursNonPlace", 0));
  // The same rule as for the grid, applied to the separate values of the list.
  if (CheckBoxaffichagedelamatierecodeEnListe->isChecked() || CheckBoxaffichagedelamatierelibelleEnListe->isChecked()) {
    Ecrit(EcrireBooleenPublication(CheckBoxaffichagedelamatierecodeEnListe->isChecked(), enListe, "VisualiserCodeMatiere", 0));
    Ecrit(EcrireBooleenPublication(CheckBoxaffichagedelamatierelibelleEnListe->isChecked(), enListe, "VisualiserLibelleMatiere", 0));
  }
  Ecrit(EcrireBooleenPublication(CheckBoxAfficherEnseignantCiviliteEnListe->isChecked(), enListe, "AfficherEnseignantCivilite", 0));
  Ecrit(EcrireBooleenPublication(CheckBoxAfficherSalleLibelleLongEnListe->isChecked(), enListe, "AfficherSalleLibelleLong", 0));
}

// Follows a change in the week control. Setting the domain during a fill may come here too, which
// the first test stops.
void TFichePublicationNET::DomaineModifie() {
  if (EnInitialisation) return;
  if (DomaineConsultation->Domaine().EstVide()) {
    controls::OrzMessageDlg(true, T("EcrParametreEtablissementPeriodeConsultationDomaineVideImpossible"), "",
                            controls::GM_Information, controls::mdbOk);
    // Puts the stored period back in place of the empty one.
    InitialiserAffichage();
    return;
  }
  ModifierParametrePublicationInternetParGenre();
}

// Checks the colour typed in an edit, then saves the page. Tags outside 1 to 14 and the tag 6,
// which has no edit, are ignored.
void TFichePublicationNET::ValiderCouleur(int tag) {
  if (EnInitialisation || tag < 1 || tag > 14 || EditsCouleur[static_cast<size_t>(tag)] == nullptr) return;
  const std::string texte = S(EditsCouleur[static_cast<size_t>(tag)]->text());
  int32_t couleur = 0;
  if (!TexteCouleurWebValide(texte) || !CouleurDepuisTexteWeb(texte, couleur)) {
    controls::OrzMessageDlg(true, P("AttentionCouleur"), "", controls::GM_InformationOuConfirmation, controls::mdbOk);
    // The refused text is replaced by the stored colour, and the focus leaves the edit for the
    // dialog.
    InitialiserAffichage();
    setFocus();
    return;
  }
  // Must come before the write, which reads the colour from the panel and not from the edit.
  PanneauxCouleur[static_cast<size_t>(tag)]->SetCouleur(couleur);
  ModifierParametrePublicationInternetParGenre();
}

// Opens the colour chooser on the panel's colour. CouleurChoisie goes in as the starting colour
// and comes back as the choice.
void TFichePublicationNET::PageBoutonCouleurClick(int tag) {
  TPanneauCouleurWeb* panneau = PanneauxCouleur[static_cast<size_t>(tag)];
  TFicheSelectionCouleurWeb* f = CreerFicheSelectionCouleurWeb();
  f->CouleurChoisie = panneau->Couleur();
  if (f->exec() == QDialog::Accepted) {
    panneau->SetCouleur(f->CouleurChoisie);
    EditsCouleur[static_cast<size_t>(tag)]->setText(Q(CouleurEnTexteWeb(f->CouleurChoisie)));
  }
  // f must not be used after this line. The save below also runs after a cancel, when panel and
  // edit still hold the colours they had.
  LibererFicheSelectionCouleurWeb();
  ModifierParametrePublicationInternetParGenre();
}

void TFichePublicationNET::ButtonEnteteLogoClick() {
  const std::string texte = S(EditEnteteLogo->text().trimmed());
  // Only a web address opens: a file or a program named there would start on this machine.
  if (!AdressePublicationOuvrable(texte)) {
    controls::OrzMessageDlg(true, P("AdresseLogoRefusee"), "", controls::GM_Information, controls::mdbOk);
    return;
  }
  const QUrl url(Q(texte), QUrl::StrictMode);
  // The hook, when set, receives the address in place of the desktop's browser.
  if (LanceurAdressePublication) LanceurAdressePublication(url);
  else QDesktopServices::openUrl(url);
}

// Lets the user enter the search message through the shared cell editor, which works on texte in
// place. Nothing happens when the editor is not installed or when the entry is given up.
void TFichePublicationNET::PanelEditClick() {
  std::string texte = S(PanelEditRecherche->text());
  bool suite = false;
  if (!ecrans::Ecran.SaisirCellule || !ecrans::Ecran.SaisirCellule(nullptr, 0, 0, kLongueurValeurPublication, false, true, texte, suite))
    return;
  PanelEditRecherche->setText(Q(texte));
  ModifierParametrePublicationInternetParGenre();
}

// A click on a space publishes it or withdraws it. Row 0 is the title, and the rows 1 to 3 are the
// spaces 0 to 2.
void TFichePublicationNET::CliquerEspace(int ligne) {
  if (ligne < 1 || ligne > 3) return;
  const uint32_t espace = static_cast<uint32_t>(ligne - 1);
  espaceSelectionne_ = ligne - 1;
  // Both inversions are run before their results are combined; written inside the "||" below, the
  // second would be skipped whenever the first one succeeded. Each node is inverted from its own
  // state, so the two stay equal as long as they were equal before.
  const bool a = InverserPubliePublication(NoeudAccesEspace(espace), "", 0);
  const bool b = InverserPubliePublication(NoeudFilsPublication(0, "Espace", espace), "", 0);
  if ((a || b) && Liaison.EstHorsModeExclusif() == 1) {
    // Leaves the display as it is: the callback set in InstallerPublicationNet refills it once the
    // table has changed.
    enAttente_ += (a ? 1 : 0) + (b ? 1 : 0);
    return;
  }
  InitialiserAffichage();
}

// Acts by column: 1 publishes or withdraws the tab, 2 edits its caption, 3 switches between open
// at all times and after identification.
void TFichePublicationNET::CliquerOnglet(int ligne, int colonne) {
  const uint32_t onglet = OngletDeLigne(ligne);
  if (onglet == 0) return;
  const bool publie = PublieNoeud(onglet);
  bool change = false;
  if (colonne == 1) {
    if (publie) {
      // The last published tab stays: a space always shows one.
      int publies = 0;
      const int lignes = LireEntierPublication(NoeudCourant, "NombreOnglets", 0);
      for (int r = 1; r <= lignes; ++r) publies += PublieNoeud(OngletDeLigne(r)) ? 1 : 0;
      // The count includes the tab clicked, so 1 means that it is the last one.
      if (publies <= 1) {
        controls::OrzMessageDlg(true, P("AuMoinsUnOngletPublie"), "", controls::GM_Information, controls::mdbOk);
        return;
      }
    }
    change = InverserPubliePublication(onglet, "", 0);
  } else if (colonne == 2) {
    if (!publie) return;
    std::string texte = LireTextePublication(onglet, "Libelle", 0);
    bool suite = false;
    // The editor needs the column's place on screen, which is not its name "2" but its display
    // position.
    const int col = ListeOnglets->PositionAffichage(ListeOnglets->NumeroColonne("2")) - 1;
    if (!ecrans::Ecran.SaisirCellule ||
        !ecrans::Ecran.SaisirCellule(ListeOnglets, col, ligne + ListeOnglets->FixedRows() - 1, 80, false, true, texte, suite))
      return;
    // The cut repeats the limit of 80 given to the editor, so the stored caption keeps to it
    // whatever the editor returns.
    change = EcrireTextePublication(texte.substr(0, 80), onglet, "Libelle", 0);
  } else if (colonne == 3) {
    // These are the conditions under which the cell is painted white.
    if (!publie || !LireBooleenPublication(onglet, "ActifEditable", 0)) return;
    change = InverserBooleenPublication(onglet, "Actif", 0);
  }
  if (change && Liaison.EstHorsModeExclusif() == 1) {
    ++enAttente_;
    return;
  }
  // Also reached when the change was refused, so that the list shows what is stored.
  InitialiserAffichage();
}

// A click on a displayed item publishes or withdraws it. The number affichage tells which of the
// three lists was clicked, and ligne counts from 1.
void TFichePublicationNET::CliquerGenre(int affichage, int ligne) {
  const uint32_t genre = GenreEnPosition(NoeudCourant, static_cast<uint32_t>(affichage), ligne, true);
  if (genre == 0) return;
  const bool change = InverserPubliePublication(genre, "", 0);
  if (affichage == 0) MiseAJourBoutons();
  if (change && Liaison.EstHorsModeExclusif() == 1) {
    ++enAttente_;
    return;
  }
  InitialiserAffichage();
}

// Moves the selected item one place up by exchanging it with its neighbour: row 3 changes places
// with row 2, and row 2 is selected.
void TFichePublicationNET::BtnUpClick() {
  controls::TOrzStringList* l = ListeGenresSurGrille;
  const int ligne = l->NombreSelectionnes() > 0 ? l->LigneSelectionnee(1) : 0;
  if (ligne <= 1) return;
  PermuterGenres(NoeudCourant, 0, ligne, ligne - 1);
  l->ViderSelection();
  // The selection is moved before the refill, because InitialiserListeGenres keeps the row that it
  // finds selected. The next click then moves the same item on.
  l->SelectionnerLigne(ligne - 1);
  InitialiserAffichage();
}

void TFichePublicationNET::BtnDownClick() {
  controls::TOrzStringList* l = ListeGenresSurGrille;
  const int ligne = l->NombreSelectionnes() > 0 ? l->LigneSelectionnee(1) : 0;
  // The last row has no neighbour below: of 4 items, row 4 stops here.
  if (ligne <= 0 || ligne >= NombreGenresEditables(NoeudCourant, 0)) return;
  PermuterGenres(NoeudCourant, 0, ligne, ligne + 1);
  l->ViderSelection();
  l->SelectionnerLigne(ligne + 1);
  InitialiserAffichage();
}

void TFichePublicationNET::ResetAffichage() {
  // Restores the eight colours of a space and the two of its access button, which are in another
  // node.
  const auto espaceParDefaut = [this](uint32_t espace) {
    const uint32_t s = NoeudFilsPublication(0, "Espace", espace);
    for (int tag : {4, 5, 7, 8, 9, 10, 11, 12}) RetablirValeurParDefaut(s, kCouleurs[tag].Nom, 0);
    const uint32_t a = NoeudAccesEspace(espace);
    RetablirValeurParDefaut(a, "BoutonAccesEspaceCouleur", 0);
    RetablirValeurParDefaut(a, "NomEspaceCouleurTexte", 0);
  };
  if (ItemMenuCourant == 0) {
    for (int tag : {1, 3, 2}) RetablirValeurParDefaut(NoeudCourant, kCouleurs[tag].Nom, 0);
    // From the home page the reset covers the three spaces as well; from a space page it covers
    // that space alone. On the other pages nothing is reset, and the button is hidden there.
    for (uint32_t s = 0; s < 3; ++s) espaceParDefaut(s);
  } else if (ItemMenuCourant >= 1 && ItemMenuCourant <= 3) {
    espaceParDefaut(IndiceCourant);
  }
  InitialiserAffichage();
}

// Replaces the signals of the edits and memos: it saves on Enter or on loss of focus, and blocks
// keys that a number or a colour cannot take. A control is concerned if installEventFilter was
// called on it.
bool TFichePublicationNET::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelEditRecherche && e->type() == QEvent::MouseButtonRelease) {
    PanelEditClick();
    return true;
  }
  auto* edit = qobject_cast<QLineEdit*>(objet);
  if (edit != nullptr && e->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(e);
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    const QVariant couleur = edit->property("couleur");
    if (entree) {
      if (couleur.isValid()) ValiderCouleur(couleur.toInt());
      else ModifierParametrePublicationInternetParGenre();
      // Enter is consumed here; passed on, it would reach the dialog, where Qt presses the default
      // button.
      return true;
    }
    const QString texte = touche->text();
    // Keys without a single printable character, such as Backspace and the arrows, are let
    // through.
    if (texte.size() == 1 && texte[0].isPrint()) {
      // A character outside Latin-1 becomes 0, which both tests below refuse.
      const char c = static_cast<char>(texte[0].toLatin1());
      // Number edits take digits; colour edits hexadecimal digits ("#" cannot be typed).
      if (edit->property("nombre").toBool() && !std::isdigit(static_cast<unsigned char>(c))) return true;
      if (couleur.isValid() && !EstHexa(c)) return true;
    }
  }
  // Moving an edit to another parent during a fill can take its focus away, and so can closing the
  // dialog; neither must save the page.
  if (e->type() == QEvent::FocusOut && !EnInitialisation && isVisible()) {
    if (edit != nullptr) {
      const QVariant couleur = edit->property("couleur");
      if (couleur.isValid()) ValiderCouleur(couleur.toInt());
      else ModifierParametrePublicationInternetParGenre();
    } else if (qobject_cast<QPlainTextEdit*>(objet) != nullptr) {
      ModifierParametrePublicationInternetParGenre();
    }
  }
  return QDialog::eventFilter(objet, e);
}

TFichePublicationNET* FichePublicationNETOuverte() { return fichePublicationNET; }

// Opens the dialog and waits until it is closed. The constructor sets the pointer itself, so
// nothing is assigned here on opening.
void CmdPublicationNetClick() {
  if (fichePublicationNET != nullptr) {
    // A dialog left from the previous opening goes first.
    delete fichePublicationNET;
  }
  auto* f = new TFichePublicationNET();
  f->exec();
  // Cleared at once, so that an order arriving after the close finds no dialog to refill. The
  // object itself goes later, when the event loop is reached, as events for it may still be
  // waiting.
  fichePublicationNET = nullptr;
  f->deleteLater();
}

// Connects the menu command and the callback that ends the wait begun by a change outside
// exclusive mode.
void InstallerPublicationNet() {
  shell::InstallerCommandeMenu("CmdPublicationNetClick", [](int32_t) { CmdPublicationNetClick(); });
  // The server's order has changed the table: the open dialog shows it.
  PublicationAppliquee = [] {
    // The refill waits for the event loop instead of running inside the table's change. Giving f
    // as context cancels it if the dialog is destroyed first.
    if (TFichePublicationNET* f = fichePublicationNET) QTimer::singleShot(0, f, [f] { f->InitialiserAffichage(); });
  };
}

}  // namespace velcor::publication
