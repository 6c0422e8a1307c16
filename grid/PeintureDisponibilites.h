#pragma once
// What the grids of unavailabilities and wishes share: the colours of a slot's cell (a fill, and up to
// two stripe colours for flags that hold on some weeks only or on some of several courses), the
// diagonal stripes phased so that neighbouring cells join into one hatching, and the previews a drag
// of a rectangle makes on slot words. The windows that show such a grid (the availability mode of the
// data area, the standard weekly grid, the course creation) paint and edit through these.

#include <QRect>
#include <cstdint>
#include <vector>

#include "grid/MotsCreneaux.h"

class QPainter;
struct TDescriptionCours;

// The fill and the two stripe colours of a cell (0x00BBGGRR); `CouleurCreneauGrise` means none.
struct CouleursCellule {
  uint32_t Fond;
  uint32_t Hachure1;
  uint32_t Hachure2;
};
CouleursCellule CouleursVides();
// A slot word: a flag on all the weeks and not crossed by the other kind fills, else it stripes.
CouleursCellule CouleursDuMot(TypeMotCreneau mot);
// A place of the courses of a description: one course fills with its own sets and stripes white
// where its resources are unavailable; several courses fill what they all share and stripe the rest.
CouleursCellule CouleursDesCours(int32_t place, const TDescriptionCours* description);

// The stripes' phase of a column (its width) or line (its height): consecutive cells continue the
// stripes of the cell before.
int32_t DecalageHachures(int32_t taille);
// Stripes 2 pixels wide every 12 along x + y, the first colour from offset 3 and the second from
// offset 7 so that both show; a grey colour draws nothing.
void HachurerCellule(QPainter& p, const QRect& r, int32_t colonne, int32_t ligne, int32_t decalageColonnes,
                     int32_t decalageLignes, uint32_t hachure1, uint32_t hachure2);
// The fill then the stripes of a cell.
void PeindreCelluleDisponibilites(QPainter& p, const QRect& r, int32_t colonne, int32_t ligne, int32_t decalageColonnes,
                                  int32_t decalageLignes, const CouleursCellule& couleurs);

// The places of the rectangle between two places of the week: its days by its slots of the day.
std::vector<int32_t> CreneauxDuRectangle(int32_t ancre, int32_t courant);

// The preview of a drag on the words of resources: the words as they were before the drag, then each
// slot of the rectangle painted (mode 1: unavailable on all weeks, the wish dropped; mode 0: wished
// on all weeks, unless unavailable on all weeks) or cleared of the painted kind. Reference words
// given (rooms of one room group): with `casGroupe` (the group itself) a slot its rooms are
// unavailable on keeps its unavailability; otherwise (the group's single rooms) a slot is painted only
// where the group is unavailable.
void ApercuRectangleRessources(TypeMotsCreneaux mots, const TypeMotsCreneaux sauvegarde, const TypeMotsCreneaux reference,
                               bool casGroupe, uint8_t mode, bool ajoute, int32_t ancre, int32_t courant);
// The preview of the standard weekly grid: the painted kind's two flags set or cleared, the other
// kind's left as they are.
void ApercuRectangleStandard(TypeMotsCreneaux mots, const TypeMotsCreneaux sauvegarde, uint8_t mode, bool ajoute,
                             int32_t ancre, int32_t courant);
// Whether a drag that starts on the word adds the painted kind (the word lacks it) or removes it.
bool DragAjoute(TypeMotCreneau mot, uint8_t mode);
