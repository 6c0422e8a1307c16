#include "reports/grid/FormatteurContenu.h"

#include <algorithm>
#include <cstdlib>

namespace velcor::rapports {

namespace {

using platform::TRect;

// Lines as item ranges [debut, fin).
struct LigneFormat {
  size_t Debut = 0, Fin = 0;
};

std::vector<LigneFormat> LignesDe(const TFormatteurContenu::LiensLignes& liens) {
  std::vector<LigneFormat> lignes;
  for (size_t i = 0; i < liens.size(); ++i) {
    if (i == 0 || !liens[i]) lignes.push_back({i, i});
    lignes.back().Fin = i + 1;
  }
  return lignes;
}

int32_t Caracteres(const TypeInfosCours& items, const LigneFormat& l) {
  int32_t n = 0;
  for (size_t i = l.Debut; i < l.Fin; ++i) n += static_cast<int32_t>(items[i].Texte.size()) + 1;
  return n;
}

// The height scaled by a ratio below 1, floored; 0 below the minimum.
int32_t Reduire(int32_t hauteur, int64_t numerateur, int64_t denominateur, int32_t minimum) {
  if (denominateur <= 0 || numerateur <= 0) return 0;
  const auto h = static_cast<int32_t>(static_cast<int64_t>(hauteur) * numerateur / denominateur);
  return h < minimum || h <= 0 ? 0 : h;
}

}  // namespace

TParametresFormatteur ParametresFormatteur(const TOptionsImprimable& options, const TOptionsImprimableGrille& grille,
                                           const TResolutionsImp& resolutions) {
  TParametresFormatteur p;
  p.HauteurSouhaitee = options.Police.HauteurSouhaitee(0, resolutions);
  p.HauteurMin = options.Police.HauteurMin(resolutions);
  p.HauteurMinRenvoi = std::max(TPoliceImpression("", 1, 1).HauteurMin(resolutions), 1);
  p.MargeGauche = options.MargesTexte.EnPixels(0, resolutions);
  p.MargeHaut = options.MargesTexte.EnPixels(1, resolutions);
  p.MargeDroite = options.MargesTexte.EnPixels(2, resolutions);
  p.MargeBas = options.MargesTexte.EnPixels(3, resolutions);
  p.AutoriserTassementGouttieres = grille.RenduGrille.AutoriserTassementGouttieres;
  p.MargesHorairesDansCours = grille.RenduGrille.MargesHorairesDansCours;
  p.AvecRenvois = options.GestionRenvois != impRenvoisAucun;
  return p;
}

TFormatteurContenu::TFormatteurContenu(platform::Canevas& canevas, const TParametresFormatteur& parametres,
                                       const TypeTaillesCoins& coins, const TRect& rectangle)
    : c_(canevas), p_(parametres) {
  std::copy(std::begin(coins), std::end(coins), std::begin(coins_));
  rect_ = TRect{rectangle.Left + p_.MargeGauche, rectangle.Top + p_.MargeHaut, rectangle.Right - p_.MargeDroite,
                rectangle.Bottom - p_.MargeBas};
}

void TFormatteurContenu::Police(int32_t hauteur, TFontStyles style) {
  c_.Font.Hauteur = hauteur;
  c_.Font.Gras = (style & ElementEnsemble(fsBold)) != 0;
  c_.Font.Italique = (style & ElementEnsemble(fsItalic)) != 0;
  c_.Font.Souligne = (style & ElementEnsemble(fsUnderline)) != 0;
  c_.Font.Barre = (style & ElementEnsemble(fsStrikeOut)) != 0;
}

TFormatteurContenu::LiensLignes TFormatteurContenu::LignesInitiales(const TypeInfosCours& items) {
  LiensLignes liens(items.size(), false);
  for (size_t i = 1; i < items.size(); ++i) liens[i] = items[i].Genre == kInfoMemeGroupe;
  return liens;
}

bool TFormatteurContenu::CouperLigne(const TypeInfosCours& items, LiensLignes& liens, bool couper) {
  const std::vector<LigneFormat> lignes = LignesDe(liens);
  if (lignes.empty()) return false;
  if (couper) {
    size_t longue = 0;
    for (size_t k = 1; k < lignes.size(); ++k)
      if (Caracteres(items, lignes[k]) > Caracteres(items, lignes[longue])) longue = k;
    const LigneFormat& l = lignes[longue];
    if (l.Fin - l.Debut < 2) return false;
    const int32_t total = Caracteres(items, l);
    // Before the first item whose running length reaches half the line, or one item earlier
    // when that leaves the two parts more even; never before the line's first item.
    const auto gauche = [&](size_t avant) {
      int32_t n = 0;
      for (size_t i = l.Debut; i < avant; ++i) n += static_cast<int32_t>(items[i].Texte.size()) + 1;
      return n;
    };
    size_t avant = l.Fin - 1;
    for (size_t i = l.Debut + 1; i < l.Fin; ++i) {
      if (2 * gauche(i) >= total) {
        avant = i;
        break;
      }
    }
    if (avant - 1 > l.Debut && std::abs(2 * gauche(avant - 1) - total) < std::abs(2 * gauche(avant) - total)) --avant;
    liens[avant] = false;
    return true;
  }
  size_t meilleure = lignes.size();
  int32_t moins = 0;
  for (size_t k = 0; k + 1 < lignes.size(); ++k) {
    if (items[lignes[k + 1].Debut].Genre == kInfoPremiere) continue;
    const int32_t n = Caracteres(items, lignes[k]) + Caracteres(items, lignes[k + 1]);
    if (meilleure == lignes.size() || n < moins) {
      meilleure = k;
      moins = n;
    }
  }
  if (meilleure == lignes.size()) return false;
  liens[lignes[meilleure + 1].Debut] = true;
  return true;
}

const TFormatteurContenu::Mesure& TFormatteurContenu::Mesurer(const TypeInfosCours& items, int32_t hauteur) {
  if (mesures_items_ != &items) {
    cache_.clear();
    mesures_items_ = &items;
  }
  for (const Mesure& m : cache_)
    if (m.Hauteur == hauteur) return m;
  Mesure m;
  m.Hauteur = hauteur;
  m.Largeurs.assign(items.size(), 0);
  m.Hauteurs.assign(items.size(), 0);
  Police(hauteur, 0);
  m.Blanc = c_.TextWidth(" ");
  // Style by style: a change of font costs more than a measure.
  std::vector<bool> mesure(items.size(), false);
  for (size_t premier = 0; premier < items.size(); ++premier) {
    if (mesure[premier]) continue;
    const TFontStyles style = items[premier].Style;
    Police(hauteur, style);
    // A line's height is the font's, whatever its text.
    const int32_t hauteurStyle = c_.TextHeight(items[premier].Texte);
    for (size_t i = premier; i < items.size(); ++i) {
      if (mesure[i] || items[i].Style != style) continue;
      m.Largeurs[i] = c_.TextWidth(items[i].Texte);
      m.Hauteurs[i] = hauteurStyle;
      mesure[i] = true;
      ++mesures_;
    }
  }
  cache_.push_back(std::move(m));
  return cache_.back();
}

int32_t TFormatteurContenu::Disposer(const TypeInfosCours& items, const LiensLignes& liens, TypeSolutionFormatImp& solution,
                                     bool& coupeHauteur, bool& coupeLargeur, int32_t minimum, int32_t depart) {
  const TRect& r = rect_;
  const int32_t largeurRect = r.Largeur(), hauteurRect = r.Hauteur();
  int32_t gouttiere = p_.MargeHaut + p_.MargeBas;
  const TailleCoin* k = coins_;
  const int32_t haut0 = k[0].Hauteur > 0 ? r.Top + k[0].Hauteur + p_.MargeHaut : r.Top;
  const int32_t haut1 = k[1].Hauteur > 0 ? r.Top + k[1].Hauteur + p_.MargeHaut : r.Top;
  const int32_t bas2 = k[2].Hauteur > 0 ? r.Bottom - (k[2].Hauteur - p_.MargeBas) : r.Bottom;
  const int32_t bas3 = k[3].Hauteur > 0 ? r.Bottom - (k[3].Hauteur - p_.MargeBas) : r.Bottom;
  const int32_t gauche0 = k[0].Largeur > 0 ? r.Left + k[0].Largeur + p_.MargeGauche : r.Left;
  const int32_t gauche2 = k[2].Largeur > 0 ? r.Left + k[2].Largeur + p_.MargeGauche : r.Left;
  const int32_t droite1 = k[1].Largeur > 0 ? r.Right - (k[1].Largeur - p_.MargeDroite) : r.Right;
  const int32_t droite3 = k[3].Largeur > 0 ? r.Right - (k[3].Largeur - p_.MargeDroite) : r.Right;
  const int32_t limiteHaut = std::max(haut0, haut1), limiteBas = std::min(bas2, bas3);

  const std::vector<LigneFormat> lignes = LignesDe(liens);
  const auto n = static_cast<int32_t>(lignes.size());
  std::vector<int32_t> decalages(items.size());
  std::vector<int32_t> largeurLigne(lignes.size()), hauteurLigne(lignes.size());
  solution.Positions.assign(items.size(), platform::TPoint{});
  coupeHauteur = coupeLargeur = false;
  int32_t resultat = 0;
  int32_t hauteur = depart < minimum ? 0 : depart;
  while (hauteur > 0) {
    // 1. Measures at this height.
    const Mesure& m = Mesurer(items, hauteur);
    const int32_t blanc = m.Blanc;
    const std::vector<int32_t>& largeurs = m.Largeurs;
    const std::vector<int32_t>& hauteurs = m.Hauteurs;
    int32_t totalL = 0, totalH = 0;
    for (size_t l = 0; l < lignes.size(); ++l) {
      int32_t x = 0, h = 0;
      for (size_t i = lignes[l].Debut; i < lignes[l].Fin; ++i) {
        if (i > lignes[l].Debut) x += blanc;
        decalages[i] = x;
        x += largeurs[i];
        h = std::max(h, hauteurs[i]);
      }
      largeurLigne[l] = x;
      hauteurLigne[l] = h;
      totalL = std::max(totalL, x);
      totalH += h;
    }
    // 2. Too wide.
    if (largeurRect < totalL) {
      coupeLargeur = true;
      resultat = 1;
      hauteur = Reduire(hauteur, largeurRect, totalL, minimum);
      continue;
    }
    // 3. Too tall, unless closer lines fit.
    if ((n - 1) * gouttiere + totalH > hauteurRect) {
      coupeHauteur = true;
      const int32_t serree = 2 * p_.MargesHorairesDansCours;
      if (p_.AutoriserTassementGouttieres && (n - 1) * serree + totalH <= hauteurRect) {
        gouttiere = serree;
      } else {
        resultat = 2;
        hauteur = Reduire(hauteur, hauteurRect - (n - 1) * gouttiere, totalH, minimum);
        continue;
      }
    }
    // 4. The block of lines centred between the corner labels, within the rectangle.
    const int32_t bloc = totalH + (n - 1) * gouttiere;
    int32_t y0 = (limiteHaut + limiteBas - bloc) / 2;
    if (y0 < r.Top) y0 = r.Top;
    if (y0 + bloc > r.Bottom) y0 = r.Bottom - bloc;
    // 5. Each line centred in the room the corners leave it.
    bool relancer = false, secondPlacement = false;
    int32_t y = y0;
    for (size_t l = 0; l < lignes.size() && !relancer && !secondPlacement; ++l) {
      const int32_t haut = y, bas = y + hauteurLigne[l];
      int32_t gauche = r.Left, droite = r.Right;
      if (haut < haut0) gauche = gauche0;
      if (haut < haut1) droite = droite1;
      if (bas > bas2) gauche = std::max(gauche, gauche2);
      if (bas > bas3) droite = std::min(droite, droite3);
      if (largeurLigne[l] <= droite - gauche) {
        const int32_t x = (gauche + droite - largeurLigne[l]) / 2;
        for (size_t i = lignes[l].Debut; i < lignes[l].Fin; ++i) solution.Positions[i] = {x + decalages[i], haut};
      } else {
        coupeLargeur = true;
        resultat = 3;
        const int32_t reduite = Reduire(hauteur, droite - gauche, largeurLigne[l], minimum);
        if (reduite > 0) {
          hauteur = reduite;
          relancer = true;
        } else {
          secondPlacement = true;
        }
      }
      y = bas + gouttiere;
    }
    if (relancer) continue;
    if (!secondPlacement) {
      solution.Hauteur = hauteur;
      return 0;
    }
    // 6. Lines below the top labels and above the bottom ones, across the whole width.
    const int32_t plancher = std::min(limiteBas, r.Bottom);
    y = std::max(y0, limiteHaut);
    bool place = true;
    for (size_t l = 0; l < lignes.size(); ++l) {
      const int32_t haut = std::max(y, limiteHaut), bas = haut + hauteurLigne[l];
      if (bas > plancher) {
        coupeHauteur = true;
        resultat = 3;
        hauteur = Reduire(hauteur, plancher - limiteHaut, bloc, minimum);
        place = false;
        break;
      }
      const int32_t x = (r.Left + r.Right - largeurLigne[l]) / 2;
      for (size_t i = lignes[l].Debut; i < lignes[l].Fin; ++i) solution.Positions[i] = {x + decalages[i], haut};
      y = bas + gouttiere;
    }
    if (place) {
      solution.Hauteur = hauteur;
      return 0;
    }
  }
  solution.Hauteur = 0;
  return resultat == 0 ? 2 : resultat;
}

TypeSolutionFormatImp TFormatteurContenu::EssayerCoupures(const TypeInfosCours& items, const LiensLignes& initiales, bool couper,
                                                          int32_t minimum) {
  TypeSolutionFormatImp reponse;
  LiensLignes liens = initiales;
  while (CouperLigne(items, liens, couper)) {
    TypeSolutionFormatImp essai;
    bool hc = false, wc = false;
    const int32_t resultat = Disposer(items, liens, essai, hc, wc, minimum, p_.HauteurSouhaitee);
    if (resultat != 0) {
      if ((!couper && resultat == 1) || (couper && resultat == 2)) break;
      continue;
    }
    if (essai.Hauteur > reponse.Hauteur) reponse = essai;
    if ((couper && !wc) || (!couper && !hc)) break;
  }
  return reponse;
}

TypeSolutionFormatImp TFormatteurContenu::ChercherSolution(const TypeInfosCours& items, int32_t minimum) {
  // Measures are kept for this content only.
  cache_.clear();
  mesures_items_ = &items;
  const LiensLignes lignes = LignesInitiales(items);
  TypeSolutionFormatImp solution, meilleure;
  if (items.empty()) return solution;
  bool hc = false, wc = false;
  const int32_t resultat = Disposer(items, lignes, solution, hc, wc, minimum, p_.HauteurSouhaitee);
  if (resultat == 1) {
    solution = EssayerCoupures(items, lignes, true, minimum);
  } else if (resultat == 2) {
    solution = EssayerCoupures(items, lignes, false, minimum);
  } else if (resultat == 3) {
    solution = EssayerCoupures(items, lignes, false, minimum);
    meilleure = EssayerCoupures(items, lignes, true, minimum);
  } else if (hc != wc) {
    meilleure = EssayerCoupures(items, lignes, wc, minimum);
  }
  TypeSolutionFormatImp& reponse = meilleure.Hauteur > solution.Hauteur ? meilleure : solution;
  if (reponse.Hauteur == 0) reponse.Positions.clear();
  return reponse;
}

void TFormatteurContenu::Dessiner(const TypeInfosCours& items, const TypeSolutionFormatImp& solution) {
  const platform::Police police = c_.Font;
  const platform::ModeFond fond = c_.Fond;
  c_.Fond = platform::ModeFond::Transparent;
  for (size_t i = 0; i < items.size() && i < solution.Positions.size(); ++i) {
    Police(solution.Hauteur, items[i].Style);
    c_.TextOut(solution.Positions[i].X, solution.Positions[i].Y, items[i].Texte);
  }
  c_.Font = police;
  c_.Fond = fond;
}

bool TFormatteurContenu::DessinerRenvoi(uint32_t numero) {
  const TypeInfosCours marque = {{numero == 0 ? std::string("...") : "(" + std::to_string(numero) + ")", 0, kInfoPremiere}};
  const TypeSolutionFormatImp solution = ChercherSolution(marque, p_.HauteurMinRenvoi);
  if (solution.Hauteur <= 0) return false;
  Dessiner(marque, solution);
  return true;
}

void TFormatteurContenu::Formater(const TypeInfosCours& items) {
  // A block that shows nothing is no footnote.
  if (items.empty()) return;
  const TypeSolutionFormatImp solution = ChercherSolution(items, p_.HauteurMin);
  if (solution.Hauteur > 0) {
    Dessiner(items, solution);
    return;
  }
  const uint32_t numero = p_.AvecRenvois && p_.NumeroRenvoi ? p_.NumeroRenvoi(items) : 0;
  DessinerRenvoi(numero);
}

}  // namespace velcor::rapports
