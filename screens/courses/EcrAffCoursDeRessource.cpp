/*
 * Shows, as a table of sessions and totals, the courses of the resources selected in the current
 * data list, and plugs that table into the shell as a display mode. Free functions turn column
 * names, user settings and one table line into titles, widths, texts and colours; the model only
 * counts rows and the delegate paints with those functions. Rafraichir is the main path:
 * selection, period, Table.Construire, columns, sizes, then the earlier selection put back. Two
 * title rows precede the lines, so model row r shows line r - 1. The occupe_ flag mutes the form's
 * own handlers while its code changes the combos or the selection.
 */
#include "screens/courses/EcrAffCoursDeRessource.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <map>
#include <set>

#include "controls/Fantome.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Eleves.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Familles.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "screens/courses/EcrAffEnListe.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrParamCoursDeRessource.h"
#include "screens/courses/SupAffCours.h"
#include "accounting/TotauxRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/FicheGlobales.h"

namespace velcor::ecrans {

// Kept outside the form because the form is recreated at each display: the chosen period and the
// deployment level therefore survive leaving and re-entering the mode.
EtatCoursDeRessource CoursDeRessourceEtat;

namespace {

// Created by AfficherCoursDeRessource and handed to DifererLiberation by MasquerCoursDeRessource.
// Code using it tests CoursDeRessourceEtat.Affiche or the pointer first.
TFicheAffichageCoursDeRessource* ficheCDR = nullptr;

// Bits of the user's ColonnesRapport setting, which may be combined: 9 asks for the room column
// (1) and the contribution columns (8).
constexpr uint8_t kBitSalle = 1, kBitPonderation = 2, kBitTotal = 4, kBitApport = 8;

// Columns holding an amount of time; CelluleCoursDeRessource aligns them to the right.
bool EstDuree(const std::string& n) {
  return n == "Duree" || n == "DureePonderee" || n == "DureeTotale" || n == "ApportDuree" || n == "ApportEcart" ||
         n == "CursusDuree" || n == "CursusEcart";
}

// Names of groups and options come back with a leading space, which callers keep as an indent or
// strip. Any kind not listed is looked up in TableRessources, and an unknown number gives an empty
// name.
std::string NomRessourceCDR(uint32_t r) {
  switch (GenreDeLaRessource(r)) {
    case kGenreEnseignant: return NomCompletEnseignantDe(r, false, true);
    case kGenreTD:
    case kGenreOption: return " " + LibelleGroupeOuPartieDe(r, false, false, true);
    default: {
      if (TableRessources == nullptr) return {};
      // The tables have one current record shared with the rest of the program, so the position is
      // saved before moving and restored afterwards, even when the record is not found.
      XiSauverPosition(TableRessources);
      const std::string nom = XiAllerA(TableRessources, r) ? NomRessourceCourante() : std::string();
      XiRestaurerPosition(TableRessources);
      return nom;
    }
  }
}

// Joins the names with commas. Only the first name may keep its leading space: " A" and " B" give
// " A, B", not " A,  B".
std::string ListeNomsCDR(const std::vector<uint32_t>& ressources) {
  std::string t;
  for (uint32_t r : ressources) {
    if (!t.empty()) t += ", ";
    std::string n = NomRessourceCDR(r);
    if (!t.empty() && !n.empty() && n[0] == ' ') n.erase(0, 1);
    t += n;
  }
  return t;
}

// The minus sign is written here and the magnitude is formatted: -5400 becomes "-" followed by the
// text of 5400 seconds. A zero or positive value takes the second form, without a sign; callers
// wanting a "+" add it themselves.
std::string DureeCDR(int64_t secondes) {
  if (secondes < 0) return "-" + TCustomTime::SecondesEnTexte("", false, -secondes, false, "h", false);
  return TCustomTime::SecondesEnTexte(" ", false, secondes, false, "h", false);
}

// The first byte is the length and the characters follow without a terminator, so the length must
// be passed to the string: the bytes 3, 'T', 'P', '1' give "TP1".
std::string NomTexteCourtCDR(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// The grouping number belongs to a different table depending on the mode: a sub-family when
// grouping by family, a course typology for any other mode. Zero means no grouping and gives an
// empty text; CelluleCoursDeRessource writes its own wording for that case.
std::string LibelleRegroupementCDR(uint32_t regroupement, uint8_t mode) {
  if (regroupement == 0) return {};
  if (mode == kRegroupementFamille) {
    if (TableSousFamilles == nullptr) return {};
    XiSauverPosition(TableSousFamilles);
    const std::string n = XiAllerA(TableSousFamilles, regroupement) ? NomSousFamilleCourante() : std::string();
    XiRestaurerPosition(TableSousFamilles);
    return n;
  }
  if (TableTypologiesCours == nullptr) return {};
  XiSauverPosition(TableTypologiesCours);
  const std::string n = XiAllerA(TableTypologiesCours, regroupement) ? NomTexteCourtCDR(TableTypologiesCours->Nom) : std::string();
  XiRestaurerPosition(TableTypologiesCours);
  return n;
}

// Zero is returned for a missing typology as well as for a stored colour of 0, and CouleurQt turns
// both into black.
uint32_t CouleurTypologieCDR(uint32_t typologie) {
  if (TableTypologiesCours == nullptr || typologie == 0) return 0;
  XiSauverPosition(TableTypologiesCours);
  const uint32_t c = XiAllerA(TableTypologiesCours, typologie) ? TableTypologiesCours->Couleur : 0;
  XiRestaurerPosition(TableTypologiesCours);
  return c;
}

std::string LibelleMatiereCDR(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return {};
  XiSauverPosition(TableMatieres);
  const std::string n = XiAllerA(TableMatieres, matiere) ? NomTexteCourtCDR(TableMatieres->Libelle) : std::string();
  XiRestaurerPosition(TableMatieres);
  return n;
}

// Colours are stored with red in the low byte, the reverse of the usual RGB notation: 0x804000
// gives red 0x00, green 0x40, blue 0x80, a dark blue. The colour constants below must be read that
// way.
QColor CouleurQt(int64_t c) {
  const auto v = static_cast<uint32_t>(c);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

uint8_t GenreDonneesCDR() { return shell::ZoneDonnees.GenreCourant; }
bool EleveOuGroupeCDR(uint8_t g) { return g == shell::kGenreEleves || g == shell::kGenreRegroupements; }

// The classes list shows the parts apart when its detail flag is set: the classes then come alone.
bool PartiesIncluses() {
  // A flag list too short to hold the class entry counts as a flag that is not set, so the parts
  // are then included.
  const auto& d = shell::ZoneDonnees.DrapeauxListes;
  return !(kGenreClasse < d.size() && d[kGenreClasse]);
}

}  // namespace

// ---- Columns, titles, cells, colours, widths ---------------------------------------------------

std::vector<std::string> ColonnesCoursDeRessource(uint8_t genre, uint8_t ordre, uint8_t colonnes, uint8_t regroupement) {
  // The names returned are the keys used by the width, title and cell functions, and their order
  // is the order on screen. For a teacher in chronological order with bits 1 and 8 the result is
  // RessourcePrincipale, Place, Etat, Duree, DeploiementNiveau2, Matiere, RessourceSecondaire,
  // Salle, ApportDuree, ApportEcart.
  std::vector<std::string> v;
  const bool salle = (colonnes & kBitSalle) != 0;
  const bool apport = (colonnes & kBitApport) != 0;
  const bool chrono = ordre == kOrdreChronologique;
  if (genre == shell::kGenreEnseignants) {
    const bool pond = (colonnes & kBitPonderation) != 0, total = (colonnes & kBitTotal) != 0;
    if (!chrono) {
      v = {"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire"};
      if (salle) v.push_back("Salle");
      v.insert(v.end(), {"Etat", "Place", "Duree"});
    } else {
      v = {"RessourcePrincipale", "Place", "Etat", "Duree"};
    }
    // Pushed directly after Duree in both orders. These columns share a group title, and
    // DefinirColonnes can merge that title only over neighbouring columns.
    if (pond) v.push_back("DureePonderee");
    if (total) v.push_back("DureeTotale");
    if (chrono) {
      v.insert(v.end(), {"DeploiementNiveau2", "Matiere", "RessourceSecondaire"});
      if (salle) v.push_back("Salle");
    }
    if (apport) v.insert(v.end(), {"ApportDuree", "ApportEcart"});
    return v;
  }
  const std::string premiere = genre == shell::kGenreEleves ? "RessourcePrincipaleEleve" : "RessourcePrincipale";
  if (!chrono) {
    v = {premiere, "DeploiementNiveau2", "Matiere", "RessourceSecondaire"};
    if (salle) v.push_back("Salle");
    v.insert(v.end(), {"Etat", "Place", "Duree"});
    // The curriculum pair exists only for diplomas, grouped by typology and in course order; the
    // contribution bit alone is not enough.
    if (genre == shell::kGenreDiplomes && regroupement == kRegroupementTypologie && apport)
      v.insert(v.end(), {"CursusDuree", "CursusEcart"});
  } else {
    v = {premiere, "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere", "RessourceSecondaire"};
    if (salle) v.push_back("Salle");
  }
  return v;
}

// The size class is brought into 1 to 7 and used as an index. The room an optional column leaves
// free is given to its neighbours: for teachers in class 4 the columns add up to 860 with no
// option, and still to 860 with the weighted column, because RessourceSecondaire then gives up the
// 50 that DureePonderee takes.
int32_t LargeurColonneCoursDeRessource(const std::string& n, int32_t emplacement, uint8_t colonnes, uint8_t genre) {
  const int32_t s = std::clamp(emplacement, 1, 7) - 1;
  static constexpr int32_t D[] = {32, 36, 42, 50, 50, 50, 50}, R[] = {125, 135, 135, 145, 195, 245, 370},
                           X[] = {32, 32, 32, 60, 110, 160, 285}, M[] = {95, 105, 105, 120, 120, 120, 120},
                           S[] = {52, 52, 52, 80, 80, 80, 80}, P[] = {85, 85, 85, 110, 110, 110, 110},
                           E[] = {15, 18, 18, 25, 25, 25, 25}, N2[] = {52, 62, 62, 70, 70, 70, 70};
  const bool salle = (colonnes & kBitSalle) != 0, apport = (colonnes & kBitApport) != 0;
  const bool pond = (colonnes & kBitPonderation) != 0, total = (colonnes & kBitTotal) != 0;
  // In class 4 the main resource is 145 + 50 = 195 wide, and shrinks to 125 as soon as the room or
  // the contributions are shown.
  if (n == "RessourcePrincipale" || n == "RessourcePrincipaleEleve") return !salle && !apport ? R[s] + D[s] : R[s] - 20;
  if (n == "Place") return P[s];
  if (n == "Etat") return E[s];
  if (n == "Duree") return D[s];
  if (n == "ApportDuree" || n == "ApportEcart" || n == "CursusDuree" || n == "CursusEcart") return apport ? D[s] + 10 : 0;
  if (n == "DeploiementNiveau2") return N2[s];
  if (n == "DureePonderee") return pond ? D[s] : 0;
  if (n == "DureeTotale") return total ? D[s] : 0;
  if (n == "Matiere") return salle ? M[s] : M[s] + X[s];
  if (n == "Salle") return salle ? X[s] + (apport ? 0 : D[s]) : 0;
  if (n == "RessourceSecondaire") {
    // Each of the three amounts not shown adds one duration width here: in class 4, 80 + 3 x 50 =
    // 230 without options, 180 with one of them.
    if (genre == shell::kGenreEnseignants) return S[s] + (pond ? 0 : D[s]) + (total ? 0 : D[s]) + (apport ? 0 : D[s]);
    return M[s] + (apport ? 0 : D[s]);
  }
  // A width of 0 makes Dimensionner hide the column, so a new column name needs a width here
  // before it can be seen.
  return 0;
}

// The boolean in the result says whether the title fills both title rows. When it is false the
// title sits on the second row, under the text of TitreGroupeCoursDeRessource. DefinirColonnes and
// the delegate both follow this flag and must agree on it.
TitreColonneCDR TitreColonneCoursDeRessource(const std::string& n, uint8_t genre, uint8_t regroupement, bool pageEnseignants) {
  auto deux = [](const char* cle) { return TitreColonneCDR{TraduireCle(cle), true}; };
  auto second = [](const char* cle) { return TitreColonneCDR{TraduireCle(cle), false}; };
  if (n == "RessourcePrincipale") return deux(genre == shell::kGenreEnseignants ? "SupConstEnseignant1" : "SupConstDiplome2");
  if (n == "RessourcePrincipaleEleve") return deux("EcrAffRessourceTitreEtudiants");
  if (n == "DeploiementNiveau2") {
    if (regroupement == kRegroupementTypologie) return deux("SupConstType1");
    // The chosen family of subjects, by its name.
    std::string nom;
    // A rank of 0, or a family whose name is empty, falls back to the general family title.
    const int32_t rang = RangsFamillesAffichees[0];
    if (rang > 0) nom = NomFamilleDeRang(rang, 0);
    return TitreColonneCDR{nom.empty() ? TraduireCle("SupConstFamille1") : nom, true};
  }
  if (n == "Matiere") return deux("SupConstMati\xE8re2");
  if (n == "RessourceSecondaire") return deux(pageEnseignants ? "SupConstDiplome2" : "SupConstEnseignant1");
  if (n == "Salle") return deux("SupConstSalle1");
  if (n == "Etat") return second("EcrAffCoursDeRessourceEt");
  if (n == "Place") return second("SupConstPlace1");
  // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit that
  // follows: without the cut, the final "e" would become part of the escape.
  if (n == "Duree" || n == "ApportDuree" || n == "CursusDuree") return second("SupConstDur\xE9""e");
  if (n == "DureePonderee") return second("SupConstPond.2");
  if (n == "DureeTotale") return second("SupConstTotal1");
  if (n == "ApportEcart" || n == "CursusEcart") return second("SupConstEcart1");
  return {};
}

namespace {

// A difference is written only against amounts of the attachment's own: a curriculum it follows,
// or subject contributions it owns.
bool PrevuPropreCDR(uint32_t rattachement) {
  // Asked with the line's Rattachement, which need not be the resource shown on that line.
  return RessourceACursus(rattachement) || NombreApportsDElement(rattachement, kGenreApportRessource) > 0;
}

}  // namespace

// Computes the text and the display flags of one cell. The delegate paints from this result and
// BulleCellule builds its tooltip from it, so both always describe the same content. A column that
// does not apply to the line's level leaves the text empty.
CelluleCDR CelluleCoursDeRessource(const std::string& n, const TypeLigneCoursDeRessource& l, uint8_t genre,
                                   uint8_t regroupement, bool avecParties) {
  CelluleCDR c;
  c.Droite = EstDuree(n);
  const bool seance = l.Niveau == kNiveauSeance;
  const bool hors = l.HorsDecompte != 0;
  if (n == "RessourcePrincipale") {
    if (seance) {
      c.Texte = ListeNomsCDR(l.Principales);
    } else {
      c.Texte = NomRessourceCDR(l.Ressource);
      // The indent of group and option names is kept only on the resource's own total; the totals
      // below it lose the leading space.
      if (!c.Texte.empty() && c.Texte[0] == ' ' && l.Niveau != kNiveauTotalRessource) c.Texte.erase(0, 1);
      // With the parts included, a class total covers more than the class itself, and the added
      // words say so.
      if (l.Niveau == kNiveauTotalRessource && avecParties && GenreDeLaRessource(l.Ressource) == kGenreClasse)
        c.Texte += " " + TraduireCle("SupAffCoursDeRessourceEtSesParties");
    }
  } else if (n == "RessourcePrincipaleEleve") {
    // The students of the row; a total names its student.
    const std::vector<uint32_t> eleves = l.Niveau == kNiveauSeance ? l.Principales : std::vector<uint32_t>{l.Ressource};
    for (uint32_t e : eleves) c.Texte += (c.Texte.empty() ? "" : ", ") + NomCompletEleve(e);
  } else if (n == "DeploiementNiveau2") {
    if (l.Niveau != kNiveauTotalRessource) {
      c.Texte = LibelleRegroupementCDR(l.Regroupement, regroupement);
      // Replaces the empty label of a line without grouping; the wording depends on whether
      // families or typologies are being shown.
      if (l.Regroupement == 0) c.Texte = TraduireCle(regroupement == kRegroupementFamille ? "SupConstAucune1" : "SupConstAucun1");
    }
  } else if (n == "Matiere") {
    c.Texte = LibelleMatiereCDR(l.Matiere);
  } else if (n == "RessourceSecondaire") {
    if (seance) c.Texte = ListeNomsCDR(l.Secondaires);
  } else if (n == "Salle") {
    if (seance) c.Texte = ListeNomsCDR(l.Salles);
  } else if (n == "Place") {
    if (seance) {
      const int32_t places = Geometrie.PlacesParSemaine;
      // Place has three cases. Below the number of slots in a week it is a real slot, shown as
      // date and hour. Equal to that number, the course has only a week, shown as its first and
      // last working days. Above it, the cell stays empty.
      if (l.Place < places) {
        // The day comes from l.Date, so only the slot within the day is needed: with 20 slots a
        // day, place 47 gives 47 % 20 = 7. The lower bound of 1 prevents a division by zero.
        const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
        c.Texte = platform::FormaterDate("ddd dd/mm ", l.Date) + LibelleHeure(0, l.Place % parJour);
        c.Rouge = EstJourFerie(l.Date);
      } else if (l.Place == places && l.Date <= ParametresDeLaBase().DerniereDate()) {
        // (a course counted by sessions, dated after the year, has no week to name)
        const int32_t w = SemaineDeDate(l.Date);
        c.Texte = TraduireCle("SupConstDuDate") + platform::FormaterDate("dd/mm", PremierJourOuvreSemaine(w)) +
                  TraduireCle("SupConstAuDate") + platform::FormaterDate("dd/mm", DernierJourOuvreSemaine(w));
      }
    }
  } else if (n == "Duree") {
    // On a total left out of the count, a short label replaces the amount. A single session left
    // out still shows its duration, in grey. BulleCellule recognises both forms to explain them.
    if (hors && !seance) {
      c.Texte = TraduireCle("SupColonHSCourt");
    } else if (l.Duree > 0) {
      c.Texte = DureeCDR(l.Duree);
      c.Gris = hors;
    }
  } else if (n == "DureePonderee") {
    // Only the effect of the weighting is shown: 3600 seconds weighted to 5400 give "+" and the
    // text of 1800, while 3600 weighted to 2700 give -900, whose sign DureeCDR writes. Equal
    // amounts leave the cell empty.
    if (l.DureePonderee != l.Duree) {
      const int32_t e = l.DureePonderee - l.Duree;
      c.Texte = (e > 0 ? "+" : "") + DureeCDR(e);
    }
  } else if (n == "DureeTotale") {
    c.Texte = DureeCDR(l.DureePonderee);
  } else if (n == "ApportDuree" || n == "CursusDuree") {
    if (hors && !seance)
      c.Texte = TraduireCle("SupColonHSCourt");
    else if (l.Apport != 0)
      c.Texte = DureeCDR(l.Apport);
  } else if (n == "ApportEcart" || n == "CursusEcart") {
    const bool classe = GenreDeLaRessource(l.Ressource) == kGenreClasse;
    // Agreement needs an expected amount, no difference and SansCours at 0. With Apport 36000,
    // Ecart 0 and SansCours 0 the class total stays blank; with Ecart -3600 it goes into the
    // branch below and may get the warning mark.
    const bool accord = l.Apport > 0 && l.Ecart == 0 && l.SansCours == 0;
    if (l.Niveau == kNiveauTotalRessource && classe && !hors && !accord) {
      if (TableRessources != nullptr) {
        XiSauverPosition(TableRessources);
        // A class total never shows its difference as a number: it raises the warning, and only
        // when the class has a curriculum.
        c.Attention = XiAllerA(TableRessources, l.Ressource) && TableRessources->Classe.Cursus != 0;
        XiRestaurerPosition(TableRessources);
      }
    } else if (hors && (l.Niveau == kNiveauTotalRegroupement || l.Niveau == kNiveauTotalMatiere)) {
      c.Texte = TraduireCle("SupColonHSCourt");
    } else if (l.Ecart != 0 && !(hors && l.Niveau == kNiveauTotalRessource) && !seance && PrevuPropreCDR(l.Rattachement)) {
      // Reached for totals only, never for sessions. The difference must not be zero, a resource
      // total must be in the count, and the attachment must have amounts of its own; otherwise the
      // cell stays empty.
      c.Texte = (l.Ecart > 0 ? "+" : "") + DureeCDR(l.Ecart);
    }
  }
  (void)genre;
  return c;
}

// Neighbouring columns with the same text here are merged under one title by DefinirColonnes. The
// empty result is for columns whose own title takes both rows.
std::string TitreGroupeCoursDeRessource(const std::string& n, uint8_t genre) {
  if (n == "Etat" || n == "Place" || n == "Duree" || n == "DureePonderee" || n == "DureeTotale")
    return TraduireCle("EcrAffCoursDeRessourceCoursSeance");
  if (n == "ApportDuree" || n == "ApportEcart" || n == "CursusDuree" || n == "CursusEcart")
    return TraduireCle(genre == shell::kGenreEnseignants ? "SupConstApport1" : "SupConstCursus1");
  return {};
}

// A value of -1 means no colour of its own, and the delegate then keeps white for the background
// or black for the text. The constants hold red in the low byte. A selected row ignores these
// colours.
CouleursCDR CouleursCoursDeRessource(int32_t niveau, int32_t colonne, uint8_t ordre) {
  switch (niveau) {
    case kNiveauTotalRessource: return {0x804000, 0xFFFFFF};
    case kNiveauTotalRegroupement: return {0xBBBF80, 0x000000};
    // The first two columns repeat the resource and the grouping named by the totals above, so
    // they stay grey on white and the subject's colour starts at the third column.
    case kNiveauTotalMatiere: return colonne < 2 ? CouleursCDR{-1, 0x808080} : CouleursCDR{0xFFFFC1, 0x000000};
    default:
      // In course order the first three columns (main resource, grouping, subject) repeat what the
      // totals already say, so sessions show them in grey. In chronological order they are black.
      if (ordre == kOrdreParCours && colonne < 3) return {-1, 0x808080};
      return {-1, 0x000000};
  }
}

// ---- The period -----------------------------------------------------------------------------

std::vector<int32_t> JoursOuvresCDR() {
  // Bit j of the mask stands for day j, from 1 to 7, and bit 0 is not read: a mask of 0x3E gives
  // {1, 2, 3, 4, 5}. The positions in this vector are also the item numbers of the two date
  // combos.
  std::vector<int32_t> jours;
  const TParametresBase& p = ParametresDeLaBase();
  for (int32_t j = 1; j <= 7; ++j)
    if (((p.JoursOuvres() >> j) & 1) != 0) jours.push_back(j);
  return jours;
}

namespace {

// Returns 0 when the set holds no week; the callers test for 0 before computing a date.
int32_t PremiereSemaineCDR(const TypeDomaineHebdomadaire& s) {
  for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
    if (s.Contient(w)) return w;
  return 0;
}
int32_t DerniereSemaineCDR(const TypeDomaineHebdomadaire& s) {
  for (int32_t w = kDerniereSemaineDomaine; w >= kPremiereSemaineDomaine; --w)
    if (s.Contient(w)) return w;
  return 0;
}

// The item of a day in the working days: its own, or the last when it is not a working day.
int32_t IndexDuJourCDR(const std::vector<int32_t>& jours, int32_t jour) {
  // An empty list gives -1, so callers make sure there is at least one working day before using
  // the result as an index.
  for (size_t i = 0; i < jours.size(); ++i)
    if (jours[i] == jour) return static_cast<int32_t>(i);
  return static_cast<int32_t>(jours.size()) - 1;
}

TDateTime DateDuJourCDR(int32_t jour, int32_t semaine) {
  return TJourTS::DateDuJourDeSemaine(jour, semaine, ParametresDeLaBase().PremiereDate());
}

}  // namespace

// Fits the period to the weeks now selected while keeping the days of the week. With weeks 10 to
// 14 and working days 1 to 5, a start that fell on day 3 becomes day 3 of week 10 with index 2,
// and an end on day 5 becomes day 5 of week 14 with index 4. A date still at 0 takes the first or
// the last working day.
void RemplirPeriodeCDR(PeriodeCDR& p, const TypeDomaineHebdomadaire& semaines) {
  const std::vector<int32_t> jours = JoursOuvresCDR();
  const int32_t premiere = PremiereSemaineCDR(semaines), derniere = DerniereSemaineCDR(semaines);
  // With no week or no working day, only the indexes change. The dates are left as they are, so
  // their days of the week are found again once weeks are selected. RemplirCombos reads -1 as a
  // sign to disable the combos.
  if (premiere == 0 || jours.empty()) {
    p.IndexDebut = p.IndexFin = -1;
    return;
  }
  const int32_t jourDebut = p.Debut != 0 ? TJourTS::JourDeLaDate(p.Debut) : jours.front();
  p.IndexDebut = IndexDuJourCDR(jours, jourDebut);
  // The date is rebuilt from the index, not from the original day, because a day that is not
  // worked has been replaced by the last working day.
  p.Debut = DateDuJourCDR(jours[static_cast<size_t>(p.IndexDebut)], premiere);
  const int32_t jourFin = p.Fin != 0 ? TJourTS::JourDeLaDate(p.Fin) : jours.back();
  p.IndexFin = IndexDuJourCDR(jours, jourFin);
  p.Fin = DateDuJourCDR(jours[static_cast<size_t>(p.IndexFin)], derniere);
  // Happens when a single week is selected and the end's day comes first: a start on day 4 and an
  // end on day 2 make both day 4.
  if (p.Fin < p.Debut) {
    p.Fin = p.Debut;
    p.IndexFin = IndexDuJourCDR(jours, TJourTS::JourDeLaDate(p.Fin));
  }
}

// Takes an item number of the start combo, that is, a position in JoursOuvresCDR. A start later
// than the end is brought back to the end, which does not move: in a single week ending on day 3,
// choosing day 5 gives day 3. An index out of range changes nothing.
void ChoisirDebutCDR(PeriodeCDR& p, const TypeDomaineHebdomadaire& semaines, int32_t index) {
  const std::vector<int32_t> jours = JoursOuvresCDR();
  const int32_t premiere = PremiereSemaineCDR(semaines);
  if (premiere == 0 || index < 0 || index >= static_cast<int32_t>(jours.size())) return;
  p.Debut = DateDuJourCDR(jours[static_cast<size_t>(index)], premiere);
  if (p.Fin != 0 && p.Debut > p.Fin) p.Debut = p.Fin;
  p.IndexDebut = IndexDuJourCDR(jours, TJourTS::JourDeLaDate(p.Debut));
}

// The mirror of ChoisirDebutCDR, placed in the last week: an end before the start is raised to the
// start, and the start stays where it is.
void ChoisirFinCDR(PeriodeCDR& p, const TypeDomaineHebdomadaire& semaines, int32_t index) {
  const std::vector<int32_t> jours = JoursOuvresCDR();
  const int32_t derniere = DerniereSemaineCDR(semaines);
  if (derniere == 0 || index < 0 || index >= static_cast<int32_t>(jours.size())) return;
  p.Fin = DateDuJourCDR(jours[static_cast<size_t>(index)], derniere);
  if (p.Debut != 0 && p.Fin < p.Debut) p.Fin = p.Debut;
  p.IndexFin = IndexDuJourCDR(jours, TJourTS::JourDeLaDate(p.Fin));
}

// ---- The list's model and painting --------------------------------------------------------------

class TModeleCoursDeRessource : public QAbstractTableModel {
 public:
  // The form is both the source of the counts and the Qt parent, which deletes the model.
  explicit TModeleCoursDeRessource(TFicheAffichageCoursDeRessource* f) : QAbstractTableModel(f), f_(f) {}
  int rowCount(const QModelIndex& = {}) const override { return f_->NombreLignes() + 2; }
  int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(f_->Colonnes.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // The texts do not come from the model; the delegate works them out while painting.
    return QString();
  }
  // To be called after Colonnes or the lines have changed. A reset makes the view read the counts
  // again and drops its selection, so a selection to be kept must be noted beforehand, as
  // Rafraichir does.
  void Recharger() {
    beginResetModel();
    endResetModel();
  }

 private:
  TFicheAffichageCoursDeRessource* f_;
};

namespace {

// Paints every cell itself, titles included, without calling the base class. Each path that leaves
// paint after save() must call restore().
class DelegueCoursDeRessource : public QStyledItemDelegate {
 public:
  explicit DelegueCoursDeRessource(TFicheAffichageCoursDeRessource* f) : QStyledItemDelegate(f), f_(f) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int colonne = index.column();
    if (colonne < 0 || colonne >= static_cast<int>(f_->Colonnes.size())) return;
    const std::string& nom = f_->Colonnes[static_cast<size_t>(colonne)];
    const QRect r = option.rect;
    p->save();
    if (index.row() < 2) {
      PeindreTitre(p, r, index.row(), nom);
      p->restore();
      return;
    }
    const TypeLigneCoursDeRessource* l = f_->LigneDeRang(index.row() - 1);
    if (l == nullptr) {
      p->restore();
      return;
    }
    const bool selectionne = (option.state & QStyle::State_Selected) != 0;
    const CouleursCDR couleurs = CouleursCoursDeRessource(l->Niveau, colonne, f_->Ordre);
    // On a selected row the palette's colours win over those of the level, and also over the grey
    // and red asked for by the cell, so that the text stays readable on the highlight.
    QColor fond = selectionne ? option.palette.highlight().color() : QColor(Qt::white);
    QColor texte = selectionne ? option.palette.highlightedText().color() : QColor(Qt::black);
    if (!selectionne) {
      if (couleurs.Fond >= 0) fond = CouleurQt(couleurs.Fond);
      if (couleurs.Texte >= 0) texte = CouleurQt(couleurs.Texte);
    }
    p->fillRect(r, fond);
    const uint8_t regroupement = ParametresUtilisateur().NiveauRegroupementRapport();
    const CelluleCDR c = CelluleCoursDeRessource(nom, *l, f_->Genre, regroupement, PartiesIncluses());
    QFont police = option.font;
    // Lines without a course number are written in bold.
    police.setBold(l->Cours == 0);
    p->setFont(police);
    if (!selectionne && (c.Gris)) texte = QColor(0x80, 0x80, 0x80);
    if (!selectionne && c.Rouge) texte = QColor(Qt::red);
    p->setPen(texte);
    QRect zone = r.adjusted(3, 2, -3, 0);
    // When grouping by typology, a 7 by 12 patch in the typology's colour comes first and the text
    // starts 20 pixels from the edge to make room for it.
    if (nom == "DeploiementNiveau2" && regroupement == kRegroupementTypologie && l->Regroupement != 0) {
      p->fillRect(QRect(r.left() + 4, r.top() + 3, 7, 12), CouleurQt(CouleurTypologieCDR(l->Regroupement)));
      zone.setLeft(r.left() + 20);
    }
    if (nom == "Etat" && l->Niveau == kNiveauSeance) {
      // The state as a small square in the state's colour of the course list.
      static constexpr uint32_t kCouleursEtats[] = {0x0000FF, 0x000000, 0x008000, 0xFF0000, 0x808080, 0x000080};
      const QRect carre(r.center().x() - 4, r.center().y() - 4, 8, 8);
      // The table has six entries, so any state above 5 uses the last one. Red is in the low byte:
      // state 0, 0x0000FF, is red and state 3, 0xFF0000, is blue.
      p->fillRect(carre, CouleurQt(kCouleursEtats[std::min<uint8_t>(l->Etat, 5)]));
    }
    // A cell with this flag has no text, so the mark and the drawing of the text below do not
    // overlap.
    if (c.Attention) {
      p->setPen(QColor(Qt::red));
      p->drawText(r, Qt::AlignCenter, QStringLiteral("!"));
    }
    p->drawText(zone, (c.Droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, platform::VersQString(c.Texte));
    // The view's own grid is off; each cell draws its bottom and right edges, which together form
    // the grid.
    p->setPen(QColor(0xC0, 0xC0, 0xC0));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
    p->restore();
  }

 private:
  // Called with row 0 or 1. Merged cells are painted once with their whole rectangle: a title on
  // two rows gets both, and a group's title gets the width of all its columns, with nom being the
  // first of them.
  void PeindreTitre(QPainter* p, const QRect& r, int rang, const std::string& nom) const {
    p->fillRect(r, QColor(0xF0, 0xF0, 0xF0));
    QFont police = p->font();
    police.setBold(true);
    p->setFont(police);
    p->setPen(Qt::black);
    const uint8_t regroupement = ParametresUtilisateur().NiveauRegroupementRapport();
    // The title of the secondary column depends on the page on display, while the main column's
    // title depends on the form's Genre.
    const TitreColonneCDR t =
        TitreColonneCoursDeRessource(nom, f_->Genre, regroupement, shell::ZoneDonnees.GenreCourant == shell::kGenreEnseignants);
    std::string texte;
    QRect zone = r.adjusted(2, 1, -2, -1);
    if (t.DeuxRangs) {
      // One cell over both title rows.
      texte = t.Texte;
      if (nom == "DeploiementNiveau2" && regroupement == kRegroupementFamille) {
        // The families menu opens from this title: a small arrow at its left.
        const int y = r.bottom() - 10;
        p->drawLine(r.left() + 3, y, r.left() + 9, y);
        p->drawLine(r.left() + 4, y + 1, r.left() + 8, y + 1);
        p->drawLine(r.left() + 5, y + 2, r.left() + 7, y + 2);
        zone.setLeft(r.left() + 15);
      }
    } else if (rang == 1) {
      texte = t.Texte;
    } else {
      texte = TitreGroupeCoursDeRessource(nom, f_->Genre);
    }
    p->drawText(zone, Qt::AlignCenter | Qt::TextWordWrap, platform::VersQString(texte));
    p->setPen(QColor(0xA0, 0xA0, 0xA0));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
  }
  TFicheAffichageCoursDeRessource* f_;
};

}  // namespace

// ---- The form --------------------------------------------------------------------------------

TFicheAffichageCoursDeRessource* FicheCoursDeRessource() { return ficheCDR; }

// Builds the widgets and their connections. It places the larger panels nowhere: Dimensionner does
// that, and Rafraichir fills the list, so both must run before the panel is of use.
TFicheAffichageCoursDeRessource::TFicheAffichageCoursDeRessource() {
  setObjectName(QStringLiteral("FicheAffichageCoursDeRessource"));
  // Read first because the choice of the no-selection message below depends on it.
  Genre = GenreDonneesCDR();
  // This panel, not the form, is what appears on the page: AfficherCoursDeRessource moves it into
  // the host and MasquerCoursDeRessource takes it back.
  PanelCoursRessource = new QWidget(this);
  PanelCoursRessource->setObjectName(QStringLiteral("PanelCoursRessource"));
  PanelFenetreCoursRessource = new QWidget(PanelCoursRessource);
  PanelTitreCoursRessource = new QWidget(PanelFenetreCoursRessource);
  PanelTitreCoursRessource->setAutoFillBackground(true);
  QPalette pt = PanelTitreCoursRessource->palette();
  pt.setColor(QPalette::Window, QColor(0x00, 0x40, 0x80));
  PanelTitreCoursRessource->setPalette(pt);
  PanelListeCoursRessource = new QWidget(PanelFenetreCoursRessource);
  ListeCoursRessource = new QTableView(PanelListeCoursRessource);
  ListeCoursRessource->setObjectName(QStringLiteral("ListeCoursRessource"));
  ListeCoursRessource->horizontalHeader()->hide();
  ListeCoursRessource->verticalHeader()->hide();
  ListeCoursRessource->verticalHeader()->setDefaultSectionSize(19);
  ListeCoursRessource->setShowGrid(false);
  ListeCoursRessource->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeCoursRessource->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Without tracking, the view would send entered only while a button is held, and the tooltips
  // connected below would not appear on simple hovering.
  ListeCoursRessource->setMouseTracking(true);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(7);
  ListeCoursRessource->setFont(police);
  modele_ = new TModeleCoursDeRessource(this);
  // The selection model connected further down is created by this call, so the model must be set
  // before that connection is made.
  ListeCoursRessource->setModel(modele_);
  ListeCoursRessource->setItemDelegate(new DelegueCoursDeRessource(this));
  LabelMessageAucuneSelection = new QLabel(PanelCoursRessource);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->setStyleSheet(QStringLiteral("color: red"));
  LabelMessageAucuneSelection->hide();
  const char* cleAucune = Genre == shell::kGenreEnseignants ? "EcrAffCoursDeRessourceAucuneSelectionProf"
                          : Genre == shell::kGenreEleves    ? "EcrAffCoursDeRessourceAucuneSelectionEleve"
                          : Genre == shell::kGenreDiplomes  ? "EcrAffCoursDeRessourceAucuneSelectionClasse"
                                                            : "EcrAffCoursDeRessourceAucuneSelectionGroupe";
  LabelMessageAucuneSelection->setText(platform::VersQString(TraduireCle(cleAucune)));
  auto blanc = [](QLabel* l) { l->setStyleSheet(QStringLiteral("color: white")); };
  TitreCoursRessource = new QLabel(PanelTitreCoursRessource);
  blanc(TitreCoursRessource);
  LabelTitrePrincipal = new QLabel(platform::VersQString(TraduireCle("SupConstCours1")), PanelTitreCoursRessource);
  LabelTitrePrincipal->hide();
  LabelDu = new QLabel(platform::VersQString(TraduireCle("SupConstDu")), PanelTitreCoursRessource);
  LabelAu = new QLabel(platform::VersQString(TraduireCle("SupConstAu")), PanelTitreCoursRessource);
  blanc(LabelDu);
  blanc(LabelAu);
  PanelDeploiementCoursRessource = new QWidget(PanelTitreCoursRessource);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(PanelDeploiementCoursRessource);
    b->setObjectName(QStringLiteral("BtnCoursRessourceNiv%1").arg(i + 1));
    b->setProperty("Tag", i);
    const std::string image = "DEPLOIEMENT" + std::to_string(i + 1);
    platform::ImageOuTexteBouton(*b, image, QString::number(i + 1));
    b->setGeometry(i * 20, 1, 18, 18);
    // The index is captured by value and serves as the deployment level, from 0 to 3, although the
    // buttons are labelled 1 to 4.
    connect(b, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i); });
    BtnCoursRessourceNiv[static_cast<size_t>(i)] = b;
  }
  PanelDeploiementCoursRessource->setFixedSize(80, 20);
  PanelBtnOption = new QWidget(PanelTitreCoursRessource);
  BtnParam = new QToolButton(PanelBtnOption);
  BtnParam->setObjectName(QStringLiteral("BtnParam"));
  platform::ImageOuTexteBouton(*BtnParam, "AFFPARAM", QStringLiteral("..."));
  BtnParam->setToolTip(platform::VersQString(TraduireCle("EcrAffCoursDeRessourcesParametreListeCours")));
  BtnParam->setGeometry(0, 0, 20, 20);
  PanelBtnOption->setFixedSize(20, 20);
  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  PanelComboDu = new QWidget(PanelTitreCoursRessource);
  ComboDateDebut = new QComboBox(PanelComboDu);
  ComboDateDebut->setObjectName(QStringLiteral("ComboDateDebut"));
  PanelComboAu = new QWidget(PanelTitreCoursRessource);
  ComboDateFin = new QComboBox(PanelComboAu);
  ComboDateFin->setObjectName(QStringLiteral("ComboDateFin"));
  // activated is sent for the user's choices only, not for setCurrentIndex, so filling the combos
  // from code does not come back here.
  connect(ComboDateDebut, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { ComboDateDebutClick(i); });
  connect(ComboDateFin, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { ComboDateFinClick(i); });
  connect(ListeCoursRessource->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ListeCoursRessourceSurSelection(); });
  // A click selects (the course sheet follows); the double click is the activation, as in every
  // list, so that a click does not clear the selection it has just made.
  connect(ListeCoursRessource, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.row() >= 2 && !glisse_) ActiverLigne(i.row() - 1);
  });
  // Qt delivers an item view's mouse events to its viewport, so the filter has to be installed
  // there and not on the table.
  ListeCoursRessource->viewport()->installEventFilter(this);
  connect(ListeCoursRessource, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.row() >= 2) return;
    // The grouping's title opens the menu of the subjects' families under it, when grouping by family.
    const bool famille = ParametresUtilisateur().NiveauRegroupementRapport() == kRegroupementFamille;
    if (famille && i.column() >= 0 && i.column() < static_cast<int>(Colonnes.size()) &&
        Colonnes[static_cast<size_t>(i.column())] == "DeploiementNiveau2" && shell::FicheGlobales != nullptr) {
      const QRect r = ListeCoursRessource->visualRect(i);
      shell::FicheGlobales->AfficherMenuFamilles(0, false, ListeCoursRessource->viewport()->mapToGlobal(r.bottomLeft()));
    }
  });
  connect(ListeCoursRessource, &QTableView::entered, this, [this](const QModelIndex& i) {
    // The title rows have no line behind them and get no tooltip.
    const std::string bulle = i.row() >= 2 ? BulleCellule(i.row() - 1, i.column()) : std::string();
    if (!bulle.empty()) QToolTip::showText(QCursor::pos(), platform::VersQString(bulle), ListeCoursRessource);
  });
}

TFicheAffichageCoursDeRessource::~TFicheAffichageCoursDeRessource() {
  // The floating label is not a child of this form, so a drag still running must be closed here.
  if (glisse_) controls::DetruireFantome();
}

// Text of the floating label during a drag. It is empty over a total, a title or the free area,
// and eventFilter then shows blanks.
std::string TFicheAffichageCoursDeRessource::ListeCoursRessourceSurAccederInfoFantome(int32_t ligne) const {
  const TypeLigneCoursDeRessource* l = LigneDeRang(ligne);
  return l != nullptr && l->Niveau == kNiveauSeance ? TraduireCle("SupConstS\xE9lection2") : std::string();
}

// Handles dragging of selected sessions in three stages, with lignePressee_ as the link: the press
// notes the line, the moves start and steer the drag, the release ends it. Returning true hides
// the event from the view, false lets the view act as usual.
bool TFicheAffichageCoursDeRessource::eventFilter(QObject* objet, QEvent* e) {
  if (objet != ListeCoursRessource->viewport()) return QWidget::eventFilter(objet, e);
  const auto ligneSous = [this](QPoint p) {
    // rowAt gives -1 below the last row. That and the two title rows both become 0, which stands
    // for no line here and in lignePressee_.
    const int rang = ListeCoursRessource->rowAt(p.y());
    return rang >= 2 ? rang - 1 : 0;
  };
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      const int32_t ligne = ligneSous(m->position().toPoint());
      const TypeLigneCoursDeRessource* l = LigneDeRang(ligne);
      // Pressing a selected session without a modifier may start a drag of the selection: the
      // selection is kept until the mouse is released without moving.
      if (m->button() == Qt::LeftButton && m->modifiers() == Qt::NoModifier && l != nullptr &&
          l->Niveau == kNiveauSeance && ListeCoursRessource->selectionModel()->isRowSelected(ligne + 1)) {
        lignePressee_ = ligne;
        pointPresse_ = m->position().toPoint();
        // Hiding the press from the view keeps a multiple selection whole; the view would
        // otherwise reduce it to the row under the pointer at once.
        return true;
      }
      lignePressee_ = 0;
      return false;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      // With no press noted, the move belongs to the view, for example to extend a selection by
      // dragging.
      if (lignePressee_ == 0 || !(m->buttons() & Qt::LeftButton)) return false;
      const QPoint p = m->position().toPoint();
      if (!glisse_) {
        // Below the system's drag distance the move is swallowed but starts nothing, so a slightly
        // shaky click still counts as a click.
        if ((p - pointPresse_).manhattanLength() < QApplication::startDragDistance()) return true;
        glisse_ = true;
        controls::ProprietesFantome proprietes;
        proprietes.HauteurLigne = ListeCoursRessource->verticalHeader()->defaultSectionSize();
        controls::CreerFantomeListe(proprietes);
      }
      controls::TFantome* f = controls::Fantome;
      if (f == nullptr) return true;
      const std::string texte = ListeCoursRessourceSurAccederInfoFantome(ligneSous(p));
      f->Caption = texte.empty() ? std::string(12, ' ') : texte;
      // Navy over the list, green outside it, as the lists' own drags.
      f->Color = ListeCoursRessource->viewport()->rect().contains(p) ? platform::clNavy : platform::clGreen;
      f->Font.Couleur = platform::clWhite;
      controls::PlacerFantome(ListeCoursRessource->viewport()->mapToGlobal(p), false);
      f->show();
      f->update();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (lignePressee_ == 0 || m->button() != Qt::LeftButton) return false;
      const int32_t ligne = lignePressee_;
      // Cleared before anything else, so that later moves are not taken for the continuation of
      // this press.
      lignePressee_ = 0;
      if (glisse_) {
        // Nothing takes the dragged rows here: the drag ends without a change and without the click.
        glisse_ = false;
        // glisse_ is already false here, so the destructor will not destroy the label a second
        // time.
        controls::DetruireFantome();
        return true;
      }
      // Released without moving: the click on the selected row selects it alone.
      ListeCoursRessource->selectionModel()->select(
          QItemSelection(modele_->index(ligne + 1, 0), modele_->index(ligne + 1, modele_->columnCount() - 1)),
          QItemSelectionModel::ClearAndSelect);
      return true;
    }
    default:
      return QWidget::eventFilter(objet, e);
  }
}

// Rebuilds both date combos from the selected weeks. It also adjusts the stored period, so it must
// run before the period's dates are read.
void TFicheAffichageCoursDeRessource::RemplirCombos() {
  occupe_ = true;
  ComboDateDebut->clear();
  ComboDateFin->clear();
  PeriodeCDR& periode = CoursDeRessourceEtat.Periode;
  RemplirPeriodeCDR(periode, SemainesPeriode);
  // An index of 0 or more proves that there is at least one week and one working day, so both
  // bounds found below are real weeks.
  const bool avecSemaines = periode.IndexDebut >= 0;
  if (avecSemaines) {
    int32_t premiere = 0, derniere = 0;
    for (int32_t w = kPremiereSemaineDomaine; w <= kDerniereSemaineDomaine; ++w)
      if (SemainesPeriode.Contient(w)) {
        if (premiere == 0) premiere = w;
        derniere = w;
      }
    // The two combos list the same days in different weeks: with weeks 10 to 14 and five working
    // days, the start offers five dates of week 10 and the end five dates of week 14. The items
    // follow JoursOuvresCDR, so an item number can be passed straight to ChoisirDebutCDR or
    // ChoisirFinCDR.
    for (int32_t jour : JoursOuvresCDR()) {
      const double p = ParametresDeLaBase().PremiereDate();
      ComboDateDebut->addItem(platform::VersQString(platform::FormaterDate("dddd dd mmmm yyyy", TJourTS::DateDuJourDeSemaine(jour, premiere, p))));
      ComboDateFin->addItem(platform::VersQString(platform::FormaterDate("dddd dd mmmm yyyy", TJourTS::DateDuJourDeSemaine(jour, derniere, p))));
    }
    ComboDateDebut->setCurrentIndex(periode.IndexDebut);
    ComboDateFin->setCurrentIndex(periode.IndexFin);
  }
  ComboDateDebut->setEnabled(avecSemaines);
  ComboDateFin->setEnabled(avecSemaines);
  occupe_ = false;
}

// Recomputes the columns from the settings, then merges the title cells to match. Dimensionner
// must follow, since it sets the width of each new column and hides those of width 0.
void TFicheAffichageCoursDeRessource::DefinirColonnes() {
  const TParametresUtilisateur& u = ParametresUtilisateur();
  // Assigned before the reset because the model's columnCount reads this vector.
  Colonnes = ColonnesCoursDeRessource(Genre, Ordre, u.ColonnesRapport(), u.NiveauRegroupementRapport());
  modele_->Recharger();
  ListeCoursRessource->clearSpans();
  // The two title rows: a column's own title over both, or its title on the second row under the
  // title of its group of columns, drawn once over the group.
  const int n = static_cast<int>(Colonnes.size());
  // c advances by one column or by a whole group. For teachers in course order without options,
  // columns 0 to 3 each span two rows, then Etat, Place and Duree at 4 to 6 form a group: fin
  // stops at 7 and the span covers 3 columns.
  for (int c = 0; c < n;) {
    const std::string& nom = Colonnes[static_cast<size_t>(c)];
    // Only the two-row flag is used here, and it does not depend on the last argument, so a fixed
    // true is enough.
    if (TitreColonneCoursDeRessource(nom, Genre, u.NiveauRegroupementRapport(), true).DeuxRangs) {
      ListeCoursRessource->setSpan(0, c, 2, 1);
      ++c;
      continue;
    }
    const std::string groupe = TitreGroupeCoursDeRessource(nom, Genre);
    int fin = c + 1;
    while (fin < n && TitreGroupeCoursDeRessource(Colonnes[static_cast<size_t>(fin)], Genre) == groupe &&
           !TitreColonneCoursDeRessource(Colonnes[static_cast<size_t>(fin)], Genre, u.NiveauRegroupementRapport(), true).DeuxRangs)
      ++fin;
    // A group of one column is already a single cell and needs no span.
    if (fin - c > 1) ListeCoursRessource->setSpan(0, c, 1, fin - c);
    c = fin;
  }
  // Deployment only exists in course order. The visibility is set before Dimensionner runs, which
  // leaves room for the buttons only when they are shown.
  PanelDeploiementCoursRessource->setVisible(Ordre == kOrdreParCours);
}

// Rebuilds the whole display from the current selection and settings. It can be called at any time
// while the mode is shown; the option dialog, the date combos and the shell all end here. The
// order of the steps matters, as each one uses the results of the one before.
void TFicheAffichageCoursDeRessource::Rafraichir() {
  EtatCoursDeRessource& e = CoursDeRessourceEtat;
  const TParametresUtilisateur& u = ParametresUtilisateur();
  Genre = GenreDonneesCDR();
  // 1. The resources selected in the kind's list: the second resource of each relation.
  std::vector<uint32_t> ressources;
  if (Genre < shell::ZoneDonnees.Emplacements.size()) {
    const auto& d = shell::ZoneDonnees.Emplacements[Genre].Descripteur;
    EnsembleCardinaux selection;
    // The data list provides this callback; without it the selection stays empty and the message
    // is shown in place of the list.
    if (d.SauverSelection) d.SauverSelection(selection);
    if (Genre == shell::kGenreEleves) {
      // The students list selects the students themselves.
      for (int32_t i = 0; i < selection.Nombre; ++i) ressources.push_back(selection.Valeurs[i]);
    } else if (TableRelationsRessources != nullptr) {
      // The list's selection holds numbers of relations, and each is followed to its second
      // resource. Relations that are not found are skipped.
      XiSauverPosition(TableRelationsRessources);
      for (int32_t i = 0; i < selection.Nombre; ++i)
        if (XiAllerA(TableRelationsRessources, selection.Valeurs[i])) ressources.push_back(TableRelationsRessources->Seconde);
      XiRestaurerPosition(TableRelationsRessources);
    }
    EnsembleLiberer(selection);
  }
  const bool eleves = Genre == shell::kGenreEleves;
  // Sorted by the displayed name and not by number. The names are looked up again at each
  // comparison.
  std::sort(ressources.begin(), ressources.end(), [eleves](uint32_t a, uint32_t b) {
    return eleves ? NomCompletEleve(a) < NomCompletEleve(b) : NomRessourceCDR(a) < NomRessourceCDR(b);
  });
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  // A different set of resources or another order means that the selected courses no longer have a
  // meaning here: the selection is dropped and the course sheet hidden. Any other refresh keeps
  // them.
  const bool abandonner = ressources != e.RessourcesMemorisees || u.OrdreRapport() != e.DernierOrdre;
  e.RessourcesMemorisees = ressources;
  e.DernierOrdre = u.OrdreRapport();
  // Any stored value other than the chronological one is treated as course order.
  Ordre = u.OrdreRapport() == kOrdreChronologique ? kOrdreChronologique : kOrdreParCours;
  // 2-3. The title, and the list or the no-selection message.
  std::string titre = Ordre == kOrdreParCours ? TraduireCle("SupConstCours_de2")
                                              : " " + TraduireCle("EcrAffCoursDeRessourceCoursParOrdreChrono");
  if (!ressources.empty()) {
    PanelFenetreCoursRessource->show();
    LabelMessageAucuneSelection->hide();
    if (ressources.size() == 1) {
      const uint32_t r = ressources.front();
      std::string nom;
      if (eleves)
        nom = NomCompletEleve(r);
      else if (GenreDeLaRessource(r) == kGenreEnseignant)
        nom = NomCompletEnseignantDe(r, true, true);
      else
        nom = LibelleGroupeOuPartieDe(r, false, false, true);
      titre += " " + nom;
    } else {
      std::string f = TraduireCle("EcrAffCoursDeRessourceCoursDelaSelection");
      const auto pos = f.find("%d");
      // The number replaces the %d by hand: with 3 resources, "%d" becomes "3". A translation
      // without %d is used unchanged.
      if (pos != std::string::npos) f.replace(pos, 2, std::to_string(ressources.size()));
      titre += " " + f;
    }
  } else {
    PanelFenetreCoursRessource->hide();
    LabelMessageAucuneSelection->show();
  }
  TitreCoursRessource->setText(platform::VersQString(titre));
  // 4. The period.
  RemplirCombos();
  // 5. The rows.
  DemandeCoursDeRessource d;
  d.Ressources = ressources;
  d.Ordre = Ordre;
  d.NiveauDeploiement = e.NiveauDeploiement;
  d.Regroupement = u.NiveauRegroupementRapport();
  // Moving to the family of that rank makes it the current record, whose number is read straight
  // afterwards. Without a chosen family, d.Famille keeps its initial value.
  if (d.Regroupement == kRegroupementFamille && RangsFamillesAffichees[0] > 0 && AllerAFamilleDeRang(RangsFamillesAffichees[0], 0))
    d.Famille = XiNumeroCourant(TableFamilles);
  d.Semaines = SemainesPeriode;
  // Read after RemplirCombos, which has just fitted these dates to the selected weeks.
  d.DateDebut = e.Periode.Debut;
  d.DateFin = e.Periode.Fin;
  d.AvecParties = PartiesIncluses();
  d.AvecApport = (u.ColonnesRapport() & kBitApport) != 0;
  d.JoursFeries = ReglagesOccupation.OccupationJoursFeries;
  d.CoursNonPlaces = ReglagesOccupation.OccupationCoursNonPlaces;
  d.CoursExtraits = ReglagesOccupation.OccupationCoursExtraits;
  d.Eleves = eleves;
  // Must come before Construire: selected rows are turned into courses through the present lines,
  // which the rebuild replaces.
  const std::vector<uint32_t> gardes = abandonner ? std::vector<uint32_t>{} : CoursSelectionnes();
  Table.Construire(d);
  // 6-7. The columns and rows; the selection dropped or its courses selected again.
  occupe_ = true;
  // The reset inside DefinirColonnes drops the view's selection, which is why it is restored only
  // after both calls.
  DefinirColonnes();
  Dimensionner();
  if (!gardes.empty()) {
    QItemSelection s;
    // The courses are looked up again by number because their lines may have moved, or may have
    // gone if their group is folded.
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
      const TypeLigneCoursDeRessource* l = LigneDeRang(i);
      if (l != nullptr && l->Cours != 0 && std::find(gardes.begin(), gardes.end(), l->Cours) != gardes.end())
        s.select(modele_->index(i + 1, 0), modele_->index(i + 1, modele_->columnCount() - 1));
    }
    ListeCoursRessource->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
  }
  occupe_ = false;
  if (abandonner && DescriptionSelection != nullptr) MasquerFicheCours(DescriptionSelection);
}

// Lays out the panel, the list and the title bar from the parent's size and the shell's size
// classes. It takes the columns as they are, so it can run alone when the window is resized.
void TFicheAffichageCoursDeRessource::Dimensionner() {
  const TParametresUtilisateur& u = ParametresUtilisateur();
  const int32_t slot = std::clamp(shell::Travail.ClasseLargeur, 1, 7);
  int32_t total = 0;
  for (int c = 0; c < static_cast<int>(Colonnes.size()); ++c) {
    // Classes 1 to 3 use the widths of class 4; the horizontal scroll bar enabled below makes up
    // for the missing room.
    const int32_t l = LargeurColonneCoursDeRessource(Colonnes[static_cast<size_t>(c)], std::max(slot, 4), u.ColonnesRapport(), Genre);
    ListeCoursRessource->setColumnWidth(c, l);
    // Set for each column at each call, because the same position may have held a hidden column
    // before the settings changed.
    ListeCoursRessource->setColumnHidden(c, l == 0);
    total += l;
  }
  ListeCoursRessource->setHorizontalScrollBarPolicy(slot < 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  QWidget* parent = PanelCoursRessource->parentWidget();
  const int largeur = parent != nullptr ? parent->width() : width();
  const int hauteur = parent != nullptr ? parent->height() : height();
  PanelCoursRessource->setGeometry(0, 0, largeur, hauteur);
  // The window takes the list's width at the right of the page, or what remains there.
  const int zone = std::min(largeur, std::max(shell::Travail.LargeurGrille, 100));
  // 24 pixels are added to the columns. With a page of 1200, a grid width of 910 and columns
  // adding up to 860, the window is 884 wide and starts at 1200 - 884 - 10 = 306. With a grid
  // width of 760 it does not fit: it shrinks to 750 and starts at 440.
  int fenetre = total + 24;
  int gauche = largeur - fenetre - 10;
  if (zone < fenetre + 10) {
    fenetre = zone - 10;
    gauche = largeur - zone;
  }
  PanelFenetreCoursRessource->setGeometry(std::max(gauche, 0), 4, fenetre, std::max(hauteur - 7, 40));
  LabelMessageAucuneSelection->setGeometry(4, hauteur / 2 - 16, std::max(largeur - 8, 10), 32);
  const int fl = PanelFenetreCoursRessource->width(), fh = PanelFenetreCoursRessource->height();
  PanelTitreCoursRessource->setGeometry(0, 0, fl, 23);
  PanelListeCoursRessource->setGeometry(0, 26, fl, std::max(fh - 26 - 4, 10));
  ListeCoursRessource->setGeometry(0, 0, PanelListeCoursRessource->width(), PanelListeCoursRessource->height());
  // The title row: the deployment buttons, the title, and at the right the dates and the options.
  int x = 2;
  // Tested relative to the parent because the page itself may still be hidden:
  // AfficherCoursDeRessource refreshes before it shows the panel, and isVisible would then be
  // false.
  if (PanelDeploiementCoursRessource->isVisibleTo(PanelTitreCoursRessource)) {
    PanelDeploiementCoursRessource->move(x, 1);
    x += PanelDeploiementCoursRessource->width() + 4;
  }
  // The bar is filled from the right and the title gets what is left. For a window of 884: options
  // at 862, end date at 664, start date at 442, its label at 422; with the four buttons the title
  // starts at 86 and is 422 - 86 - 4 = 332 wide.
  int droite = fl - 2;
  PanelBtnOption->move(droite - PanelBtnOption->width(), 1);
  droite -= PanelBtnOption->width() + 4;
  PanelComboAu->setGeometry(droite - 194, 0, 194, 23);
  ComboDateFin->setGeometry(4, 1, 190, 21);
  LabelAu->setGeometry(droite - 194 - 20, 3, 18, 17);
  PanelComboDu->setGeometry(droite - 194 - 20 - 202, 0, 198, 23);
  ComboDateDebut->setGeometry(4, 1, 190, 21);
  LabelDu->setGeometry(PanelComboDu->x() - 20, 3, 18, 17);
  TitreCoursRessource->setGeometry(x, 3, std::max(LabelDu->x() - x - 4, 10), 17);
  // The title rows: two rows; the list's rows by the screen-height class.
  static constexpr int kHauteurs[] = {16, 17, 18, 19, 19, 19, 19};
  // Size class 1 gives rows of 16 pixels, classes 4 to 7 give 19. eventFilter takes the height of
  // the dragged label from this same setting.
  ListeCoursRessource->verticalHeader()->setDefaultSectionSize(kHauteurs[std::clamp(shell::Travail.ClasseHauteur, 1, 7) - 1]);
  (void)u;
}

// Folds or unfolds the whole table to one level without rebuilding it. The course sheet and the
// selection are cleared first, since the lines change place.
void TFicheAffichageCoursDeRessource::SpeedButtonClick(int32_t niveau) {
  setProperty("Tag", niveau);
  if (DescriptionSelection != nullptr) {
    MasquerFicheCours(DescriptionSelection);
    InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  }
  // Muted so that clearing does not run ListeCoursRessourceSurSelection, which would pass an empty
  // selection on to the rest of the program.
  occupe_ = true;
  ListeCoursRessource->clearSelection();
  occupe_ = false;
  Table.Deployer(niveau);
  // Remembered for the next Rafraichir, which builds the table at this level again.
  CoursDeRessourceEtat.NiveauDeploiement = niveau;
  modele_->Recharger();
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
}

// In course order, opens or closes the line that was activated; in chronological order there is
// nothing to fold and only the selection is cleared. The clearing is muted because the table's
// lines have already changed at that point while the view still holds the old rows.
void TFicheAffichageCoursDeRessource::ActiverLigne(int32_t ligne) {
  if (Ordre == kOrdreParCours) Table.Basculer(ligne);
  occupe_ = true;
  ListeCoursRessource->clearSelection();
  occupe_ = false;
  modele_->Recharger();
  if (shell::FicheGlobales != nullptr && Ordre == kOrdreParCours) shell::FicheGlobales->MarquerBaseModifiee();
}

// The dialog lives in its own block, so it is destroyed before the list is rebuilt. Its result is
// not read: the list is refreshed whichever way it was closed.
void TFicheAffichageCoursDeRessource::BtnParamClick() {
  {
    TFicheParamCoursDeRessource options(Genre, this);
    options.exec();
  }
  BtnParam->setDown(false);
  Rafraichir();
}

// The chosen date may be brought back to the end of the period; the refresh fills the combos
// again, so the date shown is the one really kept.
void TFicheAffichageCoursDeRessource::ComboDateDebutClick(int index) {
  if (occupe_) return;
  ChoisirDebutCDR(CoursDeRessourceEtat.Periode, SemainesPeriode, index);
  Rafraichir();
}

// As for the start, the refresh shows the date as corrected by ChoisirFinCDR.
void TFicheAffichageCoursDeRessource::ComboDateFinClick(int index) {
  if (occupe_) return;
  ChoisirFinCDR(CoursDeRessourceEtat.Periode, SemainesPeriode, index);
  Rafraichir();
}

// Returns the course numbers behind the selected rows, each once even if several of its sessions
// are selected. Lines without a course, such as totals, are left out.
std::vector<uint32_t> TFicheAffichageCoursDeRessource::CoursSelectionnes() const {
  std::vector<uint32_t> cours;
  for (const QModelIndex& i : ListeCoursRessource->selectionModel()->selectedRows()) {
    const TypeLigneCoursDeRessource* l = LigneDeRang(i.row() - 1);
    if (l != nullptr && l->Cours != 0 && std::find(cours.begin(), cours.end(), l->Cours) == cours.end())
      cours.push_back(l->Cours);
  }
  return cours;
}

void TFicheAffichageCoursDeRessource::ListeCoursRessourceSurSelection() {
  if (occupe_) return;
  if (DescriptionSelection != nullptr) MasquerFicheCours(DescriptionSelection);
  const std::vector<uint32_t> cours = CoursSelectionnes();
  // Split courses come with their fractions.
  TListeCours liste;
  for (uint32_t c : cours) {
    liste.Ajouter(c);
    for (uint32_t f : FractionsDuCours(c)) liste.Ajouter(f);
  }
  SelectionnerListeCours(liste, true);
  // With nothing selected the sheet hidden above stays hidden. The callback may also be absent.
  if (!liste.Vide() && AfficherFicheCoursSelection) AfficherFicheCoursSelection();
  // Every row of the selected courses is selected.
  occupe_ = true;
  QItemSelection s;
  for (int32_t i = 1; i <= NombreLignes(); ++i) {
    const TypeLigneCoursDeRessource* l = LigneDeRang(i);
    if (l != nullptr && l->Cours != 0 && std::find(cours.begin(), cours.end(), l->Cours) != cours.end())
      s.select(modele_->index(i + 1, 0), modele_->index(i + 1, modele_->columnCount() - 1));
  }
  // Runs with occupe_ set; otherwise this change of selection would call the handler again from
  // within itself.
  ListeCoursRessource->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
  occupe_ = false;
  ListeCoursRessource->viewport()->update();
}

// Gives an explanation for amounts left out of the count and for the warning mark, the full text
// for a cell that is cut off, and an empty string when no tooltip is needed.
std::string TFicheAffichageCoursDeRessource::BulleCellule(int32_t ligne, int32_t colonne) const {
  const TypeLigneCoursDeRessource* l = LigneDeRang(ligne);
  if (l == nullptr || colonne < 0 || colonne >= static_cast<int32_t>(Colonnes.size())) return {};
  const std::string& nom = Colonnes[static_cast<size_t>(colonne)];
  if (nom == "Etat") return {};
  const CelluleCDR c =
      CelluleCoursDeRessource(nom, *l, Genre, ParametresUtilisateur().NiveauRegroupementRapport(), PartiesIncluses());
  const bool duree = nom == "Duree" || nom == "ApportDuree" || nom == "CursusDuree";
  // A session left out of the count is known by its grey text, a total by the short label that
  // replaces its amount.
  if (duree && (c.Gris || c.Texte == TraduireCle("SupColonHSCourt"))) return TraduireCle("EcrAffCoursDeRessourceHorsDecompte");
  if ((nom == "ApportEcart" || nom == "CursusEcart") && c.Attention) return TraduireCle("SupAffCoursDeRessourceAnomalieCursus");
  const QFontMetrics m(ListeCoursRessource->font());
  // A column of 50 pixels gets the tooltip once its text exceeds 46.
  if (m.horizontalAdvance(platform::VersQString(c.Texte)) > ListeCoursRessource->columnWidth(colonne) - 4) return c.Texte;
  return {};
}

// ---- The display-mode entries -------------------------------------------------------------------

void AfficherCoursDeRessource(QWidget* hote, int32_t) {
  EtatCoursDeRessource& e = CoursDeRessourceEtat;
  TParametresUtilisateur& u = ParametresUtilisateur();
  // The form is created on entering the mode only. While the mode is shown, a further call goes
  // straight on to the refresh.
  if (!e.Affiche) {
    e.Affiche = true;
    // A form left from the previous display may still be waiting for its release. The pending
    // release is cancelled and the form deleted here, so that it is not deleted twice and the new
    // one starts empty.
    if (AnnulerLiberationDifferee(ficheCDR)) {
      delete ficheCDR;
      ficheCDR = nullptr;
    }
    const uint8_t genre = GenreDonneesCDR();
    shell::ChangerGenreDonnees(genre, hote, shell::CreateurListe(genre));
    ficheCDR = new TFicheAffichageCoursDeRessource();
    // Hidden before it changes parent and shown only at the end, once it has been filled.
    ficheCDR->PanelCoursRessource->hide();
    ficheCDR->PanelCoursRessource->setParent(hote);
    if (hote != nullptr) ficheCDR->PanelCoursRessource->setGeometry(hote->rect());
    // Forgetting the earlier resources makes Rafraichir treat the selection as new and drop the
    // old course selection.
    e.RessourcesMemorisees.clear();
    if (DescriptionSelection != nullptr) {
      MasquerFicheCours(DescriptionSelection);
      InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    }
    ficheCDR->Table.Vider();
  }
  // Students and groups have no quota nor curriculum: their bit is cleared while they show.
  if (EleveOuGroupeCDR(GenreDonneesCDR())) {
    e.Bit8AEntree = (u.ColonnesRapport() & kBitApport) != 0;
    // Done before the refresh, which reads this setting to choose the columns and to build the
    // lines.
    u.SetColonnesRapport(static_cast<uint8_t>(u.ColonnesRapport() & ~kBitApport));
  }
  ficheCDR->Rafraichir();
  ficheCDR->PanelCoursRessource->show();
}

void MasquerCoursDeRessource() {
  EtatCoursDeRessource& e = CoursDeRessourceEtat;
  // Makes a second call harmless, so RetirerCoursDeRessource can call this whether or not the mode
  // is shown.
  if (!e.Affiche) return;
  TParametresUtilisateur& u = ParametresUtilisateur();
  if (EleveOuGroupeCDR(GenreDonneesCDR()) && e.Bit8AEntree)
    u.SetColonnesRapport(static_cast<uint8_t>(u.ColonnesRapport() | kBitApport));
  if (ficheCDR != nullptr) {
    ficheCDR->PanelCoursRessource->hide();
    ficheCDR->Table.Vider();
    // The panel goes back to the form, its first parent, so the host no longer owns it and it is
    // destroyed together with the form.
    ficheCDR->PanelCoursRessource->setParent(ficheCDR);
  }
  e.RessourcesMemorisees.clear();
  if (DescriptionSelection != nullptr) {
    MasquerFicheCours(DescriptionSelection);
    InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  }
  shell::QuitterGenreDonnees();
  // Released later and not on the spot; AfficherCoursDeRessource deals with a release that is
  // still pending on the next entry.
  if (ficheCDR != nullptr) DifererLiberation(ficheCDR);
  e.Affiche = false;
}

void RafraichirCoursDeRessource(bool) {
  // Affiche is tested as well as the pointer, because the form is already given up for release
  // once the mode is hidden.
  if (CoursDeRessourceEtat.Affiche && ficheCDR != nullptr) ficheCDR->Rafraichir();
}

void DimensionnerCoursDeRessource() {
  if (!CoursDeRessourceEtat.Affiche) return;
  static constexpr int32_t kLargeurs[] = {400, 540, 700, 850, 950, 1050, 1300};
  // Size class 4 gives 850, and teachers get 60 more for their wider list, so 910. On a work area
  // of 1300 the list at the left then keeps 1300 - 910 - 10 = 380, and never less than 200.
  int32_t l = kLargeurs[std::clamp(shell::Travail.ClasseLargeur, 1, 7) - 1];
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreEnseignants) l += 60;
  // The list keeps the width the display leaves it, at the left of the page.
  shell::ZoneTravail& t = shell::Travail;
  // Stored before the form is sized, because Dimensionner reads LargeurGrille to place its window.
  t.LargeurGrille = l;
  t.LargeurPanelListe = std::max(t.Largeur - l - 10, 200);
  if (ficheCDR != nullptr) ficheCDR->Dimensionner();
}

// The four entry points through which the shell drives this mode; the form itself is not exposed
// here.
shell::TModeAffichage ModeCoursDeRessource() {
  shell::TModeAffichage m;
  m.Afficher = &AfficherCoursDeRessource;
  m.Masquer = &MasquerCoursDeRessource;
  m.Rafraichir = &RafraichirCoursDeRessource;
  m.Dimensionner = &DimensionnerCoursDeRessource;
  return m;
}

// The slot receives the address of the function that makes the mode, not a mode already made.
void InstallerCoursDeRessource() { shell::VuesDiplomes[4] = &ModeCoursDeRessource; }

void RetirerCoursDeRessource() {
  // Hidden first, so that the panel has left the host and the data list is released before the
  // slot is emptied.
  MasquerCoursDeRessource();
  shell::VuesDiplomes[4] = nullptr;
}

}  // namespace velcor::ecrans
