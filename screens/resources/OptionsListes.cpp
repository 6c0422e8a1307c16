/*
 * Reads and writes the list options straight in the user's configuration, without a copy of its
 * own, so a reader sees the latest value at once. Header fields are reached by offset and the two
 * name prefixes by item number; the setters compare before writing and share one marking step.
 */
#include "screens/resources/OptionsListes.h"

#include <cstdint>
#include <string>

#include "courses/TextesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "screens/resources/ListesReference.h"

namespace velcor::ecrans {

namespace {

constexpr int32_t kOffsetEffectifClasseOptionsListes = 68;
constexpr int32_t kOffsetCodeMatiereOptionsListes = 104;
constexpr int32_t kItemPrefixeClasseOptionsListes = 41;
constexpr int32_t kItemPrefixePartitionOptionsListes = 42;

// Both marks go together: the parameters that hold the options, then the base that contains them.
void ModifieOptionsListes() {
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

// The comparison comes first so that setting 30 over 30 neither writes nor marks the base
// modified.
void FixerEnteteOptionsListes(int32_t offset, int32_t valeur) {
  if (ChampEnteteConfiguration(offset) == valeur) return;
  FixerChampEnteteConfiguration(offset, valeur);
  ModifieOptionsListes();
}

bool PrefixeClasseOptionsListes() { return PetitConfiguration(kItemPrefixeClasseOptionsListes) != 0; }
bool PrefixePartitionOptionsListes() { return PetitConfiguration(kItemPrefixePartitionOptionsListes) != 0; }

}  // namespace

int32_t EffectifClasseParDefautListes() { return ChampEnteteConfiguration(kOffsetEffectifClasseOptionsListes); }

void FixerEffectifClasseParDefautListes(int32_t effectif) {
  FixerEnteteOptionsListes(kOffsetEffectifClasseOptionsListes, effectif);
}

// The class flag decides first: with class 0 and partition 1 the answer is still Nom.
EcritureParties EcriturePartiesListes() {
  if (!PrefixeClasseOptionsListes()) return EcritureParties::Nom;
  return PrefixePartitionOptionsListes() ? EcritureParties::DiplomePartitionNom : EcritureParties::DiplomeNom;
}

// Nom is stored as 0 and 0, DiplomeNom as 1 and 0, DiplomePartitionNom as 1 and 1.
bool FixerEcriturePartiesListes(EcritureParties ecriture) {
  if (ecriture == EcriturePartiesListes()) return false;
  FixerPetitConfiguration(kItemPrefixeClasseOptionsListes, ecriture != EcritureParties::Nom ? 1 : 0);
  FixerPetitConfiguration(kItemPrefixePartitionOptionsListes, ecriture == EcritureParties::DiplomePartitionNom ? 1 : 0);
  ModifieOptionsListes();
  return true;
}

bool AfficherCodeMatiereListes() { return ChampEnteteConfiguration(kOffsetCodeMatiereOptionsListes) != 0; }

void FixerAfficherCodeMatiereListes(bool afficher) {
  FixerEnteteOptionsListes(kOffsetCodeMatiereOptionsListes, afficher ? 1 : 0);
}

// The functions read the options when called, so a later change needs no new installation.
void InstallerOptionsListes() {
  ServicesTextesCours.LibellePonderation = [](uint32_t numero) { return LibellePonderation(numero, 0, false); };
  ServicesTextes.ListeClassesAvecClasse = [] { return PrefixeClasseOptionsListes(); };
  ServicesTextes.ListeClassesAvecPartition = [] { return PrefixePartitionOptionsListes(); };
  ServicesRessources.EffectifClasseParDefaut = [] { return EffectifClasseParDefautListes(); };
}

void RetirerOptionsListes() {
  ServicesTextesCours.LibellePonderation = nullptr;
  ServicesTextes.ListeClassesAvecClasse = nullptr;
  ServicesTextes.ListeClassesAvecPartition = nullptr;
  ServicesRessources.EffectifClasseParDefaut = nullptr;
}

}  // namespace velcor::ecrans
