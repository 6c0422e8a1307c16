/*
 * Keeps two transient tables of check rows, one of subjects under headings and one of course
 * types, and turns the ticked rows into zero-hour contributions. RemplirSujetsEtTypes must run
 * first and again after a change of TriSujets, since labels and headings are computed only there.
 * Clicks address rows by display rank and change the record in place, so the tables themselves
 * hold the ticks and the open headings. MatieresCochees and TypologiesCochees read the ticks back,
 * and AjouterApportsSelection tries each combination with each element.
 */
#include "screens/curricula/SelectionSujetsEtTypes.h"

#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

// Null until the tables are filled and after they are freed. Each pointer also gives access to the
// current record, which is why rows are written through it before XiInserer or XiModifier.
TypeSujetSelection* TableSujetsSelection = nullptr;
TypeTypeSelection* TableTypesSelection = nullptr;
TriSelectionSujets TriSujets;

namespace {

// Shortens only: a shorter text is not padded. The limit counts bytes.
std::string CouperSujets(std::string texte, size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

// An empty text stays empty, which later gives the heading of character 0.
std::string PremiereLettreMajuscule(const std::string& texte) {
  if (texte.empty()) return {};
  return platform::DepuisQString(platform::VersQString(texte.substr(0, 1)).toUpper());
}

// Answers false when the table refuses the row, which the caller uses to detect a label already
// present.
bool InsererSujet(const std::string& libelle, uint32_t matiere, uint8_t visible) {
  TypeSujetSelection ligne;
  texte_court::Ecrire(ligne.Libelle, kLongueurLibelleSujet, libelle);
  ligne.Matiere = matiere;
  ligne.Visible = visible;
  *TableSujetsSelection = ligne;
  return XiInserer(TableSujetsSelection);
}

// The rows of the heading of record number `rubrique`, up to the next heading, in label order.
std::vector<uint32_t> SujetsDeLaRubrique(uint32_t rubrique) {
  std::vector<uint32_t> ordre, sujets;
  // Walks the label index, not the display index: there a heading is followed by its subjects
  // whether they are shown or hidden.
  XiNumerosDansOrdre(TableSujetsSelection, kIndexSujetsLibelle, ordre);
  bool dedans = false;
  for (uint32_t n : ordre) {
    const auto* r = static_cast<const TypeSujetSelection*>(XiEnregistrement(TableSujetsSelection, n));
    if (n == rubrique) {
      dedans = true;
      continue;
    }
    if (!dedans) continue;
    // Subject 0 marks a heading, so the next one ends the group.
    if (r->Matiere == 0) break;
    sujets.push_back(n);
  }
  return sujets;
}

std::vector<uint32_t> CochesDansOrdre(const void* table, int32_t index, bool sujets) {
  std::vector<uint32_t> ordre, coches;
  if (table == nullptr) return coches;
  XiNumerosDansOrdre(table, index, ordre);
  for (uint32_t n : ordre) {
    if (sujets) {
      const auto* r = static_cast<const TypeSujetSelection*>(XiEnregistrement(table, n));
      // Visibility is not tested: a subject ticked under a heading that was closed afterwards
      // still counts.
      if (r->Matiere != 0 && r->Coche) coches.push_back(r->Matiere);
    } else {
      const auto* r = static_cast<const TypeTypeSelection*>(XiEnregistrement(table, n));
      if (r->Coche) coches.push_back(r->Typologie);
    }
  }
  return coches;
}

}  // namespace

// Builds the label from the sort in force. The last cut to 30 decides what remains: in the code
// sort a code of 5 bytes and its space leave 24 bytes for the name. In the name sort a name of 30
// bytes or more leaves no room for the code, so two such names with the same first 30 bytes give
// the same label.
std::string LibelleSujetSelection(const std::string& code, const std::string& nom, const std::string& sousFamille) {
  std::string t;
  if (TriSujets.Famille != 0) t = sousFamille + " " + nom + " " + code;
  else if (TriSujets.ParCode) t = CouperSujets(CouperSujets(code + " ", 17) + nom, 47);
  else t = CouperSujets(CouperSujets(nom + " ", 31) + code, 47);
  return CouperSujets(t, kLongueurLibelleSujet);
}

std::string RubriqueSujetSelection(const std::string& code, const std::string& nom, const std::string& sousFamille) {
  // The heading is taken from the part the label starts with. This keeps it in front of its
  // subjects in the label index, on which SujetsDeLaRubrique relies.
  std::string t = TriSujets.Famille != 0 ? sousFamille : PremiereLettreMajuscule(TriSujets.ParCode ? code : nom);
  t = CouperSujets(t, kLongueurLibelleSujet);
  // The subjects without it head under one character 0, which sorts first.
  return t.empty() ? std::string(1, '\0') : t;
}

// Can be called repeatedly, as null tables are skipped. The pointers are reset so that the
// counting and positioning functions then answer 0 or false.
void LibererSujetsEtTypes() {
  if (TableSujetsSelection != nullptr) XiDetruireTable(TableSujetsSelection);
  if (TableTypesSelection != nullptr) XiDetruireTable(TableTypesSelection);
  TableSujetsSelection = nullptr;
  TableTypesSelection = nullptr;
}

void RemplirSujetsEtTypes(bool extraitesSeulement) {
  LibererSujetsEtTypes();
  XiCreerTable(TableSujetsSelection, 0, static_cast<int32_t>(sizeof(TypeSujetSelection)), 2);
  TypeSujetSelection* s = TableSujetsSelection;
  // This index is unique on visibility and label together. It is what lets a heading or a subject
  // label enter only once.
  XiDefinirIndexSegments(s, kIndexSujetsAffichage, true,
                         {{&s->Visible, 1, ComparerOctetInverse},
                          {s->Libelle, kLongueurLibelleSujet + 1, ComparerChaineCourte}});
  XiDefinirIndexSegments(s, kIndexSujetsLibelle, false, {{s->Libelle, kLongueurLibelleSujet + 1, ComparerChaineCourte}});
  XiCreerTable(TableTypesSelection, 0, static_cast<int32_t>(sizeof(TypeTypeSelection)), 1);
  TypeTypeSelection* t = TableTypesSelection;
  XiDefinirIndexSegments(t, kIndexTypesRang, true, {{&t->Rang, 4, ComparerEntierLong}, {&t->Typologie, 4, ComparerCardinal}});

  if (TableMatieres != nullptr) {
    // The walk moves the current record of the shared subject table, so its position is put back
    // after the loop.
    XiSauverPosition(TableMatieres);
    const uint32_t haut = XiPlusHautNumero(TableMatieres);
    // The first record is the reserved subject.
    for (uint32_t m = 2; m <= haut; ++m) {
      // Numbers without a record are passed over, as the loop runs up to the highest number and
      // not over a count.
      if (!XiAllerA(TableMatieres, m)) continue;
      if (TableMatieres->Visible == 0 || (extraitesSeulement && TableMatieres->DansExtraction == 0)) continue;
      const std::string code = texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere);
      const std::string nom = texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere);
      const std::string sousFamille =
          TriSujets.Famille != 0 ? LibelleSousFamilleElement(TriSujets.Famille, kFamilleMatieres) : std::string();
      // A subject whose label is refused as a duplicate gets no row and asks for no heading.
      if (!InsererSujet(LibelleSujetSelection(code, nom, sousFamille), m, 0)) continue;
      // The answer is ignored on purpose of the unique index: after Maths has made the heading
      // "M", the same heading asked for by Musique is refused and the first one serves both.
      InsererSujet(RubriqueSujetSelection(code, nom, sousFamille), 0, 1);
    }
    XiRestaurerPosition(TableMatieres);
  }
  if (TableTypologiesCours != nullptr) {
    SauverPositionTypologiesCours();
    int32_t rang = 0;
    for (bool ok = XiPremier(TableTypologiesCours, kIndexNomTypologie); ok;
         ok = XiSuivant(TableTypologiesCours, kIndexNomTypologie)) {
      // Counts the skipped typologies too, so ranks may have gaps, as in 1, 3, 4. Only their order
      // matters; the display row is a position in the index, not this value.
      ++rang;
      if (TableTypologiesCours->Nom[0] == 0 || TableTypologiesCours->Structure == kStructureAucune) continue;
      const uint32_t typologie = XiNumeroCourant(TableTypologiesCours);
      XiSauverPosition(TableTypologiesCours);
      *TableTypesSelection = TypeTypeSelection{typologie, 0, rang};
      XiInserer(TableTypesSelection);
      XiRestaurerPosition(TableTypologiesCours);
    }
    RestaurerPositionTypologiesCours();
  }
}

int32_t NombreSujetsVisibles() {
  if (TableSujetsSelection == nullptr) return 0;
  int32_t n = 0;
  std::vector<uint32_t> ordre;
  XiNumerosDansOrdre(TableSujetsSelection, kIndexSujetsAffichage, ordre);
  for (uint32_t numero : ordre) {
    // Visible rows come first in this index, so the first hidden one ends the count.
    if (static_cast<const TypeSujetSelection*>(XiEnregistrement(TableSujetsSelection, numero))->Visible == 0) break;
    ++n;
  }
  return n;
}

int32_t NombreTypesSelection() { return TableTypesSelection != nullptr ? XiNombre(TableTypesSelection) : 0; }

// Rows count from 1. On success the row is the current record, which callers then read through
// TableSujetsSelection.
bool AllerALigneSujet(int32_t ligne) {
  return TableSujetsSelection != nullptr && ligne >= 1 && XiPositionner(TableSujetsSelection, kIndexSujetsAffichage, ligne);
}

bool AllerALigneType(int32_t ligne) {
  return TableTypesSelection != nullptr && ligne >= 1 && XiPositionner(TableTypesSelection, kIndexTypesRang, ligne);
}

void CliquerSujet(int32_t ligne, bool colonneCoche) {
  if (!AllerALigneSujet(ligne)) return;
  const uint32_t courant = XiNumeroCourant(TableSujetsSelection);
  if (TableSujetsSelection->Matiere != 0) {
    if (!colonneCoche) return;
    TableSujetsSelection->Coche = TableSujetsSelection->Coche ? 0 : 1;
    XiModifier(TableSujetsSelection);
    return;
  }
  // The numbers are collected before any change, because changing Visible moves the rows in the
  // display index. Each subject is inverted on its own, and its tick is left as it was.
  for (uint32_t n : SujetsDeLaRubrique(courant)) {
    if (!XiAllerA(TableSujetsSelection, n)) continue;
    TableSujetsSelection->Visible = TableSujetsSelection->Visible ? 0 : 1;
    XiModifier(TableSujetsSelection);
  }
}

void CocherType(int32_t ligne) {
  if (!AllerALigneType(ligne)) return;
  TableTypesSelection->Coche = TableTypesSelection->Coche ? 0 : 1;
  XiModifier(TableTypesSelection);
}

std::vector<uint32_t> MatieresCochees() { return CochesDansOrdre(TableSujetsSelection, kIndexSujetsLibelle, true); }
std::vector<uint32_t> TypologiesCochees() { return CochesDansOrdre(TableTypesSelection, kIndexTypesRang, false); }

bool ValidationPossible() { return !MatieresCochees().empty() && !TypologiesCochees().empty(); }

// The figures are refusals over attempts: 2 elements, 2 subjects and 3 types make 12 attempts, so
// 5 refusals end the text with " : 5/12". Only a single element is named.
std::string TexteRefusApports(const std::vector<uint32_t>& elements, uint8_t genreElement, const BilanApports& bilan) {
  const bool cursus = genreElement == kGenreApportCursus;
  std::string texte = TraduireCle("EcrLstSelectionModuleMessageEchec") + " ";
  if (elements.size() == 1)
    texte += TraduireCle(cursus ? "EcrLstSelectionModuleMessageEchecCursusMono" : "EcrLstSelectionModuleMessageEchecMono") +
             " " + (cursus ? LibelleCursus(elements.front()) : LibelleModule(elements.front()));
  else
    texte += TraduireCle(cursus ? "EcrLstSelectionModuleMessageEchecCursusMulti" : "EcrLstSelectionModuleMessageEchecMulti");
  return texte + " : " + std::to_string(bilan.Refus) + "/" + std::to_string(bilan.Essais);
}

BilanApports AjouterApportsSelection(const std::vector<uint32_t>& elements, uint8_t genreElement) {
  BilanApports bilan;
  // The ticks are read once, before the first contribution is made. If either list is empty there
  // are no attempts, no refusals and no message.
  const std::vector<uint32_t> matieres = MatieresCochees();
  const std::vector<uint32_t> typologies = TypologiesCochees();
  for (uint32_t element : elements)
    for (uint32_t matiere : matieres)
      for (uint32_t typologie : typologies) {
        ++bilan.Essais;
        // An existing contribution is not changed by 0 hours: it counts as refused too.
        if (!AjouterApportMatiere(0, matiere, element, genreElement, typologie)) ++bilan.Refus;
      }
  if (bilan.Refus > 0)
    controls::OrzMessageDlg(true, TexteRefusApports(elements, genreElement, bilan),
                            TraduireCle("EcrLstSelectionModificationImpossible"), controls::GM_Information, controls::mdbOk);
  return bilan;
}

}  // namespace velcor::ecrans
