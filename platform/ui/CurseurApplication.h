#pragma once
// The class library's screen cursor (the one the whole application shows while it is set): a number
// of the screen's cursor table. crDefault gives every window its own cursor back.

namespace velcor::platform {

void FixerCurseurApplication(int numero);
int CurseurApplication();

}  // namespace velcor::platform
