#pragma once
// In-place entry: a field laid over a rectangle of a control (or a cell of an owner-drawn list) takes
// the keyboard, and the calling routine runs a nested loop until the field records how the entry
// ended; it answers true only when the value was validated, and then writes it back. One field of
// each kind (simple, numeric, picture, date) at most exists at a time. Escape cancels; the key
// function decides which keys validate (and with which closing key); losing the focus validates,
// except a picture entry, which it cancels; a Required field never validates an empty text.
// `TerminerSaisieSurPlace` ends an open entry from outside.

#include <QDateEdit>
#include <QKeyEvent>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Calendrier.h"
#include "foundation/Crochet.h"
#include "platform/ui/ChampsSaisie.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/Touches.h"

namespace velcor::controls {

// The key that closed an entry.
enum TypeToucheDeValidation : std::uint8_t {
  tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
  tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

// True when the key ends the entry as validated; it then sets the closing key. AuDebut: no selection
// and the caret at the start; AuFin: no selection and the caret after the last character.
using TFonctionValidationTouche = std::function<bool(std::uint16_t touche, platform::TShiftState shift, bool auDebut,
                                                     bool auFin, TypeToucheDeValidation& toucheFinale)>;
bool ValiderSurEntree(std::uint16_t touche, platform::TShiftState, bool, bool, TypeToucheDeValidation& finale);
bool ValiderSurEntreeOuTab(std::uint16_t touche, platform::TShiftState, bool, bool, TypeToucheDeValidation& finale);

// End state of the entries, a set of flags.
inline constexpr std::uint8_t fsValidee = 1;
inline constexpr std::uint8_t fsAnnulee = 2;
inline constexpr std::uint8_t fsException = 4;
inline constexpr std::uint8_t fsPerteFocus = 16;
std::uint8_t& EtatFinSaisie();
inline bool SaisieValidee(std::uint8_t etat) { return (etat & fsValidee) && !(etat & fsAnnulee); }

// What every field kind shares: the Required flag, the key function, the closing key, and the
// reactions to Escape, Enter, Tab and the loss of the focus.
class ComportementSaisie {
 public:
  virtual ~ComportementSaisie() = default;
  bool Requis = false;
  TFonctionValidationTouche FonctionTouche = ValiderSurEntree;
  TypeToucheDeValidation ToucheFinale = tvAucune;

  // Not `valider`: cancelled; else validated by focus loss, unless Required and empty (cancelled).
  void Terminer(bool valider);
  // Tab, before dialog navigation: true when the key function takes it; the key then goes to
  // `TraiterTouche` (the key-down step) instead of moving the focus.
  bool TabulationRetenue(std::uint16_t touche, platform::TShiftState shift, bool auDebut, bool auFin);
  virtual void TraiterTouche(QKeyEvent* e) = 0;

 protected:
  virtual bool EstVide() const = 0;
  // The picture field: a loss of focus cancels.
  virtual bool AnnuleSurPerteFocus() const { return false; }
  // Key down: true when the key was consumed (Escape, or a key that validated).
  bool ToucheEnfoncee(std::uint16_t touche, platform::TShiftState shift, bool auDebut, bool auFin);
  // Key press of Enter (validates unless Required and empty).
  void Entree();
  // The keys every field handles before its own: a key `ToucheEnfoncee` consumes, then Enter.
  // True (the event accepted) when the key was taken.
  bool ToucheDeFin(QKeyEvent* e, bool auDebut, bool auFin);
  void PerteFocus();
};

class TChampsSaisieSimple : public platform::ChampSimplePack, public ComportementSaisie {
 public:
  explicit TChampsSaisieSimple(QWidget* parent, bool bordure = false);

 protected:
  bool EstVide() const override { return Texte().empty(); }
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void TraiterTouche(QKeyEvent* e) override;
};

class TChampsSaisieNumerique : public platform::ChampNumeriquePack, public ComportementSaisie {
 public:
  explicit TChampsSaisieNumerique(QWidget* parent, bool avecSpinner);
  ~TChampsSaisieNumerique() override;
  platform::SpinnerPack* Spinner = nullptr;

 protected:
  bool EstVide() const override { return Texte().empty(); }
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void TraiterTouche(QKeyEvent* e) override;
};

class TChampsSaisieImage : public platform::ChampImagePack, public ComportementSaisie {
 public:
  explicit TChampsSaisieImage(QWidget* parent);

 protected:
  bool EstVide() const override;
  bool AnnuleSurPerteFocus() const override { return true; }
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void TraiterTouche(QKeyEvent* e) override;
};

class TChampsSaisieDate : public QDateEdit, public ComportementSaisie {
 public:
  explicit TChampsSaisieDate(QWidget* parent, bool avecCalendrier);
  TDateTime Date() const;
  void FixerDate(TDateTime date);
  void FixerBornes(TDateTime min, TDateTime max);  // applied only when above 0
  bool Efface = false;  // the date was cleared with Delete

 protected:
  bool EstVide() const override { return Efface; }
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void TraiterTouche(QKeyEvent* e) override;
};

// The fields of the entries in progress, none when no entry of that kind runs.
TChampsSaisieSimple* ChampSimpleCourant();
TChampsSaisieNumerique* ChampNumeriqueCourant();
TChampsSaisieImage* ChampImageCourant();
TChampsSaisieDate* ChampDateCourant();

bool SaisieSurPlaceTexte(QWidget* owner, platform::TSimpleDataType type, const platform::TRect& rect, int maxLength,
                         bool autoSelect, bool requis, bool avecBordure, const TFonctionValidationTouche& fonction,
                         TypeToucheDeValidation& toucheFinale, std::string& texte);
bool SaisieSurPlaceNombre(QWidget* owner, platform::TNumericDataType type, const platform::TRect& rect,
                          bool autoriserNegatif, std::string& texte, TypeToucheDeValidation& toucheFinale,
                          const TFonctionValidationTouche& fonction, bool requis, bool autoSelect, bool avecSpinner,
                          const std::string& pictureMask);
bool SaisieSurPlaceImage(QWidget* owner, platform::TPictureDataType type, const platform::TRect& rect,
                         std::string& texte, TypeToucheDeValidation& toucheFinale,
                         const TFonctionValidationTouche& fonction, bool requis, bool autoSelect,
                         const std::string& pictureMask);
bool SaisieSurPlaceDate(QWidget* owner, const platform::TRect& rect, bool requis, TDateTime minDate, TDateTime maxDate,
                        bool avecCalendrier, const TFonctionValidationTouche& fonction,
                        TypeToucheDeValidation& toucheFinale, TDateTime& date);

// The in-place date entry over a child field of `owner` (a read-only edit showing the date), with the
// calendar, between the two dates; true when a date was validated into `date`.
bool SaisieSurPlaceDateSurChamp(QWidget* owner, const QWidget* champ, TDateTime minDate, TDateTime maxDate,
                                TDateTime& date);
// The calendar the windows of a school-year date offer: 1 January of the first date's year to
// 31 December of the year of the first date + 363 days.
TDateTime DebutCalendrierAnneeScolaire(TDateTime premiereDate);
TDateTime FinCalendrierAnneeScolaire(TDateTime premiereDate);

// A simple field over a rectangle with a given font and row height: what the list cell entries
// (plain and password) are made of.
bool SaisieSurPlaceZone(QWidget* owner, platform::TSimpleDataType type, const platform::TRect& rect, const QFont& police,
                        int hauteur, int maxLength, bool autoSelect, bool requis, bool motDePasse,
                        const TFonctionValidationTouche& fonction, TypeToucheDeValidation& toucheFinale,
                        std::string& texte);

// Ends the entry in progress: validated by focus loss, or cancelled; false when none is open.
bool TerminerSaisieSurPlace(bool annuler);
// A current simple, numeric, picture or date field is visible, or the in-place duration field.
bool EstSaisieSurPlaceEnCours();
// The test `TerminerSaisieSurPlace` goes through (`EstSaisieSurPlaceEnCours` by default).
inline TCrochet<bool()> TestSaisieEnCours{"TestSaisieEnCours", "controls/SaisieSurPlace", Repli(&EstSaisieSurPlaceEnCours)};

}  // namespace velcor::controls
