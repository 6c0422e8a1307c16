/*
 * Builds the two dialogs of the subject contributions view and applies what the user chooses in
 * them. The settings dialog keeps no copy of the settings: a click reads them from the user
 * configuration, changes one field, writes them back and has the view regrouped if the grouping
 * differs. The check-mark dialog keeps row indices given at construction and passes them, or the
 * indices of the whole table, to CocherLignesApports. Those indices are positions in
 * TableApports.Lignes, so they hold only while that table keeps its order. The Executer functions
 * run each dialog modally from the stack.
 */
#include "screens/curricula/ParametresApports.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "data/base/LiaisonServeur.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/curricula/EcrApports.h"
#include "screens/curricula/TableApports.h"

namespace velcor::ecrans {

namespace {

QString QParamApports(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// The view regrouped after a change of its settings.
void RegrouperApports() { RafraichirApportsMatieres(true); }

}  // namespace

TFicheParamApportMatiere::TFicheParamApportMatiere(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheParamApportMatiere"));
  setWindowTitle(QParamApports("EcrParamApportMatiereParametreDuCursus"));
  const TReglagesApports reglages = LireReglagesApports();
  auto* haut = new QVBoxLayout(this);
  GB_Options = new QGroupBox(platform::VersQString(" " + TraduireCle("EcrParamApportMatiereMultiSelectionDeDiplome") + " "), this);
  GB_Options->setObjectName(QStringLiteral("GB_Options"));
  auto* options = new QVBoxLayout(GB_Options);
  CheckBoxModule = new QCheckBox(QParamApports("EcrParamapportMatiereAfficherLesModules"), GB_Options);
  CheckBoxModule->setObjectName(QStringLiteral("CheckBoxModule"));
  CheckBoxModule->setChecked(reglages.AvecModules);
  LabelColonnes = new QLabel(QParamApports("EcrParamapportMatiereOrdreDesColonnes"), GB_Options);
  LabelColonnes->setObjectName(QStringLiteral("LabelColonnes"));
  PanelBoutonTri = new QWidget(GB_Options);
  PanelBoutonTri->setObjectName(QStringLiteral("PanelBoutonTri"));
  auto* tri = new QVBoxLayout(PanelBoutonTri);
  tri->setContentsMargins(12, 0, 0, 0);
  // Each button goes with the Ordre value it stands for, so the display order (1, 0, 2) is free to
  // differ from the numeric order. The names in noms must follow the same sequence as this table.
  const std::pair<QRadioButton**, int32_t> radios[] = {{&RadioBtnDiplome, 1}, {&RadioBtnMatiere, 0}, {&RadioBtnType, 2}};
  const char* noms[] = {"RadioBtnDiplome", "RadioBtnMatiere", "RadioBtnType"};
  for (int i = 0; i < 3; ++i) {
    // A reference to the member pointer itself, so the assignment below fills RadioBtnDiplome,
    // RadioBtnMatiere or RadioBtnType.
    QRadioButton*& b = *radios[i].first;
    const int32_t tag = radios[i].second;
    b = new QRadioButton(PanelBoutonTri);
    b->setObjectName(QString::fromLatin1(noms[i]));
    b->setProperty("Tag", tag);
    // setChecked does not emit clicked, so showing the stored choice neither writes the
    // configuration nor regroups the view.
    b->setChecked(tag == reglages.Ordre);
    tri->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, tag] { RadioBtnDiplomeClick(tag); });
  }
  options->addWidget(CheckBoxModule);
  options->addWidget(LabelColonnes);
  options->addWidget(PanelBoutonTri);
  haut->addWidget(GB_Options);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  BtnFermer = new QPushButton(QParamApports("SupConstFermer"), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  bas->addWidget(BtnFermer);
  haut->addLayout(bas);
  connect(CheckBoxModule, &QCheckBox::clicked, this, [this] { CheckBoxModuleClick(); });
  // Comes last because the radio buttons get their texts here, and the choice of text reads the
  // state of CheckBoxModule.
  MettreAJourLeTexteDesRadioBtn();
}

void TFicheParamApportMatiere::MettreAJourLeTexteDesRadioBtn() {
  const bool modules = CheckBoxModule->isChecked();
  RadioBtnDiplome->setText(QParamApports(modules ? "EcrParamApportMatiereCumulParDiplomeModule" : "EcrParamApportMatiereCumulParDiplome"));
  // The byte E8 is written as an escape, so the key does not depend on the encoding of the source.
  // The escape ends at the following r, which is not a hexadecimal digit; a letter from a to f
  // there would be taken into it.
  RadioBtnMatiere->setText(
      QParamApports(modules ? "EcrParamApportMatiereCumulParMati\xE8reModule" : "EcrParamApportMatiereCumul_par_mati\xE8re2"));
  RadioBtnType->setText(QParamApports(modules ? "EcrParamApportMatiereCumulParTypeModule" : "EcrParamApportMatiereCumul_par_Type2"));
}

// Stores the clicked order and regroups only if the sequence of criteria changes. Clicking the
// button already chosen gives the same sequence and leaves the view alone. Without modules, going
// from order 1 to 2 turns resource, subject, type, module into resource, type, subject, module, so
// the view is rebuilt.
void TFicheParamApportMatiere::RadioBtnDiplomeClick(int32_t tag) {
  TReglagesApports r = LireReglagesApports();
  const auto avant = CriteresApports(r.Ordre, r.AvecModules);
  r.Ordre = tag;
  EcrireReglagesApports(r);
  if (CriteresApports(r.Ordre, r.AvecModules) != avant) RegrouperApports();
}

void TFicheParamApportMatiere::CheckBoxModuleClick() {
  TReglagesApports r = LireReglagesApports();
  if (CheckBoxModule->isChecked() == r.AvecModules) return;
  r.AvecModules = CheckBoxModule->isChecked();
  // Stored before the regrouping, which is given no settings as arguments.
  EcrireReglagesApports(r);
  MarquerBaseModifiee();
  MettreAJourLeTexteDesRadioBtn();
  RegrouperApports();
}

TFicheSaisieCoche::TFicheSaisieCoche(std::vector<int32_t> selection, QWidget* parent)
    : controls::TFicheModale(parent), selection_(std::move(selection)) {
  setObjectName(QStringLiteral("FicheSaisieCoche"));
  setWindowTitle(QParamApports("EcrSaisieCocheTitre"));
  auto* haut = new QVBoxLayout(this);
  PanelSaisieCoche = new QWidget(this);
  PanelSaisieCoche->setObjectName(QStringLiteral("PanelSaisieCoche"));
  auto* radios = new QVBoxLayout(PanelSaisieCoche);
  RBMettreSelection = new QRadioButton(PanelSaisieCoche);
  RBMettreSelection->setObjectName(QStringLiteral("RBMettreSelection"));
  RBEnleverSelection = new QRadioButton(PanelSaisieCoche);
  RBEnleverSelection->setObjectName(QStringLiteral("RBEnleverSelection"));
  RBEnleverTous = new QRadioButton(PanelSaisieCoche);
  RBEnleverTous->setObjectName(QStringLiteral("RBEnleverTous"));
  for (QRadioButton* b : {RBMettreSelection, RBEnleverSelection, RBEnleverTous}) radios->addWidget(b);
  RBMettreSelection->setChecked(true);
  RBMettreSelection->setText(QParamApports("EcrSaisieCocheMettreSelection"));
  RBEnleverSelection->setText(QParamApports("EcrSaisieCocheEnleverSelection"));
  RBEnleverTous->setText(QParamApports("EcrSaisieCocheEnleverTous"));
  haut->addWidget(PanelSaisieCoche);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  BtnValider = new QPushButton(QParamApports("SupConstValider"), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnFermer = new QPushButton(QParamApports("SupConstAnnuler"), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  bas->addWidget(BtnValider);
  bas->addWidget(BtnFermer);
  haut->addLayout(bas);
  connect(BtnValider, &QPushButton::clicked, this, [this] {
    BtnValiderClick();
    done(controls::mrCancel);
  });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
}

// The texts are translated again at each showing, so they follow the language in force at that
// time and not the one at construction.
void TFicheSaisieCoche::showEvent(QShowEvent* e) {
  RBMettreSelection->setText(QParamApports("EcrSaisieCocheMettreSelection"));
  RBEnleverSelection->setText(QParamApports("EcrSaisieCocheEnleverSelection"));
  RBEnleverTous->setText(QParamApports("EcrSaisieCocheEnleverTous"));
  controls::TFicheModale::showEvent(e);
}

// Turns the choice into a list of row indices and one boolean. Both removing choices pass false;
// they differ only in the rows they cover.
int32_t TFicheSaisieCoche::BtnValiderClick() {
  std::vector<int32_t> lignes = selection_;
  if (RBEnleverTous->isChecked()) {
    lignes.clear();
    // Takes every index of the table, displayed or not. Headings are included too, but
    // CocherLignesApports passes over them.
    for (size_t i = 0; i < TableApports.Lignes.size(); ++i) lignes.push_back(static_cast<int32_t>(i));
  }
  const int32_t faits = CocherLignesApports(lignes, RBMettreSelection->isChecked());
  // With no change made, for instance an empty selection, the base is not marked as modified.
  if (faits > 0) MarquerBaseModifiee();
  return faits;
}

void ExecuterParametresApports() {
  // The dialog lives only during exec. Its clicks have already stored and applied the settings, so
  // no result is read afterwards.
  TFicheParamApportMatiere fiche(FicheAffichageApportMatiere);
  fiche.exec();
}

void ExecuterSaisieCoche(const std::vector<int32_t>& selection) {
  TFicheSaisieCoche fiche(selection, FicheAffichageApportMatiere);
  fiche.exec();
}

}  // namespace velcor::ecrans
