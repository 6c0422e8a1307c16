/*
 * Holds the sites of a base, the travel delays between them and the site settings, in one TSites
 * object created on first use. Changes follow one pattern: outside exclusive mode the command goes
 * to the server, otherwise the in-memory table is changed, the persistent layer is notified and
 * the base is marked modified. The conversion functions registered by EnregistrerTables carry
 * records between their stored and memory forms. Memory records refer to sites by record number,
 * stored ones by the site's sequence number, so sites have to be loaded before the travels that
 * name them.
 */
#include "data/tables/Sites.h"

#include <algorithm>
#include <cstring>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/TextesCourts.h"
#include "data/tables/TextesHeures.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

LienSitesUtilisateurs UtilisateursSites;

namespace {

constexpr int32_t kIndexNumeroSite = 1;
constexpr int32_t kIndexIdentSite = 2;
constexpr int32_t kIndexNomSite = 3;
constexpr int32_t kIndexNumeroTrajet = 1;
constexpr int32_t kIndexIdentTrajet = 2;
constexpr int32_t kIndexOrigineTrajet = 3;
constexpr int32_t kIndexDestinationTrajet = 4;

uint8_t tamponSiteStocke[kTailleSiteStocke] = {};
uint8_t tamponTrajetStocke[kTailleTrajetStocke] = {};
std::unique_ptr<TSites> sites;

// Returns the pointer held by the object itself, which is null while the tables do not exist;
// callers test it before use.
TypeSite*& Sites() { return SitesDeLaBase().TableSites(); }
TypeTrajetSite*& Trajets() { return SitesDeLaBase().TableTrajets(); }

// Cut to the length of the name field, because the default site is recognised by comparing its
// stored name with this text.
std::string NomParDefaut() { return TraduireCle("SupEtatNomSiteDefaut").substr(0, kLongueurNomSite); }

// Copying bytes avoids any alignment demand on the buffer, since fields are written at arbitrary
// offsets of a byte array.
void Int32(uint8_t* o, int32_t v) { std::memcpy(o, &v, 4); }
int32_t LireInt32(const uint8_t* o) {
  int32_t v = 0;
  std::memcpy(&v, o, 4);
  return v;
}

// Runs `action` with the sites table on a site, its position kept; false when the site does not exist.
template <class F>
bool SurSite(uint32_t site, F action) {
  // A false result can also come from the action itself, so the modifying methods use it to report
  // a refused change. The action may move the cursor freely: the saved position is restored after
  // it.
  TypeSite* t = Sites();
  if (t == nullptr || site == kAucunSite) return false;
  XiSauverPosition(t);
  const bool trouve = XiAllerA(t, site);
  bool resultat = false;
  if (trouve) resultat = action(*t);
  XiRestaurerPosition(t);
  return trouve && resultat;
}

template <class F>
bool SurTrajet(uint32_t trajet, F action) {
  TypeTrajetSite* t = Trajets();
  if (t == nullptr || trajet == 0) return false;
  XiSauverPosition(t);
  const bool trouve = XiAllerA(t, trajet);
  bool resultat = false;
  if (trouve) resultat = action(*t);
  XiRestaurerPosition(t);
  return trouve && resultat;
}

uint32_t SiteDuNumeroStocke(uint32_t numero) {
  TypeSite* t = Sites();
  if (t == nullptr || numero == 0) return 0;
  XiSauverPosition(t);
  // The search key is written into the table's record buffer, overwriting the current record's
  // field; this is why the position is saved before and restored after.
  t->Numero = numero;
  XiChercher(t, kIndexNumeroSite);
  const uint32_t site = StatutXi == XiTrouve ? XiNumeroCourant(t) : 0;
  XiRestaurerPosition(t);
  return site;
}

void RelevercompteurSequence(int32_t compteur, uint32_t numero) {
  // The counter only rises: with a counter at 5, reading number 9 brings it to 9 and reading 7
  // afterwards leaves it there, so the next creation takes 10 and reuses no loaded number.
  if (numero > CompteursSequence[compteur]) CompteursSequence[compteur] = numero;
}

int32_t DefautsSites() {
  // The outcome of the creation is not passed on; the callback answers 0 in either case.
  CreerSitesParDefaut();
  return 0;
}

int32_t DefautsTrajets() {
  CreerTrajetsParDefaut();
  return 0;
}

int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

}  // namespace

void EncoderParametresSites(const ParametresSites& p, uint8_t (&octets)[kTailleParametresSites]) {
  // Bytes between the fields are written as zero, so equal settings give equal blocks.
  std::memset(octets, 0, sizeof octets);
  octets[0] = p.Gestion;
  for (int32_t i = 0; i < 3; ++i) {
    // The three pauses take eight bytes each: activity flags at 4, 12 and 20, positions at 8, 16
    // and 24. The two limits follow at 28 and 32. DecoderParametresSites uses the same offsets, so
    // both must change together.
    octets[4 + 8 * i] = p.PauseActive[i];
    Int32(octets + 8 + 8 * i, p.PositionPause[i]);
  }
  Int32(octets + 28, p.MaxChangementsProfesseur);
  Int32(octets + 32, p.MaxChangementsEleves);
}

ParametresSites DecoderParametresSites(const uint8_t (&octets)[kTailleParametresSites]) {
  ParametresSites p;
  p.Gestion = octets[0];
  for (int32_t i = 0; i < 3; ++i) {
    p.PauseActive[i] = octets[4 + 8 * i];
    p.PositionPause[i] = LireInt32(octets + 8 + 8 * i);
  }
  p.MaxChangementsProfesseur = LireInt32(octets + 28);
  p.MaxChangementsEleves = LireInt32(octets + 32);
  return p;
}

TSites::TSites() { ParametresParDefaut(); }

TSites::~TSites() { DetruireTables(); }

void TSites::CreerTables() {
  // Recreating discards any earlier tables with their contents, so the call also serves to empty
  // them.
  DetruireTables();
  XiCreerTable(tableSites_, 0, static_cast<int32_t>(sizeof(TypeSite)), 3);
  XiDefinirIndex(tableSites_, kIndexNumeroSite, 1, true);
  // The segment is given as the address of a field in the record buffer, so the table must have
  // been created, and its pointer set, before its indexes are described.
  XiDefinirSegment(tableSites_, kIndexNumeroSite, 1, &tableSites_->Numero, 4, ComparerCardinal);
  XiDefinirIndex(tableSites_, kIndexIdentSite, 1, false);
  XiDefinirSegment(tableSites_, kIndexIdentSite, 1, &tableSites_->Ident, 4, ComparerEntierLong);
  XiDefinirIndex(tableSites_, kIndexNomSite, 1, true);
  // One byte more than the name length, for the length byte that precedes the characters.
  XiDefinirSegment(tableSites_, kIndexNomSite, 1, tableSites_->Nom, kLongueurNomSite + 1, ComparerChaineCourte);

  XiCreerTable(tableTrajets_, 0, static_cast<int32_t>(sizeof(TypeTrajetSite)), 4);
  XiDefinirIndex(tableTrajets_, kIndexNumeroTrajet, 1, true);
  XiDefinirSegment(tableTrajets_, kIndexNumeroTrajet, 1, &tableTrajets_->Numero, 4, ComparerCardinal);
  XiDefinirIndex(tableTrajets_, kIndexIdentTrajet, 1, false);
  XiDefinirSegment(tableTrajets_, kIndexIdentTrajet, 1, &tableTrajets_->Ident, 4, ComparerEntierLong);
  // Origin then destination: TrajetEntre needs both segments to find one directed pair. The index
  // after it holds the same pair with the destination first.
  XiDefinirIndex(tableTrajets_, kIndexOrigineTrajet, 2, true);
  XiDefinirSegment(tableTrajets_, kIndexOrigineTrajet, 1, &tableTrajets_->Origine, 4, ComparerCardinal);
  XiDefinirSegment(tableTrajets_, kIndexOrigineTrajet, 2, &tableTrajets_->Destination, 4, ComparerCardinal);
  XiDefinirIndex(tableTrajets_, kIndexDestinationTrajet, 2, false);
  XiDefinirSegment(tableTrajets_, kIndexDestinationTrajet, 1, &tableTrajets_->Destination, 4, ComparerCardinal);
  XiDefinirSegment(tableTrajets_, kIndexDestinationTrajet, 2, &tableTrajets_->Origine, 4, ComparerCardinal);
}

void TSites::DetruireTables() {
  if (tableSites_ != nullptr) XiDetruireTable(tableSites_);
  if (tableTrajets_ != nullptr) XiDetruireTable(tableTrajets_);
  tableSites_ = nullptr;
  tableTrajets_ = nullptr;
}

// Must be paired with RestaurerPositions. Absent tables are skipped, so the tables should not be
// created or destroyed between the two calls.
void TSites::SauverPositions() {
  if (tableSites_ != nullptr) XiSauverPosition(tableSites_);
  if (tableTrajets_ != nullptr) XiSauverPosition(tableTrajets_);
}

void TSites::RestaurerPositions() {
  if (tableSites_ != nullptr) XiRestaurerPosition(tableSites_);
  if (tableTrajets_ != nullptr) XiRestaurerPosition(tableTrajets_);
}

void TSites::EnregistrerTables() {
  // The address of the pointer is registered, not the table, so the registration refers to this
  // object's member and not to one particular table.
  NumerosTables[kEmplacementSites] = EnregistrerTablePersistante(
      tamponSiteStocke, reinterpret_cast<void**>(&tableSites_), kTailleSiteStocke, ".SIT", SiteStockeVersMemoire,
      SiteMemoireVersStocke, DefautsSites, 0, nullptr, nullptr, nullptr, nullptr, nullptr, PositionnerSite, 0);
  NumerosTables[kEmplacementTrajets] = EnregistrerTablePersistante(
      tamponTrajetStocke, reinterpret_cast<void**>(&tableTrajets_), kTailleTrajetStocke, ".TSI",
      TrajetStockeVersMemoire, TrajetMemoireVersStocke, DefautsTrajets, 0, nullptr, nullptr, nullptr, nullptr,
      nullptr, PositionnerTrajetSite, 0);
}

int32_t TSites::NumeroTableSites() const { return NumerosTables[kEmplacementSites]; }
int32_t TSites::NumeroTableTrajets() const { return NumerosTables[kEmplacementTrajets]; }

void TSites::LireParametres(velcor::platform::TStream& flux) {
  uint8_t octets[kTailleParametresSites];
  flux.ReadBuffer(octets, kTailleParametresSites);
  parametres_ = DecoderParametresSites(octets);
}

void TSites::EcrireParametres(velcor::platform::TStream& flux) const {
  uint8_t octets[kTailleParametresSites];
  EncoderParametresSites(parametres_, octets);
  flux.WriteBuffer(octets, kTailleParametresSites);
}

void TSites::ParametresParDefaut() {
  // Resets every setting first, then computes the pause positions from the current day length; the
  // constructor runs this too, with the geometry in force at that moment.
  parametres_ = ParametresSites{};
  parametres_.PositionPause[0] = 1;
  // Keeps the positions in ascending order even for short days. With 20 slots they are 1, 10 and
  // 19; with 4 slots the minimum gaps take over and give 1, 3 and 5, the last being beyond the
  // day's end.
  parametres_.PositionPause[1] = Max(Geometrie.CreneauxParJour / 2, parametres_.PositionPause[0] + 2);
  parametres_.PositionPause[2] = Max(Geometrie.CreneauxParJour, parametres_.PositionPause[1] + 3) - 1;
}

bool TSites::TraiterCommande(uint32_t famille, uint32_t commande, const void* payload, int32_t taille,
                             int32_t parametre) {
  // A command of another family is left alone and answered false, the same answer as for an
  // unknown command of this family.
  if (famille != 0x32) return false;
  return TraiterCommandeParametresSites(commande, payload, taille, parametre);
}

int32_t TSites::NombreSites() { return tableSites_ != nullptr ? XiNombre(tableSites_) : 0; }

uint32_t TSites::SiteDeRang(int32_t rang) {
  // Ranks start at 1 and follow the order of names, so a rank is valid only until a site is added,
  // renamed or deleted.
  if (tableSites_ == nullptr || rang < 1 || rang > NombreSites()) return kAucunSite;
  return XiNumeroAuRang(tableSites_, rang, kIndexNomSite);
}

int32_t TSites::RangDuSite(uint32_t site) {
  if (tableSites_ == nullptr) return 1;
  XiSauverPosition(tableSites_);
  // An unknown site ranks just after the last one, for instance 5 when there are four sites, so
  // TrajetsTriesParNoms puts its travels after those of known sites.
  const int32_t rang = site != kAucunSite && XiAllerA(tableSites_, site) ? XiRang(tableSites_, kIndexNomSite)
                                                                           : NombreSites() + 1;
  XiRestaurerPosition(tableSites_);
  return rang;
}

std::string TSites::NomDuSite(uint32_t site) {
  std::string nom;
  SurSite(site, [&](TypeSite& s) {
    nom = LireChampCourt(s.Nom, kLongueurNomSite);
    return true;
  });
  return nom;
}

int32_t TSites::CouleurDuSite(uint32_t site) {
  // The answer for an absent site, and also the colour that the default site is created with.
  int32_t couleur = kCouleurFaceBouton;
  SurSite(site, [&](TypeSite& s) {
    couleur = s.Couleur;
    return true;
  });
  return couleur;
}

uint32_t TSites::NumeroSite(uint32_t site) {
  // Stays 0 for an absent site; CreerTrajet relies on this to refuse a travel with a missing end.
  uint32_t numero = 0;
  SurSite(site, [&](TypeSite& s) {
    numero = s.Numero;
    return true;
  });
  return numero;
}

bool TSites::SiteDuNumero(uint32_t numero, int32_t genre, uint32_t& site) {
  site = SiteDuNumeroStocke(numero);
  if (site != kAucunSite) return true;
  // False does not mean that there is no answer: site then holds the default site, or none for
  // genre 1 or when the default is absent.
  site = SiteParDefautOuAucun(genre);
  return false;
}

uint32_t TSites::SiteParDefautOuAucun(int32_t genre) {
  if (genre == 1 || tableSites_ == nullptr) return kAucunSite;
  XiSauverPosition(tableSites_);
  // The default site is found by name through the same record buffer, so the position is saved
  // around the search. A base without a site of that name gives none.
  EcrireChampCourt(tableSites_->Nom, kLongueurNomSite, NomParDefaut());
  XiChercher(tableSites_, kIndexNomSite);
  const uint32_t site = StatutXi == XiTrouve ? XiNumeroCourant(tableSites_) : kAucunSite;
  XiRestaurerPosition(tableSites_);
  return site;
}

bool TSites::EstSiteParDefaut(uint32_t site) {
  return SurSite(site, [](TypeSite& s) { return LireChampCourt(s.Nom, kLongueurNomSite) == NomParDefaut(); });
}

// Unset, a question is answered "used", so that no deletion leaves a course or a room on the site.
bool TSites::SiteUtilise(uint32_t site) {
  return UtilisateursSites.CoursDuSite(site) || UtilisateursSites.RessourcesDuSite(site);
}

bool TSites::PauseActive(int32_t pause) const {
  return pause >= 1 && pause <= 3 && parametres_.PauseActive[pause - 1] != 0;
}

int32_t TSites::PositionPause(int32_t pause) const {
  // An unknown pause is placed at the last slot of the day, slots being counted from 0 here.
  if (pause < 1 || pause > 3) return Geometrie.CreneauxParJour - 1;
  return parametres_.PositionPause[pause - 1];
}

int32_t TSites::MaxChangementsSite(int32_t genre) const {
  if (genre == 0) return parametres_.MaxChangementsProfesseur;
  // Genres 1 to 4 share one limit. Any other genre gets the number of slots in a day.
  if (genre >= 1 && genre <= 4) return parametres_.MaxChangementsEleves;
  return Geometrie.CreneauxParJour;
}

bool TSites::CreerSite(const std::string& nom, int32_t couleur) {
  if (tableSites_ == nullptr) return false;
  // The payload holds the name field at offset 0 and the colour at 32. The local branch copies its
  // name from here too, so both branches cut a long name alike.
  uint8_t payload[36] = {};
  EcrireChampCourt(payload, kLongueurNomSite, nom);
  Int32(payload + 32, couleur);
  CommandeEnCours commande(CM_CREER_SITE);
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_SITE, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    // The server's answer is the new record's ident; success also requires that the record can be
    // found here, and the table is then left on it.
    return PositionnerSite(ident);
  }
  *tableSites_ = TypeSite{};
  std::memcpy(tableSites_->Nom, payload, kLongueurNomSite + 1);
  tableSites_->Couleur = couleur;
  // The counter is raised only after the insertion has succeeded, so a refused one uses up no
  // number: with a counter at 4 the site gets 5, and the counter becomes 5 further down.
  tableSites_->Numero = CompteursSequence[kCompteurSites] + 1;
  XiInserer(tableSites_);
  // A successful insertion leaves XiTrouve, whereas the modifying methods expect XiAucun after
  // XiModifier; the two tests are not interchangeable.
  if (StatutXi != XiTrouve) return false;
  ++CompteursSequence[kCompteurSites];
  const uint32_t nouveau = XiNumeroCourant(tableSites_);
  NotifierModificationTable(kOperationInsertion, NumeroTableSites(), 0);
  // Every other site gets the two travel records with the new one, with no delay.
  std::vector<uint32_t> autres;
  // The other sites are listed before anything is created, so the walk does not depend on cursor
  // moves made by CreerTrajet. With three existing sites, six travel records follow, one for each
  // direction.
  for (bool b = XiPremier(tableSites_, 0); b; b = XiSuivant(tableSites_, 0))
    if (XiNumeroCourant(tableSites_) != nouveau) autres.push_back(XiNumeroCourant(tableSites_));
  for (uint32_t autre : autres) {
    CreerTrajet(autre, nouveau, 0);
    CreerTrajet(nouveau, autre, 0);
  }
  // Leaves the table on the new site, as the server branch does, so a caller can read the created
  // record.
  XiAllerA(tableSites_, nouveau);
  MarquerBaseModifiee();
  return true;
}

bool TSites::RenommerSite(uint32_t site, const std::string& nom) {
  // The default site is known by its name alone; renaming it would leave SiteParDefautOuAucun with
  // nothing to find.
  if (EstSiteParDefaut(site)) return false;
  return SurSite(site, [&](TypeSite& s) {
    // The name is cut and encoded before the branch, so the server and the local record receive
    // the same bytes.
    uint8_t payload[kLongueurNomSite + 1];
    EcrireChampCourt(payload, kLongueurNomSite, nom);
    CommandeEnCours commande(CM_MODIFIER_NOM_SITE);
    if (EstHorsModeExclusif() == 1)
      return EnvoyerCommandeServeur(CM_MODIFIER_NOM_SITE, s.Ident, sizeof payload, payload, false, nullptr, 0) != 0;
    std::memcpy(s.Nom, payload, sizeof payload);
    XiModifier(tableSites_);
    if (StatutXi != XiAucun) return false;
    // A change is notified with the record's ident, while an insertion passes 0 because the new
    // record has none yet.
    NotifierModificationTable(kOperationModification, NumeroTableSites(), s.Ident);
    MarquerBaseModifiee();
    return true;
  });
}

bool TSites::ModifierCouleurSite(uint32_t site, int32_t couleur) {
  // Unlike renaming, this is open to the default site too, since its colour plays no part in
  // recognising it.
  return SurSite(site, [&](TypeSite& s) {
    CommandeEnCours commande(CM_MODIFIER_COULEUR_SITE);
    if (EstHorsModeExclusif() == 1)
      return EnvoyerCommandeServeur(CM_MODIFIER_COULEUR_SITE, s.Ident, 4, &couleur, false, nullptr, 0) != 0;
    s.Couleur = couleur;
    XiModifier(tableSites_);
    if (StatutXi != XiAucun) return false;
    NotifierModificationTable(kOperationModification, NumeroTableSites(), s.Ident);
    MarquerBaseModifiee();
    return true;
  });
}

bool TSites::SupprimerSite(uint32_t site) {
  // The default site cannot be deleted: it is where the rooms of deleted sites go.
  if (tableSites_ == nullptr || EstSiteParDefaut(site)) return false;
  return SurSite(site, [&](TypeSite& s) {
    CommandeEnCours commande(CM_SUPPRIMER_SITE);
    if (EstHorsModeExclusif() == 1)
      return EnvoyerCommandeServeur(CM_SUPPRIMER_SITE, s.Ident, 0, nullptr, false, nullptr, 0) != 0;
    // Nothing is deleted while a course or a room would keep the site.
    if (!UtilisateursSites.RetirerSiteDesCours || !UtilisateursSites.RepointerSallesSite) return false;
    UtilisateursSites.RetirerSiteDesCours(site);
    // Genre 0 is passed because genre 1 would always answer that there is no default site.
    UtilisateursSites.RepointerSallesSite(site, SiteParDefautOuAucun(0));
    // Asked again after both hooks have run, so a course or room they could not move still stops
    // the deletion. What they have already moved is not put back.
    if (SiteUtilise(site)) return false;
    if (tableTrajets_ != nullptr) {
      std::vector<uint32_t> touches;
      // The travels touching the site are listed first, since deleting during the walk would
      // remove the record on which the cursor stands. They go before the site, so none is left
      // pointing at a missing record.
      for (bool b = XiPremier(tableTrajets_, 0); b; b = XiSuivant(tableTrajets_, 0))
        if (tableTrajets_->Origine == site || tableTrajets_->Destination == site)
          touches.push_back(XiNumeroCourant(tableTrajets_));
      for (uint32_t t : touches)
        if (XiAllerA(tableTrajets_, t)) SupprimerTrajetCourant();
    }
    // XiSupprimer acts on the current record, and the steps above, hooks included, may have moved
    // the cursor; the site is therefore sought again.
    if (!XiAllerA(tableSites_, site)) return false;
    NotifierModificationTable(kOperationSuppression, NumeroTableSites(), tableSites_->Ident);
    XiSupprimer(tableSites_);
    MarquerBaseModifiee();
    return true;
  });
}

int32_t TSites::DelaiTrajet(uint32_t trajet) {
  // An absent travel reads as 0, the same value as a travel without delay.
  int32_t delai = 0;
  SurTrajet(trajet, [&](TypeTrajetSite& t) {
    delai = t.Delai;
    return true;
  });
  return delai;
}

std::string TSites::TexteDelaiDuTrajet(uint32_t trajet) { return TexteDelaiTrajet(DelaiTrajet(trajet)); }

bool TSites::DelaiTrajetDifferent(uint32_t trajet, int32_t valeur) { return DelaiTrajet(trajet) != valeur; }

std::string TSites::NomSiteDepartTrajet(uint32_t trajet) {
  uint32_t site = 0;
  SurTrajet(trajet, [&](TypeTrajetSite& t) {
    site = t.Origine;
    return true;
  });
  // The name is read once the travel lookup is finished, so the two tables' positions are saved
  // and restored one after the other, not nested.
  return NomDuSite(site);
}

std::string TSites::NomSiteArriveeTrajet(uint32_t trajet) {
  uint32_t site = 0;
  SurTrajet(trajet, [&](TypeTrajetSite& t) {
    site = t.Destination;
    return true;
  });
  return NomDuSite(site);
}

int32_t TSites::TrajetsTriesParNoms(std::vector<uint32_t>& trajets) {
  trajets.clear();
  if (tableTrajets_ == nullptr) return 0;
  struct Entree {
    int32_t rangOrigine, rangDestination;
    uint32_t trajet;
  };
  std::vector<Entree> entrees;
  XiSauverPosition(tableTrajets_);
  std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>> paires;
  for (bool b = XiPremier(tableTrajets_, 0); b; b = XiSuivant(tableTrajets_, 0))
    if (tableTrajets_->Origine != tableTrajets_->Destination)
      paires.push_back({XiNumeroCourant(tableTrajets_), {tableTrajets_->Origine, tableTrajets_->Destination}});
  XiRestaurerPosition(tableTrajets_);
  // Ranks are looked up once per travel, before sorting, so that comparisons need no table access.
  for (const auto& [trajet, sitesTrajet] : paires)
    entrees.push_back({RangDuSite(sitesTrajet.first), RangDuSite(sitesTrajet.second), trajet});
  // Orders by the departure's name rank, then the arrival's: rank pairs (2,1), (1,3), (1,2) come
  // out as (1,2), (1,3), (2,1). Travels with equal ranks, possible when their sites are unknown,
  // keep the order of the walk.
  std::stable_sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
    return a.rangOrigine != b.rangOrigine ? a.rangOrigine < b.rangOrigine : a.rangDestination < b.rangDestination;
  });
  for (const Entree& e : entrees) trajets.push_back(e.trajet);
  return static_cast<int32_t>(trajets.size());
}

bool TSites::ModifierDelaiTrajet(uint32_t trajet, int32_t delai) {
  return SurTrajet(trajet, [&](TypeTrajetSite& t) {
    CommandeEnCours commande(CM_MODIFIER_DUREETRAJET_TRAJETSITE);
    if (EstHorsModeExclusif() == 1)
      return EnvoyerCommandeServeur(CM_MODIFIER_DUREETRAJET_TRAJETSITE, t.Ident, 4, &delai, false, nullptr, 0) != 0;
    // Takes any value, negative codes included; TexteDelaiTrajet and CategorieDelaiTrajet give
    // them their meaning.
    t.Delai = delai;
    XiModifier(tableTrajets_);
    if (StatutXi != XiAucun) return false;
    NotifierModificationTable(kOperationModification, NumeroTableTrajets(), t.Ident);
    MarquerBaseModifiee();
    return true;
  });
}

uint32_t TSites::TrajetEntre(uint32_t origine, uint32_t destination) {
  if (tableTrajets_ == nullptr) return 0;
  XiSauverPosition(tableTrajets_);
  // The pair is directed: the travel from A to B and the one from B to A are separate records,
  // each with its own delay. The answer is 0 when there is none.
  tableTrajets_->Origine = origine;
  tableTrajets_->Destination = destination;
  XiChercher(tableTrajets_, kIndexOrigineTrajet);
  const uint32_t trajet = StatutXi == XiTrouve ? XiNumeroCourant(tableTrajets_) : 0;
  XiRestaurerPosition(tableTrajets_);
  return trajet;
}

bool TSites::Regler(uint32_t commande, bool force, int32_t parametre, const uint8_t* octet,
                    const std::function<void()>& stocker) {
  CommandeEnCours enCours(commande);
  // Common path of the settings. A forced call stores at once and sends nothing, which is how a
  // received command is applied. An unforced call outside exclusive mode sends the command and
  // leaves the local value unchanged.
  if (force || EstHorsModeExclusif() != 1) {
    stocker();
    MarquerBaseModifiee();
    return true;
  }
  // Byte settings travel as a one-byte payload and integer settings in the command's parameter,
  // with a null payload; TraiterCommandeParametresSites reads them back the same way.
  return EnvoyerCommandeServeur(commande, parametre, octet != nullptr ? 1 : 0, octet, false, nullptr, 0) != 0;
}

bool TSites::FixerGestionSitesActive(uint8_t valeur, bool force) {
  // An unchanged value sends nothing and does not mark the base modified, so false covers this
  // case as well as a failed sending.
  if (parametres_.Gestion == valeur) return false;
  return Regler(CM_MODIFIER_ACTIVATIONSITE, force, 0, &valeur, [&] { parametres_.Gestion = valeur; });
}

bool TSites::FixerPauseActive(int32_t pause, uint8_t valeur, bool force) {
  if (pause < 1 || pause > 3 || parametres_.PauseActive[pause - 1] == valeur) return false;
  // The three command codes must be consecutive: pause 2 uses the first code plus 1, and the
  // receiving side subtracts to get the pause back.
  return Regler(CM_MODIFIER_ACTIVATIONPAUSESITE1 + static_cast<uint32_t>(pause - 1), force, 0, &valeur,
                [&] { parametres_.PauseActive[pause - 1] = valeur; });
}

bool TSites::FixerPositionPause(int32_t pause, int32_t creneau, bool force) {
  // Only the pause number is checked here; the slot is stored as given, with no test against the
  // day or the other pauses.
  if (pause < 1 || pause > 3 || parametres_.PositionPause[pause - 1] == creneau) return false;
  return Regler(CM_MODIFIER_POSITIONPAUSESITE1 + static_cast<uint32_t>(pause - 1), force, creneau, nullptr,
                [&] { parametres_.PositionPause[pause - 1] = creneau; });
}

bool TSites::FixerMaxChangementsSite(int32_t genre, int32_t valeur, bool force) {
  if (genre < 0 || genre > 4) return false;
  // A reference to the chosen field, so the comparison and the storing act on the same one. Genres
  // 1 to 4 all lead to the students' field, so a change for one of them holds for the four.
  int32_t& champ = genre == 0 ? parametres_.MaxChangementsProfesseur : parametres_.MaxChangementsEleves;
  if (champ == valeur) return false;
  return Regler(genre == 0 ? CM_MODIFIER_MAXCHANGEMENTSPROFSSITE : CM_MODIFIER_MAXCHANGEMENTSELEVESSITE, force,
                valeur, nullptr, [&] { champ = valeur; });
}

void TSites::DessinerNomSite(ICanevasSite& canevas, int32_t gauche, int32_t haut, int32_t droite, int32_t bas,
                             bool carreAvantTexte, uint32_t site, bool avecCarre, const std::string& texte) {
  // The text moves right by 16 only when a square is drawn before it; a square after the text
  // leaves it in place.
  const int32_t decalage = avecCarre && carreAvantTexte ? 16 : 0;
  canevas.DessinerTexte(texte, gauche + decalage, haut, droite, bas);
  const int32_t h = bas - haut;
  // The text is drawn in any case, but a row of 4 pixels or less has no room for the square.
  if (!avecCarre || h <= 4) return;
  // b is the gap above the square. Rows up to 14 high leave 1 pixel above and below: a row of 12
  // gives a square 10 high. Higher rows leave at least 3 above: 20 gives b = 4 and a height of 12,
  // 16 gives b = 3 and a height of 9.
  const int32_t b = h <= 14 ? 1 : Max(3, (h - 12) / 2);
  const int32_t hauteur = h <= 14 ? h - 2 : h - Max(2 * b, 7);
  const int32_t x = carreAvantTexte ? gauche + 4 : gauche + canevas.LargeurTexte(texte) + 2;
  // The canvas belongs to the caller, so its brush colour is put back after the square.
  const int32_t pinceau = canevas.CouleurPinceau();
  canevas.FixerCouleurPinceau(CouleurDuSite(site));
  canevas.RemplirRectangle(x, haut + b, x + 7, haut + b + hauteur);
  canevas.FixerCouleurPinceau(pinceau);
}

std::string TSites::TexteDelaiTrajet(int32_t valeur) {
  switch (valeur) {
    case 0:
      return TraduireCle("SupTrajetSiteDelaiAucun");
    case -1:
      return TraduireCle("SupTrajetSitePasAvantDemain");
    case -2:
      return TraduireCle("SupTrajetSitePasAvantApresDemain");
    case kSemaineProchaine:
      return TraduireCle("SupTrajetSitePasAvantSemaineProchaine");
    case kQuinzaineProchaine:
      return TraduireCle("SupTrajetSitePasAvantQuinzaineProchaine");
    case kMoisProchain:
      return TraduireCle("SupTrajetSitePasAvantMoisProchain");
    default:
      break;
  }
  // The codes with a text of their own were dealt with above, so what remains negative counts
  // days: -5 gives the text for 5. Widening before the negation keeps the lowest 32-bit value from
  // overflowing.
  if (valeur < 0) return TraduireFormat("SupTrajetSitePasAvantNJours", {-static_cast<int64_t>(valeur)});
  // Converts minutes to half slots: with 4 slots an hour, 90 minutes give 4 x 2 x 90 / 60 = 12. A
  // delay shorter than one half slot truncates to 0 and is shown as no delay; 5 minutes give 40 /
  // 60 = 0.
  const int64_t demiCreneaux = static_cast<int64_t>(Geometrie.CreneauxParHeure) * 2 * valeur / 60;
  if (demiCreneaux == 0) return TraduireCle("SupTrajetSiteDelaiAucun");
  return TexteHeure(static_cast<int32_t>(demiCreneaux));
}

// Splits a delay into a kind (0 none, 1 hours, 2 days, 3 weeks and longer) and an index within
// that kind; the three functions after it turn an index back into a delay.
int32_t TSites::CategorieDelaiTrajet(int32_t valeur, int32_t& indice) {
  if (valeur == 0) {
    indice = -1;
    return 0;
  }
  if (valeur > 0) {
    // Indexes start at 0 for one slot: with 4 slots an hour, 30 minutes give 30 x 4 / 60 - 1 = 1,
    // which DelaiHeuresDIndice turns back into 30.
    indice = valeur * Geometrie.CreneauxParHeure / 60 - 1;
    return 1;
  }
  // Tested before the days, which would otherwise claim these negative codes too.
  if (valeur == kSemaineProchaine || valeur == kQuinzaineProchaine || valeur == kMoisProchain) {
    // Matches DelaiSemainesDIndice, which expects 0, 1 and 2, provided the three constants follow
    // one another upwards in that order.
    indice = valeur - kSemaineProchaine;
    return 3;
  }
  // In each case the index is the number of days less one: -1 gives 0, -2 gives 1 and -5 gives 4.
  indice = valeur == -1 ? 0 : valeur == -2 ? 1 : -valeur - 1;
  return 2;
}

int32_t TSites::DelaiHeuresDIndice(int32_t indice) {
  // -1 is the index that CategorieDelaiTrajet gives to a zero delay.
  if (indice == -1) return 0;
  // Avoids a division by zero while the geometry has no slots per hour; one slot is then taken as
  // an hour.
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  return (indice + 1) * 60 / parHeure;
}

int32_t TSites::DelaiJoursDIndice(int32_t indice) {
  if (indice == 0) return -1;
  if (indice == 1) return -2;
  return -(indice + 1);
}

int32_t TSites::DelaiSemainesDIndice(int32_t indice) {
  if (indice == 0) return kSemaineProchaine;
  if (indice == 1) return kQuinzaineProchaine;
  if (indice == 2) return kMoisProchain;
  // An index beyond the three named periods falls back on the day formula, so 3 gives -4.
  return -(indice + 1);
}

int32_t TSites::NombreChoixHeures() { return Geometrie.CreneauxParJour; }

TSites& SitesDeLaBase() {
  // Created by whichever caller comes first and kept until FinaliserModuleSites; a call after that
  // builds a new object with default settings and no tables.
  if (!sites) sites = std::make_unique<TSites>();
  return *sites;
}

bool ChercherSiteParNom(const std::string& nom) {
  TypeSite* t = Sites();
  if (t == nullptr) return false;
  // Unlike the lookups in TSites, a successful search leaves the cursor on the site found; only a
  // failure returns to the former record. The two functions after this one work the same way.
  const uint32_t courant = XiNumeroCourant(t);
  const std::string n = nom.substr(0, kLongueurNomSite);
  // Clears the whole field before the length byte and characters are set, so no letters of the
  // former name remain behind a shorter one.
  std::memset(t->Nom, 0, sizeof t->Nom);
  t->Nom[0] = static_cast<uint8_t>(n.size());
  std::memcpy(t->Nom + 1, n.data(), n.size());
  XiChercher(t, kIndexNomSite);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(t, courant);
  return false;
}

bool PositionnerSite(int32_t ident) {
  TypeSite* t = Sites();
  if (t == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(t);
  t->Ident = ident;
  XiChercher(t, kIndexIdentSite);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(t, courant);
  return false;
}

bool PositionnerTrajetSite(int32_t ident) {
  TypeTrajetSite* t = Trajets();
  if (t == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(t);
  t->Ident = ident;
  XiChercher(t, kIndexIdentTrajet);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(t, courant);
  return false;
}

bool SiteStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  // A deletion needs no record contents, so the stored bytes are not read.
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // The length byte comes from stored data; one above the field's limit makes the record refused
  // before anything is written to the table.
  if (o[4] > kLongueurNomSite) return false;
  auto* r = static_cast<TypeSite*>(table);
  *r = TypeSite{};
  r->Ident = ident;
  // Stored layout: number at 0, name field at 4, colour at 36. SiteMemoireVersStocke writes the
  // same offsets.
  r->Numero = static_cast<uint32_t>(LireInt32(o));
  std::memcpy(r->Nom, o + 4, kLongueurNomSite + 1);
  r->Couleur = LireInt32(o + 36);
  // Without this, a site created after loading could receive a number already in use, and stored
  // travels would then lead to the wrong site.
  RelevercompteurSequence(kCompteurSites, r->Numero);
  return true;
}

bool SiteMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeSite*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  std::memset(o, 0, kTailleSiteStocke);
  Int32(o, static_cast<int32_t>(r->Numero));
  // Decoding and encoding again leaves behind whatever follows the name's end in the memory field,
  // after the block was cleared above.
  EcrireChampCourt(o + 4, kLongueurNomSite, LireChampCourt(r->Nom, kLongueurNomSite));
  Int32(o + 36, r->Couleur);
  // The memory record takes the ident it is stored under; this is how a newly created site becomes
  // known to PositionnerSite.
  r->Ident = ident;
  return true;
}

bool TrajetStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation) {
  if (operation == kOperationSuppression) return true;
  const auto* o = static_cast<const uint8_t*>(stocke);
  // Turns the stored site numbers into record numbers of this session. Both ends are resolved
  // before the record is written, so a travel naming an unknown site is refused with the table's
  // record untouched.
  const uint32_t origine = SiteDuNumeroStocke(static_cast<uint32_t>(LireInt32(o + 4)));
  const uint32_t destination = SiteDuNumeroStocke(static_cast<uint32_t>(LireInt32(o + 8)));
  if (origine == kAucunSite || destination == kAucunSite) return false;
  auto* r = static_cast<TypeTrajetSite*>(table);
  r->Ident = ident;
  r->Numero = static_cast<uint32_t>(LireInt32(o));
  r->Origine = origine;
  r->Destination = destination;
  r->Delai = LireInt32(o + 12);
  RelevercompteurSequence(kCompteurTrajets, r->Numero);
  return true;
}

bool TrajetMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t) {
  auto* r = static_cast<TypeTrajetSite*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  TSites& s = SitesDeLaBase();
  Int32(o, static_cast<int32_t>(r->Numero));
  // Record numbers have a meaning in memory only, so each end is written as its site's lasting
  // number.
  Int32(o + 4, static_cast<int32_t>(s.NumeroSite(r->Origine)));
  Int32(o + 8, static_cast<int32_t>(s.NumeroSite(r->Destination)));
  Int32(o + 12, r->Delai);
  r->Ident = ident;
  return true;
}

bool CreerSitesParDefaut() {
  CommandeEnCours commande(CM_CREER_SITES_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_SITES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  return SitesDeLaBase().CreerSite(NomParDefaut(), kCouleurFaceBouton);
}

bool CreerTrajetsParDefaut() {
  CommandeEnCours commande(CM_CREER_TRAJETSSITE_PAR_DEFAUT);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_CREER_TRAJETSSITE_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
  // Nothing to create locally: CreerSite adds the travels of each new site, and the first site has
  // no other to be paired with.
  return true;
}

bool CreerTrajet(uint32_t origine, uint32_t destination, int32_t delai) {
  TSites& s = SitesDeLaBase();
  TypeTrajetSite* t = Trajets();
  // Both ends must exist, and the server is sent these numbers rather than the local record
  // numbers.
  const uint32_t numeroOrigine = s.NumeroSite(origine);
  const uint32_t numeroDestination = s.NumeroSite(destination);
  if (t == nullptr || numeroOrigine == 0 || numeroDestination == 0) return false;
  CommandeEnCours commande(CM_CREER_TRAJETSITE);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[12];
    Int32(payload, static_cast<int32_t>(numeroOrigine));
    Int32(payload + 4, static_cast<int32_t>(numeroDestination));
    Int32(payload + 8, delai);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_CREER_TRAJETSITE, 0, sizeof payload, payload, false, &ident, 4) == 0) return false;
    return PositionnerTrajetSite(ident);
  }
  *t = TypeTrajetSite{0, CompteursSequence[kCompteurTrajets] + 1, origine, destination, delai};
  XiInserer(t);
  if (StatutXi != XiTrouve) return false;
  // As for sites, the counter moves only once the insertion has succeeded.
  ++CompteursSequence[kCompteurTrajets];
  NotifierModificationTable(kOperationInsertion, s.NumeroTableTrajets(), 0);
  MarquerBaseModifiee();
  return true;
}

bool SupprimerTrajetCourant() {
  TypeTrajetSite* t = Trajets();
  if (t == nullptr || XiNumeroCourant(t) == 0) return false;
  CommandeEnCours commande(CM_SUPPRIMER_TRAJETSITE);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_SUPPRIMER_TRAJETSITE, t->Ident, 0, nullptr, false, nullptr, 0) != 0;
  // Notified before the deletion, while the record buffer still holds the ident.
  NotifierModificationTable(kOperationSuppression, SitesDeLaBase().NumeroTableTrajets(), t->Ident);
  XiSupprimer(t);
  MarquerBaseModifiee();
  return true;
}

bool TraiterCommandeParametresSites(uint32_t commande, const void* payload, int32_t taille, int32_t parametre) {
  TSites& s = SitesDeLaBase();
  const auto* o = static_cast<const uint8_t*>(payload);
  // A byte setting without its payload is ignored but still answered true, since the command
  // itself was recognised.
  const bool octet = o != nullptr && taille >= 1;
  switch (commande) {
    case CM_MODIFIER_ACTIVATIONSITE:
      // Each setter is called with force, so the value is stored here and not sent to the server
      // again.
      if (octet) s.FixerGestionSitesActive(o[0], true);
      return true;
    case CM_MODIFIER_ACTIVATIONPAUSESITE1:
    case CM_MODIFIER_ACTIVATIONPAUSESITE1 + 1:
    case CM_MODIFIER_ACTIVATIONPAUSESITE1 + 2:
      if (octet) s.FixerPauseActive(static_cast<int32_t>(commande - CM_MODIFIER_ACTIVATIONPAUSESITE1) + 1, o[0], true);
      return true;
    case CM_MODIFIER_POSITIONPAUSESITE1:
    case CM_MODIFIER_POSITIONPAUSESITE1 + 1:
    case CM_MODIFIER_POSITIONPAUSESITE1 + 2:
      s.FixerPositionPause(static_cast<int32_t>(commande - CM_MODIFIER_POSITIONPAUSESITE1) + 1, parametre, true);
      return true;
    case CM_MODIFIER_MAXCHANGEMENTSPROFSSITE:
      s.FixerMaxChangementsSite(0, parametre, true);
      return true;
    case CM_MODIFIER_MAXCHANGEMENTSELEVESSITE:
      // Genre 1 stands for all four student genres, which share one field.
      s.FixerMaxChangementsSite(1, parametre, true);
      return true;
    default:
      return false;
  }
}

// The call is made for its effect of creating the object; its tables are made separately by
// CreerTables.
void InitialiserModuleSites() { SitesDeLaBase(); }

// The destructor also destroys both tables, so pointers into them are invalid after this.
void FinaliserModuleSites() { sites.reset(); }
