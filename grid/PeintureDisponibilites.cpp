/*
 * Turns the state of a slot into a background and two hatch colours, paints a cell with them, and
 * works out how a drag over a rectangle of slots alters an array of slot words. The state comes
 * either from a slot word or from the slot sets of a course description. Both previews restart
 * from the saved words at each call, so slots the rectangle no longer covers regain their saved
 * state.
 */
#include "grid/PeintureDisponibilites.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "data/base/GlobalesBase.h"
#include "grid/DescriptionCours.h"
#include "platform/ui/Couleurs.h"

namespace pfd = velcor::platform;

// Grey also means "nothing to draw": `HachurerCellule` skips a hatch of this colour.
CouleursCellule CouleursVides() { return {CouleurCreneauGrise, CouleurCreneauGrise, CouleurCreneauGrise}; }

// A kind fills the background only if it holds on all the weeks and the other kind is absent;
// otherwise it becomes a hatch. 0x6000000C gives an unavailable background, 0x50000000 a grey one
// with both hatches.
CouleursCellule CouleursDuMot(TypeMotCreneau mot) {
  CouleursCellule c = CouleursVides();
  int32_t valeur = 0;
  bool indispo = false, indispoToutes = false, voeu = false, voeuToutes = false;
  DecoderMotCreneau(mot, valeur, indispo, indispoToutes, voeu, voeuToutes);
  if (indispo) {
    if (indispoToutes && !voeu) c.Fond = CouleurIndisponibleToutesSemaines;
    else c.Hachure1 = CouleurIndisponibleToutesSemaines;
  }
  if (voeu) {
    if (voeuToutes && !indispo) c.Fond = CouleurVoeuToutesSemaines;
    else c.Hachure2 = CouleurVoeuToutesSemaines;
  }
  return c;
}

// For a single course, unavailability hides a wish and the resources' unavailability adds a white
// hatch. Otherwise the union tells that some course has the flag and the common set that all share
// it: a slot unavailable for one course of two is hatched, not filled.
CouleursCellule CouleursDesCours(int32_t s, const TDescriptionCours* d) {
  CouleursCellule c = CouleursVides();
  if (d == nullptr) return c;
  if (d->Cours.Nombre == 1) {
    if (ContientCreneau(s, d->IndisponibilitesCours)) c.Fond = CouleurIndisponibleToutesSemaines;
    else if (ContientCreneau(s, d->VoeuxCours)) c.Fond = CouleurVoeuToutesSemaines;
    if (ContientCreneau(s, d->IndisponibilitesRessources)) c.Hachure1 = CouleurCreneauBlanc;
    return c;
  }
  const bool indispoUnion = ContientCreneau(s, d->IndisponibilitesCoursUnion);
  const bool voeuUnion = ContientCreneau(s, d->VoeuxCoursUnion);
  if (indispoUnion) {
    if (ContientCreneau(s, d->IndisponibilitesCoursCommunes) && !voeuUnion) c.Fond = CouleurIndisponibleToutesSemaines;
    else c.Hachure1 = CouleurIndisponibleToutesSemaines;
  }
  if (voeuUnion) {
    if (ContientCreneau(s, d->VoeuxCoursCommuns) && !indispoUnion) c.Fond = CouleurVoeuToutesSemaines;
    else c.Hachure2 = CouleurVoeuToutesSemaines;
  }
  return c;
}

int32_t DecalageHachures(int32_t taille) {
  if (taille >= 1 && taille <= 12) return 12 % taille;
  // Makes stripes run on from cell to cell: a size of 30 gives 6, and 30 + 6 is a multiple of 12,
  // the stripe period. Zero or a negative size gives 12, which amounts to no shift.
  return 12 - (std::max(taille, 0) % 12);
}

void HachurerCellule(QPainter& p, const QRect& r, int32_t colonne, int32_t ligne, int32_t decalageColonnes,
                     int32_t decalageLignes, uint32_t hachure1, uint32_t hachure2) {
  if (r.width() <= 0 || r.height() <= 0) return;
  p.save();
  p.setClipRect(r);
  const int32_t gauche = r.left(), haut = r.top(), droite = r.right(), bas = r.bottom();
  const int32_t etendue = r.width() + r.height();
  const std::pair<uint32_t, int32_t> passes[] = {{hachure1, 3}, {hachure2, 7}};
  for (const auto& [couleur, depart] : passes) {
    if (couleur == CouleurCreneauGrise) continue;
    p.setPen(QPen(pfd::VersQColor(static_cast<pfd::TColor>(couleur)), 1));
    // A C++ remainder can be negative, hence the second addition: `n` always starts between 0 and
    // 11. Starting at 3 and 7, the two-pixel stripes of the two hatches never overlap.
    int32_t n = ((colonne * decalageColonnes + ligne * decalageLignes + depart) % 12 + 12) % 12;
    while (n < etendue) {
      for (int32_t k = n; k <= n + 1; ++k) {
        // The line x + y = left + top + k, from the left or bottom edge to the top or right edge.
        const int32_t somme = gauche + haut + k;
        // `right()` and `bottom()` are the last pixels inside the rectangle. In a 20 by 10 cell at
        // the origin, k = 15 runs from (6, 9) to (15, 0).
        const int32_t x1 = std::max(gauche, somme - bas), x2 = std::min(droite, somme - haut);
        if (x1 <= x2) p.drawLine(x1, somme - x1, x2, somme - x2);
      }
      n += 12;
    }
  }
  p.restore();
}

void PeindreCelluleDisponibilites(QPainter& p, const QRect& r, int32_t colonne, int32_t ligne, int32_t decalageColonnes,
                                  int32_t decalageLignes, const CouleursCellule& couleurs) {
  p.fillRect(r, pfd::VersQColor(static_cast<pfd::TColor>(couleurs.Fond)));
  HachurerCellule(p, r, colonne, ligne, decalageColonnes, decalageLignes, couleurs.Hachure1, couleurs.Hachure2);
}

// The corners may come in any order, and a negative one gives an empty list. With 10 slots per
// day, 12 and 34 cover days 1 to 3 and slots 2 to 4 of each: 12, 13, 14, 22 and so on to 34.
std::vector<int32_t> CreneauxDuRectangle(int32_t ancre, int32_t courant) {
  std::vector<int32_t> places;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  if (ancre < 0 || courant < 0) return places;
  const int32_t j1 = std::min(ancre / parJour, courant / parJour), j2 = std::max(ancre / parJour, courant / parJour);
  const int32_t c1 = std::min(ancre % parJour, courant % parJour), c2 = std::max(ancre % parJour, courant % parJour);
  for (int32_t j = j1; j <= j2; ++j)
    for (int32_t c = c1; c <= c2; ++c)
      if (j * parJour + c <= DernierCreneau()) places.push_back(j * parJour + c);
  return places;
}

void ApercuRectangleRessources(TypeMotsCreneaux mots, const TypeMotsCreneaux sauvegarde, const TypeMotsCreneaux reference,
                               bool casGroupe, uint8_t mode, bool ajoute, int32_t ancre, int32_t courant) {
  if (mots == nullptr || sauvegarde == nullptr) return;
  CopierMotsCreneaux(sauvegarde, mots);
  const uint32_t masque = mode == 1 ? (kBitIndispo | kBitIndispoToutesSemaines) : (kBitVoeu | kBitVoeuToutesSemaines);
  for (int32_t t : CreneauxDuRectangle(ancre, courant)) {
    const bool referenceIndispo = reference != nullptr && (reference[t] & kBitIndispo) != 0;
    if (ajoute) {
      if (reference != nullptr && !casGroupe && !referenceIndispo) continue;  // the group is free there
      // Unavailability replaces the whole word, wish and value included: 0x1800000C becomes
      // 0x60000000. A wish is refused only where unavailability holds on all the weeks.
      if (mode == 1) mots[t] = kBitIndispo | kBitIndispoToutesSemaines;
      else if ((mots[t] & kBitIndispoToutesSemaines) == 0) mots[t] |= masque;
    } else {
      if (reference != nullptr && casGroupe && referenceIndispo) continue;  // a room of the group holds it
      mots[t] &= ~masque;
    }
  }
}

// Unlike the resources' preview, only the flags of the painted kind change: adding unavailability
// to 0x1800000C gives 0x7800000C, keeping wish and value.
void ApercuRectangleStandard(TypeMotsCreneaux mots, const TypeMotsCreneaux sauvegarde, uint8_t mode, bool ajoute,
                             int32_t ancre, int32_t courant) {
  if (mots == nullptr || sauvegarde == nullptr) return;
  CopierMotsCreneaux(sauvegarde, mots);
  const uint32_t masque = mode == 1 ? (kBitIndispo | kBitIndispoToutesSemaines) : (kBitVoeu | kBitVoeuToutesSemaines);
  for (int32_t t : CreneauxDuRectangle(ancre, courant)) {
    if (ajoute) mots[t] |= masque;
    else mots[t] &= ~masque;
  }
}

// Only the base flag counts, so a slot unavailable on just some weeks (0x40000000) makes an
// unavailability drag remove.
bool DragAjoute(TypeMotCreneau mot, uint8_t mode) {
  return mode == 1 ? (mot & kBitIndispo) == 0 : (mot & kBitVoeu) == 0;
}
