#include "controls/AffichagesDomaines.h"

#include "controls/TableSelection.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <array>

#include "controls/Patienc2.h"
#include "controls/Patienc3.h"
#include "controls/Patience.h"
#include "courses/DomainesPresence.h"
#include "data/base/ParametresBase.h"
#include "accounting/ModulesCalcul.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::controls {

namespace {

std::array<QPointer<TCustomDomaine>, kNombreAffichagesDomaines> poolAffichagesDomaines;
bool poolAffichagesDomainesCree = false;
QMetaObject::Connection finApplicationAffichagesDomaines;
bool attenteAffichagesDomainesFournie = false;  // the wait window given to the presence rebuild by this unit

bool AffichagesDomainesSuspendus() { return ReconstructionDomainesEnCours() || DomainesPresenceAttaches() == nullptr; }

std::string PremierJourAffichagesDomaines() { return platform::DateCourte(ParametresDeLaBase().PremiereDate()); }

// The editor of that place, made again when its former parent freed it.
TCustomDomaine* EditeurAffichagesDomaines(int index) {
  if (!poolAffichagesDomainesCree) CreerAffichagesDomaines();
  QPointer<TCustomDomaine>& e = poolAffichagesDomaines[static_cast<size_t>(index)];
  if (e.isNull()) e = new TCustomDomaine();
  return e.data();
}

// What both uses share: cell hints, no editable week, not greyed, the school year from the base.
void PreparerAffichageDomaine(TCustomDomaine& e, const TReglagesAffichageDomaine& r, QWidget* parent) {
  e.hide();
  e.setParent(parent);
  e.SetCellHint(true);
  e.SetDomaineActif(D{});
  e.setGeometry(platform::VersQRect(r.Bornes));
}

}  // namespace

std::optional<TReglagesAffichageDomaine> ReglagesDomaineDePresence(const TRect& cellule, int index) {
  if (AffichagesDomainesSuspendus() || index < 0 || index >= kNombreAffichagesDomaines) return std::nullopt;
  TReglagesAffichageDomaine r;
  r.Bornes = cellule;
  r.Valeur = DomainePresenceRessourceCourante();
  r.PremierJour = PremierJourAffichagesDomaines();
  return r;
}

std::optional<TReglagesAffichageDomaine> ReglagesDomaineEnTete(const TRect& cellule) {
  if (AffichagesDomainesSuspendus()) return std::nullopt;
  TReglagesAffichageDomaine r;
  r.Bornes = TRect{cellule.Left, cellule.Top + 3, cellule.Right, cellule.Bottom};
  r.EnTete = true;
  r.PremierJour = PremierJourAffichagesDomaines();
  return r;
}

void CreerAffichagesDomaines() {
  if (poolAffichagesDomainesCree) return;
  for (auto& e : poolAffichagesDomaines) e = new TCustomDomaine();
  poolAffichagesDomainesCree = true;
  // Widgets cannot outlive the application object: the pool goes when it is about to quit.
  if (QCoreApplication::instance() != nullptr && !finApplicationAffichagesDomaines)
    finApplicationAffichagesDomaines = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                      [] { DetruireAffichagesDomaines(); });
}

void DetruireAffichagesDomaines() {
  for (auto& e : poolAffichagesDomaines) {
    delete e.data();
    e.clear();
  }
  poolAffichagesDomainesCree = false;
  if (finApplicationAffichagesDomaines) QObject::disconnect(finApplicationAffichagesDomaines);
  finApplicationAffichagesDomaines = {};
}

void DetacherAffichagesDomaines() {
  for (auto& e : poolAffichagesDomaines)
    if (!e.isNull()) e->setParent(nullptr);
}

TCustomDomaine* AffichageDomaine(int index) {
  if (!poolAffichagesDomainesCree || index < 0 || index >= kNombreAffichagesDomaines) return nullptr;
  return poolAffichagesDomaines[static_cast<size_t>(index)].data();
}

namespace {

// A cell's editor as the presence column draws it: the weeks present in the selection colour over a
// full background, month separators, the base's first day.
void ReglerDomaineDePresence(TCustomDomaine& e, const TReglagesAffichageDomaine& r, const TChaineCelluleEvent& bulle) {
  platform::Police police = e.FontLibelle();
  police.Gras = true;
  police.Hauteur = 11;  // 8 points at 96 dots per inch
  e.SetFontLibelle(police);
  e.SurAccederInfoFantome = bulle;
  e.SetDomaine(r.Valeur);
  e.SetDomaineDeFond(kDomaineComplet);
  e.SetCouleurSelection(kCouleurSelectionPresence);
  e.SetCouleurFond(kCouleurFondPresence);
  e.SetCouleurNonSelection(kCouleurNonSelectionPresence);
}

void ReglerDomaineEnTete(TCustomDomaine& e, const TReglagesAffichageDomaine& r) {
  e.SetGriserSiInerte(false);
  e.SetInfosMois(true);
  e.SetPremierJour(r.PremierJour);
}

// Draws an editor set off screen at the cell's place on a painter that is painting a list.
void PeindreEditeur(TCustomDomaine& e, QPainter& p, const TRect& bornes) {
  const QSize taille(std::max(1, bornes.Right - bornes.Left), std::max(1, bornes.Bottom - bornes.Top));
  e.setGeometry(QRect(QPoint(0, 0), taille));
  // Drawn into an image of its own first: the list's painter may itself be drawing into a
  // redirected device (a grab), which a widget cannot be rendered into directly.
  QPixmap image(taille);
  image.fill(Qt::white);
  e.render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  p.drawPixmap(QPoint(bornes.Left, bornes.Top), image);
}

}  // namespace

void AfficherDomaineDePresence(const TRect& cellule, int index, const TChaineCelluleEvent& bulle, QWidget* parent) {
  const auto r = ReglagesDomaineDePresence(cellule, index);
  if (!r) return;
  TCustomDomaine& e = *EditeurAffichagesDomaines(index);
  PreparerAffichageDomaine(e, *r, parent);
  ReglerDomaineDePresence(e, *r, bulle);
  e.show();
  e.SetGriserSiInerte(false);
  e.SetSeparateursMois(true);
  e.SetPremierJour(r->PremierJour);
  e.repaint();
}

void AfficherDomaineEnTete(const TRect& cellule, QWidget* parent) {
  const auto r = ReglagesDomaineEnTete(cellule);
  if (!r) return;
  TCustomDomaine& e = *EditeurAffichagesDomaines(0);
  PreparerAffichageDomaine(e, *r, parent);
  e.show();
  ReglerDomaineEnTete(e, *r);
}

void PeindreDomaineDePresence(QPainter& p, const TRect& cellule, int index) {
  const auto r = ReglagesDomaineDePresence(cellule, index);
  if (!r) return;
  TCustomDomaine& e = *EditeurAffichagesDomaines(index);
  PreparerAffichageDomaine(e, *r, nullptr);
  ReglerDomaineDePresence(e, *r, nullptr);
  e.SetGriserSiInerte(false);
  e.SetSeparateursMois(true);
  e.SetPremierJour(r->PremierJour);
  PeindreEditeur(e, p, r->Bornes);
}

int SemaineDePresenceEn(const TRect& cellule, int x) {
  TCustomDomaine* e = AffichageDomaine(1);
  TCustomPanelDomaine* bande = e != nullptr ? e->BandeSemaines() : nullptr;
  if (bande == nullptr || e->width() != cellule.Right - cellule.Left) return 0;
  const int local = x - cellule.Left - bande->x();
  return bande->PointDansCellules(local, 0) ? bande->CelluleEn(local) : 0;
}

void PeindreDomaineEnTete(QPainter& p, const TRect& cellule) {
  const auto r = ReglagesDomaineEnTete(cellule);
  if (!r) return;
  TCustomDomaine& e = *EditeurAffichagesDomaines(0);
  PreparerAffichageDomaine(e, *r, nullptr);
  ReglerDomaineEnTete(e, *r);
  PeindreEditeur(e, p, r->Bornes);
}

namespace {

void InitialiserAffichagesDomaines() {
  if (ServicesDomainesPresence.ExecuterAvecPatience) return;
  ServicesDomainesPresence.ExecuterAvecPatience = ExecuterAvecPatience;
  attenteAffichagesDomainesFournie = true;
}

// The poolAffichagesDomaines is freed here only while the application object still exists (else at its quitting).
void FinaliserAffichagesDomaines() {
  if (QCoreApplication::instance() != nullptr) DetruireAffichagesDomaines();
  if (attenteAffichagesDomainesFournie) ServicesDomainesPresence.ExecuterAvecPatience = nullptr;
  attenteAffichagesDomainesFournie = false;
}

constexpr DescriptionModule kModulesControles[] = {
    {"Patiences", &InstallerPatiences, nullptr},
    {"AffichagesDomaines", &InitialiserAffichagesDomaines, &FinaliserAffichagesDomaines},
    {"EcrSelec", &InitialiserModuleEcrSelec, &FinaliserModuleEcrSelec},
};

}  // namespace

std::span<const DescriptionModule> ModulesControles() { return kModulesControles; }
ChaineDemarrage DemarrageControles() { return ChaineDemarrage({DemarrageCalcul()}, ModulesControles()); }

}  // namespace velcor::controls
