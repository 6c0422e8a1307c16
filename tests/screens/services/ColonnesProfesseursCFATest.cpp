// The apprenticeship-centre teacher list without its window: its columns by context, right and
// options, which cells can be edited or are shaded, where the updated base is shown, and the group
// titles over the two title rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/services/ColonnesProfesseursCFA.h"

namespace velcor::services {
namespace {

EtatListeCFA Etat(ContexteCFA contexte, bool droit, int32_t options = 7) {
  EtatListeCFA e;
  e.Contexte = contexte;
  e.DroitOccupation = droit;
  e.OptionsRecapitulatif = options;
  return e;
}

std::vector<std::string> Identifiants(const EtatListeCFA& e) {
  std::vector<std::string> ids;
  for (int32_t rang : ColonnesProfesseursCFA(e)) ids.push_back(kColonnesProfesseursCFA[static_cast<size_t>(rang - 1)].Identifiant);
  return ids;
}

TEST(ColonnesProfesseursCFA, EachContextAndRightHasItsColumns) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Identifiants(Etat(ContexteCFA::Base, true)),
            (V{"ColProfCivilite", "ColProfNom", "ColProfPrenom", "ColProfApportAnnuel", "ColProfNbMois",
               "ColProfQuotiteMensuelle", "ColProfModeCalcul", "ColProfT1", "ColProfStatut", "ColProfCoefficient",
               "ColProfT2Th", "ColProfT3", "ColProfT1MaxHebdo", "ColProfT1MaxCycle"}));
  EXPECT_EQ(Identifiants(Etat(ContexteCFA::Recapitulatif, true)),
            (V{"ColProfNom", "ColProfPrenom", "ColProfApportAnnuel", "ColProfT1", "ColProfT2Th", "ColProfT3",
               "ColProfT1Annuel", "ColProfT2ThAnnuel", "ColProfT3AnnuelPourHS", "ColProfA1", "ColProfT1Disponible",
               "ColProfT3Disponible", "ColProfHSS", "ColProfHSA", "ColProfA2", "ColProfHC"}));
  // The follow-up's list only serves to pick teachers.
  EXPECT_EQ(Identifiants(Etat(ContexteCFA::Suivi, true)), (V{"ColProfCivilite", "ColProfNom", "ColProfPrenom"}));
  // Without the right, the base and statutory columns go; the recapitulation's results stay.
  EXPECT_EQ(Identifiants(Etat(ContexteCFA::Base, false)), (V{"ColProfCivilite", "ColProfNom", "ColProfPrenom"}));
  EXPECT_EQ(Identifiants(Etat(ContexteCFA::Recapitulatif, false)),
            (V{"ColProfNom", "ColProfPrenom", "ColProfT1Annuel", "ColProfT2ThAnnuel", "ColProfT3AnnuelPourHS", "ColProfA1",
               "ColProfT1Disponible", "ColProfT3Disponible", "ColProfHSS", "ColProfHSA", "ColProfA2", "ColProfHC"}));
}

TEST(ColonnesProfesseursCFA, TheOvertimeOptionsAddTheirColumnOneByOne) {
  // All three off: seven computed columns after the base ones.
  EXPECT_EQ(ColonnesProfesseursCFA(Etat(ContexteCFA::Recapitulatif, true, 0)).size(), 6u + 7u);
  struct Cas {
    int32_t options;
    bool hss, hsa, hc;
  };
  for (const Cas c : {Cas{1, true, false, false}, Cas{2, false, true, false}, Cas{4, false, false, true}, Cas{7, true, true, true}}) {
    const EtatListeCFA e = Etat(ContexteCFA::Recapitulatif, true, c.options);
    EXPECT_EQ(ColonneProfesseurCFADefinie(21, e), c.hss) << c.options;
    EXPECT_EQ(ColonneProfesseurCFADefinie(22, e), c.hsa) << c.options;
    EXPECT_EQ(ColonneProfesseurCFADefinie(24, e), c.hc) << c.options;
  }
  // The options belong to the recapitulation alone.
  EXPECT_FALSE(ColonneProfesseurCFADefinie(21, Etat(ContexteCFA::Base, true)));
}

TEST(ColonnesProfesseursCFA, WidthsFollowTheListSizeAndTheRecapitulationsLastColumnsTheirPosition) {
  using V = std::vector<int32_t>;
  struct Cas {
    ContexteCFA contexte;
    int32_t options, taille;
    V largeurs;
  };
  const Cas cas[] = {
      // Civility, name and first name less 15, service, months, quota, mode, T1, status, coefficient,
      // T2, T3, the two T1 maxima 10 less than the hours.
      {ContexteCFA::Base, 7, 1, V{27, 80, 80, 32, 32, 32, 32, 32, 95, 32, 32, 32, 22, 22}},
      {ContexteCFA::Base, 7, 4, V{38, 120, 120, 59, 59, 59, 45, 59, 120, 45, 59, 59, 49, 49}},
      {ContexteCFA::Base, 7, 9, V{38, 120, 120, 59, 59, 59, 45, 59, 120, 45, 59, 59, 49, 49}},  // as size 4
      // Names 32 less; realised T1, T2 and T3 wide, A1 narrow, both available wide, then HSS, HSA
      // and A2 narrow and HC wide.
      {ContexteCFA::Recapitulatif, 7, 2, V{73, 73, 40, 40, 40, 40, 50, 50, 50, 36, 50, 50, 36, 36, 36, 50}},
      // Without the weekly overtime the positions move up: HSA and A2 narrow, HC wide.
      {ContexteCFA::Recapitulatif, 6, 2, V{73, 73, 40, 40, 40, 40, 50, 50, 50, 36, 50, 50, 36, 36, 50}},
      // Only the weekly overtime: it and A2 narrow.
      {ContexteCFA::Recapitulatif, 1, 3, V{83, 83, 50, 50, 50, 50, 50, 50, 50, 42, 50, 50, 42, 42}},
  };
  for (const Cas& c : cas) {
    const EtatListeCFA e = Etat(c.contexte, true, c.options);
    EXPECT_EQ(LargeursColonnesProfesseursCFA(ColonnesProfesseursCFA(e), e, c.taille), c.largeurs)
        << static_cast<int>(c.contexte) << " options " << c.options << " size " << c.taille;
  }
}

TEST(ColonnesProfesseursCFA, TheUpdatedBaseIsTheRecapitulationsOnlyAndIsNotEdited) {
  EtatListeCFA base = Etat(ContexteCFA::Base, true);
  base.BaseActualisee = true;
  EtatListeCFA recap = Etat(ContexteCFA::Recapitulatif, true);
  recap.BaseActualisee = true;
  EXPECT_FALSE(BaseActualiseeAffichee(base));
  EXPECT_TRUE(BaseActualiseeAffichee(recap));
  for (int32_t rang : {4, 8, 12}) {
    EXPECT_TRUE(ColonneProfesseurCFAEditable(rang, base)) << rang;
    EXPECT_FALSE(ColonneProfesseurCFAOmbree(rang, base)) << rang;
    EXPECT_FALSE(ColonneProfesseurCFAEditable(rang, recap)) << rang;
    EXPECT_TRUE(ColonneProfesseurCFAOmbree(rang, recap)) << rang;
  }
  recap.BaseActualisee = false;
  EXPECT_TRUE(ColonneProfesseurCFAEditable(8, recap));
}

TEST(ColonnesProfesseursCFA, ConsultationEditsNothingAndTheStatusIsAnAdministrators) {
  EtatListeCFA e = Etat(ContexteCFA::Base, true);
  EXPECT_FALSE(ColonneProfesseurCFAEditable(9, e));
  EXPECT_TRUE(ColonneProfesseurCFAOmbree(9, e));
  e.Administrateur = true;
  EXPECT_TRUE(ColonneProfesseurCFAEditable(9, e));
  EXPECT_FALSE(ColonneProfesseurCFAOmbree(9, e));
  // Computed values are never edited; the detail columns open the courses.
  for (int32_t rang : {10, 11, 16, 17, 19, 20, 21, 22, 24}) EXPECT_FALSE(ColonneProfesseurCFAEditable(rang, e)) << rang;
  for (int32_t rang : {15, 18, 23}) EXPECT_TRUE(ColonneProfesseurCFAEditable(rang, e)) << rang;
  e.Consultation = true;
  for (int32_t rang = 1; rang <= 24; ++rang) {
    EXPECT_FALSE(ColonneProfesseurCFAEditable(rang, e)) << rang;
    EXPECT_FALSE(ColonneProfesseurCFAOmbree(rang, e)) << rang;
  }
}

TEST(ColonnesProfesseursCFA, GroupTitlesSpanTheirPositions) {
  const EtatListeCFA base = Etat(ContexteCFA::Base, true);
  auto groupes = GroupesTitresCFA(base, 14);
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(groupes[0].Premiere, 3);
  EXPECT_EQ(groupes[0].Derniere, 13);
  EXPECT_EQ(groupes[0].Cle, "SupConstBase_annuelle_statutaire3");
  EXPECT_TRUE(TitreSurDeuxLignesCFA(2, base));
  EXPECT_FALSE(TitreSurDeuxLignesCFA(3, base));

  EtatListeCFA recap = Etat(ContexteCFA::Recapitulatif, true);
  recap.BaseActualisee = true;
  groupes = GroupesTitresCFA(recap, 16);
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_EQ(groupes[0].Premiere, 2);
  EXPECT_EQ(groupes[0].Derniere, 5);
  EXPECT_EQ(groupes[0].Cle, "EcrProfesseurBaseAnnuelleActualisee");
  EXPECT_TRUE(groupes[0].ImageMenu);
  EXPECT_EQ(groupes[1].Premiere, 6);
  EXPECT_EQ(groupes[1].Derniere, 15);
  EXPECT_TRUE(TitreSurDeuxLignesCFA(1, recap));
  EXPECT_FALSE(TitreSurDeuxLignesCFA(2, recap));
  // Only the recapitulation's base group chooses the base.
  EXPECT_TRUE(PositionChoixBaseCFA(2, recap));
  EXPECT_FALSE(PositionChoixBaseCFA(6, recap));
  EXPECT_FALSE(PositionChoixBaseCFA(3, base));

  const EtatListeCFA suivi = Etat(ContexteCFA::Suivi, true);
  EXPECT_TRUE(GroupesTitresCFA(suivi, 3).empty());
  EXPECT_TRUE(TitreSurDeuxLignesCFA(2, suivi));
}

}  // namespace
}  // namespace velcor::services
