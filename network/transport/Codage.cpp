#include "network/transport/Codage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "network/transport/Encryption.h"
#include "network/transport/VclProtocole.h"
#include "platform/core/Collation.h"

namespace velcor::reseau {

namespace {

constexpr size_t kPrefixe = 4;

// A floating day count as decimal text, comma as separator.
std::string TexteReel(double v) {
  char texte[40];
  std::snprintf(texte, sizeof texte, "%.15g", v);
  std::string s = texte;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

void TCustomCodage::Serialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Serialize(formateur, serialiseur);
  formateur.WriteString(code_);
}

void TCustomCodage::Deserialize(IFormatter& formateur, const TClasse* serialiseur) {
  TCustomSerializable::Deserialize(formateur, serialiseur);
  std::string code;
  const int32_t lus = formateur.ReadString(code);
  if (lus < 0 || static_cast<size_t>(lus) != code.size()) throw velcor::platform::EReadError();
  code_ = std::move(code);
}

std::string TCustomCodage::CoderAvec(std::string_view clair, std::string_view graine, double instant) const {
  const std::string g(graine.empty() ? GraineParDefaut() : graine);
  uint8_t octetsInstant[8];
  std::memcpy(octetsInstant, &instant, sizeof octetsInstant);
  std::string k = g;
  if (k.size() < kPrefixe) k.resize(kPrefixe, '\0');
  std::memcpy(k.data(), octetsInstant, kPrefixe);
  const std::string z = TEncryption::CrypterTexte(k + g, kPrefixe);
  const std::string prefixe = z.substr(kPrefixe, kPrefixe);
  const double jour = std::floor(instant);
  std::string corps = prefixe;
  corps += clair;
  corps += '\0';
  corps += std::to_string(static_cast<int64_t>(jour)) + TexteReel(jour) + TexteReel(instant) + TexteReel(instant) +
           TexteReel(instant) + TexteReel(jour);
  corps.resize(LongueurCodage() + kPrefixe);
  return TEncryption::CrypterTexte(corps, kPrefixe);
}

std::string TCustomCodage::Coder(std::string_view clair, std::string_view graine) const {
  return CoderAvec(clair, graine, MaintenantDate());
}

std::string TCustomCodage::Decoder(std::string_view code) {
  if (code.empty()) return {};
  const std::string z = TEncryption::CrypterTexte(code, kPrefixe);
  if (z.size() <= kPrefixe) return {};
  const size_t nul = z.find('\0', kPrefixe);
  return z.substr(kPrefixe, nul == std::string::npos ? std::string::npos : nul - kPrefixe);
}

void TCustomCodage::FixerOctets(const void* octets, size_t n) {
  std::string code(LongueurCodage() + kPrefixe, '\0');
  std::memcpy(code.data(), octets, std::min(n + 1, code.size()));
  code_ = std::move(code);
}

int TCustomCodage::Comparer(const TCustomCodage& autre) const {
  const std::string a = TexteClair(), b = autre.TexteClair();
  const int r = velcor::platform::ComparerTexteSansCasse(a, b);
  if (r != 0) return r;
  return a < b ? -1 : (a > b ? 1 : 0);
}

void InitialiserModuleCodage() {
  TGestionnaireNomsDeClasse::Enregistrer(TCustomCodage::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TLogin::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TMotDePasse::ClasseStatique());
}

}  // namespace velcor::reseau
