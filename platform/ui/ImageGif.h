#pragma once
// GIF images of pages for the web pages and the e-mails: a picture written as one GIF image into a
// stream, through giflib. A picture of more than 256 colours is reduced to 256 by Qt's quantisation
// (a report page has a few colours and keeps them exactly).

#include <QImage>

#include "platform/core/Flux.h"

namespace velcor::platform {

// Writes the image as a whole GIF file (header, one frame, trailer) at the stream's position.
// Raises EWriteError when the stream or the encoder fails, or for an empty image.
void EcrireImageGif(const QImage& image, TStream& flux);

}  // namespace velcor::platform
