/*
 * Builds the codes and names of a batch of parts and creates them one by one in the resource
 * table. The text helpers are pure: they shorten a name, put a counter in place of its mark and
 * cut typed text to its limits. CreerComposants checks the request, then loops: it raises the
 * counter, derives code and name from it, asks the table whether that identity is taken, and
 * creates the part if not. The current record of TableRessources is shared by these steps, so the
 * loop returns to the diploma before each creation and once more at the end.
 */
#include "screens/diplomas/CreationComposants.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "courses/ExtractionRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"

namespace velcor::ecrans {

namespace {

constexpr size_t kLongueurCodeComposant = 16;
constexpr size_t kLongueurNomComposant = 30;
// The typed code is held to 9 characters although a part's code may reach 16, so a counter longer
// than the two characters of its mark still fits.
constexpr size_t kLongueurSaisieCode = 9;
constexpr size_t kLongueurSaisieNombre = 2;

// A negative length counts as 0 and gives an empty text, which callers rely on when a long code or
// partition name leaves no room for the rest.
std::string TronquerComposant(const std::string& texte, int64_t longueur) {
  return texte.substr(0, static_cast<size_t>(std::max<int64_t>(0, longueur)));
}

// Another part of the partition already has this identity (kind, partition, name, code): the
// creation would be refused for it, so the counter moves on.
bool IdentitePartiePrise(TypeGenreRessource genre, uint32_t numeroPartition, const std::string& nom,
                         const std::string& code) {
  // The table's own record serves as the search key, so its content is overwritten here; the saved
  // position is restored before returning, whatever the search found.
  SauverPositionRessources();
  // Clearing the whole record first keeps the values of the previous current record out of the
  // key.
  std::memset(static_cast<void*>(TableRessources), 0, sizeof(TypeRessource));
  TableRessources->Genre = genre;
  TableRessources->NumeroPartition = numeroPartition;
  texte_court::Ecrire(TableRessources->Nom, kLongueurNom, nom);
  texte_court::Ecrire(TableRessources->Code, kLongueurCode, code);
  const bool prise = XiChercher(TableRessources, kIndexRessourceNomUnique) == XiTrouve;
  RestaurerPositionRessources();
  return prise;
}

// Only spaces around the number are accepted: " 12 " gives 12, while an empty text, "12a", "+5" or
// a value too big for 32 bits gives false. "-5" is read as a number, so the caller has to refuse
// values below 1.
bool LireNombreComposants(const std::string& texte, int32_t& nombre) {
  const size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return false;
  const size_t fin = texte.find_last_not_of(' ') + 1;
  const char* premier = texte.data() + debut;
  const char* dernier = texte.data() + fin;
  const auto [fait, erreur] = std::from_chars(premier, dernier, nombre);
  return erreur == std::errc() && fait == dernier;
}

}  // namespace

std::string TexteCompteurComposant(int32_t compteur) {
  const std::string t = std::to_string(compteur);
  return t.size() < 2 ? "0" + t : t;
}

std::string NomParDefautComposants(bool modeTD, const std::string& nomDiplome, const std::string& codeDiplome,
                                   const std::string& nomPartition) {
  // The sum is signed because it can fall below 0. With TD, a 5-character code and a 4-character
  // partition name, 26 - 5 - 4 leaves 17 characters for the diploma's name.
  const int64_t place = (modeTD ? 26 : 27) - static_cast<int64_t>(codeDiplome.size()) -
                        static_cast<int64_t>(nomPartition.size());
  const std::string nom = static_cast<int64_t>(nomDiplome.size()) > place ? TronquerComposant(nomDiplome, place) : nomDiplome;
  return nom + " " + nomPartition + (modeTD ? " TD##" : " Op##");
}

std::string PlacerCompteurComposant(const std::string& texte, const std::string& compteur, size_t limite,
                                    bool devantSansMarque) {
  // With a limit of 30, a 29-character stem, the counter "10" and nothing after it, 31 characters
  // are too many: the stem is cut to 28 and the counter stays whole. If only the text after the
  // counter overflows, the final cut shortens that text alone.
  const size_t marque = texte.find("##");
  if (marque == std::string::npos) return (devantSansMarque ? compteur + texte : texte).substr(0, limite);
  std::string avant = texte.substr(0, marque);
  const std::string apres = texte.substr(marque + 2);
  // The counter stays whole: when the cut at the limit would reach it, the stem gives way.
  if (avant.size() + compteur.size() > limite)
    avant = TronquerComposant(avant, static_cast<int64_t>(limite) - static_cast<int64_t>(compteur.size() + apres.size()));
  return (avant + compteur + apres).substr(0, limite);
}

std::string CodeComposantGenere(const std::string& saisi, const std::string& codeDiplome, const std::string& compteur) {
  // All parts then share the diploma's code, and the counter in their names is what tells them
  // apart.
  if (saisi == codeDiplome) return codeDiplome.substr(0, kLongueurCodeComposant);
  return PlacerCompteurComposant(saisi, compteur, kLongueurCodeComposant, false);
}

std::string NomComposantGenere(const std::string& saisi, const std::string& compteur) {
  return PlacerCompteurComposant(saisi, compteur, kLongueurNomComposant, true);
}

const char* ControlerSaisieComposants(ChampComposants champ, std::string& texte) {
  switch (champ) {
    case ChampComposants::Code:
      if (texte.size() > kLongueurSaisieCode) {
        texte.resize(kLongueurSaisieCode);
        return "EcrCrComLimitationNBCaracteres";
      }
      return nullptr;
    case ChampComposants::Nom:
      if (texte.size() > kLongueurNomComposant) {
        texte.resize(kLongueurNomComposant);
        return "EcrCrComLimitationNBCaracteres2";
      }
      return nullptr;
    case ChampComposants::Nombre:
      // Only the exact text "0" is refused while typing; letters or an empty text pass here and
      // are refused by CreerComposants when it reads the number.
      if (texte == "0") return "EcrCrComNBPartiesErrone";
      if (texte.size() > kLongueurSaisieNombre) {
        texte.resize(kLongueurSaisieNombre);
        return "EcrCrComNBMaxDeParties";
      }
      return nullptr;
  }
  return nullptr;
}

BilanCreationComposants CreerComposants(const DemandeCreationComposants& d) {
  BilanCreationComposants bilan;
  if (d.Nom.empty()) {
    bilan.Erreur = "EcrCrComNomPartiesErrone";
    return bilan;
  }
  int32_t nombre = 0;
  if (!LireNombreComposants(d.Nombre, nombre) || nombre <= 0) {
    bilan.Erreur = "EcrCrComNBPartiesErrone";
    return bilan;
  }
  bilan.Demandees = nombre;
  // From here on a return can leave Erreur null with Creees at 0, and TexteBilanCreationComposants
  // then reports 0 parts out of those asked for.
  if (TableRessources == nullptr || TablePartitions == nullptr || !XiAllerA(TableRessources, d.Classe) ||
      TableRessources->Genre != kGenreClasse)
    return bilan;
  // Without the right every creation would be refused: nothing is tried.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation || !reseau::DroitCreerTD()) {
    bilan.Erreur = "SupRessourceSuppressionImpossibleDroitUtilisateur";
    return bilan;
  }
  // The code is copied while the diploma is the current record; the loop moves the table and could
  // no longer read it there.
  const std::string codeDiplome = texte_court::Lire(TableRessources->Code, kLongueurCode);
  const uint32_t partition = d.ModeTD ? d.Partition : PartitionOptionsDeClasse(d.Classe);
  const int32_t numeroPartition = partition != 0 ? NumeroDePartition(partition) : 0;
  if (partition == 0 || numeroPartition == 0) return bilan;
  const TypeGenreRessource genre = d.ModeTD ? kGenreTD : kGenreOption;
  // With 4 parts in the partition, the first number tried is "05". The counter rises at the top of
  // each turn, so neither a taken identity nor a refusal tries the same number twice.
  int32_t compteur = NombrePartiesDeLaPartition(partition);
  int32_t refusDeSuite = 0;
  while (bilan.Creees < nombre) {
    ++compteur;
    const std::string texteCompteur = TexteCompteurComposant(compteur);
    const std::string code = CodeComposantGenere(d.Code, codeDiplome, texteCompteur);
    const std::string nom = NomComposantGenere(d.Nom, texteCompteur);
    if (IdentitePartiePrise(genre, static_cast<uint32_t>(numeroPartition), nom, code)) continue;
    XiAllerA(TableRessources, d.Classe);
    if (!CreerRessource(genre, code, nom, std::string(), partition, true)) {
      // With 3 parts asked for, two refusals, a creation and two more refusals go on, while three
      // refusals in a row stop the loop.
      if (++refusDeSuite >= nombre) {
        bilan.Interrompue = true;
        break;
      }
      continue;
    }
    refusDeSuite = 0;
    // The call names no record, so it has to follow the creation directly, before the next turn
    // moves the table back to the diploma.
    if (d.ModeTD) ModifierHorsEnseignementRessource(d.HorsEnseignement);
    AjouterRessourceAExtraction(1);
    ++bilan.Creees;
  }
  XiAllerA(TableRessources, d.Classe);
  return bilan;
}

std::string TexteBilanCreationComposants(const BilanCreationComposants& bilan) {
  if (bilan.Erreur != nullptr || bilan.Creees >= bilan.Demandees) return std::string();
  return TraduireFormat("EcrCrComBilanCreation", {std::to_string(bilan.Creees), std::to_string(bilan.Demandees)});
}

}  // namespace velcor::ecrans
