#include "tools/CommandesServeurCours.h"

#include <cstring>
#include <string>
#include <vector>

#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionnementCours.h"
#include "courses/ModePlacementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TypologiesCours.h"
#include "courses/Matieres.h"
#include "foundation/Xi.h"
#include "placement/CommandesPlacement.h"
#include "screens/courses/ModificationPeriodeCours.h"
#include "screens/courses/ModificationPeriodeLocale.h"

namespace serveur_local {

namespace {

// The course of the parameter made current and the payload of exactly `taille` bytes.
bool CoursDuParametre(const TBaseServie& base, int32_t ident, const std::string& d, size_t taille) {
  return d.size() == taille && TableCours != nullptr && RendreCourant(base, kEmplacementCours, ident);
}

// A head of `entete` bytes, then a selection of courses that ends the payload.
bool SelectionApres(const TBaseServie& base, const std::string& d, size_t entete, std::vector<uint32_t>& cours) {
  size_t fin = 0;
  return TableCours != nullptr && LireSelection(base, kEmplacementCours, d, entete, cours, fin) && fin == d.size();
}

// The record number of a reference id of the payload (0 for none when `aucun` allows it); false
// when the id names no record.
bool ReferenceCours(const TBaseServie& base, int32_t emplacement, int32_t ident, bool aucun, uint32_t& numero) {
  numero = ident == 0 ? 0 : base.Numero(emplacement, ident);
  return ident == 0 ? aucun : numero != 0;
}

bool EtatValide(uint8_t etat) { return etat <= kEtatVerrouilleSouple; }

// A state that places the course needs a place of the grid whose day holds the course; the others
// take the place "none" (the week's number of places) or one of the grid.
bool PlaceValide(int32_t place, uint8_t etat, uint32_t duree) {
  const int32_t places = Geometrie.PlacesParSemaine, creneaux = Geometrie.CreneauxParJour;
  if (place < 0 || place > places) return false;
  if (!EtatPlace(etat)) return true;
  return place < places && creneaux > 0 && static_cast<int64_t>(place % creneaux) + duree <= creneaux;
}

Application PlacerCours(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!CoursDuParametre(base, ident, d, 24)) return Malforme();
  const int32_t place = EntierDe(d, 0);
  const auto etat = static_cast<uint8_t>(d[4]);
  if (!EtatValide(etat) || !PlaceValide(place, etat, TableCours->Duree)) return Malforme();
  const SemainesPour considerees(Semaines(d, 12));
  return Selon(PlacerCoursCourant(place, etat, Semaines(d, 5), static_cast<uint8_t>(d[19]), d[20] != 0, d[21] != 0),
               kEmplacementCours);
}

Application DepositionnerCours(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!CoursDuParametre(base, ident, d, 9)) return Malforme();
  const SemainesPour considerees(Semaines(d, 2));
  return Selon(DepositionnerCoursCourant(static_cast<uint8_t>(d[0]), static_cast<uint8_t>(d[1])), kEmplacementCours);
}

Application DepositionnerSelectionCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  if (!SelectionApres(base, d, 9, cours)) return Malforme();
  const SemainesPour considerees(Semaines(d, 2));
  Ensemble selection(cours);
  DepositionnerSelectionCours(*selection, static_cast<uint8_t>(d[0]), static_cast<uint8_t>(d[1]));
  return ListeDe(kEmplacementCours, selection.Numeros());
}

// A deletion that leaves fractions as they were may still have changed others: it stands when the
// tables changed.
Application SupprimerCours(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!CoursDuParametre(base, ident, d, 16)) return Malforme();
  const SemainesPour considerees(Semaines(d, 2));
  Application a = Selon(true);
  a.RefusSiInchange = SupprimerCoursCourant(d[0] != 0, static_cast<uint8_t>(d[1]), false) != 0;
  return a;
}

Application SupprimerSelectionCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  if (!SelectionApres(base, d, 16, cours)) return Malforme();
  const SemainesPour considerees(Semaines(d, 2));
  Ensemble selection(cours);
  Application a = Selon(true);
  AjouterEntier(a.Reponse, SupprimerSelectionCours(*selection, d[0] != 0, static_cast<uint8_t>(d[1])));
  return a;
}

Application DupliquerCours(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!CoursDuParametre(base, ident, d, kTailleDomaine)) return Malforme();
  return Selon(DupliquerCoursCourant(Semaines(d, 0)), kEmplacementCours);
}

Application DupliquerSelectionCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  if (!SelectionApres(base, d, kTailleDomaine, cours)) return Malforme();
  Ensemble selection(cours);
  DupliquerSelectionCours(*selection, Semaines(d, 0));
  return ListeDe(kEmplacementCours, selection.Numeros());
}

Application CompacterCours(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!CoursDuParametre(base, ident, d, 0)) return Malforme();
  return Selon(CompacterCoursCourant(false, false), kEmplacementCours);
}

Application CompacterSelectionCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  if (!SelectionApres(base, d, 0, cours)) return Malforme();
  Ensemble selection(cours);
  CompacterCours(*selection);
  return ListeDe(kEmplacementCours, selection.Numeros());
}

Application FractionnerCours(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!CoursDuParametre(base, ident, d, kTailleFractionnement)) return Malforme();
  const int32_t n = EntierDe(d, 8);
  if (n < 0 || n > 52) return Malforme();
  uint32_t sortie[2] = {};
  if (!FractionnerCoursSurSemaines(Semaines(d, 0), n, sortie)) return Selon(false);
  Application a = ListeDe(kEmplacementCours, {sortie[0], sortie[1]}, {}, true);
  a.Fixes = true;
  return a;
}

// 0x80190502: the head, the courses, then the resources put in.
Application RemplacerCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours, entrants;
  size_t fin = 0, finRessources = 0;
  if (TableCours == nullptr || TableRessources == nullptr || !LireSelection(base, kEmplacementCours, d, 24, cours, fin) ||
      !LireSelection(base, kEmplacementRessources, d, fin, entrants, finRessources) || finRessources != d.size())
    return Malforme();
  uint32_t sortant = 0;
  const int32_t passes = EntierDe(d, 16);
  if (!ReferenceCours(base, kEmplacementRessources, EntierDe(d, 0), true, sortant) || passes < 0 || passes > 52)
    return Malforme();
  Ensemble selection(cours), ressources(entrants);
  if (!RemplacerRessourceCours(sortant, *ressources, *selection, static_cast<uint8_t>(d[20]), passes,
                               static_cast<uint8_t>(d[12]), Semaines(d, 5), static_cast<uint8_t>(d[4])))
    return Selon(false);
  return ListeDe(kEmplacementCours, selection.Numeros());
}

// A field of a selection by reference (12 bytes: id, weeks considered, 0): the number changed,
// then the courses changed.
Applicateur ReferenceSelectionCours(int32_t emplacement, bool aucun, int32_t (*setter)(EnsembleCardinaux&, uint32_t)) {
  return [=](TBaseServie& base, int32_t, const std::string& d) {
    std::vector<uint32_t> cours;
    uint32_t numero = 0;
    if (!SelectionApres(base, d, 12, cours) || !ReferenceCours(base, emplacement, EntierDe(d, 0), aucun, numero))
      return Malforme();
    const SemainesPour considerees(Semaines(d, 4));
    Ensemble selection(cours);
    std::string compte;
    AjouterEntier(compte, setter(*selection, numero));
    return ListeDe(kEmplacementCours, selection.Numeros(), compte);
  };
}

Application MatiereSelectionCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  uint32_t matiere = 0;
  if (!SelectionApres(base, d, 12, cours) || TableMatieres == nullptr ||
      !ReferenceCours(base, kEmplacementMatieres, EntierDe(d, 0), false, matiere) || !XiAllerA(TableMatieres, matiere))
    return Malforme();
  const SemainesPour considerees(Semaines(d, 4));
  Ensemble selection(cours);
  ModifierMatiereSelectionCours(*selection);
  return ListeDe(kEmplacementCours, selection.Numeros());
}

Application DureeSelectionCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  const int32_t duree = EntierDe(d, 0);
  if (!SelectionApres(base, d, 16, cours) || duree <= 0) return Malforme();
  const SemainesPour considerees(Semaines(d, 6));
  Ensemble selection(cours);
  std::string compte;
  AjouterEntier(compte, ModifierDureeSelectionCours(*selection, static_cast<uint32_t>(duree), d[4] != 0, d[5] != 0));
  return ListeDe(kEmplacementCours, selection.Numeros(), compte);
}

Application RegroupementCours(TBaseServie& base, int32_t ident, const std::string& d) {
  uint32_t regroupement = 0;
  if (d.size() != 4 || !ReferenceCours(base, kEmplacementRegroupements, EntierDe(d, 0), true, regroupement) ||
      !CoursDuParametre(base, ident, d, 4))
    return Malforme();
  return Selon(ModifierRegroupementCoursCourant(regroupement));
}

Application RegroupementSelectionCours(TBaseServie& base, int32_t ident, const std::string& d) {
  std::vector<uint32_t> cours;
  uint32_t regroupement = 0;
  if (!SelectionApres(base, d, 0, cours) || !ReferenceCours(base, kEmplacementRegroupements, ident, true, regroupement))
    return Malforme();
  Ensemble selection(cours);
  ModifierRegroupementSelectionCours(*selection, regroupement);
  return ListeDe(kEmplacementCours, selection.Numeros());
}

// The placement mode of a selection: `taille` bytes of mode, then the courses; the answer names the
// courses changed.
Applicateur ModeSelectionCours(size_t taille, std::function<bool(EnsembleCardinaux&, const std::string&)> setter) {
  return [=](TBaseServie& base, int32_t, const std::string& d) {
    std::vector<uint32_t> cours;
    if (!SelectionApres(base, d, taille, cours) || (taille == 2 && static_cast<uint8_t>(d[1]) > 2) ||
        (taille == 1 && static_cast<uint8_t>(d[0]) > 2))
      return Malforme();
    Ensemble selection(cours);
    setter(*selection, d.substr(0, taille));
    Application a = ListeDe(kEmplacementCours, selection.Numeros());
    a.RefusSiInchange = true;
    return a;
  };
}

Application CreerRegroupementServeur(TBaseServie&, int32_t, const std::string& d) {
  std::string nom;
  if (d.size() != static_cast<size_t>(kTailleRegroupementStocke) || !LireChaine(d, 0, kLongueurNomRegroupement, nom))
    return Malforme();
  return Selon(CreerRegroupementCours(nom), kEmplacementRegroupements);
}

Application SupprimerRegroupementServeur(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!d.empty() || TableRegroupementsCours == nullptr || !RendreCourant(base, kEmplacementRegroupements, ident))
    return Malforme();
  return Selon(SupprimerRegroupementCours());
}

Application RegroupementsAutomatiquesCours(TBaseServie& base, int32_t, const std::string& d) {
  std::vector<uint32_t> cours;
  if (!SelectionApres(base, d, 0, cours)) return Malforme();
  Ensemble selection(cours);
  Application a = Selon(true);
  a.RefusSiInchange = !GenererRegroupementsCours(*selection);
  return a;
}

// 0x801A0100, a resource added to a course on weeks: course id, resource id, weeks, 9 zero bytes (24).
// The answer is the new link's id; a course that holds the resource already (one room standing for
// one) or no week left is refused.
Application AjouterRessourceServeur(TBaseServie& base, int32_t, const std::string& d) {
  uint32_t cours = 0, ressource = 0;
  if (d.size() != 24 || TableCours == nullptr || TableRessources == nullptr ||
      !ReferenceCours(base, kEmplacementCours, EntierDe(d, 0), false, cours) ||
      !ReferenceCours(base, kEmplacementRessources, EntierDe(d, 4), false, ressource))
    return Malforme();
  return Selon(AjouterRessourceAuCours(cours, ressource, Semaines(d, 8)), kEmplacementRelationsCours);
}

// A list of courses at `debut`: an int32 byte length, then a selection of exactly that length.
bool ListeLongueur(const TBaseServie& base, const std::string& d, size_t debut, std::vector<uint32_t>& cours,
                   size_t& fin) {
  const int32_t longueur = EntierDe(d, debut);
  return d.size() >= debut + 4 && longueur >= 4 && d.size() - debut - 4 >= static_cast<size_t>(longueur) &&
         LireSelection(base, kEmplacementCours, d, debut + 4, cours, fin) &&
         fin == debut + 4 + static_cast<size_t>(longueur);
}

void AjouterListeLongueur(const TBaseServie& base, const velcor::ecrans::TListeCours& liste, std::string& s) {
  std::string ids;
  int32_t n = 0;
  for (uint32_t c : liste)
    if (const int32_t ident = base.Ident(kEmplacementCours, c); ident != 0 && XiAllerA(TableCours, c)) {
      AjouterEntier(ids, ident);
      ++n;
    }
  AjouterEntier(s, 4 + 4 * n);
  AjouterEntier(s, n);
  s += ids;
}

// 0x801C0200, the weeks of a list of courses: the 44-byte record, the courses to change and the
// courses refused, each list an int32 byte length and a selection. The answer has the same layout:
// the record, the courses changed, the courses refused (those the change removed left out). Refused
// when no course changed.
Application ModifierPeriodeServeur(TBaseServie& base, int32_t, const std::string& d) {
  namespace e = velcor::ecrans;
  std::vector<uint32_t> cours, refuses;
  size_t fin = 0;
  if (TableCours == nullptr || !ListeLongueur(base, d, e::kTailleModificationPeriode, cours, fin) ||
      !ListeLongueur(base, d, fin, refuses, fin) || fin != d.size())
    return Malforme();
  e::ModificationPeriode m;
  e::LireEnregistrementPeriode(reinterpret_cast<const uint8_t*>(d.data()), m);
  if (m.Place < 0 || m.Place > Geometrie.PlacesParSemaine || m.NombreSemaines < 0 || m.NombreSemaines > 52)
    return Malforme();
  e::TListeCours liste, refus;
  for (uint32_t c : cours) liste.Ajouter(c);
  for (uint32_t c : refuses) refus.Ajouter(c);
  if (!e::ModifierPeriodeListeLocale(m, liste, refus)) return Selon(false);
  Application a = Selon(true);
  a.Reponse = d.substr(0, e::kTailleModificationPeriode);
  AjouterListeLongueur(base, liste, a.Reponse);
  AjouterListeLongueur(base, refus, a.Reponse);
  return a;
}

// The check of the whole base, run here for a client that holds no exclusive use: payload {mode,
// 1 when the repaired courses are wanted}. The result byte is the check's own answer (1: faults
// found, and in repair mode repaired), so a base without faults answers 0 like a refusal; in repair
// mode the answer then lists the courses repaired (those the repair deleted left out).
Application VerifierBaseServeur(TBaseServie&, int32_t, const std::string& d) {
  if (d.size() != 2 || TableCours == nullptr) return Malforme();
  const auto mode = static_cast<uint8_t>(d[0]);
  if (mode != kModeReparer && mode != kModeVerifierTout && mode != kModeVerifierRapide) return Malforme();
  const bool avecCours = d[1] != 0;
  Ensemble repares;
  if (VerifierBase(mode, 0, avecCours ? &*repares : nullptr) == 0) return Selon(false);
  if (!avecCours) return Selon(true);
  return ListeDe(kEmplacementCours, repares.Numeros());
}

}  // namespace

void AjouterCommandesCours(TableApplicateurs& t) {
  t[CM_VERIFIER_BASE] = VerifierBaseServeur;
  t[CM_PLACER_COURS] = PlacerCours;
  t[CM_DEPOSITIONNER_COURS] = DepositionnerCours;
  t[CM_DEPOSITIONNER_SELECTION_COURS] = DepositionnerSelectionCours;
  t[CM_SUPPRIMER_COURS] = SupprimerCours;
  t[CM_SUPPRIMER_SELECTION_COURS] = SupprimerSelectionCours;
  t[CM_DUPLIQUER_COURS] = DupliquerCours;
  t[CM_DUPLIQUER_SELECTION_COURS] = DupliquerSelectionCours;
  t[CM_COMPACTER_COURS] = CompacterCours;
  t[CM_COMPACTER_TABLEAU_COURS] = CompacterSelectionCours;
  t[CM_FRACTIONNER_COURS_SUR_SEMAINES] = FractionnerCours;
  t[velcor::ecrans::CM_MODIFIER_PERIODE_COURS] = ModifierPeriodeServeur;
  t[CM_AJOUTER_RESSOURCE_COURS] = AjouterRessourceServeur;
  t[CM_REMPLACER_RESSOURCE_COURS] = RemplacerCours;
  t[CM_MODIFIER_PONDERATION_COURS + 1] = ReferenceSelectionCours(kEmplacementPonderations, false, ModifierPonderationSelectionCours);
  t[CM_MODIFIER_PONDERATION_T2_COURS + 1] =
      ReferenceSelectionCours(kEmplacementPonderations, false, ModifierPonderationT2SelectionCours);
  t[CM_MODIFIER_TYPOLOGIE_DU_COURS + 1] = ReferenceSelectionCours(kEmplacementTypologies, true, ModifierTypologieSelectionCours);
  t[CM_MODIFIER_SITE_COURS + 1] = ReferenceSelectionCours(kEmplacementSites, true, ModifierSiteSelectionCours);
  t[CM_MODIFIER_MATIERE_SELECTION_COURS] = MatiereSelectionCours;
  t[CM_MODIFIER_DUREE_COURS + 1] = DureeSelectionCours;
  t[CM_MODIFIER_REGROUPEMENT_COURS] = RegroupementCours;
  t[CM_MODIFIER_REGROUPEMENT_SELECTION_COURS] = RegroupementSelectionCours;
  t[CM_GENERER_REGROUPEMENTS_COURS] = RegroupementsAutomatiquesCours;
  t[CM_CREER_REGROUPEMENT_COURS] = CreerRegroupementServeur;
  t[CM_MODIFIER_STATUT_PLACE_SELECTION] = ModeSelectionCours(
      1, [](EnsembleCardinaux& e, const std::string& v) { return ModifierStatutPlaceCours(e, static_cast<uint8_t>(v[0])); });
  t[CM_MODIFIER_MOBILITE_SELECTION] = ModeSelectionCours(
      1, [](EnsembleCardinaux& e, const std::string& v) { return ModifierMobiliteCours(e, static_cast<uint8_t>(v[0])); });
  t[CM_MODIFIER_MODE_PLACEMENT_SELECTION] = ModeSelectionCours(2, [](EnsembleCardinaux& e, const std::string& v) {
    return ModifierModePlacementCours(e, static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]));
  });
  t[CM_SUPPRIMER_REGROUPEMENT_COURS] = SupprimerRegroupementServeur;
}

}  // namespace serveur_local
