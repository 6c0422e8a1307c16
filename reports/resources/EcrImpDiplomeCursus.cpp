/*
 * Prints the contributions of the diplomas as a table of grouped lines. The sheet copies the
 * view's settings when it is created, measures its columns, has the view's own code rebuild the
 * shared contributions table for the chosen diplomas, and turns each displayed line into a
 * fixed-size print record. The drawing callback later reads those records cell by cell. Cellules,
 * the list of cell codes in print order, links the steps: widths, columns and drawing all use the
 * same positions. The shared table is put back once the records are filled.
 */
#include "reports/resources/EcrImpDiplomeCursus.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/tables/CursusModules.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/Ressources.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ImpressionContexte.h"
#include "screens/curricula/EcrApports.h"
#include "screens/curricula/TableApports.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using ecrans::TableApports;
using ecrans::TypeLigneApportMatiere;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// The diplomas page's contributions mode.
constexpr uint8_t kModeApportsDiplomes = 10;

using listes::EcrireChamp;
using listes::LireChamp;

// The three level backgrounds belong to the group lines; a contribution line, level 3, is drawn on
// white.
constexpr platform::TColor kArgent = 12632256, kFondNiveau0 = 8404992, kFondNiveau1 = 12304256, kFondNiveau2 = 16777153,
                           kGris = 8421504;
constexpr rapports::TFontStyles kGras = listes::kStyleGras;
constexpr rapports::TFontStyles kItalique = listes::kStyleItalique;
constexpr uint8_t kCadre = listes::kBordsTous;
constexpr unsigned kGauche = listes::kTexteGauche, kDroite = listes::kTexteDroite, kCentre = listes::kTexteCentre;

// The column callback gets no pointer to its sheet, so it is found through the sheet now printing.
// The result is null when there is none or when it is of another type, and the caller must test
// it.
TFicheImpDiplomeCursus* FicheEnImpression() {
  return dynamic_cast<TFicheImpDiplomeCursus*>(listes::TFicheImpression::EnImpression);
}

uint8_t GenreRessource(uint32_t ressource) { return ecrans::LireRessourceApports(ressource).Genre; }

// A typology for the whole class: structure 1, or no typology.
bool TypologieDeClasse(uint32_t typologie) { return typologie == 0 || StructureTypologieCours(typologie) == kStructureClasse; }

// The done mark and the filler have no text and fall to the default; the mark is drawn by
// DessinerMarqueFait.
std::string TexteCellule(const TypeLigneImpApportsDiplomes& l, uint8_t cellule) {
  switch (cellule) {
    case kCelDiplome: return LireChamp(l.Diplome);
    case kCelMatiere: return LireChamp(l.Matiere);
    case kCelType: return LireChamp(l.Type);
    case kCelModule: return LireChamp(l.Module);
    case kCelDuree: return LireChamp(l.Duree);
    case kCelPeriode: return LireChamp(l.Periode);
    default: return {};
  }
}

void DessinerMarqueFait(TQRVCLBande& b, Canevas& c, const TRect& r, uint8_t fait) {
  if (fait == 0) return;
  const QImage& image = platform::ImageNommeeGardee(fait == 1 ? "COCHEVERTE" : "CHECKGRIS");
  TRect s = r;
  // Centres a square in a wide cell, with a margin of 2. A cell 60 wide and 20 high gives 20 + 2 =
  // 22 on each side, leaving 16 by 16. In a cell taller than wide only the margin is taken, and
  // one too small for the margins gets no picture.
  const int ecart = std::max(0, (s.Largeur() - s.Hauteur()) / 2) + 2;
  s.Left += ecart;
  s.Right -= ecart;
  s.Top += 2;
  s.Bottom -= 2;
  if (s.Right > s.Left && s.Bottom > s.Top) b.Rapport()->DessinerImage(c, s, image, platform::clNone);
}

void DessinerCelluleApports(TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, Canevas& c, TRect& r, int32_t position) {
  TFicheImpDiplomeCursus* f = FicheEnImpression();
  // Positions count from 1, as DefinirColonnes gives them, hence the minus one when Cellules is
  // read.
  if (f == nullptr || position < 1 || static_cast<std::size_t>(position) > f->Cellules.size()) return;
  TQRVCLBande& b = *bande;
  const uint8_t cellule = f->Cellules[static_cast<std::size_t>(position - 1)];
  const bool noirEtBlanc = f->ImpressionNoirEtBlanc;
  if (etat.LigneFixe) {
    if (ligne != 0 || cellule == kCelVide) return;
    // Indexed by cell code, so the order must follow the kCel constants. The empty entry is the
    // done cell, which has its own drawing below, and the filler, which has no entry, has already
    // returned. The duration key is split in two literals because a hex escape takes in the hex
    // digits after it, and the letter e is one.
    static const char* const cles[] = {"SupConstDiplome2", "SupConstMati\xE8re2", "SupConstType1", "SupConstModule", "",
                                       "SupConstDur\xE9" "e", "SupConstP\xE9riode2"};
    if (cellule == kCelFait) {
      b.DessinerCellule(c, r, noirEtBlanc ? " V " : std::string(), kCentre, kCadre, kArgent, kGras, platform::clBlack, true);
      if (!noirEtBlanc) DessinerMarqueFait(b, c, r, 1);
      return;
    }
    b.DessinerCellule(c, r, Traduire(cles[cellule]), kCentre, kCadre, kArgent, kGras, platform::clBlack, true);
    return;
  }
  if (!etat.LigneLue) return;
  const auto* l = static_cast<const TypeLigneImpApportsDiplomes*>(f->TableLignes());
  // A record emptied by ViderLigneImpression has kind 4 and is left blank here.
  if (l == nullptr || l->Genre > 3) return;
  const int32_t niveau = l->Genre;
  const auto derniere = static_cast<uint32_t>(f->Cellules.size());
  const rapports::TFontStyles italique = l->Style == 2 ? kItalique : 0;
  // The grouping cells come first: their place is the position.
  const bool groupement = cellule == kCelDiplome || cellule == kCelMatiere || cellule == kCelType || cellule == kCelModule;
  const auto format = [cellule] { return cellule == kCelDuree ? kDroite : cellule == kCelFait ? kCentre : kGauche; };
  platform::TColor fond = platform::clWhite, texte = platform::clBlack;
  rapports::TFontStyles style = 0;
  if (niveau < 3) {
    // The level's band: its grouping cell spans to the last one; the cells before it in gray.
    fond = niveau == 0 ? kFondNiveau0 : niveau == 1 ? kFondNiveau1 : kFondNiveau2;
    texte = niveau == 0 ? platform::clWhite : platform::clBlack;
    style = kGras;
    // Example with diploma, module, subject, type and a line of level 1: position 1 repeats the
    // diploma in gray on white, position 2 writes the module over a band reaching the last column,
    // and positions 3 and 4 draw nothing, since the band covers them. The done, duration and
    // period cells are not grouping cells and go on below with the band's colour.
    if (groupement) {
      if (position > niveau + 1) return;
      if (position == niveau + 1) {
        TRect s = r;
        b.LimitesColonnes(s, static_cast<uint32_t>(position), derniere);
        b.DessinerCellule(c, s, TexteCellule(*l, cellule), kGauche, kCadre, fond, kGras | italique, texte, true);
        return;
      }
      b.DessinerCellule(c, r, TexteCellule(*l, cellule), kGauche, kCadre, platform::clWhite, kGras | italique, kGris, true);
      return;
    }
    if (cellule == kCelVide) return;
  } else {
    // On a contribution line the leading cells only repeat the groups above it. With modules that
    // is three of the four grouping cells, without them two of three, so the last grouping cell
    // stays black.
    const int32_t grises = f->Reglages.AvecModules ? 3 : 2;
    if (cellule == kCelVide) return;
    if (groupement && position <= grises) texte = kGris;
  }
  if (cellule == kCelFait) {
    // Without colour the two kinds of mark differ by the text's colour: gray for 2, black for 1.
    if (noirEtBlanc) {
      b.DessinerCellule(c, r, l->Fait != 0 ? " V " : std::string(), kCentre, kCadre, fond, kGras,
                        l->Fait == 2 ? kGris : platform::clBlack, true);
      return;
    }
    // The empty cell is drawn first for its frame and background, then the picture goes on top.
    b.DessinerCellule(c, r, std::string(), kCentre, kCadre, fond, style, texte, true);
    DessinerMarqueFait(b, c, r, l->Fait);
    return;
  }
  b.DessinerCellule(c, r, TexteCellule(*l, cellule), format(), kCadre, fond, style | italique, texte, true);
}

}  // namespace

// The cell order mirrors the grouping order, which the drawing relies on: the cell at position
// level + 1 must be the one its group is named by. Order 0 without modules gives subject, type,
// diploma, then done, duration, period and the filler. The filler must stay last, because the
// measuring loop stops at it.
std::vector<uint8_t> CellulesApportsDiplomes(int32_t ordre, bool avecModules) {
  std::vector<uint8_t> c;
  switch (ordre) {
    case 0: c = {kCelModule, kCelMatiere, kCelType, kCelDiplome}; break;
    case 2: c = {kCelDiplome, kCelModule, kCelType, kCelMatiere}; break;
    default: c = {kCelDiplome, kCelModule, kCelMatiere, kCelType}; break;
  }
  if (!avecModules) c.erase(std::remove(c.begin(), c.end(), kCelModule), c.end());
  for (uint8_t fin : {kCelFait, kCelDuree, kCelPeriode, kCelVide}) c.push_back(fin);
  return c;
}

// Reads the criteria of the shared table, so it must be called while the table built for the print
// is in place. When diplomas are the first groups, the level 0 line takes the resource's own
// curriculum and the deeper lines ask for the label without one; in the other orders the line's
// curriculum is used.
std::string TexteDiplomeApport(const TypeLigneApportMatiere& l) {
  if (l.Ressource == 0) return {};
  const bool diplomeEnPremier = TableApports.Criteres[0] == ecrans::kCritereRessource;
  if (!diplomeEnPremier) return ecrans::LibelleRessourceApport(l.Ressource, l.Cursus, true);
  if (l.Niveau == 0) return ecrans::LibelleRessourceApport(l.Ressource, ecrans::LireRessourceApports(l.Ressource).Cursus, true);
  return ecrans::LibelleRessourceApport(l.Ressource, 0, false);
}

// Contributions without a module, or whose module has an empty label, get the text for outside any
// module, so the cell is not left blank.
std::string TexteModuleApport(const TypeLigneApportMatiere& l) {
  const std::string module = l.Module != 0 ? LibelleModule(l.Module) : std::string();
  return module.empty() ? Traduire("EcrAffApportMatiereHorsModule") : module;
}

std::string PeriodeImprimeeApport(const TypeLigneApportMatiere& l) {
  const ecrans::TRessourceApports r = ecrans::LireRessourceApports(l.Ressource);
  if (r.Genre == kGenreTD || r.Genre == kGenreOption) {
    // A part's contribution for the whole class has the class's period.
    if (TypologieDeClasse(l.Typologie)) return ecrans::NomPeriodeRessourceApport(ecrans::ClasseDeLaPartitionApports(r.Partition), l.Apport);
    // Tested after the whole-class case, so an incompatible contribution of a part still shows the
    // class's period when its typology is for the whole class.
    if (l.Incompatible) return {};
    return ecrans::NomPeriodeRessourceApport(l.Ressource, l.Apport);
  }
  return ecrans::PeriodeLigneApport(l);
}

// A class's contribution for the whole class is printed with the full mark whatever the view's
// tick is; the other lines take the view's tick.
uint8_t MarqueImprimeeApport(const TypeLigneApportMatiere& l) {
  if (GenreRessource(l.Ressource) == kGenreClasse && TypologieDeClasse(l.Typologie)) return 1;
  return ecrans::CocheLigneApport(l);
}

// The record size given to the base must be that of the type NouvelleLigne's result is cast to in
// AjouterLigne. The settings are a copy, so later changes in the view do not reach this sheet.
TFicheImpDiplomeCursus::TFicheImpDiplomeCursus()
    : TFicheImpression(kNumeroImpressionApportsDiplomes, static_cast<int32_t>(sizeof(TypeLigneImpApportsDiplomes))),
      Reglages([] {
        const ecrans::TReglagesApports r = ecrans::LireReglagesApports();
        return TReglages{r.Ordre, r.AvecModules, r.Niveau, r.Compatibles};
      }()) {}

void TFicheImpDiplomeCursus::FormCreate() {
  // Only classes are counted, not their parts: without a class there is nothing to print, even
  // when parts are displayed.
  if (NombreRessourcesDuGenre(kGenreClasse, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

namespace {

bool PartiesAffichees() { return shell::ZoneDonnees.DrapeauxListes[kGenreClasse] != 0; }

// Mode 1 counts all the resources of a kind and mode 2 those of the extraction, as DonnerNombres
// uses them.
int32_t NombreDiplomes(int32_t mode, bool avecParties) {
  int32_t n = NombreRessourcesDuGenre(kGenreClasse, mode);
  if (avecParties) n += NombreRessourcesDuGenre(kGenreTD, mode) + NombreRessourcesDuGenre(kGenreOption, mode);
  return n;
}

}  // namespace

void TFicheImpDiplomeCursus::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(static_cast<int32_t>(ecrans::TFicheAffichageApportMatiere::RessourcesSelectionnees().size()), true);
  p.DefinirNombreExtraction(NombreDiplomes(2, PartiesAffichees()), true);
  p.DefinirNombreTout(NombreDiplomes(1, PartiesAffichees()), true);
}

// The option takes the first byte of the zone, and the writer below must keep the same place.
// Anything but zero reads as set.
void TFicheImpDiplomeCursus::LectureDesParametresOptionnels(const uint8_t* zone) { UnParPage = zone[0] != 0; }

void TFicheImpDiplomeCursus::EcritureDesParametresOptionnels(uint8_t* zone) const { zone[0] = UnParPage ? 1 : 0; }

// 4 is just past the levels 0 to 3, which lets the drawing tell an empty record from a group or
// contribution line.
void TFicheImpDiplomeCursus::ViderLigneImpression(void* ligne) { static_cast<TypeLigneImpApportsDiplomes*>(ligne)->Genre = 4; }

std::vector<uint32_t> TFicheImpDiplomeCursus::DiplomesAImprimer() const {
  std::vector<uint32_t> diplomes;
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) {
    diplomes = ecrans::TFicheAffichageApportMatiere::RessourcesSelectionnees();
  } else {
    ParcourirRessourcesDuGenreParRelations(choix == listes::kChoixExtraction ? 2 : 1, kGenreClasse, &diplomes,
                                           PartiesAffichees(), [](void* d) {
                                             static_cast<std::vector<uint32_t>*>(d)->push_back(TableRelationsRessources->Seconde);
                                             return false;
                                           });
  }
  // The same resource may be collected more than once, and unique only drops neighbours, so the
  // sort has to come first: 7, 3, 7 becomes 3, 7.
  std::sort(diplomes.begin(), diplomes.end());
  diplomes.erase(std::unique(diplomes.begin(), diplomes.end()), diplomes.end());
  return diplomes;
}

// Decides whether one diploma per page makes sense. For the extraction and the whole list the
// parts are left out of the count, so a single class displayed with its parts is still one
// diploma.
bool TFicheImpDiplomeCursus::PlusieursDiplomes() const {
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return ecrans::TFicheAffichageApportMatiere::RessourcesSelectionnees().size() > 1;
  return NombreDiplomes(choix == listes::kChoixExtraction ? 2 : 1, false) > 1;
}

void TFicheImpDiplomeCursus::MesurerColonnesApportsDiplomes() {
  Cellules = CellulesApportsDiplomes(Reglages.Ordre, Reglages.AvecModules);
  // Sample lengths in characters, indexed by cell code and not by position, so a column keeps its
  // length in the three orders. The filler has none, hence the break below.
  static const int32_t longueurs[] = {30, 30, 13, 30, 6, 18, 17};  // by cell: diploma, subject, type, module, done, duration, period
  Largeurs.clear();
  const std::string garde = Rapport.TexteMesure;
  double somme = 0;
  for (uint8_t cellule : Cellules) {
    if (cellule == kCelVide) break;
    // The report measures one text at a time: the sample is set, the space computed, then the
    // width read and enlarged by a fifth and rounded up, so 41 becomes 49.2, then 50. The report's
    // own sample text is put back after the loop.
    Rapport.TexteMesure = std::string(static_cast<std::size_t>(longueurs[cellule]), 'x');
    Rapport.CalculerEspaceImpression();
    Largeurs.push_back(std::ceil(Rapport.LargeurTexteMesure * 1.2));
    somme += Largeurs.back();
  }
  Rapport.TexteMesure = garde;
  const double zone = 10 * (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite);
  // Columns too wide for the page shrink in proportion: with 1900 available and a sum of 2375, a
  // column of 500 becomes 400 and the filler gets 1. With a sum of 1500 the widths stay and the
  // filler takes the remaining 400. Either way there is one width per cell, the filler included.
  if (somme > zone && somme > 0) {
    for (double& l : Largeurs) l = l * zone / somme;
    Largeurs.push_back(1);
  } else {
    Largeurs.push_back(std::max(1.0, std::ceil(zone - somme)));
  }
}

void TFicheImpDiplomeCursus::RemplirLignesImpression() {
  MesurerColonnesApportsDiplomes();
  // The view's table comes back as it was, and the view is refreshed.
  struct Fin {
    // The view and the print share one global table, so it is copied before the rebuild. The
    // destructor puts it back on any way out of the method, an exception included, and refreshes
    // the view only if it exists.
    ecrans::TTableApports garde = TableApports;
    ~Fin() {
      TableApports = garde;
      if (ecrans::FicheAffichageApportMatiere != nullptr) ecrans::RafraichirApportsMatieres(false);
    }
  } fin;
  ecrans::ConstruireLignesApportsMatieres(DiplomesAImprimer(), {Reglages.Ordre, Reglages.AvecModules, Reglages.Niveau, Reglages.Compatibles});
  // These are indexes into the table's lines, not the lines themselves, and hold only for the
  // table just built.
  const std::vector<int32_t> lignes = ecrans::LignesApportsAffichees();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    AjouterLigne(TableApports.Lignes[static_cast<std::size_t>(lignes[i])]);
    // The page is completed by looking ahead: with levels 0, 1, 3, 0 it ends after the third line.
    // The last line has no successor, so no empty page follows it. In order 0 a level 0 line is
    // not a diploma, and the option is ignored.
    if (UnParPage && Reglages.Ordre != 0 && i + 1 < lignes.size() &&
        TableApports.Lignes[static_cast<std::size_t>(lignes[i + 1])].Niveau == 0)
      CompleterPage();
  }
}

void TFicheImpDiplomeCursus::AjouterLigne(const TypeLigneApportMatiere& t) {
  // Opens a record that InsererLigne closes at the end; the fields must be written between the two
  // calls.
  auto* l = static_cast<TypeLigneImpApportsDiplomes*>(NouvelleLigne());
  l->Genre = static_cast<uint8_t>(std::clamp(t.Niveau, 0, 3));
  EcrireChamp(l->Diplome, TexteDiplomeApport(t));
  EcrireChamp(l->Matiere, t.Matiere != 0 ? ecrans::LibelleMatiere(t.Matiere) : std::string());
  EcrireChamp(l->Duree, TCustomTime::MinutesEnTexte(t.Duree));
  std::string type = t.Typologie != 0 ? ecrans::LibelleTypologie(t.Typologie, true) : std::string();
  // A group of the contributions without type is named.
  const auto& cr = TableApports.Criteres;
  // Only a group line made by type gets the word for none; a contribution without type keeps an
  // empty cell. Level 0 is not tested, as type comes first in none of the cell orders.
  if (type.empty() && ((t.Niveau == 1 && cr[1] == ecrans::kCritereType) || (t.Niveau == 2 && cr[2] == ecrans::kCritereType)))
    type = Traduire("SupConstAucun1");
  EcrireChamp(l->Type, type);
  // Without modules the field is not written, and not read either, since its cell is absent from
  // Cellules.
  if (Reglages.AvecModules) EcrireChamp(l->Module, TexteModuleApport(t));
  // Period and mark belong to a single contribution, so group lines get neither here.
  if (t.Niveau == ecrans::kNiveauLigneApport) {
    EcrireChamp(l->Periode, PeriodeImprimeeApport(t));
    l->Fait = MarqueImprimeeApport(t);
  }
  // Style 2 makes the drawing put the line in italics.
  l->Style = t.Incompatible != 0 ? 2 : 0;
  InsererLigne();
}

void TFicheImpDiplomeCursus::DefinirColonnes(TQRVCLBande& bande) {
  // Needs the widths and cells set by MesurerColonnesApportsDiplomes. The position given as the
  // column's data, from 1, is what the callback receives.
  for (std::size_t i = 0; i < Largeurs.size() && i < Cellules.size(); ++i)
    bande.AjouterColonneAvecDonnee(0, 0, Largeurs[i], &DessinerCelluleApports, static_cast<int32_t>(i + 1));
}

// Passes two steps to the launcher: one creates the sheet, the other shows its window and keeps
// the option's state.
bool ImprimerApportsDiplomes(bool requeteSeule) {
  listes::LancerFicheImpression(
      requeteSeule, [] { return std::make_unique<TFicheImpDiplomeCursus>(); },
      [](listes::TFicheImpression& fiche) {
        auto& f = static_cast<TFicheImpDiplomeCursus&>(fiche);
        listes::TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
        fenetre.CreerPanneau([&f](listes::TFenetreFicheImpression& w) {
          // The option only where the diplomas make the first groups.
          if (f.Reglages.Ordre == 0) return;
          // The box is created only here, so its pointer stays null in order 0 and the later uses
          // test it. A change is saved at once.
          f.CheckBoxUnDipliomeParPage = listes::AjouterCaseOption(
              listes::AjouterGroupeOptions(w, "GroupBoxOption", "SupConstOption1"), "CheckBoxUnDipliomeParPage",
              "EcrImpDiplomeApportMatiereUnDiplomeParPage", [&f](bool v) {
                f.UnParPage = v;
                f.EcritureDesParametres();
              });
          for (int choix = 0; choix < 3; ++choix)
            w.QRVCLImprimante1->Logique.OnChkClick[static_cast<std::size_t>(choix)] = [&f] {
              // Choosing the selection, the extraction or all changes how many diplomas are
              // printed, so the box is enabled again or grayed on each click.
              if (f.CheckBoxUnDipliomeParPage != nullptr) f.CheckBoxUnDipliomeParPage->setEnabled(f.PlusieursDiplomes());
            };
        });
        if (f.CheckBoxUnDipliomeParPage != nullptr) {
          f.CheckBoxUnDipliomeParPage->setChecked(f.UnParPage);
          f.CheckBoxUnDipliomeParPage->setEnabled(f.PlusieursDiplomes());
        }
        fenetre.exec();
        if (f.CheckBoxUnDipliomeParPage != nullptr) f.EcritureDesParametres();
        // The window is local and ends with this function while the sheet may go on, so the
        // pointer to its box is dropped.
        f.CheckBoxUnDipliomeParPage = nullptr;
      });
  return true;
}

void InstallerImpressionApportsDiplomes() {
  // Mode 10 on the diplomas' page; the teachers' presence view has the same number, but under
  // another page kind.
  listes::EnregistrerImpressionContexte(shell::kGenreDiplomes, kModeApportsDiplomes, &ImprimerApportsDiplomes);
}

}  // namespace velcor::ressources
