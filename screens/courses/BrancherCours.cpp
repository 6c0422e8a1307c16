#include "screens/courses/BrancherCours.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "controls/Patienc2.h"
#include "controls/Patienc3.h"
#include "controls/Patience.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/FractionnementCours.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "courses/RequetesCours.h"
#include "courses/VerificationBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Indisponibilites.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/CommandesPlacement.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/Resoluteur.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"
#include "screens/courses/ModificationPeriodeLocale.h"
#include "shell/VersionProduit.h"

namespace velcor::ecrans {

namespace {

constexpr const char* kCleTraitement = "SupConstTraitement_en_cours_...7";
// States a deletion may take (bit n: state n): every one.
constexpr uint8_t kTousEtats = 0x3F;
// Locked and soft-locked, which the subjects' deletion of their courses allows.
constexpr uint8_t kEtatsVerrouilles = (1u << kEtatVerrouille) | (1u << kEtatVerrouilleSouple);
// Reasons 1 to 4 of the diagnostic refuse a start.
constexpr int32_t kMotifsDepartRefuse = 0x1E;

// Places (or unplaces, with the place "none") the current course through the placement.
void Poser(uint8_t etat, const TypeDomaineHebdomadaire& semaines, uint32_t place) {
  PoserCoursCourant(etat, TableCours->DansExtraction, static_cast<int32_t>(place), semaines,
                    OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
}

void PoserSansPlace(uint8_t etat) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  Poser(etat, TableCours->DomaineSemaines, static_cast<uint32_t>(Geometrie.PlacesParSemaine));
}

// ---- Wait windows ----

std::unique_ptr<controls::TPatienter> attente;
std::unique_ptr<controls::TPatienceCompteur> compteur;

void MontrerAttente(const char* cle) {
  attente = std::make_unique<controls::TPatienter>(nullptr, controls::TexteCle(cle));
  attente->AfficherEtPeindre();
}
void CacherAttente() { attente.reset(); }

std::unique_ptr<controls::TPatienceCompteur> NouveauCompteur(int32_t maximum) {
  auto fenetre = std::make_unique<controls::TPatienceCompteur>(nullptr, controls::TexteCle(kCleTraitement));
  fenetre->FixerCompteur(static_cast<uint32_t>(maximum > 0 ? maximum : 0));
  fenetre->AfficherEtPeindre();
  return fenetre;
}
void MontrerCompteur(int32_t maximum) { compteur = NouveauCompteur(maximum); }
void AvancerCompteur() {
  if (compteur) compteur->Decrementer();
}
void CacherCompteur() { compteur.reset(); }

// A window of its own, so that a selection treated inside another keeps the outer one's count.
void PatienterSurEtapes(int32_t nombre, const std::function<bool(int32_t)>& etape) {
  const std::unique_ptr<controls::TPatienceCompteur> fenetre = NouveauCompteur(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    if (etape(i)) break;
    fenetre->Decrementer();
  }
}

// ---- The starts a course could take at its place ----

// The timetable's evaluation, put aside while the course queries evaluate with their own.
struct EvaluationMiseDeCote {
  bool active = false;
  TValPlaces* valeurs = nullptr;
  TDiagnostics* diagnostics = nullptr;
  uint32_t dernierCours = 0;
  bool diagnostiquee = false;
};
EvaluationMiseDeCote miseDeCote;

void PreparerDeparts(const TypeDomaineHebdomadaire& semaines, bool diagnostic) {
  if (!miseDeCote.active) {
    miseDeCote = {true, ValeursPlaces, Diagnostics, DernierCoursEvalue, EvaluationDiagnostiquee};
    ValeursPlaces = nullptr;
    Diagnostics = nullptr;
  }
  int32_t ressources = 0;
  EvaluerPlacesCoursCourant(semaines, diagnostic, false, false, OptionsPlacementCalcul.JoursFeriesAutorises,
                            ressources);
}

void TerminerDeparts() {
  if (!miseDeCote.active) return;
  LibererValeursPlaces();
  LibererDiagnostics();
  ValeursPlaces = miseDeCote.valeurs;
  Diagnostics = miseDeCote.diagnostics;
  DernierCoursEvalue = miseDeCote.dernierCours;
  EvaluationDiagnostiquee = miseDeCote.diagnostiquee;
  miseDeCote = {};
}

bool DepartRefuse(uint32_t place, const TypeDomaineHebdomadaire& semaines, bool diagnostic) {
  const auto p = static_cast<int32_t>(place);
  if (diagnostic) return Diagnostics != nullptr && (Diagnostics->Motifs(p, semaines) & kMotifsDepartRefuse) != 0;
  return ValeursPlaces != nullptr && !(ValeursPlaces->SemainesRefusees(p) & semaines).EstVide();
}

// ---- Versions of the repair report ----

std::string TexteVersionBase() {
  std::string texte;
  shell::FormaterVersion(::VersionBase, 4, false, false, shell::GenreProduitAucun, texte);
  // Without name nor kind word the text opens on a blank, which "(v.%s)" does not want.
  if (!texte.empty() && texte.front() == ' ') texte.erase(0, 1);
  return texte;
}

std::string TexteVersionProgramme() {
  std::string texte;
  shell::FormaterVersion(shell::VersionProduit(), 4, true, true, shell::GenreProduitDefaut, texte);
  return texte;
}

}  // namespace

void InstallerServicesCours() {
  // A course's resources changed in exclusive use follow the rules of the resource changes.
  InstallerModificationRessourceLocale();
  // The base's grid, locked weeks and the connected user's rights.
  EnvironnementCours.NombrePlacesSemaine = [] {
    return static_cast<uint32_t>(std::max(0, Geometrie.PlacesParSemaine));
  };
  EnvironnementCours.SemainesVerrouillees = [] { return ParametresDeLaBase().DomaineVerrouillage(); };
  EnvironnementCours.DroitCreerMatieres = reseau::DroitCreerMatieres;
  EnvironnementCours.DroitSupprimerMatieres = reseau::DroitSupprimerMatieres;
  EnvironnementCours.DroitModifierMatieres = reseau::DroitModifierMatieres;
  EnvironnementCours.DroitModifierCours = reseau::DroitModifierCours;
  EnvironnementCours.DroitSupprimerCours = reseau::DroitSupprimerCours;
  ::DroitCreerCours = reseau::DroitCreerCours;
  ::DroitSupprimerCours = reseau::DroitSupprimerCours;

  // Placing, unplacing and deleting: the placement's routines.
  Compactage.PoserCoursCourant = Poser;
  Compactage.MiseAJourFenetreCalcul = &MiseAJourFenetre;
  ModePlacement.MettreAPlacer = [] { PoserSansPlace(kEtatAPlacer); };
  Verification.DeplacerCoursCourant = [] { PoserSansPlace(kEtatEchec); };
  // Whole: a fraction goes alone, its whole course recomputed from the fractions left; the callers
  // compact it when they are done with it.
  Verification.SupprimerCoursCourant = [] {
    if (TableCours != nullptr && XiNumeroCourant(TableCours) != 0) SupprimerCoursCourant(true, kTousEtats, true);
  };
  LiensMatieres.SupprimerCours = [](uint32_t cours) {
    if (TableCours != nullptr && XiAllerA(TableCours, cours)) SupprimerCoursCourant(true, kEtatsVerrouilles, true);
  };
  RequetesCours.PreparerDeparts = PreparerDeparts;
  RequetesCours.DepartRefuse = DepartRefuse;
  RequetesCours.TerminerDeparts = TerminerDeparts;
  // A failed copy made by a split stays failed while the failure resolver runs.
  EnvironnementFractionnement.ResolveurEnCours = [] { return ResolutionEnCours; };
  // A copied course takes the unavailabilities and wishes of the course it copies.
  EnvironnementDuplication.CopierIndisponibilitesCours = [](uint32_t source, uint32_t copie) {
    CopierIntervalles(kEmplacementIndisponibilitesCours, source, copie);
  };

  // The control library's wait windows.
  PatienterAvecCompteurSelection = PatienterSurEtapes;
  CascadesRessources.PatienterAvecCompteur = PatienterSurEtapes;
  LiensMatieres.MontrerPatience = MontrerCompteur;
  LiensMatieres.AvancerPatience = AvancerCompteur;
  LiensMatieres.CacherPatience = CacherCompteur;
  Verification.MontrerPatience = MontrerAttente;
  Verification.CacherPatience = CacherAttente;
  Extraction.MontrerPatience = MontrerAttente;
  Extraction.CacherPatience = CacherAttente;
  Extraction.ExecuterAvecPatience = [](const char* cle, const std::function<void()>& routine) {
    controls::ExecuterAvecPatience(controls::TexteCle(cle), routine);
  };
  // The extraction's questions and reports go through the message box.
  Extraction.Confirmer = [](const std::string& texte) {
    return controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation,
                                   controls::mdbYes | controls::mdbCancel) == controls::mrYes;
  };
  Extraction.Informer = [](const std::string& texte) {
    controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
  };

  // The default course duration: one hour of the base's grid, never less than a slot.
  Verification.DureeParDefaut = [] { return static_cast<uint32_t>(std::max(1, Geometrie.CreneauxParHeure)); };
  Verification.VersionBase = TexteVersionBase;
  Verification.VersionProgramme = TexteVersionProgramme;
}

void RetirerServicesCours() {
  RetirerModificationRessourceLocale();
  TerminerDeparts();
  CacherAttente();
  CacherCompteur();
  EnvironnementCours.NombrePlacesSemaine = nullptr;
  EnvironnementCours.SemainesVerrouillees = nullptr;
  EnvironnementCours.DroitCreerMatieres = nullptr;
  EnvironnementCours.DroitSupprimerMatieres = nullptr;
  EnvironnementCours.DroitModifierMatieres = nullptr;
  EnvironnementCours.DroitModifierCours = nullptr;
  EnvironnementCours.DroitSupprimerCours = nullptr;
  ::DroitCreerCours = nullptr;
  ::DroitSupprimerCours = nullptr;
  Compactage.PoserCoursCourant = nullptr;
  Compactage.MiseAJourFenetreCalcul = nullptr;
  ModePlacement.MettreAPlacer = nullptr;
  Verification.DeplacerCoursCourant = nullptr;
  Verification.SupprimerCoursCourant = nullptr;
  LiensMatieres.SupprimerCours = nullptr;
  RequetesCours.PreparerDeparts = nullptr;
  RequetesCours.DepartRefuse = nullptr;
  RequetesCours.TerminerDeparts = nullptr;
  EnvironnementFractionnement.ResolveurEnCours = nullptr;
  EnvironnementDuplication.CopierIndisponibilitesCours = nullptr;
  PatienterAvecCompteurSelection = nullptr;
  CascadesRessources.PatienterAvecCompteur = nullptr;
  LiensMatieres.MontrerPatience = nullptr;
  LiensMatieres.AvancerPatience = nullptr;
  LiensMatieres.CacherPatience = nullptr;
  Verification.MontrerPatience = nullptr;
  Verification.CacherPatience = nullptr;
  Extraction.MontrerPatience = nullptr;
  Extraction.CacherPatience = nullptr;
  Extraction.ExecuterAvecPatience = nullptr;
  Extraction.Confirmer = nullptr;
  Extraction.Informer = nullptr;
  Verification.DureeParDefaut = nullptr;
  Verification.VersionBase = nullptr;
  Verification.VersionProgramme = nullptr;
}

}  // namespace velcor::ecrans
