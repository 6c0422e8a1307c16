#include "exchange/import/LecteursChampsImport.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <climits>
#include <cmath>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/LecturesImport.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::echange {

TypeLigneImportee LigneImportee;

namespace {

enum class Sorte : uint8_t {
  Texte, EMail, PasJour, PasSemaine, Effectif, Nombre, DureeCours, DureeAnnuelle, DureeModule, Apport,
  NaissanceProf, NaissanceEleve, Cursus, Calendrier, Proprietaire, MotDePasse, Memo, Ponderation, Domaine,
  PeriodeCalendrier,
};

struct Lecteur {
  const char* Nom;
  Sorte Genre;
  std::string TypeLigneImportee::*Texte;
  int32_t TypeLigneImportee::*Entier;
  TDateTime TypeLigneImportee::*Date;
  int32_t Minimum;
  int32_t Maximum;
};

const Lecteur kLecteurs[] = {
    {"LireMatiereCode", Sorte::Texte, &TypeLigneImportee::ValMatiereCode, nullptr, nullptr, 0, 16},
    {"LireMatiereLibelle", Sorte::Texte, &TypeLigneImportee::ValMatiereLibelle, nullptr, nullptr, 1, 30},
    {"LireMatiereFamille", Sorte::Texte, &TypeLigneImportee::ValMatiereFamille, nullptr, nullptr, 0, 28},
    {"LireMatiereLibelleLong", Sorte::Texte, &TypeLigneImportee::ValMatiereLibelleLong, nullptr, nullptr, 0, 65},
    {"LireMatiereMHJ", Sorte::PasJour, nullptr, &TypeLigneImportee::ValMatiereMHJ, nullptr, 0, 0},
    {"LireMatiereMHH", Sorte::PasSemaine, nullptr, &TypeLigneImportee::ValMatiereMHH, nullptr, 0, 0},
    {"LireMatiereIdent", Sorte::Texte, &TypeLigneImportee::ValMatiereIdent, nullptr, nullptr, 0, 80},
    {"LireRessourceIdent", Sorte::Texte, &TypeLigneImportee::ValRessourceIdent, nullptr, nullptr, 0, 80},
    {"LireRessourceCode", Sorte::Texte, &TypeLigneImportee::ValRessourceCode, nullptr, nullptr, 0, 16},
    {"LireDiplomeCode", Sorte::Texte, &TypeLigneImportee::ValRessourceCode, nullptr, nullptr, 0, 255},
    {"LireRessourceNom", Sorte::Texte, &TypeLigneImportee::ValRessourceNom, nullptr, nullptr, 1, 30},
    {"LireDiplomeNom", Sorte::Texte, &TypeLigneImportee::ValRessourceNom, nullptr, nullptr, 1, 255},
    {"LireRessourceFamille", Sorte::Texte, &TypeLigneImportee::ValRessourceFamille, nullptr, nullptr, 0, 28},
    {"LireRessourceMHJ", Sorte::PasJour, nullptr, &TypeLigneImportee::ValRessourceMHJ, nullptr, 0, 0},
    {"LireRessourceMHH", Sorte::PasSemaine, nullptr, &TypeLigneImportee::ValRessourceMHH, nullptr, 0, 0},
    {"LireRessourceEffectif", Sorte::Effectif, nullptr, &TypeLigneImportee::ValRessourceEffectif, nullptr, 0, 999},
    {"LireProfCivilite", Sorte::Texte, &TypeLigneImportee::ValProfCivilite, nullptr, nullptr, 0, 5},
    {"LireProfPrenom", Sorte::Texte, &TypeLigneImportee::ValProfPrenom, nullptr, nullptr, 0, 30},
    {"LireProfEmail", Sorte::EMail, &TypeLigneImportee::ValProfEmail, nullptr, nullptr, 0, 50},
    {"LireProfNomJF", Sorte::Texte, &TypeLigneImportee::ValProfNomJF, nullptr, nullptr, 1, 30},
    {"LireProfAdresse1", Sorte::Texte, &TypeLigneImportee::ValProfAdresse1, nullptr, nullptr, 0, 60},
    {"LireProfAdresse2", Sorte::Texte, &TypeLigneImportee::ValProfAdresse2, nullptr, nullptr, 0, 60},
    {"LireProfCodePostal", Sorte::Texte, &TypeLigneImportee::ValProfCodePostal, nullptr, nullptr, 0, 5},
    {"LireProfVille", Sorte::Texte, &TypeLigneImportee::ValProfVille, nullptr, nullptr, 0, 30},
    {"LireProfTelFixe", Sorte::Texte, &TypeLigneImportee::ValProfTelFixe, nullptr, nullptr, 0, 20},
    {"LireProfTelPortable", Sorte::Texte, &TypeLigneImportee::ValProfTelPortable, nullptr, nullptr, 0, 20},
    {"LireProfMatiere", Sorte::Texte, &TypeLigneImportee::ValProfMatiere, nullptr, nullptr, 0, 255},
    {"LireProfCodeMatiere", Sorte::Texte, &TypeLigneImportee::ValProfCodeMatiere, nullptr, nullptr, 0, 255},
    {"LireProfIdentMatiere", Sorte::Texte, &TypeLigneImportee::ValProfIdentMatiere, nullptr, nullptr, 0, 255},
    {"LireProfMotDePasse", Sorte::MotDePasse, &TypeLigneImportee::ValProfMotDePasse, nullptr, nullptr, 0, 255},
    {"LireProfApport", Sorte::Apport, nullptr, &TypeLigneImportee::ValProfApport, nullptr, 0, 0},
    {"LireProfDateNaissance", Sorte::NaissanceProf, nullptr, nullptr, &TypeLigneImportee::ValProfDateNaissance, 0, 0},
    {"LireDiplomeCursus", Sorte::Cursus, &TypeLigneImportee::ValDiplomeCursus, nullptr, nullptr, 0, 30},
    {"LireDiplomeCalendrier", Sorte::Calendrier, &TypeLigneImportee::ValDiplomeCalendrier, nullptr, nullptr, 0, 10},
    {"LireDiplomeLibelleLong", Sorte::Texte, &TypeLigneImportee::ValDiplomeLibelleLong, nullptr, nullptr, 0, 73},
    {"LireEleveIdent", Sorte::Texte, &TypeLigneImportee::ValEleveIdent, nullptr, nullptr, 0, 80},
    {"LireEleveIdentDiplome", Sorte::Texte, &TypeLigneImportee::ValEleveIdentDiplome, nullptr, nullptr, 0, 255},
    {"LireEleveNom", Sorte::Texte, &TypeLigneImportee::ValEleveNom, nullptr, nullptr, 0, 25},
    {"LireEleveNomJF", Sorte::Texte, &TypeLigneImportee::ValEleveNomJF, nullptr, nullptr, 0, 25},
    {"LireElevePrenom", Sorte::Texte, &TypeLigneImportee::ValElevePrenom, nullptr, nullptr, 0, 25},
    {"LireEleveSexe", Sorte::Texte, &TypeLigneImportee::ValEleveSexe, nullptr, nullptr, 0, 1},
    {"LireEleveDiplome", Sorte::Texte, &TypeLigneImportee::ValEleveDiplome, nullptr, nullptr, 0, 255},
    {"LireEleveNoNational", Sorte::Texte, &TypeLigneImportee::ValEleveNoNational, nullptr, nullptr, 0, 16},
    {"LireEleveEMail", Sorte::Texte, &TypeLigneImportee::ValEleveEMail, nullptr, nullptr, 0, 60},
    {"LireEleveRedoublant", Sorte::Texte, &TypeLigneImportee::ValEleveRedoublant, nullptr, nullptr, 0, 1},
    {"LireEleveNationalite", Sorte::Texte, &TypeLigneImportee::ValEleveNationalite, nullptr, nullptr, 0, 30},
    {"LireEleveLieuNaissance", Sorte::Texte, &TypeLigneImportee::ValEleveLieuNaissance, nullptr, nullptr, 0, 30},
    {"LireEleveCodeDiplome", Sorte::Texte, &TypeLigneImportee::ValEleveCodeDiplome, nullptr, nullptr, 0, 255},
    {"LireEleveAdresse1", Sorte::Texte, &TypeLigneImportee::ValEleveAdresse1, nullptr, nullptr, 0, 60},
    {"LireEleveAdresse2", Sorte::Texte, &TypeLigneImportee::ValEleveAdresse2, nullptr, nullptr, 0, 60},
    {"LireEleveCodePostal", Sorte::Texte, &TypeLigneImportee::ValEleveCodePostal, nullptr, nullptr, 0, 5},
    {"LireEleveVille", Sorte::Texte, &TypeLigneImportee::ValEleveVille, nullptr, nullptr, 0, 30},
    {"LireEleveTelFixe", Sorte::Texte, &TypeLigneImportee::ValEleveTelFixe, nullptr, nullptr, 0, 20},
    {"LireEleveTelPortable", Sorte::Texte, &TypeLigneImportee::ValEleveTelPortable, nullptr, nullptr, 0, 20},
    {"LireEleveCursus", Sorte::Texte, &TypeLigneImportee::ValEleveCursus, nullptr, nullptr, 0, 60},
    {"LireEleveFamille", Sorte::Texte, &TypeLigneImportee::ValEleveFamille, nullptr, nullptr, 0, 28},
    {"LireEleveModaliteAdmission", Sorte::Texte, &TypeLigneImportee::ValEleveModaliteAdmission, nullptr, nullptr, 0, 60},
    {"LireEleveDateNaissance", Sorte::NaissanceEleve, nullptr, nullptr, &TypeLigneImportee::ValEleveDateNaissance, 0, 0},
    {"LireSalleProprietaire", Sorte::Proprietaire, &TypeLigneImportee::ValSalleProprietaire, nullptr, nullptr, 0, 3},
    {"LireSalleNombre", Sorte::Nombre, nullptr, &TypeLigneImportee::ValSalleNombre, nullptr, 1, 99},
    {"LireSalleLibelleLong", Sorte::Texte, &TypeLigneImportee::ValSalleLibelleLong, nullptr, nullptr, 0, 73},
    {"LireSalleSite", Sorte::Texte, &TypeLigneImportee::ValSalleSite, nullptr, nullptr, 0, 30},
    {"LireCoursDuree", Sorte::DureeCours, nullptr, &TypeLigneImportee::ValCoursDuree, nullptr, 1, 0},
    {"LireCoursDureeAnnuelle", Sorte::DureeAnnuelle, nullptr, nullptr, nullptr, 0, 0},
    {"LireCoursTypologie", Sorte::Texte, &TypeLigneImportee::ValCoursTypologie, nullptr, nullptr, 0, 13},
    {"LireCoursNbSeances", Sorte::Nombre, nullptr, &TypeLigneImportee::ValCoursNbSeances, nullptr, 1, 999},
    {"LireCoursDiplome", Sorte::Texte, &TypeLigneImportee::ValCoursDiplome, nullptr, nullptr, 0, 255},
    {"LireCoursSalle", Sorte::Texte, &TypeLigneImportee::ValCoursSalle, nullptr, nullptr, 0, 255},
    {"LireCoursPonderation", Sorte::Ponderation, nullptr, &TypeLigneImportee::ValCoursPonderation, nullptr, 0, 10},
    {"LireCoursPonderationT2", Sorte::Ponderation, nullptr, &TypeLigneImportee::ValCoursPonderationT2, nullptr, 0, 10},
    {"LireCoursProprietaire", Sorte::Proprietaire, &TypeLigneImportee::ValCoursProprietaire, nullptr, nullptr, 0, 3},
    {"LireCoursMemo", Sorte::Memo, &TypeLigneImportee::ValCoursMemo, nullptr, nullptr, 0, 255},
    {"LireCoursCodeProf", Sorte::Texte, &TypeLigneImportee::ValCoursCodeProf, nullptr, nullptr, 0, 255},
    {"LireCoursNomProf", Sorte::Texte, &TypeLigneImportee::ValCoursNomProf, nullptr, nullptr, 0, 255},
    {"LireCoursPrenomProf", Sorte::Texte, &TypeLigneImportee::ValCoursPrenomProf, nullptr, nullptr, 0, 255},
    {"LireCoursCodeSalle", Sorte::Texte, &TypeLigneImportee::ValCoursCodeSalle, nullptr, nullptr, 0, 255},
    {"LireCoursCodeDiplome", Sorte::Texte, &TypeLigneImportee::ValCoursCodeDiplome, nullptr, nullptr, 0, 255},
    {"LireCoursEffectif", Sorte::Effectif, nullptr, &TypeLigneImportee::ValCoursEffectif, nullptr, 0, 99999},
    {"LireCoursSite", Sorte::Texte, &TypeLigneImportee::ValCoursSite, nullptr, nullptr, 0, 30},
    {"LireCoursDomaine", Sorte::Domaine, &TypeLigneImportee::ValCoursDomaine, nullptr, nullptr, 0, 0},
    {"LireCoursPeriodeCalendrier", Sorte::PeriodeCalendrier, &TypeLigneImportee::ValCoursPeriodeCalendrier, nullptr, nullptr, 0, 0},
    {"LireCoursIdentMatiere", Sorte::Texte, &TypeLigneImportee::ValCoursIdentMatiere, nullptr, nullptr, 0, 80},
    {"LireCoursIdentProf", Sorte::Texte, &TypeLigneImportee::ValCoursIdentProf, nullptr, nullptr, 0, 80},
    {"LireCoursIdentDiplome", Sorte::Texte, &TypeLigneImportee::ValCoursIdentDiplome, nullptr, nullptr, 0, 80},
    {"LireCoursIdentSalle", Sorte::Texte, &TypeLigneImportee::ValCoursIdentSalle, nullptr, nullptr, 0, 80},
    {"LireLienNomPartition1", Sorte::Texte, &TypeLigneImportee::ValLienNomPartition1, nullptr, nullptr, 0, 30},
    {"LireLienCodePartie1", Sorte::Texte, &TypeLigneImportee::ValLienCodePartie1, nullptr, nullptr, 0, 16},
    {"LireLienNomPartie1", Sorte::Texte, &TypeLigneImportee::ValLienNomPartie1, nullptr, nullptr, 1, 30},
    {"LireLienNomPartition2", Sorte::Texte, &TypeLigneImportee::ValLienNomPartition2, nullptr, nullptr, 0, 30},
    {"LireLienCodePartie2", Sorte::Texte, &TypeLigneImportee::ValLienCodePartie2, nullptr, nullptr, 0, 16},
    {"LireLienNomPartie2", Sorte::Texte, &TypeLigneImportee::ValLienNomPartie2, nullptr, nullptr, 1, 30},
    {"LireLienIdentDiplome", Sorte::Texte, &TypeLigneImportee::ValLienIdentDiplome, nullptr, nullptr, 1, 80},
    {"LireLienIdentPartie1", Sorte::Texte, &TypeLigneImportee::ValLienIdentPartie1, nullptr, nullptr, 1, 80},
    {"LireLienIdentPartie2", Sorte::Texte, &TypeLigneImportee::ValLienIdentPartie2, nullptr, nullptr, 1, 80},
    {"LireModuleCodeCursus", Sorte::Texte, &TypeLigneImportee::ValModuleCodeCursus, nullptr, nullptr, 1, 20},
    {"LireModuleNomCursus", Sorte::Texte, &TypeLigneImportee::ValModuleNomCursus, nullptr, nullptr, 1, 30},
    {"LireModuleCode", Sorte::Texte, &TypeLigneImportee::ValModuleCode, nullptr, nullptr, 1, 20},
    {"LireModuleType", Sorte::Texte, &TypeLigneImportee::ValModuleType, nullptr, nullptr, 1, 13},
    {"LireModuleNom", Sorte::Texte, &TypeLigneImportee::ValModuleNom, nullptr, nullptr, 1, 30},
    {"LireModuleDuree", Sorte::DureeModule, nullptr, &TypeLigneImportee::ValModuleDuree, nullptr, 0, 30000000},
};

// A note: corrected (C) or ignored (I), and the key of its reason.
struct NoteLecture {
  bool Ignoree = false;
  const char* Raison = nullptr;
};
constexpr NoteLecture Corrigee(const char* raison) { return {false, raison}; }
constexpr NoteLecture Ignoree(const char* raison) { return {true, raison}; }
// The notes of a reader by result (RL_Correct .. RL_BlancsEnBout).
using Notes = std::array<NoteLecture, 6>;

constexpr Notes kNotesTexte = {NoteLecture{}, NoteLecture{}, Corrigee("SupImportErreurChampTropLong"), NoteLecture{}, NoteLecture{},
                               Corrigee("SupImportErreurBlancsEnBoutDeChaine")};
constexpr Notes kNotesPasJour = {NoteLecture{}, NoteLecture{}, Corrigee("SupImportErreurSeuilJourDepasse"),
                                 Corrigee("SupImportErreurChampMalFormeDefaut"),
                                 Corrigee("SupImportErreurValeurNonMultiplePasHoraire"), NoteLecture{}};
constexpr Notes kNotesPasSemaine = {NoteLecture{}, NoteLecture{}, Corrigee("SupImportErreurSeuilHebdoDepasse"),
                                    Corrigee("SupImportErreurChampMalFormeDefaut"),
                                    Corrigee("SupImportErreurValeurNonMultiplePasHoraire"), NoteLecture{}};
constexpr Notes kNotesDureeCours = {NoteLecture{}, Corrigee("SupImportErreurValeurNegativeOuNulle"),
                                    Corrigee("SupImportErreurSeuilJourDepasse"), Corrigee("SupImportErreurChampMalFormeDefaut"),
                                    Corrigee("SupImportErreurValeurNonMultiplePasHoraire"), NoteLecture{}};
constexpr Notes kNotesDureeAnnuelle = {NoteLecture{}, Corrigee("SupImportErreurValeurNegative"),
                                       Corrigee("SupImportErreurSeuilAnnuelDepasse"), Ignoree("SupImportErreurChampMalForme"),
                                       Corrigee("SupImportErreurValeurNonMultiplePasHoraire"), NoteLecture{}};
constexpr Notes kNotesEffectif = {NoteLecture{}, Corrigee("SupImportErreurValeurNegative"), Corrigee("SupImportErreurSeuilMaxDepasse"),
                                  Ignoree("SupImportErreurChampMalForme"), NoteLecture{}, NoteLecture{}};
constexpr Notes kNotesNombre = {NoteLecture{}, Corrigee("SupImportErreurValeurNegativeOuNulle"), Corrigee("SupImportErreurSeuilMaxDepasse"),
                                Corrigee("SupImportErreurChampMalFormeDefaut"), NoteLecture{}, NoteLecture{}};
constexpr Notes kNotesDureeModule = {NoteLecture{}, Corrigee("SupImportErreurValeurNegative"), Corrigee("SupImportErreurSeuilMaxDepasse"),
                                     Corrigee("SupImportErreurChampMalFormeDefaut"), NoteLecture{}, NoteLecture{}};
constexpr Notes kNotesPonderation = {NoteLecture{}, Corrigee("SupImportErreurValeurNegative"), Corrigee("SupImportErreurSeuilMaxDepasse"),
                                     Corrigee("SupImportErreurChampMalFormeDefaut"), NoteLecture{}, NoteLecture{}};
// A birth date after today is brought back to today and noted as out of bounds.
constexpr Notes kNotesNaissanceProf = {NoteLecture{}, NoteLecture{}, Corrigee("SupImportErreurValeurHorsLimites"),
                                       Ignoree("SupImportErreurChampMalForme"), NoteLecture{}, NoteLecture{}};
constexpr Notes kNotesNaissanceEleve = {NoteLecture{}, Corrigee("SupImportErreurValeurHorsLimites"),
                                        Corrigee("SupImportErreurValeurHorsLimites"), Corrigee("SupImportErreurChampMalForme"),
                                        NoteLecture{}, NoteLecture{}};
constexpr Notes kNotesDomaine = {NoteLecture{}, NoteLecture{}, NoteLecture{}, Ignoree("SupImportErreurFormatDomaine"), NoteLecture{}, NoteLecture{}};
constexpr Notes kNotesPeriode = {NoteLecture{}, NoteLecture{}, NoteLecture{}, Ignoree("SupImportErreurFormatDomaineCalendrier"), NoteLecture{}, NoteLecture{}};

constexpr Notes kNotesEMail = {NoteLecture{}, NoteLecture{}, Corrigee("SupImportErreurChampTropLong"),
                               Ignoree("SupImportErreurEMailMalForme"), NoteLecture{}, Corrigee("SupImportErreurBlancsEnBoutDeChaine")};
Notes NotesApport() {
  return {NoteLecture{}, Corrigee("SupImportErreurValeurNegative"),
          Corrigee(Reglages.ApportProfesseurAnnuel != 0 ? "SupImportErreurSeuilAnnuelDepasse" : "SupImportErreurSeuilHebdoDepasse"),
          Corrigee("SupImportErreurChampMalFormeDefaut"), Corrigee("SupImportErreurValeurNonMultiplePasHoraire"), NoteLecture{}};
}

// The text of the default calendar ("D\xE9faut"), which a diploma may name without note.
constexpr const char kCleCalendrierDefaut[] = "SupConstD\xE9" "faut2";

// The place of a reader's note in the cells' store: stored at the first cell of a preview that
// has it, then taken again by every cell that has it (a flagged cell asks one). Found by its
// reason's key and whether it is ignored in a table of 16 places, the notes met before in a list
// behind; both forgotten when the generation moves (the store emptied, or the language changed
// for the next preview). No place is kept while there is no table (0 answered).
struct PlaceNoteLecture {
  const char* Raison = nullptr;
  bool Ignoree = false;
  TexteCelluleImport Note = 0;
};
uint32_t generationNotes = 0;
PlaceNoteLecture placesNotes[16];
std::vector<PlaceNoteLecture> notesRetenues;

size_t PlaceNoteCherchee(NoteLecture note) { return ((reinterpret_cast<uintptr_t>(note.Raison) >> 3) + note.Ignoree) % 16; }

[[gnu::noinline]] TexteCelluleImport StockerNoteLecture(NoteLecture note) {
  if (generationNotes != GenerationCellulesImport) {
    std::fill(std::begin(placesNotes), std::end(placesNotes), PlaceNoteLecture{});
    notesRetenues.clear();
    generationNotes = GenerationCellulesImport;
  }
  PlaceNoteLecture& p = placesNotes[PlaceNoteCherchee(note)];
  for (const PlaceNoteLecture& q : notesRetenues)
    if (q.Raison == note.Raison && q.Ignoree == note.Ignoree) return (p = q).Note;
  // Its texts translated as it is first stored in the preview (the language stays while a preview
  // reads).
  const TexteCelluleImport place =
      StockerNoteCellule(TraduireCle(note.Ignoree ? "SupImportErreurChampIgnore" : "SupImportErreurChampCorrige"),
                         TraduireCle(note.Raison));
  if (place == 0) return 0;
  p = notesRetenues.emplace_back(PlaceNoteLecture{note.Raison, note.Ignoree, place});
  return place;
}

inline TexteCelluleImport PlaceNote(NoteLecture note) {
  const PlaceNoteLecture& p = placesNotes[PlaceNoteCherchee(note)];
  if (p.Raison == note.Raison && p.Ignoree == note.Ignoree && generationNotes == GenerationCellulesImport) [[likely]]
    return p.Note;
  return StockerNoteLecture(note);
}

// A cell's note: the last reason kept is the cell's (a note without reason keeps the one before).
struct NoteCellule {
  NoteLecture Note;
  void Retenir(const NoteLecture& note) {
    if (note.Raison != nullptr) Note = note;
  }
  TexteCelluleImport Place() const { return Note.Raison != nullptr ? PlaceNote(Note) : 0; }
};

bool Apercu(const TOrzFichierImportExport& composant) { return composant.EnApercu(); }

// The day of the clock when last read (before any reading, earlier than any date).
TDateTime JourLu = -HUGE_VAL;

// Today, worked out again only when the clock has moved on.
TDateTime Aujourdhui() {
  static std::time_t vu = -1;
  const std::time_t t = std::time(nullptr);
  if (t != vu) {
    std::tm local{};
    localtime_r(&t, &local);
    JourLu = platform::EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    vu = t;
  }
  return JourLu;
}

// A birth date, not after today. The days only go forward: a date no later than the day last read
// is no later than today, and reads the same against either; only a later one (none before the
// first reading of the clock) asks the clock, which every date cell of a file would otherwise do.
TypeResultatLecture LireNaissance(std::string_view texte, TDateTime& destination) {
  TDateTime date = 0;
  TypeResultatLecture resultat = LireDate(texte, date, 0, JourLu, 0);
  if (resultat == RL_SurMaximum) resultat = LireDate(texte, date, 0, Aujourdhui(), 0);
  destination = date;
  return resultat;
}

int32_t CreneauxParSemaine() { return Geometrie.PlacesParSemaine; }
// A teacher's contribution: the minutes of a week's places, of 52 weeks when services are annual.
int32_t BorneApport() {
  const int32_t parHeure = Geometrie.CreneauxParHeure;
  const int64_t b = int64_t{parHeure > 0 ? (parHeure <= 60 ? lectures::kMinutesDuPas[parHeure] : 0) : 60} *
                    CreneauxParSemaine() * (Reglages.ApportProfesseurAnnuel != 0 ? 52 : 1);
  return static_cast<int32_t>(b > INT32_MAX ? INT32_MAX : b);
}

bool CursusExiste(const std::string& nom) {
  if (TableCursus == nullptr) return false;
  SauverPositionCursus();
  const std::string cherche = MajusculesCp1252(nom);
  bool trouve = false;
  for (bool b = XiPremier(TableCursus, kIndexCursusLibelleCode) && XiNumeroCourant(TableCursus) != 0; b && !trouve;
       b = XiSuivant(TableCursus, kIndexCursusLibelleCode))
    trouve = MajusculesCp1252(LireChampCourt(TableCursus->Libelle, kLongueurLibelleCursus)) == cherche;
  RestaurerPositionCursus();
  return trouve;
}

bool CalendrierExiste(const std::string& nom) {
  if (TableCalendriers == nullptr) return false;
  SauverPositionCalendriers();
  const bool trouve = ChercherCalendrierParNom(nom);
  RestaurerPositionCalendriers();
  return trouve;
}

// The owner's note: a code no user has (for an administrator of the profile), or another user's code.
bool ProprietaireInconnu(const std::string& code) {
  if (reseau::UtilisateurCourantAdministreProfilServeur()) {
    reseau::PositionBase garde(reseau::TableUtilisateurs);
    return !reseau::TrouverUtilisateurParCode(code);
  }
  return code != reseau::CodeUtilisateurConnecte;
}

// A reader of one sort: the routine of each column is made for its sort, so that a cell goes
// straight to its reading.
template <Sorte S>
void Lire(const Lecteur& l, TOrzFichierImportExport& composant, int32_t colonne, const std::string& texte) {
  const bool apercu = Apercu(composant);
  TypeLigneImportee& ligne = LigneImportee;
  // In the preview the cell is recorded once read, with the note its reading left.
  NoteCellule note;
  // The cell as read, a password masked; a column whose value is dropped as not imported.
  const auto lu = [&] {
    return S == Sorte::MotDePasse && !texte.empty() ? std::string_view(kMotDePasseMasque) : std::string_view(texte);
  };
  // A value read unchanged has no note (the first of every reader's notes).
  const auto noter = [&](TypeResultatLecture r, const Notes& notes) {
    if (apercu && r != RL_Correct) note.Retenir(notes[r]);
  };
  const auto duree = [&](UniteDuree unite, int32_t minimum, int32_t maximum, int32_t& valeur) {
    return LireDuree(texte, unite, Geometrie.CreneauxParHeure, minimum, maximum, valeur);
  };
  // Asked only of the readers it concerns: it looks the user up.
  const auto administrateur = [] { return reseau::UtilisateurCourantAdministreProfilServeur(); };
  switch (S) {
    case Sorte::Texte:
      noter(LireTexte(texte, l.Minimum, l.Maximum, ligne.*l.Texte), kNotesTexte);
      break;
    case Sorte::EMail:
      noter(LireEMail(texte, l.Maximum, ligne.*l.Texte), kNotesEMail);
      break;
    case Sorte::PasJour:
      noter(duree(UniteDuree::Pas, 0, Geometrie.CreneauxParJour, ligne.*l.Entier), kNotesPasJour);
      break;
    case Sorte::PasSemaine:
      noter(duree(UniteDuree::Pas, 0, CreneauxParSemaine(), ligne.*l.Entier), kNotesPasSemaine);
      break;
    case Sorte::DureeCours:
      noter(duree(UniteDuree::Pas, 1, Geometrie.CreneauxParJour, ligne.*l.Entier), kNotesDureeCours);
      break;
    case Sorte::DureeAnnuelle: {
      int32_t lue = 0;
      noter(duree(UniteDuree::Pas, 0, 52 * CreneauxParSemaine(), lue), kNotesDureeAnnuelle);
      break;
    }
    case Sorte::DureeModule:
    case Sorte::Apport: {
      // Minutes in both passes, so that the notes tell what is imported; stored in hundredths.
      int32_t minutes = 0;
      constexpr bool module = S == Sorte::DureeModule;
      const TypeResultatLecture r = duree(UniteDuree::Minutes, 0, module ? l.Maximum : BorneApport(), minutes);
      if (r != RL_MalForme && std::any_of(texte.begin(), texte.end(), [](char c) { return static_cast<uint8_t>(c) > ' '; }))
        ligne.*l.Entier = static_cast<int32_t>(static_cast<int64_t>(minutes) * 100 / 60);
      if (apercu && r != RL_Correct) note.Retenir(module ? kNotesDureeModule[r] : NotesApport()[r]);
      break;
    }
    case Sorte::Effectif:
      noter(LireEntier(texte, l.Minimum, l.Maximum, ligne.*l.Entier), kNotesEffectif);
      break;
    case Sorte::Nombre:
      noter(LireEntier(texte, l.Minimum, l.Maximum, ligne.*l.Entier), kNotesNombre);
      break;
    case Sorte::NaissanceProf:
      noter(LireNaissance(texte, ligne.*l.Date), kNotesNaissanceProf);
      break;
    case Sorte::NaissanceEleve:
      noter(LireNaissance(texte, ligne.*l.Date), kNotesNaissanceEleve);
      break;
    case Sorte::Cursus: {
      const TypeResultatLecture r = LireTexte(texte, 0, l.Maximum, ligne.*l.Texte);
      noter(r, kNotesTexte);
      if (apercu && r == RL_Correct && !(ligne.*l.Texte).empty() && !CursusExiste(ligne.*l.Texte))
        note.Retenir(Ignoree("SupImportErreurCursusInconnu"));
      break;
    }
    case Sorte::Calendrier: {
      const TypeResultatLecture r = LireTexte(texte, 0, l.Maximum, ligne.*l.Texte);
      noter(r, kNotesTexte);
      if (apercu && r == RL_Correct && !CalendrierExiste(ligne.*l.Texte) && ligne.*l.Texte != TraduireCle(kCleCalendrierDefaut))
        note.Retenir(Corrigee("SupImportErreurCalendrierInconnu"));
      break;
    }
    case Sorte::Proprietaire: {
      if (!apercu && !administrateur()) break;
      const TypeResultatLecture r = LireTexte(texte, 0, l.Maximum, ligne.*l.Texte);
      noter(r, kNotesTexte);
      if (apercu && r == RL_Correct && ProprietaireInconnu(ligne.*l.Texte)) {
        const std::string premier = TraduireCle("SupImportErreurChampCorrige");
        const std::string second =
            TraduireFormat("SupConstCet_utilisateur_est_inconnu,_il_sera_rem8", {reseau::CodeUtilisateurConnecte});
        EnregistrerCelluleLue(texte, colonne, false, &premier, &second);
        return;
      }
      break;
    }
    case Sorte::MotDePasse:
      // Only an administrator of the profile writes a password, as the creation of teachers does.
      if (apercu || administrateur()) noter(LireTexte(texte, 0, l.Maximum, ligne.*l.Texte), kNotesTexte);
      break;
    case Sorte::Memo: {
      noter(LireTexte(texte, 0, l.Maximum, ligne.*l.Texte), kNotesTexte);
      if (apercu) break;
      std::string& memo = ligne.*l.Texte;
      for (size_t p = memo.find('\xA7'); p != std::string::npos; p = memo.find('\xA7', p + 2)) memo.replace(p, 1, "\r\n");
      break;
    }
    case Sorte::Ponderation: {
      double valeur = 0;
      const TypeResultatLecture r = LireReel(texte, valeur, l.Minimum, l.Maximum);
      const double unites = valeur * 36000, arrondies = std::nearbyint(unites);
      // A malformed weighting keeps the line-start weighting in both passes.
      if (r != RL_MalForme) ligne.*l.Entier = static_cast<int32_t>(arrondies);
      if (apercu && r == RL_Correct && std::fabs(unites - arrondies) > 0.001)
        note.Retenir(Corrigee("SupImportErreurPonderationArrondie"));
      else
        noter(r, kNotesPonderation);
      break;
    }
    case Sorte::Domaine:
      noter(LireDomaine(texte, SemainesCalendairesUtilisateur(), ParametresDeLaBase().PremiereDate(), ligne.*l.Texte),
            kNotesDomaine);
      break;
    case Sorte::PeriodeCalendrier:
      noter(LireDomaineCalendrier(texte, ligne.*l.Texte), kNotesPeriode);
      break;
  }
  if (apercu) EnregistrerCelluleLue(lu(), colonne, S == Sorte::DureeAnnuelle, note.Place());
}

[[gnu::noinline]] void LireTexteAutre(const Lecteur& l, TOrzFichierImportExport& composant, int32_t colonne,
                                     const std::string& texte) {
  Lire<Sorte::Texte>(l, composant, colonne, texte);
}

// The next most frequent cells of a text column, read as LireTexte reads them: a text of at most
// 16 characters within the field's length once trimmed (a name typed with blanks around it),
// written into the field and recorded with its note as LireTexteCourt writes and records. Any
// other (a text cut) goes on to the whole reader.
[[gnu::noinline]] void LireTexteRogne(const Lecteur& l, TOrzFichierImportExport& composant, int32_t colonne,
                                     const std::string& texte) {
  std::string& destination = LigneImportee.*l.Texte;
  const std::string_view lu = texte;
  if (lu.size() > 16) return LireTexteAutre(l, composant, colonne, texte);
  const std::string_view t = lectures::Rogne(lu);
  if (l.Maximum >= 0 && t.size() > static_cast<size_t>(l.Maximum)) return LireTexteAutre(l, composant, colonne, texte);
  const bool apercu = Apercu(composant);
  // A text shorter than the minimum once trimmed is not kept, and has no note.
  const bool garde = t.size() >= static_cast<size_t>(std::max(l.Minimum, 0));
  if (garde) lectures::Affecter(destination, t);
  if (apercu)
    EnregistrerCelluleLue(lu, colonne, false,
                          garde && lectures::BlancEnBout(lu) ? PlaceNote(kNotesTexte[RL_BlancsEnBout]) : 0);
}

// Most cells of a text column, read as LireTexte reads them and recorded without a note: a text of
// at most 16 characters, nothing to trim at either end, within the field's length and the field's
// room (copied into it; a field emptied at the line's start keeps its room), or shorter than the
// field's minimum (not kept). Any other cell goes on to the trimming or the whole reader, as most
// of a file's cells come here.
void LireTexteCourt(const Lecteur& l, TOrzFichierImportExport& composant, int32_t colonne, const std::string& texte) {
  std::string& destination = LigneImportee.*l.Texte;
  // The text's characters and length held apart: the field written may not be told from the text
  // that holds them, which would be read again after it.
  const std::string_view lu = texte;
  const size_t n = lu.size();
  if (n > 16 || n > destination.capacity() || (l.Maximum >= 0 && n > static_cast<size_t>(l.Maximum)) ||
      (n > 0 && (static_cast<uint8_t>(lu.front()) <= ' ' || static_cast<uint8_t>(lu.back()) <= ' '))) [[unlikely]]
    return LireTexteRogne(l, composant, colonne, texte);
  if (n >= static_cast<size_t>(std::max(l.Minimum, 0))) lectures::Affecter(destination, lu);
  if (Apercu(composant)) EnregistrerCelluleLue(lu, colonne, false, nullptr, nullptr);
}

template <Sorte S>
TRoutineColonne Routine(const Lecteur& l) {
  if constexpr (S == Sorte::Texte)
    return [&l](TOrzFichierImportExport& composant, int32_t colonne, int32_t, int32_t, int32_t, bool&, std::string& texte,
                bool&) { LireTexteCourt(l, composant, colonne, texte); };
  return [&l](TOrzFichierImportExport& composant, int32_t colonne, int32_t, int32_t, int32_t, bool&, std::string& texte,
              bool&) { Lire<S>(l, composant, colonne, texte); };
}

template <size_t... G>
constexpr std::array<TRoutineColonne (*)(const Lecteur&), sizeof...(G)> Routines(std::index_sequence<G...>) {
  return {&Routine<static_cast<Sorte>(G)>...};
}
constexpr auto kRoutines = Routines(std::make_index_sequence<static_cast<size_t>(Sorte::PeriodeCalendrier) + 1>());

}  // namespace

TRoutineColonne LecteurImport(std::string_view nom) {
  for (const Lecteur& l : kLecteurs)
    if (nom == l.Nom) return kRoutines[static_cast<size_t>(l.Genre)](l);
  return nullptr;
}

int NombreLecteursImport() { return static_cast<int>(std::size(kLecteurs)); }

void InstallerLecteursImport() {
  for (const Lecteur& l : kLecteurs) InstallerLecteurImport(l.Nom, LecteurImport(l.Nom));
}

}  // namespace velcor::echange
