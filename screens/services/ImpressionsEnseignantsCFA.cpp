#include "screens/services/ImpressionsEnseignantsCFA.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

#include "accounting/ServiceCFA.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Calendrier.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/resources/TrisListes.h"
#include "screens/services/ColonnesProfesseursCFA.h"
#include "screens/services/SuiviHebdomadaireCFA.h"
#include "screens/services/SupervisionEcartsT3CFA.h"

namespace velcor::services {

namespace {

constexpr int32_t kNom = 30, kValeur = 15;

std::vector<int32_t> Capacites(std::initializer_list<int32_t> tete, int32_t valeurs) {
  std::vector<int32_t> c(tete);
  c.insert(c.end(), static_cast<size_t>(valeurs), kValeur);
  return c;
}

}  // namespace

int32_t ImpressionDuModeEnseignant(int32_t mode) {
  switch (mode) {
    case 11: return kImpressionBaseAnnuStat;
    case 12: return kImpressionRealiseParSemaine;
    case 13: return kImpressionTempsNonUtilise;
    case 14: return kImpressionRecapitulatifAnnuel;
    default: return 0;
  }
}

const TFormatLigneCFA& FormatLigneCFA(int32_t impression) {
  // Base: civility, first name, name, service, months, monthly quota, mode, T1, status, coefficient,
  // T2, T3, maximum T1 per week and per cycle.
  static const TFormatLigneCFA base{{13, kNom, kNom, kValeur, 10, kValeur, kNom, kValeur, kNom, 10, kValeur, kValeur,
                                     kValeur, kValeur},
                                    0};
  static const TFormatLigneCFA realise{Capacites({kNom, kValeur}, 14), 8};
  static const TFormatLigneCFA tempsNonUtilise{Capacites({kNom, kNom}, 12), 5};
  static const TFormatLigneCFA recapitulatif{Capacites({kNom, kNom}, 14), 4};
  switch (impression) {
    case kImpressionRealiseParSemaine: return realise;
    case kImpressionTempsNonUtilise: return tempsNonUtilise;
    case kImpressionRecapitulatifAnnuel: return recapitulatif;
    default: return base;
  }
}

// ---- The row table ----

namespace {

// A kept text never straddles two blocks; a row's texts (at most 16 of at most 30 characters) fit
// in one. Rows come in blocks of 512 (about 50 KB).
constexpr size_t kOctetsBloc = 64 * 1024, kLignesBloc = 512;

std::string LibelleSemaineRealise(int32_t w) {
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  if (w == 1) return platform::DateCourte(premier);
  return TMethodesCalendrier::LibelleSemaine(w, SemainesCalendairesUtilisateur(), premier);
}

}  // namespace

std::string TTextesLigneCFA::operator[](size_t i) const {
  if (i >= nombre_) return {};
  const int32_t n = nombres_[i];
  std::string texte;
  switch (genres_[i]) {
    case TChampLigneCFA::Vide: return {};
    case TChampLigneCFA::Texte: return std::string(textes_ + (n >> 8), static_cast<size_t>(n & 0xFF));
    case TChampLigneCFA::Semaine: texte = LibelleSemaineRealise(n); break;
    case TChampLigneCFA::Mois: texte = TMethodesCalendrier::NomDuMois(n, false, false); break;
    case TChampLigneCFA::Apport: texte = TexteApportSuivi(n); break;
    default: texte = TexteValeurSuivi(static_cast<ColonneSuivi>(genres_[i] - TChampLigneCFA::Valeur), n); break;
  }
  // Every field a number writes holds a value's capacity.
  if (texte.size() > static_cast<size_t>(kValeur)) texte.resize(static_cast<size_t>(kValeur));
  return texte;
}

TTableLignesCFA::TTableLignesCFA(int32_t impression) : impression_(impression), format_(&FormatLigneCFA(impression)) {}

const char* TTableLignesCFA::Garder(std::string_view texte, int32_t capacite) {
  const size_t n = std::min(texte.size(), static_cast<size_t>(std::max(capacite, 0)));
  if (blocs_.empty() || libre_ < n) {
    blocs_.push_back(std::make_unique_for_overwrite<char[]>(kOctetsBloc));
    libre_ = kOctetsBloc;
  }
  char* debut = blocs_.back().get() + (kOctetsBloc - libre_);
  std::copy_n(texte.data(), n, debut);
  libre_ -= n;
  return debut;
}

int32_t TTableLignesCFA::Ajouter(uint8_t genre, const std::vector<std::string>& textes,
                                 const std::vector<uint8_t>& rouges, int32_t dessus, int32_t dessous) {
  const size_t champs = std::min(format_->Capacites.size(), kChampsMaxCFA);
  std::array<TChampLigneCFA, kChampsMaxCFA> c{};
  // The row's texts one after the other in one kept run.
  std::string suite;
  for (size_t i = 0; i < champs && i < textes.size(); ++i) {
    const size_t n = std::min(textes[i].size(), static_cast<size_t>(format_->Capacites[i]));
    if (n == 0) continue;
    c[i].Genre = TChampLigneCFA::Texte;
    c[i].Nombre = static_cast<int32_t>(suite.size());
    c[i].Longueur = static_cast<uint16_t>(n);
    suite.append(textes[i], 0, n);
  }
  const char* debut = suite.empty() ? nullptr : Garder(suite, static_cast<int32_t>(suite.size()));
  std::array<uint8_t, kRougesMaxCFA> r{};
  std::copy_n(rouges.begin(), std::min(rouges.size(), r.size()), r.begin());
  return AjouterChamps(genre, debut, c.data(), r.data(), dessus, dessous);
}

TLigneImpressionCFA& TTableLignesCFA::Nouvelle() {
  const auto n = static_cast<size_t>(nombreLignes_);
  if (n % kLignesBloc == 0) lignes_.push_back(std::make_unique<TLigneImpressionCFA[]>(kLignesBloc));
  TLigneImpressionCFA& l = lignes_.back()[n % kLignesBloc];
  l.Numero = ++nombreLignes_;
  return l;
}

int32_t TTableLignesCFA::AjouterChamps(uint8_t genre, const char* textes, const TChampLigneCFA* champs,
                                       const uint8_t* rouges, int32_t dessus, int32_t dessous) {
  TLigneImpressionCFA& l = Nouvelle();
  l.Genre = genre;
  TTextesLigneCFA& t = l.Textes;
  t.textes_ = textes;
  t.nombre_ = static_cast<uint8_t>(std::min(format_->Capacites.size(), kChampsMaxCFA));
  if (champs != nullptr)
    for (size_t i = 0; i < t.nombre_; ++i) {
      const TChampLigneCFA& c = champs[i];
      t.genres_[i] = c.Genre == TChampLigneCFA::Valeur ? static_cast<uint8_t>(TChampLigneCFA::Valeur + c.Colonne) : c.Genre;
      t.nombres_[i] = c.Genre == TChampLigneCFA::Texte ? c.Nombre * 256 + std::min<int32_t>(c.Longueur, 0xFF) : c.Nombre;
    }
  l.Rouges.nombre_ = static_cast<uint8_t>(std::min(static_cast<size_t>(format_->NombreRouges), kRougesMaxCFA));
  if (rouges != nullptr) std::copy_n(rouges, l.Rouges.nombre_, l.Rouges.octets_.begin());
  l.LignesDessus = dessus;
  l.LignesDessous = dessous;
  return l.Numero;
}

void TTableLignesCFA::CompleterPage(int32_t lignesParPage) {
  if (lignesParPage <= 0) return;
  while (NombreLignes() % lignesParPage != 0) AjouterChamps(kLigneBlancheCFA, nullptr, nullptr, nullptr, 0, 0);
}

const TLigneImpressionCFA* TTableLignesCFA::Ligne(int32_t n) const {
  if (n < 1 || n > NombreLignes()) return nullptr;
  const auto i = static_cast<size_t>(n - 1);
  return &lignes_[i / kLignesBloc][i % kLignesBloc];
}

// ---- Scope ----

std::vector<uint32_t> EnseignantsPorteeCFA(int32_t portee, const std::vector<uint32_t>& selection) {
  std::vector<uint32_t> enseignants;
  if (TableRelationsRessources == nullptr) return enseignants;
  // The list's rows: the visible extracted teachers; every visible one for "all".
  const int32_t mode = portee == kPorteeToutCFA ? 1 : 2;
  SauverPositionRelationsRessources();
  for (int32_t rang = 1; AllerARelationDeRang(kGenreEnseignant, mode, rang); ++rang) {
    const TypeRelationRessources& r = *TableRelationsRessources;
    if (r.GenrePremiere != kGenreEnseignant || r.Visible != 1 || (mode == 2 && r.Extraite != 1)) break;
    if (r.GenreSeconde != kGenreEnseignant || r.Premiere != r.Seconde) continue;
    if (portee == kPorteeSelectionCFA && std::find(selection.begin(), selection.end(), r.Seconde) == selection.end())
      continue;
    enseignants.push_back(r.Seconde);
  }
  RestaurerPositionRelationsRessources();
  return enseignants;
}

void ParcourirEnseignantsCFA(int32_t portee, const std::vector<uint32_t>& selection, const std::function<void()>& ligne) {
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  struct Fin {
    ~Fin() {
      ecrans::TrierEnseignants(0, false, true);
      RestaurerPositionRessources();
    }
  } fin;
  ecrans::TrierEnseignants(1, false, false);
  // Every teacher's realised period ends on the day the walk started.
  const JourServiceCFA jour;
  for (uint32_t e : EnseignantsPorteeCFA(portee, selection))
    if (XiAllerA(TableRessources, e) && TableRessources->Genre == kGenreEnseignant) ligne();
}

double FacteurLargeurCFA(double largeurPage, double margeGauche, double margeDroite, int32_t sommeLargeurs) {
  if (sommeLargeurs == 0) return 1.0;
  return (largeurPage - margeGauche - margeDroite) * 10.0 / sommeLargeurs;
}

// ---- One row per teacher ----

void AjouterLigneBaseAnnuStat(TTableLignesCFA& t, bool droitOccupation) {
  // Straight from the teacher record: the statutory values, no service computation.
  std::vector<std::string> x{CiviliteRessourceCourante(), PrenomRessourceCourante(), NomCompletEnseignant(false, false)};
  if (droitOccupation) {
    const EtatListeCFA e;  // not the recapitulation: the statutory base
    x.insert(x.end(), {TexteApportEnseignantCFA(false), TexteNombreMoisEnseignantCFA(),
                       TexteQuotiteMensuelleEnseignantCFA(), TexteModeCalculHSEnseignantCFA(), TexteT1EnseignantCFA(false),
                       CelluleColonneProfesseurCFA(9, e).Texte, TexteCoefficientT2EnseignantCFA(),
                       TexteT2EnseignantCFA(false), TexteT3EnseignantCFA(false), TexteT1MaxSemaineEnseignantCFA(),
                       TexteT1MaxCycleEnseignantCFA()});
  }
  t.Ajouter(kLigneEnseignantCFA, std::move(x));
}

void AjouterLigneTempsNonUtilise(TTableLignesCFA& t) {
  CalculerServiceEnseignantCFA(true);
  // The supervision list's columns: name, first name, then the twelve values.
  std::vector<std::string> x(14);
  std::vector<uint8_t> rouges(5);
  for (int32_t rang = 1; rang <= 14; ++rang) {
    const CelluleEcartsT3CFA c = CelluleColonneEcartsT3(rang);
    x[static_cast<size_t>(rang - 1)] = c.Texte;
    if (rang >= 10) rouges[static_cast<size_t>(rang - 10)] = c.Rouge ? 1 : 0;
  }
  std::swap(x[0], x[1]);  // the row holds the first name first
  t.Ajouter(kLigneEnseignantCFA, std::move(x), std::move(rouges));
}

void AjouterLigneRecapitulatifAnnuel(TTableLignesCFA& t, bool droitOccupation, bool baseActualisee,
                                     bool recapitulatifAffiche) {
  CalculerServiceEnseignantCFA(true);
  EtatListeCFA e;
  e.Contexte = ContexteCFA::Recapitulatif;
  e.BaseActualisee = baseActualisee;
  std::vector<std::string> x{PrenomRessourceCourante(), NomCompletEnseignant(false, false)};
  x.resize(16);
  if (droitOccupation)
    for (int32_t i = 0; i < 4; ++i) x[static_cast<size_t>(2 + i)] = CelluleColonneProfesseurCFA(std::array{4, 8, 11, 12}[i], e).Texte;
  std::vector<uint8_t> rouges(4);
  if (recapitulatifAffiche) {
    for (int32_t rang = 15; rang <= 24; ++rang) {
      const CelluleProfesseurCFA c = CelluleColonneProfesseurCFA(rang, e);
      x[static_cast<size_t>(rang - 9)] = c.Texte;
      const int32_t marque = rang == 15 ? 0 : rang == 19 ? 1 : rang == 20 ? 2 : rang == 22 ? 3 : -1;
      if (marque >= 0) rouges[static_cast<size_t>(marque)] = c.Rouge ? 1 : 0;
    }
  }
  t.Ajouter(kLigneEnseignantCFA, std::move(x), std::move(rouges));
}

std::vector<int32_t> LargeursBaseAnnuStat() { return {90, 240, 240, 160, 80, 130, 120, 130, 220, 100, 130, 130, 130, 130}; }

std::vector<int32_t> LargeursTempsNonUtilise() {
  return {220, 200, 130, 130, 130, 130, 150, 130, 160, 130, 130, 130, 130, 130};
}

std::vector<int32_t> LargeursRecapitulatifAnnuel(int32_t options) {
  std::vector<int32_t> l{220, 220, 160, 130, 130, 130, 130, 130, 130, 130, 130, 130};
  if (options & kOptionRecapHSS) l.push_back(130);
  if (options & kOptionRecapHSA) l.push_back(130);
  l.push_back(130);  // A2
  if (options & kOptionRecapHC) l.push_back(130);
  return l;
}

// ---- Weekly realised hours ----

std::vector<int32_t> SemainesRealiseParSemaine(const TOptionsRealiseParSemaine& o) {
  if (o.SeulementSelection) return o.SemainesSelectionnees;
  std::vector<int32_t> s;
  for (int32_t w = 1; w <= 52; ++w) s.push_back(w);
  return s;
}

int32_t LignesParEnseignantRealise(const TOptionsRealiseParSemaine& o) {
  int32_t n = o.SeulementSelection ? static_cast<int32_t>(o.SemainesSelectionnees.size()) : 52;
  for (int32_t bit : {kSuiviTotalRealise, kSuiviTotalSelection, kSuiviTotalAnnee})
    if (o.Options & bit) ++n;
  return n;
}

TPoliceRealise AjusterPoliceRealise(int32_t taille, int32_t lignesNecessaires,
                                    const std::function<int32_t(int32_t taille)>& lignesParPage) {
  TPoliceRealise p;
  p.Taille = taille;
  p.LignesParPage = lignesParPage(taille);
  while (p.LignesParPage < lignesNecessaires && p.Taille >= 4) p.LignesParPage = lignesParPage(--p.Taille);
  p.Possible = p.LignesParPage >= 1 && p.Taille >= 4;
  return p;
}

std::vector<int32_t> ColonnesRealiseParSemaine(int32_t options, bool mensuel) {
  std::vector<int32_t> c{1, 2, 3};
  if (options & kSuiviT2Theorique) c.push_back(4);
  if (options & kSuiviT2Programme) c.push_back(5);
  if (options & kSuiviT2Realise) c.push_back(6);
  if (options & kSuiviEcartT2) c.push_back(7);
  for (int32_t x = 8; x <= 13; ++x) c.push_back(x);
  if (mensuel) c.insert(c.end(), {14, 15});
  return c;
}

int32_t LargeurColonneRealise(int32_t colonne) { return colonne == 14 ? 60 : 160; }

bool TotalA2SuiviRouge(const TypeDomaineHebdomadaire& semaines) {
  const ResultatsCFA& r = ::ServiceCFA;
  int32_t a2 = 0;
  for (int32_t w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) a2 += r.A2[static_cast<size_t>(w - 1)];
  const auto C = [](int32_t centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); };
  return a2 > C(r.T1Ajuste) + C(r.T2Ajuste) + C(r.T3Ajuste) + r.SA1 + r.SA2;
}

namespace {

constexpr std::array<ColonneSuivi, 12> kValeursSuivi{ColonneSuivi::Quotite, ColonneSuivi::T1,     ColonneSuivi::T2Th,
                                                     ColonneSuivi::T2,      ColonneSuivi::T2Realise, ColonneSuivi::EcartT2,
                                                     ColonneSuivi::T3,      ColonneSuivi::A1,     ColonneSuivi::Total1,
                                                     ColonneSuivi::HSS,     ColonneSuivi::A2,     ColonneSuivi::Total2};

}  // namespace

TPageRealise AjouterLignesRealiseParSemaine(TTableLignesCFA& t, const TOptionsRealiseParSemaine& o, int32_t lignesParPage) {
  const uint32_t enseignant = TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0;
  const TypeAffichageSuiviHebdomadaireProfesseur a = PreparerApportsSuiviHebdomadaire({enseignant});
  XiAllerA(TableRessources, enseignant);
  CalculerServiceEnseignantCFA(true);
  TPageRealise page;
  page.Mensuel = QuotiteMensuelleEnseignantCFA() > 0 && !o.SeulementSelection;
  page.Colonnes = static_cast<int32_t>(ColonnesRealiseParSemaine(o.Options, page.Mensuel).size());
  const std::string nom = NomCompletEnseignant(true, true);
  const TDateTime premierJour = ParametresDeLaBase().PremiereDate();

  TypeDomaineHebdomadaire selection;
  for (int32_t w : o.SemainesSelectionnees) selection.Inclure(w, w);

  // The week rows hold numbers, written as texts when the print reads them; the teacher's name is
  // kept once for all of them.
  const TFormatLigneCFA& format = FormatLigneCFA(t.Impression());
  const size_t champs = format.Capacites.size();
  const int32_t capaciteNom = format.Capacites[kRpsEnseignant];
  const char* nomGarde = t.Garder(nom, capaciteNom);
  std::array<TChampLigneCFA, kChampsMaxCFA> c{};
  c[kRpsEnseignant] = {TChampLigneCFA::Texte, 0, static_cast<uint16_t>(std::min<size_t>(nom.size(), capaciteNom)), 0};
  std::array<const std::array<int32_t, 52>*, kValeursSuivi.size()> tableaux{};
  for (size_t i = 1; i < kValeursSuivi.size(); ++i) tableaux[i] = TableauSuivi(kValeursSuivi[i]);
  for (int32_t w : SemainesRealiseParSemaine(o)) {
    c[kRpsLibelle] = {TChampLigneCFA::Semaine, 0, 0, w};
    // A week outside the year has no value written.
    const bool valide = w >= 1 && w <= 52;
    c[kRpsApport] = valide ? TChampLigneCFA{TChampLigneCFA::Apport, 0, 0, a.Apports[static_cast<size_t>(w - 1)]}
                           : TChampLigneCFA{};
    for (size_t i = 1; i < kValeursSuivi.size(); ++i)
      c[kRpsApport + i] = valide ? TChampLigneCFA{TChampLigneCFA::Valeur, static_cast<uint8_t>(kValeursSuivi[i]), 0,
                                                  (*tableaux[i])[static_cast<size_t>(w - 1)]}
                                 : TChampLigneCFA{};
    std::array<uint8_t, kRougesMaxCFA> rouges{};
    rouges[kRougeSemaineT1] = CelluleSuiviRouge(ColonneSuivi::T1, w, a) ? 1 : 0;
    rouges[kRougeSemaineTotal2] = CelluleSuiviRouge(ColonneSuivi::Total2, w, a) ? 1 : 0;
    int32_t dessus = 0, dessous = 0;
    c[kRpsNomMois] = c[kRpsHCM] = {};
    if (page.Mensuel) {
      int premiere = 0, scolaire = 0, calendaire = 0, derniere = 0;
      TMethodesCalendrier::MoisDeLaSemaine(w, premiere, scolaire, calendaire, derniere, premierJour);
      premiere = std::max(premiere, 1);
      derniere = std::min(derniere, 52);
      dessus = w - premiere;
      dessous = derniere - w;
      c[kRpsNomMois] = {TChampLigneCFA::Mois, 0, 0, calendaire};
      const int32_t hcm = scolaire >= 1 && scolaire <= 13 ? ::ServiceCFA.HCM[static_cast<size_t>(scolaire - 1)] : 0;
      c[kRpsHCM] = {TChampLigneCFA::Valeur, static_cast<uint8_t>(ColonneSuivi::HCM), 0, hcm};
    }
    t.AjouterChamps(kLigneEnseignantCFA, nomGarde, c.data(), rouges.data(), dessus, dessous);
  }

  for (int32_t genre : LignesTotauxSuivi(o.Options)) {
    if (o.SeulementSelection && genre != 2) continue;
    static constexpr const char* kLibelles[] = {"EcrQuotiteCFATitreLigneTotauxRealise", "SupConstS\xE9lection2",
                                                "SupConstTotal1"};
    std::vector<std::string> x;
    x.reserve(champs);
    x.push_back(nom);
    x.push_back(TraduireCle(kLibelles[genre - 1]));
    std::vector<uint8_t> rouges(8);
    const TypeDomaineHebdomadaire semaines = SemainesLigneTotauxSuivi(genre, selection);
    if (TMethodesDomaine::NombreSemaines(semaines) > 0) {
      for (ColonneSuivi c : kValeursSuivi) {
        std::string texte = TexteTotalSuivi(c, semaines, a);
        // The gap is written over a set only when its sum is above 0.
        if (c == ColonneSuivi::EcartT2 && (texte.empty() || texte[0] == '-' || texte == TCustomTime::MinutesEnTexte(0)))
          texte.clear();
        x.push_back(std::move(texte));
      }
      rouges[kRougeTotauxApport] = TotalSuiviRouge(ColonneSuivi::Quotite, semaines, a) ? 1 : 0;
      rouges[kRougeTotauxT1] = TotalSuiviRouge(ColonneSuivi::T1, semaines, a) ? 1 : 0;
      rouges[kRougeTotauxT2Reel] = TotalSuiviRouge(ColonneSuivi::T2Realise, semaines, a) ? 1 : 0;
      rouges[kRougeTotauxT3] = TotalSuiviRouge(ColonneSuivi::T3, semaines, a) ? 1 : 0;
      rouges[kRougeTotauxTotal] = TotalSuiviRouge(ColonneSuivi::Total1, semaines, a) ? 1 : 0;
      rouges[kRougeTotauxA2] = TotalA2SuiviRouge(semaines) ? 1 : 0;
      if (page.Mensuel) x.push_back(TexteHCMMoisCompletsSuivi(semaines));
    }
    t.Ajouter(kLigneTotauxCFA, std::move(x), std::move(rouges));
  }
  t.CompleterPage(lignesParPage);
  return page;
}

}  // namespace velcor::services
