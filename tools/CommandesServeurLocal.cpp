#include "tools/CommandesServeurLocal.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Civilites.h"
#include "foundation/Xi.h"

namespace serveur_local {

namespace {

// A string[N] field: a length byte, then N characters; false when the length passes N.
bool LireChaine(const std::string& donnees, size_t debut, size_t largeur, std::string& texte) {
  if (donnees.size() < debut + 1 + largeur) return false;
  const size_t n = static_cast<uint8_t>(donnees[debut]);
  if (n > largeur) return false;
  texte = donnees.substr(debut + 1, n);
  return true;
}

TypeDomaineHebdomadaire Semaines(const std::string& donnees, size_t debut) {
  TypeDomaineHebdomadaire d{};
  std::memcpy(d.Octets, donnees.data() + debut, kTailleDomaine);
  return d;
}

// What a command did: accepted or refused by its setter, or malformed; the slot whose current
// record's id is the answer (-1: no answer beyond the result).
struct Application {
  Verdict Resultat = Verdict::Refuse;
  int32_t EmplacementReponse = -1;
};

using Applicateur = std::function<Application(TBaseServie&, int32_t, const std::string&)>;

Application Malforme() { return {Verdict::Malforme, -1}; }
Application Selon(bool accepte, int32_t emplacement = -1) {
  return {accepte ? Verdict::Accepte : Verdict::Refuse, emplacement};
}

// The course of the parameter made current and the weeks considered taken from the payload; the
// weeks considered put back afterwards.
Application SurCours(TBaseServie& base, int32_t ident, const std::string& donnees, size_t taille, size_t semaines,
                     const std::function<bool()>& setter) {
  if (donnees.size() != taille || TableCours == nullptr) return Malforme();
  const uint32_t numero = base.Numero(kEmplacementCours, ident);
  if (numero == 0 || !XiAllerA(TableCours, numero)) return Malforme();
  const TypeDomaineHebdomadaire avant = SemainesConsiderees;
  SemainesConsiderees = Semaines(donnees, semaines);
  const bool fait = setter();
  SemainesConsiderees = avant;
  return Selon(fait, kEmplacementCours);
}

// The course of the parameter made current; the weeks considered are not read.
Application SurCoursSimple(TBaseServie& base, int32_t ident, const std::string& donnees, size_t taille,
                           const std::function<bool()>& setter, int32_t emplacementReponse = -1) {
  if (donnees.size() != taille || TableCours == nullptr) return Malforme();
  const uint32_t numero = base.Numero(kEmplacementCours, ident);
  if (numero == 0 || !XiAllerA(TableCours, numero)) return Malforme();
  return Selon(setter(), emplacementReponse);
}

// A reference of the course to a record of a table (typology, weighting, site): its id then the
// weeks considered; id 0 for none. The setter takes the record number.
Applicateur Reference(int32_t emplacement, bool (*setter)(uint32_t)) {
  return [emplacement, setter](TBaseServie& base, int32_t ident, const std::string& d) {
    if (d.size() != 12) return Malforme();
    int32_t reference = 0;
    std::memcpy(&reference, d.data(), 4);
    const uint32_t numero = reference == 0 ? 0 : base.Numero(emplacement, reference);
    if (reference != 0 && numero == 0) return Malforme();
    return SurCours(base, ident, d, 12, 4, [setter, numero] { return setter(numero); });
  };
}

Applicateur Etat(bool (*setter)()) {
  return [setter](TBaseServie& base, int32_t ident, const std::string& d) {
    return SurCoursSimple(base, ident, d, 0, setter);
  };
}

const std::map<uint32_t, Applicateur>& Applicateurs() {
  static const std::map<uint32_t, Applicateur> table = {
      {CM_VERROUILLER_COURS, Etat(VerrouillerCoursCourant)},
      {CM_VERROUILLER_SOUPLE_COURS, Etat(VerrouillerSoupleCoursCourant)},
      {CM_DEVERROUILLER_COURS, Etat(DeverrouillerCoursCourant)},
      {CM_RENDRE_NON_PLACABLE_COURS, Etat(RendreNonPlacableCoursCourant)},
      {CM_RENDRE_PLACABLE_COURS, Etat(RendrePlacableCoursCourant)},
      {CM_MODIFIER_TYPOLOGIE_DU_COURS, Reference(kEmplacementTypologies, ModifierTypologieCoursCourant)},
      {CM_MODIFIER_PONDERATION_COURS, Reference(kEmplacementPonderations, ModifierPonderationCoursCourant)},
      {CM_MODIFIER_PONDERATION_T2_COURS, Reference(kEmplacementPonderations, ModifierPonderationT2CoursCourant)},
      {CM_MODIFIER_SITE_COURS, Reference(kEmplacementSites, ModifierSiteCoursCourant)},
      {CM_MODIFIER_PROTECTION_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string proprietaire;
         if (d.size() != 5 || !LireChaine(d, 1, 3, proprietaire)) return Malforme();
         const auto niveau = static_cast<uint8_t>(d[0]);
         return SurCoursSimple(base, ident, d, 5, [niveau, proprietaire] {
           return ModifierProtectionCoursCourant(niveau, proprietaire);
         });
       }},
      {CM_MODIFIER_EFFECTIF_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         int32_t effectif = 0;
         if (d.size() == 4) std::memcpy(&effectif, d.data(), 4);
         if (effectif < 0) return Malforme();
         return SurCoursSimple(base, ident, d, 4, [effectif] { return ModifierEffectifCoursCourant(effectif); });
       }},
      {CM_CREER_CIVILITE,
       [](TBaseServie&, int32_t, const std::string& d) {
         std::string nom;
         if (d.size() != kTailleCiviliteStockee || !LireChaine(d, 0, kTailleCiviliteStockee - 1, nom)) return Malforme();
         return Selon(CreerCivilite(nom), kEmplacementCivilites);
       }},
      {CM_MODIFIER_NOM_CIVILITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string nom;
         const uint32_t numero = base.Numero(kEmplacementCivilites, ident);
         if (d.size() != kTailleCiviliteStockee || !LireChaine(d, 0, kTailleCiviliteStockee - 1, nom) || numero == 0 ||
             !XiAllerA(TableCivilites, numero))
           return Malforme();
         return Selon(ModifierNomCivilite(nom));
       }},
      {CM_SUPPRIMER_CIVILITE,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         const uint32_t numero = base.Numero(kEmplacementCivilites, ident);
         if (!d.empty() || numero == 0 || !XiAllerA(TableCivilites, numero)) return Malforme();
         SupprimerCivilite();
         return Selon(!XiAllerA(TableCivilites, numero));
       }},
      {CM_MODIFIER_MEMO_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         std::string texte;
         if (d.size() != 263 || !LireChaine(d, 0, 255, texte)) return Malforme();
         return SurCours(base, ident, d, 263, 256, [&texte] { return ModifierMemoCoursCourant(texte); });
       }},
      {CM_MODIFIER_DUREE_COURS,
       [](TBaseServie& base, int32_t ident, const std::string& d) {
         if (d.size() != 16) return Malforme();
         int32_t duree = 0;
         std::memcpy(&duree, d.data(), 4);
         if (duree <= 0) return Malforme();
         const bool depuisDebut = d[4] != 0, diagnostic = d[5] != 0;
         return SurCours(base, ident, d, 16, 6, [=] {
           return ModifierDureeCoursCourant(static_cast<uint32_t>(duree), depuisDebut, diagnostic);
         });
       }},
  };
  return table;
}

}  // namespace

void InstallerEnvironnementServeur(const std::string* code) {
  Liaison.EstHorsModeExclusif = [] { return 0; };
  Liaison.MarquerBaseModifiee = [] {};
  EnvironnementCours.CodeUtilisateur = [code] { return *code; };
  EnvironnementCours.CodeProprietaire = [] { return std::string(); };
  EnvironnementCours.NombrePlacesSemaine = [] { return static_cast<uint32_t>(std::max(0, Geometrie.PlacesParSemaine)); };
  EnvironnementCours.SemainesVerrouillees = [] { return ParametresDeLaBase().DomaineVerrouillage(); };
  // Only administrators' commands reach the setters (the server refuses the others first).
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
}

ExecutionCommande ExecuterCommande(TBaseServie& base, uint32_t commande, int32_t parametre, const std::string& donnees) {
  ExecutionCommande r;
  const auto it = Applicateurs().find(commande);
  if (it == Applicateurs().end()) return r;
  base.Retenir();
  Application a;
  try {
    a = it->second(base, parametre, donnees);
  } catch (const std::exception&) {
    a = Malforme();
  }
  r.Resultat = a.Resultat;
  if (a.Resultat != Verdict::Accepte) {
    base.Revenir();
    return r;
  }
  base.Oublier();
  // The current record keeps its place through the comparison, which gives the new ones their ids.
  uint32_t courant = 0;
  if (a.EmplacementReponse >= 0) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[a.EmplacementReponse]);
    if (d != nullptr && d->VariableTable != nullptr && *d->VariableTable != nullptr)
      courant = XiNumeroCourant(*d->VariableTable);
  }
  r.Ordres = base.Differences();
  if (a.EmplacementReponse >= 0) {
    const int32_t ident = base.Ident(a.EmplacementReponse, courant);
    r.Reponse.assign(reinterpret_cast<const char*>(&ident), 4);
  }
  return r;
}

}  // namespace serveur_local
