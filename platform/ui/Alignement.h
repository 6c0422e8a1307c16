#pragma once
// Child alignment as the class library lays out forms: each child may be aligned to the top, bottom,
// left or right of its parent's zone or fill what is left. Children of one kind are taken in the
// order they were created; tops and bottoms take the full width, lefts and rights what remains.

#include <QRect>
#include <QWidget>

namespace velcor::platform {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

void FixerAlignement(QWidget* enfant, TAlign alignement);
TAlign AlignementDe(const QWidget* enfant);

// Lays the visible aligned children of `parent` out in `zone` (parent coordinates).
void AlignerControles(QWidget* parent, const QRect& zone);

}  // namespace velcor::platform
