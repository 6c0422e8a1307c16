/*
 * Keeps one table of which informations a course block shows for each resource kind and in which
 * order, and copies its changes to the painter's settings in `AffichageBlocs`. Row numbers from
 * callers become pointers into the table through `LignesGenre`; a change is written through them,
 * the table is sorted again if orders moved, and `AppliquerOrdreInformations` rebuilds the
 * painter's lists. The user configuration exchanges the table as a binary block through two
 * routines that `InitialiserModuleOrdreInformations` installs. Block colour and lesson numbers
 * bypass the table: they live in the configuration's header, with a copy for the painter.
 */
#include "grid/OrdreInformations.h"

#include <algorithm>
#include <cstring>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresUtilisateur.h"
#include "grid/BlocShape.h"

bool JoursVerticaux = false;

namespace {

// Empty counts as not yet filled: `TableOrdreInformations` then puts in the defaults. Sorting,
// clearing or replacing the table makes the pointers obtained from `LignesGenre` stale.
std::vector<TEntreeOrdreInformation> tableOrdre;

// The rank is the position in `kGenresOrdreInformations`, so kind 5 ranks 3; a kind absent from
// that list ranks 4 and goes last.
void TrierOrdre() {
  auto rang = [](uint8_t genre) {
    for (int i = 0; i < 4; ++i)
      if (kGenresOrdreInformations[i] == genre) return i;
    return 4;
  };
  std::stable_sort(tableOrdre.begin(), tableOrdre.end(), [&](const auto& a, const auto& b) {
    if (a.Genre != b.Genre) return rang(a.Genre) < rang(b.Genre);
    return a.Ordre < b.Ordre;
  });
}

// The entries of the kind in order, as pointers into the table (the site left out unless active).
std::vector<TEntreeOrdreInformation*> LignesGenre(uint8_t genre, bool sitesActifs) {
  std::vector<TEntreeOrdreInformation*> lignes;
  for (auto& e : tableOrdre)
    if (e.Genre == genre && (sitesActifs || e.Information != kInformationSite)) lignes.push_back(&e);
  std::stable_sort(lignes.begin(), lignes.end(), [](auto* a, auto* b) { return a->Ordre < b->Ordre; });
  return lignes;
}

// Rows are those the user sees, so the two orders exchanged need not be consecutive. With the
// teachers' defaults and sites inactive, row 4 is the weighting (order 5) and row 3 the room
// (order 3): moving row 4 up gives the weighting 3 and the room 5, while the hidden site entry
// keeps 4.
bool Echanger(uint8_t genre, int32_t ligne, int32_t voisine, bool sitesActifs) {
  auto lignes = LignesGenre(genre, sitesActifs);
  if (ligne < 1 || voisine < 1 || ligne > static_cast<int32_t>(lignes.size()) ||
      voisine > static_cast<int32_t>(lignes.size()))
    return false;
  TEntreeOrdreInformation* e = lignes[static_cast<size_t>(ligne - 1)];
  TEntreeOrdreInformation* v = lignes[static_cast<size_t>(voisine - 1)];
  // In three steps, as the unique index on (kind, order) of the stored table wants it.
  const int32_t ancienE = e->Ordre, ancienV = v->Ordre;
  v->Ordre = 0;
  e->Ordre = ancienV;
  v->Ordre = ancienE;
  // Sort only once both orders are written: `e` and `v` point into the table, and after the sort
  // they may designate other entries.
  TrierOrdre();
  AppliquerOrdreInformations();
  return true;
}

void EcrireInt32(std::string& s, int32_t v) {
  char o[4];
  std::memcpy(o, &v, 4);
  s.append(o, 4);
}

// Does not check the length: the caller must ensure that 4 bytes exist from `pos`.
int32_t LireInt32(const std::string& s, size_t pos) {
  int32_t v = 0;
  std::memcpy(&v, s.data() + pos, 4);
  return v;
}

}  // namespace

std::vector<TEntreeOrdreInformation>& TableOrdreInformations() {
  if (tableOrdre.empty()) OrdreInformationsParDefaut();
  return tableOrdre;
}

// The kinds are added in rank order with orders rising from 1, so the table needs no sort. The
// teachers' list omits the teacher information and the rooms' list the room; the site entry gets
// order 4 for teachers and rooms, 5 for the two other kinds.
void OrdreInformationsParDefaut() {
  static constexpr uint8_t kEnseignants[] = {0, 2, 3, 7, 4, 5, 6};
  static constexpr uint8_t kGroupes[] = {2, 0, 1, 3, 7, 4, 5, 6};
  static constexpr uint8_t kSalles[] = {0, 1, 2, 7, 4, 5, 6};
  tableOrdre.clear();
  auto ajouter = [](uint8_t genre, const uint8_t* infos, size_t n) {
    for (size_t i = 0; i < n; ++i)
      tableOrdre.push_back(TEntreeOrdreInformation{genre, infos[i], true, static_cast<int32_t>(i + 1)});
  };
  ajouter(0, kEnseignants, std::size(kEnseignants));
  ajouter(1, kGroupes, std::size(kGroupes));
  ajouter(2, kGroupes, std::size(kGroupes));
  ajouter(5, kSalles, std::size(kSalles));
  AppliquerOrdreInformations();
}

// Returns copies, which stay valid when the table is later sorted or replaced.
std::vector<TEntreeOrdreInformation> EntreesDuGenre(uint8_t genre, bool sitesActifs) {
  TableOrdreInformations();
  std::vector<TEntreeOrdreInformation> r;
  for (auto* e : LignesGenre(genre, sitesActifs)) r.push_back(*e);
  return r;
}

// The accented letters are single bytes, not UTF-8 sequences. A hexadecimal escape absorbs every
// hexadecimal digit after it, so a key where one of the letters a to f follows the escape would
// have to be split into two literals.
std::string CleInformation(uint8_t information, uint8_t genre) {
  switch (information) {
    case kInformationMatiere: return "SupConstMati\xE8re2";
    case kInformationEnseignant: return "SupConstProfesseur1";
    case kInformationGroupes: return genre == 2 ? "SupConstTd/option4" : "SupConstDiplomeTDOption";
    case kInformationSalle: return "SupConstSalle1";
    case kInformationPonderation: return "SupConstPond\xE9ration2";
    case kInformationMemo: return "SupConstM\xE9mo2";
    case kInformationTypologie: return "SupConstTypologie1";
    case kInformationSite: return "SupConstSite1";
    default: return {};
  }
}

bool PremiereLigneFixe(uint8_t genre) { return genre == 1 || genre == 2; }

void BasculerInformationAffichee(uint8_t genre, int32_t ligne, bool sitesActifs) {
  TableOrdreInformations();
  auto lignes = LignesGenre(genre, sitesActifs);
  if (ligne < 1 || ligne > static_cast<int32_t>(lignes.size())) return;
  // The pointer writes straight into the table; orders are unchanged, so only the painter has to
  // be told.
  lignes[static_cast<size_t>(ligne - 1)]->Affichee = !lignes[static_cast<size_t>(ligne - 1)]->Affichee;
  AppliquerOrdreInformations();
}

bool PeutMonter(uint8_t genre, int32_t ligne, bool sitesActifs) {
  const int32_t n = static_cast<int32_t>(EntreesDuGenre(genre, sitesActifs).size());
  if (ligne < 1 || ligne > n) return false;
  // Row 2 may not go up either, since that would push the fixed row 1 down.
  if (PremiereLigneFixe(genre)) return ligne > 2;
  return ligne > 1;
}

bool PeutDescendre(uint8_t genre, int32_t ligne, bool sitesActifs) {
  const int32_t n = static_cast<int32_t>(EntreesDuGenre(genre, sitesActifs).size());
  if (ligne < 1 || ligne >= n) return false;
  return !(PremiereLigneFixe(genre) && ligne == 1);
}

bool MonterInformation(uint8_t genre, int32_t ligne, bool sitesActifs) {
  if (!PeutMonter(genre, ligne, sitesActifs)) return false;
  return Echanger(genre, ligne, ligne - 1, sitesActifs);
}

bool DescendreInformation(uint8_t genre, int32_t ligne, bool sitesActifs) {
  if (!PeutDescendre(genre, ligne, sitesActifs)) return false;
  return Echanger(genre, ligne, ligne + 1, sitesActifs);
}

// Reads the table directly, without `TableOrdreInformations`, because the defaults end by calling
// this function. Kinds 3 and 4 receive the teachers' list. The site entry is included whether or
// not sites are active.
void AppliquerOrdreInformations() {
  // The painter's drawing kinds: 0 teachers (and every other kind), 1 groupings, 2 classes, 5 rooms.
  for (uint8_t k = 0; k < 6; ++k) {
    const uint8_t genre = (k == 1 || k == 2 || k == 5) ? k : 0;
    std::vector<uint8_t> infos;
    for (auto* e : LignesGenre(genre, true))
      if (e->Affichee) infos.push_back(e->Information);
    AffichageBlocs.Informations[k] = std::move(infos);
  }
}

// The length is 8 + 8 × count bytes: the 30 default entries give 248. Integers are written in the
// machine's own byte order, and `LireInt32` reads them back the same way.
std::string EcrireBlocOrdreInformations() {
  TableOrdreInformations();
  std::string s;
  EcrireInt32(s, static_cast<int32_t>(tableOrdre.size()));
  EcrireInt32(s, 8);
  for (const auto& e : tableOrdre) {
    s.push_back(static_cast<char>(e.Genre));
    s.push_back(static_cast<char>(e.Information));
    s.push_back(static_cast<char>(e.Affichee ? 1 : 0));
    s.push_back('\0');
    EcrireInt32(s, e.Ordre);
  }
  return s;
}

bool LireBlocOrdreInformations(const std::string& bloc) {
  if (bloc.empty()) {
    OrdreInformationsParDefaut();
    return true;
  }
  auto refuser = [] {
    OrdreInformationsParDefaut();
    return false;
  };
  // Both header integers must be present before `LireInt32` reads them.
  if (bloc.size() < 8) return refuser();
  const int32_t nombre = LireInt32(bloc, 0), taille = LireInt32(bloc, 4);
  // The count is bounded before it is converted and multiplied, and the exact length then
  // guarantees that each entry read below lies inside the block.
  if (nombre < 0 || nombre > 64 || taille != 8 || bloc.size() != 8 + static_cast<size_t>(nombre) * 8) return refuser();
  std::vector<TEntreeOrdreInformation> lus;
  for (int32_t i = 0; i < nombre; ++i) {
    const size_t p = 8 + static_cast<size_t>(i) * 8;
    TEntreeOrdreInformation e;
    e.Genre = static_cast<uint8_t>(bloc[p]);
    e.Information = static_cast<uint8_t>(bloc[p + 1]);
    e.Affichee = bloc[p + 2] != 0;
    e.Ordre = LireInt32(bloc, p + 4);
    if (std::find(std::begin(kGenresOrdreInformations), std::end(kGenresOrdreInformations), e.Genre) ==
            std::end(kGenresOrdreInformations) ||
        e.Information > 7 || e.Ordre < 1)
      return refuser();
    // Within a kind, an information or an order may appear only once; gaps between orders are
    // accepted.
    for (const auto& autre : lus)
      if (autre.Genre == e.Genre && (autre.Information == e.Information || autre.Ordre == e.Ordre)) return refuser();
    lus.push_back(e);
  }
  // Entries are gathered apart and replace the table only once all are valid. The sort is needed
  // because the block's own sequence is not checked.
  tableOrdre = std::move(lus);
  TrierOrdre();
  AppliquerOrdreInformations();
  return true;
}

uint8_t LireCouleurCours(bool sitesActifs) {
  // The configuration's header keeps the choice; the painter's copy follows it.
  const uint8_t c = ChoixCouleurCours();
  AffichageBlocs.Couleur = c;
  // Only the answer falls back to 0: the configuration and the painter keep 2, so the choice
  // returns when sites become active again.
  return c == 2 && !sitesActifs ? 0 : c;
}

void FixerCouleurCours(uint8_t couleur) {
  if (couleur > 2) return;
  AffichageBlocs.Couleur = couleur;
  SetChoixCouleurCours(couleur);
}

// The configuration's header keeps the lesson number choice; the painter's copy follows it.
constexpr int32_t kOffsetNumeroOrdreSeance = 60;

bool NumeroOrdreSeance() { return AffichageBlocs.NumerosSeances; }

void FixerNumeroOrdreSeance(bool numeros) {
  // Compared before the header is overwritten below; otherwise no change would ever be seen and
  // the configuration would not be marked modified.
  const bool change = ChampEnteteConfiguration(kOffsetNumeroOrdreSeance) != (numeros ? 1 : 0);
  AffichageBlocs.NumerosSeances = numeros;
  FixerChampEnteteConfiguration(kOffsetNumeroOrdreSeance, numeros ? 1 : 0);
  // The choice lives in the user configuration, which is written again only when marked modified.
  if (change) ParametresUtilisateur().SetModifie(true);
}

void InitialiserModuleOrdreInformations() {
  OrdreInformationsParDefaut();
  // The lesson number flag is taken from the header first, so it reaches the painter even when the
  // order block is refused.
  OrdreInformationsConfiguration.Prendre = [](const std::string& bloc) {
    AffichageBlocs.NumerosSeances = ChampEnteteConfiguration(kOffsetNumeroOrdreSeance) != 0;
    return LireBlocOrdreInformations(bloc);
  };
  OrdreInformationsConfiguration.Donner = [] { return EcrireBlocOrdreInformations(); };
}

void FinaliserModuleOrdreInformations() {
  OrdreInformationsConfiguration.Prendre = nullptr;
  OrdreInformationsConfiguration.Donner = nullptr;
}
