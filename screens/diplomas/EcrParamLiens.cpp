/*
 * Shows a modal window with two independent choices: whether the links of the selected class take
 * the students into account, and whether those with the other diplomas do. The class is found
 * once, in the constructor, from the selected relations. A button and its picture call the same
 * handler, which stores a choice only if it is allowed and differs from the present one, then
 * refreshes the displays. RafraichirBoutons sets the marks from the stored values, so these and
 * not the clicks decide what is shown.
 */
#include "screens/diplomas/EcrParamLiens.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/LiensDiplome.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

QString QParam(const std::string& t) { return platform::VersQString(t); }
bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// Takes the first selected relation and reads the resource at its Premiere end, with the shared
// table's position saved and put back. The result is 0 when nothing is selected, when the record
// is not found, or when that resource is not a class.
uint32_t ClasseDeLaSelection() {
  const std::vector<uint32_t> relations = RelationsSelectionneesClasses();
  if (relations.empty() || TableRelationsRessources == nullptr) return 0;
  SauverPositionRelationsRessources();
  uint32_t classe = 0;
  if (XiAllerA(TableRelationsRessources, relations.front())) classe = TableRelationsRessources->Premiere;
  RestaurerPositionRelationsRessources();
  return GenreDeLaRessource(classe) == kGenreClasse ? classe : 0;
}

// The list and the links display show the choice's effects.
void RafraichirApresChoix() {
  shell::RafraichirAffichageCourant(true, true, true, false);
  RafraichirLiens();
}

}  // namespace

TFicheParamLiens::TFicheParamLiens(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheParamLiens"));
  setWindowTitle(QParam(TraduireCle("EcrParamLiensParametresDesLiens")));
  auto* grille = new QGridLayout(this);
  const auto label = [this](const char* nom) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nom));
    l->setWordWrap(true);
    return l;
  };
  // The eight leading blanks of a caption leave room for its picture.
  const auto bouton = [this](const char* nom, const char* cle, int tag) {
    auto* b = new QRadioButton(QParam("        " + TraduireCle(cle)), this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setProperty("Tag", tag);
    // Enabled according to the access mode at construction; the pair that concerns the class is
    // restricted further below, once the class is known.
    b->setEnabled(!Consultation());
    return b;
  };
  const auto image = [this](const char* nom, const char* fichier) {
    auto* i = new QToolButton(this);
    i->setObjectName(QString::fromLatin1(nom));
    i->setAutoRaise(true);
    platform::ImageOuTexteBouton(*i, fichier, QStringLiteral("?"));
    return i;
  };
  LabelDefinirLiens = label("LabelDefinirLiens");
  LabelDefinirLiens->setText(QParam(TraduireCle("EcrAffLiensDefinirLesLiens")));
  LabelLiensSelonEleves = label("LabelLiensSelonEleves");
  RBPrendreEnCompteEleves = bouton("RBPrendreEnCompteEleves", "EcrAffLiensEnPrenantEnCompte", 1);
  RBNePasPrendreEnCompteEleves = bouton("RBNePasPrendreEnCompteEleves", "EcrAffLiensSansPrendreEnCompte", 2);
  LabelDefinirLiens2 = label("LabelDefinirLiens2");
  LabelDefinirLiens2->setText(QParam(TraduireCle("EcrAffLiensDefinirLesLiens")));
  LabelLiensSelonAutresClasses = label("LabelLiensSelonAutresClasses");
  RBPrendreEnCompteEleves2 = bouton("RBPrendreEnCompteEleves2", "EcrAffLiensEnPrenantEnCompte2", 1);
  RBNePasPrendreEnCompteEleves2 = bouton("RBNePasPrendreEnCompteEleves2", "EcrAffLiensSansPrendreEnCompte", 2);
  Image1 = image("Image1", "ETUDIANT");
  Image2 = image("Image2", "PETITEMAIN");
  Image3 = image("Image3", "ETUDIANT");
  Image4 = image("Image4", "PETITEMAIN");
  BtnFermer = new QPushButton(QParam(TraduireCle("SupConstFermer")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  // Radio buttons with the same parent exclude one another by default, and all four belong to this
  // window. The two groups separate the pairs: without them, a choice in the second pair would
  // clear the mark of the first.
  auto* groupe1 = new QButtonGroup(this);
  groupe1->addButton(RBPrendreEnCompteEleves);
  groupe1->addButton(RBNePasPrendreEnCompteEleves);
  auto* groupe2 = new QButtonGroup(this);
  groupe2->addButton(RBPrendreEnCompteEleves2);
  groupe2->addButton(RBNePasPrendreEnCompteEleves2);

  grille->addWidget(LabelDefinirLiens, 0, 0, 1, 2);
  grille->addWidget(LabelLiensSelonEleves, 1, 0, 1, 2);
  grille->addWidget(Image1, 2, 0);
  grille->addWidget(RBPrendreEnCompteEleves, 2, 1);
  grille->addWidget(Image2, 3, 0);
  grille->addWidget(RBNePasPrendreEnCompteEleves, 3, 1);
  grille->addWidget(LabelDefinirLiens2, 4, 0, 1, 2);
  grille->addWidget(LabelLiensSelonAutresClasses, 5, 0, 1, 2);
  grille->addWidget(Image3, 6, 0);
  grille->addWidget(RBPrendreEnCompteEleves2, 6, 1);
  grille->addWidget(Image4, 7, 0);
  grille->addWidget(RBNePasPrendreEnCompteEleves2, 7, 1);
  grille->addWidget(BtnFermer, 8, 1, Qt::AlignRight);

  // Kept for the life of the window: the handlers act on this class even if the selection changes
  // meanwhile. With 0, the label below stays empty.
  Classe = ClasseDeLaSelection();
  if (Classe != 0)
    LabelLiensSelonEleves->setText(QParam(TraduireCle("EcrAffLiensGererLiensDiplome") + " " + NomRessource(Classe)));
  LabelLiensSelonAutresClasses->setText(QParam(TraduireCle("EcrAffLiensGererLiensAutresClasses")));
  // Without a class the class's own choice has nothing to act on. Each picture chooses as its
  // button does, so it is enabled with it: in consultation none of them is.
  for (QRadioButton* b : {RBPrendreEnCompteEleves, RBNePasPrendreEnCompteEleves})
    if (Classe == 0) b->setEnabled(false);
  Image1->setEnabled(RBPrendreEnCompteEleves->isEnabled());
  Image2->setEnabled(RBNePasPrendreEnCompteEleves->isEnabled());
  Image3->setEnabled(RBPrendreEnCompteEleves2->isEnabled());
  Image4->setEnabled(RBNePasPrendreEnCompteEleves2->isEnabled());
  RafraichirBoutons();

  // clicked is not emitted by setChecked, so RafraichirBoutons can move the marks without calling
  // these handlers again.
  connect(RBPrendreEnCompteEleves, &QRadioButton::clicked, this, [this] { RBPrendreEnCompteElevesClick(true); });
  connect(RBNePasPrendreEnCompteEleves, &QRadioButton::clicked, this, [this] { RBPrendreEnCompteElevesClick(false); });
  connect(RBPrendreEnCompteEleves2, &QRadioButton::clicked, this, [this] { RBPrendreEnCompteEleves2Click(true); });
  connect(RBNePasPrendreEnCompteEleves2, &QRadioButton::clicked, this, [this] { RBPrendreEnCompteEleves2Click(false); });
  // A picture chooses as its button does.
  connect(Image1, &QToolButton::clicked, this, [this] { RBPrendreEnCompteElevesClick(true); });
  connect(Image2, &QToolButton::clicked, this, [this] { RBPrendreEnCompteElevesClick(false); });
  connect(Image3, &QToolButton::clicked, this, [this] { RBPrendreEnCompteEleves2Click(true); });
  connect(Image4, &QToolButton::clicked, this, [this] { RBPrendreEnCompteEleves2Click(false); });
  // Each choice is stored at the click, so closing has nothing to confirm and mrCancel undoes
  // nothing.
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
}

// Without a class the first pair is left as it is, with no mark at the opening; the second pair is
// always set.
void TFicheParamLiens::RafraichirBoutons() {
  if (Classe != 0) {
    const bool selon = LiensSelonElevesDeLaClasse(Classe);
    (selon ? RBPrendreEnCompteEleves : RBNePasPrendreEnCompteEleves)->setChecked(true);
  }
  (LiensAutresDiplomesSelonEleves() ? RBPrendreEnCompteEleves2 : RBNePasPrendreEnCompteEleves2)->setChecked(true);
}

// By the time a radio button's handler runs, Qt has already moved the mark, so even a refused
// choice goes through RafraichirBoutons to show the stored value. If the stored value is true, a
// click for true writes nothing and refreshes no display; a click for false stores it and
// refreshes both.
void TFicheParamLiens::RBPrendreEnCompteElevesClick(bool selonEleves) {
  if (Consultation() || Classe == 0 || LiensSelonElevesDeLaClasse(Classe) == selonEleves) {
    RafraichirBoutons();
    return;
  }
  ChoisirLiensSelonElevesClasse(Classe, selonEleves);
  // Needed for the pictures too: a click on one does not check its radio button, so the mark moves
  // only here, after the new value is stored.
  RafraichirBoutons();
  RafraichirApresChoix();
}

// Follows the same steps as the class's handler but does not test the class: this choice remains
// available when no class was found.
void TFicheParamLiens::RBPrendreEnCompteEleves2Click(bool selonEleves) {
  if (Consultation() || LiensAutresDiplomesSelonEleves() == selonEleves) {
    RafraichirBoutons();
    return;
  }
  ChoisirLiensAutresDiplomesSelonEleves(selonEleves);
  RafraichirBoutons();
  RafraichirApresChoix();
}

}  // namespace velcor::ecrans
