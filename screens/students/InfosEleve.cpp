/*
 * Reads and changes the record of the student shown, for a form that handles texts, list items and
 * result codes. Each access places the students table on that student through SurEleveAffiche,
 * which puts the former position back on leaving. A change first passes EleveModifiable, then goes
 * to the setter of its field, whose answer becomes a ResultatEleve. Drop-down lists trade 1-based
 * items for record numbers, 0 meaning none on both sides. LignesPartiesEleve gathers the student's
 * parts or options and sorts them under class headings.
 */
#include "screens/students/InfosEleve.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <QDate>

#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Partitions.h"
#include "data/tables/Pays.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/common/ServicesEleves.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

std::string RognerInfosEleve(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t");
  // A text of spaces and tabs alone gives an empty string, which ModifierChampEleve relies on to
  // reject a blank name.
  if (debut == std::string::npos) return {};
  const auto fin = s.find_last_not_of(" \t");
  return s.substr(debut, fin - debut + 1);
}

// The places by label, the countries by nationality, the modes by name.
void* TableListeEleve(ListeDeroulanteEleve liste) {
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance:
    case ListeDeroulanteEleve::Ville: return TableLieux;
    case ListeDeroulanteEleve::Nationalite: return TablePays;
    case ListeDeroulanteEleve::ModaliteAdmission: return TableModalites;
  }
  return nullptr;
}

// Goes with TableListeEleve: the number is an index of the table chosen there, so the two switches
// must change together. The index also fixes the order of the items shown.
int32_t IndexListeEleve(ListeDeroulanteEleve liste) {
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance:
    case ListeDeroulanteEleve::Ville: return 3;
    case ListeDeroulanteEleve::Nationalite: return 4;
    case ListeDeroulanteEleve::ModaliteAdmission: return 2;
  }
  return 1;
}

// An item number is a position in this vector plus one. The vector is rebuilt at each call, so a
// number kept by a caller is good only while the table's content and order stay the same.
std::vector<uint32_t> ElementsListeEleve(ListeDeroulanteEleve liste) {
  std::vector<uint32_t> v;
  void* t = TableListeEleve(liste);
  if (t == nullptr) return v;
  XiSauverPosition(t);
  const int32_t index = IndexListeEleve(liste);
  for (bool ok = XiPremier(t, index); ok; ok = XiSuivant(t, index)) v.push_back(XiNumeroCourant(t));
  XiRestaurerPosition(t);
  return v;
}

// The students table on the shown student for the time of a change or a reading.
class SurEleveAffiche {
 public:
  SurEleveAffiche() {
    if (TableEleves == nullptr) return;
    XiSauverPosition(TableEleves);
    // Kept apart from ok_ because the position has been saved even when the move to the student
    // fails, and the destructor must then still restore it.
    sauve_ = true;
    ok_ = AllerAEleveAffiche();
  }
  ~SurEleveAffiche() {
    if (sauve_) XiRestaurerPosition(TableEleves);
  }
  // A copy would restore a second time a position that was saved once.
  SurEleveAffiche(const SurEleveAffiche&) = delete;
  SurEleveAffiche& operator=(const SurEleveAffiche&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool sauve_ = false;
  bool ok_ = false;
};

ResultatEleve ResultatSetterEleve(bool ok) { return ok ? ResultatEleve::Fait : ResultatEleve::Refuse; }

// Another student than the current one has this national number.
bool NumeroNationalPrisEleve(const std::string& numero) {
  // Taken before the search moves the table, to tell the student being edited from the others. The
  // caller must therefore already be on that student.
  const uint32_t courant = XiNumeroCourant(TableEleves);
  bool pris = false;
  XiSauverPosition(TableEleves);
  // The table's own field serves as the search key, so the record in memory is altered until the
  // position is put back.
  texte_court::Ecrire(TableEleves->NumeroNational, 16, numero);
  XiChercher(TableEleves, kIndexEleveNumeroNational);
  // The first match may be the edited student itself, so the walk continues through equal numbers.
  // If students 7 and 12 share the number and 7 is being edited, 7 is passed over and 12 makes it
  // taken. The first different number ends the walk.
  for (bool ok = StatutXi == XiTrouve; ok && !pris; ok = XiSuivant(TableEleves, kIndexEleveNumeroNational)) {
    if (texte_court::Lire(TableEleves->NumeroNational, 16) != numero) break;
    pris = XiNumeroCourant(TableEleves) != courant;
  }
  XiRestaurerPosition(TableEleves);
  return pris;
}

using CleClasseInfosEleve = std::tuple<uint32_t, std::string, uint32_t>;

// Sorts by order number, then name, then record number. The last makes keys of different resources
// differ even when order and name are equal. An unreachable resource gets order 0 and no name,
// which puts it at the front. The resources table is moved and not put back here.
CleClasseInfosEleve CleRessourceInfosEleve(uint32_t ressource) {
  if (!XiAllerA(TableRessources, ressource)) return {0, std::string(), ressource};
  return {TableRessources->Ordre, NomRessourceCourante(), ressource};
}

}  // namespace

// ModifierChampEleve cuts the typed text to this length. It is not always the length of the stored
// field: the national number is cut at 13 but read over 16.
int32_t LongueurChampEleve(ChampEleve champ) {
  switch (champ) {
    case ChampEleve::Nom:
    case ChampEleve::NomJeuneFille:
    case ChampEleve::Prenoms: return 25;
    case ChampEleve::NumeroNational: return 13;
    case ChampEleve::Email:
    case ChampEleve::Adresse1:
    case ChampEleve::Adresse2:
    case ChampEleve::Cursus: return 60;
    case ChampEleve::CodePostal: return 5;
    case ChampEleve::Telephone:
    case ChampEleve::TelephonePortable: return 20;
    case ChampEleve::DateNaissance: return 10;
  }
  return 0;
}

TDateTime AujourdhuiEleve() {
  // The whole part of a TDateTime is the day and the fraction the time, so rounding down leaves
  // the date alone.
  return std::floor(DateDuJour());
}

bool AllerAEleveAffiche() { return AllerAEleveSelectionne(1); }

uint32_t EleveAffiche() {
  SurEleveAffiche sur;
  // The number is read before the destructor of sur moves the table back, so it is the shown
  // student's and not that of the former position.
  return sur.Ok() ? XiNumeroCourant(TableEleves) : 0;
}

bool EleveModifiable() {
  // Asked before a change takes its own SurEleveAffiche; the one used inside EleveAffiche has
  // already been released by then.
  return EleveAffiche() != 0 && reseau::ModeAccesCourant != reseau::ModeConsultation && reseau::DroitModifierEleves();
}

std::string TexteChampEleve(ChampEleve champ) {
  SurEleveAffiche sur;
  if (!sur.Ok()) return std::string();
  // Refers to the table's current record, so it holds only while sur keeps the table there; the
  // text is copied into v before that ends.
  const TypeEleve& e = *TableEleves;
  std::string v;
  switch (champ) {
    case ChampEleve::Nom: v = texte_court::Lire(e.Nom, 25); break;
    case ChampEleve::NomJeuneFille: v = texte_court::Lire(e.NomJeuneFille, 25); break;
    case ChampEleve::Prenoms: v = texte_court::Lire(e.Prenom, 25); break;
    case ChampEleve::NumeroNational: v = texte_court::Lire(e.NumeroNational, 16); break;
    case ChampEleve::Email: v = texte_court::Lire(e.Email, 60); break;
    case ChampEleve::Adresse1: v = texte_court::Lire(e.Adresse1, 60); break;
    case ChampEleve::Adresse2: v = texte_court::Lire(e.Adresse2, 60); break;
    case ChampEleve::CodePostal: v = texte_court::Lire(e.CodePostal, 5); break;
    case ChampEleve::Telephone: v = texte_court::Lire(e.TelFixe, 20); break;
    case ChampEleve::TelephonePortable: v = texte_court::Lire(e.TelPortable, 20); break;
    case ChampEleve::Cursus: v = texte_court::Lire(e.Cursus, 60); break;
    case ChampEleve::DateNaissance:
      // Zero or less means no birth date, and the result is then empty, without the leading space
      // added below.
      if (e.DateNaissance <= 0) return std::string();
      v = platform::DateCourte(e.DateNaissance);
      break;
  }
  // Every field read gets one leading space: an empty field gives " ", whereas an empty string
  // means no student or no birth date.
  return " " + v;
}

ResultatEleve ModifierChampEleve(ChampEleve champ, const std::string& saisi) {
  if (!EleveModifiable()) return ResultatEleve::Ignore;
  // The cut comes before the trimming, so leading spaces use up length: three spaces and 24
  // letters become 25 characters, then a name of 22 letters.
  std::string texte = saisi.substr(0, static_cast<size_t>(LongueurChampEleve(champ)));
  if (champ == ChampEleve::Nom) {
    texte = RognerInfosEleve(texte);
    // A student's name cannot be emptied from here, while the other texts are passed on even when
    // empty.
    if (texte.empty()) return ResultatEleve::Ignore;
  }
  SurEleveAffiche sur;
  if (!sur.Ok()) return ResultatEleve::Ignore;
  switch (champ) {
    case ChampEleve::Nom: return ResultatSetterEleve(ModifierNomEleve(texte));
    case ChampEleve::NomJeuneFille: return ResultatSetterEleve(ModifierNomJeuneFilleEleve(texte));
    case ChampEleve::Prenoms: return ResultatSetterEleve(ModifierPrenomEleve(texte));
    case ChampEleve::NumeroNational:
      // An empty number skips the search, so any number of students may have none. The check needs
      // the table on the shown student, which sur has ensured.
      if (!texte.empty() && NumeroNationalPrisEleve(texte)) return ResultatEleve::NumeroExistant;
      return ResultatSetterEleve(ModifierNumeroNationalEleve(texte));
    case ChampEleve::Email: return ResultatSetterEleve(ModifierEmailEleve(texte));
    case ChampEleve::Adresse1: return ResultatSetterEleve(ModifierAdresse1Eleve(texte));
    case ChampEleve::Adresse2: return ResultatSetterEleve(ModifierAdresse2Eleve(texte));
    case ChampEleve::CodePostal: return ResultatSetterEleve(ModifierCodePostalEleve(texte));
    case ChampEleve::Telephone: return ResultatSetterEleve(ModifierTelFixeEleve(texte));
    case ChampEleve::TelephonePortable: return ResultatSetterEleve(ModifierTelPortableEleve(texte));
    case ChampEleve::Cursus: return ResultatSetterEleve(ModifierCursusEleve(texte));
    // Birth dates do not come through as text; ModifierDateNaissanceAffichee takes them as dates.
    case ChampEleve::DateNaissance: return ResultatEleve::Ignore;
  }
  return ResultatEleve::Ignore;
}

ResultatEleve ModifierDateNaissanceAffichee(TDateTime date, TDateTime aujourdhui) {
  if (!EleveModifiable()) return ResultatEleve::Ignore;
  // Both sides are compared as whole days. With today at 45000.6, an entry of 45000.3 becomes
  // 45000 and then 0, while 45001.2 becomes 45001 and is refused. A today of 0 or less turns the
  // refusal off.
  date = std::floor(date);
  // A birth date after today is refused, as in the student list.
  if (aujourdhui > 0 && date > std::floor(aujourdhui)) return ResultatEleve::DateFuture;
  // Today's date stands for "no birth date": the entry starts there when there is none.
  if (date == std::floor(aujourdhui)) date = 0;
  SurEleveAffiche sur;
  if (!sur.Ok()) return ResultatEleve::Ignore;
  // Compared after today has been turned into 0, so confirming the proposed date for a student
  // stored with 0 calls no setter.
  if (date == TableEleves->DateNaissance) return ResultatEleve::Ignore;
  return ResultatSetterEleve(ModifierDateNaissanceEleve(date));
}

ResultatEleve ChoisirSexeEleve(uint8_t sexe) {
  if (!EleveModifiable()) return ResultatEleve::Ignore;
  SurEleveAffiche sur;
  // Any value other than 1 is sent as 0.
  return sur.Ok() ? ResultatSetterEleve(ModifierSexeEleve(sexe == 1 ? 1 : 0)) : ResultatEleve::Ignore;
}

ResultatEleve ChoisirRedoublantEleve(bool redoublant) {
  if (!EleveModifiable()) return ResultatEleve::Ignore;
  SurEleveAffiche sur;
  return sur.Ok() ? ResultatSetterEleve(ModifierRedoublantEleve(redoublant)) : ResultatEleve::Ignore;
}

uint8_t SexeEleveAffiche() {
  SurEleveAffiche sur;
  return sur.Ok() ? TableEleves->Sexe : 0;
}

bool RedoublantEleveAffiche() {
  SurEleveAffiche sur;
  return sur.Ok() && TableEleves->Redoublant != 0;
}

std::vector<std::string> ItemsListeEleve(ListeDeroulanteEleve liste) {
  std::vector<std::string> items;
  // The texts follow the order of ElementsListeEleve, so the text at index i belongs to item i +
  // 1, as ElementItemEleve expects.
  for (uint32_t e : ElementsListeEleve(liste)) {
    switch (liste) {
      case ListeDeroulanteEleve::LieuNaissance:
      case ListeDeroulanteEleve::Ville: items.push_back(LibelleLieu(e)); break;
      case ListeDeroulanteEleve::Nationalite: items.push_back(NationalitePays(e)); break;
      case ListeDeroulanteEleve::ModaliteAdmission: items.push_back(NomModalite(e)); break;
    }
  }
  return items;
}

uint32_t ElementItemEleve(ListeDeroulanteEleve liste, int32_t item) {
  // Item 0 is the empty choice. In a list of three elements, item 2 gives v[1], and items 0 and 4
  // both give 0.
  if (item < 1) return 0;
  const std::vector<uint32_t> v = ElementsListeEleve(liste);
  return item <= static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(item - 1)] : 0;
}

int32_t ItemElementEleve(ListeDeroulanteEleve liste, uint32_t element) {
  if (element == 0) return 0;
  const std::vector<uint32_t> v = ElementsListeEleve(liste);
  const auto it = std::find(v.begin(), v.end(), element);
  // The inverse of ElementItemEleve; a record no longer in the list shows as item 0.
  return it == v.end() ? 0 : static_cast<int32_t>(it - v.begin()) + 1;
}

uint32_t ElementEleveAffiche(ListeDeroulanteEleve liste) {
  SurEleveAffiche sur;
  if (!sur.Ok()) return 0;
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance: return TableEleves->LieuNaissance;
    case ListeDeroulanteEleve::Ville: return TableEleves->Ville;
    case ListeDeroulanteEleve::Nationalite: return TableEleves->Pays;
    case ListeDeroulanteEleve::ModaliteAdmission: return TableEleves->ModaliteAdmission;
  }
  return 0;
}

ResultatEleve ChoisirElementEleve(ListeDeroulanteEleve liste, uint32_t element) {
  if (!EleveModifiable()) return ResultatEleve::Ignore;
  SurEleveAffiche sur;
  if (!sur.Ok()) return ResultatEleve::Ignore;
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance: return ResultatSetterEleve(ModifierLieuNaissanceEleve(element));
    case ListeDeroulanteEleve::Ville: return ResultatSetterEleve(ModifierVilleEleve(element));
    case ListeDeroulanteEleve::Nationalite: return ResultatSetterEleve(ModifierPaysEleve(element));
    case ListeDeroulanteEleve::ModaliteAdmission: return ResultatSetterEleve(ModifierModaliteAdmissionEleve(element));
  }
  return ResultatEleve::Ignore;
}

ResultatEleve ChoisirItemEleve(ListeDeroulanteEleve liste, int32_t item) {
  // Only negative items are ignored. Item 0 becomes element 0 and still reaches the setter.
  if (item < 0) return ResultatEleve::Ignore;
  return ChoisirElementEleve(liste, ElementItemEleve(liste, item));
}

std::vector<LignePartieEleve> LignesPartiesEleve(bool options) {
  std::vector<LignePartieEleve> lignes;
  // Held to the end of the function, because the walks over options and parts start from the
  // current student.
  SurEleveAffiche sur;
  if (!sur.Ok() || TableRessources == nullptr || TablePartitions == nullptr) return lignes;
  struct Collecte {
    std::vector<uint32_t> Parties;
  } collecte;
  const auto ajouter = [](void* d) {
    // Only the numbers are noted during the walk; names and partitions are read later, when moving
    // the resources table can no longer disturb it.
    static_cast<Collecte*>(d)->Parties.push_back(XiNumeroCourant(TableRessources));
    return false;
  };
  if (options) ParcourirOptionsEleveCourant(ajouter, &collecte);
  else ParcourirPartiesEleveCourant(ajouter, &collecte);
  // Saved after the early return above, so each save meets its restore at the end of the function.
  SauverPositionRessources();
  XiSauverPosition(TablePartitions);
  // (class key, part key, part) sorted; a class's heading once, before its first part.
  std::vector<std::tuple<CleClasseInfosEleve, CleClasseInfosEleve, std::string, uint32_t>> parties;
  for (uint32_t p : collecte.Parties) {
    const uint32_t partition = PartitionDeRessource(p);
    // A part whose partition is 0 or cannot be reached keeps class 0 and an empty partition name,
    // and is still listed.
    uint32_t classe = 0;
    std::string nomPartition;
    if (partition != 0 && XiAllerA(TablePartitions, partition)) {
      classe = TablePartitions->Classe;
      nomPartition = texte_court::Lire(TablePartitions->Nom, kLongueurNom);
    }
    const CleClasseInfosEleve cleClasse = CleRessourceInfosEleve(classe);
    const CleClasseInfosEleve clePartie = CleRessourceInfosEleve(p);
    // Options show their name alone, parts also their partition: a part "A" of partition "TD"
    // reads "  <TD> A".
    const std::string texte = options ? "  " + std::get<1>(clePartie)
                                      : "  <" + nomPartition + "> " + std::get<1>(clePartie);
    parties.emplace_back(cleClasse, clePartie, texte, classe);
  }
  // The class key leads and ends with the class's record number, so the parts of one class stay
  // together even if another class has the same order and name. The single heading per class
  // depends on this.
  std::sort(parties.begin(), parties.end());
  uint32_t classeCourante = 0;
  bool premiere = true;
  for (const auto& [cleClasse, clePartie, texte, classe] : parties) {
    // The flag is needed because classeCourante starts at 0, which is also the class of a part
    // without a partition; without it that group would lose its heading. Two parts of one class
    // and one of another give five lines.
    if (premiere || classe != classeCourante) {
      lignes.push_back({2, classe, std::get<1>(cleClasse)});
      classeCourante = classe;
      premiere = false;
    }
    // The first value tells the kinds of line apart: 2 for a heading, 3 for a part, 4 for an
    // option. The second is the part's own record number, taken from its sort key.
    lignes.push_back({static_cast<uint8_t>(options ? 4 : 3), std::get<2>(clePartie), texte});
  }
  XiRestaurerPosition(TablePartitions);
  RestaurerPositionRessources();
  return lignes;
}

}  // namespace velcor::ecrans
