/*
 * Prints the lists of teachers, diplomas, groups, students and rooms with one frame, each list
 * being described by a MembreListeRessources. RemplirLignesImpression takes relation record
 * numbers from ElementsAImprimer and either builds the rows at once or, with LignesDifferees,
 * keeps the numbers and lets LireLigne build each row when it is read. DefinirColonnes gives the
 * bands their columns, taken from the chooser or the catalogue, and DessinerCelluleRessource
 * paints the cells. The tables have a single current record shared with the rest of the program,
 * so searches here are wrapped in a save and a restore of the position.
 */
#include "reports/resources/ImpressionListesRessources.h"

#include <QPaintDevice>
#include <QPainter>
#include <climits>
#include <cstring>
#include <memory>

#include "columns/CatalogueColonnes.h"
#include "controls/Dessin.h"
#include "controls/OrzSelection.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/ui/Ressources.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/QRVCLListeParametrable.h"
#include "reports/lists/SelectionColonnesImprimees.h"
#include "screens/resources/ListeRessources.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

// The entries are filled by position, so a field inserted in the middle of MembreListeRessources
// shifts the values after it in all of them. The students have no resource kind: their -1 makes
// RelationsListeRessources return an empty list, and their selection source leaves Selection unset
// in the constructor.
const std::array<MembreListeRessources, 5>& MembresListesRessources() {
  static const std::array<MembreListeRessources, 5> membres{{
      {"TFicheImpEnseignantListe", kNumeroImpressionEnseignants, 5, 4, kGenreEnseignant, shell::kGenreEnseignants,
       "EcrImpEnseignantListeTitreFenetre", "SupConstListe_des_professeurs3", {"ColProfNom"}, "ColProfVisible",
       "ColProfFamille", 1, SourceSelection::ListeRessources, &colonnes::IndiceColonneEnseignant, 64, ecrans::GenreTri::Enseignants},
      {"TFicheImpDiplomeListe", kNumeroImpressionDiplomes, 9, 8, kGenreClasse, shell::kGenreDiplomes,
       "EcrImpDiplomeListeTitreFenetre", "SupConstListe_des_dipl\xF4mes4", {"ColClasseNom"}, "ColClasseVisible",
       "ColClasseFamille", 1, SourceSelection::ListeRessources, &colonnes::IndiceColonneClasse, 21, ecrans::GenreTri::Diplomes},
      {"TFicheImpGroupeListe", kNumeroImpressionGroupes, 7, 6, kGenreGroupe, shell::kGenreRegroupements,
       "EcrImpGroupeListeTitreFenetre", "SupConstListe_des_groupes3", {"ColGroupeNom"}, "ColGroupeVisible", nullptr, 1,
       SourceSelection::ListeRessources, &colonnes::IndiceColonneGroupe, 9, ecrans::GenreTri::Groupes},
      {"TFicheImpEleveListe", kNumeroImpressionEleves, 13, 12, -1, shell::kGenreEleves,
       "EcrImpEleveListeImpressionListeDesEtudiants", "EcrImpEleveListeListeDesEtudiants",
       {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe"}, "ColEleveVisible", nullptr, 2,
       SourceSelection::ListeEleves, &colonnes::IndiceColonneEleve, 14, ecrans::GenreTri::Eleves},
      {"TFicheImpSalleListe", kNumeroImpressionSalles, 11, 10, kGenreSalle, shell::kGenreSalles,
       "EcrImpSalleListeTitreFenetre", "SupConstListe_des_salles3", {"ColSalleNom"}, "ColSalleVisible",
       "ColSalleFamille", 1, SourceSelection::ListeRessources, &colonnes::IndiceColonneSalle, 12, ecrans::GenreTri::Salles},
  }};
  return membres;
}

// The pointer leads into the static table and stays valid; an unknown number gives nullptr.
const MembreListeRessources* MembreListeDeNumero(uint32_t numero) {
  for (const MembreListeRessources& m : MembresListesRessources())
    if (m.NumeroImpression == numero) return &m;
  return nullptr;
}

// Trims spaces only, not tabs. For two spaces, "ab" and one space, the first kept index is 2 and
// the last 3, so 3 - 2 + 1 = 2 characters are taken. A text made only of spaces gives an empty
// one, which also keeps npos out of the subtraction.
std::string Rogner(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

namespace {

struct Legendes {
  std::string Court, Long;
};
// Both titles are copied out before the position is restored, since the catalogue record then
// changes under them. An unknown column gives two empty titles.
Legendes LegendesColonne(colonnes::TypeGenreListe genre, const std::string& identifiant) {
  Legendes l;
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(genre, identifiant)) {
    l.Court = texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    l.Long = texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
  }
  colonnes::RestaurerPositionColonnes();
  return l;
}

// Diplomas take the default branch. Groups and students would take it too, but they have no family
// column, so DessinerTitreRessource does not ask for them.
int32_t GenreFamilleDuMembre(const MembreListeRessources& m) {
  switch (m.GenreRessource) {
    case kGenreEnseignant: return kFamilleEnseignants;
    case kGenreSalle: return kFamilleSalles;
    default: return kFamilleClasses;
  }
}

// The name of the family the page shows for the member's kind; empty when none is chosen.
std::string NomFamilleAffichee(const MembreListeRessources& m) {
  const int32_t genre = GenreFamilleDuMembre(m);
  const int32_t rang = RangsFamillesAffichees[genre];
  // A rank of zero or less means that no family is chosen; the title then comes from the
  // catalogue.
  if (rang <= 0 || TableFamilles == nullptr) return {};
  XiSauverPosition(TableFamilles);
  const std::string nom = AllerAFamilleDeRang(rang, static_cast<TypeGenreElementFamille>(genre)) ? NomFamilleCourante()
                                                                                                   : std::string();
  XiRestaurerPosition(TableFamilles);
  return nom;
}

// The identifier at a number of the member's column table.
std::string IdentifiantDeNumero(const MembreListeRessources& m, int32_t numero) {
  // The number is the one DefinirColonnes attaches to a column through IndiceColonne, used here as
  // an index into the kind's static columns. Outside the table it gives an empty identifier.
  const auto lignes = colonnes::ColonnesStatiquesDuGenre(m.GenreImprime);
  return numero >= 0 && static_cast<size_t>(numero) < lignes.size() ? std::string(lignes[static_cast<size_t>(numero)].Identifiant)
                                                                    : std::string();
}

}  // namespace

void DessinerTexteCouleur(TQRVCLBande& bande, Canevas& c, const TRect& r, const std::string& texte, unsigned format,
                          platform::TColor couleur, bool italique, bool gras) {
  rapports::TFontStyles style = 0;
  if (italique) style |= rapports::ElementEnsemble(rapports::fsItalic);
  if (gras) style |= rapports::ElementEnsemble(rapports::fsBold);
  // The font is set on the canvas before the text is written, as the text call takes no colour or
  // style. The borders stay black whatever the text colour.
  bande.DefinirPolice(c, couleur, style);
  TQRVCLBande::EcrireTexte(c, r, texte, format, true, ".");
  TQRVCLBande::TracerBords(c, r, listes::kBordHaut | listes::kBordDroit | listes::kBordBas | listes::kBordGauche,
                           platform::clBlack);
}

void DessinerVisibilite(TQRVCLBande& bande, Canevas& c, const TRect& r, bool noirEtBlanc, uint8_t visible,
                        const std::string& marque) {
  // The eye is drawn only in colour and for a visible resource. A hidden one goes through the text
  // branch with an empty text, so that its cell is drawn all the same.
  if (!noirEtBlanc && visible != 0)
    listes::DessinerImageColonne(bande, c, r, platform::ImageNommeeGardee("OEIL"));
  else
    listes::DessinerTexteColonne(bande, c, r, visible != 0 ? marque : std::string(), kCentre);
}

void DessinerTitreRessource(TQRVCLBande& bande, Canevas& c, const TRect& r, const MembreListeRessources& m,
                            const std::string& identifiant, bool noirEtBlanc) {
  // Three sources are tried in turn: the eye for the visibility column in colour, the chosen
  // family's name, then the catalogue titles. In black and white the visibility column falls
  // through to its catalogue title.
  if (identifiant == m.ColonneVisible && !noirEtBlanc) {
    listes::DessinerImageColonne(bande, c, r, platform::ImageNommeeGardee("OEIL"), platform::clSilver);
    return;
  }
  if (m.ColonneFamille != nullptr && identifiant == m.ColonneFamille) {
    const std::string famille = NomFamilleAffichee(m);
    if (!famille.empty()) {
      // A family has one name, passed as both the short and the long title.
      listes::DessinerTitreColonne(bande, c, r, famille, famille);
      return;
    }
  }
  const Legendes l = LegendesColonne(m.GenreImprime, identifiant);
  listes::DessinerTitreColonne(bande, c, r, l.Court, l.Long);
}

void DessinerCelluleRessource(TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, Canevas& c, TRect& r,
                              int32_t numero) {
  // The painter is a free function, so it finds its print through the static EnImpression; if that
  // is another sort of print the cast gives null and nothing is drawn.
  auto* f = dynamic_cast<TFicheImpRessourceListe*>(listes::TFicheImpression::EnImpression);
  if (f == nullptr) return;
  if (etat.LigneFixe) {
    // The print may draw the title itself and answer true. The common title goes on row 0 only, so
    // further title rows stay bare unless the print draws them.
    if (f->DessinerTitre(*bande, c, r, ligne, numero) || ligne != 0) return;
    DessinerTitreRessource(*bande, c, r, f->Membre, IdentifiantDeNumero(f->Membre, numero), f->NoirEtBlanc());
    return;
  }
  const auto* l = static_cast<const EnteteLigneImp*>(f->LigneCourante());
  // Kind 1 is the empty mark set by ViderLigneImpression; such a row gets neither text nor
  // borders.
  if (!etat.LigneLue || l == nullptr || l->Genre == 1) return;
  f->FixerEtatCellule(&etat);
  f->DessinerValeur(*bande, c, r, numero, l);
}

// Converts 5 mm to device dots, cut to a whole number: at 300 dots per inch, 5 x 300 / 25.4 =
// 59.05 gives 59. Without a device there is no resolution, hence no indent.
int32_t RetraitCinqMillimetres(Canevas& c) {
  const QPaintDevice* d = c.Peintre().device();
  return d != nullptr ? static_cast<int32_t>(5.0 * d->logicalDpiX() / 25.4) : 0;
}

// Draws either a head row, bold when components are printed and red on request, or a component
// row, indented and, for the TD and option kinds, italic with a square in its partition's colour.
void DessinerCelluleComposante(TQRVCLBande& b, Canevas& c, const TRect& r, const std::string& texte, bool tete,
                               bool composantes, bool rouge, uint8_t genreRessource, platform::TColor couleurPartition) {
  TRect t = r;
  rapports::TFontStyles style = 0;
  platform::TColor couleur = platform::clBlack;
  if (tete) {
    if (composantes) style = rapports::ElementEnsemble(rapports::fsBold);
    if (rouge) couleur = platform::clRed;
  } else {
    const int32_t retrait = RetraitCinqMillimetres(c);
    // Only the copy t is indented. The square and the borders use r, so the cell keeps its full
    // width and lines up with its neighbours.
    t.Left += retrait;
    if (composantes && (genreRessource == kGenreTD || genreRessource == kGenreOption)) {
      style = rapports::ElementEnsemble(rapports::fsItalic);
      const QPaintDevice* d = c.Peintre().device();
      const int32_t cote = d != nullptr ? static_cast<int32_t>(1.5 * d->logicalDpiX() / 25.4) : 0;
      TRect carre{r.Left, r.Top, r.Left + cote, r.Top + cote};
      const int32_t h = r.Hauteur();
      if (cote < h) {
        // The same offset is applied down and across: at 300 dots per inch the square is 17 wide,
        // and in a row 57 high it moves by 20, filling dots 20 to 37 and so ending before the text
        // at 59. In a row no higher than the square it stays in the corner.
        const int32_t decalage = (h - cote) / 2;
        carre = TRect{carre.Left + decalage, carre.Top + decalage, carre.Right + decalage, carre.Bottom + decalage};
      }
      b.RemplirFond(c, carre, couleurPartition, true);
    }
  }
  b.DefinirPolice(c, couleur, style);
  TQRVCLBande::EcrireTexte(c, t, texte, kGauche, true, ".");
  // Borders come last, over the square's fill.
  TQRVCLBande::TracerBords(c, r, listes::kBordHaut | listes::kBordDroit | listes::kBordBas | listes::kBordGauche,
                           platform::clBlack);
}

// Works on the resource that is current when it is called, so the caller must already stand on it.
// Kinds other than TD and option, and parts without a partition, give white.
platform::TColor CouleurPartitionCourante() {
  if (TableRessources == nullptr || (TableRessources->Genre != kGenreTD && TableRessources->Genre != kGenreOption))
    return platform::clWhite;
  SauverPositionPartitions();
  // The colour is read before the partitions' position is restored, while the record found is
  // still the current one.
  const platform::TColor couleur = AllerAPartitionDeLaPartie(XiNumeroCourant(TableRessources))
                                       ? static_cast<platform::TColor>(TablePartitions->Couleur)
                                       : platform::clWhite;
  RestaurerPositionPartitions();
  return couleur;
}

// ---- The frame

TFicheImpRessourceListe::TFicheImpRessourceListe(const MembreListeRessources& membre, int32_t tailleLigne)
    : TFicheImpression(membre.NumeroImpression, tailleLigne), Membre(membre), tailleLigne_(tailleLigne) {
  // The open list is looked up at each call, not now, so the selection is the one in force when it
  // is asked for; a closed list gives none. The kind is copied into the function.
  if (membre.Selection == SourceSelection::ListeRessources)
    Selection = [genre = membre.GenreRessource] {
      const ecrans::TListeRessources* liste = ecrans::ListeRessourcesOuverte(genre);
      return liste != nullptr ? liste->RelationsSelectionnees() : std::vector<uint32_t>{};
    };
}

// The cast needs each row type to begin with EnteteLigneImp.
void TFicheImpRessourceListe::ViderLigneImpression(void* ligne) { static_cast<EnteteLigneImp*>(ligne)->Genre = 1; }

bool TFicheImpRessourceListe::ColonneOfferte(const std::string& identifiant) const {
  // The screen's own answer goes first and may offer a column that the catalogue does not.
  // Otherwise the column must be found, and only then are the flags of the current record its own.
  if (const std::optional<bool> offre = OffreColonne(identifiant)) return *offre;
  colonnes::SauverPositionColonnes();
  const bool offerte = colonnes::ChercherColonne(Membre.GenreImprime, identifiant) &&
                       (TableCatalogueColonnes->Drapeaux & colonnes::DrapeauColonneAffichable) != 0;
  colonnes::RestaurerPositionColonnes();
  return offerte;
}

void TFicheImpRessourceListe::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  // The counts are those of the rows the fill walks.
  p.DefinirNombreExtraction(static_cast<int32_t>(RelationsDeLaListe(true).size()), true);
  p.DefinirNombreTout(static_cast<int32_t>(RelationsDeLaListe(false).size()), true);
}

GardePositionsRessources::GardePositionsRessources() {
  SauverPositionRessources();
  SauverPositionRelationsRessources();
}

GardePositionsRessources::~GardePositionsRessources() {
  // Restores in the reverse order of the saves, on each way out of the scope that holds the guard.
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
}

std::vector<uint32_t> RelationsListeRessources(int32_t genreRessource, bool extraitesSeulement, bool composantes) {
  std::vector<uint32_t> relations;
  // A negative kind is refused before the cast below, which would turn -1 into 255.
  if (TableRelationsRessources == nullptr || genreRessource < 0) return relations;
  const auto genre = static_cast<uint8_t>(genreRessource);
  TypeRelationRessources* r = TableRelationsRessources;
  const int32_t index = extraitesSeulement ? kIndexRelationVisibleExtraite : kIndexRelationVisible;
  SauverPositionRelationsRessources();
  // Builds the lowest key of the wanted range: the leading fields are fixed and the two signed
  // keys take their minimum, as a zero left by memset would start after negative keys.
  std::memset(static_cast<void*>(r), 0, sizeof(TypeRelationRessources));
  r->Visible = 1;
  r->Extraite = extraitesSeulement ? 1 : 0;
  r->GenrePremiere = genre;
  r->CleGroupe = INT32_MIN;
  r->CleMembre = INT32_MIN;
  XiChercher(r, index);
  for (bool b = XiNumeroCourant(r) != 0; b; b = XiSuivant(r, index)) {
    // The index keeps matching records together, so the first one outside the range ends the walk;
    // without this test it would run on into other kinds.
    if (r->Visible != 1 || r->GenrePremiere != genre || (extraitesSeulement && r->Extraite != 1)) break;
    // Skipped rather than ended: component relations can lie between those of the wanted kind.
    if (!composantes && r->GenreSeconde != genre) continue;
    relations.push_back(XiNumeroCourant(r));
  }
  RestaurerPositionRelationsRessources();
  return relations;
}

std::vector<uint32_t> TFicheImpRessourceListe::RelationsDeLaListe(bool extraitesSeulement) const {
  return RelationsListeRessources(Membre.GenreRessource, extraitesSeulement, AvecComposantes());
}

std::vector<uint32_t> TFicheImpRessourceListe::ElementsAImprimer() {
  const int choix = ChoixCourant();
  // The selection is read as record numbers before anything is sorted: the rows printed are the
  // rows selected, in the order they were selected.
  if (choix == listes::kChoixSelection) return Selection ? Selection() : std::vector<uint32_t>{};
  if (choix != listes::kChoixExtraction && choix != listes::kChoixTout) return {};
  // Without a print sort, the rows keep the order the list has at this moment.
  if (!AvecTriImpression()) return RelationsDeLaListe(choix == listes::kChoixExtraction);
  // The print's order worked out in memory; the plain path sorts the list and sorts it back.
  if (LignesDifferees) return ecrans::OrdreTriImpression(Membre.Tri, RelationsDeLaListe(choix == listes::kChoixExtraction));
  // Sorts the list back when the function is left, even by an exception. The returned vector is
  // built before that destructor runs, so it holds the print order.
  struct Fin {
    TFicheImpRessourceListe& f;
    ~Fin() { f.Trier(0, true); }
  } fin{*this};
  Trier(1, false);
  return RelationsDeLaListe(choix == listes::kChoixExtraction);
}

bool TFicheImpRessourceListe::AllerAElement(uint32_t element) { return AllerARelationEtRessource(element); }

// Tells whether both the relation and the resource it leads to still exist. The deferred fill uses
// it to count only rows that can be built.
bool TFicheImpRessourceListe::ElementPresent(uint32_t element) const {
  const auto* r = static_cast<const TypeRelationRessources*>(XiEnregistrement(TableRelationsRessources, element));
  return r != nullptr && XiEnregistrement(TableRessources, r->Seconde) != nullptr;
}

void TFicheImpRessourceListe::SauverPositionsElements() {
  SauverPositionRessources();
  SauverPositionRelationsRessources();
}

// Undoes SauverPositionsElements, relations first.
void TFicheImpRessourceListe::RestaurerPositionsElements() {
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
}

bool TFicheImpRessourceListe::TablesOuvertes() const {
  return TableRessources != nullptr && TableRelationsRessources != nullptr;
}

void TFicheImpRessourceListe::RemplirLignesImpression() {
  // The former run is dropped before the tables are tested, so a closed base leaves no old row to
  // read. Emptying colonnesRun_ makes the next DefinirColonnes read the columns again.
  elementsRun_.clear();
  ligne_.clear();
  colonnesRun_.reset();
  if (!TablesOuvertes()) return;
  Marque = Traduire("EcrImpMatiereListeEstImprimable");
  // AllerAElement moves the current records, which the guard puts back after the walk.
  const GardePositionsElements garde(*this);
  for (uint32_t e : ElementsAImprimer()) {
    if (LignesDifferees) {
      // Deferred rows cost one number each here; the direct path below builds the row and inserts
      // it at once. In both, an element that can't be reached adds no row.
      if (ElementPresent(e)) elementsRun_.push_back(e);
    } else if (AllerAElement(e)) {
      RemplirLigne(NouvelleLigne());
      InsererLigne();
    }
  }
}

// The number of rows depends on the mode: deferred rows exist only as numbers in elementsRun_.
uint32_t TFicheImpRessourceListe::NombreLignesRun() const {
  return LignesDifferees ? static_cast<uint32_t>(elementsRun_.size()) : NombreLignes();
}

void TFicheImpRessourceListe::LireLigne(uint32_t ligne) {
  if (!LignesDifferees) {
    TFicheImpression::LireLigne(ligne);
    return;
  }
  // Zeroing the buffer at each read keeps the former row's values out of this one. The pointer is
  // taken afterwards, since assign may move the storage.
  ligne_.assign(static_cast<std::size_t>(tailleLigne_), 0);
  void* l = ligne_.data();
  // The row is marked empty first, so a number out of range, or an element gone since the fill,
  // leaves a row that is not drawn.
  ViderLigneImpression(l);
  // The row number fills the first four bytes, so tailleLigne_ must be at least 4.
  std::memcpy(l, &ligne, 4);
  // Rows count from 1: row 1 reads elementsRun_[0], and 0 is refused before the subtraction.
  if (ligne < 1 || ligne > elementsRun_.size()) return;
  const GardePositionsElements garde(*this);
  if (AllerAElement(elementsRun_[ligne - 1])) RemplirLigne(l);
}

// In deferred mode this is null until a first row is read, and the next LireLigne overwrites what
// it points to.
const void* TFicheImpRessourceListe::LigneCourante() const {
  return LignesDifferees ? (ligne_.empty() ? nullptr : ligne_.data()) : TableLignes();
}

std::vector<listes::ColonneImprimable> TFicheImpRessourceListe::ColonnesDeLaBande() {
  std::vector<listes::ColonneImprimable> bande;
  if (ListeParametrable != nullptr) {
    // The chooser holds only what the screen offers, shows what is printed, in its order; the
    // columns past its zone are left out, the last one cut to it.
    const listes::TQRVCLListeParametrable& choix = *ListeParametrable;
    for (int32_t i = 1; i <= choix.NombreColonnesImprimables(); ++i) {
      listes::ColonneImprimable c{choix.NomColonne(i), choix.LargeurColonneImprimee(i)};
      // A column needs both the screen's offer and a cell of this print; the identifier is read
      // for both before c is moved away.
      if (ColonneOfferte(c.Identifiant) && ACellule(Membre.IndiceColonne(c.Identifiant))) bande.push_back(std::move(c));
    }
    return bande;
  }
  // The catalogue's columns of the kind in print order, printed by its bit or by the screen.
  std::vector<std::pair<std::string, int32_t>> offertes;
  colonnes::SauverPositionColonnes();
  std::vector<uint32_t> numeros;
  // The numbers are gathered in print order first; the loop then goes to each record by number.
  XiNumerosDansOrdre(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition, numeros);
  for (uint32_t n : numeros) {
    // The kind is read only after the move succeeds, as the record would otherwise be a different
    // one.
    if (!XiAllerA(TableCatalogueColonnes, n) || TableCatalogueColonnes->Genre != Membre.GenreImprime ||
        colonnes::EstColonneBidon())
      continue;
    const std::string id = colonnes::IdentifiantColonneCourante();
    const int32_t largeur = TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1];
    const std::optional<bool> impression = ImpressionColonne(id);
    // The screen's answer, when there is one, replaces the catalogue's printed flag both ways: it
    // can add a column or drop one.
    const bool imprimee = impression ? *impression : (TableCatalogueColonnes->Drapeaux & colonnes::DrapeauColonneAffichee) != 0;
    if (imprimee) offertes.emplace_back(id, largeur);
  }
  colonnes::RestaurerPositionColonnes();
  // Filtered after the restore, because ColonneOfferte makes its own save and search in the same
  // catalogue.
  std::erase_if(offertes, [this](const auto& c) { return !ColonneOfferte(c.first); });
  // Room left between the margins: a page 210 wide with margins of 10 leaves 190.
  const double zone = Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite;
  // The zone is cut as the chooser shows the columns; a column without a cell then leaves a gap
  // that narrows the print.
  for (listes::ColonneImprimable& c : listes::ColonnesImprimables(offertes, zone))
    if (ACellule(Membre.IndiceColonne(c.Identifiant))) bande.push_back(std::move(c));
  return bande;
}

void TFicheImpRessourceListe::DefinirColonnes(TQRVCLBande& bande) {
  // Every page of a run takes the same columns: read once a run, after its fill.
  if (!colonnesRun_) colonnesRun_ = ColonnesDeLaBande();
  // The number given with each column comes back to DessinerCelluleRessource as numero and tells
  // it what to draw.
  for (const listes::ColonneImprimable& c : *colonnesRun_)
    bande.AjouterColonneAvecDonnee(0, 255, c.Largeur, &DessinerCelluleRessource, Membre.IndiceColonne(c.Identifiant));
}

// ---- The column selector

listes::TOffreColonne TFicheImpRessourceListe::Offre() const {
  // The answer has three values: none when the column is not offered, otherwise true or false for
  // printed or not. The screen's two answers replace the catalogue's. The function keeps this, so
  // it must not outlive the print.
  return [this](const std::string& id, bool offerte, bool imprimee) {
    const std::optional<bool> offre = OffreColonne(id);
    if (!(offre ? *offre : offerte)) return std::optional<bool>();
    const std::optional<bool> impression = ImpressionColonne(id);
    return std::optional<bool>(impression ? *impression : imprimee);
  };
}

void TFicheImpRessourceListe::RemplirSelection(controls::TOrzSelection& s) {
  colonnes::SauverPositionColonnes();
  // Positions are renumbered before the lists are filled from them; the renumbering is wrapped
  // because it works on the catalogue's current record.
  colonnes::RenumeroterColonnesGenre(Membre.GenreImprime);
  colonnes::RestaurerPositionColonnes();
  listes::RemplirSelectionColonnes(s, Membre.GenreImprime, Offre());
  s.ListeOrigine->viewport()->update();
  s.ListeDestination->viewport()->update();
}

// Columns listed in ColonnesFixes may not change lists, which keeps them printed. A record that
// can't be reached is not held back.
bool TFicheImpRessourceListe::PeutPasser(uint32_t element) const {
  colonnes::SauverPositionColonnes();
  bool libre = true;
  if (XiAllerA(TableCatalogueColonnes, element)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    for (const std::string& fixe : Membre.ColonnesFixes)
      if (id == fixe) libre = false;
  }
  colonnes::RestaurerPositionColonnes();
  return libre;
}

bool TFicheImpRessourceListe::AppliquerSelection(controls::TOrzSelection& s) {
  // With a chooser the choice is applied to its list, otherwise to the catalogue; these are the
  // same two sources that ColonnesDeLaBande reads.
  const bool applique = ListeParametrable != nullptr
                            ? listes::AppliquerColonnesImprimeesListe(s, *ListeParametrable->Liste, Membre.GenreImprime)
                            : listes::AppliquerColonnesImprimees(s, Membre.GenreImprime);
  // Refilled with the screen's offer, which the catalogue does not hold.
  RemplirSelection(s);
  return applique;
}

void TFicheImpRessourceListe::PreparerSelection(controls::TOrzSelection& s) {
  // Kept for ApresDeplacement, which refills these lists when a column is moved in the chooser; s
  // must therefore live as long as that can happen.
  selection_ = &s;
  for (controls::TOrzStringList* liste : {s.ListeOrigine, s.ListeDestination}) {
    const bool destination = liste == s.ListeDestination;
    liste->SupprimerColonnes();
    liste->SetFixedRows(0);
    // Maps a grid row to a catalogue record number, reading the set at each paint so that a refill
    // shows at once. Rows past the set give 0.
    const auto element = [&s, destination](const controls::TOrzStringList* l, int row) -> uint32_t {
      const EnsembleCardinaux& e = destination ? s.Destination : s.Origine;
      const int i = row - l->FixedRows();
      return i >= 0 && i < e.Nombre ? e.Valeurs[i] : 0;
    };
    // Makes one painter per title length: the first column of each list shows the short title, the
    // second the long one.
    const auto peindre = [this, element, destination](bool court) {
      return [this, element, destination, court](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                                 controls::TListOrzDrawState etat) {
        platform::Canevas canevas(*l->Canvas());
        const uint32_t n = element(l, row);
        const bool choisie = (etat & controls::gdSelected) != 0;
        canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
        // The background is painted before the test for 0, so rows without an element are wiped as
        // well.
        canevas.FillRect(r);
        canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
        if (n == 0) return;
        colonnes::SauverPositionColonnes();
        XiAllerA(TableCatalogueColonnes, n);
        const std::string id = colonnes::IdentifiantColonneCourante();
        const std::string texte = court ? texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt)
                                        : texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
        colonnes::RestaurerPositionColonnes();
        // The visibility column shows the eye in place of its title, in both columns.
        if (id == Membre.ColonneVisible) {
          const QImage& oeil = platform::ImageNommeeGardee("OEIL");
          l->Canvas()->drawImage(r.Left + 5, r.Top + (r.Hauteur() - oeil.height()) / 2, oeil);
          return;
        }
        // The columns that stay printed are written in red among the printed ones.
        if (destination && !choisie && !PeutPasser(n)) canevas.Font.Couleur = platform::clRed;
        controls::DessinerTexteCellule(canevas, r, 2, 1, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
      };
    };
    liste->AjouterColonne(destination ? "3" : "1", 45, nullptr, nullptr, peindre(true), nullptr, "");
    liste->AjouterColonne(destination ? "4" : "2", destination ? 203 : 205, nullptr, nullptr, peindre(false), nullptr, "");
  }
  RemplirSelection(s);
}

listes::ChoixColonnes TFicheImpRessourceListe::ChoixDuMembre() {
  listes::ChoixColonnes c;
  c.Genre = Membre.GenreImprime;
  c.Offre = Offre();
  c.Indice = Membre.IndiceColonne;
  // One criterion per sort level, read from the print's own sort when it has one and otherwise
  // from the screen's.
  for (int32_t niveau = 0; niveau < Membre.NombreTris; ++niveau)
    c.Criteres.push_back(AvecTriImpression() ? ecrans::CritereTriImpression(Membre.Tri, niveau)
                                             : ecrans::CritereTriEcran(Membre.Tri, niveau));
  // Titles are provided for one or two levels, so a third would need its own key here.
  c.ClesTris = Membre.NombreTris == 1 ? std::vector<const char*>{"SupConstTri"}
                                      : std::vector<const char*>{"SupConstTri1", "SupConstTri2"};
  const std::string visible = Membre.ColonneVisible;
  c.DessinerTitre = [visible](controls::TOrzStringList* l, const std::string& id, const TRect& r) {
    return id == visible && listes::DessinerImageTitre(l, r, "OEIL");
  };
  const bool eleves = Membre.Selection == SourceSelection::ListeEleves;
  // Without a sort of its own the print leaves SurTri unset.
  if (AvecTriImpression())
    c.SurTri = [tri = Membre.Tri, eleves](int niveau, uint8_t critere) {
      // Only while the base is open: the criteria belong to its user configuration.
      if ((eleves ? TableEleves == nullptr : TableRessources == nullptr) || !ecrans::CritereTriValide(tri, critere)) return;
      // Levels arrive counted from 1 and are stored from 0: level 1 becomes 0.
      ecrans::FixerCritereTriImpression(tri, critere, niveau - 1);
    };
  c.ApresDeplacement = [this]() {
    // selection_ is null until PreparerSelection has run.
    if (selection_ != nullptr) RemplirSelection(*selection_);
  };
  return c;
}

// The handlers keep a reference to fiche, so the print must outlive the panel's window.
void PreparerPanneauRessources(listes::TFenetreFicheImpression& f, TFicheImpRessourceListe& fiche) {
  listes::TQRVCLImprimante& p = *f.QRVCLImprimante1;
  listes::PreparerChoixColonnes(f.AjouterChoixColonnes(), fiche.ChoixDuMembre());
  p.Logique.Contenu_Affichage = true;
  p.OnDefinirContenuListe = [&fiche](controls::TOrzSelection* s) { fiche.PreparerSelection(*s); };
  p.OnOrzSelectionSurRequetePassage = [&fiche](controls::TOrzSelection*, uint32_t element) {
    return fiche.PeutPasser(element);
  };
  p.OnOrzSelectionListeChange = [&fiche](controls::TOrzSelection* s) {
    // Refilling the lists from the catalogue is no change of the user's.
    static bool applique = false;
    // AppliquerSelection refills the lists and so can raise this same event; the flag stops the
    // nested call. Being static, it is shared by all panels.
    if (applique) return;
    applique = true;
    // Lowers the flag even if applying throws, or later changes would all be ignored.
    struct Fin {
      ~Fin() { applique = false; }
    } fin;
    fiche.AppliquerSelection(*s);
  };
  p.OnOrzSelectionClickBoutonHaut = [](controls::TOrzSelection* s, uint32_t inferieur, uint32_t superieur) {
    listes::MonterColonneImprimee(*s, inferieur, superieur);
  };
  p.OnOrzSelectionClickBoutonBas = [](controls::TOrzSelection* s, uint32_t inferieur, uint32_t superieur) {
    listes::DescendreColonneImprimee(*s, inferieur, superieur);
  };
}

bool LancerImpressionListe(
    bool requeteSeule, const std::function<std::unique_ptr<TFicheImpRessourceListe>()>& creer,
    const std::function<void(listes::TFenetreFicheImpression&, TFicheImpRessourceListe&)>& completer) {
  // Both functions are captured by reference, so they must be used before this call returns.
  listes::LancerFicheImpression(
      requeteSeule, [&creer]() -> std::unique_ptr<listes::TFicheImpression> { return creer(); },
      [&completer](listes::TFicheImpression& fiche) {
        // The cast holds because creer can only make a TFicheImpRessourceListe.
        auto& liste = static_cast<TFicheImpRessourceListe&>(fiche);
        listes::MontrerFicheImpression(fiche, [&liste, &completer](listes::TFenetreFicheImpression& f) {
          // The common panel is set up first, so that completer can add to it or replace its
          // handlers.
          PreparerPanneauRessources(f, liste);
          if (completer) completer(f, liste);
        });
      });
  // True for a mere query as well as after a launch: it says that the command has a print, not
  // that one was made.
  return true;
}

}  // namespace velcor::ressources
