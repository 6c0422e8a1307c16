// The print panel: its area of the print-settings record against hand-written bytes (and length
// bytes too large for their fields), the first use and the stored settings, margins raised to the
// printer's minimum, the landscape margins, the font size range, the choices of what to print as a
// table, a second preview refused while one is open, and a screenshot of the panel.
#include "reports/lists/QRVCLImprimante.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/QRVCLReport.h"
#include "tests/controls/Capture.h"

namespace velcor::listes {
namespace {

// Bytes written by hand at an offset: "05 41 72"; "0*n" stands for n zero bytes.
void Poser(TEnregistrementParametresImpression& e, size_t offset, const std::string& texte) {
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) {
    if (mot.rfind("0*", 0) == 0) {
      offset += std::stoul(mot.substr(2));
    } else {
      e[offset++] = static_cast<uint8_t>(std::stoul(mot, nullptr, 16));
    }
  }
}

// The fake printers with a top edge of 51 dots at 300 dpi: a smallest top margin of 5.3 mm in
// portrait (25.4 / 300 x 51 + 1 = 5.318), the other edges 50 dots (5.2 mm).
class PiloteBordHaut : public platform::PiloteImpression {
 public:
  explicit PiloteBordHaut(const std::string& dossier) : f_(platform::PiloteFactice(dossier)) {}
  std::vector<std::string> Noms() override { return f_->Noms(); }
  std::string NomParDefaut() override { return f_->NomParDefaut(); }
  platform::ReglagesImprimante ReglagesDuPilote(const std::string& n) override { return f_->ReglagesDuPilote(n); }
  std::vector<platform::FormatPapier> Formats(const std::string& n) override { return f_->Formats(n); }
  platform::GeometrieImpression Geometrie(const std::string& n, const platform::ReglagesImprimante& r) override {
    platform::GeometrieImpression g = f_->Geometrie(n, r);
    g.DecalageY = 51;
    g.HauteurPage -= 1;  // the bottom edge stays 50 dots
    return g;
  }
  std::unique_ptr<platform::TravailImpression> Commencer(const std::string& n, const platform::ReglagesImprimante& r,
                                                         const std::string& t) override {
    return f_->Commencer(n, r, t);
  }

 private:
  std::unique_ptr<platform::PiloteImpression> f_;
};

class Panneau : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ImprimanteDuProgramme().RemplacerPilote(std::make_unique<PiloteBordHaut>(dossier_.path().toStdString()));
    CreerTableParametresImpression();
  }
  void TearDown() override {
    LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
  }
  // A panel of print number 42 over `rapport`, its window made.
  void Creer(TLogiqueImprimante& l, TQRVCLReport& rapport) {
    l.Etat = &rapport;
    l.OnOnRecupererNoImpression = [](uint32_t& n) { n = 42; };
    l.OnInitialiserLesParametres = [this] { ++initialisations; };
    l.DefinirLargeurZone = [this](int32_t mm) { zone = mm; };
    l.CreerFenetre({"Courier", "Arial", "Times"});
  }
  QTemporaryDir dossier_;
  int initialisations = 0;
  int32_t zone = -1;
};

TEST(ZoneImprimante, OctetsAuxOffsets) {
  TZoneImprimante z;
  z.Police = "Arial";
  z.PositionTaille = 7;
  z.Portrait = true;
  z.Marges = {{{100, 100}, {200, 100}, {100, 100}, {100, 200}}};
  z.Entete = true;
  z.Titre = "Liste";
  z.Date = true;
  z.NumeroPage = true;
  z.Tout = true;
  TEnregistrementParametresImpression e{};
  e[1004] = 0x5A;  // the screen's own area is left alone
  EcrireZoneImprimante(z, e);
  TEnregistrementParametresImpression attendu{};
  attendu[1004] = 0x5A;
  Poser(attendu, 5, "05 41 72 69 61 6C");
  Poser(attendu, 56, "07 00 00 00 01 64 00 00 00 64 00 00 00 C8 00 00 00 64 00 00 00 64 00 00 00 64 00 00 00"
                     " 64 00 00 00 C8 00 00 00 01 05 4C 69 73 74 65");
  Poser(attendu, 597, "00 00 00 01 01 00 00 01 00");
  EXPECT_EQ(e, attendu);
  EXPECT_EQ(LireZoneImprimante(e), z);
}

TEST(ZoneImprimante, LongueursTropGrandes) {
  // Length bytes above the fields' room read as the room: the texts never run into the next field.
  TEnregistrementParametresImpression e{};
  e[5] = 200;
  for (int i = 6; i < 56; ++i) e[static_cast<size_t>(i)] = 'p';
  e[56] = 9;  // the size position, right after the font field
  e[94] = 255;
  for (int i = 95; i < 345; ++i) e[static_cast<size_t>(i)] = 't';
  e[345] = 1;
  e[346] = 252;
  const TZoneImprimante z = LireZoneImprimante(e);
  EXPECT_EQ(z.Police, std::string(50, 'p'));
  EXPECT_EQ(z.PositionTaille, 9);
  EXPECT_EQ(z.Titre, std::string(250, 't'));
  EXPECT_TRUE(z.Pied);
  EXPECT_EQ(z.TextePied.size(), 250u);
}

TEST_F(Panneau, PremiereUtilisationPuisParametresStockes) {
  TQRVCLReport rapport;
  {
    TLogiqueImprimante l;
    Creer(l, rapport);
    EXPECT_EQ(initialisations, 1);
    EXPECT_EQ(rapport.MargeHaut, 10);
    EXPECT_EQ(rapport.MargeBas, 20);
    EXPECT_EQ(rapport.MargeGauche, 10);
    EXPECT_EQ(rapport.MargeDroite, 10);
    EXPECT_EQ(l.Polices[static_cast<size_t>(l.PositionPolice)], "Arial");
    EXPECT_EQ(rapport.TaillePolice, 8);
    EXPECT_EQ(zone, 190);  // A4 less 10 and 10 mm
    EXPECT_EQ(NombreParametresImpression(), 0) << "nothing stored before the first change";
    l.Cocher(kCaseTraitLignes, true);
    l.ChoisirPolice(2);
    l.ChangerTitre("Liste");
    l.CliquerChoix(kChoixExtraction);
    ASSERT_EQ(NombreParametresImpression(), 1);
  }
  const TZoneImprimante z = LireZoneImprimante(*ChercherParametresImpression(42));
  EXPECT_TRUE(z.TraitLignes);
  EXPECT_EQ(z.Police, "Times");
  EXPECT_EQ(z.Titre, "Liste");
  EXPECT_TRUE(z.Extraction && !z.Selection && !z.Tout);
  EXPECT_EQ(z.Marges[kMargeBas][0], 200);
  EXPECT_EQ(z.Marges[kMargeDroite][1], 200);
  // A second screen of the same number finds them, without the first-use defaults.
  TQRVCLReport autre;
  TLogiqueImprimante l;
  Creer(l, autre);
  EXPECT_EQ(initialisations, 1);
  EXPECT_EQ(autre.NomPolice, "Times");
  EXPECT_TRUE(autre.TraitsEntreLignes);
  EXPECT_EQ(autre.TitrePage, "Liste");
  EXPECT_TRUE(l.Choix[kChoixExtraction].Coche);
  // Print number 0 stores nothing.
  LibererTableParametresImpression();
  CreerTableParametresImpression();
  TLogiqueImprimante sans;
  sans.Etat = &autre;
  sans.OnOnRecupererNoImpression = [](uint32_t& n) { n = 0; };
  sans.CreerFenetre({"Arial"});
  sans.Cocher(kCaseEncadrer, true);
  EXPECT_EQ(NombreParametresImpression(), 0);
}

TEST_F(Panneau, MargesRelevéesAuMinimumEtPaysage) {
  TQRVCLReport rapport;
  TLogiqueImprimante l;
  Creer(l, rapport);
  EXPECT_DOUBLE_EQ(MargesImprimantes.Minimum[2], 5.3);
  l.QuitterMarge(kMargeHaut, "0,50");
  EXPECT_EQ(l.TextesMarges[kMargeHaut], "53");
  EXPECT_DOUBLE_EQ(rapport.MargeHaut, 5.3);
  l.QuitterMarge(kMargeGauche, "2,50");
  EXPECT_DOUBLE_EQ(rapport.MargeGauche, 25);
  EXPECT_EQ(zone, 175);
  l.QuitterMarge(kMargeBas, "   ");
  EXPECT_EQ(l.TextesMarges[kMargeBas], "52") << "a blank margin counts as 0 and is raised";
  // Landscape takes the landscape remembered margins: right 2 cm.
  l.ChoisirOrientation(false);
  EXPECT_EQ(rapport.Orientation, rapports::poLandscape);
  EXPECT_DOUBLE_EQ(rapport.MargeDroite, 20);
  EXPECT_DOUBLE_EQ(rapport.MargeGauche, 10);
  EXPECT_EQ(zone, static_cast<int32_t>(std::lround(rapport.LargeurPage() - 30)));
  // Back in portrait, the portrait texts as they were left.
  l.ChoisirOrientation(true);
  EXPECT_DOUBLE_EQ(rapport.MargeGauche, 25);
  EXPECT_DOUBLE_EQ(rapport.MargeHaut, 5.3);
}

TEST(PanneauTailles, BornesIgnorees) {
  struct Cas {
    int32_t min, max, attenduMin, attenduMax;
  };
  for (const Cas& c : {Cas{40, 0, 1, 40}, Cas{0, 40, 1, 40}, Cas{6, 12, 6, 12}, Cas{20, 10, 20, 20}}) {
    TLogiqueImprimante l;
    l.SetTailleFontMin(c.min);
    l.SetTailleFontMax(c.max);
    EXPECT_EQ(l.TailleFontMin(), c.attenduMin) << c.min << " " << c.max;
    EXPECT_EQ(l.TailleFontMax(), c.attenduMax) << c.min << " " << c.max;
  }
}

TEST(PanneauChoix, NombresEtRepli) {
  // What stays checked and enabled after a count, from a given check and the extraction's state.
  struct Cas {
    int choix;
    int32_t nombre;
    int coche;
    bool extractionActive;
    int attendu;
    bool actif;
  };
  for (const Cas& c : {Cas{kChoixSelection, 0, kChoixSelection, true, kChoixExtraction, false},
                       Cas{kChoixSelection, 0, kChoixSelection, false, kChoixTout, false},
                       Cas{kChoixSelection, 3, kChoixSelection, true, kChoixSelection, true},
                       Cas{kChoixExtraction, 0, kChoixExtraction, true, kChoixTout, false},
                       Cas{kChoixTout, 0, kChoixSelection, true, kChoixTout, false}}) {
    TLogiqueImprimante l;
    l.Choix[kChoixExtraction].Actif = c.extractionActive;
    l.CliquerChoix(c.coche);
    if (c.choix == kChoixSelection) l.DefinirNombreSelection(c.nombre, false);
    if (c.choix == kChoixExtraction) l.DefinirNombreExtraction(c.nombre, false);
    if (c.choix == kChoixTout) l.DefinirNombreTout(c.nombre, false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.Choix[i].Coche, i == c.attendu) << c.choix << " " << c.nombre << " " << i;
    EXPECT_EQ(l.Choix[c.choix].Actif, c.actif);
  }
  // Shown twice, the count appears once.
  TLogiqueImprimante l;
  l.TextesDetail[kChoixSelection] = "3 classes";
  l.DefinirNombreSelection(5, true);
  l.DefinirNombreSelection(3, true);
  EXPECT_EQ(l.Choix[kChoixSelection].Legende, "S\xE9lection (3)");
  EXPECT_EQ(l.Detail, "3 classes");
}

TEST_F(Panneau, SecondApercuPendantLePremier) {
  TQRVCLReport rapport;
  TLogiqueImprimante l;
  Creer(l, rapport);
  std::vector<uint32_t> boutons;
  l.OnClickButton = [&](uint32_t b) {
    boutons.push_back(b);
    if (boutons.size() == 1) l.CliquerBouton(1);  // clicked again while the preview is open
    if (b == 2) throw std::runtime_error("imprimante");
  };
  l.CliquerBouton(1);
  EXPECT_EQ(boutons, std::vector<uint32_t>{1});
  EXPECT_TRUE(l.Pret);
  EXPECT_THROW(l.CliquerBouton(2), std::runtime_error);
  EXPECT_TRUE(l.Pret) << "ready again after a failed print";
  l.CliquerBouton(3);
  EXPECT_FALSE(l.Pret);
  l.CliquerBouton(1);
  EXPECT_EQ(boutons, (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(Panneau, Capture) {
  TQRVCLReport rapport;
  TQRVCLImprimante panneau;
  panneau.resize(620, 520);
  panneau.Logique.A_Titre = "Liste des salles";
  panneau.Logique.A_TitrePage = "Liste des salles";
  panneau.Logique.EnteteAffichage = true;
  panneau.Logique.Contenu_Affichage = true;
  panneau.Logique.Etat = &rapport;
  panneau.Logique.OnOnRecupererNoImpression = [](uint32_t& n) { n = 7; };
  panneau.CreerFenetre({"Arial", "Courier"});
  panneau.Logique.DefinirNombreSelection(2, true);
  panneau.show();
  // The widgets show the logic and hand it the gestures.
  EXPECT_EQ(panneau.LibelleImprimante->text().toStdString(), platform::kImprimanteFactice300);
  EXPECT_EQ(panneau.LibelleFormat->text().toStdString(), "A4");
  EXPECT_EQ(panneau.Marges[kMargeBas]->text().toStdString(), "2,00");
  panneau.Paysage->click();
  EXPECT_EQ(rapport.Orientation, rapports::poLandscape);
  EXPECT_EQ(panneau.Marges[kMargeDroite]->text().toStdString(), "2,00");
  panneau.TraitLignes->click();
  EXPECT_TRUE(rapport.TraitsEntreLignes);
  const QImage image = Capturer(panneau, "panneau-impression");
  EXPECT_FALSE(image.isNull());
}

}  // namespace
}  // namespace velcor::listes
