#pragma once
// Named pictures of the program, compiled in with Qt's resource system under ":/ressources/".
// A name is looked up with the extensions .png, .bmp, .jpg and as given; a missing or unreadable
// picture is never an error: the caller receives a 2 × 2 picture, as the controls expect.

#include <QImage>
#include <QString>
#include <string_view>

class QAbstractButton;

namespace velcor::platform {

QImage ChargerImageNommee(std::string_view nom);
// The same picture loaded once and kept for the run (painters that draw it on every cell).
const QImage& ImageNommeeGardee(std::string_view nom);
bool ImageNommeeExiste(std::string_view nom);
// The button shows the named picture, or the text `repli` when the program has no such picture.
void ImageOuTexteBouton(QAbstractButton& bouton, std::string_view nom, const QString& repli);

}  // namespace velcor::platform
