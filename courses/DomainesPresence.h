#pragma once
// The presence weeks of resources: for the resources of the kind a list screen shows (teachers or
// classes), the weeks in which they have placed courses. The cache belongs to the screen, which
// attaches it here; the operations below work on the attached cache and do nothing without one.
// A rebuild runs under the wait window and walks every placed course.
//
// Entry: resource kind (byte), resource record number (uint32), presence weeks. One unique index on
// (kind as a raw byte, record number unsigned).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

struct TypeDomainePresence {
  uint8_t Genre = 0;
  uint32_t Ressource = 0;
  TypeDomaineHebdomadaire Semaines;
};

struct TCacheDomainesPresence {
  uint8_t Drapeau = 0;
  TypeDomainePresence* Table = nullptr;
  TCacheDomainesPresence();
  ~TCacheDomainesPresence();
  TCacheDomainesPresence(const TCacheDomainesPresence&) = delete;
  TCacheDomainesPresence& operator=(const TCacheDomainesPresence&) = delete;
  void RecreerTable();
};

// What the screens and the control library give: the resource kind of the data tab shown (0
// teachers, 2 classes; -1 none) and the wait window (the routine runs bare without one).
struct ServicesDomainesPresenceType {
  TCrochet<int32_t()> GenreListeAffichee{"ServicesDomainesPresence.GenreListeAffichee", "screens/resources", int32_t{-1}};
  TCrochet<void(const std::string& texte, const std::function<void()>& routine)> ExecuterAvecPatience{"ServicesDomainesPresence.ExecuterAvecPatience", "controls/AffichagesDomaines",
      // Without the wait window the rebuild still runs, only unannounced.
      Repli([](const std::string&, const std::function<void()>& routine) { routine(); })};
};
extern ServicesDomainesPresenceType ServicesDomainesPresence;

// The cache the operations use (nil detaches).
void AttacherDomainesPresence(TCacheDomainesPresence* cache);
TCacheDomainesPresence* DomainesPresenceAttaches();
// While a rebuild runs, the displays of presence weeks do nothing.
bool ReconstructionDomainesEnCours();

void ReconstruireDomainesDePresence();
bool PositionnerDomainePresenceRessourceCourante();
// The current resource's presence weeks; empty without an entry.
TypeDomaineHebdomadaire DomainePresenceRessourceCourante();
void AjouterDomainePresence(const TypeDomaineHebdomadaire& semaines);
void AjouterDomainePresenceEtLiees(const TypeDomaineHebdomadaire& semaines, bool avecLiees);
