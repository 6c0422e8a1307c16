/*
 * Shows the service of the selected apprenticeship-centre teachers week by week, with a second
 * list of totals below, and lets contributions be entered for one week or for all the selected
 * ones. Rafraichir is the hub: it reads the open teacher list's selection, rebuilds the columns of
 * both lists, prepares Affichage and repaints, and edits and settings come back to it. Painting
 * reads the global ServiceCFA, recomputed for the first teacher between a save and a restore of
 * the resource table's position. Category figures need exactly one selected teacher, whereas
 * contributions also work for several. The settings dialog applies each click at once; the
 * contribution dialog hands its value back only when confirmed.
 */
#include "screens/services/EcrAffSuiviHebdomadaireCFA.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "controls/ChampsSaisieDuree.h"
#include "controls/OrzSpeedButton.h"
#include "controls/OrzCustomList.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ressources.h"
#include "foundation/Calendrier.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EditionListes.h"
#include "screens/services/EcrListeProfesseurCFA.h"
#include "accounting/ServiceCFA.h"
#include "shell/FicheGlobales.h"

namespace velcor::services {

// When set, this replaces the contribution dialog in SaisirApport. The value is in hundredths,
// enters as the initial contribution and is changed in place; returning false abandons the entry.
std::function<bool(int32_t& valeur)> SaisieApportSuivi;

namespace {

// The page built last, set at the end of its constructor and null before the first one. It does
// not own the page; SemaineSuiviDeListe goes through it to reach the week list.
TFicheSuiviHebdomadaireCFA* ficheSuivi = nullptr;
// Backgrounds of the weeks inside and outside the realised period; the next pair colours the month
// strips of the HCM column by the same distinction.
const QColor kRealiseSuivi(215, 255, 215), kHorsRealiseSuivi(225, 225, 225);
const QColor kMoisRealiseSuivi(145, 255, 145), kMoisSuivi(200, 200, 200);
// Pixels. The HCM column adds 24 to the ordinary width (84 in all) to make room for its month
// strip, and Disposer derives the height of the totals from the row height.
constexpr int kLargeurColonneSuivi = 60, kLargeurSemaineSuivi = 74, kHauteurLigneSuivi = 17;

// TRect's right and bottom lie just outside the cell, while QRect's lie inside: Left 10 and Right
// 70 give a width of 60 and a right() of 69, so rules drawn at right() stay in the cell.
QRect VersQRectSuivi(const platform::TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// Does nothing while the program has no FicheGlobales.
void MarquerSuiviModifie() {
  if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
}

}  // namespace

TFicheSuiviHebdomadaireCFA* FicheSuiviHebdomadaireCFA() { return ficheSuivi; }

// Tells which week a detail opened from this list is about: the first selected row, since row n of
// the selection is week n. The answer is 0 for another list, a null one, no page, no selection or
// a row outside 1 to 52, so callers must treat 0 as "no week".
int32_t SemaineSuiviDeListe(const controls::TOrzStringList* liste) {
  if (ficheSuivi == nullptr || liste == nullptr || liste != ficheSuivi->ListeSuiviHebdomadaireCFA->Liste) return 0;
  const int32_t ligne = ficheSuivi->ListeSuiviHebdomadaireCFA->NombreSelectionnes() > 0
                            ? ficheSuivi->ListeSuiviHebdomadaireCFA->LigneSelectionnee(1)
                            : 0;
  return ligne >= 1 && ligne <= 52 ? ligne : 0;
}

// Builds the widgets and their callbacks but no columns: those depend on the options and on the
// selected teachers, so InitialiserListes creates them at each refresh.
TFicheSuiviHebdomadaireCFA::TFicheSuiviHebdomadaireCFA(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelSuiviHebdomadaireCFA"));
  LabelMessageAucuneSelection = new QLabel(this);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setText(platform::VersQString(TraduireCle("EcrAffSuiviHebdomadaireCFAAucuneSelection")));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  PanelFenetreSuiviHebdomadaireCFA = new QWidget(this);
  PanelFenetreSuiviHebdomadaireCFA->setObjectName(QStringLiteral("PanelFenetreSuiviHebdomadaireCFA"));
  auto* d = new QVBoxLayout(PanelFenetreSuiviHebdomadaireCFA);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(2);
  auto* titre = new QHBoxLayout();
  PanelTitreSuiviHebdomadaireCFA = new QLabel(PanelFenetreSuiviHebdomadaireCFA);
  PanelTitreSuiviHebdomadaireCFA->setObjectName(QStringLiteral("PanelTitreSuiviHebdomadaireCFA"));
  PanelTitreSuiviHebdomadaireCFA->setAutoFillBackground(true);
  PanelTitreSuiviHebdomadaireCFA->setFixedHeight(20);
  QFont gras = PanelTitreSuiviHebdomadaireCFA->font();
  gras.setBold(true);
  PanelTitreSuiviHebdomadaireCFA->setFont(gras);
  titre->addWidget(PanelTitreSuiviHebdomadaireCFA, 1);
  BtnParam = new QToolButton(PanelFenetreSuiviHebdomadaireCFA);
  BtnParam->setObjectName(QStringLiteral("BtnParam"));
  BtnParam->setIcon(QIcon(QPixmap::fromImage(platform::ChargerImageNommee("AFFPARAM"))));
  BtnParam->setToolTip(platform::VersQString(TraduireCle("EcrParamSuiviHebdomadaireCFAParametresDuRealise")));
  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  titre->addWidget(BtnParam);
  d->addLayout(titre);
  ListeSuiviHebdomadaireCFA = new controls::TOrzSortedStringList(PanelFenetreSuiviHebdomadaireCFA);
  ListeSuiviHebdomadaireCFA->setObjectName(QStringLiteral("ListeSuiviHebdomadaireCFA"));
  d->addWidget(ListeSuiviHebdomadaireCFA, 1);
  ListeTotauxSuiviHebdomadaireCFA = new controls::TOrzSortedStringList(PanelFenetreSuiviHebdomadaireCFA);
  ListeTotauxSuiviHebdomadaireCFA->setObjectName(QStringLiteral("ListeTotauxSuiviHebdomadaireCFA"));
  d->addWidget(ListeTotauxSuiviHebdomadaireCFA);
  // Both lists get identical settings, so that their columns line up and Disposer can work out the
  // totals' height from one row height.
  for (auto* l : {ListeSuiviHebdomadaireCFA, ListeTotauxSuiviHebdomadaireCFA}) {
    l->SetFixedCols(0);
    // The cells paint their own backgrounds and rules: the month cells of the HCM column span rows.
    l->Liste->DefaulTOrzDrawing = false;
    l->SetListLineWidth(0);
    l->SetDefaultRowHeight(kHauteurLigneSuivi);
    l->SetNombreTris(0);
    static_cast<controls::TOrzCustomList*>(l->Liste)->Editable = reseau::ModeAccesCourant == reseau::ModeModification;
  }
  // Several weeks can be selected in the week list alone; the selection feeds both its total row
  // and the contribution given to many weeks at once.
  ListeSuiviHebdomadaireCFA->SetOrzOptions(controls::AvecMultiSelec);
  // The totals scroll with the week list, column for column.
  ListeSuiviHebdomadaireCFA->OnTopLeftChanged = [this](controls::TOrzSortedStringList* semaines) {
    const int gauche = semaines->Liste->TopLeft().X;
    // The test avoids setting a position the totals already have. The link runs one way: the week
    // list leads and the totals follow.
    if (ListeTotauxSuiviHebdomadaireCFA->Liste->TopLeft().X != gauche) ListeTotauxSuiviHebdomadaireCFA->SetLeftCol(gauche);
  };
  // Without tracking, Qt sends moves only while a button is held, and the hand cursor of
  // eventFilter would not appear on a plain hover.
  ListeSuiviHebdomadaireCFA->Liste->viewport()->setMouseTracking(true);
  ListeSuiviHebdomadaireCFA->Liste->viewport()->installEventFilter(this);
  ListeSuiviHebdomadaireCFA->SurSelection = [this](controls::TOrzSortedStringList*) {
    // The selected weeks' total row follows the selection.
    if (OptionsSuiviHebdomadaire() & kSuiviTotalSelection) ListeTotauxSuiviHebdomadaireCFA->Liste->viewport()->update();
  };
  ficheSuivi = this;
}

// Makes the first selected teacher the current resource and computes the global ServiceCFA for
// them. It moves the table's position, so callers bracket it with SauverPositionRessources and
// RestaurerPositionRessources. When it returns false (no selection, no table, teacher not found)
// the accounting keeps whatever was computed before.
bool TFicheSuiviHebdomadaireCFA::CalculerSuiviEnseignantSelectionne() const {
  if (Enseignants.empty() || TableRessources == nullptr || !XiAllerA(TableRessources, Enseignants.front())) return false;
  CalculerServiceEnseignantCFA(true);
  return true;
}

// Selected rows are numbered from 1 and equal the weeks; rows outside 1 to 52 are dropped. With no
// selection the domain is empty, which DessinerTotal shows as a grey cell without text.
TypeDomaineHebdomadaire TFicheSuiviHebdomadaireCFA::SemainesSelectionnees() const {
  TypeDomaineHebdomadaire semaines;
  for (int n = 1; n <= ListeSuiviHebdomadaireCFA->NombreSelectionnes(); ++n) {
    const int ligne = ListeSuiviHebdomadaireCFA->LigneSelectionnee(n);
    if (ligne >= 1 && ligne <= 52) semaines.Inclure(ligne, ligne);
  }
  return semaines;
}

// Paints one cell of the week list. ServiceCFA is global and may have been computed for another
// teacher since the last paint, so it is computed again for the cell instead of being relied on.
void TFicheSuiviHebdomadaireCFA::DessinerCellule(controls::TOrzStringList* l, int row, const platform::TRect& r,
                                                 controls::TListOrzDrawState etat, ColonneSuivi c) {
  QPainter& p = *l->Canvas();
  // Rows count the title row: with one fixed row, row 1 is week 1 and row 52 is week 52.
  const int32_t semaine = row - l->FixedRows() + 1;
  const bool choisie = (etat & controls::gdSelected) != 0;
  SauverPositionRessources();
  // The calculation runs only for a single teacher. With several, this stays false and the
  // category columns remain blank, but the week labels and contributions are still drawn.
  const bool un = Enseignants.size() == 1 && CalculerSuiviEnseignantSelectionne();
  RestaurerPositionRessources();
  const bool realise = ::ServiceCFA.Periode.Contient(semaine);
  QColor fond = realise ? kRealiseSuivi : kHorsRealiseSuivi;
  // Contributions outside the realised period are white rather than grey; the selection colour,
  // applied next, overrides both.
  if (c == ColonneSuivi::Quotite && !realise) fond = Qt::white;
  if (choisie) fond = l->palette().color(QPalette::Highlight);
  const QRect q = VersQRectSuivi(r);
  p.setFont(l->font());
  if (c == ColonneSuivi::HCM) {
    // One merged cell per month: its name upwards in a strip, then its complementary hours.
    for (const MoisSuiviCFA& m : MoisHCMSuivi()) {
      // The list knows no merged cells, so each week of the month draws the whole month block
      // clipped to its own row. For weeks 5 to 8 under one title row, the block runs from the top
      // of row 5 to the bottom of row 8, and week 6 shows just its slice of the name and hours.
      if (semaine < m.Premiere || semaine > m.Derniere) continue;
      // Column 0 serves only for the vertical extent; left and width come from the cell being
      // drawn.
      const QRect haut = VersQRectSuivi(l->RectangleCellule(0, m.Premiere + l->FixedRows() - 1));
      const QRect bas = VersQRectSuivi(l->RectangleCellule(0, m.Derniere + l->FixedRows() - 1));
      const QRect mois = QRect(q.left(), haut.top(), q.width(), bas.bottom() - haut.top() + 1).adjusted(2, 2, -2, -2);
      p.fillRect(q, fond);
      p.save();
      p.setClipRect(q);
      const QRect bande(mois.left(), mois.top(), 15, mois.height());
      p.fillRect(bande, m.Realise ? kMoisRealiseSuivi : kMoisSuivi);
      // The origin moves to the foot of the strip and the axes turn a quarter anticlockwise, so x
      // now runs upwards. That is why the text rectangle takes the strip's height as its width.
      p.translate(bande.left(), bande.bottom());
      p.rotate(-90);
      QFont italique = l->font();
      italique.setItalic(true);
      p.setFont(italique);
      p.setPen(Qt::black);
      p.drawText(QRect(0, 0, bande.height(), bande.width()), Qt::AlignCenter, platform::VersQString(m.Nom));
      p.restore();
      // The restore above also dropped the clip, which the hours need again since their text is
      // centred over the whole month.
      p.setClipRect(q);
      p.setPen(QColor(192, 192, 192));
      p.drawLine(q.right(), q.top(), q.right(), q.bottom());
      // The bottom rule comes only under the month's last week; drawn on each row it would cut the
      // merged cell into weeks.
      if (semaine == m.Derniere) p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
      p.setPen(Qt::black);
      p.drawText(mois.adjusted(18, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                 platform::VersQString(m.HCM > 0 ? TCustomTime::MinutesEnTexte(m.HCM) : std::string()));
      // The painter is the list's own and serves the next cells too, which would be cut off if the
      // clip stayed.
      p.setClipping(false);
      return;
    }
    // A week that belongs to no month of the list gets a plain background.
    p.fillRect(q, fond);
    return;
  }
  std::string texte;
  bool rouge = false;
  if (c == ColonneSuivi::Semaine) {
    const TDateTime premier = ParametresDeLaBase().PremiereDate();
    texte = semaine == 1 ? TMethodesCalendrier::DateDeLaSemaine(0, premier)
                         : TMethodesCalendrier::LibelleSemaine(semaine, false, premier);
    fond = choisie ? fond : l->palette().color(QPalette::Button);
  } else if (c == ColonneSuivi::Quotite) {
    // Read from Affichage, prepared at the last refresh for the whole selection, so it needs no
    // single teacher.
    texte = TexteApportSemaineSuivi(Affichage, semaine);
  } else if (un) {
    // The position was given back after the first calculation. The teacher is made current again
    // and stays so while both the text and its red flag are read, then the caller's position
    // returns.
    SauverPositionRessources();
    CalculerSuiviEnseignantSelectionne();
    texte = TexteCelluleSuivi(c, semaine);
    rouge = CelluleSuiviRouge(c, semaine, Affichage);
    RestaurerPositionRessources();
  }
  p.fillRect(q, fond);
  p.setPen(QColor(192, 192, 192));
  p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
  p.drawLine(q.right(), q.top(), q.right(), q.bottom());
  // Red is given up on a selected row, where the highlight's text colour stays readable.
  p.setPen(rouge && !choisie ? QColor(Qt::red) : choisie ? l->palette().color(QPalette::HighlightedText) : QColor(Qt::black));
  p.drawText(q.adjusted(3, 0, -3, 0), (c == ColonneSuivi::Semaine ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
             platform::VersQString(texte));
}

// Paints one cell of the totals. This list has no title row, so the row is directly an index into
// LignesTotaux; kind 1 is the realised period, 2 the selected weeks and the rest the year.
void TFicheSuiviHebdomadaireCFA::DessinerTotal(controls::TOrzStringList* l, int row, const platform::TRect& r, ColonneSuivi c) {
  QPainter& p = *l->Canvas();
  const QRect q = VersQRectSuivi(r);
  if (row < 0 || row >= static_cast<int>(LignesTotaux.size())) return;
  const int32_t genre = LignesTotaux[static_cast<size_t>(row)];
  QColor fond = genre == 1 ? kRealiseSuivi : genre == 2 ? l->palette().color(QPalette::Highlight) : QColor(Qt::white);
  QColor encre = genre == 2 ? l->palette().color(QPalette::HighlightedText) : QColor(Qt::black);
  if (c == ColonneSuivi::Semaine) {
    QFont gras = l->font();
    gras.setBold(true);
    gras.setPointSize(8);
    p.setFont(gras);
    p.fillRect(q, fond);
    p.setPen(encre);
    // The escape ends before the "l", which is no hexadecimal digit, and gives the single byte E9.
    // The accented letter typed in a UTF-8 source would give two bytes, hence another key.
    const char* cle = genre == 1 ? "EcrQuotiteCFATitreLigneTotauxRealise" : genre == 2 ? "SupConstS\xE9lection2" : "SupConstTotal1";
    p.drawText(q.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, platform::VersQString(TraduireCle(cle)));
    return;
  }
  SauverPositionRessources();
  const bool un = Enseignants.size() == 1 && CalculerSuiviEnseignantSelectionne();
  // The row's kind decides its weeks, and everything drawn from them is read before the table's
  // position is restored.
  const TypeDomaineHebdomadaire semaines = SemainesLigneTotauxSuivi(genre, SemainesSelectionnees());
  std::string texte;
  bool rouge = false;
  // Without exactly one teacher, or with no week in the row's domain (the selection row when
  // nothing is selected), the cell turns button grey and blank instead of showing a zero.
  if (un && TMethodesDomaine::NombreSemaines(semaines) > 0) {
    texte = TexteTotalSuivi(c, semaines, Affichage);
    rouge = TotalSuiviRouge(c, semaines, Affichage);
  } else {
    fond = l->palette().color(QPalette::Button);
    encre = Qt::black;
  }
  RestaurerPositionRessources();
  p.setFont(l->font());
  p.fillRect(q, fond);
  p.setPen(QColor(192, 192, 192));
  p.drawLine(q.right(), q.top(), q.right(), q.bottom());
  p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
  p.setPen(rouge ? QColor(Qt::red) : encre);
  p.drawText(q.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, platform::VersQString(texte));
}

// Rebuilds the columns of both lists from the options. AvecHCM must be up to date before the call,
// and Colonnes must keep the lists' column order, because BulleSuivi and CelluleCliquableSuivi
// look up a column by its position there.
void TFicheSuiviHebdomadaireCFA::InitialiserListes() {
  const int32_t options = OptionsSuiviHebdomadaire();
  Colonnes = ColonnesSuivi(options, AvecHCM);
  LignesTotaux = LignesTotauxSuivi(options);
  const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  for (auto* liste : {ListeSuiviHebdomadaireCFA, ListeTotauxSuiviHebdomadaireCFA}) {
    const bool totaux = liste == ListeTotauxSuiviHebdomadaireCFA;
    // The options or the HCM column may have changed since the last refresh, so the old columns go
    // first; otherwise the new ones would be added after them.
    liste->SupprimerColonnes();
    for (ColonneSuivi c : Colonnes) {
      const int largeur = c == ColonneSuivi::Semaine ? kLargeurSemaineSuivi : c == ColonneSuivi::HCM ? kLargeurColonneSuivi + 24
                                                                                                     : kLargeurColonneSuivi;
      controls::TActivationColonne activation;
      // Contributions are editable in the week list only, and not in consultation. A validated
      // entry that asks to go on reports a Return key to the list; otherwise no key is reported.
      if (!totaux && c == ColonneSuivi::Quotite && !consultation)
        activation = [this](controls::TOrzStringList* l, int col, int row, controls::TypeToucheDeValidation& touche,
                            bool& continuer) {
          continuer = ModifierApportCelluleSuivi(row - l->FixedRows() + 1, col, row);
          touche = continuer ? controls::tvRetour : controls::tvAucune;
        };
      // Left empty for the totals, which therefore get no activation at all.
      const std::string categorie = totaux ? std::string() : CategorieColonneSuivi(c);
      if (!categorie.empty())
        // A category's value cell opens that week's courses of the category.
        activation = [this, categorie](controls::TOrzStringList* l, int col, int row, controls::TypeToucheDeValidation& touche,
                                       bool& continuer) {
          continuer = false;
          touche = controls::tvAucune;
          OuvrirDetailSuivi(categorie, l, col, row);
        };
      // Titles and cells are drawn through lambdas that hold the column by value, since they run
      // long after this loop has ended.
      liste->AjouterColonne(
          NomColonneSuivi(c), largeur,
          [c](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
            QPainter& p = *l->Canvas();
            const QRect q = VersQRectSuivi(r);
            p.fillRect(q, l->palette().color(QPalette::Button));
            p.setPen(QColor(160, 160, 160));
            p.drawRect(q.adjusted(0, 0, -1, -1));
            QFont gras = l->font();
            gras.setBold(true);
            p.setFont(gras);
            p.setPen(Qt::black);
            p.drawText(q, Qt::AlignCenter, platform::VersQString(TraduireCle(CleColonneSuivi(c))));
          },
          nullptr,
          totaux ? controls::TDessinColonne([this, c](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                                      controls::TListOrzDrawState) { DessinerTotal(l, row, r, c); })
                 : controls::TDessinColonne([this, c](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                                      controls::TListOrzDrawState etat) { DessinerCellule(l, row, r, etat, c); }),
          activation, totaux ? std::string() : BulleColonneSuivi(c));
    }
    // The drawing code depends on this: DessinerCellule subtracts the fixed rows to find the week,
    // DessinerTotal uses the row as it is.
    liste->SetFixedRows(totaux ? 0 : 1);
  }
}

// Fits the window to its columns and the page. It reads LignesTotaux and the column widths, so it
// must run again after InitialiserListes, as Rafraichir does.
void TFicheSuiviHebdomadaireCFA::Disposer() {
  // As high as its rows, and a scroll bar's height when the week list is wider than the page.
  const int hauteurTotaux = static_cast<int>(LignesTotaux.size()) * (kHauteurLigneSuivi + 1) + 3 + 17;
  // Each row counts one pixel for its rule: three total rows give 3 * 18 + 3 + 17 = 74 pixels.
  ListeTotauxSuiviHebdomadaireCFA->setFixedHeight(hauteurTotaux);
  ListeTotauxSuiviHebdomadaireCFA->setVisible(true);
  int colonnes = 0;
  for (int c = 0; c < ListeSuiviHebdomadaireCFA->Liste->ColCount(); ++c) colonnes += ListeSuiviHebdomadaireCFA->Liste->GetColWidths(c) + 1;
  // No wider than the columns need, nor than the page allows: columns of 700 pixels give 724 on a
  // page of 1000 but 490 on one of 500. The page counts for at least 200, even before it has a
  // real size.
  const int largeur = std::min(colonnes + 24, std::max(200, width() - 10));
  PanelFenetreSuiviHebdomadaireCFA->setGeometry(5, 5, largeur, std::max(100, height() - 10));
  LabelMessageAucuneSelection->setGeometry(rect());
  ListeSuiviHebdomadaireCFA->Disposer();
  ListeTotauxSuiviHebdomadaireCFA->Disposer();
}

void TFicheSuiviHebdomadaireCFA::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Brings the page in line with the teacher list's selection, and shows the message instead of the
// lists when that list is closed or nothing is selected. The order matters: AvecHCM decides the
// columns, InitialiserListes fills LignesTotaux, and both that and Affichage must be ready before
// rows are set and painted.
void TFicheSuiviHebdomadaireCFA::Rafraichir() {
  TFicheListeProfesseursCFA* liste = ListeProfesseursCFAOuverte();
  Enseignants = liste != nullptr ? liste->EnseignantsSelectionnes() : std::vector<uint32_t>{};
  const bool aucun = Enseignants.empty();
  LabelMessageAucuneSelection->setVisible(aucun);
  PanelFenetreSuiviHebdomadaireCFA->setVisible(!aucun);
  AvecHCM = ColonneHCMSuivi(Enseignants);
  InitialiserListes();
  Affichage = PreparerApportsSuiviHebdomadaire(Enseignants);
  SauverPositionRessources();
  // Done even for several teachers: DessinerCellule then skips its own calculation, yet still
  // reads the realised period from ServiceCFA to shade the weeks.
  CalculerSuiviEnseignantSelectionne();
  RestaurerPositionRessources();
  ListeSuiviHebdomadaireCFA->ActualiserLignes(52, 0, 0);
  ListeTotauxSuiviHebdomadaireCFA->ActualiserLignes(static_cast<int>(LignesTotaux.size()), 0, 0);
  PanelTitreSuiviHebdomadaireCFA->setText(
      platform::VersQString(" " + TraduireCle("SupConstSuivi_par_semaine_de_lenseignant5") + " " + Affichage.Titre));
  Disposer();
  ListeSuiviHebdomadaireCFA->Liste->viewport()->update();
  ListeTotauxSuiviHebdomadaireCFA->Liste->viewport()->update();
}

// Edits one week's contribution in its cell. The first teacher's value is proposed, but the result
// goes to all the selected teachers. The return value tells the list whether to carry on to
// another cell.
bool TFicheSuiviHebdomadaireCFA::ModifierApportCelluleSuivi(int32_t semaine, int col, int row) {
  if (Enseignants.empty() || semaine < 1 || semaine > 52) return false;
  // Contributions are kept in hundredths while the cell entry works in minutes, hence a conversion
  // on the way in and another on the way out.
  int32_t minutes = TCustomTime::CentiemesEnMinutes(ApportInitialSuivi(Affichage, semaine, Enseignants.front()));
  bool suite = false;
  // With no cell entry installed, or an abandoned one, nothing is assigned and no refresh takes
  // place.
  if (!ecrans::Ecran.SaisirDureeCellule ||
      !ecrans::Ecran.SaisirDureeCellule(ListeSuiviHebdomadaireCFA->Liste, col, row, 2147483647, minutes, suite))
    return false;
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(semaine, semaine);
  // The base is marked modified only when the assignment reports success; the refresh follows in
  // either case.
  if (AffecterApportSuivi(Enseignants, TCustomTime::MinutesEnCentiemes(minutes), semaines)) MarquerSuiviModifie();
  Rafraichir();
  return suite;
}

// Same as the cell edit but for all the selected weeks, through SaisirApport, which already works
// in hundredths and needs no conversion. An abandoned entry assigns nothing; the page is refreshed
// all the same.
void TFicheSuiviHebdomadaireCFA::AffecterApportSemainesSelectionnees() {
  const TypeDomaineHebdomadaire semaines = SemainesSelectionnees();
  if (!Enseignants.empty()) {
    int32_t valeur = ApportInitialSemainesSuivi(Affichage, semaines, Enseignants.front());
    if (SaisirApport(valeur) && AffecterApportSuivi(Enseignants, valeur, semaines)) MarquerSuiviModifie();
  }
  Rafraichir();
}

void TFicheSuiviHebdomadaireCFA::OuvrirDetailSuivi(const std::string& categorie, controls::TOrzStringList* l, int col,
                                                   int row) {
  // The detail screens take a single resource, so a selection of several teachers opens nothing.
  if (Enseignants.size() != 1) return;
  // The week clicked is the one whose courses open.
  ListeSuiviHebdomadaireCFA->ViderSelection();
  // SelectionnerLigne takes the week number, not the row with the title. SemaineSuiviDeListe reads
  // the week back from this selection, so it must be set before a detail opens.
  ListeSuiviHebdomadaireCFA->SelectionnerLigne(row - l->FixedRows() + 1);
  ecrans::ContexteEdition c;
  c.Liste = l;
  c.Col = col;
  c.Row = row;
  c.GenreListe = kGenreEnseignant;
  c.Ressource = Enseignants.front();
  // A category other than these five opens nothing.
  if (categorie == "T1") ecrans::OuvrirDetailT1(c);
  if (categorie == "T2") ecrans::OuvrirDetailT2(c);
  if (categorie == "T3") ecrans::OuvrirDetailT3(c);
  if (categorie == "A1") ecrans::OuvrirDetailA1(c);
  if (categorie == "A2") ecrans::OuvrirDetailA2(c);
}

// Gives a hint for the week column alone; an empty text makes eventFilter hide the hint on
// display.
std::string TFicheSuiviHebdomadaireCFA::BulleSuivi(int col, int row) const {
  const int fixes = ListeSuiviHebdomadaireCFA->Liste->FixedRows();
  if (row < fixes || col < 0 || col >= static_cast<int>(Colonnes.size())) return {};
  if (Colonnes[static_cast<size_t>(col)] != ColonneSuivi::Semaine) return {};
  return TexteSemaine(row - fixes + 1);
}

// Decides where the hand cursor appears. Its conditions (one teacher, a row of weeks 1 to 52, a
// column with a category) must stay in step with the activations of InitialiserListes and with
// OuvrirDetailSuivi, or the hand would promise a click that does nothing.
bool TFicheSuiviHebdomadaireCFA::CelluleCliquableSuivi(int col, int row) const {
  const int fixes = ListeSuiviHebdomadaireCFA->Liste->FixedRows();
  if (Enseignants.size() != 1 || row < fixes || row >= fixes + 52) return false;
  if (col < 0 || col >= static_cast<int>(Colonnes.size())) return false;
  return !CategorieColonneSuivi(Colonnes[static_cast<size_t>(col)]).empty();
}

// Watches the week list's viewport for hints and hovering. Returning false leaves the event to the
// list, true ends its handling here.
bool TFicheSuiviHebdomadaireCFA::eventFilter(QObject* objet, QEvent* e) {
  QWidget* vue = ListeSuiviHebdomadaireCFA->Liste->viewport();
  if (objet != vue) return QWidget::eventFilter(objet, e);
  if (e->type() == QEvent::ToolTip) {
    auto* aide = static_cast<QHelpEvent*>(e);
    const controls::TListCoord c = ListeSuiviHebdomadaireCFA->Liste->CelluleSousSouris(aide->pos().x(), aide->pos().y());
    // The header's own hints stay the list's.
    if (c.Y < ListeSuiviHebdomadaireCFA->Liste->FixedRows()) return false;
    const std::string texte = BulleSuivi(c.X, c.Y);
    if (texte.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(aide->globalPos(), platform::VersQString(texte), vue);
    return true;
  }
  // The flag stops endless recursion: the event sent below passes through this same filter, which
  // must then let it reach the list.
  if (e->type() == QEvent::MouseMove && !relaisSouris_) {
    // The list sets its own cursor at every move (column sizing, header hints): it handles the move
    // first, then the hand goes over a category's cell.
    relaisSouris_ = true;
    QApplication::sendEvent(vue, e);
    relaisSouris_ = false;
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    const controls::TListCoord c = ListeSuiviHebdomadaireCFA->Liste->CelluleSousSouris(p.x(), p.y());
    // Elsewhere the cursor just chosen by the list is left alone, so column sizing keeps its own.
    if (CelluleCliquableSuivi(c.X, c.Y)) vue->setCursor(Qt::PointingHandCursor);
    // The list has already had this move through the relay; returning false would make it handle
    // the move twice.
    return true;
  }
  return false;
}

// The dialog's result is ignored, since its settings are already applied when it closes.
void TFicheSuiviHebdomadaireCFA::BtnParamClick() {
  TFicheParamSuiviHebdomadaireCFA fiche(window());
  fiche.exec();
  Rafraichir();
}

// ---- The settings -------------------------------------------------------------------------------

TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheParamSuiviHebdomadaireCFA"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrParamSuiviHebdomadaireCFAParametresDuRealise")));
  auto* d = new QVBoxLayout(this);
  GB_Options = new QGroupBox(platform::VersQString(TraduireCle("SupConstOptions1")), this);
  GB_Options->setObjectName(QStringLiteral("GB_Options"));
  auto* g = new QVBoxLayout(GB_Options);
  const int32_t options = OptionsSuiviHebdomadaire();
  // Makes a box bound to one option bit. Connecting clicked rather than toggled means that only
  // the user's action writes the options, not a setChecked from code. The bit is held by value
  // because the connection outlives this constructor.
  auto boite = [&](const char* nom, const char* cle, int32_t bit) {
    auto* b = new QCheckBox(platform::VersQString(TraduireCle(cle)), GB_Options);
    b->setObjectName(QString::fromLatin1(nom));
    b->setChecked((options & bit) != 0);
    connect(b, &QCheckBox::clicked, this, [this, bit](bool coche) { BasculerOption(bit, coche); });
    g->addWidget(b);
    return b;
  };
  CheckBoxRealise = boite("CheckBoxRealise", "EcrParamQuotiteCFACheckBoxRealise", kSuiviTotalRealise);
  const uint8_t periode = ParametresUtilisateur().SemaineSuiviCFA();
  // Each button sits in its own indented row, but they share GB_Options as parent, and that is
  // what makes Qt keep them exclusive. A stored period other than 0, 1 or 2 leaves all three
  // unchecked.
  auto radio = [&](const char* nom, const char* cle, uint8_t tag) {
    auto* b = new QRadioButton(platform::VersQString(TraduireCle(cle)), GB_Options);
    b->setObjectName(QString::fromLatin1(nom));
    b->setProperty("Tag", tag);
    b->setChecked(periode == tag);
    connect(b, &QRadioButton::clicked, this, [this, tag] { ChoisirPeriodeRealise(tag); });
    auto* ligne = new QHBoxLayout();
    ligne->addSpacing(20);
    ligne->addWidget(b);
    g->addLayout(ligne);
    return b;
  };
  RBSemainePrecedente = radio("RBSemainePrecedente", "EcrParamQuotiteCFARBSemainePrecedente", 0);
  RBSemaineCourante = radio("RBSemaineCourante", "EcrParamQuotiteCFARBSemaineCourante", 1);
  RBSemaineFiltre = radio("RBSemaineFiltre", "EcrParamQuotiteCFARBSemaineFiltre", 2);
  CheckBoxSelection = boite("CheckBoxSelection", "EcrParamQuotiteCFACheckBoxSelection", kSuiviTotalSelection);
  CheckBoxTotal = boite("CheckBoxTotal", "EcrParamQuotiteCFACheckBoxTotal", kSuiviTotalAnnee);
  auto* separateur = new QFrame(GB_Options);
  separateur->setObjectName(QStringLiteral("Separateur"));
  separateur->setFrameShape(QFrame::HLine);
  g->addWidget(separateur);
  CheckBoxT2Th = boite("CheckBoxT2Th", "EcrParamQuotiteCFACheckBoxT2Th", kSuiviT2Theorique);
  CheckBoxT2Programme = boite("CheckBoxT2Programme", "EcrParamQuotiteCFACheckBoxT2Programme", kSuiviT2Programme);
  CheckBoxT2Realise = boite("CheckBoxT2Realise", "EcrParamQuotiteCFACheckBoxT2Attribue", kSuiviT2Realise);
  CheckBoxEcartT2 = boite("CheckBoxEcartT2", "EcrParamQuotiteCFACheckBoxEcartT2", kSuiviEcartT2);
  d->addWidget(GB_Options);
  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  BtnFermer = controls::CreerBoutonDialogue(this, "BtnFermer", TraduireCle("SupConstFermer"), controls::mrOk);
  bas->addWidget(BtnFermer);
  d->addLayout(bas);
}

// Starts from the options as they are now, not those read when the dialog opened, so successive
// clicks add up. With options 5, unchecking bit 4 gives 5 & ~4 = 1, and checking bit 2 then gives
// 3.
void TFicheParamSuiviHebdomadaireCFA::BasculerOption(int32_t bit, bool coche) {
  const int32_t avant = OptionsSuiviHebdomadaire();
  FixerOptionsSuiviHebdomadaire(coche ? (avant | bit) : (avant & ~bit));
  MarquerSuiviModifie();
}

// The choice is written twice: to the user's parameters, which the dialog reads on opening, and to
// ParametresCFA. Changing just one would let the two disagree.
void TFicheParamSuiviHebdomadaireCFA::ChoisirPeriodeRealise(uint8_t periode) {
  ParametresUtilisateur().SetSemaineSuiviCFA(periode);
  ParametresCFA.PeriodeRealise = periode;
}

// ---- The contribution entry ---------------------------------------------------------------------

TFicheSaisieQuotite::TFicheSaisieQuotite(int32_t valeur, QWidget* parent) : controls::TFicheModale(parent), Valeur(valeur) {
  setObjectName(QStringLiteral("FicheSaisieQuotite"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrSaisieQuotiteSaisirUnApport")));
  auto* d = new QVBoxLayout(this);
  auto* panneau = new QWidget(this);
  panneau->setObjectName(QStringLiteral("PanelSaisieApport"));
  auto* p = new QHBoxLayout(panneau);
  PanelSaisieQuotite = new QLabel(panneau);
  PanelSaisieQuotite->setObjectName(QStringLiteral("PanelSaisieQuotite"));
  PanelSaisieQuotite->setFrameShape(QFrame::Panel);
  PanelSaisieQuotite->setFrameShadow(QFrame::Sunken);
  PanelSaisieQuotite->setAlignment(Qt::AlignCenter);
  PanelSaisieQuotite->setMinimumSize(120, 28);
  // Valeur stays in hundredths; the label only shows it as text and must be rewritten after each
  // change, as SaisirSurPanel does.
  PanelSaisieQuotite->setText(platform::VersQString(TCustomTime::CentiemesEnTexte(Valeur, false, true, {})));
  p->addWidget(PanelSaisieQuotite);
  d->addWidget(panneau);
  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  BtnAnnuler = controls::CreerBoutonDialogue(this, "BtnAnnuler", TraduireCle("SupConstAnnuler1"), controls::mrCancel);
  BtnValider = controls::CreerBoutonDialogue(this, "BtnValider", TraduireCle("SupConstValider1"), controls::mrOk);
  bas->addWidget(BtnAnnuler);
  bas->addWidget(BtnValider);
  d->addLayout(bas);
}

// Opens the duration entry over the label. The label's geometry is in its parent's coordinates, so
// the parent hosts the entry. The + 1 turns QRect's inner edges into TRect's outer ones: a label
// 120 wide at 0 gives 5 to 115. An abandoned entry leaves Valeur and the label as they were.
void TFicheSaisieQuotite::SaisirSurPanel() {
  const QRect r = PanelSaisieQuotite->geometry().adjusted(5, 5, -5, -5);
  int32_t minutes = TCustomTime::CentiemesEnMinutes(Valeur);
  if (!controls::SaisieSurPlaceDuree(PanelSaisieQuotite->parentWidget(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                     true, false, 0, 0, 2147483647, minutes))
    return;
  Valeur = TCustomTime::MinutesEnCentiemes(minutes);
  PanelSaisieQuotite->setText(platform::VersQString(TCustomTime::CentiemesEnTexte(Valeur, false, true, {})));
  // Moves the keyboard to the confirming button, so the new value can be accepted without the
  // mouse.
  BtnValider->setFocus();
}

// Asks for a contribution in hundredths. The caller's variable changes only after confirmation, so
// on false it still holds the initial value.
bool SaisirApport(int32_t& valeur) {
  if (SaisieApportSuivi) return SaisieApportSuivi(valeur);
  TFicheSaisieQuotite fiche(valeur);
  // A QLabel has no click signal, so this filter turns the release of a mouse button over it into
  // the entry. It returns false to let the label handle its events as usual.
  struct Clic : QObject {
    TFicheSaisieQuotite* f;
    explicit Clic(TFicheSaisieQuotite* fiche) : f(fiche) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonRelease) f->SaisirSurPanel();
      return false;
    }
  } clic(&fiche);
  // The filter is declared after the dialog and so destroyed before it; Qt then removes it from
  // the label by itself.
  fiche.PanelSaisieQuotite->installEventFilter(&clic);
  if (fiche.exec() != controls::mrOk) return false;
  valeur = fiche.Valeur;
  return true;
}

}  // namespace velcor::services
