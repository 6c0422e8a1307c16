#pragma once
// The course and subject prints in the program: their screens registered with the print in context
// for the (kind of data, sub-view) they print.

namespace velcor::impcours {

void InstallerImpressionsCours();

}  // namespace velcor::impcours
