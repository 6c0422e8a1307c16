/*
 * Holds the logic of a print settings panel and the Qt widget that shows it. User actions go from
 * the widget to a TLogiqueImprimante method, which updates its own state, copies it to the report
 * in Etat, saves the settings record and calls SurChangement, which makes the widget redraw itself
 * from the logic. CreerFenetre must run first: it fills the fonts and sizes, reads the printer and
 * then the stored settings, and only then sets Pret, without which the buttons other than Fermer
 * do not run their action. Margins travel as digit texts in tenths of a millimetre, are held in
 * the global MargesImprimantes for both orientations, and reach the report in millimetres. Two
 * flags stop feedback loops: EnLecture blocks saving during loading, and rafraichissement_ blocks
 * widget signals during a redraw.
 */
#include "reports/lists/QRVCLImprimante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "controls/OrzSelection.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/lists/QRVCLReport.h"

namespace velcor::listes {

using platform::DepuisQString;
using platform::VersQString;

// One object shared by every panel: the geometry last read, the minimum margins in millimetres and
// as texts in tenths, and the margin texts in Memorises, indexed by orientation (0 portrait, 1
// landscape) and then by edit. A second panel therefore sees and overwrites the margins of the
// first.
TMargesImprimantes MargesImprimantes;

namespace {

// Indexed by the driver's paper code minus one, so the order is fixed and the reserved entries
// must keep their places: code 9 gives entry 8, "A4".
constexpr const char* kFormats[68] = {
    "Letter", "Letter Small", "Tabloid", "Ledger", "Legal", "Statement", "Executive", "A3", "A4", "A4 Small", "A5",
    "B4", "B5", "Folio", "Quarto", "10X14", "11X17", "Note", "Envelope #9", "Envelope #10", "Envelope #11",
    "Envelope #12", "Envelope #14", "C Sheet", "D Sheet", "E Sheet", "Envelope DL", "Envelope C5", "Envelope C3",
    "Envelope C4", "Envelope C6", "Envelope C65", "Envelope B4", "Envelope B5", "Envelope B6", "Envelope 110 x 230",
    "Envelope Monarch", "6 3/4 Envelope", "US Std Fanfold", "German Std Fanfold", "German Legal Fanfold", "B4 (ISO)",
    "Japanese Postcard", "9 x 11 in", "10 x 11 in", "15 x 11 in", "Envelope Invite", "Reserved1", "Reserved2",
    "Letter Extra", "Legal Extra", "Tabloid Extra", "A4 Extra", "Letter Transverse", "A4 Transverse",
    "Letter Extra Transverse", "SuperASuperAA4", "SuperBSuperBA3", "Letter Plus", "A4 Plus", "A5 Transverse",
    "B5 (JIS) Transverse", "A3 Extra", "A5 Extra", "B5 (ISO) Extra", "A2", "A3 Transverse", "A3 Extra Transverse"};

// The smallest margin of each edit: in portrait top C, bottom D, left A, right B; in landscape
// top B, bottom A, left C, right D (A B C D = 0 1 2 3).
constexpr int kMinimumPortrait[4] = {2, 3, 0, 1};
constexpr int kMinimumPaysage[4] = {1, 0, 2, 3};

// Field offsets of the panel's area.
constexpr int kNoirEtBlanc = 4, kPolice = 5, kTaille = 56, kPortrait = 60, kMarges = 61, kEntete = 93, kTitre = 94,
              kPiedAffiche = 345, kPied = 346, kDrapeaux = 597;

// Assembled byte by byte, lowest byte first, because the integers of the record sit at unaligned
// offsets such as 61, and so that the stored form does not depend on the processor.
int32_t LireEntier(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}
void EcrireEntier(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
// Reads a length byte followed by the characters. The length is capped at the field's size, so a
// damaged record cannot make the read run into the next fields.
std::string LireTexteCourt(const uint8_t* p, int32_t taille) {
  const int32_t n = std::min<int32_t>(p[0], taille);
  return std::string(reinterpret_cast<const char*>(p + 1), static_cast<size_t>(n));
}
// Clears the length byte and the whole field before copying, so a shorter text leaves no tail of
// the previous one in the record. Longer texts are cut to the field's size in bytes.
void EcrireTexteCourt(uint8_t* p, int32_t taille, const std::string& t) {
  const auto n = static_cast<int32_t>(std::min<size_t>(t.size(), static_cast<size_t>(taille)));
  std::memset(p, 0, static_cast<size_t>(taille) + 1);
  p[0] = static_cast<uint8_t>(n);
  std::memcpy(p + 1, t.data(), static_cast<size_t>(n));
}

// Anything that is not one to nine digits counts as 0, including the "x" that ChiffresMarge
// returns for unusable input. The limit of nine digits keeps the result within int32_t, since
// 999999999 is below 2147483647.
int32_t Entier(const std::string& chiffres) {
  if (chiffres.empty() || chiffres.size() > 9) return 0;
  int32_t v = 0;
  for (char c : chiffres) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Rounded down to a tenth of a millimetre.
double Dixieme(double mm) { return std::floor(mm * 10 + 1e-9) / 10; }

}  // namespace

// Decodes the panel's part of a settings record by fixed offsets. It is the mirror of
// EcrireZoneImprimante, and a change of offset or order in one without the other would misread
// records already stored.
TZoneImprimante LireZoneImprimante(const TEnregistrementParametresImpression& e) {
  TZoneImprimante z;
  const uint8_t* p = e.data();
  z.NoirEtBlanc = p[kNoirEtBlanc] != 0;
  z.Police = LireTexteCourt(p + kPolice, kLongueurPoliceImprimante);
  z.PositionTaille = LireEntier(p + kTaille);
  z.Portrait = p[kPortrait] != 0;
  // Margins are stored edit by edit, portrait then landscape within each: the landscape bottom
  // margin (m = 1, o = 1) is at 61 + 8 + 4 = 73.
  for (int m = 0; m < 4; ++m)
    for (int o = 0; o < 2; ++o) z.Marges[m][o] = LireEntier(p + kMarges + 8 * m + 4 * o);
  z.Entete = p[kEntete] != 0;
  z.Titre = LireTexteCourt(p + kTitre, kLongueurTitreImprimante);
  z.Pied = p[kPiedAffiche] != 0;
  z.TextePied = LireTexteCourt(p + kPied, kLongueurTitreImprimante);
  // Nine consecutive bytes starting at kDrapeaux. The order of this list is the storage format and
  // must match the one in EcrireZoneImprimante.
  bool* drapeaux[] = {&z.TraitLignes, &z.Selection, &z.Extraction, &z.Tout, &z.Date,
                      &z.Encadre, &z.TraitColonnes, &z.NumeroPage, &z.Etablissement};
  for (int i = 0; i < 9; ++i) *drapeaux[i] = p[kDrapeaux + i] != 0;
  return z;
}

// Writes the panel's fields and leaves the other bytes of the record as they were, among them the
// first four, where EcrireParametres puts the print number.
void EcrireZoneImprimante(const TZoneImprimante& z, TEnregistrementParametresImpression& e) {
  uint8_t* p = e.data();
  p[kNoirEtBlanc] = z.NoirEtBlanc;
  EcrireTexteCourt(p + kPolice, kLongueurPoliceImprimante, z.Police);
  EcrireEntier(p + kTaille, z.PositionTaille);
  p[kPortrait] = z.Portrait;
  for (int m = 0; m < 4; ++m)
    for (int o = 0; o < 2; ++o) EcrireEntier(p + kMarges + 8 * m + 4 * o, z.Marges[m][o]);
  p[kEntete] = z.Entete;
  EcrireTexteCourt(p + kTitre, kLongueurTitreImprimante, z.Titre);
  p[kPiedAffiche] = z.Pied;
  EcrireTexteCourt(p + kPied, kLongueurTitreImprimante, z.TextePied);
  const bool drapeaux[] = {z.TraitLignes, z.Selection, z.Extraction, z.Tout, z.Date,
                           z.Encadre, z.TraitColonnes, z.NumeroPage, z.Etablissement};
  for (int i = 0; i < 9; ++i) p[kDrapeaux + i] = drapeaux[i];
}

std::string NomFormatPapier(int code) { return code >= 1 && code <= 68 ? kFormats[code - 1] : std::string(); }

// Derives the smallest margins from the strips of paper the printer cannot reach: dots are
// converted to millimetres, 1 mm is added and the result is rounded down to a tenth. With 600 dots
// per inch and an offset of 100 dots, 4.233 + 1 gives 5.2 mm, kept as the text "52". A resolution
// of 0 counts as no offset, which leaves the 1 mm.
void CalculerMargesMinimales(const platform::GeometrieImpression& g, bool portrait) {
  MargesImprimantes.Geometrie = g;
  const double mmX = g.ResolutionX > 0 ? 25.4 / g.ResolutionX : 0;
  const double mmY = g.ResolutionY > 0 ? 25.4 / g.ResolutionY : 0;
  const double gL = Dixieme(mmX * g.DecalageX + 1);
  const double gR = Dixieme(mmX * (g.LargeurPhysique - g.LargeurPage - g.DecalageX) + 1);
  const double gT = Dixieme(mmY * g.DecalageY + 1);
  const double gB = Dixieme(mmY * (g.HauteurPhysique - g.HauteurPage - g.DecalageY) + 1);
  // The meaning of the four slots depends on the orientation, and VerifierMarge reaches them
  // through kMinimumPortrait and kMinimumPaysage. Reordering a list here means changing those
  // tables too.
  MargesImprimantes.Minimum = portrait ? std::array<double, 4>{gL, gR, gT, gB} : std::array<double, 4>{gT, gB, gR, gL};
  for (int i = 0; i < 4; ++i)
    MargesImprimantes.TexteMinimum[i] = std::to_string(std::lround(MargesImprimantes.Minimum[i] * 10));
}

// Drops the decimal separator and reads blanks as zeros, so "1,50" becomes "150" and "_,5_"
// becomes "050". Any other character makes the whole text "x", which Entier turns into 0 and
// VerifierMarge then raises to the minimum.
std::string ChiffresMarge(const std::string& texte) {
  std::string r;
  for (char c : texte) {
    if (c == ' ' || c == '_') r += '0';
    else if (c >= '0' && c <= '9') r += c;
    else if (c != ',' && c != '.') return "x";
  }
  return r;
}

// Tenths of a millimetre are hundredths of a centimetre, so placing the comma before the last two
// digits is the whole conversion. Zeros are added in front up to three digits: "52" becomes "052",
// then "0,52".
std::string MargeEnCentimetres(const std::string& dixiemes) {
  std::string d = dixiemes;
  while (d.size() < 3) d.insert(d.begin(), '0');
  return d.substr(0, d.size() - 2) + "," + d.substr(d.size() - 2);
}

// ---- logic ----

TLogiqueImprimante::TLogiqueImprimante() {
  Choix[kChoixSelection] = {"Sélection", "Sélection", true};
  Choix[kChoixExtraction] = {"Extraction", "Extraction"};
  Choix[kChoixTout] = {"Tout", "Tout"};
  for (auto& c : Choix) {
    // The literals are UTF-8, and this brings their accents into the encoding the program's
    // strings use. The caption is copied afterwards, so that it starts as the converted base.
    c.Base = DepuisQString(QString::fromUtf8(c.Base.c_str()));
    c.Legende = c.Base;
  }
}

// Values outside 1 to 39 are ignored and the minimum is capped at the current maximum, so the
// range stays ordered. To move both above the current maximum, set the maximum first: with a
// maximum of 12, asking for a minimum of 14 gives 12. Call both setters before CreerFenetre, which
// builds the size list from them, because ChoisirTaille computes a size from tailleMin_.
void TLogiqueImprimante::SetTailleFontMin(int32_t v) {
  if (v > 0 && v < 40) tailleMin_ = std::min(v, tailleMax_);
}
void TLogiqueImprimante::SetTailleFontMax(int32_t v) {
  if (v > 0 && v < 40) tailleMax_ = std::max(v, tailleMin_);
}

void TLogiqueImprimante::Signaler() {
  if (SurChangement) SurChangement();
}

// The width left between the side margins, rounded to a whole number, or 0 without a report. It is
// passed to DefinirLargeurZone whenever the orientation or a side margin may have changed.
int32_t TLogiqueImprimante::LargeurZone() const {
  if (Etat == nullptr) return 0;
  return static_cast<int32_t>(std::lround(Etat->LargeurPage() - Etat->MargeGauche - Etat->MargeDroite));
}

// Prepares the lists and their default positions, copies the panel's state into the report, then
// reads the printer and the stored settings. The order matters: stored settings come last so that
// they replace the defaults.
void TLogiqueImprimante::CreerFenetre(const std::vector<std::string>& polices) {
  Polices = polices;
  // Sorted before any position is computed, because PositionPolice indexes this list and the combo
  // box is filled from it in the same order.
  std::sort(Polices.begin(), Polices.end());
  const auto arial = std::find(Polices.begin(), Polices.end(), "Arial");
  PositionPolice = Polices.empty() ? -1 : arial != Polices.end() ? static_cast<int32_t>(arial - Polices.begin()) : 0;
  Tailles.clear();
  for (int32_t t = tailleMin_; t <= tailleMax_; ++t) Tailles.push_back(t);
  // Sizes are consecutive, so the position is the distance from the minimum: with sizes from 6 and
  // a current size of 9 it is 3. A current size outside the range falls back to the first entry.
  PositionTaille = Tailles.empty() ? -1
                   : TailleCourante >= tailleMin_ && TailleCourante <= tailleMax_ ? TailleCourante - tailleMin_
                                                                                   : 0;
  PositionCopies = 0;
  TitrePage = A_TitrePage;
  PiedPage = A_PiedPage;
  if (Etat != nullptr) {
    Etat->TitrePage = A_TitrePage;
    Etat->TitrePrecis = A_TitrePrecisPage;
    Etat->PiedPage = A_PiedPage;
    Etat->NomEtablissement = A_NomEtablissement;
    Etat->Couleur = !ImprimerNoirEtBlanc;
    Etat->TraitsEntreLignes = ImprimerTraitSeparation;
    Etat->TraitsEntreColonnes = ImprimerTraitSeparationColonne;
    Etat->Encadrer = EncadreImpression;
    Etat->ImprimeDate = DateAffichage;
    Etat->ImprimeNumeroPage = NumeroPageAffichage;
    Etat->ImprimeEtablissement = EtablissementAffichage;
    Etat->ImprimeEnteteDePage = EnteteAffichage;
    Etat->ImprimePiedDePage = PiedAffichage;
    if (PositionPolice >= 0) Etat->NomPolice = Polices[static_cast<size_t>(PositionPolice)];
    if (PositionTaille >= 0) Etat->TaillePolice = Tailles[static_cast<size_t>(PositionTaille)];
  }
  Traduire();
  // Must come before LireParametres, whose margins are checked against the minimums computed here.
  // With false, the report keeps its own copies and orientation instead of taking the driver's.
  if (Etat != nullptr) LireImprimante(false);
  LireParametres();
  // Until this point clicks on preview, print and mail are ignored, so that none can run on a
  // half-prepared panel.
  Pret = true;
  if (Etat != nullptr && DefinirLargeurZone) DefinirLargeurZone(LargeurZone());
  Signaler();
}

// Inside the class this method hides the global function of the same name, hence the :: on the
// lookups.
void TLogiqueImprimante::Traduire() {
  const auto cle = [](const char* k, std::string& cible) {
    const std::string t = ::Traduire(k);
    if (!t.empty()) cible = t;
  };
  // This key serves as a probe: without a text for it, the captions, including any counts they
  // show, are left untouched.
  if (::Traduire("VclQrImprimanteConfiguration").empty()) return;
  cle("VclQrImprimanteSelection", Choix[kChoixSelection].Base);
  cle("VclQrImprimanteExtraction", Choix[kChoixExtraction].Base);
  cle("VclQrImprimanteTout", Choix[kChoixTout].Base);
  for (auto& c : Choix) c.Legende = c.Base;
}

// Refreshes the printer's name, paper format and minimum margins. With avec set, it also takes the
// copies and the orientation chosen in the driver. When no printer is installed it stops after
// setting the name, and the previous minimums remain in force.
void TLogiqueImprimante::LireImprimante(bool avec) {
  platform::Imprimante& imp = platform::ImprimanteDuProgramme();
  if (imp.Imprimantes().empty()) {
    NomImprimante = ::Traduire("VclQrImprimanteAucune");
    if (NomImprimante.empty()) NomImprimante = "Aucune";
    return;
  }
  NomImprimante = imp.NomImprimante();
  const platform::ReglagesImprimante r = imp.Reglages();
  if (avec && Etat != nullptr) {
    Etat->Copies = r.Copies;
    // The list offers 1 to 50 copies, so positions run from 0 to 49.
    PositionCopies = std::clamp(r.Copies - 1, 0, 49);
  }
  NomFormat = NomFormatPapier(r.FormatPapier);
  if (NomFormat.empty()) NomFormat = ::Traduire("VclQrImprimanteFormatInconnu");
  if (avec && Etat != nullptr) {
    Etat->Orientation = r.Orientation == platform::kOrientationPaysage ? rapports::poLandscape : rapports::poPortrait;
    SelectionPortrait = Etat->Orientation == rapports::poPortrait;
  }
  // Computed after the orientation has been taken over above, because the layout of the minimums
  // depends on it.
  CalculerMargesMinimales(imp.Geometrie(), Etat == nullptr || Etat->Orientation == rapports::poPortrait);
}

// Turns a margin text into tenths of a millimetre, raises it to the printer's minimum, records it
// for the current orientation and gives the report millimetres. With a minimum of 52, "0,30" is
// read as 30 and becomes "52", so 5.2 mm; "1,50" stays 150, so 15 mm.
void TLogiqueImprimante::VerifierMarge(int m, const std::string& texte) {
  const bool portrait = Etat == nullptr || Etat->Orientation == rapports::poPortrait;
  const int o = portrait ? 0 : 1;
  const int k = portrait ? kMinimumPortrait[m] : kMinimumPaysage[m];
  const int32_t minimum = static_cast<int32_t>(std::lround(MargesImprimantes.Minimum[k] * 10));
  // The text must be read before the assignments below: callers pass elements of Memorises or
  // TextesMarges by reference, and those are the strings about to be overwritten.
  int32_t v = Entier(ChiffresMarge(texte));
  if (v < minimum) {
    TextesMarges[m] = MargesImprimantes.TexteMinimum[k];
    MargesImprimantes.Memorises[o][m] = TextesMarges[m];
    v = minimum;
  } else {
    TextesMarges[m] = std::to_string(v);
    MargesImprimantes.Memorises[o][m] = TextesMarges[m];
  }
  if (Etat == nullptr) return;
  const double mm = v / 10.0;
  switch (m) {
    case kMargeHaut: Etat->MargeHaut = mm; break;
    case kMargeBas: Etat->MargeBas = mm; break;
    case kMargeGauche: Etat->MargeGauche = mm; break;
    default: Etat->MargeDroite = mm; break;
  }
}

void TLogiqueImprimante::AppliquerOrientation() {
  // Set before the margins are checked, because VerifierMarge takes the orientation from the
  // report to choose both the minimum and the row of Memorises it writes.
  if (Etat != nullptr) Etat->Orientation = SelectionPortrait ? rapports::poPortrait : rapports::poLandscape;
  const int o = SelectionPortrait ? 0 : 1;
  // Each orientation keeps its own margins, so turning the page and back restores the earlier
  // values, raised to the minimum where needed.
  for (int m = 0; m < 4; ++m) VerifierMarge(m, MargesImprimantes.Memorises[o][m]);
  if (Etat != nullptr && DefinirLargeurZone) DefinirLargeurZone(LargeurZone());
}

// The margin is corrected and passed to the report before the screen's handler runs, so the
// handler sees the final value. Only the side margins affect the width of the area.
void TLogiqueImprimante::QuitterMarge(int m, const std::string& texte) {
  VerifierMarge(m, texte);
  if ((m == kMargeGauche || m == kMargeDroite) && Etat != nullptr && DefinirLargeurZone) DefinirLargeurZone(LargeurZone());
  if (MargeOnExit[m]) MargeOnExit[m]();
  EcrireParametres();
  Signaler();
}

void TLogiqueImprimante::ChoisirOrientation(bool portrait) {
  SelectionPortrait = portrait;
  AppliquerOrientation();
  if (Pret) {
    // Pret is lowered while the screen's handler runs, so a button clicked or an orientation
    // chosen from inside it does not start another action or call the handler again. It is raised
    // again on an exception too, otherwise the buttons would stay dead.
    Pret = false;
    const auto& e = portrait ? PortraitOnClickButton : PaysageOnClickButton;
    try {
      if (e) e();
    } catch (...) {
      Pret = true;
      throw;
    }
    Pret = true;
  }
  EcrireParametres();
  Signaler();
}

// Keeps the panel's flag and the report's flag in step for each check box. Black and white is the
// one stored inverted: ticking it clears the report's Couleur. A new box needs its case here as
// well as its place in the stored record.
void TLogiqueImprimante::Cocher(CaseImprimante c, bool v) {
  switch (c) {
    case kCaseNoirEtBlanc:
      ImprimerNoirEtBlanc = v;
      if (Etat) Etat->Couleur = !v;
      break;
    case kCaseTraitLignes:
      ImprimerTraitSeparation = v;
      if (Etat) Etat->TraitsEntreLignes = v;
      break;
    case kCaseTraitColonnes:
      ImprimerTraitSeparationColonne = v;
      if (Etat) Etat->TraitsEntreColonnes = v;
      break;
    case kCaseEncadrer:
      EncadreImpression = v;
      if (Etat) Etat->Encadrer = v;
      break;
    case kCaseDate:
      DateAffichage = v;
      if (Etat) Etat->ImprimeDate = v;
      break;
    case kCaseNumeroPage:
      NumeroPageAffichage = v;
      if (Etat) Etat->ImprimeNumeroPage = v;
      break;
    case kCaseEtablissement:
      EtablissementAffichage = v;
      if (Etat) Etat->ImprimeEtablissement = v;
      break;
    case kCaseEntete:
      EnteteAffichage = v;
      if (Etat) Etat->ImprimeEnteteDePage = v;
      break;
    case kCasePied:
      PiedAffichage = v;
      if (Etat) Etat->ImprimePiedDePage = v;
      break;
  }
  EcrireParametres();
  Signaler();
}

void TLogiqueImprimante::ChoisirPolice(int32_t position) {
  // A combo box reports -1 when it has no current entry, and that leaves the present font in
  // place.
  if (position < 0 || position >= static_cast<int32_t>(Polices.size())) return;
  PositionPolice = position;
  if (Etat) Etat->NomPolice = Polices[static_cast<size_t>(position)];
  EcrireParametres();
  Signaler();
}

void TLogiqueImprimante::ChoisirTaille(int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(Tailles.size())) return;
  PositionTaille = position;
  // Equals Tailles[position], because the list runs by ones from tailleMin_; position 3 with a
  // minimum of 6 gives 9.
  if (Etat) Etat->TaillePolice = position + tailleMin_;
  EcrireParametres();
  Signaler();
}

// Copies are not part of the stored zone, so nothing is saved here.
void TLogiqueImprimante::ChoisirCopies(int32_t position) {
  PositionCopies = std::clamp(position, 0, 49);
  if (Etat) Etat->Copies = PositionCopies + 1;
}

// Called for each edit of the title by the user. The text is cut in bytes to the record's
// capacity, and Signaler is deliberately absent from the path, so typing does not trigger a redraw
// of the whole panel.
void TLogiqueImprimante::ChangerTitre(const std::string& texte) {
  TitrePage = A_TitrePage = texte.substr(0, kLongueurTitreImprimante);
  if (Etat) Etat->TitrePage = TitrePage;
  EcrireParametres();
}

void TLogiqueImprimante::ChangerPied(const std::string& texte) {
  PiedPage = A_PiedPage = texte.substr(0, kLongueurTitreImprimante);
  if (Etat) Etat->PiedPage = PiedPage;
  EcrireParametres();
}

// When no choice is ticked, the previous detail text stays.
void TLogiqueImprimante::MettreAJourDetail() {
  for (int i = 0; i < 3; ++i)
    if (Choix[i].Coche) Detail = TextesDetail[i];
}

// Ticks one choice and unticks the other two, then saves before calling the handler of that
// choice, which therefore finds the new state in place.
void TLogiqueImprimante::CliquerChoix(int choix) {
  for (int i = 0; i < 3; ++i) Choix[i].Coche = i == choix;
  MettreAJourDetail();
  EcrireParametres();
  if (OnChkClick[choix]) OnChkClick[choix]();
  Signaler();
}

// Records how many rows a choice would print and enables the choice only when there are some. If
// the ticked Sélection or Extraction drops to 0, the tick moves elsewhere: Sélection tries
// Extraction, then Tout; Extraction tries Tout, then Sélection. For example, with Extraction
// already disabled, DefinirNombreSelection(0) ticks Tout.
void TLogiqueImprimante::DefinirNombre(int choix, int32_t n, bool afficher) {
  Nombres[choix] = n;
  if (afficher) {
    // Rebuilt from the caption without its count, so that a second call shows one count.
    Choix[choix].Legende = Choix[choix].Base + " (" + std::to_string(n) + ")";
  }
  const auto utilisable = [this](int i) { return Choix[i].Actif && Choix[i].Visible; };
  if (choix == kChoixTout) {
    Choix[choix].Actif = n > 0;
    if (n == 0) CliquerChoix(kChoixTout);
  } else {
    Choix[choix].Actif = n > 0;
    if (n == 0 && Choix[choix].Coche) {
      const int autre = choix == kChoixSelection ? kChoixExtraction : kChoixTout;
      const int dernier = choix == kChoixSelection ? kChoixTout : kChoixSelection;
      // The first substitute must be enabled and visible; the second is taken without that test,
      // so that one choice remains ticked.
      CliquerChoix(utilisable(autre) ? autre : dernier);
    }
    // Covers the case where nothing has been ticked yet when the count of the extraction arrives.
    if (choix == kChoixExtraction && !Choix[0].Coche && !Choix[1].Coche && !Choix[2].Coche) CliquerChoix(kChoixSelection);
  }
  if (afficher) MettreAJourDetail();
  Signaler();
}

void TLogiqueImprimante::DefinirNombreSelection(int32_t n, bool afficher) { DefinirNombre(kChoixSelection, n, afficher); }
void TLogiqueImprimante::DefinirNombreExtraction(int32_t n, bool afficher) { DefinirNombre(kChoixExtraction, n, afficher); }
void TLogiqueImprimante::DefinirNombreTout(int32_t n, bool afficher) { DefinirNombre(kChoixTout, n, afficher); }

// Runs an action with Pret lowered, so that a click delivered while a preview or print is still
// running is dropped rather than nested. The flag is restored on both the normal and the exception
// path.
void TLogiqueImprimante::Bouton(const std::function<void()>& action) {
  if (!Pret) return;  // a preview or print of this panel is running
  Pret = false;
  try {
    if (action) action();
  } catch (...) {
    Pret = true;
    throw;
  }
  Pret = true;
}

// Buttons are 1 for preview, 2 for print and 3 for close. Closing does not test Pret and leaves it
// false, so the other buttons stay inactive until CreerFenetre prepares the panel again.
void TLogiqueImprimante::CliquerBouton(uint32_t bouton) {
  if (bouton == 3) {
    Pret = false;
    if (OnClickButton) OnClickButton(3);
    return;
  }
  Bouton([this, bouton] {
    if (OnClickButton) OnClickButton(bouton);
  });
}

void TLogiqueImprimante::CliquerMail() { Bouton(MailOnClickButton); }

// Opens the printer's dialog when the panel is ready, then takes over its copies, orientation and
// geometry. The margins shown are checked again, because another printer or format may have larger
// minimums.
void TLogiqueImprimante::CliquerConfiguration() {
  if (Pret && Etat != nullptr && ConfigurerImprimante) ConfigurerImprimante();
  LireImprimante(true);
  for (int m = 0; m < 4; ++m) VerifierMarge(m, TextesMarges[m]);
  if (Etat != nullptr && DefinirLargeurZone) DefinirLargeurZone(LargeurZone());
  // The previous value is restored rather than true, because this method can run while a preview
  // holds Pret at false.
  const bool pret = Pret;
  Pret = false;
  try {
    if (ConfigurationOnClickButton) ConfigurationOnClickButton();
  } catch (...) {
    Pret = pret;
    throw;
  }
  Pret = pret;
  EcrireParametres();
  Signaler();
}

// Loads the record of this print number, or sets the defaults when there is none, going through
// the same setters as user actions so that the report follows.
void TLogiqueImprimante::LireParametres() {
  // Each setter below ends by saving. Without this flag the first one would write a mixture of old
  // and new values over the stored record.
  EnLecture = true;
  // The destructor clears the flag on every way out, the early returns and exceptions included.
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{EnLecture};
  if (!OnOnRecupererNoImpression) return;
  OnOnRecupererNoImpression(NumeroImpression);
  const auto e = ChercherParametresImpression(NumeroImpression);
  if (e) {
    const TZoneImprimante z = LireZoneImprimante(*e);
    Cocher(kCaseNoirEtBlanc, z.NoirEtBlanc);
    const auto p = std::find(Polices.begin(), Polices.end(), z.Police);
    // A stored font that is no longer in the list is replaced by the first one; with an empty
    // list, ChoisirPolice ignores the position.
    ChoisirPolice(p != Polices.end() ? static_cast<int32_t>(p - Polices.begin()) : 0);
    ChoisirTaille(z.PositionTaille);
    SelectionPortrait = z.Portrait;
    AppliquerOrientation();
    // The record goes by edit then orientation, while Memorises goes by orientation then edit:
    // Marges[1][0], the portrait bottom margin, lands in Memorises[0][1].
    for (int m = 0; m < 4; ++m)
      for (int o = 0; o < 2; ++o) MargesImprimantes.Memorises[o][m] = std::to_string(z.Marges[m][o]);
    // Needed after the margins are loaded: it brings the row of the current orientation through
    // the minimum check and into the report. The other row is checked when its orientation is
    // chosen.
    AppliquerOrientation();
    Cocher(kCaseEntete, z.Entete);
    ChangerTitre(z.Titre);
    Cocher(kCasePied, z.Pied);
    ChangerPied(z.TextePied);
    Cocher(kCaseTraitLignes, z.TraitLignes);
    // If a record has several choices set, each is clicked in turn, handlers included, and the
    // last one stays ticked. If it has none, Tout is chosen.
    const bool choix[3] = {z.Selection, z.Extraction, z.Tout};
    bool un = false;
    for (int i = 0; i < 3; ++i)
      if (choix[i]) {
        CliquerChoix(i);
        un = true;
      }
    if (!un) CliquerChoix(kChoixTout);
    Cocher(kCaseDate, z.Date);
    Cocher(kCaseEncadrer, z.Encadre);
    Cocher(kCaseTraitColonnes, z.TraitColonnes);
    Cocher(kCaseNumeroPage, z.NumeroPage);
    Cocher(kCaseEtablissement, z.Etablissement);
    return;
  }
  if (Etat != nullptr) {
    Etat->MargeHaut = 10;
    Etat->MargeBas = 20;
    Etat->MargeGauche = 10;
    Etat->MargeDroite = 10;
    SelectionPortrait = Etat->Orientation == rapports::poPortrait;
  }
  Cocher(kCaseNoirEtBlanc, false);
  Cocher(kCaseDate, true);
  Cocher(kCaseNumeroPage, true);
  ChoisirTaille(PositionTaille);
  // Default texts in tenths of a millimetre, in the order top, bottom, left, right: 10 mm
  // everywhere except 20 mm at the bottom in portrait and at the right in landscape.
  // AppliquerOrientation then raises them to the printer's minimums if necessary.
  MargesImprimantes.Memorises = {{{"100", "200", "100", "100"}, {"100", "100", "100", "200"}}};
  TextesMarges = MargesImprimantes.Memorises[SelectionPortrait ? 0 : 1];
  AppliquerOrientation();
  // Called last so that the screen can replace the defaults. EnLecture is still set, so what it
  // changes through the setters is not saved yet.
  if (OnInitialiserLesParametres) OnInitialiserLesParametres();
}

// Gathers the panel's state in the stored form. Both orientations' margins are included, not just
// the one shown, and a missing size position (-1) is stored as 0.
TZoneImprimante TLogiqueImprimante::Zone() const {
  TZoneImprimante z;
  z.NoirEtBlanc = ImprimerNoirEtBlanc;
  if (PositionPolice >= 0) z.Police = Polices[static_cast<size_t>(PositionPolice)].substr(0, kLongueurPoliceImprimante);
  z.PositionTaille = std::max(PositionTaille, 0);
  z.Portrait = SelectionPortrait;
  for (int m = 0; m < 4; ++m)
    for (int o = 0; o < 2; ++o) z.Marges[m][o] = Entier(MargesImprimantes.Memorises[o][m]);
  z.Entete = EnteteAffichage;
  z.Titre = TitrePage.substr(0, kLongueurTitreImprimante);
  z.Pied = PiedAffichage;
  z.TextePied = PiedPage.substr(0, kLongueurTitreImprimante);
  z.TraitLignes = ImprimerTraitSeparation;
  z.Selection = Choix[kChoixSelection].Coche;
  z.Extraction = Choix[kChoixExtraction].Coche;
  z.Tout = Choix[kChoixTout].Coche;
  z.Date = DateAffichage;
  z.Encadre = EncadreImpression;
  z.TraitColonnes = ImprimerTraitSeparationColonne;
  z.NumeroPage = NumeroPageAffichage;
  z.Etablissement = EtablissementAffichage;
  return z;
}

// Saves the panel under its print number; number 0 means there is no record to save to, and
// nothing is written while settings are being loaded.
void TLogiqueImprimante::EcrireParametres() {
  if (EnLecture || NumeroImpression == 0) return;
  TEnregistrementParametresImpression e{};
  // Starts from the stored record when there is one, so that the bytes outside the panel's fields
  // survive the save.
  if (const auto existant = ChercherParametresImpression(NumeroImpression)) e = *existant;
  // The number occupies the first four bytes, lowest byte first, the same order LireEntier reads.
  for (int i = 0; i < 4; ++i) e[static_cast<size_t>(i)] = static_cast<uint8_t>(NumeroImpression >> (8 * i));
  EcrireZoneImprimante(Zone(), e);
  EcrireParametresImpression(e);
}

// ---- widget ----

namespace {
QString Q(const std::string& t) { return VersQString(t); }
// Returns the translation, or the French default when there is none. The constructor uses it for
// fixed labels that are not rewritten later, so the language must be loaded before the panel is
// created.
std::string Texte(const char* cle, const char* defaut) {
  const std::string t = ::Traduire(cle);
  return t.empty() ? DepuisQString(QString::fromUtf8(defaut)) : t;
}
}  // namespace

// Builds the controls first and connects them last, so that filling the lists sends nothing to the
// logic. Values shown here are placeholders until CreerFenetre calls Rafraichir.
TQRVCLImprimante::TQRVCLImprimante(QWidget* parent) : QWidget(parent) {
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(5, 5, 5, 5);
  titre_ = new QLabel(this);
  titre_->setAutoFillBackground(true);
  titre_->setStyleSheet("background:#008080;color:white;font-weight:bold;");
  titre_->setFixedHeight(20);
  racine->addWidget(titre_);

  auto* boite = new QGroupBox(this);
  auto* grille = new QGridLayout(boite);
  auto* etiquetteImprimante = new QLabel(Q(Texte("VclQrImprimanteImprimante", "Imprimante")) + " : ", boite);
  etiquetteImprimante->setStyleSheet("font-weight:bold;");
  LibelleImprimante = new QLabel(boite);
  LibelleFormat = new QLabel(boite);
  Copies = new QComboBox(boite);
  // Fifty entries, matching the limit of 0 to 49 that the logic puts on the position.
  for (int i = 1; i <= 50; ++i) Copies->addItem(QString::number(i));
  NoirEtBlanc = new QCheckBox(Q(Texte("VclQrImprimanteImpressionNoirEtBlanc", "Impression en noir et blanc")), boite);
  Configuration = new QPushButton(Q(Texte("VclQrImprimanteConfiguration", "Configuration")), boite);
  Configuration->setFixedSize(130, 25);
  grille->addWidget(etiquetteImprimante, 0, 0);
  grille->addWidget(LibelleImprimante, 0, 1);
  grille->addWidget(Configuration, 0, 2);
  grille->addWidget(new QLabel(Q(Texte("VclQrImprimanteFormat", "Format")) + " :", boite), 1, 0);
  grille->addWidget(LibelleFormat, 1, 1);
  grille->addWidget(new QLabel(Q(Texte("VclQrImprimanteNombreDeCopies", "Nombre de copies :")), boite), 2, 0);
  grille->addWidget(Copies, 2, 1);
  grille->addWidget(NoirEtBlanc, 3, 0, 1, 2);
  racine->addWidget(boite);

  GroupeDonnees = new QGroupBox(" " + Q(Texte("VclQrImprimanteRessourceAImprimer", "Données à imprimer")) + " ", this);
  auto* ligneChoix = new QHBoxLayout(GroupeDonnees);
  for (int i = 0; i < 3; ++i) {
    Choix[static_cast<size_t>(i)] = new QRadioButton(GroupeDonnees);
    ligneChoix->addWidget(Choix[static_cast<size_t>(i)]);
  }
  Detail = new QLabel(GroupeDonnees);
  Detail->hide();
  ligneChoix->addWidget(Detail);
  racine->addWidget(GroupeDonnees);

  Onglets = new QTabWidget(this);
  miseEnPage_ = new QWidget(Onglets);
  auto* mep = new QVBoxLayout(miseEnPage_);
  auto* haut = new QHBoxLayout;
  auto* groupePolice = new QGroupBox(" " + Q(Texte("VclQrImprimantePolice", "Police")) + " ", miseEnPage_);
  auto* lp = new QVBoxLayout(groupePolice);
  Police = new QComboBox(groupePolice);
  Taille = new QComboBox(groupePolice);
  lp->addWidget(Police);
  auto* lt = new QHBoxLayout;
  lt->addWidget(new QLabel(Q(Texte("VclQrImprimanteTailleStandard", "Taille standard")), groupePolice));
  lt->addWidget(Taille);
  lp->addLayout(lt);
  auto* groupeOrientation = new QGroupBox(" " + Q(Texte("VclQrImprimanteOrientation", "Orientation")) + " ", miseEnPage_);
  auto* lo = new QGridLayout(groupeOrientation);
  Portrait = new QToolButton(groupeOrientation);
  Paysage = new QToolButton(groupeOrientation);
  Portrait->setCheckable(true);
  Paysage->setCheckable(true);
  Portrait->setText(Q(Texte("VclQrImprimantePortrait", "Portrait")));
  Paysage->setText(Q(Texte("VclQrImprimantePaysage", "Paysage")));
  lo->addWidget(Portrait, 0, 0);
  lo->addWidget(Paysage, 0, 1);
  auto* groupeMarges = new QGroupBox(" " + Q(Texte("VclQrImprimanteMargescm", "Marges (cm)")) + " ", miseEnPage_);
  auto* lm = new QGridLayout(groupeMarges);
  const char* cles[4][2] = {{"VclQrImprimanteHaut", "Haut :"}, {"VclQrImprimanteBas", "Bas :"},
                            {"VclQrImprimanteGauche", "Gauche :"}, {"VclQrImprimanteDroite", "Droite :"}};
  for (int m = 0; m < 4; ++m) {
    Marges[static_cast<size_t>(m)] = new QLineEdit(groupeMarges);
    // One digit, a comma and two digits, with "_" for a blank: centimetres to the hundredth, which
    // is the tenth of a millimetre the logic counts in.
    Marges[static_cast<size_t>(m)]->setInputMask("9,99;_");
    Marges[static_cast<size_t>(m)]->setFixedWidth(48);
    // Two margins to a row, each taking a label column and an edit column: m = 3 gives row 1,
    // label in column 2, edit in column 3.
    lm->addWidget(new QLabel(Q(Texte(cles[m][0], cles[m][1])), groupeMarges), m / 2, (m % 2) * 2);
    lm->addWidget(Marges[static_cast<size_t>(m)], m / 2, (m % 2) * 2 + 1);
  }
  haut->addWidget(groupePolice);
  haut->addWidget(groupeOrientation);
  haut->addWidget(groupeMarges);
  mep->addLayout(haut);
  auto* groupeEntete = new QGroupBox(miseEnPage_);
  auto* le = new QGridLayout(groupeEntete);
  Date = new QCheckBox(Q(Texte("VclQrImprimanteDateEtHeure", "Date et heure")), groupeEntete);
  NumeroPage = new QCheckBox(Q(Texte("VclQrImprimanteNumeroPage", "Numéro de page")), groupeEntete);
  Etablissement = new QCheckBox(Q(Texte("VclQrImprimanteNomEtablissement", "Nom de l'établissement")), groupeEntete);
  CaseTitre = new QCheckBox(groupeEntete);
  CasePied = new QCheckBox(groupeEntete);
  Titre = new QLineEdit(groupeEntete);
  Pied = new QLineEdit(groupeEntete);
  Titre->setMaxLength(kLongueurTitreImprimante);
  Pied->setMaxLength(kLongueurTitreImprimante);
  le->addWidget(new QLabel(Q(Texte("VclQrImprimanteLabelEntete", "Entête")) + " :", groupeEntete), 0, 0);
  le->addWidget(Date, 0, 1);
  le->addWidget(NumeroPage, 0, 2);
  le->addWidget(Etablissement, 0, 3);
  le->addWidget(new QLabel(Q(Texte("VclQrImprimanteTitreDepage", "Titre de page")) + " :", groupeEntete), 1, 0);
  le->addWidget(CaseTitre, 1, 1);
  le->addWidget(Titre, 1, 2, 1, 2);
  le->addWidget(new QLabel(Q(Texte("VclQrImprimantePiedDepage", "Pied de page")) + " :", groupeEntete), 2, 0);
  le->addWidget(CasePied, 2, 1);
  le->addWidget(Pied, 2, 2, 1, 2);
  mep->addWidget(groupeEntete);
  auto* groupeListes = new QGroupBox(" " + Q(Texte("VclQrImprimanteOptionDeListes", "Options de listes")) + " ", miseEnPage_);
  auto* ll = new QHBoxLayout(groupeListes);
  TraitLignes = new QCheckBox(
      Q(Texte("VclQrImprimanteTraitDeSeparationEntreLesLignes", "Trait de séparation entre les lignes")), groupeListes);
  TraitColonnes = new QCheckBox(Q(Texte("VclQrImprimanteTraitDeSeparationEntreLesColonnes",
                                        "Trait de séparation entre les colonnes")),
                                groupeListes);
  Encadrer = new QCheckBox(Q(Texte("VclQrImprimanteEncadrerImpression", "Encadrer l'impression")), groupeListes);
  // These two boxes start hidden, and Rafraichir updates their ticks but not their visibility, so
  // a screen that wants them has to show them itself.
  TraitColonnes->hide();
  Encadrer->hide();
  ll->addWidget(TraitLignes);
  ll->addWidget(TraitColonnes);
  ll->addWidget(Encadrer);
  mep->addWidget(groupeListes);
  // Groups added by a screen go into this layout, placed before the stretch so that they sit
  // directly under the list options.
  groupesMiseEnPage_ = new QVBoxLayout;
  mep->addLayout(groupesMiseEnPage_);
  mep->addStretch();
  // The order in which tabs are added fixes their indexes, 0 for the page layout to 3 for the
  // other options, and Rafraichir shows or hides tabs 1 to 3 by number.
  Onglets->addTab(miseEnPage_, Q(Texte("VclQrImprimanteMiseenpage", "Mise en page")));
  selection_ = new controls::TOrzSelection(Onglets);
  auto* pageOptions = new QWidget(Onglets);
  options_ = new QVBoxLayout(pageOptions);
  auto* pageAutres = new QWidget(Onglets);
  Onglets->addTab(selection_, Q(Texte("VclQrImprimanteContenu", "Contenu")));
  Onglets->addTab(pageOptions, Q(Texte("VclQrImprimanteOptions", "Options")));
  Onglets->addTab(pageAutres, Q(Texte("VclQrImprimanteAutresOptions", "Autres Options")));
  racine->addWidget(Onglets, 1);

  auto* boutons = new QHBoxLayout;
  boutons->setSpacing(10);
  boutons->addStretch();
  Fermer = new QPushButton(Q(Texte("VclQrImprimanteFermer", "Fermer")), this);
  Apercu = new QPushButton(Q(Texte("VclQrImprimanteApercu", "Aperçu")), this);
  Imprimer = new QPushButton(Q(Texte("VclQrImprimanteImprimer", "Imprimer")), this);
  Mail = new QPushButton(Q(Texte("VclQrImprimanteMailer", "Imprimer avec e-mail")), this);
  Mail->setFixedWidth(130);
  for (QPushButton* b : {Fermer, Apercu, Imprimer, Mail}) boutons->addWidget(b);
  racine->addLayout(boutons);

  TLogiqueImprimante& l = Logique;
  l.SurChangement = [this] { Rafraichir(); };
  // Wraps a slot so that it does nothing during Rafraichir. Setting a combo box or check box from
  // code emits the same signals as the user does, which would otherwise save the settings and
  // start another redraw from within the current one.
  const auto garde = [this](auto f) {
    return [this, f](auto&&... a) {
      if (!rafraichissement_) f(a...);
    };
  };
  connect(Copies, qOverload<int>(&QComboBox::currentIndexChanged), this, garde([&l](int i) { l.ChoisirCopies(i); }));
  const std::pair<QCheckBox*, CaseImprimante> cases[] = {
      {NoirEtBlanc, kCaseNoirEtBlanc}, {TraitLignes, kCaseTraitLignes}, {TraitColonnes, kCaseTraitColonnes},
      {Encadrer, kCaseEncadrer},       {Date, kCaseDate},               {NumeroPage, kCaseNumeroPage},
      {Etablissement, kCaseEtablissement}, {CaseTitre, kCaseEntete},   {CasePied, kCasePied}};
  for (const auto& [b, c] : cases) {
    // A plain copy is needed because C++17 does not allow a lambda to capture a structured
    // binding.
    const CaseImprimante k = c;
    connect(b, &QCheckBox::toggled, this, garde([&l, k](bool v) { l.Cocher(k, v); }));
  }
  connect(Police, qOverload<int>(&QComboBox::currentIndexChanged), this, garde([&l](int i) { l.ChoisirPolice(i); }));
  connect(Taille, qOverload<int>(&QComboBox::currentIndexChanged), this, garde([&l](int i) { l.ChoisirTaille(i); }));
  // The two buttons are independent toggles, so a click on the one already pressed releases it;
  // the redraw that ends ChoisirOrientation presses the right one again.
  connect(Portrait, &QToolButton::clicked, this, garde([&l](bool) { l.ChoisirOrientation(true); }));
  connect(Paysage, &QToolButton::clicked, this, garde([&l](bool) { l.ChoisirOrientation(false); }));
  for (int m = 0; m < 4; ++m) {
    QLineEdit* e = Marges[static_cast<size_t>(m)];
    // Sent when the edit is left or Enter is pressed, not at each key, so a half-typed margin is
    // not raised to the minimum under the user's hands.
    connect(e, &QLineEdit::editingFinished, this, garde([&l, e, m] { l.QuitterMarge(m, DepuisQString(e->text())); }));
  }
  for (int i = 0; i < 3; ++i)
    connect(Choix[static_cast<size_t>(i)], &QRadioButton::clicked, this, garde([&l, i](bool) { l.CliquerChoix(i); }));
  connect(Titre, &QLineEdit::textEdited, this, garde([&l](const QString& t) { l.ChangerTitre(DepuisQString(t)); }));
  connect(Pied, &QLineEdit::textEdited, this, garde([&l](const QString& t) { l.ChangerPied(DepuisQString(t)); }));
  // The push buttons need no wrapper, as a redraw does not make them emit clicked; the logic's
  // Pret flag guards them instead.
  connect(Apercu, &QPushButton::clicked, this, [&l] { l.CliquerBouton(1); });
  connect(Imprimer, &QPushButton::clicked, this, [&l] { l.CliquerBouton(2); });
  connect(Fermer, &QPushButton::clicked, this, [&l] { l.CliquerBouton(3); });
  connect(Mail, &QPushButton::clicked, this, [&l] { l.CliquerMail(); });
  connect(Configuration, &QPushButton::clicked, this, [&l] { l.CliquerConfiguration(); });
}

TQRVCLImprimante::~TQRVCLImprimante() = default;

void TQRVCLImprimante::AjouterGroupeMiseEnPage(QWidget* groupe) { groupesMiseEnPage_->addWidget(groupe); }
void TQRVCLImprimante::AjouterControleOptions(QWidget* controle) { options_->addWidget(controle); }

// Connects the selection list to the screen's handlers, prepares the logic, lets the screen fill
// the list and redraws once more to show what that changed. The handlers are looked up when an
// event occurs, so they may be assigned after this call.
void TQRVCLImprimante::CreerFenetre(const std::vector<std::string>& polices) {
  selection_->OnListeChange = [this](controls::TOrzSelection* s) {
    if (OnOrzSelectionListeChange) OnOrzSelectionListeChange(s);
  };
  selection_->OnClicDown = [this](controls::TOrzSelection* s, uint32_t haut, uint32_t bas) {
    // The list gives the bounds as haut, bas, while the screen's handlers take bas first; the swap
    // is intended here and in OnClicUp.
    if (OnOrzSelectionClickBoutonBas) OnOrzSelectionClickBoutonBas(s, bas, haut);
  };
  selection_->OnClicUp = [this](controls::TOrzSelection* s, uint32_t haut, uint32_t bas) {
    if (OnOrzSelectionClickBoutonHaut) OnOrzSelectionClickBoutonHaut(s, bas, haut);
  };
  selection_->SurRequetePassage = [this](controls::TOrzSelection* s, uint32_t e) {
    // Without a handler the passage is allowed, and the same default applies to the two button
    // permissions below.
    return !OnOrzSelectionSurRequetePassage || OnOrzSelectionSurRequetePassage(s, e);
  };
  selection_->SurAutoriserBoutonBas = [this](controls::TOrzSelection* s) {
    return !OnOrzSelectionSurAutoriserBoutonBas || OnOrzSelectionSurAutoriserBoutonBas(s);
  };
  selection_->SurAutoriserBoutonHaut = [this](controls::TOrzSelection* s) {
    return !OnOrzSelectionSurAutoriserBoutonHaut || OnOrzSelectionSurAutoriserBoutonHaut(s);
  };
  Logique.CreerFenetre(polices);
  if (OnDefinirContenuListe) OnDefinirContenuListe(selection_);
  Rafraichir();
}

// Copies the whole state of the logic into the controls, in that direction only. A control added
// to the panel must be set here, or it keeps a stale value after settings are loaded.
void TQRVCLImprimante::Rafraichir() {
  rafraichissement_ = true;
  const TLogiqueImprimante& l = Logique;
  titre_->setText(Q(l.A_Titre));
  titre_->setVisible(l.BandeauTitreAffichage);
  LibelleImprimante->setText(Q(l.NomImprimante));
  LibelleFormat->setText(Q(l.NomFormat));
  Copies->setCurrentIndex(l.PositionCopies);
  NoirEtBlanc->setChecked(l.ImprimerNoirEtBlanc);
  GroupeDonnees->setVisible(l.RessourcesAffichage);
  for (int i = 0; i < 3; ++i) {
    QRadioButton* b = Choix[static_cast<size_t>(i)];
    b->setText(Q(l.Choix[static_cast<size_t>(i)].Legende));
    b->setEnabled(l.Choix[static_cast<size_t>(i)].Actif);
    b->setVisible(l.Choix[static_cast<size_t>(i)].Visible);
    // Radio buttons with the same parent exclude each other, so checking the chosen one releases
    // the others.
    b->setChecked(l.Choix[static_cast<size_t>(i)].Coche);
  }
  Detail->setVisible(l.B_DetailRessources);
  Detail->setText(Q(Texte("VclQrImprimanteDetail", "Détail")) + " : " + Q(l.Detail));
  // The list is refilled only when its length differs, which avoids rebuilding it at every redraw.
  // This has to precede setCurrentIndex, since an index has no effect on an empty list.
  if (Police->count() != static_cast<int>(l.Polices.size())) {
    Police->clear();
    for (const auto& p : l.Polices) Police->addItem(Q(p));
  }
  Police->setCurrentIndex(l.PositionPolice);
  if (Taille->count() != static_cast<int>(l.Tailles.size())) {
    Taille->clear();
    for (int32_t t : l.Tailles) Taille->addItem(QString::number(t));
  }
  Taille->setCurrentIndex(l.PositionTaille);
  Portrait->setChecked(l.SelectionPortrait);
  Paysage->setChecked(!l.SelectionPortrait);
  for (int m = 0; m < 4; ++m) {
    Marges[static_cast<size_t>(m)]->setText(Q(MargeEnCentimetres(l.TextesMarges[static_cast<size_t>(m)])));
  }
  CaseTitre->setChecked(l.EnteteAffichage);
  Titre->setEnabled(l.EnteteAffichage);
  // Setting the text moves the cursor to the end, so the edit is left alone when it already shows
  // the right title.
  if (Titre->text() != Q(l.TitrePage)) Titre->setText(Q(l.TitrePage));
  CasePied->setChecked(l.PiedAffichage);
  Pied->setEnabled(l.PiedAffichage);
  if (Pied->text() != Q(l.PiedPage)) Pied->setText(Q(l.PiedPage));
  Date->setChecked(l.DateAffichage);
  NumeroPage->setChecked(l.NumeroPageAffichage);
  Etablissement->setChecked(l.EtablissementAffichage);
  TraitLignes->setChecked(l.ImprimerTraitSeparation);
  TraitColonnes->setChecked(l.ImprimerTraitSeparationColonne);
  Encadrer->setChecked(l.EncadreImpression);
  Onglets->setTabVisible(1, l.Contenu_Affichage);
  Onglets->setTabVisible(2, l.Options_Affichage);
  Onglets->setTabVisible(3, l.Options2_Affichage);
  Mail->setVisible(l.BoutonMailAffichage);
  rafraichissement_ = false;
}

}  // namespace velcor::listes
