// The changes and the deletion of a selection of resources (CommandesRessources.h): sent to the
// server with the selection, or made locally on each resource the user may change.
#include "data/tables/CommandesRessources.h"

#include "data/tables/OutilsCommandesRessources.h"

namespace {

using commandes_ressources::AppelerCommandesRessources;
using commandes_ressources::ChangerSiDroit;
using commandes_ressources::CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE;
using commandes_ressources::CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES;
using commandes_ressources::CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE;
using commandes_ressources::CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE;
using commandes_ressources::CM_SUPPRIMER_TABLEAU_RESSOURCES;
using commandes_ressources::CourantCommandesRessources;
using commandes_ressources::DroitSupprimerGenre;
using commandes_ressources::EstClasseOuPartieR;
using commandes_ressources::ModifierSelection;
using commandes_ressources::PayloadCommandesRessources;
using commandes_ressources::Refuser;
using commandes_ressources::Res;
using commandes_ressources::Vecteur;

}  // namespace

// The field methods here share one shape: a command code, the value packed as payload, the table
// the selection's numbers belong to, and a lambda that changes one record. Inside the lambda,
// Res() is the resource being handled, so the lambda takes no number. ChangerSiDroit wraps the
// write, and the inner lambda's false means that this resource was left as it was.
bool ModifierMaxHeuresJourSelection(EnsembleCardinaux& selection, int32_t valeur) {
  return ModifierSelection(CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources,
                           [&] { return ChangerSiDroit(true, [&] { Res()->MaxHeuresJour = valeur; return true; }); });
}

bool ModifierMaxHeuresHebdoSelection(EnsembleCardinaux& selection, int32_t valeur) {
  return ModifierSelection(CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources,
                           [&] { return ChangerSiDroit(true, [&] { Res()->MaxHeuresHebdo = valeur; return true; }); });
}

// Writes EffectifSaisi whatever the resource's genre; nothing here limits the range of the value,
// and the same number goes into the payload and the field.
bool ModifierEffectifSelection(EnsembleCardinaux& selection, int32_t valeur) {
  return ModifierSelection(CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources,
                           [&] { return ChangerSiDroit(true, [&] { Res()->EffectifSaisi = valeur; return true; }); });
}

// The user's right over rooms is tested once for the whole selection, before anything is sent or
// changed. Methods with such a test up front pass false to ChangerSiDroit, the others pass true;
// keep the two in step when adding a method.
bool ModifierNombreSallesSelection(EnsembleCardinaux& selection, int32_t valeur) {
  // An empty selection skips the right test, so a user without the right does not get a refusal
  // from this line when there is nothing to change.
  if (selection.Nombre > 0 && !DroitUtilisateur(DroitRessource::ModifierSalles)) return false;
  return ModifierSelection(CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               // The genre is tested first, so ControleNombreSalles runs only for
                               // a room. A result of 5 or more refuses the value, while 4 or less
                               // lets it through.
                               if (Res()->Genre != kGenreSalle || ControleNombreSalles(valeur) >= 5) return false;
                               Res()->Salle.NombreSalles = valeur;
                               return true;
                             });
                           });
}

// The title exists in two forms: the payload carries the Ident of its record, while the local
// change stores the record number itself. Passing one for the other would point to a different
// title.
bool ModifierCiviliteSelection(EnsembleCardinaux& selection, uint32_t civilite) {
  if (selection.Nombre == 0) return true;
  if (!DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  int32_t ident = 0;
  // Zero means no title: it needs no lookup, works even when TableCivilites is null, and is sent
  // as Ident 0.
  if (civilite != 0) {
    if (TableCivilites == nullptr) return false;
    // The lookup moves the current record of the titles table, so the position is saved and put
    // back. Ident has to be read before the restore, since afterwards the table no longer stands
    // on the record found. The test on existe comes after it so that the failure path restores the
    // position too.
    SauverPositionCivilites();
    const bool existe = XiAllerA(TableCivilites, civilite);
    if (existe) ident = TableCivilites->Ident;
    RestaurerPositionCivilites();
    if (!existe) return false;
  }
  return ModifierSelection(CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(ident),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreEnseignant) return false;
                               Res()->Enseignant.Civilite = civilite;
                               return true;
                             });
                           });
}

// As with titles, the server gets the identifier from IdentDeNumeroTable and the local record gets
// the number. A non-zero cursus must exist in its table or nothing is changed; zero is accepted
// and clears the link.
bool ModifierCursusSelection(EnsembleCardinaux& selection, uint32_t cursus) {
  if (selection.Nombre == 0) return true;
  if (cursus != 0 && !RecordExisteTable(kEmplacementCursus, cursus)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCursus, cursus);
  return ModifierSelection(CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(ident),
                           kEmplacementRessources, [&] {
                             const bool fait = ChangerSiDroit(true, [&] {
                               if (!EstClasseOuPartieR(Res()->Genre)) return false;
                               Res()->Classe.Cursus = cursus;
                               return true;
                             });
                             // A new cursus also triggers the cascade on the resource's periods,
                             // but only once the change has been made; a refused resource or one
                             // of another genre keeps its periods.
                             if (fait) {
                               // The cascade may move the current record of TableRessources, so
                               // the number is noted before the call and the table is set back on
                               // it afterwards.
                               const uint32_t n = CourantCommandesRessources();
                               AppelerCommandesRessources(CascadesRessources.SupprimerPeriodesDeLaRessource);
                               XiAllerA(TableRessources, n);
                             }
                             return fait;
                           });
}

// Same checks and same number-to-identifier conversion as for the cursus, but a change of calendar
// starts no cascade on the periods.
bool ModifierCalendrierSelection(EnsembleCardinaux& selection, uint32_t calendrier) {
  if (selection.Nombre == 0) return true;
  if (calendrier != 0 && !RecordExisteTable(kEmplacementCalendriers, calendrier)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCalendriers, calendrier);
  return ModifierSelection(CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(ident),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(true, [&] {
                               if (!EstClasseOuPartieR(Res()->Genre)) return false;
                               Res()->Classe.Calendrier = calendrier;
                               return true;
                             });
                           });
}

// The selection holds relation numbers here, not resource numbers, hence the other table location.
bool ModifierQuotiteServiceSelection(EnsembleCardinaux& relations, int32_t quotite) {
  return ModifierSelection(CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES, relations, PayloadCommandesRessources{}.Entier(quotite),
                           kEmplacementRelationsRessources, [&] {
                             // Seconde gives the resource behind the current relation.
                             // TableRessources must stand on it before the call below, which
                             // receives only the quota; if it is not found, the relation is passed
                             // over with false.
                             if (!XiAllerA(TableRessources, TableRelationsRessources->Seconde)) return false;
                             return ModifierQuotiteServiceRessource(quotite);
                           });
}

bool ModifierMotDePasseSelection(EnsembleCardinaux& selection, const std::string& motDePasse) {
  if (selection.Nombre > 0 && !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  // Cut once, so that the payload and the local record receive the same text. A shorter or empty
  // string passes through unchanged.
  const std::string t = motDePasse.substr(0, kLongueurMotDePasse);
  return ModifierSelection(CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES, selection,
                           PayloadCommandesRessources{}.Texte(t, kLongueurMotDePasse), kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreEnseignant) return false;
                               EcrireChaineCourte(Res()->Enseignant.MotDePasse, kLongueurMotDePasse, t);
                               return true;
                             });
                           });
}

// Applies to resources of any genre, with the text cut to kLongueurProprietaire before both uses.
bool ModifierProprietaireSelection(EnsembleCardinaux& selection, const std::string& proprietaire) {
  const std::string t = proprietaire.substr(0, kLongueurProprietaire);
  return ModifierSelection(CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE, selection,
                           PayloadCommandesRessources{}.Texte(t, kLongueurProprietaire), kEmplacementRessources, [&] {
                             return ChangerSiDroit(true, [&] {
                               EcrireChaineCourte(Res()->Proprietaire, kLongueurProprietaire, t);
                               return true;
                             });
                           });
}

bool ModifierSiteSelection(EnsembleCardinaux& selection, uint32_t site) {
  if (selection.Nombre > 0 && !DroitUtilisateur(DroitRessource::ModifierSalles)) return false;
  // The payload carries NumeroSite(site), whereas the local change stores site as received.
  return ModifierSelection(CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE, selection, PayloadCommandesRessources{}.Entier(NumeroSite(site)),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreSalle) return false;
                               Res()->Salle.Site = site;
                               return true;
                             });
                           });
}

// Clears the identifier by writing an empty string; the command needs no value, so its payload is
// empty.
bool EffacerIdentifiantsSelection(EnsembleCardinaux& selection) {
  return ModifierSelection(CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE, selection, PayloadCommandesRessources{}, kEmplacementRessources, [] {
    return ChangerSiDroit(true, [] {
      EcrireChaineCourte(Res()->Identifiant, kLongueurIdentifiant, "");
      return true;
    });
  });
}

// Takes relation numbers and deletes the resources they lead to. An empty selection succeeds at
// once, even when the tables are null.
bool SupprimerRessourcesSelection(EnsembleCardinaux& relations) {
  if (relations.Nombre == 0) return true;
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return false;
  if (EstHorsModeExclusif() == 1) {
    // The genre tested is that of the current resource, not of each selected one. Res() is read
    // only if there is a current resource; otherwise -1 stands in for the genre.
    const int32_t genre = CourantCommandesRessources() != 0 ? Res()->Genre : -1;
    if (EstClasseOuPartieR(genre) && !DroitSupprimerGenre(genre)) return Refuser(true);
    CommandeEnCours enCours(CM_SUPPRIMER_TABLEAU_RESSOURCES);
    // The buffer must be filled before the call, which takes both its size and its address, and it
    // stays alive until the call returns.
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(relations, TableRelationsRessources, ids);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_TABLEAU_RESSOURCES, 0, static_cast<int32_t>(ids.size()), ids.data(),
                                  false, nullptr, 0) != 0;
  }
  CommandeEnCours enCours(CM_SUPPRIMER_TABLEAU_RESSOURCES);
  // The resource numbers are gathered before the first deletion, so the walk through the relations
  // does not depend on what deletions do to that table. With relations 4 and 9 whose Seconde are
  // 12 and 15, the list becomes 12, 15; a relation that is not found adds nothing.
  std::vector<uint32_t> secondes;
  SauverPositionRelationsRessources();
  for (uint32_t r : Vecteur(relations))
    if (XiAllerA(TableRelationsRessources, r)) secondes.push_back(TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  // From here on only the gathered list is used, so the caller's selection is emptied before its
  // resources disappear.
  EnsembleVider(relations);
  for (uint32_t n : secondes) SupprimerRessourceDe(n);
  return true;
}
