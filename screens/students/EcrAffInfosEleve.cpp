/*
 * Shows the displayed student in two tabs, identity and schooling, at the right of the student
 * list, and lets the values be changed in place. One sheet exists at a time: a tab change destroys
 * the open one, builds the other and lends its panel to the tab page. A change goes to the student
 * routines, ApresInfosEleve turns their result into a message or a refresh of the student list,
 * and the sheet is filled again from the data, so a refused value leaves the screen. While a
 * sheet's filling flag is up, its change handlers return at once. The mode's routines rely on the
 * shown flag that AfficherInfosEleve sets.
 */
#include "screens/students/EcrAffInfosEleve.h"

#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/tables/Eleves.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "shell/ApplicationClient.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/EcrLstEdition.h"

namespace velcor::ecrans {

namespace {

TFicheAffichageInfosEleve* ficheInfosEleve = nullptr;
// Kept apart from the pointer, because a hidden form can still be waiting for its deferred
// release.
bool infosEleveAffichees = false;
// Outlives the form, which is how the next showing comes back to the last tab used.
int32_t pageInfosEleve = 0;

constexpr platform::TColor kGrisInfosEleve = 0xE1E1E1;

QString TexteInfosEleve(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

QLabel* PanelValeurInfosEleve(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  // Without automatic filling the label would not paint the palette's background colour.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

QPushButton* BoutonListeInfosEleve(QWidget* parent, const char* nom) {
  auto* b = new QPushButton(QStringLiteral("..."), parent);
  b->setObjectName(QString::fromLatin1(nom));
  return b;
}

// Cursus is left out because it belongs to the schooling sheet: PanelDuChamp gives a null pointer
// for it, and the loops over this table use the panel without a test.
constexpr std::array<ChampEleve, 11> kChampsIdentiteEleve{
    ChampEleve::Nom,      ChampEleve::NomJeuneFille, ChampEleve::Prenoms,    ChampEleve::DateNaissance,
    ChampEleve::NumeroNational, ChampEleve::Email, ChampEleve::Adresse1, ChampEleve::Adresse2,
    ChampEleve::CodePostal, ChampEleve::Telephone, ChampEleve::TelephonePortable};

// The same rule holds here: ComboDeListe gives a null pointer for ModaliteAdmission, so it must
// not be added to this table.
constexpr std::array<ListeDeroulanteEleve, 3> kListesIdentiteEleve{
    ListeDeroulanteEleve::LieuNaissance, ListeDeroulanteEleve::Nationalite, ListeDeroulanteEleve::Ville};

bool SelectionInfosEleve() { return EleveAffiche() != 0; }

bool ConsultationInfosEleve() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The title strip and the no-selection message as both sheets show them; answers whether a
// student is shown.
bool TitreInfosEleve(QLabel* titre, QLabel* message, QWidget* champs, const char* cleTitre) {
  // There are three cases. With another genre of data current and no student, the fields stay
  // visible but disabled under an empty title. With a student, the title carries the name and the
  // fields follow the right to modify students. With the students genre and no student, the
  // message replaces both the title and the fields.
  const bool eleve = SelectionInfosEleve();
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreEleves && !eleve) {
    titre->setText(QString());
    titre->setStyleSheet(QStringLiteral("color: red"));
    titre->show();
    message->hide();
    champs->show();
    champs->setEnabled(false);
  } else if (eleve) {
    std::string nom;
    // Reading the name moves the students table, so its place is put back whether or not the
    // student is found; if not, the title goes without a name.
    XiSauverPosition(TableEleves);
    if (AllerAEleveAffiche()) nom = NomEtPrenomsEleveCourant();
    XiRestaurerPosition(TableEleves);
    titre->setText(platform::VersQString(" " + TraduireCle(cleTitre) + " " + nom));
    titre->setStyleSheet(QStringLiteral("color: black"));
    titre->show();
    message->hide();
    champs->show();
    champs->setEnabled(reseau::DroitModifierEleves());
  } else {
    titre->setText(platform::VersQString(" " + TraduireCle("EcrAffInfosEleveIdentSelectionnezEleve")));
    titre->setStyleSheet(QStringLiteral("color: red"));
    titre->hide();
    message->show();
    champs->hide();
  }
  // Comes last so that consultation disables the fields whatever the right to modify gave above.
  if (ConsultationInfosEleve()) champs->setEnabled(false);
  return eleve;
}

void RafraichirListeElevesInfos() {
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur;
  // The student list may have given no refresh routine, hence the test before the call.
  if (d.Rafraichir) d.Rafraichir(true);
}

// What a change gave: the refusals told, the student list refreshed after a change.
void ApresInfosEleve(ResultatEleve r, const std::string& texteDate = std::string()) {
  // Refuse and DateFuture beep and show a message, NumeroExistant only shows a message, and Ignore
  // stays silent. Only Fait refreshes the student list. texteDate is read for DateFuture alone,
  // which is why the other callers leave it out.
  switch (r) {
    case ResultatEleve::Refuse:
      QApplication::beep();
      controls::OrzMessageDlg(true, TraduireCle("EcrAffInfosEleveIdentEleveExisteDeja"), std::string(),
                              controls::GM_Information, controls::mdbOk);
      break;
    case ResultatEleve::NumeroExistant:
      controls::OrzMessageDlg(true, TraduireCle("EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja"), std::string(),
                              controls::GM_Information, controls::mdbOk);
      break;
    case ResultatEleve::DateFuture:
      QApplication::beep();
      controls::OrzMessageDlg(true, texteDate + " " + TraduireCle("SupAffEleveNEstPasDateValide"), std::string(),
                              controls::GM_Information, controls::mdbOk);
      break;
    case ResultatEleve::Fait: RafraichirListeElevesInfos(); break;
    case ResultatEleve::Ignore: break;
  }
}

platform::TRect RectangleInfosEleve(const QWidget* w) {
  const QRect g = w->geometry();
  // QRect gives the last pixel inside, while this rectangle takes the edge just after it. A label
  // at x 150 and 110 wide has right() = 259, so the right edge becomes 260.
  return platform::TRect{g.left(), g.top(), g.right() + 1, g.bottom() + 1};
}

// The reference list behind a "..." button; true when a record was validated (its table on it).
bool EditerListeInfosEleve(ListeDeroulanteEleve liste, QPoint point) {
  // The choice travels through the table and not through the answer: on true,
  // CourantListeInfosEleve reads the number of the current record, so nothing may move that table
  // between the two calls.
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance: return EditerLieux(point);
    case ListeDeroulanteEleve::Ville: return EditerVilles(point);
    case ListeDeroulanteEleve::Nationalite: return EditerNationalites(point);
    case ListeDeroulanteEleve::ModaliteAdmission: return EditerModalitesAdmission(point);
  }
  return false;
}

uint32_t CourantListeInfosEleve(ListeDeroulanteEleve liste) {
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance:
    // Birth place and town share the same table. An absent table gives 0, as does a list outside
    // the four cases.
    case ListeDeroulanteEleve::Ville: return TableLieux != nullptr ? XiNumeroCourant(TableLieux) : 0;
    case ListeDeroulanteEleve::Nationalite: return TablePays != nullptr ? XiNumeroCourant(TablePays) : 0;
    case ListeDeroulanteEleve::ModaliteAdmission:
      return TableModalites != nullptr ? XiNumeroCourant(TableModalites) : 0;
  }
  return 0;
}

// Serves the "..." buttons of both sheets. It does nothing while an in-place input is under way.
// The reference list opens just under the button, and a validated record becomes the student's
// element.
void ChoisirParBoutonInfosEleve(QPushButton* bouton, QComboBox* combo, ListeDeroulanteEleve liste, bool& remplissage) {
  if (controls::EstSaisieSurPlaceEnCours()) return;
  const QPoint p = bouton->mapToGlobal(QPoint(0, bouton->height()));
  if (EditerListeInfosEleve(liste, p)) ApresInfosEleve(ChoisirElementEleve(liste, CourantListeInfosEleve(liste)));
  // The combo is filled again even after a cancelled choice, since the reference list may have
  // been edited meanwhile. The flag is the sheet's own, taken by reference, and it gets its
  // earlier value back instead of false, so a filling already under way is not cut short.
  const bool avant = remplissage;
  remplissage = true;
  RemplirListeEleve(combo, liste);
  SelectionnerListeEleve(combo, liste, ElementEleveAffiche(liste));
  remplissage = avant;
}

// A parts or options list: one column "1", no fixed row, rows painted from the sheet's rows.
void DefinirListePartiesInfosEleve(controls::TOrzStringList* l, const std::vector<LignePartieEleve>* lignes,
                                   int largeur) {
  l->SetFixedRows(0);
  l->SetFixedCols(0);
  l->SetOrzOptions(0);
  // The rows and font of every list, by the work area's classes.
  QFont police = l->font();
  police.setPointSize(TaillePoliceListe(shell::Travail.ClasseLargeur, !shell::PolicesNormales));
  l->setFont(police);
  l->SetDefaultRowHeight(HauteurLigneListe(shell::Travail.ClasseHauteur));
  l->SupprimerColonnes();
  // The painter keeps the address of the sheet's vector, not a copy. The sheet can therefore
  // replace the rows at each refresh without defining the column again, but the vector has to live
  // as long as the list is painted.
  l->AjouterColonne("1", largeur, nullptr, nullptr,
                    [lignes](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                             controls::TListOrzDrawState etat) {
                      platform::Canevas cv(*liste->Canvas());
                      const bool choisie = (etat & controls::gdSelected) != 0;
                      cv.Brush.Couleur = choisie ? platform::clHighlight : kGrisInfosEleve;
                      cv.FillRect(r);
                      // Tested after the background is filled, so a row beyond the vector is
                      // painted empty. This also covers a repaint that comes when the vector and
                      // the row count do not agree.
                      if (row < 0 || row >= static_cast<int>(lignes->size())) return;
                      const LignePartieEleve& ligne = (*lignes)[static_cast<size_t>(row)];
                      cv.Font.Gras = ligne.Genre == 2;
                      cv.Font.Couleur = choisie ? platform::clHighlightText : platform::clBlack;
                      controls::DessinerTexteCellule(cv, r, 2, 2, ligne.Texte,
                                                     platform::DT_SINGLELINE | platform::DT_LEFT);
                    },
                    nullptr, "");
}

}  // namespace

void RemplirListeEleve(QComboBox* combo, ListeDeroulanteEleve liste) {
  combo->clear();
  // The blank item takes index 0, so the first text of ItemsListeEleve stands at index 1. Indexes
  // handed to ChoisirItemEleve count this blank item.
  combo->addItem(QString());
  for (const std::string& t : ItemsListeEleve(liste)) combo->addItem(platform::VersQString(t));
}

void SelectionnerListeEleve(QComboBox* combo, ListeDeroulanteEleve liste, uint32_t element) {
  combo->setCurrentIndex(ItemElementEleve(liste, element));
}

// ---- The identity sheet ------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent() {
  setObjectName(QStringLiteral("FicheAffichageInfosEleveIdent"));
  // Raised until the constructor ends, so that a signal sent while the controls are built changes
  // nothing in the data.
  remplissage_ = true;
  PanelInfosEleveIdent = new QWidget(this);
  PanelInfosEleveIdent->setObjectName(QStringLiteral("PanelInfosEleveIdent"));
  PanelTitreEleveIdent = new QLabel(PanelInfosEleveIdent);
  PanelTitreEleveIdent->setObjectName(QStringLiteral("PanelTitreEleveIdent"));
  PanelTitreEleveIdent->setAlignment(Qt::AlignCenter);
  QFont gras = PanelTitreEleveIdent->font();
  gras.setBold(true);
  PanelTitreEleveIdent->setFont(gras);
  LabelMessageAucuneSelection = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentSelectionnezEleve"), PanelInfosEleveIdent);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setStyleSheet(QStringLiteral("color: red"));
  PanelEleveIdent = new QWidget(PanelInfosEleveIdent);
  PanelEleveIdent->setObjectName(QStringLiteral("PanelEleveIdent"));
  QWidget* g = PanelEleveIdent;
  LabelNom = new QLabel(TexteInfosEleve("SupConstNom1"), g);
  LabelNomJF = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaNomJF"), g);
  LabelPrenoms = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentPrenoms"), g);
  LabelDateNaissance = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentDateNaiss"), g);
  LabelLieuNaissance = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentLieuNaiss"), g);
  LabelNationalite = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentNationalite"), g);
  LabelNumeroNational = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentNumNational"), g);
  LabelEmail = new QLabel(QStringLiteral("Email"), g);
  LabelAdresse = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaAdresse"), g);
  LabelCodePostal = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaCodePostal"), g);
  LabelVille = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaVille"), g);
  LabelTelephone = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaTelephone"), g);
  LabelTelephonePort = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaTelephonePort"), g);
  OrzPanelNom = PanelValeurInfosEleve(g, "OrzPanelNom");
  OrzPanelNomJF = PanelValeurInfosEleve(g, "OrzPanelNomJF");
  OrzPanelPrenoms = PanelValeurInfosEleve(g, "OrzPanelPrenoms");
  OrzPanelDateNaissance = PanelValeurInfosEleve(g, "OrzPanelDateNaissance");
  OrzPanelNumeroNational = PanelValeurInfosEleve(g, "OrzPanelNumeroNational");
  OrzPanelEmail = PanelValeurInfosEleve(g, "OrzPanelEmail");
  OrzPanelAdresse1 = PanelValeurInfosEleve(g, "OrzPanelAdresse1");
  OrzPanelAdresse2 = PanelValeurInfosEleve(g, "OrzPanelAdresse2");
  OrzPanelCodePostal = PanelValeurInfosEleve(g, "OrzPanelCodePostal");
  OrzPanelTelephone = PanelValeurInfosEleve(g, "OrzPanelTelephone");
  OrzPanelTelephonePort = PanelValeurInfosEleve(g, "OrzPanelTelephonePort");
  // PanelDuChamp returns the members assigned just above, so this loop has to stay after the
  // creation of the panels. The filter is what makes a double click on a value open its input.
  for (ChampEleve c : kChampsIdentiteEleve) PanelDuChamp(c)->installEventFilter(this);
  CBLieuNaissance = new QComboBox(g);
  CBLieuNaissance->setObjectName(QStringLiteral("CBLieuNaissance"));
  CBNationalite = new QComboBox(g);
  CBNationalite->setObjectName(QStringLiteral("CBNationalite"));
  CBVille = new QComboBox(g);
  CBVille->setObjectName(QStringLiteral("CBVille"));
  BtnLieuNaissance = BoutonListeInfosEleve(g, "BtnLieuNaissance");
  BtnNationalite = BoutonListeInfosEleve(g, "BtnNationalite");
  BtnVille = BoutonListeInfosEleve(g, "BtnVille");
  GroupBoxSexe = new QGroupBox(TexteInfosEleve("EcrAffInfosEleveIdentSexe"), g);
  RBMasculin = new QRadioButton(TexteInfosEleve("EcrAffInfosEleveIdentMasculin"), GroupBoxSexe);
  RBFeminin = new QRadioButton(TexteInfosEleve("EcrAffInfosEleveIdentFeminin"), GroupBoxSexe);
  RBMasculin->setObjectName(QStringLiteral("RBMasculin"));
  RBFeminin->setObjectName(QStringLiteral("RBFeminin"));
  for (ListeDeroulanteEleve liste : kListesIdentiteEleve)
    connect(ComboDeListe(liste), QOverload<int>::of(&QComboBox::activated), this,
            [this, liste](int i) { ChoisirDansListe(liste, i); });
  connect(BtnLieuNaissance, &QPushButton::clicked, this, [this] { BoutonListe(ListeDeroulanteEleve::LieuNaissance); });
  connect(BtnNationalite, &QPushButton::clicked, this, [this] { BoutonListe(ListeDeroulanteEleve::Nationalite); });
  connect(BtnVille, &QPushButton::clicked, this, [this] { BoutonListe(ListeDeroulanteEleve::Ville); });
  // The values 0 for masculine and 1 for feminine are the ones Rafraichir compares with
  // SexeEleveAffiche.
  connect(RBMasculin, &QRadioButton::clicked, this, [this] { RBSexeClick(0); });
  connect(RBFeminin, &QRadioButton::clicked, this, [this] { RBSexeClick(1); });
  // The panel behind the fields is filtered too, so a press beside a value also ends an in-place
  // input.
  PanelEleveIdent->installEventFilter(this);
  remplissage_ = false;
}

QLabel* TFicheAffichageInfosEleveIdent::PanelDuChamp(ChampEleve champ) const {
  switch (champ) {
    case ChampEleve::Nom: return OrzPanelNom;
    case ChampEleve::NomJeuneFille: return OrzPanelNomJF;
    case ChampEleve::Prenoms: return OrzPanelPrenoms;
    case ChampEleve::DateNaissance: return OrzPanelDateNaissance;
    case ChampEleve::NumeroNational: return OrzPanelNumeroNational;
    case ChampEleve::Email: return OrzPanelEmail;
    case ChampEleve::Adresse1: return OrzPanelAdresse1;
    case ChampEleve::Adresse2: return OrzPanelAdresse2;
    case ChampEleve::CodePostal: return OrzPanelCodePostal;
    case ChampEleve::Telephone: return OrzPanelTelephone;
    case ChampEleve::TelephonePortable: return OrzPanelTelephonePort;
    case ChampEleve::Cursus: return nullptr;
  }
  return nullptr;
}

QComboBox* TFicheAffichageInfosEleveIdent::ComboDeListe(ListeDeroulanteEleve liste) const {
  switch (liste) {
    case ListeDeroulanteEleve::LieuNaissance: return CBLieuNaissance;
    case ListeDeroulanteEleve::Nationalite: return CBNationalite;
    case ListeDeroulanteEleve::Ville: return CBVille;
    case ListeDeroulanteEleve::ModaliteAdmission: return nullptr;
  }
  return nullptr;
}

// Fills the whole sheet from the data; every edit ends with it. Panels are cleared and combos
// refilled even without a student, so nothing of the previous one remains: the combos then stand
// on no item at all, not on the blank one.
void TFicheAffichageInfosEleveIdent::Rafraichir() {
  remplissage_ = true;
  const bool eleve =
      TitreInfosEleve(PanelTitreEleveIdent, LabelMessageAucuneSelection, PanelEleveIdent, "EcrAffInfosEleveIdentIdentiteDe");
  for (ChampEleve c : kChampsIdentiteEleve) PanelDuChamp(c)->clear();
  for (ListeDeroulanteEleve liste : kListesIdentiteEleve) {
    QComboBox* combo = ComboDeListe(liste);
    RemplirListeEleve(combo, liste);
    if (eleve) SelectionnerListeEleve(combo, liste, ElementEleveAffiche(liste));
    else combo->setCurrentIndex(-1);
  }
  // Qt refuses to uncheck the checked button of an exclusive group. Without this pause, going from
  // a student to no student would leave the previous choice checked. Exclusivity is restored
  // afterwards so that a click on one button releases the other.
  RBMasculin->setAutoExclusive(false);
  RBFeminin->setAutoExclusive(false);
  RBMasculin->setChecked(eleve && SexeEleveAffiche() == 0);
  RBFeminin->setChecked(eleve && SexeEleveAffiche() == 1);
  RBMasculin->setAutoExclusive(true);
  RBFeminin->setAutoExclusive(true);
  if (eleve)
    for (ChampEleve c : kChampsIdentiteEleve) PanelDuChamp(c)->setText(platform::VersQString(TexteChampEleve(c)));
  remplissage_ = false;
}

// Lays the sheet out over its parent, the tab page once the panel is lent, or the sheet itself
// before that. The value column starts at 150 and keeps 12 pixels on the right: a width of 520
// gives 520 - 150 - 12 = 358, and a very narrow parent still gives 80.
void TFicheAffichageInfosEleveIdent::Dimensionner() {
  QWidget* parent = PanelInfosEleveIdent->parentWidget();
  const int w = parent != nullptr ? parent->width() : width();
  const int h = parent != nullptr ? parent->height() : height();
  PanelInfosEleveIdent->setGeometry(0, 0, w, h);
  PanelTitreEleveIdent->setGeometry(0, 4, w, 20);
  LabelMessageAucuneSelection->setGeometry(4, h / 2 - 16, std::max(w - 8, 10), 32);
  PanelEleveIdent->setGeometry(0, 30, w, std::max(h - 30, 10));
  const int xl = 10, xv = 150, lv = std::max(w - xv - 12, 80);
  int y = 6;
  // Places one row and moves y down by 26, so the order of the calls below is the order on the
  // screen. A width given is a maximum: 110 for the date stays 110 when lv is 358, but becomes 80
  // when lv is 80. A null label leaves the left column empty, as for the second address line.
  auto ligne = [&](QLabel* libelle, QWidget* valeur, int largeurValeur = -1) {
    if (libelle != nullptr) libelle->setGeometry(xl, y + 2, xv - xl - 4, 18);
    valeur->setGeometry(xv, y, largeurValeur > 0 ? std::min(largeurValeur, lv) : lv, 21);
    y += 26;
  };
  // The combo leaves 30 pixels for its button. With lv at 358 it is 328 wide, the button starts at
  // 150 + 328 + 4 = 482 and ends at 508, in line with the right edge of the other values.
  auto liste = [&](QLabel* libelle, QComboBox* combo, QPushButton* bouton) {
    libelle->setGeometry(xl, y + 2, xv - xl - 4, 18);
    combo->setGeometry(xv, y, std::max(lv - 30, 60), 22);
    bouton->setGeometry(xv + combo->width() + 4, y, 26, 22);
    y += 26;
  };
  ligne(LabelNom, OrzPanelNom);
  ligne(LabelNomJF, OrzPanelNomJF);
  ligne(LabelPrenoms, OrzPanelPrenoms);
  ligne(LabelDateNaissance, OrzPanelDateNaissance, 110);
  liste(LabelLieuNaissance, CBLieuNaissance, BtnLieuNaissance);
  liste(LabelNationalite, CBNationalite, BtnNationalite);
  ligne(LabelNumeroNational, OrzPanelNumeroNational, 150);
  GroupBoxSexe->setGeometry(xv, y, std::min(lv, 240), 44);
  RBMasculin->setGeometry(10, 20, 110, 20);
  RBFeminin->setGeometry(120, 20, 110, 20);
  y += 50;
  ligne(LabelEmail, OrzPanelEmail);
  ligne(LabelAdresse, OrzPanelAdresse1);
  ligne(nullptr, OrzPanelAdresse2);
  ligne(LabelCodePostal, OrzPanelCodePostal, 70);
  liste(LabelVille, CBVille, BtnVille);
  ligne(LabelTelephone, OrzPanelTelephone, 170);
  ligne(LabelTelephonePort, OrzPanelTelephonePort, 170);
}

bool TFicheAffichageInfosEleveIdent::eventFilter(QObject* objet, QEvent* evenement) {
  // A press ends the input under way and then goes on to its widget. A double click begins with a
  // press, so the previous input is closed before EditerChamp opens the next one.
  if (evenement->type() == QEvent::MouseButtonPress) {
    controls::TerminerSaisieSurPlace(true);
  } else if (evenement->type() == QEvent::MouseButtonDblClick) {
    for (ChampEleve c : kChampsIdentiteEleve)
      if (PanelDuChamp(c) == objet) {
        EditerChamp(c);
        return true;
      }
  }
  return QWidget::eventFilter(objet, evenement);
}

void TFicheAffichageInfosEleveIdent::EditerChamp(ChampEleve champ) {
  // The panel is disabled in consultation, without the right to modify students, or with no
  // student, so its state repeats those tests for a double click that reaches the filter.
  if (!EleveModifiable() || !PanelEleveIdent->isEnabled()) return;
  QLabel* panel = PanelDuChamp(champ);
  const platform::TRect rect = RectangleInfosEleve(panel);
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  if (champ == ChampEleve::DateNaissance) {
    const TDateTime aujourdhui = AujourdhuiEleve();
    TDateTime date = 0;
    // The date is read from the record itself, with the table's place restored before the input
    // opens. An absent student or an unset date (0) makes the input start from today.
    XiSauverPosition(TableEleves);
    if (AllerAEleveAffiche()) date = TableEleves->DateNaissance;
    XiRestaurerPosition(TableEleves);
    if (date <= 0) date = aujourdhui;
    if (controls::SaisieSurPlaceDate(panel->parentWidget(), rect, false, 0, 0, true, controls::ValiderSurEntree, finale,
                                     date))
      ApresInfosEleve(ModifierDateNaissanceAffichee(date, aujourdhui), platform::DateCourte(date));
  } else {
    std::string texte = TexteChampEleve(champ);
    // A displayed text can begin with a space that is not part of the value: " 75001" is edited as
    // "75001". Only one space is removed, and an empty text is left alone.
    if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
    if (controls::SaisieSurPlaceTexte(panel->parentWidget(), platform::sftString, rect, LongueurChampEleve(champ), true,
                                      false, false, controls::ValiderSurEntree, finale, texte))
      ApresInfosEleve(ModifierChampEleve(champ, texte));
  }
  // Done after a cancelled or refused input too, so that the panel shows the stored value again.
  Rafraichir();
}

void TFicheAffichageInfosEleveIdent::ChoisirDansListe(ListeDeroulanteEleve liste, int item) {
  // `item` is the combo's index, the blank item being 0. Filling the combo must not count as a
  // choice, hence the flag.
  if (remplissage_) return;
  ApresInfosEleve(ChoisirItemEleve(liste, item));
  Rafraichir();
}

void TFicheAffichageInfosEleveIdent::BoutonListe(ListeDeroulanteEleve liste) {
  // Anything other than the first two lists falls to the town's button; the only callers are the
  // three buttons connected in the constructor.
  QPushButton* bouton = liste == ListeDeroulanteEleve::LieuNaissance ? BtnLieuNaissance
                        : liste == ListeDeroulanteEleve::Nationalite  ? BtnNationalite
                                                                      : BtnVille;
  ChoisirParBoutonInfosEleve(bouton, ComboDeListe(liste), liste, remplissage_);
}

void TFicheAffichageInfosEleveIdent::RBSexeClick(uint8_t sexe) {
  // A click is ignored while the sheet is being filled or an in-place input is open. The refresh
  // that follows a choice sets the buttons from the stored value, so a refused choice is undone on
  // the screen.
  if (remplissage_ || controls::EstSaisieSurPlaceEnCours()) return;
  ApresInfosEleve(ChoisirSexeEleve(sexe));
  Rafraichir();
}

// ---- The schooling sheet -----------------------------------------------------------------------

TFicheAffichageInfosEleveScola::TFicheAffichageInfosEleveScola() {
  setObjectName(QStringLiteral("FicheAffichageInfosEleveScola"));
  remplissage_ = true;
  PanelInfosEleveScola = new QWidget(this);
  PanelInfosEleveScola->setObjectName(QStringLiteral("PanelInfosEleveScola"));
  PanelTitreEleveScola = new QLabel(PanelInfosEleveScola);
  PanelTitreEleveScola->setAlignment(Qt::AlignCenter);
  QFont gras = PanelTitreEleveScola->font();
  gras.setBold(true);
  PanelTitreEleveScola->setFont(gras);
  LabelMessageAucuneSelection = new QLabel(TexteInfosEleve("EcrAffInfosEleveIdentSelectionnezEleve"), PanelInfosEleveScola);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setStyleSheet(QStringLiteral("color: red"));
  PanelEleveScola = new QWidget(PanelInfosEleveScola);
  PanelEleveScola->setObjectName(QStringLiteral("PanelEleveScola"));
  QWidget* g = PanelEleveScola;
  GroupBoxAnneeEnCours = new QGroupBox(" " + TexteInfosEleve("EcrAffInfosEleveIdentAnneeEnCours") + " ", g);
  QWidget* a = GroupBoxAnneeEnCours;
  LabelClasseAC = new QLabel(TexteInfosEleve("SupConstDiplomes2"), a);
  OrzPanelClasse = new QLabel(a);
  OrzPanelClasse->setObjectName(QStringLiteral("OrzPanelClasse"));
  OrzPanelClasse->setFrameShape(QFrame::Panel);
  OrzPanelClasse->setFrameShadow(QFrame::Sunken);
  OrzPanelClasse->setAutoFillBackground(true);
  QPalette p = OrzPanelClasse->palette();
  // Grey like the two lists below it, because the classes are only displayed here: this label has
  // no event filter, unlike the white panel of OrzPanelCursus.
  p.setColor(QPalette::Window, platform::VersQColor(kGrisInfosEleve));
  OrzPanelClasse->setPalette(p);
  LabelParties = new QLabel(TexteInfosEleve("SupConstParties"), a);
  LabelOptions = new QLabel(TexteInfosEleve("SupConstOptions1"), a);
  ListeParties = new controls::TOrzStringList(a);
  ListeParties->setObjectName(QStringLiteral("ListeParties"));
  ListeOptions = new controls::TOrzStringList(a);
  ListeOptions->setObjectName(QStringLiteral("ListeOptions"));
  // Each list paints from the address of its vector. The vectors may be given new content, but
  // they have to stay members of this sheet. The widths 219 and 215 come back in Dimensionner
  // through LargeurColonne.
  DefinirListePartiesInfosEleve(ListeParties, &LignesParties, 219);
  DefinirListePartiesInfosEleve(ListeOptions, &LignesOptions, 215);
  CBEleveRedoublant = new QCheckBox(TexteInfosEleve("EcrAffInfosEleveIdentEleveRedoublant"), a);
  CBEleveRedoublant->setObjectName(QStringLiteral("CBEleveRedoublant"));
  GroupBoxFormation = new QGroupBox(" " + TexteInfosEleve("EcrAffInfosEleveScolaFormation") + " ", g);
  LabelCursus = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaCursus"), GroupBoxFormation);
  OrzPanelCursus = PanelValeurInfosEleve(GroupBoxFormation, "OrzPanelCursus");
  OrzPanelCursus->installEventFilter(this);
  GroupBoxAdmission = new QGroupBox(" " + TexteInfosEleve("EcrAffInfosEleveScolaEntreeDansLEtablissement") + " ", g);
  LabelAdmission = new QLabel(TexteInfosEleve("EcrAffInfosEleveScolaModalitesDAdmission"), GroupBoxAdmission);
  CBModaliteAdmission = new QComboBox(GroupBoxAdmission);
  CBModaliteAdmission->setObjectName(QStringLiteral("CBModaliteAdmission"));
  BtnModaliteAdmission = BoutonListeInfosEleve(GroupBoxAdmission, "BtnModaliteAdmission");
  connect(CBModaliteAdmission, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { CBModaliteAdmissionChange(i); });
  connect(BtnModaliteAdmission, &QPushButton::clicked, this, [this] { BtnModaliteAdmissionClick(); });
  connect(CBEleveRedoublant, &QCheckBox::clicked, this, [this] { CBEleveRedoublantClick(); });
  PanelEleveScola->installEventFilter(this);
  remplissage_ = false;
}

void TFicheAffichageInfosEleveScola::Rafraichir() {
  // Raised for the whole filling, the sizing included, so that setting the check box or the combo
  // is not taken for a choice.
  remplissage_ = true;
  const bool eleve = TitreInfosEleve(PanelTitreEleveScola, LabelMessageAucuneSelection, PanelEleveScola,
                                     "EcrAffInfosEleveScolaScolariteDe");
  OrzPanelCursus->clear();
  OrzPanelClasse->clear();
  RemplirListeEleve(CBModaliteAdmission, ListeDeroulanteEleve::ModaliteAdmission);
  // The vectors change before the row counts, so that the painter finds a line for each row
  // announced. `false` asks for the parts and `true` for the options; without a student both lists
  // are emptied.
  LignesParties = eleve ? LignesPartiesEleve(false) : std::vector<LignePartieEleve>{};
  LignesOptions = eleve ? LignesPartiesEleve(true) : std::vector<LignePartieEleve>{};
  ListeParties->SetRowCount(static_cast<int>(LignesParties.size()));
  ListeOptions->SetRowCount(static_cast<int>(LignesOptions.size()));
  ListeParties->viewport()->update();
  ListeOptions->viewport()->update();
  CBEleveRedoublant->setChecked(eleve && RedoublantEleveAffiche());
  if (eleve) {
    OrzPanelCursus->setText(platform::VersQString(TexteChampEleve(ChampEleve::Cursus)));
    SelectionnerListeEleve(CBModaliteAdmission, ListeDeroulanteEleve::ModaliteAdmission,
                           ElementEleveAffiche(ListeDeroulanteEleve::ModaliteAdmission));
    std::string classes;
    // The classes are read for the student on whom the table is placed, so it is moved to the
    // displayed student and then put back. If the student is not found, the panel shows only the
    // leading space.
    XiSauverPosition(TableEleves);
    if (AllerAEleveAffiche()) classes = ListeClassesEleveCourant();
    XiRestaurerPosition(TableEleves);
    OrzPanelClasse->setText(platform::VersQString(" " + classes));
  } else {
    CBModaliteAdmission->setCurrentIndex(-1);
  }
  // Needed at each refresh and not only on a resize, because the height of the lists, and so the
  // place of the boxes under them, depends on the number of rows just read.
  Dimensionner();
  remplissage_ = false;
}

// Works from top to bottom: the year's box takes the height its lists need, then the admission box
// and the formation box follow under it. The width is the panel's less 12, with a floor of 200
// that lets the boxes overflow a very narrow page.
void TFicheAffichageInfosEleveScola::Dimensionner() {
  QWidget* parent = PanelInfosEleveScola->parentWidget();
  const int w = parent != nullptr ? parent->width() : width();
  const int h = parent != nullptr ? parent->height() : height();
  PanelInfosEleveScola->setGeometry(0, 0, w, h);
  PanelTitreEleveScola->setGeometry(0, 4, w, 20);
  LabelMessageAucuneSelection->setGeometry(4, h / 2 - 16, std::max(w - 8, 10), 32);
  PanelEleveScola->setGeometry(0, 30, w, std::max(h - 30, 10));
  const int largeur = std::max(PanelEleveScola->width() - 12, 200);
  const int hauteurPanel = PanelEleveScola->height();
  constexpr int kHauteurFormation = 56, kHauteurAdmission = 56;
  // The year's box: the classes, then the two lists side by side, then the repeating year.
  LabelClasseAC->setGeometry(10, 22, 90, 18);
  OrzPanelClasse->setGeometry(100, 20, std::max(largeur - 110, 60), 21);
  const int hautListes = 68;
  LabelParties->setGeometry(10, hautListes - 18, 200, 16);
  // Each list is as wide as its column plus 5. With a column of 219 the parts take 224, so the
  // options and their title start at 10 + 224 + 10 = 244.
  const int lp = ListeParties->LargeurColonne(1) + 5, lo = ListeOptions->LargeurColonne(1) + 5;
  LabelOptions->setGeometry(10 + lp + 10, hautListes - 18, 200, 16);
  // Both lists as high as the longer one needs, at least four rows, at most what the other boxes
  // leave.
  const int ligne = ListeParties->DefaultRowHeight() + 1;
  const int lignes = static_cast<int>(std::max(LignesParties.size(), LignesOptions.size()));
  const int minimum = 4 * ligne;
  // What remains of the panel once the two lower boxes and the margins are taken: a height of 600
  // gives 600 - 56 - 56 - 6 - 45 - 68 = 369.
  const int maximum = hauteurPanel - kHauteurFormation - kHauteurAdmission - 6 - 45 - hautListes;
  int hauteurListes = ligne * (lignes + 1);
  // With a row height of 18, a row takes 19. Six rows ask for 19 * 7 = 133 and get it; thirty ask
  // for 589 and are cut to 369. In a panel 250 high the maximum is only 19, so the four-row
  // minimum of 76 wins over it.
  hauteurListes = std::max(minimum, std::min(hauteurListes, std::max(maximum, minimum)));
  ListeParties->setGeometry(10, hautListes, lp, hauteurListes);
  ListeOptions->setGeometry(10 + lp + 10, hautListes, lo, hauteurListes);
  CBEleveRedoublant->setGeometry(10, hautListes + hauteurListes + 6, largeur - 20, 20);
  GroupBoxAnneeEnCours->setGeometry(6, 6, largeur, hautListes + hauteurListes + 15 + 20);
  int y = GroupBoxAnneeEnCours->geometry().bottom() + 6;
  GroupBoxAdmission->setGeometry(6, y, largeur, kHauteurAdmission);
  LabelAdmission->setGeometry(10, 24, 170, 18);
  CBModaliteAdmission->setGeometry(180, 22, std::max(largeur - 180 - 40, 80), 22);
  BtnModaliteAdmission->setGeometry(CBModaliteAdmission->geometry().right() + 5, 22, 26, 22);
  y += kHauteurAdmission + 6;
  GroupBoxFormation->setGeometry(6, y, largeur, kHauteurFormation);
  LabelCursus->setGeometry(10, 24, 170, 18);
  OrzPanelCursus->setGeometry(180, 22, std::max(largeur - 190, 80), 21);
}

bool TFicheAffichageInfosEleveScola::eventFilter(QObject* objet, QEvent* evenement) {
  // The press is passed on after it has ended an input, while the double click on the cursus is
  // consumed here. That panel is the only value of this sheet edited as text.
  if (evenement->type() == QEvent::MouseButtonPress) {
    controls::TerminerSaisieSurPlace(true);
  } else if (evenement->type() == QEvent::MouseButtonDblClick && objet == OrzPanelCursus) {
    OrzPanelCursusDblClick();
    return true;
  }
  return QWidget::eventFilter(objet, evenement);
}

// Follows the text path of EditerChamp on the other sheet: the same tests, the same removal of one
// leading space, and a refresh whether or not the input was validated.
void TFicheAffichageInfosEleveScola::OrzPanelCursusDblClick() {
  if (!EleveModifiable() || !PanelEleveScola->isEnabled()) return;
  std::string texte = TexteChampEleve(ChampEleve::Cursus);
  if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  if (controls::SaisieSurPlaceTexte(OrzPanelCursus->parentWidget(), platform::sftString,
                                    RectangleInfosEleve(OrzPanelCursus), LongueurChampEleve(ChampEleve::Cursus), true,
                                    false, false, controls::ValiderSurEntree, finale, texte))
    ApresInfosEleve(ModifierChampEleve(ChampEleve::Cursus, texte));
  Rafraichir();
}

void TFicheAffichageInfosEleveScola::CBModaliteAdmissionChange(int item) {
  // Ignores the changes made by the filling. The index counts the blank item at 0, as
  // RemplirListeEleve lays it out.
  if (remplissage_) return;
  ApresInfosEleve(ChoisirItemEleve(ListeDeroulanteEleve::ModaliteAdmission, item));
  Rafraichir();
}

void TFicheAffichageInfosEleveScola::BtnModaliteAdmissionClick() {
  ChoisirParBoutonInfosEleve(BtnModaliteAdmission, CBModaliteAdmission, ListeDeroulanteEleve::ModaliteAdmission,
                             remplissage_);
}

void TFicheAffichageInfosEleveScola::CBEleveRedoublantClick() {
  if (remplissage_ || controls::EstSaisieSurPlaceEnCours()) return;
  // Qt toggles the box before it sends the click, so isChecked is already the new value wanted.
  // The refresh then shows the stored state, which undoes a refused change.
  ApresInfosEleve(ChoisirRedoublantEleve(CBEleveRedoublant->isChecked()));
  Rafraichir();
}

// ---- The two tabs and the display mode ---------------------------------------------------------

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve() {
  setObjectName(QStringLiteral("FicheAffichageInfosEleve"));
  PanelInfosEleve = new QWidget(this);
  PanelInfosEleve->setObjectName(QStringLiteral("PanelInfosEleve"));
  OngletInfosEleve = new QTabWidget(PanelInfosEleve);
  OngletInfosEleve->setObjectName(QStringLiteral("OngletInfosEleve"));
  PanelIdentiteEleve = new QWidget;
  PanelIdentiteEleve->setObjectName(QStringLiteral("PanelIdentiteEleve"));
  PanelScolariteEleve = new QWidget;
  PanelScolariteEleve->setObjectName(QStringLiteral("PanelScolariteEleve"));
  OngletInfosEleve->addTab(PanelIdentiteEleve, TexteInfosEleve("EcrAffInfosEleveIdentite"));
  OngletInfosEleve->addTab(PanelScolariteEleve, TexteInfosEleve("EcrAffInfosEleveScolarite"));
  // Connected after the tabs are added, because adding the first tab already changes the current
  // page. No sheet may be built at that point; AfficherInfosEleve asks for the first one once the
  // panel is in its host.
  connect(OngletInfosEleve, &QTabWidget::currentChanged, this, [this](int) { OngletInfosEleveChange(); });
  // The tab pages take their size when the tab control lays itself out: the sheets follow.
  PanelIdentiteEleve->installEventFilter(this);
  PanelScolariteEleve->installEventFilter(this);
}

bool TFicheAffichageInfosEleve::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::Resize) {
    // At most one sheet exists, so the page that is not shown usually has nothing to size, hence
    // the null tests.
    if (objet == PanelIdentiteEleve && Identite != nullptr) Identite->Dimensionner();
    if (objet == PanelScolariteEleve && Scolarite != nullptr) Scolarite->Dimensionner();
  }
  return QWidget::eventFilter(objet, evenement);
}

// Does nothing for a sheet that does not exist, so it can be called at any time. Under its sheet
// again, the panel is destroyed with it; left in the tab page, it would outlive the object that
// owns its handlers. The pointers are cleared because the resize filter and the refresh test them.
void TFicheAffichageInfosEleve::FermerFeuilles() {
  // Each sheet takes its panel back before it goes.
  if (Identite != nullptr) {
    Identite->PanelInfosEleveIdent->hide();
    Identite->PanelInfosEleveIdent->setParent(Identite);
    delete Identite;
    Identite = nullptr;
  }
  if (Scolarite != nullptr) {
    Scolarite->PanelInfosEleveScola->hide();
    Scolarite->PanelInfosEleveScola->setParent(Scolarite);
    delete Scolarite;
    Scolarite = nullptr;
  }
}

void TFicheAffichageInfosEleve::OngletInfosEleveChange() {
  // One sheet at a time, in the panel of the active page.
  FermerFeuilles();
  // Remembered here for the next showing, since every change of tab passes through this method.
  pageInfosEleve = OngletInfosEleve->currentIndex();
  if (pageInfosEleve == 0) {
    Identite = new TFicheAffichageInfosEleveIdent();
    // The order matters: the panel gets its parent before it is sized, because Dimensionner reads
    // the parent's width and height. It is shown last, as Qt hides a widget that changes parent.
    Identite->PanelInfosEleveIdent->setParent(PanelIdentiteEleve);
    Identite->Rafraichir();
    Identite->Dimensionner();
    Identite->PanelInfosEleveIdent->show();
  } else {
    const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].Descripteur;
    // Only the schooling page asks for this refresh of the student list, and it comes before the
    // sheet reads the displayed student.
    if (d.Rafraichir) d.Rafraichir(false);
    Scolarite = new TFicheAffichageInfosEleveScola();
    Scolarite->PanelInfosEleveScola->setParent(PanelScolariteEleve);
    // No separate sizing call is needed, since this sheet's Rafraichir ends with Dimensionner.
    Scolarite->Rafraichir();
    Scolarite->PanelInfosEleveScola->show();
  }
  DimensionnerInfosEleve();
}

TFicheAffichageInfosEleve* FicheInfosEleve() { return ficheInfosEleve; }

// Does nothing when the mode is already shown. If the previous form was still waiting for its
// release, it is deleted here, so that a new one never stands beside an old one.
void AfficherInfosEleve(QWidget* hote, int32_t) {
  if (infosEleveAffichees) return;
  if (AnnulerLiberationDifferee(ficheInfosEleve)) {
    delete ficheInfosEleve;
    ficheInfosEleve = nullptr;
  }
  // Set early because DimensionnerInfosEleve, reached through OngletInfosEleveChange below,
  // returns at once while it is false.
  infosEleveAffichees = true;
  shell::ChangerGenreDonnees(shell::kGenreEleves, hote, shell::CreateurListe(shell::kGenreEleves));
  ficheInfosEleve = new TFicheAffichageInfosEleve();
  ficheInfosEleve->PanelInfosEleve->setParent(hote);
  if (hote != nullptr) ficheInfosEleve->PanelInfosEleve->setGeometry(hote->rect());
  ficheInfosEleve->PanelInfosEleve->show();
  // A new tab control already stands on page 0, so choosing page 0 would send no signal, while
  // choosing page 1 would send one. Blocking it and calling the method directly builds the sheet
  // exactly once in both cases.
  const QSignalBlocker bloque(ficheInfosEleve->OngletInfosEleve);
  ficheInfosEleve->OngletInfosEleve->setCurrentIndex(std::clamp(pageInfosEleve, 0, 1));
  ficheInfosEleve->OngletInfosEleveChange();
}

// The sheets are closed first, then the main panel leaves the host and returns to its form, so
// that the form takes it along when its deferred release comes. The remembered tab is not touched.
void MasquerInfosEleve() {
  if (!infosEleveAffichees) return;
  if (ficheInfosEleve != nullptr) {
    ficheInfosEleve->FermerFeuilles();
    ficheInfosEleve->PanelInfosEleve->hide();
    ficheInfosEleve->PanelInfosEleve->setParent(ficheInfosEleve);
    DifererLiberation(ficheInfosEleve);
  }
  shell::QuitterGenreDonnees();
  infosEleveAffichees = false;
}

void RafraichirInfosEleve(bool) {
  // Refreshes the one sheet that is open; the other will read the data when its tab is chosen.
  if (!infosEleveAffichees || ficheInfosEleve == nullptr) return;
  if (ficheInfosEleve->Identite != nullptr) ficheInfosEleve->Identite->Rafraichir();
  if (ficheInfosEleve->Scolarite != nullptr) ficheInfosEleve->Scolarite->Rafraichir();
}

void DimensionnerInfosEleve() {
  if (!infosEleveAffichees) return;
  shell::ZoneTravail& t = shell::Travail;
  // In width class 1 the sheets take 420 pixels, above it 520. For a work area 1200 wide in class
  // 3, the student list gets 1200 - 520 - 10 = 670; at 650 the result would be 120 and is raised
  // to 200. These sizes are set even when no form exists yet.
  t.LargeurGrille = t.ClasseLargeur <= 1 ? 420 : 520;
  t.HauteurGrille = t.Hauteur - 20;
  t.LargeurPanelListe = std::max(t.Largeur - t.LargeurGrille - 10, 200);
  if (ficheInfosEleve == nullptr) return;
  QWidget* p = ficheInfosEleve->PanelInfosEleve;
  QWidget* hote = p->parentWidget();
  if (hote != nullptr && hote != ficheInfosEleve) {
    // The sheets at the right of the page, the student list at its left.
    const int w = std::min(hote->width(), t.LargeurGrille);
    // A host 1000 wide places a 520 panel at 480. A host of 400, narrower than the sheets, gives
    // them its whole width from 0.
    p->setGeometry(hote->width() - w, 0, w, hote->height());
  }
  ficheInfosEleve->OngletInfosEleve->setGeometry(0, 0, p->width(), p->height());
  // Called directly, since a page whose size has not changed sends no resize event to the filter.
  if (ficheInfosEleve->Identite != nullptr) ficheInfosEleve->Identite->Dimensionner();
  if (ficheInfosEleve->Scolarite != nullptr) ficheInfosEleve->Scolarite->Dimensionner();
}

shell::TModeAffichage ModeInfosEleve() {
  shell::TModeAffichage m;
  m.Afficher = &AfficherInfosEleve;
  m.Masquer = &MasquerInfosEleve;
  m.Rafraichir = &RafraichirInfosEleve;
  m.Dimensionner = &DimensionnerInfosEleve;
  return m;
}

}  // namespace velcor::ecrans
