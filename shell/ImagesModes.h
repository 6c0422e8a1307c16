#pragma once
// The pictures of the display-mode buttons of the page hosts (25 x 25 buttons): the program's
// picture of that name when it carries one, otherwise a small drawing of the view (lines for a
// list, cells for a grid, bars for a planning, ...), so each button can be told from the others.

#include <QImage>
#include <string_view>

namespace velcor::shell {

QImage ImageModeAffichage(std::string_view nom);

}  // namespace velcor::shell
