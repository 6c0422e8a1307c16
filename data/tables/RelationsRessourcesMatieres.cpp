#include "data/tables/RelationsRessourcesMatieres.h"

#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RenvoisTables.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeRelationRessourceMatiere* TableRelationsRessourcesMatieres = nullptr;
uint8_t TamponRelationRessourceMatiereStockee[kTailleRelationRessourceMatiereStockee] = {};
ServicesRelationsRessourcesMatieres ServicesRelationsRM;

namespace {

std::unique_ptr<TPile> pileRelationsRessourcesMatieres;

bool ExisteRelationsRessourcesMatieres() { return TableRelationsRessourcesMatieres != nullptr; }
TypeRelationRessourceMatiere& RRelationsRessourcesMatieres() { return *TableRelationsRessourcesMatieres; }
uint32_t CourantRelationsRessourcesMatieres() { return ExisteRelationsRessourcesMatieres() ? XiNumeroCourant(TableRelationsRessourcesMatieres) : 0; }

bool GenreLu(uint8_t genre) { return genre == 0 || genre == 2 || genre == 3 || genre == 4; }

int32_t GenreDe(uint32_t ressource) {
  return ServicesRelationsRM.GenreDeRessource(ressource);
}

// The relations whose keys the test keeps, walked on an index from a first key.
std::vector<uint32_t> CollecterRelationsRessourcesMatieres(int32_t index, const std::function<bool()>& garder) {
  std::vector<uint32_t> numeros;
  XiChercher(TableRelationsRessourcesMatieres, index);
  if (StatutXi != XiTrouve && StatutXi != XiTrouveDifferent) return numeros;
  do {
    if (!garder()) break;
    numeros.push_back(CourantRelationsRessourcesMatieres());
  } while (XiSuivant(TableRelationsRessourcesMatieres, index));
  return numeros;
}

// Walks the collected relations still present, with `avant` positioning the other table.
bool ParcourirRelationsRessourcesMatieres(const std::vector<uint32_t>& numeros, const std::function<void()>& avant,
               const std::function<bool(void*)>& routine, void* donnees) {
  bool resultat = false;
  for (uint32_t n : numeros) {
    if (!XiAllerA(TableRelationsRessourcesMatieres, n)) continue;
    avant();
    if ((resultat = routine(donnees))) break;
  }
  return resultat;
}

std::vector<uint8_t> ListeIdents(const EnsembleCardinaux& selection, int32_t emplacement) {
  std::vector<uint8_t> liste;
  TKvStream::EcrireSelectionDansBuffer(selection, TableDeLEmplacement(emplacement), liste);
  return liste;
}

void Attente(int32_t total) {
  if (total > 1 && ServicesRelationsRM.DebutAttente) ServicesRelationsRM.DebutAttente(total);
}
void Progression(int32_t total, int32_t fait) {
  if (total > 1 && ServicesRelationsRM.ProgressionAttente) ServicesRelationsRM.ProgressionAttente(fait);
}
void FinAttente(int32_t total) {
  if (total > 1 && ServicesRelationsRM.FinAttente) ServicesRelationsRM.FinAttente();
}

}  // namespace

void CreerTableRelationsRessourcesMatieres() {
  LibererTableRelationsRessourcesMatieres();
  auto*& t = TableRelationsRessourcesMatieres;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRelationRessourceMatiere)), 4);
  XiDefinirIndex(t, kIndexIdentRelationRM, 1, false);
  XiDefinirSegment(t, kIndexIdentRelationRM, 1, &t->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(t, kIndexGenreRessourceMatiere, 3, true);
  XiDefinirSegment(t, kIndexGenreRessourceMatiere, 1, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexGenreRessourceMatiere, 2, &t->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexGenreRessourceMatiere, 3, &t->Matiere, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexMatiereGenreRessource, 3, false);
  XiDefinirSegment(t, kIndexMatiereGenreRessource, 1, &t->Matiere, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexMatiereGenreRessource, 2, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexMatiereGenreRessource, 3, &t->Ressource, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexGenreMatiere, 2, false);
  XiDefinirSegment(t, kIndexGenreMatiere, 1, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexGenreMatiere, 2, &t->Matiere, 4, ComparerCardinal);
}

void LibererTableRelationsRessourcesMatieres() {
  if (!ExisteRelationsRessourcesMatieres()) return;
  XiDetruireTable(TableRelationsRessourcesMatieres);
  TableRelationsRessourcesMatieres = nullptr;
}

void SauverPositionRelationsRessourcesMatieres() {
  if (!ExisteRelationsRessourcesMatieres() || !pileRelationsRessourcesMatieres) return;
  pileRelationsRessourcesMatieres->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantRelationsRessourcesMatieres())));
}

bool RestaurerPositionRelationsRessourcesMatieres() {
  if (!ExisteRelationsRessourcesMatieres() || !pileRelationsRessourcesMatieres || !pileRelationsRessourcesMatieres->NonVide()) return false;
  return XiAllerA(TableRelationsRessourcesMatieres,
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileRelationsRessourcesMatieres->Depiler())));
}

bool PositionnerRelationRessourceMatiere(int32_t ident) {
  if (!ExisteRelationsRessourcesMatieres() || ident <= 0) return false;
  const uint32_t courant = CourantRelationsRessourcesMatieres();
  bool trouve;
  if (ident < kTailleRelationRessourceMatiereStockee) {
    trouve = XiAllerA(TableRelationsRessourcesMatieres, static_cast<uint32_t>(ident));
  } else {
    RRelationsRessourcesMatieres().Ident = ident;
    XiChercher(TableRelationsRessourcesMatieres, kIndexIdentRelationRM);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableRelationsRessourcesMatieres, courant);
  return trouve;
}

bool RelationRessourceMatiereStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint8_t genre = o[0];
  if (!GenreLu(genre)) return false;
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o + 4));
  const uint32_t matiere = NumeroParIdent(kEmplacementMatieres, DecoderLE<int32_t>(o + 8));
  if (ressource == 0 || matiere == 0) return false;
  const int32_t genreTrouve = GenreDe(ressource);
  if (genreTrouve >= 0 && genreTrouve != genre) return false;
  *static_cast<TypeRelationRessourceMatiere*>(table) = TypeRelationRessourceMatiere{ident, genre, ressource, matiere};
  return true;
}

bool RelationRessourceMatiereMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationRessourceMatiere*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  o[0] = r->Genre;
  o[1] = o[2] = o[3] = 0;
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, r->Ressource), o + 4);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, r->Matiere), o + 8);
  r->Ident = ident;
  return true;
}

void InscrireTableRelationsRessourcesMatieres() {
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsRessourcesMatieres, VersionBase, ancienne);
  NumerosTables[kEmplacementRelationsRessourcesMatieres] = EnregistrerTablePersistante(
      TamponRelationRessourceMatiereStockee, reinterpret_cast<void**>(&TableRelationsRessourcesMatieres), taille,
      kExtensionRelationsRessourcesMatieres, RelationRessourceMatiereStockeeVersMemoire,
      RelationRessourceMatiereMemoireVersStockee, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerRelationRessourceMatiere, 0);
}

int32_t NumeroTableRelationsRessourcesMatieres() { return NumerosTables[kEmplacementRelationsRessourcesMatieres]; }

bool CreerRelationsRessourcesMatieresParDefaut() {
  CommandeEnCours commande(CM_CREER_RELATIONSRESSOURCEMATIERE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATIONSRESSOURCEMATIERE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return false;
}

bool CreerRelationRessourceMatiere(uint32_t ressource, uint32_t matiere, uint8_t genre) {
  if (!ExisteRelationsRessourcesMatieres() || !NumeroExiste(kEmplacementRessources, ressource)) return false;
  CommandeEnCours commande(CM_CREER_RELATIONRESSOURCEMATIERE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationRessourceMatiereStockee] = {};
    payload[0] = genre;
    EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, ressource), payload + 4);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, matiere), payload + 8);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATIONRESSOURCEMATIERE, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerRelationRessourceMatiere(ident);
  }
  RRelationsRessourcesMatieres() = TypeRelationRessourceMatiere{0, genre, ressource, matiere};
  XiInserer(TableRelationsRessourcesMatieres);
  if (StatutXi != XiTrouve) return false;
  NotifierModificationTable(kOperationInsertion, NumeroTableRelationsRessourcesMatieres(), 0);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerRelationRessourceMatiere() {
  if (CourantRelationsRessourcesMatieres() == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_RELATIONRESSOURCEMATIERE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATIONRESSOURCEMATIERE, RRelationsRessourcesMatieres().Ident, 0, nullptr, false, nullptr, 0) !=
           0;
  NotifierModificationTable(kOperationSuppression, NumeroTableRelationsRessourcesMatieres(), RRelationsRessourcesMatieres().Ident);
  XiSupprimer(TableRelationsRessourcesMatieres);
  MarquerBaseModifiee();
  return true;
}

bool LierMatiereAuxProfesseurs(EnsembleCardinaux& ressources, uint32_t matiere) {
  if (!ExisteRelationsRessourcesMatieres()) return false;
  if (ressources.Nombre == 0) return true;
  CommandeEnCours commande(CM_LIER_MATIERE_AUX_PROFESSEURS);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload(4);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementMatieres, matiere), payload.data());
    const std::vector<uint8_t> liste = ListeIdents(ressources, kEmplacementRessources);
    payload.insert(payload.end(), liste.begin(), liste.end());
    std::vector<uint8_t> reponse(liste.size());
    if (EnvoyerCommandeServeur(CM_LIER_MATIERE_AUX_PROFESSEURS, 0, static_cast<int32_t>(payload.size()),
                               payload.data(), true, reponse.data(), static_cast<int32_t>(reponse.size())) == 0)
      return false;
    EnsembleVider(ressources);
    TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()),
                                         TableDeLEmplacement(kEmplacementRessources), kEmplacementRessources,
                                         ressources);
    return true;
  }
  std::vector<uint32_t> numeros(ressources.Valeurs, ressources.Valeurs + ressources.Nombre);
  EnsembleVider(ressources);
  const int32_t total = static_cast<int32_t>(numeros.size());
  Attente(total);
  bool tout = true;
  int32_t fait = 0;
  for (uint32_t ressource : numeros) {
    if (!RelationMatiereRessourceExiste(matiere, ressource) && !CreerRelationRessourceMatiere(ressource, matiere, 0)) {
      tout = false;
      if (ServicesRelationsRM.AfficherMessage)
        ServicesRelationsRM.AfficherMessage("Echec \xE0 la cr\xE9" "ation de la relation ressource mati\xE8re");
    }
    Progression(total, ++fait);
  }
  FinAttente(total);
  return tout;
}

namespace {

// Deletes the teacher's relation to the subject when it exists.
void Delier(uint32_t ressource, uint32_t matiere) {
  SauverPositionRelationsRessourcesMatieres();
  if (ChercherRelationRessourceMatiere(0, ressource, matiere)) SupprimerRelationRessourceMatiere();
  RestaurerPositionRelationsRessourcesMatieres();
}

std::vector<uint32_t> NumerosRelationsRessourcesMatieres(const EnsembleCardinaux& e) { return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre); }

void AjouterBloc(std::vector<uint8_t>& payload, const std::vector<uint8_t>& bloc) {
  uint8_t taille[4];
  EncoderLE<int32_t>(static_cast<int32_t>(bloc.size()), taille);
  payload.insert(payload.end(), taille, taille + 4);
  payload.insert(payload.end(), bloc.begin(), bloc.end());
}

}  // namespace

bool DelierMatieresDesProfesseurs(EnsembleCardinaux& matieres, EnsembleCardinaux& ressources) {
  if (!ExisteRelationsRessourcesMatieres()) return false;
  if (matieres.Nombre == 0 || ressources.Nombre == 0) return true;
  CommandeEnCours commande(CM_DELIER_MATIERES_DES_PROFESSEURS);
  if (EstHorsModeExclusif() == 1) {
    const std::vector<uint8_t> blocMatieres = ListeIdents(matieres, kEmplacementMatieres);
    const std::vector<uint8_t> blocRessources = ListeIdents(ressources, kEmplacementRessources);
    std::vector<uint8_t> payload;
    AjouterBloc(payload, blocMatieres);
    AjouterBloc(payload, blocRessources);
    std::vector<uint8_t> reponse(payload.size());
    if (EnvoyerCommandeServeur(CM_DELIER_MATIERES_DES_PROFESSEURS, 0, static_cast<int32_t>(payload.size()),
                               payload.data(), true, reponse.data(), static_cast<int32_t>(reponse.size())) == 0)
      return false;
    // The same layout back: two size-prefixed lists.
    EnsembleVider(matieres);
    EnsembleVider(ressources);
    const int32_t n1 = DecoderLE<int32_t>(reponse.data());
    if (n1 < 0 || static_cast<size_t>(n1) + 8 > reponse.size()) return true;
    TKvStream::LireSelectionDepuisBuffer(reponse.data() + 4, n1, TableDeLEmplacement(kEmplacementMatieres),
                                         kEmplacementMatieres, matieres);
    const int32_t n2 = DecoderLE<int32_t>(reponse.data() + 4 + n1);
    if (n2 < 0 || static_cast<size_t>(n1) + 8 + static_cast<size_t>(n2) > reponse.size()) return true;
    TKvStream::LireSelectionDepuisBuffer(reponse.data() + 8 + n1, n2, TableDeLEmplacement(kEmplacementRessources),
                                         kEmplacementRessources, ressources);
    return true;
  }
  const std::vector<uint32_t> lesRessources = NumerosRelationsRessourcesMatieres(ressources);
  const std::vector<uint32_t> lesMatieres = NumerosRelationsRessourcesMatieres(matieres);
  EnsembleVider(ressources);
  const int32_t total = static_cast<int32_t>(lesRessources.size() * lesMatieres.size());
  Attente(total);
  int32_t fait = 0;
  for (uint32_t ressource : lesRessources)
    for (uint32_t matiere : lesMatieres) {
      Delier(ressource, matiere);
      Progression(total, ++fait);
    }
  FinAttente(total);
  return true;
}

bool DelierMatieresDuProfesseur(EnsembleCardinaux& matieres, uint32_t ressource) {
  if (!ExisteRelationsRessourcesMatieres()) return false;
  if (matieres.Nombre == 0) return true;
  CommandeEnCours commande(CM_DELIER_MATIERES_DU_PROFESSEUR);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload(4);
    EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, ressource), payload.data());
    const std::vector<uint8_t> liste = ListeIdents(matieres, kEmplacementMatieres);
    payload.insert(payload.end(), liste.begin(), liste.end());
    std::vector<uint8_t> reponse(liste.size());
    if (EnvoyerCommandeServeur(CM_DELIER_MATIERES_DU_PROFESSEUR, 0, static_cast<int32_t>(payload.size()),
                               payload.data(), true, reponse.data(), static_cast<int32_t>(reponse.size())) == 0)
      return false;
    EnsembleVider(matieres);
    TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()),
                                         TableDeLEmplacement(kEmplacementMatieres), kEmplacementMatieres, matieres);
    return true;
  }
  const std::vector<uint32_t> lesMatieres = NumerosRelationsRessourcesMatieres(matieres);
  const int32_t total = static_cast<int32_t>(lesMatieres.size());
  Attente(total);
  int32_t fait = 0;
  for (uint32_t matiere : lesMatieres) {
    Delier(ressource, matiere);
    Progression(total, ++fait);
  }
  FinAttente(total);
  return true;
}

bool ChercherRelationRessourceMatiere(uint8_t genre, uint32_t ressource, uint32_t matiere) {
  if (!ExisteRelationsRessourcesMatieres()) return false;
  const uint32_t courant = CourantRelationsRessourcesMatieres();
  RRelationsRessourcesMatieres().Genre = genre;
  RRelationsRessourcesMatieres().Ressource = ressource;
  RRelationsRessourcesMatieres().Matiere = matiere;
  XiChercher(TableRelationsRessourcesMatieres, kIndexGenreRessourceMatiere);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsRessourcesMatieres, courant);
  return false;
}

bool ChercherRelationMatiereRessource(uint32_t matiere, uint8_t genre, uint32_t ressource) {
  if (!ExisteRelationsRessourcesMatieres()) return false;
  const uint32_t courant = CourantRelationsRessourcesMatieres();
  RRelationsRessourcesMatieres().Genre = genre;
  RRelationsRessourcesMatieres().Ressource = ressource;
  RRelationsRessourcesMatieres().Matiere = matiere;
  XiChercher(TableRelationsRessourcesMatieres, kIndexMatiereGenreRessource);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsRessourcesMatieres, courant);
  return false;
}

bool RelationMatiereRessourceExiste(uint32_t matiere, uint32_t ressource) {
  if (!ExisteRelationsRessourcesMatieres()) return false;
  const uint32_t courant = CourantRelationsRessourcesMatieres();
  const bool existe = ChercherRelationMatiereRessource(matiere, 0, ressource);
  XiAllerA(TableRelationsRessourcesMatieres, courant);
  return existe;
}

bool ParcourirMatieresDeRessource(uint8_t genre, uint32_t ressource, const std::function<bool(void*)>& routine,
                                  void* donnees) {
  void* matieres = TableDeLEmplacement(kEmplacementMatieres);
  if (!ExisteRelationsRessourcesMatieres() || matieres == nullptr) return false;
  SauverPositionRelationsRessourcesMatieres();
  const uint32_t matiereCourante = XiNumeroCourant(matieres);
  RRelationsRessourcesMatieres() = TypeRelationRessourceMatiere{0, genre, ressource, 0};
  const std::vector<uint32_t> numeros = CollecterRelationsRessourcesMatieres(kIndexGenreRessourceMatiere, [&] {
    return RRelationsRessourcesMatieres().Genre == genre && RRelationsRessourcesMatieres().Ressource == ressource;
  });
  const bool resultat = ParcourirRelationsRessourcesMatieres(numeros, [&] { XiAllerA(matieres, RRelationsRessourcesMatieres().Matiere); }, routine, donnees);
  XiAllerA(matieres, matiereCourante);
  RestaurerPositionRelationsRessourcesMatieres();
  return resultat;
}

bool ParcourirMatieresDeRessourceCourante(const std::function<bool(void*)>& routine, void* donnees) {
  void* ressources = TableDeLEmplacement(kEmplacementRessources);
  if (ressources == nullptr || XiNumeroCourant(ressources) == 0) return false;
  const uint32_t ressource = XiNumeroCourant(ressources);
  const int32_t genre = GenreDe(ressource);
  return ParcourirMatieresDeRessource(static_cast<uint8_t>(genre < 0 ? 0 : genre), ressource, routine, donnees);
}

bool ParcourirRessourcesDeMatiere(uint32_t matiere, const std::function<bool(void*)>& routine, void* donnees) {
  void* ressources = TableDeLEmplacement(kEmplacementRessources);
  if (!ExisteRelationsRessourcesMatieres() || ressources == nullptr) return false;
  SauverPositionRelationsRessourcesMatieres();
  const uint32_t ressourceCourante = XiNumeroCourant(ressources);
  RRelationsRessourcesMatieres() = TypeRelationRessourceMatiere{0, 0, 0, matiere};
  const std::vector<uint32_t> numeros = CollecterRelationsRessourcesMatieres(kIndexMatiereGenreRessource, [&] { return RRelationsRessourcesMatieres().Matiere == matiere; });
  const bool resultat = ParcourirRelationsRessourcesMatieres(numeros, [&] { XiAllerA(ressources, RRelationsRessourcesMatieres().Ressource); }, routine, donnees);
  XiAllerA(ressources, ressourceCourante);
  RestaurerPositionRelationsRessourcesMatieres();
  return resultat;
}

bool ParcourirRessourcesDeMatiereCourante(const std::function<bool(void*)>& routine, void* donnees) {
  void* matieres = TableDeLEmplacement(kEmplacementMatieres);
  if (matieres == nullptr || XiNumeroCourant(matieres) == 0) return false;
  return ParcourirRessourcesDeMatiere(XiNumeroCourant(matieres), routine, donnees);
}

bool ParcourirPartitionsDeRessourceNumero(uint32_t ressource, const std::function<bool(void*)>& routine,
                                          void* donnees) {
  void* partitions = TableDeLEmplacement(kEmplacementPartitionsRessources);
  if (partitions == nullptr) return false;
  std::vector<uint32_t> numeros;
  const int32_t genre = GenreDe(ressource);
  if (genre == 2) {
    numeros = ServicesRelationsRM.PartitionsDeClasse(ressource);
  } else if (genre == 3 || genre == 4) {
    if (const uint32_t p = ServicesRelationsRM.PartitionDeRessource(ressource)) numeros.push_back(p);
  }
  const uint32_t courant = XiNumeroCourant(partitions);
  bool resultat = false;
  for (uint32_t n : numeros)
    if (XiAllerA(partitions, n) && (resultat = routine(donnees))) break;
  XiAllerA(partitions, courant);
  return resultat;
}

bool ParcourirPartitionsDeRessource(const std::function<bool(void*)>& routine, void* donnees) {
  void* ressources = TableDeLEmplacement(kEmplacementRessources);
  if (ressources == nullptr || XiNumeroCourant(ressources) == 0) return false;
  return ParcourirPartitionsDeRessourceNumero(XiNumeroCourant(ressources), routine, donnees);
}

void InitialiserModuleRelationsRessourcesMatieres() { pileRelationsRessourcesMatieres = std::make_unique<TPile>(); }

void FinaliserModuleRelationsRessourcesMatieres() {
  LibererTableRelationsRessourcesMatieres();
  pileRelationsRessourcesMatieres.reset();
}
