#include "foundation/Noyau.h"

#include "platform/core/PompeMessages.h"
#include "platform/core/Programme.h"

ProcedureCrochet AvantTraiterMessages = nullptr;
ProcedureCrochet ApresTraiterMessages = nullptr;

namespace {
std::string repertoireProgramme;
}

void DebugMessage(std::string_view) {}

const std::string& RepertoireProgramme() {
  if (repertoireProgramme.empty()) {
    const std::string chemin = velcor::platform::CheminProgramme();
    const size_t fin = chemin.rfind('/');
    repertoireProgramme = fin == std::string::npos ? std::string("./") : chemin.substr(0, fin + 1);
  }
  return repertoireProgramme;
}

void TraiterMessages() {
  if (AvantTraiterMessages != nullptr) AvantTraiterMessages();
  velcor::platform::TraiterMessagesEnAttente();
  if (ApresTraiterMessages != nullptr) ApresTraiterMessages();
}

void InitialiserModuleNoyau() {
  AvantTraiterMessages = nullptr;
  ApresTraiterMessages = nullptr;
}

void FinaliserModuleNoyau() { repertoireProgramme.clear(); }
