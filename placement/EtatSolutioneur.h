#pragma once
// What the two resolver windows decide, kept apart from their widgets: the clock driven by a 2-second
// timer (picture (n mod 8) + 1 at tick n, the elapsed time every 30 ticks), whether the resolver
// window may close (not while a search runs), and the texts of its pass, of the place-and-rearrange
// level and of the end of a search. Texts are built from the translation keys they name.

#include <cstdint>
#include <string>

inline constexpr uint32_t kTicksParMinute = 30;   // ticks of 2 s
inline constexpr uint32_t kTicksParHeure = 1800;
inline constexpr int32_t kImagesHorloge = 8;

// The clock picture of tick n, 1 to 8 ("CLOCK1".."CLOCK8").
int32_t ImageHorloge(uint32_t tick);
// The elapsed time after n ticks: "<h>h<m>mn" once an hour has passed, else "<m>mn".
std::string TexteTempsEcoule(uint32_t ticks);
// The pass caption of the resolver window: "(1ère passe) :", "(2ème passe) :" ...
std::string TextePasseSolutioneur(uint32_t passe);
// The level caption of the place-and-rearrange window (level 1 is the first level of search).
std::string TexteNiveauRecherche(uint32_t niveau);
// The end of a search: every failure solved, one left, or how many are left.
std::string TexteEchecsRestants(uint32_t restants);

class TEtatSolutioneur {
 public:
  bool EnCours() const { return enCours_; }
  bool FermetureAutorisee() const { return !enCours_; }
  // The start of a search: the tick counter restarts.
  void Lancer() {
    enCours_ = true;
    ticks_ = 0;
  }
  void Terminer() { enCours_ = false; }
  // A timer tick: true when the elapsed time is to be shown again (every 30 ticks).
  bool Tick() { return ++ticks_ % kTicksParMinute == 0; }
  uint32_t Ticks() const { return ticks_; }

 private:
  bool enCours_ = false;
  uint32_t ticks_ = 0;
};
