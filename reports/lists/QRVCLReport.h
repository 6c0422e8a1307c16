#pragma once
// The list report of every printed list and sheet: it turns N rows into pages on our band layer
// (reports/lists/BandesRapport.h). It builds the page header (title cut to the width, date and
// time, page number, establishment, base name, sub-title) and the footer, measures how many rows
// a page holds, gives each page one band of cells (reports/lists/QRVCLBande.h) whose columns the
// report screen defines (`OnDefinirColonne`) and positions its data on (`OnLire`), and then
// previews, prints or renders the pages as GIF images, in memory.
//
// A run: `CalculerEspaceImpression` (measuring), `PreparerImpression` (one band per page), then
// `ApercuOuImprimer`, `Imprimer` or `ExporterPagesGIF`, then `LibererBandes`. The refusals of
// `PreparerImpression` (no row, no room, no column) are told in the message box.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Flux.h"
#include "reports/lists/BandesRapport.h"
#include "reports/lists/QRVCLBande.h"

namespace velcor::listes {

using TOnDefinirColonne = std::function<void(TQRVCLReport* sender, TQRVCLBande*& bande)>;
using TOnLire = std::function<bool(TQRVCLReport* sender, uint32_t numeroLigne)>;

class TQRVCLReport : public TRapportBandes {
 public:
  TQRVCLReport();
  ~TQRVCLReport() override;

  TOnDefinirColonne OnDefinirColonne;
  TOnLire OnLire;
  bool Couleur = true;
  uint32_t LignesFixes = 1;
  uint32_t LignesFinHorsCadre = 0;
  bool ImprimeNomBaseEnTete = false;
  bool ImprimeDate = true;
  bool ImprimeNumeroPage = true;
  bool ImprimeEtablissement = false;
  bool ImprimePiedDePage = true;
  bool ImprimeEnteteDePage = true;
  int32_t ProportionFontBande = 0;
  double CoeffHauteurLigne = 1.0;
  // The report font.
  std::string NomPolice = "Arial";
  int32_t TaillePolice = 10;

  uint32_t PageEnPreparation = 0;
  uint32_t LignesParPage = 0;
  uint32_t NombrePages = 0;
  uint32_t LigneCourante = 0;
  uint32_t NombreLignes = 0;
  double HauteurLigne = 0;  // tenths of a millimetre
  double HauteurDisponible = 0;  // millimetres
  double LargeurDisponible = 0;
  std::string TitrePage, TitrePrecis, PiedPage, NomBase, NomEtablissement;
  bool TraitsEntreLignes = false;
  bool TraitsEntreColonnes = false;
  bool Encadrer = false;
  std::string TexteMesure;
  std::string PoliceTexteMesure;
  int32_t TailleTexteMesure = 0;
  rapports::TFontStyles StyleTexteMesure = 0;
  double LargeurTexteMesure = 0;
  int32_t PagesTexteMesure = 0;
  int32_t ResolutionXMesuree = 0;
  bool ModeMesure() const { return modeMesure_; }

  void CalculerEspaceImpression();
  bool PreparerImpression(uint32_t nombreLignes, bool recalculer);
  bool ApercuOuImprimer(bool apercu);
  void Imprimer();
  void LibererBandes();
  uint32_t NombrePagesPour(uint32_t nombreLignes) const;
  // Every page as one GIF, in page order.
  void ExporterPagesGIF(const std::function<void(int32_t page, platform::TStream& flux)>& surPage);
  void DessinerImage(platform::Canevas& c, const platform::TRect& r, const QImage& image, platform::TColor fond);
  static void CarreCentre(platform::TRect& r, double rapport);

  // The font of the report's rows on the printer.
  platform::Police PoliceRapport();

 private:
  void ConstruireEnteteEtPied();
  void CreerBande(uint32_t page);
  bool Refuser(const char* cle);
  bool modeMesure_ = false;
  std::vector<std::unique_ptr<TQRVCLBande>> bandes_;
};

}  // namespace velcor::listes
