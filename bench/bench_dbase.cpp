// The dBASE writer and the text importer against plain code doing the same work in the same run.
// - 100,000 records of a 66-field table (the sibling product's courses: 14 fields, then a one-digit
//   field for each of the 52 weeks) written through the typed field writers, each field's number
//   found by its name once before the walk, against the same record bytes built by hand (numbers by
//   std::to_chars) and written through a buffered file; the two files are checked identical first.
// - 50 MB of separated text (8 fields a line) read by the importer with a routine per column, against
//   the same file read in blocks, cut at line feeds and separators into reused strings.
// Each benchmark takes both in turns (blocks of a whole pass each), so that both meet the same load
// of a shared machine; `cout_relatif` is the component's time over the baseline's over the run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/DBase.h"
#include "exchange/VclImportExport.h"

namespace {

namespace fs = std::filesystem;
using namespace velcor::echange;

constexpr int kEnregistrements = 100000;
constexpr int kSemaines = 52;

struct ChampCours {
  const char* nom;
  GenreChampDBase genre;
  uint8_t longueur;
};
// Both writers depend on this order and these widths: one addresses the fields by position, the
// other repeats the widths by hand. The widths add up to 145, so a record takes 1 + 145 + 52 = 198
// bytes.
constexpr ChampCours kChamps[] = {
    {"IDENT", GCD_Numerique, 6},       {"STATUT", GCD_Caractere, 20},   {"ETAT", GCD_Caractere, 10},
    {"PLACEMN", GCD_Numerique, 10},    {"DUREEMN", GCD_Numerique, 10},  {"PLACE", GCD_Numerique, 10},
    {"DUREE", GCD_Numerique, 10},      {"PERIODE", GCD_Caractere, 15},  {"MATIERE", GCD_Numerique, 6},
    {"DISCIPLINE", GCD_Numerique, 6},  {"MODEREPART", GCD_Caractere, 15}, {"PARENTE", GCD_Caractere, 15},
    {"COURSPERE", GCD_Numerique, 6},   {"PONDERAT", GCD_Numerique, 6},
};

// The process number keeps concurrent runs apart. Both benchmarks use the same folder, and
// creating it when it already exists does no harm.
fs::path Dossier() {
  const fs::path d = fs::temp_directory_path() / ("velcor-bench-dbase-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

std::vector<std::string> NomsSemaines() {
  std::vector<std::string> noms;
  for (int s = 1; s <= kSemaines; ++s) noms.push_back("D_" + std::to_string(s));
  return noms;
}

// The values of record i.
int32_t Nombre(int i, int champ) { return (i * (champ + 7)) % 100000; }
const char* Etat(int i) { return i % 3 == 0 ? "Pose" : "Impose"; }
// A single digit, since the week fields are one character wide: record 1 has 1 in weeks 2, 5, 8
// and so on.
int Semaine(int i, int s) { return (i + s) % 3 == 0 ? 1 : 0; }

// Fields are declared first, then looked up, then written by a routine called for each record, and
// the table is released last. The values must match those of EcrireParLaBase one for one, or the
// comparison of the two files fails.
void EcrireParLeComposant(const std::string& fichier, const std::vector<std::string>& semaines) {
  TypeTableDBase t;
  InitialiserTableDBase(fichier, t);
  for (const ChampCours& c : kChamps) AjouterChampDBase(c.nom, c.genre, c.longueur, 0, t);
  for (const std::string& s : semaines) AjouterChampDBase(s, GCD_Numerique, 1, 0, t);
  // Each field's number found by its name once, as a record routine does before its walk.
  std::vector<uint32_t> champs;
  std::string lu;
  for (const ChampCours& c : kChamps) champs.push_back(AccederChampDBase(t, c.nom, false, lu));
  for (const std::string& s : semaines) champs.push_back(AccederChampDBase(t, s, false, lu));
  // The routine returns true to end the table: at number 100,001 it stops before writing any
  // field, which leaves records 1 to 100,000.
  EcrireTableDBase(t, nullptr, [&champs](TypeTableDBase& table) {
    const int i = static_cast<int>(table.NumeroEnregistrement);
    if (i > kEnregistrements) return true;
    const uint32_t* c = champs.data();
    EcrireNombreChampDBase(table, c[0], i);
    EcrireChaineChampDBase(table, c[1], "Enseignement");
    EcrireChaineChampDBase(table, c[2], Etat(i));
    EcrireNombreChampDBase(table, c[3], Nombre(i, 3));
    EcrireNombreChampDBase(table, c[4], Nombre(i, 4));
    EcrireNombreChampDBase(table, c[5], Nombre(i, 5));
    EcrireNombreChampDBase(table, c[6], Nombre(i, 6));
    EcrireChaineChampDBase(table, c[7], "SemaineAB");
    EcrireNombreChampDBase(table, c[8], Nombre(i, 8));
    EcrireNombreChampDBase(table, c[9], 0);
    EcrireChaineChampDBase(table, c[10], "");
    EcrireChaineChampDBase(table, c[11], "");
    EcrireNombreChampDBase(table, c[12], i);
    EcrireNombreChampDBase(table, c[13], Nombre(i, 13));
    // The 14 course fields occupy positions 0 to 13, so week 1 is at 14 and week 52 at 65.
    for (int s = 1; s <= kSemaines; ++s) EcrireNombreChampDBase(table, c[13 + s], Semaine(i, s));
    return false;
  }, nullptr);
  LibererTableDBase(t);
}

// The same bytes by hand.
void PlacerNombre(char*& p, int longueur, int64_t v) {
  // 24 characters hold any 64-bit integer with its sign. No terminator is written, so the length
  // comes from the returned pointer.
  char texte[24];
  const auto r = std::to_chars(texte, texte + sizeof texte, v);
  const int n = static_cast<int>(r.ptr - texte);
  // Numbers are aligned right and the padding is left to the caller, who must have filled the
  // record with spaces: 42 in a width of 6 skips four bytes. The value must not have more digits
  // than the width.
  std::memcpy(p + longueur - n, texte, static_cast<size_t>(n));
  p += longueur;
}
// Text is aligned left, without its terminator; the rest of the field keeps the spaces already
// there.
void PlacerTexte(char*& p, int longueur, const char* t) {
  std::memcpy(p, t, std::strlen(t));
  p += longueur;
}

// The header goes out first without the record count, then again over itself once the records are
// written. Every byte must equal the component's, since the benchmark refuses to run on differing
// files.
void EcrireParLaBase(const std::string& fichier) {
  std::FILE* f = std::fopen(fichier.c_str(), "w+b");
  // The extra byte is the deletion mark that opens each dBASE record.
  int longueur = 1 + kSemaines;
  for (const ChampCours& c : kChamps) longueur += c.longueur;
  unsigned char entete[32] = {0x03, 0x5F, 0x04, 0x1C};
  // 32 bytes of header, 32 for each of the 66 field descriptors and 2 closing bytes make 2,146,
  // stored low byte first as 0x62, 0x08.
  const int tailleEntete = 34 + 32 * (14 + kSemaines);
  entete[8] = static_cast<unsigned char>(tailleEntete);
  entete[9] = static_cast<unsigned char>(tailleEntete >> 8);
  entete[10] = static_cast<unsigned char>(longueur);
  entete[11] = static_cast<unsigned char>(longueur >> 8);
  std::fwrite(entete, 1, 32, f);
  const auto descripteur = [f](const char* nom, char lettre, int l) {
    unsigned char d[32] = {};
    // The names have at most 10 characters, so the zeroed descriptor leaves at least one zero
    // before the type letter at offset 11.
    std::memcpy(d, nom, std::strlen(nom));
    d[11] = static_cast<unsigned char>(lettre);
    d[16] = static_cast<unsigned char>(l);
    std::fwrite(d, 1, 32, f);
  };
  for (const ChampCours& c : kChamps) descripteur(c.nom, c.genre == GCD_Numerique ? 'N' : 'C', c.longueur);
  for (int s = 1; s <= kSemaines; ++s) descripteur(("D_" + std::to_string(s)).c_str(), 'N', 1);
  // The length is given explicitly because the second byte is a zero, which a string function
  // would take for the end.
  std::fwrite("\x0D\x00", 1, 2, f);
  std::vector<char> enregistrement(static_cast<size_t>(longueur));
  for (int i = 1; i <= kEnregistrements; ++i) {
    // Done for every record: the spaces pad the fields, mark the record as not deleted and erase
    // the digits of the previous one.
    std::memset(enregistrement.data(), ' ', enregistrement.size());
    char* p = enregistrement.data() + 1;
    PlacerNombre(p, 6, i);
    PlacerTexte(p, 20, "Enseignement");
    PlacerTexte(p, 10, Etat(i));
    for (int c = 3; c <= 6; ++c) PlacerNombre(p, 10, Nombre(i, c));
    PlacerTexte(p, 15, "SemaineAB");
    PlacerNombre(p, 6, Nombre(i, 8));
    PlacerNombre(p, 6, 0);
    // Steps over the two empty text fields of 15 characters, which stay blank.
    p += 30;
    PlacerNombre(p, 6, i);
    PlacerNombre(p, 6, Nombre(i, 13));
    for (int s = 1; s <= kSemaines; ++s) *p++ = static_cast<char>('0' + Semaine(i, s));
    std::fwrite(enregistrement.data(), 1, enregistrement.size(), f);
  }
  std::fputc(0x1A, f);
  std::fseek(f, 0, SEEK_SET);
  // The count is stored low byte first: 100,000 is 0x0186A0, giving A0, 86, 01. The fourth byte
  // stays zero from the initialisation.
  entete[4] = kEnregistrements & 0xFF;
  entete[5] = (kEnregistrements >> 8) & 0xFF;
  entete[6] = (kEnregistrements >> 16) & 0xFF;
  std::fwrite(entete, 1, 32, f);
  std::fclose(f);
}

std::string Lire(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

template <class FNous, class FBase>
void EnAlternance(benchmark::State& etat, FNous nous, FBase base, int64_t octets) {
  using Horloge = std::chrono::steady_clock;
  double tempsNous = 0, tempsBase = 0;
  for (auto _ : etat) {
    const auto debut = Horloge::now();
    nous();
    const auto milieu = Horloge::now();
    base();
    const auto fin = Horloge::now();
    // Only the component's time is reported as the iteration's; the baseline's goes into the ratio
    // alone. The ratio divides the summed times, so long passes weigh more than they would in an
    // average of ratios.
    const double bloc = std::chrono::duration<double>(milieu - debut).count();
    tempsNous += bloc;
    tempsBase += std::chrono::duration<double>(fin - milieu).count();
    etat.SetIterationTime(bloc);
  }
  etat.counters["cout_relatif"] = tempsBase > 0 ? tempsNous / tempsBase : 0;
  etat.SetBytesProcessed(etat.iterations() * octets);
}

void BM_EcritureDBaseCoursContreBase(benchmark::State& etat) {
  const fs::path d = Dossier();
  const std::string nous = (d / "nous.dbf").string();
  const std::string base = (d / "base.dbf").string();
  const std::vector<std::string> semaines = NomsSemaines();
  EcrireParLeComposant(nous, semaines);
  EcrireParLaBase(base);
  // Checked before any timing, because a ratio between writers of different bytes would mean
  // nothing.
  if (Lire(nous) != Lire(base)) {
    etat.SkipWithError("the two tables differ");
    return;
  }
  const int64_t taille = static_cast<int64_t>(fs::file_size(base));
  EnAlternance(etat, [&] { EcrireParLeComposant(nous, semaines); }, [&] { EcrireParLaBase(base); }, taille);
  fs::remove_all(d);
}
// Manual time makes the benchmark use the value set in EnAlternance, so the two seconds count the
// component's passes and the baseline's come on top.
BENCHMARK(BM_EcritureDBaseCoursContreBase)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int64_t kTailleTexte = 50 << 20;

void EcrireTexte(const std::string& fichier) {
  std::string texte;
  texte.reserve(kTailleTexte + 200);
  // The size is tested before a line is added, so the text ends slightly past 50 MB; the 200 spare
  // bytes reserved cover that last line. In the literal, the escape \xE9 ends at the m, which is
  // not a hexadecimal digit; a letter from a to f there would be absorbed into it.
  for (int i = 0; static_cast<int64_t>(texte.size()) < kTailleTexte; ++i)
    texte += "MAT" + std::to_string(i) + ";Math\xE9matiques " + std::to_string(i % 97) + ";" +
             std::to_string(i * 7 % 1000) + ";12,5;01/09/2005;;Salle " + std::to_string(i % 40) + ";fin\r\n";
  std::ofstream(fichier, std::ios::binary) << texte;
}

int64_t LireParLeComposant(const std::string& fichier) {
  TOrzFichierImport import;
  import.FixerNomFichier(fichier);
  import.FixerSeparateur(";");
  import.FixerVisualisation(0);
  int64_t total = 0;
  // Eight columns for the eight fields of a line, the empty sixth included. Each routine adds its
  // text's length to the same total, the figure compared with the baseline's.
  for (int c = 1; c <= 8; ++c)
    import.AjouterColonne("C", kGenreTexte, 0, 0,
                          [&total](TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t, bool&,
                                   std::string& texte, bool&) { total += static_cast<int64_t>(texte.size()); });
  import.ImporterFichier(0);
  return total;
}

int64_t LireParLaBase(const std::string& fichier) {
  std::FILE* f = std::fopen(fichier.c_str(), "rb");
  std::vector<char> bloc(1 << 16);
  std::string ligne, champ;
  int64_t total = 0;
  // Cuts one line, without its line feed, into fields. An empty field counts for zero, and the
  // piece after the last separator is still taken: a;;b gives a, an empty field and b.
  const auto couper = [&] {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    size_t p = 0;
    for (;;) {
      const size_t s = ligne.find(';', p);
      champ.assign(ligne, p, s == std::string::npos ? std::string::npos : s - p);
      total += static_cast<int64_t>(champ.size());
      if (s == std::string::npos) break;
      p = s + 1;
    }
  };
  size_t lus;
  while ((lus = std::fread(bloc.data(), 1, bloc.size(), f)) > 0) {
    const char* p = bloc.data();
    const char* fin = p + lus;
    while (p < fin) {
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fin - p)));
      // The block ends inside a line: its start is kept in ligne and completed by the next block,
      // so a line may span any number of blocks.
      if (lf == nullptr) {
        ligne.append(p, fin);
        break;
      }
      ligne.append(p, lf);
      couper();
      ligne.clear();
      p = lf + 1;
    }
  }
  // Takes a last line that has no line feed; the text written here ends with one, so nothing is
  // left over.
  if (!ligne.empty()) couper();
  std::fclose(f);
  return total;
}

void BM_LectureTexteContreBase(benchmark::State& etat) {
  const fs::path d = Dossier();
  const std::string fichier = (d / "texte.txt").string();
  EcrireTexte(fichier);
  // The totals of field bytes must agree, which would reveal a lost field or a carriage return
  // kept by one side.
  if (LireParLeComposant(fichier) != LireParLaBase(fichier)) {
    etat.SkipWithError("the two reads differ");
    return;
  }
  EnAlternance(etat, [&] { benchmark::DoNotOptimize(LireParLeComposant(fichier)); },
               [&] { benchmark::DoNotOptimize(LireParLaBase(fichier)); }, static_cast<int64_t>(fs::file_size(fichier)));
  fs::remove_all(d);
}
BENCHMARK(BM_LectureTexteContreBase)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
