/*
 * Moves report options to and from a property tree, and turns font sizes and margins into printer
 * pixels or millimetres. Readers use dotted paths such as Page.Marges.Haut while writers build the
 * matching nested sub-trees with AjouterSousArbre, so a key renamed on one side must be renamed on
 * the other. Fields are read through the LireSiPresent overloads, so the receiving object must
 * already hold its defaults. Measuring keeps no state: the resolutions come in as an argument.
 */
#include "reports/engine/OptionsImpression.h"

#include "reports/engine/ConvertisseurUnitesImp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velcor::rapports {

namespace {

// Used for values in inches, while the longer constant serves screen pixels. The two part at the
// twelfth decimal, so merging them would shift the last digits of one of the results.
constexpr long double kPoucesParCentimetre = 0.3937007874L;
constexpr long double kPoucesParCentimetreExact = 0.39370078740157480316L;

int32_t Plancher(long double x) { return static_cast<int32_t>(std::floor(x)); }

// The conversions are the report's unit converter's, on these resolutions.
TConvertisseurUnitesImp Convertisseur(const TResolutionsImp& r) {
  return TConvertisseurUnitesImp(r.ImprimanteX, r.ImprimanteY, r.EcranX, r.EcranY);
}

}  // namespace

void TPoliceImpression::Assign(const TPoliceImpression& autre) {
  TailleSouhaitee = autre.TailleSouhaitee;
  TailleMin = autre.TailleMin;
  Nom = autre.Nom;
}

// The n points are added before the conversion, so the increment scales with the printer's
// resolution like the size itself.
int32_t TPoliceImpression::HauteurSouhaitee(int n, const TResolutionsImp& r) const {
  return Convertisseur(r).PointsEnPixels(TailleSouhaitee + n);
}

int32_t TPoliceImpression::HauteurMin(const TResolutionsImp& r) const { return Convertisseur(r).PointsEnPixels(TailleMin); }

void TMargesBase::Assign(const TMargesBase& autre) {
  std::copy(std::begin(autre.Cotes), std::end(autre.Cotes), std::begin(Cotes));
  Unite = autre.Unite;
}

// The mask keeps the index inside Cotes, so 4 wraps to 0 and 5 to 1. Wrapping keeps parity, so the
// horizontal or vertical choice still matches the side read.
int32_t TMargesBase::EnPixels(int cote, const TResolutionsImp& r) const {
  const long double valeur = Cotes[cote & 3];
  const bool horizontal = cote % 2 == 0;
  const TConvertisseurUnitesImp u = Convertisseur(r);
  switch (Unite) {
    case impCentimetre: return horizontal ? u.CentimetresEnPixelsX(valeur) : u.CentimetresEnPixelsY(valeur);
    case impInch: return horizontal ? u.PoucesEnPixelsX(valeur) : u.PoucesEnPixelsY(valeur);
    // Already in printer pixels, so no resolution applies; halves round upwards, 2.5 giving 3 and
    // -2.5 giving -2.
    case impPixel: return Plancher(valeur + 0.5L);
  }
  // Reached only when Unite holds none of the three enumerators.
  return 0;
}

long double TMargesBase::EnMillimetres(long double valeur, bool horizontal, const TResolutionsImp& r) const {
  switch (Unite) {
    case impCentimetre: return valeur * 10;
    case impInch: return valeur / kPoucesParCentimetre * 10;
    case impPixel: {
      const int32_t imprimante = horizontal ? r.ImprimanteX : r.ImprimanteY;
      const int32_t ecran = horizontal ? r.EcranX : r.EcranY;
      // Resolutions default to 0 until they are filled in; both are checked here because each is a
      // divisor below.
      if (imprimante <= 0 || ecran <= 0) return 0;
      // The printer pixels taken to the nearest (halves to even), then as screen pixels.
      const long double pixelsEcran = std::floor(std::nearbyint(valeur) * ecran / imprimante);
      // The length is therefore a whole number of screen pixels. With a 600 dpi printer and a 96
      // dpi screen, 103 printer pixels give 16.48, floored to 16, hence about 4.23 mm rather than
      // 4.36.
      return pixelsEcran * 10 / kPoucesParCentimetreExact / ecran;
    }
  }
  return 0;
}

long double TMargesBase::CoteEnMillimetres(int cote, const TResolutionsImp& r) const {
  return EnMillimetres(Cotes[cote & 3], cote % 2 == 0, r);
}

// An empty list and a list of one empty line both give an empty text, which DecouperLignes reads
// back as no lines at all.
std::string JoindreLignes(const std::vector<std::string>& lignes) {
  std::string texte;
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) texte += "\r\n";
    texte += lignes[i];
  }
  return texte;
}

std::vector<std::string> DecouperLignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  // Blank lines between others are kept, but a final line break opens no further line: "a", CR LF
  // gives the single line "a".
  while (debut < texte.size()) {
    size_t fin = texte.find_first_of("\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    lignes.push_back(texte.substr(debut, fin - debut));
    // Steps over the LF of a CR LF pair, which would otherwise count as a second break and add an
    // empty line.
    if (fin < texte.size() && texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n') ++fin;
    debut = fin + 1;
  }
  return lignes;
}

void LireSiPresent(const TProprietes& arbre, std::string_view cle, bool& valeur) {
  ValeurPropriete v;
  if (arbre.Chercher(cle, v)) valeur = EnBoolean(v);
}

void LireSiPresent(const TProprietes& arbre, std::string_view cle, int32_t& valeur) {
  ValeurPropriete v;
  if (arbre.Chercher(cle, v)) valeur = EnInteger(v);
}

void LireSiPresent(const TProprietes& arbre, std::string_view cle, uint32_t& valeur) {
  ValeurPropriete v;
  if (arbre.Chercher(cle, v)) valeur = EnCardinal(v);
}

void LireSiPresent(const TProprietes& arbre, std::string_view cle, long double& valeur) {
  ValeurPropriete v;
  if (arbre.Chercher(cle, v)) valeur = EnExtended(v);
}

void LireSiPresent(const TProprietes& arbre, std::string_view cle, std::string& valeur) {
  ValeurPropriete v;
  if (arbre.Chercher(cle, v)) valeur = EnString(v);
}

// The buffer holds four bytes, so octets must not exceed 4.
void LireEnsembleSiPresent(const TProprietes& arbre, std::string_view cle, uint32_t& valeur, int octets) {
  uint8_t lu[4] = {};
  if (!arbre.LireEnsemble(cle, lu, octets)) return;
  // The whole value is replaced, including bits above the bytes read. The first byte is the
  // lowest: 0x05 then 0x01 gives 0x0105.
  valeur = 0;
  for (int i = 0; i < octets; ++i) valeur |= uint32_t{lu[i]} << (8 * i);
}

void EcrireEnsemble(TProprietes& arbre, std::string_view cle, uint32_t valeur, int octets) {
  uint8_t ecrit[4];
  for (int i = 0; i < 4; ++i) ecrit[i] = static_cast<uint8_t>(valeur >> (8 * i));
  arbre.AjouterEnsemble(cle, ecrit, octets);
}

// Callers fill the sub-tree after it is attached, so it is read back from the parent to return the
// node held there. The reference outlives the local v and relies on the parent tree keeping that
// node.
TProprietes& AjouterSousArbre(TProprietes& arbre, std::string_view cle) {
  arbre.Ajouter(cle, ValeurProprietes(new TProprietes()));
  ValeurPropriete v;
  arbre.Lire(cle, v);
  return *EnProprietes(v);
}

namespace {
constexpr CleStockee<TOptionsRapport, bool> kClesEntete[] = {
    {"NomBase", &TOptionsRapport::AvecBase},
    {"NomEtablissement", &TOptionsRapport::AvecEtab},
    {"NumPage", &TOptionsRapport::AvecPage},
    {"Date", &TOptionsRapport::AvecDate},
};
}  // namespace

void TOptionsRapport::LireProprietes(const TProprietes& arbre) {
  LireSiPresent(arbre, "CopiesTriees", CopiesTriees);
  LireSiPresent(arbre, "NbCopies", NbCopies);
  // The value is checked as 32 bits before being narrowed: a stored 70000 leaves the paper format
  // unchanged instead of wrapping to another number.
  LireEntierSiPresent(arbre, "FormatPapier", FormatPapier, std::numeric_limits<int16_t>::min(),
                      std::numeric_limits<int16_t>::max());
  LireEntierSiPresent(arbre, "Orientation", Orientation, poPortrait, poLandscape);
  // Presence is tested first because the split result replaces the whole list: an absent key keeps
  // the current footer, while a stored empty text clears it.
  if (arbre.Existe("Page.Pied")) {
    std::string pied;
    LireSiPresent(arbre, "Page.Pied", pied);
    Pied = DecouperLignes(pied);
  }
  LireCles(arbre, "Page.Entete.", *this, kClesEntete);
  LireSiPresent(arbre, "Page.Marges.Haut", MargesPage.Haut());
  LireSiPresent(arbre, "Page.Marges.Bas", MargesPage.Bas());
  LireSiPresent(arbre, "Page.Marges.Gauche", MargesPage.Gauche());
  LireSiPresent(arbre, "Page.Marges.Droite", MargesPage.Droite());
}

void TOptionsRapport::EcrireProprietes(TProprietes& arbre) const {
  arbre.Ajouter("CopiesTriees", ValeurBoolean(CopiesTriees));
  arbre.Ajouter("NbCopies", ValeurInteger(NbCopies));
  arbre.Ajouter("FormatPapier", ValeurInteger(FormatPapier));
  arbre.Ajouter("Orientation", ValeurInteger(Orientation));
  TProprietes& page = AjouterSousArbre(arbre, "Page");
  page.Ajouter("Pied", ValeurString(JoindreLignes(Pied)));
  EcrireCles(AjouterSousArbre(page, "Entete"), *this, kClesEntete);
  // The margins' unit is not stored: the numbers are read back into the receiver's unit.
  TProprietes& marges = AjouterSousArbre(page, "Marges");
  marges.Ajouter("Haut", ValeurExtended(MargesPage.Haut()));
  marges.Ajouter("Bas", ValeurExtended(MargesPage.Bas()));
  marges.Ajouter("Gauche", ValeurExtended(MargesPage.Gauche()));
  marges.Ajouter("Droite", ValeurExtended(MargesPage.Droite()));
}

void TOptionsImprimable::LireProprietes(const TProprietes& arbre) {
  LireEntierSiPresent(arbre, "GestionRenvois", GestionRenvois, impRenvoisAucun, impRenvoisCumulesALaFin);
  LireSiPresent(arbre, "Police.TailleSouhaitee", Police.TailleSouhaitee);
  LireSiPresent(arbre, "Police.TailleMin", Police.TailleMin);
  LireSiPresent(arbre, "Police.Nom", Police.Nom);
  LireSiPresent(arbre, "EstRenvoisParBloc", EstRenvoisParBloc);
}

// The margins, the title rendering and the comment font are not written here, so after a read they
// keep the receiver's values.
void TOptionsImprimable::EcrireProprietes(TProprietes& arbre) const {
  arbre.Ajouter("GestionRenvois", ValeurInteger(GestionRenvois));
  TProprietes& police = AjouterSousArbre(arbre, "Police");
  police.Ajouter("TailleSouhaitee", ValeurInteger(Police.TailleSouhaitee));
  police.Ajouter("TailleMin", ValeurInteger(Police.TailleMin));
  police.Ajouter("Nom", ValeurString(Police.Nom));
  arbre.Ajouter("EstRenvoisParBloc", ValeurBoolean(EstRenvoisParBloc));
}

int32_t TOptionsImprimable::HauteurLigneTexte(int points, const TResolutionsImp& r) const {
  // Sides 1 and 3 are the top and bottom. Each is converted to whole pixels before adding, so two
  // margins of 1.5 pixels count as 4, not 3.
  return Police.HauteurSouhaitee(points, r) + MargesTexte.EnPixels(1, r) + MargesTexte.EnPixels(3, r);
}

int32_t TOptionsImprimable::HauteurLigneCommentaire(int points, const TResolutionsImp& r) const {
  return PoliceCommentaire.HauteurSouhaitee(points, r) + MargesTexte.EnPixels(1, r) + MargesTexte.EnPixels(3, r);
}

int32_t TOptionsImprimable::EpaisseurTrait(const TResolutionsImp& r) const {
  int32_t m = MargesTexte.EnPixels(0, r);
  for (int cote = 1; cote < 4; ++cote) m = std::min(m, MargesTexte.EnPixels(cote, r));
  // The integer division cannot give 0, since the first branch needs m of at least 2: m = 2 gives
  // 6 / 4 = 1, m = 3 gives 2 and m = 4 gives 3. A margin of 1 or less still gets a line one pixel
  // wide.
  return 3 * m > 3 ? 3 * m / 4 : 1;
}

}  // namespace velcor::rapports
