#pragma once
// What the resource commands share (CommandesRessources.h): their command numbers and payloads, the
// rights of each kind of resource, the road to the server or the local change of the current
// record or of each record of a selection, and the identity checks before a creation or a rename.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/CommandesRessources.h"
#include "data/base/Emplacements.h"
#include <algorithm>
#include <cstring>
#include <vector>
#include "data/base/Commandes.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace commandes_ressources {

// Command numbers of the resource entity.
enum : uint32_t {
  CM_CREER_RESSOURCES_PAR_DEFAUT = 0x80110000,
  CM_CREER_RESSOURCE = 0x80110100,
  CM_DUPLIQUER_RESSOURCE = 0x80110101,
  CM_MODIFIER_RESSOURCE = 0x80110200,
  CM_MODIFIER_NOM_RESSOURCE = 0x80110201,
  CM_MODIFIER_CODE_RESSOURCE = 0x80110202,
  CM_MODIFIER_MAXHEURESJOUR_RESSOURCE = 0x80110203,
  CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE = 0x80110204,
  CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE = 0x80110206,
  CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE = 0x80110208,
  CM_MODIFIER_NOMBRE_MOIS_RESSOURCE = 0x8011020A,
  CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE = 0x8011020B,
  CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE = 0x8011020C,
  CM_MODIFIER_QUOTITE_T1_RESSOURCE = 0x8011020D,
  CM_MODIFIER_STATUT_RESSOURCE = 0x8011020E,
  CM_MODIFIER_QUOTITE_T3_RESSOURCE = 0x8011020F,
  CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE = 0x80110210,
  CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE = 0x80110211,
  CM_MODIFIER_CURSUS_RESSOURCE = 0x80110212,
  CM_MODIFIER_CALENDRIER_RESSOURCE = 0x80110213,
  CM_MODIFIER_NOMBRE_SALLES_RESSOURCE = 0x80110214,
  CM_MODIFIER_PROTECTION_RESSOURCE = 0x80110215,
  CM_MODIFIER_MOT_DE_PASSE_RESSOURCE = 0x80110216,
  CM_MODIFIER_PRENOM_RESSOURCE = 0x80110217,
  CM_MODIFIER_EMAIL_RESSOURCE = 0x80110218,
  CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE = 0x8011021A,
  CM_MODIFIER_NOMJF_RESSOURCE = 0x8011021C,
  CM_MODIFIER_DATE_RESSOURCE = 0x8011021D,
  CM_MODIFIER_ADRESSE1_RESSOURCE = 0x8011021E,
  CM_MODIFIER_ADRESSE2_RESSOURCE = 0x8011021F,
  CM_MODIFIER_CODEPOSTAL_RESSOURCE = 0x80110220,
  CM_MODIFIER_VILLE_RESSOURCE = 0x80110221,
  CM_MODIFIER_TELPORTABLE_RESSOURCE = 0x80110222,
  CM_MODIFIER_TELFIXE_RESSOURCE = 0x80110223,
  CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES = 0x80110224,
  CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES = 0x80110225,
  CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES = 0x80110226,
  CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES = 0x80110227,
  CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES = 0x80110228,
  CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES = 0x80110229,
  CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES = 0x8011022A,
  CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES = 0x8011022B,
  CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES = 0x8011022C,
  CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE = 0x8011022E,
  CM_MODIFIER_IDENTIFIANT_RESSOURCE = 0x8011022F,
  CM_MODIFIER_SITE_RESSOURCE = 0x80110230,
  CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE = 0x80110231,
  CM_SUPPRIMER_RESSOURCE = 0x80110300,
  CM_SUPPRIMER_TABLEAU_RESSOURCES = 0x80110301,
  CM_MODIFIER_DOMAINE_MODIFIE_RESS = 0x80110400,
  CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS = 0x80110401,
  CM_MODIFIER_LIENSAUTRESCLASSE = 0x80110402,
  CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE = 0x80110403,
};

inline TypeRessource* Res() { return TableRessources; }
inline uint32_t CourantCommandesRessources() { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0; }
inline bool EstClasseOuPartieR(int32_t g) { return g >= kGenreClasse && g <= kGenreOption; }

// The modification right of the current record's kind; groups need none.
bool DroitModifierGenre(int32_t genre);
bool DroitCreerGenre(int32_t genre);
bool DroitSupprimerGenre(int32_t genre);
// The refusal for want of a right, told through the message hook; answers false.
bool Refuser(bool suppression);

// Payload helpers.
struct PayloadCommandesRessources {
  std::vector<uint8_t> octets;
  PayloadCommandesRessources& Entier(int32_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    octets.insert(octets.end(), p, p + 4);
    return *this;
  }
  PayloadCommandesRessources& Octet(uint8_t v) {
    octets.push_back(v);
    return *this;
  }
  PayloadCommandesRessources& Texte(const std::string& t, int32_t longueur) {
    const size_t debut = octets.size();
    octets.resize(debut + static_cast<size_t>(longueur) + 1, 0);
    EcrireChaineCourte(octets.data() + debut, longueur, t);
    return *this;
  }
  PayloadCommandesRessources& Reel(double v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    octets.insert(octets.end(), p, p + 8);
    return *this;
  }
  PayloadCommandesRessources& Zeros(size_t n) {
    octets.resize(octets.size() + n, 0);
    return *this;
  }
  int32_t Taille() const { return static_cast<int32_t>(octets.size()); }
  const void* Donnees() const { return octets.empty() ? nullptr : octets.data(); }
};

bool EnvoyerCommandesRessources(uint32_t commande, int32_t parametre, const PayloadCommandesRessources& p,
                                void* reponse = nullptr, int32_t capacite = 0, bool attente = false);

// Writes the buffer over the current record; a refusal puts the record back in the buffer.
bool EnregistrerCommandesRessources();

// A setter of the current record: rights of its kind (with the message when asked), then the
// server or the local change.
template <class Local>
bool ModifierCourant(uint32_t commande, const PayloadCommandesRessources& p, bool droits, bool message, Local local) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (droits && !DroitModifierGenre(Res()->Genre)) return message ? Refuser(false) : false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(commande, Res()->Numero, p);
  local();
  return EnregistrerCommandesRessources();
}

// A teacher-only setter: not a teacher, or without the teachers' right, answers `autre`.
template <class Local>
bool ModifierEnseignant(uint32_t commande, const PayloadCommandesRessources& p, bool autre, Local local) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return autre;
  return ModifierCourant(commande, p, false, false, local);
}

inline bool LireStatutCourant(StatutEnseignant& s) { return LireStatut(Res()->Enseignant.Statut, s); }

int32_t T1DeQuotite(const StatutEnseignant& s, int32_t quotite, int32_t t3);

inline std::vector<uint32_t> Vecteur(const EnsembleCardinaux& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }

// A selection setter: empty answers true; the server gets [value][n][ids] with the wait flag and
// its reply replaces the selection; the local road empties the selection and runs `parRecord` on
// each (the wait counter when more than one), answering the last outcome.
template <class ParRecord>
bool ModifierSelection(uint32_t commande, EnsembleCardinaux& selection, const PayloadCommandesRessources& valeur, int32_t emplacement,
                       ParRecord parRecord) {
  if (selection.Nombre == 0) return true;
  void* table = emplacement == kEmplacementRelationsRessources ? static_cast<void*>(TableRelationsRessources)
                                                                : static_cast<void*>(TableRessources);
  if (table == nullptr) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload;
    TKvStream::EmpaqueterArgumentsEtSelection(table, valeur.Donnees(), valeur.Taille(), payload, selection);
    const auto taille = static_cast<int32_t>(payload.size() - static_cast<size_t>(valeur.Taille()));
    std::vector<uint8_t> reponse(static_cast<size_t>(taille), 0);
    const bool envoye = EnvoyerCommandeServeur(commande, 0, static_cast<int32_t>(payload.size()), payload.data(), true,
                                               reponse.data(), taille) != 0;
    EnsembleVider(selection);
    if (envoye) TKvStream::LireSelectionDepuisBuffer(reponse.data(), taille, table, emplacement, selection);
    return envoye;
  }
  const std::vector<uint32_t> numeros = Vecteur(selection);
  EnsembleVider(selection);
  bool resultat = false;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  auto etape = [&](int32_t i) {
    const uint32_t n = numeros[static_cast<size_t>(i)];
    if (XiAllerA(table, n)) resultat = parRecord();
    return false;
  };
  if (numeros.size() > 1 && CascadesRessources.PatienterAvecCompteur) {
    CascadesRessources.PatienterAvecCompteur(static_cast<int32_t>(numeros.size()), etape);
  } else {
    for (size_t i = 0; i < numeros.size(); ++i) etape(static_cast<int32_t>(i));
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return resultat;
}

// Writes one record of a local selection after its kind's right; a refused record is skipped.
template <class Changer>
bool ChangerSiDroit(bool droitParRecord, Changer changer) {
  if (droitParRecord && !DroitModifierGenre(Res()->Genre)) return false;
  if (!changer()) return false;
  return EnregistrerCommandesRessources();
}

// The element kind of the family memberships of a resource kind (groups have none: -1).
int32_t GenreElementFamille(int32_t genre);

// Whether the last local creation failed on a name already taken (index 1).
extern bool nomPris;

// Another resource than `sauf` already has this identity: kind, partition, name, first name and
// code, compared as the table's unique index compares them (case aside). The server road must
// refuse it before sending, as the local table would.
bool JumelleExiste(TypeGenreRessource genre, uint32_t numeroPartition, const std::string& nom,
                   const std::string& prenom, const std::string& code, uint32_t sauf);

// Another resource of the kind than `sauf` holds this code. An empty code is no code: the blank
// resources and every resource created without one share it.
bool CodeTenuParUneAutre(TypeGenreRessource genre, const std::string& code, uint32_t sauf);

void AppelerCommandesRessources(const TCrochet<void()>& f);

}  // namespace commandes_ressources
