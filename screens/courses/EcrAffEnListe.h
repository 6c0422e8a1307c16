#pragma once
// The list display mode, shared by the list mode of the page hosts: the page shows the list of
// its kind alone over the whole work area. Showing it switches the current kind's list into the
// page (each kind has its list's creator; modules and curricula have none), hiding it leaves the
// kind; with courses shown, a refresh has the course sheet describe the selected courses.

#include <QWidget>
#include <cstdint>
#include <functional>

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

// What the list mode asks of the course screens: the course sheet shows the selection's courses
// (hidden when none is selected). Owner: the course sheet; unset, the sheet is not shown.
inline std::function<void()> AfficherFicheCoursSelection;

}  // namespace velcor::ecrans
