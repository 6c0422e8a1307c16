#pragma once
// The texts of a page of the older print path: the names of resources and of their kinds as titles
// and course blocks show them, the period printed, the title line with its calendar band, the line
// of the establishment, date and page number above it, and the footer block: the class's calendar
// periods or the resources of a grouping, the teacher's service table, the free footer text.
//
// Every visible text is a translation key; a missing record gives an empty part, never an error.

#include <cstdint>
#include <string>

namespace velcor::rapports::ancien {

// Options of the printed kind's settings (copied by the drivers for each print).
inline uint8_t ModeTitre = 2;
inline bool AvecEffectif = false;
inline bool AvecDatesSemaines = true;
inline bool NomsDePeriodes = false;
inline bool AvecNumerosSemaines = false;
inline bool BandeauCalendrier = true;
inline bool PlanningParGenre = false;
inline bool UneGrilleParSemaine = false;
inline bool UneLigneParSemaine = false;
inline bool AvecDateHeure = false;
inline bool AvecNumeroPage = false;
inline bool ImprimerPeriodes = false;
inline bool AvecComposantes = false;
inline bool AvecService = false;
inline int32_t ChoixNFoisM = 1;
inline int32_t HauteurLigneHaut = 0;
inline int32_t GrilleGaucheMiseEnPage = 0;
inline bool LibelleLongDiplome = false;
inline bool SansProfesseurs = false;
inline bool SansCodeProfesseurs = false;
inline bool SansCivilite = false;
inline bool SansPrenom = false;
inline bool SansLibelleDiplome = false;
inline bool SansCodeDiplome = false;
// Sites are shown in the course blocks.
inline bool AvecSites = false;
// The print kind's settings numbered 0..5 (2 to 4: the class kinds), and the footer texts of the
// print kind's and of the planning print's settings.
inline int32_t IndiceParametresImpression = 0;
inline std::string TextePiedImpression;
inline std::string TextePiedPlanning;
// What the main window shows while the print runs, as the drivers read it: the students as its
// kind of data, a planning or occupation display.
inline bool ElevesAffiches = false;
inline bool AffichagePlanning = false;

// The printed resource current for the scope, the previous current record back afterwards.
class RessourceImprimeeCourante {
 public:
  RessourceImprimeeCourante();
  ~RessourceImprimeeCourante();
  RessourceImprimeeCourante(const RessourceImprimeeCourante&) = delete;
  RessourceImprimeeCourante& operator=(const RessourceImprimeeCourante&) = delete;

 private:
  bool garde_ = false;
};

// The user's choice of calendar week numbers, and the label of school week n by it.
bool SemainesCalendaires();
std::string LibelleDeSemaine(int32_t semaine);

void LibelleGenreCourt(uint8_t genre, std::string& texte);
void LibelleGenre(uint8_t genre, bool pluriel, std::string& texte);
void NomSiteCours(uint32_t site, std::string& texte);
void JoindreTexte(bool ajouter, const std::string& texte, const std::string& partie, std::string& resultat, bool avant);
// The current resource's code before the text, unless codes are hidden.
void PrefixerCode(const std::string& texte, std::string& resultat);
void NomRessourceBloc(std::string& texte);
void NomRessourceTitre(std::string& texte);
void TextePeriode(bool force, std::string& texte);
void ImprimerTitre(int32_t jour, int32_t colonne, std::string& titre);
void ImprimerTitreMois(int32_t mois, int32_t colonne, bool avecAnnee, uint16_t annee);
void ImprimerLigneHaut(int32_t& numeroPage);
void ImprimerPied(int32_t& numeroPage);
void ImprimerPeriodesCalendrier(int32_t& y);
void ImprimerRessourcesFilles(int32_t& y);
void ImprimerTextePied(int32_t y);
void AjouterMotLigne(const std::string& mot, std::string& texte, std::string& ligne);

// The title's font is lowered until the title is narrower than the width; at height 1 the title is
// shortened instead, with a final ".", so that the loop ends whatever the width.
void AjusterTitre(std::string& titre, int32_t largeur);

}  // namespace velcor::rapports::ancien
