/*
 * Builds a vertical stack of week-set editors and keeps their shared look the same. Each setter
 * stores its value and applies it to the existing editors, so that SetNombreDomaines can give the
 * same settings to the ones it creates later. Editor events are passed on with a 1-based number,
 * and Disposer divides the height again after each rebuild or resize.
 */
#include "shell/BarreDomaines.h"

#include <QResizeEvent>
#include <algorithm>

#include "platform/core/EConvertError.h"

namespace velcor::shell {

TBarreDomaines::TBarreDomaines(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
}

void TBarreDomaines::SetNombreDomaines(int n) {
  // An unchanged count returns early, which keeps the editors and the weeks they hold; a new count
  // destroys them all, and pointers obtained from GetDomaine die with them.
  if (n <= 0 || n == NombreDomaines()) return;
  itemIndexDomaines_ = -1;
  for (controls::TCustomDomaine* d : domaines_) delete d;
  domaines_.clear();
  for (int i = 0; i < n; ++i) {
    auto* d = new controls::TCustomDomaine(this);
    // Copied into the handlers below, since the loop variable is gone by the time they run.
    const int numero = i + 1;
    d->SetCellHint(true);
    d->SetAlignmentLibelle(platform::taLeftJustify);
    d->SetLeftDomaine(leftDomaines_);
    d->SetAfficherTotal(true);
    d->SetFontLibelle(police_);
    d->SetFontValeur(police_);
    d->SetFontNombres(policeNombres_);
    d->SetSur1Chiffre(sur1Chiffre_);
    d->SetFeriesSurCroixSouples(feriesSurCroixSouples_);
    if (i == 0) {
      d->SetInfosMois(true);
      d->SetFontInfosMois(policeMois_);
      d->SetCouleurFondMois(couleurFondMois_);
    }
    if (!premierJour_.empty()) {
      // SetPremierJour stores its text unchecked while there is no editor to test it, so a text
      // that is not a date can first be refused here; the editor then keeps its own default.
      try {
        d->SetPremierJour(premierJour_);
      } catch (const platform::EConvertError&) {
      }
    }
    if (i < static_cast<int>(libelles_.size())) d->SetLibelle(libelles_[i]);
    // The bar's callback is looked up when the event fires, so it can be set or replaced after the
    // editors exist.
    d->SurPreModificationDomaine = [this, numero](QWidget*) {
      if (SurPreModificationDomaine) SurPreModificationDomaine(numero);
    };
    d->SurPostModificationDomaine = [this, numero](QWidget*) {
      if (SurPostModificationDomaine) SurPostModificationDomaine(numero);
    };
    d->SurSaisieValeurHorsInterval = [this, numero](QWidget*) {
      if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(numero);
    };
    d->SurAccederInfoFantome = [this, numero](QWidget*, int semaine) {
      return SurAccederInfoFantome ? SurAccederInfoFantome(numero, semaine) : std::string();
    };
    d->show();
    domaines_.push_back(d);
  }
  Disposer();
}

controls::TCustomDomaine* TBarreDomaines::GetDomaine(int n) const {
  return n >= 1 && n <= NombreDomaines() ? domaines_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TBarreDomaines::SetLibelleDomaines(const std::vector<std::string>& libelles) {
  // The whole list is kept even when longer than the number of editors: with two editors and four
  // titles, the last two are used once the count grows to four.
  libelles_ = libelles;
  for (int i = 0; i < NombreDomaines() && i < static_cast<int>(libelles_.size()); ++i)
    domaines_[static_cast<std::size_t>(i)]->SetLibelle(libelles_[static_cast<std::size_t>(i)]);
}

std::vector<std::string> TBarreDomaines::LibelleDomaines() const {
  std::vector<std::string> libelles;
  for (const controls::TCustomDomaine* d : domaines_) libelles.push_back(d->Libelle());
  return libelles;
}

void TBarreDomaines::SetLeftDomaines(int x) {
  leftDomaines_ = x;
  for (controls::TCustomDomaine* d : domaines_) d->SetLeftDomaine(x);
}

void TBarreDomaines::SetPremierJour(const std::string& texte) {
  // The text is stored only after each editor took it. A refusal returns at once and premierJour_
  // keeps the last good date for future editors.
  for (controls::TCustomDomaine* d : domaines_) {
    try {
      d->SetPremierJour(texte);
    } catch (const platform::EConvertError&) {
      return;
    }
  }
  premierJour_ = texte;
}

void TBarreDomaines::SetFeriesSurCroixSouples(bool b) {
  feriesSurCroixSouples_ = b;
  for (controls::TCustomDomaine* d : domaines_) d->SetFeriesSurCroixSouples(b);
}

void TBarreDomaines::SetSur1Chiffre(bool b) {
  sur1Chiffre_ = b;
  for (controls::TCustomDomaine* d : domaines_) d->SetSur1Chiffre(b);
}

void TBarreDomaines::SetPolice(const platform::Police& p) {
  police_ = p;
  for (controls::TCustomDomaine* d : domaines_) {
    d->SetFontLibelle(p);
    d->SetFontValeur(p);
  }
}

void TBarreDomaines::SetPoliceMois(const platform::Police& p) {
  policeMois_ = p;
  if (!domaines_.empty()) domaines_.front()->SetFontInfosMois(p);
}

void TBarreDomaines::SetPoliceNombres(const platform::Police& p) {
  policeNombres_ = p;
  for (controls::TCustomDomaine* d : domaines_) d->SetFontNombres(p);
}

void TBarreDomaines::SetCouleurFondMois(platform::TColor c) {
  couleurFondMois_ = c;
  if (!domaines_.empty()) domaines_.front()->SetCouleurFondMois(c);
}

void TBarreDomaines::SetNombreCalendriers(int n) {
  nombreCalendriers_ = n < 0 ? 0 : n;
  // No calendar means no choice. A choice past the new end falls back to the first calendar, so
  // index 4 with 3 calendars becomes 0, while -1 stays -1.
  if (nombreCalendriers_ == 0) itemIndexCalendriers_ = -1;
  else if (itemIndexCalendriers_ >= nombreCalendriers_) itemIndexCalendriers_ = 0;
}

void TBarreDomaines::SetItemIndexCalendriers(int n) {
  itemIndexCalendriers_ = n >= 0 && n < nombreCalendriers_ ? n : -1;
}

void TBarreDomaines::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TBarreDomaines::Disposer() {
  if (domaines_.empty()) return;
  // The first editor carries the month strip above its weeks; the others share what is left.
  const int premier = domaines_.front()->HauteurInfosMois();
  const int n = NombreDomaines();
  const int hauteur = std::max(0, height() - premier);
  int y = 0;
  for (int i = 0; i < n; ++i) {
    // The pixels left by the division go one each to the first editors, so the bar is filled
    // exactly. With height 103, a strip of 20 and 3 editors, 83 is shared as 28, 28 and 27, and
    // the first editor becomes 48 high.
    const int h = hauteur / n + (i == 0 ? premier : 0) + (i < hauteur % n ? 1 : 0);
    domaines_[static_cast<std::size_t>(i)]->setGeometry(0, y, width(), h);
    y += h;
  }
}

}  // namespace velcor::shell
