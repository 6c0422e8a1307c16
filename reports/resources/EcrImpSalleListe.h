#pragma once
// The room list print (print number 60100): the rooms of the list as a table of the columns the
// user chooses in the catalogue's print kind 11. Three drawings of its own: the site of a room
// with a swatch of the site's colour ("<<>>" in red when the room has no site), the access state of
// a restricted room with its protection picture, and the rooms of a room group indented 5 mm and
// in italics. The site column is offered exactly when sites are managed (decided for the screen,
// the catalogue left as it is).
//
// Print row (in memory only): row number | kind | name[30] | code[16] | family[13] | capacity[10] |
//   number of rooms[10] | occupation[30] | owner[30] | visible mark[10] | long label[30] |
//   identifier[80] | site[30] | site colour (int32) | site known | visible | restricted |
//   no access | in a room group.

#include <cstdint>

#include "reports/resources/ImpressionListesRessources.h"

namespace velcor::ressources {

struct TypeLigneImpSalle {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Nom[31];
  uint8_t Code[17];
  uint8_t Famille[14];
  uint8_t Capacite[11];
  uint8_t NombreSalles[11];
  uint8_t Occupation[31];
  uint8_t Proprietaire[31];
  uint8_t MarqueVisible[11];
  uint8_t LibelleLong[31];
  uint8_t Identifiant[81];
  uint8_t Site[31];
  int32_t CouleurSite;
  uint8_t SiteConnu;
  uint8_t Visible;
  uint8_t Restreinte;
  uint8_t SansAcces;
  uint8_t DansGroupe;
};

// The text of a room whose site is not known.
inline constexpr const char* kSiteInconnu = "<<>>";

class TFicheImpSalleListe : public TFicheImpRessourceListe {
 public:
  TFicheImpSalleListe();

  void FormCreate() override;
  std::optional<bool> OffreColonne(const std::string& identifiant) const override;
  void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                      const void* ligne) override;
  void Trier(uint8_t quel, bool rafraichir) override;

 protected:
  void RemplirLigne(void* ligne) override;
};

bool ImprimerListeSalles(bool requeteSeule);

}  // namespace velcor::ressources
