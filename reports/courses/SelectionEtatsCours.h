#pragma once
// The course states a course print is restricted to: their names, display order and pictures, and
// `ChoisirEtatsCours`, the small check-box dialog that changes a state set. A state set
// (`EnsembleEtatsCours`) is one byte whose bit n stands for state n (0 failed, 1 at the same place,
// 2 placed, 3 not placed, 4 not placeable, 5 always placed); the dialog lists them in the display
// order placed, not placed, failed, not placeable, at the same place, always placed.

#include <QPainter>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace velcor::impcours {

using EnsembleEtatsCours = uint8_t;
inline constexpr EnsembleEtatsCours kEtatsParDefaut = 1u << 2;  // placed only

// The state's translated name; empty outside 0 to 5.
std::string LibelleEtatCours(int32_t etat);
// 1 to 6; 0 outside 0 to 5.
int32_t OrdreEtatCours(int32_t etat);
// The state of a display order, 6 when no state has it.
int32_t EtatCoursDOrdre(int32_t ordre);
// The state's picture at its natural size, centred on each axis where the rectangle is larger,
// else at its left or top edge; nothing for another number.
void DessinerImageEtatCours(int32_t etat, const QRect& r, QPainter& p);

// The states of a set in the display order.
std::vector<int32_t> EtatsDansLOrdre(EnsembleEtatsCours etats);
// The states' pictures as 16 x 16 labels of `boite`, the n-th at left 2 + 18 n and top `haut`, each
// with its name as hint (the pictures shown before removed); answers their names joined by ", ".
std::string MontrerImagesEtats(QWidget& boite, const std::vector<int32_t>& etats, int haut);

// Opens the dialog on the set (an empty set is taken as placed only); the set changes only when the
// user validates. Answers whether he did.
bool ChoisirEtatsCours(EnsembleEtatsCours& etats);

}  // namespace velcor::impcours
