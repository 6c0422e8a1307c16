#pragma once
// The texts of resources that lists, sheets, grid captions and reports show: fields as text, labels
// by kind (teachers with code, civility and first name; groups and parts with their class and
// partition; rooms with their room group; long labels), headcounts, hour and service figures and a
// few derived texts. Every routine reads the resource table's current record, or the record given
// (its cursor kept); a missing record gives an empty text.
//
// What lives on other floors or in units not built yet comes through `ServicesTextes`; a hook left
// empty gives the answer written beside it.

#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

struct ServicesTextesRessourcesType {
  // The base's week filter (every week) and whether teachers' services are weekly (no).
  TCrochet<TypeDomaineHebdomadaire()> SemainesFiltre{"ServicesTextes.SemainesFiltre", "courses/ModulesCours", kDomaineComplet};
  TCrochet<bool()> ServiceHebdomadaire{"ServicesTextes.ServiceHebdomadaire", "data/tables/TextesRessources", false};
  // A teacher status's name and T2-to-T1 ratio; unset, no name and no ratio ("", 0).
  TCrochet<std::string(uint32_t statut)> NomStatut{"ServicesTextes.NomStatut", "data/tables/Statuts", std::string()};
  TCrochet<double(uint32_t statut)> RatioT2Statut{"ServicesTextes.RatioT2Statut", "data/tables/TextesRessources", 0.0};
  // The heading of the current resource in the family of that rank for its element kind; unset, none.
  TCrochet<std::string(int32_t genreElement, int32_t rangFamille)> EnteteSousFamille{"ServicesTextes.EnteteSousFamille", "data/tables/TextesRessources", std::string()};
  // A subject's label in one of four forms: 0 label with code, 1 name, 2 full label, 3 code; unset, none.
  TCrochet<std::string(uint32_t matiere, int32_t forme)> LibelleMatiere{"ServicesTextes.LibelleMatiere", "screens/resources", std::string()};
  // A subject's rank in the subjects' first index (its record number by default).
  TCrochet<int32_t(uint32_t matiere)> RangMatiere{"ServicesTextes.RangMatiere", "courses/ModulesCours", Repli([](uint32_t matiere) { return static_cast<int32_t>(matiere); })};
  // The classes list's preferences: show the partition, show the class of a part (both off by
  // default, as in a new user configuration).
  TCrochet<bool()> ListeClassesAvecPartition{"ServicesTextes.ListeClassesAvecPartition", "screens/resources", false};
  TCrochet<bool()> ListeClassesAvecClasse{"ServicesTextes.ListeClassesAvecClasse", "screens/resources", false};
  // The courses of a resource over all weeks, with their place, state, kind and the link's weeks
  // (none). The visit only reads what it is given: it moves no table.
  TCrochet<void(uint32_t ressource, const std::function<void(uint32_t place, uint8_t etat, uint8_t genre,
                                                                 const TypeDomaineHebdomadaire& semaines)>&)>
      ParcourirCoursRessource{"ServicesTextes.ParcourirCoursRessource", "courses/ModulesCours", SansEffet};
};
extern ServicesTextesRessourcesType ServicesTextes;

// The unit's start gives the texts what the resource units already know: the T2-to-T1 ratio of a
// status, from the status values they read (`LireStatut`). Its end takes it back.
void InitialiserModuleTextesRessources();
void FinaliserModuleTextesRessources();
// The T2-to-T1 ratio of a status: what is left of the quota after T1, T3 and the flat T2, over T1;
// 0 when T1 is 0 or less.
double RatioT2DuStatut(const StatutEnseignant& statut);

// Colours of the sixteen-colour palette (Windows RGB values), black first.
inline constexpr uint32_t kCouleursEGA[16] = {0x000000, 0x800000, 0x008000, 0xFFFF00, 0x0000FF, 0x800080,
                                              0x000080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF80,
                                              0x8080FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// Which optional columns a teachers' hours print shows (its 13th, 14th and 16th): all at start.
extern uint8_t DrapeauxImpressionHeuresEnseignants;

// Fields.
std::string NomRessource(uint32_t ressource);
std::string PrenomRessource();
std::string PrenomRessourceDe(uint32_t ressource);
std::string TexteIdentifiant();
std::string TexteNomJeuneFille();
std::string TexteAdresse1();
std::string TexteAdresse2();
std::string TexteCodePostal();
std::string TexteTelFixe();
std::string TexteTelPortable();
std::string TexteEmail();
std::string TexteEmailDe(uint32_t ressource);
std::string TexteEmailMasque(bool masque);
std::string TexteMotDePasse(bool masque);
std::string TexteDateRessource();
std::string TexteVille();
std::string CiviliteRessourceCourante();
std::string CiviliteRessource(uint32_t ressource);
std::string NomStatutRessourceCourante();
std::string ProprietaireRessourceCourante();
// Kinds 1 to 4: appends the code to the text; other kinds clear it.
void TexteCodeGroupeOuPartie(std::string& texte);
std::string TextePartitionDeLaPartie();
std::string TexteClasseDeLaPartie();
std::string NomGroupeDeSallesDeLaSalle();
double RatioStatutRessource();
std::string TexteCalendrierRessource();
std::string SousFamilleRessourceCourante(const int32_t (&rangs)[7]);

// Headcounts and counts.
std::string TexteEffectif();
std::string TexteEffectifDe(uint32_t ressource);
std::string TexteEffectifAffiche();
std::string TexteEffectifSaisi();
std::string TexteEffectifCalcule();
std::string TexteNombreSalles();
int32_t NombreJoursPresence();
std::string TexteNombreJoursPresence();
std::string TexteIdentifiantsEleves();
std::string TexteIdentifiantsElevesComposantes();
std::string TexteMatieresRessource();
std::string TexteNomsMatieresRessource();
std::string TexteLibellesMatieresRessource();
std::string TexteCodesMatieresRessource();

// Labels.
std::string NomCompletEnseignant(bool avecCivilite, bool avecPrenom);
std::string NomCompletEnseignantDe(uint32_t ressource, bool avecCivilite, bool avecPrenom);
std::string LibelleEnseignant(bool avecCode, bool avecCivilite, bool nomComplet, const std::string& separateur,
                              bool avecPrenom);
std::string LibelleEnseignantDe(uint32_t ressource, bool avecCode, bool avecCivilite, bool nomComplet,
                                const std::string& separateur, bool avecPrenom);
std::string LibelleGroupeOuPartie(bool avecCode, bool avecPartition, bool avecClasse);
std::string LibelleGroupeOuPartieDe(uint32_t ressource, bool avecCode, bool avecPartition, bool avecClasse);
std::string LibelleGroupeOuPartieComplet(bool avecCode, bool libelleComplet, bool avecLibelleClasse,
                                         const std::string& separateur, bool avecPartition, bool avecClasse);
std::string LibelleSalle(bool avecGroupeDeSalles);
std::string LibelleSalleDe(uint32_t ressource, bool avecGroupeDeSalles);
std::string LibelleSalleComplet(bool avecCode, bool libelleComplet, bool avecLibelleSalle,
                                const std::string& separateur, bool avecGroupeDeSalles);

// Hour and service texts: decimal gives hours and hundredths; otherwise hours, the separator (the
// text of "SupConstH" for the maximum hours, the hour letter for the others) and minutes. `large`
// writes the hours on two places at least (and groups thousands where said).
std::string TexteMaxHeuresJour(bool decimal, bool large, const std::string& separateur = std::string());
std::string TexteMaxHeuresHebdo(bool decimal, bool large, const std::string& separateur = std::string());
std::string TexteVolumeRessource(bool decimal, bool large, const std::string& separateur = std::string());
// The minutes of the current teacher, class or group over the working weeks, whichever of its two
// totals holds them (the list's volume is the year's when services count per year).
std::string TexteOccupationPeriodeRessource(bool decimal, bool large, const std::string& separateur = std::string());
std::string TexteServiceAnnuel(bool decimal, bool large, const std::string& separateur = std::string());
std::string TexteServiceRealise(bool decimal, bool large, const std::string& separateur = std::string());
std::string TexteEcartRealiseVolume(bool decimal, bool large, const std::string& separateur = std::string());
std::string TexteEcartService(bool decimal, bool large, const std::string& separateur = std::string());
int32_t EcartServiceCentiemes();
