#include "data/tables/PublicationsParDefaut.h"

#include <cstddef>
#include <string>

#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MethodesConversionChaine.h"
#include "data/tables/PublicationSurInternet.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace arbre_publication {

// Where a default value comes from.
enum class SourceDefaut : uint8_t {
  Absente,        // the entry is not created under this node
  Litterale,      // the text itself
  Traduite,       // the text of the key, then the text
  Etablissement,  // the base's establishment name, or the fixed default
  ClePrefixee,    // the key "EcrParametreInternetPublication" followed by the entry's name
};
struct CelluleDefaut {
  SourceDefaut Source = SourceDefaut::Absente;
  const char* Texte = "";
  const char* Cle = nullptr;
};
constexpr CelluleDefaut L(const char* texte) { return {SourceDefaut::Litterale, texte, nullptr}; }
constexpr CelluleDefaut T(const char* cle, const char* suite = "") { return {SourceDefaut::Traduite, suite, cle}; }
constexpr CelluleDefaut X{};
constexpr CelluleDefaut K{SourceDefaut::ClePrefixee, "", nullptr};
constexpr CelluleDefaut kEtablissement{SourceDefaut::Etablissement, "", nullptr};
constexpr const char* kPrefixeCles = "EcrParametreInternetPublication";
constexpr const char* kToutesSemaines = "1111111111111111111111111111111111111111111111111111";

constexpr uint8_t I = GVP_Entier, B = GVP_Booleen, Tx = GVP_Texte, C = GVP_Couleur, D = GVP_Domaine,
                  Cl = GVP_Cle;

// One entry under each node of a section: its value per node (column).
struct LigneDefaut {
  const char* Nom;
  uint8_t Genre;
  uint8_t Publie;
  CelluleDefaut Cellules[6];
  uint32_t Indice = 0;
};

// Nodes of one name under one parent (the columns) and the entries under each.
struct SectionDefaut {
  const char* Noeud;
  int32_t Colonnes;
  uint32_t Indices[6];
  uint8_t Publies[6];
  const LigneDefaut* Lignes;
  size_t NombreLignes;
};
template <size_t M>
constexpr SectionDefaut Section(const char* noeud, int32_t colonnes, std::initializer_list<uint32_t> indices,
                                std::initializer_list<uint8_t> publies, const LigneDefaut (&lignes)[M]) {
  SectionDefaut s{noeud, colonnes, {}, {}, lignes, M};
  size_t i = 0;
  for (uint32_t v : indices) s.Indices[i++] = v;
  i = 0;
  for (uint8_t v : publies) s.Publies[i++] = v;
  return s;
}

constexpr const char* kEnseignant = "SupPublicationSurInternetEspaceEnseignant";
constexpr const char* kEtudiant = "SupPublicationSurInternetEspaceEtudiant";
constexpr const char* kInvite = "SupPublicationSurInternetEspaceInvite";
constexpr const char* kMessageRecherche = "EcrParametreInternetPublicationMessageRecherche";

constexpr LigneDefaut kDivers[] = {{"NomEtablissement", Tx, 1, {kEtablissement}}};

constexpr LigneDefaut kPageAccueil[] = {
    {"NombreAccesEspace", I, 0, {L("3")}},
    {"TexteIntroductif", Tx, 1, {T("EcrParametreInternetPublicationTexteIntroductif")}},
    {"AvecEnteteHauteurFixe", B, 1, {L("vrai")}},
    {"EnteteHauteurFixe", I, 1, {L("150")}},
    {"EnteteHauteurPourcentage", I, 1, {L("10")}},
    {"EnteteCouleurFond", C, 1, {L("#CC9933")}},
    {"CorpsCouleurFond", C, 1, {L("#FFCC66")}},
    {"NomEtablissementCouleurTexte", C, 1, {L("#FFFFFF")}},
    {"NomEtablissementTailleTexte", I, 1, {L("26")}},
    {"AdresseLogoEtablissement", Tx, 1, {L("http://")}},
};

constexpr LigneDefaut kAccesEspace[] = {
    {"NumeroGenreEspace", I, 1, {L("0"), L("1"), L("2")}},
    {"BoutonAccesEspaceLongueur", I, 1, {L("250"), L("250"), L("250")}},
    {"BoutonAccesEspaceHauteur", I, 1, {L("100"), L("100"), L("100")}},
    {"BoutonAccesEspaceCouleur", C, 1, {L("#990000"), L("#9966FF"), L("#339966")}},
    {"NomEspace", Tx, 1, {T(kEnseignant), T(kEtudiant), T(kInvite)}},
    {"NomEspaceCouleurTexte", C, 1, {L("#FFFFFF"), L("#FFFFFF"), L("#FFFFFF")}},
    {"NomEspaceTailleTexte", I, 1, {L("14"), L("14"), L("14")}},
    {"TexteInformatif", Tx, 1, {L(""), L(""), L("")}},
};

// Spaces 0 teachers, 1 students, 2 guests, 4.
constexpr LigneDefaut kEspaces[] = {
    {"NumeroGenreEspace", I, 1, {L("0"), L("1"), L("2"), L("4")}},
    {"NumeroGenreRessource", I, 1, {L("0"), L("2"), X, X}},
    {"AvecRecherche", B, 1, {L("vrai"), L("vrai"), L("vrai"), X}},
    {"AfficherOnglets", B, 1, {L("vrai"), L("vrai"), L("vrai"), X}},
    {"AvecIdentification", B, 1, {L("vrai"), L("faux"), L("faux"), X}},
    {"NumeroGenreRecherche", I, 1, {L("1"), X, X, X}},
    {"SaisieNomDansListe", B, 1, {L("faux"), X, X, X}},
    {"EnteteCouleurFond", C, 1, {L("#990000"), L("#9966FF"), L("#339966"), X}},
    {"EnteteRappelNom", B, 1, {L("vrai"), L("vrai"), L("vrai"), X}},
    {"EnteteNom", Tx, 1, {T(kEnseignant), T(kEtudiant), T(kInvite), X}},
    {"EnteteNomCouleurTexte", C, 1, {L("#FFFFFF"), L("#FFFFFF"), L("#FFFFFF"), X}},
    {"EnteteNomTailleTexte", I, 1, {L("18"), L("18"), L("18"), X}},
    {"CouleurFond", C, 1, {X, L("#EDDBFE"), L("#CCFFFF"), X}},
    {"OngletSelectionneCouleurFond", C, 1, {L("#F8D7D7"), L("#EDDBFE"), L("#CCFFFF"), L("#CCFFFF")}},
    {"OngletSelectionneCouleurTexte", C, 1, {L("#BE2D2D"), L("#CC99FF"), L("#66CC99"), L("#66CC99")}},
    {"OngletActifCouleurFond", C, 1, {L("#CC3333"), L("#CC99FF"), L("#66CC99"), X}},
    {"OngletActifCouleurTexte", C, 1, {L("#FFFFFF"), L("#FFFFFF"), L("#FFFFFF"), X}},
    {"OngletInactifCouleurFond", C, 1, {L("#CC3333"), L("#CC99FF"), L("#66CC99"), X}},
    {"OngletInactifCouleurTexte", C, 1, {L("#990000"), L("#9966FF"), L("#339966"), X}},
    {"NombreOnglets", I, 1, {L("6"), L("4"), L("4"), X}},
};

constexpr LigneDefaut kPlanningGeneral[] = {
    {"ConserverNumerosCalendaires", B, 1, {L("vrai")}},
    {"PeriodeConsultation", D, 1, {L(kToutesSemaines)}},
};

// Resources 0 teachers, 1 diplomas, 2 students, 3 rooms.
constexpr LigneDefaut kRessources[] = {
    {"AvecAffichageEnListe", B, 1, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"AvecChoixRecherche", B, 0, {L("vrai"), L("vrai"), L("faux"), L("vrai")}},
    {"AvecChoixRechercheSecondaire", B, 0, {L("faux"), L("vrai"), L("faux"), L("faux")}},
    {"AvecLesCoursDuDiplome", B, 0, {L("faux"), L("faux"), L("faux"), L("faux")}},
    {"MessageRecherche", Tx, 1,
     {T(kMessageRecherche, "Enseignants"), T(kMessageRecherche, "Diplomes"), T(kMessageRecherche, "Etudiants"),
      T(kMessageRecherche, "Salles")}},
    {"SaisieNomDansListe", B, 1, {L("faux"), L("faux"), L("faux"), L("faux")}},
    {"AfficherDomainePresence", B, 1, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"NePasAfficherSequences", B, 1, {L("faux"), L("faux"), L("faux"), L("faux")}},
    {"DebutJournee", B, 1, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"FinJournee", B, 1, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"AvecLibelleLongSurBandeau", B, 0, {L("faux"), L("faux"), L("faux"), L("vrai")}},
    {"AfficherLibelleLongSurBandeau", B, 0, {L("faux"), L("faux"), L("faux"), L("faux")}},
    {"AvecZonesIndisponibilites", B, 0, {L("vrai"), L("vrai"), L("faux"), L("vrai")}},
    {"AfficherZonesIndisponibilites", B, 1, {L("vrai"), L("vrai"), L("faux"), L("vrai")}},
    {"ActiverPeriodeConsultation", B, 1, {L("faux"), L("faux"), L("faux"), L("faux")}},
    {"PeriodeConsultation", D, 1, {L(kToutesSemaines), L(kToutesSemaines), L(kToutesSemaines), L(kToutesSemaines)}},
    {"VisualiserCodeMatiere", B, 0, {L("faux"), L("faux"), L("faux"), L("faux")}},
    {"VisualiserLibelleMatiere", B, 0, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"GenreCouleurCours", I, 0, {L("0"), L("0"), L("0"), L("0")}},
    {"AfficherEnseignantCivilite", B, 0, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"AfficherSalleLibelleLong", B, 0, {L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
};

// The searches of a resource: node, index, its position, and the resources that hold it.
struct RechercheDefaut {
  const char* Nom;
  uint32_t Indice;
  const char* Position;
  bool Presente[4];
};
constexpr RechercheDefaut kRecherches[] = {
    {"Recherche", 1, "0", {true, true, true, true}},
    {"Recherche", 0, "1", {true, true, false, true}},
    {"RechercheSecondaire", 1, "0", {false, true, false, false}},
};

// Displays 0 grid, 1 course sheet, 2 list.
constexpr LigneDefaut kAffichages[] = {
    {"NumeroAffichage", I, 1, {L("0"), L("1"), L("2")}},
    {"NombreGenresEditable", I, 0, {L("10"), L("10"), L("9")}},
    {"PositionGenreEditable", I, 0, {L("0"), L("0"), L("1")}},
    {"AfficherCoursNonPlace", B, 1, {X, X, L("vrai")}},
    {"VisualiserCodeMatiere", B, 0, {X, X, L("faux")}},
    {"VisualiserLibelleMatiere", B, 0, {X, X, L("vrai")}},
    {"AfficherEnseignantCivilite", B, 0, {X, X, L("vrai")}},
    {"AfficherSalleLibelleLong", B, 0, {X, X, L("vrai")}},
};

// The course categories of each display by position 1 to 10: category and published flag.
struct GenreDefaut {
  uint8_t Genre;
  uint8_t Publie;
};
constexpr GenreDefaut kGenres[3][10] = {
    {{8, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 1}, {6, 0}, {7, 0}, {10, 0}},
    {{8, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {10, 0}, {4, 0}, {5, 1}, {6, 0}, {7, 0}},
    {{9, 1}, {4, 1}, {7, 1}, {0, 1}, {6, 0}, {2, 1}, {3, 1}, {10, 0}, {1, 0}, {5, 0}},
};
// Per resource, the category labelled "other" and the displays (bit per display) where it is.
constexpr GenreDefaut kAutres[4] = {{1, 0b111}, {2, 0b111}, {0xFF, 0}, {3, 0b110}};

// The tabs of each space in position order: space, tab number, the node's flag, `Actif` and
// `ActifEditable` (none in space 4, which holds no texts either).
struct OngletDefaut {
  uint32_t Espace;
  uint32_t Numero;
  uint8_t Publie;
  const char* Actif;
  const char* ActifEditable;
};
constexpr OngletDefaut kOnglets[] = {
    {0, 0, 0, "faux", "faux"}, {0, 2, 0, "vrai", "vrai"}, {0, 3, 1, "vrai", "vrai"}, {0, 4, 0, "vrai", "vrai"},
    {0, 5, 1, "vrai", "vrai"}, {0, 1, 0, "faux", "faux"},
    {1, 2, 0, "vrai", "faux"}, {1, 4, 1, "vrai", "faux"}, {1, 3, 1, "vrai", "faux"}, {1, 5, 1, "vrai", "faux"},
    {2, 2, 0, "vrai", "faux"}, {2, 3, 1, "vrai", "faux"}, {2, 4, 0, "vrai", "faux"}, {2, 5, 1, "vrai", "faux"},
    {4, 2, 1, nullptr, nullptr}, {4, 3, 1, nullptr, nullptr}, {4, 5, 1, nullptr, nullptr}, {4, 4, 1, nullptr, nullptr},
};
constexpr const char* kLibellesOnglets[6] = {"Personnel", "Compte", "AutresEnseignants", "Diplomes", "Etudiants",
                                             "Salles"};
// The further entries of tabs of space 0.
struct SuiteOngletDefaut {
  uint32_t Numero;
  LigneDefaut Ligne;
};
constexpr SuiteOngletDefaut kSuitesOnglets[] = {
    {2, {"AvecMotDePasse", B, 1, {L("faux")}}}, {2, {"MotDePasse", Tx, 0, {L("")}}},
    {5, {"AvecMotDePasse", B, 1, {L("faux")}}}, {5, {"MotDePasse", Tx, 0, {L("")}}},
    {3, {"FiltreEditable", B, 0, {L("vrai")}}}, {3, {"AvecFiltre", B, 0, {L("faux")}}},
    {4, {"FiltreEditable", B, 0, {L("vrai")}}}, {4, {"AvecFiltre", B, 0, {L("faux")}}},
};

constexpr LigneDefaut kOngletCompte[] = {
    {"TitrePageCompte", Cl, 1, {K}},
    {"LabelIdentifiant", Cl, 1, {K}},
    {"LabelMotDePasseActuel", Cl, 1, {K}},
    {"LabelNouveauMotDePasse", Cl, 1, {K}},
    {"LabelConfirmNouveauMotDePasse", Cl, 1, {K}},
    {"LabelBouton", Cl, 1, {K}},
    {"MessageIdVide", Cl, 1, {K}},
    {"MessagePwdVide", Cl, 1, {K}},
    {"MessageNouveauPwdVide", Cl, 1, {K}},
    {"MessagePwdIncoherants", Cl, 1, {K}},
    {"MessageSuccesModificationPwd", Cl, 1, {K}},
    {"MessageEchecModificationPwd", Cl, 1, {K}},
    {"MessagePwdSaisiInvalide", Cl, 1, {K}},
    {"MessageModificationImpossible", Cl, 1, {K}},
};

constexpr LigneDefaut kOngletsGeneraux[] = {
    {"AvecRecherche", B, 1, {L("faux"), L("faux"), L("vrai"), L("vrai"), L("vrai"), L("vrai")}},
    {"NumeroGenreRessource", I, 1, {L("0"), L("0"), L("0"), L("1"), L("2"), L("3")}},
};

constexpr LigneDefaut kRecherchesGenerales[] = {
    {"Libelle", Cl, 1,
     {L("EcrParametreInternetPublicationRechercheParCodeLibelle"),
      L("EcrParametreInternetPublicationRechercheParNomLibelle")}},
    {"MessageAucunElement", Cl, 1,
     {L("EcrParametreInternetPublicationRechercheParCodeMessageAucunElement"),
      L("EcrParametreInternetPublicationRechercheParNomMessageAucunElement")}},
};

constexpr LigneDefaut kTraductions[] = {
    {"AffichageEnGrille", Cl, 1, {K}},
    {"AffichageEnListe", Cl, 1, {K}},
    {"Ferie", Cl, 1, {K}},
    {"Seances", Cl, 1, {K}},
    {"Infos", Cl, 1, {K}},
    {"Zoom", Cl, 1, {K}},
    {"Actualiser", Cl, 1, {K}},
    {"Valider", Cl, 1, {K}},
    {"Nom", Cl, 1, {K}},
    {"MotDePasse", Cl, 1, {K}},
    {"Imprimer", Cl, 1, {K}},
    {"MessageCasOngletInactif", Cl, 1, {K}},
    {"MotDePasseIncorrect", Cl, 1, {K}},
    {"SeConnecter", Cl, 1, {K}},
    {"SeDeconnecter", Cl, 1, {K}},
    {"EchecIdentification", Cl, 1, {K}},
    {"TitreEchecIdentification", Cl, 1, {K}},
    {"Url", Cl, 1, {K}},
    {"Ligne", Cl, 1, {K}},
    {"MessageErreur", Cl, 1, {K}},
    {"TitreAideALaRecherche", Cl, 1, {K}},
    {"MessageAucuneDonneeExistante", Cl, 1, {K}},
    {"MessageAideALaRecherche", Cl, 1, {K}},
    {"MessageAideALaRechercheTotale", Cl, 1, {K}},
    {"MessageErreurRessInexist", Cl, 1, {K}},
    {"MessageCodeErreur", Cl, 1, {K}},
    {"MessageAttendre", Cl, 1, {K}},
    {"MessageSaturation", Cl, 1, {K}},
    {"MessageErreurPage", Cl, 1, {K}},
    {"NonPlace", Cl, 1, {L("SupConstNon_plac\xE9" "3")}},
    {"Code", Cl, 1, {L("EcrParametreInternetPublicationParCode")}},
    {"MessageCasMDPPourAccesOnglet", Cl, 1, {L("EcrParametreInternetPublicationMessageCasMotDePassePourAccesOnglet")}},
    {"AucunElement", Cl, 1, {L("EcrParametreInternetPublicationRechercheParNomMessageAucunElement")}},
    {"Semaine", Cl, 1, {L("SupConstSemaine1")}},
    {"Du", Cl, 1, {L("SupConstDu")}},
    {"Au", Cl, 1, {L("SupConstAu")}},
    {"Annuler", Cl, 1, {L("SupConstAnnuler")}},
    {"Fermer", Cl, 1, {L("SupConstFermer")}},
    {"DeplierDetail", Cl, 1, {L("EcrParametreInternetPublicationLabelBoutonDeplierDetail")}},
    {"ReplierDetail", Cl, 1, {L("EcrParametreInternetPublicationLabelBoutonReplierDetail")}},
    {"MessageSelectionHorsDomPres", Cl, 1, {L("EcrParametreInternetPublicationMessageSelectionHorsDomPresence")}},
    {"MessageSelectionHorsDomConsult", Cl, 1,
     {L("EcrParametreInternetPublicationMessageSelectionHorsDomConsultation")}},
    {"MessageErreurDetail", Cl, 1, {L("EcrParametreInternetPublicationCodeErreur")}},
    {"ListeDeMois", Cl, 1, {L("SupConstJanvier")}, 0},
    {"ListeDeMois", Cl, 1, {L("SupConstFevrier")}, 1},
    {"ListeDeMois", Cl, 1, {L("SupConstMars")}, 2},
    {"ListeDeMois", Cl, 1, {L("SupConstAvril")}, 3},
    {"ListeDeMois", Cl, 1, {L("SupConstMai")}, 4},
    {"ListeDeMois", Cl, 1, {L("SupConstJuin")}, 5},
    {"ListeDeMois", Cl, 1, {L("SupConstJuillet")}, 6},
    {"ListeDeMois", Cl, 1, {L("SupConstAout")}, 7},
    {"ListeDeMois", Cl, 1, {L("SupConstSeptembre")}, 8},
    {"ListeDeMois", Cl, 1, {L("SupConstOctobre")}, 9},
    {"ListeDeMois", Cl, 1, {L("SupConstNovembre")}, 10},
    {"ListeDeMois", Cl, 1, {L("SupConstDecembre")}, 11},
    {"ListeDeMoisC", Cl, 1, {L("SupConstJan.")}, 0},
    {"ListeDeMoisC", Cl, 1, {L("SupConstFev.")}, 1},
    {"ListeDeMoisC", Cl, 1, {L("SupConstMars")}, 2},
    {"ListeDeMoisC", Cl, 1, {L("SupConstAvril")}, 3},
    {"ListeDeMoisC", Cl, 1, {L("SupConstMai")}, 4},
    {"ListeDeMoisC", Cl, 1, {L("SupConstJuin")}, 5},
    {"ListeDeMoisC", Cl, 1, {L("SupConstJuil.")}, 6},
    {"ListeDeMoisC", Cl, 1, {L("SupConstAout")}, 7},
    {"ListeDeMoisC", Cl, 1, {L("SupConstSept.")}, 8},
    {"ListeDeMoisC", Cl, 1, {L("SupConstOct.")}, 9},
    {"ListeDeMoisC", Cl, 1, {L("SupConstNov.")}, 10},
    {"ListeDeMoisC", Cl, 1, {L("SupConstDec.")}, 11},
    {"ListeDeJours", Cl, 1, {L("SupConstLundi")}, 0},
    {"ListeDeJours", Cl, 1, {L("SupConstMardi")}, 1},
    {"ListeDeJours", Cl, 1, {L("SupConstMercredi")}, 2},
    {"ListeDeJours", Cl, 1, {L("SupConstJeudi")}, 3},
    {"ListeDeJours", Cl, 1, {L("SupConstVendredi")}, 4},
    {"ListeDeJours", Cl, 1, {L("SupConstSamedi")}, 5},
    {"ListeDeJours", Cl, 1, {L("SupConstDimanche")}, 6},
    {"ListeDeJoursC", Cl, 1, {L("SupConstLun.4")}, 0},
    {"ListeDeJoursC", Cl, 1, {L("SupConstMar.4")}, 1},
    {"ListeDeJoursC", Cl, 1, {L("SupConstMer.4")}, 2},
    {"ListeDeJoursC", Cl, 1, {L("SupConstJeu.4")}, 3},
    {"ListeDeJoursC", Cl, 1, {L("SupConstVen.4")}, 4},
    {"ListeDeJoursC", Cl, 1, {L("SupConstSam.4")}, 5},
    {"ListeDeJoursC", Cl, 1, {L("SupConstDim.4")}, 6},
};

constexpr LigneDefaut kFicheCours[] = {
    {"Public", Cl, 1, {K}},
    {"Regroupement", Cl, 1, {K}},
    {"Diplome", Cl, 1, {K}},
    {"TD", Cl, 1, {K}},
    {"Option", Cl, 1, {K}},
    {"Salle", Cl, 1, {K}},
    {"Site", Cl, 1, {K}},
    {"Seance", Cl, 1, {K}},
    {"Ponderation", Cl, 1, {K}},
    {"Enseigant", Cl, 1, {L("EcrParametreInternetPublicationEnseignant")}},
};

// The root sections in the order they are built.
enum RacineDefaut { kRacineDivers, kRacineAccueil, kRacineEspace, kRacinePlanning, kRacineRessource, kRacineCompte,
                    kRacineGeneral, kRacineRecherche, kRacineTraduction, kRacineFiche, kNombreRacines };
const SectionDefaut kRacines[kNombreRacines] = {
    Section("Divers", 1, {0}, {1}, kDivers),
    Section("PageAccueil", 1, {0}, {1}, kPageAccueil),
    Section("Espace", 4, {0, 1, 2, 4}, {1, 1, 1, 1}, kEspaces),
    Section("PlanningGeneral", 1, {0}, {1}, kPlanningGeneral),
    Section("Ressource", 4, {0, 1, 2, 3}, {1, 1, 1, 1}, kRessources),
    Section("OngletCompte", 1, {0}, {1}, kOngletCompte),
    Section("OngletGeneral", 6, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}, kOngletsGeneraux),
    Section("RechercheGenerale", 2, {0, 1}, {1, 1}, kRecherchesGenerales),
    Section("TraductionGenerale", 1, {0}, {1}, kTraductions),
    Section("FicheCours", 1, {0}, {1}, kFicheCours),
};
const SectionDefaut kSectionAccesEspace = Section("AccesEspace", 3, {0, 1, 2}, {1, 1, 1}, kAccesEspace);
const SectionDefaut kSectionAffichage = Section("Affichage", 3, {0, 1, 2}, {1, 0, 1}, kAffichages);

std::string TexteDefaut(const CelluleDefaut& c, const char* nom) {
  switch (c.Source) {
    case SourceDefaut::Litterale: return c.Texte;
    case SourceDefaut::Traduite: return Traduire(c.Cle) + c.Texte;
    case SourceDefaut::Etablissement:
      return Reglages.NomEtablissement.empty() ? std::string(kNomEtablissementParDefaut) : Reglages.NomEtablissement;
    case SourceDefaut::ClePrefixee: return std::string(kPrefixeCles) + nom;
    case SourceDefaut::Absente: break;
  }
  return {};
}

void AssurerLigne(uint32_t pere, const LigneDefaut& ligne, int32_t colonne) {
  const CelluleDefaut& c = ligne.Cellules[colonne];
  if (c.Source == SourceDefaut::Absente) return;
  AssurerPublication(pere, ligne.Nom, ligne.Indice, TexteDefaut(c, ligne.Nom), ligne.Genre, ligne.Publie);
}

// The section's nodes under the parent; their numbers in `noeuds` (0 for one that could not be made).
void AssurerNoeudsSection(uint32_t pere, const SectionDefaut& s, uint32_t (&noeuds)[6]) {
  for (int32_t c = 0; c < s.Colonnes; ++c) noeuds[c] = AssurerNoeudPublication(pere, s.Noeud, s.Indices[c], s.Publies[c]);
}

void AssurerLignesSection(const SectionDefaut& s, const uint32_t (&noeuds)[6]) {
  for (int32_t c = 0; c < s.Colonnes; ++c)
    if (noeuds[c] != 0)
      for (size_t l = 0; l < s.NombreLignes; ++l) AssurerLigne(noeuds[c], s.Lignes[l], c);
}

void AssurerSection(uint32_t pere, const SectionDefaut& s, uint32_t (&noeuds)[6]) {
  AssurerNoeudsSection(pere, s, noeuds);
  AssurerLignesSection(s, noeuds);
}

int32_t ColonneEspace(uint32_t espace) { return espace == 4 ? 3 : static_cast<int32_t>(espace); }

void AssurerOnglets(const uint32_t (&espaces)[6]) {
  int32_t position = 0;
  uint32_t espacePrecedent = ~0u;
  for (const OngletDefaut& o : kOnglets) {
    position = o.Espace == espacePrecedent ? position + 1 : 1;
    espacePrecedent = o.Espace;
    const uint32_t espace = espaces[ColonneEspace(o.Espace)];
    if (espace == 0) continue;
    const uint32_t onglet = AssurerNoeudPublication(espace, "Onglet", o.Numero, o.Publie);
    if (onglet == 0) continue;
    AssurerEntierPublication(onglet, "Position", 0, position, 1);
    AssurerEntierPublication(onglet, "Numero", 0, static_cast<int32_t>(o.Numero), 1);
    if (o.Actif == nullptr) continue;
    AssurerPublication(onglet, "Actif", 0, o.Actif, GVP_Booleen, 1);
    AssurerPublication(onglet, "ActifEditable", 0, o.ActifEditable, GVP_Booleen, 0);
    AssurerTextePublication(onglet, "Libelle", 0,
                            Traduire(std::string(kPrefixeCles) + "Onglet" + kLibellesOnglets[o.Numero]), 1);
    if (o.Espace != 0) continue;
    for (const SuiteOngletDefaut& s : kSuitesOnglets)
      if (s.Numero == o.Numero) AssurerLigne(onglet, s.Ligne, 0);
  }
}

void AssurerRessource(uint32_t ressource, int32_t colonne) {
  for (const RechercheDefaut& r : kRecherches) {
    if (!r.Presente[colonne]) continue;
    const uint32_t noeud = AssurerNoeudPublication(ressource, r.Nom, r.Indice, 1);
    if (noeud == 0) continue;
    AssurerPublication(noeud, "Position", 0, r.Position, GVP_Entier, 1);
    AssurerEntierPublication(noeud, "NumeroGenreRecherche", 0, static_cast<int32_t>(r.Indice), 1);
  }
  uint32_t affichages[6] = {};
  AssurerSection(ressource, kSectionAffichage, affichages);
  const GenreDefaut autre = kAutres[colonne];
  for (int32_t a = 0; a < 3; ++a) {
    if (affichages[a] == 0) continue;
    for (int32_t p = 0; p < 10; ++p) {
      const GenreDefaut g = kGenres[a][p];
      const uint32_t genre = AssurerNoeudPublication(affichages[a], "Genre", g.Genre, g.Publie);
      if (genre == 0) continue;
      AssurerEntierPublication(genre, "Position", 0, p + 1, 1);
      AssurerEntierPublication(genre, "NumeroGenre", 0, g.Genre, 1);
      if (g.Genre == autre.Genre && (autre.Publie & (1u << a)) != 0) AssurerBooleenPublication(genre, "Autre", 0, true, 1);
    }
  }
}

void ConstruireArbrePublications() {
  uint32_t racines[kNombreRacines][6] = {};
  for (int32_t r = 0; r < kNombreRacines; ++r) AssurerNoeudsSection(0, kRacines[r], racines[r]);
  for (int32_t r = 0; r < kNombreRacines; ++r) {
    AssurerLignesSection(kRacines[r], racines[r]);
    if (r == kRacineAccueil && racines[r][0] != 0) {
      uint32_t acces[6] = {};
      AssurerSection(racines[r][0], kSectionAccesEspace, acces);
    } else if (r == kRacineEspace) {
      AssurerOnglets(racines[r]);
    } else if (r == kRacineRessource) {
      for (int32_t c = 0; c < 4; ++c)
        if (racines[r][c] != 0) AssurerRessource(racines[r][c], c);
    }
  }
}

// The entry created or reset as the defaults say; its node number, 0 when it is not there under
// that kind.
uint32_t AssurerPublicationNoeud(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur,
                                 uint8_t genre, uint8_t publie) {
  if (TablePublication == nullptr) return 0;
  nom = nom.substr(0, kLongueurNomPublication);
  valeur = valeur.substr(0, kLongueurValeurPublication);
  SauverPositionPublication();
  uint32_t noeud = 0;
  if (ChercherPublication(pere, nom, indice)) {
    // Present at this place of the tree: a creation would be refused, whatever its kind.
    if (TablePublication->GenreValeur == genre) {
      noeud = TablePublication->NumeroNoeud;
      MarquerPublication(noeud);
      if (TablePublication->Personnalise == 0) {
        ModifierPubliePublication(publie, 0);
        ModifierValeurPublication(valeur, 0);
      }
    }
  } else if (CreerPublication(pere, nom, indice, valeur, genre, publie, 0)) {
    noeud = TablePublication->NumeroNoeud;
  }
  RestaurerPositionPublication();
  return noeud;
}

}  // namespace arbre_publication

bool CreerPublicationsParDefaut() {
  CommandeEnCours enCours(CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  if (TablePublication == nullptr) return false;
  EffacerMarquesPublication();
  arbre_publication::ConstruireArbrePublications();
  SupprimerPublicationsNonMarquees();
  return true;
}

int32_t AssurerPublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur,
                           uint8_t genre, uint8_t publie) {
  arbre_publication::AssurerPublicationNoeud(pere, nom, indice, valeur, genre, publie);
  return 0;
}

uint32_t AssurerNoeudPublication(uint32_t pere, std::string_view nom, uint32_t indice, uint8_t publie) {
  return arbre_publication::AssurerPublicationNoeud(pere, nom, indice, {}, GVP_Noeud, publie);
}

int32_t AssurerBooleenPublication(uint32_t pere, std::string_view nom, uint32_t indice, bool valeur, uint8_t publie) {
  return AssurerPublication(pere, nom, indice, TMethodesConversionChaine::BooleenVersTexte(valeur), GVP_Booleen,
                            publie);
}

int32_t AssurerTextePublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view valeur,
                                uint8_t publie) {
  return AssurerPublication(pere, nom, indice, valeur, GVP_Texte, publie);
}

int32_t AssurerEntierPublication(uint32_t pere, std::string_view nom, uint32_t indice, int32_t valeur, uint8_t publie) {
  return AssurerPublication(pere, nom, indice, std::to_string(valeur), GVP_Entier, publie);
}

int32_t AssurerCouleurPublication(uint32_t pere, std::string_view nom, uint32_t indice, int32_t valeur,
                                  uint8_t publie) {
  return AssurerPublication(pere, nom, indice, CouleurEnTexteWeb(valeur), GVP_Couleur, publie);
}

int32_t AssurerDomainePublication(uint32_t pere, std::string_view nom, uint32_t indice,
                                  const TypeDomaineHebdomadaire& valeur, uint8_t publie) {
  return AssurerPublication(pere, nom, indice, TMethodesDomaine::EnTexteBinaire(valeur), GVP_Domaine, publie);
}

int32_t AssurerClePublication(uint32_t pere, std::string_view nom, uint32_t indice, std::string_view cle,
                              uint8_t publie) {
  return AssurerPublication(pere, nom, indice, cle, GVP_Cle, publie);
}

int32_t SupprimerPublicationNonMarquee() {
  if (TablePublication != nullptr && !PublicationMarquee(TablePublication->NumeroNoeud)) SupprimerPublication();
  return 0;
}

void SupprimerPublicationsNonMarquees() { ParcourirPublications(SupprimerPublicationNonMarquee); }
