#pragma once
// Scrambled texts of fixed length (passwords and log-in names of the user base, the e-mail
// password): a 4-character prefix in clear, then the scrambled body of LongueurCodage() + 4
// characters whose first four are derived from the time of scrambling, so that two scramblings
// of one text differ. Body: the time-derived prefix, the clear text (cut to LongueurCodage()),
// a NUL, then decimal date texts as filler, the whole cut to LongueurCodage() + 4. Decoding
// needs no seed: the key of the scrambled part is the clear prefix.

#include <string>
#include <string_view>

#include "foundation/Serialisable.h"

namespace velcor::reseau {

// The default seed texts (4 characters each) used when a caller gives none.
inline constexpr char kGraineCodage[] = "Kq7v";
inline constexpr char kGraineLogin[] = "Lz3w";

class TCustomCodage : public TCustomSerializable {
  VELCOR_CLASSE(TCustomCodage, TCustomSerializable)
 public:
  TCustomCodage() = default;

  // The scrambled text as an int32 length and its bytes.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  virtual size_t LongueurCodage() const { return 12; }
  // Scrambles with the class's length; an empty seed takes the class's default.
  virtual std::string Coder(std::string_view clair, std::string_view graine = {}) const;
  static std::string Decoder(std::string_view code);

  std::string TexteClair() const { return Decoder(code_); }
  void FixerTexteClair(std::string_view clair) { code_ = Coder(clair); }
  void FixerTexteCode(std::string_view code) {
    if (code != code_) code_ = std::string(code);
  }
  // The first n + 1 bytes, in a text sized LongueurCodage() + 4.
  void FixerOctets(const void* octets, size_t n);
  const std::string& TexteCode() const { return code_; }
  // The clear texts compared in the user's locale: -1, 0 or 1.
  int Comparer(const TCustomCodage& autre) const;
  // Coder at a given instant (a day count from 30 December 1899).
  std::string CoderAvec(std::string_view clair, std::string_view graine, double instant) const;

 protected:
  virtual std::string_view GraineParDefaut() const { return kGraineCodage; }

 private:
  std::string code_;
};

class TLogin : public TCustomCodage {
  VELCOR_CLASSE(TLogin, TCustomCodage)
 public:
  TLogin() = default;
  explicit TLogin(std::string_view clair) { FixerTexteClair(clair); }
  size_t LongueurCodage() const override { return 32; }

 protected:
  std::string_view GraineParDefaut() const override { return kGraineLogin; }
};

class TMotDePasse : public TCustomCodage {
  VELCOR_CLASSE(TMotDePasse, TCustomCodage)
 public:
  TMotDePasse() = default;
  explicit TMotDePasse(std::string_view clair) { FixerTexteClair(clair); }
};

void InitialiserModuleCodage();

}  // namespace velcor::reseau
