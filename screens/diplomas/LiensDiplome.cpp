/*
 * Creates, removes and describes the links between parts, and changes the two policies that tie
 * links to students. Each operation on the link table saves the current position and restores it
 * afterwards, so callers can keep walking the table. Links imposed by the students are marked
 * compulsory and are left in place by the manual removals here. The policy changes update the
 * links first and are then confirmed by reading the stored value again.
 */
#include "screens/diplomas/LiensDiplome.h"

#include "controls/VclDialogue.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/diplomas/TablesLiens.h"

namespace velcor::ecrans {

namespace {

// The link of a and b as it stands: present, and whether compulsory.
bool LienActuel(uint32_t a, uint32_t b, bool& obligatoire) {
  // o starts at 0 and counts only when a link was found, so obligatoire is never true for two
  // unlinked parts.
  uint8_t o = 0;
  SauverPositionLiensParties();
  const bool lie = TableLiensParties != nullptr && PartiesLieesObligatoire(a, b, o);
  RestaurerPositionLiensParties();
  obligatoire = lie && o != 0;
  return lie;
}

}  // namespace

// Returns true only when a link was really added or removed. An existing link is removed unless
// compulsory; a missing one is created only after the check allows it.
bool BasculerLien(uint32_t premiere, uint32_t seconde) {
  if (TableLiensParties == nullptr) return false;
  bool obligatoire = false;
  if (LienActuel(premiere, seconde, obligatoire)) {
    // What the students impose is not undone by hand.
    if (obligatoire) return false;
    SauverPositionLiensParties();
    const bool fait = SupprimerLienParties(premiere, seconde, false);
    RestaurerPositionLiensParties();
    return fait;
  }
  SauverPositionLiensParties();
  const int32_t code = VerifierLienParties(premiere, seconde);
  RestaurerPositionLiensParties();
  if (code == 0) {
    SauverPositionLiensParties();
    const bool fait = CreerLienParties(premiere, seconde, false);
    RestaurerPositionLiensParties();
    return fait;
  }
  // Codes 2 and 3 have a message for the user; any other non-zero code refuses without one.
  if (code == 2 || code == 3)
    controls::OrzMessageDlg(true,
                            TraduireCle(code == 2 ? "SupConstLien_impossible_:_les_ressources_apparti7"
                                                  : "EcrAffLiensCoursCommun"),
                            TraduireCle("EcrAffLiensLienImpossible"), controls::GM_Confirmation, controls::mdbOk);
  return false;
}

// Looks up the refusal code, then passes on to the other overload. A row built as linked skips the
// lookup, since its code is not used there.
EtatCelluleLien EtatCelluleLienDe(ListeLiensDiplome liste, bool lieALaConstruction, uint32_t p, uint32_t r,
                                  bool selectionnee, bool gestionEleves, bool elevesEnCommun) {
  int32_t code = 0;
  if (!lieALaConstruction) {
    SauverPositionLiensParties();
    code = VerifierLienParties(p, r);
    RestaurerPositionLiensParties();
  }
  return EtatCelluleLienDe(liste, lieALaConstruction, p, r, selectionnee, gestionEleves, elevesEnCommun, code);
}

EtatCelluleLien EtatCelluleLienDe(ListeLiensDiplome liste, bool lieALaConstruction, uint32_t p, uint32_t r,
                                  bool selectionnee, bool gestionEleves, bool elevesEnCommun, int32_t code) {
  EtatCelluleLien e;
  if (lieALaConstruction) {
    bool obligatoire = false;
    // The row was built as linked but the link may have gone since; the cell then keeps its
    // default state.
    if (!LienActuel(p, r, obligatoire)) return e;
    // The selected row is not greyed, whether its link is compulsory or, further down, refused.
    e.Grise = obligatoire && !selectionnee;
    // The other diplomas' rows are there because the two share students.
    const bool partages = liste == ListeLiensDiplome::AutresDiplomes || elevesEnCommun;
    e.Image = gestionEleves && partages ? "LIENAVECETUDIANTS" : "LIEN";
    return e;
  }
  e.Grise = !selectionnee && code != 0;
  if (gestionEleves && elevesEnCommun) e.Image = selectionnee ? "LIENETUDIANTSSANSLIENBLANC" : "LIENETUDIANTSSANSLIEN";
  return e;
}

// The compulsory link is tested first and so wins over shared students. An empty key means that
// neither case applies.
std::string CleBulleLien(ListeLiensDiplome liste, uint32_t p, uint32_t r, bool elevesEnCommun) {
  const bool diplome = liste == ListeLiensDiplome::Diplome;
  bool obligatoire = false;
  if (LienActuel(p, r, obligatoire) && obligatoire)
    return diplome ? "EcrAffLiensCommentaire2" : "EcrAffLiensCommentaire4";
  if (elevesEnCommun) return diplome ? "EcrAffLiensCommentaire3" : "EcrAffLiensCommentaire5";
  return std::string();
}

int32_t AppliquerSaisieLien(uint32_t partie, const EnsembleCardinaux& ressources, bool mettre) {
  if (ressources.Nombre == 0 || TableLiensParties == nullptr) return 0;
  SauverPositionLiensParties();
  int32_t faits = 0;
  if (mettre) {
    faits = CreerLiensPartieAvecSelection(partie, ressources);
  } else {
    // The links removed are counted as a difference: with 5 linked before, 2 of them compulsory, 2
    // remain and the result is 3. If the part is not found, both counts are equal and the result
    // is 0.
    int32_t avant = 0;
    for (int32_t i = 0; i < ressources.Nombre; ++i) avant += PartiesLiees(partie, ressources.Valeurs[i]) ? 1 : 0;
    // The removal acts on the part found just before it. Compulsory links stay: the students
    // impose them.
    SauverPositionRessources();
    if (XiAllerA(TableRessources, partie)) SupprimerLiensPartiesAvecSelection(partie, ressources, false);
    RestaurerPositionRessources();
    int32_t apres = 0;
    for (int32_t i = 0; i < ressources.Nombre; ++i) apres += PartiesLiees(partie, ressources.Valeurs[i]) ? 1 : 0;
    faits = avant - apres;
  }
  RestaurerPositionLiensParties();
  return faits;
}

bool LiensAutresDiplomesSelonEleves() { return ParametresDeLaBase().LiensSelonAutresClasses() != 0; }

bool LiensSelonElevesDeLaClasse(uint32_t classe) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  // The kind is tested before the class fields are read; a resource that is not a class, or is not
  // found, gives false.
  const bool oui = XiAllerA(TableRessources, classe) && TableRessources->Genre == kGenreClasse &&
                   TableRessources->Classe.LiensSelonEleves != 0;
  RestaurerPositionRessources();
  return oui;
}

bool ChoisirLiensSelonElevesClasse(uint32_t classe, bool selonEleves) {
  // No class, or a choice already in force, counts as no change and avoids touching the links.
  if (classe == 0 || LiensSelonElevesDeLaClasse(classe) == selonEleves) return false;
  SauverPositionRessources();
  const bool fait = ModifierLiensSelonElevesClasseDe(classe, selonEleves);
  RestaurerPositionRessources();
  return fait && LiensSelonElevesDeLaClasse(classe) == selonEleves;
}

bool ChoisirLiensAutresDiplomesSelonEleves(bool selonEleves) {
  if (LiensAutresDiplomesSelonEleves() == selonEleves) return false;
  // The links follow the new choice first; only when that was done is the setting changed, so that
  // a refusal or a cancel leaves the setting (and a server's) as it was. Meanwhile the check of the
  // students in common looks at the pairs of other diplomas as the new choice will have them.
  bool applique = false;
  {
    // The guard refers to the saved policy, so that copy must be declared before it and outlive
    // it. Its destructor puts the policy back however the block is left, before the setting is
    // written below.
    auto politique = CascadesRessources.LiensAutresClassesSelonEleves;
    struct Remise {
      decltype(politique)& garde;
      ~Remise() { CascadesRessources.LiensAutresClassesSelonEleves = garde; }
    } remise{politique};
    CascadesRessources.LiensAutresClassesSelonEleves = [selonEleves] { return selonEleves; };
    applique = ModifierLiensAutresClasses(selonEleves);
  }
  if (!applique) return false;
  ParametresDeLaBase().SetLiensSelonAutresClasses(selonEleves ? 1 : 0);
  // The setting is read back, so true means the new choice is really the one in force.
  return LiensAutresDiplomesSelonEleves() == selonEleves;
}

}  // namespace velcor::ecrans
