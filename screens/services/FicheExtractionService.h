#pragma once
// The services' extraction dialog: the user ticks teachers, subjects, diplomas and rooms, then
// replaces the services' extraction with them, adds them to it or removes them from it. Each choice
// appends one step that the next computation replays; the dialog touches neither the service table
// nor the course extraction. The ticks and the step they make are the plain class
// `ChoixExtractionService`; the dialog only shows its four lists.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace velcor::services {

enum ListeExtractionService : int32_t { kListeEnseignants = 0, kListeMatieres = 1, kListeDiplomes = 2, kListeSalles = 3 };

class ChoixExtractionService {
 public:
  // The four chosen sets (subjects by subject record, the others by resource record).
  std::array<std::set<uint32_t>, 4> Choisis;
  bool ExtraireDeLaListe = false;

  // A click toggles the element.
  void Basculer(ListeExtractionService liste, uint32_t numero);
  // " " + title + " " + n + "/" + rows with n chosen, else " " + title + " " + rows.
  std::string TitreListe(ListeExtractionService liste, const std::string& titre, int32_t lignes) const;
  // The buttons: replace (keep only with the extract-from-list flag), add (nothing when all is
  // empty), remove.
  void Extraire() const;
  void Ajouter() const;
  void Enlever() const;
};

// The elements of each list in the order shown: teachers, diplomas and rooms by name; subjects in
// their list order without the reserved first subject.
std::vector<uint32_t> ElementsListeExtractionService(ListeExtractionService liste);

class TFicheExtractionService : public QDialog {
 public:
  explicit TFicheExtractionService(QWidget* parent = nullptr);

  ChoixExtractionService Choix;
  std::array<QLabel*, 4> Titres{};
  std::array<QTableWidget*, 4> Listes{};
  std::array<std::vector<uint32_t>, 4> Elements;
  QCheckBox* BtnExtraireDeLaListe;
  QPushButton* BtnAnnuler;
  QPushButton* BtnAjouter;
  QPushButton* BtnEnlever;
  QPushButton* BtnExtraire;

  void ActualiserTitreListe();
  void ListeSurSelection(ListeExtractionService liste, int32_t ligne);

 private:
  void RemplirListe(ListeExtractionService liste);
};

// The menu's "define an extraction" while the services are shown: the dialog, then, unless
// cancelled, one computation and redisplay.
void DefinirExtractionServices();

}  // namespace velcor::services
