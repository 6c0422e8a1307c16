#include "reports/courses/EcrImpCoursDeRessource.h"

#include "shell/ModesAffichage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/core/Cp1252.h"

#include "accounting/TotauxRessources.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "courses/PeriodeTravail.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/courses/ImpCumulCoursDeRessource.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/lists/QRVCLImprimante.h"
#include "screens/courses/CoursDeRessource.h"
#include "screens/courses/EcrAffCoursDeRessource.h"

namespace velcor::impcours {

namespace {

// The option stored at each position from 1 to 55 (position 0 is the mode, 56 to 61 the states).
constexpr std::array<uint8_t, 56> kOptionDePosition = {
    0,  1,  2,  7,  8,  3,  4,  5,  6,  10, 9,  17, 18, 19, 14, 15, 16, 12, 13, 25, 26, 27, 28, 29, 30, 31, 32, 20,
    21, 22, 23, 24, 33, 34, 35, 36, 46, 47, 45, 11, 0,  49, 37, 38, 39, 40, 41, 42, 43, 44, 50, 51, 52, 54, 55, 56};
constexpr int32_t kOptionEtats = 58;
constexpr int32_t kPositionEtats = 56;

// Index by kind of data (3 teachers .. 6 groupings), -1 for another.
int32_t IndiceGenre(uint8_t genre) {
  return genre >= shell::kGenreEnseignants && genre <= shell::kGenreRegroupements ? genre - shell::kGenreEnseignants
                                                                                 : -1;
}

}  // namespace

OptionsImpCoursDeRessource OptionsParDefautImpCDR() {
  OptionsImpCoursDeRessource o{};
  for (int32_t k : {1, 2, 3, 7, 12, 15, 16, 18, 20, 23, 25, 27, 29, 31, 33, 35, 37, 50, 54})
    o[static_cast<size_t>(k)] = 1;
  o[kOptionEtats] = (1u << 1) | (1u << 2) | (1u << 5);
  return o;
}

uint32_t NumeroImpressionCDR(uint8_t genre, uint8_t mode) {
  static constexpr std::array<uint32_t, 4> kBase = {30701, 40601, 50501, 60401};
  const int32_t i = IndiceGenre(genre);
  return i < 0 ? 0 : kBase[static_cast<size_t>(i)] + (mode == kModeEmploiEnListe ? 1 : 0);
}

const char* CleTitreFenetreCDR(uint8_t genre, uint8_t mode) {
  static constexpr std::array<const char*, 4> kCumul = {
      "EcrImpCoursDeRessourceCumulEnseignantTitreFenetre", "EcrImpCoursDeRessourceCumulDiplomeTitreFenetre",
      "EcrImpCoursDeRessourceCumulEleveTitreFenetre", "EcrImpCoursDeRessourceCumulGroupeTitreFenetre"};
  static constexpr std::array<const char*, 4> kEmploi = {
      "EcrImpCoursDeRessourceORZEnseignantTitreFenetre", "EcrImpCoursDeRessourceORZDiplomeTitreFenetre",
      "EcrImpCoursDeRessourceORZEleveTitreFenetre", "EcrImpCoursDeRessourceORZGroupeTitreFenetre"};
  const int32_t i = IndiceGenre(genre);
  if (i < 0) return "";
  return (mode == kModeEmploiEnListe ? kEmploi : kCumul)[static_cast<size_t>(i)];
}

const char* CleTitrePageCDR(uint8_t genre, uint8_t mode) {
  static constexpr std::array<const char*, 4> kCumul = {
      "EcrImpCoursDeRessourceEnseignanttitrepageCumul", "EcrImpCoursDeRessourceDiplometitrepageCumul",
      "EcrImpCoursDeRessourceEleveTitrePageCumul", "EcrImpCoursDeRessourceGroupetitrepageCumul"};
  if (mode == kModeEmploiEnListe) return "EcrImpCoursDeRessourcetitrepageORZ";
  const int32_t i = IndiceGenre(genre);
  return i < 0 ? "" : kCumul[static_cast<size_t>(i)];
}

void EcrireOptionsImpCDR(const OptionsImpCoursDeRessource& o, uint8_t mode, uint8_t* zone) {
  zone[0] = mode;
  for (size_t p = 1; p < kOptionDePosition.size(); ++p) zone[p] = o[kOptionDePosition[p]];
  for (int32_t etat = 0; etat < 6; ++etat)
    zone[kPositionEtats + etat] = static_cast<uint8_t>((o[kOptionEtats] >> etat) & 1u);
}

uint8_t LireOptionsImpCDR(const uint8_t* zone, OptionsImpCoursDeRessource& o) {
  for (size_t p = 1; p < kOptionDePosition.size(); ++p) o[kOptionDePosition[p]] = zone[p];
  uint8_t etats = 0;
  for (int32_t etat = 0; etat < 6; ++etat)
    if (zone[kPositionEtats + etat] != 0) etats = static_cast<uint8_t>(etats | (1u << etat));
  o[kOptionEtats] = etats;
  // A byte other than 0 or 1 names no print number: the cumulated list.
  return zone[0] == kModeEmploiEnListe ? kModeEmploiEnListe : kModeListeCumul;
}

}  // namespace velcor::impcours

// ---- The screen -------------------------------------------------------------------------------

namespace velcor::impcours {

namespace {

// The resource kind listed by a kind of data (students apart).
int32_t GenreRessourceDe(uint8_t genre) {
  switch (genre) {
    case shell::kGenreEnseignants: return kGenreEnseignant;
    case shell::kGenreDiplomes: return kGenreClasse;
    case shell::kGenreRegroupements: return kGenreGroupe;
    default: return -1;
  }
}

// The classes list shows the parts apart when its detail flag is set.
bool ComposantesAffichees() {
  const auto& d = shell::ZoneDonnees.DrapeauxListes;
  return kGenreClasse < d.size() && d[kGenreClasse];
}

int32_t NombreEleves() { return TableEleves != nullptr ? XiNombre(TableEleves) : 0; }

}  // namespace

TFicheImpCoursDeRessource::TFicheImpCoursDeRessource(uint8_t genre)
    : TFicheImpression(NumeroImpressionCDR(genre, kModeListeCumul), 4), Genre(genre) {
  Selection = [] { return ecrans::CoursDeRessourceEtat.RessourcesMemorisees; };
}

void TFicheImpCoursDeRessource::FormCreate() {
  const int32_t g = GenreRessourceDe(Genre);
  const int32_t nombre = Genre == shell::kGenreEleves ? NombreEleves() : g >= 0 ? NombreRessourcesDuGenre(g, 1) : 0;
  if (nombre == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpCoursDeRessource::InitialiserLesParametres() {
  TFicheImpression::InitialiserLesParametres();
  listes::TLogiqueImprimante& p = Panneau();
  p.Cocher(listes::kCaseEntete, Mode == kModeListeCumul);
  p.Cocher(listes::kCaseDate, Mode == kModeListeCumul);
  p.Cocher(listes::kCaseNumeroPage, Mode == kModeListeCumul);
  premiereUtilisation_ = true;
}

void TFicheImpCoursDeRessource::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  const int32_t g = GenreRessourceDe(Genre);
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  if (Genre == shell::kGenreEleves) {
    p.DefinirNombreExtraction(NombreEleves(), true);
    p.DefinirNombreTout(NombreEleves(), true);
    return;
  }
  p.DefinirNombreExtraction(g >= 0 ? NombreRessourcesDuGenre(g, 2) : 0, true);
  p.DefinirNombreTout(g >= 0 ? NombreRessourcesDuGenre(g, 1) : 0, true);
}

void TFicheImpCoursDeRessource::LectureDesParametresOptionnels(const uint8_t* zone) {
  const uint8_t sites = Options[48];
  if (!premiereUtilisation_ && listes::ChercherParametresImpression(NumeroImpressionCDR(Genre, kModeListeCumul)).has_value()) {
    LireOptionsImpCDR(zone, Options);
  } else {
    // First use for the kind: the records of both modes written with the default options.
    Options = OptionsParDefautImpCDR();
    for (uint8_t mode : {kModeListeCumul, kModeEmploiEnListe}) {
      listes::TEnregistrementParametresImpression e{};
      const uint32_t numero = NumeroImpressionCDR(Genre, mode);
      if (const auto existant = listes::ChercherParametresImpression(numero)) e = *existant;
      for (int i = 0; i < 4; ++i) e[static_cast<size_t>(i)] = static_cast<uint8_t>(numero >> (8 * i));
      EcrireOptionsImpCDR(Options, Mode, e.data() + listes::kDebutZoneEcran);
      listes::EcrireParametresImpression(e);
    }
    premiereUtilisation_ = false;
  }
  Options[48] = sites;  // the sites entry is not stored
  // A state set of none is shown as the placed state.
  if (Options[58] == 0) Options[58] = 1u << 2;
}

void TFicheImpCoursDeRessource::EcritureDesParametresOptionnels(uint8_t* zone) const {
  EcrireOptionsImpCDR(Options, Mode, zone);
}

std::vector<uint32_t> TFicheImpCoursDeRessource::RessourcesAImprimer() const {
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return Selection ? Selection() : std::vector<uint32_t>{};
  std::vector<uint32_t> ressources;
  if (Genre == shell::kGenreEleves) {
    if (TableEleves == nullptr) return ressources;
    XiSauverPosition(TableEleves);
    for (bool ok = XiPremier(TableEleves, 0); ok; ok = XiSuivant(TableEleves, 0)) ressources.push_back(XiNumeroCourant(TableEleves));
    XiRestaurerPosition(TableEleves);
    return ressources;
  }
  const int32_t g = GenreRessourceDe(Genre);
  if (g < 0 || TableRelationsRessources == nullptr) return ressources;
  const int32_t mode = choix == listes::kChoixExtraction ? 2 : 1;
  XiSauverPosition(TableRelationsRessources);
  const int32_t nombre = NombreRessourcesDuGenre(g, mode);
  for (int32_t i = 1; static_cast<int32_t>(ressources.size()) < nombre; ++i) {
    if (!AllerARelationDeRang(g, mode, i)) break;
    if (TableRelationsRessources->GenreSeconde != g) continue;
    ressources.push_back(TableRelationsRessources->Seconde);
  }
  XiRestaurerPosition(TableRelationsRessources);
  return ressources;
}

void TFicheImpCoursDeRessource::CopierOptionsImpression() const {
  EtatImpCumul& e = EtatImpressionCumul;
  const OptionsImpCoursDeRessource& o = Options;
  const bool enseignants = Genre == shell::kGenreEnseignants;
  e = EtatImpCumul{};
  e.GenreDonnees = Genre;
  e.ModeImpression = Mode;
  e.Ordre = o[1] != 0 ? ecrans::kOrdreParCours : ecrans::kOrdreChronologique;
  e.Regroupement = ParametresUtilisateur().NiveauRegroupementRapport() == ecrans::kRegroupementFamille
                       ? ecrans::kRegroupementFamille
                       : ecrans::kRegroupementTypologie;
  e.AvecParties = !ComposantesAffichees();
  e.NoirEtBlanc = ImpressionNoirEtBlanc;
  e.LignesParPage = NombreLignesParPage;
  e.ColonneSalle = o[3] != 0;
  e.ColonnePonderation = enseignants && o[4] != 0;
  e.ColonneTotal = enseignants && o[5] != 0;
  e.ColonneApport = enseignants ? o[6] != 0 : Genre == shell::kGenreDiplomes && o[10] != 0;
  e.ComposantesEnDetail = (enseignants || Genre == shell::kGenreRegroupements) && o[9] != 0;
  e.UneRessourceParPage = o[2] != 0;
  e.AfficherDates = o[7] != 0;
  e.AfficherSemaines = o[8] != 0;
  e.SemainesCalendaires = static_cast<bool>(SemainesCalendairesUtilisateur) && SemainesCalendairesUtilisateur();
  e.Semaines = SemainesPeriode;
  e.DateDebut = ecrans::CoursDeRessourceEtat.Periode.Debut;
  e.DateFin = ecrans::CoursDeRessourceEtat.Periode.Fin;
}

void TFicheImpCoursDeRessource::AvantCalcul() {
  CopierOptionsImpression();
  const EtatImpCumul& e = EtatImpressionCumul;
  Rapport.LignesFixes = LignesFixesCumul(e.Semaines, e.AfficherDates, e.AfficherSemaines);
}

void TFicheImpCoursDeRessource::RemplirLignesImpression() {
  CopierOptionsImpression();
  EtatImpCumul& e = EtatImpressionCumul;
  ecrans::TFicheAffichageCoursDeRessource* affichage = ecrans::FicheCoursDeRessource();
  const int32_t avant = affichage != nullptr ? affichage->Table.Nombre(affichage->Ordre) : 0;
  ecrans::DemandeCoursDeRessource d;
  d.Ordre = e.Ordre;
  d.NiveauDeploiement = ecrans::CoursDeRessourceEtat.NiveauDeploiement;
  d.Regroupement = e.Regroupement;
  d.Semaines = e.Semaines;
  d.DateDebut = e.DateDebut;
  d.DateFin = e.DateFin;
  d.Impression = true;
  d.AvecParties = e.AvecParties;
  d.AvecApport = e.ColonneApport;
  d.JoursFeries = ReglagesOccupation.OccupationJoursFeries;
  d.CoursNonPlaces = ReglagesOccupation.OccupationCoursNonPlaces;
  d.CoursExtraits = ReglagesOccupation.OccupationCoursExtraits;
  d.Eleves = Genre == shell::kGenreEleves;
  const std::vector<uint32_t> ressources = RessourcesAImprimer();
  CreerTableLignesImpCumul();
  ecrans::TTableCoursDeRessource table;
  auto remplir = [&](std::vector<uint32_t> lot) {
    d.Ressources = std::move(lot);
    table.Construire(d);
    e.DateDebut = table.DateDebut();
    e.DateFin = table.DateFin();
    RemplirLignesImpCumul(table);
  };
  if (e.UneRessourceParPage) {
    for (uint32_t r : ressources) {
      remplir({r});
      CompleterPageCumul();
    }
  } else {
    remplir(ressources);
  }
  e.TexteJourDebut = platform::FormaterDate("dddd dd/mm/yyyy", e.DateDebut);
  e.TexteJourFin = platform::FormaterDate("dddd dd/mm/yyyy", e.DateFin);
  e.IndexJourDebut = ecrans::CoursDeRessourceEtat.Periode.IndexDebut;
  e.IndexJourFin = ecrans::CoursDeRessourceEtat.Periode.IndexFin;
  // Only trailing blank rows: nothing to print.
  while (!TableLignesImpCumul.empty() && TableLignesImpCumul.back().Style == kStyleCumulVide) TableLignesImpCumul.pop_back();
  for (size_t i = 0; i < TableLignesImpCumul.size(); ++i) {
    NouvelleLigne();
    InsererLigne();
  }
  ReconstruireLignesAffichage(avant);
}

void TFicheImpCoursDeRessource::DefinirColonnes(listes::TQRVCLBande& bande) { DefinirColonnesCumul(Rapport, bande); }

namespace {

// The options page: its boxes show the options read when it is shown.
class PageOptionsCDR : public QWidget {
 public:
  explicit PageOptionsCDR(TFicheImpCoursDeRessource& fiche) : fiche_(fiche) {
    auto* l = new QVBoxLayout(this);
    auto texte = [](const char* cle) { return QString::fromStdString(platform::Cp1252VersUtf8(Traduire(cle))); };
    const uint8_t g = fiche.Genre;
    const bool enseignants = g == shell::kGenreEnseignants;
    auto* presentation = new QGroupBox(texte("SupImpCoursDeRessourceTypeTri"), this);
    auto* lp = new QVBoxLayout(presentation);
    parCours_ = new QRadioButton(texte("SupImpCoursDeRessourceTriCumul"), presentation);
    chrono_ = new QRadioButton(texte("SupImpCoursDeRessourceTriChronologique"), presentation);
    lp->addWidget(parCours_);
    lp->addWidget(chrono_);
    l->addWidget(presentation);
    connect(parCours_, &QRadioButton::toggled, this, [this](bool v) { Changer(1, v); });
    auto* disposition = new QGroupBox(texte("SupImpressionDisposition"), this);
    auto* ld = new QVBoxLayout(disposition);
    const char* parPage = enseignants ? "EcrImpCoursDeRessourceUnProfesseurParPage"
                          : g == shell::kGenreDiplomes ? "EcrImpCoursDeRessourceUnDiplomeParPage"
                          : g == shell::kGenreEleves   ? "EcrImpCoursDeRessourceUnEtudiantParPage"
                                                       : "EcrImpCoursDeRessourceUnRegroupementParPage";
    Case(ld, disposition, texte(parPage), 2);
    l->addWidget(disposition);
    auto* periode = new QGroupBox(texte("SupImpressionPeriodeImpression"), this);
    auto* lpe = new QVBoxLayout(periode);
    Case(lpe, periode, texte("SupConstDates"), 7);
    Case(lpe, periode, texte("EcrImpCalendrierNoSemaine"), 8);
    l->addWidget(periode);
    auto* colonnes = new QGroupBox(texte("SupImpressionColonnesOptionnelles"), this);
    auto* lc = new QVBoxLayout(colonnes);
    Case(lc, colonnes, texte("SupConstSalle1"), 3);
    if (enseignants) {
      Case(lc, colonnes, texte("SupConstPond\xE9ration2"), 4);
      Case(lc, colonnes, texte("EcrParamCoursDeRessourceTotal"), 5);
      apport_ = Case(lc, colonnes, texte("SupConstApport1"), 6);
    }
    if (g == shell::kGenreDiplomes) apport_ = Case(lc, colonnes, texte("SupConstCursus1"), 10);
    l->addWidget(colonnes);
    if (enseignants || g == shell::kGenreRegroupements) {
      auto* groupe = new QGroupBox(texte("SupConstRegroupement1"), this);
      auto* lg = new QVBoxLayout(groupe);
      Case(lg, groupe, texte("EcrImpCoursDeRessourceDetailComposante"), 9);
      l->addWidget(groupe);
    }
    l->addStretch();
  }

 protected:
  void showEvent(QShowEvent* e) override {
    lecture_ = true;
    const OptionsImpCoursDeRessource& o = fiche_.Options;
    parCours_->setChecked(o[1] != 0);
    chrono_->setChecked(o[1] == 0);
    for (auto& [c, option] : cases_) c->setChecked(o[static_cast<size_t>(option)] != 0);
    if (apport_ != nullptr) apport_->setEnabled(o[1] != 0);
    lecture_ = false;
    QWidget::showEvent(e);
  }

 private:
  QCheckBox* Case(QVBoxLayout* l, QWidget* parent, const QString& texte, int option) {
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString("Option%1").arg(option));
    l->addWidget(c);
    cases_.emplace_back(c, option);
    connect(c, &QCheckBox::toggled, this, [this, option](bool v) { Changer(option, v); });
    return c;
  }
  void Changer(int option, bool v) {
    if (lecture_) return;
    fiche_.Options[static_cast<size_t>(option)] = v ? 1 : 0;
    // The contribution and curriculum columns go with the cumulated display mode only.
    if (option == 1 && apport_ != nullptr) apport_->setEnabled(v);
    fiche_.EcritureDesParametres();
  }
  TFicheImpCoursDeRessource& fiche_;
  QRadioButton *parCours_ = nullptr, *chrono_ = nullptr;
  QCheckBox* apport_ = nullptr;
  std::vector<std::pair<QCheckBox*, int>> cases_;
  bool lecture_ = false;
};

}  // namespace

void AjouterOptionsImpCoursDeRessource(QTabWidget& onglets, TFicheImpCoursDeRessource& fiche) {
  auto* page = new PageOptionsCDR(fiche);
  page->setObjectName("PageOptionsCoursDeRessource");
  onglets.addTab(page, QString::fromStdString(platform::Cp1252VersUtf8(Traduire("SupImpressionOptions"))));
}

bool ImprimerCoursDeRessource(bool requeteSeule) {
  const uint8_t genre = shell::ZoneDonnees.GenreCourant;
  listes::LancerFicheImpression(
      requeteSeule, [genre] { return std::make_unique<TFicheImpCoursDeRessource>(genre); },
      [](listes::TFicheImpression& fiche) {
        auto& cours = static_cast<TFicheImpCoursDeRessource&>(fiche);
        listes::MontrerFicheImpression(fiche, [&cours](listes::TFenetreFicheImpression& f) {
          AjouterOptionsImpCoursDeRessource(*f.QRVCLImprimante1->Onglets, cours);
        });
      });
  return true;
}

}  // namespace velcor::impcours
