/*
 * Builds the two row tables of a curriculum sheet, for module contributions and for the
 * curricula's own, and serves their visible rows, texts and colours.
 * ConstruireTablesAffichageCursus recreates both, then merges the given curricula one by one, so a
 * row met by several exists once with the set of those that met it. Rows form a tree by Niveau,
 * headings holding the sum of their contributions or the mark DureeMelangee. The shown flag leads
 * the display order, so list rows are ranks that move when rows open or close, while record
 * numbers stay. Tables, layout and curriculum count are shared globals set before the queries.
 */
#include "screens/curricula/TablesFicheCursus.h"

#include <algorithm>
#include <unordered_map>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Comparai.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"

namespace velcor::ecrans {

TypeLigneModulesCursus* TableModulesCursus = nullptr;
TypeLigneHorsModulesCursus* TableHorsModulesCursus = nullptr;
DispositionFicheCursus DispositionCursus;

namespace {

constexpr platform::TColor kFondModuleFicheCursus = 0xBBBF80;
constexpr platform::TColor kFondRubriqueFicheCursus = 0xFFFFC1;
constexpr platform::TColor kFondGrisFicheCursus = 0xE1E1E1;

// Size of the set given to the last build. LigneCommuneFicheCursus measures each row's own set
// against it, so it must change together with the tables.
int32_t nombreCursusFiche = 0;

// Hours added to a row's: the mark stays and spreads; a sum that would reach it stops below.
int32_t AjouterDureeFicheCursus(int32_t duree, int32_t ajout) {
  // The mark absorbs everything: once a heading has it, later contributions cannot turn it back
  // into a plain sum.
  if (duree == DureeMelangee || ajout == DureeMelangee) return DureeMelangee;
  // The sum is made in 64 bits because two large int32_t values could overflow before the clamp
  // sees them.
  const int64_t somme = static_cast<int64_t>(duree) + ajout;
  // With M for the mark, a true sum of M + 5 is kept as M - 1, so a large total is not mistaken
  // for mixed durations.
  return static_cast<int32_t>(std::clamp<int64_t>(somme, -static_cast<int64_t>(DureeMelangee) + 1,
                                                  DureeMelangee - 1));
}

// The labels of the outside-module rows of a building, each read once.
class LibellesFicheCursus {
 public:
  // The returned reference stays valid while other labels are read, because an unordered_map does
  // not move its elements when it grows. The callers rely on this when they hold a subject label
  // and a type label together.
  const std::string& Matiere(uint32_t n) { return Lire(matieres_, n, [](uint32_t m) { return LibelleMatiere(m); }); }
  const std::string& Typologie(uint32_t n) {
    return Lire(typologies_, n, [](uint32_t t) { return LibelleTypologie(t, true); });
  }

 private:
  template <class F>
  const std::string& Lire(std::unordered_map<uint32_t, std::string>& cache, uint32_t n, F lire) {
    auto it = cache.find(n);
    // Number 0 means no subject or no type: it is cached as an empty text without asking the label
    // functions.
    if (it == cache.end()) it = cache.emplace(n, n != 0 ? lire(n) : std::string()).first;
    return it->second;
  }
  std::unordered_map<uint32_t, std::string> matieres_, typologies_;
};

// A contribution read from the contributions table.
struct ApportLuFicheCursus {
  uint32_t Numero = 0;
  uint32_t Matiere = 0;
  uint32_t Typologie = 0;
  int32_t Heures = 0;
};

// Copies an element's contributions out of the table, in the order the walk meets them. The walk
// uses the table's shared buffer, which is why the build saves the table's position before the
// first call and restores it after the last.
std::vector<ApportLuFicheCursus> ApportsDeLElementFiche(uint32_t element, uint8_t genre) {
  std::vector<ApportLuFicheCursus> apports;
  ParcourirApportsDElement(
      element, genre,
      [&apports](void*) {
        const TypeApportMatiere& a = *TableApportsMatieres;
        // The fields are copied one by one because the buffer is reused for the next contribution;
        // the record number has to be taken while that record is current.
        apports.push_back({XiNumeroCourant(TableApportsMatieres), a.Matiere, a.Typologie, a.Heures});
        return false;
      },
      nullptr);
  return apports;
}

// Frees the curriculum set of each row before destroying the table, since the sets are released
// separately from the records that hold them. Numbers without a record are skipped, and the
// pointer ends nil, so a second call returns at once.
template <class L>
void LibererEnsemblesFiche(L*& table) {
  if (table == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(table);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const void* r = XiEnregistrement(table, n)) EnsembleLiberer(const_cast<L*>(static_cast<const L*>(r))->Cursus);
  XiDetruireTable(table);
  table = nullptr;
}

// Counts by walking all the record numbers, so the result follows the flags as they are now; a nil
// table counts 0.
template <class L>
int32_t NombreAfficheesFicheCursus(const L* table) {
  if (table == nullptr) return 0;
  int32_t n = 0;
  const uint32_t haut = XiPlusHautNumero(table);
  for (uint32_t i = 1; i <= haut; ++i)
    if (const auto* r = static_cast<const L*>(XiEnregistrement(table, i)); r != nullptr && r->Affiche != 0) ++n;
  return n;
}

// Turns a list row (from 1) into a record number. Shown rows sort before hidden ones, so with 5
// records of which 3 are shown, ranks 1 to 3 are the list and row 4 gives 0.
template <class L>
uint32_t NumeroDeLigneFicheCursus(const L* table, int32_t ligne) {
  if (table == nullptr || ligne < 1 || ligne > NombreAfficheesFicheCursus(table)) return 0;
  return XiNumeroAuRang(table, ligne, kIndexFicheCursusAffichage);
}

// Writes the flag through the table's buffer. As the flag leads the display order, the row changes
// rank there, so callers looping over rows must hold record numbers, not ranks.
template <class L>
void FixerAfficheFicheCursus(L* table, uint32_t numero, bool affiche) {
  if (!XiAllerA(table, numero)) return;
  table->Affiche = affiche ? 1 : 0;
  XiModifier(table);
}

// The rows after `numero` in the order of the texts, as long as they stand deeper than it.
template <class L>
std::vector<uint32_t> DescendantsFiche(const L* table, uint32_t numero) {
  std::vector<uint32_t> descendants;
  const auto* haut = static_cast<const L*>(XiEnregistrement(table, numero));
  if (haut == nullptr) return descendants;
  const int32_t total = XiNombre(table);
  // The walk follows the order of the texts, which ignores the shown flag, so hidden rows are
  // found in their place in the tree; the display order would have them at the end.
  for (int32_t rang = XiRangDuNumero(table, numero, kIndexFicheCursusTextes) + 1; rang <= total; ++rang) {
    const uint32_t n = XiNumeroAuRang(table, rang, kIndexFicheCursusTextes);
    const auto* r = static_cast<const L*>(XiEnregistrement(table, n));
    // For levels module, grouping, contribution, contribution, grouping, starting from the first
    // grouping returns the two contributions and stops at the second grouping.
    if (r == nullptr || r->Niveau <= haut->Niveau) break;
    descendants.push_back(n);
  }
  return descendants;
}

// Drops the previous tables with their sets, then makes both anew and empty.
void CreerTablesFicheCursus() {
  LibererTablesAffichageCursus();
  CreerTableLignesModules(TableModulesCursus);
  // One byte more than the text length: a short string keeps its length in its first byte.
  const int32_t lt = kLongueurTexteFicheCursus + 1;
  XiCreerTable(TableHorsModulesCursus, 0, static_cast<int32_t>(sizeof(TypeLigneHorsModulesCursus)), 5);
  TypeLigneHorsModulesCursus* h = TableHorsModulesCursus;
  // The segments are given as addresses inside the table's buffer. Niveau comes last to settle
  // equal texts: a contribution whose second label is empty has the same texts as its heading, and
  // must still follow it.
  XiDefinirIndexSegments(h, kIndexFicheCursusAffichage, false,
                         {{&h->Affiche, 1, ComparerOctetInverse},
                          {h->Texte1, lt, ComparerChaineCourte},
                          {h->Texte2, lt, ComparerChaineCourte},
                          {&h->Niveau, 4, ComparerEntier}});
  // The level is part of the key because a heading by subject 7 and a contribution on subject 7
  // without a type would otherwise both be (7, 0).
  XiDefinirIndexSegments(h, kIndexFicheCursusCle, true,
                         {{&h->Niveau, 4, ComparerEntier},
                          {&h->Matiere, 4, ComparerCardinal},
                          {&h->Typologie, 4, ComparerCardinal}});
  // The display order without the flag, so that a row's descendants can be found whether shown or
  // hidden.
  XiDefinirIndexSegments(h, kIndexFicheCursusTextes, false,
                         {{h->Texte1, lt, ComparerChaineCourte},
                          {h->Texte2, lt, ComparerChaineCourte},
                          {&h->Niveau, 4, ComparerEntier}});
  XiDefinirIndexSegments(h, kIndexFicheCursusApport, false, {{&h->Apport, 4, ComparerCardinal}});
}

// What meeting a row for a curriculum did: the row's number, whether it was made, whether the
// curriculum was new to it.
struct RencontreLigneFicheCursus {
  // 0 when the row could not be inserted; the functions that change durations then do nothing.
  uint32_t Numero = 0;
  bool Nouvelle = false;
  // Also true for a new row. False together with Nouvelle when the same curriculum meets the row
  // again, in which case the callers leave the durations alone.
  bool NouveauCursus = false;
};

// Meets the row of the key in the buffer for the curriculum: found, the curriculum joins its set;
// absent, `remplir` fills the buffer's other fields and the row is made with that curriculum alone.
template <class L, class F>
RencontreLigneFicheCursus RencontrerLigneFicheCursus(L* table, const L& cle, uint32_t cursus, F remplir) {
  RencontreLigneFicheCursus r;
  *table = cle;
  // A successful search leaves the found record in the buffer, so the set and the record number
  // below are those of the existing row.
  XiChercher(table, kIndexFicheCursusCle);
  if (StatutXi == XiTrouve) {
    r.Numero = XiNumeroCourant(table);
    r.NouveauCursus = EnsembleAjouter(cursus, table->Cursus);
    // The set was changed in the buffer only, so the record has to be written back; nothing is
    // written when the curriculum was already in it.
    if (r.NouveauCursus) XiModifier(table);
    return r;
  }
  // The row is prepared in a local copy starting from the key, so the fields that `remplir` does
  // not set keep the key's values.
  L ligne = cle;
  remplir(ligne);
  EnsembleInitialiser(ligne.Cursus);
  EnsembleAjouter(cursus, ligne.Cursus);
  *table = ligne;
  if (!XiInserer(table)) {
    // No record holds the set after a failed insertion, so it is released here; after a successful
    // one it belongs to the row until LibererEnsemblesFiche.
    EnsembleLiberer(ligne.Cursus);
    return r;
  }
  r.Numero = XiNumeroCourant(table);
  r.Nouvelle = r.NouveauCursus = true;
  return r;
}

// Adds hours to a heading. The write is skipped when the total does not change, as when the
// heading already has the mark or the hours are 0.
template <class L>
void AjouterDureeLigneFicheCursus(L* table, uint32_t numero, int32_t duree) {
  if (numero == 0 || !XiAllerA(table, numero)) return;
  const int32_t nouvelle = AjouterDureeFicheCursus(table->Duree, duree);
  if (nouvelle == table->Duree) return;
  table->Duree = nouvelle;
  XiModifier(table);
}

// Gives a row the mark, once: a row that has it already is not written again.
template <class L>
void MarquerDureesDifferentesFicheCursus(L* table, uint32_t numero) {
  if (numero == 0 || !XiAllerA(table, numero) || table->Duree == DureeMelangee) return;
  table->Duree = DureeMelangee;
  XiModifier(table);
}

// A contribution row met again for another curriculum: differing hours give it, and the rows
// above it, the mark.
template <class L>
void ComparerDureeLigneFicheCursus(L* table, uint32_t numero, int32_t heures, std::initializer_list<uint32_t> dessus) {
  const auto* r = static_cast<const L*>(XiEnregistrement(table, numero));
  // If the row holds 1000 and another curriculum brings 1500, the row and its headings get the
  // mark. A third curriculum bringing 1000 still differs from the mark, so the row stays mixed.
  if (r == nullptr || r->Duree == heures) return;
  MarquerDureesDifferentesFicheCursus(table, numero);
  for (uint32_t n : dessus) MarquerDureesDifferentesFicheCursus(table, n);
}

// Merges one curriculum's own contributions into the outside-module table, each as a heading and a
// contribution row below it. The layout decides whether the heading stands for the subject or for
// the type.
void AjouterApportsHorsModules(uint32_t cursus, LibellesFicheCursus& libelles) {
  TypeLigneHorsModulesCursus* t = TableHorsModulesCursus;
  const bool parMatiere = DispositionCursus.MatierePremiereHorsModules;
  const int32_t niveau = NiveauHorsModulesCursus();
  for (const ApportLuFicheCursus& a : ApportsDeLElementFiche(cursus, kGenreApportCursus)) {
    const std::string& matiere = libelles.Matiere(a.Matiere);
    const std::string& type = libelles.Typologie(a.Typologie);
    TypeLigneHorsModulesCursus cle;
    cle.Niveau = kNiveauRubrique;
    // The heading's key leaves the other side at 0, so all contributions on one subject (or of one
    // type) share a single heading.
    cle.Matiere = parMatiere ? a.Matiere : 0;
    cle.Typologie = parMatiere ? 0 : a.Typologie;
    const RencontreLigneFicheCursus rubrique = RencontrerLigneFicheCursus(t, cle, cursus, [&](TypeLigneHorsModulesCursus& l) {
      // A heading keeps the number of the contribution that created it, so a search by
      // contribution number must check the level as well.
      l.Apport = a.Numero;
      l.Affiche = niveau >= kNiveauRubrique ? 1 : 0;
      texte_court::Ecrire(l.Texte1, kLongueurTexteFicheCursus, parMatiere ? matiere : type);
    });
    cle = TypeLigneHorsModulesCursus{};
    cle.Niveau = kNiveauApportCursus;
    cle.Matiere = a.Matiere;
    cle.Typologie = a.Typologie;
    // The key holds both numbers whatever the layout, while the texts swap: the first repeats the
    // heading's label, which groups the row under it, and the second carries the other label.
    const RencontreLigneFicheCursus ligne = RencontrerLigneFicheCursus(t, cle, cursus, [&](TypeLigneHorsModulesCursus& l) {
      l.Apport = a.Numero;
      l.Duree = a.Heures;
      l.Affiche = niveau >= kNiveauApportCursus ? 1 : 0;
      texte_court::Ecrire(l.Texte1, kLongueurTexteFicheCursus, parMatiere ? matiere : type);
      texte_court::Ecrire(l.Texte2, kLongueurTexteFicheCursus, parMatiere ? type : matiere);
    });
    // Only a new row adds to its heading, so shared hours count once: two curricula with 1000 each
    // on the same subject and type leave the heading at 1000, not 2000.
    if (ligne.Nouvelle)
      AjouterDureeLigneFicheCursus(t, rubrique.Numero, a.Heures);
    else if (ligne.NouveauCursus)
      ComparerDureeLigneFicheCursus(t, ligne.Numero, a.Heures, {rubrique.Numero});
  }
}

// A missing curriculum or a nil curriculum table counts as an empty name, so the build skips it;
// byte 0 of the short string is its length.
bool NomCursusVideFicheCursus(uint32_t cursus) {
  const auto* c = TableCursus != nullptr ? static_cast<const TypeCursus*>(XiEnregistrement(TableCursus, cursus)) : nullptr;
  return c == nullptr || c->Libelle[0] == 0;
}

platform::TColor NoirOuGrisFicheCursus(bool commun) { return commun ? platform::clWindowText : platform::clGray; }

}  // namespace

// A stored level outside 1..maximum, such as 0 or a leftover 9, reads as the default instead of
// being brought to the nearest bound.
int32_t NiveauConfigurationFicheCursus(int32_t item, int32_t maximum, int32_t defaut) {
  const int32_t n = PetitConfiguration(item);
  return n >= 1 && n <= maximum ? n : defaut;
}

int32_t NiveauModulesCursus() { return NiveauConfigurationFicheCursus(kItemNiveauModulesCursus, 3, 3); }
// Writing clamps, unlike reading: 5 is stored as 3 and 0 as 1.
void FixerNiveauModulesCursus(int32_t niveau) { FixerPetitConfiguration(kItemNiveauModulesCursus, std::clamp(niveau, 1, 3)); }
int32_t NiveauHorsModulesCursus() { return NiveauConfigurationFicheCursus(kItemNiveauHorsModulesCursus, 2, 2); }
void FixerNiveauHorsModulesCursus(int32_t niveau) {
  FixerPetitConfiguration(kItemNiveauHorsModulesCursus, std::clamp(niveau, 1, 2));
}

// Makes an empty module row table in the caller's pointer, after freeing the one it held, so the
// pointer must be nil or a valid table of this kind.
void CreerTableLignesModules(TypeLigneModulesCursus*& table) {
  LibererTableLignesModules(table);
  XiCreerTable(table, 0, static_cast<int32_t>(sizeof(TypeLigneModulesCursus)), 4);
  TypeLigneModulesCursus* m = table;
  const int32_t lt = kLongueurTexteFicheCursus + 1;
  // The module number follows the module name so that two modules of the same name keep their rows
  // apart instead of mixing them by subject or type. Niveau comes last, placing a heading before a
  // row whose deeper label is empty.
  XiDefinirIndexSegments(m, kIndexFicheCursusAffichage, false,
                         {{&m->Affiche, 1, ComparerOctetInverse},
                          {m->Texte1, lt, ComparerChaineCourte},
                          {&m->Module, 4, ComparerCardinal},
                          {m->Texte2, lt, ComparerChaineCourte},
                          {m->Texte3, lt, ComparerChaineCourte},
                          {&m->Niveau, 4, ComparerEntier}});
  XiDefinirIndexSegments(m, kIndexFicheCursusCle, true,
                         {{&m->Niveau, 4, ComparerEntier},
                          {&m->Module, 4, ComparerCardinal},
                          {&m->Matiere, 4, ComparerCardinal},
                          {&m->Typologie, 4, ComparerCardinal}});
  XiDefinirIndexSegments(m, kIndexFicheCursusTextes, false,
                         {{m->Texte1, lt, ComparerChaineCourte},
                          {&m->Module, 4, ComparerCardinal},
                          {m->Texte2, lt, ComparerChaineCourte},
                          {m->Texte3, lt, ComparerChaineCourte},
                          {&m->Niveau, 4, ComparerEntier}});
}

void LibererTableLignesModules(TypeLigneModulesCursus*& table) { LibererEnsemblesFiche(table); }

// Reads a label once per cache: genre 0 is a module, 1 a subject, any other value a type. Each
// genre needs its own cache, because the key is the bare number. The reference survives later
// insertions, which AjouterModule relies on.
const std::string& TConstructeurLignesModules::Libelle(std::unordered_map<uint32_t, std::string>& cache, uint32_t n,
                                                       int genre) {
  auto it = cache.find(n);
  if (it == cache.end()) {
    std::string texte;
    if (n != 0) texte = genre == 0 ? LibelleModule(n) : genre == 1 ? LibelleMatiere(n) : LibelleTypologie(n, true);
    it = cache.emplace(n, std::move(texte)).first;
  }
  return it->second;
}

// Merges one module, as included by one curriculum, into the table on three levels: module,
// grouping, contribution. It is called once per pair of module and curriculum, and the rows' sets
// record which curricula include the module.
void TConstructeurLignesModules::AjouterModule(uint32_t module, uint32_t cursus) {
  TypeLigneModulesCursus* t = table_;
  if (t == nullptr) return;
  const std::string& nomModule = Libelle(modules_, module, 0);
  TypeLigneModulesCursus cle;
  cle.Niveau = kNiveauModule;
  cle.Module = module;
  // The module row is met before the contributions are read, so a module without any still has its
  // row.
  const RencontreLigneFicheCursus ligneModule = RencontrerLigneFicheCursus(t, cle, cursus, [&](TypeLigneModulesCursus& l) {
    l.Affiche = niveau_ >= kNiveauModule ? 1 : 0;
    texte_court::Ecrire(l.Texte1, kLongueurTexteFicheCursus, nomModule);
  });
  // The contributions are read on the first meeting only; other curricula including the same
  // module reuse the list held by the builder.
  auto it = apports_.find(module);
  if (it == apports_.end()) {
    std::vector<Apport> apports;
    for (const ApportLuFicheCursus& a : ApportsDeLElementFiche(module, kGenreApportModule)) apports.push_back({a.Matiere, a.Typologie, a.Heures});
    it = apports_.emplace(module, std::move(apports)).first;
  }
  for (const Apport& a : it->second) {
    const std::string& matiere = Libelle(matieres_, a.Matiere, 1);
    const std::string& type = Libelle(typologies_, a.Typologie, 2);
    cle = TypeLigneModulesCursus{};
    cle.Niveau = kNiveauRegroupement;
    cle.Module = module;
    // As in the outside-module table, one side stays 0, so a grouping gathers all of the module's
    // contributions on one subject or of one type.
    cle.Matiere = parMatiere_ ? a.Matiere : 0;
    cle.Typologie = parMatiere_ ? 0 : a.Typologie;
    const RencontreLigneFicheCursus groupe = RencontrerLigneFicheCursus(t, cle, cursus, [&](TypeLigneModulesCursus& l) {
      l.Affiche = niveau_ >= kNiveauRegroupement ? 1 : 0;
      texte_court::Ecrire(l.Texte1, kLongueurTexteFicheCursus, nomModule);
      texte_court::Ecrire(l.Texte2, kLongueurTexteFicheCursus, parMatiere_ ? matiere : type);
    });
    cle = TypeLigneModulesCursus{};
    cle.Niveau = kNiveauApportModule;
    cle.Module = module;
    cle.Matiere = a.Matiere;
    cle.Typologie = a.Typologie;
    const RencontreLigneFicheCursus ligne = RencontrerLigneFicheCursus(t, cle, cursus, [&](TypeLigneModulesCursus& l) {
      l.Duree = a.Heures;
      l.Affiche = niveau_ >= kNiveauApportModule ? 1 : 0;
      texte_court::Ecrire(l.Texte1, kLongueurTexteFicheCursus, nomModule);
      texte_court::Ecrire(l.Texte2, kLongueurTexteFicheCursus, parMatiere_ ? matiere : type);
      texte_court::Ecrire(l.Texte3, kLongueurTexteFicheCursus, parMatiere_ ? type : matiere);
    });
    if (ligne.Nouvelle) {
      // A new contribution adds its hours to both rows above: 1000 and 2000 in two different
      // groupings give groupings of 1000 and 2000 and a module of 3000.
      AjouterDureeLigneFicheCursus(t, ligneModule.Numero, a.Heures);
      AjouterDureeLigneFicheCursus(t, groupe.Numero, a.Heures);
    } else if (ligne.NouveauCursus) {
      ComparerDureeLigneFicheCursus(t, ligne.Numero, a.Heures, {ligneModule.Numero, groupe.Numero});
    }
  }
}

int32_t NombreLignesAffichees(const TypeLigneModulesCursus* table) { return NombreAfficheesFicheCursus(table); }
uint32_t NumeroLigneAffichee(const TypeLigneModulesCursus* table, int32_t ligne) { return NumeroDeLigneFicheCursus(table, ligne); }

const TypeLigneModulesCursus* LigneDeTable(const TypeLigneModulesCursus* table, uint32_t numero) {
  return table != nullptr && numero != 0 ? static_cast<const TypeLigneModulesCursus*>(XiEnregistrement(table, numero))
                                         : nullptr;
}

// Shows exactly the rows whose level is at most `niveau`, undoing what was opened or closed by
// hand. It goes by record number, which the changing display order does not disturb, and writes
// only the rows whose flag differs.
void AppliquerNiveauLignesModules(TypeLigneModulesCursus* table, int32_t niveau) {
  if (table == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(table);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const TypeLigneModulesCursus* r = LigneDeTable(table, n); r != nullptr && (r->Affiche != 0) != (niveau >= r->Niveau))
      FixerAfficheFicheCursus(table, n, niveau >= r->Niveau);
}

bool DeployerLigneModules(TypeLigneModulesCursus* table, int32_t ligne) {
  const uint32_t numero = NumeroLigneAffichee(table, ligne);
  const TypeLigneModulesCursus* r = LigneDeTable(table, numero);
  // A contribution has nothing below it and a row outside the list has no record: both give false.
  // A heading without descendants gives true with nothing changed.
  if (r == nullptr || r->Niveau == kNiveauApportModule) return false;
  const bool module = r->Niveau == kNiveauModule;
  const std::vector<uint32_t> dessous = DescendantsFiche(table, numero);
  if (dessous.empty()) return true;
  // A module opens on its groupings when the row below it was hidden, and closes whole otherwise.
  const bool ouvrir = LigneDeTable(table, dessous.front())->Affiche == 0;
  for (uint32_t n : dessous) {
    const TypeLigneModulesCursus* d = LigneDeTable(table, n);
    // With G1, A1, G2, A2 below a module and G1 hidden, opening shows G1 and G2 and leaves A1 and
    // A2 hidden; with G1 shown, all four are hidden. Under a grouping each contribution simply
    // flips its own flag.
    FixerAfficheFicheCursus(table, n, module ? ouvrir && d->Niveau == kNiveauRegroupement : d->Affiche == 0);
  }
  return true;
}

// Rebuilds both tables for the given curricula, using the layout and the levels in force at the
// time of the call; rows opened by hand before are not remembered.
void ConstruireTablesAffichageCursus(const std::vector<uint32_t>& cursus) {
  CreerTablesFicheCursus();
  nombreCursusFiche = static_cast<int32_t>(cursus.size());
  // Checked after the creation, so that without contributions the tables exist, empty, and the
  // count is up to date.
  if (TableApportsMatieres == nullptr) return;
  LibellesFicheCursus libelles;
  TConstructeurLignesModules modules(TableModulesCursus, DispositionCursus.MatiereSecondeModules, NiveauModulesCursus());
  // Reading contributions moves the current record of a table that other code shares, so its
  // position is put back once all the curricula are merged.
  SauverPositionApportsMatieres();
  for (uint32_t c : cursus) {
    if (NomCursusVideFicheCursus(c)) continue;
    AjouterApportsHorsModules(c, libelles);
    for (uint32_t module : ModulesDuCursus(c)) modules.AjouterModule(module, c);
  }
  RestaurerPositionApportsMatieres();
}

void LibererTablesAffichageCursus() {
  LibererEnsemblesFiche(TableModulesCursus);
  LibererEnsemblesFiche(TableHorsModulesCursus);
}

int32_t NombreCursusFicheCursus() { return nombreCursusFiche; }

// A row is common when its set is as large as the set given to the build: with 3 curricula, a row
// met by 2 is not common and is drawn in grey.
bool LigneCommuneFicheCursus(const EnsembleCardinaux& cursus) { return cursus.Nombre >= nombreCursusFiche; }

int32_t NombreLignesModulesAffichees() { return NombreAfficheesFicheCursus(TableModulesCursus); }
int32_t NombreLignesHorsModulesAffichees() { return NombreAfficheesFicheCursus(TableHorsModulesCursus); }
uint32_t NumeroLigneModulesCursus(int32_t ligne) { return NumeroDeLigneFicheCursus(TableModulesCursus, ligne); }
uint32_t NumeroLigneHorsModulesCursus(int32_t ligne) { return NumeroDeLigneFicheCursus(TableHorsModulesCursus, ligne); }

const TypeLigneModulesCursus* LigneModulesCursus(uint32_t numero) {
  return TableModulesCursus != nullptr && numero != 0
             ? static_cast<const TypeLigneModulesCursus*>(XiEnregistrement(TableModulesCursus, numero))
             : nullptr;
}

const TypeLigneHorsModulesCursus* LigneHorsModulesCursus(uint32_t numero) {
  return TableHorsModulesCursus != nullptr && numero != 0
             ? static_cast<const TypeLigneHorsModulesCursus*>(XiEnregistrement(TableHorsModulesCursus, numero))
             : nullptr;
}

// The list row of an outside-module contribution, or 0. A row keeps only the number of the
// contribution that created it, so one merged into it from another curriculum is not found.
int32_t LigneHorsModulesDeLApport(uint32_t apport) {
  if (TableHorsModulesCursus == nullptr || apport == 0) return 0;
  const uint32_t haut = XiPlusHautNumero(TableHorsModulesCursus);
  for (uint32_t n = 1; n <= haut; ++n) {
    const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(n);
    // Requiring a shown row makes the rank below a valid list row, since the hidden ones rank
    // after all the shown ones.
    if (r != nullptr && r->Apport == apport && r->Niveau == kNiveauApportCursus && r->Affiche != 0)
      return XiRangDuNumero(TableHorsModulesCursus, n, kIndexFicheCursusAffichage);
  }
  return 0;
}

void AppliquerNiveauModulesCursus(int32_t niveau) { AppliquerNiveauLignesModules(TableModulesCursus, niveau); }

void AppliquerNiveauHorsModulesCursus(int32_t niveau) {
  if (TableHorsModulesCursus == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(TableHorsModulesCursus);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(n); r != nullptr && (r->Affiche != 0) != (niveau >= r->Niveau))
      FixerAfficheFicheCursus(TableHorsModulesCursus, n, niveau >= r->Niveau);
}

bool DeployerLigneModulesCursus(int32_t ligne) { return DeployerLigneModules(TableModulesCursus, ligne); }

bool DeployerLigneHorsModulesCursus(int32_t ligne) {
  const uint32_t numero = NumeroLigneHorsModulesCursus(ligne);
  const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(numero);
  if (r == nullptr || r->Niveau != kNiveauRubrique) return false;
  // The descendants are collected in full before the first flag changes; each one then flips by
  // itself.
  for (uint32_t n : DescendantsFiche(TableHorsModulesCursus, numero))
    FixerAfficheFicheCursus(TableHorsModulesCursus, n, LigneHorsModulesCursus(n)->Affiche == 0);
  return true;
}

std::string TexteDureeFicheCursus(int32_t duree, bool contribution) {
  // The mark is not a duration and must not reach the conversion: a contribution shows the
  // placeholder, a heading an empty cell.
  if (duree == DureeMelangee) return contribution ? "XXh00" : std::string();
  // Durations are in hundredths of an hour: 3050 becomes 1830 minutes before being written.
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(duree));
}

// The cells are read from the row's numbers, not from its sort texts: the sort texts change places
// with the layout, while column 2 is the subject and column 3 the type in both.
std::string TexteCelluleModulesCursus(const TypeLigneModulesCursus& ligne, const std::string& colonne) {
  if (colonne == "1") return LibelleModule(ligne.Module);
  if (colonne == "2") return ligne.Matiere != 0 ? LibelleMatiere(ligne.Matiere) : std::string();
  if (colonne == "3") return ligne.Typologie != 0 ? LibelleTypologie(ligne.Typologie, true) : std::string();
  if (colonne == "4") return TexteDureeFicheCursus(ligne.Duree, ligne.Niveau == kNiveauApportModule);
  return {};
}

std::string TexteCelluleHorsModulesCursus(const TypeLigneHorsModulesCursus& ligne, const std::string& colonne) {
  if (colonne == "1") return ligne.Matiere != 0 ? LibelleMatiere(ligne.Matiere) : std::string();
  if (colonne == "2") {
    // A row with neither subject nor type would have no label at all, so the type column says so;
    // with a subject alone, that column stays empty.
    if (ligne.Typologie == 0 && ligne.Matiere == 0) return TraduireCle("SupConstAucun1");
    return ligne.Typologie != 0 ? LibelleTypologie(ligne.Typologie, true) : std::string();
  }
  if (colonne == "3") return TexteDureeFicheCursus(ligne.Duree, ligne.Niveau == kNiveauApportCursus);
  return {};
}

// The text is black or grey depending on whether the row is common to all the curricula, but
// labels that only repeat a row above are grey in either case.
StyleCelluleFicheCursus StyleCelluleModulesCursus(const TypeLigneModulesCursus& ligne, const std::string& colonne) {
  const platform::TColor couleur = NoirOuGrisFicheCursus(LigneCommuneFicheCursus(ligne.Cursus));
  const bool matiereSeconde = DispositionCursus.MatiereSecondeModules;
  StyleCelluleFicheCursus s;
  switch (ligne.Niveau) {
    case kNiveauModule:
      s = {true, kFondModuleFicheCursus, colonne == "1" || colonne == "4" ? couleur : platform::clWindowText};
      break;
    case kNiveauRegroupement:
      // The module name repeats the module row's, so it is grey. The subject column follows the
      // row's set only when the groupings are by subject.
      if (colonne == "1") s = {true, kFondGrisFicheCursus, platform::clGray};
      else if (colonne == "2") s = {true, kFondRubriqueFicheCursus, matiereSeconde ? couleur : platform::clGray};
      else s = {true, kFondRubriqueFicheCursus, couleur};
      break;
    default:
      if (colonne == "1") s = {false, kFondGrisFicheCursus, platform::clGray};
      else if (colonne == "2") s = {false, kFondGrisFicheCursus, matiereSeconde ? platform::clGray : couleur};
      else if (colonne == "3") s = {false, kFondGrisFicheCursus, matiereSeconde ? couleur : platform::clGray};
      else s = {false, kFondGrisFicheCursus, couleur};
      break;
  }
  return s;
}

StyleCelluleFicheCursus StyleCelluleHorsModulesCursus(const TypeLigneHorsModulesCursus& ligne,
                                                      const std::string& colonne) {
  const platform::TColor couleur = NoirOuGrisFicheCursus(LigneCommuneFicheCursus(ligne.Cursus));
  if (ligne.Niveau == kNiveauRubrique) return {true, kFondRubriqueFicheCursus, couleur};
  const bool matierePremiere = DispositionCursus.MatierePremiereHorsModules;
  // The same rule outside modules: when headings are by subject, the subject of a contribution
  // repeats its heading and is grey, and the type follows the row's set.
  if (colonne == "1") return {false, kFondGrisFicheCursus, matierePremiere ? platform::clGray : couleur};
  if (colonne == "2") return {false, platform::clWindow, matierePremiere ? couleur : platform::clGray};
  return {false, platform::clWindow, couleur};
}

}  // namespace velcor::ecrans
