#include "network/orders/OrdreReseau.h"

#include <gtest/gtest.h>

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "network/orders/ObjetsReseau.h"
#include "tests/network/OrdresEssai.h"

namespace {

std::string Parametre(const std::string& nom, const std::string& valeur) {
  return TexteLong(nom) + Int32Le(0) + std::string(1, '\0') + valeur;
}

class OrdreReseauTest : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerOrdresEssai(); }
};

TEST_F(OrdreReseauTest, AResponseWithNothingToSayIsTheTwoNamesAndNil) {
  TOrdreVide ordre;
  const std::string attendu = TexteLong("TOrdreVide") + TexteLong("TFSModeReponse") + TexteLong("NIL");
  EXPECT_EQ(CorpsReponseOrdre(&ordre), attendu);
  EXPECT_EQ(attendu.size(), 39u);
  EXPECT_EQ(CorpsRequeteOrdre(&ordre), TexteLong("TOrdreVide") + TexteLong("TFSModeRequete"));
}

TEST_F(OrdreReseauTest, EachParameterTravelsInTheFormsItIsMarkedFor) {
  TOrdreEssai ordre;
  ordre.Nombre().SetValeur(5);
  ordre.Texte().SetValeur("ab");
  ordre.Total().SetValeur(77);
  // Requests: Nombre (kind 1) and Texte (kind 3), in list order, no count.
  EXPECT_EQ(CorpsRequeteOrdre(&ordre), TexteLong("TOrdreEssai") + TexteLong("TFSModeRequete") +
                                           Parametre("Nombre", Int32Le(5)) + Parametre("Texte", TexteLong("ab")));
  // Responses: Texte and Total (kind 2), then the error.
  EXPECT_EQ(CorpsReponseOrdre(&ordre), TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") +
                                           Parametre("Texte", TexteLong("ab")) + Parametre("Total", Int32Le(77)) +
                                           TexteLong("NIL"));
  auto* erreur = new TErreur("negatif");
  erreur->AjouterFils(new TErreur("cause"));
  ordre.FixerErreur(erreur);
  EXPECT_EQ(CorpsReponseOrdre(&ordre),
            TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") + Parametre("Texte", TexteLong("ab")) +
                Parametre("Total", Int32Le(77)) + TexteLong("TErreur") + TexteLong("NIL") + TexteLong("negatif") +
                Int32Le(1) + TexteLong("TErreur") + TexteLong("NIL") + TexteLong("cause") + Int32Le(0));
}

TEST_F(OrdreReseauTest, TransmissionKindsSetAndRemoveTheEntriesOfEachMode) {
  const TClasse* requete = &TFSModeRequete::ClasseStatique();
  const TClasse* reponse = &TFSModeReponse::ClasseStatique();
  const TClasse* contenu = &TFSContenuObjet::ClasseStatique();
  struct Cas {
    std::vector<std::pair<int, const TClasse*>> marques;
    bool enRequete, enReponse;
    const TClasse* formatRequete;
  };
  const Cas cas[] = {
      {{}, false, false, nullptr},
      {{{1, nullptr}}, true, false, nullptr},
      {{{3, contenu}}, true, true, contenu},
      {{{1, nullptr}, {2, nullptr}}, false, true, nullptr},  // kind 2 removes the request entry
      {{{3, nullptr}, {1, contenu}}, true, false, contenu},
      {{{1, nullptr}, {0, contenu}, {4, contenu}}, true, false, nullptr},  // other kinds change nothing
  };
  for (const Cas& c : cas) {
    TListeParametresPubliesReseau liste(&TOrdreEssai::ClasseStatique(), nullptr);
    TParametrePublieReseau* p = liste.Item(0);
    for (auto [genre, format] : c.marques) p->DefinirTransmission(genre, format);
    EXPECT_EQ(p->Transmis(requete), c.enRequete);
    EXPECT_EQ(p->Transmis(reponse), c.enReponse);
    EXPECT_EQ(p->FormatDuMode(requete), c.formatRequete);
  }
}

TEST_F(OrdreReseauTest, AResponseIsReadIntoTheCallersOrderAndReplacesItsError) {
  TOrdreEssai ordre;
  ordre.Nombre().SetValeur(3);
  ordre.FixerErreur(new TErreur("ancienne"));
  const std::string corps = TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") +
                            Parametre("Texte", TexteLong("xy")) + Parametre("Total", Int32Le(6)) +
                            TexteLong("TErreur") + TexteLong("NIL") + TexteLong("refus") + Int32Le(0);
  ASSERT_TRUE(LireReponseDansOrdre(&ordre, corps));
  EXPECT_EQ(ordre.Nombre().Valeur(), 3);  // requests only: untouched
  EXPECT_EQ(ordre.Texte().Valeur(), "xy");
  EXPECT_EQ(ordre.Total().Valeur(), 6);
  ASSERT_NE(ordre.Erreur(), nullptr);
  EXPECT_EQ(ordre.Erreur()->Message(), "refus");
  EXPECT_FALSE(ordre.EstDansRamasseMiettes());  // the caller's order stays the caller's

  // "NIL" clears the error.
  ASSERT_TRUE(LireReponseDansOrdre(&ordre, TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") +
                                               Parametre("Texte", TexteLong("")) + Parametre("Total", Int32Le(0)) +
                                               TexteLong("NIL")));
  EXPECT_EQ(ordre.Erreur(), nullptr);

  // Not a response of this class, cut short, or an object that is not an error: nothing read.
  const std::string refuses[] = {
      TexteLong("TOrdreVide") + TexteLong("TFSModeReponse") + TexteLong("NIL"),
      TexteLong("TOrdreEssai") + TexteLong("TFSModeRequete") + Parametre("Nombre", Int32Le(1)),
      corps.substr(0, corps.size() - 2),
      TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") + Parametre("Texte", TexteLong("")) +
          Parametre("Total", Int32Le(0)) + TexteLong("TFSModeRequete") + TexteLong("NIL"),
      corps + "X",
  };
  for (const std::string& r : refuses) {
    EXPECT_FALSE(LireReponseDansOrdre(&ordre, r));
    EXPECT_EQ(ordre.Total().Valeur(), 0);
  }
}

TEST_F(OrdreReseauTest, ReceivedOrdersAreMadeOnlyOfRegisteredOrderClasses) {
  const std::string requete = TexteLong("TOrdreEssai") + TexteLong("TFSModeRequete") +
                              Parametre("Nombre", Int32Le(-4)) + Parametre("Texte", TexteLong("q"));
  std::string refus;
  std::unique_ptr<TOrdreReseau> ordre = LireOrdreRecu("TOrdreEssai", requete, refus);
  ASSERT_NE(ordre, nullptr);
  auto* essai = dynamic_cast<TOrdreEssai*>(ordre.get());
  ASSERT_NE(essai, nullptr);
  EXPECT_EQ(essai->Nombre().Valeur(), -4);
  EXPECT_EQ(essai->Texte().Valeur(), "q");
  EXPECT_FALSE(ordre->EstDansRamasseMiettes());

  struct Cas {
    std::string nom, corps;
  };
  const Cas refuses[] = {
      {"TInconnu", TexteLong("TInconnu") + TexteLong("TFSModeRequete")},
      {"TErreur", TexteLong("TErreur") + TexteLong("NIL") + TexteLong("x") + Int32Le(0)},  // registered, no order
      {"TOrdreReseau", TexteLong("TOrdreReseau") + TexteLong("TFSModeRequete")},          // makes no instance
      {"TOrdreEssai", TexteLong("TOrdreVide") + TexteLong("TFSModeRequete")},             // body of another class
      {"TOrdreEssai", TexteLong("TOrdreEssai") + TexteLong("NIL")},                       // own form
      {"TOrdreEssai", TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse")},
      {"TOrdreEssai", requete.substr(0, requete.size() - 1)},
      {"TOrdreEssai", requete + "Z"},
      {"TOrdreEssai", std::string()},
  };
  for (const Cas& c : refuses) {
    refus.clear();
    EXPECT_EQ(LireOrdreRecu(c.nom, c.corps, refus), nullptr) << c.nom;
    EXPECT_FALSE(refus.empty());
  }
  refus.clear();
  LireOrdreRecu("TInconnu", std::string(), refus);
  EXPECT_EQ(refus, "La classe TInconnu n'est pas un ordre r\xE9seau enregistr\xE9");
  EXPECT_EQ(CorpsRefusOrdre("TInconnu", "non"), TexteLong("TInconnu") + TexteLong("TFSModeReponse") +
                                                    TexteLong("TErreur") + TexteLong("NIL") + TexteLong("non") +
                                                    Int32Le(0));
}

// A partner that answers a fixed error for each order it sends.
class TPartenaireEssai : public TObjetInterfacable, public IInterlocuteurReseau {
  VELCOR_CLASSE(TPartenaireEssai, TObjetInterfacable)
 public:
  TPartenaireEssai() = default;
  explicit TPartenaireEssai(std::string message) : message_(std::move(message)) {}
  TErreur* EnvoyerOrdreReseauSynchrone(TObject*) override {
    ++envois;
    return message_.empty() ? nullptr : new TErreur(message_);
  }
  void EnvoyerOrdreReseauAsynchrone(TObject*) override { ++asynchrones; }
  int envois = 0, asynchrones = 0;

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == IInterlocuteurReseau::IID) return static_cast<IInterlocuteurReseau*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
  }

 private:
  std::string message_;
};

TEST_F(OrdreReseauTest, TraiterParDefautGathersEveryErrorUnderOneInWalkOrder) {
  TPartenaireEssai a("A"), sansErreur, b("B");
  const TClasse* envoi = &TComportementEnvoiRequete::ClasseStatique();
  TOrdreEssai ordre;
  ordre.Nombre().SetValeur(-1);
  ordre.AjouterInterlocuteur(new TInterlocuteurReseau(&a, envoi));
  ordre.AjouterInterlocuteur(new TInterlocuteurReseau(&sansErreur, envoi));
  ordre.AjouterInterlocuteur(new TInterlocuteurReseau(nullptr, nullptr));  // local: Executer fails
  ordre.AjouterInterlocuteur(new TInterlocuteurReseau(&b, envoi));
  std::unique_ptr<TErreur> erreur(ordre.Traiter());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TOrdreReseau.TraiterParDefaut");
  ASSERT_EQ(erreur->NombreFils(), 3);
  EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(0))->Message(), "A");
  EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(1))->Message(), "negatif");
  EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(2))->Message(), "B");
  EXPECT_EQ(ordre.Erreur(), nullptr);  // the local error went to the gathering error
  EXPECT_EQ(ordre.Executions, 1);
  EXPECT_EQ(a.envois + sansErreur.envois + b.envois, 3);

  // Nobody fails: no error at all; no interlocutor: none either.
  TOrdreEssai bon;
  bon.Nombre().SetValeur(4);
  bon.AjouterInterlocuteur(new TInterlocuteurReseau(&sansErreur, envoi));
  bon.AjouterInterlocuteur(new TInterlocuteurReseau());
  EXPECT_EQ(bon.Traiter(), nullptr);
  EXPECT_EQ(bon.Total().Valeur(), 8);
  TOrdreVide seul;
  EXPECT_EQ(seul.Traiter(), nullptr);

  // The local behaviour keeps the result of Executer as the order's error.
  TOrdreEssai local;
  local.Nombre().SetValeur(-2);
  TErreur* e = local.Traiter(&TComportementLocal::ClasseStatique());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e, local.Erreur());
  EXPECT_EQ(e->Message(), "negatif");
}

TEST_F(OrdreReseauTest, AnObjectThatLacksTheInterfaceOfABehaviourGetsAnError) {
  TErreur autre("x");
  autre.NePlusRamasser();
  const auto message = [](TErreur* e) {
    std::unique_ptr<TErreur> garde(e);
    return e != nullptr ? e->Message() : std::string("<nil>");
  };
  EXPECT_EQ(message(TComportementCS::Traiter(TComportementOrdreParDefaut::ClasseStatique(), &autre, nullptr)),
            "Le comportement client serveur TComportementOrdreParDefaut n'est pas impl\xE9ment\xE9 par la classe "
            "TErreur");
  EXPECT_EQ(message(TComportementCS::Traiter(TComportementLocal::ClasseStatique(), &autre, nullptr)),
            "Le comportement client serveur TComportementLocal n'est pas impl\xE9ment\xE9 par la classe TErreur");
  EXPECT_EQ(message(TComportementCS::Traiter(TComportementEnvoiRequete::ClasseStatique(), nullptr, &autre)),
            "Le comportement client serveur TComportementEnvoiRequete n'est pas impl\xE9ment\xE9 par la classe "
            "TErreur");

  TOrdreVide ordre;
  TInterlocuteurReseau sansPartenaire(&autre, &TComportementEnvoiRequete::ClasseStatique());
  EXPECT_EQ(message(sansPartenaire.EnvoyerOrdreReseauSynchrone(&ordre)),
            "L'interface IInterlocuteurReseau n'est pas impl\xE9ment\xE9" "e par la classe TErreur");
  EXPECT_EQ(sansPartenaire.EnvoyerOrdreRequete(&ordre), nullptr);
  sansPartenaire.EnvoyerOrdreReseauAsynchrone(&ordre);  // nothing

  TPartenaireEssai partenaire;
  TInterlocuteurReseau avec(&partenaire, nullptr);
  avec.EnvoyerOrdreReseauAsynchrone(&ordre);
  EXPECT_EQ(partenaire.asynchrones, 1);
}

}  // namespace
