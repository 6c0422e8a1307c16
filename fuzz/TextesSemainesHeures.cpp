// The texts of week sets and times that users type and files hold. The first byte chooses
// the reader; the rest is the text. A text read as a value must be the value's own text read
// back: a week set read from brackets reads back from its bracketed text, and a duration in
// minutes or hundredths from its hours text.

#include "foundation/BoucleApplication.h"
#include "foundation/Domaine.h"
#include "foundation/FormateurDuree.h"
#include "foundation/Times.h"
#include "platform/core/EConvertError.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Verifier(bool condition) {
  if (!condition) std::abort();
}

int64_t Entier64(std::string_view& texte) {
  int64_t v = 0;
  if (texte.size() >= 8) {
    std::memcpy(&v, texte.data(), 8);
    texte.remove_prefix(8);
  }
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille == 0) return 0;
  std::string_view texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  const int choix = donnees[0] % 8;
  try {
    switch (choix) {
      case 0: {
        const TypeDomaineHebdomadaire d = TMethodesDomaine::DepuisTexte(texte);
        Verifier(TMethodesDomaine::DepuisTexte(TMethodesDomaine::EnTexte(d, 55)) == d);
        break;
      }
      case 1:
        TMethodesDomaine::DepuisTexteCalendaire(texte, true, 45537.0);  // 2024-09-02, a Monday
        break;
      case 2: {
        const int32_t minutes = TCustomTime::TexteEnMinutes(texte);
        Verifier(TCustomTime::TexteEnMinutes(TCustomTime::MinutesEnTexte(minutes)) == minutes);
        break;
      }
      case 3: {
        const int32_t centiemes = TCustomTime::TexteEnCentiemes(texte);
        Verifier(TCustomTime::TexteEnCentiemes(TCustomTime::CentiemesEnTexte(centiemes, true, true, "")) == centiemes);
        break;
      }
      case 4:
        TMethodesDomaine::DepuisTexteBinaire(texte);
        break;
      case 5: {
        TFormateurDureePourDebogage formateur;
        TypeDureeStockee duree;
        formateur.DepuisTexte(texte, duree);  // an error is a temporary: the collector frees it
        ExecuterTours(1);
        break;
      }
      case 6: {
        std::string saisie(texte);
        TCustomTime::NormaliserSaisieHeure(saisie, 'h');
        break;
      }
      case 7: {
        const int64_t valeur = Entier64(texte);
        TCustomTime::AppliquerMasque(texte.substr(0, 64), valeur);
        TCustomTime::SecondesEnTexteMasque(static_cast<int>(valeur & 3), ":", valeur, texte.substr(0, 16), "", "");
        TCustomTime::SecondesEnTexte(" ", (valeur & 1) != 0, valeur, true, "", true);
        break;
      }
    }
  } catch (const velcor::platform::EConvertError&) {
  }
  return 0;
}
