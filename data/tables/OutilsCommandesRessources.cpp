/*
 * Holds the checks a resource command makes before it acts and the write that ends a local change.
 * A setter asks for the right of the record's kind, then either sends its payload to the server or
 * alters the table's record buffer and has it written here. That buffer is shared state: it
 * carries the caller's unsaved values as well as search keys, so the two identity searches borrow
 * it under a guard. The write acts on the current record, so the caller must position the table
 * first.
 */
#include "data/tables/OutilsCommandesRessources.h"

#include <cstring>

namespace commandes_ressources {

namespace {

// Searches the resource table with a key written into its record buffer, then gives back the
// buffer and the position the caller had: the setters go on with the current record.
class RechercheRessources {
 public:
  // The copy is taken before the buffer is zeroed, so values the caller has set but not yet
  // written survive the search.
  RechercheRessources() : courant_(XiNumeroCourant(TableRessources)), tampon_(*Res()) {
    std::memset(static_cast<void*>(Res()), 0, sizeof(TypeRessource));
  }
  ~RechercheRessources() {
    // The order matters: moving back loads the stored record into the buffer, and the saved copy
    // must then go over it, or pending edits would be lost.
    if (courant_ != 0) XiAllerA(TableRessources, courant_);
    *Res() = tampon_;
  }
  RechercheRessources(const RechercheRessources&) = delete;
  RechercheRessources& operator=(const RechercheRessources&) = delete;

 private:
  uint32_t courant_;
  TypeRessource tampon_;
};

}  // namespace

bool DroitModifierGenre(int32_t genre) {
  switch (genre) {
    case kGenreTD:
    case kGenreOption: return DroitUtilisateur(DroitRessource::ModifierTD);
    case kGenreEnseignant: return DroitUtilisateur(DroitRessource::ModifierEnseignants);
    case kGenreSalle: return DroitUtilisateur(DroitRessource::ModifierSalles);
    case kGenreClasse: return DroitUtilisateur(DroitRessource::ModifierDiplomes);
    // Kinds without a case, groups among them, need no right.
    default: return true;
  }
}

bool DroitCreerGenre(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return DroitUtilisateur(DroitRessource::CreerEnseignants);
    case kGenreClasse: return DroitUtilisateur(DroitRessource::CreerDiplomes);
    case kGenreTD:
    case kGenreOption: return DroitUtilisateur(DroitRessource::CreerTD);
    case kGenreSalle: return DroitUtilisateur(DroitRessource::CreerSalles);
    default: return true;
  }
}

bool DroitSupprimerGenre(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return DroitUtilisateur(DroitRessource::SupprimerEnseignants);
    case kGenreClasse: return DroitUtilisateur(DroitRessource::SupprimerDiplomes);
    case kGenreTD:
    case kGenreOption: return DroitUtilisateur(DroitRessource::SupprimerTD);
    case kGenreSalle: return DroitUtilisateur(DroitRessource::SupprimerSalles);
    default: return true;
  }
}

bool Refuser(bool suppression) {
  // The hook is optional; without it the refusal is silent but still answers false, so a caller
  // can return this result directly.
  if (CascadesRessources.MessageRefus)
    CascadesRessources.MessageRefus(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                    TraduireCle(suppression ? "SupRessourceSuppressionImpossible"
                                                            : "SupRessourceModificationImpossible"));
  return false;
}

bool EnvoyerCommandesRessources(uint32_t commande, int32_t parametre, const PayloadCommandesRessources& p, void* reponse,
                                int32_t capacite, bool attente) {
  return EnvoyerCommandeServeur(commande, parametre, p.Taille(), p.Donnees(), attente, reponse, capacite) != 0;
}

bool EnregistrerCommandesRessources() {
  // Noted before the write so that a failed one can come back to this record.
  const uint32_t n = CourantCommandesRessources();
  if (!XiModifier(TableRessources) || StatutXi != XiAucun) {
    XiAllerA(TableRessources, n);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableRessources(), Res()->Numero);
  MarquerBaseModifiee();
  return true;
}

// Scales the statute's T1 to another quota, once T3 and the flat T2 are taken off both. With a
// statute of Quotite 1000, T1 600, T2Forfaitaire 100 and T3 100, a quota of 600 with t3 100 gives
// 400 * 600 / 800 = 300.
int32_t T1DeQuotite(const StatutEnseignant& s, int32_t quotite, int32_t t3) {
  // With a divisor of 0 the system's MulDiv answers -1: kept as it is, without a fault.
  return MulDiv(quotite - t3 - s.T2Forfaitaire, s.T1, s.Quotite - s.T3 - s.T2Forfaitaire);
}

int32_t GenreElementFamille(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return 1;
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption: return 2;
    case kGenreSalle: return 4;
    default: return -1;
  }
}

bool nomPris = false;

bool JumelleExiste(TypeGenreRessource genre, uint32_t numeroPartition, const std::string& nom,
                   const std::string& prenom, const std::string& code, uint32_t sauf) {
  RechercheRessources recherche;
  Res()->Genre = genre;
  Res()->NumeroPartition = numeroPartition;
  EcrireChaineCourte(Res()->Nom, kLongueurNom, nom);
  EcrireChaineCourte(Res()->Prenom, kLongueurNom, prenom);
  EcrireChaineCourte(Res()->Code, kLongueurCode, code);
  XiChercher(TableRessources, kIndexRessourceNomUnique);
  // Evaluated before the guard's destructor moves the table back. A record that finds itself is no
  // twin, which lets a rename keep its own name.
  return StatutXi == XiTrouve && XiNumeroCourant(TableRessources) != sauf;
}

bool CodeTenuParUneAutre(TypeGenreRessource genre, const std::string& code, uint32_t sauf) {
  if (code.empty()) return false;
  // The key is kept outside the record buffer, because each step of the walk below replaces the
  // buffer's code.
  uint8_t cle[kLongueurCode + 1] = {};
  EcrireChaineCourte(cle, kLongueurCode, code);
  RechercheRessources recherche;
  Res()->Genre = genre;
  std::memcpy(Res()->Code, cle, sizeof cle);
  XiChercher(TableRessources, kIndexRessourceGenreCode);
  // Several records may share a code, so meeting `sauf` does not end the search: the walk goes on
  // until the kind or the code changes.
  for (bool b = XiNumeroCourant(TableRessources) != 0; b; b = XiSuivant(TableRessources, kIndexRessourceGenreCode)) {
    if (Res()->Genre != genre || ComparerChaineCourte(Res()->Code, cle, kLongueurCode + 1) != 0) break;
    if (XiNumeroCourant(TableRessources) != sauf) return true;
  }
  return false;
}

void AppelerCommandesRessources(const TCrochet<void()>& f) {
  if (f) f();
}

}  // namespace commandes_ressources
