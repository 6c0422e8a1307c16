/*
 * Builds the path of a day's journal file from a base's path, and converts between a stored number
 * of days and its place in the days list. The two conversions share the limits in the header, so
 * the list must keep one entry per day in rising order.
 */
#include "shell/PreferencesJournal.h"

#include <cstdio>

#include "kernel/Traduction.h"

namespace velcor::shell {

std::string NomFichierJournal(const std::string& cheminBase, int annee, int mois, int jour) {
  const size_t barre = cheminBase.find_last_of('/');
  const std::string dossier = barre == std::string::npos ? std::string() : cheminBase.substr(0, barre + 1);
  const std::string fichier = barre == std::string::npos ? cheminBase : cheminBase.substr(barre + 1);
  const std::string nom = fichier.substr(0, fichier.find('.'));
  char date[16];
  // Keeps the year to two digits even when negative: 2007 gives 07, and -1 gives 99.
  std::snprintf(date, sizeof date, "%02d-%02d-%02d", ((annee % 100) + 100) % 100, mois, jour);
  return dossier + "Journal_" + nom + "/" + date + ".Txt";
}

std::vector<std::string> EntreesJoursJournal() {
  std::vector<std::string> entrees;
  entrees.push_back("1 " + Traduire("EcrParametrePreferencesGeneralesJournalJour"));
  const std::string jours = Traduire("EcrParametrePreferencesGeneralesJournalJours");
  for (int n = 2; n <= kJoursJournalMax; ++n) entrees.push_back(std::to_string(n) + " " + jours);
  return entrees;
}

int IndexJoursJournal(int32_t jours) {
  // An out-of-range value shows the default's entry: 40 becomes 5, hence index 4.
  if (jours < kJoursJournalMin || jours > kJoursJournalMax) jours = kJoursJournalParDefaut;
  return jours - kJoursJournalMin;
}

int32_t JoursDeLIndex(int index) {
  if (index < 0 || index > kJoursJournalMax - kJoursJournalMin) return kJoursJournalParDefaut;
  return index + kJoursJournalMin;
}

}  // namespace velcor::shell
