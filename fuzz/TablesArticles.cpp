// The table side of the kernel: bases, index arrays, published property and field lists,
// arrays of columns, classes, indexes, access steps, row references and value types, and
// the parameters of column and index assignment, each read from the body of its record.

#include "fuzz/ClassesChoisies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::DemarrerNoyau();
  static const std::vector<std::string> noms = fuzz::NomsEnregistres({
      "TBase", "TTableauIndices", "TProprietePubliee", "TListeProprietesPubliees", "TChampPublie",
      "TListeChampsPublies", "TArrayOfChamp", "TArrayOfClasses", "TArrayOfIndex", "TArrayOfReferenceArticle",
      "TArrayOfItemInfoAcces", "TArrayOfTypeNomTypeEtClasseChamp", "TArrayOfTypeValeur",
      "TFixedArrayOfTypeValeur", "TListeArticles", "TPeriodesDomaine", "TParametreAssignationChamp",
      "TParametreAssignationIndex", "TArticle", "TTable"});
  return fuzz::LireCorpsDeClasse(noms, donnees, taille);
}
