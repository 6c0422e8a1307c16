/*
 * Runs the export dialog and the direct copy of the displayed list, both through a TExportation.
 * The dialog's handlers write the user's choices into the shared catalogue behind
 * ListeImportExport or into exportation_, then rebuild the preview. In the other direction,
 * MettreAJourFormatExport shows the catalogue's state in the widgets, with miseAJour_ raised so
 * that the handlers ignore those changes. Initialiser has to run between construction and exec: it
 * loads the remembered format, selects the type of the current display and releases the preview.
 * Closing goes through done, which offers to save a modified format.
 */
#include "exchange/export/EcrExport.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "controls/OrzStringList.h"
#include "controls/VclDialogue.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "foundation/Registre.h"
#include "kernel/Traduction.h"
#include "platform/core/Format.h"
#include "platform/core/TexteQt.h"
#include "accounting/TableServices.h"
#include "screens/services/FicheAffichageServices.h"
#include "screens/services/ServicesAffichage.h"
#include "shell/CommandesMenus.h"
#include "shell/EcranPrincipal.h"
#include "shell/ModesAffichage.h"

namespace velcor::echange {

namespace {

// The direction handed to the catalogue calls: type lists, field positions, active marks and
// format files are all asked for on the export side.
constexpr int32_t E = kSensExportation;
// Dereferences the pointer at each call. ListeImportExport must be set before a TFicheExport is
// built, because the constructor already fills the type box from it and binds handlers to its
// option fields.
TListeDonneesImportExportTS& L() { return *ListeImportExport; }
QString T(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// Drops the folder and the last extension only: "formats/Defaut.FEX" gives "Defaut", "a.b.FEX"
// gives "a.b".
std::string SansDossierNiExtension(const std::string& nom) { return std::filesystem::path(nom).stem().string(); }

// The data type of the current display.
int32_t DonneeAffichee() {
  const uint8_t genre = shell::ZoneDonnees.GenreCourant;
  // With the services display open, its view decides the type: 0 subjects, 1 teachers, 2 classes,
  // anything else rooms. The kind alone would give the plain type instead of the services one.
  if (services::AffichageServicesOuvert) {
    switch (services::VueDuGenreDonnees(genre)) {
      case 0: return kDonneeServicesMatieres;
      case 1: return kDonneeServicesProfs;
      case 2: return kDonneeServicesClasses;
      default: return kDonneeServicesSalles;
    }
  }
  // A kind without a case of its own falls back to the subjects.
  switch (genre) {
    case shell::kGenreEnseignants: return kDonneeEnseignants;
    case shell::kGenreDiplomes: return kDonneeDiplomes;
    case shell::kGenreEleves: return kDonneeEleves;
    case shell::kGenreRegroupements: return kDonneeRegroupements;
    case shell::kGenreSalles: return kDonneeSalles;
    case shell::kGenreCours: return kDonneeCours;
    default: return kDonneeMatieres;
  }
}

// A service type is accepted only while the services display shows its view.
const char* RefusService(int32_t donnee) {
  // -1 stands for a closed services display and equals none of the four views, so every service
  // type is then refused. The result is null when the type is accepted, else the key of the
  // message to show. With view 1 displayed, kDonneeServicesProfs passes and kDonneeServicesSalles
  // is refused; the types outside the services pass in any display.
  const int32_t vue = services::AffichageServicesOuvert ? services::VueDuGenreDonnees(shell::ZoneDonnees.GenreCourant) : -1;
  switch (donnee) {
    case kDonneeServicesProfs: return vue == 1 ? nullptr : "EcrExportDoitEtreDansServiceEnseignant";
    case kDonneeServicesClasses: return vue == 2 ? nullptr : "EcrExportDoitEtreDansServiceDiplome";
    case kDonneeServicesSalles: return vue == 3 ? nullptr : "EcrExporDoitEtreDansServiceSalle";
    case kDonneeServicesMatieres: return vue == 0 ? nullptr : "EcrExportDoitEtreDansServiceMatiere";
    default: return nullptr;
  }
}

// Base name without folder or extension; CBTypeDonneesOnChange joins it to the folder of the
// current export file.
const char* NomParDefaut(int32_t donnee) {
  switch (donnee) {
    case kDonneeMatieres: return "EXP_MAT";
    case kDonneeEnseignants: return "EXP_ENS";
    case kDonneeRegroupements: return "EXP_GRP";
    case kDonneeDiplomes: return "EXP_DIP";
    case kDonneeSalles: return "EXP_SAL";
    case kDonneeCours: return "EXP_CRS";
    case kDonneeServicesProfs: return "EXP_S_E";
    case kDonneeServicesClasses: return "EXP_S_D";
    case kDonneeServicesSalles: return "EXP_S_S";
    case kDonneeServicesMatieres: return "EXP_S_M";
    default: return "EXP_ELE";
  }
}

void Information(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, "", controls::GM_Information, controls::mdbOk);
}

// True for Yes alone; any other result of the box counts as a no.
bool Question(const std::string& texte) {
  return controls::OrzMessageDlg(true, texte, "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
         controls::mrYes;
}

}  // namespace

// The captions of one field list, asked of the export logic by index.
class ModeleChamps : public QAbstractListModel {
 public:
  // Keeps a reference and copies no field, so the TExportation must live as long as a view can ask
  // this model for rows. choisis selects the list of chosen fields, otherwise the list of
  // available ones.
  ModeleChamps(TExportation& x, bool choisis) : x_(x), choisis_(choisis) {}
  int rowCount(const QModelIndex& parent) const override {
    // The list is flat: a valid parent is one of its rows, and a row has no children.
    if (parent.isValid()) return 0;
    return choisis_ ? x_.NombreChoisis() : x_.NombreDisponibles();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Roles other than the text get an invalid value, which leaves font, colour and alignment to
    // the view.
    if (role != Qt::DisplayRole) return {};
    return platform::VersQString(choisis_ ? x_.LibelleChoisi(index.row()) : x_.LibelleDisponible(index.row()));
  }
  // The rows live in the export logic, which does not notify the model, so a full reset makes the
  // view ask for count and captions again. The reset also drops the view's current row and
  // selection; a caller that wants to keep a row must read it before and set it after.
  void Recompter() {
    beginResetModel();
    endResetModel();
  }

 private:
  TExportation& x_;
  bool choisis_;
};

// Creates the widgets, connects the handlers, then sets the default questions for file names and
// replacement. No display type is chosen here and no format is read; Initialiser does both.
TFicheExport::TFicheExport(QWidget* parent)
    : QDialog(parent),
      disponibles_(std::make_unique<ModeleChamps>(exportation_, false)),
      choisis_(std::make_unique<ModeleChamps>(exportation_, true)) {
  setWindowTitle(T("EcrExpor"));
  auto* racine = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  racine->addLayout(haut);
  haut->addWidget(new QLabel(T("EcrExportTypeDonnees"), this));
  CBTypeDonnees = new QComboBox(this);
  CBTypeDonnees->setObjectName("CBTypeDonnees");
  haut->addWidget(CBTypeDonnees, 1);
  std::vector<TElementListeDonnees> types;
  L().RemplirListe(E, types);
  // Each row carries the type's number as its data, so code looks types up with findData and
  // itemData and never relies on the row order. Filling the box makes row 0 current, which goes
  // unnoticed because its handler is connected further down.
  for (const TElementListeDonnees& t : types) CBTypeDonnees->addItem(platform::VersQString(t.Texte), t.Donnee->Numero);

  auto* formats = new QGroupBox(" " + T("SupConstGestion_des_formats3") + " ", this);
  auto* lf = new QHBoxLayout(formats);
  lf->addWidget(new QLabel(T("SupConstNom_du_format3") + " :", formats));
  LabelNomFichierFormat = new QLabel(formats);
  lf->addWidget(LabelNomFichierFormat, 1);
  BtnLoadFormat = new QPushButton(T("SupConstCharger1"), formats);
  BtnSaveFormat = new QPushButton(T("SupConstEnregistrer1"), formats);
  lf->addWidget(BtnLoadFormat);
  lf->addWidget(BtnSaveFormat);
  haut->addWidget(formats);

  auto* type = new QGroupBox(T("EcrExporSelectionTypeExport"), this);
  auto* lt = new QVBoxLayout(type);
  RBExportDBase = new QRadioButton(T("SupConstFormat_dbase_(*.dbf)15"), type);
  RBExportTexteFixe = new QRadioButton(T("SupConstFormat_texte_(*.txt)_avec_champs_de_long15"), type);
  RBExportTexteAvecSeparateur = new QRadioButton(T("SupConstFormat_texte_(*.txt)_avec_le_s\xE9parateur_16"), type);
  // The type buttons and the separator buttons share one parent, and Qt makes sibling radio
  // buttons exclude each other. The two QButtonGroups keep the sets apart; without them choosing a
  // separator would clear the file type.
  auto* groupeType = new QButtonGroup(this);
  int tag = 0;
  // The ids follow the order of this list and are the values of L().Type: 0 dBase, 1 fixed-length
  // text, 2 text with separators. Reordering the buttons would change the type each one selects.
  for (QRadioButton* b : {RBExportDBase, RBExportTexteFixe, RBExportTexteAvecSeparateur}) {
    lt->addWidget(b);
    groupeType->addButton(b, tag++);
  }
  auto* ls = new QHBoxLayout;
  lt->addLayout(ls);
  RBSeparateurTabulation = new QRadioButton(T("SupConstTabulation1"), type);
  RBSeparateurEspace = new QRadioButton(T("SupConstEspace1"), type);
  RBSeparateurVirgule = new QRadioButton(T("SupConstVirgule1"), type);
  RBSeparateurPointVirgule = new QRadioButton(T("EcrExporPointVirgule"), type);
  RBSeparateurAutre = new QRadioButton(T("SupConstAutre1") + " :", type);
  EditAutre = new QLineEdit(type);
  EditAutre->setMaxLength(1);
  auto* groupeSeparateur = new QButtonGroup(this);
  // The ids are the character codes themselves: 9 tab, 32 space, 44 comma, 59 semicolon. 0 marks
  // the free separator, whose character is in EditAutre. The order must match the button list
  // below.
  const int tags[] = {9, 32, 44, 59, 0};
  int i = 0;
  for (QRadioButton* b : {RBSeparateurTabulation, RBSeparateurEspace, RBSeparateurVirgule, RBSeparateurPointVirgule,
                          RBSeparateurAutre}) {
    ls->addWidget(b);
    groupeSeparateur->addButton(b, tags[i++]);
  }
  ls->addWidget(EditAutre);
  racine->addWidget(type);

  auto* champs = new QGroupBox(T("EcrExporChampsExporter"), this);
  auto* lc = new QHBoxLayout(champs);
  ListChampsDisponibles = new QListView(champs);
  // A view does not take ownership of its model; disponibles_ and choisis_ hold both models for
  // the dialog.
  ListChampsDisponibles->setModel(disponibles_.get());
  ListChampsAExporter = new QListView(champs);
  ListChampsAExporter->setModel(choisis_.get());
  auto* boutons = new QVBoxLayout;
  BtnAjouterChamps = new QPushButton(">>", champs);
  BtnSupprimerChamps = new QPushButton("<<", champs);
  BtnTous = new QPushButton(T("SupConstTous1") + " >", champs);
  BtnAucun = new QPushButton("< " + T("SupConstAucun1"), champs);
  BtnUp = new QPushButton(QString::fromUtf8("\u2191"), champs);
  BtnDown = new QPushButton(QString::fromUtf8("\u2193"), champs);
  for (QPushButton* b : {BtnAjouterChamps, BtnSupprimerChamps, BtnTous, BtnAucun, BtnUp, BtnDown}) boutons->addWidget(b);
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(new QLabel(T("SupConstDisponibles1"), champs));
  gauche->addWidget(ListChampsDisponibles);
  auto* droite = new QVBoxLayout;
  droite->addWidget(new QLabel(T("EcrExporAExporter"), champs));
  droite->addWidget(ListChampsAExporter);
  lc->addLayout(gauche);
  lc->addLayout(boutons);
  lc->addLayout(droite);
  racine->addWidget(champs);

  auto* options = new QGroupBox(" " + T("SupConstOptions1") + " ", this);
  auto* lo = new QGridLayout(options);
  CBChampsPremiereLigne = new QCheckBox(T("EcrExportNomChampsLigneUn"), options);
  CBDureeEnDecimales = new QCheckBox(T("EcrExportDureeEnDecimales"), options);
  CBNomsCompletsParties = new QCheckBox(T("EcrExportNomCompletTDsEtOptions"), options);
  CheckBoxExportCapValley = new QCheckBox(T("EcrExportExportCapValley"), options);
  // Created without a caption, since MettreAJourOptions gives it one that depends on the chosen
  // type.
  CBCoursDeployes = new QCheckBox(options);
  // The literal is cut after the second \xE9 because a hex escape swallows every hex digit that
  // follows: the "a" of "ance" would be read as part of the number. The first \xE9 needs no cut,
  // "t" not being a hex digit.
  CBDetaillerParSeances = new QCheckBox(T("SupConstD\xE9tailler_les_cours_par_s\xE9" "ance_denseign8"), options);
  CBExtraireLesDiplomes = new QCheckBox(T("EcrExportExtraireUniquementDiplome"), options);
  CBExporterToutesFamilles = new QCheckBox(T("EcrExportExporterToutesLesFamilles"), options);
  CBNomsProfsAvecCivilite = new QCheckBox(T("EcrExportCivilite"), options);
  CBNomsProfsAvecNom = new QCheckBox(T("EcrExportNom"), options);
  // The name always belongs to a teacher's text, so its box is ticked and greyed; only the title
  // and the first name are choices.
  CBNomsProfsAvecNom->setChecked(true);
  CBNomsProfsAvecNom->setEnabled(false);
  CBNomsProfsAvecPrenom = new QCheckBox(T("EcrExportPrenom"), options);
  int ligne = 0;
  for (QCheckBox* b : {CBChampsPremiereLigne, CBDureeEnDecimales, CBNomsCompletsParties, CheckBoxExportCapValley}) {
    lo->addWidget(b, ligne++, 0);
  }
  ligne = 0;
  for (QCheckBox* b : {CBCoursDeployes, CBDetaillerParSeances, CBExtraireLesDiplomes, CBExporterToutesFamilles}) {
    lo->addWidget(b, ligne++, 1);
  }
  auto* profs = new QHBoxLayout;
  LabelFormatNomsProfs = new QLabel(T("EcrExportEnseignantsPersonnalise"), options);
  profs->addWidget(LabelFormatNomsProfs);
  for (QCheckBox* b : {CBNomsProfsAvecCivilite, CBNomsProfsAvecNom, CBNomsProfsAvecPrenom}) profs->addWidget(b);
  // Rows 0 to 3 hold the two columns of four boxes, so the teachers' name options take row 4
  // across both columns.
  lo->addLayout(profs, 4, 0, 1, 2);
  racine->addWidget(options);

  auto* visu = new QHBoxLayout;
  visu->addWidget(new QLabel(" " + T("EcrExporVisualisation"), this));
  CBToutVisualiser = new QCheckBox(T("EcrExportToutVisualiser"), this);
  visu->addWidget(CBToutVisualiser);
  visu->addStretch(1);
  racine->addLayout(visu);
  AffListe = new QListWidget(this);
  // A fixed-width font keeps the columns of the previewed lines aligned.
  AffListe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  racine->addWidget(AffListe, 1);

  auto* bas = new QHBoxLayout;
  CheckBoxFermerExport = new QCheckBox(T("EcrExportFermerExport"), this);
  // The user's own choice, kept with his settings from one session to the next.
  CheckBoxFermerExport->setChecked(ParametresUtilisateur().FermerFenetreImportExport() != 0);
  // Connected after setChecked, so that showing the stored choice does not write it back.
  connect(CheckBoxFermerExport, &QCheckBox::toggled,
          [](bool coche) { ParametresUtilisateur().SetFermerFenetreImportExport(coche ? 1 : 0); });
  bas->addWidget(CheckBoxFermerExport);
  bas->addStretch(1);
  BtnExporter = new QPushButton(T("EcrExporExport..."), this);
  ButtonFermer = new QPushButton(T("SupConstFermer"), this);
  bas->addWidget(BtnExporter);
  bas->addWidget(ButtonFermer);
  racine->addLayout(bas);

  // The handlers.
  connect(CBTypeDonnees, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int r) { CBTypeDonneesOnChange(r); });
  // The id is the file type. The options are refreshed before the preview because
  // MettreAJourOptions reads the type to enable the separators and to show or hide the header box.
  connect(groupeType, &QButtonGroup::idClicked, this, [this](int t) {
    if (miseAJour_) return;
    exportation_.FixerType(static_cast<uint8_t>(t));
    MettreAJourOptions();
    InitialiserListe();
  });
  // The text of EditAutre goes along with every id because id 0 says only "another character" and
  // needs it; a click on the semicolon passes 59.
  connect(groupeSeparateur, &QButtonGroup::idClicked, this, [this](int t) {
    if (miseAJour_) return;
    exportation_.FixerSeparateur(static_cast<uint8_t>(t), platform::DepuisQString(EditAutre->text()));
    SignalerParametresModifies(true);
    InitialiserListe();
  });
  // Typing counts only while the free separator is the selected one. The miseAJour_ test stops the
  // setText of MettreAJourFormatExport from coming back here as a user's change.
  connect(EditAutre, &QLineEdit::textChanged, this, [this] {
    if (miseAJour_ || !RBSeparateurAutre->isChecked()) return;
    exportation_.FixerSeparateur(0, platform::DepuisQString(EditAutre->text()));
    SignalerParametresModifies(true);
    InitialiserListe();
  });
  OptionCochee(CBChampsPremiereLigne, L().AvecEntete);
  OptionCochee(CBDureeEnDecimales, L().DureesEnDecimal);
  OptionCochee(CBCoursDeployes, L().CoursDeployes);
  OptionCochee(CBDetaillerParSeances, L().CoursParSeance);
  OptionCochee(CBNomsCompletsParties, L().NomsComplets);
  OptionCochee(CBExtraireLesDiplomes, L().DiplomeSeulement);
  OptionCochee(CBExporterToutesFamilles, L().ExportToutesFamilles);
  for (QCheckBox* b : {CBNomsProfsAvecCivilite, CBNomsProfsAvecPrenom}) {
    connect(b, &QCheckBox::toggled, this, [this] {
      if (miseAJour_) return;
      const bool c = CBNomsProfsAvecCivilite->isChecked(), p = CBNomsProfsAvecPrenom->isChecked();
      // The title counts 2 and the first name 1: both give 3, the title alone 2, the first name
      // alone 1, neither 0. MettreAJourFormatExport decodes the value by the same rule, so the two
      // must change together.
      L().FormatNomsProfs = c && p ? 3 : c ? 2 : p ? 1 : 0;
      SignalerParametresModifies(true);
      InitialiserListe();
    });
  }
  // The flag is stored before MettreAJourFormatExport runs, because that method reads it to decide
  // whether to force the settings. The columns are laid out next, and the preview comes last since
  // it depends on both.
  connect(CheckBoxExportCapValley, &QCheckBox::toggled, this, [this](bool coche) {
    if (miseAJour_) return;
    if (coche != (L().ExportCapValley != 0)) {
      SignalerParametresModifies(true);
      L().ExportCapValley = coche ? 1 : 0;
      MettreAJourFormatExport();
    }
    if (L().ExportCapValley) {
      AppliquerColonnesCapValley();
      InitialiserListe();
    }
  });
  // Affects the preview alone and is no part of the format, so the format is not marked as
  // modified.
  connect(CBToutVisualiser, &QCheckBox::toggled, this, [this](bool tout) { exportation_.FixerToutVisualiser(tout), InitialiserListe(); });
  // The common end of every change to the field lists: reset both lists, mark the format as
  // modified, redo the preview. The handlers below call it after the change, since the counts and
  // captions are read from exportation_.
  const auto apres = [this] {
    Recompter();
    SignalerParametresModifies(true);
    InitialiserListe();
  };
  connect(BtnAjouterChamps, &QPushButton::clicked, this, [this, apres] { exportation_.Ajouter(SelectionDisponible()), apres(); });
  connect(BtnSupprimerChamps, &QPushButton::clicked, this, [this, apres] { exportation_.Supprimer(SelectionChoisie()), apres(); });
  connect(BtnTous, &QPushButton::clicked, this, [this, apres] { exportation_.Tous(), apres(); });
  connect(BtnAucun, &QPushButton::clicked, this, [this, apres] { exportation_.Aucun(), apres(); });
  connect(BtnUp, &QPushButton::clicked, this, [this, apres] {
    // Read before apres, whose reset clears the current row. Moving row 3 up then selects row 2,
    // so the user can press the button again. The buttons need a second update because
    // setCurrentIndex does not emit clicked, and Recompter computed them with nothing selected.
    const int32_t s = SelectionChoisie();
    exportation_.Monter(s);
    apres();
    ListChampsAExporter->setCurrentIndex(choisis_->index(std::max(0, s - 1)));
    MettreAJourBoutons();
  });
  connect(BtnDown, &QPushButton::clicked, this, [this, apres] {
    // As for moving up, with the last row as the limit: among 5 chosen fields, row 2 is followed
    // to row 3, and row 4 stays at min(5, 4) = 4.
    const int32_t s = SelectionChoisie();
    exportation_.Descendre(s);
    apres();
    ListChampsAExporter->setCurrentIndex(choisis_->index(std::min(s + 1, exportation_.NombreChoisis() - 1)));
    MettreAJourBoutons();
  });
  // At most one of the two lists keeps a selected row. The current index is cleared as well as the
  // selection, because SelectionChoisie and SelectionDisponible read the current index.
  connect(ListChampsDisponibles, &QListView::clicked, this, [this] {
    ListChampsAExporter->clearSelection();
    ListChampsAExporter->setCurrentIndex({});
    MettreAJourBoutons();
  });
  connect(ListChampsAExporter, &QListView::clicked, this, [this] {
    ListChampsDisponibles->clearSelection();
    ListChampsDisponibles->setCurrentIndex({});
    MettreAJourBoutons();
  });
  // An empty name, from a cancelled file dialog or from a DemanderFormat left unset, saves
  // nothing; loading below follows the same rule.
  connect(BtnSaveFormat, &QPushButton::clicked, this, [this] {
    const std::string f = DemanderFormat ? DemanderFormat(true) : std::string();
    if (!f.empty()) BtnSaveFormatClick(f);
  });
  connect(BtnLoadFormat, &QPushButton::clicked, this, [this] {
    const std::string f = DemanderFormat ? DemanderFormat(false) : std::string();
    if (!f.empty()) BtnLoadFormatClick(f);
  });
  connect(BtnExporter, &QPushButton::clicked, this, [this] { BtnExporterClick(); });
  connect(ButtonFermer, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

  // Qt's own overwrite question is switched off: the picked name still goes through NomDestination
  // before it is final, and the replacement question is the one given to exportation_.Remplacer. A
  // cancelled dialog returns an empty name.
  DemanderDestination = [this](const std::string& propose) {
    const bool dbase = L().Type == 0;
    const QString filtre = dbase ? T("EcrExporFiltreDBase") + " (*.DBF)"
                                 : T("EcrExporFiltreTexte") + " (*.TXT);;" + T("EcrExporFiltreTousFichiers") + " (*)";
    return platform::DepuisQString(
        QFileDialog::getSaveFileName(this, T("EcrExportExporterDans"), platform::VersQString(propose), filtre, nullptr,
                                     QFileDialog::DontConfirmOverwrite));
  };
  // The folder is taken from NomFichierFormat at each call, so the dialog opens where the last
  // format was loaded or saved.
  DemanderFormat = [this](bool enregistrer) {
    const QString filtre = T("EcrExportLabelFormatExport") + " (*.FEX)";
    const QString dossier = platform::VersQString(std::filesystem::path(NomFichierFormat).parent_path().string());
    return platform::DepuisQString(enregistrer ? QFileDialog::getSaveFileName(this, {}, dossier, filtre)
                                               : QFileDialog::getOpenFileName(this, {}, dossier, filtre));
  };
  // Answers true when the user agrees to replace the file; the message shows the file name without
  // its folder.
  exportation_.Remplacer = [](const std::string& fichier) {
    return Question(TraduireFormat("EcrExporFormatUnFichierPresentSurDisque",
                                   {std::filesystem::path(fichier).filename().string()}) +
                    " " + TraduireCle("EcrExporConfirmationRemplacementFichier"));
  };
}

// Defined here, where ModeleChamps is a complete type, because the unique_ptr members must be able
// to delete the models.
TFicheExport::~TFicheExport() = default;

// Ties a box to one option of the catalogue. The handler keeps the reference for as long as the
// box exists, so option must be a field that outlives the dialog, never a local variable. The
// miseAJour_ test keeps a mere refresh of the box from marking the format as modified.
void TFicheExport::OptionCochee(QCheckBox* boite, uint8_t& option) {
  connect(boite, &QCheckBox::toggled, this, [this, &option](bool coche) {
    if (miseAJour_) return;
    exportation_.FixerOption(option, coche);
    SignalerParametresModifies(true);
    InitialiserListe();
  });
}

// The row of the current index, or -1 when there is none; MettreAJourBoutons relies on -1 to grey
// the matching button.
int32_t TFicheExport::SelectionDisponible() const {
  const QModelIndex i = ListChampsDisponibles->currentIndex();
  return i.isValid() ? i.row() : -1;
}

int32_t TFicheExport::SelectionChoisie() const {
  const QModelIndex i = ListChampsAExporter->currentIndex();
  return i.isValid() ? i.row() : -1;
}

// Prepares the dialog in an order that matters: file names, format file, fields offered, type,
// widgets, and the preview last, because each step uses what the earlier ones have set.
void TFicheExport::Initialiser(uint8_t) {
  // Where files go: the session's remembered file and format, else the base's folder.
  std::string fichier;
  LirePreferenceSession("Fichier Export", fichier);
  exportation_.NomFichierExport = fichier;
  std::string format;
  LirePreferenceSession("Format Export", format);
  // Without a remembered format, the default one is sought beside the export file:
  // "base/EXP_MAT.TXT" leads to "base/Defaut.FEX".
  if (format.empty()) {
    format = (std::filesystem::path(fichier).parent_path() / ("Defaut." + std::string("FEX"))).string();
  }
  NomFichierFormat = format;
  LabelNomFichierFormat->setText(platform::VersQString(SansDossierNiExtension(format)));
  // An absent format file is normal and passes silently; the message is kept for a file that
  // exists and does not load.
  if (std::filesystem::exists(format) && !L().ChargerFormat(E, format)) {
    Information(TraduireCle("EcrExportFormatIllisible") + " " + format);
  }
  // The fields offered by the base's settings.
  const auto actif = [](int32_t donnee, int32_t numero, bool on) {
    // A type or field number that the catalogue does not know is skipped without effect.
    if (TDonneeImportExport* d = L().DonneeParNumero(donnee)) {
      if (TChampImportExport* c = ChampParNumero(*d, numero)) FixerActif(*c, E, on);
    }
  };
  // These marks are set after the format is loaded, so they stand over whatever loading did to the
  // same fields.
  actif(kDonneeDiplomes, 12, GestionParEleves());
  actif(kDonneeCours, 38, GestionParEleves());
  // Both ends are included, so 32 teacher fields are withdrawn, whatever the settings.
  for (int32_t n = 104; n <= 135; ++n) actif(kDonneeEnseignants, n, false);
  // The site columns of rooms and courses while sites are managed.
  const bool sites = SitesDeLaBase().GestionSitesActive() != 0;
  actif(kDonneeSalles, 11, sites);
  actif(kDonneeCours, 36, sites);
  // The durations on public holidays, and the placed durations' texts, follow the services' setting.
  const bool feries = ReglageServicesActif(ReglageServices::JoursFeries);
  actif(kDonneeServicesMatieres, 8, feries);
  actif(kDonneeServicesProfs, 9, feries);
  actif(kDonneeServicesClasses, 8, feries);
  NommerDureesPlacees(true);
  // The type of the current display; nothing selected when it is not exported.
  const int32_t donnee = DonneeAffichee();
  // The family fields are defined before the type is chosen, just as CopierListeAffichee defines
  // them before copying.
  if (donnee == kDonneeServicesProfs) DefinirChampsFamillesExportServicesProfs();
  // -1 leaves the box without a current row, and ChoisirDonnee is then not called.
  const int rang = L().DonneeEstDisponible(E, donnee) ? CBTypeDonnees->findData(donnee) : -1;
  // Without the flag, setCurrentIndex would run CBTypeDonneesOnChange, which treats the change as
  // the user's choice and may answer with a refusal message.
  miseAJour_ = true;
  CBTypeDonnees->setCurrentIndex(rang);
  miseAJour_ = false;
  // The row to come back to when the user next picks a refused type; it may be -1.
  rangTypePrecedent_ = rang;
  if (rang >= 0) exportation_.ChoisirDonnee(donnee);
  MettreAJourFormatExport();
  SignalerParametresModifies(false);
  // While this flag is up, InitialiserListe only empties the preview; from here on it fills it.
  previsualisationSuspendue_ = false;
  InitialiserListe();
}

// Handles a type picked by the user. A refused type puts the former row back; an accepted one
// becomes the new fallback row and brings its own export file name with it.
void TFicheExport::CBTypeDonneesOnChange(int rang) {
  if (miseAJour_ || rang < 0) return;
  const int32_t donnee = CBTypeDonnees->itemData(rang).toInt();
  if (const char* refus = RefusService(donnee)) {
    Information(TraduireCle(refus));
    // The box already shows the refused type. The former row is restored under the flag, otherwise
    // this change would enter the method again.
    miseAJour_ = true;
    CBTypeDonnees->setCurrentIndex(rangTypePrecedent_);
    miseAJour_ = false;
    InitialiserListe();
    return;
  }
  rangTypePrecedent_ = rang;
  exportation_.ChoisirDonnee(donnee);
  // Each type has its own exporter, which keeps its own file name. A type without one gets its
  // default name in the folder of the current file: after "base/EXP_ENS.TXT", the rooms receive
  // "base/EXP_SAL".
  TOrzFichierExport& e = exportation_.ExportateurDe(donnee);
  if (e.NomFichier().empty()) {
    e.FixerNomFichier((std::filesystem::path(exportation_.NomFichierExport).parent_path() / NomParDefaut(donnee)).string());
  }
  exportation_.NomFichierExport = e.NomFichier();
  MettreAJourFormatExport();
  InitialiserListe();
}

// Shows the catalogue's state in the widgets, forcing the outside system's settings first when
// they apply. Call it after anything that changes the catalogue without going through the widgets,
// such as loading a format.
void TFicheExport::MettreAJourFormatExport() {
  miseAJour_ = true;
  const TDonneeImportExport* d = exportation_.ExportChoisi();
  // The flag alone is not enough: the settings are overwritten only while courses are the chosen
  // type. For another type the flag stays stored and ticked, and changes nothing here.
  const bool capValley = L().ExportCapValley && d != nullptr && d->Numero == kDonneeCours;
  if (capValley) {
    // The outside system's settings, forced.
    L().CoursDeployes = L().CoursParSeance = 1;
    L().DureesEnDecimal = L().NomsComplets = L().DiplomeSeulement = L().AvecEntete = 0;
    // 1 means the first name without the title. Just below, type 2 is text with separators and
    // code 9 the tab.
    L().FormatNomsProfs = 1;
    L().Type = 2;
    L().Separateur = 9;
  }
  // The boxes are set after the forcing, so they show the values that the export will use.
  CheckBoxExportCapValley->setChecked(L().ExportCapValley != 0);
  CBChampsPremiereLigne->setChecked(L().AvecEntete != 0);
  CBCoursDeployes->setChecked(L().CoursDeployes != 0);
  CBDetaillerParSeances->setChecked(L().CoursParSeance != 0);
  CBDureeEnDecimales->setChecked(L().DureesEnDecimal != 0);
  CBNomsCompletsParties->setChecked(L().NomsComplets != 0);
  CBExtraireLesDiplomes->setChecked(L().DiplomeSeulement != 0);
  CBExporterToutesFamilles->setChecked(L().ExportToutesFamilles != 0);
  CBNomsProfsAvecCivilite->setChecked(L().FormatNomsProfs == 2 || L().FormatNomsProfs == 3);
  CBNomsProfsAvecPrenom->setChecked(L().FormatNomsProfs == 1 || L().FormatNomsProfs == 3);
  (L().Type == 0 ? RBExportDBase : L().Type == 1 ? RBExportTexteFixe : RBExportTexteAvecSeparateur)->setChecked(true);
  switch (L().Separateur) {
    case 9: RBSeparateurTabulation->setChecked(true); break;
    case 32: RBSeparateurEspace->setChecked(true); break;
    case 44: RBSeparateurVirgule->setChecked(true); break;
    case 59: RBSeparateurPointVirgule->setChecked(true); break;
    // Any other code is a free separator: 124 shows "|" in the field, while 0 means that no
    // character was given and leaves it empty.
    default:
      RBSeparateurAutre->setChecked(true);
      EditAutre->setText(L().Separateur != 0 ? QString(QChar(L().Separateur)) : QString());
  }
  miseAJour_ = false;
  // Chooses the current type again now that the catalogue may have changed, before Recompter asks
  // for the counts and captions of its fields.
  if (d != nullptr) exportation_.ChoisirDonnee(d->Numero);
  MettreAJourOptions();
  Recompter();
}

// Shows only the options that concern the chosen type and file format. Hidden boxes keep their
// state and their option keeps its value.
void TFicheExport::MettreAJourOptions() {
  const TDonneeImportExport* d = exportation_.ExportChoisi();
  const int32_t n = d != nullptr ? d->Numero : -1;
  // Separators make sense for type 2 alone. The header box is hidden for type 0 only, because a
  // dBase file always carries its field names in its own header.
  const bool texte = L().Type == 2;
  for (QRadioButton* b : {RBSeparateurTabulation, RBSeparateurEspace, RBSeparateurVirgule, RBSeparateurPointVirgule,
                          RBSeparateurAutre}) {
    b->setEnabled(texte);
  }
  EditAutre->setEnabled(texte);
  CBChampsPremiereLigne->setVisible(L().Type != 0);
  CBCoursDeployes->setVisible(n == kDonneeRegroupements || n == kDonneeCours);
  // One box and one option, L().CoursDeployes, serve both groupings and courses; only the caption
  // differs.
  CBCoursDeployes->setText(n == kDonneeRegroupements ? T("EcrExporDeployerGroupes")
                                                     : T("SupConstD\xE9ployer_les_cours_complexes_(1_ressourc9"));
  CBNomsCompletsParties->setVisible(n == kDonneeCours || n == kDonneeEleves);
  for (QWidget* w : std::initializer_list<QWidget*>{CBDetaillerParSeances, LabelFormatNomsProfs, CBNomsProfsAvecCivilite, CBNomsProfsAvecNom,
                                                    CBNomsProfsAvecPrenom, CheckBoxExportCapValley}) {
    w->setVisible(n == kDonneeCours);
  }
  CBExtraireLesDiplomes->setVisible(n == kDonneeEleves);
  CBExporterToutesFamilles->setVisible(n == kDonneeMatieres || n == kDonneeEnseignants || n == kDonneeDiplomes ||
                                       n == kDonneeSalles || n == kDonneeEleves);
}

// The buttons are updated last, since they depend on the new counts and on the selection that the
// two resets have just cleared.
void TFicheExport::Recompter() {
  disponibles_->Recompter();
  choisis_->Recompter();
  MettreAJourBoutons();
}

void TFicheExport::MettreAJourBoutons() {
  const int32_t d = SelectionDisponible(), c = SelectionChoisie();
  BtnAjouterChamps->setEnabled(d >= 0);
  BtnSupprimerChamps->setEnabled(c >= 0);
  BtnTous->setEnabled(exportation_.NombreDisponibles() > 0);
  BtnAucun->setEnabled(exportation_.NombreChoisis() > 0);
  // The first chosen row cannot go up nor the last one down: with 3 chosen fields and row 2
  // selected, Up is enabled, and 2 + 1 < 3 being false, Down is not.
  BtnUp->setEnabled(c > 0);
  BtnDown->setEnabled(c >= 0 && c + 1 < exportation_.NombreChoisis());
  // An export needs at least one chosen field, which is the very condition just applied to
  // BtnAucun.
  BtnExporter->setEnabled(BtnAucun->isEnabled());
}

// Keeps the mark and the save button in step; done reads the mark to decide whether to offer
// saving. Setting FormatModifie directly would leave the button behind.
void TFicheExport::SignalerParametresModifies(bool modifie) {
  exportation_.FormatModifie = modifie;
  BtnSaveFormat->setEnabled(modifie);
}

void TFicheExport::AppliquerColonnesCapValley() {
  TDonneeImportExport* cours = L().DonneeParNumero(kDonneeCours);
  if (cours == nullptr) return;
  // Every position of every course field is set to 0 first, so that no column from an earlier
  // layout remains among the new ones.
  ParcourirChamps(*cours, [](TChampImportExport& c) {
    for (int32_t s = 0; s < kNombreEmplacementsMax; ++s) FixerPosition(c, E, s, 0);
    return false;
  });
  // The order of this list is the order of the columns: field 5 takes position 1, field 7 position
  // 2, up to field 22 at position 8. The counter advances only for a field that is found, so the
  // positions have no gap; were 11 absent, 12 would take position 3.
  int32_t p = 0;
  for (int32_t n : {5, 7, 11, 12, 13, 15, 20, 22}) {
    if (TChampImportExport* c = ChampParNumero(*cours, n)) {
      FixerActif(*c, E, true);
      FixerPosition(*c, E, 0, ++p);
    }
  }
  Recompter();
}

// Empties the list before the test, so a suspended preview shows nothing rather than old lines.
// Otherwise the lines are computed anew from the current type, fields and options, which is why
// handlers call this last.
void TFicheExport::InitialiserListe() {
  AffListe->clear();
  if (previsualisationSuspendue_) return;
  exportation_.Previsualiser();
  for (const std::string& l : exportation_.Previsualisation()) AffListe->addItem(platform::VersQString(l));
}

bool TFicheExport::BtnSaveFormatClick(const std::string& fichier) {
  const std::string nom = SansDossierNiExtension(fichier);
  // Saving under the name already displayed asks nothing; the question comes only for another name
  // whose file exists. Base names are compared without case, so with "Defaut" displayed,
  // "DEFAUT.FEX" is saved at once.
  if (QString::compare(platform::VersQString(nom), LabelNomFichierFormat->text(), Qt::CaseInsensitive) != 0 &&
      std::filesystem::exists(fichier) && !Question(TraduireCle("SupConstVoulez-vous_vraiment_remplacer_ce_fichie6"))) {
    return false;
  }
  // On failure the method leaves before touching the displayed name, the remembered file and the
  // modified mark, so the save button stays available for another try.
  if (!L().SauverFormat(E, fichier)) {
    Information(TraduireFormat("EcrExportFormatNonEnregistre", {fichier}));
    return false;
  }
  LabelNomFichierFormat->setText(platform::VersQString(nom));
  NomFichierFormat = fichier;
  EcrirePreferenceSession("Format Export", fichier);
  SignalerParametresModifies(false);
  return true;
}

bool TFicheExport::BtnLoadFormatClick(const std::string& fichier) {
  LabelNomFichierFormat->setText(platform::VersQString(SansDossierNiExtension(fichier)));
  const bool lu = L().ChargerFormat(E, fichier);
  if (!lu) Information(TraduireCle("EcrExportFormatIllisible") + " " + fichier);
  // Loading changes the catalogue behind the widgets, so they are refreshed from it. The refresh
  // runs under miseAJour_ and does not count as a modification; the preview follows once the
  // fields are in place.
  MettreAJourFormatExport();
  NomFichierFormat = fichier;
  EcrirePreferenceSession("Format Export", fichier);
  SignalerParametresModifies(false);
  InitialiserListe();
  return lu;
}

void TFicheExport::BtnExporterClick() {
  if (exportation_.ExportChoisi() == nullptr) return;
  const std::string choisi = DemanderDestination ? DemanderDestination(exportation_.NomFichierExport) : std::string();
  if (choisi.empty()) return;
  // The name as finally settled, not as picked, goes to the exporter, to the session's preference
  // and to the failure message, so all of them speak of the same file. The exporter keeps it, and
  // choosing this type again later brings it back.
  exportation_.NomFichierExport = exportation_.NomDestination(choisi);
  exportation_.ExportateurDe(exportation_.ExportChoisi()->Numero).FixerNomFichier(exportation_.NomFichierExport);
  EcrirePreferenceSession("Fichier Export", exportation_.NomFichierExport);
  switch (exportation_.Exporter(0, 0)) {
    case ResultatExportation::NonEcrit:
      // The file was not written (open elsewhere, read-only, a full disk): say which, and no end message.
      Information(TraduireFormat("EcrExportFichierNonEcrit", {exportation_.NomFichierExport}));
      return;
    // A cancelled export says nothing and leaves the dialog open.
    case ResultatExportation::Annule:
      return;
    case ResultatExportation::Termine:
      Information(TraduireCle("EcrExportExportTermine"));
      // Closes through done, so a modified format is still offered for saving after the export.
      if (CheckBoxFermerExport->isChecked()) done(QDialog::Accepted);
      return;
  }
}

void TFicheExport::keyPressEvent(QKeyEvent* e) {
  // Escape closes as Fermer does.
  if (e->key() == Qt::Key_Escape) {
    // QDialog's own handling of Escape would reject the dialog, and done asks about a modified
    // format only for Accepted.
    done(QDialog::Accepted);
    return;
  }
  QDialog::keyPressEvent(e);
}

// The question comes before QDialog::done, while the dialog is still open to carry the file
// dialog. Answering no, or giving no file name, closes all the same.
void TFicheExport::done(int resultat) {
  if (resultat == QDialog::Accepted && exportation_.FormatModifie &&
      Question(TraduireCle("EcrExporConfirmerEnregistrementFormatExport"))) {
    const std::string f = DemanderFormat ? DemanderFormat(true) : std::string();
    if (!f.empty()) BtnSaveFormatClick(f);
  }
  AffListe->clear();
  QDialog::done(resultat);
}

// Gives the identifiers of the displayed columns in their displayed order, which tells the direct
// copy what to take. The services display has its own columns and is therefore tested first;
// without a list the result is empty.
std::vector<std::string> ColonnesListeAffichee() {
  std::vector<std::string> noms;
  if (services::AffichageServicesOuvert) {
    for (const services::ColonneService& c : services::ColonnesAfficheesServices()) noms.push_back(c.Identifiant);
    return noms;
  }
  QWidget* cadre = shell::ZoneDonnees.Emplacements[shell::ZoneDonnees.GenreCourant].Descripteur.Liste;
  if (cadre == nullptr) return noms;
  // The registered widget may be the list itself or a frame around it. The cast tries the first
  // case, the loop then keeps the first list found among the descendants.
  auto* liste = dynamic_cast<controls::TOrzStringList*>(cadre);
  for (QWidget* w : cadre->findChildren<QWidget*>())
    if (liste == nullptr) liste = dynamic_cast<controls::TOrzStringList*>(w);
  // Displayed positions start at 1, and a negative answer from ColonneAffichee marks the end.
  for (int p = 1; liste != nullptr && liste->ColonneAffichee(p) >= 0; ++p) noms.push_back(liste->NomColonneAffichee(p));
  return noms;
}

namespace {

// Copies with the type and columns on screen, without any dialog. deployes is 1 or 0 for groupings
// according to their list's flag, 0 for courses, and stays at -1 for the other kinds, where no
// choice is imposed.
ResultatExportation CopierListeAffichee(TExportation& exportation) {
  // Groupings are copied with their components when the list shows them; course lines never deployed.
  int32_t deployes = -1;
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreRegroupements)
    deployes = shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] ? 1 : 0;
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreCours) deployes = 0;
  const int32_t donnee = DonneeAffichee();
  if (donnee == kDonneeServicesProfs) DefinirChampsFamillesExportServicesProfs();
  return exportation.CopierListeAffichee(donnee, ColonnesListeAffichee(), deployes);
}

}  // namespace

// Mode 2 copies the displayed list at once with a temporary TExportation; the dialog's Initialiser
// is not run, so the remembered file and format are not read. Any other mode opens the dialog,
// which lives on the stack until exec returns.
void ExporterDonnees(uint8_t mode) {
  if (mode == 2) {
    TExportation exportation;
    CopierListeAffichee(exportation);
    return;
  }
  TFicheExport fiche(shell::EcranPrincipal);
  fiche.Initialiser(mode);
  fiche.exec();
}

// Of the menu's tags, 2 becomes the direct copy and 1 the dialog with mode 0. The second function
// answers true for these two tags alone.
void InstallerCommandeExporter() {
  shell::InstallerCommandeMenu(
      "CmdExporterClick", [](int32_t tag) { ExporterDonnees(tag == 2 ? 2 : 0); },
      [](int32_t tag) { return tag == 1 || tag == 2; });
}

}  // namespace velcor::echange
