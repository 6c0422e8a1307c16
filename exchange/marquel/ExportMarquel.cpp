/*
 * Exports the timetable to a folder of dBase tables in three stages: preparation, writing and
 * restoration. Preparation picks the placed courses that are not over on the export date, splits
 * them by week and links temporary groups to them; writing walks the sources and fills one file
 * per table; restoration takes the links away and compacts the courses again. The stages
 * communicate through globals: the set of exported courses, the list of temporary links, the
 * export date and the start of the day in minutes. Preparation suspends compaction, so restoration
 * has to follow it whatever its outcome.
 */
#include "exchange/marquel/ExportMarquel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <filesystem>
#include <string_view>

#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/FractionnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Eleves.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Lieux.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Pays.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "exchange/DBase.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Format.h"
#include "shell/VersionProduit.h"

namespace velcor::echange {

// Set by ExporterVersMarquel before preparation, which compares the courses with it; the constants
// table also writes it as IMPDATE.
TDateTime DateExportMarquel = 0;
// Minutes from midnight to the start of the day's first slot, added by PlaceEnMinutes to each
// valid place.
int32_t DebutExportMarquel = 0;
EnsembleCardinaux EnsembleCoursExportes;
EnsembleCardinaux EnsembleRelationsTemporaires;
std::string GroupeRefuse;

// A name's position here is the case EcrireTable runs for it and also its turn in the writing, so
// inserting or moving a name means renumbering the cases.
const char* const kTablesMarquel[kNombreTablesMarquel] = {
    "ORZ_MATIERE.DBF",   "ORZ_CIVILITE.DBF", "ORZ_DISCIPLINE.DBF",        "ORZ_PONDERATION.DBF",
    "ORZ_PROFESSEUR.DBF", "ORZ_GROUPE.DBF",  "ORZ_CLASSE.DBF",            "ORZ_PARTITION.DBF",
    "ORZ_PARTIE.DBF",    "ORZ_SALLE.DBF",    "ORZ_RELATIONRESSOURCE.DBF", "ORZ_COURS.DBF",
    "ORZ_RELATIONCOURS.DBF", "ORZ_JOURFERIE.DBF", "ORZ_CONSTANTE.DBF",    "ORZ_LIBELLEHEURE.DBF",
    "ORZ_LIEU.DBF",      "ORZ_PAYS.DBF",     "ORZ_ELEVE.DBF"};

namespace {

using DP = TypeDomaineHebdomadaire;

// The group links the preparation added, with the course and the group each joined, so that the
// restoration removes only a link still standing for them.
struct LienTemporaire {
  uint32_t Relation;
  uint32_t Cours;
  uint32_t Groupe;
};
std::vector<LienTemporaire> liensTemporaires;

// Integer division: 4 slots an hour give 15 minutes, 7 give 8 with the remainder dropped. With no
// slots defined the result is 0, which avoids a division by zero and makes durations 0.
int32_t MinutesParCreneau() { return Geometrie.CreneauxParHeure > 0 ? 60 / Geometrie.CreneauxParHeure : 0; }

// ---- Preparation --------------------------------------------------------------------------------------

bool AjouterSeanceExportable(void*) {
  // Expects the walk to have made the session the current course. The test keeps unplaced sessions
  // of a partly placed course out of the export.
  if (EtatPlace(TableCours->Etat)) EnsembleAjouter(XiNumeroCourant(TableCours), EnsembleCoursExportes);
  return false;
}

// Splits the selected course until the current part holds one placed week, then records what is
// exported of it.
void DecouperCoursPourExport(uint32_t cours) {
  if (!XiAllerA(TableCours, cours)) return;
  while (TMethodesDomaine::NombreSemaines(TableCours->SemainesPlacees) > 1) {
    DP semaines = TableCours->SemainesPlacees;
    // semaines is a copy, so taking out its last week does not touch the course record. With weeks
    // 3, 4 and 5 placed, the first pass asks for a split on {3, 4} and continues on the part
    // numbered sortie[0]; the loop ends when the current part has one placed week or none.
    semaines.Exclure(TMethodesDomaine::DerniereSemaine(semaines));
    uint32_t sortie[2] = {0, 0};
    // A refused split would never end the loop: the course then goes out as it stands.
    if (!FractionnerCoursSurSemaines(semaines, TMethodesDomaine::NombreSemaines(semaines), sortie) || sortie[0] == 0 ||
        !XiAllerA(TableCours, sortie[0]))
      break;
  }
  // A course that is still simple is recorded directly. For a fraction the walk starts from the
  // whole course, so the parts left behind by the earlier passes are recorded too, along with its
  // other placed sessions, even those whose weeks are over.
  if (TableCours->Genre == kGenreCoursSimple) {
    EnsembleAjouter(XiNumeroCourant(TableCours), EnsembleCoursExportes);
    return;
  }
  if (TableCours->Genre == kGenreFraction) AllerAuCoursEntier();
  ParcourirFractionsDuCours(AjouterSeanceExportable, nullptr, false);
}

// Whether any resource bears the name (the index by name alone); the table's record is kept.
bool NomDeRessourcePris(const std::string& nom) {
  const uint32_t courant = XiNumeroCourant(TableRessources);
  // The searched name is written into the table's own record buffer, so the caller's record is
  // lost until XiAllerA loads it again. The status is read before that move.
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  XiChercher(TableRessources, kIndexRessourceNom);
  const bool pris = StatutXi == XiTrouve;
  XiAllerA(TableRessources, courant);
  return pris;
}

// A group of the first free name "_GR_%.5d" from `numero` on, made with the members; 0 when its
// creation is refused (GroupeRefuse then names it).
uint32_t CreerGroupeMarquel(const EnsembleCardinaux& membres, int32_t& numero, std::vector<TGroupeEtComposition>& groupes) {
  // numero belongs to the caller and moves past the name used, so the next group does not try the
  // same names again. Starting at 1 with _GR_00001 taken, the group becomes _GR_00002 and numero
  // is left at 3.
  for (; numero <= 99999; ++numero) {
    const std::string nom = platform::Format("_GR_%.5d", {numero});
    if (NomDeRessourcePris(nom)) continue;
    ++numero;
    if (!CreerRessource(kGenreGroupe, std::string(), nom, std::string(), 0, false)) {
      GroupeRefuse = nom;
      return 0;
    }
    const uint32_t groupe = XiNumeroCourant(TableRessources);
    TGroupeEtComposition g{nom, {}};
    for (int32_t i = 0; i < membres.Nombre; ++i) {
      AjouterComposanteAuGroupe(membres.Valeurs[i], groupe);
      g.Composantes.push_back(membres.Valeurs[i]);
    }
    groupes.push_back(std::move(g));
    return groupe;
  }
  GroupeRefuse = "_GR_";
  return 0;
}

// The audience of the exported course as one group linked to it for its placed weeks; false when
// that group could not be made.
bool AttacherGroupeDuCours(uint32_t cours, int32_t& numero, std::vector<TGroupeEtComposition>& groupes) {
  // A course that cannot be found has no audience to attach, and that does not count as a failure.
  if (!XiAllerA(TableCours, cours)) return true;
  const DP placees = TableCours->SemainesPlacees;
  EnsembleCardinaux classes, parties;
  EnsembleInitialiser(classes);
  EnsembleInitialiser(parties);
  ParcourirRessourcesDuGenreCoursCourant(kGenreClasse, AjouterRessourceAEnsemble, &classes, placees, false);
  ParcourirRessourcesDuGenreCoursCourant(kGenreTD, AjouterRessourceAEnsemble, &parties, placees, false);
  ParcourirRessourcesDuGenreCoursCourant(kGenreOption, AjouterRessourceAEnsemble, &parties, placees, false);
  bool fait = true;
  // One class with no part needs no group: its own link already describes the audience. Two
  // classes, or one part alone, do. The union is gathered in classes, which then serves as the
  // composition to look for or to create.
  if (parties.Nombre > 0 || classes.Nombre > 1) {
    EnsembleUnion(parties, classes);
    uint32_t groupe = 0;
    // A group that already has this composition is reused, so two courses with the same audience
    // share one group and no second name is spent.
    if (!ChercherGroupeDeComposition(classes, 0, groupe)) groupe = CreerGroupeMarquel(classes, numero, groupes);
    if (groupe == 0) {
      fait = false;
    } else if (ListerRelationsRessourceCours(cours, groupe).empty() && AjouterRessourceAuCours(cours, groupe, placees)) {
      // The new link is the current record at this point. A group already linked to the course
      // does not get here, so that earlier link is not noted and restoration leaves it in place.
      const uint32_t lien = XiNumeroCourant(TableRelationsCours);
      EnsembleAjouter(lien, EnsembleRelationsTemporaires);
      liensTemporaires.push_back({lien, cours, groupe});
    }
  }
  // Both sets are released at this single exit; a return added between their initialisation and
  // here would skip it.
  EnsembleLiberer(classes);
  EnsembleLiberer(parties);
  return fait;
}

// ---- Tables -------------------------------------------------------------------------------------------

int32_t Rang(const void* table, uint32_t numero, int32_t index = 1) {
  // 0 stands for no record in the written fields. A reference matches a row only when its rank is
  // taken in the index that row's IDENT uses, so a change of index has to be made on both sides.
  return numero != 0 && table != nullptr ? XiRangDuNumero(table, numero, index) : 0;
}

void Nombre(TypeTableDBase& t, std::string_view champ, double valeur) { EcrireNombreDBase(t, champ, valeur); }
void Texte(TypeTableDBase& t, std::string_view champ, std::string_view texte) { EcrireChaineDBase(t, champ, texte); }
template <size_t N>
void Court(TypeTableDBase& t, std::string_view champ, const uint8_t (&c)[N]) {
  // The limit is one less than the array size: a field of 31 bytes is read up to 30 characters.
  EcrireChaineDBase(t, champ, LireChaineCourte(c, static_cast<int32_t>(N - 1)));
}

struct ChampMarquel {
  const char* Nom;
  GenreChampDBase Genre;
  uint8_t Longueur;
};
constexpr GenreChampDBase N = GCD_Numerique;
constexpr GenreChampDBase C = GCD_Caractere;
constexpr GenreChampDBase D = GCD_Date;

// One table's walk: `Premier` positions the source on the first record (false: none), `Ecrire`
// writes the current record's fields (false: the walk has left what is exported, nothing written),
// `Suivant` moves on (false: no record left). `Source` is the table whose current record is kept.
struct ParcoursMarquel {
  const void* Source = nullptr;
  std::function<bool()> Premier;
  std::function<bool(TypeTableDBase&)> Ecrire;
  std::function<bool()> Suivant;
};

void EcrireTableMarquel(const std::string& dossier, const char* nom, std::initializer_list<ChampMarquel> champs,
                        const ParcoursMarquel& parcours) {
  TypeTableDBase table;
  InitialiserTableDBase((std::filesystem::path(dossier) / nom).string(), table);
  for (const ChampMarquel& c : champs) AjouterChampDBase(c.Nom, c.Genre, c.Longueur, 0, table);
  // Tells whether a record is waiting to be written. Premier sets it, then a call writes the
  // waiting record and moves on. With two records, the first two calls write them, the second
  // Suivant sets it to false, and the third call returns true to end the table.
  bool positionne = false;
  // The source's record comes back whether the table was written or not.
  struct Retour {
    // The destructor also runs when the writing throws, so an EDBError does not leave the source
    // on a record of the walk. source stays null until the number has been saved, so a failure
    // before that moves nothing.
    const void* source = nullptr;
    uint32_t numero = 0;
    ~Retour() {
      if (source != nullptr) XiAllerA(source, numero);
    }
  } retour;
  EcrireTableDBase(
      table,
      [&](TypeTableDBase&) {
        if (parcours.Source != nullptr) {
          retour.numero = XiNumeroCourant(parcours.Source);
          retour.source = parcours.Source;
        }
        // An empty Premier counts as no record, which lets a table be made with its fields alone.
        positionne = parcours.Premier && parcours.Premier();
      },
      [&](TypeTableDBase& t) {
        if (!positionne || !parcours.Ecrire(t)) return true;
        // Suivant continues from the source's current record, so Ecrire has to leave that table
        // where it found it.
        positionne = parcours.Suivant();
        return false;
      },
      nullptr);
  LibererTableDBase(table);
}

// The walk of a whole index of a table.
ParcoursMarquel ParcoursIndex(const void* table, int32_t index, std::function<bool(TypeTableDBase&)> ecrire) {
  return {table, [table, index] { return table != nullptr && XiPremier(table, index) && XiNumeroCourant(table) != 0; },
          std::move(ecrire), [table, index] { return XiSuivant(table, index); }};
}

// The walk of the resources of kinds premier..dernier in the first index.
ParcoursMarquel ParcoursGenres(TypeGenreRessource premier, TypeGenreRessource dernier,
                               std::function<void(TypeTableDBase&)> ecrire) {
  return {TableRessources,
          [premier] {
            if (TableRessources == nullptr) return false;
            // The buffer becomes a search key with the kind set and the rest zero, meant to sort
            // ahead of that kind's records. An exact match is not needed; the position reached is
            // what counts.
            std::memset(static_cast<void*>(TableRessources), 0, sizeof(TypeRessource));
            TableRessources->Genre = premier;
            XiChercher(TableRessources, kIndexRessourceNomUnique);
            return StatutXi != 0 && XiNumeroCourant(TableRessources) != 0;
          },
          [premier, dernier, ecrire = std::move(ecrire)](TypeTableDBase& t) {
            // When no resource has the kind premier, the search can stop on a later kind, and this
            // test then ends the table at once if it is past dernier. It also ends the walk after
            // the last wanted resource, which relies on the index grouping resources by kind.
            if (TableRessources->Genre < premier || TableRessources->Genre > dernier) return false;
            // The rank is taken over the whole index, not within the kind, so teachers, groups,
            // classes, parts and rooms share one numbering. With 4 teachers sorted just before the
            // groups, the first group's IDENT is 4 above the first teacher's.
            Nombre(t, "IDENT", XiRang(TableRessources, kIndexRessourceNomUnique));
            ecrire(t);
            return true;
          },
          [] { return XiSuivant(TableRessources, kIndexRessourceNomUnique); }};
}

// A place as the tables hold it: -1 written as its unsigned 32-bit value.
double PlaceEcrite(int64_t place) {
  const int64_t m = PlaceEnMinutes(place);
  return m < 0 ? 4294967295.0 : static_cast<double>(m);
}

double Minutes(int32_t creneaux) { return static_cast<double>(DureeEnMinutes(creneaux)); }

std::string NomPays(uint32_t pays) {
  // Number 0, an absent table and a record that is not found give an empty text.
  const auto* p = pays != 0 && TablePays != nullptr ? static_cast<const TypePays*>(XiEnregistrement(TablePays, pays)) : nullptr;
  return p != nullptr ? LireChaineCourte(p->Nom, 30) : std::string();
}

std::string NomLieu(uint32_t lieu) {
  const auto* l = lieu != 0 && TableLieux != nullptr ? static_cast<const TypeLieu*>(XiEnregistrement(TableLieux, lieu)) : nullptr;
  return l != nullptr ? LireChaineCourte(l->Libelle, 30) : std::string();
}

void EcrireTable(int position, const std::string& d) {
  if (AvantTableMarquel) AvantTableMarquel(position);
  const char* nom = kTablesMarquel[position];
  switch (position) {
    case 0:
      EcrireTableMarquel(d, nom,
                         {{"IDENT", N, 6}, {"CODE", C, 16}, {"LIBELLE", C, 30}, {"LIBLONG", C, 65}, {"MH", N, 10},
                          {"MHHEBDO", N, 10}, {"COULEUR", N, 10}},
                         ParcoursIndex(TableMatieres, kIndexMatiereLibelleCode, [](TypeTableDBase& t) {
                           const TypeMatiere& m = *TableMatieres;
                           Nombre(t, "IDENT", XiRang(TableMatieres, kIndexMatiereLibelleCode));
                           Court(t, "CODE", m.Code);
                           Court(t, "LIBELLE", m.Libelle);
                           Court(t, "LIBLONG", m.NomComplet);
                           // A maximum stored as -1 comes out as 0 minutes; 32 slots of 15 minutes
                           // come out as 480.
                           Nombre(t, "MH", Minutes(m.MaxHeuresJour));
                           Nombre(t, "MHHEBDO", Minutes(m.MaxHeuresHebdo));
                           Nombre(t, "COULEUR", m.Couleur);
                           return true;
                         }));
      break;
    case 1:
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"NOM", C, 5}},
                         ParcoursIndex(TableCivilites, kIndexNomCivilite, [](TypeTableDBase& t) {
                           Nombre(t, "IDENT", XiRang(TableCivilites, kIndexNomCivilite));
                           Court(t, "NOM", TableCivilites->Nom);
                           return true;
                         }));
      break;
    case 2:
      // No part of the client makes a discipline: the table has its fields and no record.
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"CODE", C, 19}, {"LIBELLE", C, 19}}, ParcoursMarquel{});
      break;
    case 3:
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"VALEUR", N, 4}},
                         ParcoursIndex(TablePonderations, kIndexValeurPonderation, [](TypeTableDBase& t) {
                           Nombre(t, "IDENT", XiRang(TablePonderations, kIndexValeurPonderation));
                           Nombre(t, "VALEUR", TablePonderations->Valeur / 36);
                           return true;
                         }));
      break;
    case 4:
      EcrireTableMarquel(d, nom,
                         {{"IDENT", N, 6}, {"CIVILITE", N, 6}, {"NOM", C, 30}, {"PRENOM", C, 30}, {"QUOTITE", N, 6},
                          {"MH", N, 10}, {"STATUT", C, 12}, {"INFOSPROF", C, 10}, {"NBOCCUR", N, 5}},
                         ParcoursGenres(kGenreEnseignant, kGenreEnseignant, [](TypeTableDBase& t) {
                           const TypeRessource& r = *TableRessources;
                           Nombre(t, "CIVILITE", Rang(TableCivilites, r.Enseignant.Civilite));
                           Court(t, "NOM", r.Nom);
                           Court(t, "PRENOM", r.Prenom);
                           Nombre(t, "QUOTITE", r.Enseignant.QuotiteService);
                           Nombre(t, "MH", Minutes(r.MaxHeuresJour));
                           Texte(t, "STATUT", NomStatutRessourceCourante());
                           // The teacher's record keeps no information text: the field stays empty.
                           Nombre(t, "NBOCCUR", 1);
                         }));
      break;
    case 5:
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"NOM", C, 30}, {"EFFECTIF", N, 4}},
                         ParcoursGenres(kGenreGroupe, kGenreGroupe, [](TypeTableDBase& t) {
                           Court(t, "NOM", TableRessources->Nom);
                           Nombre(t, "EFFECTIF", EffectifRessource());
                         }));
      break;
    case 6:
      EcrireTableMarquel(d, nom,
                         {{"IDENT", N, 6}, {"NOM", C, 30}, {"EFFECTIF", N, 3}, {"NIVEAUCP", N, 2}, {"PPRINCIP1", N, 6},
                          {"PPRINCIP2", N, 6}, {"MH", N, 10}},
                         ParcoursGenres(kGenreClasse, kGenreClasse, [](TypeTableDBase& t) {
                           Court(t, "NOM", TableRessources->Nom);
                           Nombre(t, "EFFECTIF", EffectifRessource());
                           Nombre(t, "NIVEAUCP", 0);
                           Nombre(t, "PPRINCIP1", 0);
                           Nombre(t, "PPRINCIP2", 0);
                           Nombre(t, "MH", Minutes(TableRessources->MaxHeuresJour));
                         }));
      break;
    case 7:
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"NOM", C, 30}, {"CLASSE", N, 6}},
                         ParcoursIndex(TablePartitions, kIndexPartitionClasseNom, [](TypeTableDBase& t) {
                           // The partition's own number, not its rank: the PARTITION fields of
                           // ORZ_PARTIE and ORZ_RELATIONRESSOURCE hold NumeroPartition, which has
                           // to match it.
                           Nombre(t, "IDENT", TablePartitions->Numero);
                           Court(t, "NOM", TablePartitions->Nom);
                           Nombre(t, "CLASSE", Rang(TableRessources, TablePartitions->Classe));
                           return true;
                         }));
      break;
    case 8:
      // Two kinds go into one table, taken as a range: a kind numbered between kGenreTD and
      // kGenreOption would be written too.
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"NOM", C, 30}, {"EFFECTIF", N, 3}, {"PARTITION", N, 6}},
                         ParcoursGenres(kGenreTD, kGenreOption, [](TypeTableDBase& t) {
                           Court(t, "NOM", TableRessources->Nom);
                           Nombre(t, "EFFECTIF", EffectifRessource());
                           Nombre(t, "PARTITION", TableRessources->NumeroPartition);
                         }));
      break;
    case 9:
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"NOM", C, 30}, {"CAPACITE", N, 3}, {"NBOCCUR", N, 5}},
                         ParcoursGenres(kGenreSalle, kGenreSalle, [](TypeTableDBase& t) {
                           Court(t, "NOM", TableRessources->Nom);
                           Nombre(t, "CAPACITE", EffectifRessource());
                           Nombre(t, "NBOCCUR", TableRessources->Salle.NombreSalles);
                         }));
      break;
    case 10:
      EcrireTableMarquel(
          d, nom,
          {{"IDENT", N, 6}, {"RESSOURCE1", N, 6}, {"GENRE1", C, 15}, {"RESSOURCE2", N, 6}, {"GENRE2", C, 15},
           {"PARTITION", N, 6}},
          ParcoursIndex(TableRelationsRessources, kIndexRelationDescendante, [](TypeTableDBase& t) {
            const TypeRelationRessources& r = *TableRelationsRessources;
            Nombre(t, "IDENT", XiRang(TableRelationsRessources, kIndexRelationDescendante));
            // Both ends are ranks in the resource index; the kind text beside each tells which
            // table holds the row.
            Nombre(t, "RESSOURCE1", Rang(TableRessources, r.Premiere));
            Texte(t, "GENRE1", TexteGenreMarquel(r.GenrePremiere));
            Nombre(t, "RESSOURCE2", Rang(TableRessources, r.Seconde));
            Texte(t, "GENRE2", TexteGenreMarquel(r.GenreSeconde));
            const auto* seconde = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, r.Seconde));
            Nombre(t, "PARTITION", seconde != nullptr ? seconde->NumeroPartition : 0);
            return true;
          }));
      break;
    case 11: {
      // The exported courses in the first index: the others are stepped over; the walk ends once
      // every exported course is written.
      auto restants = std::make_shared<int32_t>(0);
      // Moves forward from the current course until one is in the exported set or the index ends.
      // restants is shared because the three callbacks are separate closures that use the same
      // count. With five courses of which the 2nd and 4th are exported, the walk steps to the 2nd,
      // then to the 4th, and the 5th is not visited since the count is then 0.
      const auto exporte = [](bool trouve) {
        int32_t position = 0;
        while (trouve && !EnsembleChercher(XiNumeroCourant(TableCours), EnsembleCoursExportes, position))
          trouve = XiSuivant(TableCours, kIndexCoursEtat);
        return trouve;
      };
      std::initializer_list<ChampMarquel> champs = {
          {"IDENT", N, 6},      {"STATUT", C, 20},    {"ETAT", C, 10},     {"PLACEMN", N, 10},   {"DUREEMN", N, 10},
          {"PLACE", N, 10},     {"DUREE", N, 10},     {"PERIODE", C, 15},  {"MATIERE", N, 6},    {"DISCIPLINE", N, 6},
          {"MODEREPART", C, 15}, {"PARENTE", C, 15},  {"COURSPERE", N, 6}, {"PONDERAT", N, 6},   {"D_1", N, 1},
          {"D_2", N, 1},        {"D_3", N, 1},        {"D_4", N, 1},       {"D_5", N, 1},        {"D_6", N, 1},
          {"D_7", N, 1},        {"D_8", N, 1},        {"D_9", N, 1},       {"D_10", N, 1},       {"D_11", N, 1},
          {"D_12", N, 1},       {"D_13", N, 1},       {"D_14", N, 1},      {"D_15", N, 1},       {"D_16", N, 1},
          {"D_17", N, 1},       {"D_18", N, 1},       {"D_19", N, 1},      {"D_20", N, 1},       {"D_21", N, 1},
          {"D_22", N, 1},       {"D_23", N, 1},       {"D_24", N, 1},      {"D_25", N, 1},       {"D_26", N, 1},
          {"D_27", N, 1},       {"D_28", N, 1},       {"D_29", N, 1},      {"D_30", N, 1},       {"D_31", N, 1},
          {"D_32", N, 1},       {"D_33", N, 1},       {"D_34", N, 1},      {"D_35", N, 1},       {"D_36", N, 1},
          {"D_37", N, 1},       {"D_38", N, 1},       {"D_39", N, 1},      {"D_40", N, 1},       {"D_41", N, 1},
          {"D_42", N, 1},       {"D_43", N, 1},       {"D_44", N, 1},      {"D_45", N, 1},       {"D_46", N, 1},
          {"D_47", N, 1},       {"D_48", N, 1},       {"D_49", N, 1},      {"D_50", N, 1},       {"D_51", N, 1},
          {"D_52", N, 1}};
      EcrireTableMarquel(
          d, nom, champs,
          {TableCours,
           [restants, exporte] {
             *restants = EnsembleCoursExportes.Nombre;
             // The count is tested first: with nothing exported, the walk ends before TableCours
             // is read, so a null table is not accessed.
             return *restants > 0 && exporte(XiPremier(TableCours, kIndexCoursEtat) && XiNumeroCourant(TableCours) != 0);
           },
           [restants](TypeTableDBase& t) {
             const TypeCours& c = *TableCours;
             const int32_t rang = XiRang(TableCours, kIndexCoursEtat);
             Nombre(t, "IDENT", rang);
             Texte(t, "STATUT", "Enseignement");
             Texte(t, "ETAT", TexteEtatCoursMarquel(c.Etat));
             Nombre(t, "PLACEMN", PlaceEcrite(c.Place));
             Nombre(t, "DUREEMN", Minutes(static_cast<int32_t>(c.Duree)));
             Nombre(t, "PLACE", c.Place);
             Nombre(t, "DUREE", c.Duree);
             Texte(t, "PERIODE", "SemaineAB");
             Nombre(t, "MATIERE", Rang(TableMatieres, c.Matiere));
             Nombre(t, "DISCIPLINE", 0);
             // A part goes out as its own parent: COURSPERE repeats IDENT and does not point to
             // the whole course.
             Nombre(t, "COURSPERE", rang);
             Nombre(t, "PONDERAT", Rang(TablePonderations, c.Ponderation));
             // Weeks are written by field position: 14 fields precede D_1, so week 1 goes to field
             // 15 and week 52 to field 66. A field added before D_1 has to change the 14.
             for (int s = 1; s <= 52; ++s)
               EcrireNombreChampDBase(t, static_cast<uint32_t>(14 + s), c.SemainesPlacees.Contient(s) ? 1 : 0);
             --*restants;
             return true;
           },
           [restants, exporte] { return *restants > 0 && exporte(XiSuivant(TableCours, kIndexCoursEtat)); }});
      break;
    }
    case 12: {
      // Same stepping as for the courses, but tested on the link's course and without a count: a
      // course can have several links, so the walk goes on to the end of the index. The temporary
      // group links are still in the table at this stage and are written like the others.
      const auto exportee = [](bool trouve) {
        int32_t position = 0;
        while (trouve && !EnsembleChercher(TableRelationsCours->Cours, EnsembleCoursExportes, position))
          trouve = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours);
        return trouve;
      };
      EcrireTableMarquel(
          d, nom,
          {{"IDENT", N, 6}, {"RESSOURCE", N, 6}, {"GENRE", C, 15}, {"COURS", N, 6}, {"NOMGROUPE", C, 16},
           {"MATIERE", N, 6}, {"ALTERNANCE", N, 6}, {"PONDERAT", N, 6}, {"OBLIGAT", N, 1}},
          {TableRelationsCours,
           [exportee] {
             return TableRelationsCours != nullptr && EnsembleCoursExportes.Nombre > 0 &&
                    exportee(XiPremier(TableRelationsCours, kIndexRelationRessourceCours) &&
                             XiNumeroCourant(TableRelationsCours) != 0);
           },
           [](TypeTableDBase& t) {
             const TypeRelationCours& l = *TableRelationsCours;
             // Subject and weighting come from the course record; if it is not found both are 0,
             // and the link is still written.
             const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, l.Cours));
             Nombre(t, "IDENT", XiRang(TableRelationsCours, kIndexRelationRessourceCours));
             Nombre(t, "RESSOURCE", Rang(TableRessources, l.Ressource));
             Texte(t, "GENRE", TexteGenreMarquel(l.Genre));
             Nombre(t, "COURS", Rang(TableCours, l.Cours));
             Nombre(t, "MATIERE", c != nullptr ? Rang(TableMatieres, c->Matiere) : 0);
             Nombre(t, "PONDERAT", c != nullptr ? Rang(TablePonderations, c->Ponderation) : 0);
             return true;
           },
           [exportee] { return exportee(XiSuivant(TableRelationsCours, kIndexRelationRessourceCours)); }});
      break;
    }
    case 13:
      EcrireTableMarquel(d, nom, {{"IDENT", N, 6}, {"DEBUT", D, 8}, {"FIN", D, 8}},
                         ParcoursIndex(TableJoursFeries, kIndexIdentJourFerie, [](TypeTableDBase& t) {
                           Nombre(t, "IDENT", XiRang(TableJoursFeries, kIndexIdentJourFerie));
                           EcrireDateDBase(t, "DEBUT", TableJoursFeries->Debut);
                           EcrireDateDBase(t, "FIN", TableJoursFeries->Fin);
                           return true;
                         }));
      break;
    case 14: {
      // Counts the records, since there is one to write and no source to walk. Premier resets it
      // and returns true, the first Ecrire brings it to 1, Suivant returns true, and the second
      // Ecrire returns false to close the table.
      auto ecrits = std::make_shared<int>(0);
      EcrireTableMarquel(
          d, nom,
          {{"PREMDATE", D, 8}, {"DERDATE", D, 8}, {"LUNDI", N, 1}, {"MARDI", N, 1}, {"MERCREDI", N, 1},
           {"JEUDI", N, 1}, {"VENDREDI", N, 1}, {"SAMEDI", N, 1}, {"DIMANCHE", N, 1}, {"DEBPENSION", N, 2},
           {"FINPENSION", N, 2}, {"PLACEPARJ", N, 6}, {"PLACEPARH", N, 6}, {"DEBMNPENSI", N, 5},
           {"FINMNPENSI", N, 5}, {"VERPROD", C, 255}, {"VERVERS", N, 4}, {"VERSOUS", N, 4}, {"VERREAL", N, 4},
           {"VERSSRE", N, 4}, {"IMPDATE", D, 8}},
          {nullptr, [ecrits] { return (*ecrits = 0) == 0; },
           [ecrits](TypeTableDBase& t) {
             if (*ecrits > 0) return false;
             ++*ecrits;
             const TParametresBase& p = ParametresDeLaBase();
             EcrireDateDBase(t, "PREMDATE", p.PremiereDate());
             EcrireDateDBase(t, "DERDATE", p.PremiereDate() + 363);
             static constexpr const char* kJours[7] = {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "DIMANCHE"};
             // Bit j stands for day j, Monday being 1, and bit 0 is not read. A mask of 62 sets
             // bits 1 to 5: LUNDI to VENDREDI are 1, SAMEDI and DIMANCHE 0.
             for (int j = 1; j <= 7; ++j) Nombre(t, kJours[j - 1], (p.JoursOuvres() >> j) & 1);
             // The pause is given twice: here in slots, and below in minutes through the
             // conversion used for the courses.
             Nombre(t, "DEBPENSION", PauseDejeuner.Debut);
             Nombre(t, "FINPENSION", PauseDejeuner.Fin);
             Nombre(t, "PLACEPARJ", Geometrie.CreneauxParJour);
             Nombre(t, "PLACEPARH", Geometrie.CreneauxParHeure);
             Nombre(t, "DEBMNPENSI", PlaceEcrite(PauseDejeuner.Debut));
             Nombre(t, "FINMNPENSI", PlaceEcrite(PauseDejeuner.Fin));
             TypeVersion v;
             shell::RemplirVersionProduit(v);
             Texte(t, "VERPROD", v.Produit);
             Nombre(t, "VERVERS", v.Majeure);
             Nombre(t, "VERSOUS", v.Mineure);
             Nombre(t, "VERREAL", v.Release);
             Nombre(t, "VERSSRE", v.Build);
             EcrireDateDBase(t, "IMPDATE", DateExportMarquel);
             return true;
           },
           [] { return true; }});
      break;
    }
    case 15: {
      // The slot being written. It moves on after a record and stops at the number of slots in a
      // day or at kNombreLibellesHeures, whichever is lower, since it indexes the label arrays. If
      // the start labels are absent the table has no record.
      auto creneau = std::make_shared<int32_t>(0);
      EcrireTableMarquel(
          d, nom,
          {{"STRHEURDEB", C, 6}, {"HEUREDEB", D, 8}, {"ECRANDEB", N, 1}, {"IMPRDEB", N, 1}, {"STRHEURFIN", C, 6},
           {"HEUREFIN", D, 8}, {"ECRANFIN", N, 1}, {"IMPRFIN", N, 1}, {"NOMSEQ", C, 6}, {"ECRANSEQ", N, 1},
           {"IMPRSEQ", N, 1}, {"AFFICHSEQ", N, 1}},
          {nullptr, [creneau] { return (*creneau = 0) < Geometrie.CreneauxParJour && LibellesHeures[0] != nullptr; },
           [creneau](TypeTableDBase& t) {
             const int32_t i = *creneau;
             const TypeLibelleHeure& debut = LibellesHeures[0][i];
             const TypeLibelleHeure& fin = LibellesHeures[1][i];
             Texte(t, "STRHEURDEB", LibelleHeure(0, i));
             Nombre(t, "ECRANDEB", debut.VisibleEcran);
             Nombre(t, "IMPRDEB", debut.VisibleImpression);
             Texte(t, "STRHEURFIN", LibelleHeure(1, i));
             Nombre(t, "ECRANFIN", fin.VisibleEcran);
             Nombre(t, "IMPRFIN", fin.VisibleImpression);
             // The first rows get a sequence name, as many as the day has hours: with 10 hours and
             // 40 slots, rows 0 to 9 are named 1 to 10 and the other 30 have no name.
             if (i < Geometrie.HeuresParJour) Texte(t, "NOMSEQ", std::to_string(i + 1));
             Nombre(t, "ECRANSEQ", 0);
             Nombre(t, "IMPRSEQ", 0);
             Nombre(t, "AFFICHSEQ", 0);
             return true;
           },
           [creneau] { return ++*creneau < Geometrie.CreneauxParJour && *creneau < kNombreLibellesHeures; }});
      break;
    }
    case 16:
      EcrireTableMarquel(d, nom, {{"NDEP", N, 6}, {"PAYS", C, 30}, {"LIBELLE", C, 30}},
                         ParcoursIndex(TableLieux, 3, [](TypeTableDBase& t) {
                           Nombre(t, "NDEP", 0);
                           Texte(t, "PAYS", NomPays(TableLieux->Pays));
                           Court(t, "LIBELLE", TableLieux->Libelle);
                           return true;
                         }));
      break;
    case 17:
      EcrireTableMarquel(d, nom, {{"CODE", C, 3}, {"NOM", C, 30}, {"NAT", C, 30}},
                         ParcoursIndex(TablePays, 3, [](TypeTableDBase& t) {
                           Court(t, "CODE", TablePays->Code);
                           Court(t, "NOM", TablePays->Nom);
                           Court(t, "NAT", TablePays->Nationalite);
                           return true;
                         }));
      break;
    case 18:
      EcrireTableMarquel(
          d, nom,
          {{"IDENT", N, 6}, {"NOM", C, 25}, {"PRENOM", C, 25}, {"NNA", C, 16}, {"DATEN", D, 8}, {"LIEUN", C, 30},
           {"NAT", C, 30}, {"SEXE", N, 1}, {"RED", N, 1}, {"MAIL", C, 60}, {"ICLASSE", N, 6}, {"IG1", N, 6},
           {"IG2", N, 6}, {"IG3", N, 6}, {"IG4", N, 6}, {"IG5", N, 6}, {"IG6", N, 6}, {"IG7", N, 6}, {"IG8", N, 6},
           {"IG9", N, 6}, {"IG10", N, 6}},
          ParcoursIndex(TableEleves, kIndexEleveNomPrenomDate, [](TypeTableDBase& t) {
            const TypeEleve& e = *TableEleves;
            const uint32_t eleve = XiNumeroCourant(TableEleves);
            Nombre(t, "IDENT", XiRang(TableEleves, kIndexEleveNomPrenomDate));
            Court(t, "NOM", e.Nom);
            Court(t, "PRENOM", e.Prenom);
            Court(t, "NNA", e.NumeroNational);
            EcrireDateDBase(t, "DATEN", e.DateNaissance);
            Texte(t, "LIEUN", NomLieu(e.LieuNaissance));
            Texte(t, "NAT", NomPays(e.Pays));
            Nombre(t, "SEXE", e.Sexe);
            Nombre(t, "RED", e.Redoublant);
            Court(t, "MAIL", e.Email);
            // The student's classes in the memberships by kind and student; the last one met wins.
            uint32_t classe = 0;
            if (TableRelationsEleves != nullptr) {
              // This table is not the source of the walk, so EcrireTableMarquel does not bring its
              // record back; XiAllerA does it after the loop.
              const uint32_t courant = XiNumeroCourant(TableRelationsEleves);
              std::memset(static_cast<void*>(TableRelationsEleves), 0, sizeof(TypeRelationRessourceEleve));
              TableRelationsEleves->Genre = kGenreClasse;
              TableRelationsEleves->Eleve = eleve;
              // The key sets the kind and the student and leaves the rest zero, so the search is
              // meant to land ahead of the student's class memberships; the loop stops when either
              // value changes. With no such membership classe stays 0 and ICLASSE is not written.
              XiChercher(TableRelationsEleves, kIndexRelationEleveGenre);
              for (bool b = StatutXi != 0 && XiNumeroCourant(TableRelationsEleves) != 0;
                   b && TableRelationsEleves->Genre == kGenreClasse && TableRelationsEleves->Eleve == eleve;
                   b = XiSuivant(TableRelationsEleves, kIndexRelationEleveGenre))
                classe = TableRelationsEleves->Ressource;
              XiAllerA(TableRelationsEleves, courant);
            }
            if (classe != 0) Nombre(t, "ICLASSE", Rang(TableRessources, classe));
            EnsembleCardinaux groupes;
            EnsembleInitialiser(groupes);
            AjouterGroupesDeLEleveAEnsemble(eleve, groupes);
            // There are ten columns, IG1 to IG10: for a student in twelve groups, the first ten of
            // the set are written.
            for (int32_t i = 0; i < groupes.Nombre && i < 10; ++i)
              Nombre(t, "IG" + std::to_string(i + 1), Rang(TableRessources, groupes.Valeurs[i]));
            EnsembleLiberer(groupes);
            return true;
          }));
      break;
    default:
      break;
  }
}

void Informer(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
}

}  // namespace

// ---- Values -------------------------------------------------------------------------------------------

int64_t DureeEnMinutes(int32_t creneaux) {
  // -1 is taken as no duration and is not multiplied. At 15 minutes a slot, 6 slots give 90.
  if (creneaux == -1) return 0;
  return static_cast<int64_t>(creneaux) * MinutesParCreneau();
}

int64_t PlaceEnMinutes(int64_t place) {
  // Places outside the week give -1. The test on CreneauxParJour also protects the modulo below
  // from a zero divisor.
  if (place < 0 || place >= Geometrie.PlacesParSemaine || Geometrie.CreneauxParJour <= 0) return -1;
  const int32_t jour = ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(place));
  // Time inside the day, plus the full days before it, plus the start of the first slot. With 40
  // slots of 15 minutes a day, a start at 480 and place 46 falling on day 2, this is 6 x 15 + 1 x
  // 1440 + 480 = 2010, or 9:30 on the second day.
  return (place % Geometrie.CreneauxParJour) * MinutesParCreneau() + static_cast<int64_t>(jour - 1) * 1440 +
         DebutExportMarquel;
}

const char* TexteGenreMarquel(uint8_t genre) {
  // The top bit is dropped before the comparison, so a kind with 0x80 set has the same text as the
  // plain kind. Both kinds of part share one text, as they share one table.
  switch (genre & 0x7F) {
    case kGenreEnseignant: return "Professeur";
    case kGenreGroupe: return "Groupe";
    case kGenreClasse: return "Classe";
    case kGenreTD:
    case kGenreOption: return "PartieDivision";
    case kGenreSalle: return "Salle";
    default: return "???";
  }
}

const char* TexteEtatCoursMarquel(uint8_t etat) {
  // Indexed by the state's value, so the order counts: 2 gives Pose. A value of 6 or more gives an
  // empty text instead of reading past the array.
  static constexpr const char* kEtats[6] = {"Echec", "Impose", "Pose", "APoser", "NonPlacable", "TjsPose"};
  return etat < 6 ? kEtats[etat] : "";
}

int32_t CalculerDebutJournee() {
  int32_t heures = 0, minutes = 0;
  // The start label of the first slot is the source: read as 8 hours and 30 minutes, it gives 510.
  LireLibelleHoraire(LibelleHeure(0, 0), heures, minutes);
  return heures * 60 + minutes;
}

TDateTime BornerDateMarquel(TDateTime date, TDateTime premiereDate) {
  // Days are compared, but a date in range is returned with its hour. A date on either side gives
  // the first date, not the nearer bound: with a first date of 100, 464.5 is kept and 465 becomes
  // 100.
  const double jour = std::floor(date), premier = std::floor(premiereDate);
  return jour < premier || jour > premier + 364 ? premiereDate : date;
}

bool EstCoursExportableMarquel() {
  const TypeCours& c = *TableCours;
  // A whole course is left out because its parts are separate records, which the selection tests
  // one by one.
  if (c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat)) return false;
  // The last placed week decides: a course placed in weeks 10 and 12 is still selected in week 11.
  // 0 means that no week is placed.
  const int semaine = TMethodesDomaine::DerniereSemaine(c.SemainesPlacees);
  if (semaine == 0) return false;
  const TParametresBase& p = ParametresDeLaBase();
  const TDateTime dernier = TJourTS::DateDuJourDeSemaine(p.DernierJourOuvre(), semaine, p.PremiereDate());
  // Days are compared: a course whose last day is the export day goes out, whatever the hour.
  return std::floor(DateExportMarquel) <= std::floor(dernier);
}

// ---- The three steps ----------------------------------------------------------------------------------

bool PreparerExportMarquel(std::vector<TGroupeEtComposition>& groupes) {
  // Suspended before the first split and before the early returns, so the ways out of this
  // function leave it suspended and RestaurerApresExportMarquel can resume it without a condition.
  SuspendreCompactage();
  EnsembleVider(EnsembleCoursExportes);
  EnsembleVider(EnsembleRelationsTemporaires);
  liensTemporaires.clear();
  GroupeRefuse.clear();
  if (TableCours == nullptr) return true;
  SauverPointeurCours();
  struct Retour {
    ~Retour() { RestaurerPointeurCours(); }
  } retour;
  // The numbers are gathered before anything is split, because splitting changes the courses in
  // the very index being walked. Sorting then makes the order depend on record numbers and not on
  // the index.
  std::vector<uint32_t> selection;
  for (bool b = XiPremier(TableCours, kIndexCoursEtat) && XiNumeroCourant(TableCours) != 0; b;
       b = XiSuivant(TableCours, kIndexCoursEtat))
    if (EstCoursExportableMarquel()) selection.push_back(XiNumeroCourant(TableCours));
  std::sort(selection.begin(), selection.end());
  for (uint32_t cours : selection) DecouperCoursPourExport(cours);
  int32_t numero = 1;
  std::vector<uint32_t> exportes(EnsembleCoursExportes.Valeurs, EnsembleCoursExportes.Valeurs + EnsembleCoursExportes.Nombre);
  // Groups are attached after the splits, so that a link covers the weeks of its own part. The
  // first refusal ends the preparation; the links made until then are in liensTemporaires for the
  // restoration to remove.
  for (uint32_t cours : exportes)
    if (!AttacherGroupeDuCours(cours, numero, groupes)) return false;
  return true;
}

void EcrireTablesMarquel(TypeParametreEcritureDBase& parametres) {
  SauverPositionsTables();
  struct Retour {
    ~Retour() { RestaurerPositionsTables(); }
  } retour;
  // Has to precede the loop: the tables of courses and constants convert places into minutes with
  // it.
  DebutExportMarquel = CalculerDebutJournee();
  parametres.Succes = true;
  // Stops at the first table that fails with an EDBError, without removing the files already
  // written. Other exceptions pass through to the caller.
  for (int i = 0; i < kNombreTablesMarquel && parametres.Succes; ++i) {
    try {
      EcrireTable(i, parametres.Repertoire);
    } catch (const EDBError&) {
      parametres.Succes = false;
    }
  }
}

void RestaurerApresExportMarquel() {
  // A link is removed only if it still joins the recorded course and group, since its number alone
  // could by now lead to another link. This comes before compaction, while the courses are still
  // as preparation left them. The groups created are not removed here; a later export can find
  // them by their composition.
  if (TableRelationsCours != nullptr)
    for (const LienTemporaire& l : liensTemporaires)
      if (XiAllerA(TableRelationsCours, l.Relation) && TableRelationsCours->Cours == l.Cours &&
          TableRelationsCours->Ressource == l.Groupe)
        SupprimerRelation(false);
  liensTemporaires.clear();
  EnsembleVider(EnsembleRelationsTemporaires);
  // Compaction is resumed before it is asked to work on the exported courses, and the set is
  // emptied last because it tells which courses to treat.
  ReprendreCompactage();
  CompacterCours(EnsembleCoursExportes);
  EnsembleVider(EnsembleCoursExportes);
}

void ExporterVersMarquel(const std::string& dossier, std::vector<TGroupeEtComposition>& groupes, TDateTime date) {
  DateExportMarquel = BornerDateMarquel(date, ParametresDeLaBase().PremiereDate());
  TypeParametreEcritureDBase parametres{dossier, true};
  bool prepare = false;
  const auto restaurer = [] {
    controls::ExecuterAvecPatienceDonnee(Traduire("EcrExportMarquelRestauration"),
                                         [](void*) { RestaurerApresExportMarquel(); }, nullptr);
  };
  // The closures capture local variables by reference and prepare is read right after the first
  // call, so that call has to finish its work before it returns.
  try {
    controls::ExecuterAvecPatienceDonnee(Traduire("EcrExportMarquelPreparation"),
                                         [&](void*) { prepare = PreparerExportMarquel(groupes); }, nullptr);
    if (prepare)
      controls::ExecuterAvecPatienceDonnee(Traduire("EcrExportMarquelEnCours"),
                                           [&](void*) { EcrireTablesMarquel(parametres); }, nullptr);
  } catch (...) {
    // The temporary links and the suspended compaction never outlive the export.
    restaurer();
    throw;
  }
  // Outside the try, so a failure here does not run the restoration a second time. It comes before
  // the messages, so the temporary links are gone while the user reads them.
  restaurer();
  if (!prepare)
    Informer(TraduireFormat("EcrExportMarquelGroupeRefuse", {GroupeRefuse}));
  else if (!parametres.Succes)
    Informer(Traduire("SupDBaseErreurEcriture"));
}

void ExporterVersMarquelChoisi(const std::string& dossier, TDateTime date) {
  // This caller has no use for the list of groups made; dropping it does not remove the groups
  // themselves.
  std::vector<TGroupeEtComposition> groupes;
  ExporterVersMarquel(dossier, groupes, date);
}

}  // namespace velcor::echange
