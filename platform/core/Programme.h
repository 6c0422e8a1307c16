#pragma once
// Where the running program lives.

#include <string>

namespace velcor::platform {

// Absolute path of the running program's file (Windows-1252 bytes); empty when unknown.
std::string CheminProgramme();

}  // namespace velcor::platform
