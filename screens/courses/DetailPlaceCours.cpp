#include "screens/courses/DetailPlaceCours.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>

#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

namespace {

constexpr int kSemainesAnneeDetail = 52;
// Keys whose accented letter is followed by a hexadecimal digit are written in two literals.
constexpr char kCleNonPlaceDetail[] = "SupConstNon_plac\xE9" "3";
constexpr char kCleADetail[] = "SupConst\xE0" "1";
// Light yellow behind the summary rows when sorted on the place.
const QColor kFondResumeDetail(0xFF, 0xFF, 0xC1);

bool EtatPlaceDetail(uint8_t etat) { return etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple; }

bool AjouterFractionDetail(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableCours));
  return false;
}

int32_t PlaceNonPlaceDetail() { return std::max(1, Geometrie.PlacesParSemaine); }

}  // namespace

std::vector<LigneDetailPlace> RemplirDetailPlace(uint32_t cours) {
  std::vector<LigneDetailPlace> lignes;
  if (TableCours == nullptr) return lignes;
  SauverPointeurCours();
  std::vector<uint32_t> examines;
  if (XiAllerA(TableCours, cours)) {
    if (TableCours->Genre == kGenreCoursEntier)
      ParcourirFractionsDuCours(&AjouterFractionDetail, &examines, false);
    else if (EtatPlaceDetail(TableCours->Etat))
      examines.push_back(cours);
  }
  const int32_t nonPlace = PlaceNonPlaceDetail();
  std::map<uint32_t, int32_t> resumes;  // place x 65536 + duration (0 unplaced) -> lessons
  const TParametresBase& parametres = ParametresDeLaBase();
  for (uint32_t c : examines) {
    if (!XiAllerA(TableCours, c)) continue;
    const TypeCours k = *TableCours;
    const int32_t seances = static_cast<int32_t>(k.NombreSemaines);
    if (!EtatPlaceDetail(k.Etat)) {
      resumes[static_cast<uint32_t>(nonPlace) << 16] += seances;
      continue;
    }
    const int32_t jour = parametres.JourDuCreneau(static_cast<int32_t>(k.Place));
    const bool mobileNonPlace = !EtatPlaceDetail(k.Etat) && k.Mobile != 0;
    const int32_t pas = std::max(kSemainesAnneeDetail, seances);
    int32_t ajoutees = 0;
    for (int32_t n = 1; n <= pas && ajoutees < seances; ++n) {
      // After week 52 the walk starts again from week 1.
      const int32_t semaine = (n - 1) % kSemainesAnneeDetail + 1;
      if (!k.SemainesPlacees.Contient(semaine)) continue;
      LigneDetailPlace l;
      l.Cours = c;
      l.Date = mobileNonPlace ? parametres.DerniereDate() + semaine * 1000.0 + n
                              : TJourTS::DateDuJourDeSemaine(jour, semaine, parametres.PremiereDate());
      l.Place = static_cast<int32_t>(k.Place);
      l.Duree = static_cast<int32_t>(k.Duree);
      lignes.push_back(l);
      ++ajoutees;
      ++resumes[(static_cast<uint32_t>(k.Place) << 16) + (k.Duree & 0xFFFF)];
    }
  }
  for (const auto& [cle, nombre] : resumes) {
    LigneDetailPlace l;
    l.Place = static_cast<int32_t>(cle >> 16);
    l.Duree = static_cast<int32_t>(cle & 0xFFFF);
    l.Seances = nombre;
    lignes.push_back(l);
  }
  RestaurerPointeurCours();
  return lignes;
}

int32_t TrierDetailPlace(std::vector<LigneDetailPlace>& lignes, int32_t colonne) {
  const int32_t nonPlace = PlaceNonPlaceDetail();
  int32_t montrees = 0;
  for (LigneDetailPlace& l : lignes) {
    const bool horsPlace = l.Place >= nonPlace;
    if (colonne == 1) {
      l.Montree = true;
      l.CleA = horsPlace ? -1 : l.Place;
      l.CleB = l.Date;
    } else {
      l.CleA = horsPlace ? -1 : l.Date;
      l.CleB = 0;
      // The summary of placed lessons says nothing in date order; the unplaced one stays.
      l.Montree = !l.Resume() || horsPlace;
    }
    if (l.Montree) ++montrees;
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const LigneDetailPlace& a, const LigneDetailPlace& b) {
    return std::make_tuple(!a.Montree, a.CleA, a.CleB) < std::make_tuple(!b.Montree, b.CleA, b.CleB);
  });
  return montrees;
}

std::string TexteJourEtHeureDetail(const LigneDetailPlace& l, int32_t colonne) {
  if (colonne == 1 && !l.Resume()) return {};
  if (l.Place >= PlaceNonPlaceDetail()) return TraduireCle(kCleNonPlaceDetail);
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const int32_t jour = ParametresDeLaBase().JourDuCreneau(l.Place);
  const int32_t debut = l.Place % parJour;
  const int32_t fin = (l.Place + std::max(1, l.Duree) - 1) % parJour;
  return TJourTS::NomDuJour(jour, true, false, true) + " " + TraduireCle("SupConstDe") + " " + LibelleHeure(0, debut) +
         " " + TraduireCle(kCleADetail) + " " + LibelleHeure(1, fin) + " ";
}

std::string TexteDateDetail(const LigneDetailPlace& l) {
  if (!l.Resume()) return platform::FormaterDate("dd mmmm yyyy", l.Date);
  return std::to_string(l.Seances) + " " + TraduireCle(l.Seances < 2 ? "SupConstSeance" : "SupConstSeances");
}

TFicheDetailPlaceCours::TFicheDetailPlaceCours(uint32_t cours, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheDetailPlaceCours"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrDetailPlaceCoursTitreFenetre")));
  auto* disposition = new QVBoxLayout(this);
  ListeDetail = new QTableWidget(this);
  ListeDetail->setObjectName(QStringLiteral("ListeDetail"));
  ListeDetail->setColumnCount(3);
  ListeDetail->setHorizontalHeaderLabels({platform::VersQString(TraduireCle("SupConstJourEtHeure")),
                                          platform::VersQString(TraduireCle("SupConstDate1")), QString()});
  QFont titres = ListeDetail->horizontalHeader()->font();
  titres.setBold(true);
  ListeDetail->horizontalHeader()->setFont(titres);
  ListeDetail->verticalHeader()->hide();
  ListeDetail->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeDetail->setSelectionMode(QAbstractItemView::NoSelection);
  const int barre = ListeDetail->verticalScrollBar()->sizeHint().width();
  ListeDetail->setColumnWidth(0, 200);
  ListeDetail->setColumnWidth(1, 125);
  ListeDetail->setColumnWidth(2, std::max(0, barre - 2));
  ListeDetail->horizontalHeader()->setStretchLastSection(true);
  ListeDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListeDetail->setFocusPolicy(Qt::NoFocus);
  ListeDetail->setMinimumWidth(200 + 125 + barre + 2 * ListeDetail->frameWidth() + 2);
  ListeDetail->setMinimumHeight(300);
  disposition->addWidget(ListeDetail, 1);
  BtnFermer = new QPushButton(platform::VersQString(TraduireCle("SupConstFermer1")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  disposition->addWidget(BtnFermer, 0, Qt::AlignRight);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
  connect(ListeDetail->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { ListeDetailSurTrierColonnes(section + 1); });
  lignes_ = RemplirDetailPlace(cours);
  ListeDetailSurTrierColonnes(1);
}

void TFicheDetailPlaceCours::ListeDetailSurTrierColonnes(int32_t colonne) {
  // The filler column sorts as the dates.
  colonne_ = colonne == 1 ? 1 : 2;
  TrierDetailPlace(lignes_, colonne_);
  Afficher();
}

void TFicheDetailPlaceCours::Afficher() {
  int32_t montrees = 0;
  for (const LigneDetailPlace& l : lignes_) montrees += l.Montree ? 1 : 0;
  ListeDetail->setRowCount(montrees);
  int row = 0;
  for (const LigneDetailPlace& l : lignes_) {
    if (!l.Montree) continue;
    auto* jour = new QTableWidgetItem(platform::VersQString(TexteJourEtHeureDetail(l, colonne_)));
    auto* date = new QTableWidgetItem(platform::VersQString(TexteDateDetail(l)));
    auto* vide = new QTableWidgetItem();
    vide->setBackground(palette().button());
    if (colonne_ == 1 && l.Resume()) {
      for (QTableWidgetItem* item : {jour, date}) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        item->setBackground(kFondResumeDetail);
      }
    }
    ListeDetail->setItem(row, 0, jour);
    ListeDetail->setItem(row, 1, date);
    ListeDetail->setItem(row, 2, vide);
    ++row;
  }
}

void AfficherDetailPlaceCours(uint32_t cours) {
  TFicheDetailPlaceCours fiche(cours);
  fiche.exec();
}

}  // namespace velcor::ecrans
