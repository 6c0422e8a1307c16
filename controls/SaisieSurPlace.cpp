/*
 * Runs an in-place entry as a blocking call: the entry routine creates a field, lays it over the
 * rectangle and handles events until etatFin is no longer 0. Key presses, focus losses, a calendar
 * choice and TerminerSaisieSurPlace report by writing that one byte, which the field constructors
 * reset. After the loop, SaisieValidee decides whether the text or date is copied to the caller,
 * whose value is otherwise left as it was. Since events run inside the call, another entry can be
 * asked for meanwhile; the pointers to the current fields serve to refuse a second one of the same
 * kind.
 */
#include "controls/SaisieSurPlace.h"

#include "platform/core/CalendrierFrancais.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <memory>

#include "controls/ChampsSaisieDuree.h"
#include "controls/ExceptionApplication.h"
#include "controls/OrzEdit.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Boucle.h"

namespace velcor::controls {

using namespace platform;

namespace {

// Shared by the field kinds of this unit. 0 means the entry is still open; any other value ends
// the nested loop. Typical ends are 1 (validated by key), 17 (validated by focus loss), 3
// (cancelled) and 4 (exception alone, which does not validate).
std::uint8_t etatFin = 0;
TChampsSaisieSimple* simpleCourant = nullptr;
TChampsSaisieNumerique* numeriqueCourant = nullptr;
TChampsSaisieImage* imageCourant = nullptr;
TChampsSaisieDate* dateCourant = nullptr;

// Day 0 of TDateTime, so 1 January 1900 is day 2.
const QDate kOrigine(1899, 12, 30);

bool EstTabulation(const QKeyEvent* k) { return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab; }
bool EstEntree(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// In an empty field the caret is at both ends, so AuDebut and AuFin are true together.
bool AuDebut(const QLineEdit& e) { return !e.hasSelectedText() && e.cursorPosition() == 0; }
bool AuFin(const QLineEdit& e) { return !e.hasSelectedText() && e.cursorPosition() == e.text().size(); }

// Shared by the line-edit fields: the control-key step (Escape marked handled, Tab withheld from
// navigation when the key function takes it). Answers true when the event is done with.
bool EvenementCommun(ComportementSaisie& comportement, QLineEdit& champ, QEvent* e, bool& gere, bool avecPosition) {
  // Accepting the override makes Qt send Escape to the field as an ordinary key press instead of
  // triggering a shortcut of the window, such as a Cancel button.
  if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    e->accept();
    gere = true;
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // QWidget::event uses Tab to move the focus before keyPressEvent would see it, so the key has
    // to be caught at this level.
    if (EstTabulation(k)) {
      const bool debut = avecPosition && AuDebut(champ), fin = avecPosition && AuFin(champ);
      if (comportement.TabulationRetenue(ToucheVirtuelle(k->key()), EtatMaj(k->modifiers()), debut, fin)) {
        comportement.TraiterTouche(k);
        gere = true;
        return true;
      }
    }
  }
  return false;
}

// While it lives, an exception given to the replaced handler is shown and also raises fsException,
// which lets the nested loop finish. The entry routines keep it in an inner block, so the previous
// handler is back before the result is examined.
class GestionExceptionSaisie {
 public:
  GestionExceptionSaisie()
      : remplacement_([](std::exception_ptr e) {
          etatFin |= fsException;
          MontrerException(e);
        }) {}

 private:
  RemplacementGestionnaireExceptions remplacement_;
};

// Shows the field one pixel short of the rectangle on each axis: 100 by 20 gives 99 by 19. An
// empty rectangle leaves the field hidden and without the focus.
void Placer(QWidget& champ, const TRect& r) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) {
    champ.hide();
    return;
  }
  champ.setGeometry(r.Left, r.Top, r.Largeur() - 1, r.Hauteur() - 1);
  champ.show();
  if (auto* edit = dynamic_cast<QLineEdit*>(&champ)) edit->setTextMargins(2, 0, 2, 0);
  champ.update();
  champ.setFocus();
}

// Steps 5 and 6 of every entry: the nested loop, then the field hidden and the closing key copied.
void Boucler(QWidget& champ, ComportementSaisie& comportement, TypeToucheDeValidation& toucheFinale) {
  // The handlers only set the state; the entry routine resumes here once the loop tests it again.
  BouclerJusqua([] { return etatFin != 0; });
  champ.hide();
  toucheFinale = comportement.ToucheFinale;
}

}  // namespace

bool ValiderSurEntree(std::uint16_t touche, TShiftState, bool, bool, TypeToucheDeValidation& finale) {
  if (touche != VK_RETURN) return false;
  finale = tvRetour;
  return true;
}

bool ValiderSurEntreeOuTab(std::uint16_t touche, TShiftState, bool, bool, TypeToucheDeValidation& finale) {
  if (touche == VK_TAB) {
    finale = tvTabulationAvant;
    return true;
  }
  if (touche == VK_RETURN) {
    finale = tvRetour;
    return true;
  }
  return false;
}

std::uint8_t& EtatFinSaisie() { return etatFin; }

// ---- common behaviour ----

void ComportementSaisie::Terminer(bool valider) {
  if (!valider || (Requis && EstVide())) etatFin = fsValidee | fsAnnulee;
  else etatFin = fsValidee | fsPerteFocus;
}

bool ComportementSaisie::TabulationRetenue(std::uint16_t touche, TShiftState shift, bool auDebut, bool auFin) {
  // This is only a probe, so the closing key goes to a scratch variable. If the answer is true,
  // the key is replayed through TraiterTouche and the function is called again, this time writing
  // ToucheFinale; it should therefore answer the same both times.
  TypeToucheDeValidation brouillon = tvAucune;
  try {
    return FonctionTouche && FonctionTouche(touche, shift, auDebut, auFin, brouillon);
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
    // After an exception Tab is not withheld and follows the normal navigation.
    return false;
  }
}

bool ComportementSaisie::ToucheDeFin(QKeyEvent* e, bool auDebut, bool auFin) {
  if (ToucheEnfoncee(ToucheVirtuelle(e->key()), EtatMaj(e->modifiers()), auDebut, auFin)) {
    e->accept();
    return true;
  }
  // Enter validates even when the key function does not take it, and ToucheFinale then keeps its
  // earlier value. In a Required empty field Entree does nothing, but the key is still consumed
  // and the entry stays open.
  if (EstEntree(e)) {
    Entree();
    e->accept();
    return true;
  }
  return false;
}

bool ComportementSaisie::ToucheEnfoncee(std::uint16_t touche, TShiftState shift, bool auDebut, bool auFin) {
  // Tested before the key function, which therefore never receives Escape. Plain assignment drops
  // flags set earlier, so the result is exactly 3.
  if (touche == VK_ESCAPE) {
    etatFin = fsValidee | fsAnnulee;
    return true;
  }
  try {
    if (!FonctionTouche || !FonctionTouche(touche, shift, auDebut, auFin, ToucheFinale)) return false;
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
    // The key counts as consumed, so the field does not also edit its text with it.
    return true;
  }
  // The key function accepted the key, but a Required empty field stays open; false lets the
  // caller go on with the key's ordinary handling.
  if (Requis && EstVide()) return false;
  etatFin |= fsValidee;
  return true;
}

void ComportementSaisie::Entree() {
  if (Requis && EstVide()) return;
  etatFin |= fsValidee;
}

// Acts fully only on an open entry. A state already set by a key must survive, because hiding the
// field after the loop also takes the focus away and leads back here.
void ComportementSaisie::PerteFocus() {
  if (etatFin == 0) {
    if (AnnuleSurPerteFocus() || (Requis && EstVide())) etatFin = fsValidee | fsAnnulee;
    else etatFin = fsValidee | fsPerteFocus;
  } else if ((etatFin & fsPerteFocus) && Requis && EstVide()) {
    // TerminerSaisieSurPlace(false) sets 17 without looking at the text; a later focus loss on a
    // Required empty field turns that into 3.
    etatFin = fsValidee | fsAnnulee;
  }
}

// The focus leaves the field, not only its window: a window that loses its activation (another
// window or program activated, one shown late) keeps its field's focus for when it comes back, and
// the entry stays open.
namespace {
bool QuitteLeChamp(const QFocusEvent* e) { return e->reason() != Qt::ActiveWindowFocusReason; }
}  // namespace

// Gives a line-edit field its event, focusOutEvent and TraiterTouche. TraiterTouche calls
// keyPressEvent directly, bypassing event, so a withheld Tab is not intercepted a second time.
// With avecPosition false, the Tab probe reports the caret at neither end.
#define VELCOR_CHAMP_LIGNE(Classe, Base, avecPosition)                     \
  bool Classe::event(QEvent* e) {                                           \
    bool gere = false;                                                      \
    if (EvenementCommun(*this, *this, e, gere, avecPosition)) return gere;  \
    return Base::event(e);                                                  \
  }                                                                         \
  void Classe::focusOutEvent(QFocusEvent* e) {                              \
    if (QuitteLeChamp(e)) PerteFocus();                                     \
    Base::focusOutEvent(e);                                                 \
  }                                                                         \
  void Classe::TraiterTouche(QKeyEvent* e) { keyPressEvent(e); }

// ---- simple ----

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* parent, bool bordure) : ChampSimplePack(parent) {
  // The state outlives the fields, so the end of the previous entry must be cleared or the new
  // loop would stop at once.
  etatFin = 0;
  hide();
  FixerBordure(bordure);
}

VELCOR_CHAMP_LIGNE(TChampsSaisieSimple, ChampSimplePack, true)

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* e) {
  if (ToucheDeFin(e, AuDebut(*this), AuFin(*this))) return;
  ChampSimplePack::keyPressEvent(e);
}

// ---- numeric ----

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* parent, bool avecSpinner) : ChampNumeriquePack(parent) {
  etatFin = 0;
  hide();
  FixerBordure(false);
  if (avecSpinner) {
    // The spinner is a sibling of the field, since it stands beside it and would be clipped inside
    // it.
    Spinner = new SpinnerPack(parent);
    Spinner->hide();
    Spinner->SurPas = [this](int sens) { Pas(sens); };
  }
}

// As a child of the parent widget, the spinner is not removed by Qt along with the field, hence
// the explicit delete.
TChampsSaisieNumerique::~TChampsSaisieNumerique() { delete Spinner; }

VELCOR_CHAMP_LIGNE(TChampsSaisieNumerique, ChampNumeriquePack, true)

void TChampsSaisieNumerique::keyPressEvent(QKeyEvent* e) {
  if (ToucheDeFin(e, AuDebut(*this), AuFin(*this))) return;
  if (e->text() == QStringLiteral("-") && !AutoriserNegatif) {
    e->accept();
    return;
  }
  // The point key types the local decimal separator, replacing the selection if there is one.
  if (e->text() == QStringLiteral(".")) {
    insert(QChar::fromLatin1(SeparateurDecimalLocal()));
    e->accept();
    return;
  }
  ChampNumeriquePack::keyPressEvent(e);
}

// ---- picture ----

TChampsSaisieImage::TChampsSaisieImage(QWidget* parent) : ChampImagePack(parent) {
  etatFin = 0;
  hide();
  FixerBordure(false);
}

bool TChampsSaisieImage::EstVide() const {
  // With a mask the literals stay: empty means no place filled.
  const QString brut = displayText();
  if (Masque().empty()) return Texte().empty();
  // Mask and displayed text are compared position by position. With the mask 99/99, a display of
  // two spaces, a slash and two spaces is empty; the slash is skipped as a literal, and a digit in
  // any of the four places makes it non-empty.
  for (std::size_t i = 0; i < Masque().size() && static_cast<qsizetype>(i) < brut.size(); ++i) {
    const char m = Masque()[i];
    const bool place = m == '9' || m == '#' || m == 'X' || m == '!' || m == 'L' || m == 'a';
    if (place && brut[static_cast<qsizetype>(i)] != QLatin1Char(' ')) return false;
  }
  return true;
}

VELCOR_CHAMP_LIGNE(TChampsSaisieImage, ChampImagePack, false)

void TChampsSaisieImage::keyPressEvent(QKeyEvent* e) {
  // The caret is reported at neither end, so a key function that relies on those flags does not
  // validate here.
  if (ToucheDeFin(e, false, false)) return;
  ChampImagePack::keyPressEvent(e);
}

// ---- date ----

TChampsSaisieDate::TChampsSaisieDate(QWidget* parent, bool avecCalendrier) : QDateEdit(parent) {
  etatFin = 0;
  hide();
  setFrame(false);
  setCalendarPopup(avecCalendrier);
  setButtonSymbols(avecCalendrier ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  if (avecCalendrier) {
    const auto fermeture = [this](QDate) {
      // Choosing a day validates even if the entry had been marked cancelled: 3 becomes (3 | 1) &
      // ~2 = 1. Both calendar signals may fire for one choice; running this twice gives the same
      // state.
      etatFin = static_cast<std::uint8_t>((etatFin | fsValidee) & ~fsAnnulee);
      ToucheFinale = tvRetour;
    };
    connect(calendarWidget(), &QCalendarWidget::clicked, this, fermeture);
    connect(calendarWidget(), &QCalendarWidget::activated, this, fermeture);
  }
}

// A cleared date is reported as 0, whatever day the widget still holds.
TDateTime TChampsSaisieDate::Date() const { return Efface ? 0 : static_cast<TDateTime>(kOrigine.daysTo(date())); }

// The time of day is dropped: 2.75 gives day 2.
void TChampsSaisieDate::FixerDate(TDateTime d) { setDate(kOrigine.addDays(static_cast<qint64>(std::floor(d)))); }

void TChampsSaisieDate::FixerBornes(TDateTime min, TDateTime max) {
  if (min > 0) setMinimumDate(kOrigine.addDays(static_cast<qint64>(std::floor(min))));
  if (max > 0) setMaximumDate(kOrigine.addDays(static_cast<qint64>(std::floor(max))));
}

bool TChampsSaisieDate::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    e->accept();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Tab and Backtab are both passed as VK_TAB, and the shift state tells them apart. A Tab that
    // is not withheld goes to QDateEdit, which can use it to move between day, month and year.
    if (EstTabulation(k) && TabulationRetenue(VK_TAB, EtatMaj(k->modifiers()), false, false)) {
      TraiterTouche(k);
      return true;
    }
  }
  return QDateEdit::event(e);
}

void TChampsSaisieDate::keyPressEvent(QKeyEvent* e) {
  // Handled before ToucheDeFin, so the key function does not see this Delete. It clears the date
  // and validates in one stroke; in a Required field Delete keeps its normal editing role.
  if (e->key() == Qt::Key_Delete && !Requis) {
    Efface = true;
    etatFin = fsValidee;
    ToucheFinale = tvRetour;
    e->accept();
    return;
  }
  if (ToucheDeFin(e, false, false)) return;
  QDateEdit::keyPressEvent(e);
}

void TChampsSaisieDate::TraiterTouche(QKeyEvent* e) { keyPressEvent(e); }

void TChampsSaisieDate::focusOutEvent(QFocusEvent* e) {
  // The drop-down calendar takes the focus while it is open: that is not leaving the field.
  if (QuitteLeChamp(e) && !(calendarPopup() && calendarWidget()->isVisible())) PerteFocus();
  QDateEdit::focusOutEvent(e);
}

TChampsSaisieSimple* ChampSimpleCourant() { return simpleCourant; }
TChampsSaisieNumerique* ChampNumeriqueCourant() { return numeriqueCourant; }
TChampsSaisieImage* ChampImageCourant() { return imageCourant; }
TChampsSaisieDate* ChampDateCourant() { return dateCourant; }

// ---- the entries ----

namespace {

// Makes the field the current one of its kind for the time of the entry.
template <class Champ>
class Courant {
 public:
  // A scope guard: the pointer returns to null on every way out of the entry routine, exceptions
  // included. Otherwise later entries of that kind would be refused.
  Courant(Champ*& courant, Champ* champ) : courant_(courant) { courant_ = champ; }
  ~Courant() { courant_ = nullptr; }

 private:
  Champ*& courant_;
};

// An empty function means that Enter is the validating key.
TFonctionValidationTouche OuParDefaut(const TFonctionValidationTouche& f) { return f ? f : ValiderSurEntree; }

}  // namespace

bool SaisieSurPlaceZone(QWidget* owner, TSimpleDataType type, const TRect& rect, const QFont& police, int hauteur,
                        int maxLength, bool autoSelect, bool requis, bool motDePasse,
                        const TFonctionValidationTouche& fonction, TypeToucheDeValidation& toucheFinale,
                        std::string& texte) {
  // An entry of this kind is already running further up the call stack; the caller's text and
  // closing key are left untouched.
  if (simpleCourant) return false;
  auto champ = std::make_unique<TChampsSaisieSimple>(owner, false);
  // Declared after champ, so destroyed before it: the current pointer is null by the time the
  // field is deleted.
  Courant courant(simpleCourant, champ.get());
  champ->setFont(police);
  QPalette palette = champ->palette();
  palette.setColor(QPalette::Text, Qt::black);
  champ->setPalette(palette);
  champ->TypeDonnee = type;
  if (maxLength > 0) champ->setMaxLength(maxLength);
  champ->FixerMotDePasse(motDePasse);
  champ->FixerTexte(texte);
  champ->Requis = requis;
  champ->FonctionTouche = OuParDefaut(fonction);
  {
    GestionExceptionSaisie gestion;
    TRect r = rect;
    // A positive height replaces that of the rectangle: Top 40 and hauteur 18 put Bottom at 58.
    if (hauteur > 0) r.Bottom = r.Top + hauteur;
    Placer(*champ, r);
    if (autoSelect) champ->selectAll();
    Boucler(*champ, *champ, toucheFinale);
  }
  // The entry may have been ended from outside with 17, without a check of the text; a Required
  // empty field is turned into a cancellation before the result is read.
  if ((etatFin & fsPerteFocus) && requis && champ->Texte().empty()) etatFin = fsValidee | fsAnnulee;
  if (!SaisieValidee(etatFin)) return false;
  texte = champ->Texte();
  return true;
}

bool SaisieSurPlaceTexte(QWidget* owner, TSimpleDataType type, const TRect& rect, int maxLength, bool autoSelect,
                         bool requis, bool avecBordure, const TFonctionValidationTouche& fonction,
                         TypeToucheDeValidation& toucheFinale, std::string& texte) {
  // An open entry is told to finish, and this one is refused: the older loop lies below on the
  // call stack and can only return once this call has. The caller has to ask again for the new
  // entry.
  if (TerminerSaisieSurPlace(false)) return false;
  if (simpleCourant) return false;
  auto champ = std::make_unique<TChampsSaisieSimple>(owner, avecBordure);
  Courant courant(simpleCourant, champ.get());
  champ->setFont(owner->font());
  champ->TypeDonnee = type;
  // Zero or a negative length keeps the field's default limit.
  if (maxLength > 0) champ->setMaxLength(maxLength);
  champ->FixerTexte(texte);
  champ->Requis = requis;
  champ->FonctionTouche = OuParDefaut(fonction);
  {
    GestionExceptionSaisie gestion;
    Placer(*champ, rect);
    if (autoSelect) champ->selectAll();
    Boucler(*champ, *champ, toucheFinale);
  }
  if (!SaisieValidee(etatFin)) return false;
  texte = champ->Texte();
  return true;
}

bool SaisieSurPlaceNombre(QWidget* owner, TNumericDataType type, const TRect& rect, bool autoriserNegatif,
                          std::string& texte, TypeToucheDeValidation& toucheFinale,
                          const TFonctionValidationTouche& fonction, bool requis, bool autoSelect, bool avecSpinner,
                          const std::string& pictureMask) {
  (void)autoSelect;  // the numeric field's text is always selected when it opens
  if (TerminerSaisieSurPlace(false)) return false;
  if (numeriqueCourant) return false;
  auto champ = std::make_unique<TChampsSaisieNumerique>(owner, avecSpinner);
  Courant courant(numeriqueCourant, champ.get());
  champ->setFont(owner->font());
  champ->TypeDonnee = type;
  champ->Masque = pictureMask;
  champ->AutoriserNegatif = autoriserNegatif;
  champ->FixerTexte(texte);
  champ->Requis = requis;
  champ->FonctionTouche = OuParDefaut(fonction);
  {
    GestionExceptionSaisie gestion;
    Placer(*champ, rect);
    if (champ->Spinner && champ->isVisible()) {
      const int h = champ->height();
      // Makes room for the spinner within the rectangle. For a field 99 wide and 19 high, the
      // width drops by 9 to 90; the spinner then starts at the field's right edge, one pixel
      // higher, 8 wide and 21 high.
      champ->resize(champ->width() - (h - 1) / 2, h);
      champ->setTextMargins(2, 0, 1, 0);
      champ->Spinner->setGeometry(champ->x() + champ->width(), champ->y() - 1, h / 2 - 1, h + 2);
      champ->Spinner->show();
    }
    champ->selectAll();
    Boucler(*champ, *champ, toucheFinale);
    if (champ->Spinner) {
      champ->Spinner->raise();
      champ->Spinner->hide();
    }
  }
  if (!SaisieValidee(etatFin)) return false;
  texte = champ->Texte();
  // The first comma becomes the local separator, so 12,5 is returned as 12.5 where that separator
  // is a point.
  const std::size_t virgule = texte.find(',');
  if (virgule != std::string::npos) texte[virgule] = SeparateurDecimalLocal();
  return true;
}

bool SaisieSurPlaceImage(QWidget* owner, TPictureDataType type, const TRect& rect, std::string& texte,
                         TypeToucheDeValidation& toucheFinale, const TFonctionValidationTouche& fonction, bool requis,
                         bool autoSelect, const std::string& pictureMask) {
  // Unlike the text and number entries, this one does not end an entry of another kind first; only
  // a running picture entry is tested.
  if (imageCourant) return false;
  auto champ = std::make_unique<TChampsSaisieImage>(owner);
  Courant courant(imageCourant, champ.get());
  champ->setFont(owner->font());
  champ->TypeDonnee = type;
  champ->FixerMasque(pictureMask);
  champ->FixerTexte(texte);
  champ->Requis = requis;
  champ->FonctionTouche = OuParDefaut(fonction);
  {
    GestionExceptionSaisie gestion;
    Placer(*champ, rect);
    if (autoSelect) champ->selectAll();
    else champ->setCursorPosition(0);
    Boucler(*champ, *champ, toucheFinale);
  }
  if (!SaisieValidee(etatFin)) return false;
  texte = champ->Texte();
  return true;
}

bool SaisieSurPlaceDate(QWidget* owner, const TRect& rect, bool requis, TDateTime minDate, TDateTime maxDate,
                        bool avecCalendrier, const TFonctionValidationTouche& fonction,
                        TypeToucheDeValidation& toucheFinale, TDateTime& date) {
  if (dateCourant) return false;
  auto champ = std::make_unique<TChampsSaisieDate>(owner, avecCalendrier);
  Courant courant(dateCourant, champ.get());
  champ->setFont(owner->font());
  champ->FixerBornes(minDate, maxDate);
  champ->FixerDate(date);
  champ->Requis = requis;
  champ->FonctionTouche = OuParDefaut(fonction);
  {
    GestionExceptionSaisie gestion;
    if (rect.Largeur() <= 0 || rect.Hauteur() <= 0) {
      champ->hide();
    } else {
      // Does not go through Placer: the date field slightly overlaps the rectangle. A 100 by 20
      // rectangle at (10, 10) gives a field of 101 by 21 at (8, 8).
      champ->setGeometry(rect.Left - 2, rect.Top - 2, rect.Largeur() + 1, rect.Hauteur() + 1);
      champ->show();
      champ->setFocus();
    }
    Boucler(*champ, *champ, toucheFinale);
  }
  if (!SaisieValidee(etatFin)) return false;
  // A date cleared with Delete is a validated result too: the caller receives true and 0.
  date = std::floor(champ->Date());
  return true;
}

// Visibility is tested as well as the pointer, because a field hidden after its loop stays current
// until its routine returns.
bool EstSaisieSurPlaceEnCours() {
  return (simpleCourant && simpleCourant->isVisible()) || (numeriqueCourant && numeriqueCourant->isVisible()) ||
         (imageCourant && imageCourant->isVisible()) || (dateCourant && dateCourant->isVisible()) ||
         EstSaisieDureeEnCours();
}

bool TerminerSaisieSurPlace(bool annuler) {
  const bool enCours = TestSaisieEnCours();
  if (!enCours) return false;
  // Only records the end. The entry's own routine hides the field and returns later, when control
  // is back in its loop, so the field still exists when this call returns.
  etatFin = annuler ? (fsValidee | fsAnnulee) : (fsValidee | fsPerteFocus);
  return true;
}

bool SaisieSurPlaceDateSurChamp(QWidget* owner, const QWidget* champ, TDateTime minDate, TDateTime maxDate,
                                TDateTime& date) {
  TypeToucheDeValidation finale = tvAucune;
  const QRect r = champ->geometry();
  // QRect::right() is the last column inside, hence the + 1: left 10 and width 100 give 109,
  // passed as 110. Required is true, so Delete cannot clear the date, and the null function leaves
  // Enter as the validating key.
  return SaisieSurPlaceDate(owner, platform::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, true, minDate,
                            maxDate, true, nullptr, finale, date);
}

TDateTime DebutCalendrierAnneeScolaire(TDateTime premiereDate) {
  return platform::EncoderDate(platform::DecoderDate(std::floor(premiereDate)).Annee, 1, 1);
}

TDateTime FinCalendrierAnneeScolaire(TDateTime premiereDate) {
  // A first date of 1 September plus 363 days falls at the end of the next August, so the calendar
  // runs to December of the following year. A first date of 1 January stays within its own year.
  return platform::EncoderDate(platform::DecoderDate(std::floor(premiereDate) + 363).Annee, 12, 31);
}

}  // namespace velcor::controls
