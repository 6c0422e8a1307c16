#pragma once
// The drawing and text primitives of the older print path. Coordinates are page-relative printer
// dots: each x gets `MargeGauche` + `DecalageX` and each y `MargeHaut` before drawing, unless a
// routine says otherwise; measurements never include them. Fonts, brush and pen are set on the
// printer object's canvas and every drawing goes through the drawing destination, so that the
// same calls serve the printer and the preview.
//
// The fitting loops give the result a one-unit-at-a-time loop gives (the largest height that fits),
// but they jump by the overflow ratio first: a page measures hundreds of texts.

#include <cstdint>
#include <string>

#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"

struct TypeMatiere;

namespace velcor::rapports::ancien {

// Measurement and fonts, on the printer canvas with its current font. Every text measured by the
// routines of this unit is counted (the benchmarks report measurements per block), and so are the
// widths the font engine computed (the others were known).
inline uint64_t MesuresTexteImprimante = 0;
inline uint64_t LargeursCalculees = 0;
int32_t LargeurTexteImprimante(const std::string& texte);
// The width of a text in a font other than the canvas's, the canvas's own left as it was.
int32_t LargeurTexteEnPolice(const std::string& texte, const platform::Police& police);
// Widths are kept by text, font and the measuring device's resolution, since blocks measure the
// same words and lines again at each size they try and when they are written. Emptied at each
// canvas initialisation of a print; `LargeurTexteCalculee` measures without it.
void ViderLargeursConnues();
int32_t LargeurTexteCalculee(const std::string& texte, const platform::Police& police);
int32_t HauteurTexteImprimante(const std::string& texte);
void FixerHauteurPolice(int32_t hauteur);
void FixerHauteurPoliceTitre(int32_t hauteur);
// Removes characters from the end until the text is not wider than the width.
void TronquerTexteLargeur(std::string& texte, int32_t largeur);
// Lowers the font height until the text is not wider (higher) than the limit or the height reaches
// 0; true when it then fits. An empty text fits at once.
bool AjusterPoliceLargeur(const std::string& texte, int32_t largeur);
bool AjusterPoliceHauteur(const std::string& texte, int32_t hauteur);
// Searches the height by halving, up or down from the current one; true when it then fits.
bool AjusterPoliceLargeurExacte(const std::string& texte, int32_t largeur);
// Moves the text's first line (up to a carriage return and the line feed after it) into `ligne`.
void ExtrairePremiereLigne(std::string& texte, std::string& ligne);
// The height a footer text of up to six lines needs at that width.
int32_t HauteurBlocTexte(int32_t largeur, std::string texte);

// Drawing, page-relative.
void EcrireTexteDecale(int32_t x, int32_t y, const std::string& texte);
void TracerRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void RectangleDecale(int32_t x1, int32_t y1, int32_t x2, int32_t y2, platform::TRect& rectangle);
void DeplacerStylo(int32_t x, int32_t y);
void TracerLigneVers(int32_t x, int32_t y);
void TracerTriangle(platform::TPoint p1, platform::TPoint p2, platform::TPoint p3);
// The points go on in the order first, second, fourth, third.
void TracerQuadrilatere(platform::TPoint p1, platform::TPoint p2, platform::TPoint p3, platform::TPoint p4);
void TracerCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The sides of a border code 0..15: which of top, right, bottom, left (in that order) are drawn.
inline constexpr uint8_t kCoteHaut = 1, kCoteDroit = 2, kCoteBas = 4, kCoteGauche = 8;
uint8_t CotesDuCode(int code);
void TracerCotes(const platform::TRect& r, int code);
void RemplirRectangle(const platform::TRect& r, platform::TColor couleur);
// A band from the rectangle's bottom (level 1: to its top) slanted by the angle in degrees.
void TracerParallelogramme(platform::Canevas& canevas, const platform::TRect& r, platform::TColor couleur, double angle,
                           double niveau);
// Text in a cell: alignment 0 left, 1 centred, 2 right; turned by a non-zero angle.
void EcrireTexteDansCase(const platform::TRect& r, const std::string& texte, int angle, int alignement);
// The rectangle is already offset.
void EcrireTexteDansRectangle(const platform::TRect& r, int32_t dx, int32_t dy, int angle, unsigned format,
                              const std::string& texte);
void EcrireTexteVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t hauteurPolice, int angle,
                         const std::string& texte);
// The current course's session number over the printed weeks in the block's lower right corner.
void ImprimerNumeroSeance(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);

// Colours.
platform::TColor CouleurTexteContrastee(platform::TColor couleur);
// The brush (and, in colour mode, the font) colour of the current course's block.
void ChoisirCouleurBloc(platform::Canevas& canevas, const TypeMatiere* matiere);

}  // namespace velcor::rapports::ancien
