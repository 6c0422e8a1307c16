/*
 * Runs the set-up dialog for printing plannings by week: it declares the controls, fills them from
 * the stored print parameters and writes the choices back. Controls are found by name through C(),
 * so the names built in Declarer(), the box tables and the click handlers have to agree letter for
 * letter. Creer() prepares lists and context, Montrer() snapshots the parameter bytes in g_ and
 * loads them into the controls, Clic() and Change() keep dependent controls in step, and Fermer()
 * stores the final states. Most parameters are arrays indexed by a slot: Slot() gives the one
 * being edited, while the content boxes use fixed slots 0 to 5.
 */
#include "reports/legacy/EcrPParmPlanning.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresUtilisateur.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

using G = TypeParametresImpressionGrilles;

// A content box and the field it edits: a "hide" field loads the box unchecked when set; a long
// label field loads its long button as it stands.
struct TBoite {
  const char* Nom;
  // Pointer to member, so one loop can read or write any of these fields as (g_.*Champ)[slot]
  // without a branch for each box.
  TRangeeBooleens G::*Champ;
  // True when the field means "leave out": the checked state is then the negation of the stored
  // value, on loading and on saving alike.
  bool Sans;
};

// Edited in slot 0. Each name has to match a control declared in Declarer(), and each row marked
// false also needs a short partner, because ChargerBoites() sets that one through NomCourt().
constexpr TBoite kBoitesProfs[] = {
    {"ContenirProfMatiere", &G::SansLibelleMatiere, true}, {"ContenirProfMatiereLong", &G::LibelleLongMatiere, false},
    {"ContenirProfMatiere1", &G::SansCodeMatiere, true},   {"ContenirProfPond", &G::SansPonderation, true},
    {"ContenirProfTypo", &G::SansTypologie, true},         {"ContenirProfMemo", &G::SansMemo, true},
    {"ContenirProfClasse", &G::SansLibelleDiplome, true},  {"ProfDipLong", &G::LibelleLongDiplome, false},
    {"ContenirProfClasse1", &G::SansCodeDiplome, true},    {"ContenirProfSalle", &G::SansSalles, true},
    {"ContenirProfSite", &G::SansSites, true}};
// The diplomas' box, saved into the groupings' slot and the classes' slot alike.
constexpr TBoite kBoitesClasses[] = {
    {"ContenirClasseProf", &G::SansProfesseurs, true},       {"ContenirClasseCivProf", &G::SansCivilite, true},
    {"ContenirClassePrenomProf", &G::SansPrenom, true},      {"ContenirClasseCodeProf", &G::SansCodeProfesseurs, true},
    {"ContenirClasseMatiere", &G::SansLibelleMatiere, true}, {"ContenirClasseMatiereLong", &G::LibelleLongMatiere, false},
    {"ContenirClasseMatiere1", &G::SansCodeMatiere, true},   {"ContenirClassePond", &G::SansPonderation, true},
    {"ContenirClasseTypo", &G::SansTypologie, true},         {"ContenirClasseMemo", &G::SansMemo, true},
    {"ContenirClasseTD", &G::SansTD, true},                  {"ContenirClasseOpt", &G::SansOptions, true},
    {"ContenirClasseSalle", &G::SansSalles, true},           {"ContenirClasseSite", &G::SansSites, true},
    {"ContenirCoursOpt", &G::SansCoursOptions, true},        {"ContenirCoursTD", &G::SansCoursTD, true}};
// The "TD" box and the options box edit the same fields in their own slots (3 and 4); only their
// controls' names and their two course sources differ.
struct TBoitePartie {
  // An owned string, unlike the pointer in TBoite: these names are put together at run time, and a
  // pointer into the temporary result would dangle.
  std::string Nom;
  TRangeeBooleens G::*Champ;
  bool Sans;
};
// Builds the table for one of the two parts from its prefix. With p = "TD", the suffix "Prof"
// gives "ContenirTDProf", the same name that the information lambda in Declarer() produces. The
// two course boxes follow no such pattern, so their full names are passed in.
std::vector<TBoitePartie> BoitesPartie(const std::string& p, const char* coursDiplome, TRangeeBooleens G::*coursLies,
                                       const char* nomCoursLies) {
  std::vector<TBoitePartie> boites;
  for (const auto& [suffixe, champ, sans] : std::initializer_list<TBoitePartie>{
           {"Prof", &G::SansProfesseurs, true},      {"CivProf", &G::SansCivilite, true},
           {"PrenomProf", &G::SansPrenom, true},     {"CodeProf", &G::SansCodeProfesseurs, true},
           {"Groupe", &G::SansRegroupements, true},  {"Dip", &G::SansLibelleDiplome, true},
           {"Salle", &G::SansSalles, true},          {"Matiere", &G::SansLibelleMatiere, true},
           {"MatiereLong", &G::LibelleLongMatiere, false}, {"Matiere1", &G::SansCodeMatiere, true},
           {"Pond", &G::SansPonderation, true},      {"Typo", &G::SansTypologie, true},
           {"Memo", &G::SansMemo, true},             {"Site", &G::SansSites, true}})
    boites.push_back({"Contenir" + p + suffixe, champ, sans});
  // Both parts edit SansCoursDiplome through differently named boxes; the slot given by the
  // caller, 3 or 4, keeps the values apart.
  boites.push_back({coursDiplome, &G::SansCoursDiplome, true});
  boites.push_back({nomCoursLies, coursLies, true});
  return boites;
}
// The table is built at the first call and then lives until the program ends, so the returned
// reference stays valid and later calls cost no new strings.
const std::vector<TBoitePartie>& BoitesTD() {
  static const std::vector<TBoitePartie> b = BoitesPartie("TD", "ContenirCoursDip", &G::SansCoursLiesTD, "ContenirCoursTDLien");
  return b;
}
const std::vector<TBoitePartie>& BoitesOptions() {
  static const std::vector<TBoitePartie> b =
      BoitesPartie("Opt", "ContenirCoursDip1", &G::SansCoursLiesOptions, "ContenirCoursOptLien");
  return b;
}
// Edited in slot 5. As in the other tables, a field may appear here as well as elsewhere, since
// the slot separates the values.
constexpr TBoite kBoitesSalles[] = {
    {"ContenirSalleProf", &G::SansProfesseurs, true},       {"ContenirSalleCivProf", &G::SansCivilite, true},
    {"ContenirSallePrenomProf", &G::SansPrenom, true},      {"ContenirSalleCodeProf", &G::SansCodeProfesseurs, true},
    {"ContenirSalleClasse", &G::SansLibelleDiplome, true},  {"SalleDipLong", &G::LibelleLongDiplome, false},
    {"ContenirSalleClasse1", &G::SansCodeDiplome, true},    {"ContenirSalleMatiere", &G::SansLibelleMatiere, true},
    {"ContenirSalleMatiereLong", &G::LibelleLongMatiere, false}, {"ContenirSalleMatiere1", &G::SansCodeMatiere, true},
    {"ContenirSallePond", &G::SansPonderation, true},       {"ContenirSalleTypo", &G::SansTypologie, true},
    {"ContenirSalleMemo", &G::SansMemo, true}};

// A box that enables the two controls after it.

constexpr const char* kSourcesCours[] = {"ContenirCoursDiplome", "ContenirCoursOpt",  "ContenirCoursTD",
                                         "ContenirCoursDip",     "ContenirCoursTDLien", "ContenirCoursDip1",
                                         "ContenirCoursOptLien"};
// Controls that make no sense with one line per week. AvecLigneClick() shows them when that option
// is off and hides them when it is on, in exchange for the list of weeks per page.
constexpr const char* kMiseEnPageLigne[] = {"SautPage", "UnePageMax", "RadioButtonFixe", "Label31",
                                            "BtnEnLigne", "BtnEnColonne", "BtnZoneUtile"};

}  // namespace

// The controls are declared during construction, so they exist before Creer() and Montrer() look
// them up by name.
TLogiqueParamImpORZPlanning::TLogiqueParamImpORZPlanning(TContexteDialogueAncien contexte)
    : TLogiqueDialogueAncien(std::move(contexte)) {
  Declarer();
}

// Read anew at each call rather than cached, so it follows IndiceParametresImpression once Creer()
// has fixed the indices.
int32_t TLogiqueParamImpORZPlanning::Slot() const { return IndiceParametresImpression; }

// Builds the control tree from the outside in: a group is declared before the controls that name
// it as parent. States and stored values are not touched here; Creer() and Montrer() set them
// later.
void TLogiqueParamImpORZPlanning::Declarer() {
  using K = TGenreControle;
  // The byte E9 is an e acute in Latin-1 and is part of the translation key. Where the next
  // character of a key is itself a hexadecimal digit, the literal is cut in two, as in
  // "Civilit\xE9" "2"; otherwise the escape would swallow that digit.
  const char* kLong3 = "SupConstLibell\xE9_long3";
  const char* kCourt3 = "SupConstLibell\xE9_court3";

  DeclarerCadre("GroupBoxParSemaine", "BtnImprimer", "BtnConfiguer", "BtnAnnuler");
  // The resource a zoom grid of courses shows, named beside the choice of resources.
  Ajouter(K::Etiquette, "NomDeLaRessourceAImprimer", "", "");

  // Content page.
  DeclarerGroupe("#0", "SupConstContenu1", "Onglets", 1);
  DeclarerGroupe("GroupBoxTitreDePage", "SupConstNomDeRessource", "#0", 3);
  DeclarerCases("GroupBoxTitreDePage", {{"CheckBoxCode", "SupConstCode1"}, {"CheckBoxNom", "SupConstNom"}, {"CheckBoxLibelleLong", kLong3}});
  DeclarerGroupe("GroupBoxProfs", "EcrpparmInfosCoursEnseignants", "#0", 4);
  DeclarerCases("GroupBoxProfs", {{"ContenirProfMatiere", "SupConstLibelleMatiere"}});
  // A pair is one choice shown as a long and a short button. Only the long one appears in the box
  // tables; the short one is given the opposite state on loading.
  DeclarerPaire("GroupBoxProfs", "ContenirProfMatiereLong", kLong3, kCourt3);
  DeclarerCases("GroupBoxProfs", {{"ContenirProfMatiere1", "SupConstCodeMatiere"}, {"ContenirProfClasse", "SupConstLibelleDiplome"}});
  DeclarerPaire("GroupBoxProfs", "ProfDipLong", kLong3, kCourt3);
  DeclarerCases("GroupBoxProfs", {{"ContenirProfClasse1", "SupConstCodeDiplome"}, {"ContenirProfSalle", "SupConstSalles1"},
                          {"ContenirProfPond", "SupConstPond\xE9ration2"}, {"ContenirProfTypo", "SupConstTypologie1"},
                          {"ContenirProfMemo", "SupConstMemo1"}, {"ContenirProfSite", "SupConstSites"}});
  DeclarerGroupe("GroupBoxDips", "SupConstContenu_des_orz5", "#0", 3);
  // Declares one information group for a prefix. With diplome true it leaves out the "Groupe" and
  // "Dip" boxes and adds those for TDs and options; with false it does the reverse. A suffix
  // changed here has to change in kBoitesClasses or BoitesPartie() too.
  const auto information = [&](const std::string& boite, const char* cle, const std::string& p, bool diplome) {
    DeclarerGroupe(boite, cle, "GroupBoxDips", 2);
    DeclarerCases(boite, {{"Contenir" + p + "Prof", "SupConstEnseignants1"},
                  {"Contenir" + p + "CivProf", "SupConstCivilit\xE9" "2"},
                  {"Contenir" + p + "PrenomProf", "SupConstPr\xE9nom2"},
                  {"Contenir" + p + "CodeProf", "SupConstCodeProfesseurs"}});
    if (!diplome)
      DeclarerCases(boite, {{"Contenir" + p + "Groupe", "SupConstRegroupements1"},
                    {"Contenir" + p + "Dip", "SupConstDiplomes2"}});
    DeclarerCases(boite, {{"Contenir" + p + "Salle", "SupConstSalles1"},
                  {"Contenir" + p + "Matiere", "SupConstLibelleMatiere"}});
    DeclarerPaire(boite, "Contenir" + p + "MatiereLong", "SupConstLong1", "SupConstCourt1");
    DeclarerCases(boite, {{"Contenir" + p + "Matiere1", "SupConstCodeMatiere"},
                  {"Contenir" + p + "Pond", "SupConstPond\xE9ration2"},
                  {"Contenir" + p + "Typo", "SupConstTypologie1"},
                  {"Contenir" + p + "Memo", "SupConstMemo1"}});
    if (diplome)
      DeclarerCases(boite, {{"ContenirClasseTD", "SupConstTds2"}, {"ContenirClasseOpt", "SupConstOptions1"}});
    DeclarerCases(boite, {{"Contenir" + p + "Site", "SupConstSites"}});
  };
  information("GroupBoxInformationDiplome", "SupConstDiplomes2", "Classe", true);
  information("GroupBoxInformationTD", "SupConstTd2", "TD", false);
  information("GroupBoxInformationOption", "SupConstOptions1", "Opt", false);
  DeclarerGroupe("GroupBoxContenuDiplome", "SupConstDiplome2", "GroupBoxDips", 1);
  DeclarerCases("GroupBoxContenuDiplome", {{"ContenirCoursDiplome", "SupConstCours_du_dipl\xF4me4"},
                                   {"ContenirCoursOpt", "SupConstCours_des_options3"},
                                   {"ContenirCoursTD", "SupConstCours_des_tds5"}});
  DeclarerGroupe("GroupBoxContenuTD", "SupConstTd2", "GroupBoxDips", 1);
  DeclarerCases("GroupBoxContenuTD", {{"ContenirCoursDip", "SupConstCours_du_dipl\xF4me4"},
                              {"ContenirCoursTDLien", "SupConstAvecCoursTdsOptionsLies"}});
  DeclarerGroupe("GroupBoxContenuOption", "SupConstOption1", "GroupBoxDips", 1);
  DeclarerCases("GroupBoxContenuOption", {{"ContenirCoursDip1", "SupConstCours_du_dipl\xF4me4"},
                                  {"ContenirCoursOptLien", "SupConstAvecCoursTdsOptionsLies"}});
  DeclarerCases("GroupBoxDips", {{"BoxLibelleLong", kLong3}, {"RegrouperLesParties", "EcrPparmRegrouperParties"},
                         {"AvecComposant", "EcrPparmImprAvecComposant"}});
  DeclarerGroupe("GroupBoxSalles", "SupConstInformations_des_cours_de_salles5", "#0", 4);
  DeclarerCases("GroupBoxSalles", {{"ContenirSalleProf", "SupConstEnseignants1"}, {"ContenirSalleCivProf", "SupConstCivilit\xE9" "2"},
                           {"ContenirSallePrenomProf", "SupConstPr\xE9nom2"}, {"ContenirSalleCodeProf", "SupConstCodeProfesseurs"},
                           {"ContenirSalleClasse", "SupConstLibelleDiplome"}});
  DeclarerPaire("GroupBoxSalles", "SalleDipLong", kLong3, kCourt3);
  DeclarerCases("GroupBoxSalles", {{"ContenirSalleClasse1", "SupConstCodeDiplome"}, {"ContenirSalleMatiere", "SupConstLibelleMatiere"}});
  DeclarerPaire("GroupBoxSalles", "ContenirSalleMatiereLong", kLong3, kCourt3);
  DeclarerCases("GroupBoxSalles", {{"ContenirSalleMatiere1", "SupConstCodeMatiere"}, {"ContenirSallePond", "SupConstPond\xE9ration2"},
                           {"ContenirSalleTypo", "SupConstTypologie1"}, {"ContenirSalleMemo", "SupConstMemo1"}});

  // Page set-up.
  DeclarerGroupe("#1", "SupConstMise_en_page3", "Onglets", 2);
  DeclarerGroupe("GroupBoxPeriodeOrz", "EcrPparmPeriodeImpression", "#1", 1);
  DeclarerCases("GroupBoxPeriodeOrz", {{"BtnParSemaine", "EcrPparmParSemaine"}, {"AvecLigne", "SupConstUne_ligne_par_semaine4"}});
  Ajouter(K::Etiquette, "LabelNombreSemainesEnLigne", "SupConstNombre_de_semaines_par_page5", "GroupBoxPeriodeOrz");
  // The position in these number lists starts at 0 and the stored number at 1, so loading
  // subtracts 1 and saving adds 1: 4 weeks per page is position 3.
  Ajouter(K::Liste, "BoxNombreSemainesEnLigne", "", "GroupBoxPeriodeOrz").Elements = Nombres(52);
  DeclarerGroupe("GroupBox1", "EcrPparmNbGrillesParPage", "#1", 1);
  Ajouter(K::Liste, "NFoisM", "", "GroupBox1").Elements = Nombres(49);
  // The last argument names the set a button belongs to. The two buttons of "Maximum" exclude each
  // other, as do those of "Axes" and "Format" below.
  Ajouter(K::Radio, "UnePageMax", "EcrPparmUnePageMax", "GroupBox1", "Maximum");
  Ajouter(K::Radio, "RadioButtonFixe", "EcrPparmNombreFixe", "GroupBox1", "Maximum");
  DeclarerCases("GroupBox1", {{"SautPage", "EcrPparmSautPage"}});
  Ajouter(K::Etiquette, "Label31", "SupConstAxes1", "GroupBox1");
  Ajouter(K::Bascule, "BtnEnColonne", "EcrPparmJoursEnColonnes", "GroupBox1", "Axes");
  Ajouter(K::Bascule, "BtnEnLigne", "EcrPparmJoursEnLignes", "GroupBox1", "Axes");
  DeclarerCases("GroupBox1", {{"BtnZoneUtile", "EcrPparmImprPageUtile"}});
  DeclarerGroupe("GroupBox8", "SupConstMise_en_page3", "#1", 2);
  Ajouter(K::Bascule, "BtnPortrait", "SupConstPortrait1", "GroupBox8", "Format");
  Ajouter(K::Bascule, "BtnPaysage", "SupConstPaysage1", "GroupBox8", "Format");
  DeclarerGroupe("GroupBox7", "SupConstMarges_(cm)4", "#1", 4);
  DeclarerMarges("GroupBox7");
  DeclarerGroupe("GroupBox2", "SupConstAper\xE7u2", "#1", 1);
  Ajouter(K::Maquette, "Maquette", "", "GroupBox2");
  DeclarerGroupe("BoxPiedDePage", "SupConstPied_de_page3", "#1", 1);
  Ajouter(K::Memo, "PieddePage", "", "BoxPiedDePage");

  // Font and printed zone.
  DeclarerGroupe("#2", "SupConstPolice1", "Onglets", 2);
  DeclarerGroupe("Polices", "SupConstPolice1", "#2", 2);
  Ajouter(K::Liste, "NomDuFont", "", "Polices");
  Ajouter(K::Etiquette, "LabelVide", "", "Polices");
  Ajouter(K::Etiquette, "Label20", "SupConstTaille_standard2", "Polices");
  Ajouter(K::Liste, "TailleStandard", "", "Polices").Elements = Nombres(20);
  Ajouter(K::Etiquette, "Label19", "SupConstTaille_minimale2", "Polices");
  Ajouter(K::Liste, "TailleMinimale", "", "Polices").Elements = Nombres(20);
  DeclarerGroupe("GroupBox11", "SupConstOptions_de_la_priorit\xE9" "5", "#2", 1);
  DeclarerPriorite("GroupBox11", "EcrPparmQualite");
  DeclarerGroupe("GroupBoxZoneDImpression", "EcrpparmZoneImpression", "#2", 1);
  DeclarerGroupe("JourAImprimer", "SupConstJours_\xE0_imprimer4", "GroupBoxZoneDImpression", 4);
  Ajouter(K::Etiquette, "Label22", "SupConstDu1", "JourAImprimer");
  // The day and hour lists stay empty here because their contents depend on the context: Creer()
  // fills the days and AffecterLesValeurs() has the slots filled.
  Ajouter(K::Liste, "LeJourAuDebut", "", "JourAImprimer");
  Ajouter(K::Etiquette, "Label21", "SupConstAu", "JourAImprimer");
  Ajouter(K::Liste, "LeJourALaFin", "", "JourAImprimer");
  DeclarerGroupe("GroupBox6", "SupConstPlage_horaire2", "GroupBoxZoneDImpression", 4);
  Ajouter(K::Etiquette, "Label24", "SupConstDe1", "GroupBox6");
  Ajouter(K::Liste, "DebutHeure", "", "GroupBox6");
  Ajouter(K::Etiquette, "Label23", "EcrPparmPLanningA", "GroupBox6");
  Ajouter(K::Liste, "FinHeure", "", "GroupBox6");

  // Options.
  DeclarerGroupe("#3", "SupConstOptions1", "Onglets", 2);
  DeclarerGroupe("GroupBoxOptionsCours", "SupConstOptions_de_la_grille4", "#3", 1);
  DeclarerCases("GroupBoxOptionsCours", {{"Indispo", "SupConstImprimer_les_indisponibilit\xE9s4"},
                                 {"GrillesSur", "SupConstImprimer_la_grille_horaire_en_fond6"}});
  DeclarerGroupe("GroupBox5", "SupConstOptions_dhoraires2", "#3", 1);
  DeclarerCases("GroupBox5", {{"HoraireDetaille1", "SupConstLibell\xE9s_horaires_sur_la_grille6"},
                      {"HoraireDebutFin1", "SupConstHoraires_de_d\xE9" "but_et_fin_dans_le_cours9"}});
  DeclarerGroupe("GroupBox9", "SupConstOptions_dent\xEAte3", "#3", 1);
  DeclarerCases("GroupBox9", {{"DateEtHoraire", "SupConstDate_et_heure_dimpression4"}, {"NumeroDePage", "SupConstNum\xE9roter_les_pages4"}});
  DeclarerGroupe("GroupBox10", "SupConstCouleur_des_cours3", "#3", 1);
  DeclarerCouleurs("GroupBox10");
}

// Prepares what depends on the context but not on the stored parameters. The values themselves are
// loaded by Montrer(), which relies on the day lists and the parameter index set here.
void TLogiqueParamImpORZPlanning::Creer() {
  // Kinds above 5 share the last entry: kind 7 reads entry 5. Fermer() uses the same cap, so the
  // state goes back to the entry it came from.
  MemoireDialogueImpression.DialogueValide = DialoguesImpressionValides[std::min<uint8_t>(GenreImprime, 5)];
  FixerIndiceParametresGrilles(Contexte);
  FixerIndiceParametresPlannings(Contexte);
  C("NomDeLaRessourceAImprimer").Visible = false;
  C("GroupBoxChoix").Visible = true;
  // Titles are offered for kinds 2 to 4 only, the same range for which AffecterLesValeurs() loads
  // the long label and the grouping of parts.
  C("GroupBoxTitreDePage").Visible = GenreImprime >= 2 && GenreImprime <= 4;
  C("CheckBoxNom").Cle = Contexte.GenreDonnees == 3 ? "SupConstNom1" : "SupConstNom";
  // The working days by their long names: a stored day is a position in this list.
  std::vector<std::string> jours;
  // Bit d stands for day d and bit 0 is not tested. With mask 0x36, bits 1, 2, 4 and 5 are set,
  // the list holds days 1, 2, 4 and 5, and position 2 is therefore day 4. A stored day is this
  // position plus 1, not the day's number in the week.
  for (int32_t d = 1; d <= 7; ++d)
    if (Contexte.JoursOuvres & (1u << d)) jours.push_back(TJourTS::NomDuJour(d, true, false, true));
  C("LeJourAuDebut").Elements = C("LeJourALaFin").Elements = jours;
  // The mock-up's grid: every day of the week by its short name, slots without labels.
  Maquette.Items1.clear();
  for (int32_t d = 1; d <= 7; ++d) Maquette.Items1.push_back(TJourTS::NomDuJour(d, false, false, true));
  Maquette.Items2.assign(11, " ");
  SemainesImprimees = Contexte.SemainesConsiderees;
  // The edited weeks start as a copy of the printed ones, so the two members can differ
  // afterwards.
  SemainesEditees = SemainesImprimees;
  CalendrierEdite = Contexte.Calendrier;

  const bool planning = Contexte.AffichagePlanning || Contexte.AffichagePlanningHebdomadaire;
  for (const char* b : {"RadioBtnSelection", "RadioBtnExtraction", "RadioBtnTotalite"}) C(b).Visible = true;
  // A planning of this kind offers no choice of resources: the group is hidden and the choice is
  // fixed at 2. This has to happen before AppliquerChoixRessources() below, whose result decides
  // whether printing is enabled.
  if (planning && Contexte.GenreDonnees == 0) {
    C("GroupBoxChoix").Visible = false;
    ChoixRessourcesImpression = 2;
  } else if (!planning && Contexte.ModeServices) {
    for (const char* b : {"RadioBtnSelection", "RadioBtnExtraction", "RadioBtnTotalite"}) C(b).Visible = false;
  }
  C("BtnImprimer").Active = AppliquerChoixRessources().Imprimer;
  RestaurerMemoire();
}

// Loads the dialog for display. The order counts: snapshot first, then general visibility, then
// the stored values, then the adjustments that override what the loading set.
void TLogiqueParamImpORZPlanning::Montrer() {
  // Taken before anything is loaded, because NomDuFontRemplir() below already writes into g_.
  // Terminer() receives this copy next to the current bytes, so it has to hold the parameters as
  // they were on entry.
  CopieParametresImpressionGrilles.assign(g_.Octets(), g_.Octets() + format_impression::kTailleGrilles);
  C("BtnPrevoir").Visible = true;
  // Without the program's printer set-up the button is there but cannot be pressed.
  C("BtnConfiguer").Active = static_cast<bool>(ConfigurerImprimante);
  C("LabelNombreSemainesEnLigne").Visible = C("BoxNombreSemainesEnLigne").Visible = true;
  // Resets every control whose name starts with "Contenir" to visible and enabled; those ending in
  // "Site" show only when sites are in use. It runs before AffecterLesValeurs(), whose last step
  // disables dependent boxes again.
  for (const TEtatControle& c : Controles())
    if (c.Nom.rfind("Contenir", 0) == 0) {
      TEtatControle& boite = C(c.Nom);
      boite.Visible = boite.Active = true;
      if (c.Nom.size() > 4 && c.Nom.compare(c.Nom.size() - 4, 4, "Site") == 0) boite.Visible = Contexte.SitesActifs;
    }
  // The three groups are hidden first and at most one is shown again further down, according to
  // Tag. A Tag outside 1 to 3 leaves them all hidden.
  for (const char* b : {"GroupBoxProfs", "GroupBoxDips", "GroupBoxSalles"}) C(b).Visible = false;
  AffecterLesValeurs();
  NomDuFontRemplir();
  // Components are an option of slot 1 alone. In another slot the box is hidden and unchecked,
  // whatever AvecComposantes holds.
  C("AvecComposant").Visible = Slot() == 1;
  C("AvecComposant").Coche = Slot() == 1 && AvecComposantes;
  C("GroupBox1").Visible = C("NFoisM").Visible = true;
  C("AvecLigne").Coche = true;
  // The dialog opens with one line per week checked, so the layout controls that this option
  // replaces start hidden.
  for (const char* n : kMiseEnPageLigne) C(n).Visible = false;
  if (Tag == 1) C("GroupBoxProfs").Visible = true;
  if (Tag == 2) C("GroupBoxDips").Visible = true;
  if (Tag == 3) C("GroupBoxSalles").Visible = true;
  if (Contexte.GenreDonnees == 8 && Contexte.AffichageGrilleZoom) {
    TEtatControle& nom = C("NomDeLaRessourceAImprimer");
    nom.Visible = true;
    nom.Texte = Contexte.NomRessourceCourante;
  }
}

// Loads the boxes from their fixed slots rather than from Slot(). For example, SansSites[0] true
// leaves "ContenirProfSite" unchecked, while LibelleLongMatiere[0] true checks
// "ContenirProfMatiereLong" and unchecks its short partner.
void TLogiqueParamImpORZPlanning::ChargerBoites(int32_t slotDiplomes) {
  // A generic lambda, because the tables are partly arrays of TBoite and partly vectors of
  // TBoitePartie; both offer Nom, Champ and Sans.
  const auto charger = [this](const auto& boites, int32_t slot) {
    for (const auto& b : boites) {
      const bool valeur = (g_.*b.Champ)[slot];
      C(b.Nom).Coche = b.Sans ? !valeur : valeur;
      if (!b.Sans) C(NomCourt(b.Nom)).Coche = !valeur;
    }
  };
  charger(kBoitesProfs, 0);
  charger(kBoitesClasses, slotDiplomes);
  // This box is in none of the tables and belongs to slot 2, even when the diplomas' boxes are
  // loaded from slot 1.
  C("ContenirCoursDiplome").Coche = !g_.SansCoursDiplome[2];
  charger(BoitesTD(), 3);
  charger(BoitesOptions(), 4);
  charger(kBoitesSalles, 5);
}

// The inverse of ChargerBoites(). It writes the hidden boxes too, so each box has to have been
// loaded first or its stored value would be replaced by a default state. The short buttons are not
// saved, as the long one carries the whole choice.
void TLogiqueParamImpORZPlanning::SauverBoites() {
  const auto sauver = [this](const auto& boites, int32_t slot) {
    for (const auto& b : boites) (g_.*b.Champ).Ecrire(slot, b.Sans ? !Coche(b.Nom) : Coche(b.Nom));
  };
  sauver(kBoitesProfs, 0);
  sauver(kBoitesClasses, 1);
  sauver(kBoitesClasses, 2);
  g_.SansCoursDiplome.Ecrire(2, !Coche("ContenirCoursDiplome"));
  sauver(BoitesTD(), 3);
  sauver(BoitesOptions(), 4);
  sauver(kBoitesSalles, 5);
}

// Copies the parameters of the current slot into the controls and the mock-up. Numbers and days
// are stored from 1 and become positions from 0. The dependencies run last, since they read boxes
// loaded along the way.
void TLogiqueParamImpORZPlanning::AffecterLesValeurs() {
  const int32_t s = Slot();
  // Options.
  ChargerCouleurs(g_.FondUni[s], g_.FondCouleurCours[s], g_.CouleurDeLaMatiere[s], g_.CouleurDuSite[s]);
  C("Indispo").Coche = g_.AvecIndisponibilites[s];
  C("DateEtHoraire").Coche = g_.AvecDateHeure[s];
  C("NumeroDePage").Coche = g_.AvecNumeroPage[s];
  C("HoraireDetaille1").Coche = g_.LibellesHoraires[s];
  C("GrillesSur").Coche = g_.GrilleEnFond[s];
  C("HoraireDebutFin1").Coche = g_.HorairesDansCours[s];
  const bool portrait = g_.Portrait[s];
  C("BtnPortrait").Coche = portrait;
  C("BtnPaysage").Coche = !portrait;
  Maquette.Portrait = portrait;
  // The callback is optional and is tested before the call; without it only the mock-up and the
  // buttons follow the orientation.
  if (OrienterImprimante) OrienterImprimante(portrait);

  // Content boxes, every one from its fixed slot (the diplomas' box from the groupings' slot when
  // groupings are printed), so that saving writes back what the boxes not shown held.
  ChargerBoites(GenreImprime == 1 ? 1 : 2);
  if (GenreImprime >= 2 && GenreImprime <= 4) {
    C("BoxLibelleLong").Coche = g_.LibelleLongDiplome[2];
    // Parts can be grouped only when the choice of resources is 0. A hidden box is also unchecked,
    // and since Fermer() writes this one box to slots 2, 3 and 4, all three then become false.
    // When it is visible, one slot set to true is enough to check it.
    C("RegrouperLesParties").Visible = ChoixRessourcesImpression == 0;
    C("RegrouperLesParties").Coche = C("RegrouperLesParties").Visible &&
                                     (g_.RegrouperParties[2] || g_.RegrouperParties[3] || g_.RegrouperParties[4]);
  } else {
    C("RegrouperLesParties").Visible = false;
    C("RegrouperLesParties").Coche = false;
  }
  // Page titles.
  const int32_t mode = g_.ModeTitre[s];
  C("CheckBoxCode").Coche = ModeTitreAvecCode(mode);
  C("CheckBoxNom").Coche = ModeTitreAvecNom(mode);
  C("CheckBoxLibelleLong").Coche = ModeTitreAvecLibelleLong(mode);
  // Layout.
  C("BtnParSemaine").Coche = true;
  C("AvecLigne").Visible = C("AvecLigne").Coche = true;
  C("Indispo").Visible = true;
  C("BtnEnColonne").Coche = true;
  C("BtnEnLigne").Coche = false;
  // False goes with days in columns, the button checked just above; Clic() sets it to true for
  // days in lines.
  Maquette.Ordonnee = false;
  Maquette.NombreX = g_.GrillesEnLargeurPage[s];
  Maquette.NombreY = g_.GrillesEnHauteurPage[s];
  Maquette.MargeGauche = g_.MargeGaucheMm[s];
  Maquette.MargeHaut = g_.MargeHautMm[s];
  Maquette.MargeDroite = g_.MargeDroiteMm[s];
  Maquette.MargeBas = g_.MargeBasMm[s];
  // The margins have just been put into the mock-up, and the four texts are produced from
  // MargeMaquette() rather than from the stored fields.
  for (int32_t cote = 0; cote < 4; ++cote) C(NomMarge(cote)).Texte = TexteDixiemes(MargeMaquette(cote));
  C("NomDuFont").Texte = g_.NomPoliceImpression[s];
  C("PieddePage").Texte = g_.TextePiedDePage[s];
  Maquette.PiedDePage = !C("PieddePage").Texte.empty();
  C("UnePageMax").Coche = g_.MaximumParPage[s];
  C("RadioButtonFixe").Coche = !g_.MaximumParPage[s];
  C("SautPage").Coche = g_.SautPageRessource[s];
  C("NFoisM").Item = g_.GrillesParPage[s] - 1;
  C("BoxNombreSemainesEnLigne").Item = SemainesParPage - 1;
  C("TailleStandard").Item = g_.TaillePoliceStandard[s] - 1;
  C("TailleMinimale").Item = g_.TaillePoliceMinimale[s] - 1;
  // 0 selects quality and 1 speed; any other value leaves both buttons unchecked.
  C("BtnQualite").Coche = PrioriteVitesse == 0;
  C("BtnVitesse").Coche = PrioriteVitesse == 1;
  // Printed slots and days.
  RemplirCreneaux(g_.PremierCreneauImprime[s], g_.DernierCreneauImprime[s]);
  C("LeJourAuDebut").Item = g_.PremierJourImprime[s] - 1;
  const int32_t affiches = ParametresUtilisateur().NombreJoursAffiches();
  int32_t fin = g_.DernierJourImprime[s] - 1;
  // The last day falls back to the last displayed one when the stored day lies beyond it or is 0.
  // With 5 days displayed, a stored 7 gives position 4, a stored 0 gives -1 and then 4, and a
  // stored 3 keeps position 2.
  if (affiches < g_.DernierJourImprime[s] || fin < 0) fin = affiches - 1;
  C("LeJourALaFin").Item = fin;
  C("GroupBoxParSemaine").Visible = true;
  // The boxes' clicks run as their states are loaded.
  DependancesContenu();
}

// Fills the font list around the stored name and stores the name that RemplirPolices() returns,
// which may differ from the one passed in. This changes g_ at once, without waiting for Fermer().
void TLogiqueParamImpORZPlanning::NomDuFontRemplir() { g_.NomPoliceImpression.Ecrire(Slot(), RemplirPolices(g_.NomPoliceImpression[Slot()])); }

// Brings the dependent boxes in line with the course boxes that govern them. It starts from the
// current states and can be run again after any click; AffecterLesValeurs() also calls it once
// everything is loaded.
void TLogiqueParamImpORZPlanning::DependancesContenu() {
  ActiverDependances("ProfDip", "SalleDip", std::string());
  // The governing box sets both the enabled and the checked state of its dependent box. With
  // "ContenirCoursOpt" off, "ContenirClasseOpt" is unchecked, and SauverBoites() then stores
  // SansOptions as true in slots 1 and 2.
  for (const auto& [source, boite] : {std::pair{"ContenirCoursOpt", "ContenirClasseOpt"}, std::pair{"ContenirCoursTD", "ContenirClasseTD"}}) {
    C(boite).Active = Coche(source);
    C(boite).Coche = Coche(source);
  }
  // Either course source is enough. With "ContenirCoursDip" off and "ContenirCoursTDLien" on, td
  // is true and "ContenirTDDip" is enabled and checked.
  const bool td = Coche("ContenirCoursDip") || Coche("ContenirCoursTDLien");
  const bool opt = Coche("ContenirCoursDip1") || Coche("ContenirCoursOptLien");
  C("ContenirTDDip").Active = C("ContenirTDDip").Coche = td;
  C("ContenirOptDip").Active = C("ContenirOptDip").Coche = opt;
  // This block comes after the general rules because it overrides the enabled states they set.
  // Here the linked courses no longer count for enabling: in the example above, "ContenirTDDip"
  // stays checked but becomes disabled.
  if (C("RegrouperLesParties").Visible) {
    const bool regrouper = Coche("RegrouperLesParties");
    // While parts are grouped, the course sources are locked but keep their checked state, so
    // switching the grouping off gives the earlier selection back.
    for (const char* n : kSourcesCours) C(n).Active = !regrouper;
    C("ContenirClasseOpt").Active = Coche("ContenirCoursOpt");
    C("ContenirClasseTD").Active = Coche("ContenirCoursTD");
    C("ContenirTDDip").Active = Coche("ContenirCoursDip");
    C("ContenirOptDip").Active = Coche("ContenirCoursDip1");
  }
}

// Recomputes what depends on the number of grids per page: the page break option and the layout of
// the mock-up. It also runs after a change of orientation, because the layout depends on that as
// well.
void TLogiqueParamImpORZPlanning::NFoisMChange() {
  if (Coche("UnePageMax")) {
    // With the maximum per page, the page break is locked. It is forced on from two grids upwards
    // (position 1 or more); at position 0 it keeps the state it had.
    if (C("NFoisM").Item > 0) C("SautPage").Coche = true;
    C("SautPage").Active = false;
  } else {
    C("SautPage").Active = true;
  }
  // The result may be empty; the mock-up then keeps its previous numbers of grids across and down,
  // which Fermer() would save.
  if (const auto d = DisposerGrillesParPage(NombreDeListe("NFoisM"), Maquette.Portrait)) {
    Maquette.NombreX = d->first;
    Maquette.NombreY = d->second;
  }
}

// Swaps two sets of controls: with one line per week the list of weeks per page replaces the
// layout controls, and without it they come back. UneLigneParSemaine follows at once instead of
// waiting for Fermer().
void TLogiqueParamImpORZPlanning::AvecLigneClick() {
  UneLigneParSemaine = Coche("AvecLigne");
  C("GroupBox1").Visible = C("NFoisM").Visible = true;
  const bool ligne = Coche("AvecLigne");
  for (const char* n : kMiseEnPageLigne) C(n).Visible = !ligne;
  C("BoxNombreSemainesEnLigne").Visible = C("LabelNombreSemainesEnLigne").Visible = ligne;
  if (ligne) NFoisMChange();
}

// Shows the common controls again. With one line per week checked, the layout controls are then
// hidden within the visible group; when it is unchecked, their visibility is left as it was.
void TLogiqueParamImpORZPlanning::BtnParSemaineClick() {
  C("BtnEnColonne").Active = true;
  for (const char* n : {"Indispo", "GroupBoxParSemaine", "GroupBox1", "NFoisM", "AvecLigne"}) C(n).Visible = true;
  if (Coche("AvecLigne")) {
    for (const char* n : kMiseEnPageLigne) C(n).Visible = false;
    C("BoxNombreSemainesEnLigne").Visible = C("LabelNombreSemainesEnLigne").Visible = true;
  }
}

// Applies an orientation to the printer, the mock-up and the layout. Maquette.Portrait has to be
// set before NFoisMChange(), which reads it, and the margins are corrected last, against the page
// as it now stands.
void TLogiqueParamImpORZPlanning::Orientation(bool portrait) {
  if (OrienterImprimante) OrienterImprimante(portrait);
  Maquette.Portrait = portrait;
  NFoisMChange();
  for (int32_t cote : {1, 3, 0, 2}) CorrigerMarge(cote, false);
}

void TLogiqueParamImpORZPlanning::TitreClic(const std::string& nom) {
  TroisCasesTitre(nom, "CheckBoxCode", "CheckBoxNom", "CheckBoxLibelleLong");
}

// Dispatches a click by control name; the first matching branch ends the search. Most branches
// change only controls and the mock-up, and the parameters follow in Fermer().
void TLogiqueParamImpORZPlanning::Clic(const std::string& nom) {
  // The empty branch is deliberate: a true result means the click has been dealt with, and no test
  // below may handle it again.
  if (ClicCommun(nom)) {
  } else if (nom == "CheckBoxCode" || nom == "CheckBoxNom" || nom == "CheckBoxLibelleLong") {
    TitreClic(nom);
  } else if (nom == "BoxLibelleLong") {
    // Written straight into g_ for slots 2, 3 and 4. Fermer() does not save this box, so this line
    // is where its choice reaches the parameters; loading reads it back from slot 2.
    for (int32_t s : {2, 3, 4}) g_.LibelleLongDiplome.Ecrire(s, Coche(nom));
  } else if (nom == "AvecComposant") {
    AvecComposantes = Slot() == 1 && Coche(nom);
  } else if (nom == "UnePageMax") {
    NFoisMChange();
  } else if (nom == "RadioButtonFixe") {
    C("SautPage").Active = !Coche("UnePageMax");
    if (Coche("UnePageMax")) C("SautPage").Coche = true;
  } else if (nom == "AvecLigne") {
    AvecLigneClick();
  } else if (nom == "BtnParSemaine") {
    BtnParSemaineClick();
  } else if (nom == "BtnEnColonne" || nom == "BtnEnLigne") {
    Maquette.Ordonnee = nom == "BtnEnLigne";
  } else if (nom == "BtnPortrait" || nom == "BtnPaysage") {
    Orientation(nom == "BtnPortrait");
  } else if (nom.rfind("Contenir", 0) == 0 || nom == "RegrouperLesParties") {
    DependancesContenu();
  } else if (nom == "BtnImprimer" || nom == "BtnPrevoir") {
    // Printing and previewing both end with result 1 and differ in the second argument, true for
    // printing and false for previewing. Cancelling ends with 2 and passes no value there.
    Terminer(1, nom == "BtnImprimer", g_.Octets(), CopieParametresImpressionGrilles);
  } else if (nom == "BtnAnnuler") {
    Terminer(2, std::nullopt, g_.Octets(), CopieParametresImpressionGrilles);
  } else if (nom == "BtnConfiguer") {
    if (ConfigurerImprimante) ConfigurerImprimante();
    // After the printer set-up the font list is filled again, then the button matching the
    // printer's orientation is pressed. The flag is read only at this point, after the set-up has
    // returned.
    NomDuFontRemplir();
    Presser(Contexte.ImprimantePaysage ? "BtnPaysage" : "BtnPortrait");
  }
}

void TLogiqueParamImpORZPlanning::Change(const std::string& nom) {
  const int32_t s = Slot();
  if (ChangeCommun(nom, false)) {
  } else if (nom == "NFoisM") {
    NFoisMChange();
  } else if (nom == "BoxNombreSemainesEnLigne") {
    SemainesParPage = C(nom).Item + 1;
  } else if (nom == "LeJourAuDebut" || nom == "LeJourALaFin") {
    // The last argument tells which of the two lists was moved. Both days are read after this call
    // and both are stored, because ordering the lists can change the one the user did not touch.
    OrdonnerListes("LeJourAuDebut", "LeJourALaFin", nom == "LeJourAuDebut");
    g_.PremierJourImprime.Ecrire(s, C("LeJourAuDebut").Item + 1);
    g_.DernierJourImprime.Ecrire(s, C("LeJourALaFin").Item + 1);
  }
}

// Writes the final states into g_: first the current slot, then the content boxes in their fixed
// slots, then the settings shared by slots 1 to 4. It reads controls and mock-up, so it has to run
// while they still hold their values.
void TLogiqueParamImpORZPlanning::Fermer() {
  const int32_t s = Slot();
  // Runs before the next line, which copies DialogueValide out of the remembered state into the
  // entry for this kind.
  Memoriser(true);
  DialoguesImpressionValides[std::min<uint8_t>(GenreImprime, 5)] = MemoireDialogueImpression.DialogueValide;
  g_.FondUni.Ecrire(s, Coche("FontGrisSur1"));
  g_.FondCouleurCours.Ecrire(s, Coche("FontCouleurSur1"));
  g_.AvecIndisponibilites.Ecrire(s, Coche("Indispo"));
  g_.AvecDateHeure.Ecrire(s, Coche("DateEtHoraire"));
  g_.AvecNumeroPage.Ecrire(s, Coche("NumeroDePage"));
  g_.OptionEntete16.Ecrire(s, false);
  g_.LibellesHoraires.Ecrire(s, Coche("HoraireDetaille1"));
  g_.GrilleEnFond.Ecrire(s, Coche("GrillesSur"));
  g_.HorairesDansCours.Ecrire(s, Coche("HoraireDebutFin1"));
  g_.CouleurDeLaMatiere.Ecrire(s, Coche("CouleurMatiere"));
  g_.CouleurDuSite.Ecrire(s, Coche("CouleurSite"));
  g_.OptionCours19.Ecrire(s, false);
  // A single box stands for the three slots, so after saving they hold the same value even if they
  // differed on loading.
  for (int32_t p : {2, 3, 4}) g_.RegrouperParties.Ecrire(p, Coche("RegrouperLesParties"));
  UneGrilleParSemaine = Coche("BtnParSemaine");
  g_.GrilleParSemaine.Ecrire(s, UneGrilleParSemaine);
  UneLigneParSemaine = Coche("AvecLigne");
  g_.MaximumParPage.Ecrire(s, Coche("UnePageMax"));
  g_.SautPageRessource.Ecrire(s, Coche("SautPage"));
  g_.GrillesParPage.Ecrire(s, C("NFoisM").Item + 1);
  SauverBoites();
  // Uses the two members assigned just above. One line per week combined with one grid per week
  // stores days in lines even while the "BtnEnColonne" button is the one checked.
  g_.JoursEnLignes.Ecrire(s, Coche("BtnEnLigne") || (UneLigneParSemaine && UneGrilleParSemaine));
  g_.Portrait.Ecrire(s, Coche("BtnPortrait"));
  g_.MaximumParPage2.Ecrire(s, Coche("UnePageMax"));
  g_.GrillesEnLargeurPage.Ecrire(s, Maquette.NombreX);
  g_.GrillesEnHauteurPage.Ecrire(s, Maquette.NombreY);
  // Read once, in the order left, top, right, bottom, since the same four values may be written to
  // several slots.
  const std::array<int32_t, 4> marges = MargesSaisies();
  const auto ecrireMarges = [&](int32_t slot) {
    g_.MargeGaucheMm.Ecrire(slot, marges[0]);
    g_.MargeHautMm.Ecrire(slot, marges[1]);
    g_.MargeDroiteMm.Ecrire(slot, marges[2]);
    g_.MargeBasMm.Ecrire(slot, marges[3]);
  };
  ecrireMarges(s);
  g_.PremierJourImprime.Ecrire(s, C("LeJourAuDebut").Item + 1);
  g_.DernierJourImprime.Ecrire(s, C("LeJourALaFin").Item + 1);
  // Slots are stored as list positions without adding 1, unlike the days above;
  // AffecterLesValeurs() passes them to RemplirCreneaux() unchanged.
  g_.PremierCreneauImprime.Ecrire(s, C("DebutHeure").Item);
  g_.DernierCreneauImprime.Ecrire(s, C("FinHeure").Item);
  SemainesParPage = C("BoxNombreSemainesEnLigne").Item + 1;
  const int32_t standard = C("TailleStandard").Item + 1;
  g_.TaillePoliceStandard.Ecrire(s, standard);
  // The minimum size never exceeds the standard one: with a standard of 10 and a minimum of 12, 10
  // is stored.
  g_.TaillePoliceMinimale.Ecrire(s, std::min(standard, C("TailleMinimale").Item + 1));
  const std::string police = C("NomDuFont").Texte;
  const std::string pied = C("PieddePage").Texte;
  g_.NomPoliceImpression.Ecrire(s, police);
  g_.TextePiedDePage.Ecrire(s, pied);
  // The groupings and the diplomas' kinds share their page set-up and titles.
  if (s >= 1 && s <= 4)
    for (int32_t p = 1; p <= 4; ++p) {
      // Slots 0 and 5 do not enter this loop, and the title mode is written nowhere else in this
      // method.
      g_.ModeTitre.Ecrire(p, ModeTitreDesCases(Coche("CheckBoxCode"), Coche("CheckBoxNom"), Coche("CheckBoxLibelleLong")));
      // These values are copied from slot s, so they have to be written there before the loop. The
      // number of grids per page and the printed days and hours are not copied and remain separate
      // for each slot.
      g_.JoursEnLignes.Ecrire(p, g_.JoursEnLignes[s]);
      g_.Portrait.Ecrire(p, g_.Portrait[s]);
      g_.MaximumParPage2.Ecrire(p, g_.MaximumParPage2[s]);
      g_.GrillesEnLargeurPage.Ecrire(p, Maquette.NombreX);
      g_.GrillesEnHauteurPage.Ecrire(p, Maquette.NombreY);
      ecrireMarges(p);
      // The standard size is not shared, so each slot's minimum is capped by its own standard: a
      // slot with standard 8 and minimum 9 ends with 8.
      g_.TaillePoliceMinimale.Ecrire(p, std::min(g_.TaillePoliceMinimale[p], g_.TaillePoliceStandard[p]));
      g_.NomPoliceImpression.Ecrire(p, police);
      g_.TextePiedDePage.Ecrire(p, pied);
    }
  Masquee = true;
}

// The logic object is moved into the base class, which owns it from then on; this class adds only
// its size arguments and the translated title.
TFicheParamImpORZPlanning::TFicheParamImpORZPlanning(std::unique_ptr<TLogiqueParamImpORZPlanning> logique, QWidget* parent)
    : TFicheDialogueAncien(std::move(logique), parent, 661, 675) {
  setWindowTitle(platform::VersQString(TraduireCle("EcrpparmPLanningImpressionPlanningParSemaine")));
}

// Takes the context by value and moves it on, so a caller that passes a temporary avoids a copy.
// The tag decides which content group Montrer() shows.
std::unique_ptr<TLogiqueParamImpORZPlanning> LogiqueParamImpORZPlanning(TContexteDialogueAncien contexte, int32_t tag) {
  return LogiqueDeFamille<TLogiqueParamImpORZPlanning>(std::move(contexte), tag);
}

// Opens the dialog and returns its result as an integer. The context arrives by constant reference
// and is copied for the logic object, so the dialog works on its own copy and leaves the caller's
// object alone.
int32_t OuvrirParamImpORZPlanning(QWidget* parent, int32_t tag, const TContexteDialogueAncien& contexte) {
  return MontrerDialogueAncien<TFicheParamImpORZPlanning>(parent, LogiqueParamImpORZPlanning(contexte, tag));
}

}  // namespace velcor::rapports::ancien
