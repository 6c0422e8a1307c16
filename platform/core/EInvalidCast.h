#pragma once
// The class library's invalid-typecast error: an object was asked for as a class it does not
// belong to. Raised with the library's own message, kMessage.

#include <stdexcept>

namespace velcor::platform {

class EInvalidCast : public std::runtime_error {
 public:
  static constexpr const char* kMessage = "Invalid class typecast";
  EInvalidCast() : std::runtime_error(kMessage) {}
};

// The object as a T, or EInvalidCast when it is nullptr or not a T.
template <class T, class U>
T& Transtyper(U* objet) {
  T* resultat = dynamic_cast<T*>(objet);
  if (resultat == nullptr) throw EInvalidCast();
  return *resultat;
}

}  // namespace velcor::platform
