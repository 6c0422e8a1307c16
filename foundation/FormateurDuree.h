#pragma once
// Texts of stored durations for debugging and for the typed kernel's default text:
// TCustomFormateurDuree turns a duration into a text and back; TFormateurDureePourDebogage
// writes "1.5 soit 1 jour 12 heures" ("NAN", "+ infini", "- infini" for the special values)
// and reads back the number before the first blank. A text that is not a duration answers a
// TErreurChaineEnDuree, a temporary error tree the caller adopts or leaves to the collector.

#include <string>
#include <string_view>

#include "foundation/Arbre.h"
#include "foundation/Duree.h"
#include "platform/core/ChainesRessource.h"

inline constexpr velcor::platform::ChaineRessource FormateurDuree_RS_ErreurChaineEnDuree_S{
    "FormateurDuree_RS_ErreurChaineEnDuree_S", "Impossible de convertir en dur\xE9" "e la cha\xEEne \"%s\"."};

class TErreurChaineEnDuree : public TErreur {
  VELCOR_CLASSE(TErreurChaineEnDuree, TErreur)
 public:
  // The message quotes the text; a non-empty detail follows after a blank.
  TErreurChaineEnDuree(std::string_view texte, std::string_view detail);
};

class TCustomFormateurDuree : public TObject {
  VELCOR_CLASSE(TCustomFormateurDuree, TObject)
 public:
  virtual std::string VersTexte(const TypeDureeStockee& duree) = 0;
  // nullptr when the text was read; otherwise the error, the duration being NaN.
  virtual TErreur* DepuisTexte(std::string_view texte, TypeDureeStockee& duree) = 0;
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  VELCOR_CLASSE(TFormateurDureePourDebogage, TCustomFormateurDuree)
 public:
  std::string VersTexte(const TypeDureeStockee& duree) override;
  TErreur* DepuisTexte(std::string_view texte, TypeDureeStockee& duree) override;
};
