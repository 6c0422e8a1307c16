/*
 * Fills a catalogue from two constant tables, one row per data type and one row per field.
 * DefinirDonneesImportExport walks the type table in order, registers each type on the list it is
 * given, then has AjouterChamps pick out of the field table the rows bearing that type's number.
 * Captions go through the translation during this walk and are stored as finished text. The fields
 * leave here with empty routines: an importable one only carries the name of its reader, so it
 * moves no data until the routines are bound. Row order in both tables is registration order,
 * which the lookups, the screen lists and the settling of contested positions depend on.
 */
#include "exchange/catalogue/DefinitionCatalogue.h"

#include <string>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "kernel/Traduction.h"

namespace velcor::echange {

namespace {

// A row of the data-type table. It holds only plain values and pointers to literals, so the table
// needs no construction at run time and the pointers stay valid for the whole program.
struct LigneDonnee {
  // Joins the two tables: AjouterChamps keeps the field rows whose Donnee equals this number. The
  // number also names the type's section in a saved format (type 5 is [Groupe5]), so renumbering a
  // type detaches the positions users have already saved for it.
  int32_t Numero;
  // Passed on as it stands, without translation, so it stays the same in every language, unlike
  // the label beside it.
  const char* Nom;
  // A translation key, not a text: TraduireCle turns it into the label once, when the type is
  // registered. Nothing here translates it again later.
  const char* CleLibelle;
  // Whether the type is offered for import at all. This is separate from the directions of its
  // fields and nothing here compares the two, so opening a type to import also needs field rows
  // that include the import direction, each naming a reader.
  bool Importable;
  // The same switch for export. The four service types set only this one and their field rows are
  // all export-only, while the modules and the links between parts are the reverse case.
  bool Exportable;
};

// The order of the rows is the order of the data types in the list, and it is neither numeric nor
// the same rank in both directions. kDonneeCours is the eighth row: for import the seven rows
// before it are all importable, so its rank from 0 is 7, but for export kDonneeModules is skipped
// and its rank is 6. Inserting or moving a row therefore shifts ranks; code that needs a stable
// handle should keep the number.
constexpr LigneDonnee kDonnees[] = {
    {kDonneeMatieres, "MATIERE", "SupConstMati\xE8" "res2", true, true},
    {kDonneeModules, "Module", "SupConstCursusModules", true, false},
    {kDonneeEnseignants, "PROFESSEUR", "SupConstEnseignants1", true, true},
    {kDonneeDiplomes, "DIPLOME", "SupConstDiplomes2", true, true},
    {kDonneeEleves, "ETUDIANT", "EcrOngletDonneeEleves", true, true},
    {kDonneeRegroupements, "GROUPE", "SupConstRegroupements1", true, true},
    {kDonneeSalles, "Salles", "SupConstSalles1", true, true},
    {kDonneeCours, "Cours", "SupConstCours1", true, true},
    {kDonneeServicesMatieres, "ServicesMatieres", "SupImportExportServicesMatieres", false, true},
    {kDonneeServicesProfs, "ServicesProfs", "SupConstServices_par_enseignant3", false, true},
    {kDonneeServicesClasses, "ServicesClasses", "SupConstServices_par_dipl\xF4" "me4", false, true},
    {kDonneeServicesSalles, "ServicesSalles", "SupConstServices_par_salle3", false, true},
    {kDonneeLiensParties, "LiensParties", "SupImportExportLiensParties", true, false},
};

// Says which registration method a field row goes through; kSensLesDeux is the two bits together.
// These values are not the direction indexes of the catalogue: there import is 0 and export is 1,
// while here kSensImport is 1 and kSensExport is 2. An unscoped enum converts silently to int32_t,
// so passing one of these as a `sens` argument would compile, yet kSensImport would select the
// export side and kSensExport would run past the two-entry arrays.
enum Sens : uint8_t { kSensImport = 1, kSensExport = 2, kSensLesDeux = 3 };

// A row of the field table, filled by position, so a member added or moved here shifts the meaning
// of each value in the rows below. Only the last member has a default and may be left out. The
// rows of a type are registered in table order, and that order decides ties: when two fields claim
// one position, NormaliserPositions leaves it to the one registered first.
struct LigneChamp {
  // The type's number, written as a plain figure in the rows while the type table uses the kDonnee
  // constants; the two must agree. A row whose number matches no type is passed over without any
  // error, and a type without rows is registered with no field.
  int32_t Donnee;
  // Identifies the field inside its type and says nothing of its rank or column: in type 1, field
  // 10 is the third row and stands in column 2. It must be unique within the type and should not
  // be reused or changed, because saved formats and exported values are keyed by it. Field 41 of
  // type 5, for example, is saved as Col41_0 under [Groupe5], and its value routine is installed
  // for the pair 5 and 41.
  int32_t Numero;
  // Stored untranslated and distinct within a type, but repeated from one type to another:
  // Adresse1 is a field of type 1 and of type 12. A search by name therefore has to start from the
  // right data type. Accented letters are single bytes written as \x escapes, so converting these
  // literals to UTF-8 would change the names themselves.
  const char* Identifiant;
  // Chooses the registration call, and with it which of the following members are used at all. A
  // row that includes import names a reader; an export-only row has a null one.
  Sens Directions;
  // Kind 7 serves both durations and dates, and the Date member tells them apart.
  int32_t Genre;
  // Used only when the field can be exported: the import registration takes no width, which is why
  // the import-only rows hold 0 here.
  int32_t Largeur;
  // Default column in the file, counted from 1, with 0 for a field that is not placed until the
  // user places it. One value is enough because the data types use slot 0 alone. The export-only
  // rows hold 0, and that value is not passed on.
  int32_t PositionImport;
  // Default column for export, numbered independently of import because each direction has fields
  // the other lacks. In type 5, fields 2 and 3 take columns 1 and 2 both ways. Import then puts 37
  // and 39 in columns 3 and 4, while export puts 41, 7 and 8 in columns 3 to 5, so field 9 is
  // column 5 on import and column 6 on export. Adding a field in the middle means renumbering the
  // later rows of that direction only.
  int32_t PositionExport;
  // Translation key of the column caption. In these keys a \x escape swallows every hexadecimal
  // digit after it, so the literal is closed right after the accented byte: in "SupConstDur\xE9"
  // "e", joining the two pieces would read the escape as E9E, which does not fit in a char. Keep
  // the split when editing, above all before a digit or a letter from a to f.
  const char* CleIntitule;
  // Translation key of the longer label. A key may be shared by fields of several types, as
  // SupConstCode is, so changing the text behind it changes the label of each of them.
  const char* CleLibelle;
  // One reader can serve fields of several types: LireMatiereCode is named by types 0, 5 and 7,
  // and LireRessourceNom by types 1, 2, 4 and 6. Installing a routine under such a name reaches
  // all those fields together, so a change of behaviour meant for one type needs a reader name of
  // its own.
  const char* Lecteur;  // the field reader's name (import)
  // Meaningful only with kind 7. Left out, it is false and the field counts as a duration: field
  // 17 of type 1 sets it for a birth date, while field 5 of the same type, also of kind 7, does
  // not.
  bool Date = false;    // a kind-7 field holding dates
};

// clang-format off
const LigneChamp kChamps[] = {
    // 0 "MATIERE"
    {0, 1, "Num\xE9" "ro", kSensExport, 256, 10, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_mati\xE8" "re4", nullptr},
    {0, 2, "ColMatiereCode", kSensLesDeux, 256, 17, 1, 1, "SupImportExportCodeC", "SupConstCode", "LireMatiereCode"},
    {0, 3, "ColMatiereLibelle", kSensLesDeux, 256, 31, 2, 2, "SupImportExportLibelleC", "SupConstLibell\xE9" "2", "LireMatiereLibelle"},
    {0, 4, "ColMatiereFamille", kSensLesDeux, 256, 29, 3, 3, "SupImportExportFamilleC", "SupConstFamille1", "LireMatiereFamille"},
    {0, 5, "ColMatiereMHJ", kSensLesDeux, 7, 6, 4, 4, "SupImportExportMhJournalierC", "SupConstMh_journalier2", "LireMatiereMHJ"},
    {0, 6, "ColMatiereLibelleLong", kSensLesDeux, 256, 66, 5, 5, "SupImportExportLibelleLongC", "SupConstLibell\xE9" "_long3", "LireMatiereLibelleLong"},
    {0, 7, "ColMatiereMHH", kSensLesDeux, 7, 6, 6, 6, "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", "LireMatiereMHH"},
    {0, 8, "ColMatiereIdentifiant", kSensLesDeux, 256, 81, 7, 7, "SupImportExportIdentC", "SupConstIdentifiant", "LireMatiereIdent"},
    // 7 "Module"
    {7, 8, "CodeCursus", kSensImport, 256, 0, 1, 0, "SupImportExportCodeCursusC", "SupImportExportCodeCursus", "LireModuleCodeCursus"},
    {7, 9, "NomCursus", kSensImport, 256, 0, 2, 0, "SupImportExportNomCursusC", "SupImportExportNomCursus", "LireModuleNomCursus"},
    {7, 1, "CodeModule", kSensImport, 256, 0, 3, 0, "SupImportExportCodeModuleC", "SupImportExportCodeModule", "LireModuleCode"},
    {7, 2, "NomModule", kSensImport, 256, 0, 4, 0, "SupImportExportNomModuleC", "SupImportExportNomModule", "LireModuleNom"},
    {7, 3, "CodeMatiereModule", kSensImport, 256, 0, 5, 0, "SupImportExportCodeMatiereC", "SupImportExportCodeMat", "LireMatiereCode"},
    {7, 4, "CodeLibelleModule", kSensImport, 256, 0, 6, 0, "SupImportExportLibelleMatiereC", "SupImportExportNomMat", "LireMatiereLibelle"},
    {7, 5, "IdentMatiereModule", kSensImport, 256, 0, 7, 0, "SupImportExportIdentMatiereC", "SupImportExportIdentMatiere", "LireMatiereIdent"},
    {7, 6, "TypeModule", kSensImport, 256, 0, 8, 0, "SupImportExportTypeC", "SupConstType1", "LireModuleType"},
    {7, 7, "DureeModule", kSensImport, 256, 0, 9, 0, "SupImportExportDureeC", "SupConstDur\xE9" "e", "LireModuleDuree"},
    // 1 "PROFESSEUR"
    {1, 1, "Num\xE9" "ro", kSensExport, 256, 10, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_enseignant3", nullptr},
    {1, 2, "ColProfCivilite", kSensLesDeux, 256, 6, 1, 1, "SupImportExportCiviliteC", "SupConstCivilit\xE9" "2", "LireProfCivilite"},
    {1, 10, "ColProfCode", kSensLesDeux, 256, 17, 2, 2, "SupImportExportCodeC", "SupConstCode", "LireRessourceCode"},
    {1, 3, "ColProfNom", kSensLesDeux, 256, 31, 3, 3, "SupImportExportNomProfesseurC", "SupConstNomProf", "LireRessourceNom"},
    {1, 16, "NomJF", kSensLesDeux, 256, 31, 4, 4, "SupImportExportNomJFC", "SupImportExportNomJFProf", "LireProfNomJF"},
    {1, 11, "ColProfPrenom", kSensLesDeux, 256, 31, 5, 5, "SupImportExportPrenomC", "SupConstPr\xE9" "nom2", "LireProfPrenom"},
    {1, 4, "ColProfFamille", kSensLesDeux, 256, 29, 6, 6, "SupImportExportFamilleC", "SupConstFamille1", "LireRessourceFamille"},
    {1, 5, "ColProfApportAnnuel", kSensLesDeux, 7, 8, 7, 7, "SupImportExportApportC", "SupConstApport1", "LireProfApport"},
    {1, 9, "ColProfMHJ", kSensLesDeux, 7, 6, 8, 8, "SupImportExportMhJournalierC", "SupConstMh_journalier2", "LireRessourceMHJ"},
    {1, 13, "ColProfMHH", kSensLesDeux, 7, 6, 9, 9, "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", "LireRessourceMHH"},
    {1, 12, "ColProfEmail", kSensLesDeux, 256, 51, 10, 10, "SupImportExportEMailC", "SupConstAdresse_mail2", "LireProfEmail"},
    {1, 17, "DateNaiss", kSensLesDeux, 7, 11, 11, 11, "SupImportExportNaissanceC", "SupConstNaissance", "LireProfDateNaissance", true},
    {1, 18, "Adresse1", kSensLesDeux, 256, 61, 12, 12, "SupImportExportAdresse1C", "SupConstAdresse1", "LireProfAdresse1"},
    {1, 19, "Adresse2", kSensLesDeux, 256, 61, 13, 13, "SupImportExportAdresse2C", "SupConstAdresseAdresse2", "LireProfAdresse2"},
    {1, 20, "CodePostal", kSensLesDeux, 256, 6, 14, 14, "SupImportExportCodePostalC", "SupConstCodePostal", "LireProfCodePostal"},
    {1, 21, "Ville", kSensLesDeux, 256, 31, 15, 15, "SupImportExportVilleC", "SupConstVille", "LireProfVille"},
    {1, 22, "TelFixe", kSensLesDeux, 256, 21, 16, 16, "SupImportExportTelFixeC", "SupConstTelFixe", "LireProfTelFixe"},
    {1, 23, "TelPortable", kSensLesDeux, 256, 21, 17, 17, "SupImportExportTelPortC", "SupConstTelPort", "LireProfTelPortable"},
    {1, 24, "ColProfIdentifiant", kSensLesDeux, 256, 81, 18, 18, "SupImportExportIdentC", "SupConstIdentifiant", "LireRessourceIdent"},
    {1, 25, "ColProfMatiere", kSensLesDeux, 256, 255, 19, 19, "SupImportExportMatiereC", "SupImportExportNomMat", "LireProfMatiere"},
    {1, 26, "ColProfCodeMatiere", kSensLesDeux, 256, 255, 20, 20, "SupImportExportCodeMatiereC", "SupImportExportCodeMat", "LireProfCodeMatiere"},
    {1, 27, "ColProfIdentMatiere", kSensLesDeux, 256, 255, 21, 21, "SupImportExportIdentMatiereC", "SupImportExportIdentMatiere", "LireProfIdentMatiere"},
    {1, 28, "ColProfMotDePasse", kSensImport, 256, 0, 22, 0, "SupImportExportMDPC", "SupConstMot_de_passe3", "LireProfMotDePasse"},
    {1, 6, "ColProfOccAnnuel", kSensExport, 7, 8, 0, 22, "SupImportExportOccupationC", "SupConstOccupation1", nullptr},
    {1, 7, "ColProfOccPond", kSensExport, 7, 8, 0, 23, "SupImportExportOccupPondereC", "SupConstOccup._pond\xE9" ".6", nullptr},
    {1, 15, "ColProfPond", kSensExport, 7, 8, 0, 24, "SupImportExportPonderationC", "SupConstPond\xE9" "ration2", nullptr},
    {1, 8, "ColProfEcartAnnuel", kSensExport, 7, 8, 0, 25, "SupImportExportEcartC", "SupConstEcart1", nullptr},
    {1, 14, "ColProfOccPeriode", kSensExport, 7, 8, 0, 26, "SupImportExportOccupationPeriodeC", "SupImportExportOccupationPeriode", nullptr},
    {1, 104, "ColProfNbMois", kSensExport, 3, 6, 0, 0, "SupImportExportNbMoisC", "SupImportExportNbMois", nullptr},
    {1, 105, "ColProfQuotiteMensuelle", kSensExport, 7, 6, 0, 0, "SupImportExportApportMensuelC", "SupImportExportApportMensuel", nullptr},
    {1, 106, "ColProfModeCalcul", kSensExport, 256, 6, 0, 0, "SupImportExportModeC", "SupConstMode1", nullptr},
    {1, 107, "ColProfT1", kSensExport, 7, 7, 0, 0, "SupImportExportT1C", "SupConstT12", nullptr},
    {1, 108, "ColProfStatut", kSensExport, 256, 30, 0, 0, "SupImportExportStatutC", "SupConstStatut1", nullptr},
    {1, 109, "ColProfCoefficient", kSensExport, 5, 6, 0, 0, "SupImportExportCoefficientC", "SupConstCoefficient1", nullptr},
    {1, 110, "ColProfT2Th", kSensExport, 7, 6, 0, 0, "SupImportExportT2C", "SupConstT22", nullptr},
    {1, 111, "ColProfT3", kSensExport, 7, 6, 0, 0, "SupImportExportT3C", "SupConstT32", nullptr},
    {1, 112, "ColProfT1MaxHebdo", kSensExport, 7, 6, 0, 0, "SupImportExportMaxHebdoC", "SupImportExportMaxHebdo", nullptr},
    {1, 113, "ColProfT1MaxCycle", kSensExport, 7, 6, 0, 0, "SupImportExportMaxCycleC", "SupImportExportMaxCycle", nullptr},
    {1, 114, "ColProfT1Annuel", kSensExport, 7, 6, 0, 0, "SupImportExportT1AnnuelC", "SupImportExportT1AnnuelL", nullptr},
    {1, 115, "ColProfT2ThAnnuel", kSensExport, 7, 6, 0, 0, "SupImportExportT2ThAnnuelC", "SupImportExportT2ThAnnuelL", nullptr},
    {1, 116, "ColProfT3AnnuelPourHS", kSensExport, 7, 6, 0, 0, "SupImportExportT3AnnuelPourHSC", "SupImportExportT3AnnuelPourHSL", nullptr},
    {1, 117, "ColProfA1", kSensExport, 7, 6, 0, 0, "SupImportExportA1AnnuelC", "SupImportExportA1AnnuelL", nullptr},
    {1, 118, "ColProfT1Disponible", kSensExport, 7, 6, 0, 0, "SupImportExportT1DisponibleAnnuelC", "SupImportExportT1DisponibleAnnuelL", nullptr},
    {1, 119, "ColProfT3Disponible", kSensExport, 7, 6, 0, 0, "SupImportExportT3DisponibleAnnuelC", "SupImportExportT3DisponibleAnnuelL", nullptr},
    {1, 120, "ColProfHSS", kSensExport, 7, 6, 0, 0, "SupImportExportHSSC", "SupImportExportHSSL", nullptr},
    {1, 121, "ColProfHSA", kSensExport, 7, 6, 0, 0, "SupImportExportHSAC", "SupImportExportHSAL", nullptr},
    {1, 122, "ColProfA2", kSensExport, 7, 6, 0, 0, "SupImportExportA2C", "SupImportExportA2L", nullptr},
    {1, 123, "ColProfHC", kSensExport, 7, 6, 0, 0, "SupImportExportHCC", "SupImportExportHCL", nullptr},
    {1, 124, "ColProfT1Realise", kSensExport, 7, 6, 0, 0, "SupImportExportT1RealiseC", "SupImportExportT1RealiseL", nullptr},
    {1, 125, "ColProfT2ThRealise", kSensExport, 7, 6, 0, 0, "SupImportExportT2ThRealiseC", "SupImportExportT2ThRealiseL", nullptr},
    {1, 126, "ColProfT3Realise", kSensExport, 7, 6, 0, 0, "SupImportExportT3RealiseC", "SupImportExportT3RealiseL", nullptr},
    {1, 127, "ColProfA1Realise", kSensExport, 7, 6, 0, 0, "SupImportExportA1RealiseC", "SupImportExportA1RealiseL", nullptr},
    {1, 128, "ColProfTotal1Realise", kSensExport, 7, 6, 0, 0, "SupImportExportTotal1RealiseC", "SupImportExportTotal1RealiseL", nullptr},
    {1, 129, "ColProfA2Realise", kSensExport, 7, 6, 0, 0, "SupImportExportA2RealiseC", "SupImportExportA2RealiseL", nullptr},
    {1, 130, "ColProfTempDisponible", kSensExport, 7, 6, 0, 0, "SupImportExportTempsDisponibleC", "SupImportExportTempsDisponibleL", nullptr},
    {1, 131, "ColProfT1Restant", kSensExport, 7, 6, 0, 0, "SupImportExportT1RestantC", "SupImportExportT1RestantL", nullptr},
    {1, 132, "ColProfT2ThRestant", kSensExport, 7, 6, 0, 0, "SupImportExportT2ThRestantC", "SupImportExportT2ThRestantL", nullptr},
    {1, 133, "ColProfT3Restant", kSensExport, 7, 6, 0, 0, "SupImportExportT3RestantC", "SupImportExportT3RestantL", nullptr},
    {1, 134, "ColProfA1Restant", kSensExport, 7, 6, 0, 0, "SupImportExportA1RestantC", "SupImportExportA1RestantL", nullptr},
    {1, 135, "ColProfA2Restant", kSensExport, 7, 6, 0, 0, "SupImportExportA2RestantC", "SupImportExportA2RestantL", nullptr},
    {1, 100, "ColProfT1Periode", kSensExport, 7, 8, 0, 0, "SupImportExportT1C", "SupConstT12", nullptr},
    {1, 101, "ColProfT2ThPeriode", kSensExport, 7, 8, 0, 0, "SupImportExportT2C", "SupConstT22", nullptr},
    {1, 102, "ColProfT2ThRealisePeriode", kSensExport, 7, 8, 0, 0, "SupImportExportT2ThRealiseC", "SupImportExportT2ThRealiseL", nullptr},
    {1, 103, "ColProfT3RealisePeriode", kSensExport, 7, 8, 0, 0, "SupImportExportT3RealiseC", "SupImportExportT3RealiseL", nullptr},
    // 3 "DIPLOME"
    {3, 1, "Num\xE9" "ro", kSensExport, 256, 21, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_dipl\xF4" "me4", nullptr},
    {3, 2, "ColClasseCode", kSensLesDeux, 256, 255, 1, 1, "SupImportExportCodeC", "SupConstCode", "LireDiplomeCode"},
    {3, 3, "ColClasseNom", kSensLesDeux, 256, 255, 2, 2, "SupImportExportNomC", "SupConstNom", "LireDiplomeNom"},
    {3, 4, "ColClasseFamille", kSensLesDeux, 256, 29, 3, 3, "SupImportExportFamilleC", "SupConstFamille1", "LireRessourceFamille"},
    {3, 5, "ColClasseEffSaisi", kSensLesDeux, 3, 7, 4, 4, "SupImportExportEffectifC", "SupColonEffSaisiLong", "LireRessourceEffectif"},
    {3, 6, "ColClasseMHJ", kSensLesDeux, 7, 8, 5, 5, "SupImportExportMhJournalierC", "SupConstMh_journalier2", "LireRessourceMHJ"},
    {3, 10, "ColClasseMHH", kSensLesDeux, 7, 6, 6, 6, "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", "LireRessourceMHH"},
    {3, 7, "ColClasseOccAnnuel", kSensExport, 7, 8, 0, 7, "SupImportExportOccupationC", "SupConstOccupation1", nullptr},
    {3, 8, "ColClasseCalendrier", kSensLesDeux, 256, 11, 7, 8, "SupImportExportCalendrierC", "SupConstCalendrier1", "LireDiplomeCalendrier"},
    {3, 9, "ColClasseLibelleLong", kSensLesDeux, 256, 74, 8, 9, "SupImportExportLibelleLongC", "SupConstLibell\xE9" "_long3", "LireDiplomeLibelleLong"},
    {3, 11, "ColClasseCursus", kSensLesDeux, 256, 31, 9, 10, "SupImportExportCursusC", "SupConstCursus1", "LireDiplomeCursus"},
    {3, 12, "ColClasseEffCalcule", kSensExport, 3, 7, 0, 11, "SupImportExportEffectifCalculeC", "SupImportExportNombreEtaudiants", nullptr},
    {3, 13, "ColClasseIdentifiant", kSensLesDeux, 256, 81, 10, 12, "SupImportExportIdentC", "SupConstIdentifiant", "LireRessourceIdent"},
    {3, 14, "IdentEleveClasse", kSensExport, 256, 81, 0, 13, "SupImportExportIdentEleveC", "SupImportExportIdentEleve", nullptr},
    // 12 "ETUDIANT"
    {12, 1, "Num\xE9" "ro", kSensExport, 256, 7, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_Eleve", nullptr},
    {12, 2, "ColEleveNom", kSensLesDeux, 256, 26, 1, 1, "SupImportExportNomProfesseurC", "SupImportExportNomEleve", "LireEleveNom"},
    {12, 13, "NomJFEleve", kSensLesDeux, 256, 26, 2, 2, "SupImportExportNomJFC", "SupImportExportNomJFEleve", "LireEleveNomJF"},
    {12, 3, "ColElevePrenom", kSensLesDeux, 256, 26, 3, 3, "SupImportExportPrenomC", "SupConstPr\xE9" "nom2", "LireElevePrenom"},
    {12, 4, "ColEleveNaissance", kSensLesDeux, 7, 11, 4, 4, "SupImportExportNaissanceC", "SupConstNaissance", "LireEleveDateNaissance", true},
    {12, 11, "LieuNaissance", kSensLesDeux, 256, 31, 5, 5, "SupImportExportLieuNaissanceC", "SupConstLieuNaissance", "LireEleveLieuNaissance"},
    {12, 9, "Nationalit\xE9", kSensLesDeux, 256, 31, 6, 6, "SupImportExportNationaliteC", "SupConstNationalite", "LireEleveNationalite"},
    {12, 5, "ColEleveSexe", kSensLesDeux, 256, 5, 7, 7, "SupImportExportSexeC", "SupConstSexe", "LireEleveSexe"},
    {12, 10, "EMail", kSensLesDeux, 256, 61, 8, 8, "SupImportExportEMailC", "SupConstAdresse_mail2", "LireEleveEMail"},
    {12, 14, "Adresse1", kSensLesDeux, 256, 61, 9, 9, "SupImportExportAdresse1C", "SupConstAdresse1", "LireEleveAdresse1"},
    {12, 15, "Adresse2", kSensLesDeux, 256, 61, 10, 10, "SupImportExportAdresse2C", "SupConstAdresseAdresse2", "LireEleveAdresse2"},
    {12, 16, "CodePostal", kSensLesDeux, 256, 6, 11, 11, "SupImportExportCodePostalC", "SupConstCodePostal", "LireEleveCodePostal"},
    {12, 17, "Ville", kSensLesDeux, 256, 31, 12, 12, "SupImportExportVilleC", "SupConstVille", "LireEleveVille"},
    {12, 18, "TelFixe", kSensLesDeux, 256, 21, 13, 13, "SupImportExportTelFixeC", "SupConstTelFixe", "LireEleveTelFixe"},
    {12, 19, "TelPort", kSensLesDeux, 256, 21, 14, 14, "SupImportExportTelPortC", "SupConstTelPort", "LireEleveTelPortable"},
    {12, 7, "ColEleveNoNation", kSensLesDeux, 256, 17, 15, 15, "SupImportExportNumeroNationalC", "SupConstNumeroNational", "LireEleveNoNational"},
    {12, 12, "CodeDiplome", kSensLesDeux, 256, 17, 16, 16, "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", "LireEleveCodeDiplome"},
    {12, 6, "ColEleveClasse", kSensLesDeux, 256, 31, 17, 17, "SupImportExportDiplomeC", "SupImportExportNomClasse", "LireEleveDiplome"},
    {12, 24, "IdentDiplome", kSensLesDeux, 256, 81, 18, 18, "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", "LireEleveIdentDiplome"},
    {12, 8, "Redoublant", kSensLesDeux, 256, 11, 19, 19, "SupImportRedoublantC", "SupConstRedoublant", "LireEleveRedoublant"},
    {12, 20, "Cursus", kSensLesDeux, 256, 61, 20, 20, "SupImportExportCursusC", "SupConstCursus1", "LireEleveCursus"},
    {12, 21, "ModaliteAdmission", kSensLesDeux, 256, 60, 21, 21, "SupImportExportModAdmissionC", "SupConstModaliteAdmission", "LireEleveModaliteAdmission"},
    {12, 22, "ColEleveFamille", kSensLesDeux, 256, 29, 22, 22, "SupImportExportFamilleC", "SupConstFamille1", "LireEleveFamille"},
    {12, 23, "ColEleveIdentifiant", kSensLesDeux, 256, 81, 23, 23, "SupImportExportIdentC", "SupConstIdentifiant", "LireEleveIdent"},
    // 2 "GROUPE"
    {2, 1, "Num\xE9" "ro", kSensExport, 256, 10, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_groupe3", nullptr},
    {2, 5, "ColGroupeCode", kSensLesDeux, 256, 17, 1, 1, "SupImportExportCodeC", "SupConstCode", "LireRessourceCode"},
    {2, 2, "ColGroupeNom", kSensLesDeux, 256, 30, 2, 2, "SupImportExportNomC", "SupConstNom", "LireRessourceNom"},
    {2, 3, "ColGroupeEffSaisi", kSensLesDeux, 3, 6, 3, 3, "SupImportExportEffectifC", "SupColonEffSaisiLong", "LireRessourceEffectif"},
    {2, 6, "ColGroupeEffCalcule", kSensExport, 3, 6, 0, 4, "SupImportExportEffectifCalculeC", "SupColonEffCalculeLong", nullptr},
    {2, 4, "ColGroupeOcc", kSensExport, 7, 8, 0, 5, "SupImportExportOccupationC", "SupConstOccupation1", nullptr},
    {2, 7, "ColGroupeIdentifiant", kSensLesDeux, 256, 81, 4, 6, "SupImportExportIdentC", "SupConstIdentifiant", "LireRessourceIdent"},
    {2, 8, "IdentEleveGroupe", kSensExport, 256, 81, 0, 7, "SupImportExportIdentEleveC", "SupImportExportIdentEleve", nullptr},
    // 4 "Salles"
    {4, 1, "Num\xE9" "ro", kSensExport, 256, 10, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_salle3", nullptr},
    {4, 9, "ColSalleCode", kSensLesDeux, 256, 17, 1, 1, "SupImportExportCodeC", "SupConstCode", "LireRessourceCode"},
    {4, 2, "ColSalleNom", kSensLesDeux, 256, 31, 2, 2, "SupImportExportNomC", "SupConstNom", "LireRessourceNom"},
    {4, 3, "ColSalleLibelleLong", kSensLesDeux, 256, 74, 3, 3, "SupImportExportLibelleLongC", "SupConstLibell\xE9" "_long3", "LireSalleLibelleLong"},
    {4, 4, "ColSalleFamille", kSensLesDeux, 256, 29, 4, 4, "SupImportExportFamilleC", "SupConstFamille1", "LireRessourceFamille"},
    {4, 5, "ColSalleEff", kSensLesDeux, 3, 6, 5, 5, "SupImportExportCapaciteC", "SupConstCapacit\xE9" "2", "LireRessourceEffectif"},
    {4, 6, "ColSalleNb", kSensLesDeux, 3, 7, 6, 6, "SupImportExportNombreOccurrencesC", "SupConstNombre1", "LireSalleNombre"},
    {4, 7, "ColSalleOcc", kSensExport, 7, 8, 0, 7, "SupImportExportOccupationC", "SupConstOccupation1", nullptr},
    {4, 8, "ColSalleAcces", kSensLesDeux, 256, 5, 7, 8, "SupImportExportProprietaireC", "SupConstPropri\xE9" "taire2", "LireSalleProprietaire"},
    {4, 10, "ColSalleIdentifiant", kSensLesDeux, 256, 81, 8, 9, "SupImportExportIdentC", "SupConstIdentifiant", "LireRessourceIdent"},
    {4, 11, "ColSalleSite", kSensLesDeux, 256, 31, 9, 10, "SupImportExportSiteC", "SupConstSite1", "LireSalleSite"},
    // 5 "Cours"
    {5, 1, "Num\xE9" "ro", kSensExport, 256, 13, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_cours3", nullptr},
    {5, 2, "ColCoursDuree", kSensLesDeux, 7, 7, 1, 1, "SupImportExportDureeC", "SupConstDur\xE9" "e2", "LireCoursDuree"},
    {5, 3, "ColCoursDureeAnnuelle", kSensLesDeux, 7, 10, 2, 2, "SupImportExportDureeCumulC", "SupConstDur\xE9" "e_cumul.4", "LireCoursDureeAnnuelle"},
    {5, 41, "Dur\xE9" "e p\xE9" "riode", kSensExport, 7, 11, 0, 3, "SupImportExportDureePeriodeMaj", "SupImportExportDureePeriode", nullptr},
    {5, 7, "Date d\xE9" "but", kSensExport, 7, 11, 0, 4, "SupImportExportDateDebutC", "SupConstDateDebut", nullptr, true},
    {5, 8, "Date fin", kSensExport, 7, 11, 0, 5, "SupImportExportDateFinC", "SupConstDateFin", nullptr, true},
    {5, 37, "Domaine", kSensImport, 256, 0, 3, 0, "SupImportExportDomaineC", "SupImportExportPeriodeSemaines", "LireCoursDomaine"},
    {5, 39, "CalendrierPeriode", kSensImport, 256, 0, 4, 0, "SupImportExportPeriodeCalendrierC", "SupImportExportPeriodeCalendrier", "LireCoursPeriodeCalendrier"},
    {5, 9, "Nb s\xE9" "ances", kSensLesDeux, 3, 7, 5, 6, "SupImportExportNbSemainesC", "SupImportExportNbSemaines", "LireCoursNbSeances"},
    {5, 10, "Jour", kSensExport, 256, 10, 0, 7, "SupImportExportJourC", "SupConstJour1", nullptr},
    {5, 11, "Heure d\xE9" "but", kSensExport, 256, 6, 0, 8, "SupImportExportHeureDebutC", "SupConstHeure_d\xE9" "but3", nullptr},
    {5, 12, "Heure fin", kSensExport, 256, 6, 0, 9, "SupImportExportHeureFinC", "SupConstHeure_fin2", nullptr},
    {5, 4, "ColCoursTypologie", kSensLesDeux, 256, 14, 6, 10, "SupImportExportTypeC", "SupConstTypologie1", "LireCoursTypologie"},
    {5, 5, "Code mati\xE8" "re", kSensLesDeux, 256, 17, 7, 11, "SupImportExportCodeMatC", "SupImportExportCodeMat", "LireMatiereCode"},
    {5, 6, "ColCoursMatiere", kSensLesDeux, 256, 31, 8, 12, "SupImportExportMatiereC", "SupImportExportNomMat", "LireMatiereLibelle"},
    {5, 32, "CoursIdentMatiere", kSensLesDeux, 256, 81, 9, 13, "SupImportExportIdentMatiereC", "SupImportExportIdentMatiere", "LireCoursIdentMatiere"},
    {5, 25, "Code enseignant", kSensLesDeux, 256, 16, 10, 14, "SupImportExportCodeEnseignantC", "SupImportExportCodeEnseignantL", "LireCoursCodeProf"},
    {5, 28, "Nomenseignant", kSensLesDeux, 256, 30, 11, 15, "SupImportExportNomEnseignantC", "SupImportExportNomEnseignant", "LireCoursNomProf"},
    {5, 29, "Prenomenseignant", kSensLesDeux, 256, 30, 12, 16, "SupImportExportPrenomEnseignantC", "SupImportExportPrenomEnseignant", "LireCoursPrenomProf"},
    {5, 40, "CoursIdentEleve", kSensExport, 256, 81, 0, 17, "SupImportExportIdentEleveC", "SupImportExportIdentEleve", nullptr},
    {5, 33, "CoursIdentProf", kSensLesDeux, 256, 81, 13, 18, "SupImportExportIdentProfC", "SupImportExportIdentProf", "LireCoursIdentProf"},
    {5, 13, "ColCoursProf", kSensExport, 256, 255, 0, 19, "SupImportExportEnseignantC", "SupImportExportPersoEnseignant", nullptr},
    {5, 18, "Code dipl\xF4" "me", kSensLesDeux, 256, 16, 14, 20, "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", "LireCoursCodeDiplome"},
    {5, 14, "Libell\xE9" " dipl\xF4" "me", kSensLesDeux, 256, 255, 15, 21, "SupImportExportLibelleDiplomeC", "SupImportExportNomClasse", "LireCoursDiplome"},
    {5, 34, "CoursIdentDiplome", kSensLesDeux, 256, 81, 16, 22, "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", "LireCoursIdentDiplome"},
    {5, 19, "ColCoursClasse", kSensExport, 256, 47, 0, 23, "SupImportExportCodeEtLibelleDiplomeC", "SupImportExportCodeEtLibelleDiplome", nullptr},
    {5, 26, "Code salle", kSensLesDeux, 256, 16, 17, 24, "SupImportExportCodeSalleC", "SupImportExportCodeSalleL", "LireCoursCodeSalle"},
    {5, 15, "ColCoursSalle", kSensLesDeux, 256, 255, 18, 25, "SupImportExportSalleC", "SupImportExportNomSalle", "LireCoursSalle"},
    {5, 35, "CoursIdentSalle", kSensLesDeux, 256, 81, 19, 26, "SupImportExportIdentSalleC", "SupImportExportIdentSalle", "LireCoursIdentSalle"},
    {5, 16, "ColCoursPond", kSensLesDeux, 256, 255, 20, 27, "SupImportExportPonderationC", "SupConstPond\xE9" "ration2", "LireCoursPonderation"},
    {5, 27, "ColCoursPondT2", kSensLesDeux, 256, 255, 21, 28, "SupImportExportPonderationT2C", "SupConstPond\xE9" "rationT2", "LireCoursPonderationT2"},
    {5, 17, "ColCoursProprietaire", kSensLesDeux, 256, 3, 22, 29, "SupImportExportProprietaireC", "SupConstPropri\xE9" "taire2", "LireCoursProprietaire"},
    {5, 24, "ColCoursMemo", kSensLesDeux, 256, 255, 23, 30, "SupImportExportMemoC", "SupImportExportMemo", "LireCoursMemo"},
    {5, 30, "ColCoursEff", kSensLesDeux, 3, 6, 24, 31, "SupImportExportEffectifC", "SupColonEffSaisiLong", "LireCoursEffectif"},
    {5, 31, "ColCoursEffCalcule", kSensExport, 3, 17, 0, 32, "SupImportExportEffectifCalculeC", "SupColonEffCalculeLong", nullptr},
    {5, 20, "Cap Valley / Code dipl\xF4" "me", kSensExport, 256, 17, 0, 33, "SupExporDefColCODEDIPLOMECVC", "SupExporDefColCODEDIPLOMECV", nullptr},
    {5, 22, "Cap Valley / Code option", kSensExport, 256, 17, 0, 34, "SupExporDefColCODETDOPTIONCVC", "SupExporDefColCODETDOPTIONCV", nullptr},
    {5, 36, "ColCoursSite", kSensLesDeux, 256, 255, 25, 35, "SupImportExportSiteC", "SupConstSite1", "LireCoursSite"},
    {5, 38, "Etudiants", kSensExport, 256, 800, 0, 36, "SupExporDefColEtudiantsMaj", "SupExporDefColEtudiants", nullptr},
    // 11 "ServicesMatieres"
    {11, 1, "Num\xE9" "ro", kSensExport, 256, 7, 0, 0, "SupImportExportNumeroC", "SupImportExportNumeroServiceMatiere", nullptr},
    {11, 2, "ColFamilleSM", kSensExport, 256, 14, 0, 1, "SupImportExportFamilleC", "SupConstFamille1", nullptr},
    {11, 5, "ColMatiereSM", kSensExport, 256, 31, 0, 2, "SupImportExportMatiereC", "SupConstMati\xE8" "re2", nullptr},
    {11, 6, "ColProfesseurSM", kSensExport, 256, 31, 0, 3, "SupImportExportEnseignantC", "SupConstEnseignant1", nullptr},
    {11, 3, "ColDiplomeSM", kSensExport, 256, 31, 0, 4, "SupImportExportDiplomeC", "SupConstDiplome2", nullptr},
    {11, 7, "ColDureeEnseigneeSM", kSensExport, 7, 10, 0, 5, "SupImportExportDureeC", "SupConstDur\xE9" "e2", nullptr},
    {11, 8, "ColDureeSurFeriesSM", kSensExport, 7, 10, 0, 6, "SupImportExportDureeSurFerieC", "SupConstSur_f\xE9" "ri\xE9" "4", nullptr},
    {11, 9, "ColDureeNonPlacesSM", kSensExport, 7, 10, 0, 7, "SupImportExportDureeNonPlaceC", "SupConstNon_plac\xE9" "s3", nullptr},
    {11, 10, "ColDureeTotaleSM", kSensExport, 7, 10, 0, 9, "SupImportExportDureeTotalC", "SupConstTotal1", nullptr},
    // 8 "ServicesProfs"
    {8, 1, "Num\xE9" "ro", kSensExport, 256, 7, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_enseignant3", nullptr},
    {8, 2, "ColFamilleSP", kSensExport, 256, 14, 0, 1, "SupImportExportFamilleC", "SupConstFamille1", nullptr},
    {8, 3, "ColProfesseurSP", kSensExport, 256, 31, 0, 2, "SupImportExportEnseignantC", "SupConstEnseignant1", nullptr},
    {8, 4, "ColMatiereSP", kSensExport, 256, 31, 0, 3, "SupImportExportMatiereC", "SupConstMati\xE8" "re2", nullptr},
    {8, 5, "ColDiplomeSP", kSensExport, 256, 31, 0, 4, "SupImportExportDiplomeC", "SupConstDiplome2", nullptr},
    {8, 6, "ColApportSP", kSensExport, 7, 10, 0, 5, "SupImportExportApportC", "SupConstApport1", nullptr},
    {8, 7, "ColEcartApportSP", kSensExport, 7, 10, 0, 6, "SupImportExportEcartC", "SupConstEcart1", nullptr},
    {8, 8, "ColDureeEnseigneeSP", kSensExport, 7, 10, 0, 7, "SupImportExportDureeEnseigneC", "SupConstEnseign\xE9" "2", nullptr},
    {8, 9, "ColDureeSurFeriesSP", kSensExport, 7, 10, 0, 8, "SupImportExportDureeSurFerieC", "SupConstSur_f\xE9" "ri\xE9" "4", nullptr},
    {8, 10, "ColDureeNonPlacesSP", kSensExport, 7, 10, 0, 9, "SupImportExportDureeNonPlaceC", "SupConstNon_plac\xE9" "s3", nullptr},
    {8, 11, "ColDureePondereeSP", kSensExport, 7, 10, 0, 10, "SupImportExportPonderationC", "SupConstPond\xE9" "ration2", nullptr},
    {8, 12, "ColDureeTotaleSP", kSensExport, 7, 10, 0, 11, "SupImportExportDureeTotalC", "SupConstTotal1", nullptr},
    {8, 13, "Ecart p\xE9" "riode", kSensExport, 7, 10, 0, 12, "SupImportExportEcartPeriodeC", "SupConstEcart_p\xE9" "riode3", nullptr},
    // 9 "ServicesClasses"
    {9, 1, "Num\xE9" "ro", kSensExport, 256, 7, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_dipl\xF4" "me4", nullptr},
    {9, 2, "ColFamilleSC", kSensExport, 256, 14, 0, 1, "SupImportExportFamilleC", "SupConstFamille1", nullptr},
    {9, 3, "ColDiplomeSC", kSensExport, 256, 31, 0, 2, "SupImportExportDiplomeC", "SupConstDiplome2", nullptr},
    {9, 4, "ColComposanteSC", kSensExport, 256, 31, 0, 3, "SupImportExportTdOptionC", "SupConstTd_-_option5", nullptr},
    {9, 5, "ColMatiereSC", kSensExport, 256, 31, 0, 4, "SupImportExportMatiereC", "SupConstMati\xE8" "re2", nullptr},
    {9, 6, "ColProfesseurSC", kSensExport, 256, 31, 0, 5, "SupImportExportEnseignantC", "SupConstEnseignant1", nullptr},
    {9, 7, "ColDureeEnseigneeSC", kSensExport, 7, 10, 0, 6, "SupImportExportDureeC", "SupConstDur\xE9" "e2", nullptr},
    {9, 8, "ColDureeSurFeriesSC", kSensExport, 7, 10, 0, 7, "SupImportExportDureeSurFerieC", "SupConstSur_f\xE9" "ri\xE9" "4", nullptr},
    {9, 9, "ColDureeNonPlacesSC", kSensExport, 7, 10, 0, 8, "SupImportExportDureeNonPlaceC", "SupConstNon_plac\xE9" "s3", nullptr},
    {9, 10, "ColDureeTotaleSC", kSensExport, 7, 10, 0, 9, "SupImportExportDureeTotalC", "SupConstTotal1", nullptr},
    // 10 "ServicesSalles"
    {10, 1, "Num\xE9" "ro", kSensExport, 256, 7, 0, 0, "SupImportExportNumeroC", "SupConstN\xB0" "_salle3", nullptr},
    {10, 2, "ColFamilleSS", kSensExport, 256, 14, 0, 1, "SupImportExportFamilleC", "SupConstFamille1", nullptr},
    {10, 3, "ColSalleSS", kSensExport, 256, 31, 0, 2, "SupImportExportSalleC", "SupConstSalle1", nullptr},
    {10, 4, "ColMatiereSS", kSensExport, 256, 31, 0, 3, "SupImportExportMatiereC", "SupConstMati\xE8" "re2", nullptr},
    {10, 5, "ColProfesseurSS", kSensExport, 256, 31, 0, 4, "SupImportExportEnseignantC", "SupConstEnseignant1", nullptr},
    {10, 6, "ColDiplomeSS", kSensExport, 256, 31, 0, 5, "SupImportExportDiplomeC", "SupConstDiplome2", nullptr},
    {10, 7, "ColDureeEnseigneeSS", kSensExport, 7, 10, 0, 6, "SupImportExportPlacesC", "SupConstPlac\xE9" "s2", nullptr},
    {10, 8, "ColNonPlacesSS", kSensExport, 7, 10, 0, 7, "SupImportExportDureeNonPlaceC", "SupConstNon_plac\xE9" "s3", nullptr},
    {10, 9, "ColDureeTotaleSS", kSensExport, 7, 10, 0, 8, "SupImportExportDureeTotalC", "SupConstTotal1", nullptr},
    // 6 "LiensParties"
    {6, 2, "Code dipl\xF4" "me", kSensImport, 256, 0, 1, 0, "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", "LireRessourceCode"},
    {6, 3, "Dipl\xF4" "pme", kSensImport, 256, 0, 2, 0, "SupImportExportDiplomeC", "SupImportExportNomClasse", "LireRessourceNom"},
    {6, 10, "Ident diplome", kSensImport, 256, 0, 3, 0, "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", "LireLienIdentDiplome"},
    {6, 4, "Nom partition 1", kSensImport, 256, 0, 4, 0, "SupImportExportNomPartition1C", "SupImportExportNomPartition1", "LireLienNomPartition1"},
    {6, 5, "Code partie 1", kSensImport, 256, 0, 5, 0, "SupImportExportCodePartie1C", "SupConstCode_partie_14", "LireLienCodePartie1"},
    {6, 6, "Nom partie 1", kSensImport, 256, 0, 6, 0, "SupImportExportNomPartie1C", "SupConstNom_partie_14", "LireLienNomPartie1"},
    {6, 11, "Ident partie 1", kSensImport, 256, 0, 7, 0, "SupImportExportIdentPartie1C", "SupConstIdent_partie_1", "LireLienIdentPartie1"},
    {6, 7, "Nom partition 2", kSensImport, 256, 0, 8, 0, "SupImportExportNomPartition2C", "SupImportExportNomPartition2", "LireLienNomPartition2"},
    {6, 8, "Code partie 2", kSensImport, 256, 0, 9, 0, "SupImportExportCodePartie2C", "SupConstCode_partie_24", "LireLienCodePartie2"},
    {6, 9, "Nom partie 2", kSensImport, 256, 0, 10, 0, "SupImportExportNomPartie2C", "SupConstNom_partie_24", "LireLienNomPartie2"},
    {6, 12, "Ident partie 2", kSensImport, 256, 0, 11, 0, "SupImportExportIdentPartie2C", "SupConstIdent_partie_2", "LireLienIdentPartie2"},
};
// clang-format on

void AjouterChamps(TDonneeImportExport& donnee) {
  // Goes through the whole table for each type, so the rows of a type need not be adjacent and the
  // blocks need not follow the order of the type table. Only the relative order of rows within one
  // type matters, since it becomes their registration order.
  for (const LigneChamp& l : kChamps) {
    // The filter comes before the translation calls, so each row's captions are looked up only for
    // the type that owns the row, not once per data type.
    if (l.Donnee != donnee.Numero) continue;
    // Both captions are resolved here into strings and handed to the field, so they keep the
    // language in force when the catalogue is built. A change of language afterwards does not
    // reach them unless the catalogue is built again.
    const std::string intitule = TraduireCle(l.CleIntitule);
    const std::string libelle = TraduireCle(l.CleLibelle);
    TChampImportExport* champ = nullptr;
    // There is no default branch, and the pointer starts out null, so each value of Directions has
    // to set it: the lines after the switch use it without a test. A new enumerator needs its own
    // case here before any row uses it.
    switch (l.Directions) {
      case kSensLesDeux:
        // The first false says the field is not a group, the next two that it is mandatory in
        // neither direction. The two empty braces are routines with no target, to be replaced when
        // the installed ones are bound. Each position goes in a one-entry list, which gives a
        // default to slot 0 only.
        champ = donnee.AjouterChamp(l.Numero, false, l.Identifiant, intitule, libelle, l.Genre, false, false, {}, {},
                                    l.Largeur, {l.PositionImport}, {l.PositionExport});
        break;
      case kSensImport:
        // Takes neither width nor export position, so whatever an import-only row holds for those
        // two has no effect.
        champ = donnee.AjouterChampImport(l.Numero, false, l.Identifiant, intitule, libelle, l.Genre, false, {},
                                          {l.PositionImport});
        break;
      case kSensExport:
        // The mirror case: the row's import position is not passed on, and the width is.
        champ = donnee.AjouterChampExport(l.Numero, false, l.Identifiant, intitule, libelle, l.Genre, false, {},
                                          l.Largeur, {l.PositionExport});
        break;
    }
    // The registration methods have no parameter for the date mark or the reader name, so both are
    // set afterwards on the field they return. The field belongs to the data type's own list; the
    // pointer is only borrowed here and must not be freed.
    champ->Date = l.Date;
    // The test is required, since building a std::string from a null pointer is undefined
    // behaviour. An export-only field thus keeps its empty NomLecteur, which marks it as not
    // importable.
    if (l.Lecteur != nullptr) champ->NomLecteur = l.Lecteur;
  }
}

// The twenty family groups, filled or switched off by the export screen.
void AjouterGroupesFamilles(TDonneeImportExport& donnee) {
  // Counts from 1 because n is the number shown in the captions; the field number is brought back
  // to a zero offset below. The first group therefore gets kPremierGroupeFamille itself and the
  // last kPremierGroupeFamille + kNombreGroupesFamille - 1.
  for (int32_t n = 1; n <= kNombreGroupesFamille; ++n) {
    // The group number is inserted into the translated pattern, so the groups share one pair of
    // keys and differ only by n.
    const std::string intitule = TraduireFormat("SupImportExportFormatFamilleC_D", {n});
    const std::string libelle = TraduireFormat("SupImportExportFormatFamille_D", {n});
    // The caption is passed twice, as identifier and as column caption, so the name of a group
    // varies with the language and its number is the dependable handle. That range of numbers must
    // stay clear of 1 to 13, already taken by the rows of type 8. The default position 0 keeps a
    // group out of the columns until something places it, and restoring the defaults unplaces it
    // again. The routine is left empty and no sub-field is added here.
    donnee.AjouterChampExport(kPremierGroupeFamille + n - 1, true, intitule, intitule, libelle, kGenreDate, false, {},
                              10, {0});
  }
}

}  // namespace

// Adds to the list without emptying it or looking for types already there, so it is meant to run
// once on a fresh list. The translation has to be ready before the call, because the captions are
// fixed by what it answers at that moment. Binding the routines is a separate step that can only
// come after this one, when the fields exist.
void DefinirDonneesImportExport(TListeDonneesImportExport& liste) {
  // Each type is completed, fields included, before the next one is registered, so the order of
  // the list is exactly that of the rows.
  for (const LigneDonnee& d : kDonnees) {
    // The type has to exist first because its fields are registered on it. The list owns it
    // through a unique_ptr, so this pointer stays good even when later additions make the vector
    // move its elements.
    TDonneeImportExport* donnee =
        liste.AjouterDonnee(d.Numero, d.Nom, TraduireCle(d.CleLibelle), d.Importable, d.Exportable);
    AjouterChamps(*donnee);
    // Only type 8 receives the family groups, and they come after its ordinary rows on purpose of
    // order: in a contest for a position the field registered first wins. If a group and
    // ColMatiereSP both claimed column 3, normalising the positions would leave it to
    // ColMatiereSP.
    if (d.Numero == kDonneeServicesProfs) AjouterGroupesFamilles(*donnee);
  }
}

}  // namespace velcor::echange
