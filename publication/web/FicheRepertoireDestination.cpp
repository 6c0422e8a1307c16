/*
 * Lets the user choose where the publication lives and whether the base's changes are followed,
 * applying each change at once rather than on closing. `OuvrirRepertoireDestination` builds the
 * root from the base's parameters, runs the root check and shows the dialog, which works on that
 * same root object by reference. A new root goes through `BtnModifierClick`: the file dialog
 * first, then the rename or copy on disk, then the command that stores it, and last a reread of
 * the base's value. The displayed values are taken from `NomFichierRacine` and `Reglages`, so the
 * widgets never hold the settings themselves.
 */
#include "publication/web/FicheRepertoireDestination.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "shell/FicheGlobales.h"
#include "publication/web/GestionnaireHTML.h"

namespace velcor::publication {

namespace fs = std::filesystem;

namespace {

QString Cle(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

std::string Majuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Cuts after the last separator of either kind, so "C:\Pub/index.htm" gives "index.htm"; a name
// without a separator comes back whole.
std::string NomSeul(const std::string& nom) {
  const size_t s = nom.find_last_of("\\/");
  return s == std::string::npos ? nom : nom.substr(s + 1);
}

}  // namespace

// `racine` is kept by reference and rewritten after a change, so the caller's object must outlive
// the dialog.
TFicheRepertoireDestination::TFicheRepertoireDestination(QWidget* parent, TNomFichierCompletHTML& racine)
    : QDialog(parent), NomFichierRacine(racine) {
  setObjectName(QStringLiteral("FicheRepertoireDestination"));
  setWindowTitle(Cle("EcrRepDestTitre"));
  auto* g = new QGridLayout(this);
  LabelInfo1 = new QLabel(Cle("EcrParametrePreferenceDossierHTMLInfoPath"), this);
  EditPath = new QLineEdit(this);
  EditPath->setObjectName(QStringLiteral("EditPath"));
  EditPath->setReadOnly(true);
  EditPath->setMinimumWidth(360);
  BtnModifier = new QPushButton(QStringLiteral("..."), this);
  BtnModifier->setObjectName(QStringLiteral("BtnModifier"));
  LabelInfo3 = new QLabel(Cle("EcrParametrePreferenceHTMLFichierRacine"), this);
  LabelRacine = new QLabel(this);
  LabelRacine->setObjectName(QStringLiteral("LabelRacine"));
  LabelInfo2 = new QLabel(Cle("EcrParametrePreferenceTitreHTMLActiveSuivi"), this);
  CheckBoxSuiviModification = new QCheckBox(Cle("EcrParametrePreferenceHTMLActiveSuivi"), this);
  CheckBoxSuiviModification->setObjectName(QStringLiteral("CheckBoxSuiviModification"));
  ButtonFermer = new QPushButton(Cle("SupConstFermer"), this);
  ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
  g->addWidget(LabelInfo1, 0, 0, 1, 2);
  g->addWidget(EditPath, 1, 0);
  g->addWidget(BtnModifier, 1, 1);
  g->addWidget(LabelInfo3, 2, 0, 1, 2);
  g->addWidget(LabelRacine, 3, 0, 1, 2);
  g->addWidget(LabelInfo2, 4, 0, 1, 2);
  g->addWidget(CheckBoxSuiviModification, 5, 0, 1, 2);
  g->addWidget(ButtonFermer, 6, 1);
  QPalette p = EditPath->palette();
  p.setColor(QPalette::Base, QColor(225, 225, 225));
  EditPath->setPalette(p);
  DemanderFichier = [this](std::string& nom, const std::string& filtre, const std::string& extension,
                           const std::string& dossier, const std::string& titre, const std::string& ok) {
    return shell::ChoisirFichierSauvegarde(this, nom, filtre, extension, dossier, titre, ok);
  };
  // Closing ends with `reject` whatever was done: changes are already applied by then and there is
  // nothing left to confirm or cancel.
  connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnModifier, &QPushButton::clicked, this, [this] { BtnModifierClick(); });
  // `clicked` is emitted for the user's clicks and not for `setChecked`, so refreshing the box
  // from the settings does not run the command again.
  connect(CheckBoxSuiviModification, &QCheckBox::clicked, this, [this] { CheckBoxSuiviModificationClick(); });
}

void TFicheRepertoireDestination::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Qt sends a show event at each showing, so the flag keeps later ones from running `FormShow`
  // again.
  if (montree_) return;
  montree_ = true;
  FormShow();
}

void TFicheRepertoireDestination::FormShow() {
  const bool peut = reseau::UtilisateurCourantEstAdministrateur() && reseau::ModeAccesCourant != reseau::ModeConsultation;
  BtnModifier->setEnabled(peut);
  CheckBoxSuiviModification->setEnabled(peut);
  MettreAJourAffichage();
}

void TFicheRepertoireDestination::MettreAJourAffichage() {
  EditPath->setText(platform::VersQString(NomFichierRacine.Repertoire()));
  LabelRacine->setText(platform::VersQString(NomSeul(NomFichierRacine.NomFichier)));
  CheckBoxSuiviModification->setChecked(Reglages.SuiviModificationsHTML != 0);
}

void TFicheRepertoireDestination::CheckBoxSuiviModificationClick() {
  ModifierSuiviModificationsHTML(CheckBoxSuiviModification->isChecked() ? 1 : 0, false);
  // The box is set again from the stored setting, so it shows what is really in force and not just
  // what was clicked.
  CheckBoxSuiviModification->setChecked(Reglages.SuiviModificationsHTML != 0);
}

void TFicheRepertoireDestination::BtnModifierClick() {
  const std::string ancien = NomFichierRacine.Repertoire();
  // The folders made here for the dialog, deepest last, to be removed again when unused.
  std::vector<fs::path> crees;
  std::error_code e;
  // Climbs from the old folder to the first one that exists, putting each missing level in front.
  // With only C:/a present and C:/a/b/c wanted, `crees` becomes {C:/a/b, C:/a/b/c}. The test on
  // the parent stops the climb at a root, which is its own parent and would otherwise loop for
  // ever when its drive is absent.
  for (fs::path d = CheminSysteme(ancien); !d.empty() && !fs::exists(d, e); d = d.parent_path()) {
    crees.insert(crees.begin(), d);
    if (d == d.parent_path()) break;
  }
  if (!crees.empty()) fs::create_directories(CheminSysteme(ancien), e);
  std::string choisi = NomSeul(NomFichierRacine.NomFichier);
  const bool accepte = DemanderFichier &&
                       DemanderFichier(choisi, TraduireCle("EcrParametrePreferenceDossierHTMLFilter"),
                                       TraduireCle("EcrParametrePreferenceDossierHTMLDefaultExt"), CheminSysteme(ancien) + "/",
                                       TraduireCle("EcrParametrePreferenceDossierHTMLEnregistrerSous"),
                                       TraduireCle("SupConstValider"));
  const TNomFichierCompletHTML nouvelle(accepte ? choisi : std::string());
  const std::string nouveau = nouvelle.Repertoire();
  // The folders made for the dialog stay only when the accepted path begins with the old one.
  // Otherwise they are removed deepest first, since a parent still holding a child cannot be
  // removed; `fs::remove` also leaves any folder that has received content.
  if (!crees.empty() && !(accepte && nouveau.compare(0, ancien.size(), ancien) == 0))
    for (auto it = crees.rbegin(); it != crees.rend(); ++it) fs::remove(*it, e);
  if (!accepte) return;
  // Without an existing root page there is nothing to rename or copy, and only the stored path
  // changes.
  if (fs::exists(CheminSysteme(NomFichierRacine.NomFichier), e)) {
    // Folders and names are compared without regard to case, so a choice differing only in case
    // counts as the same folder and the same page and causes no rename.
    if (Majuscules(CheminSysteme(nouveau)) == Majuscules(CheminSysteme(ancien))) {
      if (Majuscules(NomSeul(choisi)) != Majuscules(NomSeul(NomFichierRacine.NomFichier)))
        fs::rename(CheminSysteme(NomFichierRacine.NomFichier), CheminSysteme(choisi), e);
    } else if (!DossierContientBandeau(nouveau) &&
               controls::OrzMessageDlg(true, TraduireCle("EcrParametrePreferenceDossierHTMLVoulezVousCopier"), std::string(),
                                       controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) == controls::mrYes) {
      // Repaints at once, because the copy below runs in this same call and would leave no chance
      // for a queued paint to erase the question box.
      repaint();
      std::unique_ptr<controls::TPatience2> patience(
          controls::TPatience2::CreerAvecMessage(this, TraduireCle("EcrParametrePreferenceDossierHTMLCopieEnCours")));
      CopierPublication(NomFichierRacine, nouvelle);
    }
  }
  // Disabled while the command runs so that a second click cannot start another change in the
  // middle of this one.
  BtnModifier->setEnabled(false);
  ModifierFichierRacineHTML(choisi, false);
  BtnModifier->setEnabled(true);
  // The name is read back from the base instead of being copied from `choisi`, so both the dialog
  // and the caller's object follow what the command actually stored.
  NomFichierRacine.NomFichier = ParametresDeLaBase().RacineHTML;
  MettreAJourAffichage();
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
}

void OuvrirRepertoireDestination() {
  TNomFichierCompletHTML racine(ParametresDeLaBase().RacineHTML);
  // The check's answer is not used here: the dialog opens in either case.
  VerifierRacinePublication(racine);
  TFicheRepertoireDestination fiche(QApplication::activeWindow(), racine);
  fiche.exec();
}

}  // namespace velcor::publication
