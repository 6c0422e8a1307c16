/*
 * Builds the rows of an occupancy print and draws their cells. Each row is prepared in `Tampon`
 * and moved into `Lignes`, with blank rows padding the pages, and the painters read the current
 * row through the global `LignesTauxOccupation`. The weeks of the period are cached by
 * `LirePeriode`, which must run before a week text is made; most of these texts are made only at
 * drawing, from the occupancy kept in `Taux`. Apart from the rows, a guard object records the
 * extraction marks of the resource relations and puts them back when destroyed.
 */
#include "reports/lists/LignesTauxOccupation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "columns/CatalogueColonnes.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/lists/QRVCLReport.h"
#include "screens/resources/TauxOccupation.h"

namespace velcor::listes {

using platform::Canevas;
using platform::TColor;
using platform::TRect;

// The painters have no other access to the rows, and draw nothing while this is null.
TLignesTauxOccupation* LignesTauxOccupation = nullptr;

namespace {

constexpr unsigned kCentre = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;
constexpr uint8_t kQuatreCotes = kBordHaut | kBordDroit | kBordBas | kBordGauche;

std::string Couper(const std::string& t, size_t n) { return t.substr(0, n); }

rapports::TFontStyles Style(bool gras, bool italique) {
  return static_cast<rapports::TFontStyles>((gras ? 1u << rapports::fsBold : 0u) | (italique ? 1u << rapports::fsItalic : 0u));
}

// The search moves the catalogue's current record, which other code shares, so the position is
// saved and restored around it. Answers an empty text without a catalogue or a matching column.
std::string LibelleLong(colonnes::TypeGenreListe genre, const char* identifiant) {
  if (TableCatalogueColonnes == nullptr) return {};
  colonnes::SauverPositionColonnes();
  std::string r;
  if (colonnes::ChercherColonne(genre, identifiant)) {
    const uint8_t* t = TableCatalogueColonnes->TitreLong;
    // The first byte is the length; capping it at the field's capacity keeps the copy inside the
    // title.
    r.assign(reinterpret_cast<const char*>(t + 1), std::min<size_t>(t[0], colonnes::kLongueurTitreLong));
  }
  colonnes::RestaurerPositionColonnes();
  return r;
}

TColor CouleurPartition(int32_t numero) {
  TColor couleur = platform::clSilver;
  if (TablePartitions == nullptr) return couleur;
  SauverPositionPartitions();
  TablePartitions->Numero = numero;
  XiChercher(TablePartitions, kIndexPartitionNumero);
  // The colour must be copied before the position is restored, because it is read from the table's
  // own buffer. An unknown number keeps silver.
  if (StatutXi == XiTrouve) couleur = static_cast<TColor>(TablePartitions->Couleur);
  RestaurerPositionPartitions();
  return couleur;
}

// A centred square of `rapport` of the cell's height (at most its width), filled.
void Carre(Canevas& c, const TRect& zone, double rapport, TColor couleur) {
  TRect r = zone;
  TQRVCLReport::CarreCentre(r, rapport);
  c.Brush.Couleur = couleur;
  c.Brush.Style = platform::StylePinceau::Plein;
  c.FillRect(r);
}

// A white cell of a resource row: the page is white already and the cell's four sides are drawn,
// so no fill is laid under its text.
void CelluleBlanche(TQRVCLBande* bande, Canevas& c, const TRect& r, const std::string& texte, unsigned format, TColor couleur) {
  bande->DefinirPolice(c, couleur, 0);
  TQRVCLBande::EcrireTexte(c, r, texte.substr(0, 255), format, true, ".");
  TQRVCLBande::TracerBords(c, r, kQuatreCotes, platform::clBlack);
}

// The code and name columns: the resource row's text with its style and the part's colour mark.
void DessinerTexteRessource(TQRVCLBande* bande, Canevas& c, TRect r, const TLigneTauxOccupation& l,
                            const std::string& texte, bool nom) {
  // `r` moves right past the colour mark and the indent, while the frame must still enclose the
  // whole cell.
  const TRect cellule = r;
  bool gras = l.GenreRessource == 2, italique = l.GenreRessource == 3 || l.GenreRessource == 4;
  std::string t = texte;
  if (italique) {
    // A strip 5 mm wide in device units: at 600 dots per inch, 600 * 5 * 10 / 254 gives 118.
    // Without a device the strip is empty.
    const int zone = c.Peintre().device() ? c.Peintre().device()->logicalDpiX() * 5 * 10 / 254 : 0;
    TRect marque{r.Left, r.Top, r.Left + zone, r.Bottom};
    // For kinds 3 and 4 `NombreSalles` carries a partition number, not a count.
    Carre(c, marque, 0.4, CouleurPartition(l.NombreSalles));
    r.Left += zone;
  }
  if (nom && l.GenreRessource == 5) {
    // A group of several rooms is bold; a single room belonging to a group is italic and indented
    // below. The two styles exclude each other.
    gras = l.NombreSalles > 1;
    italique = !gras && l.DansGroupe;
  }
  bande->DefinirPolice(c, platform::clBlack, Style(gras, italique));
  // Measured after the font is set, so that the indent follows the style really used.
  if (nom && l.GenreRessource == 5 && !gras && l.DansGroupe) r.Left += c.TextWidth("  ");
  TQRVCLBande::EcrireTexte(c, r, t, platform::DT_VCENTER | platform::DT_SINGLELINE, true, ".");
  TQRVCLBande::TracerBords(c, cellule, kQuatreCotes, platform::clBlack);
}

void DessinerColonneTexte(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r, bool nom) {
  const TLignesTauxOccupation* t = LignesTauxOccupation;
  if (t == nullptr) return;
  // Only the code column draws the title, stretched from column 1 to the last; drawing it from the
  // name column too would print it twice.
  if (etat.LigneFixe && ligne == 0 && !nom) {
    bande->LimitesLignes(r, 0, 1);
    bande->LimitesColonnes(r, 1, static_cast<uint32_t>(bande->RecupereNombreColonnes()));
    bande->DessinerCellule(c, r, t->Titre, platform::DT_VCENTER | platform::DT_LEFT | platform::DT_SINGLELINE, 0,
                           platform::clWhite, Style(true, false), platform::clBlack, false);
    return;
  }
  if (!etat.LigneLue || t->Courante == nullptr) return;
  const TLigneTauxOccupation& l = *t->Courante;
  if (l.TypeLigne == kLigneEnTete1) {
    // The heading also covers the following `kLigneEnTete2` row, for which this routine draws
    // nothing.
    bande->LimitesLignes(r, ligne, ligne + 1);
    bande->DessinerCellule(c, r, Traduire(nom ? "SupColonNomCourt" : "SupConstCode"), kCentre, kQuatreCotes,
                           platform::clSilver, Style(true, false), platform::clBlack, true);
  } else if (l.TypeLigne == kLigneRessource) {
    DessinerTexteRessource(bande, c, r, l, nom ? l.Nom : l.Code, nom);
  }
}

}  // namespace

// Row number and block survive the reset, so callers set them before calling. This is how the
// block given to `AjouterEnTetes` reaches the resource rows that follow.
void TLignesTauxOccupation::ViderLigne() {
  const uint32_t numero = Tampon.NumeroLigne;
  const int32_t bloc = Tampon.Bloc;
  Tampon = TLigneTauxOccupation{};
  Tampon.NumeroLigne = numero;
  Tampon.Bloc = bloc;
}

// After the move the texts and lists of `Tampon` have no defined content: `ViderLigne` must run
// before the next row is filled.
void TLignesTauxOccupation::Inserer() { Lignes.push_back(std::move(Tampon)); }

void TLignesTauxOccupation::AjouterLignesVides(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    Tampon.NumeroLigne = static_cast<uint32_t>(Lignes.size()) + 1;
    ViderLigne();
    Inserer();
  }
}

void TLignesTauxOccupation::CompleterPage() {
  if (LignesParPage <= 0) return;
  const auto reste = static_cast<int32_t>(Lignes.size() % static_cast<size_t>(LignesParPage));
  // With 40 rows a page and 50 rows so far, 10 are on the current page and 30 blank ones are
  // added. A full page has remainder 0 and is left alone.
  if (reste != 0) AjouterLignesVides(LignesParPage - reste);
}

// Answers whether the next row opens a page. With 40 rows a page and 37 used, 3 more fit and the
// answer is false, while 4 cause 3 blank rows and true. A block larger than a page is never moved,
// since no page could hold it.
bool TLignesTauxOccupation::SautPageSiNecessaire(int32_t n) {
  if (LignesParPage <= 0 || n > LignesParPage) return false;
  const auto utilisees = static_cast<int32_t>(Lignes.size() % static_cast<size_t>(LignesParPage));
  if (utilisees == 0 || LignesParPage - utilisees >= n) {
    // A fresh page, or room enough on the page already started.
    return utilisees == 0;
  }
  CompleterPage();
  return true;
}

// The two heading rows must stay together and in this order, because the heading cells of the
// first are drawn over the second.
void TLignesTauxOccupation::AjouterEnTetes(int32_t bloc, uint8_t genre) {
  Tampon.Bloc = bloc;
  Tampon.NumeroLigne = static_cast<uint32_t>(Lignes.size()) + 1;
  ViderLigne();
  Tampon.TypeLigne = kLigneEnTete1;
  Tampon.GenreRessource = genre;
  Tampon.Code = Couper(Traduire("SupConstCode"), kLongueurCodeTaux);
  Tampon.Nom = Couper(genre == 5 ? LibelleLong(10, "ColSalleNom") : LibelleLong(4, "ColProfNom"), kLongueurCodeTaux);
  Inserer();
  Tampon.NumeroLigne = static_cast<uint32_t>(Lignes.size()) + 1;
  ViderLigne();
  Tampon.TypeLigne = kLigneEnTete2;
  Inserer();
}

void TLignesTauxOccupation::LirePeriode() const {
  // The period's bytes are the cache key. The holiday flags are therefore read again only when the
  // period changes.
  if (semainesLues_ && std::memcmp(periodeLue_.Octets, Periode.Octets, sizeof Periode.Octets) == 0) return;
  semaines_.clear();
  feriees_.clear();
  for (int32_t w = 1; w <= 52; ++w)
    if (Periode.Contient(w)) {
      semaines_.push_back(w);
      // Parallel to `semaines_`: the same index gives a week and its holiday flag.
      feriees_.push_back(ecrans::SemaineFeriee(w) ? 1 : 0);
    }
  periodeLue_ = Periode;
  semainesLues_ = true;
}

const std::vector<int32_t>& TLignesTauxOccupation::SemainesPeriode() const {
  LirePeriode();
  return semaines_;
}

int32_t TLignesTauxOccupation::NombreSemaines() const { return static_cast<int32_t>(SemainesPeriode().size()); }

void TLignesTauxOccupation::AjouterLigneRessource(const TRessourceTaux& r, const ecrans::TAffichageOccupation* o,
                                                  uint8_t genreOccupation) {
  Tampon.NumeroLigne = static_cast<uint32_t>(Lignes.size()) + 1;
  ViderLigne();
  Tampon.TypeLigne = kLigneRessource;
  Tampon.GenreRessource = r.Genre;
  Tampon.Code = Couper(r.Code, kLongueurCodeTaux);
  Tampon.Nom = Couper(r.Nom, kLongueurCodeTaux);
  if (r.Genre == 5) {
    Tampon.NombreSalles = r.NombreSalles;
    // Group membership is kept only for a single room; a row standing for several is shown as the
    // group itself.
    Tampon.DansGroupe = r.NombreSalles == 1 && r.DansGroupeDeSalles;
  } else if (r.Genre != 0) {
    Tampon.NombreSalles = r.NombreSalles;
  }
  const auto genre = static_cast<ecrans::GenreOccupation>(genreOccupation);
  Tampon.GenreOccupation = genreOccupation;
  Tampon.Total = Couper(ecrans::TexteOccupationTotal(o, genre, Periode).Texte, kLongueurTexteSemaineTaux);
  // The period's weeks and their holiday state, read once for the table.
  LirePeriode();
  if (o != nullptr && o->Ressource != 0) {
    // The week texts are made when drawn: a print of many resources would otherwise make and keep
    // one text per resource and week before its first page.
    if (Taux.DeRessource(o->Ressource) != o) Taux.Ajouter(o->Ressource) = *o;
    // The row keeps the resource number rather than a pointer, so it does not depend on where
    // `Taux` stores its entries.
    Tampon.Occupation = o->Ressource;
  } else {
    // Without a resource number nothing could be looked up at drawing time, so the texts are made
    // now and stored in the row.
    Tampon.Semaines.resize(semaines_.size());
    for (size_t i = 0; i < semaines_.size(); ++i) {
      bool rouge = false;
      TexteCellule(o, genreOccupation, i, Tampon.Semaines[i], rouge);
      Tampon.Drapeaux[i] = rouge;
    }
  }
  Inserer();
}

// `i` is an index into the cached weeks, not a week number. The caller must have run `LirePeriode`
// and checked the range.
void TLignesTauxOccupation::TexteCellule(const ecrans::TAffichageOccupation* o, uint8_t genre, size_t i, std::string& texte,
                                         bool& rouge) const {
  ecrans::TexteCelluleOccupation t =
      ecrans::TexteOccupationSemaine(o, semaines_[i], static_cast<ecrans::GenreOccupation>(genre), feriees_[i] != 0);
  if (t.Texte.size() > kLongueurTexteSemaineTaux) t.Texte.resize(kLongueurTexteSemaineTaux);
  // An "F" counts as marked even when the text source did not flag it.
  rouge = t.Rouge || t.Texte == "F";
  texte = std::move(t.Texte);
}

// Stored texts win over the lookup in `Taux`. On false, `texte` and `rouge` are left untouched and
// the caller must not draw them.
bool TLignesTauxOccupation::TexteSemaine(const TLigneTauxOccupation& l, size_t i, std::string& texte, bool& rouge) const {
  if (i < l.Semaines.size()) {
    texte = l.Semaines[i];
    rouge = i < l.Drapeaux.size() && l.Drapeaux[i] != 0;
    return true;
  }
  const ecrans::TAffichageOccupation* o = l.Occupation != 0 ? Taux.DeRessource(l.Occupation) : nullptr;
  if (o == nullptr) return false;
  LirePeriode();
  if (i >= semaines_.size()) return false;
  TexteCellule(o, l.GenreOccupation, i, texte, rouge);
  return true;
}

int32_t TLignesTauxOccupation::NumeroSemaineColonne(int32_t colonne) const {
  const int32_t bloc = Courante ? Courante->Bloc : 1;
  // Two columns of the band are the code and the name, the rest are weeks. With 28 columns a block
  // holds 26, so column 1 of block 2 is position 27.
  return colonne + (bloc - 1) * (ColonnesBande - 2);
}

// Take a week column 70 wide starting at 100, whose last 5 days fall in the next month. A day is
// 10 wide, the cut is at 170 - 50 = 120, and the months get 100 to 120 and 120 onwards.
std::vector<TCelluleMois> BandeMois(int32_t gauche, int32_t largeur, int32_t droiteBloc, const std::vector<int32_t>& semaines,
                                   TDateTime premierJour) {
  std::vector<TCelluleMois> cellules;
  if (semaines.empty()) return cellules;
  const auto jour = static_cast<int32_t>(std::lround(largeur / 7.0));
  const auto mois = [&](int32_t semaine, int32_t decalage) {
    return platform::DecoderDate(premierJour + 7.0 * (semaine - 1) + decalage).Mois;
  };
  TCelluleMois courante{gauche, gauche, mois(semaines[0], 0)};
  for (size_t i = 0; i < semaines.size(); ++i) {
    const int32_t x = gauche + static_cast<int32_t>(i) * largeur;
    const int32_t m = mois(semaines[i], 0);
    // The month changed between two columns, either because this week starts a month or because
    // the period skips weeks.
    if (m != courante.Mois) {
      courante.Droite = x;
      cellules.push_back(courante);
      courante = {x, x, m};
    }
    const int32_t fin = mois(semaines[i], 6);
    // A week touches at most two months, so comparing its first and last days is enough.
    if (fin != m) {
      // The days of the week in the next month take the end of the column.
      int32_t suivants = 0;
      for (int32_t d = 0; d < 7; ++d) suivants += mois(semaines[i], d) != m;
      // Counting back from the right edge leaves the rounding to the earlier month: at width 72 a
      // day is still 10, and 2 earlier days get 22.
      const int32_t coupe = x + largeur - suivants * jour;
      courante.Droite = coupe;
      cellules.push_back(courante);
      courante = {coupe, coupe, fin};
    }
  }
  courante.Droite = droiteBloc;
  cellules.push_back(courante);
  return cellules;
}

void DessinerCelluleCode(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r) {
  DessinerColonneTexte(b, ligne, etat, c, r, false);
}

void DessinerCelluleNom(TQRVCLBande* b, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r) {
  DessinerColonneTexte(b, ligne, etat, c, r, true);
}

void DessinerCelluleSemaine(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r, int32_t a) {
  TLignesTauxOccupation* t = LignesTauxOccupation;
  if (t == nullptr || !etat.LigneLue || t->Courante == nullptr) return;
  const TLigneTauxOccupation& l = *t->Courante;
  const std::vector<int32_t>& semaines = t->SemainesPeriode();
  const auto n = static_cast<int32_t>(semaines.size());
  const int32_t total = n + 1, d = t->NumeroSemaineColonne(a);
  // Positions 1 to n are weeks and n + 1 is the total; the columns left over in the last block
  // stay empty.
  if (d > total) return;
  if (l.TypeLigne == kLigneEnTete1) {
    if (d == total) {
      TRect z = r;
      bande->LimitesLignes(z, ligne, ligne + 1);
      bande->DessinerCellule(c, z, Traduire("EcrSalleTauxOccupationTotal"), kCentre, kQuatreCotes, platform::clSilver,
                             Style(true, false), platform::clBlack, true);
    }
    // The first week column draws the band for the whole block, well beyond its own cell. When the
    // total opens a block there are no weeks left, and `BandeMois` returns nothing.
    if (a == 1) {
      // The month band over the block's week columns.
      const int32_t colonnesSemaines = t->ColonnesBande - 2;
      std::vector<int32_t> bloc;
      // The second bound stops at the last week: with 30 weeks and 26 per block, block 2 starts at
      // position 27 and takes 4.
      for (int32_t k = 0; k < colonnesSemaines && d - 1 + k < n; ++k) bloc.push_back(semaines[static_cast<size_t>(d - 1 + k)]);
      const int32_t largeur = r.Largeur();
      const int32_t droite = r.Left + static_cast<int32_t>(bloc.size()) * largeur;
      for (const TCelluleMois& m : BandeMois(r.Left, largeur, droite, bloc, t->PremierJour)) {
        const TRect z{m.Gauche, r.Top, m.Droite, r.Bottom};
        bande->DessinerCellule(c, z, std::string(platform::NomMoisLong(m.Mois)), kCentre, kQuatreCotes,
                               platform::clYellow, 0, platform::clBlack, true);
      }
    }
    return;
  }
  if (l.TypeLigne == kLigneEnTete2) {
    if (d < total)
      bande->DessinerCellule(c, r, TMethodesCalendrier::LibelleSemaine(semaines[static_cast<size_t>(d - 1)], t->SemainesCalendaires, t->PremierJour),
                             kCentre, kQuatreCotes, platform::clSilver, Style(true, false), platform::clRed, true);
    return;
  }
  if (l.TypeLigne != kLigneRessource) return;
  const bool uneSalle = l.GenreRessource == 5 && l.NombreSalles == 1;
  const unsigned f = (uneSalle ? platform::DT_RIGHT : platform::DT_CENTER) | platform::DT_VCENTER | platform::DT_SINGLELINE;
  const TColor marque = t->MarqueGrise ? platform::clGray : platform::clRed;
  if (d == total) {
    CelluleBlanche(bande, c, r, l.Total, f, platform::clBlack);
    return;
  }
  // `Modele` is a row number counted from 1 whose week texts this row borrows; 0 or a number past
  // the end means the row's own. The total above is always the row's own.
  const TLigneTauxOccupation& s = l.Modele != 0 && l.Modele <= t->Lignes.size() ? t->Lignes[l.Modele - 1] : l;
  std::string texte;
  bool rouge = false;
  if (!t->TexteSemaine(s, static_cast<size_t>(d - 1), texte, rouge)) return;
  // This text is shown as a coloured square instead of a letter.
  if (texte == "I") {
    bande->RemplirFond(c, r, platform::clWhite, true);
    Carre(c, r, 0.7, marque);
    TQRVCLBande::TracerBords(c, r, kQuatreCotes, platform::clBlack);
    return;
  }
  CelluleBlanche(bande, c, r, texte, texte == "F" ? kCentre : f, rouge ? marque : platform::clBlack);
}

// The marks are copied with the four key fields rather than record numbers, so the destructor can
// find each relation again even if records have moved.
TGardeExtractions::TGardeExtractions(bool avecVisibilite) : avecVisibilite_(avecVisibilite) {
  if (TableRelationsRessources == nullptr) return;
  XiSauverPosition(TableRelationsRessources);
  std::vector<uint32_t> numeros;
  XiNumerosDansOrdre(TableRelationsRessources, kIndexRelationDescendante, numeros);
  for (uint32_t n : numeros) {
    const auto* e = static_cast<const TypeRelationRessources*>(XiEnregistrement(TableRelationsRessources, n));
    if (e) marques_.push_back({e->GenrePremiere, e->GenreSeconde, e->Premiere, e->Seconde, e->Extraite, e->Visible});
  }
  XiRestaurerPosition(TableRelationsRessources);
}

TGardeExtractions::~TGardeExtractions() {
  if (TableRelationsRessources == nullptr) return;
  XiSauverPosition(TableRelationsRessources);
  for (const Marque& m : marques_) {
    TypeRelationRessources* t = TableRelationsRessources;
    t->GenrePremiere = m.GenrePremiere;
    t->Premiere = m.Premiere;
    t->GenreSeconde = m.GenreSeconde;
    t->Seconde = m.Seconde;
    XiChercher(t, kIndexRelationDescendante);
    // A relation deleted meanwhile is skipped, and an unchanged one is not rewritten. One added
    // meanwhile has no copy and keeps its marks.
    if (StatutXi != XiTrouve || (t->Extraite == m.Extraite && (!avecVisibilite_ || t->Visible == m.Visible))) continue;
    t->Extraite = m.Extraite;
    // Without `avecVisibilite_` the visibility stays as it is now, even when the extraction mark
    // is restored.
    if (avecVisibilite_) t->Visible = m.Visible;
    XiModifier(t);
  }
  XiRestaurerPosition(TableRelationsRessources);
}

// Nothing here undoes the marking: a caller that wants the earlier selection back creates a
// `TGardeExtractions` beforehand.
void ExtraireToutesRessources(const std::vector<uint8_t>& genres) {
  if (TableRelationsRessources == nullptr) return;
  XiSauverPosition(TableRelationsRessources);
  std::vector<uint32_t> numeros;
  // The numbers are collected before any change, so that modifying records cannot disturb the
  // walk.
  XiNumerosDansOrdre(TableRelationsRessources, kIndexRelationDescendante, numeros);
  for (uint32_t n : numeros) {
    XiAllerA(TableRelationsRessources, n);
    TypeRelationRessources* t = TableRelationsRessources;
    if (std::find(genres.begin(), genres.end(), t->GenrePremiere) == genres.end() || t->Extraite != 0) continue;
    t->Extraite = 1;
    XiModifier(t);
  }
  XiRestaurerPosition(TableRelationsRessources);
}

}  // namespace velcor::listes
