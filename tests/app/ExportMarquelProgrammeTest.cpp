// The export to the sibling product in the program as main wires it, on a small base without a
// server (the exclusive use's case: every change applies here): the 19 tables read back by an
// independent dBASE reader (dbfread) with their names, types, lengths and rows; the course of weeks
// 3 to 5 split by week and given a group for its two classes; the base afterwards as before but for
// the group made; the date cases; a fault while the tables are written and a refused group creation
// both ending with the base restored; the window of date and folder behind the menu command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/CommandesFichier.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "exchange/marquel/EcrExportManuelMarquel.h"
#include "exchange/marquel/ExportMarquel.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "tests/app/BaseProgramme.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

namespace fs = std::filesystem;

// Monday 31 August 2026.
constexpr TDateTime kPremiereDate = 46265;

// What dbfread reads of each table: "FILE NAME:T:L ..." then one "FILE v1|v2|..." line per record
// (blank fields empty, dates yyyymmdd, numbers without decimals).
const char* const kLecteur = R"(
import sys, os, dbfread
for nom in sys.argv[2:]:
    chemin = os.path.join(sys.argv[1], nom)
    if not os.path.exists(chemin):
        print(nom, 'ABSENT'); continue
    t = dbfread.DBF(chemin, encoding='cp850', char_decode_errors='strict')
    print(nom, ' '.join('%s:%s:%d' % (f.name, f.type, f.length) for f in t.fields))
    def texte(v):
        if v is None: return ''
        if hasattr(v, 'strftime'): return v.strftime('%Y%m%d')
        if isinstance(v, float) and v == int(v): return str(int(v))
        return str(v)
    for r in t:
        print(nom, '|'.join(texte(v) for v in r.values()))
)";

// The fields of a line read, empty ones kept.
std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> c(1);
  for (const char x : ligne) {
    if (x == '|') c.emplace_back();
    else c.back().push_back(x);
  }
  return c;
}

struct Lu {
  std::map<std::string, std::string> Champs;
  std::map<std::string, std::vector<std::string>> Lignes;
};

class ExportMarquelProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    premiere_ = ParametresDeLaBase().PremiereDate();
    jours_ = ParametresDeLaBase().JoursOuvres();
    std::memcpy(libelles_, LibellesHeures[0], sizeof libelles_);
    std::memcpy(libellesFin_, LibellesHeures[1], sizeof libellesFin_);
    ParametresDeLaBase().SetPremiereDate(kPremiereDate);
    // Two slots an hour, twenty a day, Monday and Tuesday worked, the day from 08h00.
    Geometrie.CreneauxParJour = 20;
    Geometrie.CreneauxParHeure = 2;
    Geometrie.HeuresParJour = 10;
    ParametresDeLaBase().SetJoursOuvres(6);
    GenererLibellesHeures(0, "08h00");
    dossier_ = fs::path(VELCOR_BINARY_DIR) / "tests" / "app" / "essais" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);

    matiere_ = Matiere();
    Civilite(1, "Mme");
    Civilite(2, "M.");
    *TablePonderations = TypePonderation{5, 36000};
    ASSERT_TRUE(XiInserer(TablePonderations));
    durand_ = Ressource(kGenreEnseignant, "Durand", 10);
    TableRessources->Enseignant.Civilite = 2;
    TableRessources->Enseignant.QuotiteService = 18;
    XiModifier(TableRessources);
    martin_ = Ressource(kGenreEnseignant, "Martin", 11);
    classeA_ = Ressource(kGenreClasse, "A", 20);
    classeB_ = Ressource(kGenreClasse, "B", 21);
    partie_ = Ressource(kGenreTD, "A1", 22);
    TableRessources->NumeroPartition = 1;
    XiModifier(TableRessources);
    for (int i = 0; i < 3; ++i) salles_.push_back(Ressource(kGenreSalle, "S" + std::to_string(i + 1), 30 + i));
    for (uint32_t r : {durand_, martin_, classeA_, classeB_, partie_, salles_[0], salles_[1], salles_[2]}) LigneListe(r, r);

    // Weeks 3 to 5 for two classes; week 2 for one class; a course to place.
    troisSemaines_ = Cours(100, kGenreCoursSimple, kEtatPlace, 2);
    Placer(troisSemaines_, "[3..5]", 3);
    LierCours(troisSemaines_, {durand_, classeA_, classeB_, salles_[0]}, "[3..5]", 16);
    uneSemaine_ = Cours(101, kGenreCoursSimple, kEtatVerrouille, 2);
    Placer(uneSemaine_, "[2]", 23);
    LierCours(uneSemaine_, {martin_, classeA_, salles_[1]}, "[2]", 160);
    aPlacer_ = Cours(102, kGenreCoursSimple, kEtatAPlacer, 1);
  }
  void TearDown() override {
    AvantTableMarquel = nullptr;
    if (TableRessources != nullptr) XiEntete(TableRessources)->Maximum = -1;
    ParametresDeLaBase().SetPremiereDate(premiere_);
    ParametresDeLaBase().SetJoursOuvres(jours_);
    std::memcpy(LibellesHeures[0], libelles_, sizeof libelles_);
    std::memcpy(LibellesHeures[1], libellesFin_, sizeof libellesFin_);
    BaseProgramme::TearDown();
  }

  static void Civilite(int32_t ident, const std::string& nom) {
    *TableCivilites = TypeCivilite{};
    TableCivilites->Ident = ident;
    EcrireChaineCourte(TableCivilites->Nom, kLongueurNomCivilite, nom);
    ASSERT_TRUE(XiInserer(TableCivilites));
  }
  void Placer(uint32_t cours, const char* semaines, uint32_t place) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    TableCours->DomaineSemaines = TableCours->SemainesPlacees = TMethodesDomaine::DepuisTexte(semaines);
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(TableCours->SemainesPlacees));
    TableCours->Place = place;
    TableCours->Matiere = matiere_;
    TableCours->Ponderation = 1;
    XiModifier(TableCours);
  }

  // The export as the command runs it, read back.
  Lu Exporter(TDateTime date = kPremiereDate) {
    std::vector<TGroupeEtComposition> groupes;
    ExporterVersMarquel(dossier_.string(), groupes, date);
    groupes_ = groupes;
    return Lire();
  }
  Lu Lire() const {
    std::vector<std::string> arguments{dossier_.string()};
    for (const char* t : kTablesMarquel) arguments.emplace_back(t);
    int statut = -1;
    Lu lu;
    if (!test::ModulePython("dbfread", "python3-dbfread")) return lu;
    std::istringstream sortie(test::ExecuterPython(kLecteur, arguments, &statut));
    EXPECT_EQ(statut, 0);
    std::map<std::string, bool> vus;
    for (std::string ligne; std::getline(sortie, ligne);) {
      const size_t blanc = ligne.find(' ');
      const std::string table = ligne.substr(0, blanc), reste = blanc == std::string::npos ? "" : ligne.substr(blanc + 1);
      if (!vus[table]) {
        vus[table] = true;
        lu.Champs[table] = reste;
      } else {
        lu.Lignes[table].push_back(reste);
      }
    }
    return lu;
  }
  // The course records as (kind, state, placed weeks, place) and the course-resource links.
  static std::vector<std::string> EtatCours() {
    std::vector<std::string> v;
    for (bool b = XiPremier(TableCours, 0); b && XiNumeroCourant(TableCours) != 0; b = XiSuivant(TableCours, 0))
      v.push_back(std::to_string(XiNumeroCourant(TableCours)) + " " + std::to_string(TableCours->Genre) + " " +
                  std::to_string(TableCours->Etat) + " " + TMethodesDomaine::EnTexteBinaire(TableCours->SemainesPlacees) +
                  " " + std::to_string(TableCours->Place));
    for (bool b = XiPremier(TableRelationsCours, 0); b && XiNumeroCourant(TableRelationsCours) != 0;
         b = XiSuivant(TableRelationsCours, 0))
      v.push_back("lien " + std::to_string(TableRelationsCours->Cours) + " " + std::to_string(TableRelationsCours->Ressource) +
                  " " + TMethodesDomaine::EnTexteBinaire(TableRelationsCours->Semaines));
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<std::string> Groupes() {
    std::vector<std::string> v;
    for (bool b = XiPremier(TableRessources, kIndexRessourceNomUnique); b && XiNumeroCourant(TableRessources) != 0;
         b = XiSuivant(TableRessources, kIndexRessourceNomUnique))
      if (TableRessources->Genre == kGenreGroupe) {
        std::string g = NomRessourceCourante() + ":";
        const uint32_t groupe = XiNumeroCourant(TableRessources);
        ParcourirComposantesDuGroupe(groupe, [](void* d) {
          *static_cast<std::string*>(d) += " " + NomRessourceCourante();
          return false;
        }, &g);
        v.push_back(g);
      }
    return v;
  }
  // The exported course lines less their rank fields (IDENT, COURSPERE), with the week fields
  // written as the weeks set.
  static std::vector<std::string> LignesCours(const Lu& lu) {
    std::vector<std::string> v;
    for (const std::string& l : lu.Lignes.at("ORZ_COURS.DBF")) {
      const std::vector<std::string> c = Champs(l);
      std::string semaines;
      for (size_t i = 14; i < c.size(); ++i)
        if (c[i] == "1") semaines += " " + std::to_string(i - 13);
      EXPECT_EQ(c[0], c[12]) << "COURSPERE is the course's own rank";
      v.push_back(c[1] + "|" + c[2] + "|" + c[3] + "|" + c[4] + "|" + c[5] + "|" + c[6] + "|" + c[7] + "|" + c[8] + "|" +
                  c[9] + "|" + c[10] + "|" + c[11] + "|" + c[13] + "|" + semaines);
    }
    std::sort(v.begin(), v.end());
    return v;
  }

  fs::path dossier_;
  TDateTime premiere_ = 0;
  uint8_t jours_ = 0;
  TypeLibelleHeure libelles_[kNombreLibellesHeures];
  TypeLibelleHeure libellesFin_[kNombreLibellesHeures];
  uint32_t matiere_ = 0, durand_ = 0, martin_ = 0, classeA_ = 0, classeB_ = 0, partie_ = 0;
  std::vector<uint32_t> salles_;
  uint32_t troisSemaines_ = 0, uneSemaine_ = 0, aPlacer_ = 0;
  std::vector<TGroupeEtComposition> groupes_;
};

std::string ChampsCours() {
  std::string s = "IDENT:N:6 STATUT:C:20 ETAT:C:10 PLACEMN:N:10 DUREEMN:N:10 PLACE:N:10 DUREE:N:10 PERIODE:C:15 "
                  "MATIERE:N:6 DISCIPLINE:N:6 MODEREPART:C:15 PARENTE:C:15 COURSPERE:N:6 PONDERAT:N:6";
  for (int i = 1; i <= 52; ++i) s += " D_" + std::to_string(i) + ":N:1";
  return s;
}

TEST_F(ExportMarquelProgramme, TheNineteenTablesAsAnIndependentReaderReadsThem) {
  const std::vector<std::string> avant = EtatCours();
  const Lu lu = Exporter();
  ASSERT_EQ(lu.Champs.size(), 19u);
  const std::map<std::string, std::string> champs = {
      {"ORZ_MATIERE.DBF", "IDENT:N:6 CODE:C:16 LIBELLE:C:30 LIBLONG:C:65 MH:N:10 MHHEBDO:N:10 COULEUR:N:10"},
      {"ORZ_CIVILITE.DBF", "IDENT:N:6 NOM:C:5"},
      {"ORZ_DISCIPLINE.DBF", "IDENT:N:6 CODE:C:19 LIBELLE:C:19"},
      {"ORZ_PONDERATION.DBF", "IDENT:N:6 VALEUR:N:4"},
      {"ORZ_PROFESSEUR.DBF",
       "IDENT:N:6 CIVILITE:N:6 NOM:C:30 PRENOM:C:30 QUOTITE:N:6 MH:N:10 STATUT:C:12 INFOSPROF:C:10 NBOCCUR:N:5"},
      {"ORZ_GROUPE.DBF", "IDENT:N:6 NOM:C:30 EFFECTIF:N:4"},
      {"ORZ_CLASSE.DBF", "IDENT:N:6 NOM:C:30 EFFECTIF:N:3 NIVEAUCP:N:2 PPRINCIP1:N:6 PPRINCIP2:N:6 MH:N:10"},
      {"ORZ_PARTITION.DBF", "IDENT:N:6 NOM:C:30 CLASSE:N:6"},
      {"ORZ_PARTIE.DBF", "IDENT:N:6 NOM:C:30 EFFECTIF:N:3 PARTITION:N:6"},
      {"ORZ_SALLE.DBF", "IDENT:N:6 NOM:C:30 CAPACITE:N:3 NBOCCUR:N:5"},
      {"ORZ_RELATIONRESSOURCE.DBF",
       "IDENT:N:6 RESSOURCE1:N:6 GENRE1:C:15 RESSOURCE2:N:6 GENRE2:C:15 PARTITION:N:6"},
      {"ORZ_COURS.DBF", ChampsCours()},
      {"ORZ_RELATIONCOURS.DBF",
       "IDENT:N:6 RESSOURCE:N:6 GENRE:C:15 COURS:N:6 NOMGROUPE:C:16 MATIERE:N:6 ALTERNANCE:N:6 PONDERAT:N:6 OBLIGAT:N:1"},
      {"ORZ_JOURFERIE.DBF", "IDENT:N:6 DEBUT:D:8 FIN:D:8"},
      {"ORZ_CONSTANTE.DBF",
       "PREMDATE:D:8 DERDATE:D:8 LUNDI:N:1 MARDI:N:1 MERCREDI:N:1 JEUDI:N:1 VENDREDI:N:1 SAMEDI:N:1 DIMANCHE:N:1 "
       "DEBPENSION:N:2 FINPENSION:N:2 PLACEPARJ:N:6 PLACEPARH:N:6 DEBMNPENSI:N:5 FINMNPENSI:N:5 VERPROD:C:255 "
       "VERVERS:N:4 VERSOUS:N:4 VERREAL:N:4 VERSSRE:N:4 IMPDATE:D:8"},
      {"ORZ_LIBELLEHEURE.DBF",
       "STRHEURDEB:C:6 HEUREDEB:D:8 ECRANDEB:N:1 IMPRDEB:N:1 STRHEURFIN:C:6 HEUREFIN:D:8 ECRANFIN:N:1 IMPRFIN:N:1 "
       "NOMSEQ:C:6 ECRANSEQ:N:1 IMPRSEQ:N:1 AFFICHSEQ:N:1"},
      {"ORZ_LIEU.DBF", "NDEP:N:6 PAYS:C:30 LIBELLE:C:30"},
      {"ORZ_PAYS.DBF", "CODE:C:3 NOM:C:30 NAT:C:30"},
      {"ORZ_ELEVE.DBF",
       "IDENT:N:6 NOM:C:25 PRENOM:C:25 NNA:C:16 DATEN:D:8 LIEUN:C:30 NAT:C:30 SEXE:N:1 RED:N:1 MAIL:C:60 ICLASSE:N:6 "
       "IG1:N:6 IG2:N:6 IG3:N:6 IG4:N:6 IG5:N:6 IG6:N:6 IG7:N:6 IG8:N:6 IG9:N:6 IG10:N:6"}};
  EXPECT_EQ(lu.Champs, champs);

  // Ranks over every kind of resource: teachers first, then the group made, classes, the part and
  // the rooms.
  using L = std::vector<std::string>;
  const auto lignes = [&](const char* t) { return lu.Lignes.count(t) ? lu.Lignes.at(t) : L{}; };
  EXPECT_EQ(lignes("ORZ_MATIERE.DBF"), (L{"1|M|M|M|0|0|0"}));
  EXPECT_EQ(lignes("ORZ_CIVILITE.DBF"), (L{"1|M.", "2|Mme"}));
  EXPECT_EQ(lignes("ORZ_DISCIPLINE.DBF"), L{});
  EXPECT_EQ(lignes("ORZ_PONDERATION.DBF"), (L{"1|1000"}));
  EXPECT_EQ(lignes("ORZ_PROFESSEUR.DBF"), (L{"1|1|Durand||18|0|||1", "2|0|Martin||0|0|||1"}));
  EXPECT_EQ(lignes("ORZ_GROUPE.DBF"), (L{"3|_GR_00001|0"}));
  EXPECT_EQ(lignes("ORZ_CLASSE.DBF"), (L{"4|A|0|0|0|0|0", "5|B|0|0|0|0|0"}));
  EXPECT_EQ(lignes("ORZ_PARTIE.DBF"), (L{"6|A1|0|1"}));
  EXPECT_EQ(lignes("ORZ_SALLE.DBF"), (L{"7|S1|0|1", "8|S2|0|1", "9|S3|0|1"}));
  // Week by week: three fractions of one week each for the course of weeks 3 to 5, the course of
  // week 2 whole; places in minutes from Monday 00:00 (570 at place 3, 2010 at place 23 on Tuesday).
  EXPECT_EQ(LignesCours(lu), (L{"Enseignement|Impose|2010|60|23|2|SemaineAB|1|0|||1| 2",
                                "Enseignement|Pose|570|60|3|2|SemaineAB|1|0|||1| 3",
                                "Enseignement|Pose|570|60|3|2|SemaineAB|1|0|||1| 4",
                                "Enseignement|Pose|570|60|3|2|SemaineAB|1|0|||1| 5"}));
  // The group stands in the links of each fraction, beside the course's own resources.
  std::map<std::string, int> genres;
  for (const std::string& l : lignes("ORZ_RELATIONCOURS.DBF")) {
    const std::vector<std::string> c = Champs(l);
    ASSERT_EQ(c.size(), 9u) << l;
    ++genres[c[2] + " " + c[1]];
    EXPECT_EQ(c[4] + c[6] + c[8], "") << "NOMGROUPE empty, ALTERNANCE and OBLIGAT blank";
    EXPECT_EQ(c[5] + "|" + c[7], "1|1") << "the course's subject and weighting";
  }
  EXPECT_EQ(genres, (std::map<std::string, int>{
                        {"Professeur 1", 3}, {"Professeur 2", 1}, {"Groupe 3", 3}, {"Classe 4", 4}, {"Classe 5", 3},
                        {"Salle 7", 3}, {"Salle 8", 1}}));
  // The lunch break's default slots 8 and 12 are 12h00 and 14h00 on Monday.
  EXPECT_EQ(lignes("ORZ_CONSTANTE.DBF"),
            (L{"20260831|20270829|1|1|0|0|0|0|0|8|12|20|2|720|840|TESSALY|5|0|6|1|20260831"}));
  const L heures = lignes("ORZ_LIBELLEHEURE.DBF");
  ASSERT_EQ(heures.size(), 20u);
  // The labels made from 08h00 show the whole hours, on screen and in print.
  EXPECT_EQ(heures[0], "08h00||1|1|08h30||0|0|1|0|0|0");
  EXPECT_EQ(heures[9], "12h30||0|0|13h00||1|1|10|0|0|0");
  EXPECT_EQ(heures[10], "13h00||1|1|13h30||0|0||0|0|0") << "no sequence name past the hours of the day";

  // Afterwards: the group stays with its composition, the fractions are one course again and the
  // temporary links are gone.
  EXPECT_EQ(Groupes(), (L{"_GR_00001: A B"}));
  ASSERT_EQ(groupes_.size(), 1u);
  EXPECT_EQ(groupes_[0].Nom, "_GR_00001");
  EXPECT_EQ(EtatCours(), avant);
  EXPECT_EQ(SuspensionCompactage(), 0);
  EXPECT_EQ(EnsembleCoursExportes.Nombre, 0);
  EXPECT_EQ(EnsembleRelationsTemporaires.Nombre, 0);

  // A second export finds the group by its composition.
  const Lu encore = Exporter();
  EXPECT_EQ(encore.Lignes.at("ORZ_GROUPE.DBF"), (L{"3|_GR_00001|0"}));
  EXPECT_EQ(Groupes(), (L{"_GR_00001: A B"}));
  EXPECT_TRUE(groupes_.empty());
  EXPECT_EQ(EtatCours(), avant);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ExportMarquelProgramme, GroupNamesTakenAreSkippedAndAnAudienceOfOneClassGetsNone) {
  const uint32_t pris = Ressource(kGenreSalle, "_GR_00001", 40);
  LigneListe(pris, pris);
  // The course of week 2 loses its class: a single class never gets a group.
  const Lu lu = Exporter();
  EXPECT_EQ(Groupes(), (std::vector<std::string>{"_GR_00002: A B"}));
  ASSERT_TRUE(lu.Lignes.count("ORZ_GROUPE.DBF"));
  EXPECT_EQ(lu.Lignes.at("ORZ_GROUPE.DBF"), (std::vector<std::string>{"3|_GR_00002|0"}));
}

TEST_F(ExportMarquelProgramme, WithoutAPlacedCourseTheCourseTablesAreEmptyAndTheOthersFilled) {
  for (uint32_t c : {troisSemaines_, uneSemaine_}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    TableCours->Etat = kEtatAPlacer;
    TableCours->SemainesPlacees = kDomaineVide;
    XiModifier(TableCours);
  }
  const Lu lu = Exporter();
  ASSERT_EQ(lu.Champs.size(), 19u);
  EXPECT_EQ(lu.Lignes.count("ORZ_COURS.DBF") + lu.Lignes.count("ORZ_RELATIONCOURS.DBF") + lu.Lignes.count("ORZ_GROUPE.DBF"), 0u);
  EXPECT_EQ(lu.Lignes.at("ORZ_SALLE.DBF").size(), 3u);
  EXPECT_EQ(lu.Lignes.at("ORZ_CONSTANTE.DBF").size(), 1u);
}

TEST_F(ExportMarquelProgramme, DatesClampedToTheYearAndComparedByDay) {
  struct Cas {
    TDateTime donnee;
    TDateTime attendue;
  };
  for (const Cas& c : {Cas{0, kPremiereDate}, Cas{kPremiereDate + 364, kPremiereDate + 364},
                       Cas{kPremiereDate + 365, kPremiereDate}, Cas{kPremiereDate - 1, kPremiereDate},
                       Cas{kPremiereDate + 10.5, kPremiereDate + 10.5}})
    EXPECT_EQ(BornerDateMarquel(c.donnee, kPremiereDate), c.attendue) << c.donnee;

  // The course of week 2 ends on Tuesday 8 September (its last working day).
  ASSERT_TRUE(XiAllerA(TableCours, uneSemaine_));
  struct Exportable {
    TDateTime date;
    bool exporte;
  };
  for (const Exportable& e : {Exportable{kPremiereDate + 8, true}, Exportable{kPremiereDate + 8.99, true},
                              Exportable{kPremiereDate + 9, false}}) {
    DateExportMarquel = e.date;
    EXPECT_EQ(EstCoursExportableMarquel(), e.exporte) << e.date - kPremiereDate;
  }
  ASSERT_TRUE(XiAllerA(TableCours, aPlacer_));
  DateExportMarquel = kPremiereDate;
  EXPECT_FALSE(EstCoursExportableMarquel()) << "a course not placed";

  // From Wednesday of week 2, only the course of weeks 3 to 5 goes out.
  const Lu lu = Exporter(kPremiereDate + 9.75);
  EXPECT_EQ(LignesCours(lu).size(), 3u);
}

TEST_F(ExportMarquelProgramme, ARefusedGroupAndAFaultWhileWritingBothRestoreTheBase) {
  const std::vector<std::string> avant = EtatCours();
  // A resource table full: the group cannot be made; the export stops with its message, no loop.
  XiEntete(TableRessources)->Maximum = XiNombre(TableRessources);
  const Lu refuse = Exporter();
  XiEntete(TableRessources)->Maximum = -1;
  EXPECT_EQ(messages, (std::vector<std::string>{TraduireFormat("EcrExportMarquelGroupeRefuse", {std::string("_GR_00001")})}));
  EXPECT_EQ(refuse.Champs.at("ORZ_MATIERE.DBF"), "ABSENT") << "no table after a stopped preparation";
  EXPECT_TRUE(Groupes().empty());
  EXPECT_EQ(EtatCours(), avant);
  EXPECT_EQ(SuspensionCompactage(), 0);

  // Anything but a dBASE error at the twelfth table passes through, after the restoration.
  AvantTableMarquel = [](int table) {
    if (table == 11) throw std::runtime_error("injected");
  };
  EXPECT_THROW(Exporter(), std::runtime_error);
  EXPECT_TRUE(fs::exists(dossier_ / "ORZ_RELATIONRESSOURCE.DBF"));
  EXPECT_FALSE(fs::exists(dossier_ / "ORZ_COURS.DBF"));
  EXPECT_EQ(EtatCours(), avant);
  EXPECT_EQ(SuspensionCompactage(), 0);
  EXPECT_EQ(EnsembleRelationsTemporaires.Nombre, 0);
}

TEST_F(ExportMarquelProgramme, TheMenuCommandsWindowShowsTheClampedDateAndGivesBackTheFolder) {
  ASSERT_TRUE(commandes::ExportMarquelPresent()) << "the program fills both hooks of the command";
  struct Vu {
    std::string date, dossier;
    bool ouverte = false;
  } vu;
  QTimer::singleShot(0, [&vu] {
    auto* f = dynamic_cast<TFicheExportManuelMarquel*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    vu.ouverte = true;
    vu.date = platform::DepuisQString(f->SaisieDateDuJour->text());
    vu.dossier = platform::DepuisQString(f->EditRepertoire->text());
    f->ChoisirDate(kPremiereDate + 400);  // outside the year: refused with its message
    f->ChoisirDate(kPremiereDate + 3);
    f->FixerRepertoire("/tmp/ailleurs");
    f->BtnValider->click();
  });
  TDateTime date = kPremiereDate - 30;
  std::string dossier = "/tmp/bases";
  ASSERT_TRUE(commandes::CrochetsCommandesFichier.ChoisirExportMarquel(date, dossier));
  EXPECT_TRUE(vu.ouverte);
  EXPECT_EQ(vu.date, "31/08/2026") << "a date before the year becomes its first date";
  EXPECT_EQ(vu.dossier, "/tmp/bases");
  EXPECT_EQ(messages, (std::vector<std::string>{Traduire("EcrCrsJrDateHorsLimites")}));
  EXPECT_EQ(date, kPremiereDate + 3);
  EXPECT_EQ(dossier, "/tmp/ailleurs");

  // Cancelled: nothing given back.
  QTimer::singleShot(0, [] {
    if (auto* f = dynamic_cast<TFicheExportManuelMarquel*>(QApplication::activeModalWidget())) f->BtnAnnule->click();
  });
  EXPECT_FALSE(commandes::CrochetsCommandesFichier.ChoisirExportMarquel(date, dossier));
  EXPECT_EQ(dossier, "/tmp/ailleurs");
}

}  // namespace
}  // namespace velcor::echange
