/*
 * Builds a panel with a title, a text and up to ten check boxes or radio buttons, and asks
 * questions through the message box, using that panel when a check box is wanted. The question and
 * notice routines all end in DemanderAvecCaseACocher, which picks the buttons and the accepting
 * answer and follows the tick through a click handler. Boxes and labels find each other by a tag
 * property: box k carries k, its label -k.
 */
#include "controls/FichePanelORZMessage.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVariant>
#include <memory>

#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"

namespace velcor::controls {

using namespace platform;

namespace {

constexpr const char* kTag = "Tag";

void Blanc(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
}

QLabel* Libelle(QWidget* parent, bool gras) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Police p;
  p.Nom = "Arial";
  p.Hauteur = 12;
  p.Gras = gras;
  l->setFont(p.VersQFont());
  return l;
}

// Sizes a word-wrapped label to its text at the given width; an empty text is 0 high.
void Ajuster(QLabel* l, int x, int y, int largeur) {
  // The rectangle is 1 << 20 high so that only the width limits the text, and the height obtained
  // covers all the wrapped lines.
  const int h = l->text().isEmpty()
                    ? 0
                    : QFontMetrics(l->font()).boundingRect(QRect(0, 0, largeur, 1 << 20), Qt::TextWordWrap, l->text()).height();
  l->setGeometry(x, y, largeur, h);
}

}  // namespace

TFichePanelORZMessage::TFichePanelORZMessage() {
  setObjectName(QStringLiteral("FichePanelORZMessage"));
  ConteneurPanel = new QWidget(this);
  Blanc(ConteneurPanel);
  PanelTexteEtScrollBar = new QWidget(ConteneurPanel);
  PanelTexte = new QWidget(PanelTexteEtScrollBar);
  Blanc(PanelTexteEtScrollBar);
  Titre = Libelle(PanelTexte, true);
  TexteMessage = Libelle(PanelTexte, false);
  ScrollBarPanel = new QScrollBar(Qt::Vertical, PanelTexteEtScrollBar);
  ScrollBarPanel->hide();
  connect(ScrollBarPanel, &QScrollBar::valueChanged, this, [this](int position) { PanelTexte->move(0, -position); });
  PanelCheckBoxEtRadioBouton = new QWidget(ConteneurPanel);
  Blanc(PanelCheckBoxEtRadioBouton);
  for (int k = 0; k < 10; ++k) {
    CheckBox[static_cast<std::size_t>(k)] = new QCheckBox(PanelCheckBoxEtRadioBouton);
    RadioBouton[static_cast<std::size_t>(k)] = new QRadioButton(PanelCheckBoxEtRadioBouton);
    CheckBox[static_cast<std::size_t>(k)]->hide();
    RadioBouton[static_cast<std::size_t>(k)]->hide();
  }
}

// Lays out one row per choice, as high as its wrapped label, then fits the panel's height to the
// rows. With one label 14 high, the row starts at 4, y becomes 4 + 14 + 4 = 22 and the panel ends
// up 26 high. Each call creates new labels and connects the handlers again, so call it once per
// form.
void TFichePanelORZMessage::InitialiserListe(int largeur, int nombre, QWidget* panel, const ElementsChoix& elements,
                                             bool radio) {
  panel->resize(largeur, panel->height());
  int y = 4;
  nombre = std::clamp(nombre, 0, 10);  // the form owns ten boxes of each kind
  for (int k = 1; k <= nombre; ++k) {
    const TypeTexteEventCheckedPourCheckBox& e = elements[static_cast<std::size_t>(k - 1)];
    QAbstractButton* boite = (radio ? RadioBouton : CheckBox)[static_cast<std::size_t>(k - 1)];
    boite->setParent(panel);
    boite->setGeometry(4, y, 16, 16);
    Blanc(boite);
    boite->setChecked(e.Coche);
    boite->setProperty(kTag, k);
    // The lambda holds its own copy of the handler, so elements may go away after the call; what
    // the handler captured by reference must still live.
    if (e.Evenement) QObject::connect(boite, &QAbstractButton::clicked, boite, [boite, f = e.Evenement] { f(boite); });
    boite->show();
    auto* libelle = new QLabel(panel);
    libelle->setTextFormat(Qt::PlainText);
    libelle->setWordWrap(true);
    Police p;
    p.Nom = "Arial";
    p.Hauteur = 12;
    libelle->setFont(p.VersQFont());
    Blanc(libelle);
    libelle->setText(VersQString(e.Texte));
    libelle->setProperty(kTag, -k);  // a label points at its box by the opposite number
    Ajuster(libelle, 24, y, largeur - 28);
    libelle->installEventFilter(this);
    libelle->show();
    y += libelle->height() + 4;
  }
  panel->resize(largeur, y + 4);
}

void TFichePanelORZMessage::InitialiserListeDeBoiteACoche(int largeur, int nombre, QWidget* panel,
                                                          const ElementsChoix& elements) {
  InitialiserListe(largeur, nombre, panel, elements, false);
}

void TFichePanelORZMessage::InitialiserListeDeRadioBouton(int largeur, int nombre, QWidget* panel,
                                                          const ElementsChoix& elements) {
  InitialiserListe(largeur, nombre, panel, elements, true);
}

// Serves the labels made by InitialiserListe, recognised by their negative tag. click() toggles
// the box and emits clicked, so a click on the text runs the same handler as one on the box.
bool TFichePanelORZMessage::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* libelle = qobject_cast<QLabel*>(objet);
    if (libelle && libelle->property(kTag).toInt() < 0) {
      // A click on a choice's label clicks its box.
      if (auto* boite = dynamic_cast<QAbstractButton*>(RetournerCheckBox(libelle, -libelle->property(kTag).toInt())))
        boite->click();
      return true;
    }
  }
  return QWidget::eventFilter(objet, e);
}

// Fills the form's widgets and returns ConteneurPanel, still a child of the form, so the form must
// outlive its use. The order matters: the text is measured, then the choices, then their total is
// held against hauteurMin and hauteurMax, and only then can the choices be placed. With enBas they
// sit at the foot of the panel, otherwise right under the text and 30 pixels in.
QWidget* TFichePanelORZMessage::CreerPanelORZMessageAvecCheckBox(const std::string& titre, const std::string& texte,
                                                                 int largeur, int hauteurMin, int hauteurMax,
                                                                 bool enBas, bool boutonsRadio, int nombre,
                                                                 const ElementsChoix& elements) {
  PanelTexteEtScrollBar->resize(largeur, PanelTexteEtScrollBar->height());
  PanelTexte->resize(largeur, PanelTexte->height());
  ConteneurPanel->resize(largeur, ConteneurPanel->height());
  PanelCheckBoxEtRadioBouton->resize(PanelCheckBoxEtRadioBouton->width(), 0);

  Titre->setText(VersQString(titre));
  TexteMessage->setText(VersQString(texte));
  Ajuster(Titre, 15, 4, largeur - 30);
  Ajuster(TexteMessage, 15, Titre->y() + Titre->height() + 15, largeur - 30);
  const int hauteurTexte = titre.empty() && texte.empty() ? 0 : TexteMessage->y() + TexteMessage->height() + 3;
  PanelTexte->setGeometry(0, 0, largeur, hauteurTexte);
  PanelTexteEtScrollBar->setGeometry(0, 0, largeur, hauteurTexte);

  const int retrait = enBas ? 0 : 30;
  if (nombre > 0) {
    if (boutonsRadio)
      InitialiserListeDeRadioBouton(largeur - retrait, nombre, PanelCheckBoxEtRadioBouton, elements);
    else
      InitialiserListeDeBoiteACoche(largeur - retrait, nombre, PanelCheckBoxEtRadioBouton, elements);
  }
  PanelCheckBoxEtRadioBouton->move(retrait + 5 * (enBas ? 1 : 0), PanelCheckBoxEtRadioBouton->y());

  const int h = PanelCheckBoxEtRadioBouton->height() + hauteurTexte + 24;
  int hauteur = std::max(h, hauteurMin);
  if (h > hauteurMax) {
    // Only the text area shrinks and scrolls; the choices keep their full height. With hauteurMax
    // 418, a text 500 high and choices 26 high, h is 550: the bar runs from 0 to 132, the text
    // area drops to 368 and the container widens by 15.
    const int barre = 15;
    ScrollBarPanel->setRange(0, h - hauteurMax);
    ScrollBarPanel->setValue(0);
    PanelTexteEtScrollBar->resize(largeur + barre, hauteurTexte - (h - hauteurMax));
    ScrollBarPanel->setGeometry(largeur, 0, barre, PanelTexteEtScrollBar->height());
    ScrollBarPanel->show();
    ConteneurPanel->resize(largeur + barre, hauteurMax);
    hauteur = hauteurMax;
  }
  ConteneurPanel->resize(ConteneurPanel->width(), hauteur);
  const int yChoix = enBas ? hauteur - PanelCheckBoxEtRadioBouton->height() : PanelTexteEtScrollBar->height();
  PanelCheckBoxEtRadioBouton->move(PanelCheckBoxEtRadioBouton->x(), yChoix);
  return ConteneurPanel;
}

QWidget* RetournerCheckBox(QWidget* controle, int tag) {
  if (!controle || !controle->parentWidget()) return nullptr;
  for (QObject* o : controle->parentWidget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // A property that was never set also converts to 0, so isValid keeps untagged siblings from
    // matching tag 0.
    if (w && w->property(kTag).isValid() && w->property(kTag).toInt() == tag) return w;
  }
  return nullptr;
}

// With a check box, coche counts only when restituer is true: it presets the box and receives the
// final tick if the answer is the accepting one, OK for a notice and Yes for a question. Another
// answer leaves the caller's value alone.
int DemanderAvecCaseACocher(const std::string& texte, const std::string& caseTexte, bool avecCase, bool restituer,
                            bool& coche, const std::string& titre, bool avertissement) {
  const TypeBoutonsMessage boutons = avertissement ? mdbOk : static_cast<TypeBoutonsMessage>(mdbYes | mdbNo);
  const TypeGenreMessage genre = avertissement ? GM_Information : GM_Confirmation;
  const int accepte = avertissement ? mrOk : mrYes;
  if (!avecCase) {
    // restituer overrides the user's setting, which is consulted only when it is false.
    const bool interactif = restituer || ConfirmationsDemandees();
    return OrzMessageDlg(interactif, texte, titre, genre, boutons, nullptr, 0, 0, 0, true);
  }
  auto fiche = std::make_unique<TConfirmation>();
  bool etat = restituer && coche;
  ElementsChoix elements;
  elements[0].Texte = caseTexte;
  elements[0].Coche = etat;
  elements[0].Evenement = [&etat](QAbstractButton* boite) { etat = boite->isChecked(); };
  QWidget* panneau = fiche->CreerPanelORZMessageAvecCheckBox(titre, texte, 418, 118, 418, false, false, 1, elements);
  // The panel already shows the title and text, so both are passed empty. fiche and etat live
  // until the function returns, as the handler's reference to etat requires.
  const int reponse = OrzMessageDlg(true, "", "", genre, boutons, panneau, 0, 0, 0, true);
  if (restituer && reponse == accepte) coche = etat;
  return reponse;
}

int DemanderConfirmation(const std::string& texte, const std::string& caseTexte, bool avecCase,
                         const std::string& titre) {
  bool coche = false;
  return DemanderAvecCaseACocher(texte, caseTexte, avecCase, false, coche, titre, false);
}

int DemanderConfirmationAvecCase(const std::string& texte, const std::string& caseTexte, const std::string& titre,
                                 bool& coche) {
  coche = false;
  return DemanderAvecCaseACocher(texte, caseTexte, true, true, coche, titre, false);
}

// Passing restituer as true makes the question without a box ignore ConfirmationsDemandees; the
// tick is dropped with the local variable.
int DemanderConfirmationImperative(const std::string& texte, const std::string& caseTexte, bool avecCase) {
  bool coche = false;
  return DemanderAvecCaseACocher(texte, caseTexte, avecCase, true, coche, "", false);
}

int InformerAvecCaseACocher(const std::string& texte, const std::string& caseTexte, bool avecCase, bool restituer,
                            bool& coche, const std::string& titre) {
  return DemanderAvecCaseACocher(texte, caseTexte, avecCase, restituer, coche, titre, true);
}

}  // namespace velcor::controls
