/*
 * Carries out the subject list's creations, edits, maxima, deletions and row lookups on the shared
 * subject table, whose current record is the implicit argument of many calls. Creation goes
 * through one static buffer: the name step fills it, the code step completes it, and both end in
 * the same creating routine. An edit tests the current record, looks for a duplicate pair when the
 * name or code changes, then runs a command, and marks the base modified only when that succeeds.
 * Searches move the table's cursor, so the searches for duplicates and rows put it back by a saved
 * position or a record number.
 */
#include "screens/resources/ListeMatieres.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "controls/VclDialogue.h"
#include "courses/ExtractionMatieres.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/TextesCourts.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/TrisListes.h"
#include "accounting/TotauxRessources.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The accents are single bytes (\xE9, \xE0) and belong to the key: the same words saved in UTF-8
// would be a different string.
constexpr const char* kCleMatiereDejaDansLaListe = "SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10";
constexpr uint8_t kCritereCodeMatiere = 2, kCritereNomMatiere = 3;

// One buffer for the whole process: it carries the typed name from the name step to the code step,
// and keeps the typed values after a refused creation.
TypeMatiere tamponMatiere{};

// Record number 0 stands for no current record. The edits of the current subject test this first
// because they then read TableMatieres directly.
bool MatiereCouranteListe() { return TableMatieres != nullptr && XiNumeroCourant(TableMatieres) != 0; }

void BipMatieres() {
  if (Ecran.Bip) Ecran.Bip();
}

void InformerMatieres(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
}

bool ConfirmerMatieres(const std::string& texte) {
  return controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
         controls::mrYes;
}

void RefuserMatiere() {
  BipMatieres();
  InformerMatieres(TraduireCle(kCleMatiereDejaDansLaListe));
}

// The common end of a successful creation or edit. A deletion marks the base itself and does not
// come through here.
void ApresChangementMatiere() {
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

}  // namespace

TypeMatiere& TamponMatiere() { return tamponMatiere; }

void InitialiserTamponMatiere() { InitialiserMatiere(tamponMatiere); }

bool CreationAvecCode(bool colonneCodeAffichee) {
  return colonneCodeAffichee && ParametresUtilisateur().CodeMatiereFacultatif() == 0;
}

// False covers both an empty name and a creation carried out at once, refused or not: in each case
// no further cell is to be typed.
bool ValiderNomCreationMatiere(const std::string& texte, bool etapeCode) {
  const std::string nom = RognerTexte(texte);
  if (nom.empty()) {
    BipMatieres();
    return false;
  }
  texte_court::Ecrire(tamponMatiere.Libelle, kLongueurLibelleMatiere, nom);
  if (etapeCode) return true;
  // Clears a code that an earlier refused attempt may have left in the buffer, so that the subject
  // is created without one.
  texte_court::Ecrire(tamponMatiere.Code, kLongueurCodeMatiere, std::string());
  CreerMatiereDuTampon();
  return false;
}

// The name comes from the buffer, so the name step must have run before. An empty code is
// accepted.
void ValiderCodeCreationMatiere(const std::string& texte) {
  texte_court::Ecrire(tamponMatiere.Code, kLongueurCodeMatiere, RognerTexte(texte));
  CreerMatiereDuTampon();
}

// Checks, creates, extracts, sorts, then resets the buffer. The reset comes only after success, so
// a refusal leaves the typed name and code in place for another try.
bool CreerMatiereDuTampon() {
  const std::string nom = texte_court::Lire(tamponMatiere.Libelle, kLongueurLibelleMatiere);
  const std::string code = texte_court::Lire(tamponMatiere.Code, kLongueurCodeMatiere);
  if (nom.empty() || TableMatieres == nullptr) return false;
  // A pair already there is refused here too: the server would refuse it the same way.
  XiSauverPosition(TableMatieres);
  const bool existe = AllerAMatiereParLibelleEtCode(code, nom);
  XiRestaurerPosition(TableMatieres);
  // The command runs only when the local search found nothing. Both refusals end with the same
  // beep and message.
  if (existe || !CreerMatiere(code, nom)) {
    RefuserMatiere();
    return false;
  }
  // The new subject shows in the list: it enters the extraction.
  if (AllerAMatiereParLibelleEtCode(code, nom) && TableMatieres->DansExtraction == 0) ModifierExtractionMatiere(true);
  const uint8_t critere = CritereTriEcran(GenreTri::Matieres);
  if (critere == kCritereCodeMatiere || critere == kCritereNomMatiere) TrierMatieres(0, true, false);
  InitialiserTamponMatiere();
  // An empty name is what makes a call on a fresh buffer answer false, so the name is emptied
  // explicitly after the defaults are set.
  texte_court::Ecrire(tamponMatiere.Libelle, kLongueurLibelleMatiere, std::string());
  ApresChangementMatiere();
  return true;
}

bool RenommerMatiereCourante(const std::string& texte) {
  if (!MatiereCouranteListe()) return false;
  if (EstMatiereReservee()) {
    InformerMatieres(TraduireCle("EcrMatiereMatiereDefaut"));
    return false;
  }
  const std::string nom = RognerTexte(texte);
  if (nom.empty()) {
    BipMatieres();
    return false;
  }
  const std::string code = texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere);
  // An unchanged name ends here without a message, before the duplicate search and without marking
  // the base modified.
  if (nom == texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere)) return false;
  const uint32_t numero = XiNumeroCourant(TableMatieres);
  // The pair (code, new name) is a duplicate only when it is found under another record number;
  // finding the renamed subject itself does not count.
  const bool existe = AllerAMatiereParLibelleEtCode(code, nom) && XiNumeroCourant(TableMatieres) != numero;
  // The search may have moved the cursor, and the command below takes no record number, so the
  // table must be back on the subject being renamed.
  XiAllerA(TableMatieres, numero);
  if (existe || !ModifierLibelleMatiere(nom)) {
    XiAllerA(TableMatieres, numero);
    RefuserMatiere();
    return false;
  }
  ApresChangementMatiere();
  return true;
}

// Uniqueness is tested on the pair, so two subjects may share a code when their names differ.
// Unlike a name, a code may be emptied.
bool ChangerCodeMatiereCourante(const std::string& texte) {
  if (!MatiereCouranteListe()) return false;
  const std::string code = RognerTexte(texte);
  const std::string nom = texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere);
  if (code == texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere)) return false;
  const uint32_t numero = XiNumeroCourant(TableMatieres);
  const bool existe = AllerAMatiereParLibelleEtCode(code, nom) && XiNumeroCourant(TableMatieres) != numero;
  XiAllerA(TableMatieres, numero);
  if (existe || !ModifierCodeMatiere(code)) {
    XiAllerA(TableMatieres, numero);
    RefuserMatiere();
    return false;
  }
  ApresChangementMatiere();
  return true;
}

bool ChangerLibelleLongMatiereCourante(const std::string& texte) {
  if (!MatiereCouranteListe() || !ModifierNomCompletMatiere(RognerTexte(texte))) return false;
  ApresChangementMatiere();
  return true;
}

// For example "12,5" becomes "12.5" and gives 1250, and an empty text gives 0. "1.2.3" and "1e3"
// are malformed, "-1" gives -100 and is out of range. `centiemes` is written only when the answer
// is Correct.
LectureCoefficient LireCoefficientMatiere(const std::string& texte, int32_t& centiemes) {
  std::string t = RognerTexte(texte);
  if (t.empty()) t = "0";
  // The cells show the locale's separator: both are read as the decimal point.
  std::replace(t.begin(), t.end(), ',', '.');
  // The sign is skipped in the character test, so that a negative number is reported as out of
  // range and not as malformed.
  const size_t debut = t[0] == '-' || t[0] == '+' ? 1 : 0;
  const bool chiffres =
      std::all_of(t.begin() + static_cast<std::ptrdiff_t>(debut), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  if (!chiffres || std::count(t.begin(), t.end(), '.') > 1 || t.size() == debut || t.substr(debut) == ".")
    return LectureCoefficient::MalForme;
  char* fin = nullptr;
  const double v = std::strtod(t.c_str(), &fin);
  if (fin == t.c_str() || *fin != '\0') return LectureCoefficient::MalForme;
  // The bounds apply to the rounded hundredths: 100.004 rounds to 10000 and is accepted, 100.01
  // gives 10001 and is refused.
  const int64_t c = std::llround(v * 100.0);
  if (c < 0 || c > 10000) return LectureCoefficient::HorsBornes;
  centiemes = static_cast<int32_t>(c);
  return LectureCoefficient::Correct;
}

// The last zero of the decimals is dropped and a leading one is kept: 1200 gives "12", 1250 gives
// "12,5" and 1205 gives "12,05" with a comma as separator.
std::string TexteCoefficientMatiere(int32_t centiemes) {
  if (centiemes == 0) return "-";
  std::string texte = std::to_string(centiemes / 100);
  const int32_t reste = std::abs(centiemes % 100);
  if (reste != 0) {
    texte += SeparateurDecimal.empty() ? std::string(",") : SeparateurDecimal;
    texte += reste % 10 == 0 ? std::to_string(reste / 10) : (reste < 10 ? "0" : "") + std::to_string(reste);
  }
  return texte;
}

std::string TexteSaisieCoefficientMatiere(int32_t centiemes) {
  std::string texte = TexteCoefficientMatiere(centiemes);
  // LireCoefficientMatiere takes a lone dash as malformed, so a zero coefficient has to start the
  // entry as "0".
  if (texte == "-") return "0";
  std::replace(texte.begin(), texte.end(), ',', '.');
  return texte;
}

bool ChangerCoefficientMatiereCourante(const std::string& texte) {
  if (!MatiereCouranteListe()) return false;
  int32_t centiemes = 0;
  switch (LireCoefficientMatiere(texte, centiemes)) {
    case LectureCoefficient::HorsBornes: InformerMatieres(TraduireCle("EcrMatiereCoeffCompris0Et100")); return false;
    case LectureCoefficient::MalForme: InformerMatieres(TraduireCle("SupImportErreurChampMalForme")); return false;
    case LectureCoefficient::Correct: break;
  }
  // Typing the value already stored runs no command and leaves the base unmarked.
  if (centiemes == TableMatieres->CoefficientDuvane || !ModifierCoefficientMatiere(centiemes)) return false;
  ApresChangementMatiere();
  return true;
}

// The extra row is the zero row. With 20 slots a day, 5 days and 2 slots an hour there are 21 rows
// per day and 20 * 5 / 2 + 1 = 51 per week. The std::max keeps the division defined when the grid
// has 0 slots an hour.
int32_t NombreLignesMaxHeures(bool parJour) {
  const GeometrieGrille& g = Geometrie;
  return parJour ? g.CreneauxParJour + 1 : g.CreneauxParJour * g.JoursParSemaine / std::max(1, g.CreneauxParHeure) + 1;
}

std::string TexteLigneMaxHeures(bool parJour, int32_t ligne) {
  return parJour ? TexteChoixDureeCreneaux(ligne) : TexteChoixDureeHeures(ligne);
}

// With 2 slots an hour, weekly row 18 stores 36 slots, while daily row 18 stores 18.
int32_t ValeurLigneMaxHeures(bool parJour, int32_t ligne) {
  return parJour ? ligne : ligne * Geometrie.CreneauxParHeure;
}

namespace {

// The row chosen in the pop-up (from 0), -1 when closed without a choice.
int32_t ChoisirMaxHeuresPopup(bool parJour, const std::string& titre) {
  if (!Ecran.ChoisirLigne) return -1;
  const int32_t r = Ecran.ChoisirLigne(titre, NombreLignesMaxHeures(parJour), 140,
                                       [parJour](int32_t n) { return TexteLigneMaxHeures(parJour, n); });
  // The pop-up numbers its rows from 1: answer 1 becomes row 0, a real choice, and anything below
  // 1 becomes -1.
  return r >= 1 ? r - 1 : -1;
}

}  // namespace

bool ChoisirMaxHeuresMatiereCourante(bool parJour) {
  if (!MatiereCouranteListe()) return false;
  const uint32_t numero = XiNumeroCourant(TableMatieres);
  const int32_t ligne = ChoisirMaxHeuresPopup(parJour, TraduireCle(parJour ? "SupConstMhj3" : "SupConstMhh3"));
  // The record number was taken before the pop-up opened. The table returns to it here because the
  // cursor may have moved meanwhile, and the commands below act on the current subject.
  if (ligne < 0 || !XiAllerA(TableMatieres, numero)) return false;
  const int32_t valeur = ValeurLigneMaxHeures(parJour, ligne);
  const bool change = parJour ? ModifierMaxHeuresJourMatiere(valeur) : ModifierMaxHeuresHebdoMatiere(valeur);
  if (change) ApresChangementMatiere();
  return change;
}

bool AffecterMaxHeuresMatieres(bool parJour, const std::vector<uint32_t>& matieres) {
  if (matieres.empty()) return false;
  const std::string titre =
      " " + TraduireCle("SupConstMh.2") + " " + TraduireCle(parJour ? "EcrMatiereJournalier" : "EcrMatiereHebdo");
  const int32_t ligne = ChoisirMaxHeuresPopup(parJour, titre);
  if (ligne < 0) return false;
  // The set is initialised only once a row has been chosen, so the early returns above have
  // nothing to release.
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t m : matieres) EnsembleAjouter(m, ensemble);
  const int32_t valeur = ValeurLigneMaxHeures(parJour, ligne);
  const bool change = parJour ? ModifierMaxHeuresJourMatieres(ensemble, valeur) : ModifierMaxHeuresHebdoMatieres(ensemble, valeur);
  EnsembleLiberer(ensemble);
  if (change) ApresChangementMatiere();
  return change;
}

// Sorts the selection into deletable subjects and the rest, asks once, then deletes the first
// group. With 5 selected, 1 reserved and 1 used, s = 3 and u = 2, and the question offers to
// delete the others. A number not found in the table counts among the kept ones.
bool SupprimerMatieresAvecConfirmation(const std::vector<uint32_t>& matieres) {
  if (matieres.empty() || TableMatieres == nullptr) return false;
  EnsembleCardinaux supprimables;
  EnsembleInitialiser(supprimables);
  int32_t reservees = 0;
  XiSauverPosition(TableMatieres);
  for (uint32_t m : matieres) {
    if (!XiAllerA(TableMatieres, m)) continue;
    if (EstMatiereReservee()) {
      ++reservees;
      continue;
    }
    if (!MatiereUtiliseePour(m)) EnsembleAjouter(m, supprimables);
  }
  XiRestaurerPosition(TableMatieres);
  const int32_t n = static_cast<int32_t>(matieres.size());
  const int32_t s = supprimables.Nombre;
  const int32_t u = n - s;
  // The contributions of modules and curricula go with the subjects: say so.
  std::string note;
  const int32_t avecApports = s > 0 ? NombreMatieresAvecApports(supprimables) : 0;
  if (avecApports > 0)
    note = "\n" + TraduireCle(avecApports == s ? "EcrAffMatiereConfirmationTousModuleCursus" : "EcrAffMatiereConfirmationModuleCursus");
  bool oui = false;
  if (s == 0) {
    // The message about the reserved subject fits only a selection made of that subject alone;
    // mixed selections get the message about used subjects.
    if (n == 1 && reservees == 1)
      InformerMatieres(TraduireCle("SupAffMatiereSuppressionImpossibleMatiereDefaut"));
    else
      InformerMatieres(TraduireCle("SupConstSuppression_impossible_:4") + " \n" +
               TraduireCle(n == 1 ? "SupAffMatiereSuppressionImpossibleMatiereUtilisee"
                                  : "SupAffMatiereSuppressionImpossibleLesMatieresUtilisees"));
  } else if (u == 0) {
    oui = ConfirmerMatieres(TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                    TraduireCle(s == 1 ? "SupAffMatiereLaMatiereSelectionnee" : "SupAffMatiereLesMatieresSelectionnees") + note);
  } else {
    const std::string tete = u == 1 ? TraduireCle("SupAffMatiereUneMatiereSur")
                                    : std::to_string(u) + " " + TraduireCle("SupAffMatiereMatieresSur");
    oui = ConfirmerMatieres(tete + " " + std::to_string(n) + " " +
                    TraduireCle(u == 1 ? "SupConstEst_utilis\xE9" "e_!4" : "SupConstSont_utilis\xE9" "es_!4") + "\n" +
                    TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7") + note);
  }
  if (oui) {
    SupprimerMatieres(supprimables);
    MarquerBaseModifiee();
  }
  EnsembleLiberer(supprimables);
  return oui;
}

int32_t LigneDeMatiere(uint32_t matiere) {
  if (TableMatieres == nullptr) return 0;
  XiSauverPosition(TableMatieres);
  int32_t ligne = 0;
  // A hidden or unextracted subject has a rank in the index too, so both flags are tested before
  // the rank is turned into a row: rank 5 is row 4.
  if (XiAllerA(TableMatieres, matiere) && TableMatieres->Visible != 0 && TableMatieres->DansExtraction != 0) {
    const int32_t rang = XiRangDuNumero(TableMatieres, matiere, kIndexMatiereListe);
    if (rang >= 2) ligne = rang - 1;
  }
  XiRestaurerPosition(TableMatieres);
  return ligne;
}

// A row beyond the shown subjects answers 0, otherwise the index would go on to the hidden ones
// that follow.
uint32_t MatiereDeLigne(int32_t ligne) {
  if (TableMatieres == nullptr || ligne < 1 || ligne > NombreMatieres(2)) return 0;
  return XiNumeroAuRang(TableMatieres, ligne + 1, kIndexMatiereListe);
}

int32_t ChercherLigneMatiere(const std::string& texte) {
  const int32_t lignes = NombreMatieres(2);
  if (TableMatieres == nullptr) return lignes;
  XiSauverPosition(TableMatieres);
  // The search key is written into the table's own record, with both fields zeroed first so that
  // no bytes of the former name or code remain in it. The position saved above is restored at the
  // end.
  std::memset(TableMatieres->Libelle, 0, sizeof TableMatieres->Libelle);
  std::memset(TableMatieres->Code, 0, sizeof TableMatieres->Code);
  texte_court::Ecrire(TableMatieres->Libelle, kLongueurLibelleMatiere, texte.substr(0, kLongueurLibelleMatiere));
  int32_t reponse = lignes;
  bool ok = XiChercher(TableMatieres, kIndexMatiereLibelleCode) > 0 && XiNumeroCourant(TableMatieres) != 0;
  // Subjects out of the extraction are passed over.
  while (ok && (TableMatieres->DansExtraction == 0 || TableMatieres->Visible == 0))
    ok = XiSuivant(TableMatieres, kIndexMatiereLibelleCode);
  if (ok) {
    const int32_t ligne = LigneDeMatiere(XiNumeroCourant(TableMatieres));
    // The answer counts from 0 while LigneDeMatiere counts from 1: data row 1 answers 0.
    if (ligne > 0) reponse = ligne - 1;
  }
  XiRestaurerPosition(TableMatieres);
  return reponse;
}

std::string TexteTitreListeMatieres() {
  return TraduireCle("SupConstMati\xE8res2") + " : " + std::to_string(NombreMatieres(2)) + " / " +
         std::to_string(NombreMatieres(1));
}

}  // namespace velcor::ecrans
