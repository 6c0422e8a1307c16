/*
 * Decides which students the list shows by writing the marks of the student records, in bulk, from
 * the page's selection, or from the filter's item. A choice of kind refills the resource box,
 * which then chooses an item; choosing an item marks the matching students and calls the list's
 * refresh. FiltresEleves holds what the boxes show, EtatListeEleves keeps the kind and item for a
 * later restore, and RessourcesFiltreEleves must stay aligned with the items from index 3. Tests
 * and marks act on the current record of the students table, so a move comes first and the
 * position is put back afterwards.
 */
#include "screens/students/FiltresEleves.h"

#include <set>

#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

EtatListeElevesType EtatListeEleves;
FiltresElevesAffiches FiltresEleves;
std::vector<uint32_t> RessourcesFiltreEleves;
bool ListeElevesOuverte = false;
std::function<void(bool)> RafraichirListeElevesOuverte;

namespace {

void MarquerBaseModifieeFiltres() {
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
}

// Every student's record number, in the order of their order numbers (a walk that marking does
// not disturb).
std::vector<uint32_t> TousLesElevesFiltres() {
  std::vector<uint32_t> eleves;
  if (TableEleves == nullptr) return eleves;
  // Callers such as MarquerTousLesEleves have already saved a position when they get here, so the
  // saves nest and each one needs its own restore.
  XiSauverPosition(TableEleves);
  for (bool ok = XiPremier(TableEleves, kIndexEleveOrdre); ok; ok = XiSuivant(TableEleves, kIndexEleveOrdre))
    eleves.push_back(XiNumeroCourant(TableEleves));
  XiRestaurerPosition(TableEleves);
  return eleves;
}

// Gives the mark to one student; true when it changed.
bool MarquerUnEleveFiltres(uint32_t eleve, uint8_t marque) {
  // MarquerEleve takes no record number, so the move must come first. The table is left on this
  // student, and the callers restore it.
  if (!XiAllerA(TableEleves, eleve) || TableEleves->Marque == marque) return false;
  MarquerEleve(marque != 0);
  return true;
}

// Only the students that pass: every mark off, then on for each that passes.
void MarquerSeulementFiltres(const std::function<bool(uint32_t)>& passe) {
  // Only visible students lose their mark here, and the loop below skips the others too, so a
  // hidden student keeps the mark it had.
  MarquerTousLesEleves(0);
  XiSauverPosition(TableEleves);
  for (uint32_t e : TousLesElevesFiltres()) {
    // The move comes before the test because the filters for items 1 and 2 ignore the number
    // passed and question the current student.
    if (!XiAllerA(TableEleves, e) || TableEleves->Visible == 0 || !passe(e)) continue;
    MarquerEleve(true);
  }
  XiRestaurerPosition(TableEleves);
}

bool AjouterEleveFiltres(void* d) {
  static_cast<std::set<uint32_t>*>(d)->insert(XiNumeroCourant(TableEleves));
  return false;
}

// The students of a group: those of each of its components, by the three kinds of membership.
std::set<uint32_t> ElevesDuGroupeFiltres(uint32_t groupe) {
  std::vector<uint32_t> composantes;
  ParcourirComposantesDuGroupe(
      groupe,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &composantes);
  // A set, because the same student can come from several components, or by several kinds of
  // membership, and must count once.
  std::set<uint32_t> eleves;
  for (uint32_t c : composantes)
    for (uint8_t genre : {kGenreClasse, kGenreTD, kGenreOption})
      ParcourirElevesDeRessource(genre, c, &AjouterEleveFiltres, &eleves);
  return eleves;
}

bool AjouterRessourceFiltres(void* d) {
  // A resource with neither name nor code gets no entry here, hence no item in the box.
  if (!NomRessourceCourante().empty() || !CodeRessourceCourante().empty())
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

void RafraichirFiltres(bool garder) {
  if (RafraichirListeElevesOuverte) RafraichirListeElevesOuverte(garder);
}

}  // namespace

bool MarquerTousLesEleves(uint8_t marque) {
  if (TableEleves == nullptr) return false;
  bool change = false;
  XiSauverPosition(TableEleves);
  // The call stands before "|| change" so that it runs for every visible student; the other way
  // round, the first change would short-circuit the remaining marks.
  for (uint32_t e : TousLesElevesFiltres())
    if (XiAllerA(TableEleves, e) && TableEleves->Visible != 0) change = MarquerUnEleveFiltres(e, marque) || change;
  XiRestaurerPosition(TableEleves);
  if (change) MarquerBaseModifieeFiltres();
  return change;
}

void MarquerSelectionEleves(uint8_t marque) {
  if (TableEleves == nullptr) return;
  const EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  XiSauverPosition(TableEleves);
  // Visibility is not tested here, unlike in MarquerTousLesEleves: each student of the memorised
  // selection gets the mark.
  for (int32_t i = 0; i < s.Nombre; ++i) MarquerUnEleveFiltres(s.Valeurs[i], marque);
  XiRestaurerPosition(TableEleves);
  MarquerBaseModifieeFiltres();
}

void AfficherTousLesEleves() {
  MarquerTousLesEleves(1);
  // An item of -1, left by AnnulerFiltreEleves, also returns to 0 here.
  if (ListeElevesOuverte && FiltresEleves.Item != 0) {
    FiltresEleves.Item = 0;
    EtatListeEleves.ItemFiltre = 0;
  }
}

void AfficherSelectionEleves() {
  // Clearing comes first; in the other order it would wipe the marks just given to the selection.
  MarquerTousLesEleves(0);
  MarquerSelectionEleves(1);
}

void MasquerSelectionEleves() { MarquerSelectionEleves(0); }

void AppliquerExtractionEleves(int32_t genre) {
  if (TableEleves == nullptr) return;
  const uint32_t courant = XiNumeroCourant(TableEleves);
  switch (genre) {
    case 0: AfficherTousLesEleves(); break;
    case 1: AfficherSelectionEleves(); break;
    case 2: MasquerSelectionEleves(); break;
    // An unknown kind leaves before the filter is cleared or the display refreshed.
    default: return;
  }
  // Kind 0 agrees with item 0 of the filter, but the selection extractions match no item, so the
  // filter's choice is dropped.
  if (genre != 0) AnnulerFiltreEleves(3);
  shell::RafraichirAffichageCourant(true, true, true, false);
  if (courant != 0) XiAllerA(TableEleves, courant);
}

std::vector<std::string> RemplirGenresRessourceEleves() {
  return {TraduireCle("SupAffEleveClasses"), TraduireCle("SupConstGroupes1")};
}

void RemplirRessourcesFiltreEleves(bool restaurer) {
  FiltresEleves.Items.clear();
  RessourcesFiltreEleves.clear();
  const bool groupes = FiltresEleves.Genre == 1;
  EtatListeEleves.GenreFiltre = groupes ? 1 : 0;
  FiltresEleves.Items = {TraduireCle("SupAffEleveTousLesEleves"),
                         TraduireCle(groupes ? "SupAffEleveTousLesGroupes" : "SupAffEleveToutesLesClasses"),
                         TraduireCle(groupes ? "SupAffEleveLesElevesSansGroupes" : "SupAffEleveLesElevesSansClasses")};
  if (TableRessources != nullptr) {
    SauverPositionRessources();
    ParcourirRessourcesDuGenre(groupes ? kGenreGroupe : kGenreClasse, &AjouterRessourceFiltres, &RessourcesFiltreEleves);
    // When a record cannot be reached an empty text is still added, since skipping it would shift
    // every later item. Item 5 must remain RessourcesFiltreEleves[2].
    for (uint32_t r : RessourcesFiltreEleves)
      FiltresEleves.Items.push_back(XiAllerA(TableRessources, r) ? NomRessourceCourante() : std::string());
    RestaurerPositionRessources();
  }
  // The stored item may exceed a list that has shrunk: with two classes there are five items, so a
  // stored 5 falls back to 0. A stored -1 passes through and leaves the marks alone.
  int32_t item = restaurer ? EtatListeEleves.ItemFiltre : 0;
  if (item >= static_cast<int32_t>(FiltresEleves.Items.size())) item = 0;
  ChoisirFiltreEleves(item);
}

void ChoisirGenreFiltreEleves(int32_t genre) {
  FiltresEleves.Genre = genre == 1 ? 1 : 0;
  FiltresEleves.Actif = true;
  RemplirRessourcesFiltreEleves(false);
}

void ChoisirFiltreEleves(int32_t item) {
  FiltresEleves.Item = item;
  EtatListeEleves.ItemFiltre = item;
  AppliquerFiltreEleves();
  RafraichirFiltres(true);
}

void AppliquerFiltreEleves() {
  const int32_t item = FiltresEleves.Item;
  if (item < 0 || TableEleves == nullptr) return;
  const uint32_t courant = XiNumeroCourant(TableEleves);
  const bool groupes = FiltresEleves.Genre == 1;
  if (item == 0) {
    AfficherTousLesEleves();
  } else if (item == 1 || item == 2) {
    const bool avec = item == 1;
    MarquerSeulementFiltres([&](uint32_t) {
      const bool dans = groupes ? EleveCourantDansUnGroupe() : EleveCourantAvecClasse();
      // Item 1 keeps students for whom the membership test is true, item 2 those for whom it is
      // false.
      return dans == avec;
    });
  } else if (static_cast<size_t>(item - 3) < RessourcesFiltreEleves.size()) {
    const uint32_t ressource = RessourcesFiltreEleves[static_cast<size_t>(item - 3)];
    // The members are gathered before any marking, because gathering them reads the current record
    // of the same table that the marking loop moves.
    std::set<uint32_t> eleves;
    if (groupes) eleves = ElevesDuGroupeFiltres(ressource);
    else ParcourirElevesDeRessource(kGenreClasse, ressource, &AjouterEleveFiltres, &eleves);
    MarquerSeulementFiltres([&](uint32_t e) { return eleves.count(e) != 0; });
  }
  if (courant != 0) XiAllerA(TableEleves, courant);
}

// Clears the choice only; the marks stay as they are. For example, on classes with item 4, reason
// 2 sets item and kind to -1, while item 1 survives it.
void AnnulerFiltreEleves(int32_t raison) {
  const int32_t item = FiltresEleves.Item;
  bool annuler = false;
  switch (raison) {
    case 1: annuler = item != 0 && item != 2; break;
    case 2: annuler = FiltresEleves.Genre == 1 || (item != 0 && item != 1); break;
    default: annuler = true; break;
  }
  if (annuler) {
    FiltresEleves.Item = -1;
    FiltresEleves.Genre = -1;
    FiltresEleves.Actif = false;
  }
  // GenreFiltre is not touched, so the stored kind outlives a cleared filter.
  EtatListeEleves.ItemFiltre = FiltresEleves.Item;
}

std::string LibelleFiltreEleves() {
  const int32_t item = FiltresEleves.Item;
  const bool groupes = FiltresEleves.Genre == 1;
  // Covers both item 0 and a cleared filter (-1), which share the general caption.
  if (item <= 0) return TraduireCle("EcrListeEleveConstEleves");
  if (item == 1) return TraduireCle(groupes ? "EcrListeEleveTousLesGroupes" : "EcrListeEleveToutesLesClasses");
  if (item == 2) return TraduireCle(groupes ? "EcrListeEleveElevesSansGroupe" : "EcrListeEleveElevesSansClasse");
  const std::string nom =
      static_cast<size_t>(item) < FiltresEleves.Items.size() ? FiltresEleves.Items[static_cast<size_t>(item)] : std::string();
  return TraduireCle(groupes ? "EcrListeEleveConstElevesDuGroupe" : "EcrListeEleveConstElevesDeLaClasse") + " " + nom;
}

void RafraichirApresAppartenances() {
  // The filter is cleared before the refresh, so the list is redrawn with the choice already gone.
  AnnulerFiltreEleves(2);
  RafraichirFiltres(false);
}

}  // namespace velcor::ecrans
