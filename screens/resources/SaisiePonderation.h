#pragma once
// The weighting entry: a weighting typed as a fraction (a numerator of at most 6 digits over a
// denominator of at most 5) or as a decimal number, its simplified preview, and its validation (at
// most 360000, ten hours for one). `TSaisiePonderation` holds the rules and the texts shown;
// `TFichePonderation` only shows them and forwards what is typed.

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velcor::ecrans {

class TSaisiePonderation {
 public:
  explicit TSaisiePonderation(uint32_t valeur = 36000);

  // The value, in units of 1/36000 (may exceed 360000 while typed; Valider refuses it then).
  uint64_t Valeur() const { return valeur_; }
  // The value shown: the typed fraction takes the simplified one.
  void Afficher(uint64_t valeur);
  // A validated numerator: leading blanks removed (an empty text reads 0); the value becomes
  // numerator x 36000 / denominator, truncated.
  void SaisirNumerateur(const std::string& texte);
  // A validated denominator: false, nothing changed, for 0 (or a text that is not a number).
  bool SaisirDenominateur(const std::string& texte);
  // A validated decimal ("," or "." as separator): the value is the number x 36000 rounded to the
  // nearest, halves to even; the typed fraction takes the simplified one. False for a text that is
  // not a number.
  bool SaisirDecimal(const std::string& texte);
  // At most 360000.
  bool Valide() const;

  const std::string& Numerateur() const { return numerateur_; }
  const std::string& Denominateur() const { return denominateur_; }
  // The preview: the simplified numerator and denominator, the integer form when the denominator is 1,
  // whether it shows at all (not when the simplified fraction is the typed one), red above 360000.
  std::string NumerateurSimplifie() const;
  std::string DenominateurSimplifie() const;
  bool FormeEntiere() const { return DenominateurSimplifie() == "1"; }
  bool ApercuVisible() const;
  bool ApercuRouge() const { return !Valide(); }
  // The decimal text (three decimals) and the approximation mark when not exact.
  std::string TexteDecimal() const;
  bool Approchee() const;
  // "Une heure ainsi pondérée vaudra ..." in hours, minutes, seconds and tenths.
  std::string TexteEquivalence() const;

 private:
  uint32_t ValeurAffichee() const;
  uint64_t valeur_ = 36000;
  std::string numerateur_ = "1";
  std::string denominateur_ = "1";
};

class TFichePonderation : public QDialog {
 public:
  explicit TFichePonderation(QWidget* parent = nullptr);

  TSaisiePonderation Saisie;

  QLabel* LabelPonderation;
  QLineEdit* PanelNumerateurSaisi;
  QLabel* PanelBarreFractionSaisie;
  QLineEdit* PanelDenominateurSaisi;
  QLabel* LabelEgal;
  QLineEdit* PanelValeurDecimaleSaisie;
  QLabel* LabelDrapeauValeurApprochee;
  QWidget* PanelApercu;
  QLabel* LabelValeurEntiere;
  QLabel* LabelNumerateurSimplifie;
  QLabel* LabelDenominateurSimplifie;
  QLabel* PanelEquivalence;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;

  // Shows a value in every control.
  void AfficherPonderation(uint64_t valeur);
  void PanelNumerateurValide();
  void PanelDenominateurValide();
  void PanelValeurDecimaleValide();
  void BtnValiderClick();

 private:
  void Montrer();
};

// Opens the entry on a value; true when closed with OK, the value then holding the new one.
bool SaisirPonderation(uint32_t& valeur);

}  // namespace velcor::ecrans
