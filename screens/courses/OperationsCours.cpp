/*
 * Changes the subject and resources of the selected courses on behalf of the course sheet. Editing
 * a sheet row fills `EtatOperations` and opens a choice list; the validated choice then goes to
 * `AffecterRessourcesSelection` for a resource, or to `ModifierMatiereSelection` for a subject.
 * `TraiterCours` is the general walk that runs a routine on a set of courses, and it carries the
 * subject change. Much of the code works through the current record of global tables, so positions
 * are saved before a walk and restored after it. The sheet and the choice list reach this code
 * through service hooks, which `InstallerOperationsCours` must fill first.
 */
#include "screens/courses/OperationsCours.h"

#include <QWidget>
#include <algorithm>
#include <memory>

#include "controls/EcrSelec.h"
#include "controls/FicheModale.h"
#include "controls/MultiListes.h"
#include "controls/Patience.h"
#include "controls/Patienc3.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/SemainesLibresCours.h"
#include "grid/ManipulationCours.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/Sites.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Noyau.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/GrillesAffichees.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/CreationCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EditionDescription.h"

namespace velcor::ecrans {

// Shared between the steps of one edit: the row edition or the removal writes the mode, the kind
// and the replaced resource, and the validation and assignment read them later. A new way into the
// assignment must set them all, or the values of the previous edit are used.
TEtatOperationsCours EtatOperations;
ServicesChoixRessourcesType ServicesChoixRessources;

namespace {

namespace ct = controls;
using DSL = TypeDomaineHebdomadaire;

// The literal is cut in two because a hexadecimal escape takes every hexadecimal digit that
// follows: written in one piece, the final 4 would become part of the escape.
constexpr char kCleAjouterRessourceOC[] = "SupConstAjouter_la_ressource_\xE0" "4";

void InformerOC(const std::string& texte, const std::string& titre = {}) {
  ct::OrzMessageDlg(true, texte, titre, ct::GM_Information, ct::mdbOk);
}

// The course of a record number: its id (0 when it is gone).
int32_t IdentCoursOC(uint32_t cours) {
  if (TableCours == nullptr) return 0;
  const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  return c == nullptr ? 0 : c->Identifiant;
}

// The selection list with split courses replaced by their fractions, in the working weeks.
TListeCours ListeTravailSelectionOC() {
  TListeCours l = ListeCoursSelectionnes();
  // Counts taken from this list are therefore counts of fractions: one selected split course with
  // three fractions in the working weeks gives three entries.
  EtendreAuxFractions(l, true);
  return l;
}

// The links of a course to resources of a kind (all weeks).
std::vector<uint32_t> LiensDuGenreOC(uint32_t cours, uint8_t genre) {
  std::vector<uint32_t> v;
  if (TableRelationsCours == nullptr) return v;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  // Only the course is set in the blanked record, so the search rarely meets an exact match. That
  // is why "found different" is accepted too: it leaves the table on the next entry, where the
  // walk begins.
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  // The index runs on into the relations of the next course, so the test on the course number is
  // what ends the walk.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (GenreDeLaRessource(TableRelationsCours->Ressource) == genre) v.push_back(XiNumeroCourant(TableRelationsCours));
  RestaurerPointeurRelations();
  std::sort(v.begin(), v.end());
  return v;
}

// Holds copies of a relation's fields, so that callers can go through the links after the relation
// table is back on its earlier record.
struct LienOC {
  uint32_t Ressource;
  DSL Semaines;
};

// Same walk as `LiensDuGenreOC`, but it keeps the links of every kind, with their weeks, in index
// order.
std::vector<LienOC> LiensDuCoursOC(uint32_t cours) {
  std::vector<LienOC> v;
  if (TableRelationsCours == nullptr) return v;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back({TableRelationsCours->Ressource, TableRelationsCours->Semaines});
  RestaurerPointeurRelations();
  return v;
}

// Only Yes counts as agreement; any other way of leaving the dialogue gives false.
bool QuestionOC(const std::string& texte) {
  return ct::OrzMessageDlg(true, texte, std::string(), ct::GM_Confirmation, ct::mdbYes | ct::mdbCancel) == ct::mrYes;
}

}  // namespace

// ---- Protections ------------------------------------------------------------------------------------

bool TousLesCoursProteges(bool depuisSelection, bool coursListes, bool accepterRessourcesLimitees) {
  int32_t comptes = 0;
  // Starts true and is only disproved, so when no course is counted the answer is still true and
  // the message is shown in its plural form.
  bool tous = true;
  if (depuisSelection) {
    if (DescriptionSelection == nullptr) return false;
    comptes = DescriptionSelection->Cours.Nombre;
    // The description already holds both counts, so the selection needs no walk through the table.
    tous = DescriptionSelection->NombreCoursAccesLimite == comptes;
  } else {
    if (TableCours == nullptr) return false;
    SauverPointeurCours();
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      const TypeCours& c = *TableCours;
      if (coursListes && !(c.DansPeriode && c.DansExtraction && c.Visible)) continue;
      ++comptes;
      const bool protege =
          CoursEnAccesLimite() || (accepterRessourcesLimitees && DomaineAvecRessourceEnAccesLimite(SemainesConsiderees));
      // One unprotected course settles the answer, so the walk stops there. `comptes` is then
      // incomplete, which does no harm: it is used further down only when every course was
      // protected and the walk went to its end.
      if (!protege) {
        tous = false;
        break;
      }
    }
    RestaurerPointeurCours();
  }
  // A true answer also means that the user has been told, so the caller can give up without a
  // message of its own.
  if (!tous) return false;
  InformerOC(TraduireCle(comptes == 1 ? "SupTraiterCoursOperInterditeCoursProtege"
                                      : "SupTraiterCoursOpersInterditesCoursProtege"));
  return true;
}

// ---- The driver ---------------------------------------------------------------------------------------

TResultatTraitementCours TraiterCours(const RoutineTraitementCours& routine, uint32_t argument,
                                      const RoutineClotureTraitement& cloture, uint32_t argumentCloture,
                                      bool depuisSelection, bool coursListes, bool selectionnerModifies,
                                      bool avecCompteur, bool avecRapport, bool avecRafraichissement,
                                      uint8_t options) {
  TResultatTraitementCours r;
  // Checked before any position is saved or any window hidden, so a refusal has nothing to undo.
  if ((options & kTraiterVerifierProtection) != 0 &&
      TousLesCoursProteges(depuisSelection, coursListes, (options & kTraiterAccepterRessourcesLimitees) != 0)) {
    r.Refuse = true;
    return r;
  }
  if (TableCours == nullptr) return r;
  SauverPointeurCours();
  RafraichirGrillesAffichees();
  TListeCours selection = ListeCoursSelectionnes();
  // Noted before the walk, while the split courses are still as they were. If the routine makes a
  // selected course vanish, `RemplacerCoursDisparus` needs this to put its whole course in the
  // selection.
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  TListeCours travail;
  // `depuisSelection` wins over `coursListes`. With neither, every record of the table is taken as
  // it stands, with no extension to fractions.
  if (depuisSelection) {
    travail = selection;
    EtendreAuxFractions(travail, true);
  } else if (coursListes) {
    travail = ListeCoursExtraits();
    EtendreAuxFractions(travail, true);
  } else {
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) travail.Ajouter(XiNumeroCourant(TableCours));
  }
  // The walk keeps ids: a course deleted by a broadcast meanwhile must not be replaced by the course
  // that takes its record number.
  std::vector<int32_t> idents;
  for (uint32_t c : travail) idents.push_back(IdentCoursOC(c));
  // Counts the courses asked for, including those skipped later, so the report can set one number
  // against the other: five asked, one deleted meanwhile and three changed reads as 3 out of 5.
  r.Demandes = static_cast<int32_t>(idents.size());
  if (FicheCours() != nullptr) MasquerFicheCours(DescriptionSelection);
  std::unique_ptr<ct::TPatienceCompteur> compteur;
  if (avecCompteur) {
    compteur = std::make_unique<ct::TPatienceCompteur>(nullptr, TraduireCle("SupConstTraitement_en_cours_...7"));
    compteur->FixerPas(10);
    compteur->FixerCompteur(static_cast<uint32_t>(idents.size()));
    compteur->show();
  }
  TListeCours modifies;
  for (int32_t ident : idents) {
    // Pending messages run here and can change the course table, so each course is looked up by
    // its id after this call, not before.
    TraiterMessages();
    if (compteur) compteur->Decrementer();
    // An id of 0 marks a course already gone when the list was built; the lookup fails for one
    // deleted since. Both are skipped without stopping the walk.
    if (ident == 0 || !PositionnerCours(ident)) continue;
    // Read before the routine runs, because the routine may leave the table on another record.
    const uint32_t cours = XiNumeroCourant(TableCours);
    if (routine && routine(argument)) modifies.Ajouter(cours);
  }
  MettreAJourRessources(MiseAJourRessources, false);
  // The waiting window is destroyed before the closing routine and the report, so it does not stay
  // on screen over what they show.
  compteur.reset();
  if (cloture) cloture(argumentCloture);
  // Done after the closing routine, so that courses which vanish during that step are replaced in
  // the selection as well.
  RemplacerCoursDisparus(selection, entiers);
  // Only the courses still there count.
  TListeCours presents;
  for (uint32_t c : modifies)
    if (XiEnregistrement(TableCours, c) != nullptr) presents.Ajouter(c);
  r.Modifies = presents.Nombre();
  if (avecRapport) RendreCompteEtReselectionner(selectionnerModifies ? presents : selection, r.Modifies, r.Demandes, false);
  else SelectionnerListeCours(selectionnerModifies ? presents : selection, true);
  if (avecRafraichissement) {
    RafraichirGrillesAffichees();
    MontrerDescriptionEtRafraichir();
  }
  RestaurerPointeurCours();
  return r;
}

// ---- Subject ------------------------------------------------------------------------------------------

bool ModifierMatiereSelection() {
  // The new subject is the current record of the subject table, so the caller must position that
  // table first. Without a current record, or with an empty label, nothing is changed.
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0 || TableMatieres->Libelle[0] == 0) return false;
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  const TResultatTraitementCours r = TraiterCours(
      [](uint32_t m) {
        if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return true;
        const uint32_t cours = XiNumeroCourant(TableCours);
        RafraichirCoursDansGrilles(cours, false);
        // Leaves out courses with no week in the working weeks and courses of another subject than
        // the edited row's. In a mixed selection where `AncienneValeur` is 12, a course with
        // subject 15 stays as it is.
        if ((TableCours->DomaineSemaines & SemainesConsiderees).EstVide() ||
            TableCours->Matiere != EtatOperations.AncienneValeur)
          return false;
        const bool fait = ModifierMatiereCoursCourantSurSemaines(m);
        // The record number is read again, not taken from `cours`, because a change limited to
        // some weeks may leave the table on a different course.
        if (fait) RafraichirCoursDansGrilles(XiNumeroCourant(TableCours), true);
        return fait;
      },
      matiere, nullptr, 0, true, false, false, true, true, true, kTraiterVerifierProtection);
  return r.Modifies > 0;
}

// ---- Resources ----------------------------------------------------------------------------------------

bool ValiderChoixRessources() {
  // False means that a rule stopped the choice: consultation mode, protected courses or an empty
  // grouping. A user who declines the confirmation gets true, although nothing is assigned.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) return false;
  // Record numbers with repeats allowed. A row asking for 3 units of room 40 gives 40, 40, 40, and
  // a row whose count is 0 still gives its record once. Header rows and rows of another kind are
  // left out.
  std::vector<uint32_t> choisies;
  ct::TFicheSelection* f = ct::FicheSelection();
  if (f != nullptr) {
    // A room standing for several rooms comes as many times as the units its row asks.
    for (const ct::TypeElementSelection* e : f->LignesChoisies())
      if (!e->Entete && e->GenreRessource == EtatOperations.GenreEnEdition)
        choisies.insert(choisies.end(), static_cast<size_t>(std::max(1, e->NombreOccurrences)), e->Element);
    f->hide();
  }
  const TListeCours travail = ListeTravailSelectionOC();
  const int32_t nombre = travail.Nombre();
  int32_t proteges = 0;
  for (uint32_t c : travail)
    if (CoursEnAccesLimiteNumero(c)) ++proteges;
  const bool salle = EtatOperations.GenreEnEdition == kGenreSalle;
  // A limited access on the replaced resource itself is kept apart from the protection of the
  // courses, since the room right tested next does not lift it.
  const bool remplaceeLimitee =
      EtatOperations.RessourceRemplacee != 0 && RessourceEnAccesLimitePour(EtatOperations.RessourceRemplacee);
  // For rooms, the right to manage the rooms of protected courses cancels the count altogether, so
  // neither the refusal nor the warning in the question appears. It does not apply when the room
  // to be replaced is itself under limited access.
  if (salle && !remplaceeLimitee && reseau::DroitGererSallesCoursProteges()) proteges = 0;
  // Refuses only when every course is protected. With 5 out of 5 the edit stops here; with 2 out
  // of 5 it goes on and the question opens with a warning.
  if (nombre > 0 && proteges == nombre) {
    const char* cle;
    if (!salle) cle = nombre == 1 ? "SupEditeAccesProtege" : "SupEditeAccesProteges";
    else if (remplaceeLimitee) cle = nombre == 1 ? "SupEditeAccesProtegePourSalleEtCours" : "SupEditeAccesProtegePourSalleEtCourss";
    else
      cle = nombre == 1 ? "SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges"
                        : "SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges";
    InformerOC(TraduireCle(cle), TraduireCle("SupEditeModificationNonAutorise"));
    return false;
  }
  EtatOperations.NombreAjouts = 1;
  // A grouping with no component would bring nothing to the course. This is looked at only when
  // the grouping is the single choice.
  if (choisies.size() == 1 && GenreDeLaRessource(choisies.front()) == kGenreGroupe) {
    SauverPositionRessources();
    // The component count applies to the current resource, so the table is moved to the chosen one
    // and put back. If that record cannot be reached, the grouping is not treated as empty.
    const bool vide = XiAllerA(TableRessources, choisies.front()) && NombreRessourcesFilles() == 0;
    RestaurerPositionRessources();
    if (vide) {
      InformerOC(TraduireCle("SupConstLe_regroupement_ne_contient_pas_de_compo7"));
      return false;
    }
  }
  std::string question;
  if (proteges > 0) question += TraduireCle("SupEditeAccesProtegesPourCertainsCours") + " ";
  question += TraduireCle("SupConstVoulez-vous2") + " ";
  if (!EtatOperations.ModeAjout)
    question += TraduireCle("SupConstRemplacer_la_ressource_de3") + " " + TraduireCle("SupConstLa_s\xE9lection_?4");
  else if (choisies.size() <= 1)
    question += TraduireCle(kCleAjouterRessourceOC) + " " + TraduireCle("SupConstLa_s\xE9lection_?4");
  else
    question += TraduireCle("SupEditeAjouterRessourcesSelectionnees");
  // The confirmation is skipped when there is no course to treat; declining it leaves before the
  // shared state receives the new choice.
  if (nombre >= 1 && !ConfirmerActionCours(question, true)) return true;
  EtatOperations.RessourcesChoisies = choisies;
  // Becomes 1 only for a single course. A failed course and states 3 and 4 give 1; a placed course
  // gives 1 unless the choice list was limited to fully free resources, in which case it stays 0.
  // Any other state, or several courses, also leaves 0.
  uint8_t conserver = 0;
  if (nombre == 1 && TableCours != nullptr) {
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, travail[0]));
    if (c != nullptr) {
      if (c->Etat == kEtatEchec || c->Etat == 3 || c->Etat == 4) conserver = 1;
      else if (EtatPlace(c->Etat))
        conserver = ct::ConfigurationsSelection[ct::GenreSelectionDeRessource(EtatOperations.GenreEnEdition)].TotalementLibre
                        ? 0
                        : 1;
    }
  }
  EtatOperations.ConserverPlacement = conserver;
  ct::PatienterPendant(TraduireCle("SupConstTraitement_en_cours_...7"),
                       [&] { AffecterRessourcesSelection(EtatOperations.RessourcesChoisies, conserver); });
  return true;
}

// Puts the given resources on the selected courses, in place of the edited resource or beside it,
// depending on the add mode. The kind, the mode and the replaced resource come from
// `EtatOperations`, not from the parameters. An empty list is how the removal takes a resource off
// without a successor.
void AffecterRessourcesSelection(const std::vector<uint32_t>& ressources, uint8_t conserver) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  SauverPointeurRelations();
  TListeCours selection = ListeCoursSelectionnes();
  // Taken before the change, as in `TraiterCours`, so that selected courses that vanish can be
  // exchanged for their whole courses at the end.
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  const TListeCours travail = ListeTravailSelectionOC();
  const int32_t demandes = travail.Nombre();
  const uint8_t genre = EtatOperations.GenreEnEdition;
  std::vector<uint32_t> avant;
  for (uint32_t c : travail) {
    RafraichirCoursDansGrilles(c, false);
    for (uint32_t l : LiensDuGenreOC(c, genre)) avant.push_back(l);
  }
  EnsembleCardinaux aMettre;
  EnsembleInitialiser(aMettre);
  // A list, not a set: a room repeated takes one more of its units each time.
  for (uint32_t r : ressources) EnsembleAjouterEnFin(r, aMettre);
  // A copy, because the replacement works on the set it is given: what the set holds afterwards is
  // read as the courses changed, while `travail` keeps those asked for. Both sets are freed by
  // hand further down, so an early return added in between must free them too.
  EnsembleCardinaux cours;
  EnsembleCopier(travail.Ensemble(), cours);
  // With several courses the protected states are always the locked ones.
  const uint8_t etatsProteges = demandes <= 1 ? EtatsCoursProteges : uint8_t{0x22};
  // Zero means that no resource is replaced, so in add mode the chosen ones simply join those
  // already there.
  const uint32_t remplacee = EtatOperations.ModeAjout ? 0 : EtatOperations.RessourceRemplacee;
  // The number of additions is raised to at least 1, because the removal path arrives here without
  // setting it.
  RemplacerRessourceCours(remplacee, aMettre, cours, etatsProteges, std::max(1, EtatOperations.NombreAjouts), conserver,
                          SemainesConsiderees, genre);
  TListeCours changes;
  changes.Copier(cours);
  std::vector<uint32_t> apres;
  for (uint32_t c : changes) {
    RafraichirCoursDansGrilles(c, true);
    for (uint32_t l : LiensDuGenreOC(c, genre)) apres.push_back(l);
  }
  std::sort(avant.begin(), avant.end());
  std::vector<uint32_t> nouveaux;
  std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(nouveaux));
  EnsembleLiberer(aMettre);
  EnsembleLiberer(cours);
  RemplacerCoursDisparus(selection, entiers);
  RendreCompteEtReselectionner(selection, changes.Nombre(), demandes, false);
  // The sheet's selected resource becomes the last one chosen.
  if (FicheCours() != nullptr && !ressources.empty()) {
    EnsembleVider(FicheCours()->RessourcesSelectionnees);
    EnsembleAjouter(ressources.back(), FicheCours()->RessourcesSelectionnees);
  }
  MontrerDescriptionEtRafraichir();
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
}

// Answers whether the current resource can leave the current course without leaving it bare. Both
// tables must stand on the right records beforehand. A plain resource needs another plain one
// beside it; a grouping needs a resource that it does not cover.
bool RessourceRetirableDuCours() {
  if (TableRessources == nullptr || TableCours == nullptr) return false;
  const uint32_t ressource = XiNumeroCourant(TableRessources), cours = XiNumeroCourant(TableCours);
  if (ressource == 0 || cours == 0) return false;
  const TypeCours c = *TableCours;
  // A placed course is judged on the weeks where it is placed, any other on its whole week set.
  const DSL semainesCours = EtatPlace(c.Etat) ? c.SemainesPlacees : c.DomaineSemaines;
  const std::vector<LienOC> liens = LiensDuCoursOC(cours);
  // A link counts when it shares at least one week with the course; for a mobile course every link
  // counts, whatever its weeks.
  auto compte = [&](const LienOC& l) { return c.Mobile != 0 || !(l.Semaines & semainesCours).EstVide(); };
  if (TableRessources->Genre != kGenreGroupe) {
    bool lie = false;
    int32_t autres = 0;
    for (const LienOC& l : liens) {
      if (!compte(l)) continue;
      if (l.Ressource == ressource) lie = true;
      if (GenreDeLaRessource(l.Ressource) != kGenreGroupe) ++autres;
    }
    // Despite its name, `autres` also counts the resource itself. A course with one teacher and a
    // grouping gives 1, so the teacher must stay; a teacher and a room give 2, so either may go. A
    // resource that is not linked to the course gets true.
    return !(lie && autres < 2);
  }
  // A grouping: removable when another resource of the course is not covered by it.
  DSL semainesGroupe{};
  bool lie = false;
  for (const LienOC& l : liens)
    if (l.Ressource == ressource) {
      lie = true;
      // The grouping may be linked through several relations, so their weeks are united, within
      // the period, before being compared with those of its components.
      semainesGroupe |= l.Semaines & SemainesPeriode;
    }
  if (!lie) return false;
  std::vector<uint32_t> composantes;
  // Listing the components moves the resource table, so its position is saved around the walk; the
  // caller still relies on the current resource.
  SauverPositionRessources();
  ParcourirRessourcesFilles(
      true,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &composantes);
  RestaurerPositionRessources();
  for (const LienOC& l : liens) {
    if (l.Ressource == ressource) continue;
    const bool composante = std::find(composantes.begin(), composantes.end(), l.Ressource) != composantes.end();
    // A resource outside the grouping is enough to allow the removal, and so is a component
    // present in weeks the grouping does not cover. With the grouping on weeks 1 to 10, a
    // component on weeks 1 to 12 keeps 11 and 12 and allows it; one on weeks 1 to 10 does not.
    if (!composante || !((l.Semaines & SemainesPeriode) - semainesGroupe).EstVide()) return true;
  }
  return false;
}

// Sorts the selected courses into those that can lose the resource and those that cannot, tells
// the user, and starts the removal only after a Yes.
void EnleverRessourceSelection(int32_t position) {
  if (DescriptionSelection == nullptr || TableCours == nullptr || TableRessources == nullptr) return;
  const TListeCours travail = ListeTravailSelectionOC();
  TNoeudRessource* noeud = NiemeNoeud(position, DescriptionSelection->PremierNoeud);
  // The empty node of a list and the subject nodes hold no resource that could be taken off.
  if (noeud == nullptr || noeud->Ressource == 0 || noeud->Genre == kGenreNoeudMatiere) return;
  // A resource present only outside the working weeks is left alone without a message. An empty
  // presence set does not block the removal.
  if (!noeud->SemainesPresence.EstVide() && (noeud->SemainesPresence & SemainesConsiderees).EstVide()) return;
  int32_t proteges = 0, derniere = 0;
  SauverPositionRessources();
  SauverPointeurCours();
  SauverPointeurRelations();
  for (uint32_t c : travail) {
    // The right and the last-resource rule are both asked of the current resource and the current
    // course, so both tables are positioned again on each turn. A course that cannot be reached
    // enters neither count.
    if (!XiAllerA(TableRessources, noeud->Ressource) || !XiAllerA(TableCours, c)) continue;
    // The right is tested first, so a course enters one count at most and the sum of the two can
    // be compared with the number of courses.
    if (!reseau::PeutRetirerRessourceDuCours()) ++proteges;
    else if (!RessourceRetirableDuCours()) ++derniere;
  }
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  RestaurerPositionRessources();
  const int32_t nombre = travail.Nombre();
  std::string texte;
  if (proteges + derniere != 0 && proteges + derniere != nombre) texte = TraduireCle("SupEditeCertainsCoursNePeuventEtreTraites");
  if (proteges > 0) texte += "\r\n" + TraduireFormat("SupEditeCoursProteges", {std::to_string(proteges)});
  if (derniere > 0)
    texte += "\r\n" + TraduireCle("SupEditePour") + " " + std::to_string(derniere) + " " +
             TraduireCle("SupEditeCoursAvecDerniereRessource");
  // With 5 courses, 2 protected and 3 holding their last resource, nothing is left to treat and
  // the text is shown as a refusal. With 2 and 1, the same text introduces the question about the
  // remaining courses.
  if (proteges + derniere == nombre) {
    InformerOC(texte, TraduireCle("SupEditeSuppressionImpossible"));
    return;
  }
  const std::string question = texte.empty() ? TraduireCle("SupConstVoulez-vous_supprimer_la_ressource_de_la7")
                                             : texte + "\r\n" + TraduireCle("SupEditeVoulezVousSupprimerRessResteSelection");
  if (!QuestionOC(question)) return;
  // Sets the same shared state as a row edition. The add mode must be off: with it on, the
  // assignment would ignore the replaced resource and the removal would do nothing.
  EtatOperations.RessourceRemplacee = noeud->Ressource;
  EtatOperations.ModeAjout = false;
  EtatOperations.NoeudEnEdition = noeud->Genre;
  EtatOperations.GenreEnEdition = GenreRessourceDeGenreNoeud(noeud->Genre);
  EtatOperations.RessourcesChoisies.clear();
  ct::PatienterPendant(TraduireCle("SupConstTraitement_en_cours_...7"), [] { AffecterRessourcesSelection({}, 0); });
}

// ---- The edit row ---------------------------------------------------------------------------------------

int MontrerChoixNomsSeuls(const TDemandeChoixRessources& demande) {
  ct::CreerFicheSelection();
  ct::TFicheSelection* f = ct::FicheSelection();
  if (f == nullptr) return ct::mrCancel;
  f->hide();
  const bool extraction = demande.Fenetre == kChoixExtraction;
  f->Preparer(ct::GenreSelectionDeRessource(demande.GenreRessource), false, false, !extraction, 0, !extraction);
  f->setWindowTitle(platform::VersQString(TraduireCle(CleLibelleGenreRessource(demande.GenreRessource))));
  f->DefinirColonneNom(180);
  // The choice window is shared and keeps its options from one use to the next, so multiple
  // selection is explicitly set or cleared each time. Only the creation window is held to a single
  // choice.
  const ct::TOrzOptions options = f->ListeSelection->OrzOptions();
  f->ListeSelection->SetOrzOptions(demande.Fenetre == kChoixCreation ? static_cast<ct::TOrzOptions>(options & ~ct::AvecMultiSelec)
                                                                     : static_cast<ct::TOrzOptions>(options | ct::AvecMultiSelec));
  return f->Afficher(demande.Ancre, ct::NombreElementsSelection(), demande.Validation, nullptr, false, extraction, false);
}

// Prepares the request and passes it to the chooser in `ServicesChoixRessources`. The result comes
// back through `ValiderChoixRessources`, which reads the mode, kind and replaced resource from
// `EtatOperations`, so these must be set before this call.
void ChoisirRessourceFicheCours(uint8_t genreRessource, QWidget* controle) {
  TDemandeChoixRessources d;
  d.GenreRessource = genreRessource;
  d.Fenetre = kChoixFicheCours;
  d.Validation = &ValiderChoixRessources;
  d.Ancre = QRect(200, 200, 100, 17);
  // The anchor is in screen coordinates, hence the mapping of the control's corner; the fixed
  // rectangle serves only when there is no control.
  if (controle != nullptr) d.Ancre = QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
  ServicesChoixRessources.MontrerChoixRessourcesCours(d);
}

namespace {

void ChoisirMatiereFicheCours(QWidget* controle) {
  ct::CreerFicheSelection();
  ct::TFicheSelection* f = ct::FicheSelection();
  f->hide();
  f->Preparer(1, false, false, false, 0, true);
  f->setWindowTitle(platform::VersQString(TraduireCle("SupConstMati\xE8res2")));
  f->DefinirColonneNom(180);
  QRect rect(200, 200, 100, 17);
  if (controle != nullptr) rect = QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
  // No validation routine is passed, unlike for resources: the window closes first, and the choice
  // is applied below only if it was accepted.
  if (f->Afficher(rect, ct::NombreElementsSelection(), nullptr, nullptr, false, false, false) != ct::mrOk) return;
  const ct::TypeElementSelection* e =
      ct::TableSelection().Ligne(f->ListeSelection->Current().Y - f->ListeSelection->FixedRows() + 1);
  // Besides checking the row, this moves the subject table to the chosen record, which
  // `ModifierMatiereSelection` then takes as the new subject.
  if (e == nullptr || e->Entete || TableMatieres == nullptr || !XiAllerA(TableMatieres, e->Element)) return;
  std::string question = TraduireCle("SupEditeConfirmezModificationMatiere");
  ConfirmationSurSemainesActives(question);
  // With fewer than two courses the change is made without asking.
  if (ListeTravailSelectionOC().Nombre() < 2 || ConfirmerActionCours(question, true)) ModifierMatiereSelection();
}

}  // namespace

// Translates a row of the sheet into the shared edit state, then opens the choice of a subject or
// of a resource. Lists are numbered from 1 and node kinds from 0, so list 3 edits kind 2.
void EditerLigneFicheCours(int32_t liste) {
  TFicheCours* fiche = FicheCours();
  if (fiche == nullptr || DescriptionSelection == nullptr || liste < 1 || liste > kNombreListesFiche) return;
  const uint8_t genreNoeud = static_cast<uint8_t>(liste - 1);
  controls::TOrzCustomList* l = fiche->MultiListes->GetListe(liste);
  int32_t ligne = l != nullptr ? l->Current().Y : 0;
  // A selected row takes precedence over the current one; with several selected, the first is
  // edited.
  if (l != nullptr && l->NombreSelectionnes() > 0) ligne = l->LigneSelectionnee(1);
  // Each kind begins with an empty node, so row 0 is rank 1, the empty node, and row 1 is rank 2,
  // the first real entry. Editing row 0 therefore means adding.
  TNoeudRessource* noeud = NoeudRessourceDeGenre(ligne + 1, genreNoeud, DescriptionSelection);
  EtatOperations.NoeudEnEdition = genreNoeud;
  EtatOperations.ModeAjout = noeud == nullptr || ligne == 0;
  if (genreNoeud == kGenreNoeudMatiere && EtatOperations.ModeAjout) {
    // The empty subject row: with one subject it replaces it, with several nothing happens.
    if (fiche->MultiListes->NombreLignes(1) > 2) return;
    AfficherFicheCours(DescriptionSelection, true);
    EtatOperations.ModeAjout = false;
    // At most one subject is listed at this point, and rank 2 is that subject, after the empty
    // node.
    noeud = NoeudRessourceDeGenre(2, kGenreNoeudMatiere, DescriptionSelection);
  }
  // Cleared first, so that an addition does not inherit the resource replaced by the previous
  // edit.
  EtatOperations.RessourceRemplacee = 0;
  if (!EtatOperations.ModeAjout && noeud != nullptr) {
    EtatOperations.RessourceRemplacee = noeud->Ressource;
    // Same rule as for the removal: a resource present only outside the working weeks cannot be
    // edited, and no window opens. Subjects are exempt.
    if (genreNoeud != kGenreNoeudMatiere && !noeud->SemainesPresence.EstVide() &&
        (noeud->SemainesPresence & SemainesConsiderees).EstVide())
      return;
  }
  // Kept for the subject change, which touches only the courses that still have this subject.
  EtatOperations.AncienneValeur = EtatOperations.RessourceRemplacee;
  EtatOperations.GenreEnEdition = genreNoeud == kGenreNoeudMatiere ? 0 : GenreRessourceDeGenreNoeud(genreNoeud);
  if (genreNoeud != kGenreNoeudMatiere) {
    ChoisirRessourceFicheCours(EtatOperations.GenreEnEdition, l);
    return;
  }
  ChoisirMatiereFicheCours(l);
}

// ---- What the pop-up asks of the edited course --------------------------------------------------------

namespace {

std::vector<uint32_t> CoursDescriptionOC() {
  std::vector<uint32_t> v;
  if (DescriptionSelection == nullptr) return v;
  const EnsembleCardinaux& e = DescriptionSelection->Cours;
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

// A plain function, so that its address can be given to `ClasserCoursPourRessource` as the right
// to test.
bool DroitModifierOC() { return reseau::PeutAjouterRessourceAuCours(); }

}  // namespace

// Gives the node whose contributions apply to the course. Two nodes of a kind mean the empty one
// and a single real one, so with class, part and option counts of 1, 2 and 1 the part is returned,
// and with 2, 1 and 1 the class. The condition is evaluated on `DescriptionSelection`, so `d`
// should be that description, and its hook must be installed.
const TNoeudRessource* NoeudPartieCursus(const TDescriptionCours* d) {
  if (d == nullptr || !ct::ServicesSelectionCours.ConditionCursus()) return nullptr;
  const uint8_t genre = d->NombreNoeudsGenre[kGenreNoeudTD] == 2       ? kGenreNoeudTD
                        : d->NombreNoeudsGenre[kGenreNoeudOption] == 2 ? kGenreNoeudOption
                                                                       : kGenreNoeudClasse;
  return NoeudRessourceDeGenre(2, genre, d);
}

// The hooks capture nothing and read the global description and edit state when called, so they
// follow the selection without being installed again.
void InstallerOperationsCours() {
  ServicesFicheCours.EditerLigne = &EditerLigneFicheCours;
  ServicesFicheCours.EnleverRessourceSelection = &EnleverRessourceSelection;
  ct::ServicesSelectionCours.Origine = [] {
    switch (EtatOperations.ContexteEdition) {
      case 1: return ct::kOrigineCreation;
      case 3: return ct::kOrigineTroisieme;
      default:
        return DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre > 0 ? ct::kOrigineFicheCours
                                                                                         : ct::kSansCours;
    }
  };
  ct::ServicesSelectionCours.NombreCours = [] {
    return DescriptionSelection == nullptr ? 0 : DescriptionSelection->Cours.Nombre;
  };
  // The course being composed in the creation window, else the selection.
  ct::ServicesSelectionCours.EffectifCours = [] {
    const TDescriptionCours* d =
        EtatOperations.ContexteEdition == 1 && DescriptionEnEdition != nullptr ? DescriptionEnEdition : DescriptionSelection;
    return d == nullptr ? 0 : static_cast<int32_t>(d->Effectif);
  };
  // The site chosen for the course being created, else the common site of the selected courses;
  // none when they differ.
  ct::ServicesSelectionCours.SiteCours = [] {
    if (EtatOperations.ContexteEdition == 1) return SiteEnCreation;
    uint32_t site = TSites::SiteNonDefini();
    // A flag is used because the starting value of `site` could also be the site of the first
    // course, so it cannot show whether one has been met.
    bool premier = true;
    for (uint32_t c : CoursDescriptionOC()) {
      const auto* x = TableCours != nullptr ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, c)) : nullptr;
      if (x == nullptr) continue;
      if (premier) site = x->Site;
      else if (site != x->Site) return TSites::SiteNonDefini();
      premier = false;
    }
    return site;
  };
  // This is the raw node count, with the leading empty node included: a description with one
  // subject gives 2.
  ct::ServicesSelectionCours.NombreNoeudsMatiere = [] {
    return DescriptionSelection == nullptr ? 0 : DescriptionSelection->NombreNoeudsGenre[kGenreNoeudMatiere];
  };
  // One class with a curriculum part: the class, part and option counts (each with its leading empty
  // node) add up to 4.
  ct::ServicesSelectionCours.ConditionCursus = [] {
    if (DescriptionSelection == nullptr) return false;
    const int32_t* n = DescriptionSelection->NombreNoeudsGenre;
    // One class alone gives 2 + 1 + 1 = 4. Two classes give 3 + 1 + 1 = 5, and a class with a part
    // gives 2 + 2 + 1 = 5, so both fail.
    return n[kGenreNoeudClasse] + n[kGenreNoeudTD] + n[kGenreNoeudOption] == 4;
  };
  // The typologies the contributions of the course's curriculum part give its subject.
  ct::ServicesSelectionCours.TypologiesCompatibles = [] {
    std::vector<uint32_t> typologies;
    const TDescriptionCours* d = DescriptionSelection;
    if (d == nullptr || TableApportsMatieres == nullptr) return typologies;
    // The typologies need one curriculum part and exactly one subject; when either is lacking the
    // list is returned empty.
    const TNoeudRessource* partie = NoeudPartieCursus(d);
    const TNoeudRessource* matiere =
        d->NombreNoeudsGenre[kGenreNoeudMatiere] == 2 ? NoeudRessourceDeGenre(2, kGenreNoeudMatiere, d) : nullptr;
    if (partie == nullptr || matiere == nullptr) return typologies;
    ParcourirApportsDeRessourcePourMatiere(
        partie->Ressource, matiere->Ressource,
        [](void* v) {
          static_cast<std::vector<uint32_t>*>(v)->push_back(TableApportsMatieres->Typologie);
          return false;
        },
        &typologies);
    // Removing duplicates only compares neighbours, so the sort must come first: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    std::sort(typologies.begin(), typologies.end());
    typologies.erase(std::unique(typologies.begin(), typologies.end()), typologies.end());
    return typologies;
  };
  ct::ServicesSelectionCours.DisponibiliteRessource = [](uint32_t ressource) {
    ct::TDisponibiliteRessource d;
    if (TableRessources == nullptr) return d;
    // The classification works on the current resource, so the table is moved to the one asked
    // about and put back. If that record cannot be reached, the default answer is returned.
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource)) {
      const TClassementCours c = ClasserCoursPourRessource(CoursDescriptionOC(), EtatOperations.RessourceRemplacee,
                                                           SemainesConsiderees, &DroitModifierOC, true, false);
      d.Consideres = static_cast<int32_t>(c.Consideres.size());
      d.ToutLibres = static_cast<int32_t>(c.ToutLibres.size());
      d.PartiellementLibres = static_cast<int32_t>(c.PartiellementLibres.size());
    }
    RestaurerPositionRessources();
    return d;
  };
  // The subjects the contributions of the course's curriculum part name.
  ct::ServicesSelectionCours.MatieresDuCursus = [] {
    std::vector<uint32_t> matieres;
    const TNoeudRessource* partie = NoeudPartieCursus(DescriptionSelection);
    if (partie == nullptr || TableApportsMatieres == nullptr) return matieres;
    ParcourirApportsDeRessource(
        partie->Ressource,
        [](void* v) {
          static_cast<std::vector<uint32_t>*>(v)->push_back(TableApportsMatieres->Matiere);
          return false;
        },
        &matieres);
    // Several contributions can name the same subject, so duplicates are removed in the same way
    // as for the typologies.
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    return matieres;
  };
  // A teacher with a course of the description's subject.
  ct::ServicesSelectionCours.EnseigneLaMatiere = [](uint32_t enseignant) {
    const TNoeudRessource* m = NoeudRessourceDeGenre(2, kGenreNoeudMatiere, DescriptionSelection);
    if (m == nullptr || TableRelationsCours == nullptr || TableCours == nullptr) return false;
    SauverPointeurRelations();
    *TableRelationsCours = TypeRelationCours{};
    // Goes through the teacher's relations by the index that starts with the resource, and stops
    // at the first course of the subject.
    TableRelationsCours->Ressource = enseignant;
    XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
    bool trouve = false;
    for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
         b && !trouve && TableRelationsCours->Ressource == enseignant;
         b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)) {
      // The weeks of the relation are not looked at: one course of the subject at any time of the
      // year is enough. A relation whose course is gone does not count.
      const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, TableRelationsCours->Cours));
      trouve = c != nullptr && c->Matiere == m->Ressource;
    }
    RestaurerPointeurRelations();
    return trouve;
  };
}

// Empties every hook that the installation fills, so a hook added there needs its line here.
// Afterwards `NoeudPartieCursus` must not be called with a description, since it calls the
// condition hook without testing it.
void RetirerOperationsCours() {
  ServicesFicheCours.EditerLigne = nullptr;
  ServicesFicheCours.EnleverRessourceSelection = nullptr;
  ct::ServicesSelectionCours.Origine = nullptr;
  ct::ServicesSelectionCours.NombreCours = nullptr;
  ct::ServicesSelectionCours.EffectifCours = nullptr;
  ct::ServicesSelectionCours.SiteCours = nullptr;
  ct::ServicesSelectionCours.NombreNoeudsMatiere = nullptr;
  ct::ServicesSelectionCours.ConditionCursus = nullptr;
  ct::ServicesSelectionCours.DisponibiliteRessource = nullptr;
  ct::ServicesSelectionCours.EnseigneLaMatiere = nullptr;
  ct::ServicesSelectionCours.MatieresDuCursus = nullptr;
  ct::ServicesSelectionCours.TypologiesCompatibles = nullptr;
}

}  // namespace velcor::ecrans
