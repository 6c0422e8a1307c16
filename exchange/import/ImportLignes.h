#pragma once
// The import run, without widgets: the nine importer components (one per data type that imports),
// the counters of a pass, the frame every line-end handler follows (refusal, its marking in the
// preview, where the line counter moves), the matching of an existing item by identifier then by
// name, families and the small reference items a line finds or creates, and the handlers of
// subjects, teachers, groups, rooms, classes and their parts, students and links between parts. The import screen sets the source, separator, header and
// mode of the chosen component, runs a pass and shows the report it is handed.
//
// A preview pass only judges each line: nothing in the base changes. In the import pass an accepted
// line creates or updates its item through the tables' setters, each of which sends its command
// (or applies it locally without a server); an item is written only when a value of it changes, so
// that importing the same file again sends nothing. An owner column not read (the reader reads it
// for an administrator of the server profile only) leaves the owner of an existing room as it is.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exchange/VclImportExport.h"
#include "foundation/Domaine.h"
#include "exchange/catalogue/DefinitionCatalogue.h"

namespace velcor::echange {

class TDonneeImportExport;
class TListeDonneesImportExport;
struct TypeLigneImportee;

// What a pass counts; all set to 0 (the sets emptied) at the start of every pass.
struct TCompteursImport {
  int32_t NbLignesIgnorees = 0;
  int32_t NbMatieresCreees = 0, NbMatieresModifiees = 0;
  int32_t NbEnseignantsCrees = 0, NbEnseignantsModifies = 0;
  int32_t NbGroupesCrees = 0, NbGroupesModifies = 0;
  int32_t NbClassesCreees = 0, NbClassesModifiees = 0, NbPartiesModifiees = 0;
  int32_t NbTDCrees = 0, NbOptionsCreees = 0, NbPartitionsCreees = 0;
  int32_t NbSallesCreees = 0, NbSallesModifiees = 0;
  int32_t NbCoursCrees = 0;
  int32_t NbLiensCrees = 0;
  int32_t NbModulesCrees = 0, NbCursusCrees = 0;
  std::set<uint32_t> CursusMisAJour, ModulesMisAJour;
  int32_t NbElevesCrees = 0, NbElevesModifies = 0, NbNumerosNationauxIgnores = 0;
  int32_t NbCivilitesCreees = 0, NbFamillesCreees = 0, NbSousFamillesCreees = 0;
  int32_t NbPaysCrees = 0, NbLieuxCrees = 0, NbModalitesCreees = 0;
  int32_t NbTypologiesCreees = 0, NbPonderationsCreees = 0, NbSitesCrees = 0;
};

// One entry of the end-of-import report: a count and the keys of its singular and plural texts
// (the first two entries: created and updated, with the data type's key when none).
struct TEntreeRapportImport {
  int32_t Nombre = 0;
  std::string CleSingulier, ClePluriel, CleAucun;
};

// A family text «<family>sub-family» cut: the family between "<" and the first ">" (trimmed), the
// sub-family after it (trimmed); without that form, no family and the whole trimmed text.
void DecouperFamille(const std::string& texte, std::string& famille, std::string& sousFamille);
// The next element of a list in a cell: up to the earliest of ";", ",", "+", "&" (the end when there
// is none), trimmed; the rest is what follows that character. False when the list is empty.
bool ElementSuivantListe(std::string& reste, std::string& element);
// A class or part text cut: «Classe» a class (kind 2), «<Classe><Partition>Partie» a part of a
// partition (3), «<Classe>Partie» or «<Classe>» an option (4); every piece trimmed. An empty text
// leaves the kind as it was. The same cuts a code text into class, partition and part codes.
void DecouperNomPartie(const std::string& texte, std::string& classe, std::string& partition, std::string& partie,
                       uint8_t& genre);

// The line's fields emptied as a resource's line starts (identifier, code, name, family and the
// hours), and as a teacher's (those and every teacher field): a field a line does not give stays
// empty rather than the line before's. The texts keep their room for the next line's.
void ViderLigneRessource(TypeLigneImportee& l);
void ViderLigneEnseignant(TypeLigneImportee& l);

class TImportLignes {
 public:
  TImportLignes();
  ~TImportLignes();
  TImportLignes(const TImportLignes&) = delete;
  TImportLignes& operator=(const TImportLignes&) = delete;

  // Each component attached as its data type's importer in the catalogue (and detached at the end).
  void Attacher(TListeDonneesImportExport& liste);
  // The component of a data type; null for one that does not import.
  TOrzFichierImport* Composant(int32_t donnee);

  // One pass of the data type's component over its source (set by the caller: file name, source,
  // separator, header, mode): the preview's cells made anew for a preview, the columns defined from
  // the field positions for `nombreColonnes` columns (the highest position when negative). Answers the
  // importer's result code.
  uint8_t Importer(TDonneeImportExport& donnee, bool apercu, int32_t limite, int32_t nombreColonnes = -1);

  TCompteursImport Compteurs;
  // The current line was refused, and why (the looked-up text of the last reason).
  uint8_t LigneRejetee = 0;
  std::string MotifRejetLigne;
  // After an import pass, the report of the data type (18 entries at most), for the screen to show.
  std::function<void(int32_t donnee, const std::vector<TEntreeRapportImport>& entrees)> SurRapport;
  // At the end of every pass of classes or students (a preview's too), before the report: the
  // screen applies the main window's extraction again and sorts the diplomas' list.
  std::function<void(int32_t donnee)> SurFinPasse;

  // Operations shared by the data types' handlers; each leaves the item found or created current.
  std::string NomFamilleParDefaut() const;
  bool ChercherOuCreerFamille(uint8_t genre, const std::string& nom);
  bool ChercherOuCreerSousFamille(uint8_t genre, const std::string& nom);
  // The element (record number) attached to the family text's sub-family; true when the element
  // changed (a membership created).
  bool AttacherFamille(uint8_t genre, const std::string& texte, uint32_t element, bool creation);
  bool ChercherOuCreerLieu(const std::string& nom);
  bool ChercherOuCreerPays(const std::string& nom);
  bool ChercherOuCreerModaliteAdmission(const std::string& nom);
  // The civility's record number, 0 when it cannot be found or created.
  uint32_t ChercherOuCreerCivilite(const std::string& texte);
  bool ChercherOuCreerSite(const std::string& nom);
  void ControlerProprietaire(std::string& proprietaire);
  // The subjects the current teacher teaches, from the line's three lists; true when a relation was
  // created.
  bool ImporterMatieresEnseignant();
  // The partition of that name of the class (a record number), found or, when asked, created; it
  // becomes the current partition.
  bool ChercherOuCreerPartition(const std::string& nom, uint32_t classe, bool creer);
  // The class, part or option a diploma line names (its code and name texts), found or, when asked,
  // created; it becomes the current resource. `existait` tells whether it was there before.
  bool ChercherOuCreerDiplome(const std::string& code, const std::string& nom, bool creer, bool& existait);
  // Classes named as the line's class, parts and options as its part, without case.
  int32_t CompterDiplomesMemeNom();
  // The resources the line's lists of that kind name (0 teachers, 2 classes and parts, 5 rooms; the
  // classes of a course line or of a student line), found or created, added to the set; true when
  // at least one element resulted.
  bool LireListeRessources(uint8_t genre, std::set<uint32_t>& ensemble, bool cours = false);
  // One element of a list: the resource of that kind found by identifier, or exactly by code
  // (`code`), name, first name and partition (a record number), or created; added to the set when
  // one is given.
  bool ChercherOuCreerRessourceListe(uint8_t genre, const std::string& identifiant, const std::string& nom,
                                     std::set<uint32_t>* ensemble, uint32_t partition, const std::string& prenom,
                                     const std::string& code);

 private:
  struct Composants;
  void Brancher();
  void DebutImport(TOrzFichierImportExport& composant);
  void DebutLigneRessource();
  // The frame's step 1: the test holding refuses the line with that key.
  void Rejeter(const char* cle);
  // The frame's steps 2 and 3 after the refusal tests: true when the line is to be applied.
  bool Appliquer(TOrzFichierImportExport& composant, platform::TStream* flux, bool avancerRefusee);
  void Ignorer() { ++Compteurs.NbLignesIgnorees; }
  void Rapport(int32_t donnee, std::vector<TEntreeRapportImport> entrees);

  void FinLigneMatiere();
  void CreerMatiereImportee();
  void MettreAJourMatiere();
  void FinLigneEnseignant();
  void CreerEnseignant();
  void MettreAJourEnseignant(bool creation);
  void FinLigneGroupeOuSalle(uint8_t genre);
  void CreerGroupeOuSalle(uint8_t genre);
  void MettreAJourGroupe(bool creation);
  void MettreAJourSalle(bool creation);
  void FinLigneCours();
  // The subject of a course line (by its identifier `identifiant`), found or created, made current.
  bool ChercherOuCreerMatiereLigne(const std::string& identifiant);
  // The weeks of the course of the line, the weeks a course command applies to by default given.
  TypeDomaineHebdomadaire SemainesDuCours(const TypeDomaineHebdomadaire& modifiables);
  uint32_t ChercherOuCreerTypologieCours();
  uint32_t ChercherOuCreerPonderation(int32_t valeur);
  void FinLigneLien(uint8_t mode);
  void FinLigneCursus();
  // The module, the curriculum and the typology of a curricula line, found or created (record
  // numbers, 0 when none results).
  uint32_t ChercherOuCreerModule();
  uint32_t ChercherOuCreerCursus();
  uint32_t ChercherOuCreerTypologieModule();
  void ImporterModuleDansCursus();
  // The hours of the line's subject and typology brought to its curriculum (kind 0) or module (2).
  void ImporterApport(uint8_t genre);
  // In mode 1 the class joins the classes met; the first time, the links of its parts are deleted.
  void NoterClasseRencontree(uint8_t mode, uint32_t classe);
  uint32_t ChercherOuCreerClasseLien();
  uint32_t ChercherOuCreerPartieLien(uint32_t classe, const std::string& partition, const std::string& code,
                                     const std::string& nom, const std::string& identifiant);
  void FinLigneEleve();
  void CreerEleveImporte();
  void MettreAJourEleve(bool creation);
  bool NumeroNationalEleve(bool creation);
  bool AppartenancesEleve();
  void FinLigneDiplome();
  void CreerDiplome();
  void MettreAJourDiplome(bool creation);
  // The item of that kind with exactly that code, name, an empty first name and that partition
  // (a record number, 0 none), found or, when asked, created and counted.
  bool ChercherOuCreerElementDiplome(uint8_t genre, const std::string& code, const std::string& nom,
                                     uint32_t partition, bool creer, bool& existait);

  std::unique_ptr<Composants> composants_;
  TListeDonneesImportExport* liste_ = nullptr;
  bool apercu_ = false;
  // The owner column of rooms is read in this pass (an administrator, the column placed).
  bool proprietaireLu_ = false;
  // The sex and repeating columns of students are read in this pass: without them an update leaves
  // the student's own.
  bool sexeLu_ = false, redoublantLu_ = false;
  // The classes whose part links a links import in mode 1 has cleared in this pass; in mode 2,
  // whether every class's have been (just before the first line applied, so that a file with no
  // line to apply leaves the links as they are).
  std::set<uint32_t> ClassesRencontrees;
  bool liensEffaces_ = false;
};

}  // namespace velcor::echange
