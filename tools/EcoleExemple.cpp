// velcor-ecole-exemple DESTINATION.SMP
//
// Writes the sample school, a stand-alone base made from a fixed seed (the same records on every
// run; only the first day follows the current school year), through the tables' own code: a
// secondary school (collège) of 60 teachers, 20 classes each with its options partition (the Latin
// option in every other class) and a TD partition of two half-groups, 500 students in their
// classes, half-groups and options, 35 rooms on two sites (the three laboratories also a room group),
// 14 subjects in three families, the default typologies and weightings (and two more), the public
// holidays of the year, the teachers' unavailabilities and wishes, the courses' unavailabilities (no
// personal support on Friday afternoon), and 780 one-hour courses over the weeks of lessons (the
// holidays left out), each linked to its class (or option), its teacher and a room (the life and
// earth sciences take any room of the laboratories' group), none placed yet. The build then places
// them with outil_calcul, which places 735 and leaves 45 failed: 40 of the 80 hours of sport a week,
// which the one gymnasium (50 hours a week) cannot hold, with their cause, and five others. As the
// room list counts courses without a place (the user configuration's default), it shows the
// gymnasium over 100 %: 80 hours asked a week of its 50, over the weeks of lessons, against the
// places of the year less its public holidays. Refuses to overwrite an existing base.

#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <random>
#include <tuple>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModulesCours.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/NetBases.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "tools/ModuleLangueOutil.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

// The seed of the sample school: changing it changes every generated base.
constexpr uint32_t kGraine = 20260901;

std::mt19937 alea(kGraine);  // its sequence is fixed by the standard, whatever the library
int Tirer(int n) { return static_cast<int>(alea() % static_cast<uint32_t>(n)); }

const char* const kNoms[] = {"Martin",  "Bernard", "Thomas",   "Petit",   "Robert",  "Richard", "Durand",  "Dubois",
                             "Moreau",  "Laurent", "Simon",    "Michel",  "Lefebvre", "Leroy",  "Roux",    "David",
                             "Bertrand", "Morel",  "Fournier", "Girard",  "Bonnet",  "Dupont",  "Lambert", "Fontaine",
                             "Rousseau", "Vincent", "Muller",  "Lefevre", "Faure",   "Andre",   "Mercier", "Blanc",
                             "Guerin",  "Boyer",   "Garnier",  "Chevalier", "Francois", "Legrand", "Gauthier", "Garcia",
                             "Perrin",  "Robin",   "Clement",  "Morin",   "Nicolas", "Henry",   "Roussel", "Mathieu",
                             "Gautier", "Masson",  "Marchand", "Duval",   "Denis",   "Dumont",  "Marie",   "Lemaire",
                             "Noel",    "Meyer",   "Dufour",   "Meunier"};
const char* const kPrenoms[] = {"Anne", "Paul", "Claire", "Marc", "Julie", "Luc", "Sophie", "Eric", "Nadia", "Hugo"};

struct Matiere {
  const char* Code;
  const char* Libelle;
  int HeuresParSemaine;  // per class
  int Enseignants;       // teachers of the subject
  bool Laboratoire;      // taught in a laboratory (the science site)
};
const Matiere kMatieres[] = {
    {"FRA", "Fran\xE7" "ais", 6, 8, false},
    {"MAT", "Math\xE9matiques", 5, 7, false},
    {"HG", "Histoire-g\xE9ographie", 4, 6, false},
    {"ANG", "Anglais", 4, 6, false},
    {"ESP", "Espagnol", 3, 4, false},
    {"ALL", "Allemand", 3, 2, false},
    {"SVT", "Sciences de la vie et de la Terre", 3, 4, true},
    {"PC", "Physique-chimie", 3, 4, true},
    {"TEC", "Technologie", 2, 3, true},
    {"EPS", "\xC9" "ducation physique et sportive", 4, 6, false},
    {"ART", "Arts plastiques", 1, 3, false},
    {"MUS", "\xC9" "ducation musicale", 1, 3, false},
    {"AP", "Accompagnement personnalis\xE9", 2, 3, false},
    {"LAT", "Latin", 2, 1, false},  // an option: every other class
};
constexpr int kClasses = 20, kSallesSite1 = 29, kSallesSite2 = 6;

// The weeks of lessons of the school year (week 1 is the first of September): the year less the
// autumn, Christmas, winter and spring holidays and the summer.
TypeDomaineHebdomadaire SemainesDeCours() {
  TypeDomaineHebdomadaire d = kDomaineComplet;
  TMethodesDomaine::ExclureSemaines(9, 10, d);
  TMethodesDomaine::ExclureSemaines(17, 18, d);
  TMethodesDomaine::ExclureSemaines(25, 26, d);
  TMethodesDomaine::ExclureSemaines(33, 34, d);
  TMethodesDomaine::ExclureSemaines(45, 52, d);
  return d;
}

// The year the current school year began in (the year before from January to July).
int AnneeScolaire() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm t{};
  localtime_r(&maintenant, &t);
  return t.tm_year + 1900 - (t.tm_mon < 7 ? 1 : 0);
}

// A date as days since 30/12/1899 (1/1/1970 is day 25569).
double Date(int jour, int mois, int annee) {
  std::tm t{};
  t.tm_year = annee - 1900;
  t.tm_mon = mois - 1;
  t.tm_mday = jour;
  t.tm_hour = 12;
  return std::floor(static_cast<double>(timegm(&t)) / 86400.0) + 25569.0;
}

// The Monday of the week of the first of September that opens the current school year.
double PremierJourAnneeScolaire() {
  const double premier = Date(1, 9, AnneeScolaire());
  // Day 0 (30/12/1899) was a Saturday: (day + 5) % 7 counts the days since Monday.
  return premier - static_cast<double>((static_cast<int64_t>(premier) + 5) % 7);
}

uint32_t InsererRessource(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                          const std::string& prenom, uint32_t ordre, uint32_t site) {
  *TableRessources = TypeRessource{};
  TableRessources->Genre = genre;
  TableRessources->Ordre = ordre;
  EcrireChaineCourte(TableRessources->Code, kLongueurCode, code);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, prenom);
  if (genre == kGenreSalle) {
    TableRessources->Salle.NombreSalles = 1;
    TableRessources->Salle.Site = site;
  }
  XiInserer(TableRessources);
  const uint32_t r = XiNumeroCourant(TableRessources);
  // Every resource is related to itself: the walks of a resource's courses start there.
  CreerRelationRessources(r, r);
  XiAllerA(TableRessources, r);
  return r;
}

uint32_t InsererMatiere(const Matiere& m, int rang) {
  std::memset(TableMatieres, 0, sizeof *TableMatieres);
  TableMatieres->Code[0] = static_cast<uint8_t>(std::strlen(m.Code));
  std::memcpy(TableMatieres->Code + 1, m.Code, std::strlen(m.Code));
  const size_t n = std::min<size_t>(std::strlen(m.Libelle), kLongueurLibelleMatiere);
  TableMatieres->Libelle[0] = static_cast<uint8_t>(n);
  std::memcpy(TableMatieres->Libelle + 1, m.Libelle, n);
  TableMatieres->Couleur = 0x404040 + 0x0B1327 * rang;
  TableMatieres->CleTri = rang;
  TableMatieres->DansExtraction = 1;
  TableMatieres->Visible = 1;
  TableMatieres->NumeroSequence = static_cast<uint32_t>(rang + 1);
  XiInserer(TableMatieres);
  return XiNumeroCourant(TableMatieres);
}

// A site through its own setter (a base without server: applied here); its record number.
uint32_t CreerSite(const std::string& nom, int32_t couleur) {
  TSites& sites = SitesDeLaBase();
  if (!sites.CreerSite(nom, couleur)) return 0;
  return XiNumeroCourant(sites.TableSites());
}

int32_t liens = 0;

void Lier(uint32_t cours, uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines) {
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Identifiant = IdentProvisoireRelation();
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Ressource = ressource;
  TableRelationsCours->Genre = genre;
  TableRelationsCours->Semaines = semaines;
  XiInserer(TableRelationsCours);
  ++liens;
}

void Generer() {
  // Monday to Friday (the working days the stored grid takes its days from), 8:00 to 18:00 in half-hours.
  Geometrie.JoursParSemaine = 5;
  Geometrie.HeuresParJour = 10;
  Geometrie.CreneauxParHeure = 2;
  Geometrie.CreneauxParJour = 20;
  Geometrie.PlacesParSemaine = 100;
  // The slot labels of that day, as the program makes a new base's: its hour separator comes from
  // the dictionary.
  LibellesHeuresParDefaut();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ParametresDeLaBase().SetJoursOuvres(62);  // bits 1 to 5: Monday to Friday
  ParametresDeLaBase().SetPremiereDate(PremierJourAnneeScolaire());
  // The school manages its students: without it the students page and the memberships stay hidden.
  Reglages.GestionParEleves = 1;
  // The tool builds the base itself: no connected user whose rights would limit it.
  ServicesEleves.Droit = [](DroitEleve) { return true; };

  // The default calendar, typologies, weightings, subject families and the public holidays of the year.
  CreerCalendriersParDefaut();
  CreerTypologiesCoursParDefaut();
  CreerPonderationsParDefaut();
  // Two more beyond the defaults (0 to 2 hours in steps of 3000): 2.5 and 3 hours for one taught,
  // a value counting 36000 per hour.
  CreerPonderation(90000);
  CreerPonderation(108000);
  const int annee = AnneeScolaire();
  for (const auto& [jour, mois, an] : {std::tuple{1, 11, annee}, {11, 11, annee}, {25, 12, annee}, {1, 1, annee + 1},
                                       {1, 5, annee + 1}, {8, 5, annee + 1}, {14, 7, annee + 1}})
    AjouterJourFerie(Date(jour, mois, an));
  const uint32_t sitePrincipal = CreerSite("Coll\xE8ge", 0x3060C0);
  const uint32_t siteSciences = CreerSite("P\xF4le sciences", 0x30A060);

  // Each kind's blank resource, the empty entry of the lists, as a new base has it.
  for (TypeGenreRessource g = 0; g < kNombreGenresRessource; ++g) {
    *TableRessources = TypeRessource{};
    TableRessources->Genre = g;
    XiInserer(TableRessources);
  }
  uint32_t ordre = 0;
  // Rooms: general rooms and a gymnasium on the main site, laboratories on the science site.
  std::vector<uint32_t> sallesGenerales, laboratoires, sport;
  for (int i = 1; i <= kSallesSite1; ++i) {
    // One gymnasium for every lesson of sport: the hours it cannot hold are the failures of the
    // sample, each with its cause.
    const bool sportive = i == kSallesSite1;
    const std::string nom = sportive ? "Gymnase" : "Salle " + std::to_string(100 + i);
    (sportive ? sport : sallesGenerales)
        .push_back(InsererRessource(kGenreSalle, "S" + std::to_string(i), nom, "", ++ordre, sitePrincipal));
  }
  // Three laboratories and three technology workshops on the science site: the laboratories are
  // the school's bottleneck, where some courses find no place.
  std::vector<uint32_t> ateliers;
  for (int i = 1; i <= kSallesSite2; ++i) {
    const bool labo = i <= kSallesSite2 / 2;
    (labo ? laboratoires : ateliers)
        .push_back(InsererRessource(kGenreSalle, "L" + std::to_string(i),
                                    (labo ? "Laboratoire " : "Atelier ") + std::to_string(labo ? i : i - kSallesSite2 / 2),
                                    "", ++ordre, siteSciences));
  }

  // The laboratories' room group: a room resource counting three rooms, related to each of them.
  const uint32_t groupeLaboratoires =
      InsererRessource(kGenreSalle, "LABOS", "Laboratoires", "", ++ordre, siteSciences);
  TableRessources->Salle.NombreSalles = static_cast<int32_t>(laboratoires.size());
  XiModifier(TableRessources);
  for (uint32_t labo : laboratoires) CreerRelationRessources(groupeLaboratoires, labo);

  // Teachers, by subject.
  std::vector<std::vector<uint32_t>> enseignants(std::size(kMatieres));
  int n = 0;
  for (size_t m = 0; m < std::size(kMatieres); ++m)
    for (int k = 0; k < kMatieres[m].Enseignants; ++k, ++n) {
      const std::string code = std::string(kNoms[n % 60]).substr(0, 2) + std::to_string(n);
      enseignants[m].push_back(
          InsererRessource(kGenreEnseignant, code, kNoms[n % 60], kPrenoms[Tirer(10)], ++ordre, 0));
    }

  // Unavailabilities and wishes, recorded as the interval editor records them (the intervals of
  // places of a day): one teacher in four is away on Wednesday afternoon, one in five wishes to
  // teach on Monday morning.
  for (size_t m = 0; m < enseignants.size(); ++m)
    for (size_t k = 0; k < enseignants[m].size(); ++k) {
      const size_t i = m * 7 + k;
      if (i % 4 != 0 && i % 5 != 0) continue;
      *TableIndisponibilitesRessources = TypeIndisponibilite{};
      TableIndisponibilitesRessources->Genre = i % 4 == 0 ? kGenreIndisponibilite : kGenreVoeu;
      TableIndisponibilitesRessources->Proprietaire = enseignants[m][k];
      const uint32_t jour = i % 4 == 0 ? 2 : 0;
      TableIndisponibilitesRessources->Premier = jour * 20 + (i % 4 == 0 ? 10 : 0);
      TableIndisponibilitesRessources->Dernier = jour * 20 + (i % 4 == 0 ? 19 : 7);
      TableIndisponibilitesRessources->Semaines = kDomaineComplet;
      XiInserer(TableIndisponibilitesRessources);
    }

  // Classes from 6e to 3e, five of each, each with its partition.
  std::vector<uint32_t> classes, optionsLatin;
  int eleves = 0;
  const char* const niveaux[] = {"6e", "5e", "4e", "3e"};
  for (int c = 0; c < kClasses; ++c) {
    const std::string nom = std::string(niveaux[c / 5]) + " " + static_cast<char>('A' + c % 5);
    const std::string code = std::string(niveaux[c / 5]) + static_cast<char>('A' + c % 5);
    const uint32_t r = InsererRessource(kGenreClasse, code, nom, "", ++ordre, 0);
    TableRessources->EffectifSaisi = 25;
    XiModifier(TableRessources);
    CreerPartition("", r);
    const uint32_t partitionOptions = XiNumeroCourant(TablePartitions);
    classes.push_back(r);
    // Every other class has a Latin option in its options partition.
    uint32_t latin = 0;
    if (c % 2 == 0) {
      latin = InsererRessource(kGenreOption, code + "LAT", nom + " latin", "", ++ordre, 0);
      TableRessources->NumeroPartition = partitionOptions;
      TableRessources->EffectifSaisi = 9;
      XiModifier(TableRessources);
      CreerRelationRessources(r, latin);
    }
    optionsLatin.push_back(latin);
    // Its TD partition: two half-groups, each a part of the class.
    CreerPartition("Groupes", r);
    const uint32_t partition = XiNumeroCourant(TablePartitions);
    std::vector<uint32_t> groupes;
    for (int g = 1; g <= 2; ++g) {
      const uint32_t partie = InsererRessource(kGenreTD, code + "G" + std::to_string(g), nom + " groupe " + std::to_string(g),
                                               "", ++ordre, 0);
      TableRessources->NumeroPartition = partition;
      TableRessources->EffectifSaisi = 13 - g % 2;
      XiModifier(TableRessources);
      CreerRelationRessources(r, partie);
      groupes.push_back(partie);
    }
    // Its 25 students, each in one of the half-groups.
    for (int e = 0; e < 25; ++e) {
      const std::string nomEleve = kNoms[Tirer(60)];
      const std::string prenom = kPrenoms[Tirer(10)] + std::string(1, static_cast<char>('a' + e % 26));
      // Born in the year the level implies, on a day drawn (days since 30/12/1899).
      const double naissance = 38000.0 + 365.25 * (3 - c / 5) + Tirer(365);
      if (!CreerEleve(nomEleve, prenom, naissance)) continue;
      const uint32_t eleve = XiNumeroCourant(TableEleves);
      AjouterEleveARessourceUnique(eleve, r);
      AjouterEleveARessourceUnique(eleve, groupes[static_cast<size_t>(e % 2)]);
      if (latin != 0 && e % 3 == 0) AjouterEleveARessourceUnique(eleve, latin);
      ++eleves;
    }
  }
  SequenceRessources = ordre;

  // The default subject (empty code and label) comes first, as in every base: record 1 stands for a
  // course without subject, and the texts of courses show nothing for it.
  InsererMatiere(Matiere{"", "", 0, 0, false}, 0);
  std::vector<uint32_t> matieres;
  for (size_t m = 0; m < std::size(kMatieres); ++m) matieres.push_back(InsererMatiere(kMatieres[m], static_cast<int>(m) + 1));
  CompteursSequence[kCompteurMatieres] = static_cast<uint32_t>(std::size(kMatieres)) + 1;
  // The subjects' families: each subject in one sub-family of its family.
  struct Famille {
    const char* Nom;
    const char* SousFamille;
    std::vector<const char*> Codes;
  };
  const Famille familles[] = {{"Lettres et langues", "Langues vivantes", {"FRA", "ANG", "ESP", "ALL", "LAT"}},
                              {"Sciences", "Sciences et techniques", {"MAT", "SVT", "PC", "TEC"}},
                              {"Humanit\xE9s et arts", "Arts et sport", {"HG", "ART", "MUS", "EPS", "AP"}}};
  for (const Famille& f : familles) {
    if (!CreerFamille(kFamilleMatieres, f.Nom)) continue;
    if (!CreerSousFamille(f.SousFamille, XiNumeroCourant(TableFamilles))) continue;
    const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
    for (const char* code : f.Codes)
      for (size_t m = 0; m < std::size(kMatieres); ++m)
        if (std::strcmp(kMatieres[m].Code, code) == 0) CreerRelationFamille(sousFamille, matieres[m]);
  }

  // The courses: each class its hours of each subject, one-hour courses over the whole year, the
  // class's teacher of the subject and a room (a laboratory, the gymnasium, or a general room).
  int32_t cours = 0, indisponibilitesCours = 0;
  const TypeDomaineHebdomadaire lecons = SemainesDeCours();
  for (size_t c = 0; c < classes.size(); ++c) {
    const bool allemand = c % 3 == 0;  // the other classes learn Spanish
    for (size_t m = 0; m < std::size(kMatieres); ++m) {
      const Matiere& matiere = kMatieres[m];
      if (std::strcmp(matiere.Code, allemand ? "ESP" : "ALL") == 0) continue;
      if (std::strcmp(matiere.Code, "LAT") == 0 && c % 2 != 0) continue;
      const uint32_t enseignant = enseignants[m][c % enseignants[m].size()];
      const bool latin = std::strcmp(matiere.Code, "LAT") == 0;  // the option's students only
      for (int h = 0; h < matiere.HeuresParSemaine; ++h) {
        TypeCours k;
        ValeursParDefautCours(k);
        k.Identifiant = IdentProvisoireCours();
        k.Matiere = matieres[m];
        k.Duree = 2;
        k.DomaineSemaines = lecons;
        k.SemainesPlacees = lecons;
        k.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(lecons));
        k.Effectif = latin ? 9 : 24;
        k.Site = matiere.Laboratoire ? siteSciences : sitePrincipal;
        *TableCours = k;
        XiInserer(TableCours);
        const uint32_t numero = XiNumeroCourant(TableCours);
        // The class's own room, a laboratory (any of them for the life and earth sciences, through
        // the laboratories' group), a workshop or the gymnasium.
        const uint32_t salle = std::strcmp(matiere.Code, "EPS") == 0 ? sport[0]
                               : std::strcmp(matiere.Code, "TEC") == 0 ? ateliers[static_cast<size_t>(Tirer(3))]
                               : std::strcmp(matiere.Code, "SVT") == 0 ? groupeLaboratoires
                               : matiere.Laboratoire ? laboratoires[static_cast<size_t>(Tirer(3))]
                                                     : sallesGenerales[c];
        // No personal support on Friday afternoon (the places of that half-day, on every week).
        if (std::strcmp(matiere.Code, "AP") == 0) {
          *TableIndisponibilitesCours = TypeIndisponibilite{};
          TableIndisponibilitesCours->Genre = kGenreIndisponibilite;
          TableIndisponibilitesCours->Proprietaire = numero;
          TableIndisponibilitesCours->Premier = 4 * 20 + 10;
          TableIndisponibilitesCours->Dernier = 4 * 20 + 19;
          TableIndisponibilitesCours->Semaines = kDomaineComplet;
          XiInserer(TableIndisponibilitesCours);
          ++indisponibilitesCours;
        }
        if (latin) Lier(numero, optionsLatin[c], kGenreOption, lecons);
        else Lier(numero, classes[c], kGenreClasse, lecons);
        Lier(numero, enseignant, kGenreEnseignant, lecons);
        Lier(numero, salle, kGenreSalle, lecons);
        ++cours;
      }
    }
  }
  std::printf("%d enseignants, %d classes, %d \xC3\xA9l\xC3\xA8ves, %d salles et un groupe de salles, %zu mati\xC3\xA8res, "
              "%d cours, %d liens, %d indisponibilit\xC3\xA9s de cours\n",
              n, kClasses, eleves, kSallesSite1 + kSallesSite2, std::size(kMatieres), cours, liens, indisponibilitesCours);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : velcor-ecole-exemple DESTINATION.SMP\n");
    return 2;
  }
  const std::string destination = argv[1];
  if (std::filesystem::exists(destination)) {
    std::fprintf(stderr, "%s existe d\xC3\xA9j\xC3\xA0.\n", destination.c_str());
    return 1;
  }
  velcor::outils::ChoisirModuleLangue();
  InitialiserModules(DemarrageCours());
  InstallerSectionGeneraleOutil();
  Generer();
  const bool ecrit = OuvrirBase(destination, 1, true) && SauvegarderBase();
  if (!ecrit) std::fprintf(stderr, "\xC3\x89" "criture impossible : %s\n", destination.c_str());
  FinaliserModules();
  return ecrit ? 0 : 1;
}
