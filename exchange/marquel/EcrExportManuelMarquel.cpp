/*
 * Asks for the start date and the destination folder of an export, and hands both back when the
 * user confirms. A plain logic object holds the two values and their limits; the dialog sends
 * changes to it and displays what it has kept, so a date adjusted by the logic appears in its
 * adjusted form. The entry function creates the dialog, fills it with the caller's values, runs it
 * modally, copies the result out and destroys it, in that order.
 */
#include "exchange/marquel/EcrExportManuelMarquel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/ParametresBase.h"
#include "exchange/marquel/ExportMarquel.h"
#include "foundation/Fiches.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "shell/FicheGlobales.h"

namespace velcor::echange {

namespace {

QString TexteCle(const char* cle) { return platform::VersQString(Traduire(cle)); }

TFicheExportManuelMarquel* ficheExportManuelMarquel = nullptr;

}  // namespace

// ---- The logic ----------------------------------------------------------------------------------------

TExportManuelMarquel::TExportManuelMarquel(TDateTime premiereDate) : premiere_(std::floor(premiereDate)) {}

// The comparison is on the date as given and comes before the clamp. With a first date of 100, a
// date of 50 is stored as 100.
bool TExportManuelMarquel::FixerDate(TDateTime date) {
  if (date == date_) return false;
  date_ = BornerDateMarquel(date, premiere_);
  return true;
}

bool TExportManuelMarquel::FixerRepertoire(const std::string& repertoire) {
  if (repertoire == repertoire_) return false;
  repertoire_ = repertoire;
  return true;
}

TDateTime TExportManuelMarquel::DebutCalendrier() const { return controls::DebutCalendrierAnneeScolaire(premiere_); }

TDateTime TExportManuelMarquel::FinCalendrier() const { return controls::FinCalendrierAnneeScolaire(premiere_); }

// Works on whole days, both ends included: with a first date of 100, days 100 to 463 are kept and
// 464 is refused. The picker offers whole calendar years, which reach beyond that, so this check
// is what turns the extra days away. Picking the day already held also returns true, since
// FixerDate's result is not used.
bool TExportManuelMarquel::Choisir(TDateTime date) {
  const TDateTime jour = std::floor(date);
  if (jour < premiere_ || jour > premiere_ + 363) return false;
  FixerDate(jour);
  return true;
}

// ---- The window ---------------------------------------------------------------------------------------

TFicheExportManuelMarquel::TFicheExportManuelMarquel() {
  setObjectName(QStringLiteral("FicheExportManuelMarquel"));
  setModal(true);
  logique_ = std::make_unique<TExportManuelMarquel>(ParametresDeLaBase().PremiereDate());
  setWindowTitle(TexteCle("EcrExportManuelMarquelExportMarquel"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(12, 12, 12, 12);
  disposition->setSpacing(8);
  auto* grille = new QGridLayout();
  Label1 = new QLabel(TexteCle("EcrExportManuelMarquelExporterAPartir"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  SaisieDateDuJour = new QLineEdit(this);
  SaisieDateDuJour->setObjectName(QStringLiteral("SaisieDateDuJour"));
  SaisieDateDuJour->setReadOnly(true);
  SaisieDateDuJour->setAlignment(Qt::AlignCenter);
  SaisieDateDuJour->setFixedWidth(120);
  // The field is read-only, so a press on it is caught through eventFilter and opens the picker
  // instead.
  SaisieDateDuJour->installEventFilter(this);
  Label2 = new QLabel(TexteCle("EcrParametreServeurRepertoire"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  EditRepertoire = new QLineEdit(this);
  EditRepertoire->setObjectName(QStringLiteral("EditRepertoire"));
  EditRepertoire->setMinimumWidth(300);
  Parcourir = new QPushButton(QStringLiteral("..."), this);
  Parcourir->setObjectName(QStringLiteral("Parcourir"));
  Parcourir->setFixedWidth(30);
  grille->addWidget(Label1, 0, 0);
  grille->addWidget(SaisieDateDuJour, 0, 1, Qt::AlignLeft);
  grille->addWidget(Label2, 1, 0);
  grille->addWidget(EditRepertoire, 1, 1);
  grille->addWidget(Parcourir, 1, 2);
  disposition->addLayout(grille);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  BtnValider = new QPushButton(TexteCle("SupConstValider1"), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnAnnule = new QPushButton(TexteCle("SupConstAnnuler1"), this);
  BtnAnnule->setObjectName(QStringLiteral("BtnAnnule"));
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnule);
  disposition->addLayout(boutons);
  // textEdited is emitted for typing and not for setText, so the text FixerRepertoire puts in the
  // field does not come back through this connection.
  connect(EditRepertoire, &QLineEdit::textEdited, this,
          [this](const QString& texte) { logique_->FixerRepertoire(platform::DepuisQString(texte)); });
  connect(Parcourir, &QPushButton::clicked, this, [this] { ParcourirClick(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { accept(); });
  connect(BtnAnnule, &QPushButton::clicked, this, [this] { reject(); });
}

TFicheExportManuelMarquel::~TFicheExportManuelMarquel() = default;

void TFicheExportManuelMarquel::FixerDate(TDateTime date) {
  if (!logique_->FixerDate(date)) return;
  SaisieDateDuJour->setText(platform::VersQString(platform::DateCourte(logique_->Date())));
}

void TFicheExportManuelMarquel::FixerRepertoire(const std::string& repertoire) {
  if (!logique_->FixerRepertoire(repertoire)) return;
  EditRepertoire->setText(platform::VersQString(repertoire));
}

void TFicheExportManuelMarquel::ChoisirDate(TDateTime date) {
  // On refusal the logic keeps its earlier date, and returning before setText leaves the field in
  // step with it.
  if (!logique_->Choisir(date)) {
    controls::OrzMessageDlg(true, Traduire("EcrCrsJrDateHorsLimites"), std::string(), controls::GM_Information,
                            controls::mdbOk);
    return;
  }
  SaisieDateDuJour->setText(platform::VersQString(platform::DateCourte(logique_->Date())));
}

void TFicheExportManuelMarquel::SaisieDateDuJourClick() {
  // Handed to the picker as its starting value and read back when it returns true.
  TDateTime date = logique_->Date();
  if (controls::SaisieSurPlaceDateSurChamp(this, SaisieDateDuJour, logique_->DebutCalendrier(), logique_->FinCalendrier(),
                                           date))
    ChoisirDate(date);
}

void TFicheExportManuelMarquel::ParcourirClick() {
  // The folder picker works on a copy, so giving up leaves the folder in the logic and in the
  // field untouched.
  std::string dossier = logique_->Repertoire();
  if (shell::ChoisirRepertoire(this, dossier, Traduire("EcrMenusTitreCmdexportMarquel"), Traduire("SupConstExporter")))
    FixerRepertoire(dossier);
}

bool TFicheExportManuelMarquel::eventFilter(QObject* objet, QEvent* e) {
  if (objet == SaisieDateDuJour && e->type() == QEvent::MouseButtonPress) {
    SaisieDateDuJourClick();
    // Returning true stops the press here: the line edit does not handle it as well.
    return true;
  }
  return QDialog::eventFilter(objet, e);
}

bool DemanderExportManuelMarquel(TDateTime& date, std::string& repertoire) {
  CreerFiche(ficheExportManuelMarquel);
  TFicheExportManuelMarquel& fiche = *ficheExportManuelMarquel;
  fiche.FixerRepertoire(repertoire);
  fiche.FixerDate(BornerDateMarquel(date, ParametresDeLaBase().PremiereDate()));
  const bool valide = fiche.exec() == QDialog::Accepted;
  // On cancellation the caller's variables keep their values. The copy has to precede
  // DetruireFiche, because the logic object belongs to the window.
  if (valide) {
    date = fiche.Logique().Date();
    repertoire = fiche.Logique().Repertoire();
  }
  DetruireFiche(ficheExportManuelMarquel);
  return valide;
}

}  // namespace velcor::echange
