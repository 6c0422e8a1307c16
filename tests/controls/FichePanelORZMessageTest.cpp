/*
 * Drives message boxes and the panel they are built on. The first two tests call functions that
 * block in a modal loop, so the answer is queued beforehand and clicks a button from inside that
 * loop. The last test builds panels directly and measures their layout, with and without a scroll
 * bar.
 */
#include "controls/FichePanelORZMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/VclDialogue.h"

using namespace velcor::controls;

namespace {

// Answers the next message box from inside its modal loop.
void Repondre(const std::function<void(TOrzMessageForm&)>& action) {
  // Must be called before the function that opens the box: the timer fires once the modal loop
  // runs. The action is copied into the timer because this function has returned by then.
  QTimer::singleShot(0, [action] {
    auto* f = dynamic_cast<TOrzMessageForm*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    action(*f);
  });
}

}  // namespace

TEST(FichePanelORZMessage, WithoutTheUsersSettingAConfirmationAnswersYesUnseenButTheImperativeOneAsks) {
  ConfirmationsDemandees = [] { return false; };
  EXPECT_EQ(DemanderConfirmation("Supprimer ?", "", false, "Cours"), mrYes);
  bool coche = false;
  EXPECT_EQ(InformerAvecCaseACocher("Fait.", "", false, false, coche, ""), mrOk);
  EXPECT_EQ(FileMessages().Nombre(), 0u);
  // The answer alone would not prove that the box was shown, so the flag records that the action
  // ran.
  bool vu = false;
  Repondre([&](TOrzMessageForm& f) {
    vu = true;
    f.BoutonMDBNo->Click();
  });
  EXPECT_EQ(DemanderConfirmationImperative("Vraiment ?", "", false), mrNo);
  EXPECT_TRUE(vu);
  // The hook is global and would silence the confirmations of later tests if it stayed set.
  ConfirmationsDemandees = nullptr;
}

TEST(FichePanelORZMessage, TheBoxStateComesBackOnlyWhenAskedAndAccepted) {
  bool coche = false;
  Repondre([](TOrzMessageForm& f) {
    auto* boite = f.findChild<QCheckBox*>();
    ASSERT_NE(boite, nullptr);
    boite->click();
    f.BoutonMDBYes->Click();
  });
  EXPECT_EQ(DemanderAvecCaseACocher("Placer ?", "Ne plus demander", true, true, coche, "", false), mrYes);
  EXPECT_TRUE(coche);
  Repondre([](TOrzMessageForm& f) {
    auto* boite = f.findChild<QCheckBox*>();
    EXPECT_TRUE(boite->isChecked());  // restored from the caller's state
    // The box is unticked before No is clicked, so a state copied back regardless of the answer
    // would turn coche to false.
    boite->click();
    f.BoutonMDBNo->Click();
  });
  EXPECT_EQ(DemanderAvecCaseACocher("Placer ?", "Ne plus demander", true, true, coche, "", false), mrNo);
  EXPECT_TRUE(coche);  // not accepted: unchanged
}

TEST(FichePanelORZMessage, ChoicesAndTheScrollBarWhenTooTall) {
  TFichePanelORZMessage fiche;
  ElementsChoix elements;
  int clics = 0;
  for (int k = 0; k < 3; ++k) elements[static_cast<std::size_t>(k)].Texte = "Choix " + std::to_string(k + 1);
  elements[1].Coche = true;
  elements[2].Evenement = [&](QAbstractButton*) { ++clics; };
  QWidget* conteneur = fiche.CreerPanelORZMessageAvecCheckBox("Titre", "Texte", 418, 118, 418, false, false, 3, elements);
  EXPECT_EQ(conteneur->width(), 418);
  EXPECT_EQ(conteneur->height(), fiche.PanelCheckBoxEtRadioBouton->height() + fiche.PanelTexte->height() + 24);
  EXPECT_TRUE(fiche.ScrollBarPanel->isHidden());
  EXPECT_EQ(fiche.PanelCheckBoxEtRadioBouton->x(), 30);
  EXPECT_EQ(fiche.PanelCheckBoxEtRadioBouton->y(), fiche.PanelTexteEtScrollBar->height());
  EXPECT_TRUE(fiche.CheckBox[1]->isChecked());
  EXPECT_EQ(RetournerCheckBox(fiche.CheckBox[0], 3), fiche.CheckBox[2]);
  // Positions count from 1, and one beyond the three boxes gives null.
  EXPECT_EQ(RetournerCheckBox(fiche.CheckBox[0], 9), nullptr);
  // A click on the third label clicks the third box.
  QLabel* libelle = nullptr;
  for (QObject* o : fiche.PanelCheckBoxEtRadioBouton->children())
    if (auto* l = qobject_cast<QLabel*>(o); l && l->text() == QStringLiteral("Choix 3")) libelle = l;
  ASSERT_NE(libelle, nullptr);
  // A release alone is enough for the label to pass the click on to its box.
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(libelle, &clic);
  EXPECT_TRUE(fiche.CheckBox[2]->isChecked());
  EXPECT_EQ(clics, 1);

  TFichePanelORZMessage petite;
  // The content is smaller than the minimum height, so the panel is held at 118.
  EXPECT_EQ(petite.CreerPanelORZMessageAvecCheckBox("", "", 418, 118, 418, false, false, 1, elements)->height(), 118);
  EXPECT_EQ(petite.PanelTexte->height(), 0);  // no title and no text

  TFichePanelORZMessage grande;
  std::string long_;
  for (int i = 0; i < 80; ++i) long_ += "Une longue ligne de texte num\xE9ro " + std::to_string(i) + ". ";
  QWidget* c = grande.CreerPanelORZMessageAvecCheckBox("Titre", long_, 418, 118, 418, true, false, 1, elements);
  EXPECT_EQ(c->height(), 418);  // stays at the maximum height
  EXPECT_FALSE(grande.ScrollBarPanel->isHidden());
  // The scroll bar's 15 pixels are added to the width, so the text keeps its full 418.
  EXPECT_EQ(c->width(), 418 + 15);
  EXPECT_EQ(grande.PanelCheckBoxEtRadioBouton->y() + grande.PanelCheckBoxEtRadioBouton->height(), 418);  // at the bottom
  grande.ScrollBarPanel->setValue(20);
  // Scrolling slides the text up inside its frame; the choices stay fixed at the bottom.
  EXPECT_EQ(grande.PanelTexte->y(), -20);
}
