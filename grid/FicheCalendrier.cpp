/*
 * Runs the calendar editor: a table of calendars with their periods, and a row of week editors for
 * the selected one. TLogiqueCalendrier holds the displayed record numbers, the selection and the
 * rules for naming, copying, deleting and editing. TFicheCalendrier turns user events into calls
 * on it and redraws through SurChangement, which Actualiser raises once list and selection agree.
 * Lookups move the current position of the shared TableCalendriers, so they are bracketed by a
 * save and a restore of that position. Periods run in opposite directions: table columns follow
 * the array order, the week editors reverse it.
 */
#include "grid/FicheCalendrier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/ObjetDomaine.h"
#include "controls/SaisirTexte.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"

namespace velcor::grille {

// Shared entry to printing: the two print buttons reach it through TLogiqueCalendrier::Imprimer,
// with the kind of print and the selected record numbers.
ServicesImpressionCalendriers ImpressionCalendriers;

namespace {

using platform::DepuisQString;
using platform::VersQString;

// Strips trailing spaces only, so tabs and leading spaces stay; a text made only of spaces becomes
// empty.
std::string SansBlancsFinaux(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void Informer(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, "", controls::GM_Information, controls::mdbOk);
}

// Returns an empty text when the record no longer exists. The name is copied before the position
// is restored, because the field read belongs to the current record.
std::string NomDe(uint32_t numero) {
  SauverPositionCalendriers();
  std::string nom;
  if (XiAllerA(TableCalendriers, numero)) nom = LireChampCourt(TableCalendriers->Nom, kLongueurNomCalendrier);
  RestaurerPositionCalendriers();
  return nom;
}

// A number that cannot be found counts as not being the default calendar.
bool ParDefaut(uint32_t numero) {
  SauverPositionCalendriers();
  const bool d = XiAllerA(TableCalendriers, numero) && EstCalendrierParDefaut();
  RestaurerPositionCalendriers();
  return d;
}

// Returns 0 when no calendar bears the name; callers treat 0 as "no record".
uint32_t NumeroDuNom(const std::string& nom) {
  SauverPositionCalendriers();
  const uint32_t n = ChercherCalendrierParNom(nom) ? XiNumeroCourant(TableCalendriers) : 0;
  RestaurerPositionCalendriers();
  return n;
}

}  // namespace

// The name prompt is a replaceable function, so the duplication logic can run without this dialog
// box. It returns false when the entry is abandoned and otherwise fills the name.
TLogiqueCalendrier::TLogiqueCalendrier() {
  DemanderNom = [](const std::string& titre, std::string& nom) { return controls::SaisirTexte(titre, "", nom); };
}

void TLogiqueCalendrier::Signaler() {
  if (SurChangement) SurChangement();
}

// Every change of list or selection ends here. Order matters: RangDe searches Lignes, so the list
// must be reloaded before the selection is filtered and sorted. Numbers that left the table are
// dropped, the rest follow the name order, and the first of them gives the caption. For example,
// with Lignes {7, 3, 9}, a selection {9, 4, 7} becomes {7, 9}.
void TLogiqueCalendrier::Actualiser() {
  Lignes.clear();
  if (TableCalendriers != nullptr) XiNumerosDansOrdre(TableCalendriers, kIndexNomCalendrier, Lignes);
  std::erase_if(Selection, [this](uint32_t n) { return RangDe(n) < 0; });
  std::sort(Selection.begin(), Selection.end(), [this](uint32_t a, uint32_t b) { return RangDe(a) < RangDe(b); });
  Legende = Selection.empty() ? std::string() : NomDe(Selection.front());
  Signaler();
}

// Zero-based rank in the displayed order, or -1 when the number is not listed. The table widget
// adds its own row offset to this value.
int32_t TLogiqueCalendrier::RangDe(uint32_t numero) const {
  const auto it = std::find(Lignes.begin(), Lignes.end(), numero);
  return it == Lignes.end() ? -1 : static_cast<int32_t>(it - Lignes.begin());
}

// Accepts numbers in any order, unknown ones included, since Actualiser filters and sorts them. It
// also raises the change signal, so the widget redraws.
void TLogiqueCalendrier::Selectionner(const std::vector<uint32_t>& numeros) {
  Selection = numeros;
  Actualiser();
}

// Column 0 is the name, with a translated label replacing the stored one for the default calendar.
// Columns from 1 on are periods, shown as first and last date. A rank or column out of range, a
// missing record or an empty period gives an empty text.
std::string TLogiqueCalendrier::TexteCellule(size_t rang, int colonne) const {
  if (rang >= Lignes.size()) return {};
  SauverPositionCalendriers();
  std::string t;
  if (XiAllerA(TableCalendriers, Lignes[rang])) {
    if (colonne == 0) {
      t = EstCalendrierParDefaut() ? TraduireCle(kCleCalendrierParDefaut)
                                   : LireChampCourt(TableCalendriers->Nom, kLongueurNomCalendrier);
    } else if (colonne >= 1 && colonne <= kNombrePeriodesCalendrier) {
      const TypeDomaineHebdomadaire& d = TableCalendriers->Periodes[colonne - 1];
      if (!d.EstVide()) {
        // Weeks count from 1, so week 1 starts on the base's first date itself and week 3 starts 7
        // * (3 - 1) = 14 days later.
        const double premier = ParametresDeLaBase().PremiereDate() + 7.0 * (TMethodesDomaine::PremiereSemaine(d) - 1);
        t = platform::DateCourte(premier) + " - " + DateFinDomaine(d);
      }
    }
  }
  RestaurerPositionCalendriers();
  return t;
}

// Returns a copy of the first selected record, which stays usable after the position is restored.
// With no selection, or a record that is gone, the result is a zeroed calendar.
TypeCalendrier TLogiqueCalendrier::CalendrierSelectionne() const {
  TypeCalendrier c{};
  if (Selection.empty()) return c;
  SauverPositionCalendriers();
  if (XiAllerA(TableCalendriers, Selection.front())) c = *TableCalendriers;
  RestaurerPositionCalendriers();
  return c;
}

// Editors are numbered from 1 and mirror the array: editor 1 shows the last period name, the
// highest editor shows element 0. An absent name is given as one space, which ModifierLibelles
// strips again before storing.
std::string TLogiqueCalendrier::LibelleEditeur(int editeur) const {
  if (editeur < 1 || editeur > kNombrePeriodesCalendrier || Selection.empty()) return " ";
  const TypeCalendrier c = CalendrierSelectionne();
  const std::string nom = LireChampCourt(c.NomsPeriodes[kNombrePeriodesCalendrier - editeur], kLongueurNomPeriode);
  return nom.empty() ? " " : nom;
}

void TLogiqueCalendrier::ReplacerChoixBarre() {
  // The week bar's choice is a record; its rank in the name order may have moved.
  if (CalendrierChoisi == 0 || !ActualiserCalendriers) return;
  // ActualiserCalendriers is called with the table placed on the chosen record, so it must run
  // before the position is restored.
  SauverPositionCalendriers();
  if (XiAllerA(TableCalendriers, CalendrierChoisi)) ActualiserCalendriers();
  RestaurerPositionCalendriers();
}

// Number 0 means the entry row and creates a calendar; another number renames that record. The
// default calendar refuses renaming. Returns true only when the name was stored, in which case the
// calendar becomes the sole selection.
bool TLogiqueCalendrier::SaisirNom(uint32_t numero, const std::string& texte) {
  if (Consultation || TableCalendriers == nullptr) return false;
  if (numero != 0 && ParDefaut(numero)) {
    Informer(TraduireCle("EcrCalenCalendrierNonModifiable"));
    return false;
  }
  // Trailing spaces are removed before the cut, so they do not use up the field's length.
  const std::string nom = SansBlancsFinaux(texte).substr(0, kLongueurNomCalendrier);
  bool fait = false;
  if (numero == 0) {
    SauverPositionCalendriers();
    fait = CreerCalendrier(nom, 0);
    RestaurerPositionCalendriers();
    // Creation reports only success, so the new record's number is found again through its name;
    // the same shortened name must be used for both.
    if (fait) numero = NumeroDuNom(nom);
  } else {
    SauverPositionCalendriers();
    fait = XiAllerA(TableCalendriers, numero) && RenommerCalendrier(nom);
    RestaurerPositionCalendriers();
  }
  if (!fait || numero == 0) {
    if (Bip) Bip();
    Informer(TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"));
    // Redrawing after a refusal puts the stored name back in place of the rejected text in the
    // cell.
    Actualiser();
    return false;
  }
  MarquerBaseModifiee();
  Selection = {numero};
  Actualiser();
  ReplacerChoixBarre();
  return true;
}

// Copies the first selected calendar under a new name. The prompt returns until the name holds
// something other than spaces or the user gives up, which leaves everything unchanged.
void TLogiqueCalendrier::Dupliquer() {
  if (Consultation || Selection.empty()) return;
  const uint32_t source = Selection.front();
  std::string nom;
  for (;;) {
    nom.clear();
    if (!DemanderNom || !DemanderNom(TraduireCle("EcrCalenCalendrier"), nom)) return;
    nom = SansBlancsFinaux(nom);
    while (!nom.empty() && nom.front() == ' ') nom.erase(nom.begin());
    if (!nom.empty()) break;
    Informer(TraduireCle("EcrCalendNomCalendrierIncorrect"));
  }
  nom = nom.substr(0, kLongueurNomCalendrier);
  SauverPositionCalendriers();
  const bool fait = CreerCalendrier(nom, source);
  RestaurerPositionCalendriers();
  // A refused creation and a name that cannot be found again both end as 0, so a single test
  // covers the two.
  const uint32_t numero = fait ? NumeroDuNom(nom) : 0;
  if (numero == 0) {
    Informer(TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"));
    return;
  }
  MarquerBaseModifiee();
  Selection = {numero};
  Actualiser();
  ReplacerChoixBarre();
}

// Acts on the first selected calendar only. The default calendar is refused at once and keeps the
// selection; past that point the selection is cleared, whatever the outcome.
void TLogiqueCalendrier::Supprimer() {
  if (Consultation || Selection.empty() || TableCalendriers == nullptr) return;
  const uint32_t numero = Selection.front();
  if (ParDefaut(numero)) {
    Informer(TraduireCle("EcrCalenSuppressionImpossibleDefaut"));
    return;
  }
  if (ChoixBarre(numero)) CalendrierChoisi = 0;
  // A calendar in use is never offered for deletion: the user gets the reason instead of the
  // confirmation question.
  if (CalendrierUtilise(numero)) {
    Informer(TraduireCle("SupConstSuppression_impossible_:4") + " \n" + TraduireCle("SupAffCalendrierILEstUtilise"));
  } else if (controls::OrzMessageDlg(true,
                                     TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                                         TraduireCle("SupAffCalendrierSuppressionDuCalSelectionne"),
                                     "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) == controls::mrYes) {
    // Only a calendar that goes loses the links of its periods, right before it goes.
    OterCalendrierDesPeriodes(numero);
    if (SupprimerCalendrier(numero)) MarquerBaseModifiee();
  }
  Selection.clear();
  Actualiser();
}

// Needs exactly one selected calendar. The whole record is copied, one period is replaced and the
// record is written back, so names and other periods are kept.
void TLogiqueCalendrier::ModifierPeriode(int editeur, const TypeDomaineHebdomadaire& semaines) {
  if (Consultation || Selection.size() != 1) return;
  TypeCalendrier c = CalendrierSelectionne();
  // Same mirror as LibelleEditeur: with N periods, editor 1 writes element N - 1 and editor N
  // writes element 0.
  if (editeur >= 1 && editeur <= kNombrePeriodesCalendrier) c.Periodes[kNombrePeriodesCalendrier - editeur] = semaines;
  SauverPositionCalendriers();
  // ModifierCalendrier takes no record number: the table must stand on the target record first.
  if (XiAllerA(TableCalendriers, Selection.front())) ModifierCalendrier(c);
  RestaurerPositionCalendriers();
  MarquerBaseModifiee();
  Actualiser();
}

// Receives the texts of all editors at once, in editor order, and stores them mirrored in the
// first selected calendar. The bar is reapplied only if it currently shows this calendar.
void TLogiqueCalendrier::ModifierLibelles(const std::array<std::string, 5>& libelles) {
  if (Consultation || Selection.empty()) return;
  TypeCalendrier c = CalendrierSelectionne();
  for (int n = 1; n <= kNombrePeriodesCalendrier; ++n)
    EcrireChampCourt(c.NomsPeriodes[kNombrePeriodesCalendrier - n], kLongueurNomPeriode,
                     SansBlancsFinaux(libelles[static_cast<size_t>(n - 1)]).substr(0, kLongueurNomPeriode));
  SauverPositionCalendriers();
  if (XiAllerA(TableCalendriers, Selection.front())) ModifierCalendrier(c);
  RestaurerPositionCalendriers();
  Actualiser();
  if (ChoixBarre(Selection.front()) && ReappliquerBarre) ReappliquerBarre();
}

void TLogiqueCalendrier::Imprimer(uint32_t numero) { ImpressionCalendriers.Imprimer(numero, Selection); }

// The bar is reapplied only when a calendar is chosen in it.
void TLogiqueCalendrier::Fermer() {
  if (CalendrierChoisi != 0 && ReappliquerBarre) ReappliquerBarre();
}

// ---- widget ----

TFicheCalendrier::TFicheCalendrier(QWidget* parent) : QDialog(parent) {
  setWindowTitle(VersQString(TraduireCle("EcrCalenEditeurDesCalendriers")));
  // The access mode is read once, when the dialog is built; it then decides cell editing, the
  // entry row and which controls are enabled.
  Logique.Consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  auto* racine = new QVBoxLayout(this);
  ListeCalendrier = new QTableWidget(this);
  ListeCalendrier->setColumnCount(1 + kNombrePeriodesCalendrier);
  QStringList titres{VersQString(TraduireCle(kCleLibelleCalendrier))};
  for (int p = 1; p <= kNombrePeriodesCalendrier; ++p)
    titres << VersQString(TraduireCle("SupConstP\xE9riode2") + "  " + std::to_string(p));
  ListeCalendrier->setHorizontalHeaderLabels(titres);
  ListeCalendrier->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListeCalendrier->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeCalendrier->verticalHeader()->hide();
  ListeCalendrier->verticalHeader()->setDefaultSectionSize(18);
  ListeCalendrier->setFont(QFont("Arial", 8));
  // Wide enough for a period's two dates.
  ListeCalendrier->setColumnWidth(0, 117);
  for (int c = 1; c <= kNombrePeriodesCalendrier; ++c) ListeCalendrier->setColumnWidth(c, 150);
  ListeCalendrier->setMinimumWidth(117 + 5 * 150 + 24);
  ListeCalendrier->setEditTriggers(Logique.Consultation ? QAbstractItemView::NoEditTriggers
                                                         : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  racine->addWidget(ListeCalendrier, 1);
  GroupNomCalendrier = new QGroupBox(this);
  auto* lg = new QVBoxLayout(GroupNomCalendrier);
  DomainesCalendrier = new controls::TObjetDomaine(GroupNomCalendrier);
  DomainesCalendrier->SetOptionDomaine(controls::OdSansBouton);
  DomainesCalendrier->SetNombreDomaines(kNombrePeriodesCalendrier);
  DomainesCalendrier->SetAfficherTotal(true);
  DomainesCalendrier->SetCellHint(true);
  DomainesCalendrier->setMinimumHeight(170);
  try {
    DomainesCalendrier->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
  } catch (...) {
    // A base without a first date keeps the editors' own.
  }
  DomainesCalendrier->SetSemainesCalendaires(SemainesCalendairesUtilisateur());
  lg->addWidget(DomainesCalendrier);
  racine->addWidget(GroupNomCalendrier);
  auto* boutons = new QHBoxLayout;
  BtnDupliquer = new QPushButton(VersQString(TraduireCle("EcrCalenDupliquer")), this);
  ButtonImprimerGeneral = new QPushButton(VersQString(TraduireCle("EcrImpCalendrierImprimerCalendrierGeneral")), this);
  ButtonImprimerDetaille = new QPushButton(VersQString(TraduireCle("EcrImpCalendrierImprimerCalendrierDetaille")), this);
  BoutonFermer = new QPushButton(VersQString(TraduireCle("SupConstFermer")), this);
  boutons->addWidget(BtnDupliquer);
  boutons->addStretch();
  boutons->addWidget(ButtonImprimerGeneral);
  boutons->addWidget(ButtonImprimerDetaille);
  boutons->addWidget(BoutonFermer);
  racine->addLayout(boutons);
  resize(ListeCalendrier->minimumWidth() + 24, 460);

  // Must be set before the first Actualiser below, otherwise the table would stay empty until the
  // next change.
  Logique.SurChangement = [this] { Rafraichir(); };
  connect(ListeCalendrier, &QTableWidget::itemSelectionChanged, this, [this] {
    // Rebuilding the table changes the selection by itself; without this guard the redraw would
    // call Selectionner and start another redraw.
    if (rafraichissement_) return;
    std::vector<uint32_t> choisis;
    // When editing is allowed, table row 0 is the entry row, so calendars start at row 1.
    // Selecting the entry row gives rank -1, which is left out.
    const int decalage = Logique.Consultation ? 0 : 1;
    for (const QModelIndex& i : ListeCalendrier->selectionModel()->selectedRows()) {
      const int rang = i.row() - decalage;
      if (rang >= 0 && rang < static_cast<int>(Logique.Lignes.size())) choisis.push_back(Logique.Lignes[static_cast<size_t>(rang)]);
    }
    Logique.Selectionner(choisis);
  });
  connect(ListeCalendrier, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (rafraichissement_ || item->column() != 0) return;
    const int rang = item->row() - 1;
    // The record number is taken now rather than the row, because the list may be reordered before
    // the queued call runs. Row 0 gives rank -1, hence 0 and a creation; row 3 gives Lignes[2].
    const uint32_t numero = rang < 0 ? 0 : Logique.Lignes[static_cast<size_t>(rang)];
    const std::string texte = DepuisQString(item->text());
    // The entry is done: the list is rebuilt once the editor has let go of the item.
    QMetaObject::invokeMethod(this, [this, numero, texte] { Logique.SaisirNom(numero, texte); }, Qt::QueuedConnection);
  });
  DomainesCalendrier->SurPostModificationDomaine = [this](controls::TObjetDomaine* d, int n) {
    if (rafraichissement_) return;
    if (controls::TCustomDomaine* e = d->GetDomaine(n)) Logique.ModifierPeriode(n, e->Domaine());
  };
  DomainesCalendrier->SurModificationLibelle = [this](controls::TObjetDomaine* d) {
    if (rafraichissement_) return;
    // The copy stops at the shorter of the two lists; labels that were not supplied stay empty.
    std::array<std::string, 5> l;
    const auto libelles = d->LibelleDomaines();
    for (size_t i = 0; i < l.size() && i < libelles.size(); ++i) l[i] = libelles[i];
    Logique.ModifierLibelles(l);
  };
  connect(BtnDupliquer, &QPushButton::clicked, this, [this] { Logique.Dupliquer(); });
  connect(ButtonImprimerGeneral, &QPushButton::clicked, this, [this] { Logique.Imprimer(kImpressionCalendrierGeneral); });
  connect(ButtonImprimerDetaille, &QPushButton::clicked, this, [this] { Logique.Imprimer(kImpressionCalendrierDetaille); });
  connect(BoutonFermer, &QPushButton::clicked, this, [this] {
    Logique.Fermer();
    accept();
  });
  // The list must be loaded before the bar's calendar is selected. If that calendar no longer
  // exists, Actualiser drops it and nothing is selected.
  Logique.Actualiser();
  if (CalendrierChoisi != 0) Logique.Selectionner({CalendrierChoisi});
}

TFicheCalendrier::~TFicheCalendrier() = default;

// Delete removes the selected calendar and is not passed on. In consultation mode it goes to
// QDialog like other keys.
void TFicheCalendrier::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete && !Logique.Consultation) {
    Logique.Supprimer();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Rebuilds the whole display from the logic's state. The flag stays raised throughout, so the
// signals sent by filling cells, selecting rows and setting the editors are not taken for user
// input.
void TFicheCalendrier::Rafraichir() {
  rafraichissement_ = true;
  const TLogiqueCalendrier& l = Logique;
  const int decalage = l.Consultation ? 0 : 1;
  // One extra row is reserved for entering a new calendar, except in consultation mode.
  ListeCalendrier->setRowCount(static_cast<int>(l.Lignes.size()) + decalage);
  if (decalage == 1) {
    for (int c = 0; c <= kNombrePeriodesCalendrier; ++c) {
      auto* item = new QTableWidgetItem(QString());
      // Only the name cell of the entry row can be edited, and none of its cells is selectable, so
      // the row never counts as a calendar.
      item->setFlags(c == 0 ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
      item->setBackground(QColor(255, 255, 225));
      // The table takes ownership of the item and deletes the one it replaces, so no item pointer
      // may be kept across a redraw.
      ListeCalendrier->setItem(0, c, item);
    }
  }
  ListeCalendrier->clearSelection();
  for (size_t r = 0; r < l.Lignes.size(); ++r) {
    for (int c = 0; c <= kNombrePeriodesCalendrier; ++c) {
      auto* item = new QTableWidgetItem(VersQString(l.TexteCellule(r, c)));
      Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (c == 0 && !l.Consultation) f |= Qt::ItemIsEditable;
      item->setFlags(f);
      item->setToolTip(VersQString(l.TexteCellule(r, 0)));
      ListeCalendrier->setItem(static_cast<int>(r) + decalage, c, item);
    }
  }
  for (uint32_t n : l.Selection) {
    const int rang = l.RangDe(n);
    if (rang >= 0) ListeCalendrier->selectRow(rang + decalage);
  }
  // selectRow in a multiple selection: every selected row is kept.
  ListeCalendrier->setSelectionMode(QAbstractItemView::ExtendedSelection);
  GroupNomCalendrier->setTitle(VersQString(l.Legende));
  // True from one selected calendar upward; the editors then show the first one in name order.
  const bool un = !l.Selection.empty();
  const TypeCalendrier c = l.CalendrierSelectionne();
  std::vector<std::string> libelles;
  TypeDomaineHebdomadaire tout{};
  // Sets one bit per week: byte w / 8, bit w % 8. Week 10 goes to byte 1, bit 2, that is 0x04.
  for (int w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w) tout.Octets[w >> 3] |= static_cast<uint8_t>(1 << (w & 7));
  for (int n = 1; n <= kNombrePeriodesCalendrier; ++n) {
    controls::TCustomDomaine* e = DomainesCalendrier->GetDomaine(n);
    if (e == nullptr) continue;
    // In consultation mode no week is active; otherwise the full range is.
    e->SetDomaineActif(l.Consultation ? TypeDomaineHebdomadaire{} : tout);
    e->SetDomaine(un ? c.Periodes[kNombrePeriodesCalendrier - n] : TypeDomaineHebdomadaire{});
    libelles.push_back(l.LibelleEditeur(n));
  }
  DomainesCalendrier->SetLibelleDomaines(libelles);
  DomainesCalendrier->setEnabled(un && !l.Consultation);
  BtnDupliquer->setEnabled(un && !l.Consultation);
  rafraichissement_ = false;
}

// Blocks until the dialog closes. The callback can be set after construction because building the
// dialog does not use it; it serves label changes and closing.
void OuvrirFicheCalendrier(const std::function<void()>& reappliquerBarre) {
  TFicheCalendrier fiche;
  fiche.Logique.ReappliquerBarre = reappliquerBarre;
  fiche.exec();
}

}  // namespace velcor::grille
