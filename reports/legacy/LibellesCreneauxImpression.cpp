#include "reports/legacy/LibellesCreneauxImpression.h"

#include <charconv>

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "platform/core/TexteQt.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// The entry's text and whether it is printed; none outside the table.
bool Entree(int32_t cote, int32_t limite, std::string& texte) {
  if (!LibellesHeures[cote] || limite < 0 || limite >= kNombreLibellesHeures) return false;
  texte = LibelleHeure(cote, limite);
  return LibellesHeures[cote][limite].VisibleImpression != 0;
}

int32_t Entier(std::string_view texte) {
  int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  return erreur == std::errc() && fin == texte.data() + texte.size() ? v : 0;
}

}  // namespace

bool JourneeAvecPauses() {
  for (int32_t d = PremierCreneau + 1; d <= DernierCreneau; ++d) {
    std::string debut, fin;
    if (Entree(0, d, debut) && Entree(1, d, fin) && debut != fin) return true;
  }
  return false;
}

void ZeroEnTete(const std::string& texte, std::string& resultat) {
  resultat = texte;
  if (!resultat.empty() && resultat[0] == ' ') resultat[0] = '0';
}

std::string TexteDixiemes(int32_t valeur) { return std::to_string(valeur / 10) + "." + std::to_string(valeur % 10); }

int32_t DixiemesDeTexte(const std::string& texte) {
  std::size_t separateur = texte.find(',');
  if (separateur == std::string::npos) separateur = texte.find('.');
  if (separateur == std::string::npos) return Entier(texte) * 10;
  const std::string_view t(texte);
  return Entier(t.substr(0, separateur)) * 10 + Entier(t.substr(separateur + 1));
}

void SelectionnerElementListe(QComboBox* liste, const std::string& texte, int defaut) {
  const int position = liste->findText(platform::VersQString(texte), Qt::MatchExactly);
  liste->setCurrentIndex(position >= 0 ? position : defaut);
}

void RemplirDebutsCreneaux(QComboBox* liste) {
  for (int32_t d = 0; d < Geometrie.CreneauxParJour; ++d) liste->addItem(platform::VersQString(LibelleHeure(0, d)));
}

void RemplirFinsCreneaux(QComboBox* liste) {
  for (int32_t d = 1; d <= Geometrie.CreneauxParJour; ++d) liste->addItem(platform::VersQString(LibelleHeure(1, d)));
}

}  // namespace velcor::rapports::ancien
