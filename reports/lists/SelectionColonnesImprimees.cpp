#include "reports/lists/SelectionColonnesImprimees.h"

#include <vector>

#include "columns/CatalogueColonnes.h"
#include "controls/OrzSelection.h"
#include "controls/OrzSortedStringList.h"
#include "controls/VclDialogue.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::listes {

namespace {

using colonnes::kIndexColonneGenrePosition;

uint32_t Ordre(uint32_t numero) {
  XiAllerA(TableCatalogueColonnes, numero);
  return TableCatalogueColonnes->Position;
}

void FixerOrdre(uint32_t numero, uint32_t ordre) {
  XiAllerA(TableCatalogueColonnes, numero);
  TableCatalogueColonnes->Position = ordre;
  colonnes::EcrireColonneCourante();
}

// Renumbers the printed list from a position to its end: the first takes `premier`, each following
// one its own order + 1.
void Renumeroter(const controls::TOrzSelection& s, uint32_t depuis, uint32_t premier) {
  int32_t k = 0;
  while (k < s.Destination.Nombre && s.Destination.Valeurs[k] != depuis) ++k;
  for (int32_t i = k; i < s.Destination.Nombre; ++i) {
    const uint32_t n = s.Destination.Valeurs[i];
    FixerOrdre(n, i == k ? premier : Ordre(n) + 1);
  }
}

void Rafraichir(controls::TOrzSelection& s) {
  s.ListeOrigine->ActualiserLignes(s.Origine.Nombre, 0, 0);
  s.ListeDestination->ActualiserLignes(s.Destination.Nombre, 0, 0);
  s.MettreAJourBoutons();
}

std::string Identifiant(const TypeColonneListe& c) {
  return std::string(reinterpret_cast<const char*>(c.Identifiant + 1), std::min<size_t>(c.Identifiant[0], 30));
}

// Bit "shown" cleared for the other list and set for the printed one, each record written back.
bool Appliquer(controls::TOrzSelection& s, colonnes::TypeGenreListe genre, controls::TOrzSortedStringList* choix) {
  if (TableCatalogueColonnes == nullptr) return false;
  if (s.Destination.Nombre == 0) {
    controls::OrzMessageDlg(true, Traduire("SupImpContenuSelectionColonneObligatoire"),
                            Traduire("SupImpContenuSelectionOperationImpossible"), controls::GM_Information,
                            controls::mdbOk);
    RemplirSelectionColonnes(s, genre);
    return false;
  }
  colonnes::SauverPositionColonnes();
  for (int32_t i = 0; i < s.Origine.Nombre; ++i) {
    XiAllerA(TableCatalogueColonnes, s.Origine.Valeurs[i]);
    TableCatalogueColonnes->Drapeaux &= static_cast<uint8_t>(~colonnes::DrapeauColonneAffichee);
    colonnes::EcrireColonneCourante();
    if (choix) choix->AfficherColonne(Identifiant(*TableCatalogueColonnes), false);
  }
  for (int32_t i = 0; i < s.Destination.Nombre; ++i) {
    XiAllerA(TableCatalogueColonnes, s.Destination.Valeurs[i]);
    TableCatalogueColonnes->Drapeaux |= colonnes::DrapeauColonneAffichee;
    colonnes::EcrireColonneCourante();
    if (choix) {
      const std::string id = Identifiant(*TableCatalogueColonnes);
      choix->AfficherColonne(id, true);
      choix->DeplacerColonne(id, static_cast<int>(TableCatalogueColonnes->Position));
    }
  }
  colonnes::RestaurerPositionColonnes();
  RemplirSelectionColonnes(s, genre);
  return true;
}

}  // namespace

void RemplirSelectionColonnes(controls::TOrzSelection& s, colonnes::TypeGenreListe genre, const TOffreColonne& offre) {
  EnsembleVider(s.Origine);
  EnsembleVider(s.Destination);
  if (TableCatalogueColonnes != nullptr) {
    colonnes::SauverPositionColonnes();
    std::vector<uint32_t> numeros;
    XiNumerosDansOrdre(TableCatalogueColonnes, kIndexColonneGenrePosition, numeros);
    for (uint32_t n : numeros) {
      XiAllerA(TableCatalogueColonnes, n);
      const TypeColonneListe& c = *TableCatalogueColonnes;
      if (c.Genre != genre || c.Position < 1) continue;
      const bool offerte = (c.Drapeaux & colonnes::DrapeauColonneAffichable) != 0;
      if (offre ? !offre(colonnes::IdentifiantColonneCourante(), offerte) : !offerte) continue;
      s.AjouterElement(n, (c.Drapeaux & colonnes::DrapeauColonneAffichee) != 0);
    }
    colonnes::RestaurerPositionColonnes();
  }
  Rafraichir(s);
}

void DescendreColonneImprimee(controls::TOrzSelection& s, uint32_t inferieur, uint32_t superieur) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  const uint32_t o1 = Ordre(inferieur), o2 = Ordre(superieur);
  if (o1 < o2) {
    FixerOrdre(inferieur, o2);
    FixerOrdre(superieur, o1);
  } else {
    Renumeroter(s, superieur, o1 + 1);
  }
  colonnes::RestaurerPositionColonnes();
}

void MonterColonneImprimee(controls::TOrzSelection& s, uint32_t inferieur, uint32_t superieur) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  const uint32_t o1 = Ordre(inferieur), o2 = Ordre(superieur);
  if (o2 > o1) {
    // The column moved up still had the larger order: the two exchange theirs.
    FixerOrdre(inferieur, o2);
    FixerOrdre(superieur, o1);
  } else {
    // Orders already out of step: the rest of the list follows the moved column, each one above the
    // one before it.
    Renumeroter(s, inferieur, o2 + 1);
  }
  colonnes::RestaurerPositionColonnes();
}

bool AppliquerColonnesImprimees(controls::TOrzSelection& s, colonnes::TypeGenreListe genre) { return Appliquer(s, genre, nullptr); }

bool AppliquerColonnesImprimeesListe(controls::TOrzSelection& s, controls::TOrzSortedStringList& choix,
                                     colonnes::TypeGenreListe genre) {
  return Appliquer(s, genre, &choix);
}

}  // namespace velcor::listes
