#pragma once
// The session mode (modification or consultation) and the rights of the connected user. A
// group's rights are a 256-bit set (bit n in byte n div 8 at weight 2^(n mod 8)), masked by the
// group's category and unfolded into 42 one-byte rights. Nothing is cached: every predicate
// computes the rights afresh from the user base, so a change the server sends counts at once.
//
// Rights fail closed: a signed-in user who is not the supervisor and has no group for the server
// profile in use gets the consultation rights; only the stand-alone case (nobody signed in)
// keeps every modification right. A set stored in the older layout (without bit 54) is completed
// before the category's mask, so an old consultation group never gains a change right.

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"

namespace velcor::reseau {

using EnsembleDroits = std::array<uint8_t, 32>;
inline constexpr int kNombreDroits = 42;
using TDroitsUtilisateur = std::array<uint8_t, kNombreDroits>;

// The bit of the set that each of the 42 bytes carries.
inline constexpr std::array<uint8_t, kNombreDroits> kBitDuDroit = {
    1,  2,  3,  4,  5,  100, 102, 101, 50, 51, 52, 53, 6,  7,  8,  9,  10, 11, 12, 13, 14,
    15, 16, 17, 18, 19, 20,  21,  22,  23, 24, 25, 26, 27, 33, 28, 103, 29, 30, 31, 32, 54};
inline constexpr int kBitMarqueurDroits = 54;

// ModeAcces.
inline constexpr uint8_t ModeModification = 1;
inline constexpr uint8_t ModeConsultation = 2;

extern uint8_t ModeAccesCourant;
extern bool ModificationAccordee;
extern bool ModificationAccordeeAvantExclusif;
extern int32_t IdentProfilServeurCourant;

bool BitDroit(const EnsembleDroits& e, int bit);
void AjouterBitDroit(EnsembleDroits& e, int bit);
EnsembleDroits MasqueDroitsModification();
EnsembleDroits MasqueDroitsConsultation();
// Adds what a set stored without the marker bit lacks.
EnsembleDroits CompleterEnsembleDroits(EnsembleDroits e);

void ChoisirModeAcces();
EnsembleDroits EnsembleDepuisDroits(const TDroitsUtilisateur& droits);
TDroitsUtilisateur DroitsDepuisEnsemble(EnsembleDroits e);
TDroitsUtilisateur DroitsDuGroupeCourant();
TDroitsUtilisateur DroitsDeLUtilisateurCourant();
TDroitsUtilisateur ConstruireDroitsUtilisateur();
uint8_t CategorieProfilUtilisateurCourant();
bool EnregistrerDroitsGroupe(const TDroitsUtilisateur& droits);

bool DroitActiverUsageExclusif();
bool DroitReserverSalles();
bool DroitRechercherSalles();
bool DroitGererSallesCoursProteges();
bool DroitConsulterEnseignants();
bool DroitConsulterOccupationEnseignants();
bool DroitConsulterCours();
bool DroitServicesMatieres();
bool DroitServicesEnseignants();
bool DroitServicesDiplomes();
bool DroitServicesSalles();
bool DroitCreerMatieres();
bool DroitSupprimerMatieres();
bool DroitModifierMatieres();
bool DroitCreerEnseignants();
bool DroitSupprimerEnseignants();
bool DroitModifierEnseignants();
bool DroitCreerDiplomes();
bool DroitSupprimerDiplomes();
bool DroitModifierDiplomes();
bool DroitCreerTD();
bool DroitSupprimerTD();
bool DroitModifierTD();
bool DroitCreerEleves();
bool DroitSupprimerEleves();
bool DroitModifierEleves();
bool DroitCreerSalles();
bool DroitSupprimerSalles();
bool DroitModifierSalles();
bool DroitCreerCours();
bool DroitSupprimerCours();
bool DroitModifierCours();
bool DroitPlacementAutomatique();
bool DroitRepartirSalles();
bool DroitVisualiserReservationsSalles();
bool DroitEnvoyerMails();
bool DroitCreerCursus();
bool DroitSupprimerCursus();
bool DroitModifierCursus();

// What the limited-access tests need of the resource table and the current course, which live
// on the data floor: it fills these at start-up. Unset, no resource exists and nothing is limited.
struct AccesRessources {
  TCrochet<uint8_t()> GenreRessourceCourante{"AccesRessourcesCours.GenreRessourceCourante", "shell/BrancherUtilisateurs", uint8_t{0}};          // TypeGenreRessource; 5 a room
  TCrochet<bool()> RessourceEnAccesLimite{"AccesRessourcesCours.RessourceEnAccesLimite", "shell/BrancherUtilisateurs", false};
  TCrochet<bool()> CoursEnAccesLimite{"AccesRessourcesCours.CoursEnAccesLimite", "shell/BrancherUtilisateurs", false};
  TCrochet<void()> SauverPositionRessources{"AccesRessourcesCours.SauverPositionRessources", "shell/BrancherUtilisateurs", NonBranche};
  TCrochet<void()> RestaurerPositionRessources{"AccesRessourcesCours.RestaurerPositionRessources", "shell/BrancherUtilisateurs", NonBranche};
  TCrochet<bool(uint32_t numero)> AllerARessource{"AccesRessourcesCours.AllerARessource", "shell/BrancherUtilisateurs", NonBranche};     // makes record n current
};
extern AccesRessources AccesRessourcesCours;
inline constexpr uint8_t kGenreRessourceSalle = 5;

bool PeutAjouterRessourceAuCours();
bool PeutRetirerRessourceDuCours();
bool AjoutRessourceInterdit(uint32_t numero);
bool RetraitRessourceInterdit(uint32_t numero);

}  // namespace velcor::reseau
