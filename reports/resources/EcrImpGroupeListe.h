#pragma once
// The group list print (print number 50100): the groups of the list and, when the list shows its
// components, the classes, parts and options of each group, as a table of the columns the user
// chooses in the catalogue's print kind 7. Groups are bold while components are shown, a group
// without component has its name in red (black in black-and-white print), components are drawn as
// the diploma print draws them. The headcount columns are always offered.
//
// Print row (in memory only): row number | kind | code[30] | name[30] | occupation[30] |
//   computed headcount[10] | entered headcount[10] | owner[3] | visible mark[10] | identifier[80] |
//   visible | without component | resource kind | partition (int32) | partition colour (int32).

#include <cstdint>

#include "reports/resources/ImpressionListesRessources.h"

namespace velcor::ressources {

struct TypeLigneImpGroupe {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Code[31];
  uint8_t Nom[31];
  uint8_t Occupation[31];
  uint8_t EffectifCalcule[11];
  uint8_t EffectifSaisi[11];
  uint8_t Proprietaire[4];
  uint8_t MarqueVisible[11];
  uint8_t Identifiant[81];
  uint8_t Visible;
  uint8_t SansComposante;
  uint8_t GenreRessource;
  int32_t Partition;
  int32_t CouleurPartition;
};

class TFicheImpGroupeListe : public TFicheImpRessourceListe {
 public:
  TFicheImpGroupeListe();

  void FormCreate() override;
  std::optional<bool> OffreColonne(const std::string& identifiant) const override;
  bool AvecComposantes() const override;
  void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                      const void* ligne) override;
  void Trier(uint8_t quel, bool rafraichir) override;

 protected:
  void RemplirLigne(void* ligne) override;
};

bool ImprimerListeGroupes(bool requeteSeule);

}  // namespace velcor::ressources
