// The statuses as texts and the deletion confirmation: which message a selection gets, and what the
// answer deletes.

#include "accounting/TextesStatuts.h"

#include <gtest/gtest.h>

#include <string>

#include "BaseCalcul.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Statuts.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace {

// A Genre still at 0xFF means that no message box was requested since the last reset.
struct MessageMontre {
  std::string Texte;
  uint8_t Genre = 0xFF, Boutons = 0;
};
// Kept at file level because the message handler installed in SetUp captures nothing.
MessageMontre dernierMessageStatuts;
// The button the handler reports as pressed. SetUp does not reset it, so a test must set it before
// asking for a confirmation.
int32_t reponseStatuts = 0;

class TextesStatuts : public velcor::test::AvecBaseCalcul {
 protected:
  void SetUp() override {
    velcor::test::AvecBaseCalcul::SetUp();
    dernierMessageStatuts = {};
    // Replaces the dialog: it records what would be shown and answers at once, so no test waits
    // for a user.
    MessageDlgDonnees = [](const std::string& texte, uint8_t genre, uint8_t boutons) {
      dernierMessageStatuts = {texte, genre, boutons};
      return reponseStatuts;
    };
    EnsembleInitialiser(selection_);
  }
  // Undoes SetUp in reverse: the set is released and the handler removed before the base fixture
  // closes.
  void TearDown() override {
    EnsembleLiberer(selection_);
    MessageDlgDonnees = nullptr;
    velcor::test::AvecBaseCalcul::TearDown();
  }
  EnsembleCardinaux selection_;
};

TEST_F(TextesStatuts, ValuesAsDurationsAndTheCoefficientAsAPercentage) {
  // The text functions without a number argument read the current status record, so the table must
  // be positioned first.
  ASSERT_TRUE(XiAllerA(TableStatuts, StatutNomme("PEG")));
  // The value is in hundredths of an hour: 143500 / 100 = 1435 hours, no minutes.
  EXPECT_EQ(TexteApportStatut(), TCustomTime::CentiemesEnTexte(143500, false, true, ""));
  EXPECT_EQ(TexteApportStatut(), "1435h00");
  EXPECT_EQ(TexteT3Statut(), "184h30");
  EXPECT_EQ(TexteApportHebdomadaireStatut(), "35h00");
  EXPECT_EQ(TexteCoefficientT2Statut(), "48" + SeparateurDecimal + "87");
  // The variant taking a number does not depend on the current record, which is still PEG here; an
  // unknown number gives an empty text.
  EXPECT_EQ(TexteCoefficientT2StatutNumero(StatutNomme("PEPTP autre")), "35" + SeparateurDecimal + "34");
  EXPECT_EQ(TexteCoefficientT2StatutNumero(9999), "");
}

TEST_F(TextesStatuts, ASelectionWithOneStatusInUseAsksToDeleteTheOthers) {
  // If translations were not loaded, the expected and actual messages could match while both
  // lacked their wording.
  ASSERT_FALSE(TraduireCle("SupAffStatut1StatutSur").empty());
  ASSERT_TRUE(CreerStatut("Libre", 100000, 60000, 10000));
  // Creation leaves the new status current, so its number must be read before the next one is
  // created.
  const uint32_t libre = XiNumeroCourant(TableStatuts);
  ASSERT_TRUE(CreerStatut("Pris", 100000, 60000, 10000));
  const uint32_t pris = XiNumeroCourant(TableStatuts);
  CreerEnseignant("BLANC");
  // Gives the status to the current resource, the teacher just created, which is what makes it
  // count as in use.
  ASSERT_TRUE(ModifierStatutRessource(pris, false));
  EnsembleAjouter(libre, selection_);
  EnsembleAjouter(pris, selection_);
  // The 2 is the size of the selection, not the number in use, which is one.
  const std::string attendu = TraduireCle("SupAffStatut1StatutSur") + " 2 " + TraduireCle("SupConstEst_utilis\xE9_!4") +
                              "\r\n" + TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7");
  reponseStatuts = 7;  // No
  // A refusal deletes nothing and leaves the selection intact, so the same set serves for the
  // second call below.
  EXPECT_FALSE(ConfirmerSuppressionStatuts(selection_));
  EXPECT_EQ(dernierMessageStatuts.Texte, attendu);
  EXPECT_EQ(dernierMessageStatuts.Genre, kGenreMessageConfirmation);
  EXPECT_EQ(dernierMessageStatuts.Boutons, kBoutonsOuiNon);
  EXPECT_NE(StatutNomme("Libre"), 0u);
  reponseStatuts = kResultatOui;
  // Accepting deletes only the unused status. The result is true although part of the selection
  // was kept.
  EXPECT_TRUE(ConfirmerSuppressionStatuts(selection_));
  EXPECT_EQ(StatutNomme("Libre"), 0u);
  EXPECT_EQ(StatutNomme("Pris"), pris);
}

TEST_F(TextesStatuts, WhatTheOtherSelectionsAreTold) {
  // Yes is preset so that a false result below comes from having nothing to delete, not from a
  // refusal.
  reponseStatuts = kResultatOui;
  EXPECT_FALSE(ConfirmerSuppressionStatuts(selection_));
  EXPECT_EQ(dernierMessageStatuts.Genre, 0xFF);  // nothing shown
  // PEG alone: predefined, nothing to delete; information with OK.
  EnsembleAjouter(StatutNomme("PEG"), selection_);
  EXPECT_FALSE(ConfirmerSuppressionStatuts(selection_));
  EXPECT_EQ(dernierMessageStatuts.Texte,
            TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" + TraduireCle("SupAffStatutDefaut"));
  EXPECT_EQ(dernierMessageStatuts.Genre, kGenreMessageInformationOuConfirmation);
  EXPECT_EQ(dernierMessageStatuts.Boutons, kBoutonsOk);
  // With two undeletable statuses in the selection the explanation changes to another text.
  EnsembleAjouter(StatutNomme("PETT"), selection_);
  // Preparing returns the message without showing it, so the wording can be checked with no answer
  // involved.
  EXPECT_EQ(PreparerSuppressionStatuts(selection_).Texte,
            TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" + TraduireCle("SupAffStatutsUtilises"));
  // A status given to a teacher only.
  EnsembleVider(selection_);
  ASSERT_TRUE(CreerStatut("Pris", 100000, 60000, 10000));
  const uint32_t pris = XiNumeroCourant(TableStatuts);
  CreerEnseignant("NOIR");
  ASSERT_TRUE(ModifierStatutRessource(pris, false));
  EnsembleAjouter(pris, selection_);
  EXPECT_EQ(PreparerSuppressionStatuts(selection_).Texte,
            TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" + TraduireCle("SupAffStatututilise"));
  // All deletable, one or several.
  ASSERT_TRUE(CreerStatut("Libre", 100000, 60000, 10000));
  // Takes the used status out of the selection; otherwise the mixed message would be built. The
  // number added next is that of the status just created, still current.
  EnsembleVider(selection_);
  EnsembleAjouter(XiNumeroCourant(TableStatuts), selection_);
  const QuestionSuppressionStatuts q = PreparerSuppressionStatuts(selection_);
  // True when there is a choice to put to the user, as opposed to a plain explanation of why
  // deletion is impossible.
  EXPECT_TRUE(q.Question);
  EXPECT_EQ(q.Texte, TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                         TraduireCle("SupAffStatutVoulezVousSupprimerStatutSelectionne"));
}

}  // namespace
