/*
 * Checks how subjects are created, changed, stored, counted, walked and deleted, on a course
 * database set up afresh for each test. Most calls act on the current record of TableMatieres:
 * creation leaves the new subject current, and the tests move to another with XiAllerA and a
 * number looked up by code and label. The fixture collects the table's notifications, so a test
 * can tell a write from a call that wrote nothing. Rights, the wait window, course deletion and
 * the server exchange are lambdas that a test installs where it needs them.
 */
#include "courses/Matieres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"

namespace {

using velcor::test::InsererStocke;
using velcor::test::Octets;

class Matieres : public velcor::test::AvecBaseCours {
 protected:
  void SetUp() override {
    AvecBaseCours::SetUp();
    EnvironnementCours.CodeProprietaire = [] { return std::string("PRO"); };
    // The lambda captures nothing and reaches the list because it is a static member; only the
    // operation code is kept, the two numbers are ignored.
    DescripteurTable(NumeroTableMatieres())->Notification2 = [](uint8_t op, int32_t, int32_t) {
      notifications.push_back(op);
    };
    notifications.clear();
  }
  // The lookup makes the subject it finds current, so the number is read before the pointers are
  // restored, and the caller's current record is unchanged. Gives 0 when no subject has both the
  // label and the code.
  uint32_t Numero(const std::string& code, const std::string& libelle) {
    SauverPointeurs();
    const uint32_t n = AllerAMatiereParLibelleEtCode(code, libelle) ? XiNumeroCourant(TableMatieres) : 0;
    RestaurerPointeurs();
    return n;
  }
  // Being static, it outlives each fixture object, which is why SetUp empties it.
  static inline std::vector<uint8_t> notifications;
};

TEST_F(Matieres, CreationDefaultsAndDuplicates) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  EXPECT_EQ(NombreMatieres(0), 0) << "only the default subject";
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  EXPECT_EQ(CodeMatiereCourante(), "MA");
  EXPECT_EQ(TableMatieres->Couleur, kCouleurFaceBouton);
  // The first byte of Proprietaire is the length, so the text starts one byte further on.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(TableMatieres->Proprietaire) + 1, 3), "PRO");
  // The default subject took sequence 1, so the first one created after it gets 2.
  EXPECT_EQ(TableMatieres->NumeroSequence, 2u);
  EXPECT_LT(TableMatieres->Identifiant, 0) << "a provisional id until the next write";
  EXPECT_FALSE(CreerMatiere("ma", "MATHS")) << "label and code are unique without regard to case";
  EXPECT_EQ(NombreMatieres(0), 1);
  // One creation notice for the default subject and one for Maths; the refused duplicate adds
  // none.
  EXPECT_EQ(notifications, (std::vector<uint8_t>{0, 0}));
  // The refused creation must not leave a command open on the stack.
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
  EnvironnementCours.DroitCreerMatieres = [] { return false; };
  EXPECT_FALSE(CreerMatiere("FR", "Francais"));
}

TEST_F(Matieres, SettersAndTheirRefusals) {
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  ASSERT_TRUE(CreerMatiere("FR", "Francais"));
  notifications.clear();
  EXPECT_TRUE(ModifierCodeMatiere("FR"));
  EXPECT_TRUE(notifications.empty()) << "the same code: nothing written";
  // Both halves run: the current subject, FR, first takes the label "maths", which is allowed
  // because its code still differs from MA. Only the second call would make the pair equal to MA
  // and Maths, and it is refused. The next two checks confirm that the label changed and the code
  // did not.
  EXPECT_FALSE(ModifierLibelleMatiere("maths") && ModifierCodeMatiere("MA")) << "onto another's label and code";
  EXPECT_EQ(LibelleMatiereCourante(), "maths");
  EXPECT_EQ(CodeMatiereCourante(), "FR") << "the refused rewrite leaves the record as it was";
  EXPECT_TRUE(ModifierIdentifiantMatiere("ID1"));
  // The other subject must be current here, since ID1 belongs to the one coded FR and setting it
  // again there would not test uniqueness.
  ASSERT_TRUE(XiAllerA(TableMatieres, Numero("MA", "Maths")));
  EXPECT_FALSE(ModifierIdentifiantMatiere("ID1")) << "used by another subject";
  EXPECT_TRUE(ModifierIdentifiantMatiere(""));
  EXPECT_TRUE(ModifierMaxHeuresJourMatiere(4));
  EXPECT_TRUE(ModifierNomCompletMatiere("Mathematiques"));
  EXPECT_EQ(TableMatieres->MaxHeuresJour, 4);
  EnvironnementCours.DroitModifierMatieres = [] { return false; };
  EXPECT_FALSE(ModifierMaxHeuresJourMatiere(5));
}

TEST_F(Matieres, StoredBytesByHand) {
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  ModifierCouleurMatiere(0x00112233);
  ModifierMaxHeuresHebdoMatiere(6);
  uint8_t stocke[228];
  // The filler makes any byte that the writer skips show up in the comparison, which covers all
  // 228 bytes and expects zeros between the fields.
  std::memset(stocke, 0xAA, sizeof stocke);
  EcrireMatiereStockee(TableMatieres, stocke, 228, 0);
  std::string attendu(228, '\0');
  attendu.replace(0, 3, "\x02MA");
  attendu.replace(98, 6, "\x05Maths");
  // Numbers are stored low byte first: 0x00112233 becomes 33 22 11 00.
  attendu.replace(196, 4, Octets("33 22 11 00"));
  attendu.replace(208, 4, Octets("06 00 00 00"));
  attendu.replace(217, 4, "\x03PRO");
  attendu.replace(224, 4, Octets("01 00 00 00"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 228), attendu);
  // Read back into a loaded table: outside the extraction, visible, sequence seen.
  ASSERT_TRUE(InsererStocke(kEmplacementMatieres, attendu.replace(0, 3, "\x02MB").replace(224, 1, "\x09"), 456));
  // The stored copy differs by its code, MB, and its sequence, 9, so the highest sequence goes
  // from 1 to 9. Its id, 456, is twice the 228 bytes of a record.
  EXPECT_EQ(TableMatieres->DansExtraction, 0);
  EXPECT_EQ(TableMatieres->Visible, 1);
  EXPECT_EQ(SequenceMaximumMatieres(), 9u);
  EXPECT_EQ(NumeroMatiere(456), XiNumeroCourant(TableMatieres));
  EXPECT_EQ(IdMatiere(XiNumeroCourant(TableMatieres)), 456);
}

TEST_F(Matieres, ReservedSubjectsAndDeletionOfTheirCourses) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  ASSERT_TRUE(CreerMatiere("", "R\xE9servation de salles"));
  // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit that
  // follows, and the c of "ciser" is one.
  ASSERT_TRUE(CreerMatiere("", "Mati\xE8re \xE0 pr\xE9" "ciser"));
  EXPECT_TRUE(EstMatiereReservee()) << "the text of its key";
  ASSERT_TRUE(CreerMatiere("X", "Mati\xE8re \xE0 pr\xE9" "ciser"));
  EXPECT_FALSE(EstMatiereReservee()) << "with a code";
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  EXPECT_FALSE(EstMatiereReservee());
  ASSERT_TRUE(XiAllerA(TableMatieres, Numero("", "")));
  EXPECT_TRUE(EstMatiereReservee());
  EXPECT_FALSE(SupprimerMatiereCourante());
  ASSERT_TRUE(XiAllerA(TableMatieres, Numero("", "R\xE9servation de salles")));
  EXPECT_TRUE(EstMatiereReservee());
  EXPECT_TRUE(MatiereUtilisee());
  EXPECT_FALSE(SupprimerMatiereCourante());
  // The default subject, the three created with reserved labels and Maths: the two refused
  // deletions removed nothing.
  EXPECT_EQ(XiNombre(TableMatieres), 5);

  // Two courses of Maths and one of the default subject: deleting Maths deletes its courses first.
  const uint32_t maths = Numero("MA", "Maths");
  std::string cours(102, '\0');
  for (int32_t i = 1; i <= 3; ++i) {
    ASSERT_TRUE(InsererStocke(kEmplacementCours, cours, 102 * i));
    // Courses 1 and 2 go to Maths, course 3 to record 1, the default subject created first.
    TableCours->Matiere = i < 3 ? maths : 1;
    XiModifier(TableCours);
  }
  ASSERT_TRUE(XiAllerA(TableMatieres, maths));
  EXPECT_TRUE(MatiereUtilisee());
  std::vector<uint32_t> supprimes;
  // The hook really deletes the course besides noting its number, so the course count afterwards
  // drops from 3 to 1.
  LiensMatieres.SupprimerCours = [&](uint32_t c) {
    supprimes.push_back(c);
    SupprimerEnregistrementCours(c);
  };
  EXPECT_TRUE(SupprimerMatiereCourante());
  EXPECT_EQ(supprimes, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(XiNombre(TableCours), 1);
  EXPECT_EQ(XiNombre(TableMatieres), 4);
}

TEST_F(Matieres, DisplayText) {
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  ModifierNomCompletMatiere("Mathematiques");
  struct Cas {
    bool code, libelle, nom;
    const char* separateur;
    const char* attendu;
  } cas[] = {
      {true, true, false, "-", "MA - Maths"},
      {true, true, false, "", "MA Maths"},
      {false, true, false, "-", "Maths"},
      {false, false, false, "-", "Maths"},
      {true, true, true, "/", "MA / Maths / Mathematiques"},
      {false, false, true, "-", "Mathematiques"},
  };
  // The parts come in the order code, label, full name. A separator gets a space on each side, an
  // empty one leaves a single space, and with no part asked for the label is used.
  for (const Cas& k : cas) {
    std::string texte;
    TexteMatiereCourante(k.code, k.libelle, k.nom, k.separateur, texte);
    EXPECT_EQ(texte, k.attendu);
  }
}

TEST_F(Matieres, CountsByKindAndWalk) {
  ASSERT_TRUE(CreerMatieresParDefaut());
  for (const char* c : {"A", "B", "C", "D"}) ASSERT_TRUE(CreerMatiere(c, c));
  auto poser = [&](const char* code, uint8_t visible, uint8_t extraite) {
    ASSERT_TRUE(XiAllerA(TableMatieres, Numero(code, code)));
    TableMatieres->Visible = visible;
    TableMatieres->DansExtraction = extraite;
    XiModifier(TableMatieres);
  };
  poser("C", 0, 1);
  poser("D", 1, 0);
  // C is hidden and D is outside the extraction. Kind 0 counts all four, kind 1 loses one of these
  // two, kind 2 keeps only A and B, which have both flags, and an unknown kind gives 0.
  EXPECT_EQ(NombreMatieres(0), 4);
  EXPECT_EQ(NombreMatieres(1), 3);
  EXPECT_EQ(NombreMatieres(2), 2);
  EXPECT_EQ(NombreMatieres(7), 0);
  std::vector<std::string> vus;
  // The list travels through the untyped pointer because the callback captures nothing. It must
  // read the code before deleting the subject, and returning 0 lets the walk go on. C and D are
  // visited too, whatever their flags.
  ParcourirMatieres(
      [](void* d) -> uint8_t {
        static_cast<std::vector<std::string>*>(d)->push_back(CodeMatiereCourante());
        SupprimerMatiereCourante();
        return 0;
      },
      &vus);
  EXPECT_EQ(vus, (std::vector<std::string>{"A", "B", "C", "D"})) << "the default subject skipped, deletions allowed";
  EXPECT_EQ(XiNombre(TableMatieres), 1);
}

TEST_F(Matieres, SetCommandsLocallyAndByRequest) {
  for (const char* c : {"A", "B", "C"}) ASSERT_TRUE(CreerMatiere(c, c));
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t n : {1u, 2u, 3u}) EnsembleAjouter(n, ensemble);
  int patience = 0;
  LiensMatieres.MontrerPatience = [&](int32_t maximum) { patience = maximum; };
  EXPECT_TRUE(ModifierCouleurMatieres(ensemble, 0xFF));
  EXPECT_EQ(ensemble.Nombre, 3) << "the subjects whose colour changed";
  EXPECT_EQ(patience, 3);
  EXPECT_TRUE(ModifierMaxHeuresHebdoMatieres(ensemble, 8));
  // Unlike the colour command, this one succeeds and leaves the set empty, so the next call has
  // nothing to work on.
  EXPECT_EQ(ensemble.Nombre, 0);
  EXPECT_TRUE(ModifierMaxHeuresHebdoMatieres(ensemble, 8)) << "an empty set does nothing";
  // An empty array is refused, whereas an empty set is accepted.
  EXPECT_FALSE(ModifierMaxHeuresJourTableau({}, 3));

  // By request: the selection of ids goes out, the reply's selection replaces the set.
  std::vector<uint8_t> octets;
  // Writing the table replaces the provisional ids with final ones, which the requests below need;
  // the bytes themselves are not looked at.
  EcrireEnregistrementsTable(NumeroTableMatieres(), octets);  // ids 228, 456, 684
  std::string payload;
  uint32_t commande = 0;
  int32_t parametre = 0;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t t, const void* o, bool attente, void* r,
                                       int32_t capacite) {
    commande = c;
    parametre = p;
    payload.assign(static_cast<const char*>(o), static_cast<size_t>(t));
    EXPECT_TRUE(attente);
    // The reply has the layout of a selection, a count and then the ids: one subject, 0x1C8, which
    // is 456.
    const std::string reponse = Octets("01 00 00 00 C8 01 00 00");
    EXPECT_GE(capacite, 8);
    std::memcpy(r, reponse.data(), reponse.size());
    return uint8_t{1};
  };
  for (uint32_t n : {1u, 3u}) EnsembleAjouter(n, ensemble);
  EXPECT_TRUE(ModifierMaxHeuresJourMatieres(ensemble, 5));
  EXPECT_EQ(commande, CM_MODIFIER_MHJ_DU_TABLEAU_MATIERE);
  EXPECT_EQ(parametre, 0);
  // The value 5, the count 2, then ids 228 (0xE4) and 684 (0x2AC) for records 1 and 3.
  EXPECT_EQ(payload, Octets("05 00 00 00 02 00 00 00 E4 00 00 00 AC 02 00 00"));
  ASSERT_EQ(ensemble.Nombre, 1);
  // Id 456 from the reply is turned back into record 2, although only 1 and 3 were sent.
  EXPECT_EQ(ensemble.Valeurs[0], 2u);
  EXPECT_TRUE(ModifierCouleurMatieres(ensemble, 0x123));
  EXPECT_EQ(parametre, 0x123) << "the colour as the parameter";
  // With the colour in the parameter, the payload is only the selection, now the single id 456
  // left by the previous reply.
  EXPECT_EQ(payload, Octets("01 00 00 00 C8 01 00 00"));
  EnsembleLiberer(ensemble);
}

}  // namespace
