#include "kernel/ProprietePubliee.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/Arbre.h"
#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"

namespace {

class TInconnue : public TObjetInterfacable {
  VELCOR_CLASSE(TInconnue, TObjetInterfacable)
};

std::vector<uint8_t> Octets(TCustomFormatter& f) {
  return std::vector<uint8_t>(f.Memoire(), f.Memoire() + f.Taille());
}

}  // namespace

TEST(ProprietePubliee, FormeSerialisee) {
  InitialiserModuleProprietePubliee();
  TGestionnaireNomsDeClasse::Enregistrer(TArbre::ClasseStatique());
  TProprietePubliee p;
  p.Create(&TArbre::ClasseStatique(), "Y", "TArbre", tkClass, &TArbre::ClasseStatique(), true);
  TBinaryFormatter ecrivain;
  p.Serialize(ecrivain, nullptr);
  const std::vector<uint8_t> attendu = {6, 0, 0, 0, 'T', 'A', 'r', 'b', 'r', 'e', 1, 0, 0, 0, 'Y',
                                        6, 0, 0, 0, 'T', 'A', 'R', 'B', 'R', 'E', 7, 0, 0, 0,
                                        6, 0, 0, 0, 'T', 'A', 'r', 'b', 'r', 'e'};
  EXPECT_EQ(Octets(ecrivain), attendu);

  ecrivain.SetPosition(0);
  TProprietePubliee relue;
  relue.Deserialize(ecrivain, nullptr);
  EXPECT_EQ(relue.ClasseProprietaire(), &TArbre::ClasseStatique());
  EXPECT_EQ(relue.Libelle(), "Y");
  EXPECT_EQ(relue.NomDuType(), "TARBRE");
  EXPECT_EQ(relue.Type(), tkClass);
  EXPECT_EQ(relue.ClassePropriete(), &TArbre::ClasseStatique());
  EXPECT_EQ(ecrivain.Restant(), 0);
}

TEST(ProprietePubliee, ClassesInconnuesEtGenreSansClasse) {
  TProprietePubliee p;
  p.Create(&TInconnue::ClasseStatique(), "N", "Integer", tkInteger, &TObject::ClasseStatique(), true);
  TBinaryFormatter ecrivain;
  p.Serialize(ecrivain, nullptr);
  EXPECT_EQ(ecrivain.Taille(), 4 + 9 + 4 + 1 + 4 + 7 + 4);  // no class name for kind 1
  ecrivain.SetPosition(0);
  TProprietePubliee relue;
  relue.Deserialize(ecrivain, nullptr);
  EXPECT_EQ(relue.ClasseProprietaire(), nullptr);
  EXPECT_EQ(relue.Type(), tkInteger);
  EXPECT_EQ(relue.ClassePropriete(), &TObject::ClasseStatique());
}
