// Wire frames against raw zlib on the same bytes in the same run. For messages of 1 KB, 64 KB
// and 10 MB: encoding (message built, then deflated at level 9 into a frame) beside a raw
// compress2 at level 9, and decoding (frame cut out of a receive buffer and inflated into a
// message) beside a raw uncompress; then a 10 MB frame fed to the receive buffer in pieces of
// 1 460 bytes (one TCP segment) and read when whole, beside a raw uncompress of its data.
// Counters report bytes of message per second. The peak memory of inflating a frame (bytes held
// by operator new at the highest point, over the message's size) is measured for our inflate and,
// in the same run, for inflating into a buffer that doubles as it fills.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "network/transport/BufferDynamique.h"
#include "network/transport/CommunicationIp.h"
#include "network/transport/FormatTrame.h"

// Bytes held through operator new, and the highest that count reached.
std::atomic<size_t> tenus{0}, pic{0};

void* Allouer(size_t n) {
  void* p = std::malloc(n != 0 ? n : 1);
  if (p == nullptr) throw std::bad_alloc();
  const size_t t = tenus += malloc_usable_size(p);
  for (size_t vu = pic.load(); t > vu && !pic.compare_exchange_weak(vu, t);) {
  }
  return p;
}

void Liberer(void* p) noexcept {
  if (p == nullptr) return;
  tenus -= malloc_usable_size(p);
  std::free(p);
}

void* operator new(size_t n) { return Allouer(n); }
void* operator new[](size_t n) { return Allouer(n); }
void operator delete(void* p) noexcept { Liberer(p); }
void operator delete[](void* p) noexcept { Liberer(p); }
void operator delete(void* p, size_t) noexcept { Liberer(p); }
void operator delete[](void* p, size_t) noexcept { Liberer(p); }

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
  double rapport = 0;
  for (auto _ : state) {
    TBufferDynamique buffer;
    buffer.Ajouter(trame.data(), static_cast<int64_t>(trame.size()));
    message = MessageLu{};
    const size_t avant = tenus.load();
    pic = avant;
    LireMessage(buffer, {}, codec, message);
    rapport = static_cast<double>(pic.load() - avant) / static_cast<double>(Taille(state));
    benchmark::DoNotOptimize(message.Donnees.data());
  }
  // What reading the frame held at most, over the message's size.
  state.counters["pic_sur_taille"] = rapport;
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

// The other way: a buffer that doubles while the stream inflates into it.
bool InflaterParDoublement(std::string_view donnees, std::string& message) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z.avail_in = static_cast<uInt>(donnees.size());
  const size_t plafond = static_cast<size_t>(kTailleMaxMessage) + 1;
  size_t capacite = std::min<size_t>(std::max<size_t>(donnees.size() * 4, 256), plafond), produit = 0;
  message.resize(capacite);
  int r = Z_OK;
  while (true) {
    z.next_out = reinterpret_cast<Bytef*>(message.data() + produit);
    z.avail_out = static_cast<uInt>(capacite - produit);
    r = inflate(&z, Z_NO_FLUSH);
    produit = capacite - z.avail_out;
    if (r != Z_OK) break;
    if (z.avail_out == 0) {
      if (capacite >= plafond) break;
      capacite = std::min<size_t>(capacite * 2, plafond);
      message.resize(capacite);
    } else if (z.avail_in == 0) {
      break;
    }
  }
  inflateEnd(&z);
  message.resize(produit);
  return r == Z_STREAM_END;
}

template <bool (*Inflater)(std::string_view, std::string&)>
void BM_PicInflate(benchmark::State& state) {
  const std::string trame = TrameDe(Taille(state));
  const std::string_view donnees = std::string_view(trame).substr(kTailleEnteteTrame);
  double rapport = 0;
  for (auto _ : state) {
    std::string message;
    const size_t avant = tenus.load();
    pic = avant;
    if (!Inflater(donnees, message)) state.SkipWithError("frame not inflated");
    rapport = static_cast<double>(pic.load() - avant) / static_cast<double>(message.size());
    benchmark::DoNotOptimize(message.data());
  }
  state.counters["pic_sur_taille"] = rapport;
  Debit(state, Taille(state));
}

constexpr int64_t k1K = 1024, k64K = 64 * 1024, k10M = 10 * 1024 * 1024;

BENCHMARK(BM_PicInflate<DecompresserDonnees>)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PicInflate<InflaterParDoublement>)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_EncoderTrame)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeflateBrut)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecoderTrame)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InflateBrut)->Arg(k1K)->Arg(k64K)->Arg(k10M)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrameEnSegments)->Arg(k10M)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
