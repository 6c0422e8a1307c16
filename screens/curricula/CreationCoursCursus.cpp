/*
 * Turns the hours a curriculum plans for a resource into courses, through a modal list of
 * proposals the user adjusts and ticks. ConstruireLignesCreation makes one line per retained
 * contribution under a heading per module; the line functions apply the edits and keep Total and
 * Ecart in step. The window holds the lines in Liste, passes clicks, pencils and the week strip to
 * those functions and refreshes through Remplir. On validation CreerCoursDesLignes creates a
 * course for each copy of each ticked line. InitialiserListeCreationCoursDuCursus must run before
 * the window is shown, as it adds columns and lines. Lines count in hundredths of an hour, courses
 * in time slots.
 */
#include "screens/curricula/CreationCoursCursus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <set>

#include "controls/ChoixSelection.h"
#include "controls/OrzCustomList.h"
#include "controls/Patience.h"
#include "controls/SaisieSurPlace.h"
#include "controls/SaisirNombre.h"
#include "controls/Dessin.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/EConvertError.h"
#include "platform/core/Collation.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/SupAffCours.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/EcrApports.h"
#include "screens/curricula/TableApports.h"

namespace velcor::ecrans {

namespace {

// Row 0 carries the title shared by the sessions' number and duration, row 1 the column titles and
// row 2 the pencil buttons, which PlacerCrayons sets at that height.
constexpr int kLignesTitreCreation = 3;
// Background of a contribution's cells, except where the cell can be edited.
constexpr platform::TColor kGrisCreation = 0xE1E1E1;
constexpr platform::TColor kTeteCreation = 0xFFFFC1;
// Reserved number meaning "leave the sessions as they are": the field shows XXX when the selected
// rows differ, the entry carries it as 999, and SaisirSeancesCreation then changes nothing.
constexpr int32_t kSaisieInchangeeCreation = 999;
// The strip's colour while at least one selected row has a session mode; without any, the strip
// turns lime.
constexpr platform::TColor kSelectionPotentielCreation = 0xBD7C42;

// Time slots per hour, kept at 1 or more because the conversions to hundredths divide by it.
int32_t PasHeureCreation() { return std::max(Geometrie.CreneauxParHeure, 1); }

bool ConsultationCreation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

std::string TexteCentiemesCreation(int32_t centiemes) { return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes)); }

// The weeks of a period of a calendar (empty for none).
TypeDomaineHebdomadaire SemainesPeriodeCreation(uint32_t calendrier, int32_t periode) {
  // Periods count from 1 and 0 stands for none, while the table's array starts at 0: period 3
  // reads Periodes[2]. A number out of range gives no weeks.
  if (calendrier == 0 || periode < 1 || periode > kNombrePeriodesCalendrier || TableCalendriers == nullptr) return {};
  SauverPositionCalendriers();
  TypeDomaineHebdomadaire semaines{};
  if (XiAllerA(TableCalendriers, calendrier)) semaines = TableCalendriers->Periodes[periode - 1];
  RestaurerPositionCalendriers();
  return semaines;
}

std::string NomPeriodeCreation(uint32_t calendrier, int32_t periode) {
  if (calendrier == 0 || TableCalendriers == nullptr) return {};
  SauverPositionCalendriers();
  // NomPeriodeCalendrier receives only the period, counted from 0, so the calendar has to be made
  // current first.
  const std::string nom = XiAllerA(TableCalendriers, calendrier) ? NomPeriodeCalendrier(periode - 1) : std::string();
  RestaurerPositionCalendriers();
  return nom;
}

// In time slots, as the table stores it. No type, an unknown type or a negative stored length all
// give 0, which ProposerLigneCreation treats as no session length.
int32_t DureeTypologieCreation(uint32_t typologie) {
  if (typologie == 0 || TableTypologiesCours == nullptr) return 0;
  SauverPositionTypologiesCours();
  const int32_t duree = XiAllerA(TableTypologiesCours, typologie) ? TableTypologiesCours->Duree : 0;
  RestaurerPositionTypologiesCours();
  return std::max(duree, 0);
}

// Whether the contribution (current record) concerns the resource.
bool ApportRetenuCreation(uint32_t ressource, uint8_t genre) {
  const uint32_t apport = static_cast<uint32_t>(XiNumeroCourant(TableApportsMatieres));
  // A type tied to one structure turns away resources of the other kinds; a type tied to none of
  // the three goes on to the last test.
  const uint8_t structure = StructureTypologieApports(TableApportsMatieres->Typologie);
  if (structure == kStructureClasse && genre != kGenreClasse) return false;
  if (structure == kStructureParties && genre != kGenreTD) return false;
  if (structure == kStructureOptions && genre != kGenreOption) return false;
  // A class takes all that passed the structure tests; the other kinds also need the contribution
  // ticked for them.
  return genre == kGenreClasse || ApportCochePour(ressource, apport);
}

// Adds the lines of one element, a module or the curriculum itself (module 0), then its heading.
// The heading is appended last but its CleTri is the bare prefix, so the sort brings it ahead of
// its lines, whose keys extend that prefix with the subject and the type.
void AjouterPourModuleCreation(TListeAffichage& liste, uint32_t ressource, const TRessourceApports& r, uint32_t element,
                               uint8_t genreElement, uint32_t module, const std::string& prefixe,
                               const std::map<std::pair<uint32_t, uint32_t>, int64_t>& existants) {
  bool ajoute = false;
  ParcourirApportsDElement(
      element, genreElement,
      [&](void*) {
        if (!ApportRetenuCreation(ressource, r.Genre)) return false;
        // Copied because the lookups below go through shared table cursors.
        const TypeApportMatiere a = *TableApportsMatieres;
        const uint32_t apport = static_cast<uint32_t>(XiNumeroCourant(TableApportsMatieres));
        auto l = std::make_unique<TAffichageCreationCoursDuCursus>();
        l->Genre = kGenreLigneCreationApport;
        l->Module = module;
        l->Typologie = a.Typologie;
        l->Matiere = a.Matiere;
        SauverPositionRelationsApportsPeriodes();
        if (ChercherRelationApportPeriode(ressource, apport)) l->Periode = TableRelationsApportsPeriodes->Periode;
        RestaurerPositionRelationsApportsPeriodes();
        l->Semaines = SemainesPeriodeCreation(r.Calendrier, l->Periode);
        l->NombreSemaines = TMethodesDomaine::NombreSemaines(l->Semaines);
        // Slots to hundredths of an hour: with 4 slots per hour, a type of 6 slots gives 6 * 100 /
        // 4 = 150, that is 1 h 30.
        l->Duree = DureeTypologieCreation(a.Typologie) * 100 / PasHeureCreation();
        l->NombreExemplaires = 1;
        const auto e = existants.find({a.Matiere, a.Typologie});
        // The existing courses are summed in slots per subject and type; the same conversion makes
        // them comparable with HeuresCursus. A pair without any course counts as 0.
        l->Existant = e == existants.end() ? 0 : static_cast<int32_t>(e->second * 100 / PasHeureCreation());
        l->HeuresCursus = a.Heures;
        // Needs Duree, NombreExemplaires, Existant and HeuresCursus already set.
        // ModesParDefautLigneCreation has to come after it, since it compares the proposed
        // NombreSeances with NombreSemaines.
        ProposerLigneCreation(*l);
        // Neither a period nor weeks: the line stays closed to the edits of duration, copies,
        // sessions and placement until the week strip gives it weeks.
        l->SansPeriode = l->Periode == 0 && l->NombreSemaines == 0;
        ModesParDefautLigneCreation(*l);
        l->CleTri = prefixe + " " + LibelleMatiere(a.Matiere) + " " + LibelleTypologie(a.Typologie, true);
        liste.Ajouter(std::move(l));
        liste.FixerAvecApport(true);
        ajoute = true;
        // False lets the walk go on to the next contribution, here as for those turned down above.
        return false;
      },
      nullptr);
  // An element whose contributions were all turned down gets no heading, so a heading has at least
  // one line under it.
  if (!ajoute) return;
  auto t = std::make_unique<TAffichageCreationCoursDuCursus>();
  t->Genre = kGenreLigneCreationTete;
  t->SansPeriode = true;
  t->Module = module;
  t->NombreExemplaires = 1;
  t->CleTri = prefixe;
  liste.Ajouter(std::move(t));
}

}  // namespace

// Sums duration times weeks for each subject and type of the resource's courses: a course of 4
// slots over 10 weeks adds 40. The map is empty when a table is not open or the resource is not
// found.
std::map<std::pair<uint32_t, uint32_t>, int64_t> CreneauxExistantsParApport(uint32_t ressource) {
  std::map<std::pair<uint32_t, uint32_t>, int64_t> creneaux;
  if (TableRessources == nullptr || TableCours == nullptr) return creneaux;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource)) {
    std::set<uint32_t> vus;
    ParcourirCoursRessourceCouranteParMethode(
        [&](void*) {
          const uint32_t cours = static_cast<uint32_t>(XiNumeroCourant(TableCours));
          // Courses of kGenreCoursEntier are left out, and a course the walk presents twice is
          // counted once, as insert answers false in second for a number already seen.
          if (TableCours->Genre == kGenreCoursEntier || !vus.insert(cours).second) return false;
          creneaux[{TableCours->Matiere, TableCours->Typologie}] +=
              static_cast<int64_t>(TableCours->Duree) * static_cast<int64_t>(TableCours->NombreSemaines);
          return false;
        },
        nullptr, false, kDomaineComplet, true);
  }
  RestaurerPositionRessources();
  return creneaux;
}

// Proposes as many whole sessions as fit in the hours still missing. With 3000 planned, 500
// existing and sessions of 150, 2500 / 150 gives 16; these make 2400, and Ecart is left at 2400 +
// 500 - 3000 = -100.
void ProposerLigneCreation(TAffichageCreationCoursDuCursus& l) {
  const int64_t diviseur = static_cast<int64_t>(l.Duree) * l.NombreExemplaires;
  // No session length (no typology, or one of 0 slots): nothing sensible to divide by.
  const int64_t seances = diviseur > 0 ? (static_cast<int64_t>(l.HeuresCursus) - l.Existant) / diviseur : 0;
  // Less than one session is missing, or there is no length to divide by. With 0 copies the line
  // creates no course even when ticked, until the user enters a number of copies; the single
  // session keeps the count at its minimum of 1.
  if (seances < 1) {
    l.NombreSeances = 1;
    l.NombreExemplaires = 0;
  } else {
    l.NombreSeances = static_cast<int32_t>(std::min<int64_t>(seances, 0x7FFFFFFF));
  }
  // A line without a session length starts unticked, so validating the list as proposed does not
  // create a course of no duration.
  if (l.Duree <= 0) l.Coche = false;
  RecalculerLigneCreation(l);
}

// To be called after any change to Duree, NombreExemplaires or NombreSeances, since Total and
// Ecart are stored and not worked out on display. A positive Ecart is an excess over the
// curriculum, a negative one hours still missing: 150 * 2 copies * 10 sessions is 3000, and with
// 600 existing against 3000 planned Ecart is 600.
void RecalculerLigneCreation(TAffichageCreationCoursDuCursus& l) {
  const int64_t total = static_cast<int64_t>(l.Duree) * l.NombreExemplaires * l.NombreSeances;
  // The sums are made in 64 bits and clamped, so very large entries stop at the 32-bit limits
  // instead of wrapping round.
  l.Total = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  l.Ecart = static_cast<int32_t>(std::clamp<int64_t>(total + l.Existant - l.HeuresCursus, INT32_MIN, INT32_MAX));
}

void ModesParDefautLigneCreation(TAffichageCreationCoursDuCursus& l) {
  // The mode follows from sessions against weeks: 12 sessions over 10 weeks give a variable place
  // and mode 2, 8 over 10 a fixed place and mode 1, 10 over 10 a fixed place and mode 0, one
  // session in each week.
  if (l.NombreSemaines < l.NombreSeances) {
    l.GenrePlace = 1;
    l.ModeSeances = 2;
  } else {
    l.GenrePlace = 0;
    l.ModeSeances = l.NombreSeances < l.NombreSemaines ? 1 : 0;
  }
}

// The common gate of the duration, copies and placement setters and of the window's pencils: a
// heading, an unticked line or a line without period and weeks is refused.
bool LigneCreationEditable(const TAffichageCreationCoursDuCursus& l) {
  return l.Genre == kGenreLigneCreationApport && l.Coche && !l.SansPeriode;
}

void TListeAffichage::Trier() {
  // Stable, so lines with equal keys keep the order in which they were built. Ticking relies on
  // the result, where a heading is followed by its own lines.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const auto& a, const auto& b) {
    return platform::ComparerTexteSansCasse(a->CleTri, b->CleTri) < 0;
  });
}

std::string TListeAffichage::TextePeriode(int32_t i, uint32_t ressource) const {
  const TAffichageCreationCoursDuCursus& l = *Ligne(i);
  if (l.Genre != kGenreLigneCreationApport) return {};
  const std::string perso = TraduireCle("EcrLstCreationCoursDuCursusPerso") + " (" + std::to_string(l.NombreSemaines) + ")";
  if (l.Periode != 0) {
    const TRessourceApports r = LireRessourceApports(ressource);
    // The period's name is shown only while the line still has exactly that period's weeks; once
    // they are edited in the strip, the text turns to the personal one with the number of weeks.
    if (l.Semaines == SemainesPeriodeCreation(r.Calendrier, l.Periode))
      return NomPeriodeCreation(r.Calendrier, l.Periode) + "(" + std::to_string(l.NombreSemaines) + ")";
    return perso;
  }
  if (!l.Semaines.EstVide()) return perso;
  // Neither period nor weeks: the text asks for them to be filled in.
  return TraduireCle("EcrLstCreationCoursDuCursusPersoARenseigner");
}

// Starts from an empty list, so edits and ticks made before are lost. A resource without a
// curriculum leaves the list empty.
void ConstruireLignesCreation(uint32_t ressource, TListeAffichage& liste) {
  liste.Vider();
  const TRessourceApports r = LireRessourceApports(ressource);
  if (r.Cursus == 0 || TableApportsMatieres == nullptr) return;
  // Read once for all modules, as it walks all the resource's courses.
  const auto existants = CreneauxExistantsParApport(ressource);
  for (uint32_t module : ModulesDuCursus(r.Cursus))
    AjouterPourModuleCreation(liste, ressource, r, module, kGenreApportModule, module, LibelleModule(module), existants);
  // The curriculum's own contributions go in as module 0, with a prefix of z's chosen for its
  // place in the sort, after ordinary module names.
  AjouterPourModuleCreation(liste, ressource, r, r.Cursus, kGenreApportCursus, 0, "zzzzzzzzzz", existants);
  liste.Trier();
}

// Keeps a heading and its lines in agreement. A heading passes its new state to the lines down to
// the next heading; a line makes its heading be worked out again.
void CliquerCocheCreation(TListeAffichage& liste, int32_t i) {
  if (i < 0 || i >= liste.Nombre()) return;
  TAffichageCreationCoursDuCursus& l = *liste.Ligne(i);
  l.Coche = !l.Coche;
  if (l.Genre == kGenreLigneCreationTete) {
    l.PartiellementCoche = false;
    for (int32_t j = i + 1; j < liste.Nombre() && liste.Ligne(j)->Genre == kGenreLigneCreationApport; ++j)
      liste.Ligne(j)->Coche = l.Coche;
    return;
  }
  // Climbs to the heading above; a line without one has nothing more to update.
  int32_t t = i;
  while (t >= 0 && liste.Ligne(t)->Genre != kGenreLigneCreationTete) --t;
  if (t < 0) return;
  TAffichageCreationCoursDuCursus& tete = *liste.Ligne(t);
  // The heading first takes the clicked line's state, then the first line that differs makes it
  // partial: of three ticked lines, unticking one leaves the heading with Coche false and
  // PartiellementCoche true.
  tete.Coche = l.Coche;
  tete.PartiellementCoche = false;
  for (int32_t j = t + 1; j < liste.Nombre() && liste.Ligne(j)->Genre == kGenreLigneCreationApport; ++j)
    if (liste.Ligne(j)->Coche != l.Coche) {
      tete.Coche = false;
      tete.PartiellementCoche = true;
      break;
    }
}

bool AuMoinsUneLigneCochee(const TListeAffichage& liste) {
  for (int32_t i = 0; i < liste.Nombre(); ++i)
    if (liste.Ligne(i)->Genre == kGenreLigneCreationApport && liste.Ligne(i)->Coche) return true;
  return false;
}

// Applies the strip's edit to each line as a difference, so lines with different weeks keep their
// own. With lines on weeks 1-10 and 5-14, avant is 1-14; dropping 14 and adding 20 gives 1-10 plus
// 20, and 5-13 plus 20. A refused line is left as it was while the others change, and the answer
// is the translation key of the last refusal, empty without any.
std::string ModifierSemainesCreation(TListeAffichage& liste, const std::vector<int32_t>& selection,
                                     const TypeDomaineHebdomadaire& avant, const TypeDomaineHebdomadaire& apres) {
  const TypeDomaineHebdomadaire ajoutees = apres - avant;
  // All that is absent from apres, not just what was taken out of avant: removing weeks a line
  // does not have changes nothing.
  const TypeDomaineHebdomadaire retirees = kDomaineComplet - apres;
  std::string message;
  for (int32_t i : selection) {
    if (i < 0 || i >= liste.Nombre()) continue;
    TAffichageCreationCoursDuCursus& l = *liste.Ligne(i);
    if (l.Genre != kGenreLigneCreationApport) continue;
    const TypeDomaineHebdomadaire nouvelles = (l.Semaines - retirees) | ajoutees;
    const int32_t n = TMethodesDomaine::NombreSemaines(nouvelles);
    // Mode 1 needs at least as many weeks as sessions: a line of 8 sessions refuses to go down to
    // 7 weeks.
    if (l.ModeSeances == 1 && n < l.NombreSeances) {
      message = "EcrLstCreationCoursDuCursusAlerte1";
      continue;
    }
    if (nouvelles.EstVide()) {
      message = "EcrLibreDomaineDoitPasEtreVide";
      continue;
    }
    // In mode 0 there is one session per week, so the number of sessions follows the weeks and the
    // totals with it.
    if (l.ModeSeances == 0) {
      l.NombreSeances = n;
      RecalculerLigneCreation(l);
    }
    l.Semaines = nouvelles;
    l.NombreSemaines = n;
    l.SansPeriode = l.Periode == 0 && l.NombreSemaines == 0;
  }
  return message;
}

std::string SaisirSeancesCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t valeur) {
  if (valeur == kSaisieInchangeeCreation) return {};
  std::string message;
  for (int32_t i : selection) {
    if (i < 0 || i >= liste.Nombre()) continue;
    TAffichageCreationCoursDuCursus& l = *liste.Ligne(i);
    if (l.Genre != kGenreLigneCreationApport || l.SansPeriode) continue;
    // Mode 2 takes the count as entered. Mode 1 takes it only within the line's weeks: with 10
    // weeks, 12 leaves the old count. Mode 0 refuses with a message, because there the weeks
    // decide the count.
    if (l.ModeSeances == 2) l.NombreSeances = valeur;
    else if (l.ModeSeances == 1 && valeur <= l.NombreSemaines) l.NombreSeances = valeur;
    else if (l.ModeSeances == 0) message = "EcrLstCreationCoursDuCursusDomaineEgalNbSeance";
    // An entry of 0 or less ends up as one session.
    if (l.NombreSeances < 1) l.NombreSeances = 1;
    RecalculerLigneCreation(l);
  }
  return message;
}

// Takes slots, as the duration chooser gives them, and stores hundredths: 3 slots at 2 per hour
// become 150. Zero or less changes nothing.
void FixerDureeCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t creneaux) {
  if (creneaux <= 0) return;
  for (int32_t i : selection) {
    if (i < 0 || i >= liste.Nombre() || !LigneCreationEditable(*liste.Ligne(i))) continue;
    liste.Ligne(i)->Duree = creneaux * 100 / PasHeureCreation();
    RecalculerLigneCreation(*liste.Ligne(i));
  }
}

void FixerExemplairesCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t exemplaires) {
  for (int32_t i : selection) {
    if (i < 0 || i >= liste.Nombre() || !LigneCreationEditable(*liste.Ligne(i))) continue;
    // Zero is allowed and makes a ticked line create nothing; TexteCelluleCreation shows it in
    // red.
    liste.Ligne(i)->NombreExemplaires = std::max(exemplaires, 0);
    RecalculerLigneCreation(*liste.Ligne(i));
  }
}

void FixerPlacementCreation(TListeAffichage& liste, const std::vector<int32_t>& selection, int32_t genrePlace,
                            int32_t modeSeances) {
  for (int32_t i : selection) {
    if (i < 0 || i >= liste.Nombre() || !LigneCreationEditable(*liste.Ligne(i))) continue;
    TAffichageCreationCoursDuCursus& l = *liste.Ligne(i);
    const int32_t w = l.NombreSemaines, s = l.NombreSeances;
    // More sessions than weeks leaves one placement, variable in mode 2, whatever was asked for.
    if (w < s) {
      l.GenrePlace = 1;
      l.ModeSeances = 2;
      continue;
    }
    l.GenrePlace = genrePlace;
    // Modes 1 and 2 are taken as asked. Any other value is settled by the counts: fewer sessions
    // than weeks give 1, equal numbers give 0.
    if (modeSeances == 1 || modeSeances == 2) l.ModeSeances = modeSeances;
    else l.ModeSeances = s < w ? 1 : 0;
  }
}

// Creates one course per copy for each ticked contribution line. A line without sessions or weeks
// is counted in Erreurs and passed over, and the remaining lines still go through.
TResultatCreationCursus CreerCoursDesLignes(const TListeAffichage& liste, uint32_t ressource, bool selectionner) {
  TResultatCreationCursus resultat;
  const TRessourceApports r = LireRessourceApports(ressource);
  if (selectionner && DescriptionSelection != nullptr) InitialiserDescriptionCours(SemainesFiltreTravail(), DescriptionSelection);
  // The loop changes this global, so the value on entry is kept to be put back after the last
  // line.
  const TypeDomaineHebdomadaire considerees = SemainesConsiderees;
  const TypeDomaineHebdomadaire verrouillees = ParametresDeLaBase().DomaineVerrouillage();
  TListeCours nouveaux;
  for (int32_t i = 0; i < liste.Nombre(); ++i) {
    const TAffichageCreationCoursDuCursus& l = *liste.Ligne(i);
    if (l.Genre != kGenreLigneCreationApport || !l.Coche) continue;
    if (l.NombreSeances <= 0 || l.NombreSemaines <= 0) {
      ++resultat.Erreurs;
      continue;
    }
    // Widened with the line's own weeks for the creation, less the locked ones. The weeks add up
    // from line to line until they are put back.
    SemainesConsiderees = (l.Semaines | SemainesConsiderees) - verrouillees;
    // The courses never reach a locked week.
    const TypeDomaineHebdomadaire semaines = l.Semaines - verrouillees;
    for (int32_t copie = 0; copie < l.NombreExemplaires; ++copie) {
      TDescriptionCours* d = AllouerDescriptionCours();
      InitialiserDescriptionCours(semaines, d);
      AjouterRessourceADescription(l.Matiere, 0, 0, kGenreNoeudMatiere, semaines, semaines, 0, false, d);
      AjouterRessourceADescription(ressource, 0, 0, GenreNoeudDeGenreRessource(r.Genre), semaines, semaines, 0, false, d);
      // Back from hundredths to slots: 150 at 4 slots per hour gives 4 * 150 / 100 = 6.
      d->Duree = static_cast<uint32_t>(std::max(PasHeureCreation() * l.Duree / 100, 0));
      d->SemainesDomaine = semaines;
      // In mode 0 the course is placed on all its weeks at once. In the other modes it starts with
      // no placed week, and SemainesDomaine alone says where its sessions may go.
      d->SemainesPlacees = l.ModeSeances == 0 ? semaines : TypeDomaineHebdomadaire{};
      d->NombreSeances = l.NombreSeances;
      // Mode 2 is written as 2 here; otherwise the field carries the fixed (0) or variable (1)
      // place.
      d->Fractionnable = static_cast<uint8_t>(l.ModeSeances == 2 ? 2 : l.GenrePlace);
      d->Mobilite = static_cast<uint8_t>(l.ModeSeances);
      TResultatCreationCours fait;
      CreerCoursDepuisDescription(d, false, &fait);
      // The new course is made current because ModifierTypologieCoursCourant acts on the current
      // course; the type is not part of the description.
      if (fait.Cours != 0 && XiAllerA(TableCours, fait.Cours)) {
        if (l.Typologie != 0) ModifierTypologieCoursCourant(l.Typologie);
        resultat.Cours.push_back(fait.Cours);
        if (selectionner) nouveaux.Ajouter(fait.Cours);
      }
      // Each copy has its own description, released here whether or not a course came out of it.
      DetruireDescriptionCours(d);
    }
  }
  // Undoes the widening made line by line, before the selection changes.
  SemainesConsiderees = considerees;
  if (selectionner) SelectionnerListeCours(nouveaux, true);
  if (!resultat.Cours.empty()) MarquerBaseModifiee();
  return resultat;
}

// Gives the text of a column by name, for both the cell's drawing and its tooltip, so the two
// agree. A row out of range or a column without text gives an empty result.
TTexteCelluleCreation TexteCelluleCreation(const TListeAffichage& liste, int32_t i, const std::string& colonne,
                                           uint32_t ressource) {
  TTexteCelluleCreation t;
  if (i < 0 || i >= liste.Nombre()) return t;
  const TAffichageCreationCoursDuCursus& l = *liste.Ligne(i);
  const bool tete = l.Genre == kGenreLigneCreationTete;
  if (colonne == "2") {
    // Module 0 marks the heading of the contributions made by the curriculum itself.
    t.Texte = tete ? (l.Module == 0 ? TraduireCle("EcrAffApportMatiereHorsModule") : LibelleModule(l.Module))
                   : LibelleMatiere(l.Matiere);
    return t;
  }
  // A heading has text in column 2 only.
  if (tete) return t;
  if (colonne == "3") {
    t.Texte = LibelleTypologie(l.Typologie, true);
  } else if (colonne == "4") {
    t.Texte = liste.TextePeriode(i, ressource);
    t.Rouge = l.NombreSemaines == 0;
  } else if (colonne == "5") {
    t.Texte = std::to_string(l.NombreSeances);
  } else if (colonne == "6") {
    t.Texte = TexteCentiemesCreation(l.Duree);
  } else if (colonne == "7") {
    // The letter is drawn only when the picture of a fixed or variable course is not available.
    t.Texte = l.GenrePlace == 0 ? "F" : "V";
  } else if (colonne == "8") {
    t.Texte = l.ModeSeances == 1 ? "M" : l.ModeSeances == 2 ? "C" : "";
  } else if (colonne == "9") {
    t.Texte = std::to_string(l.NombreExemplaires);
    t.Rouge = l.NombreExemplaires == 0;
  } else if (colonne == "10") {
    t.Texte = TexteCentiemesCreation(l.Total);
    // Any gap, excess or shortage, turns the total, the curriculum's hours and the gap itself red
    // together.
    t.Rouge = l.Ecart != 0;
  } else if (colonne == "11") {
    t.Texte = l.Existant == 0 ? "-" : TexteCentiemesCreation(l.Existant);
  } else if (colonne == "12") {
    t.Texte = TexteCentiemesCreation(l.HeuresCursus);
    t.Rouge = l.Ecart != 0;
  } else if (colonne == "13") {
    t.Texte = l.Ecart == 0 ? "" : TexteCentiemesCreation(l.Ecart);
    t.Rouge = l.Ecart != 0;
  }
  return t;
}

// ---- The window ------------------------------------------------------------------------------------

TFicheListeCreationCoursDuCursus::TFicheListeCreationCoursDuCursus(uint32_t ressource, QWidget* parent)
    : controls::TFicheModale(parent), ressource_(ressource) {
  setObjectName(QStringLiteral("FicheListeCreationCoursDuCursus"));
  auto* haut = new QVBoxLayout(this);
  ListeCreationCoursDuCursus = new controls::TOrzStringList(this);
  ListeCreationCoursDuCursus->setObjectName(QStringLiteral("ListeCreationCoursDuCursus"));
  ListeCreationCoursDuCursus->SetFixedCols(0);
  ListeCreationCoursDuCursus->SetRowCount(kLignesTitreCreation);
  ListeCreationCoursDuCursus->SetFixedRows(kLignesTitreCreation);
  ListeCreationCoursDuCursus->SetOrzOptions(controls::AvecMultiSelec);
  ListeCreationCoursDuCursus->SetDefaultRowHeight(18);
  ListeCreationCoursDuCursus->OnClick = [this](controls::TOrzCustomList*) { ListeCreationCoursDuCursusClick(); };
  ListeCreationCoursDuCursus->SurSelection = [this](controls::TOrzCustomList*) { ListeCreationCoursDuCursusSurSelection(); };
  // Without tracking, Qt sends moves only while a button is held, and the tooltips need them all
  // the time.
  ListeCreationCoursDuCursus->viewport()->setMouseTracking(true);
  // The filter notes the cell under a press and drives the tooltips; both arrive at the viewport,
  // not at the list.
  ListeCreationCoursDuCursus->viewport()->installEventFilter(this);
  haut->addWidget(ListeCreationCoursDuCursus, 1);
  PanelOptions = new QWidget(this);
  PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
  auto* options = new QHBoxLayout(PanelOptions);
  LabelNbSemaine = new QLabel(platform::VersQString(TraduireCle("EcrLstCreationCoursDuCursusLabelNbSemaine")), PanelOptions);
  LabelNbSemaine->setObjectName(QStringLiteral("LabelNbSemaine"));
  EditNbSemaine = new QLabel(PanelOptions);
  EditNbSemaine->setObjectName(QStringLiteral("EditNbSemaine"));
  EditNbSemaine->setFixedSize(50, 22);
  EditNbSemaine->setFrameShape(QFrame::Panel);
  EditNbSemaine->setFrameShadow(QFrame::Sunken);
  EditNbSemaine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EditNbSemaine->setMargin(2);
  EditNbSemaine->setAutoFillBackground(true);
  // A white, sunken label passes for an entry field. Being a label it has no click signal, so its
  // presses come through the event filter.
  QPalette blanc = EditNbSemaine->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  EditNbSemaine->setPalette(blanc);
  EditNbSemaine->setEnabled(false);
  EditNbSemaine->installEventFilter(this);
  DomainePotentiel = new controls::TCustomDomaine(PanelOptions);
  DomainePotentiel->setObjectName(QStringLiteral("DomainePotentiel"));
  DomainePotentiel->setMinimumHeight(56);
  // No week can be edited until a selection gives the strip its weeks.
  DomainePotentiel->SetDomaineEditable(kDomaineVide);
  DomainePotentiel->SetDomaineActif(kDomaineVide);
  DomainePotentiel->SetLibelle(TraduireCle("SupConstPotentiel1"));
  {
    // The title changes with the selection's session modes: its cell holds the longer of its two
    // texts in bold (the strip's selected look) after the colour box, which is as wide as the
    // title row is high, so that neither is cut to its first letter.
    QFont gras = DomainePotentiel->FontLibelle().VersQFont();
    gras.setBold(true);
    const QFontMetrics mesure(gras);
    int texte = 0;
    for (const char* cle : {"SupConstPotentiel1", "SupConstPeriodeCours"})
      texte = std::max(texte, mesure.horizontalAdvance(platform::VersQString(TraduireCle(cle))));
    DomainePotentiel->SetLeftDomaine(texte + mesure.height() + 16);
  }
  DomainePotentiel->SetCouleurSelection(kSelectionPotentielCreation);
  DomainePotentiel->SetCouleurNonSelection(platform::clBtnFace);
  DomainePotentiel->SetSur1Chiffre(true);
  // A base without a first date, or one whose date does not convert, leaves the strip's first day
  // as it was.
  if (ParametresDeLaBase().PremiereDate() != 0) {
    try {
      DomainePotentiel->SetPremierJour(platform::DateCourte(ParametresDeLaBase().PremiereDate()));
    } catch (const platform::EConvertError&) {
    }
  }
  DomainePotentiel->SetSemainesCalendaires(SemainesCalendairesUtilisateur());
  DomainePotentiel->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
  DomainePotentiel->SurPostModificationDomaine = [this](QWidget*) {
    // The union of the selected lines' weeks, the same set the strip was given on selection, so
    // that comparing it with the strip's present weeks isolates what the user changed.
    TypeDomaineHebdomadaire avant{};
    for (int32_t i : Selection()) avant |= Liste.Ligne(i)->Semaines;
    const std::string message = ModifierSemainesCreation(Liste, Selection(), avant, DomainePotentiel->GetDomaineEditable());
    if (!message.empty())
      controls::OrzMessageDlg(true, TraduireCle(message), TraduireCle("SupEditeModificationImpossible"), controls::GM_Information,
                              controls::mdbOk);
    Remplir();
    // Reads the lines again, so a week that was refused disappears from the strip.
    ListeCreationCoursDuCursusSurSelection();
  };
  CBSelectionnerCours = new QCheckBox(platform::VersQString(TraduireCle("EcrLstCreationCoursDuCursusCBSelectionnerCours")), PanelOptions);
  CBSelectionnerCours->setObjectName(QStringLiteral("CBSelectionnerCours"));
  CBSelectionnerCours->setChecked(true);
  options->addWidget(LabelNbSemaine);
  options->addWidget(EditNbSemaine);
  options->addWidget(DomainePotentiel, 1);
  options->addWidget(CBSelectionnerCours);
  haut->addWidget(PanelOptions);
  auto crayon = [this](const char* nom) {
    // Child of the viewport, so PlacerCrayons can position it with the list's own column
    // coordinates. It stays disabled until an editable row is selected.
    auto* b = new QToolButton(ListeCreationCoursDuCursus->viewport());
    b->setObjectName(QString::fromLatin1(nom));
    platform::ImageOuTexteBouton(*b, "CRAYONNOSKIN", QStringLiteral("\u270E"));
    b->setAutoRaise(true);
    b->setEnabled(false);
    return b;
  };
  BtnCrayonDuree = crayon("BtnCrayonDuree");
  BtnCrayonSP = crayon("BtnCrayonSP");
  BtnCrayonMb = crayon("BtnCrayonMb");
  BtnCrayonExemplaire = crayon("BtnCrayonExemplaire");
  connect(BtnCrayonDuree, &QToolButton::clicked, this, [this] {
    uint32_t d = 0;
    // The choice comes in slots; cancelling or choosing 0 leaves the durations alone.
    if (controls::ChoisirDuree(ListeCreationCoursDuCursus, d) && d != 0) FixerDureeCreation(Liste, Selection(), static_cast<int32_t>(d));
    Remplir();
  });
  // The placement properties of the selected rows, proposed fixed and without session mode.
  for (QToolButton* b : {BtnCrayonSP, BtnCrayonMb})
    connect(b, &QToolButton::clicked, this, [this] {
      bool variable = false;
      uint8_t seances = 0;
      if (ServicesActionsSelection.ChoisirProprietesPlacement(true, 0x07, variable, seances))
        FixerPlacementCreation(Liste, Selection(), variable ? 1 : 0, seances);
      Remplir();
      ListeCreationCoursDuCursusSurSelection();
    });
  connect(BtnCrayonExemplaire, &QToolButton::clicked, this, [this] {
    int32_t v = 0;
    if (controls::SaisirNombre(TraduireCle("EcrLstCreationCoursDuCursusSaisieExemplaire"), "999", platform::nftLongInt, v))
      FixerExemplairesCreation(Liste, Selection(), v);
    Remplir();
  });
  PanelBas = new QWidget(this);
  PanelBas->setObjectName(QStringLiteral("PanelBas"));
  auto* bas = new QHBoxLayout(PanelBas);
  bas->addStretch(1);
  BtnValider = new QPushButton(platform::VersQString(TraduireCle("EcrLstCreationCoursDuCursusBtnValider")), PanelBas);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnAnnuler = new QPushButton(platform::VersQString(TraduireCle("SupConstAnnuler")), PanelBas);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  bas->addWidget(BtnValider);
  bas->addWidget(BtnAnnuler);
  haut->addWidget(PanelBas);
  // The courses are created, and any errors reported, before the window closes; it closes with
  // mrOk even when some lines were passed over.
  connect(BtnValider, &QPushButton::clicked, this, [this] {
    BtnValiderClick();
    done(controls::mrOk);
  });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  resize(990, 520);
}

std::vector<int32_t> TFicheListeCreationCoursDuCursus::Selection() const {
  std::vector<int32_t> index;
  for (int n = 1; n <= ListeCreationCoursDuCursus->NombreSelectionnes(); ++n) {
    // The list numbers selected rows from 1 below the titles, while Liste counts from 0. Numbers
    // that match no line are dropped, so callers can index Liste with the result directly.
    const int32_t i = ListeCreationCoursDuCursus->LigneSelectionnee(n) - 1;
    if (i >= 0 && i < Liste.Nombre()) index.push_back(i);
  }
  return index;
}

void TFicheListeCreationCoursDuCursus::InitialiserListeCreationCoursDuCursus() {
  controls::TOrzStringList* l = ListeCreationCoursDuCursus;
  // Removed first, so calling this again does not double the columns.
  l->SupprimerColonnes();
  struct Colonne {
    const char* nom;
    int largeur;
    const char* titre;
  };
  // Name, width and title key; the names are what the drawing, click and tooltip code compare. The
  // key's "\xE9" "e" is split in two because a hexadecimal escape would otherwise take the
  // following e as one more digit.
  const Colonne colonnes[] = {{"1", 25, ""},
                              {"2", 170, "SupConstMati\xE8re2"},
                              {"3", 70, "SupConstType1"},
                              {"4", 70, "EcrLstCreationCoursDuCursusPeriodeDuCours"},
                              {"5", 40, "SupConstNb1"},
                              {"6", 50, "SupConstDur\xE9" "e"},
                              {"7", 30, "SupConstSp.3"},
                              {"8", 30, "SupConstMb.2"},
                              {"9", 50, "EcrLstCreationCoursDuCursusExCours"},
                              {"Ligne", 1, ""},
                              {"10", 70, "SupConstTotal1"},
                              {"11", 70, "EcrLstCreationCoursDuCursusCoursExistants"},
                              {"12", 70, "EcrLstCreationCoursDuCursusDureeCursus"},
                              {"13", 70, "SupConstEcart1"}};
  for (const Colonne& c : colonnes) {
    // The callbacks outlive this function, so they keep a copy of the name and a pointer to a
    // literal, not a reference into the local array.
    const std::string nom = c.nom;
    const char* cle = c.titre;
    auto titre = [nom, cle](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas cv(*liste->Canvas());
      cv.Brush.Couleur = nom == "Ligne" ? platform::clBlack : liste->FixedColor;
      cv.FillRect(r);
      if (nom == "Ligne") return;
      cv.Font.Gras = true;
      const uint16_t centre = platform::DT_SINGLELINE | platform::DT_CENTER;
      if (nom == "1") {
        if (row == 1) DessinerCocheApports(*liste->Canvas(), r, true);
        return;
      }
      // The sessions' detail spans the number and the duration on the first row: each half draws
      // the whole text in the span, cut to its own cell.
      if (row == 0 && (nom == "5" || nom == "6")) {
        // With widths 40 and 50 and a separator of 1, the first half extends its right edge by 51
        // and the second moves its left edge back by 41: both obtain the same span of 91, so the
        // centred text lines up.
        platform::TRect span = r;
        if (nom == "5") span.Right += liste->LargeurColonneParNom("6") + liste->ListLineWidth();
        else span.Left -= liste->LargeurColonneParNom("5") + liste->ListLineWidth();
        liste->Canvas()->save();
        // The clip keeps each half from painting over its neighbour; save and restore limit it to
        // this text.
        liste->Canvas()->setClipRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
        controls::DessinerTexteCellule(cv, span, 2, 2, TraduireCle("SupConstDetailSeances"), centre);
        liste->Canvas()->restore();
        return;
      }
      if (row != 1 || *cle == 0) return;
      controls::DessinerTexteCellule(cv, r, 2, 2, TraduireCle(cle), centre);
    };
    auto cellule = [this, nom](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                               controls::TListOrzDrawState etat) {
      platform::Canevas cv(*liste->Canvas());
      const int32_t i = row - liste->FixedRows();
      if (i < 0 || i >= Liste.Nombre()) return;
      const TAffichageCreationCoursDuCursus& l = *Liste.Ligne(i);
      const bool choisie = (etat & controls::gdSelected) != 0;
      const bool tete = l.Genre == kGenreLigneCreationTete;
      cv.Brush.Couleur = tete ? kTeteCreation : kGrisCreation;
      // White marks the four columns that can be edited, under the same conditions as
      // LigneCreationEditable. The assignments that follow override one another, so the selection
      // colour wins everywhere except on the separator.
      if (!tete && l.Coche && !l.SansPeriode && (nom == "6" || nom == "7" || nom == "8" || nom == "9"))
        cv.Brush.Couleur = platform::clWindow;
      if (nom == "1") cv.Brush.Couleur = platform::clWhite;
      if (nom == "Ligne") cv.Brush.Couleur = platform::clBlack;
      cv.Font.Gras = tete;
      if (choisie && nom != "Ligne") {
        cv.Brush.Couleur = platform::clHighlight;
        cv.Font.Couleur = platform::clHighlightText;
      }
      cv.FillRect(r);
      if (nom == "1") {
        // A partly ticked heading draws its mark in the other state, since its Coche is false.
        if (l.Coche || (tete && l.PartiellementCoche)) DessinerCocheApports(*liste->Canvas(), r, l.Coche);
        return;
      }
      const TTexteCelluleCreation t = TexteCelluleCreation(Liste, i, nom, ressource_);
      const std::string& texte = t.Texte;
      const bool rouge = t.Rouge;
      uint16_t format = platform::DT_SINGLELINE | platform::DT_LEFT;
      if (tete && nom != "2") return;
      if (nom == "7") {
        const char* image = l.GenrePlace == 0 ? "COURSFIXE" : "COURSVARIABLE";
        if (platform::ImageNommeeExiste(image)) {
          liste->Canvas()->drawImage(QPoint(r.Left + 4, r.Top + 1), platform::ChargerImageNommee(image));
          return;
        }
      }
      // On a selected row the highlight's text colour wins over the red.
      if (rouge && !choisie) cv.Font.Couleur = platform::clRed;
      if (nom != "2" && nom != "3" && nom != "4") format = platform::DT_SINGLELINE | platform::DT_RIGHT;
      controls::DessinerTexteCellule(cv, r, 3, 2, texte, format);
    };
    const std::string info = nom == "1" ? TraduireCle("EcrLstCreationCoursDuCursusCocheHint") : std::string();
    l->AjouterColonne(c.nom, c.largeur, titre, nullptr, cellule, nullptr, info);
  }
  // The columns must exist by now: PlacerCrayons asks the list for their positions and widths.
  ConstruireLignesCreation(ressource_, Liste);
  Remplir();
  PlacerCrayons();
}

void TFicheListeCreationCoursDuCursus::PlacerCrayons() {
  controls::TOrzStringList* l = ListeCreationCoursDuCursus;
  const int h = l->DefaultRowHeight() + l->ListLineWidth();
  const std::pair<QToolButton*, const char*> crayons[] = {
      {BtnCrayonDuree, "6"}, {BtnCrayonSP, "7"}, {BtnCrayonMb, "8"}, {BtnCrayonExemplaire, "9"}};
  for (const auto& [b, colonne] : crayons) {
    const int w = l->LargeurColonneParNom(colonne);
    // Puts the pencils in the third title row, centred in their column. With rows of 18 and a line
    // of 1, h is 19 and the top is 39; a column of 50 gives an offset of 16, and one narrower than
    // the button gives 0.
    b->setGeometry(l->PositionXColonne(colonne) + std::max(0, (w - 18) / 2), 2 * h + 1, 18, std::max(10, h - 2));
    b->raise();
  }
}

// To be called after any change to Liste: it sets the number of rows, repaints and enables
// validation only if a contribution is ticked.
void TFicheListeCreationCoursDuCursus::Remplir() {
  ListeCreationCoursDuCursus->ActualiserLignes(Liste.Nombre(), 0, 0);
  ListeCreationCoursDuCursus->viewport()->update();
  MettreAJourBtnValider();
}

void TFicheListeCreationCoursDuCursus::MettreAJourBtnValider() { BtnValider->setEnabled(AuMoinsUneLigneCochee(Liste)); }

void TFicheListeCreationCoursDuCursus::ListeCreationCoursDuCursusClick() {
  // The cell under the press: the list's current cell does not follow the mouse.
  const controls::TListCoord c = cellulePressee_;
  const int32_t i = c.Y - ListeCreationCoursDuCursus->FixedRows();
  if (i < 0 || i >= Liste.Nombre()) return;
  // Displayed columns count from 1 and cells from 0, hence the + 1.
  const std::string colonne = ListeCreationCoursDuCursus->NomColonneAffichee(c.X + 1);
  const std::vector<int32_t> selection = Selection();
  // The first selected row decides whether editing is possible and receives the edits of columns
  // 7, 8 and 9, while column 6 applies to the whole selection. The pressed row i serves the tick
  // and the message about missing weeks.
  const int32_t premiere = selection.empty() ? -1 : selection.front();
  const bool editable = premiere >= 0 && LigneCreationEditable(*Liste.Ligne(premiere)) && !ConsultationCreation();
  if (colonne == "1") {
    CliquerCocheCreation(Liste, i);
  } else if (editable && (colonne == "7" || colonne == "8")) {
    TAffichageCreationCoursDuCursus& l = *Liste.Ligne(premiere);
    bool variable = l.GenrePlace != 0;
    uint8_t seances = static_cast<uint8_t>(l.ModeSeances);
    if (ServicesActionsSelection.ChoisirProprietesPlacement(true, 0x07, variable, seances))
      FixerPlacementCreation(Liste, {premiere}, variable ? 1 : 0, seances);
    ListeCreationCoursDuCursusSurSelection();
  } else if (editable && colonne == "6") {
    uint32_t d = 0;
    if (controls::ChoisirDuree(ListeCreationCoursDuCursus, d) && d != 0) FixerDureeCreation(Liste, selection, static_cast<int32_t>(d));
  } else if (editable && colonne == "9") {
    SaisirExemplairesCellule(premiere);
  } else if (!ConsultationCreation() && colonne == "4" && Liste.Ligne(i)->Genre == kGenreLigneCreationApport &&
             Liste.Ligne(i)->Semaines.EstVide()) {
    controls::OrzMessageDlg(true, TraduireCle("EcrLstCreationCoursDeCursusEditerPeriode"), "", controls::GM_Information,
                            controls::mdbOk);
  }
  Remplir();
}

void TFicheListeCreationCoursDuCursus::ListeCreationCoursDuCursusSurSelection() {
  const std::vector<int32_t> selection = Selection();
  // Weeks held by at least one selected row, and weeks held by all of them. Rows on 1-10 and 5-14
  // show 1-14 in the strip, with 1-4 and 11-14 hatched as not common.
  TypeDomaineHebdomadaire unies{}, communes = kDomaineComplet;
  bool apport = false, mobile = false;
  const TAffichageCreationCoursDuCursus* premiere = nullptr;
  bool differentes = false;
  for (int32_t i : selection) {
    const TAffichageCreationCoursDuCursus& l = *Liste.Ligne(i);
    if (l.Genre == kGenreLigneCreationApport) apport = true;
    unies |= l.Semaines;
    communes &= l.Semaines;
    if (l.ModeSeances != 0) mobile = true;
    if (LigneCreationEditable(l)) {
      if (premiere == nullptr) premiere = &l;
      else if (l.NombreSeances != premiere->NombreSeances) differentes = true;
    }
  }
  // With headings alone selected, no week of the strip is active.
  DomainePotentiel->SetDomaineActif(apport ? kDomaineComplet : kDomaineVide);
  DomainePotentiel->SetDomaineEditable(selection.empty() ? kDomaineVide : unies);
  DomainePotentiel->SetSemainesHachurees(selection.empty() ? kDomaineVide : unies - communes);
  // Without any session mode among the selected rows the strip gives the courses' weeks themselves.
  const bool periode = !selection.empty() && !mobile;
  DomainePotentiel->SetCouleurSelection(periode ? platform::clLime : kSelectionPotentielCreation);
  DomainePotentiel->SetLibelle(TraduireCle(periode ? "SupConstPeriodeCours" : "SupConstPotentiel1"));
  const bool editable = premiere != nullptr;
  // A single row in mode 0 has its number of sessions set by its weeks, so the field is closed.
  // With several rows it opens, and SaisirSeancesCreation judges each one.
  EditNbSemaine->setEnabled(editable && (selection.size() > 1 || premiere->ModeSeances != 0));
  // XXX stands for editable rows with different numbers of sessions.
  EditNbSemaine->setText(!editable ? QString() : differentes ? QStringLiteral("XXX") : QString::number(premiere->NombreSeances));
  for (QToolButton* b : {BtnCrayonDuree, BtnCrayonSP, BtnCrayonMb, BtnCrayonExemplaire}) b->setEnabled(editable && !ConsultationCreation());
}

TResultatCreationCursus TFicheListeCreationCoursDuCursus::BtnValiderClick() {
  TResultatCreationCursus r;
  const bool selectionner = CBSelectionnerCours->isChecked();
  // The result is filled by reference during the wait and read once the wait is over.
  controls::PatienterPendant(TraduireCle("SupConstTraitement_en_cours_...7"),
                             [&] { r = CreerCoursDesLignes(Liste, ressource_, selectionner); });
  if (r.Erreurs > 0)
    controls::OrzMessageDlg(true, TraduireFormat("EcrLstCreationCoursDuCursusRapportErreur", {r.Erreurs}),
                            TraduireCle("EcrLstCreationCoursDuCursusTitreRapportErreur"), controls::GM_Information, controls::mdbOk);
  return r;
}

void TFicheListeCreationCoursDuCursus::EditNbSemaineClick() {
  if (!EditNbSemaine->isEnabled()) return;
  std::string texte = platform::DepuisQString(EditNbSemaine->text());
  // The numeric entry cannot hold XXX, so it starts from the reserved number; validated unchanged,
  // it leaves the rows alone.
  if (texte == "XXX") texte = "999";
  // QRect's right and bottom are the last pixels inside, hence the + 1 below to give outer edges.
  const QRect g = EditNbSemaine->geometry();
  controls::TypeToucheDeValidation touche{};
  if (!controls::SaisieSurPlaceNombre(EditNbSemaine->parentWidget(), platform::nftLongInt,
                                      platform::TRect{g.left(), g.top(), g.right() + 1, g.bottom() + 1}, false, texte, touche,
                                      nullptr, true, true, false, "999"))
    return;
  int32_t v = 0;
  try {
    // Text that is not a number, or one too large for an int, abandons the entry and leaves the
    // lines unchanged.
    v = std::stoi(texte);
  } catch (const std::exception&) {
    return;
  }
  EditNbSemaine->setText(v == kSaisieInchangeeCreation ? QStringLiteral("XXX") : QString::number(v));
  const std::string message = SaisirSeancesCreation(Liste, Selection(), v);
  if (!message.empty()) {
    EditNbSemaine->setText(QStringLiteral("XXX"));
    controls::OrzMessageDlg(true, TraduireCle(message), TraduireCle("SupEditeModificationImpossible"), controls::GM_Information,
                            controls::mdbOk);
  }
  Remplir();
  // Fills the field again from the lines, so after a refusal it shows what they kept.
  ListeCreationCoursDuCursusSurSelection();
}

void TFicheListeCreationCoursDuCursus::SaisirExemplairesCellule(int32_t ligne) {
  // Two digits typed over the row's cell; what is not a number gives one copy.
  controls::TOrzStringList* l = ListeCreationCoursDuCursus;
  // Display positions count from 1 and cells from 0. A negative result means there is no cell to
  // type in, and the entry does not open.
  const int col = l->PositionAffichage(l->NumeroColonne("9")) - 1;
  const int row = ligne + l->FixedRows();
  std::string texte = std::to_string(Liste.Ligne(ligne)->NombreExemplaires);
  controls::TypeToucheDeValidation touche{};
  if (col < 0 || !controls::SaisieSurPlaceCellule(l, platform::sftLongInt, col, row, 2, true, false,
                                                  controls::ValiderSurEntreeOuTab, touche, texte))
    return;
  int32_t v = 1;
  try {
    v = std::stoi(texte);
  } catch (const std::exception&) {
    v = 1;
  }
  FixerExemplairesCreation(Liste, {ligne}, v);
}

// Answers the cell's text only when it is wider than its column, so the tooltip appears just where
// the drawing is cut.
std::string TFicheListeCreationCoursDuCursus::BulleCellule(int col, int row) const {
  const controls::TOrzStringList* l = ListeCreationCoursDuCursus;
  const int32_t i = row - l->FixedRows();
  if (col < 0 || i < 0 || i >= Liste.Nombre()) return {};
  const std::string colonne = l->NomColonneAffichee(col + 1);
  // These columns show a mark, a picture, a letter or a line, with nothing to complete.
  if (colonne == "1" || colonne == "7" || colonne == "8" || colonne == "Ligne") return {};
  const TTexteCelluleCreation t = TexteCelluleCreation(Liste, i, colonne, ressource_);
  if (t.Texte.empty()) return {};
  QFont police = l->font();
  // Headings are drawn in bold, which is wider, so they have to be measured in bold.
  police.setBold(Liste.Ligne(i)->Genre == kGenreLigneCreationTete);
  const int largeur = QFontMetrics(police).horizontalAdvance(platform::VersQString(t.Texte));
  return largeur > l->LargeurColonneParNom(colonne) - 1 ? t.Texte : std::string();
}

bool TFicheListeCreationCoursDuCursus::eventFilter(QObject* objet, QEvent* e) {
  if (objet == EditNbSemaine && e->type() == QEvent::MouseButtonPress) {
    // An entry still open elsewhere is validated first.
    controls::TerminerSaisieSurPlace(false);
    EditNbSemaineClick();
    // The press on the label ends here; those on the list are only noted and go on, so the list
    // still handles selection and click.
    return true;
  }
  if (objet == ListeCreationCoursDuCursus->viewport() && e->type() == QEvent::MouseButtonPress) {
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    // Kept for ListeCreationCoursDuCursusClick, which needs the pressed cell when the click comes.
    cellulePressee_ = ListeCreationCoursDuCursus->CelluleSousSouris(p.x(), p.y());
  }
  if (objet == ListeCreationCoursDuCursus->viewport() && e->type() == QEvent::MouseMove) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = ListeCreationCoursDuCursus->CelluleSousSouris(p.x(), p.y());
    const std::string bulle = BulleCellule(c.X, c.Y);
    if (bulle.empty()) QToolTip::hideText();
    else
      QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(bulle),
                         ListeCreationCoursDuCursus->viewport());
  }
  return controls::TFicheModale::eventFilter(objet, e);
}

int ExecuterCreationCoursDuCursus(QWidget* appelant, uint32_t ressource) {
  TFicheListeCreationCoursDuCursus fiche(ressource, appelant);
  fiche.setWindowTitle(platform::VersQString(TraduireCle("EcrAffApportMatiereCreerCoursDuCursus") + " " +
                                             LibelleRessourceApport(ressource, 0, false)));
  fiche.InitialiserListeCreationCoursDuCursus();
  // Known only once the lines are built, so the window is prepared first and then given up without
  // being shown when no contribution was retained.
  if (!fiche.Liste.AvecApport()) {
    const uint8_t genre = LireRessourceApports(ressource).Genre;
    const char* cle = genre == kGenreClasse ? "EcrLstCreationCoursDuCursusAuDiplomeSelectionne"
                      : genre == kGenreTD   ? "EcrLstCreationCoursDuCursusAuTdSelectionne"
                                            : "EcrLstCreationCoursDuCursusALOptionSelectionnee";
    controls::OrzMessageDlg(true, TraduireCle("EcrLstCreationCoursDuCursusAucuneMatiereAffectee") + " " + TraduireCle(cle),
                            TraduireCle("EcrCreatCreationDeCoursImpossible"), controls::GM_Information, controls::mdbOk);
    return controls::mrCancel;
  }
  // Any way out other than validation, such as closing the window, counts as a cancel.
  return fiche.exec() == controls::mrOk ? controls::mrOk : controls::mrCancel;
}

}  // namespace velcor::ecrans
