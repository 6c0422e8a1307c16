/*
 * Keeps the catalogue of the kinds of data that can be imported or exported, with their fields,
 * and turns the column positions given to those fields into the columns of an importer or
 * exporter. The module's start builds the one list, has its data and fields registered, then binds
 * the installed column routines to them. Loading a format resets options and positions to their
 * defaults before reading the file over them; preparing the columns then tidies the positions and
 * copies titles, kinds, widths and routines into the component. Everything is held per direction
 * (import or export), and positions also per slot: 0 means unplaced, 1 and up is the column
 * number.
 */
#include "exchange/catalogue/CatalogueImportExport.h"

#include <map>
#include <utility>

#include "data/base/ConfigurationUtilisateur.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/catalogue/FichierIni.h"
#include "kernel/Traduction.h"
#include "platform/core/Format.h"

namespace velcor::echange {

// Null outside the span between InitialiserModuleImportExport and FinaliserModuleImportExport; the
// functions that install routines test it, so they may run before the list exists.
TListeDonneesImportExportTS* ListeImportExport = nullptr;
// These two texts live outside the list and are reached by the user configuration through the
// hooks set at the module's start.
std::string TexteMemorise1;
std::string TexteMemorise2;

void EffacerTextesMemorises() {
  TexteMemorise1.clear();
  TexteMemorise2.clear();
}

// ---- lists and containers

void TListeChamps::Ajouter(std::unique_ptr<TChampImportExport> champ) { champs_.push_back(std::move(champ)); }

// Destroys the fields, and with each group its sub-fields, so pointers handed out by the Ajouter
// functions or the searches are dead afterwards.
void TListeChamps::Vider() { champs_.clear(); }

// Defined here, where TChampImportExport is complete: a container owns fields that are themselves
// containers, and destroying them needs the full type.
TConteneurChamps::~TConteneurChamps() = default;

namespace {

// Writes every slot: those beyond the end of the list get 0 (unplaced) and values beyond the last
// slot are dropped. A list {4} gives 4 in slot 0 and 0 in all the others.
void RemplirPositions(int32_t (&positions)[kNombreEmplacementsMax], const std::vector<int32_t>& liste) {
  for (int32_t i = 0; i < kNombreEmplacementsMax; ++i) {
    positions[i] = i < static_cast<int32_t>(liste.size()) ? liste[static_cast<size_t>(i)] : 0;
  }
}

// Capped like RemplirPositions, so the count can serve as a loop bound over the position arrays.
int32_t NombreEmplacementsDe(const std::vector<int32_t>& liste) {
  return std::min<int32_t>(static_cast<int32_t>(liste.size()), kNombreEmplacementsMax);
}

// Common start of every registration. The field is allocated on its own and owned by the
// container, so the pointer answered stays good while further fields are added. The field keeps
// the container's address as its owner, which NatureChamp relies on, so a container must not move
// once it has fields.
TChampImportExport* NouveauChamp(TConteneurChamps& conteneur, int32_t numero, bool estGroupe,
                                 const std::string& identifiant, const std::string& intitule,
                                 const std::string& libelle, int32_t genre) {
  auto champ = std::make_unique<TChampImportExport>();
  champ->Numero = numero;
  champ->EstGroupe = estGroupe ? 1 : 0;
  champ->Identifiant = identifiant;
  champ->Intitule = intitule;
  champ->Libelle = libelle;
  champ->Genre = genre;
  champ->Proprietaire = &conteneur;
  TChampImportExport* p = champ.get();
  conteneur.Champs.Ajouter(std::move(champ));
  return p;
}

// Registering a field for a direction is what makes it usable there; visits by direction skip a
// field without this flag. The list is stored twice: Positions is what the user changes,
// PositionsDefaut is what RetablirPosition goes back to.
void FixerDefauts(TChampImportExport& champ, int32_t sens, const std::vector<int32_t>& liste) {
  champ.Utilisable[sens] = 1;
  RemplirPositions(champ.PositionsDefaut[sens], liste);
  RemplirPositions(champ.Positions[sens], liste);
}

}  // namespace

// Registers a field for both directions. The one-direction variants below leave the other
// direction's flags, routine and positions untouched.
TChampImportExport* TDonneeImportExport::AjouterChamp(int32_t numero, bool estGroupe, const std::string& identifiant,
                                                      const std::string& intitule, const std::string& libelle,
                                                      int32_t genre, bool obligatoireImport, bool obligatoireExport,
                                                      TRoutineColonne routineImport, TRoutineColonne routineExport,
                                                      int32_t largeur, const std::vector<int32_t>& positionsImport,
                                                      const std::vector<int32_t>& positionsExport) {
  TChampImportExport* champ = NouveauChamp(*this, numero, estGroupe, identifiant, intitule, libelle, genre);
  champ->Obligatoire[kSensImportation] = obligatoireImport ? 1 : 0;
  champ->Obligatoire[kSensExportation] = obligatoireExport ? 1 : 0;
  champ->RoutineImport = std::move(routineImport);
  champ->RoutineExport = std::move(routineExport);
  champ->Largeur = largeur;
  FixerDefauts(*champ, kSensImportation, positionsImport);
  FixerDefauts(*champ, kSensExportation, positionsExport);
  // The slot count belongs to the data, not to the field, and each call sets it anew: the last
  // field added decides how many slots the format files carry. Fields of one data should therefore
  // be given lists of the same length.
  NombreEmplacements[kSensImportation] = NombreEmplacementsDe(positionsImport);
  NombreEmplacements[kSensExportation] = NombreEmplacementsDe(positionsExport);
  return champ;
}

TChampImportExport* TDonneeImportExport::AjouterChampImport(int32_t numero, bool estGroupe,
                                                            const std::string& identifiant,
                                                            const std::string& intitule, const std::string& libelle,
                                                            int32_t genre, bool obligatoire,
                                                            TRoutineColonne routineImport,
                                                            const std::vector<int32_t>& positionsImport) {
  TChampImportExport* champ = NouveauChamp(*this, numero, estGroupe, identifiant, intitule, libelle, genre);
  champ->Obligatoire[kSensImportation] = obligatoire ? 1 : 0;
  champ->RoutineImport = std::move(routineImport);
  FixerDefauts(*champ, kSensImportation, positionsImport);
  NombreEmplacements[kSensImportation] = NombreEmplacementsDe(positionsImport);
  return champ;
}

namespace {

// Shared by fields of a data and sub-fields of a group. It leaves the slot count alone because the
// container may be a group, while that count is kept by the data.
TChampImportExport* ChampExport(TConteneurChamps& conteneur, int32_t numero, bool estGroupe,
                                const std::string& identifiant, const std::string& intitule,
                                const std::string& libelle, int32_t genre, bool obligatoire,
                                TRoutineColonne routineExport, int32_t largeur,
                                const std::vector<int32_t>& positionsExport) {
  TChampImportExport* champ = NouveauChamp(conteneur, numero, estGroupe, identifiant, intitule, libelle, genre);
  champ->Obligatoire[kSensExportation] = obligatoire ? 1 : 0;
  champ->RoutineExport = std::move(routineExport);
  champ->Largeur = largeur;
  FixerDefauts(*champ, kSensExportation, positionsExport);
  return champ;
}

}  // namespace

TChampImportExport* TDonneeImportExport::AjouterChampExport(int32_t numero, bool estGroupe,
                                                            const std::string& identifiant,
                                                            const std::string& intitule, const std::string& libelle,
                                                            int32_t genre, bool obligatoire,
                                                            TRoutineColonne routineExport, int32_t largeur,
                                                            const std::vector<int32_t>& positionsExport) {
  TChampImportExport* champ = ChampExport(*this, numero, estGroupe, identifiant, intitule, libelle, genre,
                                          obligatoire, std::move(routineExport), largeur, positionsExport);
  NombreEmplacements[kSensExportation] = NombreEmplacementsDe(positionsExport);
  return champ;
}

// Adds to any container, typically a group field, without changing the slot count of the data
// above it.
TChampImportExport* AjouterSousChampExport(TConteneurChamps& conteneur, int32_t numero, bool estGroupe,
                                           const std::string& identifiant, const std::string& intitule,
                                           const std::string& libelle, int32_t genre, bool obligatoire,
                                           TRoutineColonne routineExport, int32_t largeur,
                                           const std::vector<int32_t>& positionsExport) {
  return ChampExport(conteneur, numero, estGroupe, identifiant, intitule, libelle, genre, obligatoire,
                     std::move(routineExport), largeur, positionsExport);
}

void ViderChamps(TConteneurChamps& conteneur) { conteneur.Champs.Vider(); }

// ---- visits

bool ParcourirChamps(const TConteneurChamps& conteneur, const TVisiteurChamp& visiteur) {
  // Depth first, in order of registration: a group is shown to the visitor before its sub-fields.
  // A visitor answering true ends the whole walk, through all levels, and that true is passed up
  // to the caller.
  for (const auto& champ : conteneur.Champs) {
    if (visiteur(*champ)) return true;
    if (champ->EstGroupe && ParcourirChamps(*champ, visiteur)) return true;
  }
  return false;
}

// The filtered walk behind the counts and searches by direction. A slot of -1 switches its test
// off; with both at -1 only the usable flag and the active state count. With place -1 and nonPlace
// 0, for example, a field at position 3 in slot 0 is passed over and one at position 0 is shown.
bool ParcourirChampsPositions(const TConteneurChamps& conteneur, int32_t sens, uint8_t etats, bool entrerGroupes,
                              int32_t emplacementPlace, int32_t emplacementNonPlace, const TVisiteurChamp& visiteur) {
  for (const auto& champ : conteneur.Champs) {
    const TChampImportExport& c = *champ;
    // etats is a set of bits, so active and inactive fields can be asked for together; a field not
    // usable in this direction is left out whatever the bits.
    bool retenu = c.Utilisable[sens] != 0 && (etats & (c.Actif[sens] ? kChampsActifs : kChampsInactifs)) != 0;
    if (retenu && (emplacementPlace >= 0 || emplacementNonPlace >= 0)) {
      // The two tests are joined by "or": giving the same slot to both retains placed and unplaced
      // fields alike. A negative position satisfies neither.
      retenu = (emplacementPlace >= 0 && c.Positions[sens][emplacementPlace] > 0) ||
               (emplacementNonPlace >= 0 && c.Positions[sens][emplacementNonPlace] == 0);
    }
    if (retenu && visiteur(*champ)) return true;
    // A group is entered even when it was not retained itself, since its sub-fields have their own
    // flags and positions.
    if (c.EstGroupe && entrerGroupes &&
        ParcourirChampsPositions(c, sens, etats, entrerGroupes, emplacementPlace, emplacementNonPlace, visiteur)) {
      return true;
    }
  }
  return false;
}

bool ParcourirChampsSens(const TConteneurChamps& conteneur, int32_t sens, uint8_t etats, bool entrerGroupes,
                         const TVisiteurChamp& visiteur) {
  return ParcourirChampsPositions(conteneur, sens, etats, entrerGroupes, -1, -1, visiteur);
}

// Searches the groups too; if an identifier occurs twice, the first in registration order is
// answered, and null if there is none.
TChampImportExport* ChampParNom(const TConteneurChamps& conteneur, const std::string& identifiant) {
  TChampImportExport* trouve = nullptr;
  ParcourirChamps(conteneur, [&](TChampImportExport& c) {
    if (c.Identifiant != identifiant) return false;
    trouve = &c;
    return true;
  });
  return trouve;
}

// Same rule as ChampParNom: sub-fields are searched and the first match wins, so numbers should be
// distinct across a data and its groups.
TChampImportExport* ChampParNumero(const TConteneurChamps& conteneur, int32_t numero) {
  TChampImportExport* trouve = nullptr;
  ParcourirChamps(conteneur, [&](TChampImportExport& c) {
    if (c.Numero != numero) return false;
    trouve = &c;
    return true;
  });
  return trouve;
}

namespace {

// The n-th field (from 1) of a visit, or none.
TChampImportExport* NiemeChamp(const TConteneurChamps& conteneur, int32_t sens, int32_t place, int32_t nonPlace,
                               int32_t n) {
  // Needed because the countdown below would take the first field for n = 0 or less.
  if (n < 1) return nullptr;
  TChampImportExport* trouve = nullptr;
  ParcourirChampsPositions(conteneur, sens, kChampsActifs, true, place, nonPlace, [&](TChampImportExport& c) {
    // Counts down at each retained field: for n = 2 the first one brings n to 1 and is passed, the
    // second brings it to 0 and is the answer. If the walk ends first, the answer is null.
    if (--n > 0) return false;
    trouve = &c;
    return true;
  });
  return trouve;
}

// Uses the same filter and order as NiemeChamp, so a loop from 1 to this count meets each field
// once, provided nothing is changed meanwhile.
int32_t CompterChamps(const TConteneurChamps& conteneur, int32_t sens, int32_t place, int32_t nonPlace) {
  int32_t nombre = 0;
  ParcourirChampsPositions(conteneur, sens, kChampsActifs, true, place, nonPlace, [&](TChampImportExport&) {
    ++nombre;
    return false;
  });
  return nombre;
}

}  // namespace

TChampImportExport* TDonneeImportExport::ChampActif(int32_t sens, int32_t n) const {
  return NiemeChamp(*this, sens, -1, -1, n);
}

// The rank n runs over the unplaced fields only, so placing one of them shifts the ranks of those
// after it.
TChampImportExport* TDonneeImportExport::ChampNonPositionne(int32_t sens, int32_t emplacement, int32_t n) const {
  return NiemeChamp(*this, sens, -1, emplacement, n);
}

TChampImportExport* TDonneeImportExport::ChampEnPosition(int32_t sens, int32_t emplacement, int32_t p) const {
  if (p < 1) return nullptr;
  TChampImportExport* trouve = nullptr;
  // The place filter already limits the walk to positive positions. If two fields share one, the
  // first registered is answered, which agrees with the choice made by NormaliserPositions.
  ParcourirChampsPositions(*this, sens, kChampsActifs, true, emplacement, -1, [&](TChampImportExport& c) {
    if (c.Positions[sens][emplacement] != p) return false;
    trouve = &c;
    return true;
  });
  return trouve;
}

int32_t TDonneeImportExport::NombreChampsActifs(int32_t sens) const { return CompterChamps(*this, sens, -1, -1); }

int32_t TDonneeImportExport::NombreChampsPositionnes(int32_t sens, int32_t emplacement) const {
  return CompterChamps(*this, sens, emplacement, -1);
}

int32_t TDonneeImportExport::NombreChampsNonPositionnes(int32_t sens, int32_t emplacement) const {
  return CompterChamps(*this, sens, -1, emplacement);
}

// 0 when nothing is placed. It is the highest column number, not the number of placed fields:
// positions 1 and 4 give 4, where NombreChampsPositionnes gives 2.
int32_t TDonneeImportExport::PositionMax(int32_t sens, int32_t emplacement) const {
  int32_t max = 0;
  ParcourirChampsPositions(*this, sens, kChampsActifs, true, emplacement, -1, [&](TChampImportExport& c) {
    max = std::max(max, c.Positions[sens][emplacement]);
    return false;
  });
  return max;
}

// ---- positions

void TDonneeImportExport::NormaliserPositions(int32_t sens, int32_t emplacement) {
  // Holds the placed fields sorted by position. Only the data's own fields take part; sub-fields
  // of groups keep their positions. With A = 5, B = 2 and C = 5 registered in that order, the list
  // becomes B, A and C is set to 0.
  std::vector<TChampImportExport*> tries;
  for (const auto& champ : Champs) {
    int32_t& position = champ->Positions[sens][emplacement];
    if (position <= 0) continue;
    // A position left on a field that this direction cannot use would reserve a column nobody can
    // fill.
    if (!champ->Utilisable[sens]) {
      position = 0;
      continue;
    }
    // Stops at the first field whose position is not smaller, which is both the insertion point
    // and the only place where an equal position can stand.
    auto place = tries.begin();
    while (place != tries.end() && (*place)->Positions[sens][emplacement] < position) ++place;
    if (place != tries.end() && (*place)->Positions[sens][emplacement] == position) {
      position = 0;  // the field registered first keeps it
      continue;
    }
    tries.insert(place, champ.get());
  }
  // An export is renumbered from 1 without gaps: B = 2 and A = 5 become 1 and 2. An import keeps
  // its gaps, because they stand for columns of the source that are present but not read.
  if (sens == kSensExportation) {
    int32_t p = 0;
    for (TChampImportExport* champ : tries) champ->Positions[sens][emplacement] = ++p;
  }
}

// Resets both directions and every slot, but only for the data's own fields, not for the
// sub-fields of groups.
void TDonneeImportExport::RetablirPositions(bool actif) {
  for (const auto& champ : Champs) {
    for (int32_t e = 0; e < kNombreEmplacementsMax; ++e) RetablirPosition(*champ, e, actif);
  }
}

namespace {

// These names are stored in saved format files, so changing them would make existing files lose
// their positions. Data 4, field 12, slot 0 is found under section Groupe4, key Col12_0. The
// direction is not part of the name, and a sub-field shares the section with the other fields, so
// its number must differ from theirs.
std::string NomSection(int32_t numero) { return velcor::platform::Format("Groupe%d", {numero}); }
std::string NomCle(int32_t numero, int32_t emplacement) {
  return velcor::platform::Format("Col%d_%d", {numero, emplacement});
}

}  // namespace

// Reads over the current positions: an absent key leaves the field where it was, which is why
// LireFormat restores the defaults first. Only active fields are read, those in groups included.
void TDonneeImportExport::LirePositions(int32_t sens, const TFichierIni& ini) {
  const std::string section = NomSection(Numero);
  const int32_t emplacements = std::min(NombreEmplacements[sens], kNombreEmplacementsMax);
  ParcourirChampsSens(*this, sens, kChampsActifs, true, [&](TChampImportExport& c) {
    for (int32_t e = 0; e < emplacements; ++e) {
      if (const auto valeur = ini.LireEntier(section, NomCle(c.Numero, e))) c.Positions[sens][e] = *valeur;
    }
    return false;
  });
  // Values from the file can clash with each other or with defaults kept for absent keys, so each
  // slot is tidied once all fields are read.
  for (int32_t e = 0; e < emplacements; ++e) NormaliserPositions(sens, e);
}

// Inactive fields are not written; when the format is loaded again, such a field has no key and
// keeps its restored default.
void TDonneeImportExport::EcrirePositions(int32_t sens, TFichierIni& ini) const {
  const std::string section = NomSection(Numero);
  const int32_t emplacements = std::min(NombreEmplacements[sens], kNombreEmplacementsMax);
  ParcourirChampsSens(*this, sens, kChampsActifs, true, [&](TChampImportExport& c) {
    for (int32_t e = 0; e < emplacements; ++e) ini.EcrireEntier(section, NomCle(c.Numero, e), c.Positions[sens][e]);
    return false;
  });
}

// Visits every column number from 1 to nombre, or to the highest position if nombre is negative. A
// number without a field is visited too, with a null field, so the visitor must handle null. It
// stops and answers true as soon as the visitor does.
bool TDonneeImportExport::ParcourirColonnes(
    int32_t sens, int32_t emplacement, int32_t nombre,
    const std::function<bool(int32_t position, TChampImportExport* champ)>& visiteur) const {
  const int32_t n = nombre < 0 ? PositionMax(sens, emplacement) : nombre;
  for (int32_t p = 1; p <= n; ++p) {
    if (visiteur(p, ChampEnPosition(sens, emplacement, p))) return true;
  }
  return false;
}

// Works on slot 0 only. A negative nombre prepares columns up to the last placed field; a larger
// one adds unread columns at the end.
void TDonneeImportExport::PreparerColonnes(int32_t sens, int32_t nombre, TRoutineColonne routineNonLue,
                                           int32_t largeurNonLue) {
  // Done before the component is looked at, so the positions are tidied even when no component is
  // attached and the call ends early.
  NormaliserPositions(sens, 0);
  // Both pointers are converted to the base class so that the rest can treat importer and exporter
  // alike.
  TOrzFichierImportExport* composant = sens == kSensImportation
                                           ? static_cast<TOrzFichierImportExport*>(Importateur)
                                           : static_cast<TOrzFichierImportExport*>(Exportateur);
  if (composant == nullptr) return;
  composant->SupprimerColonnes();
  // The component numbers its columns by their count, so each position must add exactly one column
  // for number and position to agree. An import with fields at 1 and 3 gets three columns, the
  // second titled "2" and served by routineNonLue.
  ParcourirColonnes(sens, 0, nombre, [&](int32_t p, TChampImportExport* champ) {
    if (champ != nullptr) {
      // The routine is copied into the column: one installed later reaches the component only when
      // the columns are prepared again.
      composant->AjouterColonne(champ->Intitule, champ->Genre, champ->Largeur, 0,
                                sens == kSensImportation ? champ->RoutineImport : champ->RoutineExport, champ->Date);
    } else {
      composant->AjouterColonne(std::to_string(p), kGenreTexte, largeurNonLue, 0, routineNonLue);
    }
    return false;
  });
}

// ---- fields

std::string TexteChamp(const TChampImportExport* champ, int32_t quoi, int32_t sens) {
  // A null field is what ParcourirColonnes gives for an unread column, hence a text of its own.
  if (champ == nullptr) return TraduireCle("VclImportExportChampIgnore");
  if (quoi == 0) return champ->Identifiant;
  const std::string& texte = quoi == 1 ? champ->Intitule : champ->Libelle;
  // The mark for a mandatory field depends on the direction, so a title "Nom" can show as "* Nom"
  // for import and plain for export. The identifier is returned without it.
  return champ->Obligatoire[sens] ? "* " + texte : texte;
}

// Answers 1 for a group, 2 for a field inside a group and 0 for a field directly under its data.
// The group test comes first, so a group nested in another still answers 1.
int32_t NatureChamp(const TChampImportExport& champ) {
  if (champ.EstGroupe) return 1;
  return dynamic_cast<const TChampImportExport*>(champ.Proprietaire) != nullptr ? 2 : 0;
}

bool EstObligatoire(const TChampImportExport& champ, int32_t sens) { return champ.Obligatoire[sens] != 0; }

int32_t Position(const TChampImportExport& champ, int32_t sens, int32_t emplacement) {
  return champ.Positions[sens][emplacement];
}

// Stores the value without looking at the other fields; two fields may share a position until
// NormaliserPositions runs.
void FixerPosition(TChampImportExport& champ, int32_t sens, int32_t emplacement, int32_t valeur) {
  champ.Positions[sens][emplacement] = valeur;
}

bool EstPositionne(const TChampImportExport& champ, int32_t sens, int32_t emplacement) {
  return champ.Positions[sens][emplacement] > 0;
}

bool EstNonPositionne(const TChampImportExport& champ, int32_t sens, int32_t emplacement) {
  return champ.Positions[sens][emplacement] == 0;
}

// Switching a field off also takes it out of every slot of that direction. Switching it on again
// does not bring the positions back; it returns unplaced.
void FixerActif(TChampImportExport& champ, int32_t sens, bool actif) {
  champ.Actif[sens] = actif ? 1 : 0;
  if (!actif) {
    for (int32_t& p : champ.Positions[sens]) p = 0;
  }
}

// Treats both directions of one slot. With actif false, or in a direction the field cannot be used
// in, the position becomes 0; the field's own Actif flag is not changed.
void RetablirPosition(TChampImportExport& champ, int32_t emplacement, bool actif) {
  for (int32_t sens = 0; sens < 2; ++sens) {
    champ.Positions[sens][emplacement] =
        actif && champ.Utilisable[sens] ? champ.PositionsDefaut[sens][emplacement] : 0;
  }
}

// ---- the list

TListeDonneesImportExport::TListeDonneesImportExport() = default;
TListeDonneesImportExport::~TListeDonneesImportExport() = default;

// The list owns the data, each allocated on its own, so the pointer answered survives later
// additions. The number is not checked for duplicates: DonneeParNumero finds the first.
TDonneeImportExport* TListeDonneesImportExport::AjouterDonnee(int32_t numero, const std::string& nom,
                                                              const std::string& libelle, bool importable,
                                                              bool exportable) {
  auto donnee = std::make_unique<TDonneeImportExport>();
  donnee->Numero = numero;
  donnee->Nom = nom;
  donnee->Libelle = libelle;
  donnee->Disponible[kSensImportation] = importable ? 1 : 0;
  donnee->Disponible[kSensExportation] = exportable ? 1 : 0;
  Donnees.push_back(std::move(donnee));
  return Donnees.back().get();
}

// The pointers put in the list are borrowed and end with the catalogue. Rows follow the order used
// by DonneeDisponible and RangDonnee, so row i, from 0, is DonneeDisponible with i + 1.
void TListeDonneesImportExport::RemplirListe(int32_t sens, std::vector<TElementListeDonnees>& liste) const {
  liste.clear();
  for (const auto& d : Donnees) {
    if (d->Disponible[sens]) liste.push_back({d->Libelle, d.get()});
  }
}

int32_t TListeDonneesImportExport::NombreDonnees(int32_t sens) const {
  int32_t n = 0;
  for (const auto& d : Donnees) n += d->Disponible[sens] ? 1 : 0;
  return n;
}

// The rank counts from 1 among the data available in this direction; anything below 1 is taken as
// 1, and a rank past the end gives null.
TDonneeImportExport* TListeDonneesImportExport::DonneeDisponible(int32_t sens, int32_t n) const {
  n = std::max(n, 1);
  for (const auto& d : Donnees) {
    // The order of the test matters: n is lowered only for an available data, so the others do not
    // use up a rank.
    if (d->Disponible[sens] && --n == 0) return d.get();
  }
  return nullptr;
}

TDonneeImportExport* TListeDonneesImportExport::DonneeParNumero(int32_t numero) const {
  for (const auto& d : Donnees) {
    if (d->Numero == numero) return d.get();
  }
  return nullptr;
}

// Ranks count from 0 here. With 3, 7 and 9 available, 7 gives 1; a number not among them gives the
// last rank, 2, and an empty direction gives -1. The answer therefore does not prove the data is
// there; DonneeEstDisponible does.
int32_t TListeDonneesImportExport::RangDonnee(int32_t sens, int32_t numero) const {
  int32_t rang = -1;
  for (const auto& d : Donnees) {
    if (!d->Disponible[sens]) continue;
    ++rang;
    if (d->Numero == numero) return rang;
  }
  return rang;
}

bool TListeDonneesImportExport::DonneeEstDisponible(int32_t sens, int32_t numero) const {
  const TDonneeImportExport* d = DonneeParNumero(numero);
  return d != nullptr && d->Disponible[sens] != 0;
}

// Drops the links without deleting the components. Until new ones are attached, PreparerColonnes
// only tidies positions.
void TListeDonneesImportExport::OublierComposants() {
  for (const auto& d : Donnees) {
    d->Importateur = nullptr;
    d->Exportateur = nullptr;
  }
}

void TListeDonneesImportExport::RetablirToutesPositions(bool actif) {
  for (const auto& d : Donnees) d->RetablirPositions(actif);
}

// ---- format files

bool TListeDonneesImportExport::SauverFormat(int32_t sens, const std::string& nomFichier) {
  TFichierIni ini;
  EcrireFormat(sens, ini);
  return ini.Sauver(nomFichier);
}

void TListeDonneesImportExport::EcrireFormat(int32_t sens, TFichierIni& ini) {
  EcrireGeneral(sens, ini);
  for (const auto& d : Donnees) {
    if (d->Disponible[sens]) d->EcrirePositions(sens, ini);
  }
}

namespace {
constexpr const char* kGeneral = "General";
}

void TListeDonneesImportExport::EcrireGeneral(int32_t, TFichierIni& ini) {
  ini.EcrireBooleen(kGeneral, "AvecEntete", AvecEntete != 0);
  ini.EcrireEntier(kGeneral, "Type", Type);
  ini.EcrireEntier(kGeneral, "Separateur", Separateur);
  ini.EcrireEntier(kGeneral, "ModeImport", ModeImport);
}

bool TListeDonneesImportExport::ChargerFormat(int32_t sens, const std::string& nomFichier) {
  TFichierIni ini;
  const bool lu = ini.Charger(nomFichier);
  // Runs even when the load failed: the settings in force before the call are given up either way,
  // and the answer tells whether the file was read.
  LireFormat(sens, ini);
  return lu;
}

void TListeDonneesImportExport::LireFormat(int32_t sens, const TFichierIni& ini) {
  // Without this, a key missing from the file would keep the value of the format loaded before.
  // The reset covers both directions while only sens is read afterwards, so the other direction
  // goes back to its defaults.
  Reinitialiser();
  LireGeneral(sens, ini);
  for (const auto& d : Donnees) {
    if (d->Disponible[sens]) d->LirePositions(sens, ini);
  }
}

namespace {

// An option byte: an absent or unreadable key keeps the value; only the low 8 bits are kept.
void LireOctet(const TFichierIni& ini, const char* cle, uint8_t& valeur) {
  // For example 258 is kept as 2 and -1 as 255.
  if (const auto lu = ini.LireEntier(kGeneral, cle)) valeur = static_cast<uint8_t>(*lu & 0xFF);
}

// Any number other than 0 counts as true and is stored as 1; an absent key leaves the option as it
// was.
void LireBooleen(const TFichierIni& ini, const char* cle, uint8_t& valeur) {
  if (const auto lu = ini.LireEntier(kGeneral, cle)) valeur = *lu != 0 ? 1 : 0;
}

}  // namespace

void TListeDonneesImportExport::LireGeneral(int32_t, const TFichierIni& ini) {
  LireBooleen(ini, "AvecEntete", AvecEntete);
  LireOctet(ini, "Type", Type);
  LireOctet(ini, "Separateur", Separateur);
  LireOctet(ini, "ModeImport", ModeImport);
}

void TListeDonneesImportExport::Reinitialiser() {
  ValeursParDefaut();
  RetablirToutesPositions(true);
}

// These are also the values an option takes when its key is missing from a loaded format.
void TListeDonneesImportExport::ValeursParDefaut() {
  AvecEntete = 1;
  Type = 2;
  Separateur = 9;
  ModeImport = 0;
}

void TListeDonneesImportExportTS::EcrireGeneral(int32_t sens, TFichierIni& ini) {
  TListeDonneesImportExport::EcrireGeneral(sens, ini);
  ini.EcrireBooleen(kGeneral, "NomsComplets", NomsComplets != 0);
  ini.EcrireBooleen(kGeneral, "DureesEnDecimal", DureesEnDecimal != 0);
  ini.EcrireBooleen(kGeneral, "CoursParSeance", CoursParSeance != 0);
  ini.EcrireBooleen(kGeneral, "CoursDeployes", CoursDeployes != 0);
  ini.EcrireBooleen(kGeneral, "DiplomeSeulement", DiplomeSeulement != 0);
  ini.EcrireEntier(kGeneral, "FormatNomsProfs", FormatNomsProfs);
  ini.EcrireBooleen(kGeneral, "ExportToutesFamilles", ExportToutesFamilles != 0);
  ini.EcrireBooleen(kGeneral, "ExportCapValley", ExportCapValley != 0);
}

void TListeDonneesImportExportTS::LireGeneral(int32_t sens, const TFichierIni& ini) {
  // The shared options are read by the base, so a new one belongs there and in its EcrireGeneral;
  // an option added here needs its default below as well, or an older format would leave it at its
  // last value.
  TListeDonneesImportExport::LireGeneral(sens, ini);
  LireBooleen(ini, "NomsComplets", NomsComplets);
  LireBooleen(ini, "DureesEnDecimal", DureesEnDecimal);
  LireBooleen(ini, "CoursParSeance", CoursParSeance);
  LireBooleen(ini, "CoursDeployes", CoursDeployes);
  LireBooleen(ini, "DiplomeSeulement", DiplomeSeulement);
  LireOctet(ini, "FormatNomsProfs", FormatNomsProfs);
  LireBooleen(ini, "ExportToutesFamilles", ExportToutesFamilles);
  LireBooleen(ini, "ExportCapValley", ExportCapValley);
}

void TListeDonneesImportExportTS::ValeursParDefaut() {
  // Must come first, since the lines below override it. Of the four shared options only AvecEntete
  // ends up different: 0 here against 1 in the base.
  TListeDonneesImportExport::ValeursParDefaut();
  AvecEntete = 0;
  Type = 2;
  Separateur = 9;
  ModeImport = 0;
  NomsComplets = 0;
  DureesEnDecimal = 0;
  CoursParSeance = 0;
  CoursDeployes = 0;
  DiplomeSeulement = 0;
  FormatNomsProfs = 3;
  ExportToutesFamilles = 0;
  ExportCapValley = 0;
}

// ---- routines of the floors above

namespace {

// A static inside the function is built at first use, so a routine can be installed however early.
// The table also outlives the list, and a list created later is bound from it again.
std::map<std::string, TRoutineColonne>& Lecteurs() {
  static std::map<std::string, TRoutineColonne> table;
  return table;
}

// Keyed by data number then field number, because a field is looked up within its data.
std::map<std::pair<int32_t, int32_t>, TRoutineColonne>& Valeurs() {
  static std::map<std::pair<int32_t, int32_t>, TRoutineColonne> table;
  return table;
}

// Import routines are found by reader name, so several fields can share one; export routines are
// found by the two numbers. A field with no entry keeps the routine given at registration.
// Sub-fields of groups are not bound here.
void LierDonnee(TDonneeImportExport& d) {
  for (const auto& champ : d.Champs) {
    if (champ->Utilisable[kSensImportation] && !champ->NomLecteur.empty()) {
      const auto l = Lecteurs().find(champ->NomLecteur);
      if (l != Lecteurs().end()) champ->RoutineImport = l->second;
    }
    if (champ->Utilisable[kSensExportation] && !champ->EstGroupe) {
      const auto v = Valeurs().find({d.Numero, champ->Numero});
      if (v != Valeurs().end()) champ->RoutineExport = v->second;
    }
  }
}

}  // namespace

void LierRoutines(TListeDonneesImportExport& liste) {
  for (const auto& d : liste.Donnees) LierDonnee(*d);
}

// A second installation under the same name replaces the first. The rebinding goes over the whole
// list, since any number of fields may name this reader; with no list yet, the routine waits in
// the table.
void InstallerLecteurImport(const std::string& nom, TRoutineColonne routine) {
  Lecteurs()[nom] = std::move(routine);
  if (ListeImportExport != nullptr) LierRoutines(*ListeImportExport);
}

void InstallerValeurExport(int32_t donnee, int32_t numero, TRoutineColonne routine) {
  Valeurs()[{donnee, numero}] = std::move(routine);
  if (ListeImportExport != nullptr) LierRoutines(*ListeImportExport);
}

// Lists fields usable in this direction but left without a routine, as "12/3 Nom" for field 3 of
// data 12. Groups and their sub-fields are not looked at. An empty answer is also what comes back
// when no list exists.
std::vector<std::string> ChampsSansRoutine(int32_t sens) {
  std::vector<std::string> sans;
  if (ListeImportExport == nullptr) return sans;
  for (const auto& d : ListeImportExport->Donnees) {
    for (const auto& champ : d->Champs) {
      if (!champ->Utilisable[sens] || champ->EstGroupe) continue;
      const TRoutineColonne& r = sens == kSensImportation ? champ->RoutineImport : champ->RoutineExport;
      if (!r) sans.push_back(std::to_string(d->Numero) + "/" + std::to_string(champ->Numero) + " " + champ->Identifiant);
    }
  }
  return sans;
}

// ---- the unit

void InitialiserModuleImportExport() {
  ListeImportExport = new TListeDonneesImportExportTS();
  // The fields must exist before the binding that follows, which takes up the routines installed
  // before this point.
  DefinirDonneesImportExport(*ListeImportExport);
  LierRoutines(*ListeImportExport);
  EffacerTextesMemorises();
  TextesMemorisesConfiguration.Effacer = &EffacerTextesMemorises;
  // Rank 0 goes to the first text and any other rank to the second. At most 255 bytes are kept: a
  // text of 300 loses its last 45.
  TextesMemorisesConfiguration.Prendre = [](int32_t rang, const std::string& texte) {
    (rang == 0 ? TexteMemorise1 : TexteMemorise2) = texte.substr(0, 255);
  };
  TextesMemorisesConfiguration.Donner = [](std::string& texte1, std::string& texte2) {
    texte1 = TexteMemorise1;
    texte2 = TexteMemorise2;
  };
}

// Counterpart of InitialiserModuleImportExport. The hooks are withdrawn before the list goes, and
// the pointer is set to null because installations may still come and test it. Pointers to data or
// fields obtained earlier must not be used after this.
void FinaliserModuleImportExport() {
  TextesMemorisesConfiguration.Effacer = nullptr;
  TextesMemorisesConfiguration.Prendre = nullptr;
  TextesMemorisesConfiguration.Donner = nullptr;
  delete ListeImportExport;
  ListeImportExport = nullptr;
}

}  // namespace velcor::echange
