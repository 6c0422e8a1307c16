#include "exchange/import/CellulesImport.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>

#include "controls/Dessin.h"
#include "controls/Progression.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"
#include "platform/core/GrandsBlocs.h"
#include "platform/ui/Canevas.h"

namespace velcor::echange {

TypeCelluleImport* CellulesImport = nullptr;
int32_t LigneCourante = 0;
int32_t NombreColonnesImport = 0;
uint32_t GenerationCellulesImport = 0;

namespace {

constexpr int32_t kIndexCellule = 1;

std::string TexteNote(const std::string& premier, const std::string& second) {
  return (premier + "\r\n" + second).substr(0, kLongueurTexteCellule);
}

[[noreturn, gnu::noinline]] void TextesTropLongs() { throw std::length_error("CellulesImport: texts beyond 4 GB"); }

inline void CopierTexte(char* d, const char* s, size_t n) {
  if (n <= 16)
    lectures::CopierCourt(d, s, n);
  else
    std::memcpy(d, s, n);
}

// The table's texts, each its length (a byte) then its characters; place 0 holds the empty text.
// Emptied with the table and its room kept for the next preview; freed with the table. Every
// cell of a preview writes here: a plain buffer whose end is moved once per text.
// Its start, its end and where short texts stop fitting are those of ajout_cellules::Etat, which
// EnregistrerCelluleLue writes inline.
class MagasinTextes {
 public:
  size_t Taille() const { return static_cast<size_t>(fin() - debut()); }
  std::string_view Vue() const { return {debut(), Taille()}; }
  // n more bytes at the end, their place answered (their bytes to be written). The store never
  // grows past 4 GB, so that every place in it is a 32-bit one.
  char* Etendre(size_t n) {
    if (static_cast<size_t>(bout_ - fin()) < n) [[unlikely]]
      Agrandir(Taille() + n);
    char* p = fin();
    fin() += n;
    return p;
  }
  // While `courts` (a pass appending its cells), a text of at most 16 characters and its length
  // are told to fit while the end lies below LimiteCourte; never at any other time.
  void Courts(bool courts) {
    courts_ = courts;
    Borner();
  }
  void Vider(size_t reserve) {
    fin() = debut();
    if (reserve > Capacite()) Agrandir(reserve);
    if (Capacite() == 0) Agrandir(1);
    fin()[0] = '\0';
    fin() = debut() + 1;
  }
  void Liberer() {
    octets_.reset();
    ajout_cellules::Etat.DebutTextes = ajout_cellules::Etat.FinTextes = bout_ = nullptr;
    Vider(0);
  }

 private:
  static char*& fin() { return ajout_cellules::Etat.FinTextes; }
  static char* debut() { return ajout_cellules::Etat.DebutTextes; }
  size_t Capacite() const { return static_cast<size_t>(bout_ - debut()); }
  void Borner() {
    constexpr size_t kCourt = 1 + 16;
    ajout_cellules::Etat.LimiteCourte =
        courts_ && Capacite() >= kCourt ? reinterpret_cast<uintptr_t>(bout_) - kCourt + 1 : 0;
  }
  [[gnu::noinline]] void Agrandir(size_t voulue) {
    constexpr size_t kPlusGrande = UINT32_MAX;
    if (voulue > kPlusGrande) TextesTropLongs();
    const size_t taille = Taille();
    const size_t capacite = std::min(std::max({voulue, Capacite() * 2, size_t{64}}), kPlusGrande);
    std::unique_ptr<char[]> octets(new char[capacite]);
    if (taille > 0 && octets_) std::memcpy(octets.get(), octets_.get(), taille);
    octets_ = std::move(octets);
    ajout_cellules::Etat.DebutTextes = octets_.get();
    fin() = octets_.get() + taille;
    bout_ = octets_.get() + capacite;
    Borner();
  }
  std::unique_ptr<char[]> octets_;
  char* bout_ = nullptr;
  bool courts_ = false;
};
MagasinTextes textes;

// The pieces, one after the other and the whole cut to 255 characters, added to the store: their
// place there (0 for an empty text, which takes no room).
TexteCelluleImport StockerTexte(std::initializer_list<std::string_view> morceaux) {
  size_t n = 0;
  for (std::string_view m : morceaux) n += m.size();
  if (n == 0) return 0;
  n = std::min(n, static_cast<size_t>(kLongueurTexteCellule));
  const size_t place = textes.Taille();
  char* p = textes.Etendre(1 + n);
  *p++ = static_cast<char>(n);
  for (std::string_view m : morceaux) {
    const size_t k = std::min(m.size(), n);
    std::memcpy(p, m.data(), k);
    p += k;
    n -= k;
  }
  return static_cast<TexteCelluleImport>(place);
}

// One text (most cells' text): the same, without the pieces' loop.
[[gnu::always_inline]] inline TexteCelluleImport StockerTexte(std::string_view texte) {
  if (texte.empty()) return 0;
  const size_t n = std::min(texte.size(), static_cast<size_t>(kLongueurTexteCellule));
  const size_t place = textes.Taille();
  char* p = textes.Etendre(1 + n);
  p[0] = static_cast<char>(n);
  CopierTexte(p + 1, texte.data(), n);
  return static_cast<TexteCelluleImport>(place);
}

// Whether a stored text is the pieces joined and cut as StockerTexte stores them.
bool MemeTexte(std::string_view stocke, std::initializer_list<std::string_view> morceaux) {
  size_t n = 0;
  for (std::string_view m : morceaux) n += m.size();
  if (std::min(n, static_cast<size_t>(kLongueurTexteCellule)) != stocke.size()) return false;
  for (std::string_view m : morceaux) {
    const size_t k = std::min(m.size(), stocke.size());
    if (stocke.substr(0, k) != m.substr(0, k)) return false;
    stocke.remove_prefix(k);
  }
  return true;
}

// The last note stored: a note the next cell repeats (a reader's same correction down a column)
// takes its place again rather than room of its own.
TexteCelluleImport derniereNote = 0;

// The lines refused while the pass fills the table, with their notes: applied once it has read
// its cells (the lines are never read again meanwhile).
std::vector<std::pair<int32_t, std::string>> refusEnAttente;

// The cells a pass recorded and not yet appended to the table: they go to it a run at a time
// (XiInsererLotEnChargement), at the latest when the pass ends or a cell is read.
constexpr int kCellulesParLot = 256;
TypeCelluleImport lot[kCellulesParLot];
TypeCelluleImport*& placeLot = ajout_cellules::Etat.Place;
static_assert(sizeof(TypeCelluleImport) % 2 == 0, "a run lies at the table's record size (an even size)");
static_assert(offsetof(TypeCelluleImport, Colonne) == offsetof(TypeCelluleImport, Ligne) + 4 &&
                  std::endian::native == std::endian::little,
              "a cell's key read as one 64-bit word");
// Whether the pass appends its cells (the table's loading, from its creation to its end here).
bool enChargement = false;
// The cell prepared last, which SignalerCellule notes and EnregistrerCellule records: a cell of its
// own, not the buffer, which a cell read between (CelluleImport, a refused line) moves.
TypeCelluleImport celluleAPart;
// Whether the pass's cells came in strictly increasing (line, column) order so far, and the least
// key the next may have (the last one's + 1): then the table's index is built from their order as
// they lie. Both follow the cells a run at a time, as they reach the table.
bool cellulesEnOrdre = true;
uint64_t prochaineCle = 0;

void Charger(bool chargement) {
  enChargement = chargement;
  textes.Courts(chargement);
}

}  // namespace

ajout_cellules::Ajout ajout_cellules::Etat = {lot, lot + kCellulesParLot, nullptr, nullptr, 0};

// The run to the table. Its keys' order and its greatest column are told here, over the run, rather
// than at each cell.
void ajout_cellules::VerserLot() {
  const int n = static_cast<int>(placeLot - lot);
  if (n == 0) return;
  placeLot = lot;
  bool enOrdre = cellulesEnOrdre;
  uint64_t prochaine = prochaineCle;
  int32_t colonnes = NombreColonnesImport;
#pragma GCC unroll 4
  for (const TypeCelluleImport* c = lot; c != lot + n; ++c) {
    // The key, line then column, read at once: the two fields lie side by side.
    uint64_t champs;
    std::memcpy(&champs, &c->Ligne, sizeof champs);
    const uint64_t suivante = std::rotl(champs, 32) + 1;
    // Below the least key the next may have; the greatest key (line and column -1) leaves none
    // (its next is 0): the index is then sorted, as for cells out of order.
    if (suivante <= prochaine) [[unlikely]]
      enOrdre = false;
    prochaine = suivante;
    colonnes = std::max(colonnes, c->Colonne);
  }
  cellulesEnOrdre = enOrdre;
  prochaineCle = prochaine;
  NombreColonnesImport = colonnes;
  XiInsererLotEnChargement(CellulesImport, lot, n);
}

namespace {

using ajout_cellules::PoserCellule;
using ajout_cellules::VerserLot;

// Seeks the first cell not below (line, column); true when one lies there or after.
bool ChercherCellule(int32_t ligne, int32_t colonne) {
  CellulesImport->Ligne = ligne;
  CellulesImport->Colonne = colonne;
  XiChercher(CellulesImport, kIndexCellule);
  return StatutXi > 0;
}

void MarquerLigneRefusee(int32_t ligne, const std::string& note) {
  // The line's cells share the note (the store's texts are never written again).
  const TexteCelluleImport texte = StockerTexte(note);
  for (bool b = ChercherCellule(ligne, 0); b && CellulesImport->Ligne == ligne; b = XiSuivant(CellulesImport, kIndexCellule)) {
    CellulesImport->LigneIgnoree = 1;
    CellulesImport->Message = texte;
    XiModifier(CellulesImport);
  }
}

void DetruireTable() {
  refusEnAttente.clear();
  placeLot = lot;
  Charger(false);
  cellulesEnOrdre = true;
  prochaineCle = 0;
  if (CellulesImport == nullptr) return;
  XiDetruireTable(CellulesImport);
  CellulesImport = nullptr;
}

}  // namespace

int32_t CellulesAttendues(uint64_t octets) {
  // A cell takes its separator or line break at least, and mostly some characters: a quarter of
  // the bytes is seldom short, and room asked beyond what is filled is never touched.
  constexpr uint64_t kPlafond = uint64_t{1} << 21;
  return static_cast<int32_t>(std::min(octets / 4, kPlafond));
}

void CreerCellulesImport(int32_t attendues) {
  DetruireTable();
  // A cell's text is its characters and their length: the source's bytes seldom fall short.
  textes.Vider(attendues > 0 ? static_cast<size_t>(attendues) * 4 + 1 : 0);
  derniereNote = 0;
  ++GenerationCellulesImport;
  XiCreerTable(CellulesImport, 0, static_cast<int32_t>(sizeof(TypeCelluleImport)), 1);
  XiDefinirIndex(CellulesImport, kIndexCellule, 2, true);
  XiDefinirSegment(CellulesImport, kIndexCellule, 1, &CellulesImport->Ligne, 4, ComparerCardinal);
  XiDefinirSegment(CellulesImport, kIndexCellule, 2, &CellulesImport->Colonne, 4, ComparerCardinal);
  // The pass appends its cells; the index is built once it has read them (TerminerCellulesImport
  // or the first read), keeping the first of two cells of one line and column as insertions would.
  // Room of a large block or more is asked in whole large blocks, which the next preview takes
  // back resident: pages past them would be new pages of the system at every preview. Less room
  // is left as asked (a small file takes no large block).
  constexpr int64_t bloc = static_cast<int64_t>(platform::kTailleGrandBloc);
  const int64_t octets = int64_t{attendues} * static_cast<int64_t>(sizeof(TypeCelluleImport));
  if (octets >= bloc)
    attendues = static_cast<int32_t>((octets + bloc - 1) / bloc * bloc / static_cast<int64_t>(sizeof(TypeCelluleImport)) + 1);
  XiDebutChargement(CellulesImport, attendues);
  Charger(XiEnChargement(CellulesImport));
  refusEnAttente.clear();
}

void TerminerCellulesImport() {
  if (CellulesImport == nullptr) return;
  VerserLot();
  Charger(false);
  if (XiEnChargement(CellulesImport)) {
    if (cellulesEnOrdre) XiChargementEnOrdre(CellulesImport, kIndexCellule);
    XiFinChargement(CellulesImport);
  }
  for (const auto& [ligne, note] : refusEnAttente) MarquerLigneRefusee(ligne, note);
  refusEnAttente.clear();
}

void LibererCellulesImport() {
  DetruireTable();
  derniereNote = 0;
  textes.Liberer();
}

void PreparerCellule(std::string_view texte, int32_t ligne, int32_t colonne, bool nonImportee) {
  if (CellulesImport == nullptr) return;
  TypeCelluleImport& c = celluleAPart;
  c.Ligne = ligne;
  c.Colonne = colonne;
  c.LigneIgnoree = 0;
  c.Signalee = 0;
  c.NonImportee = nonImportee ? 1 : 0;
  c.Texte = StockerTexte(texte);
  c.Message = 0;
}

namespace {

// The place of a note, the last one's when it repeats it.
TexteCelluleImport StockerNote(const std::string& premier, const std::string& second) {
  if (derniereNote != 0 && MemeTexte(VueTexteCellule(derniereNote), {premier, "\r\n", second})) return derniereNote;
  derniereNote = StockerTexte({premier, "\r\n", second});
  return derniereNote;
}

}  // namespace

TexteCelluleImport StockerNoteCellule(const std::string& premier, const std::string& second) {
  return CellulesImport != nullptr ? StockerNote(premier, second) : 0;
}

void SignalerCellule(const std::string& premier, const std::string& second) {
  if (CellulesImport == nullptr) return;
  TypeCelluleImport& c = celluleAPart;
  c.Signalee = 1;
  c.Message = StockerNote(premier, second);
}

void EnregistrerCellule() {
  if (CellulesImport == nullptr) return;
  const TypeCelluleImport& c = celluleAPart;
  if (!enChargement) {
    *CellulesImport = c;
    if (XiInserer(CellulesImport)) AjusterNombreColonnesImport(CellulesImport->Colonne);
    return;
  }
  // The pass appends its cells, a run at a time; a loading refuses none (a second cell of a line
  // and column is dropped when the table is indexed).
  *placeLot = c;
  if (++placeLot == lot + kCellulesParLot) VerserLot();
}

// Any cell of EnregistrerCelluleLue but those it writes inline: its text too long for the inline
// way, or the table not being loaded.
void ajout_cellules::EnregistrerCelluleAutre(std::string_view texte, int32_t colonne, bool nonImportee,
                                             TexteCelluleImport note) {
  const int32_t ligne = LigneCourante;
  if (!enChargement) {
    if (CellulesImport == nullptr) return;
    PreparerCellule(texte, ligne, colonne, nonImportee);
    celluleAPart.Signalee = note != 0 ? 1 : 0;
    celluleAPart.Message = note;
    EnregistrerCellule();
    return;
  }
  PoserCellule(ligne, colonne, nonImportee, StockerTexte(texte), note);
}

void AjusterNombreColonnesImport(int32_t colonne) {
  if (colonne > NombreColonnesImport) NombreColonnesImport = colonne;
}

void IgnorerLigneImport(int32_t ligne, const std::string& raison) {
  if (CellulesImport == nullptr) return;
  std::string note = TexteNote(TraduireCle("SupImportErreurLigneIgnoree"), raison);
  // While the pass appends its cells a seek would build the index at every refused line.
  if (enChargement || XiEnChargement(CellulesImport)) {
    refusEnAttente.emplace_back(ligne, std::move(note));
    return;
  }
  MarquerLigneRefusee(ligne, note);
}

void AvancerLigneImport(platform::TStream& flux) {
  ++LigneCourante;
  // Without a progress window there is nothing to move (and a file's size costs two seeks).
  if (controls::ProgressionCourante() == nullptr) return;
  controls::MettreAJourProgression(std::string(), static_cast<int>(flux.Position()), static_cast<int>(flux.Size()), false);
}

void LireColonneNonImportee(TOrzFichierImportExport& composant, int32_t colonne, int32_t, int32_t, int32_t, bool&,
                            std::string& texte, bool&) {
  if (!composant.EnApercu()) return;
  EnregistrerCelluleLue(texte, colonne, true, nullptr, nullptr);
}

namespace {

// The field the chosen data type places at the file column (from 1) for import, none without.
const TChampImportExport* ChampDeColonne(int32_t colonne) {
  return DonneeImportChoisie != nullptr ? DonneeImportChoisie->ChampEnPosition(0, 0, colonne) : nullptr;
}

// The title of a column without field, translated again only when the texts changed (a language
// change): every title is drawn at every paint of the preview, most often of columns without field.
const std::string& TitreSansChamp() {
  static std::optional<std::uint64_t> version;
  static std::string titre;
  if (version != VersionTraductions()) {
    titre = TexteChamp(nullptr, 2, kSensImportation);
    // Read after the lookup, which may have made the dictionary.
    version = VersionTraductions();
  }
  return titre;
}

}  // namespace

void DessinerTitreColonneImport(controls::TOrzStringList* liste, int colonne, int, const platform::TRect& rect,
                                controls::TListOrzDrawState) {
  platform::Canevas canevas(*liste->Canvas());
  canevas.Font.Gras = true;
  const TChampImportExport* champ = ChampDeColonne(colonne + 1);
  if (champ == nullptr)
    controls::DessinerTexteCellule(canevas, rect, 5, 2, TitreSansChamp(), 0);
  else
    controls::DessinerTexteCellule(canevas, rect, 5, 2, TexteChamp(champ, 2, kSensImportation), 0);
  if (ImageListeDeroulanteImport != nullptr) canevas.Draw(rect.Right - 25, rect.Top + 4, *ImageListeDeroulanteImport);
}

void DessinerCelluleImport(controls::TOrzStringList* liste, int colonne, int ligne, const platform::TRect& rect,
                           controls::TListOrzDrawState etat) {
  if (CellulesImport == nullptr) return;
  TypeCelluleImport cellule;
  std::string_view texte;
  bool gris = false, signalee = false, refusee = false;
  if (CelluleImport(ligne, colonne + 1, cellule)) {
    texte = VueTexteCellule(cellule.Texte);
    gris = cellule.NonImportee != 0;
    signalee = cellule.Signalee != 0;
    refusee = cellule.LigneIgnoree != 0;
  } else {
    gris = ChampDeColonne(colonne + 1) == nullptr;
  }
  std::string vide;
  if (texte.empty() && signalee) texte = vide = TraduireCle("SupConst<vide>2");
  platform::Canevas canevas(*liste->Canvas());
  canevas.Brush.Couleur = gris ? platform::RGB(225, 225, 225) : platform::clWhite;
  canevas.Font.Gras = false;
  canevas.Font.Italique = signalee && !gris;
  canevas.Font.Couleur = signalee && !gris ? platform::clRed : platform::clBlack;
  if (refusee) {
    canevas.Font.Gras = true;
    canevas.Font.Couleur = platform::clRed;
  }
  // The cell filled again only when the list has not filled it with that colour already (most
  // cells: white ones of a list without selection).
  // The same colour on the screen: the same red, green and blue, as VersQColor makes them.
  const auto rgb = [](platform::TColor c) { return static_cast<uint32_t>(platform::CouleurVersRGB(c)) & 0xFFFFFFu; };
  const std::optional<platform::TColor> fond = liste->FondDessine(etat);
  if (fond && rgb(*fond) == rgb(canevas.Brush.Couleur))
    controls::DessinerTexteDecaleSurFond(canevas, rect, 5, 2, texte, 0, *fond);
  else
    controls::DessinerTexteCellule(canevas, rect, 5, 2, texte, 0);
}

namespace {

// The record of the cell read last. A list asks for its cells row by row, column by column, and a
// pass records a line's cells in that order: the next cell asked for is most often the next record,
// read in place and taken when it holds the asked line and column (the index is unique, so it is
// then the one a search would find) instead of searching the index for every cell painted. The
// first cell of the next row lies as many records on as the cells between them would take if every
// line had every column (a list showing some of the columns jumps them at each row): that record is
// tried too before a search. Good while the table and its keys are the ones it was drawn from.
struct DerniereCelluleLue {
  uint32_t Generation = 0;
  uint32_t Version = 0;
  uint32_t Numero = 0;
  int32_t Ligne = 0;
  int32_t Colonne = 0;
} derniereLue;

const TypeCelluleImport* CelluleEnPlace(int64_t numero, int32_t ligne, int32_t colonne) {
  if (numero < 1 || numero > int64_t{UINT32_MAX}) return nullptr;
  const auto* c = static_cast<const TypeCelluleImport*>(XiEnregistrement(CellulesImport, static_cast<uint32_t>(numero)));
  return c != nullptr && c->Ligne == ligne && c->Colonne == colonne ? c : nullptr;
}

}  // namespace

bool CelluleImport(int32_t ligne, int32_t colonne, TypeCelluleImport& cellule) {
  if (CellulesImport == nullptr) return false;
  if (enChargement || XiEnChargement(CellulesImport) || !refusEnAttente.empty()) TerminerCellulesImport();
  const uint32_t version = XiVersion(CellulesImport);
  if (derniereLue.Numero != 0 && derniereLue.Generation == GenerationCellulesImport && derniereLue.Version == version) {
    const int64_t ecart = (int64_t{ligne} - derniereLue.Ligne) * NombreColonnesImport + (int64_t{colonne} - derniereLue.Colonne);
    const int64_t essais[3] = {int64_t{derniereLue.Numero} + 1, derniereLue.Numero, derniereLue.Numero + ecart};
    for (int k = 0; k < (ecart == 0 || ecart == 1 ? 2 : 3); ++k) {
      const int64_t numero = essais[k];
      if (const TypeCelluleImport* c = CelluleEnPlace(numero, ligne, colonne)) {
        cellule = *c;
        derniereLue.Numero = static_cast<uint32_t>(numero);
        derniereLue.Ligne = ligne;
        derniereLue.Colonne = colonne;
        return true;
      }
    }
  }
  const uint32_t courant = XiNumeroCourant(CellulesImport);
  const bool trouve = ChercherCellule(ligne, colonne) && StatutXi == XiTrouve;
  if (trouve) {
    cellule = *CellulesImport;
    derniereLue = {GenerationCellulesImport, version, XiNumeroCourant(CellulesImport), ligne, colonne};
  }
  XiAllerA(CellulesImport, courant);
  return trouve;
}

std::string_view VueTexteCellule(TexteCelluleImport texte) {
  const std::string_view magasin = textes.Vue();
  if (texte == 0 || texte >= magasin.size()) return {};
  return magasin.substr(texte + 1, static_cast<uint8_t>(magasin[texte]));
}
std::string TexteCellule(const TypeCelluleImport& cellule) { return std::string(VueTexteCellule(cellule.Texte)); }
std::string MessageCellule(const TypeCelluleImport& cellule) { return std::string(VueTexteCellule(cellule.Message)); }

}  // namespace velcor::echange
