/*
 * Turns the user base into yes-or-no answers about what the connected user may do. A predicate
 * gives an index into the 42 rights, which are rebuilt by finding the connected user, then his
 * group for the server profile in use, then completing, masking and unfolding that group's bit
 * set. The lookups move the current records of the user and group tables, so the functions that
 * make them hold PositionBase guards. The resource tests at the end combine a right with the
 * limited-access state read through the AccesRessourcesCours hooks.
 */
#include "network/users/DroitsUtilisateur.h"

#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::reseau {

uint8_t ModeAccesCourant = ModeModification;
bool ModificationAccordee = false;
bool ModificationAccordeeAvantExclusif = false;
// Zero stands for no profile in use; the log-in and the administrator test compare with it before
// they look a profile up.
int32_t IdentProfilServeurCourant = 0;
AccesRessources AccesRessourcesCours;

// Bit 54 sits in byte 6 at weight 64, since 54 = 6 * 8 + 6. There is no range check, so the bit
// must lie between 0 and 255.
bool BitDroit(const EnsembleDroits& e, int bit) { return (e[static_cast<size_t>(bit / 8)] >> (bit % 8)) & 1; }
void AjouterBitDroit(EnsembleDroits& e, int bit) { e[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(1u << (bit % 8)); }

namespace {

// Both ends of a pair are included: {50, 54} sets five bits.
EnsembleDroits Plage(std::initializer_list<std::pair<int, int>> plages) {
  EnsembleDroits e{};
  for (auto [de, a] : plages)
    for (int b = de; b <= a; ++b) AjouterBitDroit(e, b);
  return e;
}

EnsembleDroits Intersection(EnsembleDroits a, const EnsembleDroits& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] &= b[i];
  return a;
}

bool Octet(const TDroitsUtilisateur& d, int i) { return d[static_cast<size_t>(i)] != 0; }
bool Simple(int i) { return Octet(ConstruireDroitsUtilisateur(), i); }
// The modification mask holds none of bits 100 to 103, so indexes 5, 6 and 7 (bits 100, 102 and
// 101) come out 0 for an administration or modification group. The category therefore answers
// first, and the bits decide for the others.
bool RegleCategorie(int i) {
  const uint8_t c = CategorieProfilUtilisateurCourant();
  if (c == CP_Administration || c == CP_Modification) return true;
  return Simple(i);
}

}  // namespace

// Both masks must keep bit 54. DroitsDepuisEnsemble completes the set once more after the masking,
// and without the marker that would put bits 6 to 23 back into a consultation group.
EnsembleDroits MasqueDroitsModification() { return Plage({{1, 33}, {50, 54}}); }
EnsembleDroits MasqueDroitsConsultation() { return Plage({{50, 54}, {100, 103}}); }

// An unmarked set holding bits 1 and 50 comes out with 1, 6 to 23, 26, 27, 30 to 33, 50, 54 and
// 103. As the marker is among the bits added, a second call changes nothing.
EnsembleDroits CompleterEnsembleDroits(EnsembleDroits e) {
  if (BitDroit(e, kBitMarqueurDroits)) return e;
  for (int b = 6; b <= 23; ++b) AjouterBitDroit(e, b);
  for (int b : {26, 30, 31, 32, 54, 103}) AjouterBitDroit(e, b);
  // These additions follow what the set already grants: bit 1 brings the rights at indexes 33 and
  // 34, bit 2 those at indexes 30 and 31.
  if (BitDroit(e, 1)) {
    AjouterBitDroit(e, 27);
    AjouterBitDroit(e, 33);
  }
  if (BitDroit(e, 2)) {
    AjouterBitDroit(e, 24);
    AjouterBitDroit(e, 25);
  }
  return e;
}

void ChoisirModeAcces() { ModeAccesCourant = ModificationAccordee ? ModeModification : ModeConsultation; }

// Nothing is completed here. If the last right, which carries bit 54, is 0, the set has no marker
// and is completed when it is next unfolded.
EnsembleDroits EnsembleDepuisDroits(const TDroitsUtilisateur& droits) {
  EnsembleDroits e{};
  for (int i = 0; i < kNombreDroits; ++i)
    if (droits[static_cast<size_t>(i)] != 0) AjouterBitDroit(e, kBitDuDroit[static_cast<size_t>(i)]);
  return e;
}

TDroitsUtilisateur DroitsDepuisEnsemble(EnsembleDroits e) {
  TDroitsUtilisateur d{};
  e = CompleterEnsembleDroits(e);
  for (int i = 0; i < kNombreDroits; ++i) d[static_cast<size_t>(i)] = BitDroit(e, kBitDuDroit[static_cast<size_t>(i)]) ? 1 : 0;
  return d;
}

// Works on the group record the table stands on, so the caller must have found the group first.
TDroitsUtilisateur DroitsDuGroupeCourant() {
  EnsembleDroits e;
  bool modification;
  if (!TableGroupesUtilisateurs) {
    // Without a group table the full range passes through the modification mask, which leaves
    // exactly that mask.
    e = Plage({{1, 255}});
    modification = true;
  } else {
    std::copy(std::begin(TableGroupesUtilisateurs->Droits), std::end(TableGroupesUtilisateurs->Droits), e.begin());
    modification = TableGroupesUtilisateurs->Categorie == CP_Administration ||
                   TableGroupesUtilisateurs->Categorie == CP_Modification;
  }
  // Completed before the mask, so that what the completion adds is masked too.
  e = CompleterEnsembleDroits(e);
  return DroitsDepuisEnsemble(Intersection(e, modification ? MasqueDroitsModification() : MasqueDroitsConsultation()));
}

// The user table must already stand on the user in question; only the group table's position is
// guarded here. The supervisor takes the rights of the administration group when it exists, and
// the whole modification mask otherwise.
TDroitsUtilisateur DroitsDeLUtilisateurCourant() {
  PositionBase p(TableGroupesUtilisateurs);
  if (UtilisateurCourantEstSuperviseur()) {
    if (TrouverGroupeParNom(NomGroupeAdministration)) return DroitsDuGroupeCourant();
    return DroitsDepuisEnsemble(MasqueDroitsModification());
  }
  // Record number 0 means the table has no current record, so its fields are not read; an ident of
  // 0 then skips the group lookup.
  const uint32_t ident = TableUtilisateurs && XiNumeroCourant(TableUtilisateurs) != 0 ? TableUtilisateurs->Ident : 0;
  if (ident != 0 && TrouverGroupeDeLUtilisateur(ident, static_cast<uint32_t>(IdentProfilServeurCourant)))
    return DroitsDuGroupeCourant();
  // No group: a signed-in user consults; nobody signed in is the stand-alone base.
  return DroitsDepuisEnsemble(CodeUtilisateurConnecte.empty() ? MasqueDroitsModification() : MasqueDroitsConsultation());
}

// The lookup moves the user table onto the connected user, which DroitsDeLUtilisateurCourant
// relies on. The rights are computed before the guard's destructor puts the earlier record back.
TDroitsUtilisateur ConstruireDroitsUtilisateur() {
  if (CodeUtilisateurConnecte.empty()) return DroitsDepuisEnsemble(MasqueDroitsModification());
  PositionBase p(TableUtilisateurs);
  if (TrouverUtilisateurParCode(CodeUtilisateurConnecte)) return DroitsDeLUtilisateurCourant();
  return DroitsDepuisEnsemble(MasqueDroitsConsultation());
}

uint8_t CategorieProfilUtilisateurCourant() {
  if (CodeUtilisateurConnecte.empty()) return CP_Modification;
  PositionBase pu(TableUtilisateurs);
  if (!TrouverUtilisateurParCode(CodeUtilisateurConnecte)) return CP_Modification;
  if (UtilisateurCourantEstSuperviseur()) return CP_Administration;
  // The category is copied into the return value before this guard restores the group table, so it
  // comes from the group just found.
  PositionBase pg(TableGroupesUtilisateurs);
  if (TrouverGroupeDeLUtilisateur(TableUtilisateurs->Ident, static_cast<uint32_t>(IdentProfilServeurCourant)))
    return TableGroupesUtilisateurs->Categorie;
  return CP_Consultation;  // fails closed, as the rights do
}

// The set is rebuilt from the 42 rights, so a stored bit that kBitDuDroit does not list is
// dropped.
bool EnregistrerDroitsGroupe(const TDroitsUtilisateur& droits) {
  if (!TableGroupesUtilisateurs) return false;
  const EnsembleDroits e = EnsembleDepuisDroits(droits);
  std::copy(e.begin(), e.end(), TableGroupesUtilisateurs->Droits);
  return ModifierGroupeUtilisateurs(*TableGroupesUtilisateurs);
}

// The number is the place in kBitDuDroit, not the bit itself: index 5 reads bit 100. Reordering
// that table changes what these predicates answer.
bool DroitActiverUsageExclusif() { return Simple(0); }
bool DroitReserverSalles() { return Simple(2); }
bool DroitRechercherSalles() { return Simple(3); }
bool DroitGererSallesCoursProteges() { return Simple(4); }
bool DroitConsulterEnseignants() { return RegleCategorie(5); }
bool DroitConsulterOccupationEnseignants() { return RegleCategorie(6); }
bool DroitConsulterCours() { return RegleCategorie(7); }
bool DroitServicesMatieres() { return Simple(8); }
bool DroitServicesEnseignants() { return Simple(9); }
bool DroitServicesDiplomes() { return Simple(10); }
bool DroitServicesSalles() { return Simple(11); }
bool DroitCreerMatieres() { return Simple(12); }
bool DroitSupprimerMatieres() { return Simple(13); }
bool DroitModifierMatieres() { return Simple(14); }
bool DroitCreerEnseignants() { return Simple(15); }
bool DroitSupprimerEnseignants() { return Simple(16); }
bool DroitModifierEnseignants() { return Simple(17); }
bool DroitCreerDiplomes() { return Simple(18); }
bool DroitSupprimerDiplomes() { return Simple(19); }
bool DroitModifierDiplomes() { return Simple(20); }
bool DroitCreerTD() { return Simple(21); }
bool DroitSupprimerTD() { return Simple(22); }
bool DroitModifierTD() { return Simple(23); }
bool DroitCreerEleves() { return Simple(24); }
bool DroitSupprimerEleves() { return Simple(25); }
bool DroitModifierEleves() { return Simple(26); }
bool DroitCreerSalles() { return Simple(27); }
bool DroitSupprimerSalles() { return Simple(28); }
bool DroitModifierSalles() { return Simple(29); }
bool DroitCreerCours() { return Simple(30); }
bool DroitSupprimerCours() { return Simple(31); }
bool DroitModifierCours() { return Simple(32); }
bool DroitPlacementAutomatique() { return Simple(33); }
bool DroitRepartirSalles() { return Simple(34); }
bool DroitVisualiserReservationsSalles() { return Simple(36); }
bool DroitEnvoyerMails() {
  // Consultation mode refuses before any right is read.
  if (ModeAccesCourant == ModeConsultation) return false;
  return Octet(DroitsDeLUtilisateurCourant(), 37);
}
bool DroitCreerCursus() { return Simple(38); }
bool DroitSupprimerCursus() { return Simple(39); }
bool DroitModifierCursus() { return Simple(40); }

namespace {
bool SalleCourante() {
  return AccesRessourcesCours.GenreRessourceCourante() == kGenreRessourceSalle;
}
bool RessourceLimitee() {
  return AccesRessourcesCours.RessourceEnAccesLimite();
}
bool CoursLimite() { return AccesRessourcesCours.CoursEnAccesLimite(); }

// Tells whether the action is forbidden, the reverse of what the test returns. The test looks at
// the current resource, so the record is made current for its duration and the earlier position is
// put back afterwards.
bool TestSurRessource(uint32_t numero, bool (*test)()) {
  const AccesRessources& a = AccesRessourcesCours;
  if (!a.AllerARessource) return false;
  if (a.SauverPositionRessources) a.SauverPositionRessources();
  // A resource that is not found is not reported as forbidden, and the test is not run on whatever
  // record is then current.
  const bool interdit = a.AllerARessource(numero) && !test();
  if (a.RestaurerPositionRessources) a.RestaurerPositionRessources();
  return interdit;
}
}  // namespace

// A room in limited access is refused even to a user with the right over protected courses. For
// another room that right overrides the course's own limit; other resources depend on the course
// alone.
bool PeutAjouterRessourceAuCours() {
  if (SalleCourante()) {
    if (RessourceLimitee()) return false;
    if (DroitGererSallesCoursProteges()) return true;
  }
  return !CoursLimite();
}

// The course is tested first here, unlike in the adding rule: a limited room can leave an
// unlimited course although it could not be added to it.
bool PeutRetirerRessourceDuCours() {
  if (SalleCourante()) {
    if (!CoursLimite()) return true;
    if (RessourceLimitee()) return false;
    return DroitGererSallesCoursProteges();
  }
  return !CoursLimite();
}

bool AjoutRessourceInterdit(uint32_t numero) { return TestSurRessource(numero, PeutAjouterRessourceAuCours); }
bool RetraitRessourceInterdit(uint32_t numero) { return TestSurRessource(numero, PeutRetirerRessourceDuCours); }

}  // namespace velcor::reseau
