#include "kernel/ListeProprietesPubliees.h"

#include <gtest/gtest.h>

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "kernel/ListeChampsPublies.h"

namespace {

class TAvecTrous : public TObjetInterfacable {
  VELCOR_CLASSE(TAvecTrous, TObjetInterfacable)
};
class TSansIndex : public TAvecTrous {
  VELCOR_CLASSE(TSansIndex, TAvecTrous)
};

const TDeclarationPropriete kTrous[] = {Propriete(0, "A", "Integer", tkInteger),
                                        Propriete(1, "B", "string", tkLString),
                                        Propriete(3, "D", "TypeNumeroArticle", tkInteger)};
const TDeclarationPropriete kSans[] = {Propriete(SansIndex, "X", "Double", tkFloat),
                                       ProprieteObjet<TAvecTrous>(SansIndex, "Y")};

struct Declarer {
  Declarer() {
    DeclarerProprietes(TAvecTrous::ClasseStatique(), [] { return std::span<const TDeclarationPropriete>(kTrous); });
    DeclarerProprietes(TSansIndex::ClasseStatique(), [] { return std::span<const TDeclarationPropriete>(kSans); });
  }
};

}  // namespace

TEST(ListeProprietesPubliees, PositionsDesIndexEtEmplacementsVides) {
  Declarer d;
  TListeProprietesPubliees liste(&TAvecTrous::ClasseStatique(), nullptr);
  ASSERT_EQ(liste.NombreElements(), 4);
  EXPECT_EQ(liste.Propriete(0)->Libelle(), "A");
  EXPECT_EQ(liste.Propriete(1)->Libelle(), "B");
  EXPECT_EQ(liste.Propriete(3)->Libelle(), "D");
  // The hole at 2: empty name, kind 0, class TObject, not stored.
  TProprietePubliee* trou = liste.Propriete(2);
  EXPECT_EQ(trou->Libelle(), "");
  EXPECT_EQ(trou->Type(), tkUnknown);
  EXPECT_EQ(trou->ClassePropriete(), &TObject::ClasseStatique());
  EXPECT_FALSE(trou->Stockee());
  EXPECT_EQ(liste.Propriete(3)->NomDuType(), "TYPENUMEROARTICLE");
  EXPECT_EQ(liste.Propriete(0)->ClasseProprietaire(), &TAvecTrous::ClasseStatique());
  liste.LibererProprietes();
}

TEST(ListeProprietesPubliees, AncetresDAbordPuisOrdreDeDeclaration) {
  Declarer d;
  TListeChampsPublies liste(&TSansIndex::ClasseStatique(), nullptr);
  ASSERT_EQ(liste.NombreElements(), 6);
  EXPECT_EQ(liste.Propriete(4)->Libelle(), "X");
  EXPECT_EQ(liste.Propriete(5)->Libelle(), "Y");
  EXPECT_EQ(liste.Propriete(5)->Type(), tkClass);
  EXPECT_EQ(liste.Propriete(5)->ClassePropriete(), &TAvecTrous::ClasseStatique());
  EXPECT_EQ(liste.Propriete(5)->NomDuType(), "TAVECTROUS");
  // Fields get the defaults of a reference column.
  ASSERT_NE(liste.Champ(5), nullptr);
  EXPECT_TRUE(liste.Champ(5)->ReferenceIndexee());
  EXPECT_TRUE(liste.Champ(5)->ReferenceNulle());
  EXPECT_EQ(liste.Champ(5)->RegleSuppressionReference(), RSR_ValeurParDefaut);
  liste.LibererProprietes();

  TListeProprietesPubliees vide(nullptr, nullptr);
  EXPECT_EQ(vide.NombreElements(), 0);
}

TEST(ListeProprietesPubliees, TraceDUnChamp) {
  Declarer d;
  TListeChampsPublies liste(&TSansIndex::ClasseStatique(), nullptr);
  TCustomTraceur traceur;
  const std::string texte = liste.Champ(5)->Tracer(false, &traceur);
  EXPECT_EQ(texte,
            "TChampPublie\r\n"
            "  Libelle = Y\r\n"
            "  NomDuType = TAVECTROUS\r\n"
            "  Type = tkClass\r\n"
            "  Classe = TAvecTrous\r\n"
            "  ReferenceIndexee = -1\r\n"
            "  ReferenceNulle = -1\r\n"
            "  RegleSuppressionReference = RSR_ValeurParDefaut\r\n");
  EXPECT_EQ(TProprietePubliee::TexteCourt(nullptr), "NULL");
  liste.LibererProprietes();
}

TEST(ListeProprietesPubliees, LectureDUneListeSerialisee) {
  Declarer d;
  InitialiserModuleProprietePubliee();
  TGestionnaireNomsDeClasse::Enregistrer(TAvecTrous::ClasseStatique());
  TListeChampsPublies liste(&TSansIndex::ClasseStatique(), nullptr);
  TBinaryFormatter ecrivain;
  liste.Serialize(ecrivain, nullptr);
  liste.LibererProprietes();
  // The two class names close the form; an unregistered described class reads back as nullptr.
  const std::string fin = std::string("\x0A\0\0\0TSansIndex", 14) + std::string("\x0C\0\0\0TChampPublie", 16);
  ASSERT_GE(ecrivain.Taille(), static_cast<int64_t>(fin.size()));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ecrivain.Memoire()) + ecrivain.Taille() - fin.size(), fin.size()),
            fin);

  ecrivain.SetPosition(0);
  TListeProprietesPubliees relue;
  relue.Deserialize(ecrivain, nullptr);
  EXPECT_EQ(ecrivain.Restant(), 0);
  EXPECT_EQ(relue.ClasseDecrite(), nullptr);
  EXPECT_EQ(relue.ClasseElement(), &TChampPublie::ClasseStatique());
  ASSERT_EQ(relue.NombreElements(), 6);
  EXPECT_EQ(relue.Propriete(2)->Libelle(), "");
  EXPECT_EQ(relue.Propriete(5)->Libelle(), "Y");
  EXPECT_EQ(relue.Propriete(5)->ClassePropriete(), &TAvecTrous::ClasseStatique());
  EXPECT_EQ(relue.Propriete(5)->ClasseProprietaire(), nullptr);
  EXPECT_NE(dynamic_cast<TChampPublie*>(relue.Propriete(5)), nullptr);
  relue.LibererProprietes();
}
