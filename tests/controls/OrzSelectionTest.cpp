// The two-list chooser: moves between the lists, refusals, order of the chosen elements, buttons.
#include <QApplication>
#include <algorithm>
#include <QPainter>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/OrzSelection.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Touches.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// Only the first Nombre entries are copied, so whatever lies past them in the array never reaches
// a comparison. A Nombre of 0 gives an empty vector.
std::vector<std::uint32_t> Valeurs(const EnsembleCardinaux& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }
// Selection ranks start at 1. The results are grid rows, and with the one heading row at 0, the
// element at index i of a set stands on row i + 1.
std::vector<int> Selection(const TOrzCustomList* l) {
  std::vector<int> v;
  for (int n = 1; n <= l->NombreSelectionnes(); ++n) v.push_back(l->LigneSelectionnee(n));
  return v;
}

// The window owns the panel as its Qt parent and frees it when the fixture goes, so s must not be
// deleted.
struct Choix {
  QWidget fenetre;
  TOrzSelection* s;
  Choix() {
    fenetre.resize(420, 240);
    s = new TOrzSelection(&fenetre);
    s->setGeometry(0, 0, 400, 220);
    // The values come unsorted and 10 comes twice, which lets one comparison show both the sorting
    // and the dropped duplicate.
    for (std::uint32_t e : {30u, 10u, 20u, 10u, 40u}) s->AjouterElement(e, false);
    // Each list paints its rows from its set, through the panel's row events of that list.
    struct Evenements {
      TOrzStringList* liste;
      EnsembleCardinaux* ensemble;
      TOrzSelection::TRequeteListe *premier, *avancer;
    };
    for (auto [liste, ensemble, premier, avancer] :
         {Evenements{s->ListeOrigine, &s->Origine, &s->SurAccederAuPremierOrigine, &s->SurAvancerOrigine},
          Evenements{s->ListeDestination, &s->Destination, &s->SurAccederAuPremierDestination,
                     &s->SurAvancerDestination}}) {
      // The three handlers below share this index after the constructor has returned, so it lives
      // on the heap. Each list has its own.
      auto* curseur = new int(0);
      TOrzSelection* panneau = s;
      *premier = [curseur, panneau, liste](TOrzSelection* emetteur, TListCoord c) {
        // The handler turns a grid row into a 0-based index in the set: with one fixed row, row 3
        // gives 2, the third element.
        EXPECT_EQ(emetteur, panneau);
        *curseur = c.Y - liste->FixedRows();
        return true;
      };
      *avancer = [curseur](TOrzSelection*, TListCoord) {
        // Nothing stops the index at the end of the set; the drawing handler copes with an index
        // past the last element.
        ++*curseur;
        return true;
      };
      // The row argument only tells heading from data. The element comes from *curseur, so the row
      // events must have placed it before a data cell is drawn.
      liste->OnDrawCell = [curseur, ensemble](TOrzCustomList* l, int, int row, TRect& r, TListOrzDrawState) {
        const QString texte = row < l->FixedRows()      ? QStringLiteral("Salles")
                              : *curseur < ensemble->Nombre ? QStringLiteral("Salle %1").arg(ensemble->Valeurs[*curseur])
                                                            : QString();
        l->Canvas()->drawText(VersQRect(r).adjusted(3, 0, 0, 0), Qt::AlignVCenter, texte);
      };
      // The index is freed with its list, once that list can no longer paint through it.
      QObject::connect(liste, &QObject::destroyed, [curseur] { delete curseur; });
    }
    fenetre.show();
  }
};

}  // namespace

TEST(TOrzSelection, ElementsMoveBetweenTheListsAndRefusedOnesStaySelected) {
  Choix c;
  TOrzSelection& s = *c.s;
  EXPECT_EQ(Valeurs(s.Origine), (std::vector<std::uint32_t>{10, 20, 30, 40}));  // sorted, once
  s.AjouterElement(99, true);
  s.AjouterElement(99, true);
  EXPECT_EQ(Valeurs(s.Destination), (std::vector<std::uint32_t>{99, 99}));  // appended twice
  // Both copies of 99 go back, but the origin keeps one of each value, so a single 99 lands at
  // index 4, on row 5.
  s.Aucun();
  EXPECT_EQ(Valeurs(s.Destination), std::vector<std::uint32_t>{});
  EXPECT_EQ(Valeurs(s.Origine), (std::vector<std::uint32_t>{10, 20, 30, 40, 99}));
  EXPECT_EQ(Selection(s.ListeOrigine), std::vector<int>{5});  // what came back is selected
  // Without this 99 would still be selected and would leave again with the rows chosen below.
  s.ListeOrigine->ViderSelection();

  s.SurRequetePassage = [](TOrzSelection*, std::uint32_t e) { return e != 20; };
  std::vector<std::uint32_t> passes;
  s.SurPassageVersDestination = [&](TOrzSelection*, const EnsembleCardinaux& p) { passes = Valeurs(p); };
  // The rows are picked out of order, yet 30 arrives before 40: the transfer does not follow the
  // order of selection.
  for (int ligne : {4, 2, 3}) s.ListeOrigine->SelectionnerLigne(ligne);  // 40, 20, 30
  s.MettreAJourBoutons();
  EXPECT_TRUE(s.BtnAjouter->isEnabled());
  s.Ajouter();
  EXPECT_EQ(passes, (std::vector<std::uint32_t>{30, 40}));
  EXPECT_EQ(Valeurs(s.Destination), (std::vector<std::uint32_t>{30, 40}));
  EXPECT_EQ(Valeurs(s.Origine), (std::vector<std::uint32_t>{10, 20, 99}));
  EXPECT_EQ(Selection(s.ListeOrigine), std::vector<int>{2});  // 20 stays selected
  EXPECT_EQ(Selection(s.ListeDestination), (std::vector<int>{1, 2}));
  Capturer(c.fenetre, "selection");

  // A refused transfer moves nothing.
  s.SurRequeteTransfert = [](TOrzSelection*, int, int) { return false; };
  // 10 and 99 pass the element check set above, so it is the refused transfer that keeps them out.
  s.Tous();
  EXPECT_EQ(Valeurs(s.Destination), (std::vector<std::uint32_t>{30, 40}));
}

TEST(TOrzSelection, RemoveForbiddenAndTheOrderOfTheChosen) {
  Choix c;
  TOrzSelection& s = *c.s;
  s.Tous();
  EXPECT_EQ(Valeurs(s.Destination), (std::vector<std::uint32_t>{10, 20, 30, 40}));
  std::vector<std::uint32_t> haut;
  s.OnClicUp = [&](TOrzSelection*, std::uint32_t a, std::uint32_t b) { haut = {a, b}; };
  // Emptied first, so that row 3 is the only selected row whatever Tous left selected.
  s.ListeDestination->ViderSelection();
  s.ListeDestination->SelectionnerLigne(3);
  s.MettreAJourBoutons();
  EXPECT_TRUE(s.BtnHaut->isEnabled());
  s.Monter();
  // 30 trades places with 20, the event names the moved element first, and the selection follows
  // 30 from row 3 to row 2.
  EXPECT_EQ(Valeurs(s.Destination), (std::vector<std::uint32_t>{10, 30, 20, 40}));
  EXPECT_EQ(haut, (std::vector<std::uint32_t>{30, 20}));
  EXPECT_EQ(Selection(s.ListeDestination), std::vector<int>{2});
  s.ListeDestination->ViderSelection();
  s.ListeDestination->SelectionnerLigne(4);
  s.MettreAJourBoutons();
  EXPECT_FALSE(s.BtnBas->isEnabled());  // the last row cannot go down
  EXPECT_TRUE(s.BtnHaut->isEnabled());

  // Row 4 is still selected, so a disabled remove button can only come from this flag.
  s.BtnEnleverAutorise = false;
  s.MettreAJourBoutons();
  EXPECT_FALSE(s.BtnEnlever->isEnabled());
  EXPECT_FALSE(s.BtnAucun->isEnabled());
  s.ListeDestination->OnDblClick(s.ListeDestination);  // a double click moves nothing back
  EXPECT_EQ(Valeurs(s.Destination).size(), 4u);
  EXPECT_FALSE(EstFenetreAuPremierPlan(&c.fenetre));
}

TEST(TOrzSelection, ListRowEventsComeWithThePanelAsSender) {
  Choix c;
  TOrzSelection& s = *c.s;
  // Handlers log "?" when the sender is not the panel, and the last check looks for that mark.
  std::vector<std::string> vus;
  s.SurSuppressionDestination = [&](TOrzSelection* e) { vus.push_back(e == &s ? "suppression destination" : "?"); };
  s.SurSuppressionOrigine = [&](TOrzSelection*) { vus.push_back("suppression origine"); };
  s.SurAccederInfoFantomeOrigine = [&](TOrzSelection* e, int, int row) {
    return e == &s ? "ligne " + std::to_string(row) : std::string("?");
  };
  s.SurSauverOrigine = [&](TOrzSelection* e) { vus.push_back(e == &s ? "sauver origine" : "?"); };
  s.ListeDestination->SetOrzOptions(s.ListeDestination->OrzOptions() | AvecSuppression);
  s.Tous();
  s.ListeDestination->ViderSelection();
  s.ListeDestination->SelectionnerLigne(1);
  s.ListeDestination->ToucheEnfoncee(VK_DELETE, 0);
  EXPECT_EQ(s.ListeOrigine->SurAccederInfoFantome(s.ListeOrigine, 0, 3), "ligne 3");
  EXPECT_EQ(s.ListeDestination->SurAccederInfoFantome(s.ListeDestination, 0, 3), "");
  // The whole log is compared, so this must come before the painting below adds its own entry.
  EXPECT_EQ(vus, std::vector<std::string>{"suppression destination"});
  // Tous emptied the origin list; this gives it a data row to paint.
  s.AjouterElement(50, false);
  s.ListeOrigine->grab();  // a painting pass of the origin list saves the owner's cursor
  EXPECT_NE(std::find(vus.begin(), vus.end(), "sauver origine"), vus.end());
  EXPECT_EQ(std::find(vus.begin(), vus.end(), "?"), vus.end());
}

TEST(TOrzSelection, CaptionsAndButtonsShown) {
  Choix c;
  TOrzSelection& s = *c.s;
  EXPECT_EQ(s.BtnAjouterCaption(), ">>");
  s.SetBtnAjouterCaption("Ajouter");
  EXPECT_EQ(s.BtnAjouter->text(), QStringLiteral("Ajouter"));
  s.SetBtnTousVisible(false);
  EXPECT_FALSE(s.BtnTousVisible());
  EXPECT_TRUE(s.BtnAucunVisible());
  s.SetPanelUpDownVisible(false);
  // The fixture has already shown the window, so false means the panel itself is hidden and not
  // merely waiting for its parent.
  EXPECT_FALSE(s.PanelUpDown->isVisible());
}
