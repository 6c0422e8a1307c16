#pragma once
// The administration of server profiles, a page of the start window opened after an
// administrator log-in on the controller: the list of every server profile in name order (state,
// name, base, host, administrators, TCP port) with its creation row, where a cell's in-place
// entry renames a server or changes its port, a click dissociates its host, and a button or a
// drag deletes it. Who may do what, the greyed cells and the requests are the logic of
// shell/AdministrationProfilsServeur.h; this page paints, asks and forwards.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "shell/AdministrationProfilsServeur.h"

class QLabel;
class QPushButton;

namespace velcor::controls {
class TOrzStringList;
}

namespace velcor::ecrans {

class TFicheListeProfilsServeur : public QWidget {
 public:
  TFicheListeProfilsServeur(uint32_t administrateur, uint32_t couleurTitre, std::function<void(int)> selection,
                            int argument);
  ~TFicheListeProfilsServeur() override;

  shell::TAdministrationProfilsServeur Logique;

  QWidget* PanelPrincipal = nullptr;
  QLabel* PanelTitreListe = nullptr;
  QWidget* PanelInfos = nullptr;  // the selected server's details: kept hidden
  controls::TOrzStringList* ListeProfils = nullptr;
  QPushButton* BtnCreerRaccourci = nullptr;
  QPushButton* BtnSupprimerPlanning = nullptr;

  // The server profiles shown, in name order (row i + 1 of the list).
  const std::vector<uint32_t>& Profils() const { return profils_; }
  // Rebuilds the rows from the server-profile table.
  void Actualiser();
  // A cell's text and hint for a data row (from 1) and a column name ("00" to "09").
  std::string TexteCellule(int ligne, const std::string& colonne) const;
  std::string ConseilCellule(int ligne, const std::string& colonne) const;
  // The state picture's name: "PLNG_PUBLIE", "PLNG_CHARGE" or "PLNG_NON_CHARGE".
  std::string ImageEtat(int ligne) const;
  bool CelluleGrisee(int ligne, const std::string& colonne);

  // The activations of the cells (row 0: the creation row); each opens what the column asks.
  void ActiverNom(int ligne);
  void ActiverPort(int ligne);
  void ActiverHote(int ligne);
  void ActiverAdministrateurs(int ligne);
  void BtnSupprimerPlanningClick();
  void SurSelection();

  // The in-place entry over a cell (the list's by default): answers whether it was validated.
  std::function<bool(int col, int row, int longueur, std::string& texte)> SaisirCellule;
  // The administrators' choice of a server; true when validated (ChoisirAdministrateursServeur).
  std::function<bool(uint32_t profil)> ChoisirAdministrateurs;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AjusterLargeurBase();
  uint32_t Profil(int ligne) const;
  int Colonne(const std::string& nom) const;
  std::function<void(int)> selection_;
  int argument_ = 0;
  std::vector<uint32_t> profils_;
  bool enSelection_ = false;
};

// Where a test puts its own choice of a server's administrators (true when validated) and its own
// assignment of the user who created a server to its administration profile; empty, as in the
// program, the page uses the users administration's pop-up and assignment.
inline std::function<bool(uint32_t profil)> ChoisirAdministrateursServeur;
inline std::function<void(uint32_t utilisateur, uint32_t profil)> AffecterAdministrateurServeur;

// The page's life in the start window: open into a host panel (nothing without a server-profile
// table or when already open), close, and refresh when the user base changed.
void OuvrirProfilsServeur(QWidget* hote, uint32_t administrateur, uint32_t couleurTitre,
                          std::function<void(int)> selection, int argument);
void FermerProfilsServeur();
void ActualiserProfilsServeur();
TFicheListeProfilsServeur* ProfilsServeurOuverts();

// The id of a user known by login or, failing that, by code; 0 when none.
uint32_t IdentAdministrateur(const std::string& loginOuCode);

}  // namespace velcor::ecrans
