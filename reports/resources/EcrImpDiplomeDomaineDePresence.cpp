/*
 * Prints the presence weeks of classes by describing the class list in one constant record and
 * leaving the run itself to the base class. The overrides answer what the base asks about this
 * list: how to sort it, whether parts are shown, whether the presence column is available, and how
 * the code and name cells are painted. The choice to show parts is read from the diploma list's
 * flag in the shell at each question, so the print follows that list.
 */
#include "reports/resources/EcrImpDiplomeDomaineDePresence.h"

#include <memory>

#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "kernel/Traduction.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

namespace {

// Built on the first call and kept until the program ends, so the reference handed to the base
// constructor stays valid.
const MembreListeRessources& MembrePresenceDiplomes() {
  static const MembreListeRessources membre{"TFicheImpDiplomeDomaineDePresence",
                                            kNumeroImpressionPresenceDiplomes,
                                            9,
                                            8,
                                            kGenreClasse,
                                            shell::kGenreDiplomes,
                                            "EcrImpDiplomeDomaineDePresenceTitreFenetre",
                                            "ecrImpDiplomeDomaineDePresencetitre",
                                            {"ColClasseNom", "ColClassePresents"},
                                            "",
                                            nullptr,
                                            1,
                                            SourceSelection::ListeRessources,
                                            &colonnes::IndiceColonneClasse,
                                            21,
                                            ecrans::GenreTri::Diplomes};
  return membre;
}

}  // namespace

TFicheImpDiplomeDomaineDePresence::TFicheImpDiplomeDomaineDePresence()
    : TFicheImpDomaineDePresence(MembrePresenceDiplomes(),
                                 {"ColClasseCode", "ColClasseNom", "ColClasseNbJoursPresent", "ColClassePresents",
                                  "ColClasseIdentifiant"},
                                 "ColClassePresents") {}

void TFicheImpDiplomeDomaineDePresence::FormCreate() {
  // A non-empty error text is the only signal given here; the form is not closed or changed.
  if (NombreRessourcesDuGenre(kGenreClasse, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpDiplomeDomaineDePresence::Trier(uint8_t quel, bool rafraichir) { ecrans::TrierDiplomes(quel, false, rafraichir); }

bool TFicheImpDiplomeDomaineDePresence::AvecComposantes() const { return shell::ZoneDonnees.DrapeauxListes[kGenreClasse]; }

std::optional<bool> TFicheImpDiplomeDomaineDePresence::OffreColonne(const std::string& id) const {
  // Answered before the base is asked, so the base cannot withhold this column.
  if (id == presence_) return true;
  return TFicheImpDomaineDePresence::OffreColonne(id);
}

std::optional<bool> TFicheImpDiplomeDomaineDePresence::ImpressionColonne(const std::string& id) const {
  if (id == presence_) return true;
  // No value means this class takes no decision on the column.
  return std::nullopt;
}

void TFicheImpDiplomeDomaineDePresence::DessinerTexte(listes::TQRVCLBande& b, platform::Canevas& c, const platform::TRect& r,
                                                     const std::string& id, const std::string& texte, unsigned format) {
  // The genre comes from the current resource record, so the table must stand on the row's
  // resource when the cell is painted.
  const uint8_t genre = TableRessources->Genre;
  if (!AvecComposantes() || (id != "ColClasseCode" && id != "ColClasseNom")) {
    TFicheImpDomaineDePresence::DessinerTexte(b, c, r, id, texte, format);
    return;
  }
  platform::TRect t = r;
  rapports::TFontStyles style = 0;
  if (genre == kGenreClasse) {
    style = rapports::ElementEnsemble(rapports::fsBold);
  } else if (genre == kGenreTD || genre == kGenreOption) {
    style = rapports::ElementEnsemble(rapports::fsItalic);
    // With a cell 40 high, the square starts 10 in from the left and top, is 20 wide, and the text
    // starts 40 further right.
    const int32_t h = r.Hauteur();
    const platform::TRect carre{r.Left + h / 4, r.Top + h / 4, r.Left + h / 4 + h / 2, r.Top + h / 4 + h / 2};
    b.RemplirFond(c, carre, CouleurPartitionCourante(), true);
    t.Left += h;
  }
  // This path bypasses the base drawing, so the font must be set here for each cell.
  b.DefinirPolice(c, platform::clBlack, style);
  listes::TQRVCLBande::EcrireTexte(c, t, texte, format, true, ".");
}

bool ImprimerPresenceDiplomes(bool requeteSeule) {
  return LancerImpressionPresence(requeteSeule, [] { return std::make_unique<TFicheImpDiplomeDomaineDePresence>(); });
}

}  // namespace velcor::ressources
