#pragma once
// `TFichePanelORZMessage`: a form used as a factory of a panel that shows a title, a text and a list
// of check boxes or radio buttons, embedded in the message box instead of its own title and text.
// The confirmation routines ask a question as a plain message or with one check box (typically a
// do-not-ask-again box) and hand back the answer and, when asked, the box's state.

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::controls {

struct TypeTexteEventCheckedPourCheckBox {
  std::string Texte;
  std::function<void(QAbstractButton* sender)> Evenement;  // may be empty
  bool Coche = false;
};
using ElementsChoix = std::array<TypeTexteEventCheckedPourCheckBox, 10>;

class TFichePanelORZMessage : public QWidget {
 public:
  TFichePanelORZMessage();

  QWidget* ConteneurPanel;
  QWidget* PanelTexteEtScrollBar;
  QScrollBar* ScrollBarPanel;
  QWidget* PanelTexte;
  QLabel* Titre;
  QLabel* TexteMessage;
  QWidget* PanelCheckBoxEtRadioBouton;
  std::array<QAbstractButton*, 10> CheckBox{};
  std::array<QAbstractButton*, 10> RadioBouton{};

  QWidget* CreerPanelORZMessageAvecCheckBox(const std::string& titre, const std::string& texte, int largeur,
                                            int hauteurMin, int hauteurMax, bool enBas, bool boutonsRadio, int nombre,
                                            const ElementsChoix& elements);
  void InitialiserListeDeBoiteACoche(int largeur, int nombre, QWidget* panel, const ElementsChoix& elements);
  void InitialiserListeDeRadioBouton(int largeur, int nombre, QWidget* panel, const ElementsChoix& elements);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void InitialiserListe(int largeur, int nombre, QWidget* panel, const ElementsChoix& elements, bool radio);
};

class TConfirmation : public TFichePanelORZMessage {};

// The first child of the control's parent whose tag is the number; none when absent.
QWidget* RetournerCheckBox(QWidget* controle, int tag);

// Whether the user asks for confirmations (a setting of the user configuration, set at start-up);
// empty, confirmations are asked.
inline TCrochet<bool()> ConfirmationsDemandees{"ConfirmationsDemandees", "shell/EcranPrincipal", true};

int DemanderAvecCaseACocher(const std::string& texte, const std::string& caseTexte, bool avecCase, bool restituer,
                            bool& coche, const std::string& titre, bool avertissement);
int DemanderConfirmation(const std::string& texte, const std::string& caseTexte, bool avecCase,
                         const std::string& titre);
// A Yes/No question with a check box under it, unticked at first; `coche` its state when the answer
// is Yes.
int DemanderConfirmationAvecCase(const std::string& texte, const std::string& caseTexte, const std::string& titre,
                                 bool& coche);
int DemanderConfirmationImperative(const std::string& texte, const std::string& caseTexte, bool avecCase);
int InformerAvecCaseACocher(const std::string& texte, const std::string& caseTexte, bool avecCase, bool restituer,
                            bool& coche, const std::string& titre);

}  // namespace velcor::controls
