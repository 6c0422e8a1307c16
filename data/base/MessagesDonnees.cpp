/*
 * Builds the text shown before a deletion from translated keys, then shows it through the message
 * hook and reduces the answer to yes or no.
 */
#include "data/base/MessagesDonnees.h"

#include "kernel/Traduction.h"

TCrochet<int32_t(const std::string&, uint8_t, uint8_t)> MessageDlgDonnees{"MessageDlgDonnees", "screens/admin/BrancherClient", int32_t{0}};

int32_t MessageDonnees(const std::string& texte, uint8_t genre, uint8_t boutons) {
  return MessageDlgDonnees(texte, genre, boutons);
}

QuestionSuppression PreparerQuestionSuppression(int32_t n, int32_t utilises, const ClesSuppression& cles) {
  QuestionSuppression q;
  if (n <= 0) return q;
  // Tested before the partial case, so a single element in use (n = 1, utilises = 1) is reported
  // as impossible and no question is asked.
  if (utilises >= n) {
    q.Texte = TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" +
              TraduireCle(n == 1 ? cles.Utilise1 : cles.UtilisesN);
    return q;
  }
  q.Question = true;
  if (utilises <= 0) {
    q.Texte = TraduireCle("SupConstVoulez-vous_supprimer3") + " " + TraduireCle(n == 1 ? cles.Selection1 : cles.SelectionN);
    return q;
  }
  // The feminine literals are split because "e" is a hexadecimal digit and would otherwise be read
  // as part of the \xE9 escape.
  const char* verbe = utilises == 1 ? (cles.Feminin ? "SupConstEst_utilis\xE9" "e_!4" : "SupConstEst_utilis\xE9_!4")
                                    : (cles.Feminin ? "SupConstSont_utilis\xE9" "es_!4" : "SupConstSont_utilis\xE9s_!4");
  // With n = 5 and utilises = 2 this gives "2", the PlusieursSur text, "5" and the plural verb.
  q.Texte = (utilises == 1 ? TraduireCle(cles.UnSur) : std::to_string(utilises) + " " + TraduireCle(cles.PlusieursSur)) +
            " " + std::to_string(n) + " " + TraduireCle(verbe) + "\r\n" +
            TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7");
  return q;
}

bool PoserQuestionSuppression(int32_t n, int32_t utilises, const ClesSuppression& cles) {
  const QuestionSuppression q = PreparerQuestionSuppression(n, utilises, cles);
  // An empty selection shows no box.
  if (q.Texte.empty()) return false;
  if (!q.Question) {
    MessageDonnees(q.Texte, kGenreMessageInformationOuConfirmation, kBoutonsOk);
    return false;
  }
  return MessageDonnees(q.Texte, kGenreMessageConfirmation, kBoutonsOuiNon) == kResultatOui;
}
