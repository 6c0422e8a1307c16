/*
 * Holds constant column descriptions for the list kinds and answers look-ups on them by kind, by
 * identifier or by index. One array per pair of kinds feeds a master array of spans; some
 * functions scan that master array for the right pair, others go straight to one table. The index
 * searches walk a table from the top and answer with the row's position, so the position is part
 * of the data and moving a row changes the answers for the rows after it. Everything is constexpr
 * and read-only, so no call has to come first and the returned spans stay valid for the whole run.
 */
#include "columns/TablesColonnes.h"

#include <iterator>

namespace colonnes {

namespace {

// Fixed captions ("T1", "T2 cv", ...) are the few teacher columns whose captions are not looked up.
constexpr LigneColonneStatique kColonnesCours[] = {
    {"ColCoursBidon", {40, 40, 40, 40, 40, 40, 40}, 40, nullptr, nullptr, false},
    {"ColCoursRegroupement", {45, 45, 45, 45, 45, 45, 45}, 45, "SupConstGr.2", "SupConstRegroupement1", false},
    {"ColCoursDuree", {45, 45, 45, 45, 45, 45, 45}, 45, "SupConstDur\xE9" "e2", "SupConstDur\xE9" "e2", false},
    {"ColCoursDureePlaceeSurPeriode", {45, 45, 45, 60, 60, 60, 60}, 40, "SupColonDureeSurPeriodeCourt", "SupColonDureeSurPeriodeLong", false},
    {"ColCoursDureeAnnuelle", {45, 45, 45, 60, 60, 60, 60}, 40, "SupColonDureeAnnuelleCourt", "SupColonDureeAnuelleLong", false},
    {"ColCoursPeriode", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstDu-au3", "SupConstDu-au3", false},
    {"ColCoursJourHeure", {52, 62, 62, 70, 70, 70, 70}, 40, "SupConstPlace1", "SupConstPlace1", false},
    {"ColCoursFractionnement", {34, 34, 34, 34, 34, 34, 34}, 40, "SupConstSp.3", "SupColonMaxHebdoLong", false},
    {"ColCoursMobile", {34, 34, 34, 34, 34, 34, 34}, 40, "SupConstMb.2", "SupColonMobileLong", false},
    {"ColCoursEtat", {18, 22, 22, 30, 30, 30, 30}, 40, "SupConstEtat1", "SupConstEtat1", false},
    {"ColCoursTypologie", {52, 62, 62, 70, 70, 70, 70}, 40, "SupConstType1", "SupConstType1", false},
    {"ColCoursCouleur", {15, 18, 18, 25, 25, 25, 25}, 40, "SupColonCouleurCourt", "SupConstCouleur1", false},
    {"ColCoursMatiere", {75, 85, 85, 100, 100, 100, 100}, 60, "SupConstMat.2", "SupConstMati\xE8re2", false},
    {"ColCoursProf", {95, 105, 105, 120, 120, 120, 120}, 40, "SupConstEns.2", "SupConstEnseignant1", false},
    {"ColCoursClasse", {97, 107, 107, 115, 115, 115, 115}, 60, "SupColonClasseCourt", "SupConstDiplome2", false},
    {"ColCoursSalle", {52, 62, 62, 70, 70, 70, 70}, 60, "SupConstSalle1", "SupConstSalle1", false},
    {"ColCoursSite", {75, 80, 80, 95, 95, 95, 95}, 120, "SupColonSiteCourt", "SupColonSiteLong", false},
    {"ColCoursEff", {18, 22, 22, 30, 30, 30, 30}, 40, "SupColonEffSaisiCourt", "SupColonEffSaisiLong", false},
    {"ColCoursEffCalcule", {18, 22, 22, 30, 30, 30, 30}, 40, "SupColonEffCalculeCourt", "SupColonEffCalculeLong", false},
    {"ColCoursPond", {50, 56, 56, 68, 68, 68, 68}, 60, "SupConstPond.2", "SupConstPond\xE9ration2", false},
    {"ColCoursPondT2", {50, 56, 56, 68, 68, 68, 68}, 60, "SupColonPondT2Court", "SupColonPondT2Long", false},
    {"ColCoursProprietaire", {33, 37, 37, 45, 45, 45, 45}, 40, "SupConstAcc\xE8s2", "SupConstAcc\xE8s2", false},
    {"ColCoursMemo", {180, 180, 180, 200, 200, 200, 200}, 120, "SupConstM\xE9mo2", "SupConstM\xE9mo2", false},
    {"ColCoursDernierModifiant", {33, 37, 37, 45, 45, 45, 45}, 40, "SupConstMod.2", "SupConstModifiant1", false},
    {"ColCoursDateModif", {95, 105, 105, 120, 120, 120, 120}, 40, "SupCoursDateModifCourt", "SupCoursDateModifLong", false},
    {"ColCoursDerniereModif", {180, 180, 180, 200, 200, 200, 200}, 120, "SupConstModif.2", "SupCoursDerniereModifLong", false},
};
// Widths need not grow from slot to slot: ColMatiereCode goes 52, 52, 85, then 80, so a missing
// slot must not be interpolated from its neighbours. The accented keys hold single bytes such as
// E9, not UTF-8 sequences. A hex escape swallows every hex digit that follows it, which is why the
// key for ColMatiereLibelle is split before its "2", while the key with "_long3" needs no split
// because an underscore is not a hex digit.
constexpr LigneColonneStatique kColonnesMatieres[] = {
    {"ColMatiereBidon", {40, 40, 40, 40, 40, 40, 40}, 40, nullptr, nullptr, false},
    {"ColMatiereCouleur", {18, 22, 22, 30, 30, 30, 30}, 25, "SupColonCouleurCourt", "SupConstCouleur1", false},
    {"ColMatiereCode", {52, 52, 85, 80, 80, 80, 80}, 30, "SupConstCode1", "SupConstCode1", false},
    {"ColMatiereLibelle", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonLibelleCourt", "SupConstLibell\xE9" "2", false},
    {"ColMatiereFamille", {75, 75, 85, 105, 105, 105, 105}, 50, "SupConstFam.2", "SupConstFamille1", false},
    {"ColMatiereImprimable", {18, 22, 22, 30, 30, 30, 30}, 30, "SupColonImpCourt", "SupColonImpLong", false},
    {"ColMatiereCoeff", {50, 50, 50, 50, 50, 50, 50}, 50, "SupConstCoeff.2", "SupConstCoefficient1", false},
    {"ColMatiereMHJ", {32, 36, 42, 50, 50, 50, 50}, 40, "SupConstMhj3", "SupConstMax_hor._jour4", false},
    {"ColMatiereMHH", {32, 36, 42, 50, 50, 50, 50}, 40, "SupConstMhh3", "SupColonMHHLong", false},
    {"ColMatiereLibelleLong", {270, 230, 300, 490, 490, 490, 490}, 120, "SupColonLibelleLongCourt", "SupConstLibell\xE9_long3", false},
    {"ColMatiereProprietaire", {50, 50, 50, 50, 50, 50, 50}, 50, "SupColonProprioCourt", "SupConstProprioLong", false},
    {"ColMatiereVisible", {18, 22, 22, 30, 30, 30, 30}, 30, "SupColonVis", "SupColonVisible", false},
    {"ColMatiereIdentifiant", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonIdentifiantCourt", "SupConstIdentifiant", false},
};
// The shortest table, rows 0 to 4. It has no index function of its own below, so its rows are
// reached through ColonnesStatiquesDuGenre or TablesColonnesStatiques. ColModuleCode keeps 50
// pixels up to slot 3 and takes 80 from slot 4.
constexpr LigneColonneStatique kColonnesModules[] = {
    {"ColModuleBidon", {40, 40, 40, 40, 40, 40, 40}, 40, nullptr, nullptr, false},
    {"ColModuleCode", {50, 50, 50, 50, 80, 80, 80}, 30, "SupConstCode1", "SupConstCode1", false},
    {"ColModuleLibelle", {140, 140, 140, 140, 180, 200, 200}, 70, "SupConstNom", "SupConstNom", false},
    {"ColModuleFamille", {120, 130, 140, 140, 150, 170, 170}, 70, "SupConstFam.2", "SupConstFamille1", false},
    {"ColModuleDuree", {75, 75, 75, 75, 75, 75, 75}, 50, "SupConstDur\xE9" "e", "SupConstDur\xE9" "e", false},
};
// The longest table: 64 rows, indices 0 to 63. A new row belongs at the end, since a row put in
// before ColProfFamille (44) would shift the 20 indices from 44 to 63, and sort criteria stored as
// indices would then point at other columns. Rows with two null captions also have the flag at
// false, so false does not promise a key; test the pointers first, because building a std::string
// from null is undefined. Captions do not identify a column either: "T1" stands on both ColProfT1
// (10) and ColProfT1Periode (56).
constexpr LigneColonneStatique kColonnesEnseignants[] = {
    {"ColProfBidon", {40, 40, 40, 40, 40, 40, 40}, 30, nullptr, nullptr, false},
    {"ColProfCivilite", {27, 35, 35, 38, 38, 38, 38}, 30, "SupConstCiv.2", "SupConstCivilit\xE9" "2", false},
    {"ColProfCode", {50, 60, 70, 80, 80, 80, 80}, 30, "SupConstCode1", "SupConstCode1", false},
    {"ColProfNom", {150, 170, 205, 250, 250, 250, 250}, 60, "SupConstNom1", "SupConstNom1", false},
    {"ColProfPrenom", {150, 170, 205, 250, 250, 250, 250}, 60, "SupConstPr\xE9nom2", "SupConstPr\xE9nom2", false},
    {"ColProfEmail", {150, 170, 205, 250, 250, 250, 250}, 60, "SupColonEmailCourt", "SupConstAdresse_mail2", false},
    {"ColProfApport", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfNbMois", {32, 40, 50, 59, 59, 59, 59}, 30, "SupConstNb_mois2", "SupConstNb_mois2", false},
    {"ColProfQuotiteMensuelle", {32, 36, 38, 45, 45, 45, 45}, 30, "EcrProfesseurQuotiteMensuelle", "EcrProfesseurQuotiteMensuelleLong", false},
    {"ColProfModeCalcul", {32, 40, 50, 59, 59, 59, 59}, 30, "SupConstMod.2", "SupConstMode1", false},
    {"ColProfT1", {32, 40, 50, 59, 59, 59, 59}, 30, "T1", "T1", true},
    {"ColProfStatut", {95, 105, 105, 120, 120, 120, 120}, 30, "SupConstStatut1", "SupConstStatut1", false},
    {"ColProfCoefficient", {32, 36, 38, 45, 45, 45, 45}, 30, "SupConstCoeff.2", "SupConstCoefficient1", false},
    {"ColProfT2Th", {32, 40, 50, 59, 59, 59, 59}, 30, "T2 cv", "T2 conv.", true},
    {"ColProfT3", {32, 40, 50, 59, 59, 59, 59}, 30, "T3", "T3", true},
    {"ColProfT1MaxHebdo", {32, 40, 50, 59, 59, 59, 59}, 30, "SupConstT1mx/s4", "EcrApporT1MaxParSemaine", false},
    {"ColProfT1MaxCycle", {32, 40, 50, 59, 59, 59, 59}, 30, "SupConstT1mx/c4", "EcrApporT1MaxParCycle", false},
    {"ColProfT1Annuel", {32, 40, 50, 59, 59, 59, 59}, 30, nullptr, nullptr, false},
    {"ColProfT2ThAnnuel", {32, 40, 50, 59, 59, 59, 59}, 30, nullptr, nullptr, false},
    {"ColProfT3Min", {32, 40, 50, 59, 59, 59, 59}, 30, nullptr, nullptr, false},
    {"ColProfT3Annuel", {32, 40, 50, 59, 59, 59, 59}, 30, nullptr, nullptr, false},
    {"ColProfT3AnnuelPourHS", {32, 40, 50, 59, 59, 59, 59}, 30, nullptr, nullptr, false},
    {"ColProfA1", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfTotal1", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT1Disponible", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT3Disponible", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfTempDisponible", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfHSS", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfHSA", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfA2", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfHC", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT1Realise", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT2ThRealise", {50, 60, 70, 80, 80, 80, 80}, 30, "T2 r", "T2 r\xE9" "al.", true},
    {"ColProfT3Realise", {50, 60, 70, 80, 80, 80, 80}, 30, "T3", "T3", true},
    {"ColProfA1Realise", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfTotal1Realise", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfA2Realise", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfEcartT3", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT1Restant", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT2ThRestant", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfT3Restant", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfA1Restant", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfTotal1Restant", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfA2Restant", {50, 60, 70, 80, 80, 80, 80}, 30, nullptr, nullptr, false},
    {"ColProfFamille", {50, 60, 70, 80, 80, 80, 80}, 30, "SupConstFam.2", "SupConstFamille1", false},
    {"ColProfMHJ", {33, 37, 37, 45, 45, 45, 45}, 30, "SupConstMhj3", "SupConstMax_hor._jour4", false},
    {"ColProfMHH", {33, 37, 37, 45, 45, 45, 45}, 30, "SupConstMhh3", "SupColonMHHLong", false},
    {"ColProfApportAnnuel", {50, 60, 70, 80, 80, 80, 80}, 30, "SupColonApportAnnuelCourt", "SupConstApport_annuel2", false},
    {"ColProfOccAnnuel", {50, 60, 70, 80, 80, 80, 80}, 30, "SupColonOccAnnuelCourt", "SupColonOccAnnuelLong", false},
    {"ColProfPond", {50, 60, 70, 80, 80, 80, 80}, 30, "SupColonPondCourt", "SupColonPondLong", false},
    {"ColProfOccPond", {50, 60, 70, 80, 80, 80, 80}, 30, "SupColonOccPondCourt", "SupColonOccPondLong", false},
    {"ColProfEcartAnnuel", {50, 60, 70, 80, 80, 80, 80}, 30, "SupConstEcart1", "SupConstEcart_annuel2", false},
    {"ColProfOccPeriode", {50, 60, 70, 80, 80, 80, 80}, 30, "SupColonOccPeriodeCourt", "SupConstOcc._p\xE9riode4", false},
    {"ColProfNbJoursPresent", {32, 40, 50, 59, 59, 59, 59}, 30, "SupColonNbJoursPresentCourt", "SupConstNombre_de_jours_de_pr\xE9sence6", false},
    {"ColProfPresents", {475, 475, 475, 475, 475, 475, 475}, 60, "SupColonPresentsCourt", "SupConstSemaines_de_pr\xE9sence4", false},
    {"ColProfMotDePasse", {50, 60, 70, 80, 80, 80, 80}, 60, "SupColonMotDePasseCourt", "SupConstMot_de_passe3", false},
    {"ColProfT1Periode", {32, 40, 50, 59, 59, 59, 59}, 30, "T1", "T1", true},
    {"ColProfT2ThPeriode", {32, 40, 50, 59, 59, 59, 59}, 30, "T2 cv", "T2 conv.", true},
    {"ColProfT2ThRealisePeriode", {50, 60, 70, 80, 80, 80, 80}, 30, "T2 r", "T2 r\xE9" "al.", true},
    {"ColProfT3RealisePeriode", {50, 60, 70, 80, 80, 80, 80}, 30, "T3", "T3", true},
    {"ColProfProprietaire", {50, 50, 50, 50, 50, 50, 50}, 50, "SupColonProprioCourt", "SupConstProprioLong", false},
    {"ColProfMatiere", {150, 170, 205, 250, 250, 250, 250}, 60, "SupColonMatiereCourt", "SupConstMatieres1", false},
    {"ColProfVisible", {18, 22, 22, 30, 30, 30, 30}, 20, "SupColonVis", "SupColonVisible", false},
    {"ColProfIdentifiant", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonIdentifiantCourt", "SupConstIdentifiant", false},
};
// Identifiers and caption keys are independent and one cannot be built from the other: ColClasseHE
// (13) reads the keys SupColonHSCourt and SupColonHSLong. ColClasseEffectif, ColClasseEffSaisi and
// ColClasseEffCalcule share the same widths but are separate columns at 5, 6 and 7, told apart by
// identifier and captions only.
constexpr LigneColonneStatique kColonnesClasses[] = {
    {"ColClasseBidon", {40, 40, 40, 40, 40, 40, 40}, 40, nullptr, nullptr, false},
    {"ColClasseCode", {50, 60, 70, 80, 80, 80, 80}, 40, "SupConstCode1", "SupConstCode1", false},
    {"ColClasseNom", {150, 170, 205, 250, 250, 250, 250}, 100, "SupConstNom", "SupConstNom", false},
    {"ColClasseCursus", {45, 75, 85, 105, 105, 105, 105}, 40, "SupColonCursusCourt", "SupConstCursus1", false},
    {"ColClasseFamille", {75, 75, 85, 105, 105, 105, 105}, 50, "SupConstFam.2", "SupConstFamille1", false},
    {"ColClasseEffectif", {33, 37, 37, 45, 45, 45, 45}, 40, "SupConstEff.2", "SupConstEffectif1", false},
    {"ColClasseEffSaisi", {33, 37, 37, 45, 45, 45, 45}, 40, "SupColonEffSaisiCourt", "SupColonEffSaisiLong", false},
    {"ColClasseEffCalcule", {33, 37, 37, 45, 45, 45, 45}, 40, "SupColonEffEleveCourt", "SupColonEffEleveLong", false},
    {"ColClasseMHJ", {33, 37, 37, 45, 45, 45, 45}, 30, "SupConstMhj3", "SupConstMax_hor._jour4", false},
    {"ColClasseMHH", {33, 37, 37, 45, 45, 45, 45}, 30, "SupConstMhh3", "SupColonMHHLong", false},
    {"ColClasseOccAnnuel", {40, 42, 42, 50, 50, 50, 50}, 30, "SupColonOccAnnuelCourt", "SupColonOccAnnuelLong", false},
    {"ColClasseOccPeriode", {40, 42, 42, 50, 50, 50, 50}, 30, "SupColonOccPeriodeCourt", "SupConstOcc._p\xE9riode4", false},
    {"ColClasseCalendrier", {62, 72, 72, 80, 80, 80, 80}, 40, "SupColonCalendrierCourt", "SupConstCalendrier1", false},
    {"ColClasseHE", {33, 37, 37, 45, 45, 45, 45}, 30, "SupColonHSCourt", "SupColonHSLong", false},
    {"ColClasseNbJoursPresent", {32, 40, 50, 59, 59, 59, 59}, 40, "SupColonNbJoursPresentCourt", "SupConstNombre_de_jours_de_pr\xE9sence6", false},
    {"ColClassePresents", {475, 475, 475, 475, 475, 475, 475}, 475, "SupColonPresentsCourt", "SupConstSemaines_de_pr\xE9sence4", false},
    {"ColClasseLibelleLong", {270, 270, 300, 490, 490, 490, 490}, 100, "SupColonLibelleLongCourt", "SupConstLibell\xE9_long3", false},
    {"ColClasseProprietaire", {50, 50, 50, 50, 50, 50, 50}, 50, "SupColonProprioCourt", "SupConstProprioLong", false},
    {"ColClasseLiensEleve", {33, 37, 37, 45, 45, 45, 45}, 30, "SupColonLiens", "SupColonLiens", false},
    {"ColClasseVisible", {18, 22, 22, 30, 30, 30, 30}, 40, "SupColonVis", "SupColonVisible", false},
    {"ColClasseIdentifiant", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonIdentifiantCourt", "SupConstIdentifiant", false},
};
// Several caption keys are shared with other tables, for instance SupConstCode1 and
// SupColonProprioCourt, so changing the text behind such a key changes the heading in each list
// that uses it. ColGroupeNom gives the same key twice, which makes its short and long captions
// equal.
constexpr LigneColonneStatique kColonnesGroupes[] = {
    {"ColGroupeBidon", {40, 40, 40, 40, 40, 40, 40}, 40, nullptr, nullptr, false},
    {"ColGroupeCode", {40, 50, 60, 70, 70, 70, 70}, 60, "SupConstCode1", "SupConstCode1", false},
    {"ColGroupeNom", {100, 120, 155, 200, 200, 200, 200}, 160, "SupConstNom", "SupConstNom", false},
    {"ColGroupeOcc", {40, 40, 50, 59, 59, 59, 59}, 60, "SupConstOcc.2", "SupConstOccupation1", false},
    {"ColGroupeEffSaisi", {52, 52, 52, 52, 52, 52, 52}, 40, "SupColonEffSaisiCourt", "SupColonEffSaisiLong", false},
    {"ColGroupeEffCalcule", {52, 52, 52, 52, 52, 52, 52}, 40, "SupColonEffCalculeCourt", "SupColonEffCalculeLong", false},
    {"ColGroupeProprietaire", {50, 50, 50, 50, 50, 50, 50}, 50, "SupColonProprioCourt", "SupConstProprioLong", false},
    {"ColGroupeVisible", {18, 22, 22, 30, 30, 30, 30}, 40, "SupColonVis", "SupColonVisible", false},
    {"ColGroupeIdentifiant", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonIdentifiantCourt", "SupConstIdentifiant", false},
};
// The dummy row here is 0 pixels wide in each slot yet has a printed width of 16, while the
// dummies of the tables above are 40 pixels wide. A dummy therefore cannot be told by its width;
// EstIdentifiantBidon compares identifiers instead.
constexpr LigneColonneStatique kColonnesEleves[] = {
    {"ColEleveBidon", {0, 0, 0, 0, 0, 0, 0}, 16, nullptr, nullptr, false},
    {"ColEleveNom", {150, 150, 150, 150, 150, 150, 150}, 60, "SupColonNomCourt", "SupColonNomLong", false},
    {"ColElevePrenom", {150, 150, 150, 150, 150, 150, 150}, 60, "SupColonPrenomCourt", "SupColonPrenomLong", false},
    {"ColEleveNaissance", {65, 65, 65, 65, 65, 65, 65}, 60, "SupColonNaissanceCourt", "SupColonNaissanceLong", false},
    {"ColEleveSexe", {20, 20, 20, 20, 20, 20, 20}, 20, "SupColonSexeCourt", "SupColonSexeLong", false},
    {"ColEleveClasse", {150, 150, 150, 150, 150, 150, 150}, 60, "SupColonClasseCourt", "SupConstDiplomes2", false},
    {"ColEleveMajeur", {20, 20, 20, 20, 20, 20, 20}, 20, "SupColonMajeurCourt", "SupColonMajeurLong", false},
    {"ColEleveNoNation", {100, 100, 100, 100, 100, 100, 100}, 60, "SupColonNoNationCourt", "SupColonNoNationLong", false},
    {"ColEleveFamille", {75, 75, 85, 105, 105, 105, 105}, 60, "SupConstFam.2", "SupConstFamille1", false},
    {"ColEleveGroupes", {150, 150, 150, 150, 150, 150, 150}, 60, "SupColonGroupesCourt", "SupColonGroupesLong", false},
    {"ColEleveProprietaire", {50, 50, 50, 50, 50, 50, 50}, 50, "SupColonProprioCourt", "SupConstProprioLong", false},
    {"ColEleveVisible", {18, 22, 22, 30, 30, 30, 30}, 40, "SupColonVis", "SupColonVisible", false},
    {"ColEleveEmail", {80, 110, 130, 150, 150, 150, 150}, 80, "SupColonEmailCourt", "SupConstAdresse_mail2", false},
    {"ColEleveIdentifiant", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonIdentifiantCourt", "SupConstIdentifiant", false},
};
// Rows 0 to 11. The identifier says Eff for the column at 6 while its keys are SupConstCap.2 and
// the matching long one, so search by the identifier as it is spelled here, not by the caption.
constexpr LigneColonneStatique kColonnesSalles[] = {
    {"ColSalleBidon", {40, 40, 40, 40, 40, 40, 40}, 40, nullptr, nullptr, false},
    {"ColSalleCode", {50, 60, 70, 80, 80, 80, 80}, 50, "SupConstCode1", "SupConstCode1", false},
    {"ColSalleNom", {165, 175, 175, 190, 190, 190, 190}, 140, "SupConstNom", "SupConstNom", false},
    {"ColSalleSite", {75, 80, 80, 95, 95, 95, 95}, 120, "SupColonSiteCourt", "SupColonSiteLong", false},
    {"ColSalleLibelleLong", {205, 215, 215, 250, 250, 250, 250}, 170, "SupColonLibelleLongCourt", "SupConstLibell\xE9_long3", false},
    {"ColSalleFamille", {75, 75, 85, 105, 105, 105, 105}, 50, "SupConstFam.2", "SupConstFamille1", false},
    {"ColSalleEff", {28, 32, 32, 40, 40, 40, 40}, 30, "SupConstCap.2", "SupConstCapacit\xE9" "2", false},
    {"ColSalleNb", {18, 22, 22, 30, 30, 30, 30}, 30, "SupConstNb1", "SupConstNombre1", false},
    {"ColSalleOcc", {33, 37, 37, 45, 45, 45, 45}, 30, "SupConstOcc.2", "SupConstOccupation1", false},
    {"ColSalleAcces", {33, 37, 37, 45, 45, 45, 45}, 40, "SupConstAcc\xE8s2", "SupConstAcc\xE8s2", false},
    {"ColSalleVisible", {18, 22, 22, 30, 30, 30, 30}, 30, "SupColonVis", "SupColonVisible", false},
    {"ColSalleIdentifiant", {120, 130, 150, 170, 170, 170, 170}, 70, "SupColonIdentifiantCourt", "SupConstIdentifiant", false},
};
// The four service tables repeat the same column stems and differ by their last two letters, which
// keeps identifiers distinct between them: ColMatiereSM is found here only, and ColMatiereSP only
// in the next table. Their dummy rows are 0 wide on screen and in print.
constexpr LigneColonneStatique kColonnesServicesMatiere[] = {
    {"ColBidonSM", {0, 0, 0, 0, 0, 0, 0}, 0, nullptr, nullptr, false},
    {"ColFamilleSM", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstFam.2", "SupConstFamille1", false},
    {"ColMatiereSM", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstMat.2", "SupConstMati\xE8re2", false},
    {"ColProfesseurSM", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstEns.2", "SupConstEnseignant1", false},
    {"ColDiplomeSM", {70, 80, 90, 110, 110, 110, 110}, 40, "SupColonDiplomeC", "SupConstDiplome2", false},
    {"ColDureeEnseigneeSM", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstPlac\xE9s2", "SupConstPlac\xE9s2", false},
    {"ColDureeSurFeriesSM", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonSurFeriesC", "SupColonSurFeriesL", false},
    {"ColDureeNonPlacesSM", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonNonPlacesC", "SupConstNon_plac\xE9s3", false},
    {"ColDureePondereeSM", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstPond.2", "SupConstPond.2", false},
    {"ColDureeTotaleSM", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstTotal1", "SupConstTotal1", false},
};
// Positions do not carry over from the previous table: index 2 is ColProfesseurSP here but
// ColMatiereSM there, with the two columns swapped at 2 and 3. The duration columns do line up,
// from 5 to 9, and this table then adds ColApportSP (10) and ColEcartApportSP (11).
constexpr LigneColonneStatique kColonnesServicesEnseignant[] = {
    {"ColBidonSP", {0, 0, 0, 0, 0, 0, 0}, 0, nullptr, nullptr, false},
    {"ColFamilleSP", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstFam.2", "SupConstFamille1", false},
    {"ColProfesseurSP", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstEns.2", "SupConstEnseignant1", false},
    {"ColMatiereSP", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstMat.2", "SupConstMati\xE8re2", false},
    {"ColDiplomeSP", {70, 80, 90, 110, 110, 110, 110}, 40, "SupColonDiplomeC", "SupConstDiplome2", false},
    {"ColDureeEnseigneeSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstPlac\xE9s2", "SupConstPlac\xE9s2", false},
    {"ColDureeSurFeriesSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonSurFeriesC", "SupColonSurFeriesL", false},
    {"ColDureeNonPlacesSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonNonPlacesC", "SupConstNon_plac\xE9s3", false},
    {"ColDureePondereeSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstPond.2", "SupConstPond.2", false},
    {"ColDureeTotaleSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstTotal1", "SupConstTotal1", false},
    {"ColApportSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonApportDureeC", "SupColonApportDureeL", false},
    {"ColEcartApportSP", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonApportEcartC", "SupColonApportEcartL", false},
};
// ColComposanteSC at 3 exists in this service table only and pushes the durations one place down,
// so the placed duration is at 6 instead of 5. There is no weighted duration, which brings the
// total back to 9, as in the two tables before.
constexpr LigneColonneStatique kColonnesServicesClasse[] = {
    {"ColBidonSC", {0, 0, 0, 0, 0, 0, 0}, 0, nullptr, nullptr, false},
    {"ColFamilleSC", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstFam.2", "SupConstFamille1", false},
    {"ColDiplomeSC", {70, 80, 90, 110, 110, 110, 110}, 40, "SupColonDiplomeC", "SupConstDiplome2", false},
    {"ColComposanteSC", {70, 80, 90, 110, 110, 110, 110}, 40, "SupColonPartieC", "SupConstTd/option4", false},
    {"ColMatiereSC", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstMat.2", "SupConstMati\xE8re2", false},
    {"ColProfesseurSC", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstEns.2", "SupConstEnseignant1", false},
    {"ColDureeEnseigneeSC", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstPlac\xE9s2", "SupConstPlac\xE9s2", false},
    {"ColDureeSurFeriesSC", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonSurFeriesC", "SupColonSurFeriesL", false},
    {"ColDureeNonPlacesSC", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonNonPlacesC", "SupConstNon_plac\xE9s3", false},
    {"ColDureeTotaleSC", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstTotal1", "SupConstTotal1", false},
};
// ColNonPlacesSS lacks the "Duree" found in ColDureeNonPlacesSM and its counterparts. An
// identifier assembled from the pattern of the other tables would miss this row, and the index
// search would answer 0.
constexpr LigneColonneStatique kColonnesServicesSalle[] = {
    {"ColBidonSS", {0, 0, 0, 0, 0, 0, 0}, 0, nullptr, nullptr, false},
    {"ColFamilleSS", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstFam.2", "SupConstFamille1", false},
    {"ColSalleSS", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstSalle1", "SupConstSalle1", false},
    {"ColMatiereSS", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstMat.2", "SupConstMati\xE8re2", false},
    {"ColProfesseurSS", {70, 80, 90, 110, 110, 110, 110}, 40, "SupConstEns.2", "SupConstEnseignant1", false},
    {"ColDiplomeSS", {70, 80, 90, 110, 110, 110, 110}, 40, "SupColonDiplomeC", "SupConstDiplome2", false},
    {"ColDureeEnseigneeSS", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstPlac\xE9s2", "SupConstPlac\xE9s2", false},
    {"ColNonPlacesSS", {60, 60, 60, 70, 70, 70, 70}, 40, "SupColonNonPlacesC", "SupConstNon_plac\xE9s3", false},
    {"ColDureeTotaleSS", {60, 60, 60, 70, 70, 70, 70}, 40, "SupConstTotal1", "SupConstTotal1", false},
};

// Pairs each screen kind with its rows; the span takes its length from the array, so a row added
// to a table is picked up without a change here. The order is that of the catalogue, not of the
// kind numbers: entry 0 is kind 14 and entry 1 is kind 0. Kind divided by two is therefore not a
// valid index into this array. Each even kind from 0 to 22 must appear once, as a second entry for
// a kind would never be reached by the look-up.
constexpr TableColonnesStatiques kTablesColonnesStatiques[] = {
    {GenreListeCours, kColonnesCours},
    {GenreListeMatieres, kColonnesMatieres},
    {GenreListeModules, kColonnesModules},
    {GenreListeEnseignants, kColonnesEnseignants},
    {GenreListeClasses, kColonnesClasses},
    {GenreListeGroupes, kColonnesGroupes},
    {GenreListeEleves, kColonnesEleves},
    {GenreListeSalles, kColonnesSalles},
    {GenreListeServicesMatiere, kColonnesServicesMatiere},
    {GenreListeServicesEnseignant, kColonnesServicesEnseignant},
    {GenreListeServicesClasse, kColonnesServicesClasse},
    {GenreListeServicesSalle, kColonnesServicesSalle},
};

// Linear search shared by the index functions. The answer 0 is ambiguous, as it means either the
// dummy row or no match; a caller that must tell them apart uses EstColonneStatique or
// EstIdentifiantBidon. If an identifier stood twice in a table, the first row would win.
uint8_t IndiceDansTableColonnes(std::span<const LigneColonneStatique> lignes, const std::string& identifiant) {
  // Only the sought text is cut, not the table's. A row whose identifier exceeded 30 characters
  // could thus never match; the longest at present, ColCoursDureePlaceeSurPeriode, has 29. An
  // empty identifier stays empty and ends in 0, since no row has an empty name.
  const std::string cherche = identifiant.substr(0, 30);
  // The index is narrowed to eight bits, which is exact as long as a table has at most 256 rows;
  // row 256 would come back as 0. The longest table stops at 63.
  for (size_t i = 0; i < lignes.size(); ++i)
    if (cherche == lignes[i].Identifiant) return static_cast<uint8_t>(i);
  return 0;
}

}  // namespace

// Gives a view of the master array, not a copy. Walking it from front to back yields the tables in
// catalogue order.
std::span<const TableColonnesStatiques> TablesColonnesStatiques() { return kTablesColonnesStatiques; }

// Accepts both members of a pair, so the printed list gets the same rows as the screen list and
// the caller picks the screen or the printed width from each row.
std::span<const LigneColonneStatique> ColonnesStatiquesDuGenre(TypeGenreListe genre) {
  // The kind is unsigned, so this one upper bound is the whole range check. Callers see an unknown
  // kind as a table without rows, and a loop over the result simply does nothing.
  if (genre >= kNombreGenresListe) return {};
  // Clearing the lowest bit turns a printed kind into its screen kind, the only one stored: 15
  // becomes 14 and finds the courses, while 14 stays 14.
  for (const TableColonnesStatiques& t : kTablesColonnesStatiques)
    if (t.Genre == (genre & ~1)) return t.Lignes;
  // Not reached while the master array covers each even kind below 24. It would be if the number
  // of kinds were raised without adding the new pair's table.
  return {};
}

// Each of these functions is bound to one table, so the caller chooses by list and passes no kind.
// "ColCoursMatiere" gives 12 here; "ColMatiereCode", which belongs to the subjects, gives 0.
uint8_t IndiceColonneCours(const std::string& i) { return IndiceDansTableColonnes(kColonnesCours, i); }
uint8_t IndiceColonneMatiere(const std::string& i) { return IndiceDansTableColonnes(kColonnesMatieres, i); }
// The whole identifier must match, not a prefix: "ColProfT1" gives 10 and is not confused with
// ColProfT1MaxHebdo (15) or ColProfT1Annuel (17).
uint8_t IndiceColonneEnseignant(const std::string& i) { return IndiceDansTableColonnes(kColonnesEnseignants, i); }
uint8_t IndiceColonneClasse(const std::string& i) { return IndiceDansTableColonnes(kColonnesClasses, i); }
uint8_t IndiceColonneGroupe(const std::string& i) { return IndiceDansTableColonnes(kColonnesGroupes, i); }
uint8_t IndiceColonneEleve(const std::string& i) { return IndiceDansTableColonnes(kColonnesEleves, i); }
uint8_t IndiceColonneSalle(const std::string& i) { return IndiceDansTableColonnes(kColonnesSalles, i); }
// The service functions need the identifier with its own ending: "ColDiplomeSM" gives 4 here,
// while "ColDiplomeSC" gives 0 here and 2 in IndiceColonneServiceClasse.
uint8_t IndiceColonneServiceMatiere(const std::string& i) { return IndiceDansTableColonnes(kColonnesServicesMatiere, i); }
uint8_t IndiceColonneServiceEnseignant(const std::string& i) {
  return IndiceDansTableColonnes(kColonnesServicesEnseignant, i);
}
uint8_t IndiceColonneServiceClasse(const std::string& i) { return IndiceDansTableColonnes(kColonnesServicesClasse, i); }
uint8_t IndiceColonneServiceSalle(const std::string& i) { return IndiceDansTableColonnes(kColonnesServicesSalle, i); }

// Inverse of IndiceColonneEnseignant for indices 0 to 63: 10 gives "ColProfT1", which gives 10
// again. Index 0 gives "ColProfBidon", so a search that missed comes back as the dummy's name, not
// as an empty string.
std::string IdentifiantColonneEnseignant(int32_t indice) {
  // The parameter is signed, so negatives are refused explicitly. The size is cast to the same
  // signed type; compared as unsigned, a negative index would turn into a huge value. With 64
  // rows, 63 is the last index accepted and 64 gives an empty string.
  if (indice < 0 || indice >= static_cast<int32_t>(std::size(kColonnesEnseignants))) return {};
  return kColonnesEnseignants[indice].Identifiant;
}

// Settles the case the index functions leave open, since a miss is false here instead of 0. The
// dummy row counts as a static column: "ColCoursBidon" is true for kinds 14 and 15, and false for
// kind 0, whose table does not hold it.
bool EstColonneStatique(TypeGenreListe genre, const std::string& identifiant) {
  // Must stay the same cut as in IndiceDansTableColonnes; with different lengths, the two could
  // disagree on whether a long identifier is in the table.
  const std::string cherche = identifiant.substr(0, 30);
  for (const LigneColonneStatique& l : ColonnesStatiquesDuGenre(genre))
    if (cherche == l.Identifiant) return true;
  return false;
}

// Looks at the first row of each table whatever the kind, because the dummies follow no single
// spelling: ColCoursBidon, but ColBidonSM.
bool EstIdentifiantBidon(const std::string& identifiant) {
  // Reading row 0 without a size check relies on no table being empty and on the dummy staying
  // first. A real column moved to row 0 would be taken for the dummy, and would also share the
  // index 0 that stands for a miss.
  for (const TableColonnesStatiques& t : kTablesColonnesStatiques)
    if (identifiant == t.Lignes[0].Identifiant) return true;
  return false;
}

}  // namespace colonnes
