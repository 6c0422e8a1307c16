// The timetable print dialog on the sample school, driven through its widgets: the resource choice
// shown for a stored one, the web mode's page, the reset message once per store, the options'
// edge cases as one table, the e-mail target on a fake mailer with the fake printer's PDFs, the
// settings put back after an interruption, and a screenshot of each tab.
#include "reports/timetable/EcrImpressionEmploi.h"

#include <QTemporaryDir>
#include <QApplication>
#include <QColorDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "ImpressionExemple.h"
#include "../../support/Demarrage.h"
#include "../../support/OutilsFichiers.h"
#include "controls/ObjetDomaine.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/ModulesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/grid/SupImpression.h"
#include "shell/MenuOptions.h"

namespace velcor::rapports {
namespace {

// These rules are plain functions, so they are checked without opening a dialog or loading the
// sample school.
TEST(ImpressionEmploiRegles, ChoixMargesEtListes) {
  // Each row holds the stored choice, the number of selected and extracted resources, whether the
  // choice with parts is available, and the choice shown. A stored selection with 0 selected and 5
  // extracted gives the extraction; with 0 and 0 it gives everything, with or without parts by the
  // flag. A stored extraction that is empty goes straight to everything, even with 3 resources
  // selected.
  const struct {
    uint8_t stocke;
    int32_t selection, extraction;
    bool parties;
    uint8_t attendu;
  } choix[] = {
      {kChoixSelection, 2, 5, false, kChoixSelection},  {kChoixSelection, 0, 5, false, kChoixExtraction},
      {kChoixSelection, 0, 0, false, kChoixTout},       {kChoixSelection, 0, 0, true, kChoixToutAvecParties},
      {kChoixExtraction, 3, 0, false, kChoixTout},      {kChoixTout, 3, 3, true, kChoixToutAvecParties},
      {kChoixToutAvecParties, 3, 3, false, kChoixTout},
  };
  for (const auto& c : choix)
    EXPECT_EQ(ChoixAffiche(c.stocke, c.selection, c.extraction, c.parties), c.attendu)
        << int(c.stocke) << " " << c.selection << " " << c.extraction;
  // A4 portrait: 2100 x 2970 tenths of a millimetre, limit 14 cm.
  const long double limite = LimiteMarges(2100, 2970);
  // Margins are in centimetres while the paper is in tenths of a millimetre, so a 21 cm wide sheet
  // goes in as 2100.
  EXPECT_NEAR(static_cast<double>(limite), 14.0, 1e-9);
  // The limit bears on the two facing margins together: 15 + 1 exceeds 14, so the margin entered
  // is cut to 14 - 1 = 13 and the opposite one is kept. In the next case 3 + 1 = 4 is within the
  // limit and 3 stays.
  EXPECT_NEAR(static_cast<double>(BornerMarge(15.0L, 1.0L, limite)), 13.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(BornerMarge(3.0L, 1.0L, limite)), 3.0, 1e-9);
  // The list has gaps, 5 and 7 for instance. The dialog test further down relies on this when it
  // looks for 5 in the combo box and expects -1.
  EXPECT_EQ(ValeursParPage(false), (std::vector<int32_t>{1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18}));
  EXPECT_EQ(ValeursParPage(true).size(), 49u);
  // Two grids per page leave room for footnotes under each grid and four do not, unless the first
  // argument is true.
  EXPECT_TRUE(RenvoisSousGrillePossibles(false, 2));
  EXPECT_FALSE(RenvoisSousGrillePossibles(false, 4));
  EXPECT_TRUE(RenvoisSousGrillePossibles(true, 4));
}

class ImpressionEmploi : public ImpressionExemple {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the teachers' entries are read from the sample school
    // it sets up.
    ImpressionExemple::SetUp();
    enseignants = EntreesDuGenre(kGenreEnseignant);
    ASSERT_GE(enseignants.size(), 3u);
    // Keeping exactly three makes the mailing counts predictable: one teacher with an address and
    // two without. The assertion before it matters, since resize would otherwise pad a shorter
    // list with zeros.
    enseignants.resize(3);
  }
  void TearDown() override {
    // The hooks are globals and the tests fill them with lambdas that capture local variables by
    // reference. Left in place they would refer to dead variables when a later test opens a
    // dialog.
    CrochetsImpressionEmail.ChoisirOptionsEmail = nullptr;
    CrochetsImpressionEmail.MailerEmplois = nullptr;
    CrochetsImpressionWeb.CreerRapport = nullptr;
    ImpressionExemple::TearDown();
  }
  // Each call builds a new dialog over weeks 1 to 10, so a test can close one and open another to
  // see what was stored in between.
  std::unique_ptr<TFicheImpressionEmploi> Fiche(uint8_t genre, bool web = false) {
    return std::make_unique<TFicheImpressionEmploi>(nullptr, TMethodesDomaine::DepuisTexte("[1..10]"), false, false, web, genre);
  }
  // The first of the three teachers gets an address, the two others none.
  void Adresses() {
    for (size_t i = 0; i < enseignants.size(); ++i) {
      // An entry leads to its resource in two steps: the relation is found by its display entry,
      // then its Seconde field gives the resource's record.
      ASSERT_TRUE(XiPositionner(TableRelationsRessources, kIndexRelationAffichage, enseignants[i]));
      ASSERT_TRUE(XiAllerA(TableRessources, TableRelationsRessources->Seconde));
      // The address is written with blanks around it and the two others as blanks alone, so the
      // mailing test also covers text that is not empty yet holds no address.
      EcrireChaineCourte(TableRessources->Enseignant.Email, kLongueurEmail, i == 0 ? " premier@lycee.example " : "  ");
      ASSERT_TRUE(XiModifier(TableRessources));
    }
  }
  // Turns a display entry into the resource number that a report's pages give. It moves the
  // current record of the relations table as a side effect.
  static uint32_t Ressource(int32_t entree) {
    XiPositionner(TableRelationsRessources, kIndexRelationAffichage, entree);
    return TableRelationsRessources->Seconde;
  }

  std::vector<int32_t> enseignants;
};

TEST_F(ImpressionEmploi, LeChoixRetombeSurLExtractionPuisSurTout) {
  auto f = Fiche(kDonneesEnseignants);
  f->DefinirSelection({});
  // The extraction's size depends on the sample school, so the test asks the dialog for it and
  // accepts either fallback, as long as the stored choice and the ticked button agree.
  const int32_t extraction = f->NombreRessources(kChoixExtraction);
  EXPECT_EQ(f->ChoixDonnees, extraction > 0 ? kChoixExtraction : kChoixTout);
  EXPECT_EQ((extraction > 0 ? f->RadioButtonExtraction : f->RadioButtonTout)->isChecked(), true);
  EXPECT_FALSE(f->RadioButtonSelection->isEnabled());
  // A selection that is no longer empty brings the choice back from the fallback to the selection,
  // and the counter follows.
  f->DefinirSelection({enseignants[0]});
  EXPECT_EQ(f->ChoixDonnees, kChoixSelection);
  EXPECT_TRUE(f->RadioButtonSelection->isChecked());
  EXPECT_EQ(f->LabelNbSelections->text().toStdString(), "(1)");
  EXPECT_EQ(f->LabelNbTout->text().toStdString(), "(" + std::to_string(EntreesDuGenre(kGenreEnseignant).size()) + ")");
  EXPECT_TRUE(f->AQuelqueChoseAImprimer());
}

TEST_F(ImpressionEmploi, LeModeWebCacheImprimanteMargesEnteteEtRenvois) {
  auto f = Fiche(kDonneesEnseignants, true);
  f->show();
  // isHidden is true only for a widget hidden explicitly. A group that is merely on a tab not in
  // front would not pass, which a test on isVisible could not tell apart.
  for (QWidget* w : std::initializer_list<QWidget*>{f->GroupBoxImprimante, f->GroupBoxMarges, f->GroupBoxEntete,
                                                    f->GroupBoxRenvois, f->PanelMailer})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  const TOptionsRapport& r = f->Rapport().Options();
  // The web page takes no header or footer items and the same 1 cm margin on its four sides, since
  // the groups that would set them are hidden.
  EXPECT_FALSE(r.AvecDate || r.AvecPage || r.AvecBase || r.AvecEtab);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(static_cast<double>(r.MargesPage.Cotes[c]), 1.0);
  EXPECT_EQ(f->EditNbCopies->text().toStdString(), "1");
  EXPECT_EQ(f->GestionRenvois, impRenvoisApresPage);
  EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("EcrImpressionEmploiHTMLTitreFenetreOrz"));
  EXPECT_EQ(f->ButtonImprimer->text().toStdString(), TraduireCle("EcrImpressionEmploiHTMLGenerer"));
  f->close();
}

TEST_F(ImpressionEmploi, LeMessageDeReinitialisationUneFoisParMagasin) {
  ProprietesImpressionGrilleGlobales().RemonterExceptions = true;
  auto a = Fiche(kDonneesEleves);
  // The count starts from an empty list, so this single message comes from opening the students'
  // dialog. Its text is recorded as title, bar, message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("SupConstAttentionExclamation") + "|" + TraduireCle("SupConstImpressionReinitParamsEmplois"));
  EXPECT_FALSE(a->OptionsEmploi().Rendu().Elements[eciDiplome].Actif) << "students: the diploma element off";
  // Rooms are another kind of data, yet no second message comes: the count stays at 1.
  auto b = Fiche(kDonneesSalles);
  EXPECT_EQ(messages.size(), 1u);
  // Stored at closing, read back by the next dialog without a missing key.
  a->CheckBoxTitreCode->click();
  // Closing by the button is what stores the options. The tick made just before must be found by
  // the third dialog, along with the diploma element still off.
  a->ButtonFermer->click();
  auto c = Fiche(kDonneesEleves);
  EXPECT_TRUE(c->CheckBoxTitreCode->isChecked());
  EXPECT_FALSE(c->OptionsEmploi().Rendu().Elements[eciDiplome].Actif);
}

TEST_F(ImpressionEmploi, LesOptionsParLesControles) {
  auto f = Fiche(kDonneesEnseignants);
  f->show();
  // This is a reference to the dialog's live options, so every check through it reads the value
  // after the latest click.
  TOptionsImprimableEmploi& o = f->OptionsEmploi();
  // Title: the name unticked with neither code nor long label ticks the code.
  if (f->CheckBoxTitreCode->isChecked()) f->CheckBoxTitreCode->click();
  ASSERT_TRUE(f->CheckBoxTitreNom->isChecked());
  // A title with no part at all would be blank. Removing the last part, the name, therefore makes
  // the dialog tick the code in its place.
  f->CheckBoxTitreNom->click();
  EXPECT_FALSE(f->CheckBoxTitreNom->isChecked());
  EXPECT_TRUE(f->CheckBoxTitreCode->isChecked());
  EXPECT_TRUE(o.ContenuTitre & ElementEnsemble(impTitreAvecCode));
  EXPECT_FALSE(o.ContenuTitre & ElementEnsemble(impTitreAvecNom));
  // A 15 cm left margin beside 1 cm on A4 portrait becomes 13.00.
  f->RadioButtonPortrait->click();
  // The paper size is set by hand so that the 14 cm limit holds whatever paper the printer
  // reports.
  f->Rapport().LargeurPapier = 2100;
  f->Rapport().HauteurPapier = 2970;
  f->PanelMargeGauche->setText(QStringLiteral("15"));
  // The text is set by program, so the handler that reads and bounds the entry is called directly;
  // 0 designates the left margin.
  f->MargeSaisie(0);
  EXPECT_EQ(f->PanelMargeGauche->text().toStdString(), "13.00");
  f->PanelMargeGauche->setText(QStringLiteral("abc"));
  f->MargeSaisie(0);
  EXPECT_EQ(f->PanelMargeGauche->text().toStdString(), "13.00") << "not a number: unchanged";
  // Four grids per page: no footnotes under each grid, a stored choice of them goes after each page.
  f->RadioButtonRenvoisGrille->click();
  EXPECT_EQ(f->GestionRenvois, impRenvoisSousBloc);
  // The list is searched by the value attached to each item, not by its position, because the
  // number of grids and the index differ once the values have gaps.
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(f->ComboBoxNombreGrilleParPage->findData(4));
  f->ComboBoxNombreGrilleParPageChange();
  EXPECT_FALSE(f->RadioButtonRenvoisGrille->isEnabled());
  EXPECT_EQ(f->GestionRenvois, impRenvoisApresPage);
  EXPECT_TRUE(f->RadioButtonRenvoisPage->isChecked());
  EXPECT_EQ(f->ComboBoxNombreGrilleParPage->findData(5), -1);
  // This is the first message since the dialog opened, so it also shows that the title and margin
  // corrections above were made silently.
  ASSERT_EQ(messages.size(), 1u) << "the suspended footnotes under each grid told";
  // Repetition: footnotes arranged like the grids, the box's own value back afterwards.
  EXPECT_FALSE(f->CheckBoxRenvoisParBloc->isChecked());
  f->CheckBoxRepeterMemeGrille->click();
  EXPECT_TRUE(f->CheckBoxRenvoisParBloc->isChecked());
  EXPECT_TRUE(f->OptionsImp().EstRenvoisParBloc);
  f->CheckBoxRepeterMemeGrille->click();
  EXPECT_FALSE(f->CheckBoxRenvoisParBloc->isChecked());
  EXPECT_FALSE(f->OptionsImp().EstRenvoisParBloc);
  // Back to one grid, recapitulation and arranged footnotes ticked: one line per week tells both.
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(f->ComboBoxNombreGrilleParPage->findData(2));
  f->ComboBoxNombreGrilleParPageChange();
  // The arranged footnotes are ticked at two grids per page, before going back to one, so that
  // this tick is still in the options when the layout changes below.
  f->CheckBoxRenvoisParBloc->click();
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(f->ComboBoxNombreGrilleParPage->findData(1));
  f->ComboBoxNombreGrilleParPageChange();
  ASSERT_FALSE(f->OptionsDuvane->isHidden());
  f->CheckBoxImprimerRecapitulatifDuvane->click();
  // The earlier message is dropped so that the next count concerns the change of layout alone: two
  // incompatible options must give one message, not two.
  messages.clear();
  f->RadiosDisposition[impUneLigneParSemaine]->click();
  ASSERT_EQ(messages.size(), 1u);
  // The expected wording is built from the same two option bits by the function that words the
  // message, so the test does not depend on the language's text.
  EXPECT_NE(messages[0].find(TexteOptionsIncompatibles((1u << 4) | (1u << 2))), std::string::npos) << messages[0];
  // Sites: the sample base has none active: no site colours, a stored site colouring is subject colouring.
  ASSERT_FALSE(SitesDeLaBase().SitesActifs());
  EXPECT_TRUE(f->RadioButtonFondCouleurSite->isHidden());
  // The value is written straight into the options, as if it had been stored when sites were
  // active. Refreshing the colours must correct the option itself as well as the button.
  o.CouleurCours = impCouleurFondSite;
  f->AfficherCouleurs();
  EXPECT_EQ(o.CouleurCours, impCouleurFondMatiere);
  EXPECT_TRUE(f->RadioButtonFondCouleurMatiere->isChecked());
  // The teachers' tree has no teachers node: the first click switches the element off.
  ASSERT_TRUE(o.Rendu().Elements[eciEnseignant].Actif);
  // The handler is called directly in place of a mouse release on the tree. The subject element
  // checked below shows that only one element is switched.
  f->VCLTreeControl1MouseUp();
  EXPECT_FALSE(o.Rendu().Elements[eciEnseignant].Actif);
  EXPECT_TRUE(o.Rendu().Elements[eciMatiere].Actif);
  // Copies: empty or "0" is 1, a non-number keeps the previous value.
  f->EditNbCopies->setText(QStringLiteral("3"));
  EXPECT_EQ(f->Rapport().Options().NbCopies, 3);
  f->EditNbCopies->setText(QStringLiteral("0"));
  EXPECT_EQ(f->EditNbCopies->text().toStdString(), "1");
  EXPECT_EQ(f->Rapport().Options().NbCopies, 1);
  f->close();
}

// The e-mail target: (Mode, the people mailed, the pages printed); teachers 1 with an address, 2
// and 3 without.
TEST_F(ImpressionEmploi, ImprimerMailerParMode) {
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  Adresses();
  // Mode 0 mails only, mode 1 also prints the 2 teachers without an address, and mode 2 prints all
  // 3, at one page each. A page count of 0 means the job succeeds without a document, while -1
  // means there is no job at all, as when sending is off.
  const struct {
    uint8_t envoi, mode;
    std::vector<size_t> mailes;
    int pages;
  } cas[] = {{1, 0, {0}, 0}, {1, 1, {0}, 2}, {1, 2, {0}, 3}, {0, 2, {}, -1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.envoi) + "/" + std::to_string(c.mode));
    std::vector<uint32_t> mailes;
    bool delegues = false;
    // This hook stands in for the mailing options window: it writes the case's values into the
    // options and returns true, as when the user accepts.
    CrochetsImpressionEmail.ChoisirOptionsEmail = [&](uint8_t genre, TypeOptionsEmailEmploi& options, bool) {
      EXPECT_EQ(genre, kGenreEnseignant);
      options[0] = c.envoi;
      options[1] = c.mode;
      options[4] = 0;
      return true;
    };
    CrochetsImpressionEmail.MailerEmplois = [&](uint8_t, const TypeDomaineHebdomadaire&, const TypeOptionsEmailEmploi&, uint8_t,
                                                TRapport& rapport, const TSourcePagesRapport& source) {
      // The flag has to be read while the job runs, because the dialog puts it back afterwards;
      // the check after the click expects it to be false.
      delegues = rapport.GetImprimable(0)->Options().RenvoisSontDelegues;
      // Going through the pages one by one and asking the source who is on each gives the people
      // mailed in page order. The resources are looked up only for page numbers above 0.
      rapport.GenererImages([&](TRapport&, int32_t page, platform::TStream*&) {
        if (page > 0)
          for (uint32_t r : source.RessourcesDePage(static_cast<uint32_t>(page))) mailes.push_back(r);
      });
      return true;
    };
    auto f = Fiche(kDonneesEnseignants);
    f->DefinirSelection(enseignants);
    const size_t avant = Documents();
    // One handler serves both mailing and printing and tells them apart by the button it is given,
    // so the test passes the button instead of clicking it.
    f->ButtonApercuOuImprimerClick(f->ButtonMailer);
    std::vector<uint32_t> attendus;
    // The pages give resource numbers while the selection holds display entries, hence the
    // conversion before comparing.
    for (size_t i : c.mailes) attendus.push_back(Ressource(enseignants[i]));
    EXPECT_EQ(mailes, attendus);
    if (!attendus.empty()) EXPECT_TRUE(delegues);
    EXPECT_FALSE(f->OptionsImp().RenvoisSontDelegues);
    if (c.pages < 0) {
      EXPECT_EQ(f->result(), 0) << "nothing to send: no job, the dialog open";
      continue;
    }
    EXPECT_EQ(f->result(), controls::mrOk);
    if (c.pages == 0) {
      EXPECT_EQ(Documents(), avant);
    } else {
      ASSERT_EQ(Documents(), avant + 1);
      const std::string info = test::SortieCommande("pdfinfo '" + platform::DocumentsFactices().back().Pdf + "'");
      // The line end in the pattern makes the number exact: 2 pages would otherwise also match a
      // document of 20.
      EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(c.pages) + "\n"))) << info;
    }
  }
}

// The period group: the week editor (numbers, colours, calendars, week hints) over the printed
// period, the month editor over the months it touches, shown with its counter only for one table
// per month, whose months are those printed: one page per month for one teacher.
TEST_F(ImpressionEmploi, LaPeriodeEnSemainesOuEnMois) {
  ASSERT_TRUE(test::OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  auto f = Fiche(kDonneesEnseignants);
  f->DefinirSelection({enseignants[0]});
  f->show();
  controls::TCustomDomaine* semaines = f->DomaineImp->GetDomaine(1);
  ASSERT_NE(semaines, nullptr);
  EXPECT_TRUE(semaines->Options() & controls::EnsembleOption(controls::Ocd_Nombres));
  EXPECT_EQ(semaines->CouleurSelection(), 0x008000u);
  EXPECT_EQ(semaines->CouleurNonSelection(), 0xC0C0C0u);
  EXPECT_EQ(semaines->Domaine(), TMethodesDomaine::DepuisTexte("[1..10]"));
  EXPECT_EQ(f->DomaineImp->NombreCalendriers(), NombreCalendriers());
  ASSERT_TRUE(f->DomaineImp->SurAccederInfoFantome);
  // The hint is obtained by calling the editor's hook as the editor would, for week 3, and must be
  // the same text as the shared week wording.
  EXPECT_EQ(f->DomaineImp->SurAccederInfoFantome(f->DomaineImp, 1, 3), TexteSemaine(3));
  // The expected months are computed from the base's first date, so the test follows the sample
  // calendar instead of fixed month names.
  const TypeEnsembleMois mois =
      TMethodesDomaine::MoisTouches(TMethodesDomaine::DepuisTexte("[1..10]"), ParametresDeLaBase().PremiereDate());
  const int nombre = TMethodesDomaine::NombreMois(mois);
  // At least two months are needed, because the last is taken out below and one must remain to
  // print.
  ASSERT_GE(nombre, 2);
  EXPECT_EQ(f->OptionsEmploi().MoisAImprimer, mois);
  EXPECT_TRUE(f->DomaineMoisImp->isHidden());
  EXPECT_TRUE(f->PanelCompteurMois->isHidden());
  f->RadiosDisposition[impUneGrilleParMois]->click();
  EXPECT_FALSE(f->DomaineMoisImp->isHidden());
  EXPECT_FALSE(f->DomaineImp->isEnabled());
  EXPECT_FALSE(f->DomaineImp->AfficherTotal());
  EXPECT_EQ(f->PanelCompteurMois->text().toStdString(), std::to_string(nombre));
  // A click on the last month takes it out.
  const int dernier = TMethodesDomaine::DernierMois(mois);
  QWidget* bande = f->DomaineMoisImp->BandeMois();
  // The click is aimed at the centre of the month's own rectangle, so it goes through the strip's
  // real hit testing.
  const platform::TRect r = f->DomaineMoisImp->BandeMois()->RectMois(dernier);
  QTest::mouseClick(bande, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  // Each month is one bit, and clearing the last one's bit removes it: a set of 1110 in binary
  // whose last month is 3 becomes 0110. The cast brings the result back to the set's type after
  // the integer promotion.
  const TypeEnsembleMois reste = static_cast<TypeEnsembleMois>(mois & ~(1u << dernier));
  EXPECT_EQ(f->OptionsEmploi().MoisAImprimer, reste);
  EXPECT_EQ(f->PanelCompteurMois->text().toStdString(), std::to_string(nombre - 1));
  f->PageControl1->setCurrentIndex(2);
  QApplication::processEvents();
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  EXPECT_TRUE(f->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression-emploi-mois.png")));
  const size_t avant = Documents();
  f->ButtonApercuOuImprimerClick(f->ButtonImprimer);
  ASSERT_EQ(Documents(), avant + 1);
  const std::string info = test::SortieCommande("pdfinfo '" + platform::DocumentsFactices().back().Pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(nombre - 1) + "\n"))) << info;
  // Back to grids: the week editor again, the months put away.
  auto g = Fiche(kDonneesEnseignants);
  g->show();
  // The new dialog may open on whichever layout was stored, so the grid layout is clicked only if
  // it is not already the one chosen.
  if (!g->RadiosDisposition[impUneGrillePourPeriode]->isChecked()) g->RadiosDisposition[impUneGrillePourPeriode]->click();
  EXPECT_TRUE(g->DomaineImp->isEnabled());
  EXPECT_TRUE(g->DomaineImp->AfficherTotal());
  EXPECT_TRUE(g->DomaineMoisImp->isHidden());
}

// The hours button opens the establishment's window on its hours, and is off while nothing fills
// that hook; the font group's labels come from the dictionary.
TEST_F(ImpressionEmploi, LesHorairesDeLEtablissementEtLesLibellesDePolice) {
  shell::CrochetsOptions.EditerParametresEtablissement = nullptr;
  // The button's state is looked at on a dialog built while the hook is empty; a second dialog is
  // built once the hook is filled.
  EXPECT_FALSE(Fiche(kDonneesEnseignants)->BtnModifierHoraire->isEnabled());
  std::vector<int> pages;
  shell::CrochetsOptions.EditerParametresEtablissement = [&](uint8_t page, uint8_t nouveauSite) {
    // Both arguments are packed into one number, page times ten plus the new-site flag. The single
    // 0 expected below thus means one call, on page 0, without a new site.
    pages.push_back(page * 10 + nouveauSite);
  };
  auto f = Fiche(kDonneesEnseignants);
  ASSERT_TRUE(f->BtnModifierHoraire->isEnabled());
  f->BtnModifierHoraire->click();
  // The fixture's TearDown does not clear this hook, and the lambda refers to the local list, so
  // it is emptied here.
  shell::CrochetsOptions.EditerParametresEtablissement = nullptr;
  EXPECT_EQ(pages, std::vector<int>{0});
  EXPECT_EQ(f->ComboBoxHeureDebut->count(), Geometrie.CreneauxParJour);
  EXPECT_EQ(f->BtnModifierHoraire->text().toStdString(), TraduireCle("EcrImpressionEmploiHorairesModifier"));
  EXPECT_EQ(f->LabelPoliceNom->text().toStdString(), TraduireCle("SupConstNom") + " :");
  EXPECT_EQ(f->LabelPoliceTaille->text().toStdString(), TraduireCle("EcrImpressionEmploiPoliceTailleUtiliseeDansCours"));
  EXPECT_EQ(f->LabelPoliceSouhaitee->text().toStdString(), TraduireCle("EcrImpressionEmploiPoliceSouhaitee") + " :");
  EXPECT_EQ(f->LabelPoliceAutorisee->text().toStdString(), TraduireCle("EcrImpressionEmploiPoliceMinimale") + " :");
  // The comparisons above would also hold if the lookup merely gave the key back; this one shows
  // that the key has a text of its own.
  EXPECT_NE(TraduireCle("EcrImpressionEmploiPoliceMinimale"), "EcrImpressionEmploiPoliceMinimale") << "a French text";
}

// An interrupted mailing leaves the dialog open with its footnote settings as before; the print
// that follows prints them.
TEST_F(ImpressionEmploi, ApresUneInterruptionLesRenvoisReviennent) {
  Adresses();
  CrochetsImpressionEmail.ChoisirOptionsEmail = [](uint8_t, TypeOptionsEmailEmploi& options, bool) {
    options[0] = 1;
    return true;
  };
  CrochetsImpressionEmail.MailerEmplois = [](uint8_t, const TypeDomaineHebdomadaire&, const TypeOptionsEmailEmploi&, uint8_t,
                                             TRapport&, const TSourcePagesRapport&) -> bool {
    // The interruption is thrown from inside the mailer, when the dialog has already changed its
    // footnote settings for the job. Those settings must be restored on this path too.
    throw EExceptionImpressionInterruption(kInterruptionUtilisateur);
  };
  auto f = Fiche(kDonneesEnseignants);
  f->DefinirSelection(enseignants);
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(f->ComboBoxNombreGrilleParPage->findData(2));
  f->ComboBoxNombreGrilleParPageChange();
  // Two clicks run the button's handler both ways and end on the starting state, which the next
  // line requires to be off.
  f->CheckBoxSautPageChaqueRessource->click();
  f->CheckBoxSautPageChaqueRessource->click();
  ASSERT_FALSE(f->SautPageChaqueRessource);
  f->ButtonApercuOuImprimerClick(f->ButtonMailer);
  EXPECT_EQ(f->result(), 0) << "the dialog stays open";
  EXPECT_TRUE(messages.empty()) << "an interruption is silent";
  EXPECT_FALSE(f->OptionsImp().RenvoisSontDelegues);
  EXPECT_FALSE(f->OptionsEmploi().AutoriserSautPageAnticipe);
  const size_t avant = Documents();
  // The same dialog is used again, not a new one, so any setting left over from the interrupted
  // job would show in this print.
  f->ButtonApercuOuImprimerClick(f->ButtonImprimer);
  EXPECT_EQ(Documents(), avant + 1);
  EXPECT_EQ(f->result(), controls::mrOk);
  EXPECT_FALSE(f->Imprimable().Options().RenvoisSontDelegues);
}

// What the publication's report was given when it published (the report lives for one run).
struct Releve {
  bool Publie = false;
  std::vector<int32_t> Vu;
  TFontStyles Style = 0;
  int32_t Grilles = 0;
  // Set by the test before the run, unlike the other fields, which the report fills in: it asks
  // the report to stop as if the user had interrupted it.
  bool Interrompre = false;
};
// Replaces generation by a record of what the report was given. The record belongs to the test and
// must outlive the report, which keeps only a reference to it.
class RapportWebEssai : public TRapportEmploi {
 public:
  RapportWebEssai(const TypeDomaineHebdomadaire& s, std::unique_ptr<TRessourcesGrilles> source, Releve& r)
      : TRapportEmploi(s, std::move(source)), releve_(r) {}
  void Generer() override {
    // Everything is recorded before the interruption is thrown, so the interrupted run can be
    // checked against the same expectations as the complete one.
    releve_.Publie = true;
    releve_.Vu = GetImprimableEmploi().IndicesRessources();
    releve_.Style = GetImprimableEmploi().GetOptionsEmploi().Rendu().Elements[eciDiplome].Style;
    releve_.Grilles = GetImprimableEmploi().GetOptionsEmploi().NbGrillesMaxParPage;
    if (releve_.Interrompre) throw EExceptionImpressionInterruption(kInterruptionUtilisateur);
  }

 private:
  Releve& releve_;
};

// Web mode: the publication's report gets the chosen resources and the dialog's options; a room
// timetable prints its diplomas in italic for the job only, also when the job stops.
TEST_F(ImpressionEmploi, LeRapportDeLaPublicationPublieAvecLesOptionsDeLaFiche) {
  for (const bool interrompre : {false, true}) {
    SCOPED_TRACE(interrompre);
    Releve web;
    web.Interrompre = interrompre;
    // The hook builds the report, gives it the chosen entries and passes its ownership to the
    // dialog; returning true says that a report was supplied.
    CrochetsImpressionWeb.CreerRapport = [&](const TypeDomaineHebdomadaire& s, uint8_t genre, const std::vector<int32_t>& entrees,
                                             std::unique_ptr<TRapport>& rapport) {
      EXPECT_EQ(genre, kGenreSalle);
      auto r = std::make_unique<RapportWebEssai>(s, std::make_unique<TRessourcesGrilles>(genre), web);
      r->GetImprimableEmploi().DefinirIndicesRessources(entrees);
      rapport = std::move(r);
      return true;
    };
    auto f = Fiche(kDonneesSalles, true);
    // A reference into the dialog's own options: read after the job, it shows whether the stored
    // style was put back. Bold is chosen because it differs from the italic expected during the
    // job.
    TFontStyles& style = f->OptionsEmploi().Rendu().Elements[eciDiplome].Style;
    style = ElementEnsemble(fsBold);
    f->ButtonApercuOuImprimerClick(f->ButtonImprimer);
    ASSERT_TRUE(web.Publie);
    EXPECT_EQ(web.Vu, f->EntreesDuChoix(f->ChoixDonnees));
    EXPECT_FALSE(web.Vu.empty());
    EXPECT_EQ(web.Style, ElementEnsemble(fsItalic));
    EXPECT_EQ(web.Grilles, 1);
    EXPECT_EQ(style, ElementEnsemble(fsBold)) << "the stored style back";
    // An interrupted run must not count as published, and leaves the dialog without a result; a
    // complete one closes it with OK.
    EXPECT_EQ(f->PagesPubliees, !interrompre);
    EXPECT_EQ(f->result(), interrompre ? 0 : controls::mrOk);
  }
  // Unset, nothing is published and the dialog stays open.
  CrochetsImpressionWeb.CreerRapport = nullptr;
  auto f = Fiche(kDonneesSalles, true);
  f->ButtonApercuOuImprimerClick(f->ButtonImprimer);
  EXPECT_FALSE(f->PagesPubliees);
}

// The printer button: the installed printers, the one chosen becomes the dialog's printer.
TEST_F(ImpressionEmploi, LeBoutonImprimanteChoisitLImprimante) {
  auto f = Fiche(kDonneesEnseignants);
  platform::Imprimante& imprimante = f->Rapport().Imprimante();
  const std::vector<std::string> noms = imprimante.Imprimantes();
  ASSERT_GE(noms.size(), 2u);
  // Choosing a printer other than the current one makes the change visible: with printer 0
  // current, 1 is picked, otherwise 0.
  const int autre = imprimante.IndiceImprimante() == 0 ? 1 : 0;
  std::vector<std::string> vus;
  // The click below blocks in the printer window's modal loop. The timer is set beforehand so that
  // this code runs inside that loop, reads the list, picks a row and accepts.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    auto* liste = w ? w->findChild<QListWidget*>(QStringLiteral("ListeImprimantes")) : nullptr;
    // Without the expected list nothing is recorded, and the comparison of names after the click
    // fails.
    if (liste == nullptr) return;
    for (int i = 0; i < liste->count(); ++i) vus.push_back(liste->item(i)->text().toStdString());
    liste->setCurrentRow(autre);
    static_cast<QDialog*>(w)->accept();
  });
  f->BtnConfigurerImprimante->click();
  EXPECT_EQ(vus, noms);
  EXPECT_EQ(imprimante.IndiceImprimante(), autre);
  EXPECT_EQ(f->LabelNomImprimante->text().toStdString(), noms[static_cast<size_t>(autre)]);
}

// The plain background colour: chosen in the colour dialog while the plain colouring is on.
TEST_F(ImpressionEmploi, LaCouleurUnieParSaFenetre) {
  auto f = Fiche(kDonneesEnseignants);
  f->show();
  f->RadioButtonFondCouleur->click();
  // The plain colouring is a choice within the background colouring, so the background button is
  // clicked first. The colour panel is usable only once both are on.
  f->RadioButtonFondCouleurUni->click();
  EXPECT_EQ(int(f->OptionsEmploi().CouleurCours), int(impCouleurFondUni));
  ASSERT_TRUE(f->PanelCouleurFondUni->isEnabled());
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
      d->setCurrentColor(QColor(10, 20, 30));
      d->accept();
    }
  });
  f->PanelCouleurFondUni->click();
  // The stored colour is converted before comparing, so the test does not depend on the byte order
  // in which the options keep it.
  EXPECT_EQ(platform::VersQColor(f->OptionsEmploi().RenduGrille.CouleurCoursUni), QColor(10, 20, 30));
  f->RadioButtonCouleurAucune->click();
  EXPECT_FALSE(f->PanelCouleurFondUni->isEnabled());
  f->close();
}

TEST_F(ImpressionEmploi, CapturesDesOnglets) {
  auto f = Fiche(kDonneesDiplomes);
  f->show();
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  for (int i = 0; i < 4; ++i) {
    f->PageControl1->setCurrentIndex(i);
    // Pending events are handled after each change of tab so that the page is laid out before its
    // picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/impression-emploi-%1.png").arg(i)));
  }
  f->close();
}

}  // namespace
}  // namespace velcor::rapports
