#pragma once
// Order classes of the tests. TOrdreEssai: "Nombre" (INTEGER, requests), "Texte" (STRING, both)
// and "Total" (INTEGER, responses); Executer sets Total = 2 × Nombre and fails with "negatif"
// when Nombre is below 0. TOrdreVide has no parameter and never fails. Both are registered by
// EnregistrerOrdresEssai (idempotent).

#include <cstdint>
#include <span>
#include <string>

#include "kernel/ParametreInteger.h"
#include "kernel/ParametreString.h"
#include "network/orders/OrdreReseau.h"

class TOrdreEssai : public TOrdreReseau {
  VELCOR_CLASSE(TOrdreEssai, TOrdreReseau)
 public:
  static std::span<const TDeclarationPropriete> ProprietesPropres();

  TParametreInteger& Nombre() { return static_cast<TParametreInteger&>(*Parametre(0)); }
  TParametreString& Texte() { return static_cast<TParametreString&>(*Parametre(1)); }
  TParametreInteger& Total() { return static_cast<TParametreInteger&>(*Parametre(2)); }

  TErreur* Executer() override;
  int Executions = 0;

 protected:
  TListeParametresPublies* CreerParametresPublies() override;
};

class TOrdreVide : public TOrdreReseau {
  VELCOR_CLASSE(TOrdreVide, TOrdreReseau)
 public:
  TErreur* Executer() override { return nullptr; }
};

void EnregistrerOrdresEssai();

// An int32 length and the bytes, as the hand-written expectations spell texts.
inline std::string TexteLong(const std::string& t) {
  std::string s;
  const uint32_t n = static_cast<uint32_t>(t.size());
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  return s + t;
}
inline std::string Int32Le(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  return s;
}
