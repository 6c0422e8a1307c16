#pragma once
// The page body of a list report: one band per page, holding the columns (cells) the report screen
// defines, printing `LignesFixes` title rows then `LignesParPage` data rows as a grid. For every
// row and column it computes the cell's rectangle in the page's dots and calls the column's
// drawing routine, then draws the frame and the line rules the print panel switched on; in the
// report's measuring pass it prints nothing and measures the row height and the rows per page.
// It also offers the drawing operations of the cell routines: fills and font colours under the
// black-and-white rule, cell sides, shortened, broken and turned texts, font reduction, and the
// limits of spans of columns and rows. Positions are tenths of a millimetre on the page.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "reports/engine/OptionsImpression.h"
#include "reports/lists/BandesRapport.h"

namespace velcor::listes {

class TQRVCLBande;
class TQRVCLReport;

// The state of the row being drawn.
struct TEtatLigne {
  bool LigneFixe = false;
  bool LigneDonnee = false;
  bool PremiereLigneDonnee = false;
  bool DerniereLignePage = false;
  bool DerniereLigneRapport = false;
  bool LigneLue = false;
};

using TDessinColonne = void (*)(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, platform::Canevas& canvas,
                                platform::TRect& r);
using TDessinColonneAvecDonnee = void (*)(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat,
                                          platform::Canevas& canvas, platform::TRect& r, int32_t donnee);

struct TColonneBande {
  double Numero = 0;
  double Largeur = 0;  // tenths of a millimetre
  uint8_t Option = 0;
  int32_t Option2 = 0;
  TDessinColonne Dessin = nullptr;
  TDessinColonneAvecDonnee DessinAvecDonnee = nullptr;
  int32_t Donnee = 0;
};

// Sides of `TracerBords`: 8 top, 4 right, 2 bottom, 1 left.
inline constexpr uint8_t kBordHaut = 8, kBordDroit = 4, kBordBas = 2, kBordGauche = 1;
inline constexpr uint8_t kBordsTous = kBordHaut | kBordDroit | kBordBas | kBordGauche;
// A cell's single line, vertically centred, left, right or centred.
inline constexpr unsigned kTexteGauche = platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE;
inline constexpr unsigned kTexteDroite = platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE;
inline constexpr unsigned kTexteCentre = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;
inline constexpr rapports::TFontStyles kStyleGras = rapports::ElementEnsemble(rapports::fsBold);
inline constexpr rapports::TFontStyles kStyleItalique = rapports::ElementEnsemble(rapports::fsItalic);

// The sides the line rules give a cell: L the rows consumed, T the report's rows, F the last rows
// printed outside the frame, P the rows per page.
uint8_t CotesDesRegles(uint32_t L, uint32_t T, uint32_t F, uint32_t P, bool ligneTitre, bool premiereColonne,
                       bool derniereColonne, bool encadrer, bool traitsColonnes, bool traitsLignes);

class TQRVCLBande : public TBandeCorps {
 public:
  explicit TQRVCLBande(TQRVCLReport* rapport);
  ~TQRVCLBande() override;
  TQRVCLReport* Rapport() const { return rapport_; }

  void AjouterColonne(uint8_t option, int32_t option2, double largeur, TDessinColonne dessin);
  void AjouterColonneAvecDonnee(uint8_t option, int32_t option2, double largeur, TDessinColonneAvecDonnee dessin,
                                int32_t donnee);
  void ViderColonnes();
  int32_t RecupereNombreColonnes() const { return static_cast<int32_t>(colonnes_.size()); }
  const std::vector<TColonneBande>& Colonnes() const { return colonnes_; }

  void ImprimerLignes(TRapportBandes& rapport, platform::Canevas& canevas, double decalageX, double decalageY) override;
  // The measuring pass: the rows per page of a band of this height for that row height.
  void Mesurer(platform::Canevas& canevas, double hauteurLigne);

  void RemplirFond(platform::Canevas& c, const platform::TRect& r, platform::TColor couleur, bool blanchir);
  void DefinirPolice(platform::Canevas& c, platform::TColor couleur, rapports::TFontStyles style);
  static void TracerBords(platform::Canevas& c, const platform::TRect& r, uint8_t cotes, platform::TColor couleur);
  static void EcrireTexte(platform::Canevas& c, const platform::TRect& r, const std::string& texte, unsigned format,
                          bool tronquer, const std::string& suffixe);
  static bool TronquerTexte(std::string& texte, const platform::Canevas& c, const platform::TRect& r,
                            const std::string& suffixe, int largeur);
  static bool ReduirePoliceHauteur(platform::Canevas& c, const std::string& texte, int hauteur, int tailleMin);
  // The canvas font's size in points on its printer, and a new one.
  static int TaillePolice(const platform::Canevas& c);
  static void FixerTaillePolice(platform::Canevas& c, int points);
  static void ReduirePoliceLargeur(platform::Canevas& c, const std::string& texte, int largeur, int tailleMin);
  static void EcrireTexteIncline(platform::Canevas& c, const platform::TRect& r, const std::string& texte, double angle,
                                 int16_t position);
  static void DessinerParallelogramme(platform::Canevas& c, const platform::TRect& r, double rapport, double angle,
                                      platform::TColor couleur);
  void DessinerCellule(platform::Canevas& c, const platform::TRect& r, const std::string& texte, unsigned format,
                       uint8_t cotes, platform::TColor fond, rapports::TFontStyles style, platform::TColor couleurTexte,
                       bool tronquer);
  // A cell over the columns premiere to derniere (from 1) of the row of `r`, shortened with ".".
  void DessinerCelluleColonnes(platform::Canevas& c, const platform::TRect& r, uint32_t premiere, uint32_t derniere,
                               const std::string& texte, unsigned format, uint8_t cotes, platform::TColor fond,
                               rapports::TFontStyles style, platform::TColor couleurTexte);
  // Spans of columns (from 1) and rows (from 0) of the band being printed. Column numbers outside
  // 1 .. count are brought back into it.
  void LimitesColonnes(platform::TRect& r, uint32_t premiere, uint32_t derniere);
  void LimitesLignes(platform::TRect& r, uint32_t premiere, uint32_t derniere);

  double HauteurLigne = 0;  // tenths of a millimetre, the report's at each print

  // Shared by every band: columns added since the last band was made, and the corner of the band
  // being printed (tenths of a millimetre).
  static int32_t CompteurColonnes;
  static double OrigineX;
  static double OrigineY;

 private:
  void Ajouter(uint8_t option, int32_t option2, double largeur, TDessinColonne dessin,
               TDessinColonneAvecDonnee dessinAvecDonnee, int32_t donnee);
  TQRVCLReport* rapport_;
  std::vector<TColonneBande> colonnes_;
};

}  // namespace velcor::listes
