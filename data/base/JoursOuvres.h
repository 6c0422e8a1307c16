#pragma once
// Days of the week and the base's working days. A day is 1 = Monday ... 7 = Sunday everywhere; an index
// of a day among the working days is 0-based. TJourTS and TMethodesDomaineTS hold class operations on
// days and dated week-set texts; TJoursOuvres holds the set of working days, one byte whose bit n stands
// for day n (126, bits 1 to 6, is Monday to Saturday; bit 0 is not used).
//
// The base's working days change through the command 0x80020000 (payload: the new byte) when the
// instance sends commands and another client may hold the base; otherwise they change here.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Domaine.h"

inline constexpr uint32_t CM_MODIFIER_JOURSOUVRES = 0x80020000;
inline constexpr uint8_t kJoursOuvresParDefaut = 126;

class TJourTS {
 public:
  TJourTS() = delete;
  // 1 to 7 for the date's whole day (1 January of year 1 was a Monday).
  static int32_t JourDeLaDate(TDateTime date);
  static int32_t IndiceJour(int32_t jour) { return jour - 1; }
  // The date of that day in the Monday-to-Sunday week holding the date.
  static TDateTime DateDuJour(int32_t jour, TDateTime date);
  // The same in school week n of the year beginning at the first date.
  static TDateTime DateDuJourDeSemaine(int32_t jour, int32_t semaine, TDateTime premiereDate);
  // The looked-up name of the day (long or short); empty outside 1..7. All capitals, or its first
  // character in capitals.
  static std::string NomDuJour(int32_t jour, bool nomLong, bool majuscules, bool premiereMajuscule);
  // Moves a day inside the seven days from the first day without leaving them; `decalageFait` is the
  // shift that was made.
  static int32_t DecalerJour(int32_t jour, int32_t decalage, int32_t premierJour, int32_t& decalageFait);
};

// The dated texts of a week set with days given 1 to 7.
class TMethodesDomaineTS : public TMethodesDomaine {
 public:
  TMethodesDomaineTS() = delete;
  static std::string TexteDomaineDuJour(const TypeDomaineHebdomadaire& domaine, int32_t jour,
                                        std::string_view format, TDateTime premiereDate);
  static std::string TexteDomaineEntreJours(const TypeDomaineHebdomadaire& domaine, int32_t premierJour,
                                            std::string_view format, int32_t dernierJour, TDateTime premiereDate);
  static std::string TexteDatesDomaineEntreJours(const TypeDomaineHebdomadaire& domaine, int32_t premierJour,
                                                 std::string_view format, int32_t dernierJour,
                                                 TDateTime premiereDate);
};

class TJoursOuvres {
 public:
  // Days 126, not modified, applying until the owner clears it.
  explicit TJoursOuvres(bool envoieCommandes) : envoieCommandes_(envoieCommandes) {}

  // An incoming command: 0x80020000 sets the days from the payload's first byte (true); false for any
  // other number.
  bool TraiterCommande(uint32_t commande, const void* payload, int32_t taille);
  void FixerModifie(bool valeur) { modifie_ = valeur; }
  void FixerEnTraitement(bool valeur) { enTraitement_ = valeur; }
  bool EstModifie() const { return modifie_; }
  bool EnTraitement() const { return enTraitement_; }
  bool EnvoieCommandes() const { return envoieCommandes_; }

  // Nothing when equal; else sent (sending instance, not applying, another client may hold the base)
  // or stored with the modified flag.
  void FixerJoursOuvres(uint8_t jours);
  uint8_t JoursOuvres() const { return jours_; }

  int32_t NombreJoursOuvres() const;
  // The smallest and largest working day; 1 when there is none.
  int32_t PremierJourOuvre() const;
  int32_t DernierJourOuvre() const;
  // The working day at a 0-based index; 1 out of range.
  int32_t JourOuvreDIndice(int32_t indice) const;
  // (day − from day) less the non-working days from `depuis` to day − 1; day − from day when day ≤ from day.
  int32_t IndiceDuJourOuvre(int32_t jour, int32_t depuis) const;
  // The working day of a place of the grid, counting days from an index.
  int32_t JourDuCreneauDepuis(int32_t place, int32_t premierIndice) const;
  int32_t JourDuCreneau(int32_t place) const { return JourDuCreneauDepuis(place, PremierJourOuvre()); }
  bool JourEstOuvre(int32_t jour) const;
  bool EstJourOuvre(TDateTime date) const { return JourEstOuvre(TJourTS::JourDeLaDate(date)); }
  // The indexes (from the reference day) of the first and last working days between two days; false
  // when none lies between them.
  bool EtendueJoursOuvres(int32_t depuis, int32_t jusqua, int32_t reference, int32_t& premier,
                          int32_t& dernier) const;
  // The working days of a window of `nombre` days after (or before the end of) the week from the
  // reference day.
  bool EtendueFenetre(int32_t nombre, bool apres, int32_t reference, int32_t& premier, int32_t& dernier) const;

 private:
  bool modifie_ = false;
  bool enTraitement_ = true;
  bool envoieCommandes_;
  uint8_t jours_ = kJoursOuvresParDefaut;
};
