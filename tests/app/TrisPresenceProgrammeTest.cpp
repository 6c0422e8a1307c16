// The teacher and diploma sorts whose keys the program computes from the courses and the services:
// the number of presence cells, the annual difference between hours done and hours due. Read
// through the program's wiring, which gives the texts' unit the walk over a resource's courses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/Cours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "screens/resources/TrisListes.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::ecrans {
namespace {

using Noms = std::vector<std::string>;

class TrisPresenceProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
  }
  // A placed course of the resource at `place`, on weeks 1 to 4.
  void CoursA(int32_t ident, uint32_t ressource, uint32_t place) {
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, 2);
    ASSERT_TRUE(XiAllerA(TableCours, c));
    TableCours->Place = place;
    ASSERT_TRUE(XiModifier(TableCours));
    LierCours(c, {ressource}, "[1..4]", ident * 16);
  }
  // The names of the kind's rows in the lists' order.
  static Noms Ordre(uint8_t genre) {
    Noms noms;
    for (bool ok = XiPremier(TableRelationsRessources, kIndexRelationAffichage); ok;
         ok = XiSuivant(TableRelationsRessources, kIndexRelationAffichage))
      if (TableRelationsRessources->GenrePremiere == genre)
        noms.push_back(texte_court::Lire(ChainePartagee(TableRelationsRessources->NomSeconde), kLongueurNom));
    return noms;
  }
};

TEST_F(TrisPresenceProgramme, PresenceCellsAndTheAnnualDifferenceOrderTheRowsBeforeTheirNames) {
  // Service due in hundredths of an hour; no course yet, so the difference is minus what is due.
  const struct {
    const char* nom;
    int32_t du;
  } profs[] = {{"ALBERT", 1800}, {"BERNARD", 0}, {"CLAUDE", 900}};
  std::vector<uint32_t> n;
  for (const auto& p : profs) {
    n.push_back(Ressource(kGenreEnseignant, p.nom, 300 + static_cast<int32_t>(n.size())));
    ASSERT_TRUE(XiAllerA(TableRessources, n.back()));
    TableRessources->Enseignant.QuotiteService = p.du;
    ASSERT_TRUE(XiModifier(TableRessources));
    LigneListe(n.back(), n.back());
  }
  const uint8_t gardeEnseignants = CritereTriCourant(GenreTri::Enseignants);
  const uint8_t gardeDiplomes = CritereTriCourant(GenreTri::Diplomes);
  FixerCritereTriEcran(GenreTri::Enseignants, 51);
  TrierEnseignants(0, false, false);
  EXPECT_EQ(Ordre(kGenreEnseignant), (Noms{"ALBERT", "CLAUDE", "BERNARD"})) << "the most owed first";

  // ALBERT on two days, CLAUDE on one, BERNARD on none: presence cells 8, 4 and 0 over four weeks.
  CoursA(900, n[0], 3);
  CoursA(901, n[0], 13);
  CoursA(902, n[2], 3);
  const uint32_t classeA = Ressource(kGenreClasse, "6A", 400);
  const uint32_t classeB = Ressource(kGenreClasse, "6B", 401);
  LigneListe(classeA, classeA);
  LigneListe(classeB, classeB);
  CoursA(903, classeA, 3);
  CoursA(904, classeA, 23);
  struct Cas {
    GenreTri genre;
    uint8_t critere, genreRessource;
    Noms attendu;
  } cas[] = {
      {GenreTri::Enseignants, 53, kGenreEnseignant, {"BERNARD", "CLAUDE", "ALBERT"}},
      {GenreTri::Diplomes, 14, kGenreClasse, {"6B", "6A"}},
  };
  for (const Cas& c : cas) {
    FixerCritereTriEcran(c.genre, c.critere);
    if (c.genre == GenreTri::Enseignants) TrierEnseignants(0, false, false);
    else TrierDiplomes(0, false, false);
    EXPECT_EQ(Ordre(c.genreRessource), c.attendu) << int(c.critere);
  }
  FixerCritereTriEcran(GenreTri::Enseignants, gardeEnseignants);
  FixerCritereTriEcran(GenreTri::Diplomes, gardeDiplomes);
}

}  // namespace
}  // namespace velcor::ecrans
