#pragma once
// The week-set panel `TObjetDomaine`: a stack of week-set editors (editor 1 at the bottom, carrying
// the month strip) sharing their calendar settings, with commands beside or above them: six preset
// buttons with their "+" and "-" companions, a calendar choice, a copy and an information button,
// and Validate and Cancel. In `OdNormal` the first change starts an editing state that disables
// every other window of the program until Validate or Cancel (their captions blink meanwhile);
// Cancel puts back the value the edited editor had when the state started. In `OdDefinition` the
// presets become frequencies: every week, none, one in two, one in three, one in four.
//
// What a preset press does to a value is decided by `EffetBoutonDomaine`, a plain function over
// week sets that tests drive directly; the panel only applies its answer.

#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzPanel.h"
#include "controls/VCLEdDom.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace velcor::controls {

enum TypeOrientationBoutons : std::uint8_t { ObHaut, ObDroite };
enum TypeOptionDomaine : std::uint8_t { OdNormal, OdEdition, OdDefinition, OdSansBouton };
enum TypeBoutonDomaine : std::uint8_t { BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4 };
inline constexpr int kNombreBoutonsDomaine = 6;

class TObjetDomaine;
using TypeNotifyDomaineEvent = std::function<void(TObjetDomaine* sender, int numero)>;
using TypeBooleanNotifyEvent = std::function<bool(TObjetDomaine* sender)>;
using TypeBoutonClickEvent = std::function<void(TObjetDomaine* sender, TypeBoutonDomaine bouton)>;
using TypeObjetDomaineEvent = std::function<void(TObjetDomaine* sender)>;
using TypeDessinCalendrierEvent = std::function<void(TObjetDomaine* sender, QPainter& p, int index, const QRect& r)>;
using TypeInfoSemaineEvent = std::function<std::string(TObjetDomaine* sender, int editeur, int semaine)>;

// Week set `e` thinned: from its first week, one week in every `periode` weeks is kept, up to its
// last week; weeks not in `e` are never added. A period below 2 keeps `e` whole.
D AppliquerFrequence(const D& e, int periode);

// The preset set of each button when the panel is made: every week, none, then the four quarters
// of the year.
D PresetParDefaut(int bouton);

// What pressing a preset button does (tag 0..5 the preset itself, 6..11 its "+", 12..17 its "-"):
// `valeur` is the active editor's editable value, `editables` its editable weeks, `hachurees` its
// hatched weeks. `Agir` false leaves the editor as it is.
struct EffetBouton {
  bool Agir = false;
  D Valeur;
  D Hachurees;
  bool Remplace = false;  // the preset itself replaced the editable value
};
EffetBouton EffetBoutonDomaine(TypeOptionDomaine option, int tag, const D& preset, const D& valeur,
                               const D& editables, const D& hachurees);

class TObjetDomaine : public TOrzCustomPanel {
 public:
  explicit TObjetDomaine(QWidget* parent = nullptr);
  ~TObjetDomaine() override;

  // ---- Editors ----------------------------------------------------------------------------------
  int NombreDomaines() const { return static_cast<int>(editeurs_.size()); }
  // Recreates that many editors (ignored when unchanged or not positive); no editor is selected.
  void SetNombreDomaines(int n);
  // The n-th editor, 1-based; nullptr outside the range.
  TCustomDomaine* GetDomaine(int n) const;
  // The selected editor's number, -1 for none.
  int ItemIndexDomaines() const { return itemIndexDomaines_; }
  // Refused (silently) for a disabled editor or one without editable week, unless its number can be typed.
  void SetItemIndexDomaines(int n);
  TCustomDomaine* EditeurActif() const { return actif_; }
  std::vector<std::string> LibelleDomaines() const { return libelles_; }
  void SetLibelleDomaines(const std::vector<std::string>& libelles);

  // ---- Presets ----------------------------------------------------------------------------------
  const D& BoutonDomaine(int i) const { return presets_[static_cast<std::size_t>(i)]; }
  void SetBoutonDomaine(int i, const D& s);
  const std::string& LibelleBouton(int i) const { return libellesBoutons_[static_cast<std::size_t>(i)]; }
  // An empty text takes the button's default caption.
  void SetLibelleBouton(int i, const std::string& texte);
  void SetHintBoutons(const std::vector<std::string>& hints);
  // Presses preset button i (0..5), its "+" (6..11) or its "-" (12..17).
  void CliquerBouton(int tag);
  QToolButton* BoutonPreset(int i) const { return boutons_[static_cast<std::size_t>(i)]; }
  QPushButton* BoutonPlus(int i) const { return plus_[static_cast<std::size_t>(i)]; }
  QPushButton* BoutonMoins(int i) const { return moins_[static_cast<std::size_t>(i)]; }
  // The last change came from a preset button itself (not from "+", "-" nor the mouse).
  bool ValeurRemplaceeParBouton() const { return remplaceParBouton_; }

  // ---- Calendars --------------------------------------------------------------------------------
  int NombreCalendriers() const { return nombreCalendriers_; }
  void SetNombreCalendriers(int n);
  int ItemIndexCalendriers() const { return itemIndexCalendriers_; }
  void SetItemIndexCalendriers(int n);
  QComboBox* ListeCalendriers() const { return combo_; }

  // ---- Copy, information, editing state -----------------------------------------------------------
  void Copier();
  bool EnEdition() const { return enEdition_; }
  void Valider();
  void Annuler();
  // The caption colour of Validate and Cancel (black outside the editing state).
  TColor CouleurValidation() const { return couleurValidation_; }
  QTimer* MinuterieClignotement() { return &clignotement_; }
  // One blink: the captions swap between green and yellow (what the timer runs every 300 ms).
  void Clignoter();
  QPushButton* BoutonValider() const { return valider_; }
  QPushButton* BoutonAnnuler() const { return annuler_; }
  QToolButton* BoutonCopie() const { return copie_; }
  QToolButton* BoutonInfo() const { return info_; }
  QToolButton* BoutonCalendrier2() const { return calendrier2_; }
  QWidget* ZoneDomaines() const { return zoneDomaines_; }
  QWidget* ZoneCommandes() const { return zoneCommandes_; }

  // ---- Properties -------------------------------------------------------------------------------
  TypeOptionDomaine OptionDomaine() const { return option_; }
  void SetOptionDomaine(TypeOptionDomaine v);
  TypeOrientationBoutons OrientationBoutons() const { return orientation_; }
  void SetOrientationBoutons(TypeOrientationBoutons o);
  bool AvecCopie() const { return avecCopie_; }
  void SetAvecCopie(bool b);
  void SetCopieEnabled(bool b);
  bool CopieEnabled() const { return copieEnabled_; }
  void SetInfoDomaineEnabled(bool b);
  void SetBoutonCalendrier2Enabled(bool b);
  void SetListeCalendrierEnabled(bool b);
  int WidthCommandes() const { return widthCommandes_; }
  void SetWidthCommandes(int w);
  int LeftDomaines() const { return leftDomaines_; }
  void SetLeftDomaines(int x);
  bool AfficherTotal() const { return afficherTotal_; }
  void SetAfficherTotal(bool b);
  bool Sur1Chiffre() const { return sur1Chiffre_; }
  void SetSur1Chiffre(bool b);
  bool FeriesSurCroixSouples() const { return feriesSurCroixSouples_; }
  void SetFeriesSurCroixSouples(bool b);
  bool SemainesCalendaires() const { return semainesCalendaires_; }
  void SetSemainesCalendaires(bool b);
  bool CellHint() const { return cellHint_; }
  void SetCellHint(bool b);
  bool AvecCouleursParametrables() const { return couleursParametrables_; }
  void SetAvecCouleursParametrables(bool b);
  bool InfosMois() const { return infosMois_; }
  void SetInfosMois(bool b);
  int NombreSemaines() const { return nombreSemaines_; }
  void SetNombreSemaines(int n);
  // Short dates; a text that is not a date raises EConvertError and changes nothing.
  std::string PremierJour() const;
  void SetPremierJour(const std::string& texte);
  std::string DernierJour() const;
  void SetDernierJour(const std::string& texte);
  TColor CouleurFondMois() const { return couleurFondMois_; }
  void SetCouleurFondMois(TColor c);
  const platform::Police& Font() const { return font_; }
  void SetFont(const platform::Police& p);
  const platform::Police& FontInfosMois() const { return fontMois_; }
  void SetFontInfosMois(const platform::Police& p);
  const platform::Police& FontNombres() const { return fontNombres_; }
  void SetFontNombres(const platform::Police& p);
  void SetFontLibelleBouton(const platform::Police& p);

  // ---- Events -----------------------------------------------------------------------------------
  TypeBoutonClickEvent SurClickBoutonDomaine;
  TypeObjetDomaineEvent SurClickEditer, SurClickInfoDomaine, SurClickBoutonCalendrier2, SurDblClickCalendrier,
      SurClickCalendrier, SurModificationLibelle, SurPreValidationDomaine, SurPostValidationDomaine,
      SurPreAnnulationDomaine, SurPostAnnulationDomaine;
  TypeBooleanNotifyEvent SurClickValider, SurClickAnnuler;
  TypeDessinCalendrierEvent SurDrawItemCalendrier;
  TypeNotifyDomaineEvent SurChangeCalendrier, SurPreModificationDomaine, SurPostModificationDomaine,
      SurSaisieValeurHorsInterval;
  TypeInfoSemaineEvent SurAccederInfoFantome;
  std::function<TColor(TObjetDomaine* sender, int editeur, int cellule)> SurCouleurCelluleInerte,
      SurCouleurCelluleActive;

  // Lays the panel out again (done on every resize).
  void Disposer();
  // With the commands above the editors, the width their row needs to show every caption whole.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerParties();
  void Empiler();
  void DisposerCommandes();
  void DisposerCalendrier();
  void DisposerBoutons();
  void ActualiserBoutons();
  void AppliquerOptionBoutons();
  void DemarrerEdition();
  void TerminerEdition();
  void PreModification(int numero);
  void PostModification(int numero);
  int NumeroEditeur(const TCustomDomaine* d) const;
  // The row of commands above the editors, each part as wide as its caption needs (the calendar
  // label and list, each preset button, Cancel and Validate); zero for parts not shown.
  struct BesoinsLigne {
    int Calendrier = 0, Libelle = 0, Validation = 0;
    std::array<int, kNombreBoutonsDomaine> Boutons{};
    int Total() const;
  };
  BesoinsLigne Besoins() const;
  bool LigneDeCommandes() const;
  int HauteurMois() const;
  void ChangementCalendrier();

  std::vector<TCustomDomaine*> editeurs_;
  TCustomDomaine* actif_ = nullptr;
  QWidget* zoneDomaines_;
  QWidget* zoneCommandes_;
  QWidget* colonne_;
  QWidget* zoneCalendrier_;
  QLabel* labelCalendrier_;
  QComboBox* combo_;
  QToolButton* calendrier2_;
  QToolButton* info_;
  QToolButton* copie_;
  QWidget* zoneBoutons_;
  QWidget* zoneValidation_;
  QPushButton* valider_;
  QPushButton* annuler_;
  std::array<QToolButton*, kNombreBoutonsDomaine> boutons_{};
  std::array<QPushButton*, kNombreBoutonsDomaine> plus_{};
  std::array<QPushButton*, kNombreBoutonsDomaine> moins_{};
  std::array<D, kNombreBoutonsDomaine> presets_{};
  std::array<std::string, kNombreBoutonsDomaine> libellesBoutons_;
  std::vector<std::string> hints_, libelles_;
  TypeOptionDomaine option_ = OdNormal;
  TypeOrientationBoutons orientation_ = ObHaut;
  int nombreCalendriers_ = 0, itemIndexCalendriers_ = -1, itemIndexDomaines_ = -1;
  int widthCommandes_ = -1, leftDomaines_ = -1, nombreSemaines_ = 52;
  bool avecCopie_ = false, copieEnabled_ = true, afficherTotal_ = false, sur1Chiffre_ = false;
  bool feriesSurCroixSouples_ = true, semainesCalendaires_ = false, cellHint_ = false;
  bool couleursParametrables_ = false, infosMois_ = true;
  TColor couleurFondMois_ = platform::clBtnFace;
  platform::Police font_, fontMois_, fontNombres_, fontBoutons_;
  std::string premierJour_, dernierJour_;
  // The editing state: the editor whose value was copied (the active one, or editor 1 for a copy
  // made without an active editor), that copy, the windows disabled.
  bool enEdition_ = false;
  TCustomDomaine* editeurCopie_ = nullptr;
  D copieValeur_;
  std::vector<QWidget*> desactivees_;
  QTimer clignotement_;
  TColor couleurValidation_ = platform::clBlack;
  bool remplaceParBouton_ = false;
  bool miseEnPlace_ = false;
  // The row laid out by its captions' needs, where the proportional layout would cut one; the
  // preset buttons' widths in the row (equal in the proportional row) and the calendar label's
  // width in the row by needs.
  bool parBesoins_ = false;
  std::array<int, kNombreBoutonsDomaine> largeursBoutons_{};
  int largeurLibelle_ = 0;
};

}  // namespace velcor::controls
