/*
 * Builds the texts that describe a resource: names, contact details, labels, headcounts and
 * durations. Functions without a resource number read the record under the cursor of
 * TableRessources; those taking one go through Sur, which moves the cursor and puts it back.
 * Subjects, statuses, courses and display settings come through the hooks of ServicesTextes, of
 * which the start routine at the end sets three. Texts of volumes and service done first bring the
 * current resource up to date, then read its fields.
 */
#include "data/tables/TextesRessources.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Lieux.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"

// Shared by the functions below. Apart from the course walk, which NombreJoursPresence tests, the
// hooks are called without a check, so they must be set before a text that uses them is asked for.
ServicesTextesRessourcesType ServicesTextes;
uint8_t DrapeauxImpressionHeuresEnseignants = 7;

namespace {

using SemainesTextesRessources = TMethodesDomaine;

// The table test comes first because asking a missing table for its current record makes no sense.
// The functions below rely on this guard before they touch a field.
bool Present() { return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0; }
TypeRessource& RTextesRessources() { return *TableRessources; }
std::string Court(const uint8_t* champ, int32_t longueur) { return LireChaineCourte(champ, longueur); }
bool EstEnseignant() { return Present() && RTextesRessources().Genre == kGenreEnseignant; }
bool EstPartieTextesRessources() { return Present() && (RTextesRessources().Genre == kGenreTD || RTextesRessources().Genre == kGenreOption); }
// The range test depends on the numeric order of the genre constants: a genre inserted between the
// two bounds would be taken as a group or part.
bool EstGroupeOuPartie() { return Present() && RTextesRessources().Genre >= kGenreGroupe && RTextesRessources().Genre <= kGenreOption; }

std::string Rogner(const std::string& texte) {
  // Blanks alone are trimmed, not tabs. A text made of blanks gives an empty one; " ab " starts at
  // 1 and ends at 2, so two characters are kept.
  const size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return std::string();
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The text of the routine on another record, the cursor kept; empty when the record is missing.
template <typename Routine>
std::string Sur(uint32_t ressource, Routine routine) {
  if (TableRessources == nullptr || ressource == 0) return std::string();
  // The text is built before the cursor is restored, as the routine reads the live record. Calls
  // nest: LibelleGroupeOuPartieDe with the class asked for enters Sur again through
  // TexteClasseDeLaPartie, so saves and restores must stay paired.
  SauverPositionRessources();
  std::string texte = XiAllerA(TableRessources, ressource) ? routine() : std::string();
  RestaurerPositionRessources();
  return texte;
}

std::string Masque(bool masque, const std::string& texte) { return masque ? std::string(texte.size(), '*') : texte; }

// Seconds as a duration: decimal hours and hundredths, or hours, separator and two-digit minutes.
std::string Duree(int64_t secondes, bool decimal, bool large, const std::string& separateur,
                  const std::string& separateurParDefaut) {
  // The decimal form has a comma whatever separator the caller gave; the separator serves the
  // hours and minutes form alone.
  if (decimal) return TCustomTime::SecondesEnTexteMasque(2, ",", secondes, large ? "#0" : "0", "00", "");
  const std::string sep = separateur.empty() ? separateurParDefaut : separateur;
  return TCustomTime::SecondesEnTexteMasque(1, sep, secondes, large ? "#0" : "0", "00", "");
}

// Minutes as a duration; the wide non-decimal form groups the hours by thousands.
std::string DureeMinutes(int64_t minutes, bool decimal, bool large, const std::string& separateur) {
  if (!decimal && large)
    return TCustomTime::SecondesEnTexte("", false, minutes * 60, false, separateur.empty() ? LettreHeure : separateur,
                                        true);
  return Duree(minutes * 60, decimal, large, separateur, LettreHeure);
}

std::string MaxHeures(int32_t creneaux, bool decimal, bool large, const std::string& separateur) {
  // With 4 slots per hour, 10 slots are 10 * 3600 / 4 = 9000 seconds, or 2.5 hours. The bound of 1
  // prevents a division by zero, and the product is made in 64 bits.
  const int64_t parHeure = std::max(1, Geometrie.CreneauxParHeure);
  // The default separator is looked up only when it is used (a list asks for every row).
  const bool parDefaut = !decimal && separateur.empty();
  return Duree(static_cast<int64_t>(creneaux) * 3600 / parHeure, decimal, large, separateur,
               parDefaut ? TraduireCle("SupConstH") : std::string());
}

// Must run before a computed field such as Volume or ServiceRealise is read, since the callers
// take the value straight from the record afterwards. Without an update list the stored values are
// used as they are.
void MettreAJour() {
  if (MiseAJourRessources != nullptr) MettreAJourRessourceCourante(MiseAJourRessources);
}

std::string Nombre(int32_t n) { return std::to_string(n); }

// The subjects of the current resource in the subjects' order, each in the given form.
std::string Matieres(int32_t forme) {
  if (!Present()) return std::string();
  std::vector<uint32_t> matieres;
  // The subjects are gathered first and labelled once the walk is over, because their order is
  // known only after sorting. The callback answers false so that the walk goes on to the end.
  ParcourirMatieresDeRessourceCourante(
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(TableRelationsRessourcesMatieres->Matiere);
        return false;
      },
      &matieres);
  auto rang = [](uint32_t m) {
    return static_cast<int64_t>(ServicesTextes.RangMatiere(m));
  };
  // Ranks are asked from the hook at each comparison; two subjects of equal rank come out in no
  // guaranteed order.
  std::sort(matieres.begin(), matieres.end(), [&](uint32_t a, uint32_t b) { return rang(a) < rang(b); });
  std::string texte;
  for (uint32_t m : matieres) {
    const std::string libelle = ServicesTextes.LibelleMatiere(m, forme);
    if (!texte.empty()) texte += ", ";
    texte += libelle;
  }
  return texte;
}

// The separator depends on the text already gathered, so several walks can append to the same
// string and still be joined by ", ".
bool AjouterIdentifiantEleve(void* donnees) {
  auto& texte = *static_cast<std::string*>(donnees);
  if (!texte.empty()) texte += ", ";
  texte += IdentifiantExterneEleveCourant();
  return false;
}

TypeDomaineHebdomadaire SemainesFiltre() {
  return ServicesTextes.SemainesFiltre();
}

// The texts of steps 1 and 4 of the code-and-label forms: code, blank, separator, blank, text.
std::string AvecCode(const std::string& code, const std::string& texte, const std::string& separateur) {
  if (code.empty()) return texte;
  if (texte.empty()) return code;
  // The code is cut to its field's length. "ANG1", "-" and "Dupont" give "ANG1 - Dupont"; with an
  // empty separator, trimming removes the extra blank and gives "ANG1 Dupont".
  return code.substr(0, kLongueurCode) + " " + Rogner(separateur + " " + texte);
}

}  // namespace

std::string NomRessource(uint32_t ressource) { return Sur(ressource, NomRessourceCourante); }
std::string PrenomRessource() { return Present() ? Court(RTextesRessources().Prenom, kLongueurNom) : std::string(); }
std::string PrenomRessourceDe(uint32_t ressource) { return Sur(ressource, PrenomRessource); }
std::string TexteIdentifiant() {
  if (!Present()) return std::string();
  const std::string id = Court(RTextesRessources().Identifiant, kLongueurIdentifiant);
  // A present resource without an identifier gives one blank, which a caller can tell from the
  // empty text of no resource.
  return id.empty() ? std::string(" ") : id;
}
std::string TexteNomJeuneFille() { return Present() ? Court(RTextesRessources().Enseignant.NomJeuneFille, kLongueurNom) : ""; }
std::string TexteAdresse1() { return Present() ? Court(RTextesRessources().Enseignant.Adresse1, kLongueurAdresse) : ""; }
std::string TexteAdresse2() { return Present() ? Court(RTextesRessources().Enseignant.Adresse2, kLongueurAdresse) : ""; }
std::string TexteCodePostal() { return Present() ? Court(RTextesRessources().Enseignant.CodePostal, kLongueurCodePostal) : ""; }
std::string TexteTelFixe() { return Present() ? Court(RTextesRessources().Enseignant.TelFixe, kLongueurTelephone) : ""; }
std::string TexteTelPortable() { return Present() ? Court(RTextesRessources().Enseignant.TelPortable, kLongueurTelephone) : ""; }
std::string TexteEmail() { return Present() ? Court(RTextesRessources().Enseignant.Email, kLongueurEmail) : ""; }
std::string TexteEmailDe(uint32_t ressource) { return Sur(ressource, TexteEmail); }
std::string TexteEmailMasque(bool masque) { return Masque(masque, TexteEmail()); }
std::string TexteMotDePasse(bool masque) {
  // The mask has one asterisk per character, so an empty password stays empty.
  return Present() ? Masque(masque, Court(RTextesRessources().Enseignant.MotDePasse, kLongueurMotDePasse)) : std::string();
}
std::string TexteDateRessource() {
  return Present() && RTextesRessources().Enseignant.Date > 0 ? velcor::platform::DateCourte(RTextesRessources().Enseignant.Date) : std::string();
}
std::string TexteVille() {
  return Present() && RTextesRessources().Enseignant.Ville != 0 ? LibelleLieu(RTextesRessources().Enseignant.Ville) : std::string();
}
std::string CiviliteRessourceCourante() { return EstEnseignant() ? NomCivilite(RTextesRessources().Enseignant.Civilite) : ""; }
std::string CiviliteRessource(uint32_t ressource) { return Sur(ressource, CiviliteRessourceCourante); }
std::string NomStatutRessourceCourante() {
  if (!EstEnseignant()) return std::string();
  return ServicesTextes.NomStatut(RTextesRessources().Enseignant.Statut);
}
std::string ProprietaireRessourceCourante() {
  return Present() ? Court(RTextesRessources().Proprietaire, kLongueurProprietaire) : std::string();
}

// Appends to what the caller already holds when the current resource is a group or part; otherwise
// it wipes the caller's text, including what was there before.
void TexteCodeGroupeOuPartie(std::string& texte) {
  if (EstGroupeOuPartie())
    texte += Court(RTextesRessources().Code, kLongueurCode);
  else
    texte.clear();
}

std::string TextePartitionDeLaPartie() {
  if (!EstPartieTextesRessources()) return std::string();
  // The partition cursor is shared, so it is saved around the search and the name copied before it
  // is restored. A part without a partition, or with an unnamed one, shows the translated default.
  SauverPositionPartitions();
  std::string nom = AllerAPartitionDeLaPartie(XiNumeroCourant(TableRessources)) ? NomPartitionCourante() : "";
  RestaurerPositionPartitions();
  return nom.empty() ? TraduireCle("SupConstOption1") : nom;
}

std::string TexteClasseDeLaPartie() {
  if (!Present()) return std::string();
  // The attached resource is read from the part's record before Sur moves the cursor; 0 gives an
  // empty text. The three false flags ask for the bare name and keep LibelleGroupeOuPartie from
  // calling back here.
  return Sur(RessourceDeRattachement(), [] { return LibelleGroupeOuPartie(false, false, false); });
}

std::string NomGroupeDeSallesDeLaSalle() {
  if (!Present() || RTextesRessources().Genre != kGenreSalle) return std::string();
  return NomRessource(GroupeDeSallesCourant());
}

double RatioStatutRessource() {
  if (!EstEnseignant()) return 0;
  return ServicesTextes.RatioT2Statut(RTextesRessources().Enseignant.Statut);
}

std::string TexteCalendrierRessource() {
  if (!Present()) return std::string();
  // The key holds an accented letter (CP1252 0xE9), which a hex escape cannot be followed by "f".
  static const std::string kCleDefaut = std::string("SupConstD") + '\xE9' + "faut2";
  // Calendar 1 is shown by a translated text instead of its own name.
  if (RTextesRessources().Classe.Calendrier == 1) return TraduireCle(kCleDefaut);
  return NomCalendrier(RTextesRessources().Classe.Calendrier);
}

std::string SousFamilleRessourceCourante(const int32_t (&rangs)[7]) {
  if (!Present()) return std::string();
  // The kind picks both the family type and the matching entry of rangs: 1 for a teacher, 4 for a
  // room, 2 for everything else.
  const int32_t genre = RTextesRessources().Genre == kGenreEnseignant ? 1 : RTextesRessources().Genre == kGenreSalle ? 4 : 2;
  return ServicesTextes.EnteteSousFamille(genre, rangs[genre]);
}

std::string TexteEffectif() {
  if (!Present()) return std::string();
  const int32_t n = EffectifRessource();
  // A headcount of 0 is left blank here, whereas TexteEffectifAffiche writes "0" for the same
  // value.
  return n == 0 ? std::string() : Nombre(n);
}
std::string TexteEffectifDe(uint32_t ressource) { return Sur(ressource, TexteEffectif); }
std::string TexteEffectifAffiche() { return Present() ? Nombre(EffectifRessource()) : std::string(); }
std::string TexteEffectifSaisi() { return Present() ? Nombre(RTextesRessources().EffectifSaisi) : std::string(); }
std::string TexteEffectifCalcule() { return Present() ? Nombre(RTextesRessources().EffectifCalcule) : std::string(); }
std::string TexteNombreSalles() { return Present() ? Nombre(RTextesRessources().Salle.NombreSalles) : std::string(); }

int32_t NombreJoursPresence() {
  if (!Present() || !ServicesTextes.ParcourirCoursRessource) return 0;
  const TypeDomaineHebdomadaire filtre = SemainesFiltre();
  // One week set per weekday. Merging the courses' weeks counts a day once however many courses it
  // holds: Monday courses in weeks 1..10 and 5..12 make weeks 1..12, so 12 days, and a Tuesday
  // course in weeks 1..3 brings the total to 15, if the filter keeps those weeks.
  TypeDomaineHebdomadaire jours[7] = {};
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  auto ajouter = [&](uint32_t ressource) {
    ServicesTextes.ParcourirCoursRessource(
        ressource, [&](uint32_t place, uint8_t etat, uint8_t genre, const TypeDomaineHebdomadaire& semaines) {
          // Neither the whole course of a split course nor a course failed, to place or in the making.
          if (genre == 0 || etat == 0 || etat == 3 || etat == 4) return;
          const TypeDomaineHebdomadaire communes = semaines & filtre;
          if (communes.EstVide()) return;
          // The place divided by the slots per day gives the weekday: with 20 slots a day, place
          // 45 falls on index 2. The remainder by 7 keeps the index inside the array.
          jours[(place / static_cast<uint32_t>(parJour)) % 7] |= communes;
        });
  };
  ajouter(XiNumeroCourant(TableRessources));
  // A part is also present when its whole class is, so the class's courses go into the same sets
  // and shared days are not counted twice. The first walk must leave the resource cursor in place,
  // because the attachment is read from the current record.
  if (EstPartieTextesRessources())
    if (const uint32_t classe = RessourceDeRattachement()) ajouter(classe);
  int32_t n = 0;
  for (const TypeDomaineHebdomadaire& j : jours) n += SemainesTextesRessources::NombreSemaines(j);
  return n;
}

std::string TexteNombreJoursPresence() { return Present() ? Nombre(NombreJoursPresence()) : std::string(); }

std::string TexteIdentifiantsEleves() {
  std::string texte;
  if (Present()) ParcourirElevesRessourceCourante(RTextesRessources().Genre, AjouterIdentifiantEleve, &texte);
  return texte;
}

std::string TexteIdentifiantsElevesComposantes() {
  std::string texte;
  if (!Present() || RTextesRessources().Genre != kGenreGroupe) return texte;
  ParcourirComposantesDuGroupeCourant(
      [](void* d) {
        // During this walk the current record is the component, so the genre is read again from
        // the table rather than taken from the group. A pupil found in two components is listed
        // twice, as nothing here removes repeats.
        ParcourirElevesRessourceCourante(TableRessources->Genre, AjouterIdentifiantEleve, d);
        return false;
      },
      &texte);
  return texte;
}

std::string TexteMatieresRessource() { return Matieres(0); }
std::string TexteNomsMatieresRessource() { return Matieres(1); }
std::string TexteLibellesMatieresRessource() { return Matieres(2); }
std::string TexteCodesMatieresRessource() { return Matieres(3); }

std::string NomCompletEnseignant(bool avecCivilite, bool avecPrenom) {
  if (!EstEnseignant()) return std::string();
  std::string texte = NomRessourceCourante();
  if (avecPrenom) {
    const std::string prenom = Rogner(Court(RTextesRessources().Prenom, kLongueurNom));
    // The blank is added only between two texts that exist, so a teacher with a first name alone
    // gets no leading blank.
    if (!texte.empty() && !prenom.empty()) texte += " ";
    texte += prenom;
  }
  if (avecCivilite) {
    const std::string civilite = CiviliteRessourceCourante();
    // The title needs a name to stand before: "Mme" and "Durand Anne" give "Mme Durand Anne", but
    // a title alone is dropped.
    if (!civilite.empty() && !texte.empty()) texte = civilite + " " + texte;
  }
  return texte;
}

std::string NomCompletEnseignantDe(uint32_t ressource, bool avecCivilite, bool avecPrenom) {
  return Sur(ressource, [&] { return NomCompletEnseignant(avecCivilite, avecPrenom); });
}

std::string LibelleEnseignant(bool avecCode, bool avecCivilite, bool nomComplet, const std::string& separateur,
                              bool avecPrenom) {
  if (!EstEnseignant()) return std::string();
  const std::string code = avecCode ? Rogner(Court(RTextesRessources().Code, kLongueurCode)) : std::string();
  std::string nom;
  // The name is used when the full form is asked for, or in place of a missing code. With neither
  // the code nor the full form requested, the label is empty.
  if (nomComplet)
    nom = Rogner(NomCompletEnseignant(avecCivilite, avecPrenom));
  else if (avecCode && code.empty())
    nom = Rogner(NomRessourceCourante());
  return AvecCode(code, nom, separateur);
}

std::string LibelleEnseignantDe(uint32_t ressource, bool avecCode, bool avecCivilite, bool nomComplet,
                                const std::string& separateur, bool avecPrenom) {
  return Sur(ressource, [&] { return LibelleEnseignant(avecCode, avecCivilite, nomComplet, separateur, avecPrenom); });
}

std::string LibelleGroupeOuPartie(bool avecCode, bool avecPartition, bool avecClasse) {
  if (!EstGroupeOuPartie()) return std::string();
  const std::string nom = NomRessourceCourante();
  // Without a name there is no label at all, even when a code exists.
  if (nom.empty()) return std::string();
  std::string texte;
  if (avecCode) {
    texte = Court(RTextesRessources().Code, kLongueurCode);
    if (!texte.empty()) texte += " ";
  }
  texte += nom;
  // Each prefix is put in front of the text so far, so the class ends up first: "<3A> <Langues> G1
  // Anglais". The partition is for the kGenreTD genre alone, the class for both genres of parts.
  if (RTextesRessources().Genre == kGenreTD && avecPartition) texte = "<" + TextePartitionDeLaPartie() + "> " + texte;
  if (EstPartieTextesRessources() && avecClasse) texte = "<" + TexteClasseDeLaPartie() + "> " + texte;
  return texte;
}

std::string LibelleGroupeOuPartieDe(uint32_t ressource, bool avecCode, bool avecPartition, bool avecClasse) {
  return Sur(ressource, [&] { return LibelleGroupeOuPartie(avecCode, avecPartition, avecClasse); });
}

namespace {

// Steps shared by the complete labels of classes, parts and rooms.
std::string LibelleComplet(bool avecCode, bool libelleComplet, const std::string& libelleLong,
                           const std::string& separateur, const std::function<std::string()>& libelleCourt) {
  // Reads the current record without a guard; the two callers check the genre first.
  const std::string code = avecCode ? Rogner(Court(RTextesRessources().Code, kLongueurCode)) : std::string();
  std::string texte;
  // The short label is computed on demand, when it is requested or when neither a code nor a long
  // label could fill the text.
  if (libelleComplet || (code.empty() && libelleLong.empty())) texte = Rogner(libelleCourt());
  texte = AvecCode(code, texte, separateur);
  if (libelleLong.empty()) return texte;
  // A long label alone appears without a separator. With code "S12", short label "Labo", long
  // label "Aile nord" and separator "-", the result is "S12 - Labo - Aile nord".
  if (texte.empty()) return libelleLong;
  return Rogner(texte) + " " + separateur + " " + Rogner(libelleLong);
}

}  // namespace

std::string LibelleGroupeOuPartieComplet(bool avecCode, bool libelleComplet, bool avecLibelleClasse,
                                         const std::string& separateur, bool avecPartition, bool avecClasse) {
  if (!EstGroupeOuPartie()) return std::string();
  const std::string libelleLong = avecLibelleClasse ? Rogner(LibelleLongClasseCourante()) : std::string();
  return LibelleComplet(avecCode, libelleComplet, libelleLong, separateur, [&] {
    // A plain class or group has neither partition nor parent class to show. For a part, a prefix
    // needs both the caller's flag and the matching display setting from the hooks.
    if (!EstPartieTextesRessources()) return NomRessourceCourante();
    const bool partition = avecPartition && ServicesTextes.ListeClassesAvecPartition();
    const bool classe = avecClasse && ServicesTextes.ListeClassesAvecClasse();
    return LibelleGroupeOuPartie(false, partition, classe);
  });
}

std::string LibelleSalle(bool avecGroupeDeSalles) {
  if (!Present() || RTextesRessources().Genre != kGenreSalle) return std::string();
  std::string texte = NomRessourceCourante();
  if (texte.empty()) return texte;
  if (avecGroupeDeSalles) {
    // The group's name is read by moving the cursor to the group and back, so the room's own name
    // is copied beforehand.
    const std::string groupe = NomGroupeDeSallesDeLaSalle();
    if (!groupe.empty()) texte += " (" + groupe + ")";
  }
  return texte;
}

std::string LibelleSalleDe(uint32_t ressource, bool avecGroupeDeSalles) {
  return Sur(ressource, [&] { return LibelleSalle(avecGroupeDeSalles); });
}

std::string LibelleSalleComplet(bool avecCode, bool libelleComplet, bool avecLibelleSalle,
                                const std::string& separateur, bool avecGroupeDeSalles) {
  if (!Present() || RTextesRessources().Genre != kGenreSalle) return std::string();
  const std::string libelleLong = avecLibelleSalle ? Rogner(LibelleLongSalleCourante()) : std::string();
  return LibelleComplet(avecCode, libelleComplet, libelleLong, separateur,
                        [&] { return LibelleSalle(avecGroupeDeSalles); });
}

std::string TexteMaxHeuresJour(bool decimal, bool large, const std::string& separateur) {
  return Present() ? MaxHeures(RTextesRessources().MaxHeuresJour, decimal, large, separateur) : std::string();
}

std::string TexteMaxHeuresHebdo(bool decimal, bool large, const std::string& separateur) {
  return Present() ? MaxHeures(RTextesRessources().MaxHeuresHebdo, decimal, large, separateur) : std::string();
}

std::string TexteVolumeRessource(bool decimal, bool large, const std::string& separateur) {
  if (!Present()) return std::string();
  MettreAJour();
  if (RTextesRessources().Genre == kGenreSalle) {
    char texte[32];
    // The same field has two readings: a percentage for a single room, a plain number for a group
    // of several. Fixed widths align the columns, a volume of 7 giving "  7 %" or " 7".
    if (RTextesRessources().Salle.NombreSalles <= 1)
      std::snprintf(texte, sizeof texte, "%3d %%", RTextesRessources().Volume);
    else
      std::snprintf(texte, sizeof texte, "%2d", RTextesRessources().Volume);
    return texte;
  }
  return DureeMinutes(RTextesRessources().Volume, decimal, large, separateur);
}

std::string TexteOccupationPeriodeRessource(bool decimal, bool large, const std::string& separateur) {
  if (!Present() || RTextesRessources().Genre == kGenreSalle) return std::string();
  MettreAJour();
  const TypeRessource& r = RTextesRessources();
  // The base's annual setting decides which of the two volumes is shown, both in minutes. The
  // choice is made after the update, so the reference sees the refreshed record.
  return DureeMinutes(Reglages.ApportProfesseurAnnuel != 0 ? r.VolumeComplementaire : r.Volume, decimal, large, separateur);
}

std::string TexteServiceAnnuel(bool decimal, bool large, const std::string& separateur) {
  if (!Present()) return std::string();
  if (RTextesRessources().Enseignant.QuotiteService == 0) return "-";
  // The service is in hundredths of an hour, 36 seconds each, and half a minute is added: 1800
  // gives 64800 + 30 seconds. A service of 0 was already answered by "-".
  const int64_t secondes = static_cast<int64_t>(RTextesRessources().Enseignant.QuotiteService) * 36 + 30;
  const std::string sep = decimal ? std::string(",") : separateur.empty() ? LettreHeure : separateur;
  return TCustomTime::SecondesEnTexteMasque(decimal ? 2 : 1, sep, secondes, large ? "#0" : "", "", "");
}

std::string TexteServiceRealise(bool decimal, bool large, const std::string& separateur) {
  if (!Present()) return std::string();
  MettreAJour();
  return DureeMinutes(RTextesRessources().Enseignant.ServiceRealise, decimal, large, separateur);
}

std::string TexteEcartRealiseVolume(bool decimal, bool large, const std::string& separateur) {
  if (!Present()) return std::string();
  MettreAJour();
  // Widening before the subtraction keeps the gap from overflowing 32 bits. It is negative when
  // less was done than the volume.
  return DureeMinutes(static_cast<int64_t>(RTextesRessources().Enseignant.ServiceRealise) - RTextesRessources().Volume, decimal, large, separateur);
}

int32_t EcartServiceCentiemes() {
  if (!Present()) return 0;
  MettreAJour();
  const bool hebdomadaire = ServicesTextes.ServiceHebdomadaire();
  const int32_t semaines = SemainesTextesRessources::NombreSemaines(SemainesFiltre());
  // A weekly service over no week owes nothing that can be compared, so the gap is 0 rather than
  // the whole service done.
  if (hebdomadaire && semaines == 0) return 0;
  int64_t du = TCustomTime::CentiemesEnMinutes(RTextesRessources().Enseignant.QuotiteService);
  // A weekly service is multiplied by the number of filtered weeks, an annual one is compared as
  // it stands. For 18.00 h a week over 2 weeks, 2160 minutes are due; 2250 done leave 90 * 100 /
  // 60 = 150, or 1.50 h. The division cuts toward zero.
  if (hebdomadaire) du *= semaines;
  return static_cast<int32_t>((RTextesRessources().Enseignant.ServiceRealise - du) * 100 / 60);
}

std::string TexteEcartService(bool decimal, bool large, const std::string& separateur) {
  if (!Present()) return std::string();
  // Back from hundredths of an hour to seconds: a gap of 150 becomes 5400 seconds, one hour and a
  // half.
  const int64_t secondes = static_cast<int64_t>(EcartServiceCentiemes()) * 36;
  const std::string sep = decimal ? std::string(",") : separateur.empty() ? LettreHeure : separateur;
  return TCustomTime::SecondesEnTexteMasque(decimal ? 2 : 1, sep, secondes, large ? "#0" : "", "", "");
}

double RatioT2DuStatut(const StatutEnseignant& statut) {
  // A T1 of 0 or less would make the division meaningless, so the ratio is 0. For 143500, 84000,
  // 18450 and no flat T2, it is 41050 / 84000, about 0.4887; the conversion to double comes before
  // the division and keeps the fraction.
  if (statut.T1 <= 0) return 0;
  return static_cast<double>(statut.Quotite - statut.T1 - statut.T3 - statut.T2Forfaitaire) / statut.T1;
}

namespace {

// The name of the current resource's sub-family in the family of that rank for the element kind;
// empty when the family or the membership does not exist.
std::string EnteteSousFamilleRessourceCourante(int32_t genreElement, int32_t rangFamille) {
  // The bounds are tested before the kind is narrowed to a byte, where a negative or large value
  // would turn into another kind. The hook takes the kind first, while the label lookup takes the
  // rank first.
  if (!Present() || genreElement < 0 || genreElement >= kNombreGenresFamille) return std::string();
  return LibelleSousFamilleElement(rangFamille, static_cast<uint8_t>(genreElement));
}

}  // namespace

// Must run before the T2 ratio, sub-family or service gap texts are used. A status that cannot be
// read gives a ratio of 0.
void InitialiserModuleTextesRessources() {
  ServicesTextes.RatioT2Statut = [](uint32_t statut) {
    StatutEnseignant valeurs;
    return LireStatut(statut, valeurs) ? RatioT2DuStatut(valeurs) : 0.0;
  };
  // What the data floor itself holds: the families and the base's setting of the contribution.
  ServicesTextes.EnteteSousFamille = EnteteSousFamilleRessourceCourante;
  // The setting is read at each call, so a change made to the base later is followed without
  // starting the unit again.
  ServicesTextes.ServiceHebdomadaire = [] { return Reglages.ApportProfesseurAnnuel == 0; };
}

// Clears just the three hooks set by the start routine; the others are left to whoever assigned
// them.
void FinaliserModuleTextesRessources() {
  ServicesTextes.RatioT2Statut = nullptr;
  ServicesTextes.EnteteSousFamille = nullptr;
  ServicesTextes.ServiceHebdomadaire = nullptr;
}
