#pragma once
// The style the owner-drawn lists give their frame and scroll bars. Over the toolkit's Fusion style
// (the one the program gets on every desktop it runs on) the list's frame and the long groove of a
// vertical scroll bar are drawn as Fusion draws them, pixel for pixel, but from a few rows Fusion
// draws into a small picture at each paint and spread by plain fills: Fusion strokes the frame
// pixel by pixel and fills the groove with a gradient row by row, and the toolkit hands such long
// fills to its worker threads and waits for them, at every paint of every list. Anything else, and
// any drawing whose rows do not come out alike (another look, a painter that scales, blends or
// smooths), is left to Fusion itself.

class QStyle;

namespace velcor::platform {

// The style for a list's frame and scroll bars, one for the program (freed with the application);
// nullptr when the application's style is not Fusion: the list keeps the application's.
QStyle* StyleListes();

}  // namespace velcor::platform
