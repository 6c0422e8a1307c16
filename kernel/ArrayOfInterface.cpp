#include "kernel/ArrayOfInterface.h"

template class TCustomArrayOf<TraitsInterface>;
template class TArrayOf<TraitsInterface>;
