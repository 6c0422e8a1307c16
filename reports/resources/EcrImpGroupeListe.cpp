/*
 * Prepares and draws the printed list of groups, one row for each group or component. RemplirLigne
 * copies the current resource into a TypeLigneImpGroupe, and DessinerValeur later draws one column
 * from that stored row. The two are tied by the row's layout and by the resource kind kept in it,
 * which separates a group from its components.
 */
#include "reports/resources/EcrImpGroupeListe.h"

#include <memory>

#include "data/tables/ComposantesGroupes.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "kernel/Traduction.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

// The base class gets the row's size in bytes and hands rows over as untyped pointers. The type
// measured here must therefore stay the one that RemplirLigne and DessinerValeur cast to.
TFicheImpGroupeListe::TFicheImpGroupeListe()
    : TFicheImpRessourceListe(MembresListesRessources()[2], static_cast<int32_t>(sizeof(TypeLigneImpGroupe))) {}

void TFicheImpGroupeListe::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreGroupe, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

// Answers only for the two headcount columns; an empty optional means that this class has no say
// on the column.
std::optional<bool> TFicheImpGroupeListe::OffreColonne(const std::string& id) const {
  if (id == "ColGroupeEffCalcule" || id == "ColGroupeEffSaisi") return true;
  return std::nullopt;
}

bool TFicheImpGroupeListe::AvecComposantes() const { return shell::ZoneDonnees.DrapeauxListes[kGenreGroupe]; }

void TFicheImpGroupeListe::Trier(uint8_t quel, bool rafraichir) { ecrans::TrierGroupes(quel, false, rafraichir); }

// Works on the current record of the resources table, which must already be placed on the row's
// resource.
void TFicheImpGroupeListe::RemplirLigne(void* ligne) {
  auto* l = static_cast<TypeLigneImpGroupe*>(ligne);
  const TypeRessource& r = *TableRessources;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  l->Genre = 0;
  EcrireChamp(l->Code, LireChaineCourte(r.Code, kLongueurCode));
  EcrireChamp(l->Nom, LibelleGroupeOuPartie(false, ServicesTextes.ListeClassesAvecPartition(), ServicesTextes.ListeClassesAvecClasse()));
  // Groups and components fill different fields. A component's entered headcount is not written
  // here, so that cell shows whatever the row held beforehand.
  if (r.Genre == kGenreGroupe) {
    EcrireChamp(l->EffectifCalcule, TexteEffectifCalcule());
    EcrireChamp(l->EffectifSaisi, TexteEffectifSaisi());
    EcrireChamp(l->Occupation, TexteVolumeRessource(false, false));
  } else {
    // A component's headcount as it is taken into account, 0 included.
    EcrireChamp(l->EffectifCalcule, std::to_string(EffectifRessource()));
    EcrireChamp(l->Occupation, TexteOccupationPeriodeRessource(false, false));
  }
  EcrireChamp(l->Proprietaire, LireChaineCourte(r.Proprietaire, kLongueurProprietaire));
  l->Visible = VisibiliteRessourceDe(numero);
  // The mark follows the visibility value just stored: any value other than 0 gives the mark, 0 an
  // empty text.
  EcrireChamp(l->MarqueVisible, l->Visible != 0 ? Marque : std::string());
  // The kind is tested first, so the question is put only for a group; a component's row always
  // holds 0.
  l->SansComposante = r.Genre == kGenreGroupe && GroupeSansComposante() ? 1 : 0;
  l->GenreRessource = r.Genre;
  l->Partition = static_cast<int32_t>(r.NumeroPartition);
  // Kept as a plain integer in the row and cast back to a colour when the cell is drawn.
  l->CouleurPartition = static_cast<int32_t>(CouleurPartitionCourante());
  EcrireChamp(l->Identifiant, Rogner(LireChaineCourte(r.Identifiant, kLongueurIdentifiant)));
}

void TFicheImpGroupeListe::DessinerValeur(listes::TQRVCLBande& b, platform::Canevas& c, platform::TRect& r,
                                         int32_t numero, const void* ligne) {
  const auto& l = *static_cast<const TypeLigneImpGroupe*>(ligne);
  // Captures the band, canvas and rectangle by reference, which is enough because it is used only
  // during this call.
  const auto texte = [&](const std::string& t, unsigned format) { listes::DessinerTexteColonne(b, c, r, t, format); };
  const bool tete = l.GenreRessource == kGenreGroupe;
  // The numbers select columns and do not follow the filling order: the entered headcount is 4 and
  // the calculated one 5. A number outside 1 to 8 draws nothing.
  switch (numero) {
    case 1:
      DessinerCelluleComposante(b, c, r, Champ(l.Code), tete, AvecComposantes(), false, l.GenreRessource,
                                static_cast<platform::TColor>(l.CouleurPartition));
      return;
    case 2:
      // Only the name cell passes on that a group has no component; the code cell above always
      // passes false.
      DessinerCelluleComposante(b, c, r, Champ(l.Nom), tete, AvecComposantes(), l.SansComposante != 0, l.GenreRessource,
                                static_cast<platform::TColor>(l.CouleurPartition));
      return;
    case 3: texte(Champ(l.Occupation), kDroite); return;
    case 4: texte(Champ(l.EffectifSaisi), kDroite); return;
    case 5: texte(Champ(l.EffectifCalcule), kDroite); return;
    case 6: texte(Champ(l.Proprietaire), kGauche); return;
    case 7: DessinerVisibilite(b, c, r, NoirEtBlanc(), l.Visible, Champ(l.MarqueVisible)); return;
    case 8: texte(Champ(l.Identifiant), kGauche); return;
    default: return;
  }
}

bool ImprimerListeGroupes(bool requeteSeule) {
  return LancerImpressionListe(requeteSeule, [] { return std::make_unique<TFicheImpGroupeListe>(); });
}

}  // namespace velcor::ressources
