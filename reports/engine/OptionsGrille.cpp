/*
 * Keeps the options of grid reports in a property tree and takes them back from it. Tables pairing
 * a key with a member pointer serve both directions, so a row added to one of them is both written
 * and read. The three option classes are layered: each level calls its base first, then handles
 * its own keys in the same tree, so root keys must differ between levels. The writer opens
 * sub-trees, while the reader reaches the same values through dotted paths. The constructors set
 * the defaults that stand until a read replaces them.
 */
#include "reports/engine/OptionsGrille.h"

#include "data/base/GlobalesBase.h"
#include "data/base/PauseDejeuner.h"

namespace velcor::rapports {

namespace {

// The course rendering's elements stored in a sub-tree of their own, in the order written.
struct ElementStocke {
  const char* cle;
  ElementCoursImp element;
  // Selects the byte of `TRenduCoursTS` that holds this element's rendering set, applied to an
  // object with `.*`.
  uint8_t TRenduCoursTS::*rendu;
};
// Rows are matched to `Elements` by their enum value, not by their position, so the order here
// affects just the order of writing. Changing a key would leave options already stored under the
// old one unread.
constexpr ElementStocke kElementsStockes[] = {
    {"Matiere", eciMatiere, &TRenduCoursTS::RenduMatiere},
    {"Enseignant", eciEnseignant, &TRenduCoursTS::RenduProf},
    {"Regroupement", eciRegroupement, &TRenduCoursTS::RenduGroupe},
    {"Salle", eciSalle, &TRenduCoursTS::RenduSalle},
    {"Diplome", eciDiplome, &TRenduCoursTS::RenduDiplome},
    {"Option", eciOption, &TRenduCoursTS::RenduOption},
    {"TD", eciTD, &TRenduCoursTS::RenduTD},
    {"Autres", eciAutres, &TRenduCoursTS::RenduAutres},
};
// The elements stored as one flag.
struct DrapeauStocke {
  const char* cle;
  ElementCoursImp element;
};
// These have no rendering byte, so the key itself carries the flag at the root of the tree: "Memo"
// holds `Elements[eciMemo].Actif`.
constexpr DrapeauStocke kDrapeauxStockes[] = {
    {"Site", eciSite}, {"DateSeance", eciDateSeance}, {"Typologie", eciTypologie},
    {"Ponderation", eciPonderation}, {"Memo", eciMemo},
};

// Builds the path by which the reader reaches a sub-tree's value: "Matiere" and "Actif" give
// "Matiere.Actif", which the writer stored as "Actif" inside "Matiere".
std::string Cle(const char* sousArbre, const char* cle) { return std::string(sousArbre) + "." + cle; }

constexpr CleStockee<TRenduGrille, bool> kBooleensRenduGrille[] = {
    {"SeulementHorairesUtiles", &TRenduGrille::SeulementHorairesUtiles},
    {"SeulementTranchesUtiles", &TRenduGrille::SeulementTranchesUtiles},
    {"HorairesEnLignes", &TRenduGrille::HorairesEnLignes},
    {"EncadrerTranches", &TRenduGrille::EncadrerTranches},
    {"EncadrerHoraires", &TRenduGrille::EncadrerHoraires},
    {"QuadrillerFond", &TRenduGrille::QuadrillerFond},
    {"DemiPension", &TRenduGrille::DemiPension},
};
// A table of its own because the member type is part of `CleStockee`: a `uint32_t` member cannot
// sit among the booleans.
constexpr CleStockee<TRenduGrille, uint32_t> kCardinauxRenduGrille[] = {
    {"HeureDebut", &TRenduGrille::HeureDebut},
    {"HeureFin", &TRenduGrille::HeureFin},
    {"JourDebut", &TRenduGrille::JourDebut},
    {"JourFin", &TRenduGrille::JourFin},
};
constexpr CleStockee<TOptionsImprimableGrille, bool> kBooleensGrille[] = {
    {"OptimiserNbGrillesParPage", &TOptionsImprimableGrille::OptimiserNbGrillesParPage},
    {"AutoriserSautPageAnticipe", &TOptionsImprimableGrille::AutoriserSautPageAnticipe},
    {"IgnorerGrillesVides", &TOptionsImprimableGrille::IgnorerGrillesVides},
    {"AutoriserRepetitionGrilles", &TOptionsImprimableGrille::AutoriserRepetitionGrilles},
};
// OptimiserNbLignesParPage is stored too, so that what the reader takes comes back from what
// the writer wrote.
constexpr CleStockee<TOptionsImprimableEmploi, bool> kBooleensEmploi[] = {
    {"PeriodesCalendrierEnBasPage", &TOptionsImprimableEmploi::AvecPeriodesCalendrierEnBasPage},
    {"RecapitulatifDuvanePourProf", &TOptionsImprimableEmploi::AvecRecapitulatifDuvanePourProf},
    {"CumulDebutAnneePourProf", &TOptionsImprimableEmploi::AvecCumulDebutAnneePourProf},
    {"CompositionRegroupements", &TOptionsImprimableEmploi::AvecCompositionRegroupements},
    {"OptimiserNbLignesParPage", &TOptionsImprimableEmploi::OptimiserNbLignesParPage},
    {"AvecLibelleSemaineEnNumero", &TOptionsImprimableEmploi::AvecLibelleSemaineEnNumero},
};

}  // namespace

// Takes ownership of the course rendering; the derived class chooses its concrete type by what it
// passes.
TOptionsImprimableGrille::TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours)
    : RenduCours(std::move(renduCours)) {}

void TOptionsImprimableGrille::LireProprietes(const TProprietes& arbre) {
  LireSiPresent(arbre, "NbGrillesMaxParPage", NbGrillesMaxParPage);
  LireCles(arbre, "", *this, kBooleensGrille);
  LireEntierSiPresent(arbre, "HorairesAffiches", HorairesAffiches, impHorairesSurGrille, impHorairesParSequence);
  TRenduGrille& g = RenduGrille;
  LireCles(arbre, "RenduGrille.", g, kBooleensRenduGrille);
  LireCles(arbre, "RenduGrille.", g, kCardinauxRenduGrille);
  LireSiPresent(arbre, "RenduGrille.CouleurCoursUni", g.CouleurCoursUni);
  // The set goes through a 32-bit local because the field has another type. Starting from the
  // current value means that the copy back changes nothing when the read leaves the local alone.
  uint32_t disponibilites = g.Disponibilites;
  LireEnsembleSiPresent(arbre, "RenduGrille.Disponibilites", disponibilites, 1);
  g.Disponibilites = static_cast<TypeDisponibilitesImp>(disponibilites);
  LireSiPresent(arbre, "PiedGrilles", PiedGrilles);
}

void TOptionsImprimableGrille::EcrireProprietes(TProprietes& arbre) const {
  arbre.Ajouter("NbGrillesMaxParPage", ValeurInteger(NbGrillesMaxParPage));
  EcrireCles(arbre, *this, kBooleensGrille);
  arbre.Ajouter("HorairesAffiches", ValeurInteger(HorairesAffiches));
  const TRenduGrille& g = RenduGrille;
  // Keys added to this sub-tree carry no prefix; "HeureDebut" here is what the reader asks for as
  // "RenduGrille.HeureDebut".
  TProprietes& rendu = AjouterSousArbre(arbre, "RenduGrille");
  EcrireCles(rendu, g, kBooleensRenduGrille);
  EcrireCles(rendu, g, kCardinauxRenduGrille);
  rendu.Ajouter("CouleurCoursUni", ValeurInteger(g.CouleurCoursUni));
  EcrireEnsemble(rendu, "Disponibilites", g.Disponibilites, 1);
  arbre.Ajouter("PiedGrilles", ValeurString(PiedGrilles));
}

// Positions in both arrays are `ElementCoursImp` values, so reordering that enum means reordering
// these too. Elements 0, 1, 3 and 6 start active; element 8 starts inactive but already has style
// 4 for when it is switched on.
TRenduCoursTS::TRenduCoursTS() {
  const bool actifs[kNombreElementsCours] = {true, true, false, true, false, false, true, false, false, false, false, false, false};
  const TFontStyles styles[kNombreElementsCours] = {1, 0, 0, 0, 0, 0, 2, 2, 4, 0, 0, 0, 0};
  for (int i = 0; i < kNombreElementsCours; ++i) Elements[i] = {actifs[i], styles[i]};
}

// Adds or removes one member of a set held in a byte, leaving the others as they were. A number
// outside 0 to 7 has no place in the byte and is ignored without notice.
void TRenduCoursTS::Definir(uint8_t& ensemble, int n, bool present) {
  if (n < 0 || n > 7) return;
  if (present)
    ensemble = static_cast<uint8_t>(ensemble | ElementEnsemble(n));
  else
    ensemble = static_cast<uint8_t>(ensemble & ~ElementEnsemble(n));
}

// The bounds are inclusive, hence the minus one: 20 slots a day give 0 to 19. `Geometrie` and
// `PauseDejeuner` must be filled before an object is built, since their values are copied once.
// The lunch bounds, `TranchesParHeure` and `Recreation` are not among the stored keys, so they
// keep these values after a read.
TOptionsImprimableGrilleTS::TOptionsImprimableGrilleTS() : TOptionsImprimableGrille(std::make_unique<TRenduCoursTS>()) {
  RenduGrille.HeureDebut = 0;
  RenduGrille.HeureFin = static_cast<uint32_t>(Geometrie.CreneauxParJour - 1);
  RenduGrille.JourDebut = 0;
  RenduGrille.JourFin = static_cast<uint32_t>(Geometrie.JoursParSemaine - 1);
  RenduGrille.DebutDemiPension = static_cast<int32_t>(PauseDejeuner.Debut);
  RenduGrille.FinDemiPension = PauseDejeuner.Fin;
  RenduGrille.TranchesParHeure = Geometrie.CreneauxParHeure;
  RenduGrille.Recreation = false;
}

void TOptionsImprimableGrilleTS::LireProprietes(const TProprietes& arbre) {
  TOptionsImprimableGrille::LireProprietes(arbre);
  TRenduCoursTS& rendu = Rendu();
  for (const ElementStocke& e : kElementsStockes) {
    LireSiPresent(arbre, Cle(e.cle, "Actif"), rendu.Elements[e.element].Actif);
    // The member pointer picks the element's own byte, widened for the read and narrowed back
    // afterwards.
    uint32_t ensemble = rendu.*e.rendu;
    LireEnsembleSiPresent(arbre, Cle(e.cle, "Rendu"), ensemble, 1);
    rendu.*e.rendu = static_cast<uint8_t>(ensemble);
  }
  for (const DrapeauStocke& d : kDrapeauxStockes) LireSiPresent(arbre, d.cle, rendu.Elements[d.element].Actif);
  uint32_t filtre = FiltreCours;
  LireEnsembleSiPresent(arbre, "FiltreCours", filtre, 2);
  FiltreCours = static_cast<TypeOptionsFiltreCours>(filtre);
  // The last two arguments are the ends of the enum's range; a colour mode added outside them
  // needs this call changed as well.
  LireEntierSiPresent(arbre, "CouleurCours", CouleurCours, impCouleurSans, impCouleurTexteSite);
}

void TOptionsImprimableGrilleTS::EcrireProprietes(TProprietes& arbre) const {
  TOptionsImprimableGrille::EcrireProprietes(arbre);
  const TRenduCoursTS& rendu = Rendu();
  for (const ElementStocke& e : kElementsStockes) {
    // One sub-tree per element keeps the repeated names "Actif" and "Rendu" from colliding.
    TProprietes& sousArbre = AjouterSousArbre(arbre, e.cle);
    sousArbre.Ajouter("Actif", ValeurBoolean(rendu.Elements[e.element].Actif));
    EcrireEnsemble(sousArbre, "Rendu", rendu.*e.rendu, 1);
  }
  for (const DrapeauStocke& d : kDrapeauxStockes) arbre.Ajouter(d.cle, ValeurBoolean(rendu.Elements[d.element].Actif));
  EcrireEnsemble(arbre, "FiltreCours", FiltreCours, 2);
  arbre.Ajouter("CouleurCours", ValeurInteger(CouleurCours));
}

// The flag alone is not enough: any grid kind other than these four gives false. The parentheses
// matter, as `&&` binds tighter than `||` and the last three kinds would otherwise ignore the
// flag.
bool TOptionsImprimableEmploi::AvecRecapitulatif() const {
  return AvecRecapitulatifDuvanePourProf &&
         (GrilleAImprimer == impUneGrillePourPeriode || GrilleAImprimer == impUneGrilleParORZDifferent ||
          GrilleAImprimer == impUneGrilleParSemaine || GrilleAImprimer == impUneGrilleParMois);
}

void TOptionsImprimableEmploi::LireProprietes(const TProprietes& arbre) {
  TOptionsImprimableGrilleTS::LireProprietes(arbre);
  LireEntierSiPresent(arbre, "GrilleAImprimer", GrilleAImprimer, impUneGrillePourPeriode, impUneGrilleParMois);
  uint32_t ensemble = ContenuTitre;
  LireEnsembleSiPresent(arbre, "ContenuTitre", ensemble, 1);
  ContenuTitre = static_cast<uint8_t>(ensemble);
  // Reloaded before the local is used again; otherwise a tree without "ComplementTitre" could pass
  // on the bits of `ContenuTitre`.
  ensemble = ComplementTitre;
  LireEnsembleSiPresent(arbre, "ComplementTitre", ensemble, 1);
  ComplementTitre = static_cast<uint8_t>(ensemble);
  LireCles(arbre, "", *this, kBooleensEmploi);
  LireSiPresent(arbre, "NbLignesParGrille", NbLignesParGrille);
}

void TOptionsImprimableEmploi::EcrireProprietes(TProprietes& arbre) const {
  TOptionsImprimableGrilleTS::EcrireProprietes(arbre);
  arbre.Ajouter("GrilleAImprimer", ValeurInteger(GrilleAImprimer));
  EcrireEnsemble(arbre, "ContenuTitre", ContenuTitre, 1);
  EcrireEnsemble(arbre, "ComplementTitre", ComplementTitre, 1);
  // Written straight into the root, which is why the reader passes an empty prefix with the same
  // table.
  EcrireCles(arbre, *this, kBooleensEmploi);
  arbre.Ajouter("NbLignesParGrille", ValeurInteger(NbLignesParGrille));
}

}  // namespace velcor::rapports
