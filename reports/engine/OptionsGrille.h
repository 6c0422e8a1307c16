#pragma once
// The options of a grid printable: how the grid is drawn (TRenduGrille), which hours are shown
// and how many grids go on a page (TOptionsImprimableGrille), and for timetables what each
// course block shows (TRenduCoursTS), which courses and colours (TOptionsImprimableGrilleTS)
// and which grids and titles are printed (TOptionsImprimableEmploi). Each reads and writes its
// stored keys through a property tree as the report options do (OptionsImpression.h).

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Domaine.h"
#include "platform/ui/Couleurs.h"
#include "reports/engine/OptionsImpression.h"

namespace velcor::rapports {

// Marks shown on the grid's cells, a set of one byte.
enum TypeDisponibiliteImp : uint8_t {
  impIndisponibilite = 0,
  impVoeu = 1,
  impIndisponibiliteSouple = 2,
  impOccupation = 3,
  impPriorite1 = 4,
  impPriorite2 = 5,
  impDJnonTravaillees = 6,
};
using TypeDisponibilitesImp = uint8_t;

class TRenduGrille : public TPersistentImp {
  VELCOR_CLASSE(TRenduGrille, TPersistentImp)
 public:
  uint32_t HeureDebut = 0;  // first and last slot of the day printed
  uint32_t HeureFin = 0;
  uint32_t JourDebut = 0;  // first and last day printed
  uint32_t JourFin = 6;
  bool SeulementHorairesUtiles = false;
  bool SeulementTranchesUtiles = false;
  int32_t NbMinTranchesFantomes = 0;
  bool IgnorerLegendesHorairesSiGrilleVide = false;
  bool NonProportionnel = false;
  // Palette-relative pale yellow.
  platform::TColor CouleurCoursUni = static_cast<platform::TColor>(0x02000000u | platform::RGB(255, 255, 175));
  bool HorairesEnLignes = true;
  int32_t MargesHorairesDansCours = 7;
  bool AutoriserTassementGouttieres = true;
  bool EncadrerTranches = false;
  bool EncadrerHoraires = false;
  bool QuadrillerFond = false;
  TypeDisponibilitesImp Disponibilites = 0;
  bool DemiPension = true;
  bool Recreation = true;
  int32_t PenWidthDemiPension = 5;
  int32_t PenWidthRecreation = 5;
  int32_t DebutDemiPension = 0;  // first slot of the lunch break and the slot after it
  int32_t FinDemiPension = 0;
  int32_t DebutRecreation = 0;  // first slot of the break and the slot after it
  int32_t FinRecreation = 0;
  int32_t TranchesParHeure = 0;
};

// The base of what a course block shows.
class TRenduCours : public TPersistentImp {
  VELCOR_CLASSE(TRenduCours, TPersistentImp)
};

enum TypeAffichageHorairesImp : uint8_t { impHorairesSurGrille = 0, impHorairesDansCours = 1, impHorairesParSequence = 2 };

class TOptionsImprimableGrille : public TPersistentImp {
  VELCOR_CLASSE(TOptionsImprimableGrille, TPersistentImp)
 public:
  // Owns the course rendering it is given.
  explicit TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours);

  virtual bool EstUneLigneParSemaine() const = 0;
  // "NbGrillesMaxParPage", "OptimiserNbGrillesParPage", "AutoriserSautPageAnticipe",
  // "IgnorerGrillesVides", "HorairesAffiches", the sub-tree "RenduGrille", "PiedGrilles" and
  // "AutoriserRepetitionGrilles".
  virtual void LireProprietes(const TProprietes& arbre);
  virtual void EcrireProprietes(TProprietes& arbre) const;

  TRenduGrille RenduGrille;
  TypeAffichageHorairesImp HorairesAffiches = impHorairesSurGrille;
  TPoliceImpression PoliceHoraires{"Arial", 7, 5};
  TFontStyles StylePoliceLegendes = 0;
  long double GonflageLegendeHaut = 1.2L;
  int32_t NbMaxNiveauHoraireEnColonne = 5;
  std::unique_ptr<TRenduCours> RenduCours;
  int32_t NbGrillesMaxParPage = 1;
  bool OptimiserNbGrillesParPage = false;
  bool AutoriserSautPageAnticipe = false;
  bool IgnorerGrillesVides = false;
  bool AutoriserRepetitionGrilles = false;
  std::string PiedGrilles;
  int32_t NbMinTranchesFantomes = 0;
};

// The elements a course block can show, in the order of their flag and style pairs.
enum ElementCoursImp : uint8_t {
  eciMatiere,
  eciEnseignant,
  eciRegroupement,
  eciDiplome,
  eciTD,
  eciOption,
  eciSalle,
  eciSite,
  eciDateSeance,
  eciAutres,
  eciTypologie,
  eciPonderation,
  eciMemo,
};
inline constexpr int kNombreElementsCours = 13;

// What each element shows, sets of one byte.
enum TypeAffichageImp : uint8_t { impAffCode = 0, impAffLibelle = 1, impAffLibLong = 2 };
enum TypeAffichageProfImp : uint8_t {
  impAffProfCode = 0,
  impAffProfNom = 1,
  impAffProfPrenom = 2,
  impAffProfCivilite = 3,
};
enum TypeAffichageAutresImp : uint8_t {
  impAffAutresCode = 0,
  impAffAutresNom = 1,
  impAffAutresPrenom = 2,
  impAffAutresCivilite = 3,
  impAffAutresLibLong = 4,
};

class TRenduCoursTS : public TRenduCours {
  VELCOR_CLASSE(TRenduCoursTS, TRenduCours)
 public:
  TRenduCoursTS();

  struct ElementAffiche {
    bool Actif = false;
    TFontStyles Style = 0;  // the style of the element's texts
  };

  // Each adds (`present`) or removes element n of its set; n above 7 is ignored.
  void DefinirRenduMatiere(int n, bool present) { Definir(RenduMatiere, n, present); }
  void DefinirRenduProf(int n, bool present) { Definir(RenduProf, n, present); }
  void DefinirRenduDiplome(int n, bool present) { Definir(RenduDiplome, n, present); }
  void DefinirRenduGroupe(int n, bool present) { Definir(RenduGroupe, n, present); }
  void DefinirRenduTD(int n, bool present) { Definir(RenduTD, n, present); }
  void DefinirRenduOption(int n, bool present) { Definir(RenduOption, n, present); }
  void DefinirRenduSalle(int n, bool present) { Definir(RenduSalle, n, present); }
  void DefinirRenduAutres(int n, bool present) { Definir(RenduAutres, n, present); }

  bool InsertSessions = false;
  ElementAffiche Elements[kNombreElementsCours];
  uint8_t RenduMatiere = ElementEnsemble(impAffLibelle);
  uint8_t RenduProf = ElementEnsemble(impAffProfNom) | ElementEnsemble(impAffProfCivilite);
  uint8_t RenduDiplome = ElementEnsemble(impAffLibelle);
  uint8_t RenduGroupe = ElementEnsemble(impAffLibelle);
  uint8_t RenduTD = ElementEnsemble(impAffLibelle);
  uint8_t RenduOption = ElementEnsemble(impAffLibelle);
  uint8_t RenduSalle = ElementEnsemble(impAffLibelle);
  uint8_t RenduAutres = ElementEnsemble(impAffAutresNom) | ElementEnsemble(impAffAutresCivilite);

 private:
  static void Definir(uint8_t& ensemble, int n, bool present);
};

// Which courses a timetable shows, a set of two bytes.
enum TypeOptionFiltreCours : uint8_t {
  impAvecDiplomePourDiplome = 0,
  impAvecTDPourDiplome = 1,
  impAvecOptionPourDiplome = 2,
  impAvecDiplomePourTD = 3,
  impAvecPartiesLieesPourTD = 4,
  impAvecDiplomePourOption = 5,
  impAvecPartiesLieesPourOption = 6,
  impAvecComposantesPourRegroupements = 7,
  impRegrouperRessourcesMemeDiplome = 8,
};
using TypeOptionsFiltreCours = uint16_t;

enum TypeCouleurCoursImp : uint8_t {
  impCouleurSans = 0,
  impCouleurFondMatiere = 1,
  impCouleurTexteMatiere = 2,
  impCouleurFondUni = 3,
  impCouleurFondTypologie = 4,
  impCouleurTexteTypologie = 5,
  impCouleurFondSite = 6,
  impCouleurTexteSite = 7,
};

class TOptionsImprimableGrilleTS : public TOptionsImprimableGrille {
  VELCOR_CLASSE(TOptionsImprimableGrilleTS, TOptionsImprimableGrille)
 public:
  // With a TRenduCoursTS, the hours and days of the base's grid and its lunch break.
  TOptionsImprimableGrilleTS();

  // The grid options' keys, then each element's sub-tree ("Matiere", "Enseignant",
  // "Regroupement", "Salle", "Diplome", "Option", "TD", "Autres": "Actif" and "Rendu"), the
  // flags "Site", "DateSeance", "Typologie", "Ponderation", "Memo", "FiltreCours" and
  // "CouleurCours".
  void LireProprietes(const TProprietes& arbre) override;
  void EcrireProprietes(TProprietes& arbre) const override;
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines) { Semaines = semaines; }

  TRenduCoursTS& Rendu() const { return static_cast<TRenduCoursTS&>(*RenduCours); }

  TypeOptionsFiltreCours FiltreCours = ElementEnsemble(impAvecDiplomePourDiplome);
  TypeCouleurCoursImp CouleurCours = impCouleurFondMatiere;
  TypeDomaineHebdomadaire Semaines{};
};

enum TypeGrilleImprimer : uint8_t {
  impUneGrillePourPeriode = 0,
  impUneGrilleParORZDifferent = 1,
  impUneGrilleParSemaine = 2,
  impUneLigneParSemaine = 3,
  impUneGrilleParMois = 4,
};
enum TypeOptionContenuTitreEmploi : uint8_t {
  impTitreAvecCode = 0,
  impTitreAvecNom = 1,
  impTitreAvecDate = 2,
  impTitreAvecNumeroSemaine = 3,
  impTitreAvecPeriodesCalendrier = 4,
};
enum TypeOptionComplementTitreEmploi : uint8_t {
  impTitreAvecLibelleLong = 0,
  impTitreAvecCivilite = 1,
  impTitreAvecPrenom = 2,
  impTitreAvecCapacite = 3,
};

class TOptionsImprimableEmploi : public TOptionsImprimableGrilleTS {
  VELCOR_CLASSE(TOptionsImprimableEmploi, TOptionsImprimableGrilleTS)
 public:
  TOptionsImprimableEmploi() = default;

  bool EstUneLigneParSemaine() const override { return GrilleAImprimer == impUneLigneParSemaine; }
  // Whether a teacher's hour recapitulation goes with the grids: asked, and the grids are not
  // one line per week.
  bool AvecRecapitulatif() const;

  // The timetable options' keys, then "GrilleAImprimer", "ContenuTitre", "ComplementTitre",
  // "PeriodesCalendrierEnBasPage", "RecapitulatifDuvanePourProf", "CumulDebutAnneePourProf",
  // "CompositionRegroupements", "NbLignesParGrille", "OptimiserNbLignesParPage" and
  // "AvecLibelleSemaineEnNumero".
  void LireProprietes(const TProprietes& arbre) override;
  void EcrireProprietes(TProprietes& arbre) const override;

  TypeGrilleImprimer GrilleAImprimer = impUneGrillePourPeriode;
  uint16_t MoisAImprimer = 0;  // months 1 to 13 of the school year, bit n for month n
  int32_t NbLignesParGrille = 10;
  bool AvecLibelleSemaineEnNumero = false;
  uint8_t ContenuTitre =
      ElementEnsemble(impTitreAvecNom) | ElementEnsemble(impTitreAvecDate) | ElementEnsemble(impTitreAvecPeriodesCalendrier);
  uint8_t ComplementTitre = ElementEnsemble(impTitreAvecCivilite);
  bool AvecPeriodesCalendrierEnBasPage = false;
  bool AvecRecapitulatifDuvanePourProf = false;
  bool AvecCumulDebutAnneePourProf = false;
  bool AvecCompositionRegroupements = false;
  bool OptimiserNbLignesParPage = false;
  bool NumeroCalendrier = false;  // weeks labelled by their calendar number
};

}  // namespace velcor::rapports
