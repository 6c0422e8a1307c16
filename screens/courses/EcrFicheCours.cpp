/*
 * Shows the floating sheet that describes the selected courses: seven lists of nodes (subject,
 * then resource kinds), an information panel and an optional legend. A single instance lives in
 * this unit and reads a TDescriptionCours it does not own. Showing it follows a fixed order: fill
 * the rows and texts, restore the row selection, compute the width, then apply it with the height.
 * List callbacks paint from the description on demand, so most changes only need the lists
 * invalidated. Edits and removals leave through service hooks, and InstallerFicheCours connects
 * the sheet to the rest of the program.
 */
#include "screens/courses/EcrFicheCours.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QShortcut>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "controls/MultiListes.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Ressources.h"
#include "grid/GrillesAffichees.h"
#include "grid/DomainesDescription.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/Sites.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "grid/BlocShape.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/Diagnostics.h"
#include "placement/ValPlaces.h"
#include "session/FicheNetClient.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ListeImages.h"
#include "platform/ui/Ressources.h"
#include "screens/courses/EcrAffEnListe.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "platform/ui/Couleurs.h"
#include "shell/ApplicationClient.h"
#include "controls/ObjetDomaine.h"
#include "shell/EcranPrincipal.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::ecrans {

namespace ct = velcor::controls;
namespace pf = velcor::platform;

ServicesFicheCoursType ServicesFicheCours;

namespace {

// The one sheet of the program. The functions below test it for null, since it does not exist
// before the first display or the creation hook, and the destructor sets it back to null.
TFicheCours* ficheCours = nullptr;

// List n shows node kind n - 1: its title key and its rows at creation.
constexpr const char* kTitresListes[kNombreListesFiche] = {"SupConstMati\xE8res2",  "SupConstEnseignants1",
                                                           "SupConstRegroupements1", "SupConstDiplomes2",
                                                           "SupConstTd2",        "SupConstOptions1",
                                                           "SupConstSalles1"};
// Row counts include the title row, so 2 means the title and one line. Remplir replaces them once
// a description holds courses.
constexpr int kLignesCreation[kNombreListesFiche] = {2, 10, 8, 20, 5, 5, 2};
// The widths of columns 2 to 4 are fixed. InitialiserLargeurFiche adds them up and leaves the
// remaining width to column 1, so a change here resizes the whole sheet.
constexpr int kLargeurColonne2 = 120;
constexpr int kLargeurColonne3 = 423;
constexpr int kLargeurColonne4 = 17;
constexpr int kHauteurLigne = 17;

QString TexteFiche(const std::string& cle) { return pf::VersQString(Traduire(cle)); }

QFont PoliceFiche(bool gras, int points = 8) {
  QFont f("Arial");
  f.setPointSize(points);
  f.setBold(gras);
  return f;
}


// Whether a row of the sheet's list (1 subjects, else a resource kind) stands for data the
// connected user does not see while only the visible data are shown; a TD part or option is hidden
// with its class too.
bool NonVisibleUtilisateur(int liste, uint32_t element) {
  // Nothing is hidden when the option is off or when the row carries no element, which spares the
  // table lookup for most paintings.
  if (OptionDonneesVisibles == 0 || element == 0) return false;
  if (liste == 1) return shell::MatiereVisible(element) == 0;
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  // The test reads the current record of the resource table, hence the save and restore around it.
  // A resource that cannot be found counts as visible, because the && stops before the second
  // test.
  const bool cache = XiAllerA(TableRessources, element) && !RessourceCouranteAffichable();
  RestaurerPositionRessources();
  return cache;
}

// The picture of a diagnosis mark (the reason's code), nil for none.
const char* NomImageDiagnostic(uint8_t motif) {
  switch (motif) {
    case 2: return "CADENAS";
    case 3: return "CADENASSOUPLE";
    case 4: return "PROTEGE";
    case 6: return "DIAGNOSTICIC";
    case 11: return "DIAGNOSTICIM";
    case 12: return "DIAGNOSTICMJM";
    case 13: return "DIAGNOSTICMHM";
    case 14: return "DIAGNOSTICDP";
    case 15: return "DIAGNOSTICF";
    case 16: return "DIAGNOSTICMJR";
    case 17: return "DIAGNOSTICMHR";
    // Every code not listed above lands here, including the 19 the legend uses for the site
    // incompatibility, so the result is never a null pointer.
    default: return "DIAGNOSTICST";
  }
}

// The small pictures of the sheet: the kind of a list, padlocks, the diagnosis marks; drawn when the
// program lacks the picture.
void DessinerImageDiagnostic(QPainter& p, int x, int y, uint8_t motif) {
  if (const QImage& image = platform::ImageNommeeGardee(NomImageDiagnostic(motif)); !image.isNull()) {
    p.drawImage(x, y, image);
    return;
  }
  // The fallback changes pen, brush and font. Callers go on drawing with the same painter, so its
  // state is restored at the end.
  p.save();
  QColor fond(255, 255, 255);
  QString lettre;
  switch (motif) {
    case 2: fond = QColor(255, 0, 0); lettre = QStringLiteral("V"); break;
    case 3: fond = QColor(0, 160, 0); lettre = QStringLiteral("V"); break;
    case 4: fond = QColor(0, 0, 128); lettre = QStringLiteral("P"); break;
    case 6: fond = QColor(255, 200, 0); lettre = QStringLiteral("I"); break;
    case 11: fond = QColor(255, 128, 128); lettre = QStringLiteral("M"); break;
    case 12: fond = QColor(255, 160, 160); lettre = QStringLiteral("j"); break;
    case 13: fond = QColor(255, 190, 190); lettre = QStringLiteral("s"); break;
    case 14: fond = QColor(255, 255, 160); lettre = QStringLiteral("D"); break;
    case 15: fond = QColor(200, 255, 200); lettre = QStringLiteral("F"); break;
    case 16: fond = QColor(190, 190, 255); lettre = QStringLiteral("j"); break;
    case 17: fond = QColor(160, 160, 255); lettre = QStringLiteral("s"); break;
    default: fond = QColor(160, 255, 255); lettre = QStringLiteral("S"); break;
  }
  p.setPen(Qt::black);
  p.setBrush(fond);
  // With a one pixel pen, a rectangle of 9 by 11 covers 10 by 12 pixels, which is the size of the
  // text rectangle below and of the legend's pixmap.
  p.drawRect(x, y, 9, 11);
  QFont f("Arial");
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(x, y, 10, 12), Qt::AlignCenter, lettre);
  p.restore();
}

// Marks a list title as subject or resource. Without the named picture, a subject gets a rectangle
// and a resource an ellipse, so the two stay distinct by shape as well as by colour.
void DessinerImageGenre(QPainter& p, int x, int y, bool matiere) {
  if (const QImage& image = platform::ImageNommeeGardee(matiere ? "IMAGEMATIERE" : "IMAGERESSOURCE"); !image.isNull()) {
    p.drawImage(x, y, image);
    return;
  }
  p.save();
  p.setPen(Qt::black);
  p.setBrush(matiere ? QColor(255, 220, 120) : QColor(170, 200, 255));
  if (matiere) p.drawRect(x, y + 2, 11, 9);
  else p.drawEllipse(x, y + 1, 11, 11);
  p.restore();
}

// An unset hook counts as no right to modify.
bool DroitModifierCoursFiche() { return EnvironnementCours.DroitModifierCours && EnvironnementCours.DroitModifierCours(); }

bool ConsultationFiche() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The screen rectangle of the first course's block on the zoom window's main grid: the cells of its
// place for a placed course, its selection template otherwise; empty when the grid shows neither.
QRect RectangleBlocZoomFiche(const TDescriptionCours& d) {
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  // Both the window and its main grid may be absent. An empty rectangle tells the caller there is
  // nothing to avoid.
  if (zoom == nullptr || zoom->Grilles[0] == nullptr || d.Cours.Nombre == 0 || TableCours == nullptr) return {};
  TGrilleZoom* grille = zoom->Grilles[0]->Grille;
  int32_t place = -1, duree = 0;
  SauverPointeurCours();
  // The lookup moves the current record of the course table, so the pointer is saved first and
  // restored on both outcomes. place stays at -1 for a course that is missing or not placed, which
  // leads to the template branch below.
  if (XiAllerA(TableCours, d.Cours.Valeurs[0]) && EtatPlace(TableCours->Etat)) {
    place = static_cast<int32_t>(TableCours->Place);
    duree = static_cast<int32_t>(TableCours->Duree);
  }
  RestaurerPointeurCours();
  if (place >= 0) {
    for (int32_t i = 0; i < grille->NombreRangees(); ++i) {
      const TOrzJourneeRessource* r = grille->Rangee(i);
      // A row covers the slots from its first one up to, but not including, first plus count. A
      // row starting at 20 with 10 slots holds 20 to 29, so place 23 is drawn at offset 3 in it.
      if (place < r->PremierCreneau() || place >= r->PremierCreneau() + r->NombreCreneaux()) continue;
      const pf::TRect c = grille->RectangleCreneaux(r, place - r->PremierCreneau(), duree);
      return QRect(grille->Surface()->mapToGlobal(QPoint(c.Left, c.Top)), QSize(c.Largeur(), c.Hauteur()));
    }
    // A placed course whose row is not on the grid yields nothing. The selection template is not
    // tried for it.
    return {};
  }
  TGabaritMultiple* gabarit = grille->GabaritSelection();
  if (gabarit != nullptr && gabarit->Visible() && gabarit->Shape != nullptr)
    return QRect(gabarit->Shape->mapToGlobal(QPoint(0, 0)), gabarit->Shape->size());
  return {};
}

// A sheet shown over the selected course's block on the zoom window moves to the block's left.
void GarderBlocVisibleFiche(TFicheCours& f) {
  // An extended sheet is left where it is, as is any sheet while no zoom grid is displayed.
  if (!GrilleZoomAffichee() || f.Etendue || f.Description == nullptr) return;
  const QRect bloc = RectangleBlocZoomFiche(*f.Description);
  const QRect cadre = f.frameGeometry();
  if (bloc.isEmpty() || !cadre.intersects(bloc)) return;
  // The sheet's right edge meets the block's left one: a block at x = 500 and a frame 320 wide
  // give x = 180. With a block at x = 200 the result would be negative and is held at 0, so part
  // of the block can stay covered.
  f.move(std::max(0, bloc.left() - cadre.width()), std::max(0, cadre.top()));
}

// Where the sheet first opens: along the right edge of the screen's available area, its top level
// with the main window's data area, so that it covers neither the menus nor the first days of the
// grids (a new window of the system would open at the top left corner, over both).
void PlacerFichePremiereFois(TFicheCours& f) {
  const QScreen* ecran = shell::EcranPrincipal != nullptr ? shell::EcranPrincipal->screen() : QGuiApplication::primaryScreen();
  if (ecran == nullptr) return;
  const QRect disponible = ecran->availableGeometry();
  int haut = disponible.top();
  // The data area gives a usable screen position only once the main window is visible. Until then
  // the top of the available area is kept.
  if (shell::EcranPrincipal != nullptr && shell::EcranPrincipal->isVisible() && shell::EcranPrincipal->ZoneDonnees != nullptr)
    haut = std::max(haut, shell::EcranPrincipal->ZoneDonnees->mapToGlobal(QPoint(0, 0)).y());
  // The frame the window manager adds is not known before the first show: a margin stands for it.
  constexpr int kCadre = 8;
  // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, a sheet 300
  // wide goes to 1920 - 300 - 8 = 1612. The vertical limit works the same way: with a bottom at
  // 1039 and a height of 400, the top cannot exceed 632.
  f.move(std::max(disponible.left(), disponible.right() + 1 - f.width() - kCadre),
         std::min(haut, std::max(disponible.top(), disponible.bottom() + 1 - f.height() - kCadre)));
}

}  // namespace

TFicheCours* FicheCours() { return ficheCours; }

// ---- Creation ---------------------------------------------------------------------------------------

TFicheCours::TFicheCours() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FicheCours"));
  // The sheet appears without taking the keyboard from the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(TexteFiche("EcrFicheCours"));
  // Borrowed pointer: the sheet reads the description, and its destructor does not free it.
  Description = DescriptionSelection;
  // Both sets are filled by MultiListesSurSelection and released in the destructor, so they must
  // be initialised before any list can report a selection.
  EnsembleInitialiser(RessourcesSelectionnees);
  EnsembleInitialiser(PositionsSelectionnees);
  // The order matters: CreerInfos makes PanelInfosEtLegende, which CreerLegende then uses as the
  // parent of the legend.
  CreerListes();
  CreerInfos();
  CreerLegende();
  PanelLegende->hide();
  LegendeVisible = false;
  resize(300, 400);
  // Escape closes the sheet once the user is in it, whichever of its lists has the focus, as it
  // closes a dialog.
  auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // The window context makes the shortcut work from whichever child has the focus. It does nothing
  // while another window is active.
  echap->setContext(Qt::WindowShortcut);
  connect(echap, &QShortcut::activated, this, [this] { MasquerFicheCours(Description); });
}

TFicheCours::~TFicheCours() {
  // Clearing the global here keeps the other functions from using a freed sheet, whichever path
  // deleted it.
  if (ficheCours == this) ficheCours = nullptr;
  blocDeplacement_ = nullptr;
  EnsembleLiberer(RessourcesSelectionnees);
  EnsembleLiberer(PositionsSelectionnees);
}

void TFicheCours::CreerListes() {
  MultiListes = new ct::TMultiListes(this);
  MultiListes->SetListCount(kNombreListesFiche);
  MultiListes->SetColCount(0);
  MultiListes->SetDefaultRowHeight(kHauteurLigne);
  // The title row stays each list's creation row: a press there adds a resource of its kind.
  ct::TOrzOptions options = ct::AvecMultiSelec | ct::AvecCreation | ct::AvecSuppression;
  // The right is read once for this flag, when the lists are created. SupprimerParGlisser asks for
  // it again at each drop.
  if (DroitModifierCoursFiche()) options |= ct::AvecModification;
  MultiListes->SetOrzOptions(options);
  // Each column draws its own title (the kind's picture and name, or the count).
  auto titre = [this](int colonne) {
    return [this, colonne](ct::TOrzStringList* l, int, int, const pf::TRect& r, ct::TListOrzDrawState) {
      DessinerTitre(l, colonne, r);
    };
  };
  MultiListes->AjouterColonne(
      "1", 85, titre(1), titre(1),
      [this](ct::TOrzStringList* l, int, int row, const pf::TRect& r, ct::TListOrzDrawState e) {
        DessinerNom(l, row, r, (e & ct::gdSelected) != 0);
      },
      [this](ct::TOrzStringList* l, int, int, ct::TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        const int liste = MultiListes->NumeroListe(l);
        // List 1, the subject, has no line editor here. For the resource lists the request goes to
        // the service, and is dropped in consultation mode or when no service is set.
        if (liste >= 2 && ServicesFicheCours.EditerLigne && !ConsultationFiche()) ServicesFicheCours.EditerLigne(liste);
      });
  MultiListes->AjouterColonne(
      "2", kLargeurColonne2, titre(2), titre(2),
      [this](ct::TOrzStringList* l, int, int row, const pf::TRect& r, ct::TListOrzDrawState) { DessinerIndicateurs(l, row, r); },
      nullptr);
  MultiListes->AjouterColonne(
      "3", kLargeurColonne3, nullptr, nullptr,
      [this](ct::TOrzStringList* l, int, int row, const pf::TRect& r, ct::TListOrzDrawState) { DessinerSemaines(l, row, r); },
      nullptr);
  MultiListes->AjouterColonne(
      "4", kLargeurColonne4, nullptr, nullptr,
      [this](ct::TOrzStringList* l, int, int row, const pf::TRect& r, ct::TListOrzDrawState) { DessinerFin(l, row, r); },
      nullptr);
  // The week column starts hidden, in step with the button that first offers to extend the sheet.
  // BtnEtendreClick shows it.
  MultiListes->AfficherColonne("3", false);
  for (int n = 1; n <= kNombreListesFiche; ++n) MultiListes->FixerNombreLignes(n, kLignesCreation[n - 1]);
  MultiListes->SurSelection = [this](ct::TOrzCustomList*) { MultiListesSurSelection(); };
  // Accepts every request at this stage. The real conditions depend on where the pointer is
  // released, and SupprimerParGlisser checks them.
  MultiListes->SurRequeteSuppression = [](ct::TOrzCustomList*, ct::TListCoord) { return true; };
  MultiListes->SurSuppression = [this](ct::TOrzCustomList* l) { SupprimerParGlisser(static_cast<ct::TOrzStringList*>(l)); };
  MultiListes->SurAccederInfoFantome = [this](ct::TOrzCustomList* l, int, int row) {
    const TNoeudRessource* n = NoeudDeLigne(MultiListes->NumeroListe(l), row);
    return n != nullptr ? LibelleNoeud(n) : std::string();
  };
  // The colour is computed from the pointer position at the moment of the call, so it can change
  // while the row is dragged.
  MultiListes->SetSurAccederCouleursFantome([this](ct::TOrzCustomList* l, pf::TColor& fond, pf::TColor& forme) {
    const QPoint p = QCursor::pos();
    fond = CouleurFantome(p.x(), p.y(), MultiListes->NumeroListe(l));
    forme = pf::clWhite;
  });
}

void TFicheCours::CreerInfos() {
  PanelInfosEtLegende = new QWidget(this);
  PanelInfos = new QWidget(PanelInfosEtLegende);
  PanelInfos->setAutoFillBackground(true);
  auto* g = new QGridLayout(PanelInfos);
  g->setContentsMargins(4, 3, 4, 3);
  g->setVerticalSpacing(1);
  auto ligne = [&](int i) {
    auto* l = new QLabel(PanelInfos);
    l->setFont(PoliceFiche(false));
    g->addWidget(l, i, 0);
    return l;
  };
  PanelProtection = ligne(0);
  PanelProprietesPlacement = ligne(1);
  PanelSite = ligne(2);
  PanelPeriode = ligne(3);
  PanelHeures = ligne(4);
  PanelEffectif = ligne(5);
  PanelBoutonEtendre = new QWidget(PanelInfos);
  auto* b = new QVBoxLayout(PanelBoutonEtendre);
  b->setContentsMargins(0, 0, 0, 0);
  BtnEtendre = new QToolButton(PanelBoutonEtendre);
  BtnEtendre->setObjectName(QStringLiteral("BtnEtendre"));
  platform::ImageOuTexteBouton(*BtnEtendre, "ETENDREFICHE", QStringLiteral(">>"));
  BtnEtendre->setToolTip(TexteFiche("SupConstEtendre_la_fiche3"));
  BtnMontrerMasquerLegende = new QToolButton(PanelBoutonEtendre);
  BtnMontrerMasquerLegende->setObjectName(QStringLiteral("BtnMontrerMasquerLegende"));
  platform::ImageOuTexteBouton(*BtnMontrerMasquerLegende, "MONTRERLEGENDE", QStringLiteral("?"));
  BtnMontrerMasquerLegende->setToolTip(TexteFiche("EcrFicheCoursHintMontrerLegende"));
  b->addWidget(BtnEtendre);
  b->addWidget(BtnMontrerMasquerLegende);
  b->addStretch();
  // The button column spans the six text lines and stays at the top right, so it takes no line of
  // its own.
  g->addWidget(PanelBoutonEtendre, 0, 1, 6, 1, Qt::AlignRight | Qt::AlignTop);
  QObject::connect(BtnEtendre, &QToolButton::clicked, this, [this] { BtnEtendreClick(); });
  QObject::connect(BtnMontrerMasquerLegende, &QToolButton::clicked, this, [this] { BtnMontrerMasquerLegendeClick(); });
  // The alert e-mail to the course's people: shown to the users who may send e-mails.
  OrzPanelMail = new QWidget(this);
  BtnEnvoyerMail = new QToolButton(OrzPanelMail);
  BtnEnvoyerMail->setObjectName(QStringLiteral("BtnEnvoyerMail"));
  BtnEnvoyerMail->setText(QStringLiteral("@"));
  BtnEnvoyerMail->setToolTip(TexteFiche("EcrFicheCoursEnvoyerMessageAlerte"));
  // Disabled until Remplir has a description for which PreparerMessageAlerte answers true.
  BtnEnvoyerMail->setEnabled(false);
  QObject::connect(BtnEnvoyerMail, &QToolButton::clicked, this, [] { ServicesFicheCours.OuvrirMessageAlerte(); });
  // Adding the panel to this layout makes it a child of PanelBoutonEtendre instead of the sheet.
  // It comes after the stretch, so it sits at the bottom of the column.
  b->addWidget(OrzPanelMail);
  OrzPanelMail->setFixedSize(24, 24);
  OrzPanelMail->setVisible(reseau::DroitEnvoyerMails());
}

void TFicheCours::CreerLegende() {
  PanelLegende = new QWidget(PanelInfosEtLegende);
  PanelLegende->setAutoFillBackground(true);
  QPalette pal = PanelLegende->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 225));
  PanelLegende->setPalette(pal);
  auto* g = new QGridLayout(PanelLegende);
  g->setContentsMargins(4, 4, 4, 4);
  g->setVerticalSpacing(1);
  // Shared by the two helpers below, which capture it by reference and advance it. The calls that
  // follow must therefore stay in display order.
  int ligne = 0;
  auto titre = [&](const char* cle) {
    auto* l = new QLabel(TexteFiche(cle), PanelLegende);
    l->setFont(PoliceFiche(true));
    g->addWidget(l, ligne++, 0, 1, 2);
  };
  auto entree = [&](const QPixmap& image, const std::string& texte) {
    auto* i = new QLabel(PanelLegende);
    i->setPixmap(image);
    auto* t = new QLabel(pf::VersQString(texte), PanelLegende);
    t->setFont(PoliceFiche(false));
    g->addWidget(i, ligne, 0);
    g->addWidget(t, ligne++, 1);
  };
  auto couleur = [](QColor c) {
    QPixmap p(10, 10);
    p.fill(c);
    return p;
  };
  // Uses the same drawing function as the lists, so a mark looks the same in the legend and in a
  // row.
  auto marque = [](uint8_t motif) {
    QPixmap p(10, 12);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    DessinerImageDiagnostic(peintre, 0, 0, motif);
    return p;
  };
  // A transparent pixel for entries explained by text alone. It fills the picture column so that
  // the text lines up with the others.
  auto texteRouge = [](const char* cle) {
    QPixmap p(1, 1);
    p.fill(Qt::transparent);
    (void)cle;
    return p;
  };
  titre("SupConstMatiere7");
  entree(texteRouge(""), Traduire("EcrFicheCoursMatiereRouge") + " " + Traduire("EcrFicheCoursMatiereRougeInfo"));
  entree(couleur(Qt::green), Traduire("EcrFicheCoursVoeuCours"));
  entree(couleur(Qt::red), Traduire("EcrFicheCoursIndispoCours"));
  entree(marque(15), Traduire("EcrFicheCoursJoursFeries"));
  titre("SupConstRessources10");
  entree(texteRouge(""), Traduire("EcrFicheCoursRessourceRouge") + " " + Traduire("EcrFicheCoursRessourceRougeInfo"));
  entree(marque(2), Traduire("EcrFicheCoursRessourceRouge") + " " + Traduire("EcrFicheCoursRessourceVerrouilleeRougeInfo"));
  entree(marque(4), Traduire("EcrFicheCoursRessourceRouge") + " " + Traduire("EcrFicheCoursRessourceProtegeeRougeInfo"));
  entree(couleur(Qt::green), Traduire("EcrFicheCoursVoeuRessource"));
  entree(couleur(Qt::red), Traduire("EcrFicheCoursIndispoRessource"));
  entree(marque(14), Traduire("SupConstPause_d\xE9jeuner3"));
  entree(marque(6), Traduire("EcrFicheCoursIntercours"));
  entree(marque(11), Traduire("EcrFicheCoursIncompatibiliteMatiere"));
  entree(marque(19), Traduire("EcrFicheCoursIncompatibiliteSite"));
  titre("EcrFicheCoursMHRessource");
  entree(marque(16), Traduire("EcrFicheCoursParJour"));
  entree(marque(17), Traduire("EcrFicheCoursParSemaine"));
  titre("EcrFicheCoursMHMatiere");
  entree(marque(12), Traduire("EcrFicheCoursParJour"));
  entree(marque(13), Traduire("EcrFicheCoursParSemaine"));
  entree(texteRouge(""), "< " + Traduire("EcrFicheCoursCapaciteSalleInsuffisanteInfo"));
  titre("EcrFicheCoursEffectifLegende");
  entree(texteRouge(""), Traduire("EcrParametrePreferencesGeneralesAffichageDetailsEffectifs"));
  PanelLegendeSite = new QWidget(PanelLegende);
  auto* s = new QVBoxLayout(PanelLegendeSite);
  s->setContentsMargins(0, 0, 0, 0);
  auto* ls = new QLabel(TexteFiche("EcrFicheCoursSiteLegende"), PanelLegendeSite);
  ls->setFont(PoliceFiche(true));
  auto* ds = new QLabel(TexteFiche("EcrFicheCoursSiteLegendeDetails"), PanelLegendeSite);
  ds->setFont(PoliceFiche(false));
  ds->setWordWrap(true);
  s->addWidget(ls);
  s->addWidget(ds);
  g->addWidget(PanelLegendeSite, ligne++, 0, 1, 2);
  // Set again by InitialiserHauteurFiche, because the sites in use can change after the sheet is
  // created.
  PanelLegendeSite->setVisible(SitesDeLaBase().SitesActifs());
  hauteurLegende_ = PanelLegende->sizeHint().height();
}

// ---- Rows ---------------------------------------------------------------------------------------------

TNoeudRessource* TFicheCours::NoeudDeLigne(int32_t liste, int32_t ligne) const {
  // Row 0 is the title, so it and any row or list out of range give null, as does a missing
  // description. List n holds kind n - 1, and ranks within a kind count from 1 with the title row
  // as rank 1. Row 1 of list 3 is thus rank 2 of kind 2.
  if (Description == nullptr || liste < 1 || liste > kNombreListesFiche || ligne < 1) return nullptr;
  return NoeudRessourceDeGenre(ligne + 1, static_cast<uint8_t>(liste - 1), Description);
}

void TFicheCours::SetBlocDeplacement(TBloc* bloc) {
  // Kept without ownership: whoever moves the block must pass null before freeing it. All the
  // lists are repainted because every row's marks depend on the block's position.
  blocDeplacement_ = bloc;
  MultiListes->InvaliderListes();
}

TMarquesDiagnostic TFicheCours::MarquesLigne(int32_t liste, const TNoeudRessource* noeud) const {
  // No marks are shown unless a block is being moved and both the diagnostics and the place values
  // exist. A non-null node also implies a description, since NoeudDeLigne gives none without it.
  if (blocDeplacement_ == nullptr || noeud == nullptr || Diagnostics == nullptr || ValeursPlaces == nullptr) return {};
  auto* gabarit = dynamic_cast<TGabaritMultiple*>(blocDeplacement_);
  // A multiple template has its own notion of first slot, the one of its shape. Other blocks give
  // PremierCreneau directly. A place outside the diagnosed range gets no marks, which covers a
  // block dragged off the grid.
  const int32_t place = gabarit != nullptr ? gabarit->PremierCreneauForme() : blocDeplacement_->PremierCreneau;
  if (place < 0 || place >= Diagnostics->NombrePlaces()) return {};
  const bool possible = ValeursPlaces->PlacePossible(place) != 0;
  if (liste == 1) {
    // The subject is judged on the weeks really placed when there are any, and on the potential
    // weeks otherwise. DessinerSemaines makes the same choice for the subject row.
    const TypeDomaineHebdomadaire semaines =
        Description->Recapitulatif.Placees != 0 ? Description->Recapitulatif.SemainesPlaceesRecap : Description->Recapitulatif.Potentiel;
    // True as soon as one tolerated week is also a week of the course.
    const bool tolerees = !(Diagnostics->SemainesTolerees(place, kFiltreAucun) & semaines).EstVide();
    return MarquesMatiereFiche(Diagnostics->MotifsCours(place, semaines), possible, tolerees);
  }
  // When diagnostics are kept per resource, the relation plays no part and 0 is passed. Otherwise
  // the node's own relation selects the diagnostic.
  TDiagnostic* d = Diagnostics->DiagnosticRessource(noeud->Ressource, Diagnostics->ParRessource() ? 0 : noeud->Relation, false);
  if (d == nullptr) return {};
  return MarquesRessourceFiche(d->Motifs(place, noeud->SemainesPresence), possible);
}

pf::TColor TFicheCours::CouleurFantome(int x, int y, int32_t listeOrigine) const {
  // The list of origin is tested first, so its colour wins even where a zoom grid lies under the
  // sheet. Then a zoom grid under the pointer gives green, and consultation mode is looked at only
  // when a zoom grid is displayed but not under the pointer.
  const ct::TOrzStringList* origine = MultiListes->GetListe(listeOrigine);
  if (origine != nullptr && origine->rect().contains(origine->mapFromGlobal(QPoint(x, y)))) return pf::clNavy;
  if (GrilleZoomAffichee()) {
    const TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
    if (zoom != nullptr && zoom->GrilleEnPoint(x, y) != 0) return pf::clGreen;
    return ConsultationFiche() ? pf::clNavy : pf::clRed;
  }
  return pf::clRed;
}

// ---- Painting ---------------------------------------------------------------------------------------

void TFicheCours::DessinerTitre(ct::TOrzStringList* l, int col, const pf::TRect& r) {
  QPainter* p = l->Canvas();
  if (p == nullptr) return;
  const int liste = MultiListes->NumeroListe(l);
  if (liste < 1) return;
  p->save();
  p->setFont(PoliceFiche(false));
  if (col == 1) {
    DessinerImageGenre(*p, r.Left + 1, r.Top + 1, liste == 1);
    p->drawText(QRect(r.Left + 16, r.Top, r.Largeur() - 19, r.Hauteur()), Qt::AlignVCenter | Qt::TextSingleLine,
                TexteFiche(kTitresListes[liste - 1]));
  } else if (col == 2) {
    // The title row is not counted: 4 rows show 3. The lower bound keeps a list without rows at 0
    // instead of -1.
    const int nombre = std::max(0, MultiListes->NombreLignes(liste) - 1);
    p->drawText(QRect(r.Left, r.Top, 25, r.Hauteur()), Qt::AlignVCenter | Qt::AlignRight, QString::number(nombre));
  }
  p->restore();
}

void TFicheCours::DessinerNom(ct::TOrzStringList* l, int row, const pf::TRect& r, bool selectionne) {
  QPainter* p = l->Canvas();
  const int liste = MultiListes->NumeroListe(l);
  const TNoeudRessource* n = NoeudDeLigne(liste, row);
  if (p == nullptr || n == nullptr) return;
  p->save();
  QFont f = PoliceFiche(true);
  QColor couleur = selectionne ? QColor(Qt::white) : QColor(Qt::black);
  const TMarquesDiagnostic m = MarquesLigne(liste, n);
  // Later tests override earlier ones. A selected row starts white, a diagnosis turns it red, and
  // a node outside the filter ends up grey even if the diagnosis marked it.
  if (m.NomRouge) couleur = Qt::red;
  if (n->HorsFiltre != 0) couleur = Qt::gray;
  // Right limit of the name, moved left by each sign drawn at the end of the row. With a limit of
  // 203, an eye 12 wide brings it to 189, and the capacity sign to 177.
  int droite = r.Right - 2;
  // While only the visible data are shown, a subject or resource hidden from the user is still
  // listed for the course, in italics and followed by the crossed eye.
  if (NonVisibleUtilisateur(liste, n->Ressource)) {
    f.setItalic(true);
    // Static, so the masked picture is made once, at the first hidden row, and reused for later
    // paintings.
    static const QImage oeil = platform::ImageMasquee(platform::ImageNommeeGardee("OEILBARRE"), pf::clWhite);
    if (!oeil.isNull()) {
      p->drawImage(QPoint(droite - oeil.width(), r.Top + (r.Hauteur() - oeil.height()) / 2), oeil);
      droite -= oeil.width() + 2;
    }
  }
  // A room smaller than the course's headcount.
  if (liste == 7 && Description->Cours.Nombre == 1 && Description->Effectif > 0 && TableRessources != nullptr) {
    // Painting can happen at any time, so the current record of the resource table is put back
    // after the lookup.
    SauverPositionRessources();
    const bool petite = XiAllerA(TableRessources, n->Ressource) && TableRessources->EffectifSaisi > 0 &&
                        static_cast<uint32_t>(TableRessources->EffectifSaisi) < Description->Effectif;
    RestaurerPositionRessources();
    if (petite) {
      p->setPen(Qt::red);
      p->setFont(f);
      p->drawText(QRect(droite - 10, r.Top, 10, r.Hauteur()), Qt::AlignVCenter, QStringLiteral("<"));
      droite -= 12;
    }
  }
  p->setFont(f);
  p->setPen(couleur);
  p->drawText(QRect(r.Left + 5, r.Top, std::max(0, droite - r.Left - 5), r.Hauteur()),
              Qt::AlignVCenter | Qt::TextSingleLine, pf::VersQString(LibelleNoeud(n)));
  p->restore();
}

void TFicheCours::DessinerIndicateurs(ct::TOrzStringList* l, int row, const pf::TRect& r) {
  QPainter* p = l->Canvas();
  const int liste = MultiListes->NumeroListe(l);
  const TNoeudRessource* n = NoeudDeLigne(liste, row);
  if (p == nullptr || n == nullptr) return;
  p->save();
  p->setFont(PoliceFiche(true));
  p->setPen(Qt::black);
  p->drawText(QRect(r.Left, r.Top, 25, r.Hauteur()), Qt::AlignVCenter | Qt::AlignRight,
              pf::VersQString(TexteNombreNoeud(Description, n)));
  const TMarquesDiagnostic m = MarquesLigne(liste, n);
  if (m.ImageGauche != 0) DessinerImageDiagnostic(*p, r.Left + 28, r.Top + 2, m.ImageGauche);
  // The second value of each pair is a distance in pixels back from the column's right edge, not
  // an x position.
  for (const auto& [motif, depuisDroite] : m.ImagesDroite) DessinerImageDiagnostic(*p, r.Right - depuisDroite, r.Top + 2, motif);
  if (m.AvecCouleur) {
    p->setPen(Qt::black);
    p->setBrush(pf::VersQColor(m.Couleur));
    p->drawRect(r.Right - 91, r.Top + 1, 10, std::max(4, r.Hauteur() - 4));
  }
  p->restore();
}

void TFicheCours::DessinerSemaines(ct::TOrzStringList* l, int row, const pf::TRect& r) {
  // The column is hidden while the sheet is folded, and no week editor must be created or shown
  // then.
  if (!Etendue) return;
  const int liste = MultiListes->NumeroListe(l);
  if (liste == 1 && row != 1) return;
  TNoeudRessource* n = NoeudDeLigne(liste, row);
  if (n == nullptr) return;
  // The editor is created at the first painting of the row and kept on the node, so later
  // paintings reuse it. Its Qt parent is the list, which places it in the list's coordinates.
  if (n->Domaine == nullptr) {
    auto* e = new ct::TCustomDomaine(l);
    e->SetCouleurNonSelection(pf::clSilver);
    e->SetCouleurSelection(liste == 1 ? (Description->Recapitulatif.Placees != 0 ? pf::clLime : 0xBD7C42) : pf::clYellow);
    // The callback keeps the node's rank and not its pointer, because the service identifies the
    // edited row by rank.
    const int32_t position = RangNoeud(Description->PremierNoeud, n);
    e->SurPostModificationDomaine = [this, liste, position](QWidget* sender) {
      auto* editeur = static_cast<ct::TCustomDomaine*>(sender);
      if (!ServicesFicheCours.AppliquerEditionSemaines) return;
      // Evaluated when the edit happens, not when the editor is made: 3 for the placed weeks of
      // the subject, 2 for its potential weeks, 4 for a resource. A subject that gets placed
      // between the two therefore uses the right mode.
      const uint8_t mode = liste == 1 ? (Description->Recapitulatif.Placees != 0 ? 3 : 2) : 4;
      ServicesFicheCours.AppliquerEditionSemaines(mode, position, editeur->Domaine());
    };
    n->Domaine = e;
  }
  const TRecapitulatifSemaines& recap = Description->Recapitulatif;
  if (liste == 1) {
    const bool placees = recap.Placees != 0;
    // The three sets must come from the same side, placed or potential. Mixing them would offer
    // weeks for editing that do not belong to the weeks displayed.
    n->Domaine->SetDomaine(placees ? recap.SemainesPlaceesRecap : recap.Potentiel);
    n->Domaine->SetDomaineEditable(placees ? recap.PlaceesLibres : recap.PotentielLibre);
    n->Domaine->SetSemainesHachurees(placees ? recap.PlaceesDiffer : recap.PotentielDiffer);
  } else {
    n->Domaine->SetDomaine(n->SemainesPresence);
    // A resource may be edited on the weeks of the period, and its weeks of absence are hatched.
    n->Domaine->SetDomaineEditable(recap.Periode);
    n->Domaine->SetSemainesHachurees(n->SemainesAbsence);
  }
  // Repeated at every painting, so the editor follows its row when the list scrolls or the column
  // changes. The margin is 2 pixels on each side.
  n->Domaine->setGeometry(r.Left + 2, r.Top + 2, std::max(0, r.Largeur() - 4), std::max(0, r.Hauteur() - 4));
  if (!n->Domaine->isVisible()) n->Domaine->show();
}

void TFicheCours::DessinerFin(ct::TOrzStringList* l, int row, const pf::TRect& r) {
  QPainter* p = l->Canvas();
  if (p != nullptr) p->fillRect(QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()), l->palette().base());
  TNoeudRessource* n = NoeudDeLigne(MultiListes->NumeroListe(l), row);
  // The week column is not painted while the sheet is folded, so DessinerSemaines cannot hide an
  // editor left from the extended state. This column stays displayed in both states and does it.
  if (!Etendue && n != nullptr && n->Domaine != nullptr && n->Domaine->isVisible()) n->Domaine->hide();
}

// ---- Filling and sizes ----------------------------------------------------------------------------

void TFicheCours::Remplir() {
  Description = DescriptionSelection;
  // With no course, the row counts keep their former values. Otherwise a kind without nodes still
  // gets one row, its title, where a resource can be added.
  if (Description != nullptr && Description->Cours.Nombre > 0)
    for (int n = 1; n <= kNombreListesFiche; ++n)
      MultiListes->FixerNombreLignes(n, std::max(1, Description->NombreNoeudsGenre[n - 1]));
  RemplirInfos();
  // The alert e-mail follows the course shown.
  OrzPanelMail->setVisible(reseau::DroitEnvoyerMails());
  // The service is called only when the user holds the right, because && stops at the first false
  // value.
  BtnEnvoyerMail->setEnabled(reseau::DroitEnvoyerMails() && ServicesFicheCours.PreparerMessageAlerte(Description));
}

void TFicheCours::RemplirInfos() {
  // Fills Infos, which InitialiserLargeurFiche then measures. This must run before the width is
  // computed, or the sheet is sized for the former texts.
  RemplirInfosFicheCours(Description, Infos);
  setWindowTitle(pf::VersQString(Infos.Titre));
  QPalette pal = PanelInfos->palette();
  pal.setColor(QPalette::Window, pf::VersQColor(Infos.CouleurInfos));
  PanelInfos->setPalette(pal);
  for (QLabel* l : {PanelProtection, PanelProprietesPlacement, PanelSite, PanelPeriode, PanelHeures, PanelEffectif}) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(lp);
  }
  PanelProtection->setText(pf::VersQString(Infos.Protection));
  PanelProprietesPlacement->setText(pf::VersQString(Infos.ProprietesPlacement));
  PanelSite->setText(pf::VersQString(Infos.Site));
  PanelPeriode->setText(pf::VersQString(Infos.Periode));
  PanelHeures->setText(pf::VersQString(Infos.Heures));
  PanelEffectif->setText(pf::VersQString(Infos.Effectif));
}

void TFicheCours::InitialiserLargeurFiche() {
  // Bold, as DessinerNom draws the names. Measuring with the normal font would give a column too
  // narrow.
  const QFontMetrics mesures(PoliceFiche(true));
  std::vector<std::pair<int32_t, bool>> largeurs;
  if (Description != nullptr)
    for (TNoeudRessource* n = Description->PremierNoeud; n != nullptr; n = n->Suivant)
      if (n->Ressource != 0 && n->Genre != kGenreNoeudMatiere)
        largeurs.emplace_back(mesures.horizontalAdvance(pf::VersQString(LibelleNoeud(n))), n->Genre == kGenreNoeudSalle);
  // The kinds' titles (picture and name) are read whole too.
  const QFontMetrics titres(PoliceFiche(false));
  // The 20 pixels stand for the kind's picture and the margins, as DessinerTitre starts its text
  // 16 pixels in.
  for (const char* cle : kTitresListes) largeurs.emplace_back(titres.horizontalAdvance(TexteFiche(cle)) + 20, false);
  LargeurNoms = LargeurNomsFicheCours(largeurs);
  // Folded, with names 150 wide: 120 + 150 + 17 + 9 = 296. Extended, the week column adds 423 and
  // gives 719. The legend and the information texts can only raise this value.
  int largeur = kLargeurColonne2 + LargeurNoms + (Etendue ? kLargeurColonne3 : 0) + kLargeurColonne4 + 9;
  if (LegendeVisible) largeur = std::max(largeur, PanelLegende->sizeHint().width() + 4);
  const QFontMetrics infos(PoliceFiche(false));
  int texte = 0;
  for (const std::string* s : {&Infos.Periode, &Infos.Heures, &Infos.Effectif, &Infos.Protection, &Infos.ProprietesPlacement})
    texte = std::max(texte, infos.horizontalAdvance(pf::VersQString(*s)));
  if (SitesDeLaBase().SitesActifs()) texte = std::max(texte, infos.horizontalAdvance(pf::VersQString(Infos.Site)));
  largeur = std::max(largeur, texte + 10 + PanelBoutonEtendre->sizeHint().width() + 8);
  // Only recorded here. The window takes this width when InitialiserHauteurFiche runs, so that
  // call has to follow.
  LargeurClient = largeur;
  // Column 1 receives all that the fixed columns leave. A total of 296 gives back exactly 150, and
  // if the information texts raised it to 340, the names get 194.
  MultiListes->FixerLargeurColonne(1, std::max(20, largeur - kLargeurColonne2 - (Etendue ? kLargeurColonne3 : 0) -
                                                       kLargeurColonne4 - 9));
}

void TFicheCours::InitialiserHauteurFiche() {
  PanelSite->setVisible(SitesDeLaBase().SitesActifs());
  PanelLegendeSite->setVisible(SitesDeLaBase().SitesActifs());
  int hauteur = 0;
  // Room for the title of every list, plus one line for those that have one. Four lists with lines
  // and three without need 4 * 36 + 3 * 18 = 198 pixels. Longer lists do not raise the minimum.
  for (int n = 1; n <= kNombreListesFiche; ++n)
    hauteur += (kHauteurLigne + 1) * (MultiListes->NombreLignes(n) < 2 ? 1 : 2);
  const int infos = PanelInfos->sizeHint().height() + (LegendeVisible ? PanelLegende->sizeHint().height() : 0);
  HauteurMinimale = hauteur + infos;
  // The height the user left grows to the minimum only: a sheet as high as the screen would cover
  // the grids it describes.
  resize(LargeurClient, std::max(HauteurMinimale, height()));
  setMinimumHeight(HauteurMinimale);
  // The width is locked to the computed value, so the user can change the height only.
  setFixedWidth(LargeurClient);
  // Called explicitly because Qt sends no resize event when the size stays the same, for instance
  // when the legend opens in a sheet already high enough.
  Disposer();
}

void TFicheCours::Disposer() {
  // The panels are laid out from the bottom up and the lists take the rest. At 400 high with 100
  // of information and no legend, the lists end at 300. In a window too low, the lists shrink to 0
  // instead of getting a negative height.
  const int hInfos = PanelInfos->sizeHint().height();
  const int hLegende = LegendeVisible ? PanelLegende->sizeHint().height() : 0;
  const int bas = hInfos + hLegende;
  MultiListes->setGeometry(0, 0, width(), std::max(0, height() - bas));
  PanelInfosEtLegende->setGeometry(0, std::max(0, height() - bas), width(), bas);
  PanelInfos->setGeometry(0, 0, width(), hInfos);
  PanelLegende->setGeometry(0, hInfos, width(), hLegende);
}

void TFicheCours::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

bool TFicheCours::event(QEvent* e) {
  // Stays above the other windows without taking the focus.
  if (e->type() == QEvent::WindowActivate && !(windowFlags() & Qt::WindowStaysOnTopHint))
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return QWidget::event(e);
}

void TFicheCours::BtnEtendreClick() {
  Etendue = !Etendue;
  platform::ImageOuTexteBouton(*BtnEtendre, Etendue ? "REDUIREFICHE" : "ETENDREFICHE",
                                Etendue ? QStringLiteral("<<") : QStringLiteral(">>"));
  BtnEtendre->setToolTip(TexteFiche(Etendue ? "EcrFicheCoursReduireFiche" : "SupConstEtendre_la_fiche3"));
  MultiListes->AfficherColonne("3", Etendue);
  // The week editors are child widgets, so hiding the column does not by itself hide them. Nodes
  // that were never painted in the extended state have none.
  if (!Etendue && Description != nullptr)
    for (TNoeudRessource* n = Description->PremierNoeud; n != nullptr; n = n->Suivant)
      if (n->Domaine != nullptr) n->Domaine->hide();
  const int gauche = x();
  // Width first, since the height step applies it to the window.
  InitialiserLargeurFiche();
  InitialiserHauteurFiche();
  if (!Etendue) move(std::max(0, gauche), y());
  RafraichirFicheCours();
}

void TFicheCours::BtnMontrerMasquerLegendeClick() {
  LegendeVisible = !LegendeVisible;
  PanelLegende->setVisible(LegendeVisible);
  platform::ImageOuTexteBouton(*BtnMontrerMasquerLegende, LegendeVisible ? "MASQUERLEGENDE" : "MONTRERLEGENDE",
                                QStringLiteral("?"));
  BtnMontrerMasquerLegende->setToolTip(
      TexteFiche(LegendeVisible ? "EcrFicheCoursHintMasquerLegende" : "EcrFicheCoursHintMontrerLegende"));
  // The width step only records its result, so the height step runs again after it to apply the
  // new width along with the legend's height.
  InitialiserHauteurFiche();
  InitialiserLargeurFiche();
  InitialiserHauteurFiche();
}

// ---- Selection and removal ------------------------------------------------------------------------

void TFicheCours::MultiListesSurSelection() {
  // The sets and counts are rebuilt from the rows selected now, not updated. They are filled even
  // when there is no week bar, because the editor is tested for null only after the loop.
  EnsembleVider(RessourcesSelectionnees);
  EnsembleVider(PositionsSelectionnees);
  ComptesSemaines.fill(0);
  if (Description == nullptr) return;
  // The main window's resource week editor (the last of its week bar) follows the selected rows.
  controls::TObjetDomaine* barre = shell::EcranPrincipal != nullptr ? shell::EcranPrincipal->ObjetDomaine : nullptr;
  // The number of editors is used as the index of the last one, so the index counts from 1.
  ct::TCustomDomaine* editeur = barre != nullptr ? barre->GetDomaine(barre->NombreDomaines()) : nullptr;
  const TypeDomaineHebdomadaire editables = Description->Recapitulatif.Periode;
  TypeDomaineHebdomadaire valeur = kDomaineVide, hachurees = kDomaineVide;
  std::string libelle;
  int selectionnes = 0, derniereListe = 0;
  // Starts at 2: the subject is not a resource and does not take part in the selection sets.
  for (int liste = 2; liste <= kNombreListesFiche; ++liste) {
    ct::TOrzStringList* l = MultiListes->GetListe(liste);
    for (int i = 1; i <= l->NombreSelectionnes(); ++i) {
      TNoeudRessource* n = NoeudDeLigne(liste, l->LigneSelectionnee(i));
      if (n == nullptr) continue;
      EnsembleAjouter(n->Ressource, RessourcesSelectionnees);
      EnsembleAjouter(static_cast<uint32_t>(RangNoeud(Description->PremierNoeud, n)), PositionsSelectionnees);
      // Weeks run from 1 to 52, so the element 0 of the array stays unused. Two resources present
      // in weeks 1 to 10 and 5 to 20 give 1 for week 3 and 2 for week 7.
      for (int32_t s = 1; s <= 52; ++s)
        if (n->SemainesPresence.Contient(s)) ++ComptesSemaines[static_cast<size_t>(s)];
      valeur = valeur | n->SemainesPresence;
      // Overwritten by each selected row. The value is used below only when a single row is
      // selected, where it is that row's.
      hachurees = n->SemainesAbsence;
      if (libelle.empty()) {
        const bool groupe = liste == 3 || liste == 4 || liste == 5 || liste == 6;
        libelle = groupe ? LibelleGroupeOuPartieDe(n->Ressource, false, true, true) : NomRessource(n->Ressource);
      }
      ++selectionnes;
      derniereListe = liste;
    }
  }
  if (editeur == nullptr) return;
  // Removed before anything else, so that the counts of a former multiple selection do not appear
  // on a single resource.
  editeur->SurAccederValeurCellule = nullptr;
  editeur->SetOptions(ct::EnsembleOption(ct::Ocd_Rect3d));
  if (selectionnes == 0) {
    editeur->SetDomaineActif(kDomaineVide);
    editeur->SetDomaine(kDomaineVide);
    editeur->SetSemainesHachurees(kDomaineVide);
    editeur->SetLibelle(Traduire("SupConstRessource...4"));
    return;
  }
  editeur->SetDomaineActif(editables);
  editeur->SetDomaine(valeur);
  editeur->SetSemainesHachurees(selectionnes == 1 ? hachurees : kDomaineVide);
  if (selectionnes == 1) {
    editeur->SetLibelle(libelle + " :");
    return;
  }
  // Several resources: each week tells how many of them are present.
  editeur->SetOptions(ct::EnsembleOption(ct::Ocd_Rect3d) | ct::EnsembleOption(ct::Ocd_Nombres));
  // The callback works on its own copy, because the member is reset at each new selection while
  // the editor may repaint at any time.
  const std::array<int32_t, 53> comptes = ComptesSemaines;
  editeur->SurAccederValeurCellule = [comptes, editables](QWidget*, int cellule) {
    return TexteCompteSemaine(cellule >= 1 && cellule <= 52 ? comptes[static_cast<size_t>(cellule)] : 0,
                              cellule >= 1 && cellule <= 52 && editables.Contient(cellule));
  };
  // The title is that of the last list holding a selected row, followed by the total over all
  // lists: two teachers and one room give the rooms' title and (3).
  editeur->SetLibelle(Traduire(kTitresListes[derniereListe - 1]) + " (" + std::to_string(selectionnes) + ") :");
  // Replaces the active weeks set before the single resource test: with several resources no week
  // is active, and the editor serves to show the counts. editables still reaches the cell texts
  // through the callback.
  editeur->SetDomaineActif(kDomaineVide);
}

void TFicheCours::SupprimerParGlisser(ct::TOrzStringList* l) {
  const int liste = MultiListes->NumeroListe(l);
  // Also stops the subject list later on, but not here: a subject may be dropped on a zoom grid,
  // though never removed.
  if (liste < 1 || l->NombreSelectionnes() == 0) return;
  // Only the first selected row is handled, even when several are selected.
  TNoeudRessource* n = NoeudDeLigne(liste, l->LigneSelectionnee(1));
  if (n == nullptr) return;
  const QPoint pointeur = QCursor::pos();
  const uint8_t genre = ServicesZoom.GenreDonnees ? ServicesZoom.GenreDonnees() : 0;
  // Dropped on a zoom grid: shown there, nothing removed.
  if (GrilleZoomAffichee() && FicheGrilleZoom() != nullptr && genre >= kZoomGenreEnseignants && genre <= kZoomGenreCours &&
      FicheGrilleZoom()->GrilleEnPoint(pointeur.x(), pointeur.y()) != 0) {
    const bool cachee = n->Genre == kGenreNoeudMatiere;
    FicheGrilleZoom()->DeposerRessource(n->Ressource, pointeur.x(), pointeur.y(), cachee);
    return;
  }
  // Dropping back anywhere on the sheet removes nothing, nor does consultation mode or the subject
  // list. This comes after the zoom test, so showing a resource on a grid remains possible in
  // these cases.
  if (ConsultationFiche() || liste < 2 || rect().contains(mapFromGlobal(pointeur))) return;
  if (!DroitModifierCoursFiche()) {
    const bool salle = liste == 7;
    // Without the general right, a room may still be removed if no course shown has limited
    // access, or if the user may manage the rooms of protected courses. Other kinds are refused
    // with a message.
    const bool autorisee = salle && (Description->NombreCoursAccesLimite == 0 || reseau::DroitGererSallesCoursProteges());
    if (!autorisee) {
      ct::OrzMessageDlg(true, Traduire("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                        Traduire("EcrFicheCoursModificationImpossible"), ct::GM_Information, ct::mdbOk);
      return;
    }
  }
  // Converts list and row into a rank over all nodes, counting from 1 with the title rows
  // included. With 2 rows in list 1 and 3 in list 2, row 2 of list 3 is 1 + 2 + 3 + 2 = 8.
  int position = 1;
  for (int k = 1; k < liste; ++k) position += MultiListes->NombreLignes(k);
  position += l->LigneSelectionnee(1);
  // The empty first row of a kind holds no resource to remove.
  uint8_t genrePosition = 0;
  if (GenreDePosition(position, Description, genrePosition)) return;
  if (ServicesFicheCours.EnleverRessourceSelection) ServicesFicheCours.EnleverRessourceSelection(position);
}

// ---- Entries ------------------------------------------------------------------------------------------

void SelectionnerCoursRessourceEtLiees() {
  TDescriptionCours* d = DescriptionSelection;
  if (d == nullptr || TableRessources == nullptr || TableCours == nullptr) return;
  // Empties the selection before the walk adds courses to it. Both walks read current records, so
  // a resource must be current in its table when this is called.
  InitialiserDescriptionCours(SemainesFiltreTravail(), d);
  SauverPointeurCours();
  ParcourirRessourceEtLieesObjet(true, false, [d] {
    ParcourirCoursRessourceCouranteParMethode(
        [d](void*) {
          AjouterCoursCourantADescription(false, kDomaineVide, false, false, d);
          return false;
        },
        nullptr, false, TypeDomaineHebdomadaire{}, true);
    return false;
  });
  RestaurerPointeurCours();
  // The week sets and constraints are derived from the courses collected, so they come after the
  // walk and before the sheet reads them.
  CalculerDomainesDescription(d);
  ChargerContraintesDescription(d);
  AfficherFicheCours(d, true);
  for (TGrilleZoom* g : GrillesAffichees()) g->RedessinerCours(d->Cours);
}

void AfficherFicheCours(TDescriptionCours* description, bool masquerSiVide) {
  // A tracked form: a disconnection or the program's end closes and frees it.
  if (ficheCours == nullptr) CreerFiche(ficheCours);
  TFicheCours& f = *ficheCours;
  f.Description = description != nullptr ? description : DescriptionSelection;
  // Filling and measuring read resource names and capacities. The caller finds its current
  // resource unchanged at the end.
  SauverPositionRessources();
  f.MultiListes->ViderSelections();
  const bool avecCours = f.Description != nullptr && f.Description->Cours.Nombre > 0;
  if (avecCours || !masquerSiVide) {
    // Each step needs the previous one: the rows must exist before they can be selected again, and
    // the texts must be filled before they are measured.
    f.Remplir();
    ReselectionnerRessourcesFicheCours();
    f.InitialiserLargeurFiche();
    f.InitialiserHauteurFiche();
    if (!f.isVisible()) {
      // The position is computed for the first display only. Later ones reopen the sheet where the
      // user left it.
      if (!f.Placee) PlacerFichePremiereFois(f);
      f.Placee = true;
      f.show();
      // Done after show(), since the window's frame enters frameGeometry() only once the system
      // has added it.
      GarderBlocVisibleFiche(f);
    }
    f.MultiListes->InvaliderListes();
    f.update();
  } else {
    f.hide();
  }
  RestaurerPositionRessources();
}

void MettreAJourFicheCours(TDescriptionCours* description) {
  // Never creates the sheet. A hidden one is refilled too, but stays hidden.
  if (ficheCours == nullptr) return;
  TFicheCours& f = *ficheCours;
  const bool visible = f.isVisible();
  f.MultiListes->ViderSelections();
  f.Description = description != nullptr ? description : DescriptionSelection;
  if (f.Description != nullptr && f.Description->Cours.Nombre > 0) f.Remplir();
  // The visibility is the one noted at the start. Without the test on the application state, an
  // update in the background would bring the sheet above other programs.
  if (visible && QGuiApplication::applicationState() == Qt::ApplicationActive) {
    f.show();
    f.update();
  }
}

// The parameter is ignored. The sheet is hidden and not freed, so its position and height remain
// for the next display.
void MasquerFicheCours(TDescriptionCours*) {
  if (ficheCours == nullptr) return;
  SauverPositionRessources();
  ficheCours->hide();
  ficheCours->MultiListes->ViderSelections();
  RestaurerPositionRessources();
}

void RafraichirFicheCours() {
  if (ficheCours == nullptr) return;
  // Repaints the rows and rewrites the texts, without touching row counts or sizes. A change in
  // the number of nodes needs Remplir.
  ficheCours->MultiListes->InvaliderListes();
  ficheCours->RemplirInfos();
}

void ReselectionnerRessourcesFicheCours() {
  if (ficheCours == nullptr || ficheCours->Description == nullptr) return;
  TFicheCours& f = *ficheCours;
  f.MultiListes->ViderSelections();
  // A copy is needed, because MultiListesSurSelection empties the original set when it rebuilds
  // it.
  const std::vector<uint32_t> gardees(f.RessourcesSelectionnees.Valeurs,
                                      f.RessourcesSelectionnees.Valeurs + f.RessourcesSelectionnees.Nombre);
  for (uint32_t ressource : gardees) {
    for (int liste = 2; liste <= kNombreListesFiche; ++liste) {
      const int lignes = f.MultiListes->NombreLignes(liste);
      for (int ligne = 1; ligne < lignes; ++ligne) {
        const TNoeudRessource* n = f.NoeudDeLigne(liste, ligne);
        // No stop at the first match: a resource listed on several rows is selected on all of
        // them.
        if (n != nullptr && n->Ressource == ressource) f.MultiListes->GetListe(liste)->SelectionnerLigne(ligne);
      }
    }
    // With several courses only the first one is restored.
    if (f.Description->Cours.Nombre > 1) break;
  }
  f.MultiListes->InvaliderListes();
  // Rebuilds the sets from the rows just selected, so a resource no longer listed drops out of
  // them.
  f.MultiListesSurSelection();
}

void ReafficherFicheCoursSurActivation() {
  if (DescriptionSelection == nullptr || DescriptionSelection->Cours.Nombre == 0) return;
  // The sheet comes back only where courses are being worked on: the course display or a zoom
  // grid. An empty selection has already returned above, so the sheet is never shown without a
  // course.
  const bool cours = shell::ZoneDonnees.GenreCourant == shell::kGenreCours;
  if (cours || GrilleZoomAffichee()) AfficherFicheCours(DescriptionSelection, false);
}

void LibererFicheCours() {
  if (ficheCours == nullptr) return;
  if (DetruireFiche(ficheCours)) {
    LibererDifferes();
  } else {
    // Taken when DetruireFiche returns false: the sheet is then deleted at once instead of with
    // the deferred forms.
    delete ficheCours;
    ficheCours = nullptr;
  }
}

void InstallerFicheCours() {
  CrochetsFicheCours.Afficher = [](bool masquerSiVide) { AfficherFicheCours(DescriptionSelection, masquerSiVide); };
  CrochetsFicheCours.Masquer = [] { MasquerFicheCours(DescriptionSelection); };
  CrochetsFicheCours.BlocDeplacement = [](TBloc* bloc) {
    // The hooks look at ficheCours when they are called, not when they are installed, so they can
    // be set before the sheet exists.
    if (ficheCours != nullptr) ficheCours->SetBlocDeplacement(bloc);
  };
  CrochetsFicheCours.Rafraichir = &RafraichirFicheCours;
  CrochetsDescriptionCours.MultiSelectionListesFiche = [](bool avecMultiSelection) {
    if (ficheCours == nullptr) return;
    // Reads the options in force and changes the one bit, so that creation, removal and
    // modification keep the state given by CreerListes.
    ct::TOrzOptions o = ficheCours->MultiListes->OrzOptions();
    o = avecMultiSelection ? (o | ct::AvecMultiSelec) : (o & ~ct::AvecMultiSelec);
    ficheCours->MultiListes->SetOrzOptions(o);
  };
  CrochetsDescriptionCours.RafraichirNombresListesFiche = [] {
    if (ficheCours != nullptr) ficheCours->Remplir();
  };
  shell::Crochets.ReafficherFicheCoursSurActivation = &ReafficherFicheCoursSurActivation;
  // A base loaded: the sheet exists from then on, hidden until a selection shows it.
  reseau::CrochetsNet.CreerFicheCours = [] {
    // Tested for null so that loading another base reuses the existing sheet.
    if (ficheCours == nullptr) CreerFiche(ficheCours);
  };
  ServicesExtractionMatieres.CacherFicheCours = [] { MasquerFicheCours(DescriptionSelection); };
  AfficherFicheCoursSelection = [] { AfficherFicheCours(DescriptionSelection, true); };
  shell::Crochets.OublierFichesSuivies = [] {
    // The course sheet is the tracked form built so far; the pop-ups come with their own forms.
    if (ficheCours != nullptr) {
      ficheCours->hide();
      // Freed with the other deferred forms, never inside an event under way.
      if (!DetruireFiche(ficheCours)) DifererLiberation(ficheCours);
    }
  };
}

}  // namespace velcor::ecrans
