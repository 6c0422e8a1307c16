/*
 * Packs changes to groups and affectations into byte strings, sends them to the server and waits
 * for the answer, and wraps the local lookups under common names. Requests go through
 * EnvoyerRequeteBaseUtilisateurs, which picks the active channel. A creation gets the new record's
 * id back and seeks it locally, while a deletion takes its id from the table's current record, so
 * the caller must stand on the right one.
 */
#include "network/users/OperationsUtilisateurs.h"

#include "foundation/Xi.h"
#include "network/client/KvClientServeur.h"

namespace velcor::reseau {

// The lowest byte comes first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
std::string OctetsIdent(uint32_t ident) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((ident >> (8 * i)) & 0xFF);
  return s;
}

bool EnvoyerRequeteBaseUtilisateurs(uint32_t code, const std::string& donnees, int32_t* valeur) {
  // Both the active client and its TCP connection must exist before anything is sent.
  TKvClientServeur* canal = ClientBaseUtilisateur::ClientActif();
  if (!canal || !canal->ClientTcp()) return false;
  return canal->ClientTcp()->EnvoyerOrdreUtilisateur(code, donnees.data(), static_cast<int32_t>(donnees.size()), true,
                                                     valeur);
}

bool CreerGroupeServeur(std::string_view nom) {
  uint8_t champ[kLongueurNomGroupe + 1];
  EcrireChaineCourte(champ, kLongueurNomGroupe, nom);
  int32_t ident = 0;
  // The whole fixed-size field is sent, not just the characters of the name.
  if (!EnvoyerRequeteBaseUtilisateurs(CM_CREER_GROUPE_UTIL, std::string(reinterpret_cast<char*>(champ), sizeof champ),
                                      &ident))
    return false;
  // Tries to make the new group current. The result is ignored: the server has accepted the
  // creation, so true is returned even if the local table does not have the record yet.
  TrouverGroupeParId(static_cast<uint32_t>(ident));
  return true;
}

bool ModifierGroupeUtilisateurs(const TypeGroupeUtilisateurs& groupe) {
  return EnvoyerRequeteBaseUtilisateurs(CM_MODIFIER_GROUPE_UTIL, FormeGroupeCrypte(groupe));
}

bool SupprimerGroupeServeur() {
  // Checked first because the id to delete is read from the current record.
  if (!TableGroupesUtilisateurs) return false;
  return EnvoyerRequeteBaseUtilisateurs(CM_SUPPRIMER_GROUPE_UTIL, OctetsIdent(TableGroupesUtilisateurs->Ident));
}

namespace {
// The record's memory image is the payload, so a change to the layout of TypeAffectation changes
// what the server receives.
std::string OctetsAffectation(const TypeAffectation& a) {
  return std::string(reinterpret_cast<const char*>(&a), sizeof a);
}
}  // namespace

bool CreerAffectationServeur(const TypeAffectation& affectation) {
  int32_t ident = 0;
  if (!EnvoyerRequeteBaseUtilisateurs(CM_CREER_AFFECTATION_UTIL, OctetsAffectation(affectation), &ident)) return false;
  TrouverAffectationParId(static_cast<uint32_t>(ident));
  return true;
}

bool ModifierAffectationServeur(const TypeAffectation& affectation) {
  return EnvoyerRequeteBaseUtilisateurs(CM_MODIFIER_AFFECTATION_UTIL, OctetsAffectation(affectation));
}

bool SupprimerAffectationServeur() {
  if (!TableAffectations) return false;
  return EnvoyerRequeteBaseUtilisateurs(CM_SUPPRIMER_AFFECTATION_UTIL, OctetsIdent(TableAffectations->Ident));
}

// Looks for the user's affectation under the profile, then modifies it or creates one, which keeps
// one affectation per user and profile.
bool AffecterGroupeServeur(uint32_t utilisateur, uint32_t groupe, uint32_t profilServeur) {
  if (!TableAffectations) return false;
  XiSauverPosition(TableAffectations);
  // The search takes its key from these two fields of the record buffer, so they are filled before
  // XiChercher and the position is saved before both.
  TableAffectations->ProfilServeur = profilServeur;
  TableAffectations->Utilisateur = utilisateur;
  XiChercher(TableAffectations, kIndexAffectationProfilUtilisateur);
  bool resultat;
  if (StatutXi == XiTrouve) {
    if (TableAffectations->Groupe == groupe) {
      resultat = true;
    } else {
      // The change is made on a copy, which carries the record's other fields to the server
      // unchanged and leaves the local record's group as it was.
      TypeAffectation a = *TableAffectations;
      a.Groupe = groupe;
      resultat = ModifierAffectationServeur(a);
    }
  } else {
    TypeAffectation a{};
    a.ProfilServeur = profilServeur;
    a.Utilisateur = utilisateur;
    a.Groupe = groupe;
    resultat = CreerAffectationServeur(a);
  }
  // Reached from all three outcomes, so the caller finds its position again even though a creation
  // seeks the new record.
  XiRestaurerPosition(TableAffectations);
  return resultat;
}

bool TrouverGroupeParId(uint32_t ident) { return ChercherGroupeParId(ident); }
bool TrouverGroupeParNom(std::string_view nom) { return ChercherGroupeParNom(nom.substr(0, kLongueurNomGroupe)); }
// On success the group table stands on the group found, and callers go on to read its rights or
// category there.
bool TrouverGroupeDeLUtilisateur(uint32_t utilisateur, uint32_t profilServeur) {
  return GroupeDuProfilPourUtilisateur(utilisateur, profilServeur);
}
bool TrouverAffectationParId(uint32_t ident) { return ChercherAffectationParId(ident); }
bool PourChaqueAffectation(RoutineAffectation routine, void* argument) { return ParcourirAffectations(routine, argument); }
void InitialiserGroupeCourant() {
  // Without a table there is no current group and nothing is done.
  if (TableGroupesUtilisateurs) InitialiserGroupe(*TableGroupesUtilisateurs);
}
bool GroupeCourantAdministration() { return GroupeCourantEstAdministration(); }
bool GroupeCourantNonAffecte() { return GroupeCourantSansAffectation(); }

}  // namespace velcor::reseau
