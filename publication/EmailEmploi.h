#pragma once
// E-mailed timetables: the report engine renders each page as a GIF image and TEmailEmploi takes
// the pages one by one, groups them by resource and queues one image mail per recipient: the
// teacher or the student whose timetable it is, or, for a diploma, TD or option, each teacher of
// its teaching team and each of its students, once each. The queue is sent afterwards.
//
// An image is named (and identified in the mail) by the letter of the resource's kind ("E"
// teacher, "D" class, "T" TD, "O" option, "S" room, "L" student), its number in ten digits, "_",
// the page number and ".gif": teacher 123, page 3 -> "E0000000123_3.gif".
//
// The options, 8 bytes, the first four for teachers and the last four for students:
//   0/4 send (to the teaching team / the students of a diploma, TD or option)   default 1
//   1/5 paper copies: 0 none, 1 for those without an address, 2 for all           default 0
//   2/6 a line addressed to the person on paper copies                            default 0
//   3/7 full-width images (both bytes always equal)                               default 0

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "platform/core/Flux.h"
#include "publication/CourrierImageHTML.h"
#include "reports/courses/EcrImpCoursDeRessource.h"
#include "reports/engine/ImpressionMecanisme.h"


namespace velcor::publication {

inline constexpr uint8_t kEmailEmploiEnseignants = 0;
inline constexpr uint8_t kEmailEmploiDiplomes = 2;
inline constexpr uint8_t kEmailEmploiEtudiants = 6;

using rapports::TSourcePagesRapport;
using rapports::TypeOptionsEmailEmploi;

// One group of four: `groupe` 0 teachers, 1 students.
void InitialiserOptionsEmail(TypeOptionsEmailEmploi& options, int groupe, uint8_t envoi, uint8_t copies,
                             uint8_t attention, uint8_t largeur);
// Both groups as the print screens start them: 1, 0, 0, 0.
TypeOptionsEmailEmploi OptionsEmailParDefaut();

// Caption modes.
inline constexpr uint8_t kLegendeAucune = 0;
inline constexpr uint8_t kLegendeParPage = 1;
inline constexpr uint8_t kLegendeFinRessource = 2;

class TEmailEmploi {
 public:
  TEmailEmploi(uint8_t genre, const TypeDomaineHebdomadaire& periode, const TypeOptionsEmailEmploi& options,
               TSourcePagesRapport source);
  // The page callback of the report engine's image generation.
  void TraiterPageImage(rapports::TRapport& rapport, int32_t page, platform::TStream*& flux);
  // Sends the queue, which shows the outcome.
  bool Envoyer();

  TListeCourrierImageHTML& Liste() { return liste_; }
  uint8_t ModeLegende = kLegendeAucune;

  // The image name of a page (above).
  static std::string NomImagePage(uint8_t genre, uint32_t ressource, int32_t page);

 private:
  void EnvoyerRessourceTerminee();
  void EnvoyerEquipe(const std::vector<uint32_t>& parties);

  uint8_t genre_;
  uint32_t ressource_ = 0;
  int32_t page_ = 0;
  std::string nomFichier_;
  TypeDomaineHebdomadaire periode_;
  TypeOptionsEmailEmploi options_;
  TSourcePagesRapport source_;
  TListeCourrierImageHTML liste_;
  TTableauImage images_;
  std::unique_ptr<platform::TMemoryStream> flux_;
};

// The version text the mails carry: the client's version record, product name first.
std::string VersionCourrier();

// A print screen's mailing: the page images of the report generated into a TEmailEmploi, then
// its queue sent; an interruption ends it silently (false).
bool MailerEmplois(uint8_t genre, const TypeDomaineHebdomadaire& periode, const TypeOptionsEmailEmploi& options,
                   uint8_t modeLegende, rapports::TRapport& rapport, const TSourcePagesRapport& source);

// The mails of the timetable lists of the courses of a resource: each mail queued with the pages
// it lists, every page's GIF image (page n at n - 1) given once as "REPORT" + three digits +
// ".gif" to the mails listing it, then the queue sent (which shows the outcome).
bool EnvoyerCourriersEmploiListe(const std::vector<impcours::CourrierEmploiCDR>& courriers,
                                 const std::vector<std::string>& pages);

}  // namespace velcor::publication
