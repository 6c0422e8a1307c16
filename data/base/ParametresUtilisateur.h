#pragma once
// The user parameters: what one user keeps for himself and several subsystems share (days shown in
// plannings, a few list and report choices). Every setter stores its value and raises the modified
// flag when the value changes; none sends a command. The process holds one object, made anew by the
// user configuration's reader and by its defaults.

#include <cstdint>
#include <memory>
#include <string>

class TParametresUtilisateur {
 public:
  // Days shown default to the working days of the base.
  TParametresUtilisateur();

  bool Modifie() const { return modifie_; }
  void SetModifie(bool valeur) { modifie_ = valeur; }

  uint8_t PlacementSurJoursFeries() const { return placementSurJoursFeries_; }
  // A day (1..7) is taken only when it is a working day.
  uint8_t PremierJourAffiche() const { return premierJour_; }
  uint8_t DernierJourAffiche() const { return dernierJour_; }
  // At most the number of working days.
  int32_t NombreJoursAffiches() const { return nombreJours_; }
  uint8_t HtmlModifiees() const { return htmlModifiees_; }
  uint8_t HtmlAJour() const { return htmlAJour_; }
  uint8_t CodesCursus() const { return codesCursus_; }
  uint8_t CodesModules() const { return codesModules_; }
  uint8_t FermerFenetreImportExport() const { return fermerImportExport_; }
  uint8_t CodeMatiereFacultatif() const { return codeMatiereFacultatif_; }
  uint8_t SemaineSuiviCFA() const { return semaineSuiviCFA_; }
  uint8_t VolumeEcartsT3() const { return volumeEcartsT3_; }
  uint8_t NiveauRegroupementRapport() const { return niveauRegroupement_; }
  uint8_t OrdreRapport() const { return ordreRapport_; }
  // Bit 0 room, 1 weighting, 2 total, 3 curriculum.
  uint8_t ColonnesRapport() const { return colonnesRapport_; }

  void SetPlacementSurJoursFeries(uint8_t v) { Fixer(placementSurJoursFeries_, v); }
  void SetPremierJourAffiche(uint8_t jour);
  void SetDernierJourAffiche(uint8_t jour);
  void SetNombreJoursAffiches(int32_t nombre);
  void SetHtmlModifiees(uint8_t v) { Fixer(htmlModifiees_, v); }
  void SetHtmlAJour(uint8_t v) { Fixer(htmlAJour_, v); }
  void SetCodesCursus(uint8_t v) { Fixer(codesCursus_, v); }
  void SetCodesModules(uint8_t v) { Fixer(codesModules_, v); }
  void SetFermerFenetreImportExport(uint8_t v) { Fixer(fermerImportExport_, v); }
  void SetCodeMatiereFacultatif(uint8_t v) { Fixer(codeMatiereFacultatif_, v); }
  void SetSemaineSuiviCFA(uint8_t v) { Fixer(semaineSuiviCFA_, v); }
  void SetVolumeEcartsT3(uint8_t v) { Fixer(volumeEcartsT3_, v); }
  void SetNiveauRegroupementRapport(uint8_t v) { Fixer(niveauRegroupement_, v); }
  void SetOrdreRapport(uint8_t v) { Fixer(ordreRapport_, v); }
  void SetColonnesRapport(uint8_t v) { Fixer(colonnesRapport_, v); }

 private:
  template <typename T>
  void Fixer(T& champ, T valeur) {
    if (champ == valeur) return;
    champ = valeur;
    modifie_ = true;
  }

  bool modifie_ = false;
  uint8_t placementSurJoursFeries_ = 0;
  uint8_t premierJour_ = 1;
  uint8_t dernierJour_ = 1;
  int32_t nombreJours_ = 1;
  uint8_t htmlModifiees_ = 1;
  uint8_t htmlAJour_ = 1;
  uint8_t codesCursus_ = 0;
  uint8_t codesModules_ = 0;
  uint8_t fermerImportExport_ = 0;
  uint8_t codeMatiereFacultatif_ = 0;
  uint8_t semaineSuiviCFA_ = 1;
  uint8_t volumeEcartsT3_ = 0;
  uint8_t niveauRegroupement_ = 0;
  uint8_t ordreRapport_ = 1;
  uint8_t colonnesRapport_ = 15;
};

// The process's user parameters (made on first use when none exists).
TParametresUtilisateur& ParametresUtilisateur();
// A new object with the defaults.
void NouveauxParametresUtilisateur();

// The user's own establishment name (his configuration's item 5); an administrator's becomes the
// base's name when the base has none.
extern std::string NomEtablissementUtilisateur;
