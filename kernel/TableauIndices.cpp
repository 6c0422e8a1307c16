#include "kernel/TableauIndices.h"

#include <algorithm>
#include <string>

#include "foundation/FormatBinaire.h"
#include "foundation/Formateur.h"
#include "kernel/FormatTableau.h"

TTableauIndices::TTableauIndices(int32_t taillePage) : taillePage_(taillePage > 0 ? taillePage : 16) {}

TTableauIndices::~TTableauIndices() { Vider(); }

void TTableauIndices::Vider() {
  std::vector<uint32_t>().swap(valeurs_);
  nombre_ = 0;
}

void TTableauIndices::SetCapacite(int64_t capacite) {
  if (capacite <= 0) {
    std::vector<uint32_t>().swap(valeurs_);
    return;
  }
  valeurs_.resize(static_cast<size_t>(capacite), 0u);
  valeurs_.shrink_to_fit();
}

void TTableauIndices::Reserver(int64_t nombre) {
  int64_t capacite = static_cast<int64_t>(valeurs_.size());
  if (nombre <= capacite) return;
  while (capacite < nombre) capacite += taillePage_;
  SetCapacite(capacite);
}

bool TTableauIndices::Chercher(uint32_t valeur, int32_t& position) const {
  int32_t bas = 0, haut = nombre_ + 1;
  while (bas + 1 < haut) {
    const int32_t milieu = (bas + haut) / 2;
    const uint32_t v = valeurs_[static_cast<size_t>(milieu - 1)];
    if (v >= valeur) haut = milieu;
    if (v <= valeur) bas = milieu;
  }
  position = haut;
  return haut <= nombre_ && valeurs_[static_cast<size_t>(haut - 1)] == valeur;
}

bool TTableauIndices::AjouterTrie(uint32_t valeur) {
  // Values mostly come in ascending order (new rows): past the last one, no search.
  if (nombre_ == 0 || valeurs_[static_cast<size_t>(nombre_ - 1)] < valeur) return Ajouter(valeur);
  int32_t position;
  if (Chercher(valeur, position)) return false;
  return Inserer(valeur, position);
}

bool TTableauIndices::Ajouter(uint32_t valeur) {
  Reserver(int64_t{nombre_} + 1);
  valeurs_[static_cast<size_t>(nombre_++)] = valeur;
  return true;
}

bool TTableauIndices::Inserer(uint32_t valeur, int32_t position) {
  if (position <= 0) return false;
  if (position <= nombre_) {
    Reserver(int64_t{nombre_} + 1);
    const auto debut = valeurs_.begin() + (position - 1);
    std::copy_backward(debut, valeurs_.begin() + nombre_, valeurs_.begin() + nombre_ + 1);
    *debut = valeur;
    ++nombre_;
  } else {
    Reserver(position);
    std::fill(valeurs_.begin() + nombre_, valeurs_.begin() + (position - 1), 0u);
    valeurs_[static_cast<size_t>(position - 1)] = valeur;
    nombre_ = position;
  }
  return true;
}

bool TTableauIndices::Retirer(uint32_t valeur) {
  int32_t position;
  if (!Chercher(valeur, position)) return false;
  SupprimerA(position);
  return true;
}

void TTableauIndices::SupprimerA(int32_t position) {
  if (position < 1 || position > nombre_) return;
  std::copy(valeurs_.begin() + position, valeurs_.begin() + nombre_, valeurs_.begin() + (position - 1));
  valeurs_[static_cast<size_t>(--nombre_)] = 0u;
  const int32_t capacite = NombreMaxElements();
  if (nombre_ == capacite - taillePage_) SetCapacite(capacite - taillePage_);
}

void TTableauIndices::SupprimerPositions(std::vector<int32_t>& positions) {
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  const int32_t avant = nombre_;
  int32_t ecrit = 0;
  size_t k = 0;
  for (int32_t i = 1; i <= nombre_; ++i) {
    while (k < positions.size() && positions[k] < i) ++k;
    if (k < positions.size() && positions[k] == i) continue;
    valeurs_[static_cast<size_t>(ecrit++)] = valeurs_[static_cast<size_t>(i - 1)];
  }
  std::fill(valeurs_.begin() + ecrit, valeurs_.begin() + nombre_, 0u);
  nombre_ = ecrit;
  // SupprimerA drops a page each time the count falls to the capacity less one page.
  int64_t capacite = NombreMaxElements();
  int64_t plafond = int64_t{avant} - 1;
  while (capacite - taillePage_ >= nombre_ && capacite - taillePage_ <= plafond) {
    plafond = capacite - taillePage_ - 1;
    capacite -= taillePage_;
  }
  if (capacite != NombreMaxElements()) SetCapacite(capacite);
}

void TTableauIndices::SupprimerDoublons() {
  TTableauIndices temporaire(16);
  for (int32_t i = 0; i < nombre_; ++i) {
    const uint32_t v = valeurs_[static_cast<size_t>(i)];
    const auto fin = temporaire.valeurs_.begin() + temporaire.nombre_;
    if (std::find(temporaire.valeurs_.begin(), fin, v) == fin) temporaire.Ajouter(v);
  }
  Vider();
  Assigner(temporaire);
}

void TTableauIndices::Assigner(const TTableauIndices& autre) {
  if (&autre == this) return;
  valeurs_ = autre.valeurs_;
  nombre_ = autre.nombre_;
}

void TTableauIndices::Union(const TTableauIndices& autre) {
  if (valeurs_.empty()) {
    Assigner(autre);
    return;
  }
  if (&autre == this) return;
  Reserver(int64_t{nombre_} + autre.nombre_);
  int32_t i = 0, j = 0;  // 0-based walkers
  while (j < autre.nombre_) {
    const uint32_t v = autre.valeurs_[static_cast<size_t>(j)];
    while (i < nombre_ && valeurs_[static_cast<size_t>(i)] < v) ++i;
    if (i >= nombre_) {
      std::copy(autre.valeurs_.begin() + j, autre.valeurs_.begin() + autre.nombre_, valeurs_.begin() + nombre_);
      nombre_ += autre.nombre_ - j;
      return;
    }
    if (valeurs_[static_cast<size_t>(i)] == v) {
      ++j;
    } else {
      std::copy_backward(valeurs_.begin() + i, valeurs_.begin() + nombre_, valeurs_.begin() + nombre_ + 1);
      valeurs_[static_cast<size_t>(i)] = v;
      ++nombre_;
      ++i;
      ++j;
    }
  }
}

void TTableauIndices::AjouterTableau(const TTableauIndices& autre) {
  if (valeurs_.empty()) {
    Assigner(autre);
    return;
  }
  const int32_t n = autre.nombre_;  // the other may be this array
  Reserver(int64_t{nombre_} + n);
  std::copy(autre.valeurs_.begin(), autre.valeurs_.begin() + n, valeurs_.begin() + nombre_);
  nombre_ += n;
}

std::unique_ptr<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& a, const TTableauIndices& b) {
  auto resultat = std::make_unique<TTableauIndices>(b.taillePage_);
  int32_t i = 0, j = 0;
  while (i < a.nombre_ && j < b.nombre_) {
    const uint32_t va = a.valeurs_[static_cast<size_t>(i)], vb = b.valeurs_[static_cast<size_t>(j)];
    if (va == vb) {
      resultat->AjouterTrie(va);
      ++i;
      ++j;
    } else if (va < vb) {
      ++i;
    } else {
      ++j;
    }
  }
  return resultat;
}


std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->EcrirePaire("TaillePage", std::to_string(taillePage_));
  texte += traceur->EcrirePaire("NombreMaxElements", std::to_string(NombreMaxElements()));
  texte += traceur->EcrirePaire("NombreElements", std::to_string(nombre_));
  return texte;
}

std::string TTableauIndices::TracerElements(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte;
  if (detail) {
    for (int32_t i = 0; i < nombre_; ++i) {
      texte += traceur->Ouvrir("Element", "CARDINAL");
      traceur->SetNiveau(traceur->Niveau() + 1);
      texte += traceur->EcrirePaire("Valeur", std::to_string(valeurs_[static_cast<size_t>(i)]));
      traceur->SetNiveau(traceur->Niveau() - 1);
      texte += traceur->Fermer("Element");
    }
    return texte;
  }
  texte = "Elements = [";
  for (int32_t i = 0; i < nombre_; ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(valeurs_[static_cast<size_t>(i)]);
  }
  texte += "]";
  traceur->EcrireLigne(texte);
  return texte;
}

void TTableauIndices::Serialize(IFormatter& f, const TClasse*) {
  f.WriteInteger(nombre_);
  std::vector<uint8_t> octets(static_cast<size_t>(nombre_) * 4);
  for (int32_t i = 0; i < nombre_; ++i)
    velcor::format_binaire::EncoderLE<uint32_t>(valeurs_[static_cast<size_t>(i)], &octets[static_cast<size_t>(i) * 4]);
  f.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TTableauIndices::Deserialize(IFormatter& f, const TClasse*) {
  Vider();
  if (taillePage_ <= 0) {
    taillePage_ = 16;
    SetTraceActive(true);
  }
  const int32_t n = format_tableau::LireNombre(f, 4);
  std::vector<uint8_t> octets(static_cast<size_t>(n) * 4);
  const int32_t lus = f.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  if (lus != static_cast<int32_t>(octets.size())) throw velcor::platform::EReadError();
  Reserver(n);
  for (int32_t i = 0; i < n; ++i)
    valeurs_[static_cast<size_t>(i)] = velcor::format_binaire::DecoderLE<uint32_t>(&octets[static_cast<size_t>(i) * 4]);
  nombre_ = n;
}

void* TTableauIndices::ObtenirInterface(const TGUID& iid) {
  if (iid == ISerializable::IID) return static_cast<ISerializable*>(this);
  return TCustomTracable::ObtenirInterface(iid);
}
