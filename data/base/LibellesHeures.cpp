#include "data/base/LibellesHeures.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/TextesCourts.h"
#include "kernel/Traduction.h"

TypeLibelleHeure* LibellesHeures[2] = {nullptr, nullptr};
int32_t OptionsPlacement[kNombreOptionsPlacement] = {};
const int32_t kOptionsPlacementParDefaut[kNombreOptionsPlacement] = {10, 30, -10, -10, 50, 0, 15, 50, -10};

namespace {

std::unique_ptr<TypeLibelleHeure[]> libellesDebut;
std::unique_ptr<TypeLibelleHeure[]> libellesFin;

std::string Separateur() { return TraduireCle("SupConstH"); }

int32_t DernierCreneau() {
  return Geometrie.CreneauxParJour < kNombreLibellesHeures - 1 ? Geometrie.CreneauxParJour : kNombreLibellesHeures - 1;
}

TypeLibelleHeure* Libelle(int32_t cote, int32_t creneau) {
  if (cote < 0 || cote > 1 || creneau < 0 || creneau > DernierCreneau() || LibellesHeures[cote] == nullptr)
    return nullptr;
  return &LibellesHeures[cote][creneau];
}

bool Local(bool force) { return force || EstHorsModeExclusif() != 1; }

int32_t Entier(const std::string& texte) {
  const std::string t = RognerTexte(texte);
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  return erreur == std::errc() && fin == t.data() + t.size() ? valeur : 0;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

void Ecrire(TypeLibelleHeure& l, const std::string& texte, bool visible) {
  EcrireChampCourt(l.Libelle, kLongueurLibelleHeure, texte);
  l.VisibleEcran = visible ? 1 : 0;
  l.VisibleImpression = visible ? 1 : 0;
}

bool ModifierDrapeau(uint32_t commande, int32_t cote, int32_t creneau, uint8_t valeur, bool force, bool ecran) {
  TypeLibelleHeure* l = Libelle(cote, creneau);
  if (l == nullptr) return false;
  uint8_t& drapeau = ecran ? l->VisibleEcran : l->VisibleImpression;
  if (drapeau == valeur) return false;
  CommandeEnCours enCours(commande);
  if (Local(force)) {
    drapeau = valeur;
    MarquerBaseModifiee();
    return true;
  }
  uint8_t payload[12] = {};
  payload[0] = static_cast<uint8_t>(cote);
  std::memcpy(payload + 4, &creneau, 4);
  payload[8] = valeur;
  return EnvoyerCommandeServeur(commande, 0, sizeof payload, payload, false, nullptr, 0) != 0;
}

}  // namespace

std::string LibelleHeure(int32_t cote, int32_t creneau) {
  const TypeLibelleHeure* l = Libelle(cote, creneau);
  return l != nullptr ? LireChampCourt(l->Libelle, kLongueurLibelleHeure) : std::string();
}

bool ModifierLibelleHeure(int32_t cote, int32_t creneau, const std::string& libelle, bool force) {
  TypeLibelleHeure* l = Libelle(cote, creneau);
  if (l == nullptr) return false;
  const std::string texte = libelle.substr(0, kLongueurLibelleHeure);
  if (LireChampCourt(l->Libelle, kLongueurLibelleHeure) == texte) return false;
  CommandeEnCours enCours(CM_MODIFIER_HORAIRELIBELLEHEURE);
  if (Local(force)) {
    EcrireChampCourt(l->Libelle, kLongueurLibelleHeure, texte);
    MarquerBaseModifiee();
    return true;
  }
  uint8_t payload[16] = {};
  payload[0] = static_cast<uint8_t>(cote);
  std::memcpy(payload + 4, &creneau, 4);
  EcrireChampCourt(payload + 8, kLongueurLibelleHeure, texte);
  return EnvoyerCommandeServeur(CM_MODIFIER_HORAIRELIBELLEHEURE, 0, sizeof payload, payload, false, nullptr, 0) != 0;
}

bool ModifierVisibleEcranLibelleHeure(int32_t cote, int32_t creneau, uint8_t valeur, bool force) {
  return ModifierDrapeau(CM_MODIFIER_VISIBLEECRANLIBELLEHEURE, cote, creneau, valeur, force, true);
}

bool ModifierVisibleImpressionLibelleHeure(int32_t cote, int32_t creneau, uint8_t valeur, bool force) {
  return ModifierDrapeau(CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE, cote, creneau, valeur, force, false);
}

bool TraiterCommandeLibellesHeures(uint32_t commande, const void* payload, int32_t taille) {
  const auto* octets = static_cast<const uint8_t*>(payload);
  const bool libelle = commande == CM_MODIFIER_HORAIRELIBELLEHEURE;
  if (!libelle && commande != CM_MODIFIER_VISIBLEECRANLIBELLEHEURE &&
      commande != CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE)
    return false;
  // A payload too short, or naming a side or slot that does not exist, is ignored: it is handled
  // and changes nothing.
  if (octets == nullptr || taille < (libelle ? 16 : 12)) return true;
  const int32_t cote = octets[0];
  int32_t creneau = 0;
  std::memcpy(&creneau, octets + 4, 4);
  if (libelle) {
    ModifierLibelleHeure(cote, creneau, LireChampCourt(octets + 8, kLongueurLibelleHeure), true);
  } else if (commande == CM_MODIFIER_VISIBLEECRANLIBELLEHEURE) {
    ModifierVisibleEcranLibelleHeure(cote, creneau, octets[8], true);
  } else {
    ModifierVisibleImpressionLibelleHeure(cote, creneau, octets[8], true);
  }
  return true;
}

void LibellesHeuresParDefaut() { GenererLibellesHeures(0, "8" + Separateur()); }

void GenererLibellesHeures(int32_t premierCreneau, const std::string& heureDebut) {
  if (LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  const int32_t m = 60 / parHeure;
  int32_t h0 = 0;
  int32_t m0 = 0;
  LireLibelleHoraire(heureDebut, h0, m0);
  for (int32_t i = premierCreneau < 0 ? 0 : premierCreneau; i <= DernierCreneau(); ++i) {
    const int32_t k = i - premierCreneau;
    const int32_t debut = m0 + m * k;
    const int32_t fin = m0 + m * (k + 1);
    Ecrire(LibellesHeures[0][i], FormerLibelleHoraire(h0 + debut / 60, debut % 60, '0'), i % parHeure == 0);
    Ecrire(LibellesHeures[1][i], FormerLibelleHoraire(h0 + fin / 60, fin % 60, '0'), (i + 1) % parHeure == 0);
  }
}

void LireLibelleHoraire(const std::string& libelle, int32_t& heures, int32_t& minutes) {
  const std::string separateur = Separateur();
  const size_t position = separateur.empty() ? std::string::npos : libelle.find(separateur);
  std::string texteHeures = libelle;
  std::string texteMinutes = "0";
  if (position != std::string::npos) {
    texteHeures = libelle.substr(0, position);
    texteMinutes = libelle.substr(position + separateur.size());
    if (texteMinutes.empty()) texteMinutes = "0";
  }
  heures = Entier(texteHeures);
  minutes = Entier(texteMinutes);
}

std::string FormerLibelleHoraire(int32_t heures, int32_t minutes, char remplissage) {
  if (minutes < 0) {
    minutes += 60;
    --heures;
  } else if (minutes >= 60) {
    minutes -= 60;
    ++heures;
  }
  if (heures < 0) heures += 24;
  heures %= 24;
  if (heures < 0) heures += 24;
  std::string texteHeures = std::to_string(heures);
  if (texteHeures.size() < 2) texteHeures.insert(0, 2 - texteHeures.size(), remplissage);
  std::string texteMinutes = std::to_string(minutes);
  if (texteMinutes.size() < 2) texteMinutes.insert(0, 1, '0');
  return (texteHeures + Separateur() + texteMinutes).substr(0, kLongueurLibelleHeure);
}

bool EstLibelleHoraire(const std::string& libelle) {
  const std::string separateur = Separateur();
  if (libelle.size() < 5 || separateur.size() != 1) return false;
  return (EstChiffre(libelle[0]) || libelle[0] == ' ') && EstChiffre(libelle[1]) && libelle[2] == separateur[0] &&
         EstChiffre(libelle[3]) && EstChiffre(libelle[4]);
}

void CompleterVisibiliteFins() {
  if (LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  const int32_t dernier = DernierCreneau() - 1;
  if (dernier < 0) return;
  LibellesHeures[0][0].VisibleEcran = LibellesHeures[0][0].VisibleImpression = 1;
  LibellesHeures[1][dernier].VisibleEcran = LibellesHeures[1][dernier].VisibleImpression = 1;
  for (int32_t i = 0; i < dernier; ++i) {
    LibellesHeures[1][i].VisibleEcran = LibellesHeures[0][i + 1].VisibleEcran;
    LibellesHeures[1][i].VisibleImpression = LibellesHeures[0][i + 1].VisibleImpression;
  }
}

bool MettreOptionsParDefaut(bool force) {
  CommandeEnCours enCours(CM_METTRE_OPTIONS_PAR_DEFAUT);
  if (Local(force)) {
    OptionsParDefaut();
    MarquerBaseModifiee();
    return true;
  }
  return EnvoyerCommandeServeur(CM_METTRE_OPTIONS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

bool ModifierOption(int32_t indice, int32_t valeur, bool force) {
  if (indice < 0 || indice >= kNombreOptionsPlacement || OptionsPlacement[indice] == valeur) return false;
  CommandeEnCours enCours(CM_MODIFIER_OPTION);
  if (Local(force)) {
    OptionsPlacement[indice] = valeur;
    MarquerBaseModifiee();
    return true;
  }
  uint8_t payload[8] = {};
  payload[0] = static_cast<uint8_t>(indice);
  std::memcpy(payload + 4, &valeur, 4);
  return EnvoyerCommandeServeur(CM_MODIFIER_OPTION, 0, sizeof payload, payload, false, nullptr, 0) != 0;
}

bool TraiterCommandeOptions(uint32_t commande, const void* payload, int32_t taille) {
  if (commande == CM_METTRE_OPTIONS_PAR_DEFAUT) {
    MettreOptionsParDefaut(true);
    return true;
  }
  if (commande != CM_MODIFIER_OPTION) return false;
  const auto* octets = static_cast<const uint8_t*>(payload);
  if (octets == nullptr || taille < 8) return true;
  int32_t valeur = 0;
  std::memcpy(&valeur, octets + 4, 4);
  ModifierOption(octets[0], valeur, true);
  return true;
}

void OptionsParDefaut() { std::memcpy(OptionsPlacement, kOptionsPlacementParDefaut, sizeof OptionsPlacement); }

void InitialiserModuleLibellesHeures() {
  libellesDebut = std::make_unique<TypeLibelleHeure[]>(kNombreLibellesHeures);
  libellesFin = std::make_unique<TypeLibelleHeure[]>(kNombreLibellesHeures);
  LibellesHeures[0] = libellesDebut.get();
  LibellesHeures[1] = libellesFin.get();
  OptionsParDefaut();
  LibellesHeuresParDefaut();
}

void FinaliserModuleLibellesHeures() {
  LibellesHeures[0] = LibellesHeures[1] = nullptr;
  libellesDebut.reset();
  libellesFin.reset();
}
