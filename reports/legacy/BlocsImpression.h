#pragma once
// What a course block of the older print path says: each occurrence as centred lines (its weeks
// underlined, the subject bold, then the resources, weighting, typology and memo), the font lowered
// until the lines fit, and, when even the smallest font does not, a reference number, a short mark
// in the block and the occurrence written in full on the legend pages after the grid. Also the
// small labels in white boxes that the grids put beside their blocks.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/ui/Geometrie.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/OccurrencesImpression.h"

namespace velcor::rapports::ancien {

// Options of the print settings, set by the drivers.
inline bool MasquerMatiere = false;
inline bool CodeMatiereSeul = false;
inline bool LibelleMatiereSeul = false;
inline bool LibelleLongMatiere = false;
inline bool SansAjustementNoms = false;
inline bool HorairesDansCours = false;
// The kind's (or the planning's) setting that puts the slots across.
inline bool CreneauxEnTravers = false;

// The block being written (its time flags) and the number of courses of its group.
inline const TBlocGrille* BlocGrilleCourant = nullptr;
inline int32_t CoursDuGroupeCourant = 0;
// The rectangle of the last label drawn (offsets included).
inline platform::TRect DernierRectangleEtiquette{};

// The subject's label as blocks show it: its long label with `LibelleLongMatiere` when it has one.
void LibelleMatiereImprime(uint32_t matiere, std::string& texte);
// The subject as the block's first line starts: code, label or both, then ",".
std::string TexteMatiereBloc(uint32_t matiere);
// The weeks of the occurrence as its block writes them; empty when they are not written.
std::string TexteSemainesOccurrence(const TOccurrence& occurrence);

// While one block is fitted and written, the words of its occurrences (resource names, weighting,
// typology, memo) do not change with the size tried: within the scope of one of these they are read
// once per occurrence of `TableOccurrences` and kept until the scope ends. `TableOccurrences` must
// not be refilled within it.
class TMotsBlocRetenus {
 public:
  TMotsBlocRetenus();
  ~TMotsBlocRetenus();
  TMotsBlocRetenus(const TMotsBlocRetenus&) = delete;
  TMotsBlocRetenus& operator=(const TMotsBlocRetenus&) = delete;

 private:
  bool proprietaire_ = false;  // false within another one's scope, which keeps the words
};

// One centred line of a grid block: the weeks part (underlined, present when `largeurSemaines` > 0),
// the subject part (bold, when `premiere` is set: the text up to its first ",") and the rest.
void EcrireLigneBloc(const std::string& texte, const std::string& semaines, bool& premiere, int32_t x1, int32_t y1,
                     int32_t x2, int32_t largeurSemaines, int32_t& dy, int32_t& lignes);
void EcrireLigneBlocPlanning(const std::string& texte, bool& premiere, int32_t x1, int32_t y1, int32_t x2, int32_t& dy,
                             int32_t& lignes);
// Composes the lines of an occurrence (nothing for a numbered one): counts them, or writes them.
// Counting stops once the count passes `plafond`: a fitting test has its answer then.
void ComposerBloc(const TOccurrence& occurrence, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t& dy,
                  int32_t& lignes, bool dessiner, int32_t plafond = std::numeric_limits<int32_t>::max());
void ComposerBlocPlanning(const TOccurrence& occurrence, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t& dy,
                          int32_t& lignes, bool dessiner);
// Lowers the font until every resource name of the occurrence, plus one font height, fits the width,
// not below `HauteurPoliceMin` + 1.
void AjusterNomsBloc(const TOccurrence& occurrence, int32_t largeur);
bool ReserverHoraires();
void CentrerBloc(int32_t x1, int32_t x2, int32_t y1, int32_t& debordement, int32_t& dy, int32_t y2);
void AjusterBloc(int32_t x1, int32_t x2, int32_t y1, int32_t& debordement, bool& tient, int32_t& dy, int32_t y2);
void EcrireBlocsPlanning(int32_t x1, int32_t x2, int32_t y1, int32_t& dy, int32_t y2);
void EcrireBloc(int32_t x1, int32_t x2, int32_t y1, int32_t& dy, int32_t y2);
void EcrireMarqueBloc(const std::string& texte, int32_t x1, int32_t y1, int32_t y2, int32_t x2, int32_t& dy,
                      int32_t& lignes);
// A small label in a white box: at (x, y); ending at y (above it); ending at x (left of it).
void EcrireEtiquette(const std::string& texte, int32_t x, int32_t y, bool encadre);
void EcrireEtiquetteAuDessus(const std::string& texte, int32_t x, int32_t y, bool encadre);
void EcrireEtiquetteAGauche(const std::string& texte, int32_t x, int32_t y, bool encadre);
// The legend pages of `TableRenvois` under the day's title; a page that fills up goes on on the
// next with the same title and decorations.
void ImprimerRenvois(int32_t premier, int32_t jour, int32_t& numeroPage);

// One printed day's content: its placements collected and grouped, each group laid out in lanes,
// each block framed and its occurrences fitted and written at `HauteurPoliceBloc`, the numbered ones
// copied into the overflow list. Answers the number of blocks drawn.
int32_t ImprimerContenuJour(int32_t jour);

}  // namespace velcor::rapports::ancien
