/*
 * Builds and drives the screen that looks for rooms free at a place of the week, either for the
 * selected course (course mode) or for a course still to be created (free mode). The widgets hold
 * almost no results: criteria, found rooms, checks and totals live in the shared engine
 * RechercheSalles, and the grid and lists read it each time they paint. Control runs from the
 * display mode's callbacks to Rafraichir, then RechercherClick fills the tables, a grid cell
 * chooses a place, a row click checks a room and PlacerCreerLeCoursClick places the course. A
 * changed criterion goes back through ToutReinitialiser, which drops the results and asks for a
 * new search. Geometry is computed by hand in Disposer, so code that changes the number of rows
 * ends by calling it or leaves the layout as it was.
 */
#include "screens/resources/RechercheSallesLibresFenetre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/Dessin.h"
#include "controls/OrzStringList.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Familles.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleSemaine.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupAffCours.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/RechercheSallesLibres.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::ecrans {

namespace {

// The one screen currently shown, or null. The constructor registers it, and Masquer or the
// destructor clears it; the display mode callbacks reach the widget only through this pointer.
TFicRechercheSallesLibres* ficheRecherche = nullptr;
// The duration last chosen in free mode, kept between showings.
int32_t DureeChoisie = 0;

// "Durée" ends a hexadecimal escape early, hence the two literals.
constexpr const char* kCleDureeRecherche = "SupConstDur\xE9" "e2";
// Pixel sizes shared by the constructor and Disposer. The weeks width is an upper bound: Disposer
// narrows that column when the left side lacks room.
constexpr int kLargeurGrilleRecherche = 330;
constexpr int kHauteurLigneRecherche = 18;
constexpr int kLargeurSemainesRecherche = 475;

QString Texte(const char* cle) { return platform::VersQString(Traduire(cle)); }
QString TexteDeux(const char* cle) { return platform::VersQString(Traduire(cle) + " : "); }

// The low byte is red and the third byte blue, the reverse of the usual RGB writing: 0x0000FF
// gives pure red, 0xFF0000 pure blue.
QColor CouleurBgr(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

TRechercheSallesLibres& Moteur() { return RechercheSalles; }

// Turns a list row, counted from 1 without the header, into a room of the current place: row 3
// reads element 2, whose Entree then indexes the table of found rooms. Without a table, or with a
// row out of range, it returns 0 and leaves r null, so callers test before reading. r points into
// the place's table and must not be kept across a call that sorts or empties it.
uint32_t SalleDeLigne(int32_t ligne, const TypeSallePlace*& r) {
  r = nullptr;
  const auto* t = Moteur().TablePlace(Moteur().PlaceCourante);
  if (t == nullptr || ligne < 1 || ligne > static_cast<int32_t>(t->size())) return 0;
  r = &(*t)[static_cast<size_t>(ligne - 1)];
  return Moteur().SallesTrouveesTable()[r->Entree].Salle;
}

// The 52 weeks of a row: the free weeks in silver, the weeks given to a checked unit in the
// cumulative editor's colour, blank elsewhere.
void PeindreSemainesLigne(QPainter& p, const QRect& r, const TypeDomaineHebdomadaire& libres,
                          const TypeDomaineHebdomadaire& donnees, bool cochee) {
  // Kept fractional so that rounding does not add up over the row. With a width of 471 the step is
  // 467 / 52 = 8.98 and week 52 starts at 2 + 458 = 460; a step cut to 8 would start it at 410 and
  // leave the right end empty.
  const double largeur = static_cast<double>(r.width() - 4) / 52.0;
  for (int w = 1; w <= 52; ++w) {
    // Each bar is one pixel narrower than its step, which separates neighbouring weeks, and never
    // thinner than one pixel in a very narrow column.
    const QRect c(r.left() + 2 + static_cast<int>((w - 1) * largeur), r.top() + 4, std::max(1, static_cast<int>(largeur) - 1),
                  r.height() - 8);
    // The given weeks are tested first because they are also free weeks
    // (ModificationEditeurDomaine keeps them so); in the other order silver would hide them.
    if (cochee && donnees.Contient(w)) p.fillRect(c, QColor(0, 0, 255));
    else if (libres.Contient(w)) p.fillRect(c, QColor(0xC0, 0xC0, 0xC0));
  }
}

}  // namespace

TFicRechercheSallesLibres* FicheRechercheSallesLibres() { return ficheRecherche; }

// Creates the widgets and connects them, but leaves the positions to Disposer and the values to
// Rafraichir, so the screen is ready only once Rafraichir has run. Widgets are children of the
// panel or of its boxes and Qt deletes them with the screen. The drawing callbacks run long after
// this constructor, so what they need is captured by value or read from the engine.
TFicRechercheSallesLibres::TFicRechercheSallesLibres(bool modeCours, QWidget* parent)
    : QWidget(parent), modeCours_(modeCours) {
  setObjectName(QStringLiteral("FicRechercheSallesLibres"));
  setWindowTitle(QStringLiteral("Recherche Salles Libres"));
  PanelSalleLibre = new QWidget(this);
  PanelSalleLibre->setObjectName(QStringLiteral("PanelSalleLibre"));
  PanelSalleLibre->setAutoFillBackground(true);
  QWidget* p = PanelSalleLibre;
  // Makes a bold white-on-grey title bar. The label starts as a child of the main panel;
  // TitreListeSalles is moved to the list panel afterwards.
  auto titre = [p](const char* nom, const QString& texte) {
    auto* l = new QLabel(texte, p);
    l->setObjectName(QString::fromLatin1(nom));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  LabelChoixPlace = titre("LabelChoixPlace", QStringLiteral(" ") + Texte("EcrLibreChoixPlace"));
  LabelCritereRecherche = titre("LabelCritereRecherche", QString());
  LabelChoixSalles = titre("LabelChoixSalles", QStringLiteral(" ") + Texte(modeCours ? "EcrLibreChoixSallesCours" : "EcrLibreChoixSalles"));

  GroupBoxPeriodeConcernee = new QGroupBox(
      QStringLiteral(" ") + Texte(modeCours ? "EcrLibreCaracteristiqueCours" : "EcrLibreCoursACreer"), p);
  GroupBoxPeriodeConcernee->setObjectName(QStringLiteral("GroupBoxPeriodeConcernee"));
  DomaineCours = new controls::TCustomDomaine(GroupBoxPeriodeConcernee);
  DomaineCours->setObjectName(QStringLiteral("DomaineCours"));
  DomaineCours->SetLeftDomaine(70);
  DomaineCours->SetSur1Chiffre(true);
  DomaineCours->SetDomaineActif(kDomaineComplet);
  DomaineCours->SetCouleurSelection(platform::clLime);
  DomaineCours->SetSemainesNumerotees(kDomaineComplet);
  DomaineCours->SetCellHint(true);
  DomaineCours->SetAfficherTotal(false);
  DomaineCours->SetEditionDomaine(true);
  DomaineCours->SetLibelle(Traduire("SupConstP\xE9riode2"));
  DomaineCours->SetSemainesCalendaires(shell::Preferences.SemainesCalendaires);
  DomaineCours->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
  DomaineCours->SurPostModificationDomaine = [this](QWidget*) { ModificationDomaineCours(); };
  LabelDuree = new QLabel(TexteDeux(kCleDureeRecherche), GroupBoxPeriodeConcernee);
  LabelDuree->setObjectName(QStringLiteral("LabelDuree"));
  SaisieDuree = new QComboBox(GroupBoxPeriodeConcernee);
  SaisieDuree->setObjectName(QStringLiteral("SaisieDuree"));
  // Item i stands for a duration of i + 1 slots, and TexteHeure is given twice the number of
  // slots. SaisieDureeChange adds the 1 back and FormShow subtracts it. The max keeps one item
  // even when the geometry has no slots.
  for (int32_t i = 0; i < std::max(Geometrie.CreneauxParJour, 1); ++i)
    SaisieDuree->addItem(platform::VersQString(TexteHeure((i + 1) * 2)));
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so FormShow
  // can preset the box without starting a reset.
  connect(SaisieDuree, qOverload<int>(&QComboBox::activated), this, [this](int) { SaisieDureeChange(); });

  GroupeRechercheSalle = new QGroupBox(QStringLiteral(" ") + Texte("EcrLibreRechercheSalle") + QStringLiteral(" "), p);
  GroupeRechercheSalle->setObjectName(QStringLiteral("GroupeRechercheSalle"));
  QWidget* g = GroupeRechercheSalle;
  SallesSelectionnees = new QRadioButton(g);
  SallesSelectionnees->setObjectName(QStringLiteral("SallesSelectionnees"));
  SallesExtraites = new QRadioButton(g);
  SallesExtraites->setObjectName(QStringLiteral("SallesExtraites"));
  ToutesLesSalles = new QRadioButton(g);
  ToutesLesSalles->setObjectName(QStringLiteral("ToutesLesSalles"));
  auto* portee = new QButtonGroup(this);
  for (QRadioButton* b : {SallesSelectionnees, SallesExtraites, ToutesLesSalles}) {
    portee->addButton(b);
    // clicked is not emitted by setChecked, so restoring the scope in FormShow does not come back
    // here.
    connect(b, &QRadioButton::clicked, this, [this] { ToutReinitialiser(); });
  }
  LabelEffectif = new QLabel(TexteDeux("SupConstCapacit\xE9" "2"), g);
  LabelEffectif->setObjectName(QStringLiteral("LabelEffectif"));
  Effectif = new QLineEdit(g);
  Effectif->setObjectName(QStringLiteral("Effectif"));
  Effectif->setValidator(new QIntValidator(0, 99999, Effectif));
  connect(Effectif, &QLineEdit::editingFinished, this, [this] { EffectifExit(); });
  LabelFamille = new QLabel(TexteDeux("SupConstFamille1"), g);
  LabelFamille->setObjectName(QStringLiteral("LabelFamille"));
  CBFamille = new QComboBox(g);
  CBFamille->setObjectName(QStringLiteral("CBFamille"));
  connect(CBFamille, qOverload<int>(&QComboBox::activated), this, [this](int) { CBFamilleChange(); });
  LabelRubrique = new QLabel(TexteDeux("EcrLibreRubrique"), g);
  LabelRubrique->setObjectName(QStringLiteral("LabelRubrique"));
  CBRubrique = new QComboBox(g);
  CBRubrique->setObjectName(QStringLiteral("CBRubrique"));
  connect(CBRubrique, qOverload<int>(&QComboBox::activated), this, [this](int) { ToutReinitialiser(); });
  LabelSite = new QLabel(platform::VersQString(Traduire("SupConstSite1") + " :"), g);
  LabelSite->setObjectName(QStringLiteral("LabelSite"));
  CBSite = new QComboBox(g);
  CBSite->setObjectName(QStringLiteral("CBSite"));
  connect(CBSite, qOverload<int>(&QComboBox::activated), this, [this](int) { SaisieSiteChange(); });
  LibresAuMoinsUneSemaine = new QCheckBox(Texte("EcrLibreAuMoins1Semaine"), g);
  LibresAuMoinsUneSemaine->setObjectName(QStringLiteral("LibresAuMoinsUneSemaine"));
  connect(LibresAuMoinsUneSemaine, &QCheckBox::clicked, this, [this] { ToutReinitialiser(); });
  Rechercher = new QPushButton(Texte("SupConstRechercher1"), g);
  Rechercher->setObjectName(QStringLiteral("Rechercher"));
  connect(Rechercher, &QPushButton::clicked, this, [this] { RechercherClick(); });

  // The family list: an empty first item, then the rooms' families in name order.
  CBFamille->addItem(QString());
  // Families are reached by rank from 1. The table has a single current record shared with other
  // code, so its position is saved and put back around each move. Without a table the list keeps
  // only its empty item, which CBFamilleChange reads as no family.
  for (int32_t n = 1; n <= NombreFamillesDuGenre(kFamilleSalles); ++n) {
    if (TableFamilles == nullptr) break;
    XiSauverPosition(TableFamilles);
    if (AllerAFamilleDeRang(n, kFamilleSalles)) CBFamille->addItem(platform::VersQString(NomFamilleCourante()));
    XiRestaurerPosition(TableFamilles);
  }
  CBRubrique->setEnabled(false);

  GrilleSalles = new TGrilleSemaine(p);
  GrilleSalles->setObjectName(QStringLiteral("GrilleSalles"));
  // Colours a cell from the engine at each paint, so a plain update() is enough after any change
  // of state. Places are numbered day by day: with 20 slots per day, day 2 and slot 5 give 45.
  // placeCours_ is the place the course already holds, or -1.
  GrilleSalles->PeindreCellule = [this](QPainter& peintre, const QRect& r, int32_t jour, int32_t creneau) {
    const int32_t place = jour * std::max(Geometrie.CreneauxParJour, 1) + creneau;
    const TRechercheSallesLibres::CouleurCellule c = Moteur().CouleurPlace(place, placeCours_);
    // A negative background means that the cell is left unpainted; 0 is a real colour, black.
    if (c.Fond >= 0) {
      QRect interieur = r;
      if (Geometrie.CreneauxParHeure == 2) interieur = r.adjusted(4, 2, -4, -3);
      peintre.fillRect(interieur, CouleurBgr(c.Fond));
    }
    if (!c.Texte.empty()) {
      QFont f = peintre.font();
      f.setBold(c.Gras);
      peintre.setFont(f);
      peintre.setPen(c.Gras ? Qt::white : Qt::black);
      peintre.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(c.Texte));
    }
  };
  // A press chooses a place, moving with the button held changes it, and the release ends the
  // drag. ChoisirPlace and GlisserSurPlace ignore the mouse until a search has filled the tables.
  GrilleSalles->SurMouseDown = [this](int32_t jour, int32_t creneau, Qt::KeyboardModifiers) { ChoisirPlace(jour, creneau); };
  GrilleSalles->SurMouseMove = [this](int32_t jour, int32_t creneau) { GlisserSurPlace(jour, creneau); };
  GrilleSalles->SurMouseUp = [this] { RelacherGrille(); };

  PanelRechercheListeSalles = new QWidget(p);
  PanelRechercheListeSalles->setObjectName(QStringLiteral("PanelRechercheListeSalles"));
  TitreListeSalles = titre("TitreListeSalles", QString());
  TitreListeSalles->setParent(PanelRechercheListeSalles);
  // The result table is made of lists set side by side that must always show the same rows: the
  // room's check, name, owner and capacity, then its weeks, then a repeat of the check column at
  // the right. The fourth list is the single total line below the weeks. Built-in selection is off
  // because the check marks play that part.
  auto liste = [this](const char* nom) {
    auto* l = new controls::TOrzStringList(PanelRechercheListeSalles);
    l->setObjectName(QString::fromLatin1(nom));
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(kHauteurLigneRecherche);
    l->SetOrzOptions(controls::SansSelection);
    return l;
  };
  RechercheListeSalles = liste("RechercheListeSalles");
  RechercheListeSalles2 = liste("RechercheListeSalles2");
  RechercheListeSalles3 = liste("RechercheListeSalles3");
  RechercheListeSalles4 = liste("RechercheListeSalles4");
  // Returns the drawing function of a header. The text is captured by value because the translated
  // string passed in is gone by the time the list paints.
  auto entete = [](const std::string& texte, bool petit) {
    return [texte, petit](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = l->FixedColor;
      canevas.Font.Gras = true;
      if (petit) canevas.Font.Hauteur = 9;
      canevas.FillRect(r);
      controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
    };
  };
  // Wraps a function giving the text of a cell. The texts come from functions that read the
  // current resource, so the wrapper moves the table to the room, asks for the text, then restores
  // the position, which painting must not disturb. If the room cannot be reached the text stays
  // empty. Rooms whose Accessible is 0 are written in silver.
  auto cellule = [](std::function<std::string(uint32_t salle, const TypeSallePlace& r, bool& argent)> texte) {
    return [texte](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = platform::clWindow;
      canevas.FillRect(r);
      const TypeSallePlace* e = nullptr;
      // row counts the header while SalleDeLigne counts rooms from 1: with one fixed row, row 1 is
      // room 1.
      const uint32_t salle = SalleDeLigne(row - l->FixedRows() + 1, e);
      if (salle == 0 || e == nullptr || TableRessources == nullptr) return;
      bool argent = Moteur().SallesTrouveesTable()[e->Entree].Accessible == 0;
      SauverPositionRessources();
      std::string t;
      if (XiAllerA(TableRessources, salle)) t = texte(salle, *e, argent);
      RestaurerPositionRessources();
      canevas.Font.Couleur = argent ? platform::clSilver : platform::clWindowText;
      controls::DessinerTexteCellule(canevas, r, 2, 1, t, platform::DT_SINGLELINE | platform::DT_LEFT);
    };
  };
  // Draws the check mark of a row. Both check columns use it and read the same Cochee value, so
  // they cannot disagree.
  auto coche = [](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
    platform::Canevas canevas(*l->Canvas());
    canevas.Brush.Couleur = platform::clWindow;
    canevas.FillRect(r);
    const TypeSallePlace* e = nullptr;
    if (SalleDeLigne(row - l->FixedRows() + 1, e) == 0 || e == nullptr) return;
    if (Moteur().SallesTrouveesTable()[e->Entree].Cochee == 0) return;
    controls::DessinerTexteCellule(canevas, r, 1, 1, "\xD7", platform::DT_SINGLELINE | platform::DT_CENTER);
  };
  // The widths 15, 90, 30 and 25 are added up again in Disposer to size this list; a change here
  // must be made there too.
  RechercheListeSalles->AjouterColonne("1", 15, entete("", false), nullptr, coche, nullptr, "");
  RechercheListeSalles->AjouterColonne(
      "2", 90, entete(Traduire("SupConstNom"), false), nullptr,
      cellule([](uint32_t, const TypeSallePlace&, bool&) { return NomRessourceCourante(); }), nullptr, "");
  RechercheListeSalles->AjouterColonne(
      "4", 30, entete(Traduire("SupConstAcc\xE8s2"), true), nullptr,
      cellule([](uint32_t, const TypeSallePlace&, bool&) {
        // The owner is shown only for a protected room; otherwise the cell stays blank.
        return TableRessources->Salle.Protection != 0 ? LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire)
                                                      : std::string();
      }),
      nullptr, "");
  RechercheListeSalles->AjouterColonne("5", 25, entete(Traduire("SupConstCap.2"), true), nullptr,
                                       cellule([](uint32_t, const TypeSallePlace&, bool&) {
                                         // A capacity of 0 is shown as blank rather than as a
                                         // number.
                                         const int32_t e = EffectifRessource();
                                         return e != 0 ? std::to_string(e) : std::string();
                                       }),
                                       nullptr, "");
  RechercheListeSalles2->AjouterColonne(
      "3", kLargeurSemainesRecherche, entete(Traduire("EcrLibreDomaine"), false), nullptr,
      [](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
        QPainter& peintre = *l->Canvas();
        const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        peintre.fillRect(q, Qt::white);
        const TypeSallePlace* e = nullptr;
        if (SalleDeLigne(row - l->FixedRows() + 1, e) == 0 || e == nullptr) return;
        const TypeSalleTrouvee& u = Moteur().SallesTrouveesTable()[e->Entree];
        PeindreSemainesLigne(peintre, q, e->SemainesLibres, u.Semaines, u.Cochee != 0);
      },
      nullptr, "");
  RechercheListeSalles3->AjouterColonne("6", 15, entete("", false), nullptr, coche, nullptr, "");
  // This list paints only its background, because the DomaineCumul editor lies on top of its
  // single row and shows the totals.
  RechercheListeSalles4->AjouterColonne(
      "3", kLargeurSemainesRecherche, entete("", false), nullptr,
      [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        platform::Canevas canevas(*l->Canvas());
        canevas.Brush.Couleur = platform::clWindow;
        canevas.FillRect(r);
      },
      nullptr, "");
  RechercheListeSalles4->SetFixedRows(0);
  // Only the weeks list scrolls; the others follow its top row.
  for (controls::TOrzStringList* l : {RechercheListeSalles, RechercheListeSalles3, RechercheListeSalles4})
    l->SetScrollBars(controls::ssNone);
  RechercheListeSalles2->SetScrollBars(controls::ssVertical);
  for (controls::TOrzStringList* l : {RechercheListeSalles, RechercheListeSalles2, RechercheListeSalles3}) {
    // A click in any of the three lists acts on the room of that row. The row is found from the
    // cursor position, and the header, whose Y is below FixedRows, is ignored.
    l->OnClick = [this, l](controls::TOrzCustomList*) {
      const QPoint point = l->mapFromGlobal(QCursor::pos());
      const controls::TListCoord c = l->CelluleSousSouris(point.x(), point.y());
      if (c.Y >= l->FixedRows()) CliquerLigne(c.Y - l->FixedRows() + 1);
    };
    // Passes the top row on to the other two lists. Moving another list can call its own handler
    // in turn; the comparison of top rows ends that exchange as soon as they agree. The week
    // editor is hidden because it sits at a fixed position over a row that has just moved. It is
    // created after these handlers, hence the null test.
    l->OnTopLeftChanged = [this, l](controls::TOrzCustomList*) {
      for (controls::TOrzStringList* autre : {RechercheListeSalles, RechercheListeSalles2, RechercheListeSalles3})
        if (autre != l && autre->TopLeft().Y != l->TopLeft().Y) autre->SetTopRow(l->TopLeft().Y);
      if (EditeurLigne != nullptr) EditeurLigne->hide();
    };
  }
  DomaineCumul = new controls::TCustomDomaine(RechercheListeSalles4);
  DomaineCumul->setObjectName(QStringLiteral("DomaineCumul"));
  DomaineCumul->SetLeftDomaine(0);
  DomaineCumul->SetSur1Chiffre(true);
  DomaineCumul->SetDomaineActif(kDomaineComplet);
  DomaineCumul->SetCouleurSelection(platform::clLime);
  DomaineCumul->SetSemainesNumerotees(kDomaineComplet);
  DomaineCumul->SetAfficherTotal(false);
  DomaineCumul->SetSemainesCalendaires(shell::Preferences.SemainesCalendaires);
  // With no editable week, the total line is display only; its content comes from the checked
  // rooms through AfficherCumul.
  DomaineCumul->SetDomaineEditable({});
  // One editor serves every row: PlacerEditeurLigne moves it over the clicked one and loads that
  // room's weeks. ligneEditee_ remembers which row it stands for.
  EditeurLigne = new controls::TCustomDomaine(RechercheListeSalles2);
  EditeurLigne->setObjectName(QStringLiteral("EditeurLigne"));
  EditeurLigne->SetLeftDomaine(0);
  EditeurLigne->SetSur1Chiffre(true);
  EditeurLigne->SetDomaineActif(kDomaineComplet);
  EditeurLigne->SetCouleurSelection(platform::clLime);
  EditeurLigne->SetSemainesNumerotees(kDomaineComplet);
  EditeurLigne->SetAfficherTotal(false);
  EditeurLigne->SetEditionDomaine(true);
  EditeurLigne->SetCouleurNonSelection(platform::clSilver);
  EditeurLigne->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
  EditeurLigne->SurPostModificationDomaine = [this](QWidget*) { ModificationEditeurDomaine(); };
  EditeurLigne->hide();
  PanelLabelCumul = new QLabel(platform::VersQString(" " + Traduire("EcrLibreLabelCumul") + " "), PanelRechercheListeSalles);
  PanelLabelCumul->setObjectName(QStringLiteral("PanelLabelCumul"));
  PanelLabelCumul->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlacerCreerLeCours = new QPushButton(Texte(modeCours ? "EcrLibrePlacerLeCours" : "EcrLibreCreerLeCours"), p);
  PlacerCreerLeCours->setObjectName(QStringLiteral("PlacerCreerLeCours"));
  connect(PlacerCreerLeCours, &QPushButton::clicked, this, [this] { PlacerCreerLeCoursClick(); });

  // A panel that Rafraichir raises over the whole screen when the selected courses cannot be used,
  // so that the widgets below are out of reach.
  LabelMessageAucuneSelection = new QWidget(p);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAutoFillBackground(true);
  LabelMessageAucuneSelection2 = new QLabel(Texte("EcrLibreAucuneSelection"), LabelMessageAucuneSelection);
  LabelMessageAucuneSelection2->setObjectName(QStringLiteral("LabelMessageAucuneSelection2"));
  LabelMessageAucuneSelection2->setWordWrap(true);
  LabelMessageAucuneSelection->hide();

  Moteur().ModeCours = modeCours;
  ficheRecherche = this;
}

TFicRechercheSallesLibres::~TFicRechercheSallesLibres() {
  // Masquer defers the deletion, so another screen may already be registered when this runs; only
  // a pointer still naming this object is cleared.
  if (ficheRecherche == this) ficheRecherche = nullptr;
}

// Any count above zero, 1 included, takes the SupConstSalles1 word; otherwise the title is the
// SupConstSalle1 word with (0).
std::string TFicRechercheSallesLibres::TitreSalles(int32_t n) const {
  return n > 0 ? Traduire("SupConstSalles1") + " (" + std::to_string(n) + ")" : Traduire("SupConstSalle1") + " (0)";
}

// Gives the three lists the same number of rows, which keeps them aligned. The editor is hidden
// first because the row under it will hold another room, and with ligneEditee_ at 0 a late edit
// finds no room. To show rows, the caller sets PlaceCourante beforehand, since the cells are drawn
// from that place's table.
void TFicRechercheSallesLibres::AfficherLignes(int32_t n) {
  if (EditeurLigne != nullptr) EditeurLigne->hide();
  ligneEditee_ = 0;
  for (controls::TOrzStringList* l : {RechercheListeSalles, RechercheListeSalles2, RechercheListeSalles3}) {
    l->ActualiserLignes(n, 0, 0);
    l->ViderSelection();
  }
  RechercheListeSalles4->ActualiserLignes(1, 0, 0);
  TitreListeSalles->setText(platform::VersQString(" " + TitreSalles(n)));
}

// Shows the union of the weeks gathered from the checks and of SemainesSallesCours, which stays
// visible even with nothing checked: weeks 1-4 and 3-6 show as 1-6.
void TFicRechercheSallesLibres::AfficherCumul() {
  TRechercheSallesLibres& m = Moteur();
  DomaineCumul->SetDomaine(m.CumulSemaines | m.SemainesSallesCours);
  DomaineCumul->SetTexteDomaine(m.TexteDecompte);
}

void TFicRechercheSallesLibres::MettreAJourBoutonPlacer() { PlacerCreerLeCours->setEnabled(Moteur().PlacementPossible()); }

// Puts the screen back to the state before a search. Handlers of criteria call it because results
// found under the old criteria no longer apply. The criteria themselves are kept, and Rechercher
// becomes available again.
void TFicRechercheSallesLibres::ToutReinitialiser() {
  TRechercheSallesLibres& m = Moteur();
  // The place tables and checks need emptying only after a search. With the flag lowered,
  // ChoisirPlace and GlisserSurPlace do nothing until RechercherClick raises it again.
  if (grilleActive_) {
    m.ViderTablesPlaces();
    m.DecocherTout();
    AfficherLignes(0);
    grilleActive_ = false;
  }
  m.PlaceCourante = kPlaceAucune;
  m.CumulSemaines = {};
  m.TexteDecompte = m.TexteDecompteCours;
  GrilleSalles->setEnabled(false);
  GrilleSalles->update();
  PlacerCreerLeCours->setEnabled(false);
  TitreListeSalles->setText(platform::VersQString(" " + TitreSalles(0)));
  Rechercher->setEnabled(true);
  DomaineCumul->SetDomaine(m.SemainesSallesCours);
  DomaineCumul->SetTexteDomaine(m.TexteDecompteCours);
  // The row count has changed, and Disposer uses it to decide whether the right-hand check column
  // is shown.
  Disposer();
}

// Loads the engine and the widgets for a new search, from the selected course in course mode or
// from defaults in free mode. Rafraichir calls it after ToutReinitialiser and before
// RemplirListeSites, which needs the siteSurligne_ set here.
void TFicRechercheSallesLibres::FormShow() {
  TRechercheSallesLibres& m = Moteur();
  m.ModeCours = modeCours_;
  m.CumulSemaines = m.SemainesSallesCours = {};
  m.TexteDecompte.clear();
  m.TexteDecompteCours.clear();
  Effectif->setText(QString::number(m.EffectifRequis));
  m.CreerTablesRecherche();
  m.PlaceCourante = kPlaceAucune;
  TitreListeSalles->setText(platform::VersQString(" " + TitreSalles(0)));
  // Weeks locked in the database are taken out of the description and cannot be picked in the
  // period editor.
  const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
  InitialiserDescriptionCours(SemainesPeriode - verrouillees, m.DescriptionRecherche);
  DomaineCours->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  DomaineCours->SetSemainesVerrouillees(verrouillees);
  // Stays at -1 unless the course is already placed; the grid hands it to CouleurPlace.
  placeCours_ = -1;
  const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
  if (modeCours_) {
    TDescriptionCours* s = DescriptionSelection;
    const int32_t n = s != nullptr ? s->Cours.Nombre : 0;
    // All selected courses are added to the description, but the capacity, weeks, place and site
    // read below come from the first one alone.
    for (int32_t i = 0; i < n; ++i) AjouterCoursADescription(s->Cours.Valeurs[i], i == n - 1, i == n - 1, m.DescriptionRecherche);
    TypeDomaineHebdomadaire semainesCours, placees;
    // The placed weeks of the fractions whose locked state the user's settings protect, and their
    // number of weeks: the search does not offer them.
    struct FractionsProtegees {
      TypeDomaineHebdomadaire Semaines;
      int64_t NombreSemaines = 0;
    } protegees;
    bool fraction = false, mobile = false;
    uint32_t site = 0;
    if (n > 0 && TableCours != nullptr) {
      SauverPointeurCours();
      if (XiAllerA(TableCours, s->Cours.Valeurs[0])) {
        // A copy, not a reference: the walk through the fractions moves the table, and the
        // course's own values are still read around it.
        const TypeCours c = *TableCours;
        // A capacity stored on the course wins; 0 means none was given, and it is then computed
        // for the current record, so the table must still stand on this course.
        m.EffectifRequis = c.Effectif != 0 ? c.Effectif : EffectifCalculeCoursCourant();
        // A placed course is searched on the weeks it really occupies, an unplaced one on the
        // weeks it is allowed.
        semainesCours = EtatPlace(c.Etat) ? c.SemainesPlacees : c.DomaineSemaines;
        placees = c.SemainesPlacees;
        fraction = c.Genre == kGenreFraction;
        mobile = c.Mobile != 0;
        site = c.Site;
        if (EtatPlace(c.Etat)) placeCours_ = static_cast<int32_t>(c.Place);
        // Only a whole course has fractions to walk, and only if some state is protected. The
        // table is set on the course again first, since the walk starts from the current record.
        if (EtatsCoursProteges != 0 && c.Genre == kGenreCoursEntier && XiAllerA(TableCours, s->Cours.Valeurs[0]))
          ParcourirFractionsDuCours(
              [](void* d) {
                const TypeCours& f = *TableCours;
                // EtatsCoursProteges is a bit mask indexed by state: for state 3, bit 3 decides.
                // Only the two locked states are considered, whatever other bits are set.
                if ((f.Etat == kEtatVerrouille || f.Etat == kEtatVerrouilleSouple) &&
                    ((EtatsCoursProteges >> f.Etat) & 1u) != 0) {
                  static_cast<FractionsProtegees*>(d)->Semaines |= f.SemainesPlacees;
                  static_cast<FractionsProtegees*>(d)->NombreSemaines += f.NombreSemaines;
                }
                return false;
              },
              &protegees, false);
      }
      RestaurerPointeurCours();
    }
    Effectif->setText(QString::number(m.EffectifRequis));
    // Protected weeks leave the search and the rest is limited to the current period: a course on
    // weeks 1-10, with 3-4 protected and a period of 2-8, is searched on 2 and 5-8.
    m.DefinirPeriodeRecherche((semainesCours - protegees.Semaines) & SemainesPeriode);
    // The sessions held by protected fractions are not to be placed again: 10 sessions less 2
    // protected weeks leave 8. The count stops at 0 if the fractions hold more than the course
    // states.
    m.DescriptionRecherche->NombreSeances = static_cast<int32_t>(
        std::max<int64_t>(0, m.DescriptionRecherche->NombreSeances - protegees.NombreSemaines));
    m.InitialiserCumulCours();
    // A course of mobile sessions has its weeks by their number: the period stays in the background.
    DomaineCours->SetDomaineDeFond(mobile ? m.PeriodeCopie : TypeDomaineHebdomadaire{});
    // Three groups of weeks cannot be edited: the locked ones, the course's weeks absent from
    // PeriodeCopie, and weeks already placed outside the period. With a course on 1-10 and
    // PeriodeCopie holding 2 and 5-8, weeks 1, 3, 4, 9 and 10 are closed.
    const TypeDomaineHebdomadaire editables =
        kDomaineComplet - verrouillees - (semainesCours - m.PeriodeCopie) - (placees - SemainesPeriode);
    // A fraction gets an empty active domain, so its weeks are shown but none can be changed.
    DomaineCours->SetDomaineActif(fraction ? TypeDomaineHebdomadaire{} : editables);
    DomaineCours->SetDomaine(m.Periode);
    // In course mode the duration belongs to the course, so it is written in the label and the box
    // is hidden. The factor 2 is the same unit change as in the box's items.
    LabelDuree->setText(platform::VersQString(Traduire(kCleDureeRecherche) + " : " +
                                              TexteHeure(static_cast<int32_t>(m.DescriptionRecherche->Duree) * 2)));
    SaisieDuree->hide();
    CBFamille->setCurrentIndex(0);
    CBRubrique->clear();
    CBRubrique->setEnabled(false);
    siteSurligne_ = site;
  } else {
    m.DefinirPeriodeRecherche(SemainesPeriode - verrouillees);
    m.InitialiserCumulCours();
    DomaineCours->SetDomaineDeFond({});
    DomaineCours->SetDomaineActif(kDomaineComplet - verrouillees);
    DomaineCours->SetDomaine(SemainesPeriode - verrouillees);
    SaisieDuree->show();
    // The last duration chosen is kept, then the default typology's. A value outside 1 to parJour
    // falls back to one hour of slots: with 20 slots a day and 2 per hour, a remembered 24 becomes
    // 2 and selects item 1. The final min covers a day shorter than an hour.
    int32_t duree = DureeChoisie != 0 ? DureeChoisie : DureeTypologieParDefaut();
    if (duree <= 0 || duree > parJour) duree = std::max(Geometrie.CreneauxParHeure, 1);
    duree = std::min(duree, parJour);
    SaisieDuree->setCurrentIndex(duree - 1);
    m.DescriptionRecherche->Duree = static_cast<uint32_t>(duree);
    LabelDuree->setText(TexteDeux(kCleDureeRecherche));
    siteSurligne_ = 0;
  }
  DomaineCumul->SetDomaine(m.SemainesSallesCours);
  DomaineCumul->SetTexteDomaine(m.TexteDecompte);
  // The button that places the course is shown only when the database is open for modification.
  PlacerCreerLeCours->setVisible(reseau::ModeAccesCourant == reseau::ModeModification);
  PlacerCreerLeCours->setEnabled(false);
  GrilleSalles->setEnabled(false);
  (m.PorteeRecherche == 0 ? (modeCours_ ? SallesExtraites : SallesSelectionnees)
                          : m.PorteeRecherche == 1 ? SallesExtraites : ToutesLesSalles)
      ->setChecked(true);
  LibresAuMoinsUneSemaine->setChecked(m.ModeUneSemaine);
  Disposer();
}

// Fills the site box and sets SiteRecherche to match. Item 0 stands for all sites and gives 0, so
// site i of the base is item i + 1. The course's site, when it has one, is chosen in advance. When
// sites are not in use the box is hidden and the criterion stays at 0.
void TFicRechercheSallesLibres::RemplirListeSites(uint32_t siteCours) {
  const bool actifs = SitesDeLaBase().SitesActifs();
  LabelSite->setVisible(actifs);
  CBSite->setVisible(actifs);
  CBSite->clear();
  Moteur().SiteRecherche = 0;
  if (!actifs) return;
  CBSite->addItem(Texte("SupConstTous1"));
  int selection = 0;
  for (int32_t i = 0; i < SitesDeLaBase().NombreSites(); ++i) {
    const uint32_t site = SitesDeLaBase().SiteDIndice(i);
    CBSite->addItem(platform::VersQString(SitesDeLaBase().NomDuSite(site)));
    if (site == siteCours && siteCours != 0) selection = i + 1;
    // The course's site highlighted, the other sites are drawn in red.
    if (siteCours != 0 && site != siteCours) CBSite->setItemData(i + 1, QColor(Qt::red), Qt::ForegroundRole);
  }
  CBSite->setCurrentIndex(selection);
  Moteur().SiteRecherche = selection > 0 ? SitesDeLaBase().SiteDIndice(selection - 1) : 0;
}

// Reloads everything for the current selection, at first showing and whenever the display mode
// asks for it. The order counts: results are dropped first, FormShow reads the course, and only
// then can the site list select its site; filled earlier, it would use the site of the previous
// course.
void TFicRechercheSallesLibres::Rafraichir() {
  LabelMessageAucuneSelection->hide();
  if (modeCours_) {
    const int32_t n = DescriptionSelection != nullptr ? DescriptionSelection->Cours.Nombre : 0;
    const char* cle = nullptr;
    // Only the first reason is shown. The empty case must come first because the next test reads
    // Valeurs[0]; two courses with a protected first one therefore show the access message.
    if (n == 0) cle = "EcrLibreAucuneSelection";
    else if (CoursEnAccesLimitePour(DescriptionSelection->Cours.Valeurs[0]) && !reseau::DroitGererSallesCoursProteges())
      cle = "EcrMenusAccesProteges";
    else if (n >= 2) cle = "EcrLibreRechercheSalleMultiSelection";
    if (cle != nullptr) {
      LabelMessageAucuneSelection2->setText(Texte(cle));
      LabelMessageAucuneSelection->show();
      LabelMessageAucuneSelection->raise();
    }
  }
  const int32_t selectionnees = static_cast<int32_t>(Moteur().RelationsSelectionnees.size());
  SallesSelectionnees->setText(Texte("EcrLibreSallesSelectionnees") + QStringLiteral(" (%1)").arg(selectionnees));
  SallesExtraites->setText(Texte("EcrLibreSallesExtraites") +
                           QStringLiteral(" (%1)").arg(NombreRessourcesDuGenre(kGenreSalle, 2)));
  ToutesLesSalles->setText(Texte("EcrLibreToutesLesSalles") +
                           QStringLiteral(" (%1)").arg(NombreRessourcesDuGenre(kGenreSalle, 1)));
  // Course mode has no scope of selected rooms; Disposer closes the gap left by the hidden button.
  SallesSelectionnees->setVisible(!modeCours_);
  SallesSelectionnees->setEnabled(!modeCours_);
  ToutReinitialiser();
  FormShow();
  RemplirListeSites(modeCours_ ? siteSurligne_ : 0);
  // The grid is shown enabled, yet grilleActive_ is still false, so a click has no effect before a
  // search.
  GrilleSalles->setEnabled(true);
  GrilleSalles->update();
  if (modeCours_ && DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre > 0)
    AfficherFicheCours(DescriptionSelection, false);
}

// Item 0 is one slot, hence the 1 added; with no current item the index is -1 and the result is
// raised to 1. The choice is remembered for the next showing in free mode.
void TFicRechercheSallesLibres::SaisieDureeChange() {
  DureeChoisie = SaisieDuree->currentIndex() + 1;
  if (DureeChoisie <= 0) DureeChoisie = 1;
  Moteur().DescriptionRecherche->Duree = static_cast<uint32_t>(DureeChoisie);
  ToutReinitialiser();
}

// Text that is not a number counts as 0, and so does a negative value. The field is rewritten so
// that it shows the value the engine holds.
void TFicRechercheSallesLibres::EffectifExit() {
  bool ok = false;
  const int v = Effectif->text().toInt(&ok);
  Moteur().EffectifRequis = ok ? std::max(v, 0) : 0;
  Effectif->setText(QString::number(Moteur().EffectifRequis));
  ToutReinitialiser();
}

// Finds the family again by its displayed name and stores its record number, then refills the box
// of sub-families. If the family is not found, FamilleRecherche stays 0 and the box stays empty.
void TFicRechercheSallesLibres::CBFamilleChange() {
  CBRubrique->clear();
  Moteur().FamilleRecherche = 0;
  if (CBFamille->currentIndex() > 0 && TableFamilles != nullptr) {
    XiSauverPosition(TableFamilles);
    if (ChercherFamille(kFamilleSalles, platform::DepuisQString(CBFamille->currentText()))) {
      Moteur().FamilleRecherche = XiNumeroCourant(TableFamilles);
      std::vector<std::string> noms;
      // The callback captures nothing and gets the vector through its untyped argument. The names
      // are collected during the walk and added to the box once it is over.
      ParcourirSousFamillesDeFamille(
          [](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(LireChaineCourte(TableSousFamilles->Nom, 13));
            return false;
          },
          &noms, true);
      for (const std::string& nom : noms) CBRubrique->addItem(platform::VersQString(nom));
    }
    XiRestaurerPosition(TableFamilles);
    CBRubrique->setEnabled(true);
    CBRubrique->setCurrentIndex(0);
  } else {
    CBRubrique->setEnabled(false);
  }
  ToutReinitialiser();
}

void TFicRechercheSallesLibres::SaisieSiteChange() {
  const int i = CBSite->currentIndex();
  // Undoes the shift caused by the item for all sites: item 1 is site 0 of the base.
  Moteur().SiteRecherche = i > 0 ? SitesDeLaBase().SiteDIndice(i - 1) : 0;
  ToutReinitialiser();
}

// Applies an edited period, or refuses an empty one with a message and puts the engine's weeks
// back in the editor. DefinirPeriodeRecherche and InitialiserCumulCours run before
// ToutReinitialiser because the reset displays the course's weeks and count as they stand at that
// moment.
void TFicRechercheSallesLibres::ModificationDomaineCours() {
  TRechercheSallesLibres& m = Moteur();
  const TypeDomaineHebdomadaire periode = DomaineCours->Domaine();
  if (!periode.EstVide()) {
    m.DefinirPeriodeRecherche(periode);
    m.InitialiserCumulCours();
    ToutReinitialiser();
    DomaineCumul->SetDomaine(m.SemainesSallesCours);
    DomaineCumul->SetTexteDomaine(m.TexteDecompte);
  } else {
    controls::OrzMessageDlg(true, Traduire("EcrLibreDomaineDoitPasEtreVide") + " ", "",
                            controls::GM_InformationOuConfirmation, controls::mdbOk);
    DomaineCours->SetDomaine(m.SemainesRecherche);
  }
}

// Runs the search. Capacity, family, site, duration and period were stored in the engine by their
// own handlers; scope, the one-week option and the sub-family are read from the widgets only here.
// The reset comes first so that no row or check from an earlier search survives.
void TFicRechercheSallesLibres::RechercherClick() {
  TRechercheSallesLibres& m = Moteur();
  ToutReinitialiser();
  // 0 is the selected rooms, 1 the extracted rooms, 2 all rooms. Course mode cannot yield 0, even
  // if the hidden button were checked.
  m.PorteeRecherche = SallesSelectionnees->isChecked() && !modeCours_ ? 0 : SallesExtraites->isChecked() ? 1 : 2;
  m.ModeUneSemaine = LibresAuMoinsUneSemaine->isChecked();
  PlacerCreerLeCours->setEnabled(false);
  m.RubriqueRecherche = 0;
  // The sub-family is searched by name inside the chosen family, since the name alone does not say
  // which family it belongs to. If it is not found, the criterion stays 0.
  if (m.FamilleRecherche != 0 && CBRubrique->isEnabled() && CBRubrique->currentIndex() >= 0 && TableSousFamilles != nullptr) {
    XiSauverPosition(TableSousFamilles);
    if (ChercherSousFamille(platform::DepuisQString(CBRubrique->currentText()), m.FamilleRecherche))
      m.RubriqueRecherche = XiNumeroCourant(TableSousFamilles);
    XiRestaurerPosition(TableSousFamilles);
  }
  m.CreerTablesRecherche();
  m.LancerRechercheSallesLibres();
  // Raised only after the search, so the mouse handlers never work on tables that are not filled
  // yet.
  grilleActive_ = true;
  GrilleSalles->setEnabled(true);
  GrilleSalles->update();
  // Rechercher stays disabled until a changed criterion or a refresh goes through
  // ToutReinitialiser.
  Rechercher->setEnabled(false);
  Disposer();
}

// Makes the pressed cell the current place and lists its rooms. Checks are cleared first because
// they belong to the place chosen before, and the totals go back to those of the course alone.
void TFicRechercheSallesLibres::ChoisirPlace(int32_t jour, int32_t creneau) {
  TRechercheSallesLibres& m = Moteur();
  if (!grilleActive_) return;
  m.DecocherTout();
  DomaineCumul->SetDomaine(m.SemainesSallesCours);
  DomaineCumul->SetTexteDomaine(m.TexteDecompteCours);
  PlacerCreerLeCours->setEnabled(false);
  const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
  // The course must end within the day: with 20 slots, a start at 16 for 4 slots fits exactly,
  // while 18 + 4 = 22 does not and leaves no current place.
  if (creneau + m.Duree() > parJour) {
    m.PlaceCourante = kPlaceAucune;
    AfficherLignes(0);
  } else {
    m.PlaceCourante = jour * parJour + creneau;
    AfficherLignes(m.TrierSallesPlace(m.PlaceCourante));
  }
  GrilleSalles->update();
  Disposer();
}

// Follows the mouse during a drag and lists the rooms of each cell passed over. A place without
// rooms, or too late in the day for the duration, clears the lists instead.
void TFicRechercheSallesLibres::GlisserSurPlace(int32_t jour, int32_t creneau) {
  TRechercheSallesLibres& m = Moteur();
  if (!grilleActive_) return;
  const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
  const int32_t place = jour * parJour + creneau;
  // Moves inside the same cell stop here; otherwise the slightest movement after a press would
  // uncheck the rooms and sort them again.
  if (place == m.PlaceCourante) return;
  // While this is set, PlacerEditeurLigne positions the week editor without showing it;
  // RelacherGrille lowers it.
  glissement_ = true;
  if (m.PlaceAvecSalles(place) && creneau + m.Duree() <= parJour) {
    m.DecocherTout();
    m.PlaceCourante = place;
    AfficherLignes(m.TrierSallesPlace(place));
  } else if (m.PlaceCourante != kPlaceAucune) {
    m.DecocherTout();
    m.PlaceCourante = kPlaceAucune;
    AfficherLignes(0);
  }
  PlacerCreerLeCours->setEnabled(false);
  AfficherCumul();
  GrilleSalles->update();
}

void TFicRechercheSallesLibres::RelacherGrille() {
  glissement_ = false;
  for (controls::TOrzStringList* l : {RechercheListeSalles, RechercheListeSalles2, RechercheListeSalles3}) l->update();
}

// Toggles the room of the row, then brings the editor, the totals and the button up to date. If
// the engine refuses the toggle, only the editor is moved, to show that room's weeks.
void TFicRechercheSallesLibres::CliquerLigne(int32_t ligne) {
  TRechercheSallesLibres& m = Moteur();
  if (!m.BasculerCocheRang(ligne)) {
    PlacerEditeurLigne(ligne);
    return;
  }
  // Under this sort order a toggle can move rooms to other rows, so the place is sorted again
  // before the editor looks up its row; a room pointer taken earlier would no longer be reliable.
  if (m.CritereTri() == 1) {
    m.TrierSallesPlace(m.PlaceCourante);
    if (EditeurLigne != nullptr) EditeurLigne->hide();
  }
  PlacerEditeurLigne(ligne);
  AfficherCumul();
  MettreAJourBoutonPlacer();
  for (controls::TOrzStringList* l : {RechercheListeSalles, RechercheListeSalles2, RechercheListeSalles3}) l->update();
}

// Lays the week editor over a row and loads its weeks. An unchecked room shows its free weeks with
// none editable; a checked one shows its given weeks and allows any free week. A row without a
// room hides the editor and forgets the row.
void TFicRechercheSallesLibres::PlacerEditeurLigne(int32_t ligne) {
  const TypeSallePlace* r = nullptr;
  if (SalleDeLigne(ligne, r) == 0 || r == nullptr) {
    EditeurLigne->hide();
    ligneEditee_ = 0;
    return;
  }
  const TypeSalleTrouvee& e = Moteur().SallesTrouveesTable()[r->Entree];
  ligneEditee_ = ligne;
  EditeurLigne->SetSemainesVerrouillees(SemainesVerrouilleesBase());
  // The weeks it is given (its free weeks until checked), every free week editable once checked.
  EditeurLigne->SetDomaineActif(e.Cochee != 0 ? r->SemainesLibres : TypeDomaineHebdomadaire{});
  EditeurLigne->SetDomaine(e.Cochee != 0 ? e.Semaines : r->SemainesLibres);
  const platform::TRect c = RechercheListeSalles2->RectangleCellule(0, ligne - 1 + RechercheListeSalles2->FixedRows());
  // A row scrolled out of view, or cut by the bottom edge, gets no editor, which would otherwise
  // be drawn over the wrong area.
  if (c.Bottom <= c.Top || c.Bottom > RechercheListeSalles2->height() - 2) {
    EditeurLigne->hide();
    return;
  }
  EditeurLigne->setGeometry(c.Left + 2, c.Top + 2, std::max(1, c.Right - c.Left - 4), std::max(1, c.Bottom - c.Top - 4));
  if (!glissement_) EditeurLigne->show();
}

// Stores the edited weeks in the engine's entry for the room, then recomputes the totals. The room
// is looked up again from ligneEditee_, and an unchecked or vanished one is ignored.
void TFicRechercheSallesLibres::ModificationEditeurDomaine() {
  TRechercheSallesLibres& m = Moteur();
  const TypeSallePlace* r = nullptr;
  if (SalleDeLigne(ligneEditee_, r) == 0 || r == nullptr) return;
  TypeSalleTrouvee& e = m.Entree(r->Entree);
  if (e.Cochee == 0) return;
  // Limits the weeks to those when the room is free: an edit of 1-10 with free weeks 1-6 and 9
  // keeps 1-6 and 9.
  e.Semaines = EditeurLigne->Domaine() & r->SemainesLibres;
  m.RecalculerCumulSalles();
  AfficherCumul();
  MettreAJourBoutonPlacer();
  RechercheListeSalles2->update();
}

// Places the course in the checked rooms, or creates it in free mode, then selects it and shows
// its sheet. The button is disabled first so that a second click cannot start another placement,
// and PlacementPossible is asked again because the engine may have changed since the button was
// enabled. After a failure the button stays disabled until the checks or weeks change.
void TFicRechercheSallesLibres::PlacerCreerLeCoursClick() {
  TRechercheSallesLibres& m = Moteur();
  PlacerCreerLeCours->setEnabled(false);
  if (!m.PlacementPossible()) return;
  if (!m.PlacerCoursAvecSalles()) return;
  const uint32_t cours = m.CoursPlace;
  if (modeCours_) {
    SelectionnerListeCours(TListeCours{cours}, true);
    ChoisirModeAffichageCours(3);
  } else {
    InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    AjouterCoursADescription(cours, true, true, DescriptionSelection);
    SelectionnerModeSalle(3);
  }
  AfficherFicheCours(DescriptionSelection, false);
}

void TFicRechercheSallesLibres::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PanelSalleLibre->setGeometry(rect());
  Disposer();
}

// Positions every widget from the size of the panel. Below 700 by 400 the layout stops shrinking
// and is cut off at the edges instead of overlapping.
void TFicRechercheSallesLibres::Disposer() {
  const int largeur = std::max(PanelSalleLibre->width(), 700);
  const int hauteur = std::max(PanelSalleLibre->height(), 400);
  LabelCritereRecherche->setText(QStringLiteral(" ") + Texte(modeCours_ ? "EcrLibreCritereRechercheCours" : "EcrLibreCritereRecherche"));
  // Width left for criteria and results: in a panel of 1000 it is 1000 - 330 - 15 = 655, and the
  // grid runs from 665 to 995.
  const int gauche = largeur - kLargeurGrilleRecherche - 15;
  // Right: the grid under its title.
  LabelChoixPlace->setGeometry(gauche + 10, 0, kLargeurGrilleRecherche, 20);
  GrilleSalles->setGeometry(gauche + 10, 22, kLargeurGrilleRecherche, hauteur - 26);
  // Left: criteria, then results.
  LabelCritereRecherche->setGeometry(0, 0, gauche, 20);
  GroupBoxPeriodeConcernee->setGeometry(0, 24, gauche, 80);
  DomaineCours->setGeometry(8, 20, gauche - 16, 26);
  LabelDuree->setGeometry(8, 52, 160, 20);
  SaisieDuree->setGeometry(170, 50, 90, 22);
  GroupeRechercheSalle->setGeometry(0, 108, gauche, 110);
  int y = 20;
  for (QRadioButton* b : {SallesSelectionnees, SallesExtraites, ToutesLesSalles}) {
    // isHidden tells whether this button itself was hidden; isVisible would also be false before
    // the screen is first shown. The remaining buttons move up by one line.
    if (b->isHidden() && b == SallesSelectionnees) continue;
    b->setGeometry(8, y, 230, 20);
    y += 20;
  }
  LibresAuMoinsUneSemaine->setGeometry(8, 84, 230, 20);
  LabelEffectif->setGeometry(250, 20, 80, 20);
  Effectif->setGeometry(330, 20, 50, 20);
  LabelSite->setGeometry(390, 20, 60, 20);
  CBSite->setGeometry(450, 20, std::max(80, gauche - 460), 20);
  LabelFamille->setGeometry(250, 46, 80, 20);
  CBFamille->setGeometry(330, 46, std::max(80, gauche - 340), 20);
  LabelRubrique->setGeometry(250, 70, 80, 20);
  CBRubrique->setGeometry(330, 70, std::max(80, gauche - 460), 20);
  Rechercher->setGeometry(gauche - 110, 80, 100, 24);
  LabelChoixSalles->setGeometry(0, 222, gauche, 20);
  const int haut = 244;
  const int bas = hauteur - 30;
  PanelRechercheListeSalles->setGeometry(0, haut, gauche, std::max(60, bas - haut - 30));
  const int hp = PanelRechercheListeSalles->height();
  TitreListeSalles->setGeometry(0, 0, gauche, 20);
  const int lignes = RechercheListeSalles->RowCount();
  const int hauteurListes = std::max(40, hp - 20 - kHauteurLigneRecherche - 4);
  // Tells whether the rows exceed the list's height. In a panel 700 high the lists get 354 pixels:
  // a RowCount of 17 gives 19 * 18 = 342 and fits, 18 gives 360 and brings in the right-hand check
  // column.
  const bool defile = (lignes + 2) * kHauteurLigneRecherche > hauteurListes;
  const int l1 = 15 + 90 + 30 + 25 + 4;
  RechercheListeSalles->setGeometry(0, 20, l1, hauteurListes);
  // The weeks take what remains, between 100 and 479 pixels. With 655 on the left and 164 used by
  // the first list, there are 479 without overflow, and 655 - 164 - 40 = 451 with it, which frees
  // the space for the 19-pixel check column.
  const int l2 = std::min(kLargeurSemainesRecherche + 4, std::max(100, gauche - l1 - (defile ? 40 : 2)));
  RechercheListeSalles2->setGeometry(l1, 20, l2, hauteurListes);
  RechercheListeSalles2->FixerLargeurColonne(1, l2 - 4);
  RechercheListeSalles3->setGeometry(l1 + l2, 20, 19, hauteurListes);
  RechercheListeSalles3->setVisible(defile);
  RechercheListeSalles4->setGeometry(l1, 20 + hauteurListes, l2, kHauteurLigneRecherche + 4);
  RechercheListeSalles4->FixerLargeurColonne(1, l2 - 4);
  // The total line keeps the same 2-pixel margins as PeindreSemainesLigne and the row editor, so
  // that each week stands under its own column.
  DomaineCumul->setGeometry(2, 2, std::max(1, l2 - 8), kHauteurLigneRecherche);
  DomaineCumul->show();
  PanelLabelCumul->setGeometry(0, 20 + hauteurListes, l1, kHauteurLigneRecherche + 4);
  PlacerCreerLeCours->setGeometry(gauche - 130, hauteur - 28, 130, 25);
  LabelMessageAucuneSelection->setGeometry(0, 0, largeur, hauteur);
  LabelMessageAucuneSelection2->setGeometry(150, hauteur / 2 - 20, std::max(100, largeur - 300), 40);
}

// ---- The display modes ------------------------------------------------------------------------

shell::TModeAffichage ModeRechercheSallesLibres(bool modeCours) {
  // The callbacks keep no pointer to the widget and go through ficheRecherche, so they do nothing
  // harmful when the screen is closed; modeCours is copied into the one that creates it.
  shell::TModeAffichage m;
  m.Afficher = [modeCours](QWidget* panel, int32_t) {
    if (ficheRecherche != nullptr) return;
    // The rows selected in the room list are the scope of the selected rooms.
    std::vector<uint32_t> relations;
    if (!modeCours) {
      auto& slot = shell::ZoneDonnees.Emplacements[shell::kGenreSalles];
      // The live selection is preferred when the room list can supply it. The set built here is
      // freed after its values are copied, while the memorised set below belongs to the slot and
      // is only read.
      if (slot.Descripteur.SauverSelection) {
        EnsembleCardinaux selection;
        EnsembleInitialiser(selection);
        slot.Descripteur.SauverSelection(selection);
        relations.assign(selection.Valeurs, selection.Valeurs + selection.Nombre);
        EnsembleLiberer(selection);
      } else {
        const EnsembleCardinaux& memorisee = slot.SelectionARestaurer;
        if (memorisee.Valeurs != nullptr) relations.assign(memorisee.Valeurs, memorisee.Valeurs + memorisee.Nombre);
      }
    }
    // Stored before the screen is created because Rafraichir prints the number of selected rooms.
    // Course mode stores an empty list.
    RechercheSalles.RelationsSelectionnees = relations;
    auto* f = new TFicRechercheSallesLibres(modeCours, panel);
    if (panel != nullptr) f->setGeometry(panel->rect());
    f->show();
    f->Rafraichir();
  };
  m.Masquer = [] {
    TFicRechercheSallesLibres* f = ficheRecherche;
    if (f == nullptr) return;
    // The reset clears checks and place tables, so it must run before DetruireTablesRecherche
    // removes the engine's tables.
    f->ToutReinitialiser();
    if (RechercheSalles.DescriptionRecherche != nullptr)
      InitialiserDescriptionCours(kDomaineComplet, RechercheSalles.DescriptionRecherche);
    RechercheSalles.DetruireTablesRecherche();
    if (f->ModeCours()) MasquerFicheCours(DescriptionSelection);
    // Cleared at once so that a new screen can open before the old one is really deleted.
    // deleteLater waits for the event loop, which lets a handler of this widget that is still
    // running finish first.
    ficheRecherche = nullptr;
    f->hide();
    f->deleteLater();
  };
  m.Rafraichir = [](bool) {
    if (ficheRecherche != nullptr) ficheRecherche->Rafraichir();
  };
  // The screen takes the whole area: the list panel has no width, and its height is the work area
  // less 20 pixels, but at least 1.
  m.Dimensionner = [] {
    shell::ZoneTravail& t = shell::Travail;
    t.LargeurPanelListe = 0;
    t.HauteurPanelListe = std::max(1, t.Hauteur - 20);
    if (ficheRecherche != nullptr && ficheRecherche->parentWidget() != nullptr)
      ficheRecherche->setGeometry(ficheRecherche->parentWidget()->rect());
  };
  return m;
}

// Initialises the search module, then registers the screen twice: in free mode among the room
// views and in course mode among the course views. The functions stored build a display mode on
// request, so no widget exists until Afficher is called.
void InstallerRechercheSallesLibres() {
  InitialiserModuleRechercheSallesLibres();
  VuesSalles[7] = [] { return ModeRechercheSallesLibres(false); };
  VuesCours[3] = [] { return ModeRechercheSallesLibres(true); };
}

}  // namespace velcor::ecrans
