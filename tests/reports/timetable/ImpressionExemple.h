#pragma once
// What the print dialogs' tests share: the sample school read, the grid print settings store
// emptied, the program's printer on the fake driver (its PDFs in a temporary folder), and the
// messages shown collected instead of opened.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../../support/Demarrage.h"
#include "../../support/OutilsFichiers.h"
#include "controls/VclDialogue.h"
#include "courses/ModulesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ProprietesImpressionGrille.h"

namespace velcor::rapports {

class ImpressionExemple : public ::testing::Test {
 protected:
  void SetUp() override {
    LireSectionGeneraleBase = LireGlobalesBase;
    ASSERT_TRUE(LireBaseFichiers(VELCOR_BINARY_DIR "/tools/exemple/Exemple.SMP"));
    LibererProprietesImpressionGrilleGlobales();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*, std::int32_t,
                                         std::int32_t, std::int32_t, bool) {
      messages.push_back(titre + "|" + texte);
      return controls::mrOk;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    LibererProprietesImpressionGrilleGlobales();
    LibererToutesLesTables();
    LireSectionGeneraleBase = nullptr;
  }
  // The pages of the last PDF, as pdfinfo counts them (-1 when it says none).
  static int Pages() {
    const std::string info = test::SortieCommande("pdfinfo '" + platform::DocumentsFactices().back().Pdf + "'");
    std::smatch m;
    return std::regex_search(info, m, std::regex("Pages: +([0-9]+)\n")) ? std::stoi(m[1]) : -1;
  }
  size_t Documents() const { return platform::DocumentsFactices().size(); }

  test::Demarrage demarrage_{DemarrageCours()};
  QTemporaryDir dossier_;
  std::vector<std::string> messages;
};

}  // namespace velcor::rapports
