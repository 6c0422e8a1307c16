// The field readers of an import as one table of (reader, cell text, pass) -> (value of the line
// being imported, note of the cell): texts, counts, durations at 2 steps an hour and 20 a day,
// weightings, memos, week numbers, birth dates, calendars, owners, the annual duration dropped,
// and the password never recorded as typed; and the text cells' short way against the text reading.

#include "exchange/import/LecteursChampsImport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "data/base/GlobalesBase.h"
#include "data/tables/Calendriers.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/LecturesImport.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/ConteneurRessources.h"
#include "platform/core/Modules.h"

namespace velcor::echange {
namespace {

using L = TypeLigneImportee;
// The literal is split after \xE9 because a hex escape takes every hex digit that follows, so the
// f and a of "faut2" would otherwise be read as part of the character code.
constexpr const char kCleDefaut[] = "SupConstD\xE9" "faut2";

// The line-start values the handlers give.
TypeLigneImportee Debut() {
  // The values set below are markers. After a reader has run, a field that still holds its marker
  // was left alone, which differs from one set to an empty text or to zero.
  TypeLigneImportee l;
  // A blank LireMatiereLibelle cell must leave "debut", while an empty LireCoursDomaine cell must
  // leave "", and the marker tells the two apart.
  l.ValRessourceNom = l.ValMatiereCode = l.ValMatiereLibelle = l.ValProfEmail = l.ValEleveEMail = "debut";
  l.ValProfMotDePasse = l.ValSalleProprietaire = l.ValCoursMemo = l.ValCoursDomaine = l.ValDiplomeCalendrier = "debut";
  // 7 differs from the corrected values the table expects: "abc" as a count leaves 7, "-5" gives 0
  // and a room number of "0" gives 1.
  l.ValRessourceEffectif = l.ValSalleNombre = l.ValMatiereMHJ = l.ValCoursDuree = l.ValModuleDuree = l.ValProfApport = 7;
  // Weightings are held in units of 1/36000, so 36000 is a weighting of 1. "11" is brought down to
  // 360000, that is 10, and "0.0000138888" comes to 0.49999968 units, just under a half, and so
  // gives 0.
  l.ValCoursPonderation = 36000;
  // 5 is neither day 0, expected from an empty or too early date, nor today's number, expected
  // from a date in the future.
  l.ValProfDateNaissance = l.ValEleveDateNaissance = 5;
  return l;
}

// These three helpers take a pointer to member and read the global LigneImportee when called, so
// one table can name fields of different types and compare them all as text.
std::string TexteLu(std::string L::*champ) { return LigneImportee.*champ; }
std::string EntierLu(int32_t L::*champ) { return std::to_string(LigneImportee.*champ); }
// The cast drops any time of day, so dates compare as whole day numbers.
std::string DateLue(TDateTime L::*champ) { return std::to_string(static_cast<int64_t>(LigneImportee.*champ)); }

TEST(LecteursChampsImport, EachReaderStoresItsValueAndNotesItsCell) {
  // The grid is a global shared with other tests, so it is copied here and put back at the end.
  const GeometrieGrille geometrie = Geometrie;
  // Two slots an hour make a slot of 30 minutes: "3h20" is 6.67 slots, expected as 6 with a note
  // that it is not a multiple of the step.
  Geometrie.CreneauxParHeure = 2;
  // LireMatiereMHJ is bounded by one day, so "30" comes back as these 20 slots.
  Geometrie.CreneauxParJour = 20;
  // With 30-minute slots this bounds a yearly contribution at 100 x 30 x 52 = 156000 minutes, or
  // 260000 hundredths of an hour. "3000" hours is 180000 minutes and is brought down to that,
  // while "1h20" is 80 minutes and gives 133.
  Geometrie.PlacesParSemaine = 100;
  // The user's preferences (above this floor) say no calendar week numbers.
  SemainesCalendairesUtilisateur = [] { return false; };
  const std::string code = reseau::CodeUtilisateurConnecte;
  // The owner cases depend on this code: "ABC" is accepted without a note, and "XYZ" gets a note
  // naming "ABC" as the replacement.
  reseau::CodeUtilisateurConnecte = "ABC";
  // A note is two translated lines, what was done with the field and then why, joined by CR LF.
  // Building it from keys keeps the expectations independent of the wording.
  const auto cle = [](const char* premier, const char* second) {
    return TraduireCle(premier) + "\r\n" + TraduireCle(second);
  };
  const std::string C = "SupImportErreurChampCorrige", I = "SupImportErreurChampIgnore";
  // Today is taken in local time, so around midnight it can differ from the UTC day.
  const auto jour = [] {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return platform::EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  };
  const auto aujourdhui = [&] { return std::to_string(static_cast<int64_t>(jour())); };
  struct Cas {
    const char* lecteur;
    std::string texte;
    bool apercu;
    // A function and not a value, because the field must be read after the reader has run, whereas
    // the table is built before any reader is called.
    std::function<std::string()> valeur;
    std::string attendue;
    // Compared in the preview only. An import case leaves it empty even when its value is
    // corrected, as with "1200" brought down to 999.
    std::string note;  // "" for none
  };
  // The pass can change the value as well as the note. In a memo the \xA7 character becomes a line
  // break in the import but stays as typed in the preview. The owner "XYZ" is held by the line in
  // the preview, while the import leaves "debut". Texts are cut to the field's maximum:
  // "ABCDEFGHIJKLMNO QRST" keeps its first 15 characters.
  const Cas cas[] = {
      {"LireRessourceNom", "  Atelier ", true, [] { return TexteLu(&L::ValRessourceNom); }, "Atelier",
       cle(C.c_str(), "SupImportErreurBlancsEnBoutDeChaine")},
      {"LireMatiereCode", "ABCDEFGHIJKLMNO QRST", true, [] { return TexteLu(&L::ValMatiereCode); }, "ABCDEFGHIJKLMNO",
       cle(C.c_str(), "SupImportErreurChampTropLong")},
      {"LireMatiereLibelle", "   ", true, [] { return TexteLu(&L::ValMatiereLibelle); }, "debut", ""},
      {"LireRessourceEffectif", "abc", true, [] { return EntierLu(&L::ValRessourceEffectif); }, "7",
       cle(I.c_str(), "SupImportErreurChampMalForme")},
      {"LireRessourceEffectif", "-5", true, [] { return EntierLu(&L::ValRessourceEffectif); }, "0",
       cle(C.c_str(), "SupImportErreurValeurNegative")},
      {"LireRessourceEffectif", "1200", false, [] { return EntierLu(&L::ValRessourceEffectif); }, "999", ""},
      {"LireSalleNombre", "0", true, [] { return EntierLu(&L::ValSalleNombre); }, "1",
       cle(C.c_str(), "SupImportErreurValeurNegativeOuNulle")},
      {"LireProfEmail", "secretariat.lycee", true, [] { return TexteLu(&L::ValProfEmail); }, "debut",
       cle(I.c_str(), "SupImportErreurEMailMalForme")},
      {"LireEleveEMail", "secretariat.lycee", true, [] { return TexteLu(&L::ValEleveEMail); }, "secretariat.lycee", ""},
      {"LireMatiereMHJ", "3h20", true, [] { return EntierLu(&L::ValMatiereMHJ); }, "6",
       cle(C.c_str(), "SupImportErreurValeurNonMultiplePasHoraire")},
      {"LireMatiereMHJ", "30", true, [] { return EntierLu(&L::ValMatiereMHJ); }, "20",
       cle(C.c_str(), "SupImportErreurSeuilJourDepasse")},
      {"LireMatiereMHJ", "-2", true, [] { return EntierLu(&L::ValMatiereMHJ); }, "0", ""},
      {"LireCoursDuree", "0", true, [] { return EntierLu(&L::ValCoursDuree); }, "1",
       cle(C.c_str(), "SupImportErreurValeurNegativeOuNulle")},
      {"LireModuleDuree", "12,5", false, [] { return EntierLu(&L::ValModuleDuree); }, "1250", ""},
      {"LireProfApport", "1h20", false, [] { return EntierLu(&L::ValProfApport); }, "133", ""},
      // The contribution is read in minutes in the preview too (bound: 100 places of 30 minutes, 52 weeks).
      {"LireProfApport", "1h20", true, [] { return EntierLu(&L::ValProfApport); }, "133", ""},
      {"LireProfApport", "3000", true, [] { return EntierLu(&L::ValProfApport); }, std::to_string(156000 * 100 / 60),
       cle(C.c_str(), "SupImportErreurSeuilAnnuelDepasse")},
      {"LireCoursPonderation", "1.00001", true, [] { return EntierLu(&L::ValCoursPonderation); }, "36000",
       cle(C.c_str(), "SupImportErreurPonderationArrondie")},
      {"LireCoursPonderation", "1,00001", false, [] { return EntierLu(&L::ValCoursPonderation); }, "36000", ""},
      {"LireCoursPonderation", "11", true, [] { return EntierLu(&L::ValCoursPonderation); }, "360000",
       cle(C.c_str(), "SupImportErreurSeuilMaxDepasse")},
      {"LireCoursPonderation", "0.0000138888", false, [] { return EntierLu(&L::ValCoursPonderation); }, "0", ""},
      // A malformed weighting keeps the line-start weighting, in both passes.
      {"LireCoursPonderation", "abc", true, [] { return EntierLu(&L::ValCoursPonderation); }, "36000",
       cle(C.c_str(), "SupImportErreurChampMalFormeDefaut")},
      {"LireCoursPonderation", "abc", false, [] { return EntierLu(&L::ValCoursPonderation); }, "36000", ""},
      {"LireCoursMemo", "ligne 1\xA7ligne 2", false, [] { return TexteLu(&L::ValCoursMemo); }, "ligne 1\r\nligne 2", ""},
      {"LireCoursMemo", "ligne 1\xA7ligne 2", true, [] { return TexteLu(&L::ValCoursMemo); }, "ligne 1\xA7ligne 2", ""},
      {"LireCoursDomaine", "", true, [] { return TexteLu(&L::ValCoursDomaine); }, "",
       cle(I.c_str(), "SupImportErreurFormatDomaine")},
      {"LireEleveDateNaissance", "29/12/1899", true, [] { return DateLue(&L::ValEleveDateNaissance); }, "0",
       cle(C.c_str(), "SupImportErreurValeurHorsLimites")},
      {"LireEleveDateNaissance", "", true, [] { return DateLue(&L::ValEleveDateNaissance); }, "0",
       cle(C.c_str(), "SupImportErreurChampMalForme")},
      {"LireProfDateNaissance", "", true, [] { return DateLue(&L::ValProfDateNaissance); }, "0",
       cle(I.c_str(), "SupImportErreurChampMalForme")},
      {"LireProfDateNaissance", "01/01/2999", true, [] { return DateLue(&L::ValProfDateNaissance); }, aujourdhui(),
       cle(C.c_str(), "SupImportErreurValeurHorsLimites")},
      // Today is no later than today; tomorrow is, once today was read.
      {"LireEleveDateNaissance", platform::DateCourte(jour()), true, [] { return DateLue(&L::ValEleveDateNaissance); },
       aujourdhui(), ""},
      {"LireEleveDateNaissance", platform::DateCourte(jour() + 1), true, [] { return DateLue(&L::ValEleveDateNaissance); },
       aujourdhui(), cle(C.c_str(), "SupImportErreurValeurHorsLimites")},
      {"LireDiplomeCalendrier", "", true, [] { return TexteLu(&L::ValDiplomeCalendrier); }, "",
       cle(C.c_str(), "SupImportErreurCalendrierInconnu")},
      {"LireDiplomeCalendrier", TraduireCle(kCleDefaut), true, [] { return TexteLu(&L::ValDiplomeCalendrier); },
       TraduireCle(kCleDefaut), ""},
      // Not an administrator: another user's code is noted, and the import keeps the line-start owner.
      {"LireSalleProprietaire", "XYZ", true, [] { return TexteLu(&L::ValSalleProprietaire); }, "XYZ",
       TraduireCle(C) + "\r\n" + TraduireFormat("SupConstCet_utilisateur_est_inconnu,_il_sera_rem8", {std::string("ABC")})},
      {"LireSalleProprietaire", "ABC", true, [] { return TexteLu(&L::ValSalleProprietaire); }, "ABC", ""},
      {"LireSalleProprietaire", "XYZ", false, [] { return TexteLu(&L::ValSalleProprietaire); }, "debut", ""},
      {"LireProfMotDePasse", "secret", false, [] { return TexteLu(&L::ValProfMotDePasse); }, "debut", ""},
  };
  // One importer serves every case, so the pass has to be set again for each of them.
  TOrzFichierImport importeur;
  for (const Cas& c : cas) {
    // A fresh line for each case, otherwise a value stored by an earlier reader could pass for the
    // marker or for the expected result.
    LigneImportee = Debut();
    CreerCellulesImport();
    // Readers are not given the line number. They record their cell under this global, which has
    // to be set before the call.
    LigneCourante = 1;
    importeur.FixerVisualisation(c.apercu ? 1 : 0);
    const TRoutineColonne lecteur = LecteurImport(c.lecteur);
    // An unknown name gives an empty routine, so the test stops here instead of calling it.
    ASSERT_TRUE(lecteur) << c.lecteur;
    bool continuer = true, ecrire = true;
    std::string texte = c.texte;
    // The 2 is the column under which the cell is looked up below. The last three arguments are
    // variables because the reader may write to them.
    lecteur(importeur, 2, 256, 0, 0, continuer, texte, ecrire);
    // A refused or corrected value must not stop the import, so this stays true even for cells
    // such as "abc".
    EXPECT_TRUE(continuer);
    EXPECT_EQ(texte, c.texte) << "the cell text is left as it is";
    EXPECT_EQ(c.valeur(), c.attendue) << c.lecteur << " '" << c.texte << "' " << (c.apercu ? "preview" : "import");
    TypeCelluleImport cellule;
    // The result says whether a cell exists at this line and column. When it is false, cellule
    // holds nothing to check.
    const bool enregistree = CelluleImport(1, 2, cellule);
    EXPECT_EQ(enregistree, c.apercu) << c.lecteur << ": cells are recorded in the preview only";
    if (enregistree) {
      EXPECT_EQ(MessageCellule(cellule), c.note) << c.lecteur << " '" << c.texte << "'";
      // The flag and the note go together: a cell is flagged exactly when it has a note.
      EXPECT_EQ(cellule.Signalee, c.note.empty() ? 0 : 1) << c.lecteur;
    }
  }

  // The annual duration is read, noted and dropped; its column shows as not imported.
  LigneImportee = Debut();
  CreerCellulesImport();
  // The last case of the table ran as an import, which records no cells, so the preview has to be
  // set again.
  importeur.FixerVisualisation(1);
  bool continuer = true, ecrire = true;
  std::string texte = "abc";
  LecteurImport("LireCoursDureeAnnuelle")(importeur, 3, 256, 0, 0, continuer, texte, ecrire);
  TypeCelluleImport cellule;
  ASSERT_TRUE(CelluleImport(1, 3, cellule));
  EXPECT_EQ(cellule.NonImportee, 1);
  EXPECT_EQ(MessageCellule(cellule), cle(I.c_str(), "SupImportErreurChampMalForme"));

  // A password is recorded masked: the text typed is nowhere among the cells.
  texte = "secret";
  // Recorded in column 4 of the same table, so the walk below passes over the cell of the annual
  // duration as well.
  LecteurImport("LireProfMotDePasse")(importeur, 4, 256, 0, 0, continuer, texte, ecrire);
  ASSERT_TRUE(CelluleImport(1, 4, cellule));
  EXPECT_EQ(TexteCellule(cellule), kMotDePasseMasque);
  // Walks the records in the order of index 1, CellulesImport giving the current one. The walk
  // ends when a move fails or when the current record number is 0.
  for (bool b = XiPremier(CellulesImport, 1); b && XiNumeroCourant(CellulesImport) != 0; b = XiSuivant(CellulesImport, 1))
    EXPECT_EQ(TexteCellule(*CellulesImport).find("secret"), std::string::npos);

  // An exact count: adding or removing a reader means changing it here. The next check is the one
  // that ties the readers to the catalogue's fields.
  EXPECT_EQ(NombreLecteursImport(), 100);
  EXPECT_EQ(ChampsSansRoutine(0), std::vector<std::string>{}) << "every importable field of the catalogue has its reader";
  EXPECT_FALSE(LecteurImport("LireRien"));
  // The cells and the globals are put back so that later tests do not start with this test's
  // table, user or grid.
  LibererCellulesImport();
  LigneCourante = 0;
  reseau::CodeUtilisateurConnecte = code;
  SemainesCalendairesUtilisateur = nullptr;
  Geometrie = geometrie;
}

// Most cells of a text column take a short way. Whatever the text, the field's bounds, the value
// the field held and the pass, the field, the cell and its note are those the text reading gives.
TEST(LecteursChampsImport, TextCellsReadAsTheTextReadingReadsThem) {
  // Already ends with the line break, so the reason is appended to it directly.
  const std::string C = TraduireCle("SupImportErreurChampCorrige") + "\r\n";
  struct Lecteur {
    const char* nom;
    // These repeat the bounds the named reader uses itself. If a reader's bounds change, they must
    // change here too, or LireTexte is asked a different question.
    int32_t minimum, maximum;
    std::string L::*champ;
  };
  // The bounds fall on either side of the sample texts: "abcde" fits the 5 characters of
  // LireProfCivilite and "abcdef" does not, "a" fits LireEleveSexe and "ab" does not.
  // LireRessourceNom differs by its minimum of 1, which makes the empty text a case of its own.
  const Lecteur lecteurs[] = {{"LireProfCivilite", 0, 5, &L::ValProfCivilite},
                              {"LireRessourceNom", 1, 30, &L::ValRessourceNom},
                              {"LireEleveSexe", 0, 1, &L::ValEleveSexe}};
  TOrzFichierImport importeur;
  for (const Lecteur& l : lecteurs)
    for (const char* texte : {"", "a", "ab", "abcde", "abcdef", " a", "a ", "\tab", "a b", "abcdefghijklmnop",
                              "abcdefghijklmnopq", "  ", "\t", " abcde ", "abcdef ", "\t ab", " abcdefghijklmno",
                              "abcdefghijklmno ", " abcdefghijklmnop", " abcdefghijklmnopq "})
      // The field as the line before left it, or emptied at the line's start with its room kept.
      for (const char* avant : {"", "xyz", "une valeur plus longue", "-"})
        for (bool apercu : {true, false}) {
          // "-" is a mark and not a value: it asks for a field that is empty but has held a longer
          // text.
          const bool videe = std::string_view(avant) == "-";
          // LireTexte receives the field's earlier value, because a text it does not accept may
          // leave that value in place, and the reader has to do the same.
          std::string attendu = videe ? "" : avant;
          const TypeResultatLecture r = LireTexte(texte, l.minimum, l.maximum, attendu);
          // LireTexte returns a single result, so a text that is both too long and blank at an
          // end, such as "abcdef " for 5 characters, gets one note. Any other result has no note.
          const std::string note = r == RL_SurMaximum    ? C + TraduireCle("SupImportErreurChampTropLong")
                                   : r == RL_BlancsEnBout ? C + TraduireCle("SupImportErreurBlancsEnBoutDeChaine")
                                                          : "";
          const std::string cas = std::string(l.nom) + " '" + texte + "' into '" + avant + (apercu ? "' preview" : "' import");
          // The long value is assigned before the clear so that the string has a buffer to keep
          // when it is emptied.
          LigneImportee.*l.champ = videe ? "une valeur plus longue" : avant;
          if (videe) (LigneImportee.*l.champ).clear();
          CreerCellulesImport(CellulesAttendues(uint64_t{1} << 16));
          LigneCourante = 1;
          importeur.FixerVisualisation(apercu ? 1 : 0);
          bool continuer = true, ecrire = true;
          std::string lu = texte;
          LecteurImport(l.nom)(importeur, 3, 256, 0, 0, continuer, lu, ecrire);
          // Checked in both passes, whereas the cell checks further down apply to the preview
          // alone.
          EXPECT_EQ(LigneImportee.*l.champ, attendu) << cas;
          TypeCelluleImport cellule;
          // Also fails if an import pass records a cell, since the lookup must then return false.
          ASSERT_EQ(CelluleImport(1, 3, cellule), apercu) << cas;
          if (!apercu) continue;
          // The cell keeps the text as typed, with its blanks and its full length, even where the
          // field received a trimmed or shortened one.
          EXPECT_EQ(TexteCellule(cellule), texte) << cas;
          EXPECT_EQ(MessageCellule(cellule), note) << cas;
          EXPECT_EQ(cellule.Signalee, note.empty() ? 0 : 1) << cas;
        }
  LibererCellulesImport();
  LigneCourante = 0;
}

// The notes a file meets again and again (names typed with blanks, counts over their maximum or
// under their minimum, a text cut, a malformed address, another user's code as owner, whose note
// names the user), alternating within a line and from one line to the next: every cell reads its
// own note back, in a pass appending its cells, once the table has been read in the middle of the
// pass (the cells then inserted one by one), and in the next preview after a language change.
TEST(LecteursChampsImport, NotesMetAgainAndAgainReadBackAsEachCellWasNoted) {
  // Each line of the passes below replaces the connected user, so the code is kept to be put back
  // at the end.
  const std::string code = reseau::CodeUtilisateurConnecte;
  const auto note = [](const char* premier, const char* second) { return TraduireCle(premier) + "\r\n" + TraduireCle(second); };
  const char* const C = "SupImportErreurChampCorrige";
  const char* const I = "SupImportErreurChampIgnore";
  // One column of the imagined file: its reader, its two alternating texts, and a function giving
  // the note expected on a line. The function's k is the index of the text used.
  struct Colonne {
    const char* lecteur;
    const char* textes[2];  // on even lines, on odd ones
    std::function<std::string(int32_t ligne, int k)> note;
  };
  const std::vector<Colonne> colonnes = {
      {"LireRessourceNom", {" Nom ", "Nom"}, [&](int32_t, int k) { return k == 0 ? note(C, "SupImportErreurBlancsEnBoutDeChaine") : ""; }},
      {"LireRessourceEffectif", {"1200", "12"}, [&](int32_t, int k) { return k == 0 ? note(C, "SupImportErreurSeuilMaxDepasse") : ""; }},
      {"LireSalleNombre", {"0", "150"},
       [&](int32_t, int k) { return note(C, k == 0 ? "SupImportErreurValeurNegativeOuNulle" : "SupImportErreurSeuilMaxDepasse"); }},
      {"LireSalleProprietaire", {"XYZ", "XYZ"},
       [&](int32_t ligne, int) {
         return TraduireCle(C) + "\r\n" +
                TraduireFormat("SupConstCet_utilisateur_est_inconnu,_il_sera_rem8", {"U" + std::to_string(ligne)});
       }},
      {"LireProfEmail", {"secretariat.lycee", "a@b.fr"}, [&](int32_t, int k) { return k == 0 ? note(I, "SupImportErreurEMailMalForme") : ""; }},
      {"LireMatiereCode", {"ABCDEFGHIJKLMNO QRST", " ABC "},
       [&](int32_t, int k) { return note(C, k == 0 ? "SupImportErreurChampTropLong" : "SupImportErreurBlancsEnBoutDeChaine"); }},
      {"LireProfCivilite", {"M.", "  "}, [&](int32_t, int k) { return k == 0 ? "" : note(C, "SupImportErreurBlancsEnBoutDeChaine"); }},
  };
  TOrzFichierImport importeur;
  // Set once for the three passes, all of them previews, as cells are not recorded otherwise.
  importeur.FixerVisualisation(1);
  // Runs one whole preview and reads every cell back. An ASSERT that fails inside returns from
  // this lambda only, so the test goes on to its next steps and its cleanup.
  const auto apercu = [&](const char* cas, bool luAuMilieu) {
    SCOPED_TRACE(cas);
    // Each pass starts with a new table, so cells of the pass before cannot answer for this one.
    CreerCellulesImport(CellulesAttendues(uint64_t{1} << 16));
    constexpr int32_t kLignes = 6;
    for (int32_t ligne = 1; ligne <= kLignes; ++ligne) {
      LigneCourante = ligne;
      // The owner's note names the user, another one at each line.
      reseau::CodeUtilisateurConnecte = "U" + std::to_string(ligne);
      // Lines and columns both go up, so cells arrive in the order of their line and column.
      // Columns are numbered from 1, hence c + 1.
      for (size_t c = 0; c < colonnes.size(); ++c) {
        bool continuer = true, ecrire = true;
        std::string texte = colonnes[c].textes[ligne % 2];
        LecteurImport(colonnes[c].lecteur)(importeur, static_cast<int32_t>(c + 1), 256, 0, 0, continuer, texte, ecrire);
      }
      TypeCelluleImport lue;
      if (luAuMilieu && ligne == 2) {
        ASSERT_TRUE(CelluleImport(1, 1, lue));
      }
    }
    // Ends the recording before the cells are read back.
    TerminerCellulesImport();
    for (int32_t ligne = 1; ligne <= kLignes; ++ligne)
      for (size_t c = 0; c < colonnes.size(); ++c) {
        TypeCelluleImport cellule;
        ASSERT_TRUE(CelluleImport(ligne, static_cast<int32_t>(c + 1), cellule)) << ligne << "," << c + 1;
        // The expected note is translated now and not when the table of columns was built, so the
        // same columns serve again once the language has changed.
        const std::string attendue = colonnes[c].note(ligne, ligne % 2);
        EXPECT_EQ(MessageCellule(cellule), attendue) << colonnes[c].lecteur << " line " << ligne;
        EXPECT_EQ(cellule.Signalee, attendue.empty() ? 0 : 1) << colonnes[c].lecteur << " line " << ligne;
        EXPECT_EQ(TexteCellule(cellule), colonnes[c].textes[ligne % 2]);
      }
  };
  apercu("appended", false);
  apercu("the table read in the middle", true);

  // Another language for the next preview.
  TDictionnaire* dictionnaire = ObtenirDictionnaire();
  ASSERT_NE(dictionnaire, nullptr);
  // Kept so that the dictionary can be returned to this module before the other one is released.
  const platform::HandleModule francais = dictionnaire->ModuleRessources();
  // The process number in the name keeps test programs running at the same time from writing to
  // the same file.
  const std::string fichier =
      (std::filesystem::temp_directory_path() / ("velcor-notes-import-" + std::to_string(getpid()) + ".mlg")).string();
  {
    std::string elements;
    // These eight keys are all those used by the notes of the columns above. The %s of the last
    // one receives the user's code.
    for (const auto& [cle, texte] : std::initializer_list<std::pair<const char*, const char*>>{
             {C, "Corrected"},
             {I, "Ignored"},
             {"SupImportErreurBlancsEnBoutDeChaine", "Blanks at the ends"},
             {"SupImportErreurSeuilMaxDepasse", "Over the maximum"},
             {"SupImportErreurValeurNegativeOuNulle", "Negative or zero"},
             {"SupImportErreurChampTropLong", "Too long"},
             {"SupImportErreurEMailMalForme", "Malformed address"},
             {"SupConstCet_utilisateur_est_inconnu,_il_sera_rem8", "Unknown user, %s instead"}})
      elements += std::string("<chaine cle=\"") + cle + "\">" + texte + "</chaine>\r\n";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded. Binary mode keeps the container's bytes unchanged.
    std::ofstream(fichier, std::ios::binary)
        << *platform::EncoderConteneur({{platform::kTypeDonnees, "CHAINES",
                                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n" + elements +
                                             "</chaines>\r\n"}});
  }
  const platform::HandleModule anglais = platform::ChargerModuleDonnees(fichier);
  ASSERT_NE(anglais, 0u);
  // The change takes two steps: Preparer says whether the module is accepted, and only then does
  // Valider put it in use.
  if (dictionnaire->Preparer(anglais)) {
    dictionnaire->Valider(anglais);
    // Shows that the language has really changed. Without this the next pass could succeed with
    // the same texts as before and prove nothing.
    EXPECT_EQ(TraduireCle(C), "Corrected");
    // A note text remembered from the earlier previews would still be in the first language here
    // and would not match.
    apercu("after a language change", false);
    // Back to the program's language for the tests after this one.
    EXPECT_TRUE(dictionnaire->Preparer(francais));
    dictionnaire->Valider(francais);
  } else {
    // Records the failure without leaving the test, so the module, the file and the globals below
    // are still cleaned up.
    ADD_FAILURE() << "the other language is not taken";
  }
  // Gives back the dictionary obtained above, once the last use of it in this test is over.
  RelacherDictionnaire();
  // Comes after the return to the first language, so that the dictionary no longer relies on this
  // module when it goes. The file is removed only after its module is released.
  platform::LibererModule(anglais);
  std::filesystem::remove(fichier);

  LibererCellulesImport();
  LigneCourante = 0;
  reseau::CodeUtilisateurConnecte = code;
}

}  // namespace
}  // namespace velcor::echange
