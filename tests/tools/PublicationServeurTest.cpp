// The internet publication settings on the local server: the defaults built on the server's base and
// sent to every client as orders, an entry changed, its flag, its deletion by node number, a
// creation answered by its id; a reader's commands refused; and the planning passwords given to
// administrators only, in the base's stream and in the orders.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/ServeurManuel.h"

namespace {

using namespace essai_serveur;

constexpr int32_t kTablePublication = 39;  // slot 38
constexpr size_t kEntree = 560;

std::string NomEntree(const std::string& e) { return e.substr(9, static_cast<uint8_t>(e[8])); }
std::string ValeurEntree(const std::string& e) { return e.substr(45, static_cast<uint8_t>(e[44])); }

struct EchangePublication {
  bool Accepte = false;
  std::string Reponse;
  std::vector<std::string> Ordres;  // those of the publication settings
};

class PublicationServeur : public ProtocoleServeur {
 protected:
  void SetUp() override {
    ProtocoleServeur::SetUp();
    // A reader beside the administrator: the server started again with both accounts.
    serveur.terminate();
    serveur.waitForFinished(10000);
    std::ofstream(dossier / "Exemple.comptes", std::ios::app)
        << "[LEC]\nNom=Lecteur\nMotDePasse=LECTURE2027\nDroits=consultation\n";
    Demarrer();
    a = std::make_unique<ConnexionManuelle>(port);
    lecteur = std::make_unique<ConnexionManuelle>(port);
    ASSERT_TRUE(a->Connecter("ADM", motDePasse));
    ASSERT_TRUE(lecteur->Connecter("LEC", "LECTURE2027"));
  }
  EchangePublication Envoyer(ConnexionManuelle& c, uint32_t commande, int32_t ident, const std::string& donnees) {
    EchangePublication e;
    std::vector<std::string> ordres;
    std::string r;
    c.Envoyer(0x70001, Requete(commande, ident, donnees));
    if (!c.Attendre(0x70002, r, &ordres) || r.empty()) return e;
    e.Accepte = r[0] == 1;
    e.Reponse = r.substr(1);
    for (const std::string& o : ordres)
      if (LireInt32(o, 1) == kTablePublication) e.Ordres.push_back(o);
    return e;
  }
  // The orders the reader receives for the publication settings, `n` of them.
  std::vector<std::string> RecusParLeLecteur(size_t n) {
    std::vector<std::string> recus;
    std::string o;
    while (recus.size() < n && lecteur->Attendre(0x90001, o))
      if (LireInt32(o, 1) == kTablePublication) recus.push_back(o);
    return recus;
  }
  // The stored entries of the publication settings in a deflated base stream.
  static std::vector<std::string> EntreesDuFlux(const std::string& z) {
    const std::string flux = Inflater(z);
    std::vector<std::string> entrees;
    size_t position = 256;
    for (int bloc = 0; bloc <= 39 && position + 4 <= flux.size(); ++bloc) {
      const auto taille = static_cast<size_t>(LireInt32(flux, position));
      position += 4;
      if (bloc == 39)
        for (size_t e = kEntree; e + kEntree <= taille; e += kEntree) entrees.push_back(flux.substr(position + e, kEntree));
      position += taille;
    }
    return entrees;
  }
  std::unique_ptr<ConnexionManuelle> a, lecteur;
};

std::string ValeurCourte(const std::string& v) {
  std::string s(256, '\0');
  s[0] = static_cast<char>(v.size());
  s.replace(1, v.size(), v);
  return s;
}

TEST_F(PublicationServeur, TheDefaultsAndTheChangesOfEntriesComeBackAsOrders) {
  const EchangePublication defauts = Envoyer(*a, 0x802D0000, 0, "");
  ASSERT_TRUE(defauts.Accepte);
  ASSERT_EQ(defauts.Ordres.size(), 888u) << "the whole tree, one insertion each";
  for (const std::string& o : defauts.Ordres) EXPECT_EQ(o[0], 0);
  EXPECT_EQ(RecusParLeLecteur(888).size(), 888u) << "every client hears of it";

  // A reader changes nothing.
  EXPECT_FALSE(Envoyer(*lecteur, 0x802D0000, 0, "").Accepte);

  int32_t hauteur = 0, onglet = 0;
  uint32_t noeudOnglet = 0;
  for (const std::string& o : defauts.Ordres) {
    const std::string e = o.substr(9);
    if (NomEntree(e) == "EnteteHauteurFixe") hauteur = LireInt32(o, 5);
    if (NomEntree(e) == "Onglet" && LireInt32(e, 40) == 4 && onglet == 0) {
      onglet = LireInt32(o, 5);
      noeudOnglet = static_cast<uint32_t>(LireInt32(e, 0));
    }
  }
  ASSERT_NE(hauteur, 0);
  ASSERT_NE(noeudOnglet, 0u);

  // A value set by a user is personalised; set back to its default it is not.
  EchangePublication v = Envoyer(*a, 0x802D0201, hauteur, ValeurCourte("77"));
  ASSERT_TRUE(v.Accepte);
  ASSERT_EQ(v.Ordres.size(), 1u);
  EXPECT_EQ(v.Ordres[0][0], 1);
  EXPECT_EQ(ValeurEntree(v.Ordres[0].substr(9)), "77");
  EXPECT_EQ(v.Ordres[0][9 + 558], 1);
  v = Envoyer(*a, 0x802D0201, hauteur, ValeurCourte("150"));
  ASSERT_EQ(v.Ordres.size(), 1u);
  EXPECT_EQ(v.Ordres[0][9 + 558], 0);
  EXPECT_FALSE(Envoyer(*a, 0x802D0201, hauteur, ValeurCourte("150")).Accepte) << "unchanged";

  // The published flag, then the tab deleted by its node number (its children stay).
  v = Envoyer(*a, 0x802D0203, onglet, std::string(1, '\1'));
  ASSERT_TRUE(v.Accepte);
  ASSERT_EQ(v.Ordres.size(), 1u);
  EXPECT_EQ(v.Ordres[0][9 + 557], 1);
  v = Envoyer(*a, 0x802D0300, static_cast<int32_t>(noeudOnglet), "");
  ASSERT_TRUE(v.Accepte);
  ASSERT_EQ(v.Ordres.size(), 1u);
  EXPECT_EQ(v.Ordres[0][0], 2);
  EXPECT_EQ(LireInt32(v.Ordres[0], 5), onglet);

  // A creation under the root answers the new entry's id. The defaults then delete it, and make
  // the deleted tab again with children of its own, the children left by its deletion swept.
  std::string creation(556, '\0');
  creation[4] = 5;
  creation.replace(5, 5, "Essai");
  creation[552] = 3;
  v = Envoyer(*a, 0x802D0100, 0, creation);
  ASSERT_TRUE(v.Accepte);
  ASSERT_EQ(v.Reponse.size(), 4u);
  ASSERT_EQ(v.Ordres.size(), 1u);
  const int32_t essai = LireInt32(v.Reponse, 0);
  EXPECT_EQ(essai, LireInt32(v.Ordres[0], 5));
  v = Envoyer(*a, 0x802D0000, 0, "");
  ASSERT_TRUE(v.Accepte);
  int insertions = 0, suppressions = 0;
  bool essaiSupprime = false;
  for (const std::string& o : v.Ordres) {
    if (o[0] == 0) ++insertions;
    if (o[0] == 2) ++suppressions;
    if (o[0] == 2 && LireInt32(o, 5) == essai) essaiSupprime = true;
  }
  EXPECT_TRUE(essaiSupprime);
  EXPECT_EQ(insertions, 8) << "the tab and its seven entries";
  EXPECT_EQ(suppressions, 8) << "the tab's former entries and the entry made by hand";
  creation[552] = 7;
  v = Envoyer(*a, 0x802D0100, 0, creation);
  EXPECT_FALSE(v.Accepte) << "an unknown kind is malformed";
  EXPECT_TRUE(a->Fermee());
}

TEST_F(PublicationServeur, PlanningPasswordsReachOnlyAdministrators) {
  ASSERT_TRUE(Envoyer(*a, 0x802D0000, 0, "").Accepte);
  RecusParLeLecteur(888);
  // The password of a tab, set by the administrator.
  int32_t secretTab = 0;
  const std::vector<std::string> entrees = EntreesDuFlux(a->Telecharger());
  for (size_t i = 0; i < entrees.size(); ++i)
    if (NomEntree(entrees[i]) == "MotDePasse" && entrees[i][556] == 3) secretTab = static_cast<int32_t>((i + 1) * kEntree);
  ASSERT_NE(secretTab, 0);
  const EchangePublication v = Envoyer(*a, 0x802D0201, secretTab, ValeurCourte("SECRET"));
  ASSERT_TRUE(v.Accepte);
  ASSERT_EQ(v.Ordres.size(), 1u);
  EXPECT_EQ(ValeurEntree(v.Ordres[0].substr(9)), "SECRET") << "the administrator's order";
  const std::vector<std::string> recus = RecusParLeLecteur(1);
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].substr(0, 9 + 44), v.Ordres[0].substr(0, 9 + 44));
  EXPECT_EQ(recus[0].substr(9 + 44, 512), std::string(512, '\0')) << "the reader's order";
  EXPECT_EQ(recus[0].substr(9 + 556), v.Ordres[0].substr(9 + 556));

  auto secret = [](const std::vector<std::string>& entrees) {
    std::string trouve;
    for (const std::string& e : entrees)
      if (NomEntree(e) == "MotDePasse" && e[556] == 3 && !ValeurEntree(e).empty()) trouve = ValeurEntree(e);
    return trouve;
  };
  EXPECT_EQ(secret(EntreesDuFlux(a->Telecharger())), "SECRET");
  const std::vector<std::string> pourLeLecteur = EntreesDuFlux(lecteur->Telecharger());
  ASSERT_EQ(pourLeLecteur.size(), entrees.size());
  EXPECT_EQ(secret(pourLeLecteur), "");
  // The translation key of the same name is no secret.
  bool cle = false;
  for (const std::string& e : pourLeLecteur)
    if (NomEntree(e) == "MotDePasse" && e[556] == 9) cle = ValeurEntree(e) == "EcrParametreInternetPublicationMotDePasse";
  EXPECT_TRUE(cle);
}

}  // namespace
