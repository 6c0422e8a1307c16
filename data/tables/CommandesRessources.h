#pragma once
// The resource setters: every change to the resource table, each named by a command 0x8011OOVV.
// A setter checks the connected user's right for the resource's kind, pushes its command, then
// either sends the command to the data server (while no client holds the exclusive use: nothing
// changes here, the server's modification order brings the change back) or changes the table,
// notifies the change and marks the base modified; it pops its command on every way out.
// Setters work on the resource table's current record and leave the table on it, except creation
// and copy, which leave it on the new resource.
//
// Payloads are little-endian; a short text [n] takes n+1 bytes (length, then the text; the bytes
// after the text are sent as 0). Creation record (92 bytes):
//   0 kind  1 name[30]  32 second label[30]  63 code[16]  80 int32 partition id (0 none)
//   84 int32 default headcount  88 link flag  89..91 zero
// Example: a room "B12", code "S1", no partition, 30 seats by default, link flag set:
//   05 | 03 42 31 32 00.. | 00.. | 02 53 31 00.. | 00 00 00 00 | 1E 00 00 00 | 01 | 00 00 00
// Selection payloads: [value][int32 n][n ids], parameter 0, sent with the wait flag; the reply's
// id list replaces the caller's selection.

#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/Ressources.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr int32_t kTailleCreationRessource = 92;

// What the setters cascade to in other tables and subsystems, installed by their units. An empty
// hook does nothing (a count or check answers its neutral value).
struct CascadesRessourcesType {
  // Creation of a non-blank resource, in this order.
  TCrochet<void()> CreerQuotitesProfesseur{"CascadesRessources.CreerQuotitesProfesseur", "accounting", NonBranche};
  TCrochet<void()> AffecterLibelleClasse{"CascadesRessources.AffecterLibelleClasse", "data/tables/LibellesRessources", NonBranche};
  TCrochet<void()> AffecterLibelleSalle{"CascadesRessources.AffecterLibelleSalle", "data/tables/LibellesRessources", NonBranche};
  TCrochet<void(uint32_t source, uint32_t cible)> CopierIntervallesElement{"CascadesRessources.CopierIntervallesElement", "data/tables/Indisponibilites", SansEffet};
  TCrochet<void(uint32_t partie, uint32_t classe)> AjouterPartieAuxFamillesDeLaClasse{"CascadesRessources.AjouterPartieAuxFamillesDeLaClasse", "data/tables/RelationsFamilles", SansEffet};
  // Server road of creation and copy: the new resource joins the current extraction.
  TCrochet<void()> AjouterRessourceAExtraction{"CascadesRessources.AjouterRessourceAExtraction", "courses/ExtractionRessources", NonBranche};
  // Copy: the contribution-period relations of the source given to the copy.
  TCrochet<void(uint32_t source, uint32_t copie)> CopierPeriodesRessource{"CascadesRessources.CopierPeriodesRessource", "data/tables/ApportsMatieres", SansEffet};
  // Deletion of the current resource, in this order (after its partitions).
  TCrochet<void()> DissocierSallesDuGroupeDeSalles{"CascadesRessources.DissocierSallesDuGroupeDeSalles", "placement/GroupesSalles", NonBranche};
  TCrochet<void()> SupprimerRelationsEleves{"CascadesRessources.SupprimerRelationsEleves", "data/tables/RelationsEleves", NonBranche};
  TCrochet<void()> SupprimerPeriodesDeLaRessource{"CascadesRessources.SupprimerPeriodesDeLaRessource", "data/tables/ApportsMatieres", NonBranche};
  TCrochet<void()> SupprimerAccesDeLaRessource{"CascadesRessources.SupprimerAccesDeLaRessource", "data/tables/AccesLimitesRessources", NonBranche};
  TCrochet<void()> SupprimerLibelleClasse{"CascadesRessources.SupprimerLibelleClasse", "data/tables/LibellesRessources", NonBranche};
  TCrochet<void()> SupprimerLibelleSalle{"CascadesRessources.SupprimerLibelleSalle", "data/tables/LibellesRessources", NonBranche};
  TCrochet<void()> SupprimerIntervallesElement{"CascadesRessources.SupprimerIntervallesElement", "data/tables/Indisponibilites", NonBranche};
  TCrochet<void(int32_t genreElement)> SupprimerRelationsFamilleDeLElement{"CascadesRessources.SupprimerRelationsFamilleDeLElement", "data/tables/RelationsFamilles", SansEffet};
  TCrochet<void(int32_t genreElement)> SupprimerApportsDElement{"CascadesRessources.SupprimerApportsDElement", "data/tables/ApportsMatieres", SansEffet};
  TCrochet<void()> SupprimerQuotitesProfesseur{"CascadesRessources.SupprimerQuotitesProfesseur", "accounting", NonBranche};
  // Removes the current resource from the course of the current course link, on every week.
  TCrochet<void()> RetirerRessourceDuCours{"CascadesRessources.RetirerRessourceDuCours", "courses/CommandesCours", SansEffet};
  // Teacher service: weekly quotas derived from the quotity, and set on weeks.
  TCrochet<void(int32_t quotite)> AffecterQuotitesProfesseur{"CascadesRessources.AffecterQuotitesProfesseur", "accounting", SansEffet};
  TCrochet<void(int32_t valeur, const TypeDomaineHebdomadaire& semaines)> DefinirQuotitesSemaines{"CascadesRessources.DefinirQuotitesSemaines", "accounting", SansEffet};
  // The application weeks and weekly quota of a status.
  TCrochet<bool(uint32_t statut, TypeDomaineHebdomadaire& semaines, int32_t& quotite)> SemainesStatut{"CascadesRessources.SemainesStatut", "data/tables/Statuts", false};
  // Room count: rooms a room group needs (placement), the room in limited access for the user,
  // the room sheet editing this room group alone, the courses of a room group (4 none, 8 a course
  // linked twice in one week, 9 two courses overlapping, 4 otherwise), attach to no room group.
  TCrochet<int32_t()> NombreSallesNecessairesGroupe{"CascadesRessources.NombreSallesNecessairesGroupe", "placement/GroupesSalles", int32_t{0}};
  TCrochet<bool()> RessourceEnAccesLimite{"CascadesRessources.RessourceEnAccesLimite", "data/tables/AccesLimitesRessources", false};
  TCrochet<bool()> FicheSalleEditeGroupeSeul{"CascadesRessources.FicheSalleEditeGroupeSeul", "screens/resources", false};
  TCrochet<int32_t()> AnalyseCoursGroupeDeSalles{"CascadesRessources.AnalyseCoursGroupeDeSalles", "placement/GroupesSalles", int32_t{4}};
  TCrochet<void()> DetacherSalleDeSonGroupe{"CascadesRessources.DetacherSalleDeSonGroupe", "placement/GroupesSalles", NonBranche};
  // Site: the courses of a room re-evaluated for their site constraints.
  TCrochet<void(const EnsembleCardinaux& cours)> ReevaluerSitesCours{"CascadesRessources.ReevaluerSitesCours", "courses/SitesCours", SansEffet};
  // Headcount: a group's computed headcount recomputed from its components.
  TCrochet<void()> RecalculerEffectifGroupe{"CascadesRessources.RecalculerEffectifGroupe", "data/tables/RelationsEleves", SansEffet};
  // Links by students: the students-in-common check of the classes (true: a problem), whether two
  // parts share a student, and the base setting that makes links follow students across classes.
  // Unset, the check cannot be made and reports a problem, so nothing is changed unchecked.
  TCrochet<bool(const EnsembleCardinaux& classes)> ProblemeElevesEnCommun{"CascadesRessources.ProblemeElevesEnCommun", "screens/students", true};
  TCrochet<bool(uint32_t a, uint32_t b)> ElevesEnCommun{"CascadesRessources.ElevesEnCommun", "data/tables/RelationsEleves", false};
  TCrochet<bool()> LiensAutresClassesSelonEleves{"CascadesRessources.LiensAutresClassesSelonEleves", "data/base/ParametresBase", false};
  // Adding modified weeks needs the base to follow the modified pages.
  TCrochet<bool()> SuiviModificationsHTML{"CascadesRessources.SuiviModificationsHTML", "data/base/ParametresBase", false};
  // The refusal message: kind of message, text and title (translated), OK button.
  TCrochet<void(const std::string& texte, const std::string& titre)> MessageRefus{"CascadesRessources.MessageRefus", "screens/admin/BrancherClient", SansEffet};
  // The counting wait window over a selection: caption, text, count, and the steps.
  TCrochet<void(int32_t nombre, const std::function<bool(int32_t)>& etape)> PatienterAvecCompteur{"CascadesRessources.PatienterAvecCompteur", "screens/courses/BrancherCours", SansEffet};
};
extern CascadesRessourcesType CascadesRessources;
// Raised by a refused renaming, read by the resource list editor.
extern bool RefusModificationRessource;

// Creation, copy, defaults.
bool CreerRessourcesParDefaut();
bool CreerRessource(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                    const std::string& secondLibelle, uint32_t partition, bool lier);
bool DupliquerRessource(uint32_t partition);
bool DupliquerRessourceDe(uint32_t numero, uint32_t partition);
// The name of the n-th attempt of a copy (n from 1).
std::string NomCopieRessource(TypeGenreRessource genre, const std::string& nom, int32_t essai);

// Single-record setters (current record).
bool ModifierRessource(const TypeRessource& ressource);
bool ModifierNomRessource(const std::string& nom);
bool ModifierCodeRessource(const std::string& code);
bool ModifierMaxHeuresJourRessource(int32_t valeur);
bool ModifierMaxHeuresHebdoRessource(int32_t valeur);
bool ModifierHorsEnseignementRessource(bool valeur);
bool ModifierCiviliteRessource(uint32_t civilite);
bool ModifierQuotiteServiceRessource(int32_t quotite);
bool ModifierNombreMoisRessource(int32_t valeur);
bool ModifierModeCalculHSRessource(uint8_t valeur);
bool ModifierQuotiteMensuelleRessource(int32_t valeur);
bool ModifierQuotiteT1Ressource(int32_t valeur);
bool ModifierStatutRessource(uint32_t statut, bool semaines);
bool ModifierQuotiteT3Ressource(int32_t valeur);
bool ModifierMaxT1HebdoRessource(int32_t valeur);
bool ModifierMaxT1CycleRessource(int32_t valeur);
bool ModifierCursusRessource(uint32_t cursus);
bool ModifierCalendrierRessource(uint32_t calendrier);
bool ModifierNombreSallesRessource(int32_t nombre);
bool ModifierProtectionRessource(bool protegee, const std::string& proprietaire);
bool ModifierMotDePasseRessource(const std::string& motDePasse);
bool ModifierPrenomRessource(const std::string& prenom);
bool ModifierEmailRessource(const std::string& email);
bool ModifierEffectifSaisiRessource(int32_t effectif);
bool ModifierNomJeuneFilleRessource(const std::string& nom);
bool ModifierDateRessource(double date);
bool ModifierAdresse1Ressource(const std::string& adresse);
bool ModifierAdresse2Ressource(const std::string& adresse);
bool ModifierCodePostalRessource(const std::string& code);
bool ModifierVilleRessource(uint32_t ville);
bool ModifierTelPortableRessource(const std::string& telephone);
bool ModifierTelFixeRessource(const std::string& telephone);
bool ModifierIdentifiantRessource(const std::string& identifiant);
bool ModifierSiteRessource(uint32_t site);
bool ModifierDomaineModifieRessource(bool ajouter, const TypeDomaineHebdomadaire& semaines);
bool ModifierLiensSelonElevesClasse(bool valeur);
bool ModifierLiensAutresClasses(bool valeur);
void SupprimerRessource();

// The room-count check (answers 0 to 4 allow the change, 5 to 10 refuse it).
int32_t ControleNombreSalles(int32_t nombre);

// Variants on a record number (position, call, restore; false when the record does not exist).
bool ModifierMaxHeuresJourRessourceDe(uint32_t numero, int32_t valeur);
bool ModifierMaxHeuresHebdoRessourceDe(uint32_t numero, int32_t valeur);
bool ModifierEffectifSaisiRessourceDe(uint32_t numero, int32_t effectif);
bool ModifierCursusRessourceDe(uint32_t numero, uint32_t cursus);
bool ModifierCalendrierRessourceDe(uint32_t numero, uint32_t calendrier);
bool SupprimerRessourceDe(uint32_t numero);
bool ModifierLiensSelonElevesClasseDe(uint32_t numero, bool valeur);
void SupprimerRessourcesListe(const EnsembleCardinaux& numeros);

// Selection setters (record numbers of the resource table, or of the resource relations where
// said); the selection is replaced by the reply's, or emptied on the local road.
bool ModifierMaxHeuresJourSelection(EnsembleCardinaux& selection, int32_t valeur);
bool ModifierMaxHeuresHebdoSelection(EnsembleCardinaux& selection, int32_t valeur);
bool ModifierEffectifSelection(EnsembleCardinaux& selection, int32_t valeur);
bool ModifierNombreSallesSelection(EnsembleCardinaux& selection, int32_t valeur);
bool ModifierCiviliteSelection(EnsembleCardinaux& selection, uint32_t civilite);
bool ModifierCursusSelection(EnsembleCardinaux& selection, uint32_t cursus);
bool ModifierCalendrierSelection(EnsembleCardinaux& selection, uint32_t calendrier);
bool ModifierQuotiteServiceSelection(EnsembleCardinaux& relations, int32_t quotite);
bool ModifierMotDePasseSelection(EnsembleCardinaux& selection, const std::string& motDePasse);
bool ModifierProprietaireSelection(EnsembleCardinaux& selection, const std::string& proprietaire);
bool ModifierSiteSelection(EnsembleCardinaux& selection, uint32_t site);
bool ModifierLiensSelonElevesSelection(EnsembleCardinaux& selection, bool valeur);
bool EffacerIdentifiantsSelection(EnsembleCardinaux& selection);
bool SupprimerRessourcesSelection(EnsembleCardinaux& relations);

// Fills what the civilities unit asks of the teachers (in use, repointing).
void InitialiserModuleCommandesRessources();
void FinaliserModuleCommandesRessources();
