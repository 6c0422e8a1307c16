#pragma once
// `IProgression`: what printing and file generation need of a wait window, so that the code that
// prints can advance a gauge, change the text and poll for interruption without knowing the window.

#include <cstdint>
#include <string>

namespace velcor::controls {

class IProgression {
 public:
  virtual ~IProgression() = default;
  virtual bool Interrompu() = 0;
  virtual void FixerTexte(const std::string& texte) = 0;
  virtual void FixerProgression(std::uint32_t valeur) = 0;
  virtual void FixerDepart(std::uint32_t valeur) = 0;
  virtual void FixerArrivee(std::uint32_t valeur) = 0;
  virtual void Avancer(std::uint32_t pas) = 0;
  virtual void Afficher() = 0;
  virtual void Cacher() = 0;
};

}  // namespace velcor::controls
