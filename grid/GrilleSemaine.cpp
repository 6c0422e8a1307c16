#include "grid/GrilleSemaine.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <string>

#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

namespace {
constexpr int kLargeurTitresSemaine = 44;
constexpr int kHauteurTitresSemaine = 18;
}  // namespace

TGrilleSemaine::TGrilleSemaine(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("GrilleSemaine")); }

int32_t TGrilleSemaine::NombreJours() const { return std::max(Geometrie.JoursParSemaine, 1); }
int32_t TGrilleSemaine::NombreCreneaux() const { return std::max(Geometrie.CreneauxParJour, 1); }
int32_t TGrilleSemaine::LargeurColonne() const { return std::max(1, (width() - kLargeurTitresSemaine - 1) / NombreJours()); }
int32_t TGrilleSemaine::HauteurLigne() const {
  return std::max(1, (height() - kHauteurTitresSemaine - 1) / NombreCreneaux());
}

QRect TGrilleSemaine::RectangleCellule(int32_t jour, int32_t creneau) const {
  return QRect(kLargeurTitresSemaine + jour * LargeurColonne(), kHauteurTitresSemaine + creneau * HauteurLigne(),
               LargeurColonne(), HauteurLigne());
}

bool TGrilleSemaine::CelluleEn(const QPoint& p, int32_t& jour, int32_t& creneau) const {
  if (p.x() < kLargeurTitresSemaine || p.y() < kHauteurTitresSemaine) return false;
  jour = (p.x() - kLargeurTitresSemaine) / LargeurColonne();
  creneau = (p.y() - kHauteurTitresSemaine) / HauteurLigne();
  return jour >= 0 && jour < NombreJours() && creneau >= 0 && creneau < NombreCreneaux();
}

void TGrilleSemaine::InvaliderRectangle(int32_t place1, int32_t place2) {
  const int32_t n = NombreCreneaux();
  if (place1 < 0 || place2 < 0) return;
  const QRect a = RectangleCellule(std::min(place1 / n, place2 / n), std::min(place1 % n, place2 % n));
  const QRect b = RectangleCellule(std::max(place1 / n, place2 / n), std::max(place1 % n, place2 % n));
  update(a.united(b).adjusted(-1, -1, 1, 1));
}

QSize TGrilleSemaine::minimumSizeHint() const {
  return QSize(kLargeurTitresSemaine + NombreJours() * 20 + 1, kHauteurTitresSemaine + NombreCreneaux() * HauteurMinimaleLigne + 1);
}

void TGrilleSemaine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QFont f = font();
  f.setPointSize(7);
  p.setFont(f);
  const TParametresBase& parametres = ParametresDeLaBase();
  p.setPen(Qt::black);
  for (int32_t j = 0; j < NombreJours(); ++j) {
    const QRect c = RectangleCellule(j, 0);
    p.drawText(QRect(c.left(), 0, c.width(), kHauteurTitresSemaine), Qt::AlignCenter,
               velcor::platform::VersQString(TJourTS::NomDuJour(parametres.JourOuvreDIndice(j), false, false, true)));
  }
  for (int32_t s = 0; s < NombreCreneaux(); ++s) {
    const QRect c = RectangleCellule(0, s);
    p.drawText(QRect(0, c.top(), kLargeurTitresSemaine - 3, c.height()), Qt::AlignRight | Qt::AlignVCenter,
               velcor::platform::VersQString(LibelleHeure(0, s)));
  }
  for (int32_t j = 0; j < NombreJours(); ++j)
    for (int32_t s = 0; s < NombreCreneaux(); ++s) {
      const QRect c = RectangleCellule(j, s);
      if (PeindreCellule) PeindreCellule(p, c, j, s);
      else p.fillRect(c, Qt::white);
      p.setPen(QColor(160, 160, 160));
      p.setBrush(Qt::NoBrush);
      p.drawRect(c);
    }
}

void TGrilleSemaine::mousePressEvent(QMouseEvent* e) {
  int32_t j = 0, s = 0;
  if (e->button() != Qt::LeftButton || !CelluleEn(e->position().toPoint(), j, s)) return;
  enfonce_ = true;
  dernierJour_ = j;
  dernierCreneau_ = s;
  if (SurMouseDown) SurMouseDown(j, s, e->modifiers());
}

void TGrilleSemaine::mouseMoveEvent(QMouseEvent* e) {
  if (!enfonce_) return;
  const QPoint p = e->position().toPoint();
  // Outside the cells the rectangle stops at the nearest one.
  const int32_t j = std::clamp((p.x() - kLargeurTitresSemaine) / LargeurColonne(), 0, NombreJours() - 1);
  const int32_t s = std::clamp((p.y() - kHauteurTitresSemaine) / HauteurLigne(), 0, NombreCreneaux() - 1);
  if (j == dernierJour_ && s == dernierCreneau_) return;
  dernierJour_ = j;
  dernierCreneau_ = s;
  if (SurMouseMove) SurMouseMove(j, s);
}

void TGrilleSemaine::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !enfonce_) return;
  enfonce_ = false;
  if (SurMouseUp) SurMouseUp();
}

ChoixDisponibilites CreerChoixDisponibilites(QWidget* parent, const QFont& gras) {
  ChoixDisponibilites c;
  const auto panneau = [&](uint32_t couleur, const char* cle, QWidget*& panel, QRadioButton*& bouton) {
    panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette fond = panel->palette();
    fond.setColor(QPalette::Window, velcor::platform::VersQColor(static_cast<velcor::platform::TColor>(couleur)));
    panel->setPalette(fond);
    bouton = new QRadioButton(velcor::platform::VersQString(TraduireCle(cle)), panel);
    QPalette texte = bouton->palette();
    texte.setColor(QPalette::WindowText, Qt::white);
    bouton->setPalette(texte);
    bouton->setFont(gras);
    (new QHBoxLayout(panel))->addWidget(bouton);
  };
  panneau(CouleurIndisponibleToutesSemaines, "SupConstIndisponibilit\xE9s2", c.PanelIndisp, c.Indisp);
  panneau(CouleurVoeuToutesSemaines, "SupConstVoeux1", c.PanelVoeux, c.Voeux);
  auto* boutons = new QHBoxLayout(parent);
  boutons->setContentsMargins(0, 0, 0, 0);
  boutons->addWidget(c.PanelIndisp);
  boutons->addWidget(c.PanelVoeux);
  return c;
}
