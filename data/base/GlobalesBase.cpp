/*
 * Reads and writes the general section of a base, converting older layouts as it reads and
 * producing the current layout when it writes. LireGlobalesBase takes the version from the 64-byte
 * header, then LireEntete and LireReste consume the fields strictly in stream order, with version
 * tests deciding which fields exist. EcrireGlobalesBase emits the same order for the current
 * version, so a new field must be added to both sides at the same place. The values land in shared
 * globals: Geometrie, Reglages, PauseDejeuner, Globales, CompteursSequence and the base
 * parameters. NomFichierBase must be set before a read, because default folders and the HTML root
 * derive from it.
 */
#include "data/base/GlobalesBase.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Sites.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/NetBases.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"
#include "platform/core/Programme.h"

// Grid of the open base. Its derived fields (slots per hour, places, words) are set together by
// FixerGrille, and the label reader relies on them.
GeometrieGrille Geometrie;
uint32_t CompteursSequence[kNombreCompteursSequence] = {};
GlobalesSection Globales;
// Hooks that may be left unset, so a call here is preceded by a test of the pointer.
CrochetsGlobalesBase CrochetsGlobales;

void GeometrieParDefaut() { Geometrie = GeometrieGrille{}; }

namespace {

using velcor::platform::EReadError;
using velcor::platform::TStream;

// 32 words of 16 bits, assembled low byte first on reading and split the same way on writing.
constexpr int32_t kTailleEnteteGlobalesBase = 64;
constexpr int32_t kTailleEtablissement = 256;
constexpr int32_t kLongueurEtablissementGlobalesBase = 255;
// A length byte, the characters, and two visibility bytes at positions 7 and 8. The 7-byte older
// form stops just before those two.
constexpr int32_t kTailleLibelle = 9;
constexpr int32_t kTailleLibelleAncien = 7;
constexpr uint8_t kMarqueFin[8] = {4, 0, 0, 0, 3, 'F', 'I', 'N'};

// A stored version below major.minor.release (its build is not compared).
bool SousGlobalesBase(int32_t majeure, int32_t mineure, int32_t release) {
  // Compares with the global VersionBase, so the result means something only once the header's
  // version has been stored there.
  return velcor::VersionInferieureA(VersionBase, majeure, mineure, release, 0, 3);
}

// Values read whole, or EReadError.
class Lecteur {
 public:
  explicit Lecteur(TStream& flux) : flux_(flux) {}
  uint8_t Octet() {
    uint8_t v = 0;
    flux_.ReadBuffer(&v, 1);
    return v;
  }
  // Fixed-size values are copied in the host's byte order, which matches the little-endian format
  // on a little-endian host.
  int32_t Entier() {
    int32_t v = 0;
    flux_.ReadBuffer(&v, 4);
    return v;
  }
  double Date() {
    double v = 0;
    flux_.ReadBuffer(&v, 8);
    return v;
  }
  void Octets(void* octets, int64_t n) { flux_.ReadBuffer(octets, n); }
  std::string Texte() {
    const int32_t n = Entier();
    // The length is checked before the string is sized, so a corrupt count raises an error instead
    // of reserving up to 2 GB.
    if (n < 0 || n > flux_.Restant()) throw EReadError();
    std::string texte(static_cast<size_t>(n), '\0');
    flux_.ReadBuffer(texte.data(), n);
    return texte;
  }
  TStream& flux() { return flux_; }
  void Sauter(int64_t n) {
    // The bounds are tested here so that a skip past the end fails like a short read, rather than
    // depending on how Seek treats it.
    if (n < 0 || n > flux_.Restant()) throw EReadError();
    flux_.Seek(n, velcor::platform::OrigineFlux::Courante);
  }

 private:
  TStream& flux_;
};

// Counterpart of Lecteur, with the same widths and encodings. A text is an int32 length followed
// by its characters without terminator, so an empty one takes exactly four bytes.
class Ecrivain {
 public:
  explicit Ecrivain(TStream& flux) : flux_(flux) {}
  void Octet(uint8_t v) { flux_.WriteBuffer(&v, 1); }
  void Entier(int32_t v) { flux_.WriteBuffer(&v, 4); }
  void Date(double v) { flux_.WriteBuffer(&v, 8); }
  void Octets(const void* octets, int64_t n) { flux_.WriteBuffer(octets, n); }
  void Texte(const std::string& texte) {
    Entier(static_cast<int32_t>(texte.size()));
    if (!texte.empty()) Octets(texte.data(), static_cast<int64_t>(texte.size()));
  }

 private:
  TStream& flux_;
};

// Local time as a day number plus the fraction of the day: 18:00:00 gives 64800 / 86400 = 0.75.
// Adding 4.0 / 24.0 to such a value therefore means four hours later.
double Maintenant() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return velcor::platform::EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

// Keeps the final separator so that a folder name can be appended directly: "bases/a.x" gives
// "bases/". A name without a folder gives an empty string, which makes the paths built on it
// relative.
std::string DossierBase() {
  const size_t separateur = NomFichierBase.find_last_of("\\/");
  return separateur == std::string::npos ? std::string() : NomFichierBase.substr(0, separateur + 1);
}

// The base's file name without folder, extension and trailing blanks.
namespace {

// A file name without its folder, its extension and its trailing blanks.
std::string NomCourt(std::string nom) {
  // The folder goes first, otherwise a dot in a folder name could be taken for the extension.
  // "v1.2/Lycee .x" becomes "Lycee", and "a.b.c" becomes "a.b" since only the last extension is
  // cut.
  const size_t separateur = nom.find_last_of("\\/");
  if (separateur != std::string::npos) nom.erase(0, separateur + 1);
  const size_t point = nom.rfind('.');
  if (point != std::string::npos) nom.erase(point);
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  return nom;
}

}  // namespace

std::string NomCourtBase() { return NomCourt(NomFichierBase); }

// The older layouts of the 42 counters: (first position, first stored value, count) runs.
struct Correspondance {
  // Position indexes the current counters and Valeur the stored ones. The run {8, 5, 7} copies
  // stored values 5 to 11 into counters 8 to 14.
  int32_t Position, Valeur, Nombre;
};
// Stored value 4 has no run and is dropped, and stored values 16 and 17 change places on their way
// to counters 26 and 25.
constexpr Correspondance k100[] = {{0, 0, 4},  {8, 5, 7},  {17, 12, 4}, {25, 17, 1}, {26, 16, 1},
                                   {27, 18, 4}, {32, 22, 1}, {33, 23, 1}, {35, 24, 1}};
constexpr Correspondance k116[] = {{0, 0, 4}, {8, 5, 7}, {17, 12, 4}, {23, 18, 3}, {26, 17, 1}, {27, 21, 4}, {32, 25, 4}};
constexpr Correspondance k140[] = {{0, 0, 4}, {5, 4, 3}, {8, 8, 7}, {17, 15, 4}, {22, 19, 9}, {32, 28, 7}};
constexpr Correspondance k144[] = {{0, 0, 8}, {8, 9, 7}, {17, 16, 4}, {22, 20, 9}, {32, 29, 7}};

template <size_t N>
void PlacerCompteurs(const uint32_t* valeurs, const Correspondance (&table)[N]) {
  // Counters that no run covers keep the zero given by LireCompteurs, so the clearing there must
  // come first.
  for (const Correspondance& c : table)
    for (int32_t i = 0; i < c.Nombre; ++i) CompteursSequence[c.Position + i] = valeurs[c.Valeur + i];
}

void LireCompteurs(Lecteur& lecteur) {
  std::memset(CompteursSequence, 0, sizeof CompteursSequence);
  // These bases store no counters: nothing is consumed and they stay at 0.
  if (SousGlobalesBase(3, 0, 0)) return;
  uint32_t valeurs[kNombreCompteursSequence] = {};
  if (SousGlobalesBase(3, 1, 7)) {
    // The byte counts are four times the number of stored values: 100 bytes hold 25 counters, 116
    // hold 29, 140 hold 35 and 144 hold 36. A wrong size would shift every field read after it.
    lecteur.Octets(valeurs, 100);
    PlacerCompteurs(valeurs, k100);
  } else if (SousGlobalesBase(3, 1, 99)) {
    lecteur.Octets(valeurs, 116);
    PlacerCompteurs(valeurs, k116);
  } else if (SousGlobalesBase(4, 0, 6)) {
    lecteur.Octets(valeurs, 140);
    PlacerCompteurs(valeurs, k140);
  } else if (SousGlobalesBase(4, 0, 99)) {
    lecteur.Octets(valeurs, 144);
    PlacerCompteurs(valeurs, k144);
  } else {
    lecteur.Octets(CompteursSequence, sizeof CompteursSequence);
  }
}

void LireLibelles(Lecteur& lecteur) {
  const bool anciens = SousGlobalesBase(3, 0, 0);
  // The number of labels is not stored with them. It comes from the grid, so LireEntete must have
  // run before.
  const int32_t creneaux = Geometrie.CreneauxParJour;
  for (int32_t i = 0; i < creneaux; ++i) {
    for (int32_t cote = 0; cote < 2; ++cote) {
      uint8_t octets[kTailleLibelle] = {};
      lecteur.Octets(octets, anciens ? kTailleLibelleAncien : kTailleLibelle);
      if (anciens) {
        // The 7-byte labels carry no visibility, so it is deduced. With 20 slots at 2 per hour,
        // side 0 shows slots 0, 2, 4 and so on, while side 1 shows slot 19 alone.
        const bool visible = cote == 0 ? i % Geometrie.CreneauxParHeure == 0 : i == creneaux - 1;
        octets[7] = octets[8] = visible ? 1 : 0;
      }
      // The stored length is capped so that later users of the label cannot run past its
      // characters. The next step pads a leading blank, turning " 8h00" into "08h00".
      if (octets[0] > kLongueurLibelleHeure) octets[0] = kLongueurLibelleHeure;
      if (octets[0] > 0 && octets[1] == ' ') octets[1] = '0';
      // The bytes have been consumed even when a side has no array, which keeps the stream in step
      // for the fields that follow.
      if (LibellesHeures[cote] != nullptr) std::memcpy(&LibellesHeures[cote][i], octets, kTailleLibelle);
    }
  }
  CompleterVisibiliteFins();
  if (SousGlobalesBase(2, 0, 12)) lecteur.Sauter(36);
}

// The working days of the header's byte: bit n for day n; older bases counted Monday from bit 0.
uint8_t JoursOuvresLus(uint16_t mot) {
  // Monday to Friday is 0x1F in the older form and becomes 0x3E after the shift. Bit 0 stands for
  // no day and is cleared in both forms.
  uint8_t jours = static_cast<uint8_t>(mot & 0xFF);
  if (SousGlobalesBase(4, 0, 99)) jours = static_cast<uint8_t>(jours << 1);
  return static_cast<uint8_t>(jours & 0xFE);
}

void VerifierGrille(int32_t creneaux, int32_t heures) {
  // Fewer slots than hours would give 0 slots per hour, by which LireLibelles takes a remainder.
  // More slots than kNombreLibellesHeures would overrun the label arrays.
  if (heures <= 0 || creneaux <= 0 || creneaux < heures || creneaux > kNombreLibellesHeures)
    throw EGrilleBaseInvalide(TraduireCle("SupConstGrilleBaseInvalide"));
}

// Expects values already accepted by VerifierGrille, since it divides by heures. With 20 slots, 5
// days and 10 hours it gives 2 slots per hour, 100 places and (100 + 31) / 32 = 4 words, the
// rounding up leaving room for the last places.
void FixerGrille(int32_t creneaux, int32_t jours, int32_t heures) {
  Geometrie.CreneauxParJour = creneaux;
  Geometrie.HeuresParJour = heures;
  Geometrie.CreneauxParHeure = creneaux / heures;
  Geometrie.JoursParSemaine = jours;
  Geometrie.PlacesParSemaine = creneaux * jours;
  Geometrie.MotsParPlaces = (Geometrie.PlacesParSemaine + 31) / 32;
}

void FixerJoursOuvres(uint8_t jours) {
  // A week without a working day is refused as an unusable grid, and the exception makes
  // LireBaseDepuisFlux drop the whole base.
  if ((jours & 0xFE) == 0) throw EGrilleBaseInvalide(TraduireCle("SupConstGrilleBaseInvalide"));
  ParametresDeLaBase().SetJoursOuvres(jours);
  // Computed again after the setter, from whatever PlacesParSemaine holds by then.
  Geometrie.MotsParPlaces = (Geometrie.PlacesParSemaine + 31) / 32;
}

// Steps of the header: grid, switches, lunch break and teacher-service defaults.
void LireEntete(Lecteur& lecteur, const uint16_t* mot) {
  ReglagesBase& r = Reglages;
  // Version 1 headers give no grid or settings, so the values already held stay in place.
  if (VersionBase.Majeure == 1) return;
  const int32_t creneaux = mot[3], jours = mot[4], heures = mot[5];
  VerifierGrille(creneaux, heures);
  FixerGrille(creneaux, jours, heures);
  // A half-day position beyond the day falls back to the middle: with 20 slots, 25 becomes 10,
  // whereas 20 is kept.
  r.PlaceDemiJournee = mot[7] > creneaux ? creneaux / 2 : mot[7];
  // Word 6 holds the working days only from 3.0.0. Below 2.0.91 the same word is the default
  // teacher service, read further down.
  if (!SousGlobalesBase(3, 0, 0)) FixerJoursOuvres(JoursOuvresLus(mot[6]));

  ValiderPauseDejeuner(0);
  r.EspacementMinimumClasse = mot[9];
  // Where an older base lacks a setting, a fixed value is used and the word is ignored, because
  // its content has no meaning in that version.
  r.EspacementMinimumProfesseur = SousGlobalesBase(3, 0, 5) ? 0 : mot[10];
  r.GestionParEleves = SousGlobalesBase(3, 1, 99) ? 0 : static_cast<uint8_t>(mot[24]);
  r.GestionEffectif = SousGlobalesBase(4, 0, 3) ? 1 : static_cast<uint8_t>(mot[25]);

  if (SousGlobalesBase(2, 0, 86)) {
    r.ApportProfesseurParDefaut = mot[6];
    return;
  }
  r.ApportProfesseurAnnuel = mot[14] == 1 ? 1 : 0;
  if (SousGlobalesBase(2, 0, 91)) {
    r.ApportProfesseurParDefaut = mot[6];
  } else {
    if (!SousGlobalesBase(3, 0, 0)) {
      PauseDejeuner.Activation = static_cast<uint8_t>(mot[17]);
      PauseDejeuner.Debut = mot[18];
      PauseDejeuner.Fin = mot[19];
      PauseDejeuner.Duree = mot[20];
      Globales.PreferencePlacementDemiJournee = static_cast<uint8_t>(mot[22]);
      Globales.CodeMatiereFacultatif = static_cast<uint8_t>(mot[23]);
      ValiderPauseDejeuner(1);
    }
    // From 2.0.91 this value follows the header as an int32 instead of occupying word 6. Below
    // 3.1.6 a second int32 comes after it and is discarded.
    r.ApportProfesseurParDefaut = lecteur.Entier();
    if (SousGlobalesBase(3, 1, 6)) lecteur.Entier();
  }
  if (!SousGlobalesBase(2, 0, 104)) r.NbMoisProfesseurParDefaut = mot[16];
  // From here the order of the reads is the layout itself. A 2.0.100 base has nine int32 after its
  // header: the service value, the discarded one, four thresholds, one old status default, the
  // cycle and the T3 minimum.
  if (!SousGlobalesBase(2, 0, 94)) r.SeuilHSSProfesseur = lecteur.Entier();
  if (!SousGlobalesBase(2, 0, 96)) {
    r.MaxHSSProfesseur = lecteur.Entier();
    r.SeuilHSAProfesseur = lecteur.Entier();
    r.MaxHSAProfesseur = lecteur.Entier();
  }
  if (!SousGlobalesBase(2, 0, 108) && SousGlobalesBase(3, 1, 6)) Globales.AnciensDefautsStatuts[0] = lecteur.Entier();
  if (SousGlobalesBase(3, 1, 6)) Globales.AnciensDefautsStatuts[1] = lecteur.Entier();
  r.CycleT1Professeur = lecteur.Entier();
  if (!SousGlobalesBase(2, 0, 98)) r.T3MinHSProfesseur = lecteur.Entier();
}

void LireSemainesVerrouillees(Lecteur& lecteur) {
  TParametresBase& p = ParametresDeLaBase();
  const double premiere = lecteur.Date();
  // A NaN or infinite date is consumed but not stored, so the first date already held remains.
  if (std::isfinite(premiere)) p.SetPremiereDate(premiere);
  if (SousGlobalesBase(2, 0, 77)) return;
  TypeDomaineHebdomadaire domaine;
  if (SousGlobalesBase(2, 0, 93)) {
    const double date = lecteur.Date();
    if (std::isfinite(date)) {
      // These versions store a limit date instead of a set of weeks. A date 17 days after the
      // first one gives floor(17 / 7) = 2, so weeks 1 and 2 are locked. The first date must be set
      // beforehand, and the count stops at 52.
      const double semaines = std::floor((date - p.PremiereDate()) / 7.0);
      for (int32_t s = 1; s <= 52 && s <= semaines; ++s) domaine.Inclure(s);
    }
  } else {
    lecteur.Octets(domaine.Octets, kTailleDomaine);
  }
  p.SetDomaineVerrouillage(domaine);
}

void LireReste(Lecteur& lecteur) {
  ReglagesBase& r = Reglages;
  TParametresBase& p = ParametresDeLaBase();
  LireSemainesVerrouillees(lecteur);
  // These bytes are passed over unread, because the current settings keep nothing from them. Their
  // length depends on the version.
  if (SousGlobalesBase(4, 0, 99)) lecteur.Sauter(SousGlobalesBase(3, 1, 0) ? 14 : 21);
  if (!SousGlobalesBase(3, 1, 1)) {
    BlocVerification& v = Globales.Verification;
    v.DerniereVerification = lecteur.Date();
    v.DerniereReparation = lecteur.Date();
    uint8_t nombres[4];
    lecteur.Octets(nombres, 4);
    v.ErreursCours = static_cast<uint16_t>(nombres[0] | nombres[1] << 8);
    v.ErreursRessources = static_cast<uint16_t>(nombres[2] | nombres[3] << 8);
  }
  LireLibelles(lecteur);
  if (CrochetsGlobales.FixerPremierJourEditeurs) CrochetsGlobales.FixerPremierJourEditeurs(p.PremiereDate());
  LireCompteurs(lecteur);
  PauseDejeuner.Genres = SousGlobalesBase(3, 0, 5) ? 29 : lecteur.Octet();

  std::string racine;
  if (!SousGlobalesBase(3, 0, 7)) racine = lecteur.Texte();
  // A missing or blank root is replaced by one built from NomFichierBase, while a stored root is
  // kept with its blanks.
  p.RacineHTML = RognerTexte(racine).empty() ? RacineHTMLParDefaut() : racine;
  r.SuiviModificationsHTML = SousGlobalesBase(4, 0, 12) ? 1 : lecteur.Octet();
  if (!SousGlobalesBase(3, 0, 13)) {
    uint8_t nom[kTailleEtablissement];
    lecteur.Octets(nom, sizeof nom);
    r.NomEtablissement = LireChampCourt(nom, kLongueurEtablissementGlobalesBase);
  }
  if (SousGlobalesBase(3, 0, 31)) {
    InitialiserSauvegardeArchivage();
  } else {
    LireSauvegardeArchivage(lecteur.flux());
  }
  if (!SousGlobalesBase(3, 1, 2) && SousGlobalesBase(3, 1, 99)) {
    // Versions 3.1.2 to 3.1.98 carry a block that is no longer kept: a fixed part whose size
    // varies by version, then a count, an element size and the elements.
    lecteur.Sauter(SousGlobalesBase(3, 1, 4) ? 1319 : SousGlobalesBase(3, 1, 6) ? 1352 : 1358);
    const int32_t nombre = lecteur.Entier();
    const int32_t taille = lecteur.Entier();
    if (nombre < 0 || taille < 0) throw EReadError();
    // Multiplied in 64 bits, since 100000 elements of 50000 bytes already exceed an int32. Sauter
    // then compares the product with what the stream still holds.
    lecteur.Sauter(static_cast<int64_t>(nombre) * taille);
  }
  if (!SousGlobalesBase(4, 0, 5)) {
    p.SetClotureAutomatique(lecteur.Octet());
    r.ConserverTrace = lecteur.Octet();
    r.JoursConservationJournal = lecteur.Entier();
  }
  if (!SousGlobalesBase(4, 0, 7) && SousGlobalesBase(4, 0, 99)) lecteur.Octet();
  if (SousGlobalesBase(4, 0, 99)) {
    SitesDeLaBase().ParametresParDefaut();
  } else {
    SitesDeLaBase().LireParametres(lecteur.flux());
    // Four values read and dropped. EcrireGlobalesBase writes zeros and an empty text at this
    // place, so both sides must keep them for the next byte to line up.
    lecteur.Octet();
    lecteur.Texte();
    lecteur.Entier();
    lecteur.Date();
  }
  p.SetLiensSelonAutresClasses(SousGlobalesBase(4, 0, 99) ? 0 : lecteur.Octet());
  if (!SousGlobalesBase(5, 0, 4)) {
    TParametresExportAutoMarquel e;
    e.Dossier = lecteur.Texte();
    e.Actif = lecteur.Octet() != 0;
    e.Octet = lecteur.Octet();
    e.Heure = lecteur.Date();
    e.Nombre = lecteur.Entier();
    p.SetExportAutoMarquel(e);
  }
  if (!SousGlobalesBase(5, 0, 6)) p.SetGestionModulesEtCursus(lecteur.Octet());
}

// Leaves the loading mode of the base parameters however the read ends.
struct Chargement {
  // The destructor also runs when a read throws. It sets the mode to false rather than restoring
  // an earlier one, so two of these objects must not be nested.
  Chargement() { ParametresDeLaBase().SetChargement(true); }
  ~Chargement() { ParametresDeLaBase().SetChargement(false); }
};

}  // namespace

void InitialiserParametresGlobaux() {
  ReglagesParDefaut();
  Globales.Verification = BlocVerification{};
  Globales.PreferencePlacementDemiJournee = 0;
  Globales.AnciensDefautsStatuts[0] = Globales.AnciensDefautsStatuts[1] = 0;
  TParametresBase& p = ParametresDeLaBase();
  // The loading mode is saved and put back because LireGlobalesBase calls this with the mode
  // already on, and the rest of its read needs it to stay on. The grid is not touched here:
  // GeometrieParDefaut resets it.
  const bool chargement = p.Chargement();
  p.SetChargement(true);
  p.SetGestionModulesEtCursus(0);
  p.SetChargement(chargement);
}

// Used for bases older than 3.0.31, which store none of these settings. Both folders come from
// NomFichierBase, and the times are counted from the moment of the call.
void InitialiserSauvegardeArchivage() {
  SauvegardeArchivage& s = Globales.Sauvegarde;
  const double maintenant = Maintenant();
  const std::string dossier = DossierBase();
  const std::string nom = NomCourtBase();
  s.SauvegardeActive = 1;
  s.IntervalleHeures = 4;
  s.ProchaineSauvegarde = maintenant + 4.0 / 24.0;
  s.DossierSauvegarde = dossier + TraduireCle("EcrArchivageEtSauvegardeRepSauvegarde") + nom;
  s.ArchivageActif = 1;
  s.HeureArchivage = 8.0 / 24.0;
  s.Nombre = 15;
  s.DossierArchive = dossier + TraduireCle("EcrArchivageEtSauvegardeRepArchive") + nom;
  const double aujourdhui = std::floor(maintenant);
  s.ProchainArchivage = aujourdhui + s.HeureArchivage;
  // The first archive must lie in the future. Called at 07:00 it is set for 08:00 the same day; at
  // 08:00 or later it moves to the next day.
  if (s.ProchainArchivage <= maintenant) s.ProchainArchivage += 1;
}

void LireSauvegardeArchivage(TStream& flux) {
  Lecteur lecteur(flux);
  // Filled locally and assigned at the end, so a stream that breaks off midway leaves the settings
  // in place unchanged.
  SauvegardeArchivage s;
  s.SauvegardeActive = lecteur.Octet();
  s.IntervalleHeures = lecteur.Entier();
  // An interval of zero hours would never move the next save forward, so one hour is the least
  // accepted in its place.
  if (s.IntervalleHeures == 0) s.IntervalleHeures = 1;
  s.DossierSauvegarde = RognerTexte(lecteur.Texte());
  s.ProchaineSauvegarde = lecteur.Date();
  s.ArchivageActif = lecteur.Octet();
  s.HeureArchivage = lecteur.Date();
  s.Nombre = lecteur.Entier();
  s.DossierArchive = RognerTexte(lecteur.Texte());
  s.ProchainArchivage = lecteur.Date();
  Globales.Sauvegarde = s;
}

void EcrireSauvegardeArchivage(TStream& flux) {
  Ecrivain e(flux);
  const SauvegardeArchivage& s = Globales.Sauvegarde;
  // The order is that of LireSauvegardeArchivage, where each folder comes before its next date.
  e.Octet(s.SauvegardeActive);
  e.Entier(s.IntervalleHeures);
  e.Texte(RognerTexte(s.DossierSauvegarde));
  e.Date(s.ProchaineSauvegarde);
  e.Octet(s.ArchivageActif);
  e.Date(s.HeureArchivage);
  e.Entier(s.Nombre);
  e.Texte(RognerTexte(s.DossierArchive));
  e.Date(s.ProchainArchivage);
}

std::string RacineHTMLDeBase(const std::string& nomBase) {
  std::string donnees;
  // XDG_DATA_HOME counts only when absolute, as the XDG convention requires; otherwise HOME with
  // /.local/share is used. With neither set, the path starts at the root. A base "x/Lycee.b" ends
  // in Dossier_HTML/Lycee/index.htm.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') donnees = xdg;
  else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != 0) donnees = std::string(home) + "/.local/share";
  return donnees + "/Velcor/Dossier_HTML/" + NomCourt(nomBase) + "/index.htm";
}

std::string RacineHTMLParDefaut() { return RacineHTMLDeBase(NomFichierBase); }

void EcrireGlobalesBase(TStream& flux) {
  Ecrivain e(flux);
  ReglagesBase& r = Reglages;
  TParametresBase& p = ParametresDeLaBase();
  // Words not assigned below go out as 0. The indexes must match those LireEntete reads.
  uint16_t mot[kTailleEnteteGlobalesBase / 2] = {};
  mot[0] = static_cast<uint16_t>(kVersionCourante[0]);
  mot[1] = static_cast<uint16_t>(kVersionCourante[1]);
  mot[2] = static_cast<uint16_t>(kVersionCourante[2]);
  mot[3] = static_cast<uint16_t>(Geometrie.CreneauxParJour);
  mot[4] = static_cast<uint16_t>(p.NombreJoursOuvres());
  mot[5] = static_cast<uint16_t>(Geometrie.HeuresParJour);
  mot[6] = p.JoursOuvres();
  mot[7] = static_cast<uint16_t>(r.PlaceDemiJournee);
  mot[9] = static_cast<uint16_t>(r.EspacementMinimumClasse);
  mot[10] = static_cast<uint16_t>(r.EspacementMinimumProfesseur);
  // Read back as the build number, and equal to the Build set at the end of this function.
  mot[11] = 1;
  mot[14] = r.ApportProfesseurAnnuel != 0 ? 1 : 0;
  mot[16] = static_cast<uint16_t>(r.NbMoisProfesseurParDefaut & 0xFFFF);
  mot[17] = PauseDejeuner.Activation;
  mot[18] = static_cast<uint16_t>(PauseDejeuner.Debut);
  mot[19] = static_cast<uint16_t>(PauseDejeuner.Fin);
  mot[20] = static_cast<uint16_t>(PauseDejeuner.Duree);
  mot[22] = Globales.PreferencePlacementDemiJournee;
  mot[23] = Globales.CodeMatiereFacultatif;
  mot[24] = r.GestionParEleves;
  mot[25] = r.GestionEffectif;
  uint8_t entete[kTailleEnteteGlobalesBase];
  for (int32_t i = 0; i < kTailleEnteteGlobalesBase / 2; ++i) {
    entete[2 * i] = static_cast<uint8_t>(mot[i] & 0xFF);
    entete[2 * i + 1] = static_cast<uint8_t>(mot[i] >> 8);
  }
  e.Octets(entete, sizeof entete);
  // The seven int32 that LireEntete expects from a current base, in its order.
  for (int32_t v : {r.ApportProfesseurParDefaut, r.SeuilHSSProfesseur, r.MaxHSSProfesseur, r.SeuilHSAProfesseur,
                    r.MaxHSAProfesseur, r.CycleT1Professeur, r.T3MinHSProfesseur})
    e.Entier(v);
  e.Date(p.PremiereDate());
  e.Octets(p.DomaineVerrouillage().Octets, kTailleDomaine);
  const BlocVerification& v = Globales.Verification;
  e.Date(v.DerniereVerification);
  e.Date(v.DerniereReparation);
  const uint8_t nombres[4] = {static_cast<uint8_t>(v.ErreursCours & 0xFF), static_cast<uint8_t>(v.ErreursCours >> 8),
                              static_cast<uint8_t>(v.ErreursRessources & 0xFF),
                              static_cast<uint8_t>(v.ErreursRessources >> 8)};
  e.Octets(nombres, 4);
  // Bounded by the size of the label arrays. A side without an array still writes 9 zero bytes per
  // slot, because the reader expects two labels for each.
  const int32_t creneaux = Geometrie.CreneauxParJour < kNombreLibellesHeures ? Geometrie.CreneauxParJour
                                                                             : kNombreLibellesHeures;
  for (int32_t i = 0; i < creneaux; ++i)
    for (int32_t cote = 0; cote < 2; ++cote) {
      uint8_t octets[kTailleLibelle] = {};
      if (LibellesHeures[cote] != nullptr) std::memcpy(octets, &LibellesHeures[cote][i], kTailleLibelle);
      e.Octets(octets, kTailleLibelle);
    }
  uint8_t compteurs[4 * kNombreCompteursSequence];
  std::memcpy(compteurs, CompteursSequence, sizeof compteurs);
  e.Octets(compteurs, sizeof compteurs);
  e.Octet(PauseDejeuner.Genres);
  e.Texte(p.RacineHTML);
  e.Octet(r.SuiviModificationsHTML);
  // An unnamed establishment takes the name known for the user when that user is an administrator.
  // This changes Reglages during the write, and the cut at 255 fits the single length byte.
  if (r.NomEtablissement.empty() && CrochetsGlobales.UtilisateurCourantEstAdministrateur &&
      CrochetsGlobales.UtilisateurCourantEstAdministrateur())
    r.NomEtablissement = NomEtablissementUtilisateur.substr(0, kLongueurEtablissementGlobalesBase);
  uint8_t nom[kTailleEtablissement];
  EcrireChampCourt(nom, kLongueurEtablissementGlobalesBase, r.NomEtablissement);
  e.Octets(nom, sizeof nom);
  EcrireSauvegardeArchivage(flux);
  e.Octet(p.ClotureAutomatique());
  e.Octet(r.ConserverTrace);
  e.Entier(r.JoursConservationJournal);
  SitesDeLaBase().EcrireParametres(flux);
  e.Octet(0);
  e.Texte(std::string());
  e.Entier(0);
  e.Date(0);
  e.Octet(p.LiensSelonAutresClasses());
  const TParametresExportAutoMarquel& x = p.ExportAutoMarquel();
  e.Texte(x.Dossier);
  e.Octet(x.Actif ? 1 : 0);
  e.Octet(x.Octet);
  e.Date(x.Heure);
  e.Entier(x.Nombre);
  e.Octet(p.GestionModulesEtCursus());
  // An int32 4, then the length byte 3 and "FIN". LireReste stops before it, so it serves as a
  // tail and not as a field.
  e.Octets(kMarqueFin, sizeof kMarqueFin);
  // The section just written is in the current layout, so the held version follows it. A caller
  // whose tables use an older layout must put its own version back, as EcrireBaseDansFlux does.
  VersionBaseCourante();
  VersionBase.Build = 1;
}

void LireGlobalesBase(TStream& flux) {
  // Declared first so that the loading mode covers the resets as well as the reads, and ends on
  // whichever path leaves the function.
  Chargement chargement;
  InitialiserParametresGlobaux();
  ViderRegistre();
  Lecteur lecteur(flux);
  uint8_t entete[kTailleEnteteGlobalesBase];
  if (flux.Read(entete, kTailleEnteteGlobalesBase) == kTailleEnteteGlobalesBase) {
    uint16_t mot[kTailleEnteteGlobalesBase / 2];
    for (int32_t i = 0; i < kTailleEnteteGlobalesBase / 2; ++i)
      mot[i] = static_cast<uint16_t>(entete[2 * i] | entete[2 * i + 1] << 8);
    // Stored before LireEntete because the version tests consult it, including the one for the
    // build just below.
    VersionBase.Majeure = mot[0];
    VersionBase.Mineure = mot[1];
    VersionBase.Release = mot[2];
    VersionBase.Build = SousGlobalesBase(3, 1, 1) ? 0 : mot[11];
    LireEntete(lecteur, mot);
    // Bases below 3.0.0 have 172 more bytes between the header values and the first date. They are
    // skipped so that LireReste starts at the right place.
    if (SousGlobalesBase(3, 0, 0)) lecteur.Sauter(172);
  }
  // A section too short for its header keeps the header's defaults and the version held, and goes
  // on from where the stream stands.
  LireReste(lecteur);
}

void InitialiserModuleGlobalesBase() {
  // The lambda installed next reads Geometrie at each call, so a grid loaded later is taken into
  // account without installing it again.
  GeometrieParDefaut();
  // The typologies' hour totals count in the grid's slots per hour.
  PasParHeureGrille = [] { return Geometrie.CreneauxParHeure; };
  InitialiserParametresGlobaux();
}
