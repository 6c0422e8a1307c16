#include "controls/AffichagesDomaines.h"

#include <QCoreApplication>
#include <QPointer>
#include <array>

#include "controls/Patienc2.h"
#include "courses/DomainesPresence.h"
#include "data/base/ParametresBase.h"
#include "placement/ModulesPlacement.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::controls {

namespace {

std::array<QPointer<TCustomDomaine>, kNombreAffichagesDomaines> pool;
bool poolCree = false;
QMetaObject::Connection finApplication;
bool attenteFournie = false;  // the wait window given to the presence rebuild by this unit

bool AffichageSuspendu() { return ReconstructionDomainesEnCours() || DomainesPresenceAttaches() == nullptr; }

std::string PremierJourDeLaBase() { return platform::DateCourte(ParametresDeLaBase().PremiereDate()); }

// The editor of that place, made again when its former parent freed it.
TCustomDomaine* Editeur(int index) {
  if (!poolCree) CreerAffichagesDomaines();
  QPointer<TCustomDomaine>& e = pool[static_cast<size_t>(index)];
  if (e.isNull()) e = new TCustomDomaine();
  return e.data();
}

// What both uses share: cell hints, no editable week, not greyed, the school year from the base.
void Preparer(TCustomDomaine& e, const TReglagesAffichageDomaine& r, QWidget* parent) {
  e.hide();
  e.setParent(parent);
  e.SetCellHint(true);
  e.SetDomaineActif(D{});
  e.setGeometry(platform::VersQRect(r.Bornes));
}

}  // namespace

std::optional<TReglagesAffichageDomaine> ReglagesDomaineDePresence(const TRect& cellule, int index) {
  if (AffichageSuspendu() || index < 0 || index >= kNombreAffichagesDomaines) return std::nullopt;
  TReglagesAffichageDomaine r;
  r.Bornes = cellule;
  r.Valeur = DomainePresenceRessourceCourante();
  r.PremierJour = PremierJourDeLaBase();
  return r;
}

std::optional<TReglagesAffichageDomaine> ReglagesDomaineEnTete(const TRect& cellule) {
  if (AffichageSuspendu()) return std::nullopt;
  TReglagesAffichageDomaine r;
  r.Bornes = TRect{cellule.Left, cellule.Top + 3, cellule.Right, cellule.Bottom};
  r.EnTete = true;
  r.PremierJour = PremierJourDeLaBase();
  return r;
}

void CreerAffichagesDomaines() {
  if (poolCree) return;
  for (auto& e : pool) e = new TCustomDomaine();
  poolCree = true;
  // Widgets cannot outlive the application object: the pool goes when it is about to quit.
  if (QCoreApplication::instance() != nullptr && !finApplication)
    finApplication = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                      [] { DetruireAffichagesDomaines(); });
}

void DetruireAffichagesDomaines() {
  for (auto& e : pool) {
    delete e.data();
    e.clear();
  }
  poolCree = false;
  if (finApplication) QObject::disconnect(finApplication);
  finApplication = {};
}

void DetacherAffichagesDomaines() {
  for (auto& e : pool)
    if (!e.isNull()) e->setParent(nullptr);
}

TCustomDomaine* AffichageDomaine(int index) {
  if (!poolCree || index < 0 || index >= kNombreAffichagesDomaines) return nullptr;
  return pool[static_cast<size_t>(index)].data();
}

void AfficherDomaineDePresence(const TRect& cellule, int index, const TChaineCelluleEvent& bulle, QWidget* parent) {
  const auto r = ReglagesDomaineDePresence(cellule, index);
  if (!r) return;
  TCustomDomaine& e = *Editeur(index);
  Preparer(e, *r, parent);
  platform::Police police = e.FontLibelle();
  police.Gras = true;
  police.Hauteur = 11;  // 8 points at 96 dots per inch
  e.SetFontLibelle(police);
  e.SurAccederInfoFantome = bulle;
  e.SetDomaine(r->Valeur);
  e.SetDomaineDeFond(kDomaineComplet);
  e.SetCouleurSelection(kCouleurSelectionPresence);
  e.SetCouleurFond(kCouleurFondPresence);
  e.SetCouleurNonSelection(kCouleurNonSelectionPresence);
  e.show();
  e.SetGriserSiInerte(false);
  e.SetSeparateursMois(true);
  e.SetPremierJour(r->PremierJour);
  e.repaint();
}

void AfficherDomaineEnTete(const TRect& cellule, QWidget* parent) {
  const auto r = ReglagesDomaineEnTete(cellule);
  if (!r) return;
  TCustomDomaine& e = *Editeur(0);
  Preparer(e, *r, parent);
  e.show();
  e.SetGriserSiInerte(false);
  e.SetInfosMois(true);
  e.SetPremierJour(r->PremierJour);
}

namespace {

void InitialiserAffichagesDomaines() {
  if (ServicesDomainesPresence.ExecuterAvecPatience) return;
  ServicesDomainesPresence.ExecuterAvecPatience = ExecuterAvecPatience;
  attenteFournie = true;
}

// The pool is freed here only while the application object still exists (else at its quitting).
void FinaliserAffichagesDomaines() {
  if (QCoreApplication::instance() != nullptr) DetruireAffichagesDomaines();
  if (attenteFournie) ServicesDomainesPresence.ExecuterAvecPatience = nullptr;
  attenteFournie = false;
}

constexpr DescriptionModule kModules[] = {
    {"AffichagesDomaines", &InitialiserAffichagesDomaines, &FinaliserAffichagesDomaines},
};

}  // namespace

std::span<const DescriptionModule> ModulesControles() { return kModules; }
ChaineDemarrage DemarrageControles() { return ChaineDemarrage({DemarragePlacement()}, ModulesControles()); }

}  // namespace velcor::controls
