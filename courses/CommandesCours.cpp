/*
 * Applies changes to the current course or to a selection of courses: creation, state, protection,
 * Effectif and resources. TableCours is the shared cursor and record buffer, so a function that
 * visits fractions or other courses notes its place and returns to it. When EstHorsModeExclusif()
 * answers 1, the change is packed into an order and sent; otherwise it is made on the tables here.
 * Selection functions copy the list, empty it and refill it with the courses that changed.
 * Resource changes pass through the ModifierRessourceCoursEcrans hook, and a replacement is built
 * from one removal and one addition.
 */
#include "courses/CommandesCours.h"

#include <cstring>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/EnvironnementCours.h"
#include "courses/RelationsCours.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "foundation/Xi.h"

// Optional permission test for CreerCours; while it is null, creation is not restricted by it.
bool (*DroitCreerCours)() = nullptr;
// Without the screens, a resource change of the current course is made on the tables directly.
int32_t ModifierRessourceCoursSansEcrans(bool ajouter, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                         uint8_t optionA);
TCrochet<int32_t(bool, uint32_t, const TypeDomaineHebdomadaire&, uint8_t)> ModifierRessourceCoursEcrans{
    "ModifierRessourceCoursEcrans", "screens/courses", Repli(&ModifierRessourceCoursSansEcrans)};
// When this hook is not set, RemplacerDansCoursCourant counts no week as free for the incoming
// resource.
TCrochet<TypeDomaineHebdomadaire(const TypeDomaineHebdomadaire&, uint32_t)> SemainesLibresALaPlaceDuCours{
    "SemainesLibresALaPlaceDuCours", "courses/SemainesLibresCours", TypeDomaineHebdomadaire{}};

namespace {

// Copying the bytes lets a value sit at an unaligned offset of a payload; they keep the machine's
// own byte order.
void Int32Commande(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }

bool CoursCourantExiste() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }

// The modification is announced only when the record was really written.
void ReecrireCours() {
  if (XiModifier(TableCours))
    NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
}

// ---- States ------------------------------------------------------------------------------------

struct ChangementEtat {
  // Order for the current course; the same change on a selection uses this number plus 1.
  uint32_t Commande;
  // Tested on each fraction or simple course just before the write; a state whose bit is clear
  // makes the change answer false.
  uint8_t Depuis;     // bit n: a fraction or simple course in state n changes
  // Wider than or equal to Depuis. A selected course whose bit is clear is skipped without
  // counting as a failure, while one whose bit is set but which Depuis refuses makes the whole
  // answer false.
  uint8_t Selection;  // bit n: a selected course in state n is handed to the single-course setter
  uint8_t Vers;
};
constexpr uint8_t kTousEtats = 0x3F;
// Depuis is 0x24, states 2 and 5; Selection is 0x3D, all six but state 1. A selected simple course
// in state 1 is therefore passed over quietly, while one in state 0 is tried, refused, and turns
// the selection's answer to false.
constexpr ChangementEtat kVerrouiller{CM_VERROUILLER_COURS, (1u << 2) | (1u << 5), kTousEtats & ~(1u << 1),
                                      kEtatVerrouille};
constexpr ChangementEtat kVerrouillerSouple{CM_VERROUILLER_SOUPLE_COURS, (1u << 2) | (1u << 1), kTousEtats & ~(1u << 5),
                                            kEtatVerrouilleSouple};
// Both masks are 0x22, so a selected simple course outside states 1 and 5 is skipped and does not
// spoil the answer.
constexpr ChangementEtat kDeverrouiller{CM_DEVERROUILLER_COURS, (1u << 1) | (1u << 5), (1u << 1) | (1u << 5), kEtatPlace};
constexpr ChangementEtat kRendreNonPlacable{CM_RENDRE_NON_PLACABLE_COURS, (1u << 0) | (1u << 3), kTousEtats,
                                            kEtatNonPlacable};
constexpr ChangementEtat kRendrePlacable{CM_RENDRE_PLACABLE_COURS, 1u << 4, kTousEtats, kEtatAPlacer};

// The rank of a state when a whole course's state is taken from its fractions' (higher wins).
int32_t RangEtat(uint8_t etat) {
  switch (etat) {
    case kEtatEchec: return 5;
    case kEtatAPlacer: return 4;
    case kEtatPlace: return 3;
    case kEtatVerrouilleSouple: return 2;
    case kEtatVerrouille: return 1;
    default: return 0;
  }
}

// A fraction or simple course: true when its state changed.
bool ChangerEtatLocal(const ChangementEtat& c) {
  // Brings the bit of the present state down to bit 0. With Depuis 0x24, state 2 gives 9, whose
  // low bit is set, and the change goes on; state 1 gives 0x12 and is refused.
  if (((c.Depuis >> TableCours->Etat) & 1) == 0) return false;
  TableCours->Etat = c.Vers;
  if (!XiModifier(TableCours)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
  return true;
}

// A whole course is changed through its fractions and its own state is then recomputed from
// theirs, not set to the target. A fraction changes alone, after which its whole course is
// recomputed. The cursor ends on the course it started from.
bool ChangerEtat(const ChangementEtat& c) {
  if (!CoursCourantExiste()) return false;
  CommandeEnCours enCours(c.Commande);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(c.Commande, TableCours->Identifiant, 0, nullptr, false, nullptr, 0) != 0;
  const uint32_t cours = XiNumeroCourant(TableCours);
  bool reponse = false;
  if (TableCours->Genre == kGenreCoursEntier) {
    // Every fraction changes; the answer says whether all did.
    const std::vector<uint32_t> fractions = FractionsDuCours(cours);
    // A whole course without fractions answers false, since nothing could change.
    reponse = !fractions.empty();
    // The change stands before the accumulated answer in the test, so a refusal by one fraction
    // does not keep the following ones from being tried.
    for (uint32_t f : fractions) reponse = (XiAllerA(TableCours, f) && ChangerEtatLocal(c)) && reponse;
    XiAllerA(TableCours, cours);
    EtatCoursEntierDepuisFractions();
  } else {
    reponse = ChangerEtatLocal(c);
    if (TableCours->Genre == kGenreFraction) {
      // The parent must be current while its state is recomputed, because
      // EtatCoursEntierDepuisFractions works on the current course. A fraction whose parent is not
      // found keeps its change.
      if (const uint32_t entier = CoursEntierDe(cours); entier != 0 && XiAllerA(TableCours, entier)) {
        EtatCoursEntierDepuisFractions();
        XiAllerA(TableCours, cours);
      }
    }
  }
  MarquerBaseModifiee();
  return reponse;
}

// On return the selection holds only the courses whose change succeeded, so a caller who still
// needs the original list must copy it beforehand. An empty selection answers false when handled
// here.
bool ChangerEtatSelection(const ChangementEtat& c, EnsembleCardinaux& selection) {
  if (TableCours == nullptr) return false;
  CommandeEnCours enCours(c.Commande + 1);
  // The answer to a sent selection is the number of courses returned, so 0 still counts as success
  // and only the refusal, -1, gives false.
  if (EstHorsModeExclusif() == 1) return EnvoyerSelectionCours(c.Commande + 1, 0, {}, selection, false) >= 0;
  EnsembleCardinaux copie;
  // The loop reads from a copy because the selection itself is emptied and refilled as the result.
  EnsembleCopier(selection, copie);
  EnsembleVider(selection);
  SauverPointeurCours();
  bool tous = copie.Nombre > 0;
  PatienterSurSelection(copie.Nombre, [&](int32_t i) {
    // For a whole course, the state tested here is its own, while ChangerEtat then tests those of
    // its fractions. A course that cannot be reached passes this line and is counted as a failure
    // below.
    if (XiAllerA(TableCours, copie.Valeurs[i]) && ((c.Selection >> TableCours->Etat) & 1) == 0) return false;
    const bool change = XiAllerA(TableCours, copie.Valeurs[i]) && ChangerEtat(c);
    if (change) EnsembleAjouter(copie.Valeurs[i], selection);
    tous = tous && change;
    return false;
  });
  RestaurerPointeurCours();
  EnsembleLiberer(copie);
  return tous;
}

}  // namespace

// Sends a selection command; the selection becomes the courses answered, after an int32 count when
// `avecCompte` (the count is answered, else the number of courses answered; -1 when refused).
int32_t EnvoyerSelectionCours(uint32_t commande, int32_t parametre, const std::vector<uint8_t>& entete,
                              EnsembleCardinaux& selection, bool avecCompte, const std::vector<uint8_t>& suite) {
  // The payload is laid out as header, then course list, then whatever follows it;
  // RemplacerRessourceCours uses that last part for the incoming resources.
  std::vector<uint8_t> payload = entete;
  std::vector<uint8_t> ids;
  TKvStream::EcrireSelectionDansBuffer(selection, TableCours, ids);
  payload.insert(payload.end(), ids.begin(), ids.end());
  payload.insert(payload.end(), suite.begin(), suite.end());
  // Room for as many courses as were sent, plus the 4 bytes of the count when one is expected.
  std::vector<uint8_t> reponse((avecCompte ? 4 : 0) + EnsembleTailleBloc(selection.Nombre));
  const bool envoye = EnvoyerCommandeServeur(commande, parametre, static_cast<int32_t>(payload.size()), payload.data(),
                                             true, reponse.data(), static_cast<int32_t>(reponse.size())) != 0;
  EnsembleCardinaux retour;
  EnsembleInitialiser(retour);
  // Stays at -1 when the order is refused. The selection is then replaced by the empty set
  // prepared above, so the caller's list is lost in that case too.
  int32_t compte = -1;
  if (envoye) {
    const int32_t debut = avecCompte ? 4 : 0;
    TKvStream::LireSelectionDepuisBuffer(reponse.data() + debut, static_cast<int32_t>(reponse.size()) - debut,
                                         TableCours, kEmplacementCours, retour);
    if (avecCompte) {
      std::memcpy(&compte, reponse.data(), 4);
    } else {
      compte = retour.Nombre;
    }
  }
  // The former content is released before the answer takes its place. The local set is not
  // released here, since its content now belongs to the selection.
  EnsembleLiberer(selection);
  selection = retour;
  return compte;
}

// The current course must be a whole course, and it is current again on return. The highest rank
// among the fractions wins: one in kEtatVerrouille (1) and one in kEtatPlace (3) give kEtatPlace.
// False means not a whole course or no difference, in which case nothing is written.
bool EtatCoursEntierDepuisFractions() {
  if (!CoursCourantExiste() || TableCours->Genre != kGenreCoursEntier) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // Lowest rank, so any ranked fraction replaces it; it is also the result for a whole course
  // without fractions.
  uint8_t etat = kEtatNonPlacable;
  for (uint32_t f : FractionsDuCours(cours))
    if (XiAllerA(TableCours, f) && RangEtat(TableCours->Etat) > RangEtat(etat)) etat = TableCours->Etat;
  XiAllerA(TableCours, cours);
  if (TableCours->Etat == etat) return false;
  TableCours->Etat = etat;
  ReecrireCours();
  return true;
}

// A zero duration is refused before anything is sent or written. On success the new course is the
// current one, either placed there by the insertion or found again through the ident answered by
// the server.
bool CreerCours(uint32_t matiere, uint32_t duree, uint32_t semainesVoulues, const TypeDomaineHebdomadaire& domaine,
                const TypeDomaineHebdomadaire& placees, bool mobile) {
  if (TableCours == nullptr || duree == 0 || (DroitCreerCours != nullptr && !DroitCreerCours())) return false;
  CommandeEnCours enCours(CM_CREER_COURS);
  if (EstHorsModeExclusif() == 1) {
    const int32_t idMatiere = IdentReference(kEmplacementMatieres, matiere);
    if (idMatiere == 0) return false;
    // Layout: subject id at 0, duration at 4, wanted weeks at 8, domain at 12 to 18, placed weeks
    // at 19 to 25, mobile flag at 26; the last byte stays 0.
    uint8_t payload[28] = {};
    Int32Commande(payload, idMatiere);
    Int32Commande(payload + 4, static_cast<int32_t>(duree));
    Int32Commande(payload + 8, static_cast<int32_t>(semainesVoulues));
    std::memcpy(payload + 12, domaine.Octets, 7);
    std::memcpy(payload + 19, placees.Octets, 7);
    payload[26] = mobile ? 1 : 0;
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_COURS, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    return PositionnerCours(ident);
  }
  TypeCours c;
  ValeursParDefautCours(c);
  c.Identifiant = IdentProvisoireCours();
  c.Matiere = matiere;
  c.Duree = duree;
  c.Mobile = mobile ? 1 : 0;
  c.DomaineSemaines = domaine;
  // A mobile course keeps the wanted number of weeks and starts with none placed, so `placees` is
  // ignored. Any other course takes `placees` and counts its weeks from the domain, so
  // `semainesVoulues` is ignored.
  if (mobile) {
    c.SemainesPlacees = kDomaineVide;
    c.NombreSemaines = semainesVoulues;
  } else {
    c.SemainesPlacees = placees;
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(domaine));
  }
  *TableCours = c;
  if (!XiInserer(TableCours) || XiNumeroCourant(TableCours) == 0) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableCours(), 0);
  MarquerBaseModifiee();
  return true;
}

bool ModifierProtectionCoursCourant(uint8_t niveau, const std::string& proprietaireDonne) {
  if (!CoursCourantExiste()) return false;
  // The owner field holds a length byte and 3 characters, so a longer code is cut before it is
  // sent or stored.
  const std::string proprietaire = proprietaireDonne.substr(0, 3);
  CommandeEnCours enCours(CM_MODIFIER_PROTECTION_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[5] = {};
    payload[0] = niveau;
    EcrireTexteCourt(payload + 1, 3, proprietaire);
    return EnvoyerCommandeServeur(CM_MODIFIER_PROTECTION_COURS, TableCours->Identifiant, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  auto appliquer = [&] {
    TableCours->NiveauProtection = niveau;
    // An empty owner leaves the present one in place, except that level 1 on a course without an
    // owner fills in "SPR". Setting level 0 with an empty owner thus keeps the old owner.
    if (!proprietaire.empty()) {
      EcrireTexteCourt(TableCours->Proprietaire, 3, proprietaire);
    } else if (niveau == 1 && TableCours->Proprietaire[0] == 0) {
      EcrireTexteCourt(TableCours->Proprietaire, 3, "SPR");
    }
    ReecrireCours();
  };
  const uint32_t cours = XiNumeroCourant(TableCours);
  appliquer();
  if (TableCours->Genre == kGenreCoursEntier) {
    uint8_t owner[4];
    // The owner is copied out, length byte included, because moving to a fraction replaces the
    // content of the record buffer. The fractions then receive the owner finally settled for the
    // whole course, not the one given as argument.
    std::memcpy(owner, TableCours->Proprietaire, 4);
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      TableCours->NiveauProtection = niveau;
      std::memcpy(TableCours->Proprietaire, owner, 4);
      ReecrireCours();
    }
    XiAllerA(TableCours, cours);
  }
  MarquerBaseModifiee();
  return true;
}

bool ModifierEffectifCoursCourant(int32_t effectif) {
  if (!CoursCourantExiste()) return false;
  // An equal value is a success with nothing sent or written; the fractions are not visited in
  // that case.
  if (TableCours->Effectif == effectif) return true;
  CommandeEnCours enCours(CM_MODIFIER_EFFECTIF_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    Int32Commande(payload, effectif);
    return EnvoyerCommandeServeur(CM_MODIFIER_EFFECTIF_COURS, TableCours->Identifiant, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  const uint32_t cours = XiNumeroCourant(TableCours);
  TableCours->Effectif = effectif;
  ReecrireCours();
  if (TableCours->Genre == kGenreCoursEntier) {
    // The fractions follow their whole course; one that cannot be reached is passed over and does
    // not change the answer.
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      TableCours->Effectif = effectif;
      ReecrireCours();
    }
    XiAllerA(TableCours, cours);
  }
  MarquerBaseModifiee();
  return true;
}

bool ModifierEffectifSelectionCours(EnsembleCardinaux& selection, int32_t effectif) {
  if (TableCours == nullptr) return false;
  CommandeEnCours enCours(CM_MODIFIER_EFFECTIF_SELECTION_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t entete[4];
    Int32Commande(entete, effectif);
    return EnvoyerSelectionCours(CM_MODIFIER_EFFECTIF_SELECTION_COURS, 0, std::vector<uint8_t>(entete, entete + 4), selection,
                                 false) >= 0;
  }
  EnsembleCardinaux copie;
  EnsembleCopier(selection, copie);
  EnsembleVider(selection);
  SauverPointeurCours();
  // Starts at true, so an empty selection succeeds here, unlike in ChangerEtatSelection.
  bool tous = true;
  PatienterSurSelection(copie.Nombre, [&](int32_t i) {
    if (!XiAllerA(TableCours, copie.Valeurs[i])) {
      tous = false;
      return false;
    }
    // A course that already has the value is no failure, but it does not come back in the
    // selection either, which lists only real changes.
    if (TableCours->Effectif == effectif) return false;
    if (ModifierEffectifCoursCourant(effectif)) {
      EnsembleAjouter(copie.Valeurs[i], selection);
    } else {
      tous = false;
    }
    return false;
  });
  RestaurerPointeurCours();
  EnsembleLiberer(copie);
  return tous;
}

bool VerrouillerCoursCourant() { return ChangerEtat(kVerrouiller); }
bool VerrouillerSoupleCoursCourant() { return ChangerEtat(kVerrouillerSouple); }
bool DeverrouillerCoursCourant() { return ChangerEtat(kDeverrouiller); }
bool RendreNonPlacableCoursCourant() { return ChangerEtat(kRendreNonPlacable); }
bool RendrePlacableCoursCourant() { return ChangerEtat(kRendrePlacable); }
bool VerrouillerSelectionCours(EnsembleCardinaux& s) { return ChangerEtatSelection(kVerrouiller, s); }
bool VerrouillerSoupleSelectionCours(EnsembleCardinaux& s) { return ChangerEtatSelection(kVerrouillerSouple, s); }
bool DeverrouillerSelectionCours(EnsembleCardinaux& s) { return ChangerEtatSelection(kDeverrouiller, s); }
bool RendreNonPlacableSelectionCours(EnsembleCardinaux& s) { return ChangerEtatSelection(kRendreNonPlacable, s); }
bool RendrePlacableSelectionCours(EnsembleCardinaux& s) { return ChangerEtatSelection(kRendrePlacable, s); }

namespace {

struct SemainesRessource {
  uint32_t Ressource;
  TypeDomaineHebdomadaire Semaines;
};

// Keeps a link when its weeks meet those in `first`. The link's full weeks are stored, not just
// the common part.
uint8_t CollecterLienModifie(void* p) {
  auto& v = *static_cast<std::pair<TypeDomaineHebdomadaire, std::vector<SemainesRessource>>*>(p);
  if (!(TableRelationsCours->Semaines & v.first).EstVide())
    v.second.push_back({TableRelationsCours->Ressource, TableRelationsCours->Semaines});
  return 0;
}

bool CollecterRessourceLiee(void* p) {
  auto& v = *static_cast<std::pair<uint32_t, std::vector<uint32_t>>*>(p);
  // The current resource may stand at either end of a relation, so the other end is the one taken.
  // A relation of a resource with itself adds nothing.
  const uint32_t autre = TableRelationsRessources->Premiere == v.first ? TableRelationsRessources->Seconde
                                                                        : TableRelationsRessources->Premiere;
  if (autre != v.first) v.second.push_back(autre);
  return false;
}

}  // namespace

// Marks the resources of the current course, and those related to them, as modified on the weeks
// of their links. A placed course is judged on its placed weeks; an unplaced one is handled only
// when `demande` is set, and then on its whole domain.
void MarquerSemainesRessourcesModifiees(bool demande) {
  if (!CoursCourantExiste() || TableRessources == nullptr || TableRelationsCours == nullptr) return;
  const bool place = EtatPlace(TableCours->Etat);
  if (!place && !demande) return;
  std::pair<TypeDomaineHebdomadaire, std::vector<SemainesRessource>> liens{
      place ? TableCours->SemainesPlacees : TableCours->DomaineSemaines, {}};
  ParcourirRelationsCoursCourant(CollecterLienModifie, &liens, true);
  // A separate list, because adding related resources to the one being walked would invalidate the
  // loop. Only direct relations are followed, since the added resources are not walked in turn.
  std::vector<SemainesRessource> toutes = liens.second;
  SauverPositionRessources();
  for (const SemainesRessource& r : liens.second) {
    std::pair<uint32_t, std::vector<uint32_t>> liees{r.Ressource, {}};
    if (XiAllerA(TableRessources, r.Ressource)) ParcourirRelationsDeLaRessource(CollecterRessourceLiee, &liees, false);
    for (uint32_t l : liees.second) toutes.push_back({l, r.Semaines});
  }
  for (const SemainesRessource& r : toutes)
    if (XiAllerA(TableRessources, r.Ressource)) ModifierDomaineModifieRessource(true, r.Semaines);
  RestaurerPositionRessources();
}

// ---- Resources of a course ---------------------------------------------------------------------

namespace {

bool RessourceUtilisable(uint32_t ressource) {
  if (!ReferenceExiste(kEmplacementRessources, ressource)) return false;
  return !RessourceEnAccesLimiteCours(ressource);
}

// The current course's domain, or its whole course's for a fraction.
TypeDomaineHebdomadaire DomaineDuCoursEntier() {
  // Only a fraction needs to look further. If its whole course is not found, its own domain is
  // used, and the course cursor is restored in both cases.
  if (TableCours->Genre != kGenreFraction) return TableCours->DomaineSemaines;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const uint32_t entier = CoursEntierDe(cours);
  TypeDomaineHebdomadaire d = TableCours->DomaineSemaines;
  SauverPointeurCours();
  if (entier != 0 && XiAllerA(TableCours, entier)) d = TableCours->DomaineSemaines;
  RestaurerPointeurCours();
  return d;
}

int32_t ModifierRessource(bool ajouter, uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint8_t optionA) {
  return ModifierRessourceCoursEcrans(ajouter, ressource, semaines, optionA);
}

}  // namespace

int32_t ModifierRessourceCoursSansEcrans(bool ajouter, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                         uint8_t) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  // A removal reports 1 whatever it found to remove; only an addition can report 0.
  const bool fait = ajouter ? AjouterRessourceAuCours(cours, ressource, semaines)
                            : (RetirerRessourceDuCours(cours, ressource, semaines), true);
  XiAllerA(TableCours, cours);
  return fait ? 1 : 0;
}

// The resource must exist and be open to the user. In a local change the weeks are first cut to
// the domain of the whole course, so kDomaineComplet means the full span of the course; a sent
// order carries the weeks uncut.
bool AjouterRessourceCoursCourant(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint8_t optionA,
                                  uint8_t optionB) {
  if (!CoursCourantExiste() || !RessourceUtilisable(ressource)) return false;
  CommandeEnCours enCours(CM_AJOUTER_RESSOURCE_COURS_COURANT);
  if (EstHorsModeExclusif() == 1) {
    // Resource id at 0, weeks at 4 to 10, the two options at 24 and 25; the bytes between stay 0.
    uint8_t payload[28] = {};
    Int32Commande(payload, IdentReference(kEmplacementRessources, ressource));
    std::memcpy(payload + 4, semaines.Octets, 7);
    payload[24] = optionA;
    payload[25] = optionB;
    return EnvoyerCommandeServeur(CM_AJOUTER_RESSOURCE_COURS_COURANT, TableCours->Identifiant, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  const TypeDomaineHebdomadaire w = semaines & DomaineDuCoursEntier();
  return ModifierRessource(true, ressource, w, optionA) > 0;
}

bool RetirerRessourceCoursCourant(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint32_t lien,
                                  uint8_t optionA, uint8_t optionB) {
  if (!CoursCourantExiste() || !RessourceUtilisable(ressource)) return false;
  CommandeEnCours enCours(CM_RETIRER_RESSOURCE_COURS_COURANT);
  if (EstHorsModeExclusif() == 1) {
    // Adds to the layout of an addition the considered weeks at 11 to 17 and the link id at 20,
    // where 0 stands for no particular link.
    uint8_t payload[28] = {};
    Int32Commande(payload, IdentReference(kEmplacementRessources, ressource));
    std::memcpy(payload + 4, semaines.Octets, 7);
    std::memcpy(payload + 11, SemainesConsiderees.Octets, 7);
    Int32Commande(payload + 20, lien == 0 ? 0 : IdentReference(kEmplacementRelationsCours, lien));
    payload[24] = optionB;
    payload[25] = optionA;
    return EnvoyerCommandeServeur(CM_RETIRER_RESSOURCE_COURS_COURANT, TableCours->Identifiant, sizeof payload, payload, false,
                                  nullptr, 0) != 0;
  }
  const TypeDomaineHebdomadaire w = semaines & DomaineDuCoursEntier();
  return ModifierRessource(false, ressource, w, optionA) == 1;
}

namespace {

// One course of a replacement pass (the current course); true when it changed.
bool RemplacerDansCoursCourant(uint32_t aRetirer, uint32_t entrantDonne, uint8_t optionA, uint8_t optionB,
                               const TypeDomaineHebdomadaire& semaines, uint8_t optionC) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  // A copy, since the steps below move the course cursor and change the record buffer while the
  // original kind, domain and mobility are still needed.
  const TypeCours c = *TableCours;
  const TypeDomaineHebdomadaire domaineEntier = DomaineDuCoursEntier();
  uint32_t lien = 0;
  TypeDomaineHebdomadaire semainesLien = kDomaineComplet;
  if (aRetirer != 0) {
    const std::vector<uint32_t> liens = ListerRelationsRessourceCours(cours, aRetirer);
    // Without a link of the resource taken out, the course is left alone.
    if (liens.empty()) return false;
    // Only the first link is treated in one call, which is why a resource held through several
    // links may need several passes.
    lien = liens.front();
    SauverPointeurRelations();
    if (XiAllerA(TableRelationsCours, lien)) semainesLien = TableRelationsCours->Semaines;
    RestaurerPointeurRelations();
  }
  TypeDomaineHebdomadaire w = semaines;
  // Becomes true when the incoming resource is free on all the weeks concerned. Otherwise
  // `optionB` must be nonzero for it to be added.
  bool convient = false;
  if (entrantDonne != 0) {
    const TypeDomaineHebdomadaire concernees = domaineEntier & semaines & semainesLien;
    SauverPositionRessources();
    if (AllerARessource(entrantDonne) && SemainesLibresALaPlaceDuCours) {
      // Example: weeks 1 to 6 are concerned and the resource is free on 1 to 4, so w becomes 1 to
      // 4 and `convient` stays false. With `optionB` set, the exchange is then made on those four
      // weeks.
      w = SemainesLibresALaPlaceDuCours(concernees, lien) & concernees;
    } else {
      w = kDomaineVide;
    }
    RestaurerPositionRessources();
    XiAllerA(TableCours, cours);
    convient = w == concernees;
  }
  // A mobile fraction may use the weeks of its whole course, any other course only its own domain.
  w &= (c.Mobile != 0 && c.Genre == kGenreFraction) ? domaineEntier : c.DomaineSemaines;
  bool change = false;
  bool retire = true;
  if (aRetirer != 0) {
    w &= semainesLien;
    retire = RetirerRessourceCoursCourant(aRetirer, w, lien, entrantDonne != 0 ? 1 : 0, optionA);
    XiAllerA(TableCours, cours);
    change = true;
  }
  uint32_t entrant = entrantDonne;
  // With nothing to put in, a course left without resources gets the removed one as its candidate.
  // As `convient` is false on this path, it comes back only when `optionB` is nonzero.
  if (entrant == 0) {
    EnsembleCardinaux restes;
    EnsembleInitialiser(restes);
    RessourcesCoursCourant(restes);
    if (restes.Nombre == 0) entrant = aRetirer;
    EnsembleLiberer(restes);
    XiAllerA(TableCours, cours);
  }
  if (retire && entrant != 0 && (optionB != 0 || convient)) {
    // Not again on the weeks where it, or a resource linked to it, is already in the course.
    TypeDomaineHebdomadaire ajout = w - SemainesPresenceRessourceCours(entrant, cours, false, true, false);
    // With w on weeks 1 to 4 and the resource present on 3 and 4, only 1 and 2 are added. If it is
    // present on all four, nothing is added unless `optionC` is 1, which asks for an addition on
    // no week. An empty w also goes on, with no week.
    bool ajouter = w.EstVide() || !ajout.EstVide();
    if (!ajouter && optionC == 1) {
      ajouter = true;
      ajout = kDomaineVide;
    }
    if (ajouter && AjouterRessourceCoursCourant(entrant, ajout, optionB, optionA)) change = true;
    XiAllerA(TableCours, cours);
  }
  return change;
}

}  // namespace

// On return `cours` lists the courses where at least one pass made a change. A local run answers
// true even when no course changed; false means there was neither a resource to remove nor one to
// put in, or the order was refused.
bool RemplacerRessourceCours(uint32_t aRetirer, const EnsembleCardinaux& aMettre, EnsembleCardinaux& cours,
                             uint8_t optionA, int32_t passes, uint8_t optionB, const TypeDomaineHebdomadaire& semaines,
                             uint8_t optionC) {
  if (TableCours == nullptr || (aRetirer == 0 && aMettre.Nombre == 0)) return false;
  CommandeEnCours enCours(CM_REMPLACER_RESSOURCE_COURS);
  if (EstHorsModeExclusif() == 1) {
    // Resource to remove at 0, `optionC` at 4, weeks from 5, `optionB` at 12, passes at 16,
    // `optionA` at 20. The courses follow this header and the incoming resources come last.
    std::vector<uint8_t> entete(24, 0);
    Int32Commande(entete.data(), aRetirer == 0 ? 0 : IdentReference(kEmplacementRessources, aRetirer));
    entete[4] = optionC;
    std::memcpy(entete.data() + 5, semaines.Octets, kTailleDomaine);
    entete[12] = optionB;
    Int32Commande(entete.data() + 16, passes);
    entete[20] = optionA;
    std::vector<uint8_t> ressources;
    TKvStream::EcrireSelectionDansBuffer(aMettre, TableRessources, ressources);
    return EnvoyerSelectionCours(CM_REMPLACER_RESSOURCE_COURS, 0, entete, cours, false, ressources) >= 0;
  }
  EnsembleCardinaux selection;
  EnsembleCopier(cours, selection);
  EnsembleVider(cours);
  std::vector<uint32_t> entrants(aMettre.Valeurs, aMettre.Valeurs + aMettre.Nombre);
  // The single 0 stands for no incoming resource, so a pure removal still runs through the loop
  // once per pass.
  if (entrants.empty()) entrants.push_back(0);
  SauverPointeurCours();
  for (uint32_t entrant : entrants) {
    // Two incoming resources, 2 passes and 3 courses make up to 12 calls. When a resource is to be
    // removed, a course that no longer has a link to it is left alone by the remaining passes and
    // by the next incoming resources.
    for (int32_t passe = 0; passe < passes; ++passe) {
      EnsembleCardinaux tour;
      EnsembleCopier(selection, tour);
      for (int32_t i = 0; i < tour.Nombre; ++i)
        if (XiAllerA(TableCours, tour.Valeurs[i]) &&
            RemplacerDansCoursCourant(aRetirer, entrant, optionA, optionB, semaines, optionC))
          EnsembleAjouter(tour.Valeurs[i], cours);
      EnsembleLiberer(tour);
    }
  }
  RestaurerPointeurCours();
  EnsembleLiberer(selection);
  return true;
}

// Gives the group tables access to courses. A hook already set is kept, so a second call changes
// nothing and an earlier installation takes precedence.
void InstallerCrochetsGroupesCours() {
  auto surCours = [](bool ajouter) {
    // The flag is captured by value because the inner function is kept in the hook after this one
    // has returned.
    return [ajouter](uint32_t cours, uint32_t ressource) {
      if (TableCours == nullptr) return;
      SauverPointeurCours();
      if (XiAllerA(TableCours, cours)) {
        if (ajouter) {
          // The complete domain is enough here, since a local change cuts the weeks to those of
          // the course.
          AjouterRessourceCoursCourant(ressource, kDomaineComplet, 0, 0);
        } else {
          RetirerRessourceCoursCourant(ressource, kDomaineComplet, 0, 0, 0);
        }
      }
      RestaurerPointeurCours();
    };
  };
  if (!CrochetsGroupes.AjouterRessourceCours) CrochetsGroupes.AjouterRessourceCours = surCours(true);
  if (!CrochetsGroupes.RetirerRessourceCours) CrochetsGroupes.RetirerRessourceCours = surCours(false);
  if (!CrochetsGroupes.SauverPointeurCours) CrochetsGroupes.SauverPointeurCours = [] { SauverPointeurCours(); };
  if (!CrochetsGroupes.RestaurerPointeurCours) CrochetsGroupes.RestaurerPointeurCours = [] { RestaurerPointeurCours(); };
  // The whole course standing for its fractions is left alone; a course closed to the user keeps
  // its resources and has only its grouping adjusted.
  if (!CrochetsGroupes.CoursParentDeCoupure)
    CrochetsGroupes.CoursParentDeCoupure = [](uint32_t cours) {
      // Without a course table, no course counts as a whole one.
      if (TableCours == nullptr) return false;
      SauverPointeurCours();
      const bool parent = XiAllerA(TableCours, cours) && TableCours->Genre == kGenreCoursEntier;
      RestaurerPointeurCours();
      return parent;
    };
  if (!CrochetsGroupes.CoursEnAccesLimite)
    CrochetsGroupes.CoursEnAccesLimite = [](uint32_t cours) { return CoursEnAccesLimitePour(cours); };
}
