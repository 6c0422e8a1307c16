/*
 * Turns the current row of an export into cell texts. Routines() builds once a table from data
 * type and field number to a routine, InstallerValeursExport hands its entries to the catalogue,
 * and RoutineValeurExport looks one up. A routine reads the records the walk made current and the
 * ranks in EtatExport. Where a helper here saves a table's position, it restores it before
 * returning, so the next column still finds the row. Course columns share static caches of links,
 * resources and texts, recognised by the course and line generations, which therefore have to
 * change with the course and the line's weeks.
 */
#include "exchange/export/ValeursExport.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "accounting/ServiceCFA.h"
#include "accounting/TableServices.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/UsedSites.h"
#include "data/tables/TextesRessources.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EtatExport.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Format.h"
#include "screens/resources/AffichageMatieres.h"

namespace velcor::echange {

namespace {

// Needs the catalogue to be set; Decimal and FixeLargeur test it first and answer false without
// one.
const TListeDonneesImportExportTS& Options() { return *ListeImportExport; }
bool Decimal() { return ListeImportExport != nullptr && Options().DureesEnDecimal != 0; }
bool FixeLargeur() { return ListeImportExport != nullptr && Options().Type == 1; }

std::string Court(const uint8_t* champ, size_t taille) {
  // One byte of the array is left out of the capacity passed: 32 for a field of 33 bytes.
  return LireTexteCourt(champ, static_cast<int32_t>(taille - 1));
}
// A macro because sizeof needs the array itself: through a pointer parameter the size would be
// lost. It must not be given a pointer.
#define COURT(champ) Court(champ, sizeof(champ))

std::string SansBlancsAuxBouts(const std::string& s) {
  const size_t debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// A routine writing the text a function gives.
TRoutineColonne Valeur(std::function<std::string()> texte) {
  return [texte = std::move(texte)](TOrzFichierImportExport&, int32_t colonne, int32_t, int32_t, int32_t, bool&,
                                    std::string& resultat, bool&) {
    // Set before the text is made: DeLaRessourceDeLaLigne files the texts it keeps under this
    // column, and a stale number would give one column the text of another.
    EtatExport.ColonneCourante = colonne;
    resultat = texte();
  };
}

// The same, right-aligned in N in fixed-width text.
TRoutineColonne ValeurADroite(int32_t largeur, std::function<std::string()> texte) {
  // The width is applied when the cell is written, not when the routine is built, so a routine
  // made once follows the format chosen for each run.
  return Valeur([largeur, texte = std::move(texte)] { return AlignerADroite(texte(), largeur); });
}

// The three accessors give the record current at the call, so the routines call them afresh for
// each cell instead of capturing a record when the table of routines is built.
const TypeRessource& R() { return *TableRessources; }
const TypeCours& C() { return *TableCours; }
const TypeEleve& E() { return *TableEleves; }

// The code and name of another resource, the current one kept.
std::pair<std::string, std::string> CodeEtNomDe(uint32_t ressource) {
  XiSauverPosition(TableRessources);
  std::pair<std::string, std::string> texte;
  // Both texts stay empty for number 0 or a resource that cannot be reached. They are made as
  // strings of their own before the position is restored.
  if (ressource != 0 && XiAllerA(TableRessources, ressource)) texte = {COURT(R().Code), COURT(R().Nom)};
  XiRestaurerPosition(TableRessources);
  return texte;
}

bool EstPartie() { return R().Genre == kGenreTD || R().Genre == kGenreOption; }

// The class code and name and the partition's name of the current part or option.
struct ClasseDeLaPartie {
  std::string CodeClasse, NomClasse, Partition;
};
ClasseDeLaPartie LireClasseDeLaPartie() {
  ClasseDeLaPartie c;
  SauverPositionPartitions();
  if (AllerAPartition(static_cast<int32_t>(R().NumeroPartition))) {
    c.Partition = COURT(TablePartitions->Nom);
    // CodeEtNomDe moves the resource table to the class and back, so R() is the part again when
    // the caller writes the part's own text.
    const auto [code, nom] = CodeEtNomDe(TablePartitions->Classe);
    c.CodeClasse = code;
    c.NomClasse = nom;
  }
  RestaurerPositionPartitions();
  return c;
}

std::string FormeComplete(const std::string& propre, const std::string& classe) {
  const ClasseDeLaPartie c = LireClasseDeLaPartie();
  // `classe` is "code", "nom", or anything else for both joined by a blank. For class 3A,
  // partition LV2 and own text GR1, the code form is 3A and LV2 each in angle brackets, then GR1;
  // a partition without a name leaves its brackets out.
  const std::string tete = classe == "code" ? c.CodeClasse : classe == "nom" ? c.NomClasse : c.CodeClasse + " " + c.NomClasse;
  if (c.Partition.empty()) return platform::Format("<%s>%s", {tete, propre});
  return platform::Format("<%s><%s>%s", {tete, c.Partition, propre});
}

// ---- numbering

// The subjects', teachers', rooms' and students' number: the family rank when every family is exported.
std::string NumeroParFamille() { return TexteNumeroLigne(false, Options().ExportToutesFamilles != 0, false, false); }

std::string NumeroCours() {
  TEtatExport& e = EtatExport;
  const bool parSeance = Options().CoursParSeance && e.DetaillerParSeancesActif;
  const bool deployes = Options().CoursDeployes && e.CoursDeployesActif;
  if (parSeance) {
    // Writing this column is what advances NumeroLigne, which the courses' walk starts at 0, so
    // the routine has to run once per line. With sessions, the later sessions and deployed lines
    // of a course keep its number.
    if (e.RangSeance == 1 && e.RangSousLigne == 1) ++e.NumeroLigne;
  } else if (deployes) {
    if (e.RangSousLigne == 1) ++e.NumeroLigne;
  } else {
    ++e.NumeroLigne;
  }
  return TexteNumeroLigne(parSeance, deployes, false, false);
}

// ---- a course's resources

// What was gathered for the current course line.
struct LigneCours {
  uint64_t Generation = 0;
  uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;
  // Tells a line whose lists are filled from one whose keys alone have been set.
  bool Pret = false;
  std::vector<uint32_t> Ressources[kNombreGenresRessource];
};

LigneCours& Ligne() {
  static LigneCours ligne;
  return ligne;
}

// The links of the current course (each, over all weeks), read once per course of a run: every
// line of the course (session, deployed line) picks its resources among them.
using LienDuCours = LienRessourceCours;
struct LiensDuCours {
  uint64_t Generation = 0;
  uint32_t Cours = 0;
  std::vector<LienDuCours> Liens;
  // The same links in the same order as Liens, in the form TexteElevesDesLiensCours takes.
  std::vector<LienCoursCourant> PourLesEleves;
};

const LiensDuCours& LiensDuCoursCourant() {
  static LiensDuCours liens;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // Either key differing rereads the links into the same object, so the reference returned is not
  // to be kept from one course to the next.
  if (liens.Generation != EtatExport.GenerationCours || liens.Cours != cours) {
    // Read in place, the lists' room kept for the next course: a walk positioning every link and
    // its resource cost a quarter of an export of the resource columns.
    liens.Generation = EtatExport.GenerationCours;
    liens.Cours = cours;
    LireLiensCoursCourant(liens.Liens);
    liens.PourLesEleves.clear();
    for (const LienDuCours& l : liens.Liens) liens.PourLesEleves.push_back({l.Ressource, l.Genre, 0, l.Semaines});
  }
  return liens;
}

// The students of the course's resources over the line's weeks, from the links read once. The text
// follows from which of the course's links meet its weeks within the line's: the lines of one
// course whose weeks meet the same links (its sessions, its deployed lines) share it.
const std::string& ElevesDeLaLigne(bool identifiants) {
  struct Memoire {
    uint64_t Generation = 0;
    uint32_t Cours = 0;
    bool Identifiants = false;
    std::vector<bool> Liens;
    std::string Texte;
  };
  static Memoire memoire;
  static std::vector<bool> presents;
  const LiensDuCours& liens = LiensDuCoursCourant();
  const TypeDomaineHebdomadaire semaines = TableCours->DomaineSemaines & EtatExport.SemainesLigne;
  presents.assign(liens.PourLesEleves.size(), false);
  // One flag per link. Links over weeks 1 to 10 and 11 to 20 give (true, false) for a session in
  // week 4 and again in week 5, so the second session reuses the first one's text.
  for (size_t i = 0; i < presents.size(); ++i) presents[i] = !(liens.PourLesEleves[i].Semaines & semaines).EstVide();
  // An empty pattern is not accepted as a match, so a course without links has its text asked for
  // each time.
  if (memoire.Generation != liens.Generation || memoire.Cours != liens.Cours || memoire.Identifiants != identifiants ||
      memoire.Liens != presents || memoire.Liens.empty()) {
    memoire.Generation = liens.Generation;
    memoire.Cours = liens.Cours;
    memoire.Identifiants = identifiants;
    memoire.Liens = presents;
    memoire.Texte = TexteElevesDesLiensCours(liens.PourLesEleves, EtatExport.SemainesLigne, identifiants);
  }
  // The reference shows another text once a different line or the other choice of `identifiants`
  // rewrites it, hence the copy made by the cell's routine.
  return memoire.Texte;
}

// The resources of the course's links that meet the line's weeks, in link order, a room group
// linked several times in a row once (as a walk of the course's resources over those weeks gives them).
void RessourcesDesLiens(const std::vector<LienDuCours>& liens, const TypeDomaineHebdomadaire& semaines, LigneCours& ligne) {
  const LienDuCours* precedent = nullptr;
  for (const LienDuCours& l : liens) {
    if ((l.Semaines & semaines).EstVide()) continue;
    // Compared with the last link kept, not with all of them: room group links 7, 7, 9, 7 give 7,
    // 9, 7. A resource that is not a room group is repeated as often as its links meet the weeks.
    if (precedent != nullptr && precedent->Ressource == l.Ressource && l.GroupeDeSalles) continue;
    precedent = &l;
    // A kind beyond the last list goes into the last one; RessourcesDeLaLigneCours limits its
    // index in the same way, so both reach the same list.
    ligne.Ressources[std::min<size_t>(l.Genre, kNombreGenresRessource - 1)].push_back(l.Ressource);
  }
}

// The resource of the deployed line among those of the kinds (in order) over the line's weeks.
uint32_t RessourceDeLaLigne(std::initializer_list<TypeGenreRessource> genres) {
  // RangSousLigne counts from 1; a 0 is read as the first line instead of wrapping round to a huge
  // unsigned rank.
  size_t rang = static_cast<size_t>(std::max(0, EtatExport.RangSousLigne - 1));
  for (TypeGenreRessource g : genres) {
    const std::vector<uint32_t>& r = RessourcesDeLaLigneCours(g);
    if (rang < r.size()) return r[rang];
    rang -= r.size();
  }
  return 0;
}

bool CoursDeployes() { return Options().CoursDeployes != 0; }

// A text of the line's resource (the current resource then), empty when the line has none. In a
// run, the text a column made for a resource serves that column's next lines of the same course
// (its sessions mostly name the same resources): moving onto the resource and back for every line
// cost a fifth of an export of the resource columns. A column's text of a resource changes with
// nothing but the resource and the run's options.
std::string DeLaRessourceDeLaLigne(std::initializer_list<TypeGenreRessource> genres,
                                   const std::function<std::string()>& texte) {
  struct TexteRetenu {
    int32_t Colonne;
    uint32_t Ressource;
    std::string Texte;
  };
  struct TextesDuCours {
    uint64_t Generation = 0;
    std::vector<TexteRetenu> Textes;
  };
  static TextesDuCours retenus;
  const uint32_t r = RessourceDeLaLigne(genres);
  // Recorded even when it is 0, so that the run state does not keep the resource of an earlier
  // cell.
  EtatExport.RessourceLigne = r;
  if (r == 0) return {};
  const bool retenir = EtatExport.EnCours;
  if (retenir) {
    // The texts of the previous course are dropped as soon as the course generation changes, which
    // also keeps the list short enough to search in order.
    if (retenus.Generation != EtatExport.GenerationCours) {
      retenus.Generation = EtatExport.GenerationCours;
      retenus.Textes.clear();
    }
    for (const TexteRetenu& t : retenus.Textes)
      if (t.Colonne == EtatExport.ColonneCourante && t.Ressource == r) return t.Texte;
  }
  XiSauverPosition(TableRessources);
  // The text is made while the resource is current. A resource that cannot be reached gives an
  // empty text, kept like the others.
  std::string t = XiAllerA(TableRessources, r) ? texte() : std::string();
  XiRestaurerPosition(TableRessources);
  if (retenir) retenus.Textes.push_back({EtatExport.ColonneCourante, r, t});
  return t;
}

// Same choice as in NombreLignesCours without the Cap Valley columns: once a line has a grouping,
// its groupings are listed instead of its classes, so the count and the columns agree.
bool CoursAUnRegroupement() { return !RessourcesDeLaLigneCours(kGenreGroupe).empty(); }

// A text of each resource of the kind over the line's weeks, joined by ", ".
struct ListeTextes {
  std::string Texte;
  std::string (*Lire)();
};
bool AjouterTexte(void* donnees) {
  ListeTextes& l = *static_cast<ListeTextes*>(donnees);
  // The separator depends on the text so far, so empty texts at the head leave no comma: an empty
  // text, then Anne, gives Anne alone.
  if (!l.Texte.empty()) l.Texte += ", ";
  l.Texte += l.Lire();
  return false;
}
std::string ListeRessourcesDuCours(TypeGenreRessource genre, std::string (*lire)()) {
  ListeTextes l{{}, lire};
  XiSauverPosition(TableRessources);
  // The walk makes each resource current for the reader, which takes its text from there; hence
  // the save and restore around it.
  ParcourirRessourcesDuGenreCoursCourant(genre, AjouterTexte, &l, EtatExport.SemainesLigne, false);
  XiRestaurerPosition(TableRessources);
  return l.Texte;
}

std::string Enseignants(int32_t mode, const std::function<std::string()>& deploye) {
  // `mode` serves the joined list and `deploye` the single resource of a deployed line, so a
  // caller has to pass two that write the same text, as 4 with the code.
  if (!CoursDeployes()) return TexteEnseignantsCoursCourant(EtatExport.SemainesLigne, mode);
  return DeLaRessourceDeLaLigne({kGenreEnseignant}, deploye);
}

std::string Salles(int32_t mode, const std::function<std::string()>& deploye) {
  // The modes are numbered apart from the teachers': the code is 2 here and 4 there, the
  // identifier 4 here and 5 there.
  if (!CoursDeployes()) return TexteSallesCoursCourant(EtatExport.SemainesLigne, mode);
  return DeLaRessourceDeLaLigne({kGenreSalle}, deploye);
}

std::string ClassesDuCours(bool code, bool nom) {
  const bool complet = Options().NomsComplets != 0;
  if (!CoursDeployes()) return TexteClassesCours(EtatExport.SemainesLigne, code, nom, complet);
  // By value: three flags stay within the function object, no block of their own for every line.
  const auto texte = [code, nom, complet] { return TexteNomRessourceClasse(code, nom, complet); };
  // The grouping test comes first, so a course with both groupings and classes writes the
  // groupings, one per deployed line.
  if (CoursAUnRegroupement()) return DeLaRessourceDeLaLigne({kGenreGroupe}, texte);
  return DeLaRessourceDeLaLigne({kGenreClasse, kGenreTD, kGenreOption}, texte);
}

std::string IdentClassesDuCours() {
  if (!CoursDeployes()) return TexteIdentClassesCours(EtatExport.SemainesLigne);
  const auto texte = [] { return TexteIdentifiant(); };
  if (CoursAUnRegroupement()) return DeLaRessourceDeLaLigne({kGenreGroupe}, texte);
  return DeLaRessourceDeLaLigne({kGenreClasse, kGenreTD, kGenreOption}, texte);
}

// ---- Cap Valley codes: the class's own code, or of the class of a part or option; the part's own.

std::string TexteCodeCapValley(bool codeClasse) {
  if (COURT(R().Nom).empty()) return {};
  // For class 3A the two columns give 3A and nothing; for its part GR1 they give 3A and GR1. A
  // resource without a name gives an empty code in both.
  if (codeClasse) {
    if (!EstPartie()) return COURT(R().Code);
    return CodeEtNomDe(RessourceDeRattachement()).first;
  }
  return EstPartie() ? COURT(R().Code) : std::string();
}

struct ListeCapValley {
  std::string Texte;
  bool CodeClasse;
  int32_t Nombre = 0;
};

// Every item takes its place, an empty one too, so that the codes line up with the classes.
bool AjouterCodeCapValley(void* donnees) {
  ListeCapValley& l = *static_cast<ListeCapValley*>(donnees);
  // Nombre decides on the comma, not the text. With class 3A then its part GR1, the part column
  // has an empty place, a comma and GR1, facing 3A, 3A in the class column.
  if (l.Nombre++ > 0) l.Texte += ", ";
  l.Texte += TexteCodeCapValley(l.CodeClasse);
  return false;
}

std::string CodesCapValley(bool codeClasse) {
  if (CoursDeployes()) {
    return DeLaRessourceDeLaLigne({kGenreClasse, kGenreTD, kGenreOption}, [&] { return TexteCodeCapValley(codeClasse); });
  }
  ListeCapValley l{{}, codeClasse};
  XiSauverPosition(TableRessources);
  // Same order of kinds as the deployed lines above, so both forms list the codes alike.
  for (TypeGenreRessource g : {kGenreClasse, kGenreTD, kGenreOption}) {
    ParcourirRessourcesDuGenreCoursCourant(g, AjouterCodeCapValley, &l, EtatExport.SemainesLigne, false);
  }
  XiRestaurerPosition(TableRessources);
  return l.Texte;
}

// ---- dates, day and hours of a course

bool CoursPlace() { return C().Place < static_cast<uint32_t>(Geometrie.PlacesParSemaine); }

std::string DateCours(bool debut) {
  const TParametresBase& p = ParametresDeLaBase();
  // An unplaced course has no day of its own, so it runs from the first working day of its first
  // week to the last working day of its last. One placed on a Tuesday over weeks 10 to 14 gives
  // the Tuesdays of weeks 10 and 14.
  int32_t jour = debut ? p.PremierJourOuvre() : p.DernierJourOuvre();
  if (CoursPlace()) jour = p.JourDuCreneau(static_cast<int32_t>(C().Place));
  // Tested before the weeks are asked for, as an empty set has no first or last week to give a
  // date.
  if (EtatExport.SemainesLigne.EstVide()) return {};
  const int32_t semaine = debut ? TMethodesDomaine::PremiereSemaine(EtatExport.SemainesLigne)
                                : TMethodesDomaine::DerniereSemaine(EtatExport.SemainesLigne);
  return platform::DateCourte(TJourTS::DateDuJourDeSemaine(jour, semaine, p.PremiereDate()));
}

std::string HeureCours(bool debut) {
  if (!CoursPlace()) return {};
  // The fallback to 1 keeps the remainder below from dividing by zero when the grid has no slots.
  const int32_t parJour = Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1;
  const int32_t creneau = static_cast<int32_t>(C().Place) % parJour;
  // The end is asked for by the last slot occupied, hence the - 1: with 24 slots a day, place 50
  // is slot 2 of its day, and a duration of 4 ends with slot 5.
  std::string libelle = debut ? LibelleHeure(0, creneau) : LibelleHeure(1, creneau + static_cast<int32_t>(C().Duree) - 1);
  // A blank in front of a one-figure hour becomes a 0, so 8:00 written on five places gives 08:00.
  std::replace(libelle.begin(), libelle.end(), ' ', '0');
  return AlignerADroite(libelle, 5);
}

int64_t SecondesDuCours(int64_t creneaux) {
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  // Multiplied before dividing, so part hours survive: 3 slots at 2 an hour give 10800 / 2 = 5400
  // seconds. The 64 bits leave room for totals over many weeks.
  return creneaux * 3600 / parHeure;
}

bool EtatPlace(uint8_t etat) { return etat == 1 || etat == 2 || etat == 5; }

// ---- curricula and sites

std::string CursusDeLaClasse() {
  // A class without a curriculum, or a curriculum table not yet there, gives an empty text before
  // any position is saved.
  if (R().Classe.Cursus == 0 || TableCursus == nullptr) return {};
  SauverPositionCursus();
  const std::string libelle = XiAllerA(TableCursus, R().Classe.Cursus) ? LibelleCursusCourant() : std::string();
  RestaurerPositionCursus();
  return libelle;
}

std::string NomDuSite(uint32_t site) { return site != kAucunSite ? SitesDeLaBase().NomDuSite(site) : std::string(); }

// The room's own site or its room group's, whatever the weeks.
std::string SiteDeLaSalleCourante() {
  // Starts as "no site", which NomDuSite turns into an empty text unless SiteDe puts a site there.
  uint32_t site = kAucunSite;
  bool sallesAvecSites = false;
  SiteDe(1, site, sallesAvecSites, kDomaineComplet);
  return NomDuSite(site);
}

// The course's own site, else the one its rooms share over the weeks considered: rooms on several
// sites in turn are named by their sites, rooms on several sites at once have no site to give.
std::string SiteDuCours() {
  uint32_t site = kAucunSite;
  std::unique_ptr<TUsedSites> utilises;
  // Asked over all the weeks considered and not the line's, so every session of a course shows the
  // same site text.
  if (SiteUniqueCoursCourant(site, utilises, SemainesConsiderees)) return NomDuSite(site);
  TypeDomaineHebdomadaire communes;
  // Starts true, so a course for which no set of sites was handed back takes the last form, the
  // rooms' text between double angle brackets.
  bool disjoints = true;
  if (utilises) utilises->SiteUnique(site, communes, disjoints);
  // The key's accented letter is written as the byte E9, so the key does not depend on the
  // encoding of this source.
  if (!disjoints) return TraduireCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
  return "<<" + TexteSallesCoursCourant(SemainesConsiderees, 3) + ">>";
}

// ---- a student's classes

struct ListeClasses {
  std::string Texte;
  bool Code = false, Nom = false, Complet = false, Identifiants = false;
  bool Ajoutee = false;
};

void AjouterAuTexte(ListeClasses& l) {
  // Set whatever the text turns out to be: ListeClassesCours asks whether a grouping was met, and
  // one without a name adds no text of its own.
  l.Ajoutee = true;
  if (l.Identifiants) {
    if (!l.Texte.empty()) l.Texte += ", ";
    const std::string ident = TexteIdentifiant();
    // A blank holds the place of a missing identifier. Were a first one left empty, the next item
    // would get no comma and the list would shift.
    l.Texte += ident.empty() ? " " : ident;
    return;
  }
  // A first item without a code comes as a lone blank. When codes are asked for, the blank is
  // dropped but its place stays: a blank then 3A gives a comma, a space and 3A.
  if (l.Texte == " " && l.Code) {
    l.Texte = ", ";
  } else if (!l.Texte.empty()) {
    l.Texte += ", ";
  }
  l.Texte += TexteNomRessourceClasse(l.Code, l.Nom, l.Complet);
}

// The visitor of the relation walks: the relation's resource is made current first.
bool AjouterClasseAuTexte(void* donnees) {
  ListeClasses& l = *static_cast<ListeClasses*>(donnees);
  AjouterAuTexte(l);
  return false;
}

std::string ClassesEleve(bool code, bool nom, bool identifiants) {
  ListeClasses l;
  l.Code = code;
  l.Nom = nom;
  l.Complet = Options().NomsComplets != 0;
  l.Identifiants = identifiants;
  ParcourirClassesEleveCourant(AjouterClasseAuTexte, &l);
  // With this option the list stops at the classes; otherwise the parts follow, then the options,
  // all in the same text.
  if (!Options().DiplomeSeulement) {
    ParcourirPartiesEleveCourant(AjouterClasseAuTexte, &l);
    ParcourirOptionsEleveCourant(AjouterClasseAuTexte, &l);
  }
  // Codes and identifiers are trimmed, so a lone blank standing for a missing one gives an empty
  // cell; names are left as they were built.
  return code || identifiants ? SansBlancsAuxBouts(l.Texte) : l.Texte;
}

// ---- teaching services

FormatDureeService FormatService() {
  FormatDureeService f;
  f.Centiemes = Decimal();
  return f;
}

std::string DureeService(std::string (*texte)(const FormatDureeService&)) {
  return AlignerADroite(texte(FormatService()), 9);
}

// The sub-family columns of the services by teacher: the row's total of the field placed there.
TRoutineColonne DureeSousFamilleService() {
  return [](TOrzFichierImportExport&, int32_t colonne, int32_t, int32_t, int32_t, bool&, std::string& texte, bool&) {
    // Cleared first, because the return below leaves the cell untouched and its text may still
    // hold an earlier value.
    texte.clear();
    const TDonneeImportExport* d = ListeImportExport->DonneeParNumero(kDonneeServicesProfs);
    // The field is found from the column being written, not from a number fixed when the routine
    // was made, so one routine serves every sub-family column.
    const TChampImportExport* champ = d != nullptr ? d->ChampEnPosition(kSensExportation, 0, colonne) : nullptr;
    if (champ == nullptr || NatureChamp(*champ) != 2) return;
    const auto* famille = dynamic_cast<const TChampImportExport*>(champ->Proprietaire);
    // The total is looked up by name, so the family's label and the field's title have to give the
    // same name as the services' own durations.
    const std::string nom = NomDureeFamille(famille->Libelle, champ->Intitule);
    FormatDureeService f;
    // Set to false whatever DureesEnDecimal says, unlike the durations that go through
    // FormatService.
    f.Centiemes = false;
    texte = TexteDureeParNomLigneService(nom, f);
  };
}

// ---- the table of routines: data type, field number, routine.

using TableRoutines = std::map<std::pair<int32_t, int32_t>, TRoutineColonne>;

// In fixed-width text the mask sets the room kept for the hours; elsewhere a single figure is
// enough, as nothing has to line up.
std::string DureeMasque(const char* masqueFixe) { return FixeLargeur() ? masqueFixe : "0"; }

void AjouterMatieres(TableRoutines& t) {
  const int32_t d = kDonneeMatieres;
  // The key is the field's number in the data type, so the order of these lines is free, but a
  // number used twice would silently keep the later routine.
  t[{d, 1}] = Valeur(NumeroParFamille);
  t[{d, 2}] = Valeur([] { return COURT(TableMatieres->Code); });
  t[{d, 3}] = Valeur([] { return COURT(TableMatieres->Libelle); });
  // The walk counts a subject's families in RangSousLigne, hence this rank; the classes' column
  // takes RangFamille instead.
  t[{d, 4}] = Valeur([] { return TexteFamilleElement(kFamilleMatieres, EtatExport.RangSousLigne); });
  t[{d, 5}] = ValeurADroite(5, [] { return ecrans::TexteMaxHeuresJourMatiere(Decimal(), true, ":"); });
  t[{d, 6}] = Valeur([] { return COURT(TableMatieres->NomComplet); });
  t[{d, 7}] = ValeurADroite(5, [] { return ecrans::TexteMaxHeuresHebdoMatiere(Decimal(), true, ":"); });
  t[{d, 8}] = Valeur([] { return COURT(TableMatieres->IdentifiantExterne); });
}

// The identifiers of the current teacher's subjects, joined by ", ".
std::string IdentifiantsMatieresEnseignant() {
  std::string texte;
  XiSauverPosition(TableMatieres);
  ParcourirMatieresDeRessourceCourante(
      [](void* d) {
        std::string& t = *static_cast<std::string*>(d);
        // A subject that cannot be reached is passed over and adds no empty place. The visitor
        // captures nothing, so the text reaches it through the pointer.
        if (!XiAllerA(TableMatieres, TableRelationsRessourcesMatieres->Matiere)) return false;
        if (!t.empty()) t += ", ";
        t += COURT(TableMatieres->IdentifiantExterne);
        return false;
      },
      &texte);
  XiRestaurerPosition(TableMatieres);
  return texte;
}

void AjouterEnseignants(TableRoutines& t) {
  const int32_t d = kDonneeEnseignants;
  t[{d, 1}] = Valeur(NumeroParFamille);
  // A function without arguments goes in directly; the lambdas serve to fix arguments or to read a
  // field of the current record.
  t[{d, 2}] = Valeur(CiviliteRessourceCourante);
  t[{d, 10}] = Valeur([] { return COURT(R().Code); });
  t[{d, 3}] = Valeur([] { return COURT(R().Nom); });
  t[{d, 16}] = Valeur(TexteNomJeuneFille);
  t[{d, 11}] = Valeur(PrenomRessource);
  t[{d, 4}] = Valeur([] { return TexteFamilleElement(kFamilleEnseignants, EtatExport.RangSousLigne); });
  t[{d, 5}] = ValeurADroite(7, [] { return TexteServiceAnnuel(Decimal(), false, ":"); });
  t[{d, 9}] = ValeurADroite(5, [] { return TexteMaxHeuresJour(Decimal(), false, ":"); });
  t[{d, 13}] = ValeurADroite(5, [] { return TexteMaxHeuresHebdo(Decimal(), false, ":"); });
  t[{d, 12}] = Valeur(TexteEmail);
  t[{d, 17}] = Valeur(TexteDateRessource);
  t[{d, 18}] = Valeur(TexteAdresse1);
  t[{d, 19}] = Valeur(TexteAdresse2);
  t[{d, 20}] = Valeur(TexteCodePostal);
  t[{d, 21}] = Valeur(TexteVille);
  t[{d, 22}] = Valeur(TexteTelFixe);
  t[{d, 23}] = Valeur(TexteTelPortable);
  t[{d, 24}] = Valeur(TexteIdentifiant);
  t[{d, 25}] = Valeur(TexteNomsMatieresRessource);
  t[{d, 26}] = Valeur(TexteCodesMatieresRessource);
  t[{d, 27}] = Valeur(IdentifiantsMatieresEnseignant);
  t[{d, 6}] = ValeurADroite(7, [] { return TexteVolumeRessource(Decimal(), false, ":"); });
  t[{d, 7}] = ValeurADroite(7, [] { return TexteServiceRealise(Decimal(), false, ":"); });
  t[{d, 15}] = ValeurADroite(7, [] { return TexteEcartRealiseVolume(Decimal(), false, ":"); });
  t[{d, 8}] = ValeurADroite(7, [] { return TexteEcartService(Decimal(), false, ":"); });
  t[{d, 14}] = ValeurADroite(7, [] { return TexteOccupationPeriodeRessource(Decimal(), false, ":"); });
}

// The apprenticeship-centre hour accounting of the current teacher (columns 104 to 135): the
// program's own texts of it, whatever DureesEnDecimal; the values over the weeks considered
// (100 to 103) as durations, empty when zero.
std::string MinutesSurPeriode(const SemainesCFA& semaines) {
  // `semaines` refers into ServiceCFA, so it shows the figures this call has just worked out;
  // taken by value it would hold those from before the call.
  CalculerServiceEnseignantCFA(false);
  int64_t minutes = 0;
  // Week s is at index s - 1. With weeks 10 and 11 considered at 90 and 60 minutes, the sum is 150
  // and the text is made from 9000 seconds.
  for (int s = 1; s <= 52; ++s) minutes += SemainesConsiderees.Contient(s) ? semaines[static_cast<size_t>(s - 1)] : 0;
  return minutes == 0 ? std::string() : TexteDureeSecondes(minutes * 60, "0");
}

void AjouterComptabiliteEnseignants(TableRoutines& t) {
  const int32_t d = kDonneeEnseignants;
  TypeDomaineHebdomadaire annee;
  annee.Inclure(1, 52);
  // Captures the map by reference, which holds because `a` is used within this function alone.
  const auto a = [&t, d](int32_t numero, int32_t largeur, std::function<std::string()> texte) {
    t[{d, numero}] = ValeurADroite(largeur, std::move(texte));
  };
  a(104, 5, TexteNombreMoisEnseignantCFA);
  a(105, 5, TexteQuotiteMensuelleEnseignantCFA);
  a(106, 8, TexteModeCalculHSEnseignantCFA);
  a(107, 7, [] { return TexteT1EnseignantCFA(false); });
  a(108, 8, NomStatutRessourceCourante);
  a(109, 8, TexteCoefficientT2EnseignantCFA);
  a(110, 7, [] { return TexteT2EnseignantCFA(false); });
  a(111, 7, [] { return TexteT3EnseignantCFA(false); });
  a(112, 7, TexteT1MaxSemaineEnseignantCFA);
  a(113, 7, TexteT1MaxCycleEnseignantCFA);
  a(114, 10, TexteTotalT1CFA);
  a(115, 10, TexteTotalT2ConventionnelCFA);
  a(116, 10, TexteTotalT3RetenuCFA);
  a(117, 10, TexteTotalA1CFA);
  a(118, 10, TexteResteT1CFA);
  a(119, 10, TexteResteT3CFA);
  a(120, 10, [annee] { return TexteHeuresSupSemainesCFA(annee); });
  // The set of weeks 1 to 52 is copied into the lambda, since the routine outlives this function.
  a(121, 10, TexteHeuresSupAnneeCFA);
  a(122, 10, [annee] { return TexteHeuresA2Semaines(annee); });
  a(123, 10, TexteHeuresComplementairesCFA);
  a(124, 10, TexteT1RealiseCFA);
  a(125, 10, TexteT2RealiseCFA);
  a(126, 10, TexteT3RealiseCFA);
  a(127, 10, TexteA1RealiseCFA);
  a(128, 10, TexteTotal1RealiseCFA);
  a(129, 10, TexteA2RealiseCFA);
  a(130, 10, [] {
    const int32_t minutes = TempsNonUtiliseRealiseCFA();
    // The sign is written apart and the minutes passed as positive, so -90 gives a minus, a blank
    // and the text of 90.
    return minutes < 0 ? "- " + TCustomTime::MinutesEnTexte(-minutes) : TCustomTime::MinutesEnTexte(minutes);
  });
  a(131, 10, TexteVolumeRestantT1CFA);
  a(132, 10, TexteVolumeRestantT2CFA);
  a(133, 10, TexteVolumeRestantT3CFA);
  a(134, 10, TexteVolumeRestantA1CFA);
  a(135, 10, TexteVolumeRestantA2CFA);
  // Each of these four columns has the service recomputed when its cell is written, so it does not
  // depend on which other columns were chosen or on their order.
  a(100, 8, [] { return MinutesSurPeriode(ServiceCFA.T1); });
  a(101, 8, [] { return MinutesSurPeriode(ServiceCFA.T2Conv); });
  a(102, 8, [] { return MinutesSurPeriode(ServiceCFA.T2Reel); });
  a(103, 8, [] { return MinutesSurPeriode(ServiceCFA.T3); });
}

void AjouterDiplomes(TableRoutines& t) {
  const int32_t d = kDonneeDiplomes;
  t[{d, 1}] = Valeur([] {
    const bool partie = R().Genre != kGenreClasse;
    // A class is numbered alone, while a part adds its partition and part ranks: the first part of
    // the second partition of class 4 gives 4.002.001 after the leading blanks of fixed-width
    // text. The family rank comes last.
    return TexteNumeroLigne(false, partie, partie, Options().ExportToutesFamilles != 0);
  });
  // A part is written with its class and partition in front, since its own code does not tell
  // which class it belongs to.
  t[{d, 2}] = Valeur([] { return EstPartie() ? CodeCompletPartie() : COURT(R().Code); });
  t[{d, 3}] = Valeur([] { return EstPartie() ? NomCompletPartie() : COURT(R().Nom); });
  t[{d, 4}] = Valeur([] { return TexteFamilleElement(kFamilleClasses, EtatExport.RangFamille); });
  t[{d, 5}] = ValeurADroite(5, TexteEffectifSaisi);
  t[{d, 6}] = ValeurADroite(5, [] { return TexteMaxHeuresJour(Decimal(), false, ":"); });
  t[{d, 10}] = ValeurADroite(5, [] { return TexteMaxHeuresHebdo(Decimal(), false, ":"); });
  t[{d, 7}] = ValeurADroite(7, [] { return TexteVolumeRessource(Decimal(), false, ":"); });
  t[{d, 8}] = Valeur(TexteCalendrierRessource);
  t[{d, 9}] = Valeur(LibelleLongClasseCourante);
  t[{d, 12}] = ValeurADroite(5, TexteEffectifCalcule);
  t[{d, 11}] = Valeur(CursusDeLaClasse);
  t[{d, 13}] = Valeur(TexteIdentifiant);
  t[{d, 14}] = Valeur(TexteIdentifiantsEleves);
}

void AjouterEleves(TableRoutines& t) {
  const int32_t d = kDonneeEleves;
  t[{d, 1}] = Valeur(NumeroParFamille);
  t[{d, 2}] = Valeur([] { return COURT(E().Nom); });
  t[{d, 13}] = Valeur([] { return COURT(E().NomJeuneFille); });
  t[{d, 3}] = Valeur([] { return COURT(E().Prenom); });
  t[{d, 4}] = Valeur(TexteDateNaissanceEleve);
  t[{d, 11}] = Valeur(TexteLieuNaissanceEleveCourant);
  t[{d, 9}] = Valeur(TexteNationaliteEleveCourant);
  t[{d, 5}] = Valeur([] { return TexteSexeEleve(false); });
  t[{d, 10}] = Valeur(TexteChampEleve);
  t[{d, 14}] = Valeur([] { return COURT(E().Adresse1); });
  t[{d, 15}] = Valeur([] { return COURT(E().Adresse2); });
  t[{d, 16}] = Valeur([] { return COURT(E().CodePostal); });
  t[{d, 17}] = Valeur(VilleEleveCourant);
  t[{d, 18}] = Valeur([] { return COURT(E().TelFixe); });
  t[{d, 19}] = Valeur([] { return COURT(E().TelPortable); });
  t[{d, 7}] = Valeur([] { return COURT(E().NumeroNational); });
  // The three flags of ClassesEleve choose the code, the name or the identifier; exactly one is
  // set in each of these columns.
  t[{d, 12}] = Valeur([] { return ClassesEleve(true, false, false); });
  t[{d, 6}] = Valeur([] { return ClassesEleve(false, true, false); });
  t[{d, 24}] = Valeur([] { return ClassesEleve(false, false, true); });
  t[{d, 8}] = Valeur([] { return TexteRedoublantEleve(false); });
  t[{d, 20}] = Valeur([] { return COURT(E().Cursus); });
  t[{d, 21}] = Valeur(TexteModaliteAdmissionEleveCourant);
  t[{d, 22}] = Valeur([] { return TexteFamilleElement(kFamilleEleves, EtatExport.RangSousLigne); });
  t[{d, 23}] = Valeur([] { return COURT(E().Identifiant); });
}

void AjouterRegroupements(TableRoutines& t) {
  const int32_t d = kDonneeRegroupements;
  t[{d, 1}] = Valeur([] { return TexteNumeroLigne(false, R().Genre != kGenreGroupe, false, false); });
  t[{d, 5}] = Valeur([] { return COURT(R().Code); });
  t[{d, 2}] = Valeur([] { return COURT(R().Nom); });
  t[{d, 3}] = ValeurADroite(5, TexteEffectifSaisi);
  t[{d, 6}] = ValeurADroite(5, TexteEffectifCalcule);
  // A component's cell stays empty, as the volume is written on the grouping's own row.
  t[{d, 4}] = ValeurADroite(7, [] {
    return R().Genre == kGenreGroupe ? TexteVolumeRessource(Decimal(), false, ":") : std::string();
  });
  t[{d, 7}] = Valeur(TexteIdentifiant);
  // A grouping gathers the students' identifiers through its components, while the row of a
  // component gives its own.
  t[{d, 8}] = Valeur([] {
    return R().Genre == kGenreGroupe ? TexteIdentifiantsElevesComposantes() : TexteIdentifiantsEleves();
  });
}

void AjouterSalles(TableRoutines& t) {
  const int32_t d = kDonneeSalles;
  t[{d, 1}] = Valeur(NumeroParFamille);
  t[{d, 9}] = Valeur([] { return COURT(R().Code); });
  t[{d, 2}] = Valeur([] { return COURT(R().Nom); });
  t[{d, 3}] = Valeur(LibelleLongSalleCourante);
  // The walk by relations keeps a room's family rank in RangSousLigne, as it does for teachers.
  t[{d, 4}] = Valeur([] { return TexteFamilleElement(kFamilleSalles, EtatExport.RangSousLigne); });
  t[{d, 5}] = ValeurADroite(5, TexteEffectifSaisi);
  t[{d, 6}] = ValeurADroite(6, TexteNombreSalles);
  t[{d, 7}] = ValeurADroite(7, [] { return TexteVolumeRessource(Decimal(), false, ":"); });
  t[{d, 8}] = Valeur(ProprietaireRessourceCourante);
  t[{d, 10}] = Valeur(TexteIdentifiant);
  t[{d, 11}] = Valeur(SiteDeLaSalleCourante);
}

void AjouterCours(TableRoutines& t) {
  const int32_t d = kDonneeCours;
  t[{d, 1}] = Valeur(NumeroCours);
  t[{d, 2}] = Valeur([] { return TexteDureeSecondes(SecondesDuCours(C().Duree), DureeMasque("#0")); });
  t[{d, 3}] = Valeur([] {
    // Widened to 64 bits before the product: 10 weeks of 4 slots are 40 slots, which at 2 an hour
    // make 72000 seconds.
    return TexteDureeSecondes(SecondesDuCours(int64_t{C().NombreSemaines} * C().Duree), DureeMasque("#####0"));
  });
  t[{d, 41}] = Valeur([] {
    int64_t semaines = 0;
    // A course in another state counts 0 weeks and still writes a zero duration, not an empty
    // cell.
    if (EtatPlace(C().Etat)) {
      TypeDomaineHebdomadaire placees = C().SemainesPlacees;
      placees &= SemainesConsiderees;
      semaines = TMethodesDomaine::NombreSemaines(placees);
    }
    return TexteDureeSecondes(SecondesDuCours(semaines * C().Duree), DureeMasque("#####0"));
  });
  t[{d, 7}] = Valeur([] { return DateCours(true); });
  t[{d, 8}] = Valeur([] { return DateCours(false); });
  t[{d, 9}] = Valeur([] {
    // Counts the weeks of the line, not of the course, so a line made for one session gives 1.
    return AlignerADroite(std::to_string(TMethodesDomaine::NombreSemaines(EtatExport.SemainesLigne)), 6);
  });
  t[{d, 10}] = Valeur([] {
    if (!CoursPlace()) return std::string();
    return TJourTS::NomDuJour(ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(C().Place)), true, false, false);
  });
  t[{d, 11}] = Valeur([] { return HeureCours(true); });
  t[{d, 12}] = Valeur([] { return HeureCours(false); });
  t[{d, 4}] = Valeur(TexteTypologieCoursCourant);
  // The subject table is moved; the whole run restores every table.
  const auto matiere = [](const std::function<std::string()>& texte) {
    // Numbers below 2 give an empty text, as the first record stands for no subject. The lambda
    // keeps its own copy of `texte`, since the reference ends with the call that builds the
    // routine.
    return Valeur([texte] { return C().Matiere >= 2 && XiAllerA(TableMatieres, C().Matiere) ? texte() : std::string(); });
  };
  t[{d, 5}] = matiere([] { return COURT(TableMatieres->Code); });
  t[{d, 6}] = matiere([] { return COURT(TableMatieres->Libelle); });
  t[{d, 32}] = matiere([] { return COURT(TableMatieres->IdentifiantExterne); });
  t[{d, 25}] = Valeur([] { return Enseignants(4, [] { return COURT(R().Code); }); });
  t[{d, 28}] = Valeur([] { return Enseignants(0, [] { return COURT(R().Nom); }); });
  t[{d, 29}] = Valeur([] {
    if (CoursDeployes()) return DeLaRessourceDeLaLigne({kGenreEnseignant}, PrenomRessource);
    return ListeRessourcesDuCours(kGenreEnseignant, PrenomRessource);
  });
  t[{d, 33}] = Valeur([] { return Enseignants(5, TexteIdentifiant); });
  t[{d, 13}] = Valeur([] {
    const int32_t format = Options().FormatNomsProfs;
    // Format 0 sets neither flag, 1 the second, 2 the first and 3 both, so the deployed form
    // follows the same option as the joined list.
    return Enseignants(format, [format] { return NomCompletEnseignant(format == 2 || format == 3, format == 1 || format == 3); });
  });
  t[{d, 18}] = Valeur([] { return ClassesDuCours(true, false); });
  t[{d, 14}] = Valeur([] { return ClassesDuCours(false, true); });
  t[{d, 19}] = Valeur([] { return ClassesDuCours(true, true); });
  t[{d, 34}] = Valeur(IdentClassesDuCours);
  t[{d, 26}] = Valeur([] { return Salles(2, [] { return COURT(R().Code); }); });
  t[{d, 15}] = Valeur([] { return Salles(0, [] { return COURT(R().Nom); }); });
  t[{d, 35}] = Valeur([] { return Salles(4, TexteIdentifiant); });
  t[{d, 16}] = ValeurADroite(9, [] { return TextePonderationCoursCourant(); });
  t[{d, 27}] = ValeurADroite(9, [] { return TextePonderationT2CoursCourant(); });
  t[{d, 17}] = Valeur(TexteProprietaireCoursCourant);
  t[{d, 24}] = Valeur([] { return TexteMemoCoursCourant(1, "\xA7"); });
  t[{d, 30}] = Valeur(TexteEffectifCoursCourant);
  t[{d, 31}] = Valeur(TexteEffectifCalculeCoursCourant);
  t[{d, 20}] = Valeur([] { return CodesCapValley(true); });
  t[{d, 22}] = Valeur([] { return CodesCapValley(false); });
  // Copied into the cell's text, whose room serves every line: a text of its own would be a block
  // made and freed at every line.
  for (const bool identifiants : {false, true}) {
    // Fields 38 and 40 differ by the flag alone. They do not go through Valeur, so ColonneCourante
    // is not set for them; ElevesDeLaLigne does not read it.
    t[{d, identifiants ? 40 : 38}] = [identifiants](TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t, bool&,
                                                    std::string& resultat, bool&) {
      resultat.assign(ElevesDeLaLigne(identifiants));
    };
  }
  t[{d, 36}] = Valeur(SiteDuCours);
}

void AjouterServices(TableRoutines& t) {
  // One routine may serve several data types, but the field numbers differ between them: 5 is the
  // subject in the services by subject and by diploma, and the second resource in those by teacher
  // and by room.
  const auto numero = Valeur([] { return TexteNumeroLigne(false, false, false, false); });
  const auto rubrique = Valeur(TexteRubriqueLigneService);
  const auto matiere = Valeur(TexteMatiereLigneService);
  const auto ressource = [](int32_t colonne) { return Valeur([colonne] { return TexteRessourceLigneService(colonne); }); };
  // Takes a plain function pointer, kept by value in the routine; the decimal option is read by
  // DureeService when the cell is written.
  const auto duree = [](std::string (*texte)(const FormatDureeService&)) { return Valeur([texte] { return DureeService(texte); }); };
  const auto enseignee = Valeur([] { return DureeService(TexteDureeEnseigneeLigneService); });
  // Data type 11 services by subject.
  t[{kDonneeServicesMatieres, 1}] = numero;
  t[{kDonneeServicesMatieres, 2}] = rubrique;
  t[{kDonneeServicesMatieres, 5}] = matiere;
  t[{kDonneeServicesMatieres, 6}] = ressource(2);
  t[{kDonneeServicesMatieres, 3}] = ressource(1);
  t[{kDonneeServicesMatieres, 7}] = enseignee;
  t[{kDonneeServicesMatieres, 8}] = duree(TexteDureeSurFeriesLigneService);
  t[{kDonneeServicesMatieres, 9}] = duree(TexteDureeNonPlaceeLigneService);
  t[{kDonneeServicesMatieres, 10}] = duree(TexteDureeTotaleLigneService);
  // Data type 8 services by teacher.
  t[{kDonneeServicesProfs, 1}] = numero;
  t[{kDonneeServicesProfs, 2}] = rubrique;
  t[{kDonneeServicesProfs, 3}] = ressource(1);
  t[{kDonneeServicesProfs, 4}] = matiere;
  t[{kDonneeServicesProfs, 5}] = ressource(2);
  t[{kDonneeServicesProfs, 6}] = duree(TexteApportLigneService);
  t[{kDonneeServicesProfs, 7}] = duree(TexteEcartLigneService);
  t[{kDonneeServicesProfs, 8}] = enseignee;
  t[{kDonneeServicesProfs, 9}] = duree(TexteDureeSurFeriesLigneService);
  t[{kDonneeServicesProfs, 10}] = duree(TexteDureeNonPlaceeLigneService);
  t[{kDonneeServicesProfs, 11}] = duree(TexteDureePondereeLigneService);
  t[{kDonneeServicesProfs, 12}] = duree(TexteDureeTotaleLigneService);
  t[{kDonneeServicesProfs, 13}] = duree(TexteEcartPeriodeLigneService);
  // Data type 9 services by diploma.
  t[{kDonneeServicesClasses, 1}] = numero;
  t[{kDonneeServicesClasses, 2}] = rubrique;
  t[{kDonneeServicesClasses, 3}] = ressource(1);
  t[{kDonneeServicesClasses, 4}] = Valeur(TextePartieLigneService);
  t[{kDonneeServicesClasses, 5}] = matiere;
  t[{kDonneeServicesClasses, 6}] = ressource(2);
  t[{kDonneeServicesClasses, 7}] = enseignee;
  t[{kDonneeServicesClasses, 8}] = duree(TexteDureeSurFeriesLigneService);
  t[{kDonneeServicesClasses, 9}] = duree(TexteDureeNonPlaceeLigneService);
  t[{kDonneeServicesClasses, 10}] = duree(TexteDureeTotaleLigneService);
  // Data type 10 services by room.
  t[{kDonneeServicesSalles, 1}] = numero;
  t[{kDonneeServicesSalles, 2}] = rubrique;
  t[{kDonneeServicesSalles, 3}] = ressource(1);
  t[{kDonneeServicesSalles, 4}] = matiere;
  t[{kDonneeServicesSalles, 5}] = ressource(2);
  t[{kDonneeServicesSalles, 6}] = ressource(4);
  t[{kDonneeServicesSalles, 7}] = enseignee;
  t[{kDonneeServicesSalles, 8}] = duree(TexteDureeNonPlaceeLigneService);
  t[{kDonneeServicesSalles, 9}] = duree(TexteDureeTotaleLigneService);
}

const TableRoutines& Routines() {
  // Built at the first call and shared afterwards; the language guards a local static, so two
  // threads cannot both build it.
  static const TableRoutines table = [] {
    TableRoutines t;
    AjouterMatieres(t);
    AjouterEnseignants(t);
    AjouterComptabiliteEnseignants(t);
    AjouterDiplomes(t);
    AjouterEleves(t);
    AjouterRegroupements(t);
    AjouterSalles(t);
    AjouterCours(t);
    AjouterServices(t);
    return t;
  }();
  return table;
}

}  // namespace

std::string AlignerADroite(const std::string& texte, int32_t largeur) {
  // A text as long as the width or longer is given whole, not cut: 2:30 in 5 places gains one
  // blank, 12345:30 stays as it is.
  if (!FixeLargeur() || static_cast<int32_t>(texte.size()) >= largeur) return texte;
  return std::string(static_cast<size_t>(largeur) - texte.size(), ' ') + texte;
}

namespace {

// The number added to the text, filled on the left to the width (with a separator only when asked
// always): CompleterNombre without a text of its own, as a line number adds four of them.
void AjouterNombre(std::string& texte, int32_t valeur, int32_t largeur, char remplissage, bool toujours) {
  // A 32-bit number takes at most eleven characters with its sign, so the room is enough and
  // to_chars cannot fail here.
  char chiffres[16];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr;
  const auto n = static_cast<int32_t>(fin - chiffres);
  const bool separe = ListeImportExport != nullptr && Options().Type == 2;
  // With a separator (Type 2) 7 in 3 places of zeros stays 7, unless `toujours` asks for 007; the
  // other formats give 007 in both cases.
  if (n < largeur && (toujours || !separe)) texte.append(static_cast<size_t>(largeur - n), remplissage);
  texte.append(chiffres, fin);
}

}  // namespace

std::string CompleterNombre(int32_t valeur, int32_t largeur, char remplissage, bool toujours) {
  std::string texte;
  AjouterNombre(texte, valeur, largeur, remplissage, toujours);
  return texte;
}

std::string TexteNumeroLigne(bool seance, bool sousLigne, bool partie, bool famille) {
  const TEtatExport& e = EtatExport;
  std::string texte;
  AjouterNombre(texte, e.NumeroLigne, 6, ' ', false);
  const auto suite = [&texte](int32_t valeur, int32_t largeur, bool toujours) {
    texte += '.';
    AjouterNombre(texte, valeur, largeur, '0', toujours);
  };
  if (seance) suite(e.RangSeance, 2, true);
  if (sousLigne) suite(e.RangSousLigne, 3, false);
  if (partie) suite(e.RangPartie, 3, false);
  if (famille) suite(e.RangFamille, 3, false);
  return texte;
}

std::string TexteDureeSecondes(int64_t secondes, const std::string& masqueHeures) {
  const bool negatif = secondes < 0;
  // The mask is applied to the positive value and the sign put in front afterwards, so a negative
  // duration is one character longer than the same positive one.
  const int64_t valeur = negatif ? -secondes : secondes;
  const std::string texte = Decimal() ? TCustomTime::SecondesEnTexteMasque(2, ",", valeur, masqueHeures, "00", "")
                                      : TCustomTime::SecondesEnTexteMasque(1, ":", valeur, masqueHeures, "00", "");
  return negatif ? "-" + texte : texte;
}

std::string TexteFamilleElement(uint8_t genre, int32_t rangFamille) {
  if (NombreFamillesDuGenre(genre) == 0) return {};
  // With every family exported the row's own rank names the family; otherwise it is the one
  // displayed for that kind, and `rangFamille` plays no part.
  const int32_t rang = Options().ExportToutesFamilles ? rangFamille : RangsFamillesAffichees[genre];
  return platform::Format("<%s>%s", {NomFamilleDeRang(rang, genre), LibelleSousFamilleElement(rang, genre)});
}

std::string CodeCompletPartie() {
  if (!EstPartie()) return COURT(R().Code);
  return FormeComplete(COURT(R().Code), "code");
}

std::string NomCompletPartie() {
  if (!EstPartie()) return COURT(R().Nom);
  return FormeComplete(COURT(R().Nom), "nom");
}

std::string CodeNomCompletPartie() {
  // The code and its blank take at most 17 characters and the whole at most 47: a code of 20 is
  // cut to 17 and followed at once by the name. The cuts come before FormeComplete, so the class
  // and partition in front are not counted.
  const std::string texte = (COURT(R().Code) + " ").substr(0, 17) + COURT(R().Nom);
  const std::string coupe = texte.substr(0, 47);
  if (!EstPartie()) return coupe;
  return FormeComplete(coupe, "les deux");
}

std::string TexteNomRessourceClasse(bool code, bool nom, bool complet) {
  // Two kinds of nothing: empty for a resource without a name, and a single blank when the chosen
  // texts are empty, which AjouterAuTexte treats as a place to keep.
  if (COURT(R().Nom).empty()) return {};
  std::string texte;
  if (complet) {
    texte = code && nom ? CodeNomCompletPartie() : code ? CodeCompletPartie() : nom ? NomCompletPartie() : std::string();
  } else {
    // The code is limited to the kinds from grouping to option, and the blank before the name is
    // added when a code was written.
    if (code && R().Genre >= kGenreGroupe && R().Genre <= kGenreOption) texte = COURT(R().Code);
    if (nom) texte += (texte.empty() ? "" : " ") + COURT(R().Nom);
  }
  return texte.empty() ? " " : texte;
}

namespace {

std::string ListeClassesCours(const TypeDomaineHebdomadaire& semaines, ListeClasses l) {
  XiSauverPosition(TableRessources);
  ParcourirRessourcesDuGenreCoursCourant(kGenreGroupe, AjouterClasseAuTexte, &l, semaines, false);
  // Tests the flag and not the text: a grouping that wrote nothing still keeps the classes, parts
  // and options out of the list.
  if (!l.Ajoutee) {
    for (TypeGenreRessource g : {kGenreClasse, kGenreTD, kGenreOption}) {
      ParcourirRessourcesDuGenreCoursCourant(g, AjouterClasseAuTexte, &l, semaines, false);
    }
  }
  XiRestaurerPosition(TableRessources);
  return l.Texte;
}

}  // namespace

std::string TexteClassesCours(const TypeDomaineHebdomadaire& semaines, bool code, bool nom, bool complet) {
  ListeClasses l;
  l.Code = code;
  l.Nom = nom;
  l.Complet = complet;
  return ListeClassesCours(semaines, l);
}

std::string TexteIdentClassesCours(const TypeDomaineHebdomadaire& semaines) {
  ListeClasses l;
  // AjouterAuTexte looks at this flag first, so the code and name flags can stay false.
  l.Identifiants = true;
  return ListeClassesCours(semaines, l);
}

const std::vector<uint32_t>& RessourcesDeLaLigneCours(TypeGenreRessource genre) {
  LigneCours& l = Ligne();
  const size_t rang = std::min<size_t>(genre, kNombreGenresRessource - 1);
  // In a run a line's generation tells its course and weeks (a new course or session makes a new
  // one): the counts and every resource column of the line ask this several times.
  if (EtatExport.EnCours && l.Pret && l.Generation == EtatExport.GenerationLigne) return l.Ressources[rang];
  const uint32_t cours = XiNumeroCourant(TableCours);
  // Outside a run the generation alone is not relied on: the course and the weeks are compared
  // too, in case either changed with no new line declared.
  if (l.Generation != EtatExport.GenerationLigne || l.Cours != cours || !(l.Semaines == EtatExport.SemainesLigne)) {
    // The lists are emptied, not made anew: their room serves the next line.
    for (std::vector<uint32_t>& r : l.Ressources) r.clear();
    l.Pret = false;
    l.Generation = EtatExport.GenerationLigne;
    l.Cours = cours;
    l.Semaines = EtatExport.SemainesLigne;
  }
  if (!l.Pret) {
    RessourcesDesLiens(LiensDuCoursCourant().Liens, EtatExport.SemainesLigne, l);
    // Marked ready once filled. The reference returned belongs to the shared line and shows other
    // resources after a change of course or weeks, so it is not to be kept from line to line.
    l.Pret = true;
  }
  return l.Ressources[rang];
}

TRoutineColonne RoutineValeurExport(int32_t donnee, int32_t numero) {
  // The sub-family columns are numbered from this bound on and have no entry in the table; a
  // single routine finds its field from the column.
  if (donnee == kDonneeServicesProfs && numero >= 256 * kPremierGroupeFamille) return DureeSousFamilleService();
  // Looked up with find, so an unknown pair adds no entry and gives an empty routine, which the
  // caller has to test before calling.
  const auto r = Routines().find({donnee, numero});
  return r == Routines().end() ? TRoutineColonne() : r->second;
}

void InstallerValeursExport() {
  // The key's first number is the data type and its second the field. The sub-family columns of
  // the services by teacher are not among these entries.
  for (const auto& [cle, routine] : Routines()) InstallerValeurExport(cle.first, cle.second, routine);
}

}  // namespace velcor::echange
