/*
 * Gathers the choices of the course extraction window and turns them into one criteria record,
 * which is then applied. The constructor loads the lists offered and the remembered boxes,
 * Preparer resets the other choices, the setters record each action, and Extraire reads everything
 * back and runs the extraction. Part of the state outlives the window: the boxes in a file-level
 * record, the chosen resources and cells in DescriptionExtraction, the cell mode and sites in
 * CriteresExtractionCours. Lists on screen are addressed by row, while the criteria hold record
 * numbers, so row offsets matter throughout.
 */
#include "screens/courses/ExtractionCours.h"

#include <algorithm>
#include <cstdlib>

#include "courses/Extraction.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"

namespace velcor::ecrans {

TDescriptionExtraction DescriptionExtraction;

void TDescriptionExtraction::Vider() {
  for (auto& l : Elements) l.clear();
  Cellules.clear();
  CellulesOccupees.clear();
  CellulesLibres.clear();
}

// Counting starts at list 1 because list 0 holds the subjects, which LireCriteres passes on
// separately as Matieres.
int32_t TDescriptionExtraction::NombreRessources() const {
  int32_t n = 0;
  for (int i = 1; i < kNombreListesExtraction; ++i) n += static_cast<int32_t>(Elements[i].size());
  return n;
}

std::vector<uint32_t> TDescriptionExtraction::Ressources() const {
  std::vector<uint32_t> r;
  for (int i = 1; i < kNombreListesExtraction; ++i) r.insert(r.end(), Elements[i].begin(), Elements[i].end());
  return r;
}

void ViderDescriptionExtraction() { DescriptionExtraction.Vider(); }

// Numbers the cells day after day, from 0: with 20 slots a day, slot 5 of day 2 is place 45.
uint32_t PlaceDeCellule(int32_t jour, int32_t creneau) {
  return static_cast<uint32_t>(jour * Geometrie.CreneauxParJour + creneau);
}

// The two corners may come in any order, so a drag can go up or to the left. With 20 slots a day,
// (1,3) to (0,2) gives 2, 3, 22 and 23.
std::vector<uint32_t> PlacesRectangle(int32_t jour1, int32_t creneau1, int32_t jour2, int32_t creneau2) {
  std::vector<uint32_t> places;
  for (int32_t j = std::min(jour1, jour2); j <= std::max(jour1, jour2); ++j)
    for (int32_t c = std::min(creneau1, creneau2); c <= std::max(creneau1, creneau2); ++c)
      places.push_back(PlaceDeCellule(j, c));
  std::sort(places.begin(), places.end());
  return places;
}

bool PlaceDans(const std::vector<uint32_t>& ensemble, uint32_t place) {
  return std::find(ensemble.begin(), ensemble.end(), place) != ensemble.end();
}

// Keeps the selection as it was before the drag, and whether the first cell belonged to it; that
// decides whether the drag adds or removes.
void TGlissementCellules::Commencer(const std::vector<uint32_t>& ensemble, uint32_t premiere) {
  copie_ = ensemble;
  premiereDedans_ = PlaceDans(ensemble, premiere);
}

// Starts again from the saved copy on each call, so cells regain their former state when the
// rectangle shrinks. From {2, 3}, a drag begun on 3 over {3, 4} removes and gives {2}; begun on 4
// over the same cells, it adds and gives {2, 3, 4}. A negative inclure follows the first cell, 0
// forces removal and a positive value forces addition.
std::vector<uint32_t> TGlissementCellules::Etendre(const std::vector<uint32_t>& rectangle, int inclure) const {
  const bool ajouter = inclure < 0 ? !premiereDedans_ : inclure != 0;
  std::vector<uint32_t> r;
  for (uint32_t p : copie_)
    if (ajouter || !PlaceDans(rectangle, p)) r.push_back(p);
  if (ajouter)
    for (uint32_t p : rectangle)
      if (!PlaceDans(r, p)) r.push_back(p);
  std::sort(r.begin(), r.end());
  return r;
}

namespace {

// The boxes as the window last left them: the criteria record is kept from one opening to the next.
struct BoitesMemorisees {
  bool Etats[TExtractionCours::kNombreEtats] = {};
  bool Fractionnes = false;
  bool NonFractionnes = false;
  TCoche Fixe = TCoche::Non;
  TCoche Variable = TCoche::Non;
  bool Enfants[TExtractionCours::kNombreEnfants] = {};
};
BoitesMemorisees boites;

// A count typed: its integer value, 0 when it is not a number.
int32_t LireCompte(const std::string& texte) {
  char* fin = nullptr;
  const long v = std::strtol(texte.c_str(), &fin, 10);
  // The whole text must be a number from 0 to 1000000: "12" gives 12, while "12a", "-3" and an
  // empty text give 0.
  if (fin == texte.c_str() || *fin != '\0' || v < 0 || v > 1000000) return 0;
  return static_cast<int32_t>(v);
}

// "1", "1,5", "0,75": the weighting's value in hours, when the reference lists give no label.
std::string TexteValeurPonderation(uint32_t valeur) {
  std::string t = std::to_string(valeur / kPonderationUneHeure);
  uint32_t reste = valeur % kPonderationUneHeure;
  if (reste == 0) return t;
  t += ',';
  // Long division, one decimal per turn, cut after four without rounding: three quarters of the
  // unit gives 7, then 5, hence "0,75", and one third gives "0,3333".
  for (int i = 0; i < 4 && reste != 0; ++i) {
    reste *= 10;
    t += static_cast<char>('0' + reste / kPonderationUneHeure);
    reste %= kPonderationUneHeure;
  }
  return t;
}

bool LireCodeUtilisateur(reseau::TypeUtilisateur& u, void* donnees) {
  static_cast<std::vector<std::string>*>(donnees)->push_back(reseau::LireChaineCourte(u.Code, 3));
  return false;
}

// Adds the number if absent, removes it if present; as this is the only way the typology and
// grouping choices are filled, they hold no duplicates.
void Basculer(std::vector<uint32_t>& v, uint32_t x) {
  const auto it = std::find(v.begin(), v.end(), x);
  if (it != v.end()) {
    v.erase(it);
  } else {
    v.push_back(x);
  }
}

}  // namespace

TExtractionCours::TExtractionCours() {
  // Only the boxes survive from the previous window; they are saved by Memoriser when an
  // extraction is launched, so changes made without extracting are lost.
  std::copy(std::begin(boites.Etats), std::end(boites.Etats), etats_);
  fractionnes_ = boites.Fractionnes;
  nonFractionnes_ = boites.NonFractionnes;
  fixe_ = boites.Fixe;
  variable_ = boites.Variable;
  std::copy(std::begin(boites.Enfants), std::end(boites.Enfants), enfants_);

  // Item 0 is blank and means no criterion. Texts and record numbers are filled in step, since the
  // selected row is used as an index into both.
  textesPonderations_.push_back({});
  ponderations_.push_back(0);
  if (TablePonderations != nullptr) {
    // The position in each table is saved before its walk and restored after, so that opening the
    // window does not move the current record under the rest of the program.
    SauverPositionPonderations();
    for (bool b = XiPremier(TablePonderations, kIndexValeurPonderation); b;
         b = XiSuivant(TablePonderations, kIndexValeurPonderation)) {
      const uint32_t n = XiNumeroCourant(TablePonderations);
      const uint32_t valeur = TablePonderations->Valeur;
      ponderations_.push_back(n);
      const std::string texte = ServicesTextesCours.LibellePonderation(n);
      textesPonderations_.push_back(texte.empty() ? TexteValeurPonderation(valeur) : texte);
    }
    RestaurerPositionPonderations();
  }
  textesDurees_.push_back({});
  // Item n stands for a duration of n slots, so LireCriteres can use the row itself as the
  // duration.
  for (int32_t n = 1; n <= Geometrie.CreneauxParJour; ++n) textesDurees_.push_back(TexteHeure(2 * n));
  std::vector<std::string> codes;
  reseau::ParcourirUtilisateurs(&LireCodeUtilisateur, &codes);
  proprietaires_.push_back({});
  acces_.push_back({});
  for (const std::string& c : codes) {
    if (c.empty()) continue;
    proprietaires_.push_back(c);
    // The supervisor is offered as an owner but not in the access list, so the same row may
    // designate different users in the two lists.
    if (c != reseau::kCodeSuperviseur) acces_.push_back(c);
  }
  if (TableTypologiesCours != nullptr) {
    SauverPositionTypologiesCours();
    for (bool b = XiPremier(TableTypologiesCours, 0); b; b = XiSuivant(TableTypologiesCours, 0)) {
      typologies_.push_back(XiNumeroCourant(TableTypologiesCours));
      nomsTypologies_.push_back(NomTypologieCourante());
    }
    RestaurerPositionTypologiesCours();
  }
  if (TableRegroupementsCours != nullptr) {
    SauverPositionRegroupementsCours();
    ParcourirRegroupements([this](void*) {
      regroupements_.push_back(XiNumeroCourant(TableRegroupementsCours));
      nomsRegroupements_.push_back(NomRegroupementCourant());
      return false;
    }, nullptr);
    RestaurerPositionRegroupementsCours();
  }
  TSites& sites = SitesDeLaBase();
  sitesActifs_ = sites.SitesActifs();
  if (sitesActifs_) {
    sites.SauverPositions();
    // Names and numbers share the same index; two fixed rows are placed before them on screen,
    // hence the shift of 2 in the site methods.
    for (int32_t i = 0; i < sites.NombreSites(); ++i) {
      sites_.push_back(sites.SiteDIndice(i));
      nomsSites_.push_back(sites.NomSiteDIndice(i));
    }
    sites.RestaurerPositions();
  }
  // The site choice starts empty with every window.
  CriteresExtractionCours.Sites.Vider();
  CriteresExtractionCours.Sites.DefinirDrapeau(false);
}

// Puts the choices back to their starting values but leaves the boxes as the constructor restored
// them. It also empties the shared DescriptionExtraction, so resources and cells must be added
// after this call.
void TExtractionCours::Preparer() {
  criteres_.Typologies.clear();
  criteres_.Regroupements.clear();
  criteres_.MinimumEnseignants = 0;
  criteres_.MinimumClasses = 0;
  criteres_.Sites = CriteresExtractionCours.Sites;
  ViderDescriptionExtraction();
  ponderation_ = duree_ = proprietaire_ = accesItem_ = 0;
  limite_ = false;
  toutes_ = true;
  enCours_ = false;
}

// Unticking the last of Places and Verrouilles erases the chosen cells; ticking one again does not
// bring them back.
void TExtractionCours::CocherEtat(int etat, bool coche) {
  if (etat < 0 || etat >= kNombreEtats) return;
  etats_[etat] = coche;
  // Slot ranges concern placed courses only.
  if (!etats_[Places] && !etats_[Verrouilles]) DescriptionExtraction.Cellules.clear();
}

void TExtractionCours::CocherFixe(TCoche etat) {
  // Grey means that some children are ticked but not all. With none ticked that would be
  // meaningless, so the state becomes Oui and both children are ticked; with one ticked, grey
  // leaves the children as they are.
  if (etat == TCoche::Grise && !enfants_[FixeMobiles] && !enfants_[FixeNonMobiles]) etat = TCoche::Oui;
  fixe_ = etat;
  if (etat != TCoche::Grise) enfants_[FixeMobiles] = enfants_[FixeNonMobiles] = etat == TCoche::Oui;
}

// Same rule as CocherFixe, with three children instead of two.
void TExtractionCours::CocherVariable(TCoche etat) {
  if (etat == TCoche::Grise && !enfants_[VariableMobiles] && !enfants_[VariableCumulables] &&
      !enfants_[VariableDetermines])
    etat = TCoche::Oui;
  variable_ = etat;
  if (etat != TCoche::Grise)
    enfants_[VariableMobiles] = enfants_[VariableCumulables] = enfants_[VariableDetermines] = etat == TCoche::Oui;
}

// Works out the parent from its children: for the three of the variable group, 0 ticked gives Non,
// 1 or 2 give Grise and 3 give Oui. The children of one parent must have consecutive indexes.
void TExtractionCours::SuivreParent(TCoche& parent, int premier, int dernier) {
  int cochees = 0;
  for (int i = premier; i <= dernier; ++i) cochees += enfants_[i] ? 1 : 0;
  parent = cochees == 0 ? TCoche::Non : cochees == dernier - premier + 1 ? TCoche::Oui : TCoche::Grise;
}

void TExtractionCours::CocherEnfant(int enfant, bool coche) {
  if (enfant < 0 || enfant >= kNombreEnfants) return;
  enfants_[enfant] = coche;
  // The children of the fixed group come first in the numbering and those of the variable group
  // follow, so this one comparison finds the parent.
  if (enfant <= FixeNonMobiles) {
    SuivreParent(fixe_, FixeMobiles, FixeNonMobiles);
  } else {
    SuivreParent(variable_, VariableMobiles, VariableDetermines);
  }
}

void TExtractionCours::CommencerGlissement(int32_t jour, int32_t creneau) {
  // Cells concern placed courses only, so drawing them with neither state ticked ticks both.
  if (!etats_[Places] && !etats_[Verrouilles]) etats_[Places] = etats_[Verrouilles] = true;
  jourDepart_ = jour;
  creneauDepart_ = creneau;
  glissement_.Commencer(DescriptionExtraction.Cellules, PlaceDeCellule(jour, creneau));
  // Must be set before the call below, which otherwise returns at once. That call treats the first
  // cell as a rectangle of one, so a simple click already toggles it.
  enCours_ = true;
  EtendreGlissement(jour, creneau);
}

void TExtractionCours::EtendreGlissement(int32_t jour, int32_t creneau) {
  if (!enCours_) return;
  DescriptionExtraction.Cellules = glissement_.Etendre(PlacesRectangle(jourDepart_, creneauDepart_, jour, creneau));
}

bool TExtractionCours::TerminerGlissement() {
  enCours_ = false;
  return ChevauchementActif();
}

uint8_t TExtractionCours::ModeCellules() const { return CriteresExtractionCours.ModeCellules; }

// Any value other than kCellulesEntierement falls back to overlapping. The mode goes straight into
// the shared criteria, and LireCriteres copies it from there, so it is kept when Extraire replaces
// the record.
void TExtractionCours::ChoisirModeCellules(uint8_t mode) {
  CriteresExtractionCours.ModeCellules = mode == kCellulesEntierement ? kCellulesEntierement : kCellulesChevauchantes;
}

std::string TExtractionCours::TexteTypologie(int ligne) const {
  return ligne >= 0 && ligne < NombreLignesTypologies() ? nomsTypologies_[static_cast<size_t>(ligne)] : std::string();
}

bool TExtractionCours::TypologieChoisie(int ligne) const {
  return ligne >= 0 && ligne < NombreLignesTypologies() &&
         PlaceDans(criteres_.Typologies, typologies_[static_cast<size_t>(ligne)]);
}

void TExtractionCours::BasculerTypologie(int ligne) {
  if (ligne >= 0 && ligne < NombreLignesTypologies()) Basculer(criteres_.Typologies, typologies_[static_cast<size_t>(ligne)]);
}

std::string TExtractionCours::TexteRegroupement(int ligne) const {
  // Row 0 is the choice of no grouping, recorded as number 0; row n stands for element n - 1 of
  // the lists.
  if (ligne == 0) return TraduireCle("SupConstAucun1");
  return ligne > 0 && ligne < NombreLignesRegroupements() ? nomsRegroupements_[static_cast<size_t>(ligne - 1)]
                                                          : std::string();
}

bool TExtractionCours::RegroupementChoisi(int ligne) const {
  if (ligne < 0 || ligne >= NombreLignesRegroupements()) return false;
  return PlaceDans(criteres_.Regroupements, ligne == 0 ? 0 : regroupements_[static_cast<size_t>(ligne - 1)]);
}

void TExtractionCours::BasculerRegroupement(int ligne) {
  if (ligne < 0 || ligne >= NombreLignesRegroupements()) return;
  Basculer(criteres_.Regroupements, ligne == 0 ? 0 : regroupements_[static_cast<size_t>(ligne - 1)]);
}

std::string TExtractionCours::TexteSite(int ligne) const {
  if (ligne == 0) return TraduireCle("SupConstAucun1");
  // The hexadecimal escape stops at the r, which is not a hexadecimal digit, so the key holds the
  // single byte E9 there.
  if (ligne == 1) return TraduireCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
  return ligne > 1 && ligne < NombreLignesSites() ? nomsSites_[static_cast<size_t>(ligne - 2)] : std::string();
}

// Row 0 is the absence of a site, stored as number 0; row 1 is a separate flag and not a site;
// rows from 2 on are the real sites, row 2 being the first.
bool TExtractionCours::SiteChoisi(int ligne) const {
  if (ligne == 1) return criteres_.Sites.Drapeau();
  if (ligne == 0) return criteres_.Sites.Contient(0);
  return ligne > 1 && ligne < NombreLignesSites() && criteres_.Sites.Contient(sites_[static_cast<size_t>(ligne - 2)]);
}

void TExtractionCours::BasculerSite(int ligne) {
  TSitesExtraction& s = criteres_.Sites;
  if (ligne == 1) {
    s.DefinirDrapeau(!s.Drapeau());
  } else if (ligne >= 0 && ligne < NombreLignesSites()) {
    const uint32_t site = ligne == 0 ? 0 : sites_[static_cast<size_t>(ligne - 2)];
    if (!s.Retirer(site)) s.Ajouter(site);
  }
  // The choice is also copied to the shared criteria at once, where Preparer takes it back; the
  // next window empties it in its constructor.
  CriteresExtractionCours.Sites = s;
}

void TExtractionCours::SaisirAuMoinsUnProf(const std::string& texte) {
  // An emptied field keeps the last count, while a text that is not a valid number sets it to 0.
  if (!texte.empty()) criteres_.MinimumEnseignants = LireCompte(texte);
}

void TExtractionCours::SaisirAuMoinsUneClasse(const std::string& texte) {
  if (!texte.empty()) criteres_.MinimumClasses = LireCompte(texte);
}

void TExtractionCours::AjouterElement(int liste, uint32_t numero) {
  if (liste < 0 || liste >= kNombreListesExtraction || numero == 0) return;
  auto& v = DescriptionExtraction.Elements[liste];
  // A resource already in the list is not added twice, and number 0 is refused above.
  if (!PlaceDans(v, numero)) v.push_back(numero);
}

void TExtractionCours::RetirerElement(int liste, int ligne) {
  if (liste < 0 || liste >= kNombreListesExtraction) return;
  auto& v = DescriptionExtraction.Elements[liste];
  if (ligne >= 0 && ligne < static_cast<int>(v.size())) v.erase(v.begin() + ligne);
}

// Translates the state of the window into a new criteria record without changing anything. A
// choice left on its blank item gives 0 or keeps the default of the record.
TCriteresCours TExtractionCours::LireCriteres() const {
  TCriteresCours k;
  bool unEtat = false;
  for (bool e : etats_) unEtat = unEtat || e;
  // With no state ticked, the default of the record stays; otherwise it is cleared first, so that
  // only the ticked states remain.
  if (unEtat) {
    k.Etats = 0;
    if (etats_[Verrouilles]) k.Etats |= kCritereVerrouilles;
    if (etats_[Places]) k.Etats |= kCriterePlaces;
    if (etats_[NonPlaces]) k.Etats |= kCritereNonPlaces;
    if (etats_[NonPlacables]) k.Etats |= kCritereNonPlacables;
    if (etats_[EnEchec]) k.Etats |= kCritereEnEchec;
  }
  // Ticking neither box amounts to ticking both: neither or both gives true and true, Fractionnes
  // alone gives true and false.
  k.Fractionnes = fractionnes_ || !nonFractionnes_;
  k.NonFractionnes = nonFractionnes_ || !fractionnes_;
  // With both groups unticked, the property is no criterion at all and every course passes on this
  // point.
  k.ToutesProprietes = fixe_ == TCoche::Non && variable_ == TCoche::Non;
  k.PlaceFixe = fixe_ != TCoche::Non;
  k.FixeMobiles = enfants_[FixeMobiles];
  k.FixeNonMobiles = enfants_[FixeNonMobiles];
  k.PlaceVariable = variable_ != TCoche::Non;
  k.VariableMobiles = enfants_[VariableMobiles];
  k.VariableCumulables = enfants_[VariableCumulables];
  k.VariableNiMobilesNiCumulables = enfants_[VariableDetermines];
  k.Semaines = semaines_;
  k.Duree = static_cast<uint32_t>(duree_ > 0 ? duree_ : 0);
  k.Matieres = DescriptionExtraction.Elements[0];
  k.Typologies = criteres_.Typologies;
  k.Regroupements = criteres_.Regroupements;
  k.Ponderation = ponderation_ > 0 && ponderation_ < static_cast<int>(ponderations_.size())
                      ? ponderations_[static_cast<size_t>(ponderation_)]
                      : 0;
  if (proprietaire_ > 0 && proprietaire_ < static_cast<int>(proprietaires_.size()))
    k.Proprietaire = proprietaires_[static_cast<size_t>(proprietaire_)];
  if (accesItem_ > 0 && accesItem_ < static_cast<int>(acces_.size())) k.Utilisateur = acces_[static_cast<size_t>(accesItem_)];
  k.MinimumEnseignants = criteres_.MinimumEnseignants;
  k.MinimumClasses = criteres_.MinimumClasses;
  k.Cellules = DescriptionExtraction.Cellules;
  k.ModeCellules = CriteresExtractionCours.ModeCellules;
  k.Sites = criteres_.Sites;
  k.Ressources = DescriptionExtraction.Ressources();
  k.ToutesLesRessources = ToutesLesRessources();
  return k;
}

void TExtractionCours::Memoriser() {
  std::copy(std::begin(etats_), std::end(etats_), boites.Etats);
  boites.Fractionnes = fractionnes_;
  boites.NonFractionnes = nonFractionnes_;
  boites.Fixe = fixe_;
  boites.Variable = variable_;
  std::copy(std::begin(enfants_), std::end(enfants_), boites.Enfants);
}

// The shared criteria, mode and limit are set before the extraction is applied, and the boxes are
// saved for the next window. The base is then marked modified, whatever the extraction found.
void TExtractionCours::Extraire(uint8_t tag) {
  Memoriser();
  CriteresExtractionCours = LireCriteres();
  ModeExtraction = tag;
  LimiterAuxExtraits = limite_;
  AppliquerCriteresCours(CriteresExtractionCours, tag, limite_);
  MarquerBaseModifiee();
}

}  // namespace velcor::ecrans
