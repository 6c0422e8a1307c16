/*
 * Prints plannings: resources set against the time slots of a day, in one or more blocks per page.
 * ImprimerPlanning opens the document, loads the settings of the planning kind into shared
 * globals, derives the block sizes and then runs one of two loops, a day per page or the days
 * chained on one page. Both loops position a block, draw its title and frame, then draw the
 * resources' courses over it. Nearly everything passes through globals such as Planning,
 * RessourceImprimee and the grid origin, so the order load, lay out, position, draw must be kept.
 */
#include "reports/legacy/PlanningImpression.h"

#include <algorithm>

#include "controls/TexteCle.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "grid/Planning.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/CalendrierImpression.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/CouloirsImpression.h"
#include "reports/legacy/GrilleImpression.h"
#include "reports/legacy/ImpressionEmplois.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;

namespace {

platform::Canevas& Toile() { return OrzPrinter().Canvas(); }

// The block's origin on the page (page-relative dots), and the names column in dots.
int32_t origineX = 0, origineY = 0;
int32_t LegendePlanning = 0;
// The stored arrangement of chained days' blocks, across and down.
std::pair<int32_t, int32_t> BlocsEnchaines{1, 1};

// Clamped because the settings rows throw on a slot they don't have: -1 gives 0 and 9 gives 3.
int32_t Slot() { return std::clamp(GenreImpressionPlanning, 0, TypeParametresImpressionPlannings::kSlots - 1); }

bool SurImprimante() { return OrzCanvasDestination().SurImprimante(); }
// The run goes on: on the printer always, in the preview until "Fermer".
// The run goes on until the user interrupts it or closes the preview.
bool Poursuivre() { return !ImpressionArretee(); }

void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DeplacerStylo(x1, y1);
  TracerLigneVers(x2, y2);
}

// The resource kind of the planning kind (the general planning mixes them).
uint8_t GenreRessourcePlanning() {
  // The callers here deal with the general planning (slot 3) before asking, so the default is only
  // a fallback.
  switch (Slot()) {
    case 0: return kGenreEnseignant;
    case 1: return kGenreClasse;
    case 2: return kGenreSalle;
    default: return kGenreEnseignant;
  }
}

// The ticked content boxes of the kind's group (the record keeps hide flags, each box in its fixed
// element: 0 the teachers', 1 the diplomas', 2 the rooms').
TCasesContenu CasesDuGenre(uint8_t genre, bool& groupesClasse) {
  // The record says what to hide and the boxes say what to show, hence the negations. A box the
  // group has no flag for keeps the default of TCasesContenu, and groupesClasse stays true except
  // where the diplomas' group clears it.
  const TypeParametresImpressionPlannings r = ParametresPlannings();
  TCasesContenu k;
  groupesClasse = true;
  switch (genre) {
    case kGenreEnseignant:
      k.LibelleDiplome = !r.SansLibelleDiplomeProf[0];
      k.CodeDiplome = !r.SansCodeDiplomeProf[0];
      k.Salles = !r.SansSallesProf[0];
      k.LibelleMatiere = !r.SansLibelleMatiereProf[0];
      k.CodeMatiere = !r.SansCodeMatiereProf[0];
      k.Ponderation = !r.SansPonderationProf[0];
      k.Typologie = !r.SansTypologieProf[0];
      k.Memo = !r.SansMemoProf[0];
      k.Sites = !r.SansSitesProf[0];
      break;
    case kGenreSalle:
      k.Professeurs = !r.SansProfesseursSalle[2];
      k.Civilite = !r.SansCiviliteSalle[2];
      k.Prenom = !r.SansPrenomSalle[2];
      k.LibelleDiplome = !r.SansLibelleDiplomeSalle[2];
      k.CodeDiplome = !r.SansCodeDiplomeSalle[2];
      k.LibelleMatiere = !r.SansLibelleMatiereSalle[2];
      k.CodeMatiere = !r.SansCodeMatiereSalle[2];
      k.Ponderation = !r.SansPonderationSalle[2];
      k.Typologie = !r.SansTypologieSalle[2];
      k.Memo = !r.SansMemoSalle[2];
      k.CodeProfesseurs = !r.SansCodeProfesseursSalle[2];
      break;
    default:  // the diplomas' group, for diplomas and their parts
      k.Professeurs = !r.SansProfesseursClasse[1];
      k.Civilite = !r.SansCiviliteClasse[1];
      k.Prenom = !r.SansPrenomClasse[1];
      k.Ponderation = !r.SansPonderationClasse[1];
      k.TD = !r.SansTDClasse[1];
      k.Salles = !r.SansSallesClasse[1];
      k.LibelleMatiere = !r.SansLibelleMatiereClasse[1];
      k.CodeMatiere = !r.SansCodeMatiereClasse[1];
      k.Options = !r.SansOptionsClasse[1];
      k.Typologie = !r.SansTypologieClasse[1];
      k.Memo = !r.SansMemoClasse[1];
      k.CodeProfesseurs = !r.SansCodeProfesseursClasse[1];
      k.Sites = !r.SansSitesClasse[1];
      groupesClasse = !r.SansRegroupementsClasse[1];
      break;
  }
  return k;
}

// The content rules and the title mode of the printed resource (`DefinirContenuPlanning`).
void DefinirContenuPlanning() {
  // Works on RessourceImprimee, which the caller must set first. A negative kind is stored as 0,
  // since GenreImprime is unsigned.
  const int32_t genre = GenreDeLaRessource(static_cast<uint32_t>(RessourceImprimee));
  GenreImprime = static_cast<uint8_t>(std::max(0, genre));
  const bool sites = SitesDeLaBase().SitesActifs();
  // The general planning ignores the content boxes: it prints the default content, and only the
  // sites depend on the base.
  if (Slot() == 3) {
    TContenuCours tout;
    tout.SansSites = !sites;
    AppliquerContenu(tout);
    // The general planning names each kind by its own mode.
    const TypeParametresImpressionPlannings r = ParametresPlannings();
    // The three mode rows are all read at element 3, the general planning's own, with diplomas and
    // their parts sharing one row.
    const TRangeeEntiers& mode = genre == kGenreSalle ? r.ModeTitreSalles : genre == kGenreEnseignant ? r.ModeTitre : r.ModeTitreDiplomes;
    ModeTitre = static_cast<uint8_t>(mode[3]);
    return;
  }
  bool groupes = true;
  // In a diplomas' planning a part keeps its own kind for the content rules, while the boxes below
  // still come from the diplomas' group. The range test relies on the class, "TD" and option kinds
  // having consecutive numbers.
  const uint8_t g = Slot() == 1 && genre >= kGenreClasse && genre <= kGenreOption ? static_cast<uint8_t>(genre)
                                                                                                   : GenreRessourcePlanning();
  const TCasesContenu cases = CasesDuGenre(GenreRessourcePlanning(), groupes);
  AppliquerContenu(DefinirContenuGenre(g, cases, sites, groupes));
  ModeTitre = static_cast<uint8_t>(ParametresPlannings().ModeTitre[Slot()]);
}

// The diploma a resource belongs to (itself for a diploma, its class for a part), 0 for the others.
uint32_t DiplomeDe(uint32_t ressource) {
  // Teachers and rooms give 0, so two of them in a row never count as a change of diploma and
  // cause no page break.
  const int32_t genre = GenreDeLaRessource(ressource);
  if (genre == kGenreClasse) return ressource;
  if (genre == kGenreTD || genre == kGenreOption) return PartieDeRattachement(kGenreClasse, kGenreClasse, ressource);
  return 0;
}

// The resources of the print, as resource record numbers.
std::vector<uint32_t> ListerRessourcesPlanning() {
  std::vector<uint32_t> relations;
  // The general planning takes its resources from the planning sheet if there is one, otherwise
  // from the remembered selection.
  if (Slot() == 3) {
    TFicheAffichagePlanning* fiche = FichePlanning();
    relations = fiche != nullptr ? fiche->RessourcesAffichees.RelationsOrdonnees() : RessourcesPlanningMemorisees().RelationsOrdonnees();
  } else {
    int32_t cle = 0;
    ListeRessourcesAImprimer(relations, GenreRessourcePlanning(), cle, false);
  }
  std::vector<uint32_t> ressources;
  // The lookups below move the current position of the shared relations table, so it is saved
  // before them and restored after. A relation that can't be found is left out.
  SauverPositionRelationsRessources();
  for (uint32_t r : relations)
    if (XiAllerA(TableRelationsRessources, r)) ressources.push_back(TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  return ressources;
}

// Keeps the days that are both ticked for printing and worked, in week order. Bit j of the mask
// stands for day j, with bit 0 unused: a mask of 0x3E means days 1 to 5. The list can be empty.
std::vector<int32_t> JoursPlanning() {
  std::vector<int32_t> jours;
  const uint32_t ouvres = ParametresDeLaBase().JoursOuvres();
  for (int32_t j = 1; j <= 7; ++j)
    if (Planning.Jours[j - 1] && (ouvres & (1u << j)) != 0) jours.push_back(j);
  return jours;
}

bool SemainesEnUnePeriode() { return TMethodesDomaine::EstUnePeriode(SemainesImprimees); }

// DernierCreneau is exclusive here: printing slots 8 to 39 sets it to 40, which gives 32. The
// minimum of 1 protects the divisions in the layout.
int32_t NombreCreneauxPlanning() { return std::max(1, DernierCreneau - PremierCreneau); }

// Ends a page that more pages follow: decorated, then the next one set up.
void PageSuivantePlanning() {
  TerminerPage(false);
  PreparerPage();
}

// The hour labels of the block along its slot axis.
void LibellesBloc() {
  const bool travers = Planning.RessourcesEnLignes;
  // Slots run across when resources are in rows and down otherwise, so the labels start from the
  // left or the top of the grid. When both label options are on, the day's bounds win over the
  // detailed labels.
  const int32_t origine = travers ? GrilleGauche : GrilleHaut;
  if (Planning.HorairesDebutFin)
    ImprimerBornesJournee(travers, origine);
  else if (Planning.HorairesDetailles)
    ImprimerLibellesCreneaux(travers, origine);
  else
    ImprimerNumerosHeures(travers, origine);
}

int32_t FinGrilleX() {
  // Counts whole cells rather than taking the block's width, so the dots lost in rounding stay
  // outside the frame. It covers the full number of resources per block, even when fewer are
  // printed.
  return GrilleGauche + (Planning.RessourcesEnLignes ? NombreCreneauxPlanning() : Planning.RessourcesParBloc) * LargeurColonne;
}
int32_t FinGrilleY() {
  return GrilleHaut + (Planning.RessourcesEnLignes ? Planning.RessourcesParBloc : NombreCreneauxPlanning()) * HauteurLigne;
}

void LignesHeures() {
  const int32_t parHeure = std::max(1, Geometrie.CreneauxParHeure);
  // Starts after the first slot because the frame already draws the outer edges. The test uses the
  // slot's number in the day, not its distance from the first one: with 4 slots an hour and slots
  // 2 to 11 printed, lines fall at 4 and 8.
  for (int32_t s = PremierCreneau + 1; s < DernierCreneau; ++s) {
    if (s % parHeure != 0) continue;
    if (Planning.RessourcesEnLignes) {
      const int32_t x = GrilleGauche + (s - PremierCreneau) * LargeurColonne;
      Ligne(x, GrilleHaut, x, FinGrilleY());
    } else {
      const int32_t y = GrilleHaut + (s - PremierCreneau) * HauteurLigne;
      Ligne(GrilleGauche, y, FinGrilleX(), y);
    }
  }
}

void NomRessource(int32_t rangee) {
  if (Planning.RessourcesEnLignes)
    NomRessourceLigne(rangee);
  else
    NomRessourceColonne(rangee);
}

// One resource in its row of the current block: its name (unless the names column is shared) and
// its courses of the day, or the slot counts of a room of several units.
void ImprimerRessourceBloc(int32_t rangee, int32_t jour, bool nom) {
  // Sets the title mode and content rules for this resource before its name and courses are drawn.
  // In the general planning they can change from one resource to the next.
  DefinirContenuPlanning();
  if (nom) NomRessource(rangee);
  DessinerBlocsPlanning(rangee, jour);
}

// The names of the group's resources once, in the column the blocks share, beside each row of
// blocks.
void NomsPartages(const std::vector<uint32_t>& groupe, int32_t jours) {
  const TParametresPlanning p = Planning;
  // Takes the first block of each row of blocks: five days on two blocks across visit positions 0,
  // 2 and 4.
  for (int32_t rang = 0; rang * p.BlocsEnLargeur < jours; ++rang) {
    PositionnerBloc(rang * p.BlocsEnLargeur);
    // NomRessourceLigne writes between JoursEnLignesGaucheLibelle and GrilleGauche. Moving these
    // to 0 and to the block's origin makes it fill the shared column, as the first block of a row
    // starts where that column ends.
    const int32_t gauche = GrilleGauche;
    GrilleGauche = origineX;
    JoursEnLignesGaucheLibelle = 0;
    for (std::size_t r = 0; r < groupe.size(); ++r) {
      RessourceImprimee = static_cast<int32_t>(groupe[r]);
      DefinirContenuPlanning();
      NomRessourceLigne(static_cast<int32_t>(r));
    }
    // Only GrilleGauche is put back; the label position is set again the next time a block is
    // positioned.
    GrilleGauche = gauche;
  }
}

}  // namespace

// Shrinks the title until it fits with two letters of margin on both sides, then shortens it if
// even the smallest font is too wide. The font is left bold and at the reduced height for the
// caller to draw with, so the caller has to reset both afterwards.
void AjusterTitrePlanning(std::string& titre, int32_t largeur) {
  platform::Canevas& c = Toile();
  c.Font.Gras = true;
  const auto encadre = [&](const std::string& t) {
    ++MesuresTexteImprimante;
    return c.TextWidth("XX" + t + "XX");
  };
  while (c.Font.Hauteur > 1 && encadre(titre) >= largeur) --c.Font.Hauteur;
  if (c.Font.Hauteur < 1) c.Font.Hauteur = 1;
  // From here the height is down to 1. Characters are dropped from the end, with the final full
  // stop counted in the measure so that the shortened title still fits.
  if (encadre(titre) < largeur) return;
  while (!titre.empty() && encadre(titre + ".") >= largeur) titre.pop_back();
  titre += ".";
}

void TitrePlanning(bool avecJour, int32_t premierJour, int32_t dernierJour, std::string& texte) {
  // Indexed by resource kind, so the order must follow the kind numbers.
  static const char* const kPluriels[] = {"SupConstEnseignants11", "SupConstRegroupements13", "SupConstDiplomes8",
                                          "SupPrPlaTDS",           "SupConstOptions7",        "SupConstSalles6"};
  if (Slot() == 3) {
    texte = TexteCle("SupPrPlaPLANNINGGENERAL");
  } else {
    const uint8_t genre = GenreRessourcePlanning();
    texte = TexteCle("SupConstPlanning_des12") + " " + TexteCle(kPluriels[genre]);
  }
  if (avecJour) texte += " " + TexteCle("SupPrPlaDU") + " " + TJourTS::NomDuJour(premierJour, true, false, true);
  // The weeks are left out when there are none, when they form one whole period, or when neither
  // the dates nor the week numbers are wanted.
  if (SemainesImprimees.EstVide() || SemainesEnUnePeriode() || !(Planning.DatesTitre || Planning.NumeroSemaine)) return;
  texte += " ";
  if (Planning.DatesTitre)
    texte += TMethodesDomaineTS::TexteDomaineEntreJours(SemainesImprimees, premierJour, "duau dd mmm", dernierJour,
                                                        ParametresDeLaBase().PremiereDate());
  if (Planning.NumeroSemaine) {
    // Only the first and last weeks are written: weeks 3, 4 and 7 read as 3 - 7, and a single week
    // is written once.
    const int32_t p = TMethodesDomaine::PremiereSemaine(SemainesImprimees);
    const int32_t d = TMethodesDomaine::DerniereSemaine(SemainesImprimees);
    texte += " (" + TexteCle("SupConstSemaine1") + " " + LibelleDeSemaine(p);
    if (d != p) texte += " - " + LibelleDeSemaine(d);
    texte += ")";
  }
}

void ChargerParametresPlanning() {
  const TypeParametresImpressionPlannings r = ParametresPlannings();
  const int32_t k = Slot();
  TParametresPlanning& p = Planning;
  // Starts from a blank structure, so nothing is carried over from an earlier run. The block sizes
  // stay unset until DisposerBlocsPlanning fills them in at the end.
  p = TParametresPlanning{};
  for (int32_t j = 0; j < 7; ++j) p.Jours[j] = r.ImprimerJour(j + 1)[k];
  // Clamped again on reading, because the record may hold values that were never validated and
  // these two become divisors in the layout.
  p.BlocsParPage = std::clamp(r.BlocsParPage[k], 1, 6);
  p.RessourcesParBloc = std::clamp(r.RessourcesParBloc[k], 1, 99);
  p.Portrait = r.Portrait[k];
  p.RessourcesEnLignes = r.RessourcesEnLignes[k];
  p.JoursEnchaines = r.JoursEnchaines[k];
  p.UnTableau = r.UnTableau[k];
  p.SautPageDiplome = r.SautPageDiplome[k];
  p.Indisponibilites = r.AvecIndisponibilites[k];
  p.NumeroPage = r.AvecNumeroPage[k];
  p.NumeroSemaine = r.AvecNumeroSemaine[k];
  p.LesDates = r.DatesDansCours[k];
  p.HorairesDebutFin = r.HorairesDansCours[k];
  p.GrilleEnFond = r.GrilleEnFond[k];
  p.HorairesDetailles = r.LibellesHoraires[k];
  p.DatesTitre = r.DatesPeriodeDansTitre[k];
  FondUni = r.FondUni[k];
  FondCouleurCours = r.FondCouleurCours[k];
  CouleurDeLaMatiere = r.CouleurDeLaMatiere[k];
  CouleurDuSite = r.CouleurDuSite[k];
  // The drawing routines shared with the other printouts read globals rather than Planning, so the
  // options are copied there as well.
  AvecIndisponibilites = p.Indisponibilites;
  GrilleHorairesEnFond = p.GrilleEnFond;
  HorairesDansCours = p.HorairesDebutFin;
  SemainesDansBlocs = p.LesDates;
  AvecNumeroPage = p.NumeroPage;
  // The date comes from the general preferences, not from the record's own AvecDateHeure row.
  AvecDateHeure = shell::ImprimerDates();
  AvecNumerosSemaines = p.NumeroSemaine;
  TextePiedPlanning = r.TextePiedDePage[k];
  NomPoliceImpression = r.NomPoliceImpression[k];
  if (NomPoliceImpression.empty()) NomPoliceImpression = "Arial";
  FamilleImpression = 3;
  AffichagePlanning = true;
  PlanningParGenre = Slot() != 3;
  OrientationGrille = p.RessourcesEnLignes ? 1 : 0;
  CreneauxEnTravers = p.RessourcesEnLignes;

  // The slots printed and the days' range (positions among the working days).
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // The last slot is stored inclusive and made exclusive by the + 1. With 40 slots a day, a stored
  // 8 and 39 become 8 and 40. A last slot before the first is raised to it, so a stored 20 and 10
  // become 20 and 21, a single slot.
  PremierCreneau = std::clamp(r.PremierCreneauImprime[k], 0, parJour - 1);
  DernierCreneau = std::clamp(r.DernierCreneauImprime[k], PremierCreneau, parJour - 1) + 1;
  // The range covers all the working days; JoursPlanning picks the ones to print from the day
  // boxes.
  PremierJourImprime = 1;
  DernierJourImprime = std::max(1, ParametresDeLaBase().NombreJoursOuvres());

  // Margins and sizes into printer dots, the names' size in the same ratio as the standard size.
  // The orientation was set before the document began (the printer refuses it during one).
  MargeGauche = r.MargeGaucheMm[k];
  MargeHaut = r.MargeHautMm[k];
  MargeDroite = r.MargeDroiteMm[k];
  MargeBas = r.MargeBasMm[k];
  const int32_t standard = std::max(1, r.TaillePoliceStandard[k]);
  HauteurPolice = standard;
  HauteurPoliceMin = std::clamp(r.TaillePoliceMinimale[k], 1, standard);
  ConvertirMiseEnPage(HauteurPolice);
  PolicesConvertiesEnPoints(HauteurPolice);
  HauteurPoliceBloc = HauteurPolice;
  // Multiplies before dividing to keep the precision: names at 12 for a standard of 10 that became
  // 50 dots give 60 dots.
  p.TaillePoliceNoms = std::max(1, r.TaillePoliceNoms[k] * HauteurPolice / standard);
  DecalageX = 0;
  LargeurUtile = std::max(1, LargeurPage() - MargeGauche - MargeDroite);
  // A tenth of a centimetre is a millimetre, so the stored width is multiplied directly by the
  // dots per millimetre.
  LegendePlanning = std::clamp(r.LargeurLegendes[k], 1, 99) * UniteMillimetre;
  BlocsEnchaines = {std::max(1, r.BlocsEnLargeurPage[k]), std::max(1, r.BlocsEnHauteurPage[k])};
  // Comes last because it reads the margins, useful width, slot range and names column set above.
  DisposerBlocsPlanning();
}

// Derives the block arrangement and sizes from the loaded settings. It reads its inputs without
// altering them, so it can be run again after JoursEnchaines changes. Divisions round down and
// sizes have a minimum of 1 dot.
void DisposerBlocsPlanning() {
  TParametresPlanning& p = Planning;
  const int32_t legende = LegendePlanning;
  const int32_t hauteurPage = std::max(1, HauteurPage() - MargeHaut - MargeBas);

  // The blocks' arrangement.
  const int32_t jours = static_cast<int32_t>(JoursPlanning().size());
  if (p.JoursEnchaines) {
    // With five days stored as 2 blocks by 2, four blocks are too few, so the height becomes (5 +
    // 2 - 1) / 2 = 3 rows.
    p.BlocsEnLargeur = BlocsEnchaines.first;
    p.BlocsEnHauteur = BlocsEnchaines.second;
    // Room for every printed day whatever the stored arrangement says.
    if (p.BlocsEnLargeur * p.BlocsEnHauteur < jours) p.BlocsEnHauteur = (std::max(1, jours) + p.BlocsEnLargeur - 1) / p.BlocsEnLargeur;
  } else if (p.RessourcesEnLignes) {
    // Without chained days the blocks follow the slot axis: side by side when resources are in
    // rows, stacked when they are in columns.
    p.BlocsEnLargeur = p.BlocsParPage;
    p.BlocsEnHauteur = 1;
  } else {
    p.BlocsEnLargeur = 1;
    p.BlocsEnHauteur = p.BlocsParPage;
  }
  // The names column is shared only for chained days in a single landscape table. Elsewhere a
  // LegendePartagee above 0 serves as the test for this case, and the blocks then keep just 8 dots
  // in place of their own names column.
  const bool partage = p.UnTableau && p.JoursEnchaines && !p.Portrait;
  p.LegendePartagee = partage ? legende : 0;
  p.Legende = partage ? 8 : legende;
  // The header line of the date and page number, above the blocks.
  p.HauteurEntete = AvecDateHeure || AvecNumeroPage ? hauteurPage / 60 : 0;
  const int32_t pied = HauteurPiedDePage(p.Portrait ? hauteurPage : LargeurUtile, TextePiedPlanning);
  // The shared column is taken off once, before the split: 2000 dots with a column of 200 and
  // three blocks give 600 per block.
  p.LargeurBloc = std::max(1, (LargeurUtile - p.LegendePartagee) / p.BlocsEnLargeur);
  p.HauteurBloc = std::max(1, (hauteurPage - p.HauteurEntete - pied) / p.BlocsEnHauteur);
  // Rebuilt from the rounded block height, so the fractions of the page below match the space the
  // blocks really use.
  const int32_t hu = p.HauteurBloc * p.BlocsEnHauteur;
  p.HauteurTitre = std::max(1, p.Portrait ? hu / 49 : hu / 39);
  const bool bande = !SemainesImprimees.EstVide() && !SemainesEnUnePeriode() && (p.DatesTitre || p.NumeroSemaine);
  const int32_t taille = p.HauteurTitre;
  // With a title height of 50, dates and week numbers together give 100 + 100 + 25 = 225 dots, one
  // of the two gives 175, and no band gives 0.
  p.BandeSemaines = bande ? 2 * taille + taille * ((p.DatesTitre ? 1 : 0) + (p.NumeroSemaine ? 1 : 0)) + taille / 2 : 0;
  // The strip between the two offsets holds the names above the columns: for a height of 1800 they
  // lie 100 and 138 dots below the band, which leaves 38.
  p.HautBande = p.BandeSemaines + hu / 18;
  p.HautGrille = p.BandeSemaines + hu / 13;
  if (partage) {
    p.HautBande += p.HauteurTitre;
    p.HautGrille += p.HauteurTitre;
  }
  const int32_t creneaux = NombreCreneauxPlanning();
  if (p.RessourcesEnLignes) {
    // Slots share the width left after the names: a block of 600 dots with a names column of 100
    // and 20 slots gives 25 dots per slot.
    p.TailleCreneau = std::max(1, (p.LargeurBloc - p.Legende) / creneaux);
    p.TailleRessource = std::max(1, (p.HauteurBloc - p.HautGrille) / p.RessourcesParBloc);
  } else {
    p.GaucheGrille = p.LargeurBloc / 26;
    p.TailleRessource = std::max(1, (p.LargeurBloc - p.GaucheGrille) / p.RessourcesParBloc);
    p.TailleCreneau = std::max(1, (p.HauteurBloc - p.HautGrille) / creneaux);
  }
  HauteurUtile = p.HauteurEntete + hu;
  // The page counts as a single grid for the shared layout code, whatever the number of blocks.
  GrillesEnLargeurPage = GrillesEnHauteurPage = 1;
  HauteurLigneHaut = std::max(1, p.HauteurEntete);
  LigneHautX = LigneHautY = 0;
  GrilleDroite = LargeurUtile;
  GrilleGaucheMiseEnPage = 0;
  HauteurPoliceTitre = p.HauteurTitre;
  // Four fifths of the normal size but never under the minimum: 50 gives 40, or 45 if that is the
  // minimum.
  HauteurPoliceReduite = std::max(HauteurPoliceMin, HauteurPolice * 4 / 5);
}

// Points the shared origin and cell sizes at one block of the page, and has to run before anything
// is drawn in it. Blocks fill from left to right, then down: with two across, position 3 is the
// second block of the second row.
void PositionnerBloc(int32_t position) {
  const TParametresPlanning& p = Planning;
  const int32_t bx = position % std::max(1, p.BlocsEnLargeur), by = position / std::max(1, p.BlocsEnLargeur);
  origineX = p.LegendePartagee + bx * p.LargeurBloc;
  origineY = p.HauteurEntete + by * p.HauteurBloc;
  TitreHaut = origineY;
  EnteteHaut = origineY + p.HautBande;
  GrilleHaut = origineY + p.HautGrille;
  // With resources in rows a column is a time slot and a row a resource; otherwise the two sizes
  // swap and the names move above the grid.
  if (p.RessourcesEnLignes) {
    JoursEnLignesGaucheLibelle = origineX + p.Legende / 10;
    AxeGauche = origineX;
    GrilleGauche = origineX + p.Legende;
    LargeurColonne = p.TailleCreneau;
    HauteurLigne = p.TailleRessource;
  } else {
    AxeGauche = origineX;
    GrilleGauche = origineX + p.GaucheGrille;
    LargeurColonne = p.TailleRessource;
    HauteurLigne = p.TailleCreneau;
  }
}

void TitreBloc(int32_t jour) {
  platform::Canevas& c = Toile();
  // In a shared table the general title already names the planning and its weeks, so a block shows
  // only its day and no calendar.
  const bool partage = Planning.LegendePartagee > 0;
  std::string titre;
  if (partage)
    titre = TJourTS::NomDuJour(jour, true, false, true);
  else
    TitrePlanning(true, jour, jour, titre);
  c.Font.Hauteur = Planning.HauteurTitre;
  AjusterTitrePlanning(titre, Planning.LargeurBloc);
  EcrireTexteDecale(origineX + (Planning.LargeurBloc - LargeurTexteImprimante(titre)) / 2, origineY, titre);
  // AjusterTitrePlanning left the font bold and possibly smaller, so both are reset before the
  // drawing goes on.
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
  if (Planning.BandeSemaines > 0 && !partage) {
    const int32_t haut = origineY + Planning.HauteurTitre;
    // The calendar stops above the column names. In landscape with a height of 1950 the title
    // takes 50 and the full band 225, so the calendar runs from 50 to 250 while the names start at
    // 333.
    ImprimerCalendrier(platform::TRect{origineX, haut, origineX + Planning.LargeurBloc, haut + Planning.BandeSemaines - Planning.HauteurTitre / 2},
                       SemainesImprimees);
  }
}

void TitreGeneral() {
  platform::Canevas& c = Toile();
  const std::vector<int32_t> jours = JoursPlanning();
  std::string titre;
  // Falls back to Monday when no day is printed. Otherwise the first and last printed days bound
  // the dates in the title.
  TitrePlanning(false, jours.empty() ? 1 : jours.front(), jours.empty() ? 1 : jours.back(), titre);
  c.Font.Hauteur = Planning.HauteurTitre;
  AjusterTitrePlanning(titre, LargeurUtile);
  EcrireTexteDecale((LargeurUtile - LargeurTexteImprimante(titre)) / 2, Planning.HauteurEntete, titre);
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
  if (Planning.BandeSemaines > 0) {
    const int32_t haut = Planning.HauteurEntete + Planning.HauteurTitre;
    ImprimerCalendrier(platform::TRect{0, haut, LargeurUtile, haut + Planning.BandeSemaines - Planning.HauteurTitre / 2}, SemainesImprimees);
  }
}

// Draws what lies under the courses: labels, frame, separators, unit counts and hatching. premiere
// is the index in RessourcesPlanningImprimees of the block's first resource. It has to run before
// the courses of the block, or its lines would cover them.
void DessinerCadreBloc(int32_t position, int32_t jour, int32_t rangees, int32_t premiere) {
  platform::Canevas& c = Toile();
  PositionnerBloc(position);
  c.Brush.Couleur = platform::clWhite;
  c.Pen.Largeur = 1;
  LibellesBloc();
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
  c.Pen.Largeur = 2;
  // With resources in rows the frame takes in the names column; in columns it starts at the grid
  // and the names stay above it.
  const int32_t gauche = Planning.RessourcesEnLignes ? JoursEnLignesGaucheLibelle : GrilleGauche;
  TracerCadre(gauche, GrilleHaut, FinGrilleX(), FinGrilleY());
  c.Pen.Largeur = 1;
  if (Planning.LegendePartagee > 0) LignesHeures();
  // The loop makes each resource the current one for the counts and the hatching, so the caller's
  // resource and kind are kept and put back afterwards.
  const int32_t tenue = RessourceImprimee;
  const uint8_t genre = GenreImprime;
  // Separators stop at the resources really present, so the unused end of a last block stays empty
  // inside a full-size frame.
  for (int32_t r = 0; r < std::min(rangees, Planning.RessourcesParBloc); ++r) {
    if (Planning.RessourcesEnLignes) {
      const int32_t y = GrilleHaut + r * HauteurLigne;
      Ligne(gauche, y, FinGrilleX(), y);
    } else {
      const int32_t x = GrilleGauche + r * LargeurColonne;
      // Starts at the names strip rather than the grid, so the lines separate the names as well.
      Ligne(x, EnteteHaut, x, FinGrilleY());
    }
    const std::size_t i = static_cast<std::size_t>(premiere + r);
    if (i >= RessourcesPlanningImprimees.size()) continue;
    RessourceImprimee = static_cast<int32_t>(RessourcesPlanningImprimees[i]);
    GenreImprime = static_cast<uint8_t>(std::max(0, GenreDeLaRessource(RessourcesPlanningImprimees[i])));
    if (SalleAPlusieursUnites()) NombresParCreneau(jour, Planning.RessourcesEnLignes, r);
    if (Planning.Indisponibilites) HachurerIndisponibilites(jour, Planning.RessourcesEnLignes, r);
  }
  RessourceImprimee = tenue;
  GenreImprime = genre;
  if (Planning.GrilleEnFond) LignesHeures();
}

void NomRessourceLigne(int32_t rangee) {
  platform::Canevas& c = Toile();
  std::string nom;
  {
    RessourceImprimeeCourante courante;
    NomRessourceTitre(nom);
  }
  // The room for the name is whatever lies between the two shared positions, which lets
  // NomsPartages redirect this method to the shared column.
  const int32_t gauche = JoursEnLignesGaucheLibelle, largeur = std::max(1, GrilleGauche - gauche - 1);
  const int32_t y = GrilleHaut + rangee * HauteurLigne;
  c.Font.Gras = true;
  // Limited to the row's height, so that many resources per block don't make the names overlap.
  c.Font.Hauteur = std::max(1, std::min(Planning.TaillePoliceNoms, HauteurLigne));
  AjusterTitre(nom, largeur);
  EcrireTexteDecale(gauche + 1, y + (HauteurLigne - HauteurTexteImprimante(nom)) / 2, nom);
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
}

void NomRessourceColonne(int32_t rangee) {
  platform::Canevas& c = Toile();
  std::string nom;
  {
    RessourceImprimeeCourante courante;
    NomRessourceTitre(nom);
  }
  const int32_t x = GrilleGauche + rangee * LargeurColonne;
  c.Font.Gras = true;
  // Limited to the strip between the names' top and the grid, in which the name is then centred
  // both ways.
  c.Font.Hauteur = std::max(1, std::min(Planning.TaillePoliceNoms > 0 ? Planning.TaillePoliceNoms : HauteurPolice, GrilleHaut - EnteteHaut));
  AjusterTitre(nom, std::max(1, LargeurColonne - 1));
  EcrireTexteDecale(x + (LargeurColonne - LargeurTexteImprimante(nom)) / 2, EnteteHaut + (GrilleHaut - EnteteHaut - HauteurTexteImprimante(nom)) / 2,
                    nom);
  c.Font.Gras = false;
  c.Font.Hauteur = HauteurPolice;
}

void DessinerBlocsPlanning(int32_t rangee, int32_t jour) {
  // A room of several units shows its slot counts (drawn with the block's frame) instead.
  if (SalleAPlusieursUnites()) return;
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  const bool lignes = Planning.RessourcesEnLignes;
  const int32_t debut = lignes ? GrilleHaut + rangee * HauteurLigne : GrilleGauche + rangee * LargeurColonne;
  const int32_t epaisseur = lignes ? HauteurLigne : LargeurColonne;
  // The resource's cell split between the lanes of a group; the slots along the other axis.
  const TRectangleBloc rectangle = [&](const TBlocGrille& b, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
    // The block's start counts slots from the start of the week, so the remainder gives its slot
    // in the day: with 40 slots a day, 93 is slot 13.
    const int32_t s = b.Debut % parJour;
    const int32_t n = std::max(1, b.NombreCouloirs);
    const int32_t a1 = (s - PremierCreneau), a2 = (s + b.Duree - PremierCreneau);
    // Lanes count from 1. In a cell of 90 dots with three lanes, lane 2 of width 1 covers 30 to
    // 60. Multiplying before dividing makes neighbouring lanes meet on the same dot, and the width
    // is capped at the last lane.
    const int32_t c1 = debut + (b.Couloir - 1) * epaisseur / n;
    const int32_t c2 = debut + std::min(n, b.Couloir - 1 + std::max(1, b.Largeur)) * epaisseur / n;
    if (lignes) {
      x1 = GrilleGauche + a1 * LargeurColonne;
      x2 = GrilleGauche + a2 * LargeurColonne;
      y1 = c1;
      y2 = c2;
    } else {
      y1 = GrilleHaut + a1 * HauteurLigne;
      y2 = GrilleHaut + a2 * HauteurLigne;
      x1 = c1;
      x2 = c2;
    }
  };
  // The tables are built for one resource and one day, drawn, then released, so the next resource
  // starts from empty ones.
  CreerTableGroupes();
  CollecterJour(jour, rangee, 0, false);
  const bool pauses = JourneeAvecPauses();
  // Loops over a copy, so the loop stays valid even if the drawing changes the global table.
  const std::vector<TGroupePlacements> groupes = TableGroupes;
  for (const TGroupePlacements& g : groupes) DessinerGroupeBlocs(g, pauses, rectangle, true);
  LibererTableBlocsGrille();
  LibererTableOccurrences();
  LibererTableGroupes();
  // Puts the standard text height back for the next resource, whatever size the blocks were drawn
  // in.
  FixerHauteurPolice(HauteurPolice);
}

// Prints one day over as many pages as the resources need. position is the block on the page and
// rangee the row in the block; both return to 0 on a new page. With no resources the loop is
// skipped and the page is only decorated.
void ImprimerJourPlanning(int32_t jour) {
  const TParametresPlanning& p = Planning;
  const int32_t blocsPage = std::max(1, p.BlocsEnLargeur * p.BlocsEnHauteur);
  const std::size_t n = RessourcesPlanningImprimees.size();
  int32_t position = 0, rangee = 0;
  bool pageOuverte = false;
  uint32_t diplome = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!Poursuivre()) return;
    const uint32_t ressource = RessourcesPlanningImprimees[i];
    const uint32_t sien = DiplomeDe(ressource);
    const bool saut = p.SautPageDiplome && i > 0 && sien != diplome;
    diplome = sien;
    // The end of the previous block has already turned the page for a new diploma and cleared
    // pageOuverte, which keeps a second turn from leaving an empty page.
    if (saut && pageOuverte) {
      PageSuivantePlanning();
      position = rangee = 0;
      pageOuverte = false;
    }
    // The first row of a block draws the title and frame for all its rows, so the number of
    // resources it will hold has to be counted ahead: 13 resources at 10 per block give 10, then
    // 3.
    if (rangee == 0) {
      RessourceImprimee = static_cast<int32_t>(ressource);
      // The block's rows are the resources up to its end, or up to the next diploma with the break.
      int32_t rangees = 0;
      for (std::size_t k = i; k < n && rangees < p.RessourcesParBloc; ++k, ++rangees)
        if (p.SautPageDiplome && k > i && DiplomeDe(RessourcesPlanningImprimees[k]) != sien) break;
      PositionnerBloc(position);
      TitreBloc(jour);
      DessinerCadreBloc(position, jour, rangees, static_cast<int32_t>(i));
      pageOuverte = true;
    }
    // Rows after the first skip the branch above, so the block's origin and cell sizes are set
    // here for each resource.
    PositionnerBloc(position);
    RessourceImprimee = static_cast<int32_t>(ressource);
    ImprimerRessourceBloc(rangee, jour, true);
    // The next row, the next block, the next page.
    const bool finBloc = ++rangee >= p.RessourcesParBloc ||
                         (p.SautPageDiplome && i + 1 < n && DiplomeDe(RessourcesPlanningImprimees[i + 1]) != sien);
    if (!finBloc) continue;
    rangee = 0;
    const bool sautSuivant = p.SautPageDiplome && i + 1 < n && DiplomeDe(RessourcesPlanningImprimees[i + 1]) != sien;
    // With four blocks of 10 resources and 45 to print, the page turns after the fourth block and
    // the last 5 open the next page. A change of diploma turns it earlier, even with blocks left.
    if (++position < blocsPage && !sautSuivant) continue;
    position = 0;
    // No turn after the last resource, or the day would end on an empty page.
    if (i + 1 < n) {
      PageSuivantePlanning();
      pageOuverte = false;
      diplome = sien;
    }
  }
  // The day's last page is decorated; the caller ends it.
  if (!ImpressionArretee()) DecorerPage();
}

void ImprimerPlanningJourParPage() {
  const std::vector<int32_t> jours = JoursPlanning();
  for (std::size_t d = 0; d < jours.size(); ++d) {
    if (!Poursuivre()) break;
    ImprimerJourPlanning(jours[d]);
    // A new page for the next day; the last one is ended by the run.
    if (d + 1 < jours.size()) PageSuivantePlanning();
  }
}

void ImprimerPlanningJoursEnchaines() {
  const TParametresPlanning& p = Planning;
  const std::vector<int32_t> jours = JoursPlanning();
  const bool partage = p.LegendePartagee > 0;
  // Groups of a block's resources; with the break per diploma a group never spans two diplomas.
  std::vector<std::pair<std::size_t, std::size_t>> groupes;
  const std::size_t n = RessourcesPlanningImprimees.size();
  // The pairs hold a start and an excluded end: 25 resources at 10 per block give 0-10, 10-20 and
  // 20-25. At least one resource is taken at each step, so the loop moves on and no group is
  // empty.
  for (std::size_t i = 0; i < n;) {
    std::size_t fin = i + 1;
    const uint32_t diplome = DiplomeDe(RessourcesPlanningImprimees[i]);
    while (fin < n && fin - i < static_cast<std::size_t>(p.RessourcesParBloc) &&
           !(p.SautPageDiplome && DiplomeDe(RessourcesPlanningImprimees[fin]) != diplome))
      ++fin;
    groupes.emplace_back(i, fin);
    i = fin;
  }
  for (std::size_t g = 0; g < groupes.size(); ++g) {
    if (!Poursuivre()) break;
    const auto [debut, fin] = groupes[g];
    const std::vector<uint32_t> groupe(RessourcesPlanningImprimees.begin() + static_cast<std::ptrdiff_t>(debut),
                                       RessourcesPlanningImprimees.begin() + static_cast<std::ptrdiff_t>(fin));
    if (partage) TitreGeneral();
    // The day's index is also its block position. DisposerBlocsPlanning made room for every
    // printed day, so a group fits on one page.
    for (std::size_t b = 0; b < jours.size(); ++b) {
      if (!Poursuivre()) break;
      const int32_t position = static_cast<int32_t>(b);
      // The first resource stands for the group while the title and frame are drawn.
      RessourceImprimee = static_cast<int32_t>(groupe.front());
      PositionnerBloc(position);
      TitreBloc(jours[b]);
      DessinerCadreBloc(position, jours[b], static_cast<int32_t>(groupe.size()), static_cast<int32_t>(debut));
      for (std::size_t r = 0; r < groupe.size(); ++r) {
        PositionnerBloc(position);
        RessourceImprimee = static_cast<int32_t>(groupe[r]);
        // Names are left out only for a shared table with resources in rows, where NomsPartages
        // writes them once per row of blocks. Columns still need theirs above each grid.
        ImprimerRessourceBloc(static_cast<int32_t>(r), jours[b], !partage || !p.RessourcesEnLignes);
      }
    }
    if (partage && p.RessourcesEnLignes) NomsPartages(groupe, static_cast<int32_t>(jours.size()));
    // The decorations ignore the shared names column.
    DecorerPage();
    if (g + 1 < groupes.size()) PageSuivantePlanning();
  }
}

void ImprimerPlanning(bool unJourParPage) {
  // Read straight from the record, because Planning is only loaded once the document has begun.
  OrzPrinter().DefinirOrientation(ParametresPlannings().Portrait[Slot()] ? TOrientationImprimante::Portrait
                                                                           : TOrientationImprimante::Paysage);
  OrzPrinter().Titre = TexteCle("SupPrPlaImpressionPlannings");
  const TypeDomaineHebdomadaire semaines = SemainesImprimees;
  CommencerDocument();
  // The document ends, and the run's state goes back, whatever leaves the block.
  struct Fin {
    TypeDomaineHebdomadaire semaines;
    // The guard is created after CommencerDocument, so it closes only a document that was begun.
    // It also covers the early return below and exceptions, and gives back the weeks as they were
    // before the run.
    ~Fin() {
      LibererTableRenvois();
      AffichagePlanning = false;
      SemainesImprimees = semaines;
      TerminerDocument();
    }
  } fin{semaines};
  NumeroPageImpression = 0;
  ChargerParametresPlanning();
  // The two flags mean opposite things, so equal values are a conflict: chained days stored while
  // a day per page is asked for, or the reverse. The blocks are then laid out again, as their
  // arrangement depends on this choice.
  if (Planning.JoursEnchaines == unJourParPage) {
    // The caller's layout holds over the stored one.
    Planning.JoursEnchaines = !unJourParPage;
    DisposerBlocsPlanning();
  }
  PreparerPage();
  FixerHauteurPolice(HauteurPolice);
  RessourcesPlanningImprimees = ListerRessourcesPlanning();
  CreerTableRenvois();
  if (!Poursuivre()) return;
  if (!Planning.JoursEnchaines)
    ImprimerPlanningJourParPage();
  else
    ImprimerPlanningJoursEnchaines();
  // The last page: decorated, and in the preview shown with "Suivant" disabled.
  if (!ImpressionArretee()) DecorerPage();
  if (!SurImprimante()) TerminerPage(true);
}

}  // namespace velcor::rapports::ancien
