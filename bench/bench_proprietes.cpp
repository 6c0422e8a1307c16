// A property tree of 10,000 entries written to a memory stream in TLV form and read back into a
// tree, against the same bytes copied through a plain memory stream in the same pieces (each
// field written, then each read back) with no tree on either side, in turns in one run. The
// goal: the tree's round trip within three times the copy's. `rapport` is the tree's time over
// the copy's; the time reported is the tree's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/core/Flux.h"
#include "reports/engine/FormatTLV.h"
#include "reports/engine/SauvegardeurTLV.h"

using namespace velcor;
using namespace velcor::rapports;

namespace {

// One level of entries of the kinds the print settings hold: integers, Booleans, numbers, texts
// and sets.
std::unique_ptr<TProprietes> Arbre(int nombre) {
  auto arbre = std::make_unique<TProprietes>();
  char nom[32];
  const uint8_t ensemble[2] = {0x05, 0x01};
  for (int i = 0; i < nombre; ++i) {
    std::snprintf(nom, sizeof nom, "Propriete%05d", i);
    switch (i % 5) {
      case 0: arbre->Ajouter(nom, ValeurInteger(i)); break;
      case 1: arbre->Ajouter(nom, ValeurBoolean(i % 2 == 0)); break;
      case 2: arbre->Ajouter(nom, ValeurExtended(i / 7.0L)); break;
      case 3: arbre->Ajouter(nom, ValeurString("Titre non pr\xE9" "cis\xE9")); break;
      case 4: arbre->AjouterEnsemble(nom, ensemble, 2); break;
    }
  }
  return arbre;
}

// The sizes of the pieces the TLV writer writes, in order, for the copy through a plain stream.
void Morceaux(const TProprietes& arbre, std::vector<int>& tailles) {
  tailles.push_back(format_tlv::kTailleMagie);
  tailles.push_back(4);
  for (int i = 0; i < arbre.Nombre(); ++i) {
    const ValeurPropriete& v = arbre.ValeurElement(i);
    tailles.push_back(4);
    tailles.push_back(static_cast<int>(arbre.NomElement(i).size()));
    tailles.push_back(1);
    if (v.Type == tvProprietes) {
      Morceaux(*v.Proprietes, tailles);
      continue;
    }
    tailles.push_back(4);
    const int taille = v.Type == tvInteger || v.Type == tvCardinal ? 4
                       : v.Type == tvInt64                         ? 8
                       : v.Type == tvExtended                      ? 10
                       : v.Type == tvBoolean                       ? 1
                       : v.Type == tvSet                           ? 32
                       : v.Type == tvString                        ? static_cast<int>(v.String.size())
                                                                   : static_cast<int>(v.Blob.size());
    if (taille > 0) tailles.push_back(taille);
  }
}

void TLV_EcrireEtLire(benchmark::State& etat) {
  const int nombre = static_cast<int>(etat.range(0));
  const auto arbre = Arbre(nombre);
  platform::TMemoryStream tlv;
  TSauvegardeurTLV::EcrireTLV(arbre.get(), tlv);
  const std::vector<uint8_t> octets(tlv.Octets().begin(), tlv.Octets().end());
  std::vector<int> tailles;
  Morceaux(*arbre, tailles);
  std::vector<uint8_t> copie(octets.size());

  platform::TMemoryStream fluxArbre, fluxCopie;
  TProprietes lu;
  using Horloge = std::chrono::steady_clock;
  double tempsArbre = 0, tempsCopie = 0;
  for (auto _ : etat) {
    const auto debut = Horloge::now();
    fluxArbre.SetSize(0);
    TSauvegardeurTLV::EcrireTLV(arbre.get(), fluxArbre);
    fluxArbre.SetPosition(0);
    TSauvegardeurTLV::LireTLV(lu, fluxArbre);
    const auto milieu = Horloge::now();
    fluxCopie.SetSize(0);
    size_t position = 0;
    for (int t : tailles) {
      fluxCopie.WriteBuffer(octets.data() + position, t);
      position += static_cast<size_t>(t);
    }
    fluxCopie.SetPosition(0);
    position = 0;
    for (int t : tailles) {
      fluxCopie.ReadBuffer(copie.data() + position, t);
      position += static_cast<size_t>(t);
    }
    benchmark::DoNotOptimize(copie.data());
    const auto fin = Horloge::now();
    const double bloc = std::chrono::duration<double>(milieu - debut).count();
    tempsArbre += bloc;
    tempsCopie += std::chrono::duration<double>(fin - milieu).count();
    etat.SetIterationTime(bloc);
  }
  if (lu.Nombre() != nombre || copie != octets) etat.SkipWithError("the tree or the copy differs");
  etat.counters["rapport"] = tempsCopie > 0 ? tempsArbre / tempsCopie : 0;
  etat.counters["octets"] = static_cast<double>(octets.size());
  etat.SetItemsProcessed(etat.iterations() * nombre);
}
BENCHMARK(TLV_EcrireEtLire)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
