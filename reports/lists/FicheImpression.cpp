/*
 * Takes a report screen from creation to prepared pages. `LancerFicheImpression` creates it and
 * shows it only if `Creer` finds no error text; `Montrer` then wires the panel before its window
 * exists and hands the stored options to the screen. Each accepted button ends in `Executer`,
 * which measures the page, makes the row table, fills it and prepares the pages, in that order
 * because the fill pads by the measured rows per page. The table pointer is also the record
 * buffer: the fill writes rows through it, and the report's read callback loads them back into it
 * for the cell painters, who reach the screen through `EnImpression`.
 */
#include "reports/lists/FicheImpression.h"

#include <algorithm>
#include <cstring>

#include <QFontMetricsF>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/PageEnregistree.h"

namespace velcor::listes {

std::string TexteErreurImpression;

std::string TexteDetailRessources(int32_t groupes, int32_t classes, int32_t parties, int32_t options) {
  std::string t;
  const auto ajouter = [&t](int32_t n, const char* un, const char* plusieurs) {
    if (n == 0) return;
    // Testing the text rather than the position keeps a zero first count from leaving a leading
    // dash: 0, 2, 0, 1 gives two parts and one separator.
    if (!t.empty()) t += " - ";
    t += std::to_string(n) + " " + Traduire(n == 1 ? un : plusieurs);
  };
  ajouter(groupes, "SupConstRegroupement", "SupConstRegroupements");
  ajouter(classes, "SupConstDiplome1", "SupConstDiplomes1");
  ajouter(parties, "SupConstTd2", "SupConstTd2");
  ajouter(options, "SupConstOption2", "SupConstOptions2");
  return t;
}
TFicheImpression* TFicheImpression::EnImpression = nullptr;

namespace {

void MessageImpossible(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, Traduire("SupImpressionImpressionImpossible"), controls::GM_Information,
                          controls::mdbOk);
}

}  // namespace

int32_t LancerFicheImpression(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpression>()>& creer,
                              const std::function<void(TFicheImpression&)>& montrer) {
  if (requeteSeule) return 1;
  // `Creer` takes any text found here as a refusal, so one left by an earlier screen must go
  // before the new one is created.
  TexteErreurImpression.clear();
  // Declared before the screen, hence destroyed after it: the text is still there while the screen
  // is freed, and is emptied on both returns or an exception.
  struct Nettoyage {
    ~Nettoyage() { TexteErreurImpression.clear(); }
  } nettoyage;
  std::unique_ptr<TFicheImpression> fiche = creer();
  if (!fiche->Creer()) {
    MessageImpossible(TexteErreurImpression);
    return 1;
  }
  montrer(*fiche);
  return 1;
}

// ---- Cells

void DessinerTitreColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const std::string& court,
                          const std::string& long_) {
  // The bold font is set before the measure below, because `TextWidth` answers for the canvas's
  // current font.
  bande.DefinirPolice(c, platform::clBlack, rapports::ElementEnsemble(rapports::fsBold));
  bande.RemplirFond(c, r, platform::clSilver, false);
  const bool tientLong = c.TextWidth(long_) <= r.Largeur() - 2 * c.TextWidth("i");
  TQRVCLBande::EcrireTexte(c, r, tientLong ? long_ : court, platform::DT_CENTER | platform::DT_VCENTER, true, ".");
  // The sides come last so that neither the fill nor the text covers them.
  TQRVCLBande::TracerBords(c, r, kBordHaut | kBordDroit | kBordBas | kBordGauche, platform::clBlack);
}

void DessinerTexteColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const std::string& texte,
                          unsigned format) {
  bande.DefinirPolice(c, platform::clBlack, 0);
  TQRVCLBande::EcrireTexte(c, r, texte, format, true, ".");
  TQRVCLBande::TracerBords(c, r, kBordHaut | kBordDroit | kBordBas | kBordGauche, platform::clBlack);
}

void DessinerCouleurColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, platform::TColor couleur) {
  bande.RemplirFond(c, r, couleur, false);
  TQRVCLBande::TracerBords(c, r, kBordHaut | kBordDroit | kBordBas | kBordGauche, platform::clBlack);
}

void DessinerImageColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const QImage& image,
                          platform::TColor fond) {
  bande.RemplirFond(c, r, fond, false);
  TQRVCLBande::TracerBords(c, r, kBordHaut | kBordDroit | kBordBas | kBordGauche, platform::clBlack);
  // `CarreCentre` shrinks the rectangle it is given, so it works on a copy.
  platform::TRect carre = r;
  TQRVCLReport::CarreCentre(carre, 0.875);
  bande.Rapport()->DessinerImage(c, carre, image, fond);
}

std::vector<ColonneImprimable> ColonnesImprimables(const std::vector<std::pair<std::string, int32_t>>& colonnes,
                                                   double zone, double millimetresParUnite) {
  std::vector<ColonneImprimable> imprimables;
  const double fin = zone * 10;
  double gauche = 0;
  for (const auto& [identifiant, largeur] : colonnes) {
    if (gauche >= fin) break;
    const double dixiemes = (static_cast<double>(largeur) + 1) * millimetresParUnite * 10;
    imprimables.push_back({identifiant, std::min(dixiemes, fin - gauche)});
    // Advances by the uncut width, so a column that was cut puts the position past the end and the
    // next turn stops.
    gauche += dixiemes;
  }
  return imprimables;
}

// ---- The frame

TFicheImpression::TFicheImpression(uint32_t numeroImpression, int32_t tailleLigne)
    : numero_(numeroImpression), tailleLigne_(tailleLigne) {
  Rapport.CoeffHauteurLigne = 1.2;
  Rapport.LignesFixes = 1;
}

TFicheImpression::~TFicheImpression() {
  LibererTableLignesImpression();
  // Cleared only when it points here, so that freeing one screen does not cut off another's run.
  if (EnImpression == this) EnImpression = nullptr;
}

// `FormCreate` returns nothing, so the global text is its only answer; the caller must have
// emptied it first.
bool TFicheImpression::Creer() {
  FormCreate();
  return TexteErreurImpression.empty();
}

void TFicheImpression::InitialiserLesParametres() {
  TLogiqueImprimante& p = Panneau();
  p.Cocher(kCasePied, false);
  p.Cocher(kCaseEntete, true);
  p.ChangerTitre(Traduire(CleTitrePage()));
  p.ChangerPied(std::string());
  p.ChoisirOrientation(true);
  p.Cocher(kCaseTraitLignes, false);
}

void TFicheImpression::PreparerPanneau() {
  // The settings live in the print-settings table for the session.
  if (!TableParametresImpressionCreee()) CreerTableParametresImpression();
  TLogiqueImprimante& p = Panneau();
  p.Etat = &Rapport;
  p.A_Titre = Traduire(CleTitreFenetre());
  // The number is read when the panel asks, not copied now, so a later `ChangerNumeroImpression`
  // is followed.
  p.OnOnRecupererNoImpression = [this](uint32_t& numero) { numero = numero_; };
  p.OnInitialiserLesParametres = [this] { InitialiserLesParametres(); };
}

void TFicheImpression::Montrer() {
  PreparerPanneau();
  Panneau().CreerFenetre({Rapport.NomPolice});
  ApresCreationPanneau();
}

void TFicheImpression::ApresCreationPanneau() {
  TLogiqueImprimante& p = Panneau();
  std::string nom;
  NomEtablissement(nom);
  p.A_NomEtablissement = nom;
  Rapport.NomEtablissement = nom;
  DonnerNombres();
  const auto stocke = ChercherParametresImpression(numero_);
  // Static storage keeps the pointer passed below valid without a record. A screen may read at
  // most `kTailleZoneParametres` bytes from it.
  static const std::array<uint8_t, kTailleZoneParametres> zeros{};
  LectureDesParametresOptionnels(stocke ? stocke->data() + kDebutZoneEcran : zeros.data());
}

int TFicheImpression::ChoixCourant() const {
  for (int i = 0; i < 3; ++i)
    if (Panneau().Choix[static_cast<std::size_t>(i)].Coche) return i;
  return -1;
}

void TFicheImpression::EcritureDesParametres() {
  // Print number 0 keeps nothing.
  if (numero_ == 0) return;
  TEnregistrementParametresImpression e{};
  // Starting from the stored record keeps the bytes that neither the number nor the screen's
  // options overwrite.
  if (const auto existant = ChercherParametresImpression(numero_)) e = *existant;
  // The number goes in the first four bytes, low byte first: 9900001 is written E1 0F 97 00.
  for (int i = 0; i < 4; ++i) e[static_cast<std::size_t>(i)] = static_cast<uint8_t>(numero_ >> (8 * i));
  EcritureDesParametresOptionnels(e.data() + kDebutZoneEcran);
  EcrireParametresImpression(e);
  Panneau().EcrireParametres();
}

// Close needs no run, and an unknown number does nothing. 0 is refused here because it is the
// internal request of `PreparerPages`.
bool TFicheImpression::ClickButton(uint32_t bouton) {
  if (bouton == 3) return true;
  if (bouton != 1 && bouton != 2 && bouton != 4) return false;
  return Executer(bouton);
}

// A refused run answers 0, since `Executer` resets the count before anything can fail.
uint32_t TFicheImpression::PreparerPages() {
  Executer(0);
  return NombrePagesPreparees;
}

bool TFicheImpression::Executer(uint32_t bouton) {
  NombrePagesPreparees = 0;
  // The bands, the row table and the screen being printed are let go on every exit.
  struct Fin {
    TFicheImpression& f;
    ~Fin() {
      f.Rapport.LibererBandes();
      f.LibererTableLignesImpression();
      TFicheImpression::EnImpression = nullptr;
    }
  } fin{*this};
  EnImpression = this;
  ImpressionNoirEtBlanc = Panneau().ImprimerNoirEtBlanc;
  Rapport.NomDuJob = Rapport.TitrePage;
  // Page 0 is the measuring pass: old columns are still removed, but the screen defines none, as
  // its rows do not exist yet.
  Rapport.OnDefinirColonne = [this](TQRVCLReport* r, TQRVCLBande*& b) {
    b->ViderColonnes();
    if (r->PageEnPreparation != 0) DefinirColonnes(*b);
  };
  Rapport.OnLire = [this](TQRVCLReport*, uint32_t ligne) {
    LireLigne(ligne);
    return false;
  };
  AvantCalcul();
  // The fill needs this measure: `GarderLignesEnsemble` and `CompleterPage` do nothing useful
  // while the rows per page are 0.
  Rapport.CalculerEspaceImpression();
  NombreLignesParPage = Rapport.LignesParPage;
  CreerTableLignesImpression();
  if (EspaceInsuffisant(NombreLignesParPage) || !AccepterMesure()) {
    MessageImpossible(Traduire("SupImpressionEspaceImpressionInsuffisant"));
    return false;
  }
  if (RemplirSousAttente())
    controls::PatienterPendant(Traduire("SupConstTraitement_en_cours...6"), [this] { RemplirLignesImpression(); });
  else
    RemplirLignesImpression();
  bool fermer = false;
  if (Rapport.PreparerImpression(NombreLignesRun(), true)) {
    NombrePagesPreparees = Rapport.NombrePages;
    ImprimeDepuisApercu = false;
    if (bouton == 4) {
      if (SurPageImage) Rapport.ExporterPagesGIF(SurPageImage);
    } else if (bouton != 0) {
      fermer = Rapport.ApercuOuImprimer(bouton == 1);
    }
    // Set only when a preview asks to close; `FormActivate` then answers true.
    ImprimeDepuisApercu = bouton == 1 && fermer;
  }
  return fermer;
}

bool TFicheImpression::FormActivate() const { return ImprimeDepuisApercu; }

void TFicheImpression::CreerTableLignesImpression() {
  LibererTableLignesImpression();
  XiCreerTable(table_, 0, tailleLigne_, 1);
  XiDefinirIndexSegments(table_, 1, true, {{table_, 4, ComparerCardinal}});
  derniereLigne_ = 0;
}

void TFicheImpression::LibererTableLignesImpression() {
  if (table_ != nullptr) XiDetruireTable(table_);
  table_ = nullptr;
}

// The number is written last so that `ViderLigneImpression` cannot overwrite it. Each call uses up
// a number, so every row begun must be inserted: a dropped one would leave a gap, while rows are
// read back by number from 1 to the count.
void* TFicheImpression::NouvelleLigne() {
  std::memset(table_, 0, static_cast<std::size_t>(tailleLigne_));
  ViderLigneImpression(table_);
  ++derniereLigne_;
  std::memcpy(table_, &derniereLigne_, 4);
  return table_;
}

void TFicheImpression::InsererLigne() { XiInserer(table_); }

void TFicheImpression::LireLigne(uint32_t ligne) { XiPositionner(table_, 1, static_cast<int32_t>(ligne)); }

// 254 tenths of a millimetre make an inch: 300 units at 600 per inch give 127, or 12.7 mm.
double TFicheImpression::LargeurTexte(const std::string& texte) {
  const platform::ReferenceImpression& ref = Rapport.Reference();
  const QFontMetricsF m(platform::PoliceImpression(Rapport.PoliceRapport(), ref), &ref);
  return m.horizontalAdvance(platform::VersQString(texte)) * 254.0 / ref.ResolutionX();
}

uint32_t TFicheImpression::NombreLignes() const {
  return table_ != nullptr ? static_cast<uint32_t>(XiNombre(table_)) : 0;
}

void TFicheImpression::AjouterLigneBlanche() {
  NouvelleLigne();
  InsererLigne();
}

// With 40 rows a page and 38 used, asking for 3 adds 2 blank rows and answers true; with 37 used
// the 3 rows fit exactly and the answer is false.
bool TFicheImpression::GarderLignesEnsemble(uint32_t n) {
  const uint32_t p = NombreLignesParPage;
  if (p == 0) return true;
  const uint32_t u = NombreLignes() % p;
  if (n + u <= p) return u == 0;
  for (uint32_t i = u; i < p; ++i) AjouterLigneBlanche();
  return true;
}

void TFicheImpression::CompleterPage() {
  const uint32_t p = NombreLignesParPage;
  if (p == 0) return;
  const uint32_t u = NombreLignes() % p;
  // A page exactly full, or an empty table, gets no padding; otherwise a whole blank page would be
  // added.
  if (u == 0) return;
  for (uint32_t i = u; i < p; ++i) AjouterLigneBlanche();
}

}  // namespace velcor::listes
