#pragma once
// The presence-weeks prints: one row per resource with a few identity columns and a strip of the
// 52 weeks of the school year in which its presence weeks are marked. The teachers' screen
// (`TFicheImpEnseignantDomaineDePresence`, 9014) is here with the frame the diplomas' screen
// (EcrImpDiplomeDomaineDePresence.h) shares.
//
// Columns: a fixed subset of the catalogue's kind (5 or 9, those of the list prints). The screen
// offers only those in memory: the catalogue's offered and printed bits stay as the user left them
// for the list prints (the diplomas' presence column is offered and printed without being written).
// The name and presence columns stay printed.
//
// Rows: the resources of the selection, of the extraction or of all, in the list's order (the
// print has no sort of its own), kept as the relations they print without a print-row table; the
// cells read the resource when they draw.
//
// Two title lines: every column but the presence column has one heading over both; the presence
// column has its caption on the first and the month bands with their names on the second. The
// strip of a cell w wide is 52 × (w div 52) wide from the cell's left; the months are placed on it
// by the days from the year's first date (a scale in pixels per 1000 days, as MulDiv gives it),
// their bands filled alternately with the two background colours in colour print; a week present
// is a box of the presence colour in colour, gray in black and white. Each data cell is framed on
// its left and right; the top on a page's first row, the bottom on a page's last row and the
// report's last.
//
// Colours: three 32-bit colours in the screen's area of its print-settings record:
//   1004 presence week | 1008 first month background | 1012 second month background
// (little-endian). Example, the defaults: 00 FF FF 00 | 14 00 00 80 | 00 00 00 80 (aqua, the
// button highlight and the scroll bar system colours).

#include <array>
#include <cstdint>

#include "reports/resources/ImpressionListesRessources.h"

class QWidget;

namespace velcor::ressources {

struct TCouleursPresence {
  platform::TColor Semaine, Fond1, Fond2;
  bool operator==(const TCouleursPresence&) const = default;
};
TCouleursPresence CouleursPresenceParDefaut();
TCouleursPresence LireCouleursPresence(const uint8_t* zone);
void EcrireCouleursPresence(const TCouleursPresence& couleurs, uint8_t* zone);

// A month band of a strip: its extent in pixels and its month.
struct TBandeMoisPresence {
  int32_t Gauche, Droite;  // the band's first and last pixel
  int32_t Mois;            // 1..12
  int32_t Frontiere;       // the boundary after it
};
// The bands of a strip `largeurSemaine` pixels a week from `gauche`, for a year from its first date.
std::vector<TBandeMoisPresence> BandesMoisPresence(int32_t gauche, int32_t largeurSemaine, TDateTime premiereDate);

inline constexpr uint32_t kNumeroImpressionPresenceEnseignants = 9014;
inline constexpr uint32_t kNumeroImpressionPresenceDiplomes = 9037;

struct TypeLignePresence {
  uint32_t Numero;
  uint8_t Genre;
  uint32_t Relation;
};

class TFicheImpDomaineDePresence : public TFicheImpRessourceListe {
 public:
  TFicheImpDomaineDePresence(const MembreListeRessources& membre, std::vector<std::string> colonnes,
                             std::string colonnePresence);

  TCouleursPresence Couleurs = CouleursPresenceParDefaut();

  void InitialiserLesParametres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  void AvantCalcul() override;
  std::optional<bool> OffreColonne(const std::string& identifiant) const override;
  bool ACellule(int32_t numero) const override;
  bool DessinerTitre(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, uint32_t ligne,
                     int32_t numero) override;
  void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                      const void* ligne) override;
  // A colour changed (stored at once) or the defaults put back.
  void ChangerCouleur(int32_t quelle, platform::TColor couleur);
  void RetablirCouleurs();

  // The rows in the list's order, a selection too; the cursor shows the list's sort column.
  bool AvecTriImpression() const override { return false; }
  std::vector<uint32_t> ElementsAImprimer() override;

  // The sides of a data cell by its row's place (left and right always).
  static uint8_t CotesLigne(const listes::TEtatLigne& etat);

 protected:
  // A row keeps its relation; its cells read the resource when they draw.
  void RemplirLigne(void* ligne) override;
  bool AllerAElement(uint32_t relation) override;
  bool ElementPresent(uint32_t relation) const override;
  // The text of a column (not the presence column) for the current resource.
  virtual std::string TexteColonne(const std::string& identifiant) const;
  // The name and code cells of the diplomas draw their components.
  virtual void DessinerTexte(listes::TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                             const std::string& identifiant, const std::string& texte, unsigned format);

  std::vector<std::string> colonnes_;
  std::string presence_;
  uint32_t relationCourante_ = 0;

 private:
  void DessinerBande(listes::TQRVCLBande& b, platform::Canevas& c, const platform::TRect& r, bool titre);
};

class TFicheImpEnseignantDomaineDePresence : public TFicheImpDomaineDePresence {
 public:
  TFicheImpEnseignantDomaineDePresence();
  void FormCreate() override;
  void Trier(uint8_t quel, bool rafraichir) override;
};

// The colour box of the screen's options tab: the three colours (a click opens the colour dialog)
// and the button that puts the defaults back.
QWidget* CreerBoiteCouleursPresence(TFicheImpDomaineDePresence& fiche);

bool ImprimerPresenceEnseignants(bool requeteSeule);
// Opens a presence screen through the launcher, with its colour box.
bool LancerImpressionPresence(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpDomaineDePresence>()>& creer);

}  // namespace velcor::ressources
