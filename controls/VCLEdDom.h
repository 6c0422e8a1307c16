#pragma once
// The week-set editor `TCustomDomaine`: one row of week cells for the weeks of the school year, the
// months under them, a title with a colour box, an optional value box and, in the period modes, the
// period markers above the cells. Its value is the edited week set (`Domaine`); it also shows the
// week sets a screen gives it (editable, hatched, background, numbered, crossed, holidays, padlocked,
// highlighted, signalled weeks) and the period starts. The rules live in `TEtatDomaine` and its
// functions (controls/EtatDomaine.h); the classes here paint the strips and turn mouse gestures into
// those rules, firing a request before a change and a notification after it.

#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/EtatDomaine.h"
#include "controls/OrzPanel.h"
#include "controls/graphpan.h"
#include "platform/ui/ListeImages.h"

namespace velcor::controls {

class TCustomDomaine;

using TCelluleMouseMoveEvent = std::function<void(QWidget* sender, int cellule)>;
using TColorCellEvent = std::function<TColor(QWidget* sender, int cellule)>;
using TChaineCelluleEvent = std::function<std::string(QWidget* sender, int cellule)>;
using TPeriodeDomaineEvent = std::function<void(QWidget* sender, int semaine)>;
using TSuppressionPeriodeDomaineEvent = std::function<void(QWidget* sender, int semaine, bool agrandirPrecedent)>;
using TModificationPeriodeDomaineEvent = std::function<void(QWidget* sender, int avant, int apres)>;
using TRequetePeriodeDomaineEvent = std::function<bool(QWidget* sender, int semaine)>;
using TColorPeriodeDomaineEvent = std::function<TColor(QWidget* sender, int semaine)>;
using TNomPeriodeDomaineEvent = std::function<std::string(QWidget* sender, int semaine)>;
using TNotifyEvent = std::function<void(QWidget* sender)>;

// The week strip: one cell per week, (width − 1) div NombreSemaines pixels wide.
class TCustomPanelDomaine : public TOrzPanel {
 public:
  TCustomPanelDomaine(TCustomDomaine* editeur, QWidget* parent);
  int LargeurCellule() const { return largeurCellule_; }
  // The cell under x, 1..NombreSemaines.
  int CelluleEn(int x) const;
  TRect RectCellule(int n) const;
  bool PointDansCellules(int x, int y) const;
  void EtendreSelection(int w, bool shift, bool ctrl);
  void AfficherFantome();
  void MasquerFantome();
  int CelluleSurvolee() const { return survolee_; }
  bool SaisieEnCours() const { return selection_.EnCours(); }
  bool ImageCadenas() const { return cadenas_ != nullptr; }
  void CalculerLargeurCellule();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void PeindreCellule(platform::Canevas& canevas, int n, TColor& periode);
  void PeindreMarque(platform::Canevas& canevas, int n, TRect r, TColor brosse);
  int Confiner(int x) const;
  void Survoler(int cellule);
  TCustomDomaine* editeur_;
  TSelectionSemaines selection_;
  int largeurCellule_ = 1;
  int survolee_ = -1;
  int confinementGauche_ = 0, confinementDroite_ = 0;
  std::unique_ptr<platform::ListeImages> cadenas_;
};

// The month strip: the months of the school year on the calendar's scale; selects months in meMois.
class TMoisDomaine : public TOrzPanel {
 public:
  TMoisDomaine(TCustomDomaine* editeur, QWidget* parent);
  int MoisEn(int x) const;
  TRect RectMois(int m) const;
  void EtendreSelection(int w);
  EchelleMois Echelle() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TCustomDomaine* editeur_;
  TypeEnsembleMois copieMois_ = 0;
  D copieDomaine_;
  int ancre_ = 0, courant_ = 0;
  bool enCours_ = false;
  int confinementGauche_ = 0, confinementDroite_ = 0;
};

// A period marker: a downward triangle on the period strip at the period's start week.
class TPeriodeDomaine : public TGraphicPanel {
 public:
  TPeriodeDomaine(TCustomDomaine* editeur, int semaine, QWidget* parent);
  int Semaine() const { return semaine_; }
  // Ignored outside 1..NombreSemaines.
  void SetSemaine(int s);
  void Placer();
  int Numero() const;  // from 1, in week order

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TCustomDomaine* editeur_;
  int semaine_;
  int decalage_ = 0, semaineAvant_ = 0;
  int minCentre_ = 0, maxCentre_ = 0;
  bool glisse_ = false;
};

class TCustomDomaine : public TOrzCustomPanel {
 public:
  explicit TCustomDomaine(QWidget* parent = nullptr);
  ~TCustomDomaine() override;

  // ---- Week sets ------------------------------------------------------------------------------
  const D& Domaine() const { return etat_.Domaine; }
  void SetDomaine(const D& d);
  const D& DomaineActif() const { return etat_.DomaineActif; }
  void SetDomaineActif(const D& d);
  void SetSemainesHachurees(const D& d);
  void SetDomaineDeFond(const D& d);
  void SetSemainesNumerotees(const D& d);
  void SetSemainesCroix(const D& d);
  void SetSemainesCroixSouples(const D& d);
  void SetSemainesFeriees(const D& d);
  void SetSemainesVerrouillees(const D& d);
  void SetDebutsPeriodes(const D& d);
  const D& DebutsPeriodes() const { return etat_.DebutsPeriodes; }
  void SetSemainesSurlignees(const D& d);
  void SetSemainesSignalees(const D& d);
  D GetDomaineEditable() const { return etat_.Domaine & etat_.DomaineActif; }
  void SetDomaineEditable(const D& s);
  TypeEnsembleMois Mois() const { return etat_.Mois; }
  void SetMois(TypeEnsembleMois m);

  // ---- Properties -----------------------------------------------------------------------------
  TypeModeEditionCustomDomaine ModeEdition() const { return etat_.ModeEdition; }
  void SetModeEdition(TypeModeEditionCustomDomaine m);
  TypeOptionCustomDomaine Options() const { return etat_.Options; }
  void SetOptions(TypeOptionCustomDomaine o);
  int NombreSemaines() const { return etat_.NombreSemaines; }
  void SetNombreSemaines(int n);
  std::int32_t Valeur() const { return etat_.Valeur; }
  void SetValeur(std::int32_t v);
  std::int32_t ValeurMinimale() const { return etat_.ValeurMinimale; }
  void SetValeurMinimale(std::int32_t v);
  std::int32_t ValeurMaximale() const { return etat_.ValeurMaximale; }
  void SetValeurMaximale(std::int32_t v);
  void SetValeurModifiable(bool b);
  bool ValeurModifiable() const { return valeurModifiable_; }
  const std::string& Libelle() const { return libelle_; }
  void SetLibelle(const std::string& l);
  const std::string& TexteDomaine() const { return etat_.TexteDomaine; }
  void SetTexteDomaine(const std::string& t);
  bool EditionDomaine() const { return editionDomaine_; }
  void SetEditionDomaine(bool b);
  bool EditionValeur() const { return editionValeur_; }
  void SetEditionValeur(bool b);
  bool AfficherTotal() const { return afficherTotal_; }
  void SetAfficherTotal(bool b);
  bool LibelleEditable() const { return libelleEditable_; }
  void SetLibelleEditable(bool b);
  bool Sur1Chiffre() const { return etat_.Sur1Chiffre; }
  void SetSur1Chiffre(bool b);
  bool CellHint() const { return cellHint_; }
  void SetCellHint(bool b) { cellHint_ = b; }
  bool InfosMois() const { return infosMois_; }
  void SetInfosMois(bool b);
  bool InfosSemaines() const { return infosSemaines_; }
  void SetInfosSemaines(bool b);
  bool InfosPeriodes() const { return infosPeriodes_; }
  void SetInfosPeriodes(bool b);
  bool SemainesCalendaires() const { return etat_.SemainesCalendaires; }
  void SetSemainesCalendaires(bool b);
  bool SeparateursMois() const { return separateursMois_; }
  void SetSeparateursMois(bool b);
  bool WithDrag() const { return etat_.WithDrag; }
  void SetWithDrag(bool b) { etat_.WithDrag = b; }
  bool GriserSiInerte() const { return etat_.GriserSiInerte; }
  void SetGriserSiInerte(bool b);
  bool FeriesSurCroixSouples() const { return etat_.FeriesSurCroixSouples; }
  void SetFeriesSurCroixSouples(bool b);
  bool AvecCouleursParametrables() const { return etat_.AvecCouleursParametrables; }
  void SetAvecCouleursParametrables(bool b);
  bool AvecSuppressionPeriodeSurDblClick() const { return suppressionSurDblClick_; }
  void SetAvecSuppressionPeriodeSurDblClick(bool b) { suppressionSurDblClick_ = b; }
  int LeftDomaine() const { return leftDomaine_; }
  void SetLeftDomaine(int x);
  bool Selectionne() const { return selectionne_; }
  void SetSelectionne(bool b);
  bool CadreCouleur() const { return cadreCouleur_; }
  void SetCadreCouleur(bool b);
  const std::string& CaptionDomaine() const { return captionDomaine_; }
  void SetCaptionDomaine(const std::string& c) { captionDomaine_ = c; }
  platform::TAlignment AlignmentLibelle() const { return alignementLibelle_; }
  void SetAlignmentLibelle(platform::TAlignment a);
  TColor CouleurFondMois() const { return etat_.CouleurFondMois; }
  void SetCouleurFondMois(TColor c);
  TColor CouleurMoisSelection() const { return etat_.CouleurMoisSelection; }
  void SetCouleurMoisSelection(TColor c);
  TColor CouleurFond() const { return etat_.CouleurFond; }
  void SetCouleurFond(TColor c);
  TColor CouleurInerte() const { return etat_.CouleurInerte; }
  void SetCouleurInerte(TColor c);
  TColor CouleurSelection() const { return etat_.CouleurSelection; }
  void SetCouleurSelection(TColor c);
  TColor CouleurNonSelection() const { return etat_.CouleurNonSelection; }
  void SetCouleurNonSelection(TColor c);
  // The control's colour: copied into the selection and non-selection colours not set explicitly.
  void SetCouleur(TColor c);
  const platform::Police& FontLibelle() const { return fontLibelle_; }
  void SetFontLibelle(const platform::Police& p);
  const platform::Police& FontValeur() const { return fontValeur_; }
  void SetFontValeur(const platform::Police& p);
  const platform::Police& FontInfosMois() const { return fontInfosMois_; }
  void SetFontInfosMois(const platform::Police& p);
  const platform::Police& FontInfosPeriodes() const { return fontInfosPeriodes_; }
  void SetFontInfosPeriodes(const platform::Police& p);
  const platform::Police& FontNombres() const { return fontNombres_; }
  void SetFontNombres(const platform::Police& p);
  // First and last day as short dates; an empty text takes today (first day) or the end of the
  // weeks (last day). A text that is not a date raises EConvertError and changes nothing.
  std::string PremierJour() const;
  void SetPremierJour(const std::string& texte);
  std::string DernierJour() const;
  void SetDernierJour(const std::string& texte);
  TDateTime DatePremierJour() const { return etat_.PremierJour; }
  TDateTime DateDernierJour() const { return etat_.DernierJour; }

  // ---- Parts and services ---------------------------------------------------------------------
  int HauteurInfosMois() const;
  bool SaisieEnCours() const;
  TPeriodeDomaine* GetPeriode(int n) const;
  TGraphicPanel* GetEtiquettePeriode(int n) const;
  int NombrePeriodes() const { return static_cast<int>(periodes_.size()); }
  TPeriodeDomaine* PeriodeDeSemaine(int w) const;
  int PeriodeSousPoint(int x) const;
  // The colour of a week's period: the owner's, else the period's own (mePeriode), red for a holiday
  // (meFrequence). `periode` is the colour carried from cell to cell (green before the first); a
  // holiday's red stays on the holiday and is not carried to the weeks after it.
  TColor CouleurPeriodeCellule(int semaine, TColor& periode) const;
  void Invalider();
  void DisposerBandes();

  TGraphicPanel* PanelLibelle() const { return panelLibelle_; }
  TGraphicPanel* PanelValeur() const { return panelValeur_; }
  TMoisDomaine* BandeMois() const { return bandeMois_; }
  TCustomPanelDomaine* BandeSemaines() const { return bandeSemaines_; }
  TGraphicPanel* BandePeriodes() const { return bandePeriodes_; }
  TGraphicPanel* BandeNumeros() const { return bandeNumeros_; }
  TRect RectangleLibelleEditable() const { return rectLibelleEditable_; }
  const TEtatDomaine& Etat() const { return etat_; }
  TEtatDomaine& EtatModifiable() { return etat_; }

  void DeclencherPreModification();
  void DeclencherPostModification();
  void DeclencherModificationLibelle();
  void DeclencherHorsInterval();
  // The press on an editable week, the title or the value box first runs the control's click.
  void Cliquer();

  // ---- Period operations (markers, strips) -----------------------------------------------------
  int NumeroGlisse() const { return numeroGlisse_; }
  void SetNumeroGlisse(int n) { numeroGlisse_ = n; }
  // A dropped marker: deletes, moves or selects its period as the drop decides.
  void DeposerPeriode(TPeriodeDomaine* marqueur, int semaineAvant);
  // Deletes the period starting at `semaine` after the request; false when refused.
  bool SupprimerPeriode(int semaine, bool agrandirPrecedent);
  // Creates a period starting at `semaine` after the request; false when refused or already a start.
  bool CreerPeriode(int semaine);

  // ---- Events ---------------------------------------------------------------------------------
  TChaineCelluleEvent SurAccederInfoFantome, SurAccederValeurCellule;
  TNotifyEvent SurModificationLibelle, SurPreModificationDomaine, SurPostModificationDomaine,
      SurSaisieValeurHorsInterval, OnClick;
  TCelluleMouseMoveEvent SurCelluleMouseMove, OnDblClick;
  TColorCellEvent SurCouleurCelluleInerte, SurCouleurCelluleActive;
  TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
  TNomPeriodeDomaineEvent SurAccederNomPeriode, SurAccederAbreviationPeriode;
  TPeriodeDomaineEvent SurCreationPeriode, SurSelectionPeriode;
  TModificationPeriodeDomaineEvent SurModificationPeriode;
  TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;
  TRequetePeriodeDomaineEvent SurRequeteCreationPeriode, SurRequeteModificationPeriode, SurRequeteSuppressionPeriode;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void PeindreLibelle(TGraphicPanel* panel, platform::Canevas& canevas);
  void PeindreValeur(TGraphicPanel* panel, platform::Canevas& canevas);
  void PeindreNumeros(TGraphicPanel* panel, platform::Canevas& canevas);
  void PeindreEtiquette(TGraphicPanel* etiquette, platform::Canevas& canevas, int semaine);
  void SaisirValeur();
  void SaisirLibelle();
  void ReconstruirePeriodes();
  void RepeindreSemaines();
  void ChangerEnsemble(D& champ, const D& valeur, bool semaines, bool titre, bool mois);
  TEtatDomaine etat_;
  TGraphicPanel* panelLibelle_;
  TGraphicPanel* panelValeur_;
  TMoisDomaine* bandeMois_;
  TCustomPanelDomaine* bandeSemaines_;
  TGraphicPanel* bandePeriodes_;
  TGraphicPanel* bandeNumeros_;
  std::vector<TPeriodeDomaine*> periodes_;
  std::vector<TGraphicPanel*> etiquettes_;
  int numeroGlisse_ = 0;
  std::string libelle_, captionDomaine_;
  platform::TAlignment alignementLibelle_ = platform::taCenter;
  bool editionDomaine_ = true, editionValeur_ = false, afficherTotal_ = false, libelleEditable_ = false;
  bool selectionne_ = false, cellHint_ = false, infosMois_ = false, infosSemaines_ = true, infosPeriodes_ = true;
  bool separateursMois_ = false, suppressionSurDblClick_ = false, valeurModifiable_ = true;
  bool selectionExplicite_ = false, nonSelectionExplicite_ = false, cadreCouleur_ = true;
  int leftDomaine_ = -1;
  TRect rectLibelleEditable_;
  platform::Police fontLibelle_, fontValeur_, fontInfosMois_, fontInfosPeriodes_, fontNombres_;
  bool enDisposition_ = false;
};

}  // namespace velcor::controls
