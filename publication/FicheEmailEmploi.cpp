/*
 * Builds a fixed-size dialog over the eight option bytes, loads them into its controls and reads
 * them back on OK. FaireCote makes the same panel twice, for teachers and for students, and the
 * constructor copies its pointers into the public fields before hiding what the kind of timetable
 * does not need. Hidden controls still hold their loaded values and are still read by ActualiserOK
 * and OptionsDesControles. ChoisirOptionsEmailEmploi runs the dialog and changes the caller's
 * options only when it is accepted.
 */
#include "publication/FicheEmailEmploi.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace velcor::publication {

namespace {

QString T(const char* cle) { return platform::VersQString(TraduireCle(cle)); }
// A blank on either side keeps the group box's title clear of its frame.
QString Titre(const char* cle) { return platform::VersQString(" " + TraduireCle(cle) + " "); }

// Sizes in pixels. The main layout has no margins or spacing, so the window's height is the plain
// sum of its visible panels: 2 x 150 + 55 + 45 = 400 with everything shown.
constexpr int kLargeur = 470;
constexpr int kHauteurPanneau = 150;
constexpr int kHauteurMessagerie = 55;
constexpr int kHauteurBoutons = 45;

// One person's side: its panel, send box and group of options.
struct Cote {
  // Borrowed pointers: the widgets belong to their Qt parents, and a Cote can be dropped once they
  // are copied.
  QWidget* panneau;
  QCheckBox* envoi;
  QGroupBox* groupe;
  QLabel *mention, *suite;
  // The index is the value of the paper copies byte: 0 none, 1 for those without an address, 2 for
  // all.
  QRadioButton* options[3];
  QWidget* separation;
  QCheckBox* attention;
};

// Returns the pointer it was given with its type kept, so that a widget can be created, named and
// stored in one expression.
template <class W>
W* Nomme(W* w, const char* nom) {
  w->setObjectName(QString::fromLatin1(nom));
  return w;
}

// Both sides share this layout and differ only in their object names and text keys, so a change
// here applies to teachers and students alike.
Cote FaireCote(QWidget* parent, bool enseignant) {
  Cote c{};
  c.panneau = Nomme(new QWidget(parent), enseignant ? "PanelEnseignant" : "PanelEtudiant");
  c.panneau->setFixedSize(kLargeur, kHauteurPanneau);
  auto* vertical = new QVBoxLayout(c.panneau);
  vertical->setContentsMargins(10, 4, 10, 4);
  vertical->setSpacing(2);
  c.envoi = Nomme(new QCheckBox(T(enseignant ? "SupEmailEmploiImprimerMailerORZEquipePeda"
                                             : "SupEmailEmploiImprimerMailerORZEtudiantsDiplome"),
                                c.panneau),
                  enseignant ? "CheckBoxEnseignant" : "CheckBoxEtudiant");
  vertical->addWidget(c.envoi);
  c.groupe = Nomme(new QGroupBox(Titre(enseignant ? "SupEmailEmploiEnvoiEnseignants" : "SupEmailEmploiEnvoiEtudiants"),
                                 c.panneau),
                   enseignant ? "GroupBoxEnseignant" : "GroupBoxEtudiant");
  // 150 - 28 = 122, which leaves the rest of the panel to the send box, the spacing and the
  // margins.
  c.groupe->setFixedHeight(kHauteurPanneau - 28);
  vertical->addWidget(c.groupe);
  auto* g = new QVBoxLayout(c.groupe);
  g->setContentsMargins(8, 2, 8, 2);
  g->setSpacing(0);
  static constexpr const char* kNomsE[] = {"RadioButtonOption1Enseignant", "RadioButtonOption2Enseignant",
                                           "RadioButtonOption3Enseignant"};
  static constexpr const char* kNomsS[] = {"RadioButtonOption1Etudiant", "RadioButtonOption2Etudiant",
                                           "RadioButtonOption3Etudiant"};
  static constexpr const char* kClesE[] = {"SupEmailEmploiOption1Enseignants", "SupEmailEmploiOption2Enseignants",
                                           "SupEmailEmploiOption3Enseignants"};
  static constexpr const char* kClesS[] = {"SupEmailEmploiOption1Etudiants", "SupEmailEmploiOption2Etudiants",
                                           "SupEmailEmploiOption3Etudiants"};
  // Radio buttons with the same parent exclude one another, so the three of a side form one
  // choice, independent of the other side's because each side has its own group box.
  for (int i = 0; i < 3; ++i) {
    c.options[i] = Nomme(new QRadioButton(T(enseignant ? kClesE[i] : kClesS[i]), c.groupe), enseignant ? kNomsE[i] : kNomsS[i]);
    g->addWidget(c.options[i]);
  }
  c.separation = Nomme(new QFrame(c.groupe), enseignant ? "PanelSeparation1" : "PanelSeparation2");
  static_cast<QFrame*>(c.separation)->setFrameShape(QFrame::HLine);
  g->addWidget(c.separation);
  c.attention = Nomme(new QCheckBox(T("SupEmailEmploiOptionALAttentionDe"), c.groupe),
                      enseignant ? "CheckBoxTxtEnseignant" : "CheckBoxTxtEtudiant");
  g->addWidget(c.attention);
  auto* ligne = new QHBoxLayout;
  c.mention = Nomme(new QLabel(T("SupEmailEmploiLabelMentionEmail"), c.groupe), enseignant ? "LabelEnseignant" : "LabelEtudiant");
  c.suite = Nomme(new QLabel(T("SupEmailEmploiLabelTexteVeuillez"), c.groupe),
                  enseignant ? "LabelEnseignantSuite" : "LabelEtudiantSuite");
  ligne->addSpacing(20);
  ligne->addWidget(c.mention);
  ligne->addWidget(c.suite, 1);
  g->addLayout(ligne);
  return c;
}

}  // namespace

// The order matters: the controls are built, the unneeded ones hidden, the height fixed from what
// is left, the options loaded, and only then the signals connected.
TFicheEmailEmploi::TFicheEmailEmploi(QWidget* parent, uint8_t genre, const TypeOptionsEmailEmploi& options, bool optionsEnvoi)
    : QDialog(parent), genre_(genre), options_(options), optionsEnvoi_(optionsEnvoi) {
  setObjectName(QStringLiteral("FicheEmailEmploi"));
  setWindowTitle(T("SupImpressionImprimerMailer"));
  auto* vertical = new QVBoxLayout(this);
  vertical->setContentsMargins(0, 0, 0, 0);
  vertical->setSpacing(0);
  const Cote e = FaireCote(this, true), s = FaireCote(this, false);
  PanelEnseignant = e.panneau, CheckBoxEnseignant = e.envoi, GroupBoxEnseignant = e.groupe;
  LabelEnseignant = e.mention, LabelEnseignantSuite = e.suite, PanelSeparation1 = e.separation;
  CheckBoxTxtEnseignant = e.attention;
  RadioButtonOption1Enseignant = e.options[0], RadioButtonOption2Enseignant = e.options[1];
  RadioButtonOption3Enseignant = e.options[2];
  PanelEtudiant = s.panneau, CheckBoxEtudiant = s.envoi, GroupBoxEtudiant = s.groupe;
  LabelEtudiant = s.mention, LabelEtudiantSuite = s.suite, PanelSeparation2 = s.separation;
  CheckBoxTxtEtudiant = s.attention;
  RadioButtonOption1Etudiant = s.options[0], RadioButtonOption2Etudiant = s.options[1];
  RadioButtonOption3Etudiant = s.options[2];
  vertical->addWidget(PanelEnseignant);
  vertical->addWidget(PanelEtudiant);

  PanelMessagerie = Nomme(new QWidget(this), "PanelMessagerie");
  PanelMessagerie->setFixedSize(kLargeur, kHauteurMessagerie);
  // Inside this panel and the button panel the controls are placed by coordinates, not by a
  // layout, so their positions must be revised by hand if the panel heights change.
  GroupBoxMessagerie = Nomme(new QGroupBox(Titre("SupEmailEmploiMessagerie"), PanelMessagerie), "GroupBoxMessagerie");
  GroupBoxMessagerie->setGeometry(10, 2, kLargeur - 20, kHauteurMessagerie - 4);
  CheckBoxReduireImage = Nomme(new QCheckBox(T("SupEmailEmploiReduireImage"), GroupBoxMessagerie), "CheckBoxReduireImage");
  CheckBoxReduireImage->setGeometry(10, 22, kLargeur - 40, 22);
  vertical->addWidget(PanelMessagerie);

  PanelAnnulerOK = Nomme(new QWidget(this), "PanelAnnulerOK");
  PanelAnnulerOK->setFixedSize(kLargeur, kHauteurBoutons);
  ButtonAnnuler = Nomme(new QPushButton(T("SupConstAnnuler"), PanelAnnulerOK), "ButtonAnnuler");
  ButtonAnnuler->setGeometry(kLargeur - 220, 9, 100, 27);
  ButtonOK = Nomme(new QPushButton(T("SupConstValider"), PanelAnnulerOK), "ButtonOK");
  ButtonOK->setGeometry(kLargeur - 110, 9, 100, 27);
  ButtonOK->setDefault(true);
  vertical->addWidget(PanelAnnulerOK);

  // Starts from the full window; each part hidden below must take its own height off, or an empty
  // band would remain.
  int hauteur = 2 * kHauteurPanneau + kHauteurMessagerie + kHauteurBoutons;
  // A person's own timetables: that side alone, without its send box, its line and its mention.
  const auto seul = [&](const Cote& garde, const Cote& cache) {
    cache.panneau->hide();
    for (QWidget* w : {static_cast<QWidget*>(garde.envoi), garde.separation, static_cast<QWidget*>(garde.attention),
                       static_cast<QWidget*>(garde.mention), static_cast<QWidget*>(garde.suite)})
      w->hide();
    // 150 for the hidden panel and 60 for the part cut from the one kept: 400 - 210 = 190, that is
    // 90 + 55 + 45. The three figures must change together.
    hauteur -= 210;
    garde.panneau->setFixedHeight(kHauteurPanneau - 60);
    // The send box above the group is hidden too: the group takes its room.
    garde.groupe->setFixedHeight(kHauteurPanneau - 60 - 8);
  };
  // Any other kind, diplomas included, keeps both sides.
  if (genre == kEmailEmploiEnseignants) seul(e, s);
  else if (genre == kEmailEmploiEtudiants) seul(s, e);
  // The width box is hidden with its panel but keeps the state loaded below, which
  // OptionsDesControles still writes back.
  if (!optionsEnvoi) {
    PanelMessagerie->hide();
    hauteur -= kHauteurMessagerie;
  }
  setFixedSize(kLargeur, hauteur);

  // Any value but 0 ticks a box, and a paper copies value other than 1 or 2 selects the first
  // button.
  CheckBoxEnseignant->setChecked(options_[0] != 0);
  (options_[1] == 1 ? RadioButtonOption2Enseignant : options_[1] == 2 ? RadioButtonOption3Enseignant
                                                                      : RadioButtonOption1Enseignant)
      ->setChecked(true);
  CheckBoxTxtEnseignant->setChecked(options_[2] != 0);
  CheckBoxEtudiant->setChecked(options_[4] != 0);
  (options_[5] == 1 ? RadioButtonOption2Etudiant : options_[5] == 2 ? RadioButtonOption3Etudiant
                                                                    : RadioButtonOption1Etudiant)
      ->setChecked(true);
  CheckBoxTxtEtudiant->setChecked(options_[6] != 0);
  // One box stands for two bytes, so it is ticked only when both are set.
  CheckBoxReduireImage->setChecked(options_[3] != 0 && options_[7] != 0);
  // Called once by hand because the boxes were set before their signals were connected; without it
  // the button would not reflect the loaded options.
  ActualiserOK();
  connect(CheckBoxEnseignant, &QCheckBox::toggled, this, [this] { ActualiserOK(); });
  connect(CheckBoxEtudiant, &QCheckBox::toggled, this, [this] { ActualiserOK(); });
  connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
  connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

// A send box counts even when hidden: with byte 0 at 1, the button is enabled in a teachers'
// window although no send box is visible there.
void TFicheEmailEmploi::ActualiserOK() {
  ButtonOK->setEnabled(CheckBoxEnseignant->isChecked() || CheckBoxEtudiant->isChecked());
}

// Changes nothing in the dialog. With the students' send box ticked, their second button chosen,
// the attention line cleared and full width ticked, the students' group is 1, 1, 0, 1.
TypeOptionsEmailEmploi TFicheEmailEmploi::OptionsDesControles() const {
  TypeOptionsEmailEmploi o = options_;
  // The first button need not be passed: when neither of the others is checked, the value is 0.
  const auto copies = [](QRadioButton* deux, QRadioButton* trois) -> uint8_t {
    return deux->isChecked() ? 1 : trois->isChecked() ? 2 : 0;
  };
  // Read once and given to both groups, which keeps bytes 3 and 7 equal.
  const uint8_t largeur = CheckBoxReduireImage->isChecked() ? 1 : 0;
  InitialiserOptionsEmail(o, 0, CheckBoxEnseignant->isChecked() ? 1 : 0,
                          copies(RadioButtonOption2Enseignant, RadioButtonOption3Enseignant),
                          CheckBoxTxtEnseignant->isChecked() ? 1 : 0, largeur);
  InitialiserOptionsEmail(o, 1, CheckBoxEtudiant->isChecked() ? 1 : 0,
                          copies(RadioButtonOption2Etudiant, RadioButtonOption3Etudiant),
                          CheckBoxTxtEtudiant->isChecked() ? 1 : 0, largeur);
  return o;
}

// Public, so it can be called without the button; the test then applies the same condition as a
// click.
void TFicheEmailEmploi::ButtonOKClick() {
  if (!ButtonOK->isEnabled()) return;
  // Stored before accept(), because the caller reads Options() as soon as exec() returns.
  options_ = OptionsDesControles();
  accept();
}

bool ChoisirOptionsEmailEmploi(QWidget* parent, uint8_t genre, TypeOptionsEmailEmploi& options, bool optionsEnvoi) {
  TFicheEmailEmploi fiche(parent, genre, options, optionsEnvoi);
  // Cancel, Escape and the window's close button all end here, with `options` untouched.
  if (fiche.exec() != QDialog::Accepted) return false;
  options = fiche.Options();
  return true;
}

}  // namespace velcor::publication
