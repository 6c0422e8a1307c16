/*
 * Finds the courses of one resource that still wait for a place and lets the user pick one in a
 * modal table. A walk over the resource's links gathers course numbers, which are made unique and
 * ranked; the dialog keeps that vector, so table row i and cours_[i] name the same course. Picking
 * a row closes the dialog, then replaces the course selection and refreshes the display. The
 * shared TableCours cursor moves along the way: the walk and the filling of the table put it back,
 * while ValiderCoursNonPlace does not.
 */
#include "screens/courses/CoursNonPlaces.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "screens/courses/EcrAffEnListe.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

bool EtatNonPlaceListe(uint8_t etat) { return etat == kEtatEchec || etat == kEtatAPlacer || etat == kEtatNonPlacable; }

struct RechercheNonPlaces {
  std::vector<uint32_t> Cours;
};

// Called by the walk for a link, with TableRelationsCours standing on it. The same course can be
// added several times here; CoursNonPlacesDe removes the repeats.
uint8_t AjouterCoursNonPlace(void* d) {
  auto* r = static_cast<RechercheNonPlaces*>(d);
  const uint32_t cours = TableRelationsCours->Cours;
  // The test below has to move the course cursor, so it is saved around it and the walk goes on
  // with the cursor where it was.
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours) && TableCours->Genre != kGenreCoursEntier && EtatNonPlaceListe(TableCours->Etat))
    r->Cours.push_back(cours);
  RestaurerPointeurCours();
  return 0;
}

}  // namespace

std::vector<uint32_t> CoursNonPlacesDe(uint32_t ressource) {
  RechercheNonPlaces r;
  if (TableCours == nullptr || TableRelationsCours == nullptr || ressource == 0) return r.Cours;
  // Only links that matter on SemainesConsiderees are asked for, so the list changes with the
  // active weeks.
  ParcourirRelationsRessource(ressource, &AjouterCoursNonPlace, &r, false, false, true, SemainesConsiderees);
  // std::unique drops adjacent repeats only, hence the sort by number first: 7, 3, 7 becomes 3, 7,
  // 7, then 3, 7.
  std::sort(r.Cours.begin(), r.Cours.end());
  r.Cours.erase(std::unique(r.Cours.begin(), r.Cours.end()), r.Cours.end());
  // In the course list's order.
  std::vector<std::pair<int32_t, uint32_t>> rangs;
  // The rank comes first in the pair so that it drives the sort: courses 3 and 7 with ranks 12 and
  // 5 come out as 7, 3.
  for (uint32_t c : r.Cours) rangs.emplace_back(XiRangDuNumero(TableCours, c, kIndexCoursListe), c);
  std::sort(rangs.begin(), rangs.end());
  std::vector<uint32_t> cours;
  for (const auto& [rang, c] : rangs) cours.push_back(c);
  return cours;
}

std::string TitreCoursNonPlacesDe(uint32_t ressource) {
  std::string nom;
  if (TableRessources != nullptr) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource)) {
      // A teacher with no first name is titled by the plain name, like other resources.
      // NomCompletEnseignant is given no record number, so it has to be called while the cursor
      // stands on the teacher.
      const std::string prenom = texte_court::Lire(TableRessources->Prenom, kLongueurNom);
      nom = TableRessources->Genre == kGenreEnseignant && !prenom.empty() ? NomCompletEnseignant(false, true)
                                                                          : texte_court::Lire(TableRessources->Nom, kLongueurNom);
    }
    RestaurerPositionRessources();
  }
  // A resource that is not found leaves the name empty and the title ends after the space.
  return TraduireCle("EcrCoursNonPlacesDe") + " " + nom;
}

void ValiderCoursNonPlace(uint32_t cours) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return;
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreCours];
  // What was remembered of an earlier selection is emptied before the new one is made.
  EnsembleVider(e.SelectionARestaurer);
  EnsembleVider(e.ElementsMemorises);
  // This works on the current course, so it comes before the calls that may move the cursor.
  if (TableCours->DansExtraction == 0) ModifierExtractionCoursCourant(true, true);
  TListeCours liste;
  liste.Ajouter(cours);
  SelectionnerListeCours(liste, true);
  shell::RafraichirAffichageCourant(true, true, true, true);
  // The course sheet is reached through a hook that may be unset.
  if (AfficherFicheCoursSelection) AfficherFicheCoursSelection();
}

TFicheCoursNonPlaces::TFicheCoursNonPlaces(uint32_t ressource, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheCoursNonPlaces"));
  setWindowTitle(platform::VersQString(TraduireCle("SupConstFermer")));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(4, 4, 4, 4);
  LabelTitre = new QLabel(platform::VersQString(TitreCoursNonPlacesDe(ressource)), this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  disposition->addWidget(LabelTitre);
  ListeCoursNonPlaces = new QTableWidget(this);
  ListeCoursNonPlaces->setObjectName(QStringLiteral("ListeCoursNonPlaces"));
  constexpr int kLargeurs[6] = {42, 18, 92, 92, 92, 92};
  // The keys hold accented letters as single bytes. The first literal is cut after \xE9 because
  // the following "e2" are hexadecimal digits and would be read as part of the escape; "re2" after
  // \xE8 needs no cut, r not being one.
  const char* const kTitres[6] = {"SupConstDur\xE9" "e2", "SupConstC.2", "SupConstEnseignant1", "SupConstMati\xE8re2",
                                  "SupConstDiplome2", "SupConstSalle1"};
  ListeCoursNonPlaces->setColumnCount(6);
  QStringList titres;
  for (const char* t : kTitres) titres << platform::VersQString(TraduireCle(t));
  ListeCoursNonPlaces->setHorizontalHeaderLabels(titres);
  QFont gras = ListeCoursNonPlaces->horizontalHeader()->font();
  gras.setBold(true);
  ListeCoursNonPlaces->horizontalHeader()->setFont(gras);
  ListeCoursNonPlaces->verticalHeader()->hide();
  ListeCoursNonPlaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeCoursNonPlaces->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeCoursNonPlaces->setSelectionMode(QAbstractItemView::SingleSelection);
  int total = 0;
  for (int i = 0; i < 6; ++i) {
    ListeCoursNonPlaces->setColumnWidth(i, kLargeurs[i]);
    total += kLargeurs[i];
  }
  // The columns add up to 42 + 18 + 4 x 92 = 428; the scroll bar and both frame edges are added so
  // that they do not cover a column.
  ListeCoursNonPlaces->setMinimumWidth(total + ListeCoursNonPlaces->verticalScrollBar()->sizeHint().width() +
                                       2 * ListeCoursNonPlaces->frameWidth());
  cours_ = CoursNonPlacesDe(ressource);
  ListeCoursNonPlaces->setRowCount(static_cast<int>(cours_.size()));
  SauverPointeurCours();
  for (int ligne = 0; ligne < static_cast<int>(cours_.size()); ++ligne) {
    // A course that can't be reached leaves its row blank instead of shifting the next ones, which
    // keeps rows and cours_ aligned.
    if (!XiAllerA(TableCours, cours_[static_cast<size_t>(ligne)])) continue;
    const uint32_t matiere = TableCours->Matiere;
    // The second text is empty on purpose: that cell only carries a colour, but it still needs an
    // item to hold the background.
    const std::string textes[6] = {TexteDureeCoursCourant(), std::string(),
                                   TexteEnseignantsCoursCourant(SemainesPeriode, 0), TexteMatiereCoursCourant(),
                                   TexteGroupesCoursCourant(SemainesPeriode, false, true, true),
                                   TexteSallesCoursCourant(SemainesPeriode, 0)};
    for (int col = 0; col < 6; ++col) {
      auto* item = new QTableWidgetItem(platform::VersQString(textes[col]));
      item->setForeground(platform::VersQColor(TableCours->Etat == kEtatEchec ? 255 : TableCours->Etat == kEtatAPlacer ? 0xFF0000 : 0x808080));
      ListeCoursNonPlaces->setItem(ligne, col, item);
    }
    // The subject's colour in the second column.
    if (TableMatieres != nullptr && matiere != 0) {
      XiSauverPosition(TableMatieres);
      if (XiAllerA(TableMatieres, matiere))
        ListeCoursNonPlaces->item(ligne, 1)->setBackground(platform::VersQColor(TableMatieres->Couleur));
      XiRestaurerPosition(TableMatieres);
    }
  }
  RestaurerPointeurCours();
  disposition->addWidget(ListeCoursNonPlaces, 1);
  connect(ListeCoursNonPlaces, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int) { ValiderLigne(ligne); });
  resize(minimumSizeHint().width(), 300);
}

void TFicheCoursNonPlaces::ValiderLigne(int ligne) {
  // currentRow() is -1 when no row is current, so Enter on an empty list does nothing and the
  // dialog stays open.
  if (ligne < 0 || ligne >= static_cast<int>(cours_.size())) return;
  const uint32_t cours = cours_[static_cast<size_t>(ligne)];
  // accept() hides the dialog, but exec() returns only after this handler ends, so the display is
  // refreshed with the pop-up gone and the object still alive.
  accept();
  ValiderCoursNonPlace(cours);
}

void TFicheCoursNonPlaces::keyPressEvent(QKeyEvent* e) {
  // Enter is taken here, before QDialog looks for a default button; other keys, such as Escape,
  // keep their usual effect.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    ValiderLigne(ListeCoursNonPlaces->currentRow());
    return;
  }
  QDialog::keyPressEvent(e);
}

void AfficherCoursNonPlacesDe(uint32_t ressource) {
  // Beside the current kind's list, or at the left of the screen.
  const QWidget* liste = shell::ZoneDonnees.Emplacements[shell::ZoneDonnees.GenreCourant].Descripteur.Liste;
  // Lives on the stack: exec() below blocks until the dialog closes.
  TFicheCoursNonPlaces fiche(ressource);
  if (liste != nullptr && liste->isVisible())
    fiche.move(liste->mapToGlobal(QPoint(liste->width(), 0)));
  else
    fiche.move(0, 100);
  fiche.exec();
}

}  // namespace velcor::ecrans
