#pragma once
// Typed view over the older path's timetable print settings (`ParametresImpressionGrilles`, 4536
// bytes, laid out in data/base/FormatParametresImpression.h): every field is an array of seven
// elements, one per slot (0 teachers, 1 groupings, 2 classes, 3 "TD" parts, 4 option parts,
// 5 rooms, 6 never edited). A "Sans…" field holds 1 to leave its item out of the course blocks.
// Margins are whole tenths of a centimetre; texts are short texts (a length byte, at most 255
// characters).
//
// Example: with the defaults, `AvecDateHeure[3]` reads byte 13 x 7 + 3 = 94 (1), and
// `TaillePoliceStandard.Ecrire(5, 12)` writes 0C 00 00 00 at 568 + 5 x 4 = 588.
//
// The record's fields are reached through rows (`TRangeeParametres`): `champ[slot]` reads an
// element, `champ.Ecrire(slot, valeur)` writes it; a slot outside the row is refused
// (std::out_of_range), never read or written past the field.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/base/FormatParametresImpression.h"

namespace velcor::rapports::ancien {

// One field of a print record: `nombre` elements (one per slot) `pas` bytes apart from `offset`. Booleans are
// one byte (read: not 0; written: 0 or 1), integers 4 bytes little-endian, texts 256 bytes.
template <typename T>
class TRangeeParametres {
 public:
  TRangeeParametres(uint8_t* bloc, int32_t offset, int32_t nombre, int32_t pas)
      : bloc_(bloc), offset_(offset), slots_(nombre), pas_(pas) {}
  T operator[](int32_t slot) const;
  void Ecrire(int32_t slot, const T& valeur) const;
  // Every element at once.
  void EcrireTous(const T& valeur) const {
    for (int32_t s = 0; s < slots_; ++s) Ecrire(s, valeur);
  }
  int32_t Offset() const { return offset_; }
  int32_t Slots() const { return slots_; }

 private:
  uint8_t* Element(int32_t slot) const {
    if (slot < 0 || slot >= slots_) throw std::out_of_range("print settings slot");
    return bloc_ + offset_ + slot * pas_;
  }
  uint8_t* bloc_;
  int32_t offset_;
  int32_t slots_;
  int32_t pas_;
};

template <> bool TRangeeParametres<bool>::operator[](int32_t slot) const;
template <> void TRangeeParametres<bool>::Ecrire(int32_t slot, const bool& valeur) const;
template <> uint8_t TRangeeParametres<uint8_t>::operator[](int32_t slot) const;
template <> void TRangeeParametres<uint8_t>::Ecrire(int32_t slot, const uint8_t& valeur) const;
template <> int32_t TRangeeParametres<int32_t>::operator[](int32_t slot) const;
template <> void TRangeeParametres<int32_t>::Ecrire(int32_t slot, const int32_t& valeur) const;
template <> std::string TRangeeParametres<std::string>::operator[](int32_t slot) const;
template <> void TRangeeParametres<std::string>::Ecrire(int32_t slot, const std::string& valeur) const;

using TRangeeBooleens = TRangeeParametres<bool>;
using TRangeeOctets = TRangeeParametres<uint8_t>;
using TRangeeEntiers = TRangeeParametres<int32_t>;
using TRangeeTextes = TRangeeParametres<std::string>;

class TypeParametresImpressionGrilles {
 public:
  static constexpr int32_t kSlots = format_impression::kSlotsGrilles;
  // Offset of field 63, the driver's 7 x 13 bytes.
  static constexpr int32_t kValeursGrille63 = format_impression::grilles::kValeurs63;

  // Over the program's record unless another block of the same layout is given.
  explicit TypeParametresImpressionGrilles(uint8_t* bloc = nullptr);
  uint8_t* Octets() const { return bloc_; }

 private:
  uint8_t* bloc_;
  TRangeeBooleens Booleens(int32_t champ) const { return {bloc_, format_impression::grilles::Octets(champ), kSlots, 1}; }
  TRangeeEntiers Entiers(int32_t champ) const { return {bloc_, format_impression::grilles::Entiers(champ), kSlots, 4}; }
  // Fields 56 to 61 and 65 to 75: rows of 7 bytes after the texts and after field 64.
  TRangeeBooleens Apres(int32_t debut, int32_t rang) const { return {bloc_, debut + rang * kSlots, kSlots, 1}; }
  static constexpr int32_t kApresTextes = format_impression::grilles::kValeurTitre56;
  static constexpr int32_t kApres64 = format_impression::grilles::kValeur64b + 1;

 public:
  TRangeeBooleens SansProfesseurs = Booleens(1);
  TRangeeBooleens SansCivilite = Booleens(2);
  TRangeeBooleens SansPrenom = Booleens(3);
  TRangeeBooleens SansRegroupements = Booleens(4);
  TRangeeBooleens SansLibelleDiplome = Booleens(5);
  TRangeeBooleens SansTD = Booleens(6);
  TRangeeBooleens SansOptions = Booleens(7);
  TRangeeBooleens SansSalles = Booleens(8);
  TRangeeBooleens SansLibelleMatiere = Booleens(9);
  TRangeeBooleens SansPonderation = Booleens(10);
  TRangeeBooleens SansTypologie = Booleens(11);
  TRangeeBooleens SansMemo = Booleens(12);
  TRangeeBooleens AvecIndisponibilites = Booleens(13);
  TRangeeBooleens AvecDateHeure = Booleens(14);
  TRangeeBooleens AvecNumeroPage = Booleens(15);
  TRangeeBooleens OptionEntete16 = Booleens(16);
  TRangeeBooleens FondUni = Booleens(17);
  TRangeeBooleens FondCouleurCours = Booleens(18);
  TRangeeBooleens OptionCours19 = Booleens(19);
  TRangeeBooleens HorairesDansCours = Booleens(20);
  TRangeeBooleens GrilleEnFond = Booleens(21);
  TRangeeBooleens CouleurDeLaMatiere = Booleens(22);
  TRangeeBooleens LibellesHoraires = Booleens(23);
  TRangeeBooleens GrilleParSemaine = Booleens(24);
  TRangeeBooleens OptionGrille25 = Booleens(25);
  TRangeeBooleens OptionGrille26 = Booleens(26);
  TRangeeBooleens PlageUtile = Booleens(27);
  TRangeeBooleens OptionGrille28 = Booleens(28);
  TRangeeBooleens MaximumParPage = Booleens(29);
  TRangeeBooleens SautPageRessource = Booleens(30);
  TRangeeBooleens SansCoursOptions = Booleens(31);
  TRangeeBooleens SansCoursTD = Booleens(32);
  TRangeeBooleens SansCoursDiplome = Booleens(33);
  TRangeeBooleens Portrait = Booleens(34);
  TRangeeBooleens JoursEnLignes = Booleens(35);
  TRangeeBooleens MaximumParPage2 = Booleens(36);
  TRangeeBooleens OptionGrille37 = Booleens(37);

  TRangeeEntiers GrillesParPage = Entiers(38);  // 1 to 49
  TRangeeEntiers ValeurGrille39 = Entiers(39);
  TRangeeEntiers MargeGaucheMm = Entiers(40);  // tenths of a centimetre
  TRangeeEntiers MargeHautMm = Entiers(41);
  TRangeeEntiers MargeDroiteMm = Entiers(42);
  TRangeeEntiers MargeBasMm = Entiers(43);
  TRangeeEntiers ValeurGrille44 = Entiers(44);
  TRangeeEntiers PremierJourImprime = Entiers(45);  // 1-based position among the working days
  TRangeeEntiers DernierJourImprime = Entiers(46);
  TRangeeEntiers PremierCreneauImprime = Entiers(47);  // 0-based slot of the day
  TRangeeEntiers DernierCreneauImprime = Entiers(48);
  TRangeeEntiers TaillePoliceStandard = Entiers(49);  // 1 to 20
  TRangeeEntiers TaillePoliceMinimale = Entiers(50);
  TRangeeEntiers ValeurGrille51 = Entiers(51);
  TRangeeEntiers GrillesEnLargeurPage = Entiers(52);
  TRangeeEntiers GrillesEnHauteurPage = Entiers(53);

  TRangeeTextes TextePiedDePage{bloc_, format_impression::grilles::kPiedDePage, kSlots, format_impression::kTailleTexte};
  TRangeeTextes NomPoliceImpression{bloc_, format_impression::grilles::kNomPolice, kSlots,
                                    format_impression::kTailleTexte};
  TRangeeOctets ValeurTitre56{bloc_, kApresTextes, kSlots, 1};
  TRangeeBooleens SansCodeMatiere = Apres(kApresTextes, 1);
  TRangeeBooleens RegrouperParties = Apres(kApresTextes, 2);
  TRangeeBooleens LibelleLongDiplome = Apres(kApresTextes, 3);
  TRangeeBooleens LibelleLongMatiere = Apres(kApresTextes, 4);
  TRangeeBooleens SansCodeDiplome = Apres(kApresTextes, 5);
  TRangeeEntiers ModeTitre{bloc_, format_impression::grilles::kModeTitre, kSlots, 4};  // 0 to 6
  TRangeeOctets ValeurGrille64a{bloc_, format_impression::grilles::kValeur64a, 1, 1};
  TRangeeOctets ValeurGrille64b{bloc_, format_impression::grilles::kValeur64b, 1, 1};
  TRangeeBooleens OptionGrille65 = Apres(kApres64, 0);
  TRangeeBooleens OptionGrille66 = Apres(kApres64, 1);
  TRangeeBooleens SansCodeProfesseurs = Apres(kApres64, 2);
  TRangeeBooleens EnteteCalendrier = Apres(kApres64, 3);
  TRangeeBooleens OptionGrille69 = Apres(kApres64, 4);
  TRangeeBooleens OptionGrille70 = Apres(kApres64, 5);
  TRangeeBooleens NomPeriodeCalendrier = Apres(kApres64, 6);
  TRangeeBooleens SansCoursLiesTD = Apres(kApres64, 7);
  TRangeeBooleens SansSites = Apres(kApres64, 8);
  TRangeeBooleens CouleurDuSite = Apres(kApres64, 9);
  TRangeeBooleens SansCoursLiesOptions = Apres(kApres64, 10);
};

// The view over the program's record.
TypeParametresImpressionGrilles ParametresGrilles();

// `ModeTitre` from the three title boxes (code, name, long label) and back; no box gives 1 (the
// code), as a dialog always keeps one checked.
int32_t ModeTitreDesCases(bool code, bool nom, bool libelleLong);
bool ModeTitreAvecCode(int32_t mode);
bool ModeTitreAvecNom(int32_t mode);
bool ModeTitreAvecLibelleLong(int32_t mode);

}  // namespace velcor::rapports::ancien
