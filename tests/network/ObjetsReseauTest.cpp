#include "network/orders/ObjetsReseau.h"

#include <gtest/gtest.h>

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "network/orders/OrdreReseau.h"
#include "tests/network/OrdresEssai.h"

namespace {

// An object known on the network: its reference is its identifier, its content one integer.
class TObjetIdentifie : public TCustomSerializable, public IIdentifiantReseau, public IContenuObjet {
  VELCOR_CLASSE(TObjetIdentifie, TCustomSerializable)
 public:
  TObjetIdentifie() { ++vivants; }
  ~TObjetIdentifie() override {
    TGestionnaireIdentificationReseau::Retirer(this);
    --vivants;
  }
  static inline int vivants = 0;

  TypeIdentifiant Id{};
  int32_t Valeur = 0;

  TypeIdentifiant LireIdentifiant() override { return Id; }
  void FixerIdentifiant(const TypeIdentifiant& id) override { Id = id; }
  void EcrireReference(IFormatter& f) override { f.WriteBuffer(Id.Octets.data(), 16); }
  void LireReference(IFormatter& f) override {
    if (f.ReadBuffer(Id.Octets.data(), 16) != 16) throw velcor::platform::EReadError();
  }
  void EcrireContenu(IFormatter& f) override { f.WriteInteger(Valeur); }
  void LireContenu(IFormatter& f) override { f.ReadInteger(Valeur); }
  // Read with a format, that format's way.
  void Deserialize(IFormatter& f, const TClasse* format) override {
    if (format != nullptr) LireAvecFormat(*format, this, f);
  }

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == IIdentifiantReseau::IID) return static_cast<IIdentifiantReseau*>(this);
    if (iid == IContenuObjet::IID) return static_cast<IContenuObjet*>(this);
    if (iid == IObjetParReference::IID) return static_cast<IObjetParReference*>(this);
    return TCustomSerializable::ObtenirInterface(iid);
  }
};

// An order whose one parameter is an object, sent by reference and content in requests.
class TOrdreObjet : public TOrdreReseau {
  VELCOR_CLASSE(TOrdreObjet, TOrdreReseau)
 public:
  static std::span<const TDeclarationPropriete> ProprietesPropres();
  TErreur* Executer() override { return nullptr; }
  TCustomParametre& Objet() { return *Parametre(0); }

 protected:
  TListeParametresPublies* CreerParametresPublies() override {
    auto* liste = static_cast<TListeParametresPubliesReseau*>(TOrdreReseau::CreerParametresPublies());
    liste->Item(0)->DefinirTransmission(1, &TFSContenuObjet::ClasseStatique());
    return liste;
  }
};

VELCOR_PROPRIETES(TOrdreObjet, ProprieteObjet<TObjetIdentifie>(0, "Objet"))

TypeIdentifiant Id(std::initializer_list<std::pair<int, uint8_t>> octets) {
  TypeIdentifiant id;
  for (auto [i, o] : octets) id.Octets[static_cast<size_t>(i)] = o;
  return id;
}

std::string Brut(const TypeIdentifiant& id) { return std::string(id.Octets.begin(), id.Octets.end()); }

class ObjetsReseauTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TGestionnaireNomsDeClasse::Enregistrer(TObjetIdentifie::ClasseStatique());
    EnregistrerClasseOrdre(TOrdreObjet::ClasseStatique(), &TOrdreObjet::ProprietesPropres);
  }
  void TearDown() override { EXPECT_EQ(TObjetIdentifie::vivants, 0); }

  static TObject* Lire(const std::string& octets, int32_t* apres = nullptr) {
    TBinaryFormatter f;
    f.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    f.SetPosition(0);
    TObject* o = f.ReadObject();
    if (apres != nullptr) f.ReadInteger(*apres);
    return o;
  }
};

TEST_F(ObjetsReseauTest, IdentifiersOrderAsTwoSignedLittleEndianHalves) {
  struct Cas {
    TypeIdentifiant a, b;
    int attendu;
  };
  const Cas cas[] = {
      {Id({{7, 0x80}}), IdentifiantNul, -1},                 // byte 7: the sign of the first half
      {Id({{7, 0x7F}}), Id({{7, 0x80}}), 1},
      {Id({{0, 0xFF}}), Id({{0, 0x01}}), 1},                 // low bytes unsigned
      {Id({{3, 0x80}}), Id({{4, 0x01}}), -1},                // byte 4 weighs more than byte 3
      {Id({{8, 0x01}}), Id({{15, 0x80}, {0, 0x00}}), 1},     // second half signed too
      {Id({{0, 0x01}, {15, 0x80}}), Id({{8, 0x05}}), 1},     // the first half decides
      {Id({{2, 0x33}, {9, 0x44}}), Id({{2, 0x33}, {9, 0x44}}), 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerIdentifiants(c.a, c.b), c.attendu);
    EXPECT_EQ(ComparerIdentifiants(c.b, c.a), -c.attendu);
  }
}

TEST_F(ObjetsReseauTest, TheAssociationKeepsOneObjectPerIdentifier) {
  TObjetIdentifie premier, second;
  TErreur sansIdentifiant("x");
  sansIdentifiant.NePlusRamasser();
  EXPECT_FALSE(TGestionnaireIdentificationReseau::Enregistrer(&sansIdentifiant));
  EXPECT_FALSE(TGestionnaireIdentificationReseau::Retirer(&sansIdentifiant));

  // A nul identifier is replaced by a new GUID (version 4).
  ASSERT_TRUE(TGestionnaireIdentificationReseau::Enregistrer(&premier));
  EXPECT_NE(premier.Id, IdentifiantNul);
  EXPECT_EQ(premier.Id.Octets[7] >> 4, 4);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(premier.Id), &premier);

  // A second object under the same identifier replaces the first; removing the first then
  // removes nothing but still clears its identifier.
  const TypeIdentifiant id = premier.Id;
  second.Id = id;
  ASSERT_TRUE(TGestionnaireIdentificationReseau::Enregistrer(&second));
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(id), &second);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::Retirer(&premier));
  EXPECT_EQ(premier.Id, IdentifiantNul);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(id), &second);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::Retirer(&premier));  // nul: nothing
  EXPECT_TRUE(TGestionnaireIdentificationReseau::Retirer(&second));
  EXPECT_EQ(second.Id, IdentifiantNul);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(id), nullptr);
}

TEST_F(ObjetsReseauTest, ReadingByReferenceAnswersTheRegisteredObjectOrNil) {
  TObjetIdentifie connu;
  connu.Id = Id({{0, 0x11}, {15, 0x22}});
  connu.Valeur = 1;
  TGestionnaireIdentificationReseau::Enregistrer(&connu);

  // Written by reference: the two names, then what EcrireReference writes.
  TBinaryFormatter f;
  f.WriteObject(&connu, &TFSObjetParReference::ClasseStatique());
  const std::string parReference = TexteLong("TObjetIdentifie") + TexteLong("TFSObjetParReference") + Brut(connu.Id);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Memoire()), static_cast<size_t>(f.Taille())), parReference);
  EXPECT_EQ(Lire(parReference), &connu);
  EXPECT_EQ(connu.Id, Id({{0, 0x11}, {15, 0x22}}));  // the temporary gave up the identity, not the object
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(connu.Id), &connu);

  const TypeIdentifiant inconnu = Id({{5, 0x99}});
  EXPECT_EQ(Lire(TexteLong("TObjetIdentifie") + TexteLong("TFSObjetParReference") + Brut(inconnu)), nullptr);

  // By reference and content: the registered object takes the content; an unknown reference
  // reads its content past, so what follows is read in step.
  int32_t apres = 0;
  EXPECT_EQ(Lire(TexteLong("TObjetIdentifie") + TexteLong("TFSContenuObjet") + Brut(connu.Id) + Int32Le(42) +
                     Int32Le(7),
                 &apres),
            &connu);
  EXPECT_EQ(connu.Valeur, 42);
  EXPECT_EQ(apres, 7);
  EXPECT_EQ(Lire(TexteLong("TObjetIdentifie") + TexteLong("TFSContenuObjet") + Brut(inconnu) + Int32Le(43) +
                     Int32Le(8),
                 &apres),
            nullptr);
  EXPECT_EQ(apres, 8);
  EXPECT_EQ(connu.Valeur, 42);
}

TEST_F(ObjetsReseauTest, DeclarationsCarryTheClassAndTheIdentifier) {
  TObjetIdentifie objet;
  objet.Id = Id({{0, 0x01}, {8, 0xAB}});
  auto* declaration = new TInfoDeclarationObjetReseau();
  declaration->Create(&objet);
  TDeclarationObjetsReseau declarations;
  declarations.Ajouter(declaration);

  TBinaryFormatter f;
  f.WriteObject(declaration, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Memoire()), static_cast<size_t>(f.Taille())),
            TexteLong("TInfoDeclarationObjetReseau") + TexteLong("NIL") + TexteLong("TObjetIdentifie") +
                Brut(objet.Id));

  // The set of declarations by its format, read back; applying one gives the identity.
  TBinaryFormatter g;
  g.WriteObject(&declarations, &TFSDeclarationObjet::ClasseStatique());
  g.SetPosition(0);
  std::unique_ptr<TObject> lu(g.ReadObject());
  auto* relu = dynamic_cast<TDeclarationObjetsReseau*>(lu.get());
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->Nombre(), 1);
  EXPECT_EQ(relu->Declaration(0)->NomClasse(), "TObjetIdentifie");
  TObjetIdentifie autre;
  relu->Declaration(0)->Appliquer(&autre);
  EXPECT_EQ(autre.Id, objet.Id);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(objet.Id), &autre);

  // A declaration cut short is a read error.
  const std::string court = TexteLong("TInfoDeclarationObjetReseau") + TexteLong("NIL") + TexteLong("T") + "123";
  EXPECT_THROW(Lire(court), velcor::platform::EReadError);
}

TEST_F(ObjetsReseauTest, AnObjectParameterTravelsInTheFormatItsParameterAsks) {
  TObjetIdentifie connu;
  connu.Id = Id({{1, 0x0F}});
  connu.Valeur = 9;
  TGestionnaireIdentificationReseau::Enregistrer(&connu);
  TOrdreObjet ordre;
  auto* valeur = dynamic_cast<TParametreObjetReseau*>(&ordre.Objet());
  ASSERT_NE(valeur, nullptr);  // the value class of properties of class type
  valeur->SetValeur(&connu);
  const std::string corps = TexteLong("TOrdreObjet") + TexteLong("TFSModeRequete") + TexteLong("Objet") + Int32Le(0) +
                            std::string(1, '\0') + TexteLong("TObjetIdentifie") + TexteLong("TFSContenuObjet") +
                            Brut(connu.Id) + Int32Le(9);
  EXPECT_EQ(CorpsRequeteOrdre(&ordre), corps);

  // Received: the parameter refers to our own object, which took the content.
  std::string refus;
  std::string recu = corps;
  recu[recu.size() - 4] = 12;
  std::unique_ptr<TOrdreReseau> lu = LireOrdreRecu("TOrdreObjet", recu, refus);
  ASSERT_NE(lu, nullptr) << refus;
  EXPECT_EQ(static_cast<TParametreObjetReseau&>(static_cast<TOrdreObjet*>(lu.get())->Objet()).Valeur(), &connu);
  EXPECT_EQ(connu.Valeur, 12);
}

}  // namespace
