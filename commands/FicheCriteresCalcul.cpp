/*
 * Builds and runs a modal window that edits how courses placed by hand are locked, and hosts two
 * further groups of placement settings. The lock rules are static functions over two shared
 * variables, EtatCoursPlacesMain and EtatsCoursProteges. The click handlers pass a box's state to
 * these functions, which write it at once and mark the base modified, so closing the window
 * neither saves nor cancels a lock setting. The automatic options panel is borrowed from another
 * window, created hidden, and has to be given back before this one goes: in done(), or else in the
 * destructor.
 */
#include "commands/FicheCriteresCalcul.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Fiches.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/placement/ParametresPlacementAutomatique.h"
#include "screens/placement/ParametresPlacementCommun.h"
#include "shell/FicheGlobales.h"

namespace velcor::commandes {

namespace {

// Bit n of EtatsCoursProteges stands for lock state n, so states 1 and 5 give the mask 0x22.
// Starting from 0x01, clearing the box gives 0x23 and ticking it again gives back 0x01: the other
// bits are kept.
constexpr uint8_t kBitsVerrouillesCriteres = (1u << 1) | (1u << 5);

void MarquerModifieCriteres() {
  // With no main form there is nothing to mark, so the rules can still change the settings when
  // this pointer is null.
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
}

QString TexteCriteres(const char* cle) { return platform::VersQString(Traduire(cle)); }
// Group box captions are framed by two blanks.
QString TitreCriteres(const char* cle) { return platform::VersQString("  " + Traduire(cle) + "  "); }

// The padlock of the grids' locked courses: red, or green for the soft lock.
QPixmap CadenasCriteres(const QColor& couleur) {
  QPixmap image(16, 16);
  // A new pixmap holds undefined pixels until it is filled; transparent lets the window show
  // around the padlock.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(couleur, 2));
  p.setBrush(Qt::NoBrush);
  // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn from the right, the
  // upper half of the ellipse. Its ends fall at y = 1 + 10 / 2 = 6, where the two vertical lines
  // take over down to the body at y = 8.
  p.drawArc(QRectF(4, 1, 8, 10), 0, 180 * 16);
  p.drawLine(QPointF(4, 6), QPointF(4, 8));
  p.drawLine(QPointF(12, 6), QPointF(12, 8));
  // Without a pen the body keeps its exact 12 by 7 pixels; the 2-pixel outline would widen it.
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawRect(QRectF(2, 8, 12, 7));
  return image;
}

TFicheCriteresCalcul* ficheCriteresCalcul = nullptr;

}  // namespace

// ---- The rules ----------------------------------------------------------------------------------------

bool TCriteresCalcul::EtatPosition() { return EtatCoursPlacesMain == 1; }
bool TCriteresCalcul::EtatPositionSouple() { return EtatCoursPlacesMain == 5; }
// The sense is inverted: a set bit protects the courses of that state, so the box is ticked when
// the bit is clear. Reading bit 5 is enough after the setter below, which moves bits 1 and 5
// together.
bool TCriteresCalcul::VerrouillageSouple() { return (EtatsCoursProteges & (1u << 5)) == 0; }

// One variable holds the lock state, so writing 1 replaces a 5 and the two locks cannot both be in
// force. Clearing the box goes back to the default state, whichever lock was set before.
bool TCriteresCalcul::CocherEtatPosition(bool coche) {
  EtatCoursPlacesMain = coche ? 1 : kEtatCoursPlacesMainDefaut;
  MarquerModifieCriteres();
  return coche;
}

// Same rule with state 5: ticked while the state is 1, it leaves 5, EtatPosition() turns false,
// and the true returned tells the window to clear the other box.
bool TCriteresCalcul::CocherEtatPositionSouple(bool coche) {
  EtatCoursPlacesMain = coche ? 5 : kEtatCoursPlacesMainDefaut;
  MarquerModifieCriteres();
  return coche;
}

void TCriteresCalcul::CocherVerrouillageSouple(bool coche) {
  if (coche) EtatsCoursProteges = static_cast<uint8_t>(EtatsCoursProteges & ~kBitsVerrouillesCriteres);
  else EtatsCoursProteges = static_cast<uint8_t>(EtatsCoursProteges | kBitsVerrouillesCriteres);
  MarquerModifieCriteres();
}

// ---- The window ---------------------------------------------------------------------------------------

TFicheCriteresCalcul::TFicheCriteresCalcul() {
  setObjectName(QStringLiteral("FicheCriteresCalcul"));
  setModal(true);
  setWindowTitle(TexteCriteres("EcrCriCaTitre"));
  const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(10, 10, 10, 10);
  disposition->setSpacing(8);

  GroupBoxPlacementManuel = new QGroupBox(TitreCriteres("EcrParametrePreferencePlacementManuel"), this);
  GroupBoxPlacementManuel->setObjectName(QStringLiteral("GroupBoxPlacementManuel"));
  auto* manuel = new QGridLayout(GroupBoxPlacementManuel);
  LabelPoseVerrouillage = new QLabel(TexteCriteres("EcrParametrePreferenceLabelPoseVerrouillage"), GroupBoxPlacementManuel);
  LabelPoseVerrouillage->setObjectName(QStringLiteral("LabelPoseVerrouillage"));
  LabelPoseVerrouillage->setWordWrap(true);
  manuel->addWidget(LabelPoseVerrouillage, 0, 0, 1, 2);
  ImageEtatPosition = new QLabel(GroupBoxPlacementManuel);
  ImageEtatPosition->setObjectName(QStringLiteral("ImageEtatPosition"));
  ImageEtatPosition->setPixmap(CadenasCriteres(QColor(Qt::red)));
  CheckEtatPosition = new QCheckBox(TexteCriteres("EcrParametrePreferencePlacementVerrouCours"), GroupBoxPlacementManuel);
  CheckEtatPosition->setObjectName(QStringLiteral("CheckEtatPosition"));
  manuel->addWidget(ImageEtatPosition, 1, 0);
  manuel->addWidget(CheckEtatPosition, 1, 1);
  ImageEtatPositionSouple = new QLabel(GroupBoxPlacementManuel);
  ImageEtatPositionSouple->setObjectName(QStringLiteral("ImageEtatPositionSouple"));
  ImageEtatPositionSouple->setPixmap(CadenasCriteres(QColor(0, 128, 0)));
  CheckEtatPositionSouple =
      new QCheckBox(TexteCriteres("EcrParametrePreferencePlacementVerrouSoupleCours"), GroupBoxPlacementManuel);
  CheckEtatPositionSouple->setObjectName(QStringLiteral("CheckEtatPositionSouple"));
  manuel->addWidget(ImageEtatPositionSouple, 2, 0);
  manuel->addWidget(CheckEtatPositionSouple, 2, 1);
  CheckVerrouillageSouple =
      new QCheckBox(TexteCriteres("EcrParametrePreferencePlacementModifCoursVerrouilleSouple"), GroupBoxPlacementManuel);
  CheckVerrouillageSouple->setObjectName(QStringLiteral("CheckVerrouillageSouple"));
  manuel->addWidget(CheckVerrouillageSouple, 3, 0, 1, 2);
  // The extra width goes to the column of the boxes, so the padlocks stay next to their captions.
  manuel->setColumnStretch(1, 1);
  disposition->addWidget(GroupBoxPlacementManuel);

  GrpBoxPlacementAutomatique = new QGroupBox(TitreCriteres("EcrCriCaParametres"), this);
  GrpBoxPlacementAutomatique->setObjectName(QStringLiteral("GrpBoxPlacementAutomatique"));
  auto* communDisposition = new QVBoxLayout(GrpBoxPlacementAutomatique);
  // An empty host for now; the common settings page is put into it at the end of the constructor.
  PanelParametresPlacementCommun = new QWidget(GrpBoxPlacementAutomatique);
  PanelParametresPlacementCommun->setObjectName(QStringLiteral("PanelParametresPlacementCommun"));
  communDisposition->addWidget(PanelParametresPlacementCommun);
  disposition->addWidget(GrpBoxPlacementAutomatique);

  GroupBoxPlacementAuto = new QGroupBox(TitreCriteres("EcrCriCaPlacementAutomatique"), this);
  GroupBoxPlacementAuto->setObjectName(QStringLiteral("GroupBoxPlacementAuto"));
  auto* autoDisposition = new QVBoxLayout(GroupBoxPlacementAuto);
  PanelParametresPlacementAutomatique = new QWidget(GroupBoxPlacementAuto);
  PanelParametresPlacementAutomatique->setObjectName(QStringLiteral("PanelParametresPlacementAutomatique"));
  autoDisposition->addWidget(PanelParametresPlacementAutomatique);
  disposition->addWidget(GroupBoxPlacementAuto);

  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  Button1 = new QPushButton(TexteCriteres("SupConstFermer"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  bas->addWidget(Button1);
  disposition->addLayout(bas);
  connect(Button1, &QPushButton::clicked, this, [this] { accept(); });

  // In consultation mode the settings are shown but cannot be changed. GroupBoxPlacementAuto is
  // not in this list: its panel gets its own access right when it is lent below.
  if (consultation) {
    for (QWidget* w : {static_cast<QWidget*>(GrpBoxPlacementAutomatique), static_cast<QWidget*>(GroupBoxPlacementManuel),
                       static_cast<QWidget*>(CheckEtatPosition), static_cast<QWidget*>(CheckEtatPositionSouple),
                       static_cast<QWidget*>(CheckVerrouillageSouple)})
      w->setEnabled(false);
  }
  CheckEtatPosition->setChecked(TCriteresCalcul::EtatPosition());
  CheckEtatPositionSouple->setChecked(TCriteresCalcul::EtatPositionSouple());
  CheckVerrouillageSouple->setChecked(TCriteresCalcul::VerrouillageSouple());
  // Connected once the boxes show the settings, so that showing them changes nothing.
  connect(CheckEtatPosition, &QCheckBox::clicked, this, [this] { CheckEtatPositionClick(); });
  connect(CheckEtatPositionSouple, &QCheckBox::clicked, this, [this] { CheckEtatPositionSoupleClick(); });
  connect(CheckVerrouillageSouple, &QCheckBox::clicked, this, [this] { CheckVerrouillageSoupleClick(); });

  // The automatic placement options, lent by their own window; the common settings, made here.
  automatique_ = new ecrans::TFicheParametresPlacementAutomatique(this);
  // Just the options panel of this window is wanted here. Being a child, the hidden window is
  // deleted together with this one.
  automatique_->hide();
  auto* hoteAuto = new QVBoxLayout(PanelParametresPlacementAutomatique);
  hoteAuto->setContentsMargins(0, 0, 0, 0);
  automatique_->PreterPanneauOptions(PanelParametresPlacementAutomatique, reseau::DroitPlacementAutomatique());
  // Adding the panel to the layout also makes it a child of the host widget, hence the need to
  // give it back later.
  if (automatique_->PanneauOptions != nullptr) hoteAuto->addWidget(automatique_->PanneauOptions);
  commun_ = new ecrans::TFicheParametresPlacementCommun(PanelParametresPlacementCommun);
  // The page lays its controls out at fixed places over 600 × 180 pixels.
  commun_->setMinimumSize(600, 180);
  auto* hoteCommun = new QVBoxLayout(PanelParametresPlacementCommun);
  hoteCommun->setContentsMargins(0, 0, 0, 0);
  hoteCommun->addWidget(commun_);
  commun_->Relire();
  commun_->AutoriserParametres(!consultation);
}

TFicheCriteresCalcul::~TFicheCriteresCalcul() {
  // Covers a window destroyed without passing through done(). The body runs before Qt deletes the
  // children, so automatique_ still exists here.
  if (!rendu_ && automatique_ != nullptr) automatique_->ReprendrePanneauOptions();
}

// Both accept() and reject() end here, so the Close button, Escape and the title bar's close box
// all give the panel back.
void TFicheCriteresCalcul::done(int resultat) {
  // The options panel goes back to its own window before this one is left for deferred freeing.
  if (!rendu_ && automatique_ != nullptr) {
    automatique_->ReprendrePanneauOptions();
    // Keeps a second done() or the destructor from giving the panel back again.
    rendu_ = true;
  }
  QDialog::done(resultat);
}

void TFicheCriteresCalcul::CheckEtatPositionClick() {
  // setChecked() does not emit clicked, so the other box's handler does not run; if it did, it
  // would replace the 1 just written with the default state.
  if (TCriteresCalcul::CocherEtatPosition(CheckEtatPosition->isChecked())) CheckEtatPositionSouple->setChecked(false);
}

void TFicheCriteresCalcul::CheckEtatPositionSoupleClick() {
  if (TCriteresCalcul::CocherEtatPositionSouple(CheckEtatPositionSouple->isChecked())) CheckEtatPosition->setChecked(false);
}

void TFicheCriteresCalcul::CheckVerrouillageSoupleClick() {
  TCriteresCalcul::CocherVerrouillageSouple(CheckVerrouillageSouple->isChecked());
}

void ModifierLesCriteresDeCalcul() {
  CreerFiche(ficheCriteresCalcul);
  // The constructor reads the settings, so a window made anew for this command shows their current
  // values. exec() then blocks until the window closes, and the pointer must stay valid until it
  // returns.
  ficheCriteresCalcul->exec();
  DetruireFiche(ficheCriteresCalcul);
}

}  // namespace velcor::commandes
