#pragma once
// What the "Extraire les cours" window shows and does, without the window: its check boxes (the
// course states, the kinds, the tri-state placement boxes with their children), the slot set that
// mouse drags on the slot grid add to or take from, the typology, grouping and site choices, the
// lists of the reference tables its boxes offer, the counts, the subjects and resources chosen, and
// the extraction the three buttons start (the walk itself is courses/CriteresCours.h).
//
// The description of the extraction (subjects and resources per kind, and the slot sets of both
// extraction windows) is one object of the program, shared by the course and the resource windows
// and emptied when either shows or hides.

#include <cstdint>
#include <string>
#include <vector>

#include "courses/CriteresCours.h"
#include "foundation/Domaine.h"

namespace velcor::ecrans {

// Kinds of the description's lists: 0 the subjects, then a resource kind plus one (1 teachers,
// 2 groups, 3 classes, 4 TD, 5 options, 6 rooms).
inline constexpr int kNombreListesExtraction = 7;

struct TDescriptionExtraction {
  std::vector<uint32_t> Elements[kNombreListesExtraction];  // record numbers, in the order chosen
  std::vector<uint32_t> Cellules;                           // places of the course window's grid
  std::vector<uint32_t> CellulesOccupees;                   // the resource window's two sets
  std::vector<uint32_t> CellulesLibres;
  void Vider();
  // The chosen resources that are not subjects.
  int32_t NombreRessources() const;
  std::vector<uint32_t> Ressources() const;
};
extern TDescriptionExtraction DescriptionExtraction;
void ViderDescriptionExtraction();

// A place of the grid: day × slots per day + slot.
uint32_t PlaceDeCellule(int32_t jour, int32_t creneau);
// The places of the rectangle between two cells (corners in any order).
std::vector<uint32_t> PlacesRectangle(int32_t jour1, int32_t creneau1, int32_t jour2, int32_t creneau2);
bool PlaceDans(const std::vector<uint32_t>& ensemble, uint32_t place);

// A drag over a slot set: the press remembers the set as it stands and whether its first cell was in
// it; each move recomputes the set from that copy, the rectangle's places included when the first
// cell was out, excluded when it was in, so that shrinking the rectangle gives the cells back.
class TGlissementCellules {
 public:
  void Commencer(const std::vector<uint32_t>& ensemble, uint32_t premiere);
  // The set for the rectangle now covered; `inclure` forces the direction (-1: by the first cell).
  std::vector<uint32_t> Etendre(const std::vector<uint32_t>& rectangle, int inclure = -1) const;
  bool PremiereDedans() const { return premiereDedans_; }

 private:
  std::vector<uint32_t> copie_;
  bool premiereDedans_ = false;
};

// A three-state box: unticked, ticked, grayed (some of its children ticked).
enum class TCoche : uint8_t { Non, Oui, Grise };

class TExtractionCours {
 public:
  // Boxes of the course states.
  enum Etat { Verrouilles, Places, NonPlaces, NonPlacables, EnEchec, kNombreEtats };
  // Children of "Place fixe" (0, 1) and of "Place variable" (2, 3, 4).
  enum Enfant { FixeMobiles, FixeNonMobiles, VariableMobiles, VariableCumulables, VariableDetermines, kNombreEnfants };

  // Reads the reference tables for the boxes and lists (weightings, durations, users, typologies,
  // groupings, sites); the boxes take the states they had when the window last closed.
  TExtractionCours();

  // FormShow: typologies and groupings emptied, the counts at 0, the description emptied, the overlap
  // choice disabled on the remembered rule, the limit cleared, the combo boxes on their blank item.
  void Preparer();

  // ---- State and kind boxes ----
  bool EtatCoche(int etat) const { return etats_[etat]; }
  // A state box clicked: with neither "Placés" nor "Verrouillés" ticked the slot set is emptied.
  void CocherEtat(int etat, bool coche);
  bool Fractionnes() const { return fractionnes_; }
  bool NonFractionnes() const { return nonFractionnes_; }
  void CocherFractionnes(bool coche) { fractionnes_ = coche; }
  void CocherNonFractionnes(bool coche) { nonFractionnes_ = coche; }

  // ---- Placement boxes ----
  TCoche Fixe() const { return fixe_; }
  TCoche Variable() const { return variable_; }
  bool EnfantCoche(int enfant) const { return enfants_[enfant]; }
  // A parent clicked to the state given: ticked ticks its children, unticked unticks them, grayed
  // with none of its children ticked becomes ticked.
  void CocherFixe(TCoche etat);
  void CocherVariable(TCoche etat);
  // A child changed: its parent ticked when all its children are, unticked when none is, grayed
  // otherwise.
  void CocherEnfant(int enfant, bool coche);

  // ---- Slot grid ----
  const std::vector<uint32_t>& Cellules() const { return DescriptionExtraction.Cellules; }
  // Pressing the mouse on a cell: with neither "Placés" nor "Verrouillés" ticked, both get ticked.
  void CommencerGlissement(int32_t jour, int32_t creneau);
  void EtendreGlissement(int32_t jour, int32_t creneau);
  // Releasing: answers whether the overlap choice is enabled (the set holds a place).
  bool TerminerGlissement();
  bool GlissementEnCours() const { return enCours_; }
  bool ChevauchementActif() const { return !DescriptionExtraction.Cellules.empty(); }
  uint8_t ModeCellules() const;
  void ChoisirModeCellules(uint8_t mode);

  // ---- Boxes on their item (0: the blank item, criterion off) ----
  const std::vector<std::string>& TextesPonderations() const { return textesPonderations_; }
  const std::vector<std::string>& TextesDurees() const { return textesDurees_; }
  const std::vector<std::string>& CodesProprietaires() const { return proprietaires_; }
  const std::vector<std::string>& CodesAcces() const { return acces_; }
  void ChoisirPonderation(int item) { ponderation_ = item; }
  void ChoisirDuree(int item) { duree_ = item; }
  void ChoisirProprietaire(int item) { proprietaire_ = item; }
  void ChoisirAcces(int item) { accesItem_ = item; }

  // ---- Typologies, groupings (rows from 0) ----
  int NombreLignesTypologies() const { return static_cast<int>(typologies_.size()); }
  std::string TexteTypologie(int ligne) const;
  bool TypologieChoisie(int ligne) const;
  void BasculerTypologie(int ligne);
  // Row 0 stands for the courses without a grouping, row n for the n-th grouping.
  int NombreLignesRegroupements() const { return static_cast<int>(regroupements_.size()) + 1; }
  std::string TexteRegroupement(int ligne) const;
  bool RegroupementChoisi(int ligne) const;
  void BasculerRegroupement(int ligne);

  // ---- Sites: row 0 the courses without a site, row 1 those whose site is inconsistent, then the
  // sites of the base in their order ----
  bool SitesActifs() const { return sitesActifs_; }
  int NombreLignesSites() const { return static_cast<int>(sites_.size()) + 2; }
  std::string TexteSite(int ligne) const;
  bool SiteChoisi(int ligne) const;
  void BasculerSite(int ligne);

  // ---- Counts: the text typed; not a number counts 0, an empty text changes nothing ----
  void SaisirAuMoinsUnProf(const std::string& texte);
  void SaisirAuMoinsUneClasse(const std::string& texte);
  int32_t AuMoinsUnProf() const { return criteres_.MinimumEnseignants; }
  int32_t AuMoinsUneClasse() const { return criteres_.MinimumClasses; }

  // ---- Subjects and resources ----
  // Adds a subject (kind 0) or a resource of the list's kind, once.
  void AjouterElement(int liste, uint32_t numero);
  void RetirerElement(int liste, int ligne);
  // "Au moins une de ces ressources" offered: two chosen resources that are not subjects.
  bool AuMoinsUneActif() const { return DescriptionExtraction.NombreRessources() >= 2; }
  bool ToutesLesRessources() const { return toutes_ || !AuMoinsUneActif(); }
  void ChoisirToutesLesRessources(bool toutes) { toutes_ = toutes; }

  void DefinirLimite(bool limite) { limite_ = limite; }
  bool Limite() const { return limite_; }
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines) { semaines_ = semaines; }

  // Every button, "Annuler" included, keeps the boxes for the next opening.
  void Memoriser();
  // The criteria the boxes make, as the extraction reads them.
  TCriteresCours LireCriteres() const;
  // One of the three buttons (Tag 0 replace, 1 add, 2 remove): the shared criteria and mode set,
  // every course treated; the base is marked modified.
  void Extraire(uint8_t tag);

 private:
  void SuivreParent(TCoche& parent, int premier, int dernier);
  bool etats_[kNombreEtats] = {};
  bool fractionnes_ = false;
  bool nonFractionnes_ = false;
  TCoche fixe_ = TCoche::Non;
  TCoche variable_ = TCoche::Non;
  bool enfants_[kNombreEnfants] = {};
  TGlissementCellules glissement_;
  bool enCours_ = false;
  int32_t jourDepart_ = 0, creneauDepart_ = 0;
  std::vector<uint32_t> ponderations_;
  std::vector<std::string> textesPonderations_, textesDurees_, proprietaires_, acces_;
  int ponderation_ = 0, duree_ = 0, proprietaire_ = 0, accesItem_ = 0;
  std::vector<uint32_t> typologies_;
  std::vector<std::string> nomsTypologies_;
  std::vector<uint32_t> regroupements_;
  std::vector<std::string> nomsRegroupements_;
  std::vector<uint32_t> sites_;
  std::vector<std::string> nomsSites_;
  bool sitesActifs_ = false;
  TCriteresCours criteres_;  // typologies, groupings, counts and sites as chosen
  bool toutes_ = true;
  bool limite_ = false;
  TypeDomaineHebdomadaire semaines_;
};

}  // namespace velcor::ecrans
