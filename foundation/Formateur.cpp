/*
 * Writes and reads values, texts and whole objects on a stream. TCustomFormatter handles the
 * object record: class name, serialiser name, then a body produced by the object or by a separate
 * serialiser, which may itself nest further objects. TBinaryFormatter supplies the primitive
 * values, and TBinaryFormatterWithSize puts a size before buffers and streams too. On a short
 * transfer, LeverErreurs decides between an exception and a returned count, whereas impossible
 * lengths raise in either mode. Reads must follow the order and types of the writes, as primitive
 * values carry no type mark.
 */
#include "foundation/Formateur.h"

#include "foundation/FormatBinaire.h"
#include "foundation/RamasseMiettes.h"
#include "foundation/RegistreClasses.h"
#include "foundation/Serialisable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using velcor::platform::EReadError;
using velcor::platform::EWriteError;
using velcor::platform::OrigineFlux;
using velcor::platform::TMemoryStream;
namespace fb = velcor::format_binaire;

namespace {

// Lengths are stored as int32, so a text above 2147483647 units is refused before its length is
// written.
int32_t LongueurTexte(size_t taille) {
  if (taille > static_cast<size_t>(std::numeric_limits<int32_t>::max())) throw EWriteError();
  return static_cast<int32_t>(taille);
}

// Nesting of ReadObject calls, undone on every way out.
class Niveau {
 public:
  explicit Niveau(int& profondeur) : profondeur_(profondeur) { ++profondeur_; }
  ~Niveau() { --profondeur_; }
  // A copy would lower the counter a second time when destroyed.
  Niveau(const Niveau&) = delete;
  Niveau& operator=(const Niveau&) = delete;

 private:
  // Refers to the formatter's own counter, which nested calls on the same formatter share.
  int& profondeur_;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// TCustomFormatter

TCustomFormatter::TCustomFormatter(TStream* flux) : flux_(flux) {
  // Without a stream, the formatter creates a memory stream that fluxPossede_ keeps alive; a
  // stream passed in is only borrowed and must outlive the formatter.
  if (flux_ == nullptr) {
    fluxPossede_ = std::make_unique<TMemoryStream>();
    flux_ = fluxPossede_.get();
  }
}

TCustomFormatter::~TCustomFormatter() = default;

// Gives null when the stream is not a memory stream, so callers must test the result.
uint8_t* TCustomFormatter::Memoire() {
  auto* memoire = dynamic_cast<TMemoryStream*>(flux_);
  return memoire != nullptr ? memoire->Memory() : nullptr;
}

int32_t TCustomFormatter::Position() { return static_cast<int32_t>(flux_->Position()); }

void TCustomFormatter::SetPosition(int32_t position) { flux_->SetPosition(position); }

void* TCustomFormatter::ObtenirInterface(const TGUID& iid) {
  if (iid == IFormatter::IID) return static_cast<IFormatter*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}

// A null object is the name "NIL" alone, 7 bytes in the binary format. Otherwise two names precede
// the body, the second being "NIL" when the object writes itself.
void TCustomFormatter::WriteObject(TObject* objet, const TClasse* serialiseur) {
  if (objet == nullptr) {
    WriteString(fb::kNomNil);
    return;
  }
  ISerializable* serialisable = Supports<ISerializable>(objet);
  if (serialisable == nullptr) return;
  if (serialiseur != nullptr) {
    std::unique_ptr<TObject> instance(serialiseur->CreerVierge != nullptr ? serialiseur->CreerVierge() : nullptr);
    auto* format = dynamic_cast<TCustomFormatSerialisation*>(instance.get());
    // Raised before either name is written, so an unsuitable serialiser leaves no partial record
    // behind.
    if (format == nullptr) throw std::invalid_argument(std::string(serialiseur->Nom) + " n'est pas un s\xE9rialiseur");
    WriteString(objet->ClassName());
    WriteString(serialiseur->Nom);
    // The serialiser instance lives only for this call; it writes the body through this same
    // formatter.
    format->Ecrire(objet, *this);
    return;
  }
  WriteString(objet->ClassName());
  WriteString(fb::kNomNil);
  serialisable->Serialize(*this, nullptr);
}

std::string TCustomFormatter::LireNom() {
  std::string nom;
  const int32_t lus = ReadString(nom);
  // A length that could not be read makes ReadString answer -1. That becomes an exception here
  // even when LeverErreurs is off, because an object cannot be rebuilt without its names.
  if (lus < 0 || static_cast<size_t>(lus) != nom.size()) throw EReadError();
  return nom;
}

// Mirrors WriteObject, choosing the class from the name found in the stream. The caller owns the
// returned object; null means that a nil object was read, not that reading failed, as failures
// raise.
TObject* TCustomFormatter::ReadObject() {
  // Deserialize may call ReadObject again for child objects, so this limit stops deeply nested
  // data before it exhausts the call stack.
  if (profondeur_ >= kProfondeurMaximale) throw EReadError();
  const Niveau niveau(profondeur_);

  const std::string nom = LireNom();
  // A nil object has no serialiser name and no body, so reading stops right here; going on would
  // consume the next item.
  if (nom == fb::kNomNil) return nullptr;
  const TClasse* classe = TGestionnaireNomsDeClasse::TrouverClasse(nom);
  if (classe == nullptr) throw EReadError();

  const std::string nomSerialiseur = LireNom();
  if (nomSerialiseur != fb::kNomNil) {
    const TClasse* serialiseur = TGestionnaireNomsDeClasse::TrouverClasse(nomSerialiseur);
    // The ancestry is checked on the class description, so a name designating some other class is
    // refused before an instance of it is created.
    if (serialiseur == nullptr || serialiseur->CreerVierge == nullptr ||
        !serialiseur->HeriteDe(TCustomFormatSerialisation::ClasseStatique()))
      throw EReadError();
    std::unique_ptr<TObject> instance(serialiseur->CreerVierge());
    auto* format = dynamic_cast<TCustomFormatSerialisation*>(instance.get());
    if (format == nullptr) throw EReadError();
    // Here the serialiser builds the object itself from the class it is given, so no blank object
    // is created beforehand.
    return format->Creer(*classe, *this);
  }

  if (classe->CreerVierge == nullptr) throw EReadError();
  // Held by the unique_ptr until the body is fully read: if Deserialize raises, the partly filled
  // object is destroyed.
  std::unique_ptr<TObject> objet(classe->CreerVierge());
  ISerializable* serialisable = Supports<ISerializable>(objet.get());
  if (serialisable == nullptr) throw EReadError();
  // An object read back was never handed over by a constructor: its reader owns it.
  if (IRamassable* ramassable = Supports<IRamassable>(objet.get())) ramassable->NePlusRamasser();
  serialisable->Deserialize(*this, nullptr);
  return objet.release();
}

// ---------------------------------------------------------------------------------------
// TBinaryFormatter

int32_t TBinaryFormatter::WriteRaw(const void* octets, int32_t nombre) {
  // A zero or negative count does not touch the stream and is not an error, even when LeverErreurs
  // is on.
  if (nombre <= 0) return 0;
  const auto ecrits = static_cast<int32_t>(Flux().Write(octets, nombre));
  if (ecrits != nombre && LeverErreurs()) throw EWriteError();
  return ecrits;
}

// With LeverErreurs off, a short read answers the count obtained, and callers must compare it with
// what they asked for.
int32_t TBinaryFormatter::ReadRaw(void* octets, int32_t nombre) {
  if (nombre <= 0) return 0;
  const auto lus = static_cast<int32_t>(Flux().Read(octets, nombre));
  if (lus != nombre && LeverErreurs()) throw EReadError();
  return lus;
}

template <typename T>
int32_t TBinaryFormatter::EcrireEntier(T valeur) {
  // The width comes from T alone, so the type of the argument determines the stored size: int16_t
  // gives 2 bytes, int64_t gives 8.
  uint8_t octets[sizeof(T)];
  fb::EncoderLE<T>(valeur, octets);
  return WriteRaw(octets, sizeof(T));
}

template <typename T>
int32_t TBinaryFormatter::LireEntier(T& valeur) {
  uint8_t octets[sizeof(T)];
  const int32_t lus = ReadRaw(octets, sizeof(T));
  // A short read leaves the caller's variable as it was instead of decoding incomplete bytes.
  if (lus == static_cast<int32_t>(sizeof(T))) valeur = fb::DecoderLE<T>(octets);
  return lus;
}

// Same four bytes as WriteInteger, but reports plain success or failure, which lets the sized
// routines answer -1.
bool TBinaryFormatter::EcrireTaille(int32_t taille) {
  uint8_t octets[fb::kTailleLongueur];
  fb::EncoderLE<int32_t>(taille, octets);
  if (Flux().Write(octets, sizeof octets) == sizeof octets) return true;
  if (LeverErreurs()) throw EWriteError();
  return false;
}

bool TBinaryFormatter::LireTaille(int32_t& taille) {
  uint8_t octets[fb::kTailleLongueur];
  if (Flux().Read(octets, sizeof octets) == sizeof octets) {
    // Assigned only after all four bytes have arrived; the sign is not checked here, so callers
    // must do that.
    taille = fb::DecoderLE<int32_t>(octets);
    return true;
  }
  if (LeverErreurs()) throw EReadError();
  return false;
}

// No size is stored, so the reader has to know the count in advance.
int32_t TBinaryFormatter::WriteBuffer(const void* octets, int32_t nombre) { return WriteRaw(octets, nombre); }
int32_t TBinaryFormatter::ReadBuffer(void* octets, int32_t nombre) { return ReadRaw(octets, nombre); }

int32_t TBinaryFormatter::WriteBoolean(bool valeur) { return EcrireEntier<uint8_t>(valeur ? 1 : 0); }
int32_t TBinaryFormatter::ReadBoolean(bool& valeur) {
  uint8_t octet = 0;
  const int32_t lus = LireEntier(octet);
  // Any non-zero byte reads as true, although only 0 and 1 are written.
  if (lus == 1) valeur = octet != 0;
  return lus;
}

// These one-line methods take their stored width from the parameter type; changing such a type
// changes the stream format.
int32_t TBinaryFormatter::WriteChar(char valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadChar(char& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteShortInt(int8_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadShortInt(int8_t& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteSmallInt(int16_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadSmallInt(int16_t& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteInteger(int32_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadInteger(int32_t& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteInt64(int64_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadInt64(int64_t& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteByte(uint8_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadByte(uint8_t& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteWord(uint16_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadWord(uint16_t& valeur) { return LireEntier(valeur); }
int32_t TBinaryFormatter::WriteCardinal(uint32_t valeur) { return EcrireEntier(valeur); }
int32_t TBinaryFormatter::ReadCardinal(uint32_t& valeur) { return LireEntier(valeur); }

int32_t TBinaryFormatter::WriteDouble(double valeur) {
  uint8_t octets[8];
  fb::EncoderDouble(valeur, octets);
  return WriteRaw(octets, sizeof octets);
}

int32_t TBinaryFormatter::ReadDouble(double& valeur) {
  uint8_t octets[8];
  const int32_t lus = ReadRaw(octets, sizeof octets);
  if (lus == sizeof octets) valeur = fb::DecoderDouble(octets);
  return lus;
}

// Takes 10 bytes instead of 8. The value 1.0 gives 00 00 00 00 00 00 00 80 FF 3F: the integer bit
// tops the significand, and the exponent is the bias, 16383.
int32_t TBinaryFormatter::WriteExtended(double valeur) {
  uint8_t octets[fb::kTailleExtended];
  fb::EncoderExtended(valeur, octets);
  return WriteRaw(octets, sizeof octets);
}

int32_t TBinaryFormatter::ReadExtended(double& valeur) {
  uint8_t octets[fb::kTailleExtended];
  const int32_t lus = ReadRaw(octets, sizeof octets);
  if (lus == sizeof octets) valeur = fb::DecoderExtended(octets);
  return lus;
}

// The answer leaves out the length prefix: "abc" puts 7 bytes on the stream and answers 3, an
// empty text puts 4 and answers 0.
int32_t TBinaryFormatter::WriteString(std::string_view texte) {
  const int32_t longueur = LongueurTexte(texte.size());
  WriteInteger(longueur);
  return longueur > 0 ? WriteRaw(texte.data(), longueur) : 0;
}

int32_t TBinaryFormatter::LireOctetsTexte(int32_t longueur, std::string& texte) {
  if (longueur < 0) throw EReadError();
  if (longueur == 0) {
    texte.clear();
    return 0;
  }
  // Checked before the allocation below, so a damaged length cannot request far more memory than
  // the stream could fill.
  if (longueur > Restant()) throw EReadError();
  // Reads into a local string, so the caller's text stays unchanged if the read raises.
  std::string lu(static_cast<size_t>(longueur), '\0');
  const int32_t lus = ReadRaw(lu.data(), longueur);
  // After a short read only the bytes received are kept, not the zero filling.
  lu.resize(static_cast<size_t>(std::max(lus, 0)));
  texte = std::move(lu);
  return lus;
}

int32_t TBinaryFormatter::ReadString(std::string& texte) {
  int32_t longueur = 0;
  // -1 means the length itself was not read, which keeps it apart from 0, an empty text.
  if (ReadInteger(longueur) != fb::kTailleLongueur) return -1;
  return LireOctetsTexte(longueur, texte);
}

int32_t TBinaryFormatter::WriteWideString(std::u16string_view texte) {
  const int32_t unites = LongueurTexte(texte.size());
  // The byte count, twice the units, must also fit an int32, hence at most 1073741823 units.
  if (unites > std::numeric_limits<int32_t>::max() / 2) throw EWriteError();
  WriteInteger(unites);
  if (unites <= 0) return 0;
  std::string octets(static_cast<size_t>(unites) * 2, '\0');
  for (int32_t i = 0; i < unites; ++i)
    fb::EncoderLE<uint16_t>(texte[static_cast<size_t>(i)], reinterpret_cast<uint8_t*>(&octets[2 * static_cast<size_t>(i)]));
  // Answers bytes while the prefix counts units: a two-unit text stores 2 and answers 4.
  return WriteRaw(octets.data(), unites * 2);
}

int32_t TBinaryFormatter::ReadWideString(std::u16string& texte) {
  int32_t unites = 0;
  if (ReadInteger(unites) != fb::kTailleLongueur) return -1;
  if (unites < 0) throw EReadError();
  if (unites == 0) {
    texte.clear();
    return 0;
  }
  // Halving what remains avoids doubling a count that might overflow; 5 remaining bytes allow 2
  // units.
  if (unites > Restant() / 2) throw EReadError();
  std::string octets(static_cast<size_t>(unites) * 2, '\0');
  const int32_t lus = ReadRaw(octets.data(), unites * 2);
  // Only complete units are kept: 3 bytes received give one unit, and the odd byte is dropped.
  std::u16string lu(static_cast<size_t>(std::max(lus, 0) / 2), u'\0');
  for (size_t i = 0; i < lu.size(); ++i) lu[i] = fb::DecoderLE<uint16_t>(reinterpret_cast<const uint8_t*>(&octets[2 * i]));
  texte = std::move(lu);
  return lus;
}

int32_t TBinaryFormatter::WriteStream(TStream& source) {
  const int64_t taille = source.Size();
  if (taille <= 0) return 0;
  Flux().CopyFrom(source, 0);
  return static_cast<int32_t>(taille);
}

// With no stored size to go by, the count comes from the formatter's whole stream, so this suits a
// stream whose entire content is the payload.
int32_t TBinaryFormatter::ReadStream(TStream& cible) {
  const int64_t taille = Taille();
  if (taille <= 0) return 0;
  cible.CopyFrom(Flux(), 0);
  return static_cast<int32_t>(taille);
}

// ---------------------------------------------------------------------------------------
// TBinaryFormatterWithSize

int32_t TBinaryFormatterWithSize::WriteBuffer(const void* octets, int32_t nombre) {
  // -1 tells that the size was not written, whereas 0 is a normal answer for an empty buffer.
  if (!EcrireTaille(nombre)) return -1;
  return WriteRaw(octets, nombre);
}

int32_t TBinaryFormatterWithSize::ReadBuffer(void* octets, int32_t nombre) {
  int32_t stockee = 0;
  if (!LireTaille(stockee)) return -1;
  if (stockee < 0 || stockee > Restant()) throw EReadError();
  if (stockee == nombre) return ReadRaw(octets, nombre);
  // Never reads more than the caller's buffer or the stored block can hold. With 10 stored and 4
  // asked, 4 are read and 6 skipped; with 3 stored and 8 asked, 3 are read.
  const int32_t utiles = std::max(0, std::min(nombre, stockee));
  const int32_t lus = ReadRaw(octets, utiles);
  if (lus != utiles) return lus;
  // Moves past the unread rest before a possible exception, so the stream stands at the next item
  // in both modes.
  if (stockee > utiles) Flux().Seek(stockee - utiles, OrigineFlux::Courante);
  if (LeverErreurs()) throw EReadError();  // a size other than the one asked
  // Answers the stored size, which may exceed the bytes copied; a caller detects the mismatch by
  // comparing it with nombre.
  return stockee;
}

// Puts the same bytes on the stream as the inherited version, but answers -1 if the length could
// not be written.
int32_t TBinaryFormatterWithSize::WriteString(std::string_view texte) {
  const int32_t longueur = LongueurTexte(texte.size());
  if (!EcrireTaille(longueur)) return -1;
  return longueur > 0 ? WriteRaw(texte.data(), longueur) : 0;
}

int32_t TBinaryFormatterWithSize::ReadString(std::string& texte) {
  int32_t longueur = 0;
  if (!LireTaille(longueur)) return -1;
  return LireOctetsTexte(longueur, texte);
}

int32_t TBinaryFormatterWithSize::WriteStream(TStream& source) {
  const int64_t taille = source.Size();
  if (taille > std::numeric_limits<int32_t>::max()) throw EWriteError();
  // Written even for an empty source, so that ReadStream finds a size of 0 rather than the next
  // item's bytes.
  if (!EcrireTaille(static_cast<int32_t>(taille))) return -1;
  if (taille > 0) Flux().CopyFrom(source, 0);
  return static_cast<int32_t>(taille);
}

int32_t TBinaryFormatterWithSize::ReadStream(TStream& cible) {
  int32_t taille = 0;
  if (!LireTaille(taille)) return -1;
  // Tested before copying, so a bad size leaves the target stream untouched.
  if (taille < 0 || taille > Restant()) throw EReadError();
  // The stored size bounds the copy, so other items may follow. Zero must not reach CopyFrom,
  // since the other copies here pass 0 to take a whole stream.
  if (taille > 0) cible.CopyFrom(Flux(), taille);
  return taille;
}
