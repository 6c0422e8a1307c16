/*
 * Edits are filtered while they are made: each validator reads the type and mask from its field at
 * every check and hands the text to one of the free functions, which judge it without touching a
 * widget. Stepping a numeric field goes through the same test as typing, so both keep to one rule.
 * The picture field instead translates its mask and leaves the filtering to Qt's input mask. The
 * spinner knows no field and only reports a direction of 1 or -1 through its callback.
 */
#include "platform/ui/ChampsSaisie.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>

#include "platform/core/TexteQt.h"

namespace velcor::platform {

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Both tests rely on the declaration order of TSimpleDataType. sftComp comes last, after the real
// types, yet is grouped with the integers, so it takes no separator or exponent.
bool TypeDecimal(TSimpleDataType t) { return t >= sftReal && t <= sftComp && t != sftComp; }
bool TypeEntier(TSimpleDataType t) { return (t >= sftLongInt && t <= sftShortInt) || t == sftComp; }

class ValidateurSimple : public QValidator {
 public:
  ValidateurSimple(const ChampSimplePack* champ) : QValidator(nullptr), champ_(champ) {}
  State validate(QString& texte, int&) const override {
    for (char c : DepuisQString(texte))
      if (!CaractereAdmis(champ_->TypeDonnee, c)) return Invalid;
    // Unfinished text is Acceptable too; Intermediate is never answered.
    return Acceptable;
  }

 private:
  const ChampSimplePack* champ_;
};

class ValidateurNumerique : public QValidator {
 public:
  ValidateurNumerique(const ChampNumeriquePack* champ) : QValidator(nullptr), champ_(champ) {}
  State validate(QString& texte, int&) const override {
    return TexteNumeriqueAdmis(champ_->Masque, champ_->TypeDonnee, champ_->AutoriserNegatif, DepuisQString(texte))
               ? Acceptable
               : Invalid;
  }

 private:
  const ChampNumeriquePack* champ_;
};

}  // namespace

bool CaractereAdmis(TSimpleDataType type, char c) {
  if (TypeEntier(type)) return EstChiffre(c) || c == '-' || c == '+' || c == ' ';
  if (TypeDecimal(type)) return EstChiffre(c) || c == '-' || c == '+' || c == ' ' || c == '.' || c == ',' || c == 'E' || c == 'e';
  // Without the cast, a byte such as 0xE9 would be negative where char is signed, and accented
  // letters would be refused as controls.
  return static_cast<unsigned char>(c) >= 32;
}

// Only digit counts are compared, so empty text or a lone permitted minus passes. With "##.##",
// "-12.5" counts two and one and passes if negatives are allowed, while "123" has three digits for
// two places and fails.
bool TexteNumeriqueAdmis(const std::string& masque, TNumericDataType type, bool negatif, const std::string& texte) {
  // Places of the mask: digits before and after its decimal separator.
  int entiers = 0, decimales = 0;
  bool apres = false;
  for (char c : masque) {
    if (c == '.') apres = true;
    else if (c == '9' || c == '#') (apres ? decimales : entiers)++;
  }
  if (masque.empty()) entiers = 20, decimales = 9;
  // Integer types come before nftReal; they refuse a separator even when the mask has one.
  if (type < nftReal) decimales = 0;
  std::string t = texte;
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (!t.empty() && t[0] == '-') {
    if (!negatif) return false;
    t.erase(0, 1);
  }
  int avant = 0, dec = 0;
  bool separateur = false;
  for (char c : t) {
    if (c == '.' || c == ',') {
      if (separateur || decimales == 0) return false;
      separateur = true;
    } else if (EstChiffre(c)) {
      (separateur ? dec : avant)++;
    } else {
      return false;
    }
  }
  return avant <= entiers && dec <= decimales;
}

QString MasqueSaisieQt(const std::string& masque) {
  QString qt;
  for (char c : masque) {
    switch (c) {
      case '9': qt += QLatin1Char('0'); break;
      case '#': qt += QLatin1Char('#'); break;
      case 'X': qt += QLatin1Char('x'); break;
      // The ">" starts upper-casing and the closing "!" ends it, so the following positions keep
      // their case.
      case '!': qt += QStringLiteral(">x!"); break;
      case 'L': qt += QLatin1Char('a'); break;
      case 'a': qt += QLatin1Char('n'); break;
      default:
        // A literal that Qt would read as a mask code is escaped: "99A" becomes "00\A".
        if (QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(QLatin1Char(c))) qt += QLatin1Char('\\');
        qt += VersQString(std::string(1, c));
    }
  }
  return qt;
}

ChampPack::ChampPack(QWidget* parent) : QLineEdit(parent) {}

std::string ChampPack::Texte() const {
  std::string t = DepuisQString(text());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void ChampPack::FixerTexte(const std::string& texte) { setText(VersQString(texte)); }

void ChampPack::FixerMotDePasse(bool motDePasse, char masque) {
  setEchoMode(motDePasse ? QLineEdit::Password : QLineEdit::Normal);
  // Qt draws its own mask character; ours is asked for through the style sheet's lineedit-password-character.
  if (motDePasse) setStyleSheet(QStringLiteral("lineedit-password-character: %1").arg(int(masque)));
}

ChampSimplePack::ChampSimplePack(QWidget* parent) : ChampPack(parent) {
  auto* v = new ValidateurSimple(this);
  // setValidator takes no ownership, so the field becomes the parent and deletes it.
  v->setParent(this);
  setValidator(v);
}

ChampNumeriquePack::ChampNumeriquePack(QWidget* parent) : ChampPack(parent) {
  auto* v = new ValidateurNumerique(this);
  v->setParent(this);
  setValidator(v);
}

void ChampNumeriquePack::Pas(int sens) {
  bool ok = false;
  QString texte = text().trimmed();
  texte.replace(QLatin1Char(','), QLatin1Char('.'));
  double v = texte.isEmpty() ? 0 : texte.toDouble(&ok);
  if (!texte.isEmpty() && !ok) return;
  v += sens;
  QString nouveau = TypeDonnee < nftReal ? QString::number(static_cast<long long>(v)) : QString::number(v);
  // A step out of the mask changes nothing: with mask "99", 99 stays because "100" has three
  // digits. Empty text counts as 0, so a step down needs AutoriserNegatif.
  if (TexteNumeriqueAdmis(Masque, TypeDonnee, AutoriserNegatif, DepuisQString(nouveau))) setText(nouveau);
}

ChampImagePack::ChampImagePack(QWidget* parent) : ChampPack(parent) {}

void ChampImagePack::FixerMasque(const std::string& masque) {
  masque_ = masque;
  setInputMask(masque.empty() ? QString() : MasqueSaisieQt(masque));
}

SpinnerPack::SpinnerPack(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SpinnerPack::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = height() / 2;
  for (int i = 0; i < 2; ++i) {
    QStyleOption option;
    option.initFrom(this);
    // The lower half takes the odd pixel: a height of 21 gives 10 and 11, the same split as in
    // mousePressEvent.
    option.rect = QRect(0, i * h, width(), i == 0 ? h : height() - h);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &option, &p, this);
  }
}

void SpinnerPack::mousePressEvent(QMouseEvent* e) {
  // Calling an empty std::function would throw, hence the test of SurPas.
  if (e->button() == Qt::LeftButton && SurPas) SurPas(e->position().y() < height() / 2 ? 1 : -1);
}

}  // namespace velcor::platform
