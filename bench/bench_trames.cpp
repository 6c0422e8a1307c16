// Wire frames against raw zlib on the same bytes in the same run. For messages of 1 KB, 64 KB
// and 10 MB: encoding (message built, then deflated at level 9 into a frame) beside a raw
// compress2 at level 9, and decoding (frame cut out of a receive buffer and inflated into a
// message) beside a raw uncompress; then a 10 MB frame fed to the receive buffer in pieces of
// 1 460 bytes (one TCP segment) and read when whole, beside a raw uncompress of its data.
// Counters report bytes of message per second.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>

#include "network/transport/BufferDynamique.h"
#include "network/transport/CommunicationIp.h"
#include "network/transport/FormatTrame.h"

namespace {

using namespace velcor::reseau;

// Text-like payload: words of a small vocabulary with numbers, as records and names are.
std::string Charge(size_t taille) {
  static const char* mots[] = {"cours ", "salle ", "professeur ", "groupe ", "lundi ", "mathematiques ", "1203 ",
                               "Dupont ", "semaine ", "B12 "};
  std::mt19937 hasard(42);
  std::string s;
  while (s.size() < taille) s += mots[hasard() % 10];
  s.resize(taille);
  return s;
}

size_t Taille(const benchmark::State& state) { return static_cast<size_t>(state.range(0)); }

void Debit(benchmark::State& state, size_t octets) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets));
}

void BM_EncoderTrame(benchmark::State& state) {
  const std::string charge = Charge(Taille(state) - kTailleEnteteMessage);
  std::string trame;
  for (auto _ : state) {
    const std::string m = ConstruireMessage(0x70001, {1, kGenreConnexion}, charge.data(), static_cast<int32_t>(charge.size()));
    CompresserTrame(m, trame);
    benchmark::DoNotOptimize(trame.data());
  }
  Debit(state, Taille(state));
}

void BM_DeflateBrut(benchmark::State& state) {
  const std::string m = ConstruireMessage(0x70001, {1, kGenreConnexion}, Charge(Taille(state) - kTailleEnteteMessage).data(),
                                          static_cast<int32_t>(Taille(state) - kTailleEnteteMessage));
  std::string z(compressBound(m.size()), '\0');
  for (auto _ : state) {
    uLongf n = z.size();
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(m.data()), m.size(), 9);
    benchmark::DoNotOptimize(z.data());
  }
  Debit(state, Taille(state));
}

std::string TrameDe(size_t taille) {
  const std::string charge = Charge(taille - kTailleEnteteMessage);
  std::string trame;
  CompresserTrame(ConstruireMessage(0x70001, {1, kGenreConnexion}, charge.data(), static_cast<int32_t>(charge.size())),
                  trame);
  return trame;
}

void BM_DecoderTrame(benchmark::State& state) {
  const std::string trame = TrameDe(Taille(state));
  TClassCryptageClientServeur codec;
  MessageLu message;
  for (auto _ : state) {
    TBufferDynamique buffer;
    buffer.Ajouter(trame.data(), static_cast<int64_t>(trame.size()));
    LireMessage(buffer, {}, codec, message);
    benchmark::DoNotOptimize(message.Donnees.data());
  }
  Debit(state, Taille(state));
}

void BM_InflateBrut(benchmark::State& state) {
  const std::string trame = TrameDe(Taille(state));
  std::string sortie(Taille(state), '\0');
  for (auto _ : state) {
    uLongf n = sortie.size();
    uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(trame.data() + 6),
               trame.size() - 6);
    benchmark::DoNotOptimize(sortie.data());
  }
  Debit(state, Taille(state));
}

void BM_TrameEnSegments(benchmark::State& state) {
  const std::string trame = TrameDe(Taille(state));
  TClassCryptageClientServeur codec;
  MessageLu message;
  for (auto _ : state) {
    TBufferDynamique buffer;
    int lus = 0;
    for (size_t i = 0; i < trame.size(); i += 1460) {
      buffer.Ajouter(trame.data() + i, static_cast<int64_t>(std::min<size_t>(1460, trame.size() - i)));
      if (LireMessage(buffer, {}, codec, message) == ResultatLecture::Message) ++lus;
    }
    if (lus != 1) state.SkipWithError("frame not read");
  }
  Debit(state, Taille(state));
}

constexpr int64_t k1K = 1024, k64K = 64 * 1024, k10M = 10 * 1024 * 1024;

BENCHMARK(BM_EncoderTrame)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeflateBrut)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecoderTrame)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InflateBrut)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrameEnSegments)->Arg(k10M)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
