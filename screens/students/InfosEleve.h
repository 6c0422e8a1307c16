#pragma once
// What the identity and schooling sheets of a student do, without a widget: the student they show
// (the first selected one in name order), his fields as shown, and each change through its setter
// of the students table. A change needs a shown student, the right to modify students and a mode
// other than consultation; it is made on the first selected student.
//
// The surname is trimmed and an empty one changes nothing; a national number another student
// already has is refused before anything is sent; today's date stands for "no birth date", and a
// birth date after today is refused, as the student list refuses it. The drop-down lists hold an
// empty first item (none), then every place by name, every country by nationality or every
// admission mode by name.
//
// The schooling sheet's two lists: the student's parts (or options), each under a heading row of
// its class, classes in the resources' display order (order number, then name), parts in it too.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"

namespace velcor::ecrans {

enum class ChampEleve : uint8_t {
  Nom, NomJeuneFille, Prenoms, DateNaissance, NumeroNational, Email, Adresse1, Adresse2, CodePostal, Telephone,
  TelephonePortable, Cursus
};
int32_t LongueurChampEleve(ChampEleve champ);

// Done; refused by the setter (the beep and "EcrAffInfosEleveIdentEleveExisteDeja"); a national
// number already taken; a birth date after today; not tried (no student, no right, an empty
// surname).
enum class ResultatEleve : uint8_t { Fait, Refuse, NumeroExistant, DateFuture, Ignore };

// Today, as the base's clock gives it (a whole day).
TDateTime AujourdhuiEleve();

// The students table on the first selected student in name order; false without one.
bool AllerAEleveAffiche();
uint32_t EleveAffiche();
bool EleveModifiable();

// A field of the shown student as the sheet shows it: a blank in front; the birth date only when set.
std::string TexteChampEleve(ChampEleve champ);
ResultatEleve ModifierChampEleve(ChampEleve champ, const std::string& texte);
ResultatEleve ModifierDateNaissanceAffichee(TDateTime date, TDateTime aujourdhui);
ResultatEleve ChoisirSexeEleve(uint8_t sexe);
ResultatEleve ChoisirRedoublantEleve(bool redoublant);
uint8_t SexeEleveAffiche();
bool RedoublantEleveAffiche();

// The drop-down lists.
enum class ListeDeroulanteEleve : uint8_t { LieuNaissance, Ville, Nationalite, ModaliteAdmission };
// The items after the empty first one.
std::vector<std::string> ItemsListeEleve(ListeDeroulanteEleve liste);
// The record of an item (0 for item 0 or past the end) and the item of a record (0 for none).
uint32_t ElementItemEleve(ListeDeroulanteEleve liste, int32_t item);
int32_t ItemElementEleve(ListeDeroulanteEleve liste, uint32_t element);
// The shown student's value, and a new one (item 0: none).
uint32_t ElementEleveAffiche(ListeDeroulanteEleve liste);
ResultatEleve ChoisirItemEleve(ListeDeroulanteEleve liste, int32_t item);
// The record a reference list validated, given to the shown student.
ResultatEleve ChoisirElementEleve(ListeDeroulanteEleve liste, uint32_t element);

// A row of the parts or options list: 2 a class heading, 3 a part, 4 an option.
struct LignePartieEleve {
  uint8_t Genre = 0;
  uint32_t Ressource = 0;
  std::string Texte;
};
// The shown student's parts (`options` false) or options, under their classes.
std::vector<LignePartieEleve> LignesPartiesEleve(bool options);

}  // namespace velcor::ecrans
