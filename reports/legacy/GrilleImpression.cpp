#include "reports/legacy/GrilleImpression.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "foundation/Xi.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

platform::Canevas& Toile() { return OrzPrinter().Canvas(); }

bool JoursEnColonnes() { return OrientationGrille == 0 || OrientationGrille == 2; }
int32_t NombreJours() { return std::max(0, DernierJourImprime - PremierJourImprime + 1); }
int32_t NombreCreneaux() { return std::max(0, DernierCreneau - PremierCreneau); }
// The grid's far edges: right of the last column (or slot) and bottom of the last slot (or row).
int32_t GrilleFinX() { return GrilleGauche + (JoursEnColonnes() ? NombreJours() : NombreCreneaux()) * LargeurColonne; }
int32_t GrilleFinY() { return GrilleHaut + (JoursEnColonnes() ? NombreCreneaux() : NombreJours()) * HauteurLigne; }

void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DeplacerStylo(x1, y1);
  TracerLigneVers(x2, y2);
}

int32_t LargeurPlumeEpaisse() { return std::max(2, HauteurPolice / 10); }

// The hour labels along the slot axis, then bold labels, a white brush and the thick pen.
void CommencerAxes() {
  platform::Canevas& c = Toile();
  ImprimerLibellesCreneaux(!JoursEnColonnes(), JoursEnColonnes() ? GrilleHaut : GrilleGauche);
  c.Font.Gras = true;
  c.Brush.Couleur = platform::clWhite;
  c.Pen.Largeur = LargeurPlumeEpaisse();
}

// Pen and font back, then the hour lines across the grid when asked.
void FinirAxes() {
  platform::Canevas& c = Toile();
  c.Pen.Largeur = 1;
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
  if (!GrilleHorairesEnFond) return;
  for (int32_t s = PremierCreneau + 1; s < DernierCreneau; ++s) {
    if (s % std::max(1, Geometrie.CreneauxParHeure) != 0) continue;
    if (JoursEnColonnes()) {
      const int32_t y = GrilleHaut + (s - PremierCreneau) * HauteurLigne;
      Ligne(GrilleGauche, y, GrilleFinX(), y);
    } else {
      const int32_t x = GrilleGauche + (s - PremierCreneau) * LargeurColonne;
      Ligne(x, GrilleHaut, x, GrilleFinY());
    }
  }
}


const TypeMatiere* MatiereDe(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return nullptr;
  return static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
}

// The lines of the block's occurrences at the current size.
int32_t LignesBloc(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
  int32_t n = 0, dy = 0;
  for (std::size_t k : OrdreOccurrences()) ComposerBloc(TableOccurrences[k], x1, x2, y1, y2, dy, n, false);
  return n;
}

void DessinerBlocCours(const TBlocGrille& b, int32_t coursDuGroupe) {
  platform::Canevas& c = Toile();
  int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  RectangleBlocGrille(b, Geometrie.CreneauxParJour, x1, x2, y1, y2);
  c.Pen.Largeur = 2;
  c.Pen.Couleur = platform::clBlack;
  c.Font.Couleur = platform::clBlack;
  c.Font.Hauteur = HauteurPolice;
  SauverPointeurCours();
  if (TableCours != nullptr) XiAllerA(TableCours, b.Cours);
  ChoisirCouleurBloc(c, MatiereDe(b.Matiere));
  TracerRectangle(x1, y1, x2, y2);
  if (!BlocsSansTexte) {
    BlocGrilleCourant = &b;
    CoursDuGroupeCourant = coursDuGroupe;
    PreparerOccurrences(b.Cours);
    const int32_t etendue = JoursEnColonnes() ? y2 - y1 : x2 - x1;
    const int32_t standard = std::min(HauteurPoliceBloc > 0 ? HauteurPoliceBloc : HauteurPolice, std::max(1, etendue));
    int32_t lignes = 0;
    const auto tient = [&](int32_t taille) {
      HauteurPolice = taille;
      FixerHauteurPolice(taille);
      lignes = LignesBloc(x1, x2, y1, y2);
      return y2 - y1 >= (lignes + 1) * taille;
    };
    const std::vector<int32_t> tailles = TaillesAjustement(standard, std::min(standard, HauteurPoliceMin), tient);
    if (!tient(tailles.back())) {
      // Even the smallest size cannot hold the text: the block refers to the legend.
      NumeroterRenvois(0, coursDuGroupe);
      lignes = 0;
    }
    int32_t dy = std::max(0, (y2 - y1 - lignes * HauteurPolice) / 2);
    EcrireBloc(x1, x2, y1, dy, y2);
    CopierRenvois(SemainesImprimees);
    BlocGrilleCourant = nullptr;
  }
  c.Font.Couleur = platform::clBlack;
  c.Brush.Couleur = platform::clWhite;
  DessinerHorairesBloc(b, x1, y1, x2, y2);
  if (AfficherNumeroSeance) {
    const int32_t cote = std::max(4, HauteurPoliceReduite);
    c.Brush.Couleur = platform::RGB(255, 153, 51);
    TracerTriangle({x2, y2 - cote}, {x2, y2}, {x2 - cote * 2, y2});
    c.Brush.Couleur = platform::clWhite;
    ImprimerNumeroSeance(x1, y1, x2, y2);
  }
  RestaurerPointeurCours();
  HauteurPolice = HauteurPoliceBloc > 0 ? HauteurPoliceBloc : HauteurPolice;
  FixerHauteurPolice(HauteurPolice);
}

}  // namespace

TContenuCours DefinirContenuGenre(uint8_t genre, const TCasesContenu& k, bool sitesActifs, bool groupesClasse, bool eleves,
                                  bool codeDiplomeEleves) {
  TContenuCours c;
  // What every kind's boxes give alike.
  c.SansCodeMatiere = !k.CodeMatiere;
  c.SansLibelleMatiere = !k.LibelleMatiere;
  c.SansPonderation = !k.Ponderation;
  c.SansTypologie = !k.Typologie;
  c.SansMemo = !k.Memo;
  c.SansSites = !k.Sites;
  const auto professeurs = [&] {
    c.SansProfesseurs = !k.Professeurs;
    c.SansCodeProfesseurs = !k.CodeProfesseurs;
    c.SansCivilite = !k.Civilite;
    c.SansPrenom = !k.Prenom;
  };
  switch (genre) {
    case 0:  // teachers: the diploma's label also hides groups and parts
      c.SansCodeDiplome = !k.CodeDiplome;
      c.SansLibelleDiplome = c.SansGroupes = c.SansTD = c.SansOptions = !k.LibelleDiplome;
      c.SansSalles = !k.Salles;
      break;
    case 1:  // groupings: fixed choices
      c = TContenuCours{};
      c.SansCodeMatiere = c.SansLibelleDiplome = c.SansCodeDiplome = c.SansTD = c.SansOptions = true;
      c.SansSites = !sitesActifs;
      break;
    case 2:
      professeurs();
      c.SansTD = !k.TD;
      c.SansOptions = !k.Options;
      c.SansSalles = !k.Salles;
      c.SansLibelleDiplome = false;
      c.SansCodeDiplome = eleves ? !codeDiplomeEleves : true;
      c.SansGroupes = !groupesClasse;
      break;
    case 3:
    case 4:
      professeurs();
      c.SansGroupes = !k.Groupes;
      c.SansLibelleDiplome = c.SansCodeDiplome = !k.LibelleDiplome;
      c.SansSalles = !k.Salles;
      c.SansTD = genre != 3;
      c.SansOptions = genre != 4;
      break;
    case 5:  // rooms: the diploma's label also hides groups and parts
      professeurs();
      c.SansCodeDiplome = !k.CodeDiplome;
      c.SansLibelleDiplome = c.SansGroupes = c.SansTD = c.SansOptions = !k.LibelleDiplome;
      c.SansSalles = false;
      c.SansSites = true;
      break;
    default:
      break;
  }
  if (!sitesActifs) c.SansSites = true;
  // The boxes the kind's group offers (groupings have none).
  if (genre != 1) {
    const bool sujet = k.CodeMatiere || k.LibelleMatiere;
    bool autres = k.Ponderation || k.Typologie || k.Memo || (k.Sites && genre != 5) || (k.Salles && genre != 5);
    if (genre == 0 || genre == 5) autres = autres || k.CodeDiplome || k.LibelleDiplome;
    if (genre >= 2) autres = autres || k.Professeurs || k.CodeProfesseurs || k.Civilite || k.Prenom;
    if (genre == 2) autres = autres || k.TD || k.Options;
    if (genre == 3 || genre == 4) autres = autres || k.Groupes || k.LibelleDiplome;
    c.BlocVide = !sujet && !autres;
    c.MatiereSeule = sujet && !autres;
  }
  return c;
}

void AppliquerContenu(const TContenuCours& c) {
  SansProfesseurs = c.SansProfesseurs;
  SansCodeProfesseurs = c.SansCodeProfesseurs;
  SansCivilite = c.SansCivilite;
  SansPrenom = c.SansPrenom;
  SansLibelleDiplome = c.SansLibelleDiplome && c.SansGroupes;
  SansCodeDiplome = c.SansCodeDiplome;
  SansTD = c.SansTD;
  SansOptions = c.SansOptions;
  SansSalles = c.SansSalles;
  AvecSites = !c.SansSites;
  MasquerMatiere = c.SansCodeMatiere && c.SansLibelleMatiere;
  CodeMatiereSeul = !c.SansCodeMatiere && c.SansLibelleMatiere;
  LibelleMatiereSeul = c.SansCodeMatiere && !c.SansLibelleMatiere;
  MasquerPonderation = c.SansPonderation;
  MasquerTypologie = c.SansTypologie;
  MasquerMemo = c.SansMemo;
  BlocsSansTexte = c.BlocVide;
}

std::vector<int32_t> TaillesAjustement(int32_t standard, int32_t minimum, const std::function<bool(int32_t)>& tient) {
  std::vector<int32_t> tailles{standard};
  int32_t taille = standard;
  while (taille > minimum && !tient(taille)) {
    if (AjustementRapide)
      taille = taille == minimum + 1 ? minimum : taille - (taille - minimum) / 2;
    else
      --taille;
    tailles.push_back(taille);
  }
  return tailles;
}

void LibelleJour(int32_t position, std::string& texte) {
  const TParametresBase& base = ParametresDeLaBase();
  const int32_t jour = base.JourOuvreDIndice(PremierJourImprime - 1 + position - 1);
  const bool uneSemaine = NombreSemainesDomaine(SemainesImprimees) == 1;
  texte.clear();
  if (!(uneSemaine && GrillesEnLargeurPage * GrillesEnHauteurPage >= 10)) texte = TJourTS::NomDuJour(jour, true, false, true);
  if (uneSemaine) {
    const std::string date = TMethodesDomaineTS::TexteDomaineEntreJours(SemainesImprimees, jour, "au dd mmm", jour, base.PremiereDate());
    texte = texte.empty() ? date : texte + " " + date;
  }
}

void AjusterLibelleJour(std::string& libelle, int32_t largeur, int32_t hauteurMax) {
  platform::Canevas& c = Toile();
  c.Font.Hauteur = std::min(c.Font.Hauteur, hauteurMax);
  AjusterTitre(libelle, largeur);
}

void DessinerAxesJoursEnColonnes() {
  platform::Canevas& c = Toile();
  CommencerAxes();
  // One size for every label: the smallest any of them needs.
  const int32_t plafond = std::min(HauteurPolice, HauteurPoliceTitre > 0 ? HauteurPoliceTitre : HauteurPolice);
  std::vector<std::string> libelles;
  int32_t taille = plafond;
  for (int32_t p = 1; p <= NombreJours(); ++p) {
    std::string l;
    LibelleJour(p, l);
    c.Font.Hauteur = plafond;
    AjusterLibelleJour(l, LargeurColonne, plafond);
    taille = std::min(taille, c.Font.Hauteur);
    libelles.push_back(l);
  }
  c.Font.Hauteur = taille;
  for (int32_t p = 0; p < NombreJours(); ++p) {
    const int32_t x = GrilleGauche + p * LargeurColonne;
    const std::string& l = libelles[static_cast<std::size_t>(p)];
    EcrireTexteDecale(x + (LargeurColonne - LargeurTexteImprimante(l)) / 2,
                      EnteteHaut + (GrilleHaut - EnteteHaut - HauteurTexteImprimante(l)) / 2, l);
    Ligne(x + LargeurColonne, EnteteHaut, x + LargeurColonne, GrilleFinY());
  }
  FinirAxes();
}

void DessinerAxesJoursEnLignes() {
  platform::Canevas& c = Toile();
  CommencerAxes();
  const int32_t plafond = std::min(HauteurPolice, HauteurPoliceTitre > 0 ? HauteurPoliceTitre : HauteurPolice);
  const int32_t colonne = GrilleGauche - JoursEnLignesGaucheLibelle;
  for (int32_t p = 0; p < NombreJours(); ++p) {
    std::string l;
    LibelleJour(p + 1, l);
    c.Font.Hauteur = plafond;
    AjusterLibelleJour(l, colonne, plafond);
    const int32_t y = GrilleHaut + p * HauteurLigne;
    EcrireTexteDecale(JoursEnLignesGaucheLibelle + (colonne - LargeurTexteImprimante(l)) / 2,
                      y + (HauteurLigne - HauteurTexteImprimante(l)) / 2, l);
    Ligne(JoursEnLignesGaucheLibelle, y, GrilleFinX(), y);
  }
  Ligne(JoursEnLignesGaucheLibelle, GrilleHaut, GrilleFinX(), GrilleHaut);
  Ligne(JoursEnLignesGaucheLibelle, GrilleFinY(), GrilleFinX(), GrilleFinY());
  FinirAxes();
}

void DessinerBlocNombre(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t numero) {
  platform::Canevas& c = Toile();
  ChoisirCouleurBloc(c, nullptr);
  TracerRectangle(x1, y1, x2, y2);
  const std::string texte = "(" + std::to_string(numero) + ")";
  const int32_t w = LargeurTexteImprimante(texte), h = HauteurTexteImprimante(texte);
  const bool large = w <= x2 - x1, haut = h <= y2 - y1;
  const int32_t x = large ? x1 + (x2 - x1 - w) / 2 : x1;
  const int32_t y = large && !haut ? y1 : y1 + (y2 - y1 - h) / 2;
  EcrireTexteDecale(x, large || haut ? y : y1, texte);
  c.Font.Couleur = platform::clBlack;
}

void DessinerBlocs() {
  const TParametresBase& base = ParametresDeLaBase();
  const int32_t parJour = Geometrie.CreneauxParJour;
  const bool pauses = JourneeAvecPauses();
  for (int32_t p = 0; p < NombreJours(); ++p) {
    const int32_t jour = base.JourOuvreDIndice(PremierJourImprime - 1 + p);
    CreerTableGroupes();
    CollecterJour(jour, p, 0, false);
    const std::vector<TGroupePlacements> groupes = TableGroupes;
    for (const TGroupePlacements& g : groupes) {
      const int32_t cours = static_cast<int32_t>(g.Cours.size());
      if (cours > kCoursParallelesMax) {
        // One numbered block; its courses go to the follow-up page under its number.
        ++CompteurBlocsNumerotes;
        TBlocGrille groupe;
        groupe.Debut = g.Debut;
        groupe.Duree = g.Etendue;
        int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        RectangleBlocGrille(groupe, parJour, x1, x2, y1, y2);
        DessinerBlocNombre(x1, y1, x2, y2, CompteurBlocsNumerotes);
        for (uint32_t c : g.Cours) {
          PreparerOccurrences(c);
          for (TOccurrence& o : TableOccurrences) o.Renvoi = CompteurBlocsNumerotes;
          CopierRenvois(SemainesImprimees);
        }
        continue;
      }
      RemplirBlocsGrille(g, parJour, pauses);
      const std::vector<TBlocGrille> blocs = TableBlocsGrille;
      for (const TBlocGrille& b : blocs) DessinerBlocCours(b, cours);
    }
  }
  LibererTableBlocsGrille();
  LibererTableOccurrences();
  LibererTableGroupes();
}

void DessinerHorairesBloc(const TBlocGrille& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!HorairesDansCours || LibellesHeures[0] == nullptr || LibellesHeures[1] == nullptr) return;
  platform::Canevas& c = Toile();
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const int32_t s = b.Debut % parJour, e = s + b.Duree;
  const int32_t avant = c.Font.Hauteur;
  c.Font.Hauteur = HauteurPoliceReduite > 0 ? HauteurPoliceReduite : avant;
  if (b.AfficherDebut && s != PremierCreneau && s < kNombreLibellesHeures) EcrireTexteDecale(x1, y1, LibelleHeure(0, s));
  if (b.AfficherFin && e < DernierCreneau && e < kNombreLibellesHeures) {
    const std::string fin = !JoursEnColonnes() || JourneeAvecPauses() ? LibelleHeure(1, e) : LibelleHeure(0, e);
    EcrireTexteDecale(x2 - LargeurTexteImprimante(fin), y2 - HauteurTexteImprimante(fin), fin);
  }
  c.Font.Hauteur = avant;
}

void DessinerCadre() {
  platform::Canevas& c = Toile();
  c.Pen.Largeur = LargeurPlumeEpaisse();
  c.Brush.Style = platform::StylePinceau::Vide;
  for (int32_t p = 0; p <= NombreJours(); ++p) {
    if (JoursEnColonnes()) {
      const int32_t x = GrilleGauche + p * LargeurColonne;
      Ligne(x, GrilleHaut, x, GrilleFinY());
    } else {
      const int32_t y = GrilleHaut + p * HauteurLigne;
      Ligne(JoursEnLignesGaucheLibelle, y, GrilleFinX(), y);
    }
  }
  TracerCadre(JoursEnColonnes() ? GrilleGauche : JoursEnLignesGaucheLibelle, GrilleHaut, GrilleFinX(), GrilleFinY());
  c.Brush.Style = platform::StylePinceau::Plein;
  c.Pen.Largeur = 1;
}

void MarquerColonnesUtilisees(const std::vector<std::pair<int32_t, int32_t>>& blocs, int32_t creneauxParJour) {
  DrapeauxColonnes.assign(static_cast<std::size_t>(7 * std::max(1, creneauxParJour) + 1), 2);
  const auto dedans = [](int32_t p) { return p >= 0 && p < static_cast<int32_t>(DrapeauxColonnes.size()); };
  for (const auto& [debut, fin] : blocs) {
    if (dedans(debut)) DrapeauxColonnes[static_cast<std::size_t>(debut)] = 0;
    if (dedans(fin) && DrapeauxColonnes[static_cast<std::size_t>(fin)] == 2) DrapeauxColonnes[static_cast<std::size_t>(fin)] = 1;
  }
}

std::vector<int32_t> ColonnesCompressees(int32_t& nombre) {
  std::vector<int32_t> colonnes(DrapeauxColonnes.size(), -1);
  int32_t ouvertes = 0;
  bool apresFin = false;
  for (std::size_t p = 0; p < DrapeauxColonnes.size(); ++p) {
    const uint8_t d = DrapeauxColonnes[p];
    if (d != 2) {
      if (!(d == 0 && apresFin)) ++ouvertes;
      apresFin = d == 1;
    }
    colonnes[p] = ouvertes - 1;
  }
  nombre = std::max(1, ouvertes);
  return colonnes;
}

void DessinerGrille() {
  std::string titre;
  ImprimerTitre(1, 1, titre);
  FixerHauteurPolice(HauteurPolice);
  if (JoursEnColonnes())
    DessinerAxesJoursEnColonnes();
  else
    DessinerAxesJoursEnLignes();
  CompteurBlocsNumerotes = 0;
  DessinerBlocs();
  DessinerCadre();
}

}  // namespace velcor::rapports::ancien
