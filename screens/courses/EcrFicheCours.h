#pragma once
// The course sheet (`TFicheCours`, caption "EcrFicheCours"): one small stay-on-top window for the
// whole program, shown without taking the focus, that describes the current selection of courses
// (`DescriptionSelection`). Seven stacked lists show its subject and resources by node kind (subject,
// teachers, groupings, diplomas, TD parts, options, rooms), six rows its protection, placement
// properties, site, period, hours and headcount, and a legend can be shown under them. While a block
// is dragged on a grid the sheet marks, for the place under the pointer, what refuses or hinders it.
// Expanded, each row shows its weeks in a week-set editor. A row dragged out of the sheet removes
// its resource (or, dropped on a zoom grid, shows it there); a selected row drives the main window's
// resource week editor.
//
// What it shows is computed by `FicheCours`; the course operations it starts (edit row, removal,
// week edits) are the hooks of `ServicesFicheCours` until their units exist.

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Geometrie.h"
#include "screens/courses/FicheCours.h"

namespace velcor::controls {
class TMultiListes;
class TOrzStringList;
}  // namespace velcor::controls
class TBloc;
struct TDescriptionCours;
struct TNoeudRessource;

namespace velcor::ecrans {

// What the sheet asks of the course operations; unset, nothing is done (the row stays).
struct ServicesFicheCoursType {
  // The edit row of a list (1 to 7): replace or add a resource of the selection.
  TCrochet<void(int32_t liste)> EditerLigne{"ServicesFicheCours.EditerLigne", "screens/courses/OperationsCours",
                                            SansEffet};
  // Removes the resource at a node position of the description from the selected courses.
  TCrochet<void(int32_t position)> EnleverRessourceSelection{"ServicesFicheCours.EnleverRessourceSelection",
                                                             "screens/courses/OperationsCours", SansEffet};
  // Applies edited weeks to the selected courses: mode 2 week domain, 3 placed weeks, 4 a resource's
  // presence weeks (the node at that position).
  TCrochet<void(uint8_t mode, int32_t position, const TypeDomaineHebdomadaire& semaines)> AppliquerEditionSemaines{
      "ServicesFicheCours.AppliquerEditionSemaines", "screens/courses/DomaineCours", SansEffet};
  // The alert e-mail of the course shown: its recipients taken from the description (true when the
  // mail button may be used: someone to write to), and its window opened. Unset: the button stays
  // disabled.
  TCrochet<bool(const TDescriptionCours* description)> PreparerMessageAlerte{
      "ServicesFicheCours.PreparerMessageAlerte", "publication/EcrEnvoiMessAlerte", false};
  TCrochet<void()> OuvrirMessageAlerte{"ServicesFicheCours.OuvrirMessageAlerte", "publication/EcrEnvoiMessAlerte",
                                       SansEffet};
};
extern ServicesFicheCoursType ServicesFicheCours;

inline constexpr int kNombreListesFiche = 7;

class TFicheCours : public QWidget {
 public:
  TFicheCours();
  ~TFicheCours() override;

  controls::TMultiListes* MultiListes;
  QWidget* OrzPanelMail;
  QToolButton* BtnEnvoyerMail;
  QWidget* PanelInfosEtLegende;
  QWidget* PanelInfos;
  QLabel* PanelProtection;
  QLabel* PanelProprietesPlacement;
  QLabel* PanelSite;
  QLabel* PanelPeriode;
  QLabel* PanelHeures;
  QLabel* PanelEffectif;
  QWidget* PanelBoutonEtendre;
  QToolButton* BtnEtendre;
  QToolButton* BtnMontrerMasquerLegende;
  QWidget* PanelLegende;
  QWidget* PanelLegendeSite;

  TDescriptionCours* Description = nullptr;
  TInfosFicheCours Infos;
  bool Etendue = false;
  bool LegendeVisible = false;
  // Placed once, at its first show; afterwards it stays where the user leaves it.
  bool Placee = false;
  int32_t LargeurNoms = 100;
  int32_t LargeurClient = 0;
  int32_t HauteurMinimale = 0;
  // For each week 1..52, how many of the selected resources are present.
  std::array<int32_t, 53> ComptesSemaines{};
  EnsembleCardinaux RessourcesSelectionnees{};
  EnsembleCardinaux PositionsSelectionnees{};

  TBloc* BlocDeplacement() const { return blocDeplacement_; }
  void SetBlocDeplacement(TBloc* bloc);
  // Row counts from the description, then the information rows.
  void Remplir();
  void RemplirInfos();
  void InitialiserLargeurFiche();
  void InitialiserHauteurFiche();
  void BtnEtendreClick();
  void BtnMontrerMasquerLegendeClick();
  void MultiListesSurSelection();
  // The node of a list's row (lists 1 to 7, rows from 1); nullptr for the title row or none.
  TNoeudRessource* NoeudDeLigne(int32_t liste, int32_t ligne) const;
  // The marks of a row at the dragged block's place (none without a block).
  TMarquesDiagnostic MarquesLigne(int32_t liste, const TNoeudRessource* noeud) const;
  // The ghost's background while a row is dragged to a screen point.
  platform::TColor CouleurFantome(int x, int y, int32_t listeOrigine) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void CreerListes();
  void CreerInfos();
  void CreerLegende();
  void DessinerTitre(controls::TOrzStringList* l, int col, const platform::TRect& r);
  void DessinerNom(controls::TOrzStringList* l, int row, const platform::TRect& r, bool selectionne);
  void DessinerIndicateurs(controls::TOrzStringList* l, int row, const platform::TRect& r);
  void DessinerSemaines(controls::TOrzStringList* l, int row, const platform::TRect& r);
  void DessinerFin(controls::TOrzStringList* l, int row, const platform::TRect& r);
  void Disposer();
  void SupprimerParGlisser(controls::TOrzStringList* l);
  TBloc* blocDeplacement_ = nullptr;
  int32_t hauteurLegende_ = 0;
};

// The one sheet (nullptr before its first use).
TFicheCours* FicheCours();
// Shows the sheet of the description (made on first use); hides it when the description holds no
// course and `masquerSiVide`.
void AfficherFicheCours(TDescriptionCours* description, bool masquerSiVide);
// Select all while the courses of a resource are shown: the selection becomes every course of the
// current resource and of the resources linked to it, within the working weeks, and the sheet shows it.
void SelectionnerCoursRessourceEtLiees();
// The description changed: refills a sheet that exists, shows again one that was visible.
void MettreAJourFicheCours(TDescriptionCours* description);
void MasquerFicheCours(TDescriptionCours* description);
void RafraichirFicheCours();
void ReselectionnerRessourcesFicheCours();
// The application became active: the sheet comes back while courses are on screen.
void ReafficherFicheCoursSurActivation();
// Frees the sheet (the program's end).
void LibererFicheCours();
// Fills the hooks through which the other floors show, hide and follow the sheet.
void InstallerFicheCours();

}  // namespace velcor::ecrans
