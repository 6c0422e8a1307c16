#pragma once
// What the subject extraction window shows and does, without the window: the colour table of the
// subjects (one row per colour, most hued and lightest first), the family and sub-family rows of
// the subjects' families, the chosen colours and sub-families, and the extraction that the three
// buttons start (the treatment itself is courses/ExtractionMatieres.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "courses/ExtractionMatieres.h"

namespace velcor::ecrans {

// One colour of the subjects: how many subjects have it, and its rank (hue × 256 + lightness).
struct TypeCouleurMatiere {
  int32_t Couleur = 0;
  int32_t Nombre = 0;
  int32_t Rang = 0;
};

class TExtractionMatiere {
 public:
  // Builds the colour table from every subject; no colour is chosen.
  TExtractionMatiere();

  // ---- Colours (rows from 0) ----
  const std::vector<TypeCouleurMatiere>& Couleurs() const { return couleurs_; }
  bool CouleurChoisie(int ligne) const;
  void BasculerCouleur(int ligne);

  // ---- Families of the subjects ----
  // On showing: the choices cleared, the chosen family of the subjects positioned, its rows made.
  void Preparer();
  bool AvecFamilles() const;
  std::vector<std::string> NomsFamilles() const;
  // The item of the chosen family in `NomsFamilles` (-1 when none).
  int IndexFamille() const;
  // The combo box's change: the chosen family := item + 1, its sub-family rows remade.
  void ChoisirFamille(int index);
  // Sub-family rows: row 0 is the choice without sub-family, then the chosen family's sub-families.
  int NombreLignesSousFamilles() const { return static_cast<int>(sousFamilles_.size()) + 1; }
  std::string TexteSousFamille(int ligne) const;
  bool SousFamilleChoisie(int ligne) const;
  void BasculerSousFamille(int ligne);

  void DefinirLimite(bool limite) { limite_ = limite; }
  bool Limite() const { return limite_; }
  const TCriteresMatieres& Criteres() const { return criteres_; }

  // One of the three buttons (Tag 0 extract, 1 add, 2 remove): every subject treated in that mode;
  // answers the number of subjects changed. The base is marked modified.
  int32_t Extraire(uint8_t tag);

 private:
  void RemplirSousFamilles();
  std::vector<TypeCouleurMatiere> couleurs_;
  std::vector<uint32_t> sousFamilles_;
  std::vector<std::string> nomsSousFamilles_;
  TCriteresMatieres criteres_;
  bool limite_ = false;
};

}  // namespace velcor::ecrans
