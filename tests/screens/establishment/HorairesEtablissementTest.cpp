// The hours page: the shift of later times, the reset from the grid's dimensions, the preview and
// what the page sends when it closes (the labels edited there only, and the flags).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "data/base/LibellesHeures.h"
#include "screens/establishment/HorairesEtablissement.h"
#include "tests/screens/establishment/EtablissementEssai.h"

namespace velcor::ecrans {
namespace {

using essai::EtablissementTest;
constexpr int D = THorairesPage::kDebut, F = THorairesPage::kFin;

std::vector<std::string> Textes(const THorairesPage& p, int cote, int de, int a) {
  std::vector<std::string> t;
  for (int i = de; i <= a; ++i) t.push_back(p.Texte(cote, i));
  return t;
}

TEST_F(EtablissementTest, EditingATimeShiftsTheLaterTimesOfItsSideOnly) {
  THorairesPage p;
  p.Charger();
  ASSERT_EQ(p.NombreCreneaux(), 20);
  ASSERT_EQ(Textes(p, D, 0, 2), (std::vector<std::string>{"08h00", "08h30", "09h00"}));

  // 09h00 back by 15 minutes: that start and every later one, the minutes borrowing an hour.
  EXPECT_TRUE(p.AppliquerHoraire(2, D, "08h45", true));
  EXPECT_EQ(Textes(p, D, 0, 4), (std::vector<std::string>{"08h00", "08h30", "08h45", "09h15", "09h45"}));
  EXPECT_EQ(p.Texte(D, 19), "17h15");
  EXPECT_EQ(p.Texte(F, 2), "09h30");  // ends do not move
  EXPECT_FALSE(p.Edite(D, 1));
  EXPECT_TRUE(p.Edite(D, 19));

  // "Sans répercution": only that start.
  EXPECT_TRUE(p.AppliquerHoraire(3, D, "10h00", false));
  EXPECT_EQ(Textes(p, D, 3, 4), (std::vector<std::string>{"10h00", "09h45"}));

  // The same time with the same pad: nothing changes.
  EXPECT_FALSE(p.AppliquerHoraire(0, D, "08h00", true));
}

TEST_F(EtablissementTest, AChangeOfPadRewritesTheLaterStartsWithTheSameTimes) {
  THorairesPage p;
  p.Charger();
  EXPECT_TRUE(p.AppliquerHoraire(0, D, " 8h00", true));
  EXPECT_EQ(Textes(p, D, 0, 4), (std::vector<std::string>{" 8h00", " 8h30", " 9h00", " 9h30", "10h00"}));
  EXPECT_TRUE(p.AppliquerHoraire(0, D, "08h00", true));
  EXPECT_EQ(Textes(p, D, 0, 2), (std::vector<std::string>{"08h00", "08h30", "09h00"}));
}

TEST_F(EtablissementTest, EndsFollowOnlySlotsWithAValidStartAndAnEmptiedTimeEmptiesOnlyItself) {
  THorairesPage p;
  p.Charger();
  std::string vide = "  h  ";
  ASSERT_TRUE(THorairesPage::ValiderSaisie(vide));
  EXPECT_EQ(vide, "");
  EXPECT_TRUE(p.AppliquerHoraire(5, D, vide, true));
  EXPECT_EQ(Textes(p, D, 4, 6), (std::vector<std::string>{"10h00", "", "11h00"}));
  EXPECT_EQ(p.TexteAffiche(D, 5), "00h00");

  EXPECT_TRUE(p.AppliquerHoraire(3, F, "10h15", true));  // 10h00 + 15
  EXPECT_EQ(Textes(p, F, 2, 6), (std::vector<std::string>{"09h30", "10h15", "10h45", "", "11h45"}));

  // An empty label takes a time as it is, without moving the others.
  EXPECT_TRUE(p.AppliquerHoraire(5, D, "10h40", true));
  EXPECT_EQ(Textes(p, D, 5, 6), (std::vector<std::string>{"10h40", "11h00"}));
}

TEST_F(EtablissementTest, TheEntryOfATimeIsCompletedOrRefused) {
  struct Cas {
    std::string saisi;
    bool accepte;
    std::string texte;
  };
  for (const Cas& c : {Cas{"08:30", true, "08h30"}, Cas{" 8:3 ", true, " 8h30"}, Cas{"8 :00", true, " 8h00"},
                       Cas{"  :  ", true, ""}, Cas{"25:00", false, ""}, Cas{"08:75", false, ""}}) {
    std::string t = c.saisi;
    EXPECT_EQ(THorairesPage::ValiderSaisie(t), c.accepte) << c.saisi;
    if (c.accepte) {
      EXPECT_EQ(t, c.texte) << c.saisi;
    }
  }
}

TEST_F(EtablissementTest, TheResetFollowsTheGridsDimensions) {
  THorairesPage p;
  p.Charger();
  p.Reinitialiser();
  EXPECT_EQ(p.Texte(D, 0), "08h00");
  EXPECT_EQ(p.Texte(D, 19), "17h30");
  EXPECT_EQ(p.Texte(F, 0), "08h30");
  EXPECT_EQ(p.Texte(F, 19), "18h00");

  Geometrie.CreneauxParJour = 48;
  Geometrie.HeuresParJour = 24;
  LibellesHeuresParDefaut();
  THorairesPage jour;
  jour.Charger();
  jour.Reinitialiser();
  EXPECT_EQ(jour.Texte(D, 0), "00h00");
  EXPECT_EQ(jour.Texte(D, 47), "23h30");
  EXPECT_EQ(jour.Texte(F, 46), "23h30");
  EXPECT_TRUE(envois.empty()) << "nothing is sent before the page closes";
}

TEST_F(EtablissementTest, ThePreviewShowsTheStartsTickedForTheScreen) {
  THorairesPage p;
  p.Charger();
  const std::vector<std::string> titres = p.TitresExemple();
  ASSERT_EQ(titres.size(), 21u);
  EXPECT_EQ(titres[0], "08h00");
  EXPECT_EQ(titres[1], "");  // 08h30 is not shown on screen by default
  EXPECT_EQ(titres[2], "09h00");
  EXPECT_EQ(titres[20], "18h00");
}

TEST_F(EtablissementTest, ClosingThePageSendsOnlyTheEditedLabelsAndTheChangedFlags) {
  {
    TFicheParametreEtablissementHoraires fiche;
    fiche.Stocker();
  }
  EXPECT_TRUE(envois.empty()) << "opening and closing without an edit sends nothing";

  // An empty label stored by someone else stays empty; an edit sends that label and what it moved.
  ASSERT_TRUE(ModifierLibelleHeure(0, 10, "", true));
  TFicheParametreEtablissementHoraires fiche;
  EXPECT_EQ(fiche.Lignes[10].Debut->text(), QStringLiteral("00h00"));
  fiche.Page.AppliquerHoraire(18, D, "17h15", true);
  fiche.Lignes[3].EcranDebut->setChecked(true);
  fiche.Stocker();
  std::vector<std::pair<uint32_t, int32_t>> attendu;
  // A label: side byte at 0, slot at 4, the short text at 8.
  ASSERT_EQ(envois.size(), 4u);
  EXPECT_EQ(envois[0].Commande, CM_MODIFIER_VISIBLEECRANLIBELLEHEURE);  // slot 3's start
  EXPECT_EQ(envois[0].Payload.substr(0, 9), std::string("\0\0\0\0\3\0\0\0\1", 9));
  EXPECT_EQ(envois[1].Commande, CM_MODIFIER_VISIBLEECRANLIBELLEHEURE);  // slot 2's end
  EXPECT_EQ(envois[1].Payload.substr(0, 9), std::string("\1\0\0\0\2\0\0\0\1", 9));
  EXPECT_EQ(envois[2].Commande, CM_MODIFIER_HORAIRELIBELLEHEURE);
  EXPECT_EQ(envois[2].Payload, std::string("\0\0\0\0\x12\0\0\0\x05" "17h15\0\0", 16));
  EXPECT_EQ(envois[3].Commande, CM_MODIFIER_HORAIRELIBELLEHEURE);
  EXPECT_EQ(envois[3].Payload.substr(8, 6), std::string("\x05" "17h45", 6));
}

TEST_F(EtablissementTest, WhoMayEditTheHours) {
  {
    TFicheParametreEtablissementHoraires fiche;
    EXPECT_TRUE(fiche.CheckRepartir->isEnabled());
    EXPECT_FALSE(fiche.Lignes[0].EcranDebut->isEnabled());  // slot 0's boxes never
    EXPECT_TRUE(fiche.Lignes[1].EcranDebut->isEnabled());
    EXPECT_FALSE(fiche.Lignes[19].EcranFin->isEnabled());
    EXPECT_TRUE(fiche.Lignes[19].EcranFin->isVisibleTo(fiche.GrilleSaisieHoraire));
    EXPECT_FALSE(fiche.Lignes[18].EcranFin->isVisibleTo(fiche.GrilleSaisieHoraire));
  }
  Connecter("DUP");
  TFicheParametreEtablissementHoraires fiche;
  EXPECT_FALSE(fiche.CheckRepartir->isEnabled());
  EXPECT_FALSE(fiche.BtnReinitaliserLibellesHoraires->isEnabled());
  EXPECT_FALSE(fiche.Lignes[1].EcranDebut->isEnabled());
  EXPECT_FALSE(fiche.Lignes[1].Debut->property("saisie").toBool());
  // Labels changed on a non-administrator's screen are not sent.
  fiche.Page.AppliquerHoraire(0, D, "07h00", true);
  fiche.Stocker();
  EXPECT_TRUE(envois.empty());
}

}  // namespace
}  // namespace velcor::ecrans
