/*
 * Turns the chosen groups into typed in-memory rows, then draws those rows cell by cell in a
 * two-column table. The option boxes store their values at once, and these values steer the next
 * fill. RemplirLignesImpression loads each group's composition, writes its rows and breaks the
 * pages itself by counting them. It also measures the texts, so DefinirColonnes depends on the
 * last fill. The cell drawers are plain functions that reach the running print and its current row
 * through FicheEnImpression and LigneEnImpression. A fill moves shared table positions and may
 * write extraction marks, so destructors put both back.
 */
#include "reports/resources/EcrImpGroupeParties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <cmath>
#include <memory>
#include <utility>

#include "data/tables/CompositionGroupe.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "screens/resources/EcrAffComposante.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::TEtatLigne;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// Each capacity is one less than its array in LigneImpressionComposante (Texte[87], Effectif[11]),
// since the first byte holds the length. Change both together.
constexpr int32_t kLongueurTexte = 86, kLongueurEffectif = 10;

// Cuts by bytes, so a 90-byte title keeps its first 86. Callers cut before storing and measuring,
// so the column width is based on the text that is really printed.
std::string Couper(std::string t) {
  if (t.size() > static_cast<std::size_t>(kLongueurTexte)) t.resize(kLongueurTexte);
  return t;
}

// The eye of the visibility, crossed in red for a hidden group, in the left fifteenth of the cell.
int DessinerOeil(TQRVCLBande& b, Canevas& c, const TRect& r, bool visible) {
  // With a cell 1500 units wide the picture gets the leftmost 100, before CarreCentre reduces that
  // area to a centred square.
  TRect carre{r.Left, r.Top, r.Left + r.Largeur() / 15, r.Bottom};
  listes::TQRVCLReport::CarreCentre(carre, 0.875);
  b.Rapport()->DessinerImage(c, carre, platform::ImageNommeeGardee("OEIL"), platform::clWhite);
  if (!visible) {
    c.Pen.Couleur = platform::clRed;
    c.Pen.Largeur = 4;
    c.MoveTo(carre.Left, carre.Top);
    c.LineTo(carre.Right, carre.Bottom);
    c.MoveTo(carre.Right, carre.Top);
    c.LineTo(carre.Left, carre.Bottom);
    // The width goes back to 1 so that lines drawn later with this canvas are not thick.
    c.Pen.Largeur = 1;
  }
  // The caller starts its text here, two units to the right of the picture.
  return carre.Right + 2;
}

// Draws the first column. Title rows are the exception: they spread over both columns, which works
// because DessinerEffectifComposante paints nothing for that kind.
void DessinerTexteComposante(TQRVCLBande* bande, uint32_t, TEtatLigne& etat, Canevas& c, TRect& r) {
  TQRVCLBande& b = *bande;
  const TFicheImpGroupeParties* f = listes::FicheEnImpression<TFicheImpGroupeParties>();
  const LigneImpressionComposante* l = listes::LigneEnImpression<LigneImpressionComposante>();
  if (f == nullptr || l == nullptr || etat.LigneFixe || !etat.LigneLue || l->Genre == kLigneComposanteBlanche) return;
  const rapports::TFontStyles gras = rapports::ElementEnsemble(rapports::fsBold);
  switch (l->Genre) {
    case kLigneComposanteTitre: {
      TRect t = r;
      b.LimitesColonnes(t, 1, 2);
      b.RemplirFond(c, t, platform::clWhite, false);
      std::string texte = listes::LireChamp(l->Texte);
      // Colour prints show the visibility as a picture. In black and white EcrireTitres has
      // already put it into the text in words, so the picture is left out. The dash separates the
      // picture from what follows and is dropped when the picture stands alone.
      if (f->Filtre && l->VisibiliteAffichee != 0 && !f->ImpressionNoirEtBlanc) {
        t.Left = DessinerOeil(b, c, t, l->Visible != 0);
        if (!texte.empty()) texte = "- " + texte;
      }
      b.DefinirPolice(c, platform::clBlack, gras);
      c.Fond = platform::ModeFond::Transparent;
      TQRVCLBande::EcrireTexte(c, t, texte, listes::kTexteGauche, false, "");
      return;
    }
    case kLigneComposanteEntete:
      b.DessinerCellule(c, r, Traduire("SupConstComposante1"), listes::kTexteCentre, listes::kCotesCellule, platform::clSilver, gras, platform::clBlack, true);
      return;
    case kLigneComposante:
      b.DessinerCellule(c, r, listes::LireChamp(l->Texte), listes::kTexteGauche, listes::kCotesCellule, platform::clWhite, 0, platform::clBlack, true);
      return;
    case kLigneAucuneComposante:
      b.DessinerCellule(c, r, Traduire("EcrImpGroupePartiesAucuneComposante"), listes::kTexteGauche, 0, platform::clWhite, 0,
                        platform::clBlack, false);
      return;
    default:
      return;
  }
}

// Only header and component rows have a second cell. For the other kinds it must stay untouched,
// because a title may run through it.
void DessinerEffectifComposante(TQRVCLBande* bande, uint32_t, TEtatLigne& etat, Canevas& c, TRect& r) {
  TQRVCLBande& b = *bande;
  const LigneImpressionComposante* l = listes::LigneEnImpression<LigneImpressionComposante>();
  if (l == nullptr || etat.LigneFixe || !etat.LigneLue) return;
  if (l->Genre == kLigneComposanteEntete)
    b.DessinerCellule(c, r, Traduire("SupConstEffectif1"), listes::kTexteCentre, listes::kCotesCellule, platform::clSilver,
                      rapports::ElementEnsemble(rapports::fsBold), platform::clBlack, true);
  else if (l->Genre == kLigneComposante)
    b.DessinerCellule(c, r, listes::LireChamp(l->Effectif), listes::kTexteDroite, listes::kCotesCellule, platform::clWhite, 0, platform::clBlack, true);
}

// The extraction marks "all" sets on the group rows, taken back on every exit: only the marks it
// set, on rows still there under the same identifier.
class MarquesGroupes {
 public:
  // Works in two passes: the unmarked group rows are noted first and modified afterwards, so no
  // row is rewritten while the walk is moving through the table. Rows already extracted are not
  // noted, and so keep their mark at the end.
  MarquesGroupes() {
    SauverPositionRelationsRessources();
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
      if (TableRelationsRessources->GenrePremiere == kGenreGroupe && TableRelationsRessources->Extraite == 0)
        marquees_.push_back({XiNumeroCourant(TableRelationsRessources), TableRelationsRessources->Ident});
    for (const auto& [numero, ident] : marquees_)
      if (XiAllerA(TableRelationsRessources, numero)) {
        TableRelationsRessources->Extraite = 1;
        XiModifier(TableRelationsRessources);
      }
    RestaurerPositionRelationsRessources();
  }
  ~MarquesGroupes() {
    SauverPositionRelationsRessources();
    // A record number alone could now belong to another row, hence the comparison with the noted
    // Ident. A row whose mark has been cleared meanwhile is not written again.
    for (const auto& [numero, ident] : marquees_)
      if (XiAllerA(TableRelationsRessources, numero) && TableRelationsRessources->Ident == ident &&
          TableRelationsRessources->Extraite != 0) {
        TableRelationsRessources->Extraite = 0;
        XiModifier(TableRelationsRessources);
      }
    RestaurerPositionRelationsRessources();
  }
  // A copy would take the marks back when it is destroyed, while the walk still needs them.
  MarquesGroupes(const MarquesGroupes&) = delete;
  MarquesGroupes& operator=(const MarquesGroupes&) = delete;

 private:
  // Record number and Ident of each row marked by this object.
  std::vector<std::pair<uint32_t, int32_t>> marquees_;
};

}  // namespace

TFicheImpGroupeParties::TFicheImpGroupeParties()
    : TFicheImpression(kNumeroImpressionGroupeParties, static_cast<int32_t>(sizeof(LigneImpressionComposante))) {
  // Held as a replaceable function, and called again each time the count or the elements are
  // needed, so it follows the list's current selection.
  Selection = [] { return RelationsSelectionneesListe(kGenreGroupe, shell::kGenreRegroupements); };
}

TFicheImpGroupeParties::~TFicheImpGroupeParties() = default;

void TFicheImpGroupeParties::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreGroupe, 0) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpGroupeParties::InitialiserLesParametres() {
  // Raised before the base defaults run, so that the next read of the options ignores the stored
  // bytes and takes the defaults.
  PremiereUtilisation = true;
  TFicheImpression::InitialiserLesParametres();
  // The page title stays hidden until the user shows it.
  Panneau().Cocher(listes::kCaseEntete, false);
}

void TFicheImpGroupeParties::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(NombreRessourcesDuGenre(kGenreGroupe, 2), true);
  p.DefinirNombreTout(NombreRessourcesDuGenre(kGenreGroupe, 1), true);
}

// At first use the zone is not read: code, occupation and headcount come out on, visibility and
// one group per page off. With a record, bytes 1, 0, 1, 0, 1 give code, headcount and one group
// per page. The first-use defaults are written out before the flag falls, and the window's boxes
// are updated last, from the final values.
void TFicheImpGroupeParties::LectureDesParametresOptionnels(const uint8_t* zone) {
  const bool stocke = !PremiereUtilisation;
  Code = stocke ? zone[0] != 0 : true;
  Occupation = stocke ? zone[1] != 0 : true;
  Effectif = stocke ? zone[2] != 0 : true;
  Filtre = stocke && zone[3] != 0;
  UnParPage = stocke && zone[4] != 0;
  if (PremiereUtilisation) EcritureDesParametres();
  PremiereUtilisation = false;
  if (OptionsLues) OptionsLues();
}

// The byte order must stay that of LectureDesParametresOptionnels, otherwise stored settings would
// change meaning.
void TFicheImpGroupeParties::EcritureDesParametresOptionnels(uint8_t* zone) const {
  zone[0] = Code ? 1 : 0;
  zone[1] = Occupation ? 1 : 0;
  zone[2] = Effectif ? 1 : 0;
  zone[3] = Filtre ? 1 : 0;
  zone[4] = UnParPage ? 1 : 0;
}

// This handler and the four after it store the whole set of options at each click, not just the
// one that changed.
void TFicheImpGroupeParties::CheckBoxRegroupCodeClick(bool coche) {
  Code = coche;
  EcritureDesParametres();
}
void TFicheImpGroupeParties::CheckBoxRegroupOccClick(bool coche) {
  Occupation = coche;
  EcritureDesParametres();
}
void TFicheImpGroupeParties::CheckBoxRegroupEffClick(bool coche) {
  Effectif = coche;
  EcritureDesParametres();
}
void TFicheImpGroupeParties::CheckBoxRegroupFiltreClick(bool coche) {
  Filtre = coche;
  EcritureDesParametres();
}
void TFicheImpGroupeParties::CheckBoxUnRegroupParPageClick(bool coche) {
  UnParPage = coche;
  EcritureDesParametres();
}
void TFicheImpGroupeParties::FormClose() { EcritureDesParametres(); }

void TFicheImpGroupeParties::AvantCalcul() {
  // Both cell drawers return at once on a fixed row, so this one receives no text from them.
  Rapport.LignesFixes = 1;
  Rapport.CoeffHauteurLigne = 1.2;
}

void TFicheImpGroupeParties::ViderLigneImpression(void* ligne) {
  // Kind 0 is a title, so a blank row needs its own kind for the drawers to skip it.
  static_cast<LigneImpressionComposante*>(ligne)->Genre = kLigneComposanteBlanche;
}

std::vector<uint32_t> TFicheImpGroupeParties::ElementsAImprimer() {
  std::vector<uint32_t> elements;
  if (TableRelationsRessources == nullptr) return elements;
  // The selection does not depend on the extraction marks and is sorted separately. Without a
  // Selection function the list is simply empty.
  if (ChoixCourant() == listes::kChoixSelection) return TrierRelationsListe(Selection ? Selection() : std::vector<uint32_t>{});
  SauverPositionRelationsRessources();
  // Ranks start at 1 and follow the current sort and marks, so the caller must set both before
  // asking for the elements. A rank that cannot be reached is skipped.
  const int32_t n = NombreRessourcesAvecComposantes(kGenreGroupe, 2, true);
  for (int32_t i = 1; i <= n; ++i)
    if (AllerARelationDeRang(kGenreGroupe, 2, i)) elements.push_back(XiNumeroCourant(TableRelationsRessources));
  RestaurerPositionRelationsRessources();
  return elements;
}

// Only a text longer than the longest so far is measured, which spares a font measurement per row.
// Starting from 10, lengths 12, 9, 12 and 15 lead to two measurements, for 12 and 15.
void TFicheImpGroupeParties::MesurerTexte(const std::string& texte) {
  if (texte.size() <= longueurTexte_) return;
  longueurTexte_ = texte.size();
  LargeurTexteColonne = LargeurTexte(texte);
}

void TFicheImpGroupeParties::MesurerEffectif(const std::string& texte) {
  if (texte.size() <= longueurEffectif_) return;
  longueurEffectif_ = texte.size();
  LargeurEffectif = LargeurTexte(texte);
}

// The row from NouvelleLigne has to be completely filled before InsererLigne adds it to the print.
void TFicheImpGroupeParties::Ligne(uint8_t genre, const std::string& texte, const std::string& effectif) {
  auto* l = static_cast<LigneImpressionComposante*>(NouvelleLigne());
  l->Genre = genre;
  texte_court::Ecrire(l->Texte, kLongueurTexte, texte);
  texte_court::Ecrire(l->Effectif, kLongueurEffectif, effectif);
  InsererLigne();
}

// The title rows of the current resource (a group, or the non-group element a walk gave).
void TFicheImpGroupeParties::EcrireTitres(bool suite) {
  // Reads the current resource, so callers must have TableRessources on the group, not on one of
  // its components.
  std::string titre = LibelleRessourceListe(Code);
  if (suite) titre += " " + Traduire("SupConstSuiteEntreParentheses");
  titre = Couper(titre);
  Ligne(kLigneComposanteTitre, titre);
  MesurerTexte(titre);
  // LignesTitre decides here whether a second row exists, and LignesEnteteContinuee uses the same
  // count. The two have to agree for continued pages.
  if (LignesTitre() < 2) return;
  std::string texte;
  if (ImpressionNoirEtBlanc && Filtre)
    texte = Couper(Traduire("SupColonVis") + " : " +
                   Traduire(VisibiliteRessource() != 0 ? "EcrImpGroupePartiesVisible" : "EcrImpGroupePartiesInvisible"));
  if (Occupation)
    texte = Couper(texte + (texte.empty() ? "" : " - ") + Traduire("SupConstOccupation1") + " : " + TexteVolumeRessource(false, false));
  if (Effectif)
    texte = Couper(texte + (Occupation && !texte.empty() ? " - " : "") + Traduire("SupConstEffectif1") + " : " + TexteEffectif());
  // Built without Ligne because this row also carries the two visibility fields. In colour, with
  // visibility as the only option, its text is empty and only the picture is drawn.
  auto* l = static_cast<LigneImpressionComposante*>(NouvelleLigne());
  l->Genre = kLigneComposanteTitre;
  texte_court::Ecrire(l->Texte, kLongueurTexte, texte);
  l->Visible = VisibiliteRessource() != 0 ? 1 : 0;
  l->VisibiliteAffichee = Filtre ? 1 : 0;
  InsererLigne();
  MesurerTexte(texte);
}

void TFicheImpGroupeParties::RemplirLignesImpression() {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return;
  // The sample texts set minimum column widths, and the lengths 10 and 5 are those of the samples,
  // so shorter texts never narrow a column.
  LargeurTexteColonne = LargeurTexte("XXXXXXXXXX");
  longueurTexte_ = 10;
  LargeurEffectif = LargeurTexte("00000");
  longueurEffectif_ = 5;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  // Runs on every exit from here on. As marques is declared later it is destroyed first, so the
  // extraction marks are already taken back when the list is sorted again and refreshed.
  struct Fin {
    ~Fin() {
      ViderCompositionGroupe();
      RestaurerPositionRelationsRessources();
      RestaurerPositionRessources();
      ecrans::TrierGroupes(2, false, true);
      ecrans::RafraichirComposantes();
    }
  } fin;
  // "All" walks every group row, marked extracted for the time of the walk.
  std::unique_ptr<MarquesGroupes> marques;
  if (ChoixCourant() == listes::kChoixTout) marques = std::make_unique<MarquesGroupes>();
  // Comes after the marking and before ElementsAImprimer, which reads the groups by rank.
  ecrans::TrierGroupes(2, false, false);
  const std::vector<uint32_t> elements = ElementsAImprimer();
  const uint32_t L = NombreLignesParPage;
  const uint32_t besoin = 2 + (Occupation || Effectif ? 1 : 0);
  for (std::size_t k = 0; k < elements.size(); ++k) {
    // A relation that can no longer be reached is left out of the print without stopping it.
    if (!AllerARelationEtRessource(elements[k])) continue;
    const uint32_t ressource = XiNumeroCourant(TableRessources);
    EnsembleCardinaux un;
    EnsembleAjouter(ressource, un);
    const int32_t n = PreparerCompositionGroupe(un) ? NombreLignesComposition() : 0;
    EnsembleLiberer(un);
    // Loading the composition may move the table, and EcrireTitres needs the group as current
    // record.
    XiAllerA(TableRessources, ressource);
    // Keeps a group's first rows together. With 40 rows per page, 38 already written and a need of
    // 3, only 2 remain, so the page is filled up and the title starts the next one. At exactly 40
    // the remainder is 0 and nothing is added.
    if (L - NombreLignes() % L < besoin) CompleterPage();
    EcrireTitres(false);
    if (n == 0) {
      Ligne(kLigneAucuneComposante, std::string());
      MesurerTexte(Traduire("EcrImpGroupePartiesAucuneComposante"));
    } else {
      Ligne(kLigneComposanteEntete, std::string());
      for (int32_t i = 1; i <= n; ++i) {
        const std::string libelle = Couper(LibelleLigneComposition(i));
        std::string effectif = EffectifLigneComposition(i);
        if (effectif.size() > static_cast<std::size_t>(kLongueurEffectif)) effectif.resize(kLongueurEffectif);
        Ligne(kLigneComposante, libelle, effectif);
        MesurerTexte(libelle);
        MesurerEffectif(effectif);
        // The page is full and components remain, so titles and header are repeated. With 40 rows
        // per page, two title rows and a header, this happens after component 37. If that
        // component is the last, no continuation is written.
        if (NombreLignes() % L == 0 && i < n) {
          XiAllerA(TableRessources, ressource);
          EcrireTitres(true);
          Ligne(kLigneComposanteEntete, std::string());
        }
      }
    }
    if (UnParPage)
      CompleterPage();
    else if (k + 1 < elements.size() && NombreLignes() % L != 0)
      AjouterLigneBlanche();
    if (ApresElement) ApresElement(elements[k]);
  }
}

void TFicheImpGroupeParties::DefinirColonnes(TQRVCLBande& bande) {
  // Page width and margins are multiplied by 10 to match the tenths of a millimetre of the
  // measured widths.
  const double zone = (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10;
  double texte = LargeurTexteColonne, effectif = LargeurEffectif;
  // Both columns shrink by the same factor. With a zone of 1900, widths of 1800 and 200 become
  // 1710 and 190. Narrower tables are not stretched.
  if (texte + effectif > zone) {
    const double k = zone / (texte + effectif);
    texte *= k;
    effectif *= k;
  }
  bande.AjouterColonne(0, 0, texte, &DessinerTexteComposante);
  bande.AjouterColonne(0, 0, effectif, &DessinerEffectifComposante);
}

void TFicheImpGroupeParties::PreparerFenetre(listes::TFenetreFicheImpression& f) {
  QGroupBox* infos = BoiteOptions("GroupBoxInfosRegroup", "EcrImpGroupePartiesRegroupInfos");
  QGroupBox* options = BoiteOptions("GroupBoxOption", "SupConstOption1");
  cases_.clear();
  const auto ajouter = [this](QGroupBox* g, const char* nom, const char* cle, void (TFicheImpGroupeParties::*clic)(bool)) {
    QCheckBox* c = AjouterCaseOption(g, QString::fromLatin1(nom), Traduire(cle), 2);
    // clicked is emitted for user clicks but not for setChecked, so refreshing the boxes in
    // OptionsLues does not write the options back.
    QObject::connect(c, &QCheckBox::clicked, g, [this, clic](bool v) { (this->*clic)(v); });
    cases_.push_back(c);
  };
  ajouter(infos, "CheckBoxRegroupCode", "SupConstCode1", &TFicheImpGroupeParties::CheckBoxRegroupCodeClick);
  ajouter(infos, "CheckBoxRegroupOcc", "SupConstOccupation1", &TFicheImpGroupeParties::CheckBoxRegroupOccClick);
  ajouter(infos, "CheckBoxRegroupEff", "SupConstEffectif1", &TFicheImpGroupeParties::CheckBoxRegroupEffClick);
  ajouter(infos, "CheckBoxRegroupFiltre", "SupColonVisible", &TFicheImpGroupeParties::CheckBoxRegroupFiltreClick);
  ajouter(options, "CheckBoxUnRegroupParPage", "EcrImpGroupePartiesUnRegroupParPage",
          &TFicheImpGroupeParties::CheckBoxUnRegroupParPageClick);
  OptionsLues = [this] {
    // The order must match that of the calls to ajouter above, since boxes and values are paired
    // by index.
    const bool valeurs[] = {Code, Occupation, Effectif, Filtre, UnParPage};
    for (std::size_t i = 0; i < cases_.size() && i < 5; ++i) cases_[i]->setChecked(valeurs[i]);
  };
  AjouterBoitesOptions(f, {infos, options});
}

bool ImprimerGroupeParties(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpGroupeParties>(); },
      [](listes::TFicheImpression& fiche) {
        auto& groupes = static_cast<TFicheImpGroupeParties&>(fiche);
        listes::MontrerFicheImpression(fiche, [&groupes](listes::TFenetreFicheImpression& f) { groupes.PreparerFenetre(f); });
        // However the window closed, its close box included.
        groupes.FormClose();
        // The callback holds raw pointers to the window's boxes, so it is dropped once the window
        // is closed. Later reads of the options then skip it.
        groupes.OptionsLues = nullptr;
      });
  return true;
}

}  // namespace velcor::ressources
