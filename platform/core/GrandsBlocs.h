#pragma once
// Large blocks taken straight from the system, for storage of megabytes filled at once (a base's
// records as it is read, a stream the base is written to). They come zero-filled, and from 2 MB up
// they are laid on 2 MB boundaries and marked for the system's huge pages where it offers them:
// touching a fresh 4 KB page costs a fault each, and a base of tens of megabytes touches thousands.
// A block is freed with the size it was made with.

#include <cstddef>

namespace velcor::platform {

// A zero-filled block of at least `taille` bytes (nil for 0); std::bad_alloc when the system refuses.
void* AllouerGrandBloc(std::size_t taille);
// Gives back a block of AllouerGrandBloc with the size it was asked with; nothing for nil.
void LibererGrandBloc(void* bloc, std::size_t taille);

}  // namespace velcor::platform
