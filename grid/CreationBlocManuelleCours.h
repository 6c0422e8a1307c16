#pragma once
// Drawing a new course on an empty stretch of a resource's row (`TCreationBlocManuelleCours`): the
// course side of the grid base's manual block creation. It decides whether a course may start at a
// cell (a refusal is explained in a hint), keeps a temporary course and the grid's selection template
// on it while the user drags along the day, and on release creates the real course and places it
// through the grid's question. Every timetable grid owns one.
//
// A check gives a byte of creation refusals (bit 0 locked period, 1 empty period, 2 drawn from a
// student, 3 empty grouping, 4 nothing to say, 5 protected resource) and the reason codes of the
// place diagnostic (bit n = code n) among those of `kMasqueMotifsCreationBloc`.

#include <cstdint>
#include <string>

#include "controls/CreationBlocManuelle.h"
#include "foundation/Domaine.h"
#include "placement/CoursTemporaire.h"

class TGrilleZoom;
class TOrzJourneeRessource;

// Codes 1 to 6, 14, 15 and 18 to 23: what may refuse a drawn course at a place.
inline constexpr int32_t kMasqueMotifsCreationBloc = 0x00FCC07E;

inline constexpr uint8_t kRefusCreationPeriodeCloturee = 1u << 0;
inline constexpr uint8_t kRefusCreationPeriodeVide = 1u << 1;
inline constexpr uint8_t kRefusCreationEleve = 1u << 2;
inline constexpr uint8_t kRefusCreationRegroupementVide = 1u << 3;
inline constexpr uint8_t kRefusCreationSansTexte = 1u << 4;
inline constexpr uint8_t kRefusCreationRessourceProtegee = 1u << 5;

// The text of a refusal (empty when both are 0, or for "nothing to say"); its first line is the
// hint's title. `genreRessource` is the row resource's kind (-1 none), which names the occupation.
std::string TexteRefusCreation(int32_t motifs, uint8_t etat, int32_t genreRessource);

class TCreationBlocManuelleCours : public velcor::controls::TCreationBlocManuelle {
 public:
  explicit TCreationBlocManuelleCours(TGrilleZoom* grille);
  ~TCreationBlocManuelleCours() override;

  bool PeutCreer() override;
  bool AccepterDebut(const velcor::controls::TPositionBloc& position, std::string& refus) override;
  bool AccepterExtension(const velcor::controls::TPositionBloc&) override { return true; }
  bool CommencerBloc(const velcor::controls::TPositionBloc& position) override;
  void EtendreBloc(const velcor::controls::TPositionBloc& position) override;
  void TerminerBloc() override;
  void Annuler() override;

  // The subject of the new course for the row: a room's reservation subject, a teacher's first
  // subject, else the subject "to be specified" (made when missing).
  uint32_t ChoisirMatiere() const;
  // The subject of that label (at most 30 characters), made when there is none; 0 when it could not be.
  static uint32_t MatiereDeNom(const std::string& nom);
  // Whether a course of the current duration may start at the start place; the refusal's reasons.
  bool VerifierCreation(int32_t& motifs, uint8_t& etat);
  // The real course, from a description of the subject, the row's resource (and a group's
  // components), the drawn duration and the weeks; its record number, 0 when it was not made.
  uint32_t CreerCoursDessine();

  TOrzJourneeRessource* Rangee() const { return rangee_; }
  uint32_t Ressource() const { return ressource_; }
  uint32_t Matiere() const { return matiere_; }
  int32_t PlaceDebut() const { return debut_; }
  int32_t Duree() const { return duree_; }
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  uint32_t CoursTemporaire() const { return temporaire_.Cours; }

 private:
  void SupprimerTemporaire();
  TGrilleZoom* grilleZoom_;
  TOrzJourneeRessource* rangee_ = nullptr;
  uint32_t ressource_ = 0;
  uint32_t matiere_ = 0;
  int32_t debut_ = 0;
  int32_t duree_ = 1;
  TypeDomaineHebdomadaire semaines_{};
  // In memory only; removed on every way out (cancel, No, a failed creation, the grid freed).
  TCoursTemporaire temporaire_;
};
