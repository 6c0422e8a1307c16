#pragma once
// The cells of the import preview: every cell the preview pass reads, with its text as read, whether
// its column is imported, the reader's note when it corrected or ignored the value, and whether its
// whole line was refused with the reason. The preview list draws the file from this table and shows
// a cell's note as its hint; the import pass records nothing here. The line counter that readers and
// line handlers share lives here too.
//
// A record table of `TypeCelluleImport`, one index (1): line then column, each compared as unsigned
// 32-bit values, unique (a second cell of the same line and column is refused silently). Texts are
// short strings of at most 255 characters; a note is its two texts joined by CR LF. The texts lie
// beside the records, in one store of the table (created and freed with it): a record keeps the
// place of each, so that a preview's records stay small (20 bytes, not 528) and a refused line's
// cells share one note, as the cells of one reader's note do. The texts of a record copied are
// read while its table stays.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "controls/OrzStringList.h"
#include "exchange/VclImportExport.h"
#include "exchange/import/LecturesImport.h"

class QImage;

namespace velcor::platform {
class TStream;
}

namespace velcor::echange {

class TDonneeImportExport;

inline constexpr int32_t kLongueurTexteCellule = 255;

// The place of a cell's text in the table's text store; 0 is the empty text.
using TexteCelluleImport = uint32_t;

struct TypeCelluleImport {
  int32_t Ligne = 0;
  int32_t Colonne = 0;
  uint8_t LigneIgnoree = 0;
  uint8_t Signalee = 0;
  uint8_t NonImportee = 0;
  TexteCelluleImport Texte = 0;
  TexteCelluleImport Message = 0;
};

// The table (its record buffer), nil until the first preview pass.
extern TypeCelluleImport* CellulesImport;
// The number of the line being read (1 for the first line after an optional heading).
extern int32_t LigneCourante;
// The number of columns the preview list shows; the screen sets it before a read and the preview
// pass raises it to the greatest column recorded.
extern int32_t NombreColonnesImport;
// Moves at every creation of the table: what is kept for one preview is kept while it stays.
extern uint32_t GenerationCellulesImport;

// `attendues`, the cells about to be read when they can be told, lets the table take their room at
// once, on large pages kept from one preview to the next (CellulesAttendues of the source's size).
void CreerCellulesImport(int32_t attendues = 0);
int32_t CellulesAttendues(uint64_t octets);
// The end of a preview pass: the table indexed and the refused lines marked. Reading a cell does it
// too when the pass has not.
void TerminerCellulesImport();
void LibererCellulesImport();
// Fills the cell to record (the text cut to 255 characters), inserts nothing: the table's buffer,
// or while a pass appends its cells the place the cell takes in their run.
void PreparerCellule(std::string_view texte, int32_t ligne, int32_t colonne, bool nonImportee);
// Notes the cell prepared last.
void SignalerCellule(const std::string& premier, const std::string& second);
// Inserts the cell prepared last; the column count follows a cell inserted. While a pass appends its cells
// they reach the table a few at a time, and the column count with them: both are whole once the
// pass ends (TerminerCellulesImport) or a cell is read (CelluleImport).
void EnregistrerCellule();
// A reader's cell of the line being read (LigneCourante) in one step: PreparerCellule,
// SignalerCellule with the two texts when `premier` is given (then `second` is too),
// EnregistrerCellule.
inline void EnregistrerCelluleLue(std::string_view texte, int32_t colonne, bool nonImportee, const std::string* premier,
                                  const std::string* second);
// The place in the table's store of the note of the two texts, as SignalerCellule stores it;
// 0 without a table. Good for every cell recorded until the table is made anew (the generation
// moves then; no cell is recorded while it is freed), so that a reader's note met at many cells
// is stored once.
TexteCelluleImport StockerNoteCellule(const std::string& premier, const std::string& second);
// The same cell with its note given by its place (StockerNoteCellule of this table), 0 for none.
inline void EnregistrerCelluleLue(std::string_view texte, int32_t colonne, bool nonImportee, TexteCelluleImport note);
void AjusterNombreColonnesImport(int32_t colonne);
// Every recorded cell of the line is marked refused and its note becomes "SupImportErreurLigneIgnoree"
// and the reason.
void IgnorerLigneImport(int32_t ligne, const std::string& raison);
// The next line; the progress window, when shown, follows the stream's position.
void AvancerLigneImport(platform::TStream& flux);
// The routine of a file column without a field: in the preview pass the cell is recorded as not
// imported.
void LireColonneNonImportee(TOrzFichierImportExport& composant, int32_t colonne, int32_t genre, int32_t largeur,
                            int32_t decimales, bool& continuer, std::string& texte, bool& ecrire);

// What the import screen tells the painters: the data type chosen (the import positions of its fields
// give each column its title and tell a column without field) and the drop-down picture drawn in
// each title. Unset, every column is without field and no picture is drawn.
inline const TDonneeImportExport* DonneeImportChoisie = nullptr;
inline const QImage* ImageListeDeroulanteImport = nullptr;

// The painters of the preview list (one column per file column, row number = line number): the
// title (bold, the field's caption, "* " for a mandatory one, "VclImportExportChampIgnore" without
// field, then the picture at right - 25, top + 4) and the cell: its recorded text ("SupConst<vide>2"
// for a flagged empty one), grey 225 when not imported, italic red when flagged, bold red for a
// refused line; a cell not recorded is empty, grey when its column has no field. A password cell is
// drawn as recorded, masked.
void DessinerTitreColonneImport(controls::TOrzStringList* liste, int colonne, int ligne, const platform::TRect& rect,
                                controls::TListOrzDrawState etat);
void DessinerCelluleImport(controls::TOrzStringList* liste, int colonne, int ligne, const platform::TRect& rect,
                           controls::TListOrzDrawState etat);

// The recorded cell at (line, column), copied; false when there is none (or no table).
bool CelluleImport(int32_t ligne, int32_t colonne, TypeCelluleImport& cellule);
// A recorded cell's texts, read in the store of the table the cell was copied from (while it stays).
std::string TexteCellule(const TypeCelluleImport& cellule);
std::string MessageCellule(const TypeCelluleImport& cellule);
std::string_view VueTexteCellule(TexteCelluleImport texte);

// What lets EnregistrerCelluleLue write most cells inline, in the reader that reads them: the place
// of the next cell of the run a pass appends and the end of the table's texts, which the table
// keeps; nothing else reads or writes them.
namespace ajout_cellules {

struct Ajout {
  TypeCelluleImport* Place;  // the run's next cell
  TypeCelluleImport* FinLot; // the run's end: the run goes to the table once Place reaches it
  char* FinTextes;           // the end of the texts' store, where the next text goes
  char* DebutTextes;         // the store's start: a text's place is counted from it
  uintptr_t LimiteCourte;    // a text of at most 16 characters and its length fit while FinTextes
                             // lies below it; 0 while no pass appends its cells
};
extern Ajout Etat;

void VerserLot();
[[gnu::noinline]] void EnregistrerCelluleAutre(std::string_view texte, int32_t colonne, bool nonImportee,
                                               TexteCelluleImport note);

// The run's next cell written, its text and note given by their places (0 for none): the run goes
// to the table once full.
[[gnu::always_inline]] inline void PoserCellule(int32_t ligne, int32_t colonne, bool nonImportee, TexteCelluleImport texte,
                                                TexteCelluleImport note) {
  Ajout& a = Etat;
  TypeCelluleImport* c = a.Place;
  c->Ligne = ligne;
  c->Colonne = colonne;
  c->LigneIgnoree = 0;
  c->Signalee = note != 0 ? 1 : 0;
  c->NonImportee = nonImportee ? 1 : 0;
  c->Texte = texte;
  c->Message = note;
  a.Place = c + 1;
  if (c + 1 == a.FinLot) VerserLot();
}

// A cell appended inline, its short text fitting in the store (which a store not being appended
// to never answers), its note given by its place (0 for none); false, nothing written, otherwise.
[[gnu::always_inline]] inline bool PoserCelluleCourte(std::string_view texte, int32_t colonne, bool nonImportee,
                                                      TexteCelluleImport note) {
  Ajout& a = Etat;
  const size_t n = texte.size();
  char* const p = a.FinTextes;
  if (reinterpret_cast<uintptr_t>(p) >= a.LimiteCourte || n > 16) [[unlikely]]
    return false;
  TexteCelluleImport place = 0;
  if (n != 0) {
    p[0] = static_cast<char>(n);
    lectures::CopierCourt(p + 1, texte.data(), n);
    a.FinTextes = p + 1 + n;
    place = static_cast<TexteCelluleImport>(p - a.DebutTextes);
  }
  PoserCellule(LigneCourante, colonne, nonImportee, place, note);
  return true;
}

}  // namespace ajout_cellules

inline void EnregistrerCelluleLue(std::string_view texte, int32_t colonne, bool nonImportee, TexteCelluleImport note) {
  // Most cells: appended inline. Any other goes the whole way.
  if (!ajout_cellules::PoserCelluleCourte(texte, colonne, nonImportee, note)) [[unlikely]]
    return ajout_cellules::EnregistrerCelluleAutre(texte, colonne, nonImportee, note);
}

inline void EnregistrerCelluleLue(std::string_view texte, int32_t colonne, bool nonImportee, const std::string* premier,
                                  const std::string* second) {
  EnregistrerCelluleLue(texte, colonne, nonImportee, premier != nullptr ? StockerNoteCellule(*premier, *second) : 0);
}

}  // namespace velcor::echange
