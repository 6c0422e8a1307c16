#pragma once
// Why a course cannot go to a place: while the placement evaluation runs in diagnosis mode, every
// refusal or wish it applies is recorded here per place of the week and per reason code, as week
// sets. A `TDiagnostic` keeps one subject's record (the course, the resources, one resource); the
// `TDiagnostics` of an evaluated course keeps four of them and one per resource and link, and
// answers the grid's and screens' questions: blocked, tolerated or otherwise hindered weeks, and
// which reasons apply.
//
// Reason codes (one byte, 0 to 23) fall into classes: 0 is ignored; 7, 11, 12, 13, 16, 17 block;
// 15 (holiday) is tolerated; 9 and 10 (wishes) are kept as reasons only; every other code is
// "other".

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Domaine.h"

using TypeMotifDiagnostic = uint8_t;
inline constexpr TypeMotifDiagnostic MD_PartiesDivision = 0;
inline constexpr TypeMotifDiagnostic MD_Occupation = 1;
inline constexpr TypeMotifDiagnostic MD_OccupationVerrouille = 2;
inline constexpr TypeMotifDiagnostic MD_OccupationVerrouilleSouple = 3;
inline constexpr TypeMotifDiagnostic MD_OccupationAccesLimite = 4;
inline constexpr TypeMotifDiagnostic MD_GroupeSallesComplet = 5;
inline constexpr TypeMotifDiagnostic MD_Intercours = 6;
inline constexpr TypeMotifDiagnostic MD_IndispoCours = 7;
inline constexpr TypeMotifDiagnostic MD_IndispoRessource = 8;
inline constexpr TypeMotifDiagnostic MD_VoeuCours = 9;
inline constexpr TypeMotifDiagnostic MD_VoeuRessource = 10;
inline constexpr TypeMotifDiagnostic MD_IncompatibiliteMatiere = 11;
inline constexpr TypeMotifDiagnostic MD_MatiereParJour = 12;
inline constexpr TypeMotifDiagnostic MD_MatiereParSemaine = 13;
inline constexpr TypeMotifDiagnostic MD_PauseDejeuner = 14;
inline constexpr TypeMotifDiagnostic MD_JourFerie = 15;
inline constexpr TypeMotifDiagnostic MD_RessourceParJour = 16;
inline constexpr TypeMotifDiagnostic MD_RessourceParSemaine = 17;
inline constexpr TypeMotifDiagnostic MD_FinDeJournee = 18;
inline constexpr TypeMotifDiagnostic MD_SitePause = 19;
inline constexpr TypeMotifDiagnostic MD_SiteTempsTrajet = 20;
inline constexpr TypeMotifDiagnostic MD_SiteMaxChangements = 21;
inline constexpr TypeMotifDiagnostic MD_SiteTrajetInterdit = 22;
inline constexpr TypeMotifDiagnostic MD_SitesSalles = 23;
inline constexpr int32_t kNombreMotifsDiagnostic = 24;
// The code's name ("MD_Occupation"), "?" out of range.
const char* NomMotifDiagnostic(int32_t motif);

// One subject's record: per place, the blocking, tolerated and other week sets, then one set per
// reason code.
class TDiagnostic {
 public:
  explicit TDiagnostic(int32_t nombrePlaces);
  void Vider();
  void Ajouter(int32_t place, const TypeDomaineHebdomadaire& semaines, TypeMotifDiagnostic motif);
  TypeDomaineHebdomadaire SemainesBloquantes(int32_t place) const;
  TypeDomaineHebdomadaire SemainesTolerees(int32_t place) const;
  TypeDomaineHebdomadaire SemainesAutresMotifs(int32_t place) const;
  // The union of the sets of the codes whose bit is set (bit n = code n), within the weeks.
  TypeDomaineHebdomadaire SemainesMotifs(int32_t place, int32_t masqueMotifs,
                                         const TypeDomaineHebdomadaire& semaines) const;
  // The codes whose set meets the weeks, as bits.
  int32_t Motifs(int32_t place, const TypeDomaineHebdomadaire& semaines) const;
  int32_t NombrePlaces() const { return nombrePlaces_; }

 private:
  static constexpr int32_t kEnsemblesParPlace = 3 + kNombreMotifsDiagnostic;
  const TypeDomaineHebdomadaire* Place(int32_t place) const;
  int32_t nombrePlaces_;
  std::vector<TypeDomaineHebdomadaire> ensembles_;  // places x 27, zero-filled
};

// Filters of the queries: none; outside the course's placed weeks; within them; within its weeks.
using TypeFiltreDiagnostic = uint8_t;
inline constexpr TypeFiltreDiagnostic kFiltreAucun = 0;
inline constexpr TypeFiltreDiagnostic kFiltreHorsSemainesPlacees = 1;
inline constexpr TypeFiltreDiagnostic kFiltreSemainesPlacees = 2;
inline constexpr TypeFiltreDiagnostic kFiltreDomaine = 3;

class TDiagnostics {
 public:
  explicit TDiagnostics(int32_t nombrePlaces);
  // Empties everything; with `parRessource` a resource has one record whatever link it came by.
  void Reinitialiser(bool parRessource);
  void DefinirFiltres(const TypeDomaineHebdomadaire& semainesPlacees, const TypeDomaineHebdomadaire& domaine);
  // A resource's record: resource 0 means the resource table's current one; link 0 means the link
  // table's current one (none when per resource). Created on demand when asked.
  TDiagnostic* DiagnosticRessource(uint32_t ressource, uint32_t lien, bool creer);
  // Records a refusal or value: against a resource (and its link), or against the course.
  void Ajouter(int32_t place, const TypeDomaineHebdomadaire& semaines, TypeMotifDiagnostic motif, bool contreRessource,
               uint32_t ressource, uint32_t lien);
  TypeDomaineHebdomadaire Filtrer(const TypeDomaineHebdomadaire& semaines, TypeFiltreDiagnostic filtre) const;

  TypeDomaineHebdomadaire SemainesBloquantes(int32_t place, TypeFiltreDiagnostic filtre) const;
  TypeDomaineHebdomadaire SemainesBloquantesCours(int32_t place, TypeFiltreDiagnostic filtre) const;
  TypeDomaineHebdomadaire SemainesTolerees(int32_t place, TypeFiltreDiagnostic filtre) const;
  TypeDomaineHebdomadaire SemainesAutresMotifs(int32_t place, TypeFiltreDiagnostic filtre) const;
  TypeDomaineHebdomadaire SemainesBloquantesRessource(int32_t place, uint32_t ressource, uint32_t lien,
                                                      TypeFiltreDiagnostic filtre);
  TypeDomaineHebdomadaire SemainesAutresMotifsRessource(int32_t place, uint32_t ressource, uint32_t lien,
                                                        TypeFiltreDiagnostic filtre);
  TypeDomaineHebdomadaire SemainesMotifsCours(int32_t place, int32_t masque, const TypeDomaineHebdomadaire& s) const;
  TypeDomaineHebdomadaire SemainesMotifsRessources(int32_t place, int32_t masque,
                                                   const TypeDomaineHebdomadaire& s) const;
  TypeDomaineHebdomadaire SemainesMotifs(int32_t place, int32_t masque, const TypeDomaineHebdomadaire& s) const;
  TypeDomaineHebdomadaire SemainesMotifsRessource(int32_t place, int32_t masque, uint32_t lien, uint32_t ressource,
                                                  const TypeDomaineHebdomadaire& s);
  int32_t MotifsCours(int32_t place, const TypeDomaineHebdomadaire& s) const;
  int32_t MotifsRessources(int32_t place, const TypeDomaineHebdomadaire& s) const;
  int32_t Motifs(int32_t place, const TypeDomaineHebdomadaire& s) const;
  // The weeks in which at least one place is free of every other and tolerated reason of the course
  // and of its resources other than rooms (blocking reasons and rooms are not looked at).
  TypeDomaineHebdomadaire SemainesLibres(const TypeDomaineHebdomadaire& semaines, TypeFiltreDiagnostic filtre) const;

  int32_t NombrePlaces() const { return nombrePlaces_; }
  bool ParRessource() const { return parRessource_; }
  const TDiagnostic& Cours() const { return cours_; }
  const TDiagnostic& Ressources() const { return ressources_; }
  const TDiagnostic& RessourcesHorsSalles() const { return ressourcesHorsSalles_; }
  const TDiagnostic& Tous() const { return tous_; }

 private:
  int32_t nombrePlaces_;
  bool parRessource_ = false;
  TDiagnostic cours_, ressources_, ressourcesHorsSalles_, tous_;
  // Per (resource, link), sorted and unique.
  std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<TDiagnostic>> tableRessources_;
  TypeDomaineHebdomadaire filtrePlacees_{};
  TypeDomaineHebdomadaire filtreDomaine_{};
};

// The diagnostics of the last diagnosed evaluation; made for the grid's places (`CreerDiagnostics`
// whenever the grid's dimensions are set) and freed at the unit's end. A scratch evaluation puts its
// own in place and restores this one.
extern TDiagnostics* Diagnostics;
void CreerDiagnostics(int32_t nombrePlaces);
void LibererDiagnostics();
