/*
 * Edits a weighting held as a whole number of 1/36000 units, so 1 is 36000 and 3/4 is 27000.
 * TSaisiePonderation does the arithmetic and keeps the fraction as typed beside the value;
 * TFichePonderation is the dialog around it. When a field is committed, its text goes to the
 * matching Saisir method, then Montrer rewrites the widgets from that state, so a refused entry
 * gives way to the last accepted one. SaisirPonderation runs the dialog modally and hands back the
 * value once it is accepted.
 */
#include "screens/resources/SaisiePonderation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/ListesReference.h"

namespace velcor::ecrans {

namespace {

QString QSaisiePonderation(const std::string& texte) { return platform::VersQString(texte); }

// Strips leading blanks only; a trailing blank stays and makes the digit test in
// LireEntierPonderation fail. Text made of blanks alone becomes empty.
std::string SansBlancsDevantPonderation(const std::string& texte) {
  const size_t debut = texte.find_first_not_of(' ');
  return debut == std::string::npos ? std::string() : texte.substr(debut);
}

// Digits only, at most 9 of them; false otherwise.
bool LireEntierPonderation(const std::string& texte, uint64_t& valeur) {
  const std::string t = SansBlancsDevantPonderation(texte);
  // Nine digits at most keeps the later product by 36000 near 3.6e13, far inside 64 bits.
  if (t.size() > 9) return false;
  valeur = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + static_cast<uint64_t>(c - '0');
  }
  // Empty or blank text gets here with 0 and counts as a success, which is why callers reading a
  // denominator test for zero as well.
  return true;
}

}  // namespace

TSaisiePonderation::TSaisiePonderation(uint32_t valeur) { Afficher(valeur); }

// Caps the 64-bit value at the 32-bit maximum for the formatting calls. Six typed digits are
// enough to pass that maximum: 999999 over 1 gives 35999964000.
uint32_t TSaisiePonderation::ValeurAffichee() const {
  return static_cast<uint32_t>(std::min<uint64_t>(valeur_, std::numeric_limits<uint32_t>::max()));
}

// The value must be stored first, because both simplified texts are computed from it. Any fraction
// typed earlier is replaced by the simplified one.
void TSaisiePonderation::Afficher(uint64_t valeur) {
  valeur_ = valeur;
  numerateur_ = NumerateurSimplifie();
  denominateur_ = DenominateurSimplifie();
}

// Keeps the typed numerator unsimplified and recomputes the value with the current denominator.
// Unreadable text changes nothing.
void TSaisiePonderation::SaisirNumerateur(const std::string& texte) {
  uint64_t n = 0;
  if (!LireEntierPonderation(texte, n)) return;
  uint64_t d = 1;
  // An unreadable, empty or zero denominator counts as 1, which also rules out a division by zero
  // below.
  if (!LireEntierPonderation(denominateur_, d) || d == 0) d = 1;
  numerateur_ = std::to_string(n);
  // Integer division drops the remainder: 1 over 7 is stored as 5142, not 5142.86.
  valeur_ = n * 36000 / d;
}

// Returns false, with the state untouched, for zero, blank or unreadable text. An empty numerator
// counts as 0.
bool TSaisiePonderation::SaisirDenominateur(const std::string& texte) {
  uint64_t d = 0;
  if (!LireEntierPonderation(texte, d) || d == 0) return false;
  uint64_t n = 0;
  LireEntierPonderation(numerateur_, n);
  denominateur_ = std::to_string(d);
  valeur_ = n * 36000 / d;
  return true;
}

// Accepts a comma or a point. "1,5" gives e = 1, f = 5 and echelle = 10, so v = 36000 + 180000 /
// 10 = 54000.
bool TSaisiePonderation::SaisirDecimal(const std::string& texte) {
  std::string t = SansBlancsDevantPonderation(texte);
  const size_t virgule = t.find(',');
  if (virgule != std::string::npos) t[virgule] = '.';
  const size_t point = t.find('.');
  const std::string entiere = t.substr(0, point);
  const std::string decimales = point == std::string::npos ? std::string() : t.substr(point + 1);
  // One side may be empty, so ",5" reads as 0.5, but a lone separator or blank text is refused.
  if (entiere.empty() && decimales.empty()) return false;
  uint64_t e = 0, f = 0;
  if (!LireEntierPonderation(entiere, e) || !LireEntierPonderation(decimales, f)) return false;
  uint64_t echelle = 1;
  // The scale follows the count of decimals, not their value, so the leading zeros of "05" still
  // count: 5 over 100.
  for (size_t i = 0; i < decimales.size(); ++i) echelle *= 10;
  // number x 36000 = e x 36000 + f x 36000 / echelle, the remainder rounded halves to even.
  const uint64_t produit = f * 36000;
  uint64_t v = e * 36000 + produit / echelle;
  const uint64_t reste = produit % echelle;
  // Only matters from four decimals on, since 36000 is a multiple of 1000. "0.000125" falls on 4.5
  // and stays at 4; "0.000375" falls on 13.5 and goes up to 14.
  if (2 * reste > echelle || (2 * reste == echelle && v % 2 == 1)) ++v;
  // Replaces the typed fraction too, so that numerator and denominator follow the new decimal.
  Afficher(v);
  return true;
}

// Tests the full 64-bit value rather than the capped one shown.
bool TSaisiePonderation::Valide() const { return valeur_ <= kPonderationMaximale; }

std::string TSaisiePonderation::NumerateurSimplifie() const { return TexteFormatPonderation(ValeurAffichee(), 7); }
std::string TSaisiePonderation::DenominateurSimplifie() const { return TexteFormatPonderation(ValeurAffichee(), 8); }

// Outside the whole form, the preview appears only when the simplified fraction differs from the
// typed one.
bool TSaisiePonderation::ApercuVisible() const {
  if (FormeEntiere()) return true;
  return !(NumerateurSimplifie() == numerateur_ && DenominateurSimplifie() == denominateur_);
}

std::string TSaisiePonderation::TexteDecimal() const { return TexteFormatPonderation(ValeurAffichee(), 9); }

bool TSaisiePonderation::Approchee() const {
  const std::string t = TexteFormatPonderation(ValeurAffichee(), 10);
  // The empty test must come first, as back() on an empty string is undefined.
  return !t.empty() && t.back() == kMarqueApproximation;
}

std::string TSaisiePonderation::TexteEquivalence() const {
  return TraduireCle("EcrSaisiePonderationValeurHMS") + " " + TexteFormatPonderation(ValeurAffichee(), 3);
}

// ---- The window ---------------------------------------------------------------------------------

TFichePonderation::TFichePonderation(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePonderation"));
  setWindowTitle(QSaisiePonderation(TraduireCle("EcrSaisiePonderationTitre")));
  // The key holds the single byte E9; an accented letter typed in a UTF-8 source would be two
  // bytes and another key.
  LabelPonderation = new QLabel(QSaisiePonderation(TraduireCle("SupConstPond\xE9ration_:4")), this);
  PanelNumerateurSaisi = new QLineEdit(this);
  PanelNumerateurSaisi->setObjectName(QStringLiteral("PanelNumerateurSaisi"));
  PanelNumerateurSaisi->setMaxLength(6);
  PanelNumerateurSaisi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,6}")), this));
  PanelBarreFractionSaisie = new QLabel(QStringLiteral("/"), this);
  PanelDenominateurSaisi = new QLineEdit(this);
  PanelDenominateurSaisi->setObjectName(QStringLiteral("PanelDenominateurSaisi"));
  PanelDenominateurSaisi->setMaxLength(5);
  PanelDenominateurSaisi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,5}")), this));
  LabelEgal = new QLabel(QStringLiteral("="), this);
  PanelValeurDecimaleSaisie = new QLineEdit(this);
  PanelValeurDecimaleSaisie->setObjectName(QStringLiteral("PanelValeurDecimaleSaisie"));
  PanelValeurDecimaleSaisie->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,3}([.,][0-9]{0,3})?")), this));
  LabelDrapeauValeurApprochee = new QLabel(this);
  PanelApercu = new QWidget(this);
  LabelValeurEntiere = new QLabel(PanelApercu);
  LabelNumerateurSimplifie = new QLabel(PanelApercu);
  LabelDenominateurSimplifie = new QLabel(PanelApercu);
  PanelEquivalence = new QLabel(this);
  BtnValider = new QPushButton(QSaisiePonderation(TraduireCle("SupConstValider1")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnAnnuler = new QPushButton(QSaisiePonderation(TraduireCle("SupConstAnnuler1")), this);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  for (QLineEdit* e : {PanelNumerateurSaisi, PanelDenominateurSaisi, PanelValeurDecimaleSaisie}) {
    e->setFixedWidth(64);
    e->setAlignment(Qt::AlignRight);
  }

  auto* apercu = new QHBoxLayout(PanelApercu);
  apercu->setContentsMargins(0, 0, 0, 0);
  apercu->addWidget(new QLabel(QStringLiteral("("), PanelApercu));
  apercu->addWidget(LabelValeurEntiere);
  auto* fraction = new QVBoxLayout();
  LabelNumerateurSimplifie->setAlignment(Qt::AlignHCenter);
  LabelDenominateurSimplifie->setAlignment(Qt::AlignHCenter);
  // This top border draws the fraction bar.
  LabelDenominateurSimplifie->setStyleSheet(QStringLiteral("border-top: 1px solid palette(text);"));
  fraction->addWidget(LabelNumerateurSimplifie);
  fraction->addWidget(LabelDenominateurSimplifie);
  apercu->addLayout(fraction);
  apercu->addWidget(new QLabel(QStringLiteral(")"), PanelApercu));

  auto* ligne = new QHBoxLayout();
  ligne->addWidget(LabelPonderation);
  ligne->addSpacing(8);
  ligne->addWidget(PanelNumerateurSaisi);
  ligne->addWidget(PanelBarreFractionSaisie);
  ligne->addWidget(PanelDenominateurSaisi);
  ligne->addSpacing(8);
  ligne->addWidget(LabelEgal);
  ligne->addSpacing(8);
  ligne->addWidget(PanelValeurDecimaleSaisie);
  ligne->addWidget(LabelDrapeauValeurApprochee);
  ligne->addSpacing(8);
  ligne->addWidget(PanelApercu);
  ligne->addStretch(1);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  boutons->addWidget(BtnAnnuler);
  boutons->addWidget(BtnValider);
  auto* cadre = new QVBoxLayout(this);
  cadre->addLayout(ligne);
  cadre->addWidget(PanelEquivalence);
  cadre->addLayout(boutons);

  connect(PanelNumerateurSaisi, &QLineEdit::editingFinished, this, [this] { PanelNumerateurValide(); });
  connect(PanelDenominateurSaisi, &QLineEdit::editingFinished, this, [this] { PanelDenominateurValide(); });
  connect(PanelValeurDecimaleSaisie, &QLineEdit::editingFinished, this, [this] { PanelValeurDecimaleValide(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would then
  // press one as well as commit the field.
  BtnValider->setAutoDefault(false);
  BtnAnnuler->setAutoDefault(false);
  // Comes last because Montrer writes to widgets that must already exist.
  AfficherPonderation(Saisie.Valeur());
}

// Setting text from code does not emit editingFinished, so this refresh cannot trigger the field
// handlers again.
void TFichePonderation::Montrer() {
  PanelNumerateurSaisi->setText(QSaisiePonderation(Saisie.Numerateur()));
  PanelDenominateurSaisi->setText(QSaisiePonderation(Saisie.Denominateur()));
  PanelValeurDecimaleSaisie->setText(QSaisiePonderation(Saisie.TexteDecimal()));
  LabelDrapeauValeurApprochee->setText(Saisie.Approchee() ? QSaisiePonderation(std::string(1, kMarqueApproximation))
                                                          : QString());
  const bool entiere = Saisie.FormeEntiere();
  // The whole form and the stacked fraction exclude each other; the whole number is taken from the
  // simplified numerator.
  LabelValeurEntiere->setVisible(entiere);
  LabelNumerateurSimplifie->setVisible(!entiere);
  LabelDenominateurSimplifie->setVisible(!entiere);
  LabelValeurEntiere->setText(QSaisiePonderation(Saisie.NumerateurSimplifie()));
  LabelNumerateurSimplifie->setText(QSaisiePonderation(Saisie.NumerateurSimplifie()));
  LabelDenominateurSimplifie->setText(QSaisiePonderation(Saisie.DenominateurSimplifie()));
  PanelApercu->setStyleSheet(Saisie.ApercuRouge() ? QStringLiteral("color: red;") : QString());
  PanelApercu->setVisible(Saisie.ApercuVisible());
  PanelEquivalence->setText(QSaisiePonderation(Saisie.TexteEquivalence()));
}

void TFichePonderation::AfficherPonderation(uint64_t valeur) {
  Saisie.Afficher(valeur);
  Montrer();
}

void TFichePonderation::PanelNumerateurValide() {
  Saisie.SaisirNumerateur(platform::DepuisQString(PanelNumerateurSaisi->text()));
  Montrer();
}

void TFichePonderation::PanelDenominateurValide() {
  const std::string texte = platform::DepuisQString(PanelDenominateurSaisi->text());
  // A blank field is passed over without a message, and Montrer puts the former denominator back.
  if (texte.find_first_not_of(' ') != std::string::npos && !Saisie.SaisirDenominateur(texte))
    controls::OrzMessageDlg(true, TraduireCle("EcrSaisiePonderationDivisionParZero"), "", controls::GM_Information,
                            controls::mdbOk);
  Montrer();
}

void TFichePonderation::PanelValeurDecimaleValide() {
  Saisie.SaisirDecimal(platform::DepuisQString(PanelValeurDecimaleSaisie->text()));
  Montrer();
}

// Too large a value leaves the dialog open with the entry intact, so it can be corrected.
void TFichePonderation::BtnValiderClick() {
  if (Saisie.Valide()) {
    accept();
    return;
  }
  controls::OrzMessageDlg(true, TraduireCle("EcrSaisiePonderationValeurTropGrande"), "", controls::GM_Information,
                          controls::mdbOk);
}

// Returns false and leaves valeur unchanged when the dialog is cancelled.
bool SaisirPonderation(uint32_t& valeur) {
  TFichePonderation fiche;
  fiche.AfficherPonderation(valeur);
  if (fiche.exec() != QDialog::Accepted) return false;
  // Narrowing happens only after acceptance, which BtnValiderClick grants once Valide has checked
  // the upper limit.
  valeur = static_cast<uint32_t>(fiche.Saisie.Valeur());
  return true;
}

}  // namespace velcor::ecrans
