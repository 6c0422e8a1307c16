#pragma once
// Subject contributions: an element of the teaching organisation (a curriculum, a module, or in old
// bases a resource) brings a number of hours of a subject, given with a course typology. A curriculum
// and all the modules it includes bring a (subject, typology) pair once between them.
//
// Stored contribution (database stream, orders, table file ".PAM"), 20 bytes:
//   offset 0   4 bytes  hours, in hundredths of an hour
//   offset 4   4 bytes  subject id
//   offset 8   1 byte   element kind (0 curriculum, 1 resource, 2 module)
//   offset 9   3 bytes  padding (0)
//   offset 12  4 bytes  element id
//   offset 16  4 bytes  typology id, 0 when none
// Example: 30 hours of subject 228 brought by curriculum 52 as typology 56 is
//   B8 0B 00 00 | E4 00 00 00 | 00 | 00 00 00 | 34 00 00 00 | 38 00 00 00
// Read from the current form: kinds 0 and 2 only, with a typology that resolves. Older forms, read
// only: 16 bytes (2.0.65 to before 4.0.99: the same without the typology, which becomes "Cours")
// and 112 bytes (before 2.0.65: subject id at 0, resource id at 4, hours at 108; kind 1, "Cours").
// A record whose subject or element does not resolve is not loaded.
//
// In memory: id, hours, subject, element kind, element, typology (record numbers, 0 when none).
// Indexes: 1 = (element kind, element, subject, typology) unique; 2 = id.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/base/VerificateurNetXi.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_APPORTS_MATIERE_PAR_DEFAUT = 0x80160000;
inline constexpr uint32_t CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT = 0x80160100;
inline constexpr uint32_t CM_MODIFIER_APPORT_MATIERE = 0x80160200;
inline constexpr uint32_t CM_SUPPRIMER_APPORT_MATIERE = 0x80160300;
inline constexpr uint32_t CM_SUPPRIMER_APPORTS_MATIERE_DE_MATIERE = 0x80160302;
inline constexpr uint32_t CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE = 0x80160303;

inline constexpr int32_t kEmplacementApportsMatieres = 32;
inline constexpr const char* kExtensionApportsMatieres = ".PAM";
inline constexpr int32_t kTailleApportStocke = 20;
inline constexpr int32_t kTailleApportStockeMaximum = 112;  // the oldest form
inline constexpr int32_t kIndexApportElement = 1;
inline constexpr int32_t kIndexIdentApport = 2;

inline constexpr uint8_t kGenreApportCursus = 0;
inline constexpr uint8_t kGenreApportRessource = 1;
inline constexpr uint8_t kGenreApportModule = 2;

struct TypeApportMatiere {
  int32_t Ident = 0;
  int32_t Heures = 0;
  uint32_t Matiere = 0;
  uint8_t GenreElement = 0;
  uint32_t Element = 0;
  uint32_t Typologie = 0;
};

extern TypeApportMatiere* TableApportsMatieres;
extern uint8_t TamponApportStocke[kTailleApportStockeMaximum];

void CreerTableApportsMatieres();
void LibererTableApportsMatieres();
void InscrireTableApportsMatieres();
int32_t NumeroTableApportsMatieres();
void SauverPositionApportsMatieres();
bool RestaurerPositionApportsMatieres();
bool PositionnerApportMatiere(int32_t ident);
bool ApportStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
// The two older forms; the size registered for the base's version tells which.
bool ApportAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool ApportMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

// Setters (right "DroitModifierCursus"). Adding a pair the element already has adds the hours to it
// (false with 0 hours); a pair that the element's curricula already bring is refused.
bool CreerApportsMatieresParDefaut();
bool AjouterApportMatiere(int32_t heures, uint32_t matiere, uint32_t element, uint8_t genreElement,
                          uint32_t typologie);
// The current contribution replaced by `apport` (its id kept).
bool ModifierApportMatiere(const TypeApportMatiere& apport);
bool SupprimerApportMatiere();
void SupprimerApportMatiereNumero(uint32_t numero);
void SupprimerApportsMatieres(const EnsembleCardinaux& numeros);
bool SupprimerApportsDeLaMatiere(uint32_t matiere);
bool SupprimerApportsDElement(uint32_t element, uint8_t genreElement);

// Whether one of the curricula, or one of the modules they include, brings the pair already.
bool ApportDejaDansCursus(const std::vector<uint32_t>& cursus, uint32_t matiere, uint32_t typologie);
bool ChercherApportMatiere(uint8_t genreElement, uint32_t element, uint32_t matiere, uint32_t typologie);

// Walkers: each stops at the first true answer and gives it; the routine may delete the current one.
bool ParcourirApportsDElement(uint32_t element, uint8_t genreElement, const std::function<bool(void*)>& routine,
                             void* donnees);
int32_t NombreApportsDElement(uint32_t element, uint8_t genreElement);
bool ParcourirApportsDeLaMatiere(const std::function<bool(void*)>& routine, void* donnees);  // current subject
int32_t NombreApportsDeLaMatiere();
bool ParcourirApportsDeLaTypologie(const std::function<bool(void*)>& routine, void* donnees);  // current typology
bool ParcourirApportsDuCursusEtModules(uint32_t cursus, const std::function<bool(void*)>& routine, void* donnees);
// The contributions that apply to a class (typologies of structure 1), a part (structure 2) or an
// option (structure 3), the latter two only where ticked for them; from the resource's curriculum
// and its modules, in record order.
bool ParcourirApportsDeRessource(uint32_t ressource, const std::function<bool(void*)>& routine, void* donnees);
bool ParcourirApportsDeRessourcePourMatiere(uint32_t ressource, uint32_t matiere,
                                            const std::function<bool(void*)>& routine, void* donnees);
// Sum of the hours of an element's contributions.
int32_t HeuresApportsDElement(uint32_t element, uint8_t genreElement);
bool TypologieDansApports(uint32_t typologie);
// The structure of the contribution's typology (0 when it has none).
uint8_t StructureDeLApport(uint32_t apport);
// The curricula whose uniqueness a contribution of that element answers to: the curriculum itself,
// every curriculum that includes the module, none for a resource.
std::vector<uint32_t> CursusConcernes(uint8_t genreElement, uint32_t element);
// Fills the hooks through which the typologies and the resource commands reach the contributions
// and their periods (done when the unit starts).
void InstallerCascadesApports();

// Reports (message "Erreur sur l apport matière numero = " and the record number) a missing subject,
// a missing typology or one of structure 0, a resource contribution, a missing curriculum or
// module; with correction the contribution is deleted once the walk is over.
class TVerificateurApportMatiere : public TVerificateurNetXi {
  VELCOR_CLASSE(TVerificateurApportMatiere, TVerificateurNetXi)
 public:
  TVerificateurApportMatiere() : TVerificateurNetXi(0) {}
  explicit TVerificateurApportMatiere(int32_t numeroTable) : TVerificateurNetXi(numeroTable) {}
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
  bool VerifierArticle(TErreur*& erreur) override;

 private:
  std::vector<uint32_t> aSupprimer_;
};
TVerificateurApportMatiere* VerificateurApportsMatieres();

void InitialiserModuleApportsMatieres();
void FinaliserModuleApportsMatieres();
