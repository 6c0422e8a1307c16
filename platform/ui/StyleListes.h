#pragma once
// The style the owner-drawn lists give their frame and scroll bars. Over the toolkit's Fusion style
// (the one the program gets on every desktop it runs on) the list's frame and the long groove of a
// scroll bar are drawn as Fusion draws them, pixel for pixel, but from what Fusion draws of them
// into a small picture at each paint, spread by plain fills: Fusion strokes the frame and the
// groove's edges pixel by pixel and fills a vertical groove with a gradient row by row, and the
// toolkit hands such long fills to its worker threads and waits for them, at every paint of every
// list. Anything else, and any drawing whose lines do not come out alike (another look, a painter
// that scales, blends or smooths), is left to Fusion itself.

class QStyle;

namespace velcor::platform {

// The style for a list's frame and scroll bars, one for the program (freed with the application);
// nullptr when the application's style is not Fusion: the list keeps the application's.
QStyle* StyleListes();

}  // namespace velcor::platform
