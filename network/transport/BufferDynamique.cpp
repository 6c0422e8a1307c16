#include "network/transport/BufferDynamique.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace velcor::reseau {

std::vector<uint8_t>* TBufferDynamique::DernierMorceauOuvert(int64_t n) {
  // A chunk already read through (the read position past it) takes nothing more: its bytes would
  // land behind the reader.
  if (chunks_.empty() || lecture_ >= chunks_.size()) return nullptr;
  std::vector<uint8_t>& dernier = chunks_.back();
  return static_cast<int64_t>(dernier.size()) + n <= kTailleMorceauReception ? &dernier : nullptr;
}

void TBufferDynamique::Ajouter(const void* octets, int64_t n) {
  if (n <= 0) return;
  const auto* o = static_cast<const uint8_t*>(octets);
  if (std::vector<uint8_t>* dernier = DernierMorceauOuvert(n))
    dernier->insert(dernier->end(), o, o + n);
  else
    chunks_.emplace_back(o, o + n);
  disponible_ += n;
}

void TBufferDynamique::RecevoirDepuisSocket(QIODevice& socket) {
  const qint64 attente = socket.bytesAvailable();
  if (attente <= 0) return;
  std::vector<uint8_t>* dernier = DernierMorceauOuvert(attente);
  std::vector<uint8_t> neuf;
  std::vector<uint8_t>& chunk = dernier ? *dernier : neuf;
  const size_t avant = chunk.size();
  chunk.resize(avant + static_cast<size_t>(attente));
  const qint64 lus = socket.read(reinterpret_cast<char*>(chunk.data() + avant), attente);
  chunk.resize(avant + static_cast<size_t>(std::max<qint64>(lus, 0)));
  if (lus <= 0) return;
  disponible_ += lus;
  if (!dernier) chunks_.push_back(std::move(neuf));
}

void TBufferDynamique::EnvoyerVersSocket(QIODevice& socket) {
  uint8_t zone[kTailleMorceauEcriture];
  while (true) {
    const int64_t n = std::min(Disponible(), kTailleMorceauEcriture);
    if (n == 0) return;
    Marquer();
    Lire(zone, n);
    const qint64 acceptes = socket.write(reinterpret_cast<const char*>(zone), n);
    if (acceptes == n) {
      Valider();
      continue;
    }
    Restaurer();
    if (acceptes > 0) {
      Avancer(acceptes);
      Valider();
    }
    return;
  }
}

int64_t TBufferDynamique::Disponible() const { return disponible_; }

void TBufferDynamique::Avancer(int64_t n) {
  disponible_ -= n;
  while (n > 0) {
    const int64_t reste = static_cast<int64_t>(chunks_[lecture_].size()) - decalage_;
    if (n < reste) {
      decalage_ += n;
      return;
    }
    n -= reste;
    ++lecture_;
    decalage_ = 0;
  }
}

bool TBufferDynamique::Lire(void* destination, int64_t n) {
  if (n < 0 || n > disponible_) return false;
  auto* d = static_cast<uint8_t*>(destination);
  size_t i = lecture_;
  int64_t decalage = decalage_;
  int64_t reste = n;
  while (reste > 0) {
    const auto& c = chunks_[i];
    const int64_t pris = std::min<int64_t>(reste, static_cast<int64_t>(c.size()) - decalage);
    std::memcpy(d, c.data() + decalage, static_cast<size_t>(pris));
    d += pris;
    reste -= pris;
    decalage += pris;
    if (decalage == static_cast<int64_t>(c.size())) {
      ++i;
      decalage = 0;
    }
  }
  Avancer(n);
  return true;
}

void TBufferDynamique::Marquer() {
  lectureMarquee_ = lecture_;
  decalageMarque_ = decalage_;
}

void TBufferDynamique::Restaurer() {
  if (decalageMarque_ < 0) return;
  int64_t rendu = 0;
  for (size_t i = lectureMarquee_; i < lecture_; ++i) rendu += static_cast<int64_t>(chunks_[i].size());
  rendu += decalage_ - decalageMarque_;
  disponible_ += rendu;
  lecture_ = lectureMarquee_;
  decalage_ = decalageMarque_;
  decalageMarque_ = -1;
}

void TBufferDynamique::Valider() {
  const size_t liberes = std::min(lecture_, chunks_.size());
  chunks_.erase(chunks_.begin(), chunks_.begin() + static_cast<std::ptrdiff_t>(liberes));
  lecture_ = 0;
  if (chunks_.empty()) decalage_ = 0;
  decalageMarque_ = -1;
}

void TBufferDynamique::Vider() {
  chunks_.clear();
  lecture_ = 0;
  decalage_ = 0;
  decalageMarque_ = -1;
  disponible_ = 0;
}

}  // namespace velcor::reseau
