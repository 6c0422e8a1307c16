#include "screens/curricula/DessinCursus.h"
#include "screens/curricula/EcrListeCursus.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/ParametresListes.h"
#include "screens/curricula/EcrDiplomesDesCursus.h"
#include "screens/curricula/ListeCursus.h"
#include "screens/curricula/TableListeCursus.h"
#include "shell/ApplicationClient.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

TypeCursus TamponCursusCourant;

namespace {

TFicheListeCursus* listeCursusOuverte = nullptr;

constexpr platform::TColor kCouleurLectureSeuleCursus = 0xE1E1E1;
constexpr const char* kColonnesCursus[] = {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"};

bool ConsultationCursus() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

shell::TypeEmplacementGenreDonnees& EmplacementCursus() {
  return shell::ZoneDonnees.Emplacements[shell::kGenreCursus];
}

uint8_t GenreTriDeColonne(const std::string& id) {
  if (id == "ColModuleCode") return kTriCursusCode;
  if (id == "ColModuleDuree") return kTriCursusDuree;
  if (id == "ColModuleFamille") return kTriCursusFamille;
  return kTriCursusNom;
}

const char* ColonneDuGenreTri(uint8_t genre) {
  switch (genre) {
    case kTriCursusCode: return "ColModuleCode";
    case kTriCursusFamille: return "ColModuleFamille";
    case kTriCursusDuree: return "ColModuleDuree";
    default: return "ColModuleLibelle";
  }
}

void MettreDansEnsembleCursus(EnsembleCardinaux& e, const std::vector<uint32_t>& valeurs) {
  EnsembleVider(e);
  for (uint32_t v : valeurs) EnsembleAjouter(v, e);
}

std::vector<uint32_t> ValeursEnsembleCursus(const EnsembleCardinaux& e) {
  return e.Valeurs != nullptr ? std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre) : std::vector<uint32_t>{};
}

}  // namespace

TFicheListeCursus* ListeCursusOuverte() { return listeCursusOuverte; }

TFicheListeCursus::TFicheListeCursus(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheListeCursus"));
  PanelTitreCursus = new QWidget(this);
  PanelTitreCursus->setObjectName(QStringLiteral("PanelTitreCursus"));
  auto* titre = new QHBoxLayout(PanelTitreCursus);
  titre->setContentsMargins(0, 0, 0, 0);
  titre->setSpacing(2);
  TitreSelectionListeCursus = new QLabel(QStringLiteral("0"), PanelTitreCursus);
  TitreSelectionListeCursus->setObjectName(QStringLiteral("TitreSelectionListeCursus"));
  TitreSelectionListeCursus->setFixedWidth(40);
  TitreSelectionListeCursus->setAlignment(Qt::AlignCenter);
  TitreSelectionListeCursus->setAutoFillBackground(true);
  QPalette selection = TitreSelectionListeCursus->palette();
  selection.setColor(QPalette::Window, platform::VersQColor(platform::clHighlight));
  selection.setColor(QPalette::WindowText, platform::VersQColor(platform::clHighlightText));
  TitreSelectionListeCursus->setPalette(selection);
  titre->addWidget(TitreSelectionListeCursus);
  SButtonEditerColonnesCursus = new QToolButton(PanelTitreCursus);
  SButtonEditerColonnesCursus->setObjectName(QStringLiteral("SButtonEditerColonnesCursus"));
  platform::ImageOuTexteBouton(*SButtonEditerColonnesCursus, "AFFPARAM", QStringLiteral("\u2261"));
  SButtonEditerColonnesCursus->setFixedSize(20, 20);
  SButtonEditerColonnesCursus->setToolTip(platform::VersQString(TraduireCle("EcrParametresListesPreferencesModules")));
  connect(SButtonEditerColonnesCursus, &QToolButton::clicked, this, [] {
    // An open entry is only ended.
    if (controls::TerminerSaisieSurPlace(true)) return;
    EditerParametresListes(false);
  });
  titre->addWidget(SButtonEditerColonnesCursus);
  TitreListeCursus = new QWidget(PanelTitreCursus);
  TitreListeCursus->setObjectName(QStringLiteral("TitreListeCursus"));
  TitreListeCursus->setAutoFillBackground(true);
  QPalette couleurTitre = TitreListeCursus->palette();
  couleurTitre.setColor(QPalette::Window,
                        platform::VersQColor(shell::CouleurTitreOngletCourant()));
  TitreListeCursus->setPalette(couleurTitre);
  auto* ligneTitre = new QHBoxLayout(TitreListeCursus);
  ligneTitre->setContentsMargins(4, 0, 4, 0);
  ligneTitre->setSpacing(5);
  LabelTitreCursus = new QLabel(TitreListeCursus);
  LabelTitreCursus->setObjectName(QStringLiteral("LabelTitreCursus"));
  QFont gras = LabelTitreCursus->font();
  gras.setBold(true);
  LabelTitreCursus->setFont(gras);
  ligneTitre->addWidget(LabelTitreCursus);
  ImageOeil = new QLabel(TitreListeCursus);
  ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  ligneTitre->addWidget(ImageOeil);
  ligneTitre->addStretch(1);
  titre->addWidget(TitreListeCursus, 1);

  PanelFenetreCursus = new QWidget(this);
  PanelFenetreCursus->setObjectName(QStringLiteral("PanelFenetreCursus"));
  PanelListeCursus = new QWidget(PanelFenetreCursus);
  PanelListeCursus->setObjectName(QStringLiteral("PanelListeCursus"));
  PanelListeDiplome = new QWidget(PanelFenetreCursus);
  PanelListeDiplome->setObjectName(QStringLiteral("PanelListeDiplome"));

  ListeCursus = new controls::TOrzSortedStringList(PanelListeCursus);
  ListeCursus->setObjectName(QStringLiteral("ListeCursus"));
  ListeCursus->SetFixedCols(0);
  ListeCursus->SetNombreTris(1);
  ListeCursus->SetDefaultRowHeight(19);
  const bool consultation = ConsultationCursus();
  static_cast<controls::TOrzCustomList*>(ListeCursus->Liste)->Editable =
      !consultation && shell::ZoneDonnees.OngletCourant == 1;
  controls::TOrzOptions options = controls::AvecMultiSelec;
  if (!consultation) options = options | controls::AvecModification;
  if (!consultation && reseau::DroitSupprimerCursus()) options = options | controls::AvecSuppression;
  const bool creation = !consultation && reseau::DroitCreerCursus();
  ListeCursus->SetFixedRows(creation ? 2 : 1);
  if (creation) options = options | controls::AvecCreation;
  ListeCursus->SetOrzOptions(options);
  ListeCursus->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationCursus() && reseau::DroitCreerCursus();
  };
  ListeCursus->SurRequeteModification = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    return !ConsultationCursus() && reseau::DroitModifierCursus();
  };
  ListeCursus->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  ListeCursus->SurSelection = [this](controls::TOrzSortedStringList*) {
    if (remplissage_) return;
    SelectionCursusChangee();
    ActualiserDiplomesDesCursus();
  };
  ListeCursus->SurAfficherInfos = [this](controls::TOrzSortedStringList*) { MettreAJourTitre(); };
  ListeCursus->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) {
    TrierSelonCurseur();
  };
  ListeCursus->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    return ChercherLigneCursus(texte) - 1 + ListeCursus->FixedRows();
  };
  if (!consultation) {
    ListeCursus->SurAccederInfoFantome = [](controls::TOrzSortedStringList* l, int, int row) {
      const uint32_t c = CursusDeLigne(row - l->FixedRows() + 1);
      return c != 0 ? TexteCelluleCursus(c, "ColModuleLibelle") : std::string();
    };
    if (reseau::DroitSupprimerCursus())
      ListeCursus->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
        SupprimerCursusSelectionnes();
        return false;
      };
  }
  // Every title row but the creation row follows the horizontal scroll.
  ListeCursus->OnTopLeftChanged = [this](controls::TOrzSortedStringList*) { ListeCursus->Liste->viewport()->update(); };
  ListeCursus->Liste->viewport()->installEventFilter(this);
  ListeCursus->Liste->viewport()->setMouseTracking(true);
  listeCursusOuverte = this;
}

TFicheListeCursus::~TFicheListeCursus() {
  // A list freed one step late leaves the rows to the list opened since.
  if (listeCursusOuverte != this) return;
  listeCursusOuverte = nullptr;
  LibererTableListeCursus();
}

platform::TRect TFicheListeCursus::CelluleEcran(int col, int row) const {
  const platform::TRect r = ListeCursus->Liste->RectangleCellule(col, row);
  const QPoint haut = ListeCursus->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
  return {haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
}

void TFicheListeCursus::ActiverColonneCursus(const std::string& id, int row) {
  if (ConsultationCursus()) return;
  controls::TOrzStringList* l = ListeCursus->Liste;
  const int col = l->PositionAffichage(l->NumeroColonne(id)) - 1;
  std::string texte;
  bool suite = false;
  if (row < l->FixedRows()) {
    // The creation row: a new curriculum from its name.
    if (id != "ColModuleLibelle" || !reseau::DroitCreerCursus()) return;
    if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, false, true, texte, suite))
      return;
    cree_ = CreerCursusDeLaListe(texte);
    if (cree_ == 0) {
      l->viewport()->update();
      return;
    }
    shell::RafraichirAffichageCourant(true, true, true, false);
    TerminerCreation();
    return;
  }
  const uint32_t cursus = CursusDeLigne(row - l->FixedRows() + 1);
  if (cursus == 0 || !XiAllerA(TableCursus, cursus)) return;
  bool change = false;
  if (id == "ColModuleCode") {
    texte = CodeCursusCourant();
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurCodeCursus, false, true, texte, suite))
      change = ChangerCodeCursus(cursus, texte);
  } else if (id == "ColModuleLibelle") {
    texte = LibelleCursusCourant();
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(l, col, row, kLongueurLibelleCursus, true, true, texte, suite))
      change = RenommerCursus(cursus, texte);
  } else if (id == "ColModuleFamille") {
    const platform::TRect cellule = CelluleEcran(col, row);
    TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(cellule);
    // The window marks the base modified and refreshes the display when it closes with OK.
    if (Ecran.ChoisirFamilles) Ecran.ChoisirFamilles(kFamilleCursus, {cursus}, cellule);
    else ChoisirFamilles(kFamilleCursus, {cursus}, cellule);
    return;
  } else {
    return;
  }
  // The list is rebuilt whether the entry changed the curriculum or not: a refused entry shows the
  // name or code the curriculum kept.
  (void)change;
  shell::RafraichirAffichageCourant(true, true, true, false);
}

void TFicheListeCursus::TerminerCreation() {
  if (cree_ == 0) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementCursus();
  EnsembleAjouter(cree_, e.ElementsMemorises);
  SelectionnerCursusListe(ValeursEnsembleCursus(e.ElementsMemorises));
  cree_ = 0;
  SelectionCursusChangee();
  ActualiserDiplomesDesCursus();
}

void TFicheListeCursus::DefinirColonnesCursus() {
  ListeCursus->hide();
  ListeCursus->SupprimerColonnes();
  const bool consultation = ConsultationCursus();
  for (const char* identifiant : kColonnesCursus) {
    const std::string id = identifiant;
    controls::TDessinColonne creation;
    if (id == "ColModuleLibelle" && !consultation && reseau::DroitCreerCursus())
      creation = [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        // The name is typed in the entry laid over the row; the row itself invites to it.
        DessinerInvitationCreation(l, r, TraduireCle("EcrCursusCreationCursus"));
      };
    controls::TDessinColonne entete = [id](controls::TOrzStringList* l, int, int, const platform::TRect& r,
                                           controls::TListOrzDrawState) {
      platform::Canevas canevas(*l->Canvas());
      canevas.Brush.Couleur = l->FixedColor;
      canevas.FillRect(r);
      canevas.Font.Gras = true;
      canevas.Font.Couleur = platform::clWindowText;
      const QFontMetrics mesure(canevas.Font.VersQFont());
      if (id == "ColModuleFamille") {
        // The families' picture, then the family the column shows.
        const int milieu = r.Top + (r.Bottom - r.Top) / 2;
        for (int dy : {-4, -1, 2}) l->Canvas()->fillRect(QRect(r.Left + 2, milieu + dy, 9, 2), Qt::black);
        std::string famille = NomFamilleDeRang(RangsFamillesAffichees[kFamilleCursus], kFamilleCursus);
        if (famille.empty()) famille = TraduireCle("SupConstFamille1");
        platform::TRect texte = r;
        texte.Left += 15;
        controls::DessinerTexteCellule(canevas, texte, 2, 2, famille, platform::DT_SINGLELINE | platform::DT_LEFT);
        return;
      }
      const std::string titre = TitreColonneSelonLargeur(mesure, r.Right - r.Left - 4, colonnes::GenreListeModules, id);
      controls::DessinerTexteCellule(canevas, r, 2, 2, titre, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    controls::TDessinColonne cellule = [id](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                            controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      const bool ombre = !choisie && id == "ColModuleDuree" && !ConsultationCursus();
      canevas.Brush.Couleur = choisie ? platform::clHighlight : ombre ? kCouleurLectureSeuleCursus : platform::clWindow;
      const uint32_t c = CursusDeLigne(row - l->FixedRows() + 1);
      const bool rouge = id == "ColModuleLibelle" && CursusSansContenu(c);
      canevas.Font.Couleur = rouge ? platform::clRed : choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      if (c == 0) return;
      controls::DessinerTexteCellule(canevas, r, 3, 2, TexteCelluleCursus(c, id),
                                     platform::DT_SINGLELINE | (id == "ColModuleDuree" ? platform::DT_RIGHT : platform::DT_LEFT));
    };
    controls::TActivationColonne activation;
    if (!consultation && id != "ColModuleDuree")
      activation = [this, id](controls::TOrzStringList*, int, int row, controls::TypeToucheDeValidation& touche,
                              bool& continuer) {
        continuer = false;
        touche = controls::tvAucune;
        ActiverColonneCursus(id, row);
      };
    ListeCursus->AjouterColonne(id, 50, entete, creation, cellule, activation, "");
  }
  AppliquerCatalogueColonnesCursus();
  placementCurseur_ = true;
  ListeCursus->SetColonneTriee(1, ColonneDuGenreTri(GenreTriListeCursus));
  placementCurseur_ = false;
  ListeCursus->show();
}

void TFicheListeCursus::AppliquerCatalogueColonnesCursus() {
  if (TableCatalogueColonnes == nullptr) return;
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  colonnes::SauverPositionColonnes();
  int32_t position = 0;
  TableCatalogueColonnes->Genre = colonnes::GenreListeModules;
  TableCatalogueColonnes->Position = 0;
  for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
       ok && TableCatalogueColonnes->Genre == colonnes::GenreListeModules;
       ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    if (ListeCursus->NumeroColonne(id) <= 0) continue;
    const uint8_t d = TableCatalogueColonnes->Drapeaux;
    ListeCursus->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
    ListeCursus->DeplacerColonne(id, ++position);
    ListeCursus->SetColonneAffichable(id, (d & colonnes::DrapeauColonneAffichable) != 0);
    ListeCursus->AfficherColonne(id, (d & colonnes::DrapeauColonneAffichee) != 0);
    ListeCursus->SetColonneModifiable(id, (d & colonnes::DrapeauColonneModifiable) != 0 && !ConsultationCursus());
  }
  colonnes::RestaurerPositionColonnes();
  // The chained entry: the code when it shows, then the name.
  int etape = 0;
  if (ListeCursus->ColonneVisible("ColModuleCode"))
    ListeCursus->FixerOrdreSaisie(ListeCursus->NumeroColonne("ColModuleCode"), ++etape);
  ListeCursus->FixerOrdreSaisie(ListeCursus->NumeroColonne("ColModuleLibelle"), ++etape);
}

void TFicheListeCursus::DisposerListeCursus() {
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreCursus) return;
  const shell::ZoneTravail& t = shell::Travail;
  QFont police = ListeCursus->Liste->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  ListeCursus->Liste->setFont(police);
  ListeCursus->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  for (const char* id : kColonnesCursus) {
    colonnes::SauverPositionColonnes();
    if (TableCatalogueColonnes != nullptr && colonnes::ChercherColonne(colonnes::GenreListeModules, id))
      ListeCursus->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[std::clamp(t.EmplacementColonne, 0, 6)]);
    colonnes::RestaurerPositionColonnes();
  }
  // The window: as wide as the columns need (with a vertical scroll bar), within the work area.
  const int disponible = std::max(t.Largeur - t.LargeurPanelListe - 10, 0);
  const int colonnes = ListeCursus->LargeurTotale() + ListeCursus->Liste->verticalScrollBar()->sizeHint().width() + 2;
  const int largeur = disponible > 0 ? std::min(disponible, colonnes) : 0;
  const int hauteur = std::max(t.HauteurPanelListe > 0 ? t.HauteurPanelListe : t.Hauteur - 20, 100);
  setGeometry(0, 0, std::max(largeur + 10, 200), hauteur);
  DisposerPanneaux();
  ActualiserDiplomesDesCursus();
}

void TFicheListeCursus::DisposerPanneaux() {
  const int largeur = width() - 10;
  PanelTitreCursus->setGeometry(5, 5, std::max(largeur, 1), 20);
  PanelFenetreCursus->setGeometry(5, 30, std::max(largeur, 1), std::max(height() - 35, 1));
  const int h = PanelFenetreCursus->height();
  const int haut = h * 2 / 3;
  PanelListeCursus->setGeometry(0, 0, PanelFenetreCursus->width(), haut);
  PanelListeDiplome->setGeometry(0, haut, PanelFenetreCursus->width(), h - haut);
  ListeCursus->setGeometry(0, 0, PanelListeCursus->width(), std::max(haut - 2, 1));
  ListeCursus->Disposer();
}

void TFicheListeCursus::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerPanneaux();
}

std::vector<uint32_t> TFicheListeCursus::CollecterSelectionCursus() const {
  std::vector<int32_t> lignes;
  for (int n = 1; n <= ListeCursus->NombreSelectionnes(); ++n) lignes.push_back(ListeCursus->LigneSelectionnee(n));
  return CursusDesLignes(lignes);
}

void TFicheListeCursus::SelectionnerCursusListe(const std::vector<uint32_t>& cursus) {
  remplissage_ = true;
  ListeCursus->ViderSelection();
  for (int32_t ligne : LignesDesCursus(cursus)) ListeCursus->SelectionnerLigne(ligne);
  remplissage_ = false;
  ListeCursus->Liste->viewport()->update();
}

void TFicheListeCursus::ActualiserListeCursus(bool avecChangementSelection) {
  shell::TypeEmplacementGenreDonnees& e = EmplacementCursus();
  // The selection is read before the rows change under it.
  const bool suivre = shell::ZoneDonnees.ListesSuivent != 0;
  const std::vector<uint32_t> garde = suivre ? CollecterSelectionCursus() : ValeursEnsembleCursus(e.SelectionARestaurer);
  RemplirTableListeCursus();
  AfficherDiplomesDesCursus(PanelListeDiplome);
  remplissage_ = true;
  ListeCursus->ActualiserLignes(NombreCursusListe(2), 2, 0);
  remplissage_ = false;
  SelectionnerCursusListe(garde);
  if (avecChangementSelection) SelectionCursusChangee();
  ActualiserDiplomesDesCursus();
  MettreAJourTitre();
}

void TFicheListeCursus::SelectionCursusChangee() {
  shell::TypeEmplacementGenreDonnees& e = EmplacementCursus();
  const std::vector<uint32_t> cursus = CollecterSelectionCursus();
  MettreDansEnsembleCursus(e.ElementsMemorises, cursus);
  if (shell::ZoneDonnees.ListesSuivent) MettreDansEnsembleCursus(e.SelectionARestaurer, cursus);
  if (e.SelectionARestaurer.Nombre == 0) {
    e.ElementCourant = 0;
    TamponCursusCourant = TypeCursus{};
  } else if (!cursus.empty()) {
    e.ElementCourant = cursus.front();
    if (TableCursus != nullptr) {
      SauverPositionCursus();
      if (XiAllerA(TableCursus, cursus.front())) TamponCursusCourant = *TableCursus;
      RestaurerPositionCursus();
    }
  }
  TitreSelectionListeCursus->setText(QString::number(cursus.size()));
  shell::RafraichirAffichageCourant(false, true, false, true);
}

void TFicheListeCursus::MettreAJourTitre() {
  if (TableCursus == nullptr) return;
  LabelTitreCursus->setText(platform::VersQString(TexteTitreListeCursus()));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  TitreSelectionListeCursus->setText(QString::number(ListeCursus->NombreSelectionnes()));
}

std::string TFicheListeCursus::TexteCellule(int col, int row) const {
  const uint32_t c = CursusDeLigne(row - ListeCursus->FixedRows() + 1);
  return c != 0 ? TexteCelluleCursus(c, ListeCursus->NomColonneAffichee(col + 1)) : std::string();
}

void TFicheListeCursus::TrierSelonCurseur() {
  if (placementCurseur_) return;
  const std::vector<uint32_t> garde = CollecterSelectionCursus();
  GenreTriListeCursus = GenreTriDeColonne(ListeCursus->ColonneTriee(1));
  RecalculerTextesTriCursus();
  remplissage_ = true;
  ListeCursus->ActualiserLignes(NombreCursusListe(2), 2, 0);
  remplissage_ = false;
  SelectionnerCursusListe(garde);
}

bool TFicheListeCursus::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeCursus->Liste->viewport()) return QWidget::eventFilter(objet, e);
  if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(objet, e);
  const auto* souris = static_cast<QMouseEvent*>(e);
  const QPoint p = souris->position().toPoint();
  const controls::TListCoord c = ListeCursus->Liste->CelluleSousSouris(p.x(), p.y());
  if (e->type() == QEvent::MouseMove) {
    // Only a cut cell shows its whole text as a hint.
    const std::string texte = c.X >= 0 && c.Y >= ListeCursus->FixedRows() ? TexteCellule(c.X, c.Y) : std::string();
    const int largeur = texte.empty() ? 0 : QFontMetrics(ListeCursus->Liste->font()).horizontalAdvance(platform::VersQString(texte));
    if (texte.empty() || ListeCursus->Liste->GetColWidths(c.X) > largeur + 4)
      QToolTip::hideText();
    else
      QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(texte), ListeCursus->Liste->viewport());
  } else if (souris->button() == Qt::LeftButton && c.Y == 0 && c.X >= 0 &&
             ListeCursus->NomColonneAffichee(c.X + 1) == "ColModuleFamille" && shell::FicheGlobales != nullptr) {
    // The family title opens the curricula's family menu under it.
    const platform::TRect r = ListeCursus->Liste->RectangleCellule(c.X, ListeCursus->FixedRows() > 1 ? 1 : 0);
    const bool bulles = ListeCursus->Liste->ShowHint;
    ListeCursus->Liste->ShowHint = false;
    shell::FicheGlobales->AfficherMenuFamilles(kFamilleCursus, true,
                                               ListeCursus->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Top)));
    ListeCursus->Liste->ShowHint = bulles;
    ListeCursus->Liste->viewport()->update();
  }
  return QWidget::eventFilter(objet, e);
}

std::vector<uint32_t> CursusSelectionnes() {
  if (listeCursusOuverte != nullptr) return listeCursusOuverte->CollecterSelectionCursus();
  return ValeursEnsembleCursus(EmplacementCursus().ElementsMemorises);
}

void SelectionnerToutCursus() {
  TFicheListeCursus* l = listeCursusOuverte;
  if (l == nullptr) return;
  l->ListeCursus->ViderSelection();
  for (int32_t ligne = 1; ligne <= NombreCursusListe(2); ++ligne) l->ListeCursus->SelectionnerLigne(ligne);
  l->ActualiserListeCursus(true);
}

bool SupprimerCursusSelectionnes() {
  if (!ConfirmerSuppressionCursus(CursusSelectionnes())) return false;
  if (listeCursusOuverte != nullptr) listeCursusOuverte->ListeCursus->ViderSelection();
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, false, true, false);
  return true;
}

void DupliquerCursusSelectionnes() {
  const std::vector<uint32_t> nouveaux = DupliquerCursus(CursusSelectionnes());
  if (listeCursusOuverte != nullptr) listeCursusOuverte->ListeCursus->ViderSelection();
  shell::RafraichirAffichageCourant(true, true, true, false);
  if (nouveaux.empty() || listeCursusOuverte == nullptr) return;
  // Each copy that has a row is selected, and the display follows.
  listeCursusOuverte->SelectionnerCursusListe(nouveaux);
  listeCursusOuverte->SelectionCursusChangee();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

void CreerListeCursus(QWidget* parent) {
  if (listeCursusOuverte != nullptr) {
    TFicheListeCursus* ancienne = listeCursusOuverte;
    listeCursusOuverte = nullptr;
    delete ancienne;
  }
  auto* liste = new TFicheListeCursus(parent);
  shell::TypeDescripteurListe& d = EmplacementCursus().Descripteur;
  d = shell::TypeDescripteurListe{};
  d.Liste = liste->ListeCursus;
  d.Configurer = [] {
    if (auto* l = ListeCursusOuverte()) l->DefinirColonnesCursus();
  };
  d.AppliquerColonnes = [](int) {
    if (auto* l = ListeCursusOuverte()) l->AppliquerCatalogueColonnesCursus();
  };
  d.Dimensionner = [] {
    if (auto* l = ListeCursusOuverte()) l->DisposerListeCursus();
  };
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (auto* l = ListeCursusOuverte()) MettreDansEnsembleCursus(ensemble, l->CollecterSelectionCursus());
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (auto* l = ListeCursusOuverte()) l->SelectionnerCursusListe(ValeursEnsembleCursus(ensemble));
  };
  d.Rafraichir = [](bool drapeau) {
    if (auto* l = ListeCursusOuverte()) l->ActualiserListeCursus(drapeau);
  };
  d.Quitter = &QuitterListeCursus;
  liste->DefinirColonnesCursus();
  liste->ActualiserListeCursus(false);
  liste->SelectionnerCursusListe(ValeursEnsembleCursus(EmplacementCursus().ElementsMemorises));
  liste->DisposerListeCursus();
  liste->show();
}

void QuitterListeCursus() {
  TFicheListeCursus* l = listeCursusOuverte;
  EmplacementCursus().Descripteur = shell::TypeDescripteurListe{};
  MasquerDiplomesDesCursus();
  if (l == nullptr) return;
  listeCursusOuverte = nullptr;
  LibererTableListeCursus();
  l->hide();
  l->deleteLater();
}

}  // namespace velcor::ecrans
