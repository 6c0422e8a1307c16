/*
 * Builds the base straight into the global tables: the family, its categories and their subjects
 * first, then the teachers, whose hours are accumulated against those subjects. Each step reads
 * back the record that the creation before it left current, so the order of calls matters.
 */
#pragma once
// The benchmarks' apprenticeship-centre base: the family "CFA" with its five categories, and n
// teachers (visible and extracted in the lists) with their yearly values and hours in every
// category over the year's weeks.

#include <string>

#include "BaseBench.h"
#include "accounting/CumulsSousFamilles.h"
#include "accounting/ServiceCFA.h"
#include "accounting/TableauxValeurs.h"
#include "courses/Matieres.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "shell/ModulesShell.h"

namespace bench {

inline void BaseCFA(int enseignants) {
  using namespace velcor;
  // Only the first call in a program starts a chain; a later one with another chain changes
  // nothing.
  bench::Demarrer(shell::DemarrageClient);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  CreerFamille(kFamilleMatieres, "CFA");
  const uint32_t cfa = XiNumeroCourant(TableFamilles);
  uint32_t matieres[5] = {};
  int k = 0;
  for (const char* categorie : {"T1", "T2", "T3", "A1", "A2"}) {
    CreerSousFamille(categorie, cfa);
    const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
    CreerMatiere(categorie, categorie);
    // Kept in the order of the categories, so index 0 is T1 and 4 is A2 in the hours loop below.
    matieres[k++] = XiNumeroCourant(TableMatieres);
    CreerRelationFamille(sousFamille, XiNumeroCourant(TableMatieres));
  }
  ViderCumuls();
  PreparerFamillesCFA();
  for (int i = 1; i <= enseignants; ++i) {
    const uint32_t r = bench::Ressource(kGenreEnseignant, i);
    XiAllerA(TableRessources, r);
    // Scatters the names out of record order: teacher 1 becomes 1419, teacher 2 becomes 1338. They
    // repeat after 500 teachers.
    texte_court::Ecrire(TableRessources->Nom, kLongueurNom, "Enseignant " + std::to_string(1000 + (i * 7919) % 500));
    TableRessources->Enseignant.NombreMois = 12;
    TableRessources->Enseignant.QuotiteT1 = 100 * (400 + i % 400);
    TableRessources->Enseignant.QuotiteT3 = 100 * (i % 100);
    XiModifier(TableRessources);
    CreerRelationRessources(r, r);
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = 1;
    XiModifier(TableRelationsRessources);
    // Hours in every category over the year's weeks.
    for (int c = 0; c < 5; ++c) {
      TFixedArrayOfValeurHebdomadaire w;
      TFixedArrayOfValeurMensuelle m;
      // Higher categories are sparser: c = 0 fills all 52 weeks, c = 4 only weeks 1, 6, up to 51.
      for (int s = 1; s <= 52; s += 1 + c) w.ModifierValeur(s, 60 * (1 + (i + s + c) % 20));
      m.ModifierValeur(1 + i % 12, 600);
      CumulerHeuresCours(kGenreCumulEnseignant, r, matieres[c], w, w, m, m);
    }
  }
}

}  // namespace bench
