#pragma once
// The list display options the user keeps in his configuration, read and set in one place: the
// default headcount of a new class, how division parts are written (the class and partition
// prefixes), the subject code in subject labels. Each setter marks the configuration and the base
// modified when the value changes. The unit's installation gives the floors below what they ask of
// these options: a weighting record's label in the default format, the two prefixes and the default
// headcount (unset, they read no label, no prefix and 0).

#include <cstdint>

namespace velcor::ecrans {

int32_t EffectifClasseParDefautListes();
void FixerEffectifClasseParDefautListes(int32_t effectif);

// Writing of division-part names: the part name only, the class and part names, or the class, the
// partition and the part names.
enum class EcritureParties : uint8_t { Nom, DiplomeNom, DiplomePartitionNom };
EcritureParties EcriturePartiesListes();
// True when the flags changed (and the base was then marked modified).
bool FixerEcriturePartiesListes(EcritureParties ecriture);

bool AfficherCodeMatiereListes();
void FixerAfficherCodeMatiereListes(bool afficher);

void InstallerOptionsListes();
void RetirerOptionsListes();

}  // namespace velcor::ecrans
