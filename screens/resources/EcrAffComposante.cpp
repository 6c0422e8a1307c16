/*
 * Shows the components of the selected group beside the groups list, as a display mode whose entry
 * points ModeComposantes gathers for the shell. Showing it builds a form, moves the form's panel
 * into the host, then defines the columns, loads the composition and lays everything out, in that
 * order because the layout needs the row count. The composition is shared state: Rafraichir loads
 * it from the groups list's selection and the cells read it by line number. Adding through the
 * pop-up and removing selected rows both end in ApresChangementComposantes. Code that moves the
 * resource table while reading a row saves and restores its position.
 */
#include "screens/resources/EcrAffComposante.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "controls/Dessin.h"
#include "controls/FicheModale.h"
#include "controls/EcrSelec.h"
#include "controls/TableSelection.h"
#include "courses/ExtractionRessources.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/TrisListes.h"

namespace velcor::ecrans {

namespace {

// May still point to a hidden form whose release is pending, so a non-null pointer does not mean
// that the mode is shown.
TFicheAffichageComposantes* ficheComposantes = nullptr;
// The flag that says whether the mode is shown. Showing twice or hiding twice does nothing because
// of it.
bool composantesAffichees = false;
QWidget* hoteComposantes = nullptr;

// Column widths by the work area's width class (1 to 7), and the list's height by its height class.
constexpr int32_t kLargeursNom[7] = {180, 200, 242, 242, 260, 280, 300};
constexpr int32_t kLargeursEffectif[7] = {36, 38, 42, 42, 44, 46, 48};
// These are upper limits: Disposer uses the smaller of this height and the one the rows need.
constexpr int32_t kHauteursListe[7] = {240, 300, 380, 480, 560, 620, 700};

// Classes count from 1 and are clamped before indexing, so class 0 reads the first entry and class
// 9 the last. The array reference accepts only tables of seven entries.
int32_t ParClasse(const int32_t (&table)[7], int32_t classe) { return table[std::clamp(classe, 1, 7) - 1]; }

bool ConsultationComposantes() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The resources (record numbers) of the groups list's selected rows.
EnsembleCardinaux GroupesSelectionnes() {
  // The set goes to the caller, who must release it with EnsembleLiberer, as Rafraichir does.
  EnsembleCardinaux ressources{};
  RessourcesDesRelations(shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises, ressources);
  return ressources;
}

std::string Cle(const char* cle) { return TraduireCle(cle); }

// What follows a change of the group's components: the base, this display, the groups' rows and
// their order.
void ApresChangementComposantes() {
  MarquerBaseModifiee();
  RafraichirComposantes(false);
  // The extraction is reapplied before the sort, so that the order is computed on the rows it
  // leaves.
  ReappliquerExtractionRessources(kGenreGroupe);
  TrierGroupes(0, false, true);
}

// The pop-up's rows of classes with their parts and options.
void DessinerCandidatComposante(controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                controls::TListOrzDrawState etat) {
  QPainter* p = l->Canvas();
  const controls::TypeElementSelection* e = controls::TableSelection().Ligne(row - l->FixedRows() + 1);
  if (p == nullptr || e == nullptr) return;
  const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  const bool choisie = (etat & controls::gdSelected) != 0;
  // Each branch below ends with its own restore before returning. A new branch must do the same,
  // or its font and pen would carry over to the next row.
  p->save();
  QFont police = p->font();
  police.setBold(true);
  if (e->Entete) {
    p->fillRect(q, choisie ? QColor(0, 0, 128) : QColor(Qt::yellow));
    p->setFont(police);
    p->setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
    // A header's Element is a sub-family number, and 0 means that the entries have no heading,
    // which gives a fixed translated label.
    const std::string texte = e->Element != 0 ? NomSousFamille(e->Element) : Cle("SupConstSans_rubrique2");
    p->drawText(q.adjusted(5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, platform::VersQString(texte));
    p->restore();
    return;
  }
  p->fillRect(q, choisie ? QColor(0, 0, 128) : QColor(Qt::white));
  // Here Element is a partition number, not a resource number, so this case has to be settled
  // before the resource lookup below.
  if (e->LignePartition) {
    police.setItalic(true);
    p->setFont(police);
    p->setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
    std::string nom = LireNomPartition(static_cast<int32_t>(e->Element));
    if (nom.empty()) nom = Cle("SupConstOptions_...5");
    p->drawText(q, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, platform::VersQString("    " + nom));
    p->restore();
    return;
  }
  // Painting must not disturb the current record other code relies on. Everything needed is
  // therefore copied into locals before the position is restored, and a record that is not found
  // leaves empty texts and partition 0.
  SauverPositionRessources();
  const bool trouvee = TableRessources != nullptr && XiAllerA(TableRessources, e->Element);
  const std::string nom = trouvee ? NomRessourceCourante() : std::string();
  const std::string code = trouvee ? CodeRessourceCourante().substr(0, 17) : std::string();
  const uint32_t numeroPartition = trouvee ? TableRessources->NumeroPartition : 0;
  RestaurerPositionRessources();
  if (e->LigneClasse) {
    // The name right-aligned before a zone that holds "+" when the class opens out.
    police.setItalic(!e->Selectionnable);
    p->setFont(police);
    p->setPen(choisie ? QColor(Qt::white) : e->Selectionnable ? QColor(Qt::black) : QColor(Qt::gray));
    // Frees the 20 pixels used by the "+". In a row starting at 0 and 200 wide, right() is 199, so
    // the name ends at 179 and the sign's zone runs from 180 to 199.
    const QRect texte = q.adjusted(0, 0, -20, 0);
    p->drawText(texte, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, platform::VersQString(nom));
    if (e->AvecLignesPartitions)
      p->drawText(QRect(q.right() - 19, q.top(), 20, q.height()), Qt::AlignCenter, QStringLiteral("+"));
    p->restore();
    return;
  }
  // A part or an option: its partition's colour, its code and its name.
  int32_t couleur = e->GenreRessource == kGenreOption ? kCouleurPartitionOptions : kCouleurPartition1;
  SauverPositionPartitions();
  // The partition's own colour replaces the default for the kind. Without a partition number, or
  // when the partition is not found, the default stays.
  if (numeroPartition != 0 && AllerAPartition(static_cast<int32_t>(numeroPartition))) couleur = TablePartitions->Couleur;
  RestaurerPositionPartitions();
  // Centres the 7-pixel colour mark: in a row 21 high it starts 7 pixels down. The mark takes 5
  // pixels from offset 24, which is why the text starts at 29.
  const int y = q.top() + (q.height() - 7) / 2;
  p->fillRect(QRect(q.left() + 24, y, 5, 7), platform::VersQColor(couleur));
  police.setItalic(true);
  p->setFont(police);
  p->setPen(choisie ? QColor(Qt::white) : e->Selectionnable ? QColor(Qt::blue) : QColor(Qt::gray));
  p->drawText(q.adjusted(29, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
              platform::VersQString("  " + code + "  " + nom));
  p->restore();
}

// The creation row's activation: the pop-up of candidates over the list, then the chosen ones added.
bool ActiverAjoutComposantes(controls::TOrzStringList* liste, bool& continuer) {
  // Stays false on every path but one: a pop-up that was accepted without any usable candidate.
  continuer = false;
  TFicheAffichageComposantes* f = ficheComposantes;
  if (f == nullptr || GroupeDeLaComposition() == 0) return false;
  controls::CreerFicheSelection();
  controls::TFicheSelection* s = controls::FicheSelection();
  if (s == nullptr) return false;
  controls::MasquerFicheSelection();
  s->Preparer(8, false, false, false, 0, false);
  s->setWindowTitle(platform::VersQString(Cle("SupConstAjouter")));
  controls::TOrzStringList* l = s->ListeSelection;
  // Columns the form already holds are dropped, so the candidate column and its drawing routine
  // are the only ones.
  l->SupprimerColonnes();
  l->AjouterColonne("1", 200, nullptr, nullptr, &DessinerCandidatComposante, nullptr, "");
  // Clears the two vertical-line bits and sets the horizontal one, leaving the list's other
  // options as they were.
  l->SetOptions(static_cast<controls::TListOptions>((l->Options() & ~(controls::goVertLine | controls::goFixedVertLine)) |
                                                    controls::goHorzLine));
  l->SetOrzOptions(static_cast<controls::TOrzOptions>(controls::AvecMultiSelec | controls::AvecModification));
  l->ViderSelection();
  // The pop-up is placed in screen coordinates, so the visible area of the list is converted from
  // its viewport before the call.
  const QWidget* v = liste->viewport();
  const QRect ecran(v->mapToGlobal(QPoint(0, 0)), v->size());
  // With no candidate at all, the pop-up is not opened.
  if (controls::NombreElementsSelection() == 0) return false;
  if (s->Afficher(ecran, controls::NombreElementsSelection(), nullptr, nullptr, false, false, false) != controls::mrOk)
    return false;
  std::vector<uint32_t> choisies;
  // Headers and partition lines are left out because their Element numbers a sub-family or a
  // partition. Added as a component, it would designate an unrelated resource.
  for (const controls::TypeElementSelection* e : s->LignesChoisies())
    if (e != nullptr && !e->Entete && !e->LignePartition && e->Selectionnable) choisies.push_back(e->Element);
  if (choisies.empty()) {
    continuer = true;
    return false;
  }
  // The call refreshes the display itself when at least one component is added, so nothing is
  // redrawn here.
  AjouterComposantesAuGroupe(choisies);
  return true;
}

}  // namespace

// Gives null while the mode is hidden, even if the old form still awaits its release.
TFicheAffichageComposantes* FicheAffichageComposantes() { return composantesAffichees ? ficheComposantes : nullptr; }

// The group name is used only when a single group is shown; otherwise it is ignored and the
// general title is returned.
std::string TitreComposantes(bool unGroupe, const std::string& nomGroupe) {
  if (!unGroupe) return " " + Cle("SupConstComposantes1");
  return " " + Cle("EcrAffComposanteComposantesDe") + " " + nomGroupe;
}

// Each widget is built on a parent created just before it. Members are initialised in the order of
// their declaration, so the panels must stay declared ahead of the widgets they contain.
TFicheAffichageComposantes::TFicheAffichageComposantes()
    : PanelAffichageComposantes(new QWidget(this)),
      PanelListeComposantes(new QWidget(PanelAffichageComposantes)),
      TitreListeComposantes(new QLabel(PanelListeComposantes)),
      ListeComposantes(new controls::TOrzSortedStringList(PanelListeComposantes)),
      LabelMessageAucuneSelection(new QLabel(PanelAffichageComposantes)) {
  setObjectName(QStringLiteral("FicheAffichageComposantes"));
  PanelAffichageComposantes->setObjectName(QStringLiteral("PanelAffichageComposantes"));
  PanelListeComposantes->setObjectName(QStringLiteral("PanelListeComposantes"));
  TitreListeComposantes->setObjectName(QStringLiteral("TitreListeComposantes"));
  ListeComposantes->setObjectName(QStringLiteral("ListeComposantes"));
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  // Without this, the label would not paint the Window colour set in its palette just below.
  TitreListeComposantes->setAutoFillBackground(true);
  QPalette palette = TitreListeComposantes->palette();
  palette.setColor(QPalette::Window, platform::VersQColor(shell::kCouleurTitreMode));
  TitreListeComposantes->setPalette(palette);
  QFont gras = TitreListeComposantes->font();
  gras.setBold(true);
  TitreListeComposantes->setFont(gras);
  LabelMessageAucuneSelection->setText(platform::VersQString(Cle("EcrAffComposanteAucuneSelection")));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->hide();
  ListeComposantes->SetFixedCols(0);
  // Stays hidden until AfficherComposantes has moved it into the host and laid it out.
  PanelAffichageComposantes->hide();
}

// Lines run from 1 to the composition's count. 0 means that there is no component, either because
// the line is out of range or because its text is empty.
uint32_t TFicheAffichageComposantes::ComposanteDeLigne(int32_t ligne) const {
  if (ligne < 1 || ligne > NombreLignesComposition()) return 0;
  SauverPositionRessources();
  // The composition's routines leave the resource table on the row's component.
  const bool ok = !EffectifLigneComposition(ligne).empty();
  // Has to be read before the restore, after which the table is back on its earlier record.
  const uint32_t composante = ok ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  return composante;
}

// The access mode is read once and captured by the drawing closures, so a change of mode shows in
// the titles and options only when the columns are defined again.
void TFicheAffichageComposantes::DefinirColonnes() {
  controls::TOrzSortedStringList* l = ListeComposantes;
  l->SupprimerColonnes();
  const bool consultation = ConsultationComposantes();
  l->SetFixedRows(1);
  // Keeps at least one row under the fixed title row.
  if (l->RowCount() < 2) l->SetRowCount(2);
  controls::TOrzOptions options = controls::AvecMultiSelec;
  if (!consultation) options |= controls::AvecCreation | controls::AvecSuppression;
  l->SetOrzOptions(options);
  // Both handlers are cleared first, so consultation mode is left with none.
  l->SurRequeteSuppression = nullptr;
  l->SurRequeteCreation = nullptr;
  if (!consultation) {
    // The call asks for confirmation, removes and refreshes by itself, so the handler answers
    // false whether or not anything was removed.
    l->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
      RetirerComposantesSelectionnees();
      return false;
    };
    // The mode and the loaded group are tested again at each request, since both can change after
    // the columns are defined.
    l->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
      return !ConsultationComposantes() && GroupeDeLaComposition() != 0;
    };
  }
  // The fixed row is the creation row: it carries the columns' titles, bold and centred, and the
  // "+" that says rows are added there.
  const auto titre = [consultation](const char* cle, bool plus) {
    // Translated once, when the column is built, and captured by value: the closure outlives this
    // function's locals and painting needs no lookup.
    const std::string texte = Cle(cle);
    return [texte, plus, consultation](controls::TOrzStringList* liste, int, int, const platform::TRect& r,
                                       controls::TListOrzDrawState) {
      platform::Canevas canevas(*liste->Canvas());
      canevas.Brush.Couleur = liste->FixedColor;
      canevas.Font.Couleur = platform::clWindowText;
      canevas.Font.Gras = true;
      canevas.FillRect(r);
      controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
      // Drawn after the title because the fill above would cover it, and left out in consultation
      // mode, where nothing can be added.
      if (plus && !consultation) {
        QPainter* p = liste->Canvas();
        QFont police = p->font();
        police.setBold(true);
        p->setFont(police);
        p->setPen(platform::VersQColor(platform::clNavy));
        p->drawText(QRect(r.Left + 4, r.Top, 12, r.Bottom - r.Top), Qt::AlignCenter, QStringLiteral("+"));
      }
    };
  };
  // One factory serves both columns: the flag selects the right-aligned headcount or the
  // left-aligned label.
  const auto cellule = [](bool effectif) {
    return [effectif](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                      controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*liste->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      const int32_t ligne = row - liste->FixedRows() + 1;
      // The composition's text routines move the resource table, so its position is protected
      // around each cell painted.
      SauverPositionRessources();
      const std::string texte = effectif ? EffectifLigneComposition(ligne) : LibelleLigneComposition(ligne);
      RestaurerPositionRessources();
      controls::DessinerTexteCellule(canevas, r, 3, 2, texte,
                                     platform::DT_SINGLELINE | (effectif ? platform::DT_RIGHT : platform::DT_LEFT));
    };
  };
  // Left empty in consultation mode, so the column then has no activation routine.
  controls::TActivationColonne ajout;
  if (!consultation)
    ajout = [](controls::TOrzStringList* liste, int, int, controls::TypeToucheDeValidation& touche, bool& continuer) {
      // The returned boolean is dropped: only continuer tells the list whether to go on, and the
      // key is cleared whatever the outcome.
      ActiverAjoutComposantes(liste, continuer);
      touche = controls::tvAucune;
    };
  // The names "1" and "2" are those Disposer uses to set the widths. The 242 and 42 given here are
  // the table entries for width classes 3 and 4, and apply until the first layout.
  l->AjouterColonne("1", 242, titre("SupConstNom", true), titre("SupConstNom", true), cellule(false), ajout, "");
  l->AjouterColonne("2", 42, titre("SupConstEff.2", false), titre("SupConstEff.2", false), cellule(true), {}, "");
  TitreListeComposantes->setText(platform::VersQString(" " + Cle("EcrAffComposanteComposantesDe")));
}

void TFicheAffichageComposantes::Rafraichir() {
  // Selected rows are known by line number, so the selection is cleared before the composition
  // changes and those numbers come to mean other components.
  ListeComposantes->ViderSelection();
  EnsembleCardinaux groupes = GroupesSelectionnes();
  const bool unGroupe = PreparerCompositionGroupe(groupes);
  // Released whether or not the composition could be prepared; only the boolean is needed
  // afterwards.
  EnsembleLiberer(groupes);
  // Nothing to show: the composition holds no rows and names no group.
  if (!unGroupe) ViderCompositionGroupe();
  std::string nom;
  if (unGroupe) {
    // The name stays empty when the group's record is not found, and the title then ends after its
    // fixed words.
    SauverPositionRessources();
    if (XiAllerA(TableRessources, GroupeDeLaComposition())) nom = NomRessourceCourante();
    RestaurerPositionRessources();
  }
  // The list panel and the message exclude each other: exactly one of them is set visible.
  PanelListeComposantes->setVisible(unGroupe);
  LabelMessageAucuneSelection->setVisible(!unGroupe);
  TitreListeComposantes->setText(platform::VersQString(TitreComposantes(unGroupe, nom)));
  ListeComposantes->ActualiserLignes(unGroupe ? NombreLignesComposition() : 0, 2, 0);
  ListeComposantes->update();
}

void TFicheAffichageComposantes::Disposer() {
  QWidget* hote = PanelAffichageComposantes->parentWidget();
  if (hote == nullptr) return;
  const shell::ZoneTravail& t = shell::Travail;
  // Right of the groups list, in the width the display asked for.
  const int gauche = t.LargeurGrille > 0 ? std::max(0, hote->width() - t.LargeurGrille) : 0;
  // The panel takes the right-hand LargeurGrille pixels. In a host 1000 wide with a width of 340,
  // it starts at 660; with a width of 0 it starts at 0 and covers the whole host.
  PanelAffichageComposantes->setGeometry(gauche, 0, std::max(1, hote->width() - gauche), hote->height());
  controls::TOrzSortedStringList* l = ListeComposantes;
  QFont police = l->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, false));
  l->setFont(police);
  l->FixerLargeurColonneParNom("1", ParClasse(kLargeursNom, t.ClasseLargeur));
  l->FixerLargeurColonneParNom("2", ParClasse(kLargeursEffectif, t.ClasseLargeur));
  l->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  const int marge = 4;
  // The titles' row, the rows and the horizontal scroll bar.
  const int besoin = (NombreLignesComposition() + 1) * (l->DefaultRowHeight() + 1) + 18 + marge;
  // With four components and rows 20 high, besoin is 5 × 21 + 22 = 127, and the title band and
  // margin bring the panel to 154. In height class 1 a long list stops at 240 + 27 = 267, and the
  // rest is reached by scrolling.
  const int hauteur = std::min(ParClasse(kHauteursListe, t.ClasseHauteur), besoin) + 23 + marge;
  const int largeur = std::max(10, PanelAffichageComposantes->width() - 10);
  // The lower bound is applied last, so the panel keeps a height of 40 even in a host too small
  // for it.
  PanelListeComposantes->setGeometry(5, 5, largeur, std::max(40, std::min(hauteur, PanelAffichageComposantes->height() - 10)));
  TitreListeComposantes->setGeometry(0, 0, largeur, 20);
  l->setGeometry(0, 23, largeur, std::max(10, PanelListeComposantes->height() - 23));
  // Comes after the font, the column widths, the row height and the geometry, so that the list
  // arranges itself on their final values.
  l->Disposer();
  // Centred on the list panel's rectangle, which is computed even while that panel is hidden. For
  // a panel 154 high the message starts at 5 + 61 = 66.
  LabelMessageAucuneSelection->setGeometry(4, 5 + (PanelListeComposantes->height() - 32) / 2, std::max(10, largeur - 8), 32);
}

// ---- The display-mode entries -------------------------------------------------------------------

void AfficherComposantes(QWidget* hote, int32_t) {
  if (composantesAffichees) return;
  composantesAffichees = true;
  // When a form hidden earlier still awaits release, the deferral is cancelled and the form is
  // deleted here, so it is freed once and two forms do not coexist.
  if (AnnulerLiberationDifferee(ficheComposantes)) {
    delete ficheComposantes;
    ficheComposantes = nullptr;
  }
  // The page shows the groups list beside the components.
  shell::ChangerGenreDonnees(shell::kGenreRegroupements, hote, shell::CreateurListe(shell::kGenreRegroupements));
  hoteComposantes = hote;
  ficheComposantes = new TFicheAffichageComposantes();
  // Only the panel goes into the host; the form stays behind as the object that holds the widgets
  // and their methods.
  if (hote != nullptr) ficheComposantes->PanelAffichageComposantes->setParent(hote);
  ficheComposantes->DefinirColonnes();
  ficheComposantes->Rafraichir();
  ficheComposantes->Disposer();
  // Needed even for a panel that was visible before, because Qt hides a widget when its parent
  // changes.
  ficheComposantes->PanelAffichageComposantes->show();
}

void MasquerComposantes() {
  if (!composantesAffichees) return;
  if (ficheComposantes != nullptr) {
    ficheComposantes->PanelAffichageComposantes->hide();
    // Gives the panel back to the form, so that the form's deletion frees it and the host no
    // longer holds it as a child.
    ficheComposantes->PanelAffichageComposantes->setParent(ficheComposantes);
    ViderCompositionGroupe();
  }
  shell::QuitterGenreDonnees();
  // The form is not deleted at once, which is why AfficherComposantes has to deal with one whose
  // release is still pending.
  DifererLiberation(ficheComposantes);
  hoteComposantes = nullptr;
  composantesAffichees = false;
}

// The argument is ignored. The layout is redone after each refresh because the panel's height
// depends on the number of components.
void RafraichirComposantes(bool) {
  if (!composantesAffichees || ficheComposantes == nullptr) return;
  ficheComposantes->Rafraichir();
  ficheComposantes->Disposer();
}

// The work area's sizes are written even while the mode is hidden, since Disposer reads them at
// the next display.
void DimensionnerComposantes() {
  shell::ZoneTravail& t = shell::Travail;
  // The groups list keeps the left part, the components the right.
  const int32_t largeur = t.ClasseLargeur <= 2 ? 300 : 340;
  t.LargeurGrille = largeur;
  t.HauteurGrille = std::max(1, t.Hauteur - 20);
  // In a work area 1000 wide of class 3, the components take 340 and the groups list 1000 - 340 -
  // 10 = 650. The list is not reduced below 200, even if the two then exceed the width.
  t.LargeurPanelListe = std::max(t.Largeur - largeur - 10, 200);
  t.HauteurPanelListe = std::max(1, t.Hauteur - 20);
  if (composantesAffichees && ficheComposantes != nullptr) ficheComposantes->Disposer();
}

// The entries are plain functions working on the file's variables, so there is a single components
// display at a time.
shell::TModeAffichage ModeComposantes() {
  shell::TModeAffichage m;
  m.Afficher = &AfficherComposantes;
  m.Masquer = &MasquerComposantes;
  m.Rafraichir = &RafraichirComposantes;
  m.Dimensionner = &DimensionnerComposantes;
  return m;
}

int32_t AjouterComposantesAuGroupe(const std::vector<uint32_t>& composantes) {
  const uint32_t groupe = GroupeDeLaComposition();
  if (groupe == 0 || ConsultationComposantes()) return 0;
  int32_t ajoutees = 0;
  // A refused component does not stop the following ones; only those actually added are counted.
  for (uint32_t c : composantes) ajoutees += AjouterComposanteAuGroupeAvecMessages(groupe, c) ? 1 : 0;
  // Done once after the loop: the refresh reloads the composition, and repeating it for each
  // component would rebuild the lists every time.
  if (ajoutees > 0) ApresChangementComposantes();
  return ajoutees;
}

int32_t RetirerComposantesSelectionnees() {
  TFicheAffichageComposantes* f = ficheComposantes;
  const uint32_t groupe = GroupeDeLaComposition();
  if (f == nullptr || groupe == 0 || ConsultationComposantes()) return 0;
  // The relations are gathered before anything is removed, because line numbers are meaningful
  // only for the composition now loaded.
  EnsembleCardinaux relations{};
  SauverPositionRelationsRessources();
  for (int i = 1; i <= f->ListeComposantes->NombreSelectionnes(); ++i) {
    const uint32_t composante = f->ComposanteDeLigne(f->ListeComposantes->LigneSelectionnee(i));
    // A row whose component has no relation with the group is skipped. What is collected is the
    // relation's record number, not the component's.
    if (composante != 0 && ChercherRelationRessources(groupe, composante))
      EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), relations);
  }
  RestaurerPositionRelationsRessources();
  // The position is restored before this call, which works from the gathered set alone. A result
  // of 0 leaves the base unmarked and the display as it was.
  const int32_t retirees = ConfirmerRetraitComposantes(relations);
  EnsembleLiberer(relations);
  if (retirees > 0) ApresChangementComposantes();
  return retirees;
}

}  // namespace velcor::ecrans
