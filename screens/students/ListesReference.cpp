/*
 * Manages the rows of three reference tables (places, countries, admission modes) through one
 * class that switches on the kind. Construire stores record numbers in name order, and texts are
 * read from the tables on demand. Changes follow one path: check the right, put the table on the
 * record if there is one, call the table's setter, then rebuild the rows. Because a rebuild can
 * move rows, a rank is valid only until the next change, while a record number can be turned back
 * into a rank with RangDe.
 */
#include "screens/students/ListesReference.h"

#include <QApplication>
#include <algorithm>

#include "controls/VclDialogue.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"

namespace velcor::ecrans {

namespace {

void* TableDeReference(GenreReference g) {
  switch (g) {
    case GenreReference::Lieux: return TableLieux;
    case GenreReference::Pays: return TablePays;
    case GenreReference::Modalites: return TableModalites;
  }
  return nullptr;
}

// The name order: the places' label, the countries' name, the modes' name.
int32_t IndexNomReference(GenreReference g) { return g == GenreReference::Modalites ? 2 : 3; }

// Translation keys, not texts: the message when the entry is in use, and the question asked before
// deleting.
struct MessagesSuppressionReference {
  const char* Refus;
  const char* Confirmation;
};

MessagesSuppressionReference MessagesReference(GenreReference g) {
  switch (g) {
    case GenreReference::Lieux:
      return {"EcrLstSelectionSuppressionImpossible4", "SupAffInfosEleveIdentLieuConfirmerSuppressionLieu"};
    case GenreReference::Pays: return {"EcrLstSelectionSuppressionImpossible2", "EcrLstSelectionSupprimerPays"};
    case GenreReference::Modalites:
      return {"EcrLstSelectionSuppressionImpossible5",
              "SupAffInfosEleveIdentLieuConfirmerSuppressionModaliteAdmission"};
  }
  return {"", ""};
}

// Trims spaces only; tabs and inner spaces stay. For "  Paris " the first letter is at 2 and the
// last at 6, so 5 characters are taken from 2. A text of spaces alone becomes empty, which callers
// treat as nothing typed.
std::string SansBlancsReference(const std::string& s) {
  const size_t d = s.find_first_not_of(' ');
  if (d == std::string::npos) return std::string();
  return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

}  // namespace

// 3 rows give 8, 10 give 10 and 40 give 12.
int32_t LignesVisiblesReference(int32_t nombre) { return std::max(8, std::min(nombre, 12)); }

bool TListeReference::Modifiable() {
  return reseau::ModeAccesCourant != reseau::ModeConsultation && reseau::DroitModifierEleves();
}

void TListeReference::Construire() {
  lignes_.clear();
  void* t = TableDeReference(genre_);
  // Without its table the list is simply empty, since the old rows were already cleared.
  if (t == nullptr) return;
  XiSauverPosition(t);
  const int32_t index = IndexNomReference(genre_);
  for (bool ok = XiPremier(t, index); ok; ok = XiSuivant(t, index)) lignes_.push_back(XiNumeroCourant(t));
  XiRestaurerPosition(t);
}

uint32_t TListeReference::Element(int32_t rang) const {
  return rang >= 1 && rang <= Nombre() ? lignes_[static_cast<size_t>(rang - 1)] : 0;
}

int32_t TListeReference::RangDe(uint32_t element) const {
  const auto it = std::find(lignes_.begin(), lignes_.end(), element);
  return it == lignes_.end() ? 0 : static_cast<int32_t>(it - lignes_.begin()) + 1;
}

// Leaves the table on the record on purpose, without saving its position, because the setters and
// deletions act on the current record.
bool TListeReference::Positionner(uint32_t element) const {
  void* t = TableDeReference(genre_);
  return t != nullptr && element != 0 && XiAllerA(t, element);
}

std::string TListeReference::Texte(int32_t rang, int32_t colonne) const {
  const uint32_t e = Element(rang);
  if (e == 0) return std::string();
  switch (genre_) {
    case GenreReference::Lieux: return LibelleLieu(e);
    case GenreReference::Modalites: return NomModalite(e);
    case GenreReference::Pays:
      return colonne == 0 ? CodePays(e) : colonne == 1 ? NomPays(e) : NationalitePays(e);
  }
  return std::string();
}

int32_t TListeReference::Longueur(int32_t colonne) const {
  if (genre_ == GenreReference::Modalites) return 60;
  if (genre_ == GenreReference::Pays && colonne == 0) return 3;
  return 30;
}

std::string TListeReference::TexteFantome(int32_t rang) const {
  // Column 2 of a country is its nationality.
  return Texte(rang, genre_ == GenreReference::Pays ? 2 : 0);
}

void TListeReference::Refuser() const {
  QApplication::beep();
  controls::OrzMessageDlg(true, TraduireCle("SupConstNomDejaDansListe"), "", controls::GM_Information, controls::mdbOk);
}

// For a country this is the last step of the entry: the nationality arrives here, while the code
// and name wait in CodeNouveau and NomNouveau.
ResultatReference TListeReference::Creer(const std::string& saisi, uint32_t& cree) {
  cree = 0;
  const std::string texte = SansBlancsReference(saisi);
  if (!Modifiable() || texte.empty()) return ResultatReference::Ignore;
  void* t = TableDeReference(genre_);
  if (t == nullptr) return ResultatReference::Ignore;
  bool ok = false;
  switch (genre_) {
    case GenreReference::Lieux: ok = CreerLieu(texte); break;
    case GenreReference::Modalites: ok = CreerModalite(texte); break;
    case GenreReference::Pays:
      // The setter takes the name, then the nationality, then the code, which is not the order of
      // the columns.
      ok = CreerPays(SansBlancsReference(NomNouveau), texte, SansBlancsReference(CodeNouveau));
      break;
  }
  if (!ok) {
    Refuser();
    return ResultatReference::Refuse;
  }
  // After a successful creation the table stands on the new record. On every other outcome the
  // number stays 0.
  cree = XiNumeroCourant(t);
  // Cleared only on success, so after a refusal the code and name already typed are still there
  // for another try.
  CodeNouveau.clear();
  NomNouveau.clear();
  Construire();
  return ResultatReference::Fait;
}

ResultatReference TListeReference::Modifier(int32_t rang, int32_t colonne, const std::string& saisi) {
  const std::string texte = SansBlancsReference(saisi);
  // This also positions the table for the setter called below.
  if (!Modifiable() || !Positionner(Element(rang))) return ResultatReference::Ignore;
  // A name may not be emptied; a country's code may.
  if (texte.empty() && !(genre_ == GenreReference::Pays && colonne == 0)) return ResultatReference::Ignore;
  // An unchanged text is dropped here, so leaving a cell as it was causes neither a write nor a
  // rebuild.
  if (texte == Texte(rang, colonne)) return ResultatReference::Ignore;
  bool ok = false;
  switch (genre_) {
    case GenreReference::Lieux: ok = ModifierLibelleLieu(texte); break;
    case GenreReference::Modalites: ok = RenommerModalite(texte); break;
    case GenreReference::Pays:
      ok = colonne == 0 ? ModifierCodePays(texte) : colonne == 1 ? ModifierNomPays(texte) : ModifierNationalitePays(texte);
      break;
  }
  if (!ok) {
    Refuser();
    return ResultatReference::Refuse;
  }
  // The new name may sort elsewhere, so the record may no longer be at this rank.
  Construire();
  return ResultatReference::Fait;
}

ResultatReference TListeReference::Supprimer(int32_t rang) {
  if (!Modifiable() || !Positionner(Element(rang))) return ResultatReference::Ignore;
  bool utilise = false;
  switch (genre_) {
    // The usage tests take no argument: they look at the record the table was just placed on.
    case GenreReference::Lieux: utilise = LieuUtilise(); break;
    case GenreReference::Pays: utilise = PaysUtilise(); break;
    case GenreReference::Modalites: utilise = ModaliteUtilisee(); break;
  }
  const MessagesSuppressionReference m = MessagesReference(genre_);
  if (utilise) {
    controls::OrzMessageDlg(true, TraduireCle(m.Refus), TraduireCle("EcrLstSelectionSuppressionImpossible3"),
                            controls::GM_Information, controls::mdbOk);
    return ResultatReference::EnUtilisation;
  }
  // Any answer other than yes, including closing the question, cancels.
  if (controls::OrzMessageDlg(true, TraduireCle(m.Confirmation), "", controls::GM_Confirmation,
                              controls::mdbYes | controls::mdbNo) != controls::mrYes)
    return ResultatReference::Annule;
  // The question may have let the table move.
  if (!Positionner(Element(rang))) return ResultatReference::Ignore;
  bool ok = false;
  switch (genre_) {
    case GenreReference::Lieux: ok = SupprimerLieuCourant(); break;
    case GenreReference::Pays: ok = SupprimerPaysCourant(); break;
    case GenreReference::Modalites: ok = SupprimerModaliteCourante(); break;
  }
  // The rows are rebuilt even when the deletion failed. That failure is reported only by the
  // result, without the message that Refuser shows.
  Construire();
  return ok ? ResultatReference::Fait : ResultatReference::Refuse;
}

}  // namespace velcor::ecrans
