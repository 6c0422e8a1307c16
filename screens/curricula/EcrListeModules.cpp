#include "screens/curricula/DessinCursus.h"
#include "screens/curricula/EcrListeModules.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "foundation/Chaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/ParametresListes.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

TFicheListeModules* listeModulesOuverte = nullptr;

constexpr const char* kColonnesModules[] = {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"};
constexpr int kLargeursColonnesModules[] = {60, 150, 90, 60};

bool ConsultationModules() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
bool CreationModulesPossible() { return !ConsultationModules() && reseau::DroitCreerCursus(); }

shell::TypeEmplacementGenreDonnees& EmplacementModules() { return shell::ZoneDonnees.Emplacements[shell::kGenreModules]; }

std::vector<uint32_t> Valeurs(const EnsembleCardinaux& e) {
  return e.Valeurs != nullptr ? std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre) : std::vector<uint32_t>{};
}

void Remplacer(EnsembleCardinaux& e, const std::vector<uint32_t>& valeurs) {
  EnsembleVider(e);
  for (uint32_t v : valeurs) EnsembleAjouter(v, e);
}

void RefuserNomModule() {
  if (Ecran.Bip) Ecran.Bip();
  controls::OrzMessageDlg(true, TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"), "",
                          controls::GM_InformationOuConfirmation, controls::mdbOk);
}

}  // namespace

std::vector<uint32_t> ModulesDeLaListe() {
  std::vector<uint32_t> modules;
  if (TableModules == nullptr) return modules;
  SauverPositionModules();
  for (bool ok = XiPremier(TableModules, kIndexCursusLibelleCode); ok; ok = XiSuivant(TableModules, kIndexCursusLibelleCode))
    if (TableModules->DansExtraction != 0) modules.push_back(XiNumeroCourant(TableModules));
  RestaurerPositionModules();
  return modules;
}

std::string TexteCelluleModule(uint32_t module, const std::string& colonne) {
  if (TableModules == nullptr || module == 0) return {};
  SauverPositionModules();
  std::string texte;
  if (XiAllerA(TableModules, module)) {
    if (colonne == "ColModuleCode") texte = CodeModuleCourant();
    else if (colonne == "ColModuleLibelle") texte = LibelleModuleCourant();
    else if (colonne == "ColModuleFamille")
      texte = LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleModules], kFamilleModules);
    else if (colonne == "ColModuleDuree")
      texte = TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(HeuresApportsDuModule(module)));
  }
  RestaurerPositionModules();
  return texte;
}

TFicheListeModules* ListeModulesOuverte() { return listeModulesOuverte; }

TFicheListeModules::TFicheListeModules(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheListeModules"));
  LabelTitreModules = new QLabel(this);
  LabelTitreModules->setObjectName(QStringLiteral("LabelTitreModules"));
  QFont gras = LabelTitreModules->font();
  gras.setBold(true);
  LabelTitreModules->setFont(gras);
  LabelTitreModules->setAutoFillBackground(true);
  QPalette couleur = LabelTitreModules->palette();
  couleur.setColor(QPalette::Window, platform::VersQColor(shell::kCouleurTitreOngletDonnees));
  LabelTitreModules->setPalette(couleur);
  ListeModules = new controls::TOrzStringList(this);
  ListeModules->setObjectName(QStringLiteral("ListeModules"));
  ListeModules->SetFixedCols(0);
  ListeModules->SetDefaultRowHeight(19);
  const bool creation = CreationModulesPossible();
  ListeModules->SetFixedRows(creation ? 2 : 1);
  controls::TOrzOptions options = controls::AvecMultiSelec;
  if (!ConsultationModules()) options = options | controls::AvecModification;
  if (creation) options = options | controls::AvecCreation;
  ListeModules->SetOrzOptions(options);
  static_cast<controls::TOrzCustomList*>(ListeModules)->Editable = !ConsultationModules();
  ListeModules->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) { return CreationModulesPossible(); };
  ListeModules->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) {
    return !ConsultationModules() && reseau::DroitModifierCursus();
  };
  ListeModules->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  ListeModules->SurSelection = [this](controls::TOrzCustomList*) {
    if (!remplissage_) SelectionChangee();
  };
  ListeModules->viewport()->installEventFilter(this);
  listeModulesOuverte = this;
}

TFicheListeModules::~TFicheListeModules() {
  if (listeModulesOuverte == this) listeModulesOuverte = nullptr;
}

uint32_t TFicheListeModules::ModuleDeLigne(int row) const {
  const int rang = row - ListeModules->FixedRows();
  return rang >= 0 && rang < static_cast<int>(Lignes.size()) ? Lignes[static_cast<size_t>(rang)] : 0;
}

void TFicheListeModules::DefinirColonnes() {
  ListeModules->SupprimerColonnes();
  for (size_t n = 0; n < std::size(kColonnesModules); ++n) {
    const std::string id = kColonnesModules[n];
    controls::TDessinColonne creation;
    if (id == "ColModuleLibelle" && CreationModulesPossible())
      creation = [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        DessinerInvitationCreation(l, r, TraduireCle("SupConstNouveau1"));
      };
    controls::TDessinColonne entete = [id](controls::TOrzStringList* l, int, int, const platform::TRect& r,
                                           controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = l->FixedColor;
      canevas.FillRect(r);
      canevas.Font.Gras = true;
      canevas.Font.Couleur = platform::clWindowText;
      std::string titre;
      if (id == "ColModuleFamille") {
        titre = NomFamilleDeRang(RangsFamillesAffichees[kFamilleModules], kFamilleModules);
        if (titre.empty()) titre = TraduireCle("SupConstFamille1");
      } else {
        const QFontMetrics mesure(canevas.Font.VersQFont());
        titre = TitreColonneSelonLargeur(mesure, r.Right - r.Left - 4, colonnes::GenreListeModules, id);
      }
      controls::DessinerTexteCellule(canevas, r, 2, 2, titre, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    controls::TDessinColonne cellule = [this, id](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                                  controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      const uint32_t m = ModuleDeLigne(row);
      if (m == 0) return;
      controls::DessinerTexteCellule(canevas, r, 3, 2, TexteCelluleModule(m, id),
                                     platform::DT_SINGLELINE | (id == "ColModuleDuree" ? platform::DT_RIGHT : platform::DT_LEFT));
    };
    controls::TActivationColonne activation;
    if ((id == "ColModuleLibelle" || id == "ColModuleFamille") && !ConsultationModules())
      activation = [this, id](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation& touche,
                              bool& continuer) {
        continuer = false;
        touche = controls::tvAucune;
        ActiverColonne(id, row);
      };
    ListeModules->AjouterColonne(id, kLargeursColonnesModules[n], entete, creation, cellule, activation, "");
  }
  ListeModules->FixerOrdreSaisie(ListeModules->NumeroColonne("ColModuleLibelle"), 1);
}

void TFicheListeModules::ActiverColonne(const std::string& id, int row) {
  if (ConsultationModules()) return;
  controls::TOrzStringList* l = ListeModules;
  const int col = l->PositionAffichage(l->NumeroColonne(id)) - 1;
  if (id == "ColModuleFamille") {
    // The family choice beside the cell; it marks the base and refreshes the display on OK.
    const uint32_t module = ModuleDeLigne(row);
    if (module == 0) return;
    const platform::TRect r = l->RectangleCellule(col, row);
    const QPoint haut = l->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
    const platform::TRect cellule{haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
    TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(cellule);
    if (Ecran.ChoisirFamilles) Ecran.ChoisirFamilles(kFamilleModules, {module}, cellule);
    else ChoisirFamilles(kFamilleModules, {module}, cellule);
    return;
  }
  if (id != "ColModuleLibelle") return;
  std::string texte;
  bool suite = false;
  if (row < l->FixedRows()) {
    if (!CreationModulesPossible() || !Ecran.SaisirCellule ||
        !Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, false, true, texte, suite))
      return;
    TMethodesChaine::SupprimerBlancs(texte);
    if (texte.empty()) return;
    if (!CreerModule(texte)) {
      RefuserNomModule();
      return;
    }
    const uint32_t cree = XiNumeroCourant(TableModules);
    MarquerBaseModifiee();
    EnsembleAjouter(cree, EmplacementModules().ElementsMemorises);
    shell::RafraichirAffichageCourant(true, true, true, false);
    if (listeModulesOuverte != nullptr) {
      listeModulesOuverte->SelectionnerModules({cree});
      listeModulesOuverte->SelectionChangee();
    }
    return;
  }
  const uint32_t module = ModuleDeLigne(row);
  if (module == 0 || !XiAllerA(TableModules, module) || !reseau::DroitModifierCursus()) return;
  texte = LibelleModuleCourant();
  if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, true, true, texte, suite)) return;
  TMethodesChaine::SupprimerBlancs(texte);
  if (texte.empty() || texte == LibelleModuleCourant()) return;
  if (ModifierLibelleModule(texte)) MarquerBaseModifiee();
  else RefuserNomModule();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

std::vector<uint32_t> TFicheListeModules::CollecterSelection() const {
  std::vector<uint32_t> modules;
  // The selection holds data rows from 1.
  for (int n = 1; n <= ListeModules->NombreSelectionnes(); ++n)
    if (const uint32_t m = ModuleDeLigne(ListeModules->LigneSelectionnee(n) - 1 + ListeModules->FixedRows())) modules.push_back(m);
  std::sort(modules.begin(), modules.end());
  return modules;
}

void TFicheListeModules::SelectionnerModules(const std::vector<uint32_t>& modules) {
  remplissage_ = true;
  ListeModules->ViderSelection();
  for (size_t i = 0; i < Lignes.size(); ++i)
    if (std::find(modules.begin(), modules.end(), Lignes[i]) != modules.end())
      ListeModules->SelectionnerLigne(static_cast<int>(i) + 1);
  remplissage_ = false;
  ListeModules->viewport()->update();
}

void TFicheListeModules::SelectionChangee() {
  shell::TypeEmplacementGenreDonnees& e = EmplacementModules();
  const std::vector<uint32_t> modules = CollecterSelection();
  Remplacer(e.ElementsMemorises, modules);
  Remplacer(e.SelectionARestaurer, modules);
  e.ElementCourant = modules.empty() ? 0 : modules.front();
  shell::RafraichirAffichageCourant(false, true, false, true);
}

void TFicheListeModules::Actualiser() {
  const std::vector<uint32_t> garde = Valeurs(EmplacementModules().ElementsMemorises);
  Lignes = ModulesDeLaListe();
  remplissage_ = true;
  ListeModules->ActualiserLignes(static_cast<int>(Lignes.size()), 2, 0);
  remplissage_ = false;
  SelectionnerModules(garde);
  LabelTitreModules->setText(platform::VersQString(" " + TraduireCle("SupConstModules") + " : " + std::to_string(Lignes.size())));
}

void TFicheListeModules::Disposer() {
  const shell::ZoneTravail& t = shell::Travail;
  const int disponible = std::max(t.Largeur - t.LargeurPanelListe - 10, 0);
  const int colonnes = ListeModules->LargeurTotale() + ListeModules->verticalScrollBar()->sizeHint().width() + 2;
  const int largeur = disponible > 0 ? std::min(disponible, colonnes) : colonnes;
  const int hauteur = std::max(t.HauteurPanelListe > 0 ? t.HauteurPanelListe : t.Hauteur - 20, 100);
  setGeometry(0, 0, std::max(largeur + 10, 200), hauteur);
}

bool TFicheListeModules::eventFilter(QObject* objet, QEvent* e) {
  // The family title opens the modules' family menu under it.
  if (objet == ListeModules->viewport() && e->type() == QEvent::MouseButtonRelease && shell::FicheGlobales != nullptr) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeModules->CelluleSousSouris(p.x(), p.y());
    if (souris->button() == Qt::LeftButton && c.Y == 0 && c.X >= 0 &&
        ListeModules->NomColonneAffichee(c.X + 1) == "ColModuleFamille") {
      const platform::TRect r = ListeModules->RectangleCellule(c.X, ListeModules->FixedRows() > 1 ? 1 : 0);
      shell::FicheGlobales->AfficherMenuFamilles(kFamilleModules, true,
                                                 ListeModules->viewport()->mapToGlobal(QPoint(r.Left, r.Top)));
    }
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheListeModules::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LabelTitreModules->setGeometry(5, 5, std::max(width() - 10, 1), 20);
  ListeModules->setGeometry(5, 30, std::max(width() - 10, 1), std::max(height() - 35, 1));
}

std::vector<uint32_t> ModulesSelectionnes() {
  if (listeModulesOuverte != nullptr) return listeModulesOuverte->CollecterSelection();
  return Valeurs(EmplacementModules().ElementsMemorises);
}

void CreerListeModules(QWidget* parent) {
  if (listeModulesOuverte != nullptr) {
    TFicheListeModules* ancienne = listeModulesOuverte;
    listeModulesOuverte = nullptr;
    delete ancienne;
  }
  auto* liste = new TFicheListeModules(parent);
  shell::TypeDescripteurListe& d = EmplacementModules().Descripteur;
  d = shell::TypeDescripteurListe{};
  d.Liste = liste->ListeModules;
  d.Configurer = [] {
    if (auto* l = ListeModulesOuverte()) l->DefinirColonnes();
  };
  d.Dimensionner = [] {
    if (auto* l = ListeModulesOuverte()) l->Disposer();
  };
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (auto* l = ListeModulesOuverte()) Remplacer(ensemble, l->CollecterSelection());
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (auto* l = ListeModulesOuverte()) l->SelectionnerModules(Valeurs(ensemble));
  };
  d.Rafraichir = [](bool) {
    if (auto* l = ListeModulesOuverte()) l->Actualiser();
  };
  d.Quitter = &QuitterListeModules;
  liste->DefinirColonnes();
  liste->Actualiser();
  liste->Disposer();
  liste->show();
}

void QuitterListeModules() {
  TFicheListeModules* l = listeModulesOuverte;
  EmplacementModules().Descripteur = shell::TypeDescripteurListe{};
  if (l == nullptr) return;
  listeModulesOuverte = nullptr;
  l->hide();
  l->deleteLater();
}

}  // namespace velcor::ecrans
