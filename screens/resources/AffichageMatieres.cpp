/*
 * Builds the texts that show a subject and its maximum hours from the record on which the subject
 * table's cursor stands. The public routines first make sure there is such a record, then leave
 * the writing to the small helpers at the top, which read the table without any check. The
 * routines given a record number save the cursor, move it, build the text and restore it before
 * returning, so a caller's own walk through the table is not disturbed.
 */
#include "screens/resources/AffichageMatieres.h"

#include <algorithm>

#include "courses/Matieres.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/OptionsListes.h"

namespace velcor::ecrans {

namespace {

constexpr size_t kLongueurCodeEtSeparateurMatiere = 19;
constexpr size_t kLongueurLibelleAvecCodeMatiere = 49;

std::string NomMatiereAff() { return texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere); }
std::string CodeMatiereAff() { return texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere); }

std::string LibelleMatiereAff(bool avecCode) {
  const std::string nom = NomMatiereAff();
  if (nom.empty()) return {};
  const std::string code = CodeMatiereAff();
  if (!avecCode || code.empty()) return nom;
  // The cut applies to code and separator together: a 17-character code keeps only two of the
  // separator's three characters, and the name follows at once.
  std::string texte = (code + " - ").substr(0, kLongueurCodeEtSeparateurMatiere) + nom;
  if (texte.size() > kLongueurLibelleAvecCodeMatiere) texte.resize(kLongueurLibelleAvecCodeMatiere);
  return texte;
}

std::string TexteMaximumMatiere(int32_t creneaux, bool decimal, bool masqueZero, const std::string& separateur) {
  // The maxima are held in slots, not hours. With 2 slots per hour, 9 slots give 9 * 3600 / 2 =
  // 16200 seconds, that is 4 hours 30. The product is taken in 64 bits so that it cannot overflow,
  // and the floor of 1 avoids a division by zero.
  const int64_t secondes = static_cast<int64_t>(creneaux) * 3600 / std::max(1, Geometrie.CreneauxParHeure);
  if (decimal) return TCustomTime::SecondesEnTexteMasque(2, ",", secondes, masqueZero ? "0" : "#0", "00", "00");
  const std::string sep = separateur.empty() ? TraduireCle("SupConstH") : separateur;
  return TCustomTime::SecondesEnTexteMasque(1, sep, secondes, masqueZero ? "0" : "#0", "00", "00");
}

bool MatiereAffichable() { return TableMatieres != nullptr && XiNumeroCourant(TableMatieres) != 0; }

}  // namespace

std::string LibelleMatiereCourante() {
  if (!MatiereAffichable()) return {};
  return LibelleMatiereAff(AfficherCodeMatiereListes());
}

std::string LibelleMatiere(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return {};
  XiSauverPosition(TableMatieres);
  const std::string texte = XiAllerA(TableMatieres, matiere) ? LibelleMatiereCourante() : std::string();
  XiRestaurerPosition(TableMatieres);
  return texte;
}

std::string LibelleMatiereEtLibelleLong(bool avecCode, bool libelleComplet, bool avecLibelleLong) {
  if (!MatiereAffichable()) return {};
  // With neither flag the text starts empty, so a long name that is asked for stands alone,
  // without the separator.
  std::string texte = libelleComplet ? LibelleMatiereAff(avecCode) : avecCode ? CodeMatiereAff() : std::string();
  const std::string longue = texte_court::Lire(TableMatieres->NomComplet, kLongueurNomCompletMatiere);
  if (avecLibelleLong && !longue.empty()) texte = texte.empty() ? longue : texte + " - " + longue;
  return texte;
}

std::string TexteMaxHeuresJourMatiere(bool decimal, bool masqueZero, const std::string& separateur) {
  if (!MatiereAffichable()) return {};
  return TexteMaximumMatiere(TableMatieres->MaxHeuresJour, decimal, masqueZero, separateur);
}

std::string TexteMaxHeuresHebdoMatiere(bool decimal, bool masqueZero, const std::string& separateur) {
  if (!MatiereAffichable()) return {};
  return TexteMaximumMatiere(TableMatieres->MaxHeuresHebdo, decimal, masqueZero, separateur);
}

std::string LibelleMatiereSelonForme(uint32_t matiere, int32_t forme) {
  if (TableMatieres == nullptr || matiere == 0) return {};
  XiSauverPosition(TableMatieres);
  // Declared outside the test so that the cursor is restored on both paths; an unknown form or a
  // record not found leaves it empty.
  std::string texte;
  if (XiAllerA(TableMatieres, matiere)) {
    switch (forme) {
      case 0: texte = LibelleMatiereAff(true); break;
      case 1: texte = NomMatiereAff(); break;
      case 2: texte = LibelleMatiereEtLibelleLong(true, true, true); break;
      case 3: texte = CodeMatiereAff(); break;
      default: break;
    }
  }
  XiRestaurerPosition(TableMatieres);
  return texte;
}

}  // namespace velcor::ecrans
