/*
 * Edits sets of weeks in a stack of editors, with preset buttons, a calendar list and validate and
 * cancel buttons. A preset click goes through CliquerBouton, which asks EffetBoutonDomaine for the
 * outcome and writes it to the active editor; changes made in an editor arrive through
 * PreModification and PostModification. In OdNormal the first change opens an editing state, which
 * saves one editor's value and disables the other windows until Valider or Annuler ends it.
 * Disposer drives the layout, from the outer zones down to the buttons.
 */
#include "controls/ObjetDomaine.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <algorithm>

#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Ressources.h"

namespace velcor::controls {

using platform::Police;

namespace {

constexpr const char* kLibellesParDefaut[kNombreBoutonsDomaine] = {"P\xE9riode 1", "Vide", "P\xE9riode 2",
                                                                  "P\xE9riode 3", "P\xE9riode 4", "P\xE9riode 5"};
constexpr const char* kImagesDefinition[kNombreBoutonsDomaine] = {"BTOUT", "BRIEN", nullptr,
                                                                  "B1SUR2", "B1SUR3", "B1SUR4"};
// Width of the column with the add and remove buttons, to the left of a preset button; the layout
// and the size hints both count it.
constexpr int kLargeurCompagnons = 10;

Police PoliceNommee(const char* nom, int points, bool gras) {
  Police p;
  p.Nom = nom;
  // Points to pixels at 96 per inch, rounded down: 8 points give 10, 14 give 18. The floor of 1
  // keeps a tiny size from becoming zero.
  p.Hauteur = std::max(1, points * 96 / 72);
  p.Gras = gras;
  return p;
}

void Parquer(QWidget* w) {
  w->setGeometry(-2, -2, 1, 1);
  w->hide();
}

void Placer(QWidget* w, int x, int y, int l, int h) {
  // A narrow panel can make the layout's subtractions negative; these become zero sizes. Showing
  // the widget undoes an earlier Parquer.
  w->setGeometry(x, y, std::max(0, l), std::max(0, h));
  w->show();
}

// What a button needs to show its caption whole: the caption's advance in the button's font, what
// the style draws around it (frame, margins, a default button's indicator) and two pixels of air
// on each side. Zero for a button without caption.
int LargeurPourLibelle(const QAbstractButton* b) {
  if (b->text().isEmpty()) return 0;
  const int texte = b->fontMetrics().horizontalAdvance(b->text()) + 4;
  if (const auto* p = qobject_cast<const QPushButton*>(b)) {
    QStyleOptionButton o;
    o.initFrom(p);
    // The 200 is just a probe width, from which the width the style leaves for contents is
    // subtracted. With 188 left and a caption of 40, the result is 40 + 4 + 200 - 188 = 56. The
    // flags below are set before asking, because the style may reserve space for them.
    o.rect = QRect(0, 0, 200, 20);
    if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
    if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
    return texte + 200 - p->style()->subElementRect(QStyle::SE_PushButtonContents, &o, p).width();
  }
  return texte + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

void CouleurTexte(QPushButton* b, TColor c) {
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, platform::VersQColor(c));
  b->setPalette(p);
}

// The label of the calendar area: a click opens the calendars.
class LabelCliquable : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> Clic;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && Clic) Clic();
  }
};

// The calendar list's items: the panel's drawing event when set, else the item text at left + 2.
class DelegueCalendrier : public QStyledItemDelegate {
 public:
  // The panel is also the QObject parent, so it frees the delegate and panel_ needs no cleanup.
  explicit DelegueCalendrier(TObjetDomaine* panel) : QStyledItemDelegate(panel), panel_(panel) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (panel_->SurDrawItemCalendrier) {
      // A handler may change the pen, the font or the clipping; save and restore keep that from
      // reaching the next items.
      p->save();
      panel_->SurDrawItemCalendrier(panel_, *p, index.row(), option.rect);
      p->restore();
      return;
    }
    p->fillRect(option.rect, option.palette.brush(option.state & QStyle::State_Selected ? QPalette::Highlight
                                                                                         : QPalette::Base));
    p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  TObjetDomaine* panel_;
};

// A preset's picture in OdDefinition; the program's own when it carries one, else a strip of eight
// weeks with one in every `periode` filled (0: none filled).
QIcon ImageDefinition(int bouton) {
  const char* nom = kImagesDefinition[bouton];
  if (nom == nullptr) return {};
  if (platform::ImageNommeeExiste(nom)) return QIcon(QPixmap::fromImage(platform::ChargerImageNommee(nom)));
  // BoutonT fills each box and BoutonR none; button 3 gives 2, so boxes 0, 2, 4 and 6 are filled,
  // the same period EffetBoutonDomaine applies for that button.
  const int periode = bouton == BoutonT ? 1 : bouton == BoutonR ? 0 : bouton - 1;
  QImage image(8 * 5 + 1, 9, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  for (int k = 0; k < 8; ++k) {
    const QRect r(k * 5, 1, 4, 7);
    p.setPen(Qt::black);
    p.setBrush(periode > 0 && k % periode == 0 ? QColor(Qt::black) : QColor(Qt::white));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  return QIcon(QPixmap::fromImage(image));
}

// The side column's buttons: the program's picture when it carries one, else a sign.
void ImageOuSigne(QToolButton* b, const char* nom, const QString& signe) {
  platform::ImageOuTexteBouton(*b, nom, signe);
}

}  // namespace

// Steps from the first week of e and keeps the weeks it lands on that e holds. With period 2,
// weeks 3 to 7 give 3, 5, 7; weeks 3, 4, 6, 7 give 3 and 7, since the step passes through 5
// although e lacks it. A period below 2 returns e as it is.
D AppliquerFrequence(const D& e, int periode) {
  if (periode < 2) return e;
  D resultat;
  const int premiere = TMethodesDomaine::PremiereSemaine(e);
  const int derniere = TMethodesDomaine::DerniereSemaine(e);
  if (premiere == 0) return resultat;
  for (int s = premiere; s <= derniere; s += periode)
    if (e.Contient(s)) resultat.Inclure(s);
  return resultat;
}

D PresetParDefaut(int bouton) {
  D d;
  // Four quarters of 13 weeks that together cover 1 to 52. BoutonR falls to the default branch and
  // stays empty.
  switch (bouton) {
    case BoutonT: d.Inclure(1, 52); break;
    case BoutonP1: d.Inclure(1, 13); break;
    case BoutonP2: d.Inclure(14, 26); break;
    case BoutonP3: d.Inclure(27, 39); break;
    case BoutonP4: d.Inclure(40, 52); break;
    default: break;
  }
  return d;
}

// Works out what a press would do without touching an editor, so the caller can drop a press with
// no effect before the editing state opens. Outside OdDefinition the tag carries both preset and
// action: 0 to 5 replace, 6 to 11 add, 12 to 17 remove, and the remainder by 6 is the preset. Tag
// 8 adds preset 2.
EffetBouton EffetBoutonDomaine(TypeOptionDomaine option, int tag, const D& preset, const D& valeur,
                               const D& editables, const D& hachurees) {
  EffetBouton r;
  r.Hachurees = hachurees;
  const int i = tag % kNombreBoutonsDomaine;
  if (option == OdDefinition) {
    if (i == BoutonT) {
      r.Valeur = kDomaineComplet;
    } else if (i == BoutonR) {
      r.Valeur = kDomaineVide;
    } else {
      if (valeur.EstVide()) return r;
      // Button 3 keeps one week in 2, button 4 one in 3, button 5 one in 4. The present value is
      // what gets thinned: 1, 3, 5, 7 with button 4 leaves 1 and 7.
      r.Valeur = AppliquerFrequence(valeur, i - 1);
    }
    r.Agir = r.Valeur != valeur;
    return r;
  }
  // The preset counts only within the editable weeks. Preset 1 to 13 with 5 to 20 editable leaves
  // 5 to 13; from the value 5, 6, 20, adding gives 5 to 13 and 20, removing gives 20, and a plain
  // press gives 5 to 13.
  const D p = preset & editables;
  const bool plus = tag >= 6 && tag < 12;
  const bool moins = tag >= 12;
  if (plus || moins) {
    // Adding or removing clears the hatching of the preset's editable weeks; replacing clears it
    // on the whole editable range.
    r.Hachurees = hachurees - p;
    r.Valeur = moins ? valeur - p : p | valeur;
  } else {
    r.Hachurees = hachurees - editables;
    r.Valeur = p;
    r.Remplace = true;
  }
  r.Agir = !r.Hachurees.EstVide() || r.Valeur != valeur;
  return r;
}

TObjetDomaine::TObjetDomaine(QWidget* parent) : TOrzCustomPanel(parent) {
  SetBevelOuter(platform::bvRaised);
  SetBevelInner(platform::bvNone);
  for (int i = 0; i < kNombreBoutonsDomaine; ++i) {
    presets_[static_cast<std::size_t>(i)] = PresetParDefaut(i);
    libellesBoutons_[static_cast<std::size_t>(i)] = kLibellesParDefaut[i];
  }
  font_ = TOrzCustomPanel::Font();
  fontMois_ = font_;
  fontNombres_ = font_;
  fontBoutons_ = PoliceNommee("Arial", 8, true);
  // CreerParties needs fontBoutons_, which it applies to the buttons it makes. SetNombreDomaines
  // comes after it because the editors are children of zoneDomaines_ and its layout moves the
  // widgets made here.
  CreerParties();
  clignotement_.setInterval(300);
  QObject::connect(&clignotement_, &QTimer::timeout, this, [this] { Clignoter(); });
  SetNombreDomaines(5);
  AppliquerOptionBoutons();
}

TObjetDomaine::~TObjetDomaine() {
  // A panel freed in the editing state gives the windows back.
  if (enEdition_) {
    for (QWidget* w : desactivees_) w->setEnabled(true);
    desactivees_.clear();
  }
}

// Builds the fixed widgets once, without their final places, which Disposer gives them. The
// calendar, preset and validation zones sit inside zoneCommandes_, so parking that one zone hides
// the three. The clicks look up their handlers when they come, so the owner can set them after
// construction.
void TObjetDomaine::CreerParties() {
  zoneDomaines_ = new QWidget(this);
  zoneDomaines_->setObjectName(QStringLiteral("ZoneDomaines"));
  zoneCommandes_ = new QWidget(this);
  zoneCommandes_->setObjectName(QStringLiteral("ZoneCommandes"));
  colonne_ = new QWidget(this);
  colonne_->setObjectName(QStringLiteral("ColonneLaterale"));
  Parquer(colonne_);

  zoneCalendrier_ = new QWidget(zoneCommandes_);
  auto* label = new LabelCliquable(zoneCalendrier_);
  label->setFont(PoliceNommee("Arial", 8, false).VersQFont());
  label->setText(platform::VersQString(TexteCle("vclobdomC") + " "));
  label->Clic = [this] {
    if (SurClickEditer) SurClickEditer(this);
  };
  labelCalendrier_ = label;
  combo_ = new QComboBox(zoneCalendrier_);
  combo_->setObjectName(QStringLiteral("ListeCalendriers"));
  combo_->setItemDelegate(new DelegueCalendrier(this));
  // activated comes from the user's choice, not from setCurrentIndex, and also when the same entry
  // is picked again. The click event fires in both cases, the change event just for another index.
  QObject::connect(combo_, &QComboBox::activated, this, [this](int index) {
    if (SurClickCalendrier) SurClickCalendrier(this);
    if (index != itemIndexCalendriers_) {
      itemIndexCalendriers_ = index;
      ChangementCalendrier();
    }
  });
  calendrier2_ = new QToolButton(zoneCalendrier_);
  calendrier2_->setText(QStringLiteral("..."));
  QObject::connect(calendrier2_, &QToolButton::clicked, this, [this] {
    if (SurClickBoutonCalendrier2) SurClickBoutonCalendrier2(this);
  });

  info_ = new QToolButton(colonne_);
  info_->setObjectName(QStringLiteral("BoutonInfo"));
  ImageOuSigne(info_, "BINFOS", QStringLiteral("?"));
  QObject::connect(info_, &QToolButton::clicked, this, [this] {
    if (SurClickInfoDomaine) SurClickInfoDomaine(this);
  });
  copie_ = new QToolButton(colonne_);
  copie_->setObjectName(QStringLiteral("BoutonCopie"));
  ImageOuSigne(copie_, "FLDX415", QString(QChar(0x2193)));
  QObject::connect(copie_, &QToolButton::clicked, this, [this] { Copier(); });

  zoneBoutons_ = new QWidget(zoneCommandes_);
  // i is captured by value, so a button keeps its own number; the offsets 6 and 12 are the tags
  // EffetBoutonDomaine reads as add and remove.
  for (int i = 0; i < kNombreBoutonsDomaine; ++i) {
    auto* b = new QToolButton(zoneBoutons_);
    b->setObjectName(QStringLiteral("BoutonDomaine%1").arg(i));
    QObject::connect(b, &QToolButton::clicked, this, [this, i] { CliquerBouton(i); });
    boutons_[static_cast<std::size_t>(i)] = b;
    auto* p = new QPushButton(zoneBoutons_);
    QObject::connect(p, &QPushButton::clicked, this, [this, i] { CliquerBouton(i + 6); });
    plus_[static_cast<std::size_t>(i)] = p;
    auto* m = new QPushButton(zoneBoutons_);
    QObject::connect(m, &QPushButton::clicked, this, [this, i] { CliquerBouton(i + 12); });
    moins_[static_cast<std::size_t>(i)] = m;
    for (QPushButton* c : {p, m}) {
      c->setFont(PoliceNommee("Sans Serif", 14, true).VersQFont());
      c->setFlat(true);
    }
  }
  SetFontLibelleBouton(fontBoutons_);

  zoneValidation_ = new QWidget(zoneCommandes_);
  valider_ = new QPushButton(zoneValidation_);
  valider_->setObjectName(QStringLiteral("BoutonValider"));
  valider_->setText(platform::VersQString(TexteCle("vclobdomVa")));
  annuler_ = new QPushButton(zoneValidation_);
  annuler_->setObjectName(QStringLiteral("BoutonAnnuler"));
  annuler_->setText(platform::VersQString(TexteCle("vclobdomAn")));
  for (QPushButton* b : {valider_, annuler_}) b->setFont(PoliceNommee("Arial", 7, false).VersQFont());
  QObject::connect(valider_, &QPushButton::clicked, this, [this] { Valider(); });
  QObject::connect(annuler_, &QPushButton::clicked, this, [this] { Annuler(); });
}

// ---- Editors ----------------------------------------------------------------------------------------

void TObjetDomaine::SetNombreDomaines(int n) {
  // An unchanged count keeps the editors and their contents; another valid count replaces the
  // whole set, so values are not carried over and pointers from GetDomaine become invalid.
  if (n <= 0 || n == NombreDomaines()) return;
  // actif_ and editeurCopie_ point into editeurs_, so they are dropped before the editors are
  // freed.
  itemIndexDomaines_ = -1;
  actif_ = nullptr;
  editeurCopie_ = nullptr;
  for (TCustomDomaine* d : editeurs_) delete d;
  editeurs_.clear();
  for (int i = 1; i <= n; ++i) {
    auto* d = new TCustomDomaine(zoneDomaines_);
    d->setAutoFillBackground(false);
    // A setter reaches just the editors that exist when it is called. A setting added to the panel
    // has to be copied here too, or a new count would lose it.
    d->SetFontLibelle(font_);
    d->SetFontValeur(font_);
    d->SetFontNombres(fontNombres_);
    d->SetCellHint(cellHint_);
    d->SetAlignmentLibelle(platform::taLeftJustify);
    d->SetLeftDomaine(leftDomaines_);
    d->SetAfficherTotal(afficherTotal_);
    d->SetSur1Chiffre(sur1Chiffre_);
    d->SetFeriesSurCroixSouples(feriesSurCroixSouples_);
    d->SetSemainesCalendaires(semainesCalendaires_);
    d->SetAvecCouleursParametrables(couleursParametrables_);
    d->SetNombreSemaines(nombreSemaines_);
    d->SetLibelleEditable(option_ == OdDefinition);
    if (!premierJour_.empty()) d->SetPremierJour(premierJour_);
    if (i == 1) {
      d->SetInfosMois(infosMois_);
      d->SetFontInfosMois(fontMois_);
      d->SetCouleurFondMois(couleurFondMois_);
    }
    // The captured number stays right because editors are made and freed as a whole set, in this
    // order.
    d->OnClick = [this, i](QWidget*) { SetItemIndexDomaines(i); };
    d->SurPreModificationDomaine = [this, i](QWidget*) { PreModification(i); };
    d->SurPostModificationDomaine = [this, i](QWidget*) { PostModification(i); };
    d->SurSaisieValeurHorsInterval = [this, i](QWidget*) {
      if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this, i);
    };
    d->SurModificationLibelle = [this](QWidget*) {
      // Rereads the labels because Empiler writes libelles_ back to the editors at each layout; a
      // stale copy would undo what was typed.
      libelles_.clear();
      for (TCustomDomaine* e : editeurs_) libelles_.push_back(e->Libelle());
      if (SurModificationLibelle) SurModificationLibelle(this);
    };
    d->SurAccederInfoFantome = [this, i](QWidget*, int semaine) {
      return SurAccederInfoFantome ? SurAccederInfoFantome(this, i, semaine) : std::string();
    };
    d->SurCouleurCelluleInerte = [this, i](QWidget*, int cellule) {
      return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(this, i, cellule) : editeurs_.front()->CouleurInerte();
    };
    d->SurCouleurCelluleActive = [this, i](QWidget*, int cellule) {
      return SurCouleurCelluleActive ? SurCouleurCelluleActive(this, i, cellule)
                                     : editeurs_.front()->CouleurSelection();
    };
    d->show();
    editeurs_.push_back(d);
  }
  Disposer();
  ActualiserBoutons();
}

TCustomDomaine* TObjetDomaine::GetDomaine(int n) const {
  return n >= 1 && n <= NombreDomaines() ? editeurs_[static_cast<std::size_t>(n - 1)] : nullptr;
}

int TObjetDomaine::NumeroEditeur(const TCustomDomaine* d) const {
  for (std::size_t j = 0; j < editeurs_.size(); ++j)
    if (editeurs_[j] == d) return static_cast<int>(j) + 1;
  return -1;
}

void TObjetDomaine::SetItemIndexDomaines(int n) {
  TCustomDomaine* d = GetDomaine(n);
  // A disabled editor, or one with no active weeks, cannot be selected unless its value may still
  // be changed; the earlier selection then stays.
  if (n > 0 && d != nullptr && (!d->isEnabled() || d->DomaineActif().EstVide()) && !d->ValeurModifiable()) return;
  if (TCustomDomaine* ancien = GetDomaine(itemIndexDomaines_)) ancien->SetSelectionne(false);
  itemIndexDomaines_ = n;
  actif_ = n > 0 ? d : nullptr;
  if (actif_) {
    actif_->SetSelectionne(true);
    actif_->SetAvecCouleursParametrables(couleursParametrables_);
  }
  ActualiserBoutons();
}

void TObjetDomaine::SetLibelleDomaines(const std::vector<std::string>& libelles) {
  // Empiler writes the labels to the editors; with fewer labels than editors the remaining ones
  // keep theirs.
  libelles_ = libelles;
  Empiler();
}

// ---- Presets ------------------------------------------------------------------------------------------

void TObjetDomaine::SetBoutonDomaine(int i, const D& s) {
  if (i < 0 || i >= kNombreBoutonsDomaine) return;
  presets_[static_cast<std::size_t>(i)] = s;
  ActualiserBoutons();
}

void TObjetDomaine::SetLibelleBouton(int i, const std::string& texte) {
  if (i < 0 || i >= kNombreBoutonsDomaine) return;
  libellesBoutons_[static_cast<std::size_t>(i)] = texte.empty() ? std::string(kLibellesParDefaut[i]) : texte;
  // In OdDefinition the buttons show pictures; the caption is stored and appears when
  // AppliquerOptionBoutons runs for another option.
  if (option_ != OdDefinition) {
    boutons_[static_cast<std::size_t>(i)]->setText(platform::VersQString(libellesBoutons_[static_cast<std::size_t>(i)]));
    // A longer caption may need more of the row.
    updateGeometry();
    Disposer();
  }
}

void TObjetDomaine::SetHintBoutons(const std::vector<std::string>& hints) {
  hints_ = hints;
  for (int i = 0; i < kNombreBoutonsDomaine; ++i)
    boutons_[static_cast<std::size_t>(i)]->setToolTip(
        i < static_cast<int>(hints_.size()) ? platform::VersQString(hints_[static_cast<std::size_t>(i)]) : QString());
}

void TObjetDomaine::ActualiserBoutons() {
  for (int i = 0; i < kNombreBoutonsDomaine; ++i) {
    // An empty preset turns its button off, except for BoutonR, which is there to empty the value.
    // Its companions stay off, as adding or removing nothing changes nothing.
    const bool actif = actif_ != nullptr && (!presets_[static_cast<std::size_t>(i)].EstVide() || i == BoutonR);
    boutons_[static_cast<std::size_t>(i)]->setEnabled(actif);
    plus_[static_cast<std::size_t>(i)]->setEnabled(actif && i != BoutonR);
    moins_[static_cast<std::size_t>(i)]->setEnabled(actif && i != BoutonR);
  }
}

void TObjetDomaine::CliquerBouton(int tag) {
  if (actif_ == nullptr) return;
  // An open in-place entry is ended by the press, which then does nothing else.
  if (EstSaisieSurPlaceEnCours()) {
    TerminerSaisieSurPlace(false);
    return;
  }
  const int i = tag % kNombreBoutonsDomaine;
  // Held locally because the handlers called below may move the selection to another editor.
  TCustomDomaine* d = actif_;
  const int numero = NumeroEditeur(d);
  const EffetBouton effet =
      EffetBoutonDomaine(option_, tag, presets_[static_cast<std::size_t>(i)], d->GetDomaineEditable(),
                         d->DomaineActif(), d->Etat().SemainesHachurees);
  // Leaves before DemarrerEdition, so a press that changes nothing does not disable the other
  // windows.
  if (!effet.Agir) return;
  // Comes before the value is written, since it saves the value Annuler puts back.
  DemarrerEdition();
  if (option_ != OdNormal && SurPreModificationDomaine) SurPreModificationDomaine(this, numero);
  if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, static_cast<TypeBoutonDomaine>(i));
  if (effet.Hachurees != d->Etat().SemainesHachurees) d->SetSemainesHachurees(effet.Hachurees);
  d->SetDomaineEditable(effet.Valeur);
  remplaceParBouton_ = effet.Remplace;
  if (option_ != OdNormal && SurPostModificationDomaine) SurPostModificationDomaine(this, numero);
}

// ---- Relayed events, copy, editing state -----------------------------------------------------------

void TObjetDomaine::PreModification(int numero) {
  remplaceParBouton_ = false;
  if (SurPreModificationDomaine) SurPreModificationDomaine(this, numero);
  // Selects before DemarrerEdition, which saves the active editor's value. In OdNormal a selection
  // already made is not moved.
  if (option_ != OdNormal || actif_ == nullptr) SetItemIndexDomaines(numero);
  DemarrerEdition();
}

void TObjetDomaine::PostModification(int numero) {
  if (SurPostModificationDomaine) SurPostModificationDomaine(this, numero);
}

// Copies editor 2 into editor 1. Without two editors, or when the two already agree, it leaves
// before the editing state opens.
void TObjetDomaine::Copier() {
  TCustomDomaine* un = GetDomaine(1);
  TCustomDomaine* deux = GetDomaine(2);
  if (un == nullptr || deux == nullptr || deux->Domaine() == un->GetDomaineEditable()) return;
  // Remembered because a handler called below may move the selection; the last line puts it back,
  // or clears it if there was none.
  TCustomDomaine* actif = actif_;
  DemarrerEdition();
  if (option_ != OdNormal && SurPreModificationDomaine) SurPreModificationDomaine(this, 1);
  un->SetDomaineEditable(deux->Domaine());
  remplaceParBouton_ = false;
  if (option_ != OdNormal && SurPostModificationDomaine) SurPostModificationDomaine(this, 1);
  if (actif_ != actif) SetItemIndexDomaines(actif ? NumeroEditeur(actif) : -1);
}

void TObjetDomaine::DemarrerEdition() {
  // Once per editing session: a second run would save the already changed value over the one
  // Annuler needs.
  if (option_ != OdNormal || enEdition_) return;
  enEdition_ = true;
  // The copy is the one editor Cancel can restore: the active one, else editor 1, which the copy
  // button changes.
  editeurCopie_ = actif_ ? actif_ : GetDomaine(1);
  copieValeur_ = editeurCopie_ ? editeurCopie_->GetDomaineEditable() : kDomaineVide;
  QWidget* fenetre = window();
  desactivees_.clear();
  // Lists just the windows it disables itself, so that TerminerEdition does not enable one that
  // was disabled before.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != fenetre && w->isEnabled() && !w->isHidden()) {
      w->setEnabled(false);
      desactivees_.push_back(w);
    }
  // Disabling a parent window also disables its children, and this window may be one of them; Qt
  // lets a window be enabled on its own.
  fenetre->setEnabled(true);
  clignotement_.start();
}

void TObjetDomaine::Clignoter() {
  // A colour other than green gives green, so after the black of TerminerEdition the blinking
  // starts with green and then alternates with yellow.
  couleurValidation_ = couleurValidation_ == platform::clGreen ? platform::clYellow : platform::clGreen;
  CouleurTexte(valider_, couleurValidation_);
  CouleurTexte(annuler_, couleurValidation_);
}

void TObjetDomaine::TerminerEdition() {
  for (QWidget* w : desactivees_) w->setEnabled(true);
  desactivees_.clear();
  clignotement_.stop();
  couleurValidation_ = platform::clBlack;
  CouleurTexte(valider_, couleurValidation_);
  CouleurTexte(annuler_, couleurValidation_);
  enEdition_ = false;
  editeurCopie_ = nullptr;
  // Ends with no selection, which also turns the preset buttons off until an editor is chosen
  // again.
  SetItemIndexDomaines(-1);
}

void TObjetDomaine::Valider() {
  if (!enEdition_) return;
  // A handler answering false keeps the editing state open, with the other windows still disabled.
  // Without a handler the change is accepted.
  if (SurClickValider && !SurClickValider(this)) return;
  if (SurPreValidationDomaine) SurPreValidationDomaine(this);
  TerminerEdition();
  if (SurPostValidationDomaine) SurPostValidationDomaine(this);
}

void TObjetDomaine::Annuler() {
  if (!enEdition_) return;
  if (SurClickAnnuler && !SurClickAnnuler(this)) return;
  // The saved value goes back before the two cancellation events, so their handlers see the
  // restored one.
  if (editeurCopie_) editeurCopie_->SetDomaineEditable(copieValeur_);
  if (SurPreAnnulationDomaine) SurPreAnnulationDomaine(this);
  TerminerEdition();
  update();
  if (SurPostAnnulationDomaine) SurPostAnnulationDomaine(this);
}

// ---- Calendars ---------------------------------------------------------------------------------------

void TObjetDomaine::SetNombreCalendriers(int n) {
  combo_->hide();
  // Refilling the list is not a choice by the user: its signals are held back until the index is
  // set.
  const QSignalBlocker bloque(combo_);
  combo_->clear();
  nombreCalendriers_ = std::max(0, n);
  for (int i = 1; i <= nombreCalendriers_; ++i) combo_->addItem(QString::number(i));
  // The index counts from 0: 4 with three calendars falls back to 0, and with none left it becomes
  // -1. An index of -1 is kept, so nothing is chosen on the owner's behalf.
  if (nombreCalendriers_ <= 0) {
    itemIndexCalendriers_ = -1;
  } else if (itemIndexCalendriers_ >= nombreCalendriers_) {
    itemIndexCalendriers_ = 0;
  }
  combo_->setCurrentIndex(itemIndexCalendriers_);
  combo_->show();
}

// -1 clears the choice. A number out of range leaves the index alone, and the change event fires
// in each case with the index then in force.
void TObjetDomaine::SetItemIndexCalendriers(int n) {
  if (n >= -1 && n < nombreCalendriers_) {
    itemIndexCalendriers_ = n;
    const QSignalBlocker bloque(combo_);
    combo_->setCurrentIndex(n);
  }
  ChangementCalendrier();
}

void TObjetDomaine::ChangementCalendrier() {
  if (SurChangeCalendrier) SurChangeCalendrier(this, itemIndexCalendriers_);
}

// ---- Properties ------------------------------------------------------------------------------------

void TObjetDomaine::AppliquerOptionBoutons() {
  for (TCustomDomaine* d : editeurs_) d->SetLibelleEditable(option_ == OdDefinition);
  for (int i = 0; i < kNombreBoutonsDomaine; ++i) {
    QToolButton* b = boutons_[static_cast<std::size_t>(i)];
    QPushButton* p = plus_[static_cast<std::size_t>(i)];
    QPushButton* m = moins_[static_cast<std::size_t>(i)];
    // Pictures and captions exclude each other, so switching clears the one not in use. The
    // exclamation marks go on BoutonR's companions, which ActualiserBoutons keeps disabled.
    if (option_ == OdDefinition) {
      b->setIcon(ImageDefinition(i));
      b->setText(QString());
      p->setText(QString());
      m->setText(QString());
    } else {
      b->setIcon(QIcon());
      b->setText(platform::VersQString(libellesBoutons_[static_cast<std::size_t>(i)]));
      p->setText(i == BoutonR ? QStringLiteral("!") : QStringLiteral("+"));
      m->setText(i == BoutonR ? QStringLiteral("!") : QStringLiteral("-"));
    }
  }
}

void TObjetDomaine::SetOptionDomaine(TypeOptionDomaine v) {
  option_ = v;
  AppliquerOptionBoutons();
  Disposer();
}

void TObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons o) {
  if (o == orientation_) return;
  orientation_ = o;
  Disposer();
}

void TObjetDomaine::SetAvecCopie(bool b) {
  if (b == avecCopie_) return;
  avecCopie_ = b;
  Disposer();
}

void TObjetDomaine::SetCopieEnabled(bool b) {
  copieEnabled_ = b;
  copie_->setEnabled(b);
}

void TObjetDomaine::SetInfoDomaineEnabled(bool b) { info_->setEnabled(b); }
void TObjetDomaine::SetBoutonCalendrier2Enabled(bool b) { calendrier2_->setEnabled(b); }
void TObjetDomaine::SetListeCalendrierEnabled(bool b) { combo_->setEnabled(b); }

// A negative width asks Disposer for a fifth of the panel: 100 for a width of 500.
void TObjetDomaine::SetWidthCommandes(int w) {
  if (w == widthCommandes_) return;
  widthCommandes_ = w;
  Disposer();
}

void TObjetDomaine::SetLeftDomaines(int x) {
  if (x == leftDomaines_) return;
  leftDomaines_ = x;
  for (TCustomDomaine* d : editeurs_) d->SetLeftDomaine(x);
}

void TObjetDomaine::SetAfficherTotal(bool b) {
  if (b == afficherTotal_) return;
  afficherTotal_ = b;
  for (TCustomDomaine* d : editeurs_) d->SetAfficherTotal(b);
}

void TObjetDomaine::SetSur1Chiffre(bool b) {
  if (b == sur1Chiffre_) return;
  sur1Chiffre_ = b;
  for (TCustomDomaine* d : editeurs_) d->SetSur1Chiffre(b);
}

void TObjetDomaine::SetFeriesSurCroixSouples(bool b) {
  // Stored even when unchanged: the editors made since may differ.
  feriesSurCroixSouples_ = b;
  for (TCustomDomaine* d : editeurs_) d->SetFeriesSurCroixSouples(b);
}

void TObjetDomaine::SetSemainesCalendaires(bool b) {
  if (b == semainesCalendaires_) return;
  semainesCalendaires_ = b;
  for (TCustomDomaine* d : editeurs_) d->SetSemainesCalendaires(b);
}

void TObjetDomaine::SetCellHint(bool b) {
  if (b == cellHint_) return;
  cellHint_ = b;
  for (TCustomDomaine* d : editeurs_) d->SetCellHint(b);
}

void TObjetDomaine::SetAvecCouleursParametrables(bool b) {
  if (b == couleursParametrables_) return;
  couleursParametrables_ = b;
  for (TCustomDomaine* d : editeurs_) d->SetAvecCouleursParametrables(b);
}

void TObjetDomaine::SetInfosMois(bool b) {
  if (b == infosMois_) return;
  infosMois_ = b;
  if (TCustomDomaine* d = GetDomaine(1)) d->SetInfosMois(b);
  Disposer();
}

void TObjetDomaine::SetNombreSemaines(int n) {
  if (n <= 0 || n == nombreSemaines_) return;
  nombreSemaines_ = n;
  for (TCustomDomaine* d : editeurs_) d->SetNombreSemaines(n);
}

std::string TObjetDomaine::PremierJour() const {
  return editeurs_.empty() ? premierJour_ : editeurs_.front()->PremierJour();
}

void TObjetDomaine::SetPremierJour(const std::string& texte) {
  // The first editor checks the text (raising on a wrong one) before the others take it.
  if (!editeurs_.empty()) editeurs_.front()->SetPremierJour(texte);
  // Stored after the check, so a refused text is not handed to editors made later.
  premierJour_ = texte;
  for (std::size_t j = 1; j < editeurs_.size(); ++j) editeurs_[j]->SetPremierJour(texte);
}

std::string TObjetDomaine::DernierJour() const {
  return editeurs_.empty() ? dernierJour_ : editeurs_.front()->DernierJour();
}

void TObjetDomaine::SetDernierJour(const std::string& texte) {
  if (!editeurs_.empty()) editeurs_.front()->SetDernierJour(texte);
  dernierJour_ = texte;
  for (std::size_t j = 1; j < editeurs_.size(); ++j) editeurs_[j]->SetDernierJour(texte);
}

void TObjetDomaine::SetCouleurFondMois(TColor c) {
  if (c == couleurFondMois_) return;
  couleurFondMois_ = c;
  if (TCustomDomaine* d = GetDomaine(1)) d->SetCouleurFondMois(c);
}

void TObjetDomaine::SetFont(const Police& p) {
  font_ = p;
  for (TCustomDomaine* d : editeurs_) {
    d->SetFontLibelle(p);
    d->SetFontValeur(p);
  }
}

void TObjetDomaine::SetFontInfosMois(const Police& p) {
  fontMois_ = p;
  if (TCustomDomaine* d = GetDomaine(1)) d->SetFontInfosMois(p);
  Disposer();
}

void TObjetDomaine::SetFontNombres(const Police& p) {
  fontNombres_ = p;
  for (TCustomDomaine* d : editeurs_) d->SetFontNombres(p);
}

void TObjetDomaine::SetFontLibelleBouton(const Police& p) {
  fontBoutons_ = p;
  for (QToolButton* b : boutons_) b->setFont(p.VersQFont());
}

// ---- Layout ----------------------------------------------------------------------------------------

void TObjetDomaine::resizeEvent(QResizeEvent* e) {
  TOrzCustomPanel::resizeEvent(e);
  Disposer();
}

// Height taken by month strips on top of the rows; the layout subtracts it before sharing the rest
// equally among the editors.
int TObjetDomaine::HauteurMois() const {
  int h = 0;
  for (const TCustomDomaine* d : editeurs_) h += d->HauteurInfosMois();
  return h;
}

bool TObjetDomaine::LigneDeCommandes() const {
  // The case DisposerCommandes lays out as one row from left to right; minimumSizeHint and
  // DisposerBoutons rely on the same test.
  return orientation_ == ObHaut && option_ != OdSansBouton && option_ != OdDefinition;
}

int TObjetDomaine::BesoinsLigne::Total() const {
  int t = Calendrier + Validation;
  // Needs of 50 on six buttons count 6 x (50 + 10 + 2) = 372.
  for (int b : Boutons) t += b + kLargeurCompagnons + 2;
  return t;
}

TObjetDomaine::BesoinsLigne TObjetDomaine::Besoins() const {
  BesoinsLigne b;
  b.Libelle = labelCalendrier_->fontMetrics().horizontalAdvance(labelCalendrier_->text()) + 2;
  // The label, the list wide enough for its numbers and its arrow, the "..." button.
  b.Calendrier = b.Libelle + 1 + combo_->minimumSizeHint().width() + 19 + 1;
  for (int i = 0; i < kNombreBoutonsDomaine; ++i)
    b.Boutons[static_cast<std::size_t>(i)] = LargeurPourLibelle(boutons_[static_cast<std::size_t>(i)]);
  // The two buttons share the zone in halves, so both count as wide as the wider one.
  if (option_ == OdNormal) b.Validation = 2 * std::max(LargeurPourLibelle(annuler_), LargeurPourLibelle(valider_));
  return b;
}

QSize TObjetDomaine::minimumSizeHint() const {
  const QSize base = TOrzCustomPanel::minimumSizeHint();
  if (!LigneDeCommandes()) return base;
  // The row, the gaps between its three parts and the panel's borders.
  return QSize(Besoins().Total() + 2 * 4 + 3, std::max(0, base.height()));
}

QSize TObjetDomaine::sizeHint() const {
  return TOrzCustomPanel::sizeHint().expandedTo(minimumSizeHint());
}

void TObjetDomaine::Disposer() {
  // Moving widgets can lead back here through a resize; the flag stops a layout from starting
  // inside another.
  if (miseEnPlace_) return;
  miseEnPlace_ = true;
  const int W = width(), H = height();
  const int n = std::max(1, NombreDomaines());
  int h = H - HauteurMois();
  if (option_ == OdSansBouton) {
    Parquer(zoneCommandes_);
    Parquer(colonne_);
    Placer(zoneDomaines_, 1, 1, W - 2, H - 1);
  } else {
    // On top, the commands take one band as high as an editor's: 240 with five editors gives 240 /
    // 6 = 40. Beside them, the editors share the full height.
    h = orientation_ == ObHaut ? h / (n + 1) : h / n;
    if (orientation_ == ObHaut) {
      Parquer(colonne_);
      Placer(zoneCommandes_, 1, 1, W - 2, h);
      Placer(zoneDomaines_, 1, h + 1, W - 2, H - h - 1);
    } else {
      const int c = widthCommandes_ < 0 ? W / 5 : widthCommandes_;
      Placer(zoneDomaines_, 1, 1, W - c - 2, H - 1);
      const bool avecInfo = SurClickInfoDomaine && !editeurs_.empty();
      const bool avecCopie = avecCopie_ && NombreDomaines() >= 2;
      if (avecInfo || avecCopie) {
        Placer(colonne_, W - c - 1, 1, 19, H - 2);
        // With two editors the copy button fills the column from the top, just where the info
        // button would go.
        if (avecInfo && (NombreDomaines() != 2 || !avecCopie_)) {
          // Up to 18 pixels square; in lower rows it shrinks and is centred in the 19 pixel
          // column: h = 11 gives a side of 9 at x = 4.
          const int cote = h > 18 ? 18 : h - 2;
          Placer(info_, h > 18 ? 0 : (19 - h) / 2, 1, cote, cote);
        } else {
          Parquer(info_);
        }
        // The copy button spans editors 2 and 1, the two lowest: with five rows of 40 it starts at
        // 121 and is 80 high.
        if (avecCopie)
          Placer(copie_, 0, h * (NombreDomaines() - 2) + 1, 19, 2 * h);
        else
          Parquer(copie_);
        Placer(zoneCommandes_, W - c + 18, 1, c - 20, H - 2);
      } else {
        Parquer(colonne_);
        Placer(zoneCommandes_, W - c - 1, 1, c - 1, H - 2);
      }
    }
  }
  Empiler();
  DisposerCommandes();
  miseEnPlace_ = false;
}

void TObjetDomaine::Empiler() {
  const int n = NombreDomaines();
  if (n == 0) return;
  // A zone of 199 without month strips gives five editors 39 each: editor 5 at 0, editor 4 at 39,
  // down to editor 1 at 156.
  const int b = (zoneDomaines_->height() - HauteurMois()) / n;
  for (int j = 1; j <= n; ++j) {
    TCustomDomaine* d = editeurs_[static_cast<std::size_t>(j - 1)];
    if (j - 1 < static_cast<int>(libelles_.size())) d->SetLibelle(libelles_[static_cast<std::size_t>(j - 1)]);
    // Editor 1 at the bottom, the last one at the top; each editor below those above it.
    int y = 0;
    for (int k = n; k > j; --k) y += b + editeurs_[static_cast<std::size_t>(k - 1)]->HauteurInfosMois();
    // One pixel less in height leaves a line between neighbours.
    d->setGeometry(0, y, zoneDomaines_->width() - 1, b + d->HauteurInfosMois() - 1);
  }
}

void TObjetDomaine::DisposerCommandes() {
  const int w = zoneCommandes_->width(), k = zoneCommandes_->height();
  parBesoins_ = false;
  if (option_ == OdSansBouton) {
    Parquer(zoneCalendrier_);
    Parquer(zoneValidation_);
    zoneBoutons_->setGeometry(0, 0, 0, 0);
    return;
  }
  if (option_ == OdDefinition) {
    Parquer(zoneCalendrier_);
    Parquer(zoneValidation_);
    Placer(zoneBoutons_, 0, 0, w - 1, k - 1);
  } else if (orientation_ == ObDroite) {
    // The height of one editor without its month strip, so that the calendar zone is as high as an
    // editor's row.
    const int r = (zoneDomaines_->height() - HauteurMois()) / std::max(1, NombreDomaines());
    Placer(zoneCalendrier_, 1, 1, w - 1, r);
    Placer(zoneBoutons_, 1, r + 1, w - 1, k - r - 2);
    Parquer(zoneValidation_);
    if (option_ == OdNormal) {
      // Validate and Cancel under the presets, in the last third of the column.
      const int hv = std::max(14, r);
      zoneBoutons_->setGeometry(1, r + 1, w - 1, k - r - hv - 2);
      Placer(zoneValidation_, 1, k - hv - 1, w - 1, hv);
    }
  } else {
    // The row in twelfths: for w = 600, a is 50, the calendar takes 150, the buttons start at 175
    // with 300, and validation takes 100 from 499.
    const int a = w / 12;
    int xBoutons = 3 * a + a / 2, lBoutons = 6 * a;
    if (option_ == OdEdition) {
      xBoutons = 3 * a + w / 48;
      lBoutons = w - xBoutons;
    }
    // The proportional row, unless it would cut a caption: then each part as wide as its caption
    // needs, what is left of the row shared among the preset buttons.
    const BesoinsLigne besoins = Besoins();
    // In the same example (300 - 60) / 6 = 40 a button and 6 x 52 = 312 for the triples, which end
    // at 487, before Cancel at 499. A caption needing 45 would rule this layout out.
    const int lb = (lBoutons - 60) / 6;
    // The six triples take 12 pixels more than the buttons' area: the area holds them whole as
    // long as they stop short of Cancel.
    const int lTriples = 6 * (lb + kLargeurCompagnons + 2);
    parBesoins_ = 3 * a < besoins.Calendrier || (option_ == OdNormal && 2 * a < besoins.Validation) ||
                  xBoutons + lTriples > (option_ == OdNormal ? w - 2 * a - 1 : w);
    for (int b : besoins.Boutons) parBesoins_ = parBesoins_ || lb < b;
    if (!parBesoins_) {
      largeursBoutons_.fill(lb);
      Placer(zoneCalendrier_, 0, 0, 3 * a, k - 1);
      Placer(zoneBoutons_, xBoutons, 0, std::max(lBoutons, lTriples), k - 1);
      if (option_ == OdEdition)
        Parquer(zoneValidation_);
      else
        Placer(zoneValidation_, w - 2 * a - 1, 0, 2 * a, k - 1);
    } else {
      constexpr int kEcart = 4;
      // The 1 and the two gaps match the extra width in minimumSizeHint, so a panel at that width
      // has reste = 0. With w = 600 and a total of 500, reste is 91 and each button gains 15.
      const int reste = w - 1 - besoins.Total() - 2 * kEcart;
      // A row narrower than its needs (a panel placed by hand) shrinks every part alike.
      const auto mesure = [&](int besoin) {
        // With a total of 800 in the same 600, a need of 40 becomes 40 x 591 / 800 = 29.
        return reste >= 0 ? besoin : besoin * (w - 1 - 2 * kEcart) / std::max(1, besoins.Total());
      };
      const int surplus = std::max(0, reste) / kNombreBoutonsDomaine;
      int lZone = 0;
      for (int i = 0; i < kNombreBoutonsDomaine; ++i) {
        largeursBoutons_[static_cast<std::size_t>(i)] = mesure(besoins.Boutons[static_cast<std::size_t>(i)]) + surplus;
        lZone += largeursBoutons_[static_cast<std::size_t>(i)] + kLargeurCompagnons + 2;
      }
      const int lCalendrier = mesure(besoins.Calendrier);
      largeurLibelle_ = mesure(besoins.Libelle);
      Placer(zoneCalendrier_, 0, 0, lCalendrier, k - 1);
      Placer(zoneBoutons_, lCalendrier + kEcart, 0, lZone, k - 1);
      if (option_ == OdEdition) {
        Parquer(zoneValidation_);
      } else {
        const int lValidation = mesure(besoins.Validation);
        Placer(zoneValidation_, w - lValidation - 1, 0, lValidation, k - 1);
      }
    }
  }
  DisposerCalendrier();
  DisposerBoutons();
  const int lv = zoneValidation_->width(), hv = zoneValidation_->height();
  // Cancel takes the left half rounded down and validate the rest: 101 gives 50 and 51.
  annuler_->setGeometry(0, 0, lv / 2, hv - 1);
  valider_->setGeometry(lv / 2, 0, lv - lv / 2, hv - 1);
}

void TObjetDomaine::DisposerCalendrier() {
  const int w = zoneCalendrier_->width(), k = zoneCalendrier_->height();
  // In eighths: a width of 150 gives 18, a label of 53, the list from 55 with 72, and the small
  // button at 131.
  const int a = w / 8;
  // The label as wide as its text when the row is laid out by its captions' needs.
  const int libelle = parBesoins_ ? largeurLibelle_ : 3 * a - 1;
  labelCalendrier_->setGeometry(1, 1, std::max(0, libelle), std::max(0, k - 1));
  // For k = 30 this is 28 beside the editors and 30 on top. In a very low zone it bottoms out at
  // 6, which the call below cuts back to k.
  const int hauteur = std::max(0, orientation_ == ObDroite ? k - 8 : k - 6) + 6;
  const int x = parBesoins_ ? libelle + 2 : 3 * a + 1;
  combo_->setGeometry(x, 0, std::max(0, parBesoins_ ? w - 20 - x : 5 * a - 18), std::min(k, hauteur));
  calendrier2_->setGeometry(w - 19, 1, 18, combo_->height());
}

void TObjetDomaine::DisposerBoutons() {
  const int w = zoneBoutons_->width(), k = zoneBoutons_->height();
  const bool definition = option_ == OdDefinition;
  for (int i = 0; i < kNombreBoutonsDomaine; ++i) {
    QToolButton* b = boutons_[static_cast<std::size_t>(i)];
    QPushButton* p = plus_[static_cast<std::size_t>(i)];
    QPushButton* m = moins_[static_cast<std::size_t>(i)];
    // Button 1 keeps its "!" companions only along the top in OdNormal (always disabled there).
    const bool sansCompagnons = definition || (i == BoutonR && (orientation_ == ObDroite || option_ == OdEdition));
    if (orientation_ == ObDroite) {
      // Two columns of three rows. Outside OdDefinition the buttons run along the rows, so button
      // 4 is in column 0, row 2; in OdDefinition they run down the columns and it is in column 1,
      // row 1.
      const int lc = w / 2, hc = 2 * k / 6;
      const int colonne = definition ? i / 3 : i % 2;
      const int ligne = definition ? i % 3 : (i / 2) % 3;
      const int x = colonne * lc, y = ligne * hc;
      if (definition && i == BoutonP1) {
        Parquer(b);
      } else if (sansCompagnons) {
        Placer(b, x, y, lc, hc);
      } else {
        Placer(b, x + kLargeurCompagnons, y, lc - kLargeurCompagnons, hc);
      }
      if (sansCompagnons) {
        Parquer(p);
        Parquer(m);
      } else {
        Placer(p, x, y, kLargeurCompagnons, hc / 2);
        Placer(m, x, y + hc / 2, kLargeurCompagnons, hc - hc / 2);
      }
    } else {
      // In OdEdition buttons 0 and 1 swap places.
      int rang = i;
      if (option_ == OdEdition && i <= 1) rang = 1 - i;
      // In the row of commands, the widths the row's layout gave (equal, or each as its caption
      // needs).
      int lb = (w - 60) / 6, x = rang * (lb + kLargeurCompagnons + 2);
      if (LigneDeCommandes()) {
        // Turns a place in the row into the button standing there. In OdEdition button 0 has place
        // 1, so its x is the width of button 1 plus 12.
        const auto ordre = [this](int r) { return option_ == OdEdition && r <= 1 ? 1 - r : r; };
        x = 0;
        for (int r = 0; r < rang; ++r) x += largeursBoutons_[static_cast<std::size_t>(ordre(r))] + kLargeurCompagnons + 2;
        lb = largeursBoutons_[static_cast<std::size_t>(i)];
      }
      if (definition && i == BoutonP1) {
        Parquer(b);
      } else {
        Placer(b, x + kLargeurCompagnons, 0, lb, k);
      }
      if (sansCompagnons) {
        Parquer(p);
        Parquer(m);
      } else {
        Placer(p, x, 0, kLargeurCompagnons, k / 2);
        Placer(m, x, k / 2, kLargeurCompagnons, k - k / 2);
      }
    }
  }
}

}  // namespace velcor::controls
