/*
 * Builds a dBASE table in memory and on disk: the header, field descriptors and record buffer are
 * kept as raw bytes that go to the file unchanged. InitialiserTableDBase comes first, then
 * AjouterChampDBase for each field, then EcrireTableDBase, which creates the file and calls the
 * caller's record routine until it answers true. That routine fills the shared buffer through the
 * field writers, which find a field by name or 1-based number and format the value in place. The
 * record count is kept in the header bytes and reaches the file in a second pass over the header.
 */
#include "exchange/DBase.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Flux.h"

namespace velcor::echange {

namespace {

using velcor::platform::TFileStream;

constexpr uint8_t kBlanc = 0x20;
constexpr int kDebutNom = 0;
constexpr int kLettre = 11;
constexpr int kLongueur = 16;
constexpr int kDecimales = 17;

// The two crossings between Windows-1252 and code page 850, byte by byte; a character the other
// code page lacks becomes "?".
struct TablesOem {
  std::array<uint8_t, 256> versOem{};
  std::array<uint8_t, 256> depuisOem{};
};

// Bytes below 0x80 map to themselves and the upper half starts as "?", so a converter that cannot
// be opened, or a character it refuses, leaves "?" rather than an undefined byte.
void RemplirTable(std::array<uint8_t, 256>& table, const char* vers, const char* depuis) {
  for (int i = 0; i < 256; ++i) table[i] = i < 0x80 ? static_cast<uint8_t>(i) : '?';
  iconv_t cd = iconv_open(vers, depuis);
  if (cd == reinterpret_cast<iconv_t>(-1)) return;
  for (int i = 0x80; i < 256; ++i) {
    char entree = static_cast<char>(i);
    char sortie[8];
    char* pe = &entree;
    char* ps = sortie;
    size_t ne = 1;
    size_t ns = sizeof sortie;
    // Puts the converter back in its initial state, so a byte that failed has no effect on the
    // next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A result of more than one byte is refused too: field widths are counted in bytes, so each
    // character must stay one byte long.
    if (iconv(cd, &pe, &ne, &ps, &ns) != static_cast<size_t>(-1) && ps - sortie == 1)
      table[i] = static_cast<uint8_t>(sortie[0]);
  }
  iconv_close(cd);
}

// The tables are built once, on first use, and shared by all later calls; the initialisation of a
// local static is also thread-safe.
const TablesOem& Oem() {
  static const TablesOem tables = [] {
    TablesOem t;
    RemplirTable(t.versOem, "CP850", "CP1252");
    RemplirTable(t.depuisOem, "CP1252", "CP850");
    return t;
  }();
  return tables;
}

void Ecrire16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Ecrire32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Lire16(const uint8_t* p) { return p[0] | (uint32_t{p[1]} << 8); }
uint32_t Lire32(const uint8_t* p) {
  return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint32_t LongueurEntete(const TypeTableDBase& t) { return Lire16(&t.Entete[8]); }
uint32_t LongueurEnregistrement(const TypeTableDBase& t) { return Lire16(&t.Entete[10]); }

size_t LongueurNom(const TypeChampDBase& c) {
  size_t n = 0;
  while (n < kLongueurNomChampDBase && c.Descripteur[kDebutNom + n] != 0) ++n;
  return n;
}

// Names are at most 10 characters: compared in place, without a call.
inline bool MemeNom(const TypeChampDBase& c, std::string_view nom) {
  // The comparison is exact, case included. Since AjouterChampDBase cuts names to 10 characters, a
  // longer name never matches, even if the field was declared with it.
  if (nom.size() != c.LongueurNom) return false;
  for (size_t i = 0; i < nom.size(); ++i)
    if (c.Descripteur[kDebutNom + i] != static_cast<uint8_t>(nom[i])) return false;
  return true;
}

bool NomPris(const TypeTableDBase& t, std::string_view nom) {
  for (const TypeChampDBase& c : t.Champs)
    if (MemeNom(c, nom)) return true;
  return false;
}

// Circular search that begins at ProchainChamp and tries each field once. With 3 fields and
// ProchainChamp at 2, looking for the first field tries index 2, then wraps to 0 and returns 1. A
// miss returns 0 and leaves the starting point where it was.
uint32_t ChercherChamp(TypeTableDBase& t, std::string_view nom) {
  const uint32_t n = static_cast<uint32_t>(t.Champs.size());
  uint32_t i = t.ProchainChamp;
  for (uint32_t k = 0; k < n; ++k, ++i) {
    if (i >= n) i = 0;
    const TypeChampDBase& c = t.Champs[i];
    // Without the PremierDuNom test, the field found among several of the same name would depend
    // on where the search began.
    if (c.PremierDuNom && MemeNom(c, nom)) {
      t.ProchainChamp = i + 1 < n ? i + 1 : 0;
      return i + 1;
    }
  }
  return 0;
}

char Lettre(const TypeChampDBase& c) { return static_cast<char>(c.Descripteur[kLettre]); }

std::string NomBak(const std::string& nom) {
  const size_t dossier = nom.find_last_of("/\\");
  const size_t point = nom.rfind('.');
  // A dot counts as an extension only after the last separator: "v1.2/client.dbf" gives
  // "v1.2/client.BAK", and "v1.2/client" gives "v1.2/client.BAK" instead of "v1.BAK".
  const size_t fin = point != std::string::npos && (dossier == std::string::npos || point > dossier)
                         ? point
                         : nom.size();
  return nom.substr(0, fin) + ".BAK";
}

[[noreturn]] void ErreurEcriture(const TypeTableDBase& t) {
  throw EDBError(TraduireFormat("DBaseErreurEcriture_S", {t.NomFichier}));
}

void EcrireVerifie(TypeTableDBase& t, const void* octets, int64_t nombre) {
  // A short write counts as a failure, so a full disk raises EDBError instead of leaving a
  // truncated table.
  if (t.Fichier->Write(octets, nombre) != nombre) ErreurEcriture(t);
}

[[noreturn]] void ErreurConversion(const TypeTableDBase& t, std::string_view cle, std::string_view champ) {
  throw EDBError(Traduire(cle) + "\r\n" +
                 TraduireFormat("DBaseNomFichierNomDuChamp_SS", {t.NomFichier, std::string(champ)}));
}

// The number is 1-based and unchecked here: callers pass one found by ChercherChamp or tested
// against NombreChamps. The pointer goes stale when AjouterChampDBase resizes the buffer.
uint8_t* Zone(TypeTableDBase& t, uint32_t numero) {
  return t.Tampon.data() + t.Champs[numero - 1].Decalage;
}
uint32_t Longueur(const TypeTableDBase& t, uint32_t numero) {
  return t.Champs[numero - 1].Descripteur[kLongueur];
}

// A text into a field: code page 850, blank-filled on its right and cut to the field.
void PlacerTexte(TypeTableDBase& t, uint32_t numero, std::string_view texte) {
  uint8_t* zone = Zone(t, numero);
  const uint32_t longueur = Longueur(t, numero);
  const auto& oem = Oem().versOem;
  const size_t n = std::min<size_t>(texte.size(), longueur);
  for (size_t i = 0; i < n; ++i) zone[i] = oem[static_cast<uint8_t>(texte[i])];
  // The whole field is rewritten, so nothing of a longer earlier text remains.
  std::memset(zone + n, kBlanc, longueur - n);
}

// The digits of a number in fixed notation with that many decimals, rounded to 15 significant
// digits first; false when it cannot be written (not a number, or too long).
bool TexteNombre(double valeur, int decimales, char* debut, char* fin, char*& bout) {
  if (!std::isfinite(valeur)) return false;
  if (valeur == 0) valeur = 0;  // no "-0"
  // Below 1e15 a whole double converts exactly to a 64-bit integer, so its digits need no
  // rounding.
  if (decimales == 0 && std::fabs(valeur) < 1e15 && valeur == std::trunc(valeur)) {
    const auto r = std::to_chars(debut, fin, static_cast<int64_t>(valeur));
    bout = r.ptr;
    return r.ec == std::errc();
  }
  char arrondi[32];
  // One digit before the point and 14 after make 15 significant digits, which drops the noise of
  // binary arithmetic before the decimals are cut. With no decimals, 3.4999999999999996 becomes
  // 3.5 here and is then written as 4; formatted directly it would give 3.
  const auto r1 = std::to_chars(arrondi, arrondi + sizeof arrondi, valeur, std::chars_format::scientific, 14);
  if (r1.ec != std::errc()) return false;
  double v = valeur;
  std::from_chars(arrondi, r1.ptr, v, std::chars_format::scientific);
  if (v == 0) v = 0;
  const auto r2 = std::to_chars(debut, fin, v, std::chars_format::fixed, decimales);
  bout = r2.ptr;
  return r2.ec == std::errc();
}

void PlacerNombre(TypeTableDBase& t, uint32_t numero, double valeur) {
  uint8_t* zone = Zone(t, numero);
  const uint32_t longueur = Longueur(t, numero);
  const int decimales = t.Champs[numero - 1].Descripteur[kDecimales];
  // A whole value without decimals, the common case.
  if (decimales == 0 && valeur > -1e15 && valeur < 1e15 && valeur == static_cast<double>(static_cast<int64_t>(valeur))) {
    const int64_t entier = static_cast<int64_t>(valeur);
    if (entier >= 0 && entier <= 9 && longueur >= 1) {  // flags and counts: one digit
      for (uint32_t i = 0; i + 1 < longueur; ++i) zone[i] = kBlanc;
      zone[longueur - 1] = static_cast<uint8_t>('0' + entier);
      return;
    }
    char chiffres[24];
    const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, entier);
    const uint32_t n = static_cast<uint32_t>(r.ptr - chiffres);
    // The minus sign takes a place like a digit: -100 needs 4 bytes, so in a field of 3 it is
    // written as "***".
    if (n > longueur) {
      std::memset(zone, '*', longueur);
      return;
    }
    uint8_t* debut = zone + (longueur - n);
    for (uint8_t* z = zone; z < debut; ++z) *z = kBlanc;
    for (uint32_t i = 0; i < n; ++i) debut[i] = static_cast<uint8_t>(chiffres[i]);
    return;
  }
  // Large enough for the worst case: a sign, 309 digits, the point and the 255 decimals a
  // descriptor byte can hold make 566 characters.
  char texte[640];
  char* bout = texte;
  if (!TexteNombre(valeur, decimales, texte, texte + sizeof texte, bout) ||
      static_cast<uint32_t>(bout - texte) > longueur) {
    // A value wider than its field: dBASE's own mark of an overflow, never a cut number.
    std::memset(zone, '*', longueur);
    return;
  }
  const size_t n = static_cast<size_t>(bout - texte);
  // Right-aligned: 12.5 with 2 decimals in a field of 8 is "12.50" after three blanks.
  std::memset(zone, kBlanc, longueur - n);
  std::memcpy(zone + longueur - n, texte, n);
}

void PlacerDate(TypeTableDBase& t, uint32_t numero, double date) {
  uint8_t* zone = Zone(t, numero);
  const uint32_t longueur = Longueur(t, numero);
  std::memset(zone, kBlanc, longueur);
  // Written as a negated comparison so that a NaN also counts as no date; the field is already
  // blank at this point.
  if (!(date > 0) || date >= 2958466) return;  // no date, or past 31 December 9999
  const auto d = velcor::platform::DecoderDate(velcor::platform::JourEntier(date));
  char texte[9];
  std::snprintf(texte, sizeof texte, "%04d%02d%02d", d.Annee, d.Mois, d.Jour);
  // The text is 8 characters: a shorter field receives its beginning, a longer one keeps blanks on
  // its right.
  std::memcpy(zone, texte, std::min<uint32_t>(8, longueur));
}

// Whether a typed writer may write the field of that number: false outside the table, EDBError
// for a field of another type.
bool ChampDuType(const TypeTableDBase& t, uint32_t numero, char lettre, std::string_view cle) {
  // A number outside the table is ignored quietly, which lets a routine pass on the 0 of an absent
  // field; a wrong type is raised as an error, with the file and field named.
  if (numero < 1 || numero > t.NombreChamps) return false;
  const TypeChampDBase& c = t.Champs[numero - 1];
  if (Lettre(c) != lettre) ErreurConversion(t, cle, NomChampDBase(c));
  return true;
}

constexpr std::string_view kCleChaine = "DBaseErreurConversionEnChaine";
constexpr std::string_view kCleNombre = "DBaseErreurConversionEnNombre";
constexpr std::string_view kCleDate = "DBaseErreurConversionEnDate";

void Fermer(TypeTableDBase& t) { t.Fichier.reset(); }

// After a failure: the partial file removed, the kept one given its name back.
void Defaire(TypeTableDBase& t, bool cree) {
  // The file is closed before the removal and the rename, since some systems refuse both on an
  // open file. Their errors go to ec, so the failure that led here remains the one reported.
  Fermer(t);
  std::error_code ec;
  if (cree) std::filesystem::remove(t.NomFichier, ec);
  if (!t.Sauvegarde.empty()) std::filesystem::rename(t.Sauvegarde, t.NomFichier, ec);
  t.Sauvegarde.clear();
}

}  // namespace

TypeTableDBase::TypeTableDBase() = default;
TypeTableDBase::~TypeTableDBase() = default;
TypeTableDBase::TypeTableDBase(TypeTableDBase&&) noexcept = default;
TypeTableDBase& TypeTableDBase::operator=(TypeTableDBase&&) noexcept = default;

void InitialiserTableDBase(const std::string& nomFichier, TypeTableDBase& table) {
  // Assigning a fresh table drops the earlier fields and closes any file still held, so one
  // variable can serve for several tables.
  table = TypeTableDBase();
  table.NomFichier = nomFichier.substr(0, 255);
  table.Entete = {0x03, 0x5F, 0x04, 0x1C};
  // The lengths of a table without fields: 32 bytes of header plus the 2 terminator bytes, and a
  // record made of the deletion flag alone. AjouterChampDBase adds to these two values.
  Ecrire16(&table.Entete[8], kTailleEnteteDBase + 2);
  Ecrire16(&table.Entete[10], 1);
  table.Tampon.assign(1, kBlanc);
}

void AjouterChampDBase(std::string_view nom, GenreChampDBase genre, uint8_t longueur, uint8_t decimales,
                       TypeTableDBase& table) {
  // Indexed by GenreChampDBase, so the letters must stay in the order of that enumeration; a value
  // beyond it falls back to "C".
  static constexpr char kLettres[] = {'D', 'L', 'M', 'C', 'N'};
  const uint32_t entete = LongueurEntete(table) + kTailleDescripteurDBase;
  const uint32_t enregistrement = LongueurEnregistrement(table) + longueur;
  // Tested before anything is changed, so the table stays as it was when this raises. The header
  // limit is reached after 2046 fields: 34 + 32 x 2046 = 65506, and one more would pass 65535.
  if (entete > 0xFFFF || enregistrement > 0xFFFF)
    throw EDBError(TraduireFormat("DBaseErreurCreation_S", {table.NomFichier}));
  TypeChampDBase champ;
  // The field starts where the record ended so far. Fields of 5 and then 8 bytes start at 1 and 6,
  // and the record grows from 1 to 6 to 14 bytes.
  champ.Decalage = static_cast<uint16_t>(LongueurEnregistrement(table));
  const size_t n = std::min<size_t>(nom.size(), kLongueurNomChampDBase);
  std::memcpy(&champ.Descripteur[kDebutNom], nom.data(), n);
  champ.LongueurNom = static_cast<uint8_t>(LongueurNom(champ));
  // Computed before the field joins Champs, otherwise it would find its own name. The name
  // compared is the cut one, so two long names sharing their first 10 characters count as the
  // same.
  champ.PremierDuNom = !NomPris(table, nom.substr(0, champ.LongueurNom));
  champ.Descripteur[kLettre] = static_cast<uint8_t>(genre <= GCD_Numerique ? kLettres[genre] : 'C');
  champ.Descripteur[kLongueur] = longueur;
  champ.Descripteur[kDecimales] = decimales;
  table.Champs.push_back(champ);
  table.NombreChamps = static_cast<uint32_t>(table.Champs.size());
  Ecrire16(&table.Entete[8], entete);
  Ecrire16(&table.Entete[10], enregistrement);
  table.Tampon.resize(enregistrement, kBlanc);
}

bool CreerFichierDBase(TypeTableDBase& table) {
  std::error_code ec;
  table.Sauvegarde.clear();
  if (std::filesystem::exists(table.NomFichier, ec)) {
    const std::string bak = NomBak(table.NomFichier);
    // An earlier backup is removed first to free the name. Sauvegarde is set only if the rename
    // succeeded, so Defaire never tries to restore a file that was not moved.
    std::filesystem::remove(bak, ec);
    std::filesystem::rename(table.NomFichier, bak, ec);
    if (!ec) table.Sauvegarde = bak;
  }
  try {
    table.Fichier = std::make_unique<TFileStream>(table.NomFichier, velcor::platform::ModeFichier::Creation);
  } catch (const velcor::platform::EStreamError&) {
    table.Fichier.reset();
    throw EDBError(TraduireFormat("DBaseErreurCreation_S", {table.NomFichier}));
  }
  // The record count in these bytes is provisional; EcrireEnregistrementsDBase writes the header
  // again once the count is known.
  EcrireVerifie(table, table.Entete.data(), kTailleEnteteDBase);
  for (const TypeChampDBase& c : table.Champs) EcrireVerifie(table, c.Descripteur.data(), kTailleDescripteurDBase);
  EcrireVerifie(table, table.Terminateur.data(), 2);
  return true;
}

void EcrireEnregistrementsDBase(TypeTableDBase& table, const RoutineTableDBase& avant,
                                const RoutineEnregistrementDBase& enregistrement, const RoutineTableDBase& apres) {
  if (!table.Fichier) return;
  if (table.Fichier->Seek(LongueurEntete(table), velcor::platform::OrigineFlux::Debut) < 0) ErreurEcriture(table);
  if (avant) avant(table);
  table.NumeroEnregistrement = 0;
  for (;;) {
    ++table.NumeroEnregistrement;
    // Each record starts blank, so a field the routine skips is empty instead of repeating the
    // previous record, and the deletion flag in byte 0 says the record is present.
    std::fill(table.Tampon.begin(), table.Tampon.end(), kBlanc);
    // Restarting at the first field lets a routine that writes its fields in order find each one
    // at the first try.
    table.ProchainChamp = 0;
    // The answer is tested before counting and writing. For two records the routine is called
    // three times, NumeroEnregistrement ends at 3 and the count at 2. Without a routine the table
    // has no records.
    if (!enregistrement || enregistrement(table)) break;
    Ecrire32(&table.Entete[4], Lire32(&table.Entete[4]) + 1);
    EcrireVerifie(table, table.Tampon.data(), static_cast<int64_t>(table.Tampon.size()));
  }
  EcrireVerifie(table, &kFinFichierDBase, 1);
  // Goes back to rewrite the 32 header bytes with the final count; the descriptors behind them are
  // left alone. The flush comes before the closing routine, so a late write error is raised before
  // that routine runs.
  if (table.Fichier->Seek(0, velcor::platform::OrigineFlux::Debut) != 0) ErreurEcriture(table);
  EcrireVerifie(table, table.Entete.data(), kTailleEnteteDBase);
  if (!table.Fichier->Flush()) ErreurEcriture(table);
  if (apres) apres(table);
}

void EcrireTableDBase(TypeTableDBase& table, const RoutineTableDBase& avant,
                      const RoutineEnregistrementDBase& enregistrement, const RoutineTableDBase& apres) {
  try {
    CreerFichierDBase(table);
    EcrireEnregistrementsDBase(table, avant, enregistrement, apres);
  } catch (...) {
    // Also reached when one of the caller's routines throws. An open stream shows that this call
    // created the file; if creation itself failed there is nothing to remove, but the backup still
    // gets its name back.
    Defaire(table, table.Fichier != nullptr);
    throw;
  }
  Fermer(table);
  // Forgets the backup's name without touching the file, so the previous table stays on disk as
  // ".BAK".
  table.Sauvegarde.clear();
}

void LibererTableDBase(TypeTableDBase& table) { table = TypeTableDBase(); }

void EcrireChaineDBase(TypeTableDBase& table, std::string_view champ, std::string_view texte) {
  if (const uint32_t n = ChercherChamp(table, champ)) EcrireChaineChampDBase(table, n, texte);
}

void EcrireNombreDBase(TypeTableDBase& table, std::string_view champ, double valeur) {
  if (const uint32_t n = ChercherChamp(table, champ)) EcrireNombreChampDBase(table, n, valeur);
}

void EcrireDateDBase(TypeTableDBase& table, std::string_view champ, double date) {
  if (const uint32_t n = ChercherChamp(table, champ)) EcrireDateChampDBase(table, n, date);
}

void EcrireChaineChampDBase(TypeTableDBase& table, uint32_t numero, std::string_view texte) {
  if (ChampDuType(table, numero, 'C', kCleChaine)) PlacerTexte(table, numero, texte);
}

void EcrireNombreChampDBase(TypeTableDBase& table, uint32_t numero, double valeur) {
  if (ChampDuType(table, numero, 'N', kCleNombre)) PlacerNombre(table, numero, valeur);
}

void EcrireDateChampDBase(TypeTableDBase& table, uint32_t numero, double date) {
  if (ChampDuType(table, numero, 'D', kCleDate)) PlacerDate(table, numero, date);
}

void EcrireTexteDBase(TypeTableDBase& table, std::string_view champ, std::string_view texte) {
  // No type test here, unlike the typed writers: this is how logical and memo fields are filled,
  // and the text goes as is into a number or date field too.
  if (const uint32_t n = ChercherChamp(table, champ)) PlacerTexte(table, n, texte);
}

uint32_t AccederChampDBase(TypeTableDBase& table, std::string_view champ, bool ecrire, std::string& texte) {
  const uint32_t n = ChercherChamp(table, champ);
  if (n == 0) return 0;
  if (ecrire) {
    PlacerTexte(table, n, texte);
    return n;
  }
  const uint8_t* zone = Zone(table, n);
  // Trimming works on both ends, since numbers are padded on the left and texts on the right; a
  // blank field gives an empty text.
  size_t debut = 0;
  size_t fin = Longueur(table, n);
  while (debut < fin && zone[debut] == kBlanc) ++debut;
  while (fin > debut && zone[fin - 1] == kBlanc) --fin;
  const auto& ansi = Oem().depuisOem;
  texte.clear();
  for (size_t i = debut; i < fin; ++i) texte.push_back(static_cast<char>(ansi[zone[i]]));
  return n;
}

void EcrireTexteChampDBase(TypeTableDBase& table, uint32_t numero, std::string_view texte) {
  if (numero >= 1 && numero <= table.NombreChamps) PlacerTexte(table, numero, texte);
}


std::string NomChampDBase(const TypeChampDBase& champ) {
  return std::string(reinterpret_cast<const char*>(&champ.Descripteur[kDebutNom]), LongueurNom(champ));
}

std::string NomChampDBaseUnique(const TypeTableDBase& table, std::string_view titre) {
  std::string nom;
  for (const char c : titre) {
    // The letter an accented one is made of: the first letter of its decomposition.
    char32_t point = velcor::platform::Cp1252VersUnicode(static_cast<unsigned char>(c));
    char lettre = '_';
    if (point < 0x80) {
      lettre = static_cast<char>(point);
    } else {
      static constexpr std::string_view kSources =
          "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA"
          "\xDB\xDC\xDD\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6"
          "\xF8\xF9\xFA\xFB\xFC\xFD\xFF\x8A\x9A\x8E\x9E\x9F";
      static constexpr std::string_view kLettres = "AAAAAACEEEEIIIINOOOOOOUUUUYAAAAAACEEEEIIIINOOOOOOUUUUYYSSZZY";
      static_assert(kSources.size() == kLettres.size());
      // The two lists run in parallel: the position of the byte in the first gives its plain
      // letter in the second, so an entry must be added to both at the same place. Characters in
      // neither list become "_".
      const size_t i = kSources.find(c);
      if (i != std::string_view::npos) lettre = kLettres[i];
    }
    if (lettre >= 'a' && lettre <= 'z') lettre = static_cast<char>(lettre - 'a' + 'A');
    if (!((lettre >= 'A' && lettre <= 'Z') || (lettre >= '0' && lettre <= '9'))) lettre = '_';
    nom.push_back(lettre);
  }
  // "2e étage" becomes "C2E_ETAGE", and an empty heading becomes "C". The prefix goes in before
  // the cut, so it counts among the 10 characters.
  if (nom.empty() || !(nom[0] >= 'A' && nom[0] <= 'Z')) nom.insert(0, "C");
  nom.resize(std::min<size_t>(nom.size(), kLongueurNomChampDBase));
  if (!NomPris(table, nom)) return nom;
  for (int k = 2;; ++k) {
    const std::string suffixe = "_" + std::to_string(k);
    // The base is shortened to make room for the suffix: "Prix d'achat" gives "PRIX_D_ACH", and if
    // that is taken, "PRIX_D_A_2". The loop ends because the table holds a limited number of
    // fields and each k gives a different name.
    const std::string essai = nom.substr(0, kLongueurNomChampDBase - suffixe.size()) + suffixe;
    if (!NomPris(table, essai)) return essai;
  }
}

}  // namespace velcor::echange
