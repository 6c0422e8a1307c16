/*
 * Checks how forms are created and freed later, and how open forms are closed together. Deferring
 * works on the caller's pointer variable: the object lives on until a later creation or
 * LibererDifferes frees it and sets that variable to null. The variable must therefore still exist
 * at that moment, and the tests empty the list before their locals go away. Destructors write to a
 * shared journal, which shows what was freed and in which order.
 */
#include "foundation/Fiches.h"

#include "tests/foundation/FenetresFactices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velcor;

namespace {

// Shared by the tests of this file, so those that read it clear it first.
std::vector<std::string> journal;

struct TFicheEssai {
  // The number keeps rising from test to test, which is why expectations use saved names and not
  // fixed ones.
  TFicheEssai() : nom("fiche" + std::to_string(++compte)) {}
  ~TFicheEssai() { journal.push_back(nom); }
  std::string nom;
  static int compte;
};
int TFicheEssai::compte = 0;

// A form that defers another object from its destructor, as a form may free its helpers.
struct TFicheAvecAide {
  ~TFicheAvecAide() {
    journal.push_back("avec aide");
    DifererLiberation(aideGlobale);
  }
  // Static because the variable must outlive the form whose destructor puts it on the list.
  static TFicheEssai* aideGlobale;
};
TFicheEssai* TFicheAvecAide::aideGlobale = nullptr;

}  // namespace

TEST(Fiches, DetruireFicheFreesOnceAtTheNextCreation) {
  journal.clear();
  TFicheEssai* a = nullptr;
  TFicheEssai* b = nullptr;
  CreerFiche(a);
  ASSERT_NE(a, nullptr);
  TFicheEssai* creee = a;
  // Copied now, since the form is gone by the time the journal is compared.
  const std::string nomCree = a->nom;
  CreerFiche(a);  // already holding a form: kept, recorded once
  EXPECT_EQ(a, creee);
  EXPECT_TRUE(DetruireFiche(a));
  // False because the form is already listed; a second entry would free it twice.
  EXPECT_FALSE(DetruireFiche(a));
  EXPECT_EQ(a, creee);       // still alive until the next creation
  EXPECT_TRUE(journal.empty());
  CreerFiche(b);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(journal, std::vector<std::string>{nomCree});
  EXPECT_TRUE(DetruireFiche(b));
  LibererDifferes();
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(journal.size(), 2u);
}

TEST(Fiches, DeferredListOrderAndCancellation) {
  journal.clear();
  TFicheEssai* vide = nullptr;
  EXPECT_FALSE(DifererLiberation(vide));
  EXPECT_FALSE(AnnulerLiberationDifferee(vide));

  auto* x = new TFicheEssai;
  auto* y = new TFicheEssai;
  auto* z = new TFicheEssai;
  const std::string nx = x->nom, ny = y->nom, nz = z->nom;
  EXPECT_TRUE(DifererLiberation(x));
  EXPECT_FALSE(DifererLiberation(x));  // already listed
  EXPECT_TRUE(DifererLiberation(y));
  EXPECT_TRUE(DifererLiberation(z));
  // Cancelling hands y back to the test, which deletes it below. That delete is the third journal
  // entry, after z and x.
  EXPECT_TRUE(AnnulerLiberationDifferee(y));
  EXPECT_FALSE(AnnulerLiberationDifferee(y));
  LibererDifferes();
  EXPECT_EQ(journal, (std::vector<std::string>{nz, nx}));  // last listed first
  EXPECT_EQ(x, nullptr);
  EXPECT_EQ(z, nullptr);
  ASSERT_NE(y, nullptr);
  delete y;
  LibererDifferes();  // nothing left: no effect
  EXPECT_EQ(journal.size(), 3u);
}

TEST(Fiches, AnObjectDeferredWhileFreeingWaitsForTheNextRound) {
  journal.clear();
  TFicheAvecAide* f = nullptr;
  TFicheAvecAide::aideGlobale = new TFicheEssai;
  CreerFiche(f);
  EXPECT_TRUE(DetruireFiche(f));
  LibererDifferes();
  // A round frees what was listed when it began. The helper was added during it, so it is still
  // alive and its pointer is not yet null.
  EXPECT_EQ(journal, std::vector<std::string>{"avec aide"});
  EXPECT_NE(TFicheAvecAide::aideGlobale, nullptr);
  LibererDifferes();
  EXPECT_EQ(TFicheAvecAide::aideGlobale, nullptr);
  EXPECT_EQ(journal.size(), 2u);
}

TEST(Fiches, FermerToutesLesFichesSparesProfileKeptAndHiddenForms) {
  test::FenetresFactices s;
  auto& principale = s.Nouvelle("EcranPrincipal");
  s.principale = &principale;
  EXPECT_FALSE(FermerToutesLesFiches());  // only the main form

  // Has the same fields as FicheLibre apart from the name, so the name alone spares it. Likewise,
  // of the two hidden forms below, AttenteReponseServeur is closed and FicheCachee is not.
  auto& profil = s.Nouvelle("FicheProfile");
  auto& cachee = s.Nouvelle("FicheCachee");
  cachee.visible = false;
  auto& attente = s.Nouvelle("AttenteReponseServeur");
  attente.visible = false;
  auto& modale = s.Nouvelle("FicheModale");
  modale.modale = true;
  auto& libre = s.Nouvelle("FicheLibre");
  EXPECT_TRUE(FermerToutesLesFiches());
  EXPECT_EQ(principale.resultat, 0);
  EXPECT_EQ(profil.resultat, 0);
  EXPECT_EQ(cachee.resultat, 0);
  EXPECT_EQ(attente.resultat, 2);
  EXPECT_EQ(modale.resultat, 2);
  EXPECT_FALSE(modale.masquee);  // its modal loop closes it
  EXPECT_EQ(libre.resultat, 2);
  EXPECT_TRUE(libre.masquee);

  // With a kept form given, the main form is closed like any other.
  libre.visible = true;
  libre.resultat = 0;
  EXPECT_TRUE(FermerToutesLesFiches(test::FenetresFactices::F(libre)));
  EXPECT_EQ(principale.resultat, 2);
  EXPECT_EQ(libre.resultat, 0);
}
