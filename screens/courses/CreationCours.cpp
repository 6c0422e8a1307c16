/*
 * Carries a course creation from opening to the finished records, around one shared description.
 * PreparerCreationCours resets that description and pre-fills it from the current list; the
 * placement boxes and the week changes then adjust it, and CreationPossible tells whether it can
 * be used. CreerCoursDeCreation turns it into one to ten courses, and TerminerCreationCours clears
 * the edition state. Many helpers work on the current record of a shared table or on
 * DescriptionEnEdition instead of taking an argument, so the cursors and that pointer must be set
 * before such calls and often set again after them.
 */
#include "screens/courses/CreationCours.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/GroupementsCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/users/UtilisateurConnecte.h"
#include "screens/courses/DroitsAcces.h"
#include "screens/courses/EditionDescription.h"
#include "screens/courses/OperationsCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Null until the first PreparerCreationCours, then reset and reused from one creation to the next;
// FinaliserModuleCreationCours destroys it.
TDescriptionCours* DescriptionCreation = nullptr;
TChoixCreation ChoixCreation;
uint32_t SiteEnCreation = 0;
std::function<void()> MiseAJourFicheCreation;
ServicesCreationCoursType ServicesCreationCours;

namespace {

void InformerCreationCC(const std::string& cle, const std::string& cleTitre = {}) {
  controls::OrzMessageDlg(true, TraduireCle(cle), cleTitre.empty() ? std::string() : TraduireCle(cleTitre),
                          controls::GM_Information, controls::mdbOk);
}

// Serves for pupils and for rooms alike: for a room, PlacesManquantesCreation reads the result as
// its capacity. An unknown record counts 0.
int32_t EffectifDeCC(uint32_t ressource) {
  if (TableRessources == nullptr) return 0;
  SauverPositionRessources();
  const int32_t e = XiAllerA(TableRessources, ressource) ? EffectifRessource() : 0;
  RestaurerPositionRessources();
  return e;
}

bool EstPartieOuClasseCC(uint8_t genreNoeud) {
  return genreNoeud == kGenreNoeudClasse || genreNoeud == kGenreNoeudTD || genreNoeud == kGenreNoeudOption;
}

// Whether the class or part is a component of one of the groupings.
bool ComposanteDeCC(uint32_t ressource, const std::vector<uint32_t>& regroupements) {
  for (uint32_t g : regroupements)
    if (ComposantesRegroupement(g).count(ressource) != 0) return true;
  return false;
}

}  // namespace

// Can be empty when the filtered weeks are all locked; PreparerCreationCours then refuses to open.
TypeDomaineHebdomadaire SemainesActivesCreation() { return SemainesFiltreTravail() - SemainesVerrouilleesBase(); }

// ---- Placement properties ----------------------------------------------------------------------------

void TProprietesPlacementCreation::Reinitialiser() {
  variable_ = false;
  nonPlacable_ = false;
  mobilesFixe_ = {false, true};
  mobilesVariable_ = {};
  cumulables_ = {};
  memoMobiles_ = memoCumulables_ = false;
  if (d_ != nullptr) {
    d_->Fractionnable = 0;
    d_->Mobilite = 0;
    d_->NombreCoursNonPlacables = 0;
    // Starts from the current count, so ticking a mobile box for the first time does not change
    // the number of sessions.
    SeancesMemorisees = d_->NombreSeances;
  }
}

bool TProprietesPlacementCreation::SeancesMobiles() const { return d_ != nullptr && d_->Mobilite != 0; }

// A mobile box (fixed or variable place) ticked or unticked.
void TProprietesPlacementCreation::Mobiles(bool cochee, uint8_t fractionnable) {
  // Swaps two session counts. With a domain of 36 weeks and 20 sessions remembered, ticking sets
  // 20 and leaves no placed week; unticking remembers the 20 and goes back to 36 sessions placed
  // on the whole domain.
  d_->Fractionnable = fractionnable;
  if (cochee) {
    d_->Mobilite = 1;
    d_->NombreSeances = SeancesMemorisees;
    d_->SemainesPlacees = TypeDomaineHebdomadaire{};
  } else {
    d_->Mobilite = 0;
    d_->SemainesPlacees = d_->SemainesDomaine;
    // Must be read before the next line overwrites the count, or the user's number would be lost.
    SeancesMemorisees = d_->NombreSeances;
    d_->NombreSeances = TMethodesDomaine::NombreSemaines(d_->SemainesDomaine);
  }
}

void TProprietesPlacementCreation::CocherMobilesFixe(bool cochee) {
  // This test does more than save work: unticking a box that is already unticked would store the
  // number of weeks over the remembered session count.
  if (mobilesFixe_.Cochee == cochee) return;
  mobilesFixe_.Cochee = cochee;
  Mobiles(cochee, 0);
}

void TProprietesPlacementCreation::CocherMobilesVariable(bool cochee) {
  if (mobilesVariable_.Cochee == cochee) return;
  mobilesVariable_.Cochee = cochee;
  // Done before Mobiles so that the count passes from one box to the other: 40 cumulative sessions
  // are remembered by the unticking, then set again by the ticking. The two boxes call each other
  // only to untick, so the calls can't loop.
  if (cochee) CocherCumulables(false);
  Mobiles(cochee, 1);
}

// The cumulative box excludes the mobile one. Ticked, it sets both Fractionnable and Mobilite to
// 2; unticked, it leaves a variable place without mobility, 1 and 0.
void TProprietesPlacementCreation::CocherCumulables(bool cochee) {
  if (cumulables_.Cochee == cochee) return;
  cumulables_.Cochee = cochee;
  if (cochee) {
    CocherMobilesVariable(false);
    d_->Fractionnable = 2;
    d_->Mobilite = 2;
    d_->NombreSeances = SeancesMemorisees;
    d_->SemainesPlacees = TypeDomaineHebdomadaire{};
  } else {
    d_->Fractionnable = 1;
    d_->Mobilite = 0;
    d_->SemainesPlacees = d_->SemainesDomaine;
    SeancesMemorisees = d_->NombreSeances;
    d_->NombreSeances = TMethodesDomaine::NombreSemaines(d_->SemainesDomaine);
  }
}

void TProprietesPlacementCreation::ChoisirPlaceFixe() {
  // The ticks are remembered before they are removed. Either variable box becomes a tick of the
  // fixed one, and memoCumulables_ remembers which it was for a return to the variable place.
  memoMobiles_ = mobilesVariable_.Cochee;
  memoCumulables_ = cumulables_.Cochee;
  const bool mobiles = memoMobiles_ || memoCumulables_;
  CocherMobilesVariable(false);
  CocherCumulables(false);
  mobilesVariable_.Active = cumulables_.Active = false;
  variable_ = false;
  mobilesFixe_.Active = true;
  if (mobiles) CocherMobilesFixe(true);
  // Written last because unticking a variable box sets Fractionnable to 1, and with no box to tick
  // nothing else would set it to 0.
  d_->Fractionnable = 0;
  d_->Mobilite = mobilesFixe_.Cochee ? 1 : 0;
}

void TProprietesPlacementCreation::ChoisirPlaceVariable() {
  // memoCumulables_ is left as ChoisirPlaceFixe set it. Cumulative, then fixed, then variable
  // gives cumulative again, provided the fixed box is still ticked at this point.
  memoMobiles_ = mobilesFixe_.Cochee;
  CocherMobilesFixe(false);
  mobilesFixe_.Active = false;
  variable_ = true;
  mobilesVariable_.Active = cumulables_.Active = true;
  if (memoMobiles_ && !memoCumulables_) CocherMobilesVariable(true);
  if (memoMobiles_ && memoCumulables_) CocherCumulables(true);
  // With no box ticked the calls above write nothing, so the pair is set here: 1 and 0 for a plain
  // variable place.
  d_->Fractionnable = cumulables_.Cochee ? 2 : 1;
  d_->Mobilite = cumulables_.Cochee ? 2 : (mobilesVariable_.Cochee ? 1 : 0);
}

void TProprietesPlacementCreation::CocherNonPlacable(bool cochee) {
  if (nonPlacable_ == cochee) return;
  nonPlacable_ = cochee;
  d_->NombreCoursNonPlacables = cochee ? 1 : 0;
  if (cochee) {
    // Remembered before the three boxes are unticked and greyed, so that unticking this one can
    // bring them back.
    memoMobiles_ = mobilesFixe_.Cochee || mobilesVariable_.Cochee;
    memoCumulables_ = cumulables_.Cochee;
    CocherMobilesFixe(false);
    CocherMobilesVariable(false);
    CocherCumulables(false);
    mobilesFixe_.Active = mobilesVariable_.Active = cumulables_.Active = false;
    return;
  }
  // Usable again as the place choice allows, with the ticks they had.
  if (variable_) {
    mobilesVariable_.Active = cumulables_.Active = true;
    if (memoCumulables_) CocherCumulables(true);
    else if (memoMobiles_) CocherMobilesVariable(true);
  } else {
    mobilesFixe_.Active = true;
    if (memoMobiles_) CocherMobilesFixe(true);
  }
}

// ---- Headcount, places, check -------------------------------------------------------------------------

int32_t EffectifCalculeCreation(const TDescriptionCours* d) {
  // Finds the largest number of pupils present together. With class A (25 pupils) on weeks 1-2 and
  // class B (30) on weeks 1-4, the first pass counts 55 and covers weeks 1-2, the second counts 30
  // on weeks 3-4, and the result is 55.
  if (d == nullptr) return 0;
  // A course with mobile sessions has no placed weeks, so its domain is used instead.
  TypeDomaineHebdomadaire reste = d->Mobilite != 0 ? d->SemainesDomaine : d->SemainesPlacees;
  int32_t meilleur = 0;
  while (!SemainesVides(reste)) {
    TypeDomaineHebdomadaire couvertes = reste;
    int32_t total = 0;
    bool rencontre = false;
    std::vector<uint32_t> regroupements;
    for (const TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant) {
      if (p->Ressource == 0 || (p->Genre != kGenreNoeudGroupe && !EstPartieOuClasseCC(p->Genre))) continue;
      if (SemainesVides(p->SemainesPresence & couvertes)) continue;
      // The pupils of a class or part are already counted in its grouping. Only groupings met
      // earlier in the node list, and counted in this pass, are known here.
      if (EstPartieOuClasseCC(p->Genre) && ComposanteDeCC(p->Ressource, regroupements)) continue;
      rencontre = true;
      total += EffectifDeCC(p->Ressource);
      // Narrows the pass to the weeks shared by the nodes counted so far. It never becomes empty,
      // since a node without a common week was skipped above, so the remaining weeks shrink at
      // each pass and the loop ends.
      couvertes &= p->SemainesPresence;
      if (p->Genre == kGenreNoeudGroupe) regroupements.push_back(p->Ressource);
    }
    if (!rencontre) break;
    meilleur = std::max(meilleur, total);
    reste -= couvertes;
  }
  return meilleur;
}

std::string TexteEffectifCreation(int32_t effectif) { return effectif <= 0 ? "-" : std::to_string(effectif); }

void PlacesManquantesCreation(const TDescriptionCours* d, uint32_t salle, std::array<int32_t, 53>& manques) {
  // Works week by week: pupils less room capacities, kept at 0 or more. With 30 pupils and a room
  // of 20 present, 10 places are missing; a second room of 20 brings the result to 0.
  manques.fill(0);
  if (d == nullptr) return;
  // A headcount of 0 on the description means none was entered, so it is summed from the
  // groupings, classes and parts.
  const bool calcule = d->Effectif == 0;
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) {
    int32_t total = static_cast<int32_t>(d->Effectif);
    std::vector<uint32_t> regroupements;
    for (const TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant) {
      // The room passed in is skipped, so the result tells what is missing without it; 0 skips no
      // room.
      if (p->Ressource == 0 || p->Genre < kGenreNoeudGroupe || p->Ressource == salle) continue;
      if (!p->SemainesPresence.Contient(s)) {
        total = 0;
        continue;
      }
      const int32_t effectif = EffectifDeCC(p->Ressource);
      if (p->Genre == kGenreNoeudGroupe) {
        if (calcule) total += effectif;
        regroupements.push_back(p->Ressource);
      } else if (EstPartieOuClasseCC(p->Genre)) {
        if (calcule && !ComposanteDeCC(p->Ressource, regroupements)) total += effectif;
      } else if (p->Genre == kGenreNoeudSalle) {
        // A room without a capacity says nothing of the places.
        if (effectif == 0) total = 0;
        else total -= effectif;
      }
    }
    // Indexed by the week number itself, which is why the array has 53 entries.
    manques[static_cast<size_t>(s)] = std::max(total, 0);
  }
}

bool AlerteSeancesCreation(const TDescriptionCours* d) {
  // Concerns Mobilite 1 only, where a week takes one session at most: 40 sessions on 36 weeks
  // raise the alert. Cumulative sessions (2) can share a week and are not limited here.
  return d != nullptr && d->Mobilite == 1 && d->NombreSeances > TMethodesDomaine::NombreSemaines(d->SemainesDomaine);
}

bool CreationPossible(const TDescriptionCours* d) {
  // An excess of sessions or an empty domain blocks the creation before the nodes are looked at.
  if (d == nullptr || AlerteSeancesCreation(d) || SemainesVides(d->SemainesDomaine)) return false;
  if (d->NombreNoeudsGenre[kGenreNoeudMatiere] != 2) return false;
  // Besides the subject, at least one resource present on some week is needed; a grouping alone is
  // not enough.
  for (const TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant)
    if (p->Genre != kGenreNoeudMatiere && p->Genre != kGenreNoeudGroupe && p->Ressource != 0 &&
        !SemainesVides(p->SemainesPresence))
      return true;
  return false;
}

// ---- Weeks -------------------------------------------------------------------------------------------

namespace {

// The resources a change of the node's weeks reaches: the resource, a grouping's components and,
// when weeks are taken off, the class above a part.
std::vector<uint32_t> RessourcesQuiSuivent(uint32_t ressource, bool retrait) {
  std::vector<uint32_t> v{ressource};
  const int32_t genre = GenreDeLaRessource(ressource);
  if (genre == kGenreGroupe)
    for (uint32_t c : ComposantesRegroupement(ressource)) v.push_back(c);
  // The class follows its part only when weeks are removed: taking week 5 off a part takes it off
  // the class too, but adding week 5 to the part leaves the class as it is.
  if (retrait && (genre == kGenreTD || genre == kGenreOption)) {
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    if (classe != 0) v.push_back(classe);
  }
  return v;
}

// Several nodes can stand for the same resource, as with a room of several units.
std::vector<TNoeudRessource*> NoeudsDeCC(TDescriptionCours* d, uint32_t ressource) {
  std::vector<TNoeudRessource*> v;
  for (TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant)
    if (p->Genre != kGenreNoeudMatiere && p->Ressource == ressource) v.push_back(p);
  return v;
}

void RetirerSemainesCC(TDescriptionCours* d, uint32_t ressource, const TypeDomaineHebdomadaire& retirees) {
  if (SemainesVides(retirees)) return;
  for (uint32_t r : RessourcesQuiSuivent(ressource, true))
    for (TNoeudRessource* n : NoeudsDeCC(d, r)) n->SemainesPresence -= retirees;
}

void AjouterSemainesCC(TDescriptionCours* d, uint32_t ressource, const TypeDomaineHebdomadaire& ajoutees) {
  if (SemainesVides(ajoutees)) return;
  // SemainesLibresDansDescription is given no description, so the edited one is switched for the
  // duration of the loop and put back at the end. An early return added in between would have to
  // restore it too.
  TDescriptionCours* avant = DescriptionEnEdition;
  DescriptionEnEdition = d;
  for (uint32_t r : RessourcesQuiSuivent(ressource, false)) {
    std::vector<TNoeudRessource*> noeuds = NoeudsDeCC(d, r);
    if (noeuds.empty()) continue;
    TypeDomaineHebdomadaire semaines = ajoutees;
    // Groupings take the weeks as given; other resources get only those on which they are free.
    if (GenreDeLaRessource(r) != kGenreGroupe) semaines = SemainesLibresDansDescription(r, semaines);
    semaines &= d->SemainesDomaine;
    // A room of several units: from its last node back, each takes the weeks it lacks.
    std::reverse(noeuds.begin(), noeuds.end());
    for (TNoeudRessource* n : noeuds) {
      if (SemainesVides(semaines)) break;
      // The weeks this node already had pass on to the previous one. Adding weeks 1-3 to a room
      // whose last node has week 1 gives that node weeks 1-3 and offers week 1 to the node before
      // it.
      const TypeDomaineHebdomadaire deja = n->SemainesPresence & semaines;
      n->SemainesPresence |= semaines;
      semaines = deja;
    }
  }
  DescriptionEnEdition = avant;
}

}  // namespace

void AppliquerSemainesCours(TDescriptionCours* d, const TypeDomaineHebdomadaire& ajoutees, const TypeDomaineHebdomadaire& retirees, bool seancesMobiles) {
  if (d == nullptr) return;
  // Removal comes first, so a week found in both sets ends up in the domain.
  d->SemainesDomaine -= retirees;
  d->SemainesDomaine |= ajoutees;
  // With mobile sessions the placed weeks and the number of sessions are choices of their own and
  // do not follow the domain.
  if (!seancesMobiles) {
    d->SemainesPlacees = d->SemainesDomaine;
    d->NombreSeances = TMethodesDomaine::NombreSemaines(d->SemainesDomaine);
  }
  d->SemainesFiltre = d->SemainesDomaine;
  std::vector<uint32_t> ressources;
  // Each resource is listed once even when it has several nodes, because the helpers reach all its
  // nodes in one call; a second call would give the added weeks to another unit.
  for (const TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant)
    if (p->Genre != kGenreNoeudMatiere && p->Ressource != 0 &&
        std::find(ressources.begin(), ressources.end(), p->Ressource) == ressources.end())
      ressources.push_back(p->Ressource);
  // Every removal precedes the additions. Removing from a part also reaches its class, so in a
  // single loop it could take back weeks the class had just received.
  for (uint32_t r : ressources) RetirerSemainesCC(d, r, retirees);
  for (uint32_t r : ressources) AjouterSemainesCC(d, r, ajoutees);
}

// Unlike AppliquerSemainesCours, this leaves the course's domain alone; added weeks that fall
// outside it are dropped by AjouterSemainesCC.
void AppliquerSemainesRessource(TDescriptionCours* d, TNoeudRessource* noeud, const TypeDomaineHebdomadaire& ajoutees, const TypeDomaineHebdomadaire& retirees) {
  if (d == nullptr || noeud == nullptr || noeud->Ressource == 0) return;
  RetirerSemainesCC(d, noeud->Ressource, retirees);
  AjouterSemainesCC(d, noeud->Ressource, ajoutees);
}

// ---- Opening -------------------------------------------------------------------------------------------

namespace {

// Callback of the walk over a student's classes: the class is the current record of
// TableRessources.
bool AjouterClasseEleve(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// Puts the resource on the description unless the user may not use it; the first node added.
void PreRemplirRessource(uint32_t ressource, TNoeudRessource*& premier) {
  // A resource with limited access is left out without a message, so the description may open with
  // fewer resources than were selected.
  if (RessourceEnAccesLimitePour(ressource)) return;
  TNoeudRessource* n = RemplacerNoeudDescription(nullptr, ressource);
  if (premier == nullptr) premier = n;
}

void PreRemplir(TNoeudRessource*& premier) {
  using namespace velcor::shell;
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (genre == kGenreAucun || genre >= kNombreGenresDonnees) return;
  const TypeDescripteurListe& descripteur = ZoneDonnees.Emplacements[genre].Descripteur;
  if (!descripteur.SauverSelection) return;
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  descripteur.SauverSelection(selection);
  // The values are copied out because the set is released just after.
  std::vector<uint32_t> elements(selection.Valeurs, selection.Valeurs + selection.Nombre);
  EnsembleLiberer(selection);
  // The resource lists keep the relations of their rows: each stands for its resource.
  if (genre == kGenreEnseignants || genre == kGenreDiplomes || genre == kGenreSalles || genre == kGenreRegroupements) {
    SauverPositionRelationsRessources();
    std::vector<uint32_t> ressources;
    for (uint32_t relation : elements)
      if (TableRelationsRessources != nullptr && XiAllerA(TableRelationsRessources, relation))
        ressources.push_back(TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
    elements = std::move(ressources);
  }
  switch (genre) {
    case kGenreMatieres:
      // A course takes one subject, so a selection of several pre-fills none.
      if (elements.size() == 1) {
        PoserMatiereChoisie(elements.front());
        premier = NoeudRessourceDeGenre(2, kGenreNoeudMatiere, DescriptionCreation);
      }
      break;
    case kGenreEnseignants:
    case kGenreDiplomes:
    case kGenreSalles:
      for (uint32_t r : elements) PreRemplirRessource(r, premier);
      break;
    case kGenreEleves:
      // Only the first selected student counts, and it is the student's classes that go on the
      // description.
      if (!elements.empty()) {
        std::vector<uint32_t> classes;
        ParcourirClassesEleve(elements.front(), &AjouterClasseEleve, &classes);
        for (uint32_t c : classes) PreRemplirRessource(c, premier);
      }
      break;
    case kGenreRegroupements:
      if (elements.size() == 1) {
        // A grouping without components is refused with a message, and the creation still opens,
        // empty.
        if (ComposantesRegroupement(elements.front()).empty()) InformerCreationCC("EcrCreatCreationImpossible");
        else PreRemplirRessource(elements.front(), premier);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Returns false, with the description and the edition state untouched, when no week is active.
// Otherwise premier is the first node pre-filled, or null when the current list gave nothing.
bool PreparerCreationCours(TNoeudRessource*& premier) {
  premier = nullptr;
  const TypeDomaineHebdomadaire actives = SemainesActivesCreation();
  if (SemainesVides(actives)) {
    InformerCreationCC("EcrCreatActivezAuMoinsUneSemaine", "EcrCreatCreationDeCoursImpossible");
    return false;
  }
  if (DescriptionCreation == nullptr) DescriptionCreation = AllouerDescriptionCours();
  TDescriptionCours* d = DescriptionCreation;
  InitialiserDescriptionCours(actives, d);
  // The edition state is set before PreRemplir, whose calls to place a subject or a resource name
  // no description.
  EtatOperations.ContexteEdition = 1;
  ContexteEditionDescription = 1;
  DescriptionEnEdition = d;
  NoeudCourantEdition = nullptr;
  d->SemainesPlacees = d->SemainesDomaine = d->SemainesFiltre = actives;
  d->NombreSeances = TMethodesDomaine::NombreSemaines(actives);
  d->NombreCoursAccesLimite = 0;
  d->NombreCoursNonPlacables = 0;
  d->Fractionnable = 0;
  d->Mobilite = 0;
  d->Effectif = 0;
  // Access rights chosen for an earlier creation must not carry over to this one.
  OublierDroitsCreation();
  PreRemplir(premier);
  NoeudCourantEdition = premier;
  return true;
}

void TerminerCreationCours() {
  // The description is reset but stays allocated for the next opening.
  if (DescriptionCreation != nullptr) {
    InitialiserDescriptionCours(SemainesFiltreTravail(), DescriptionCreation);
    DescriptionCreation->SemainesPlacees = DescriptionCreation->SemainesDomaine = SemainesActivesCreation();
  }
  EtatOperations.ContexteEdition = 0;
  ContexteEditionDescription = 0;
  // With this null, RessourceLibrePourCreation answers false until a creation is opened again.
  DescriptionEnEdition = nullptr;
  NoeudCourantEdition = nullptr;
  SiteEnCreation = 0;
}

bool RessourceLibrePourCreation(uint32_t ressource) {
  if (DescriptionEnEdition == nullptr) return false;
  const uint8_t genre = EtatOperations.NoeudEnEdition;
  // In add mode, or when the current node is of another kind than the one being edited, the
  // resource is tested as a new node and not as a replacement.
  TNoeudRessource* noeud = EtatOperations.ModeAjout ? nullptr : NoeudCourantEdition;
  if (noeud != nullptr && noeud->Genre != genre) noeud = nullptr;
  return RessourcePosableSurNoeud(noeud, ressource);
}

// ---- Creation ------------------------------------------------------------------------------------------

namespace {

std::string RognerCC(const std::string& texte) {
  // Control characters and tabs are trimmed like spaces, and a blank text becomes empty. The
  // unsigned cast keeps accented bytes, which are negative where char is signed and would
  // otherwise pass for blanks.
  size_t debut = 0, fin = texte.size();
  while (debut < fin && static_cast<unsigned char>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(texte[fin - 1]) <= ' ') --fin;
  return texte.substr(debut, fin - debut);
}

// Protects the new course and writes its access entries from the rows the access-rights window
// left (with its owner), or from the default rows when it left none or the user/group choice is on.
void ProtegerCours(uint32_t cours, const TParametresCreation& p) {
  const bool personnalise = p.Personnalise && DroitsDeCreation.Lignes && DroitsDeCreation.Lignes->Nombre() > 0;
  // Owns the default rows until the function ends, since lignes may refer to them.
  std::unique_ptr<TTableDroits> parDefaut;
  if (!personnalise) {
    CreerTableDroits(parDefaut);
    LignesDroitsParDefaut(*parDefaut);
  }
  const TTableDroits& lignes = personnalise ? *DroitsDeCreation.Lignes : *parDefaut;
  XiAllerA(TableCours, cours);
  const std::string code = ::CodeUtilisateurConnecte();
  // The owner is stored with its length in byte 0 and its characters after it; the length is
  // limited to 3 whatever that byte says.
  const std::string proprietaireCours(reinterpret_cast<const char*>(TableCours->Proprietaire + 1),
                                      std::min<size_t>(TableCours->Proprietaire[0], 3));
  // Apart from an administrator, only the owner of the course may protect it; for others the
  // course stays created but unprotected.
  if (!reseau::UtilisateurCourantEstAdministrateur() && proprietaireCours != code) return;
  const std::string proprietaire = p.Personnalise ? DroitsDeCreation.Proprietaire : std::string();
  ModifierProtectionCoursCourant(1, proprietaire);
  // The previous call may have moved the cursor, and the access entries are written for the
  // current course.
  if (!XiAllerA(TableCours, cours)) return;
  // Without an owner from the window, the one read from the course before the change is kept.
  EcrireAccesCoursCourant(lignes, true, proprietaire.empty() ? proprietaireCours : proprietaire.substr(0, 3));
}

}  // namespace

TResultatCreationCopies CreerCoursDeCreation(TDescriptionCours* d, const TParametresCreation& p) {
  TResultatCreationCopies r;
  if (d == nullptr || TableCours == nullptr) return r;
  // 1. Weeks outside the working weeks widen them.
  if (SemainesVides(SemainesFiltreTravail() & d->SemainesDomaine)) {
    DefinirSemainesPeriode(SemainesFiltreTravail() | d->SemainesDomaine);
    RecalculerDansPeriodeCours();
    r.SemainesElargies = true;
    InformerCreationCC("EcrConstAugmentationDuFiltreAvecSemainesCoursCree");
  }
  // 2. The choices the next creation starts with; the tables stand on the chosen records.
  ChoixCreation.Memorises = true;
  // Kept as one less than the duration given: 4 is remembered as 3.
  ChoixCreation.Duree = p.Duree - 1;
  ChoixCreation.Typologie = p.Typologie;
  ChoixCreation.Site = p.Site;
  ChoixCreation.Ponderation = p.Ponderation;
  if (TableTypologiesCours != nullptr && p.Typologie != 0) XiAllerA(TableTypologiesCours, p.Typologie);
  if (TablePonderations != nullptr && p.Ponderation != 0) XiAllerA(TablePonderations, p.Ponderation);
  // 3. The description's duration and headcount; the selection starts again.
  d->Duree = static_cast<uint32_t>(std::max(p.Duree, 1));
  d->Effectif = static_cast<uint32_t>(std::max(p.Effectif, 0));
  // Reset once before the loop and not at each copy, so the copies gather in the same selection.
  if (DescriptionSelection != nullptr) InitialiserDescriptionCours(SemainesFiltreTravail(), DescriptionSelection);
  // 4.-5. The copies, each adjusted like the first.
  const int32_t exemplaires = std::clamp(p.Exemplaires, 1, 10);
  // Trimmed before it is cut, so leading blanks do not use up the 255 bytes.
  const std::string memo = RognerCC(p.Memo).substr(0, 255);
  for (int32_t i = 0; i < exemplaires; ++i) {
    // Set again for each copy: the creation below is passed neither the typology nor the
    // weighting, and the steps of the previous copy may have moved these cursors.
    if (TableTypologiesCours != nullptr && p.Typologie != 0) XiAllerA(TableTypologiesCours, p.Typologie);
    if (TablePonderations != nullptr && p.Ponderation != 0) XiAllerA(TablePonderations, p.Ponderation);
    TResultatCreationCours fait;
    CreerCoursDepuisDescription(d, true, &fait);
    // A course that was made gets the later steps even when one step of its making was refused.
    if (fait.Cours == 0 || !XiAllerA(TableCours, fait.Cours)) continue;
    const uint32_t cours = fait.Cours;
    r.Cours.push_back(cours);
    ModifierSiteCoursCourant(p.Site);
    // The steps of this loop act on the current course and can move the cursor, hence the return
    // to the new course between them.
    XiAllerA(TableCours, cours);
    AjusterRegroupementDuCours(true);
    XiAllerA(TableCours, cours);
    // The sort keys are computed after the site and the grouping are settled, then written with
    // the record.
    RequetesCours.CalculerClesTriCoursCourant();
    XiAllerA(TableCours, cours);
    XiModifier(TableCours);
    // A course outside the period is created but not selected.
    if (TableCours->DansPeriode != 0) SelectionnerListeCours(TListeCours{cours}, false);
    XiAllerA(TableCours, cours);
    {
      // The memo applies to every week of the course.
      const TypeDomaineHebdomadaire actives = SemainesConsiderees;
      // The memo call takes its weeks from this global, so it is widened for that call only;
      // leaving it wide would change what later code counts as active weeks.
      SemainesConsiderees = kDomaineComplet;
      ModifierMemoCoursCourant(memo);
      SemainesConsiderees = actives;
    }
    if (p.Protection) ProtegerCours(cours, p);
  }
  // 6.-7. The selection's domains, the display, the base modified.
  if (DescriptionSelection != nullptr) RecalculerDescriptionCours(DescriptionSelection);
  Liaison.MarquerBaseModifiee();
  return r;
}

void MettreAJourEditeursCreation() {
  // Does nothing while no creation sheet has set the hook.
  if (MiseAJourFicheCreation) MiseAJourFicheCreation();
}

void InitialiserModuleCreationCours() {
  ChoixCreation = {};
  OublierDroitsCreation();
  // A base closed: the last creation's typology, site and weighting, the site of an open creation
  // and the previous typology are record numbers of that base, the rights rows its users.
  reseau::CrochetsNet.ReinitialiserEtatCours = [] {
    ChoixCreation = {};
    SiteEnCreation = 0;
    TypologiePrecedenteCours = 0;
    OublierDroitsCreation();
  };
}

void FinaliserModuleCreationCours() {
  // Unhooked first, so a base closed later does not call back into a finished module.
  reseau::CrochetsNet.ReinitialiserEtatCours = nullptr;
  if (DescriptionCreation != nullptr) DetruireDescriptionCours(DescriptionCreation);
  // Set to null after the destruction so that a later PreparerCreationCours allocates a new
  // description.
  DescriptionCreation = nullptr;
  OublierDroitsCreation();
}

}  // namespace velcor::ecrans
