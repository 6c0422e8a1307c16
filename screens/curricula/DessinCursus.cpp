/*
 * Builds, sizes and paints the window frame shared by two list windows, and links their columns to
 * the shared column catalogue. ConstruireCadreListeModuleCursus makes the widgets and returns the
 * pointers that the sizing functions need; AjusterCadreListeModuleCursus sets fonts and column
 * widths, derives the window's size from them and ends in DisposerCadreListeModuleCursus, which
 * places the panels. The painting, hint and menu helpers keep no state here: they read the screen
 * class from shell::Travail. The catalogue table has one current row for all its users, so the
 * functions that search it save and restore that position.
 */
#include "screens/curricula/DessinCursus.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ParametresListes.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/ListeRessources.h"
#include "screens/curricula/TableListeCursus.h"
#include "shell/ApplicationClient.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Every widget gets a Qt parent that leads up to `fiche`, so the returned struct owns nothing and
// its pointers are valid only as long as that window lives.
CadreListeModuleCursus ConstruireCadreListeModuleCursus(QWidget* fiche, const std::string& genre, const std::string& nomBas,
                                                      bool consultation) {
  const auto nom = [&genre](const char* prefixe) { return QString::fromStdString(prefixe + genre); };
  CadreListeModuleCursus c{};
  c.PanelTitre = new QWidget(fiche);
  c.PanelTitre->setObjectName(nom("PanelTitre"));
  auto* titre = new QHBoxLayout(c.PanelTitre);
  titre->setContentsMargins(0, 0, 0, 0);
  titre->setSpacing(2);
  c.TitreSelection = new QLabel(QStringLiteral("0"), c.PanelTitre);
  c.TitreSelection->setObjectName(nom("TitreSelectionListe"));
  c.TitreSelection->setFixedWidth(40);
  c.TitreSelection->setAlignment(Qt::AlignCenter);
  c.TitreSelection->setAutoFillBackground(true);
  QPalette selection = c.TitreSelection->palette();
  selection.setColor(QPalette::Window, platform::VersQColor(platform::clHighlight));
  selection.setColor(QPalette::WindowText, platform::VersQColor(platform::clHighlightText));
  c.TitreSelection->setPalette(selection);
  titre->addWidget(c.TitreSelection);
  c.BoutonColonnes = new QToolButton(c.PanelTitre);
  c.BoutonColonnes->setObjectName(nom("SButtonEditerColonnes"));
  platform::ImageOuTexteBouton(*c.BoutonColonnes, "AFFPARAM", QStringLiteral("\u2261"));
  c.BoutonColonnes->setFixedSize(20, 20);
  c.BoutonColonnes->setToolTip(platform::VersQString(TraduireCle("EcrParametresListesPreferencesModules")));
  // With `fiche` as the connection's context, Qt drops the connection when the window is
  // destroyed.
  QObject::connect(c.BoutonColonnes, &QToolButton::clicked, fiche, [] {
    // An open entry is only ended.
    if (controls::TerminerSaisieSurPlace(true)) return;
    EditerParametresListes(false);
  });
  titre->addWidget(c.BoutonColonnes);
  c.Titre = new QWidget(c.PanelTitre);
  c.Titre->setObjectName(nom("TitreListe"));
  c.Titre->setAutoFillBackground(true);
  QPalette couleurTitre = c.Titre->palette();
  couleurTitre.setColor(QPalette::Window, platform::VersQColor(shell::CouleurTitreOngletCourant()));
  c.Titre->setPalette(couleurTitre);
  auto* ligneTitre = new QHBoxLayout(c.Titre);
  ligneTitre->setContentsMargins(4, 0, 4, 0);
  ligneTitre->setSpacing(5);
  c.LabelTitre = new QLabel(c.Titre);
  c.LabelTitre->setObjectName(nom("LabelTitre"));
  QFont gras = c.LabelTitre->font();
  gras.setBold(true);
  c.LabelTitre->setFont(gras);
  ligneTitre->addWidget(c.LabelTitre);
  c.ImageOeil = new QLabel(c.Titre);
  c.ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  c.ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  c.ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  // The eye starts hidden; the code that applies a list reduction has to show it.
  c.ImageOeil->hide();
  ligneTitre->addWidget(c.ImageOeil);
  ligneTitre->addStretch(1);
  // The stretch of 1 gives the title all the width left by the 40 pixel counter and the 20 pixel
  // button.
  titre->addWidget(c.Titre, 1);

  c.PanelFenetre = new QWidget(fiche);
  c.PanelFenetre->setObjectName(nom("PanelFenetre"));
  c.PanelListe = new QWidget(c.PanelFenetre);
  c.PanelListe->setObjectName(nom("PanelListe"));
  c.PanelBas = new QWidget(c.PanelFenetre);
  c.PanelBas->setObjectName(QString::fromStdString(nomBas));

  c.Liste = new controls::TOrzSortedStringList(c.PanelListe);
  c.Liste->setObjectName(nom("Liste"));
  c.Liste->SetFixedCols(0);
  c.Liste->SetNombreTris(1);
  c.Liste->SetDefaultRowHeight(19);
  // Cells can be edited only outside consultation and while the current tab is number 1; the
  // options below are decided separately and do not look at the tab.
  static_cast<controls::TOrzCustomList*>(c.Liste->Liste)->Editable = !consultation && shell::ZoneDonnees.OngletCourant == 1;
  controls::TOrzOptions options = controls::AvecMultiSelec;
  if (!consultation) options = options | controls::AvecModification;
  if (!consultation && reseau::DroitSupprimerCursus()) options = options | controls::AvecSuppression;
  const bool creation = !consultation && reseau::DroitCreerCursus();
  // The creation row is a second fixed row under the headings, so the row count and AvecCreation
  // both hang on `creation` and must change together: 2 rows with the right to create, otherwise
  // 1.
  c.Liste->SetFixedRows(creation ? 2 : 1);
  if (creation) options = options | controls::AvecCreation;
  c.Liste->SetOrzOptions(options);
  c.Liste->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  // Every title row but the creation row follows the horizontal scroll.
  c.Liste->OnTopLeftChanged = [](controls::TOrzSortedStringList* l) { l->Liste->viewport()->update(); };
  c.Liste->Liste->viewport()->setMouseTracking(true);
  return c;
}

// The order matters: the font, row height and column widths come first, because LargeurTotale is
// read afterwards to size the window.
void AjusterCadreListeModuleCursus(QWidget* fiche, const CadreListeModuleCursus& c) {
  const shell::ZoneTravail& t = shell::Travail;
  QFont police = c.Liste->Liste->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  c.Liste->Liste->setFont(police);
  c.Liste->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  LargeursColonnesModuleCursus(c.Liste);
  // The window: as wide as the columns need (with a vertical scroll bar), within the work area.
  const int disponible = std::max(t.Largeur - t.LargeurPanelListe - 10, 0);
  const int colonnes = c.Liste->LargeurTotale() + c.Liste->Liste->verticalScrollBar()->sizeHint().width() + 2;
  // With no room at all the width falls to 0, and the minimum of 200 below then decides.
  const int largeur = disponible > 0 ? std::min(disponible, colonnes) : 0;
  // A list panel height of 0 or less counts as not set: the work area's height less 20 is used
  // instead, and never less than 100 in either case.
  const int hauteur = std::max(t.HauteurPanelListe > 0 ? t.HauteurPanelListe : t.Hauteur - 20, 100);
  fiche->setGeometry(0, 0, std::max(largeur + 10, 200), hauteur);
  DisposerCadreListeModuleCursus(fiche, c);
}

// Uses only the window's present size, so it can be called alone after a resize. The lower bounds
// of 1 keep a very small window from giving widgets a zero or negative size.
void DisposerCadreListeModuleCursus(QWidget* fiche, const CadreListeModuleCursus& c) {
  const int largeur = fiche->width() - 10;
  c.PanelTitre->setGeometry(5, 5, std::max(largeur, 1), 20);
  // The window part starts at 30, which is the top margin of 5, the title's 20 and a gap of 5;
  // taking 35 off the height leaves 5 at the bottom.
  c.PanelFenetre->setGeometry(5, 30, std::max(largeur, 1), std::max(fiche->height() - 35, 1));
  const int h = c.PanelFenetre->height();
  // Integer division rounds the list's share down and the lower panel takes the remainder, so no
  // pixel row is lost: a height of 601 gives 400 and 201.
  const int haut = h * 2 / 3;
  c.PanelListe->setGeometry(0, 0, c.PanelFenetre->width(), haut);
  c.PanelBas->setGeometry(0, haut, c.PanelFenetre->width(), h - haut);
  c.Liste->setGeometry(0, 0, c.PanelListe->width(), std::max(haut - 2, 1));
  // The list arranges its own contents from its new geometry, so this call must stay after
  // setGeometry.
  c.Liste->Disposer();
}

void DessinerInvitationCreation(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte) {
  platform::Canevas canevas(*l->Canvas());
  canevas.Brush.Couleur = l->CreateColor;
  // The fill comes before the test for an empty text, so that a cell without an invitation is
  // still painted over.
  canevas.FillRect(r);
  if (texte.empty()) return;
  canevas.Font.Gras = true;
  canevas.Font.Hauteur = shell::Travail.ClasseLargeur <= 2 ? 9 : 11;
  canevas.Font.Couleur = platform::clNavy;
  controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
}

// The background is filled for every column before the family heading branches off with its own
// picture and text.
void DessinerTitreColonneModuleCursus(controls::TOrzStringList* l, const platform::TRect& r, const std::string& id,
                                      TypeGenreElementFamille famille) {
  platform::Canevas canevas(*l->Canvas());
  canevas.Brush.Couleur = l->FixedColor;
  canevas.FillRect(r);
  canevas.Font.Gras = true;
  canevas.Font.Couleur = platform::clWindowText;
  if (id == "ColModuleFamille") {
    // The families' picture, then the family the column shows.
    const int milieu = r.Top + (r.Bottom - r.Top) / 2;
    // Three bars, each 9 wide and 2 high, 3 pixels apart from top to top. In a row from 0 to 19
    // the middle is 9 and the bars start at 5, 8 and 11. They end 11 pixels from the left edge,
    // clear of the text area that begins at 15.
    for (int dy : {-4, -1, 2}) l->Canvas()->fillRect(QRect(r.Left + 2, milieu + dy, 9, 2), Qt::black);
    // The rank comes from the shared table of displayed families, so a new choice shows at the
    // next repaint without anything being stored in the list.
    std::string nom = NomFamilleDeRang(RangsFamillesAffichees[famille], famille);
    if (nom.empty()) nom = TraduireCle("SupConstFamille1");
    platform::TRect texte = r;
    texte.Left += 15;
    controls::DessinerTexteCellule(canevas, texte, 2, 2, nom, platform::DT_SINGLELINE | platform::DT_LEFT);
    return;
  }
  // Measured after the font is made bold, so the title is chosen for the width it will really
  // take; measuring earlier would let titles through that are too wide.
  const QFontMetrics mesure(canevas.Font.VersQFont());
  const std::string titre = TitreColonneSelonLargeur(mesure, r.Right - r.Left - 4, colonnes::GenreListeModules, id);
  controls::DessinerTexteCellule(canevas, r, id == "ColModuleLibelle" ? 3 : 5, 2, titre,
                                 platform::DT_SINGLELINE | platform::DT_CENTER);
}

// Reverse of ColonneDuGenreTriModuleCursus for the four known columns. An unknown identifier sorts
// by name, and an unknown kind leads back to "ColModuleLibelle", so a new sortable column must be
// added to both functions.
uint8_t GenreTriDeColonneModuleCursus(const std::string& id) {
  if (id == "ColModuleCode") return kTriCursusCode;
  if (id == "ColModuleDuree") return kTriCursusDuree;
  if (id == "ColModuleFamille") return kTriCursusFamille;
  return kTriCursusNom;
}

const char* ColonneDuGenreTriModuleCursus(uint8_t genre) {
  switch (genre) {
    case kTriCursusCode: return "ColModuleCode";
    case kTriCursusFamille: return "ColModuleFamille";
    case kTriCursusDuree: return "ColModuleDuree";
    default: return "ColModuleLibelle";
  }
}

// Writes to the shared catalogue as well as to the list: the offered flag of each entry is saved
// there. With `garderDisposition` only the entry order at the end is renewed.
void AppliquerColonnesModuleCursus(controls::TOrzSortedStringList* l, bool garderDisposition, bool consultation) {
  if (!garderDisposition && TableCatalogueColonnes != nullptr) {
    // The width class is used as an index into Largeurs, hence the clamp to 0..6.
    const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
    colonnes::SauverPositionColonnes();
    std::vector<uint32_t> entrees;
    // The record numbers are gathered before anything is rewritten, so the walk along the index
    // does not depend on the writes or on the position they leave. It stops at the first entry of
    // another list kind.
    if (colonnes::ChercherColonne(colonnes::GenreListeModules, "ColModuleBidon"))
      for (bool ok = true; ok && TableCatalogueColonnes->Genre == colonnes::GenreListeModules;
           ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition))
        entrees.push_back(XiNumeroCourant(TableCatalogueColonnes));
    int32_t position = 0;
    for (uint32_t n : entrees) {
      if (!XiAllerA(TableCatalogueColonnes, n)) continue;
      const std::string id = colonnes::IdentifiantColonneCourante();
      const bool definie = l->NumeroColonne(id) > 0;
      if (definie) TableCatalogueColonnes->Drapeaux |= colonnes::DrapeauColonneAffichable;
      else TableCatalogueColonnes->Drapeaux &= static_cast<uint8_t>(~colonnes::DrapeauColonneAffichable);
      colonnes::EcrireColonneCourante();
      // An entry without a column in this list is marked as not offered but uses up no position:
      // if the list lacks the second of three entries, the first and third get positions 1 and 2.
      if (!definie) continue;
      const uint8_t d = TableCatalogueColonnes->Drapeaux;
      l->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
      l->DeplacerColonne(id, ++position);
      l->SetColonneAffichable(id, true);
      l->AfficherColonne(id, (d & colonnes::DrapeauColonneAffichee) != 0);
      l->SetColonneModifiable(id, (d & colonnes::DrapeauColonneModifiable) != 0 && !consultation);
    }
    colonnes::RestaurerPositionColonnes();
  }
  // Must follow the block above, since it asks whether the code column is visible. With the code
  // shown, the code is step 1 and the name step 2; with it hidden, the name is step 1.
  int etape = 0;
  if (l->ColonneVisible("ColModuleCode")) l->FixerOrdreSaisie(l->NumeroColonne("ColModuleCode"), ++etape);
  l->FixerOrdreSaisie(l->NumeroColonne("ColModuleLibelle"), ++etape);
}

// A column missing from the catalogue, or a catalogue that is not loaded, leaves the list's
// present width as it is.
void LargeursColonnesModuleCursus(controls::TOrzSortedStringList* l) {
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  for (const char* id : {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"}) {
    colonnes::SauverPositionColonnes();
    if (TableCatalogueColonnes != nullptr && colonnes::ChercherColonne(colonnes::GenreListeModules, id))
      l->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
    colonnes::RestaurerPositionColonnes();
  }
}

void BulleCelluleModuleCursus(controls::TOrzStringList* l, const QMouseEvent& souris, const std::string& texte, int col) {
  const int largeur = texte.empty() ? 0 : QFontMetrics(l->font()).horizontalAdvance(platform::VersQString(texte));
  // The test of `col` stands before GetColWidths so that a negative column is never looked up. In
  // a column of 100, a text 96 wide shows no hint and one of 97 does.
  if (texte.empty() || col < 0 || largeur <= l->GetColWidths(col) - 4) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(souris.globalPosition().toPoint(), platform::VersQString(texte), l->viewport());
}

// False also covers the case where the global form does not exist yet, so the caller may treat the
// click as any other.
bool MenuFamillesDuTitre(controls::TOrzSortedStringList* l, const QMouseEvent& souris, TypeGenreElementFamille famille) {
  const QPoint p = souris.position().toPoint();
  const controls::TListCoord c = l->Liste->CelluleSousSouris(p.x(), p.y());
  // CelluleSousSouris counts columns from 0 and NomColonneAffichee from 1, hence the + 1; the
  // negative column is ruled out first.
  if (souris.button() != Qt::LeftButton || c.Y != 0 || c.X < 0 || l->NomColonneAffichee(c.X + 1) != "ColModuleFamille" ||
      shell::FicheGlobales == nullptr)
    return false;
  const platform::TRect r = l->Liste->RectangleCellule(c.X, 0);
  // The former value is put back rather than `true`, so a list whose hints were off keeps them
  // off.
  const bool bulles = l->Liste->ShowHint;
  l->Liste->ShowHint = false;
  shell::FicheGlobales->AfficherMenuFamilles(famille, true, l->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Bottom)));
  l->Liste->ShowHint = bulles;
  // Repaints the heading, whose text is the family name read at paint time.
  l->Liste->viewport()->update();
  return true;
}

}  // namespace velcor::ecrans
