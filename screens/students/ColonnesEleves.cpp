/*
 * Turns the current student into cell texts and sort keys, and lays out the columns of a student
 * list. Identifiers become column numbers first, and texts and keys are then chosen by number.
 * Apart from the birth date and the visibility, a key is cut from the cell's text, so rows sort by
 * what they show. The caller must place the students table beforehand, since these routines read
 * its current record. The layout comes from the column catalogue and the shell's work area.
 */
#include "screens/students/ColonnesEleves.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "controls/OrzSortedStringList.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/common/ServicesEleves.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::ecrans {

// The placeholder identifier gives 0, not -1, which is why CleTriEleve refuses every number below
// 1.
int32_t NumeroColonneEleve(const std::string& identifiant) {
  for (int32_t n = 0; n < kNombreColonnesEleves; ++n)
    if (identifiant == kColonnesEleves[n]) return n;
  return -1;
}

std::string TexteColonneEleve(int32_t colonne) {
  if (TableEleves == nullptr || XiNumeroCourant(TableEleves) == 0) return std::string();
  switch (colonne) {
    case 1: return NomEleveCourant();
    case 2: return PrenomEleveCourant();
    case 3: return TexteDateNaissanceEleve();
    case 4: return TexteSexeEleve(false);
    case 5: return ListeClassesEleveCourant();
    case 6: return TexteMajeurEleve();
    case 7: return NumeroNationalEleveCourant();
    // This text depends on the students' entry in RangsFamillesAffichees, so the same student can
    // get another text and another sort key when that entry changes.
    case 8: return LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleEleves], kFamilleEleves);
    case 9: return ListeGroupesEleveCourant();
    case 10: return ProprietaireEleveCourant();
    case 12: return EmailEleveCourant();
    case 13: return IdentifiantExterneEleveCourant();
    default: return std::string();
  }
}

std::string CleDateNaissanceEleve(double date) {
  if (date <= 0) return kCleTriEleveVide;
  const platform::DateCivile d = platform::DecoderDate(date);
  char tampon[16];
  // Zero padding makes text order the same as date order: 5 March 2010 gives "20100305", which
  // sorts before "20101201". The "zzzz" of a missing date comes after any digits.
  std::snprintf(tampon, sizeof tampon, "%04d%02d%02d", d.Annee, d.Mois, d.Jour);
  return tampon;
}

void CleTriEleve(const std::string& colonne, std::string& cle) { CleTriEleve(NumeroColonneEleve(colonne), cle); }

void CleTriEleve(int32_t colonne, std::string& cle) {
  // Set before the checks, so that each early return leaves a usable key.
  cle = kCleTriEleveVide;
  if (colonne < 1 || colonne >= kNombreColonnesEleves || TableEleves == nullptr || XiNumeroCourant(TableEleves) == 0)
    return;
  switch (colonne) {
    case kColEleveNaissance: cle = CleDateNaissanceEleve(TableEleves->DateNaissance); return;
    // The empty key puts visible students ahead of the hidden ones, which keep "zzzz".
    case kColEleveVisible:
      // The user's own view of the student, as its cell shows it.
      if (shell::EleveCourantVisible() != 0) cle.clear();
      return;
    default: break;
  }
  std::string t = TexteColonneEleve(colonne);
  // A missing e-mail keeps "zzzz" and goes to the end, while a missing family gives an empty key
  // and goes to the top.
  const bool videEnDernier = colonne != kColEleveNom && colonne != 4 && colonne != kColEleveFamille &&
                             colonne != kColEleveProprietaire;
  if (t.empty() && videEnDernier) return;
  // Values that share their first 40 bytes get equal keys.
  if (t.size() > kLongueurCleTriEleve) t.resize(kLongueurCleTriEleve);
  cle = std::move(t);
}

void AppliquerCatalogueColonnesEleves(controls::TOrzSortedStringList& l, bool modifiables) {
  if (TableCatalogueColonnes == nullptr) return;
  // The clamp keeps the slot inside the seven widths of a catalogue record.
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  colonnes::SauverPositionColonnes();
  int position = 0;
  // The walk starts from position 0 of this kind and stops at the first record of another kind, so
  // it depends on the index sorting by kind, then position.
  TableCatalogueColonnes->Genre = colonnes::GenreListeEleves;
  TableCatalogueColonnes->Position = 0;
  for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
       ok && TableCatalogueColonnes->Genre == colonnes::GenreListeEleves;
       ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    // Columns the list lacks are skipped before the counter moves, so positions stay contiguous:
    // with the second of three missing, the others get 1 and 2.
    if (l.NumeroColonne(id) <= 0) continue;
    const uint8_t d = TableCatalogueColonnes->Drapeaux;
    if (TableCatalogueColonnes->Largeurs[emplacement] > 0) l.FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
    l.DeplacerColonne(id, ++position);
    l.SetColonneAffichable(id, (d & colonnes::DrapeauColonneAffichable) != 0);
    l.AfficherColonne(id, (d & colonnes::DrapeauColonneAffichee) != 0);
    if (modifiables) l.SetColonneModifiable(id, (d & colonnes::DrapeauColonneModifiable) != 0);
  }
  colonnes::RestaurerPositionColonnes();
}

int32_t LargeurFixeColonneEleve(int32_t colonne, int32_t classeLargeur) {
  // Wide enough for a whole date or number and for the bold short title, at each class's font.
  static constexpr std::array<int32_t, 7> kNaissance{64, 64, 66, 70, 70, 70, 70}, kSexe{24, 24, 26, 28, 28, 28, 28},
      kMajeur{30, 30, 32, 34, 34, 34, 34}, kNumero{86, 86, 90, 100, 100, 100, 100};
  // Classes 1 to 7 become indexes 0 to 6, and values outside are pulled in: class 0 reads index 0,
  // class 9 reads index 6. Class 3 gives a birth date 66 wide.
  const auto i = static_cast<size_t>(std::clamp(classeLargeur, 1, 7) - 1);
  switch (colonne) {
    case 3: return kNaissance[i];
    case 4: return kSexe[i];
    case 6: return kMajeur[i];
    case 7: return kNumero[i];
    default: return 0;
  }
}

void FixerLargeursColonnesEleves(controls::TOrzSortedStringList& l, std::initializer_list<int32_t> colonnes) {
  for (int32_t c : colonnes) {
    const int32_t largeur = LargeurFixeColonneEleve(c, shell::Travail.ClasseLargeur);
    // The width is tested first: it is 0 for a number outside the table, so such a number does not
    // index kColonnesEleves.
    if (largeur > 0 && l.NumeroColonne(kColonnesEleves[c]) > 0) l.FixerLargeurColonneParNom(kColonnesEleves[c], largeur);
  }
}

}  // namespace velcor::ecrans
