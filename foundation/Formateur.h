#pragma once
// Formatters write and read typed values and whole objects on a byte stream, in the layout of
// FormatBinaire.h. Each typed operation answers the count of bytes transferred; a short
// transfer is told by that count (values read short are left unchanged). A length, count or
// size read from the stream that is negative where it counts bytes, or larger than what
// remains, is a read error (EReadError), as is an object whose class or serializer is not
// registered: nothing is allocated for it and nothing written past a buffer.
// TBinaryFormatter writes the plain layout (network orders); TBinaryFormatterWithSize writes
// an int32 size before each block, text and stream, so that a reader skips what it does not
// know (database stream, general section, configuration blocks).

#include "foundation/ObjetInterfacable.h"
#include "platform/core/Flux.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using velcor::platform::TStream;

class IFormatter {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  virtual int32_t Position() = 0;
  virtual void SetPosition(int32_t position) = 0;
  // Bytes between the position and the end: what a count read from the stream is checked
  // against.
  virtual int64_t Restant() = 0;
  // Writes the object's record; nothing for an object that is not serialisable.
  virtual void WriteObject(TObject* objet, const TClasse* serialiseur) = 0;
  // Reads one object record; nullptr for "NIL". The caller owns the object.
  virtual TObject* ReadObject() = 0;

  virtual int32_t WriteBuffer(const void* octets, int32_t nombre) = 0;
  virtual int32_t ReadBuffer(void* octets, int32_t nombre) = 0;
  virtual int32_t WriteBoolean(bool valeur) = 0;
  virtual int32_t ReadBoolean(bool& valeur) = 0;
  virtual int32_t WriteChar(char valeur) = 0;
  virtual int32_t ReadChar(char& valeur) = 0;
  virtual int32_t WriteShortInt(int8_t valeur) = 0;
  virtual int32_t ReadShortInt(int8_t& valeur) = 0;
  virtual int32_t WriteSmallInt(int16_t valeur) = 0;
  virtual int32_t ReadSmallInt(int16_t& valeur) = 0;
  virtual int32_t WriteInteger(int32_t valeur) = 0;
  virtual int32_t ReadInteger(int32_t& valeur) = 0;
  virtual int32_t WriteInt64(int64_t valeur) = 0;
  virtual int32_t ReadInt64(int64_t& valeur) = 0;
  virtual int32_t WriteByte(uint8_t valeur) = 0;
  virtual int32_t ReadByte(uint8_t& valeur) = 0;
  virtual int32_t WriteWord(uint16_t valeur) = 0;
  virtual int32_t ReadWord(uint16_t& valeur) = 0;
  virtual int32_t WriteCardinal(uint32_t valeur) = 0;
  virtual int32_t ReadCardinal(uint32_t& valeur) = 0;
  virtual int32_t WriteDouble(double valeur) = 0;
  virtual int32_t ReadDouble(double& valeur) = 0;
  virtual int32_t WriteExtended(double valeur) = 0;
  virtual int32_t ReadExtended(double& valeur) = 0;
  virtual int32_t WriteString(std::string_view texte) = 0;
  virtual int32_t ReadString(std::string& texte) = 0;
  virtual int32_t WriteWideString(std::u16string_view texte) = 0;
  virtual int32_t ReadWideString(std::u16string& texte) = 0;
  virtual int32_t WriteStream(TStream& source) = 0;
  virtual int32_t ReadStream(TStream& cible) = 0;

 protected:
  ~IFormatter() = default;
};

class TCustomFormatter : public TObjetInterfacable, public IFormatter {
  VELCOR_CLASSE(TCustomFormatter, TObjetInterfacable)
 public:
  // Over `flux` (not owned), or over a memory stream of its own when `flux` is nullptr.
  explicit TCustomFormatter(TStream* flux = nullptr);
  ~TCustomFormatter() override;

  TStream& Flux() { return *flux_; }
  int64_t Taille() { return flux_->Size(); }
  // The bytes of a memory stream, else nullptr.
  uint8_t* Memoire();

  // With it on, a short transfer raises EReadError / EWriteError; off at creation.
  bool LeverErreurs() const { return leverErreurs_; }
  void SetLeverErreurs(bool lever) { leverErreurs_ = lever; }

  int32_t Position() override;
  void SetPosition(int32_t position) override;
  int64_t Restant() override { return flux_->Restant(); }
  void WriteObject(TObject* objet, const TClasse* serialiseur) override;
  TObject* ReadObject() override;

  // Deepest nesting of object records that ReadObject accepts.
  static constexpr int kProfondeurMaximale = 1000;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  // A name of an object record, read whole or a read error.
  std::string LireNom();

  std::unique_ptr<TStream> fluxPossede_;
  TStream* flux_;
  bool leverErreurs_ = false;
  int profondeur_ = 0;
};

class TBinaryFormatter : public TCustomFormatter {
  VELCOR_CLASSE(TBinaryFormatter, TCustomFormatter)
 public:
  using TCustomFormatter::TCustomFormatter;

  int32_t WriteBuffer(const void* octets, int32_t nombre) override;
  int32_t ReadBuffer(void* octets, int32_t nombre) override;
  int32_t WriteBoolean(bool valeur) override;
  int32_t ReadBoolean(bool& valeur) override;
  int32_t WriteChar(char valeur) override;
  int32_t ReadChar(char& valeur) override;
  int32_t WriteShortInt(int8_t valeur) override;
  int32_t ReadShortInt(int8_t& valeur) override;
  int32_t WriteSmallInt(int16_t valeur) override;
  int32_t ReadSmallInt(int16_t& valeur) override;
  int32_t WriteInteger(int32_t valeur) override;
  int32_t ReadInteger(int32_t& valeur) override;
  int32_t WriteInt64(int64_t valeur) override;
  int32_t ReadInt64(int64_t& valeur) override;
  int32_t WriteByte(uint8_t valeur) override;
  int32_t ReadByte(uint8_t& valeur) override;
  int32_t WriteWord(uint16_t valeur) override;
  int32_t ReadWord(uint16_t& valeur) override;
  int32_t WriteCardinal(uint32_t valeur) override;
  int32_t ReadCardinal(uint32_t& valeur) override;
  int32_t WriteDouble(double valeur) override;
  int32_t ReadDouble(double& valeur) override;
  int32_t WriteExtended(double valeur) override;
  int32_t ReadExtended(double& valeur) override;
  // int32 length, then the bytes; answers the text bytes written.
  int32_t WriteString(std::string_view texte) override;
  // A stored length of 0 gives the empty text; -1 when the length itself cannot be read
  // (the text is then unchanged).
  int32_t ReadString(std::string& texte) override;
  int32_t WriteWideString(std::u16string_view texte) override;
  int32_t ReadWideString(std::u16string& texte) override;
  // The whole source from its first byte, without a length; 0 for an empty source.
  int32_t WriteStream(TStream& source) override;
  // The whole formatter stream from its first byte into the target; 0 when it is empty.
  int32_t ReadStream(TStream& cible) override;

  // One stream transfer each; every typed operation passes through them.
  virtual int32_t WriteRaw(const void* octets, int32_t nombre);
  virtual int32_t ReadRaw(void* octets, int32_t nombre);

 protected:
  template <typename T>
  int32_t EcrireEntier(T valeur);
  template <typename T>
  int32_t LireEntier(T& valeur);
  // The int32 before a text, straight on the stream: false when it cannot be transferred.
  bool EcrireTaille(int32_t taille);
  bool LireTaille(int32_t& taille);
  // The bytes of a text whose stored length was just read, checked against what remains.
  int32_t LireOctetsTexte(int32_t longueur, std::string& texte);
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  VELCOR_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;

  // int32 size, then the bytes; answers the bytes written after the size, -1 when the size
  // cannot be written.
  int32_t WriteBuffer(const void* octets, int32_t nombre) override;
  // Reads the stored size s (-1 when it cannot be read). s = n: reads n bytes, answers the
  // count. Otherwise reads min(n, s) bytes (the caller's bytes beyond s keep their values),
  // skips the surplus when s > n and answers s; a short read answers the count read.
  int32_t ReadBuffer(void* octets, int32_t nombre) override;
  int32_t WriteString(std::string_view texte) override;
  int32_t ReadString(std::string& texte) override;
  // int32 size, then the whole source from its first byte; answers the size.
  int32_t WriteStream(TStream& source) override;
  // int32 size n, then exactly n bytes copied into the target; answers n.
  int32_t ReadStream(TStream& cible) override;
};
