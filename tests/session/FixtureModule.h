#pragma once
// The network data module against the test peer: a peer that knows the account "DUP" (password
// "azerty", group 11 "Profs" of category modification with the right to take the exclusive use,
// for the server profile 500), a module whose hooks write what they are asked into a journal, and
// the bytes of a small base: the database stream (a general section, the civilities, every other
// table empty) and the modification orders of the civilities, written by hand.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "network/client/KvClient.h"
#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Flux.h"
#include "tests/peer/DecouvertePair.h"
#include "tests/peer/PairServeur.h"

namespace essai_module {

using namespace velcor::reseau;
using pair_essai::PairServeur;

inline std::string Deflater(const std::string& octets) {
  uLongf n = compressBound(static_cast<uLong>(octets.size()));
  std::string sortie(n, '\0');
  compress2(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), Z_DEFAULT_COMPRESSION);
  sortie.resize(n);
  return sortie;
}

inline std::string Inflater(const std::string& z) {
  std::string sortie(1 << 20, '\0');
  uLongf n = sortie.size();
  if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(z.data()),
                 static_cast<uLong>(z.size())) != Z_OK)
    return {};
  sortie.resize(n);
  return sortie;
}

inline std::string Bloc(const std::string& octets) {
  std::string b;
  pair_essai::Int32(b, static_cast<int32_t>(octets.size()));
  return b + octets;
}

// The general section as this client writes it (the stream's own layout is tested in data/).
inline std::string Section() {
  velcor::platform::TMemoryStream s;
  EcrireGlobalesBase(s);
  return std::string(s.Octets().begin(), s.Octets().end());
}

// Stored civility: length byte, 5 characters.
inline std::string Civilite(const std::string& nom) {
  std::string c(6, '\0');
  c[0] = static_cast<char>(nom.size());
  c.replace(1, nom.size(), nom);
  return c;
}
inline const std::string kPlaceVide(6, '\xFF');

// The database stream: name block (length byte, name, 256 bytes in all), the section's block, then
// one block per slot, those given by slot number and every other one empty.
inline std::string FluxBaseEmplacements(const std::string& nom, const std::map<int32_t, std::string>& blocs) {
  std::string f(kTailleBlocNomBase, '\0');
  f[0] = static_cast<char>(nom.size());
  f.replace(1, nom.size(), nom);
  f += Bloc(Section());
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const auto b = blocs.find(e);
    f += Bloc(b == blocs.end() ? "" : b->second);
  }
  return f;
}

// The civilities' block: their holding record 0 and the given civilities at ids 6, 12, ...
inline std::string BlocCivilites(const std::vector<std::string>& civilites) {
  std::string bloc = kPlaceVide;
  for (const auto& c : civilites) bloc += Civilite(c);
  return bloc;
}

inline std::string FluxBase(const std::string& nom, const std::vector<std::string>& civilites) {
  return FluxBaseEmplacements(nom, {{kEmplacementCivilites, BlocCivilites(civilites)}});
}

// A stored resource: zero but for its name, code, headcount, display order, kind and, for a room,
// its number of rooms.
inline std::string RessourceStockee(const std::string& nom, const std::string& code, uint8_t ordre, uint8_t genre,
                                    int32_t salles = 0, int32_t effectif = 0) {
  std::string o(kTailleRessourceStockee, '\0');
  o[81] = static_cast<char>(nom.size());
  o.replace(82, nom.size(), nom);
  o[112] = static_cast<char>(code.size());
  o.replace(113, code.size(), code);
  std::memcpy(o.data() + 140, &effectif, 4);
  o[176] = static_cast<char>(ordre);
  o[180] = static_cast<char>(genre);
  if (genre == kGenreSalle) std::memcpy(o.data() + 184, &salles, 4);
  return o;
}

// A stored relation between the resources at two places (a resource's id is its place times the
// record size).
inline std::string RelationStockee(int32_t premiere, int32_t seconde) {
  std::string r(kTailleRelationStockee, '\0');
  const int32_t a = premiere * kTailleRessourceStockee, b = seconde * kTailleRessourceStockee;
  std::memcpy(r.data(), &a, 4);
  std::memcpy(r.data() + 4, &b, 4);
  return r;
}

// A modification order: operation | int32 table number | int32 id | the stored record.
inline std::string Ordre(uint8_t operation, int32_t table, int32_t ident, const std::string& enregistrement) {
  std::string o(1, static_cast<char>(operation));
  pair_essai::Int32(o, table);
  pair_essai::Int32(o, ident);
  return o + enregistrement;
}

inline std::vector<std::string> NomsCivilites() {
  std::vector<std::string> noms;
  if (TableCivilites == nullptr) return noms;
  XiSauverPosition(TableCivilites);
  for (bool b = XiPremier(TableCivilites, kIndexNomCivilite); b; b = XiSuivant(TableCivilites, kIndexNomCivilite))
    noms.push_back(NomCiviliteCourante());
  XiRestaurerPosition(TableCivilites);
  return noms;
}

class ModuleReseauTest : public ::testing::Test {
 protected:
  PairServeur pair;
  std::unique_ptr<TFicheNetClient> module;
  std::vector<std::string> journal;
  int etat = 0;
  int reponse = kReponseOui;
  int fichesOuvertes = 0;  // forms that FermerToutesLesFiches closes, one per call
  double maintenant = 45000.0;

  void SetUp() override {
    CreerTablesUtilisateurs();
    pair.Comptes["DUP"] = {"azerty", "", kSansMotDePasse};
    pair_essai::ServirBaseUtilisateurs(pair, {{2, "Dupont", "DUP", "dupont", "azerty", 1, "", 0}},
                                       {{11, "Profs", 1, {1, 3, 54}}}, {pair_essai::Affectation(20, 500, 11, 2)});
    const int32_t version[4] = {5, 0, 6, 1};
    pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), version, 500);
    auto noter = [this](const std::string& ligne) { journal.push_back(ligne); };
    CrochetsNet = {};
    CrochetsNet.FixerEtatClient = [this, noter](int e) {
      etat = e;
      noter("etat " + std::to_string(e));
    };
    CrochetsNet.EtatClient = [this] { return etat; };
    CrochetsNet.MessageTemporise = [noter](const std::string& t, const std::string& titre, uint32_t d) {
      noter("temporise " + t + " | " + titre + " | " + std::to_string(d));
    };
    CrochetsNet.Message = [noter](const std::string& t, const std::string& titre) { noter("message " + t + " | " + titre); };
    CrochetsNet.Question = [this, noter](const std::string& t, const std::string&, bool annuler) {
      noter(std::string(annuler ? "question3 " : "question ") + t);
      return reponse;
    };
    CrochetsNet.FermerToutesLesFiches = [this] {
      if (fichesOuvertes == 0) return false;
      --fichesOuvertes;
      return true;
    };
    CrochetsNet.AfficherIdentification = [noter](const std::string& nom) { noter("identification " + nom); };
    CrochetsNet.Maintenant = [this] { return maintenant; };
    module = std::make_unique<TFicheNetClient>();
    module->ModeConnexionServeur = 0;
    module->ClientDonnees.ClientTcp()->AdresseDistanteTexte = "127.0.0.1";
    module->ClientDonnees.FixerPortServeurTcp(std::to_string(pair.Port()));
    pair.FluxAServir[0] = Deflater(FluxBase("Lycee", {"M", "Mme"}));
    pair.FluxAServir[1] = Deflater(Bloc(""));
  }

  void TearDown() override {
    module.reset();
    CrochetsNet = {};
    LibererToutesLesTables();
    GeometrieParDefaut();
    InitialiserParametresGlobaux();
    NomFichierBase.clear();
    CodeUtilisateurConnecte.clear();
    IdentProfilServeurCourant = 0;
    ModificationAccordee = true;
    ModificationAccordeeAvantExclusif = false;
    ChoisirModeAcces();
    CreerTablesUtilisateurs();
  }

  bool Attendre(const std::function<bool()>& condition, int ms = 5000) { return PairServeur::Attendre(condition, ms); }
  bool Contient(const std::string& morceau) const {
    for (const auto& l : journal)
      if (l.find(morceau) != std::string::npos) return true;
    return false;
  }

  // Connected (state 19, the identification shown), then logged in (state 23).
  void Connecter() {
    ASSERT_TRUE(module->ClientDonnees.ActiverCanaux(kCanalTcp));
    ASSERT_TRUE(Attendre([&] { return etat == 19; }));
  }
  void SeConnecter(uint8_t statutDemande = DemandeModif) {
    module->ClientDonnees.StatutDemande = statutDemande;
    CodeUtilisateurConnecte = "DUP";
    IdentProfilServeurCourant = 500;
    module->ClientDonnees.SeConnecter(0, "DUP", "", "", "azerty");
    ASSERT_TRUE(Attendre([&] { return etat == 23 || etat == 20; }));
  }
  // The base and the user information asked and read (state 25).
  void Charger() {
    module->ClientDonnees.DemanderStream(StreamBase);
    ASSERT_TRUE(Attendre([&] { return etat == 25 || etat == 20; }));
    ASSERT_EQ(etat, 25);
  }
  pair_essai::Connexion& Connexion() { return *pair.Derniere(); }
};

}  // namespace essai_module
