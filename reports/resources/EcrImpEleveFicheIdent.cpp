/*
 * Builds the printed identity sheets of students as a sequence of styled text rows. The print
 * choice decides which students are listed; for a student, the heading, the identity rows and the
 * schooling rows are then added in that order. The text helpers take no student argument: they
 * read the current record of the student table, so the table has to be moved to the student before
 * any row is built. The resource table is moved the same way while parts and options are laid out,
 * and both positions are restored afterwards.
 */
#include "reports/resources/EcrImpEleveFicheIdent.h"

#include <algorithm>
#include <memory>

#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/resources/EcrImpEleveListe.h"
#include "screens/common/ServicesEleves.h"
#include "screens/resources/TrisListes.h"
#include "screens/students/LignesListeEleves.h"

namespace velcor::ressources {

namespace {

bool AjouterRessourceCourante(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// The division parts (or options) of the current student in increasing resource record number.
std::vector<uint32_t> Elements(bool options) {
  std::vector<uint32_t> e;
  if (options)
    ParcourirOptionsEleveCourant(&AjouterRessourceCourante, &e);
  else
    ParcourirPartiesEleveCourant(&AjouterRessourceCourante, &e);
  // Increasing order matters to Cote::Ligne, which compares an element's class only with the one
  // before it: elements of a class that are not adjacent here get that class's line again.
  std::sort(e.begin(), e.end());
  return e;
}

// The rows the list would show for "extraction" (the marked students) or "all", in its order.
std::vector<uint32_t> ElevesDeLaListe(bool marques) {
  ecrans::TLignesListeEleves lignes;
  lignes.Remplir(marques);
  // These are the list screen's criteria; the student list print sorts its own rows on the print
  // criteria instead.
  lignes.Trier(ecrans::CritereTriEcran(ecrans::GenreTri::Eleves, 0), ecrans::CritereTriEcran(ecrans::GenreTri::Eleves, 1));
  std::vector<uint32_t> eleves;
  for (int32_t i = 1; i <= lignes.Nombre(); ++i) eleves.push_back(lignes.EleveDeLigne(i));
  return eleves;
}

// One side of the side-by-side lists: its elements, the next one and the class of its last line.
struct Cote {
  // This has to stay the first field: AjouterPartiesEtOptions initialises a side with braces from
  // its elements alone and leaves the others at their defaults.
  std::vector<uint32_t> Elements;
  size_t Suivant = 0;
  uint32_t Classe = 0;
  bool Perdu = false;  // an element the resource table no longer holds
  // The side's text on this row: a class line or an element line (then `element` is true).
  std::string Ligne(bool options, bool& element) {
    // Cleared first, so that a class line, an exhausted side and a lost element all report false.
    element = false;
    if (Suivant >= Elements.size()) return {};
    if (!XiAllerA(TableRessources, Elements[Suivant])) {
      Perdu = true;
      return {};
    }
    const uint32_t partie = Elements[Suivant];
    const uint32_t c = RessourceDeRattachement();
    if (c != Classe) {
      // A class line uses up a row without advancing Suivant, so the next call finds the same
      // element with its class already noted. Parts p1 and p2 of class A followed by p3 of class B
      // give five rows: A, p1, p2, B, p3. An attachment number of 0 equals the initial Classe and
      // gets no line.
      Classe = c;
      return NomRessource(c);
    }
    element = true;
    ++Suivant;
    // Going back to the element makes its own name the one read below, wherever the class lookups
    // left the table.
    XiAllerA(TableRessources, partie);
    if (options) return "   " + NomRessourceCourante();
    return "   <" + LireNomPartition(static_cast<int32_t>(PartitionDeRessource(partie))) + "> " + NomRessourceCourante();
  }
};

}  // namespace

TFicheImpEleveFicheIdent::TFicheImpEleveFicheIdent() : TFicheImpFicheIdent(kNumeroImpressionFicheEleves, true) {
  Selection = &ElevesSelectionnesListe;
}

void TFicheImpEleveFicheIdent::FormCreate() {
  if (CompterEleves(1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEleveFicheIdent::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  // The counts are those of the students the fill prints.
  p.DefinirNombreExtraction(static_cast<int32_t>(ElevesDeLaListe(true).size()), true);
  p.DefinirNombreTout(static_cast<int32_t>(ElevesDeLaListe(false).size()), true);
}

std::vector<uint32_t> TFicheImpEleveFicheIdent::Personnes() {
  const int choix = ChoixCourant();
  // Selection can be replaced or emptied from outside, and calling an empty std::function throws,
  // hence the test.
  if (choix == listes::kChoixSelection) return Selection ? Selection() : std::vector<uint32_t>{};
  if (choix != listes::kChoixExtraction && choix != listes::kChoixTout) return {};
  return ElevesDeLaListe(choix == listes::kChoixExtraction);
}

bool TFicheImpEleveFicheIdent::AjouterFiche(uint32_t eleve) {
  if (TableEleves == nullptr) return false;
  XiSauverPosition(TableEleves);
  // Restores the student table's position on every return below, including the one for a student
  // that cannot be found, which adds no row.
  struct Fin {
    ~Fin() { XiRestaurerPosition(TableEleves); }
  } fin;
  if (!XiAllerA(TableEleves, eleve)) return false;
  AjouterTitre(kFicheEntete, PremierPrenomEleveCourant() + " " + NomEleveCourant());
  AjouterBlanches(2);
  AjouterSectionIdentite();
  AjouterSectionScolarite();
  return true;
}

void TFicheImpEleveFicheIdent::AjouterSectionIdentite() {
  const bool feminin = TableEleves->Sexe != 0;
  AjouterTitre(kFicheTitre, Traduire("EcrImpEleveFicheIdentIdentite"));
  AjouterBlanches(1);
  // Label and value rows go in pairs, with the same argument positions in both. For a male student
  // the fourth text stays empty in the two rows.
  Ajouter(kFicheLibelles2, Traduire("EcrImpEleveFicheIdentNom"), {}, feminin ? Traduire("EcrImpEleveFicheIdentNomJF") : "");
  Ajouter(kFicheValeurs2, NomEleveCourant(), {}, feminin ? NomJeuneFilleEleveCourant() : "");
  Ajouter(kFicheLibelles2);
  Ajouter(kFicheLibelles2, Traduire("EcrImpEleveFicheIdentPrenom"), {}, {}, {}, Traduire("EcrImpEleveFicheIdentNationalite"));
  Ajouter(kFicheValeurs2, PrenomEleveCourant(), {}, {}, {}, TexteNationaliteEleveCourant());
  Ajouter(kFicheLibelles2);
  Ajouter(kFicheLibelles3, Traduire("EcrImpEleveFicheIdentDateNaissance"), Traduire("EcrImpEleveFicheIdentSexe"),
          Traduire("EcrImpEleveFicheIdentLieuNaissance"), {}, Traduire("EcrImpEleveFicheIdentNoNational"));
  Ajouter(kFicheValeurs3, TexteDateNaissanceEleve() + " " + TexteMajeurEleve(), TexteSexeEleve(true),
          TexteLieuNaissanceEleveCourant(), {}, NumeroNationalEleveCourant());
  AjouterCoordonnees(TexteChampEleve(), Adresse1EleveCourant(), Adresse2EleveCourant(), CodePostalEleveCourant(),
                     VilleEleveCourant(), TelFixeEleveCourant(), TelPortableEleveCourant());
}

void TFicheImpEleveFicheIdent::AjouterSectionScolarite() {
  AjouterTitre(kFicheTitre, Traduire("EcrImpEleveFicheIdentScolarite"));
  AjouterBlanches(1);
  if (TableEleves->Redoublant != 0) {
    Ajouter(kFicheValeurs1, TexteRedoublantEleve(true));
    Ajouter(kFicheLibelles1);
  }
  Ajouter(kFicheLibelles1, Traduire("EcrImpEleveFicheIdentDiplome"));
  Ajouter(kFicheValeurs1, ecrans::ListeClassesEleveCourant());
  Ajouter(kFicheLibelles1);
  Ajouter(kFicheLibelles1, Traduire("EcrImpEleveFicheIdentTD"), {}, {}, Traduire("EcrImpEleveFicheIdentOptions"));
  AjouterPartiesEtOptions();
  Ajouter(kFicheLibelles1);
  Ajouter(kFicheLibelles1, Traduire("EcrImpEleveFicheIdentModaliteInscription"));
  const std::string modalite = TexteModaliteAdmissionEleveCourant();
  Ajouter(kFicheValeurs1, modalite);
  // The value row is added even when empty; skipping the spacer then leaves one blank row before
  // the next label instead of two.
  if (!modalite.empty()) Ajouter(kFicheLibelles1);
  Ajouter(kFicheLibelles1, Traduire("EcrImpEleveFicheIdentCursus"));
  Ajouter(kFicheValeurs1, CursusEleveCourant());
  Ajouter(kFicheBas);
  AjouterBlanches(1);
}

void TFicheImpEleveFicheIdent::AjouterPartiesEtOptions() {
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  struct Fin {
    ~Fin() { RestaurerPositionRessources(); }
  } fin;
  Cote parties{Elements(false)}, options{Elements(true)};
  const size_t n = std::max(parties.Elements.size(), options.Elements.size());
  while (n >= std::max(parties.Suivant, options.Suivant) + 1) {
    bool elementA = false, elementD = false;
    const std::string a = parties.Ligne(false, elementA);
    // A lost element ends the block before its row is added. Rows already added stay, and the
    // schooling section goes on with its next label.
    if (parties.Perdu) return;
    const std::string d = options.Ligne(true, elementD);
    if (options.Perdu) return;
    // The negated flags set class lines apart from element lines. An exhausted side also passes
    // true, with an empty text.
    Ajouter(kFicheValeurs1, a, {}, {}, d, {}, !elementA, !elementD);
  }
}

bool ImprimerFichesEleves(bool requeteSeule) {
  return LancerImpressionFicheIdent(requeteSeule, [] { return std::make_unique<TFicheImpEleveFicheIdent>(); });
}

}  // namespace velcor::ressources
