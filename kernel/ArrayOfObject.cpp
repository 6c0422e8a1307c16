#include "kernel/ArrayOfObject.h"

template class TCustomArrayOf<TraitsObject>;
template class TArrayOf<TraitsObject>;
template class TPageOf<TraitsObject>;
template class TPagedArrayOf<TraitsObject>;
template class TFixedArrayOf<TraitsObject>;

TArrayOfTObject::~TArrayOfTObject() {
  // Emptied here, while DetruireElement is still this class's.
  if (libererElements_) Vider();
}

void TArrayOfTObject::DetruireElement(TObject*& element) {
  delete element;
  element = nullptr;
}
