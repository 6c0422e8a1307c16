/*
 * Prints teaching teams as lists of teachers, one per class or room or a common one for all
 * elements. AvantCalcul fixes the choice of the run, RemplirLignesImpression collects the
 * elements, has the screens module build the team and turns it into rows through EcrireListe, and
 * DefinirColonnes sizes the columns from the texts measured on the way. The painter goes by the
 * kind stored in the row. The team and the table positions are shared with the display, so the
 * filling puts them back at its end. The last functions build the option boxes and launch the
 * form.
 */
#include "reports/resources/EcrImpEquipePedagogique.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "courses/PeriodeTravail.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/EcrAffEquipePedagogique.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/OptionsListes.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::TEtatLigne;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

// Mesurer applies this to the width of a text to leave room around it: a text 20 wide asks for 26.
constexpr double kFacteurLargeur = 1.3;

// Cell numbers of the band's routines.
enum Cellule : int32_t { kCelluleGroupe, kCelluleCivilite, kCelluleEnseignant, kCelluleMatiere, kCelluleDuree };


// Bold for a class, italic for a part or option, while the class list shows its parts and options.
rapports::TFontStyles StyleElement(const TFicheImpEquipePedagogique& f, uint8_t genre) {
  if (f.Salle() || !f.AvecComposantes()) return 0;
  return genre == kGenreClasse ? rapports::ElementEnsemble(rapports::fsBold) : rapports::ElementEnsemble(rapports::fsItalic);
}

// The font size of a canvas kept and put back around the fixed rows.
struct GardeTaille {
  Canevas& c;
  int taille;
  explicit GardeTaille(Canevas& canevas) : c(canevas), taille(TQRVCLBande::TaillePolice(canevas)) {}
  // Runs on every way out of DessinerLignesFixes, which sets size 6 for the week cells and leaves
  // by several returns.
  ~GardeTaille() { TQRVCLBande::FixerTaillePolice(c, taille); }
};

// The fixed rows across every cell: the period, then with the working weeks the 52 week cells and
// the month scale.
void DessinerLignesFixes(TQRVCLBande& b, uint32_t ligne, Canevas& c, TRect r, const TFicheImpEquipePedagogique& f) {
  const GardeTaille garde(c);
  // r is a copy, so widening it to all the columns does not reach the caller's cell.
  b.LimitesColonnes(r, 1, static_cast<uint32_t>(b.RecupereNombreColonnes()));
  const bool annee = f.ChoixRun.Annee;
  const int h = r.Hauteur();
  if (ligne == 0) {
    b.DefinirPolice(c, platform::clBlack, rapports::ElementEnsemble(rapports::fsBold));
    c.Fond = platform::ModeFond::Transparent;
    if (annee) {
      const TRect boite{r.Left, r.Top - h, r.Right, r.Top};
      TQRVCLBande::EcrireTexte(c, boite, Traduire("SupConstAnneeComplete"), platform::DT_CENTER | platform::DT_TOP, false, "");
    } else {
      const TRect boite{r.Left, r.Top - h, r.Right, r.Bottom};
      const std::string texte = std::to_string(TMethodesDomaine::NombreSemaines(f.ChoixRun.Semaines)) + " " +
                                Traduire("EcrAffEquipePedagogiqueSemainesConcernes");
      TQRVCLBande::EcrireTexte(c, boite, texte, listes::kTexteGauche, false, "");
    }
    return;
  }
  if (annee) return;
  // The division drops the remainder: a row 1000 wide gives cells of 19 and a scale of 988. The
  // month row uses the same w, so both rows end at the same place.
  const int w = r.Largeur() / 52;
  const double premier = ParametresDeLaBase().PremiereDate();
  if (ligne == 1) {
    TQRVCLBande::FixerTaillePolice(c, 6);
    const bool calendaires = SemainesCalendairesUtilisateur ? SemainesCalendairesUtilisateur() : false;
    for (int s = 1; s <= 52; ++s) {
      const TRect cellule{r.Left + (s - 1) * w, r.Top, r.Left + s * w, r.Bottom};
      const bool dedans = f.ChoixRun.Semaines.Contient(s);
      b.RemplirFond(c, cellule, dedans ? (f.ImpressionNoirEtBlanc ? platform::clGray : platform::clRed) : platform::clBtnFace,
                    false);
      b.DefinirPolice(c, platform::clBlack, 0);
      c.Fond = platform::ModeFond::Transparent;
      TQRVCLBande::EcrireTexte(c, cellule, TMethodesCalendrier::LibelleSemaine(s, calendaires, premier), listes::kTexteCentre, false, "");
      TQRVCLBande::TracerBords(c, cellule, listes::kCotesCellule, platform::clBlack);
    }
    return;
  }
  if (ligne != 2) return;
  // The month scale: the 363 days after the first date over the width of the week cells.
  const int largeur = 52 * w;
  // Thousandths per day keep the scale in whole numbers without losing the fraction: a scale 988
  // wide gives 2721, so a date 31 days on falls 84 units from the left.
  const int64_t milliemesParJour = static_cast<int64_t>(largeur) * 1000 / 363;
  const auto x = [&](double date) {
    return r.Left + static_cast<int>(static_cast<int64_t>(std::lround(date - premier)) * milliemesParJour / 1000);
  };
  b.DefinirPolice(c, platform::clBlack, 0);
  c.Fond = platform::ModeFond::Transparent;
  const platform::DateCivile d = platform::DecoderDate(premier);
  int annee_ = d.Annee, mois = d.Mois;
  int gauche = r.Left;
  // 363 days can touch at most 13 calendar months, so the 14 passes never cut the scale short. The
  // loop ends at the month that runs past day 363, which stops at the edge of the scale and gets
  // no separating line.
  for (int n = 0; n < 14; ++n) {
    const int an2 = mois == 12 ? annee_ + 1 : annee_, mois2 = mois == 12 ? 1 : mois + 1;
    const double suivant = platform::EncoderDate(an2, mois2, 1);
    const bool dedans = suivant - premier <= 363;
    const int droite = dedans ? x(suivant) : r.Left + largeur;
    const TRect m{gauche, r.Top, droite, r.Bottom};
    std::string nom(platform::NomMoisLong(mois));
    // The long name needs the width of an i to spare on both sides; failing that the short name is
    // tried, and a month too narrow even for it stays without a name.
    if (c.TextWidth(nom) + 2 * c.TextWidth("i") > m.Largeur()) nom = std::string(platform::NomMoisCourt(mois));
    if (c.TextWidth(nom) + 2 * c.TextWidth("i") <= m.Largeur()) TQRVCLBande::EcrireTexte(c, m, nom, listes::kTexteCentre, false, "");
    if (!dedans) break;
    c.Pen.Couleur = platform::clBlack;
    c.MoveTo(droite, r.Top);
    c.LineTo(droite, r.Bottom);
    gauche = droite;
    annee_ = an2;
    mois = mois2;
  }
}

// The number given with the column in DefinirColonnes says which cell to paint, since positions
// shift when the group or subject column is absent. The kind of the row then decides the content,
// and a blank row or one that was not read draws nothing.
void DessinerCelluleEquipe(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, Canevas& c, TRect& r, int32_t cellule) {
  TQRVCLBande& b = *bande;
  const TFicheImpEquipePedagogique* f = listes::FicheEnImpression<TFicheImpEquipePedagogique>();
  if (f == nullptr) return;
  if (etat.LigneFixe) {
    // The fixed rows span the whole width, so a single cell draws them. The civility cell does it
    // because DefinirColonnes adds that column in every layout.
    if (cellule == kCelluleCivilite) DessinerLignesFixes(b, ligne, c, r, *f);
    return;
  }
  const LigneImpressionEquipe* l = listes::LigneEnImpression<LigneImpressionEquipe>();
  if (!etat.LigneLue || l == nullptr || l->Genre == kLigneEquipeBlanche) return;
  const rapports::TFontStyles gras = rapports::ElementEnsemble(rapports::fsBold);
  switch (cellule) {
    case kCelluleGroupe:
      if (l->Genre != kLigneEquipeEnseignant || l->Libelle[0] == 0) return;
      b.RemplirFond(c, r, platform::clWhite, false);
      b.DefinirPolice(c, platform::clBlack, StyleElement(*f, l->GenreRessource));
      TQRVCLBande::EcrireTexte(c, r, listes::LireChamp(l->Libelle), platform::DT_LEFT | platform::DT_TOP | platform::DT_SINGLELINE,
                               true, ".");
      return;
    case kCelluleCivilite:
      if (l->Genre == kLigneEquipeTitre) {
        TRect t = r;
        b.LimitesColonnes(t, 1, static_cast<uint32_t>(b.RecupereNombreColonnes()));
        // The title covers its own row and the next one, the blank row that LigneTitre adds after
        // it.
        b.LimitesLignes(t, ligne, ligne + 1);
        b.RemplirFond(c, t, platform::clWhite, false);
        b.DefinirPolice(c, platform::clBlack, StyleElement(*f, l->GenreRessource));
        TQRVCLBande::EcrireTexte(c, t, listes::LireChamp(l->Libelle), listes::kTexteGauche, false, "");
      } else if (l->Genre == kLigneEquipeEntete) {
        TRect t = r;
        // The title of the name covers civility and teacher together: columns 1 and 2, or 2 and 3
        // when the group column stands before them.
        const uint32_t premiere = f->UneListeParElement ? 1 : 2;
        b.LimitesColonnes(t, premiere, premiere + 1);
        b.DessinerCellule(c, t, Traduire("SupConstNom"), listes::kTexteCentre, listes::kCotesCellule, platform::clSilver, gras, platform::clBlack, true);
      } else if (l->AvecEnseignant != 0) {
        b.RemplirFond(c, r, platform::clWhite, false);
        b.DefinirPolice(c, platform::clBlack, 0);
        TQRVCLBande::EcrireTexte(c, r, listes::LireChamp(l->Civilite), listes::kTexteGauche, true, ".");
      }
      return;
    case kCelluleEnseignant:
      if (l->Genre == kLigneEquipeEnseignant && l->AvecEnseignant != 0) {
        b.RemplirFond(c, r, platform::clWhite, false);
        b.DefinirPolice(c, platform::clBlack, 0);
        TQRVCLBande::EcrireTexte(c, r, listes::LireChamp(l->Enseignant), listes::kTexteGauche, true, ".");
        // The second of the two cells draws a border round both, so that civility and name read as
        // one cell.
        TRect t = r;
        const uint32_t premiere = f->UneListeParElement ? 1 : 2;
        b.LimitesColonnes(t, premiere, premiere + 1);
        TQRVCLBande::TracerBords(c, t, listes::kCotesCellule, platform::clBlack);
      }
      return;
    case kCelluleMatiere:
    case kCelluleDuree: {
      const bool duree = cellule == kCelluleDuree;
      if (l->Genre == kLigneEquipeEntete) {
        b.DessinerCellule(c, r, Traduire(duree ? "EcrAffEquipePedagogiqueDuree" : "EcrAffEquipePedagogiqueMatiere"), listes::kTexteCentre,
                          listes::kCotesCellule, platform::clSilver, gras, platform::clBlack, true);
      } else if (l->Genre == kLigneEquipeEnseignant && l->AvecEnseignant != 0) {
        b.DessinerCellule(c, r, duree ? listes::LireChamp(l->Duree) : listes::LireChamp(l->Matiere), duree ? listes::kTexteDroite : listes::kTexteGauche, listes::kCotesCellule,
                          platform::clWhite, 0, platform::clBlack, true);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace

// An open list answers with its live selection. Otherwise the elements memorised for the data kind
// are copied into a vector, so the result no longer depends on the shared set.
std::vector<uint32_t> RelationsSelectionneesListe(int32_t genreRessource, uint8_t genreDonnees) {
  if (ecrans::TListeRessources* l = ecrans::ListeRessourcesOuverte(genreRessource)) return l->RelationsSelectionnees();
  const EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[genreDonnees].ElementsMemorises;
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

// Puts the relations in the order of the visible index. The table is moved to each relation to
// read its rank, and a relation that is not found is dropped; two relations of ranks 7 and 2 come
// out as rank 2, then rank 7. The position is saved and restored around the walk because these
// moves change it.
std::vector<uint32_t> TrierRelationsListe(const std::vector<uint32_t>& relations) {
  std::vector<std::pair<int32_t, uint32_t>> rangs;
  SauverPositionRelationsRessources();
  for (uint32_t r : relations)
    if (XiAllerA(TableRelationsRessources, r)) rangs.push_back({XiRang(TableRelationsRessources, kIndexRelationVisibleExtraite), r});
  RestaurerPositionRelationsRessources();
  std::sort(rangs.begin(), rangs.end());
  std::vector<uint32_t> tries;
  for (const auto& [rang, r] : rangs) tries.push_back(r);
  return tries;
}

// DiplomePartitionNom switches both of the last flags on, Nom switches both off, and another
// setting turns on the last one alone.
std::string LibelleRessourceListe(bool avecCode) {
  const ecrans::EcritureParties e = ecrans::EcriturePartiesListes();
  return LibelleGroupeOuPartie(avecCode, e == ecrans::EcritureParties::DiplomePartitionNom, e != ecrans::EcritureParties::Nom);
}

// The weeks and the subject option come from shared settings, the full year from the display's
// button; with that form closed, Annee keeps its initial value.
TChoixEquipe ChoixEquipeAffichage() {
  TChoixEquipe c;
  c.Semaines = SemainesPeriode;
  c.ParMatiere = ecrans::AfficherDureesParMatiere;
  if (const ecrans::TFicheAffEquipePedagogique* a = ecrans::FicheEquipePedagogique())
    c.Annee = a->RBEquipePedagogiqueComplete->isChecked();
  return c;
}

TFicheImpEquipePedagogique::TFicheImpEquipePedagogique() : TFicheImpEquipePedagogique(kNumeroImpressionEquipePedagogique) {}

TFicheImpEquipePedagogique::TFicheImpEquipePedagogique(uint32_t numero)
    : TFicheImpression(numero, static_cast<int32_t>(sizeof(LigneImpressionEquipe))) {
  Rapport.LignesFixes = 1;
  Rapport.CoeffHauteurLigne = 1.0;
  // The function asks Salle() when it is called, not during construction. It holds this, so a
  // copied form would still question the first object.
  Selection = [this] {
    return RelationsSelectionneesListe(GenreRessourceListe(), Salle() ? shell::kGenreSalles : shell::kGenreDiplomes);
  };
}

int32_t TFicheImpEquipePedagogique::GenreRessourceListe() const { return Salle() ? kGenreSalle : kGenreClasse; }

bool TFicheImpEquipePedagogique::AvecComposantes() const {
  return !Salle() && shell::ZoneDonnees.DrapeauxListes[static_cast<std::size_t>(kGenreClasse)];
}

void TFicheImpEquipePedagogique::FormCreate() {
  if (NombreRessourcesDuGenre(GenreRessourceListe(), 0) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEquipePedagogique::InitialiserLesParametres() {
  // The flag goes up before the base initialisation and comes down in
  // LectureDesParametresOptionnels, so a single reading can impose the defaults.
  PremiereUtilisation = true;
  TFicheImpression::InitialiserLesParametres();
  // The diplomas' footer starts empty; the rooms' keeps the panel's own.
  if (Salle()) return;
  Panneau().Cocher(listes::kCasePied, false);
  Panneau().ChangerPied(std::string());
}

void TFicheImpEquipePedagogique::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  const int32_t g = GenreRessourceListe();
  // While the class list shows its parts, the TD and options count too: 12 classes, 5 TD and 3
  // options give 20. ElementsAImprimer counts the same way, and the two must stay in step or the
  // panel would announce another number than the walk aims for.
  const auto compte = [this, g](int32_t mode) {
    int32_t n = NombreRessourcesDuGenre(g, mode);
    if (AvecComposantes()) n += NombreRessourcesDuGenre(kGenreTD, mode) + NombreRessourcesDuGenre(kGenreOption, mode);
    return n;
  };
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  p.DefinirNombreExtraction(compte(2), true);
  p.DefinirNombreTout(compte(1), true);
}

void TFicheImpEquipePedagogique::LectureDesParametresOptionnels(const uint8_t* zone) {
  // Both options are on for a print number that had no record.
  UneListeParElement = PremiereUtilisation || zone[0] != 0;
  UneListeParPage = PremiereUtilisation || zone[1] != 0;
  // The defaults are written back at once, then the flag falls. OptionsLues afterwards brings the
  // boxes up to date if a window has set it.
  if (PremiereUtilisation) EcritureDesParametres();
  PremiereUtilisation = false;
  if (OptionsLues) OptionsLues();
}

void TFicheImpEquipePedagogique::EcritureDesParametresOptionnels(uint8_t* zone) const {
  zone[0] = UneListeParElement ? 1 : 0;
  zone[1] = UneListeParPage ? 1 : 0;
}

void TFicheImpEquipePedagogique::UneListeParDiplomeClick(bool coche) {
  UneListeParElement = coche;
  // A page per list matters only with one list per element, so its box is greyed while its stored
  // value is kept. The pointer is null when no window has made the box.
  if (CasePage != nullptr) CasePage->setEnabled(coche);
  EcritureDesParametres();
}

void TFicheImpEquipePedagogique::UneListeParPageClick(bool coche) {
  UneListeParPage = coche;
  EcritureDesParametres();
}

std::string TFicheImpEquipePedagogique::LegendeUneListe() const {
  if (Salle()) return Traduire("EcrAffEquipePedagogiqueUneListeDIntervenantParSalle");
  std::string t = Traduire("EcrAffEquipePedagogiqueUneListeDIntervenantParDiplome");
  if (AvecComposantes()) t += ", " + Traduire("EcrAffEquipePedagogiqueTDetOption");
  return t;
}

void TFicheImpEquipePedagogique::AvantCalcul() {
  // The choice is taken once for the run; filling, columns and painting read this copy and so
  // agree even if the screen changes meanwhile.
  ChoixRun = Choix ? Choix() : TChoixEquipe{};
  // Without the full year, DessinerLignesFixes draws in rows 0 to 2 and leaves rows 3 and 4 empty
  // under the month scale.
  Rapport.LignesFixes = ChoixRun.Annee ? 1 : 5;
  Rapport.CoeffHauteurLigne = 1.0;
}

// Gives a row its starting state: blank, so that the painter skips it until a kind is written, and
// marked as having a teacher, a mark EcrireListe takes away from a row that carries a group label
// alone.
void TFicheImpEquipePedagogique::ViderLigneImpression(void* ligne) {
  auto* l = static_cast<LigneImpressionEquipe*>(ligne);
  l->Genre = kLigneEquipeBlanche;
  l->GenreRessource = static_cast<uint8_t>(GenreRessourceListe());
  l->AvecEnseignant = 1;
}

// Returns relation numbers, either the selection in list order or a walk by rank over the
// extraction (mode 2) or over everything (mode 1). The result is empty without a relations table.
std::vector<uint32_t> TFicheImpEquipePedagogique::ElementsAImprimer() {
  std::vector<uint32_t> elements;
  if (TableRelationsRessources == nullptr) return elements;
  const int32_t g = GenreRessourceListe();
  SauverPositionRelationsRessources();
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) {
    elements = TrierRelationsListe(Selection ? Selection() : std::vector<uint32_t>{});
  } else {
    const int32_t mode = choix == listes::kChoixExtraction ? 2 : 1;
    int32_t nombre = NombreRessourcesDuGenre(g, mode);
    if (AvecComposantes()) nombre += NombreRessourcesDuGenre(kGenreTD, mode) + NombreRessourcesDuGenre(kGenreOption, mode);
    // The walk by rank passes the parts' relations too; they are elements only while the class
    // list shows them.
    for (int32_t i = 1; static_cast<int32_t>(elements.size()) < nombre; ++i) {
      const bool trouve = mode == 1 && !AvecComposantes() ? AllerARelationMemeGenreDeRang(g, 1, i) : AllerARelationDeRang(g, mode, i);
      if (!trouve) break;
      const uint8_t genre = TableRelationsRessources->GenreSeconde;
      // A skipped relation advances the rank but not the count: with 2 classes to find in the
      // extraction and a TD between them, the walk goes on to rank 3. A rank that is not found
      // ends it early.
      if (genre != g && !AvecComposantes()) continue;
      if (genre != g && genre != kGenreTD && genre != kGenreOption) continue;
      elements.push_back(XiNumeroCourant(TableRelationsRessources));
    }
  }
  RestaurerPositionRelationsRessources();
  return elements;
}

// Reads the current resource, so the caller must have moved the tables to the element first, as
// EcrireListe does with AllerARelationEtRessource.
std::string TFicheImpEquipePedagogique::LibelleElement(bool indenter) const {
  if (Salle()) return NomRessourceCourante();
  std::string libelle = LibelleRessourceListe(false);
  if (indenter && TableRessources->Genre != kGenreClasse) libelle = "    " + libelle;
  return libelle;
}

// The text is measured only when it has more bytes than those seen before in its column, which
// spares a measure on most rows of a long list. The width kept is thus that of the longest text,
// not necessarily of the widest, with kFacteurLargeur added.
void TFicheImpEquipePedagogique::Mesurer(std::size_t colonne, const std::string& texte) {
  if (texte.size() <= Longueurs[colonne]) return;
  Longueurs[colonne] = texte.size();
  Largeurs[colonne] = std::round(kFacteurLargeur * LargeurTexte(texte));
}

// Keeps n rows on one page and tells whether the next row opens a page. With 40 rows a page and 78
// written, 38 are used: one more fits and the answer is false, but 5 do not, so the page is
// completed and the answer is true. After exactly 80 rows it is true with nothing to complete.
// NombreLignesParPage must not be zero.
bool TFicheImpEquipePedagogique::GarderEnsemble(uint32_t n) {
  const uint32_t l = NombreLignesParPage;
  const uint32_t reste = NombreLignes() % l;
  if (l >= n + reste) return reste == 0;
  CompleterPage();
  return true;
}

void TFicheImpEquipePedagogique::LigneTitre(const std::string& titre, uint8_t genre) {
  auto* l = static_cast<LigneImpressionEquipe*>(NouvelleLigne());
  l->Genre = kLigneEquipeTitre;
  l->GenreRessource = genre;
  listes::EcrireChamp(l->Libelle, titre);
  InsererLigne();
  AjouterLigneBlanche();
}

void TFicheImpEquipePedagogique::LigneEntete() {
  auto* l = static_cast<LigneImpressionEquipe*>(NouvelleLigne());
  l->Genre = kLigneEquipeEntete;
  listes::EcrireChamp(l->Enseignant, Traduire("SupConstNom"));
  listes::EcrireChamp(l->Matiere, Traduire("EcrAffEquipePedagogiqueMatiere"));
  listes::EcrireChamp(l->Duree, Traduire("EcrAffEquipePedagogiqueDuree"));
  InsererLigne();
}

// Writes the team last built by the screens module, so that build must come first. In the common
// list, elements and teachers run side by side without being linked: 3 elements and 5 teachers
// give 5 rows with labels on the first 3, while 3 elements and 2 teachers give a third row with a
// label alone.
void TFicheImpEquipePedagogique::EcrireListe(const std::vector<uint32_t>& elements, const std::string& titre,
                                              uint8_t genreTitre) {
  if (UneListeParElement) LigneTitre(titre, genreTitre);
  LigneEntete();
  const int32_t t = ecrans::ArticlesEquipePedagogique();
  const auto n = std::max<std::size_t>(elements.size(), static_cast<std::size_t>(t));
  for (std::size_t i = 1; i <= n; ++i) {
    const bool avecEnseignant = static_cast<int32_t>(i) <= t;
    // GarderEnsemble stands first in the test because it may complete the page, which has to
    // happen for rows without a teacher too. When a page opens with a teacher still to print,
    // title and header are repeated.
    if (GarderEnsemble(1) && avecEnseignant && NombreLignes() != 0) {
      if (UneListeParElement) {
        std::string suite = titre + " " + Traduire("EcrImpEquipePedagogiqueSuite");
        if (suite.size() > 30) suite.resize(30);
        LigneTitre(suite, genreTitre);
      }
      LigneEntete();
    }
    std::string groupe;
    uint8_t genreGroupe = static_cast<uint8_t>(GenreRessourceListe());
    if (!UneListeParElement && i <= elements.size()) {
      // The label needs the tables moved to the element; the position is put back before the
      // teacher's texts are asked for.
      SauverPositionRessources();
      if (AllerARelationEtRessource(elements[i - 1])) {
        groupe = LibelleElement(true);
        genreGroupe = TableRessources->Genre;
      }
      RestaurerPositionRessources();
    }
    auto* l = static_cast<LigneImpressionEquipe*>(NouvelleLigne());
    l->Genre = kLigneEquipeEnseignant;
    l->GenreRessource = genreGroupe;
    listes::EcrireChamp(l->Libelle, groupe);
    if (avecEnseignant) {
      const ecrans::TAffichageIntervenant& e = *ecrans::LigneEquipePedagogique(static_cast<int32_t>(i));
      listes::EcrireChamp(l->Civilite, CiviliteRessource(e.CNumeroProfesseur));
      listes::EcrireChamp(l->Enseignant, NomCompletEnseignantDe(e.CNumeroProfesseur, false, true));
      listes::EcrireChamp(l->Matiere, ecrans::LibelleMatiere(e.CNumeroMatiere));
      listes::EcrireChamp(l->Duree, ecrans::TexteDureeIntervenant(e));
    } else {
      l->AvecEnseignant = UneListeParElement ? 1 : 0;
    }
    // The widths follow the longest stored text of each column.
    Mesurer(0, listes::LireChamp(l->Libelle));
    Mesurer(1, listes::LireChamp(l->Civilite));
    Mesurer(2, listes::LireChamp(l->Enseignant));
    Mesurer(3, listes::LireChamp(l->Matiere));
    Mesurer(4, listes::LireChamp(l->Duree));
    InsererLigne();
  }
}

void TFicheImpEquipePedagogique::RemplirLignesImpression() {
  Largeurs = {};
  Longueurs = {};
  if (TableRelationsRessources == nullptr || TableRessources == nullptr) return;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  // The display's team is built again and the positions come back whatever happens.
  struct Fin {
    ~Fin() {
      // The display is refreshed before the positions are restored, so that moves made by the
      // refresh are undone as well. The restores run in the reverse order of the saves.
      if (ecrans::TFicheAffEquipePedagogique* a = ecrans::FicheEquipePedagogique()) a->RafraichirEquipePedagogique();
      RestaurerPositionRelationsRessources();
      RestaurerPositionRessources();
    }
  } fin;
  const TypeDomaineHebdomadaire semaines = ChoixRun.Annee ? kDomaineComplet : ChoixRun.Semaines;
  // A class stands for its TD and options while the list does not show them (as the display).
  const bool liees = !Salle() && !AvecComposantes();
  const std::vector<uint32_t> elements = ElementsAImprimer();
  const uint32_t l = NombreLignesParPage;
  if (UneListeParElement) {
    for (uint32_t e : elements) {
      EnsembleCardinaux un;
      EnsembleAjouter(e, un);
      // The team is held by the screens module, not returned, so its count and rows must be used
      // before the next element is built.
      ecrans::ConstruireEquipePedagogiqueRelations(un, liees, semaines, ChoixRun.ParMatiere);
      EnsembleLiberer(un);
      const int32_t t = ecrans::ArticlesEquipePedagogique();
      // An element without teachers leaves no title, no header and no empty page.
      if (t == 0) continue;
      std::string titre;
      uint8_t genre = static_cast<uint8_t>(GenreRessourceListe());
      SauverPositionRessources();
      if (AllerARelationEtRessource(e)) {
        titre = LibelleElement(false);
        genre = TableRessources->Genre;
      }
      RestaurerPositionRessources();
      // The 3 extra rows are the title, its blank row and the header. With 40 rows a page, a team
      // of 10 asks for 13 rows together, while a team of 37 fails the test and starts wherever the
      // page stands.
      if (static_cast<uint32_t>(t) + 3 < l && !UneListeParPage) GarderEnsemble(static_cast<uint32_t>(t) + 3);
      EcrireListe({e}, titre, genre);
      if (UneListeParPage)
        CompleterPage();
      else
        AjouterLigneBlanche();
    }
    return;
  }
  EnsembleCardinaux tous;
  for (uint32_t e : elements) EnsembleAjouter(e, tous);
  ecrans::ConstruireEquipePedagogiqueRelations(tous, liees, semaines, ChoixRun.ParMatiere);
  EnsembleLiberer(tous);
  if (ecrans::ArticlesEquipePedagogique() > 0) EcrireListe(elements, std::string(), static_cast<uint8_t>(GenreRessourceListe()));
}

// Must follow the filling, which measures the widths. A column left out counts as zero, so its
// room goes to the others.
void TFicheImpEquipePedagogique::DefinirColonnes(TQRVCLBande& bande) {
  const double zone = (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10;
  std::array<double, 6> w = Largeurs;
  if (UneListeParElement) w[0] = 0;
  if (!ChoixRun.ParMatiere) w[3] = 0;
  double autres = 0;
  for (std::size_t i = 0; i < 5; ++i) autres += w[i];
  // The sixth column has no painter and takes what is left: with 1900 available and 1500 used it
  // gets 400. With 2000 used it is held at 1, and all six are then shrunk by 1900 / 2001 to fit
  // the page.
  w[5] = std::round(zone - autres);
  if (w[5] <= 0) w[5] = 1;
  const double total = autres + w[5];
  if (total > zone)
    for (double& x : w) x *= zone / total;
  if (!UneListeParElement) bande.AjouterColonneAvecDonnee(0, 0, w[0], &DessinerCelluleEquipe, kCelluleGroupe);
  bande.AjouterColonneAvecDonnee(0, 0, w[1], &DessinerCelluleEquipe, kCelluleCivilite);
  bande.AjouterColonneAvecDonnee(0, 0, w[2], &DessinerCelluleEquipe, kCelluleEnseignant);
  if (ChoixRun.ParMatiere) bande.AjouterColonneAvecDonnee(0, 0, w[3], &DessinerCelluleEquipe, kCelluleMatiere);
  bande.AjouterColonneAvecDonnee(0, 0, w[4], &DessinerCelluleEquipe, kCelluleDuree);
  bande.AjouterColonne(0, 0, w[5], nullptr);
}

QGroupBox* BoiteOptions(const char* nom, const char* cleLegende) {
  auto* g = new QGroupBox(platform::VersQString(" " + Traduire(cleLegende) + " "));
  g->setObjectName(QString::fromLatin1(nom));
  // The layout installs itself on the box, which owns it. AjouterCaseOption casts it back to a
  // grid, so another kind of layout here would break that function.
  new QGridLayout(g);
  return g;
}

QCheckBox* AjouterCaseOption(QGroupBox* boite, const QString& nom, const std::string& texte, int colonnes) {
  auto* grille = static_cast<QGridLayout*>(boite->layout());
  auto* c = new QCheckBox(platform::VersQString(texte), boite);
  c->setObjectName(nom);
  // The number of boxes already present gives the place, row by row: with 2 columns the third box
  // goes to row 1, column 0. colonnes must not be zero.
  const int n = grille->count();
  grille->addWidget(c, n / colonnes, n % colonnes);
  return c;
}

void AjouterBoitesOptions(listes::TFenetreFicheImpression& f, const std::vector<QGroupBox*>& boites) {
  // Side by side, so that the tab keeps room for every box.
  auto* rangee = new QWidget;
  rangee->setObjectName(QStringLiteral("PanelOptionsEcran"));
  auto* d = new QHBoxLayout(rangee);
  d->setContentsMargins(0, 0, 0, 0);
  // The layout makes rangee the parent of the boxes, so they are destroyed along with it.
  for (QGroupBox* b : boites) d->addWidget(b);
  f.QRVCLImprimante1->AjouterGroupeMiseEnPage(rangee);
}

void TFicheImpEquipePedagogique::PreparerFenetre(listes::TFenetreFicheImpression& f) {
  QGroupBox* groupe = BoiteOptions("GroupBoxOption", "SupConstOptions1");
  CaseUneListe = AjouterCaseOption(groupe, Salle() ? QStringLiteral("UneListeParSalle") : QStringLiteral("UneListeParDiplome"),
                                   LegendeUneListe(), 1);
  CasePage = AjouterCaseOption(groupe, QStringLiteral("UneListeParPage"), Traduire("SupImpressionUneListeParPage"), 1);
  // Qt sends clicked for a user's click and not for setChecked, so OptionsLues can set the boxes
  // without the parameters being written again.
  QObject::connect(CaseUneListe, &QCheckBox::clicked, groupe, [this](bool v) { UneListeParDiplomeClick(v); });
  QObject::connect(CasePage, &QCheckBox::clicked, groupe, [this](bool v) { UneListeParPageClick(v); });
  OptionsLues = [this] {
    CaseUneListe->setChecked(UneListeParElement);
    CasePage->setChecked(UneListeParPage);
    CasePage->setEnabled(UneListeParElement);
  };
  AjouterBoitesOptions(f, {groupe});
}

// The factory is captured by reference, so it may be used only while this call runs. The cast
// below holds because the factory can return no other family of form.
bool LancerFicheEquipe(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpEquipePedagogique>()>& creer) {
  listes::LancerFicheImpression(
      requeteSeule, [&creer]() -> std::unique_ptr<listes::TFicheImpression> { return creer(); },
      [](listes::TFicheImpression& fiche) {
        auto& equipe = static_cast<TFicheImpEquipePedagogique&>(fiche);
        listes::MontrerFicheImpression(fiche, [&equipe](listes::TFenetreFicheImpression& f) { equipe.PreparerFenetre(f); });
        // The boxes belong to the window, so they are forgotten once it has been shown; a later
        // reading of the parameters would otherwise reach widgets that may be gone.
        equipe.OptionsLues = nullptr;
        equipe.CaseUneListe = equipe.CasePage = nullptr;
      });
  return true;
}

bool ImprimerEquipePedagogique(bool requeteSeule) {
  return LancerFicheEquipe(requeteSeule, [] { return std::make_unique<TFicheImpEquipePedagogique>(); });
}

}  // namespace velcor::ressources
