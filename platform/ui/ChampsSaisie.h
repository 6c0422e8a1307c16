#pragma once
// Our stand-in for the entry-field pack: a simple field (maximum length, trailing blanks trimmed,
// password mask, characters filtered by data type), a numeric field checked against a picture mask,
// a picture field whose mask fixes every position, and the spinner that steps a numeric field.
// Picture masks, as the callers write them:
//   numeric: "9" a digit, "#" a digit or a blank, "." the decimal separator; "9999" allows four
//            digits, "##.##" two and two decimals;
//   picture: "9" a digit, "#" a digit, a blank or a sign, "X" any character, "!" any character made
//            upper case, "L" a letter, "a" a letter or a digit; any other character stands as it is.

#include <QDate>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

namespace velcor::platform {

// Data types of the simple and picture fields.
enum TSimpleDataType : std::uint8_t {
  sftString, sftChar, sftBoolean, sftYesNo, sftLongInt, sftWord, sftInteger, sftByte, sftShortInt,
  sftReal, sftExtended, sftDouble, sftSingle, sftComp
};
// Data types of the numeric field.
enum TNumericDataType : std::uint8_t {
  nftLongInt, nftWord, nftInteger, nftByte, nftShortInt, nftReal, nftExtended, nftDouble, nftSingle, nftComp
};
// Data types of the picture field: those of the simple field, then dates and times.
enum TPictureDataType : std::uint8_t {
  pftString, pftChar, pftBoolean, pftYesNo, pftLongInt, pftWord, pftInteger, pftByte, pftShortInt,
  pftReal, pftExtended, pftDouble, pftSingle, pftComp, pftDate, pftTime
};

// Whether a character may be typed in a simple field of the type (letters always for text).
bool CaractereAdmis(TSimpleDataType type, char c);
// Whether a text may stand, even unfinished, in a numeric field of the mask and type.
bool TexteNumeriqueAdmis(const std::string& masque, TNumericDataType type, bool negatif, const std::string& texte);
// The Qt input mask of a picture mask ("99:99" → "00:00").
QString MasqueSaisieQt(const std::string& masque);

// A line edit with the pack's common settings.
class ChampPack : public QLineEdit {
 public:
  explicit ChampPack(QWidget* parent = nullptr);
  // Trailing blanks trimmed.
  std::string Texte() const;
  void FixerTexte(const std::string& texte);
  void FixerBordure(bool bordure) { setFrame(bordure); }
  // Password mode shows the mask character instead of each character.
  void FixerMotDePasse(bool motDePasse, char masque = '*');
};

class ChampSimplePack : public ChampPack {
 public:
  explicit ChampSimplePack(QWidget* parent = nullptr);
  TSimpleDataType TypeDonnee = sftString;
};

class ChampNumeriquePack : public ChampPack {
 public:
  explicit ChampNumeriquePack(QWidget* parent = nullptr);
  TNumericDataType TypeDonnee = nftLongInt;
  std::string Masque;  // empty: any number of digits
  bool AutoriserNegatif = false;
  // The spinner's step: the value plus or minus one, kept within the mask.
  void Pas(int sens);
};

class ChampImagePack : public ChampPack {
 public:
  explicit ChampImagePack(QWidget* parent = nullptr);
  TPictureDataType TypeDonnee = pftString;
  void FixerMasque(const std::string& masque);
  const std::string& Masque() const { return masque_; }

 private:
  std::string masque_;
};

// Two arrows, up and down, stepping its field.
class SpinnerPack : public QWidget {
 public:
  explicit SpinnerPack(QWidget* parent = nullptr);
  std::function<void(int sens)> SurPas;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace velcor::platform
