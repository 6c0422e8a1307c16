#pragma once
// The three reference lists that qualify other data, without widgets: the texts of a weighting in
// its ten formats, the typologies' labels (the built-in names translated), and the deletion of a
// chosen set of typologies, weightings or civilities with the one message each asks (every record
// deletable: a question; some in use: a question on the others; none: a refusal).
//
// A weighting counts in units of 1/36000 (36000: an hour counts as an hour). Its simplified fraction
// divides the value and 36000 by 2, 3 and 5 while both are divisible.
//
// Messages go through `controls::OrzMessageDlg`; a test replaces its procedure as it fakes the screen.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"

namespace velcor::ecrans {

// The approximation mark of a decimal weighting (the ellipsis of code page 1252).
inline constexpr char kMarqueApproximation = '\x85';
inline constexpr uint32_t kPonderationMaximale = 360000;
inline constexpr uint8_t kFormatPonderationFraction = 6;
inline constexpr uint8_t kFormatPonderationDecimal = 10;

// The simplified fraction of a weighting value.
void SimplifierPonderation(uint32_t valeur, uint32_t& numerateur, uint32_t& denominateur);
// The text of a weighting value in a format (1 to 10; 0 the default format; others nothing):
// 1 the value, 2 the minutes a weighted hour is worth, 3 hours, minutes, seconds and tenths, 4 hours
// and minutes, 5 value/36000, 6 the simplified fraction (n alone when d is 1), 7 its numerator, 8 its
// denominator, 9 value/36000 with three decimals, 10 as 9 with the mark when not exact.
std::string TexteFormatPonderation(uint32_t valeur, uint8_t format);
// The default format (the course list's display of weightings, kept in the user configuration): 6 or
// 10; a stored 0 reads as 6. Setting it marks the base modified when it changes.
uint8_t FormatPonderationParDefaut();
void FixerFormatPonderationParDefaut(uint8_t format);
// The weighting of a record number in a format; empty when absent, or when `videSiNeutre` and it is
// the one-hour weighting. The current weighting's, the table's position kept.
std::string LibellePonderation(uint32_t numero, uint8_t format, bool videSiNeutre);
std::string LibellePonderationCourante(uint8_t format, bool videSiNeutre);

// The typology labels: a built-in name (compared exactly) gives its translated text, "Aucun" nothing
// with `videSiAucun`; any other its stored name. Empty for a record that does not exist.
std::string LibelleTypologieCourante(bool videSiAucun);
std::string LibelleTypologie(uint32_t numero, bool videSiAucun);
// A translated built-in name (without regard to case) back to its stored name; any other kept.
std::string NormaliserNomTypologie(const std::string& texte);
// Structure 0 nothing, 1 class, 2 parts, 3 option.
std::string TexteStructureTypologie(uint8_t structure);
// A duration in slots as the grid's hours and minutes.
std::string TexteDureeTypologie(int32_t duree);
// The colour of a typology; the button face when it does not exist.
uint32_t CouleurTypologie(uint32_t numero);

// The reference lists.
enum class ListeReference : uint8_t { Typologies = 1, Ponderations = 2, Civilites = 3 };

// The message a deletion shows for `n` chosen records of which `k` can go. `Question`: Yes/No (Yes
// deletes the k); otherwise an information that deletes nothing. `defautChoisi`: a built-in typology
// (or, for weightings, the one-hour weighting last chosen) is among them.
struct MessageSuppressionReference {
  std::string Texte;
  std::string Titre;
  bool Question = false;
};
MessageSuppressionReference PreparerSuppressionReference(ListeReference liste, int32_t n, int32_t k,
                                                         bool defautChoisi);
// Whether a record may be deleted (not in use; typologies: not built in; weightings: not the
// one-hour one).
bool ReferenceSupprimable(ListeReference liste, uint32_t numero);
// The deletion dialogs: ask, then delete the deletable ones on Yes. True when something was deleted.
bool SupprimerTypologiesChoisies(const std::vector<uint32_t>& numeros);
bool SupprimerPonderationsChoisies(const std::vector<uint32_t>& numeros);
bool SupprimerCivilitesChoisies(const std::vector<uint32_t>& numeros);
bool SupprimerReferencesChoisies(ListeReference liste, const std::vector<uint32_t>& numeros);

// What an entry in a reference list did: refused (a message was shown; the chain stays), nothing (an
// empty name), or done (the base marked modified). `Rang` tells where the record went after a change:
// -1 before its former rank, 1 after it, 0 the same or a creation.
struct ResultatReference {
  enum Issue : uint8_t { Rien, Refusee, Faite } Etat = Rien;
  int32_t Mouvement = 0;
};
// The name typed for a typology (0: the creation row). Blanks trimmed; a built-in typology may not be
// renamed; a new one takes the structure of "Aucun" (class when there is none); a name already used,
// or the translated default name once the table holds more than one typology, is refused.
ResultatReference NommerTypologie(uint32_t numero, const std::string& saisie);
// The name typed for a civility (0: the creation row), at most 5 characters; a name used is refused.
ResultatReference NommerCivilite(uint32_t numero, const std::string& saisie);
// A weighting value entered (0: the creation row): the one-hour weighting cannot change; a value
// already in the list is refused; a change recomputes the resources' hour totals.
ResultatReference ValeurPonderationSaisie(uint32_t numero, uint32_t valeur);
// Whether a weighting may be changed at all (the one-hour weighting is refused with its message).
bool PonderationModifiable(uint32_t numero);

// The key's text formatted with the arguments; a text whose directives do not take them is given as
// it stands.
std::string FormaterTexteListes(std::string_view cle, std::initializer_list<platform::ArgumentFormat> arguments);

}  // namespace velcor::ecrans
