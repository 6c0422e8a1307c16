#pragma once
// The calendars window (`TFicheCalendrier`): one row per calendar in name order (the default
// calendar, of empty name, first) with the dates of its five periods, a creation row, the five
// periods of the selected calendar in five week-set editors (editor n shows period 6 - n) whose
// labels are the period names, and the buttons Dupliquer, the two prints and Fermer. Every change
// goes through the calendar table's setters (data/tables/Calendriers.h). In consultation mode
// nothing can be changed.
//
// The logic is `TLogiqueCalendrier`, a plain class a test drives; the widget shows it.
//
// Deleting a calendar asks first whether it may go (no class or part uses it, and the user says
// yes); only then are the links between subject contributions and its periods removed, right
// before the calendar itself, so that a calendar that stays keeps its links.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/Calendriers.h"
#include "foundation/Crochet.h"

class QPushButton;
class QTableWidget;
class QGroupBox;

namespace velcor::controls {
class TObjetDomaine;
}

namespace velcor::grille {

// The name shown for the default calendar, and the title of the name column.
inline constexpr const char kCleCalendrierParDefaut[] = "SupConstD\xE9" "faut2";
inline constexpr const char kCleLibelleCalendrier[] = "SupConstLibell\xE9" "2";

inline constexpr uint32_t kImpressionCalendrierGeneral = 9900001;
inline constexpr uint32_t kImpressionCalendrierDetaille = 9900002;

// The calendar print screens, filled by their floor: the print number and the calendars selected
// (record numbers in row order). Unset: nothing is printed (false).
struct ServicesImpressionCalendriers {
  TCrochet<bool(uint32_t numero, const std::vector<uint32_t>& selection)> Imprimer{
      "ImpressionCalendriers.Imprimer", "reports/lists/FicheImpCalendrier", false};
};
extern ServicesImpressionCalendriers ImpressionCalendriers;

class TLogiqueCalendrier {
 public:
  TLogiqueCalendrier();

  bool Consultation = false;
  // Record numbers of the rows, in name order, and of the selected rows, in row order.
  std::vector<uint32_t> Lignes;
  std::vector<uint32_t> Selection;
  std::string Legende;  // the group's caption: the selected calendar's name

  // The name dialog of a duplicate (false: cancelled), the beep of a refused name.
  std::function<bool(const std::string& titre, std::string& nom)> DemanderNom;
  std::function<void()> Bip;
  // The week bar applies its calendar again (its periods or their names changed).
  std::function<void()> ReappliquerBarre;
  std::function<void()> SurChangement;

  void Actualiser();
  // Column 0 the name ("Défaut" for the default calendar), 1 to 5 the period's dates.
  std::string TexteCellule(size_t rang, int colonne) const;
  int32_t RangDe(uint32_t numero) const;  // from 0; -1 when absent
  void Selectionner(const std::vector<uint32_t>& numeros);
  uint32_t PremierSelectionne() const { return Selection.empty() ? 0 : Selection.front(); }
  // The selected calendar as the editors show it (none: empty periods).
  TypeCalendrier CalendrierSelectionne() const;
  // The caption of editor n (1 at the bottom): the name of period 6 - n, a blank for none.
  std::string LibelleEditeur(int editeur) const;

  // A name entered on a row (0: the creation row); false when refused.
  bool SaisirNom(uint32_t numero, const std::string& texte);
  void Dupliquer();
  void Supprimer();
  void ModifierPeriode(int editeur, const TypeDomaineHebdomadaire& semaines);
  void ModifierLibelles(const std::array<std::string, 5>& libelles);  // editors 1 to 5
  void Imprimer(uint32_t numero);
  void Fermer();

 private:
  void ReplacerChoixBarre();
  void Signaler();
  bool ChoixBarre(uint32_t numero) const { return numero != 0 && CalendrierChoisi == numero; }
};

class TFicheCalendrier : public QDialog {
 public:
  explicit TFicheCalendrier(QWidget* parent = nullptr);
  ~TFicheCalendrier() override;

  TLogiqueCalendrier Logique;
  QTableWidget* ListeCalendrier;
  QGroupBox* GroupNomCalendrier;
  controls::TObjetDomaine* DomainesCalendrier;
  QPushButton* BtnDupliquer;
  QPushButton* ButtonImprimerGeneral;
  QPushButton* ButtonImprimerDetaille;
  QPushButton* BoutonFermer;
  void Rafraichir();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool rafraichissement_ = false;
};

// Opens the window modally (the week bar's edit button).
void OuvrirFicheCalendrier(const std::function<void()>& reappliquerBarre);

}  // namespace velcor::grille
