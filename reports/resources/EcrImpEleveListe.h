#pragma once
// The student list print (print number 40100): the students of the list as a table of the columns
// the user chooses in the catalogue's print kind 13, sorted on the two print criteria. Its rows are
// read into a private row list of its own (every visible student for "all", the marked ones for the
// extraction), sorted there: the student list screen keeps its filter, its rows and its order,
// whatever happens during the fill. A selection prints the rows selected in the list, in selection
// order. A student without any class prints his name in red italics (black italics in black and
// white). The name, first name, birth date and sex stay in the printed list.
//
// Print row (in memory only): row number | kind | name[25] | first name[25] | birth date[30] |
//   sex[15] | classes[50] | adult[15] | national number[16] | family[13] | groups[15] | e-mail[60] |
//   owner[3] | identifier[80] | has a class | visible mark[50] | visible.

#include <cstdint>

#include "reports/resources/ImpressionListesRessources.h"

namespace velcor::ressources {

struct TypeLigneImpEleve {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Nom[26];
  uint8_t Prenom[26];
  uint8_t Naissance[31];
  uint8_t Sexe[16];
  uint8_t Classes[51];
  uint8_t Majeur[16];
  uint8_t NumeroNational[17];
  uint8_t Famille[14];
  uint8_t Groupes[16];
  uint8_t Email[61];
  uint8_t Proprietaire[4];
  uint8_t Identifiant[81];
  uint8_t AvecClasse;
  uint8_t MarqueVisible[51];
  uint8_t Visible;
};

// The students selected in the open student list, in selection order (record numbers).
std::vector<uint32_t> ElevesSelectionnesListe();

class TFicheImpEleveListe : public TFicheImpRessourceListe {
 public:
  TFicheImpEleveListe();

  void FormCreate() override;
  void DonnerNombres() override;
  bool TesteLignesParPage() const override { return false; }
  std::vector<uint32_t> ElementsAImprimer() override;
  void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                      const void* ligne) override;
  void Trier(uint8_t /*quel*/, bool /*rafraichir*/) override {}

 protected:
  bool AllerAElement(uint32_t eleve) override;
  bool ElementPresent(uint32_t eleve) const override;
  void RemplirLigne(void* ligne) override;
  bool TablesOuvertes() const override;
  void SauverPositionsElements() override;
  void RestaurerPositionsElements() override;
};

bool ImprimerListeEleves(bool requeteSeule);

}  // namespace velcor::ressources
