/*
 * Builds and reads the two row tables that propose resources to link with the selected part, one
 * from its own class and one from the other resources of its students. A build recreates its
 * table, forgets the answers remembered for the old rows, then gathers record numbers before
 * writing rows. The label, shared-student and link-code functions start from a row number and go
 * through LireLigneLiensClasse or LireLigneLiensEleves. The costlier answers are kept by row
 * number in MemoLiens, so they hold until the table is next built or freed. Links themselves are
 * created at the end, with a message when some could not be made.
 */
#include "screens/diplomas/TablesLiens.h"

#include <set>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::ecrans {

namespace {

// Same steps as for the students' table, with two indexes. The table is created first because the
// index segments point into its record buffer.
void CreerTableLiensClasseVide(LigneLienClasse*& table) {
  if (table != nullptr) XiDetruireTable(table);
  table = nullptr;
  XiCreerTable(table, 0, static_cast<int32_t>(sizeof(LigneLienClasse)), 2);
  XiDefinirIndexSegments(table, kIndexLignesLiensRang, false, {{&table->Rang, 4, &ComparerEntierLong}});
  XiDefinirIndexSegments(table, kIndexLignesLiensPartieRang, false,
                         {{&table->P, 4, &ComparerEntierLong}, {&table->Rang, 4, &ComparerEntierLong}});
}

void CreerTableLiensElevesVide(LigneLienEleves*& table) {
  if (table != nullptr) XiDetruireTable(table);
  table = nullptr;
  XiCreerTable(table, 0, static_cast<int32_t>(sizeof(LigneLienEleves)), 1);
  XiDefinirIndexSegments(table, kIndexLignesLiensRang, false,
                         {{&table->Groupe, 4, &ComparerEntierLong}, {&table->Rang, 4, &ComparerEntierLong}});
}

// What the rows of a table have worked out, by row (from 1): -1 while not yet.
struct MemoLiens {
  // Element 0 belongs to row 1. The two vectors grow separately, each as far as the highest row
  // asked for.
  std::vector<int32_t> Communs, Codes;
  void Oublier() {
    Communs.clear();
    Codes.clear();
    // Anyone who kept a result along with the version sees that it has changed.
    ++Version;
  }
  // Shared by both memos, so rebuilding one table also changes the version for readers of the
  // other.
  static inline uint32_t Version = 0;
  // Returns the remembered value of a row, or computes and stores it. The value must not be
  // negative, since a negative one would pass for not yet computed and be worked out again at each
  // call.
  template <class F>
  static int32_t Lire(std::vector<int32_t>& v, int32_t ligne, F calculer) {
    // There is no slot for such a row, so the result is returned without being kept.
    if (ligne < 1) return calculer();
    // Grows on demand: asking for row 5 first creates five slots at -1 and fills the fifth alone.
    if (static_cast<size_t>(ligne) > v.size()) v.resize(static_cast<size_t>(ligne), -1);
    // A reference into the vector, so calculer must not read the same memo, which could resize the
    // vector and leave the reference dangling.
    int32_t& m = v[static_cast<size_t>(ligne - 1)];
    if (m < 0) m = calculer();
    return m;
  }
};
MemoLiens memoClasse, memoEleves;

template <class T>
void DetruireTableLiens(T*& table) {
  if (table != nullptr) XiDetruireTable(table);
  table = nullptr;
}

// The class of a class, part or option (0 for another kind or a missing resource).
uint32_t ClasseTablesLiens(uint32_t ressource) {
  const int32_t genre = GenreDeLaRessource(ressource);
  // A class is its own class; a TD or an option gives the resource it is attached to.
  if (genre == kGenreClasse) return ressource;
  if (genre == kGenreTD || genre == kGenreOption) return RessourceDeRattachementDe(ressource);
  return 0;
}

// Shared walk callback: the caller passes its vector through the untyped pointer, which must
// therefore be a std::vector<uint32_t>.
bool AjouterRessourceTablesLiens(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// The parts and options below a class, in their walks' order.
std::vector<uint32_t> FillesTablesLiens(uint32_t classe) {
  std::vector<uint32_t> filles;
  ParcourirTDDeLaClasse(classe, AjouterRessourceTablesLiens, &filles);
  ParcourirOptionsDeLaClasse(classe, AjouterRessourceTablesLiens, &filles);
  return filles;
}

// Gives 0 when the resource has no partition. The partitions' position is kept, so the call can be
// made while rows are being filled.
int32_t CouleurPartitionTablesLiens(uint32_t ressource) {
  if (TablePartitions == nullptr) return 0;
  SauverPositionPartitions();
  const int32_t couleur = AllerAPartitionDeLaPartie(ressource) ? TablePartitions->Couleur : 0;
  RestaurerPositionPartitions();
  return couleur;
}

// Gives 0 when no relation joins the two, which places such rows ahead of those with a rank.
int32_t RangRelationTablesLiens(uint32_t classe, uint32_t ressource) {
  if (TableRelationsRessources == nullptr) return 0;
  SauverPositionRelationsRessources();
  const int32_t rang =
      ChercherRelationRessources(classe, ressource) ? XiRang(TableRelationsRessources, kIndexRelationVisibleExtraite) : 0;
  RestaurerPositionRelationsRessources();
  return rang;
}

// A side's label: a class by its name, a part or an option with the prefixes asked.
std::string LibelleTablesLiens(uint32_t ressource, bool avecPartition, bool avecClasse) {
  if (GenreDeLaRessource(ressource) == kGenreClasse) return NomRessource(ressource);
  return LibelleGroupeOuPartieDe(ressource, false, avecPartition, avecClasse);
}

std::string LibelleUtilisateurTablesLiens(uint32_t ressource) {
  return LibelleTablesLiens(ressource, ServicesTextes.ListeClassesAvecPartition(),
                            ServicesTextes.ListeClassesAvecClasse());
}

}  // namespace

// Lists the TDs and options of P's class, P excepted. P may be the class itself, in which case all
// of them are listed.
void ConstruireTableLiensClasse(const EnsembleCardinaux& selection) {
  TContexteLiens* c = ContexteLiens;
  if (c == nullptr) return;
  CreerTableLiensClasseVide(c->Classe);
  // Done before the early returns below: even when no row follows, answers kept for the old rows
  // must not be read again.
  memoClasse.Oublier();
  if (selection.Nombre == 0 || TableRessources == nullptr) return;
  const uint32_t p = selection.Valeurs[0];
  const uint32_t classe = ClasseTablesLiens(p);
  if (classe == 0) return;
  // The walks in FillesTablesLiens move the resources, so the position is saved before the loop
  // header runs.
  SauverPositionRessources();
  for (uint32_t r : FillesTablesLiens(classe)) {
    if (r == p) continue;
    // The fields fill the table's own record buffer, which XiInserer adds as a row. All of them
    // are set on each turn, so nothing remains from the previous row.
    c->Classe->Rang = RangRelationTablesLiens(classe, r);
    c->Classe->P = p;
    c->Classe->R = r;
    c->Classe->Couleur = CouleurPartitionTablesLiens(r);
    c->Classe->Lien = PartiesLiees(p, r) ? 1 : 0;
    XiInserer(c->Classe);
  }
  RestaurerPositionRessources();
}

// Goes from P to its students, then to the resources of each one, and keeps those outside P's
// class. If P is G1 of 6A and one of its students also sits in a part of 5B, that part gets a row
// while G2 of 6A does not.
void ConstruireTableLiensEleves(const EnsembleCardinaux& selection) {
  TContexteLiens* c = ContexteLiens;
  if (c == nullptr) return;
  CreerTableLiensElevesVide(c->Eleves);
  memoEleves.Oublier();
  if (selection.Nombre == 0 || TableRessources == nullptr || TableEleves == nullptr) return;
  const uint32_t p = selection.Valeurs[0];
  const int32_t genre = GenreDeLaRessource(p);
  const uint32_t classe = ClasseTablesLiens(p);
  if (classe == 0) return;
  // The students are listed first and their resources walked afterwards, so that one walk is not
  // nested in the other.
  std::vector<uint32_t> eleves;
  ParcourirElevesDeRessource(
      static_cast<uint8_t>(genre), p,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableEleves));
        return false;
      },
      &eleves);
  // Each resource once, however many of P's students sit in it.
  std::set<uint32_t> ressources;
  for (uint32_t eleve : eleves) {
    std::vector<uint32_t> siennes;
    ParcourirRessourcesEleve(eleve, AjouterRessourceTablesLiens, &siennes);
    ressources.insert(siennes.begin(), siennes.end());
  }
  SauverPositionRessources();
  for (uint32_t r : ressources) {
    // The move to the resource is also needed for the rank below, which is that of the current
    // record.
    if (ClasseTablesLiens(r) == classe || !XiAllerA(TableRessources, r)) continue;
    c->Eleves->Groupe = 0;
    c->Eleves->Rang = XiRang(TableRessources, kIndexRessourceNomUnique);
    c->Eleves->R = r;
    c->Eleves->P = p;
    c->Eleves->Lien = PartiesLiees(p, r) ? 1 : 0;
    XiInserer(c->Eleves);
  }
  RestaurerPositionRessources();
}

void LibererTableLiensClasse() {
  // Placed ahead of the context test, so the answers are dropped even when there is no context
  // left.
  memoClasse.Oublier();
  if (ContexteLiens != nullptr) DetruireTableLiens(ContexteLiens->Classe);
}

void LibererTableLiensEleves() {
  memoEleves.Oublier();
  if (ContexteLiens != nullptr) DetruireTableLiens(ContexteLiens->Eleves);
}

int32_t NombreLignesLiensClasse() {
  return ContexteLiens != nullptr && ContexteLiens->Classe != nullptr ? XiNombre(ContexteLiens->Classe) : 0;
}

int32_t NombreLignesLiensEleves() {
  return ContexteLiens != nullptr && ContexteLiens->Eleves != nullptr ? XiNombre(ContexteLiens->Eleves) : 0;
}

// Copies the row out, so the caller's copy survives later moves in the table. When false is
// returned, lue is left as it was.
bool LireLigneLiensClasse(int32_t ligne, LigneLienClasse& lue) {
  // Also covers a missing context or table, for which the row count is 0, so the accesses below
  // need no test of their own.
  if (ligne < 1 || ligne > NombreLignesLiensClasse()) return false;
  if (!XiPositionner(ContexteLiens->Classe, kIndexLignesLiensRang, ligne)) return false;
  lue = *ContexteLiens->Classe;
  return true;
}

bool LireLigneLiensEleves(int32_t ligne, LigneLienEleves& lue) {
  if (ligne < 1 || ligne > NombreLignesLiensEleves()) return false;
  if (!XiPositionner(ContexteLiens->Eleves, kIndexLignesLiensRang, ligne)) return false;
  lue = *ContexteLiens->Eleves;
  return true;
}

std::string TextePLienClasse(int32_t ligne) {
  LigneLienClasse l{};
  return LireLigneLiensClasse(ligne, l) ? LibelleUtilisateurTablesLiens(l.P) : std::string();
}

std::string TexteRLienClasse(int32_t ligne) {
  LigneLienClasse l{};
  return LireLigneLiensClasse(ligne, l) ? LibelleUtilisateurTablesLiens(l.R) : std::string();
}

std::string TextePLienEleves(int32_t ligne) {
  LigneLienEleves l{};
  return LireLigneLiensEleves(ligne, l) ? LibelleUtilisateurTablesLiens(l.P) : std::string();
}

std::string TexteRLienEleves(int32_t ligne) {
  LigneLienEleves l{};
  // Another class's part: without its class and partition it could not be told apart.
  return LireLigneLiensEleves(ligne, l) ? LibelleTablesLiens(l.R, true, true) : std::string();
}

// The yes or no is stored as 1 or 0, leaving -1 free to mean not yet computed. A row that cannot
// be read counts as no.
bool ElevesEnCommunLienClasse(int32_t ligne) {
  return MemoLiens::Lire(memoClasse.Communs, ligne, [ligne] {
           LigneLienClasse l{};
           return LireLigneLiensClasse(ligne, l) && ElevesEnCommun(l.P, l.R) ? 1 : 0;
         }) != 0;
}

bool ElevesEnCommunLienEleves(int32_t ligne) {
  return MemoLiens::Lire(memoEleves.Communs, ligne, [ligne] {
           LigneLienEleves l{};
           return LireLigneLiensEleves(ligne, l) && ElevesEnCommun(l.P, l.R) ? 1 : 0;
         }) != 0;
}

uint32_t VersionTablesLiens() { return MemoLiens::Version; }

namespace {

// Keeps the position of the links table, so that asking for a code while a list is being painted
// does not disturb a walk over the links.
int32_t CodeLienTablesLiens(uint32_t p, uint32_t r) {
  SauverPositionLiensParties();
  const int32_t code = VerifierLienParties(p, r);
  RestaurerPositionLiensParties();
  return code;
}

}  // namespace

// Gives 0 for a row that cannot be read as well as for a link that may be made, so the row number
// should be a valid one for the code to mean anything.
int32_t CodeLienLienClasse(int32_t ligne) {
  return MemoLiens::Lire(memoClasse.Codes, ligne, [ligne] {
    LigneLienClasse l{};
    return LireLigneLiensClasse(ligne, l) ? CodeLienTablesLiens(l.P, l.R) : 0;
  });
}

int32_t CodeLienLienEleves(int32_t ligne) {
  return MemoLiens::Lire(memoEleves.Codes, ligne, [ligne] {
    LigneLienEleves l{};
    return LireLigneLiensEleves(ligne, l) ? CodeLienTablesLiens(l.P, l.R) : 0;
  });
}

// An empty selection shows no message, since the number made then equals the number asked for.
int32_t CreerLiensPartieAvecSelection(uint32_t partie, const EnsembleCardinaux& selection) {
  int32_t crees = 0;
  // A refused command (no right, no base) made nothing and has nothing to explain here.
  if (!CreerLiensPartiesAvecSelection(partie, selection, crees) || crees == selection.Nombre) return crees;
  // The title follows the result: 1 asked and 0 made gives the singular, 3 asked and 1 made says
  // that some failed, 3 asked and 0 made says that none could be created.
  const char* titre = selection.Nombre == 1 ? "EcrAffLiensLienImpossible"
                      : crees > 0           ? "EcrAffLiensCertainsLiensImpossibles"
                                            : "EcrAffLiensLiensImpossibles";
  controls::OrzMessageDlg(true, TraduireCle("EcrSaisieLiensCoursCommunOuMemeRegroupement"), TraduireCle(titre),
                          controls::GM_Information, controls::mdbOk);
  return crees;
}

}  // namespace velcor::ecrans
