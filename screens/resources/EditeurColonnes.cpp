/*
 * Reads and writes the column records of the catalogue for one list kind, and drives the two-list
 * panel through which the user changes them. A filling walks the catalogue into the hidden and
 * shown sets; a pass between lists, a move or a width reset writes the records, then has the
 * visible list lay itself out again if it is of the edited kind. The edited kind and the single
 * form live at namespace scope, so the kind must be chosen before a filling. The table functions
 * share one current record, so each saves its position before moving and restores it afterwards.
 */
#include "screens/resources/EditeurColonnes.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/OrzStringList.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ListeImages.h"
#include "platform/ui/Ressources.h"
#include "platform/ui/Canevas.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Selects both what a filling reads and which list on screen is refreshed after a write. Changing
// it does not refill an open form.
colonnes::TypeGenreListe genreEditeColonnes = colonnes::GenreListeMatieres;
// Null while the editor is closed. It owns the form even while the form's main panel is parented
// to a host.
std::unique_ptr<TFicheEditionDesListes> ficheEditionDesListes;

constexpr int kLargeurTitreCourtEditeur = 45;
constexpr int kLargeurTitreLongEditeur = 137;

// The field starts with its length byte, followed by the characters. The length is capped to the
// field's capacity, so a length byte of 200 in a field of 30 yields 30 characters and never reads
// past it.
std::string TexteCourtEditeur(const uint8_t* champ, int32_t longueur) {
  const int32_t n = std::min<int32_t>(champ[0], longueur);
  return std::string(reinterpret_cast<const char*>(champ + 1), static_cast<size_t>(n));
}

// The catalogue's fields of a record, the table's position kept.
template <typename F>
auto SurColonneEditeur(uint32_t numero, F lire) -> decltype(lire()) {
  using R = decltype(lire());
  // Without a table, for number 0 or for a record that is not found, the reader is not called and
  // the result is the type's default: false or an empty string. Callers rely on this to paint
  // empty rows.
  if (TableCatalogueColonnes == nullptr || numero == 0) return R{};
  colonnes::SauverPositionColonnes();
  R r{};
  if (XiAllerA(TableCatalogueColonnes, numero)) r = lire();
  colonnes::RestaurerPositionColonnes();
  return r;
}

// The list on screen of the edited kind takes the catalogue again.
void AppliquerCatalogueListeEditee() {
  // These kinds return early because the comparison with the current data kind below could not
  // match them: GenreListeDeGenreDonnees gives no teaching-services kind.
  if (genreEditeColonnes >= 16 && genreEditeColonnes <= 23) {
    // A teaching-services list: the services shown lay their columns out again from the catalogue
    // (the data kind's own list is not what shows them).
    if (shell::CrochetsZone.ServicesAffiches()) ServicesEditeurColonnes.RedisposerServices();
    return;
  }
  colonnes::TypeGenreListe genre = 0;
  const shell::TypeGenreDonnees donnees = shell::ZoneDonnees.GenreCourant;
  // When the screen shows another kind, the catalogue is already written and there is nothing to
  // lay out.
  if (!GenreListeDeGenreDonnees(donnees, genre) || genre != genreEditeColonnes) return;
  const shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[donnees].Descripteur;
  // Painting is suspended while the columns are defined and then set from the catalogue, so the
  // intermediate state is not drawn. Configurer comes first because AppliquerColonnes works on the
  // columns it defines.
  if (d.Liste != nullptr) d.Liste->setUpdatesEnabled(false);
  if (d.Configurer) d.Configurer();
  if (d.AppliquerColonnes) d.AppliquerColonnes(0);
  if (d.Liste != nullptr) d.Liste->setUpdatesEnabled(true);
}

}  // namespace

ServicesEditeurColonnesType ServicesEditeurColonnes;

// The two boxes exclude each other because one number holds the choice. From 2, a click on the
// subject box gives 1, which also unticks the diploma box; a second click gives 0.
uint8_t ChoixDureesParFamilleApresClic(uint8_t choix, bool caseMatiere) {
  if (caseMatiere) return choix == 1 ? 0 : 1;
  return choix == 2 ? 0 : 2;
}

colonnes::TypeGenreListe GenreEditeColonnes() { return genreEditeColonnes; }
void FixerGenreEditeColonnes(colonnes::TypeGenreListe genre) { genreEditeColonnes = genre; }

// On false, `genre` is left as the caller set it, so callers must test the result before using it.
bool GenreListeDeGenreDonnees(shell::TypeGenreDonnees donnees, colonnes::TypeGenreListe& genre) {
  switch (donnees) {
    case shell::kGenreMatieres: genre = colonnes::GenreListeMatieres; return true;
    case shell::kGenreEnseignants: genre = colonnes::GenreListeEnseignants; return true;
    case shell::kGenreDiplomes: genre = colonnes::GenreListeClasses; return true;
    case shell::kGenreEleves: genre = colonnes::GenreListeEleves; return true;
    case shell::kGenreRegroupements: genre = colonnes::GenreListeGroupes; return true;
    case shell::kGenreSalles: genre = colonnes::GenreListeSalles; return true;
    case shell::kGenreCours: genre = colonnes::GenreListeCours; return true;
    default: return false;
  }
}

void ChoisirGenreEdite() {
  colonnes::TypeGenreListe genre = 0;
  if (GenreListeDeGenreDonnees(shell::ZoneDonnees.GenreCourant, genre)) genreEditeColonnes = genre;
}

// The vectors receive record numbers, not positions, and both follow the order of the index walk.
ColonnesEditees ColonnesDuGenreEdite() {
  ColonnesEditees c;
  if (TableCatalogueColonnes == nullptr) return c;
  colonnes::AdapterCatalogueColonnes();
  colonnes::SauverPositionColonnes();
  // The search key is written into the current record's fields: this kind, position 1. The walk
  // then relies on the index keeping a kind's records together, and stops at the first record of
  // another kind.
  TableCatalogueColonnes->Genre = genreEditeColonnes;
  TableCatalogueColonnes->Position = 1;
  for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
       ok && TableCatalogueColonnes->Genre == genreEditeColonnes;
       ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const uint8_t d = TableCatalogueColonnes->Drapeaux;
    // A column that is not offered goes into neither list, so applying the lists later leaves its
    // shown flag as it is.
    if (TableCatalogueColonnes->Position < 1 || (d & colonnes::DrapeauColonneAffichable) == 0) continue;
    ((d & colonnes::DrapeauColonneAffichee) != 0 ? c.Affichees : c.Cachees).push_back(XiNumeroCourant(TableCatalogueColonnes));
  }
  colonnes::RestaurerPositionColonnes();
  return c;
}

// A record that cannot be found counts as not removable.
bool ColonnePeutPasser(uint32_t numero) {
  return SurColonneEditeur(numero, [] { return (TableCatalogueColonnes->Drapeaux & colonnes::DrapeauColonneRetirable) != 0; });
}

// Takes the complete content of both lists rather than the one column that moved; records whose
// flag already agrees are not written.
void AppliquerColonnesEditees(const std::vector<uint32_t>& cachees, const std::vector<uint32_t>& affichees) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  const auto fixer = [](uint32_t numero, bool affichee) {
    if (!XiAllerA(TableCatalogueColonnes, numero)) return;
    const uint8_t avant = TableCatalogueColonnes->Drapeaux;
    // Only the shown bit changes; the other flags, such as offered and removable, are carried over
    // from the record.
    const uint8_t apres = affichee ? avant | colonnes::DrapeauColonneAffichee
                                   : static_cast<uint8_t>(avant & ~colonnes::DrapeauColonneAffichee);
    if (apres == avant) return;
    TableCatalogueColonnes->Drapeaux = apres;
    colonnes::EcrireColonneCourante();
  };
  for (uint32_t n : cachees) fixer(n, false);
  for (uint32_t n : affichees) fixer(n, true);
  colonnes::RestaurerPositionColonnes();
  AppliquerCatalogueListeEditee();
}

// `affichees` must already be in the order after the move, since the final pass takes it as the
// reference.
void EchangerColonnesEditees(uint32_t haut, uint32_t bas, const std::vector<uint32_t>& affichees) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  // Moves the current record as a side effect, which is why the writer below goes to its record
  // again before comparing.
  const auto position = [](uint32_t n) { return XiAllerA(TableCatalogueColonnes, n) ? TableCatalogueColonnes->Position : 0u; };
  const auto ecrire = [](uint32_t n, uint32_t p) {
    if (!XiAllerA(TableCatalogueColonnes, n) || TableCatalogueColonnes->Position == p) return;
    TableCatalogueColonnes->Position = p;
    colonnes::EcrireColonneCourante();
  };
  // Both positions are read before either is written; otherwise the second write would copy back
  // the value just stored. With 4 for `haut` and 3 for `bas`, they become 3 and 4.
  const uint32_t pHaut = position(haut), pBas = position(bas);
  ecrire(haut, pBas);
  ecrire(bas, pHaut);
  // Equal or inverted positions before the move: the shown columns are made strictly increasing in
  // the order shown, so that this order is the one kept.
  uint32_t precedente = 0;
  // Each column is pushed just past the one before it only when it is not already beyond it.
  // Positions 3, 3, 5 become 3, 4, 5, with one write; positions 5, 2, 6 become 5, 6, 7.
  for (uint32_t n : affichees) {
    const uint32_t p = position(n);
    if (p <= precedente) ecrire(n, precedente + 1);
    precedente = std::max(p, precedente + 1);
  }
  colonnes::RestaurerPositionColonnes();
  AppliquerCatalogueListeEditee();
}

// Overwrites the stored widths only; positions and shown flags keep the user's choices.
void LargeursParDefautColonnes(colonnes::TypeGenreListe genre) {
  if (TableCatalogueColonnes == nullptr) return;
  colonnes::SauverPositionColonnes();
  for (const colonnes::LigneColonneStatique& ligne : colonnes::ColonnesStatiquesDuGenre(genre)) {
    // A successful search leaves the column's record current, and the assignments and the write
    // below act on that record.
    if (!colonnes::ChercherColonne(genre, ligne.Identifiant)) continue;
    for (int32_t i = 0; i < 7; ++i) TableCatalogueColonnes->Largeurs[i] = ligne.Largeurs[i];
    // The last slot takes the table's separate print width, not one of the seven copied above.
    TableCatalogueColonnes->Largeurs[colonnes::kNombreLargeurs - 1] = ligne.Impression;
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
  // Refreshes the list of the edited kind, whatever `genre` was given, so a reset of another kind
  // shows up only when that list next takes the catalogue.
  AppliquerCatalogueListeEditee();
}

std::string TitreCourtColonne(uint32_t numero) {
  return SurColonneEditeur(numero, [] { return TexteCourtEditeur(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt); });
}

// A column whose long title is empty is named by its identifier, so its row can still be
// recognised.
std::string TitreLongColonne(uint32_t numero) {
  return SurColonneEditeur(numero, [] {
    std::string t = TexteCourtEditeur(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
    return t.empty() ? colonnes::IdentifiantColonneCourante() : t;
  });
}

// ---- The form -----------------------------------------------------------------------------------

namespace {

// The comparison is on the exact identifier. An empty row or a missing record gives an empty
// identifier, which matches none.
bool EstColonneVisibilite(uint32_t numero) {
  static const char* const kColonnes[] = {"ColMatiereVisible", "ColProfVisible",   "ColClasseVisible",
                                          "ColEleveVisible",   "ColGroupeVisible", "ColSalleVisible"};
  const std::string id = SurColonneEditeur(numero, [] { return colonnes::IdentifiantColonneCourante(); });
  return std::find(std::begin(kColonnes), std::end(kColonnes), id) != std::end(kColonnes);
}

// The eye picture with its white made transparent, loaded once.
const QImage& ImageOeilEditeur() {
  // A function-local static loads the picture on the first call, when a cell needs it, rather than
  // during program start.
  static const QImage oeil = platform::ImageMasquee(platform::ChargerImageNommee("OEIL"), platform::clWhite);
  return oeil;
}

QString QEditeurColonnes(const std::string& s) { return platform::VersQString(s); }

// A small black arrow, up or down, on a transparent ground.
QImage FlecheEditeurColonnes(bool haut) {
  // Drawn in code so that the move buttons have a picture when the resources supply none.
  QImage image(12, 12, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const QPolygon fleche = haut ? QPolygon({QPoint(6, 2), QPoint(11, 9), QPoint(1, 9)})
                               : QPolygon({QPoint(1, 3), QPoint(11, 3), QPoint(6, 10)});
  p.drawPolygon(fleche);
  return image;
}

// Once docked, the panel is sized by its host and the form receives no event for it, so the panel
// itself passes each resize on to the form.
class PanelPrincipalEditeurColonnes : public QWidget {
 public:
  PanelPrincipalEditeurColonnes(QWidget* parent, TFicheEditionDesListes* fiche) : QWidget(parent), fiche_(fiche) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    fiche_->PanelPrincipalPostResize();
  }

 private:
  // Not owned. The form must outlive the panel, which is why closing brings the panel back into
  // the form before destroying it.
  TFicheEditionDesListes* fiche_;
};

}  // namespace

// Builds the widgets, then connects the events, then fills the lists, because a filling uses the
// columns, the boxes and both sets.
TFicheEditionDesListes::TFicheEditionDesListes() {
  setObjectName(QStringLiteral("FicheEditionDesListes"));
  setWindowTitle(QEditeurColonnes(TraduireCle("EcrColonneFicheEditionDesListes")));
  PanelPrincipal = new PanelPrincipalEditeurColonnes(this, this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  Panel1 = new QWidget(PanelPrincipal);
  PanelBouton = new QWidget(PanelPrincipal);
  PanelCheckBoxFamille = new QWidget(PanelBouton);
  CheckBoxMatiere = new QCheckBox(QEditeurColonnes(TraduireCle("EcrColonneAjoutParFamMat")), PanelCheckBoxFamille);
  CheckBoxClasse = new QCheckBox(QEditeurColonnes(TraduireCle("EcrColonneAjoutParFamDipl")), PanelCheckBoxFamille);
  // The family duration boxes belong to the services view by teacher: shown by each filling.
  CheckBoxMatiere->setObjectName(QStringLiteral("CheckBoxMatiere"));
  CheckBoxClasse->setObjectName(QStringLiteral("CheckBoxClasse"));
  auto* boites = new QVBoxLayout(PanelCheckBoxFamille);
  boites->setContentsMargins(8, 2, 4, 2);
  boites->setSpacing(0);
  boites->addWidget(CheckBoxMatiere);
  boites->addWidget(CheckBoxClasse);
  // Hidden explicitly, so that the first filling sees it as not shown and lays the panel out again
  // if the boxes are needed.
  PanelBouton->hide();
  PanelTitreOrigine = new QLabel(QEditeurColonnes(TraduireCle("EcrColonneDisponibles")), Panel1);
  PanelTitreDestination = new QLabel(QEditeurColonnes(TraduireCle("EcrColonneAffichees")), Panel1);
  for (QLabel* l : {PanelTitreOrigine, PanelTitreDestination}) {
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
  }
  OrzSelectionColonnes = new controls::TOrzSelection(Panel1);
  OrzSelectionColonnes->setObjectName(QStringLiteral("OrzSelectionColonnes"));
  OrzSelectionColonnes->SetBtnTousCaption(TraduireCle("SupConstTous1") + " >");
  OrzSelectionColonnes->SetBtnAucunCaption("< " + TraduireCle("SupConstAucun1"));
  // The origin list is made as wide as its two columns plus 22 pixels: 45 + 137 + 22 = 204.
  OrzSelectionColonnes->SetFenetreOrigineWidth(kLargeurTitreCourtEditeur + kLargeurTitreLongEditeur + 22);
  // The pass buttons are narrow: "< Aucun" keeps its whole caption in a regular weight.
  for (QPushButton* b : {OrzSelectionColonnes->BtnTous, OrzSelectionColonnes->BtnAucun}) {
    QFont f = b->font();
    f.setBold(false);
    b->setFont(f);
  }
  // Up and down keep a caption when their pictures are not among the program's resources.
  if (OrzSelectionColonnes->BtnHaut->Glyph().isNull()) OrzSelectionColonnes->BtnHaut->SetGlyph(FlecheEditeurColonnes(true));
  if (OrzSelectionColonnes->BtnBas->Glyph().isNull()) OrzSelectionColonnes->BtnBas->SetGlyph(FlecheEditeurColonnes(false));
  LargeursParDefaut = new QPushButton(QEditeurColonnes(TraduireCle("EcrColonneLargeursParDefaut")), Panel1);
  LargeursParDefaut->setObjectName(QStringLiteral("LargeursParDefaut"));
  AjouterColonnesListe(OrzSelectionColonnes->ListeOrigine, false);
  AjouterColonnesListe(OrzSelectionColonnes->ListeDestination, true);

  OrzSelectionColonnes->SurRequetePassage = [](controls::TOrzSelection*, uint32_t element) { return ColonnePeutPasser(element); };
  // Also called for changes made by a filling; the handler ignores those through `remplissage_`.
  OrzSelectionColonnes->OnListeChange = [this](controls::TOrzSelection*) { OrzSelectionColonnesListeChange(); };
  OrzSelectionColonnes->OnClicUp = [this](controls::TOrzSelection*, uint32_t haut, uint32_t bas) { OrzSelectionColonnesClic(haut, bas); };
  // One handler serves both directions because it is given the two columns by their resulting
  // places, upper then lower. It is copied, so it must be assigned after OnClicUp.
  OrzSelectionColonnes->OnClicDown = OrzSelectionColonnes->OnClicUp;
  connect(LargeursParDefaut, &QPushButton::clicked, this, [this] { LargeursParDefautClick(); });
  // The clicked signal is used because setChecked, which a filling calls, does not emit it; a
  // refill therefore cannot change the choice again.
  connect(CheckBoxMatiere, &QCheckBox::clicked, this, [this] { CheckBoxClasseMouseUp(true); });
  connect(CheckBoxClasse, &QCheckBox::clicked, this, [this] { CheckBoxClasseMouseUp(false); });

  // Must come before the filling below, which reads the columns of the edited kind.
  ChoisirGenreEdite();
  resize(520, 300);
  // The panel is still hidden, so Qt holds its resize event back until it is shown; the children
  // are then placed by the resize handler.
  PanelPrincipal->resize(size());
  RemplirEditionDesListes();
}

// Gives a list its two painted columns. No text is stored in the list: each cell looks its record
// up in the set and its title in the catalogue when painted.
void TFicheEditionDesListes::AjouterColonnesListe(controls::TOrzStringList* liste, bool destination) {
  liste->SupprimerColonnes();
  liste->SetFixedRows(0);
  // Turns a row into a record number, or 0 outside the set, as can happen when a row is painted
  // after the set has shrunk.
  const auto element = [this, destination](const controls::TOrzStringList* l, int row) -> uint32_t {
    const EnsembleCardinaux& e = destination ? OrzSelectionColonnes->Destination : OrzSelectionColonnes->Origine;
    const int i = row - l->FixedRows();
    return i >= 0 && i < e.Nombre ? e.Valeurs[i] : 0;
  };
  // Returns one painter per title length. The painters stay in the list after this method ends, so
  // they capture their values by copy; the form is reached through `this` and must outlive them.
  const auto peindre = [element, destination](bool court) {
    return [element, destination, court](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                         controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const uint32_t n = element(l, row);
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.FillRect(r);
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      // A shown column that cannot leave the list is drawn in red.
      if (destination && n != 0 && !ColonnePeutPasser(n) && !choisie) canevas.Font.Couleur = platform::clRed;
      // Applies to both cells of the row, so the eye stands in for the short and the long title
      // alike. The background is already filled, which lets the branch return without drawing
      // text.
      if (n != 0 && EstColonneVisibilite(n)) {
        // The visibility columns read by their eye, as their headings do in the lists.
        const QImage& oeil = ImageOeilEditeur();
        // Centred vertically: in a row 20 pixels high, a picture of 12 starts 4 pixels down.
        l->Canvas()->drawImage(r.Left + 5, r.Top + (r.Hauteur() - oeil.height()) / 2, oeil);
        return;
      }
      controls::DessinerTexteCellule(canevas, r, 2, 1, court ? TitreCourtColonne(n) : TitreLongColonne(n),
                                     platform::DT_SINGLELINE | platform::DT_LEFT);
    };
  };
  liste->AjouterColonne("Court", kLargeurTitreCourtEditeur, nullptr, nullptr, peindre(true), nullptr, "");
  liste->AjouterColonne("Long", kLargeurTitreLongEditeur, nullptr, nullptr, peindre(false), nullptr, "");
}

// Safe to repeat: both sets and both selections are emptied before the catalogue's columns are
// added again.
void TFicheEditionDesListes::RemplirEditionDesListes() {
  // Adding elements can report a list change. Without this flag, half-filled lists would be
  // written back to the catalogue as the user's choice.
  remplissage_ = true;
  const ColonnesEditees c = ColonnesDuGenreEdite();
  controls::TOrzSelection* s = OrzSelectionColonnes;
  EnsembleVider(s->Origine);
  EnsembleVider(s->Destination);
  s->ListeOrigine->ViderSelection();
  s->ListeDestination->ViderSelection();
  for (uint32_t n : c.Cachees) s->AjouterElement(n, false);
  for (uint32_t n : c.Affichees) s->AjouterElement(n, true);
  // The row counts are set after the sets are complete, since the painters index the sets by row.
  s->ListeOrigine->ActualiserLignes(s->Origine.Nombre, 0, 0);
  s->ListeDestination->ActualiserLignes(s->Destination.Nombre, 0, 0);
  s->MettreAJourBoutons();
  s->ListeOrigine->viewport()->update();
  s->ListeDestination->viewport()->update();
  // The family boxes only over the services view by teacher, ticked by the choice.
  const bool familles =
      genreEditeColonnes == colonnes::GenreListeServicesEnseignant && static_cast<bool>(ServicesEditeurColonnes.DureesParFamille);
  // The ticks are set from the stored choice rather than from the click, so at most one box is
  // ticked.
  if (familles) {
    const uint8_t choix = ServicesEditeurColonnes.DureesParFamille();
    CheckBoxMatiere->setChecked(choix == 1);
    CheckBoxClasse->setChecked(choix == 2);
  }
  // Asks whether the strip would show if the panel did, so the test also holds while the panel is
  // hidden. The layout is redone only when the strip appears or disappears.
  if (PanelBouton->isVisibleTo(PanelPrincipal) != familles) {
    PanelBouton->setVisible(familles);
    PanelPrincipalPostResize();
  }
  remplissage_ = false;
}

// The new choice comes from the stored one, not from the box's state, which Qt has already
// toggled. The refill then sets both boxes to agree with it.
void TFicheEditionDesListes::CheckBoxClasseMouseUp(bool caseMatiere) {
  if (!ServicesEditeurColonnes.DureesParFamille) return;
  const uint8_t choix = ChoixDureesParFamilleApresClic(ServicesEditeurColonnes.DureesParFamille(), caseMatiere);
  ServicesEditeurColonnes.FixerDureesParFamille(choix);
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
  RemplirEditionDesListes();
}

// Rewrites the flags from the full content of both lists, whichever way the columns passed.
void TFicheEditionDesListes::OrzSelectionColonnesListeChange() {
  if (remplissage_) return;
  const controls::TOrzSelection* s = OrzSelectionColonnes;
  std::vector<uint32_t> cachees(s->Origine.Valeurs, s->Origine.Valeurs + s->Origine.Nombre);
  std::vector<uint32_t> affichees(s->Destination.Valeurs, s->Destination.Valeurs + s->Destination.Nombre);
  AppliquerColonnesEditees(cachees, affichees);
}

// The destination set is read after the move, so it carries the new order that the renumbering
// needs.
void TFicheEditionDesListes::OrzSelectionColonnesClic(uint32_t haut, uint32_t bas) {
  const controls::TOrzSelection* s = OrzSelectionColonnes;
  std::vector<uint32_t> affichees(s->Destination.Valeurs, s->Destination.Valeurs + s->Destination.Nombre);
  EchangerColonnesEditees(haut, bas, affichees);
}

void TFicheEditionDesListes::LargeursParDefautClick() { LargeursParDefautColonnes(GenreEditeColonnes()); }

// Places everything by hand, from the bottom strip up to the lists. It runs on each resize of the
// panel and whenever the family strip changes visibility.
void TFicheEditionDesListes::PanelPrincipalPostResize() {
  const int w = PanelPrincipal->width(), h = PanelPrincipal->height();
  const bool familles = PanelBouton->isVisibleTo(PanelPrincipal);
  const int basFamille = familles ? 44 : 0;
  Panel1->setGeometry(0, 0, w, h - basFamille);
  if (familles) {
    PanelBouton->setGeometry(0, h - basFamille, w, basFamille);
    PanelCheckBoxFamille->setGeometry(0, 0, w, basFamille);
  }
  // The block is at most 462 pixels wide and centred. In a panel 520 wide it takes 462 and starts
  // at 29.
  const int largeurSelection = std::min(w - 8, 462);
  const int gauche = std::max(0, (w - largeurSelection) / 2);
  const int hauteurTitre = 20;
  const int hauteurBouton = LargeursParDefaut->sizeHint().height();
  LargeursParDefaut->setGeometry(gauche, Panel1->height() - 4 - hauteurBouton, largeurSelection, hauteurBouton);
  const int origine = OrzSelectionColonnes->FenetreOrigineWidth();
  PanelTitreOrigine->setGeometry(gauche, 4, origine, hauteurTitre);
  // The 60 pixels leave room for the pass buttons between the lists, and the 26 taken off the
  // title's width leave room for the move buttons. With an origin list of 204 and a left edge of
  // 29, the second title starts at 293 and is 172 wide.
  const int gaucheDestination = gauche + origine + 60;
  PanelTitreDestination->setGeometry(gaucheDestination, 4, std::max(0, largeurSelection - origine - 60 - 26), hauteurTitre);
  // Uses the width button's position, so that button must be placed first. With the button at 272,
  // the lists get 272 - 4 - 24 = 244 pixels.
  OrzSelectionColonnes->setGeometry(gauche, 4 + hauteurTitre, largeurSelection,
                                    std::max(0, LargeursParDefaut->y() - 4 - (4 + hauteurTitre)));
}

// While an editor is open, another call changes nothing, even with a different host. With a null
// host the form is created and filled, but its panel stays inside it, not shown.
void OuvrirEditionDesListes(QWidget* hote) {
  if (ficheEditionDesListes) return;
  ficheEditionDesListes = std::make_unique<TFicheEditionDesListes>();
  TFicheEditionDesListes* f = ficheEditionDesListes.get();
  if (hote == nullptr) return;
  f->PanelPrincipal->setParent(hote);
  // Without a layout, the panel takes the host's size once and does not follow its later resizes.
  if (hote->layout() != nullptr) hote->layout()->addWidget(f->PanelPrincipal);
  else f->PanelPrincipal->setGeometry(hote->rect());
  // Needed because Qt hides a widget when its parent changes.
  f->PanelPrincipal->show();
}

// Call it while the host still exists, because Qt deletes a docked panel together with its parent.
void FermerEditionDesListes() {
  if (!ficheEditionDesListes) return;
  TFicheEditionDesListes* f = ficheEditionDesListes.get();
  f->PanelPrincipal->hide();
  // The panel goes back to the form so that it is destroyed with it; left in the host, it would
  // keep a pointer to a deleted form.
  f->PanelPrincipal->setParent(f);
  ficheEditionDesListes.reset();
}

// Null before opening and after closing. The form keeps ownership, so the pointer must not be kept
// across a close.
TFicheEditionDesListes* FicheEditionDesListes() { return ficheEditionDesListes.get(); }

}  // namespace velcor::ecrans
