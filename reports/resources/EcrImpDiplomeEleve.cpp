/*
 * Builds the printed student lists of classes, or of groups when the constructor's flag is set,
 * first as rows in memory and then as painted cells. The launcher shows the options window; the
 * fill then takes the chosen relations, loads the students of each into the list that the student
 * display also uses, and turns that list into title, caption and student rows. The painting
 * function picks its output from the kind of the row and the cell identifier attached to each
 * column. Because the display's list and the current table records are shared, the code restores
 * them after use. The options live in the sheet and are copied to and from five bytes of the print
 * settings.
 */
#include "reports/resources/EcrImpDiplomeEleve.h"

#include <QCheckBox>
#include <QGroupBox>
#include <memory>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/EcrAffEleves.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::TEtatLigne;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// Upper bound, in bytes, of a continuation title once its suffix has been added.
constexpr int32_t kLongueurTexteEleve = 100;

// These values identify a cell's content, not its position: optional columns shift the positions,
// while the identifier travels with the column.
enum Cellule : int32_t { kNom, kNaissance, kGroupes, kClasses, kParties, kOptions, kEmail };


// The short and long captions of a column of the student list.
std::pair<std::string, std::string> LegendesEleve(const std::string& identifiant) {
  // The search moves the catalogue's current record, hence the save and restore around it. A
  // column that is not found leaves both captions empty.
  std::pair<std::string, std::string> l;
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(colonnes::GenreListeEleves, identifiant)) {
    l.first = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    l.second = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
  }
  colonnes::RestaurerPositionColonnes();
  return l;
}

// Group prints have three levels: bold for a group, bold italic for a class, italic for the rest.
// Class prints need only two, bold for a class and italic for its parts.
rapports::TFontStyles StyleTitre(const TFicheImpDiplomeEleve& f, uint8_t genre) {
  const rapports::TFontStyles gras = rapports::ElementEnsemble(rapports::fsBold),
                              italique = rapports::ElementEnsemble(rapports::fsItalic);
  if (f.Groupes()) return genre == kGenreGroupe ? gras : genre == kGenreClasse ? (gras | italique) : italique;
  return genre == kGenreClasse ? gras : italique;
}

// Called for one cell at a time, with the column's identifier as last argument. Title rows,
// caption rows and student rows each have their own branch; fixed lines, unread rows and blank
// rows paint nothing.
void DessinerCelluleEleve(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r, int32_t cellule) {
  TQRVCLBande& b = *bande;
  const TFicheImpDiplomeEleve* f = listes::FicheEnImpression<TFicheImpDiplomeEleve>();
  const LigneImpressionEleve* l = listes::LigneEnImpression<LigneImpressionEleve>();
  if (f == nullptr || l == nullptr || etat.LigneFixe || !etat.LigneLue || l->Genre == kLigneEleveBlanche) return;
  if (l->Genre == kLigneEleveTitre) {
    // The title spans the whole row but is painted once, from the name cell, which DefinirColonnes
    // includes in every layout. The other cells must leave without painting or they would cover
    // it.
    if (cellule != kNom) return;
    TRect t = r;
    b.LimitesColonnes(t, 1, static_cast<uint32_t>(b.RecupereNombreColonnes()));
    b.LimitesLignes(t, ligne, ligne + 1);
    // The canvas keeps its font size between cells, so the size raised here by one point is put
    // back before returning.
    const int taille = TQRVCLBande::TaillePolice(c);
    TQRVCLBande::FixerTaillePolice(c, taille + 1);
    b.RemplirFond(c, t, platform::clWhite, false);
    b.DefinirPolice(c, platform::clBlack, StyleTitre(*f, l->GenreRessource));
    TQRVCLBande::EcrireTexte(c, t, listes::LireChamp(l->Nom), listes::kTexteGauche, true, ".");
    TQRVCLBande::FixerTaillePolice(c, taille);
    return;
  }
  if (l->Genre == kLigneEleveEntete) {
    std::pair<std::string, std::string> legendes;
    switch (cellule) {
      case kNom: legendes = LegendesEleve("ColEleveNom"); break;
      case kNaissance: legendes = LegendesEleve("ColEleveNaissance"); break;
      case kGroupes: legendes = LegendesEleve("ColEleveGroupes"); break;
      case kClasses: legendes = LegendesEleve("ColEleveClasse"); break;
      // These three captions come from the translations, not the column catalogue, so the short
      // and long forms are the same text.
      case kParties: legendes.first = legendes.second = Traduire("SupConstTd2"); break;
      case kOptions: legendes.first = legendes.second = Traduire("SupConstOptions1"); break;
      default: legendes.first = legendes.second = Traduire("SupConstEmail"); break;
    }
    listes::DessinerTitreColonne(b, c, r, legendes.first, legendes.second);
    return;
  }
  std::string texte;
  switch (cellule) {
    case kNom: texte = listes::LireChamp(l->Nom); break;
    case kNaissance: texte = listes::LireChamp(l->Naissance); break;
    case kGroupes: texte = listes::LireChamp(l->Groupes); break;
    case kClasses: texte = listes::LireChamp(l->Classes); break;
    case kParties: texte = listes::LireChamp(l->Parties); break;
    case kOptions: texte = listes::LireChamp(l->Options); break;
    default: {
      // The e-mail is never shortened: its font shrinks until it fits, down to 3 points.
      const int taille = TQRVCLBande::TaillePolice(c);
      b.RemplirFond(c, r, platform::clWhite, false);
      b.DefinirPolice(c, platform::clBlack, 0);
      TQRVCLBande::ReduirePoliceLargeur(c, listes::LireChamp(l->Email), r.Largeur(), 3);
      TQRVCLBande::EcrireTexte(c, r, listes::LireChamp(l->Email), listes::kTexteGauche, false, "");
      TQRVCLBande::TracerBords(c, r, listes::kCotesCellule, platform::clBlack);
      // Undoes the shrinking done for a long address; otherwise the following cells would inherit
      // the smaller size.
      TQRVCLBande::FixerTaillePolice(c, taille);
      return;
    }
  }
  b.DessinerCellule(c, r, texte, listes::kTexteGauche, listes::kCotesCellule, platform::clWhite, 0, platform::clBlack, true);
}

}  // namespace

TFicheImpDiplomeEleve::TFicheImpDiplomeEleve() : TFicheImpDiplomeEleve(false) {}

TFicheImpDiplomeEleve::TFicheImpDiplomeEleve(bool groupes)
    : TFicheImpression(kNumeroImpressionListesEleves, static_cast<int32_t>(sizeof(LigneImpressionEleve))) {
  Rapport.LignesFixes = 1;
  Rapport.CoeffHauteurLigne = 1.2;
  // The selection is read anew at each call, so the counts and the print see its state at that
  // moment. The flag is captured by value, as the constructor's argument is gone by then.
  Selection = [groupes] {
    return groupes ? RelationsSelectionneesListe(kGenreGroupe, shell::kGenreRegroupements)
                   : RelationsSelectionneesListe(kGenreClasse, shell::kGenreDiplomes);
  };
}

int32_t TFicheImpDiplomeEleve::Hauteur() const { return AvecComposantes() ? 570 : 545; }

// Read from the shell each time, never stored, so window height, captions, counts and the
// relations printed all follow the same flag.
bool TFicheImpDiplomeEleve::AvecComposantes() const {
  return shell::ZoneDonnees.DrapeauxListes[static_cast<std::size_t>(kGenreClasse)];
}

void TFicheImpDiplomeEleve::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreClasse, 0) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpDiplomeEleve::InitialiserLesParametres() {
  // Raised before the base call, so that an optional read made from there on takes the defaults
  // instead of the bytes of the record.
  PremiereUtilisation = true;
  TFicheImpression::InitialiserLesParametres();
}

std::string TFicheImpDiplomeEleve::LegendeUneListe() const {
  return Traduire(AvecComposantes() ? "EcrImpDiplomeEleveUneListeParDiplomeTDOption" : "EcrImpDiplomeEleveUneListeParDiplome");
}

std::array<std::string, 3> TFicheImpDiplomeEleve::TextesDetail() const {
  std::array<std::string, 3> t;
  // Without parts the three texts stay empty, and DonnerNombres turns the detail off by the same
  // test.
  if (!AvecComposantes()) return t;
  EnsembleCardinaux choisies;
  // The set is filled from the selection only to count it by genre, and has to be released by hand
  // once the first text is made.
  for (uint32_t r : Selection ? Selection() : std::vector<uint32_t>{}) EnsembleAjouter(r, choisies);
  t[0] = TexteDetailRessources(0, NombreRelationsDuGenreDansListe(kGenreClasse, choisies),
                               NombreRelationsDuGenreDansListe(kGenreTD, choisies),
                               NombreRelationsDuGenreDansListe(kGenreOption, choisies));
  EnsembleLiberer(choisies);
  t[1] = TexteDetailRessources(0, NombreRessourcesDuGenre(kGenreClasse, 2), NombreRessourcesDuGenre(kGenreTD, 2),
                               NombreRessourcesDuGenre(kGenreOption, 2));
  t[2] = TexteDetailRessources(0, NombreRessourcesDuGenre(kGenreClasse, 1), NombreRessourcesDuGenre(kGenreTD, 1),
                               NombreRessourcesDuGenre(kGenreOption, 1));
  return t;
}

void TFicheImpDiplomeEleve::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.B_DetailRessources = AvecComposantes();
  p.TextesDetail = TextesDetail();
  // The extraction counts parts in all cases, while the full list counts them only when they are
  // shown. With 4 classes, 6 parts and 2 options in both modes, and parts hidden, the panel gets
  // 12 and 4. ElementsAImprimer applies the same rule, so change both together.
  const auto compte = [](int32_t mode, bool parties) {
    int32_t n = NombreRessourcesDuGenre(kGenreClasse, mode);
    if (parties) n += NombreRessourcesDuGenre(kGenreTD, mode) + NombreRessourcesDuGenre(kGenreOption, mode);
    return n;
  };
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(compte(2, true), true);
  p.DefinirNombreTout(compte(1, AvecComposantes()), true);
}

void TFicheImpDiplomeEleve::LectureDesParametresOptionnels(const uint8_t* zone) {
  // On first use the bytes are ignored: the first four options are on and the e-mail column is
  // off. Afterwards any non-zero byte means on.
  const bool stocke = !PremiereUtilisation;
  UneListeParElement = !stocke || zone[0] != 0;
  UneListeParPage = !stocke || zone[1] != 0;
  ColonneTD = !stocke || zone[2] != 0;
  ColonneOption = !stocke || zone[3] != 0;
  ColonneEmail = stocke && zone[4] != 0;
  // The defaults are kept with the panel's first record, so that the next opening finds them.
  if (PremiereUtilisation) EcritureDesParametres();
  PremiereUtilisation = false;
  // Brings the check boxes in line with the values just read; the function is empty while no
  // options window exists.
  if (OptionsLues) OptionsLues();
}

// The byte positions must match LectureDesParametresOptionnels, and records already saved depend
// on them.
void TFicheImpDiplomeEleve::EcritureDesParametresOptionnels(uint8_t* zone) const {
  zone[0] = UneListeParElement ? 1 : 0;
  zone[1] = UneListeParPage ? 1 : 0;
  zone[2] = ColonneTD ? 1 : 0;
  zone[3] = ColonneOption ? 1 : 0;
  zone[4] = ColonneEmail ? 1 : 0;
}

void TFicheImpDiplomeEleve::CheckBoxUneListeParDiplomeClick(bool coche) {
  UneListeParElement = coche;
  // One list per page has no effect without one list per element, so its box is greyed, but its
  // value is kept. The pointer is null until the window has been prepared.
  if (casePage_ != nullptr) casePage_->setEnabled(coche);
}

void TFicheImpDiplomeEleve::FormClose() { EcritureDesParametres(); }

// Applies the constructor's two layout values again, so a change to one place must be made in the
// other.
void TFicheImpDiplomeEleve::AvantCalcul() {
  Rapport.LignesFixes = 1;
  Rapport.CoeffHauteurLigne = 1.2;
}

// Only the kind is reset: the painting code stops at a blank row before it looks at the other
// fields.
void TFicheImpDiplomeEleve::ViderLigneImpression(void* ligne) { static_cast<LigneImpressionEleve*>(ligne)->Genre = kLigneEleveBlanche; }

// Returns relation numbers, not resource numbers; callers must go through the relation to reach
// the class, part or group. A selection is returned in list order by TrierRelationsListe, and the
// other choices are walked by rank.
std::vector<uint32_t> TFicheImpDiplomeEleve::ElementsAImprimer() {
  std::vector<uint32_t> elements;
  if (TableRelationsRessources == nullptr) return elements;
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return TrierRelationsListe(Selection ? Selection() : std::vector<uint32_t>{});
  const bool tout = choix == listes::kChoixTout;
  const bool parties = !tout || AvecComposantes();
  int32_t nombre = NombreRessourcesDuGenre(kGenreClasse, tout ? 1 : 2);
  if (parties) nombre += NombreRessourcesDuGenre(kGenreTD, tout ? 1 : 2) + NombreRessourcesDuGenre(kGenreOption, tout ? 1 : 2);
  SauverPositionRelationsRessources();
  // The rank j and the number collected advance separately. If two elements are expected and rank
  // 2 has another genre, ranks 1 and 3 are kept. The break ends the walk when the list runs out
  // before the expected count is reached, and the position is still restored.
  for (int32_t j = 1; static_cast<int32_t>(elements.size()) < nombre; ++j) {
    const bool trouve = tout && !AvecComposantes() ? AllerARelationMemeGenreDeRang(kGenreClasse, 1, j)
                                                   : AllerARelationDeRang(kGenreClasse, tout ? 1 : 2, j);
    if (!trouve) break;
    const uint8_t genre = TableRelationsRessources->GenreSeconde;
    if (genre != kGenreClasse && (!parties || (genre != kGenreTD && genre != kGenreOption))) continue;
    elements.push_back(XiNumeroCourant(TableRelationsRessources));
  }
  RestaurerPositionRelationsRessources();
  return elements;
}

// Writes three rows, title, blank and captions, with one list per element, and the caption row
// alone otherwise. The page calculation in RemplirLignesImpression counts on those three.
void TFicheImpDiplomeEleve::Entete(const std::string& titre, uint8_t genre) {
  if (UneListeParElement) {
    auto* l = static_cast<LigneImpressionEleve*>(NouvelleLigne());
    l->Genre = kLigneEleveTitre;
    l->GenreRessource = genre;
    listes::EcrireChamp(l->Nom, titre);
    InsererLigne();
    AjouterLigneBlanche();
  }
  auto* l = static_cast<LigneImpressionEleve*>(NouvelleLigne());
  l->Genre = kLigneEleveEntete;
  InsererLigne();
}

void TFicheImpDiplomeEleve::EcrireListe(const std::string& nom, uint8_t genre) {
  const ecrans::TElevesAffiches& affiches = ecrans::ElevesAffiches.Lignes;
  const int32_t n = affiches.Nombre();
  // An empty list prints nothing, not even its heading.
  if (n == 0) return;
  // A list named A with 24 students gets the title "A  (24)". The number counts the entries of the
  // list, including one whose student record is not found below.
  const std::string titre = nom + "  (" + std::to_string(n) + ")";
  Entete(titre, genre);
  const uint32_t L = NombreLignesParPage;
  XiSauverPosition(TableEleves);
  for (int32_t i = 1; i <= n; ++i) {
    // A row count that is a multiple of the page length means the next row opens a page, so the
    // heading is repeated there. With 50 rows a page and a list starting at the top, 3 heading
    // rows and 47 students fill the page, and student 48 comes after a new heading.
    if (UneListeParElement && NombreLignes() % L == 0) {
      std::string suite = titre + " - " + Traduire("SupImpressionSuite");
      if (suite.size() > static_cast<std::size_t>(kLongueurTexteEleve)) suite.resize(kLongueurTexteEleve);
      Entete(suite, genre);
    }
    if (!XiAllerA(TableEleves, affiches.EleveDeLigne(i))) continue;
    auto* l = static_cast<LigneImpressionEleve*>(NouvelleLigne());
    l->Genre = kLigneEleve;
    l->GenreRessource = genre;
    // The texts below are those of the current student, so they must follow the successful
    // XiAllerA. Parts, options and e-mail are stored even when their columns are off;
    // DefinirColonnes alone decides what appears.
    listes::EcrireChamp(l->Nom, ecrans::NomEtPrenomEleveCourant());
    listes::EcrireChamp(l->Naissance, TexteDateNaissanceEleve());
    if (Groupes()) listes::EcrireChamp(l->Groupes, ecrans::ListeGroupesEleveCourant());
    listes::EcrireChamp(l->Classes, ecrans::ListeClassesEleveCourant());
    listes::EcrireChamp(l->Parties, ecrans::ListePartiesEleveCourant());
    listes::EcrireChamp(l->Options, ecrans::ListeOptionsEleveCourant());
    listes::EcrireChamp(l->Email, ecrans::EmailEleveCourant());
    InsererLigne();
  }
  XiRestaurerPosition(TableEleves);
}

void TFicheImpDiplomeEleve::RemplirLignesImpression() {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr || TableEleves == nullptr) return;
  // Saved after the null checks and before the guard below is declared, so each later return has
  // exactly one position to restore.
  SauverPositionRessources();
  // The display shows its own students again and the position comes back whatever happens.
  struct Fin {
    ~Fin() {
      ecrans::ElevesAffiches.Lignes.Liberer();
      ecrans::RafraichirElevesAffiches();
      RestaurerPositionRessources();
    }
  } fin;
  ecrans::TElevesAffiches& affiches = ecrans::ElevesAffiches.Lignes;
  const std::vector<uint32_t> elements = ElementsAImprimer();
  const uint32_t L = NombreLignesParPage;
  // Replaces the display's list with the students of the given resources, then sorts it on the
  // column the display is sorted on, so the paper follows the screen's order.
  const auto remplir = [&affiches](const std::vector<uint32_t>& ressources) {
    affiches.RemplirElevesDesRessources(ressources);
    affiches.Retrier(ecrans::ElevesAffiches.ColonneTri, {});
  };
  // For a single list, the relations are first turned into their resources, which are loaded in
  // one go. The empty name does no harm, as Entete writes no title in this mode.
  if (!UneListeParElement) {
    std::vector<uint32_t> ressources;
    SauverPositionRelationsRessources();
    for (uint32_t e : elements)
      if (XiAllerA(TableRelationsRessources, e)) ressources.push_back(TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
    remplir(ressources);
    EcrireListe(std::string(), static_cast<uint8_t>(Groupes() ? kGenreGroupe : kGenreClasse));
    return;
  }
  for (std::size_t k = 0; k < elements.size(); ++k) {
    if (!AllerARelationEtRessource(elements[k])) continue;
    // Number, genre and name are read while the relation and resource just reached are current,
    // before the students are loaded.
    const uint32_t ressource = XiNumeroCourant(TableRessources);
    const uint8_t genre = TableRessources->Genre;
    const std::string nom = LibelleRessourceListe(false);
    remplir({ressource});
    const int32_t n = affiches.Nombre();
    // Kept together when it fits a page: a list that does not fit the rest starts the next one.
    const uint32_t a = static_cast<uint32_t>(n) + 3;
    // The modulo gives the rows already used on the page. With 50 rows a page and 30 used, 10
    // students need 13 rows and stay, while 20 need 23 and move to the next page. A list of 60
    // needs 63, more than any page, so it starts where it is and runs on.
    if (n > 0 && a <= L && !(L >= a + NombreLignes() % L && NombreLignes() % L != 0)) CompleterPage();
    EcrireListe(nom, genre);
    // Groups get a blank row after each one, even an empty or last one. Classes get it only after
    // a non-empty list that is not the last, and not when the page has been completed.
    if (Groupes()) {
      if (n > 0 && UneListeParPage) CompleterPage();
      AjouterLigneBlanche();
    } else if (n > 0) {
      if (UneListeParPage)
        CompleterPage();
      else if (k + 1 < elements.size())
        AjouterLigneBlanche();
    }
  }
}

void TFicheImpDiplomeEleve::DefinirColonnes(TQRVCLBande& bande) {
  // The second number is a weight, and the printable width is shared in proportion. For classes
  // with one list each and all options on, the weights add up to 10: out of 1900, the name gets
  // 380, the birth date 190 and the e-mail 570. Name and birth date are always present, so the
  // divisor is never zero.
  std::vector<std::pair<int32_t, int32_t>> cellules{{kNom, 2}, {kNaissance, 1}};
  if (Groupes()) cellules.push_back({kGroupes, 2});
  // The class column is added only when no title names the element above its students.
  if (!UneListeParElement) cellules.push_back({kClasses, 2});
  if (ColonneTD) cellules.push_back({kParties, 2});
  if (ColonneOption) cellules.push_back({kOptions, 2});
  if (ColonneEmail) cellules.push_back({kEmail, 3});
  int32_t poids = 0;
  for (const auto& [cellule, p] : cellules) poids += p;
  const double zone = (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10;
  for (const auto& [cellule, p] : cellules) bande.AjouterColonneAvecDonnee(0, 0, p * zone / poids, &DessinerCelluleEleve, cellule);
}

void TFicheImpDiplomeEleve::PreparerFenetre(listes::TFenetreFicheImpression& f) {
  QGroupBox* disposition = BoiteOptions("GroupBoxDisposition", "SupImpressionDisposition");
  QGroupBox* colonnes = BoiteOptions("GroupBoxColonneOptionnelle", "SupImpressionColonnesOptionnelles");
  cases_.clear();
  const auto ajouter = [this](QGroupBox* g, const QString& nom, const std::string& texte, bool* option, int nombreColonnes) {
    QCheckBox* c = AjouterCaseOption(g, nom, texte, nombreColonnes);
    cases_.push_back(c);
    // The clicked signal fires for the user's clicks but not for setChecked, so refreshing the
    // boxes from the options does not write back into them. The pointer aims at a member of the
    // sheet, which must outlive the boxes.
    QObject::connect(c, &QCheckBox::clicked, g, [this, option](bool v) {
      if (option == &UneListeParElement)
        CheckBoxUneListeParDiplomeClick(v);
      else
        *option = v;
    });
    return c;
  };
  caseUneListe_ = ajouter(disposition, Groupes() ? QStringLiteral("CheckBoxUneListeParGroupe") : QStringLiteral("CheckBoxUneListeParDiplome"),
                          LegendeUneListe(), &UneListeParElement, 1);
  casePage_ = ajouter(disposition, QStringLiteral("CheckBoxUneListeParPage"), Traduire("SupImpressionUneListeParPage"),
                      &UneListeParPage, 1);
  ajouter(colonnes, QStringLiteral("CheckBoxColTD"), Traduire("SupConstTd2"), &ColonneTD, 2);
  ajouter(colonnes, QStringLiteral("CheckBoxColOption"), Traduire("SupConstOptions1"), &ColonneOption, 2);
  ajouter(colonnes, QStringLiteral("CheckBoxColEmail"), Traduire("SupConstEmail"), &ColonneEmail, 2);
  // The values must stand in the order in which the boxes were created above, since they are
  // matched by index. The page box is enabled by hand because setChecked does not run the click
  // handler.
  OptionsLues = [this] {
    const bool valeurs[] = {UneListeParElement, UneListeParPage, ColonneTD, ColonneOption, ColonneEmail};
    for (std::size_t i = 0; i < cases_.size() && i < 5; ++i) cases_[i]->setChecked(valeurs[i]);
    casePage_->setEnabled(UneListeParElement);
  };
  AjouterBoitesOptions(f, {disposition, colonnes});
}

bool LancerFicheEleves(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpDiplomeEleve>()>& creer) {
  listes::LancerFicheImpression(
      requeteSeule, [&creer]() -> std::unique_ptr<listes::TFicheImpression> { return creer(); },
      [](listes::TFicheImpression& fiche) {
        // The cast holds because the factory passed in can only produce this class or one derived
        // from it.
        auto& eleves = static_cast<TFicheImpDiplomeEleve&>(fiche);
        listes::MontrerFicheImpression(fiche, [&eleves](listes::TFenetreFicheImpression& f) { eleves.PreparerFenetre(f); });
        // However the window closed, its close box included.
        eleves.FormClose();
        // The stored function uses check boxes of the window that has just closed, so it is
        // dropped before a later read of the settings could call it.
        eleves.OptionsLues = nullptr;
      });
  // The result is true whatever happened in the window, so it does not tell whether something was
  // printed.
  return true;
}

bool ImprimerDiplomeEleve(bool requeteSeule) {
  return LancerFicheEleves(requeteSeule, [] { return std::make_unique<TFicheImpDiplomeEleve>(); });
}

}  // namespace velcor::ressources
