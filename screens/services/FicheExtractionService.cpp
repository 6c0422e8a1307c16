/*
 * Runs a modal dialog whose four lists hold record numbers, and turns the ticked ones into a
 * single step of the services' extraction. A click passes from the table row through `Elements` to
 * a set in `Choix`, after which that list and the titles are redrawn. The three action buttons
 * build the step from these sets, insert it and accept the dialog. The four-entry arrays share the
 * index of `ListeExtractionService`, so their order must stay the same. The services' display is
 * refreshed only after the dialog has closed as accepted.
 */
#include "screens/services/FicheExtractionService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "courses/Matieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/services/ServicesAffichage.h"
#include "accounting/TableServices.h"

namespace velcor::services {

namespace {

QString QExtractionService(const std::string& s) { return platform::VersQString(s); }

// Iterating a set gives the numbers in ascending order without duplicates, whatever the order of
// the clicks.
std::vector<uint32_t> VersVecteurExtraction(const std::set<uint32_t>& s) { return {s.begin(), s.end()}; }

// The ticked diplomas go into the step's `Classes`; a list with nothing ticked gives an empty
// vector.
TypeEtapeService EtapeDesChoix(const ChoixExtractionService& c, uint8_t action) {
  TypeEtapeService e;
  e.Action = action;
  e.Enseignants = VersVecteurExtraction(c.Choisis[kListeEnseignants]);
  e.Matieres = VersVecteurExtraction(c.Choisis[kListeMatieres]);
  e.Classes = VersVecteurExtraction(c.Choisis[kListeDiplomes]);
  e.Salles = VersVecteurExtraction(c.Choisis[kListeSalles]);
  return e;
}

// Indexed by `ListeExtractionService`, so the keys must keep the order of the enum.
const char* const kClesTitresExtraction[4] = {"EcrExtractionServiceEnseignant", "EcrExtractionServiceMatiere",
                                               "EcrExtractionServiceDiplome", "EcrExtractionServiceSalle"};

}  // namespace

void ChoixExtractionService::Basculer(ListeExtractionService liste, uint32_t numero) {
  std::set<uint32_t>& s = Choisis[static_cast<size_t>(liste)];
  // `erase` returns how many elements it removed: 0 means the number was not ticked, so it is
  // inserted. Two clicks on the same row leave the set as it was.
  if (!s.erase(numero)) s.insert(numero);
}

std::string ChoixExtractionService::TitreListe(ListeExtractionService liste, const std::string& titre, int32_t lignes) const {
  const size_t n = Choisis[static_cast<size_t>(liste)].size();
  // With 3 ticked out of 25 rows the title ends in "3/25"; with none ticked it ends in "25".
  if (n > 0) return " " + titre + " " + std::to_string(n) + "/" + std::to_string(lignes);
  return " " + titre + " " + std::to_string(lignes);
}

void ChoixExtractionService::Extraire() const {
  // The flag adds a keep-only step on top of the existing ones. Without it, the steps are cleared
  // first and the replacing step inserted afterwards, so the clearing cannot touch the new step.
  // An empty choice still inserts a step here, unlike in `Ajouter`.
  if (ExtraireDeLaListe) {
    InsererEtapeService(EtapeDesChoix(*this, kEtapeGarderSeulement));
    return;
  }
  SupprimerEtapesNonLimitees();
  InsererEtapeService(EtapeDesChoix(*this, kEtapeRemplacer));
}

void ChoixExtractionService::Ajouter() const {
  bool vide = true;
  // `vide` survives only if the four sets are empty; one ticked room is enough to insert the step.
  for (const auto& s : Choisis) vide = vide && s.empty();
  if (!vide) InsererEtapeService(EtapeDesChoix(*this, kEtapeAjouter));
}

void ChoixExtractionService::Enlever() const { InsererEtapeService(EtapeDesChoix(*this, kEtapeEnlever)); }

std::vector<uint32_t> ElementsListeExtractionService(ListeExtractionService liste) {
  std::vector<uint32_t> v;
  if (liste == kListeMatieres) {
    if (TableMatieres == nullptr) return v;
    // The walk moves the table's current record, which other code shares, so the position is saved
    // here and restored after the loop.
    XiSauverPosition(TableMatieres);
    for (bool b = XiPremier(TableMatieres, kIndexMatiereLibelleCode); b; b = XiSuivant(TableMatieres, kIndexMatiereLibelleCode)) {
      // The reserved subject, without a label, heads the list order and is never offered.
      if (TableMatieres->Libelle[0] == 0) continue;
      v.push_back(XiNumeroCourant(TableMatieres));
    }
    XiRestaurerPosition(TableMatieres);
    return v;
  }
  if (TableRessources == nullptr) return v;
  // The diplomas' list reads resources of the class kind; what is neither teachers nor diplomas
  // falls to rooms, subjects having returned above.
  const TypeGenreRessource genre = liste == kListeEnseignants ? kGenreEnseignant : liste == kListeDiplomes ? kGenreClasse : kGenreSalle;
  SauverPositionRessources();
  for (bool b = XiPremier(TableRessources, kIndexRessourceGenreNom); b; b = XiSuivant(TableRessources, kIndexRessourceGenreNom)) {
    // The walk meets resources of several kinds, so another kind is skipped rather than taken as
    // the end.
    if (TableRessources->Genre != genre) continue;
    if (LireChaineCourte(TableRessources->Nom, kLongueurNom).empty()) continue;
    v.push_back(XiNumeroCourant(TableRessources));
  }
  RestaurerPositionRessources();
  return v;
}

TFicheExtractionService::TFicheExtractionService(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheExtractionService"));
  setWindowTitle(QExtractionService(TraduireCle("EcrExtractionServiceTitreFiche")));
  auto* principal = new QVBoxLayout(this);
  auto* listes = new QHBoxLayout();
  // Each value serves both as the panel's minimum width and as its stretch factor, so the lists
  // keep about these proportions when the dialog grows.
  static const int kLargeurs[4] = {130, 170, 170, 130};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QWidget(this);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* titre = new QLabel(panel);
    // A label does not paint its own background by default; without this the palette's `Window`
    // colour would not show.
    titre->setAutoFillBackground(true);
    QPalette pal = titre->palette();
    pal.setColor(QPalette::Window, QColor(0, 64, 128));
    pal.setColor(QPalette::WindowText, QColor(255, 255, 128));
    titre->setPalette(pal);
    QFont f = titre->font();
    f.setBold(true);
    titre->setFont(f);
    auto* liste = new QTableWidget(panel);
    const bool deuxColonnes = i == kListeMatieres || i == kListeDiplomes;
    liste->setColumnCount(deuxColonnes ? 2 : 1);
    liste->horizontalHeader()->hide();
    liste->verticalHeader()->hide();
    liste->verticalHeader()->setDefaultSectionSize(19);
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For a width of 170 this gives (170 - 25) / 3 + 20 = 68 pixels in integer arithmetic; the
    // stretched last section takes the rest.
    if (deuxColonnes) liste->setColumnWidth(0, (kLargeurs[i] - 25) / 3 + 20);
    l->addWidget(titre);
    l->addWidget(liste);
    panel->setMinimumWidth(kLargeurs[i]);
    listes->addWidget(panel, kLargeurs[i]);
    Titres[static_cast<size_t>(i)] = titre;
    Listes[static_cast<size_t>(i)] = liste;
    // Captured by value in the lambda, so each table reports its own list after the loop has moved
    // on.
    const auto quelle = static_cast<ListeExtractionService>(i);
    connect(liste, &QTableWidget::cellClicked, this, [this, quelle](int ligne, int) { ListeSurSelection(quelle, ligne); });
  }
  principal->addLayout(listes, 1);
  BtnExtraireDeLaListe = new QCheckBox(QExtractionService(TraduireCle("EcrExtractionServiceExtraireDeLaListe")), this);
  principal->addWidget(BtnExtraireDeLaListe);
  auto* boutons = new QHBoxLayout();
  BtnAnnuler = new QPushButton(QExtractionService(TraduireCle("SupConstAnnuler1")), this);
  BtnAjouter = new QPushButton(QExtractionService(TraduireCle(platform::DepuisQString(QStringLiteral("SupConstAjouter_à_lextraction4")))), this);
  BtnEnlever = new QPushButton(QExtractionService(TraduireCle("SupConstEnlever_de_lextraction3")), this);
  BtnExtraire = new QPushButton(QExtractionService(TraduireCle("SupConstRemplacer_lextraction2")), this);
  BtnExtraire->setDefault(true);
  boutons->addWidget(BtnAnnuler);
  boutons->addStretch(1);
  boutons->addWidget(BtnAjouter);
  boutons->addWidget(BtnEnlever);
  boutons->addWidget(BtnExtraire);
  principal->addLayout(boutons);
  connect(BtnExtraireDeLaListe, &QCheckBox::toggled, this, [this](bool v) { Choix.ExtraireDeLaListe = v; });
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // The step is inserted before `accept()`, so it is already in place when `exec()` returns and
  // the refresh starts.
  connect(BtnExtraire, &QPushButton::clicked, this, [this] {
    Choix.Extraire();
    accept();
  });
  connect(BtnAjouter, &QPushButton::clicked, this, [this] {
    Choix.Ajouter();
    accept();
  });
  connect(BtnEnlever, &QPushButton::clicked, this, [this] {
    Choix.Enlever();
    accept();
  });
  // The lists are filled before the titles, because the titles take their row counts from
  // `Elements`.
  for (int i = 0; i < 4; ++i) RemplirListe(static_cast<ListeExtractionService>(i));
  BtnExtraireDeLaListe->setChecked(Choix.ExtraireDeLaListe);
  ActualiserTitreListe();
  resize(638, 468);
}

void TFicheExtractionService::RemplirListe(ListeExtractionService liste) {
  QTableWidget* t = Listes[static_cast<size_t>(liste)];
  std::vector<uint32_t>& elements = Elements[static_cast<size_t>(liste)];
  // The vector is replaced along with the rows, so that row i of the table stays element i of
  // `Elements`, which a click relies on.
  elements = ElementsListeExtractionService(liste);
  t->setRowCount(static_cast<int>(elements.size()));
  for (size_t i = 0; i < elements.size(); ++i) {
    const uint32_t n = elements[i];
    const bool coche = Choix.Choisis[static_cast<size_t>(liste)].count(n) != 0;
    const QString marque = coche ? QStringLiteral("\u2714 ") : QStringLiteral("    ");
    std::string premier, second;
    if (liste == kListeMatieres) {
      const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, n));
      // A record that cannot be read keeps its row with empty texts; dropping the row would shift
      // the ones below against `Elements`.
      if (m != nullptr) {
        premier = LireChaineCourte(m->Code, kLongueurCodeMatiere);
        second = LireChaineCourte(m->Libelle, kLongueurLibelleMatiere);
      }
    } else {
      const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
      if (r != nullptr) {
        if (liste == kListeDiplomes) {
          premier = LireChaineCourte(r->Code, kLongueurCode);
          second = LireChaineCourte(r->Nom, kLongueurNom);
        } else {
          premier = liste == kListeEnseignants ? NomCompletEnseignantDe(n, false, true) : LireChaineCourte(r->Nom, kLongueurNom);
        }
      }
    }
    // The table owns its items and deletes the one it replaces, so redrawing a list does not leak.
    t->setItem(static_cast<int>(i), 0, new QTableWidgetItem(marque + QExtractionService(premier)));
    if (t->columnCount() > 1) t->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QExtractionService(second)));
  }
}

void TFicheExtractionService::ActualiserTitreListe() {
  for (int i = 0; i < 4; ++i) {
    const auto liste = static_cast<ListeExtractionService>(i);
    Titres[static_cast<size_t>(i)]->setText(QExtractionService(
        Choix.TitreListe(liste, TraduireCle(kClesTitresExtraction[i]), static_cast<int32_t>(Elements[static_cast<size_t>(i)].size()))));
  }
}

void TFicheExtractionService::ListeSurSelection(ListeExtractionService liste, int32_t ligne) {
  const std::vector<uint32_t>& elements = Elements[static_cast<size_t>(liste)];
  if (ligne < 0 || ligne >= static_cast<int32_t>(elements.size())) return;
  // The toggle comes before the redraw, which reads the ticks from `Choix`. The number is also
  // taken first because `elements` refers to the vector that `RemplirListe` overwrites.
  Choix.Basculer(liste, elements[static_cast<size_t>(ligne)]);
  Listes[static_cast<size_t>(liste)]->clearSelection();
  RemplirListe(liste);
  ActualiserTitreListe();
}

void DefinirExtractionServices() {
  // A new dialog on each call, so the ticks start empty and none carry over from an earlier
  // extraction.
  TFicheExtractionService fiche;
  // One computation once the dialog is accepted: the refresh recomputes.
  if (fiche.exec() == QDialog::Accepted) ActualiserAffichageServices();
}

}  // namespace velcor::services
