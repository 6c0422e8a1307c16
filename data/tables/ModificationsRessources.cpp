// The changes of a resource's fields (CommandesRessources.h): the current resource's, each after its
// kind's right, to the server or locally with what follows from it, and the same on a resource
// given by number.
#include "data/tables/CommandesRessources.h"

#include "data/tables/OutilsCommandesRessources.h"

namespace {

using commandes_ressources::AppelerCommandesRessources;
using commandes_ressources::CM_MODIFIER_ADRESSE1_RESSOURCE;
using commandes_ressources::CM_MODIFIER_ADRESSE2_RESSOURCE;
using commandes_ressources::CM_MODIFIER_CALENDRIER_RESSOURCE;
using commandes_ressources::CM_MODIFIER_CODE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_CODEPOSTAL_RESSOURCE;
using commandes_ressources::CM_MODIFIER_CURSUS_RESSOURCE;
using commandes_ressources::CM_MODIFIER_DATE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_DOMAINE_MODIFIE_RESS;
using commandes_ressources::CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE;
using commandes_ressources::CM_MODIFIER_EMAIL_RESSOURCE;
using commandes_ressources::CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE;
using commandes_ressources::CM_MODIFIER_IDENTIFIANT_RESSOURCE;
using commandes_ressources::CM_MODIFIER_LIENSAUTRESCLASSE;
using commandes_ressources::CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS;
using commandes_ressources::CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE;
using commandes_ressources::CM_MODIFIER_MAXHEURESJOUR_RESSOURCE;
using commandes_ressources::CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE;
using commandes_ressources::CM_MODIFIER_MOT_DE_PASSE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_NOM_RESSOURCE;
using commandes_ressources::CM_MODIFIER_NOMBRE_MOIS_RESSOURCE;
using commandes_ressources::CM_MODIFIER_NOMBRE_SALLES_RESSOURCE;
using commandes_ressources::CM_MODIFIER_NOMJF_RESSOURCE;
using commandes_ressources::CM_MODIFIER_PRENOM_RESSOURCE;
using commandes_ressources::CM_MODIFIER_PROTECTION_RESSOURCE;
using commandes_ressources::CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_QUOTITE_T1_RESSOURCE;
using commandes_ressources::CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE;
using commandes_ressources::CM_MODIFIER_QUOTITE_T3_RESSOURCE;
using commandes_ressources::CM_MODIFIER_RESSOURCE;
using commandes_ressources::CM_MODIFIER_SITE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_STATUT_RESSOURCE;
using commandes_ressources::CM_MODIFIER_TELFIXE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_TELPORTABLE_RESSOURCE;
using commandes_ressources::CM_MODIFIER_VILLE_RESSOURCE;
using commandes_ressources::CodeTenuParUneAutre;
using commandes_ressources::CourantCommandesRessources;
using commandes_ressources::DroitModifierGenre;
using commandes_ressources::EnregistrerCommandesRessources;
using commandes_ressources::EnvoyerCommandesRessources;
using commandes_ressources::EstClasseOuPartieR;
using commandes_ressources::JumelleExiste;
using commandes_ressources::LireStatutCourant;
using commandes_ressources::ModifierCourant;
using commandes_ressources::ModifierEnseignant;
using commandes_ressources::ModifierSelection;
using commandes_ressources::PayloadCommandesRessources;
using commandes_ressources::Refuser;
using commandes_ressources::Res;
using commandes_ressources::T1DeQuotite;
using commandes_ressources::Vecteur;

}  // namespace

// Replaces every field of the current resource except its Numero. The stored form of the new
// content is the payload for the server, and the function given to ModifierCourant does the local
// assignment.
bool ModifierRessource(const TypeRessource& ressource) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  PayloadCommandesRessources p;
  p.octets.resize(kTailleRessourceStockee);
  // The conversion takes a writable record, so it works on a copy and leaves the caller's
  // untouched.
  TypeRessource copie = ressource;
  RessourceMemoireVersStockee(&copie, p.octets.data(), Res()->Numero, 0);
  // Assigning the whole structure would also bring in the caller's Numero, so the current one is
  // kept and put back after the assignment.
  const int32_t numero = Res()->Numero;
  return ModifierCourant(CM_MODIFIER_RESSOURCE, p, true, true, [&] {
    *Res() = ressource;
    Res()->Numero = numero;
  });
}

namespace {

// `doublon` tells whether the new text would clash with another resource: refused without
// message (the caller knows the duplicate) and without the rights flag.
template <class Doublon>
bool ModifierTexteNom(uint32_t commande, uint8_t* champ, int32_t longueur, const std::string& texte, Doublon doublon) {
  // Tested before `champ` is read: the callers pass a null field when there is no table.
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  // Cut before the comparison, so a longer text that differs only beyond the limit counts as
  // unchanged. With a limit of 5, "ABCDEFG" on a field holding "ABCDE" answers true and writes
  // nothing.
  const std::string t = texte.substr(0, static_cast<size_t>(longueur));
  if (LireChaineCourte(champ, longueur) == t) return true;
  // Lowered before the right is tested and raised only if it is missing, so that after a false
  // answer the caller can tell a refused right from a duplicate.
  RefusModificationRessource = false;
  if (!DroitModifierGenre(Res()->Genre)) {
    RefusModificationRessource = true;
    return Refuser(false);
  }
  // Tested in both modes, so a clashing text is never sent to the server.
  if (doublon(t)) return false;
  CommandeEnCours enCours(commande);
  PayloadCommandesRessources p;
  p.Texte(t, longueur);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(commande, Res()->Numero, p);
  EcrireChaineCourte(champ, longueur, t);
  if (!EnregistrerCommandesRessources()) return false;
  // Comes after the record is saved, and only for a local change; a failed save leaves the
  // relations as they were.
  MettreAJourNomRelationsRessource();
  return true;
}

}  // namespace

// The name may be shared. What is refused is another resource with the same kind, partition, name,
// first name and code together; the current record's number is passed so that it doesn't clash
// with itself.
bool ModifierNomRessource(const std::string& nom) {
  return ModifierTexteNom(CM_MODIFIER_NOM_RESSOURCE, TableRessources ? Res()->Nom : nullptr, kLongueurNom, nom,
                          [](const std::string& t) {
                            const TypeRessource& r = *Res();
                            return JumelleExiste(r.Genre, r.NumeroPartition, t, LireChaineCourte(r.Prenom, kLongueurNom),
                                                 LireChaineCourte(r.Code, kLongueurCode), XiNumeroCourant(TableRessources));
                          });
}

// A code names one resource of its kind.
bool ModifierCodeRessource(const std::string& code) {
  return ModifierTexteNom(CM_MODIFIER_CODE_RESSOURCE, TableRessources ? Res()->Code : nullptr, kLongueurCode, code,
                          [](const std::string& t) {
                            // A copy, not a reference: the second check still gets this resource's
                            // kind, name and first name, whatever the first one does to the
                            // table's buffer.
                            const TypeRessource r = *Res();
                            const uint32_t moi = XiNumeroCourant(TableRessources);
                            // Two tests: no other resource of the kind may hold the code, and the
                            // new code may not make this resource the twin of another with the
                            // same name and first name.
                            return CodeTenuParUneAutre(r.Genre, t, moi) ||
                                   JumelleExiste(r.Genre, r.NumeroPartition, LireChaineCourte(r.Nom, kLongueurNom),
                                                 LireChaineCourte(r.Prenom, kLongueurNom), t, moi);
                          });
}

// Like the weekly maximum below, a plain field: ModifierCourant gets the payload for the server
// and the assignment for the local case, and no other field is recomputed.
bool ModifierMaxHeuresJourRessource(int32_t valeur) {
  return ModifierCourant(CM_MODIFIER_MAXHEURESJOUR_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), true, true,
                         [&] { Res()->MaxHeuresJour = valeur; });
}

bool ModifierMaxHeuresHebdoRessource(int32_t valeur) {
  return ModifierCourant(CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), true, true,
                         [&] { Res()->MaxHeuresHebdo = valeur; });
}

bool ModifierHorsEnseignementRessource(bool valeur) {
  return ModifierCourant(CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE, PayloadCommandesRessources{}.Octet(valeur ? 1 : 0), true, true,
                         [&] { Res()->HorsEnseignement = valeur ? 1 : 0; });
}

// True does not always mean a change. For a resource that isn't a teacher, a user without the
// right, or a civility that can't be found, the record stays as it is and the answer is still
// true; false comes from having no current resource, or from a failed send or save.
bool ModifierCiviliteRessource(uint32_t civilite) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return true;
  // The server gets the civility's id, the local record its number; 0 means none in both. The
  // civility table is put back where it was before anything else happens.
  int32_t ident = 0;
  if (civilite != 0) {
    if (TableCivilites == nullptr) return true;
    SauverPositionCivilites();
    const bool existe = XiAllerA(TableCivilites, civilite);
    if (existe) ident = TableCivilites->Ident;
    RestaurerPositionCivilites();
    if (!existe) return true;
  }
  CommandeEnCours enCours(CM_MODIFIER_CIVILITE_RESSOURCE);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(CM_MODIFIER_CIVILITE_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(ident));
  // Only the local path skips an unchanged value; with the server the command is sent in any case.
  if (Res()->Enseignant.Civilite == civilite) return true;
  Res()->Enseignant.Civilite = civilite;
  return EnregistrerCommandesRessources();
}

// Changes a teacher's service and shares it out again between T1, T2 and T3 from the teacher's
// status. Locally the new service is then passed on through AffecterQuotitesProfesseur, if that
// cascade is installed.
bool ModifierQuotiteServiceRessource(int32_t quotite) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  // Read before the change, since the condition for the cascade depends on the old value.
  const int32_t ancienne = Res()->Enseignant.QuotiteService;
  const bool fait = ModifierEnseignant(CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE, PayloadCommandesRessources{}.Entier(quotite), false, [&] {
    StatutEnseignant s;
    LireStatutCourant(s);
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.QuotiteService = quotite;
    // The order matters: T3 comes from the service, T1 from the service and T3, T2 from T1. T3 is
    // the status's minimum in proportion to the service: with a minimum of 60 for a status quota
    // of 1080, a service of 900 gives 900 * 60 / 1080 = 50.
    e.QuotiteT3 = MulDiv(quotite, MinimumT3HeuresSupplementaires(), s.Quotite);
    e.QuotiteT1 = T1DeQuotite(s, quotite, e.QuotiteT3);
    e.QuotiteT2 = T2DuStatut(s, e.QuotiteT1);
  });
  // With VarianteCFA() the cascade runs only when the old service was 0: going from 0 to 900 runs
  // it, going from 900 to 1080 does not. Without the variant each successful local change runs it.
  if (fait && EstHorsModeExclusif() != 1 && !(VarianteCFA() && ancienne != 0) &&
      CascadesRessources.AffecterQuotitesProfesseur) {
    const uint32_t n = CourantCommandesRessources();
    CascadesRessources.AffecterQuotitesProfesseur(quotite);
    // The cascade may leave the table on another record, and callers expect the same teacher to be
    // current.
    XiAllerA(TableRessources, n);
  }
  return fait;
}

// This field and the next two stand alone: changing them does not touch the service or its T1, T2
// and T3 shares.
bool ModifierNombreMoisRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_NOMBRE_MOIS_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.NombreMois = valeur; });
}

bool ModifierModeCalculHSRessource(uint8_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE, PayloadCommandesRessources{}.Octet(valeur), false,
                            [&] { Res()->Enseignant.ModeCalculHS = valeur; });
}

bool ModifierQuotiteMensuelleRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.QuotiteMensuelle = valeur; });
}

// T1 is imposed and the service stays as it is, so T2 is recomputed from T1 and T3 takes what is
// left.
bool ModifierQuotiteT1Ressource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T1_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false, [&] {
    StatutEnseignant s;
    LireStatutCourant(s);
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.QuotiteT1 = valeur;
    e.QuotiteT2 = T2DuStatut(s, valeur);
    // With a service of 1080, T1 at 900, T2 at 60 and a fixed T2 of 20, T3 becomes 1080 - 900 - 60
    // - 20 = 100. T2 must already have its new value here.
    e.QuotiteT3 = e.QuotiteService - valeur - e.QuotiteT2 - s.T2Forfaitaire;
  });
}

// The reverse of ModifierQuotiteT1Ressource: T3 is imposed, T1 is deduced from the unchanged
// service and T3, then T2 from the new T1.
bool ModifierQuotiteT3Ressource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T3_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false, [&] {
    StatutEnseignant s;
    LireStatutCourant(s);
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.QuotiteT3 = valeur;
    e.QuotiteT1 = T1DeQuotite(s, e.QuotiteService, valeur);
    e.QuotiteT2 = T2DuStatut(s, e.QuotiteT1);
  });
}

// Gives the teacher a status and resets the service, its shares and the T1 maxima to what the
// status implies, so values entered by hand before are lost. With `semaines`, a local change also
// sets the quotas week by week.
bool ModifierStatutRessource(uint32_t statut, bool semaines) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  StatutEnseignant s;
  // The status is read before anything is sent or written; one that can't be read is refused, and
  // the teacher keeps the old one.
  if (!LireStatut(statut, s)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementStatuts, statut);
  const bool fait = ModifierCourant(CM_MODIFIER_STATUT_RESSOURCE,
                                    PayloadCommandesRessources{}.Entier(ident).Octet(semaines ? 1 : 0).Zeros(3), false, false, [&] {
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.Statut = statut;
    // With VarianteCFA() the service is the status's quota, otherwise the default contribution. T3
    // below depends on this choice: for the same T1 of 900, T2 of 40 and fixed T2 of 20, a service
    // of 1080 leaves 120 and one of 1000 leaves 40.
    e.QuotiteService = VarianteCFA() ? s.Quotite : ApportProfesseurParDefaut();
    e.QuotiteT1 = s.T1;
    e.QuotiteT2 = T2DuStatut(s, s.T1);
    e.QuotiteT3 = e.QuotiteService - s.T1 - e.QuotiteT2 - s.T2Forfaitaire;
    e.MaxT1Hebdo = s.MaxT1Hebdo;
    e.MaxT1Cycle = s.MaxT1Cycle;
  });
  if (fait && semaines && EstHorsModeExclusif() != 1 && CascadesRessources.DefinirQuotitesSemaines) {
    TypeDomaineHebdomadaire application;
    int32_t quotite = 0;
    // Fills the weeks where the status applies and their quota; a false answer leaves the weekly
    // quotas alone.
    if (CascadesRessources.SemainesStatut(statut, application, quotite)) {
      const uint32_t n = CourantCommandesRessources();
      // Two passes cover the whole domain: the weeks outside the status get 0, then those inside
      // get its quota. The return to the teacher between them is needed, because the second call
      // works on the current resource and the first may have moved it.
      CascadesRessources.DefinirQuotitesSemaines(0, kDomaineComplet - application);
      XiAllerA(TableRessources, n);
      CascadesRessources.DefinirQuotitesSemaines(quotite, application);
      XiAllerA(TableRessources, n);
    }
  }
  return fait;
}

// The status sets this maximum too, so a value given here lasts until the next change of status.
// The same holds for the cycle maximum below.
bool ModifierMaxT1HebdoRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.MaxT1Hebdo = valeur; });
}

bool ModifierMaxT1CycleRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.MaxT1Cycle = valeur; });
}

// For classes and their parts. A curriculum of 0 means none and is accepted; another number must
// exist in its table.
bool ModifierCursusRessource(uint32_t cursus) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || !EstClasseOuPartieR(Res()->Genre)) return false;
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  if (cursus != 0 && !RecordExisteTable(kEmplacementCursus, cursus)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCursus, cursus);
  const bool fait = ModifierCourant(CM_MODIFIER_CURSUS_RESSOURCE, PayloadCommandesRessources{}.Entier(ident), false, false,
                                    [&] { Res()->Classe.Cursus = cursus; });
  if (fait && EstHorsModeExclusif() != 1) {
    const uint32_t n = CourantCommandesRessources();
    // The resource's periods go once the new curriculum is saved. This is skipped when the command
    // went to the server or the change failed.
    AppelerCommandesRessources(CascadesRessources.SupprimerPeriodesDeLaRessource);
    XiAllerA(TableRessources, n);
  }
  return fait;
}

bool ModifierCalendrierRessource(uint32_t calendrier) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || !EstClasseOuPartieR(Res()->Genre)) return false;
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  // 0 does not mean "no calendar" here: it is replaced by record 1, which must exist like the
  // others.
  if (calendrier == 0) calendrier = 1;
  if (!RecordExisteTable(kEmplacementCalendriers, calendrier)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCalendriers, calendrier);
  // Kept from before the change, to recognise the parts that were on the same calendar.
  const uint32_t precedent = Res()->Classe.Calendrier;
  const bool fait = ModifierCourant(CM_MODIFIER_CALENDRIER_RESSOURCE, PayloadCommandesRessources{}.Entier(ident), false, false,
                                    [&] { Res()->Classe.Calendrier = calendrier; });
  if (fait && EstHorsModeExclusif() != 1 && Res()->Genre == kGenreClasse) {
    // The parts that followed the class's calendar follow its change.
    struct Suite {
      uint32_t Precedent, Nouveau;
    } suite{precedent, calendrier};
    // The lambda is passed as a plain function and can't capture, so the two calendars travel
    // through the void pointer. Returning false lets the walk go on.
    ParcourirRessourcesFilles(false, [](void* d) {
      const auto& s = *static_cast<Suite*>(d);
      // If the class goes from calendar 2 to 3, a part on 2 goes to 3 and a part on 4 keeps its
      // own. The call re-enters this function, but a part is not of kind kGenreClasse, so it
      // starts no walk of its own.
      if (EstPartieDeDivision() && TableRessources->Classe.Calendrier == s.Precedent)
        ModifierCalendrierRessource(s.Nouveau);
      return false;
    }, &suite);
  }
  return fait;
}

// Says what a new number of rooms would mean for the current room, without changing anything.
// ModifierNombreSallesRessource refuses answers of 5 and more, detaches the room from its group on
// 1, dissolves the group on 4, and simply saves on the others.
int32_t ControleNombreSalles(int32_t nombre) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || Res()->Genre != kGenreSalle) return 6;
  const int32_t actuel = Res()->Salle.NombreSalles;
  // A single room becomes a group: refused with 5 if it already belongs to one, since a group
  // would then sit inside a group, otherwise 1.
  if (actuel == 1 && nombre >= 2) return SalleDansGroupeDeSalles() ? 5 : 1;
  if (nombre > actuel && CascadesRessources.FicheSalleEditeGroupeSeul())
    return 2;
  // Beyond this line the resource is a group and the number goes down; a growing or unchanged
  // number needs no further check.
  if (actuel == 1 || nombre >= actuel) return 0;
  int32_t attachees = 0;
  // CompterUnAppel is called for each room of the group, so the walk serves as a count.
  ParcourirSallesDuGroupe(CompterUnAppel, &attachees);
  // The group would become a single room again. Two or more attached rooms prevent it (10);
  // without any course it can be dissolved (4); with courses the answer is whatever their analysis
  // gives, and may be a refusal.
  if (nombre < 2) {
    if (attachees >= 2) return 10;
    int32_t cours = 0;
    ParcourirCoursRessourceCourante(CompterUnAppel, &cours, false, TypeDomaineHebdomadaire{}, true);
    if (cours == 0) return 4;
    return CascadesRessources.AnalyseCoursGroupeDeSalles();
  }
  // The group stays one but may not fall below its attached rooms, nor below the number its use
  // requires. With 4 attached and 2 required, going from 6 to 3 gives 7, going to 4 gives 3.
  const int32_t necessaires = std::max(
      CascadesRessources.NombreSallesNecessairesGroupe(),
      attachees);
  return nombre < necessaires ? 7 : 3;
}

bool ModifierNombreSallesRessource(int32_t nombre) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreSalle || !DroitUtilisateur(DroitRessource::ModifierSalles)) return false;
  // 0 is refused in both modes, before anything is sent.
  if (nombre == 0) return false;
  CommandeEnCours enCours(CM_MODIFIER_NOMBRE_SALLES_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_NOMBRE_SALLES_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(nombre));
  if (CascadesRessources.RessourceEnAccesLimite()) return false;
  // Must run before the new number is written, as it compares the request with the number still in
  // the record. With the server this check is not made here.
  const int32_t reponse = ControleNombreSalles(nombre);
  if (reponse >= 5) return false;
  const uint32_t n = CourantCommandesRessources();
  Res()->Salle.NombreSalles = nombre;
  if (!EnregistrerCommandesRessources()) return false;
  // The new number is saved first and the group's links follow, so a failed save leaves them
  // intact. Either call may move the table, hence the return to the room afterwards.
  if (reponse == 1) AppelerCommandesRessources(CascadesRessources.DetacherSalleDeSonGroupe);
  if (reponse == 4) AppelerCommandesRessources(CascadesRessources.DissocierSallesDuGroupeDeSalles);
  XiAllerA(TableRessources, n);
  return true;
}

// Sets the protection and the owner together. The protection flag exists for rooms alone; for the
// other kinds only the owner is written locally, though the payload still carries the flag.
bool ModifierProtectionRessource(bool protegee, const std::string& proprietaire) {
  const std::string p = proprietaire.substr(0, kLongueurProprietaire);
  return ModifierCourant(CM_MODIFIER_PROTECTION_RESSOURCE,
                         PayloadCommandesRessources{}.Octet(protegee ? 1 : 0).Texte(p, kLongueurProprietaire), true, true, [&] {
    if (Res()->Genre == kGenreSalle) Res()->Salle.Protection = protegee ? 1 : 0;
    // Given empty on a resource without owner, the owner becomes the supervisor account.
    const std::string proprio = p.empty() && Res()->Proprietaire[0] == 0 ? "SPR" : p;
    // An empty owner given for a resource that has one clears it; the replacement applies only
    // when both are empty.
    EcrireChaineCourte(Res()->Proprietaire, kLongueurProprietaire, proprio);
  });
}

// Defines one function for each text field of a teacher; a macro, because the field's name itself
// varies. The text is cut to the field's length once, before both the payload and the local write,
// so the two modes store the same value.
#define VELCOR_TEXTE_ENSEIGNANT(Nom, Commande, Champ, Longueur)                                           \
  bool Nom(const std::string& texte) {                                                                   \
    const std::string t = texte.substr(0, Longueur);                                                     \
    return ModifierEnseignant(Commande, PayloadCommandesRessources{}.Texte(t, Longueur), false,                             \
                              [&] { EcrireChaineCourte(Res()->Enseignant.Champ, Longueur, t); });        \
  }
VELCOR_TEXTE_ENSEIGNANT(ModifierMotDePasseRessource, CM_MODIFIER_MOT_DE_PASSE_RESSOURCE, MotDePasse,
                        kLongueurMotDePasse)
VELCOR_TEXTE_ENSEIGNANT(ModifierEmailRessource, CM_MODIFIER_EMAIL_RESSOURCE, Email, kLongueurEmail)
VELCOR_TEXTE_ENSEIGNANT(ModifierNomJeuneFilleRessource, CM_MODIFIER_NOMJF_RESSOURCE, NomJeuneFille, kLongueurNom)
VELCOR_TEXTE_ENSEIGNANT(ModifierAdresse1Ressource, CM_MODIFIER_ADRESSE1_RESSOURCE, Adresse1, kLongueurAdresse)
VELCOR_TEXTE_ENSEIGNANT(ModifierAdresse2Ressource, CM_MODIFIER_ADRESSE2_RESSOURCE, Adresse2, kLongueurAdresse)
VELCOR_TEXTE_ENSEIGNANT(ModifierCodePostalRessource, CM_MODIFIER_CODEPOSTAL_RESSOURCE, CodePostal,
                        kLongueurCodePostal)
VELCOR_TEXTE_ENSEIGNANT(ModifierTelPortableRessource, CM_MODIFIER_TELPORTABLE_RESSOURCE, TelPortable,
                        kLongueurTelephone)
VELCOR_TEXTE_ENSEIGNANT(ModifierTelFixeRessource, CM_MODIFIER_TELFIXE_RESSOURCE, TelFixe, kLongueurTelephone)
#undef VELCOR_TEXTE_ENSEIGNANT

bool ModifierPrenomRessource(const std::string& prenom) {
  // Tested before anything is read through Res(), which needs a current record.
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const std::string t = prenom.substr(0, kLongueurNom);
  // As for the civility, a resource that isn't a teacher or a missing right answers true and
  // changes nothing.
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return true;
  CommandeEnCours enCours(CM_MODIFIER_PRENOM_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_PRENOM_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Texte(t, kLongueurNom));
  // An unchanged first name is not saved again; this test comes after the server branch, so it
  // affects local changes only.
  if (LireChaineCourte(Res()->Prenom, kLongueurNom) == t) return true;
  EcrireChaineCourte(Res()->Prenom, kLongueurNom, t);
  return EnregistrerCommandesRessources();
}

// Changes the entered head count, then has the groups linked to a class or part recompute theirs.
bool ModifierEffectifSaisiRessource(int32_t effectif) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  // Comes before the right is tested, so giving the same number again succeeds even for a user who
  // may not modify this kind.
  if (Res()->EffectifSaisi == effectif) return true;
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  CommandeEnCours enCours(CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(effectif));
  if (Res()->Genre == kGenreSalle && CascadesRessources.RessourceEnAccesLimite())
    return false;
  Res()->EffectifSaisi = effectif;
  if (!EnregistrerCommandesRessources()) return false;
  // The groups are recomputed after the save, since their totals are to include the new number.
  // The cascade is optional: without it the change still counts as done. For each group visited it
  // works on the current record.
  if (EstClasseOuPartieR(Res()->Genre) && CascadesRessources.RecalculerEffectifGroupe)
    ParcourirGroupesDeLaRessourceCourante([](void*) {
      CascadesRessources.RecalculerEffectifGroupe();
      return false;
    }, nullptr);
  return true;
}

bool ModifierDateRessource(double date) {
  return ModifierEnseignant(CM_MODIFIER_DATE_RESSOURCE, PayloadCommandesRessources{}.Reel(date), false,
                            [&] { Res()->Enseignant.Date = date; });
}

// The town is a record of the places table, or 0 for none. Its existence is checked before the
// teacher is changed; the server gets the place's id, the local record its number.
bool ModifierVilleRessource(uint32_t ville) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (ville != 0 && !RecordExisteTable(kEmplacementLieux, ville)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementLieux, ville);
  return ModifierEnseignant(CM_MODIFIER_VILLE_RESSOURCE, PayloadCommandesRessources{}.Entier(ident), false,
                            [&] { Res()->Enseignant.Ville = ville; });
}

// Changes the login identifier after checking that it is free. The check is made here only for a
// local change; otherwise the command goes out as it is.
bool ModifierIdentifiantRessource(const std::string& identifiant) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const std::string t = identifiant.substr(0, kLongueurIdentifiant);
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  CommandeEnCours enCours(CM_MODIFIER_IDENTIFIANT_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_IDENTIFIANT_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Texte(t, kLongueurIdentifiant));
  // An empty identifier skips the check, so several resources can be without one.
  if (!t.empty()) {
    // Borne by a resource of the same kind (the record itself included), or by another of the
    // classes and parts.
    const uint32_t n = CourantCommandesRessources();
    // Read before the search, which moves the table and so replaces the kind in the buffer.
    const TypeGenreRessource genre = Res()->Genre;
    bool pris = ChercherRessourceIdentifiant(genre, t);
    // A class and a part may not share an identifier although their kinds differ, so for these the
    // search extends beyond the kind.
    if (!pris && EstClasseOuPartieR(genre)) pris = !IdentifiantLibreDansClasses(t);
    // Needed before the write below, which would otherwise go into the record found by the search.
    // It also comes before the refusal, so the caller keeps the same current resource either way.
    XiAllerA(TableRessources, n);
    if (pris) return false;
  }
  EcrireChaineCourte(Res()->Identifiant, kLongueurIdentifiant, t);
  return EnregistrerCommandesRessources();
}

// Changes a room's site and has the sites of its courses evaluated again. For another kind of
// resource, or without the right, it answers true and does nothing.
bool ModifierSiteRessource(uint32_t site) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreSalle || !DroitUtilisateur(DroitRessource::ModifierSalles)) return true;
  CommandeEnCours enCours(CM_MODIFIER_SITE_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_SITE_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(NumeroSite(site)));
  if (Res()->Salle.Site == site) return true;
  Res()->Salle.Site = site;
  if (!EnregistrerCommandesRessources()) return false;
  if (CascadesRessources.ReevaluerSitesCours) {
    EnsembleCardinaux cours;
    EnsembleInitialiser(cours);
    // The courses are first gathered into a set, then handed over in one go, so the evaluation
    // doesn't run in the middle of the walk. The set must be freed after use.
    ParcourirCoursRessourceCourante([](void* d) {
      EnsembleAjouter(XiNumeroCourant(*LiensCours.TableCours), *static_cast<EnsembleCardinaux*>(d));
      return false;
    }, &cours, false, TypeDomaineHebdomadaire{}, true);
    CascadesRessources.ReevaluerSitesCours(cours);
    EnsembleLiberer(cours);
  }
  return true;
}

// Adds weeks to the resource's modified weeks, or takes some away. Adding depends on
// SuiviModificationsHTML(); removal is possible without it.
bool ModifierDomaineModifieRessource(bool ajouter, const TypeDomaineHebdomadaire& semaines) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (ajouter && !CascadesRessources.SuiviModificationsHTML()) return false;
  PayloadCommandesRessources p;
  p.Octet(ajouter ? 1 : 0);
  // The weeks follow the flag byte as raw bytes, kTailleDomaine of them.
  p.octets.insert(p.octets.end(), semaines.Octets, semaines.Octets + kTailleDomaine);
  CommandeEnCours enCours(CM_MODIFIER_DOMAINE_MODIFIE_RESS);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(CM_MODIFIER_DOMAINE_MODIFIE_RESS, Res()->Numero, p);
  const TypeDomaineHebdomadaire avant = Res()->DomaineModifie;
  // Union or difference of sets: from weeks {1, 2}, adding {2, 3} gives {1, 2, 3} and removing {2,
  // 3} gives {1}. If the result equals the old set, nothing is saved.
  const TypeDomaineHebdomadaire apres = ajouter ? (avant | semaines) : (avant - semaines);
  if (apres == avant) return true;
  Res()->DomaineModifie = apres;
  return EnregistrerCommandesRessources();
}

namespace {

// Locally: the class's links-follow-students flag, then its part links' compulsory marks.
bool AppliquerLiensSelonEleves(bool valeur) {
  if (Res()->Genre != kGenreClasse || !DroitModifierGenre(kGenreClasse)) return false;
  // Kept because the walk and the link changes below move the table; the function ends by coming
  // back to this class.
  const uint32_t classe = CourantCommandesRessources();
  Res()->Classe.LiensSelonEleves = valeur ? 1 : 0;
  if (!EnregistrerCommandesRessources()) return false;
  // The links between the class's own TD groups.
  std::vector<uint32_t> parties;
  ParcourirTDDeLaClasse(classe, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &parties);
  // Starting j at i + 1 takes each pair once and never pairs a group with itself: three groups
  // give (0,1), (0,2) and (1,2).
  for (size_t i = 0; i < parties.size(); ++i)
    for (size_t j = i + 1; j < parties.size(); ++j) {
      if (!PartiesLiees(parties[i], parties[j])) continue;
      // Switching off clears the compulsory mark on each linked pair. Switching on sets it only
      // where the two groups share students; other links keep the mark they had.
      if (!valeur) {
        ModifierObligatoireLienParties(parties[i], parties[j], false);
      } else if (CascadesRessources.ElevesEnCommun(parties[i], parties[j])) {
        ModifierObligatoireLienParties(parties[i], parties[j], true);
      }
    }
  XiAllerA(TableRessources, classe);
  return true;
}

}  // namespace

// Sets the flag on each class of a selection. In server mode the set is both input and output: it
// leaves with the classes to change and comes back with those of the reply. An empty selection is
// a success without any check.
bool ModifierLiensSelonElevesSelection(EnsembleCardinaux& selection, bool valeur) {
  if (selection.Nombre == 0) return true;
  if (!GestionParEleves() || !DroitUtilisateur(DroitRessource::ModifierDiplomes)) return false;
  // Only switching on can meet this refusal, and a single problem blocks the whole selection.
  if (valeur && CascadesRessources.ProblemeElevesEnCommun(selection)) return false;
  if (EstHorsModeExclusif() == 1 && TableRessources != nullptr) {
    // The byte at 0, the id block from byte 1, three bytes not significant at the end.
    CommandeEnCours enCours(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS);
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(selection, TableRessources, ids);
    PayloadCommandesRessources p;
    p.Octet(valeur ? 1 : 0);
    p.octets.insert(p.octets.end(), ids.begin(), ids.end());
    p.Zeros(3);
    // The reply is another id block, with room for as many bytes as were sent.
    std::vector<uint8_t> reponse(ids.size(), 0);
    const bool envoye = EnvoyerCommandeServeur(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS, 0, p.Taille(), p.Donnees(),
                                               true, reponse.data(), static_cast<int32_t>(reponse.size())) != 0;
    // Emptied before the result is known, so after a failed send the caller gets an empty
    // selection, not the one it gave.
    EnsembleVider(selection);
    if (envoye)
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableRessources,
                                           kEmplacementRessources, selection);
    return envoye;
  }
  return ModifierSelection(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS, selection, PayloadCommandesRessources{}.Octet(valeur ? 1 : 0),
                           kEmplacementRessources, [&] { return AppliquerLiensSelonEleves(valeur); });
}

bool ModifierLiensSelonElevesClasse(bool valeur) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || Res()->Genre != kGenreClasse) return false;
  // Asking for the value already in place answers false, not true: the caller learns that nothing
  // changed.
  if ((Res()->Classe.LiensSelonEleves != 0) == valeur) return false;
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  // The work is done by the selection function, so the class is wrapped in a set of one; the set
  // is freed here whatever the outcome.
  EnsembleAjouter(CourantCommandesRessources(), selection);
  const uint32_t n = CourantCommandesRessources();
  const bool fait = ModifierLiensSelonElevesSelection(selection, valeur);
  EnsembleLiberer(selection);
  XiAllerA(TableRessources, n);
  return fait;
}

// Acts on the links between parts of different classes over the whole base, not on a current
// resource. Switching off removes their compulsory mark, switching on sets it where the two parts
// share students.
bool ModifierLiensAutresClasses(bool valeur) {
  if (!GestionParEleves()) return false;
  if (valeur) {
    EnsembleCardinaux classes;
    EnsembleInitialiser(classes);
    // Switching on checks all the classes together, and is refused in both modes if their students
    // pose a problem. The set is freed before the answer is used.
    ParcourirRessourcesDuGenre(kGenreClasse, AjouterRessourceAEnsemble, &classes);
    const bool probleme = CascadesRessources.ProblemeElevesEnCommun(classes);
    EnsembleLiberer(classes);
    if (probleme) return false;
  }
  CommandeEnCours enCours(CM_MODIFIER_LIENSAUTRESCLASSE);
  const uint8_t octet = valeur ? 1 : 0;
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_LIENSAUTRESCLASSE, 0, 1, &octet, true, nullptr, 0) != 0;
  if (TableLiensParties == nullptr) return true;
  // The links are copied out first, because changing them while walking their table would disturb
  // the walk. The table's position is restored before the changes start.
  std::vector<std::pair<uint32_t, uint32_t>> liens;
  SauverPositionLiensParties();
  for (bool b = XiPremier(TableLiensParties, 0); b; b = XiSuivant(TableLiensParties, 0))
    if (LienEntreClassesDifferentes()) liens.emplace_back(TableLiensParties->Premiere, TableLiensParties->Seconde);
  RestaurerPositionLiensParties();
  for (const auto& [a, b] : liens) {
    if (a > b) continue;  // each link once; its twin follows
    if (!valeur) {
      ModifierObligatoireLienParties(a, b, false);
    } else if (CascadesRessources.ElevesEnCommun(a, b)) {
      ModifierObligatoireLienParties(a, b, true);
    }
  }
  return true;
}

namespace {

// Runs a change of the current resource on the one with the given number, then puts the table back
// where it was. The function isn't called when the number can't be reached, and the answer is then
// false. The position is restored in both cases, so a caller busy walking the resources can use
// it.
template <class Appel>
bool SurNumero(uint32_t numero, Appel appel) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, numero);
  const bool resultat = existe && appel();
  RestaurerPositionRessources();
  return resultat;
}

}  // namespace

// The checks, rights and server mode are those of the function called; this one and those below
// add only the move to the resource and back.
bool ModifierMaxHeuresJourRessourceDe(uint32_t numero, int32_t valeur) {
  return SurNumero(numero, [&] { return ModifierMaxHeuresJourRessource(valeur); });
}
bool ModifierMaxHeuresHebdoRessourceDe(uint32_t numero, int32_t valeur) {
  return SurNumero(numero, [&] { return ModifierMaxHeuresHebdoRessource(valeur); });
}
bool ModifierEffectifSaisiRessourceDe(uint32_t numero, int32_t effectif) {
  return SurNumero(numero, [&] { return ModifierEffectifSaisiRessource(effectif); });
}
bool ModifierCursusRessourceDe(uint32_t numero, uint32_t cursus) {
  return SurNumero(numero, [&] { return ModifierCursusRessource(cursus); });
}
// For a class this also changes the parts that shared its calendar, as the change made on the
// current resource does.
bool ModifierCalendrierRessourceDe(uint32_t numero, uint32_t calendrier) {
  return SurNumero(numero, [&] { return ModifierCalendrierRessource(calendrier); });
}
bool SupprimerRessourceDe(uint32_t numero) {
  return SurNumero(numero, [] {
    SupprimerRessource();
    // True tells that the resource was found and the deletion called for, and says nothing of its
    // outcome.
    return true;
  });
}
// False may also mean that the class already had this value.
bool ModifierLiensSelonElevesClasseDe(uint32_t numero, bool valeur) {
  return SurNumero(numero, [&] { return ModifierLiensSelonElevesClasse(valeur); });
}
void SupprimerRessourcesListe(const EnsembleCardinaux& numeros) {
  // Each number is looked up afresh, so one that no longer exists, for instance because an earlier
  // deletion took it along, is passed over and the rest go on.
  for (uint32_t n : Vecteur(numeros)) SupprimerRessourceDe(n);
}
