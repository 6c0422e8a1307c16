/*
 * Runs the small dialog whose controls edit a page range and a copy count directly in one shared
 * document. Showing it refills the controls from that document and resets the range to all pages,
 * so the caller must fill the document first. After that the handlers write accepted values
 * straight into it, which leaves nothing to apply when the dialog closes. Typed text goes through
 * one integer parser, and text that it refuses ends in one common message. A bound that leaves its
 * edit is checked against the other stored bound, so the order in which the two are changed
 * matters.
 */
#include "reports/timetable/FicheImpressionApercuUtilLib.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QVBoxLayout>
#include <charconv>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "foundation/Chaine.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::rapports {

using controls::TexteCle;
using platform::DepuisQString;
using platform::VersQString;

// The whole trimmed text must be a number that fits an `int32_t`. For example " +12 " gives 12,
// while "12a" stops at the "a" and "99999999999" overflows, and both of those return false.
// `valeur` is written only on success, so a caller's value survives a refusal.
bool LireEntier(const std::string& texte, int32_t& valeur) {
  std::string t = texte;
  TMethodesChaine::SupprimerBlancs(t);
  if (t.empty()) return false;
  const char* debut = t.data();
  // `std::from_chars` accepts a leading minus but not a plus, so the plus is stepped over by hand.
  if (*debut == '+') ++debut;
  int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), v);
  if (erreur != std::errc() || fin != t.data() + t.size()) return false;
  valeur = v;
  return true;
}

void SignalerSaisieInvalide(QLineEdit* edit) {
  controls::OrzMessageDlg(true, DepuisQString(edit->text()) + " : " + TexteCle("FicImpressionApercuLibNombreEntierAttendu"),
                          "Saisie invalide", controls::GM_Information, controls::mdbOk);
  edit->setFocus();
}

namespace {

// Four characters keep a typed number at 9999 or below, well inside what `LireEntier` can hold.
QLineEdit* EditQuatreChiffres(QWidget* parent, const char* nom) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(nom));
  e->setMaxLength(4);
  e->setFixedWidth(48);
  return e;
}

}  // namespace

// The document is created before any widget, so `Document()` can be filled as soon as the dialog
// exists. Captions stay empty here and are set at show time. The three radio buttons share the
// group box as parent, which is what makes Qt treat them as exclusive.
TFicheApercuImpressionUtil::TFicheApercuImpressionUtil(QWidget* parent)
    : controls::TFicheModale(parent), document_(std::make_unique<TDocumentImprime>()) {
  setObjectName(QStringLiteral("FicheApercuImpressionUtil"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* colonne = new QVBoxLayout(this);
  GroupBoxSelectionPage = new QGroupBox(this);
  GroupBoxSelectionPage->setObjectName(QStringLiteral("GroupBoxSelectionPage"));
  auto* grille = new QGridLayout(GroupBoxSelectionPage);
  RadioBoutonToutesLesPages = new QRadioButton(GroupBoxSelectionPage);
  RadioBoutonToutesLesPages->setObjectName(QStringLiteral("RadioBoutonToutesLesPages"));
  RadioBoutonPageEnCours = new QRadioButton(GroupBoxSelectionPage);
  RadioBoutonPageEnCours->setObjectName(QStringLiteral("RadioBoutonPageEnCours"));
  RadioBoutonPagesChoisies = new QRadioButton(GroupBoxSelectionPage);
  RadioBoutonPagesChoisies->setObjectName(QStringLiteral("RadioBoutonPagesChoisies"));
  EditPremierePageImp = EditQuatreChiffres(GroupBoxSelectionPage, "EditPremierePageImp");
  LabelA = new QLabel(GroupBoxSelectionPage);
  EditDernierePageImp = EditQuatreChiffres(GroupBoxSelectionPage, "EditDernierePageImp");
  grille->addWidget(RadioBoutonToutesLesPages, 0, 0, 1, 4);
  grille->addWidget(RadioBoutonPageEnCours, 1, 0, 1, 4);
  grille->addWidget(RadioBoutonPagesChoisies, 2, 0);
  grille->addWidget(EditPremierePageImp, 2, 1);
  grille->addWidget(LabelA, 2, 2);
  grille->addWidget(EditDernierePageImp, 2, 3);
  colonne->addWidget(GroupBoxSelectionPage);
  auto* ligne = new QHBoxLayout();
  LabelNombreCopies = new QLabel(this);
  EditNombreCopies = EditQuatreChiffres(this, "EditNombreCopies");
  ligne->addWidget(LabelNombreCopies);
  ligne->addWidget(EditNombreCopies);
  ligne->addStretch(1);
  BoutonFermer = controls::CreerBoutonDialogue(this, "BoutonFermer", std::string(), 0);
  ligne->addWidget(BoutonFermer);
  colonne->addLayout(ligne);

  // `clicked` comes from the user and not from `setChecked`, so code that checks a button must
  // call its handler itself, as `showEvent` does.
  connect(RadioBoutonToutesLesPages, &QRadioButton::clicked, this, [this] { RadioBoutonToutesLesPagesClick(); });
  connect(RadioBoutonPageEnCours, &QRadioButton::clicked, this, [this] { RadioBoutonPageEnCoursClick(); });
  connect(RadioBoutonPagesChoisies, &QRadioButton::clicked, this, [this] { RadioBoutonPagesChoisiesClick(); });
  // The bounds are checked when an edit is finished, not at each key: on the way to "12" the text
  // is "1", which could already be out of range.
  connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] { EditPremierePageImpExit(); });
  connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] { EditDernierePageImpExit(); });
  // `textEdited` ignores `setText`, so the handler can correct the text without calling itself
  // again.
  connect(EditNombreCopies, &QLineEdit::textEdited, this, [this] { EditNombreCopiesChange(); });
  BoutonFermer->OnClick = [this](controls::TOrzSpeedButton*) { done(controls::mrOk); };
}

TFicheApercuImpressionUtil::~TFicheApercuImpressionUtil() = default;

// Runs at each showing, so a range chosen earlier is replaced by all the pages, while the copy
// count is kept from the document.
void TFicheApercuImpressionUtil::showEvent(QShowEvent* e) {
  const TDocumentImprime& d = *document_;
  setWindowTitle(VersQString(TexteCle("FicheImpressionApercuUtilLibSelectionDePage")));
  GroupBoxSelectionPage->setTitle(VersQString(" " + TexteCle("FicheImpressionApercuUtilLibSelectionDePage") + " "));
  RadioBoutonToutesLesPages->setText(VersQString(TexteCle("FicheImpressionApercuUtilLibToutes")));
  RadioBoutonPageEnCours->setText(VersQString(TexteCle("FicheImpressionApercuUtilLibPageEnCours") + " (" +
                                              TexteCle("FicheImpressionApercuUtilLibPageEnCoursNo") +
                                              std::to_string(d.PageCourante) + ")"));
  RadioBoutonPagesChoisies->setText(VersQString(TexteCle("FicheImpressionApercuUtilLibPages") + " " +
                                                TexteCle("FicheImpressionApercuUtilLibDe")));
  LabelA->setText(VersQString(TexteCle("FicheImpressionApercuUtilLibA")));
  LabelNombreCopies->setText(VersQString(TexteCle("FicheImpressionApercuUtilLibNbDeCopies")));
  BoutonFermer->SetCaption(TexteCle("FicheImpressionApercuLibFermer"));
  // With no page or a single one, a choice of pages has no meaning, and only the "all" button
  // stays enabled.
  const bool plusieurs = d.NombrePages > 1;
  for (QWidget* w : {static_cast<QWidget*>(RadioBoutonPageEnCours), static_cast<QWidget*>(RadioBoutonPagesChoisies),
                     static_cast<QWidget*>(EditPremierePageImp), static_cast<QWidget*>(EditDernierePageImp),
                     static_cast<QWidget*>(LabelA)})
    w->setEnabled(plusieurs);
  RadioBoutonToutesLesPages->setChecked(true);
  // Checking the button in code does not emit `clicked`; this call is what resets the stored range
  // and fills both edits.
  RadioBoutonToutesLesPagesClick();
  EditNombreCopies->setText(QString::number(d.NbCopies));
  // Setting the text does not emit `textEdited` either. The call normalises the count: a document
  // that arrives with 0 copies shows "1" and stores 1.
  EditNombreCopiesChange();
  platform::CentrerSur(this);
  controls::TFicheModale::showEvent(e);
}

// An empty report gives the range 0 to 0, and 12 pages give 1 to 12. Both edits are rewritten to
// match the document.
void TFicheApercuImpressionUtil::RadioBoutonToutesLesPagesClick() {
  TDocumentImprime& d = *document_;
  d.PremierePage = d.NombrePages > 0 ? 1 : 0;
  d.DernierePage = d.NombrePages;
  EditPremierePageImp->setText(QString::number(d.PremierePage));
  EditDernierePageImp->setText(QString::number(d.DernierePage));
}

// Only the document changes; the edits keep their numbers. With 12 pages and page 5 current, the
// range becomes 5 to 5 while the edits still show 1 and 12, which a later click on the chosen
// pages reads again.
void TFicheApercuImpressionUtil::RadioBoutonPageEnCoursClick() {
  TDocumentImprime& d = *document_;
  d.PremierePage = d.DernierePage = d.PageCourante;
}

// Both edits are parsed before either bound is stored, so a refused entry leaves the previous
// range whole.
void TFicheApercuImpressionUtil::RadioBoutonPagesChoisiesClick() {
  int32_t premiere = 0, derniere = 0;
  if (!LireEntier(DepuisQString(EditPremierePageImp->text()), premiere)) return SignalerSaisieInvalide(EditPremierePageImp);
  if (!LireEntier(DepuisQString(EditDernierePageImp->text()), derniere)) return SignalerSaisieInvalide(EditDernierePageImp);
  document_->PremierePage = premiere;
  document_->DernierePage = derniere;
}

void TFicheApercuImpressionUtil::EditPremierePageImpExit() {
  TDocumentImprime& d = *document_;
  int32_t v = 0;
  if (!LireEntier(DepuisQString(EditPremierePageImp->text()), v)) {
    EditPremierePageImp->setText(QString::number(d.PremierePage));
    return SignalerSaisieInvalide(EditPremierePageImp);
  }
  // A number outside 1 to the stored last page is replaced by the stored first page without a
  // message. To go from 1-4 to 6-9 the last page has to be entered first, because 6 is refused
  // while the last page is still 4.
  if (v < 1 || v > d.DernierePage)
    EditPremierePageImp->setText(QString::number(d.PremierePage));
  else
    d.PremierePage = v;
}

void TFicheApercuImpressionUtil::EditDernierePageImpExit() {
  TDocumentImprime& d = *document_;
  int32_t v = 0;
  if (!LireEntier(DepuisQString(EditDernierePageImp->text()), v)) {
    EditDernierePageImp->setText(QString::number(d.DernierePage));
    return SignalerSaisieInvalide(EditDernierePageImp);
  }
  // The last page may go from the stored first page up to the page count. With 3-8 stored out of
  // 12 pages, 2 and 13 both put 8 back, and 12 is accepted.
  if (v < d.PremierePage || v > d.NombrePages)
    EditDernierePageImp->setText(QString::number(d.DernierePage));
  else
    d.DernierePage = v;
}

// Runs at each keystroke, so the document follows the edit without waiting for the focus to leave.
void TFicheApercuImpressionUtil::EditNombreCopiesChange() {
  const QString t = EditNombreCopies->text();
  // Clearing the edit or typing a lone 0 turns into "1" at once, so an emptied edit is not
  // reported as an invalid entry.
  if (t.isEmpty() || t == QStringLiteral("0")) EditNombreCopies->setText(QStringLiteral("1"));
  int32_t v = 0;
  if (!LireEntier(DepuisQString(EditNombreCopies->text()), v)) {
    EditNombreCopies->setText(QString::number(document_->NbCopies));
    return SignalerSaisieInvalide(EditNombreCopies);
  }
  document_->NbCopies = v;
}

}  // namespace velcor::rapports
