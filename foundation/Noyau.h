#pragma once
// Three routines nearly every unit reaches: the sink of the units' start and end texts,
// the folder of the running program, and the message-pump step that long operations call
// from their loops so that the windows stay responsive.

#include <string>
#include <string_view>

// Receives "Initialisation du module X." and "Finalisation du module X."; does nothing
// with them. The one place where a build could log them.
void DebugMessage(std::string_view texte);

// Folder of the running program, absolute, ending with '/'; computed on the first call.
const std::string& RepertoireProgramme();

// Routines called before and after each message-pump step; both absent at start-up.
using ProcedureCrochet = void (*)();
extern ProcedureCrochet AvantTraiterMessages;
extern ProcedureCrochet ApresTraiterMessages;

// Calls the before-hook, handles every waiting message, calls the after-hook. Message
// handlers run during the call, so the caller's state must tolerate them.
void TraiterMessages();

void InitialiserModuleNoyau();
void FinaliserModuleNoyau();
