#pragma once
// The teaching-services window: the services display mode of the subjects, teachers, diplomas and
// rooms pages. It shows the service table as an expandable hierarchy (row looks per level), the
// period's two day combos, the four expansion buttons, the swap button of two resource columns, the
// family and weighting header menus and, for teachers, a totals line. Every count comes from the
// table; what a click does is in ServicesAffichage.

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velcor::services {

// What a column's cells show.
enum class ContenuColonneService : uint8_t {
  Rubrique, Matiere, Ressource, Enseignee, JoursOuvres, Feries, NonPlacee, Ponderee, Totale, Apport, Ecart, ParFamille
};

struct ColonneService {
  std::string Identifiant;
  int32_t Largeur = 75;
  ContenuColonneService Contenu = ContenuColonneService::Ressource;
  std::string CleTitre;       // translation key of the caption (catalogue's long caption)
  std::string TitreHaut;      // first header row
  std::string TitreBas;       // second header row
};

// The columns of the current view in display order (the catalogue's order, the settings' rules).
std::vector<ColonneService> ColonnesAfficheesServices();
// The screen list kind of a view of the column catalogue (16, 18, 20, 22).
uint8_t GenreListeServices(uint8_t vue);
// The text of a column's cell on the current row of the service table and on the totals line, as
// the window shows them; `numeroAffichage` is the column's place in the display order (0 the
// heading column). The prints take the same texts.
std::string TexteColonneLigneService(const ColonneService& c, int32_t numeroAffichage);
std::string TexteTotalColonneServices(const ColonneService& c);
// A column of a view by identifier, with what its cells show (a per-family duration when the view
// defines no such column).
ColonneService ColonneServiceDeVue(uint8_t vue, const std::string& identifiant);
// The family column's heading for the service prints of a screen list kind (16, 18, 20, 22).
std::string TitreColonneFamilleServices(uint8_t genreListe);

class ModeleServices;
class ModeleTotauxServices;

class TFicheAffichageServices : public QWidget {
 public:
  TFicheAffichageServices();
  ~TFicheAffichageServices() override;

  QWidget* PanelServices;
  QWidget* PanelListeDesServices;
  QWidget* PanelTitrePrincipal;
  QLabel* LabelRessource;
  QWidget* PanelBtnParam;
  QToolButton* SButtonEditerColonnesServices;
  QWidget* PanelTitreService;
  QWidget* PanelDeploiement;
  std::array<QToolButton*, 4> BtnProfNiv{};
  QWidget* PanelTitreListeServices;
  QLabel* LabelTitreListeService;
  QComboBox* ComboDateDebut;
  QLabel* LabelAu;
  QComboBox* ComboDateFin;
  QLabel* LabelDetail;
  QToolButton* SButtonColonneService;
  QWidget* PanelListeServices;
  QTableView* ListeServices;
  QWidget* PanelFondTotauxServices;
  QTableView* ListeTotaux;
  QWidget* PanelBtnInverser;
  QToolButton* BtnInverser;
  QMenu* PopupFamille;
  QMenu* PopUpPonderation;

  std::vector<ColonneService> Colonnes;
  ModeleServices* Modele = nullptr;
  ModeleTotauxServices* ModeleTotaux = nullptr;
  bool Selectionnant = false;

  void PanelServiceResize();
  void PanelTitreServicePostResize();
  void PlacerBoutonInverser();
  void ListeServicesMouseDown(int32_t colonne);
  void ListeServicesClick(int32_t ligne);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// The window while it is open (nullptr otherwise).
TFicheAffichageServices* FicheAffichageServices();

// The display mode's routines.
void AfficherServices(QWidget* parent);
void MasquerServices();
void TailleParDefautServices();
// Rows refreshed from the table (mode 2: rows recounted), then layout, totals, combos and the
// selection of the described courses again.
void ReafficherServices(int32_t mode, bool relayout);
// Titles and columns of the view rebuilt (also after the family editor closes).
void ConstruireColonnesServices();
void RemplirCombosDatesServices();
void ViderSelectionListeServices();
// The list's selection set to the rows of `LignesServicesSelectionnees`.
void SelectionnerLignesListeServices();
// The catalogue exchanges the display positions of two columns of the view.
void PermuterColonnesCatalogueServices(const std::string& premiere, const std::string& seconde);

}  // namespace velcor::services
