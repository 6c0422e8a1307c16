#pragma once
// The field readers of an import: one per importable field of the exchange catalogue (its import
// routine), each a column routine of the importer that reads its cell into the line being imported
// (`LigneImportee`) with its value reader and bounds. In the preview pass a reader also records the
// cell among the preview's cells, with a two-line note when it corrected the value (the text of
// "SupImportErreurChampCorrige") or left it unused ("SupImportErreurChampIgnore") and the reason; in
// the import pass it only reads. The text readers note a cut ("SupImportErreurChampTropLong") and
// blanks removed ("SupImportErreurBlancsEnBoutDeChaine").
//
// Special readers: the curriculum and calendar of a diploma are checked against the base (a note
// only); owners are read on import only for an administrator of the server profile; the teacher's
// password likewise, and it is recorded masked among the cells; a memo's "\xA7" becomes CR LF on
// import; weightings are reals of 0 to 10 stored x 36000 (halves to even), a malformed one leaving
// the line-start weighting; a teacher's contribution is read in minutes within the week's (or the
// year's) bound in both passes and stored in hundredths of an hour, as module durations are; the
// annual duration of a course is read, noted and dropped.

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/VclImportExport.h"
#include "foundation/Calendrier.h"

namespace velcor::echange {

// The values of the line being imported, one field per importable value, in the readers' order.
// Texts without fixed length; durations in time steps or hundredths of an hour as each reader says;
// weightings in 1/36000.
struct TypeLigneImportee {
  std::string ValMatiereCode;
  std::string ValMatiereLibelle;
  std::string ValMatiereFamille;
  std::string ValMatiereLibelleLong;
  int32_t ValMatiereMHJ = 0;
  int32_t ValMatiereMHH = 0;
  std::string ValMatiereIdent;
  std::string ValRessourceIdent;
  std::string ValRessourceCode;
  std::string ValRessourceNom;
  std::string ValRessourceFamille;
  int32_t ValRessourceMHJ = 0;
  int32_t ValRessourceMHH = 0;
  int32_t ValRessourceEffectif = 0;
  std::string ValProfCivilite;
  std::string ValProfPrenom;
  std::string ValProfEmail;
  std::string ValProfNomJF;
  std::string ValProfAdresse1;
  std::string ValProfAdresse2;
  std::string ValProfCodePostal;
  std::string ValProfVille;
  std::string ValProfTelFixe;
  std::string ValProfTelPortable;
  std::string ValProfMatiere;
  std::string ValProfCodeMatiere;
  std::string ValProfIdentMatiere;
  std::string ValProfMotDePasse;
  int32_t ValProfApport = 0;
  TDateTime ValProfDateNaissance = 0;
  std::string ValDiplomeCursus;
  std::string ValDiplomeCalendrier;
  std::string ValDiplomeLibelleLong;
  std::string ValEleveIdent;
  std::string ValEleveIdentDiplome;
  std::string ValEleveNom;
  std::string ValEleveNomJF;
  std::string ValElevePrenom;
  std::string ValEleveSexe;
  std::string ValEleveDiplome;
  std::string ValEleveNoNational;
  std::string ValEleveEMail;
  std::string ValEleveRedoublant;
  std::string ValEleveNationalite;
  std::string ValEleveLieuNaissance;
  std::string ValEleveCodeDiplome;
  std::string ValEleveAdresse1;
  std::string ValEleveAdresse2;
  std::string ValEleveCodePostal;
  std::string ValEleveVille;
  std::string ValEleveTelFixe;
  std::string ValEleveTelPortable;
  std::string ValEleveCursus;
  std::string ValEleveFamille;
  std::string ValEleveModaliteAdmission;
  TDateTime ValEleveDateNaissance = 0;
  std::string ValSalleProprietaire;
  int32_t ValSalleNombre = 0;
  std::string ValSalleLibelleLong;
  std::string ValSalleSite;
  int32_t ValCoursDuree = 0;
  std::string ValCoursTypologie;
  int32_t ValCoursNbSeances = 0;
  std::string ValCoursDiplome;
  std::string ValCoursSalle;
  int32_t ValCoursPonderation = 0;
  int32_t ValCoursPonderationT2 = 0;
  std::string ValCoursProprietaire;
  std::string ValCoursMemo;
  std::string ValCoursCodeProf;
  std::string ValCoursNomProf;
  std::string ValCoursPrenomProf;
  std::string ValCoursCodeSalle;
  std::string ValCoursCodeDiplome;
  int32_t ValCoursEffectif = 0;
  std::string ValCoursSite;
  std::string ValCoursDomaine;
  std::string ValCoursPeriodeCalendrier;
  std::string ValCoursIdentMatiere;
  std::string ValCoursIdentProf;
  std::string ValCoursIdentDiplome;
  std::string ValCoursIdentSalle;
  std::string ValLienNomPartition1;
  std::string ValLienCodePartie1;
  std::string ValLienNomPartie1;
  std::string ValLienNomPartition2;
  std::string ValLienCodePartie2;
  std::string ValLienNomPartie2;
  std::string ValLienIdentDiplome;
  std::string ValLienIdentPartie1;
  std::string ValLienIdentPartie2;
  std::string ValModuleCodeCursus;
  std::string ValModuleNomCursus;
  std::string ValModuleCode;
  std::string ValModuleType;
  std::string ValModuleNom;
  int32_t ValModuleDuree = 0;
};
extern TypeLigneImportee LigneImportee;

// The reader of that name ("LireMatiereCode" ... "LireModuleDuree"), empty for a name no reader has.
TRoutineColonne LecteurImport(std::string_view nom);
// How many readers there are (100).
int NombreLecteursImport();
// Every reader installed into the exchange catalogue under its name.
void InstallerLecteursImport();

// The text a password cell is recorded and shown as.
inline constexpr const char* kMotDePasseMasque = "********";

}  // namespace velcor::echange
