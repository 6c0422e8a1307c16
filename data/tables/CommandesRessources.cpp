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
#include "data/tables/OutilsCommandesRessources.h"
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

using commandes_ressources::AppelerCommandesRessources;
using commandes_ressources::CM_CREER_RESSOURCE;
using commandes_ressources::CM_CREER_RESSOURCES_PAR_DEFAUT;
using commandes_ressources::CM_DUPLIQUER_RESSOURCE;
using commandes_ressources::CM_SUPPRIMER_RESSOURCE;
using commandes_ressources::CourantCommandesRessources;
using commandes_ressources::DroitCreerGenre;
using commandes_ressources::DroitSupprimerGenre;
using commandes_ressources::EnvoyerCommandesRessources;
using commandes_ressources::EstClasseOuPartieR;
using commandes_ressources::GenreElementFamille;
using commandes_ressources::JumelleExiste;
using commandes_ressources::nomPris;
using commandes_ressources::PayloadCommandesRessources;
using commandes_ressources::Res;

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
