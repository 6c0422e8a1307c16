#pragma once
// The resource list prints (teachers, diplomas, groups, students, rooms): one table of the five
// members (print number, the catalogue kind printed and the list kind shown, titles, the columns
// that stay printed, the visibility and family columns, the number of sort cursors, where the
// selection is read), and the frame they share over the report screen frame: the counts, the rows
// to print, the printed columns restricted to those the screen offers, the headings, the
// visibility cell and the column selector.
//
// Rows to print, by the panel's choice:
// - selection: the selected rows of the open list, read as record numbers before any sort, printed
//   in selection order;
// - extraction: the list's extracted rows in the print's sort order;
// - all: every visible row of the list's kind in the print's sort order, read from the key order
//   that ignores the extraction: no extraction mark is set or undone, so an order received during
//   the fill is never overwritten.
// The print's order is worked out in memory from the keys a sort by the print criterion would
// write (screens/resources/TrisListes.h): the list is not sorted, its order and criterion stay. The
// plain path sorts the list by the print criterion for the time it takes to read the order, and
// the list's own sort comes back on every exit (an exception included), before the fill pumps
// messages.
//
// Columns: what a member withdraws from its offer (the presence-weeks view, the user's rights, the
// management settings) is decided in memory for the screen: the catalogue's offered and printed
// bits stay as the user left them, and a withdrawn column neither shows in the selector nor prints.
//
// Print rows: every member's row record starts with its 32-bit row number and a row kind byte
// (0 data, 1 blank); the texts are short strings (a length byte and the characters) cut to their
// capacity. The fill keeps per row only what the pages need: the record number of the row's
// relation (students: of the student), in print order; a row's record is made when the row is
// drawn, from its resource then (a page draws its rows alone). A record number, not a rank: a list
// sorted again between the fill and the drawing still prints each row's own resource. A row whose
// resource is gone by then prints blank. The plain path (`LignesDifferees` false) makes every
// record at the fill into the print-row table, as the pages print the same.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "columns/TablesColonnes.h"
#include "data/tables/TexteCourt.h"
#include "reports/lists/FicheImpression.h"
#include "reports/lists/SelectionColonnesImprimees.h"
#include "screens/resources/TrisListes.h"

namespace velcor::controls {
class TOrzSelection;
}

namespace velcor::listes {
class TFenetreFicheImpression;
}

namespace velcor::ressources {

// Where a member reads the selected rows.
enum class SourceSelection : uint8_t { ListeRessources, ListeEleves };

struct MembreListeRessources {
  const char* Forme;
  uint32_t NumeroImpression;
  colonnes::TypeGenreListe GenreImprime;  // the catalogue kind of the printed columns
  colonnes::TypeGenreListe GenreEcran;    // the list screen's kind
  int32_t GenreRessource;                 // the resource kind of its rows; -1 for students
  uint8_t GenreDonnees;                   // the data area's kind of data whose page it prints
  const char* CleTitreFenetre;
  const char* CleTitrePage;
  std::vector<std::string> ColonnesFixes;  // cannot change list in the selector
  const char* ColonneVisible;
  const char* ColonneFamille;  // nil: no family column
  uint8_t NombreTris;
  SourceSelection Selection;
  uint8_t (*IndiceColonne)(const std::string& identifiant);
  int32_t NombreIndices;  // entries of its column number table
  ecrans::GenreTri Tri;   // whose print criteria the chooser's sort cursors set
};

// Teachers, diplomas, groups, students, rooms, in that order.
const std::array<MembreListeRessources, 5>& MembresListesRessources();
// The member of a print number; nil for another number.
const MembreListeRessources* MembreListeDeNumero(uint32_t numeroImpression);

inline constexpr uint32_t kNumeroImpressionEnseignants = 20100;
inline constexpr uint32_t kNumeroImpressionDiplomes = 30100;
inline constexpr uint32_t kNumeroImpressionEleves = 40100;
inline constexpr uint32_t kNumeroImpressionGroupes = 50100;
inline constexpr uint32_t kNumeroImpressionSalles = 60100;

// The positions of the resource table and of the resource relations, put back on every exit.
struct GardePositionsRessources {
  GardePositionsRessources();
  ~GardePositionsRessources();
  GardePositionsRessources(const GardePositionsRessources&) = delete;
  GardePositionsRessources& operator=(const GardePositionsRessources&) = delete;
};

// The relations the list of a resource kind shows, in its current key order: extracted only or
// every visible one, with the components (the relations of another second kind) when asked.
std::vector<uint32_t> RelationsListeRessources(int32_t genreRessource, bool extraitesSeulement, bool composantes);

// Every row record begins so.
struct EnteteLigneImp {
  uint32_t Numero;
  uint8_t Genre;  // 0 data, 1 blank
};

// A short string field written from a text, cut to its capacity, and read back: the frame's.
using listes::EcrireChamp;
template <std::size_t N>
std::string Champ(const uint8_t (&champ)[N]) {
  return listes::LireChamp(champ);
}
// Blanks trimmed at both ends.
std::string Rogner(const std::string& texte);

// The DrawText flags of the cells: left 4, right 6, centred 5.
inline constexpr unsigned kGauche = 4, kDroite = 6, kCentre = 5;

class TFicheImpRessourceListe : public listes::TFicheImpression {
 public:
  TFicheImpRessourceListe(const MembreListeRessources& membre, int32_t tailleLigne);

  const MembreListeRessources& Membre;
  // The rows selected in the open list, in selection order, as the fill takes them (relation
  // record numbers; student record numbers for students). The open list's by default.
  std::function<std::vector<uint32_t>()> Selection;

  const char* CleTitreFenetre() const override { return Membre.CleTitreFenetre; }
  const char* CleTitrePage() const override { return Membre.CleTitrePage; }
  void DonnerNombres() override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // What the member offers of a column beside the catalogue: true offered, false withdrawn,
  // nothing: the catalogue's offered bit.
  virtual std::optional<bool> OffreColonne(const std::string& /*identifiant*/) const { return std::nullopt; }
  bool ColonneOfferte(const std::string& identifiant) const;
  // Whether an offered column prints beside the catalogue's printed bit (nothing: the bit).
  virtual std::optional<bool> ImpressionColonne(const std::string& /*identifiant*/) const { return std::nullopt; }
  // Whether a column number has a cell (number 0 never has one).
  virtual bool ACellule(int32_t numero) const { return numero > 0 && numero < Membre.NombreIndices; }
  // The value of a data row's cell.
  virtual void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                              const void* ligne) = 0;
  // The title line `ligne` of a column that the member draws itself (true when it did); the frame
  // draws the others' heading on line 0.
  virtual bool DessinerTitre(listes::TQRVCLBande& /*bande*/, platform::Canevas& /*c*/, platform::TRect& /*r*/,
                             uint32_t /*ligne*/, int32_t /*numero*/) {
    return false;
  }
  // The print's way (the default): the order worked out in memory, the rows made when drawn.
  // False: the plain path, the list sorted and sorted back, every row made at the fill.
  bool LignesDifferees = true;
  uint32_t NombreLignesRun() const override;
  void LireLigne(uint32_t ligne) override;
  // The row being drawn: the one made for it, or the print-row table's current row.
  const void* LigneCourante() const;
  // The line state of the cell being drawn (set for `DessinerValeur`).
  const listes::TEtatLigne& EtatCellule() const { return *etatCellule_; }
  void FixerEtatCellule(const listes::TEtatLigne* etat) { etatCellule_ = etat; }

  // The identifiers of the printed columns that the band takes (offered, with a cell), in order.
  std::vector<listes::ColonneImprimable> ColonnesDeLaBande();
  // The rows the run prints, in print order (relation record numbers; students: student record
  // numbers), read as the head comment says.
  virtual std::vector<uint32_t> ElementsAImprimer();
  // The rows shown by the list of the member's kind, in the current key order: extracted only or
  // every visible one; components as the list shows them.
  std::vector<uint32_t> RelationsDeLaListe(bool extraitesSeulement) const;
  // The list shows its components (the diplomas' parts and options, the groups' components).
  virtual bool AvecComposantes() const { return false; }
  // The member's sort: `quel` 0 the list's criterion, 1 the print's; the list redrawn when asked.
  virtual void Trier(uint8_t quel, bool rafraichir) = 0;
  // Whether the member prints in its own sort order (the chooser's cursors then set it); without
  // one it prints in the list's order and its cursor shows the list's sort column.
  virtual bool AvecTriImpression() const { return true; }

  bool NoirEtBlanc() const { return ImpressionNoirEtBlanc; }

  // ---- The column selector (elements: catalogue record numbers of the printed kind)
  void RemplirSelection(controls::TOrzSelection& s);
  bool PeutPasser(uint32_t element) const;
  bool AppliquerSelection(controls::TOrzSelection& s);
  void PreparerSelection(controls::TOrzSelection& s);
  // ---- The column chooser: its columns as the selector's offer, the cursors on the print criteria.
  listes::ChoixColonnes ChoixDuMembre();
  // Which columns the selector and the chooser hold, and which of them are printed.
  listes::TOffreColonne Offre() const;

 protected:
  void ViderLigneImpression(void* ligne) override;
  // Writes the row of the current resource (the resource table on it) or student into a cleared
  // row record (its number set, kind blank).
  virtual void RemplirLigne(void* ligne) = 0;
  // The row of a relation or student made current before `RemplirLigne`; false skips it.
  virtual bool AllerAElement(uint32_t element);
  // Whether `AllerAElement` would find the element, read in place (the fill that keeps record
  // numbers moves nothing).
  virtual bool ElementPresent(uint32_t element) const;
  // The positions the fill and the making of a row move, put back after them.
  virtual void SauverPositionsElements();
  virtual void RestaurerPositionsElements();
  // Whether the tables the rows are read from are open (nothing is printed otherwise).
  virtual bool TablesOuvertes() const;
  // The text of "EcrImpMatiereListeEstImprimable", looked up once per run.
  std::string Marque;

 private:
  // Saves the element positions when made, puts them back when it goes (also on a raise).
  struct GardePositionsElements {
    explicit GardePositionsElements(TFicheImpRessourceListe& f) : Fiche(f) { f.SauverPositionsElements(); }
    ~GardePositionsElements() { Fiche.RestaurerPositionsElements(); }
    GardePositionsElements(const GardePositionsElements&) = delete;
    GardePositionsElements& operator=(const GardePositionsElements&) = delete;
    TFicheImpRessourceListe& Fiche;
  };
  const listes::TEtatLigne* etatCellule_ = nullptr;
  int32_t tailleLigne_;
  std::vector<uint32_t> elementsRun_;  // the run's rows: relation (student) record numbers
  std::vector<uint8_t> ligne_;         // the row being drawn
  std::optional<std::vector<listes::ColonneImprimable>> colonnesRun_;  // the run's band columns
  controls::TOrzSelection* selection_ = nullptr;  // the panel's, once it is made
};

// The cell routine of every member: headings on title line 0, values of data rows.
void DessinerCelluleRessource(listes::TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat,
                              platform::Canevas& c, platform::TRect& r, int32_t numero);
// The common value cells: a text (black, or the colour given: red or green become black in
// black-and-white print), and the visibility column (the eye in colour print for a visible row,
// else the mark centred).
void DessinerTexteCouleur(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                          const std::string& texte, unsigned format, platform::TColor couleur, bool italique = false,
                          bool gras = false);
void DessinerVisibilite(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, bool noirEtBlanc,
                        uint8_t visible, const std::string& marque);
// The heading of a column by the family rule: the name of the family the page shows, else the
// column's captions.
void DessinerTitreRessource(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                            const MembreListeRessources& membre, const std::string& identifiant, bool noirEtBlanc);

// The indent of a component row: 5 mm at the canvas's horizontal resolution, truncated.
int32_t RetraitCinqMillimetres(platform::Canevas& c);
// The code and name cells of the diplomas and groups: a head row (class, group) is bold while the
// components are shown, its name red when asked (black in black-and-white print); a component row
// starts 5 mm further in, and a part or option shown among the components is italic with a 1.5 mm
// square of its partition's colour in the indent. The text is written without a frame, then the
// whole cell framed.
void DessinerCelluleComposante(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                               const std::string& texte, bool tete, bool composantes, bool rouge, uint8_t genreRessource,
                               platform::TColor couleurPartition);
// The colour of the current resource's partition (a part or option), the partition table's
// position kept; white for another resource.
platform::TColor CouleurPartitionCourante();

// The print panel of a member's window: its "Contenu" tab with the column selector.
void PreparerPanneauRessources(listes::TFenetreFicheImpression& f, TFicheImpRessourceListe& fiche);
// Opens a member's screen through the launcher; `completer` adds the screen's own controls to its
// window after the column selector.
bool LancerImpressionListe(
    bool requeteSeule, const std::function<std::unique_ptr<TFicheImpRessourceListe>()>& creer,
    const std::function<void(listes::TFenetreFicheImpression&, TFicheImpRessourceListe&)>& completer = {});

}  // namespace velcor::ressources
