/*
 * Converts a picture to an indexed image, then feeds its palette and rows to giflib, whose output
 * callback writes into the caller's TStream. Errors inside the callback become giflib error codes,
 * and these are raised as EWriteError only after the encoder has been closed.
 */
#include "platform/ui/ImageGif.h"

#include <gif_lib.h>

#include <string>
#include <vector>

namespace velcor::platform {

namespace {

int EcrireDansFlux(GifFileType* gif, const GifByteType* octets, int nombre) {
  auto* flux = static_cast<TStream*>(gif->UserData);
  // An exception must not unwind through giflib's C frames, so it is stopped here.
  try {
    return static_cast<int>(flux->Write(octets, nombre));
  } catch (...) {
    return 0;  // the encoder reports the short write, which raises below
  }
}

// The smallest power of two from 2 up that holds the colours (a GIF colour table's size).
int TailleTable(int couleurs) {
  // 5 colours give 8, 256 give 256, and 0 or 1 still give 2.
  int taille = 2;
  while (taille < couleurs) taille *= 2;
  return taille;
}

[[noreturn]] void Echec(int code) { throw EWriteError(std::string(kTexteErreurEcritureFlux) + " (GIF : " + GifErrorString(code) + ")"); }

}  // namespace

void EcrireImageGif(const QImage& image, TStream& flux) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) throw EWriteError();
  // Exact colours when there are at most 256 of them, else Qt's reduction; no dithering of flat areas.
  const QImage indexee = image.format() == QImage::Format_Indexed8
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32)
                                   .convertToFormat(QImage::Format_Indexed8,
                                                    Qt::ThresholdDither | Qt::AvoidDither | Qt::ThresholdAlphaDither);
  const QList<QRgb> couleurs = indexee.colorTable();
  const int taille = TailleTable(static_cast<int>(couleurs.size()));
  // Entries beyond the picture's own colours stay black; giflib accepts only a power of two as the
  // table size.
  std::vector<GifColorType> table(static_cast<std::size_t>(taille), GifColorType{0, 0, 0});
  for (qsizetype i = 0; i < couleurs.size() && i < taille; ++i)
    table[static_cast<std::size_t>(i)] = GifColorType{static_cast<GifByteType>(qRed(couleurs[i])),
                                                      static_cast<GifByteType>(qGreen(couleurs[i])),
                                                      static_cast<GifByteType>(qBlue(couleurs[i]))};

  int erreur = 0;
  GifFileType* gif = EGifOpen(&flux, EcrireDansFlux, &erreur);
  if (!gif) Echec(erreur);
  ColorMapObject* carte = GifMakeMapObject(taille, table.data());
  bool ok = carte != nullptr;
  ok = ok && EGifPutScreenDesc(gif, indexee.width(), indexee.height(), 8, 0, carte) == GIF_OK;
  // Not interlaced, and with no local colour map, so the frame uses the screen's one.
  ok = ok && EGifPutImageDesc(gif, 0, 0, indexee.width(), indexee.height(), false, nullptr) == GIF_OK;
  std::vector<GifPixelType> ligne(static_cast<std::size_t>(indexee.width()));
  for (int y = 0; ok && y < indexee.height(); ++y) {
    const uchar* source = indexee.constScanLine(y);
    // Qt pads its scan lines, so exactly width bytes are taken; the copy also gives giflib the
    // writable row it asks for.
    ligne.assign(source, source + indexee.width());
    ok = EGifPutLine(gif, ligne.data(), indexee.width()) == GIF_OK;
  }
  if (carte) GifFreeMapObject(carte);
  // Read before closing, because EGifCloseFile frees the structure.
  const int erreurEcriture = gif->Error;
  int erreurFermeture = 0;
  const bool ferme = EGifCloseFile(gif, &erreurFermeture) == GIF_OK;
  // An encoding failure takes precedence over a closing one; the generic code serves when giflib
  // recorded none, as when the colour map could not be made.
  if (!ok) Echec(erreurEcriture != 0 ? erreurEcriture : E_GIF_ERR_WRITE_FAILED);
  if (!ferme) Echec(erreurFermeture);
}

}  // namespace velcor::platform
