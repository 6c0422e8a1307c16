/*
 * Lays out the strip and runs routines under it. The three ExecuterAvecPatience functions only
 * call their hooks; InstallerPatience2 fills these with lambdas that build a window for the call
 * and pass it, with the routine, to ExecuterSous. The variants with an argument wrap their routine
 * in a lambda without one, so the three share that single path.
 */
#include "controls/Patienc2.h"

#include "controls/ImagesAttente.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Alignement.h"

namespace velcor::controls {

using namespace platform;

TPatience2::TPatience2(int largeur, int largeurTexte, const std::string& texte) {
  setObjectName(QStringLiteral("Patience2"));
  resize(largeur, 49);
  Panel = new TOrzPanel(this);
  Panel->SetColor(clBlue);
  Panel->SetBevelInner(bvLowered);
  FixerAlignement(Panel, TAlign::alClient);
  // Aligned here, before the children are placed, because the text's top below and the figure of
  // TPatienceCompteur are worked out from the panel's height.
  AlignerControles(this, rect());
  Image1 = new QLabel(Panel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(3, 8, 38, 32);
  Image1->setPixmap(QPixmap::fromImage(ImagePatience2()));
  Texte = new QLabel(Panel);
  Texte->setObjectName(QStringLiteral("Texte"));
  Texte->setTextFormat(Qt::PlainText);
  Texte->setWordWrap(true);
  Texte->setAlignment(Qt::AlignCenter);
  Police police;
  police.Nom = "Arial";
  police.Hauteur = 13;
  police.Gras = true;
  Texte->setFont(police.VersQFont());
  QPalette p = Texte->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  Texte->setPalette(p);
  Texte->setText(VersQString(texte));
  // The measure depends on the word wrap, font and text set above. In a panel 49 high, a text 29
  // high starts at (49 - 29) / 2 = 10; one as high as the panel or higher starts at 0.
  const int hauteur = Texte->heightForWidth(largeurTexte);
  const int haut = hauteur < Panel->height() ? (Panel->height() - hauteur) / 2 : 0;
  Texte->setGeometry(48, haut, largeurTexte, hauteur);
}

TPatience2* TPatience2::CreerAvecMessage(QWidget* /*owner*/, const std::string& texte) {
  return new TPatience2(218, 160, texte);
}

void InstallerPatience2() {
  ExecuterAvecPatienceProc = [](const std::string& t, const std::function<void()>& r) {
    ExecuterSous(std::unique_ptr<TFicheAttente>(TPatience2::CreerAvecMessage(nullptr, t)), r);
  };
  ExecuterAvecPatienceDonneeProc = [](const std::string& t, const std::function<void(void*)>& r, void* d) {
    // The inner lambda holds r and d by reference, so it is valid only until this call returns.
    ExecuterSous(std::unique_ptr<TFicheAttente>(TPatience2::CreerAvecMessage(nullptr, t)), [&] { r(d); });
  };
  ExecuterAvecPatienceMethodeProc = [](const std::string& t, int a, const std::function<void(int)>& m) {
    ExecuterSous(std::unique_ptr<TFicheAttente>(TPatience2::CreerAvecMessage(nullptr, t)), [&] { m(a); });
  };
}

void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& routine) {
  ExecuterAvecPatienceProc(texte, routine);
}

void ExecuterAvecPatienceDonnee(const std::string& texte, const std::function<void(void*)>& routine, void* donnee) {
  ExecuterAvecPatienceDonneeProc(texte, routine, donnee);
}

void ExecuterAvecPatienceMethode(const std::string& texte, int argument, const std::function<void(int)>& methode) {
  ExecuterAvecPatienceMethodeProc(texte, argument, methode);
}

}  // namespace velcor::controls
