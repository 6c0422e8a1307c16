/*
 * Runs the print settings dialog of the planning displays: it fills the controls from one slot of
 * the print record `p_`, reacts to the user's clicks and edits, and writes the controls back to
 * the same slot. The constructor declares the controls by name, and the other methods look them up
 * by those names, so a renamed control has to be changed everywhere. `Montrer` works out the slot
 * in `GenreImpressionPlanning`, and `AffecterLesValeurs` and `Fermer` then index the record with
 * it. In between, `Clic` and `Change` dispatch on the control's name and keep the dependent boxes
 * and the page preview `Maquette` in step. The content boxes are the exception to the slot rule: a
 * table ties them to fixed elements of the record.
 */
#include "reports/legacy/EcrPlann.h"

#include <algorithm>

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

using P = TypeParametresImpressionPlannings;

// A content box, the row it edits and the element it writes: a "hide" row loads the box unchecked
// when set, a short-label row loads its long button unchecked when set.
struct TBoite {
  // Has to match a name declared in `Declarer`. The suffixes count too: a name ending in "Long"
  // also drives its short-label partner when the values are loaded, and one ending in "Site" is
  // hidden when sites are not in use.
  const char* Nom;
  // Pointer to a member row of the record, so that one loop can load the boxes and one loop can
  // save them, whatever row they belong to.
  TRangeeBooleens P::*Champ;
  // Element 0 serves the teachers' box, 1 the diploma, "TD", option and course source boxes, 2 the
  // rooms' box. It does not follow `GenreImpressionPlanning`: the general display, slot 3, edits
  // the same three elements as the family displays, so a content choice made in one is found again
  // in the other.
  int32_t Element;
};

// `AffecterLesValeurs` and `Fermer` both walk this table and both negate, so a row added here is
// loaded and saved without further code. With `SansSallesProf[0]` set, "ContenirProfSalle" loads
// unchecked, and saving it unchecked sets the row again. The long/short pairs for the diploma
// label are left out because they load from `LibelleLongDiplome`, which has the opposite sense.
constexpr TBoite kBoites[] = {
    // Teachers' box.
    {"ContenirProfClasse", &P::SansLibelleDiplomeProf, 0}, {"ContenirProfClasse1", &P::SansCodeDiplomeProf, 0},
    {"ContenirProfSalle", &P::SansSallesProf, 0},          {"ContenirProfMatiere", &P::SansLibelleMatiereProf, 0},
    {"ContenirProfMatiere1", &P::SansCodeMatiereProf, 0},  {"ContenirProfMatiereLong", &P::LibelleCourtMatiereProf, 0},
    {"ContenirProfPond", &P::SansPonderationProf, 0},      {"ContenirProfTypo", &P::SansTypologieProf, 0},
    {"ContenirProfMemo", &P::SansMemoProf, 0},             {"ContenirProfSite", &P::SansSitesProf, 0},
    // Diplomas' box.
    {"ContenirClasseProf", &P::SansProfesseursClasse, 1},  {"ContenirClasseCivProf", &P::SansCiviliteClasse, 1},
    {"ContenirClassePrenomProf", &P::SansPrenomClasse, 1}, {"ContenirClasseCodeProf", &P::SansCodeProfesseursClasse, 1},
    {"ContenirClassePond", &P::SansPonderationClasse, 1},  {"ContenirClasseTD", &P::SansTDClasse, 1},
    {"ContenirClasseSalle", &P::SansSallesClasse, 1},      {"ContenirClasseMatiere", &P::SansLibelleMatiereClasse, 1},
    {"ContenirClasseMatiere1", &P::SansCodeMatiereClasse, 1}, {"ContenirClasseMatiereLong", &P::LibelleCourtMatiereClasse, 1},
    {"ContenirClasseGroupe", &P::SansRegroupementsClasse, 1}, {"ContenirClasseOpt", &P::SansOptionsClasse, 1},
    {"ContenirClasseTypo", &P::SansTypologieClasse, 1},    {"ContenirClasseMemo", &P::SansMemoClasse, 1},
    {"ContenirClasseSite", &P::SansSitesClasse, 1},
    // "TD" box.
    {"ContenirTDProf", &P::SansProfesseursTD, 1},       {"ContenirTDCivProf", &P::SansCiviliteTD, 1},
    {"ContenirTDPrenomProf", &P::SansPrenomTD, 1},      {"ContenirTDCodeProf", &P::SansCodeProfesseursTD, 1},
    {"ContenirTDDip", &P::SansLibelleDiplomeTD, 1},     {"ContenirTDSalle", &P::SansSallesTD, 1},
    {"ContenirTDMatiere", &P::SansLibelleMatiereTD, 1}, {"ContenirTDMatiere1", &P::SansCodeMatiereTD, 1},
    {"ContenirTDMatiereLong", &P::LibelleCourtMatiereTD, 1}, {"ContenirTDPond", &P::SansPonderationTD, 1},
    {"ContenirTDGroupe", &P::SansRegroupementsTD, 1},   {"ContenirTDTypo", &P::SansTypologieTD, 1},
    {"ContenirTDMemo", &P::SansMemoTD, 1},              {"ContenirTDSite", &P::SansSitesTD, 1},
    // Options box.
    {"ContenirOptProf", &P::SansProfesseursOpt, 1},       {"ContenirOptCivProf", &P::SansCiviliteOpt, 1},
    {"ContenirOptPrenomProf", &P::SansPrenomOpt, 1},      {"ContenirOptCodeProf", &P::SansCodeProfesseursOpt, 1},
    {"ContenirOptDip", &P::SansLibelleDiplomeOpt, 1},     {"ContenirOptSalle", &P::SansSallesOpt, 1},
    {"ContenirOptMatiere", &P::SansLibelleMatiereOpt, 1}, {"ContenirOptMatiere1", &P::SansCodeMatiereOpt, 1},
    {"ContenirOptMatiereLong", &P::LibelleCourtMatiereOpt, 1}, {"ContenirOptPond", &P::SansPonderationOpt, 1},
    {"ContenirOptGroupe", &P::SansRegroupementsOpt, 1},   {"ContenirOptTypo", &P::SansTypologieOpt, 1},
    {"ContenirOptMemo", &P::SansMemoOpt, 1},              {"ContenirOptSite", &P::SansSitesOpt, 1},
    // Course sources.
    {"ContenirCoursOpt", &P::SansCoursOptions, 1},        {"ContenirCoursTD", &P::SansCoursTD, 1},
    {"ContenirCoursDiplome", &P::SansCoursDiplome, 1},    {"ContenirCoursDip", &P::SansCoursDiplomeTD, 1},
    {"ContenirCoursDip1", &P::SansCoursDiplomeOptions, 1}, {"ContenirCoursTDLien", &P::SansCoursLiesTD, 1},
    {"ContenirCoursOptLien", &P::SansCoursLiesOptions, 1},
    // Rooms' box.
    {"ContenirSalleProf", &P::SansProfesseursSalle, 2},       {"ContenirSalleCivProf", &P::SansCiviliteSalle, 2},
    {"ContenirSallePrenomProf", &P::SansPrenomSalle, 2},      {"ContenirSalleCodeProf", &P::SansCodeProfesseursSalle, 2},
    {"ContenirSalleClasse", &P::SansLibelleDiplomeSalle, 2},  {"ContenirSalleClasse1", &P::SansCodeDiplomeSalle, 2},
    {"ContenirSalleMatiere", &P::SansLibelleMatiereSalle, 2}, {"ContenirSalleMatiere1", &P::SansCodeMatiereSalle, 2},
    {"ContenirSalleMatiereLong", &P::LibelleCourtMatiereSalle, 2}, {"ContenirSallePond", &P::SansPonderationSalle, 2},
    {"ContenirSalleTypo", &P::SansTypologieSalle, 2},         {"ContenirSalleMemo", &P::SansMemoSalle, 2}};


// Monday first. Day number d, from 1 to 7, is found at index d - 1, here as in `ImprimerJour(d)`
// and the open-day mask, so the order must not change.
constexpr const char* kJours[] = {"LundiPlanning", "MardiPlanning", "MercrediPlanning", "JeudiPlanning",
                                  "VendrediPlanning", "SamediPlanning", "DimanchePlanning"};
// Caption keys in the same order as `kJours`; the two arrays are read with one index.
constexpr const char* kClesJours[] = {"SupConstLundi", "SupConstMardi", "SupConstMercredi", "SupConstJeudi",
                                      "SupConstVendredi", "SupConstSamedi", "SupConstDimanche"};

}  // namespace

TLogiqueImprimerPlannings::TLogiqueImprimerPlannings(TContexteDialogueAncien contexte)
    : TLogiqueDialogueAncien(std::move(contexte)) {
  // The controls have to exist before `Creer` and `Montrer` run, since both reach them by name
  // through `C`.
  Declarer();
}

// Builds the four tabs, "#0" to "#3", as groups inside "Onglets", each group being declared before
// the controls that name it as their parent. Only structure and captions are set here; states and
// values come later from `AffecterLesValeurs`.
void TLogiqueImprimerPlannings::Declarer() {
  using K = TGenreControle;
  // The accented letter is written as the single byte 0xE9. Further down, some keys are cut into
  // two literals, as in "\xE9" "2": a hexadecimal escape takes in all the hex digits that follow
  // it, so without the cut the digit, or a letter from a to f, would become part of the escape.
  const char* kLong3 = "SupConstLibell\xE9_long3";
  const char* kCourt3 = "SupConstLibell\xE9_court3";

  DeclarerCadre("GroupBox12", "BtnImprimerPlanning", "BtnConfigurer", "CancelBtn");

  // Content: days, layout of blocks, page titles, content of the course blocks.
  DeclarerGroupe("#0", "SupConstContenu1", "Onglets", 2);
  DeclarerGroupe("GroupBoxJoursAImprimer", "SupConstJours_\xE0_imprimer4", "#0", 4);
  for (int i = 0; i < 7; ++i) Ajouter(K::Case, kJours[i], kClesJours[i], "GroupBoxJoursAImprimer");
  DeclarerGroupe("GroupBoxDisposition", "EcrPlannDisposition", "#0", 2);
  Ajouter(K::Radio, "RadioButtonDispo1", "EcrPlannUnJourParPage", "GroupBoxDisposition", "Dispo");
  Ajouter(K::Radio, "JourParPage", "EcrPlannJoursParPage", "GroupBoxDisposition", "Dispo");
  DeclarerCases("GroupBoxDisposition", {{"UnTableau", "EcrPlannUnTableau"}});
  Ajouter(K::Etiquette, "LabelVide", "", "GroupBoxDisposition");
  Ajouter(K::Etiquette, "LabelNombreDeBlocsParPage", "EcrPlannNBBlocsParPage", "GroupBoxDisposition");
  // Loading and saving convert this list by position, not by text: 4 blocks is `Item` 3. The
  // entries therefore have to run from 1 upwards without gaps. The same holds for "BoxNbRessource"
  // and the three font size lists.
  Ajouter(K::Liste, "NbBloc", "", "GroupBoxDisposition").Elements = Nombres(6);
  Ajouter(K::Etiquette, "LabelNbrDeRessourcesParBloc", "EcrPlannNbResParBloc", "GroupBoxDisposition");
  Ajouter(K::Liste, "BoxNbRessource", "", "GroupBoxDisposition").Elements = Nombres(64);
  DeclarerCases("GroupBoxDisposition", {{"CheckBoxSautPageDiplome", "EcrPlannSautPageChaqueDiplome"}});
  DeclarerGroupe("GroupBoxTitreDePage", "SupConstNomDeRessource", "#0", 3);
  DeclarerCases("GroupBoxTitreDePage", {{"CheckBoxCode", "SupConstCode1"}, {"CheckBoxNom", "SupConstNom"}, {"CheckBoxLibelleLong", kLong3}});
  DeclarerGroupe("GroupBoxTitreDePageGeneral", "SupConstNomDeRessource", "#0", 4);
  // The caption is composed here because a colon follows the translated word, so no key is passed.
  // The diploma and room labels below do the same.
  Ajouter(K::Etiquette, "LabelProf", "", "GroupBoxTitreDePageGeneral").Texte = TraduireCle("SupConstEnseignants1") + " :";
  DeclarerCases("GroupBoxTitreDePageGeneral", {{"CheckBoxGenCodeProf", "SupConstCode1"}, {"CheckBoxGenNomProf", "SupConstNom1"}});
  Ajouter(K::Etiquette, "LabelVideProf", "", "GroupBoxTitreDePageGeneral");
  Ajouter(K::Etiquette, "LabelDiplome", "", "GroupBoxTitreDePageGeneral").Texte = TraduireCle("SupConstDiplomes2") + " :";
  DeclarerCases("GroupBoxTitreDePageGeneral", {{"CheckBoxGenCodeDip", "SupConstCode1"}, {"CheckBoxGenNomDip", "SupConstNom"},
                                       {"CheckBoxGenLibelleLongDip", kLong3}});
  Ajouter(K::Etiquette, "LabelSalle", "", "GroupBoxTitreDePageGeneral").Texte = TraduireCle("SupConstSalles1") + " :";
  DeclarerCases("GroupBoxTitreDePageGeneral", {{"CheckBoxGenCodeSalle", "SupConstCode1"}, {"CheckBoxGenNomSalle", "SupConstNom"}});
  DeclarerCases("#0", {{"CheckBoxTitreDate", "SupPrOrzDatePeriodeImpression"}});

  DeclarerGroupe("ContenuProfesseurs", "EcrpparmInfosCoursEnseignants", "#0", 4);
  DeclarerCases("ContenuProfesseurs", {{"ContenirProfMatiere", "SupConstLibelleMatiere"}});
  // Declares the two buttons of a long/short pair under the name of the long one. `Clic` answers
  // to the partner as "ContenirProfMatiereCourt", and loading finds it through `NomCourt`.
  DeclarerPaire("ContenuProfesseurs", "ContenirProfMatiereLong", kLong3, kCourt3);
  DeclarerCases("ContenuProfesseurs", {{"ContenirProfMatiere1", "SupConstCodeMatiere"}, {"ContenirProfClasse", "SupConstLibelleDiplome"}});
  DeclarerPaire("ContenuProfesseurs", "ContenirProfClasseLong", kLong3, kCourt3);
  DeclarerCases("ContenuProfesseurs", {{"ContenirProfClasse1", "EcrPlannCodeDiplomes"}, {"ContenirProfSalle", "SupConstSalles1"},
                               {"ContenirProfPond", "SupConstPond\xE9rations2"}, {"ContenirProfTypo", "SupConstTypologie1"},
                               {"ContenirProfMemo", "SupConstM\xE9mo2"}, {"ContenirProfSite", "SupConstSites"}});
  DeclarerGroupe("ContenuClasses", "SupConstContenu_des_orz5", "#0", 4);
  // Declares one column of content boxes for diplomas, "TD" or options. Control names are
  // assembled from the prefix `p`, so "TD" gives "ContenirTDProf" and "ContenirTDMatiereLong", and
  // they have to agree with the names spelled out in `kBoites`. A search for the full name will
  // not find the declaration.
  const auto information = [&](const std::string& boite, const char* cle, const std::string& p, bool diplome) {
    DeclarerGroupe(boite, cle, "ContenuClasses", 1);
    DeclarerCases(boite, {{"Contenir" + p + "Prof", "SupConstEnseignants1"}, {"Contenir" + p + "CivProf", "SupConstCivilit\xE9" "2"},
                  {"Contenir" + p + "PrenomProf", "SupConstPr\xE9nom2"}, {"Contenir" + p + "CodeProf", "SupConstCodeProfesseurs"}});
    // A diploma's own column has no diploma box; it gets the "TD" and options boxes below instead.
    // Those two are spelled out in full because only the "Classe" column has them.
    if (!diplome) DeclarerCases(boite, {{"Contenir" + p + "Dip", "SupConstDiplomes2"}});
    DeclarerCases(boite, {{"Contenir" + p + "Salle", "SupConstSalles1"}, {"Contenir" + p + "Matiere", "SupConstLibelleMatiere"}});
    DeclarerPaire(boite, "Contenir" + p + "MatiereLong", "EcrPrLdeLong", "EcrPrLdeCourt");
    DeclarerCases(boite, {{"Contenir" + p + "Matiere1", "SupConstCodeMatiere"}, {"Contenir" + p + "Pond", "SupConstPond\xE9rations2"},
                  {"Contenir" + p + "Groupe", "SupConstRegroupements1"}, {"Contenir" + p + "Typo", "SupConstTypologie1"},
                  {"Contenir" + p + "Memo", "SupConstM\xE9mo2"}});
    if (diplome) DeclarerCases(boite, {{"ContenirClasseTD", "SupConstTds2"}, {"ContenirClasseOpt", "SupConstOptions1"}});
    DeclarerCases(boite, {{"Contenir" + p + "Site", "SupConstSites"}});
  };
  information("GroupBoxInformationDiplome", "SupConstDiplomes2", "Classe", true);
  information("GroupBoxInformationTD", "SupConstTd2", "TD", false);
  information("GroupBoxInformationOption", "SupConstOptions1", "Opt", false);
  // These boxes choose where the courses come from, and some of them govern boxes in the three
  // columns above: `Clic` makes "ContenirClasseOpt" follow "ContenirCoursOpt", and "ContenirTDDip"
  // follow "ContenirCoursDip" or "ContenirCoursTDLien".
  DeclarerGroupe("GroupBoxSourcesCours", "SupConstDiplome2", "ContenuClasses", 1);
  DeclarerCases("GroupBoxSourcesCours", {{"ContenirCoursDiplome", "SupConstCours_du_dipl\xF4me4"},
                                 {"ContenirCoursOpt", "SupConstCours_des_options3"},
                                 {"ContenirCoursTD", "SupConstCours_des_tds5"},
                                 {"ContenirCoursDip", "SupConstCours_du_dipl\xF4me4"},
                                 {"ContenirCoursTDLien", "SupConstAvecCoursTdsOptionsLies"},
                                 {"ContenirCoursDip1", "SupConstCours_du_dipl\xF4me4"},
                                 {"ContenirCoursOptLien", "SupConstAvecCoursTdsOptionsLies"}});
  DeclarerGroupe("ContenuSalles", "EcrPlannContenuSalles", "#0", 4);
  DeclarerCases("ContenuSalles", {{"ContenirSalleProf", "SupConstEnseignants1"}, {"ContenirSalleCivProf", "SupConstCivilit\xE9" "2"},
                          {"ContenirSallePrenomProf", "SupConstPr\xE9nom2"}, {"ContenirSalleCodeProf", "SupConstCodeProfesseurs"},
                          {"ContenirSalleClasse", "SupConstLibelleDiplome"}});
  DeclarerPaire("ContenuSalles", "ContenirSalleClasseLong", kLong3, kCourt3);
  DeclarerCases("ContenuSalles", {{"ContenirSalleClasse1", "EcrPlannCodeDiplomes"}, {"ContenirSalleMatiere", "SupConstLibelleMatiere"}});
  DeclarerPaire("ContenuSalles", "ContenirSalleMatiereLong", kLong3, kCourt3);
  DeclarerCases("ContenuSalles", {{"ContenirSalleMatiere1", "SupConstCodeMatiere"}, {"ContenirSallePond", "SupConstPond\xE9rations2"},
                          {"ContenirSalleTypo", "SupConstTypologie1"}, {"ContenirSalleMemo", "SupConstM\xE9mo2"}});

  // Page set-up.
  DeclarerGroupe("#1", "SupConstMise_en_page3", "Onglets", 2);
  DeclarerGroupe("OrientationPlanning", "SupConstOrientation1", "#1", 2);
  Ajouter(K::Bascule, "BtnPortraitPlanning", "SupConstPortrait1", "OrientationPlanning", "Format");
  Ajouter(K::Bascule, "BtnPaysagePlanning", "SupConstPaysage1", "OrientationPlanning", "Format");
  Ajouter(K::Etiquette, "Label17", "SupConstAxes1", "OrientationPlanning");
  Ajouter(K::Etiquette, "LabelVideAxes", "", "OrientationPlanning");
  Ajouter(K::Bascule, "BtnEColonnePlanning", "EcrPlannRessourcesEnColonnes", "OrientationPlanning", "Axes");
  Ajouter(K::Bascule, "BtnEnLignePlanning", "EcrPlannRessourcesEnLignes", "OrientationPlanning", "Axes");
  DeclarerGroupe("GroupBoxMarges", "EcrPlannMarges", "#1", 4);
  DeclarerMarges("GroupBoxMarges");
  Ajouter(K::Etiquette, "LabelLegendesDeLignes", "EcrPlannLegendesLignes", "GroupBoxMarges");
  Ajouter(K::Saisie, "EditTailleNoms", "", "GroupBoxMarges");
  DeclarerGroupe("GroupBoxApercu", "SupConstAper\xE7u2", "#1", 1);
  Ajouter(K::Maquette, "Maquette", "", "GroupBoxApercu");
  DeclarerGroupe("BoxPiedDePage", "SupConstPied_de_page3", "#1", 1);
  Ajouter(K::Memo, "PieddePage", "", "BoxPiedDePage");

  // Font and hours.
  DeclarerGroupe("#2", "SupConstPolice1", "Onglets", 2);
  DeclarerGroupe("Polices", "SupConstPolice1", "#2", 2);
  Ajouter(K::Liste, "NomDuFont", "", "Polices");
  Ajouter(K::Etiquette, "LabelVidePolice", "", "Polices");
  Ajouter(K::Etiquette, "LabelTailles", "EcrPlannTaille", "Polices");
  Ajouter(K::Etiquette, "LabelVideTailles", "", "Polices");
  Ajouter(K::Etiquette, "LabelStandard", "EcrPlannStandard", "Polices");
  Ajouter(K::Liste, "TailleStandard", "", "Polices").Elements = Nombres(20);
  Ajouter(K::Etiquette, "LabelMinimale", "EcrPlannMinimale", "Polices");
  Ajouter(K::Liste, "TailleMinimale", "", "Polices").Elements = Nombres(20);
  Ajouter(K::Etiquette, "LabelLegendesDe", "EcrPlannLegendesLignes", "Polices");
  Ajouter(K::Liste, "TailleDuNom", "", "Polices").Elements = Nombres(20);
  DeclarerGroupe("GroupBox11", "SupConstOptions_de_la_priorit\xE9" "5", "#2", 1);
  DeclarerPriorite("GroupBox11", "SupConstLa_qualit\xE9" "3");
  DeclarerGroupe("DebutHeureBox", "EcrPlannPlageHoraire", "#2", 4);
  Ajouter(K::Etiquette, "Label24", "EcrPlannDepuis", "DebutHeureBox");
  Ajouter(K::Liste, "DebutHeure", "", "DebutHeureBox");
  Ajouter(K::Etiquette, "Label23", "EcrPlannJusqua", "DebutHeureBox");
  Ajouter(K::Liste, "FinHeure", "", "DebutHeureBox");

  // Options.
  DeclarerGroupe("#3", "SupConstOptions1", "Onglets", 2);
  DeclarerGroupe("GroupBox7", "SupConstOptions_des_cours3", "#3", 1);
  DeclarerCases("GroupBox7", {{"Indispo", "SupConstImprimer_les_indisponibilit\xE9s4"},
                      {"GrillesSur", "SupConstImprimer_la_grille_horaire_en_fond6"},
                      {"HoraireDetaille1", "SupConstLibell\xE9s_horaires_sur_la_grille6"},
                      {"HoraireDebutFin1", "SupConstHoraires_de_d\xE9" "but_et_fin_dans_le_cours9"},
                      {"LesDates", "SupConstPr\xE9" "ciser_les_dates_dans_le_cours7"}});
  DeclarerGroupe("GroupBox9", "SupConstOptions_dent\xEAte3", "#3", 1);
  DeclarerCases("GroupBox9", {{"DateEtHoraire", "SupConstDate_et_heure_dimpression4"}, {"NumeroDePage", "SupConstNum\xE9roter_les_pages4"},
                      {"NumeroDeLaSemaine", "SupConstNum\xE9ro_de_la_semaine5"}});
  DeclarerGroupe("Label1", "SupConstCouleur_des_cours3", "#3", 1);
  DeclarerCouleurs("Label1");
}

// Prepares what does not depend on the slot: the weeks, the calendar and the choice of resources.
// The slot itself is only settled in `Montrer`, which sets the visibility of the page-break box
// again once it is known.
void TLogiqueImprimerPlannings::Creer() {
  FixerIndiceParametresGrilles(Contexte);
  FixerIndiceParametresPlannings(Contexte);
  // The printed weeks start as those the context considers, and the edited weeks start as a copy
  // of the printed ones, so the first assignment has to come first.
  SemainesImprimees = Contexte.SemainesConsiderees;
  SemainesEditees = SemainesImprimees;
  CalendrierEdite = Contexte.Calendrier;
  FixerIndiceParametresGrilles(Contexte);
  FixerIndiceParametresPlannings(Contexte);
  C("CheckBoxSautPageDiplome").Visible = GenreImpressionPlanning == 1;

  const bool aucun = !Contexte.AffichagePlanning && !Contexte.AffichagePlanningHebdomadaire;
  // The selection, extraction and total buttons appear in two cases: no planning display is open
  // and the program is not in service mode, or a planning display shows one kind of data. With
  // only the weekly display open, both halves are false and the buttons stay hidden.
  const bool boutons = (aucun && !Contexte.ModeServices) || (Contexte.AffichagePlanning && Contexte.GenreDonnees != 0);
  for (const char* b : {"RadioBtnSelection", "RadioBtnExtraction", "RadioBtnTotalite", "NbSelection", "NbExtraction", "NbTout"})
    C(b).Visible = boutons;
  // A planning display with data kind 0 offers no choice of resources: the whole group is hidden
  // and the choice is fixed at 2, without asking `AppliquerChoixRessources`.
  if (Contexte.AffichagePlanning && Contexte.GenreDonnees == 0) {
    C("GroupBoxChoix").Visible = false;
    ChoixRessourcesImpression = 2;
  } else {
    C("BtnImprimerPlanning").Active = AppliquerChoixRessources().Imprimer;
  }
  RestaurerMemoire();
}

// Settles the slot, shows the groups that belong to it, then loads the values. The order matters:
// `AffecterLesValeurs` indexes the record with the slot, and its simulated clicks disable boxes
// that the loop here has just enabled.
void TLogiqueImprimerPlannings::Montrer() {
  // Taken before anything is loaded, because loading can already write to the record:
  // `NomDuFontRemplir` stores the font name it gets back. Such a change then counts as a
  // difference when `Terminer` is given both sets of bytes.
  CopieParametresImpressionPlannings.assign(p_.Octets(), p_.Octets() + format_impression::kTaillePlannings);
  C("BtnPrevoir").Visible = true;
  // Without the program's printer set-up the button is there but cannot be pressed.
  C("BtnConfigurer").Active = static_cast<bool>(ConfigurerImprimante);
  // Bit d of the mask stands for day d and bit 0 is not read: Friday, day 5, is tested with 1 << 5
  // = 32. A closed day is disabled but can still be loaded as checked; `NombreJoursCoches` leaves
  // it out of the layout.
  for (int32_t d = 1; d <= 7; ++d) C(kJours[d - 1]).Active = (Contexte.JoursOuvres & (1u << d)) != 0;
  for (const char* b : {"ContenuProfesseurs", "ContenuClasses", "ContenuSalles"}) C(b).Visible = false;
  // Slot 3 is the general case, with separate page titles for teachers, diplomas and rooms. It
  // remains in force when no planning display is open or when the display's data kind is not 3, 4
  // or 7.
  GenreImpressionPlanning = 3;
  C("GroupBoxTitreDePage").Visible = false;
  C("GroupBoxTitreDePageGeneral").Visible = true;
  if (Contexte.AffichagePlanning) {
    // Switches from the general case to one family: its slot, its content group and the single
    // title group in place of the general one. The long-label title box is shown for diplomas
    // only.
    const auto famille = [this](uint8_t slot, const char* boite, bool libelleLong) {
      GenreImpressionPlanning = slot;
      C(boite).Visible = true;
      C("CheckBoxLibelleLong").Visible = libelleLong;
      C("GroupBoxTitreDePage").Visible = true;
      C("GroupBoxTitreDePageGeneral").Visible = false;
    };
    // Two numberings meet here. Data kinds 3, 4 and 7 of the context become slots 0, 1 and 2 of
    // the record, so data kind 3 must not be confused with slot 3.
    if (Contexte.GenreDonnees == 3) famille(0, "ContenuProfesseurs", false);
    if (Contexte.GenreDonnees == 4) famille(1, "ContenuClasses", true);
    if (Contexte.GenreDonnees == 7) famille(2, "ContenuSalles", false);
  }
  // Enables the content boxes again, so that the dependency clicks in `AffecterLesValeurs` start
  // from a known state. The prefix "Contenir" does not catch the groups, whose names begin with
  // "Contenu". Boxes ending in "Site" are shown only when sites are in use.
  for (const TEtatControle& c : Controles())
    if (c.Nom.rfind("Contenir", 0) == 0) {
      TEtatControle& boite = C(c.Nom);
      boite.Active = true;
      if (c.Nom.size() > 4 && c.Nom.compare(c.Nom.size() - 4, 4, "Site") == 0) boite.Visible = Contexte.SitesActifs;
    }
  C("CheckBoxSautPageDiplome").Visible = GenreImpressionPlanning == 1;
  ActiverBoutonImprimer();
  // The printer's orientation is only a starting point: `AffecterLesValeurs` replaces it with the
  // one saved in the slot.
  C("BtnPaysagePlanning").Coche = Contexte.ImprimantePaysage;
  C("BtnPortraitPlanning").Coche = !Contexte.ImprimantePaysage;
  Maquette.Portrait = !Contexte.ImprimantePaysage;
  AffecterLesValeurs();
  NomDuFontRemplir();
}

// Copies the slot into the controls and the preview, then brings the dependent controls into line.
// `Fermer` is its mirror: a setting added here needs its counterpart there, with the same
// conversion (position plus one, negation, tenths).
void TLogiqueImprimerPlannings::AffecterLesValeurs() {
  const int32_t s = GenreImpressionPlanning;
  C("HoraireDetaille1").Visible = true;
  ChargerCouleurs(p_.FondUni[s], p_.FondCouleurCours[s], p_.CouleurDeLaMatiere[s], p_.CouleurDuSite[s]);
  C("Indispo").Coche = p_.AvecIndisponibilites[s];
  C("DateEtHoraire").Coche = p_.AvecDateHeure[s];
  C("NumeroDePage").Coche = p_.AvecNumeroPage[s];
  C("NumeroDeLaSemaine").Coche = p_.AvecNumeroSemaine[s];
  C("HoraireDetaille1").Coche = p_.LibellesHoraires[s];
  C("GrillesSur").Coche = p_.GrilleEnFond[s];
  C("HoraireDebutFin1").Coche = p_.HorairesDansCours[s];
  C("LesDates").Coche = p_.DatesDansCours[s];
  const bool portrait = p_.Portrait[s];
  Maquette.Portrait = portrait;
  C("BtnPortraitPlanning").Coche = portrait;
  C("BtnPaysagePlanning").Coche = !portrait;
  // The printer is turned as well as the preview, if the program supplied the call; otherwise only
  // the preview follows.
  if (OrienterImprimante) OrienterImprimante(portrait);
  Maquette.Ordonnee = p_.RessourcesEnLignes[s];
  C("BtnEnLignePlanning").Coche = Maquette.Ordonnee;
  C("BtnEColonnePlanning").Coche = !Maquette.Ordonnee;
  // Content boxes from the elements saving writes; the diploma label pairs from the long-label row.
  for (const TBoite& b : kBoites) {
    // The rows say what to leave out, so the box shows the opposite. For a "Long" button the row
    // means "short label": a set value unchecks the long button and checks its partner, so one of
    // the two is checked after loading.
    const bool valeur = (p_.*b.Champ)[b.Element];
    C(b.Nom).Coche = !valeur;
    const std::string nom = b.Nom;
    if (nom.size() > 4 && nom.compare(nom.size() - 4, 4, "Long") == 0) C(NomCourt(nom)).Coche = valeur;
  }
  // These pairs load without negation, because the row itself means "long label". Element 1 is not
  // read, as no such pair exists in the diplomas' group.
  for (const auto& [nom, element] : {std::pair{"ContenirProfClasseLong", 0}, std::pair{"ContenirSalleClasseLong", 2}}) {
    C(nom).Coche = p_.LibelleLongDiplome[element];
    C(NomCourt(nom)).Coche = !p_.LibelleLongDiplome[element];
  }
  // Page titles.
  const auto titre = [this](int32_t mode, const char* code, const char* nom, const char* libelleLong) {
    C(code).Coche = ModeTitreAvecCode(mode);
    C(nom).Coche = ModeTitreAvecNom(mode);
    if (libelleLong != nullptr) C(libelleLong).Coche = ModeTitreAvecLibelleLong(mode);
  };
  // The general display keeps three title modes, in element 3 of three different rows. A family
  // display has one, in `ModeTitre` at its own slot, whether it shows teachers, diplomas or rooms.
  if (s == 3) {
    titre(p_.ModeTitre[3], "CheckBoxGenCodeProf", "CheckBoxGenNomProf", nullptr);
    titre(p_.ModeTitreDiplomes[3], "CheckBoxGenCodeDip", "CheckBoxGenNomDip", "CheckBoxGenLibelleLongDip");
    titre(p_.ModeTitreSalles[3], "CheckBoxGenCodeSalle", "CheckBoxGenNomSalle", nullptr);
  } else {
    titre(p_.ModeTitre[s], "CheckBoxCode", "CheckBoxNom", "CheckBoxLibelleLong");
  }
  Maquette.MargeGauche = p_.MargeGaucheMm[s];
  Maquette.MargeHaut = p_.MargeHautMm[s];
  Maquette.MargeDroite = p_.MargeDroiteMm[s];
  Maquette.MargeBas = p_.MargeBasMm[s];
  // Has to follow the four assignments above, since the margin texts are produced from the
  // preview's values and not from the record.
  for (int32_t cote = 0; cote < 4; ++cote) C(NomMarge(cote)).Texte = TexteDixiemes(MargeMaquette(cote));
  C("EditTailleNoms").Texte = TexteDixiemes(p_.LargeurLegendes[s]);
  C("NomDuFont").Texte = p_.NomPoliceImpression[s];
  C("PieddePage").Texte = p_.TextePiedDePage[s];
  Maquette.PiedDePage = !C("PieddePage").Texte.empty();
  // Sizes and counts are stored as themselves and shown by position: size 10 selects `Item` 9, and
  // `Fermer` adds the 1 back.
  C("TailleStandard").Item = p_.TaillePoliceStandard[s] - 1;
  C("TailleMinimale").Item = p_.TaillePoliceMinimale[s] - 1;
  C("TailleDuNom").Item = p_.TaillePoliceNoms[s] - 1;
  C("NbBloc").Item = p_.BlocsParPage[s] - 1;
  C("BoxNbRessource").Item = p_.RessourcesParBloc[s] - 1;
  Maquette.NombreRessources = p_.RessourcesParBloc[s];
  C("BtnQualite").Coche = PrioriteVitesse == 0;
  C("BtnVitesse").Coche = PrioriteVitesse == 1;
  // Unlike the sizes, the first and last time slots are saved as bare list positions, with no
  // offset of one.
  RemplirCreneaux(p_.PremierCreneauImprime[s], p_.DernierCreneauImprime[s]);
  C("JourParPage").Coche = p_.JoursEnchaines[s];
  C("RadioButtonDispo1").Coche = !p_.JoursEnchaines[s];
  for (int32_t d = 1; d <= 7; ++d) C(kJours[d - 1]).Coche = p_.ImprimerJour(d)[s];
  // These saved counts are recomputed by `Disposer` a few lines below. They last only if it
  // returns early, which it does when days are not chained and the block list gives no number.
  Maquette.NombreX = p_.BlocsEnLargeurPage[s];
  Maquette.NombreY = p_.BlocsEnHauteurPage[s];
  C("UnTableau").Coche = p_.UnTableau[s];
  C("CheckBoxTitreDate").Coche = p_.DatesPeriodeDansTitre[s];
  // The page break between diplomas has no meaning outside slot 1, so a value stored in another
  // slot is shown as unchecked.
  C("CheckBoxSautPageDiplome").Coche = p_.SautPageDiplome[s] && s == 1;
  C("NbBloc").Visible = C("LabelNombreDeBlocsParPage").Visible = !Coche("JourParPage");
  Disposer();
  // The single table is offered only when days are chained and the page is landscape. `Clic`
  // applies the same two conditions whenever the layout or the axes change.
  C("UnTableau").Visible = Coche("JourParPage") && PagePlanningPaysage();
  Legendes(!Coche("BtnEColonnePlanning"));
  // The boxes' clicks run as their states are loaded.
  ActiverDependances("ContenirProfClasse", "ContenirSalleClasse", std::string());
  // Four clicks are enough for the six governing boxes: the one on "ContenirCoursDip" also looks
  // at "ContenirCoursTDLien", and the one on "ContenirCoursOptLien" also looks at
  // "ContenirCoursDip1". A governed box takes over the state as well as the enabling, so these
  // clicks have to come after the content boxes are loaded.
  for (const char* n : {"ContenirCoursOpt", "ContenirCoursTD", "ContenirCoursDip", "ContenirCoursOptLien"}) Clic(n);
  ActiverBoutonImprimer();
}

// Offers the recorded font name to the list and stores the name that comes back straight into the
// record, without waiting for `Fermer`.
void TLogiqueImprimerPlannings::NomDuFontRemplir() {
  const int32_t s = GenreImpressionPlanning;
  p_.NomPoliceImpression.Ecrire(s, RemplirPolices(p_.NomPoliceImpression[s]));
}

// Counts the days that are both checked and open, so that a closed day left checked in the record
// takes up no room on the page.
int32_t TLogiqueImprimerPlannings::NombreJoursCoches() const {
  int32_t n = 0;
  for (const char* j : kJours) n += Coche(j) && C(j).Active ? 1 : 0;
  return n;
}

// With data kind 3, 4 or 7 only the group of that family is touched; with another kind the three
// groups change together. Without a planning display nothing happens, and the groups stay as
// `Montrer` left them, hidden.
void TLogiqueImprimerPlannings::AfficherContenuFamille(bool visible) {
  if (!Contexte.AffichagePlanning) return;
  const uint8_t genre = Contexte.GenreDonnees;
  if (genre == 3 || genre == 4 || genre == 7) {
    C(genre == 3 ? "ContenuProfesseurs" : genre == 4 ? "ContenuClasses" : "ContenuSalles").Visible = visible;
  } else {
    for (const char* b : {"ContenuProfesseurs", "ContenuClasses", "ContenuSalles"}) C(b).Visible = visible;
  }
}

// Recomputes how many blocks the preview has across and down. It has to run after a change of day,
// orientation, axes, block count or layout mode, and `Fermer` runs it once more before saving the
// result.
void TLogiqueImprimerPlannings::Disposer() {
  if (Coche("JourParPage")) {
    AfficherContenuFamille(Contexte.GenreDonnees != 0);
    // A checked "UnTableau" counts only on a landscape page. The box may be hidden and still
    // checked, so its state alone does not decide.
    const bool tableau = Coche("UnTableau") && PagePlanningPaysage();
    const auto [x, y] = DisposerJoursEnchaines(NombreJoursCoches(), Maquette.Portrait, tableau);
    Maquette.NombreX = x;
    Maquette.NombreY = y;
  } else {
    const int32_t n = NombreDeListe("NbBloc");
    // Without a usable number, the preview keeps its last layout rather than dropping to zero
    // blocks.
    if (n == 0) return;
    // Blocks line up along one direction only. With 3 blocks, resources in rows give 3 across and
    // 1 down, and resources in columns give 1 across and 3 down.
    Maquette.NombreX = Maquette.Ordonnee ? n : 1;
    Maquette.NombreY = Maquette.Ordonnee ? 1 : n;
  }
}

// One checked day is enough to allow printing. `Fermer` uses the same test to decide whether to
// save.
void TLogiqueImprimerPlannings::ActiverBoutonImprimer() {
  bool un = false;
  for (const char* j : kJours) un = un || Coche(j);
  C("BtnImprimerPlanning").Active = un;
}

// Line legends matter only when resources are laid out in rows, so their width, their font size
// and the two labels appear and disappear together.
void TLogiqueImprimerPlannings::Legendes(bool visibles) {
  for (const char* n : {"EditTailleNoms", "TailleDuNom", "LabelLegendesDeLignes", "LabelLegendesDe"}) C(n).Visible = visibles;
}

// The preview's orientation is set first because `Disposer` reads it for the layout of chained
// days.
void TLogiqueImprimerPlannings::Orientation(bool portrait) {
  Maquette.Portrait = portrait;
  if (OrienterImprimante) OrienterImprimante(portrait);
  C("UnTableau").Visible = !portrait && Coche("JourParPage");
  Disposer();
  // The margins are checked again against the turned page. Sides are numbered 0 left, 1 top, 2
  // right, 3 bottom, as in `Fermer`, so the vertical margins are corrected before the horizontal
  // ones.
  for (int32_t cote : {1, 3, 0, 2}) CorrigerMarge(cote, true);
}

// Sends the click to the rule for two or three title boxes, according to the group it belongs to.
// The order of the tests matters: teachers and rooms are matched by full name first, so whatever
// else begins with "CheckBoxGen" belongs to the diplomas.
void TLogiqueImprimerPlannings::TitreClic(const std::string& nom) {
  const int32_t s = GenreImpressionPlanning;
  if (nom == "CheckBoxGenCodeProf" || nom == "CheckBoxGenNomProf") {
    DeuxCasesTitre(nom, "CheckBoxGenCodeProf", "CheckBoxGenNomProf");
  } else if (nom == "CheckBoxGenCodeSalle" || nom == "CheckBoxGenNomSalle") {
    DeuxCasesTitre(nom, "CheckBoxGenCodeSalle", "CheckBoxGenNomSalle");
  } else if (nom.rfind("CheckBoxGen", 0) == 0) {
    TroisCasesTitre(nom, "CheckBoxGenCodeDip", "CheckBoxGenNomDip", "CheckBoxGenLibelleLongDip");
  } else if (s == 1 || nom == "CheckBoxLibelleLong") {
    TroisCasesTitre(nom, "CheckBoxCode", "CheckBoxNom", "CheckBoxLibelleLong");
  } else {
    DeuxCasesTitre(nom, "CheckBoxCode", "CheckBoxNom");
  }
}

// The first matching branch wins, so exact names have to stand before the prefix tests that would
// also catch them. The handlers read the control's state through `Coche`, which means that it must
// already hold the new value when this is called.
void TLogiqueImprimerPlannings::Clic(const std::string& nom) {
  // The empty branch is deliberate: a click dealt with by the shared part of the dialogs must not
  // go through the tests below.
  if (ClicCommun(nom)) {
  } else if (nom.rfind("CheckBox", 0) == 0 && nom != "CheckBoxTitreDate" && nom != "CheckBoxSautPageDiplome") {
    TitreClic(nom);
  } else if (std::find_if(std::begin(kJours), std::end(kJours), [&](const char* j) { return nom == j; }) != std::end(kJours)) {
    Disposer();
    ActiverBoutonImprimer();
  } else if (nom == "RadioButtonDispo1" || nom == "JourParPage") {
    const bool enchaines = Coche("JourParPage");
    C("NbBloc").Visible = C("LabelNombreDeBlocsParPage").Visible = !enchaines;
    C("UnTableau").Visible = enchaines && PagePlanningPaysage();
    Disposer();
  } else if (nom == "UnTableau") {
    Disposer();
  } else if (nom == "BtnPortraitPlanning" || nom == "BtnPaysagePlanning") {
    Orientation(nom == "BtnPortraitPlanning");
  } else if (nom == "BtnEColonnePlanning" || nom == "BtnEnLignePlanning") {
    Maquette.Ordonnee = nom == "BtnEnLignePlanning";
    Legendes(Maquette.Ordonnee);
    C("UnTableau").Visible = Coche("JourParPage") && PagePlanningPaysage();
    Disposer();
  } else if (nom == "ContenirCoursOpt" || nom == "ContenirCoursTD") {
    const char* boite = nom == "ContenirCoursOpt" ? "ContenirClasseOpt" : "ContenirClasseTD";
    // Evaluated from right to left: the source's state goes to the governed box's check mark, then
    // to its enabling. Unchecking the source therefore clears and greys the box, and checking it
    // turns the box on again.
    C(boite).Active = C(boite).Coche = Coche(nom);
  } else if (nom == "ContenirCoursDip" || nom == "ContenirCoursTDLien") {
    // The diploma name in the "TD" box is kept as long as one of the two sources is on. With
    // "ContenirCoursDip" off and "ContenirCoursTDLien" on, the box stays checked and enabled.
    C("ContenirTDDip").Active = C("ContenirTDDip").Coche = Coche("ContenirCoursDip") || Coche("ContenirCoursTDLien");
    if (nom == "ContenirCoursTDLien") p_.SansCoursLiesTD.Ecrire(1, !Coche(nom));
  } else if (nom == "ContenirCoursDip1") {
    C("ContenirOptDip").Active = C("ContenirOptDip").Coche = Coche("ContenirCoursDip1");
  } else if (nom == "ContenirCoursOptLien") {
    C("ContenirOptDip").Active = C("ContenirOptDip").Coche = Coche("ContenirCoursDip1") || Coche("ContenirCoursOptLien");
    p_.SansCoursLiesOptions.Ecrire(1, !Coche(nom));
  } else if (nom == "ContenirProfClasseLong" || nom == "ContenirProfClasseCourt") {
    // Written to the record at once, like the other label pairs and linked-course boxes here.
    // These writes stay in place even when `Fermer` returns early because no day is checked. Both
    // buttons of the pair are handled from the state of the long one.
    p_.LibelleCourtDiplomeProf.Ecrire(0, !Coche("ContenirProfClasseLong"));
  } else if (nom == "ContenirProfMatiereLong" || nom == "ContenirProfMatiereCourt") {
    p_.LibelleCourtMatiereProf.Ecrire(0, !Coche("ContenirProfMatiereLong"));
  } else if (nom == "ContenirSalleClasseLong" || nom == "ContenirSalleClasseCourt") {
    p_.LibelleCourtDiplomeSalle.Ecrire(2, !Coche("ContenirSalleClasseLong"));
  } else if (nom == "ContenirSalleMatiereLong" || nom == "ContenirSalleMatiereCourt") {
    p_.LibelleCourtMatiereSalle.Ecrire(2, !Coche("ContenirSalleMatiereLong"));
  } else if (nom.rfind("Contenir", 0) == 0) {
    ActiverDependances("ContenirProfClasse", "ContenirSalleClasse", nom);
  } else if (nom == "BtnImprimerPlanning" || nom == "BtnPrevoir") {
    // Printing and preview close with the same result, 1; the flag tells them apart, true for the
    // printer and false for the preview. Going back gives 2 and no destination.
    Terminer(1, nom == "BtnImprimerPlanning", p_.Octets(), CopieParametresImpressionPlannings);
  } else if (nom == "CancelBtn") {
    Terminer(2, std::nullopt, p_.Octets(), CopieParametresImpressionPlannings);
  } else if (nom == "BtnConfigurer") {
    // The set-up runs first, then the font list is filled again, and only then is the printer's
    // orientation read. Pressing the button, rather than setting the preview directly, lets the
    // layout and the margins follow.
    if (ConfigurerImprimante) ConfigurerImprimante();
    NomDuFontRemplir();
    Presser(Contexte.ImprimantePaysage ? "BtnPaysagePlanning" : "BtnPortraitPlanning");
  }
}

void TLogiqueImprimerPlannings::Change(const std::string& nom) {
  if (ChangeCommun(nom, true)) {
  } else if (nom == "NbBloc") {
    Disposer();
  } else if (nom == "BoxNbRessource") {
    Maquette.NombreRessources = NombreDeListe(nom);
  } else if (nom == "EditTailleNoms") {
    // The legend width is compared in tenths and capped at 5: typing 6 gives 60, which is above
    // 50, and the text is replaced by "5". Exactly 5 gives 50 and is left alone.
    if (DixiemesDeTexte(C(nom).Texte) > 50) C(nom).Texte = "5";
  }
}

// Writes the controls back to the slot they were loaded from. `GenreImpressionPlanning` must not
// have changed since `Montrer`, or another display's settings would be overwritten.
void TLogiqueImprimerPlannings::Fermer() {
  Memoriser(false);
  bool jour = false;
  for (const char* j : kJours) jour = jour || Coche(j);
  // With no day checked, the slot keeps its earlier settings as a whole; only what `Memoriser`
  // does has taken place by then.
  if (!jour) return;
  const int32_t s = GenreImpressionPlanning;
  p_.FondUni.Ecrire(s, Coche("FontGrisSur1"));
  p_.FondCouleurCours.Ecrire(s, Coche("FontCouleurSur1"));
  p_.AvecIndisponibilites.Ecrire(s, Coche("Indispo"));
  p_.AvecDateHeure.Ecrire(s, Coche("DateEtHoraire"));
  p_.AvecNumeroPage.Ecrire(s, Coche("NumeroDePage"));
  p_.AvecNumeroSemaine.Ecrire(s, Coche("NumeroDeLaSemaine"));
  p_.LibellesHoraires.Ecrire(s, Coche("HoraireDetaille1"));
  p_.GrilleEnFond.Ecrire(s, Coche("GrillesSur"));
  p_.HorairesDansCours.Ecrire(s, Coche("HoraireDebutFin1"));
  p_.CouleurDeLaMatiere.Ecrire(s, Coche("CouleurMatiere"));
  p_.CouleurDuSite.Ecrire(s, Coche("CouleurSite"));
  p_.DatesDansCours.Ecrire(s, Coche("LesDates"));
  Masquee = true;
  p_.JoursEnchaines.Ecrire(s, Coche("JourParPage"));
  // Brings the preview's block counts up to date with the controls before the lines below store
  // them.
  Disposer();
  p_.Portrait.Ecrire(s, Maquette.Portrait);
  p_.RessourcesEnLignes.Ecrire(s, Maquette.Ordonnee);
  p_.BlocsEnLargeurPage.Ecrire(s, Maquette.NombreX);
  p_.BlocsEnHauteurPage.Ecrire(s, Maquette.NombreY);
  // At most one of these three flags is set, from the context's data kind. For the general display
  // they are all cleared.
  p_.EnseignantsAffiches.Ecrire(s, Contexte.GenreDonnees == 3);
  p_.DiplomesAffiches.Ecrire(s, Contexte.GenreDonnees == 4);
  p_.SallesAffichees.Ecrire(s, Contexte.GenreDonnees == 7);
  // The inverse of the loading loop, with the element taken from the table and not from `s`. The
  // boxes of the groups that are hidden are written as well, with the state they were loaded with
  // or that a dependency gave them.
  for (const TBoite& b : kBoites) (p_.*b.Champ).Ecrire(b.Element, !Coche(b.Nom));
  // The diploma label is stored twice in opposite senses, as "short" and as "long", and both have
  // to be written from the same button to stay consistent. Loading reads only the "long" row. Its
  // element 1 is cleared, since the diplomas' group has no such button.
  p_.LibelleCourtDiplomeProf.Ecrire(0, !Coche("ContenirProfClasseLong"));
  p_.LibelleCourtDiplomeSalle.Ecrire(2, !Coche("ContenirSalleClasseLong"));
  p_.LibelleLongDiplome.Ecrire(0, Coche("ContenirProfClasseLong"));
  p_.LibelleLongDiplome.Ecrire(1, false);
  p_.LibelleLongDiplome.Ecrire(2, Coche("ContenirSalleClasseLong"));
  p_.UnTableau.Ecrire(s, Coche("UnTableau"));
  for (int32_t d = 1; d <= 7; ++d) p_.ImprimerJour(d).Ecrire(s, Coche(kJours[d - 1]));
  const int32_t standard = C("TailleStandard").Item + 1;
  p_.TaillePoliceStandard.Ecrire(s, standard);
  // The minimum size may not exceed the standard one: with standard 10 and minimum 12 chosen, 10
  // is stored for both. The chosen minimum is kept when it is smaller.
  p_.TaillePoliceMinimale.Ecrire(s, std::min(standard, C("TailleMinimale").Item + 1));
  p_.TaillePoliceNoms.Ecrire(s, C("TailleDuNom").Item + 1);
  p_.BlocsParPage.Ecrire(s, C("NbBloc").Item + 1);
  p_.RessourcesParBloc.Ecrire(s, C("BoxNbRessource").Item + 1);
  p_.PremierCreneauImprime.Ecrire(s, C("DebutHeure").Item);
  p_.DernierCreneauImprime.Ecrire(s, C("FinHeure").Item);
  // The array's order is left, top, right, bottom, the same numbering of sides as in the margin
  // boxes.
  const std::array<int32_t, 4> marges = MargesSaisies();
  p_.MargeGaucheMm.Ecrire(s, marges[0]);
  p_.MargeHautMm.Ecrire(s, marges[1]);
  p_.MargeDroiteMm.Ecrire(s, marges[2]);
  p_.MargeBasMm.Ecrire(s, marges[3]);
  p_.LargeurLegendes.Ecrire(s, DixiemesDeTexte(C("EditTailleNoms").Texte));
  p_.TextePiedDePage.Ecrire(s, C("PieddePage").Texte);
  p_.NomPoliceImpression.Ecrire(s, C("NomDuFont").Texte);
  p_.DatesPeriodeDansTitre.Ecrire(s, Coche("CheckBoxTitreDate"));
  p_.SautPageDiplome.Ecrire(s, s == 1 && Coche("CheckBoxSautPageDiplome"));
  // Title mode for the groups with two boxes: 3 for code and name, 1 for the code alone, 2
  // otherwise. With neither box checked the result is still 2, so a title without content is never
  // stored.
  const auto deux = [this](const char* code, const char* nom) { return Coche(code) && Coche(nom) ? 3 : Coche(code) ? 1 : 2; };
  if (s == 3) {
    p_.ModeTitre.Ecrire(3, deux("CheckBoxGenCodeProf", "CheckBoxGenNomProf"));
    p_.ModeTitreDiplomes.Ecrire(3, ModeTitreDesCases(Coche("CheckBoxGenCodeDip"), Coche("CheckBoxGenNomDip"),
                                                     Coche("CheckBoxGenLibelleLongDip")));
    p_.ModeTitreSalles.Ecrire(3, deux("CheckBoxGenCodeSalle", "CheckBoxGenNomSalle"));
  } else {
    // The three-box conversion also serves teachers and rooms. Their long-label box is hidden but
    // still holds a state, and that state is taken into account.
    p_.ModeTitre.Ecrire(s, ModeTitreDesCases(Coche("CheckBoxCode"), Coche("CheckBoxNom"), Coche("CheckBoxLibelleLong")));
  }
}

TFicheImprimerPlannings::TFicheImprimerPlannings(std::unique_ptr<TLogiqueImprimerPlannings> logique, QWidget* parent)
    : TFicheDialogueAncien(std::move(logique), parent, 686, 715) {
  setWindowTitle(platform::VersQString(TraduireCle("EcrPlannTitreFenetreImpression")));
}

// `tag` goes to the shared construction by family, whereas the slot of the record is worked out
// later in `Montrer`, from the context.
std::unique_ptr<TLogiqueImprimerPlannings> LogiqueImprimerPlannings(TContexteDialogueAncien contexte, int32_t tag) {
  return LogiqueDeFamille<TLogiqueImprimerPlannings>(std::move(contexte), tag);
}

// The context is passed on by value, so the dialog works on its own copy. The answer is the
// dialog's modal result: 1 for print or preview, 2 for back.
int32_t OuvrirImprimerPlannings(QWidget* parent, int32_t tag, const TContexteDialogueAncien& contexte) {
  return MontrerDialogueAncien<TFicheImprimerPlannings>(parent, LogiqueImprimerPlannings(contexte, tag));
}

}  // namespace velcor::rapports::ancien
