/*
 * Holds the classes attached to a set of curricula in a transient indexed table and gives the
 * texts that show them. RemplirTableDiplomesDesCursus makes the table anew, scans the resources
 * and hands each match to AjouterDiplomeDuCursus, which inserts a row or raises its count. For
 * display, AllerALigneDiplomeDesCursus makes a row current and LibelleDiplomeDesCursus then
 * describes that current row, so they go in this order. The global pointer is both the table and
 * the buffer of its current record, and it is null when there is no table.
 */
#include "screens/curricula/DiplomesDesCursus.h"

#include <algorithm>

#include "data/tables/CursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Chaine.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace velcor::ecrans {

TypeLigneDiplomeDesCursus* TableDiplomesDesCursus = nullptr;

namespace {

// Cuts by bytes and never pads, so shorter texts keep their length.
std::string CouperDiplomes(std::string texte, size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

const TypeRessource* RessourceDiplome(uint32_t classe) {
  return TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, classe)) : nullptr;
}

// Gives an empty text when the class has no resource record, so its row can still be written.
std::string TexteTriDeClasse(uint32_t classe, bool parCode) {
  const TypeRessource* r = RessourceDiplome(classe);
  if (r == nullptr) return {};
  return TexteTriDiplomeDesCursus(parCode, texte_court::Lire(r->Code, kLongueurCode), texte_court::Lire(r->Nom, kLongueurNom));
}

std::string SansBlancsDiplome(std::string texte) {
  TMethodesChaine::SupprimerBlancs(texte);
  return texte;
}

}  // namespace

// The first part is cut with its blank included: a name of 40 bytes is reduced to 31 and the code
// follows directly, with no blank between them. The cut at 47 already keeps the result below the
// field's 50.
std::string TexteTriDiplomeDesCursus(bool parCode, const std::string& code, const std::string& nom) {
  std::string t = parCode ? CouperDiplomes(code + " ", 17) + nom : CouperDiplomes(nom + " ", 31) + code;
  return CouperDiplomes(CouperDiplomes(t, 47), kLongueurTexteTriDiplome);
}

void CreerTableDiplomesDesCursus() {
  LibererTableDiplomesDesCursus();
  XiCreerTable(TableDiplomesDesCursus, 0, static_cast<int32_t>(sizeof(TypeLigneDiplomeDesCursus)), 1);
  TypeLigneDiplomeDesCursus* t = TableDiplomesDesCursus;
  // The class is the second key segment, so two classes with the same text are different keys; an
  // insertion is refused as a duplicate only when text and class both match.
  XiDefinirIndexSegments(t, kIndexDiplomesDesCursusTri, true,
                         {{t->TexteTri, kLongueurTexteTriDiplome + 1, ComparerChaineCourte},
                          {&t->Classe, 4, ComparerCardinal}});
}

void LibererTableDiplomesDesCursus() {
  if (TableDiplomesDesCursus == nullptr) return;
  XiDetruireTable(TableDiplomesDesCursus);
  TableDiplomesDesCursus = nullptr;
}

// `parCode` must be the order the existing rows were written with: the sort text is part of the
// key, so with the other order a class already present would not be recognised.
void AjouterDiplomeDuCursus(uint32_t classe, bool parCode) {
  if (TableDiplomesDesCursus == nullptr || classe == 0) return;
  // Insertion and search both move the current row; the caller's position is put back at the end.
  XiSauverPosition(TableDiplomesDesCursus);
  TypeLigneDiplomeDesCursus ligne;
  ligne.Classe = classe;
  ligne.NombreCursus = 1;
  texte_court::Ecrire(ligne.TexteTri, kLongueurTexteTriDiplome, TexteTriDeClasse(classe, parCode));
  *TableDiplomesDesCursus = ligne;
  if (!XiInserer(TableDiplomesDesCursus) && StatutXi == XiDoublonInsertion) {
    // The class has its row: one more curriculum it follows.
    *TableDiplomesDesCursus = ligne;
    // The search takes its key from the record buffer, which is why the row is copied into it
    // again just before.
    XiChercher(TableDiplomesDesCursus, kIndexDiplomesDesCursusTri);
    if (StatutXi == XiTrouve) {
      ++TableDiplomesDesCursus->NombreCursus;
      XiModifier(TableDiplomesDesCursus);
    }
  }
  XiRestaurerPosition(TableDiplomesDesCursus);
}

// Without the resource table the result is an empty table, not a null one, so the count is 0.
void RemplirTableDiplomesDesCursus(const std::vector<uint32_t>& cursus, bool parCode) {
  CreerTableDiplomesDesCursus();
  if (TableRessources == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(TableRessources);
  for (uint32_t c : cursus)
    for (uint32_t n = 1; n <= haut; ++n) {
      // A class is identified by its record number, counted from 1; numbers without a record are
      // skipped. Each class holds a single curriculum, so its count goes past 1 only if `cursus`
      // repeats a value: {5, 5} gives 2.
      const TypeRessource* r = RessourceDiplome(n);
      if (r != nullptr && r->Genre == kGenreClasse && r->Classe.Cursus == c) AjouterDiplomeDuCursus(n, parCode);
    }
}

void RetrierDiplomesDesCursus(bool parCode) {
  if (TableDiplomesDesCursus == nullptr) return;
  std::vector<uint32_t> lignes;
  // Rewriting a sort text moves its row in the index, so the row numbers are listed first; walking
  // the index while changing it could skip rows or meet them twice. The current row is not
  // restored, so a line must be chosen again afterwards.
  XiNumerosDansOrdre(TableDiplomesDesCursus, 0, lignes);
  for (uint32_t n : lignes) {
    if (!XiAllerA(TableDiplomesDesCursus, n)) continue;
    texte_court::Ecrire(TableDiplomesDesCursus->TexteTri, kLongueurTexteTriDiplome,
                        TexteTriDeClasse(TableDiplomesDesCursus->Classe, parCode));
    XiModifier(TableDiplomesDesCursus);
  }
}

int32_t NombreDiplomesDesCursus() { return TableDiplomesDesCursus != nullptr ? XiNombre(TableDiplomesDesCursus) : 0; }

bool AllerALigneDiplomeDesCursus(int32_t ligne) {
  // The tests for a null table and for a line below 1 come first, so neither reaches
  // XiPositionner.
  return TableDiplomesDesCursus != nullptr && ligne >= 1 &&
         XiPositionner(TableDiplomesDesCursus, kIndexDiplomesDesCursusTri, ligne);
}

std::string LibelleDiplomeDesCursus(bool avecCode, bool avecNom, const std::string& separateur) {
  if (TableDiplomesDesCursus == nullptr || XiNumeroCourant(TableDiplomesDesCursus) == 0) return {};
  const TypeRessource* r = RessourceDiplome(TableDiplomesDesCursus->Classe);
  if (r == nullptr) return {};
  std::string texte = avecCode ? SansBlancsDiplome(texte_court::Lire(r->Code, kLongueurCode)) : std::string();
  if (avecNom) {
    // With code "C1", name "Commerce" and separator "-", the result is "C1 - Commerce"; with a
    // single blank as separator, the inner trim removes it and leaves "C1 Commerce". Without a
    // code, "-" is dropped so that the text does not begin with it.
    const std::string sep = texte.empty() && separateur != " " ? std::string() : separateur;
    texte = SansBlancsDiplome(texte + " " + SansBlancsDiplome(sep + " " + SansBlancsDiplome(texte_court::Lire(r->Nom, kLongueurNom))));
  }
  return texte;
}

// Counts the rows of the table as it stands, so it must be filled for the same `cursus`
// beforehand. An empty selection takes the title for several curricula.
std::string TitreDiplomesDesCursus(const std::vector<uint32_t>& cursus) {
  const std::string nombre = std::to_string(NombreDiplomesDesCursus());
  if (cursus.size() == 1) return TraduireCle("EcrCursusLstDiplomeTitre") + " " + LibelleCursus(cursus.front()) + " : " + nombre;
  return TraduireCle("EcrCursusLstDiplomeTitreMultiSelection") + " : " + nombre;
}

}  // namespace velcor::ecrans
