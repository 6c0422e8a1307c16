/*
 * Builds what the course list displays and carries out the edits made from its cells. Display
 * functions work on the current record of `TableCours`: the caller positions the table, then
 * `CelluleListeCours` turns that record into text, colours and pictures for one column. The title
 * functions instead walk the whole table once, then format the counts and fit them to the
 * available width. The edits for one course share a path: position on the course, apply guards,
 * ask for a value through `ServicesListeCours`, position again, modify, then sort and refresh
 * through `ApresEditionListeCours`. Cursors are shared state, so a function that moves one for a
 * lookup puts it back before returning to display code.
 */
#include "screens/courses/ListeCoursRegles.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/CommandesCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/TextesCourts.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/UsedSites.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/CauseEchec.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Entry windows and pop-ups reach the edits as callable members of this object. The grouping,
// headcount and subject edits treat an unset member like a cancelled entry: they return false and
// change nothing.
ServicesListeCoursType ServicesListeCours;

namespace {

// The identifiers are the strings that `CelluleListeCours` compares, so a renamed column must
// change in both places; an unmatched identifier yields a cell with only the general state and
// fraction styling. A null last field means the column has no such key.
constexpr ColonneListeCours kColonnesListeCoursDefaut[] = {
    {"ColCoursRegroupement", 42, "SupConstGr.2", "SupConstRegroupement1", "EcrCoursNumeroGroupe"},
    {"ColCoursDuree", 42, "SupConstDur\xE9" "e2", "SupConstDur\xE9" "e2", nullptr},
    {"ColCoursPeriode", 18, "SupConstDu-au3", "SupConstDu-au3", nullptr},
    {"ColCoursJourHeure", 18, "SupConstPlace1", "SupConstPlace1", nullptr},
    {"ColCoursMobile", 18, "SupConstMb.2", "SupColonMobileLong", "EcrCoursHintMobilite"},
    {"ColCoursFractionnement", 18, "SupConstSp.3", "SupColonMaxHebdoLong", "EcrCoursHintFractionnement"},
    {"ColCoursTypologie", 18, "SupConstType1", "SupConstType1", "EcrCoursHintTypologie"},
    {"ColCoursEtat", 18, "SupConstEtat1", "SupConstEtat1", "EcrCoursHintEtat"},
    {"ColCoursCouleur", 18, "SupColonCouleurCourt", "SupConstCouleur1", nullptr},
    {"ColCoursMatiere", 92, "SupConstMat.2", "SupConstMati\xE8re2", nullptr},
    {"ColCoursProf", 92, "SupConstEns.2", "SupConstEnseignant1", nullptr},
    {"ColCoursClasse", 92, "SupColonClasseCourt", "SupConstDiplome2", nullptr},
    {"ColCoursSalle", 92, "SupConstSalle1", "SupConstSalle1", nullptr},
    {"ColCoursSite", 18, "SupColonSiteCourt", "SupColonSiteLong", "EcrCoursHintSite"},
    {"ColCoursPond", 68, "SupConstPond.2", "SupConstPond\xE9ration2", "EcrCoursHintPonderation"},
    {"ColCoursPondT2", 68, "SupColonPondT2Court", "SupColonPondT2Long", "EcrCoursHintPonderationT2"},
    {"ColCoursEff", 42, "SupColonEffSaisiCourt", "SupColonEffSaisiLong", "EcrCoursHintEffectifDuCours"},
    {"ColCoursEffCalcule", 42, "SupColonEffCalculeCourt", "SupColonEffCalculeLong", "EcrCoursHintEffectifCalculeDuCours"},
    {"ColCoursDureePlaceeSurPeriode", 92, "SupColonDureeSurPeriodeCourt", "SupColonDureeSurPeriodeLong",
     "EcrCoursHintDureeSurPeriode"},
    {"ColCoursDureeAnnuelle", 92, "SupColonDureeAnnuelleCourt", "SupColonDureeAnuelleLong", "EcrCoursHintDureeAnnuelle"},
    {"ColCoursProprietaire", 45, "SupConstAcc\xE8s2", "SupConstAcc\xE8s2", "EcrCoursHintProprietaire"},
    {"ColCoursMemo", 180, "SupConstM\xE9mo2", "SupConstM\xE9mo2", nullptr},
    {"ColCoursDernierModifiant", 45, "SupConstMod.2", "SupConstModifiant1", "EcrCoursCodeDernierModifiant"},
    {"ColCoursDateModif", 120, "SupCoursDateModifCourt", "SupCoursDateModifLong", "EcrCoursDateDernierModifiant"},
    {"ColCoursDerniereModif", 180, "SupConstModif.2", "SupCoursDerniereModifLong", "EcrCoursDerniereModif"},
};

// Keys whose accented letter is followed by a hexadecimal digit are written in two literals.
constexpr char kClePeutEditer[] = "SupConstPeut_l\xE9" "diter_!4";

// A date before 1 January 1995 means the course was never changed since the stamps began.
constexpr double kDebutDatesModification = 34700.0;

std::string TexteCourtCours(const uint8_t* champ, int32_t n) { return texte_court::Lire(champ, n); }

// With `surPeriode` the total covers the weeks of `SemainesPeriode`; otherwise it is the course's
// annual total. The sum stays in 64 bits until it is doubled for `TexteHeure`, which receives 32
// bits.
std::string TexteHeuresCours(bool surPeriode) {
  const int64_t creneaux = surPeriode ? DureePlaceeSurSemainesCours(SemainesPeriode) : DureeAnnuelleCours();
  return TexteHeure(static_cast<int32_t>(creneaux * 2));
}

// The whole part of the date is the day and the fraction is the time: .75 gives 64800 seconds,
// shown as "18:00:00". A change made today shows the time alone, an older one the short date
// before it, and a date below the threshold gives an empty text.
std::string TexteDateModification(double date) {
  if (date < kDebutDatesModification) return {};
  const double jour = std::floor(date);
  const int32_t secondes = static_cast<int32_t>(std::lround((date - jour) * 86400.0)) % 86400;
  char heure[16];
  std::snprintf(heure, sizeof heure, "%02d:%02d:%02d", secondes / 3600, secondes / 60 % 60, secondes % 60);
  if (jour == std::floor(MaintenantCours())) return heure;
  return platform::DateCourte(jour) + " " + heure;
}

void InformerListeCours(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
}

}  // namespace

// Decides whether a value is written on the whole course's row or on its fractions' rows, so that
// it is not shown on both. With fractions of one and two hours, `identique` is false: the whole
// course's duration stays blank and each fraction shows its own. With equal fractions only the
// whole course shows it. A simple course has one row and shows its value without calling
// `identique`.
bool ValeurCoursSurCetteLigne(bool (*identique)()) {
  const uint8_t genre = TableCours->Genre;
  if (genre == kGenreCoursSimple) return true;
  if (genre == kGenreCoursEntier) return identique();
  const uint32_t fraction = XiNumeroCourant(TableCours);
  // `identique` has to run on the whole course, which moves the cursor away from the fraction.
  // Both the position and the record's contents are kept, because the caller goes on reading this
  // fraction's fields after the call.
  const TypeCours tampon = *TableCours;
  bool differentes = false;
  // If no whole course can be reached, `differentes` stays false and the fraction's cell is left
  // blank.
  if (AllerAuCoursEntier()) differentes = !identique();
  XiAllerA(TableCours, fraction);
  *TableCours = tampon;
  return differentes;
}


std::span<const ColonneListeCours> ColonnesListeCours() { return kColonnesListeCoursDefaut; }

// The teacher and site columns depend on the two flags; other identifiers count as present when
// they are in the column table, and an unknown one is absent.
bool ColonneListeCoursPresente(const std::string& identifiant, bool consulterEnseignants, bool sitesActifs) {
  if (identifiant == "ColCoursProf") return consulterEnseignants;
  if (identifiant == "ColCoursSite") return sitesActifs;
  for (const ColonneListeCours& c : kColonnesListeCoursDefaut)
    if (identifiant == c.Identifiant) return true;
  return false;
}

// Replaces a sort criterion whose column is not shown. The replacement is the subject, unless the
// other criterion is already the subject, in which case it is the teachers; the two criteria
// therefore do not become equal through this fallback.
uint8_t CritereListeCoursAvecRepli(uint8_t critere, uint8_t autre, const std::function<bool(uint8_t)>& colonnePresente) {
  if (colonnePresente(critere)) return critere;
  return autre == kCritereMatiere ? kCritereEnseignants : kCritereMatiere;
}

// The counts are nested: a course must be visible to enter `Tous`, also in the period to enter
// `DansSemaines`, and also in the extraction to enter `Extraits`. Hence `Extraits` <=
// `DansSemaines` <= `Tous`. The walk moves the course cursor, so it is saved first and restored
// after the loop.
ComptesListeCours CompterCoursListe() {
  ComptesListeCours c;
  if (TableCours == nullptr) return c;
  SauverPointeurCours();
  for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
    if (TableCours->Visible == 0) continue;
    ++c.Tous;
    if (TableCours->DansPeriode == 0) continue;
    ++c.DansSemaines;
    if (TableCours->DansExtraction != 0) ++c.Extraits;
  }
  RestaurerPointeurCours();
  return c;
}

// With 12 extracted, 40 in the weeks and 55 in total, the translated word is followed by " : 12 /
// 40   (55)".
std::string TexteTitreListeCours(const ComptesListeCours& c) {
  return TraduireCle("SupConstCours1") + " : " + std::to_string(c.Extraits) + " / " + std::to_string(c.DansSemaines) +
         "   (" + std::to_string(c.Tous) + ")";
}

// The full counts are used as soon as one course is extracted, whatever `court` says. Otherwise
// the short form gives "0/55" for 55 existing courses and "0/0" when there are none, while the
// long form gives a sentence.
std::string TexteLabelTitreListeCours(const ComptesListeCours& c, bool court) {
  if (c.Extraits > 0) return TexteTitreListeCours(c);
  if (c.Tous > 0)
    return court ? "0/" + std::to_string(c.Tous)
                 : TraduireCle("EcrCoursAucunCoursExtraitSur") + " " + std::to_string(c.Tous) + ".";
  return court ? std::string("0/0") : TraduireCle("EcrCoursAucunCoursCree");
}

// Chooses the title text and the counter's width for `place`, using the caller's `largeurTexte` to
// measure so that no font is needed here.
TitreListeCoursDispose DisposerTitreListeCours(const ComptesListeCours& c, int32_t place, int32_t largeurTexteCompteur,
                                               const std::function<int32_t(const std::string&)>& largeurTexte) {
  TitreListeCoursDispose d;
  const std::string titre = TexteTitreListeCours(c);
  // The test measures the full counts even when nothing is extracted. When they do not fit, the
  // counter gives up its room and the label receives that full text.
  if (place < largeurTexte(titre)) {
    d.CompteurVisible = false;
    d.LargeurCompteur = 0;
    d.Texte = titre;
    return d;
  }
  // The counter gets its text plus a margin of 10, with a minimum of 40: a text 29 wide gives 40,
  // 30 gives 40 and 45 gives 55.
  d.LargeurCompteur = largeurTexteCompteur < 30 ? 40 : largeurTexteCompteur + 10;
  d.Texte = TexteLabelTitreListeCours(c, false);
  // When courses are extracted the text is the title already measured above, so the short form
  // matters only for the messages of an empty extraction.
  if (place < largeurTexte(d.Texte)) d.Texte = TexteLabelTitreListeCours(c, true);
  return d;
}

// The stored cause counts only while the course is in the failed state; in other states the result
// is 0, which callers read as no reason.
uint8_t RaisonEchecCoursCourant() {
  if (TableCours == nullptr || TableCours->Etat != kEtatEchec) return 0;
  return TableCours->CauseEchec;
}

std::string RaisonAucuneSolution() {
  const uint8_t raison = RaisonEchecCoursCourant();
  if (raison == 0) return {};
  // These values, -1 and an empty name, go to `TexteCauseEchec` when the failure names no resource
  // or its record cannot be found.
  int32_t genre = -1;
  std::string nom;
  const uint32_t ressource = TableCours->RessourceEchec;
  if (ressource != 0 && TableRessources != nullptr) {
    // The lookup moves the resource cursor, which other code may be using, so its position is
    // restored whether or not the resource is found.
    SauverPositionRessources();
    if (XiAllerA(TableRessources, ressource)) {
      genre = TableRessources->Genre;
      nom = genre == kGenreEnseignant ? NomCompletEnseignant(false, true)
                                      : TexteCourtCours(TableRessources->Nom, kLongueurNom);
    }
    RestaurerPositionRessources();
  }
  return TexteCauseEchec(raison, genre, nom);
}

// True means the edit must be refused. The guards in this group read the current course and speak
// only when `avecMessage` is set, so they can also serve as silent tests.
bool CoursProtegeListe(bool avecMessage) {
  if (TableCours == nullptr || !CoursEnAccesLimite()) return false;
  if (avecMessage)
    InformerListeCours(TraduireCle("EcrCoursAccesProtege") + " " + TexteProprietaireCoursCourant() + " " +
             TraduireCle(kClePeutEditer));
  return true;
}

bool CoursVerrouilleListe(bool avecMessage) {
  // `EtatsCoursProteges` is read as a bit set indexed by state: state 3 tests the bit of value 8.
  // States above 7 are turned away before the shift and count as unlocked.
  if (TableCours == nullptr || TableCours->Etat > 7 || (EtatsCoursProteges & (1u << TableCours->Etat)) == 0) return false;
  if (avecMessage)
    InformerListeCours(TraduireCle("EcrCoursPasEditerCoursVerouille") + "\n" + TraduireCle("EcrCoursIlVousFaudraDeverouiller"));
  return true;
}

bool EstFractionListe(bool avecMessage) {
  if (TableCours == nullptr || TableCours->Genre != kGenreFraction) return false;
  if (avecMessage) InformerListeCours(TraduireCle("EcrCoursPasEditerCoursFils"));
  return true;
}

// `TColor` keeps blue in its high byte and red in its low byte, so 255 is red and 0xFF0000 is
// blue. Unplaceable courses are grey and remaining states black.
platform::TColor CouleurEtatCours(uint8_t etat) {
  switch (etat) {
    case kEtatEchec: return 255;
    case kEtatAPlacer: return 0xFF0000;
    case kEtatNonPlacable: return 0x808080;
    default: return 0;
  }
}

// Builds one cell from the current course without drawing anything. The state's colour, the
// fraction's fill and indent and the whole course's italics are set first; the column's branch
// then adds its content and may override them. `triRegroupement` affects only the grouping column.
CelluleCours CelluleListeCours(const std::string& id, bool triRegroupement) {
  CelluleCours t;
  if (TableCours == nullptr) return t;
  // The copy serves twice: the branches test the course's own fields whatever the text helpers do
  // to the shared record, and it is written back at the end so that the next cell starts from the
  // same contents.
  const TypeCours c = *TableCours;
  const bool entier = c.Genre == kGenreCoursEntier;
  const bool fraction = c.Genre == kGenreFraction;
  t.CouleurTexte = CouleurEtatCours(c.Etat);
  if (fraction) {
    t.Fond = kFondFraction;
    t.Decalage = 10;
    // A fraction outside the period's weeks is greyed, replacing the colour its state gave.
    if (!CoursCourantDansSemaines(SemainesPeriode)) t.CouleurTexte = 0x808080;
  }
  t.Italique = entier;
  // Gives -1 when the course has no subject or the subject is not found. The subject table's
  // position is restored because painting must not disturb other users of that cursor.
  const auto couleurMatiere = [&]() -> platform::TColor {
    if (TableMatieres == nullptr || c.Matiere == 0) return -1;
    XiSauverPosition(TableMatieres);
    const platform::TColor couleur = XiAllerA(TableMatieres, c.Matiere) ? TableMatieres->Couleur : -1;
    XiRestaurerPosition(TableMatieres);
    return couleur;
  };
  if (id == "ColCoursRegroupement") {
    // Grouping is shown on the course's main row, so a fraction keeps an empty, indented cell.
    if (fraction) return t;
    t.Texte = TexteRegroupementCoursCourant();
    // Grouped rows take the group's colour only when the list is sorted on grouping, with white
    // bold text to stay readable on it. A course without a group, or whose group has no text,
    // keeps the ordinary look.
    if (triRegroupement && c.Regroupement != 0 && !t.Texte.empty()) {
      t.Fond = c.CouleurRegroupement;
      t.CouleurTexte = 0xFFFFFF;
      t.Gras = true;
    }
  } else if (id == "ColCoursDuree") {
    if (ValeurCoursSurCetteLigne(&DureeIdentiqueCoursFils)) t.Texte = TexteDureeCoursCourant();
    // The fill applies to whole courses and fractions alike, and bit 0x04 wins over bit 0x02: a
    // value of 6 gives 0x5913EA, 2 gives 0x1094F7, and 0 or 1 gives 0xE8B753.
    if (c.Genre != kGenreCoursSimple)
      t.Fond = (c.DifferencesFractions & 0x04) ? 0x5913EA : (c.DifferencesFractions & 0x02) ? 0x1094F7 : 0xE8B753;
  } else if (id == "ColCoursPeriode") {
    t.Texte = TexteDatesCoursCourant(SemainesPeriode);
  } else if (id == "ColCoursJourHeure") {
    // A whole course's own row shows no place; those of its fractions do.
    if (!entier) t.Texte = TextePlaceCoursCourant(true);
  } else if (id == "ColCoursMobile") {
    // This condition is the exact opposite of the one in the next column, so a row shows either
    // the letter here or the picture there, not both.
    if (fraction || c.Etat == kEtatNonPlacable) t.Texte = c.Mobile == 2 ? "C" : "M";
  } else if (id == "ColCoursFractionnement") {
    if (!fraction && c.Etat != kEtatNonPlacable) {
      t.Image = ImageCelluleCours::Fractionnement;
      t.Etat = c.Mobile == 0 ? 0 : 1;
    }
  } else if (id == "ColCoursTypologie") {
    if (ValeurCoursSurCetteLigne(&TypologieIdentiqueCoursFils)) t.Texte = TexteTypologieCoursCourant();
    // Added to the existing indent rather than assigned, so a fraction's text starts at 10 + 20 =
    // 30 and still looks nested.
    t.Decalage += 20;
  } else if (id == "ColCoursEtat") {
    t.Fond = couleurMatiere();
    // A whole course gets a grey block in place of the subject's colour and shows no state
    // picture.
    if (entier) {
      t.Fond = 0x808080;
    } else {
      t.Image = ImageCelluleCours::Etat;
      t.Etat = c.Etat;
      const uint8_t raison = RaisonEchecCoursCourant();
      // The failure mark is withheld in consultation mode. Reason 1 gives the red mark and other
      // nonzero reasons the green one.
      if (raison != 0 && reseau::ModeAccesCourant != reseau::ModeConsultation)
        t.ImageSecondaire = raison == 1 ? ImageCelluleCours::InfoRouge : ImageCelluleCours::InfoVerte;
    }
  } else if (id == "ColCoursCouleur") {
    t.Fond = couleurMatiere();
  } else if (id == "ColCoursMatiere") {
    t.Texte = TexteMatiereCoursCourant();
  } else if (id == "ColCoursProf") {
    t.Texte = TexteEnseignantsCoursCourant(SemainesPeriode, 0);
  } else if (id == "ColCoursClasse") {
    t.Texte = TexteGroupesCoursCourant(SemainesPeriode, false, true, true);
  } else if (id == "ColCoursSalle") {
    bool limite = false;
    t.Texte = TexteSallesCoursCourant(SemainesPeriode, 0, &limite);
    t.Decalage += 13;
    if (limite) t.ImageSecondaire = ImageCelluleCours::Cadenas;
    // Room shortage is tested on simple courses and fractions, not on whole courses. The two
    // output arguments are required by the call but only its result is used here.
    if (!entier) {
      TypeDomaineHebdomadaire depassees;
      int32_t manques[52];
      t.Inferieur = SemainesSallesInsuffisantes(SemainesPeriode, 0, depassees, manques);
    }
  } else if (id == "ColCoursSite") {
    // The course's own site, else the one its rooms share; rooms on different sites are named.
    uint32_t site = kAucunSite;
    bool sallesAvecSites = false;
    // A false result means the rooms disagree on the site. A true result with `kAucunSite` is a
    // normal case: the site is recorded and the text stays empty.
    if (SiteDe(2, site, sallesAvecSites, SemainesPeriode)) {
      t.Site = site;
      if (site != kAucunSite) t.Texte = SitesDeLaBase().NomDuSite(site);
    } else {
      t.Texte = TraduireCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence") + " <<" + TexteSallesCoursCourant(SemainesPeriode, 0) +
                ">>";
    }
  } else if (id == "ColCoursPond") {
    if (ValeurCoursSurCetteLigne(&PonderationIdentiqueCoursFils)) t.Texte = TextePonderationCoursCourant();
  } else if (id == "ColCoursPondT2") {
    if (ValeurCoursSurCetteLigne(&PonderationT2IdentiqueCoursFils)) t.Texte = TextePonderationT2CoursCourant();
  } else if (id == "ColCoursEff") {
    t.Texte = TexteEffectifCoursCourant();
    t.Droite = true;
  } else if (id == "ColCoursEffCalcule") {
    t.Texte = TexteEffectifCalculeCoursCourant();
    t.Droite = true;
  } else if (id == "ColCoursDureePlaceeSurPeriode") {
    t.Texte = TexteHeuresCours(true);
    t.Droite = true;
  } else if (id == "ColCoursDureeAnnuelle") {
    t.Texte = TexteHeuresCours(false);
    t.Droite = true;
  } else if (id == "ColCoursProprietaire") {
    // Only a protected course has a padlock: closed when the access limit applies to it, open when
    // it does not.
    if (c.NiveauProtection != 0)
      t.Image = CoursEnAccesLimite() ? ImageCelluleCours::Cadenas : ImageCelluleCours::CadenasOuvert;
    t.Texte = TexteProprietaireCoursCourant();
  } else if (id == "ColCoursMemo") {
    if (ValeurCoursSurCetteLigne(&MemoIdentiqueCoursFils)) t.Texte = TexteUneLigneMemoCoursCourant();
    t.Gras = entier;
  } else if (id == "ColCoursDernierModifiant") {
    t.Texte = TexteCourtCours(c.UtilisateurModification, 3);
  } else if (id == "ColCoursDateModif") {
    t.Texte = TexteDateModification(c.DateModification);
  } else if (id == "ColCoursDerniereModif") {
    if (c.CommandeModification != 0) t.Texte = NomCommande(c.CommandeModification);
  }
  *TableCours = c;
  return t;
}

// ---- Edits ------------------------------------------------------------------------------------------

void ApresEditionListeCours(uint8_t critere) {
  // Sorting comes before the refresh because rows are pulled by rank from the list index;
  // redrawing first would show the edited course at its old place. A criterion of 0 skips the
  // sort.
  if (critere != 0) TrierSurCriteres({critere});
  MarquerBaseModifiee();
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// Returns true only once the grouping has been changed; a refusal, a cancelled entry or a declined
// question returns false. Fractions are turned away silently, protected courses with a message.
bool EditerRegroupementCoursListe(uint32_t cours, int32_t nombreSelectionnes) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return false;
  if (EstFractionListe(false) || CoursProtegeListe(true)) return false;
  const std::string avant = TexteRegroupementCoursCourant();
  std::string nom = avant;
  if (!ServicesListeCours.SaisirRegroupement || !ServicesListeCours.SaisirRegroupement(nom, nombreSelectionnes)) return false;
  // The name is cut before the comparison, so an entry that differs only beyond the permitted
  // length counts as unchanged.
  nom = nom.substr(0, kLongueurNomRegroupement);
  // The same name on one course changes nothing; on several, it groups them all.
  if (nom == avant && nombreSelectionnes <= 1) return false;
  // An empty name means removing the group: the question differs and `regroupement` stays 0. The
  // name is turned into a group only after confirmation, so declining leaves the groups untouched.
  const std::string question = nom.empty() ? TraduireCle("EcrCoursConfirmerEnleverRegroupement")
                                           : TraduireCle("EcrCoursConfirmerChangerRegroupement") + " '" + nom + "' ?";
  if (!ConfirmerActionCours(question, true)) return false;
  uint32_t regroupement = 0;
  if (!nom.empty()) {
    regroupement = RegroupementDeNom(nom);
    if (regroupement == 0) return false;
  }
  // The entry and the question may have let other code move the course cursor, so the course is
  // found again before the change is applied to the current record.
  if (!XiAllerA(TableCours, cours)) return false;
  if (!ModifierRegroupementCoursCourant(regroupement)) return false;
  ApresEditionListeCours(kCritereRegroupement);
  return true;
}

// Unlike grouping, this edit accepts fractions; only limited access stops it. An unchanged
// headcount returns false before any modification or refresh.
bool EditerEffectifCoursListe(uint32_t cours) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return false;
  if (CoursProtegeListe(true)) return false;
  int32_t effectif = TableCours->Effectif;
  const int32_t avant = effectif;
  if (!ServicesListeCours.SaisirEffectif || !ServicesListeCours.SaisirEffectif(effectif)) return false;
  if (effectif == avant) return false;
  if (!XiAllerA(TableCours, cours) || !ModifierEffectifCoursCourant(effectif)) return false;
  ApresEditionListeCours(kCritereEffectif);
  return true;
}

// Picks the text the memo entry opens with. A simple or whole course offers its own memo, as does
// a fraction flagged as differing in its properties. Another fraction offers the whole course's
// memo only if that course is also in `selection`; otherwise the entry starts empty.
std::string MemoDepartCoursListe(uint32_t cours, const TListeCours& selection) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return {};
  std::string memo;
  if (TableCours->Genre != kGenreFraction || (TableCours->DifferencesFractions & kDifferenceProprietes) != 0) {
    memo = TexteMemoCours();
  } else if (const uint32_t entier = CoursEntierDe(cours); entier != 0 && selection.Contient(entier) &&
                                                           XiAllerA(TableCours, entier)) {
    memo = TexteMemoCours();
  }
  // Reading the whole course's memo may have moved the cursor, so it is brought back to `cours` on
  // this path.
  XiAllerA(TableCours, cours);
  return memo;
}

bool EditerMemoCoursListe(uint32_t cours) {
  TListeCours liste = ListeCoursSelectionnes();
  std::string texte = MemoDepartCoursListe(cours, liste);
  if (!ServicesListeCours.SaisirMemo(texte)) return false;
  texte = RognerTexte(texte).substr(0, 255);
  // The memo goes to the whole selection; the clicked course serves only when nothing is selected.
  // Fractions are added afterwards so that split courses are covered in both cases.
  if (liste.Vide()) liste.Ajouter(cours);
  EtendreAuxFractions(liste, true);
  const bool change = AppliquerMemoCours(false, liste, texte);
  if (change) shell::RafraichirAffichageCourant(true, true, true, false);
  return change;
}

bool EditerMatiereCoursListe(uint32_t cours) {
  if (TableCours == nullptr || !XiAllerA(TableCours, cours)) return false;
  // Only a split course's whole course takes its subject from here.
  if (TableCours->Genre != kGenreCoursEntier) return false;
  uint32_t matiere = 0;
  if (!ServicesListeCours.ChoisirMatiere || !ServicesListeCours.ChoisirMatiere(matiere)) return false;
  // `ModifierMatiereCoursCourant` takes no argument, so the chosen subject is made the current
  // record of `TableMatieres` before the call. A subject that cannot be found ends the edit with
  // the course unchanged.
  if (TableMatieres == nullptr || !XiAllerA(TableMatieres, matiere)) return false;
  if (!XiAllerA(TableCours, cours) || !ModifierMatiereCoursCourant()) return false;
  ApresEditionListeCours(kCritereMatiere);
  return true;
}

}  // namespace velcor::ecrans
