#pragma once
// What the users administration screens share: the pictures their lists draw (a tick, a red
// padlock, a profile's mark; drawn here rather than read from files), a title band in a Windows
// colour value, texts by key, and the message box's information and Yes/No question.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace velcor::ecrans {

QPixmap ImageCoche();
QPixmap ImageCadenasRouge();
QPixmap ImageRessource();

QColor CouleurWindows(uint32_t valeur);
// The light grey of cells the administering user may not change.
inline constexpr uint32_t kCouleurCelluleGrisee = 14803425;
// A title band: bold white text on the colour.
QLabel* BandeauTitre(const std::string& texte, uint32_t couleur, QWidget* parent);

// Puts a form's main panel into a host panel, where it follows the host's size, and calls
// `placer` each time its own size changes; `Rendre` gives it back to its form.
void Heberger(QWidget* panel, QWidget* hote, std::function<void()> placer);
void Rendre(QWidget* panel, QWidget* forme);

std::string Cle(const char* cle);
QString CleQ(const char* cle);
QString VersQ(const std::string& texte);
void InformationAdmin(const std::string& texte, const std::string& titre = std::string());
bool QuestionAdmin(const std::string& texte);

}  // namespace velcor::ecrans
