#pragma once
// The web publication settings dialog (760 x 608): a tree of nine items on the left chooses the
// page on the right, which shows the entries of the publication settings table for its section:
// the home page (item 0), the teachers', students' and guests' spaces (1 to 3), the general planning
// settings (4) and the planning pages of teachers, diplomas, students and rooms (5 to 8). Every
// change of a control writes every control of the page to its entry (a user change of the table,
// sent to the server or applied here; an unchanged value sends nothing) and then shows the page
// again from the table; on a server, a page whose change was sent is shown again when the server's
// order has changed the table, so that it never seems undone meanwhile.
//
// Number edits take digits only (an emptied one writes nothing); colour edits take hexadecimal
// digits and, on Enter or on leaving, a text of "#" and six hexadecimal digits, anything else being
// refused with a message and the stored colour shown again; a colour edit and its colour panel share
// a tag. The logo's "Test" opens only an http or https address, through `LanceurAdressePublication`;
// anything else is refused with a message. Passwords show as stars and appear in no hint.

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/OrzStringList.h"
#include "controls/VCLEdDom.h"

namespace velcor::publication {

inline constexpr int kNombreItemsPublication = 9;

// Whether a colour text is "#" and six hexadecimal digits.
bool TexteCouleurWebValide(const std::string& texte);
// Whether the logo's text is an http or https address the desktop may open.
bool AdressePublicationOuvrable(const std::string& texte);
// The desktop's opening of an address (a test's stand-in; empty: QDesktopServices).
inline std::function<bool(const QUrl&)> LanceurAdressePublication;

// A colour panel: its colour painted, a click told.
class TPanneauCouleurWeb : public QFrame {
 public:
  TPanneauCouleurWeb(int tag, QWidget* parent);
  int Tag;
  int32_t Couleur() const { return couleur_; }
  void SetCouleur(int32_t couleur);
  std::function<void(TPanneauCouleurWeb*)> SurClic;

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int32_t couleur_ = 0;
};

class TFichePublicationNET : public QDialog {
 public:
  TFichePublicationNET();
  ~TFichePublicationNET() override;

  QTreeWidget* MenuPublicationInternet;
  QFrame* PanelPourVosTest;
  QLabel* LabelPourVosTest;
  QFrame* PanelTitre;
  QLabel* LabelTitre;
  QCheckBox* CheckBoxPublierEspaceUtilisateur;
  QStackedWidget* PageControl;
  QPushButton* ButtonFermer;
  QPushButton* ButtonResetCouleurs;
  QWidget *TabSheetPageAccueil, *TabSheetEspaceUtilisateurs, *TabSheetParametragePlannings, *TabSheetUtilisateurs;

  // Home page.
  QTabWidget* PanelUtiliserPageAccueil;
  QWidget *TabSheetEntete, *TabSheetCorps;
  QFrame* PanelNomEtablissementDansEspaces;
  QLabel* LabelNomEtablissementDansEspaces;
  QLineEdit* EditEnteteNomEtablissement;
  QLineEdit* EditEnteteTaillePolice;
  QRadioButton *RadioButtonEnteteHauteurFixe, *RadioButtonEnteteHauteurVariable;
  QLineEdit *EditEnteteHauteurFixe, *EditEnteteHauteurPourcentage;
  QLineEdit* EditEnteteLogo;
  QPushButton* ButtonEnteteLogo;
  QPlainTextEdit* MemoCorpsTexteIntroductif;
  controls::TOrzStringList* ListeEspaces;
  // The access button group of a space (home page, and the space's aspect page).
  QGroupBox* GroupBoxCorpsParametrage;
  QLineEdit *EditCorpsLongueur, *EditCorpsHauteur, *EditCorpsTaillePolice, *EditCorpsNom;
  QPlainTextEdit* MemoCorpsTexteInformatif;

  // Spaces.
  QTabWidget* PageControlEspace;
  QWidget *TabSheetAspect, *TabSheetContenu;
  QGroupBox* GroupBoxAspectOptions;
  QCheckBox* CheckBoxAspectEnteteRappelNom;
  QLineEdit *EditAspectEnteteEdit, *EditAspectEnteteTaillePolice;
  controls::TOrzStringList* ListeOnglets;
  QFrame* PanelListeOnglets;
  QCheckBox *CheckBoxOngletDiplome, *CheckBoxOngletEtudiant;
  QFrame *PanelContenuIdentification, *PanelContenuAcces;
  QRadioButton *RadioButtonContenuIdentificationNom, *RadioButtonContenuIdentificationCode;
  QRadioButton *RadioButtonContenuChoixNomListe, *RadioButtonContenuChoixNomSaisie;
  QCheckBox *CheckBoxContenuAccesPlanningsEnseignants, *CheckBoxContenuAccesPlanningsSalles;
  QLineEdit *EditContenuAccesPlanningsEnseignants, *EditContenuAccesPlanningsSalles;

  // Plannings.
  QRadioButton *GeneralButtonConserver, *GeneralButtonRenumeroter;
  QGroupBox* GeneralGroupBoxPeriodeConsultation;
  QFrame* PanelPeriodeConsultation;
  controls::TCustomDomaine* DomaineConsultation;
  QLabel *PanelPeriodeConsultationBisSuite, *PanelPeriodeConsultationTerSuite;

  // Resources.
  QTabWidget* PageControlUtilisateurs;
  QWidget *TabSheetUtilisateursAcces, *TabSheetUtilisateursCours;
  QFrame *PanelRecherches, *PanelRechercheSecondaire;
  QCheckBox *CheckBoxRechercheNom, *CheckBoxRechercheCode, *CheckBoxRechercheSecondaire;
  QLabel* PanelEditRecherche;
  QRadioButton *RadioButtonChoixNomListe, *RadioButtonChoixNomSaisie;
  QCheckBox *CheckBoxAfficherLeDomaineDePresence, *CheckBoxNePasAfficherLesSequences, *CheckBoxEnDebutDeJournee,
      *CheckBoxEnFinDeJournee, *CheckBoxAfficherLibelleLongSurBandeau, *CheckBoxAfficherZonesIndisponibilites,
      *CheckBoxActiverUnePeriodeDeConsultation;
  QGroupBox* GroupBoxPeriodeConsultation;
  QCheckBox *CheckBoxaffichagedelamatierecode, *CheckBoxaffichagedelamatierelibelle,
      *CheckBoxaffichagerEnseignantCivilite, *CheckBoxaffichagerSalleLibelleLong;
  QFrame* PanelCouleurCours;
  QRadioButton *RadioBtnCouleurMatiere, *RadioBtnCouleurTypologie, *RadioBtnCouleurSite;
  QGroupBox* GroupBoxInformationsAfficheesEnListe;
  QCheckBox *CheckBoxAfficherCoursNonPlaceEnListe, *CheckBoxaffichagedelamatierecodeEnListe,
      *CheckBoxaffichagedelamatierelibelleEnListe, *CheckBoxAfficherEnseignantCiviliteEnListe,
      *CheckBoxAfficherSalleLibelleLongEnListe;
  controls::TOrzStringList *ListeGenresSurGrille, *ListeGenresSurFiche, *ListeGenresSurListe;
  QToolButton *BtnUp, *BtnDown;

  // The colour edits and panels by tag (1 to 14; 6 has none).
  std::array<QLineEdit*, 15> EditsCouleur{};
  std::array<TPanneauCouleurWeb*, 15> PanneauxCouleur{};

  // State.
  bool EnInitialisation = false;
  uint32_t NoeudCourant = 0;
  uint32_t IndiceCourant = 0;
  std::string NomCategorie;
  int ItemMenuCourant = 0;

  // The tree item of that absolute index chosen, as a click does.
  void ChoisirItem(int item);
  void SetNomCategorie();
  void InitialiserAffichage();
  void InitialiserMenu();
  // The change cycle: every control of the page to its entry, then the page again from the table.
  void ModifierParametrePublicationInternetParGenre();
  void ResetAffichage();
  // A colour edit validated (Enter or leaving it).
  void ValiderCouleur(int tag);
  // A colour panel clicked: the colour window, then the change cycle.
  void PageBoutonCouleurClick(int tag);
  void ButtonEnteteLogoClick();
  void PanelEditClick();
  void BtnUpClick();
  void BtnDownClick();
  // A click on a list row (from 1): a space's published flag, a tab's column, a category.
  void CliquerEspace(int ligne);
  void CliquerOnglet(int ligne, int colonne);
  void CliquerGenre(int affichage, int ligne);
  // The space selected in the home page's list (0 to 2).
  uint32_t EspaceSelectionne() const;
  // The node of the tab at a row (from 1) of the tabs list.
  uint32_t OngletDeLigne(int ligne) const;
  // The text of a tabs list cell (row from 1, column 1 the tab, 2 its label, 3 its availability).
  std::string TexteOnglet(int ligne, int colonne) const;
  // The commands sent since the dialog opened (a change the server has not applied yet waits).
  int ModificationsEnAttente() const { return enAttente_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // The teachers' and rooms' plannings behind a password: the box, the password, the tab's number.
  struct AccesProtege {
    QCheckBox* Case;
    QLineEdit* Edit;
    uint32_t Onglet;
  };
  std::array<AccesProtege, 2> AccesProteges() const;
  QLineEdit* EditNombre(QWidget* parent, const char* nom, int x, int y, int largeur = 50);
  QLineEdit* EditTexte(QWidget* parent, const char* nom, int x, int y, int largeur);
  QCheckBox* Case(QWidget* parent, const char* nom, const std::string& cle, int x, int y, int largeur = 300);
  QRadioButton* Radio(QWidget* parent, const char* nom, const std::string& cle, int x, int y, int largeur = 260);
  QLabel* Etiquette(QWidget* parent, const std::string& cle, int x, int y, int largeur = 160);
  void Couleur(QWidget* parent, int tag, const char* edit, const char* panneau, int x, int y);
  QPlainTextEdit* Memo(QWidget* parent, const char* nom, int x, int y, int largeur, int hauteur);
  controls::TOrzStringList* Liste(QWidget* parent, const char* nom);
  QTabWidget* Intercalaires(QWidget* page, const char* nom, QWidget*& premier, const char* clePremier, QWidget*& second,
                            const char* cleSecond);
  void ConstruirePageAccueil();
  void ConstruireEspaces();
  void ConstruirePlannings();
  void ConstruireUtilisateurs();
  void InitialiserPageAccueil();
  void InitialiserEspaceUtilisateurs();
  void InitialiserParametrageAccesEspaceUtilisateurs(uint32_t espace);
  void InitialiserParametragePlannings();
  void InitialiserUtilisateurs();
  void InitialiserListeEspaces();
  void InitialiserListeOnglets();
  void InitialiserListeGenres(controls::TOrzStringList* liste, uint32_t affichage);
  void MiseAJourBoutons();
  void ModifierPageAccueil();
  void ModifierEspaceUtilisateurs();
  void ModifierParametrageAccesEspaceUtilisateurs(uint32_t espace);
  void ModifierParametragePlannings();
  void ModifierUtilisateurs();
  void DomaineModifie();
  // The writes of one change: counts those that changed the table.
  bool Ecrit(bool change);
  uint32_t NoeudPageAccueil() const;
  uint32_t NoeudAccesEspace(uint32_t espace) const;
  int enAttente_ = 0;
  int ecritures_ = 0;
  int espaceSelectionne_ = 0;
};

// The dialog open, nil when closed.
TFichePublicationNET* FichePublicationNETOuverte();
// Internet > "Publication sur le serveur...": the dialog shown modally, then left for freeing.
void CmdPublicationNetClick();
// The menu command and the table's hook, filled by the program's wiring.
void InstallerPublicationNet();

}  // namespace velcor::publication
