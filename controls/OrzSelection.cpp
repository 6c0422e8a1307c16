/*
 * Lets the user move elements between an origin list and a destination list and reorder the
 * destination. The data live in the sets Origine and Destination; the lists hold rows and
 * selections, and row n stands for the value at index n - 1, below a fixed heading row 0. Buttons
 * and double clicks lead to Passer for transfers or Echanger for reordering. Both end in
 * MettreAJourBoutons, which also brings row counts back in line with the sets, so any new code
 * that changes a set should finish there too.
 */
#include "controls/OrzSelection.h"

#include <QResizeEvent>

#include "controls/Ressources.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Alignement.h"

namespace velcor::controls {

using namespace platform;

namespace {

TOrzPanel* SousPanneau(QWidget* parent, TAlign alignement, int largeur) {
  auto* p = new TOrzPanel(parent);
  // Without bevels or border, the child zone is the full panel.
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetBorderStyle(bsNone);
  p->resize(largeur, p->height());
  FixerAlignement(p, alignement);
  return p;
}

TOrzStringList* Liste(QWidget* parent) {
  auto* l = new TOrzStringList(parent);
  l->SetDefaultRowHeight(16);
  l->SetColCount(1);
  l->SetFixedCols(0);
  // This fixed row is why elements start at row 1 in the rest of the code.
  l->SetFixedRows(1);
  l->ActualiserLignes(0, 0, 0);
  return l;
}

QPushButton* Bouton(QWidget* parent, const std::string& texte) {
  auto* b = new QPushButton(VersQString(texte), parent);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  b->resize(58, 25);
  return b;
}

// The elements of the selected rows (all rows when `tout`) of a list showing `ensemble`.
std::vector<std::uint32_t> Elements(const TOrzStringList* liste, const EnsembleCardinaux& ensemble, bool tout) {
  std::vector<std::uint32_t> v;
  if (tout) {
    // Taking everything ignores the selection and follows the order of the set.
    for (int k = 0; k < ensemble.Nombre; ++k) v.push_back(ensemble.Valeurs[k]);
  } else {
    for (int n = 1; n <= liste->NombreSelectionnes(); ++n) {
      const int ligne = liste->LigneSelectionnee(n);
      // The heading row and rows beyond the set are skipped, because the list's row count can lag
      // behind the set until it is refreshed. Row 3 reads index 2.
      if (ligne >= 1 && ligne <= ensemble.Nombre) v.push_back(ensemble.Valeurs[ligne - 1]);
    }
  }
  return v;
}

// Gives the list row of a value, counted from 1, or 0 when the set does not hold it.
int Rang(const EnsembleCardinaux& e, std::uint32_t valeur) {
  for (int k = 0; k < e.Nombre; ++k)
    if (e.Valeurs[k] == valeur) return k + 1;
  return 0;
}

}  // namespace

TOrzSelection::TOrzSelection(QWidget* parent) : TOrzPanel(parent) {
  // Both sets must be initialised before the first MettreAJourBoutons at the end of this
  // constructor reads them.
  EnsembleInitialiser(Origine);
  EnsembleInitialiser(Destination);
  resize(314, 174);
  PanelOrigine = SousPanneau(this, TAlign::alLeft, 113);
  PanelBoutons = SousPanneau(this, TAlign::alLeft, 60);
  PanelUpDown = SousPanneau(this, TAlign::alRight, 26);
  PanelDestination = SousPanneau(this, TAlign::alClient, 100);
  ListeOrigine = Liste(PanelOrigine);
  ListeDestination = Liste(PanelDestination);
  BtnAjouter = Bouton(PanelBoutons, ">>");
  BtnEnlever = Bouton(PanelBoutons, "<<");
  BtnTous = Bouton(PanelBoutons, TexteCle("VCLSelecT"));
  BtnAucun = Bouton(PanelBoutons, TexteCle("VCLSelec<"));
  BtnHaut = new TOrzSpeedButton(PanelUpDown);
  BtnHaut->SetGlyph(ChargerImageRessource("FLECHEHAUTSELEC"));
  BtnHaut->resize(22, 22);
  BtnBas = new TOrzSpeedButton(PanelUpDown);
  BtnBas->SetGlyph(ChargerImageRessource("FLECHEBASSELEC"));
  BtnBas->resize(22, 22);
  QObject::connect(BtnAjouter, &QPushButton::clicked, this, [this] { Ajouter(); });
  QObject::connect(BtnEnlever, &QPushButton::clicked, this, [this] { Enlever(); });
  QObject::connect(BtnTous, &QPushButton::clicked, this, [this] { Tous(); });
  QObject::connect(BtnAucun, &QPushButton::clicked, this, [this] { Aucun(); });
  BtnHaut->OnClick = [this](TOrzSpeedButton*) { Monter(); };
  BtnBas->OnClick = [this](TOrzSpeedButton*) { Descendre(); };
  // Selecting in one list clears the other.
  ListeOrigine->SurSelection = [this](TOrzCustomList*) {
    ListeDestination->ViderSelection();
    ListeDestination->viewport()->update();
    MettreAJourBoutons();
    if (SurSelectionOrigine) SurSelectionOrigine(this);
  };
  ListeDestination->SurSelection = [this](TOrzCustomList*) {
    ListeOrigine->ViderSelection();
    ListeOrigine->viewport()->update();
    MettreAJourBoutons();
    if (SurSelectionDestination) SurSelectionDestination(this);
  };
  // The events are handed over by reference, so handlers assigned after construction are still
  // reached.
  Relayer(ListeOrigine, SurAccederAuPremierOrigine, SurAvancerOrigine, SurSauverOrigine, SurRestaurerOrigine,
          SurSuppressionOrigine, SurAccederInfoFantomeOrigine);
  Relayer(ListeDestination, SurAccederAuPremierDestination, SurAvancerDestination, SurSauverDestination,
          SurRestaurerDestination, SurSuppressionDestination, SurAccederInfoFantomeDestination);
  ListeOrigine->OnDblClick = [this](TOrzCustomList*) {
    if (ValiderPassageSurDblClick) Ajouter();
  };
  ListeDestination->OnDblClick = [this](TOrzCustomList*) {
    if (ValiderPassageSurDblClick) Enlever();
  };
  MettreAJourBoutons();
}

void TOrzSelection::Relayer(TOrzStringList* liste, TRequeteListe& premier, TRequeteListe& avancer,
                            TNotificationListe& sauver, TNotificationListe& restaurer,
                            TNotificationListe& suppression, TInfoFantomeListe& info) {
  // Capturing the reference rather than a copy makes the test for a handler happen at each call.
  // An unset request answers false, and an unset information event gives an empty text.
  liste->SurAccederAuPremier = [this, &premier](TOrzCustomList*, TListCoord c) { return premier && premier(this, c); };
  liste->SurAvancer = [this, &avancer](TOrzCustomList*, TListCoord c) { return avancer && avancer(this, c); };
  liste->SurSauverPointeurs = [this, &sauver](TOrzCustomList*) {
    if (sauver) sauver(this);
  };
  liste->SurRestaurerPointeurs = [this, &restaurer](TOrzCustomList*) {
    if (restaurer) restaurer(this);
  };
  liste->SurSuppression = [this, &suppression](TOrzCustomList*) {
    if (suppression) suppression(this);
  };
  liste->SurAccederInfoFantome = [this, &info](TOrzCustomList*, int col, int row) {
    return info ? info(this, col, row) : std::string();
  };
}

std::string TOrzSelection::Legende(const QPushButton* b) { return DepuisQString(b->text()); }

void TOrzSelection::FixerLegende(QPushButton* b, const std::string& texte) {
  if (Legende(b) != texte) b->setText(VersQString(texte));
}

TOrzSelection::~TOrzSelection() {
  // Releases what EnsembleInitialiser and the later additions set up in the constructor and in
  // use.
  EnsembleLiberer(Origine);
  EnsembleLiberer(Destination);
}

void TOrzSelection::SetFenetreOrigineWidth(int largeur) {
  // The new width must leave room for the button panel and 15 more pixels: in a control 314 wide
  // with 60 for the buttons, 239 and above are ignored.
  if (largeur == largeurOrigine_ || largeur >= width() - PanelBoutons->width() - 15) return;
  largeurOrigine_ = largeur;
  PanelOrigine->resize(largeur, PanelOrigine->height());
  ListeOrigine->resize(largeur, ListeOrigine->height());
  Realigner();
}

bool TOrzSelection::Accepte(std::uint32_t element) { return !SurRequetePassage || SurRequetePassage(this, element); }

void TOrzSelection::AjouterElement(std::uint32_t element, bool destination) {
  // The destination appends, so it keeps the order of arrival; the origin leaves the position to
  // EnsembleAjouter. Buttons and row counts are refreshed if the set reports an addition.
  const bool ajoute = destination ? EnsembleAjouterEnFin(element, Destination) : EnsembleAjouter(element, Origine);
  if (ajoute) MettreAJourBoutons();
}

// Example: the origin holds 3, 5, 8 with 3 and 8 selected, and SurRequetePassage refuses 8. Then 3
// is appended to the destination and selected there, the origin becomes 5, 8, and 8 is selected
// again at its new row 2.
void TOrzSelection::Passer(bool versDestination, bool tout) {
  TOrzStringList* source = versDestination ? ListeOrigine : ListeDestination;
  TOrzStringList* cible = versDestination ? ListeDestination : ListeOrigine;
  EnsembleCardinaux& de = versDestination ? Origine : Destination;
  EnsembleCardinaux& vers = versDestination ? Destination : Origine;
  // The values are copied before anything moves, since removals shift the rows that the selection
  // refers to.
  const std::vector<std::uint32_t> choisis = Elements(source, de, tout);
  EnsembleCardinaux passants{}, restants{};
  EnsembleInitialiser(passants);
  EnsembleInitialiser(restants);
  // Splits the choice into elements that may pass and elements that stay selected in the source.
  for (std::uint32_t e : choisis) EnsembleAjouterEnFin(e, Accepte(e) ? passants : restants);
  const int selectionnes = static_cast<int>(choisis.size());
  // The handler sees how many were chosen and how many may pass. Refusing leaves both sets as they
  // were, but the buttons are still refreshed and OnListeChange still fires.
  if (!SurRequeteTransfert || SurRequeteTransfert(this, selectionnes, passants.Nombre)) {
    cible->ViderSelection();
    for (int k = 0; k < passants.Nombre; ++k) {
      const std::uint32_t e = passants.Valeurs[k];
      if (versDestination) {
        EnsembleRetirer(e, de);
        EnsembleAjouterEnFin(e, vers);
      } else {
        // The user can reorder the destination, so an element is removed from it by the linear
        // variant.
        EnsembleRetirerLineaire(e, de);
        EnsembleAjouter(e, vers);
      }
    }
    // The target needs its new row count before rows are selected, and ranks are looked up once
    // all insertions are done because a later one may shift an earlier element.
    cible->ActualiserLignes(vers.Nombre, 0, 0);
    for (int k = 0; k < passants.Nombre; ++k) cible->SelectionnerLigne(Rang(vers, passants.Valeurs[k]));
    // The set passed to these events is released at the end of this method.
    if (versDestination && SurPassageVersDestination) SurPassageVersDestination(this, passants);
    if (!versDestination && SurPassageVersOrigine) SurPassageVersOrigine(this, passants);
    source->ViderSelection();
    source->ActualiserLignes(de.Nombre, 0, 0);
    for (int k = 0; k < restants.Nombre; ++k) source->SelectionnerLigne(Rang(de, restants.Valeurs[k]));
  }
  // Reached after a refusal as well, so the temporary sets are released on both paths.
  EnsembleLiberer(passants);
  EnsembleLiberer(restants);
  MettreAJourBoutons();
  ListeOrigine->viewport()->update();
  ListeDestination->viewport()->update();
  if (OnListeChange) OnListeChange(this);
}

void TOrzSelection::Ajouter() { Passer(true, false); }

void TOrzSelection::Enlever() {
  if (BtnEnleverAutorise) Passer(false, false);
  else {
    // When removal is not allowed nothing moves, yet listeners are still told, as after a
    // transfer.
    MettreAJourBoutons();
    if (OnListeChange) OnListeChange(this);
  }
}

void TOrzSelection::Tous() {
  // An empty origin skips the transfer and its request events, but still announces the list.
  if (Origine.Nombre > 0) Passer(true, true);
  else if (OnListeChange) OnListeChange(this);
}

void TOrzSelection::Aucun() { Passer(false, true); }

void TOrzSelection::Echanger(int sens) {
  // Moving needs exactly one selected row, and a neighbour inside the set: at either end the order
  // stays as it is.
  if (ListeDestination->NombreSelectionnes() == 1) {
    const int ligne = ListeDestination->LigneSelectionnee(1);
    const int autre = ligne + sens;
    if (autre >= 1 && autre <= Destination.Nombre) {
      std::swap(Destination.Valeurs[ligne - 1], Destination.Valeurs[autre - 1]);
      ListeDestination->ViderSelection();
      // The selection follows the element to its new row, so repeated clicks keep moving the same
      // one.
      ListeDestination->SelectionnerLigne(autre);
      ListeDestination->viewport()->update();
      // The event receives the two values in their order after the swap, upper one first. With 4,
      // 7, 9 and row 2 moved up, the set becomes 7, 4, 9 and OnClicUp gets 7 then 4.
      const int haut = std::min(ligne, autre), bas = std::max(ligne, autre);
      const auto& evenement = sens < 0 ? OnClicUp : OnClicDown;
      if (evenement) evenement(this, Destination.Valeurs[haut - 1], Destination.Valeurs[bas - 1]);
    }
  }
  MettreAJourBoutons();
  if (OnListeChange) OnListeChange(this);
}

void TOrzSelection::Monter() { Echanger(-1); }
void TOrzSelection::Descendre() { Echanger(1); }

void TOrzSelection::MettreAJourBoutons() {
  // Stops at the first accepted element, so a button is enabled as soon as one can pass.
  // SurRequetePassage may be called many times for the same element at each refresh; its handler
  // should be quick and change nothing.
  const auto unAccepte = [this](const std::vector<std::uint32_t>& v) {
    for (std::uint32_t e : v)
      if (Accepte(e)) return true;
    return false;
  };
  BtnAjouter->setEnabled(unAccepte(Elements(ListeOrigine, Origine, false)));
  BtnEnlever->setEnabled(BtnEnleverAutorise && unAccepte(Elements(ListeDestination, Destination, false)));
  BtnTous->setEnabled(unAccepte(Elements(ListeOrigine, Origine, true)));
  BtnAucun->setEnabled(BtnEnleverAutorise && unAccepte(Elements(ListeDestination, Destination, true)));
  // Catches up with elements added straight to a set, as AjouterElement does.
  if (ListeOrigine->RowCount() - ListeOrigine->FixedRows() != Origine.Nombre) ListeOrigine->ActualiserLignes(Origine.Nombre, 2, 0);
  if (ListeDestination->RowCount() - ListeDestination->FixedRows() != Destination.Nombre)
    ListeDestination->ActualiserLignes(Destination.Nombre, 2, 0);
  const bool une = ListeDestination->NombreSelectionnes() == 1;
  const int ligne = une ? ListeDestination->LigneSelectionnee(1) : 0;
  // Row 1 is the first element, so it cannot go up, and the row equal to Nombre cannot go down.
  // The handlers below are asked just when a move is possible, and can withhold it but not grant
  // it.
  bool haut = une && ligne > 1, bas = une && ligne < Destination.Nombre;
  if (haut && SurAutoriserBoutonHaut) haut = SurAutoriserBoutonHaut(this);
  if (bas && SurAutoriserBoutonBas) bas = SurAutoriserBoutonBas(this);
  BtnHaut->setEnabled(haut);
  BtnBas->setEnabled(bas);
}

void TOrzSelection::resizeEvent(QResizeEvent* e) {
  // The base class aligns the sub-panels first; the lists below take their sizes from them.
  TOrzPanel::resizeEvent(e);
  if (premierRetaillage_) {
    premierRetaillage_ = false;
    // On the first resize, a width still at 113 is replaced by an even share: 86 is the 60 of the
    // buttons plus the 26 of the arrows, so 314 gives 114. Any other width is kept.
    if (largeurOrigine_ == 113) {
      largeurOrigine_ = (width() - 86) / 2;
      PanelOrigine->resize(largeurOrigine_, PanelOrigine->height());
      Realigner();
    }
  }
  for (auto [panneau, liste] : {std::pair{PanelOrigine, ListeOrigine}, std::pair{PanelDestination, ListeDestination}}) {
    liste->setGeometry(0, 10, panneau->width(), std::max(0, panneau->height() - 20));
    if (AvecRetaillage) liste->SetScrollBars(ssVertical);
  }
  const int moitie = height() / 2;
  // Four buttons 27 apart and 25 high span 106, so starting 53 above the middle centres them. A
  // height of 174 starts them at 34; a small height starts them at 0.
  const int t = moitie < 54 ? 0 : moitie - 53;
  QPushButton* boutons[] = {BtnAjouter, BtnEnlever, BtnTous, BtnAucun};
  for (int k = 0; k < 4; ++k) boutons[k]->setGeometry(2, t + 27 * k, 58, 25);
  // Same centring for the arrows: two of 22 with a gap of 2 make 46, half of which is 23.
  const int u = moitie < 24 ? 0 : moitie - 23;
  BtnHaut->setGeometry(2, u, 22, 22);
  BtnBas->setGeometry(2, u + 24, 22, 22);
}

bool EstFenetreAuPremierPlan(const QWidget* fenetre) {
  // Tests the stay-on-top flag, not whether the window is active; a null window answers false.
  return fenetre && (fenetre->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace velcor::controls
