#pragma once
// Typed view over the older path's planning print settings (`ParametresImpressionPlannings`, 2844
// bytes carried whole by the user configuration, laid out in data/base/FormatParametresImpression.h):
// four slots, 0 teachers, 1 diplomas, 2 rooms, 3 general (every family). A row holds one element
// per slot unless its comment names the element a content box writes ("element 1": the diplomas'
// box, the "TD" box and the options box all write element 1). A "Sans…" field holds 1 to leave its
// item out; a "LibelleCourt…" field holds 1 for the short label.
//
// Example: `SansPonderationProf[0]` is byte 76 (default 1), `RessourcesParBloc[3]` the int32 at
// 644 + 3 x 4 = 656 (default 0C 00 00 00), `NomPoliceImpression[1]` the short text at 1716 + 256.
//
// Validity: a slot is valid when its first and last printed slot lie in 0 .. slots per day - 1,
// the last not before the first; its first and last day in 1 .. days shown per week, the last not
// before the first; its standard, minimum and name font sizes in 1..20, the standard not below the
// minimum; its blocks per page in 1..6; its resources per block in 1..99; its legend width in
// 1..99 tenths; each margin below 100 tenths; its font name not empty. Every slot is checked, the
// general one (3) too: the planning driver indexes the slot-label tables with its values.

#include <cstdint>

#include "reports/legacy/ParametresImpressionGrilles.h"

namespace velcor::rapports::ancien {

class TypeParametresImpressionPlannings {
 public:
  static constexpr int32_t kSlots = format_impression::kSlotsPlannings;

  // Over the program's record unless another block of the same layout is given.
  explicit TypeParametresImpressionPlannings(uint8_t* bloc = nullptr);
  uint8_t* Octets() const { return bloc_; }

  // Print day `jour` (1 Monday .. 7 Sunday); refused outside 1..7.
  TRangeeBooleens ImprimerJour(int32_t jour) const;

 private:
  uint8_t* bloc_;
  TRangeeBooleens B(int32_t offset) const { return {bloc_, offset, kSlots, 1}; }
  TRangeeEntiers E(int32_t offset) const { return {bloc_, offset, kSlots, 4}; }

 public:
  // Which kind of data was shown when the slot was last saved.
  TRangeeBooleens EnseignantsAffiches = B(format_impression::plannings::kEnseignantsAffiches);
  TRangeeBooleens DiplomesAffiches = B(format_impression::plannings::kDiplomesAffiches);
  TRangeeBooleens SallesAffichees = B(format_impression::plannings::kSallesAffichees);

  // Teachers' box (element 0).
  TRangeeBooleens SansLibelleDiplomeProf = B(40);
  TRangeeBooleens SansCodeDiplomeProf = B(52);
  TRangeeBooleens LibelleCourtDiplomeProf = B(56);
  TRangeeBooleens SansSallesProf = B(60);
  TRangeeBooleens SansLibelleMatiereProf = B(64);
  TRangeeBooleens SansCodeMatiereProf = B(68);
  TRangeeBooleens LibelleCourtMatiereProf = B(72);
  TRangeeBooleens SansPonderationProf = B(76);
  TRangeeBooleens SansTypologieProf = B(80);
  TRangeeBooleens SansMemoProf = B(84);
  // Diplomas' box (element 1).
  TRangeeBooleens SansProfesseursClasse = B(88);
  TRangeeBooleens SansCiviliteClasse = B(92);
  TRangeeBooleens SansPrenomClasse = B(96);
  TRangeeBooleens SansPonderationClasse = B(100);
  TRangeeBooleens SansTDClasse = B(104);
  TRangeeBooleens SansSallesClasse = B(108);
  TRangeeBooleens SansLibelleMatiereClasse = B(112);
  TRangeeBooleens SansCodeMatiereClasse = B(116);
  TRangeeBooleens LibelleCourtMatiereClasse = B(120);
  TRangeeBooleens SansRegroupementsClasse = B(124);
  TRangeeBooleens SansOptionsClasse = B(128);
  TRangeeBooleens SansTypologieClasse = B(132);
  TRangeeBooleens SansMemoClasse = B(136);
  // "TD" box (element 1), then the options box (element 1): twelve rows each in this order.
  TRangeeBooleens SansProfesseursTD = B(140);
  TRangeeBooleens SansCiviliteTD = B(144);
  TRangeeBooleens SansPrenomTD = B(148);
  TRangeeBooleens SansLibelleDiplomeTD = B(152);
  TRangeeBooleens SansSallesTD = B(156);
  TRangeeBooleens SansLibelleMatiereTD = B(160);
  TRangeeBooleens SansCodeMatiereTD = B(164);
  TRangeeBooleens LibelleCourtMatiereTD = B(168);
  TRangeeBooleens SansPonderationTD = B(172);
  TRangeeBooleens SansRegroupementsTD = B(176);
  TRangeeBooleens SansTypologieTD = B(180);
  TRangeeBooleens SansMemoTD = B(184);
  TRangeeBooleens SansProfesseursOpt = B(188);
  TRangeeBooleens SansCiviliteOpt = B(192);
  TRangeeBooleens SansPrenomOpt = B(196);
  TRangeeBooleens SansLibelleDiplomeOpt = B(200);
  TRangeeBooleens SansSallesOpt = B(204);
  TRangeeBooleens SansLibelleMatiereOpt = B(208);
  TRangeeBooleens SansCodeMatiereOpt = B(212);
  TRangeeBooleens LibelleCourtMatiereOpt = B(216);
  TRangeeBooleens SansPonderationOpt = B(220);
  TRangeeBooleens SansRegroupementsOpt = B(224);
  TRangeeBooleens SansTypologieOpt = B(228);
  TRangeeBooleens SansMemoOpt = B(232);
  // Course sources (element 1).
  TRangeeBooleens SansCoursOptions = B(236);
  TRangeeBooleens SansCoursTD = B(240);
  TRangeeBooleens SansCoursDiplome = B(244);
  TRangeeBooleens SansCoursDiplomeTD = B(248);
  TRangeeBooleens SansCoursDiplomeOptions = B(252);
  // Rooms' box (element 2).
  TRangeeBooleens SansProfesseursSalle = B(256);
  TRangeeBooleens SansCiviliteSalle = B(260);
  TRangeeBooleens SansPrenomSalle = B(264);
  TRangeeBooleens SansLibelleDiplomeSalle = B(268);
  TRangeeBooleens SansCodeDiplomeSalle = B(272);
  TRangeeBooleens LibelleCourtDiplomeSalle = B(276);
  TRangeeBooleens SansLibelleMatiereSalle = B(280);
  TRangeeBooleens SansCodeMatiereSalle = B(284);
  TRangeeBooleens LibelleCourtMatiereSalle = B(288);
  TRangeeBooleens SansPonderationSalle = B(292);
  TRangeeBooleens SansTypologieSalle = B(296);
  TRangeeBooleens SansMemoSalle = B(300);
  // Diplomas by their long label: element 0 the teachers' box, element 2 the rooms' box.
  TRangeeBooleens LibelleLongDiplome = B(304);

  // Options of the slot.
  TRangeeBooleens AvecIndisponibilites = B(308);
  TRangeeBooleens AvecDateHeure = B(312);
  TRangeeBooleens AvecNumeroPage = B(316);
  TRangeeBooleens AvecNumeroSemaine = B(320);
  TRangeeBooleens FondUni = B(324);
  TRangeeBooleens FondCouleurCours = B(328);
  TRangeeBooleens DatesDansCours = B(332);
  TRangeeBooleens HorairesDansCours = B(336);
  TRangeeBooleens GrilleEnFond = B(340);
  TRangeeBooleens CouleurDeLaMatiere = B(344);
  TRangeeBooleens LibellesHoraires = B(348);
  TRangeeBooleens Portrait = B(352);
  TRangeeBooleens RessourcesEnLignes = B(356);
  TRangeeBooleens JoursEnchaines = B(360);
  TRangeeBooleens UnTableau = B(364);
  TRangeeBooleens Valeur368 = B(368);

  TRangeeEntiers BlocsEnLargeurPage = E(format_impression::plannings::kBlocsLargeur);
  TRangeeEntiers BlocsEnHauteurPage = E(format_impression::plannings::kBlocsHauteur);
  TRangeeEntiers BlocsParPage = E(format_impression::plannings::kBlocsParPage);  // 1 to 6
  TRangeeEntiers MargeGaucheMm = E(format_impression::plannings::kMarges);        // tenths of a cm
  TRangeeEntiers MargeHautMm = E(format_impression::plannings::kMarges + 16);
  TRangeeEntiers MargeDroiteMm = E(format_impression::plannings::kMarges + 32);
  TRangeeEntiers MargeBasMm = E(format_impression::plannings::kMarges + 48);
  TRangeeEntiers Valeur484 = E(format_impression::plannings::kValeur484);
  TRangeeEntiers PremierJourImprime = E(format_impression::plannings::kPremierJour);
  TRangeeEntiers DernierJourImprime = E(format_impression::plannings::kDernierJour);
  TRangeeEntiers PremierCreneauImprime = E(format_impression::plannings::kPremierCreneau);
  TRangeeEntiers DernierCreneauImprime = E(format_impression::plannings::kDernierCreneau);
  TRangeeEntiers TaillePoliceStandard = E(format_impression::plannings::kTaillePoliceStandard);
  TRangeeEntiers LargeurLegendes = E(format_impression::plannings::kLargeurLegende);  // tenths of a cm
  TRangeeEntiers TaillePoliceNoms = E(format_impression::plannings::kTaillePoliceNoms);
  TRangeeEntiers TaillePoliceMinimale = E(format_impression::plannings::kTaillePoliceMinimale);
  TRangeeEntiers Valeur628 = E(format_impression::plannings::kValeur628);
  TRangeeEntiers RessourcesParBloc = E(format_impression::plannings::kRessourcesParBloc);  // 1 to 64
  TRangeeEntiers Valeur660 = E(format_impression::plannings::kValeur660);
  TRangeeEntiers Valeur676 = E(format_impression::plannings::kValeur676);
  TRangeeTextes TextePiedDePage{bloc_, format_impression::plannings::kPiedDePage, kSlots, format_impression::kTailleTexte};
  TRangeeTextes NomPoliceImpression{bloc_, format_impression::plannings::kNomPolice, kSlots,
                                    format_impression::kTailleTexte};
  TRangeeOctets Valeur2740{bloc_, format_impression::plannings::kValeur2740, kSlots, 1};
  TRangeeBooleens SansCodeProfesseursClasse = B(2744);  // element 1
  TRangeeBooleens SansCodeProfesseursTD = B(2748);      // element 1
  TRangeeBooleens SansCodeProfesseursOpt = B(2752);     // element 1
  TRangeeBooleens SansCodeProfesseursSalle = B(2756);   // element 2
  // Naming of resources in titles: the slot's mode (slots 0 to 2), the teachers' (slot 3); then
  // the diplomas' and the rooms' (slot 3).
  TRangeeEntiers ModeTitre = E(format_impression::plannings::kModesTitre);
  TRangeeEntiers ModeTitreDiplomes = E(format_impression::plannings::kModesTitre + 16);
  TRangeeEntiers ModeTitreSalles = E(format_impression::plannings::kModesTitre + 32);
  TRangeeBooleens SansCoursLiesTD = B(2808);        // element 1
  TRangeeBooleens SansSitesProf = B(2812);          // element 0
  TRangeeBooleens SansSitesClasse = B(2816);        // element 1
  TRangeeBooleens SansSitesTD = B(2820);            // element 1
  TRangeeBooleens SansSitesOpt = B(2824);           // element 1
  TRangeeBooleens CouleurDuSite = B(2828);
  TRangeeBooleens SansCoursLiesOptions = B(2832);   // element 1
  TRangeeBooleens DatesPeriodeDansTitre = B(2836);
  TRangeeBooleens SautPageDiplome = B(2840);
};

// The view over the program's record.
TypeParametresImpressionPlannings ParametresPlannings();

// The validity rules above for one slot (0..3), with the base's slots per day and the user's days
// shown per week.
bool ParametresPlanningsSlotValide(int32_t slot);
// True when any of the four slots fails the rules.
bool ParametresPlanningsIncorrects();
// Restores the defaults of the whole record when any slot fails; true when it did.
bool RetablirParametresPlanningsIncorrects();

}  // namespace velcor::rapports::ancien
