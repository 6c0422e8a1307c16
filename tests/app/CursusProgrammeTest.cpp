// The curricula in the program as main wires it: the modules and curricula page opened from the
// menus in its curricula mode, the curriculum list's rows, counts, sort texts and red names, the
// creation row and the name entry with their refusals, the deletion refused while a class follows,
// the copy with its contributions and modules and its bounded search of a free name (a refusal that
// is not about the name stops it, reported once), the diplomas that follow the selection, and the
// window that adds subjects with their types to the selected curricula.
#include "tests/app/FixtureCursus.h"

namespace velcor::ecrans {
namespace {

TEST(TexteTriCursus, SortTextsByKindCutAndUnpaddedDurations) {
  struct Cas {
    uint8_t genre;
    const char* code;
    const char* nom;
    int32_t duree;
    const char* sousFamille;
    const char* attendu;
  } cas[] = {
      {kTriCursusCode, "C1", "Commerce", 3000, "", "C1 Commerce 0003000"},
      {kTriCursusNom, "C1", "Commerce", 3000, "", "Commerce C1 0003000"},
      {kTriCursusFamille, "C1", "Commerce", 3000, "Tertiaire", "Tertiaire Commerce C1"},
      {kTriCursusDuree, "C1", "Commerce", 3000, "", "0003000 Commerce C1"},
      // From 10,000,000 hundredths on the figure is not padded: it sorts by its first digits.
      {kTriCursusDuree, "", "A", 12345678, "", "12345678 A "},
      {kTriCursusNom, "", "B", 9999999, "", "B  9999999"},
      // 30 characters of name and 20 of code: the duration falls past the 50.
      {kTriCursusNom, "CCCCCCCCCCCCCCCCCCCC", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", 1,
       "", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN CCCCCCCCCCCCCCCCCCC"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteTriCursus(c.genre, c.code, c.nom, c.duree, c.sousFamille), c.attendu) << c.attendu;
  EXPECT_LT(TexteTriCursus(kTriCursusDuree, "", "A", 12345678, ""), TexteTriCursus(kTriCursusDuree, "", "A", 2000000, ""))
      << "compared as texts, the longer figure is not the larger";
}

TEST(NomCopieCursus, CandidatesKeepTheNameWithinThirtyCharacters) {
  const std::string prefixe = "Copie de ";
  EXPECT_EQ(NomCopieCursus(prefixe, "Commerce", 0), "Copie de Commerce");
  EXPECT_EQ(NomCopieCursus(prefixe, "Commerce", 1), "Copie de Commerce (2)");
  EXPECT_EQ(NomCopieCursus(prefixe, "Commerce", 9), "Copie de Commerce (10)");
  const std::string trente(30, 'X');
  EXPECT_EQ(NomCopieCursus(prefixe, trente, 0), trente) << "the name itself first";
  EXPECT_EQ(NomCopieCursus(prefixe, trente, 1), std::string(26, 'X') + " (2)");
  EXPECT_EQ(NomCopieCursus(prefixe, "Gestion des entreprises", 1), "Gestion des entrepr (2)")
      << "prefix, name and suffix too long: the name ends with the suffix";
}

TEST_F(CursusProgramme, TheListShowsTheShownAndExtractedCurriculaCountsThemAndReddensTheEmptyOnes) {
  const uint32_t commerce = Cursus("Commerce", "C1");
  const uint32_t vente = Cursus("Vente", "V1");
  const uint32_t vide = Cursus("Vide");
  const uint32_t ancien = Cursus("Ancien");
  const uint32_t module = Module("Accueil");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, commerce, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1500, physique, module, kGenreApportModule, td));
  ASSERT_TRUE(LierModuleAuCursus(commerce, module));
  ASSERT_TRUE(LierModuleAuCursus(vente, module));
  XiAllerA(TableCursus, ancien);
  TableCursus->DansExtraction = 0;
  ASSERT_TRUE(XiModifier(TableCursus));

  RemplirTableListeCursus();
  EXPECT_EQ(NombreCursusListe(0), 4);
  EXPECT_EQ(NombreCursusListe(1), 4);
  EXPECT_EQ(NombreCursusListe(2), 3) << "the curriculum out of the extraction has no row";
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Commerce", "Vente", "Vide"}));
  EXPECT_EQ(TexteTitreListeCursus(), "Cursus : 3 / 4");
  EXPECT_EQ(TexteCelluleCursus(commerce, "ColModuleDuree"), "45h00") << "its own and its module's hours";
  EXPECT_FALSE(CursusSansContenu(commerce));
  EXPECT_FALSE(CursusSansContenu(vente)) << "a module is enough";
  EXPECT_TRUE(CursusSansContenu(vide));

  // The reduction hides a curriculum through a subject of its modules.
  XiAllerA(TableMatieres, physique);
  TableMatieres->Visible = 0;
  ASSERT_TRUE(XiModifier(TableMatieres));
  OptionDonneesVisibles = 1;
  EXPECT_TRUE(CursusReduit(vente));
  RemplirTableListeCursus();
  EXPECT_EQ(TexteTitreListeCursus(), "Cursus : 1 / 2");
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Vide"}));

  // By duration: the empty one first.
  OptionDonneesVisibles = 0;
  RemplirTableListeCursus();
  GenreTriListeCursus = kTriCursusDuree;
  RecalculerTextesTriCursus();
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Vide", "Vente", "Commerce"}));
  EXPECT_EQ(LigneDuCursus(commerce), 3);
  EXPECT_EQ(LigneDuCursus(ancien), 0);
}

TEST_F(CursusProgramme, TheCreationRowAndTheNameEntryRefuseATakenNameWithOneMessage) {
  const uint32_t commerce = Cursus("Commerce");
  EXPECT_EQ(CreerCursusDeLaListe("   "), 0u) << "blanks only make nothing";
  EXPECT_TRUE(messages.empty());
  const uint32_t vente = CreerCursusDeLaListe("Vente  ");
  ASSERT_NE(vente, 0u);
  EXPECT_EQ(Nom(vente), "Vente");
  EXPECT_EQ(CreerCursusDeLaListe("commerce"), 0u) << "names compare without case";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), Cp("Ce nom est déjà dans la liste."));
  EXPECT_EQ(bips, 1);

  EXPECT_FALSE(RenommerCursus(vente, " Commerce "));
  EXPECT_EQ(Nom(vente), "Vente") << "the old name stays";
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(RenommerCursus(vente, "Vente et commerce"));
  EXPECT_TRUE(ChangerCodeCursus(commerce, " CO "));
  XiAllerA(TableCursus, commerce);
  EXPECT_EQ(CodeCursusCourant(), "CO");
}

TEST_F(CursusProgramme, ACurriculumAClassFollowsIsKeptAndTheOthersGoAfterOneQuestion) {
  const uint32_t suivi = Cursus("Suivi");
  const uint32_t libre = Cursus("Libre");
  Classe("BTS 1", "B1", suivi);
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, libre, kGenreApportCursus, cours));

  EXPECT_FALSE(SupprimerCursusAvecConfirmation({suivi}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("SupAffCursusSuppressionImpossible"));
  EXPECT_TRUE(XiAllerA(TableCursus, suivi));

  reponseMessage = controls::mrNo;
  EXPECT_FALSE(SupprimerCursusAvecConfirmation({suivi, libre}));
  EXPECT_TRUE(XiAllerA(TableCursus, libre)) << "No keeps them";
  reponseMessage = controls::mrYes;
  EXPECT_TRUE(SupprimerCursusAvecConfirmation({suivi, libre}));
  EXPECT_EQ(messages.back(), TraduireCle("SupAffCursusCertainsCursussOccupes") + TraduireCle("SupConstVoulez-vous_supprimer3") +
                                 " " + TraduireCle("SupAffCursusVoulezVousSupprimerLesCursussSelec"))
      << "the question speaks of the whole selection";
  EXPECT_TRUE(XiAllerA(TableCursus, suivi));
  EXPECT_FALSE(XiAllerA(TableCursus, libre));
  EXPECT_EQ(NombreApportsDElement(libre, kGenreApportCursus), 0) << "its contributions went with it";
}

TEST_F(CursusProgramme, ACopyTakesTheContributionsAndModulesUnderTheFirstFreeName) {
  const std::string trente = "Gestion et administration PME";  // 29 characters
  const uint32_t long30 = Cursus(trente + "S", "G1");
  const uint32_t commerce = Cursus("Commerce", "C1");
  const uint32_t module = Module("Accueil");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, commerce, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1200, physique, commerce, kGenreApportCursus, td));
  ASSERT_TRUE(LierModuleAuCursus(commerce, module));
  // "Copie de Commerce" is taken: the copy is the second candidate.
  Cursus("Copie de Commerce");

  const std::vector<uint32_t> copies = DupliquerCursus({commerce, long30});
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(Nom(copies[0]), trente.substr(0, 26) + " (2)") << "the lower number first; 30 characters, the end replaced";
  EXPECT_EQ(Nom(copies[1]), "Copie de Commerce (2)");
  XiAllerA(TableCursus, copies[1]);
  EXPECT_EQ(CodeCursusCourant(), "C1");
  EXPECT_EQ(NombreApportsDElement(copies[1], kGenreApportCursus), 2);
  EXPECT_EQ(HeuresApportsDElement(copies[1], kGenreApportCursus), 4200);
  EXPECT_EQ(ModulesDuCursus(copies[1]), std::vector<uint32_t>{module});
  EXPECT_TRUE(messages.empty());
}

TEST_F(CursusProgramme, ACopyRefusedForAnotherReasonThanItsNameStopsAndIsReportedOnce) {
  const uint32_t commerce = Cursus("Commerce", "C1");
  // Without the right the first free name is refused: no other name is tried. (A code that names
  // no user signs in for consultation.)
  reseau::CodeUtilisateurConnecte = "XYZ";
  ASSERT_FALSE(reseau::DroitCreerCursus());
  EXPECT_TRUE(DupliquerCursus({commerce}).empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("SupAffCursusCopieImpossible") + " Commerce");
  EXPECT_EQ(XiNombre(TableCursus), 1);

  // The server answers no curriculum: one request, then the report.
  reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;
  VersLePair();
  messages.clear();
  EXPECT_TRUE(DupliquerCursus({commerce}).empty());
  EXPECT_EQ(Commandes(CM_CREER_CURSUS).size(), 1u);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(CursusProgramme, ThePageShowsTheListWithTheDiplomasOfTheSelectedCurricula) {
  const uint32_t commerce = Cursus("Commerce", "C1");
  const uint32_t vente = Cursus("Vente", "V1");
  Cursus("Vide");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, commerce, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(4500, physique, vente, kGenreApportCursus, td));
  Classe("BTS Commerce 1", "BC1", commerce);
  Classe("BTS Commerce 2", "BC2", commerce);
  Classe("BTS Vente", "BV", vente);

  TFicheListeCursus* liste = OuvrirPageCursus();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreCursus);
  EXPECT_EQ(DonneeModuleCursus.ModeCourant, kModeCursus) << "the mode asked";
  EXPECT_TRUE(FicheAffichageDonneeModuleCursus->BtnAffDonneeCursus->isChecked());
  EXPECT_EQ(liste->ListeCursus->RowCount() - liste->ListeCursus->FixedRows(), 3);
  EXPECT_EQ(platform::DepuisQString(liste->LabelTitreCursus->text()), "Cursus : 3 / 3");
  TFicheListeCursusSelectionDiplome* diplomes = DiplomesDesCursusAffiches();
  ASSERT_NE(diplomes, nullptr);
  EXPECT_EQ(NombreDiplomesDesCursus(), 0);
  EXPECT_EQ(platform::DepuisQString(diplomes->LabelCursusSelectionDiplome->text()),
            TraduireCle("EcrCursusLstDiplomeTitreMultiSelection") + " : 0");

  // One curriculum selected: its two classes, titled with it.
  liste->SelectionnerCursusListe({commerce});
  liste->ListeCursus->SurSelection(liste->ListeCursus);
  EXPECT_EQ(NombreDiplomesDesCursus(), 2);
  EXPECT_EQ(platform::DepuisQString(diplomes->LabelCursusSelectionDiplome->text()),
            TraduireCle("EcrCursusLstDiplomeTitre") + " Commerce : 2");
  const shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreCursus];
  EXPECT_EQ(e.ElementCourant, commerce);
  EXPECT_EQ(texte_court::Lire(TamponCursusCourant.Libelle, kLongueurLibelleCursus), "Commerce");

  // Editer > "Tout sélectionner": the three classes, each once and each in grey (one of two).
  ASSERT_TRUE(commandes::SelectionnerToutPresent(0));
  commandes::CmdSelectionnerToutClick(0);
  EXPECT_EQ(liste->ListeCursus->NombreSelectionnes(), 3);
  EXPECT_EQ(NombreDiplomesDesCursus(), 3);
  for (int32_t n = 1; n <= 3; ++n) {
    ASSERT_TRUE(AllerALigneDiplomeDesCursus(n));
    EXPECT_EQ(TableDiplomesDesCursus->NombreCursus, 1);
  }
  ASSERT_TRUE(AllerALigneDiplomeDesCursus(3));
  EXPECT_EQ(LibelleDiplomeDesCursus(false, true, " "), "BTS Vente");
  EXPECT_EQ(LibelleDiplomeDesCursus(true, false, " "), "BV");
  EXPECT_EQ(platform::DepuisQString(diplomes->LabelCursusSelectionDiplome->text()),
            TraduireCle("EcrCursusLstDiplomeTitreMultiSelection") + " : 3");
  liste->ListeCursus->Liste->viewport()->update();
  QApplication::processEvents();
  Capturer(*page_, "cursus_liste_diplomes");

  // The main delete command: the followed curricula stay, "Vide" goes.
  reponseMessage = controls::mrYes;
  EXPECT_TRUE(shell::SupprimerSelectionPageCourante());
  EXPECT_EQ(NombreCursusListe(2), 2);
  EXPECT_EQ(liste->ListeCursus->RowCount() - liste->ListeCursus->FixedRows(), 2);
}

TEST_F(CursusProgramme, TheListCreatesFromItsCreationRowAndCopiesFromTheMenu) {
  TFicheListeCursus* liste = OuvrirPageCursus();
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->ListeCursus->FixedRows(), 2) << "the creation row, with the right to create";
  saisies = {"Commerce"};
  liste->ActiverColonneCursus("ColModuleLibelle", 1);
  ASSERT_EQ(NombreCursusListe(2), 1);
  EXPECT_EQ(liste->ListeCursus->NombreSelectionnes(), 1) << "the new curriculum is selected";
  EXPECT_EQ(liste->CollecterSelectionCursus(), std::vector<uint32_t>{CursusDeLigne(1)});

  saisies = {"Commerce et vente"};
  liste->ActiverColonneCursus("ColModuleLibelle", liste->ListeCursus->FixedRows());
  EXPECT_EQ(Nom(CursusDeLigne(1)), "Commerce et vente");

  // Editer > "Dupliquer": one question, then the copy, selected.
  reponseMessage = controls::mrYes;
  ASSERT_TRUE(shell::CommandeMenuPresente("CmdDupliquerCursusClick"));
  shell::CommandeMenuInstallee("CmdDupliquerCursusClick")(0);
  EXPECT_EQ(messages.back(), TraduireCle("EcrCoursConfirmerDupliquerSelection") + " ?");
  ASSERT_EQ(NombreCursusListe(2), 2);
  const std::vector<uint32_t> choisis = liste->CollecterSelectionCursus();
  ASSERT_EQ(choisis.size(), 1u);
  EXPECT_EQ(Nom(choisis[0]), "Copie de Commerce et vente");
}

TEST_F(CursusProgramme, SubjectsStandUnderHeadingsThatOpenAndCloseAndARebuildLosesTheTicks) {
  ASSERT_TRUE(CreerTypologieCours("Sans", 0));
  const uint32_t mecanique = Matiere("ME", Cp("Mécanique"));
  ASSERT_TRUE(CreerFamille(kFamilleMatieres, Cp("Pôle")));
  const uint32_t pole = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Sciences", pole));
  ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(TableSousFamilles), maths));

  RemplirSujetsEtTypes(false);
  EXPECT_EQ(NombreSujetsVisibles(), 2) << "the headings M and P, closed";
  EXPECT_EQ(TypologiesCochees().size(), 0u);
  EXPECT_EQ(NombreTypesSelection(), 2) << "a type without structure is not offered";
  CliquerSujet(1, false);
  EXPECT_EQ(NombreSujetsVisibles(), 4) << "M opened: Maths and Mécanique right after it";
  ASSERT_TRUE(AllerALigneSujet(2));
  EXPECT_EQ(TableSujetsSelection->Matiere, maths);
  CliquerSujet(2, false);
  EXPECT_TRUE(MatieresCochees().empty()) << "only the tick column ticks";
  CliquerSujet(2, true);
  CocherType(2);
  EXPECT_EQ(MatieresCochees(), std::vector<uint32_t>{maths});
  EXPECT_EQ(TypologiesCochees(), std::vector<uint32_t>{td});
  EXPECT_TRUE(ValidationPossible());

  // The family sort: Physique has no sub-family and heads first, without a heading text.
  TriSujets = {1, false};
  RemplirSujetsEtTypes(false);
  EXPECT_TRUE(MatieresCochees().empty()) << "a rebuild loses the ticks";
  EXPECT_EQ(NombreSujetsVisibles(), 2);
  ASSERT_TRUE(AllerALigneSujet(1));
  EXPECT_EQ(TableSujetsSelection->Libelle[0], 1);
  EXPECT_EQ(TableSujetsSelection->Libelle[1], '\0');
  CliquerSujet(1, false);
  ASSERT_TRUE(AllerALigneSujet(2));
  EXPECT_EQ(TableSujetsSelection->Matiere, mecanique);
  ASSERT_TRUE(AllerALigneSujet(3));
  EXPECT_EQ(TableSujetsSelection->Matiere, physique);
  ASSERT_TRUE(AllerALigneSujet(4));
  EXPECT_EQ(texte_court::Lire(TableSujetsSelection->Libelle, kLongueurLibelleSujet), "Sciences");
  TriSujets = {};
  LibererSujetsEtTypes();
}

TEST_F(CursusProgramme, EveryElementSubjectAndTypeIsTriedAndTheRefusalsAreCountedOnce) {
  const uint32_t a = Cursus("Commerce");
  const uint32_t b = Cursus("Vente");
  const uint32_t module = Module("Accueil");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, a, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1500, maths, module, kGenreApportModule, td));
  ASSERT_TRUE(LierModuleAuCursus(b, module));
  RemplirSujetsEtTypes(false);
  CliquerSujet(1, false);
  CliquerSujet(2, true);
  CocherType(1);
  CocherType(2);
  ASSERT_EQ(MatieresCochees(), std::vector<uint32_t>{maths});

  // 2 curricula x 1 subject x 2 types: (Maths, Cours) in Commerce already, (Maths, TD) by Vente's module.
  const BilanApports bilan = AjouterApportsSelection({a, b}, kGenreApportCursus);
  EXPECT_EQ(bilan.Essais, 4);
  EXPECT_EQ(bilan.Refus, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrLstSelectionModuleMessageEchec") + " " +
                                 TraduireCle("EcrLstSelectionModuleMessageEchecCursusMulti") + " : 2/4");
  EXPECT_TRUE(ChercherApportMatiere(kGenreApportCursus, a, maths, td));
  EXPECT_TRUE(ChercherApportMatiere(kGenreApportCursus, b, maths, cours));
  EXPECT_EQ(HeuresApportsDElement(a, kGenreApportCursus), 3000) << "0 hours changes no existing contribution";

  // One curriculum, one subject, two types of which one is there: 1/2, naming it.
  messages.clear();
  const BilanApports seul = AjouterApportsSelection({a}, kGenreApportCursus);
  EXPECT_EQ(seul.Refus, 2) << "both pairs are now Commerce's";
  EXPECT_EQ(messages.back(), TraduireCle("EcrLstSelectionModuleMessageEchec") + " " +
                                 TraduireCle("EcrLstSelectionModuleMessageEchecCursusMono") + " Commerce : 2/2");
  LibererSujetsEtTypes();
}

TEST_F(CursusProgramme, TheSelectionWindowAddsTheTickedSubjectsAndTypesToTheSelectedCurricula) {
  const uint32_t commerce = Cursus("Commerce", "C1");
  TFicheListeCursus* liste = OuvrirPageCursus();
  ASSERT_NE(liste, nullptr);
  liste->SelectionnerCursusListe({commerce});
  liste->ListeCursus->SurSelection(liste->ListeCursus);
  bool vue = false;
  QTimer::singleShot(0, [&vue] {
    TFicheListeSelectionModule* f = FicheListeSelectionModule();
    ASSERT_NE(f, nullptr);
    vue = true;
    EXPECT_FALSE(f->BtnValider->isEnabled());
    controls::TOrzStringList* m = f->ListeSelectionMatiere;
    // Open the heading M, tick Maths, then tick the type TD.
    m->ChangerCelluleCourante(1, m->FixedRows(), true, false);
    f->ListeSelectionMatiereClick();
    m->ChangerCelluleCourante(0, m->FixedRows() + 1, true, false);
    f->ListeSelectionMatiereClick();
    EXPECT_FALSE(f->BtnValider->isEnabled()) << "no type ticked yet";
    controls::TOrzStringList* t = f->ListeSelectionType;
    t->ChangerCelluleCourante(0, t->FixedRows() + 1, true, false);
    f->ListeSelectionTypeClick();
    EXPECT_TRUE(f->BtnValider->isEnabled());
    QApplication::processEvents();
    Capturer(*f, "cursus_selection_matieres_types");
    f->BtnValiderClick();
  });
  EXPECT_EQ(AjouterMatieresAuxCursusSelectionnes(), controls::mrOk);
  EXPECT_TRUE(vue);
  EXPECT_TRUE(ChercherApportMatiere(kGenreApportCursus, commerce, maths, td));
  EXPECT_EQ(NombreApportsDElement(commerce, kGenreApportCursus), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(CursusSansContenu(commerce)) << "its name is no longer red";
}

}  // namespace
}  // namespace velcor::ecrans
