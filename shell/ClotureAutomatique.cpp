/*
 * Works out the next Monday deadline and waits for it in steps of at most a day. Programmer closes
 * the past weeks, sets the deadline and arms the timer; each timeout runs Declencher, which arms
 * again or starts over through Programmer.
 */
#include "shell/ClotureAutomatique.h"

#include <algorithm>
#include <cmath>

namespace velcor::shell {

double EcheanceClotureAutomatique(double maintenant, double premiereDate) {
  // Ten days after the first Monday is week 2, so the deadline falls 14 days after it, at 01:00.
  // Three days before it, the week is 0 and the deadline is the first Monday itself.
  const double aujourdhui = std::floor(maintenant);
  // Week of today counted from the first Monday (weeks before the year count below 1).
  const auto semaine = static_cast<int64_t>(std::floor((aujourdhui - std::floor(premiereDate)) / 7.0)) + 1;
  const int64_t suivante = std::max<int64_t>(1, semaine + 1);
  const double lundi = std::floor(premiereDate) + 7.0 * static_cast<double>(suivante - 1);
  return lundi + 1.0 / 24.0;
}

int64_t MillisecondesJusqua(double maintenant, double echeance) {
  const double ms = std::round((echeance - maintenant) * 86400000.0);
  return ms > 0 ? static_cast<int64_t>(ms) : 0;
}

TClotureAutomatique::TClotureAutomatique(QTimer* timer, QObject* parent) : QObject(parent), timer_(timer) {
  QObject::connect(timer_, &QTimer::timeout, this, [this] { Declencher(); });
}

void TClotureAutomatique::Programmer() {
  timer_->stop();
  if (CloturerSemainesPassees) CloturerSemainesPassees();
  const double maintenant = Maintenant ? Maintenant() : 0;
  echeance_ = EcheanceClotureAutomatique(maintenant, PremiereDate ? PremiereDate() : 0);
  programmee_ = true;
  Armer();
}

void TClotureAutomatique::Arreter() {
  timer_->stop();
  programmee_ = false;
}

void TClotureAutomatique::Armer() {
  const int64_t reste = MillisecondesJusqua(Maintenant ? Maintenant() : 0, echeance_);
  // At least 1 ms, so a deadline already past still goes through the timer.
  timer_->setInterval(static_cast<int>(std::clamp<int64_t>(reste, 1, kArmementMaximalMs)));
  timer_->start();
}

void TClotureAutomatique::Declencher() {
  timer_->stop();
  // A call after Arreter must not schedule anything again.
  if (!programmee_) return;
  if (MillisecondesJusqua(Maintenant ? Maintenant() : 0, echeance_) > 0) {
    Armer();
    return;
  }
  Programmer();
}

}  // namespace velcor::shell
