#include "kernel/ArrayOfInteger.h"

template class TCustomArrayOf<TraitsInteger>;
template class TArrayOf<TraitsInteger>;
template class TPageOf<TraitsInteger>;
template class TPagedArrayOf<TraitsInteger>;
template class TFixedArrayOf<TraitsInteger>;
