/*
 * Runs the import dialog, in which a text file or the clipboard's text is previewed in a grid, its
 * columns are matched to fields, and the data are then imported. The settings live in the shared
 * catalogue reached through L(): the format controls write them there, and loading a format copies
 * them back to the controls. A preview and a real import take the same path, Importer, which hands
 * the source to Run; a preview fills the shared cell table that the grid's painters and the hint
 * read. Run reports back through callbacks while the pass is still going, so closing after an
 * import is only noted there and done once Run has returned. QueryFormShow must come first and
 * answer true, then FormShow, then exec, as ImporterDonnees does.
 */
#include "exchange/import/EcrImport.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <filesystem>

#include "controls/OrzStringList.h"
#include "controls/Progression.h"
#include "controls/VclDialogue.h"
#include "courses/ExtractionRessources.h"
#include "courses/Matieres.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "exchange/PressePapier.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/import/CellulesImport.h"
#include "foundation/Registre.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/TrisListes.h"
#include "screens/services/ServicesAffichage.h"
#include "screens/students/EcrAffEleves.h"
#include "shell/CommandesMenus.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobales.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/ModesAffichage.h"

namespace velcor::echange {

namespace {

// The direction given to the catalogue's calls here: positions, activity and availability are read
// and set for import only, so an export mapping is not touched through this alias.
constexpr int32_t I = kSensImportation;

// The data-type list takes the focus as it drops down, however it was opened: the keys typed next
// (arrows, Return) then go to it, and the focus stays there once the list closes.
class ListeTypesDonnees : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    setFocus(Qt::OtherFocusReason);
    QComboBox::showPopup();
  }
};

// The line limit of a preview while the "see everything" box is not ticked. Importer takes 0 as no
// limit, so this must stay above 0.
constexpr int32_t kLignesApercu = 30;
// The diplomas page's display of the links between parts.
constexpr uint8_t kModeLiensParties = 11;

// Dereferences the global list at each call, so the list must exist before the dialog is built and
// until its destructor has run.
TListeDonneesImportExportTS& L() { return *ListeImportExport; }
QString T(const char* cle) { return platform::VersQString(TraduireCle(cle)); }
// Only the last extension goes: "C:/Bases/Defaut.FIM" gives "Defaut", and "a.b.FIM" gives "a.b".
std::string SansDossierNiExtension(const std::string& nom) { return std::filesystem::path(nom).stem().string(); }

std::string Majuscules(std::string s) {
  // The cast to unsigned char is needed because std::toupper is undefined for a negative char,
  // which a byte above 127 can be. The work is done byte by byte, which is enough for comparing
  // extensions and format names.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void Information(const std::string& texte, const std::string& titre = "") {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
}

bool Question(const std::string& texte) {
  // Only an explicit yes gives true; whatever else the box returns counts as a refusal, so callers
  // can put the risky action behind a true answer.
  return controls::OrzMessageDlg(true, texte, "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
         controls::mrYes;
}

// The picture drawn at the right of each heading: a small blue triangle pointing down.
QImage ImageTriangleBleu() {
  // The image is 9 by 5 pixels with a transparent ground, so that the heading shows around the
  // triangle. The vertices (0,0), (8,0) and (4,4) touch its edges, and smoothing is off so that a
  // shape this small keeps sharp sides.
  QImage image(9, 5, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  const QPoint sommets[3] = {QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)};
  p.drawPolygon(sommets, 3);
  return image;
}

// Shared by the measuring and the drawing of the menu entries: if the two used different fonts,
// captions would be cut or leave a gap.
QFont PoliceMenu() { return QFont("Arial", 9); }

// The pop-up of fields, drawn by us: every caption starts after the width of "*" plus 5 pixels, a
// mandatory field's "*" at 3 pixels, so that captions line up whether mandatory or not.
class StyleMenuChamps : public QProxyStyle {
 public:
  // Sizes an entry for what drawControl paints: the width of "*", 5 pixels, the caption, then 5
  // pixels at the right. With a "*" of 5 pixels and a caption of 60 the width is 75: the caption
  // starts at 10 and ends at 70.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator)
      return QProxyStyle::sizeFromContents(type, option, taille, widget);
    const QFontMetrics fm(PoliceMenu());
    QString texte = item->text;
    // The mark is taken off before measuring because room for one "*" is added to every caption;
    // otherwise a mandatory field would be counted as wider than the same caption without the
    // mark.
    if (texte.startsWith("* ")) texte = texte.mid(2);
    return QSize(fm.horizontalAdvance("*" + texte) + 10, fm.height() + 1);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Separators and the other elements of the menu keep the base style's drawing. The same test
    // in sizeFromContents must stay in step, or an entry would be measured one way and drawn
    // another.
    if (element != CE_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator) {
      QProxyStyle::drawControl(element, option, p, widget);
      return;
    }
    const bool choisi = (item->state & State_Selected) != 0;
    // The painter belongs to the caller, so the font and pen set below are undone by the restore
    // at the end.
    p->save();
    p->fillRect(item->rect, item->palette.brush(choisi ? QPalette::Highlight : QPalette::Window));
    p->setFont(PoliceMenu());
    p->setPen(item->palette.color(choisi ? QPalette::HighlightedText : QPalette::WindowText));
    const QFontMetrics fm(PoliceMenu());
    QString texte = item->text;
    if (texte.startsWith("* ")) {
      p->drawText(item->rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "*");
      texte = texte.mid(2);
    }
    // The caption is drawn at the same offset whether or not a "*" was drawn before it, which is
    // what lines the captions up.
    p->drawText(item->rect.adjusted(fm.horizontalAdvance("*") + 5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte);
    p->restore();
  }
};

// Walks the table until the test holds; the current record comes back.
bool UnElement(const void* table, const std::function<bool()>& test) {
  // A null table counts as holding no match. The test takes no argument: it reads the table's
  // current record, which the walk moves.
  if (table == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(table);
  bool trouve = false;
  // The loop's step still runs once after a match, so the cursor already lies past the record
  // found; only the boolean may be used, and the cursor has to be put back by number.
  for (bool b = XiPremier(table, 0); b && !trouve; b = XiSuivant(table, 0)) trouve = test();
  XiAllerA(table, courant);
  return trouve;
}

// True when at least one resource of the given kinds carries an identifier, that is, when its
// first byte is not zero. Capturing the initializer_list copies only a view of the caller's array;
// that holds because UnElement has finished with the test before this call returns.
bool RessourceIdentifiee(std::initializer_list<uint8_t> genres) {
  return UnElement(TableRessources, [genres] {
    return TableRessources->Identifiant[0] != 0 &&
           std::find(genres.begin(), genres.end(), TableRessources->Genre) != genres.end();
  });
}

bool MatiereIdentifiee() {
  // Subjects are tested on IdentifiantExterne, where resources and students are tested on
  // Identifiant.
  return UnElement(TableMatieres, [] { return TableMatieres->IdentifiantExterne[0] != 0; });
}

bool EleveIdentifie() {
  return UnElement(TableEleves, [] { return TableEleves->Identifiant[0] != 0; });
}

bool Contient(const std::vector<int32_t>& v, int32_t n) { return std::find(v.begin(), v.end(), n) != v.end(); }

std::string Q(const char* cle) { return "\"" + TraduireCle(cle) + "\""; }
// Both captions share one pair of quotes, as in "A - B", so that the pair reads as the name of a
// single column.
std::string Q2(const char* cle, const char* autre) {
  return "\"" + TraduireCle(cle) + " - " + TraduireCle(autre) + "\"";
}
std::string Ou() { return " " + TraduireCle("SupConstOu") + " "; }

// n, a blank and the singular or plural text.
std::string Nombre(int32_t n, const std::string& singulier, const std::string& pluriel) {
  // Any count other than 1 takes the plural, 0 included. The callers here test for 0 beforehand
  // and either leave the line out or use a text of their own for it.
  return std::to_string(n) + " " + TraduireCle(n == 1 ? singulier : pluriel);
}

// The line of an entry: the singular or plural text formatted with the count, the none text for 0.
std::string LigneEntree(const TEntreeRapportImport& e) {
  // The "none" text is used as it stands, without a number. The two others receive the count
  // through formatting, whereas Nombre puts it in front of the text.
  if (e.Nombre == 0) return TraduireCle(e.CleAucun);
  return TraduireFormat(e.Nombre == 1 ? e.CleSingulier : e.ClePluriel, {e.Nombre});
}

}  // namespace

// ---- the hint window

TErreurHintWindow::TErreurHintWindow(QWidget* parent) : TKvHintSansAnimation(parent) {}

// Measures the bold title and the plain body separately, each wrapped at largeurMax, and adds a
// small margin: a title of 120 by 14 and a body of 200 by 28 give 206 by 46. The rectangle starts
// at (0,0), and the caller moves it to its place on the screen.
QRect TErreurHintWindow::CalcHintRect(int largeurMax, const std::string& texte) {
  std::string titre, corps;
  controls::SeparerTitre(texte, titre, corps);
  QFont gras = font();
  gras.setBold(true);
  const QRect rt = QFontMetrics(gras).boundingRect(QRect(0, 0, largeurMax, 100000), Qt::TextWordWrap,
                                                   platform::VersQString(titre));
  const QRect rc = corps.empty() ? QRect() : QFontMetrics(font()).boundingRect(QRect(0, 0, largeurMax, 100000),
                                                                               Qt::TextWordWrap, platform::VersQString(corps));
  return QRect(0, 0, std::max(rt.width(), rc.width()) + 6, rt.height() + rc.height() + 4);
}

void TErreurHintWindow::paintEvent(QPaintEvent*) {
  std::string titre, corps;
  controls::SeparerTitre(texte_, titre, corps);
  QPainter p(this);
  p.setPen(Qt::black);
  // QPainter draws a one-pixel outline one pixel beyond the rectangle's width and height, so the
  // rectangle is shrunk by one to keep the right and bottom edges inside the window.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::ToolTipText));
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  p.drawText(rect().adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::TextWordWrap, platform::VersQString(titre));
  p.setFont(font());
  p.drawText(rect().adjusted(2, 16, -2, 0), Qt::AlignLeft | Qt::TextWordWrap, platform::VersQString(corps));
}

// ---- the checks and the report

std::string LignesRefusImport(int32_t donnee) {
  // Words for the user the columns needed, shown when ColonnesImportSuffisantes refuses the
  // mapping. The two work from separate lists, so a change to the accepted fields there calls for
  // a look at the text here.
  const std::string crlf = "\r\n", et = TraduireCle("EcrParametreServeurEt");
  switch (donnee) {
    case kDonneeMatieres: return "- " + Q("SupConstLibelle") + Ou() + Q("SupConstIdentifiant");
    case kDonneeCours:
      return "- " + Q("SupImportExportNomMat") + Ou() + Q("SupImportExportIdentMatiere") + crlf + et + crlf + "- " +
             Q2("SupConstRessource1", "SupConstIdentifiant") + Ou() + Q2("SupConstRessource1", "SupConstNom") + " ";
    case kDonneeLiensParties:
      return "- " + Q("SupConstIdent_partie_1") + Ou() + Q("SupImportExportNomClasse") + ", " +
             Q("SupImportExportNomPartition1") + ", " + Q("SupConstNom_partie_14") + crlf + et + crlf + "- " +
             Q("SupConstIdent_partie_2") + Ou() + Q("SupImportExportNomClasse") + ", " +
             Q("SupImportExportNomPartition2") + ", " + Q("SupConstNom_partie_24");
    case kDonneeModules:
      return "- " + Q("SupImportExportNomCursus") + " " + crlf + et + crlf + "- " + Q("SupImportExportNomMat") + Ou() +
             Q("SupImportExportIdentMatiere");
    default: return "- " + Q("SupConstNom") + Ou() + Q("SupConstIdentifiant");
  }
}

bool ColonnesImportSuffisantes(const TDonneeImportExport& donnee, int32_t nombreColonnes, bool& identifie,
                               std::vector<int32_t>& identifiants) {
  // Both results are reset first, so that a caller never reads the values of an earlier check.
  // Course and link types answer through `identifiants` and leave `identifie` false; the types
  // that go through `simple` do the reverse.
  identifie = false;
  identifiants.clear();
  std::vector<int32_t> places;
  // Only the columns the source has are looked at: a field placed at column 12 of a source of 10
  // columns does not count, since no value would be read for it.
  for (int32_t c = 1; c <= nombreColonnes; ++c)
    if (const TChampImportExport* champ = donnee.ChampEnPosition(I, 0, c)) places.push_back(champ->Numero);
  const auto a = [&](int32_t n) { return Contient(places, n); };
  // The fields that name a type's item, and the one of them that identifies it.
  const auto simple = [&](int32_t nom, int32_t ident) {
    // The identifier alone is enough, and so is the name alone, but `identifie` records which case
    // it was. For subjects, field 3 without field 8 is accepted with `identifie` false, which
    // later lets BtnImporterClick ask for a confirmation.
    identifie = a(ident);
    return a(nom) || a(ident);
  };
  switch (donnee.Numero) {
    case kDonneeMatieres: return simple(3, 8);
    case kDonneeEnseignants: return simple(3, 24);
    case kDonneeRegroupements: return simple(2, 7);
    case kDonneeDiplomes: return simple(3, 13);
    case kDonneeSalles: return simple(2, 10);
    case kDonneeEleves: return simple(2, 23);
    case kDonneeCours:
      // A course refers to several kinds of items, so the identifiers placed are listed one by one
      // rather than summed up in a boolean. With fields 6 and 33 placed the mapping is accepted
      // and the list is {33}.
      for (int32_t n : {32, 33, 34, 35})
        if (a(n)) identifiants.push_back(n);
      return (a(6) || a(32)) && (a(14) || a(15) || a(28) || a(33) || a(34) || a(35));
    case kDonneeLiensParties: {
      for (int32_t n : {11, 12})
        if (a(n)) identifiants.push_back(n);
      // One class field serves both sides of the link. Fields 3, 4, 6 and 12 are enough: the first
      // side is given by its names, the second by its identifier, and the list is {12}. With 11
      // and 12 no class is needed.
      const bool classe = a(3) || a(10);
      return (a(11) || (classe && a(4) && a(6))) && (a(12) || (classe && a(7) && a(9)));
    }
    // One column with a field is enough here, and no identifier is reported.
    case kDonneeModules: return !places.empty();
    default: return false;
  }
}

// True when the base holds items with identifiers of a kind the import refers to, while the
// columns bring no identifier to compare them with. The caller then asks before going on. The
// column test stands first in each condition, so a table is walked only when its answer matters.
bool IdentifiantsNonRapprochables(int32_t donnee, bool identifie, const std::vector<int32_t>& identifiants) {
  const auto a = [&](int32_t n) { return Contient(identifiants, n); };
  switch (donnee) {
    case kDonneeMatieres: return !identifie && MatiereIdentifiee();
    case kDonneeEnseignants: return !identifie && RessourceIdentifiee({kGenreEnseignant});
    case kDonneeRegroupements: return !identifie && RessourceIdentifiee({kGenreGroupe});
    case kDonneeDiplomes: return !identifie && RessourceIdentifiee({kGenreClasse, kGenreTD, kGenreOption});
    case kDonneeSalles: return !identifie && RessourceIdentifiee({kGenreSalle});
    case kDonneeEleves: return !identifie && EleveIdentifie();
    case kDonneeCours:
      // Each kind of item is checked against its own field: 32 for subjects, 34 for classes and
      // their parts, 35 for rooms and 33 for teachers. One missing field whose table holds
      // identifiers is enough to answer true, even when the others are placed.
      if (!a(32) && MatiereIdentifiee()) return true;
      if (!a(34) && RessourceIdentifiee({kGenreClasse, kGenreTD, kGenreOption})) return true;
      if (!a(35) && RessourceIdentifiee({kGenreSalle})) return true;
      return !a(33) && RessourceIdentifiee({kGenreEnseignant});
    case kDonneeLiensParties:
      // Both sides must be identified: a link with only field 11 or only field 12 still counts as
      // lacking an identifier.
      return !(a(11) && a(12)) && RessourceIdentifiee({kGenreClasse, kGenreTD, kGenreOption});
    default: return false;
  }
}

// Builds the report from the entries by rank: the first two have lines of their own, shown even
// for a count of 0, and those from the third on appear only when their count is above 0. Whoever
// fills the entries must therefore keep their order. An empty list is accepted.
std::string MessageFinImport(int32_t donnee, const std::vector<TEntreeRapportImport>& entrees,
                             const TCompteursImport& n, const std::function<void()>& trier) {
  const std::string crlf = "\r\n";
  std::string m;
  const bool cursus = donnee == kDonneeModules;
  if (!entrees.empty()) m += LigneEntree(entrees[0]) + crlf;
  // For modules the curriculum lines are interleaved with the entries: entry 0, curricula created,
  // entry 1, curricula updated. That is why the entries are not written in one loop.
  if (cursus)
    m += (n.NbCursusCrees == 0 ? TraduireCle("EcrImportCursusAucunCree")
                               : Nombre(n.NbCursusCrees, "EcrImportCursus1Cree", "EcrImportCursusCrees")) +
         crlf;
  if (entrees.size() > 1) m += LigneEntree(entrees[1]) + crlf;
  if (cursus) {
    const int32_t c = static_cast<int32_t>(n.CursusMisAJour.size());
    m += (c > 0 ? std::to_string(c) + " " + TraduireCle("EcrImportCursusMAJ") : TraduireCle("EcrImportCursusAucunMAJ")) +
         crlf;
  }
  if (donnee == kDonneeDiplomes && n.NbPartiesModifiees > 0)
    m += Nombre(n.NbPartiesModifiees, "EcrImportPartieMAJ", "EcrImportPartiesMAJ") + crlf;
  std::string suite;
  // Each item ends with a comma, and the last comma is then turned into a full stop: counts of 3,
  // 0 and 1 give two lines, "3 …," and "1 ….". The introducing text is added only when at least
  // one item remains.
  for (size_t i = 2; i < entrees.size(); ++i)
    if (entrees[i].Nombre > 0)
      suite += crlf + Nombre(entrees[i].Nombre, entrees[i].CleSingulier, entrees[i].ClePluriel) + ",";
  if (!suite.empty()) {
    suite.back() = '.';
    m += TraduireCle("EcrImportSuiteMessageFin") + suite;
  }
  // The lists are sorted and redrawn before the report is returned, so that they are already up to
  // date when it is shown. An empty function is allowed and leaves the display alone.
  if (trier) trier();
  if (n.NbNumerosNationauxIgnores > 0)
    m += crlf + TraduireCle("EcrImportNumNationalIgnore1") +
         Nombre(n.NbNumerosNationauxIgnores, "EcrImportElevesS", "EcrImportElevesP") +
         TraduireCle("EcrImportNumNationalIgnore4");
  if (n.NbSitesCrees > 0) m += crlf + Nombre(n.NbSitesCrees, "EcrImportSiteCreeS", "EcrImportSitesCreesP");
  if (n.NbLignesIgnorees > 0)
    m += crlf + Nombre(n.NbLignesIgnorees, "EcrImportLigneIgnoreeS", "EcrImportLignesIgnoreesP");
  return m;
}

// Proposes the data type that matches what the main window shows. The services display is tested
// first, then the general planning, and only then the kind of data shown, because the current kind
// alone does not tell that one of those displays is open.
int32_t DonneeImportProposee() {
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  if (services::AffichageServicesOuvert) {
    switch (services::VueDuGenreDonnees(genre)) {
      case 0: return kDonneeMatieres;
      case 1: return kDonneeEnseignants;
      case 2: return kDonneeDiplomes;
      case 3: return kDonneeSalles;
      default: return kDonneeCours;
    }
  }
  if (shell::CrochetsZone.PlanningGeneralAffiche()) return kDonneeMatieres;
  switch (genre) {
    case shell::kGenreModules:
    case shell::kGenreCursus: return kDonneeModules;
    case shell::kGenreEnseignants: return kDonneeEnseignants;
    case shell::kGenreDiplomes: {
      // Diplomas and the links between parts share one kind, so the page's display mode decides
      // between them. A kind without a page gives an empty host, and a host may have no mode
      // function; both cases end as diplomas.
      const int32_t page = shell::PageDuGenre(genre);
      const shell::HotePageDonnees hote = page >= 0 ? shell::CrochetsZone.Hotes[static_cast<size_t>(page)]()
                                                    : shell::HotePageDonnees{};
      return hote.ModeCourant && hote.ModeCourant() == kModeLiensParties ? kDonneeLiensParties : kDonneeDiplomes;
    }
    case shell::kGenreEleves: return kDonneeEleves;
    case shell::kGenreRegroupements: return kDonneeRegroupements;
    case shell::kGenreSalles: return kDonneeSalles;
    case shell::kGenreCours: return kDonneeCours;
    default: return kDonneeMatieres;
  }
}

// ---- the screen

TFicheImport::TFicheImport(uint8_t source, QWidget* parent)
    : QDialog(parent), Source(source), PressePapier(&PressePapierSysteme()), imageTitre_(ImageTriangleBleu()),
      styleMenu_(std::make_unique<StyleMenuChamps>()) {
  // Builds the controls first, sets up the catalogue for import next, and connects the handlers
  // last, so that the initial values given to the controls set off no preview and write no
  // preference.
  setWindowTitle(T("EcrImportTitre"));
  auto* racine = new QVBoxLayout(this);

  PanelLocalisationFichierImport = new QWidget(this);
  auto* ls = new QHBoxLayout(PanelLocalisationFichierImport);
  ls->setContentsMargins(0, 0, 0, 0);
  LabelTitreFichierAImporter = new QLabel(T("EcrImportSource"), PanelLocalisationFichierImport);
  LabelNomFichier = new QLabel(PanelLocalisationFichierImport);
  BtnChangerSource = new QPushButton(T("EcrImportParcourir"), PanelLocalisationFichierImport);
  ls->addWidget(LabelTitreFichierAImporter);
  ls->addWidget(LabelNomFichier, 1);
  ls->addWidget(BtnChangerSource);
  racine->addWidget(PanelLocalisationFichierImport);

  auto* type = new QHBoxLayout;
  LabelTitreTypeDonneesImport = new QLabel(T("EcrImportChoixDonnees"), this);
  CBChoixDonnees = new ListeTypesDonnees(this);
  CBChoixDonnees->setMaxVisibleItems(16);
  type->addWidget(LabelTitreTypeDonneesImport);
  type->addWidget(CBChoixDonnees, 1);
  racine->addLayout(type);

  PanelFormatImportEtSeparateur = new QWidget(this);
  auto* lf = new QHBoxLayout(PanelFormatImportEtSeparateur);
  lf->setContentsMargins(0, 0, 0, 0);
  auto* separateurs = new QGroupBox(" " + T("EcrImportSelectionTypeImport") + " ", PanelFormatImportEtSeparateur);
  PanelSeparateurChamps = separateurs;
  auto* lsep = new QHBoxLayout(separateurs);
  SelTab = new QRadioButton(T("SupConstTabulation1"), separateurs);
  SelVirgule = new QRadioButton(T("SupConstVirgule1"), separateurs);
  SelEspace = new QRadioButton(T("SupConstEspace1"), separateurs);
  SelPointVirgule = new QRadioButton(T("EcrImportPointVirgule"), separateurs);
  SelAutre = new QRadioButton(T("SupConstAutre1") + " :", separateurs);
  EditAutre = new QLineEdit(separateurs);
  // One character at most, since the catalogue keeps the separator as a single byte.
  EditAutre->setMaxLength(1);
  EditAutre->setFixedWidth(28);
  auto* groupeSeparateur = new QButtonGroup(this);
  // The button ids are the character codes of the separators themselves (tab 9, comma 44, space
  // 32, semicolon 59), which lets SeparateurChoisi store the id directly. 0 means that the
  // character is to be read from the edit box. The order must match the list of buttons in the
  // loop below.
  const int tags[] = {9, 44, 32, 59, 0};
  int i = 0;
  for (QRadioButton* b : {SelTab, SelVirgule, SelEspace, SelPointVirgule, SelAutre}) {
    lsep->addWidget(b);
    groupeSeparateur->addButton(b, tags[i++]);
  }
  lsep->addWidget(EditAutre);
  lf->addWidget(separateurs, 1);
  auto* formats = new QGroupBox(" " + T("SupConstGestion_des_formats3") + " ", PanelFormatImportEtSeparateur);
  auto* lfo = new QHBoxLayout(formats);
  lfo->addWidget(new QLabel(T("SupConstNom_du_format3") + " : ", formats));
  LabelNomFormat = new QLabel(formats);
  lfo->addWidget(LabelNomFormat, 1);
  BtnSaveFormat = new QPushButton(T("SupConstEnregistrer1"), formats);
  BtnLoadFormat = new QPushButton(T("SupConstCharger1"), formats);
  lfo->addWidget(BtnSaveFormat);
  lfo->addWidget(BtnLoadFormat);
  lf->addWidget(formats);
  racine->addWidget(PanelFormatImportEtSeparateur);

  auto* options = new QGroupBox(" " + T("SupConstOptions1") + " ", this);
  PanelOptions = options;
  auto* lo = new QVBoxLayout(options);
  PanelOptionPremiereLigne = new QWidget(options);
  auto* lp = new QHBoxLayout(PanelOptionPremiereLigne);
  lp->setContentsMargins(0, 0, 0, 0);
  ChampsPremiereLigne = new QCheckBox(T("EcrImportChampsLigneUn"), PanelOptionPremiereLigne);
  lp->addWidget(ChampsPremiereLigne);
  lo->addWidget(PanelOptionPremiereLigne);
  PanelModeImportation = new QWidget(options);
  auto* lm = new QVBoxLayout(PanelModeImportation);
  lm->setContentsMargins(0, 0, 0, 0);
  LabelMethodeImport = new QLabel(T("EcrImportMethodeImport"), PanelModeImportation);
  // The keys contain raw bytes written as hexadecimal escapes. Such an escape goes on for as long
  // as hexadecimal digits follow; here the "s" and the "m" end it. A key with a letter from a to f
  // right after the escape would have to be split into two literals.
  RBAjouterDonnees = new QRadioButton(T("SupConstAjouter_les_liens_import\xE9s_aux_liens_exi8"), PanelModeImportation);
  RBRemplacerPartiellementDonnees =
      new QRadioButton(T("SupConstRemplacer_les_liens_des_dipl\xF4mes_rencont7"), PanelModeImportation);
  RBRemplacerTotalementDonnees =
      new QRadioButton(T("SupConstRemplacer_tous_les_liens_par_les_liens_i8"), PanelModeImportation);
  lm->addWidget(LabelMethodeImport);
  auto* groupeMode = new QButtonGroup(this);
  // The ids run from 1 to 3, and the click handler subtracts 1 to get the catalogue's mode: 0
  // adds, 1 replaces in part, 2 replaces everything. MettreAJourFormatImport indexes the same
  // three buttons by that mode, so the order must be kept in both places.
  int tagMode = 1;
  for (QRadioButton* b : {RBAjouterDonnees, RBRemplacerPartiellementDonnees, RBRemplacerTotalementDonnees}) {
    lm->addWidget(b);
    groupeMode->addButton(b, tagMode++);
  }
  lo->addWidget(PanelModeImportation);
  racine->addWidget(options);

  auto* visu = new QHBoxLayout;
  LabelTitreVisualisation = new QLabel(T("EcrImportVisualisation"), this);
  CBToutVisualiser = new QCheckBox(T("EcrImportVoir"), this);
  visu->addWidget(LabelTitreVisualisation);
  visu->addWidget(CBToutVisualiser);
  visu->addStretch(1);
  racine->addLayout(visu);
  auto* zoneListe = new QWidget(this);
  auto* lz = new QGridLayout(zoneListe);
  lz->setContentsMargins(0, 0, 0, 0);
  PanelListeVisualisation = new QLabel(T("EcrImportLectureEnCours"), zoneListe);
  PanelListeVisualisation->setAlignment(Qt::AlignCenter);
  AffListe = new controls::TOrzStringList(zoneListe);
  AffListe->SetOptions(static_cast<controls::TListOptions>(AffListe->Options() | controls::goColSizing));
  AffListe->SetOrzOptions(controls::SansSelection);
  AffListe->ShowHint = true;
  AffListe->controls::TOrzCustomList::Editable = false;
  AffListe->SetFixedRows(1);
  AffListe->setMouseTracking(true);
  // Without tracking, Qt sends mouse moves only while a button is held, and the cell hints would
  // not follow the pointer.
  AffListe->viewport()->setMouseTracking(true);
  // Two filters are needed because mouse events reach the viewport while keys reach the list
  // itself; eventFilter tells them apart by the object.
  AffListe->viewport()->installEventFilter(this);
  AffListe->installEventFilter(this);
  // Marks that a column was just resized. The next call of OuvrirMenuColonne takes -1 as a sign to
  // open nothing, so that releasing the mouse after a resize does not bring up the field menu.
  AffListe->OnColWidthsChanged = [this](controls::TOrzCustomList*) { ColonneMenu = -1; };
  // The "reading" label and the list share one grid cell, so hiding the list during a preview is
  // enough to reveal the label.
  lz->addWidget(PanelListeVisualisation, 0, 0);
  lz->addWidget(AffListe, 0, 0);
  racine->addWidget(zoneListe, 1);

  PanelBoutons = new QWidget(this);
  auto* lb = new QHBoxLayout(PanelBoutons);
  lb->setContentsMargins(0, 0, 0, 0);
  CheckBoxFermerImport = new QCheckBox(T("EcrImportFermerImport"), PanelBoutons);
  CheckBoxFermerImport->setChecked(ParametresUtilisateur().FermerFenetreImportExport() != 0);
  BtnImporter = new QPushButton(T("EcrImportImporter"), PanelBoutons);
  BtnFermer = new QPushButton(T("SupConstFermer"), PanelBoutons);
  lb->addWidget(CheckBoxFermerImport);
  lb->addStretch(1);
  lb->addWidget(BtnImporter);
  lb->addWidget(BtnFermer);
  racine->addWidget(PanelBoutons);

  // Every control is found by its name (the pilot of the real program reaches them so).
  setObjectName("FicheImport");
  const std::pair<QObject*, const char*> noms[] = {
      {LabelNomFichier, "LabelNomFichier"}, {BtnChangerSource, "BtnChangerSource"}, {CBChoixDonnees, "CBChoixDonnees"},
      {SelTab, "SelTab"}, {SelVirgule, "SelVirgule"}, {SelEspace, "SelEspace"}, {SelPointVirgule, "SelPointVirgule"},
      {SelAutre, "SelAutre"}, {EditAutre, "EditAutre"}, {LabelNomFormat, "LabelNomFormat"},
      {BtnSaveFormat, "BtnSaveFormat"}, {BtnLoadFormat, "BtnLoadFormat"}, {ChampsPremiereLigne, "ChampsPremiereLigne"},
      {RBAjouterDonnees, "RBAjouterDonnees"}, {RBRemplacerPartiellementDonnees, "RBRemplacerPartiellementDonnees"},
      {RBRemplacerTotalementDonnees, "RBRemplacerTotalementDonnees"}, {CBToutVisualiser, "CBToutVisualiser"},
      {AffListe, "AffListe"}, {PanelListeVisualisation, "PanelListeVisualisation"},
      {CheckBoxFermerImport, "CheckBoxFermerImport"}, {BtnImporter, "BtnImporter"}, {BtnFermer, "BtnFermer"},
      {PanelModeImportation, "PanelModeImportation"}, {PanelOptions, "PanelOptions"}};
  for (const auto& [o, nom] : noms) o->setObjectName(nom);

  PopupChoixColonne = new QMenu(this);
  PopupChoixColonne->setObjectName("PopupChoixColonne");
  // QWidget::setStyle does not take ownership; the dialog keeps the style alive through
  // styleMenu_.
  PopupChoixColonne->setStyle(styleMenu_.get());
  PopupChoixColonne->setFont(PoliceMenu());
  BulleCellule = new TErreurHintWindow(this);
  BulleCellule->hide();

  // The catalogue for the import direction.
  if (TDonneeImportExport* eleves = L().DonneeParNumero(kDonneeEleves)) eleves->FixerDisponible(I, GestionParEleves());
  // Does nothing when the type or the field is not in the catalogue, so a name that has
  // disappeared goes unnoticed here.
  const auto actif = [](int32_t donnee, const char* champ, bool oui) {
    if (TDonneeImportExport* d = L().DonneeParNumero(donnee))
      if (TChampImportExport* c = ChampParNom(*d, champ)) FixerActif(*c, I, oui);
  };
  actif(kDonneeCours, "ColCoursPondT2", true);
  const bool sites = SitesDeLaBase().GestionSitesActive() != 0;
  actif(kDonneeSalles, "ColSalleSite", sites);
  actif(kDonneeCours, "ColCoursSite", sites);
  // The password column is offered only when the connected user administers the server's profiles.
  // These flags must be set before the type list and the field menu are filled below, since both
  // are made from what is available and active.
  actif(kDonneeEnseignants, "ColProfMotDePasse", reseau::UtilisateurCourantAdministreProfilServeur());
  std::vector<TElementListeDonnees> types;
  L().RemplirListe(I, types);
  // The type's number travels as the item's data. ImportChoisi relies on it, so the order of the
  // items in the box carries no meaning.
  for (const TElementListeDonnees& t : types) CBChoixDonnees->addItem(platform::VersQString(t.Texte), t.Donnee->Numero);
  CBChoixDonnees->setCurrentIndex(-1);
  InitialiserLeMenuPopUp();
  Run.Attacher(L());
  // Both callbacks capture the dialog and are called from within Run, hence while Importer is
  // still on the stack; they must not close the dialog themselves.
  Run.SurRapport = [this](int32_t donnee, const std::vector<TEntreeRapportImport>& entrees) {
    ConstruireMessageFinImport(donnee, entrees);
  };
  Run.SurFinPasse = [this](int32_t donnee) { FinPasse(donnee); };
  // The heading painter reads this global, which points at a member of the dialog; the destructor
  // has to take it back.
  ImageListeDeroulanteImport = &imageTitre_;
  SignalerParametresModifies(false);

  // The handlers.
  connect(BtnChangerSource, &QPushButton::clicked, this, [this] { BtnChangerSourceClick(); });
  // QComboBox::activated is sent for a user's choice only, so the setCurrentIndex calls in the
  // constructor and in QueryFormShow do not come here. The component gets its file name and the
  // menu its fields before the preview starts.
  connect(CBChoixDonnees, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (miseAJour_) return;
    InitialiserChamps();
    MettreAJourPopupChoixColonne();
    SignalerParametresModifies(true);
    PrevisualiserFichierImport(false);
  });
  connect(groupeSeparateur, &QButtonGroup::idClicked, this, [this](int tag) { SeparateurChoisi(tag); });
  // setText sends textChanged too, so the flag is needed when a loaded format fills the box. A
  // character typed while another separator is selected is left aside until "other" is chosen.
  connect(EditAutre, &QLineEdit::textChanged, this, [this] {
    if (!miseAJour_ && SelAutre->isChecked()) SeparateurChoisi(0);
  });
  // `toggled` fires for setChecked as well as for a click; without the test of miseAJour_, loading
  // a format would mark it as modified and start a preview.
  connect(ChampsPremiereLigne, &QCheckBox::toggled, this, [this](bool coche) {
    if (miseAJour_) return;
    L().AvecEntete = coche ? 1 : 0;
    SignalerParametresModifies(true);
    PrevisualiserFichierImport(false);
  });
  connect(groupeMode, &QButtonGroup::idClicked, this, [this](int tag) {
    if (miseAJour_) return;
    L().ModeImport = static_cast<uint8_t>(tag - 1);
    SignalerParametresModifies(true);
  });
  connect(CBToutVisualiser, &QCheckBox::toggled, this, [this] {
    if (!miseAJour_) PrevisualiserFichierImport(false);
  });
  connect(CheckBoxFermerImport, &QCheckBox::toggled, this,
          [](bool coche) { ParametresUtilisateur().SetFermerFenetreImportExport(coche ? 1 : 0); });
  connect(BtnSaveFormat, &QPushButton::clicked, this, [this] { BtnSaveFormatClick(); });
  connect(BtnLoadFormat, &QPushButton::clicked, this, [this] { BtnLoadFormatClick(); });
  connect(BtnImporter, &QPushButton::clicked, this, [this] { BtnImporterClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(PopupChoixColonne, &QMenu::triggered, this, [this](QAction* a) { ChoixChampClick(a->data().toInt()); });
}

TFicheImport::~TFicheImport() {
  // Cleared only if it still points at this dialog's image, so that the picture of another dialog
  // opened meanwhile stays in place.
  if (ImageListeDeroulanteImport == &imageTitre_) ImageListeDeroulanteImport = nullptr;
  DonneeImportChoisie = nullptr;
  // Once the table is gone CelluleImport answers false, so nothing that still asks for a cell gets
  // an old record.
  LibererCellulesImport();
  L().OublierComposants();
}

TDonneeImportExport* TFicheImport::ImportChoisi() const {
  // Gives null while no type is selected, which is a normal state: QueryFormShow leaves it so when
  // the proposed type cannot be imported. The callers have to test for it.
  if (CBChoixDonnees->currentIndex() < 0) return nullptr;
  return L().DonneeParNumero(CBChoixDonnees->currentData().toInt());
}

void TFicheImport::SignalerParametresModifies(bool modifie) {
  FormatModifie = modifie;
  BtnSaveFormat->setEnabled(modifie);
}

bool TFicheImport::QueryFormShow() {
  // Holds back previews until FormShow: the choice of a source below asks for one, and the file
  // would otherwise be read before the format has reached the controls.
  enAffichage_ = true;
  const int32_t propose = DonneeImportProposee();
  // A type that cannot be imported now is not proposed: nothing is selected.
  CBChoixDonnees->setCurrentIndex(L().DonneeEstDisponible(I, propose) ? L().RangDonnee(I, propose) : -1);
  LirePreferenceSession("Fichier Import", NomFichierSource);
  // Joining an empty name adds a trailing separator, "C:/Bases" becoming "C:/Bases/". The path
  // then has a folder but no file name, so the dialog opens in that folder without selecting
  // anything, and the default format below falls in it too.
  if (NomFichierSource.empty() && shell::FicheGlobales != nullptr)
    NomFichierSource = (std::filesystem::path(shell::FicheGlobales->FichierOrz.Repertoire()) / "").string();
  LabelNomFichier->setText(platform::VersQString(NomFichierSource));
  LabelNomFichier->setToolTip(LabelNomFichier->text());
  LirePreferenceSession("Format Import", NomFichierFormat);
  if (NomFichierFormat.empty())
    NomFichierFormat = (std::filesystem::path(NomFichierSource).parent_path() / "Defaut.FIM").string();
  LabelNomFormat->setText(platform::VersQString(SansDossierNiExtension(NomFichierFormat)));
  // Fills the catalogue only; FormShow carries the values to the controls through
  // MettreAJourFormatImport.
  L().ChargerFormat(I, NomFichierFormat);
  if (Source == 1) {
    // For the clipboard no file is asked for, and the dialog opens as long as some text can be
    // read. The text itself is dropped here and read again at the pass.
    const std::optional<std::string> texte = PressePapier->LireTexte();
    return texte.has_value();
  }
  // BtnChangerSourceClick only ever sets this flag to true, so it has to be cleared before the
  // call for the answer to be meaningful.
  ParcoursAnnule = false;
  BtnChangerSourceClick();
  return !ParcoursAnnule;
}

void TFicheImport::FormShow() {
  PanelLocalisationFichierImport->setVisible(Source == 0);
  MettreAJourFormatImport();
  MettreAJourPopupChoixColonne();
  // The screen is never made smaller than its separator group beside the browse button, nor lower
  // than its buttons, options and format panels.
  layout()->activate();
  // TailleMinimale reads the positions and sizes of laid-out controls, which are not settled
  // before the first display unless the layout has been activated just above.
  setMinimumSize(TailleMinimale().expandedTo(minimumSizeHint()));
  enAffichage_ = false;
  PrevisualiserFichierImport(true);
}

void TFicheImport::MettreAJourFormatImport() {
  // From here to the end of the method the handlers of toggled and textChanged return at once: the
  // controls are being copied from the catalogue, not changed by the user.
  miseAJour_ = true;
  ChampsPremiereLigne->setChecked(L().AvecEntete != 0);
  switch (L().Separateur) {
    case 9: SelTab->setChecked(true); break;
    case 32: SelEspace->setChecked(true); break;
    case 44: SelVirgule->setChecked(true); break;
    case 59: SelPointVirgule->setChecked(true); break;
    case 0: SelAutre->setChecked(true); break;
    default:
      // A separator without a button of its own goes into the edit box before "other" is checked.
      // The code 0 has no character to show, so it only checks the button.
      EditAutre->setText(QString(QChar::fromLatin1(static_cast<char>(L().Separateur))));
      SelAutre->setChecked(true);
      break;
  }
  QRadioButton* modes[] = {RBAjouterDonnees, RBRemplacerPartiellementDonnees, RBRemplacerTotalementDonnees};
  // The mode comes from the catalogue, where a loaded format may have set it; a value of 3 or more
  // would index past the array and leaves the buttons as they are.
  if (L().ModeImport < 3) modes[L().ModeImport]->setChecked(true);
  if (ImportChoisi() != nullptr) InitialiserChamps();
  // The separator can be changed only while the catalogue's Type is 2; otherwise it is shown but
  // greyed out.
  for (QWidget* w : std::initializer_list<QWidget*>{SelTab, SelVirgule, SelEspace, SelPointVirgule, SelAutre, EditAutre})
    w->setEnabled(L().Type == 2);
  BtnImporter->setEnabled(true);
  CBToutVisualiser->setEnabled(BtnImporter->isEnabled());
  miseAJour_ = false;
}

// Adapts the dialog to the chosen type: its component receives the current file name, and the
// import modes appear for the links between parts alone. It also runs without a type, and the
// modes are then hidden.
void TFicheImport::InitialiserChamps() {
  TDonneeImportExport* d = ImportChoisi();
  if (TOrzFichierImport* c = d != nullptr ? Run.Composant(d->Numero) : nullptr) c->FixerNomFichier(NomFichierSource);
  const bool liens = d != nullptr && d->Numero == kDonneeLiensParties;
  PanelModeImportation->setVisible(liens);
  const int bord = PanelOptions->contentsMargins().top();
  // The height is that of the heading option, twice the top margin and 17 pixels, with 81 more for
  // the three modes and their label. For a row of 20 and a margin of 20 that is 77, or 158 for
  // links. The minimum size hint takes over when the font needs more.
  hauteurOptions_ = PanelOptionPremiereLigne->sizeHint().height() + 2 * bord + 17 + (liens ? 81 : 0);
  PanelOptions->setFixedHeight(std::max(hauteurOptions_, PanelOptions->minimumSizeHint().height()));
}

void TFicheImport::SeparateurChoisi(int tag) {
  if (miseAJour_) return;
  if (tag != 0) {
    L().Separateur = static_cast<uint8_t>(tag);
  } else {
    // An empty box stores 0, which Importer passes on as an empty separator. A longer text cannot
    // be typed, and only its first byte would be kept.
    const std::string autre = platform::DepuisQString(EditAutre->text());
    L().Separateur = autre.empty() ? 0 : static_cast<uint8_t>(autre[0]);
  }
  SignalerParametresModifies(true);
  PrevisualiserFichierImport(false);
}

void TFicheImport::BtnChangerSourceClick() {
  // DemanderSource, when set, replaces the file dialog; in both cases an empty string stands for a
  // cancelled choice.
  const std::string choisi = DemanderSource ? DemanderSource(NomFichierSource) : [this] {
    QFileDialog dialogue(this, T("EcrImportImporter"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setOption(QFileDialog::ReadOnly);
    dialogue.setNameFilter(platform::VersQString(shell::FiltreDialogue(
        TraduireCle("EcrExporFiltreTexte") + "|*.TXT|" + TraduireCle("EcrExporFiltreTousFichiers") + "|*.*")));
    dialogue.setDefaultSuffix("TXT");
    dialogue.setLabelText(QFileDialog::Accept, T("EcrImportImporter"));
    const std::filesystem::path courant(NomFichierSource);
    dialogue.setDirectory(platform::VersQString(courant.parent_path().string()));
    if (courant.has_filename()) dialogue.selectFile(platform::VersQString(courant.filename().string()));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::string();
    return platform::DepuisQString(dialogue.selectedFiles().front());
  }();
  // A cancel changes neither the source nor the stored preference. The flag is what makes
  // QueryFormShow give up the opening; when the button is clicked later it has no further effect.
  if (choisi.empty()) {
    ParcoursAnnule = true;
    return;
  }
  NomFichierSource = choisi;
  // The comparison ignores case, so "notes.txt" is kept as it is. For any other extension ".TXT"
  // is added after the name rather than put in its place.
  if (Majuscules(std::filesystem::path(choisi).extension().string()) != ".TXT") NomFichierSource += ".TXT";
  LabelNomFichier->setText(platform::VersQString(NomFichierSource));
  LabelNomFichier->setToolTip(LabelNomFichier->text());
  if (TDonneeImportExport* d = ImportChoisi()) Run.Composant(d->Numero)->FixerNomFichier(NomFichierSource);
  EcrirePreferenceSession("Fichier Import", NomFichierSource);
  // Has no effect while the dialog is being opened, since enAffichage_ still holds previews back;
  // FormShow then does the first read.
  PrevisualiserFichierImport(false);
}

// One menu is filled once with the active fields of the available types, and
// MettreAJourPopupChoixColonne then shows only those of the chosen type. The first entry, with the
// tag 0, leaves a column without a field.
void TFicheImport::InitialiserLeMenuPopUp() {
  PopupChoixColonne->clear();
  QAction* aucun = PopupChoixColonne->addAction(T("SupImportExportChampIgnore"));
  aucun->setObjectName("CmpChampNonImporte");
  aucun->setData(0);
  PopupChoixColonne->addSeparator();
  std::vector<TElementListeDonnees> types;
  L().RemplirListe(I, types);
  for (const TElementListeDonnees& t : types) {
    ParcourirChampsSens(*t.Donnee, I, kChampsActifs, true, [&](TChampImportExport& champ) {
      if (champ.EstGroupe) return false;
      QAction* a = PopupChoixColonne->addAction(platform::VersQString(TexteChamp(&champ, 2, I)));
      // Type and field are packed into one tag: type 5 with field 23 gives 1303, and 1303 / 256 is
      // 5 while 1303 % 256 is 23. This holds as long as field numbers stay below 256.
      a->setData(t.Donnee->Numero * 256 + champ.Numero);
      return false;
    });
  }
}

void TFicheImport::MettreAJourPopupChoixColonne() {
  const TDonneeImportExport* d = ImportChoisi();
  for (QAction* a : PopupChoixColonne->actions()) {
    const int tag = a->data().toInt();
    // The "not imported" entry and the separator belong to no type, so they stay visible whatever
    // is chosen.
    if (a->isSeparator() || tag == 0) continue;
    a->setVisible(d != nullptr && tag / 256 == d->Numero);
  }
}

void TFicheImport::PrevisualiserFichierImport(bool force) {
  if (enAffichage_ && !force) return;
  TDonneeImportExport* d = ImportChoisi();
  // Set before the list is rebuilt because the painters take the column titles and the grey of
  // unmapped columns from this global.
  DonneeImportChoisie = d;
  if (d == nullptr) {
    InitialiserLaListeImport(0, 0);
    return;
  }
  // Starts from the highest mapped position, which the pass can raise but not lower. With fields
  // up to column 7, a source of 5 columns still shows 7 and a source of 9 shows 9, so a mapped
  // column beyond the data stays reachable in the grid.
  NombreColonnesFichier = d->PositionMax(I, 0);
  AffListe->hide();
  // repaint draws at once. An ordinary update would wait for the event loop, which does not run
  // again until the pass is over.
  PanelListeVisualisation->repaint();
  Importer(true, CBToutVisualiser->isChecked() ? 0 : kLignesApercu);
  AffListe->show();
}

// Runs one pass, preview or real, with a limit of 0 meaning the whole source. The settings are
// copied from the catalogue into the type's component just before, so a change made in the
// controls needs no other step to reach the reader.
void TFicheImport::Importer(bool apercu, int32_t limite) {
  TDonneeImportExport* d = ImportChoisi();
  if (d == nullptr) return;
  // The hint shows a note from the cell table, which the coming preview makes anew.
  CacherBulle();
  if (limite == 0)
    controls::AfficherProgression(this, TraduireCle(apercu ? "EcrImportLectureEnCours" : "EcrImportImportEnCours"));
  TOrzFichierImport& c = *Run.Composant(d->Numero);
  c.FixerSource(Source);
  c.FixerNomFichier(NomFichierSource);
  c.PressePapier = PressePapier;
  c.FormatFichier = 0;
  c.FixerSeparateur(L().Separateur != 0 ? std::string(1, static_cast<char>(L().Separateur)) : std::string());
  c.FixerEntete(L().AvecEntete != 0);
  c.Mode = L().ModeImport;
  // Neither button can start a second pass or close the dialog while this one is running.
  BtnImporter->setEnabled(false);
  BtnFermer->setEnabled(false);
  // The column count of an import is the last preview's.
  NombreColonnesImport = NombreColonnesFichier;
  const uint8_t code = Run.Importer(*d, apercu, limite, NombreColonnesFichier);
  // A preview counts the columns of the source: the highest it recorded.
  if (apercu) NombreColonnesFichier = NombreColonnesImport;
  controls::FermerProgression();
  // Whether more lines could be seen than the preview shows.
  if (apercu && CellulesImport != nullptr && XiNombre(CellulesImport) > 0) {
    // LigneCourante has moved past the last line read, hence the subtraction. With a limit of 30,
    // a source of 12 lines gives 12 < 30: its end was reached and the box is disabled. A source
    // stopped at 30 leaves it enabled. A ticked box stays enabled so that it can be unticked.
    const int32_t derniere = LigneCourante - 1;
    const bool finAtteinte = limite == 0 || derniere < limite;
    CBToutVisualiser->setEnabled(derniere > kLignesApercu || !finAtteinte || CBToutVisualiser->isChecked());
  }
  if (code != kImportExportTermine) {
    // The clipboard has no name to show, so the messages that quote one receive an empty text.
    const std::string nom = Source == 1 ? std::string() : NomFichierSource;
    if (code == kImportSourceAbsente)
      Information(Source == 1 ? TraduireCle("EcrImportClipboardVide") : TraduireFormat("EcrImportFormatFichierNonExistant", {nom}));
    else if (code == kImportExportErreurFichier)
      Information(TraduireFormat("EcrImportFormatOuvertureImpossible", {nom}));
    else
      Information(TraduireFormat("EcrImportFormatErreurDeLecture", {nom}));
  }
  BtnImporter->setEnabled(true);
  // Must come before the click below: QAbstractButton::click does nothing on a disabled button,
  // and the dialog would then stay open.
  BtnFermer->setEnabled(true);
  // The report callback asked for the closing during the pass. The request is cleared first so
  // that it serves once, and the rest is skipped because the dialog is on its way out.
  if (fermerApresPasse_) {
    fermerApresPasse_ = false;
    BtnFermer->click();
    return;
  }
  if (apercu) {
    int32_t lignes = 0;
    // Index 1 orders the cells by line and then column, so its last record carries the highest
    // line number, which gives the row count without walking the table. An empty or absent table
    // gives 0 lines, and then no columns either.
    if (CellulesImport != nullptr && XiNombre(CellulesImport) > 0 && XiDernier(CellulesImport, 1))
      lignes = CellulesImport->Ligne;
    InitialiserLaListeImport(lignes, lignes > 0 ? NombreColonnesFichier : 0);
  }
}

// Only imports of diplomas and students change the list of diplomas here. The filter is applied
// again when diplomas or groups are on display, and the sort comes after it so that it works on
// the new selection.
void TFicheImport::FinPasse(int32_t donnee) {
  if (donnee != kDonneeDiplomes && donnee != kDonneeEleves) return;
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  if (genre == shell::kGenreDiplomes || genre == shell::kGenreRegroupements)
    ReappliquerExtractionRessources(shell::ZoneDonnees.GenreRessourceListe);
  ecrans::TrierDiplomes(0, true, true);
}

void TFicheImport::InitialiserLaListeImport(int32_t lignes, int32_t colonnes) {
  AffListe->SupprimerColonnes();
  const QFontMetrics fm(AffListe->font());
  const TDonneeImportExport* d = ImportChoisi();
  for (int32_t c = 1; c <= colonnes; ++c) {
    // A column without a field gets a null pointer, and TexteChamp is called with it all the same
    // to obtain a title.
    const TChampImportExport* champ = d != nullptr ? d->ChampEnPosition(I, 0, c) : nullptr;
    const std::string titre = TexteChamp(champ, 2, I);
    // The 50 extra pixels leave room at the right of the title for the drop-down picture.
    const int numero = AffListe->AjouterColonne(std::to_string(c), fm.horizontalAdvance(platform::VersQString(titre)) + 50,
                                                DessinerTitreColonneImport, nullptr, DessinerCelluleImport, nullptr, "");
    // The cell painter fills its cell and cuts its text to it.
    AffListe->FixerDessinDansCellule(numero, true);
  }
  AffListe->SetRowCount(lignes + 1);
  AffListe->viewport()->update();
  colonneSurvolee_ = ligneSurvolee_ = -1;
}

void TFicheImport::OuvrirMenuColonne(int colonne) {
  // ColonneMenu holds the column whose menu was opened, 0 for none, or -1 after a resize. A
  // release on the same heading thus closes the matter instead of opening the menu again, and a
  // release ending a resize is swallowed. Either way the state returns to 0, and the next click
  // opens normally.
  if (colonne == ColonneMenu || ColonneMenu == -1) {
    ColonneMenu = 0;
    return;
  }
  ColonneMenu = colonne;
  const platform::TRect r = AffListe->RectangleCellule(colonne - 1, 0);
  // `popup` returns at once; the choice arrives later in ChoixChampClick, which finds the column
  // in ColonneMenu.
  PopupChoixColonne->popup(AffListe->viewport()->mapToGlobal(QPoint(r.Left, r.Top)));
}

void TFicheImport::ChoixChampClick(int tag) {
  const int32_t c = ColonneMenu;
  // Cleared before anything else, so that the next click on the same heading opens the menu again,
  // even when the choice changes nothing.
  ColonneMenu = 0;
  TDonneeImportExport* d = ImportChoisi();
  if (d == nullptr || c <= 0) return;
  // The field now in the column is released first, position 0 meaning not placed. Choosing that
  // same field again stops here, with no new read. If field 8 sits in column 2 and is chosen for
  // column 5, where field 3 was, field 3 is released and 8 takes position 5.
  if (TChampImportExport* place = d->ChampEnPosition(I, 0, c)) {
    if (tag != 0 && place->Numero == tag % 256) return;
    FixerPosition(*place, I, 0, 0);
  }
  if (tag != 0)
    if (TChampImportExport* champ = ChampParNumero(*d, tag % 256)) FixerPosition(*champ, I, 0, c);
  // The preview rebuilds the grid and so loses its scrolling, which is why the position saved at
  // the last mouse release is put back after it.
  PrevisualiserFichierImport(false);
  // The scroll position of the last release on the list comes back, within the new grid.
  if (AffListe->ColCount() > 0 && AffListe->RowCount() > 1)
    AffListe->FixerTopLeft(std::clamp(premiereColonneSauvee_, 0, AffListe->ColCount() - 1),
                           std::clamp(premiereLigneSauvee_, 1, AffListe->RowCount() - 1));
  SignalerParametresModifies(true);
}

void TFicheImport::BtnImporterClick() {
  TDonneeImportExport* d = ImportChoisi();
  if (d == nullptr) return;
  bool identifie = false;
  std::vector<int32_t> identifiants;
  // The check uses the column count of the last preview, so it judges the mapping against the
  // source as it was last shown.
  if (!ColonnesImportSuffisantes(*d, NombreColonnesFichier, identifie, identifiants)) {
    Information(TraduireCle("EcrImportMessageBtnImporter1") + "\r\n" + LignesRefusImport(d->Numero),
                TraduireCle("EcrImportImportImpossible"));
    return;
  }
  // Asked only when existing identifiers cannot be compared; a refusal leaves the dialog open with
  // nothing imported.
  if (IdentifiantsNonRapprochables(d->Numero, identifie, identifiants) &&
      !Question(TraduireCle("EcrImportMessageBtnImporter2") + "\r\n" + TraduireCle("EcrImportVoulezVousContinuerImport")))
    return;
  Importer(false, 0);
}

// Called by Run at the end of an import. The function passed to MessageFinImport sorts the list
// the main window is showing, whatever type was imported, and then refreshes the display; the
// message box comes after that.
void TFicheImport::ConstruireMessageFinImport(int32_t donnee, const std::vector<TEntreeRapportImport>& entrees) {
  const std::string message = MessageFinImport(donnee, entrees, Run.Compteurs, [] {
    uint8_t attente = 1;
    switch (shell::ZoneDonnees.GenreCourant) {
      case shell::kGenreMatieres: ecrans::TrierMatieres(0, true, true); break;
      case shell::kGenreEnseignants: ecrans::TrierEnseignants(0, true, true); break;
      case shell::kGenreDiplomes: ecrans::TrierDiplomes(0, true, true); break;
      case shell::kGenreRegroupements: ecrans::TrierGroupes(0, true, true); break;
      case shell::kGenreSalles: ecrans::TrierSalles(0, true, true); break;
      case shell::kGenreCours: ecrans::TrierCours(attente, 0, true, true, true); break;
      case shell::kGenreEleves: ecrans::RetrierListeElevesAffiches(); break;
      default: break;
    }
    shell::RafraichirAffichageCourant(true, true, true, true);
  });
  Information(message, TraduireCle("EcrImportRapportDImport"));
  // Fermer is clicked once the run has given it back.
  fermerApresPasse_ = CheckBoxFermerImport->isChecked();
}

bool TFicheImport::BtnSaveFormatClick() {
  // Proposes the folder of the current format with the name shown in the label, so that accepting
  // the proposal saves over the format in use.
  const std::string propose =
      (std::filesystem::path(NomFichierFormat).parent_path() / (platform::DepuisQString(LabelNomFormat->text()) + ".FIM"))
          .string();
  std::string fichier;
  // DemanderFormat stands in for the dialog when set, true asking for a file to save and false for
  // one to load. An empty answer means a cancel.
  if (DemanderFormat) {
    fichier = DemanderFormat(true, propose);
  } else {
    fichier = propose;
    const std::string filtre = TraduireCle("EcrExportLabelFormatImport") + " (*.FIM)|*.FIM";
    if (!shell::ChoisirFichierSauvegarde(this, fichier, filtre, "FIM", std::filesystem::path(propose).parent_path().string(),
                                         "", ""))
      fichier.clear();
  }
  if (fichier.empty()) return false;
  const std::string nom = SansDossierNiExtension(fichier);
  // Replacing a file is confirmed only when its name differs, case aside, from that of the format
  // in use; saving again under the current name asks nothing.
  if (Majuscules(nom) != Majuscules(platform::DepuisQString(LabelNomFormat->text())) && std::filesystem::exists(fichier) &&
      !Question(TraduireCle("SupConstVoulez-vous_vraiment_remplacer_ce_fichie6")))
    return false;
  // On a failure the method leaves before the label, the preference and the modified flag are
  // touched, so the format still counts as unsaved.
  if (!L().SauverFormat(I, fichier)) {
    Information(TraduireFormat("EcrExportFormatNonEnregistre", {fichier}));
    return false;
  }
  LabelNomFormat->setText(platform::VersQString(nom));
  NomFichierFormat = fichier;
  EcrirePreferenceSession("Format Import", fichier);
  SignalerParametresModifies(false);
  return true;
}

bool TFicheImport::BtnLoadFormatClick() {
  std::string fichier;
  if (DemanderFormat) {
    fichier = DemanderFormat(false, NomFichierFormat);
  } else {
    fichier = platform::DepuisQString(QFileDialog::getOpenFileName(
        this, QString(), platform::VersQString(NomFichierFormat),
        platform::VersQString(shell::FiltreDialogue(TraduireCle("EcrExportLabelFormatImport") + " (*.FIM)|*.FIM"))));
  }
  if (fichier.empty()) return false;
  LabelNomFormat->setText(platform::VersQString(SansDossierNiExtension(fichier)));
  const bool lu = L().ChargerFormat(I, fichier);
  if (!lu) Information(TraduireCle("EcrExportFormatIllisible") + " " + fichier);
  // Loading has changed only the catalogue. The controls are brought into line here under
  // miseAJour_, so their signals neither mark the format as modified nor start previews of their
  // own.
  MettreAJourFormatImport();
  NomFichierFormat = fichier;
  EcrirePreferenceSession("Format Import", fichier);
  SignalerParametresModifies(false);
  // The grid is read again: it would otherwise show the former mapping while a check and a run use
  // the loaded positions.
  PrevisualiserFichierImport(false);
  return lu;
}

QSize TFicheImport::TailleMinimale() const {
  const int bord = layout()->contentsMargins().left();
  // The width adds the separator group to the right edge of the browse button. These are actual
  // geometries, so the result means something only after the layout has been applied.
  return QSize(PanelSeparateurChamps->width() + BtnChangerSource->x() + BtnChangerSource->width() + 2 * bord,
               PanelBoutons->height() + PanelOptions->height() + PanelFormatImportEtSeparateur->height() + bord);
}

void TFicheImport::keyPressEvent(QKeyEvent* e) {
  // Escape closes as Fermer does.
  if (e->key() == Qt::Key_Escape) {
    // QDialog's own handling of Escape would end with Rejected, and `done` would then skip the
    // offer to save a modified format.
    done(QDialog::Accepted);
    return;
  }
  QDialog::keyPressEvent(e);
}

void TFicheImport::done(int resultat) {
  // The question comes only for an accepted close, with a modified format and with confirmations
  // enabled in the preferences. The dialog closes in every case, even when the save is refused or
  // cancelled.
  if (resultat == QDialog::Accepted && FormatModifie && shell::Preferences.MessagesConfirmation != 0 &&
      Question(TraduireCle("EcrImportConfirmerEnregistrementFormatImport")))
    BtnSaveFormatClick();
  CacherBulle();
  QDialog::done(resultat);
}

void TFicheImport::CacherBulle() {
  BulleCellule->hide();
  // Forgetting the cell lets the hint appear again when the pointer comes back to it;
  // SurvolerListe would otherwise take it for one already shown.
  colonneSurvolee_ = ligneSurvolee_ = -1;
}

void TFicheImport::SurvolerListe(QPoint point) {
  const controls::TListCoord cellule = AffListe->CelluleSousSouris(point.x(), point.y());
  const int colonne = cellule.X + 1, ligne = cellule.Y;
  if (cellule.X < 0 || ligne < 1 || ligne >= AffListe->RowCount() || colonne > AffListe->ColCount()) {
    CacherBulle();
    return;
  }
  // While the pointer moves inside one cell the hint stays where it first appeared instead of
  // being rebuilt at each move.
  if (colonne == colonneSurvolee_ && ligne == ligneSurvolee_) return;
  TypeCelluleImport c;
  // A cell of a column that is not imported shows no hint, even in a refused line. The others show
  // one when they were flagged or when their line was refused.
  if (CelluleImport(ligne, colonne, c) && c.NonImportee == 0 && (c.Signalee != 0 || c.LigneIgnoree != 0)) {
    const std::string texte = MessageCellule(c);
    const QRect r = BulleCellule->CalcHintRect(300, texte);
    // The 20 pixels below the pointer keep the hint from lying under it.
    BulleCellule->ActivateHint(r.translated(AffListe->viewport()->mapToGlobal(point) + QPoint(0, 20)), texte);
    colonneSurvolee_ = colonne;
    ligneSurvolee_ = ligne;
  } else {
    CacherBulle();
  }
}

bool TFicheImport::eventFilter(QObject* objet, QEvent* e) {
  // The grid keeps the keys it gets; Escape closes the screen from it too (claimed before any
  // shortcut of another window may take it).
  if (objet == AffListe && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    e->accept();
    // Accepting the ShortcutOverride makes Qt deliver the key as an ordinary press, and the dialog
    // closes on that press alone, so that one Escape does not close it twice.
    if (e->type() == QEvent::KeyPress) done(QDialog::Accepted);
    return true;
  }
  if (objet != AffListe->viewport()) return QDialog::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseMove: SurvolerListe(static_cast<QMouseEvent*>(e)->position().toPoint()); break;
    case QEvent::Leave: CacherBulle(); break;
    case QEvent::MouseButtonPress: {
      const auto* m = static_cast<QMouseEvent*>(e);
      const controls::TListCoord c = AffListe->CelluleSousSouris(m->position().toPoint().x(), m->position().toPoint().y());
      // A press on another heading, or after a resize, clears the state so that the release opens
      // that heading's menu. A press on the heading whose menu was opened keeps it, and the
      // release then opens nothing.
      if (c.Y == 0 && c.X + 1 != ColonneMenu) ColonneMenu = 0;
      break;
    }
    case QEvent::MouseButtonRelease: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) break;
      // Saved at each left release for ChoixChampClick, which needs the scroll position from
      // before the preview that the choice sets off.
      premiereColonneSauvee_ = AffListe->TopLeft().X;
      premiereLigneSauvee_ = AffListe->TopLeft().Y;
      const controls::TListCoord c = AffListe->CelluleSousSouris(m->position().toPoint().x(), m->position().toPoint().y());
      // Only a release on an existing heading counts, and only while the grid is in its idle state
      // 0, so the end of a gesture of its own does not open the menu.
      if (c.Y == 0 && c.X >= 0 && c.X < AffListe->ColCount() && AffListe->EtatGrille() == 0) {
        // Let the list end its own gesture first.
        const bool traite = QDialog::eventFilter(objet, e);
        OuvrirMenuColonne(c.X + 1);
        return traite;
      }
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(objet, e);
}

void ImporterDonnees(uint8_t source) {
  // The dialog lives on the stack: when the opening is given up, its destructor still frees the
  // cell table and clears the shared pointers.
  TFicheImport fiche(source, shell::EcranPrincipal);
  if (!fiche.QueryFormShow()) return;
  fiche.FormShow();
  fiche.exec();
}

void InstallerCommandeImporter() {
  // Menu tag 1 imports from a file (source 0) and tag 2 from the clipboard (source 1). The second
  // function answers true for these two tags only.
  shell::InstallerCommandeMenu(
      "CmdImporterClick", [](int32_t tag) { ImporterDonnees(tag == 2 ? 1 : 0); },
      [](int32_t tag) { return tag == 1 || tag == 2; });
}

}  // namespace velcor::echange
