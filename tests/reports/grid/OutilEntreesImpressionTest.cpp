// The print entries tool on the sample school: one entry per teacher for the period, each titled
// with the teacher's name and the dates; one entry per week of a three-week period; the students'
// grids, each titled with a name.
#include <QProcess>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Executer(const QStringList& arguments, int& statut) {
  QProcess p;
  p.start(QStringLiteral(VELCOR_BINARY_DIR "/tools/outil_entrees_impression"),
          QStringList{QStringLiteral(VELCOR_BINARY_DIR "/tools/exemple/Exemple.SMP")} + arguments);
  statut = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  std::vector<std::string> lignes;
  const std::string sortie = p.readAllStandardOutput().toStdString();
  for (size_t d = 0; d < sortie.size();) {
    const size_t f = sortie.find('\n', d);
    lignes.push_back(sortie.substr(d, f - d));
    d = f == std::string::npos ? sortie.size() : f + 1;
  }
  return lignes;
}

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> c;
  for (size_t d = 0;;) {
    const size_t f = ligne.find('\t', d);
    c.push_back(ligne.substr(d, f - d));
    if (f == std::string::npos) return c;
    d = f + 1;
  }
}

TEST(OutilEntreesImpression, EnseignantsDeLaBaseExemple) {
  int statut = -1;
  const std::vector<std::string> periode = Executer({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("[1..20]")}, statut);
  ASSERT_EQ(statut, 0);
  ASSERT_GT(periode.size(), 3u);
  for (size_t i = 0; i < periode.size(); ++i) {
    const std::vector<std::string> c = Champs(periode[i]);
    ASSERT_EQ(c.size(), 3u) << periode[i];
    EXPECT_EQ(c[0], std::to_string(i + 1));
    EXPECT_EQ(c[1], "[1..20]");
    EXPECT_NE(c[2].find(" - "), std::string::npos) << periode[i];
  }
  const std::vector<std::string> semaines = Executer({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("[3..5]")}, statut);
  ASSERT_EQ(statut, 0);
  ASSERT_EQ(semaines.size(), 3 * periode.size());
  EXPECT_EQ(Champs(semaines[0])[1], "[3]");
  EXPECT_EQ(Champs(semaines[2])[1], "[5]");
  // The same teacher heads his three weeks.
  EXPECT_EQ(Champs(semaines[0])[2].substr(0, 3), Champs(periode[0])[2].substr(0, 3));
  const std::vector<std::string> eleves = Executer({QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("[1..20]")}, statut);
  ASSERT_EQ(statut, 0);
  for (const std::string& l : eleves)
    if (!l.empty()) EXPECT_EQ(Champs(l).size(), 3u) << l;
}

}  // namespace
