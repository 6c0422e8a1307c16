#pragma once
// The exchange catalogue: the data types that can be imported from or exported to delimited
// text and dBASE tables, their fields, and the settings and column positions of one format,
// saved and loaded as an INI file ("FEX" for export, "FIM" for import). There is one catalogue,
// `ListeImportExport`, built when its unit starts; the export and import screens edit the format
// on it and turn its positions into the columns of their component (PreparerColonnes).
//
// Each per-direction attribute is a pair: index 0 import, 1 export. A position p > 0 is column p
// of the file; 0 means not placed. Positions are kept per slot (at most three; the catalogue's
// data types use slot 0 only).
//
// The fields are bound to the routines of the floors above by a table: the field readers by
// name, the exported values by data type and field number. Those floors install their routines
// when they start (InstallerLecteurImport, InstallerValeurExport); a field whose routine is not
// installed reads or writes nothing, and ChampsSansRoutine lists them.
//
// Format file (INI, see FichierIni.h), after Reinitialiser for export:
//   [General]  AvecEntete=0 Type=2 Separateur=9 ModeImport=0 NomsComplets=0 DureesEnDecimal=0
//              CoursParSeance=0 CoursDeployes=0 DiplomeSeulement=0 FormatNomsProfs=3
//              ExportToutesFamilles=0 ExportCapValley=0
//   [Groupe0]  Col1_0=0 Col2_0=1 ... Col8_0=7      (the subjects: "Groupe" + the type's number,
//   [Groupe1]  ...                                   "Col" + field number + "_" + slot)
// A save writes a new file beside the old one and renames it over it only when every write
// succeeded; a failed save keeps the old file and answers false.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/VclImportExport.h"

namespace velcor::echange {

class TFichierIni;
class TConteneurChamps;
class TChampImportExport;
class TDonneeImportExport;

// Directions of the per-direction attributes.
inline constexpr int32_t kSensImportation = 0;
inline constexpr int32_t kSensExportation = 1;
inline constexpr int32_t kNombreEmplacementsMax = 3;

// An owning list of fields, in registration order.
class TListeChamps {
 public:
  int32_t Count() const { return static_cast<int32_t>(champs_.size()); }
  TChampImportExport* operator[](int32_t i) const { return champs_[static_cast<size_t>(i)].get(); }
  void Ajouter(std::unique_ptr<TChampImportExport> champ);
  void Vider();
  auto begin() const { return champs_.begin(); }
  auto end() const { return champs_.end(); }

 private:
  std::vector<std::unique_ptr<TChampImportExport>> champs_;
};

class TConteneurChamps {
 public:
  virtual ~TConteneurChamps();
  TListeChamps Champs;
};

class TChampImportExport : public TConteneurChamps {
 public:
  int32_t Numero = 0;
  std::string Identifiant;
  std::string Intitule;
  std::string Libelle;
  uint8_t Utilisable[2] = {0, 0};
  uint8_t EstGroupe = 0;
  uint8_t Obligatoire[2] = {0, 0};
  TRoutineColonne RoutineImport;
  TRoutineColonne RoutineExport;
  int32_t Largeur = 0;
  int32_t Genre = kGenreTexte;
  uint8_t Actif[2] = {1, 1};
  int32_t Positions[2][kNombreEmplacementsMax] = {};
  int32_t PositionsDefaut[2][kNombreEmplacementsMax] = {};
  TConteneurChamps* Proprietaire = nullptr;
  // A kind-7 field holding dates, not durations (a D field of a dBASE table).
  bool Date = false;
  // The name of the field reader the import floor installs (empty for a field not importable).
  std::string NomLecteur;
};

class TDonneeImportExport : public TConteneurChamps {
 public:
  int32_t Numero = 0;
  std::string Nom;
  std::string Libelle;
  uint8_t Disponible[2] = {0, 0};
  TOrzFichierImport* Importateur = nullptr;  // not owned
  TOrzFichierExport* Exportateur = nullptr;  // not owned
  int32_t NombreEmplacements[2] = {0, 0};

  // Registration. The default-position lists hold up to three entries (slots 0 to 2).
  TChampImportExport* AjouterChamp(int32_t numero, bool estGroupe, const std::string& identifiant,
                                   const std::string& intitule, const std::string& libelle, int32_t genre,
                                   bool obligatoireImport, bool obligatoireExport, TRoutineColonne routineImport,
                                   TRoutineColonne routineExport, int32_t largeur,
                                   const std::vector<int32_t>& positionsImport,
                                   const std::vector<int32_t>& positionsExport);
  TChampImportExport* AjouterChampImport(int32_t numero, bool estGroupe, const std::string& identifiant,
                                         const std::string& intitule, const std::string& libelle, int32_t genre,
                                         bool obligatoire, TRoutineColonne routineImport,
                                         const std::vector<int32_t>& positionsImport);
  TChampImportExport* AjouterChampExport(int32_t numero, bool estGroupe, const std::string& identifiant,
                                         const std::string& intitule, const std::string& libelle, int32_t genre,
                                         bool obligatoire, TRoutineColonne routineExport, int32_t largeur,
                                         const std::vector<int32_t>& positionsExport);

  // Lookups over usable fields of a direction whose Actif is set, groups entered; none beyond.
  TChampImportExport* ChampActif(int32_t sens, int32_t n) const;
  TChampImportExport* ChampNonPositionne(int32_t sens, int32_t emplacement, int32_t n) const;
  TChampImportExport* ChampEnPosition(int32_t sens, int32_t emplacement, int32_t p) const;
  int32_t NombreChampsActifs(int32_t sens) const;
  int32_t NombreChampsPositionnes(int32_t sens, int32_t emplacement) const;
  int32_t NombreChampsNonPositionnes(int32_t sens, int32_t emplacement) const;
  int32_t PositionMax(int32_t sens, int32_t emplacement) const;
  int32_t Emplacements(int32_t sens) const { return NombreEmplacements[sens]; }
  void FixerDisponible(int32_t sens, bool disponible) { Disponible[sens] = disponible ? 1 : 0; }

  // Top-level fields only: unusable fields lose the slot's position, a contested position stays
  // with the field registered first, and export positions are renumbered 1..n (import gaps stay).
  void NormaliserPositions(int32_t sens, int32_t emplacement);
  void RetablirPositions(bool actif);
  void LirePositions(int32_t sens, const TFichierIni& ini);
  void EcrirePositions(int32_t sens, TFichierIni& ini) const;
  // The columns of a run on the component attached for the direction: column p is position p of
  // slot 0, for p = 1 to `nombre` (to PositionMax when negative); a position no field holds gets
  // a column named by its number, of kind text, with the given routine and width.
  void PreparerColonnes(int32_t sens, int32_t nombre, TRoutineColonne routineNonLue, int32_t largeurNonLue);
  // Visits the positions 1 to `nombre` of slot 0 with the field there (or none).
  bool ParcourirColonnes(int32_t sens, int32_t emplacement, int32_t nombre,
                         const std::function<bool(int32_t position, TChampImportExport* champ)>& visiteur) const;
};

// The visits. The visitor answers true to stop; the visit answers that answer.
using TVisiteurChamp = std::function<bool(TChampImportExport& champ)>;
// Every field of the holder in order, a group's sub-fields after it when the visitor answered false.
bool ParcourirChamps(const TConteneurChamps& conteneur, const TVisiteurChamp& visiteur);
// Which Actif states a direction visit takes.
inline constexpr uint8_t kChampsActifs = 1;
inline constexpr uint8_t kChampsInactifs = 2;
// The fields usable in the direction whose Actif state is among `etats`; groups entered when asked.
bool ParcourirChampsSens(const TConteneurChamps& conteneur, int32_t sens, uint8_t etats, bool entrerGroupes,
                         const TVisiteurChamp& visiteur);
// As the direction visit, the field passing when it is placed at slot `emplacementPlace` or
// unplaced at slot `emplacementNonPlace` (-1: that filter absent; both absent: every field).
bool ParcourirChampsPositions(const TConteneurChamps& conteneur, int32_t sens, uint8_t etats, bool entrerGroupes,
                              int32_t emplacementPlace, int32_t emplacementNonPlace, const TVisiteurChamp& visiteur);

// Field lookups, depth first; none when absent.
TChampImportExport* ChampParNom(const TConteneurChamps& conteneur, const std::string& identifiant);
TChampImportExport* ChampParNumero(const TConteneurChamps& conteneur, int32_t numero);

// A sub-field under any holder (a data type or a group), NombreEmplacements untouched.
TChampImportExport* AjouterSousChampExport(TConteneurChamps& conteneur, int32_t numero, bool estGroupe,
                                           const std::string& identifiant, const std::string& intitule,
                                           const std::string& libelle, int32_t genre, bool obligatoire,
                                           TRoutineColonne routineExport, int32_t largeur,
                                           const std::vector<int32_t>& positionsExport);
void ViderChamps(TConteneurChamps& conteneur);

// what: 0 Identifiant, 1 Intitule, 2 Libelle ("* " before 1 and 2 of a mandatory field); without
// a field, the text shown for a column no field reads.
std::string TexteChamp(const TChampImportExport* champ, int32_t quoi, int32_t sens);
// 1 a group, 2 a sub-field, 0 otherwise.
int32_t NatureChamp(const TChampImportExport& champ);
bool EstObligatoire(const TChampImportExport& champ, int32_t sens);
int32_t Position(const TChampImportExport& champ, int32_t sens, int32_t emplacement);
void FixerPosition(TChampImportExport& champ, int32_t sens, int32_t emplacement, int32_t valeur);
bool EstPositionne(const TChampImportExport& champ, int32_t sens, int32_t emplacement);
bool EstNonPositionne(const TChampImportExport& champ, int32_t sens, int32_t emplacement);
// Switching a direction off also unplaces the field there.
void FixerActif(TChampImportExport& champ, int32_t sens, bool actif);
// Both directions: the slot takes the default position when `actif` and the field is usable there, else 0.
void RetablirPosition(TChampImportExport& champ, int32_t emplacement, bool actif);

// An item of a data-type list: its caption and the data type.
struct TElementListeDonnees {
  std::string Texte;
  TDonneeImportExport* Donnee = nullptr;
};

class TListeDonneesImportExport {
 public:
  TListeDonneesImportExport();
  virtual ~TListeDonneesImportExport();
  TListeDonneesImportExport(const TListeDonneesImportExport&) = delete;
  TListeDonneesImportExport& operator=(const TListeDonneesImportExport&) = delete;

  std::vector<std::unique_ptr<TDonneeImportExport>> Donnees;
  uint8_t AvecEntete = 0;
  uint8_t Type = 0;  // 0 dBASE table, 1 fixed-width text, 2 delimited text
  uint8_t Separateur = 0;
  uint8_t ModeImport = 0;

  TDonneeImportExport* AjouterDonnee(int32_t numero, const std::string& nom, const std::string& libelle,
                                     bool importable, bool exportable);

  // The list control's items: the data types available in the direction, in list order.
  void RemplirListe(int32_t sens, std::vector<TElementListeDonnees>& liste) const;
  int32_t NombreDonnees(int32_t sens) const;
  // The n-th available data type (n from 1; below 2 the first); none beyond the last.
  TDonneeImportExport* DonneeDisponible(int32_t sens, int32_t n) const;
  TDonneeImportExport* DonneeParNumero(int32_t numero) const;
  // The rank (from 0) among the available data types; for a type not available, the last rank
  // (-1 when none is): screens test DonneeEstDisponible first to select nothing then.
  int32_t RangDonnee(int32_t sens, int32_t numero) const;
  bool DonneeEstDisponible(int32_t sens, int32_t numero) const;
  void OublierComposants();
  void RetablirToutesPositions(bool actif);

  // Format files. A save answers false when the file could not be written (the former file is
  // then kept whole); a load answers false when the file exists and cannot be read (the state
  // is then Reinitialiser's). An absent file loads as an empty one.
  virtual bool SauverFormat(int32_t sens, const std::string& nomFichier);
  virtual void EcrireFormat(int32_t sens, TFichierIni& ini);
  virtual void EcrireGeneral(int32_t sens, TFichierIni& ini);
  virtual bool ChargerFormat(int32_t sens, const std::string& nomFichier);
  virtual void LireFormat(int32_t sens, const TFichierIni& ini);
  virtual void LireGeneral(int32_t sens, const TFichierIni& ini);
  virtual void Reinitialiser();
  virtual void ValeursParDefaut();
};

class TListeDonneesImportExportTS : public TListeDonneesImportExport {
 public:
  uint8_t DureesEnDecimal = 0;
  uint8_t NomsComplets = 0;
  uint8_t DiplomeSeulement = 0;
  uint8_t CoursDeployes = 0;
  uint8_t CoursParSeance = 0;
  uint8_t FormatNomsProfs = 0;
  uint8_t ExportToutesFamilles = 0;
  uint8_t ExportCapValley = 0;

  void EcrireGeneral(int32_t sens, TFichierIni& ini) override;
  void LireGeneral(int32_t sens, const TFichierIni& ini) override;
  void ValeursParDefaut() override;
};

// The one catalogue, from the unit's start to its end (none outside).
extern TListeDonneesImportExportTS* ListeImportExport;

// The routine tables of the floors above. Installing binds the routine into every field that
// names it; the catalogue's start binds what is installed already.
void InstallerLecteurImport(const std::string& nom, TRoutineColonne routine);
void InstallerValeurExport(int32_t donnee, int32_t numero, TRoutineColonne routine);
// The fields of the catalogue usable in the direction (group fields aside) that have no routine
// there, as "type/number identifier".
std::vector<std::string> ChampsSansRoutine(int32_t sens);
// Binds the installed routines into the catalogue's fields.
void LierRoutines(TListeDonneesImportExport& liste);

// The two remembered texts the user configuration stores (up to 255 characters each).
extern std::string TexteMemorise1;
extern std::string TexteMemorise2;
void EffacerTextesMemorises();

// Unit start and end: builds and frees ListeImportExport.
void InitialiserModuleImportExport();
void FinaliserModuleImportExport();

}  // namespace velcor::echange
