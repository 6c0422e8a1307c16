#pragma once
// The report mechanism: a report (`TRapport`) lays the printer's sheet out (paper, unprintable
// margins, page margins, header and footer bands, several copies of a page per sheet) and lets its
// printables (`TImprimable`) fill pages with rectangular blocks (`TBlocImpression`), which flow
// from left to right in rows, rows flowing down the page, a new page starting when a block no
// longer fits. Every page is recorded first (platform/ui/PageEnregistree.h), so one layout serves
// the preview (the pages are kept), the printer (each finished page is played on it) and the page
// images (each page rendered into a GIF handed to a callback).
//
// Units: printer pixels of the running report's converter (`ConvertisseurUnitesImp`, made by each
// output and freed at its end); the paper's size in tenths of a millimetre.
// Failures: `EExceptionImpressionAnnoncee` carries a message to show; its derived
// `EExceptionImpressionInterruption` (the user stopped the job) ends the job silently. Whatever
// fails, the report frees its pages and converter and gives the printer its settings back.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <array>

#include "controls/KvPatience.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "platform/core/Flux.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Imprimante.h"
#include "platform/ui/PageEnregistree.h"
#include "reports/engine/OptionsImpression.h"

namespace velcor::rapports {

class TRapport;

class EExceptionImpression : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EExceptionImpressionAnnoncee : public EExceptionImpression {
 public:
  using EExceptionImpression::EExceptionImpression;
};
class EExceptionImpressionInterruption : public EExceptionImpressionAnnoncee {
 public:
  using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};

inline constexpr const char* kBlocVerrouille = "Bloc verrouill\xE9 demand\xE9 pour impression";
inline constexpr const char* kInterruptionUtilisateur = "Interruption impression utilisateur";

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
};

// Flags a printable answers with the size of its next block.
inline constexpr uint8_t kBlocNouvellePage = 1;   // a new page first, unless nothing is placed on this one yet
inline constexpr uint8_t kBlocNouvelleLigne = 2;  // a new row even if it would fit beside the previous block
inline constexpr uint8_t kBlocHauteurEntiere = 4; // the whole height stays the row's bottom
inline constexpr uint8_t kBlocSauter = 8;         // nothing to print for this item

// A column layout of a block: offsets from the block's left edge.
class TColonnesImprimable : public TObject {
  VELCOR_CLASSE(TColonnesImprimable, TObject)
 public:
  int32_t Largeur = 0;
  virtual int32_t NombreColonnes() = 0;
  virtual int32_t PositionColonne(int32_t n) = 0;
  // The first column's width when false, the others' when true.
  virtual int32_t LargeurColonne(bool autres) = 0;
  virtual void DefinirLargeur(int32_t largeur) { Largeur = largeur; }
};

// The drawing surface of one block.
class TBlocImpression : public TObject {
  VELCOR_CLASSE(TBlocImpression, TObject)
 public:
  platform::Canevas* Canvas = nullptr;
  platform::TRect Zone;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  int32_t HauteurReservee = 0;
  int32_t HauteurLigne = 0;
  int32_t NombreLignes = 0;
  int32_t HauteurUtilisee = 0;
  TColonnesImprimable* Colonnes = nullptr;  // not owned

  void Initialiser(platform::Canevas* canvas, const platform::TRect& zone);
  void DefinirColonnes(TColonnesImprimable* colonnes);
  // -1: the height left.
  void DefinirHauteurLigne(int32_t hauteur);
  void RepartirHauteurRestante(int32_t n);
  int32_t NombreLignesRestantes() const;
  void AvancerLignes(int32_t n, bool compter);
  void AllerAuPied();
  void RectangleCellule(int32_t ligne, int32_t colonne, platform::TRect& r, int32_t etendueColonnes,
                        int32_t etendueLignes);
  void RectanglePlage(int32_t premiereLigne, int32_t premiereColonne, platform::TRect& r, int32_t derniereColonne,
                      int32_t derniereLigne);
  void RectangleCase(int32_t ligne, int32_t colonne, platform::TRect& r);
  void RectangleLignes(int32_t ligne, int32_t n, platform::TRect& r);
  // The sides of `TDessinImp::TracerCotes`.
  void Encadrer(const platform::TRect& r, int cotes);
  int32_t BasUtilise() const { return Zone.Top + HauteurUtilisee; }
};

// A printable: what fills a report's pages block after block.
class TImprimable : public TObject {
  VELCOR_CLASSE(TImprimable, TObject)
 public:
  // Registers with the report, which frees it.
  explicit TImprimable(TRapport* rapport);
  ~TImprimable() override;

  TOptionsImprimable& Options() { return *options_; }
  const TOptionsImprimable& Options() const { return *options_; }
  // Takes the options (the previous ones are freed unless the same).
  void DefinirOptions(TOptionsImprimable* options);
  TRapport* Rapport() const { return rapport_; }

  virtual bool ImprimerBloc(TBlocImpression& bloc, bool premier) = 0;
  virtual void ImprimerRenvois(TBlocImpression& bloc, bool toutDUnCoup);
  // Base: flags 4 and the whole free area.
  virtual void DemanderTailleBloc(bool premier, bool renvois, TSize& taille, uint8_t& drapeaux);
  virtual void MesurerComplement(TBlocImpression& bloc, int32_t& hauteur, int32_t& lignes);
  virtual void ImprimerComplement();
  virtual void Demarrer();
  virtual void Reinitialiser();
  virtual void Avancer() = 0;
  virtual bool EstTermine();
  virtual bool ARenvoisEnAttente();
  virtual bool DoitImprimerRenvois();
  // At the start of every page, with a block over the whole body area: the lines that open each
  // page; the origin may move down and the size shrink by what they used.
  virtual void ImprimerPied(TBlocImpression& bloc, platform::TPoint& origine, TSize& taille);
  virtual void LireProprietes(const TProprietes& arbre);
  virtual void EcrireProprietes(TProprietes& arbre);

  // Prints the printable; true when at least one block was used.
  bool Imprimer();
  bool Continuer();

  // Drawing inside the rectangle less the options' text margins.
  void AppliquerMargesTexte(platform::TRect& r) const;
  int HauteurTexteAjustee(platform::Canevas& c, const platform::TRect& r, std::string_view texte) const;
  void EcrireTexteAjuste(platform::Canevas& c, const platform::TRect& r, std::string_view suffixe, bool raccourcir,
                         int alignV, int alignH, int hauteurMin, std::string_view texte) const;
  void EcrireTexteVerticalAjuste(platform::Canevas& c, const platform::TRect& r, std::string_view suffixe,
                                 bool raccourcir, int alignV, int alignH, int hauteurMin, std::string_view texte) const;
  void EcrireTexte(platform::Canevas& c, const platform::TRect& r, std::string_view suffixe, bool raccourcir,
                   int alignV, int alignH, std::string_view texte) const;
  static void ReduireRectangle(platform::TRect& r, double rapport);
  void DefinirHauteurLigneTexte(TBlocImpression& bloc, double interligne) const;

 private:
  int HauteurMinPixels(int hauteurMin) const;
  TRapport* rapport_;
  std::unique_ptr<TOptionsImprimable> options_;
};

// The callback of the page images: page p from 1 (the stream to write its GIF into, left empty to
// skip the page), then page 0 once at the end of the series.
using TSurImagePage = std::function<void(TRapport& rapport, int32_t page, platform::TStream*& flux)>;

class TRapport : public TObject {
  VELCOR_CLASSE(TRapport, TObject)
 public:
  // On the program's printer.
  TRapport();
  explicit TRapport(platform::Imprimante& imprimante);
  ~TRapport() override;

  TOptionsRapport& Options() { return *options_; }
  void DefinirOptions(TOptionsRapport* options);
  platform::Imprimante& Imprimante() { return imprimante_; }

  void AjouterImprimable(TImprimable* p);
  void RetirerImprimable(TImprimable* p);
  TImprimable* GetImprimable(int i) const;
  int NombreImprimables() const { return static_cast<int>(imprimables_.size()); }

  int32_t NombrePages();
  // Page n from 1; nullptr past the last page.
  platform::PageEnregistree* PageMetafile(int32_t n);
  platform::Canevas& CanvasCourant();

  TBlocImpression* DemanderBloc(const TGouttieres* gouttieres, const TSize& taille, bool nouvelleLigne);
  void RendreBloc(TBlocImpression*& bloc, bool annuler);
  void ValiderBloc(const TBlocImpression& bloc);
  void CalculerTailleBloc(int32_t colonnes, int32_t lignes, TSize& taille, const TGouttieres* gouttieres);
  void ReinitialiserCurseur();

  void Previsualiser();
  void Imprimer();
  void GenererImages(const TSurImagePage& surPage);
  // Frees the pages and the converter and gives the printer its settings back.
  void Terminer();
  // The publication report produces its pages here; nothing in the base.
  virtual void Generer() {}
  virtual void DispositionRepetitions(int32_t copies, bool paysage, int32_t& colonnes, int32_t& lignes);
  static const std::vector<int32_t>& RepetitionsPossibles();

  void NouvellePage();
  void SupprimerDernierePage();

  void AppliquerOptionsImprimante();
  void RestaurerImprimante();
  void LireOptionsImprimante(bool& formatChange);
  void ListerFormatsPapier(std::vector<std::pair<std::string, int32_t>>& liste);

  void InitialiserProgression(int32_t n);
  void Progresser();
  void AfficherEtape(const std::string& texte);

  bool LireProprietes(const TProprietes& arbre);
  bool EcrireProprietes(TProprietes& arbre);

  controls::IProgression* Progression = nullptr;
  TImprimable* ImprimableCourant = nullptr;
  uint8_t Mode = 0;  // 0 pages kept, 1 direct printing
  bool PremierePageImprimante = false;
  bool BlocVerrouille = false;

  // The free area of the page, printer pixels.
  int32_t OrigineX = 0, OrigineY = 0, LargeurZone = 0, HauteurZone = 0;
  int32_t OrigineCorpsX = 0, OrigineCorpsY = 0, LargeurCorps = 0, HauteurCorps = 0;
  int32_t LargeurPapier = 0, HauteurPapier = 0;  // tenths of a millimetre
  TMarges MargesImprimante;
  int32_t HauteurPied = 0;
  int32_t CurseurX = 0, HautLigne = 0, BasLigne = 0;

 private:
  void Executer();
  void TerminerPage();
  void EnteteEtPied();
  void RepeterPage();
  void AjouterPage();
  void ViderPages(bool garderPages);
  void RestaurerCorps();
  void CreerConvertisseur();
  void LibererConvertisseur();
  TResolutionsImp Resolutions() const;
  platform::Police PoliceEntete() const;

  platform::Imprimante& imprimante_;
  TBlocImpression bloc_;
  std::unique_ptr<TOptionsRapport> options_;
  std::vector<TImprimable*> imprimables_;
  std::vector<std::unique_ptr<platform::PageEnregistree>> pages_;
  std::vector<bool> pagesTerminees_;
  std::unique_ptr<platform::PageEnregistree> pageCellule_;
  std::unique_ptr<class TConvertisseurUnitesImp> convertisseur_;
  int32_t sauveCurseurX_ = 0, sauveHautLigne_ = 0, sauveBasLigne_ = -1;
  platform::InstantaneImprimante modeImprimanteSauve_;
  int orientationSauvee_ = platform::kOrientationPortrait;
};

// The page's size in screen pixels (its hundredths of a millimetre at the screen's resolution).
int32_t LargeurPageEcran(const platform::PageEnregistree& page, int32_t resolutionEcran);
int32_t HauteurPageEcran(const platform::PageEnregistree& page, int32_t resolutionEcran);

// What a timetable report tells of its pages to those who mail or publish its page images: the
// lookups of its grid source and its printable's footnotes. The print screen fills it from its
// report.
struct TSourcePagesRapport {
  std::function<std::vector<uint32_t>(uint32_t page)> RessourcesDePage;
  std::function<std::vector<uint32_t>(uint32_t page)> EntreesDePage;
  std::function<std::vector<TypeDomaineHebdomadaire>(uint32_t page)> DomainesDePage;
  std::function<std::vector<uint8_t>(uint32_t page)> MoisDePage;
  bool ParMois = false;  // one grid per month
  // The distinct classes, TD and options of the page's grids.
  std::function<std::vector<uint32_t>(uint32_t page)> PartiesDePage;
  std::function<std::vector<uint32_t>(uint32_t ressource)> EntreesDeRessource;
  // The footnote table of those grid entries (with their grid titles when asked); empty when none.
  std::function<std::string(const std::vector<uint32_t>& entrees, bool avecTitres)> TableRenvoisHTML;
};

// The e-mail options of a timetable print (8 bytes, teachers then students; publication/EmailEmploi).
using TypeOptionsEmailEmploi = std::array<uint8_t, 8>;

// The timetable print screens' "Imprimer/Mailer": the options window (true with the options taken
// back on OK), then the report's page images mailed to the people of its resources (true when
// every mail went; the outcome shown). Unset, nothing is asked nor sent: false.
struct CrochetsImpressionEmailType {
  TCrochet<bool(uint8_t genre, TypeOptionsEmailEmploi& options, bool optionsEnvoi)> ChoisirOptionsEmail{
      "ImpressionEmail.ChoisirOptionsEmail", "publication/FicheEmailEmploi", false};
  TCrochet<bool(uint8_t genre, const TypeDomaineHebdomadaire& periode, const TypeOptionsEmailEmploi& options,
                uint8_t modeLegende, TRapport& rapport, const TSourcePagesRapport& source)>
      MailerEmplois{"ImpressionEmail.MailerEmplois", "publication/EmailEmploi", false};
};
extern CrochetsImpressionEmailType CrochetsImpressionEmail;

class TOptionsRapport;
class TOptionsImprimable;
class TOptionsImprimableEmploi;

// How a timetable was published: its resources, the three option objects (referenced), and its
// period (weeks, or school-year months when published by months).
struct TypeParametresEmploi {
  std::vector<uint32_t> Ressources;
  const TOptionsRapport* OptionsRapport = nullptr;
  const TOptionsImprimable* OptionsImprimable = nullptr;
  const TOptionsImprimableEmploi* OptionsEmploi = nullptr;
  TypeDomaineHebdomadaire Semaines{};  // empty when published by months
  uint16_t Mois = 0;
};

// The timetable print screen in web mode: the report's pages published into the publication
// folder (images, image pages, parameter files), then the navigation pages of the kind (0, 2 or
// 5) produced, also after a failure, which goes on to the caller. Unset, nothing is published:
// false.
struct CrochetsImpressionWebType {
  TCrochet<bool(TRapport& rapport, const TypeParametresEmploi& parametres, const TSourcePagesRapport& source,
                uint8_t genre)>
      PublierEmplois{"ImpressionWeb.PublierEmplois", "publication/web/GestionnaireHTML", false};
  // The print screen in web mode makes its report here: the timetables of those relation entries
  // over a grid source of the resource kind, the printed weeks given; the screen then sets its
  // options and runs the report's `Generer`, which publishes (an interruption or a failure goes
  // on to it). Unset, there is no report: false, nothing is published.
  TCrochet<bool(const TypeDomaineHebdomadaire& semaines, uint8_t genre, const std::vector<int32_t>& entrees,
                std::unique_ptr<TRapport>& rapport)>
      CreerRapport{"ImpressionWeb.CreerRapport", "publication/web/RapportEmploiHTML", false};
};
extern CrochetsImpressionWebType CrochetsImpressionWeb;

}  // namespace velcor::rapports
