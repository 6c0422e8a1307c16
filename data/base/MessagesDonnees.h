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
