// The print options: their stored keys (a format: the user configuration and the publication
// files hold them), values kept by a tree that lacks keys, round trips, and the measures in
// pixels and millimetres.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/engine/OptionsImpression.h"

namespace velcor::rapports {
namespace {

// Every path of the tree with its kind.
void Chemins(const TProprietes& arbre, const std::string& prefixe, std::map<std::string, int>& chemins) {
  // Each element is recorded under its full dotted path before the walk goes down into it, so a
  // sub-tree counts as an entry of its own: "Page" comes out as well as "Page.Pied". An empty tree
  // adds nothing.
  for (int i = 0; i < arbre.Nombre(); ++i) {
    const std::string chemin = prefixe + arbre.NomElement(i);
    const ValeurPropriete& v = arbre.ValeurElement(i);
    chemins[chemin] = v.Type;
    // The child pointer is followed only for the kind tvProprietes. The dot is added here, on the
    // way down, so leaves never end with one.
    if (v.Type == tvProprietes) Chemins(*v.Proprietes, chemin + ".", chemins);
  }
}
// Starts the walk with no prefix, so top-level names carry no leading dot. The result is a sorted
// map, which makes the comparisons below independent of the order in which the options write their
// keys.
std::map<std::string, int> Chemins(const TProprietes& arbre) {
  std::map<std::string, int> chemins;
  Chemins(arbre, "", chemins);
  return chemins;
}

// Writes one object, checks the exact set of keys, then reads the tree into a second object and
// compares the fields. A renamed key breaks the comparison of paths even if writer and reader were
// changed together.
TEST(OptionsRapport, WritesItsSixteenKeysAndReadsThemBackWhateverTheUnit) {
  TOptionsRapport options;
  options.CopiesTriees = true;
  options.NbCopies = 3;
  options.FormatPapier = 9;
  options.Orientation = poPortrait;
  options.Pied = {"Premi\xE8re ligne", "Seconde ligne"};
  options.AvecBase = true;
  options.AvecEtab = false;
  options.AvecPage = false;
  options.AvecDate = false;
  // Four different values, so that two sides swapped in writing or in reading would show. All four
  // are exact in binary, which lets the check after the reading compare them without a tolerance.
  options.MargesPage.Assign(TMarges(1.5L, 2.0L, 2.5L, 3.0L));
  TProprietes arbre;
  options.EcrireProprietes(arbre);
  // The whole maps are compared: an extra key fails as surely as a missing one or one of another
  // kind. No key holds the unit of the margins.
  EXPECT_EQ(Chemins(arbre), (std::map<std::string, int>{
                                {"CopiesTriees", tvBoolean},
                                {"NbCopies", tvInteger},
                                {"FormatPapier", tvInteger},
                                {"Orientation", tvInteger},
                                {"Page", tvProprietes},
                                {"Page.Pied", tvString},
                                {"Page.Entete", tvProprietes},
                                {"Page.Entete.NomBase", tvBoolean},
                                {"Page.Entete.NomEtablissement", tvBoolean},
                                {"Page.Entete.NumPage", tvBoolean},
                                {"Page.Entete.Date", tvBoolean},
                                {"Page.Marges", tvProprietes},
                                {"Page.Marges.Haut", tvExtended},
                                {"Page.Marges.Bas", tvExtended},
                                {"Page.Marges.Gauche", tvExtended},
                                {"Page.Marges.Droite", tvExtended},
                            }));
  // The footer's lines are stored as a single string joined by CR LF, with none after the last
  // line; the orientation is stored as a number, 0 for poPortrait.
  ValeurPropriete v;
  arbre.Lire("Page.Pied", v);
  EXPECT_EQ(EnString(v), "Premi\xE8re ligne\r\nSeconde ligne");
  arbre.Lire("Orientation", v);
  EXPECT_EQ(EnInteger(v), 0);

  // Read by an object whose margins are in pixels: the same numbers, its unit kept.
  TOptionsRapport lu;
  // Set before the reading, because the tree says nothing of the unit: 1.5 comes back as the
  // number 1.5 in whatever unit the reader already has, without conversion.
  lu.MargesPage.Unite = impPixel;
  lu.LireProprietes(arbre);
  EXPECT_TRUE(lu.CopiesTriees);
  EXPECT_EQ(lu.NbCopies, 3);
  EXPECT_EQ(lu.FormatPapier, 9);
  EXPECT_EQ(lu.Orientation, poPortrait);
  EXPECT_EQ(lu.Pied, options.Pied);
  EXPECT_EQ(std::vector<bool>({lu.AvecBase, lu.AvecEtab, lu.AvecPage, lu.AvecDate}),
            std::vector<bool>({true, false, false, false}));
  EXPECT_EQ(std::vector<long double>(lu.MargesPage.Cotes, lu.MargesPage.Cotes + 4),
            std::vector<long double>({1.5L, 2.0L, 2.5L, 3.0L}));
  EXPECT_EQ(lu.MargesPage.Unite, impPixel);
}

// Three cases of reading to keep apart: a missing key leaves the field alone, a key of the wrong
// kind raises, and a value of the right kind but out of range is ignored silently.
TEST(OptionsRapport, AnEmptyTreeLeavesEveryValueAndAKeyOfAnotherKindRaises) {
  TOptionsRapport options;
  options.NbCopies = 4;
  options.Pied = {"pied"};
  options.MargesPage.Haut() = 2.0L;
  options.AvecDate = false;
  TProprietes vide;
  options.LireProprietes(vide);
  EXPECT_EQ(options.NbCopies, 4);
  EXPECT_EQ(options.Pied, std::vector<std::string>{"pied"});
  EXPECT_EQ(options.MargesPage.Haut(), 2.0L);
  EXPECT_FALSE(options.AvecDate);
  // Never assigned in this test, so this is the value given by construction; the out-of-range case
  // below relies on it too.
  EXPECT_EQ(options.Orientation, poLandscape);

  TProprietes faux;
  // NbCopies is written as tvInteger; a Boolean under the same name is not converted to a number
  // but refused.
  faux.Ajouter("NbCopies", ValeurBoolean(true));
  EXPECT_THROW(options.LireProprietes(faux), EExceptionProprieteTypeMismatch);

  // A stored value that is none of the field's leaves it as it was.
  TProprietes horsBornes;
  horsBornes.Ajouter("Orientation", ValeurInteger(7));
  options.LireProprietes(horsBornes);
  EXPECT_EQ(options.Orientation, poLandscape);

  // CR LF counts as one break, and a lone LF or a lone CR as one each. The break at the very end
  // opens no further line: four breaks here, four lines, not five.
  EXPECT_EQ(DecouperLignes("a\r\nb\nc\rd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(DecouperLignes(""), std::vector<std::string>{});
  EXPECT_EQ(JoindreLignes({}), "");
}

TEST(OptionsImprimable, StoresItsFontAndFootnoteKeysAndMeasuresItsLines) {
  TOptionsImprimable options;
  // The literal is cut after \xE9 because the next letter, c, is a hexadecimal digit: joined, the
  // compiler would read a longer escape than the one byte wanted.
  EXPECT_EQ(options.Titre, "Titre non pr\xE9" "cis\xE9");
  options.GestionRenvois = impRenvoisApresPage;
  options.Police.Assign(TPoliceImpression("Verdana", 10, 7));
  options.EstRenvoisParBloc = true;
  TProprietes arbre;
  options.EcrireProprietes(arbre);
  // The title and the text margins are absent from the stored keys, so a reader keeps its own.
  EXPECT_EQ(Chemins(arbre), (std::map<std::string, int>{{"GestionRenvois", tvInteger},
                                                         {"Police", tvProprietes},
                                                         {"Police.TailleSouhaitee", tvInteger},
                                                         {"Police.TailleMin", tvInteger},
                                                         {"Police.Nom", tvString},
                                                         {"EstRenvoisParBloc", tvBoolean}}));
  TOptionsImprimable lu;
  lu.LireProprietes(arbre);
  EXPECT_EQ(lu.GestionRenvois, impRenvoisApresPage);
  EXPECT_EQ(lu.Police.Nom, "Verdana");
  EXPECT_EQ(lu.Police.TailleSouhaitee, 10);
  EXPECT_EQ(lu.Police.TailleMin, 7);
  EXPECT_TRUE(lu.EstRenvoisParBloc);

  // Line width from the smallest text margin m in pixels: 1 up to m = 1, then 3 m div 4.
  const TResolutionsImp r{600, 600, 96, 96};
  struct Cas {
    long double marges[4];
    int32_t epaisseur;
  };
  // Traced: m = 4 gives 12 div 4 = 3 and m = 8 gives 24 div 4 = 6. For m = 0 the formula would
  // give no line at all, hence the floor of 1.
  for (const Cas& c : std::vector<Cas>{{{0, 5, 5, 5}, 1}, {{1, 5, 5, 5}, 1}, {{4, 6, 5, 9}, 3}, {{8, 8, 8, 8}, 6}}) {
    TOptionsImprimable o;
    TMarges marges(c.marges[0], c.marges[1], c.marges[2], c.marges[3]);
    // The unit goes with the four numbers into MargesTexte through Assign; in pixels they need no
    // conversion, so m is exactly the number in the table.
    marges.Unite = impPixel;
    o.MargesTexte.Assign(marges);
    EXPECT_EQ(o.EpaisseurTrait(r), c.epaisseur) << c.marges[0];
  }
  // 10 + 2 points at 600 dpi = 100 pixels; text margins of 0.05 cm = 11 pixels each.
  EXPECT_EQ(options.HauteurLigneTexte(2, r), 100 + 11 + 11);
  // Measured on a fresh object, since the font of the one above has been changed to Verdana 10.
  EXPECT_EQ(TOptionsImprimable().HauteurLigneCommentaire(0, r), 66 + 11 + 11);
  // The minimum size counts, not the wanted one: 36 points x 600 / 72 = 300, where 72 points would
  // give 600.
  EXPECT_EQ(TPoliceImpression("Arial", 72, 36).HauteurMin(r), 300);
}

TEST(Marges, SidesInPixelsAndMillimetresByUnit) {
  // Printer resolutions first, horizontal then vertical, followed by the screen's in the same
  // order. The axes differ on purpose: a side measured with the wrong axis gives another number.
  const TResolutionsImp r{600, 300, 96, 120};
  struct Cas {
    TypeUniteImp unite;
    long double valeur;
    int cote;
    int32_t pixels;
    long double millimetres;
  };
  const std::vector<Cas> cas = {
      {impCentimetre, 1.0L, 0, 236, 10.0L},     // 600 / 2.54, floored
      {impCentimetre, 1.0L, 1, 118, 10.0L},     // the vertical resolution for odd sides
      {impInch, 0.5L, 2, 300, 12.7L},
      {impPixel, 2.6L, 0, 3, 0.0L},             // 3 printer pixels at the nearest: no screen pixel
      {impPixel, 600.0L, 0, 600, 25.4L},        // 600 printer pixels = 96 screen pixels = one inch
      {impPixel, 300.0L, 3, 300, 25.4L},        // 300 printer pixels = 120 screen pixels = one inch
  };
  // Centimetres and inches convert to millimetres without the resolutions, whereas pixels pass
  // through whole screen pixels. So 2.6 becomes 3 printer pixels, then 3 x 96 / 600 = 0.48, which
  // makes 0 screen pixels and 0 mm.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    TMarges m;
    m.Unite = c.unite;
    m.Cotes[c.cote] = c.valeur;
    EXPECT_EQ(m.EnPixels(c.cote, r), c.pixels);
    EXPECT_NEAR(static_cast<double>(m.CoteEnMillimetres(c.cote, r)), static_cast<double>(c.millimetres), 1e-9);
  }
  TMarges petite;
  petite.Unite = impPixel;
  // Halves go to the even integer: 62.5 -> 62 printer pixels -> 9 screen pixels.
  EXPECT_NEAR(static_cast<double>(petite.EnMillimetres(62.5L, true, r)), 9 * 25.4 / 96, 1e-9);
  TMarges autre;
  // A number that is none of the units: both measures answer 0 instead of raising.
  autre.Unite = static_cast<TypeUniteImp>(9);
  autre.Gauche() = 5;
  EXPECT_EQ(autre.EnPixels(0, r), 0);
  EXPECT_EQ(autre.EnMillimetres(5, true, r), 0.0L);
}

TEST(OptionsImprimableEmploi, StoresEveryKeyOfItsThreeLayersAndKeepsTheOthers) {
  // The constructor takes defaults from the global geometry, so it is reset first; otherwise
  // values left by another test could enter the options.
  GeometrieParDefaut();
  TOptionsImprimableEmploi options;
  options.NbGrillesMaxParPage = 4;
  options.OptimiserNbGrillesParPage = true;
  options.HorairesAffiches = impHorairesParSequence;
  options.RenduGrille.HeureFin = 17;
  options.RenduGrille.QuadrillerFond = true;
  options.RenduGrille.CouleurCoursUni = platform::RGB(1, 2, 3);
  options.RenduGrille.Disponibilites = ElementEnsemble(impVoeu) | ElementEnsemble(impDJnonTravaillees);
  options.PiedGrilles = "Sous la grille";
  options.Rendu().Elements[eciRegroupement].Actif = true;
  options.Rendu().Elements[eciMemo].Actif = true;
  options.Rendu().DefinirRenduSalle(impAffCode, true);
  options.Rendu().DefinirRenduAutres(impAffAutresLibLong, true);
  options.FiltreCours = ElementEnsemble(impRegrouperRessourcesMemeDiplome) | ElementEnsemble(impAvecTDPourDiplome);
  options.CouleurCours = impCouleurTexteSite;
  options.GrilleAImprimer = impUneGrilleParMois;
  options.ContenuTitre = ElementEnsemble(impTitreAvecCode);
  options.ComplementTitre = 0;
  options.AvecCompositionRegroupements = true;
  options.NbLignesParGrille = 12;
  options.OptimiserNbLignesParPage = true;
  options.AvecLibelleSemaineEnNumero = true;

  TProprietes arbre;
  options.EcrireProprietes(arbre);
  std::map<std::string, int> attendu = {
      {"NbGrillesMaxParPage", tvInteger}, {"OptimiserNbGrillesParPage", tvBoolean},
      {"AutoriserSautPageAnticipe", tvBoolean}, {"IgnorerGrillesVides", tvBoolean},
      {"HorairesAffiches", tvInteger}, {"RenduGrille", tvProprietes},
      {"PiedGrilles", tvString}, {"AutoriserRepetitionGrilles", tvBoolean},
      {"Site", tvBoolean}, {"DateSeance", tvBoolean}, {"Typologie", tvBoolean}, {"Ponderation", tvBoolean},
      {"Memo", tvBoolean}, {"FiltreCours", tvSet}, {"CouleurCours", tvInteger},
      {"GrilleAImprimer", tvInteger}, {"ContenuTitre", tvSet}, {"ComplementTitre", tvSet},
      {"PeriodesCalendrierEnBasPage", tvBoolean}, {"RecapitulatifDuvanePourProf", tvBoolean},
      {"CumulDebutAnneePourProf", tvBoolean}, {"CompositionRegroupements", tvBoolean},
      {"NbLignesParGrille", tvInteger}, {"OptimiserNbLignesParPage", tvBoolean},
      {"AvecLibelleSemaineEnNumero", tvBoolean},
  };
  for (const char* cle : {"SeulementHorairesUtiles", "SeulementTranchesUtiles", "HorairesEnLignes", "EncadrerTranches",
                          "EncadrerHoraires", "QuadrillerFond", "DemiPension"})
    attendu[std::string("RenduGrille.") + cle] = tvBoolean;
  for (const char* cle : {"HeureDebut", "HeureFin", "JourDebut", "JourFin"}) attendu[std::string("RenduGrille.") + cle] = tvCardinal;
  attendu["RenduGrille.CouleurCoursUni"] = tvInteger;
  attendu["RenduGrille.Disponibilites"] = tvSet;
  // Each element is a sub-tree with two leaves: "Salle" gives Salle, Salle.Actif and Salle.Rendu.
  // The style of an element has no key.
  for (const char* element : {"Matiere", "Enseignant", "Regroupement", "Salle", "Diplome", "Option", "TD", "Autres"}) {
    attendu[element] = tvProprietes;
    attendu[std::string(element) + ".Actif"] = tvBoolean;
    attendu[std::string(element) + ".Rendu"] = tvSet;
  }
  EXPECT_EQ(Chemins(arbre), attendu);
  // Sets take their first bytes: two for the course filter.
  uint8_t filtre[3] = {0xAA, 0xAA, 0xAA};
  // Bit n of byte k stands for element 8k + n: 0x02 then 0x01 are elements 1 and 8. The buffer is
  // filled with 0xAA beforehand so that the third byte shows it was really cleared, not left
  // untouched.
  arbre.LireEnsemble("FiltreCours", filtre, 3);
  EXPECT_EQ((std::vector<int>{filtre[0], filtre[1], filtre[2]}), (std::vector<int>{0x02, 0x01, 0}));

  // Read into fresh options whose unstored values differ: the stored ones come back, the
  // others stay.
  TOptionsImprimableEmploi lu;
  // These four settings have no key in the tree. They are given values before the reading so that
  // a reader resetting its object first would be caught by the checks further down.
  lu.Rendu().InsertSessions = true;
  lu.Rendu().Elements[eciMatiere].Style = 0;
  lu.MoisAImprimer = 6;
  lu.NumeroCalendrier = true;
  lu.LireProprietes(arbre);
  TProprietes relu;
  // Writing the object just read into a second tree lets one loop over the expected paths compare
  // every stored value.
  lu.EcrireProprietes(relu);
  ValeurPropriete a, b;
  for (const auto& [chemin, type] : attendu) {
    SCOPED_TRACE(chemin);
    arbre.Lire(chemin, a);
    relu.Lire(chemin, b);
    // A sub-tree has no value of its own to compare; its leaves have their own paths in the map.
    if (type == tvProprietes) continue;
    // Members are compared whatever the kind of the key. None of the expected kinds is tvExtended,
    // which these comparisons do not cover.
    EXPECT_EQ(a.Integer, b.Integer);
    EXPECT_EQ(a.Cardinal, b.Cardinal);
    EXPECT_EQ(a.Boolean, b.Boolean);
    EXPECT_EQ(a.String, b.String);
    EXPECT_EQ(std::vector<uint8_t>(a.Set, a.Set + 32), std::vector<uint8_t>(b.Set, b.Set + 32));
  }
  EXPECT_EQ(lu.RenduGrille.HeureFin, 17u);
  // Setting the code flag added it to the label flag already there by default; it did not replace
  // it.
  EXPECT_EQ(lu.Rendu().RenduSalle, ElementEnsemble(impAffCode) | ElementEnsemble(impAffLibelle));
  EXPECT_TRUE(lu.Rendu().InsertSessions);
  EXPECT_EQ(lu.Rendu().Elements[eciMatiere].Style, 0);
  EXPECT_EQ(lu.MoisAImprimer, 6);
  EXPECT_TRUE(lu.NumeroCalendrier);

  // Nothing in the tree: every value as it was.
  TProprietes vide;
  options.LireProprietes(vide);
  TProprietes apres;
  options.EcrireProprietes(apres);
  EXPECT_EQ(Chemins(apres), attendu);
  apres.Lire("RenduGrille.CouleurCoursUni", a);
  EXPECT_EQ(EnInteger(a), platform::RGB(1, 2, 3));
}

TEST(OptionsImprimableEmploi, DefaultsComeFromTheBaseAndTheRecapitulationNeedsGrids) {
  // The globals must be set before the options are built, since construction is when they are
  // read. Last hour and last day are zero-based indices: 24 slots give 23, 5 days give 4.
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 24;
  Geometrie.CreneauxParHeure = 2;
  const ReglagesPauseDejeuner pause = PauseDejeuner;
  PauseDejeuner.Debut = 8;
  PauseDejeuner.Fin = 11;
  TOptionsImprimableEmploi options;
  // Globals are put back before the checks, which proves that the options hold copies and leaves
  // nothing behind for other tests. The lunch break returns to its saved value, the geometry to
  // its defaults.
  GeometrieParDefaut();
  PauseDejeuner = pause;
  EXPECT_EQ(options.RenduGrille.HeureFin, 23u);
  EXPECT_EQ(options.RenduGrille.JourFin, 4u);
  EXPECT_EQ(options.RenduGrille.DebutDemiPension, 8);
  EXPECT_EQ(options.RenduGrille.FinDemiPension, 11);
  EXPECT_EQ(options.RenduGrille.TranchesParHeure, 2);
  EXPECT_FALSE(options.RenduGrille.Recreation);
  EXPECT_EQ(options.RenduGrille.CouleurCoursUni, 0x02AFFFFF);
  EXPECT_EQ(options.FiltreCours, ElementEnsemble(impAvecDiplomePourDiplome));
  EXPECT_EQ(options.Rendu().RenduProf, ElementEnsemble(impAffProfNom) | ElementEnsemble(impAffProfCivilite));
  EXPECT_TRUE(options.Rendu().Elements[eciSalle].Actif);
  EXPECT_EQ(options.Rendu().Elements[eciSalle].Style, 2);
  options.Rendu().DefinirRenduMatiere(8, true);  // past the set: ignored
  EXPECT_EQ(options.Rendu().RenduMatiere, ElementEnsemble(impAffLibelle));

  for (int g = impUneGrillePourPeriode; g <= impUneGrilleParMois; ++g) {
    SCOPED_TRACE(g);
    options.GrilleAImprimer = static_cast<TypeGrilleImprimer>(g);
    // The option alone is not enough: switched off, no layout has the summary; switched on, each
    // layout in the loop has it except one line per week.
    options.AvecRecapitulatifDuvanePourProf = false;
    EXPECT_FALSE(options.AvecRecapitulatif());
    options.AvecRecapitulatifDuvanePourProf = true;
    EXPECT_EQ(options.AvecRecapitulatif(), g != impUneLigneParSemaine);
    EXPECT_EQ(options.EstUneLigneParSemaine(), g == impUneLigneParSemaine);
  }
}

}  // namespace
}  // namespace velcor::rapports
