#include "data/tables/RelationsApportsPeriodes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Verification.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeRelationApportPeriode* TableRelationsApportsPeriodes = nullptr;
uint8_t TamponRelationApportPeriodeStockee[kTailleRelationApportPeriodeStockee] = {};

namespace {

std::unique_ptr<TPile> pile;
std::unique_ptr<TVerificateurRelationApportPeriode> verificateur;

bool Existe() { return TableRelationsApportsPeriodes != nullptr; }
TypeRelationApportPeriode& R() { return *TableRelationsApportsPeriodes; }
uint32_t Courant() { return Existe() ? XiNumeroCourant(TableRelationsApportsPeriodes) : 0; }
int32_t NumeroTable() { return NumerosTables[kEmplacementRelationsApportsPeriodes]; }

uint32_t CourantDe(int32_t emplacement) {
  void* table = TableDeLEmplacement(emplacement);
  return table != nullptr ? XiNumeroCourant(table) : 0;
}

// The relations whose field of the index (resource, contribution or calendar) is `valeur`.
std::vector<uint32_t> Collecter(int32_t index, uint32_t valeur) {
  std::vector<uint32_t> relations;
  if (!Existe() || valeur == 0) return relations;
  const uint32_t courant = Courant();
  auto champ = [index]() -> uint32_t& {
    if (index == kIndexRessourcePeriode) return R().Ressource;
    if (index == kIndexApportPeriode) return R().Apport;
    return R().Calendrier;
  };
  R() = TypeRelationApportPeriode{};
  champ() = valeur;
  XiChercher(TableRelationsApportsPeriodes, index);
  for (bool encore = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; encore && champ() == valeur;
       encore = XiSuivant(TableRelationsApportsPeriodes, index))
    relations.push_back(Courant());
  XiAllerA(TableRelationsApportsPeriodes, courant);
  return relations;
}

bool Visiter(const std::vector<uint32_t>& relations, const std::function<bool(void*)>& routine, void* donnees) {
  SauverPositionRelationsApportsPeriodes();
  bool resultat = false;
  for (uint32_t relation : relations) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    resultat = routine(donnees);
    if (resultat) break;
  }
  RestaurerPositionRelationsApportsPeriodes();
  return resultat;
}

void Payload(uint8_t* o, uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode, uint8_t coche) {
  std::fill(o, o + kTailleRelationApportPeriodeStockee, uint8_t{0});
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, ressource), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementApportsMatieres, apport), o + 4);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCalendriersPeriodes, calendrier), o + 8);
  EncoderLE<int32_t>(calendrier != 0 ? periode : 0, o + 12);
  o[16] = coche;
}

// Local road: inserts the pair, or changes the relation it already has (its calendar and period,
// or its tick); notified either way.
bool Ecrire(uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode, bool cocher, uint8_t coche) {
  if (ChercherRelationApportPeriode(ressource, apport)) {
    if (cocher) {
      R().Coche = coche;
    } else {
      R().Calendrier = calendrier;
      R().Periode = calendrier != 0 ? periode : 0;
    }
    if (!XiModifier(TableRelationsApportsPeriodes)) return false;
    NotifierModificationTable(kOperationModification, NumeroTable(), R().Ident);
  } else {
    R() = TypeRelationApportPeriode{0, ressource, apport, cocher ? 0 : calendrier,
                                    cocher || calendrier == 0 ? 0 : periode, cocher ? coche : uint8_t{0}};
    XiInserer(TableRelationsApportsPeriodes);
    if (StatutXi != XiTrouve) return false;
    NotifierModificationTable(kOperationInsertion, NumeroTable(), 0);
  }
  MarquerBaseModifiee();
  return true;
}

struct Placement {
  uint32_t Cursus;
  uint32_t Apport;
  uint32_t Calendrier;
  int32_t Periode;
};

bool PlacerDansPartie(void* d) {
  const auto* p = static_cast<const Placement*>(d);
  if (TableRessources->Nom[0] == 0 || TableRessources->Classe.Cursus != p->Cursus) return false;
  const uint32_t partie = XiNumeroCourant(TableRessources);
  SauverPositionRelationsApportsPeriodes();
  Ecrire(partie, p->Apport, p->Calendrier, p->Periode, false, 0);
  RestaurerPositionRelationsApportsPeriodes();
  return false;
}

bool Supprimer(uint32_t relation) {
  if (!XiAllerA(TableRelationsApportsPeriodes, relation)) return false;
  NotifierModificationTable(kOperationSuppression, NumeroTable(), R().Ident);
  XiSupprimer(TableRelationsApportsPeriodes);
  MarquerBaseModifiee();
  return true;
}

// The deletion of every relation of a resource or contribution: sent with its id, or applied here.
bool SupprimerDe(uint32_t commande, int32_t emplacement, int32_t index, uint32_t numero) {
  if (!Existe()) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(emplacement, numero), payload);
    return EnvoyerCommandeServeur(commande, 0, sizeof payload, payload, false, nullptr, 0) != 0;
  }
  const uint32_t courant = Courant();
  for (uint32_t relation : Collecter(index, numero)) Supprimer(relation);
  XiAllerA(TableRelationsApportsPeriodes, courant);
  return true;
}

}  // namespace

void CreerTableRelationsApportsPeriodes() {
  LibererTableRelationsApportsPeriodes();
  auto*& t = TableRelationsApportsPeriodes;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeRelationApportPeriode)), 5);
  XiDefinirIndex(t, kIndexIdentRelationApportPeriode, 1, false);
  XiDefinirSegment(t, kIndexIdentRelationApportPeriode, 1, &t->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(t, kIndexRessourceApport, 2, true);
  XiDefinirSegment(t, kIndexRessourceApport, 1, &t->Ressource, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexRessourceApport, 2, &t->Apport, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexRessourcePeriode, 1, false);
  XiDefinirSegment(t, kIndexRessourcePeriode, 1, &t->Ressource, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexApportPeriode, 1, false);
  XiDefinirSegment(t, kIndexApportPeriode, 1, &t->Apport, 4, ComparerCardinal);
  XiDefinirIndex(t, kIndexCalendrierPeriode, 1, false);
  XiDefinirSegment(t, kIndexCalendrierPeriode, 1, &t->Calendrier, 4, ComparerCardinal);
}

void LibererTableRelationsApportsPeriodes() {
  if (!Existe()) return;
  XiDetruireTable(TableRelationsApportsPeriodes);
  TableRelationsApportsPeriodes = nullptr;
}

void SauverPositionRelationsApportsPeriodes() {
  if (!Existe() || !pile) return;
  pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(Courant())));
}

bool RestaurerPositionRelationsApportsPeriodes() {
  if (!Existe() || !pile || !pile->NonVide()) return false;
  return XiAllerA(TableRelationsApportsPeriodes,
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pile->Depiler())));
}

bool PositionnerRelationApportPeriode(int32_t ident) {
  if (!Existe() || ident <= 0) return false;
  const uint32_t courant = Courant();
  bool trouve;
  if (ident < kTailleRelationApportPeriodeStockee) {
    trouve = XiAllerA(TableRelationsApportsPeriodes, static_cast<uint32_t>(ident));
  } else {
    R().Ident = ident;
    XiChercher(TableRelationsApportsPeriodes, kIndexIdentRelationApportPeriode);
    trouve = StatutXi == XiTrouve;
  }
  if (!trouve) XiAllerA(TableRelationsApportsPeriodes, courant);
  return trouve;
}

bool RelationApportPeriodeStockeeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  const uint32_t ressource = NumeroParIdent(kEmplacementRessources, DecoderLE<int32_t>(o));
  const uint32_t apport = NumeroParIdent(kEmplacementApportsMatieres, DecoderLE<int32_t>(o + 4));
  const int32_t identCalendrier = DecoderLE<int32_t>(o + 8);
  const uint32_t calendrier =
      identCalendrier != 0 ? NumeroParIdent(kEmplacementCalendriersPeriodes, identCalendrier) : 0;
  if (ressource == 0 || apport == 0 || (identCalendrier != 0 && calendrier == 0)) return false;
  *static_cast<TypeRelationApportPeriode*>(table) =
      TypeRelationApportPeriode{ident, ressource, apport, calendrier, DecoderLE<int32_t>(o + 12), o[16]};
  return true;
}

bool RelationApportPeriodeMemoireVersStockee(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeRelationApportPeriode*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::fill(o, o + kTailleRelationApportPeriodeStockee, uint8_t{0});
  EncoderLE<int32_t>(IdentParNumero(kEmplacementRessources, r->Ressource), o);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementApportsMatieres, r->Apport), o + 4);
  EncoderLE<int32_t>(IdentParNumero(kEmplacementCalendriersPeriodes, r->Calendrier), o + 8);
  EncoderLE<int32_t>(r->Periode, o + 12);
  o[16] = r->Coche;
  r->Ident = ident;
  return true;
}

void InscrireTableRelationsApportsPeriodes() {
  verificateur.reset();
  bool ancienne = false;
  const int32_t taille = TailleStockeePourVersion(kEmplacementRelationsApportsPeriodes, VersionBase, ancienne);
  const int32_t numero = EnregistrerTablePersistante(
      TamponRelationApportPeriodeStockee, reinterpret_cast<void**>(&TableRelationsApportsPeriodes), taille,
      kExtensionRelationsApportsPeriodes, RelationApportPeriodeStockeeVersMemoire,
      RelationApportPeriodeMemoireVersStockee, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerRelationApportPeriode, 0);
  NumerosTables[kEmplacementRelationsApportsPeriodes] = numero;
  verificateur = std::make_unique<TVerificateurRelationApportPeriode>(numero);
}

int32_t NumeroTableRelationsApportsPeriodes() { return NumeroTable(); }

bool CreerRelationsApportsPeriodesParDefaut() {
  CommandeEnCours enCours(CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) !=
           0;
  return false;
}

bool PlacerApportDansPeriode(uint32_t ressource, uint32_t apport, uint32_t calendrier, int32_t periode) {
  if (!Existe()) return false;
  CommandeEnCours enCours(CM_CREER_RELATION_APPORT_PERIODE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationApportPeriodeStockee];
    Payload(payload, ressource, apport, calendrier, periode, 0);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_APPORT_PERIODE, 0, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    return PositionnerRelationApportPeriode(ident);
  }
  if (!RessourceExiste(ressource) || !NumeroExiste(kEmplacementApportsMatieres, apport)) return false;
  const uint8_t structure = StructureDeLApport(apport);
  if (GenreDeLaRessource(ressource) == kGenreClasse && structure != kStructureClasse) {
    SauverPositionRessources();
    XiAllerA(TableRessources, ressource);
    Placement placement{TableRessources->Classe.Cursus, apport, calendrier, periode};
    if (structure == kStructureParties)
      ParcourirTDDeLaClasse(ressource, PlacerDansPartie, &placement);
    else
      ParcourirOptionsDeLaClasse(ressource, PlacerDansPartie, &placement);
    RestaurerPositionRessources();
    return false;
  }
  return Ecrire(ressource, apport, calendrier, periode, false, 0);
}

bool CocherApport(uint32_t ressource, uint32_t apport, uint8_t coche) {
  if (!Existe()) return false;
  CommandeEnCours enCours(CM_CREER_RELATION_APPORT_PERIODE_COCHE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTailleRelationApportPeriodeStockee];
    Payload(payload, ressource, apport, 0, 0, coche);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_RELATION_APPORT_PERIODE_COCHE, 0, sizeof payload, payload, false, &ident,
                               4) == 0)
      return false;
    return PositionnerRelationApportPeriode(ident);
  }
  if (!RessourceExiste(ressource) || !NumeroExiste(kEmplacementApportsMatieres, apport)) return false;
  return Ecrire(ressource, apport, 0, 0, true, coche);
}

bool SupprimerRelationApportPeriode() {
  const uint32_t relation = Courant();
  if (relation == 0) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATION_APPORT_PERIODE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_APPORT_PERIODE, R().Ident, 0, nullptr, false, nullptr, 0) !=
           0;
  return Supprimer(relation);
}

bool SupprimerPeriodesDeLaRessource(uint32_t ressource) {
  return SupprimerDe(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_RESSOURCE, kEmplacementRessources,
                     kIndexRessourcePeriode, ressource);
}

bool SupprimerPeriodesDeLApport(uint32_t apport) {
  return SupprimerDe(CM_SUPPRIMER_RELATION_APPORT_PERIODE_D_APPORT, kEmplacementApportsMatieres,
                     kIndexApportPeriode, apport);
}

bool OterCalendrierDesPeriodes(uint32_t calendrier) {
  if (!Existe()) return false;
  CommandeEnCours enCours(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[4];
    EncoderLE<int32_t>(IdentParNumero(kEmplacementCalendriersPeriodes, calendrier), payload);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER, 0, sizeof payload, payload,
                                  false, nullptr, 0) != 0;
  }
  const uint32_t courant = Courant();
  for (uint32_t relation : Collecter(kIndexCalendrierPeriode, calendrier)) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    R().Calendrier = 0;
    R().Periode = 0;
    XiModifier(TableRelationsApportsPeriodes);
  }
  XiAllerA(TableRelationsApportsPeriodes, courant);
  MarquerBaseModifiee();
  return true;
}

void CopierPeriodesRessource(uint32_t source, uint32_t copie) {
  if (!Existe() || source == copie) return;
  const uint32_t courant = Courant();
  for (uint32_t relation : Collecter(kIndexRessourcePeriode, source)) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    const TypeRelationApportPeriode r = R();
    R() = TypeRelationApportPeriode{0, copie, r.Apport, r.Calendrier, r.Periode, r.Coche};
    XiInserer(TableRelationsApportsPeriodes);
    if (StatutXi == XiTrouve) NotifierModificationTable(kOperationInsertion, NumeroTable(), 0);
  }
  XiAllerA(TableRelationsApportsPeriodes, courant);
  MarquerBaseModifiee();
}

bool ChercherRelationApportPeriode(uint32_t ressource, uint32_t apport) {
  if (!Existe()) return false;
  const uint32_t courant = Courant();
  R() = TypeRelationApportPeriode{};
  R().Ressource = ressource;
  R().Apport = apport;
  XiChercher(TableRelationsApportsPeriodes, kIndexRessourceApport);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableRelationsApportsPeriodes, courant);
  return false;
}

bool ApportCochePour(uint32_t ressource, uint32_t apport) {
  if (!Existe()) return false;
  SauverPositionRelationsApportsPeriodes();
  const bool coche = ChercherRelationApportPeriode(ressource, apport) && R().Coche != 0;
  RestaurerPositionRelationsApportsPeriodes();
  return coche;
}

bool ParcourirPeriodesDeLaRessource(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirPeriodesDeRessource(CourantDe(kEmplacementRessources), routine, donnees);
}

bool ParcourirPeriodesDeLApport(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirPeriodesDApport(CourantDe(kEmplacementApportsMatieres), routine, donnees);
}

bool ParcourirPeriodesDuCalendrier(const std::function<bool(void*)>& routine, void* donnees) {
  return Existe() &&
         Visiter(Collecter(kIndexCalendrierPeriode, CourantDe(kEmplacementCalendriersPeriodes)), routine, donnees);
}

bool ParcourirPeriodesDeRessource(uint32_t ressource, const std::function<bool(void*)>& routine, void* donnees) {
  return Existe() && Visiter(Collecter(kIndexRessourcePeriode, ressource), routine, donnees);
}

bool ParcourirPeriodesDApport(uint32_t apport, const std::function<bool(void*)>& routine, void* donnees) {
  return Existe() && Visiter(Collecter(kIndexApportPeriode, apport), routine, donnees);
}

void TVerificateurRelationApportPeriode::Verifier(TypeOptionsVerification options, TErreur*& erreur) {
  reparations_.clear();
  TVerificateurNetXi::Verifier(options, erreur);
  const auto reparations = std::move(reparations_);
  reparations_.clear();
  SauverPositionRelationsApportsPeriodes();
  for (const auto& [relation, reparation] : reparations) {
    if (!XiAllerA(TableRelationsApportsPeriodes, relation)) continue;
    switch (reparation) {
      case Reparation::Supprimer: SupprimerRelationApportPeriode(); break;
      case Reparation::OterCalendrier:
        R().Calendrier = 0;
        R().Periode = 0;
        if (XiModifier(TableRelationsApportsPeriodes)) {
          NotifierModificationTable(kOperationModification, NumeroTable(), R().Ident);
          MarquerBaseModifiee();
        }
        break;
      case Reparation::Decocher: CocherApport(R().Ressource, R().Apport, 0); break;
    }
  }
  RestaurerPositionRelationsApportsPeriodes();
}

bool TVerificateurRelationApportPeriode::VerifierArticle(TErreur*& erreur) {
  erreur = nullptr;
  if (!Existe()) return true;
  const int32_t genre = GenreDeLaRessource(R().Ressource);
  bool valide = true;
  Reparation reparation = Reparation::Supprimer;
  if (genre < kGenreClasse || genre > kGenreOption || !NumeroExiste(kEmplacementApportsMatieres, R().Apport)) {
    valide = false;
  } else if (R().Calendrier != 0 && !NumeroExiste(kEmplacementCalendriersPeriodes, R().Calendrier)) {
    valide = false;
    reparation = Reparation::OterCalendrier;
  } else if (R().Coche != 0) {
    const uint8_t structure = StructureDeLApport(R().Apport);
    valide = (genre == kGenreTD && structure == kStructureParties) ||
             (genre == kGenreOption && structure == kStructureOptions);
    reparation = Reparation::Decocher;
  }
  if (valide) return true;
  erreur = new TErreur("Erreur sur la RelationApportPeriode numero = " + std::to_string(Courant()));
  if (OptionsCourantes() & (1u << OV_AvecCorrection)) reparations_.emplace_back(Courant(), reparation);
  return true;
}

TVerificateurRelationApportPeriode* VerificateurRelationsApportsPeriodes() { return verificateur.get(); }

void InitialiserModuleRelationsApportsPeriodes() { pile = std::make_unique<TPile>(); }

void FinaliserModuleRelationsApportsPeriodes() {
  verificateur.reset();
  LibererTableRelationsApportsPeriodes();
  pile.reset();
}
