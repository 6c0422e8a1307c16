/*
 * Builds the texts shown for the current student and carries out student deletions once the user
 * has agreed. The text routines first check that the students table stands on a record, and those
 * that walk the resource table save its position and restore it on the way out. Labels are
 * collected through callbacks into a local list, then joined. The deletion routines ask first and
 * act after, and the shell reaches two of them through hooks that must be installed beforehand.
 */
#include "screens/common/ServicesEleves.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Collation.h"
#include "shell/FicheGlobales.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Only the 26 unaccented letters are converted, whatever the locale, so the bytes of accented
// letters pass through unchanged.
char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string NomEnCapitales(const std::string& nom) {
  std::string r = nom;
  std::transform(r.begin(), r.end(), r.begin(), Majuscule);
  return r;
}

// The first names with their capitals; `complet`: every first name, a capital after a blank too.
std::string Prenoms(const std::string& prenoms, bool complet) {
  // The short form stops at the first blank whose index is 3 or more: "jean paul" has its blank at
  // index 4 and gives "Jean". A blank at index 2 is kept, so "al amin" gives "Al amin"; the full
  // form gives "Al Amin".
  std::string r;
  for (size_t i = 0; i < prenoms.size(); ++i) {
    const char c = prenoms[i];
    if (!complet && c == ' ' && i >= 3) break;
    const bool capitale = i == 0 || prenoms[i - 1] == '-' || (complet && prenoms[i - 1] == ' ');
    r += capitale ? Majuscule(c) : Minuscule(c);
  }
  return r;
}

// A separator is added only once the result holds something, so leading empty texts leave no
// trace: "", "A" gives "A". An empty text further on still gets its separator.
std::string Joindre(const std::vector<std::string>& textes, const char* separateur) {
  std::string r;
  for (const std::string& t : textes) {
    if (!r.empty()) r += separateur;
    r += t;
  }
  return r;
}

// Both readers dereference the students table, so callers must have checked ElevePresent() first.
std::string NomEleve() { return LireChampCourt(TableEleves->Nom, 25); }
std::string PrenomEleve() { return LireChampCourt(TableEleves->Prenom, 25); }

bool ElevePresent() { return TableEleves != nullptr && XiNumeroCourant(TableEleves) != 0; }

// The labels of the student's parts or options, the resource table on each.
std::vector<std::string> LibellesParties(bool options, bool avecPartition) {
  // The walk takes a plain function and an untyped pointer, so the option and the result list
  // travel together in this structure.
  struct Collecte {
    bool AvecPartition;
    std::vector<std::string> Libelles;
  } c{avecPartition, {}};
  if (!ElevePresent() || TableRessources == nullptr) return c.Libelles;
  auto noter = [](void* d) {
    auto& c = *static_cast<Collecte*>(d);
    c.Libelles.push_back(LibelleGroupeOuPartie(false, c.AvecPartition, false));
    return false;
  };
  // The walk moves the resource table from one record to the next; without this pair the caller
  // would find it on another resource.
  SauverPositionRessources();
  if (options) ParcourirOptionsEleveCourant(noter, &c);
  else ParcourirPartiesEleveCourant(noter, &c);
  RestaurerPositionRessources();
  return c.Libelles;
}

bool AvecPrefixePartition() { return ServicesTextes.ListeClassesAvecPartition(); }

}  // namespace

std::string NomEtPrenom(const std::string& nom, const std::string& prenoms) {
  std::string r = NomEnCapitales(nom);
  if (prenoms.empty()) return r;
  return r + " " + Prenoms(prenoms, false);
}

std::string NomEtPrenoms(const std::string& nom, const std::string& prenoms) {
  std::string r = NomEnCapitales(nom);
  if (prenoms.empty()) return r;
  return r + " " + Prenoms(prenoms, true);
}

std::string NomEtPrenomEleveCourant() { return ElevePresent() ? NomEtPrenom(NomEleve(), PrenomEleve()) : std::string(); }

std::string NomEtPrenomsEleveCourant() {
  return ElevePresent() ? NomEtPrenoms(NomEleve(), PrenomEleve()) : std::string();
}

// Names are gathered in the order of the walk and sorted afterwards. Without a current student or
// a resource table the answer is an empty text.
std::string ListeClassesEleveCourant() {
  std::vector<std::string> noms;
  if (!ElevePresent() || TableRessources == nullptr) return std::string();
  SauverPositionRessources();
  ParcourirClassesEleveCourant(
      [](void* d) {
        static_cast<std::vector<std::string>*>(d)->push_back(NomRessourceCourante());
        return false;
      },
      &noms);
  RestaurerPositionRessources();
  // In name order, as the resource lists sort names (case and accents aside).
  std::stable_sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
    // Names that compare equal here, differing only by case or accents, keep the order in which
    // the walk met them, because the sort is stable.
    return platform::ComparerTexteSansCasse(a, b) < 0;
  });
  return Joindre(noms, ", ");
}

std::string ListePartiesEleveCourant() { return Joindre(LibellesParties(false, AvecPrefixePartition()), ", "); }
std::string ListeOptionsEleveCourant() { return Joindre(LibellesParties(true, AvecPrefixePartition()), ", "); }
std::string ListePartiesEleveCourantEnLignes() { return Joindre(LibellesParties(false, false), "\r\n"); }
std::string ListeOptionsEleveCourantEnLignes() { return Joindre(LibellesParties(true, false), "\r\n"); }

// Works in two passes: the numbers of the groups above each of the student's resources go into a
// set, then each number is looked up to read its name. Positioning the table on the groups
// therefore starts only when the walk is over.
std::string ListeGroupesEleveCourant() {
  if (!ElevePresent() || TableRessources == nullptr) return std::string();
  EnsembleCardinaux groupes;
  EnsembleInitialiser(groupes);
  SauverPositionRessources();
  ParcourirRessourcesEleveCourant(
      [](void* d) {
        ParcourirRessourcesMeres(kGenreGroupe, AjouterRessourceAEnsemble, d);
        return false;
      },
      &groupes);
  // This set puts the names in byte order and holds each one once, so two groups bearing the same
  // name give a single entry.
  std::set<std::string> noms;
  for (int32_t i = 0; i < groupes.Nombre; ++i)
    if (XiAllerA(TableRessources, groupes.Valeurs[i])) noms.insert(NomRessourceCourante());
  RestaurerPositionRessources();
  EnsembleLiberer(groupes);
  return Joindre(std::vector<std::string>(noms.begin(), noms.end()), ", ");
}

std::string EmailEleveCourant() { return ElevePresent() ? LireChampCourt(TableEleves->Email, 60) : std::string(); }

bool SupprimerElevesAvecConfirmation(const EnsembleCardinaux& eleves) {
  if (eleves.Nombre == 0) return false;
  const std::string texte = TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                            TraduireCle(eleves.Nombre == 1 ? "SupAffEleveLEleveSelectionne"
                                                           : "SupAffEleveLesElevesSelectionnes");
  if (controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation,
                              controls::mdbYes | controls::mdbNo) != controls::mrYes)
    return false;
  // The deletion works on its own copy: the caller may pass the remembered selection itself, as
  // SupprimerElevesSelectionnes does, and that set is not the one handed over.
  EnsembleCardinaux copie;
  EnsembleInitialiser(copie);
  for (int32_t i = 0; i < eleves.Nombre; ++i) EnsembleAjouter(eleves.Valeurs[i], copie);
  SupprimerElevesAvecSelection(copie);
  EnsembleLiberer(copie);
  return true;
}

bool AllerAEleveSelectionne(int32_t n) {
  const EnsembleCardinaux& selection = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  if (TableEleves == nullptr || n < 1 || n > selection.Nombre) return false;
  // Ranks in the name index stand in for a sort by name, since the set keeps them ascending. If
  // the selected students have ranks 5, 2 and 9, n = 2 picks rank 5.
  std::set<int32_t> rangs;
  for (int32_t i = 0; i < selection.Nombre; ++i) {
    const int32_t rang = XiRangDuNumero(TableEleves, selection.Valeurs[i], kIndexEleveNomPrenomDate);
    if (rang > 0) rangs.insert(rang);
  }
  // Selected students without a rank in the index were left out above, so n can fit the selection
  // and still exceed the students found.
  if (n > static_cast<int32_t>(rangs.size())) return false;
  return XiPositionner(TableEleves, kIndexEleveNomPrenomDate, *std::next(rangs.begin(), n - 1));
}

bool SupprimerElevesSelectionnes() {
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEleves];
  if (!SupprimerElevesAvecConfirmation(e.ElementsMemorises)) return false;
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
  if (e.Descripteur.Rafraichir) e.Descripteur.Rafraichir(true);
  return true;
}

// Three ways out. Anything but Yes to the first question changes nothing and returns false. Box
// ticked and second question confirmed deletes the students. Box left clear, or second question
// declined, keeps them and only loosens their links; management is still given up and the answer
// is true.
bool AbandonnerGestionEleves() {
  bool supprimer = false;
  if (controls::ConfirmerAvecCaseACocher(TraduireCle("SupEleveAbandonDefinitif"), TraduireCle("SupEleveSupprimerEleves"),
                                         supprimer) != controls::mrYes)
    return false;
  if (supprimer && controls::OrzMessageDlg(true, TraduireCle("SupEleveConfirmersuppressionTousEleves"), std::string(),
                                           controls::GM_Confirmation,
                                           controls::mdbYes | controls::mdbNo) == controls::mrYes) {
    SupprimerTousLesEleves(Reglages.GestionParEleves);
    return true;
  }
  // The students stay: their parts' links no longer bind anyone.
  controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), [] { RendreLiensFacultatifs(); });
  return true;
}

// Until this has run, the shell's two hooks do not lead here. Running it again just assigns the
// same functions.
void InstallerServicesEleves() {
  shell::CrochetsPreferences.ConfirmerArretGestionEleves = &AbandonnerGestionEleves;
  shell::CrochetsListeCourante.SupprimerSelectionEleves = &SupprimerElevesSelectionnes;
}

}  // namespace velcor::ecrans
