/*
 * Numbers the contents moved out of grid cells, then measures, draws or converts them to HTML as
 * footnotes. TRenvoisCoursImp owns one TRenvoisCoursGrille per entry and the number counter they
 * share; NumeroPour fills a grid, and ImprimerRenvoisBloc or RenvoisEnHtml later empties it
 * through Retirer. A grid must receive its numbers without another grid drawing from the counter
 * in between, because DernierNumero assumes a run without gaps. The canvas belongs to the caller,
 * so the measuring and drawing methods put its font back.
 */
#include "reports/grid/RenvoisCours.h"

#include <algorithm>

#include "controls/VclDialogue.h"
#include "kernel/EntiteHtml.h"
#include "kernel/Traduction.h"
#include "reports/engine/DessinImp.h"
#include "reports/engine/ImpressionMecanisme.h"

namespace velcor::rapports {

namespace {

constexpr uint32_t kPageUsAscii = 20127;
constexpr const char* kCRLF = "\r\n";

std::string EnHtml(const std::string& texte) { return TFragmentHtml::TexteEnHtml(nullptr, texte, kPageUsAscii); }

// For a text between double quotes: the double quote as well.
std::string EnHtmlAttribut(const std::string& texte) {
  // Works on text already escaped, so the "&" of the entity added here is not escaped a second
  // time.
  std::string html;
  for (char c : EnHtml(texte)) {
    if (c == '"') {
      html += "&quot;";
    } else {
      html += c;
    }
  }
  return html;
}

// The number, the first item and the closing have no separator.
const char* Separateur(uint8_t genre) {
  if (genre == kInfoNouveauGroupe) return " - ";
  if (genre == kInfoMemeGroupe) return ", ";
  return "";
}

// Sets height and styles but keeps the name and colour the canvas has; strike-out is cleared
// whatever the style asks.
void PoliceRenvoi(platform::Canevas& c, int32_t hauteur, TFontStyles style) {
  c.Font.Hauteur = hauteur;
  c.Font.Gras = (style & ElementEnsemble(fsBold)) != 0;
  c.Font.Italique = (style & ElementEnsemble(fsItalic)) != 0;
  c.Font.Souligne = (style & ElementEnsemble(fsUnderline)) != 0;
  c.Font.Barre = false;
}

}  // namespace

uint32_t TRenvoisCoursGrille::NumeroPour(const TypeInfosCours& items) {
  // A linear search by content: for contents A, B, A with the counter at 1, the answers are 1, 2,
  // 1.
  for (const auto& [numero, contenu] : contenus_)
    if (contenu == items) return numero;
  const uint32_t numero = store_.NouveauNumero();
  contenus_.emplace(numero, items);
  // 0 stands for no footnote yet, which works because the counter starts at 1.
  if (PremierNumero == 0) PremierNumero = numero;
  return numero;
}

std::vector<uint32_t> TRenvoisCoursGrille::ListerNumeros() const {
  std::vector<uint32_t> numeros;
  for (const auto& entree : contenus_) numeros.push_back(entree.first);
  return numeros;
}

uint32_t TRenvoisCoursGrille::DernierNumero() const {
  // A first number of 5 and three contents give 7.
  return contenus_.empty() ? 0 : PremierNumero + static_cast<uint32_t>(contenus_.size()) - 1;
}

TypeInfosCours TRenvoisCoursGrille::ItemsRenvoi(uint32_t n) const {
  const auto it = contenus_.find(n);
  if (it == contenus_.end()) return {};
  TypeInfosCours items;
  items.push_back({"(" + std::to_string(n) + ") ", 0, kInfoNumero});
  for (const TypeInfoCours& item : it->second) items.push_back(item);
  // Changed on the copy only, so the stored content keeps its kind. It must precede the closing's
  // push: with an empty content, items[1] would otherwise be the closing.
  if (items.size() > 1) items[1].Genre = kInfoPremiere;
  items.push_back({" ; ", 0, kInfoFin});
  return items;
}

int32_t TRenvoisCoursGrille::LargeurRenvoi(uint32_t n, platform::Canevas& c, int32_t hauteur) const {
  const platform::Police police = c.Font;
  int32_t largeur = 0;
  for (const TypeInfoCours& item : ItemsRenvoi(n)) {
    // Separators are measured in plain style because they are drawn so; the item's style applies
    // to its own text only.
    PoliceRenvoi(c, hauteur, 0);
    largeur += c.TextWidth(Separateur(item.Genre));
    PoliceRenvoi(c, hauteur, item.Style);
    largeur += c.TextWidth(item.Texte);
  }
  c.Font = police;
  return largeur;
}

void TRenvoisCoursGrille::DessinerRenvoiLigne(uint32_t n, platform::Canevas& c, int32_t hauteur, const platform::TRect& r) const {
  const platform::Police police = c.Font;
  const platform::ModeFond fond = c.Fond;
  c.Fond = platform::ModeFond::Transparent;
  c.Font.Couleur = platform::clBlack;
  int32_t x = r.Left;
  const auto ecrire = [&](const std::string& texte, TFontStyles style) {
    if (texte.empty()) return;
    // The font comes first, since both the centring and the advance of x measure with it.
    PoliceRenvoi(c, hauteur, style);
    c.TextOut(x, (r.Top + r.Bottom - c.TextHeight(texte)) / 2, texte);
    x += c.TextWidth(texte);
  };
  for (const TypeInfoCours& item : ItemsRenvoi(n)) {
    ecrire(Separateur(item.Genre), 0);
    ecrire(item.Texte, item.Style);
  }
  c.Font = police;
  c.Fond = fond;
}

int32_t TRenvoisCoursGrille::EcrireRenvoi(uint32_t n, platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur,
                                          int32_t ligne, bool mesure) const {
  const platform::Police police = c.Font;
  const platform::ModeFond fond = c.Fond;
  QPainter& peintre = c.Peintre();
  if (!mesure) {
    // Pairs with the restore() at the end, which also removes the clipping; both depend on the
    // same test.
    peintre.save();
    peintre.setClipRect(platform::VersQRect(zone.Rect), Qt::IntersectClip);
  }
  c.Fond = platform::ModeFond::Transparent;
  c.Font.Couleur = platform::clBlack;
  const int32_t colonneTexte = zone.Rect.Left + zone.LargeurNumero;
  int32_t x = zone.Rect.Left;
  const auto ecrire = [&](const std::string& texte, TFontStyles style) {
    PoliceRenvoi(c, hauteur, style);
    // x advances even when nothing is drawn, so measuring breaks lines exactly where drawing does.
    if (!mesure && !texte.empty()) c.TextOut(x, zone.HautLigne(ligne) + (zone.HauteurLigne - c.TextHeight(texte)) / 2, texte);
    x += c.TextWidth(texte);
  };
  for (const TypeInfoCours& item : ItemsRenvoi(n)) {
    const std::string separateur = Separateur(item.Genre);
    if (item.Genre == kInfoNumero) {
      x = zone.Rect.Left;
      ecrire(item.Texte, item.Style);
      continue;
    }
    if (item.Genre == kInfoPremiere) {
      x = colonneTexte;
      std::string texte;
      PoliceRenvoi(c, hauteur, item.Style);
      TDessinImp::RaccourcirTexte(c, zone.Rect.Right - x, texte, ".", item.Texte);
      ecrire(texte, item.Style);
      continue;
    }
    PoliceRenvoi(c, hauteur, 0);
    int32_t largeur = c.TextWidth(separateur);
    PoliceRenvoi(c, hauteur, item.Style);
    largeur += c.TextWidth(item.Texte);
    // Reaching the right edge exactly still fits. With the edge at 200, x at 150 and a width of
    // 60, 210 passes it, so separator and item start the next line. The closing " ; " can move
    // down this way too.
    if (x + largeur > zone.Rect.Right) {
      ++ligne;
      x = colonneTexte;
    }
    ecrire(separateur, 0);
    ecrire(item.Texte, item.Style);
  }
  if (!mesure) peintre.restore();
  c.Font = police;
  c.Fond = fond;
  return ligne;
}

std::vector<std::string> TRenvoisCoursGrille::LignesTitre(platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur,
                                                          bool suite) const {
  const platform::Police police = c.Font;
  // Must be the font ImprimerTitre draws with, or the wrapped lines would not match the zone's
  // width.
  PoliceRenvoi(c, hauteur, ElementEnsemble(fsBold));
  std::string texte = Titre;
  if (suite) texte += " " + TraduireCle("SupConstSuiteEntreParentheses");
  std::vector<std::string> lignes;
  std::string courante;
  const int32_t largeur = zone.Rect.Largeur();
  size_t debut = 0;
  // The last word sets debut to size + 1, which ends the loop; repeated blanks yield empty words,
  // which are skipped.
  while (debut <= texte.size()) {
    size_t fin = texte.find(' ', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string mot = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (mot.empty()) continue;
    const std::string essai = courante.empty() ? mot : courante + " " + mot;
    if (c.TextWidth(essai) <= largeur) {
      courante = essai;
      continue;
    }
    if (!courante.empty()) lignes.push_back(courante);
    if (c.TextWidth(mot) > largeur) {
      std::string court;
      TDessinImp::RaccourcirTexte(c, largeur, court, ".", mot);
      mot = court;
    }
    courante = mot;
  }
  if (!courante.empty()) lignes.push_back(courante);
  c.Font = police;
  return lignes;
}

void TRenvoisCoursGrille::ImprimerTitre(platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur, int32_t& ligne,
                                        bool suite) const {
  const std::vector<std::string> lignes = LignesTitre(c, zone, hauteur, suite);
  const platform::Police police = c.Font;
  const platform::ModeFond fond = c.Fond;
  c.Fond = platform::ModeFond::Transparent;
  PoliceRenvoi(c, hauteur, ElementEnsemble(fsBold));
  c.Font.Couleur = platform::clBlack;
  for (size_t k = 0; k < lignes.size(); ++k) {
    // Advancing before each line but the first leaves ligne on the last title line, and the caller
    // steps past it.
    if (k > 0) ++ligne;
    const int32_t haut = zone.HautLigne(ligne);
    c.TextOut(zone.Rect.Left, haut + (zone.HauteurLigne - c.TextHeight(lignes[k])) / 2, lignes[k]);
  }
  c.Font = police;
  c.Fond = fond;
}

void TRenvoisCoursGrille::RenvoiEnHtml(uint32_t n, std::string& html) const {
  const auto it = contenus_.find(n);
  if (it == contenus_.end()) return;
  std::string p;
  for (const TypeInfoCours& item : it->second) {
    // Reads the stored content, not ItemsRenvoi, because the number has its own cell. The test on
    // p therefore keeps the separator away from the first text.
    if (!p.empty()) {
      if (item.Genre == kInfoNouveauGroupe) p += std::string(kCRLF) + " - ";
      if (item.Genre == kInfoMemeGroupe) p += std::string(kCRLF) + ", ";
    }
    std::string attributs;
    if ((item.Style & ElementEnsemble(fsBold)) != 0) attributs += "font-weight:bold; ";
    if ((item.Style & ElementEnsemble(fsItalic)) != 0) attributs += "font-style:italic; ";
    if ((item.Style & ElementEnsemble(fsUnderline)) != 0) attributs += "text-decoration:underline; ";
    if (attributs.empty()) {
      p += EnHtml(item.Texte);
    } else {
      p += std::string(kCRLF) + "<font style=\"" + attributs + "\">" + kCRLF + EnHtml(item.Texte) + kCRLF + "</font>";
    }
  }
  if (!p.empty()) p += " ; ";
  html += std::string(kCRLF) + "<tr><td width=\"20px\" valign=\"top\">(" + std::to_string(n) + ")</td>" + kCRLF + "<td>" +
          kCRLF + p + kCRLF + "</td></tr>";
}

void TRenvoisCoursImp::Vider() {
  grilles_.clear();
  prochain_ = 1;
}

// The store keeps ownership: the pointer dies with Retirer, Vider or a new Creer for that entry.
TRenvoisCoursGrille* TRenvoisCoursImp::RenvoisDe(uint32_t entree) const {
  const auto it = grilles_.find(entree);
  return it == grilles_.end() ? nullptr : it->second.get();
}

TRenvoisCoursGrille& TRenvoisCoursImp::Creer(uint32_t entree, const std::string& titre) {
  auto& grille = grilles_[entree];
  // An entry that already had a grid loses it here with its footnotes, while the counter runs on.
  grille = std::make_unique<TRenvoisCoursGrille>(*this, titre);
  return *grille;
}

void TRenvoisCoursImp::Retirer(uint32_t entree) {
  const auto it = grilles_.find(entree);
  if (it == grilles_.end()) return;
  // Removing a grid numbered 5 to 7 makes 5 the next number again.
  prochain_ = it->second->PremierNumero;
  grilles_.erase(it);
}

uint32_t TRenvoisCoursImp::PremiereGrilleEnAttente() const {
  // The map is ordered by entry, so the first hit is the smallest; since 0 means none, entries
  // have to start at 1.
  for (const auto& [entree, grille] : grilles_)
    if (grille->Nombre() > 0) return entree;
  return 0;
}

std::string TRenvoisCoursImp::TexteNumeroMax() const {
  uint32_t m = 0;
  for (const auto& entree : grilles_) m = std::max(m, entree.second->DernierNumero());
  if (m == 0) return "() ";
  // A largest number of 12 gives "(88) ", a width that depends on the digit count and not on the
  // digits.
  return "(" + std::string(std::to_string(m).size(), '8') + ") ";
}

bool ConfirmerInterruptionRenvois() {
  const std::string texte =
      TraduireCle("ImpressionMecanismeMessageAvertRenvoiTronque") + "\r\n" + TraduireCle("ImpressionMecanismeMessageAvertInterruption");
  return controls::OrzMessageDlg(true, texte, "", controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) == 6;
}

void ImprimerRenvoisBloc(TRenvoisCoursImp& store, platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur, uint32_t entree,
                         bool& avertissementAffiche, const std::function<bool()>& confirmerInterruption) {
  const bool toutes = entree == 0;
  const int32_t b = zone.NombreLignes();
  int32_t i = 0, premiere = 0;
  while (store.PremiereGrilleEnAttente() != 0) {
    if (i > 0) ++i;  // a blank line between two grids
    const uint32_t d = toutes ? store.PremiereGrilleEnAttente() : entree;
    TRenvoisCoursGrille* g = store.RenvoisDe(d);
    if (g == nullptr || g->Nombre() == 0) break;
    // NumeroAImprimer moves forward when a grid is cut, so a value above the first number marks a
    // continuation.
    const uint32_t e = std::max(g->NumeroAImprimer, g->PremierNumero);
    const bool continuation = e > g->PremierNumero;
    const auto t = static_cast<int32_t>(g->LignesTitre(c, zone, hauteur, continuation).size());
    // The extra lines of the next footnote; the starting line passed in cancels out of the result.
    int32_t l = g->NombreLignesRenvoi(e, c, zone, hauteur, t + i + 1);
    // The title takes t lines and the footnote l + 1, from line i. With b = 10, i = 6, t = 1 and l
    // = 3 that makes 11, so the grid waits for the next block, where 5 lines are enough.
    if (b < t + i + l + 1) {
      // Title and first footnote: in the next block when they would fit an empty one.
      if (b >= t + l + 1) break;
      if (!avertissementAffiche) {
        avertissementAffiche = true;
        if (confirmerInterruption ? confirmerInterruption() : ConfirmerInterruptionRenvois())
          throw EExceptionImpressionInterruption("Interruption impression utilisateur");
      }
      if (b < t) {
        // Kept, the grid would come back unprinted in each following block.
        store.Retirer(d);
        break;
      }
    }
    g->ImprimerTitre(c, zone, hauteur, i, continuation);
    ++i;
    // Marks the first footnote line of the whole block, not of each grid.
    if (premiere == 0) premiere = i;
    bool suite = false;
    for (uint32_t k = e; k <= g->DernierNumero(); ++k) {
      l = g->NombreLignesRenvoi(k, c, zone, hauteur, i);
      if (premiere < i && i + l >= b) {
        g->NumeroAImprimer = k;
        suite = true;
        break;
      }
      i = g->EcrireRenvoi(k, c, zone, hauteur, i, false) + 1;
    }
    if (suite) break;
    store.Retirer(d);
    if (!toutes) break;
  }
}

bool ImprimerRenvoisSousGrille(const TRenvoisCoursGrille& renvois, platform::Canevas& c, const TZoneRenvois& zone,
                               int32_t hauteur, int32_t lignes, int32_t blanc) {
  int32_t ligne = 0, x = 0;
  const int32_t largeur = zone.Rect.Largeur();
  for (uint32_t k : renvois.ListerNumeros()) {
    const int32_t w = renvois.LargeurRenvoi(k, c, hauteur);
    // The x > 0 test writes an overlong footnote at the start of a line instead of leaving that
    // line blank. For a width of 300, a footnote of 120 and a gap of 10 put x at 130; one of 170
    // then reaches 300 and moves down.
    if (x > 0 && x + w >= largeur) {
      if (++ligne >= lignes) return false;
      x = 0;
    }
    const int32_t haut = zone.HautLigne(ligne);
    renvois.DessinerRenvoiLigne(k, c, hauteur, platform::TRect{zone.Rect.Left + x, haut, zone.Rect.Right, haut + zone.HauteurLigne});
    x += w + blanc;
  }
  return true;
}

void RenvoisEnHtml(TRenvoisCoursImp& store, const std::vector<uint32_t>& entrees, bool avecTitres, const TPoliceImpression& police,
                   std::string& html) {
  html.clear();
  if (entrees.empty()) return;
  const std::string table = "<table style=\"font-family:" + EnHtmlAttribut(police.Nom) +
                            ";font-size:" + std::to_string(police.TailleSouhaitee) + "px\">";
  html = std::string(kCRLF) + table;
  bool aucune = true;
  // Only the first and last values are read, so the entries must ascend; with the first above the
  // last, the result is empty.
  for (uint32_t e = entrees.front(); e <= entrees.back(); ++e) {
    const TRenvoisCoursGrille* grille = store.RenvoisDe(e);
    if (grille == nullptr || grille->Nombre() == 0) continue;
    aucune = false;
    if (avecTitres)
      html += std::string(kCRLF) + "<tr><td>" + kCRLF + "<font style=\"font-weight:bold; \">" + kCRLF + EnHtml(grille->Titre) +
              kCRLF + "</font>" + kCRLF + "</td></tr>";
    html += std::string(kCRLF) + "<tr><td>" + kCRLF + table + kCRLF;
    for (uint32_t n : grille->ListerNumeros()) grille->RenvoiEnHtml(n, html);
    html += std::string(kCRLF) + "</td></tr></table>";
    // Destroys the grid that grille points to, so it has to be the last step.
    store.Retirer(e);
  }
  if (aucune) {
    // The outer table was opened before it was known whether any grid had footnotes.
    html.clear();
  } else {
    html += std::string(kCRLF) + "</table>";
  }
}

}  // namespace velcor::rapports
