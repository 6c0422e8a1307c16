// The typed arrays of every element type in their plain, paged and fixed forms and their
// pages, and the typed parameters, each read from the body of its object record.

#include "fuzz/ClassesChoisies.h"

// Hands each input, bytes and size unchanged, to the shared reader LireCorpsDeClasse together with
// a fixed set of class names, and returns that reader's result. DemarrerNoyau is called on each
// input and comes before NomsEnregistres is given the names. The set is a static local, so
// NomsEnregistres runs on the first input only and later inputs reuse its result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::DemarrerNoyau();
  // The names are plain strings, so the compiler does not notice one that no longer matches a
  // class. They do not follow one pattern: TArrayOfDomaine goes with TPagedArrayOfTypeDomaine, and
  // bits have TArrayOfBit and TBitSet but no paged entry.
  static const std::vector<std::string> noms = fuzz::NomsEnregistres({
      "TArrayOfBooleen", "TPagedArrayOfBooleen", "TFixedArrayOfBooleen", "TPageOfBooleen",
      "TArrayOfCardinal", "TPagedArrayOfCardinal", "TFixedArrayOfCardinal", "TPageOfCardinal",
      "TArrayOfDomaine", "TPagedArrayOfTypeDomaine", "TFixedArrayOfTypeDomaine", "TPageOfTypeDomaine",
      "TArrayOfDouble", "TPagedArrayOfDouble", "TFixedArrayOfDouble", "TPageOfDouble",
      "TArrayOfDuree", "TPagedArrayOfDuree", "TFixedArrayOfDuree", "TPageOfDuree",
      "TArrayOfInteger", "TPagedArrayOfInteger", "TFixedArrayOfInteger", "TPageOfInteger",
      "TArrayOfIInterface", "TPagedArrayOfIInterface", "TFixedArrayOfIInterface", "TPageOfIInterface",
      "TArrayOfTObject", "TPagedArrayOfTObject", "TFixedArrayOfTObject", "TPageOfTObject",
      "TArrayOfReal", "TPagedArrayOfReal", "TFixedArrayOfReal", "TPageOfReal",
      "TArrayOfSingle", "TPagedArrayOfSingle", "TFixedArrayOfSingle", "TPageOfSingle",
      "TArrayOfString", "TPagedArrayOfString", "TFixedArrayOfString", "TPageOfString",
      "TArrayOfTDateTime", "TPagedArrayOfTDateTime", "TFixedArrayOfTDateTime", "TPageOfTDateTime",
      "TArrayOfWideString", "TPagedArrayOfWideString", "TFixedArrayOfWideString", "TPageOfWideString",
      "TArrayOfInt64", "TPagedArrayOfInt64", "TFixedArrayOfInt64", "TPageOfInt64",
      "TArrayOfBit", "TBitSet",
      "TParametreBooleen", "TParametreCardinal", "TParametreDouble", "TParametreDuree",
      "TParametreInt64", "TParametreInteger", "TParametreInterface", "TParametreObject",
      "TParametreReal", "TParametreReferenceArticle", "TParametreSingle", "TParametreString",
      "TParametreTDateTime", "TParametreWideString", "TParametreDomaineInteger", "TParametreEnsemble"});
  return fuzz::LireCorpsDeClasse(noms, donnees, taille);
}
