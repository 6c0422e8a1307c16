/*
 * Turns the resources selected on a page into rows of student numbers, sorts those rows on text
 * keys that are kept between sorts, and removes students from the one resource shown.
 * LireContenuElevesAffiches settles which resources count, RemplirElevesDesRessources walks them
 * to collect the students, and Retrier reorders the result with the keys ClesDe reads. The tables
 * are shared and are read through their current record, so lookups here save a table's position,
 * move it and put it back. RetirerElevesAffiches works on a content read beforehand, and refuses
 * one that covers several resources.
 */
#include "screens/students/ElevesAffiches.h"

#include <algorithm>
#include <unordered_set>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/common/ServicesEleves.h"
#include "screens/diplomas/EcrAffParties.h"
#include "screens/diplomas/SupAffParties.h"
#include "screens/students/ColonnesEleves.h"
#include "screens/students/LignesListeEleves.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

EtatElevesAffiches ElevesAffiches;

namespace {

std::string Cle40ElevesAffiches(std::string t) {
  if (t.empty()) return kCleEleveAfficheVide;
  if (t.size() > static_cast<size_t>(kLongueurCleEleveAffiche)) t.resize(kLongueurCleEleveAffiche);
  return t;
}

// Travels through the walks' void pointer. Both containers belong to the caller and serve the
// whole fill, so a student met in one resource is still known when the next one is walked.
struct CollecteElevesAffiches {
  std::vector<uint32_t>* Eleves;
  std::unordered_set<uint32_t>* Vus;
  bool SeulementMarques;
};

// Reads the student on whom the walk has placed TableEleves. The result is false whether the
// student is kept or skipped, so the filter never shows in what the walk receives.
bool AjouterEleveAffiche(void* d) {
  auto* c = static_cast<CollecteElevesAffiches*>(d);
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  if (eleve == 0 || TableEleves->Visible == 0 || (c->SeulementMarques && TableEleves->Marque == 0)) return false;
  // insert gives true only the first time: student 12, met in a class and then in an option, is
  // pushed once, at the place of the first meeting.
  if (c->Vus->insert(eleve).second) c->Eleves->push_back(eleve);
  return false;
}

// Gives 0 for a missing table, a zero number or a record that cannot be reached. The callers
// compare the result with named kinds, so such a resource simply brings no student.
uint8_t GenreRessourceAffichee(uint32_t ressource) {
  if (TableRessources == nullptr || ressource == 0) return 0;
  SauverPositionRessources();
  const uint8_t genre = XiAllerA(TableRessources, ressource) ? TableRessources->Genre : 0;
  RestaurerPositionRessources();
  return genre;
}

bool AjouterComposanteAffichee(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

void ElevesDeRessourceAffichee(uint32_t ressource, CollecteElevesAffiches& collecte) {
  const uint8_t genre = GenreRessourceAffichee(ressource);
  if (genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption) {
    ParcourirElevesDeRessource(genre, ressource, &AjouterEleveAffiche, &collecte);
    return;
  }
  // A kind that is neither handled above nor a group adds nothing.
  if (genre != kGenreGroupe) return;
  // A group's students are its components' (a component that is itself a group has none of its own).
  std::vector<uint32_t> composantes;
  ParcourirComposantesDuGroupe(ressource, &AjouterComposanteAffichee, &composantes);
  // The components are gathered first and examined after the walk, because GenreRessourceAffichee
  // moves TableRessources, whose current record AjouterComposanteAffichee reads during the walk.
  for (uint32_t c : composantes) {
    const uint8_t g = GenreRessourceAffichee(c);
    if (g == kGenreClasse || g == kGenreTD || g == kGenreOption)
      ParcourirElevesDeRessource(g, c, &AjouterEleveAffiche, &collecte);
  }
}

// The resource a selected row of the diplomas or groupings list stands for: its relation's second.
uint32_t RessourceDeRelationAffichee(uint32_t relation) {
  if (TableRelationsRessources == nullptr || relation == 0) return 0;
  XiSauverPosition(TableRelationsRessources);
  // A relation that is not found gives 0, which RessourcesDesRelations leaves out.
  const uint32_t r = XiAllerA(TableRelationsRessources, relation) ? TableRelationsRessources->Seconde : 0;
  XiRestaurerPosition(TableRelationsRessources);
  return r;
}

std::string LibelleRessourceAffichee(uint32_t ressource) {
  return LibelleGroupeOuPartieDe(ressource, false, ServicesTextes.ListeClassesAvecPartition(),
                                 ServicesTextes.ListeClassesAvecClasse());
}

}  // namespace

// The caller must first place TableEleves on the student, as every branch reads the current
// record.
std::string CleTriEleveAffiche(const std::string& colonne) {
  if (TableEleves == nullptr || XiNumeroCourant(TableEleves) == 0) return kCleEleveAfficheVide;
  if (colonne == "44") return Cle40ElevesAffiches(ListePartiesEleveCourant());
  if (colonne == "55") return Cle40ElevesAffiches(ListeOptionsEleveCourant());
  // The students' own columns take the lists' key; the panel puts every empty value last.
  std::string cle;
  // The key starts empty, so a column for which CleTriEleve writes nothing also ends as "zzzz".
  CleTriEleve(colonne, cle);
  return cle.empty() ? kCleEleveAfficheVide : cle;
}

// Existe() becomes true even when a table is missing: the list then exists with no rows, which
// differs from the state Liberer leaves.
void TElevesAffiches::RemplirElevesDesRessources(const std::vector<uint32_t>& ressources, bool seulementMarques) {
  eleves_.clear();
  // Kept keys are indexed by position in the previous fill and would belong to other students
  // after this one.
  cles_.clear();
  existe_ = true;
  if (TableEleves != nullptr && TableRelationsEleves != nullptr && TableRessources != nullptr) {
    std::unordered_set<uint32_t> vus;
    CollecteElevesAffiches collecte{&eleves_, &vus, seulementMarques};
    XiSauverPosition(TableEleves);
    for (uint32_t r : ressources) ElevesDeRessourceAffichee(r, collecte);
    XiRestaurerPosition(TableEleves);
  }
  // This copy keeps the order of filling. Sorting permutes eleves_ only, so position i of the kept
  // keys still means student i here.
  remplis_ = eleves_;
}

// TableEleves must not be null; Retrier checks it. The reference points into cles_, which a later
// call may clear or reallocate, so it must be used before ClesDe is called again.
const TElevesAffiches::ClesColonne& TElevesAffiches::ClesDe(const std::string& colonne) {
  // A change of any table may have changed what a key reads (a name, a date, a membership, a
  // class's name): the kept keys go.
  if (const uint64_t m = XiCompteurModifications(); m != modificationsCles_) {
    cles_.clear();
    modificationsCles_ = m;
  }
  for (const ClesColonne& c : cles_)
    if (c.Colonne == colonne) return c;
  ClesColonne c;
  c.Colonne = colonne;
  c.Cles.reserve(remplis_.size());
  c.Prefixes.reserve(remplis_.size());
  const bool nom = colonne == "ColEleveNom", naissance = colonne == "ColEleveNaissance";
  XiSauverPosition(TableEleves);
  for (uint32_t e : remplis_) {
    if (nom || naissance) {
      // Names and dates are read in the record in place; the other columns walk memberships.
      const auto* r = static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, e));
      // A missing record still pushes a key, because Cles must stay as long as remplis_ for the
      // positions to match.
      c.Cles.push_back(r == nullptr ? kCleEleveAfficheVide
                       : nom        ? Cle40ElevesAffiches(texte_court::Lire(r->Nom, 25))
                                    : CleDateNaissanceEleve(r->DateNaissance));
    } else {
      // A failed move gives the empty key; calling CleTriEleveAffiche then could read another
      // student's values.
      c.Cles.push_back(XiAllerA(TableEleves, e) ? CleTriEleveAffiche(colonne) : kCleEleveAfficheVide);
    }
    c.Prefixes.push_back(PrefixeCleListeEleves(c.Cles.back()));
  }
  XiRestaurerPosition(TableEleves);
  cles_.push_back(std::move(c));
  return cles_.back();
}

// The sort starts from remplis_, the order the keys follow, so the order of an earlier column has
// no effect. With rows sorted as 7, 3, 9 and students 9 and 7 selected, the result is rows 1 and
// 3; a selected student who is no longer listed gives no row.
std::vector<int32_t> TElevesAffiches::Retrier(const std::string& colonne, const std::vector<uint32_t>& selectionnes) {
  std::vector<int32_t> lignes;
  if (!existe_) return lignes;
  if (TableEleves != nullptr) {
    const ClesColonne& c = ClesDe(colonne);
    eleves_ = ElevesTriesSurCles(remplis_, c.Cles, c.Prefixes);
  }
  if (selectionnes.empty()) return lignes;
  // One pass over the rows, in their order, so that the rows come out ascending.
  std::vector<uint32_t> choisis = selectionnes;
  // binary_search needs ascending values, hence the sorted copy of the constant parameter.
  std::sort(choisis.begin(), choisis.end());
  for (size_t i = 0; i < eleves_.size(); ++i)
    if (std::binary_search(choisis.begin(), choisis.end(), eleves_[i])) lignes.push_back(static_cast<int32_t>(i) + 1);
  return lignes;
}

void TElevesAffiches::Liberer() {
  eleves_.clear();
  eleves_.shrink_to_fit();
  remplis_.clear();
  remplis_.shrink_to_fit();
  cles_.clear();
  existe_ = false;
}

// Row 1 is index 0; row 0 and row Nombre() + 1 both give 0, so callers need no range test of their
// own.
uint32_t TElevesAffiches::EleveDeLigne(int32_t ligne) const {
  return ligne >= 1 && ligne <= Nombre() ? eleves_[static_cast<size_t>(ligne - 1)] : 0;
}

int32_t TElevesAffiches::LigneDeEleve(uint32_t eleve) const {
  const auto it = std::find(eleves_.begin(), eleves_.end(), eleve);
  return it == eleves_.end() ? 0 : static_cast<int32_t>(it - eleves_.begin()) + 1;
}

// Keeps the order of first meeting, which matters because the first resource is the one shown.
// Relations whose seconds are 5, 5 and 8 give 5 and 8.
std::vector<uint32_t> RessourcesDesRelations(const EnsembleCardinaux& relations) {
  std::vector<uint32_t> ressources;
  for (int32_t i = 0; i < relations.Nombre; ++i)
    if (const uint32_t r = RessourceDeRelationAffichee(relations.Valeurs[i]);
        r != 0 && std::find(ressources.begin(), ressources.end(), r) == ressources.end())
      ressources.push_back(r);
  return ressources;
}

uint32_t PartieChoisieDansPartitions() {
  TFicheAffichageParties* f = FicheAffichageParties;
  if (f == nullptr || TableRessources == nullptr) return 0;
  uint32_t partie = 0;
  SauverPositionRessources();
  // A TD part wins over an option. The option list is still tried when the selected TD row cannot
  // be reached.
  if (f->ListeTD->NombreSelectionnes() > 0 && AllerALigneTD(f->ListeTD->LigneSelectionnee(1)))
    partie = XiNumeroCourant(TableRessources);
  else if (f->ListeOption->NombreSelectionnes() > 0 && AllerALigneOption(f->ListeOption->LigneSelectionnee(1)))
    partie = XiNumeroCourant(TableRessources);
  RestaurerPositionRessources();
  return partie;
}

// A part chosen in the partitions view takes precedence over the page's selected rows. With
// neither, the default content comes back, with AvecSelection false and an empty title.
TContenuElevesAffiches LireContenuElevesAffiches(uint8_t genreHote) {
  TContenuElevesAffiches c;
  if (const uint32_t partie = PartieChoisieDansPartitions(); partie != 0) {
    c.PiloteParPartitions = true;
    c.Ressource = partie;
    c.Genre = GenreRessourceAffichee(partie);
    c.ClasseDeLaPartie = RessourceDeRattachementDe(partie);
    c.Ressources = {partie};
  } else {
    const shell::TypeGenreDonnees genre = genreHote == 1 ? shell::kGenreRegroupements : shell::kGenreDiplomes;
    c.Ressources = RessourcesDesRelations(shell::ZoneDonnees.Emplacements[genre].ElementsMemorises);
    if (c.Ressources.empty()) return c;
    c.Ressource = c.Ressources.front();
    c.Genre = GenreRessourceAffichee(c.Ressource);
    // Counted after duplicates are dropped: two rows standing for the same resource leave adding
    // open.
    c.AjoutVerrouille = c.Ressources.size() > 1;
  }
  c.AvecSelection = true;
  // The locked case is tested first, because Genre and Ressource describe only the first of
  // several resources.
  if (c.AjoutVerrouille) c.Titre = TraduireCle("EcrAffPartiesElevesDeLaSelection");
  else if (c.Genre == kGenreGroupe) c.Titre = TraduireCle("EcrAffPartiesElevesDuGroupe") + " " + LibelleRessourceAffichee(c.Ressource);
  else c.Titre = TraduireCle("SupAffEleveElevesDe") + " " + LibelleRessourceAffichee(c.Ressource);
  return c;
}

bool RetirerElevesAffiches(const TContenuElevesAffiches& contenu, const EnsembleCardinaux& eleves) {
  // Students leave the one resource the panel shows: a part chosen in the partitions view loses
  // them, its class keeps them.
  if (eleves.Nombre == 0 || !contenu.AvecSelection || contenu.AjoutVerrouille) return false;
  if (contenu.Genre != kGenreClasse && contenu.Genre != kGenreTD && contenu.Genre != kGenreOption) return false;
  const std::string texte = TraduireFormat("EcrAffElevesConfirmationSuppression", {eleves.Nombre});
  // No and Cancel are treated alike: nothing is removed, and the sets below have not been created
  // yet.
  if (controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation,
                              controls::mdbYes | controls::mdbNo | controls::mdbCancel) != controls::mrYes)
    return false;
  // Both sets are owned here and must be freed whatever the removal returns.
  EnsembleCardinaux lesEleves, ressources;
  EnsembleInitialiser(lesEleves);
  EnsembleInitialiser(ressources);
  for (int32_t i = 0; i < eleves.Nombre; ++i) EnsembleAjouter(eleves.Valeurs[i], lesEleves);
  EnsembleAjouter(contenu.Ressource, ressources);
  const bool fait = RetirerElevesDeRessources(lesEleves, ressources, 1);
  EnsembleLiberer(lesEleves);
  EnsembleLiberer(ressources);
  // The database is marked as modified only when memberships really went.
  if (fait) MarquerBaseModifiee();
  return fait;
}

}  // namespace velcor::ecrans
