#pragma once
// Two printers that print into files, chosen for the whole process by the environment variable
// VELCOR_IMPRIMANTE_FACTICE (platform/ui/Imprimante.h) or made by a test: "Factice 300" (300 dots
// per inch, the default printer) and "Factice 600" (600), each with A4, A3 and Letter paper and a
// sixth of an inch that cannot be printed on each side of the sheet.
//
// Each document ended is kept in the folder as NNN.pdf (the sheets at their paper size, the job
// title as the document's title, one copy whatever the copies asked) and NNN-P.png, one image per
// page at 96 pixels per inch; NNN is the first number from 001 not yet used in the folder. An
// aborted document leaves no file. The process keeps the list of the documents its fake printers
// ended, with the settings they were printed with.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Imprimante.h"

namespace velcor::platform {

inline constexpr const char* kImprimanteFactice300 = "Factice 300";
inline constexpr const char* kImprimanteFactice600 = "Factice 600";
inline constexpr int kResolutionImagesFactices = 96;

struct DocumentFactice {
  std::string Titre;
  std::string Imprimante;
  ReglagesImprimante Reglages;
  int NombrePages = 0;
  std::string Pdf;                 // path of the PDF
  std::vector<std::string> Pages;  // paths of the page images, in page order
};

std::unique_ptr<PiloteImpression> PiloteFactice(const std::string& dossier);

// The documents the fake printers of this process ended, oldest first.
const std::vector<DocumentFactice>& DocumentsFactices();

}  // namespace velcor::platform
