/*
 * Swaps the grouping of the current course with that of another course that has the same place and
 * duration. The candidates are first gathered into rows, a heading for each grouping followed by
 * its components, and shown in a pop-up where only a heading leads to an exchange. Both courses
 * are then taken off their places, their links are rewritten one course after the other, and each
 * is put back where it was. The work goes through the current records of shared tables, so helpers
 * either save and restore the position or seek a course again by number before using it.
 */
#include "screens/courses/PermutationRegroupements.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <map>
#include <set>
#include <tuple>

#include "controls/EcrSelec.h"
#include "controls/OrzStringList.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/GroupementsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// A copy of one link row, taken so that links can be removed later without disturbing a walk still
// running over the table.
struct LienP {
  uint32_t Numero, Ressource;
  uint8_t Genre;
};

// The course's links in the link table's course order.
std::vector<LienP> LiensDuCours(uint32_t cours) {
  std::vector<LienP> v;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  // Only the course is set in the key, the other fields staying zero, so the seek normally lands
  // on a neighbouring row rather than an exact match. That is why a "found different" status is
  // accepted too, and why the loop checks the course on each row: a course without links gives an
  // empty list.
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back({XiNumeroCourant(TableRelationsCours), TableRelationsCours->Ressource, TableRelationsCours->Genre});
  RestaurerPointeurRelations();
  return v;
}

// The first grouping link met wins; 0 means that the course has no grouping, and callers test for
// it.
uint32_t RegroupementDuCours(uint32_t cours) {
  for (const LienP& l : LiensDuCours(cours))
    if (l.Genre == kGenreGroupe) return l.Ressource;
  return 0;
}

// The classes and parts that make up the grouping.
std::set<uint32_t> Composantes(uint32_t groupement) {
  // Stays empty when the grouping is not found. Being a set, it holds a component once even if the
  // walk meets it twice.
  std::set<uint32_t> c;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, groupement))
    ParcourirComposantesDuGroupeCourant(
        [](void* p) {
          const uint8_t g = TableRessources->Genre;
          if (g == kGenreClasse || g == kGenreTD || g == kGenreOption)
            static_cast<std::set<uint32_t>*>(p)->insert(XiNumeroCourant(TableRessources));
          return false;
        },
        &c);
  RestaurerPositionRessources();
  return c;
}

// The rank of each resource in the resources' first order.
std::map<uint32_t, uint32_t> RangsRessources() {
  std::map<uint32_t, uint32_t> rangs;
  ParcourirRessources(
      [](void* p) {
        auto& r = *static_cast<std::map<uint32_t, uint32_t>*>(p);
        // The size is read before the insertion, so the first resource visited gets rank 1, the
        // second rank 2, and so on.
        r.emplace(XiNumeroCourant(TableRessources), static_cast<uint32_t>(r.size() + 1));
        return false;
      },
      &rangs);
  return rangs;
}

// The rows in the selection pop-up: a grouping in bold, its components regular and set in; beside
// the zoom window's grids when they are shown. The row validated, -1 when none.
int32_t ChoisirDansPopup(const std::vector<LignePermutation>& lignes) {
  controls::CreerFicheSelection();
  controls::TFicheSelection* f = controls::FicheSelection();
  if (f == nullptr) return -1;
  f->hide();
  f->Preparer(0, false, false, false, 0, false);
  f->setWindowTitle(platform::VersQString(TraduireCle("SupConstRegroupements1")));
  f->BoutonAnnuler->setText(platform::VersQString(TraduireCle("SupConstFermer")));
  controls::TOrzStringList* liste = f->ListeSelection;
  liste->SupprimerColonnes();
  liste->AjouterColonne(
      "1", 180, nullptr, nullptr,
      [&lignes](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
        QPainter* p = l->Canvas();
        // Grid rows count the fixed rows, the vector does not: with one fixed row, grid row 3
        // draws `lignes[2]`. Rows outside the vector are left undrawn.
        const int32_t n = row - l->FixedRows();
        if (p == nullptr || n < 0 || n >= static_cast<int32_t>(lignes.size())) return;
        const LignePermutation& ligne = lignes[static_cast<size_t>(n)];
        const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        const bool choisie = (etat & controls::gdSelected) != 0;
        p->save();
        if (choisie) p->fillRect(q, QColor(0, 0, 128));
        QFont police = p->font();
        police.setBold(ligne.Genre == 0);
        p->setFont(police);
        p->setPen(choisie ? Qt::white : Qt::black);
        p->drawText(q.adjusted(ligne.Genre == 0 ? 4 : 15, 0, -2, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                    platform::VersQString(TexteLignePermutation(ligne)));
        p->restore();
      },
      nullptr, "");
  liste->SetOrzOptions(controls::AvecModification);
  liste->SetOptions(controls::goHorzLine);
  QRect rectangle(QCursor::pos(), QSize(0, 17));
  // The mouse position is the default anchor; a visible zoom panel replaces it with its own top
  // left corner.
  if (GrilleZoomAffichee() && FicheGrilleZoom() != nullptr && FicheGrilleZoom()->PanelGrilleZoom != nullptr) {
    const QWidget* panneau = FicheGrilleZoom()->PanelGrilleZoom;
    rectangle = QRect(panneau->mapToGlobal(QPoint(0, 0)), QSize(0, 100));
  }
  const int32_t nombre = static_cast<int32_t>(lignes.size());
  if (f->Afficher(rectangle, nombre, nullptr, nullptr, true, false, false) != controls::mrOk) return -1;
  // Same conversion as in the drawing routine, so the result indexes `lignes` directly.
  return liste->Current().Y - liste->FixedRows();
}

// What must be remembered of a course before it is taken off its place, since that step overwrites
// it.
struct PlaceP {
  uint8_t Etat;
  uint32_t Place;
  TypeDomaineHebdomadaire Semaines;
};

// The course's groupings and the components of `retire` off, `ajoute` and its components on, its
// grouping adjusted, and the course back at its place.
void Echanger(uint32_t cours, uint32_t retire, uint32_t ajoute, const PlaceP& p, bool feries) {
  if (!XiAllerA(TableCours, cours)) return;
  const std::set<uint32_t> anciennes = Composantes(retire);
  // Every grouping link goes, not just the one to `retire`, along with the links to its
  // components. The loop runs over a copy of the links, so removals do not affect it.
  for (const LienP& l : LiensDuCours(cours))
    if (l.Genre == kGenreGroupe || anciennes.count(l.Ressource) != 0) {
      RetirerRessourceCoursCourant(l.Ressource, kDomaineComplet, l.Numero, 0, 0);
      // The next removal acts on the current course, so the course is made current again after
      // each call; the additions below do the same.
      XiAllerA(TableCours, cours);
    }
  std::set<uint32_t> nouvelles = Composantes(ajoute);
  nouvelles.insert(ajoute);
  for (uint32_t r : nouvelles) {
    AjouterRessourceCoursCourant(r, kDomaineComplet, 0, 0);
    XiAllerA(TableCours, cours);
  }
  AjusterRegroupementDuCours(true);
  if (!XiAllerA(TableCours, cours)) return;
  // The links have just changed, so the values of the places are computed again before the course
  // is placed.
  CalculerValeursPlacesCoursEtFils(SemainesConsiderees, false, feries);
  if (!XiAllerA(TableCours, cours)) return;
  PoserCoursCourant(p.Etat, TableCours->DansExtraction, static_cast<int32_t>(p.Place), p.Semaines, feries, nullptr,
                    false);
}

}  // namespace

std::string TexteLignePermutation(const LignePermutation& ligne) {
  SauverPositionRessources();
  std::string texte;
  if (XiAllerA(TableRessources, ligne.Ressource)) texte = LireChaineCourte(TableRessources->Nom, kLongueurNom);
  RestaurerPositionRessources();
  return texte;
}

// Returns the rows in display order and hands back the course's own grouping through
// `regroupement`, 0 when it has none or the course is not found. The caller's current course is
// restored on every path that moved it.
std::vector<LignePermutation> LignesPermutation(uint32_t cours, uint32_t& regroupement) {
  std::vector<LignePermutation> lignes;
  regroupement = 0;
  if (TableCours == nullptr || TableRelationsCours == nullptr || TableRessources == nullptr) return lignes;
  SauverPointeurCours();
  if (!XiAllerA(TableCours, cours)) {
    RestaurerPointeurCours();
    return lignes;
  }
  // Copied now because the walk below moves the current course record.
  const uint32_t place = TableCours->Place, duree = TableCours->Duree;
  regroupement = RegroupementDuCours(cours);
  if (regroupement != 0) {
    const std::map<uint32_t, uint32_t> rangs = RangsRessources();
    auto rang = [&](uint32_t r) {
      // A resource missing from the ranks is ordered by its own number.
      const auto it = rangs.find(r);
      return it == rangs.end() ? r : it->second;
    };
    // (grouping's rank, row kind, resource's rank) once each, the first course found keeping it.
    std::map<std::tuple<uint32_t, uint8_t, uint32_t>, LignePermutation> table;
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
      const uint32_t b = XiNumeroCourant(TableCours);
      // Place and duration must both be equal: for a course at place 40 lasting 4, one at place 40
      // lasting 2 is passed over.
      if (b == cours || TableCours->Place != place || TableCours->Duree != duree) continue;
      const uint32_t g = RegroupementDuCours(b);
      if (g == 0 || g == regroupement) continue;
      // The key sorts the rows: a grouping of rank 3 with components of ranks 5 and 9 gives
      // (3,0,3), (3,1,5), (3,1,9), so the heading comes first. `emplace` ignores a key already
      // present: if courses 12 and 15 share this grouping and 12 is met first, the heading keeps
      // 12 as the partner. Component rows carry course 0.
      table.emplace(std::make_tuple(rang(g), uint8_t{0}, rang(g)), LignePermutation{g, 0, g, b});
      for (uint32_t c : Composantes(g))
        table.emplace(std::make_tuple(rang(g), uint8_t{1}, rang(c)), LignePermutation{g, 1, c, 0});
    }
    for (const auto& [cle, ligne] : table) lignes.push_back(ligne);
  }
  RestaurerPointeurCours();
  return lignes;
}

// Needs a current course, and returns true only once the exchange has been carried out. No
// candidate, a closed pop-up or a component row chosen gives false with nothing changed.
bool PermuterRegroupements() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const uint32_t a = XiNumeroCourant(TableCours);
  uint32_t g0 = 0;
  std::vector<LignePermutation> lignes;
  controls::PatienterPendant(TraduireCle("SupConstRecherche_en_cours_...7"), [&] { lignes = LignesPermutation(a, g0); });
  if (lignes.empty()) {
    controls::OrzMessageDlg(true, TraduireCle("SupGroupRegroupementsNonPermutables"), std::string(),
                            controls::GM_Information, controls::mdbOk);
    return false;
  }
  const int32_t choisie = ChoisirDansPopup(lignes);
  if (choisie < 0 || choisie >= static_cast<int32_t>(lignes.size()) || lignes[static_cast<size_t>(choisie)].Genre != 0)
    return false;
  if (DescriptionSelection != nullptr) MasquerFicheCours(DescriptionSelection);
  const uint32_t g1 = lignes[static_cast<size_t>(choisie)].Regroupement;
  const uint32_t b = lignes[static_cast<size_t>(choisie)].Cours;
  const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
  // Both leave their places, which they take back once their groupings are exchanged.
  PlaceP places[2];
  const uint32_t deux[2] = {a, b};
  // Both courses are lifted before either is changed, because they share the same place and
  // neither should still occupy it while the other is being put back.
  for (int i = 0; i < 2; ++i) {
    if (!XiAllerA(TableCours, deux[i])) return false;
    // Must come before the call below, which changes the state and place being saved.
    places[i] = {TableCours->Etat, TableCours->Place, TableCours->SemainesPlacees};
    PoserCoursCourant(kEtatAPlacer, TableCours->DansExtraction, CreneauxParSemaine(), TableCours->SemainesPlacees,
                      feries, nullptr, false);
  }
  // `b` gives up `g1` for `g0`, then `a` does the reverse. The indexes follow `deux`: `places[1]`
  // belongs to `b` and `places[0]` to `a`, so each course returns to its own state and weeks.
  Echanger(b, g1, g0, places[1], feries);
  Echanger(a, g0, g1, places[0], feries);
  // The description was hidden before the exchange; it is filled again from `a`, which has to be
  // made current first.
  if (DescriptionSelection != nullptr && XiAllerA(TableCours, a))
    AjouterCoursCourantADescription(true, SemainesFiltreTravail(), true, true, DescriptionSelection);
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreCours) SelectionnerListeCours(TListeCours{a}, false);
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

}  // namespace velcor::ecrans
