/*
 * Reads and writes the print settings of columns in the catalogue table, and shows them either as
 * the two lists of a selector (left out, printed) or as the grid of the column chooser. The
 * catalogue works through one shared current record: `XiAllerA` moves it, its fields are changed
 * in place and `EcrireColonneCourante` stores them, so the functions that walk it save the
 * position first and restore it after. The selector's lists are refilled from the catalogue once a
 * choice is applied; the chooser's grid is built from it by `DefinirColonnesChoix` and written
 * back by `EnregistrerColonnesChoix`.
 */
#include "reports/lists/SelectionColonnesImprimees.h"

#include <QPainter>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "controls/OrzSelection.h"
#include "controls/OrzSortedStringList.h"
#include "controls/VclDialogue.h"
#include "foundation/Xi.h"
#include "controls/Dessin.h"
#include "data/tables/TexteCourt.h"
#include "kernel/Traduction.h"
#include "platform/ui/Canevas.h"
#include "reports/lists/QRVCLImprimante.h"
#include "platform/ui/Ressources.h"
#include "reports/lists/QRVCLListeParametrable.h"
#include "reports/lists/QRVCLReport.h"

namespace velcor::listes {

namespace {

using colonnes::kIndexColonneGenrePosition;

// Leaves the current record on `numero`; saving and restoring the position is up to the caller, as
// for `FixerOrdre`.
uint32_t Ordre(uint32_t numero) {
  XiAllerA(TableCatalogueColonnes, numero);
  return TableCatalogueColonnes->Position;
}

void FixerOrdre(uint32_t numero, uint32_t ordre) {
  XiAllerA(TableCatalogueColonnes, numero);
  TableCatalogueColonnes->Position = ordre;
  colonnes::EcrireColonneCourante();
}

// Renumbers the printed list from a position to its end: the first takes `premier`, each following
// one its own order + 1.
void Renumeroter(const controls::TOrzSelection& s, uint32_t depuis, uint32_t premier) {
  // When `depuis` is not in the printed list, k reaches the end and nothing is written.
  int32_t k = 0;
  while (k < s.Destination.Nombre && s.Destination.Valeurs[k] != depuis) ++k;
  for (int32_t i = k; i < s.Destination.Nombre; ++i) {
    const uint32_t n = s.Destination.Valeurs[i];
    // Orders 4, 5 and 6 with `premier` 5 become 5, 6 and 7.
    FixerOrdre(n, i == k ? premier : Ordre(n) + 1);
  }
}

void Rafraichir(controls::TOrzSelection& s) {
  s.ListeOrigine->ActualiserLignes(s.Origine.Nombre, 0, 0);
  s.ListeDestination->ActualiserLignes(s.Destination.Nombre, 0, 0);
  s.MettreAJourBoutons();
}

// The first byte holds the length and the text follows it. The cap of 30 bounds the read whatever
// that byte says: 5 takes bytes 1 to 5, 200 takes 30 characters.
std::string Identifiant(const TypeColonneListe& c) {
  return std::string(reinterpret_cast<const char*>(c.Identifiant + 1), std::min<size_t>(c.Identifiant[0], 30));
}

// Bit "shown" cleared for the other list and set for the printed one, each record written back.
bool Appliquer(controls::TOrzSelection& s, colonnes::TypeGenreListe genre, controls::TOrzSortedStringList* choix) {
  if (TableCatalogueColonnes == nullptr) return false;
  // A report needs at least one printed column. No flag has been written at this point, so the
  // refill from the catalogue brings back the last stored choice.
  if (s.Destination.Nombre == 0) {
    controls::OrzMessageDlg(true, Traduire("SupImpContenuSelectionColonneObligatoire"),
                            Traduire("SupImpContenuSelectionOperationImpossible"), controls::GM_Information,
                            controls::mdbOk);
    RemplirSelectionColonnes(s, genre);
    return false;
  }
  colonnes::SauverPositionColonnes();
  for (int32_t i = 0; i < s.Origine.Nombre; ++i) {
    XiAllerA(TableCatalogueColonnes, s.Origine.Valeurs[i]);
    TableCatalogueColonnes->Drapeaux &= static_cast<uint8_t>(~colonnes::DrapeauColonneAffichee);
    colonnes::EcrireColonneCourante();
    if (choix) choix->AfficherColonne(Identifiant(*TableCatalogueColonnes), false);
  }
  for (int32_t i = 0; i < s.Destination.Nombre; ++i) {
    XiAllerA(TableCatalogueColonnes, s.Destination.Valeurs[i]);
    TableCatalogueColonnes->Drapeaux |= colonnes::DrapeauColonneAffichee;
    colonnes::EcrireColonneCourante();
    if (choix) {
      const std::string id = Identifiant(*TableCatalogueColonnes);
      choix->AfficherColonne(id, true);
      // The place comes from the catalogue, where the up and down moves have already stored it;
      // this function itself changes flags alone.
      choix->DeplacerColonne(id, static_cast<int>(TableCatalogueColonnes->Position));
    }
  }
  colonnes::RestaurerPositionColonnes();
  // The refill puts both lists in the catalogue's order: a column just passed across takes its
  // stored place, not the one where it was added.
  RemplirSelectionColonnes(s, genre);
  return true;
}

}  // namespace

// Without a table both sets end empty and the grids are still refreshed. `offre` decides for each
// column: true puts it in the printed list, false in the other, no value in neither. Without
// `offre` the shown flag picks the list, and a column that is not displayable is left out even
// when that flag is set.
void RemplirSelectionColonnes(controls::TOrzSelection& s, colonnes::TypeGenreListe genre, const TOffreColonne& offre) {
  EnsembleVider(s.Origine);
  EnsembleVider(s.Destination);
  if (TableCatalogueColonnes != nullptr) {
    colonnes::SauverPositionColonnes();
    std::vector<uint32_t> numeros;
    XiNumerosDansOrdre(TableCatalogueColonnes, kIndexColonneGenrePosition, numeros);
    for (uint32_t n : numeros) {
      XiAllerA(TableCatalogueColonnes, n);
      const TypeColonneListe& c = *TableCatalogueColonnes;
      if (c.Genre != genre || c.Position < 1) continue;
      const bool offerte = (c.Drapeaux & colonnes::DrapeauColonneAffichable) != 0;
      const bool imprimee = (c.Drapeaux & colonnes::DrapeauColonneAffichee) != 0;
      const std::optional<bool> liste =
          offre ? offre(colonnes::IdentifiantColonneCourante(), offerte, imprimee) : (offerte ? std::optional<bool>(imprimee) : std::nullopt);
      if (!liste) continue;
      s.AjouterElement(n, *liste);
    }
    colonnes::RestaurerPositionColonnes();
  }
  Rafraichir(s);
}

void DescendreColonneImprimee(controls::TOrzSelection& s, uint32_t inferieur, uint32_t superieur) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  // Both orders are read before either is written, because the exchange overwrites them: 3 and 5
  // become 5 and 3.
  const uint32_t o1 = Ordre(inferieur), o2 = Ordre(superieur);
  if (o1 < o2) {
    FixerOrdre(inferieur, o2);
    FixerOrdre(superieur, o1);
  } else {
    Renumeroter(s, superieur, o1 + 1);
  }
  colonnes::RestaurerPositionColonnes();
}

// `superieur` has to end with the smaller order. Orders 3 for `inferieur` and 4 for `superieur`
// become 4 and 3; with 4 for both, `superieur` keeps 4, `inferieur` takes 5 and the printed
// columns after it go up by 1.
void MonterColonneImprimee(controls::TOrzSelection& s, uint32_t inferieur, uint32_t superieur) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  const uint32_t o1 = Ordre(inferieur), o2 = Ordre(superieur);
  if (o2 > o1) {
    // The column moved up still had the larger order: the two exchange theirs.
    FixerOrdre(inferieur, o2);
    FixerOrdre(superieur, o1);
  } else {
    // Orders already out of step: the rest of the list follows the moved column, each one above the
    // one before it.
    Renumeroter(s, inferieur, o2 + 1);
  }
  colonnes::RestaurerPositionColonnes();
}

bool AppliquerColonnesImprimees(controls::TOrzSelection& s, colonnes::TypeGenreListe genre) { return Appliquer(s, genre, nullptr); }

bool AppliquerColonnesImprimeesListe(controls::TOrzSelection& s, controls::TOrzSortedStringList& choix,
                                     colonnes::TypeGenreListe genre) {
  return Appliquer(s, genre, &choix);
}

// ---- The selector of a report screen

void RemplirSelecteurColonnes(controls::TOrzSelection& s, colonnes::TypeGenreListe genre) {
  colonnes::SauverPositionColonnes();
  colonnes::RenumeroterColonnesGenre(genre);
  colonnes::RestaurerPositionColonnes();
  RemplirSelectionColonnes(s, genre);
  s.ListeOrigine->viewport()->update();
  s.ListeDestination->viewport()->update();
}

// The repaint follows a refusal too, since an empty printed list has just been refilled from the
// catalogue.
bool AppliquerSelecteurColonnes(controls::TOrzSelection& s, colonnes::TypeGenreListe genre) {
  const bool applique = AppliquerColonnesImprimees(s, genre);
  s.ListeOrigine->viewport()->update();
  s.ListeDestination->viewport()->update();
  return applique;
}

// Gives each grid a column of short titles and one of long titles, painted from the catalogue on
// demand. The painters refer to `s` itself, so they follow its sets as these change, and `s` must
// outlive them.
void PreparerListesSelecteur(controls::TOrzSelection& s, const SelecteurColonnes& selecteur) {
  for (controls::TOrzStringList* liste : {s.ListeOrigine, s.ListeDestination}) {
    const bool destination = liste == s.ListeDestination;
    liste->SupprimerColonnes();
    liste->SetFixedRows(0);
    // Turns a grid row into a record number: with no fixed rows, row 2 reads `Valeurs[2]`. A row
    // outside the set gives 0, for which just the background is painted.
    const auto element = [&s, destination](const controls::TOrzStringList* l, int row) -> uint32_t {
      const EnsembleCardinaux& e = destination ? s.Destination : s.Origine;
      const int i = row - l->FixedRows();
      return i >= 0 && i < e.Nombre ? e.Valeurs[i] : 0;
    };
    const auto peindre = [element, destination, selecteur](bool court) {
      return [element, destination, court, selecteur](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                                      controls::TListOrzDrawState etat) {
        platform::Canevas canevas(*l->Canvas());
        const uint32_t n = element(l, row);
        const bool choisie = (etat & controls::gdSelected) != 0;
        canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
        canevas.FillRect(r);
        canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
        if (n == 0) return;
        // Painting moves the shared record, so the texts are copied out and the position is
        // restored before `DessinerCellule` runs; code that stood on another record finds it
        // again.
        colonnes::SauverPositionColonnes();
        XiAllerA(TableCatalogueColonnes, n);
        const std::string id = colonnes::IdentifiantColonneCourante();
        const std::string texte = court ? texte_court::Lire(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt)
                                        : texte_court::Lire(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
        colonnes::RestaurerPositionColonnes();
        if (selecteur.DessinerCellule && selecteur.DessinerCellule(l, id, r)) return;
        // A mandatory column is written in red among the printed ones.
        if (destination && !choisie && selecteur.PeutPasser && !selecteur.PeutPasser(n)) canevas.Font.Couleur = platform::clRed;
        controls::DessinerTexteCellule(canevas, r, 2, 1, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
      };
    };
    liste->AjouterColonne(destination ? "3" : "1", 45, nullptr, nullptr, peindre(true), nullptr, "");
    liste->AjouterColonne(destination ? "4" : "2", destination ? 203 : 205, nullptr, nullptr, peindre(false), nullptr, "");
  }
  RemplirSelecteurColonnes(s, selecteur.Genre);
}

void PreparerSelecteurColonnes(TQRVCLImprimante& p, const SelecteurColonnes& selecteur) {
  p.Logique.Contenu_Affichage = true;
  p.OnDefinirContenuListe = [selecteur](controls::TOrzSelection* s) { PreparerListesSelecteur(*s, selecteur); };
  p.OnOrzSelectionSurRequetePassage = [selecteur](controls::TOrzSelection*, uint32_t element) {
    return !selecteur.PeutPasser || selecteur.PeutPasser(element);
  };
  // Applying refills the lists, and a change signalled from there would apply again without end.
  // The flag is static, hence common to the selectors of all screens.
  p.OnOrzSelectionListeChange = [selecteur](controls::TOrzSelection* s) {
    // Refilling the lists from the catalogue is no change of the user's.
    static bool applique = false;
    if (applique) return;
    applique = true;
    // Clears the flag on leaving the callback, by an exception too. That comes after
    // `ApresChangement`, so list changes made there are ignored as well.
    struct Fin {
      ~Fin() { applique = false; }
    } fin;
    AppliquerSelecteurColonnes(*s, selecteur.Genre);
    if (selecteur.ApresChangement) selecteur.ApresChangement();
  };
  p.OnOrzSelectionClickBoutonHaut = [](controls::TOrzSelection* s, uint32_t inferieur, uint32_t superieur) {
    MonterColonneImprimee(*s, inferieur, superieur);
  };
  p.OnOrzSelectionClickBoutonBas = [](controls::TOrzSelection* s, uint32_t inferieur, uint32_t superieur) {
    DescendreColonneImprimee(*s, inferieur, superieur);
  };
}

// ---- The column chooser of a list report

bool DessinerImageTitre(controls::TOrzStringList* liste, const platform::TRect& r, const char* image) {
  // The constant true lets a `DessinerTitre` callback return this result directly: there, true
  // means that the title is drawn and no text follows.
  platform::TRect carre = r;
  TQRVCLReport::CarreCentre(carre, 0.875);
  liste->Canvas()->drawImage(QRect(carre.Left, carre.Top, carre.Largeur(), carre.Hauteur()), platform::ImageNommeeGardee(image));
  return true;
}

void DefinirColonnesChoix(TQRVCLListeParametrable& choix, const ChoixColonnes& c) {
  controls::TOrzSortedStringList& l = *choix.Liste;
  // The grid stays hidden while its columns are replaced, and is laid out again at the end, once
  // it is visible.
  l.setVisible(false);
  l.SupprimerColonnes();
  if (TableCatalogueColonnes != nullptr) {
    colonnes::SauverPositionColonnes();
    colonnes::RenumeroterColonnesGenre(c.Genre);
    std::vector<uint32_t> numeros;
    XiNumerosDansOrdre(TableCatalogueColonnes, kIndexColonneGenrePosition, numeros);
    for (uint32_t n : numeros) {
      XiAllerA(TableCatalogueColonnes, n);
      const TypeColonneListe& col = *TableCatalogueColonnes;
      if (col.Genre != c.Genre || col.Position < 1 || colonnes::EstColonneBidon()) continue;
      const std::string id = colonnes::IdentifiantColonneCourante();
      const bool offerte = (col.Drapeaux & colonnes::DrapeauColonneAffichable) != 0;
      const bool imprimee = (col.Drapeaux & colonnes::DrapeauColonneAffichee) != 0;
      // Unlike in the selector, a column with no value here is still added to the grid, but
      // neither displayable nor shown. False makes it displayable and hidden, true displayable and
      // shown.
      const std::optional<bool> liste = c.Offre ? c.Offre(id, offerte, imprimee)
                                                : (offerte ? std::optional<bool>(imprimee) : std::nullopt);
      const std::string court = texte_court::Lire(col.TitreCourt, colonnes::kLongueurTitreCourt);
      const std::string lng = texte_court::Lire(col.TitreLong, colonnes::kLongueurTitreLong);
      // This callback runs after the loop has moved on, so it holds copies of the texts instead of
      // reading the record behind `col`.
      const auto titre = [id, court, lng, dessiner = c.DessinerTitre](controls::TOrzStringList* liste, int, int,
                                                                      const platform::TRect& r, controls::TListOrzDrawState) {
        platform::Canevas canevas(*liste->Canvas());
        canevas.Brush.Couleur = platform::clBtnFace;
        canevas.FillRect(r);
        if (dessiner && dessiner(liste, id, r)) return;
        canevas.Font.Gras = true;
        canevas.Font.Couleur = platform::clWindowText;
        // Measured once the bold font is set, as the text will be drawn. The long title needs 8
        // pixels to spare: a cell 100 wide takes it up to 92 pixels, beyond which the short one is
        // used.
        const std::string texte = canevas.TextWidth(lng) <= r.Largeur() - 8 ? lng : court;
        controls::DessinerTexteCellule(canevas, r, 2, 1, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
      };
      l.AjouterColonne(id, col.Largeurs[colonnes::kNombreLargeurs - 1], titre, nullptr, choix.DessinLargeur(),
                       choix.ActivationLargeur(), "");
      l.SetColonneAffichable(id, liste.has_value());
      l.AfficherColonne(id, liste.value_or(false));
    }
    colonnes::RestaurerPositionColonnes();
  }
  l.SetNombreTris(static_cast<int>(c.Criteres.size()));
  // Levels count from 1, so `Criteres[0]` is level 1. Its column is found by comparing the
  // criterion that `Indice` gives for each grid column; without `Indice` the levels still get
  // their labels. `ClesTris` may be shorter than `Criteres`: the levels past its end are given no
  // label here.
  for (size_t i = 0; i < c.Criteres.size(); ++i) {
    const int niveau = static_cast<int>(i) + 1;
    for (int k = 1; c.Indice && k <= l.NombreColonnes(); ++k)
      if (c.Indice(l.NomColonne(k)) == c.Criteres[i]) l.SetColonneTriee(niveau, l.NomColonne(k));
    if (i < c.ClesTris.size()) l.SetLibelleTri(niveau, Traduire(c.ClesTris[i]));
  }
  l.setVisible(true);
  l.Disposer();
}

void EnregistrerColonnesChoix(const TQRVCLListeParametrable& choix, colonnes::TypeGenreListe genre) {
  if (TableCatalogueColonnes == nullptr) return;
  const controls::TOrzSortedStringList& l = *choix.Liste;
  colonnes::SauverPositionColonnes();
  for (int k = 1; k <= l.NombreColonnes(); ++k) {
    const std::string id = l.NomColonne(k);
    // `ChercherColonne` also makes the record it finds current, and the lines below write to that
    // one. A grid column unknown in this genre is skipped.
    if (!colonnes::ChercherColonne(genre, id)) continue;
    TableCatalogueColonnes->Position = static_cast<uint32_t>(l.RangColonneParNom(id));
    // The same entry of `Largeurs` that `DefinirColonnesChoix` reads, so a resized column comes
    // back with its width.
    TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1] = l.LargeurColonne(k);
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
}

void TrierColonnesChoix(const TQRVCLListeParametrable& choix, controls::TypeTrisChanges changes, const ChoixColonnes& c) {
  if (!c.SurTri || !c.Indice) return;
  const controls::TOrzSortedStringList& l = *choix.Liste;
  for (int niveau = 1; niveau <= static_cast<int>(c.Criteres.size()); ++niveau) {
    // `changes` holds a bit per level: when level 2 alone has changed, `SurTri` is called once at
    // most, for level 2. A level with no column, number 0, is passed over.
    if ((changes & controls::NiveauTri(niveau)) == 0) continue;
    const int numero = l.Etat().Colonne(niveau);
    if (numero > 0) c.SurTri(niveau, c.Indice(l.NomColonne(numero)));
  }
}

// Installs the callbacks without building anything: the columns appear when `SurDefinirColonne` is
// called. The callbacks are stored in `choix` and refer back to it, so it must stay at the same
// address; what they need of `c` is copied.
void PreparerChoixColonnes(TQRVCLListeParametrable& choix, const ChoixColonnes& c) {
  choix.SurDefinirColonne = [&choix, c]() { DefinirColonnesChoix(choix, c); };
  choix.ActualiserPointeurInfosColonne = [&choix, genre = c.Genre]() { EnregistrerColonnesChoix(choix, genre); };
  choix.SurColonneDeplacee = [apres = c.ApresDeplacement](int32_t, int32_t) {
    if (apres) apres();
  };
  choix.SurTrierColonnes = [&choix, c](controls::TypeTrisChanges t) { TrierColonnesChoix(choix, t, c); };
}

}  // namespace velcor::listes
