/*
 * Keeps the lines of each kind of planning and their order in one Xi table. The pointer
 * TableOrdrePlanning is both the table and its current record, so searching, walking or inserting
 * changes the fields that a caller reads through it. The content comes from the defaults or from
 * LireOrdrePlanning, which rebuilds the table from a stream and then has Convertir add the lines
 * that older versions lacked. One index finds a given line of a kind; the other gives a kind's
 * lines in order and also drives the writing.
 */
#include "data/base/OrdrePlanning.h"

#include <cstring>
#include <vector>

#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"

TypeLignePlanning* TableOrdrePlanning = nullptr;

namespace {

struct LigneDefaut {
  uint8_t Genre, Ligne;
  uint32_t Ordre;
};
// Within each kind the orders run from 1 without a gap. The last places of kinds 0 and 1, 7 and 8,
// are also those that Convertir gives to the line it adds there last.
constexpr LigneDefaut kDefauts[] = {
    {0, 0, 1}, {0, 2, 2}, {0, 3, 3}, {0, 7, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 7},
    {1, 2, 1}, {1, 0, 2}, {1, 1, 3}, {1, 3, 4}, {1, 7, 5}, {1, 4, 6}, {1, 5, 7}, {1, 6, 8},
    {2, 2, 1}, {2, 0, 2}, {2, 1, 3}, {2, 3, 4}, {2, 7, 5}, {2, 4, 6}, {2, 5, 7}, {2, 6, 8},
    {5, 0, 1}, {5, 1, 2}, {5, 2, 3}, {5, 7, 4}, {5, 4, 5}, {5, 5, 6}, {5, 6, 7},
};
constexpr uint8_t kGenresAvecLignes[] = {0, 1, 2, 5};

bool InsererOrdrePlanning(uint8_t genre, uint8_t ligne, uint8_t affichee, uint32_t ordre) {
  *TableOrdrePlanning = TypeLignePlanning{genre, ligne, affichee, 0, ordre};
  return XiInserer(TableOrdrePlanning);
}

bool ChercherLigne(uint8_t genre, uint8_t ligne) {
  // The key is written over the current record's buffer, so the fields that were there are lost
  // even when the search fails.
  TableOrdrePlanning->Genre = genre;
  TableOrdrePlanning->Ligne = ligne;
  XiChercher(TableOrdrePlanning, kIndexLigneGenre);
  return StatutXi == XiTrouve;
}

// The record numbers of a kind's lines in order.
std::vector<uint32_t> LignesDuGenreOrdrePlanning(uint8_t genre) {
  // The numbers are gathered before any change because Ordre is part of the index walked here:
  // moving a line during the walk could make it come up twice or be missed.
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableOrdrePlanning, kIndexOrdreGenre); b; b = XiSuivant(TableOrdrePlanning, kIndexOrdreGenre))
    if (TableOrdrePlanning->Genre == genre) numeros.push_back(XiNumeroCourant(TableOrdrePlanning));
  return numeros;
}

void Decaler(uint32_t numero, int32_t decalage) {
  if (!XiAllerA(TableOrdrePlanning, numero)) return;
  // Added in 64 bits so that a negative shift also works on the unsigned field: 3 shifted by -1
  // gives 2.
  TableOrdrePlanning->Ordre = static_cast<uint32_t>(static_cast<int64_t>(TableOrdrePlanning->Ordre) + decalage);
  XiModifier(TableOrdrePlanning);
}

bool SousOrdrePlanning(const velcor::TypeVersion& v, int32_t a, int32_t b, int32_t c) {
  return velcor::VersionInferieureA(v, a, b, c, 0, 3);
}

void Convertir(const velcor::TypeVersion& version) {
  if (SousOrdrePlanning(version, 3, 1, 99)) {
    // Places follow kGenresAvecLignes entry by entry: kind 0 at 6, kind 1 at 7, kinds 2 and 5 at
    // 6. A version this old passes the next test as well, and its site line lands one place
    // further.
    const uint32_t ordres[] = {6, 7, 6, 6};
    for (int i = 0; i < 4; ++i) InsererOrdrePlanning(kGenresAvecLignes[i], kLigneTypologie, 1, ordres[i]);
  }
  if (!SousOrdrePlanning(version, 4, 0, 99)) return;
  const uint32_t ordres[] = {7, 8, 7, 7};
  for (int i = 0; i < 4; ++i) InsererOrdrePlanning(kGenresAvecLignes[i], kLigneSite, 1, ordres[i]);
  // All lines move down before the new one takes place 1: 1, 2, 3 become 2, 3, 4.
  for (uint32_t n : LignesDuGenreOrdrePlanning(kPlanningDiplomes)) Decaler(n, 1);
  InsererOrdrePlanning(kPlanningDiplomes, kLigneDiplome, 1, 1);
  // The groupings' own line first; the lines before it move one place down.
  if (ChercherLigne(kPlanningRegroupements, kLigneDiplome)) {
    const uint32_t propre = XiNumeroCourant(TableOrdrePlanning);
    const uint32_t ordre = TableOrdrePlanning->Ordre;
    for (uint32_t n : LignesDuGenreOrdrePlanning(kPlanningRegroupements))
      if (n != propre && XiAllerA(TableOrdrePlanning, n) && TableOrdrePlanning->Ordre < ordre) Decaler(n, 1);
    if (XiAllerA(TableOrdrePlanning, propre)) {
      TableOrdrePlanning->Ordre = 1;
      XiModifier(TableOrdrePlanning);
    }
  }
}

}  // namespace

void CreerTableOrdrePlanning() {
  DetruireTableOrdrePlanning();
  XiCreerTable(TableOrdrePlanning, 0, kTailleLignePlanning, 2);
  TypeLignePlanning* t = TableOrdrePlanning;
  XiDefinirIndex(t, kIndexLigneGenre, 1, true);
  // Two bytes starting at Genre cover both Genre and Ligne, so these fields must stay side by side
  // in the record.
  XiDefinirSegment(t, kIndexLigneGenre, 1, &t->Genre, 2, ComparerMemoire);
  // This index has to accept equal keys: while Convertir shifts a kind's lines one by one, two of
  // them can share an order for a moment.
  XiDefinirIndex(t, kIndexOrdreGenre, 2, false);
  XiDefinirSegment(t, kIndexOrdreGenre, 1, &t->Genre, 1, ComparerOctet);
  XiDefinirSegment(t, kIndexOrdreGenre, 2, &t->Ordre, 4, ComparerCardinal);
}

void DetruireTableOrdrePlanning() {
  if (TableOrdrePlanning == nullptr) return;
  XiDetruireTable(TableOrdrePlanning);
  TableOrdrePlanning = nullptr;
}

void OrdrePlanningParDefaut() {
  CreerTableOrdrePlanning();
  for (const LigneDefaut& d : kDefauts) InsererOrdrePlanning(d.Genre, d.Ligne, 1, d.Ordre);
}

bool ChercherOrdreGenre(uint8_t genre, uint32_t ordre) {
  if (TableOrdrePlanning == nullptr) return false;
  TableOrdrePlanning->Genre = genre;
  TableOrdrePlanning->Ordre = ordre;
  XiChercher(TableOrdrePlanning, kIndexOrdreGenre);
  return StatutXi == XiTrouve;
}

bool PremiereLigneGenre(uint8_t genre) {
  if (TableOrdrePlanning == nullptr) return false;
  TableOrdrePlanning->Genre = genre;
  TableOrdrePlanning->Ordre = 1;
  XiChercher(TableOrdrePlanning, kIndexOrdreGenre);
  // XiTrouveDifferent is accepted too, so the line made current need not have order 1.
  if (StatutXi != XiTrouve && StatutXi != XiTrouveDifferent) return false;
  if (EstLigneSiteMasquee()) return XiSuivant(TableOrdrePlanning, kIndexOrdreGenre);
  return true;
}

// Judges the current record, so the table must first be positioned on a line.
bool EstLigneSiteMasquee() {
  return TableOrdrePlanning != nullptr && TableOrdrePlanning->Ligne == kLigneSite &&
         !SitesDeLaBase().SitesActifsPour(nullptr);
}

void PasserLigneSiteMasquee(bool enAvant) {
  if (!EstLigneSiteMasquee()) return;
  if (enAvant) {
    XiSuivant(TableOrdrePlanning, kIndexOrdreGenre);
  } else {
    XiPrecedent(TableOrdrePlanning, kIndexOrdreGenre);
  }
}

void NomGenrePlanning(uint8_t genre, std::string& texte) {
  static const char* const cles[] = {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
                                     "SupConstTd2",          "SupConstOptions1",       "SupConstSalles1"};
  texte = genre < 6 ? TraduireCle(cles[genre]) : std::string();
}

std::string NomLignePlanning(uint8_t ligne, uint8_t genre) {
  // The accents are single Latin-1 bytes. A hexadecimal escape takes in every hex digit after it,
  // so a key with a letter from a to f right after the accent would need a split literal.
  static const char* const cles[] = {"SupConstMati\xE8re2",     "SupConstProfesseur1", "SupConstDiplomeTDOption",
                                     "SupConstSalle1",          "SupConstPond\xE9ration2", "SupConstM\xE9mo2",
                                     "SupConstTypologie1",      "SupConstSite1"};
  if (ligne == kLigneDiplome && genre == kPlanningDiplomes) return TraduireCle("SupConstTd/option4");
  return ligne < 8 ? TraduireCle(cles[ligne]) : std::string();
}

bool LireOrdrePlanning(velcor::platform::TStream& flux, const velcor::TypeVersion& version) {
  CreerTableOrdrePlanning();
  int32_t nombre = 0;
  int32_t taille = kTailleLignePlanning;
  // Streams before 3.0.11 carry no size field; the expected size set above then stands and passes
  // the test.
  const bool avecTaille = !SousOrdrePlanning(version, 3, 0, 11);
  bool lu = flux.Read(&nombre, 4) == 4;
  if (lu && avecTaille) lu = flux.Read(&taille, 4) == 4;
  if (!lu || taille != kTailleLignePlanning || nombre < 0) {
    OrdrePlanningParDefaut();
    return false;
  }
  // Marks the end of the block while the position is still just after its header; computed in 64
  // bits because the count comes from the stream and may be large.
  const int64_t fin = flux.Position() + static_cast<int64_t>(nombre) * kTailleLignePlanning;
  if (nombre == 0) {
    OrdrePlanningParDefaut();
  }
  bool complet = true;
  for (int32_t i = 0; i < nombre && complet; ++i) {
    uint8_t octets[kTailleLignePlanning];
    if (flux.Read(octets, kTailleLignePlanning) != kTailleLignePlanning) {
      complet = false;
      break;
    }
    std::memcpy(TableOrdrePlanning, octets, kTailleLignePlanning);
    complet = XiInserer(TableOrdrePlanning);
  }
  // Skips the records left unread, so that whatever follows the block is read from its own start.
  if (!complet && avecTaille) flux.SetPosition(fin);
  Convertir(version);
  return complet;
}

bool EcrireOrdrePlanning(velcor::platform::TStream& flux) {
  // A missing table is written as a count of 0, which LireOrdrePlanning turns into the defaults.
  const int32_t nombre = TableOrdrePlanning != nullptr ? XiNombre(TableOrdrePlanning) : 0;
  const int32_t taille = kTailleLignePlanning;
  bool complet = flux.Write(&nombre, 4) == 4 && flux.Write(&taille, 4) == 4;
  if (TableOrdrePlanning == nullptr) return complet;
  XiSauverPosition(TableOrdrePlanning);
  // Each write stands before `&& complet`, so one failure does not stop the later records, yet the
  // answer stays false.
  for (bool b = XiPremier(TableOrdrePlanning, kIndexOrdreGenre); b; b = XiSuivant(TableOrdrePlanning, kIndexOrdreGenre))
    complet = flux.Write(TableOrdrePlanning, kTailleLignePlanning) == kTailleLignePlanning && complet;
  XiRestaurerPosition(TableOrdrePlanning);
  return complet;
}

void InitialiserModuleOrdrePlanning() { OrdrePlanningParDefaut(); }

void FinaliserModuleOrdrePlanning() { DetruireTableOrdrePlanning(); }
