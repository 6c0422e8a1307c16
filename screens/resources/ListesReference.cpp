/*
 * Produces the display texts of weightings and typologies, and carries out naming, value entry and
 * deletion in three reference tables. The tables work through a current record, so several
 * functions that take a record number save the table's position, move to that record, do their
 * work and restore the position. Deletion is a chain: the chosen records are filtered, the counts
 * of chosen and deletable ones select a message, and the answer decides whether the deletable
 * subset goes. An entry is checked first, then either refused with a message or applied, after
 * which the base is marked modified.
 */
#include "screens/resources/ListesReference.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ponderations.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Collation.h"
#include "platform/core/EConvertError.h"
#include "platform/core/Format.h"
#include "accounting/TotauxRessources.h"

namespace velcor::ecrans {

namespace {

// Reading and writing the default format both go through this one offset into the configuration
// header, so the two must stay in step.
constexpr int32_t kOffsetFormatPonderationListesReference = 96;

std::string FormatListesReference(std::string_view cle, std::initializer_list<platform::ArgumentFormat> arguments) {
  return FormaterTexteListes(cle, arguments);
}

// Whole hours use a key that takes one argument, so no "0 minutes" part appears: 72000 gives h = 2
// and m = 0 and takes the H text, while 54000 gives 1 and 30 and takes the HM text.
std::string HeuresMinutesPonderation(int64_t h, int64_t m) {
  if (m == 0) return FormatListesReference("SupAffPonderationFormatH", {h});
  return FormatListesReference("SupAffPonderationFormatHM", {h, m});
}

std::string DecimalePonderation(uint32_t valeur) {
  // Three decimals of value / 36000, rounded as the fixed-point writing rounds.
  char tampon[32];
  // The buffer is ample: the largest 32-bit value gives "119304.647". A value of 12000 gives
  // "0.333" here.
  std::snprintf(tampon, sizeof tampon, "%.3f", static_cast<double>(valeur) / 36000.0);
  std::string texte = tampon;
  const size_t point = texte.find('.');
  // The point becomes the configured separator, or a comma when none is set, so "0.333" can read
  // "0,333". The separator may be longer than one character, since replace resizes the text.
  if (point != std::string::npos) texte.replace(point, 1, SeparateurDecimal.empty() ? "," : SeparateurDecimal);
  return texte;
}

std::string TexteListesReference(const char* cle) { return TraduireCle(cle); }

}  // namespace

// Dividing by 2, 3 and 5 is enough because 36000 has no other prime factor. For 54000 the pair
// goes from 54000/36000 to 3375/2250 after the twos, 375/250 after the threes and 3/2 after the
// fives. A value of 0 ends as 0/1: zero stays divisible, but the loops stop once the denominator
// has no such factor left.
void SimplifierPonderation(uint32_t valeur, uint32_t& numerateur, uint32_t& denominateur) {
  numerateur = valeur;
  denominateur = kPonderationUneHeure;
  for (uint32_t premier : {2u, 3u, 5u}) {
    while (numerateur % premier == 0 && denominateur % premier == 0) {
      numerateur /= premier;
      denominateur /= premier;
    }
  }
}

std::string TexteFormatPonderation(uint32_t valeur, uint8_t format) {
  // Format 0 is resolved before the switch. The default is 6 or 10, so the zero cannot come back
  // and the switch sees a concrete format.
  if (format == 0) format = FormatPonderationParDefaut();
  const int64_t v = valeur;
  uint32_t n = 0, d = 1;
  SimplifierPonderation(valeur, n, d);
  switch (format) {
    case 1: return std::to_string(valeur);
    // Integer division drops the part below a minute: 54000 gives 90, and 900, a minute and a
    // half, gives 1.
    case 2: return std::to_string(v * 60 / 36000);
    case 3:
    case 4: {
      // One hour is 36000 units, one minute 600 and one second 10, so the last remainder is in
      // tenths of a second. For 36615: h = 1, m = 615 / 600 = 1 and r = 15, which format 3 shows
      // as 1 second and 5 tenths.
      const int64_t h = v / 36000;
      const int64_t m = (v - 36000 * h) / 600;
      const int64_t r = v - 36000 * h - 600 * m;
      // Tenths are tested before seconds, so the longest text wins when both are present. With
      // neither, format 3 falls through to the same hours and minutes text as format 4, which
      // drops the remainder whatever it is.
      if (format == 3 && r % 10 != 0) return FormatListesReference("SupAffPonderationFormatHMSD", {h, m, r / 10, r % 10});
      if (format == 3 && r / 10 != 0) return FormatListesReference("SupAffPonderationFormatHMS", {h, m, r / 10});
      return HeuresMinutesPonderation(h, m);
    }
    case 5: return std::to_string(valeur) + "/36000";
    case 6: return d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d);
    case 7: return std::to_string(n);
    case 8: return std::to_string(d);
    case 9: return DecimalePonderation(valeur);
    case 10: {
      std::string texte = DecimalePonderation(valeur);
      const double milliemes = 1000.0 * static_cast<double>(valeur) / 36000.0;
      // A value that is not a whole number of thousandths is at least 1/36 of a thousandth off, so
      // the 0.0001 threshold rejects floating-point noise without hiding a real remainder. 12000
      // gives 333.33 and gets the mark; 18000 gives exactly 500 and does not.
      if (milliemes - std::floor(milliemes) > 0.0001) texte += kMarqueApproximation;
      return texte;
    }
    default: return {};
  }
}

uint8_t FormatPonderationParDefaut() {
  const int32_t format = ChampEnteteConfiguration(kOffsetFormatPonderationListesReference);
  // A stored value other than the decimal format reads as the fraction format, so callers get 6 or
  // 10 even when the field holds something else.
  return format == kFormatPonderationDecimal ? kFormatPonderationDecimal : kFormatPonderationFraction;
}

void FixerFormatPonderationParDefaut(uint8_t format) {
  // The same folding as on reading comes first, so the comparison below sets two normalised values
  // side by side. If the field holds 0, choosing 6 counts as no change: nothing is written and the
  // base is not marked modified.
  if (format != kFormatPonderationDecimal) format = kFormatPonderationFraction;
  if (FormatPonderationParDefaut() == format) return;
  FixerChampEnteteConfiguration(kOffsetFormatPonderationListesReference, format);
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

std::string LibellePonderationCourante(uint8_t format, bool videSiNeutre) {
  if (TablePonderations == nullptr || XiNumeroCourant(TablePonderations) == 0) return {};
  if (videSiNeutre && TablePonderations->Valeur == kPonderationUneHeure) return {};
  return TexteFormatPonderation(TablePonderations->Valeur, format);
}

std::string LibellePonderation(uint32_t numero, uint8_t format, bool videSiNeutre) {
  if (TablePonderations == nullptr || numero == 0) return {};
  SauverPositionPonderations();
  // The text must be built while the requested record is current; after the restore, the label
  // would be that of the caller's record. The restore runs whether or not the record was found.
  const std::string texte = XiAllerA(TablePonderations, numero) ? LibellePonderationCourante(format, videSiNeutre) : "";
  RestaurerPositionPonderations();
  return texte;
}

// ---- Typologies ---------------------------------------------------------------------------------

std::string LibelleTypologieCourante(bool videSiAucun) {
  if (TableTypologiesCours == nullptr || XiNumeroCourant(TableTypologiesCours) == 0) return {};
  const std::string nom = NomTypologieCourante();
  if (nom == "Cours") return TexteTypologieParDefaut();
  if (nom == "TD") return TexteTypologieTD();
  if (nom == "TP") return TexteTypologieTP();
  if (nom == "Option") return TexteTypologieOption();
  if (nom == "Aucun") return videSiAucun ? std::string() : TexteAucun();
  return nom;
}

std::string LibelleTypologie(uint32_t numero, bool videSiAucun) {
  if (TableTypologiesCours == nullptr || numero == 0) return {};
  SauverPositionTypologiesCours();
  const std::string texte = XiAllerA(TableTypologiesCours, numero) ? LibelleTypologieCourante(videSiAucun) : "";
  RestaurerPositionTypologiesCours();
  return texte;
}

std::string NormaliserNomTypologie(const std::string& texte) {
  // The pairs are tried in order and the first match wins, so if two built-in names share a
  // translation the earlier one is taken. An empty translation is skipped, otherwise an empty
  // entry would match it and turn into a built-in name.
  const std::pair<std::string, const char*> noms[] = {{TexteTypologieParDefaut(), "Cours"},
                                                       {TexteTypologieTD(), "TD"},
                                                       {TexteTypologieTP(), "TP"},
                                                       {TexteTypologieOption(), "Option"}};
  for (const auto& [traduit, stocke] : noms)
    if (!traduit.empty() && platform::ComparerTexteSansCasse(texte, traduit) == 0) return stocke;
  return texte;
}

std::string TexteStructureTypologie(uint8_t structure) {
  switch (structure) {
    case kStructureClasse: return TexteListesReference("SupConstClasse");
    case kStructureParties: return TexteListesReference("SupConstParties");
    case kStructureOptions: return TexteListesReference("SupConstOption1");
    default: return {};
  }
}

std::string TexteDureeTypologie(int32_t duree) { return TexteHeure(2 * duree); }

uint32_t CouleurTypologie(uint32_t numero) {
  if (TableTypologiesCours == nullptr || numero == 0) return kCouleurTypologieParDefaut;
  SauverPositionTypologiesCours();
  // The colour is copied to a local before the restore, because the field is read through the
  // table's current record.
  const uint32_t couleur = XiAllerA(TableTypologiesCours, numero) ? TableTypologiesCours->Couleur : kCouleurTypologieParDefaut;
  RestaurerPositionTypologiesCours();
  return couleur;
}

// ---- Deletion -----------------------------------------------------------------------------------

namespace {

// Holds translation keys, not texts; they are translated when the message is composed. The "Une"
// and "Plusieurs" variants are separate keys because the wording changes with the count, which is
// the number chosen for some and the number in use for others.
struct ClesSuppressionReference {
  const char* ConfirmationUne;
  const char* ConfirmationPlusieurs;
  const char* UneSur;
  const char* PlusieursSur;
  const char* UtiliseeUne;
  const char* UtiliseesPlusieurs;
};

ClesSuppressionReference ClesDeListeReference(ListeReference liste) {
  switch (liste) {
    case ListeReference::Typologies:
      return {"SupAffTypologieCoursSelectionnee", "SupAffTypologieCoursSelectionnees", "SupAffTypologieCoursUnTypoSur",
              "SupAffTypologieCoursTyposSur",     "SupAffTypologieCoursTypoUtilisee",  "SupAffTypologieCoursTyposUtilisees"};
    case ListeReference::Ponderations:
      return {"SupAffPonderationLaPonderationSelectionnee", "SupAffPonderationLesPonderationsSelectionnees",
              "SupAffPonderationUnePonderationSur",         "SupAffPonderationPonderationsSur",
              "SupAffPonderationCettePonderationEstUtilisee", "SupAffPonderationCesPonderationsSontUtilisees"};
    case ListeReference::Civilites:
    default:
      return {"SupAffCiviliteSuppressionLaCivilite", "SupAffCiviliteSuppressionLesCivilites", "SupAffCiviliteUneCiviliteSur",
              "SupAffCiviliteCivilitesSur",          "SupAffCiviliteLaCiviliteEstUtilisee",   "SupAffCiviliteCesCivilitesSontUtilisees"};
  }
}

// Feeds the message choice and does not itself stop a deletion. Civilities give false here, since
// their message does not depend on a built-in record being chosen.
bool DefautChoisiReference(ListeReference liste, const std::vector<uint32_t>& numeros) {
  if (numeros.empty()) return false;
  if (liste == ListeReference::Ponderations) return ValeurPonderation(numeros.back()) == kPonderationUneHeure;
  if (liste != ListeReference::Typologies) return false;
  for (uint32_t n : numeros) {
    int32_t raison = 0;
    // The reason is meaningful when the function reports that the typology cannot go, hence the
    // order of the two tests. Code 1 is the one that counts as a built-in typology; another reason
    // leaves the search running.
    if (TypologieNonSupprimable(n, raison) && raison == 1) return true;
  }
  return false;
}

void SupprimerReferences(ListeReference liste, const std::vector<uint32_t>& numeros) {
  // The set must be initialised before the first insertion and released after the table's deletion
  // function has used it, so a new case in the switch has to break rather than return.
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t n : numeros) EnsembleAjouterEnFin(n, ensemble);
  switch (liste) {
    case ListeReference::Typologies: SupprimerTypologiesCours(ensemble); break;
    case ListeReference::Ponderations: SupprimerPonderations(ensemble); break;
    case ListeReference::Civilites: SupprimerCivilites(ensemble); break;
  }
  EnsembleLiberer(ensemble);
}

}  // namespace

// Chooses among three outcomes from n chosen and k deletable: k equal to n asks a plain
// confirmation, k between them asks about the others, and k = 0 refuses. It shows nothing itself,
// so the wording can be checked without a dialog.
MessageSuppressionReference PreparerSuppressionReference(ListeReference liste, int32_t n, int32_t k,
                                                         bool defautChoisi) {
  const ClesSuppressionReference c = ClesDeListeReference(liste);
  MessageSuppressionReference m;
  // An empty selection gives an empty message with Question false, which a caller must read as
  // nothing to delete.
  if (n <= 0) return m;
  if (k == n) {
    if (liste == ListeReference::Ponderations && defautChoisi) {
      m.Texte = TexteListesReference("SupAffPonderationSuppressionImpossible");
      return m;
    }
    m.Question = true;
    m.Texte = TexteListesReference("SupConstVoulez-vous_supprimer3") + " " + TexteListesReference(n == 1 ? c.ConfirmationUne : c.ConfirmationPlusieurs);
    return m;
  }
  if (k > 0) {
    // u counts the records that have to stay and selects singular or plural. With n = 5 and k = 3,
    // u is 2: the text starts with "2", the plural key and "5", then asks whether to delete the
    // others. With u = 1 the key carries the "one" itself and no digit is written.
    const int32_t u = n - k;
    m.Question = true;
    m.Texte = (u == 1 ? TexteListesReference(c.UneSur) : std::to_string(u) + " " + TexteListesReference(c.PlusieursSur)) + " " + std::to_string(n) + " " +
              TexteListesReference(u == 1 ? "SupConstEst_utilis\xE9" "e_!4" : "SupConstSont_utilis\xE9" "es_!4") + "\r\n" +
              TexteListesReference("SupConstVoulez-vous_supprimer_les_autres_?7");
    return m;
  }
  m.Texte = TexteListesReference("SupConstSuppression_impossible_:4") + " \r\n";
  if (liste == ListeReference::Typologies && defautChoisi) {
    m.Texte += TexteListesReference("SupAffTypologieCoursSuppressionImpossibleDefaut");
    m.Titre = TexteListesReference("SupEditeSuppressionImpossible");
  } else {
    m.Texte += TexteListesReference(n == 1 ? c.UtiliseeUne : c.UtiliseesPlusieurs);
  }
  return m;
}

bool ReferenceSupprimable(ListeReference liste, uint32_t numero) {
  switch (liste) {
    case ListeReference::Typologies: {
      int32_t raison = 0;
      return TableTypologiesCours != nullptr && XiEnregistrement(TableTypologiesCours, numero) != nullptr &&
             !TypologieNonSupprimable(numero, raison);
    }
    case ListeReference::Ponderations:
      return TablePonderations != nullptr && XiEnregistrement(TablePonderations, numero) != nullptr &&
             !PonderationUtilisee(numero);
    case ListeReference::Civilites: {
      if (TableCivilites == nullptr) return false;
      // The civility tests take no number and work on the current record, so the table has to be
      // moved, unlike the two cases above. The && order matters: if the move fails, neither test
      // runs on an unrelated record.
      SauverPositionCivilites();
      // The empty civility and the built-in ones stay, as the table keeps them.
      const bool supprimable = XiAllerA(TableCivilites, numero) && !EstCiviliteParDefaut() && !EstCiviliteUtilisee();
      RestaurerPositionCivilites();
      return supprimable;
    }
  }
  return false;
}

bool SupprimerReferencesChoisies(ListeReference liste, const std::vector<uint32_t>& numeros) {
  if (numeros.empty()) return false;
  // The filtered list, not the selection, is what gets deleted later. A number given twice counts
  // twice in both totals, so the comparison of k with n still holds.
  std::vector<uint32_t> supprimables;
  for (uint32_t n : numeros)
    if (ReferenceSupprimable(liste, n)) supprimables.push_back(n);
  const MessageSuppressionReference m =
      PreparerSuppressionReference(liste, static_cast<int32_t>(numeros.size()), static_cast<int32_t>(supprimables.size()),
                                   DefautChoisiReference(liste, numeros));
  if (!m.Question) {
    controls::OrzMessageDlg(true, m.Texte, m.Titre, controls::GM_Information, controls::mdbOk);
    return false;
  }
  // Any result other than 6 leaves the tables untouched, so a dialog closed without a positive
  // answer deletes nothing.
  if (controls::OrzMessageDlg(true, m.Texte, m.Titre, controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) != 6)
    return false;
  SupprimerReferences(liste, supprimables);
  return true;
}

bool SupprimerTypologiesChoisies(const std::vector<uint32_t>& numeros) {
  return SupprimerReferencesChoisies(ListeReference::Typologies, numeros);
}
bool SupprimerPonderationsChoisies(const std::vector<uint32_t>& numeros) {
  return SupprimerReferencesChoisies(ListeReference::Ponderations, numeros);
}
bool SupprimerCivilitesChoisies(const std::vector<uint32_t>& numeros) {
  return SupprimerReferencesChoisies(ListeReference::Civilites, numeros);
}

// ---- Entries --------------------------------------------------------------------------------------

namespace {

// Trims spaces alone; tabs and inner blanks stay. In "  a b " the first kept index is 2 and the
// last 4, so 3 characters are taken. An all-blank text must return early, because substr throws
// when its start is npos.
std::string RognerListesReference(const std::string& texte) {
  const size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

void InformerListesReference(const char* cle) {
  controls::OrzMessageDlg(true, TexteListesReference(cle), "", controls::GM_Information, controls::mdbOk);
}

ResultatReference RefusListesReference(const char* cle) {
  InformerListesReference(cle);
  return {ResultatReference::Refusee, 0};
}

// Ranks start from the top of the list, so a smaller rank is a move up: from 5 to 2 gives -1, from
// 2 to 5 gives 1.
int32_t MouvementListesReference(int32_t avant, int32_t apres) { return apres < avant ? -1 : apres > avant ? 1 : 0; }

}  // namespace

ResultatReference NommerTypologie(uint32_t numero, const std::string& saisie) {
  if (TableTypologiesCours == nullptr) return {};
  if (numero != 0) {
    SauverPositionTypologiesCours();
    // This test comes before the empty-name test, so a built-in typology answers with its refusal
    // even when nothing was typed.
    const bool reservee = XiAllerA(TableTypologiesCours, numero) && TypologieReservee();
    RestaurerPositionTypologiesCours();
    if (reservee) return RefusListesReference("EcrEtatModifImpossibleDefaut");
  }
  const std::string nom = RognerListesReference(saisie);
  if (nom.empty()) return {};
  bool fait = false;
  int32_t mouvement = 0;
  if (numero == 0) {
    fait = CreerTypologieCours(nom, StructureTypologieParDefaut());
  } else {
    SauverPositionTypologiesCours();
    // The rank is taken in the name index before and after the change, since renaming can reorder
    // that index. The record number stays the same, which is what lets both ranks be compared.
    const int32_t avant = XiRangDuNumero(TableTypologiesCours, numero, kIndexNomTypologie);
    fait = XiAllerA(TableTypologiesCours, numero) && ModifierNomTypologieCours(nom);
    mouvement = MouvementListesReference(avant, XiRangDuNumero(TableTypologiesCours, numero, kIndexNomTypologie));
    RestaurerPositionTypologiesCours();
  }
  if (!fait) return RefusListesReference("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10");
  MarquerBaseModifiee();
  return {ResultatReference::Faite, mouvement};
}

ResultatReference NommerCivilite(uint32_t numero, const std::string& saisie) {
  if (TableCivilites == nullptr) return {};
  // The cut to 5 comes before the trim, so leading blanks use up part of the length: "  Madame" is
  // cut to "  Mad" and kept as "Mad". An empty entry is fine, as substr accepts position 0 on an
  // empty string.
  const std::string nom = RognerListesReference(saisie.substr(0, 5));
  if (nom.empty()) return {};
  bool fait = false;
  int32_t mouvement = 0;
  if (numero == 0) {
    fait = CreerCivilite(nom);
  } else {
    SauverPositionCivilites();
    const int32_t avant = XiRangDuNumero(TableCivilites, numero, kIndexNomCivilite);
    fait = XiAllerA(TableCivilites, numero) && ModifierNomCivilite(nom);
    mouvement = MouvementListesReference(avant, XiRangDuNumero(TableCivilites, numero, kIndexNomCivilite));
    RestaurerPositionCivilites();
  }
  if (!fait) return RefusListesReference("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10");
  MarquerBaseModifiee();
  return {ResultatReference::Faite, mouvement};
}

bool PonderationModifiable(uint32_t numero) {
  if (ValeurPonderation(numero) != kPonderationUneHeure) return true;
  InformerListesReference("EcrEtatModifImpossiblePonderation");
  return false;
}

ResultatReference ValeurPonderationSaisie(uint32_t numero, uint32_t valeur) {
  if (TablePonderations == nullptr) return {};
  bool fait = false;
  int32_t mouvement = 0;
  if (numero == 0) {
    fait = CreerPonderation(valeur);
  } else {
    // The check has already shown its own message, so the result is returned directly; going
    // through RefusListesReference would open a second dialog.
    if (!PonderationModifiable(numero)) return {ResultatReference::Refusee, 0};
    SauverPositionPonderations();
    const int32_t avant = XiRangDuNumero(TablePonderations, numero, kIndexValeurPonderation);
    fait = XiAllerA(TablePonderations, numero) && ModifierValeurPonderation(valeur);
    mouvement = MouvementListesReference(avant, XiRangDuNumero(TablePonderations, numero, kIndexValeurPonderation));
    RestaurerPositionPonderations();
    // The totals depend on weighting values, so they are recomputed once the change has succeeded
    // and the table is back at its position. A refused value or a creation skips this.
    if (fait) CalculerTotauxRessources();
  }
  if (!fait) return RefusListesReference("EcrEtatValeurDejaDansListe");
  MarquerBaseModifiee();
  return {ResultatReference::Faite, mouvement};
}

// A translation whose directives do not fit the arguments raises EConvertError; catching it here
// keeps a faulty text from interrupting a screen, at the price of showing its raw directives.
std::string FormaterTexteListes(std::string_view cle, std::initializer_list<platform::ArgumentFormat> arguments) {
  try {
    return TraduireFormat(cle, arguments);
  } catch (const platform::EConvertError&) {
    return TraduireCle(cle);
  }
}

}  // namespace velcor::ecrans
