#include "data/tables/CommandesRessources.h"
#include "data/base/Emplacements.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

CascadesRessourcesType CascadesRessources;
bool RefusModificationRessource = false;

namespace {

// Command numbers of the resource entity.
enum : uint32_t {
  CM_CREER_RESSOURCES_PAR_DEFAUT = 0x80110000,
  CM_CREER_RESSOURCE = 0x80110100,
  CM_DUPLIQUER_RESSOURCE = 0x80110101,
  CM_MODIFIER_RESSOURCE = 0x80110200,
  CM_MODIFIER_NOM_RESSOURCE = 0x80110201,
  CM_MODIFIER_CODE_RESSOURCE = 0x80110202,
  CM_MODIFIER_MAXHEURESJOUR_RESSOURCE = 0x80110203,
  CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE = 0x80110204,
  CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE = 0x80110206,
  CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE = 0x80110208,
  CM_MODIFIER_NOMBRE_MOIS_RESSOURCE = 0x8011020A,
  CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE = 0x8011020B,
  CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE = 0x8011020C,
  CM_MODIFIER_QUOTITE_T1_RESSOURCE = 0x8011020D,
  CM_MODIFIER_STATUT_RESSOURCE = 0x8011020E,
  CM_MODIFIER_QUOTITE_T3_RESSOURCE = 0x8011020F,
  CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE = 0x80110210,
  CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE = 0x80110211,
  CM_MODIFIER_CURSUS_RESSOURCE = 0x80110212,
  CM_MODIFIER_CALENDRIER_RESSOURCE = 0x80110213,
  CM_MODIFIER_NOMBRE_SALLES_RESSOURCE = 0x80110214,
  CM_MODIFIER_PROTECTION_RESSOURCE = 0x80110215,
  CM_MODIFIER_MOT_DE_PASSE_RESSOURCE = 0x80110216,
  CM_MODIFIER_PRENOM_RESSOURCE = 0x80110217,
  CM_MODIFIER_EMAIL_RESSOURCE = 0x80110218,
  CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE = 0x8011021A,
  CM_MODIFIER_NOMJF_RESSOURCE = 0x8011021C,
  CM_MODIFIER_DATE_RESSOURCE = 0x8011021D,
  CM_MODIFIER_ADRESSE1_RESSOURCE = 0x8011021E,
  CM_MODIFIER_ADRESSE2_RESSOURCE = 0x8011021F,
  CM_MODIFIER_CODEPOSTAL_RESSOURCE = 0x80110220,
  CM_MODIFIER_VILLE_RESSOURCE = 0x80110221,
  CM_MODIFIER_TELPORTABLE_RESSOURCE = 0x80110222,
  CM_MODIFIER_TELFIXE_RESSOURCE = 0x80110223,
  CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES = 0x80110224,
  CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES = 0x80110225,
  CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES = 0x80110226,
  CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES = 0x80110227,
  CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES = 0x80110228,
  CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES = 0x80110229,
  CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES = 0x8011022A,
  CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES = 0x8011022B,
  CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES = 0x8011022C,
  CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE = 0x8011022E,
  CM_MODIFIER_IDENTIFIANT_RESSOURCE = 0x8011022F,
  CM_MODIFIER_SITE_RESSOURCE = 0x80110230,
  CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE = 0x80110231,
  CM_SUPPRIMER_RESSOURCE = 0x80110300,
  CM_SUPPRIMER_TABLEAU_RESSOURCES = 0x80110301,
  CM_MODIFIER_DOMAINE_MODIFIE_RESS = 0x80110400,
  CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS = 0x80110401,
  CM_MODIFIER_LIENSAUTRESCLASSE = 0x80110402,
  CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE = 0x80110403,
};


TypeRessource* Res() { return TableRessources; }
uint32_t CourantCommandesRessources() { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0; }
bool EstClasseOuPartieR(int32_t g) { return g >= kGenreClasse && g <= kGenreOption; }

// The modification right of the current record's kind; groups need none.
bool DroitModifierGenre(int32_t genre) {
  switch (genre) {
    case kGenreTD:
    case kGenreOption: return DroitUtilisateur(DroitRessource::ModifierTD);
    case kGenreEnseignant: return DroitUtilisateur(DroitRessource::ModifierEnseignants);
    case kGenreSalle: return DroitUtilisateur(DroitRessource::ModifierSalles);
    case kGenreClasse: return DroitUtilisateur(DroitRessource::ModifierDiplomes);
    default: return true;
  }
}

bool DroitCreerGenre(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return DroitUtilisateur(DroitRessource::CreerEnseignants);
    case kGenreClasse: return DroitUtilisateur(DroitRessource::CreerDiplomes);
    case kGenreTD:
    case kGenreOption: return DroitUtilisateur(DroitRessource::CreerTD);
    case kGenreSalle: return DroitUtilisateur(DroitRessource::CreerSalles);
    default: return true;
  }
}

bool DroitSupprimerGenre(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return DroitUtilisateur(DroitRessource::SupprimerEnseignants);
    case kGenreClasse: return DroitUtilisateur(DroitRessource::SupprimerDiplomes);
    case kGenreTD:
    case kGenreOption: return DroitUtilisateur(DroitRessource::SupprimerTD);
    case kGenreSalle: return DroitUtilisateur(DroitRessource::SupprimerSalles);
    default: return true;
  }
}

bool Refuser(bool suppression) {
  if (CascadesRessources.MessageRefus)
    CascadesRessources.MessageRefus(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                    TraduireCle(suppression ? "SupRessourceSuppressionImpossible"
                                                            : "SupRessourceModificationImpossible"));
  return false;
}

// Payload helpers.
struct PayloadCommandesRessources {
  std::vector<uint8_t> octets;
  PayloadCommandesRessources& Entier(int32_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    octets.insert(octets.end(), p, p + 4);
    return *this;
  }
  PayloadCommandesRessources& Octet(uint8_t v) {
    octets.push_back(v);
    return *this;
  }
  PayloadCommandesRessources& Texte(const std::string& t, int32_t longueur) {
    const size_t debut = octets.size();
    octets.resize(debut + static_cast<size_t>(longueur) + 1, 0);
    EcrireChaineCourte(octets.data() + debut, longueur, t);
    return *this;
  }
  PayloadCommandesRessources& Reel(double v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    octets.insert(octets.end(), p, p + 8);
    return *this;
  }
  PayloadCommandesRessources& Zeros(size_t n) {
    octets.resize(octets.size() + n, 0);
    return *this;
  }
  int32_t Taille() const { return static_cast<int32_t>(octets.size()); }
  const void* Donnees() const { return octets.empty() ? nullptr : octets.data(); }
};

bool EnvoyerCommandesRessources(uint32_t commande, int32_t parametre, const PayloadCommandesRessources& p, void* reponse = nullptr, int32_t capacite = 0,
             bool attente = false) {
  return EnvoyerCommandeServeur(commande, parametre, p.Taille(), p.Donnees(), attente, reponse, capacite) != 0;
}

// Writes the buffer over the current record; a refusal puts the record back in the buffer.
bool EnregistrerCommandesRessources() {
  const uint32_t n = CourantCommandesRessources();
  if (!XiModifier(TableRessources) || StatutXi != XiAucun) {
    XiAllerA(TableRessources, n);
    return false;
  }
  NotifierModificationTable(kOperationModification, NumeroTableRessources(), Res()->Numero);
  MarquerBaseModifiee();
  return true;
}

// A setter of the current record: rights of its kind (with the message when asked), then the
// server or the local change.
template <class Local>
bool ModifierCourant(uint32_t commande, const PayloadCommandesRessources& p, bool droits, bool message, Local local) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (droits && !DroitModifierGenre(Res()->Genre)) return message ? Refuser(false) : false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(commande, Res()->Numero, p);
  local();
  return EnregistrerCommandesRessources();
}

// A teacher-only setter: not a teacher, or without the teachers' right, answers `autre`.
template <class Local>
bool ModifierEnseignant(uint32_t commande, const PayloadCommandesRessources& p, bool autre, Local local) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return autre;
  return ModifierCourant(commande, p, false, false, local);
}

bool LireStatutCourant(StatutEnseignant& s) { return LireStatut(Res()->Enseignant.Statut, s); }

int32_t T1DeQuotite(const StatutEnseignant& s, int32_t quotite, int32_t t3) {
  // With a divisor of 0 the system's MulDiv answers -1: kept as it is, without a fault.
  return MulDiv(quotite - t3 - s.T2Forfaitaire, s.T1, s.Quotite - s.T3 - s.T2Forfaitaire);
}

std::vector<uint32_t> Vecteur(const EnsembleCardinaux& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }

// A selection setter: empty answers true; the server gets [value][n][ids] with the wait flag and
// its reply replaces the selection; the local road empties the selection and runs `parRecord` on
// each (the wait counter when more than one), answering the last outcome.
template <class ParRecord>
bool ModifierSelection(uint32_t commande, EnsembleCardinaux& selection, const PayloadCommandesRessources& valeur, int32_t emplacement,
                       ParRecord parRecord) {
  if (selection.Nombre == 0) return true;
  void* table = emplacement == kEmplacementRelationsRessources ? static_cast<void*>(TableRelationsRessources)
                                                                : static_cast<void*>(TableRessources);
  if (table == nullptr) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload;
    TKvStream::EmpaqueterArgumentsEtSelection(table, valeur.Donnees(), valeur.Taille(), payload, selection);
    const auto taille = static_cast<int32_t>(payload.size() - static_cast<size_t>(valeur.Taille()));
    std::vector<uint8_t> reponse(static_cast<size_t>(taille), 0);
    const bool envoye = EnvoyerCommandeServeur(commande, 0, static_cast<int32_t>(payload.size()), payload.data(), true,
                                               reponse.data(), taille) != 0;
    EnsembleVider(selection);
    if (envoye) TKvStream::LireSelectionDepuisBuffer(reponse.data(), taille, table, emplacement, selection);
    return envoye;
  }
  const std::vector<uint32_t> numeros = Vecteur(selection);
  EnsembleVider(selection);
  bool resultat = false;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  auto etape = [&](int32_t i) {
    const uint32_t n = numeros[static_cast<size_t>(i)];
    if (XiAllerA(table, n)) resultat = parRecord();
    return false;
  };
  if (numeros.size() > 1 && CascadesRessources.PatienterAvecCompteur) {
    CascadesRessources.PatienterAvecCompteur(static_cast<int32_t>(numeros.size()), etape);
  } else {
    for (size_t i = 0; i < numeros.size(); ++i) etape(static_cast<int32_t>(i));
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  return resultat;
}

// Writes one record of a local selection after its kind's right; a refused record is skipped.
template <class Changer>
bool ChangerSiDroit(bool droitParRecord, Changer changer) {
  if (droitParRecord && !DroitModifierGenre(Res()->Genre)) return false;
  if (!changer()) return false;
  return EnregistrerCommandesRessources();
}

// The element kind of the family memberships of a resource kind (groups have none: -1).
int32_t GenreElementFamille(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return 1;
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption: return 2;
    case kGenreSalle: return 4;
    default: return -1;
  }
}

// Whether the last local creation failed on a name already taken (index 1).
bool nomPris = false;

// Searches the resource table with a key written into its record buffer, then gives back the
// buffer and the position the caller had: the setters go on with the current record.
class RechercheRessources {
 public:
  RechercheRessources() : courant_(XiNumeroCourant(TableRessources)), tampon_(*Res()) {
    std::memset(static_cast<void*>(Res()), 0, sizeof(TypeRessource));
  }
  ~RechercheRessources() {
    if (courant_ != 0) XiAllerA(TableRessources, courant_);
    *Res() = tampon_;
  }
  RechercheRessources(const RechercheRessources&) = delete;
  RechercheRessources& operator=(const RechercheRessources&) = delete;

 private:
  uint32_t courant_;
  TypeRessource tampon_;
};

// Another resource than `sauf` already has this identity: kind, partition, name, first name and
// code, compared as the table's unique index compares them (case aside). The server road must
// refuse it before sending, as the local table would.
bool JumelleExiste(TypeGenreRessource genre, uint32_t numeroPartition, const std::string& nom,
                   const std::string& prenom, const std::string& code, uint32_t sauf) {
  RechercheRessources recherche;
  Res()->Genre = genre;
  Res()->NumeroPartition = numeroPartition;
  EcrireChaineCourte(Res()->Nom, kLongueurNom, nom);
  EcrireChaineCourte(Res()->Prenom, kLongueurNom, prenom);
  EcrireChaineCourte(Res()->Code, kLongueurCode, code);
  XiChercher(TableRessources, kIndexRessourceNomUnique);
  return StatutXi == XiTrouve && XiNumeroCourant(TableRessources) != sauf;
}

// Another resource of the kind than `sauf` holds this code. An empty code is no code: the blank
// resources and every resource created without one share it.
bool CodeTenuParUneAutre(TypeGenreRessource genre, const std::string& code, uint32_t sauf) {
  if (code.empty()) return false;
  uint8_t cle[kLongueurCode + 1] = {};
  EcrireChaineCourte(cle, kLongueurCode, code);
  RechercheRessources recherche;
  Res()->Genre = genre;
  std::memcpy(Res()->Code, cle, sizeof cle);
  XiChercher(TableRessources, kIndexRessourceGenreCode);
  for (bool b = XiNumeroCourant(TableRessources) != 0; b; b = XiSuivant(TableRessources, kIndexRessourceGenreCode)) {
    if (Res()->Genre != genre || ComparerChaineCourte(Res()->Code, cle, kLongueurCode + 1) != 0) break;
    if (XiNumeroCourant(TableRessources) != sauf) return true;
  }
  return false;
}

void AppelerCommandesRessources(const TCrochet<void()>& f) {
  if (f) f();
}

}  // namespace

std::string NomCopieRessource(TypeGenreRessource genre, const std::string& nom, int32_t essai) {
  const std::string prefixe = genre == kGenreClasse ? TraduireCle("SupConstCopieDe") + " " : std::string();
  const std::string suffixe = essai >= 2 ? " (" + std::to_string(essai) + ")" : std::string();
  if (prefixe.size() + nom.size() + suffixe.size() < static_cast<size_t>(kLongueurNom + 1))
    return prefixe + nom + suffixe;
  std::string n = nom.substr(0, kLongueurNom);
  n = n.substr(0, n.size() - std::min(n.size(), suffixe.size())) + suffixe;
  return n.substr(0, kLongueurNom);
}

bool CreerRessourcesParDefaut() {
  CommandeEnCours enCours(CM_CREER_RESSOURCES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(CM_CREER_RESSOURCES_PAR_DEFAUT, 0, PayloadCommandesRessources{});
  bool cree = true;
  for (TypeGenreRessource g = 0; g < kNombreGenresRessource; ++g) cree = CreerRessource(g, "", "", "", 0, true) && cree;
  return cree;
}

bool CreerRessource(TypeGenreRessource genre, const std::string& codeDonne, const std::string& nomDonne,
                    const std::string& secondDonne, uint32_t partition, bool lier) {
  if (TableRessources == nullptr || genre >= kNombreGenresRessource) return false;
  const std::string code = codeDonne.substr(0, kLongueurCode), nom = nomDonne.substr(0, kLongueurNom),
                    second = secondDonne.substr(0, kLongueurNom);
  if (!DroitCreerGenre(genre)) return false;
  const bool partie = genre == kGenreTD || genre == kGenreOption;
  if (partie && partition == 0 && !(code.empty() && nom.empty())) return false;
  CommandeEnCours enCours(CM_CREER_RESSOURCE);
  SauverPositionPartitions();
  bool cree = false;
  if (partition != 0 && (TablePartitions == nullptr || !XiAllerA(TablePartitions, partition))) {
    RestaurerPositionPartitions();
    return false;
  }
  uint32_t classe = 0;
  int32_t numeroPartition = 0;
  if (partie && partition != 0) {
    classe = TablePartitions->Classe;
    numeroPartition = TablePartitions->Numero;
  }
  if (JumelleExiste(genre, static_cast<uint32_t>(numeroPartition), nom, second, code, 0)) {
    nomPris = true;
    RestaurerPositionPartitions();
    return false;
  }
  if (EstHorsModeExclusif() == 1) {
    PayloadCommandesRessources p;
    p.Octet(genre).Texte(nom, kLongueurNom).Texte(second, kLongueurNom).Texte(code, kLongueurCode);
    p.Entier(partition != 0 ? TablePartitions->Ident : 0);
    p.Entier(genre == kGenreSalle ? EffectifSalleParDefaut() : EffectifClasseParDefaut());
    p.Octet(lier ? 1 : 0).Zeros(3);
    int32_t ident = 0;
    if (EnvoyerCommandesRessources(CM_CREER_RESSOURCE, 0, p, &ident, 4)) {
      cree = PositionnerRessource(ident);
      if (cree) AppelerCommandesRessources(CascadesRessources.AjouterRessourceAExtraction);
    }
    RestaurerPositionPartitions();
    return cree;
  }
  uint32_t calendrier = 1;
  if (partie && partition != 0) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, classe)) calendrier = Res()->Classe.Calendrier;
    RestaurerPositionRessources();
  }
  DefautsRessource(genre);
  EcrireChaineCourte(Res()->Code, kLongueurCode, code);
  EcrireChaineCourte(Res()->Nom, kLongueurNom, nom);
  EcrireChaineCourte(Res()->Prenom, kLongueurNom, second);
  if (EstClasseOuPartieR(genre)) Res()->Classe.Calendrier = calendrier;
  // A new teacher gets no password of his own name: an empty password means none.
  Res()->NumeroPartition = static_cast<uint32_t>(numeroPartition);
  Res()->Ordre = SequenceRessources + 1;
  if (!XiInserer(TableRessources) || StatutXi != XiTrouve) {
    nomPris = StatutXi == XiDoublonInsertion && XiIndexDoublon == kIndexRessourceNomUnique;
    RestaurerPositionPartitions();
    return false;
  }
  const uint32_t nouvelle = CourantCommandesRessources();
  ++SequenceRessources;
  NotifierModificationTable(kOperationInsertion, NumeroTableRessources(), 0);
  if (!RessourceCouranteVide()) {
    if (genre == kGenreEnseignant) AppelerCommandesRessources(CascadesRessources.CreerQuotitesProfesseur);
    if (EstClasseOuPartieR(genre)) AppelerCommandesRessources(CascadesRessources.AffecterLibelleClasse);
    if (genre == kGenreSalle) AppelerCommandesRessources(CascadesRessources.AffecterLibelleSalle);
    XiAllerA(TableRessources, nouvelle);
    if (CascadesRessources.CopierIntervallesElement)
      CascadesRessources.CopierIntervallesElement(NumeroPremiereRessourceDuGenre(genre), nouvelle);
    if (genre == kGenreClasse) CreerPartition("", nouvelle);
    CreerRelationRessources(nouvelle, nouvelle);
    if (partie && classe != 0) {
      CreerRelationRessources(classe, nouvelle);
      if (genre == kGenreTD && lier) {
        // Each TD group of the class's other partitions is linked with the new one.
        std::vector<uint32_t> autres;
        SauverPositionRessources();
        XiAllerA(TableRessources, classe);
        struct Collecte {
          std::vector<uint32_t>* Liste;
          uint32_t Partition;
        } c{&autres, static_cast<uint32_t>(numeroPartition)};
        ParcourirRelationsDuGenre(kGenreTD, 0, [](void* d) {
          auto& c = *static_cast<Collecte*>(d);
          if (TableRessources->NumeroPartition != c.Partition) c.Liste->push_back(XiNumeroCourant(TableRessources));
          return false;
        }, &c);
        RestaurerPositionRessources();
        for (uint32_t td : autres) CreerLienParties(td, nouvelle, false);
      }
      RecolorerPartitionsDeLaClasse(classe);
      if (CascadesRessources.AjouterPartieAuxFamillesDeLaClasse)
        CascadesRessources.AjouterPartieAuxFamillesDeLaClasse(nouvelle, classe);
    }
  }
  XiAllerA(TableRessources, nouvelle);
  MarquerBaseModifiee();
  RestaurerPositionPartitions();
  XiAllerA(TableRessources, nouvelle);
  return true;
}

bool DupliquerRessource(uint32_t partition) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const uint32_t source = CourantCommandesRessources();
  const TypeRessource s = *Res();
  CommandeEnCours enCours(CM_DUPLIQUER_RESSOURCE);
  if (EstHorsModeExclusif() == 1) {
    int32_t identPartition = 0;
    if (partition != 0) {
      SauverPositionPartitions();
      const bool existe = TablePartitions != nullptr && XiAllerA(TablePartitions, partition);
      if (existe) identPartition = TablePartitions->Ident;
      RestaurerPositionPartitions();
      if (!existe) return false;
    }
    int32_t ident = 0;
    if (!EnvoyerCommandesRessources(CM_DUPLIQUER_RESSOURCE, s.Numero, PayloadCommandesRessources{}.Entier(identPartition), &ident, 4)) return false;
    return PositionnerRessource(ident);
  }
  const std::string nom = LireChaineCourte(s.Nom, kLongueurNom), code = LireChaineCourte(s.Code, kLongueurCode),
                    second = LireChaineCourte(s.Prenom, kLongueurNom);
  bool cree = false;
  for (int32_t essai = 1; !cree && essai < 100000; ++essai) {
    nomPris = false;
    cree = CreerRessource(s.Genre, code, NomCopieRessource(s.Genre, nom, essai), second, partition, true);
    if (!cree && !nomPris) break;
  }
  if (!cree) {
    XiAllerA(TableRessources, source);
    return false;
  }
  const uint32_t copie = CourantCommandesRessources();
  if (CascadesRessources.CopierIntervallesElement) CascadesRessources.CopierIntervallesElement(source, copie);
  XiAllerA(TableRessources, copie);
  Res()->MaxHeuresJour = s.MaxHeuresJour;
  Res()->MaxHeuresHebdo = s.MaxHeuresHebdo;
  Res()->HorsEnseignement = s.HorsEnseignement;
  switch (s.Genre) {
    case kGenreEnseignant:
      Res()->Enseignant.Civilite = s.Enseignant.Civilite;
      Res()->Enseignant.Statut = s.Enseignant.Statut;
      break;
    case kGenreSalle:
      Res()->Salle.NombreSalles = s.Salle.NombreSalles;
      Res()->Salle.Protection = s.Salle.Protection;
      break;
    default:
      Res()->Classe.Calendrier = s.Classe.Calendrier;
      Res()->Classe.Cursus = s.Classe.Cursus;
      Res()->Classe.LiensSelonEleves = s.Classe.LiensSelonEleves;
      break;
  }
  if (CascadesRessources.CopierPeriodesRessource) {
    const TypeRessource champs = *Res();
    CascadesRessources.CopierPeriodesRessource(source, copie);
    XiAllerA(TableRessources, copie);
    *Res() = champs;
  }
  if (XiModifier(TableRessources))
    NotifierModificationTable(kOperationModification, NumeroTableRessources(), Res()->Numero);
  if (s.Genre == kGenreClasse) {
    // Each partition of the source, options included, is duplicated into the copy.
    std::vector<uint32_t> partitions;
    SauverPositionRessources();
    XiAllerA(TableRessources, source);
    for (TypeGenreRessource g : {kGenreTD, kGenreOption})
      ParcourirPartitionsDeLaClasse(g, [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TablePartitions));
        return false;
      }, &partitions);
    RestaurerPositionRessources();
    SauverPositionPartitions();
    for (uint32_t p : partitions)
      if (XiAllerA(TablePartitions, p)) DupliquerPartition(copie);
    RestaurerPositionPartitions();
  }
  MarquerBaseModifiee();
  XiAllerA(TableRessources, copie);
  return true;
}

bool DupliquerRessourceDe(uint32_t numero, uint32_t partition) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  if (!XiAllerA(TableRessources, numero)) {
    RestaurerPositionRessources();
    return false;
  }
  const bool copie = DupliquerRessource(partition);
  RestaurerPositionRessources();
  return copie;
}

bool ModifierRessource(const TypeRessource& ressource) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  PayloadCommandesRessources p;
  p.octets.resize(kTailleRessourceStockee);
  TypeRessource copie = ressource;
  RessourceMemoireVersStockee(&copie, p.octets.data(), Res()->Numero, 0);
  const int32_t numero = Res()->Numero;
  return ModifierCourant(CM_MODIFIER_RESSOURCE, p, true, true, [&] {
    *Res() = ressource;
    Res()->Numero = numero;
  });
}

namespace {

// `doublon` tells whether the new text would clash with another resource: refused without
// message (the caller knows the duplicate) and without the rights flag.
template <class Doublon>
bool ModifierTexteNom(uint32_t commande, uint8_t* champ, int32_t longueur, const std::string& texte, Doublon doublon) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const std::string t = texte.substr(0, static_cast<size_t>(longueur));
  if (LireChaineCourte(champ, longueur) == t) return true;
  RefusModificationRessource = false;
  if (!DroitModifierGenre(Res()->Genre)) {
    RefusModificationRessource = true;
    return Refuser(false);
  }
  if (doublon(t)) return false;
  CommandeEnCours enCours(commande);
  PayloadCommandesRessources p;
  p.Texte(t, longueur);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(commande, Res()->Numero, p);
  EcrireChaineCourte(champ, longueur, t);
  if (!EnregistrerCommandesRessources()) return false;
  MettreAJourNomRelationsRessource();
  return true;
}

}  // namespace

bool ModifierNomRessource(const std::string& nom) {
  return ModifierTexteNom(CM_MODIFIER_NOM_RESSOURCE, TableRessources ? Res()->Nom : nullptr, kLongueurNom, nom,
                          [](const std::string& t) {
                            const TypeRessource& r = *Res();
                            return JumelleExiste(r.Genre, r.NumeroPartition, t, LireChaineCourte(r.Prenom, kLongueurNom),
                                                 LireChaineCourte(r.Code, kLongueurCode), XiNumeroCourant(TableRessources));
                          });
}

// A code names one resource of its kind.
bool ModifierCodeRessource(const std::string& code) {
  return ModifierTexteNom(CM_MODIFIER_CODE_RESSOURCE, TableRessources ? Res()->Code : nullptr, kLongueurCode, code,
                          [](const std::string& t) {
                            const TypeRessource r = *Res();
                            const uint32_t moi = XiNumeroCourant(TableRessources);
                            return CodeTenuParUneAutre(r.Genre, t, moi) ||
                                   JumelleExiste(r.Genre, r.NumeroPartition, LireChaineCourte(r.Nom, kLongueurNom),
                                                 LireChaineCourte(r.Prenom, kLongueurNom), t, moi);
                          });
}

bool ModifierMaxHeuresJourRessource(int32_t valeur) {
  return ModifierCourant(CM_MODIFIER_MAXHEURESJOUR_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), true, true,
                         [&] { Res()->MaxHeuresJour = valeur; });
}

bool ModifierMaxHeuresHebdoRessource(int32_t valeur) {
  return ModifierCourant(CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), true, true,
                         [&] { Res()->MaxHeuresHebdo = valeur; });
}

bool ModifierHorsEnseignementRessource(bool valeur) {
  return ModifierCourant(CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE, PayloadCommandesRessources{}.Octet(valeur ? 1 : 0), true, true,
                         [&] { Res()->HorsEnseignement = valeur ? 1 : 0; });
}

bool ModifierCiviliteRessource(uint32_t civilite) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return true;
  int32_t ident = 0;
  if (civilite != 0) {
    if (TableCivilites == nullptr) return true;
    SauverPositionCivilites();
    const bool existe = XiAllerA(TableCivilites, civilite);
    if (existe) ident = TableCivilites->Ident;
    RestaurerPositionCivilites();
    if (!existe) return true;
  }
  CommandeEnCours enCours(CM_MODIFIER_CIVILITE_RESSOURCE);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(CM_MODIFIER_CIVILITE_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(ident));
  if (Res()->Enseignant.Civilite == civilite) return true;
  Res()->Enseignant.Civilite = civilite;
  return EnregistrerCommandesRessources();
}

bool ModifierQuotiteServiceRessource(int32_t quotite) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const int32_t ancienne = Res()->Enseignant.QuotiteService;
  const bool fait = ModifierEnseignant(CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE, PayloadCommandesRessources{}.Entier(quotite), false, [&] {
    StatutEnseignant s;
    LireStatutCourant(s);
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.QuotiteService = quotite;
    e.QuotiteT3 = MulDiv(quotite, MinimumT3HeuresSupplementaires(), s.Quotite);
    e.QuotiteT1 = T1DeQuotite(s, quotite, e.QuotiteT3);
    e.QuotiteT2 = T2DuStatut(s, e.QuotiteT1);
  });
  if (fait && EstHorsModeExclusif() != 1 && !(VarianteCFA() && ancienne != 0) &&
      CascadesRessources.AffecterQuotitesProfesseur) {
    const uint32_t n = CourantCommandesRessources();
    CascadesRessources.AffecterQuotitesProfesseur(quotite);
    XiAllerA(TableRessources, n);
  }
  return fait;
}

bool ModifierNombreMoisRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_NOMBRE_MOIS_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.NombreMois = valeur; });
}

bool ModifierModeCalculHSRessource(uint8_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE, PayloadCommandesRessources{}.Octet(valeur), false,
                            [&] { Res()->Enseignant.ModeCalculHS = valeur; });
}

bool ModifierQuotiteMensuelleRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.QuotiteMensuelle = valeur; });
}

bool ModifierQuotiteT1Ressource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T1_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false, [&] {
    StatutEnseignant s;
    LireStatutCourant(s);
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.QuotiteT1 = valeur;
    e.QuotiteT2 = T2DuStatut(s, valeur);
    e.QuotiteT3 = e.QuotiteService - valeur - e.QuotiteT2 - s.T2Forfaitaire;
  });
}

bool ModifierQuotiteT3Ressource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T3_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false, [&] {
    StatutEnseignant s;
    LireStatutCourant(s);
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.QuotiteT3 = valeur;
    e.QuotiteT1 = T1DeQuotite(s, e.QuotiteService, valeur);
    e.QuotiteT2 = T2DuStatut(s, e.QuotiteT1);
  });
}

bool ModifierStatutRessource(uint32_t statut, bool semaines) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  StatutEnseignant s;
  if (!LireStatut(statut, s)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementStatuts, statut);
  const bool fait = ModifierCourant(CM_MODIFIER_STATUT_RESSOURCE,
                                    PayloadCommandesRessources{}.Entier(ident).Octet(semaines ? 1 : 0).Zeros(3), false, false, [&] {
    TypeEnseignantRessource& e = Res()->Enseignant;
    e.Statut = statut;
    e.QuotiteService = VarianteCFA() ? s.Quotite : ApportProfesseurParDefaut();
    e.QuotiteT1 = s.T1;
    e.QuotiteT2 = T2DuStatut(s, s.T1);
    e.QuotiteT3 = e.QuotiteService - s.T1 - e.QuotiteT2 - s.T2Forfaitaire;
    e.MaxT1Hebdo = s.MaxT1Hebdo;
    e.MaxT1Cycle = s.MaxT1Cycle;
  });
  if (fait && semaines && EstHorsModeExclusif() != 1 && CascadesRessources.DefinirQuotitesSemaines &&
      CascadesRessources.SemainesStatut) {
    TypeDomaineHebdomadaire application;
    int32_t quotite = 0;
    if (CascadesRessources.SemainesStatut(statut, application, quotite)) {
      const uint32_t n = CourantCommandesRessources();
      CascadesRessources.DefinirQuotitesSemaines(0, kDomaineComplet - application);
      XiAllerA(TableRessources, n);
      CascadesRessources.DefinirQuotitesSemaines(quotite, application);
      XiAllerA(TableRessources, n);
    }
  }
  return fait;
}

bool ModifierMaxT1HebdoRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.MaxT1Hebdo = valeur; });
}

bool ModifierMaxT1CycleRessource(int32_t valeur) {
  return ModifierEnseignant(CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE, PayloadCommandesRessources{}.Entier(valeur), false,
                            [&] { Res()->Enseignant.MaxT1Cycle = valeur; });
}

bool ModifierCursusRessource(uint32_t cursus) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || !EstClasseOuPartieR(Res()->Genre)) return false;
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  if (cursus != 0 && !RecordExisteTable(kEmplacementCursus, cursus)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCursus, cursus);
  const bool fait = ModifierCourant(CM_MODIFIER_CURSUS_RESSOURCE, PayloadCommandesRessources{}.Entier(ident), false, false,
                                    [&] { Res()->Classe.Cursus = cursus; });
  if (fait && EstHorsModeExclusif() != 1) {
    const uint32_t n = CourantCommandesRessources();
    AppelerCommandesRessources(CascadesRessources.SupprimerPeriodesDeLaRessource);
    XiAllerA(TableRessources, n);
  }
  return fait;
}

bool ModifierCalendrierRessource(uint32_t calendrier) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || !EstClasseOuPartieR(Res()->Genre)) return false;
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  if (calendrier == 0) calendrier = 1;
  if (!RecordExisteTable(kEmplacementCalendriers, calendrier)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCalendriers, calendrier);
  const uint32_t precedent = Res()->Classe.Calendrier;
  const bool fait = ModifierCourant(CM_MODIFIER_CALENDRIER_RESSOURCE, PayloadCommandesRessources{}.Entier(ident), false, false,
                                    [&] { Res()->Classe.Calendrier = calendrier; });
  if (fait && EstHorsModeExclusif() != 1 && Res()->Genre == kGenreClasse) {
    // The parts that followed the class's calendar follow its change.
    struct Suite {
      uint32_t Precedent, Nouveau;
    } suite{precedent, calendrier};
    ParcourirRessourcesFilles(false, [](void* d) {
      const auto& s = *static_cast<Suite*>(d);
      if (EstPartieDeDivision() && TableRessources->Classe.Calendrier == s.Precedent)
        ModifierCalendrierRessource(s.Nouveau);
      return false;
    }, &suite);
  }
  return fait;
}

int32_t ControleNombreSalles(int32_t nombre) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || Res()->Genre != kGenreSalle) return 6;
  const int32_t actuel = Res()->Salle.NombreSalles;
  if (actuel == 1 && nombre >= 2) return SalleDansGroupeDeSalles() ? 5 : 1;
  if (nombre > actuel && CascadesRessources.FicheSalleEditeGroupeSeul && CascadesRessources.FicheSalleEditeGroupeSeul())
    return 2;
  if (actuel == 1 || nombre >= actuel) return 0;
  int32_t attachees = 0;
  ParcourirSallesDuGroupe(CompterUnAppel, &attachees);
  if (nombre < 2) {
    if (attachees >= 2) return 10;
    int32_t cours = 0;
    ParcourirCoursRessourceCourante(CompterUnAppel, &cours, false, TypeDomaineHebdomadaire{}, true);
    if (cours == 0) return 4;
    return CascadesRessources.AnalyseCoursGroupeDeSalles ? CascadesRessources.AnalyseCoursGroupeDeSalles() : 4;
  }
  const int32_t necessaires = std::max(
      CascadesRessources.NombreSallesNecessairesGroupe ? CascadesRessources.NombreSallesNecessairesGroupe() : 0,
      attachees);
  return nombre < necessaires ? 7 : 3;
}

bool ModifierNombreSallesRessource(int32_t nombre) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreSalle || !DroitUtilisateur(DroitRessource::ModifierSalles)) return false;
  if (nombre == 0) return false;
  CommandeEnCours enCours(CM_MODIFIER_NOMBRE_SALLES_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_NOMBRE_SALLES_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(nombre));
  if (CascadesRessources.RessourceEnAccesLimite && CascadesRessources.RessourceEnAccesLimite()) return false;
  const int32_t reponse = ControleNombreSalles(nombre);
  if (reponse >= 5) return false;
  const uint32_t n = CourantCommandesRessources();
  Res()->Salle.NombreSalles = nombre;
  if (!EnregistrerCommandesRessources()) return false;
  if (reponse == 1) AppelerCommandesRessources(CascadesRessources.DetacherSalleDeSonGroupe);
  if (reponse == 4) AppelerCommandesRessources(CascadesRessources.DissocierSallesDuGroupeDeSalles);
  XiAllerA(TableRessources, n);
  return true;
}

bool ModifierProtectionRessource(bool protegee, const std::string& proprietaire) {
  const std::string p = proprietaire.substr(0, kLongueurProprietaire);
  return ModifierCourant(CM_MODIFIER_PROTECTION_RESSOURCE,
                         PayloadCommandesRessources{}.Octet(protegee ? 1 : 0).Texte(p, kLongueurProprietaire), true, true, [&] {
    if (Res()->Genre == kGenreSalle) Res()->Salle.Protection = protegee ? 1 : 0;
    // Given empty on a resource without owner, the owner becomes the supervisor account.
    const std::string proprio = p.empty() && Res()->Proprietaire[0] == 0 ? "SPR" : p;
    EcrireChaineCourte(Res()->Proprietaire, kLongueurProprietaire, proprio);
  });
}

#define VELCOR_TEXTE_ENSEIGNANT(Nom, Commande, Champ, Longueur)                                           \
  bool Nom(const std::string& texte) {                                                                   \
    const std::string t = texte.substr(0, Longueur);                                                     \
    return ModifierEnseignant(Commande, PayloadCommandesRessources{}.Texte(t, Longueur), false,                             \
                              [&] { EcrireChaineCourte(Res()->Enseignant.Champ, Longueur, t); });        \
  }
VELCOR_TEXTE_ENSEIGNANT(ModifierMotDePasseRessource, CM_MODIFIER_MOT_DE_PASSE_RESSOURCE, MotDePasse,
                        kLongueurMotDePasse)
VELCOR_TEXTE_ENSEIGNANT(ModifierEmailRessource, CM_MODIFIER_EMAIL_RESSOURCE, Email, kLongueurEmail)
VELCOR_TEXTE_ENSEIGNANT(ModifierNomJeuneFilleRessource, CM_MODIFIER_NOMJF_RESSOURCE, NomJeuneFille, kLongueurNom)
VELCOR_TEXTE_ENSEIGNANT(ModifierAdresse1Ressource, CM_MODIFIER_ADRESSE1_RESSOURCE, Adresse1, kLongueurAdresse)
VELCOR_TEXTE_ENSEIGNANT(ModifierAdresse2Ressource, CM_MODIFIER_ADRESSE2_RESSOURCE, Adresse2, kLongueurAdresse)
VELCOR_TEXTE_ENSEIGNANT(ModifierCodePostalRessource, CM_MODIFIER_CODEPOSTAL_RESSOURCE, CodePostal,
                        kLongueurCodePostal)
VELCOR_TEXTE_ENSEIGNANT(ModifierTelPortableRessource, CM_MODIFIER_TELPORTABLE_RESSOURCE, TelPortable,
                        kLongueurTelephone)
VELCOR_TEXTE_ENSEIGNANT(ModifierTelFixeRessource, CM_MODIFIER_TELFIXE_RESSOURCE, TelFixe, kLongueurTelephone)
#undef VELCOR_TEXTE_ENSEIGNANT

bool ModifierPrenomRessource(const std::string& prenom) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const std::string t = prenom.substr(0, kLongueurNom);
  if (Res()->Genre != kGenreEnseignant || !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return true;
  CommandeEnCours enCours(CM_MODIFIER_PRENOM_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_PRENOM_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Texte(t, kLongueurNom));
  if (LireChaineCourte(Res()->Prenom, kLongueurNom) == t) return true;
  EcrireChaineCourte(Res()->Prenom, kLongueurNom, t);
  return EnregistrerCommandesRessources();
}

bool ModifierEffectifSaisiRessource(int32_t effectif) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->EffectifSaisi == effectif) return true;
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  CommandeEnCours enCours(CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(effectif));
  if (Res()->Genre == kGenreSalle && CascadesRessources.RessourceEnAccesLimite &&
      CascadesRessources.RessourceEnAccesLimite())
    return false;
  Res()->EffectifSaisi = effectif;
  if (!EnregistrerCommandesRessources()) return false;
  if (EstClasseOuPartieR(Res()->Genre) && CascadesRessources.RecalculerEffectifGroupe)
    ParcourirGroupesDeLaRessourceCourante([](void*) {
      CascadesRessources.RecalculerEffectifGroupe();
      return false;
    }, nullptr);
  return true;
}

bool ModifierDateRessource(double date) {
  return ModifierEnseignant(CM_MODIFIER_DATE_RESSOURCE, PayloadCommandesRessources{}.Reel(date), false,
                            [&] { Res()->Enseignant.Date = date; });
}

bool ModifierVilleRessource(uint32_t ville) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (ville != 0 && !RecordExisteTable(kEmplacementLieux, ville)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementLieux, ville);
  return ModifierEnseignant(CM_MODIFIER_VILLE_RESSOURCE, PayloadCommandesRessources{}.Entier(ident), false,
                            [&] { Res()->Enseignant.Ville = ville; });
}

bool ModifierIdentifiantRessource(const std::string& identifiant) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  const std::string t = identifiant.substr(0, kLongueurIdentifiant);
  if (!DroitModifierGenre(Res()->Genre)) return Refuser(false);
  CommandeEnCours enCours(CM_MODIFIER_IDENTIFIANT_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_IDENTIFIANT_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Texte(t, kLongueurIdentifiant));
  if (!t.empty()) {
    // Borne by a resource of the same kind (the record itself included), or by another of the
    // classes and parts.
    const uint32_t n = CourantCommandesRessources();
    const TypeGenreRessource genre = Res()->Genre;
    bool pris = ChercherRessourceIdentifiant(genre, t);
    if (!pris && EstClasseOuPartieR(genre)) pris = !IdentifiantLibreDansClasses(t);
    XiAllerA(TableRessources, n);
    if (pris) return false;
  }
  EcrireChaineCourte(Res()->Identifiant, kLongueurIdentifiant, t);
  return EnregistrerCommandesRessources();
}

bool ModifierSiteRessource(uint32_t site) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (Res()->Genre != kGenreSalle || !DroitUtilisateur(DroitRessource::ModifierSalles)) return true;
  CommandeEnCours enCours(CM_MODIFIER_SITE_RESSOURCE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandesRessources(CM_MODIFIER_SITE_RESSOURCE, Res()->Numero, PayloadCommandesRessources{}.Entier(NumeroSite(site)));
  if (Res()->Salle.Site == site) return true;
  Res()->Salle.Site = site;
  if (!EnregistrerCommandesRessources()) return false;
  if (CascadesRessources.ReevaluerSitesCours) {
    EnsembleCardinaux cours;
    EnsembleInitialiser(cours);
    ParcourirCoursRessourceCourante([](void* d) {
      EnsembleAjouter(XiNumeroCourant(*LiensCours.TableCours), *static_cast<EnsembleCardinaux*>(d));
      return false;
    }, &cours, false, TypeDomaineHebdomadaire{}, true);
    CascadesRessources.ReevaluerSitesCours(cours);
    EnsembleLiberer(cours);
  }
  return true;
}

bool ModifierDomaineModifieRessource(bool ajouter, const TypeDomaineHebdomadaire& semaines) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return false;
  if (ajouter && !CascadesRessources.SuiviModificationsHTML()) return false;
  PayloadCommandesRessources p;
  p.Octet(ajouter ? 1 : 0);
  p.octets.insert(p.octets.end(), semaines.Octets, semaines.Octets + kTailleDomaine);
  CommandeEnCours enCours(CM_MODIFIER_DOMAINE_MODIFIE_RESS);
  if (EstHorsModeExclusif() == 1) return EnvoyerCommandesRessources(CM_MODIFIER_DOMAINE_MODIFIE_RESS, Res()->Numero, p);
  const TypeDomaineHebdomadaire avant = Res()->DomaineModifie;
  const TypeDomaineHebdomadaire apres = ajouter ? (avant | semaines) : (avant - semaines);
  if (apres == avant) return true;
  Res()->DomaineModifie = apres;
  return EnregistrerCommandesRessources();
}

namespace {

// Locally: the class's links-follow-students flag, then its part links' compulsory marks.
bool AppliquerLiensSelonEleves(bool valeur) {
  if (Res()->Genre != kGenreClasse || !DroitModifierGenre(kGenreClasse)) return false;
  const uint32_t classe = CourantCommandesRessources();
  Res()->Classe.LiensSelonEleves = valeur ? 1 : 0;
  if (!EnregistrerCommandesRessources()) return false;
  // The links between the class's own TD groups.
  std::vector<uint32_t> parties;
  ParcourirTDDeLaClasse(classe, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
    return false;
  }, &parties);
  for (size_t i = 0; i < parties.size(); ++i)
    for (size_t j = i + 1; j < parties.size(); ++j) {
      if (!PartiesLiees(parties[i], parties[j])) continue;
      if (!valeur) {
        ModifierObligatoireLienParties(parties[i], parties[j], false);
      } else if (CascadesRessources.ElevesEnCommun && CascadesRessources.ElevesEnCommun(parties[i], parties[j])) {
        ModifierObligatoireLienParties(parties[i], parties[j], true);
      }
    }
  XiAllerA(TableRessources, classe);
  return true;
}

}  // namespace

bool ModifierLiensSelonElevesSelection(EnsembleCardinaux& selection, bool valeur) {
  if (selection.Nombre == 0) return true;
  if (!GestionParEleves() || !DroitUtilisateur(DroitRessource::ModifierDiplomes)) return false;
  if (valeur && CascadesRessources.ProblemeElevesEnCommun(selection)) return false;
  if (EstHorsModeExclusif() == 1 && TableRessources != nullptr) {
    // The byte at 0, the id block from byte 1, three bytes not significant at the end.
    CommandeEnCours enCours(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS);
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(selection, TableRessources, ids);
    PayloadCommandesRessources p;
    p.Octet(valeur ? 1 : 0);
    p.octets.insert(p.octets.end(), ids.begin(), ids.end());
    p.Zeros(3);
    std::vector<uint8_t> reponse(ids.size(), 0);
    const bool envoye = EnvoyerCommandeServeur(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS, 0, p.Taille(), p.Donnees(),
                                               true, reponse.data(), static_cast<int32_t>(reponse.size())) != 0;
    EnsembleVider(selection);
    if (envoye)
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableRessources,
                                           kEmplacementRessources, selection);
    return envoye;
  }
  return ModifierSelection(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS, selection, PayloadCommandesRessources{}.Octet(valeur ? 1 : 0),
                           kEmplacementRessources, [&] { return AppliquerLiensSelonEleves(valeur); });
}

bool ModifierLiensSelonElevesClasse(bool valeur) {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0 || Res()->Genre != kGenreClasse) return false;
  if ((Res()->Classe.LiensSelonEleves != 0) == valeur) return false;
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(CourantCommandesRessources(), selection);
  const uint32_t n = CourantCommandesRessources();
  const bool fait = ModifierLiensSelonElevesSelection(selection, valeur);
  EnsembleLiberer(selection);
  XiAllerA(TableRessources, n);
  return fait;
}

bool ModifierLiensAutresClasses(bool valeur) {
  if (!GestionParEleves()) return false;
  if (valeur) {
    EnsembleCardinaux classes;
    EnsembleInitialiser(classes);
    ParcourirRessourcesDuGenre(kGenreClasse, AjouterRessourceAEnsemble, &classes);
    const bool probleme = CascadesRessources.ProblemeElevesEnCommun(classes);
    EnsembleLiberer(classes);
    if (probleme) return false;
  }
  CommandeEnCours enCours(CM_MODIFIER_LIENSAUTRESCLASSE);
  const uint8_t octet = valeur ? 1 : 0;
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_LIENSAUTRESCLASSE, 0, 1, &octet, true, nullptr, 0) != 0;
  if (TableLiensParties == nullptr) return true;
  std::vector<std::pair<uint32_t, uint32_t>> liens;
  SauverPositionLiensParties();
  for (bool b = XiPremier(TableLiensParties, 0); b; b = XiSuivant(TableLiensParties, 0))
    if (LienEntreClassesDifferentes()) liens.emplace_back(TableLiensParties->Premiere, TableLiensParties->Seconde);
  RestaurerPositionLiensParties();
  for (const auto& [a, b] : liens) {
    if (a > b) continue;  // each link once; its twin follows
    if (!valeur) {
      ModifierObligatoireLienParties(a, b, false);
    } else if (CascadesRessources.ElevesEnCommun && CascadesRessources.ElevesEnCommun(a, b)) {
      ModifierObligatoireLienParties(a, b, true);
    }
  }
  return true;
}

void SupprimerRessource() {
  if (TableRessources == nullptr || CourantCommandesRessources() == 0) return;
  if (RessourceCouranteVide() || !DroitSupprimerGenre(Res()->Genre)) return;
  CommandeEnCours enCours(CM_SUPPRIMER_RESSOURCE);
  if (EstHorsModeExclusif() == 1) {
    EnvoyerCommandesRessources(CM_SUPPRIMER_RESSOURCE, Res()->Numero, PayloadCommandesRessources{});
    return;
  }
  const uint32_t n = CourantCommandesRessources();
  const TypeGenreRessource genre = Res()->Genre;
  const uint32_t classe = EstPartieDeDivision() ? RessourceDeRattachement() : 0;
  auto etape = [&](const auto& f) {
    if constexpr (std::is_constructible_v<bool, decltype(f)>) {
      if (!f) {
        XiAllerA(TableRessources, n);
        return;
      }
    }
    f();
    XiAllerA(TableRessources, n);
  };
  if (EstGroupeDeSalles()) etape(CascadesRessources.DissocierSallesDuGroupeDeSalles);
  if (genre == kGenreClasse) {
    std::vector<uint32_t> partitions;
    for (TypeGenreRessource g : {kGenreTD, kGenreOption})
      ParcourirPartitionsDeLaClasse(g, [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TablePartitions));
        return false;
      }, &partitions);
    for (uint32_t p : partitions) SupprimerPartitionDeNumero(p);
    XiAllerA(TableRessources, n);
  }
  etape(CascadesRessources.SupprimerRelationsEleves);
  etape(CascadesRessources.SupprimerPeriodesDeLaRessource);
  etape(CascadesRessources.SupprimerAccesDeLaRessource);
  SupprimerRelationsDeRessource(n, false);
  XiAllerA(TableRessources, n);
  SupprimerLiensPartiesDeRessource(n);
  XiAllerA(TableRessources, n);
  etape(CascadesRessources.SupprimerLibelleClasse);
  etape(CascadesRessources.SupprimerLibelleSalle);
  etape(CascadesRessources.SupprimerIntervallesElement);
  const int32_t element = GenreElementFamille(genre);
  if (element >= 0 && CascadesRessources.SupprimerRelationsFamilleDeLElement)
    etape([&] { CascadesRessources.SupprimerRelationsFamilleDeLElement(element); });
  if (CascadesRessources.SupprimerApportsDElement) etape([] { CascadesRessources.SupprimerApportsDElement(1); });
  if (genre == kGenreEnseignant) etape(CascadesRessources.SupprimerQuotitesProfesseur);
  if (CascadesRessources.RetirerRessourceDuCours) {
    ParcourirCoursRessourceCourante([](void*) {
      CascadesRessources.RetirerRessourceDuCours();
      return false;
    }, nullptr, true, TypeDomaineHebdomadaire{}, true);
    XiAllerA(TableRessources, n);
  }
  if (!XiAllerA(TableRessources, n)) return;
  NotifierModificationTable(kOperationSuppression, NumeroTableRessources(), Res()->Numero);
  XiSupprimer(TableRessources);
  if (classe != 0) RecolorerPartitionsDeLaClasse(classe);
  MarquerBaseModifiee();
}

namespace {

template <class Appel>
bool SurNumero(uint32_t numero, Appel appel) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, numero);
  const bool resultat = existe && appel();
  RestaurerPositionRessources();
  return resultat;
}

}  // namespace

bool ModifierMaxHeuresJourRessourceDe(uint32_t numero, int32_t valeur) {
  return SurNumero(numero, [&] { return ModifierMaxHeuresJourRessource(valeur); });
}
bool ModifierMaxHeuresHebdoRessourceDe(uint32_t numero, int32_t valeur) {
  return SurNumero(numero, [&] { return ModifierMaxHeuresHebdoRessource(valeur); });
}
bool ModifierEffectifSaisiRessourceDe(uint32_t numero, int32_t effectif) {
  return SurNumero(numero, [&] { return ModifierEffectifSaisiRessource(effectif); });
}
bool ModifierCursusRessourceDe(uint32_t numero, uint32_t cursus) {
  return SurNumero(numero, [&] { return ModifierCursusRessource(cursus); });
}
bool ModifierCalendrierRessourceDe(uint32_t numero, uint32_t calendrier) {
  return SurNumero(numero, [&] { return ModifierCalendrierRessource(calendrier); });
}
bool SupprimerRessourceDe(uint32_t numero) {
  return SurNumero(numero, [] {
    SupprimerRessource();
    return true;
  });
}
bool ModifierLiensSelonElevesClasseDe(uint32_t numero, bool valeur) {
  return SurNumero(numero, [&] { return ModifierLiensSelonElevesClasse(valeur); });
}
void SupprimerRessourcesListe(const EnsembleCardinaux& numeros) {
  for (uint32_t n : Vecteur(numeros)) SupprimerRessourceDe(n);
}

bool ModifierMaxHeuresJourSelection(EnsembleCardinaux& selection, int32_t valeur) {
  return ModifierSelection(CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources,
                           [&] { return ChangerSiDroit(true, [&] { Res()->MaxHeuresJour = valeur; return true; }); });
}

bool ModifierMaxHeuresHebdoSelection(EnsembleCardinaux& selection, int32_t valeur) {
  return ModifierSelection(CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources,
                           [&] { return ChangerSiDroit(true, [&] { Res()->MaxHeuresHebdo = valeur; return true; }); });
}

bool ModifierEffectifSelection(EnsembleCardinaux& selection, int32_t valeur) {
  return ModifierSelection(CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources,
                           [&] { return ChangerSiDroit(true, [&] { Res()->EffectifSaisi = valeur; return true; }); });
}

bool ModifierNombreSallesSelection(EnsembleCardinaux& selection, int32_t valeur) {
  if (selection.Nombre > 0 && !DroitUtilisateur(DroitRessource::ModifierSalles)) return false;
  return ModifierSelection(CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(valeur),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreSalle || ControleNombreSalles(valeur) >= 5) return false;
                               Res()->Salle.NombreSalles = valeur;
                               return true;
                             });
                           });
}

bool ModifierCiviliteSelection(EnsembleCardinaux& selection, uint32_t civilite) {
  if (selection.Nombre == 0) return true;
  if (!DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  int32_t ident = 0;
  if (civilite != 0) {
    if (TableCivilites == nullptr) return false;
    SauverPositionCivilites();
    const bool existe = XiAllerA(TableCivilites, civilite);
    if (existe) ident = TableCivilites->Ident;
    RestaurerPositionCivilites();
    if (!existe) return false;
  }
  return ModifierSelection(CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(ident),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreEnseignant) return false;
                               Res()->Enseignant.Civilite = civilite;
                               return true;
                             });
                           });
}

bool ModifierCursusSelection(EnsembleCardinaux& selection, uint32_t cursus) {
  if (selection.Nombre == 0) return true;
  if (cursus != 0 && !RecordExisteTable(kEmplacementCursus, cursus)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCursus, cursus);
  return ModifierSelection(CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(ident),
                           kEmplacementRessources, [&] {
                             const bool fait = ChangerSiDroit(true, [&] {
                               if (!EstClasseOuPartieR(Res()->Genre)) return false;
                               Res()->Classe.Cursus = cursus;
                               return true;
                             });
                             if (fait) {
                               const uint32_t n = CourantCommandesRessources();
                               AppelerCommandesRessources(CascadesRessources.SupprimerPeriodesDeLaRessource);
                               XiAllerA(TableRessources, n);
                             }
                             return fait;
                           });
}

bool ModifierCalendrierSelection(EnsembleCardinaux& selection, uint32_t calendrier) {
  if (selection.Nombre == 0) return true;
  if (calendrier != 0 && !RecordExisteTable(kEmplacementCalendriers, calendrier)) return false;
  const int32_t ident = IdentDeNumeroTable(kEmplacementCalendriers, calendrier);
  return ModifierSelection(CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES, selection, PayloadCommandesRessources{}.Entier(ident),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(true, [&] {
                               if (!EstClasseOuPartieR(Res()->Genre)) return false;
                               Res()->Classe.Calendrier = calendrier;
                               return true;
                             });
                           });
}

bool ModifierQuotiteServiceSelection(EnsembleCardinaux& relations, int32_t quotite) {
  return ModifierSelection(CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES, relations, PayloadCommandesRessources{}.Entier(quotite),
                           kEmplacementRelationsRessources, [&] {
                             if (!XiAllerA(TableRessources, TableRelationsRessources->Seconde)) return false;
                             return ModifierQuotiteServiceRessource(quotite);
                           });
}

bool ModifierMotDePasseSelection(EnsembleCardinaux& selection, const std::string& motDePasse) {
  if (selection.Nombre > 0 && !DroitUtilisateur(DroitRessource::ModifierEnseignants)) return false;
  const std::string t = motDePasse.substr(0, kLongueurMotDePasse);
  return ModifierSelection(CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES, selection,
                           PayloadCommandesRessources{}.Texte(t, kLongueurMotDePasse), kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreEnseignant) return false;
                               EcrireChaineCourte(Res()->Enseignant.MotDePasse, kLongueurMotDePasse, t);
                               return true;
                             });
                           });
}

bool ModifierProprietaireSelection(EnsembleCardinaux& selection, const std::string& proprietaire) {
  const std::string t = proprietaire.substr(0, kLongueurProprietaire);
  return ModifierSelection(CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE, selection,
                           PayloadCommandesRessources{}.Texte(t, kLongueurProprietaire), kEmplacementRessources, [&] {
                             return ChangerSiDroit(true, [&] {
                               EcrireChaineCourte(Res()->Proprietaire, kLongueurProprietaire, t);
                               return true;
                             });
                           });
}

bool ModifierSiteSelection(EnsembleCardinaux& selection, uint32_t site) {
  if (selection.Nombre > 0 && !DroitUtilisateur(DroitRessource::ModifierSalles)) return false;
  return ModifierSelection(CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE, selection, PayloadCommandesRessources{}.Entier(NumeroSite(site)),
                           kEmplacementRessources, [&] {
                             return ChangerSiDroit(false, [&] {
                               if (Res()->Genre != kGenreSalle) return false;
                               Res()->Salle.Site = site;
                               return true;
                             });
                           });
}

bool EffacerIdentifiantsSelection(EnsembleCardinaux& selection) {
  return ModifierSelection(CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE, selection, PayloadCommandesRessources{}, kEmplacementRessources, [] {
    return ChangerSiDroit(true, [] {
      EcrireChaineCourte(Res()->Identifiant, kLongueurIdentifiant, "");
      return true;
    });
  });
}

bool SupprimerRessourcesSelection(EnsembleCardinaux& relations) {
  if (relations.Nombre == 0) return true;
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return false;
  if (EstHorsModeExclusif() == 1) {
    const int32_t genre = CourantCommandesRessources() != 0 ? Res()->Genre : -1;
    if (EstClasseOuPartieR(genre) && !DroitSupprimerGenre(genre)) return Refuser(true);
    CommandeEnCours enCours(CM_SUPPRIMER_TABLEAU_RESSOURCES);
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(relations, TableRelationsRessources, ids);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_TABLEAU_RESSOURCES, 0, static_cast<int32_t>(ids.size()), ids.data(),
                                  false, nullptr, 0) != 0;
  }
  CommandeEnCours enCours(CM_SUPPRIMER_TABLEAU_RESSOURCES);
  std::vector<uint32_t> secondes;
  SauverPositionRelationsRessources();
  for (uint32_t r : Vecteur(relations))
    if (XiAllerA(TableRelationsRessources, r)) secondes.push_back(TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  EnsembleVider(relations);
  for (uint32_t n : secondes) SupprimerRessourceDe(n);
  return true;
}

namespace {

// The resources whose record answers true, in record order; the cursor is kept.
std::vector<uint32_t> RessourcesQui(const std::function<bool(const TypeRessource&)>& retenue) {
  std::vector<uint32_t> numeros;
  if (TableRessources == nullptr) return numeros;
  SauverPositionRessources();
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    if (retenue(*Res())) numeros.push_back(CourantCommandesRessources());
  RestaurerPositionRessources();
  return numeros;
}

bool ClasseOuPartieDuCalendrier(const TypeRessource& r, uint32_t calendrier) {
  return EstClasseOuPartieR(r.Genre) && r.Classe.Calendrier == calendrier;
}

bool SalleDuSite(const TypeRessource& r, uint32_t site) { return r.Genre == kGenreSalle && r.Salle.Site == site; }

// Runs the setter on each resource of the list that still answers true, the cursor kept.
void RepointerRessources(const std::vector<uint32_t>& numeros, const std::function<bool(const TypeRessource&)>& encore,
                         const std::function<void()>& setter) {
  SauverPositionRessources();
  for (uint32_t n : numeros)
    if (XiAllerA(TableRessources, n) && encore(*Res())) setter();
  RestaurerPositionRessources();
}

}  // namespace

void InitialiserModuleCommandesRessources() {
  // The classes and parts name their calendar: a calendar they name is in use, and deleting one
  // moves them to the default calendar through their own command.
  RessourcesCalendriers.CalendrierUtilise = [](uint32_t calendrier) {
    return !RessourcesQui([calendrier](const TypeRessource& r) { return ClasseOuPartieDuCalendrier(r, calendrier); })
                .empty();
  };
  RessourcesCalendriers.RepointerCalendrier = [](uint32_t ancien, uint32_t nouveau) {
    const auto retenue = [ancien](const TypeRessource& r) { return ClasseOuPartieDuCalendrier(r, ancien); };
    RepointerRessources(RessourcesQui(retenue), retenue, [nouveau] { ModifierCalendrierRessource(nouveau); });
  };
  RessourcesCalendriers.CalendrierDeRessource = [](uint32_t ressource, uint32_t& calendrier) {
    if (TableRessources == nullptr) return false;
    SauverPositionRessources();
    const bool trouve = XiAllerA(TableRessources, ressource) && EstClasseOuPartieR(Res()->Genre);
    if (trouve) calendrier = Res()->Classe.Calendrier;
    RestaurerPositionRessources();
    return trouve;
  };
  // The rooms name their site: the same for the sites.
  UtilisateursSites.RessourcesDuSite = [](uint32_t site) {
    return !RessourcesQui([site](const TypeRessource& r) { return SalleDuSite(r, site); }).empty();
  };
  UtilisateursSites.RepointerSallesSite = [](uint32_t site, uint32_t parDefaut) {
    const auto retenue = [site](const TypeRessource& r) { return SalleDuSite(r, site); };
    RepointerRessources(RessourcesQui(retenue), retenue, [parDefaut] { ModifierSiteRessource(parDefaut); });
  };
  CiviliteUtiliseeParEnseignants = [](uint32_t civilite) {
    if (TableRessources == nullptr) return false;
    struct Recherche {
      uint32_t Civilite;
      bool Trouvee = false;
    } r{civilite};
    ParcourirRessourcesDuGenre(kGenreEnseignant, [](void* d) {
      auto& r = *static_cast<Recherche*>(d);
      r.Trouvee = TableRessources->Enseignant.Civilite == r.Civilite;
      return r.Trouvee;
    }, &r);
    return r.Trouvee;
  };
  RepointerEnseignantsCivilite = [](uint32_t ancienne, uint32_t nouvelle) {
    if (TableRessources == nullptr) return;
    std::vector<uint32_t> enseignants;
    SauverPositionRessources();
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (Res()->Genre == kGenreEnseignant && Res()->Enseignant.Civilite == ancienne) enseignants.push_back(CourantCommandesRessources());
    for (uint32_t n : enseignants)
      if (XiAllerA(TableRessources, n)) ModifierCiviliteRessource(nouvelle);
    RestaurerPositionRessources();
  };
}

void FinaliserModuleCommandesRessources() {
  RessourcesCalendriers = {};
  UtilisateursSites.RessourcesDuSite = nullptr;
  UtilisateursSites.RepointerSallesSite = nullptr;
  CiviliteUtiliseeParEnseignants = nullptr;
  RepointerEnseignantsCivilite = nullptr;
}
