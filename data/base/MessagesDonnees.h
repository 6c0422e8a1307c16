#pragma once
// The message box as the data units use it (confirmations of deletions, information after a change),
// a hook that the program fills with the control library's message box. Kinds and button sets are the
// message box's: kind 0 information or confirmation, 1 confirmation; buttons 1 Yes, 2 No, 8 Ok.
// Answers the modal result (6 for Yes); with nothing installed, nothing is shown and the answer is 0.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

inline constexpr uint8_t kGenreMessageInformationOuConfirmation = 0;
inline constexpr uint8_t kGenreMessageConfirmation = 1;
inline constexpr uint8_t kBoutonsOuiNon = 1 | 2;
inline constexpr uint8_t kBoutonsOk = 8;
inline constexpr int32_t kResultatOui = 6;

extern TCrochet<int32_t(const std::string& texte, uint8_t genre, uint8_t boutons)> MessageDlgDonnees;

int32_t MessageDonnees(const std::string& texte, uint8_t genre, uint8_t boutons);

// The question asked before deleting the n elements of a selection of which `utilises` are in use,
// from the element kind's own keys joined to the common ones:
//  - none in use: "Voulez-vous supprimer" + Selection1 (n = 1) or SelectionN;
//  - some: UnSur (one in use) or "u " + PlusieursSur, then "n", "est utilisé(e) !" or
//    "sont utilisé(e)s !", a line break and "Voulez-vous supprimer les autres ?";
//  - all: "Suppression impossible :", a line break and Utilise1 (n = 1) or UtilisesN; only informs.
struct ClesSuppression {
  const char* Selection1;
  const char* SelectionN;
  const char* UnSur;
  const char* PlusieursSur;
  const char* Utilise1;
  const char* UtilisesN;
  bool Feminin;
};
struct QuestionSuppression {
  std::string Texte;  // empty for an empty selection
  bool Question = false;  // Yes/No; otherwise an information (OK)
};
QuestionSuppression PreparerQuestionSuppression(int32_t n, int32_t utilises, const ClesSuppression& cles);
// Shows that question; true only when it was one and the user answered Yes.
bool PoserQuestionSuppression(int32_t n, int32_t utilises, const ClesSuppression& cles);
