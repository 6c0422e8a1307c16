#include "kernel/ArrayOfObject.h"

VELCOR_DEFINIR_TABLEAUX(TraitsObject);

TArrayOfTObject::~TArrayOfTObject() {
  // Emptied here, while DetruireElement is still this class's.
  if (libererElements_) Vider();
}

void TArrayOfTObject::DetruireElement(TObject*& element) {
  delete element;
  element = nullptr;
}
