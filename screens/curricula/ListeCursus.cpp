/*
 * Carries out the curriculum list's actions on the current record of TableCursus: cell texts,
 * creation, renaming, code changes and copies. Entries go to the table's setters, which may
 * refuse; a refusal is shown to the user and the base is marked modified only after a success.
 * Copying goes through helpers that take the name test and the creation as functions, so they do
 * not depend on the kind of record copied. Many calls move the table's cursor, so what is needed
 * from a record is read before the next search or creation.
 */
#include "screens/curricula/ListeCursus.h"

#include <algorithm>

#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Chaine.h"
#include "foundation/Comparai.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/EditionListes.h"
#include "screens/curricula/TableListeCursus.h"

namespace velcor::ecrans {

namespace {

// The accented letters are written as single bytes, so the key does not depend on the encoding of
// the source. A hex escape swallows any hex digits after it; here "j" and "_" end the two escapes.
constexpr const char* kCleCursusDejaDansLaListe = "SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10";

// Serves refused codes as well as refused names. The beep is optional: without a handler only the
// message appears.
void RefuserNomCursus() {
  if (Ecran.Bip) Ecran.Bip();
  controls::OrzMessageDlg(true, TraduireCle(kCleCursusDejaDansLaListe), "", controls::GM_InformationOuConfirmation,
                          controls::mdbOk);
}

std::string SansBlancsCursus(std::string texte) {
  TMethodesChaine::SupprimerBlancs(texte);
  return texte;
}

// A contribution held by value, since the table's current record changes once the copy starts
// adding its own.
struct ApportCopie {
  int32_t Heures;
  uint32_t Matiere;
  uint32_t Typologie;
};

}  // namespace

std::string TexteCelluleCursus(uint32_t cursus, const std::string& colonne) {
  if (TableCursus == nullptr || cursus == 0) return {};
  // Drawing a cell must not disturb the current curriculum, so the position is restored even when
  // the record is not found. An unknown column gives an empty text.
  SauverPositionCursus();
  std::string texte;
  if (XiAllerA(TableCursus, cursus)) {
    if (colonne == "ColModuleCode") texte = CodeCursusCourant();
    else if (colonne == "ColModuleLibelle") texte = LibelleCursusCourant();
    else if (colonne == "ColModuleFamille")
      texte = LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleCursus], kFamilleCursus);
    else if (colonne == "ColModuleDuree")
      texte = TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(HeuresApportsDuCursus(cursus)));
  }
  RestaurerPositionCursus();
  return texte;
}

bool CursusSansContenu(uint32_t cursus) {
  // Number 0, no curriculum, is not reported as empty.
  return cursus != 0 && NombreModulesDuCursus(cursus) == 0 && NombreApportsDElement(cursus, kGenreApportCursus) == 0;
}

std::string TexteTitreListeCursus() {
  return TraduireCle("SupConstCursus1") + " : " + std::to_string(NombreCursusListe(2)) + " / " +
         std::to_string(NombreCursusListe(1));
}

uint32_t CreerCursusDeLaListe(const std::string& texte) {
  std::string nom = texte;
  TMethodesChaine::SupprimerBlancsFin(nom);
  if (nom.empty()) return 0;
  if (!CreerCursus(nom, std::string())) {
    RefuserNomCursus();
    return 0;
  }
  // The creation leaves the cursor on the new record, so its number is read straight away, before
  // anything can move it.
  const uint32_t cree = TableCursus != nullptr ? XiNumeroCourant(TableCursus) : 0;
  MarquerBaseModifiee();
  return cree;
}

bool RenommerCursus(uint32_t cursus, const std::string& texte) {
  // The setter acts on the current record, hence the move. Unlike TexteCelluleCursus, the cursor
  // is left on this curriculum.
  if (TableCursus == nullptr || !XiAllerA(TableCursus, cursus)) return false;
  const std::string nom = SansBlancsCursus(texte);
  // An unchanged name returns before the setter is asked: false here comes without beep or
  // message.
  if (nom == LibelleCursusCourant()) return false;
  if (!ModifierLibelleCursus(nom)) {
    RefuserNomCursus();
    return false;
  }
  MarquerBaseModifiee();
  return true;
}

bool ChangerCodeCursus(uint32_t cursus, const std::string& texte) {
  if (TableCursus == nullptr || !XiAllerA(TableCursus, cursus)) return false;
  const std::string code = SansBlancsCursus(texte);
  // As for the name, an entry equal to the present code ends quietly, with nothing marked
  // modified.
  if (code == CodeCursusCourant()) return false;
  if (!ModifierCodeCursus(code)) {
    RefuserNomCursus();
    return false;
  }
  MarquerBaseModifiee();
  return true;
}

// The table pointer is taken by reference, so each step reads it as it stands then. The walk moves
// the table's cursor and stops at the first match.
bool LibellePris(TypeCursus* const& table, const std::function<bool(const std::function<bool(void*)>&, void*)>& parcourir,
                 const std::string& nom) {
  bool pris = false;
  uint8_t cherche[kLongueurLibelleCursus + 1];
  // The name is put in the same fixed-length form as the stored labels so that the two can be
  // compared directly.
  texte_court::Ecrire(cherche, kLongueurLibelleCursus, nom);
  parcourir(
      [&](void*) {
        pris = ComparerChaineCourte(table->Libelle, cherche, kLongueurLibelleCursus + 1) == 0;
        return pris;
      },
      nullptr);
  return pris;
}

uint32_t CreerCopieSousNomLibre(const std::string& prefixe, const std::string& nom,
                                const std::function<bool(const std::string&)>& pris,
                                const std::function<uint32_t(const std::string&)>& creer) {
  // Only taken names use up further attempts; `creer` is called at most once.
  for (int32_t essai = 0; essai < kEssaisNomCopieCursus; ++essai) {
    const std::string candidat = NomCopieCursus(prefixe, nom, essai);
    if (pris(candidat)) continue;
    // A free name refused: the refusal is not about the name, no other name will do.
    return creer(candidat);
  }
  return 0;
}

void SignalerCopiesImpossibles(const char* cle, const std::vector<std::string>& noms) {
  if (noms.empty()) return;
  std::string texte = TraduireCle(cle);
  for (size_t i = 0; i < noms.size(); ++i) texte += (i == 0 ? " " : ", ") + noms[i];
  controls::OrzMessageDlg(true, texte, "", controls::GM_Information, controls::mdbOk);
}

// Attempt 0 has no suffix and attempt 1 gives " (2)". Take a 30-character limit, a 9-character
// prefix and a 22-character name: 31 is too long, so attempt 0 yields the bare name, which its
// source already holds. Attempt 1 keeps 18 characters and adds " (2)", 22 in all.
std::string NomCopieCursus(const std::string& prefixe, const std::string& nom, int32_t essai) {
  const std::string suffixe = essai == 0 ? std::string() : " (" + std::to_string(essai + 1) + ")";
  if (prefixe.size() + nom.size() + suffixe.size() <= static_cast<size_t>(kLongueurLibelleCursus))
    return prefixe + nom + suffixe;
  std::string base = nom.substr(0, static_cast<size_t>(kLongueurLibelleCursus));
  // The sizes are unsigned: a suffix longer than the name would wrap round without this test.
  const size_t garde = base.size() > suffixe.size() ? base.size() - suffixe.size() : 0;
  return base.substr(0, garde) + suffixe;
}

std::vector<uint32_t> DupliquerCursus(std::vector<uint32_t> cursus) {
  std::vector<uint32_t> nouveaux;
  if (TableCursus == nullptr) return nouveaux;
  std::sort(cursus.begin(), cursus.end());
  // unique removes only neighbours, so the sort must come first; a curriculum selected twice is
  // copied once.
  cursus.erase(std::unique(cursus.begin(), cursus.end()), cursus.end());
  const std::string prefixe = TraduireCle("SupConstCopieDe") + " ";
  std::vector<std::string> refuses;
  for (uint32_t source : cursus) {
    // A number without a record is passed over and does not appear among the refusals.
    if (!XiAllerA(TableCursus, source)) continue;
    const std::string nom = LibelleCursusCourant();
    const std::string code = CodeCursusCourant();
    // What the copy takes, read before the creation moves the cursors.
    std::vector<ApportCopie> apports;
    ParcourirApportsDElement(
        source, kGenreApportCursus,
        [&apports](void*) {
          apports.push_back({TableApportsMatieres->Heures, TableApportsMatieres->Matiere, TableApportsMatieres->Typologie});
          return false;
        },
        nullptr);
    const std::vector<uint32_t> modules = ModulesDuCursus(source);
    const uint32_t copie = CreerCopieSousNomLibre(
        prefixe, nom, [](const std::string& n) { return LibellePris(TableCursus, &ParcourirCursus, n); },
        [&code](const std::string& n) { return CreerCursus(n, code) ? XiNumeroCourant(TableCursus) : 0u; });
    // Covers both a refused creation and the case where each candidate name was taken. The
    // source's name goes into the final message and the loop continues.
    if (copie == 0) {
      refuses.push_back(nom);
      continue;
    }
    nouveaux.push_back(copie);
    for (const ApportCopie& a : apports) AjouterApportMatiere(a.Heures, a.Matiere, copie, kGenreApportCursus, a.Typologie);
    // The modules themselves are not duplicated: the copy is linked to the same ones as its
    // source.
    for (uint32_t module : modules) LierModuleAuCursus(copie, module);
  }
  // Marked once for the whole batch, and not at all when no copy was made.
  if (!nouveaux.empty()) MarquerBaseModifiee();
  SignalerCopiesImpossibles("SupAffCursusCopieImpossible", refuses);
  return nouveaux;
}

}  // namespace velcor::ecrans
