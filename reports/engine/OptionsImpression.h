#pragma once
// The options of a report and of its printables: fonts in points, margins and gutters in
// centimetres, printer pixels or inches, and what each options object reads from and writes to
// a property tree. The keys of those trees are a stored format (user configuration, the web
// publication's XML parameter file): a reader takes only the keys present, so a tree that lacks
// some leaves those values as they were, and a key of another kind raises the tree's type error.
// Pixel measures depend on the resolutions of the printer and of the screen, which the report's
// unit converter reads when a report runs; the operations below take them as TResolutionsImp.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/ui/Styles.h"
#include "reports/engine/Proprietes.h"

namespace velcor::rapports {

// Resolutions in pixels per inch: the printer's, horizontal and vertical, and the screen's.
struct TResolutionsImp {
  int32_t ImprimanteX = 0;
  int32_t ImprimanteY = 0;
  int32_t EcranX = 0;
  int32_t EcranY = 0;
};

enum TypeUniteImp : uint8_t { impCentimetre = 0, impPixel = 1, impInch = 2 };
using TypePica = int32_t;  // a font size in points

enum TPrinterOrientation : uint8_t { poPortrait = 0, poLandscape = 1 };
// Font styles, a set of one byte: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
enum TFontStyle : uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = uint8_t;
constexpr uint32_t ElementEnsemble(int n) { return uint32_t{1} << n; }

// The persistent base of the options objects.
class TPersistentImp : public TObject {
  VELCOR_CLASSE(TPersistentImp, TObject)
};

class TPoliceImpression : public TPersistentImp {
  VELCOR_CLASSE(TPoliceImpression, TPersistentImp)
 public:
  TPoliceImpression() = default;
  TPoliceImpression(std::string nom, TypePica souhaitee, TypePica min)
      : TailleSouhaitee(souhaitee), TailleMin(min), Nom(std::move(nom)) {}

  void Assign(const TPoliceImpression& autre);
  // Pixel heights at the printer's vertical resolution: the desired size plus `n` points, and
  // the minimum size.
  int32_t HauteurSouhaitee(int n, const TResolutionsImp& r) const;
  int32_t HauteurMin(const TResolutionsImp& r) const;

  TypePica TailleSouhaitee = 0;
  TypePica TailleMin = 0;
  std::string Nom;
};

// Four sides, left, top, right and bottom (0 to 3), in one unit.
class TMargesBase : public TPersistentImp {
  VELCOR_CLASSE(TMargesBase, TPersistentImp)
 public:
  void Assign(const TMargesBase& autre);
  // The side in printer pixels: horizontal resolution for the even sides, vertical for the odd.
  int32_t EnPixels(int cote, const TResolutionsImp& r) const;
  // A value of this unit in millimetres, horizontally or vertically.
  long double EnMillimetres(long double valeur, bool horizontal, const TResolutionsImp& r) const;
  long double CoteEnMillimetres(int cote, const TResolutionsImp& r) const;

  long double Cotes[4] = {0, 0, 0, 0};
  TypeUniteImp Unite = impCentimetre;

 protected:
  TMargesBase() = default;
  TMargesBase(long double gauche, long double haut, long double droite, long double bas) : Cotes{gauche, haut, droite, bas} {}
};

class TMarges : public TMargesBase {
  VELCOR_CLASSE(TMarges, TMargesBase)
 public:
  TMarges() = default;
  TMarges(long double gauche, long double haut, long double droite, long double bas)
      : TMargesBase(gauche, haut, droite, bas) {}
  long double& Gauche() { return Cotes[0]; }
  long double Gauche() const { return Cotes[0]; }
  long double& Haut() { return Cotes[1]; }
  long double Haut() const { return Cotes[1]; }
  long double& Droite() { return Cotes[2]; }
  long double Droite() const { return Cotes[2]; }
  long double& Bas() { return Cotes[3]; }
  long double Bas() const { return Cotes[3]; }
};

class TMargesHautEtBas : public TMargesBase {
  VELCOR_CLASSE(TMargesHautEtBas, TMargesBase)
 public:
  TMargesHautEtBas() = default;
  TMargesHautEtBas(long double haut, long double bas) : TMargesBase(0, haut, 0, bas) {}
  long double& Haut() { return Cotes[1]; }
  long double Haut() const { return Cotes[1]; }
  long double& Bas() { return Cotes[3]; }
  long double Bas() const { return Cotes[3]; }
};

class TMargeVerticale : public TMargesBase {
  VELCOR_CLASSE(TMargeVerticale, TMargesBase)
 public:
  TMargeVerticale() = default;
  explicit TMargeVerticale(long double vertical) : TMargesBase(0, vertical, 0, 0) {}
  long double& Vertical() { return Cotes[1]; }
  long double Vertical() const { return Cotes[1]; }
};

class TGouttieres : public TMargesBase {
  VELCOR_CLASSE(TGouttieres, TMargesBase)
 public:
  TGouttieres() = default;
  TGouttieres(long double horizontal, long double vertical) : TMargesBase(horizontal, vertical, 0, 0) {}
  long double& Horizontal() { return Cotes[0]; }
  long double Horizontal() const { return Cotes[0]; }
  long double& Vertical() { return Cotes[1]; }
  long double Vertical() const { return Cotes[1]; }
};

// The footer lines as the tree stores them: one text, the lines separated by CR LF; read back
// at every line break (CR LF, CR or LF).
std::string JoindreLignes(const std::vector<std::string>& lignes);
std::vector<std::string> DecouperLignes(const std::string& texte);

class TOptionsRapport : public TPersistentImp {
  VELCOR_CLASSE(TOptionsRapport, TPersistentImp)
 public:
  // "CopiesTriees", "NbCopies", "FormatPapier", "Orientation", and under "Page": "Pied",
  // "Entete" (NomBase, NomEtablissement, NumPage, Date) and "Marges" (Haut, Bas, Gauche, Droite).
  void LireProprietes(const TProprietes& arbre);
  void EcrireProprietes(TProprietes& arbre) const;

  TPrinterOrientation Orientation = poLandscape;
  std::string NomDuJob;
  int32_t NbCopies = 1;
  int16_t FormatPapier = 0;  // a Windows paper number, 0 for the printer's
  bool CopiesTriees = false;
  int16_t QualiteImpression = 0;
  bool AvecDate = true;
  bool AvecPage = true;
  bool AvecBase = false;
  bool AvecEtab = true;
  std::string EnteteGauche;
  std::vector<std::string> Pied;
  TMarges MargesPage{1.0L, 1.0L, 1.0L, 1.0L};
  TMargesHautEtBas TaillesEnteteEtPied{0.5L, 0.5L};
  TPoliceImpression PoliceEnteteEtPied{"Arial", 8, 6};
  TMargeVerticale MargePiedPage{0.3L};
  std::string NomBase;
  std::vector<std::pair<std::string, int32_t>> FormatsPapier;  // paper name, paper number
  int32_t NbRepetitionsPourMassicotage = 1;
  TGouttieres GouttieresMassicotage{1.0L, 1.0L};
};

class TRenduTitre : public TPersistentImp {
  VELCOR_CLASSE(TRenduTitre, TPersistentImp)
 public:
  TPoliceImpression Police{"", 12, 8};
  TFontStyles StylePolice = ElementEnsemble(fsBold);
  platform::TAlignment Alignement = platform::taCenter;
  TMargeVerticale MargeTitre{0.1L};
  TMargeVerticale MargeSousTitre{0.1L};
};

enum TypeGestionRenvoisImp : uint8_t {
  impRenvoisAucun = 0,
  impRenvoisSousBloc = 1,
  impRenvoisApresPage = 2,
  impRenvoisCumulesALaFin = 3,
};

class TOptionsImprimable : public TPersistentImp {
  VELCOR_CLASSE(TOptionsImprimable, TPersistentImp)
 public:
  // "GestionRenvois", "Police" (TailleSouhaitee, TailleMin, Nom), "EstRenvoisParBloc".
  virtual void LireProprietes(const TProprietes& arbre);
  virtual void EcrireProprietes(TProprietes& arbre) const;

  // The height of a line of text of `Police` at its desired size plus `points`, with the top
  // and bottom text margins, in pixels; the same with `PoliceCommentaire`.
  int32_t HauteurLigneTexte(int points, const TResolutionsImp& r) const;
  int32_t HauteurLigneCommentaire(int points, const TResolutionsImp& r) const;
  // The width of frame lines: 3 x m div 4 of the smallest text margin m in pixels when 3 x m
  // is above 3, else 1.
  int32_t EpaisseurTrait(const TResolutionsImp& r) const;

  bool RenvoisSontDelegues = false;
  TRenduTitre RenduTitre;
  std::string Titre = "Titre non pr\xE9" "cis\xE9";
  TGouttieres GouttieresBlocs{1.0L, 1.0L};
  TMarges MargesTexte{0.04L, 0.05L, 0.04L, 0.05L};
  TPoliceImpression Police{"Arial", 8, 6};
  bool EstRenvoisParBloc = false;
  TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
  TPoliceImpression PoliceCommentaire{"Arial", 8, 6};
  TMargeVerticale MargeCommentaire{0.05L};
};

// What the options' readers and writers share: a key read only when present, and a sub-tree
// made under a name and handed back.
void LireSiPresent(const TProprietes& arbre, std::string_view cle, bool& valeur);
void LireSiPresent(const TProprietes& arbre, std::string_view cle, int32_t& valeur);
void LireSiPresent(const TProprietes& arbre, std::string_view cle, uint32_t& valeur);
void LireSiPresent(const TProprietes& arbre, std::string_view cle, long double& valeur);
void LireSiPresent(const TProprietes& arbre, std::string_view cle, std::string& valeur);
// A set of `octets` bytes (1 or 2) into the low bytes of `valeur`.
void LireEnsembleSiPresent(const TProprietes& arbre, std::string_view cle, uint32_t& valeur, int octets);
void EcrireEnsemble(TProprietes& arbre, std::string_view cle, uint32_t valeur, int octets);
TProprietes& AjouterSousArbre(TProprietes& arbre, std::string_view cle);

// A stored key and the field of an options class it holds: the class's reader and writer walk
// the same table, so a key is spelt once.
template <class C, class T>
struct CleStockee {
  const char* cle;
  T C::*champ;
};
inline ValeurPropriete ValeurDe(bool b) { return ValeurBoolean(b); }
inline ValeurPropriete ValeurDe(int32_t n) { return ValeurInteger(n); }
inline ValeurPropriete ValeurDe(uint32_t n) { return ValeurCardinal(n); }

// Each key of the table under `prefixe` (a sub-tree's name and a dot, or nothing).
template <class C, class T, size_t N>
void LireCles(const TProprietes& arbre, const std::string& prefixe, C& objet, const CleStockee<C, T> (&cles)[N]) {
  for (const CleStockee<C, T>& c : cles) LireSiPresent(arbre, prefixe + c.cle, objet.*c.champ);
}
template <class C, class T, size_t N>
void EcrireCles(TProprietes& niveau, const C& objet, const CleStockee<C, T> (&cles)[N]) {
  for (const CleStockee<C, T>& c : cles) niveau.Ajouter(c.cle, ValeurDe(objet.*c.champ));
}

// An integer key read into a field of a smaller or enumerated type, whose values are `minimum`
// to `maximum`: a value outside them is no value of the field and leaves it as it was.
template <class T>
void LireEntierSiPresent(const TProprietes& arbre, std::string_view cle, T& champ, int32_t minimum, int32_t maximum) {
  int32_t v = static_cast<int32_t>(champ);
  LireSiPresent(arbre, cle, v);
  if (v >= minimum && v <= maximum) champ = static_cast<T>(v);
}

}  // namespace velcor::rapports
