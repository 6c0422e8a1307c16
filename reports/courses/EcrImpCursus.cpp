/*
 * Lays out a curriculum as print rows and draws them: a title, a table of modules, subjects and
 * types with their durations, then on request a paragraph of the diplomas concerned. The fill
 * picks the curricula and, for each, rebuilds the display tables of the curriculum sheet, walks
 * them and turns their lines into rows whose `Genre` says what they are. The drawing callback
 * later works from the current row alone, choosing spans and colours by that kind. The fill
 * borrows the list's cursor and the sheet's column arrangement, which are global, and puts them
 * back on its way out. Title building, wrapping, column fitting and the two options are written
 * apart from the curriculum.
 */
#include "reports/courses/EcrImpCursus.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

#include "courses/Matieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "screens/curricula/DiplomesDesCursus.h"
#include "screens/curricula/EcrDiplomesDesCursus.h"
#include "screens/curricula/EcrListeCursus.h"
#include "screens/curricula/FicheCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "screens/curricula/TablesFicheCursus.h"

namespace velcor::impcours {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// Strips blanks only, not tabs or line ends; a text made of blanks alone comes back empty.
std::string Rogner(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// Lengths are in bytes, and a text of exactly `n` bytes is kept whole.
std::string Couper(const std::string& t, int32_t n) { return t.size() > static_cast<std::size_t>(n) ? t.substr(0, n) : t; }

// The cast holds because DessinerCelluleCursus is attached only by TFicheImpCursus, whose rows
// have this type. Null when no print is running.
const TypeLigneImpCursus* LigneCourante() {
  const listes::TFicheImpression* f = listes::TFicheImpression::EnImpression;
  return f != nullptr ? static_cast<const TypeLigneImpCursus*>(f->TableLignes()) : nullptr;
}

constexpr platform::TColor kArgent = 12632256, kFondModule = 12304256, kGris = 8421504, kFondDetail = 16777153;
using listes::LireChamp;
using listes::EcrireChamp;
constexpr rapports::TFontStyles kGras = listes::kStyleGras;
constexpr uint8_t kCadre = listes::kBordsTous;
constexpr unsigned kGauche = listes::kTexteGauche, kDroite = listes::kTexteDroite, kCentre = listes::kTexteCentre;

// Called for one column at a time. A merged cell is drawn by its first column and the columns it
// covers draw nothing: a title row (kind 0) writes columns 1 to 3 from column 1, is silent for 2
// and 3, and puts the duration in 4. No kind draws column 5. A kind without a case, such as the 6
// of a blank row, leaves the row empty.
void DessinerCelluleCursus(TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, Canevas& c, TRect& r, int32_t colonne) {
  if (etat.LigneFixe || !etat.LigneLue) return;
  const TypeLigneImpCursus* l = LigneCourante();
  if (l == nullptr) return;
  TQRVCLBande& b = *bande;
  const auto cellule = [&](uint32_t premiere, uint32_t derniere, const std::string& t, unsigned format, uint8_t cotes,
                           platform::TColor fond, rapports::TFontStyles style, platform::TColor texte) {
    b.DessinerCelluleColonnes(c, r, premiere, derniere, t, format, cotes, fond, style, texte);
  };
  const std::string duree = LireChamp(l->Duree);
  switch (l->Genre) {
    case 0:
      if (colonne == 1) cellule(1, 3, LireChamp(l->Titre), kGauche, 0, platform::clWhite, kGras, platform::clBlack);
      if (colonne == 4) cellule(4, 4, duree, kDroite, 0, platform::clWhite, kGras, platform::clBlack);
      return;
    case 1: {
      // The last key is split in two literals because "e" is a hexadecimal digit: written in one
      // piece, the escape would swallow it.
      static const char* const cles[] = {"SupConstModule", "SupConstMati\xE8re2", "SupConstType1", "SupConstDur\xE9" "e"};
      if (colonne >= 1 && colonne <= 4)
        cellule(colonne, colonne, Traduire(cles[colonne - 1]), kCentre, kCadre, kArgent, kGras, platform::clBlack);
      return;
    }
    case 2:
      if (colonne == 1) cellule(1, 3, LireChamp(l->Module), kGauche, kCadre, kFondModule, kGras, platform::clBlack);
      if (colonne == 4) cellule(4, 4, duree, kDroite, kCadre, kFondModule, kGras, platform::clBlack);
      return;
    case 3:
      // The module name is repeated in grey on each subject and type row, so a row still tells its
      // module after a page break.
      if (colonne == 1) cellule(1, 1, LireChamp(l->Module), kGauche, kCadre, platform::clWhite, kGras, kGris);
      if (colonne == 2) cellule(2, 3, LireChamp(l->Matiere), kGauche, kCadre, kFondDetail, kGras, platform::clBlack);
      if (colonne == 4) cellule(4, 4, duree, kDroite, kCadre, kFondDetail, kGras, platform::clBlack);
      return;
    case 4:
      if (colonne == 1) cellule(1, 1, LireChamp(l->Module), kGauche, kCadre, platform::clWhite, 0, kGris);
      if (colonne == 2) cellule(2, 2, LireChamp(l->Matiere), kGauche, kCadre, platform::clWhite, 0, kGris);
      if (colonne == 3) cellule(3, 3, LireChamp(l->Type), kGauche, kCadre, platform::clWhite, 0, platform::clBlack);
      if (colonne == 4) cellule(4, 4, duree, kDroite, kCadre, platform::clWhite, 0, platform::clBlack);
      return;
    case 5:
      if (colonne == 1) {
        // One cell over columns 1 to 4, the width LignesMemo measures for when it leaves out the
        // last column. The two labels must be the keys given to TexteConcernes, since the bold
        // heading is found by comparing the text with them.
        TRect s = r;
        b.LimitesColonnes(s, 1, 4);
        DessinerLigneConcernes(b, c, s, LireChamp(l->Texte), Traduire("EcrImpCursusDiplomesConcernes"),
                               Traduire("EcrImpCursusDiplomeConcerne"));
      }
      return;
    default:
      return;
  }
}

// Only membership matters here; the position found is dropped.
bool Contient(const EnsembleCardinaux& e, uint32_t v) {
  int32_t position = 0;
  return EnsembleChercher(v, e, position);
}


}  // namespace

// ---- What both prints share

bool MatiereImprimable(uint32_t matiere) {
  // Rank 0 means no subject; a rank whose record cannot be found is refused too, so its row is
  // left out of the print.
  return matiere != 0 && TableMatieres != nullptr && XiEnregistrement(TableMatieres, matiere) != nullptr;
}

// Columns are numbered from 1 in the order of the widths, and all share one callback, which tells
// them apart by that number.
void TFicheImpContributions::DefinirCellules(TQRVCLBande& bande, const std::vector<double>& largeurs,
                                             listes::TDessinColonneAvecDonnee dessin) {
  int32_t colonne = 0;
  for (double l : largeurs) bande.AjouterColonneAvecDonnee(0, 0, l, dessin, ++colonne);
}

// A selection is returned as given, without looking at the table. Otherwise the table is walked in
// display order, keeping the displayed lines, and for an extraction only those marked as
// extracted. `remplir` runs only when everything is printed and the caller asks for it, before the
// walk begins.
std::vector<uint32_t> TFicheImpContributions::ElementsDeLaListe(const ecrans::TypeLigneListeCursus* const& table,
                                                                const std::vector<uint32_t>& choisis, bool reconstruire,
                                                                const std::function<void()>& remplir) {
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return choisis;
  if (choix == listes::kChoixTout && reconstruire) remplir();
  std::vector<uint32_t> elements;
  for (bool ok = XiPremier(table, ecrans::kIndexListeCursusAffichage); ok; ok = XiSuivant(table, ecrans::kIndexListeCursusAffichage))
    if (table->Affiche != 0 && (choix == listes::kChoixTout || table->Extrait != 0)) elements.push_back(table->Cursus);
  return elements;
}

// Built from the right so that a dash appears only between two parts that are not blank: "A1",
// "Droit", "Public" give "A1 - Droit - Public", and without the name "A1 - Public". Each step cuts
// to the limit, so a long title loses its end and keeps its code.
std::string TitreElementImprime(const std::string& code, const std::string& nom, const std::string& sousFamille) {
  std::string t = Couper(Rogner(sousFamille), kLongueurTitreImpCursus);
  const std::string n = Rogner(nom), k = Rogner(code);
  if (!t.empty() && !n.empty()) t = Couper(" - " + t, kLongueurTitreImpCursus);
  t = Couper(n + t, kLongueurTitreImpCursus);
  if (!t.empty() && !k.empty()) t = Couper(" - " + t, kLongueurTitreImpCursus);
  return Couper(k + t, kLongueurTitreImpCursus);
}

// The cut comes after the mention is added, so the result keeps the same limit as the first title.
std::string TitreSuiteImprime(const std::string& titre) {
  return Couper(titre + " (" + Traduire("SupImpressionSuite") + ")", kLongueurTitreImpCursus);
}

// Fills each line with as many words as fit, `largeurPoints` being in points. An empty text gives
// no line. Blanks at the start of a line are dropped, while repeated blanks inside a line are
// kept, since each gives an empty word.
std::vector<std::string> CouperEnLignes(const std::string& texte, const QFont& police, double largeurPoints) {
  // The metrics at 72 dots per inch: one dot per point.
  QImage reference(1, 1, QImage::Format_RGB32);
  // 72 dots per inch is 72 / 0.0254 = 2834.6 dots per metre, rounded to 2835.
  reference.setDotsPerMeterX(2835);
  reference.setDotsPerMeterY(2835);
  const QFontMetricsF m(police, &reference);
  const auto largeur = [&m](const std::string& t) { return m.horizontalAdvance(platform::VersQString(t)); };
  std::vector<std::string> lignes;
  std::string ligne;
  std::size_t i = 0;
  while (i < texte.size()) {
    const std::size_t fin = std::min(texte.find(' ', i), texte.size());
    std::string mot = texte.substr(i, fin - i);
    // Steps over the blank just found; after the last word there is none, and `i` reaches the end
    // and stops the loop.
    i = fin < texte.size() ? fin + 1 : fin;
    const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
    if (largeur(essai) <= largeurPoints) {
      ligne = essai;
      continue;
    }
    if (!ligne.empty()) lignes.push_back(ligne);
    ligne.clear();
    // A word wider than the line is broken where it overflows.
    while (!mot.empty() && largeur(mot) > largeurPoints) {
      // At least one byte is taken even if it is wider than the line, otherwise the loop would
      // never end.
      std::size_t n = 1;
      while (n < mot.size() && largeur(mot.substr(0, n + 1)) <= largeurPoints) ++n;
      lignes.push_back(mot.substr(0, n));
      mot = mot.substr(n);
    }
    // What is left of the word, or the whole word if it was not broken, opens the next line and
    // may be joined by the words after it.
    ligne = mot;
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

// {"A", "B"} gives the plural label, then " : A ; B"; {"A"} gives the singular label, then " : A".
// No texts give an empty string, without a label.
std::string TexteConcernes(const std::vector<std::string>& textes, const char* clePluriel, const char* cleSingulier) {
  std::string joint;
  for (const std::string& t : textes) joint += (joint.empty() ? "" : " ; ") + t;
  if (joint.empty()) return {};
  // The plural is chosen on the joined text, so a single entry that itself contains " ; " counts
  // as several.
  const bool plusieurs = joint.find(" ; ") != std::string::npos;
  return Traduire(plusieurs ? clePluriel : cleSingulier) + " : " + joint;
}

// Widths are in tenths of a millimetre, hence the 10 applied to the page's measures. They are only
// ever shrunk, all by the same factor: a total of 1200 in a zone of 1000 turns 400 into 333.3. A
// total that fits is returned unchanged.
std::vector<double> LargeursAjustees(const listes::TQRVCLReport& rapport, const std::vector<double>& largeurs) {
  double somme = 0;
  for (double l : largeurs) somme += l;
  const double zone = 10 * (rapport.LargeurPage() - rapport.MargeGauche - rapport.MargeDroite);
  if (somme <= zone || somme <= 0) return largeurs;
  std::vector<double> ajustees;
  for (double l : largeurs) ajustees.push_back(l * zone / somme);
  return ajustees;
}

// Writes the label in bold and the rest plain on the same line. Only the first line of a wrapped
// paragraph begins with a label; the following ones take the plain path.
void DessinerLigneConcernes(TQRVCLBande& b, Canevas& c, const TRect& r, const std::string& ligne, const std::string& pluriel,
                            const std::string& singulier) {
  const bool enTete = (!pluriel.empty() && ligne.rfind(pluriel, 0) == 0) || (!singulier.empty() && ligne.rfind(singulier, 0) == 0);
  const std::size_t deux = ligne.find(':');
  if (!enTete || deux == std::string::npos) {
    b.DessinerCellule(c, r, ligne, kGauche, 0, platform::clWhite, 0, platform::clBlack, true);
    return;
  }
  const std::string gras = ligne.substr(0, deux + 1);
  // The background is filled once for the whole row, before both texts, so that the second does
  // not cover the first.
  b.RemplirFond(c, r, platform::clWhite, true);
  b.DefinirPolice(c, platform::clBlack, kGras);
  TRect g = r;
  g.Top += 1;
  g.Bottom += 1;
  TQRVCLBande::EcrireTexte(c, g, gras, kGauche, true, ".");
  // Measured while the bold font is still set; after the change of font below, the offset would be
  // that of plain text and the rest would be misplaced.
  const int decalage = c.TextWidth(gras) + 2 * c.TextWidth("i");
  const std::string reste = Rogner(ligne.substr(deux + 1));
  // Wrapping can leave the label alone on its line.
  if (reste.empty()) return;
  b.DefinirPolice(c, platform::clBlack, 0);
  TRect s = r;
  s.Left += decalage;
  TQRVCLBande::EcrireTexte(c, s, reste, kGauche, true, ".");
}

void TFicheImpContributions::InitialiserLesParametres() {
  TFicheImpression::InitialiserLesParametres();
  listes::TLogiqueImprimante& p = Panneau();
  // Set after the base class's own settings, so that this value is the one that stands.
  p.Cocher(listes::kCaseTraitColonnes, false);
}

// Byte 0 is one element per page, byte 1 the paragraph of elements concerned.
// EcritureDesParametresOptionnels must keep the same order, or stored settings would be read back
// swapped. Any non-zero byte reads as true.
void TFicheImpContributions::LectureDesParametresOptionnels(const uint8_t* zone) {
  UnParPage = zone[0] != 0;
  AvecConcernes = zone[1] != 0;
}

void TFicheImpContributions::EcritureDesParametresOptionnels(uint8_t* zone) const {
  zone[0] = UnParPage ? 1 : 0;
  zone[1] = AvecConcernes ? 1 : 0;
}

// Wraps a text to the columns' total width without the last one. With the curriculum's widths at
// full size, 400 + 350 + 200 + 200 = 1150 tenths of a millimetre, that is 1150 / 254 * 72 = 326
// points before the margins are taken off.
std::vector<std::string> TFicheImpContributions::LignesMemo(const std::string& texte, const std::vector<double>& largeurs) const {
  double dixiemes = 0;
  // Written `i + 1 < size` because `size - 1` would wrap round on an empty list.
  for (std::size_t i = 0; i + 1 < largeurs.size(); ++i) dixiemes += largeurs[i];
  QFont police(platform::VersQString(Rapport.NomPolice));
  police.setPointSizeF(Rapport.TaillePolice);
  // The cell's text keeps an "i" of margin on each side.
  const double points = dixiemes / 254.0 * 72.0 - 2 * QFontMetricsF(police).horizontalAdvance('i');
  // The floor of one point keeps the width positive when the columns are narrower than the
  // margins.
  return CouperEnLignes(texte, police, std::max(points, 1.0));
}

// With one element per page, the page is completed after each element but the last, and after the
// last one too for a selection: three elements complete two pages from the list, three from a
// selection. Otherwise a blank row separates two elements, except where a page break already does.
void TFicheImpContributions::ImprimerElements(const std::vector<uint32_t>& elements,
                                              const std::function<void(uint32_t)>& imprimer) {
  const bool selectionSeule = ChoixCourant() == listes::kChoixSelection;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    imprimer(elements[i]);
    const bool dernier = i + 1 == elements.size();
    if (UnParPage) {
      if (!dernier || selectionSeule) CompleterPage();
    } else if (!dernier && !GarderLignesEnsemble(0)) {
      AjouterLigneBlanche();
    }
  }
}

// ---- The curriculum print

TFicheImpCursus::TFicheImpCursus() : TFicheImpContributions(kNumeroImpressionCursus, static_cast<int32_t>(sizeof(TypeLigneImpCursus))) {}

// An empty list is reported through the shared error text, as nothing is returned from here.
void TFicheImpCursus::FormCreate() {
  if (ecrans::TableListeCursus == nullptr) ecrans::RemplirTableListeCursus();
  if (ecrans::NombreCursusListe(1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

// Argument 1 counts the whole list and 2 the extraction; CursusAImprimer compares the same two
// counts.
void TFicheImpCursus::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(static_cast<int32_t>(ecrans::CursusSelectionnes().size()), true);
  p.DefinirNombreExtraction(ecrans::NombreCursusListe(2), true);
  p.DefinirNombreTout(ecrans::NombreCursusListe(1), true);
}

// Kind 6 has no case in DessinerCelluleCursus, so a cleared row prints blank.
void TFicheImpCursus::ViderLigneImpression(void* ligne) { static_cast<TypeLigneImpCursus*>(ligne)->Genre = 6; }

// The last width belongs to a column that stays empty. LignesMemo leaves the last width out and
// the drawing spans columns 1 to 4, so a change in the number of columns must be carried to both.
std::vector<double> TFicheImpCursus::Largeurs() const { return LargeursAjustees(Rapport, {400, 350, 200, 200, 50}); }

void TFicheImpCursus::DefinirColonnes(TQRVCLBande& bande) { DefinirCellules(bande, Largeurs(), &DessinerCelluleCursus); }

std::vector<uint32_t> TFicheImpCursus::CursusAImprimer() {
  if (ecrans::TableListeCursus == nullptr) ecrans::RemplirTableListeCursus();
  std::vector<int32_t> lignes;
  if (ChoixCourant() == listes::kChoixSelection) {
    lignes = ecrans::LignesDesCursus(ecrans::CursusSelectionnes());
    std::sort(lignes.begin(), lignes.end());
  }
  // The list is refilled for a full print only when its two counts differ, that is when an
  // extraction hides part of it. For choices other than the selection `lignes` is empty and goes
  // unused.
  return ElementsDeLaListe(ecrans::TableListeCursus, ecrans::CursusDesLignes(lignes),
                           ecrans::NombreCursusListe(1) != ecrans::NombreCursusListe(2), &ecrans::RemplirTableListeCursus);
}

void TFicheImpCursus::RemplirLignesImpression() {
  if (ecrans::TableListeCursus == nullptr) ecrans::RemplirTableListeCursus();
  // Read before the fill touches the list, and declared before `fin`, which keeps a reference to
  // it and must be destroyed first.
  const std::vector<uint32_t> selection = ecrans::CursusSelectionnes();
  XiSauverPosition(ecrans::TableListeCursus);
  SauverPositionCursus();
  // The sheet's column orders, the cursors and the list's selection come back whatever happens.
  struct Fin {
    // A copy, taken before the arrangement is changed below.
    ecrans::DispositionFicheCursus disposition = ecrans::DispositionCursus;
    const std::vector<uint32_t>& selection;
    ~Fin() {
      // The arrangement goes back first, so that the refreshes below work with the user's own and
      // not the print's.
      ecrans::DispositionCursus = disposition;
      RestaurerPositionCursus();
      if (ecrans::TableListeCursus != nullptr) XiRestaurerPosition(ecrans::TableListeCursus);
      if (ecrans::TFicheListeCursus* liste = ecrans::ListeCursusOuverte()) {
        liste->ActualiserListeCursus(false);
        // Comes after the refresh of the list, so that the selection is set on its refreshed
        // lines.
        liste->SelectionnerCursusListe(selection);
        liste->SelectionCursusChangee();
      }
      // The print has filled the sheet's display tables with its own curricula: an open sheet
      // needs them rebuilt, and without one they are freed.
      if (ecrans::FicheCursusOuverte() != nullptr)
        ecrans::RafraichirFicheCursus(false);
      else
        ecrans::LibererTablesAffichageCursus();
    }
  } fin{ecrans::DispositionCursus, selection};
  // The trees are grouped by subject for the time of the print.
  ecrans::DispositionCursus.MatiereSecondeModules = true;
  // Both switches are changed only once `fin` holds the earlier arrangement, and before the first
  // tables are built.
  ecrans::DispositionCursus.MatierePremiereHorsModules = true;
  ImprimerElements(CursusAImprimer(), [this](uint32_t c) { ImprimerCursus(c); });
}

// Prints one curriculum; a record that cannot be reached adds no row. The position on TableCursus
// must be set before the title is made, since the code and name are read from the current record.
void TFicheImpCursus::ImprimerCursus(uint32_t cursus) {
  const int32_t ligneListe = ecrans::LigneDuCursus(cursus);
  if (!XiAllerA(TableCursus, cursus)) return;
  // The duration is the text of the curriculum's line in the list, and stays empty if it has no
  // line there.
  duree_ = ligneListe > 0 && ecrans::AllerALigneListeCursus(ligneListe) ? ecrans::TexteDureeListeCursus(true) : std::string();
  titre_ = TitreElementImprime(CodeCursusCourant(), LibelleCursusCourant(),
                               LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleCursus], kFamilleCursus));
  using L = TypeLigneImpCursus;
  // Three rows: the title, the headings and a first row under them, so that a title is not left
  // alone at the foot of a page.
  GarderLignesEnsemble(3);
  AjouterTitre<L>(false);
  // Built for this curriculum alone, replacing the tables of the one printed before.
  ecrans::ConstruireTablesAffichageCursus({cursus});
  // To be called before each new row: when the row has to start a page, the title marked as
  // continued and the headings are written first.
  const auto suite = [this] {
    if (!GarderLignesEnsemble(1)) return;
    AjouterTitre<L>(true);
    AjouterGenre<L>(1);
  };
  // Through modules.
  if (ecrans::TableModulesCursus != nullptr && XiNombre(ecrans::TableModulesCursus) > 0) {
    AjouterGenre<L>(1);
    const int32_t niveau = ecrans::NiveauModulesCursus();
    for (bool ok = XiPremier(ecrans::TableModulesCursus, ecrans::kIndexFicheCursusAffichage); ok;
         ok = XiSuivant(ecrans::TableModulesCursus, ecrans::kIndexFicheCursusAffichage)) {
      // A copy, so that the row's values do not depend on where the calls below leave the cursor.
      const ecrans::TypeLigneModulesCursus r = *ecrans::TableModulesCursus;
      // Lines deeper than the level shown, or that do not concern this curriculum, are skipped.
      // Both tests stand before the position is saved, so each save has its restore.
      if (r.Niveau > niveau || !Contient(r.Cursus, cursus)) continue;
      if (r.Niveau != ecrans::kNiveauModule && !MatiereImprimable(r.Matiere)) continue;
      XiSauverPosition(ecrans::TableModulesCursus);
      suite();
      // Gives the kind that the drawing expects: a module is 2, then level 2 gives 3 (subject) and
      // level 3 gives 4 (type).
      L& l = Nouvelle<L>(static_cast<uint8_t>(r.Niveau == ecrans::kNiveauModule ? 2 : r.Niveau + 1));
      EcrireChamp(l.Module, ecrans::TexteCelluleModulesCursus(r, "1"));
      if (r.Niveau != ecrans::kNiveauModule) {
        EcrireChamp(l.Matiere, ecrans::TexteCelluleModulesCursus(r, "2"));
        EcrireChamp(l.Type, ecrans::TexteCelluleModulesCursus(r, "3"));
      }
      EcrireChamp(l.Duree, ecrans::TexteCelluleModulesCursus(r, "4"));
      InsererLigne();
      // The walk goes on from the current line, so the position must be back before XiSuivant.
      XiRestaurerPosition(ecrans::TableModulesCursus);
    }
  }
  // Outside modules: no headings row opens this part unless a page break comes before it.
  if (ecrans::TableHorsModulesCursus != nullptr && XiNombre(ecrans::TableHorsModulesCursus) > 0) {
    const std::string horsModule = Traduire("EcrImpCursusHorsModule");
    suite();
    // This row plays the part of a module for the subjects that have none; no duration is written
    // in it.
    EcrireChamp(Nouvelle<L>(2).Module, horsModule);
    InsererLigne();
    const int32_t niveau = ecrans::NiveauHorsModulesCursus();
    for (bool ok = XiPremier(ecrans::TableHorsModulesCursus, ecrans::kIndexFicheCursusAffichage); ok;
         ok = XiSuivant(ecrans::TableHorsModulesCursus, ecrans::kIndexFicheCursusAffichage)) {
      const ecrans::TypeLigneHorsModulesCursus r = *ecrans::TableHorsModulesCursus;
      if (r.Niveau > niveau || !Contient(r.Cursus, cursus)) continue;
      XiSauverPosition(ecrans::TableHorsModulesCursus);
      suite();
      // This tree has no module level, so the shift is one more than above: level 1 gives kind 3
      // and level 2 kind 4. For the same reason its cell identifiers start at the subject.
      L& l = Nouvelle<L>(static_cast<uint8_t>(r.Niveau + 2));
      EcrireChamp(l.Module, horsModule);
      EcrireChamp(l.Matiere, ecrans::TexteCelluleHorsModulesCursus(r, "1"));
      EcrireChamp(l.Type, ecrans::TexteCelluleHorsModulesCursus(r, "2"));
      EcrireChamp(l.Duree, ecrans::TexteCelluleHorsModulesCursus(r, "3"));
      InsererLigne();
      XiRestaurerPosition(ecrans::TableHorsModulesCursus);
    }
  }
  if (!AvecConcernes) return;
  ecrans::RemplirTableDiplomesDesCursus({cursus}, ecrans::DiplomesDesCursusParCode());
  std::vector<std::string> diplomes;
  // Lines count from 1 and the loop ends at the first that cannot be reached; the label is read
  // from the line just reached.
  for (int32_t n = 1; ecrans::AllerALigneDiplomeDesCursus(n); ++n)
    diplomes.push_back(ecrans::LibelleDiplomeDesCursus(true, true, "-"));
  // Kind 5 is the one DessinerCelluleCursus draws across the table; the widths are the drawn ones,
  // so the wrapping agrees with the cell.
  AjouterConcernes<L>(TexteConcernes(diplomes, "EcrImpCursusDiplomesConcernes", "EcrImpCursusDiplomeConcerne"), Largeurs(), 5);
}

namespace {

}  // namespace

// Shows the print window with its two option boxes. A change of either is stored at once, without
// waiting for the print. The handlers keep a reference to `fiche`, which must outlive the window;
// `exec` returns only once the window is closed.
void MontrerFicheContributions(TFicheImpContributions& fiche, const char* cleUn, const char* cleAvec, const char* nomUn,
                               const char* nomAvec) {
  QCheckBox* un = nullptr;
  QCheckBox* avec = nullptr;
  listes::TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
  fenetre.CreerPanneau([&](listes::TFenetreFicheImpression& f) {
    QGroupBox* groupe = listes::AjouterGroupeOptions(f, "GroupBoxOption", "SupConstOptions1");
    un = listes::AjouterCaseOption(groupe, nomUn, cleUn, [&fiche](bool v) {
      fiche.UnParPage = v;
      fiche.EcritureDesParametres();
    });
    avec = listes::AjouterCaseOption(groupe, nomAvec, cleAvec, [&fiche](bool v) {
      fiche.AvecConcernes = v;
      fiche.EcritureDesParametres();
    });
  });
  // The boxes exist only after CreerPanneau has run the function above, which sets both pointers.
  un->setChecked(fiche.UnParPage);
  avec->setChecked(fiche.AvecConcernes);
  fenetre.exec();
}

// The cast in the second function relies on the first one creating the sheet. The result is true
// whatever becomes of the print.
bool ImprimerCursus(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpCursus>(); },
      [](listes::TFicheImpression& fiche) {
        MontrerFicheContributions(static_cast<TFicheImpContributions&>(fiche), "EcrImpCursusUnCursusParPage",
                                  "EcrImpCursusAvecDiplomesConcernes", "CheckBoxUnCursusParPage", "CheckBoxAvecDipConcernes");
      });
  return true;
}

}  // namespace velcor::impcours
