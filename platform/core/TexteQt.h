#pragma once
// The one crossing between the system's Windows-1252 texts and Qt's QString.

#include <QString>
#include <string>
#include <string_view>

namespace velcor::platform {

QString VersQString(std::string_view texte);
// Characters the code page lacks become '?'.
std::string DepuisQString(const QString& texte);

}  // namespace velcor::platform
