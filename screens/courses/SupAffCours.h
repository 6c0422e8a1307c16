#pragma once
// The course action frame and the six state changes of courses. Every bulk action on courses
// follows the same frame: collect the selected or the extracted courses, widen split courses to
// their fractions in the working weeks, keep the courses the action's refusal test lets through,
// send one list command through the course table's setter (or apply it locally in exclusive use),
// then tell the user the counts and select the treated courses again. A refusal is per course and
// silent: the user sees only the counts, or the action's message when nothing changed.
//
// Lists are sorted sets of course record numbers (`TListeCours`). The active weeks are the weeks
// considered (`SemainesConsiderees`: the working weeks less the locked weeks); the working weeks
// are the period (`SemainesPeriode`).
//
// States: 0 failed, 1 locked at the same place, 2 placed, 3 not placed, 4 not placeable, 5 locked
// always placed. Allowed actions of one course by its state (protected: `EtatsCoursProteges`):
//   0 unplace | 1 unlock, lock always placed, unplace unless 1 is protected | 2 unplace, lock,
//   lock always placed | 3 make not placeable | 4 make placeable | 5 lock, unlock, unplace unless
//   5 is protected | other: none.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

// ---- Course lists ---------------------------------------------------------------------------------

// A sorted set of course record numbers that frees itself.
class TListeCours {
 public:
  TListeCours() { EnsembleInitialiser(e_); }
  TListeCours(std::initializer_list<uint32_t> cours);
  TListeCours(const TListeCours& autre) { EnsembleCopier(autre.e_, e_); }
  TListeCours& operator=(const TListeCours& autre);
  ~TListeCours() { EnsembleLiberer(e_); }
  EnsembleCardinaux& Ensemble() { return e_; }
  const EnsembleCardinaux& Ensemble() const { return e_; }
  int32_t Nombre() const { return e_.Nombre; }
  bool Vide() const { return e_.Nombre == 0; }
  uint32_t operator[](int32_t i) const { return e_.Valeurs[i]; }
  const uint32_t* begin() const { return e_.Valeurs; }
  const uint32_t* end() const { return e_.Valeurs + e_.Nombre; }
  bool Contient(uint32_t cours) const;
  bool Ajouter(uint32_t cours) { return EnsembleAjouter(cours, e_); }
  bool Retirer(uint32_t cours) { return EnsembleRetirer(cours, e_); }
  void Vider() { EnsembleVider(e_); }
  // Takes the values of a set (sorted, as the course sets are).
  void Copier(const EnsembleCardinaux& source) {
    EnsembleLiberer(e_);
    EnsembleCopier(source, e_);
  }
  std::vector<uint32_t> Valeurs() const { return {begin(), end()}; }

 private:
  EnsembleCardinaux e_{};
};

// ---- Actions of the state changes ----------------------------------------------------------------

enum TypeModificationEtatCours : uint8_t {
  MEC_Depositionner = 0,
  MEC_Verrouiller = 1,
  MEC_Deverrouiller = 2,
  MEC_RendreNonPlacable = 3,
  MEC_RendrePlacable = 4,
  MEC_VerrouillerSouple = 5,
};
// Bit n for action n.
using TypeSetModificationsEtatCours = uint8_t;
constexpr TypeSetModificationsEtatCours BitAction(TypeModificationEtatCours a) { return uint8_t(1u << a); }
// A set of course states: bit n for state n.
constexpr uint8_t BitEtat(uint8_t etat) { return uint8_t(1u << etat); }

// The actions the state allows, given the protected locked states.
TypeSetModificationsEtatCours ActionsAutoriseesEtat(uint8_t etat, uint8_t etatsProteges);
// The same for the current course of the course table, with `EtatsCoursProteges`.
TypeSetModificationsEtatCours ActionsAutoriseesCoursCourant();
// The union over courses (record numbers; a course gone counts for nothing).
TypeSetModificationsEtatCours ActionsAutoriseesListe(const TListeCours& liste);

// ---- What the frame needs of the screens around it -----------------------------------------------

struct ServicesActionsCoursType {
  // The state window: offered the allowed actions, answers the chosen one; false when cancelled.
  TCrochet<bool(TypeSetModificationsEtatCours autorisees, TypeModificationEtatCours& choisie)>
      ChoisirModificationEtatCours{"ServicesActionsCours.ChoisirModificationEtatCours", "screens/courses/EcrEtatCours",
                                   false};
  // The course list's sort criteria (level 0 and 1), and the list sorted again on the levels whose
  // bit is set (bit 1 level 0, bit 2 level 1) under the wait message, keeping its selection.
  TCrochet<uint8_t(int32_t niveau)> CritereTriListeCours{"ServicesActionsCours.CritereTriListeCours",
                                                         "screens/resources/TrisListes", uint8_t{0xFF}};
  TCrochet<void(uint8_t niveaux)> TrierListeCours{"ServicesActionsCours.TrierListeCours",
                                                   "screens/resources/TrisListes", SansEffet};
  // Whether a view shows courses that are outside the extraction (the grid-wide selection mode, the
  // zoom window, the courses of a resource): they are then selected too. Unset, none does.
  TCrochet<bool()> VueHorsExtraction{"ServicesActionsCours.VueHorsExtraction", "grid/FicheZoom", false};
};
extern ServicesActionsCoursType ServicesActionsCours;

// ---- The frame ------------------------------------------------------------------------------------

// The courses of the selection's description, less the fractions whose whole course is there too.
TListeCours ListeCoursSelectionnes();
// Every visible course in the working weeks and the extraction, by record number; a fraction only
// when its whole course is not listed.
TListeCours ListeCoursExtraits();
// Each split course replaced by its fractions; with `dansPeriode`, each course's in-period flag and
// sort keys recomputed and the courses gone or outside the working weeks dropped.
void EtendreAuxFractions(TListeCours& liste, bool dansPeriode);
// Appends the active-weeks clause (or " ?") to a confirmation text.
void ConfirmationSurSemainesActives(std::string& texte);
// Tells the counts and selects the treated courses again (above 500 courses, only when the user
// agrees; otherwise the course selection is emptied); the current display is refreshed.
void RendreCompteEtReselectionner(const TListeCours& traites, int32_t modifies, int32_t demandes, bool suppression);
// Makes the courses the selection; with `reconstruire`, the selection's description is rebuilt.
void SelectionnerListeCours(const TListeCours& liste, bool reconstruire);
// Each course of `selection` gone since `entiers` was taken (position by position) gives way to its
// remembered whole course when that one exists.
void RemplacerCoursDisparus(TListeCours& selection, const std::vector<uint32_t>& entiers);
// For each course, its whole course (a fraction) or itself, in list order.
std::vector<uint32_t> MemoriserCoursEntiers(const TListeCours& liste);
// Whether the course exists and is in limited access for the connected user.
bool CoursEnAccesLimiteNumero(uint32_t cours);
// A confirmation (Yes/No, or Yes/Cancel) and an information; the user's setting may turn
// confirmations off (they then answer Yes).
bool ConfirmerActionCours(const std::string& texte, bool avecAnnuler = false, const std::string& titre = {});
void InformerActionCours(const std::string& texte);
// When the course list's first or second sort criterion is one of these, it is sorted again.
void TrierSurCriteres(std::initializer_list<uint8_t> criteres);
// The selection's description shown in the course sheet and the current display refreshed.
void MontrerDescriptionEtRafraichir();

// ---- The six state changes ------------------------------------------------------------------------

// Workers: answer true when a course changed.
bool AppliquerDepositionnement(bool silencieux, uint8_t mode, const TListeCours& liste);
bool AppliquerVerrouillage(bool silencieux, const TListeCours& liste, uint8_t filtre);
bool AppliquerVerrouillageSouple(bool silencieux, const TListeCours& liste, uint8_t filtre);
bool AppliquerDeverrouillage(bool silencieux, const TListeCours& liste, uint8_t filtre);
bool AppliquerNonPlacable(bool silencieux, const TListeCours& liste);
bool AppliquerPlacable(bool silencieux, const TListeCours& liste);
bool AppliquerModificationEtat(TypeModificationEtatCours action, bool silencieux, const TListeCours& liste,
                               uint8_t filtre, uint8_t mode);

// Menu entries: from the selection, else from the extracted courses.
bool DepositionnerCours(bool selection, bool silencieux);
bool RendreNonPlacablesCours(bool selection, bool silencieux);
bool RendrePlacablesCours(bool selection, bool silencieux);
bool VerrouillerCours(bool selection, bool silencieux, uint8_t filtre);
bool VerrouillerSoupleCours(bool selection, bool silencieux, uint8_t filtre);
bool DeverrouillerCours(bool selection, bool silencieux, uint8_t filtre);

// The state window's route for the selected courses: with several courses, the window offers every
// action one of them allows (each course still passes the action's refusal test).
bool ModifierEtatSelection(bool silencieux);

// The subject words of a confirmation: the selected or extracted course(s).
std::string MotsSujetCours(bool selection, int32_t nombre);

}  // namespace velcor::ecrans
