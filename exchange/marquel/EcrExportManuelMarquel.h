#pragma once
// The window of the export to the sibling product: the date from which courses are exported (picked
// in place, within the school year) and the destination folder (typed or chosen). The logic, a
// plain class a test drives, is `TExportManuelMarquel`; the window only shows it and forwards.

#include <QDialog>
#include <memory>
#include <string>

#include "foundation/Calendrier.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velcor::echange {

class TExportManuelMarquel {
 public:
  explicit TExportManuelMarquel(TDateTime premiereDate);

  TDateTime Date() const { return date_; }
  const std::string& Repertoire() const { return repertoire_; }
  // Nothing when equal; otherwise the date, clamped to the year (outside it, the first date), is
  // kept. True when it changed.
  bool FixerDate(TDateTime date);
  bool FixerRepertoire(const std::string& repertoire);
  // The range the date picker offers: 1 January of the first date's year .. 31 December of the
  // year of the first date + 363 days.
  TDateTime DebutCalendrier() const;
  TDateTime FinCalendrier() const;
  // A date picked: kept when between the first date and the first date + 363 days, else refused
  // (false; the date stays).
  bool Choisir(TDateTime date);

 private:
  TDateTime premiere_;
  TDateTime date_ = 0;
  std::string repertoire_;
};

class TFicheExportManuelMarquel : public QDialog {
 public:
  TFicheExportManuelMarquel();
  ~TFicheExportManuelMarquel() override;

  QLabel* Label1 = nullptr;
  QLineEdit* SaisieDateDuJour = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* EditRepertoire = nullptr;
  QPushButton* Parcourir = nullptr;
  QPushButton* BtnValider = nullptr;
  QPushButton* BtnAnnule = nullptr;

  TExportManuelMarquel& Logique() { return *logique_; }
  void FixerDate(TDateTime date);
  void FixerRepertoire(const std::string& repertoire);
  // The date picker over the date edit; a date outside the year shows its message.
  void SaisieDateDuJourClick();
  // A date chosen by the picker (or by a test).
  void ChoisirDate(TDateTime date);
  void ParcourirClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  std::unique_ptr<TExportManuelMarquel> logique_;
};

// The window shown modally on the date (clamped to the year) and the folder; true, with the
// window's date and folder, when it closes by "Valider".
bool DemanderExportManuelMarquel(TDateTime& date, std::string& repertoire);

}  // namespace velcor::echange
