#pragma once
// The diploma list print (print number 30100): the classes of the list and, when the list shows its
// components, their parts and options, as a table of the columns the user chooses in the
// catalogue's print kind 9. Component rows are drawn as the list shows them (indent, partition
// square, bold classes); the outside-teaching column shows its picture in colour and its mark in
// black and white, the links column the picture of how a class's links are managed.
//
// Offer, decided in memory for the screen: the presence-weeks column only in that view, which
// withdraws the curriculum, family, headcount, maxima, calendar, outside-teaching, long label,
// occupation over the period, owner and links columns; with student management the entered and
// computed headcounts (and the links outside the presence-weeks view) instead of the headcount,
// without it the reverse.
//
// Print row (in memory only): row number | kind | code[16] | name[30] | curriculum[30] |
//   family[30] | entered, computed headcount, max/day, max/week, occupation, occupation over the
//   period, calendar: [15] each | outside-teaching mark[15] | presence days[15] | picture flag |
//   outside-teaching flag | long label[73] | owner[3] | visible mark[10] | identifier[80] | visible |
//   links from students | resource kind | partition (int32) | partition colour (int32).

#include <cstdint>

#include "reports/resources/ImpressionListesRessources.h"

namespace velcor::ressources {

struct TypeLigneImpDiplome {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Code[17];
  uint8_t Nom[31];
  uint8_t Cursus[31];
  uint8_t Famille[31];
  uint8_t EffectifSaisi[16], EffectifCalcule[16], MHJ[16], MHH[16], Occupation[16], OccupationPeriode[16],
      Calendrier[16];
  uint8_t MarqueHorsEnseignement[16];
  uint8_t JoursPresence[16];
  uint8_t ImageHorsEnseignement;
  uint8_t HorsEnseignement;
  uint8_t LibelleLong[74];
  uint8_t Proprietaire[4];
  uint8_t MarqueVisible[11];
  uint8_t Identifiant[81];
  uint8_t Visible;
  uint8_t LiensSelonEleves;
  uint8_t GenreRessource;
  int32_t Partition;
  int32_t CouleurPartition;
};

class TFicheImpDiplomeListe : public TFicheImpRessourceListe {
 public:
  TFicheImpDiplomeListe();

  // The presence-weeks view of the diploma list and the base's student management (the list's and
  // the base's by default).
  std::function<bool()> VuePresence, GestionEleves;

  void FormCreate() override;
  std::optional<bool> OffreColonne(const std::string& identifiant) const override;
  bool ACellule(int32_t numero) const override { return numero >= 1 && numero <= 20 && numero != 15; }
  bool AvecComposantes() const override;
  void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                      const void* ligne) override;
  void Trier(uint8_t quel, bool rafraichir) override;

 protected:
  void RemplirLigne(void* ligne) override;
};

bool ImprimerListeDiplomes(bool requeteSeule);

}  // namespace velcor::ressources
