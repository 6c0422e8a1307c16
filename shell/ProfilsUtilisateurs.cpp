/*
 * Holds the state and rules of the user profiles screen: which profile and topic are selected,
 * which rights are shown, and who may change them. Each question reads the profile again from the
 * group table through Lire, so answers follow what is stored rather than a cached copy. Changes
 * are made on a copy and leave through the replaceable hooks Creer, Modifier and Effacer, while
 * Information and Question carry messages and confirmations. Ouvrir settles whether the user is
 * the supervisor, which later decides whether profiles already assigned to users can be changed.
 */
#include "shell/ProfilsUtilisateurs.h"

#include <algorithm>
#include <cstring>

#include "network/users/OperationsUtilisateurs.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

// Each row ties a right's number to a layout ('M' or 'C'), a topic, a button name and a text key.
// A right can have several rows: 2 appears under topics 4 and 5, and 8 appears in both layouts, so
// a right's number alone does not identify a button. Some literals are split after a hex escape
// because the escape would otherwise swallow the following letters: in "\xE8" "der", d and e are
// hex digits too.
const std::array<BoutonDroit, 47> kBoutonsDroits = {{
    {0, 'M', 0, "SBActiverUsageExclusif1", "SupConstActiverUsageExclusif"},
    {2, 'M', 4, "SBReserversalleModif1", "SupConstReserverDesSallesEnCreantDesCours"},
    {2, 'M', 5, "SBReserverSalleCoursModif1", "SupConstReserverDesSallesEnCreantDesCours"},
    {3, 'M', 4, "SBRechercheSalleModif1", "SupConstRechercherDesSallesPourLesCoursExistants"},
    {3, 'M', 5, "SBRechercheSalleCoursModif1", "SupConstRechercherDesSallesPourLesCoursExistants"},
    {4, 'M', 4, "SBGestionSalleModif1", "SupConstGererLesSallesPourLesCoursProt\xE9g\xE9s"},
    {4, 'M', 5, "SBGestionSalleCoursModif1", "SupConstGererLesSallesPourLesCoursProt\xE9g\xE9s"},
    {5, 'C', 2, "SBConsulterEnseignant1", "SupConstConsulterLesEnseignants"},
    {6, 'C', 2, "SBConsulterOccEnseignant1", "SupConstAcc\xE8" "derALeurOccupation"},
    {7, 'C', 5, "SBConsulterCours1", "SupConstConsulterLesCours"},
    {8, 'C', 1, "SBAutorisationMatiere1", "SupConstConsulterLesServicesDesMatieres"},
    {8, 'M', 1, "SBServiceMatiere1", "SupConstConsulterServicesMatieres"},
    {9, 'C', 2, "SBAutorisationProf1", "SupConstConsulterLesServicesDesEnseignants"},
    {9, 'M', 2, "SBServiceProf1", "SupConstConsulterServicesenseignants"},
    {10, 'C', 3, "SBAutorisationDiplome1", "SupConstConsulterLesServicesDesDipl\xF4mes"},
    {10, 'M', 3, "SBServiceDiplome1", "SupConstConsulterServicesDesDiplomes"},
    {11, 'C', 4, "SBAutorisationSalle1", "SupConstConsulterLesServicesDesSalles"},
    {11, 'M', 4, "SBAutorisationSalleModif1", "SupConstConsulterLesServicesDesSalles"},
    {12, 'M', 1, "SBCreerMatiere1", "SupConstCreerDesMatieres"},
    {13, 'M', 1, "SBSupprimerMatiere1", "SupConstSupprimerDesMatieres"},
    {14, 'M', 1, "SBModifierMatiere1", "SupConstModifierDesMatieres"},
    {15, 'M', 2, "SBCreerProf1", "SupConstCreerDesEnseignants"},
    {16, 'M', 2, "SBSupprimerProf1", "SupConstSupprimerDesEnseignants"},
    {17, 'M', 2, "SBModifierProf1", "SupConstModifierDesEnseignants"},
    {18, 'M', 3, "SBCreerDiplome1", "SupConstCreerDesDiplomes"},
    {19, 'M', 3, "SBSupprimerDiplome1", "SupConstSupprimerDesDiplomes"},
    {20, 'M', 3, "SBModifierDiplome1", "SupConstModifierDesDiplomes"},
    {21, 'M', 3, "SBCreerTD1", "SupConstCreerDesTDEtOptions"},
    {22, 'M', 3, "SBSupprimerTD1", "SupConstSupprimerDesTDEtOptions"},
    {23, 'M', 3, "SBModifierTD1", "SupConstModifierDesTD"},
    {24, 'M', 3, "SBCreerEleve1", "SupConstCreerDesEtudiants"},
    {25, 'M', 3, "SBSupprimerEleve1", "SupConstSupprimerDesEtudiants"},
    {26, 'M', 3, "SBModifierEleve1", "SupConstModifierDesEtudiants"},
    {27, 'M', 4, "SBCreerSalle1", "SupconstCreerDesSalles"},
    {28, 'M', 4, "SBSupprimerSalle1", "SupConstSupprimerDesSalles"},
    {29, 'M', 4, "SBModifierSalle1", "SupConstModifierDesSalles"},
    {30, 'M', 5, "SBCreerCours1", "SupConstCr\xE9" "erDesCours"},
    {31, 'M', 5, "SBSupprimerCours1", "SupConstSupprimerDesCours"},
    {32, 'M', 5, "SBModifierCours1", "SupConstModifierDesCours"},
    {33, 'M', 0, "SBPlacementAutomatique1", "SupConstLancerPlacementAuto"},
    {34, 'M', 0, "SBRepartirSalles1", "EcrListeProfilsUtilisateursRepartirSalles"},
    {35, 'M', 0, "SBActiverServiceWeb1", "SupConstActiverServiceWeb"},
    {36, 'C', 4, "SBVisualisationReservationSalle", "SupConstVisualiserLaR\xE9servationDesSalles"},
    {37, 'M', 0, "SBActiverEnvoiMails1", "EcrListeProfilsUtilisateursEnvoiMails"},
    {38, 'M', 6, "SBCreerCursus1", "SupConstCr\xE9" "erDesCursusModules"},
    {39, 'M', 6, "SBSupprimerCursus1", "SupConstSupprimerDesCursusModules"},
    {40, 'M', 6, "SBModifierCursus1", "SupConstModifierDesCursusModules"},
}};

// Layout 'M' has topics 0 to 6 and layout 'C' only 1 to 5. AjusterTheme and SelectionnerLigneTheme
// rely on these ranges, so a topic added here must be reflected there.
const std::array<CadreTheme, 12> kCadresThemes = {{
    {'M', 0, "SupConstGeneralites", "GBAutorisationGeneraliteModif", "SupConstAutorisationsGeneral"},
    {'M', 1, "SupConstMati\xE8res2", "GBAutorisationMatiereModif", "SupConstAutorisationsMatiereModif"},
    {'M', 2, "SupConstEnseignants1", "GBAutorisationProfModif", "SupConstAutorisationsProfModif"},
    {'M', 3, "SupConstDiplomesparties\xE9tudiants", "GBAutorisationDiplomeModif", "SupConstAutorisationsDiplomeModif"},
    {'M', 4, "SupConstSalles1", "GBAutorisationSalleModif", "SupConstAutorisationsSalles"},
    {'M', 5, "SupConstCours1", "GBAutorisationCoursModif", "SupConstAutorisationsCoursModif"},
    {'M', 6, "SupConstCursusModules", "GBAutorisationCursusModif", "SupConstAutorisationsCursusModif"},
    {'C', 1, "SupConstMati\xE8res2", "GBAutorisationMatiere", "SupConstAutorisationsMatieres"},
    {'C', 2, "SupConstEnseignants1", "GBAutorisationProf", "SupConstAutorisationsEnseignants"},
    {'C', 3, "SupConstDiplomes2", "GBAutorisationDiplome", "SupConstAutorisationDiplomes"},
    {'C', 4, "SupConstSalles1", "GBAutorisationSalle", "SupConstAutorisationsSalles"},
    {'C', 5, "SupConstCours1", "GBAutorisationCours", "SupConstAutorisationsCours"},
}};

// Administration shares the modification layout; any other value, even an unknown one, falls to
// 'C'.
char DispositionDeCategorie(uint8_t categorie) {
  return categorie == kCategorieAdministration || categorie == kCategorieModification ? 'M' : 'C';
}

// The pointer leads into the constant table, so the caller does not own it. A pair without a
// frame, such as 'C' with topic 0, gives nullptr.
const CadreTheme* CadreDe(char disposition, int theme) {
  for (const CadreTheme& c : kCadresThemes)
    if (c.Disposition == disposition && c.Theme == theme) return &c;
  return nullptr;
}

// The hooks write to the user base by default and can be replaced after construction; the methods
// test that a hook is set before calling it.
TProfilsUtilisateurs::TProfilsUtilisateurs()
    : Creer([](const std::string& nom) { return reseau::CreerGroupeServeur(nom); }),
      Modifier([](const reseau::TypeGroupeUtilisateurs& g) { return reseau::ModifierGroupeUtilisateurs(g); }),
      Effacer([](uint32_t profil) {
        PositionBase garde(reseau::TableGroupesUtilisateurs);
        // The deletion takes no argument and works on the current record, so it must run only
        // after the search has found the profile.
        return reseau::ChercherGroupeParId(profil) && reseau::SupprimerGroupeServeur();
      }) {}

// Without a translator the key itself is shown.
std::string TProfilsUtilisateurs::T(const char* cle) const { return Traduire ? Traduire(cle) : std::string(cle); }

// Must come before the editing calls, since it resets the selection and sets superviseur_. That
// flag stays false when the user table is missing or the user is not found.
void TProfilsUtilisateurs::Ouvrir(uint32_t administrateur) {
  administrateur_ = administrateur;
  superviseur_ = false;
  profil_ = 0;
  theme_ = 0;
  if (!reseau::TableUtilisateurs) return;
  PositionBase garde(reseau::TableUtilisateurs);
  superviseur_ = reseau::ChercherUtilisateurParId(administrateur) && reseau::UtilisateurCourantEstSPR();
}

// Follows the name index, so the rows come in name order whatever their ids.
std::vector<LigneProfil> TProfilsUtilisateurs::Lignes() const {
  std::vector<LigneProfil> lignes;
  if (!reseau::TableGroupesUtilisateurs) return lignes;
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  for (bool ok = XiPremier(reseau::TableGroupesUtilisateurs, reseau::kIndexGroupeNom); ok;
       ok = XiSuivant(reseau::TableGroupesUtilisateurs, reseau::kIndexGroupeNom))
    lignes.push_back({reseau::TableGroupesUtilisateurs->Ident, reseau::LireChaineCourte(reseau::TableGroupesUtilisateurs->Nom, reseau::kLongueurNomGroupe),
                      reseau::TableGroupesUtilisateurs->Categorie});
  return lignes;
}

std::string TProfilsUtilisateurs::TexteCategorie(uint8_t categorie) const {
  return T(categorie == kCategorieAdministration  ? "ListeProfilsUtilisateursAdmin"
           : categorie == kCategorieModification ? "ListeProfilsUtilisateursModif"
                                                 : "ListeProfilsUtilisateursCons");
}

// Copies the record into g, so it stays usable once the guard ends and can be edited without
// touching the table. Profile 0 means none; on failure g is left as it was.
bool TProfilsUtilisateurs::Lire(uint32_t profil, reseau::TypeGroupeUtilisateurs& g) const {
  if (!reseau::TableGroupesUtilisateurs || profil == 0) return false;
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  if (!reseau::ChercherGroupeParId(profil)) return false;
  g = *reseau::TableGroupesUtilisateurs;
  return true;
}

// The assignment test looks at the current record, so the search has to succeed first. An unknown
// profile counts as not assigned.
bool TProfilsUtilisateurs::Affecte(uint32_t profil) const {
  if (!reseau::TableGroupesUtilisateurs) return false;
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  return reseau::ChercherGroupeParId(profil) && !reseau::GroupeCourantSansAffectation();
}

// The gate for renaming, switching category and deleting. An administration profile is refused to
// everyone, the supervisor included; one assigned to users is refused to all but the supervisor. A
// missing profile is refused without a message.
bool TProfilsUtilisateurs::RequeteModification(uint32_t profil) {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil, g)) return false;
  if (g.Categorie == kCategorieAdministration) {
    if (Information) Information(T("ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur"));
    return false;
  }
  if (!superviseur_ && Affecte(profil)) {
    if (Information) Information(T("ListeProfilsUtilisateursImpossibleModifierGroupeUtilise"));
    return false;
  }
  return true;
}

// Profile 0 asks for a new profile; any other id renames an existing one, which must first pass
// RequeteModification.
bool TProfilsUtilisateurs::Nommer(uint32_t profil, const std::string& nom) {
  reseau::TypeGroupeUtilisateurs g;
  if (profil != 0 && (!RequeteModification(profil) || !Lire(profil, g))) return false;
  bool pris;
  {
    PositionBase garde(reseau::TableGroupesUtilisateurs);
    // The name is cut to the length used when a rename is written, so two long names differing
    // only beyond it count as the same. A profile found under its own id is no clash, which lets
    // it keep its name.
    pris = reseau::TableGroupesUtilisateurs && reseau::ChercherGroupeParNom(nom.substr(0, reseau::kLongueurNomGroupe)) &&
           (profil == 0 || reseau::TableGroupesUtilisateurs->Ident != profil);
  }
  if (pris) {
    if (Information) Information(T("EcrAdminGroupeDejaExistant"));
    return false;
  }
  if (profil == 0) return Creer && Creer(nom);
  reseau::EcrireChaineCourte(g.Nom, reseau::kLongueurNomGroupe, nom);
  return Modifier && Modifier(g);
}

// Switches between modification and consultation only. Without a Question hook, or without a yes,
// nothing is written.
bool TProfilsUtilisateurs::BasculerCategorie(uint32_t profil) {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil, g) || g.Categorie == kCategorieAdministration) return false;
  if (!RequeteModification(profil)) return false;
  if (!Question || !Question(T("EcrListeProfilsUtilisateursConfirmerModification"))) return false;
  if (g.Categorie == kCategorieModification) g.Categorie = kCategorieConsultation;
  else if (g.Categorie == kCategorieConsultation) g.Categorie = kCategorieModification;
  // The write comes before the topic reset because Disposition() reads the profile back from the
  // table. If the write fails, the topic still matches the category that is stored.
  const bool fait = Modifier && Modifier(g);
  // The first topic of the layout the profile now has.
  if (profil == profil_) theme_ = Disposition() == 'C' ? 1 : 0;
  return fait;
}

// Only the supervisor can reach the text for an assigned profile, since RequeteModification has
// already turned others away.
bool TProfilsUtilisateurs::Supprimer(uint32_t profil) {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil, g) || !RequeteModification(profil)) return false;
  const std::string nom = reseau::LireChaineCourte(g.Nom, reseau::kLongueurNomGroupe);
  const std::string texte = Affecte(profil) ? T("ListeProfilsUtilisateursConfirmerSuppression2") + " '" + nom + "'.\n" +
                                                  T("ListeProfilsUtilisateursConfirmerSuppression3")
                                            : T("ListeProfilsUtilisateursConfirmerSuppression") + " '" + nom + "'?";
  if (!Question || !Question(texte)) return false;
  if (!Effacer || !Effacer(profil)) return false;
  // The selection is dropped only after a successful deletion. The topic may stay: without a
  // profile the layout is 'M', which includes the topics of 'C'.
  if (profil == profil_) profil_ = 0;
  return true;
}

bool TProfilsUtilisateurs::ProfilExiste() const {
  reseau::TypeGroupeUtilisateurs g;
  return Lire(profil_, g);
}

// Falls back to 'M' when no profile is selected or the selected one has disappeared.
char TProfilsUtilisateurs::Disposition() const {
  reseau::TypeGroupeUtilisateurs g;
  return Lire(profil_, g) ? DispositionDeCategorie(g.Categorie) : 'M';
}

void TProfilsUtilisateurs::AjusterTheme() {
  if (Disposition() == 'C') {
    // The consultation layout lacks topics 0 and 6, so both move to 1, while topic 3, for example,
    // is kept.
    if (theme_ == 0 || theme_ == 6) theme_ = 1;
  } else if (theme_ > 6) {
    theme_ = 0;
  }
}

// An unknown id is stored as 0. The topic is adjusted last because the layout depends on the
// profile just set.
void TProfilsUtilisateurs::SelectionnerProfil(uint32_t profil) {
  reseau::TypeGroupeUtilisateurs g;
  profil_ = Lire(profil, g) ? profil : 0;
  AjusterTheme();
}

void TProfilsUtilisateurs::SelectionnerLigneTheme(int ligne) {
  if (ligne < 0 || ligne >= NombreThemes()) return;
  // Consultation rows start at topic 1: row 0 gives topic 1 there, but topic 0 in the modification
  // layout.
  theme_ = Disposition() == 'C' ? ligne + 1 : ligne;
}

// Without a readable profile the title is the general one; otherwise it adds the quoted name and
// the category's text.
std::string TProfilsUtilisateurs::TitreAutorisations() const {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil_, g)) return " " + T("EcrProfilsUtilisateursAutorisationsProfil");
  return " " + T("EcrProfilsUtilisateursAutorisationsDuProfil") + " \"" + reseau::LireChaineCourte(g.Nom, reseau::kLongueurNomGroupe) +
         "\" - " + T("SupConstType1") + " " + TexteCategorie(g.Categorie);
}

std::string TProfilsUtilisateurs::Commentaire() const {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil_, g)) return std::string();
  if (g.Categorie == kCategorieAdministration)
    return T("ListeProfilsUtilisateursCommentaireAdmin") + " " + T("ListeProfilsUtilisateursCommentaireAdmin2");
  if (g.Categorie == kCategorieModification)
    return T("ListeProfilsUtilisateursCommentaireModif1") + " " + T("ListeProfilsUtilisateursCommentaireModif2");
  return T("ListeProfilsUtilisateursCommentaireConsult1") + " " + T("ListeProfilsUtilisateursCommentaireConsult2");
}

// Gives the rights as shown, which can differ from the stored bytes: the set is completed first,
// then reduced to what the layout allows.
reseau::TDroitsUtilisateur TProfilsUtilisateurs::Droits() const {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil_, g)) return reseau::TDroitsUtilisateur{};
  reseau::EnsembleDroits e;
  // The set and g.Droits must have the same size: this copy uses the set's size, while
  // CliquerDroit copies back using the field's.
  std::memcpy(e.data(), g.Droits, e.size());
  e = reseau::CompleterEnsembleDroits(e);
  const reseau::EnsembleDroits masque =
      DispositionDeCategorie(g.Categorie) == 'M' ? reseau::MasqueDroitsModification() : reseau::MasqueDroitsConsultation();
  // Hides rights foreign to the layout, such as those left over from a category switch.
  // CliquerDroit starts from this result, so its next write no longer carries them.
  for (size_t i = 0; i < e.size(); ++i) e[i] &= masque[i];
  return reseau::DroitsDepuisEnsemble(e);
}

// Applies the same conditions as RequeteModification but silently, so it can be asked while
// drawing.
bool TProfilsUtilisateurs::Editable() const {
  reseau::TypeGroupeUtilisateurs g;
  if (!Lire(profil_, g) || g.Categorie == kCategorieAdministration) return false;
  return superviseur_ || !Affecte(profil_);
}

// A held right is reported either as pressed or as held but locked, never both; the last value
// tells whether the button can be used.
EtatBoutonDroit TProfilsUtilisateurs::EtatBouton(int droit) const {
  const reseau::TDroitsUtilisateur d = Droits();
  bool editable = Editable();
  if (droit == 6) editable = editable && d[5];
  // Rights 33 and 34 depend on right 0, as 6 does on 5. With 0 off and 33 on, button 33 shows as
  // locked.
  if (droit == 33 || droit == 34) editable = editable && d[0];
  // The range test comes before the indexing, so an unknown number reads as not held.
  const bool valeur = droit >= 0 && droit < reseau::kNombreDroits && d[static_cast<size_t>(droit)] != 0;
  return {valeur && editable, valeur && !editable, editable};
}

bool TProfilsUtilisateurs::CliquerDroit(int droit, bool enfonce) {
  reseau::TypeGroupeUtilisateurs g;
  if (droit < 0 || droit >= reseau::kNombreDroits || !Lire(profil_, g) || g.Categorie == kCategorieAdministration) return false;
  // Repeats the button's own test, so a click on a locked button changes nothing even if the
  // screen lets it through.
  if (!EtatBouton(droit).Actif) return false;
  reseau::TDroitsUtilisateur d = Droits();
  d[static_cast<size_t>(droit)] = enfonce ? 1 : 0;
  // Withdrawing a right also withdraws those that depend on it: turning 0 off while 33 is on
  // stores both as off, and 34 too. Granting 0 again does not bring them back.
  if (!d[5]) d[6] = 0;
  if (!d[0]) d[33] = d[34] = 0;
  const reseau::EnsembleDroits e = reseau::EnsembleDepuisDroits(d);
  std::memcpy(g.Droits, e.data(), sizeof g.Droits);
  // The whole record is written, with its name and category as Lire returned them.
  return Modifier && Modifier(g);
}

}  // namespace velcor::shell
