// Sites, travel times and site settings; the site uses of courses and resources.

#include "data/tables/Sites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/UsedSites.h"
#include "foundation/Xi.h"

namespace {

// The domain is zeroed before the one range goes in, so it holds exactly weeks de to a, both ends
// included: (4, 4) reads back as "[4]".
TypeDomaineHebdomadaire SemainesSitesTest(int de, int a) {
  TypeDomaineHebdomadaire d{};
  d.Inclure(de, a);
  return d;
}

// Site code works on process-wide state: the tables, Geometrie, CompteursSequence, and the hooks
// in UtilisateursSites and CoursSites. The fixture rebuilds that state around every test, which
// then creates its own sites through s, replaces the hooks it needs and reads results back by
// name. A test that changes another global must have it reset here too.
class Sites : public ::testing::Test {
 protected:
  // Order matters: the default break positions are computed from the slots per day, so the
  // geometry is set before ParametresParDefaut. The counters go back to zero because tests expect
  // exact numbers, such as 1 for the first site created.
  void SetUp() override {
    Liaison = {};
    GeometrieParDefaut();
    CompteursSequence[kCompteurSites] = 0;
    CompteursSequence[kCompteurTrajets] = 0;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    SitesDeLaBase().ParametresParDefaut();
    sauves_ = UtilisateursSites;
  }
  void TearDown() override {
    Liaison = {};
    // Tests install lambdas that capture their local variables by reference. Left in these
    // globals, they would refer to dead stack variables in the next test.
    UtilisateursSites = sauves_;
    CoursSites = {};
    GeometrieParDefaut();
    LibererToutesLesTables();
  }
  // The rooms' answers come from the resource units; the courses' are the course floor's, so a
  // test stands in for them, and puts back what it replaced.
  LienSitesUtilisateurs sauves_;
  // Bound while the fixture is being constructed, before SetUp creates the tables, so
  // SitesDeLaBase must hand out an object that already exists and stays the same one.
  TSites& s = SitesDeLaBase();
  // Looks the name up again on each call, so hooks that call it follow renames and deletions. The
  // match is case-sensitive, unlike the uniqueness rule in CreerSite, and an unknown name gives 0,
  // which the tests treat as no site.
  uint32_t Site(const std::string& nom) {
    for (int32_t i = 0; i < s.NombreSites(); ++i)
      if (s.NomSiteDIndice(i) == nom) return s.SiteDIndice(i);
    return 0;
  }
  // "A>B:delay" for each travel record in the order of the sites screen.
  std::vector<std::string> Trajets() {
    std::vector<uint32_t> t;
    // Sorted by departure name, then arrival name, so expected lists do not depend on the order of
    // creation.
    s.TrajetsTriesParNoms(t);
    std::vector<std::string> v;
    for (uint32_t n : t) v.push_back(s.NomSiteDepartTrajet(n) + ">" + s.NomSiteArriveeTrajet(n) + ":" +
                                     std::to_string(s.DelaiTrajet(n)));
    return v;
  }
};

// One signed integer carries four kinds of delay: 0 for none, positive minutes, small negative
// counts of days, and reserved codes for the week choices. Each row is split into category and
// index, turned into text, then rebuilt. For example 90 is index 2 of the half-hour steps, since
// (2 + 1) * 30 = 90, and -5 is index 4 of the days, since -(4 + 1) = -5.
TEST_F(Sites, DelayCodesBothWays) {
  struct Cas {
    int32_t valeur;
    int32_t categorie, indice;
    const char* texte;
  } cas[] = {
      {0, 0, -1, "Aucun d\xE9lai"},
      {30, 1, 0, " 0h30"},  // the time text of a one-digit hour starts with a blank
      {90, 1, 2, " 1h30"},
      {-1, 2, 0, "Pas avant le lendemain"},
      {-2, 2, 1, "Pas avant le surlendemain"},
      {-5, 2, 4, "Pas avant 5 jours"},
      {kSemaineProchaine, 3, 0, "Pas avant la semaine suivante"},
      {kQuinzaineProchaine, 3, 1, "Pas avant la quinzaine suivante"},
      {kMoisProchain, 3, 2, "Pas avant le mois suivant"},
  };
  for (const Cas& c : cas) {
    // Starts at a value no row expects, so the function must write the index even for "no delay",
    // where it is -1.
    int32_t indice = 99;
    EXPECT_EQ(TSites::CategorieDelaiTrajet(c.valeur, indice), c.categorie) << c.valeur;
    EXPECT_EQ(indice, c.indice) << c.valeur;
    EXPECT_EQ(TSites::TexteDelaiTrajet(c.valeur), c.texte) << c.valeur;
    // And back from the dialog's choice.
    const int32_t retour = c.categorie == 0   ? TSites::DelaiHeuresDIndice(-1)
                           : c.categorie == 1 ? TSites::DelaiHeuresDIndice(c.indice)
                           : c.categorie == 2 ? TSites::DelaiJoursDIndice(c.indice)
                                              : TSites::DelaiSemainesDIndice(c.indice);
    EXPECT_EQ(retour, c.valeur) << c.valeur;
  }
  EXPECT_EQ(TSites::TexteDelaiTrajet(10), "Aucun d\xE9lai") << "less than a half-slot";
  // Only indices 0 to 2 have a week code in the table above. Index 5 falls back on the day rule:
  // -(5 + 1) = -6.
  EXPECT_EQ(TSites::DelaiSemainesDIndice(5), -6);
  EXPECT_EQ(TSites::NombreChoixHeures(), 20);
  // The text is worked out from the geometry at the time of the call, so changing the slots per
  // hour changes how finely the same minutes are shown.
  Geometrie.CreneauxParHeure = 6;
  EXPECT_EQ(TSites::TexteDelaiTrajet(85), " 1h25") << "5-minute slots";
  Geometrie.CreneauxParHeure = 2;
  // Zero counts as a duration although its text says there is no delay; a week code does not.
  EXPECT_TRUE(TSites::EstDuree(0));
  EXPECT_FALSE(TSites::EstDuree(kSemaineProchaine));
}

TEST_F(Sites, SettingsDefaultsAndSetters) {
  // The default positions follow the length of the day: 1, 5, 9 for ten slots, and 1, 3, 5 once
  // the day has four. They are recomputed only when ParametresParDefaut runs again.
  Geometrie.CreneauxParJour = 10;
  s.ParametresParDefaut();
  EXPECT_EQ(s.PositionPause(1), 1);
  EXPECT_EQ(s.PositionPause(2), 5);
  EXPECT_EQ(s.PositionPause(3), 9);
  Geometrie.CreneauxParJour = 4;
  s.ParametresParDefaut();
  EXPECT_EQ(s.PositionPause(2), 3);
  EXPECT_EQ(s.PositionPause(3), 5);
  // There are three breaks, numbered from 1. Number 4 falls back to slot 3, the last of four
  // counted from 0, while the setter below refuses it.
  EXPECT_EQ(s.PositionPause(4), 3) << "the last slot of the day";
  EXPECT_EQ(s.MaxChangementsSite(0), 3);
  EXPECT_EQ(s.MaxChangementsSite(4), 3);
  EXPECT_EQ(s.MaxChangementsSite(5), 4);

  EXPECT_FALSE(s.FixerGestionSitesActive(0, false));
  EXPECT_TRUE(s.FixerGestionSitesActive(2, false));
  EXPECT_TRUE(s.ChangementsAuxPausesSeulement());
  EXPECT_FALSE(s.FixerPauseActive(4, 1, true));
  EXPECT_FALSE(s.FixerMaxChangementsSite(5, 1, true));
  const uint8_t un = 1;
  // The break is chosen by the offset from the first command code, counted from 0, so + 2 is break
  // 3. An activation takes its value from the byte buffer, whereas positions and maxima arrive in
  // the last integer argument.
  EXPECT_TRUE(TraiterCommandeParametresSites(CM_MODIFIER_ACTIVATIONPAUSESITE1 + 2, &un, 1, 0));
  EXPECT_TRUE(s.PauseActive(3));
  EXPECT_TRUE(s.TraiterCommande(0x32, CM_MODIFIER_POSITIONPAUSESITE1 + 1, nullptr, 0, 2));
  EXPECT_EQ(s.PositionPause(2), 2);
  EXPECT_TRUE(TraiterCommandeParametresSites(CM_MODIFIER_MAXCHANGEMENTSELEVESSITE, nullptr, 0, 1));
  EXPECT_EQ(s.MaxChangementsSite(2), 1);
  EXPECT_FALSE(TraiterCommandeParametresSites(0x8032020A, nullptr, 0, 1));
  // The command and its data are of the accepted kind; the first argument, 0x31 instead of 0x32,
  // is enough to have it refused.
  EXPECT_FALSE(s.TraiterCommande(0x31, CM_MODIFIER_ACTIVATIONSITE, &un, 1, 0));

  // The 36 bytes of the general section, by hand.
  uint8_t octets[kTailleParametresSites];
  // Nine little-endian 32-bit integers: the mode (2), three pairs of active flag and position
  // (0,1), (0,2), (1,5), then two maxima (3, 1). They reflect the setters and commands run above,
  // so changing one of those calls changes these bytes.
  EncoderParametresSites(s.Parametres(), octets);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 36),
            velcor::test::Hex("02 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 "
                              "01 00 00 00 05 00 00 00 03 00 00 00 01 00 00 00"));
  const ParametresSites relus = DecoderParametresSites(octets);
  // The structure's arrays count from 0 while the accessors count from 1: index 2 here is the
  // break that PauseActive(3) reads.
  EXPECT_EQ(relus.PositionPause[2], 5);
  EXPECT_EQ(relus.PauseActive[2], 1);
}

TEST_F(Sites, CreationMakesTravelPairsAndDeletionCascades) {
  ASSERT_TRUE(CreerSitesParDefaut());
  const uint32_t defaut = s.SiteParDefautOuAucun(0);
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(s.SiteParDefautOuAucun(1), 0u);
  EXPECT_EQ(s.CouleurDuSite(defaut), kCouleurFaceBouton);
  ASSERT_TRUE(s.CreerSite("Nord", 0x0000FF));
  ASSERT_TRUE(s.CreerSite("Annexe", 0x00FF00));
  EXPECT_FALSE(s.CreerSite("NORD", 1)) << "names are unique whatever the case";
  EXPECT_EQ(s.NombreSites(), 3);
  EXPECT_EQ(s.NumeroSite(Site("Annexe")), 3u);
  // The refused "NORD" used up no number: the counter stands at the number of the last site really
  // created.
  EXPECT_EQ(CompteursSequence[kCompteurSites], 3u);
  // Each new site gets one record in each direction with every site already there, so n sites have
  // n * (n - 1) records: 6 for three, all starting without delay.
  EXPECT_EQ(Trajets(), (std::vector<std::string>{"Annexe>Nord:0", "Annexe>Site principal:0", "Nord>Annexe:0",
                                                 "Nord>Site principal:0", "Site principal>Annexe:0",
                                                 "Site principal>Nord:0"}))
      << "the third site adds four records";

  // Records are directional: this changes Nord>Annexe and leaves Annexe>Nord at 0.
  ASSERT_TRUE(s.ModifierDelaiTrajet(s.TrajetEntre(Site("Nord"), Site("Annexe")), kSemaineProchaine));
  EXPECT_FALSE(s.DelaiTrajetDifferent(s.TrajetEntre(Site("Nord"), Site("Annexe")), kSemaineProchaine));
  EXPECT_EQ(s.RangDuSite(Site("Nord")), 2);
  // A value that matches no site ranks one past the last, 4 with three sites, instead of returning
  // an error.
  EXPECT_EQ(s.RangDuSite(99), 4);
  // Both ends must be existing sites, otherwise no record is made.
  EXPECT_FALSE(CreerTrajet(Site("Nord"), 99, 0));

  // The default site can be neither renamed nor deleted, since it is where rooms go when their own
  // site disappears. The refusals must also leave no command open, hence the depth of 0.
  EXPECT_FALSE(s.RenommerSite(defaut, "Autre"));
  EXPECT_FALSE(s.SupprimerSite(defaut));
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
  EXPECT_TRUE(s.RenommerSite(Site("Annexe"), "Sud"));

  // Unset, the questions answer "used" and nothing is deleted.
  const LienSitesUtilisateurs branches = UtilisateursSites;
  UtilisateursSites = {};
  EXPECT_TRUE(s.SiteUtilise(Site("Nord")));
  EXPECT_FALSE(s.SupprimerSite(Site("Sud")));
  EXPECT_EQ(s.NombreSites(), 3);
  UtilisateursSites = branches;

  // A room on "Sud" makes it used; deleting the site takes the courses off it and moves the room
  // to the default site.
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerRessource(kGenreSalle, "S1", "B12", "", 0, true));
  // The new room is the current record, so its number is read straight away and
  // ModifierSiteRessource needs no room argument. Moving to another resource in between would
  // change the wrong one.
  const uint32_t salle = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(ModifierSiteRessource(Site("Sud")));
  std::vector<std::string> appels;
  bool coursSurSud = true;
  // Stands in for the courses giving up the site. It clears the flag that CoursDuSite reads, which
  // lets the deletion proceed, and it reads the site's name, so it has to be called while the site
  // still exists.
  UtilisateursSites.RetirerSiteDesCours = [&](uint32_t site) {
    appels.push_back("cours " + s.NomDuSite(site));
    coursSurSud = false;
  };
  UtilisateursSites.CoursDuSite = [&](uint32_t site) { return coursSurSud && site == Site("Sud"); };
  EXPECT_TRUE(s.SiteUtilise(Site("Sud")));
  EXPECT_FALSE(s.SiteUtilise(Site("Nord")));
  // With the courses out of the way only the room is left, which shows that either kind of user is
  // enough.
  coursSurSud = false;
  EXPECT_TRUE(s.SiteUtilise(Site("Sud"))) << "the room";
  coursSurSud = true;
  EXPECT_TRUE(s.SupprimerSite(Site("Sud")));
  EXPECT_EQ(appels, (std::vector<std::string>{"cours Sud"}));
  // Makes the room current again, since the fields read through TableRessources are those of the
  // current record.
  ASSERT_TRUE(XiAllerA(TableRessources, salle));
  EXPECT_EQ(TableRessources->Salle.Site, defaut) << "the room is on the default site";
  // The four records naming Sud went with it, including the one set to next week above, which is
  // why both remaining delays are 0.
  EXPECT_EQ(Trajets(), (std::vector<std::string>{"Nord>Site principal:0", "Site principal>Nord:0"}));
  EXPECT_EQ(s.NombreSites(), 2);

  // A course that keeps the site (its change refused) keeps the site too.
  ASSERT_TRUE(s.CreerSite("Est", 0));
  UtilisateursSites.RetirerSiteDesCours = [](uint32_t) {};
  UtilisateursSites.CoursDuSite = [&](uint32_t site) { return site == Site("Est"); };
  EXPECT_FALSE(s.SupprimerSite(Site("Est")));
  EXPECT_EQ(s.NombreSites(), 3);
}

TEST_F(Sites, StoredRecordsByHand) {
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(s.CreerSite("Nord", 0x0000FF));
  // Site number 7 "Gare", colour 0x00112233, raises the counter.
  const std::string site = velcor::test::Hex("07 00 00 00 04 47 61 72 65") + std::string(27, '\0') +
                           velcor::test::Hex("33 22 11 00");
  // The layout is a 4-byte number, a 32-byte name field (a length byte, 4 letters, 27 bytes of
  // filling) and a 4-byte colour, lowest byte first: 4 + 32 + 4 = 40.
  ASSERT_EQ(site.size(), 40u);
  TypeSite r;
  ASSERT_TRUE(SiteStockeVersMemoire(site.data(), &r, 80, kOperationInsertion));
  EXPECT_EQ(r.Numero, 7u);
  EXPECT_EQ(r.Couleur, 0x00112233);
  // The counter stood at 2 after the two creations. New sites take their number from it, so
  // without this jump a later creation would end up reusing 7.
  EXPECT_EQ(CompteursSequence[kCompteurSites], 7u);
  uint8_t stocke[kTailleSiteStocke];
  SiteMemoireVersStocke(&r, stocke, 80, 1);
  // The buffer starts uninitialised, so equality also requires the unused bytes of the name field
  // to be written as zeros.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 40), site);

  // A travel record names its sites by number: from 1 (the default site) to 2 (Nord), next week.
  const std::string trajet = velcor::test::Hex("05 00 00 00 01 00 00 00 02 00 00 00 01 00 00 80");
  // Four little-endian integers: record number 5, departure 1, arrival 2, and the delay
  // 0x80000001, which is kSemaineProchaine.
  TypeTrajetSite t;
  ASSERT_TRUE(TrajetStockeVersMemoire(trajet.data(), &t, 16, kOperationInsertion));
  // Stored records hold site numbers, while memory holds the sites' record identifiers. The
  // translation needs the sites to be loaded before the travel records, and writing does the
  // reverse.
  EXPECT_EQ(t.Origine, s.SiteParDefautOuAucun(0));
  EXPECT_EQ(t.Destination, Site("Nord"));
  EXPECT_EQ(t.Delai, kSemaineProchaine);
  uint8_t stockeTrajet[kTailleTrajetStocke];
  TrajetMemoireVersStocke(&t, stockeTrajet, 16, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stockeTrajet), 16), trajet);
  const std::string inconnu = velcor::test::Hex("06 00 00 00 01 00 00 00 09 00 00 00 00 00 00 00");
  EXPECT_FALSE(TrajetStockeVersMemoire(inconnu.data(), &t, 32, kOperationInsertion)) << "site 9 does not exist";
}

// Turns drawing calls into text lines, so both the coordinates and the order of drawing can be
// compared. The brush colour is noted only for filled rectangles, at the moment of filling.
class CanevasTrace : public ICanevasSite {
 public:
  int32_t CouleurPinceau() const override { return pinceau; }
  void FixerCouleurPinceau(int32_t c) override { pinceau = c; }
  void RemplirRectangle(int32_t g, int32_t h, int32_t d, int32_t b) override {
    traces.push_back("carre " + std::to_string(g) + "," + std::to_string(h) + "," + std::to_string(d) + "," +
                     std::to_string(b) + " " + std::to_string(pinceau));
  }
  // A fixed 6 units per byte makes positions predictable: "Nord" is 24 wide.
  int32_t LargeurTexte(const std::string& t) override { return 6 * static_cast<int32_t>(t.size()); }
  void DessinerTexte(const std::string& t, int32_t g, int32_t h, int32_t d, int32_t b) override {
    traces.push_back(t + " " + std::to_string(g) + "," + std::to_string(h) + "," + std::to_string(d) + "," +
                     std::to_string(b));
  }
  int32_t pinceau = 5;
  std::vector<std::string> traces;
};

TEST_F(Sites, SiteNamesAreDrawnWithTheirSquare) {
  ASSERT_TRUE(s.CreerSite("Nord", 0x0000FF));
  const uint32_t nord = Site("Nord");
  CanevasTrace c;
  // With the square on the left, it starts at 10 + 4 = 14, is 7 wide, and the text moves to 10 +
  // 16 = 26. On the right, in the second call, the text stays at 10, ends at 34, and the square
  // starts 2 further, at 36.
  s.DessinerNomSite(c, 10, 100, 200, 110, true, nord, true, "Nord");
  s.DessinerNomSite(c, 10, 100, 200, 120, false, nord, true, "Nord");
  // A height of 4 leaves no room for a square, yet the text keeps its shift to 26, so names stay
  // aligned. In the next call the last argument turns the square off and the shift goes too.
  s.DessinerNomSite(c, 10, 100, 200, 104, true, nord, true, "Nord");
  s.DessinerNomSite(c, 10, 100, 200, 120, true, nord, false, "Nord");
  EXPECT_EQ(c.traces, (std::vector<std::string>{"Nord 26,100,200,110", "carre 14,101,21,109 255",
                                                "Nord 10,100,200,120", "carre 36,104,43,116 255",
                                                "Nord 26,100,200,104", "Nord 10,100,200,120"}));
  EXPECT_EQ(c.pinceau, 5) << "the brush is given back";
}

TEST_F(Sites, UsesOfSitesOverWeeks) {
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(s.CreerSite("A", 1));
  ASSERT_TRUE(s.CreerSite("B", 2));
  const uint32_t a = Site("A"), b = Site("B"), defaut = s.SiteParDefautOuAucun(0);
  // The domain given here bounds everything added later: weeks are cut down to 1 to 30, and a site
  // left with none is not entered.
  TUsedSites u(&s, true, kAucunSite, SemainesSitesTest(1, 30));
  u.AjouterSite(a, SemainesSitesTest(31, 40), 0, 0);
  EXPECT_EQ(u.NombreSites(), 0) << "weeks outside the owner's weeks add nothing";
  u.AjouterSite(kAucunSite, SemainesSitesTest(1, 2), 0, 0);
  EXPECT_TRUE(u.ContientSite(defaut)) << "no site stands for the default site";

  struct Cas {
    int a1, a2, b1, b2;
    bool unique, disjoints;
  } cas[] = {{1, 10, 11, 20, false, true}, {1, 10, 5, 20, false, false}};
  for (const Cas& c : cas) {
    TUsedSites v(&s, true, kAucunSite, kDomaineComplet);
    v.AjouterSite(a, SemainesSitesTest(c.a1, c.a2), 0, 0);
    v.AjouterSite(b, SemainesSitesTest(c.b1, c.b2), 0, 0);
    uint32_t site = 99;
    TypeDomaineHebdomadaire communes;
    // Seeded with the opposite of the expected answer, so the call has to write it. The shared
    // weeks are compared only when the sites overlap: 1 to 10 and 5 to 20 share 5 to 10.
    bool disjoints = !c.disjoints;
    EXPECT_EQ(v.SiteUnique(site, communes, disjoints), c.unique);
    EXPECT_EQ(site, 0u);
    EXPECT_EQ(disjoints, c.disjoints);
    if (!c.disjoints) EXPECT_EQ(TMethodesDomaine::EnTexte(communes), "[5..10]");
  }
  // Three sites, only the first and third meet: found by the pairs two apart.
  TUsedSites trois(&s, true, kAucunSite, kDomaineComplet);
  trois.AjouterSite(defaut, SemainesSitesTest(1, 5), 0, 0);
  trois.AjouterSite(a, SemainesSitesTest(6, 8), 0, 0);
  trois.AjouterSite(b, SemainesSitesTest(4, 4), 0, 0);
  uint32_t site = 0;
  TypeDomaineHebdomadaire communes;
  bool disjoints = true;
  EXPECT_FALSE(trois.SiteUnique(site, communes, disjoints));
  EXPECT_FALSE(disjoints);
  EXPECT_EQ(TMethodesDomaine::EnTexte(communes), "[4]");
  uint32_t premier = 0;
  EXPECT_TRUE(trois.PremierSite(premier));
  EXPECT_EQ(premier, defaut);
  // In week 4 the default site and B are both present besides A; week 9 belongs to nobody.
  EXPECT_TRUE(trois.AutreSiteSurSemaines(a, SemainesSitesTest(4, 4)));
  EXPECT_FALSE(trois.AutreSiteSurSemaines(a, SemainesSitesTest(9, 9)));
  std::unique_ptr<TUsedSites> conflits;
  EXPECT_TRUE(trois.SitesEnConflit(SemainesSitesTest(1, 52), conflits));
  // The result keeps only sites that share weeks, each cut down to the shared ones. A, alone in
  // weeks 6 to 8, is left out.
  EXPECT_EQ(conflits->NombreSites(), 2);
  EXPECT_EQ(TMethodesDomaine::EnTexte(conflits->Semaines()), "[4]");
  EXPECT_FALSE(trois.SitesEnConflit(SemainesSitesTest(6, 8), conflits));

  TUsedSites vide(&s, true, kAucunSite, kDomaineComplet);
  // Merging with an empty set without asking for a copy returns the object itself, here a local
  // variable, so the result must not be deleted. With true, below, the caller receives a new
  // object to own.
  EXPECT_EQ(trois.Fusionner(&vide, false), &trois);
  EXPECT_EQ(trois.Recouvrir(&vide)->NombreSites(), 0);
  std::unique_ptr<TUsedSites> fusion(trois.Fusionner(&u, true));
  EXPECT_EQ(fusion->NombreSites(), 3);
  EXPECT_EQ(TMethodesDomaine::EnTexte(fusion->Utilisation(defaut)->Semaines), "[1..5]");
  TUsedSites autre(&s, true, kAucunSite, kDomaineComplet);
  autre.AjouterSite(b, SemainesSitesTest(1, 3), 0, 0);
  // The covering set wins in its own weeks: B takes 1 to 3, leaving the default site 4 to 5 of its
  // 1 to 5, and B adds them to its week 4.
  const auto recouvert = trois.Recouvrir(&autre);
  EXPECT_EQ(TMethodesDomaine::EnTexte(recouvert->Utilisation(defaut)->Semaines), "[4..5]");
  EXPECT_EQ(TMethodesDomaine::EnTexte(recouvert->Utilisation(b)->Semaines), "[1..4]");
  // Compares which sites are present and not their weeks, which differ here.
  EXPECT_TRUE(recouvert->MemesSites(trois));
  TypeDomaineHebdomadaire reste;
  // Changes trois in place, so it comes last. Only A survives, and reste receives the weeks still
  // occupied, 6 to 8, not the 6 to 10 requested.
  trois.Restreindre(SemainesSitesTest(6, 10), reste);
  EXPECT_EQ(trois.NombreSites(), 1);
  EXPECT_EQ(TMethodesDomaine::EnTexte(reste), "[6..8]");
}

TEST_F(Sites, CoursesTakeTheirOwnSiteOrTheirRooms) {
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(s.CreerSite("A", 0x0000FF));
  ASSERT_TRUE(s.CreerSite("B", 0x00FF00));
  const uint32_t a = Site("A"), b = Site("B");
  uint32_t propre = 0;
  // Rooms 10 (site A, weeks 1-10), 11 (no site, weeks 11-20); room 12 on B all year.
  std::map<uint32_t, uint32_t> siteSalle = {{10, a}, {11, 0}, {12, b}};
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> salles = {{10, SemainesSitesTest(1, 10)}, {11, SemainesSitesTest(11, 20)}};
  // Reads propre by reference, so assigning it further down gives the course a site of its own
  // without a new hook.
  CoursSites.SiteCoursCourant = [&] { return propre; };
  CoursSites.SiteDeLaSalle = [&](uint32_t salle) { return siteSalle[salle]; };
  // The requested weeks are ignored and both rooms are always handed over with their presence, so
  // the code under test has to discard rooms outside the weeks itself.
  CoursSites.ParcourirSallesCoursCourant = [&](const TypeDomaineHebdomadaire&, const auto& routine) {
    for (const auto& [salle, presence] : salles) routine(salle, salle + 100, presence);
  };
  bool avecSites = false;
  uint32_t site = 99;
  // Over the whole year the rooms give two sites, A and the default one that stands for room 11's
  // missing site, so there is no single answer. Weeks 1 to 5 leave only room 10, hence A.
  EXPECT_FALSE(SiteDe(2, site, avecSites, kDomaineComplet));
  EXPECT_TRUE(avecSites);
  EXPECT_TRUE(SiteDe(2, site, avecSites, SemainesSitesTest(1, 5)));
  EXPECT_EQ(site, a);
  EXPECT_EQ(CouleurSiteCoursCourant(SemainesSitesTest(1, 5), false), 0x0000FF);
  EXPECT_EQ(CouleurSiteCoursCourant(kDomaineComplet, false), kCouleurFaceBouton);

  std::unique_ptr<TUsedSites> utilises;
  EXPECT_FALSE(SitesUtilisesCoursCourant(utilises, kDomaineComplet, true, false));
  ASSERT_EQ(utilises->NombreSites(), 2);
  const TUsedSite* u = utilises->Utilisation(s.SiteParDefautOuAucun(0));
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->NombreUtilisateurs(), 1);
  // Iteration starts from -1. When the users run out, the call returns false and puts -1 back, so
  // the same variable can start another pass.
  int32_t indice = -1;
  const TUsedSite* entree = nullptr;
  ASSERT_TRUE(u->UtilisateurSuivant(indice, entree));
  EXPECT_EQ(entree->Utilisateur(), 11u);
  EXPECT_EQ(entree->LienUtilisateur(), 111u);
  EXPECT_FALSE(u->UtilisateurSuivant(indice, entree));
  EXPECT_EQ(indice, -1);

  propre = b;
  avecSites = true;
  EXPECT_TRUE(SiteDe(2, site, avecSites, kDomaineComplet));
  EXPECT_EQ(site, b) << "its own site, without looking at its rooms";
  EXPECT_FALSE(avecSites);
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  // Room 12 is on B, the course's own site. With true, a site equal to the current room's is left
  // out of the set; with false it is added.
  CoursSites.SalleCourante = [] { return 12u; };
  CollecterSitesCoursCourant(ensemble, kDomaineComplet, true);
  EXPECT_EQ(ensemble.Nombre, 0) << "the course's site is the current room's";
  CollecterSitesCoursCourant(ensemble, kDomaineComplet, false);
  EXPECT_EQ(ensemble.Nombre, 1);
  // The set is initialised and released by hand, so each EnsembleInitialiser needs its matching
  // call.
  EnsembleLiberer(ensemble);
}

TEST_F(Sites, TravelRecordsWidenTheWeeks) {
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(s.CreerSite("A", 1));
  ASSERT_TRUE(s.CreerSite("B", 2));
  const uint32_t a = Site("A"), b = Site("B"), defaut = s.SiteParDefautOuAucun(0);
  TUsedSites utilises(&s, true, kAucunSite, kDomaineComplet);
  // Only A is used, so the records that count are those between A and the two other sites: two
  // leaving and two arriving, the 4 expected below. B>default plays no part.
  utilises.AjouterSite(a, SemainesSitesTest(5, 6), 0, 0);
  struct Cas {
    int32_t versB, depuisDefaut;
    int32_t avant, apres;
  } cas[] = {
      {kSemaineProchaine, 0, 0, 0},
      {kQuinzaineProchaine, 30, 0, 1},
      {kMoisProchain, -10, 2, 3},
      {-1, -2, 1, 0},
  };
  for (const Cas& c : cas) {
    s.ModifierDelaiTrajet(s.TrajetEntre(a, b), c.versB);
    s.ModifierDelaiTrajet(s.TrajetEntre(defaut, a), c.depuisDefaut);
    // Built after the delays are changed in each case. Index 1 is the widening after the used
    // weeks, driven by A>B, and index 0 the one before them, driven by default>A.
    TUsedTrajetsSites trajets(s, utilises);
    EXPECT_EQ(trajets.Elargissement(1), c.apres) << c.versB;
    EXPECT_EQ(trajets.Elargissement(0), c.avant) << c.depuisDefaut;
    EXPECT_EQ(trajets.NombreTrajets(0) + trajets.NombreTrajets(1), 4);
    TypeDomaineHebdomadaire large;
    EXPECT_EQ(trajets.ElargirDomaine(SemainesSitesTest(5, 6), large), c.avant + c.apres > 0);
    // With next month after and 10 days before, weeks 5 to 6 become 5 - 2 = 3 to 6 + 3 = 9. A
    // domain that is already complete cannot grow, so the call then returns false.
    if (c.avant + c.apres > 0) EXPECT_EQ(TMethodesDomaine::EnTexte(large), TMethodesDomaine::EnTexte(SemainesSitesTest(5 - c.avant, 6 + c.apres)));
    EXPECT_FALSE(trajets.ElargirDomaine(kDomaineComplet, large));
  }
  TUsedTrajetsSites trajets(s, utilises);
  // The delays of the loop's last case still stand. The 2 days come from default>A, stored as -2
  // and returned as a positive count, although A is named first in the call.
  const TUsedTrajetSite* t = trajets.Trajet(1, 0, a, defaut);
  ASSERT_NE(t, nullptr);
  int32_t jours = 0, semainesDelai = 0;
  EXPECT_TRUE(t->Delai(jours, semainesDelai));
  EXPECT_EQ(jours, 2);
  // A positive code is a length in minutes, so it is read through Duree and its two outputs
  // instead of Delai.
  const TUsedTrajetSiteDuree duree(a, b, 75);
  int32_t creneaux = 0, reste = 0;
  duree.Duree(creneaux, reste);
  EXPECT_EQ(std::make_pair(creneaux, reste), std::make_pair(2, 30));
}

}  // namespace
