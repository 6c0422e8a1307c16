/*
 * Checks a whole base in stages, or a single course on demand, and writes the repair report from
 * what was found. VerifierBase sends the work to the server when exclusive use is not held here;
 * otherwise it sets the mode flags in V, saves the course pointer and lets ExecuterVerificationVB
 * call the stages in order. A stage makes the faulty record current and calls SignalerAnomalie,
 * which sets the bit in V, marks the course or resource and counts it; ArretVB then tells the
 * stage whether to go on. VerifierCoursCourant works on the same V, so it does nothing while a
 * base run is under way.
 */
#include "courses/VerificationBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "courses/OutilsVerification.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationCours.h"
#include "courses/VerificationRessources.h"
#include "courses/VerificationSuperpositions.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/VerificateurNetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Chemins.h"

VerificationHooks Verification;
EtatVerification DerniereVerification;

namespace {

using verification_vb::ArretVB;
using verification_vb::AucunePlaceVB;
using verification_vb::CoursExisteVB;
using verification_vb::ensembleCoursVB;
using verification_vb::EtapeRelationsRessourcesVB;
using verification_vb::EtapeRessourcesVB;
using verification_vb::MarquerAnomalieCoursVB;
using verification_vb::NumerosVB;
using verification_vb::OccupationsVB;
using verification_vb::ReecrireCoursVB;
using verification_vb::SuperpositionsCoursVB;
using verification_vb::V;
using verification_vb::VerifierCoursCourantDansBase;

// Anomaly bits by resource number. SignalerAnomalie fills it and VerifierBase empties it before a
// local run; a check of one course does not empty it, so bits of the last base run stay readable.
std::map<uint32_t, uint64_t> anomaliesRessourcesVB;

// Indexed by anomaly number, so the order must match the enumeration: entry 18 is "Superposition"
// because kAnomalieSuperposition is 18. The empty strings at 27, 31 and 33 keep the later names
// from shifting.
constexpr const char* kNomsAnomalies[kNombreAnomalies] = {
    "ParenteInvalide",          "PlaceInvalide",          "PlacePereInvalide",      "DureeInvalide",
    "EtatInvalide",             "EtatPereInvalide",       "CompactageInvalide",     "CompactabiliteInvalide",
    "DomaineHorsPlein",         "DomaineCoursInvalide",   "DomainePotentielInvalide", "MobiliteInvalide",
    "FractionnementInvalide",   "NombreSeancesInvalide",  "MatiereCoursInvalide",   "ProtectionInvalide",
    "CoursSansRessource",       "CoursPereMonoFils",      "Superposition",          "DomaineRelationInvalide",
    "DomaineRelationFilsInvalide", "RelationFilsManquante", "RelationRessourceInvalide", "RelationParenteInvalide",
    "DoublonRelationCours",     "NumeroPartitionInvalide", "NomRessourceVide",      "",
    "RelationCoursInvalide",    "NumeroCoursPereNul",     "NumeroCoursPereInvalide", "",
    "GenreInvalide",            "",
};

// Anomalies that leave a course out of the caller's set, for a fixed and for a mobile course.
constexpr uint64_t Bits(std::initializer_list<int> n) {
  // Bits({10, 13}) gives 0x400 | 0x2000 = 0x2400. The shifted one is 64 bits wide because anomaly
  // numbers go up to 33, beyond what a 32-bit shift can hold.
  uint64_t b = 0;
  for (int i : n) b |= uint64_t{1} << i;
  return b;
}
// The masks are tested one anomaly at a time, so a course is kept out only if none of its reported
// anomalies falls outside its mask. A fixed course with anomaly 13 alone stays out of the set; a
// mobile one with the same anomaly goes in.
constexpr uint64_t kMasqueFixe = Bits({10, 13, 22, 29});
constexpr uint64_t kMasqueMobile = Bits({8, 10, 11, 15, 22});

// ---- Stages ----

void EtapeEffacerAnomaliesVB() {
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    bool marque = false;
    for (uint8_t o : TableCours->Anomalies) marque = marque || o != 0;
    // Records without a mark are not rewritten, so a base that had no anomaly gets no write from
    // this stage.
    if (!marque) continue;
    std::memset(TableCours->Anomalies, 0, sizeof TableCours->Anomalies);
    XiModifier(TableCours);
  }
}

void EtapeCoursVB() {
  // The numbers are copied before the checks begin, because a repair can delete courses or fuse
  // fractions while the loop runs. XiAllerA below then passes over numbers that have gone in the
  // meantime.
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(XiNombre(TableCours)));
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) numeros.push_back(XiNumeroCourant(TableCours));
  for (uint32_t c : numeros) {
    if (!XiAllerA(TableCours, c)) continue;
    VerifierCoursCourantDansBase();
    if (ArretVB()) return;
  }
}

void EtapeLiensVB() {
  if (TableRelationsCours == nullptr) return;
  // Orphan links are first gathered and only then deleted, so the index is not changed under the
  // walk.
  std::vector<uint32_t> orphelins;
  SauverPositionRessources();
  for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0)) {
    const uint32_t c = TableRelationsCours->Cours, r = TableRelationsCours->Ressource;
    const uint32_t l = XiNumeroCourant(TableRelationsCours);
    if (CoursExisteVB(c) && XiAllerA(TableRessources, r)) continue;
    orphelins.push_back(l);
    // The table is put back on the link just examined, so that XiSuivant goes on from there.
    XiAllerA(TableRelationsCours, l);
    // The quick check needs a single orphan to report, so the rest of the table is not read.
    if (!V.Reparer && !V.Tout) break;
  }
  RestaurerPositionRessources();
  for (uint32_t l : orphelins) {
    // The course or the resource is missing, so there may be no record to mark: the anomaly goes
    // to the "other" target, which only sets the global bit and its counter.
    SignalerAnomalie(kAnomalieRelationCours, kCibleAutre, 0);
    if (V.Reparer) SupprimerRelationParNumero(l, false);
    if (ArretVB()) return;
  }
}


// Families: kinds beyond the known ones, memberships of the wrong element kind or of a missing
// subject, a second membership of an element in one family. Mended in every mode, not reported.
void EtapeFamillesVB() {
  if (TableFamilles == nullptr) return;
  for (uint32_t f : NumerosVB(TableFamilles))
    if (XiAllerA(TableFamilles, f) && TableFamilles->Genre >= kNombreGenresFamille) SupprimerFamilleDe(f);
  if (TableRelationsFamilles == nullptr) return;
  std::vector<uint32_t> relations;
  for (bool b = XiPremier(TableRelationsFamilles, kIndexRelationFamilleElement); b;
       b = XiSuivant(TableRelationsFamilles, kIndexRelationFamilleElement))
    relations.push_back(XiNumeroCourant(TableRelationsFamilles));
  uint32_t element = 0, famille = 0;
  bool premiere = true;
  for (uint32_t r : relations) {
    if (!XiAllerA(TableRelationsFamilles, r)) continue;
    const TypeRelationFamille m = *TableRelationsFamilles;
    // A pair is compared only with the one just before it, so this relies on the index bringing
    // equal pairs together. For (7,2), (7,2), (7,3) the second is removed and the third kept. The
    // remembered pair moves on even after a removal, so a run of three loses its last two.
    bool supprimer = !premiere && m.Element == element && m.Famille == famille;
    premiere = false;
    element = m.Element;
    famille = m.Famille;
    if (!supprimer && XiAllerA(TableFamilles, m.Famille)) {
      const uint8_t genre = TableFamilles->Genre;
      if (genre == kFamilleMatieres) {
        supprimer = !NumeroExiste(kEmplacementMatieres, m.Element);
      } else if (EmplacementElementsFamille(genre) == kEmplacementRessources) {
        const int32_t g = GenreDeLaRessource(m.Element);
        // Only teachers, classes and rooms are tied to a family kind of their own. A room in a
        // class family is removed, while a resource of another kind is left where it is.
        supprimer = (g == kGenreEnseignant && genre != kFamilleEnseignants) ||
                    (g == kGenreClasse && genre != kFamilleClasses) || (g == kGenreSalle && genre != kFamilleSalles);
      }
    }
    if (supprimer) SupprimerRelationFamilleDeNumero(r);
  }
}

// Unavailabilities of resources and courses: intervals brought inside the week, weeks into 1..52.
// Mended in every mode, not reported.
void EtapeIndisponibilitesVB() {
  // The value meaning "no place" comes right after the last slot of the week, so the last valid
  // slot is one less. Zero is turned away first, since the subtraction would wrap round to a huge
  // number.
  const uint32_t aucune = AucunePlaceVB();
  if (aucune == 0) return;
  const uint32_t derniere = aucune - 1;
  const std::pair<TypeIndisponibilite*, int32_t> tables[] = {
      {TableIndisponibilitesRessources, kEmplacementIndisponibilitesRessources},
      {TableIndisponibilitesCours, kEmplacementIndisponibilitesCours}};
  for (const auto& [table, emplacement] : tables) {
    for (uint32_t i : NumerosVB(table)) {
      if (!XiAllerA(table, i)) continue;
      TypeIndisponibilite& d = *table;
      const TypeIndisponibilite avant = d;
      // The end is clamped before the start, because the start is then held to the corrected end.
      // With 99 as the last slot, 90..120 becomes 90..99, 120..150 becomes 99..99, and a reversed
      // 30..20 becomes 20..20.
      if (d.Dernier > derniere) d.Dernier = derniere;
      if (d.Premier > d.Dernier) d.Premier = d.Dernier;
      d.Semaines &= kDomaineComplet;
      // An interval already in range is neither rewritten nor notified.
      if (d.Premier == avant.Premier && d.Dernier == avant.Dernier && d.Semaines == avant.Semaines) continue;
      if (XiModifier(table)) NotifierModificationTable(kOperationModification, NumerosTables[emplacement], d.Ident);
    }
  }
}



// Part links joining neither a class and its own part nor two resources that may be linked.
void EtapeLiensPartiesVB() {
  if (TableLiensParties == nullptr) return;
  for (uint32_t n : NumerosVB(TableLiensParties)) {
    if (!XiAllerA(TableLiensParties, n)) continue;
    const uint32_t a = TableLiensParties->Premiere, b = TableLiensParties->Seconde;
    const int32_t ga = GenreDeLaRessource(a), gb = GenreDeLaRessource(b);
    // A class linked to one of its own parts is accepted without asking VerifierLienParties,
    // whichever side the class is on. For other pairs, a result of 0 lets the link stand.
    const bool classeEtPartie = (ga == kGenreClasse && RessourceDeRattachementDe(b) == a) ||
                                (gb == kGenreClasse && RessourceDeRattachementDe(a) == b);
    if (classeEtPartie || VerifierLienParties(a, b) == 0) continue;
    // SignalerAnomalie marks the current resource, so the table must stand on one of the pair; the
    // first is the one that carries the mark.
    XiAllerA(TableRessources, a);
    SignalerAnomalie(kAnomalieLienParties, kCibleRessource, 0);
    if (V.Reparer) SupprimerLienParties(a, b, true);
    if (ArretVB()) return;
  }
}

// Subject relations naming a missing subject. Mended in every mode, not reported.
void EtapeRelationsMatieresVB() {
  if (TableRelationsMatieres == nullptr) return;
  for (uint32_t n : NumerosVB(TableRelationsMatieres)) {
    if (!XiAllerA(TableRelationsMatieres, n)) continue;
    if (!NumeroExiste(kEmplacementMatieres, TableRelationsMatieres->Premiere) ||
        !NumeroExiste(kEmplacementMatieres, TableRelationsMatieres->Seconde))
      SupprimerRelationMatieresNumero(n);
  }
}

// The record verifiers of the contributions, their periods and the curricula's modules; with all
// off, each walk stops at its first invalid record. They report nothing here.
void EtapeVerificateursVB() {
  TVerificateurNetXi* const verificateurs[] = {VerificateurRelationsApportsPeriodes(),
                                               VerificateurRelationsCursusModules(), VerificateurApportsMatieres()};
  for (TVerificateurNetXi* v : verificateurs) {
    if (v == nullptr) continue;
    TErreur* erreur = nullptr;
    if (V.Tout) {
      // In the two full modes the verifier handles its table itself, and the correction option is
      // passed only for a repair. The error object it may give back is used for nothing here but
      // must still be freed.
      v->Verifier(V.Reparer ? TypeOptionsVerification(1u << OV_AvecCorrection) : TypeOptionsVerification(0), erreur);
      delete erreur;
      continue;
    }
    // For the quick check the table is reached through its descriptor and walked here, so that the
    // walk can end as soon as one record yields an error. A table that is not open is skipped.
    DescripteurTablePersistante* d = DescripteurTable(v->NumeroTable());
    if (d == nullptr || d->VariableTable == nullptr || *d->VariableTable == nullptr) continue;
    void* table = *d->VariableTable;
    XiSauverPosition(table);
    for (bool b = XiPremier(table, 0); b && erreur == nullptr; b = XiSuivant(table, 0)) v->VerifierArticle(erreur);
    XiRestaurerPosition(table);
    delete erreur;
  }
}

void EtapeSuperpositionsVB() {
  // Overlaps are looked for only during a base run, which sets V.Complete. The occupations are
  // shared by all the courses of the walk.
  if (!V.Complete) return;
  OccupationsVB occupations;
  for (uint32_t c : NumerosVB(TableCours)) {
    // Whole courses are passed over because they hold no place of their own; their fractions are
    // the ones that occupy slots.
    if (!XiAllerA(TableCours, c) || TableCours->Genre == kGenreCoursEntier) continue;
    SuperpositionsCoursVB(c, occupations);
    if (ArretVB()) return;
  }
}

void ExecuterVerificationVB() {
  // Old marks must go before the first stage that can set new ones. The next two stages report
  // nothing, so no stop test follows them. Courses come before links and overlaps come last, so
  // that in a repair the overlaps are judged on places and weeks already mended.
  if (V.Complete) EtapeEffacerAnomaliesVB();
  EtapeFamillesVB();
  EtapeIndisponibilitesVB();
  using Etape = void (*)();
  const Etape etapes[] = {EtapeCoursVB,          EtapeLiensVB,           EtapeRelationsRessourcesVB,
                          EtapeRessourcesVB,     EtapeLiensPartiesVB,    EtapeRelationsMatieresVB,
                          EtapeVerificateursVB,  EtapeSuperpositionsVB};
  for (Etape e : etapes) {
    e();
    if (ArretVB()) return;
  }
}

std::string DeuxChiffresVB(int v) {
  // Room for two digits and the terminator with one byte to spare; callers pass hours, minutes or
  // seconds, so the value stays within 0..59.
  char b[4];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

}  // namespace

const char* NomAnomalie(uint8_t n) { return n < kNombreAnomalies ? kNomsAnomalies[n] : ""; }

uint64_t AnomaliesRessource(uint32_t ressource) {
  // Looked up with find, since the subscript operator would add an empty entry for each resource
  // asked about.
  const auto it = anomaliesRessourcesVB.find(ressource);
  return it == anomaliesRessourcesVB.end() ? 0 : it->second;
}

uint8_t SignalerAnomalie(uint8_t n, uint8_t cible, uint8_t marquer) {
  // The record concerned must be current in its table before the call. The bit is set whatever the
  // target, so the report and the result of the run see the anomaly even when no record could be
  // marked.
  const uint64_t bit = uint64_t{1} << n;
  V.Anomalies |= bit;
  switch (cible) {
    case kCibleCours: {
      if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) break;
      MarquerAnomalieCoursVB(n);
      ReecrireCoursVB();
      ++V.AnomaliesCours;
      const uint64_t masque = TableCours->Mobile ? kMasqueMobile : kMasqueFixe;
      // The caller's set is filled only in a full mode and only for anomalies signalled with a
      // non-zero `marquer`. A fraction is replaced by its whole course, so the set names the
      // course rather than one piece of it.
      if (V.Tout && ensembleCoursVB != nullptr && marquer != 0 && (masque & bit) == 0) {
        uint32_t c = XiNumeroCourant(TableCours);
        if (TableCours->Genre == kGenreFraction && CoursEntierDe(c) != 0) c = CoursEntierDe(c);
        EnsembleAjouter(c, *ensembleCoursVB);
      }
      break;
    }
    case kCibleRessource:
      if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0)
        anomaliesRessourcesVB[XiNumeroCourant(TableRessources)] |= bit;
      ++V.AnomaliesRessources;
      break;
    default:
      ++V.AnomaliesAutres;
  }
  return 1;
}

uint8_t VerifierBase(uint8_t mode, uint8_t patience, EnsembleCardinaux* cours) {
  if (TableCours == nullptr) return 0;
  CommandeEnCours enCours(CM_VERIFIER_BASE);
  if (EstHorsModeExclusif() == 1) {
    const uint8_t payload[2] = {mode, static_cast<uint8_t>(cours != nullptr ? 1 : 0)};
    std::vector<uint8_t> reponse;
    // Four bytes for the count and four for each course, the largest possible answer: a base of
    // 100 courses needs 404 bytes.
    if (cours != nullptr) reponse.resize(4 + 4 * static_cast<size_t>(XiNombre(TableCours)));
    const uint8_t resultat =
        EnvoyerCommandeServeur(CM_VERIFIER_BASE, 0, sizeof payload, payload, patience != 0,
                               reponse.empty() ? nullptr : reponse.data(), static_cast<int32_t>(reponse.size()));
    // On a result of 0 the caller's set is left as it was; it is emptied and refilled only when
    // the server reports something.
    if (cours != nullptr && resultat != 0) {
      EnsembleVider(*cours);
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableCours,
                                           kEmplacementCours, *cours);
    }
    return resultat;
  }
  // Repairing implies going through everything: mode 0 sets both flags, mode 1 only Tout, and mode
  // 2 neither.
  V.Reparer = mode == kModeReparer;
  V.Tout = mode != kModeVerifierRapide;
  V.AnomaliesCours = V.AnomaliesRessources = V.AnomaliesAutres = 0;
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  if (mode == kModeReparer && Verification.LireSelection) Verification.LireSelection(selection);
  V.EnCours = true;
  V.Anomalies = 0;
  anomaliesRessourcesVB.clear();
  // The set still belongs to the caller; the pointer is cleared before returning so that nothing
  // writes to it later.
  ensembleCoursVB = cours;
  V.Complete = true;
  SauverPointeurCours();
  if (patience != 0 && Verification.MontrerPatience) {
    Verification.MontrerPatience("SupTestsVerificationEnCours");
    ExecuterVerificationVB();
    if (Verification.CacherPatience) Verification.CacherPatience();
  } else {
    ExecuterVerificationVB();
  }
  RestaurerPointeurCours();
  // A check that finds anomalies leaves the recorded date alone. It moves after a run without
  // anomalies or after a repair, and only a repair that found something also records its date and
  // its counts.
  if (V.Anomalies == 0 || mode == kModeReparer) {
    Globales.Verification.DerniereVerification = MaintenantCours();
    if (V.Anomalies != 0) {
      Globales.Verification.DerniereReparation = Globales.Verification.DerniereVerification;
      Globales.Verification.ErreursCours = V.AnomaliesCours;
      Globales.Verification.ErreursRessources = V.AnomaliesRessources;
    }
  }
  ensembleCoursVB = nullptr;
  if (mode == kModeReparer && Verification.FixerSelection) Verification.FixerSelection(selection);
  EnsembleLiberer(selection);
  if (V.Reparer && V.Anomalies != 0) MarquerBaseModifiee();
  V.EnCours = false;
  V.Complete = false;
  return V.Anomalies != 0 ? 1 : 0;
}

// The result runs opposite to VerifierBase: 1 means no anomaly was found. It is also 1 when there
// is no current course or a base run is in progress, in which case nothing was checked.
uint8_t VerifierCoursCourant(uint8_t reparer) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || V.EnCours) return 1;
  // Without repair, Tout is off as well, so the check may end at its first anomaly.
  V.Reparer = V.Tout = reparer != 0;
  V.Anomalies = 0;
  ensembleCoursVB = nullptr;
  const uint32_t cours = XiNumeroCourant(TableCours);
  VerifierCoursCourantDansBase();
  // A repair may have deleted the course, in which case there are no overlaps left to look for. A
  // whole course is examined through its fractions.
  if (XiAllerA(TableCours, cours)) {
    std::vector<uint32_t> eux{cours};
    if (TableCours->Genre == kGenreCoursEntier) eux = FractionsDuCours(cours);
    OccupationsVB occupations;
    for (uint32_t c : eux) SuperpositionsCoursVB(c, occupations);
  }
  XiAllerA(TableCours, cours);
  if (V.Reparer && V.Anomalies != 0) MarquerBaseModifiee();
  return V.Anomalies == 0 ? 1 : 0;
}

uint8_t VerifierCours(uint32_t cours, uint8_t reparer) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return 1;
  return VerifierCoursCourant(reparer);
}

std::string TexteRapportReparation() {
  const std::string base = velcor::platform::DepuisChemin(velcor::platform::VersChemin(NomFichierBase).stem());
  const double maintenant = MaintenantCours();
  const double fraction = maintenant - static_cast<double>(velcor::platform::JourEntier(maintenant));
  // Rounded to the nearest second: 0.5 of a day gives 43200, hence 12:00:00. In the last half
  // second the rounding reaches 86400, which would print as 24:00:00, so it is held at 23:59:59.
  int s = static_cast<int>(fraction * 86400.0 + 0.5);
  if (s >= 86400) s = 86399;
  const std::string heure = DeuxChiffresVB(s / 3600) + ":" + DeuxChiffresVB(s / 60 % 60) + ":" + DeuxChiffresVB(s % 60);
  // Accented letters are written as single bytes, so the size of the line is also its width for
  // the dashes below. In "effectu\xE9\x65" the final e is escaped too, because a plain e would be
  // read as one more hexadecimal digit of the escape.
  const std::string premiere = "R\xE9paration de la base \"" + base + "\" (v." +
                               (Verification.VersionBase()) + ") par " +
                               (Verification.VersionProgramme()) +
                               " effectu\xE9\x65 le " + velcor::platform::DateCourte(maintenant) + " \xE0 " + heure + " :";
  std::string texte = premiere + "\r\n" + std::string(premiere.size(), '-') + "\r\n";
  for (uint8_t n = 0; n < kNombreAnomalies; ++n)
    if ((V.Anomalies >> n) & 1) texte += std::string("\t") + NomAnomalie(n);
  texte += "\r\n";
  return texte;
}

void EcrireRapportReparation() {
  CommandeEnCours enCours(CM_RAPPORT_REPARATION);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_RAPPORT_REPARATION, 0, 0, nullptr, false, nullptr, 0);
    return;
  }
  AjouterAuJournal(TexteRapportReparation());
}

void InitialiserModuleVerificationBase() {
  // The function reads the flag at each call, so the resource floor follows the start and end of a
  // run without being told again.
  ServicesRessources.VerificationBaseEnCours = [] { return DerniereVerification.EnCours; };
}

void FinaliserModuleVerificationBase() { ServicesRessources.VerificationBaseEnCours = nullptr; }
