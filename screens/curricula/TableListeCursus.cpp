/*
 * Builds and queries two in-memory lists, one of curricula and one of modules, whose rows carry a
 * duration, a sort text and two flags, extracted and shown. Both lists run through the same
 * helpers, which receive a small bundle of references to the globals of one list, and the exported
 * functions mostly just pick the bundle. A fill walks the element table, adds up contributions and
 * writes one row per element; the queries then turn list lines into elements and back through
 * index ranks. The flags lead the display order, so the visible lines are ranks 1 to the count of
 * shown and extracted rows. Flags and durations date from the last fill, and a change of sort
 * needs only the texts recalculated.
 */
#include "screens/curricula/TableListeCursus.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "courses/Matieres.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Comparai.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"

namespace velcor::ecrans {

// Null until the first creation and again after release; the helpers test for it, so a query on a
// list not yet built gives an empty or zero result.
TypeLigneListeCursus* TableListeCursus = nullptr;
TypeLigneListeModule* TableListeModules = nullptr;
// The two lists keep separate sort kinds drawn from the same constants. A new value has no effect
// on existing rows until the list is refilled or its sort texts are recalculated.
uint8_t GenreTriListeCursus = kTriCursusNom;
uint8_t ColonneTriModules = kTriCursusNom;

namespace {

std::string CouperTableCursus(std::string texte, size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

// The hours of an element's contributions and whether one of them is on a subject the reduction
// hides, read in place so that no cursor moves.
struct ApportsLus {
  int32_t Heures = 0;
  bool MatiereMasquee = false;
};

// Nothing is masked while the reduction option is off, and a subject that cannot be found counts
// as visible, so a dangling reference does not hide an element.
bool MatiereMasqueeListeCursus(uint32_t matiere) {
  if (OptionDonneesVisibles == 0 || TableMatieres == nullptr) return false;
  const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
  return m != nullptr && m->Visible == 0;
}

ApportsLus LireApportsListeCursus(uint32_t element, uint8_t genre) {
  ApportsLus lus;
  ParcourirApportsDElement(
      element, genre,
      [&lus](void*) {
        lus.Heures += TableApportsMatieres->Heures;
        if (MatiereMasqueeListeCursus(TableApportsMatieres->Matiere)) lus.MatiereMasquee = true;
        // False keeps the walk going: a masked subject must not end it, since the hours of the
        // later contributions still have to be added.
        return false;
      },
      nullptr);
  return lus;
}

// A curriculum's duration and reduction; the modules' contributions are read once per filling.
ApportsLus LireCursusListe(uint32_t cursus, std::unordered_map<uint32_t, ApportsLus>* modules) {
  ApportsLus lus = LireApportsListeCursus(cursus, kGenreApportCursus);
  for (uint32_t module : ModulesDuCursus(cursus)) {
    ApportsLus m;
    if (modules != nullptr) {
      auto it = modules->find(module);
      if (it == modules->end()) it = modules->emplace(module, LireApportsListeCursus(module, kGenreApportModule)).first;
      m = it->second;
    } else {
      m = LireApportsListeCursus(module, kGenreApportModule);
    }
    lus.Heures += m.Heures;
    lus.MatiereMasquee = lus.MatiereMasquee || m.MatiereMasquee;
  }
  return lus;
}

// One of the two twin tables: what differs between them.
struct JumelleListe {
  TypeLigneListeCursus*& Table;
  TypeCursus*& Elements;
  uint8_t& Tri;
  TypeGenreElementFamille Famille;
  bool Cursus;
};

JumelleListe JumelleCursus() { return {TableListeCursus, TableCursus, GenreTriListeCursus, kFamilleCursus, true}; }
JumelleListe JumelleModules() { return {TableListeModules, TableModules, ColonneTriModules, kFamilleModules, false}; }

std::string TexteDuTampon(const uint8_t* champ, int32_t longueur) {
  return texte_court::Lire(champ, longueur);
}

// The sort text of the table's buffer row (the element table on its element).
std::string TexteTriLigne(const JumelleListe& j, const TypeLigneListeCursus& ligne) {
  std::string sousFamille;
  if (j.Tri == kTriCursusFamille) sousFamille = LibelleSousFamilleElement(RangsFamillesAffichees[j.Famille], j.Famille);
  return TexteTriCursus(j.Tri, TexteDuTampon(j.Elements->Code, kLongueurCodeCursus),
                        TexteDuTampon(j.Elements->Libelle, kLongueurLibelleCursus), ligne.Duree, sousFamille);
}

// Any earlier table is destroyed first, so calling this again empties the list and row numbers
// kept from before no longer mean anything.
void CreerTableJumelle(const JumelleListe& j) {
  if (j.Table != nullptr) {
    XiDetruireTable(j.Table);
    j.Table = nullptr;
  }
  XiCreerTable(j.Table, 0, static_cast<int32_t>(sizeof(TypeLigneListeCursus)), 3);
  TypeLigneListeCursus* t = j.Table;
  // Both flags compare inverted, putting 1 before 0: shown and extracted rows come first, then
  // shown ones outside the extraction, then the hidden ones. A list line is therefore directly a
  // rank in this order.
  XiDefinirIndexSegments(t, kIndexListeCursusAffichage, false,
                         {{&t->Affiche, 1, ComparerOctetInverse},
                          {&t->Extrait, 1, ComparerOctetInverse},
                          {t->TexteTri, kLongueurTexteTriCursus + 1, ComparerChaineCourte}});
  // Same leading flags as the display order, but with the element number last, so that one seek
  // can find an element or the boundary between two groups.
  XiDefinirIndexSegments(t, kIndexListeCursusNumero, false,
                         {{&t->Affiche, 1, ComparerOctetInverse},
                          {&t->Extrait, 1, ComparerOctetInverse},
                          {&t->Cursus, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, kIndexListeCursusExtraits, false,
                         {{&t->Extrait, 1, ComparerOctetInverse}, {&t->Cursus, 4, ComparerCardinal}});
}

void LibererTableJumelle(const JumelleListe& j) {
  if (j.Table == nullptr) return;
  XiDetruireTable(j.Table);
  j.Table = nullptr;
}

// The table is created even when there is no element table, leaving an empty list rather than a
// null one. Elements outside the extraction or masked by the reduction still get a row; only their
// flags keep them out of the visible lines.
void RemplirTableJumelle(const JumelleListe& j) {
  CreerTableJumelle(j);
  if (j.Elements == nullptr) return;
  // Shared by the whole walk, so a module used by several curricula has its contributions read
  // once.
  std::unordered_map<uint32_t, ApportsLus> modules;
  const bool reduction = OptionDonneesVisibles != 0;
  XiSauverPosition(j.Elements);
  // Name order, so that equal sort texts keep it.
  for (bool ok = XiPremier(j.Elements, kIndexCursusLibelleCode); ok; ok = XiSuivant(j.Elements, kIndexCursusLibelleCode)) {
    const uint32_t element = XiNumeroCourant(j.Elements);
    const ApportsLus lus = j.Cursus ? LireCursusListe(element, &modules) : LireApportsListeCursus(element, kGenreApportModule);
    TypeLigneListeCursus ligne;
    ligne.Cursus = element;
    ligne.Duree = lus.Heures;
    ligne.Extrait = j.Elements->DansExtraction != 0 ? 1 : 0;
    ligne.Affiche = reduction && lus.MatiereMasquee ? 0 : 1;
    texte_court::Ecrire(ligne.TexteTri, kLongueurTexteTriCursus, TexteTriLigne(j, ligne));
    *j.Table = ligne;
    XiInserer(j.Table);
  }
  XiRestaurerPosition(j.Elements);
}

// Rewrites only the sort texts, from the stored durations and the current sort kind; the flags
// stay as the last fill set them. The element table gets its position back, the list table does
// not.
void RecalculerTextesTriJumelle(const JumelleListe& j) {
  if (j.Table == nullptr || j.Elements == nullptr) return;
  std::vector<uint32_t> lignes;
  // Row numbers are gathered before any rewriting, because changing a sort text moves the row in
  // the display order.
  XiNumerosDansOrdre(j.Table, 0, lignes);
  XiSauverPosition(j.Elements);
  for (uint32_t n : lignes) {
    if (!XiAllerA(j.Table, n) || !XiAllerA(j.Elements, j.Table->Cursus)) continue;
    texte_court::Ecrire(j.Table->TexteTri, kLongueurTexteTriCursus, TexteTriLigne(j, *j.Table));
    XiModifier(j.Table);
  }
  XiRestaurerPosition(j.Elements);
}

// Kind 0 counts all rows, 1 the shown ones, 2 those both shown and extracted; another kind, or no
// table, gives 0. With 6 rows shown and extracted, 2 only shown and 2 hidden, kind 1 seeks the
// first hidden row, at rank 9, and returns 8; kind 2 lands on rank 7 and returns 6.
int32_t NombreLignesJumelle(const JumelleListe& j, int32_t genre) {
  if (j.Table == nullptr || genre < 0 || genre > 2) return 0;
  if (genre == 0) return XiNombre(j.Table);
  // The rows a count asks for are a prefix of order 2: its length is the rank of the first row
  // past them, found by one seek.
  const TypeLigneListeCursus tampon = *j.Table;
  XiSauverPosition(j.Table);
  // Kept as the answer when the seek finds no row past the group, meaning that every row belongs
  // to it.
  int32_t nombre = XiNombre(j.Table);
  *j.Table = TypeLigneListeCursus{};
  if (genre == 1) {
    j.Table->Affiche = 0;
    j.Table->Extrait = 1;
  } else {
    j.Table->Affiche = 1;
    j.Table->Extrait = 0;
  }
  XiChercher(j.Table, kIndexListeCursusNumero);
  if (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent) nombre = XiRang(j.Table, kIndexListeCursusNumero) - 1;
  XiRestaurerPosition(j.Table);
  // Without a current row there is no record to bring the buffer back from, so the copy taken
  // before the seek is put back by hand.
  if (XiNumeroCourant(j.Table) == 0) *j.Table = tampon;
  return nombre;
}

// Lines start at 1 and stop at the count of shown and extracted rows; beyond that a rank would
// reach rows the list does not display, so 0 is returned. The row is read in place, leaving the
// current row alone.
uint32_t ElementDeLigne(const JumelleListe& j, int32_t ligne) {
  if (j.Table == nullptr || ligne < 1 || ligne > NombreLignesJumelle(j, 2)) return 0;
  const uint32_t numero = XiNumeroAuRang(j.Table, ligne, kIndexListeCursusAffichage);
  const auto* r = static_cast<const TypeLigneListeCursus*>(XiEnregistrement(j.Table, numero));
  return r != nullptr ? r->Cursus : 0;
}

// The display rank of the first row not below (shown 1, extracted 1, element) in order 2, when it
// is shown and extracted (and, with `exact`, that element's); 0 otherwise.
int32_t RangNonInferieur(const JumelleListe& j, uint32_t element, bool exact) {
  if (j.Table == nullptr || element == 0) return 0;
  XiSauverPosition(j.Table);
  *j.Table = TypeLigneListeCursus{};
  j.Table->Affiche = 1;
  j.Table->Extrait = 1;
  j.Table->Cursus = element;
  XiChercher(j.Table, kIndexListeCursusNumero);
  int32_t ligne = 0;
  // The flags are checked again because a seek past the last visible element lands on a row of the
  // next group.
  if ((StatutXi == XiTrouve || (!exact && StatutXi == XiTrouveDifferent)) && j.Table->Affiche == 1 &&
      j.Table->Extrait == 1)
    ligne = XiRang(j.Table, kIndexListeCursusAffichage);
  XiRestaurerPosition(j.Table);
  return ligne;
}

// Works on the table's current row, so the caller must first move to a line. Unformatted, it gives
// the zero-padded text used for sorting.
std::string TexteDureeJumelle(const JumelleListe& j, bool formate) {
  if (j.Table == nullptr || XiNumeroCourant(j.Table) == 0) return {};
  const int32_t duree = j.Table->Duree;
  return formate ? TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(duree)) : DureeTriCursus(duree);
}

// Not found is reported as one past the last line, hence 1 for an empty list. The label search
// runs on the element table, whose position is restored, and a match outside the extraction is
// refused. A match hidden by the reduction leads to the visible element with the next higher
// number, if there is one.
int32_t ChercherLigneJumelle(const JumelleListe& j, const std::string& texte) {
  const int32_t lignes = NombreLignesJumelle(j, 2);
  if (lignes == 0 || j.Elements == nullptr) return lignes + 1;
  XiSauverPosition(j.Elements);
  uint32_t trouve = 0;
  const bool ok = j.Cursus ? ChercherCursusParLibelle(texte) : ChercherModuleParLibelle(texte);
  if (ok && j.Elements->DansExtraction != 0) trouve = XiNumeroCourant(j.Elements);
  XiRestaurerPosition(j.Elements);
  if (trouve == 0) return lignes + 1;
  const int32_t ligne = RangNonInferieur(j, trouve, false);
  return ligne > 0 ? ligne : lignes + 1;
}

// Lines without an element are dropped, so the result can be shorter than the input and its
// positions need not match; the input's order is kept.
std::vector<uint32_t> ElementsDesLignes(const JumelleListe& j, const std::vector<int32_t>& lignes) {
  std::vector<uint32_t> elements;
  for (int32_t ligne : lignes)
    if (const uint32_t e = ElementDeLigne(j, ligne); e != 0) elements.push_back(e);
  return elements;
}

std::vector<int32_t> LignesDesElements(const JumelleListe& j, const std::vector<uint32_t>& elements) {
  std::vector<int32_t> lignes;
  for (uint32_t e : elements)
    if (const int32_t ligne = RangNonInferieur(j, e, true); ligne > 0) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

// Padding with zeros makes text comparison agree with numeric order: 950 becomes "0000950" and
// sorts before "0001250". This holds for non-negative values of up to seven digits.
std::string DureeTriCursus(int32_t duree) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%07d", duree);
  return texte;
}

// The fields are cut but never padded: name "Maths", code "M1" and duration 120 give "Maths M1
// 0000120" in the default sort and "M1 Maths 0000120" by code. In these two sorts at most 52 bytes
// precede the duration; the family and duration sorts are cut only at the end.
std::string TexteTriCursus(uint8_t genreTri, const std::string& code, const std::string& nom, int32_t duree,
                           const std::string& sousFamille) {
  const std::string d = DureeTriCursus(duree);
  std::string t;
  switch (genreTri) {
    case kTriCursusCode:
      t = CouperTableCursus(code + " ", 21);
      t = CouperTableCursus(t + nom, 51);
      t = CouperTableCursus(t + " ", 52) + d;
      break;
    case kTriCursusFamille: t = sousFamille + " " + nom + " " + code; break;
    case kTriCursusDuree: t = d + " " + nom + " " + code; break;
    default:
      t = CouperTableCursus(nom + " ", 31);
      t = CouperTableCursus(t + code, 51);
      t = CouperTableCursus(t + " ", 52) + d;
      break;
  }
  return CouperTableCursus(t, kLongueurTexteTriCursus);
}

// Reads the contributions afresh instead of the list's flag, so it needs no filled table and
// reflects the current data.
bool CursusReduit(uint32_t cursus) {
  if (OptionDonneesVisibles == 0 || cursus == 0) return false;
  return LireCursusListe(cursus, nullptr).MatiereMasquee;
}

void CreerTableListeCursus() { CreerTableJumelle(JumelleCursus()); }
void LibererTableListeCursus() { LibererTableJumelle(JumelleCursus()); }
void RemplirTableListeCursus() { RemplirTableJumelle(JumelleCursus()); }
void RecalculerTextesTriCursus() { RecalculerTextesTriJumelle(JumelleCursus()); }
int32_t NombreCursusListe(int32_t genre) { return NombreLignesJumelle(JumelleCursus(), genre); }

// Makes the line's row current, as the duration text requires. Only the lower bound is checked
// here, and ranks continue into rows that are not displayed, so callers should stay within the
// count of kind 2.
bool AllerALigneListeCursus(int32_t ligne) {
  return TableListeCursus != nullptr && ligne >= 1 && XiPositionner(TableListeCursus, kIndexListeCursusAffichage, ligne);
}

uint32_t CursusDeLigne(int32_t ligne) { return ElementDeLigne(JumelleCursus(), ligne); }
int32_t LigneDuCursus(uint32_t cursus) { return RangNonInferieur(JumelleCursus(), cursus, true); }
std::string TexteDureeListeCursus(bool formate) { return TexteDureeJumelle(JumelleCursus(), formate); }
int32_t ChercherLigneCursus(const std::string& texte) { return ChercherLigneJumelle(JumelleCursus(), texte); }
std::vector<uint32_t> CursusDesLignes(const std::vector<int32_t>& lignes) {
  return ElementsDesLignes(JumelleCursus(), lignes);
}
std::vector<int32_t> LignesDesCursus(const std::vector<uint32_t>& cursus) {
  return LignesDesElements(JumelleCursus(), cursus);
}

// With the reduction off even module 0 passes; with it on, 0 is refused.
bool ModuleVisibleParReduction(uint32_t module) {
  if (OptionDonneesVisibles == 0) return true;
  return module != 0 && !LireApportsListeCursus(module, kGenreApportModule).MatiereMasquee;
}

void CreerTableListeModules() { CreerTableJumelle(JumelleModules()); }
void LibererTableListeModules() { LibererTableJumelle(JumelleModules()); }
void RemplirTableListeModules() { RemplirTableJumelle(JumelleModules()); }
void RecalculerTextesTriModules() { RecalculerTextesTriJumelle(JumelleModules()); }
int32_t NombreLignesModules(int32_t mode) { return NombreLignesJumelle(JumelleModules(), mode); }

bool AllerALigneListeModules(int32_t ligne) {
  return TableListeModules != nullptr && ligne >= 1 &&
         XiPositionner(TableListeModules, kIndexListeCursusAffichage, ligne);
}

uint32_t ModuleDeLaLigne(int32_t ligne) { return ElementDeLigne(JumelleModules(), ligne); }
int32_t LigneDuModule(uint32_t module) { return RangNonInferieur(JumelleModules(), module, true); }
std::string DureeLigneModuleEnTexte(bool formate) { return TexteDureeJumelle(JumelleModules(), formate); }
int32_t ChercherLigneModule(const std::string& texte) { return ChercherLigneJumelle(JumelleModules(), texte); }
std::vector<uint32_t> ModulesDesLignes(const std::vector<int32_t>& lignes) {
  return ElementsDesLignes(JumelleModules(), lignes);
}

// Unlike its curriculum counterpart, this fills the list when it does not exist yet, and it checks
// extraction and reduction on the live data, since the row flags may be older than the last
// change.
std::vector<int32_t> LignesDesModules(const std::vector<uint32_t>& modules) {
  if (TableListeModules == nullptr) RemplirTableListeModules();
  std::vector<int32_t> lignes;
  if (TableModules == nullptr) return lignes;
  for (uint32_t m : modules) {
    const auto* r = static_cast<const TypeCursus*>(XiEnregistrement(TableModules, m));
    // A module that has left the extraction, or that the reduction hides now, stays unselected.
    if (r == nullptr || r->DansExtraction == 0 || !ModuleVisibleParReduction(m)) continue;
    if (const int32_t ligne = RangNonInferieur(JumelleModules(), m, true); ligne > 0) lignes.push_back(ligne);
  }
  return lignes;
}

}  // namespace velcor::ecrans
