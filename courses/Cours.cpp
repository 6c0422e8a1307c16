#include "courses/Cours.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "courses/EnvironnementCours.h"
#include "courses/FormesCours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "data/base/Commandes.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/TablePassante.h"
#include "data/base/ToutesTables.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

TypeCours* TableCours = nullptr;
SuiviCoursHooks SuiviCours;
FractionsCoursHooks FractionsCours;
EnsembleCardinaux CoursARedessiner;
EnsembleCardinaux RessourcesARafraichir;

namespace {

std::unique_ptr<TPile> pileCours;
std::unique_ptr<TVerificateurCours> verificateurCours;
uint8_t tamponCours[kTailleMaximumEnregistrementStocke] = {};
int32_t suspensionEstampille = 0;
int32_t dernierProvisoireCours = 0;

bool ExisteCours() { return TableCours != nullptr; }

// The course-fraction table's stored records: whole course id, fraction id.
template <typename Action>
void ParcourirFractionsStockees(Action action) {
  if (UniteTableInstallee(kEmplacementFractions)) {
    // The course-fraction unit runs: its links, by the ids of their courses.
    if (TableFractionsCours == nullptr) return;
    XiSauverPosition(TableFractionsCours);
    for (bool b = XiPremier(TableFractionsCours, kIndexFractionIdent); b;
         b = XiSuivant(TableFractionsCours, kIndexFractionIdent))
      if (!action(IdentReference(kEmplacementCours, TableFractionsCours->CoursEntier),
                  IdentReference(kEmplacementCours, TableFractionsCours->Fraction)))
        break;
    XiRestaurerPosition(TableFractionsCours);
    return;
  }
  void* table = TablePassante(kEmplacementFractions);
  if (table == nullptr) return;
  XiSauverPosition(table);
  for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) {
    const uint8_t* o = OctetsPassants(kEmplacementFractions);
    int32_t entier, fraction;
    std::memcpy(&entier, o, 4);
    std::memcpy(&fraction, o + 4, 4);
    if (!action(entier, fraction)) break;
  }
  XiRestaurerPosition(table);
}

void AjouterRessourcesCourant() {
  if (!SuiviCours.ParcourirRessources) return;
  SuiviCours.ParcourirRessources([](uint32_t r) { EnsembleAjouter(r, RessourcesARafraichir); });
}

void CalculerVisibilite() {
  SuiviCours.CalculerVisibilite();
}

// The resources the last notification added, with the course and the link table as they stood: a
// placement writes its course twice, and the second notification found the same resources already in
// the set. A course's resources come from its links' keys alone, which stay while the link table's
// version does.
struct RessourcesNotifiees {
  uint32_t Cours = 0;
  const TableXi* Liens = nullptr;
  uint32_t Version = 0;
  std::vector<uint32_t> Ressources;
} notifiees;

bool RessourcesDejaNotifiees(uint32_t cours, const TableXi* liens, uint32_t version) {
  if (liens == nullptr || cours != notifiees.Cours || liens != notifiees.Liens || version != notifiees.Version)
    return false;
  int32_t position = 0;
  for (uint32_t r : notifiees.Ressources)
    if (!EnsembleChercher(r, RessourcesARafraichir, position)) return false;
  return true;
}

}  // namespace

void CreerTableCours() {
  LibererTableCours();
  XiCreerTable(TableCours, 0, static_cast<int32_t>(sizeof(TypeCours)), 7);
  TypeCours* c = TableCours;
  XiDefinirIndex(c, kIndexCoursEtat, 6, false);
  XiDefinirSegment(c, 1, 1, &c->Visible, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 1, 2, &c->DansPeriode, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 1, 3, &c->DansExtraction, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 1, 4, &c->Etat, 1, ComparerOctet);
  XiDefinirSegment(c, 1, 5, &c->Genre, 1, ComparerOctet);
  XiDefinirSegment(c, 1, 6, &c->ScoreOrdre, 4, ComparerEntierLong);
  XiDefinirIndex(c, kIndexCoursMatiere, 1, false);
  XiDefinirSegment(c, 2, 1, &c->Matiere, 4, ComparerCardinal);
  XiDefinirIndex(c, kIndexCoursListe, 9, false);
  XiDefinirSegment(c, 3, 1, &c->Visible, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 3, 2, &c->DansPeriode, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 3, 3, &c->DansExtraction, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 3, 4, &c->ClesTri[0], 4, ComparerEntierLong);
  XiDefinirSegment(c, 3, 5, &c->ClesTri[1], 4, ComparerEntierLong);
  XiDefinirSegment(c, 3, 6, &c->ClesTri[2], 4, ComparerEntierLong);
  XiDefinirSegment(c, 3, 7, &c->Genre, 1, ComparerOctet);
  XiDefinirSegment(c, 3, 8, &c->ClesTri[3], 4, ComparerEntierLong);
  XiDefinirSegment(c, 3, 9, &c->ClesTri[4], 4, ComparerEntierLong);
  XiDefinirIndex(c, kIndexCoursIdent, 1, false);
  XiDefinirSegment(c, 4, 1, &c->Identifiant, 4, ComparerEntierLong);
  XiDefinirIndex(c, kIndexCoursPlace, 3, false);
  XiDefinirSegment(c, 5, 1, &c->Visible, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 5, 2, &c->DansExtraction, 1, ComparerOctetInverse);
  XiDefinirSegment(c, 5, 3, &c->Place, 4, ComparerCardinal);
  XiDefinirIndex(c, kIndexCoursUtilisateur, 1, false);
  XiDefinirSegment(c, 6, 1, c->UtilisateurModification, 4, ComparerChaineCourte);
  XiDefinirIndex(c, kIndexCoursGenre, 1, false);
  XiDefinirSegment(c, 7, 1, &c->Genre, 1, ComparerOctet);
  dernierProvisoireCours = 0;
}

void LibererTableCours() {
  if (!ExisteCours()) return;
  XiDetruireTable(TableCours);
  TableCours = nullptr;
  notifiees = {};
}

void ValeursParDefautCours(TypeCours& cours) {
  cours = TypeCours{};
  cours.Genre = kGenreCoursSimple;
  cours.Etat = kEtatAPlacer;
  cours.Place = NombrePlacesSemaine();
  cours.DansExtraction = 1;
  cours.Visible = 1;
  cours.Matiere = 1;
  cours.Ponderation = PonderationNeutre();
  cours.Typologie = TypologieCoursParDefaut();
}

void SauverPointeurCours() {
  if (!ExisteCours() || !pileCours) return;
  pileCours->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(XiNumeroCourant(TableCours))));
}

void RestaurerPointeurCours() {
  if (!ExisteCours() || !pileCours || !pileCours->NonVide()) return;
  XiAllerA(TableCours, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pileCours->Depiler())));
}

bool PositionnerCours(int32_t ident) {
  if (!ExisteCours()) return false;
  const uint32_t courant = XiNumeroCourant(TableCours);
  TableCours->Identifiant = ident;
  XiChercher(TableCours, kIndexCoursIdent);
  const bool trouve = StatutXi == XiTrouve;
  if (!trouve) XiAllerA(TableCours, courant);
  return trouve;
}

void EnregistrerTableCours() {
  verificateurCours.reset();
  const bool courante = !BaseDeVersionAncienne() || &FormeCoursPourVersion(VersionBase) == &FormeCoursCourante();
  const FormeCours& forme = FormeCoursPourVersion(VersionBase);
  const int32_t numero = EnregistrerTablePersistante(
      tamponCours, reinterpret_cast<void**>(&TableCours), forme.Taille, kExtensionCours,
      LecteurCoursPourVersion(VersionBase), EcrireCoursStocke, DemanderDefautsCours, 0, AvantOrdreCours,
      ApresOrdreCours, EstampillerCours, courante ? ApresNotificationCours : nullptr, nullptr, PositionnerCours, 0);
  NumerosTables[kEmplacementCours] = numero;
  verificateurCours = std::make_unique<TVerificateurCours>(numero);
}

int32_t NumeroTableCours() { return NumerosTables[kEmplacementCours]; }

int32_t IdentProvisoireCours() { return --dernierProvisoireCours; }

void EstampillerCours(uint8_t, int32_t, int32_t) {
  if (suspensionEstampille != 0 || !ExisteCours() || XiNumeroCourant(TableCours) == 0) return;
  EcrireTexteCourt(TableCours->UtilisateurModification, 3, UtilisateurConnecteCours());
  TableCours->DateModification = MaintenantCours();
  TableCours->CommandeModification = CommandeInitiale();
  XiModifier(TableCours);
}

void SuspendreEstampilleCours(bool reprendre) {
  if (!reprendre) {
    ++suspensionEstampille;
  } else if (suspensionEstampille > 0) {
    --suspensionEstampille;
  }
}

int32_t SuspensionEstampilleCours() { return suspensionEstampille; }

void AvantOrdreCours(void*, void**, int32_t, uint8_t operation) {
  if (operation == kOperationInsertion || !ExisteCours() || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (EnsembleAjouter(cours, CoursARedessiner) && SuiviCours.RedessinerCours) {
    SuiviCours.RedessinerCours(cours);
    XiAllerA(TableCours, cours);
  }
  AjouterRessourcesCourant();
}

void ApresOrdreCours(void*, void*, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression || !ExisteCours()) return;
  if (!PositionnerCours(ident)) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (operation == kOperationInsertion) AjouterRessourcesCourant();
  if (TableCours->Genre == kGenreFraction && SuiviCours.PropagerExtractionFraction) {
    SuiviCours.PropagerExtractionFraction();
    XiAllerA(TableCours, cours);
  }
  EnsembleAjouter(cours, CoursARedessiner);
  CalculerVisibilite();
}

void ApresNotificationCours(uint8_t, int32_t, int32_t) {
  if (!ExisteCours() || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const void* liens = LiensCours.TableLiens != nullptr ? *LiensCours.TableLiens : nullptr;
  const TableXi* entete = liens != nullptr ? XiEntete(liens) : nullptr;
  const uint32_t version = entete != nullptr ? XiVersion(liens) : 0;
  if (!RessourcesDejaNotifiees(cours, entete, version)) {
    notifiees.Cours = 0;
    notifiees.Ressources.clear();
    if (SuiviCours.ParcourirRessources) {
      SuiviCours.ParcourirRessources([](uint32_t r) {
        EnsembleAjouter(r, RessourcesARafraichir);
        notifiees.Ressources.push_back(r);
      });
      notifiees.Cours = cours;
      notifiees.Liens = entete;
      notifiees.Version = version;
    }
    XiAllerA(TableCours, cours);
  }
  CalculerVisibilite();
}

int32_t DemanderDefautsCours() {
  EnvoyerDefautsCours();
  return 0;
}

bool EnvoyerDefautsCours() {
  if (EstHorsModeExclusif() != 1) return false;
  return EnvoyerCommandeServeur(0x80190000, 0, 0, nullptr, false, nullptr, 0) != 0;
}

namespace {

// The fraction unit's links of a whole course, by its index (whole course, fraction): one seek
// instead of a walk of the whole table.
template <typename Action>
void ParcourirLiensDuCoursEntier(uint32_t coursEntier, Action action) {
  if (TableFractionsCours == nullptr || coursEntier == 0) return;
  XiSauverPosition(TableFractionsCours);
  *TableFractionsCours = TypeFractionCours{};
  TableFractionsCours->CoursEntier = coursEntier;
  XiChercher(TableFractionsCours, kIndexFractionCoursEntier);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableFractionsCours->CoursEntier == coursEntier;
       b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier))
    action(TableFractionsCours->Fraction);
  XiRestaurerPosition(TableFractionsCours);
}

}  // namespace

std::vector<uint32_t> FractionsDuCours(uint32_t coursEntier) { return FractionsCours.Fractions(coursEntier); }

std::vector<uint32_t> FractionsStockeesDuCours(uint32_t coursEntier) {
  std::vector<uint32_t> fractions;
  if (!ExisteCours()) return fractions;
  if (UniteTableInstallee(kEmplacementFractions)) {
    ParcourirLiensDuCoursEntier(coursEntier, [&](uint32_t f) {
      if (ReferenceExiste(kEmplacementCours, f)) fractions.push_back(f);
    });
    return fractions;
  }
  const int32_t ident = IdentReference(kEmplacementCours, coursEntier);
  if (ident == 0) return fractions;
  std::vector<int32_t> idents;
  ParcourirFractionsStockees([&](int32_t entier, int32_t fraction) {
    if (entier == ident) idents.push_back(fraction);
    return true;
  });
  for (int32_t f : idents)
    if (const uint32_t n = NumeroReference(kEmplacementCours, f)) fractions.push_back(n);
  return fractions;
}

namespace {

// The whole course of a fraction by the fraction unit's index on the fraction (0 when none).
uint32_t CoursEntierParIndex(uint32_t fraction) {
  if (TableFractionsCours == nullptr || fraction == 0) return 0;
  XiSauverPosition(TableFractionsCours);
  *TableFractionsCours = TypeFractionCours{};
  TableFractionsCours->Fraction = fraction;
  XiChercher(TableFractionsCours, kIndexFractionFraction);
  const uint32_t entier = StatutXi == XiTrouve ? TableFractionsCours->CoursEntier : 0;
  XiRestaurerPosition(TableFractionsCours);
  return ReferenceExiste(kEmplacementCours, entier) ? entier : 0;
}

}  // namespace

uint32_t CoursEntierDeIdent(int32_t identFraction) { return FractionsCours.CoursEntier(identFraction); }

uint32_t CoursEntierStockeDeIdent(int32_t identFraction) {
  if (UniteTableInstallee(kEmplacementFractions))
    return identFraction == 0 ? 0 : CoursEntierParIndex(NumeroReference(kEmplacementCours, identFraction));
  int32_t entier = 0;
  ParcourirFractionsStockees([&](int32_t e, int32_t fraction) {
    if (fraction != identFraction) return true;
    entier = e;
    return false;
  });
  return entier == 0 ? 0 : NumeroReference(kEmplacementCours, entier);
}

uint32_t CoursEntierDe(uint32_t fraction) {
  if (!FractionsCours.CoursEntier.Branche() && UniteTableInstallee(kEmplacementFractions))
    return ReferenceExiste(kEmplacementCours, fraction) ? CoursEntierParIndex(fraction) : 0;
  const int32_t ident = IdentReference(kEmplacementCours, fraction);
  return ident == 0 ? 0 : CoursEntierDeIdent(ident);
}

bool CoursUtiliseSaMatiere() {
  if (!ExisteCours() || XiNumeroCourant(TableCours) == 0) return false;
  if (TableCours->Genre != kGenreCoursEntier) return true;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const uint32_t matiere = TableCours->Matiere;
  bool memes = true;
  for (uint32_t f : FractionsDuCours(cours))
    if (XiAllerA(TableCours, f) && TableCours->Matiere != matiere) memes = false;
  XiAllerA(TableCours, cours);
  return memes;
}

void SupprimerEnregistrementCours(uint32_t numero) {
  if (!ExisteCours()) return;
  const uint32_t courant = XiNumeroCourant(TableCours);
  if (!XiAllerA(TableCours, numero)) return;
  NotifierModificationTable(kOperationSuppression, NumeroTableCours(), TableCours->Identifiant);
  if (XiAllerA(TableCours, numero)) XiSupprimer(TableCours);
  MarquerBaseModifiee();
  if (courant != numero) XiAllerA(TableCours, courant);
}

bool TVerificateurCours::VerifierEnregistrement(TErreur*& erreur) {
  erreur = nullptr;
  if (!ExisteCours()) return true;
  const uint32_t typologie = TableCours->Typologie;
  const bool valide = typologie != 0 && IdentReference(kEmplacementTypologies, typologie) != 0;
  if (!valide)
    erreur = new TErreur("Erreur sur le cours numero = " + std::to_string(XiNumeroCourant(TableCours)));
  return true;
}

void InitialiserModuleCours() {
  pileCours = std::make_unique<TPile>();
  // The user's two flags of each course travel in his configuration; the extraction is written
  // for a whole course, never for one of its fractions.
  InstallerSectionDrapeaux(2, kEmplacementCours, reinterpret_cast<void**>(&TableCours),
                           offsetof(TypeCours, DansExtraction), offsetof(TypeCours, Visible));
  SectionsVisibilite[2].Lire = [](uint8_t (&d)[4]) {
    d[0] = TableCours->DansExtraction != 0 && CoursEntierDe(XiNumeroCourant(TableCours)) == 0 ? 1 : 0;
    d[1] = TableCours->Visible;
  };
  EnsembleInitialiser(CoursARedessiner);
  EnsembleInitialiser(RessourcesARafraichir);
}

void FinaliserModuleCours() {
  SectionsVisibilite[2] = SectionVisibilite{};
  verificateurCours.reset();
  LibererTableCours();
  pileCours.reset();
  EnsembleLiberer(CoursARedessiner);
  EnsembleLiberer(RessourcesARafraichir);
}
