#pragma once
// The "Extraction..." window of a day: it shows a date of the school year and, when validated, puts
// into the extraction the courses placed that day (mode 1) or the resources of the current kind that
// have a course that day (mode 2), then adds the date's week to the weeks worked on. The logic, a
// plain class a test drives, is `TCoursDuJour`; the window only shows it and forwards.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commands/ExtractionJour.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velcor::commandes {

class TCoursDuJour {
 public:
  TCoursDuJour(uint8_t mode, TDateTime premiereDate, TDateTime aujourdhui);

  uint8_t ModeExtraction() const { return mode_; }
  TDateTime DateChoisie() const { return date_; }
  TDateTime PremiereDate() const { return premiere_; }
  // The key of the window's label for the mode.
  const char* CleLibelle() const;
  // The range the date picker offers: 1 January of the first date's year .. 31 December of the year
  // of the first date + 363 days.
  TDateTime DebutCalendrier() const;
  TDateTime FinCalendrier() const;
  // A date picked: refused (the previous date stays) or chosen.
  RefusDate Choisir(TDateTime date);
  // The key of a refusal's message, nullptr for none.
  static const char* CleRefus(RefusDate refus);
  // The day and week of the chosen date.
  JourScolaire Jour() const { return JourDeLaDate(date_, premiere_); }
  // Runs the extraction of the mode on the chosen date (`creneauxParJour` slots a day), then adds
  // the week to the weeks worked on and shows the result through `montrer` (the courses tab in mode 1,
  // the current kind's refresh in mode 2). `genreRessource`: the current list's resource kind.
  void Valider(uint32_t creneauxParJour, int32_t genreRessource);

 private:
  uint8_t mode_;
  TDateTime premiere_;
  TDateTime date_;
};

class TFicheCoursDuJour : public QDialog {
 public:
  TFicheCoursDuJour();
  ~TFicheCoursDuJour() override;

  // Set before the window is made (`ExtraireJour`).
  static inline uint8_t ModeExtraction = kExtraireCoursDuJour;

  QLabel* Label1 = nullptr;
  QLineEdit* SaisieDateDuJour = nullptr;
  QPushButton* BtnValider = nullptr;
  QPushButton* BtnAnnule = nullptr;

  TCoursDuJour& Logique() { return *logique_; }
  // The date picker over the edit; a refused date shows its message.
  void SaisieDateDuJourClick();
  // A date chosen by the picker (or by a test): the message of a refusal, else the edit shows it.
  void ChoisirDate(TDateTime date);
  void BtnValiderClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AfficherDate();
  std::unique_ptr<TCoursDuJour> logique_;
};

// The first date of the school year (the base parameters) and today, as the window reads them;
// replaceable by the tests (the clock).
inline std::function<TDateTime()> AujourdhuiCoursDuJour;

// The menu's two commands: mode 1 courses of a day, mode 2 resources of a day.
void ExtraireJour(uint8_t mode);

}  // namespace velcor::commandes
