// The calendars window and the calendar prints through the program's wiring: the default calendar's
// refusals, consultation mode, a rename that moves a row keeping the week bar's choice, two selected
// rows writing nothing, the deletion's commands in their order as our test server receives them, a
// duplicate asked again after an empty name; the print rows as tables, the options' record, both
// prints on the fake printer read back by pdfinfo, pdftotext and pdftoppm, the panel's settings
// kept through the user configuration, and screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <regex>

#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Calendriers.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/FicheCalendrier.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/FicheImpCalendrier.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLImprimante.h"
#include "reports/lists/QRVCLReport.h"
#include "shell/EcranPrincipal.h"
#include "controls/ObjetDomaine.h"
#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::essai {
namespace {

using grille::TLogiqueCalendrier;

// Week w is bit w & 7 of byte w >> 3. Weeks 2 and 3 give 0x04 | 0x08 = 0x0C in byte 0; weeks 5 to
// 8 fill the top three bits of byte 0 and the lowest bit of byte 1. A first week after the last
// gives an empty set.
TypeDomaineHebdomadaire Semaines(int premiere, int derniere) {
  TypeDomaineHebdomadaire d;
  for (int w = premiere; w <= derniere; ++w) d.Octets[w >> 3] |= static_cast<uint8_t>(1 << (w & 7));
  return d;
}

// Adds the default calendar to the empty base, with the school year starting on Monday 1 September
// 2025, and replaces the refresh hook by one that records a rank in `rangBarre`. What it changes
// is saved after the base set-up and restored before the base tear-down, while the base's tables
// still exist.
class Calendriers : public BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    premiereDate_ = ParametresDeLaBase().PremiereDate();
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 9, 1));
    ASSERT_TRUE(CreerCalendriersParDefaut());
    choisi_ = CalendrierChoisi;
    CalendrierChoisi = 0;
    actualiser_ = ActualiserCalendriers;
    // The week bar's list: the rank it is given of the current calendar.
    ActualiserCalendriers = [this] { rangBarre = XiNumeroCourant(TableCalendriers) ? XiRang(TableCalendriers, 1) : 0; };
  }
  void TearDown() override {
    // The hook put in by `SetUp` captured this fixture, so the earlier one comes back before the
    // fixture ends.
    ActualiserCalendriers = actualiser_;
    CalendrierChoisi = choisi_;
    // A test may have switched to consultation; the mode is global, and left so it would make the
    // next test's edits fail.
    reseau::ModeAccesCourant = reseau::ModeModification;
    ParametresDeLaBase().SetPremiereDate(premiereDate_);
    BaseProgramme::TearDown();
  }
  // Looks the new calendar up by name to make it the current row, then replaces its first period
  // through a copy. The other periods keep the values the creation gave them, such as weeks 1 to
  // 13 for period 2.
  static uint32_t Creer(const std::string& nom, const TypeDomaineHebdomadaire& p1 = Semaines(1, 52)) {
    EXPECT_TRUE(CreerCalendrier(nom, 0)) << nom;
    EXPECT_TRUE(ChercherCalendrierParNom(nom));
    TypeCalendrier c = *TableCalendriers;
    c.Periodes[0] = p1;
    EXPECT_TRUE(ModifierCalendrier(c));
    return XiNumeroCourant(TableCalendriers);
  }
  static uint32_t Defaut() {
    EXPECT_TRUE(ChercherCalendrierParNom(""));
    return XiNumeroCourant(TableCalendriers);
  }
  static std::string Nom(uint32_t n) { return NomCalendrier(n); }
  TDateTime premiereDate_ = 0;
  uint32_t choisi_ = 0;
  std::function<void()> actualiser_;
  // Stays at -1 until the hook runs, which tells "not refreshed" from the 0 given when no calendar
  // is current. Ranks count from 1.
  int32_t rangBarre = -1;
};

// The default calendar refuses a new name and its deletion, each with its own message, but accepts
// new period dates. Messages are compared as one list, so their order counts as well.
TEST_F(Calendriers, DefautRefuse) {
  TLogiqueCalendrier l;
  l.Actualiser();
  ASSERT_EQ(l.Lignes.size(), 1u);
  EXPECT_EQ(l.TexteCellule(0, 0), TraduireCle(grille::kCleCalendrierParDefaut));
  EXPECT_EQ(l.TexteCellule(0, 2), "01/09/2025 - " + DateFinSemaine(13)) << "period 2 is weeks 1 to 13";
  const uint32_t d = Defaut();
  EXPECT_FALSE(l.SaisirNom(d, "Autre"));
  l.Selectionner({d});
  l.Supprimer();
  EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcrCalenCalendrierNonModifiable"),
                                                TraduireCle("EcrCalenSuppressionImpossibleDefaut")}));
  EXPECT_EQ(NombreCalendriers(), 1);
  // Its periods may be edited: editor 5 is period 1.
  l.Selectionner({d});
  l.ModifierPeriode(5, Semaines(1, 10));
  XiAllerA(TableCalendriers, d);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(TableCalendriers->Periodes[0]), 10);
  EXPECT_EQ(l.TexteCellule(0, 1), "01/09/2025 - " + DateFinSemaine(10));
  // An empty period shows nothing.
  l.ModifierPeriode(4, TypeDomaineHebdomadaire{});
  EXPECT_EQ(l.TexteCellule(0, 2), "");
}

// The calendar is made while changes are still allowed, and the mode is switched before the window
// is built. Every way of changing a calendar is then tried in turn.
TEST_F(Calendriers, ConsultationNeChangeRien) {
  const uint32_t a = Creer("A");
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  grille::TFicheCalendrier fiche;
  TLogiqueCalendrier& l = fiche.Logique;
  EXPECT_TRUE(l.Consultation);
  // The two rows are the default calendar and A.
  EXPECT_EQ(fiche.ListeCalendrier->rowCount(), 2) << "no creation row";
  l.Selectionner({a});
  EXPECT_FALSE(fiche.BtnDupliquer->isEnabled());
  EXPECT_FALSE(l.SaisirNom(0, "B"));
  EXPECT_FALSE(l.SaisirNom(a, "C"));
  l.Dupliquer();
  l.Supprimer();
  l.ModifierPeriode(5, Semaines(3, 4));
  // `Dupliquer`, `Supprimer` and `ModifierPeriode` give no result to check, so the table is read
  // instead: still two calendars, the name still A, and period 1 still starting at week 1 and not
  // at 3.
  EXPECT_EQ(NombreCalendriers(), 2);
  EXPECT_EQ(Nom(a), "A");
  XiAllerA(TableCalendriers, a);
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(TableCalendriers->Periodes[0]), 1);
}

// The week bar's choice is a row number and not a rank, so it must survive a change in the name
// order. Before the rename the rows are the default calendar at 0, A at 1 and M at 2.
TEST_F(Calendriers, RenommageGardeLeChoixDeLaBarre) {
  const uint32_t a = Creer("A");
  Creer("M");
  CalendrierChoisi = a;
  TLogiqueCalendrier l;
  l.Actualiser();
  ASSERT_EQ(l.RangDe(a), 1);
  // The trailing spaces are dropped before the name is stored.
  EXPECT_TRUE(l.SaisirNom(a, "Z   "));
  EXPECT_EQ(Nom(a), "Z");
  EXPECT_EQ(l.RangDe(a), 2) << "the row moved to the end of the name order";
  EXPECT_EQ(CalendrierChoisi, a);
  // `RangDe` counts from 0 and the bar's rank from 1, so row 2 of the list is rank 3 in the bar.
  EXPECT_EQ(rangBarre, 3) << "the week bar shows the same calendar at its new rank";
  // A name already used: refused, with its beep.
  int bips = 0;
  l.Bip = [&] { ++bips; };
  EXPECT_FALSE(l.SaisirNom(a, "M"));
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Nom(a), "Z");
  // The creation row.
  EXPECT_TRUE(l.SaisirNom(0, "Nouveau"));
  EXPECT_EQ(NombreCalendriers(), 4);
  EXPECT_EQ(l.Legende, "Nouveau");
}

// Both calendars are made before the link to the test server, so their creation is not among the
// requests counted here.
TEST_F(Calendriers, DeuxLignesChoisiesNEcriventRien) {
  const uint32_t a = Creer("A"), b = Creer("B");
  VersLePair();
  TLogiqueCalendrier l;
  l.Actualiser();
  l.Selectionner({a, b});
  l.ModifierPeriode(5, Semaines(2, 3));
  EXPECT_TRUE(Commandes(CM_MODIFIER_CALENDRIER).empty());
  l.Selectionner({b});
  l.ModifierPeriode(4, Semaines(2, 3));
  // The edit on two rows sent nothing, so the one request comes from the edit on B alone.
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].commande, CM_MODIFIER_CALENDRIER);
  XiAllerA(TableCalendriers, b);
  EXPECT_EQ(requetes[0].parametre, TableCalendriers->Ident);
  ASSERT_EQ(requetes[0].payload.size(), 111u);
  // The literal is in two pieces because "\x01B" would be read as the single character 0x1B. The
  // name is sent as its length, then its text.
  EXPECT_EQ(requetes[0].payload.substr(0, 2), std::string("\x01" "B", 2));
  // The name takes the first 11 bytes and period 1 the next 7, so period 2 starts at byte 18.
  // Weeks 2 and 3 are bits 2 and 3: 0x04 + 0x08 = 0x0C.
  EXPECT_EQ(static_cast<uint8_t>(requetes[0].payload[11 + 7]), 0x0C) << "period 2 holds weeks 2 and 3";
}

// Three cases go through one loop: a calendar used by a class, refused even when the answer is
// yes; a free one with the answer no; and the same one with yes. Only the last sends commands, the
// relations' removal before the calendar's own.
TEST_F(Calendriers, OrdreDesCommandesDeSuppression) {
  const uint32_t utilise = Creer("Utilise"), libre = Creer("Libre");
  const uint32_t classe = Ressource(kGenreClasse, "6A", 200);
  XiAllerA(TableRessources, classe);
  TableRessources->Classe.Calendrier = utilise;
  ASSERT_TRUE(XiModifier(TableRessources));
  VersLePair();
  TLogiqueCalendrier l;
  l.Actualiser();
  struct Cas {
    uint32_t calendrier;
    int32_t reponse;
    std::vector<uint32_t> commandes;
  };
  XiAllerA(TableCalendriers, libre);
  // Read now, because the last case deletes the row and its identifier is needed for the checks
  // after the loop.
  const int32_t ident = TableCalendriers->Ident;
  for (const Cas& c : {Cas{utilise, controls::mrYes, {}}, Cas{libre, controls::mrNo, {}},
                       Cas{libre, controls::mrYes,
                           {CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER, CM_SUPPRIMER_CALENDRIER}}}) {
    // Each case starts from empty lists, so after the loop they hold what the last case, the
    // accepted deletion, left in them.
    requetes.clear();
    messages.clear();
    reponses = {c.reponse};
    l.Selectionner({c.calendrier});
    l.Supprimer();
    std::vector<uint32_t> recues;
    for (const RequeteRecue& q : requetes) recues.push_back(q.commande);
    EXPECT_EQ(recues, c.commandes) << Nom(c.calendrier) << " " << c.reponse;
    // The selection is emptied in all three cases, the refused and cancelled ones included.
    EXPECT_TRUE(l.Selection.empty());
    ASSERT_EQ(messages.size(), 1u);
  }
  EXPECT_NE(messages[0].find(TraduireCle("SupAffCalendrierSuppressionDuCalSelectionne")), std::string::npos);
  ASSERT_EQ(requetes.size(), 2u);
  // The two commands carry the identifier differently: the first in its payload, the second as its
  // parameter.
  EXPECT_EQ(requetes[0].payload, Int32Octets(ident));
  EXPECT_EQ(requetes[1].parametre, ident);
}

// A blank name brings a message and a second request; the copy is then made under the second name,
// with the weeks and the period names of its source.
TEST_F(Calendriers, DuplicationNomVideRedemande) {
  const uint32_t a = Creer("A", Semaines(5, 8));
  XiAllerA(TableCalendriers, a);
  EcrireChampCourt(TableCalendriers->NomsPeriodes[0], kLongueurNomPeriode, "Trimestre");
  TypeCalendrier c = *TableCalendriers;
  ASSERT_TRUE(ModifierCalendrier(c));
  TLogiqueCalendrier l;
  // Names for `DemanderNom`, hiding the fixture's `reponses` in this test. The two entries serve
  // two requests, which is the number expected below.
  std::vector<std::string> reponses{"   ", "Copie"};
  int demandes = 0;
  l.DemanderNom = [&](const std::string&, std::string& nom) {
    nom = reponses[static_cast<size_t>(demandes++)];
    return true;
  };
  l.Actualiser();
  l.Selectionner({a});
  l.Dupliquer();
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcrCalendNomCalendrierIncorrect")});
  ASSERT_TRUE(ChercherCalendrierParNom("Copie"));
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(TableCalendriers->Periodes[0]), 5);
  EXPECT_EQ(LireChampCourt(TableCalendriers->NomsPeriodes[0], kLongueurNomPeriode), "Trimestre");
  EXPECT_EQ(l.Legende, "Copie");
}

// Each line's kind is written as one digit: 1 opens a calendar, 2 is a period and 0 a blank line
// that fills the page. The three calendars have two filled periods, two, and none.
TEST_F(Calendriers, LignesDuCalendrierGeneral) {
  const uint32_t a = Creer("A"), b = Creer("B"), vide = Creer("Vide", {});
  // A: periods 1 and 2 (period 2 from the defaults: 1..13; 3 to 5 emptied).
  for (uint32_t n : {a, b, vide}) {
    XiAllerA(TableCalendriers, n);
    TypeCalendrier c = *TableCalendriers;
    // Periods 3 to 5 are emptied in all three calendars; "Vide" also loses period 2, its first
    // having been empty from the start.
    for (int k = 2; k < 5; ++k) c.Periodes[k] = {};
    if (n == vide) c.Periodes[1] = {};
    ASSERT_TRUE(ModifierCalendrier(c));
  }
  listes::TOptionsImpCalendrier o;
  const auto genres = [](const std::vector<listes::TLigneImpCalendrier>& l) {
    std::string s;
    for (const auto& x : l) s += static_cast<char>('0' + x.Genre);
    return s;
  };
  struct Cas {
    bool vides, unParPage, noirEtBlanc;
    int32_t parPage;
    const char* attendu;
  };
  // At 4 lines a page, A takes 3 and B no longer fits, so one blank line pushes B to the next
  // page: 1220, then 122. With empty periods shown, a calendar takes 1 + 5 lines; two need 12,
  // more than 11, so 5 blanks follow each but the last. "Vide" appears in that last case alone.
  // One calendar per page pads the last page too, 3 lines plus 8 blanks.
  for (const Cas& c : {Cas{false, false, false, 11, "122122"}, Cas{false, false, false, 4, "1220" "122"},
                       Cas{false, true, false, 11, "12200000000" "12200000000"},
                       Cas{true, false, false, 11, "122222" "00000" "122222" "00000" "122222"}}) {
    o.PeriodesVides = c.vides;
    o.UnParPage = c.unParPage;
    const auto lignes = listes::LignesCalendrierGeneral({a, b, vide}, o, c.noirEtBlanc, c.parPage);
    EXPECT_EQ(genres(lignes), c.attendu) << c.vides << c.unParPage << " " << c.parPage;
  }
  o = {};
  const auto couleurs = listes::LignesCalendrierGeneral({a, b}, o, false, 11);
  // The lines are 122122, so 0 and 3 open the two calendars and 1 and 4 are their first periods,
  // in a lighter shade of the same colour.
  EXPECT_EQ(couleurs[0].Couleur, platform::RGB(255, 204, 51));
  EXPECT_EQ(couleurs[1].Couleur, platform::RGB(255, 255, 204));
  EXPECT_EQ(couleurs[3].Couleur, platform::RGB(153, 255, 153));
  EXPECT_EQ(couleurs[4].Couleur, platform::RGB(227, 253, 227));
  const auto gris = listes::LignesCalendrierGeneral({a}, o, true, 11);
  EXPECT_EQ(gris[0].Couleur, platform::clSilver);
  EXPECT_EQ(gris[1].Couleur, platform::clWhite);
  // The detailed calendar: a page per calendar.
  EXPECT_EQ(listes::LignesCalendrierDetaille({a, b}, 12).size(), 24u);
}

TEST(CalendrierDetaille, PlacesDesMoisEtDivisions) {
  struct Cas {
    std::vector<int> mois;
    bool portrait;
    std::vector<std::array<int, 3>> places;  // month, line, column
  };
  for (const Cas& c : {Cas{{3}, true, {{3, 0, 0}}}, Cas{{1, 5}, true, {{1, 0, 0}, {5, 1, 1}}},
                       Cas{{1, 5}, false, {{1, 0, 0}, {5, 1, 0}}}, Cas{{2, 12}, false, {{2, 0, 0}, {12, 2, 2}}}}) {
    std::array<bool, 12> choisis{};
    // Months count from 1 and the flags from 0.
    for (int m : c.mois) choisis[static_cast<size_t>(m - 1)] = true;
    std::vector<std::array<int, 3>> places;
    for (const auto& p : listes::PlacesMois(choisis, c.portrait)) places.push_back({p.Mois, p.Ligne, p.Colonne});
    EXPECT_EQ(places, c.places) << c.mois.size() << " " << c.portrait;
  }
  const std::pair<int32_t, int32_t> divisions[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}};
  for (int32_t k = 1; k <= 5; ++k) EXPECT_EQ(listes::DivisionJour(k), divisions[k - 1]) << k;
}

// Sends prints to a fake printer that writes into a temporary directory, with the program's print
// settings set aside. The tear-down undoes this in reverse, giving the settings and the printer's
// driver back while the base is still open.
class ImpressionCalendriers : public Calendriers {
 protected:
  void SetUp() override {
    Calendriers::SetUp();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    parametres_.emplace();
  }
  void TearDown() override {
    parametres_.reset();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    Calendriers::TearDown();
  }
  // The pixels of a page near that colour, from the PDF rendered by pdftoppm.
  static int Pixels(const std::string& pdf, int page, platform::TColor couleur) {
    // The image is written beside the PDF as "<pdf>-p<page>.png", a name the tests use again to
    // keep a picture of the page.
    const std::string base = pdf + "-p" + std::to_string(page);
    // With -singlefile, pdftoppm adds no page number of its own, so the image has exactly the name
    // read next.
    test::SortieCommande("pdftoppm -r 40 -png -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" +
                         pdf + "' '" + base + "'");
    const QImage image(QString::fromStdString(base + ".png"));
    const QColor attendu = platform::VersQColor(couleur);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        // The gaps of the three channels are summed, and the comparison adds 1 or 0 to the count.
        // A pixel off by 3 in each channel sums to 9 and counts; one off by 4 in each sums to 12
        // and does not. This leaves room for small rendering differences.
        n += std::abs(p.red() - attendu.red()) + std::abs(p.green() - attendu.green()) + std::abs(p.blue() - attendu.blue()) < 12;
      }
    return n;
  }
  // The program's print settings set aside: the calendar prints start from none kept.
  std::optional<ParametresImpressionMisDeCote> parametres_;
  // Removed with its contents when the fixture ends, which is why the pages worth keeping are
  // saved elsewhere.
  QTemporaryDir dossier_;
};

TEST_F(ImpressionCalendriers, EnregistrementEtDeuxImpressions) {
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_TRUE(test::OutilPresent("pdftoppm")) << "pdftoppm (poppler-utils) is missing";
  const uint32_t a = Creer("Annuel"), b = Creer("Semestres");
  XiAllerA(TableCalendriers, b);
  EcrireChampCourt(TableCalendriers->NomsPeriodes[1], kLongueurNomPeriode, "Premier");
  TypeCalendrier cb = *TableCalendriers;
  ASSERT_TRUE(ModifierCalendrier(cb));
  {
    // The window lives in its own block, so it is closed before its document is read back.
    listes::TFicheImpCalendrier fiche(grille::kImpressionCalendrierGeneral, {a, b});
    // Both records made at the first use, the general calendar's with its title shown.
    const auto g = listes::ChercherParametresImpression(grille::kImpressionCalendrierGeneral);
    const auto d = listes::ChercherParametresImpression(grille::kImpressionCalendrierDetaille);
    ASSERT_TRUE(g && d);
    EXPECT_EQ((*g)[0], 0xE1);
    EXPECT_EQ((*g)[1], 0x0F);
    EXPECT_EQ((*g)[2], 0x97);
    // Byte 93 tells whether the title is shown. The title follows as a length in byte 94 and its
    // text from byte 95.
    EXPECT_EQ((*g)[93], 1);
    EXPECT_EQ((*d)[93], 0);
    const std::string titre = TraduireCle("SupConstCalendriers1");
    EXPECT_EQ((*g)[94], titre.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g->data() + 95), titre.size()), titre);
    const uint8_t options[22] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(std::vector<uint8_t>(g->begin() + 1004, g->begin() + 1026), std::vector<uint8_t>(options, options + 22));
    EXPECT_EQ((*d)[1004], 1);
    // Opened with calendars to print, the panel starts on the selection, and the choice of
    // everything cannot be taken.
    EXPECT_TRUE(fiche.Panneau->Logique.Choix[listes::kChoixSelection].Coche);
    EXPECT_FALSE(fiche.Panneau->Logique.Choix[listes::kChoixTout].Actif);
    ASSERT_GT(fiche.Panneau->Onglets->count(), 2);
    EXPECT_EQ(fiche.Panneau->Onglets->tabText(2), platform::VersQString(TraduireCle("SupImpressionContenu")));
    fiche.show();
    Capturer(fiche, "impression-calendriers");
    fiche.ClickButton(2);
  }
  // The fake printer keeps its documents in order, so the last one is the print just made.
  const std::string general = platform::DocumentsFactices().back().Pdf;
  // The line end in the pattern matters: without it, 10 pages would match as well.
  EXPECT_TRUE(std::regex_search(test::SortieCommande("pdfinfo '" + general + "'"), std::regex("Pages: +1\n")));
  const std::string texte = test::SortieCommande("pdftotext '" + general + "' -");
  for (const std::string& attendu : {std::string("Annuel"), std::string("Semes"), std::string("Premier"), std::string("2025 - 2026"),
                                     std::string("sept."), std::string("Octobre")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // Names wider than their cell are cut with a full stop; a month too wide for its cell takes its short name.
  EXPECT_GT(Pixels(general, 1, platform::RGB(255, 204, 51)), 50) << "the first calendar's colour";
  EXPECT_GT(Pixels(general, 1, platform::RGB(227, 253, 227)), 50) << "the second calendar's periods";
  // The image was made by the calls to `Pixels` just above, so this has to come after them.
  QImage(QString::fromStdString(general + "-p1.png")).save(VELCOR_BINARY_DIR "/screens/calendrier-general.png");
  {
    listes::TFicheImpCalendrier fiche(grille::kImpressionCalendrierDetaille, {a, b});
    // Changing the choice from the selection to the extraction adds the default calendar to the
    // two given, hence three pages, with "Annuel" on the second.
    fiche.Panneau->Logique.CliquerChoix(listes::kChoixExtraction);
    fiche.ClickButton(2);
    EXPECT_EQ(fiche.DernieresLignes[0].Texte, TraduireCle(grille::kCleCalendrierParDefaut)) << "all the calendars in name order";
  }
  const std::string detaille = platform::DocumentsFactices().back().Pdf;
  EXPECT_TRUE(std::regex_search(test::SortieCommande("pdfinfo '" + detaille + "'"), std::regex("Pages: +3\n")));
  const std::string page2 = test::SortieCommande("pdftotext -f 2 -l 2 '" + detaille + "' -");
  EXPECT_NE(page2.find("Annuel"), std::string::npos) << page2;
  EXPECT_NE(page2.find("Septembre"), std::string::npos) << page2;
  EXPECT_GT(Pixels(detaille, 2, listes::CouleurPeriode(1)), 50) << "days of period 1";
  QImage(QString::fromStdString(detaille + "-p2.png")).save(VELCOR_BINARY_DIR "/screens/calendrier-detaille.png");
  // In black and white, no period colour.
  {
    listes::TFicheImpCalendrier fiche(grille::kImpressionCalendrierDetaille, {a});
    fiche.Panneau->Logique.Cocher(listes::kCaseNoirEtBlanc, true);
    fiche.ClickButton(2);
  }
  const std::string gris = platform::DocumentsFactices().back().Pdf;
  // The same colour covers more than 50 pixels in the colour print above, so finding none here
  // shows the effect of the black and white box.
  EXPECT_EQ(Pixels(gris, 1, listes::CouleurPeriode(1)), 0);
}

std::string EcrireConfiguration() {
  platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

void LireConfiguration(const std::string& octets) {
  platform::TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing leaves the stream at its end, so it is put back to the start before the configuration
  // is read from it.
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
}

// A margin changed on the panel is saved with the user configuration and back after the program
// starts again (its table made anew, the configuration read); a configuration read then written
// keeps its bytes, with the list reports' hooks filled and with them unset.
TEST_F(ImpressionCalendriers, ReglagesDuPanneauDansLaConfiguration) {
  const uint32_t a = Creer("Annuel");
  InitialiserParametresUtilisateur();
  {
    listes::TFicheImpCalendrier fiche(grille::kImpressionCalendrierGeneral, {a});
    fiche.Panneau->Logique.QuitterMarge(listes::kMargeGauche, "2,50");
    EXPECT_EQ(fiche.Panneau->Logique.TextesMarges[listes::kMargeGauche], "250");
  }
  const std::string octets = EcrireConfiguration();
  // The block: two records (general and detailed calendars) of 2004 bytes; the general one's left
  // portrait margin at 4 + 61 + 2 x 8 in the record: 250 tenths of a millimetre.
  const std::string entete("\x02\0\0\0\xD4\x07\0\0\xE1\x0F\x97\0", 12);
  const size_t bloc = octets.find(entete);
  ASSERT_NE(bloc, std::string::npos);
  // The 8 bytes skipped are the count and the size, so this reads byte 77 of the first record. 250
  // is 0xFA.
  EXPECT_EQ(octets.substr(bloc + 8 + 77, 4), std::string("\xFA\0\0\0", 4));
  // The second record starts 2004 bytes after the first, and its opening bytes differ from the
  // first's.
  EXPECT_EQ(octets.substr(bloc + 8 + 2004, 4), std::string("\xE2\x0F\x97\0", 4));

  // Dropping the table makes sure the margin checked below comes from the bytes read and not from
  // memory.
  listes::LibererTableParametresImpression();
  InitialiserParametresUtilisateur();
  LireConfiguration(octets);
  EXPECT_EQ(listes::NombreParametresImpression(), 2);
  EXPECT_EQ(EcrireConfiguration(), octets);
  {
    listes::TFicheImpCalendrier fiche(grille::kImpressionCalendrierGeneral, {a});
    EXPECT_EQ(fiche.Panneau->Logique.TextesMarges[listes::kMargeGauche], "250");
  }

  // Unset, the hooks keep the block as read, whatever the table holds.
  const auto lire = ParametresImpressionConfiguration.Lire;
  const auto ecrire = ParametresImpressionConfiguration.Ecrire;
  ParametresImpressionConfiguration.Lire = nullptr;
  ParametresImpressionConfiguration.Ecrire = nullptr;
  // With neither a table nor hooks, the bytes written can come only from the block kept when the
  // configuration was read.
  listes::LibererTableParametresImpression();
  LireConfiguration(octets);
  EXPECT_EQ(EcrireConfiguration(), octets);
  ParametresImpressionConfiguration.Lire = lire;
  ParametresImpressionConfiguration.Ecrire = ecrire;
  // The table is made again for the code that runs after this test, since it was released above.
  listes::CreerTableParametresImpression();
  InitialiserParametresUtilisateur();
}

TEST_F(Calendriers, OuverteParLaBarreDesSemaines) {
  const uint32_t a = Creer("Annuel");
  CalendrierChoisi = a;
  shell::TEcranPrincipalClient fenetre;
  // The window opens modally on the bar's calendar; Fermer gives the bar its calendar again.
  std::string legende;
  // Queued before the click, because the click does not return while the modal window is open. The
  // timer fires in that window's own event loop, reads the title and closes it. With no such
  // window, `legende` stays empty and the check below fails.
  QTimer::singleShot(0, [&] {
    auto* fiche = dynamic_cast<grille::TFicheCalendrier*>(QApplication::activeModalWidget());
    if (fiche == nullptr) return;
    legende = fiche->Logique.Legende;
    fiche->BoutonFermer->click();
  });
  fenetre.ObjetDomaine->BoutonCalendrier2()->click();
  EXPECT_EQ(legende, "Annuel");
  // Closing the window runs the refresh hook: the default calendar has rank 1 and "Annuel" rank 2.
  EXPECT_EQ(rangBarre, 2);
}

TEST_F(Calendriers, FenetreCapture) {
  Creer("Annuel");
  grille::TFicheCalendrier fiche;
  fiche.Logique.Selectionner({Defaut()});
  fiche.show();
  // The creation row is there because the mode allows changes; the consultation test has two
  // calendars as well and counts 2 rows.
  EXPECT_EQ(fiche.ListeCalendrier->rowCount(), 3) << "the creation row and two calendars";
  EXPECT_EQ(fiche.GroupNomCalendrier->title().toStdString(), "");
  EXPECT_FALSE(Capturer(fiche, "calendriers").isNull());
}

}  // namespace
}  // namespace velcor::essai
