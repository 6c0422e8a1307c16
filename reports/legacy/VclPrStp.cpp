/*
 * Builds the printer selection dialog and runs it modally. The constructor binds the dialog to a
 * printer object and wires the selecting and configuring buttons through Signaler; their handlers
 * change that object, set Modifie and end with Rafraichir, which reads the object again to redraw
 * the label, the list and the close button. The choice lives in the printer object and the widgets
 * are a view of it, so a handler changes the object first and refreshes last.
 */
#include "reports/legacy/VclPrStp.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "reports/legacy/OrzPrinter.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;
using platform::VersQString;

namespace {

QString Texte(const char* cle) { return VersQString(TexteCle(cle)); }

// A refusal of the printer object is shown, never left to escape the button's handler.
template <class F>
void Signaler(F&& f) {
  // Only EOrzPrinter stops here, another exception type still leaves the handler. A throw skips
  // the rest of f: when DefinirIndiceImprimante refuses, Modifie and the display stay as they
  // were.
  try {
    f();
  } catch (const EOrzPrinter& e) {
    controls::OrzMessageDlg(true, e.what(), "", controls::GM_Information, controls::mdbOk);
  }
}

}  // namespace

// A null imprimante falls back to the object that OrzPrinter() returns. The dialog keeps a
// reference, so the printer object must outlive it.
TFicheCnfImpression::TFicheCnfImpression(QWidget* parent, TOrzPrinter* imprimante)
    : QDialog(parent), imprimante_(imprimante ? *imprimante : OrzPrinter()) {
  setObjectName(QStringLiteral("FicheCnfImpression"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(Texte("vclPrStpCaption"));
  QFont gras = font();
  gras.setBold(true);
  setFont(gras);
  resize(500, 316);
  auto* ligne = new QHBoxLayout(this);
  auto* gauche = new QVBoxLayout();
  GroupBox1 = new QGroupBox(Texte("vclPrStpImprimanteSelectionnee"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  LabelImprimanteSelection = new QLabel(GroupBox1);
  LabelImprimanteSelection->setObjectName(QStringLiteral("LabelImprimanteSelection"));
  (new QVBoxLayout(GroupBox1))->addWidget(LabelImprimanteSelection);
  GroupBox2 = new QGroupBox(Texte("vclPrStpImprimantesInstallees"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  ListeImprimantes = new QListWidget(GroupBox2);
  ListeImprimantes->setObjectName(QStringLiteral("ListeImprimantes"));
  ListeImprimantes->setSelectionMode(QAbstractItemView::SingleSelection);
  BoutonDefaut = new QPushButton(Texte("vclPrStpSelectionnerLImprimante"), GroupBox2);
  BoutonDefaut->setObjectName(QStringLiteral("BoutonDefaut"));
  auto* installees = new QVBoxLayout(GroupBox2);
  installees->addWidget(ListeImprimantes);
  installees->addWidget(BoutonDefaut, 0, Qt::AlignLeft);
  gauche->addWidget(GroupBox1);
  gauche->addWidget(GroupBox2, 1);
  auto* droite = new QVBoxLayout();
  BoutonFermer = new QPushButton(Texte("vclPrStpFermer"), this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonConfigurer = new QPushButton(Texte("vclPrStpConfigurer"), this);
  BoutonConfigurer->setObjectName(QStringLiteral("BoutonConfigurer"));
  droite->addWidget(BoutonFermer);
  droite->addWidget(BoutonConfigurer);
  droite->addStretch();
  ligne->addLayout(gauche, 1);
  ligne->addLayout(droite);
  connect(BoutonDefaut, &QPushButton::clicked, this, [this] { Signaler([this] { BoutonDefautClick(); }); });
  connect(ListeImprimantes, &QListWidget::itemDoubleClicked, this, [this] { Signaler([this] { BoutonDefautClick(); }); });
  connect(BoutonConfigurer, &QPushButton::clicked, this, [this] { Signaler([this] { BoutonConfigurerClick(); }); });
  connect(BoutonFermer, &QPushButton::clicked, this, [this] { done(Modifie ? QDialog::Accepted : QDialog::Rejected); });
}

// Modifie is cleared before Rafraichir, which reads it for the close button's caption: a dialog
// shown again starts as unchanged.
void TFicheCnfImpression::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Modifie = false;
  Rafraichir();
}

void TFicheCnfImpression::Rafraichir() {
  const std::vector<std::string> noms = imprimante_.NomsImprimantes();
  const int indice = imprimante_.IndiceImprimante();
  // An index outside the list, such as -1, or 3 with three printers, gives the "not connected"
  // text instead of a read past the end of noms.
  LabelImprimanteSelection->setText(indice < 0 || indice >= static_cast<int>(noms.size())
                                        ? Texte("vclPrStpNonConnecte")
                                        : VersQString(noms[static_cast<std::size_t>(indice)]));
  // clear() also drops the current row, so it is set again from the printer's index. Rows are
  // added in the order of noms, which lets BoutonDefautClick use a row number as a printer index.
  ListeImprimantes->clear();
  for (const std::string& nom : noms) ListeImprimantes->addItem(VersQString(nom));
  if (indice >= 0 && indice < ListeImprimantes->count()) ListeImprimantes->setCurrentRow(indice);
  BoutonFermer->setText(Texte(Modifie ? "vclPrStpFermer" : "vclPrStpAnnuler"));
}

void TFicheCnfImpression::BoutonDefautClick() {
  const int position = ListeImprimantes->currentRow();
  if (position < 0 || ListeImprimantes->currentItem() == nullptr) return;
  imprimante_.DefinirIndiceImprimante(position);
  imprimante_.SelectionnerImprimanteDefaut(position);
  Modifie = true;
  Rafraichir();
}

void TFicheCnfImpression::BoutonConfigurerClick() {
  if (imprimante_.IndiceImprimante() >= 0) imprimante_.ProprietesDocument(this);
  Modifie = true;
  Rafraichir();
}

void TOrzPrinterSetup::Execute(QWidget* parent) {
  TFicheCnfImpression fiche(parent ? parent : platform::FenetrePrincipale());
  platform::CentrerSur(&fiche, nullptr);
  // fiche is a local: Fiche() may hand out its address while exec() runs, and the pointer is reset
  // before the dialog is destroyed at the end of the scope.
  fiche_ = &fiche;
  fiche.exec();
  fiche_ = nullptr;
}

}  // namespace velcor::rapports::ancien
