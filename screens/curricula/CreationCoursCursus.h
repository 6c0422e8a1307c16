#pragma once
// Course creation from a curriculum: for the class, part or option current in the contributions
// view, the contributions of its curriculum that concern it, by module, each with a proposed course
// shape (period and weeks, sessions, duration of a session, place kind, session mode, copies)
// computed from the contribution's hours and the hours its courses of the same subject and type
// already give. The user adjusts the rows, checks the ones to create, and each copy of a checked row
// becomes one course made through a course description.
//
// Hours are hundredths of an hour; durations of courses are slots (`PasParHeure` slots an hour).
// A contribution whose typology is missing or lasts 0 has no session length to divide by: it is
// proposed with 1 session and 0 copies and left unchecked, so nothing is made for it unless asked.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzStringList.h"
#include "foundation/Domaine.h"

namespace velcor::controls {
class TCustomDomaine;
}

namespace velcor::ecrans {

inline constexpr int32_t kGenreLigneCreationTete = 1;
inline constexpr int32_t kGenreLigneCreationApport = 2;

struct TAffichageCreationCoursDuCursus {
  int32_t Genre = kGenreLigneCreationApport;
  bool Coche = true;
  bool PartiellementCoche = false;
  bool SansPeriode = false;
  uint32_t Module = 0;
  uint32_t Typologie = 0;
  uint32_t Matiere = 0;
  int32_t Periode = 0;
  TypeDomaineHebdomadaire Semaines{};
  int32_t NombreSemaines = 0;
  int32_t NombreSeances = 0;
  int32_t Duree = 0;  // hundredths
  int32_t NombreExemplaires = 1;
  int32_t Total = 0;
  int32_t Existant = 0;
  int32_t HeuresCursus = 0;
  int32_t Ecart = 0;
  int32_t GenrePlace = 0;   // 0 fixed, 1 variable
  int32_t ModeSeances = 0;  // 0 none, 1 mobile, 2 cumulable
  std::string CleTri;
};

// The hours (in slots × sessions) the resource's courses already give, by (subject, typology): one
// pass over its courses, the whole courses split into fractions left out (their fractions count).
std::map<std::pair<uint32_t, uint32_t>, int64_t> CreneauxExistantsParApport(uint32_t ressource);

// The proposal of a contribution row from its hours, duration, copies and existing hours:
// sessions, copies, total, gap; an unusable duration gives 1 session, 0 copies and an unchecked row.
void ProposerLigneCreation(TAffichageCreationCoursDuCursus& ligne);
// After a change of sessions, duration or copies.
void RecalculerLigneCreation(TAffichageCreationCoursDuCursus& ligne);
// Place kind and session mode from the week count and the sessions.
void ModesParDefautLigneCreation(TAffichageCreationCoursDuCursus& ligne);
bool LigneCreationEditable(const TAffichageCreationCoursDuCursus& ligne);

class TListeAffichage {
 public:
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  TAffichageCreationCoursDuCursus* Ligne(int32_t i) { return lignes_[static_cast<size_t>(i)].get(); }
  const TAffichageCreationCoursDuCursus* Ligne(int32_t i) const { return lignes_[static_cast<size_t>(i)].get(); }
  void Ajouter(std::unique_ptr<TAffichageCreationCoursDuCursus> ligne) { lignes_.push_back(std::move(ligne)); }
  void FixerAvecApport(bool v) { avecApport_ = v; }
  bool AvecApport() const { return avecApport_; }
  void Trier();  // by sort key, case-insensitive
  void Vider() { lignes_.clear(); avecApport_ = false; }
  // The period text of a row for the resource.
  std::string TextePeriode(int32_t i, uint32_t ressource) const;

 private:
  std::vector<std::unique_ptr<TAffichageCreationCoursDuCursus>> lignes_;
  bool avecApport_ = false;
};

// The rows for a resource (its curriculum's contributions that concern it, by module, then those of
// the curriculum itself), sorted.
void ConstruireLignesCreation(uint32_t ressource, TListeAffichage& liste);

// The check column's click on row i: a heading sets its rows; a row sets its heading, partly checked
// when its rows differ.
void CliquerCocheCreation(TListeAffichage& liste, int32_t i);
bool AuMoinsUneLigneCochee(const TListeAffichage& liste);

// Edits of the selected rows. Each answers the key of the message to show, empty when none.
// The strip's edit from `avant` to `apres`: weeks added and removed for every selected row.
std::string ModifierSemainesCreation(TListeAffichage& liste, const std::vector<int32_t>& selection,
                                     const TypeDomaineHebdomadaire& avant, const TypeDomaineHebdomadaire& apres);
// The session count entered (999 changes nothing).
std::string SaisirSeancesCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t valeur);
void FixerDureeCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t creneaux);
void FixerExemplairesCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t exemplaires);
void FixerPlacementCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t genrePlace,
                            int32_t modeSeances);

// Creates the courses of the checked rows for the resource (one per copy), selecting them when asked;
// the number of checked rows without sessions or weeks, and the courses made.
struct TResultatCreationCursus {
  int32_t Erreurs = 0;
  std::vector<uint32_t> Cours;
};
TResultatCreationCursus CreerCoursDesLignes(const TListeAffichage& liste, uint32_t ressource, bool selectionner);

// What a cell of row i shows in a column of the window ("2" to "13"), and whether it is drawn red:
// the painters and the hints of cut cells read the same text.
struct TTexteCelluleCreation {
  std::string Texte;
  bool Rouge = false;
};
TTexteCelluleCreation TexteCelluleCreation(const TListeAffichage& liste, int32_t i, const std::string& colonne,
                                           uint32_t ressource);

class TFicheListeCreationCoursDuCursus : public controls::TFicheModale {
 public:
  TFicheListeCreationCoursDuCursus(uint32_t ressource, QWidget* parent = nullptr);

  QWidget* PanelBas;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  controls::TOrzStringList* ListeCreationCoursDuCursus;
  QWidget* PanelOptions;
  QLabel* LabelNbSemaine;
  // The session count of the selection, typed in place over the box ("XXX" when they differ).
  QLabel* EditNbSemaine;
  controls::TCustomDomaine* DomainePotentiel;
  QCheckBox* CBSelectionnerCours;
  QToolButton* BtnCrayonDuree;
  QToolButton* BtnCrayonSP;
  QToolButton* BtnCrayonMb;
  QToolButton* BtnCrayonExemplaire;

  TListeAffichage Liste;

  void InitialiserListeCreationCoursDuCursus();
  std::vector<int32_t> Selection() const;
  void ListeCreationCoursDuCursusClick();
  void ListeCreationCoursDuCursusSurSelection();
  void MettreAJourBtnValider();
  TResultatCreationCursus BtnValiderClick();
  // The in-place entry of the session count over its box, then its effect on the selected rows.
  void EditNbSemaineClick();
  // The hint over a data cell: its whole text when the column cuts it, else nothing.
  std::string BulleCellule(int col, int row) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void SaisirExemplairesCellule(int32_t ligne);
  controls::TListCoord cellulePressee_{-1, -1};
  void Remplir();
  void PlacerCrayons();
  uint32_t ressource_;
};

// Opens the window for the resource (modal); the answer is 1 after validation, 2 otherwise, and 2
// at once with the message when no contribution concerns it.
int ExecuterCreationCoursDuCursus(QWidget* appelant, uint32_t ressource);

}  // namespace velcor::ecrans
