#pragma once
// What the placement-properties dialog decides, kept apart from its widgets: a course is placed at a
// fixed place or a variable one, with mobile sessions (it takes only its wanted number of weeks) and,
// for a variable place, cumulable sessions. The mobility is 0 (none), 1 (mobile) or 2 (cumulable); the
// caller gives the set of mobilities it allows (bit n for mobility n), and a box may change only
// towards an allowed value. The boxes of the place kind not chosen are off, and what they held is
// remembered so that switching back gives it back.

#include <cstdint>

struct CaseProprietes {
  bool Cochee = false;
  bool Active = false;
};

class TEtatFichePlacement {
 public:
  // The dialog's inputs; the allowed set should hold the course's own mobility.
  TEtatFichePlacement(bool placeModifiable, uint8_t permises, bool placeVariable, uint8_t mobilite);

  bool Permise(uint8_t mobilite) const { return mobilite < 3 && (permises_ >> mobilite & 1) != 0; }

  // The dialog shown: the boxes of the course's properties.
  void Montrer();
  void CliquerPlaceFixe();
  void CliquerPlaceVariable();
  void CliquerMobilesVariable(bool cochee);
  void CliquerCumulables(bool cochee);
  void CliquerMobilesFixe(bool cochee) { MobilesFixe.Cochee = cochee; }
  // OK: the answers from the boxes.
  void Valider();

  bool PlaceModifiable() const { return placeModifiable_; }
  bool PlaceVariable() const { return placeVariable_; }
  uint8_t Mobilite() const { return mobilite_; }

  // The two radio buttons (enabled only when the place kind may change) and the three boxes.
  CaseProprietes PlaceFixe, PlaceVariableChoisie;
  CaseProprietes MobilesFixe, MobilesVariable, Cumulables;

 private:
  void MettreAJourBoutonsPlaceVariable();
  bool placeModifiable_;
  uint8_t permises_;
  bool placeVariable_;
  uint8_t mobilite_;
  bool memoireMobilesVariable_ = false;
  bool memoireCumulables_ = false;
  bool memoireMobilesFixe_ = false;
};
