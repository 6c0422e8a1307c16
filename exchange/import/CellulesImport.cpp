#include "exchange/import/CellulesImport.h"

#include <cstring>

#include "controls/Progression.h"
#include "data/base/TextesCourts.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Flux.h"

namespace velcor::echange {

TypeCelluleImport* CellulesImport = nullptr;
int32_t LigneCourante = 0;
int32_t NombreColonnesImport = 0;

namespace {

constexpr int32_t kIndexCellule = 1;

std::string TexteNote(const std::string& premier, const std::string& second) {
  return (premier + "\r\n" + second).substr(0, kLongueurTexteCellule);
}

// Seeks the first cell not below (line, column); true when one lies there or after.
bool ChercherCellule(int32_t ligne, int32_t colonne) {
  CellulesImport->Ligne = ligne;
  CellulesImport->Colonne = colonne;
  XiChercher(CellulesImport, kIndexCellule);
  return StatutXi > 0;
}

}  // namespace

void CreerCellulesImport() {
  LibererCellulesImport();
  XiCreerTable(CellulesImport, 0, static_cast<int32_t>(sizeof(TypeCelluleImport)), 1);
  XiDefinirIndex(CellulesImport, kIndexCellule, 2, true);
  XiDefinirSegment(CellulesImport, kIndexCellule, 1, &CellulesImport->Ligne, 4, ComparerCardinal);
  XiDefinirSegment(CellulesImport, kIndexCellule, 2, &CellulesImport->Colonne, 4, ComparerCardinal);
}

void LibererCellulesImport() {
  if (CellulesImport == nullptr) return;
  XiDetruireTable(CellulesImport);
  CellulesImport = nullptr;
}

void PreparerCellule(const std::string& texte, int32_t ligne, int32_t colonne, bool nonImportee) {
  if (CellulesImport == nullptr) return;
  *CellulesImport = TypeCelluleImport{};
  EcrireChampCourt(CellulesImport->Texte, kLongueurTexteCellule, texte);
  CellulesImport->Ligne = ligne;
  CellulesImport->Colonne = colonne;
  CellulesImport->NonImportee = nonImportee ? 1 : 0;
}

void SignalerCellule(const std::string& premier, const std::string& second) {
  if (CellulesImport == nullptr) return;
  CellulesImport->Signalee = 1;
  EcrireChampCourt(CellulesImport->Message, kLongueurTexteCellule, TexteNote(premier, second));
}

void EnregistrerCellule() {
  if (CellulesImport == nullptr) return;
  const int32_t colonne = CellulesImport->Colonne;
  if (XiInserer(CellulesImport)) AjusterNombreColonnesImport(colonne);
}

void AjusterNombreColonnesImport(int32_t colonne) {
  if (colonne > NombreColonnesImport) NombreColonnesImport = colonne;
}

void IgnorerLigneImport(int32_t ligne, const std::string& raison) {
  if (CellulesImport == nullptr) return;
  const std::string note = TexteNote(TraduireCle("SupImportErreurLigneIgnoree"), raison);
  for (bool b = ChercherCellule(ligne, 0); b && CellulesImport->Ligne == ligne; b = XiSuivant(CellulesImport, kIndexCellule)) {
    CellulesImport->LigneIgnoree = 1;
    EcrireChampCourt(CellulesImport->Message, kLongueurTexteCellule, note);
    XiModifier(CellulesImport);
  }
}

void AvancerLigneImport(platform::TStream& flux) {
  ++LigneCourante;
  controls::MettreAJourProgression(std::string(), static_cast<int>(flux.Position()), static_cast<int>(flux.Size()), false);
}

void LireColonneNonImportee(TOrzFichierImportExport& composant, int32_t colonne, int32_t, int32_t, int32_t, bool&,
                            std::string& texte, bool&) {
  const auto* importeur = dynamic_cast<const TOrzFichierImport*>(&composant);
  if (importeur == nullptr || importeur->Visualisation == 0) return;
  PreparerCellule(texte, LigneCourante, colonne, true);
  EnregistrerCellule();
}

bool CelluleImport(int32_t ligne, int32_t colonne, TypeCelluleImport& cellule) {
  if (CellulesImport == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(CellulesImport);
  const bool trouve = ChercherCellule(ligne, colonne) && StatutXi == XiTrouve;
  if (trouve) cellule = *CellulesImport;
  XiAllerA(CellulesImport, courant);
  return trouve;
}

std::string TexteCellule(const TypeCelluleImport& cellule) { return LireChampCourt(cellule.Texte, kLongueurTexteCellule); }
std::string MessageCellule(const TypeCelluleImport& cellule) {
  return LireChampCourt(cellule.Message, kLongueurTexteCellule);
}

}  // namespace velcor::echange
