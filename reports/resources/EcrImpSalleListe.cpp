/*
 * Prints the list of rooms in two steps that share one row structure. RemplirLigne copies the
 * current room into a TypeLigneImpSalle and settles the flags for group membership, known site and
 * restricted access. DessinerValeur later turns that row into cells without going back to the
 * tables, choosing fonts, colours and pictures from the flags. The base list print provides the
 * rest, and this class answers it on sorting, offered columns and an empty list.
 */
#include "reports/resources/EcrImpSalleListe.h"

#include <memory>

#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "kernel/Traduction.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/TrisListes.h"

namespace velcor::ressources {

using listes::kBordBas;
using listes::kBordDroit;
using listes::kBordGauche;
using listes::kBordHaut;

namespace {

// The rooms' entry is found by its position alone, so reordering that table would give this print
// another list's description.
const MembreListeRessources& MembreSalles() { return MembresListesRessources()[4]; }

constexpr uint8_t kQuatreCotes = kBordHaut | kBordDroit | kBordBas | kBordGauche;

// The protection picture of a restricted room: in colour the main window's pair, in black and
// white the program's own pair.
const QImage& ImageProtection(bool noirEtBlanc, bool sansAcces) {
  // A closed room gets PROTECT_R in colour and PROTEGE in black and white; an accessible one gets
  // PROTECT_V or AUTORISE. The name is checked before the picture is fetched, so that a missing
  // one leads to the fallback pair.
  const char* nom = noirEtBlanc ? (sansAcces ? "PROTEGE" : "AUTORISE") : (sansAcces ? "PROTECT_R" : "PROTECT_V");
  if (platform::ImageNommeeExiste(nom)) return platform::ImageNommeeGardee(nom);
  // Pictures the program does not ship: the padlock for a closed room, the open one otherwise.
  return platform::ImageNommeeGardee(sansAcces ? "PROTEGE" : "CADENASSOUPLE");
}

}  // namespace

TFicheImpSalleListe::TFicheImpSalleListe()
    : TFicheImpRessourceListe(MembreSalles(), static_cast<int32_t>(sizeof(TypeLigneImpSalle))) {}

void TFicheImpSalleListe::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreSalle, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

std::optional<bool> TFicheImpSalleListe::OffreColonne(const std::string& id) const {
  // The site column is offered only while sites are active. For other columns the empty result
  // means that this class has no answer of its own.
  if (id == "ColSalleSite") return SitesDeLaBase().SitesActifs();
  return std::nullopt;
}

void TFicheImpSalleListe::Trier(uint8_t quel, bool rafraichir) { ecrans::TrierSalles(quel, false, rafraichir); }

// TableRessources must be on the room to print, because most of the helpers called here take no
// argument and read the current record.
void TFicheImpSalleListe::RemplirLigne(void* ligne) {
  auto* l = static_cast<TypeLigneImpSalle*>(ligne);
  const TypeRessource& r = *TableRessources;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  l->Genre = 0;
  // These defaults stay for a room inside a group, whose site is not looked up: its swatch is then
  // white on white and its site text is not drawn in red.
  l->CouleurSite = static_cast<int32_t>(platform::clWhite);
  l->SiteConnu = 1;
  EcrireChamp(l->Nom, LibelleSalle(false));
  EcrireChamp(l->Code, Rogner(LireChaineCourte(r.Code, kLongueurCode)));
  EcrireChamp(l->Famille, SousFamilleRessourceCourante(RangsFamillesAffichees));
  EcrireChamp(l->Capacite, TexteEffectif());
  EcrireChamp(l->NombreSalles, TexteNombreSalles());
  EcrireChamp(l->Occupation, TexteVolumeRessource(false, false));
  EcrireChamp(l->Proprietaire, LireChaineCourte(r.Proprietaire, kLongueurProprietaire));
  EcrireChamp(l->LibelleLong, LibelleLongSalleDe(numero));
  EcrireChamp(l->Identifiant, Rogner(LireChaineCourte(r.Identifiant, kLongueurIdentifiant)));
  const uint32_t groupe = GroupeDeSallesCourant();
  // A group counts as its own group and must not be shown as a member. Record 12 with group 12
  // gives 0, with group 30 it gives 1, and without a group 0.
  l->DansGroupe = groupe != 0 && groupe != numero ? 1 : 0;
  if (l->DansGroupe == 0) {
    TSites& sites = SitesDeLaBase();
    const uint32_t site = r.Salle.Site;
    // An undefined site and a site without a name end the same way: the unknown-site text,
    // SiteConnu at 0 and no colour lookup.
    const std::string nom = site != TSites::SiteNonDefini() ? sites.NomDuSite(site) : std::string();
    l->SiteConnu = nom.empty() ? 0 : 1;
    EcrireChamp(l->Site, nom.empty() ? std::string(kSiteInconnu) : nom);
    if (l->SiteConnu != 0) l->CouleurSite = sites.CouleurDuSite(site);
  }
  l->Restreinte = r.Salle.Protection != 0 ? 1 : 0;
  // Computed for restricted rooms only; DessinerValeur likewise reads SansAcces only when
  // Restreinte is set.
  if (l->Restreinte != 0) l->SansAcces = RessourceEnAccesLimite() ? 1 : 0;
  l->Visible = VisibiliteRessourceDe(numero);
  EcrireChamp(l->MarqueVisible, l->Visible != 0 ? Marque : std::string());
}

void TFicheImpSalleListe::DessinerValeur(listes::TQRVCLBande& b, platform::Canevas& c, platform::TRect& r, int32_t numero,
                                        const void* ligne) {
  const auto& l = *static_cast<const TypeLigneImpSalle*>(ligne);
  const auto texte = [&](const std::string& t, unsigned format) { listes::DessinerTexteColonne(b, c, r, t, format); };
  // The column number picks the field, so these cases must keep the order of the list's columns.
  // An unknown number draws nothing.
  switch (numero) {
    case 1: texte(Champ(l.Code), kGauche); return;
    case 2:
      if (l.DansGroupe != 0) {
        // Only the text is indented. The borders use the full cell r, so the grid stays aligned
        // with the other rows.
        platform::TRect t = r;
        t.Left += RetraitCinqMillimetres(c);
        b.DefinirPolice(c, platform::clBlack, rapports::ElementEnsemble(rapports::fsItalic));
        listes::TQRVCLBande::EcrireTexte(c, t, Champ(l.Nom), kGauche, true, ".");
        listes::TQRVCLBande::TracerBords(c, r, kQuatreCotes, platform::clBlack);
      } else {
        texte(Champ(l.Nom), kGauche);
      }
      return;
    case 3: {
      b.RemplirFond(c, r, platform::clWhite, false);
      platform::TRect t = r;
      if (!NoirEtBlanc() && l.SiteConnu != 0) {
        // The swatch inside the cell's left part, the text after it.
        const int32_t h = r.Hauteur();
        // With a row height of 20 the swatch runs from 4 to 12 across and from 4 to 16 down, and
        // the text starts at 16.
        const platform::TRect carre{r.Left + h / 5, r.Top + h / 5, r.Left + 4 * h / 5 - h / 5, r.Top + h - h / 5};
        b.RemplirFond(c, carre, static_cast<platform::TColor>(l.CouleurSite), false);
        t.Left = r.Left + 4 * h / 5;
      }
      DessinerTexteCouleur(b, c, t, Champ(l.Site), kGauche, l.SiteConnu != 0 ? platform::clBlack : platform::clRed);
      listes::TQRVCLBande::TracerBords(c, r, kQuatreCotes, platform::clBlack);
      return;
    }
    case 4: texte(Champ(l.LibelleLong), kGauche); return;
    case 5: texte(Champ(l.Famille), kGauche); return;
    case 6: texte(Champ(l.Capacite), kDroite); return;
    case 7: texte(Champ(l.NombreSalles), kDroite); return;
    case 8: texte(Champ(l.Occupation), kDroite); return;
    case 9: {
      // The background comes first, since filling it later would cover the borders, the picture
      // and the text.
      b.RemplirFond(c, r, platform::clWhite, false);
      listes::TQRVCLBande::TracerBords(c, r, kQuatreCotes, platform::clBlack);
      const int32_t retrait = RetraitCinqMillimetres(c);
      if (l.Restreinte != 0) {
        platform::TRect carre{r.Left, r.Top, r.Left + retrait, r.Bottom};
        listes::TQRVCLReport::CarreCentre(carre, 0.875);
        b.Rapport()->DessinerImage(c, carre, ImageProtection(NoirEtBlanc(), l.SansAcces != 0), platform::clWhite);
      }
      platform::TRect t = r;
      // The space of the picture is kept even for unrestricted rooms, so the owners line up down
      // the column.
      t.Left += retrait;
      b.DefinirPolice(c, platform::clBlack, l.DansGroupe != 0 ? rapports::ElementEnsemble(rapports::fsItalic) : 0);
      listes::TQRVCLBande::EcrireTexte(c, t, Champ(l.Proprietaire), kGauche, true, ".");
      return;
    }
    case 10: DessinerVisibilite(b, c, r, NoirEtBlanc(), l.Visible, Champ(l.MarqueVisible)); return;
    case 11: texte(Champ(l.Identifiant), kGauche); return;
    default: return;
  }
}

// The launcher receives a factory rather than a ready print, and its result is returned unchanged.
bool ImprimerListeSalles(bool requeteSeule) {
  return LancerImpressionListe(requeteSeule, [] { return std::make_unique<TFicheImpSalleListe>(); });
}

}  // namespace velcor::ressources
