#pragma once
// The base parameters: the school year (its first date, a Monday, and its last date 364 days later),
// the weeks locked against changes, the working days, the automatic closing of past weeks, the links
// according to the students of other classes, the HTML publication root, the automatic export settings
// and whether modules and curricula are managed. One object for the process (`ParametresDeLaBase`).
//
// Each parameter changes through a command of entity 0x01. While the loading flag is set (a base is
// read, or the server's echo of a command is applied), or when this client applies changes itself, a
// setter stores the value; otherwise it sends the command and changes nothing until the echo.
//
// Payloads (parameter 0): first date, the 8-byte date; locked weeks, the 7-byte week set; the one-byte
// switches; the export settings, 24 bytes:
//   offset 0  4 bytes  0 (the folder's text does not travel; see below)
//   offset 4  1 byte   active, 0 or 1
//   offset 5  1 byte   the carried byte
//   offset 6  2 bytes  0
//   offset 8  8 bytes  time of day (date)
//   offset 16 4 bytes  the carried number (int32)
//   offset 20 4 bytes  0
// The export record is sent "as held in memory", whose first field is the address of the folder's
// text in the sender: an address means nothing to another process, so zeros are sent there and an
// incoming record keeps the folder already held.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/base/JoursOuvres.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

inline constexpr uint32_t CM_MODIFIER_PREMIEREDATE = 0x80010000;
inline constexpr uint32_t CM_MODIFIER_DOMAINEVERROUILLAGE = 0x80010001;
inline constexpr uint32_t CM_MODIFIER_CLOTUREAUTOMATIQUE = 0x80010700;
inline constexpr uint32_t CM_MODIFIER_LIENSELONAUTRESCLASSES = 0x80010B00;
inline constexpr uint32_t CM_MODIFIER_PARAMETRESEXPORTAUTOMARQUEL = 0x80010C00;
inline constexpr uint32_t CM_MODIFIER_ACTIVATIONMODULESETCURSUS = 0x80010D00;
inline constexpr int32_t kTailleExportAutoMarquel = 24;

struct TParametresExportAutoMarquel {
  std::string Dossier;
  bool Actif = false;
  uint8_t Octet = 0;
  TDateTime Heure = 0.75;  // 18:00
  int32_t Nombre = 12;
  friend bool operator==(const TParametresExportAutoMarquel&, const TParametresExportAutoMarquel&) = default;
};
void EncoderExportAutoMarquel(const TParametresExportAutoMarquel& valeur, uint8_t (&octets)[kTailleExportAutoMarquel]);

class TParametresBase {
 public:
  TParametresBase();
  ~TParametresBase();

  void SetPremiereDate(TDateTime date);
  void SetDomaineVerrouillage(const TypeDomaineHebdomadaire& domaine);
  void SetClotureAutomatique(uint8_t valeur);
  void SetLiensSelonAutresClasses(uint8_t valeur);
  void SetExportAutoMarquel(const TParametresExportAutoMarquel& valeur);
  void SetGestionModulesEtCursus(uint8_t valeur);
  // The obsolete fields: reading a base calls them; they keep nothing.
  void SetObsoleteOctet(uint8_t) {}
  void SetObsoleteTexte(const std::string&) {}
  void SetObsoleteEntier(int32_t) {}
  void SetObsoleteReel(double) {}

  TDateTime PremiereDate() const { return premiereDate_; }
  TDateTime DerniereDate() const { return premiereDate_ + 364; }
  const TypeDomaineHebdomadaire& DomaineVerrouillage() const { return domaineVerrouillage_; }
  uint8_t ClotureAutomatique() const { return clotureAutomatique_; }
  uint8_t LiensSelonAutresClasses() const { return liensSelonAutresClasses_; }
  const TParametresExportAutoMarquel& ExportAutoMarquel() const { return exportAutoMarquel_; }
  uint8_t GestionModulesEtCursus() const { return gestionModulesEtCursus_; }
  // The HTML publication root's file name (its setter is a base setting).
  std::string RacineHTML;

  // An incoming command of the six above (loading flag set around the setter): true; false for any
  // other number or a payload too short for its value.
  bool TraiterCommande(uint32_t commande, const void* payload, int32_t taille);
  // An incoming command of the working days (family 0x0002).
  bool TraiterCommandeJoursOuvres(uint32_t commande, const void* payload, int32_t taille);

  void SetChargement(bool valeur);
  bool Chargement() const { return chargement_; }
  bool EstModifie() const { return modifie_ || joursOuvres_.EstModifie(); }
  void SetModifie(bool valeur);

  // Adds every week before the current one (at most 52) to the locked weeks.
  void VerrouillerSemainesPassees();

  TJoursOuvres& JoursOuvresBase() { return joursOuvres_; }
  uint8_t JoursOuvres() const { return joursOuvres_.JoursOuvres(); }
  // Also sets the days of the grid and the places of the week.
  void SetJoursOuvres(uint8_t jours);
  int32_t NombreJoursOuvres() const { return joursOuvres_.NombreJoursOuvres(); }
  int32_t JourDuCreneau(int32_t place) const { return joursOuvres_.JourDuCreneau(place); }
  int32_t JourOuvreDeLaPlace(int32_t place, int32_t premierIndice) const {
    return joursOuvres_.JourDuCreneauDepuis(place, premierIndice);
  }
  int32_t PremierJourOuvre() const { return joursOuvres_.PremierJourOuvre(); }
  int32_t DernierJourOuvre() const { return joursOuvres_.DernierJourOuvre(); }
  int32_t JourOuvreDIndice(int32_t indice) const { return joursOuvres_.JourOuvreDIndice(indice); }
  int32_t IndiceDuJourOuvre(int32_t jour, int32_t depuis) const { return joursOuvres_.IndiceDuJourOuvre(jour, depuis); }
  bool EstJourOuvre(TDateTime date) const { return joursOuvres_.EstJourOuvre(date); }
  bool EtendueJoursOuvres(int32_t depuis, int32_t jusqua, int32_t reference, int32_t& premier, int32_t& dernier) const {
    return joursOuvres_.EtendueJoursOuvres(depuis, jusqua, reference, premier, dernier);
  }
  bool EtendueFenetre(int32_t nombre, bool apres, int32_t reference, int32_t& premier, int32_t& dernier) const {
    return joursOuvres_.EtendueFenetre(nombre, apres, reference, premier, dernier);
  }

 private:
  // Whether a setter stores its value here rather than sending it.
  bool AppliquerIci() const;

  bool modifie_ = false;
  bool chargement_ = true;
  TDateTime premiereDate_ = 0;
  TypeDomaineHebdomadaire domaineVerrouillage_{};
  uint8_t clotureAutomatique_ = 0;
  uint8_t liensSelonAutresClasses_ = 0;
  TJoursOuvres joursOuvres_{true};
  TParametresExportAutoMarquel exportAutoMarquel_;
  uint8_t gestionModulesEtCursus_ = 0;
};

// The process's base parameters (from the unit's start to its end), and the working days that never
// send, read from a base's general section to convert stored places.
TParametresBase& ParametresDeLaBase();
TJoursOuvres& JoursOuvresGlobaux();

// Today's date, replaceable for tests; the local date of the machine by default.
// Today by the system clock.
TDateTime DateDuJourHorloge();

extern TCrochet<TDateTime()> DateDuJour;

// The apprenticeship-centre variant of the hour accounting is a switch of the whole installation,
// not of a base: the integer "Variante CFA" (1 on) of the key below in the machine's settings, off
// when absent or of another type. The unit reads it once when it starts.
inline constexpr char kCleInstallation[] = "Software\\Velcor\\Tessaly\\Installation";
inline constexpr char kValeurVarianteCFA[] = "Variante CFA";
bool LireVarianteCFAInstallation();

void InitialiserModuleParametresBase();
void FinaliserModuleParametresBase();
