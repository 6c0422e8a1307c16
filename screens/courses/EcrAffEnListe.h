#pragma once
// The list display mode, shared by the list mode of the page hosts: the page shows the list of
// its kind alone over the whole work area. Showing it switches the current kind's list into the
// page (each kind has its list's creator; modules and curricula have none), hiding it leaves the
// kind; with courses shown, a refresh has the course sheet describe the selected courses.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"

namespace velcor::ecrans {

class TFicheAffichageEnListe : public QWidget {
 public:
  TFicheAffichageEnListe();
  QWidget* PanelEnListe;
};

struct EtatEnListe {
  bool Affiche = false;
};
extern EtatEnListe EnListe;
inline TFicheAffichageEnListe* FicheAffichageEnListe = nullptr;

void AfficherEnListe(QWidget* parent, int32_t element);
void MasquerEnListe();
void RafraichirEnListe(bool argument);
void DimensionnerEnListe();

// What the list mode asks of the course sheet: it shows the selection's courses (hidden when none
// is selected); unset, no sheet is shown.
inline TCrochet<void()> AfficherFicheCoursSelection{"AfficherFicheCoursSelection", "screens/courses/FicheCours",
                                                    SansEffet};

}  // namespace velcor::ecrans
