/*
 * Keeps the composition of one group as a sorted list of index ranks and turns a rank back into a
 * resource whenever a row's text is asked for. PreparerCompositionGroupe has to fill the list
 * before the row methods give anything. Adding and removing run through the ServicesComposition
 * hooks: a test first, then the shared change routine with its notice. Neither refills the list,
 * so a change to the resources or their order calls for a new preparation.
 */
#include "data/tables/CompositionGroupe.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

ServicesCompositionGroupeType ServicesComposition;

namespace {

// Ranks of the rows' resources in the resources' first index, ascending.
std::vector<int32_t> lignesComposition;
// Record number of the group whose rows are held; 0 means none.
uint32_t groupeComposition = 0;

// Cuts the name alone: with the brackets and the trailing space a part reaches 34 characters at
// most.
constexpr size_t kLongueurNomEntreChevrons = 31;
// Applies to the composed labels of TD groups and options; other kinds return their name uncut.
constexpr size_t kLongueurLigne = 80;

std::string EntreChevrons(const std::string& nom) { return "<" + nom.substr(0, kLongueurNomEntreChevrons) + "> "; }

int32_t Message(const std::string& titre, const std::string& texte, uint8_t genre, uint8_t boutons) {
  return ServicesComposition.Message(titre, texte, genre, boutons);
}

// A null title key gives an empty title; the button pressed is ignored.
void Information(const char* cleTexte, const char* cleTitre) {
  Message(cleTitre != nullptr ? TraduireCle(cleTitre) : std::string(), TraduireCle(cleTexte),
          kGenreMessageInformationOuConfirmation, kBoutonsOk);
}

// Collects the group's courses in limited access, runs the change and, when it was made, tells
// which courses kept their former components and rebuilds the current course's description.
bool ChangerAvecAvertissement(uint32_t groupe, uint32_t composante,
                              const std::function<bool(uint32_t, uint32_t)>& changement) {
  EnsembleCardinaux cours;
  EnsembleInitialiser(cours);
  // The set is collected before the change, so that it describes the group as it was.
  if (ServicesComposition.CollecterCoursEnAccesLimite) ServicesComposition.CollecterCoursEnAccesLimite(groupe, cours);
  // An empty function counts as a change not made: nothing is marked modified and no notice
  // appears.
  const bool fait = changement && changement(groupe, composante);
  if (fait) {
    MarquerBaseModifiee();
    // One course is "he has", several "they have": the notice names them the same way.
    const std::string texte = TraduireCle(cours.Nombre < 2 ? "SupAffGroupeIlA" : "SupAffGroupeIlsOnt") + " " +
                              TraduireCle("SupAffGroupeConserverLesComposantes");
    // With 0 courses the singular text is built but not shown; 1 course shows "IlA", 3 show
    // "IlsOnt".
    if (cours.Nombre > 0 && ServicesComposition.AvertirCoursNonModifies)
      ServicesComposition.AvertirCoursNonModifies(cours.Nombre, texte);
    if (ServicesComposition.RecalculerDescriptionCours) ServicesComposition.RecalculerDescriptionCours();
  }
  // Reached whether or not the change was made; an early return added above would skip this
  // release.
  EnsembleLiberer(cours);
  return fait;
}

bool AjouterRangLigne(void*) {
  lignesComposition.push_back(XiRang(TableRessources, kIndexRessourceNomUnique));
  return false;
}

// Row 1 is element 0 of the list. The table stays on the row's resource, and no position is saved
// here.
bool AllerALaLigne(int32_t ligne) {
  if (TableRessources == nullptr || ligne < 1 || ligne > static_cast<int32_t>(lignesComposition.size())) return false;
  return XiPositionner(TableRessources, kIndexRessourceNomUnique, lignesComposition[static_cast<size_t>(ligne - 1)]);
}

}  // namespace

void InitialiserModuleCompositionGroupe() {
  // The hooks take the group first, the commands the component first. Both are uint32_t, so the
  // compiler would accept a wrong order.
  ServicesComposition.TesterAjoutComposanteAuGroupe = [](uint32_t groupe, uint32_t composante) {
    return static_cast<uint8_t>(::TesterAjoutComposanteAuGroupe(composante, groupe));
  };
  ServicesComposition.AjouterComposanteAuGroupe = [](uint32_t groupe, uint32_t composante) {
    return ::AjouterComposanteAuGroupe(composante, groupe);
  };
  // Only the last component of a group with courses may not go, whichever it is.
  ServicesComposition.PeutSoustraireComposanteDuGroupe = [](uint32_t groupe, uint32_t) {
    return ::PeutSoustraireComposanteDuGroupe(groupe);
  };
  ServicesComposition.SoustraireComposanteDuGroupe = [](uint32_t groupe, uint32_t composante) {
    return ::SoustraireComposanteDuGroupe(composante, groupe);
  };
}

// Clears the four hooks set at the start; the others are plugged in by other units and stay as
// they are.
void FinaliserModuleCompositionGroupe() {
  ServicesComposition.TesterAjoutComposanteAuGroupe = nullptr;
  ServicesComposition.AjouterComposanteAuGroupe = nullptr;
  ServicesComposition.PeutSoustraireComposanteDuGroupe = nullptr;
  ServicesComposition.SoustraireComposanteDuGroupe = nullptr;
}

bool PreparerCompositionGroupe(const EnsembleCardinaux& selection) {
  // A refusal leaves the former rows and group in place; ViderCompositionGroupe is what empties
  // them.
  if (selection.Nombre != 1 || TableRessources == nullptr) return false;
  const uint32_t groupe = selection.Valeurs[0];
  if (GenreDeLaRessource(groupe) != kGenreGroupe) return false;
  lignesComposition.clear();
  SauverPositionRessources();
  // If the group can't be reached the list stays empty, yet the answer is still true and the group
  // is remembered.
  if (XiAllerA(TableRessources, groupe)) ParcourirRessourcesFilles(false, AjouterRangLigne, nullptr);
  RestaurerPositionRessources();
  // unique drops adjacent duplicates only, hence the sort first: 7, 3, 7 becomes 3, 7, 7, then 3,
  // 7.
  std::sort(lignesComposition.begin(), lignesComposition.end());
  lignesComposition.erase(std::unique(lignesComposition.begin(), lignesComposition.end()), lignesComposition.end());
  groupeComposition = groupe;
  return true;
}

void ViderCompositionGroupe() {
  lignesComposition.clear();
  groupeComposition = 0;
}

uint32_t GroupeDeLaComposition() { return groupeComposition; }
int32_t NombreLignesComposition() { return static_cast<int32_t>(lignesComposition.size()); }

std::string LibelleLigneComposition(int32_t ligne) {
  if (!AllerALaLigne(ligne)) return std::string();
  // A reference to the table's own record, not a copy: the later tests of the kind need the table
  // to be still on this row.
  const TypeRessource& r = *TableRessources;
  const std::string nom = NomRessourceCourante();
  if (r.Genre != kGenreTD && r.Genre != kGenreOption) return nom;
  std::string texte = EntreChevrons(NomRessource(RessourceDeRattachement()));
  if (r.Genre == kGenreTD) {
    std::string partition;
    SauverPositionPartitions();
    // Without a partition the name stays empty and the label shows "<> " in its place.
    if (AllerAPartitionDeLaPartie(XiNumeroCourant(TableRessources))) partition = NomPartitionCourante();
    RestaurerPositionPartitions();
    texte += EntreChevrons(partition);
  }
  texte += CodeRessourceCourante() + " " + nom;
  // Two full bracketed parts take 68 characters, which leaves 12 for the code and the name.
  return texte.substr(0, kLongueurLigne);
}

std::string EffectifLigneComposition(int32_t ligne) {
  if (!AllerALaLigne(ligne)) return std::string();
  return std::to_string(EffectifRessource());
}

bool AjouterComposanteAuGroupeAvecMessages(uint32_t groupe, uint32_t composante) {
  if (!RessourceExiste(composante)) return false;
  const uint8_t test = ServicesComposition.TesterAjoutComposanteAuGroupe(groupe, composante);
  if (test != 0) {
    static const char* const kRefus[] = {"SupAffGroupeAjoutImpossibleComposanteLiee",
                                         "SupAffGroupeAjoutImpossibleComposanteAvoirCours1",
                                         "SupAffGroupeAjoutImpossibleComposanteIndispo"};
    // Codes 2 to 4 map to entries 0 to 2, so 3 gives the "AvoirCours1" text. Other non-zero codes
    // refuse silently.
    if (test >= 2 && test <= 4) Information(kRefus[test - 2], "SupAffGroupeAjoutImpossible");
    return false;
  }
  return ChangerAvecAvertissement(groupe, composante, ServicesComposition.AjouterComposanteAuGroupe.FonctionBranchee());
}

bool RetirerComposanteDuGroupeAvecMessages(uint32_t groupe, uint32_t composante) {
  // While the hook is unset it answers false, so the removal is refused with the message.
  if (!ServicesComposition.PeutSoustraireComposanteDuGroupe(groupe, composante)) {
    Information("SupAffGroupeSuppressionComposanteImpossible", nullptr);
    return false;
  }
  return ChangerAvecAvertissement(groupe, composante, ServicesComposition.SoustraireComposanteDuGroupe.FonctionBranchee());
}

int32_t ConfirmerRetraitComposantes(const EnsembleCardinaux& relations) {
  if (relations.Nombre == 0 || TableRelationsRessources == nullptr) return 0;
  const std::string texte =
      TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
      TraduireCle(relations.Nombre == 1 ? "SupAffGroupeComposanteSelectionnee" : "SupAffGroupeDesComposantesSelectionnees");
  if (Message(std::string(), texte, kGenreMessageConfirmation, kBoutonsOuiNon) != kResultatOui) return 0;
  // The pairs are read first: each removal changes the relations table.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  SauverPositionRelationsRessources();
  // Relations that can no longer be reached are skipped and so aren't counted.
  for (int32_t i = 0; i < relations.Nombre; ++i)
    if (XiAllerA(TableRelationsRessources, relations.Valeurs[i]))
      paires.emplace_back(TableRelationsRessources->Premiere, TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  int32_t retirees = 0;
  // Each true adds 1. A refused pair shows its message and the loop goes on: three pairs with one
  // refusal give 2.
  for (const auto& [groupe, composante] : paires) retirees += RetirerComposanteDuGroupeAvecMessages(groupe, composante);
  return retirees;
}

// The title is dropped, because the box called here takes none.
int32_t MessageCompositionParDefaut(const std::string&, const std::string& texte, uint8_t genre, uint8_t boutons) {
  return MessageDonnees(texte, genre, boutons);
}
