/*
 * Walks the resource relations, then the resources themselves, signalling what breaks the rules
 * and, when V.Reparer is set, writing the repair at once. Both stages gather the record numbers
 * first and come back to each record by number, so deletions along the way do not disturb the
 * walk. The tables act as shared cursors: the helpers read whichever record is current, which is
 * why the code so often goes back with XiAllerA after a call that may have moved it. ArretVB is
 * asked after the anomalies, and a stage ends as soon as it answers true.
 */
#include "courses/VerificationRessources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/VerificateurNetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Chemins.h"

namespace verification_vb {

namespace {

// A group without components and without courses.
bool GroupeVideVB(uint32_t r) {
  // The kind is read from the current record, so the resource table must already stand on r.
  if (TableRessources->Genre != kGenreGroupe) return false;
  if (TableRelationsRessources != nullptr && NombreComposantesDuGroupe(r) > 0) return false;
  if (TableRelationsCours == nullptr) return true;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Ressource = r;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  // The search may stop on a neighbouring key, hence the second test on the resource. Looking for
  // 12 and landing on a link of resource 15 means that 12 has no course.
  const bool cours = (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent) && TableRelationsCours->Ressource == r;
  RestaurerPointeurRelations();
  XiAllerA(TableRessources, r);
  return !cours;
}

// Whether a resource relation joins two kinds that may be joined.
bool PaireAutoriseeVB(const TypeRelationRessources& r) {
  // The order of the pair counts: a class may come before a part, but a part never before a class.
  // A teacher is joined to itself alone, a group or a class to itself or to something lower, a
  // part to parts, a room to rooms. Two different classes are therefore refused. First kinds not
  // listed are accepted.
  const uint8_t a = r.GenrePremiere, b = r.GenreSeconde;
  const bool partieB = b == kGenreTD || b == kGenreOption;
  switch (a) {
    case kGenreEnseignant:
      return r.Premiere == r.Seconde;
    case kGenreGroupe:
      return r.Premiere == r.Seconde || b == kGenreClasse || partieB;
    case kGenreClasse:
      return r.Premiere == r.Seconde || partieB;
    case kGenreTD:
    case kGenreOption:
      return partieB;
    case kGenreSalle:
      return b == kGenreSalle;
    default:
      return true;
  }
}

}  // namespace

void EtapeRelationsRessourcesVB() {
  if (TableRelationsRessources == nullptr) return;
  for (uint32_t n : NumerosVB(TableRelationsRessources)) {
    if (!XiAllerA(TableRelationsRessources, n) || PaireAutoriseeVB(*TableRelationsRessources)) continue;
    // The anomaly targets a resource, so the relation's first resource is made current before
    // signalling.
    XiAllerA(TableRessources, TableRelationsRessources->Premiere);
    SignalerAnomalie(kAnomalieRelationRessource, kCibleRessource, 0);
    // The deletion takes no argument and works on the current relation, so the relation is reached
    // again after the signal.
    if (V.Reparer && XiAllerA(TableRelationsRessources, n)) SupprimerRelationRessources();
    if (ArretVB()) return;
  }
}

namespace {

// The classes a part hangs from by a resource relation.
std::vector<uint32_t> RelationsClassesVB(uint32_t partie, uint8_t genre) {
  // Seconde, its kind and the first kind form the start of the key, and Premiere stays at zero so
  // that the search lands on the lowest class. The walk stops as soon as one of the three changes.
  // Record numbers are returned rather than records, so the caller can delete while going through
  // them.
  std::vector<uint32_t> v;
  SauverPositionRelationsRessources();
  std::memset(TableRelationsRessources, 0, sizeof *TableRelationsRessources);
  TableRelationsRessources->GenreSeconde = genre;
  TableRelationsRessources->Seconde = partie;
  TableRelationsRessources->GenrePremiere = kGenreClasse;
  XiChercher(TableRelationsRessources, kIndexRelationMontante);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableRelationsRessources->Seconde == partie && TableRelationsRessources->GenreSeconde == genre &&
       TableRelationsRessources->GenrePremiere == kGenreClasse;
       b = XiSuivant(TableRelationsRessources, kIndexRelationMontante))
    v.push_back(XiNumeroCourant(TableRelationsRessources));
  RestaurerPositionRelationsRessources();
  return v;
}

const std::string& NomRecuperationVB() {
  // The \x63 is needed: a plain letter from a to f after \xE9 would be read as one more digit of
  // the escape. The same text serves to find the recovery class and to create it, so both must
  // keep using this one function.
  static const std::string nom = "##R\xE9\x63up\xE9ration\xA7\xA7";
  return nom;
}

// Anomaly 22 on the current resource: a named resource without its relation to itself; a named part
// not hanging from its partition's class alone (a part whose class is gone hangs from the recovery
// class, made when missing).
void RelationsRessourceVB(uint32_t r) {
  // Expects r to be the current resource, since the name tested is that of the current record.
  if (TableRelationsRessources == nullptr || NomRessourceCourante().empty()) return;
  if (!ChercherRelationPropre(r)) {
    XiAllerA(TableRessources, r);
    SignalerRessourceVB(kAnomalieRelationRessource);
    if (V.Reparer) CreerRelationRessources(r, r);
    if (ArretVB() || !XiAllerA(TableRessources, r)) return;
  }
  const uint8_t genre = TableRessources->Genre;
  if (genre != kGenreTD && genre != kGenreOption) return;
  // Zero stands for no usable class: the partition is not found, or the class it names no longer
  // exists.
  uint32_t classe = 0;
  SauverPositionPartitions();
  if (TablePartitions != nullptr && AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition)) &&
      RessourceExiste(TablePartitions->Classe))
    classe = TablePartitions->Classe;
  RestaurerPositionPartitions();
  bool recuperation = false;
  if (classe == 0) {
    recuperation = true;
    // Here the recovery class is only looked for. Its creation waits until after the signal, so a
    // check without repair adds nothing to the tables.
    SauverPositionRessources();
    if (ChercherRessourceCodeNom(kGenreClasse, "", NomRecuperationVB())) classe = XiNumeroCourant(TableRessources);
    RestaurerPositionRessources();
  }
  bool trouvee = false;
  // With a known class, say 7, and relations from 7 and 9, the first sets trouvee and the second
  // is signalled and removed. With 9 alone, 9 is removed, then the missing relation to 7 is
  // signalled and created below, which makes two anomalies.
  for (uint32_t n : RelationsClassesVB(r, genre)) {
    if (!XiAllerA(TableRelationsRessources, n)) continue;
    if (classe != 0 && TableRelationsRessources->Premiere == classe) {
      trouvee = true;
      continue;
    }
    if (recuperation) continue;  // an orphan keeps what it hangs from; it only gains the recovery class
    XiAllerA(TableRessources, r);
    SignalerRessourceVB(kAnomalieRelationRessource);
    if (V.Reparer && XiAllerA(TableRelationsRessources, n)) SupprimerRelationRessources();
    if (ArretVB()) return;
  }
  if (trouvee) return;
  XiAllerA(TableRessources, r);
  SignalerRessourceVB(kAnomalieRelationRessource);
  if (!V.Reparer) return;
  // Still zero only for an orphan whose recovery class was not found. If the creation fails too,
  // no relation is written.
  if (classe == 0) {
    SauverPositionRessources();
    if (CreerRessource(kGenreClasse, "", NomRecuperationVB(), "", 0, false)) classe = XiNumeroCourant(TableRessources);
    RestaurerPositionRessources();
  }
  if (classe != 0) CreerRelationRessources(classe, r);
}

// Anomaly 15 on a room: limited access without an owner, and each of its limited-access entries.
void AccesLimitesSalleVB(uint32_t r) {
  // Works on the current resource. A room with an owner keeps its protection and its entries.
  if (TableRessources->Genre != kGenreSalle ||
      !LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire).empty())
    return;
  if (TableRessources->Salle.Protection != 0) {
    SignalerRessourceVB(kAnomalieProtection);
    if (V.Reparer) {
      TableRessources->Salle.Protection = 0;
      ReecrireRessourceVB();
    }
    if (ArretVB()) return;
  }
  if (TableAccesLimitesRessources == nullptr) return;
  // The entries are listed before any is deleted, because a deletion inside the walk would move
  // the cursor that XiSuivant relies on.
  std::vector<uint32_t> entrees;
  SauverPositionAccesLimitesRessources();
  *TableAccesLimitesRessources = TypeAccesRessource{};
  TableAccesLimitesRessources->GenreRessource = kGenreSalle;
  TableAccesLimitesRessources->Ressource = r;
  XiChercher(TableAccesLimitesRessources, kIndexAccesRessource);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableAccesLimitesRessources->Ressource == r && TableAccesLimitesRessources->GenreRessource == kGenreSalle;
       b = XiSuivant(TableAccesLimitesRessources, kIndexAccesRessource))
    entrees.push_back(XiNumeroCourant(TableAccesLimitesRessources));
  RestaurerPositionAccesLimitesRessources();
  for (uint32_t e : entrees) {
    // The signal is given no resource number, so the room is made current again for each entry.
    XiAllerA(TableRessources, r);
    SignalerRessourceVB(kAnomalieProtection);
    if (V.Reparer && XiAllerA(TableAccesLimitesRessources, e)) SupprimerAccesRessource();
    if (ArretVB()) return;
  }
}

}  // namespace

// The checks on one resource run in a fixed order: an unknown kind ends its turn at once, and the
// name is settled before the partition, first name and relation checks that read it.
void EtapeRessourcesVB() {
  if (TableRessources == nullptr) return;
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    numeros.push_back(XiNumeroCourant(TableRessources));
  // Marks, for each kind, that a resource with neither name nor code has been met. The first one
  // is left alone; a second of the same kind is signalled and, in repair mode, deleted.
  bool reservee[6] = {};
  for (uint32_t r : numeros) {
    if (!XiAllerA(TableRessources, r)) continue;
    // 32: a kind beyond the rooms.
    if (TableRessources->Genre > kGenreSalle) {
      SignalerRessourceVB(kAnomalieGenre);
      if (V.Reparer) {
        // The notification reads Numero from the current record, so it has to come before the
        // deletion.
        NotifierModificationTable(kOperationSuppression, NumeroTableRessources(), TableRessources->Numero);
        XiSupprimer(TableRessources);
      }
      if (ArretVB()) return;
      // Skipped even without repair: the kind serves below as an index into reservee, which counts
      // on this test.
      continue;
    }
    // 26: an empty name.
    const std::string nom = NomRessourceCourante(), code = CodeRessourceCourante();
    if (nom.empty()) {
      const uint8_t g = TableRessources->Genre;
      if (code.empty() && !reservee[g]) {
        reservee[g] = true;
      } else {
        SignalerRessourceVB(kAnomalieNomVide);
        if (V.Reparer) {
          // A nameless resource with a code is deleted only if it is a group with no components
          // and no courses. Any other one takes its code as its name.
          if (!code.empty() && GroupeVideVB(r)) {
            SupprimerRessourceDe(r);
            if (ArretVB()) return;
            continue;
          }
          if (code.empty()) {
            NotifierModificationTable(kOperationSuppression, NumeroTableRessources(), TableRessources->Numero);
            XiSupprimer(TableRessources);
            if (ArretVB()) return;
            continue;
          }
          EcrireChaineCourte(TableRessources->Nom, kLongueurNom, code.substr(0, kLongueurNom));
          // When the record cannot be rewritten under its code, it is read again and the recovery
          // name is tried instead.
          if (!ReecrireRessourceVB()) {
            XiAllerA(TableRessources, r);
            EcrireChaineCourte(TableRessources->Nom, kLongueurNom, NomRecuperationVB());
            ReecrireRessourceVB();
          }
        }
        if (ArretVB()) return;
      }
    }
    // The naming repairs may have moved the cursor, and the checks below read the current record.
    if (!XiAllerA(TableRessources, r)) continue;
    // 25: a partition number where the kind has none.
    const uint8_t g = TableRessources->Genre;
    // Parts are left out because their partition number is what RelationsRessourceVB uses to find
    // their class.
    if ((g == kGenreEnseignant || g == kGenreGroupe || g == kGenreClasse || g == kGenreSalle) &&
        TableRessources->NumeroPartition != 0) {
      SignalerRessourceVB(kAnomalieNumeroPartition);
      if (V.Reparer) {
        TableRessources->NumeroPartition = 0;
        ReecrireRessourceVB();
      }
      if (ArretVB()) return;
    }
    // 31: a class without its partition of empty name.
    if (g == kGenreClasse && !(NomRessourceCourante().empty() && CodeRessourceCourante().empty()) &&
        TablePartitions != nullptr && PartitionOptionsDeClasse(r) == 0) {
      SignalerRessourceVB(kAnomalieClasseSansPartition);
      // An empty name is given because that is the partition whose absence was just found; r is
      // the class that owns it.
      if (V.Reparer) CreerPartition("", r);
      if (ArretVB() || !XiAllerA(TableRessources, r)) return;
    }
    // 27: a first name on a resource other than a teacher.
    if (g != kGenreEnseignant && !PrenomRessourceCourante().empty()) {
      SignalerRessourceVB(kAnomaliePrenom);
      if (V.Reparer) {
        const std::string ancienNom = NomRessourceCourante();
        EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "");
        // The first attempt keeps the name and only drops the first name. If the rewrite fails,
        // numbered names follow: "Labo", then "Labo_2", "Labo_3", up to "Labo_999". Cutting the
        // old name to 26 characters leaves room for the underscore and three digits, 30 in all.
        // Each attempt starts from the record read afresh, so both fields are set again.
        for (int i = 2; !ReecrireRessourceVB() && i <= 999; ++i) {
          XiAllerA(TableRessources, r);
          EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "");
          EcrireChaineCourte(TableRessources->Nom, kLongueurNom, ancienNom.substr(0, 26) + "_" + std::to_string(i));
        }
      }
      if (ArretVB()) return;
    }
    // 15: a room in limited access without an owner; 22: the resource's own relations.
    if (!XiAllerA(TableRessources, r)) continue;
    // Both helpers expect r to be current and may leave the cursor elsewhere, hence the return to
    // r between them.
    AccesLimitesSalleVB(r);
    if (ArretVB()) return;
    if (!XiAllerA(TableRessources, r)) continue;
    RelationsRessourceVB(r);
    if (ArretVB()) return;
  }
}

}  // namespace verification_vb
