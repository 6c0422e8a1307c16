#pragma once
// `TFicheFamille`, the family editor: a modal window with the families of one element kind on the
// left and the sub-families of the selected family on the right, each list creating, renaming and
// deleting in place. The kind is that of the services window's view while it is open, else that of
// the data page (the module sheet open: modules). Creating a family chains the creation of its
// sub-families, one entry after the other, until one is left by Escape or by leaving it. The family
// "CFA" and its categories "T1", "T2", "T3", "A1" and "A2" are neither renamed nor deleted; its
// other sub-families are. Deleting the family chosen for the kind's family columns makes the first
// family the chosen one (none when no family is left); deleting another keeps the chosen one, at
// its new rank. Closing the editor on the subjects rebuilds the services window's columns.
//
// `EditeurFamilles` is the editor's logic without widgets; the entries it runs are given to it, so
// that the window lays them over its lists and a test answers them.

#include <QLabel>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSpeedButton.h"
#include "controls/OrzStringList.h"
#include "foundation/Crochet.h"

namespace velcor::ecrans {

inline constexpr int32_t kLongueurNomFamilleEditeur = 13;

// What the editor asks of the floors above it: the services window's columns rebuilt after the
// subjects' families changed (unset: nothing to rebuild, the window is not there).
struct ServicesFicheFamille {
  TCrochet<void()> ConstruireColonnesServices{"ServicesFicheFamille.ConstruireColonnesServices", "screens/services/Services",
                                             SansEffet};
};
extern ServicesFicheFamille ServicesEditeurFamilles;

// The kind the editor edits: by the services view (0 subjects, 1 teachers, 2 diplomas, 3 rooms)
// while that window is open, else by the data page (0 subjects, 1 modules or curricula by the sheet
// shown, 2 teachers, 3 diplomas, 4 students, 6 rooms); `demande`, the kind the caller asks, on a
// page that has no families of its own (groupings, courses).
uint8_t GenreEditeurFamilles(bool servicesOuverts, uint8_t vueServices, uint8_t page, uint8_t genrePage,
                             uint8_t demande);
// The caption key of a kind.
const char* CleGenreFamille(uint8_t genre);

// An in-place name entry: starts from `texte`; true when validated, `suite` when it was closed by a
// key (neither Escape nor leaving the field).
using SaisieNomFamille = std::function<bool(std::string& texte, bool& suite)>;

class EditeurFamilles {
 public:
  explicit EditeurFamilles(uint8_t genre) : Genre(genre) {}

  uint8_t Genre;
  // The selected family (record number, 0 none) and its sub-families in name order.
  uint32_t FamilleCourante = 0;
  std::vector<uint32_t> SousFamilles;
  // The editor was opened from a family menu: a new family becomes the page's chosen one.
  bool DepuisMenuFamilles = false;

  int32_t NombreFamilles() const;
  std::string NomFamille(int32_t rang) const;  // rank from 1 in name order
  std::string NomSousFamille(int32_t rang) const;
  // The family of a rank becomes the current one (0: none), its sub-families listed.
  void SelectionnerFamille(int32_t rang);
  int32_t RangFamilleCourante() const;
  void RemplirSousFamilles();

  // The entries of a row (0: the creation row). The answer: the families list's chain goes on.
  // A new family chains `saisirSousFamille` over the sub-families' creation row until an entry is
  // not validated by a key.
  bool SaisirNomFamille(int32_t rang, const SaisieNomFamille& saisir, const SaisieNomFamille& saisirSousFamille);
  bool SaisirNomSousFamille(int32_t rang, const SaisieNomFamille& saisir);
  // Deletions of a row after the confirmation; true when deleted.
  bool SupprimerFamille(int32_t rang);
  bool SupprimerSousFamille(int32_t rang);

 private:
  // The name typed: trimmed, cut to 13 characters.
  static std::string NomSaisi(std::string texte);
};

class TFicheFamille : public controls::TFicheModale {
 public:
  explicit TFicheFamille(uint8_t genre, QWidget* parent = nullptr);

  // By kind: subjects, teachers, classes, students, rooms, curricula, modules.
  std::array<QWidget*, 7> PanelsGenres{};
  QWidget* PanelFondFamilles;
  QWidget* PanelFenetreFamille;
  QWidget* PanelFenetreRubrique;
  controls::TOrzStringList* ListeFamilles;
  controls::TOrzStringList* ListeRubriques;
  QLabel* LabelMessageAucuneSelection;
  controls::TOrzSpeedButton* BtnFermer;
  EditeurFamilles Editeur;

  void ActualiserListeFamilles();
  // The families list's selection made the current family.
  void SelectionnerFamille();
  void RemplirSousFamilles();
  // The entries over a row of each list (the grid row).
  bool SaisirNomFamille(int row);
  bool SaisirNomSousFamille(int row);
  void BtnFermerClick();

 private:
  SaisieNomFamille Saisie(controls::TOrzStringList* liste, int row);
};

// The editor of the kind shown, modal; true once closed (the families may have changed).
bool EditerFamilles(uint8_t genre, bool depuisMenu);

}  // namespace velcor::ecrans
