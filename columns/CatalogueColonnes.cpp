/*
 * Keeps one Xi record per list column (kind, identifier, captions, position, flags, widths,
 * family) and carries these records to and from a stream. Most functions go through the table's
 * single current record: they set key fields in its buffer, search, change the buffer and write it
 * back with XiModifier. A successful search therefore moves the current record, and code that must
 * keep its place brackets the work with SauverPositionColonnes and RestaurerPositionColonnes.
 * Building lays down the static columns, reading then overlays the stored choices and adapts older
 * blocks, and renumbering comes last so that it sees the final positions.
 */
#include "columns/CatalogueColonnes.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Flux.h"

// Both the table handle and the buffer of its current record. It is null before creation and after
// destruction, which is the state the null tests in the functions below look for.
TypeColonneListe* TableCatalogueColonnes = nullptr;

namespace colonnes {

// Answers the catalogue asks of the rest of the program. FinaliserModuleCatalogueColonnes puts
// them back to their default state.
ServicesCatalogue ServicesCatalogueColonnes;

bool ModeConsultationReseau() { return velcor::reseau::ModeAccesCourant == velcor::reseau::ModeConsultation; }

namespace {

// The catalogue's own stack of saved record numbers, beside the table's.
std::vector<uint32_t> pileCatalogueColonnes;

TypeColonneListe* Catalogue() { return TableCatalogueColonnes; }

bool ModeConsultationCatalogue() { return ServicesCatalogueColonnes.ModeConsultation(); }

bool JoursFeriesComptabilises() { return ServicesCatalogueColonnes.ComptabiliserJoursFeries(); }

// The record numbers of a kind's columns in display order (read before any of them moves).
std::vector<uint32_t> NumerosDuGenreCatalogue(TypeGenreListe genre) {
  std::vector<uint32_t> numeros;
  if (Catalogue() == nullptr) return numeros;
  Catalogue()->Genre = genre;
  // Zero is the lowest position, so the search lands at the start of the kind even when no record
  // sits at 0. That is why the loop tests StatutXi > 0 and the kind instead of asking for an exact
  // match. The current record is left wherever the walk stops.
  Catalogue()->Position = 0;
  XiChercher(Catalogue(), kIndexColonneGenrePosition);
  while (StatutXi > 0 && Catalogue()->Genre == genre) {
    numeros.push_back(XiNumeroCourant(Catalogue()));
    XiSuivant(Catalogue(), kIndexColonneGenrePosition);
  }
  return numeros;
}

void InsererColonneStatique(TypeGenreListe genre, const LigneColonneStatique& ligne, uint32_t position,
                            const std::string& court, const std::string& lng) {
  TypeColonneListe& c = *Catalogue();
  // The buffer still holds the last record visited, so it is wiped before being filled. Famille
  // thus stays 0, the value that marks a column as not belonging to a family.
  std::memset(&c, 0, sizeof c);
  // Kinds go in pairs, even for the screen and odd for print: kind 4 gives 0, kind 5 gives 1.
  c.Impression = genre & 1;
  c.Genre = genre;
  FixerTexteColonne(c.Identifiant, kLongueurIdentifiantColonne, ligne.Identifiant);
  c.Drapeaux = DrapeauColonneAffichable | DrapeauColonneAffichee | DrapeauColonneModifiable | DrapeauColonneRetirable;
  FixerTexteColonne(c.TitreCourt, kLongueurTitreCourt, court);
  FixerTexteColonne(c.TitreLong, kLongueurTitreLong, lng);
  c.Position = position;
  // The first seven width slots come from the row's array; the print width has a slot of its own.
  for (int32_t i = 0; i < 7; ++i) c.Largeurs[i] = ligne.Largeurs[i];
  c.Largeurs[kLargeurImpression] = ligne.Impression;
  XiInserer(Catalogue());
}

// With texte set, the row holds the caption itself; otherwise it holds a key to translate. A row
// without a caption gives an empty string.
std::string TitreColonneStatique(const char* cle, bool texte) {
  if (cle == nullptr) return {};
  return texte ? std::string(cle) : TraduireCle(cle);
}

void ModifierDrapeauxGenres(std::initializer_list<TypeGenreListe> genres, std::initializer_list<const char*> identifiants,
                            bool fixer, uint8_t masque) {
  for (TypeGenreListe g : genres)
    for (const char* i : identifiants) ModifierDrapeauxColonne(g, i, fixer, masque);
}

// Clears only the removable flag, so these columns can still be shown, moved or resized as their
// other flags allow. A column missing from a kind is skipped silently by ModifierDrapeauxColonne,
// so a misspelt identifier here has no visible effect.
void FixerColonnesNonRetirables() {
  const uint8_t r = DrapeauColonneRetirable;
  ModifierDrapeauxGenres({0}, {"ColMatiereLibelle"}, false, r);
  ModifierDrapeauxGenres({2}, {"ColModuleLibelle"}, false, r);
  ModifierDrapeauxGenres({4}, {"ColProfNom", "ColProfPresents"}, false, r);
  ModifierDrapeauxGenres({8}, {"ColClasseNom", "ColClassePresents"}, false, r);
  ModifierDrapeauxGenres({6}, {"ColGroupeNom"}, false, r);
  ModifierDrapeauxGenres({12}, {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe"}, false, r);
  ModifierDrapeauxGenres({10}, {"ColSalleNom"}, false, r);
  ModifierDrapeauxGenres({14}, {"ColCoursDuree", "ColCoursMatiere", "ColCoursProf"}, false, r);
  ModifierDrapeauxGenres({16, 17}, {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM"}, false, r);
  ModifierDrapeauxGenres({17}, {"ColDureeEnseigneeSM"}, false, r);
  // The setting is read while the catalogue is being built; changing it later has no effect on
  // this flag until the next build.
  if (JoursFeriesComptabilises()) ModifierDrapeauxGenres({17}, {"ColDureeSurFeriesSM"}, false, r);
  ModifierDrapeauxGenres({18, 19}, {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP"}, false, r);
  ModifierDrapeauxGenres({20, 21}, {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC"}, false, r);
  ModifierDrapeauxGenres({21}, {"ColComposanteSC"}, false, r);
  ModifierDrapeauxGenres({22, 23}, {"ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"},
                         false, r);
}

// The identifier columns stay offered and only lose their shown flag. The static test limits the
// work to the kinds that really have the column.
void MasquerColonnesIdentifiant() {
  for (TypeGenreListe g = 0; g < kNombreGenresListe; ++g)
    for (const char* i : {"ColMatiereIdentifiant", "ColProfIdentifiant", "ColClasseIdentifiant", "ColEleveIdentifiant",
                          "ColGroupeIdentifiant", "ColSalleIdentifiant"})
      if (EstColonneStatique(g, i)) ModifierDrapeauxColonne(g, i, false, DrapeauColonneAffichee);
}

// Files older than 3.6.0: the T-hour columns of the teachers were shown.
void AfficherColonnesHeuresT() {
  ModifierDrapeauxGenres({4}, {"ColProfT1", "ColProfT2Th", "ColProfT2ThRealise", "ColProfT3Realise"}, true,
                         DrapeauColonneAffichee);
}

// Files older than 3.1.0 had the code after the name: the code goes just before it.
void PlacerCodeAvantNom(TypeGenreListe genre, const char* nom, const char* code) {
  if (!ChercherColonne(genre, nom)) return;
  // Position and record number are taken now because the walk that follows reloads the buffer with
  // other records.
  const uint32_t position = Catalogue()->Position;
  const uint32_t numeroNom = XiNumeroCourant(Catalogue());
  const std::vector<uint32_t> numeros = NumerosDuGenreCatalogue(genre);
  bool apres = false;
  // From the name onwards every column moves down by one, which frees the name's old place. With
  // name 3, another column 4 and code 5, the loop gives 4, 5 and 6, then the code takes 3; the gap
  // left at 6 does no harm to the order.
  for (uint32_t n : numeros) {
    if (n == numeroNom) apres = true;
    if (!apres || !XiAllerA(Catalogue(), n)) continue;
    ++Catalogue()->Position;
    XiModifier(Catalogue());
  }
  if (ChercherColonne(genre, code)) {
    Catalogue()->Position = position;
    XiModifier(Catalogue());
  }
}

// Files up to 3.1.11 had no period columns: they take what the annual ones had.
void RecopierColonnesHeuresPeriode() {
  static constexpr const char* kPaires[][2] = {{"ColProfT1", "ColProfT1Periode"},
                                               {"ColProfT2Th", "ColProfT2ThPeriode"},
                                               {"ColProfT2ThRealise", "ColProfT2ThRealisePeriode"},
                                               {"ColProfT3Realise", "ColProfT3RealisePeriode"}};
  for (const auto& p : kPaires) {
    if (!ChercherColonne(GenreListeEnseignants, p[0])) continue;
    // Copied by value: the next search loads the period column into the same buffer and would
    // overwrite the annual one.
    const TypeColonneListe source = *Catalogue();
    if (!ChercherColonne(GenreListeEnseignants, p[1])) continue;
    TypeColonneListe& c = *Catalogue();
    // Only the shown bit is taken from the annual column; the period column keeps its other flags.
    // The two also end up with the same position, so the position index has to accept equal keys.
    c.Drapeaux = static_cast<uint8_t>((c.Drapeaux & ~DrapeauColonneAffichee) | (source.Drapeaux & DrapeauColonneAffichee));
    c.Position = source.Position;
    std::memcpy(c.Largeurs, source.Largeurs, sizeof c.Largeurs);
    c.Famille = source.Famille;
    XiModifier(Catalogue());
  }
}

// The record number of the family a stored identifier names; 0 when none does.
uint32_t FamilleDuStockage(uint32_t identifiant) {
  // Streams hold a family's identifier while the catalogue holds its record number. This converts
  // on reading, and EcrireColonnes does the reverse. It moves the current family, which
  // LireColonnes saves and restores around the whole block.
  if (identifiant == 0 || TableFamilles == nullptr) return 0;
  if (!PositionnerFamille(static_cast<int32_t>(identifiant))) return 0;
  return XiNumeroCourant(TableFamilles);
}

// A stored record, read in its layout, applied to the catalogue.
void AppliquerColonneLue(const TypeColonneListe& lue) {
  // Kinds from GenreListeServicesMatiere upwards are not taken from the stream; their bytes are
  // consumed but the built columns stay as they are.
  if (lue.Genre >= GenreListeServicesMatiere) return;
  const std::string identifiant = TexteColonne(lue.Identifiant, kLongueurIdentifiantColonne);
  // A column already in the catalogue takes only the user's choices: shown bit, position, widths
  // and family. Its captions and other flags stay those of the build. A column absent from the
  // catalogue is inserted as stored if it is static for that kind, and any other identifier is
  // dropped.
  if (ChercherColonne(lue.Genre, identifiant)) {
    TypeColonneListe& c = *Catalogue();
    c.Drapeaux = static_cast<uint8_t>((c.Drapeaux & ~DrapeauColonneAffichee) | (lue.Drapeaux & DrapeauColonneAffichee));
    // Position 0 means "not placed", so a stored 0 leaves the present position alone.
    if (lue.Position > 0) c.Position = lue.Position;
    std::memcpy(c.Largeurs, lue.Largeurs, sizeof c.Largeurs);
    if (const uint32_t famille = FamilleDuStockage(lue.Famille); famille != 0) c.Famille = famille;
    XiModifier(Catalogue());
  } else if (EstColonneStatique(lue.Genre, identifiant)) {
    *Catalogue() = lue;
    if (const uint32_t famille = FamilleDuStockage(lue.Famille); famille != 0) Catalogue()->Famille = famille;
    XiInserer(Catalogue());
  }
}

bool LireEntierColonnes(velcor::platform::TStream& flux, int32_t& v) {
  uint8_t o[4];
  // On a short read v keeps its previous value and the caller refuses the block.
  if (flux.Read(o, 4) != 4) return false;
  v = static_cast<int32_t>(LireMotColonne(o));
  return true;
}

// How the reading of a block ended.
enum class LectureColonnes { Refusee, Lue, CourteFinAtteinte, CourteFinManquee };

// Reads the header (record count, record size) and then the records, applying each one as it is
// decoded. A refusal comes before any record is applied, whereas a block cut short keeps the
// records applied so far. The two short outcomes tell the caller whether the stream now stands at
// the announced end of the block, where whatever follows can still be read.
LectureColonnes LireBlocColonnes(velcor::platform::TStream& flux, const velcor::TypeVersion& version) {
  const auto sous = [&](int32_t a, int32_t b, int32_t c) { return velcor::VersionInferieureA(version, a, b, c, 0, 3); };
  // Below 3.0.11 no column block is expected: nothing is consumed and the reading counts as
  // successful.
  if (sous(3, 0, 11)) return LectureColonnes::Lue;
  int32_t nombre = 0, taille = 0;
  if (!LireEntierColonnes(flux, nombre) || !LireEntierColonnes(flux, taille)) return LectureColonnes::Refusee;
  // Besides choosing the layout, this test bounds the size before it is used as the read length
  // into the fixed buffer below.
  if (taille != kTailleColonne92 && taille != kTailleColonne96 && taille != kTailleColonne) return LectureColonnes::Refusee;
  // A negative count is no block this program writes.
  if (nombre < 0) return LectureColonnes::Refusee;
  const int64_t debut = flux.Position();
  // The announced size alone picks the layout: a record is read as long as the block says, so the
  // reading always ends at the header + N x S, whatever version wrote the file (a 96-byte block of a
  // recent file read as 108-byte records would run into the blocks after it).
  const int32_t lue = taille;
  uint8_t octets[kTailleColonne];
  for (int32_t i = 0; i < nombre; ++i) {
    if (flux.Read(octets, lue) != lue) {
      // Computed in 64 bits because the count comes from the stream and the product could overflow
      // 32. Ten records of 96 bytes put the end 960 bytes after the header. If that lies past the
      // stream's end, the position is set to the end of the stream instead.
      const int64_t fin = debut + int64_t{nombre} * taille;
      if (fin > flux.Size()) {
        flux.SetPosition(flux.Size());
        return LectureColonnes::CourteFinManquee;
      }
      return flux.Seek(fin, velcor::platform::OrigineFlux::Debut) == fin ? LectureColonnes::CourteFinAtteinte
                                                                          : LectureColonnes::CourteFinManquee;
    }
    TypeColonneListe colonne;
    DecoderColonne(octets, lue, colonne);
    AppliquerColonneLue(colonne);
  }
  return LectureColonnes::Lue;
}

}  // namespace

void CreerCatalogueColonnes() {
  // Any earlier table goes first, so calling this twice leaves one empty table.
  DetruireCatalogueColonnes();
  XiCreerTable(TableCatalogueColonnes, 0, kTailleColonne, 3);
  TypeColonneListe* t = TableCatalogueColonnes;
  // The index segments are given as addresses inside the record buffer, which is why searches are
  // prepared by writing the key into those same fields.
  XiDefinirIndexSegments(t, kIndexColonneGenreIdentifiant, true,
                         {{&t->Genre, 1, ComparerOctet}, {t->Identifiant, kLongueurIdentifiantColonne + 1, ComparerChaineCourte}});
  // Equal keys are normal in this index: a build with reset puts every column of a kind at
  // position 0.
  XiDefinirIndexSegments(t, kIndexColonneGenrePosition, false, {{&t->Genre, 1, ComparerOctet}, {&t->Position, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, kIndexColonneGenreFamille, false, {{&t->Genre, 1, ComparerOctet}, {&t->Famille, 4, ComparerCardinal}});
}

void DetruireCatalogueColonnes() {
  if (TableCatalogueColonnes == nullptr) return;
  XiDetruireTable(TableCatalogueColonnes);
  TableCatalogueColonnes = nullptr;
}

// Starts from a fresh table, so user choices, family columns and saved positions from the previous
// one no longer apply. The buffer may have a new address: references taken from the old table must
// not be used afterwards.
void ConstruireCatalogueColonnes(bool reset) {
  CreerCatalogueColonnes();
  for (const TableColonnesStatiques& table : TablesColonnesStatiques()) {
    for (size_t i = 0; i < table.Lignes.size(); ++i) {
      const LigneColonneStatique& ligne = table.Lignes[i];
      // The captions of one identifier are the same in both kinds of the pair.
      const std::string court = TitreColonneStatique(ligne.Court, ligne.Textes).substr(0, kLongueurTitreCourt);
      const std::string lng = TitreColonneStatique(ligne.Long, ligne.Textes).substr(0, kLongueurTitreLong);
      // Without reset the row index is the position, so the first row gets 0. With reset all
      // columns get 0 and stay unplaced until RenumeroterColonnes numbers them.
      const uint32_t position = reset ? 0 : static_cast<uint32_t>(i);
      InsererColonneStatique(table.Genre, ligne, position, court, lng);
      InsererColonneStatique(static_cast<TypeGenreListe>(table.Genre + 1), ligne, position, court, lng);
    }
  }
  // Both passes change existing records, so they have to follow the insertions.
  FixerColonnesNonRetirables();
  MasquerColonnesIdentifiant();
}

// On success the found column becomes the current record, and callers go on to read or change it
// through the buffer. On failure the former record is loaded again, because the search has
// overwritten the key fields in the buffer.
bool ChercherColonne(TypeGenreListe genre, const std::string& identifiant) {
  if (Catalogue() == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(Catalogue());
  Catalogue()->Genre = genre;
  FixerTexteColonne(Catalogue()->Identifiant, kLongueurIdentifiantColonne, identifiant);
  XiChercher(Catalogue(), kIndexColonneGenreIdentifiant);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(Catalogue(), courant);
  return false;
}

// Follows the same rule as ChercherColonne: the current record moves only when a column is found.
bool ChercherColonneDePosition(TypeGenreListe genre, uint32_t position) {
  if (Catalogue() == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(Catalogue());
  Catalogue()->Genre = genre;
  Catalogue()->Position = position;
  XiChercher(Catalogue(), kIndexColonneGenrePosition);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(Catalogue(), courant);
  return false;
}

// An unknown column counts as not shown. When the column exists it also becomes the current
// record.
bool ColonneEstAffichee(TypeGenreListe genre, const std::string& identifiant) {
  return ChercherColonne(genre, identifiant) && (Catalogue()->Drapeaux & DrapeauColonneAffichee) != 0;
}

// Sets or clears all the bits of the mask at once and leaves the others alone. With flags 1111 in
// binary, clearing mask 0011 leaves 1100. An unknown column is ignored; a known one stays current
// afterwards.
void ModifierDrapeauxColonne(TypeGenreListe genre, const std::string& identifiant, bool fixer, uint8_t masque) {
  if (!ChercherColonne(genre, identifiant)) return;
  uint8_t& d = Catalogue()->Drapeaux;
  d = static_cast<uint8_t>(fixer ? d | masque : d & ~masque);
  XiModifier(Catalogue());
}

namespace {

// A family's duration columns on screen (every width slot) and on paper (millimetres).
constexpr int32_t kLargeurColonneFamille = 75, kLargeurImpressionColonneFamille = 30;

// The family records of a kind, in (kind, family) order.
std::vector<uint32_t> NumerosColonnesFamilles(TypeGenreListe genre) {
  std::vector<uint32_t> numeros;
  if (Catalogue() == nullptr) return numeros;
  SauverPositionColonnes();
  Catalogue()->Genre = genre;
  // Ordinary columns have family 0, so starting at 1 skips them and lands on the kind's first
  // family column.
  Catalogue()->Famille = 1;
  XiChercher(Catalogue(), kIndexColonneGenreFamille);
  while (StatutXi > 0 && Catalogue()->Genre == genre) {
    if (Catalogue()->Famille != 0) numeros.push_back(XiNumeroCourant(Catalogue()));
    XiSuivant(Catalogue(), kIndexColonneGenreFamille);
  }
  RestaurerPositionColonnes();
  return numeros;
}

}  // namespace

// Replaces a kind's family columns with one column per family that has at least one subfamily.
// Earlier places and shown states are noted before the old records are deleted, then given back by
// family number. Returns true if at least one record was inserted; with no family to insert it
// returns false, although the old columns are gone.
bool CreerColonnesFamilles(TypeGenreListe genre, uint8_t genreElement, uint32_t premiere) {
  if (Catalogue() == nullptr || TableFamilles == nullptr) return false;
  SauverPositionColonnes();
  // What the records had: by family, its place and whether it was shown.
  struct Ancienne {
    uint32_t Position;
    uint8_t Affichee;
  };
  std::map<uint32_t, Ancienne> anciennes;
  for (uint32_t n : NumerosColonnesFamilles(genre)) {
    if (!XiAllerA(Catalogue(), n)) continue;
    anciennes[Catalogue()->Famille] = {Catalogue()->Position, static_cast<uint8_t>(Catalogue()->Drapeaux & DrapeauColonneAffichee)};
    XiSupprimer(Catalogue());
  }
  struct Famille {
    uint32_t Numero = 0;
    std::string Nom, Premiere;
    uint32_t SousFamilles = 0;
  };
  std::vector<Famille> familles;
  SauverPositionFamilles();
  ParcourirFamillesDuGenre(
      genreElement,
      [](void* d) {
        // These lambdas capture nothing, so the family being filled and the list of families
        // travel through the void pointer.
        Famille f;
        f.Numero = XiNumeroCourant(TableFamilles);
        f.Nom = NomFamilleCourante();
        ParcourirSousFamillesDeFamille(
            [](void* d2) {
              Famille& g = *static_cast<Famille*>(d2);
              const std::string nom = NomSousFamilleCourante();
              // The first subfamily met is taken whatever its name, then any smaller name replaces
              // it. "TP", "Cours", "TD" give "Cours" and a count of 3.
              if (g.SousFamilles++ == 0 || nom < g.Premiere) g.Premiere = nom;
              return false;
            },
            &f, true);
        // A family without subfamilies gets no column.
        if (f.SousFamilles > 0) static_cast<std::vector<Famille>*>(d)->push_back(f);
        return false;
      },
      &familles);
  RestaurerPositionFamilles();
  // The families that had a record keep their position; the others follow every column of the
  // kind, shown or not, in the families' order.
  uint32_t position = std::max<uint32_t>(premiere, 1);
  for (uint32_t n : NumerosDuGenreCatalogue(genre))
    if (XiAllerA(Catalogue(), n) && Catalogue()->Famille == 0) position = std::max(position, Catalogue()->Position + 1);
  for (const Famille& f : familles)
    if (const auto a = anciennes.find(f.Numero); a != anciennes.end() && a->second.Position != 0)
      position = std::max(position, a->second.Position + f.SousFamilles);
  bool creee = false;
  for (const Famille& f : familles) {
    TypeColonneListe& c = *Catalogue();
    std::memset(&c, 0, sizeof c);
    c.Genre = genre;
    // The identifier is "family/first subfamily", the form that FamilleDeColonne and
    // SousFamilleDeColonne take apart again.
    FixerTexteColonne(c.Identifiant, kLongueurIdentifiantColonne, (f.Nom + "/" + f.Premiere).substr(0, kLongueurIdentifiantColonne));
    const auto ancienne = anciennes.find(f.Numero);
    // A family with no earlier record starts hidden but can be offered.
    c.Drapeaux = static_cast<uint8_t>(DrapeauColonneAffichable | DrapeauColonneModifiable | DrapeauColonneRetirable |
                                      (ancienne != anciennes.end() ? ancienne->second.Affichee : 0));
    FixerTexteColonne(c.TitreCourt, kLongueurTitreCourt, f.Nom.substr(0, 5));
    FixerTexteColonne(c.TitreLong, kLongueurTitreLong, f.Nom.substr(0, kLongueurTitreLong));
    if (ancienne != anciennes.end() && ancienne->second.Position != 0) {
      c.Position = ancienne->second.Position;
    } else {
      c.Position = position;
      position += f.SousFamilles;
    }
    c.Famille = f.Numero;
    for (int32_t i = 0; i < kNombreLargeurs - 1; ++i) c.Largeurs[i] = kLargeurColonneFamille;
    c.Largeurs[kNombreLargeurs - 1] = kLargeurImpressionColonneFamille;
    // The insertion stands on the left of the || on purpose: the other way round, the first
    // success would short-circuit all later insertions.
    creee = XiInserer(Catalogue()) || creee;
  }
  RestaurerPositionColonnes();
  return creee;
}

// The numbers arrive in family order and the sort is stable, so columns sharing a position stay in
// family order.
std::vector<ColonneFamille> ColonnesFamilles(TypeGenreListe genre) {
  std::vector<ColonneFamille> r;
  SauverPositionColonnes();
  for (uint32_t n : NumerosColonnesFamilles(genre))
    if (XiAllerA(Catalogue(), n))
      r.push_back({IdentifiantColonneCourante(), (Catalogue()->Drapeaux & DrapeauColonneAffichee) != 0, Catalogue()->Position});
  RestaurerPositionColonnes();
  std::stable_sort(r.begin(), r.end(), [](const ColonneFamille& a, const ColonneFamille& b) { return a.Position < b.Position; });
  return r;
}

void SupprimerColonnesFamilles() {
  if (Catalogue() == nullptr) return;
  SauverPositionColonnes();
  // The family records of these two kinds only; the numbers are collected before any deletion, so
  // the index is not walked while it changes.
  for (TypeGenreListe genre : {TypeGenreListe{18}, TypeGenreListe{20}})
    for (uint32_t n : NumerosColonnesFamilles(genre))
      if (XiAllerA(Catalogue(), n)) XiSupprimer(Catalogue());
  RestaurerPositionColonnes();
}

// Writes back whatever the caller has put in the buffer. A new kind, position or family also moves
// the record in the matching index.
bool EcrireColonneCourante() { return Catalogue() != nullptr && XiModifier(Catalogue()); }

// Saves are stacked, so they can be nested as long as each has its own restore, in reverse order.
// The saved value is a record number of the present table and means nothing after a rebuild.
void SauverPositionColonnes() {
  if (Catalogue() != nullptr) pileCatalogueColonnes.push_back(XiNumeroCourant(Catalogue()));
}

void RestaurerPositionColonnes() {
  if (Catalogue() == nullptr || pileCatalogueColonnes.empty()) return;
  XiAllerA(Catalogue(), pileCatalogueColonnes.back());
  pileCatalogueColonnes.pop_back();
}

std::string IdentifiantColonneCourante() {
  return Catalogue() == nullptr ? std::string() : TexteColonne(Catalogue()->Identifiant, kLongueurIdentifiantColonne);
}

bool EstColonneBidon() { return Catalogue() != nullptr && EstIdentifiantBidon(IdentifiantColonneCourante()); }

// "Maths/Cours" gives "Maths"; without a slash the whole identifier is used. The result is cut to
// 13 bytes.
std::string FamilleDeColonne(const std::string& identifiant) { return identifiant.substr(0, identifiant.find('/')).substr(0, 13); }

std::string SousFamilleDeColonne(const std::string& identifiant) {
  const size_t barre = identifiant.find('/');
  // Splits at the first slash: "Maths/Cours" gives "Cours", and an identifier without a slash
  // gives an empty string.
  return barre == std::string::npos ? std::string() : identifiant.substr(barre + 1, 13);
}

bool ChercherFamilleDeColonne() {
  // Record number 0 means that the catalogue has no current column to look up.
  if (TableCatalogueColonnes == nullptr || TableFamilles == nullptr || XiNumeroCourant(TableCatalogueColonnes) == 0)
    return false;
  // The service may be unset; the family is then looked up among those of kFamilleMatieres.
  const bool classes =
      ServicesCatalogueColonnes.FamillesDeClassesEnColonnes && ServicesCatalogueColonnes.FamillesDeClassesEnColonnes();
  return ChercherFamille(classes ? kFamilleClasses : kFamilleMatieres, FamilleDeColonne(IdentifiantColonneCourante()));
}

// Columns already placed keep their position, and the unplaced ones follow the highest. Positions
// 3, 0, 7, 0 become 3, 8, 7, 9. Two passes are needed because the highest position must be known
// before the first number is given. Placeholder columns, recognised by EstColonneBidon, stay at 0.
void RenumeroterColonnesGenre(TypeGenreListe genre) {
  if (Catalogue() == nullptr) return;
  uint32_t plusHaute = 0;
  std::vector<uint32_t> sansPosition;
  for (bool ok = XiPremier(Catalogue(), 0); ok; ok = XiSuivant(Catalogue(), 0)) {
    if (Catalogue()->Genre != genre) continue;
    if (Catalogue()->Position >= 1) {
      if (Catalogue()->Position > plusHaute) plusHaute = Catalogue()->Position;
    } else if (!EstColonneBidon()) {
      sansPosition.push_back(XiNumeroCourant(Catalogue()));
    }
  }
  for (uint32_t n : sansPosition) {
    if (!XiAllerA(Catalogue(), n)) continue;
    Catalogue()->Position = ++plusHaute;
    XiModifier(Catalogue());
  }
}

void RenumeroterColonnes() {
  for (TypeGenreListe g = 0; g < kNombreGenresListe; ++g) RenumeroterColonnesGenre(g);
}

// Adjusts flags on a catalogue already built; identifiers that a kind lacks are passed over. A
// mask with offertAffiche acts on "offered" and "shown" together, while DrapeauColonneAffichable
// alone leaves the shown state as it was.
void AdapterCatalogueColonnes() {
  const uint8_t offertAffiche = DrapeauColonneAffichable | DrapeauColonneAffichee;
  const uint8_t tous = offertAffiche | DrapeauColonneModifiable | DrapeauColonneRetirable;
  ModifierDrapeauxGenres({0, 1}, {"ColMatiereBidon"}, false, offertAffiche);
  ModifierDrapeauxGenres({2, 3}, {"ColModuleBidon"}, false, offertAffiche);
  ModifierDrapeauxGenres({4, 5}, {"ColProfBidon"}, false, offertAffiche);
  // These teacher columns lose all four flags, so they are neither offered nor shown, and can be
  // neither changed nor removed.
  ModifierDrapeauxGenres(
      {4, 5},
      {"ColProfApport",       "ColProfNbMois",      "ColProfQuotiteMensuelle", "ColProfModeCalcul",     "ColProfStatut",
       "ColProfCoefficient",  "ColProfT3",          "ColProfT1MaxHebdo",       "ColProfT1MaxCycle",     "ColProfT1Annuel",
       "ColProfT2ThAnnuel",   "ColProfT3Min",       "ColProfT3Annuel",         "ColProfT3AnnuelPourHS", "ColProfA1",
       "ColProfTotal1",       "ColProfT1Disponible", "ColProfT3Disponible",    "ColProfTempDisponible", "ColProfHSS",
       "ColProfHSA",          "ColProfA2",          "ColProfHC",               "ColProfT1Realise",      "ColProfA1Realise",
       "ColProfTotal1Realise", "ColProfA2Realise",  "ColProfEcartT3",          "ColProfT1Restant",      "ColProfT2ThRestant",
       "ColProfT3Restant",    "ColProfA1Restant",   "ColProfTotal1Restant",    "ColProfA2Restant"},
      false, tous);
  ModifierDrapeauxGenres({6, 7}, {"ColGroupeBidon"}, false, offertAffiche);
  ModifierDrapeauxGenres({8, 9}, {"ColClasseBidon"}, false, offertAffiche);
  ModifierDrapeauxGenres({12, 13}, {"ColEleveBidon"}, false, offertAffiche);
  ModifierDrapeauxGenres({12, 13},
                         {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColEleveClasse",
                          "ColEleveMajeur", "ColEleveNoNation", "ColEleveGroupes", "ColEleveEmail"},
                         true, DrapeauColonneAffichable);
  ModifierDrapeauxGenres({12}, {"ColEleveFamille"}, true, DrapeauColonneAffichable);
  ModifierDrapeauxGenres({10, 11}, {"ColSalleBidon"}, false, offertAffiche);
  ModifierDrapeauxGenres({15}, {"ColCoursEtat", "ColCoursCouleur"}, false, offertAffiche);
  // The same two columns are merely offered in kind 14 but offered and shown in its print twin,
  // 15.
  ModifierDrapeauxGenres({14}, {"ColCoursEff", "ColCoursEffCalcule"}, true, DrapeauColonneAffichable);
  ModifierDrapeauxGenres({15}, {"ColCoursEff", "ColCoursEffCalcule"}, true, offertAffiche);
  if (ModeConsultationCatalogue()) ModifierDrapeauxGenres({14, 15}, {"ColCoursPond", "ColCoursPondT2"}, false, offertAffiche);
}

// Expects a catalogue already built, since stored records mostly update existing columns. False
// means a refused block or one whose announced end could not be reached; in the second case the
// records read are kept and the steps below still run.
bool LireColonnes(velcor::platform::TStream& flux, const velcor::TypeVersion& version) {
  if (Catalogue() == nullptr) return false;
  SauverPositionFamilles();
  const LectureColonnes lecture = LireBlocColonnes(flux, version);
  RestaurerPositionFamilles();
  if (lecture == LectureColonnes::Refusee) return false;
  const auto sous = [&](int32_t a, int32_t b, int32_t c) { return velcor::VersionInferieureA(version, a, b, c, 0, 3); };
  // The order of these steps matters. A 3.1.5 block first has its T-hour columns shown, then the
  // period columns copy that state; a 3.0.12 block also has its code columns moved in between, so
  // the copied positions are the shifted ones.
  if (sous(3, 6, 0)) AfficherColonnesHeuresT();
  if (sous(3, 1, 0)) {
    PlacerCodeAvantNom(GenreListeEnseignants, "ColProfNom", "ColProfCode");
    PlacerCodeAvantNom(GenreListeGroupes, "ColGroupeNom", "ColGroupeCode");
    PlacerCodeAvantNom(GenreListeSalles, "ColSalleNom", "ColSalleCode");
  }
  if (sous(3, 1, 12)) RecopierColonnesHeuresPeriode();
  // Comes last: the steps above may change positions, and the columns still at 0 must go after the
  // highest one.
  RenumeroterColonnes();
  return lecture != LectureColonnes::CourteFinManquee;
}

// For the user configuration, whose version is held in VersionConfiguration.
bool LireColonnes(velcor::platform::TStream& flux) { return LireColonnes(flux, VersionConfiguration); }

// Writes the count, the record size and then each record in the kTailleColonne layout; the shorter
// layouts are only ever read. Without a catalogue the eight header bytes are written alone and the
// call succeeds.
bool EcrireColonnes(velcor::platform::TStream& flux) {
  const auto ecrire = [&](const void* o, int64_t n) { return flux.Write(o, n) == n; };
  uint8_t entete[8];
  EcrireMotColonne(entete, static_cast<uint32_t>(XiNombre(Catalogue())));
  EcrireMotColonne(entete + 4, kTailleColonne);
  if (!ecrire(entete, 8)) return false;
  if (Catalogue() == nullptr) return true;
  const uint32_t courant = XiNumeroCourant(Catalogue());
  if (TableFamilles != nullptr) SauverPositionFamilles();
  bool complet = true;
  uint32_t compteur = 0;
  // Kinds are bytes, so -1 matches none and the counter restarts on the first record.
  int32_t genre = -1;
  for (bool ok = XiPremier(Catalogue(), kIndexColonneGenrePosition); ok && complet;
       ok = XiSuivant(Catalogue(), kIndexColonneGenrePosition)) {
    // The changes below go to a copy: the catalogue keeps its own values and the index being
    // walked does not move.
    TypeColonneListe copie = *Catalogue();
    if (copie.Genre != genre) compteur = 0;
    genre = copie.Genre;
    // Turns the record number back into the family's identifier, or 0 when that family cannot be
    // reached.
    copie.Famille = copie.Famille != 0 && TableFamilles != nullptr && XiAllerA(TableFamilles, copie.Famille)
                        ? static_cast<uint32_t>(TableFamilles->Numero)
                        : 0;
    // Consecutive shown columns are written with rising positions even when they share one in
    // memory: 4, 4, 5 go out as 4, 5, 6. Hidden or unplaced columns are written with the position
    // they have.
    if ((copie.Drapeaux & DrapeauColonneAffichee) != 0 && copie.Position != 0 && compteur >= copie.Position)
      copie.Position = compteur + 1;
    compteur = copie.Position;
    uint8_t octets[kTailleColonne];
    EncoderColonne(copie, octets);
    complet = ecrire(octets, kTailleColonne);
  }
  if (TableFamilles != nullptr) RestaurerPositionFamilles();
  XiAllerA(Catalogue(), courant);
  return complet;
}

// Gives each placed column its rank in the list, counted from 1: in {A, C, B}, C gets 2. Columns
// at position 0 and columns absent from the list are left alone.
void OrdonnerColonnesSelonListe(TypeGenreListe genre, const std::vector<std::string>& ordreListe) {
  if (Catalogue() == nullptr) return;
  SauverPositionColonnes();
  // The numbers are gathered first because writing a new position moves the record within the very
  // index being walked.
  std::vector<uint32_t> colonnes;
  for (bool ok = XiPremier(Catalogue(), kIndexColonneGenrePosition); ok; ok = XiSuivant(Catalogue(), kIndexColonneGenrePosition))
    if (Catalogue()->Genre == genre && Catalogue()->Position >= 1) colonnes.push_back(XiNumeroCourant(Catalogue()));
  for (uint32_t n : colonnes) {
    if (!XiAllerA(Catalogue(), n)) continue;
    const auto it = std::find(ordreListe.begin(), ordreListe.end(), IdentifiantColonneCourante());
    if (it == ordreListe.end()) continue;
    Catalogue()->Position = static_cast<uint32_t>(it - ordreListe.begin()) + 1;
    EcrireColonneCourante();
  }
  RestaurerPositionColonnes();
}

// Lists the shown columns of a kind in position order, each with its last width slot, the one used
// on paper. Placeholder columns are left out even if flagged as shown.
std::vector<std::pair<std::string, int32_t>> ColonnesImprimees(TypeGenreListe genre) {
  std::vector<std::pair<std::string, int32_t>> colonnes;
  if (Catalogue() == nullptr) return colonnes;
  SauverPositionColonnes();
  for (bool ok = XiPremier(Catalogue(), kIndexColonneGenrePosition); ok; ok = XiSuivant(Catalogue(), kIndexColonneGenrePosition))
    if (Catalogue()->Genre == genre && (Catalogue()->Drapeaux & DrapeauColonneAffichee) != 0 && !EstColonneBidon())
      colonnes.emplace_back(IdentifiantColonneCourante(), Catalogue()->Largeurs[kNombreLargeurs - 1]);
  RestaurerPositionColonnes();
  return colonnes;
}

// Creates an empty table; the columns arrive when one of the construction hooks set below is
// called.
void InitialiserModuleCatalogueColonnes() {
  CreerCatalogueColonnes();
  // Numbers saved against an earlier table have no meaning in the new one.
  pileCatalogueColonnes.clear();
  // The user configuration's column block is this catalogue's from now on.
  ColonnesConfiguration.Lire = [](velcor::platform::TStream& flux) { return LireColonnes(flux); };
  ColonnesConfiguration.Ecrire = [](velcor::platform::TStream& flux) { return EcrireColonnes(flux); };
  ColonnesConfiguration.Construire = [] { ConstruireCatalogueColonnes(false); };
  // Every time the tables are made afresh, the catalogue follows with its columns at position 0.
  StructuresAnnexes.ConstruireCatalogueColonnes = [] { ConstruireCatalogueColonnes(true); };
}

void FinaliserModuleCatalogueColonnes() {
  // The hooks are detached before the table is destroyed, so that neither the configuration nor
  // the table construction calls into a catalogue that is gone.
  ColonnesConfiguration = {};
  StructuresAnnexes.ConstruireCatalogueColonnes = nullptr;
  DetruireCatalogueColonnes();
  pileCatalogueColonnes.clear();
  ServicesCatalogueColonnes = {};
}

}  // namespace colonnes
