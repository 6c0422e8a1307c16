#pragma once
// The sites of the establishment, the travel times between them and the site settings, owned by the
// one `TSites` object of the process (`SitesDeLaBase`).
//
// Stored site (".SIT"), 40 bytes, no id:
//   offset 0   4 bytes  number (uint32): the site's identity in stored records and commands
//   offset 4   31 bytes name: length byte, up to 30 characters
//   offset 35  1 byte   0
//   offset 36  4 bytes  colour (int32)
// Stored travel record (".TSI"), 16 bytes: number, origin site's number, destination site's number,
// delay (int32 each). Example: from site 1 to site 2, not before the next week, record number 5:
// 05 00 00 00 | 01 00 00 00 | 02 00 00 00 | 01 00 00 80.
//
// A delay is one int32: 0 no delay; 1 and more a travel time in minutes; −1 not before the next day,
// −2 the day after, −N not before N days; 0x80000001, 0x80000002, 0x80000003 not before the next week,
// fortnight, month.
//
// Site settings, 36 bytes as the base's general section holds them:
//   0 management (0 inactive, 1 changes at any time, 2 only at the pauses), 3 bytes 0;
//   4, 12, 20 pause 1, 2, 3 active (1 byte, 3 bytes 0); 8, 16, 24 their slots (int32);
//   28 the teachers' maximum site changes a day; 32 the students' resources' maximum (int32).
//
// Sites (entity 0x30) and travel records (0x31) change through table commands and come back as the
// registry's orders; the settings (0x32) follow the settings pattern with a force flag.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "platform/core/Flux.h"

inline constexpr uint32_t CM_CREER_SITES_PAR_DEFAUT = 0x80300000;
inline constexpr uint32_t CM_CREER_SITE = 0x80300100;
inline constexpr uint32_t CM_MODIFIER_NOM_SITE = 0x80300201;
inline constexpr uint32_t CM_MODIFIER_COULEUR_SITE = 0x80300203;
inline constexpr uint32_t CM_SUPPRIMER_SITE = 0x80300300;
inline constexpr uint32_t CM_CREER_TRAJETSSITE_PAR_DEFAUT = 0x80310000;
inline constexpr uint32_t CM_CREER_TRAJETSITE = 0x80310100;
inline constexpr uint32_t CM_MODIFIER_DUREETRAJET_TRAJETSITE = 0x80310201;
inline constexpr uint32_t CM_SUPPRIMER_TRAJETSITE = 0x80310300;
inline constexpr uint32_t CM_MODIFIER_ACTIVATIONSITE = 0x80320201;
inline constexpr uint32_t CM_MODIFIER_ACTIVATIONPAUSESITE1 = 0x80320202;
inline constexpr uint32_t CM_MODIFIER_POSITIONPAUSESITE1 = 0x80320205;
inline constexpr uint32_t CM_MODIFIER_MAXCHANGEMENTSPROFSSITE = 0x80320208;
inline constexpr uint32_t CM_MODIFIER_MAXCHANGEMENTSELEVESSITE = 0x80320209;

inline constexpr int32_t kLongueurNomSite = 30;
inline constexpr int32_t kTailleSiteStocke = 40;
inline constexpr int32_t kTailleTrajetStocke = 16;
inline constexpr int32_t kTailleParametresSites = 36;
inline constexpr int32_t kSemaineProchaine = static_cast<int32_t>(0x80000001u);
inline constexpr int32_t kQuinzaineProchaine = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t kMoisProchain = static_cast<int32_t>(0x80000003u);
// The colour of button faces (a system colour of the class library's encoding).
inline constexpr int32_t kCouleurFaceBouton = static_cast<int32_t>(0xFF00000Fu);
inline constexpr uint32_t kAucunSite = 0;

struct TypeSite {
  int32_t Ident = 0;
  uint32_t Numero = 0;
  uint8_t Nom[kLongueurNomSite + 1] = {};
  int32_t Couleur = 0;
};

struct TypeTrajetSite {
  int32_t Ident = 0;
  uint32_t Numero = 0;
  uint32_t Origine = 0;      // record number of the site left
  uint32_t Destination = 0;  // record number of the site reached
  int32_t Delai = 0;
};

struct ParametresSites {
  uint8_t Gestion = 0;
  uint8_t PauseActive[3] = {};
  int32_t PositionPause[3] = {1, 0, 0};
  int32_t MaxChangementsProfesseur = 3;
  int32_t MaxChangementsEleves = 3;
};
void EncoderParametresSites(const ParametresSites& p, uint8_t (&octets)[kTailleParametresSites]);
ParametresSites DecoderParametresSites(const uint8_t (&octets)[kTailleParametresSites]);

// What the courses and resources tell of their sites, installed by their units: whether one names a
// site; the courses of a site set to none (the course command 0x8019021E on the selection); the rooms
// of a site moved to the default site ("CM_MODIFIER_SITE_RESSOURCE").
// Unset, a site counts as named, so that no deletion leaves a course or a room on it.
struct LienSitesUtilisateurs {
  TCrochet<bool(uint32_t site)> CoursDuSite{"UtilisateursSites.CoursDuSite", "courses/ModificationsCours", true};
  TCrochet<bool(uint32_t site)> RessourcesDuSite{"UtilisateursSites.RessourcesDuSite", "data/tables/CommandesRessources",
                                                 true};
  TCrochet<void(uint32_t site)> RetirerSiteDesCours{"UtilisateursSites.RetirerSiteDesCours", "courses/ModificationsCours",
                                                    SansEffet};
  TCrochet<void(uint32_t site, uint32_t parDefaut)> RepointerSallesSite{"UtilisateursSites.RepointerSallesSite",
                                                                        "data/tables/CommandesRessources", SansEffet};
};
extern LienSitesUtilisateurs UtilisateursSites;

// Where a site's name is drawn: the text and the optional colour square (a canvas of the widget floors).
class ICanevasSite {
 public:
  virtual ~ICanevasSite() = default;
  virtual int32_t CouleurPinceau() const = 0;
  virtual void FixerCouleurPinceau(int32_t couleur) = 0;
  virtual void RemplirRectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) = 0;
  virtual int32_t LargeurTexte(const std::string& texte) = 0;
  // The text in the rectangle, left-aligned and vertically centred, without margins.
  virtual void DessinerTexte(const std::string& texte, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) = 0;
};

class TSites {
 public:
  TSites();
  ~TSites();
  TSites(const TSites&) = delete;
  TSites& operator=(const TSites&) = delete;

  void CreerTables();
  void DetruireTables();
  void SauverPositions();
  void RestaurerPositions();
  void EnregistrerTables();
  void LireParametres(velcor::platform::TStream& flux);
  void EcrireParametres(velcor::platform::TStream& flux) const;
  void ParametresParDefaut();
  const ParametresSites& Parametres() const { return parametres_; }
  TypeSite*& TableSites() { return tableSites_; }
  TypeTrajetSite*& TableTrajets() { return tableTrajets_; }
  int32_t NumeroTableSites() const;
  int32_t NumeroTableTrajets() const;
  // Family 0x32: the settings' commands.
  bool TraiterCommande(uint32_t famille, uint32_t commande, const void* payload, int32_t taille, int32_t parametre);

  // Sites.
  int32_t NombreSites();
  uint32_t SiteDeRang(int32_t rang);
  uint32_t SiteDIndice(int32_t indice) { return SiteDeRang(indice + 1); }
  int32_t RangDuSite(uint32_t site);
  std::string NomDuSite(uint32_t site);
  std::string NomSiteDIndice(int32_t indice) { return NomDuSite(SiteDIndice(indice)); }
  int32_t CouleurDuSite(uint32_t site);
  uint32_t NumeroSite(uint32_t site);
  bool SiteDuNumero(uint32_t numero, int32_t genre, uint32_t& site);
  uint32_t SiteParDefautOuAucun(int32_t genre);
  static uint32_t SiteNonDefini() { return kAucunSite; }
  bool EstSiteParDefaut(uint32_t site);
  bool SiteUtilise(uint32_t site);
  bool SitesActifs() const { return parametres_.Gestion != 0; }
  bool ChangementsAuxPausesSeulement() const { return parametres_.Gestion == 2; }
  bool SitesActifsPour(const void*) const { return SitesActifs(); }
  uint8_t GestionSitesActive() const { return parametres_.Gestion; }
  bool PauseActive(int32_t pause) const;
  int32_t PositionPause(int32_t pause) const;
  int32_t MaxChangementsSite(int32_t genre) const;

  bool CreerSite(const std::string& nom, int32_t couleur);
  bool RenommerSite(uint32_t site, const std::string& nom);
  bool ModifierCouleurSite(uint32_t site, int32_t couleur);
  bool SupprimerSite(uint32_t site);

  // Travel records.
  int32_t DelaiTrajet(uint32_t trajet);
  std::string TexteDelaiDuTrajet(uint32_t trajet);
  bool DelaiTrajetDifferent(uint32_t trajet, int32_t valeur);
  std::string NomSiteDepartTrajet(uint32_t trajet);
  std::string NomSiteArriveeTrajet(uint32_t trajet);
  int32_t TrajetsTriesParNoms(std::vector<uint32_t>& trajets);
  bool ModifierDelaiTrajet(uint32_t trajet, int32_t delai);
  // The travel record between two sites, or 0.
  uint32_t TrajetEntre(uint32_t origine, uint32_t destination);

  // Settings.
  bool FixerGestionSitesActive(uint8_t valeur, bool force);
  bool FixerPauseActive(int32_t pause, uint8_t valeur, bool force);
  bool FixerPositionPause(int32_t pause, int32_t creneau, bool force);
  bool FixerMaxChangementsSite(int32_t genre, int32_t valeur, bool force);

  void DessinerNomSite(ICanevasSite& canevas, int32_t gauche, int32_t haut, int32_t droite, int32_t bas,
                       bool carreAvantTexte, uint32_t site, bool avecCarre, const std::string& texte);

  // The choices of the travel-delay dialog and the delay texts.
  static std::string TexteDelaiTrajet(int32_t valeur);
  static int32_t CategorieDelaiTrajet(int32_t valeur, int32_t& indice);
  static int32_t DelaiHeuresDIndice(int32_t indice);
  static int32_t DelaiJoursDIndice(int32_t indice);
  static int32_t DelaiSemainesDIndice(int32_t indice);
  static std::string TexteDelaiHeuresDIndice(int32_t indice) { return TexteDelaiTrajet(DelaiHeuresDIndice(indice)); }
  static std::string TexteDelaiJoursDIndice(int32_t indice) { return TexteDelaiTrajet(DelaiJoursDIndice(indice)); }
  static std::string TexteDelaiSemainesDIndice(int32_t indice) {
    return TexteDelaiTrajet(DelaiSemainesDIndice(indice));
  }
  static int32_t NombreChoixHeures();
  static int32_t NombreChoixJours() { return 14; }
  static int32_t NombreChoixSemaines() { return 3; }
  static int32_t LongueurMaxNomSite() { return kLongueurNomSite; }
  static bool EstDuree(int32_t valeur) { return valeur >= 0; }

 private:
  bool Regler(uint32_t commande, bool force, int32_t parametre, const uint8_t* octet, const std::function<void()>& stocker);

  TypeSite* tableSites_ = nullptr;
  TypeTrajetSite* tableTrajets_ = nullptr;
  ParametresSites parametres_;
};

TSites& SitesDeLaBase();

// Table-level operations, on the process's object.
bool PositionnerSite(int32_t ident);
// The site of that name (30 characters, compared without case as its index does) made current in the
// sites table of the base; otherwise its current site stays.
bool ChercherSiteParNom(const std::string& nom);
bool PositionnerTrajetSite(int32_t ident);
bool SiteStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool SiteMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
bool TrajetStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool TrajetMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);
bool CreerSitesParDefaut();
bool CreerTrajetsParDefaut();
bool CreerTrajet(uint32_t origine, uint32_t destination, int32_t delai);
bool SupprimerTrajetCourant();
bool TraiterCommandeParametresSites(uint32_t commande, const void* payload, int32_t taille, int32_t parametre);

void InitialiserModuleSites();
void FinaliserModuleSites();
