/*
 * Checks a panel of stacked week-set editors with its preset, calendar, copy and validation
 * commands. The first tests call the rules behind the buttons on bare week sets, with no window.
 * The others build a panel in a window and drive it by mouse or by direct calls, then read back
 * the editors, the buttons and a journal filled by the panel's callbacks. In OdNormal a change
 * opens an editing state that lasts until it is validated or cancelled, whereas in OdEdition a
 * button press is only relayed. Editors are numbered from 1, and week sets are compared through
 * their text.
 */
#include "controls/ObjetDomaine.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Capture.h"
#include "LibellesBoutons.h"
#include "Souris.h"
#include "platform/ui/Systeme.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// Both ends belong to the set: (1, 4) reads back as "[1..4]".
D SemainesOD(int de, int a) {
  D d;
  d.Inclure(de, a);
  return d;
}
D ListeOD(std::initializer_list<int> l) {
  D d;
  for (int s : l) d.Inclure(s);
  return d;
}
// Consecutive weeks are written as a run and lone ones separately, as in "[1..3,14..26]", so a
// failed comparison shows the weeks themselves.
std::string TexteOD(const D& d) { return TMethodesDomaine::EnTexte(d); }

// A panel of `n` editors in a window of its own, starting Monday 1 September 2025.
struct Panneau {
  // The window owns the panel and destroys it; the pointer below is only a shortcut to it.
  QWidget fenetre;
  TObjetDomaine* p;
  std::vector<std::string> journal;
  explicit Panneau(int n = 3, TypeOptionDomaine option = OdNormal, TypeOrientationBoutons o = ObHaut) {
    fenetre.resize(1100, 60 * n + 60);
    p = new TObjetDomaine(&fenetre);
    p->SetOrientationBoutons(o);
    p->SetOptionDomaine(option);
    p->SetNombreDomaines(n);
    p->setGeometry(0, 0, 1100, 60 * n + 60);
    p->SetPremierJour("01/09/2025");
    p->SetLeftDomaines(120);
    // The callbacks hold this object's address, so it must stay where it was built for as long as
    // the panel can call them.
    p->SurPreModificationDomaine = [this](TObjetDomaine*, int e) { journal.push_back("pre" + std::to_string(e)); };
    p->SurPostModificationDomaine = [this](TObjetDomaine*, int e) { journal.push_back("post" + std::to_string(e)); };
    p->SurClickBoutonDomaine = [this](TObjetDomaine*, TypeBoutonDomaine b) {
      journal.push_back("bouton" + std::to_string(b));
    };
    fenetre.show();
  }
  TCustomDomaine* E(int n) { return p->GetDomaine(n); }
  // The point is in the coordinates of the editor's week strip, halfway across the week's cell.
  // The editor must exist, since its pointer is used unchecked.
  QPoint Cellule(int e, int n) {
    TCustomPanelDomaine* s = E(e)->BandeSemaines();
    return QPoint((s->RectCellule(n).Left + s->RectCellule(n).Right) / 2, 5);
  }
  // Press and release fall on the same point, so the strip sees a click on one week and no drag.
  void Cliquer(int e, int semaine) {
    TCustomPanelDomaine* s = E(e)->BandeSemaines();
    souris::Presser(s, Cellule(e, semaine));
    souris::Relacher(s, Cellule(e, semaine));
  }
};

}  // namespace

// A week stays when its distance from the first week of the set is a multiple of the period. From
// 5..12 with period 3, that leaves 5, 8 and 11. In {5, 6, 12} with period 2, week 12 is 7 away and
// goes, leaving 5 alone.
TEST(ObjetDomaineRegles, FrequenceGardeUneSemaineSurNDepuisLaPremiere) {
  struct Cas {
    D e;
    int periode;
    D attendu;
  } cas[] = {
      {SemainesOD(5, 12), 2, ListeOD({5, 7, 9, 11})},
      {SemainesOD(5, 12), 3, ListeOD({5, 8, 11})},
      {SemainesOD(5, 12), 4, ListeOD({5, 9})},
      {SemainesOD(5, 12), 1, SemainesOD(5, 12)},
      {ListeOD({5, 6, 12}), 2, ListeOD({5})},  // never adds a week the set does not hold
      {kDomaineVide, 2, kDomaineVide},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteOD(AppliquerFrequence(c.e, c.periode)), TexteOD(c.attendu)) << c.periode;
}

TEST(ObjetDomaineRegles, EffetDesBoutonsEtDeLeursCompagnons) {
  const D p2 = PresetParDefaut(BoutonP2);
  ASSERT_EQ(TexteOD(p2), "[14..26]");
  EXPECT_EQ(TexteOD(PresetParDefaut(BoutonT)), "[1..52]");
  EXPECT_TRUE(PresetParDefaut(BoutonR).EstVide());
  struct Cas {
    const char* nom;
    TypeOptionDomaine option;
    // The tag tells both the button and its action: the bare index applies the preset itself, 6
    // more adds it and 12 more removes it. BoutonP2 being 3, its tags are 3, 9 and 15.
    int tag;
    // In the OdDefinition cases the preset is empty: the result is worked out from the current
    // value and the button, not from preset weeks.
    D preset, valeur, editables, hachurees;
    bool agir;
    D attendu, hachureesApres;
    // True in the cases where a bare preset takes the place of the value in OdNormal; adding,
    // removing and the definition buttons leave it false.
    bool remplace;
  } cas[] = {
      {"plus P2", OdNormal, 6 + BoutonP2, p2, SemainesOD(1, 3), kDomaineComplet, {}, true,
       SemainesOD(1, 3) | p2, {}, false},
      {"moins P2", OdNormal, 12 + BoutonP2, p2, SemainesOD(10, 30), kDomaineComplet, {}, true,
       SemainesOD(10, 13) | SemainesOD(27, 30), {}, false},
      {"P2 seul remplace", OdNormal, BoutonP2, p2, SemainesOD(1, 3), kDomaineComplet, {}, true, p2, {}, true},
      {"plus P2 limite aux editables", OdNormal, 6 + BoutonP2, p2, {}, SemainesOD(1, 20), {}, true,
       SemainesOD(14, 20), {}, false},
      {"R vide", OdNormal, BoutonR, {}, SemainesOD(4, 8), kDomaineComplet, {}, true, {}, {}, true},
      {"sans changement", OdNormal, 6 + BoutonP2, p2, p2, kDomaineComplet, {}, false, p2, {}, false},
      // Same value but hatched weeks left: the press still acts, hatching only the rest.
      {"hachures", OdNormal, 6 + BoutonP2, p2, p2, kDomaineComplet, SemainesOD(20, 30), true, p2,
       SemainesOD(27, 30), false},
      {"definition 1 sur 2", OdDefinition, BoutonP2, {}, SemainesOD(5, 12), kDomaineComplet, {}, true,
       ListeOD({5, 7, 9, 11}), {}, false},
      {"definition tout", OdDefinition, BoutonT, {}, SemainesOD(5, 12), kDomaineComplet, {}, true,
       kDomaineComplet, {}, false},
      {"definition vide sans valeur", OdDefinition, BoutonP3, {}, {}, kDomaineComplet, {}, false, {}, {}, false},
  };
  // Removing 14..26 from 10..30 leaves 10..13 and 27..30. Adding 14..26 when only 1..20 can be
  // edited gives 14..20. Hatched weeks 20..30 lose those the preset covers, which leaves 27..30.
  for (const Cas& c : cas) {
    const EffetBouton r = EffetBoutonDomaine(c.option, c.tag, c.preset, c.valeur, c.editables, c.hachurees);
    EXPECT_EQ(r.Agir, c.agir) << c.nom;
    // When the press must do nothing, the other fields of the result are not looked at.
    if (!c.agir) continue;
    EXPECT_EQ(TexteOD(r.Valeur), TexteOD(c.attendu)) << c.nom;
    EXPECT_EQ(TexteOD(r.Hachurees), TexteOD(c.hachureesApres)) << c.nom;
    EXPECT_EQ(r.Remplace, c.remplace) << c.nom;
  }
}

TEST(ObjetDomaine, EmpileLesEditeursDuBasVersLeHautEtLesCalendriers) {
  Panneau t(3);
  t.p->SetLibelleDomaines({"Un", "Deux", "Trois"});
  ASSERT_EQ(t.p->NombreDomaines(), 3);
  // Editor 1 lies at the bottom, so its y is the largest, and it is the one that carries the month
  // information.
  EXPECT_GT(t.E(1)->y(), t.E(2)->y());
  EXPECT_GT(t.E(2)->y(), t.E(3)->y());
  EXPECT_TRUE(t.E(1)->InfosMois());
  EXPECT_FALSE(t.E(3)->InfosMois());
  EXPECT_EQ(t.E(3)->Libelle(), "Trois");
  EXPECT_EQ(t.p->GetDomaine(0), nullptr);
  EXPECT_EQ(t.p->GetDomaine(4), nullptr);

  std::vector<int> changes;
  t.p->SurChangeCalendrier = [&](TObjetDomaine*, int n) { changes.push_back(n); };
  t.p->SetNombreCalendriers(6);
  // Calendar indices count from 0, unlike editor numbers. Going from 6 calendars to 3 loses item
  // 5, and the selection returns to 0 rather than to the last one left; with no calendar it is -1.
  t.p->SetItemIndexCalendriers(5);
  t.p->SetNombreCalendriers(3);
  EXPECT_EQ(t.p->ItemIndexCalendriers(), 0);
  EXPECT_EQ(t.p->ListeCalendriers()->count(), 3);
  EXPECT_EQ(t.p->ListeCalendriers()->itemText(0), "1");
  t.p->SetNombreCalendriers(0);
  EXPECT_EQ(t.p->ItemIndexCalendriers(), -1);
  // Choosing an item runs the change handling even when it does not exist.
  t.p->SetItemIndexCalendriers(7);
  // Lowering the count moved the index twice without a call. The 5 comes from the first choice,
  // and the -1 from asking for item 7 in an empty list.
  EXPECT_EQ(changes, (std::vector<int>{5, -1}));
}

TEST(ObjetDomaine, BoutonsSelonLEditeurActifEtLOption) {
  Panneau t(2);
  // No editor is active yet, so no preset has anything to act on.
  for (int i = 0; i < kNombreBoutonsDomaine; ++i) EXPECT_FALSE(t.p->BoutonPreset(i)->isEnabled());
  t.E(1)->SetDomaineActif(kDomaineComplet);
  t.p->SetItemIndexDomaines(1);
  // The R preset is empty but can still be pressed, since it clears the value; its plus button,
  // with no week to add, stays disabled.
  EXPECT_TRUE(t.p->BoutonPreset(BoutonR)->isEnabled());
  EXPECT_FALSE(t.p->BoutonPlus(BoutonR)->isEnabled());
  EXPECT_EQ(t.p->BoutonPlus(BoutonR)->text(), "!");
  EXPECT_EQ(t.p->BoutonMoins(BoutonR)->text(), "!");
  EXPECT_TRUE(t.p->BoutonPlus(BoutonP2)->isEnabled());
  // Unlike R, a period button whose preset is empty is disabled along with its plus button.
  t.p->SetBoutonDomaine(BoutonP3, kDomaineVide);
  EXPECT_FALSE(t.p->BoutonPreset(BoutonP3)->isEnabled());
  EXPECT_FALSE(t.p->BoutonPlus(BoutonP3)->isEnabled());
  t.p->SetLibelleBouton(BoutonP2, "");
  EXPECT_EQ(t.p->BoutonPreset(BoutonP2)->text(), QString::fromLatin1("P\xE9riode 3"));
  t.p->SetLibelleBouton(BoutonP2, "Hiver");
  EXPECT_EQ(t.p->BoutonPreset(BoutonP2)->text(), "Hiver");
  t.p->SetOptionDomaine(OdDefinition);
  EXPECT_TRUE(t.p->BoutonPreset(BoutonP2)->text().isEmpty());
  EXPECT_TRUE(t.E(1)->LibelleEditable());

  // An editor without editable week cannot be selected, unless its number can be typed.
  t.E(2)->SetDomaineActif(kDomaineVide);
  t.E(2)->SetValeurModifiable(false);
  t.p->SetItemIndexDomaines(2);
  // A refused choice leaves the former editor active instead of clearing the selection.
  EXPECT_EQ(t.p->ItemIndexDomaines(), 1);
  t.E(2)->SetValeurModifiable(true);
  t.p->SetItemIndexDomaines(2);
  EXPECT_EQ(t.p->ItemIndexDomaines(), 2);
}

TEST(ObjetDomaine, LEtatDEditionDesactiveLesAutresFenetresJusquaValiderOuAnnuler) {
  Panneau t(2);
  // A second top-level window, there to show that editing locks the other windows but not the
  // panel's own.
  QWidget autre;
  autre.resize(100, 100);
  autre.show();
  t.E(1)->SetDomaine(SemainesOD(1, 4));
  // The first click on a week starts the editing state.
  t.Cliquer(1, 10);
  EXPECT_TRUE(t.p->EnEdition());
  EXPECT_EQ(t.p->EditeurActif(), t.E(1));
  EXPECT_FALSE(autre.isEnabled());
  EXPECT_TRUE(t.fenetre.isEnabled());
  EXPECT_TRUE(t.p->MinuterieClignotement()->isActive());
  EXPECT_EQ(t.p->MinuterieClignotement()->interval(), 300);
  EXPECT_TRUE(t.E(1)->Domaine().Contient(10));
  // The captions blink between green and yellow.
  t.p->Clignoter();
  const TColor premiere = t.p->CouleurValidation();
  t.p->Clignoter();
  EXPECT_NE(premiere, t.p->CouleurValidation());
  EXPECT_TRUE((premiere == clGreen || premiere == clYellow));
  // A second change keeps the copy of the first.
  t.Cliquer(1, 20);
  EXPECT_TRUE(t.E(1)->Domaine().Contient(20));
  QTest::mouseClick(t.p->BoutonAnnuler(), Qt::LeftButton);
  EXPECT_FALSE(t.p->EnEdition());
  // Cancel goes back to the value from before the first click, so weeks 10 and 20 both disappear.
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[1..4]");
  EXPECT_TRUE(autre.isEnabled());
  EXPECT_FALSE(t.p->MinuterieClignotement()->isActive());
  EXPECT_EQ(t.p->CouleurValidation(), clBlack);
  EXPECT_EQ(t.p->EditeurActif(), nullptr);

  // Validate keeps the value; a refusing SurClickValider leaves the state on.
  t.Cliquer(1, 30);
  bool accepte = false;
  // The answer is captured by reference: changing the variable below changes what the installed
  // handler returns.
  t.p->SurClickValider = [&](TObjetDomaine*) { return accepte; };
  QTest::mouseClick(t.p->BoutonValider(), Qt::LeftButton);
  EXPECT_TRUE(t.p->EnEdition());
  accepte = true;
  QTest::mouseClick(t.p->BoutonValider(), Qt::LeftButton);
  EXPECT_FALSE(t.p->EnEdition());
  EXPECT_TRUE(t.E(1)->Domaine().Contient(30));
  EXPECT_TRUE(autre.isEnabled());
  // Outside the editing state, Validate and Cancel do nothing.
  t.p->Annuler();
  // Cancelling after a validation must not bring back the copy taken when the editing began.
  EXPECT_TRUE(t.E(1)->Domaine().Contient(30));
}

TEST(ObjetDomaine, BoutonsDePeriodeSurLEditeurActif) {
  Panneau t(2, OdEdition, ObDroite);
  t.E(1)->SetDomaine(SemainesOD(1, 3));
  t.p->SetItemIndexDomaines(1);
  QTest::mouseClick(t.p->BoutonPlus(BoutonP2), Qt::LeftButton);
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[1..3,14..26]");
  EXPECT_FALSE(t.p->ValeurRemplaceeParBouton());
  // Outside OdNormal the press is relayed as an editor change, without an editing state.
  EXPECT_EQ(t.journal, (std::vector<std::string>{"pre1", "bouton3", "post1"}));
  EXPECT_FALSE(t.p->EnEdition());
  // Weeks 1..3 lie outside the preset, so taking it away gives back the starting value exactly.
  QTest::mouseClick(t.p->BoutonMoins(BoutonP2), Qt::LeftButton);
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[1..3]");
  QTest::mouseClick(t.p->BoutonPreset(BoutonP2), Qt::LeftButton);
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[14..26]");
  EXPECT_TRUE(t.p->ValeurRemplaceeParBouton());
  QTest::mouseClick(t.p->BoutonPreset(BoutonR), Qt::LeftButton);
  EXPECT_TRUE(t.E(1)->Domaine().EstVide());

  // Without an active editor a press does nothing.
  t.p->SetItemIndexDomaines(-1);
  t.journal.clear();
  t.p->CliquerBouton(BoutonP1);
  // Not even the button's own callback is called.
  EXPECT_TRUE(t.journal.empty());
}

TEST(ObjetDomaine, DefinitionAmincitLaSelection) {
  Panneau t(1, OdDefinition);
  t.E(1)->SetDomaine(SemainesOD(5, 12));
  t.p->SetItemIndexDomaines(1);
  t.p->CliquerBouton(BoutonP2);  // button 3: one week in two
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[5,7,9,11]");
}

TEST(ObjetDomaine, CopieSansEditeurActifGardeEtRestaureLEditeurUn) {
  Panneau t(2);
  t.p->SetAvecCopie(true);
  t.E(1)->SetDomaine(SemainesOD(1, 5));
  t.E(2)->SetDomaine(SemainesOD(30, 33));
  ASSERT_EQ(t.p->EditeurActif(), nullptr);
  t.p->Copier();
  EXPECT_TRUE(t.p->EnEdition());
  // With no active editor, editor 1 is the target and receives editor 2's value.
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[30..33]");
  EXPECT_EQ(t.p->EditeurActif(), nullptr);  // the active editor stays as it was
  t.p->Annuler();
  // The saved value is tied to the editor that was changed, not to the active one, so Cancel
  // restores editor 1 although none is active.
  EXPECT_EQ(TexteOD(t.E(1)->Domaine()), "[1..5]");
  // A copy of an equal value does nothing.
  t.E(1)->SetDomaine(SemainesOD(30, 33));
  t.p->Copier();
  // Editor 1 already equals editor 2, so there would be nothing to validate or cancel.
  EXPECT_FALSE(t.p->EnEdition());
}

TEST(ObjetDomaine, DispositionSelonLOrientationEtCapture) {
  Panneau haut(3, OdNormal, ObHaut);
  haut.p->SetLibelleDomaines({"Filtre", "P\xE9riode", "Ressource"});
  haut.E(1)->SetDomaine(SemainesOD(1, 40));
  haut.E(2)->SetDomaine(SemainesOD(5, 12));
  haut.E(3)->SetDomaine(ListeOD({3, 9, 27}));
  // Commands above: the editors below them.
  EXPECT_LT(haut.p->ZoneCommandes()->y(), haut.p->ZoneDomaines()->y());
  EXPECT_TRUE(haut.p->BoutonValider()->isVisibleTo(haut.p));
  Capturer(haut.fenetre, "objet_domaine_haut");

  Panneau droite(3, OdEdition, ObDroite);
  droite.p->SetAvecCopie(true);
  droite.p->SurClickInfoDomaine = [](TObjetDomaine*) {};
  // Lays the panel out again once the information handler is set, before the visibility of the
  // buttons is read.
  droite.p->Disposer();
  EXPECT_GT(droite.p->ZoneCommandes()->x(), droite.p->ZoneDomaines()->x());
  // OdEdition has no editing state to close here, so Validate is hidden; the copy and information
  // buttons show because copying was allowed and a handler was given.
  EXPECT_FALSE(droite.p->BoutonValider()->isVisibleTo(droite.p));
  EXPECT_TRUE(droite.p->BoutonCopie()->isVisibleTo(droite.p));
  EXPECT_TRUE(droite.p->BoutonInfo()->isVisibleTo(droite.p));
  EXPECT_FALSE(droite.p->BoutonPlus(BoutonR)->isVisibleTo(droite.p));
  Capturer(droite.fenetre, "objet_domaine_droite");
}

// The row of commands above the editors at the widths the program gives it: the proportional row
// where it holds every caption, else each part as wide as its caption; the panel's minimum width
// holds them all.
TEST(ObjetDomaine, LesLibellesDeLaLigneDeCommandesRestentEntiers) {
  for (const TypeOptionDomaine option : {OdNormal, OdEdition}) {
    Panneau p(1, option, ObHaut);
    p.p->SetNombreCalendriers(3);
    p.p->SetItemIndexDomaines(1);
    // Read once the calendars are in place and before any resizing; it is the bound from which no
    // caption may be cut.
    const int minimum = p.p->minimumSizeHint().width();
    for (const int largeur : {312, 481, minimum, 1100}) {
      p.p->setGeometry(0, 0, largeur, 70);
      // Lets pending layout and resize events run before the captions are measured.
      QApplication::processEvents();
      int vus = 0;
      const std::vector<std::string> coupes = libelles::Coupes(p.p, vus);
      // The six presets (Cancel and Validate have no caption without the dictionary).
      EXPECT_EQ(vus, 6) << largeur;
      // Below the minimum, captions may be cut, but all six must still be found. The message's
      // call to front() is evaluated only on failure, when the list holds at least one caption.
      if (largeur >= minimum) {
        EXPECT_TRUE(coupes.empty()) << largeur << " " << option << ": " << coupes.front();
      }
    }
    // Wide enough, the proportional row: each preset (w - 60) / 6 of its six twelfths.
    p.p->setGeometry(0, 0, 1100, 70);
    if (option == OdNormal) {
      // Integer division counts: 1098 / 12 is 91, six of these make 546, less 60 is 486, so each
      // preset is 81 pixels wide.
      for (int i = 0; i < kNombreBoutonsDomaine; ++i) EXPECT_EQ(p.p->BoutonPreset(i)->width(), (6 * (1098 / 12) - 60) / 6);
    }
    // A longer caption asks for more of the row.
    p.p->SetLibelleBouton(2, "Premier trimestre complet");
    // The minimum follows the captions in use, so a caller that fixed its width from the earlier
    // value must ask again after changing one.
    EXPECT_GT(p.p->minimumSizeHint().width(), minimum);
  }
}
