/*
 * Shows a grid of report columns that the user reorders and resizes, with a band and a vertical
 * bar marking where the printed zone ends. Column widths live in the grid in pixels; the shared
 * `zone_` holds the zone's width in millimetres and in pixels, and each conversion goes through
 * that pair. `Disposer` sets the pixel side from the widget's size and `DefinirLargeurZone` the
 * millimetre side, so both must have run before widths in millimetres mean anything. Grid events
 * are passed on to the screen's callbacks, and `Actualiser` repaints after a change.
 */
#include "reports/lists/QRVCLListeParametrable.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"

namespace velcor::listes {

using platform::DepuisQString;
using platform::VersQString;

// With a zone of 180 mm over 450 pixels, 100 pixels give 40 mm. The guard covers a widget too
// narrow for a zone, where `Disposer` leaves zero or fewer pixels. Callers pass a column's width
// plus 1, the extra pixel being the line between columns.
int32_t TZoneListe::PixelsEnMm(int32_t p) const {
  if (LargeurZonePixels <= 0) return 0;
  return static_cast<int32_t>(std::lround(static_cast<double>(p) * LargeurZone / LargeurZonePixels));
}

// Inverse of `PixelsEnMm`: 40 mm in a zone of 180 mm over 450 pixels give 100 pixels. The result
// still includes the separator pixel, so callers subtract 1 before setting a column's width.
int32_t TZoneListe::MmEnPixels(int32_t m) const {
  if (LargeurZone <= 0) return 0;
  return static_cast<int32_t>(std::lround(static_cast<double>(m) * LargeurZonePixels / LargeurZone));
}

// Left unrounded so that printed widths don't gather rounding errors: 180 mm over 450 pixels give
// 4 tenths per pixel.
double TZoneListe::DixiemesMmParPixel() const {
  if (LargeurZonePixels <= 0) return 1;
  return static_cast<double>(LargeurZone) * 10 / LargeurZonePixels;
}

// Counts the columns that begin inside the zone, so the last one counted may run past its edge.
// With 450 pixels and three widths of 199, the sum goes 200, 400, 600 and the answer is 3; with
// two widths of 224 the sum reaches exactly 450 and a third column is left out.
int32_t TZoneListe::NombreColonnesImprimables(const std::vector<int32_t>& largeurs) const {
  int32_t i = 1, somme = 0;
  while (i <= static_cast<int32_t>(largeurs.size()) && somme < LargeurZonePixels) {
    somme += largeurs[static_cast<size_t>(i - 1)] + 1;
    ++i;
  }
  return i - 1;
}

// `k` is a display position from 1, and the result is in tenths of a millimetre. A position
// outside the printable columns gives 0. A column before the last printable one counts whole with
// its separator: 199 pixels at 4 tenths per pixel give 800.
double TZoneListe::LargeurColonneImprimee(const std::vector<int32_t>& largeurs, int32_t k) const {
  const int32_t n = NombreColonnesImprimables(largeurs);
  int32_t pixels = 0;
  if (k >= 1 && k < n) {
    pixels = largeurs[static_cast<size_t>(k - 1)] + 1;
  } else if (k == n && n >= 1) {
    int32_t s = 0;
    for (int32_t i = 1; i < n; ++i) s += largeurs[static_cast<size_t>(i - 1)] + 1;
    const int32_t d = largeurs[static_cast<size_t>(n - 1)];
    pixels = LargeurZonePixels - s < s + d + 1 ? LargeurZonePixels - s : d + 1;
  }
  return pixels * DixiemesMmParPixel();
}

// Spaces are dropped wherever they stand, so "1 2" reads as 12. On refusal `cleRefus` receives the
// translation key of the message to show; on success it is left untouched.
std::optional<int32_t> LireLargeurSaisie(const std::string& texte, std::string& cleRefus) {
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  // At most nine characters, sign included, keeps `std::stoi` below within the range of an int.
  bool nombre = !chiffres.empty() && chiffres.size() <= 9;
  size_t debut = !chiffres.empty() && (chiffres[0] == '-' || chiffres[0] == '+') ? 1 : 0;
  // Catches a lone sign as well as an empty text, neither of which `std::stoi` could convert.
  if (debut == chiffres.size()) nombre = false;
  for (size_t i = debut; nombre && i < chiffres.size(); ++i) nombre = chiffres[i] >= '0' && chiffres[i] <= '9';
  if (!nombre) {
    cleRefus = "VclQrListeParametrableColonneEntiere";
    return std::nullopt;
  }
  const int32_t v = std::stoi(chiffres);
  // A zero or negative width would print nothing or run backwards.
  if (v < 1) {
    cleRefus = "VclQrListeParametrableColonneNulle";
    return std::nullopt;
  }
  return v;
}

// The child widgets belong to this one through their Qt parent. The handlers test the screen's
// callbacks when the event comes, so a screen may set them after construction.
TQRVCLListeParametrable::TQRVCLListeParametrable(QWidget* parent) : QWidget(parent) {
  prefixe_ = DepuisQString(QString::fromUtf8("Zone imprimée"));
  Liste = new controls::TOrzSortedStringList(this);
  Liste->SetFixedCols(0);
  Liste->SetFixedRows(lignesTitre_);
  Liste->SetRowCount(lignesTitre_ + 1);
  Liste->SetScrollBars(controls::ssHorizontal);
  zoneLibelle_ = new QLabel(this);
  zoneLibelle_->setAlignment(Qt::AlignCenter);
  zoneLibelle_->setAutoFillBackground(true);
  QFont gras("MS Sans Serif", 10);
  gras.setBold(true);
  zoneLibelle_->setFont(gras);
  horsZone_ = new QLabel(this);
  horsZone_->setAutoFillBackground(true);
  barre_ = new QWidget(this);
  barre_->setAutoFillBackground(true);
  infoHaut_ = new QLabel(VersQString(DepuisQString(QString::fromUtf8("- Modifiez l ordre des colonnes en les déplaçant à la souris."))), this);
  infoBas_ = new QLabel(VersQString(DepuisQString(QString::fromUtf8(
                            "- Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm."))),
                        this);
  for (QLabel* l : {infoHaut_, infoBas_}) l->setFont(QFont("MS Sans Serif", 8));
  Liste->OnColumnMoved = [this](controls::TOrzSortedStringList*, int de, int vers) {
    // The refresh, with its `ActualiserPointeurInfosColonne` call, comes before the screen is told
    // of the move; after a width change the order is reversed.
    Actualiser();
    if (SurColonneDeplacee) SurColonneDeplacee(de, vers);
  };
  Liste->SurTailleColonneChangee = [this](controls::TOrzSortedStringList*, int numero) {
    if (SurTailleColonneChangee) SurTailleColonneChangee(numero);
    Actualiser();
  };
  Liste->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges t) {
    if (SurTrierColonnes) SurTrierColonnes(t);
  };
  Liste->SurAccederInfoFantome = [this](controls::TOrzSortedStringList*, int col, int row) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(col, row) : std::string();
  };
  resize(600, 200);
  // Qt delays the resize event of a hidden widget until it is shown, so the layout is run here to
  // give the zone its pixel width at once.
  Disposer();
}

TQRVCLListeParametrable::~TQRVCLListeParametrable() = default;

// The grid's viewport is repainted too because its width cells show millimetres and zone colours
// that depend on `zone_`, not only on the grid's own data.
void TQRVCLListeParametrable::Actualiser() {
  update();
  Liste->GetListe()->viewport()->update();
  if (ActualiserPointeurInfosColonne) ActualiserPointeurInfosColonne();
}

std::string TQRVCLListeParametrable::TexteZone() const {
  return prefixe_ + " " + std::to_string(zone_.LargeurZone) + " " + unite_;
}

// A text without a translation keeps the French one set by the constructor. The prefix and unit
// are read before `TexteZone` builds the band's caption from them, and the screen defines its
// columns only after that.
void TQRVCLListeParametrable::CreerFenetre() {
  const auto cle = [](const char* k, std::string& cible) {
    const std::string t = ::Traduire(k);
    if (!t.empty()) cible = t;
  };
  cle("VclQrListeParametrableZoneImprimee", prefixe_);
  cle("VclQrListeParametrableMM", unite_);
  zoneLibelle_->setText(VersQString(TexteZone()));
  const std::string haut = ::Traduire("VclQrListeParametrableInfoHaut"), bas = ::Traduire("VclQrListeParametrableInfoBas");
  if (!haut.empty()) infoHaut_->setText(VersQString("- " + haut));
  if (!bas.empty()) infoBas_->setText(VersQString("- " + bas));
  if (SurDefinirColonne) SurDefinirColonne();
  Disposer();
}

void TQRVCLListeParametrable::DefinirLargeurZone(int32_t m) {
  const int32_t ancienne = zone_.LargeurZone;
  zone_.LargeurZone = m;
  zoneLibelle_->setText(VersQString(TexteZone()));
  // On the first call there is no earlier zone to scale from, so the columns keep their pixels.
  if (m != ancienne && ancienne > 0 && zone_.LargeurZonePixels > 0) {
    // Every column keeps its width in millimetres.
    for (int32_t c = 1; c <= Liste->NombreColonnes(); ++c) {
      const int32_t w = Liste->LargeurColonne(c);
      // The old width is used directly because `PixelsEnMm` would already apply the new one. Going
      // from 180 to 200 mm over 450 pixels, a column of 99 pixels is 40 mm, then becomes 90 - 1 =
      // 89 pixels.
      const auto mm = static_cast<int32_t>(std::lround(static_cast<double>(ancienne) * (w + 1) / zone_.LargeurZonePixels));
      Liste->FixerLargeurColonne(c, std::max(zone_.MmEnPixels(mm) - 1, 0));
    }
  }
  Actualiser();
}

void TQRVCLListeParametrable::SetRapportPositionHorsZone(double v) {
  // Written as a negation so that NaN is refused along with values out of range; a refused value
  // leaves the ratio unchanged.
  if (!(v > 0 && v <= 1)) return;
  rapport_ = v;
  Disposer();
  Actualiser();
}

// The one row after the titles holds the widths, so `lignesTitre_` is also its zero-based index,
// which `ActivationLargeur` relies on.
void TQRVCLListeParametrable::SetNombreLignesTitre(int32_t n) {
  lignesTitre_ = n;
  Liste->SetRowCount(n + 1);
  Liste->SetFixedRows(n);
}

// The widths follow the display order, as the zone's calculations need, not the order of the
// column numbers.
std::vector<int32_t> TQRVCLListeParametrable::Largeurs() const {
  std::vector<int32_t> l;
  for (int32_t p = 1; p <= NombreColonnesAffichees(); ++p) l.push_back(LargeurColonneAffichee(p));
  return l;
}

int32_t TQRVCLListeParametrable::NombreColonnes() const { return Liste->NombreColonnes(); }

// Counts positions from 1 until the grid answers with no column number.
int32_t TQRVCLListeParametrable::NombreColonnesAffichees() const {
  int32_t n = 0;
  while (Liste->ColonneAffichee(n + 1) > 0) ++n;
  return n;
}

int32_t TQRVCLListeParametrable::NombreColonnesImprimables() const { return zone_.NombreColonnesImprimables(Largeurs()); }

// The cut is at 30 bytes of the string.
std::string TQRVCLListeParametrable::NomColonne(int32_t position) const {
  return Liste->NomColonneAffichee(position).substr(0, 30);
}

// A position is where the column stands on screen, while the grid stores widths by column number,
// hence the translation first. A position without a column gives 0.
int32_t TQRVCLListeParametrable::LargeurColonneAffichee(int32_t position) const {
  const int numero = Liste->ColonneAffichee(position);
  return numero > 0 ? Liste->LargeurColonne(numero) : 0;
}

double TQRVCLListeParametrable::LargeurColonneImprimee(int32_t position) const {
  return zone_.LargeurColonneImprimee(Largeurs(), position);
}

// A hidden column is refused before its rank is looked at; a visible one must stand among the
// first `NombreColonnesImprimables` positions.
bool TQRVCLListeParametrable::ColonneImprimable(const std::string& nom) const {
  if (!Liste->ColonneVisible(nom)) return false;
  const int rang = Liste->RangColonneParNom(nom);
  return rang >= 1 && rang <= NombreColonnesImprimables();
}

void TQRVCLListeParametrable::DessinerLargeurColonne(controls::TOrzStringList* liste, int col, int, const platform::TRect& r) {
  QPainter* peintre = liste->Canvas();
  if (peintre == nullptr) return;
  platform::Canevas c(*peintre);
  // The bar's place in the grid's coordinates.
  const int bord = barre_->x() - Liste->x() - Liste->GetListe()->x();
  const platform::TColor rose = platform::RGB(0xFF, 0xC1, 0xFE);
  c.Brush.Style = platform::StylePinceau::Plein;
  if (r.Left >= bord) {
    c.Brush.Couleur = rose;
    c.FillRect(r);
  } else if (r.Right <= bord) {
    c.Brush.Couleur = platform::clWhite;
    c.FillRect(r);
  } else {
    c.Brush.Couleur = platform::clWhite;
    c.FillRect({r.Left, r.Top, bord, r.Bottom});
    c.Brush.Couleur = rose;
    c.FillRect({bord, r.Top, r.Right, r.Bottom});
  }
  const int numero = liste->ColonneAffichee(col + 1);
  const int w = numero > 0 ? liste->LargeurColonne(numero) : r.Largeur();
  std::string texte = std::to_string(zone_.PixelsEnMm(w + 1));
  c.Font.Couleur = platform::clBlack;
  c.Fond = platform::ModeFond::Transparent;
  // The unit is added only if it fits, measured with one space more than is drawn to leave some
  // margin.
  if (c.TextWidth(texte + "  " + unite_) <= w + 1) texte += " " + unite_;
  platform::TRect t{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom};
  c.DrawText(t, texte, platform::DT_SINGLELINE | platform::DT_NOPREFIX);
  // Hatching beyond the zone.
  if (r.Right > bord) {
    // Saved and restored so that the clip and pen don't carry over to whatever is painted next.
    peintre->save();
    peintre->setClipRect(QRect(std::max(bord, r.Left), 0, r.Right - std::max(bord, r.Left), r.Bottom));
    peintre->setPen(QColor(0, 0, 0));
    // The diagonals start from the zone's edge rather than from the cell, so the pattern joins up
    // between neighbouring cells. Starting `r.Bottom` pixels earlier lets the slanted lines cover
    // the corner next to the edge.
    for (int x = bord - r.Bottom; x < r.Right; x += 6) peintre->drawLine(x, r.Bottom, x + r.Bottom, 0);
    peintre->restore();
  }
}

// A refused entry shows its message, returns false and leaves the width alone. Without
// confirmation the present width is still written back through whole millimetres: at 180 mm over
// 450 pixels, 100 pixels read as 40 mm and become 99.
bool TQRVCLListeParametrable::EditerLargeurColonne(int32_t colonne, const std::string& texte, bool confirme) {
  int32_t valeur = zone_.PixelsEnMm(Liste->LargeurColonne(colonne) + 1);
  if (confirme) {
    std::string cle;
    const auto lu = LireLargeurSaisie(texte, cle);
    if (!lu) {
      controls::OrzMessageDlg(true, ::Traduire(cle), "", controls::GM_Information, controls::mdbOk);
      return false;
    }
    valeur = *lu;
  }
  Liste->FixerLargeurColonne(colonne, std::max(zone_.MmEnPixels(valeur) - 1, 0));
  Actualiser();
  return true;
}

controls::TDessinColonne TQRVCLListeParametrable::DessinLargeur() {
  return [this](controls::TOrzStringList* l, int col, int row, const platform::TRect& r, controls::TListOrzDrawState) {
    DessinerLargeurColonne(l, col, row, r);
  };
}

controls::TActivationColonne TQRVCLListeParametrable::ActivationLargeur() {
  return [this](controls::TOrzStringList* l, int col, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
    // Both outputs are set before the early return, so the grid gets an answer even when the cell
    // is not a width cell.
    continuer = false;
    touche = controls::tvAucune;
    const int numero = l->ColonneAffichee(col + 1);
    if (numero <= 0 || row != lignesTitre_) return;
    std::string texte = std::to_string(zone_.PixelsEnMm(l->LargeurColonne(numero) + 1));
    bool confirme = false;
    // A screen's `SaisirLargeur` replaces the in-place editor; `touche` then stays at `tvAucune`.
    if (SaisirLargeur) {
      confirme = SaisirLargeur(l, col, row, texte);
    } else {
      confirme = controls::SaisieSurPlaceCellule(l, platform::sftString, col, row, 5, true, false,
                                                 controls::ValiderSurEntreeOuTab, touche, texte);
    }
    EditerLargeurColonne(numero, texte, confirme);
  };
}

// Must run again whenever the size or the ratio changes, since it recomputes the zone's pixels.
// Column widths are not rescaled here, so their millimetres follow the new scale. Colours are
// applied again too, which is how a changed colour member takes effect.
void TQRVCLListeParametrable::Disposer() {
  const int interieur = width() - 10;
  const int largeurZone = static_cast<int>(interieur * rapport_);
  // At a width of 600 and a ratio of 0.5, the inside is 590, the band 295 and the zone 294 pixels,
  // with the bar at x = 300.
  zone_.LargeurZonePixels = largeurZone - 1;
  const auto fond = [](QWidget* w, platform::TColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platform::VersQColor(c));
    w->setPalette(p);
  };
  fond(zoneLibelle_, CouleurBandeListe);
  fond(horsZone_, CouleurBandeListe);
  fond(barre_, CouleurSeparation);
  QPalette p = zoneLibelle_->palette();
  p.setColor(QPalette::WindowText, platform::VersQColor(CouleurTexteZoneImprimee));
  zoneLibelle_->setPalette(p);
  zoneLibelle_->setGeometry(5, 3, largeurZone, 19);
  horsZone_->setGeometry(5 + largeurZone, 3, std::max(interieur - largeurZone, 0), 19);
  const int hautGrille = 3 + 19, basGrille = height() - 3 - 32;
  Liste->setGeometry(5, hautGrille, interieur, std::max(basGrille - hautGrille, 10));
  barre_->setGeometry(5 + largeurZone, hautGrille, 2, std::max(Liste->height() - 3, 1));
  // The bar overlaps the grid and would be hidden behind it if it were not raised.
  barre_->raise();
  infoHaut_->setGeometry(5, basGrille, interieur, 16);
  infoBas_->setGeometry(5, basGrille + 16, interieur, 16);
}

void TQRVCLListeParametrable::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

}  // namespace velcor::listes
