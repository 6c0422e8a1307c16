/*
 * Holds one amount per week and adds amounts with saturation. Week numbers start at 1 and slots at
 * 0, so the accessors shift by one and drop weeks outside the domain. ValeurExtreme and
 * AjouterValeurs walk the weeks through Valeur, and AjouterValeurs sends its sums through
 * AjouterValeurSaturee. A copy can be filtered by a context object whose current index tells
 * Copier which week it is handling.
 */
#include "kernel/ArrayOfTypeValeur.h"

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "kernel/BitSet.h"

#include <cstdio>
#include <limits>

template class TCustomArrayOf<TraitsTypeValeur>;
template class TArrayOf<TraitsTypeValeur>;
template class TFixedArrayOf<TraitsTypeValeur>;

namespace {

constexpr TypeValeur kPlafond = std::numeric_limits<int32_t>::max();  // 2147483647
constexpr TypeValeur kPlancher = -kPlafond;                             // -2147483647
// One above the floor, so a week that sank this far can still take later additions, whereas the
// floor itself is frozen.
constexpr TypeValeur kApresDebordement = kPlancher + 1;                 // -2147483646

bool EstSemaine(int semaine) { return semaine >= kPremiereSemaineDomaine && semaine <= kDerniereSemaineDomaine; }

}  // namespace

TypeValeur TraitsTypeValeur::Copier(TypeValeur e, TObject* contexte) {
  if (contexte == nullptr) return e;
  const auto& parametre = dynamic_cast<const TParametreDomaineInteger&>(*contexte);
  const int semaine = parametre.IndiceCourant() + 1;
  if (!EstSemaine(semaine) || !parametre.Domaine.Contient(semaine)) return 0;
  // The ceiling as filter value means no filter; with 5, an amount of 5 is kept and 7 becomes 0.
  if (parametre.Valeur == kPlafond) return e;
  return e == parametre.Valeur ? e : 0;
}

std::string TraitsTypeValeur::TracerElement(TypeValeur e, bool, TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  const auto bits = static_cast<uint32_t>(e);
  std::string texte = traceur->EcrireLigne("Val = " + std::to_string(e));
  texte += traceur->EcrireLigne(", Ens = " + TMethodesBitSet::EnTexte(bits));
  // Each half is read as signed: 65535 gives (-1, 0).
  texte += traceur->EcrireFormat(", Mots = (%d, %d)", static_cast<int>(static_cast<int16_t>(bits & 0xFFFF)),
                                 static_cast<int>(static_cast<int16_t>(bits >> 16)));
  return texte;
}

void TraitsTypeValeur::Ecrire(const TypeValeur& e, IFormatter& formateur) { formateur.WriteInteger(e); }

TypeValeur TraitsTypeValeur::Lire(IFormatter& formateur) {
  TypeValeur e = 0;
  if (formateur.ReadInteger(e) != sizeof e) throw velcor::platform::EReadError();
  return e;
}

TypeValeur AjouterValeurSaturee(TypeValeur b, TypeValeur a) {
  if (a == 0) return b;
  // The room left is tested before adding, since the 32-bit sum could overflow: with a = 1000 the
  // limit for b is 2147482647, so b = 2147483000 gives the ceiling.
  if (b >= 0) return (a >= 0 && b > kPlafond - a) ? kPlafond : b + a;
  if (b <= kPlancher) return b;
  // Widened so that -2147483000 plus -1000 is seen as -2147484000 and gives -2147483646.
  const int64_t somme = int64_t{b} + a;
  if (a < 0 && somme <= kPlancher) return kApresDebordement;
  return static_cast<TypeValeur>(somme);
}

TFixedArrayOfTypeValeur::TFixedArrayOfTypeValeur() : TFixedArrayOf<TraitsTypeValeur>(kNombreSemaines, false) {
  Remplir(0, kDomaineComplet);
}

TypeValeur TFixedArrayOfTypeValeur::Valeur(int semaine) const {
  if (!EstSemaine(semaine) || semaine > NombreElements()) return 0;
  return Element(IndiceDuRang(semaine - 1));
}

void TFixedArrayOfTypeValeur::ModifierValeur(int semaine, TypeValeur valeur) {
  if (!EstSemaine(semaine)) return;
  ModifierElement(valeur, semaine - 1);
}

TypeValeur TFixedArrayOfTypeValeur::ValeurExtreme(const TypeDomaineHebdomadaire& semaines, bool maximum) const {
  // The start is the opposite bound, so an amount within the two bounds replaces it.
  TypeValeur resultat = maximum ? kPlancher : kPlafond;
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) {
    if (!semaines.Contient(s)) continue;
    const TypeValeur v = Valeur(s);
    if (maximum ? v >= resultat : v <= resultat) resultat = v;
  }
  return resultat;
}

void TFixedArrayOfTypeValeur::Remplir(TypeValeur valeur, const TypeDomaineHebdomadaire& semaines) {
  const int32_t n = NombreElements();
  for (int32_t i = 0; i < n; ++i) {
    const int semaine = i + 1;
    ModifierElement(EstSemaine(semaine) && semaines.Contient(semaine) ? valeur : 0, i);
  }
}

void TFixedArrayOfTypeValeur::AjouterValeurs(const TFixedArrayOfTypeValeur& autre,
                                             const TypeDomaineHebdomadaire& semaines) {
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) {
    if (!semaines.Contient(s)) continue;
    // Both amounts are read before the week is written, so an array can be added to itself.
    const TypeValeur a = autre.Valeur(s);
    if (a == 0) continue;
    ModifierValeur(s, AjouterValeurSaturee(Valeur(s), a));
  }
}

void InitialiserModuleArrayOfTypeValeur() {
  TGestionnaireNomsDeClasse::Enregistrer(TFixedArrayOfTypeValeur::ClasseStatique());
}
