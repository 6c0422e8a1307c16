/*
 * Describes and paints the weekly follow-up of a teacher's hours. DescriptionRealiseParSemaine
 * gives the print its three fixed rows and its painter, and ColonnesPageRealise builds the columns
 * kept by the options. The painter handles one cell per call: it finds the page and its columns
 * through the running print, then branches on fixed, totals and week rows. Columns 14 and 15 share
 * one title and, on week rows, are drawn once over the rows of a month.
 */
#include "reports/resources/EcrImpEnseignantRealiseParSemaine.h"

#include "kernel/Traduction.h"
#include "platform/ui/Canevas.h"

namespace velcor::ressources {

namespace {

// Entry n - 1 is the title key of column n. The literal is cut after \xE9 because the a that
// follows is a hexadecimal digit and would be read as part of the escape.
constexpr const char* kTitres[15] = {"SupConstSem.2",       "SupConstApport1",   "SupConstT12",
                                     "SupConstT2_conv.5",   "SupConstT2_prog.5", "SupConstT2_r\xE9""al.6",
                                     "SupConstEcart_t24",   "SupConstT32",       "SupConstA12",
                                     "SupConstTotal12",     "SupConstHs/s4",     "SupConstA22",
                                     "EcrQuotiteCFATotal2", "SupConstHc/m4",     ""};

// Gives the index, in the row's Rouges, of the flag that reddens this column, or -1 for a column
// that stays black.
int32_t RougeSemaine(int32_t colonne) {
  return colonne == 3 ? services::kRougeSemaineT1 : colonne == 13 ? services::kRougeSemaineTotal2 : -1;
}
int32_t RougeTotaux(int32_t colonne) {
  switch (colonne) {
    case 2: return services::kRougeTotauxApport;
    case 3: return services::kRougeTotauxT1;
    case 6: return services::kRougeTotauxT2Reel;
    case 8: return services::kRougeTotauxT3;
    case 10: return services::kRougeTotauxTotal;
    case 12: return services::kRougeTotauxA2;
    default: return -1;
  }
}

const rapports::TFontStyles kGras = rapports::ElementEnsemble(rapports::fsBold);
constexpr unsigned kCentre = platform::DT_VCENTER | platform::DT_SINGLELINE;

}  // namespace

std::vector<TColonneImpressionCFA> ColonnesPageRealise(int32_t options, bool mensuel) {
  std::vector<TColonneImpressionCFA> colonnes;
  for (int32_t n : services::ColonnesRealiseParSemaine(options, mensuel)) {
    TColonneImpressionCFA c;
    c.Largeur = services::LargeurColonneRealise(n);
    // The column number travels in Champ because the options shift the positions: with columns 1,
    // 2 and 5 kept, position 3 is column 5 and takes the title kTitres[4].
    c.Champ = n;
    c.Titre = Traduire(kTitres[n - 1]);
    colonnes.push_back(c);
  }
  return colonnes;
}

void CelluleRealise(listes::TQRVCLBande* b, uint32_t j, listes::TEtatLigne& etat, platform::Canevas& c,
                    platform::TRect& r, int32_t position) {
  TImpressionEnseignantsCFA* x = ExecutionCourante();
  if (x == nullptr) return;
  const uint32_t page = x->PageDeBande(b);
  const std::vector<TColonneImpressionCFA>& colonnes = x->ColonnesPage(page);
  if (position < 1 || position > static_cast<int32_t>(colonnes.size())) return;
  const TColonneImpressionCFA& col = colonnes[static_cast<size_t>(position - 1)];
  const int32_t n = col.Champ;
  const int32_t nombre = static_cast<int32_t>(colonnes.size());
  if (etat.LigneFixe) {
    if (j == 0 && position == 1) {
      // The page's title across every column and the first two rows.
      std::string titre = Traduire("SupConstSuivi_par_semaine_de_lenseignant5");
      // Pages count from 1: with 40 rows a page, page 3 begins at row 81, and that row supplies
      // the teacher of the title.
      const uint32_t premiere = (page - 1) * x->Rapport.LignesParPage + 1;
      if (x->Table)
        if (const services::TLigneImpressionCFA* l = x->Table->Ligne(static_cast<int32_t>(premiere)))
          titre += " " + l->Textes[services::kRpsEnseignant];
      b->LimitesColonnes(r, 1, static_cast<uint32_t>(nombre));
      b->LimitesLignes(r, 0, 1);
      b->DessinerCellule(c, r, titre, platform::DT_CENTER | kCentre, 0, platform::clNone, kGras, platform::clBlack, true);
    } else if (j == 2 && n != 15) {
      // The title of column 14 is stretched over the next position, which must therefore be column
      // 15.
      if (n == 14) b->LimitesColonnes(r, static_cast<uint32_t>(position), static_cast<uint32_t>(position + 1));
      b->DessinerCellule(c, r, col.Titre, platform::DT_CENTER | kCentre, 15, platform::clSilver, kGras, platform::clBlack,
                         true);
    }
    return;
  }
  const services::TLigneImpressionCFA* l = etat.LigneLue ? x->Courante : nullptr;
  if (l == nullptr || l->Genre == services::kLigneBlancheCFA) return;
  const bool couleur = x->Rapport.Couleur;
  // An index outside the row's Rouges, -1 included, gives black, and so does a print without
  // colour.
  const auto marque = [&](int32_t i) {
    return couleur && i >= 0 && i < static_cast<int32_t>(l->Rouges.size()) && l->Rouges[static_cast<size_t>(i)] != 0
               ? platform::clRed
               : platform::clBlack;
  };
  const std::string& texte = l->Textes[static_cast<size_t>(n)];
  if (l->Genre == services::kLigneTotauxCFA) {
    if (n == 15) return;
    if (n == 14) b->LimitesColonnes(r, static_cast<uint32_t>(position), static_cast<uint32_t>(position + 1));
    b->DessinerCellule(c, r, texte, (n == 1 ? platform::DT_LEFT : platform::DT_RIGHT) | kCentre, 15,
                       n == 1 ? platform::clSilver : platform::clWhite, kGras, marque(RougeTotaux(n)), true);
    return;
  }
  if (n == 14 || n == 15) {
    // Drawn once a month, at its last week row (or the page's last row), over the month's rows.
    if (l->LignesDessous != 0 && !etat.DerniereLignePage) return;
    // The span goes up by LignesDessus but stays below the fixed rows: at row 10 with 3 rows above
    // it covers 7 to 10, and at row 4 it would begin at 1 and is lowered to row 3. The first test
    // keeps the unsigned subtraction from wrapping.
    const uint32_t haut = j >= static_cast<uint32_t>(l->LignesDessus) ? j - static_cast<uint32_t>(l->LignesDessus) : 0;
    b->LimitesLignes(r, std::max<uint32_t>(haut, x->Rapport.LignesFixes), j);
    if (n == 14) {
      b->RemplirFond(c, r, platform::clWhite, false);
      b->DefinirPolice(c, platform::clBlack, rapports::ElementEnsemble(rapports::fsItalic));
      // The text is turned by 90 degrees, so ground, font, text and borders are drawn one by one
      // in place of DessinerCellule.
      listes::TQRVCLBande::EcrireTexteIncline(c, r, texte, 90, 0);
      listes::TQRVCLBande::TracerBords(c, r, 15, platform::clBlack);
    } else {
      b->DessinerCellule(c, r, texte, platform::DT_RIGHT | kCentre, 15, platform::clWhite, 0, platform::clBlack, true);
    }
    return;
  }
  b->DessinerCellule(c, r, texte, (n == 1 ? platform::DT_CENTER : platform::DT_RIGHT) | kCentre, 15, platform::clNone, 0,
                     marque(RougeSemaine(n)), true);
}

TDescriptionImpressionCFA DescriptionRealiseParSemaine() {
  TDescriptionImpressionCFA d;
  d.Impression = services::kImpressionRealiseParSemaine;
  d.CleFenetre = "EcrImpEnseignantVisualisationTempsNonUtiliseTitreFenetre";
  d.Hauteur = 445;
  // CelluleRealise counts on these three: two rows for the page title and one for the column
  // titles.
  d.LignesFixes = 3;
  d.Hebdomadaire = true;
  d.Dessin = CelluleRealise;
  return d;
}

}  // namespace velcor::ressources
