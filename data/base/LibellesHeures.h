#pragma once
// Two small blocks of settings: the hour labels and the placement options.
//
// Hour labels: the start and the end label of every slot of the day (slot i from 0 to the number of
// slots per day, at most 144), each a short text of at most 6 characters ("08h00") with a flag for the
// screen and one for prints. In the base's general section a label takes 9 bytes: the short text (7
// bytes), then the screen flag and the print flag. A label's form: two hour characters (the first may
// be a blank or a "0"), the hour separator (the text of "SupConstH"), two minute digits.
//
// Placement options: nine signed weights that steer automatic placement, kept in the user's
// configuration as 36 bytes (the nine int32 in index order).
//
// Print settings: the planning print record (2844 bytes, carried by the user configuration), the
// timetable print record and its second block (4536 bytes each, in memory, read only from older
// configurations; FormatParametresImpression.h lays them out) and one validity byte per resource
// kind of the timetable print dialog. Their defaults are set here; the print screens own the rest.
//
// Commands (parameter 0):
//   0x80040000 a label: 16 bytes: side (1 byte: 0 start, 1 end; 3 bytes 0), slot (int32), label
//              (7-byte short text, 1 byte 0). Example: the end of slot 3 becoming "10h15" is
//              01 00 00 00 | 03 00 00 00 | 05 31 30 68 31 35 00 00.
//   0x80040001 / 0x80040002 the screen / print flag: 12 bytes: side (1 + 3), slot (int32), value (1 + 3).
//   0x80050000 the nine default weights (no payload).
//   0x80050001 one weight: 8 bytes: index (1 byte, 3 bytes 0), value (int32).

#include <cstdint>
#include <string>

inline constexpr uint32_t CM_MODIFIER_HORAIRELIBELLEHEURE = 0x80040000;
inline constexpr uint32_t CM_MODIFIER_VISIBLEECRANLIBELLEHEURE = 0x80040001;
inline constexpr uint32_t CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE = 0x80040002;
inline constexpr uint32_t CM_METTRE_OPTIONS_PAR_DEFAUT = 0x80050000;
inline constexpr uint32_t CM_MODIFIER_OPTION = 0x80050001;

inline constexpr int32_t kNombreLibellesHeures = 145;
inline constexpr int32_t kLongueurLibelleHeure = 6;
inline constexpr int32_t kNombreOptionsPlacement = 9;

struct TypeLibelleHeure {
  uint8_t Libelle[kLongueurLibelleHeure + 1] = {};
  uint8_t VisibleEcran = 0;
  uint8_t VisibleImpression = 0;
};
static_assert(sizeof(TypeLibelleHeure) == 9);

// The two arrays (start labels, end labels); nil outside the unit's life.
extern TypeLibelleHeure* LibellesHeures[2];
extern int32_t OptionsPlacement[kNombreOptionsPlacement];
extern const int32_t kOptionsPlacementParDefaut[kNombreOptionsPlacement];

// The label of a side (0 start, 1 end) and a slot; empty out of range.
std::string LibelleHeure(int32_t cote, int32_t creneau);

bool ModifierLibelleHeure(int32_t cote, int32_t creneau, const std::string& libelle, bool force);
bool ModifierVisibleEcranLibelleHeure(int32_t cote, int32_t creneau, uint8_t valeur, bool force);
bool ModifierVisibleImpressionLibelleHeure(int32_t cote, int32_t creneau, uint8_t valeur, bool force);
// An incoming command of family 0x0004; a side or slot out of range is not applied.
bool TraiterCommandeLibellesHeures(uint32_t commande, const void* payload, int32_t taille);

void LibellesHeuresParDefaut();
void GenererLibellesHeures(int32_t premierCreneau, const std::string& heureDebut);
void LireLibelleHoraire(const std::string& libelle, int32_t& heures, int32_t& minutes);
std::string FormerLibelleHoraire(int32_t heures, int32_t minutes, char remplissage);
bool EstLibelleHoraire(const std::string& libelle);
void CompleterVisibiliteFins();

bool MettreOptionsParDefaut(bool force);
bool ModifierOption(int32_t indice, int32_t valeur, bool force);
// An incoming command of family 0x0005; an index out of range is not applied.
bool TraiterCommandeOptions(uint32_t commande, const void* payload, int32_t taille);
void OptionsParDefaut();

extern uint8_t ParametresImpressionPlannings[2844];
extern uint8_t ParametresImpressionGrilles[4536];
extern uint8_t ParametresImpressionGrilles2[4536];
extern uint8_t DialoguesImpressionValides[6];

// The planning print defaults of every slot (the bytes it does not name stay as they are; the last
// day is the number of days shown, the last slot the slots per day less one).
void ParametresImpressionPlanningsParDefaut();
// The timetable print defaults: zero everywhere but the named fields.
void ParametresImpressionGrillesParDefaut();
void ParametresImpressionGrilles2ParDefaut();
// The six validity bytes set.
void ParametresImpressionChoixParDefaut();

void InitialiserModuleLibellesHeures();
void FinaliserModuleLibellesHeures();
