/*
 * Fits and writes the text of courses inside the blocks of a printed timetable grid.
 * ImprimerContenuJour drives a day: for each block it prepares the occurrences, has AjusterBloc
 * find a font height and a vertical offset, then has EcrireBloc write. The composing functions
 * serve both to count lines and to draw them, so the two passes must advance the line count alike.
 * Occurrences that don't fit get a reference number, and ImprimerRenvois lists them in full. The
 * printer font, HauteurPolice and BlocGrilleCourant are shared state, so functions that change the
 * font for one text put it back.
 */
#include "reports/legacy/BlocsImpression.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

platform::Police& Police() { return OrzPrinter().Canvas().Font; }

void Style(bool gras, bool souligne) {
  Police().Gras = gras;
  Police().Souligne = souligne;
}

// Measures with a copy of the font, so the canvas keeps its own. The flags must be those the text
// will be drawn with, as bold changes the width.
int32_t Largeur(const std::string& texte, bool gras, bool souligne) {
  platform::Police p = Police();
  p.Gras = gras;
  p.Souligne = souligne;
  return LargeurTexteEnPolice(texte, p);
}

bool JoursEnTravers() { return OrientationGrille == 0 || OrientationGrille == 2; }

const TypeMatiere* Matiere(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return nullptr;
  return static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
}

// The texts of an occurrence after its subject: resource names by group, weighting, typology, memo.
struct TMotsOccurrence {
  std::vector<std::pair<int, std::string>> Noms;  // group (0 teachers, 1 classes, 2 rooms, 3 sites), name
  std::vector<std::string> Suite;
};

// Names come out group by group, which ComposerBlocPlanning relies on to join neighbours of one
// group. The tables are positioned because the naming functions read the current resource or
// course. Records that can't be found and empty texts are left out.
TMotsOccurrence LireMots(const TOccurrence& o) {
  TMotsOccurrence mots;
  const std::set<uint32_t>* groupes[3] = {&o.Ressources.Enseignants, &o.Ressources.Classes, &o.Ressources.Salles};
  if (TableRessources != nullptr) {
    SauverPositionRessources();
    for (int g = 0; g < 3; ++g)
      for (uint32_t r : *groupes[g]) {
        if (!XiAllerA(TableRessources, r)) continue;
        std::string nom;
        NomRessourceBloc(nom);
        if (!nom.empty()) mots.Noms.emplace_back(g, nom);
      }
    RestaurerPositionRessources();
  }
  for (uint32_t site : o.Ressources.Sites) {
    std::string nom;
    NomSiteCours(site, nom);
    if (!nom.empty()) mots.Noms.emplace_back(3, nom);
  }
  if (TableCours != nullptr && (o.Ponderation != 0 || o.Typologie != 0 || o.Memo != 0)) {
    SauverPointeurCours();
    if (XiAllerA(TableCours, o.Cours)) {
      if (o.Ponderation != 0) {
        const std::string p = TextePonderationCoursCourant(true);
        if (!p.empty()) mots.Suite.push_back(p);
      }
      if (o.Typologie != 0 && TableTypologiesCours != nullptr) {
        const auto* t = static_cast<const TypeTypologieCours*>(XiEnregistrement(TableTypologiesCours, static_cast<uint32_t>(o.Typologie)));
        if (t != nullptr) {
          const std::string nom = LireChaineCourte(t->Nom, kLongueurNomTypologie);
          if (!nom.empty()) mots.Suite.push_back(nom);
        }
      }
      if (o.Memo != 0) {
        std::string memo = TexteMemoCours();
        // The memo is laid out as one word of a line, so its line breaks become blanks; CR LF
        // gives two.
        std::replace(memo.begin(), memo.end(), '\r', ' ');
        std::replace(memo.begin(), memo.end(), '\n', ' ');
        if (!memo.empty()) mots.Suite.push_back(memo);
      }
    }
    RestaurerPointeurCours();
  }
  return mots;
}

// The words kept while a block is fitted and written (null outside that scope), by occurrence.
std::deque<std::pair<const TOccurrence*, TMotsOccurrence>>* motsRetenus = nullptr;

// The answer refers either to `lus`, which the caller must keep alive, or to a kept entry. Entries
// are found by the address of the occurrence, so the occurrences must not move or be replaced
// while words are kept. A deque is used because adding at its end leaves references to earlier
// entries valid.
const TMotsOccurrence& MotsDe(const TOccurrence& o, TMotsOccurrence& lus) {
  if (motsRetenus == nullptr) return lus = LireMots(o);
  for (const auto& [occurrence, mots] : *motsRetenus)
    if (occurrence == &o) return mots;
  return motsRetenus->emplace_back(&o, LireMots(o)).second;
}

// The lines of a block in the making: the pending line's text, weeks part and first flag.
struct TLignesBloc {
  int32_t X1, Y1, X2;
  // Dy and Lignes are the caller's own variables, so lines written here move the count that its
  // next occurrence starts from.
  int32_t& Dy;
  int32_t& Lignes;
  bool Dessiner;
  std::string Ligne;
  std::string Semaines;
  int32_t LargeurSemaines = 0;
  bool Premiere = false;

  // Both branches add exactly one line, since EcrireLigneBloc increments the count itself. The
  // weeks and the first flag are then cleared, so they affect one line only.
  void Ecrire() {
    if (Dessiner)
      EcrireLigneBloc(Ligne, Semaines, Premiere, X1, Y1, X2, LargeurSemaines, Dy, Lignes);
    else
      ++Lignes;
    Premiere = false;
    Semaines.clear();
    LargeurSemaines = 0;
    Ligne.clear();
  }
  // An empty line takes any word, even one too wide, which EcrireLigneBloc cuts later. In a width
  // of 100, a line that would reach 95 takes the word; with weeks 10 wide before it, 105 is too
  // much and the word starts the next line.
  void Ajouter(const std::string& mot) {
    const std::string essai = Ligne + mot + " ";
    if (Ligne.empty() || Largeur(essai, false, false) + LargeurSemaines < X2 - X1) {
      Ligne = essai;
      return;
    }
    Ecrire();
    Ligne = mot + " ";
  }
};

}  // namespace

// Only the outermost instance creates the store and later deletes it; a nested one uses the store
// it finds and leaves it in place.
TMotsBlocRetenus::TMotsBlocRetenus() : proprietaire_(motsRetenus == nullptr) {
  if (proprietaire_) motsRetenus = new std::deque<std::pair<const TOccurrence*, TMotsOccurrence>>();
}
TMotsBlocRetenus::~TMotsBlocRetenus() {
  if (!proprietaire_) return;
  delete motsRetenus;
  motsRetenus = nullptr;
}

void LibelleMatiereImprime(uint32_t matiere, std::string& texte) {
  const TypeMatiere* m = Matiere(matiere);
  if (m == nullptr) {
    texte.clear();
    return;
  }
  const std::string longue = LireChaineCourte(m->NomComplet, kLongueurNomCompletMatiere);
  texte = LibelleLongMatiere && !longue.empty() ? longue : LireChaineCourte(m->Libelle, kLongueurLibelleMatiere);
}

// The closing comma marks where the bold subject ends for the line writers. It is there even for
// an unknown subject, so callers wanting the bare text can drop the last character without a test.
std::string TexteMatiereBloc(uint32_t matiere) {
  const TypeMatiere* m = Matiere(matiere);
  if (m == nullptr) return ",";
  std::string libelle;
  LibelleMatiereImprime(matiere, libelle);
  const std::string code = LireChaineCourte(m->Code, kLongueurCodeMatiere);
  std::string t = CodeMatiereSeul ? code : LibelleMatiereSeul ? libelle : code + " " + libelle;
  return t + ",";
}

std::string TexteSemainesOccurrence(const TOccurrence& o) {
  if (o.Semaines.EstVide() || o.Semaines == SemainesImprimees || !SemainesDansBlocs) return {};
  int32_t periode = 0;
  if (PeriodeCalendrierDuDomaine(o.Semaines, static_cast<uint32_t>(RessourceImprimee), periode)) return NomPeriodeCalendrier(periode);
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const TParametresBase& base = ParametresDeLaBase();
  // The place counts slots through the open days: with 10 slots a day, place 23 falls on open day
  // index 2. The minimum of 1 above prevents a division by zero.
  const int32_t jour = base.JourOuvreDIndice(o.Place / parJour);
  return TMethodesDomaineTS::TexteDomaineEntreJours(o.Semaines, jour, "duau dd mmm", jour, base.PremiereDate());
}

// On a first line the text is cut at the comma: the subject in bold, the rest in regular type and
// trimmed to the width left. If the weeks leave no room for the subject, both are dropped. A later
// line that carries weeks shows the weeks alone.
void EcrireLigneBloc(const std::string& texte, const std::string& semaines, bool& premiere, int32_t x1, int32_t y1,
                     int32_t x2, int32_t largeurSemaines, int32_t& dy, int32_t& lignes) {
  const int32_t w = x2 - x1;
  std::string matiere, reste;
  if (premiere) {
    const std::size_t virgule = texte.find(',');
    matiere = texte.substr(0, virgule);
    const platform::Police avant = Police();
    Style(true, false);
    TronquerTexteLargeur(matiere, w);
    Police() = avant;
    if (largeurSemaines + Largeur(matiere, true, false) < w) {
      reste = virgule == std::string::npos ? std::string() : " " + texte.substr(virgule + 1);
    } else {
      matiere.clear();
    }
    premiere = false;
    if (!reste.empty()) TronquerTexteLargeur(reste, std::max(0, w - largeurSemaines - Largeur(matiere, true, false)));
  } else if (largeurSemaines == 0) {
    reste = texte;
    TronquerTexteLargeur(reste, w);
  }
  const int32_t ls = largeurSemaines > 0 ? Largeur(semaines, false, true) : 0;
  const int32_t lm = Largeur(matiere, true, false);
  const int32_t lr = Largeur(reste, false, false);
  const int32_t total = ls + lm + lr;
  // Centres the line, but never starts left of the block. Between 100 and 200, a total of 60 gives
  // 100 + (200 - 160) / 2 = 120, and a total of 130 gives 100.
  int32_t x = x1 + (x2 - std::min(x1 + total, x2)) / 2;
  const int32_t y = y1 + dy + HauteurPolice / 8 + lignes * HauteurPolice;
  const platform::Police avant = Police();
  if (ls > 0) {
    Style(false, true);
    EcrireTexteDecale(x, y, semaines);
    x += ls;
  }
  if (lm > 0) {
    Style(true, false);
    EcrireTexteDecale(x, y, matiere);
    x += lm;
  }
  if (lr > 0) {
    Style(false, false);
    EcrireTexteDecale(x, y, reste);
  }
  Police() = avant;
  ++lignes;
}

void EcrireLigneBlocPlanning(const std::string& texte, bool& premiere, int32_t x1, int32_t y1, int32_t x2, int32_t& dy,
                             int32_t& lignes) {
  const int32_t w = x2 - x1;
  const platform::Police avant = Police();
  std::string t = texte;
  if (premiere) {
    t = texte.substr(0, texte.find(','));
    Style(true, false);
    premiere = false;
  }
  TronquerTexteLargeur(t, w);
  const int32_t largeur = LargeurTexteImprimante(t);
  EcrireTexteDecale(x1 + (w - largeur) / 2, y1 + dy + HauteurPolice / 8 + lignes * HauteurPolice, t);
  Police() = avant;
  ++lignes;
}

// Flows the words of one occurrence into as many lines as needed, adding to `lignes` so that
// occurrences stack. One that already has a reference number takes no line. While counting, `dy`
// is not used, and past `plafond` the count is a lower bound.
void ComposerBloc(const TOccurrence& o, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t& dy, int32_t& lignes,
                  bool dessiner, int32_t plafond) {
  (void)y2;
  if (o.Renvoi != 0) return;
  const int32_t w = x2 - x1;
  TLignesBloc b{x1, y1, x2, dy, lignes, dessiner, {}, {}, 0, false};
  std::string semaines = TexteSemainesOccurrence(o);
  if (!semaines.empty()) {
    semaines += " ";
    const int32_t ls = Largeur(semaines, false, true);
    if (ls <= w) {
      b.Semaines = semaines;
      b.LargeurSemaines = ls;
    } else if (!dessiner || UneGrilleParSemaine) {
      ++lignes;
    } else {
      const platform::Police avant = Police();
      Style(false, true);
      if (AjusterPoliceLargeur(semaines, w)) {
        EcrireTexteDecale(x1 + (w - LargeurTexteImprimante(semaines)) / 2, y1 + dy + HauteurPolice / 8 + lignes * HauteurPolice, semaines);
        ++lignes;
      }
      Police() = avant;
    }
  }
  if (!MasquerMatiere) {
    const std::string matiere = TexteMatiereBloc(o.Matiere);
    // In a width of 200, weeks of 90 and a subject of 130 make 220, so the weeks take a line of
    // their own. The first flag is still false then, which makes EcrireLigneBloc write the weeks
    // without a subject.
    if (b.LargeurSemaines > 0 && b.LargeurSemaines + Largeur(matiere, true, false) > w) {
      if (dessiner)
        EcrireLigneBloc(std::string(), b.Semaines, b.Premiere, x1, y1, x2, b.LargeurSemaines, dy, lignes);
      else
        ++lignes;
      b.Semaines.clear();
      b.LargeurSemaines = 0;
    }
    b.Ligne = matiere;
    b.Premiere = true;
  }
  TMotsOccurrence lus;
  const TMotsOccurrence& mots = MotsDe(o, lus);
  // Counted lines only grow: past the ceiling the rest cannot change the answer.
  const auto passe = [&] { return !dessiner && lignes > plafond; };
  for (const auto& [groupe, nom] : mots.Noms) {
    if (passe()) return;
    b.Ajouter(nom);
  }
  for (const std::string& mot : mots.Suite) {
    if (passe()) return;
    b.Ajouter(mot);
  }
  // Writes the line still pending, including weeks left alone when the subject is masked and there
  // are no words.
  if (!b.Ligne.empty() || b.LargeurSemaines > 0) b.Ecrire();
}

void ComposerBlocPlanning(const TOccurrence& o, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t& dy,
                          int32_t& lignes, bool dessiner) {
  (void)y2;
  if (o.Renvoi != 0) return;
  const int32_t w = x2 - x1;
  // Only the counting pass may shrink the font for long names; the drawing pass uses the height it
  // left, so counting must come first.
  if (!dessiner && !SansAjustementNoms) AjusterNomsBloc(o, w);
  bool premiere = false;
  const auto ligne = [&](const std::string& t, bool gras) {
    if (!dessiner) {
      ++lignes;
      return;
    }
    premiere = gras;
    EcrireLigneBlocPlanning(gras ? t + "," : t, premiere, x1, y1, x2, dy, lignes);
  };
  const std::string semaines = TexteSemainesOccurrence(o);
  if (!semaines.empty()) {
    if (dessiner) {
      const platform::Police avant = Police();
      Style(false, true);
      AjusterPoliceLargeur(semaines, w);
      EcrireTexteDecale(x1 + (w - LargeurTexteImprimante(semaines)) / 2, y1 + dy + HauteurPolice / 8 + lignes * HauteurPolice, semaines);
      Police() = avant;
    }
    ++lignes;
  }
  if (!MasquerMatiere) {
    std::string m = TexteMatiereBloc(o.Matiere);
    m.pop_back();
    ligne(m, true);
  }
  TMotsOccurrence lus;
  const TMotsOccurrence& mots = MotsDe(o, lus);
  std::string courante;
  int groupeCourant = -1;
  for (const auto& [groupe, nom] : mots.Noms) {
    const std::string essai = courante.empty() ? nom : courante + " " + nom;
    // Names share a line only within one group and while they fit. In a width of 100, two teachers
    // measuring 90 together share one, and a room after them starts another. The initial group -1
    // matches none, so the first name always opens a line.
    if (groupe == groupeCourant && Largeur(essai, false, false) <= w) {
      courante = essai;
      continue;
    }
    if (!courante.empty()) ligne(courante, false);
    courante = nom;
    groupeCourant = groupe;
  }
  if (!courante.empty()) ligne(courante, false);
  for (const std::string& mot : mots.Suite) ligne(mot, false);
}

// Lowers the shared font height until each name fits with a margin of one font height, stopping
// just above the minimum. The lower height stays in force on return. Each step goes through
// FixerHauteurPolice, as the widths are measured in the canvas font.
void AjusterNomsBloc(const TOccurrence& o, int32_t largeur) {
  TMotsOccurrence lus;
  const TMotsOccurrence& mots = MotsDe(o, lus);
  const auto deborde = [&] {
    return std::any_of(mots.Noms.begin(), mots.Noms.end(),
                       [&](const auto& n) { return LargeurTexteImprimante(n.second) + HauteurPolice > largeur; });
  };
  while (HauteurPolice > HauteurPoliceMin + 1 && deborde()) {
    --HauteurPolice;
    FixerHauteurPolice(HauteurPolice);
  }
}

bool ReserverHoraires() {
  if (!HorairesDansCours || BlocGrilleCourant == nullptr) return false;
  if (BlocGrilleCourant->AfficherDebut) return true;
  return CreneauxEnTravers && BlocGrilleCourant->AfficherFin;
}

namespace {

// The block's free height and the room kept for time labels.
void Hauteurs(int32_t y1, int32_t y2, int32_t& libre, int32_t& reserve) {
  // Time labels take one band, or two when the day has pauses and JoursEnTravers holds. A block
  // 300 high with a reserve of 30 keeps 240 in the second case. If the bands use up the block, the
  // free height becomes 1, not zero or less.
  const int32_t a = JourneeAvecPauses() && JoursEnTravers() ? 2 : 1;
  libre = y2 - y1;
  reserve = 0;
  if (ReserverHoraires()) {
    reserve = std::min(HauteurLigne, HauteurPoliceReduite);
    libre -= a * reserve;
    if (y1 + a * reserve >= y2) libre = 1;
  }
}

}  // namespace

// Counts lines at the current height and asks for room for one more than the count. On overflow it
// reports 1 while the font can still shrink; at the minimum it numbers references from the failing
// position and reports 0. With 500 free and 3 lines of 80, the offset is (500 - 240) / 2 plus the
// reserve.
void CentrerBloc(int32_t x1, int32_t x2, int32_t y1, int32_t& debordement, int32_t& dy, int32_t y2) {
  int32_t libre = 0, reserve = 0;
  Hauteurs(y1, y2, libre, reserve);
  debordement = 0;
  int32_t n = 0;
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    const TOccurrence& o = TableOccurrences[ordre[i]];
    if (o.Renvoi != 0) continue;
    int32_t zero = 0;
    ComposerBloc(o, x1, x2, y1, y2, zero, n, false);
    if (libre < n * HauteurPolice + HauteurPolice) {
      if (HauteurPolice > HauteurPoliceMin) {
        debordement = 1;
      } else {
        NumeroterRenvois(i, CoursDuGroupeCourant);
        debordement = 0;
      }
      break;
    }
  }
  if (libre >= (n + 1) * HauteurPolice)
    dy = (libre - n * HauteurPolice) / 2 + reserve;
  else
    dy = reserve;
}

// Tries the planning layout first, one item or group per line, and `tient` tells whether it holds.
// Otherwise it falls back on the flowed layout of CentrerBloc with a shrinking font. A block too
// narrow or too low at the minimum height is numbered straight away.
void AjusterBloc(int32_t x1, int32_t x2, int32_t y1, int32_t& debordement, bool& tient, int32_t& dy, int32_t y2) {
  int32_t libre = 0, reserve = 0;
  Hauteurs(y1, y2, libre, reserve);
  tient = true;
  int32_t v = 0;
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    const int32_t etendue = JoursEnTravers() ? x2 - x1 : libre;
    if (etendue < LargeurMinBloc && HauteurPolice <= HauteurPoliceMin) {
      NumeroterRenvois(i, CoursDuGroupeCourant);
      dy = etendue / 2;
      debordement = 0;
      tient = false;
      break;
    }
    // The lines of this occurrence and of those before it: the block holds them all.
    int32_t zero = 0;
    ComposerBlocPlanning(TableOccurrences[ordre[i]], x1, x2, y1, y2, zero, v, false);
    if (libre < (v + 1) * HauteurPolice) {
      // Counting may have lowered the height to fit names, so the flowed layout starts again from
      // the block's base height.
      HauteurPolice = HauteurPoliceBloc;
      FixerHauteurPolice(HauteurPolice);
      CentrerBloc(x1, x2, y1, debordement, dy, y2);
      // Ends at the minimum height at the latest, since CentrerBloc then numbers what is left over
      // and reports no overflow.
      while (HauteurPolice > HauteurPoliceMin && debordement != 0) {
        dy = 0;
        --HauteurPolice;
        FixerHauteurPolice(HauteurPolice);
        CentrerBloc(x1, x2, y1, debordement, dy, y2);
      }
      tient = false;
      break;
    }
    debordement = 0;
  }
  if (tient) dy = (libre - v * HauteurPolice) / 2 + reserve;
}

void EcrireBlocsPlanning(int32_t x1, int32_t x2, int32_t y1, int32_t& dy, int32_t y2) {
  int32_t n = 0;
  for (std::size_t k : OrdreOccurrences()) ComposerBlocPlanning(TableOccurrences[k], x1, x2, y1, y2, dy, n, true);
}

void EcrireBloc(int32_t x1, int32_t x2, int32_t y1, int32_t& dy, int32_t y2) {
  int32_t n = 0;
  const std::vector<std::size_t> ordre = OrdreOccurrences();
  for (std::size_t k : ordre) ComposerBloc(TableOccurrences[k], x1, x2, y1, y2, dy, n, true);
  if (UneLigneParSemaine) return;
  const TOccurrence* numerotee = nullptr;
  for (std::size_t k : ordre)
    if (TableOccurrences[k].Renvoi != 0) {
      numerotee = &TableOccurrences[k];
      break;
    }
  if (numerotee == nullptr) return;
  std::string matiere = TexteMatiereBloc(numerotee->Matiere);
  matiere.pop_back();
  const bool plusieurs = GrillesEnLargeurPage * GrillesEnHauteurPage > 1;
  std::string marque;
  // One mark stands for the numbered occurrences of the block, named after the first. With several
  // grids on the page it reads "MATHS ...", otherwise "(3)->MATHS"; if too wide, it shrinks to
  // "..." or "(3)".
  if ((plusieurs && !BlocsSansTexte) || FamilleImpression == 3) {
    marque = matiere + " ...";
    if (Largeur(marque, true, false) > x2 - x1) marque = "...";
  } else if (!BlocsSansTexte) {
    const std::string numero = "(" + std::to_string(numerotee->Renvoi) + ")";
    marque = numero + "->" + matiere;
    if (Largeur(marque, true, false) > x2 - x1) marque = numero;
  } else {
    return;
  }
  EcrireMarqueBloc(marque, x1, y1, y2, x2, dy, n);
}

void EcrireMarqueBloc(const std::string& texte, int32_t x1, int32_t y1, int32_t y2, int32_t x2, int32_t& dy,
                      int32_t& lignes) {
  const int32_t hauteur = HauteurPolice;
  const platform::Police avant = Police();
  Style(true, false);
  const int32_t c = y1 + dy + lignes * hauteur;
  // `c` is the bottom of the lines already written. With 40 left and a text 60 high the font is
  // fitted to 40, but 20 is the least it is asked to fit.
  if (c + HauteurTexteImprimante(texte) > y2) AjusterPoliceHauteur(texte, std::max(20, y2 - c));
  const int32_t h = HauteurTexteImprimante(texte);
  if (y2 - y1 >= h)
    EcrireTexteDecale(x1, y2 - h, texte);
  else
    EcrireTexteDecale(x1 + (x2 - x1 - LargeurTexteImprimante(texte)) / 2, y2 - (h + y2 - c) / 2, texte);
  Police() = avant;
  // The fitting above may change the shared height, so it is restored along with the font.
  HauteurPolice = hauteur;
  FixerHauteurPolice(hauteur);
  Style(false, false);
}

namespace {

// The point is the top left corner, or the bottom edge for `sens` 1 and the right edge for 2. The
// background is filled before the text. Above y = 50, a text 30 high spans 20 to 50; above y = 20
// it has no room, so the area from 0 to 20 is filled but the text is left out.
void Etiquette(const std::string& texte, int32_t x, int32_t y, bool encadre, int sens) {
  if (BlocsSansTexte) return;
  const platform::Police avant = Police();
  if (HauteurPoliceLegende < HauteurPolice) Police().Hauteur = HauteurPoliceLegende;
  const int32_t w = LargeurTexteImprimante(texte), h = HauteurTexteImprimante(texte);
  int32_t gauche = x, haut = y;
  bool ecrire = true;
  if (sens == 1) {  // above y
    haut = y - h;
    if (y < h) {
      haut = 0;
      ecrire = false;
    }
  } else if (sens == 2) {  // left of x
    gauche = x - w;
    if (x < w) {
      gauche = 0;
      ecrire = false;
    }
  }
  const int32_t droite = sens == 2 ? x : gauche + w;
  const int32_t bas = sens == 1 ? y : haut + h;
  RectangleDecale(gauche, haut, droite, bas, DernierRectangleEtiquette);
  OrzCanvasDestination().RemplirRect(DernierRectangleEtiquette);
  if (ecrire) EcrireTexteDecale(gauche, haut, texte);
  if (encadre) TracerCadre(gauche, haut, droite, bas);
  Police() = avant;
  Police().Hauteur = HauteurPolice;
}

}  // namespace

void EcrireEtiquette(const std::string& texte, int32_t x, int32_t y, bool encadre) { Etiquette(texte, x, y, encadre, 0); }
void EcrireEtiquetteAuDessus(const std::string& texte, int32_t x, int32_t y, bool encadre) { Etiquette(texte, x, y, encadre, 1); }
void EcrireEtiquetteAGauche(const std::string& texte, int32_t x, int32_t y, bool encadre) { Etiquette(texte, x, y, encadre, 2); }

void ImprimerRenvois(int32_t premier, int32_t jour, int32_t& numeroPage) {
  (void)premier;
  const std::string neufBlancs(9, ' ');
  int32_t y = 0;
  const auto titre = [&] {
    const int32_t hauteur = HauteurPolice;
    FixerHauteurPolice(HauteurPoliceTitre);
    std::string t;
    ImprimerTitre(jour, 1, t);
    FixerHauteurPolice(hauteur);
    HauteurPolice = hauteur;
    y = GrilleHaut;
  };
  // The page changes as soon as the next line would start below the grid; the title then sets `y`
  // back to the top.
  const auto ligneSuivante = [&] {
    y += HauteurPolice;
    if (y > GrilleBas) {
      PageSuivante(false);
      ImprimerMarquePied(HauteurPolice);
      ImprimerPied(numeroPage);
      titre();
    }
  };
  // A text broken into lines: the first at x 0, the others indented by nine blanks.
  const auto ecrireLignes = [&](std::string texte) {
    bool premiereLigne = true;
    while (!texte.empty()) {
      std::string ligne;
      ExtrairePremiereLigne(texte, ligne);
      EcrireTexteDecale(premiereLigne ? 0 : LargeurTexteImprimante(neufBlancs), y, ligne);
      premiereLigne = false;
      ligneSuivante();
    }
  };
  titre();
  if (TableRessources != nullptr) SauverPositionRessources();
  std::string texte, ligne;
  int32_t precedent = 0;
  for (std::size_t i = 0; i < TableRenvois.size(); ++i) {
    const TOccurrence& r = TableRenvois[i];
    std::string semaines = TexteSemainesOccurrence(r);
    if (r.Semaines.EstVide()) semaines.clear();
    if (!semaines.empty()) semaines += " ";
    std::string matiere = TexteMatiereBloc(r.Matiere);
    matiere.pop_back();
    // Consecutive occurrences with the same number share one text, so equal numbers must be
    // neighbours in the table. Numbers 1, 1, 2 give two texts, the first holding two items
    // separated by "; ". The text is written once the number changes, and the last one after the
    // loop.
    if (r.Renvoi == precedent && !texte.empty()) {
      AjouterMotLigne(semaines + matiere, texte, ligne);
    } else {
      if (!texte.empty()) ecrireLignes(texte);
      texte = TexteRenvoi(r.Renvoi) + semaines + matiere;
      ligne = texte;
    }
    TMotsOccurrence lus;
    const TMotsOccurrence& mots = MotsDe(r, lus);
    for (const auto& [groupe, nom] : mots.Noms) AjouterMotLigne(nom, texte, ligne);
    for (const std::string& mot : mots.Suite) AjouterMotLigne(mot, texte, ligne);
    texte += "; ";
    ligne += "; ";
    precedent = r.Renvoi;
  }
  if (!texte.empty()) ecrireLignes(texte);
  if (TableRessources != nullptr) RestaurerPositionRessources();
}

int32_t ImprimerContenuJour(int32_t jour) {
  const int32_t hauteur = HauteurPolice;
  const int32_t base = HauteurPoliceBloc > 0 ? HauteurPoliceBloc : HauteurPolice;
  const int32_t parJour = Geometrie.CreneauxParJour;
  CreerTableGroupes();
  CollecterJour(jour, 0, 0, false);
  const bool pauses = JourneeAvecPauses();
  int32_t blocs = 0;
  const std::vector<TGroupePlacements> groupes = TableGroupes;
  for (const TGroupePlacements& g : groupes) {
    const bool place = RemplirBlocsGrille(g, parJour, pauses);
    CoursDuGroupeCourant = static_cast<int32_t>(g.Cours.size());
    // Loops over a copy, so the blocks and the pointer to the current one stay valid whatever the
    // calls below do to the global table.
    const std::vector<TBlocGrille> grille = TableBlocsGrille;
    for (const TBlocGrille& b : grille) {
      int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
      RectangleBlocGrille(b, parJour, x1, x2, y1, y2);
      TracerCadre(x1, y1, x2, y2);
      BlocGrilleCourant = &b;
      PreparerOccurrences(b.Cours);
      // Must come after PreparerOccurrences, as kept words are found by address, and ends with the
      // block, before the next one replaces the occurrences.
      const TMotsBlocRetenus mots;
      // The previous block may have shrunk the font, so each one starts from the base height.
      HauteurPolice = base;
      FixerHauteurPolice(base);
      int32_t dy = 0;
      if (!place || b.Encombre) {
        // No lane left for the group: its blocks are referred to in the overflow list.
        NumeroterRenvois(0, CoursDuGroupeCourant);
      } else {
        int32_t debordement = 0;
        bool tient = true;
        AjusterBloc(x1, x2, y1, debordement, tient, dy, y2);
      }
      EcrireBloc(x1, x2, y1, dy, y2);
      CopierRenvois(SemainesImprimees);
      ++blocs;
    }
  }
  // The pointer leads into a local copy and must not outlive it; without a current block,
  // ReserverHoraires answers false.
  BlocGrilleCourant = nullptr;
  LibererTableBlocsGrille();
  LibererTableOccurrences();
  LibererTableGroupes();
  HauteurPolice = hauteur;
  FixerHauteurPolice(hauteur);
  return blocs;
}

}  // namespace velcor::rapports::ancien
