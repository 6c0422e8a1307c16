/*
 * Builds the row tables behind four printed lists of teachers, along with their column widths,
 * font fitting and the choice of teachers. A walk makes each teacher the current resource record
 * and calls back; the row functions then read that record and the shared service computation and
 * append to a `TTableLignesCFA`. The table holds rows either stored at once or, for the weekly
 * print, described by one block per teacher and made when `Ligne` first reads them. Segments map
 * the continuous row numbers, starting at 1, to one or the other. Texts live in kept character
 * blocks to which the rows point, so a row must not outlive its table.
 */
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

// The leading capacities come first, then `valeurs` times 15: `Capacites({30, 15}, 14)` gives 16
// fields, a 30 followed by fifteen 15s.
std::vector<int32_t> Capacites(std::initializer_list<int32_t> tete, int32_t valeurs) {
  std::vector<int32_t> c(tete);
  c.insert(c.end(), static_cast<size_t>(valeurs), kValeur);
  return c;
}

}  // namespace

// Returns 0 for a mode that has no print here.
int32_t ImpressionDuModeEnseignant(int32_t mode) {
  switch (mode) {
    case 11: return kImpressionBaseAnnuStat;
    case 12: return kImpressionRealiseParSemaine;
    case 13: return kImpressionTempsNonUtilise;
    case 14: return kImpressionRecapitulatifAnnuel;
    default: return 0;
  }
}

// The formats are function statics, so the reference stays valid and a table can keep its address.
// The number after the capacities is how many red marks a row carries; an unknown print gets the
// base format.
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

// A field's kind as a row keeps it: the kinds of TChampLigneCFA, a value as Valeur plus its column,
// a totals row's sum as kGenreTotal plus its column.
constexpr uint8_t kGenreTotal = 0x20;

// Week 1 is labelled with the date of the base's first day instead of the usual week label.
std::string LibelleSemaineRealise(int32_t w) {
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  if (w == 1) return platform::DateCourte(premier);
  return TMethodesCalendrier::LibelleSemaine(w, SemainesCalendairesUtilisateur(), premier);
}

// A weekly totals row's cell from its sum, by the follow-up's rule.
std::string TexteTotalRealise(ColonneSuivi c, int32_t somme) {
  std::string texte = TexteSommeTotalSuivi(c, somme);
  // The gap is written over a set only when its sum is above 0.
  if (c == ColonneSuivi::EcartT2 && (texte.empty() || texte[0] == '-' || texte == TCustomTime::MinutesEnTexte(0)))
    texte.clear();
  return texte;
}

}  // namespace

// Turns a stored field into text at each read; an index beyond the row's fields gives an empty
// string.
std::string TTextesLigneCFA::operator[](size_t i) const {
  if (i >= nombre_) return {};
  const int32_t n = nombres_[i];
  std::string texte;
  switch (genres_[i]) {
    case TChampLigneCFA::Vide: return {};
    // The number packs the text's offset above its length in the low byte: 7692 = 30 * 256 + 12
    // means 12 characters from offset 30. `Ajouter`, `AjouterChamps` and `FaireLigneRealise` must
    // keep to this packing.
    case TChampLigneCFA::Texte: return std::string(textes_ + (n >> 8), static_cast<size_t>(n & 0xFF));
    case TChampLigneCFA::Semaine: texte = LibelleSemaineRealise(n); break;
    case TChampLigneCFA::Mois: texte = TMethodesCalendrier::NomDuMois(n, false, false); break;
    case TChampLigneCFA::Apport: texte = TexteApportSuivi(n); break;
    default:
      // Kinds from 0x20 up carry a totals column and lower ones a weekly value's column, so
      // `Valeur` plus a column must stay below 0x20.
      if (genres_[i] >= kGenreTotal)
        texte = TexteTotalRealise(static_cast<ColonneSuivi>(genres_[i] - kGenreTotal), n);
      else
        texte = TexteValeurSuivi(static_cast<ColonneSuivi>(genres_[i] - TChampLigneCFA::Valeur), n);
      break;
  }
  // Every field a number writes holds a value's capacity.
  if (texte.size() > static_cast<size_t>(kValeur)) texte.resize(static_cast<size_t>(kValeur));
  return texte;
}

TTableLignesCFA::TTableLignesCFA(int32_t impression) : impression_(impression), format_(&FormatLigneCFA(impression)) {}

// Copies the text, cut to its capacity, into the last block and returns its address. The blocks
// are separate allocations, so addresses already given stay valid when `blocs_` grows. No
// terminating zero is written: the caller must keep the length.
const char* TTableLignesCFA::Garder(std::string_view texte, int32_t capacite) {
  const size_t n = std::min(texte.size(), static_cast<size_t>(std::max(capacite, 0)));
  // `libre_` counts the free bytes at the end of the last block. With 10 left and a text of 30, a
  // new block is opened and those 10 stay unused.
  if (blocs_.empty() || libre_ < n) {
    blocs_.push_back(std::make_unique_for_overwrite<char[]>(kOctetsBloc));
    libre_ = kOctetsBloc;
  }
  // The used part comes first: after 40 bytes `libre_` is 65496, so the next text starts at offset
  // 40.
  char* debut = blocs_.back().get() + (kOctetsBloc - libre_);
  std::copy_n(texte.data(), n, debut);
  libre_ -= n;
  return debut;
}

int32_t TTableLignesCFA::Ajouter(uint8_t genre, const std::vector<std::string>& textes,
                                 const std::vector<uint8_t>& rouges, int32_t dessus, int32_t dessous) {
  // Texts beyond the format's fields are dropped, and fields without a text stay empty.
  const size_t champs = std::min(format_->Capacites.size(), kChampsMaxCFA);
  std::array<TChampLigneCFA, kChampsMaxCFA> c{};
  // The row's texts one after the other in one kept run.
  std::string suite;
  for (size_t i = 0; i < champs && i < textes.size(); ++i) {
    const size_t n = std::min(textes[i].size(), static_cast<size_t>(format_->Capacites[i]));
    if (n == 0) continue;
    c[i].Genre = TChampLigneCFA::Texte;
    // The offset counts from the start of `suite`, which becomes the row's text address once the
    // run is kept.
    c[i].Nombre = static_cast<int32_t>(suite.size());
    c[i].Longueur = static_cast<uint16_t>(n);
    suite.append(textes[i], 0, n);
  }
  // Each text has already been cut to its own field, so the run is kept at full length; a second
  // cut would break the offsets.
  const char* debut = suite.empty() ? nullptr : Garder(suite, static_cast<int32_t>(suite.size()));
  std::array<uint8_t, kRougesMaxCFA> r{};
  std::copy_n(rouges.begin(), std::min(rouges.size(), r.size()), r.begin());
  return AjouterChamps(genre, debut, c.data(), r.data(), dessus, dessous);
}

// Gives the next stored row. Rows live in fixed blocks that do not move, so pointers handed out by
// `Ligne` survive later additions.
TLigneImpressionCFA& TTableLignesCFA::Nouvelle() {
  const auto n = static_cast<size_t>(stockees_);
  if (n % kLignesBloc == 0) lignes_.push_back(std::make_unique<TLigneImpressionCFA[]>(kLignesBloc));
  // A negative `Bloc` marks a segment of stored rows. Consecutive stored rows extend the last one;
  // a new segment is needed only at the start or after a teacher block.
  if (segments_.empty() || segments_.back().Bloc >= 0) segments_.push_back({nombreLignes_ + 1, -1, stockees_});
  TLigneImpressionCFA& l = lignes_.back()[n % kLignesBloc];
  ++stockees_;
  // `nombreLignes_` also counts the rows of teacher blocks and `stockees_` does not, so the two
  // drift apart once a block has been added.
  l.Numero = ++nombreLignes_;
  return l;
}

// The text address is stored as it is, so it must come from `Garder` on this table. Without fields
// the row stays empty, as for a blank one.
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
      // The kind and the column share one byte, which `operator[]` takes apart again.
      t.genres_[i] = c.Genre == TChampLigneCFA::Valeur ? static_cast<uint8_t>(TChampLigneCFA::Valeur + c.Colonne) : c.Genre;
      // The length is capped at 255 because it has only the low byte of the packed number.
      t.nombres_[i] = c.Genre == TChampLigneCFA::Texte ? c.Nombre * 256 + std::min<int32_t>(c.Longueur, 0xFF) : c.Nombre;
    }
  l.Rouges.nombre_ = static_cast<uint8_t>(std::min(static_cast<size_t>(format_->NombreRouges), kRougesMaxCFA));
  // Reads as many marks as the format has, so the caller's array must hold at least that many.
  if (rouges != nullptr) std::copy_n(rouges, l.Rouges.nombre_, l.Rouges.octets_.begin());
  l.LignesDessus = dessus;
  l.LignesDessous = dessous;
  return l.Numero;
}

void TTableLignesCFA::CompleterPage(int32_t lignesParPage) {
  // Also keeps the modulo below from dividing by zero. With 45 rows and 20 per page, 15 blank rows
  // bring the table to 60; a full page gets none.
  if (lignesParPage <= 0) return;
  while (NombreLignes() % lignesParPage != 0) AjouterChamps(kLigneBlancheCFA, nullptr, nullptr, nullptr, 0, 0);
}

// Rows are numbered from 1 and any other number gives null. Although const, a read updates the
// last segment and the made rows, so one table must not be read from two threads at once.
const TLigneImpressionCFA* TTableLignesCFA::Ligne(int32_t n) const {
  if (n < 1 || n > NombreLignes()) return nullptr;
  // Pages read their rows in order: the segment of the last row read is tried first.
  size_t s = dernierSegment_;
  // The remembered segment serves if it starts at or before n and the next one, if there is one,
  // starts after n.
  if (s >= segments_.size() || segments_[s].Premiere > n || (s + 1 < segments_.size() && segments_[s + 1].Premiere <= n)) {
    // Finds the first segment starting after n; the one before it holds n. With starts 1, 61 and
    // 121, row 70 stops at index 2 and gives segment 1. The first segment starts at row 1, so the
    // index cannot fall below 0.
    const auto apres = std::upper_bound(segments_.begin(), segments_.end(), n,
                                        [](int32_t x, const TSegment& g) { return x < g.Premiere; });
    s = static_cast<size_t>(apres - segments_.begin()) - 1;
    dernierSegment_ = s;
  }
  const TSegment& g = segments_[s];
  if (g.Bloc < 0) {
    // A segment starting at row 61 with stored row 10 finds row 63 at stored row 12.
    const auto i = static_cast<size_t>(g.Stockee + (n - g.Premiere));
    return &lignes_[i / kLignesBloc][i % kLignesBloc];
  }
  const auto i = static_cast<size_t>(n - 1);
  // Made rows are filed by their number in the whole table, and a block of 512 is allocated only
  // when one of its rows is read.
  if (faites_.size() <= i / kLignesBloc) faites_.resize(i / kLignesBloc + 1);
  std::unique_ptr<TLigneImpressionCFA[]>& f = faites_[i / kLignesBloc];
  if (!f) f = std::make_unique<TLigneImpressionCFA[]>(kLignesBloc);
  TLigneImpressionCFA& l = f[i % kLignesBloc];
  // A number of 0 marks a row not made yet. Once made, it is kept and later reads return the same
  // address.
  if (l.Numero == 0) {
    FaireLigneRealise(blocsRealise_[static_cast<size_t>(g.Bloc)], n - g.Premiere, l);
    l.Numero = n;
  }
  return &l;
}

// ---- The weekly print's teacher blocks ----

namespace {

// The order is that of the printed fields from `kRpsApport` on. Weekly rows take their first value
// from the contributions instead, so a teacher block stores the columns from index 1 and shifts by
// one when reading them.
constexpr std::array<ColonneSuivi, 12> kValeursSuivi{ColonneSuivi::Quotite, ColonneSuivi::T1,     ColonneSuivi::T2Th,
                                                     ColonneSuivi::T2,      ColonneSuivi::T2Realise, ColonneSuivi::EcartT2,
                                                     ColonneSuivi::T3,      ColonneSuivi::A1,     ColonneSuivi::Total1,
                                                     ColonneSuivi::HSS,     ColonneSuivi::A2,     ColonneSuivi::Total2};
// Indexed by the totals row's kind minus 1, for kinds 1 to 3.
constexpr const char* kLibellesTotaux[] = {"EcrQuotiteCFATitreLigneTotauxRealise", "SupConstS\xE9lection2",
                                           "SupConstTotal1"};

}  // namespace

// Growing moves the blocks, so a reference from `NouveauBloc` must not be kept across this call.
// Only the filled blocks are copied; the new slots hold undefined values until the caller writes
// them.
void TTableLignesCFA::ReserverEnseignants(size_t enseignants) {
  if (enseignants <= capaciteBlocs_) return;
  auto nouveau = std::make_unique_for_overwrite<TBlocRealiseCFA[]>(enseignants);
  std::copy_n(blocsRealise_.get(), nombreBlocs_, nouveau.get());
  blocsRealise_ = std::move(nouveau);
  capaciteBlocs_ = enseignants;
}

// Computes once what teachers printed with the same options share: weeks, totals rows, labels and
// months. Only the last context is compared, which suits a run of teachers under one set of
// options. An index is returned because a reference could dangle when `contextes_` grows.
int32_t TTableLignesCFA::ContexteRealise(const TOptionsRealiseParSemaine& o) {
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  if (!contextes_.empty()) {
    const TContexteRealise& x = contextes_.back();
    if (x.Options == o.Options && x.SeulementSelection == o.SeulementSelection &&
        x.SemainesSelectionnees == o.SemainesSelectionnees && x.Premier == premier)
      return static_cast<int32_t>(contextes_.size() - 1);
  }
  TContexteRealise& x = contextes_.emplace_back();
  x.Options = o.Options;
  x.SeulementSelection = o.SeulementSelection;
  x.SemainesSelectionnees = o.SemainesSelectionnees;
  x.Premier = premier;
  x.Semaines = SemainesRealiseParSemaine(o);
  for (int32_t genre : LignesTotauxSuivi(o.Options))
    if (!o.SeulementSelection || genre == 2) x.Totaux.push_back(genre);
  for (int32_t w : o.SemainesSelectionnees) x.Selection.Inclure(w, w);
  // The column counts are kept for both cases, without and with the month columns, because that
  // depends on the teacher and not on the options.
  for (int32_t mensuel = 0; mensuel < 2; ++mensuel)
    x.Colonnes[static_cast<size_t>(mensuel)] = static_cast<int32_t>(ColonnesRealiseParSemaine(o.Options, mensuel != 0).size());
  const int32_t capacite = format_->Capacites[kRpsLibelle];
  for (size_t g = 0; g < x.Libelles.size(); ++g) {
    const std::string libelle = TraduireCle(kLibellesTotaux[g]);
    // The length is cut as `Garder` cuts the text, so that the two always agree.
    x.LongueursLibelles[g] = static_cast<uint8_t>(std::min<size_t>(libelle.size(), static_cast<size_t>(capacite)));
    x.Libelles[g] = Garder(libelle, capacite);
  }
  // The month of each week, its first and last week in the year.
  for (int32_t w = 1; w <= 52; ++w) {
    int premiere = 0, scolaire = 0, calendaire = 0, derniere = 0;
    TMethodesCalendrier::MoisDeLaSemaine(w, premiere, scolaire, calendaire, derniere, premier);
    TMoisSemaine& m = x.Mois[static_cast<size_t>(w - 1)];
    // Counts the rows of the same month above and below this week, within the year. For a month
    // from week 6 to 9, week 7 has 1 above and 2 below.
    m.Dessus = w - std::max(premiere, 1);
    m.Dessous = std::min(derniere, 52) - w;
    m.Calendaire = calendaire;
    m.Scolaire = scolaire;
  }
  return static_cast<int32_t>(contextes_.size() - 1);
}

// The week set is worked out at each call, but its mask and whole months are recomputed only when
// the set differs from the remembered one.
const TTableLignesCFA::TSemainesTotal& TTableLignesCFA::SemainesTotalContexte(int32_t contexte, int32_t genre) {
  TContexteRealise& x = contextes_[static_cast<size_t>(contexte)];
  TSemainesTotal& t = x.SemainesTotaux[static_cast<size_t>(std::clamp(genre, 1, 3) - 1)];
  const TypeDomaineHebdomadaire semaines = SemainesLigneTotauxSuivi(genre, x.Selection);
  if (!t.Fait || !(t.Semaines == semaines)) {
    t.Semaines = semaines;
    t.AvecSemaines = TMethodesDomaine::NombreSemaines(semaines) > 0;
    t.Masque = MasqueSemainesSuivi(semaines);
    t.Mois = MoisCompletsSuivi(semaines);
    t.Fait = true;
  }
  return t;
}

// Writes the name and the totals labels in one run. `b.Contexte` must already be set, and
// `FaireLigneRealise` finds the labels again by adding up the lengths in this same order.
void TTableLignesCFA::GarderNomBloc(TBlocRealiseCFA& b, std::string_view nom) {
  const TContexteRealise& x = contextes_[static_cast<size_t>(b.Contexte)];
  // The longest run is a name of 30 and three labels of 15, so 75 bytes, well within this buffer.
  std::array<char, kChampsMaxCFA * 32> suite;
  const size_t n = std::min(nom.size(), static_cast<size_t>(format_->Capacites[kRpsEnseignant]));
  std::copy_n(nom.data(), n, suite.data());
  size_t fin = n;
  for (int32_t genre : x.Totaux) {
    const auto g = static_cast<size_t>(genre - 1);
    std::copy_n(x.Libelles[g], x.LongueursLibelles[g], suite.data() + fin);
    fin += x.LongueursLibelles[g];
  }
  b.Nom = Garder(std::string_view(suite.data(), fin), static_cast<int32_t>(fin));
  b.LongueurNom = static_cast<uint8_t>(n);
}

// Lends the next slot without counting it; it joins the table only through `AjouterBloc`. Capacity
// grows to 16 and then doubles.
TBlocRealiseCFA& TTableLignesCFA::NouveauBloc() {
  if (nombreBlocs_ == capaciteBlocs_) ReserverEnseignants(std::max<size_t>(16, 2 * capaciteBlocs_));
  return blocsRealise_[nombreBlocs_];
}

// Counts the block lent by `NouveauBloc`, which must be filled first, and gives it a range of row
// numbers without making any row.
void TTableLignesCFA::AjouterBloc(int32_t lignesParPage) {
  TBlocRealiseCFA& b = blocsRealise_[nombreBlocs_];
  const TContexteRealise& x = contextes_[static_cast<size_t>(b.Contexte)];
  int32_t lignes = static_cast<int32_t>(x.Semaines.size() + x.Totaux.size());
  // Adds the blank rows that end the page. After 120 rows with 60 per page, a teacher of 55 rows
  // gets (60 - 175 % 60) % 60 = 5 more. The outer modulo turns a whole page of padding into 0.
  if (lignesParPage > 0) lignes += (lignesParPage - (nombreLignes_ + lignes) % lignesParPage) % lignesParPage;
  b.Lignes = lignes;
  // With no rows the slot is not counted and the next teacher reuses it; an empty segment would
  // share its first row with the following one.
  if (lignes == 0) return;
  segments_.push_back({nombreLignes_ + 1, static_cast<int32_t>(nombreBlocs_), 0});
  ++nombreBlocs_;
  nombreLignes_ += lignes;
}

// `rang` starts at 0 in the block: the weeks come first, then the totals rows, then the padding.
// With 52 weeks and 3 totals, ranks 0 to 51 are weeks, 52 to 54 totals and the rest blank.
void TTableLignesCFA::FaireLigneRealise(const TBlocRealiseCFA& b, int32_t rang, TLigneImpressionCFA& l) const {
  const TContexteRealise& x = contextes_[static_cast<size_t>(b.Contexte)];
  TTextesLigneCFA& t = l.Textes;
  t.nombre_ = static_cast<uint8_t>(std::min(format_->Capacites.size(), kChampsMaxCFA));
  l.Rouges.nombre_ = static_cast<uint8_t>(std::min(static_cast<size_t>(format_->NombreRouges), kRougesMaxCFA));
  const auto semaines = static_cast<int32_t>(x.Semaines.size());
  if (rang >= semaines + static_cast<int32_t>(x.Totaux.size())) {
    l.Genre = kLigneBlancheCFA;
    return;
  }
  const auto champ = [&t](int32_t i, uint8_t genre, int32_t nombre) {
    t.genres_[static_cast<size_t>(i)] = genre;
    t.nombres_[static_cast<size_t>(i)] = nombre;
  };
  t.textes_ = b.Nom;
  // The name sits at offset 0 of the run, so its packed number is simply its length.
  champ(kRpsEnseignant, TChampLigneCFA::Texte, b.LongueurNom);
  if (rang < semaines) {
    l.Genre = kLigneEnseignantCFA;
    const int32_t w = x.Semaines[static_cast<size_t>(rang)];
    champ(kRpsLibelle, TChampLigneCFA::Semaine, w);
    // A week outside the year has no value written.
    if (w < 1 || w > 52) return;
    const auto i = static_cast<size_t>(w - 1);
    champ(kRpsApport, TChampLigneCFA::Apport, b.Apports[i]);
    for (size_t k = 0; k < TBlocRealiseCFA::kValeurs; ++k)
      champ(kRpsT1 + static_cast<int32_t>(k), static_cast<uint8_t>(TChampLigneCFA::Valeur + static_cast<uint8_t>(kValeursSuivi[k + 1])),
            b.Valeurs[k][i]);
    // Bit i stands for week i + 1: week 10 is read from bit 9.
    l.Rouges.octets_[kRougeSemaineT1] = static_cast<uint8_t>((b.RougesT1 >> i) & 1);
    l.Rouges.octets_[kRougeSemaineTotal2] = static_cast<uint8_t>((b.RougesTotal2 >> i) & 1);
    if (b.Mensuel) {
      const TMoisSemaine& m = x.Mois[i];
      l.LignesDessus = m.Dessus;
      l.LignesDessous = m.Dessous;
      champ(kRpsNomMois, TChampLigneCFA::Mois, m.Calendaire);
      // A school month outside 1 to 13 has no entry in the array and shows the value 0.
      const int32_t hcm = m.Scolaire >= 1 && m.Scolaire <= 13 ? b.HCM[static_cast<size_t>(m.Scolaire - 1)] : 0;
      champ(kRpsHCM, static_cast<uint8_t>(TChampLigneCFA::Valeur + static_cast<uint8_t>(ColonneSuivi::HCM)), hcm);
    }
    return;
  }
  l.Genre = kLigneTotauxCFA;
  const auto k = static_cast<size_t>(rang - semaines);
  // The labels follow the name in the order of the totals rows.
  int32_t debut = b.LongueurNom;
  // Skips the name and the labels of the totals rows before this one. With a name of 12 and a
  // first label of 9, the second label starts at offset 21.
  for (size_t j = 0; j < k; ++j) debut += x.LongueursLibelles[static_cast<size_t>(x.Totaux[j] - 1)];
  const TBlocRealiseCFA::Total& total = b.Totaux[k];
  champ(kRpsLibelle, TChampLigneCFA::Texte, debut * 256 + x.LongueursLibelles[static_cast<size_t>(total.Genre - 1)]);
  // With no weeks to add up the row shows just its name and label. The block's sums are not filled
  // in that case and must not be read.
  if (!total.AvecSemaines) return;
  const auto somme = [&total](ColonneSuivi c) { return total.Sommes[static_cast<size_t>(c)]; };
  for (size_t j = 0; j < kValeursSuivi.size(); ++j)
    champ(kRpsApport + static_cast<int32_t>(j), static_cast<uint8_t>(kGenreTotal + static_cast<uint8_t>(kValeursSuivi[j])),
          somme(kValeursSuivi[j]));
  for (int32_t r = kRougeTotauxApport; r <= kRougeTotauxA2; ++r)
    l.Rouges.octets_[static_cast<size_t>(r)] = static_cast<uint8_t>((total.Rouges >> r) & 1);
  // A totals row writes the complementary hours of its whole months across both month columns.
  if (b.Mensuel)
    champ(kRpsNomMois, static_cast<uint8_t>(kGenreTotal + static_cast<uint8_t>(ColonneSuivi::HCM)), somme(ColonneSuivi::HCM));
}

// ---- Scope ----

std::vector<uint32_t> EnseignantsPorteeCFA(int32_t portee, const std::vector<uint32_t>& selection) {
  std::vector<uint32_t> enseignants;
  if (TableRelationsRessources == nullptr) return enseignants;
  // The list's rows: the visible extracted teachers; every visible one for "all".
  const int32_t mode = portee == kPorteeToutCFA ? 1 : 2;
  // Going to a relation by rank moves the table's position, so it is put back after the walk.
  SauverPositionRelationsRessources();
  for (int32_t rang = 1; AllerARelationDeRang(kGenreEnseignant, mode, rang); ++rang) {
    const TypeRelationRessources& r = *TableRelationsRessources;
    // The first row outside the wanted teachers is taken as the end of the list.
    if (r.GenrePremiere != kGenreEnseignant || r.Visible != 1 || (mode == 2 && r.Extraite != 1)) break;
    // Keeps the row where a teacher is related to itself, so a teacher is not listed once more for
    // its other relations.
    if (r.GenreSeconde != kGenreEnseignant || r.Premiere != r.Seconde) continue;
    if (portee == kPorteeSelectionCFA && std::find(selection.begin(), selection.end(), r.Seconde) == selection.end())
      continue;
    enseignants.push_back(r.Seconde);
  }
  RestaurerPositionRelationsRessources();
  return enseignants;
}

// Calls `ligne` with each teacher as the current resource record; the row functions take no
// teacher and depend on this. `avant` gets the number of teachers first, for example to reserve
// blocks.
void ParcourirEnseignantsCFA(int32_t portee, const std::vector<uint32_t>& selection, const std::function<void()>& ligne,
                             const std::function<void(size_t)>& avant) {
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  // Its destructor puts back the sort and the position on every way out, including an exception
  // from a callback.
  struct Fin {
    ~Fin() {
      ecrans::TrierEnseignants(0, false, true);
      RestaurerPositionRessources();
    }
  } fin;
  ecrans::TrierEnseignants(1, false, false);
  // Every teacher's realised period ends on the day the walk started.
  const JourServiceCFA jour;
  // The numbers are collected before the first callback, so a callback that moves the relations
  // table cannot disturb the walk.
  const std::vector<uint32_t> enseignants = EnseignantsPorteeCFA(portee, selection);
  if (avant) avant(enseignants.size());
  for (uint32_t e : enseignants)
    if (XiAllerA(TableRessources, e) && TableRessources->Genre == kGenreEnseignant) ligne();
}

double FacteurLargeurCFA(double largeurPage, double margeGauche, double margeDroite, int32_t sommeLargeurs) {
  // Avoids a division by zero. Otherwise a page of 210 with two margins of 10 and widths adding up
  // to 1900 gives 190 * 10 / 1900 = 1.
  if (sommeLargeurs == 0) return 1.0;
  return (largeurPage - margeGauche - margeDroite) * 10.0 / sommeLargeurs;
}

// ---- One row per teacher ----

void AjouterLigneBaseAnnuStat(TTableLignesCFA& t, bool droitOccupation) {
  // Straight from the teacher record: the statutory values, no service computation.
  std::vector<std::string> x{CiviliteRessourceCourante(), PrenomRessourceCourante(), NomCompletEnseignant(false, false)};
  // Without the right only the three name fields are passed, and `Ajouter` leaves the other eleven
  // empty.
  if (droitOccupation) {
    const EtatListeCFA e;  // not the recapitulation: the statutory base
    // These eleven texts must follow the field order of the base format, which cuts each one by
    // its position.
    x.insert(x.end(), {TexteApportEnseignantCFA(false), TexteNombreMoisEnseignantCFA(),
                       TexteQuotiteMensuelleEnseignantCFA(), TexteModeCalculHSEnseignantCFA(), TexteT1EnseignantCFA(false),
                       CelluleColonneProfesseurCFA(9, e).Texte, TexteCoefficientT2EnseignantCFA(),
                       TexteT2EnseignantCFA(false), TexteT3EnseignantCFA(false), TexteT1MaxSemaineEnseignantCFA(),
                       TexteT1MaxCycleEnseignantCFA()});
  }
  t.Ajouter(kLigneEnseignantCFA, std::move(x));
}

void AjouterLigneTempsNonUtilise(TTableLignesCFA& t) {
  // The cells are asked for by rank alone, so the current teacher's service must be computed
  // before the loop reads them.
  CalculerServiceEnseignantCFA(true);
  // The supervision list's columns: name, first name, then the twelve values.
  std::vector<std::string> x(14);
  std::vector<uint8_t> rouges(5);
  for (int32_t rang = 1; rang <= 14; ++rang) {
    const CelluleEcartsT3CFA c = CelluleColonneEcartsT3(rang);
    x[static_cast<size_t>(rang - 1)] = c.Texte;
    // Ranks 10 to 14 carry the five red marks, at positions 0 to 4.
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
  // Fixes the row at 16 fields, so those skipped below for lack of a right or an option stay empty
  // without shifting the others.
  x.resize(16);
  // Columns 4, 8, 11 and 12 of the teachers' list go into fields 2 to 5.
  if (droitOccupation)
    for (int32_t i = 0; i < 4; ++i) x[static_cast<size_t>(2 + i)] = CelluleColonneProfesseurCFA(std::array{4, 8, 11, 12}[i], e).Texte;
  std::vector<uint8_t> rouges(4);
  if (recapitulatifAffiche) {
    for (int32_t rang = 15; rang <= 24; ++rang) {
      const CelluleProfesseurCFA c = CelluleColonneProfesseurCFA(rang, e);
      // Ranks 15 to 24 fill fields 6 to 15.
      x[static_cast<size_t>(rang - 9)] = c.Texte;
      // Only four of these columns have a red mark: rank 20, for example, writes field 11 and mark
      // 2, while rank 21 has none.
      const int32_t marque = rang == 15 ? 0 : rang == 19 ? 1 : rang == 20 ? 2 : rang == 22 ? 3 : -1;
      if (marque >= 0) rouges[static_cast<size_t>(marque)] = c.Rouge ? 1 : 0;
    }
  }
  t.Ajouter(kLigneEnseignantCFA, std::move(x), std::move(rouges));
}

// One width for each of the 14 fields of the base format, in the same order.
std::vector<int32_t> LargeursBaseAnnuStat() { return {90, 240, 240, 160, 80, 130, 120, 130, 220, 100, 130, 130, 130, 130}; }

std::vector<int32_t> LargeursTempsNonUtilise() {
  return {220, 200, 130, 130, 130, 130, 150, 130, 160, 130, 130, 130, 130, 130};
}

// Gives 13 widths without options and 16 with the three of them, as many as the row has fields. An
// optional width must be added at its column's place, since the widths are matched by position.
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
  // The selected weeks are returned as given, without sorting or checking, so the row code tests
  // the range 1 to 52 itself.
  if (o.SeulementSelection) return o.SemainesSelectionnees;
  std::vector<int32_t> s;
  for (int32_t w = 1; w <= 52; ++w) s.push_back(w);
  return s;
}

// A full year with the three totals options gives 52 + 3 = 55 rows.
int32_t LignesParEnseignantRealise(const TOptionsRealiseParSemaine& o) {
  int32_t n = o.SeulementSelection ? static_cast<int32_t>(o.SemainesSelectionnees.size()) : 52;
  for (int32_t bit : {kSuiviTotalRealise, kSuiviTotalSelection, kSuiviTotalAnnee})
    if (o.Options & bit) ++n;
  return n;
}

// Lowers the size by one until the needed rows fit a page. If size 10 holds 50 rows and size 9
// holds 55, a need of 55 ends at 9.
TPoliceRealise AjusterPoliceRealise(int32_t taille, int32_t lignesNecessaires,
                                    const std::function<int32_t(int32_t taille)>& lignesParPage) {
  TPoliceRealise p;
  p.Taille = taille;
  p.LignesParPage = lignesParPage(taille);
  while (p.LignesParPage < lignesNecessaires && p.Taille >= 4) p.LignesParPage = lignesParPage(--p.Taille);
  // The search may go one step below the smallest size: ending at 3 means that size 4 was still
  // too large, and the print is reported as impossible.
  p.Possible = p.LignesParPage >= 1 && p.Taille >= 4;
  return p;
}

// Returns the columns to print in ascending order: 9 at least, 13 with the four T2 options and 15
// with the month columns.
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

bool TotalA2SuiviRouge(const SommesSuivi& sommes, const LimitesTotauxSuivi& l) {
  // Strictly above the limits: a sum equal to them is not red.
  return sommes[static_cast<size_t>(ColonneSuivi::A2)] > l.T1 + l.T2 + l.T3 + l.SA1 + l.SA2;
}

bool TotalA2SuiviRouge(const TypeDomaineHebdomadaire& semaines) {
  // Only the A2 sum is read, so empty contributions and no months are enough here.
  return TotalA2SuiviRouge(SommesTotalSuivi(semaines, {}, 0), LimitesTotauxSuiviCourantes());
}

namespace {

// A totals row's red marks as bits by RougeRealiseParSemaine.
uint8_t RougesTotalRealise(const SommesSuivi& sommes, const LimitesTotauxSuivi& limites) {
  // Mark r becomes bit r, so the marks must stay within 0 to 7 to fit the returned byte.
  uint32_t bits = 0;
  const auto marquer = [&bits](int32_t r, bool oui) { bits |= static_cast<uint32_t>(oui) << r; };
  marquer(kRougeTotauxApport, TotalSuiviRouge(ColonneSuivi::Quotite, sommes, limites));
  marquer(kRougeTotauxT1, TotalSuiviRouge(ColonneSuivi::T1, sommes, limites));
  marquer(kRougeTotauxT2Reel, TotalSuiviRouge(ColonneSuivi::T2Realise, sommes, limites));
  marquer(kRougeTotauxT3, TotalSuiviRouge(ColonneSuivi::T3, sommes, limites));
  marquer(kRougeTotauxTotal, TotalSuiviRouge(ColonneSuivi::Total1, sommes, limites));
  marquer(kRougeTotauxA2, TotalA2SuiviRouge(sommes, limites));
  return static_cast<uint8_t>(bits);
}

// The former way: every row made and kept at the fill.
void AjouterLignesRealiseUneParUne(TTableLignesCFA& t, const TOptionsRealiseParSemaine& o, int32_t lignesParPage,
                                   const TypeAffichageSuiviHebdomadaireProfesseur& a, const TPageRealise& page,
                                   const std::string& nom) {
  const TDateTime premierJour = ParametresDeLaBase().PremiereDate();
  TypeDomaineHebdomadaire selection;
  for (int32_t w : o.SemainesSelectionnees) selection.Inclure(w, w);

  const TFormatLigneCFA& format = FormatLigneCFA(t.Impression());
  const size_t champs = format.Capacites.size();
  const int32_t capaciteNom = format.Capacites[kRpsEnseignant];
  // The name is kept once and the teacher's week rows all point to it.
  const char* nomGarde = t.Garder(nom, capaciteNom);
  std::array<TChampLigneCFA, kChampsMaxCFA> c{};
  c[kRpsEnseignant] = {TChampLigneCFA::Texte, 0, static_cast<uint16_t>(std::min<size_t>(nom.size(), capaciteNom)), 0};
  std::array<const std::array<int32_t, 52>*, kValeursSuivi.size()> tableaux{};
  // Entry 0 stays null because the first value comes from `a.Apports`; the loops below therefore
  // start at 1.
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
    // `c` is reused from week to week, so the month fields are cleared before they are perhaps set
    // again.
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
    std::vector<std::string> x;
    x.reserve(champs);
    x.push_back(nom);
    x.push_back(TraduireCle(kLibellesTotaux[genre - 1]));
    std::vector<uint8_t> rouges(8);
    const TypeDomaineHebdomadaire semaines = SemainesLigneTotauxSuivi(genre, selection);
    if (TMethodesDomaine::NombreSemaines(semaines) > 0) {
      // A zero month mask leaves the months out when the month columns are not printed.
      const SommesSuivi sommes = SommesTotalSuivi(semaines, a, page.Mensuel ? MoisCompletsSuivi(semaines) : 0);
      for (ColonneSuivi c : kValeursSuivi) x.push_back(TexteTotalRealise(c, sommes[static_cast<size_t>(c)]));
      const uint8_t marques = RougesTotalRealise(sommes, LimitesTotauxSuiviCourantes());
      for (int32_t r = kRougeTotauxApport; r <= kRougeTotauxA2; ++r) rouges[static_cast<size_t>(r)] = (marques >> r) & 1;
      if (page.Mensuel) x.push_back(TexteTotalRealise(ColonneSuivi::HCM, sommes[static_cast<size_t>(ColonneSuivi::HCM)]));
    }
    t.Ajouter(kLigneTotauxCFA, std::move(x), std::move(rouges));
  }
  // Fills up the page so that the next teacher starts on a new one.
  t.CompleterPage(lignesParPage);
}

// The program's way: the teacher's computed values kept in one block, its rows made when read.
void AjouterBlocRealise(TTableLignesCFA& t, int32_t contexte, int32_t lignesParPage,
                        const TypeAffichageSuiviHebdomadaireProfesseur& a, const TPageRealise& page, std::string_view nom) {
  // The order matters: the context is set before `GarderNomBloc` and `TotauxContexte` use it, and
  // `AjouterBloc` comes last.
  TBlocRealiseCFA& b = t.NouveauBloc();
  b.Contexte = contexte;
  b.Mensuel = page.Mensuel;
  t.GarderNomBloc(b, nom);
  b.Apports = a.Apports;
  // The values are copied because the rows are made later, when the shared computation may already
  // hold another teacher.
  for (size_t k = 0; k < TBlocRealiseCFA::kValeurs; ++k) b.Valeurs[k] = *TableauSuivi(kValeursSuivi[k + 1]);
  b.HCM = ::ServiceCFA.HCM;
  b.RougesT1 = RougesSemainesSuivi(ColonneSuivi::T1, a);
  b.RougesTotal2 = RougesSemainesSuivi(ColonneSuivi::Total2, a);
  const std::vector<int32_t>& totaux = t.TotauxContexte(contexte);
  const LimitesTotauxSuivi limites = LimitesTotauxSuiviCourantes();
  for (size_t k = 0; k < totaux.size() && k < b.Totaux.size(); ++k) {
    TBlocRealiseCFA::Total& total = b.Totaux[k];
    total.Genre = static_cast<uint8_t>(totaux[k]);
    const TTableLignesCFA::TSemainesTotal& semaines = t.SemainesTotalContexte(contexte, totaux[k]);
    total.AvecSemaines = semaines.AvecSemaines;
    total.Rouges = 0;
    // The sums are left unset here; `FaireLigneRealise` stops at the same flag before reading
    // them.
    if (!total.AvecSemaines) continue;
    total.Sommes = SommesTotalSuivi(semaines.Masque, a, page.Mensuel ? semaines.Mois : 0);
    total.Rouges = RougesTotalRealise(total.Sommes, limites);
  }
  t.AjouterBloc(lignesParPage);
}

}  // namespace

TPageRealise AjouterLignesRealiseParSemaine(TTableLignesCFA& t, const TOptionsRealiseParSemaine& o, int32_t lignesParPage) {
  const uint32_t enseignant = TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0;
  // The follow-up's title for one teacher is its name as the rows show it.
  TypeAffichageSuiviHebdomadaireProfesseur a = PreparerApportsSuiviHebdomadaire({enseignant});
  // Makes the teacher current again whatever the preparation above did with the position, since
  // the computation takes no teacher.
  XiAllerA(TableRessources, enseignant);
  CalculerServiceEnseignantCFA(true);
  TPageRealise page;
  // Month columns need a monthly quota and the full year; a print of selected weeks never has
  // them.
  page.Mensuel = QuotiteMensuelleEnseignantCFA() > 0 && !o.SeulementSelection;
  const int32_t contexte = t.ContexteRealise(o);
  page.Colonnes = t.ColonnesContexte(contexte, page.Mensuel);
  // Either way adds the teacher's week rows, totals rows and page padding; the difference is
  // whether the rows are made now or when first read.
  if (o.LignesDifferees)
    AjouterBlocRealise(t, contexte, lignesParPage, a, page, a.Titre);
  else
    AjouterLignesRealiseUneParUne(t, o, lignesParPage, a, page, a.Titre);
  return page;
}

}  // namespace velcor::services
