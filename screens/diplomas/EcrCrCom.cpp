/*
 * Runs the modal window that creates several TD parts, or several options, of one diploma in one
 * go. The mode held by ModeTDCreationComposants decides what the partition list shows, which
 * default name is offered and when the launch button is enabled. A click on a mode button rebuilds
 * the partitions table, then the list, then the code and name fields, in that order. A choice in
 * the list goes through AppliquerChoixPartition, which refills the fields and informs the
 * partitions view. BtnValiderClick gathers the fields into one request for CreerComposants and
 * shows its outcome.
 */
#include "screens/diplomas/EcrCrCom.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "controls/OrzSpeedButton.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/TrisListes.h"

namespace velcor::ecrans {

namespace {

QString TexteCrCom(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// Fixed rows of the list in TD mode: the title, then the creation row. The first partition is
// therefore at row 2, and 2 - 2 + 1 gives its line number, 1. In options mode the list has a
// single fixed row.
constexpr int kLignesFixesChoix = 2;

}  // namespace

// Returns a reference to the one shared value, so callers assign the mode through it. FormShow
// sets it at each opening from the partition selected in the view.
bool& ModeTDCreationComposants() {
  static bool modeTD = true;
  return modeTD;
}

TFicheCreationComposant::TFicheCreationComposant(uint32_t classe, uint32_t partitionVue,
                                                 std::function<void(uint32_t)> marquerPartition, QWidget* parent)
    : controls::TFicheModale(parent),
      classe_(classe),
      partitionVue_(partitionVue),
      marquerPartition_(std::move(marquerPartition)) {
  setObjectName(QStringLiteral("FicheCreationComposant"));
  setWindowTitle(TexteCrCom("EcrCrComTitreFenetre"));
  // The global context is swapped before anything builds a partitions table, and the previous
  // pointer is kept for the destructor. Windows that swap it this way must close in the reverse
  // order of their opening, or a stale pointer would be put back.
  contexteAvant_ = ContexteParties;
  ContexteParties = &contexte_;

  auto* principal = new QHBoxLayout(this);
  principal->setContentsMargins(8, 8, 8, 8);
  principal->setSpacing(8);
  auto* gauche = new QVBoxLayout();
  principal->addLayout(gauche, 1);

  GroupeChoixGenre = new QGroupBox(TexteCrCom("EcrCrComTypePartie"), this);
  GroupeChoixGenre->setObjectName(QStringLiteral("GroupeChoixGenre"));
  auto* genres = new QHBoxLayout(GroupeChoixGenre);
  RadBtnOption = new QRadioButton(TexteCrCom("SupConstOption1"), GroupeChoixGenre);
  RadBtnOption->setObjectName(QStringLiteral("RadBtnOption"));
  RadBtnTD = new QRadioButton(TexteCrCom("SupConstTd2"), GroupeChoixGenre);
  RadBtnTD->setObjectName(QStringLiteral("RadBtnTD"));
  genres->addWidget(RadBtnTD);
  genres->addWidget(RadBtnOption);
  genres->addStretch(1);
  gauche->addWidget(GroupeChoixGenre);

  GroupBox1 = new QGroupBox(TexteCrCom("EcrCrComDefinitionParties"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* grille = new QGridLayout(GroupBox1);
  Label1 = new QLabel(platform::VersQString(TraduireCle("EcrCrComMessage") + "\r\n" + TraduireCle("EcrCrComMessage1")), GroupBox1);
  Label1->setWordWrap(true);
  grille->addWidget(Label1, 0, 0, 1, 3);
  LabelCode = new QLabel(platform::VersQString(TraduireCle("SupConstCode1") + " :"), GroupBox1);
  EditCode = new QLineEdit(GroupBox1);
  EditCode->setObjectName(QStringLiteral("EditCode"));
  grille->addWidget(LabelCode, 1, 0);
  grille->addWidget(EditCode, 1, 1, 1, 2);
  LabelNom = new QLabel(platform::VersQString(TraduireCle("EcrCrComNom") + " :"), GroupBox1);
  EditNom = new QLineEdit(GroupBox1);
  EditNom->setObjectName(QStringLiteral("EditNom"));
  EditNom->setMinimumWidth(230);
  grille->addWidget(LabelNom, 2, 0);
  grille->addWidget(EditNom, 2, 1, 1, 2);
  Label2 = new QLabel(TexteCrCom("EcrCrComMessage2"), GroupBox1);
  Label2->setWordWrap(true);
  grille->addWidget(Label2, 3, 0, 1, 3);
  LabelNombre = new QLabel(TexteCrCom("EcrCrComNombre"), GroupBox1);
  EditNombre = new QLineEdit(GroupBox1);
  EditNombre->setObjectName(QStringLiteral("EditNombre"));
  EditNombre->setFixedWidth(40);
  Label3 = new QLabel(TexteCrCom("EcrCrComNombreEntier"), GroupBox1);
  grille->addWidget(LabelNombre, 4, 0);
  grille->addWidget(EditNombre, 4, 1);
  grille->addWidget(Label3, 4, 2);
  // The outside-teaching box, its picture between parentheses after its label.
  auto* horsEnseignement = new QHBoxLayout();
  horsEnseignement->setSpacing(0);
  CheckBoxHorsEnseignement = new QCheckBox(TexteCrCom("EcrCrComMessage3"), GroupBox1);
  CheckBoxHorsEnseignement->setObjectName(QStringLiteral("CheckBoxHorsEnseignement"));
  CheckBoxHorsEnseignement2 = new QLabel(TexteCrCom("EcrCrComMessage6"), GroupBox1);
  CheckBoxHorsEnseignement3 = new QLabel(QStringLiteral(" (      )."), GroupBox1);
  // The picture is a child of the label and not an item of the layout: it lies over the blanks
  // between the parentheses. The number of blanks and the offset of 8 in the move below go
  // together, so change both or neither.
  ImageCroix = new QLabel(CheckBoxHorsEnseignement3);
  QImage croix = platform::ChargerImageNommee("IMAGEHENSG");
  if (croix.isNull()) {
    // The outside-teaching mark as the parts lists draw it.
    croix = QImage(12, 12, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is cleared before the cross is drawn.
    croix.fill(Qt::transparent);
    // The painter lives only inside this block: it must be finished with the image before the
    // image is turned into a pixmap below.
    QPainter p(&croix);
    p.setPen(QPen(QColor(192, 0, 0), 2));
    p.drawLine(2, 2, 9, 9);
    p.drawLine(2, 9, 9, 2);
  }
  ImageCroix->setPixmap(QPixmap::fromImage(croix));
  ImageCroix->move(8, 0);
  horsEnseignement->addWidget(CheckBoxHorsEnseignement);
  horsEnseignement->addSpacing(4);
  horsEnseignement->addWidget(CheckBoxHorsEnseignement2);
  horsEnseignement->addWidget(CheckBoxHorsEnseignement3);
  horsEnseignement->addStretch(1);
  grille->addLayout(horsEnseignement, 5, 0, 1, 3);
  auto* valider = controls::CreerBoutonDialogue(GroupBox1, "BtnValider", TraduireCle("EcrCrComLancer"), controls::mrOk);
  valider->setFixedSize(220, 25);
  valider->OnClick = [this](controls::TOrzSpeedButton*) { BtnValiderClick(); };
  BtnValider = valider;
  grille->addWidget(BtnValider, 6, 0, 1, 3, Qt::AlignHCenter);
  gauche->addWidget(GroupBox1, 1);

  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  BtnAnnuler = controls::CreerBoutonDialogue(this, "BtnAnnuler", TraduireCle("SupConstFermer"), controls::mrCancel);
  bas->addWidget(BtnAnnuler);
  gauche->addLayout(bas);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  QPalette teal = Panel1->palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  teal.setColor(QPalette::WindowText, Qt::white);
  Panel1->setPalette(teal);
  Panel1->setFixedWidth(180);
  auto* droite = new QVBoxLayout(Panel1);
  droite->setContentsMargins(6, 6, 6, 6);
  Label4 = new QLabel(TexteCrCom("EcrCrComPartitionEnTD"), Panel1);
  Label4->setWordWrap(true);
  droite->addWidget(Label4);
  ListeChoixPartition = new controls::TOrzStringList(Panel1);
  ListeChoixPartition->setObjectName(QStringLiteral("ListeChoixPartition"));
  ListeChoixPartition->SetFixedCols(0);
  ListeChoixPartition->SetDefaultRowHeight(19);
  ListeChoixPartition->CreateBitmap = controls::cbNone;
  ListeChoixPartition->SurSelection = [this](controls::TOrzCustomList*) { AppliquerChoixPartition(); };
  // The access mode and the right are read at each request, not when the window is built, so the
  // answer follows their current values.
  ListeChoixPartition->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) {
    return reseau::ModeAccesCourant != reseau::ModeConsultation && reseau::DroitCreerTD();
  };
  ListeChoixPartition->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) {
    return reseau::ModeAccesCourant != reseau::ModeConsultation && reseau::DroitModifierTD();
  };
  droite->addWidget(ListeChoixPartition, 1);
  principal->addWidget(Panel1);

  // The clicked signal comes from the user and not from setChecked, so FormShow can set the
  // buttons without starting a rebuild; it calls RadBtnOptionClick itself, once.
  connect(RadBtnTD, &QRadioButton::clicked, this, [this] { RadBtnOptionClick(); });
  connect(RadBtnOption, &QRadioButton::clicked, this, [this] { RadBtnOptionClick(); });
  // textEdited is not emitted by setText: the default code and name put in by the program do not
  // go through the entry check, only what the user types does.
  connect(EditCode, &QLineEdit::textEdited, this, [this] { ControlerChamp(EditCode, ChampComposants::Code); });
  connect(EditNom, &QLineEdit::textEdited, this, [this] { ControlerChamp(EditNom, ChampComposants::Nom); });
  connect(EditNombre, &QLineEdit::textEdited, this, [this] { ControlerChamp(EditNombre, ChampComposants::Nombre); });
  // Enter leads from the code to the name, then to the number, then to the launch button, which
  // takes the focus only if it is enabled.
  connect(EditCode, &QLineEdit::returnPressed, this, [this] { EditNom->setFocus(); });
  connect(EditNom, &QLineEdit::returnPressed, this, [this] { EditNombre->setFocus(); });
  connect(EditNombre, &QLineEdit::returnPressed, this, [this] {
    if (BtnValider->isEnabled()) BtnValider->setFocus();
  });
  // Comes last because it fills the fields, configures the list and enables the button, all of
  // which must exist by then.
  FormShow();
}

// The context is a member of the window, so the global pointer must leave it before the window is
// gone. This holds however the window is closed.
TFicheCreationComposant::~TFicheCreationComposant() {
  LibererContexteParties(contexte_);
  ContexteParties = contexteAvant_;
}

// Reading a record moves the current position of the shared resources table, so the position is
// saved and put back around the read. A diploma that is not found gives an empty name.
std::string TFicheCreationComposant::NomDiplome() const {
  SauverPositionRessources();
  const std::string nom = XiAllerA(TableRessources, classe_) ? texte_court::Lire(TableRessources->Nom, kLongueurNom) : std::string();
  RestaurerPositionRessources();
  return nom;
}

std::string TFicheCreationComposant::CodeDiplome() const {
  SauverPositionRessources();
  const std::string code = XiAllerA(TableRessources, classe_) ? texte_court::Lire(TableRessources->Code, kLongueurCode) : std::string();
  RestaurerPositionRessources();
  return code;
}

// The partition's name counts only in TD mode, with a partition chosen and its record found;
// otherwise an empty partition name is passed on. The diploma's name and code are read again at
// each call.
std::string TFicheCreationComposant::NomParDefaut() const {
  const bool td = ModeTDCreationComposants();
  std::string partition;
  if (td) {
    SauverPositionPartitions();
    if (partitionChoisie_ != 0 && XiAllerA(TablePartitions, partitionChoisie_))
      partition = texte_court::Lire(TablePartitions->Nom, kLongueurNom);
    RestaurerPositionPartitions();
  }
  return NomParDefautComposants(td, NomDiplome(), CodeDiplome(), partition);
}

// The order matters: RadBtnOptionClick takes the mode from the TD button and the default name from
// the chosen partition, so both are set before it is called.
void TFicheCreationComposant::FormShow() {
  // A partition selected in the view calls for TD parts; none, for options.
  ModeTDCreationComposants() = partitionVue_ != 0;
  RadBtnTD->setChecked(ModeTDCreationComposants());
  RadBtnOption->setChecked(!ModeTDCreationComposants());
  partitionChoisie_ = partitionVue_;
  EditNombre->setText(QStringLiteral("1"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrCrComTitreFenetre") + "  ( " + CodeDiplome() + " - " + NomDiplome() + " )"));
  RadBtnOptionClick();
  if (ModeTDCreationComposants() && NombreLignesPartitions() > 0) {
    const int32_t ligne = partitionVue_ != 0 ? LigneDePartition(partitionVue_) : 1;
    ListeChoixPartition->ViderSelection();
    ListeChoixPartition->SelectionnerLigne(std::max(1, ligne));
    AppliquerChoixPartition();
  }
}

// The table is rebuilt before the list because the list takes its line count and names from it.
// The code and name typed so far are replaced by the defaults of the new mode; the number is kept.
void TFicheCreationComposant::RadBtnOptionClick() {
  ModeTDCreationComposants() = RadBtnTD->isChecked();
  ConstruireTablePartitions(classe_);
  ConfigurerListeChoix();
  EditCode->setText(platform::VersQString(CodeDiplome()));
  EditNom->setText(platform::VersQString(NomParDefaut()));
}

// Sets the list up for the current mode. The column is removed and added again because its drawing
// functions hold a copy of the mode: a column kept from TD mode would go on drawing as in TD mode.
void TFicheCreationComposant::ConfigurerListeChoix() {
  controls::TOrzStringList* l = ListeChoixPartition;
  const bool td = ModeTDCreationComposants();
  l->SupprimerColonnes();
  const auto titre = [td](controls::TOrzStringList* liste, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
    if (!td) return;
    QPainter* p = liste->Canvas();
    QFont f = liste->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(platform::VersQRect(r), Qt::AlignCenter, TexteCrCom("SupConstPartitions1"));
  };
  const auto creation = [](controls::TOrzStringList* liste, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
    QPainter* p = liste->Canvas();
    QFont f = liste->font();
    f.setBold(true);
    f.setPointSize(7);
    p->setFont(f);
    p->setPen(QColor(0, 0, 128));
    p->drawText(platform::VersQRect(r), Qt::AlignCenter, TexteCrCom("SupConstNouveau1"));
  };
  const auto cellule = [td](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                            controls::TListOrzDrawState etat) {
    if (!td) return;
    QPainter* p = liste->Canvas();
    p->setPen((etat & controls::gdSelected) != 0 ? Qt::white : Qt::black);
    const std::string nom = TexteNomPartition(PartitionDeLigne(row - liste->FixedRows() + 1));
    p->drawText(platform::VersQRect(r).adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, platform::VersQString(nom));
  };
  const auto saisie = [this](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation&, bool& continuer) {
    SaisirNomPartition(row, continuer);
  };
  // Only TD mode gets an entry function; in options mode the column has none, so no partition name
  // can be typed through it.
  l->AjouterColonne("1", 154, titre, creation, cellule, td ? controls::TActivationColonne(saisie) : nullptr, std::string());
  if (td) {
    l->SetOrzOptions(controls::AvecCreation | controls::AvecModification);
    // The row count is raised first so that there are never fewer rows than fixed rows: coming
    // from options mode with a single row, it goes to 2 before the 2 fixed rows are set.
    if (l->RowCount() < kLignesFixesChoix) l->SetRowCount(kLignesFixesChoix);
    l->SetFixedRows(kLignesFixesChoix);
    l->FixerOrdreSaisie(1, 1);
    l->ActualiserLignes(NombreLignesPartitions(), 0, 0);
  } else {
    l->SetOrzOptions(controls::TOrzOptions{0});
    if (l->RowCount() < 1) l->SetRowCount(1);
    l->SetFixedRows(1);
    l->ActualiserLignes(0, 0, 0);
  }
  // The box is cleared at each configuration, so a tick is lost on a change of mode and also after
  // a partition is created or renamed. In options mode it then stays disabled and unticked.
  CheckBoxHorsEnseignement->setChecked(false);
  for (QWidget* w : {static_cast<QWidget*>(CheckBoxHorsEnseignement), static_cast<QWidget*>(CheckBoxHorsEnseignement2),
                     static_cast<QWidget*>(CheckBoxHorsEnseignement3)})
    w->setEnabled(td);
  AppliquerChoixPartition();
}

// Brings the fields and the launch button into line with the list. Options need no partition, so
// the button is simply enabled. In TD mode it needs a selected line that leads to a partition
// number other than 0.
void TFicheCreationComposant::AppliquerChoixPartition() {
  controls::TOrzStringList* l = ListeChoixPartition;
  if (!ModeTDCreationComposants()) {
    BtnValider->setEnabled(true);
    return;
  }
  if (l->NombreSelectionnes() > 0) {
    partitionChoisie_ = PartitionDeLigne(l->LigneSelectionnee(1));
    EditCode->setText(platform::VersQString(CodeDiplome()));
    EditNom->setText(platform::VersQString(NomParDefaut()));
    BtnValider->setEnabled(partitionChoisie_ != 0);
    // The view is told through the callback, which may be empty and is therefore tested before the
    // call.
    if (marquerPartition_) marquerPartition_(partitionChoisie_);
  } else {
    // Without a selection the last chosen partition stays in the member, and the disabled button
    // is what prevents a launch with it.
    BtnValider->setEnabled(false);
  }
}

void TFicheCreationComposant::SaisirNomPartition(int row, bool& continuer) {
  continuer = false;
  const bool creation = row < ListeChoixPartition->FixedRows();
  const uint32_t partition = creation ? 0 : PartitionDeLigne(row - ListeChoixPartition->FixedRows() + 1);
  std::string nom;
  if (partition != 0) {
    SauverPositionPartitions();
    if (XiAllerA(TablePartitions, partition)) nom = texte_court::Lire(TablePartitions->Nom, kLongueurNom);
    RestaurerPositionPartitions();
  }
  if (!Ecran.SaisirCellule) return;
  // While the name is typed, Escape ends the entry, not the window.
  auto* annuler = static_cast<controls::TOrzSpeedButton*>(BtnAnnuler);
  annuler->ModalResult = controls::mrNone;
  bool suite = false;
  const bool valide = Ecran.SaisirCellule(ListeChoixPartition, 0, row, kLongueurNom, true, true, nom, suite);
  // Put back before the returns below, so that the button closes the window again even when the
  // entry was abandoned.
  annuler->ModalResult = controls::mrCancel;
  if (!valide) return;
  uint32_t faite = 0;
  if (EnregistrerNomPartition(classe_, partition, nom, faite) != ResultatNomPartition::Fait) return;
  MarquerBaseModifiee();
  partitionChoisie_ = faite;
  // The rebuild may give the partitions other line numbers, so the line to select is looked up
  // again from the record number.
  ConstruireTablePartitions(classe_);
  ConfigurerListeChoix();
  // ConfigurerListeChoix ends by applying whatever selection the list still has, which may change
  // partitionChoisie_. The selection is therefore made from the local faite and applied once more.
  ListeChoixPartition->ViderSelection();
  ListeChoixPartition->SelectionnerLigne(LigneDePartition(faite));
  AppliquerChoixPartition();
}

// Checks a field as it is typed. A null key means the text is accepted and nothing is touched;
// otherwise the text as the check left it goes back into the field, and the message is shown after
// that.
void TFicheCreationComposant::ControlerChamp(QLineEdit* champ, ChampComposants genre) {
  if (controle_) return;
  std::string texte = platform::DepuisQString(champ->text());
  const char* cle = ControlerSaisieComposants(genre, texte);
  if (cle == nullptr) return;
  // The flag is true only while setText runs, so a call arriving during it returns at once instead
  // of checking the text again.
  controle_ = true;
  champ->setText(platform::VersQString(texte));
  controle_ = false;
  controls::OrzMessageDlg(true, TraduireCle(cle), std::string(), controls::GM_Information, controls::mdbOk);
}

void TFicheCreationComposant::BtnValiderClick() {
  DemandeCreationComposants d;
  d.ModeTD = ModeTDCreationComposants();
  d.Classe = classe_;
  d.Partition = partitionChoisie_;
  d.Code = platform::DepuisQString(EditCode->text());
  d.Nom = platform::DepuisQString(EditNom->text());
  // The number is passed on as the text typed, with no conversion here.
  d.Nombre = platform::DepuisQString(EditNombre->text());
  d.HorsEnseignement = CheckBoxHorsEnseignement->isChecked();
  bilan_ = CreerComposants(d);
  // Erreur is the key of a message. In this case the database is not marked as modified, nothing
  // is sorted, and the typed values stay in the fields.
  if (bilan_.Erreur != nullptr) {
    controls::OrzMessageDlg(true, TraduireCle(bilan_.Erreur), std::string(), controls::GM_Information, controls::mdbOk);
    return;
  }
  if (bilan_.Creees > 0) MarquerBaseModifiee();
  TrierDiplomes(0, false, false);
  // Puts the resources table back on the diploma after the creation and the sort. Unlike the reads
  // in NomDiplome, this move is not undone.
  XiAllerA(TableRessources, classe_);
  if (marquerPartition_ && d.ModeTD) marquerPartition_(partitionChoisie_);
  const std::string bilan = TexteBilanCreationComposants(bilan_);
  if (!bilan.empty()) controls::OrzMessageDlg(true, bilan, std::string(), controls::GM_Information, controls::mdbOk);
}

// Any result other than mrCancel counts as true. The window is a local object, so its destructor
// has already given the previous partitions context back when the caller goes on.
bool ExecuterCreationComposants(uint32_t classe, uint32_t partitionVue, std::function<void(uint32_t)> marquerPartition) {
  TFicheCreationComposant fiche(classe, partitionVue, std::move(marquerPartition));
  const int resultat = ExecuterFicheCreationComposant ? ExecuterFicheCreationComposant(fiche) : fiche.exec();
  return resultat != controls::mrCancel;
}

}  // namespace velcor::ecrans
