// The access rights of courses and rooms and the naming of a grouping in the program as main wires
// it, against our test server on loopback: the menus' command and the rooms list's access column
// open the access-rights window, and what the user validates travels as the protection command and
// the limited-access entries to add and delete, whose bytes the peer reads with its own code; a
// user who owns some of the selected courses only is told so and works on his own; the naming
// command creates the grouping, makes the course's classes its components and adds it to the
// course on the active weeks; the creation window's custom rights, chosen in the same window in
// its creation mode, protect the course it makes. The message box is the screen, faked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPoint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/OrzSpeedButton.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/CreationCours.h"
#include "screens/courses/EcrCreat.h"
#include "screens/courses/EcrSsGrp.h"
#include "screens/courses/FicheProtection.h"
#include "screens/courses/ListeCours.h"
#include "screens/resources/EditionListes.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"
#include "tests/app/BaseProgramme.h"
#include "tests/peer/PairServeur.h"

namespace velcor::ecrans {
namespace {

using pair_essai::PairServeur;
using namespace velcor::reseau;

constexpr uint32_t kProfilDA = 500;

std::string Int32DA(int32_t x) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &x, 4);
  return s;
}

// A limited-access payload: entry kind, then the name as a length byte and 32 characters.
std::string EntreeDA(uint8_t genre, const std::string& nom) {
  std::string s(34, '\0');
  s[0] = static_cast<char>(genre);
  s[1] = static_cast<char>(nom.size());
  s.replace(2, nom.size(), nom);
  return s;
}

using RequeteDA = essai::RequeteRecue;

// Users SPR, DUP and MAR (group "Profs", modification), LEC (group "Vie", modification); the
// courses 102 and 204 and the room B12 (id 560) owned by DUP.
class DroitsAccesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    CreerTablesUtilisateurs();
    NomGroupeAdministration = "Administration";
    int32_t n = 0;
    for (const char* code : {"SPR", "DUP", "MAR", "LEC"}) {
      TypeUtilisateur u;
      u.Ident = static_cast<uint32_t>(++n);
      EcrireChaineCourte(u.Code, kLongueurCodeUtilisateur, code);
      EcrireChaineCourte(u.Nom, kLongueurNomUtilisateur, code);
      EcrireChaineCourte(u.Identifiant, kLongueurIdentifiant, code);
      u.Presence = 1;
      ASSERT_TRUE(CreerUtilisateur(u, kSansMotDePasse));
    }
    uint32_t g = 10;
    for (const char* nom : {"Administration", "Profs", "Vie"}) {
      TypeGroupeUtilisateurs groupe;
      InitialiserGroupe(groupe);
      groupe.Ident = g++;
      EcrireChaineCourte(groupe.Nom, kLongueurNomGroupe, nom);
      groupe.Categorie = g == 11 ? CP_Administration : CP_Modification;
      groupe.Presence = 1;
      ASSERT_TRUE(CreerGroupe(groupe));
    }
    TypeProfilServeur profil;
    InitialiserProfilServeur(profil);
    profil.Ident = kProfilDA;
    EcrireChaineCourte(profil.Nom, kLongueurNomProfil, "Lycee");
    ASSERT_TRUE(CreerProfilServeur(profil));
    uint32_t a = 20;
    for (auto [groupe, utilisateur] : {std::pair{11u, 2u}, {11u, 3u}, {12u, 4u}}) {
      TypeAffectation affectation;
      affectation.Ident = a++;
      affectation.ProfilServeur = kProfilDA;
      affectation.Groupe = groupe;
      affectation.Utilisateur = utilisateur;
      affectation.Presence = 1;
      ASSERT_TRUE(CreerAffectation(affectation));
    }
    ASSERT_TRUE(ChercherProfilServeurParId(kProfilDA));
    IdentProfilServeurCourant = static_cast<int32_t>(kProfilDA);
    CodeUtilisateurConnecte = "SPR";
    salle = Salle();
  }
  void TearDown() override {
    ExecuterFicheProtection = nullptr;
    TerminerCreationCours();
    OublierDroitsCreation();
    ParametresDeLaBase().SetDomaineVerrouillage(kDomaineVide);
    CodeUtilisateurConnecte.clear();
    IdentProfilServeurCourant = 0;
    CreerTablesUtilisateurs();
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  // The room B12, owned by DUP, not protected, with an entry for LEC.
  uint32_t Salle() {
    const uint32_t r = Ressource(kGenreSalle, "B12", 560, 1);
    std::memcpy(TableRessources->Proprietaire, "\x03" "DUP", 4);
    XiModifier(TableRessources);
    DescripteurTablePersistante* a = DescripteurTable(NumerosTables[kEmplacementAccesLimitesRessources]);
    std::string e(44, '\0');
    e[0] = kGenreSalle;
    std::memcpy(e.data() + 4, "\x30\x02\x00\x00", 4);
    e[8] = kEntreeUtilisateur;
    e.replace(9, 4, "\x03" "LEC");
    EXPECT_TRUE(a->StockeVersMemoire(e.data(), *a->VariableTable, 77, kOperationInsertion));
    EXPECT_TRUE(XiInserer(*a->VariableTable));
    return r;
  }
  // A course on weeks 1 to 4, visible and extracted, protected and owned by `proprietaire`.
  uint32_t Cours(int32_t ident, const char* proprietaire) {
    BaseProgramme::Cours(ident);
    TableCours->NiveauProtection = 1;
    TableCours->Proprietaire[0] = static_cast<uint8_t>(std::strlen(proprietaire));
    std::memcpy(TableCours->Proprietaire + 1, proprietaire, std::strlen(proprietaire));
    XiModifier(TableCours);
    return XiNumeroCourant(TableCours);
  }
  int32_t IdentEntreeCours(uint32_t cours, uint8_t genre, const char* nom) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    EXPECT_TRUE(ChercherAccesCours(genre, nom)) << nom;
    return TableAccesLimitesCours->Ident;
  }
  // From here the changes go to the peer, which answers each request with a result of 1 and the id
  // 999 (the grouping a creation makes).
  void VersLePair() {
    Reponse = [](uint32_t, const std::string&) { return Int32DA(999); };
    BaseProgramme::VersLePair();
  }

  uint32_t salle = 0;
};

TEST_F(DroitsAccesProgramme, TheCourseMenuCommandSendsTheOwnerAndTheEntriesToChange) {
  const uint32_t a = Cours(102, "DUP");
  // Entries before: the group Profs, its user MAR (covered by it) and the owner DUP himself.
  ASSERT_TRUE(AjouterAccesCours(a, kEntreeGroupeUtilisateurs, "Profs"));
  ASSERT_TRUE(AjouterAccesCours(a, kEntreeUtilisateur, "MAR"));
  ASSERT_TRUE(AjouterAccesCours(a, kEntreeUtilisateur, "DUP"));
  const int32_t mar = IdentEntreeCours(a, kEntreeUtilisateur, "MAR");
  const int32_t dup = IdentEntreeCours(a, kEntreeUtilisateur, "DUP");
  Extraction.SelectionnerCours({a});
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  VersLePair();
  std::vector<std::string> lignes;
  ExecuterFicheProtection = [&](TFicheProtection& f) {
    for (const LigneDroits& l : f.Logique.Table.Lignes()) lignes.push_back(l.Nom);
    EXPECT_EQ(f.Logique.CodeProprietaire, "DUP");
    // MAR becomes the owner; Profs allowed (twice clicked: refused, then allowed); Vie allowed.
    f.ComboBoxProprietaire->setCurrentText(QStringLiteral("MAR"));
    f.ListeUtilisateursSurSelection(0);
    f.ListeUtilisateursSurSelection(0);
    f.ListeUtilisateursSurSelection(3);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    f.BtnValider->Click();
    return f.result();
  };
  const shell::CommandeMenu commande = shell::CommandeMenuInstallee("CmdModifierProtectionClick");
  ASSERT_TRUE(commande) << "the menus' access-rights item has its command";
  commande(2);
  EXPECT_EQ(lignes, (std::vector<std::string>{"Profs", "DUP", "MAR", "Vie", "LEC"}));
  const std::vector<RequeteDA> attendues = {
      {0x80190209, 102, std::string("\x01\x03MAR", 5)},
      {0x80210300, dup, ""},  // covered by his allowed group
      {0x80210300, mar, ""},  // now the owner, and covered by his group
      {0x80210100, 102, EntreeDA(kEntreeGroupeUtilisateurs, "Vie")},
  };
  EXPECT_EQ(requetes, attendues);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DroitsAccesProgramme, AUserOwningSomeCoursesIsToldAndWorksOnHisOwn) {
  const uint32_t siens = Cours(102, "DUP");
  const uint32_t autre = Cours(204, "MAR");
  const uint32_t aucun = Cours(306, "LEC");
  CodeUtilisateurConnecte = "DUP";
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  std::vector<uint32_t> elements;
  bool lectureSeule = false;
  ExecuterFicheProtection = [&](TFicheProtection& f) {
    elements = f.Logique.Elements;
    lectureSeule = f.Logique.LectureSeule;
    return int(controls::mrCancel);
  };
  Extraction.SelectionnerCours({siens, autre});
  EXPECT_FALSE(ModifierDroitsAcces(true));
  EXPECT_EQ(elements, std::vector<uint32_t>{siens});
  EXPECT_FALSE(lectureSeule);
  ASSERT_EQ(messages.size(), 1u);
  // Owning none: he only looks.
  messages.clear();
  Extraction.SelectionnerCours({autre, aucun});
  ModifierDroitsAcces(true);
  EXPECT_EQ(elements, (std::vector<uint32_t>{autre, aucun}));
  EXPECT_TRUE(lectureSeule);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DroitsAccesProgramme, TheCourseListsOwnerCellOpensTheWindowOnThatCourseReadOnlyUnlessOwned) {
  const uint32_t siens = Cours(102, "DUP");
  const uint32_t autre = Cours(204, "MAR");
  const uint32_t fraction = Cours(306, "DUP");
  TableCours->Genre = kGenreFraction;
  XiModifier(TableCours);
  CodeUtilisateurConnecte = "DUP";
  QWidget page;
  page.resize(1000, 360);
  AfficherListeCours(&page);
  TFicheListeCours* liste = FicheListeCours();
  ASSERT_NE(liste, nullptr);
  std::vector<uint32_t> elements;
  std::optional<bool> lectureSeule;
  int resultat = controls::mrCancel;
  ExecuterFicheProtection = [&](TFicheProtection& f) {
    elements = f.Logique.Elements;
    lectureSeule = f.Logique.LectureSeule;
    return resultat;
  };
  struct Cas {
    const char* nom;
    uint32_t cours;
    bool ouverte, lecture, valide;
  };
  const Cas cas[] = {
      {"his own course", siens, true, false, true},
      {"another's course", autre, true, true, false},
      {"a fraction", fraction, false, false, false},
  };
  for (const Cas& c : cas) {
    elements.clear();
    lectureSeule.reset();
    resultat = c.valide ? controls::mrOk : controls::mrCancel;
    EXPECT_EQ(liste->EditerCellule("ColCoursProprietaire", liste->LigneDuCours(c.cours)), c.valide) << c.nom;
    EXPECT_EQ(lectureSeule.has_value(), c.ouverte) << c.nom;
    if (!c.ouverte) continue;
    EXPECT_EQ(elements, std::vector<uint32_t>{c.cours}) << c.nom << ": this course alone";
    EXPECT_EQ(*lectureSeule, c.lecture) << c.nom;
  }
  delete liste;
}

TEST_F(DroitsAccesProgramme, TheRoomsAccessColumnProtectsTheRoomForTheOwnersGroup) {
  ASSERT_TRUE(ServicesEdition.EditerAccesSalle) << "the rooms list's access column opens the window";
  VersLePair();
  ExecuterFicheProtection = [&](TFicheProtection& f) {
    EXPECT_EQ(f.BtnValider->Caption(), "Suivant") << "one room, nothing changed yet";
    f.CheckProtege->click();
    EXPECT_EQ(f.BtnValider->Caption(), "Valider");
    f.BtnValider->Click();
    return f.result();
  };
  EXPECT_TRUE(ServicesEdition.EditerAccesSalle(salle, true, QPoint(10, 10)));
  const std::vector<RequeteDA> attendues = {
      {0x80110215, 560, std::string("\x01\x03" "DUP", 5)},
      {0x80200100, 560, EntreeDA(kEntreeGroupeUtilisateurs, "Profs")},
      {0x80200300, 77, ""},  // LEC's group is not allowed
  };
  EXPECT_EQ(requetes, attendues);
}

TEST_F(DroitsAccesProgramme, TheNamingCommandMakesTheCoursesClassesComponentsOfTheNewGrouping) {
  // The classes 6A (id 1120) and 6B (id 1680), and the grouping the server will answer (id 999).
  auto ressource = [](uint8_t genre, const char* nom, uint32_t ordre, int32_t ident) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRessources]);
    auto* o = static_cast<uint8_t*>(d->TamponStocke);
    std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
    o[81] = static_cast<uint8_t>(std::strlen(nom));
    std::memcpy(o + 82, nom, std::strlen(nom));
    std::memcpy(o + 176, &ordre, 4);
    o[180] = genre;
    EXPECT_TRUE(d->StockeVersMemoire(o, *d->VariableTable, ident, kOperationInsertion));
    EXPECT_TRUE(XiInserer(*d->VariableTable));
    return XiNumeroCourant(TableRessources);
  };
  const uint32_t a6 = ressource(kGenreClasse, "6A", 2, 1120), b6 = ressource(kGenreClasse, "6B", 3, 1680);
  ressource(kGenreGroupe, "X", 4, 999);
  const uint32_t c = Cours(102, "SPR");
  TableCours->NiveauProtection = 0;
  TableCours->Etat = kEtatPlace;
  TableCours->Place = 3;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines;
  XiModifier(TableCours);
  int32_t lien = 1600;
  for (uint32_t r : {a6, b6}) {
    TypeRelationCours l{};
    l.Identifiant = ++lien;
    l.Cours = c;
    l.Ressource = r;
    l.Genre = kGenreClasse;
    l.Semaines = TMethodesDomaine::DepuisTexte("[1..4]");
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  }
  // Working weeks 1 to 10, week 3 locked: the active weeks are 1, 2 and 4 to 10.
  ParametresDeLaBase().SetDomaineVerrouillage(TMethodesDomaine::DepuisTexte("[3]"));
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..10]"));
  Extraction.SelectionnerCours({c});
  ExecuterFicheSaisieGroupe = [](TFicheSaisieGroupe& f) {
    f.SaisieNomGroupe->setText(QStringLiteral("Sciences"));
    return int(controls::mrOk);
  };
  VersLePair();
  const shell::CommandeMenu commande = shell::CommandeMenuInstallee("CmdNommerRegroupementClick");
  ASSERT_TRUE(commande) << "the menus' naming item has its command";
  commande(0);
  std::vector<RequeteDA> vues;
  for (const RequeteDA& r : requetes)
    if (r.commande == 0x80110100 || r.commande == 0x80230400 || r.commande == 0x80190501) vues.push_back(r);
  ASSERT_EQ(vues.size(), 4u);
  EXPECT_EQ(vues[0].commande, 0x80110100u);
  EXPECT_EQ(vues[0].payload.substr(0, 10), std::string("\x01\x08Sciences", 10)) << "a grouping of that name";
  for (int i : {1, 2}) {
    EXPECT_EQ(vues[i].commande, 0x80230400u);
    ASSERT_EQ(vues[i].payload.size(), 16u);
    EXPECT_EQ(vues[i].payload.substr(4, 4), Int32DA(999)) << "made a component of the new grouping";
    const TypeDomaineHebdomadaire actives = TMethodesDomaine::DepuisTexte("[1..2,4..10]");
    EXPECT_EQ(vues[i].payload.substr(8, 7), std::string(reinterpret_cast<const char*>(actives.Octets), 7))
        << "on the active weeks";
  }
  EXPECT_EQ(vues[1].payload.substr(0, 4) + vues[2].payload.substr(0, 4), Int32DA(1120) + Int32DA(1680));
  EXPECT_EQ(vues[3].commande, 0x80190501u);
  EXPECT_EQ(vues[3].parametre, 102);
  EXPECT_EQ(vues[3].payload.substr(0, 4), Int32DA(999)) << "the grouping added to the course";
  ExecuterFicheSaisieGroupe = nullptr;
}

// "Personnalisé" opens the access-rights window in its creation mode; the owner and rows validated
// there protect the course the creation makes, and the rights button opens it again on them.
TEST_F(DroitsAccesProgramme, TheCreationWindowsCustomRightsProtectTheNewCourse) {
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 40;
  TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
  TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'M';
  ASSERT_TRUE(XiInserer(TableMatieres));
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  // The course the server will make (it answers the id 999), as its orders would have made it.
  Cours(999, "SPR");
  TableCours->NiveauProtection = 0;
  XiModifier(TableCours);
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  TFicheCreation f;
  f.InitialiserChamps(premier);
  f.EditerLigne(1, matiere);
  f.EditerLigne(7, salle);
  ASSERT_TRUE(f.BtnCreer->isEnabled());
  int ouvertures = 0;
  std::vector<uint8_t> etats;
  ExecuterFicheProtection = [&](TFicheProtection& w) {
    ++ouvertures;
    EXPECT_TRUE(w.Logique.Creation);
    EXPECT_FALSE(w.CheckProtege->isEnabled());
    etats.clear();
    for (const LigneDroits& l : w.Logique.Table.Lignes()) etats.push_back(l.Etat);
    if (ouvertures > 1) return int(controls::mrCancel);
    // MAR owns the course; the group Vie (and so its user LEC) may change it.
    w.ComboBoxProprietaire->setCurrentText(QStringLiteral("MAR"));
    w.ListeUtilisateursSurSelection(3);
    w.BtnValider->Click();
    return w.result();
  };
  f.CheckBoxProtection->click();
  EXPECT_FALSE(f.BtnAccesLimite->isEnabled());
  f.RBPersonnalise->click();
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(f.BtnAccesLimite->isEnabled());
  EXPECT_EQ(etats, (std::vector<uint8_t>(5, kEtatNonAutorise))) << "nobody allowed but the owner's group";
  ASSERT_TRUE(DroitsDeCreation.Lignes);
  EXPECT_EQ(DroitsDeCreation.Proprietaire, "MAR");
  f.BtnAccesLimite->click();
  EXPECT_EQ(ouvertures, 2);
  EXPECT_EQ(etats, (std::vector<uint8_t>{kEtatNonAutorise, kEtatNonAutorise, kEtatNonAutorise, kEtatAutorise,
                                         kEtatAutorise}))
      << "the rows validated before";
  VersLePair();
  f.BtnCreerClick();
  std::vector<RequeteDA> droits;
  for (const RequeteDA& r : requetes)
    if (r.commande == 0x80190209 || (r.commande & 0xFFFF0000u) == 0x80210000) droits.push_back(r);
  ASSERT_EQ(droits.size(), 3u);
  EXPECT_EQ(droits[0].commande, 0x80190209u) << "the course made protected";
  const std::vector<RequeteDA> attendues = {
      {0x80190209, 999, std::string("\x01\x03MAR", 5)},
      {0x80210100, 999, EntreeDA(kEntreeGroupeUtilisateurs, "Vie")},  // LEC is covered by it
  };
  EXPECT_EQ(std::vector<RequeteDA>(droits.begin() + 1, droits.end()), attendues);
}


// A profile the server creates gets its record among the data visibility defaults, visible unless
// the connected user (not the supervisor) has another profile on this server; a profile the server
// deletes loses its record.
TEST_F(DroitsAccesProgramme, AProfileTheServerCreatesOrDeletesFollowsInTheVisibilityDefaults) {
  ASSERT_TRUE(ApresOrdreUtilisateur && AvantOrdreUtilisateur) << "the channel's routines, as the program installs them";
  const std::string connecte = CodeUtilisateurConnecte;
  const int32_t profil = IdentProfilServeurCourant;
  IdentProfilServeurCourant = kProfilDA;
  uint32_t ident = 40;
  for (auto [code, visible] : {std::pair{"SPR", 1}, {"DUP", 0}, {"LEC", 0}}) {
    CodeUtilisateurConnecte = code;
    TypeGroupeUtilisateurs groupe;
    InitialiserGroupe(groupe);
    groupe.Ident = ident;
    const std::string nom = std::string("Nouveau ") + code;
    EcrireChaineCourte(groupe.Nom, kLongueurNomGroupe, nom);
    groupe.Categorie = CP_Modification;
    groupe.Presence = 1;
    ASSERT_TRUE(CreerGroupe(groupe));
    ASSERT_TRUE(TrouverGroupeParNom(nom));
    ApresOrdreUtilisateur(3, GM_Creation);
    EXPECT_EQ(shell::VisibiliteParDefautDe(shell::kDefautProfil, ident), visible) << code;
    ASSERT_TRUE(TrouverGroupeParNom(nom));
    AvantOrdreUtilisateur(3, GM_Suppression);
    EXPECT_EQ(shell::VisibiliteParDefautDe(shell::kDefautProfil, ident), -1) << code;
    ++ident;
  }
  CodeUtilisateurConnecte = connecte;
  IdentProfilServeurCourant = profil;
}

}  // namespace
}  // namespace velcor::ecrans
