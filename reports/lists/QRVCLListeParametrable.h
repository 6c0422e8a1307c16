#pragma once
// The column chooser of the list report screens (`TQRVCLListeParametrable`): the report's columns as
// the columns of a sorted grid that the user drags to reorder, resizes with the mouse or gives a
// width in millimetres in the grid's width row. A strip above the grid shows the printed zone (the
// page width less the margins, given by the print panel), a red bar its right edge; columns beyond
// it are shaded. The screen reads back, in print order, the names and printed widths of the columns
// that fit, the last one cut to the zone.
//
// Pixels and millimetres convert by the ratio of the zone in millimetres to the strip's width in
// pixels less one (`TZoneListe`); a column of w pixels counts w + 1 (its grid line). With 190 mm
// over 399 pixels, 99 pixels show round(100 x 190 / 399) = 48 mm and 60 mm gives
// round(60 x 399 / 190) - 1 = 125 pixels.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "platform/ui/Couleurs.h"

class QLabel;

namespace velcor::listes {

// The conversions and the printable columns of a zone, without widgets.
struct TZoneListe {
  int32_t LargeurZone = 0;        // millimetres
  int32_t LargeurZonePixels = 0;  // the strip's width less 1
  int32_t PixelsEnMm(int32_t pixels) const;
  int32_t MmEnPixels(int32_t millimetres) const;
  double DixiemesMmParPixel() const;
  // Leading columns (pixel widths in display order) that fit the zone, the one crossing its edge too.
  int32_t NombreColonnesImprimables(const std::vector<int32_t>& largeurs) const;
  // Tenths of a millimetre of the column at display position k (from 1); the last printable one
  // takes the rest of the zone when it crosses the edge, those beyond print 0.
  double LargeurColonneImprimee(const std::vector<int32_t>& largeurs, int32_t k) const;
};

// A width typed in millimetres, blanks removed: the value, or nothing with the key of the refusal
// (a value below 1, or not a whole number).
std::optional<int32_t> LireLargeurSaisie(const std::string& texte, std::string& cleRefus);

class TQRVCLListeParametrable : public QWidget {
 public:
  explicit TQRVCLListeParametrable(QWidget* parent = nullptr);
  ~TQRVCLListeParametrable() override;

  controls::TOrzSortedStringList* Liste;
  platform::TColor CouleurTexteZoneImprimee = platform::clWhite;
  platform::TColor CouleurBandeListe = platform::clBtnShadow;
  platform::TColor CouleurSeparation = platform::clRed;
  double RapportPositionHorsZone() const { return rapport_; }
  void SetRapportPositionHorsZone(double v);
  int32_t NombreLignesTitre() const { return lignesTitre_; }
  void SetNombreLignesTitre(int32_t n);
  void SetNombreTris(int32_t n) { Liste->SetNombreTris(n); }
  void SetHauteurLigneListe(int32_t h) { Liste->SetDefaultRowHeight(h); }

  std::function<void(int32_t de, int32_t vers)> SurColonneDeplacee;
  std::function<void(int32_t numero)> SurTailleColonneChangee;
  std::function<void(controls::TypeTrisChanges)> SurTrierColonnes;
  std::function<void()> SurDefinirColonne;
  std::function<std::string(int32_t col, int32_t row)> SurAccederInfoFantome;
  std::function<void()> ActualiserPointeurInfosColonne;

  // The window's creation: captions translated, then the screen's columns.
  void CreerFenetre();
  void DefinirLargeurZone(int32_t millimetres);
  int32_t LargeurZone() const { return zone_.LargeurZone; }
  int32_t LargeurZonePixels() const { return zone_.LargeurZonePixels; }
  const TZoneListe& Zone() const { return zone_; }

  int32_t NombreColonnes() const;
  int32_t NombreColonnesAffichees() const;
  int32_t NombreColonnesImprimables() const;
  std::string NomColonne(int32_t position) const;
  int32_t LargeurColonneAffichee(int32_t position) const;
  double LargeurColonneImprimee(int32_t position) const;
  bool ColonneImprimable(const std::string& nom) const;
  int32_t PixelsEnMm(int32_t p) const { return zone_.PixelsEnMm(p); }
  int32_t MmEnPixels(int32_t m) const { return zone_.MmEnPixels(m); }
  double DixiemesMmParPixel() const { return zone_.DixiemesMmParPixel(); }

  // The grid callbacks of the width row: its cell and its in-place entry (the entered text given
  // by `SaisirLargeur`, the in-place field of the grid unless a test sets it).
  void DessinerLargeurColonne(controls::TOrzStringList* liste, int col, int row, const platform::TRect& r);
  bool EditerLargeurColonne(int32_t colonne, const std::string& texte, bool confirme);
  std::function<bool(controls::TOrzStringList* liste, int col, int row, std::string& texte)> SaisirLargeur;
  // The width row's cell callback and in-place activation for `AjouterColonne`.
  controls::TDessinColonne DessinLargeur();
  controls::TActivationColonne ActivationLargeur();

  std::string TexteZone() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  std::vector<int32_t> Largeurs() const;
  void Actualiser();
  TZoneListe zone_;
  double rapport_ = 0.8;
  int32_t lignesTitre_ = 1;
  std::string prefixe_, unite_ = "mm";
  QLabel* zoneLibelle_;
  QLabel* horsZone_;
  QWidget* barre_;
  QLabel* infoHaut_;
  QLabel* infoBas_;
};

}  // namespace velcor::listes
