#pragma once
// The automatic closing of past weeks: once scheduled, the weeks before the current week of the
// school year are locked now, and again at 01:00 on the Monday that starts each next week.
//
// The wait to that Monday can exceed what a timer holds in 32 bits (2^31 - 1 ms, about 24.8 days):
// before the school year starts it is counted from today to the year's first Monday, months away.
// So the deadline is kept as a date and the timer is armed for at most one day at a time; each time
// it fires before the deadline it is armed again for what is left.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace velcor::shell {

// Days are TDateTime values (days since 30/12/1899, the fraction the time of day).
// 01:00 on the Monday of the week after today's week of the school year whose first Monday is
// `premiereDate` (the first week when the year has not started).
double EcheanceClotureAutomatique(double maintenant, double premiereDate);
// Milliseconds from `maintenant` to `echeance` (0 when past), in 64 bits.
int64_t MillisecondesJusqua(double maintenant, double echeance);

inline constexpr int64_t kArmementMaximalMs = 24LL * 3600 * 1000;

class TClotureAutomatique : public QObject {
 public:
  explicit TClotureAutomatique(QTimer* timer, QObject* parent = nullptr);

  // The clock (now, as a TDateTime), the first date of the year and the closing of the past
  // weeks; set by the holder, replaced by tests.
  std::function<double()> Maintenant;
  std::function<double()> PremiereDate;
  std::function<void()> CloturerSemainesPassees;

  // Disables the timer, closes the past weeks now and arms the timer for the next Monday.
  void Programmer();
  void Arreter();
  bool Programmee() const { return programmee_; }
  double Echeance() const { return echeance_; }
  // What the timer fires: re-arm while the deadline is ahead, else close and schedule again.
  void Declencher();

 private:
  void Armer();
  QTimer* timer_;
  double echeance_ = 0;
  bool programmee_ = false;
};

}  // namespace velcor::shell
