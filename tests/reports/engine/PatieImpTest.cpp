// The "Patientez" window of the prints on the program's own printer object: its width follows its
// message, the interruption is confirmed once, and the routine's exception reaches the caller.
#include "reports/engine/PatieImp.h"

#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"

namespace velcor::rapports {
namespace {

using controls::OrzMessageDlgProc;

// "Patientez": a long message widens the window; No leaves the job running and asks again, Yes
// stops it and is asked once.
TEST(PatienterImp, MessageConfirmationEtInterruption) {
  std::vector<int> reponses = {controls::mrNo, controls::mrYes};
  int questions = 0;
  OrzMessageDlgProc = [&](bool, const std::string&, const std::string&, controls::TypeGenreMessage genre,
                          controls::TypeBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                          bool) {
    EXPECT_EQ(genre, controls::GM_Confirmation);
    EXPECT_EQ(boutons, controls::mdbYes | controls::mdbNo);
    return reponses[static_cast<std::size_t>(questions++)];
  };
  bool vu = false;
  AttendreImpression("Impression des emplois du temps de toutes les classes en cours", [&] {
    TPatienterImp& p = *PatienterImpCourante;
    vu = p.isVisible();
    EXPECT_GT(p.width(), 172);
    QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
    p.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/patienter-impression.png"));
    p.InterrompreClick();
    EXPECT_FALSE(p.Interrompu);
    p.InterrompreClick();
    EXPECT_TRUE(p.Interrompu);
    p.InterrompreClick();
  }, false, false);
  EXPECT_TRUE(vu);
  EXPECT_EQ(questions, 2);
  // The routine's exception reaches the caller once the window is gone.
  EXPECT_THROW(AttendreImpression("Court", [] { throw std::runtime_error("panne"); }, true, false), std::runtime_error);
  OrzMessageDlgProc = nullptr;
}

}  // namespace
}  // namespace velcor::rapports
