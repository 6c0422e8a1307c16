#include "reports/lists/FicheImpression.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::listes {

std::string TexteErreurImpression;
TFicheImpression* TFicheImpression::EnImpression = nullptr;

namespace {

std::map<uint32_t, TParametresImpression>& Parametres() {
  static std::map<uint32_t, TParametresImpression> parametres;
  return parametres;
}

void MessageImpossible(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, Traduire("SupImpressionImpressionImpossible"), controls::GM_Information,
                          controls::mdbOk);
}

constexpr const char* kClesChoix[3] = {"VclQrImprimanteSelection", "VclQrImprimanteExtraction", "VclQrImprimanteTout"};

}  // namespace

int32_t LancerFicheImpression(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpression>()>& creer,
                              const std::function<void(TFicheImpression&)>& montrer) {
  if (requeteSeule) return 1;
  TexteErreurImpression.clear();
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

// ---- The choice of elements

void TChoixElements::DefinirNombreSelection(uint32_t n) {
  Nombres[0] = n;
  Donnes[0] = true;
  Actifs[0] = n != 0;
  if (n == 0 && Choix == ChoixElements::Selection)
    Choix = Disponible(ChoixElements::Extraction) ? ChoixElements::Extraction : ChoixElements::Tout;
}

void TChoixElements::DefinirNombreExtraction(uint32_t n) {
  Nombres[1] = n;
  Donnes[1] = true;
  Actifs[1] = n != 0;
  if (n == 0 && Choix == ChoixElements::Extraction)
    Choix = Disponible(ChoixElements::Tout) ? ChoixElements::Tout : ChoixElements::Selection;
  if (Choix == ChoixElements::Aucun) Choix = ChoixElements::Selection;
}

void TChoixElements::DefinirNombreTout(uint32_t n) {
  Nombres[2] = n;
  Donnes[2] = true;
  Actifs[2] = n != 0;
  if (n == 0) Choix = ChoixElements::Tout;
}

std::string TChoixElements::Legende(ChoixElements c) const {
  const auto i = static_cast<std::size_t>(c);
  if (i > 2) return {};
  std::string texte = Traduire(kClesChoix[i]);
  // Rebuilt from the key each time, so that a count given again replaces the former one.
  if (Donnes[i]) texte += " (" + std::to_string(Nombres[i]) + ")";
  return texte;
}

// ---- Cells

void DessinerTitreColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const std::string& court,
                          const std::string& long_) {
  bande.DefinirPolice(c, platform::clBlack, rapports::ElementEnsemble(rapports::fsBold));
  bande.RemplirFond(c, r, platform::clSilver, false);
  const bool tientLong = c.TextWidth(long_) <= r.Largeur() - 2 * c.TextWidth("i");
  TQRVCLBande::EcrireTexte(c, r, tientLong ? long_ : court, platform::DT_CENTER | platform::DT_VCENTER, true, ".");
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
    gauche += dixiemes;
  }
  return imprimables;
}

// ---- Stored settings

TParametresImpression* ParametresImpressionDe(uint32_t numero) {
  auto it = Parametres().find(numero);
  return it == Parametres().end() ? nullptr : &it->second;
}

TParametresImpression& ParametresImpressionPour(uint32_t numero) { return Parametres()[numero]; }

void OublierParametresImpression() { Parametres().clear(); }

// ---- The frame

TFicheImpression::TFicheImpression(uint32_t numeroImpression, int32_t tailleLigne)
    : numero_(numeroImpression), tailleLigne_(tailleLigne) {
  Rapport.CoeffHauteurLigne = 1.2;
  Rapport.LignesFixes = 1;
}

TFicheImpression::~TFicheImpression() {
  LibererTableLignesImpression();
  if (EnImpression == this) EnImpression = nullptr;
}

bool TFicheImpression::Creer() {
  FormCreate();
  return TexteErreurImpression.empty();
}

void TFicheImpression::InitialiserLesParametres() {
  Panneau.PiedAffichage = false;
  Panneau.EnteteAffichage = true;
  Panneau.A_TitrePage = Traduire(CleTitrePage());
  Panneau.A_PiedPage.clear();
  Panneau.SelectionPortrait = true;
  Panneau.ImprimerTraitSeparation = false;
}

void TFicheImpression::Montrer() {
  const TParametresImpression* stocke = numero_ != 0 ? ParametresImpressionDe(numero_) : nullptr;
  if (stocke != nullptr) {
    Panneau = stocke->Panneau;
  } else {
    Panneau = TReglagesPanneau{};
    InitialiserLesParametres();
  }
  NomEtablissement(Panneau.A_NomEtablissement);
  Choix = TChoixElements{};
  Choix.Choix = Panneau.Choix;
  DonnerNombres();
  static const std::array<uint8_t, kTailleZoneFiche> zeros{};
  LectureDesParametresOptionnels(stocke != nullptr ? stocke->Fiche.data() : zeros.data());
}

void TFicheImpression::EcritureDesParametres() {
  // Print number 0 keeps nothing.
  if (numero_ == 0) return;
  TParametresImpression& p = ParametresImpressionPour(numero_);
  p.Panneau = Panneau;
  p.Panneau.Choix = Choix.Choix;
  EcritureDesParametresOptionnels(p.Fiche.data());
}

void TFicheImpression::AppliquerReglages() {
  Rapport.TitrePage = Panneau.A_TitrePage;
  Rapport.NomDuJob = Panneau.A_TitrePage;
  Rapport.PiedPage = Panneau.A_PiedPage;
  Rapport.NomEtablissement = Panneau.A_NomEtablissement;
  Rapport.ImprimeEtablissement = !Panneau.A_NomEtablissement.empty();
  Rapport.ImprimeEnteteDePage = Panneau.EnteteAffichage;
  Rapport.ImprimePiedDePage = Panneau.PiedAffichage;
  Rapport.ImprimeDate = Panneau.DateAffichage;
  Rapport.ImprimeNumeroPage = Panneau.NumeroPageAffichage;
  Rapport.TraitsEntreLignes = Panneau.ImprimerTraitSeparation;
  Rapport.Orientation = Panneau.SelectionPortrait ? rapports::poPortrait : rapports::poLandscape;
  Rapport.Couleur = !Panneau.ImprimerNoirEtBlanc;
}

bool TFicheImpression::ClickButton(uint32_t bouton) {
  if (bouton == 3) return true;
  if (bouton != 1 && bouton != 2) return false;
  return Executer(bouton);
}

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
  ImpressionNoirEtBlanc = Panneau.ImprimerNoirEtBlanc;
  AppliquerReglages();
  Rapport.OnDefinirColonne = [this](TQRVCLReport* r, TQRVCLBande*& b) {
    b->ViderColonnes();
    if (r->PageEnPreparation != 0) DefinirColonnes(*b);
  };
  Rapport.OnLire = [this](TQRVCLReport*, uint32_t ligne) {
    XiPositionner(table_, 1, static_cast<int32_t>(ligne));
    return false;
  };
  AvantCalcul();
  Rapport.CalculerEspaceImpression();
  NombreLignesParPage = Rapport.LignesParPage;
  CreerTableLignesImpression();
  if (TesteLignesParPage() && NombreLignesParPage == 0) {
    MessageImpossible(Traduire("SupImpressionEspaceImpressionInsuffisant"));
    return false;
  }
  controls::PatienterPendant(Traduire("SupConstTraitement_en_cours...6"), [this] { RemplirLignesImpression(); });
  bool fermer = false;
  if (Rapport.PreparerImpression(NombreLignes(), true)) {
    NombrePagesPreparees = Rapport.NombrePages;
    ImprimeDepuisApercu = false;
    if (bouton != 0) fermer = Rapport.ApercuOuImprimer(bouton == 1);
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

void* TFicheImpression::NouvelleLigne() {
  std::memset(table_, 0, static_cast<std::size_t>(tailleLigne_));
  ViderLigneImpression(table_);
  ++derniereLigne_;
  std::memcpy(table_, &derniereLigne_, 4);
  return table_;
}

void TFicheImpression::InsererLigne() { XiInserer(table_); }

uint32_t TFicheImpression::NombreLignes() const {
  return table_ != nullptr ? static_cast<uint32_t>(XiNombre(table_)) : 0;
}

}  // namespace velcor::listes
