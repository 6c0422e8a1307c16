/*
 * Decides which columns the teachers' list shows, composes the text and colours of some of its
 * cells, supplies the column hints, and runs the in-place edits of first name, e-mail, password,
 * service quota and civility. Cells are read from the record the shared resource table stands on,
 * so the caller places the table first. An edit checks the right to modify, places the table on
 * the row, opens an entry through `Ecran` or a pop-up, places the table again and calls a setter.
 * When the setter accepts, the base is marked modified; the list may then be sorted again.
 */
#include "screens/resources/ListeEnseignants.h"

#include <algorithm>
#include <array>

#include "columns/TablesColonnes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The mark of a set password (CP1252 bullets).
constexpr char kMarqueMotDePasse[] = "\x95\x95\x95\x95\x95\x95";
// These limits bound what can be typed. The first name is still read and written over the whole
// field with kLongueurNom, so the two lengths are distinct.
constexpr int32_t kLongueurPrenomSaisi = 30;
constexpr int32_t kLongueurEmailSaisi = 50;
constexpr int32_t kLongueurMotDePasseSaisi = 30;
// The largest int32_t, so the quota entry sets no practical ceiling of its own.
constexpr int32_t kDureeMaximale = 2147483647;

bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The columns that need the right to consult the teachers' occupation, and those of the presence mode.
constexpr std::array<std::string_view, 12> kOccupation = {
    "ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode",
    "ColProfMHJ",       "ColProfMHH",         "ColProfApportAnnuel",       "ColProfOccAnnuel",
    "ColProfPond",      "ColProfOccPond",     "ColProfEcartAnnuel",        "ColProfOccPeriode"};
// The other columns of the list mode.
constexpr std::array<std::string_view, 12> kModeListe = {
    "ColProfCivilite",       "ColProfCode",    "ColProfNom",          "ColProfPrenom",
    "ColProfIdentifiant",    "ColProfMotDePasse", "ColProfEmail",     "ColProfFamille",
    "ColProfNbJoursPresent", "ColProfProprietaire", "ColProfMatiere", "ColProfVisible"};
// Six of these seven also belong to the list mode; "ColProfPresents" appears in this mode only.
constexpr std::array<std::string_view, 7> kModePresence = {"ColProfCivilite",    "ColProfCode",
                                                           "ColProfNom",         "ColProfPrenom",
                                                           "ColProfIdentifiant", "ColProfNbJoursPresent",
                                                           "ColProfPresents"};

// The size is a template parameter so that the arrays of 12 and of 7 identifiers share one search.
template <size_t N>
bool Dans(const std::array<std::string_view, N>& liste, std::string_view id) {
  return std::find(liste.begin(), liste.end(), id) != liste.end();
}

// Moves the resource table to the row and confirms that the record is a teacher. The edits call it
// before reading and again before writing: the table's position is shared, so the one taken before
// an entry opened is not relied on afterwards. The creation row (resource 0) fails here.
bool PositionnerEnseignant(const ContexteEdition& c) {
  return TableRessources != nullptr && c.Ressource != 0 && XiAllerA(TableRessources, c.Ressource) &&
         TableRessources->Genre == kGenreEnseignant;
}

// After an in-place edit: the list is sorted again on that column when the chain ends there or the
// last row was edited.
void TrierApres(const ContexteEdition& c, bool continuer, std::initializer_list<const char*> colonnes) {
  // Sorting in the middle of a chain would move rows under the entry. With ten rows, Tab on the
  // third leaves the order alone, while Tab on the tenth, or a chain that stops on the third, goes
  // on to the sort test.
  if (continuer && !c.DerniereLigne) return;
  const uint8_t critere = CritereTriEcran(GenreTri::Enseignants);
  for (const char* id : colonnes)
    if (critere == colonnes::IndiceColonneEnseignant(id)) {
      // One matching column is enough: the function returns at once, so an edit sorts the list at
      // most once.
      TrierEnseignants(0, true, false);
      return;
    }
}

void Rafraichir() { shell::RafraichirAffichageCourant(true, true, true, false); }

// A text field of the teacher: the entry on the cell from the record's value, then the setter.
ResultatEdition EditerTexte(const ContexteEdition& c, const uint8_t* (*lire)(), int32_t longueur,
                            bool (*modifier)(const std::string&), const char* colonne) {
  // A cancelled entry returns this default: no change, and the chain stops. A validated text that
  // the setter refuses also leaves Change false, but the chain still follows `suite`.
  ResultatEdition r;
  // The positioning comes last because `lire` reads the table's current record just below.
  if (c.Creation || !Ecran.SaisirCellule || !reseau::DroitModifierEnseignants() || !PositionnerEnseignant(c)) return r;
  std::string texte = texte_court::Lire(lire(), longueur);
  bool suite = false;
  if (!Ecran.SaisirCellule(c.Liste, c.Col, c.Row, longueur, false, true, texte, suite)) return r;
  if (PositionnerEnseignant(c) && modifier(texte.substr(0, static_cast<size_t>(longueur)))) {
    r.Change = true;
    MarquerBaseModifiee();
  }
  r.Continuer = suite;
  TrierApres(c, r.Continuer, {colonne});
  return r;
}

// Removes spaces and tabs at both ends and keeps the inner ones. For "  Anne " the first kept
// index is 2 and the last 5, so 4 characters are taken; a text of blanks only gives an empty
// string.
std::string Rogner(const std::string& t) {
  const size_t debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

}  // namespace

// Returned by reference, so a caller switches the mode by assigning to the call. The list starts
// outside presence mode.
bool& ModePresenceEnseignants() {
  static bool presence = false;
  return presence;
}

// The presence mode is tested first, so the occupation right plays no part in it. In list mode
// "ColProfMHJ" follows that right and "ColProfNom" is shown without it; an identifier in none of
// the arrays is not defined.
bool ColonneListeEnseignantsDefinie(std::string_view id, bool modePresence, bool droitOccupation) {
  if (modePresence) return Dans(kModePresence, id);
  if (Dans(kOccupation, id)) return droitOccupation;
  // The apprenticeship-centre columns belong to the centre's own list, not to this one.
  return Dans(kModeListe, id);
}

// Only the first byte is tested, and the mark has a fixed length, so the cell reveals neither the
// password nor its size. A null pointer counts as no password.
std::string TexteMotDePasseEnseignant(const uint8_t* motDePasse) {
  return motDePasse != nullptr && motDePasse[0] != 0 ? std::string(kMarqueMotDePasse) : std::string();
}

// Must stay in step with the branches of CelluleListeEnseignants: an identifier accepted here
// without a branch there would be treated as an apprenticeship-centre column.
bool EstColonneListeEnseignants(std::string_view id) {
  return id == "ColProfCivilite" || id == "ColProfMotDePasse" || id == "ColProfApportAnnuel" || id == "ColProfPond" ||
         id == "ColProfOccPond" || id == "ColProfEcartAnnuel" || EstColonneCFA(id);
}

// The result says whether the column is handled here, not whether there is something to show: a
// handled column gives true with a blank cell when the table is not on a teacher.
bool CelluleListeEnseignants(std::string_view id, CelluleEnseignant& cellule) {
  cellule = {};
  if (!EstColonneListeEnseignants(id)) return false;
  if (TableRessources == nullptr || TableRessources->Genre != kGenreEnseignant) return true;
  const TypeEnseignantRessource& e = TableRessources->Enseignant;
  if (id == "ColProfCivilite") {
    cellule.Texte = e.Civilite != 0 ? NomCivilite(e.Civilite) : std::string();
  } else if (id == "ColProfMotDePasse") {
    cellule.Texte = TexteMotDePasseEnseignant(e.MotDePasse);
  } else if (id == "ColProfApportAnnuel") {
    // A quota of zero or less shows a dash, aligned right like the figures.
    cellule.Texte = e.QuotiteService > 0 ? TCustomTime::CentiemesEnTexte(e.QuotiteService, false, true, {}) : "-";
    cellule.Droite = true;
  } else if (id == "ColProfPond") {
    cellule = {TexteEcartRealiseVolume(false, false), true};
  } else if (id == "ColProfOccPond") {
    cellule = {TexteServiceRealise(false, false), true};
  } else if (id == "ColProfEcartAnnuel") {
    // This assignment replaces the whole cell, so the colours have to be set after it.
    cellule = {TexteEcartService(false, false), true};
    // Red past the service due; green when it is met exactly by a teacher who has courses.
    const int32_t ecart = EcartServiceCentiemes();
    // The volume separates a service met exactly from a teacher with nothing at all: a gap of 0
    // with a volume of 1800 is green, a gap of 0 with a volume of 0 has no colour, a gap of 50 is
    // red.
    const int32_t annee = Reglages.ApportProfesseurAnnuel != 0 ? TableRessources->Volume : TableRessources->VolumeComplementaire;
    cellule.Rouge = ecart > 0;
    cellule.Vert = ecart == 0 && annee > 0;
  } else {
    const CelluleCFA c = CelluleColonneCFA(id);
    cellule = {c.Texte, c.Droite, c.Ombre, c.Rouge};
  }
  return true;
}

// An empty string means that the column has no hint. Several hints change their wording according
// to whether the service is counted by year or by week.
std::string BulleColonneEnseignant(std::string_view id) {
  const bool annuel = Reglages.ApportProfesseurAnnuel != 0;
  if (id == "ColProfMotDePasse") return TraduireCle("EcrProfesseurHintMdP");
  if (id == "ColProfFamille") return Consultation() ? std::string() : TraduireCle("EcrProfesseurHintFamilleRessource");
  if (id == "ColProfT2ThPeriode") return TraduireCle("SupConstT2_conventionnel_=_t1_*_coeff._du_statut15");
  if (id == "ColProfMHJ") return TraduireCle("EcrProfesseurHintMH");
  if (id == "ColProfMHH") return TraduireCle("EcrProfesseurHintMHH");
  if (id == "ColProfApportAnnuel")
    return TraduireCle("EcrProfesseurHintQuotite3") + " " +
           TraduireCle(annuel ? "EcrProfesseurDansAnnee" : "EcrProfesseurDansSemaine");
  if (id == "ColProfOccAnnuel") return TraduireCle(annuel ? "EcrProfesseurHintOcc1" : "EcrProfesseurHintOcc1-2");
  if (id == "ColProfPond") return TraduireCle("EcrProfesseurHintPond");
  if (id == "ColProfOccPond") return TraduireCle("EcrProfesseurHintTotal");
  if (id == "ColProfEcartAnnuel") return TraduireCle(annuel ? "EcrProfesseurHintEcart1" : "EcrProfesseurHintEcart2");
  if (id == "ColProfOccPeriode") return TraduireCle("EcrProfesseurHintOcc2");
  // The escape is the single CP1252 byte of the accented letter and ends before the "s", which is
  // not a hexadecimal digit.
  if (id == "ColProfNbJoursPresent") return TraduireCle("SupConstNombre_de_jours_de_pr\xE9sence6");
  if (id == "ColProfVisible") return TraduireCle("EcrProfesseurHintColProfVisible");
  return {};
}

// Kept apart from EditerTexte because it also serves the creation row and trims what was typed.
ResultatEdition EditerPrenomEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (!Ecran.SaisirCellule) return r;
  if (c.Creation) {
    // The creation row keeps the first name typed until the teacher is made.
    TypeRessource& copie = CopieDeTravail(kGenreEnseignant);
    std::string texte = texte_court::Lire(copie.Prenom, kLongueurNom);
    bool suite = false;
    if (!Ecran.SaisirCellule(c.Liste, c.Col, c.Row, kLongueurPrenomSaisi, false, false, texte, suite)) return r;
    // Only the working copy is written, so Change stays false and the base is not marked: no
    // teacher exists yet.
    texte_court::Ecrire(copie.Prenom, kLongueurNom, Rogner(texte));
    r.Continuer = suite;
    return r;
  }
  if (!reseau::DroitModifierEnseignants() || !PositionnerEnseignant(c)) return r;
  std::string texte = texte_court::Lire(TableRessources->Prenom, kLongueurNom);
  bool suite = false;
  if (!Ecran.SaisirCellule(c.Liste, c.Col, c.Row, kLongueurPrenomSaisi, false, true, texte, suite)) return r;
  if (PositionnerEnseignant(c) && ModifierPrenomRessource(Rogner(texte))) {
    r.Change = true;
    MarquerBaseModifiee();
  }
  r.Continuer = suite;
  TrierApres(c, r.Continuer, {"ColProfPrenom"});
  return r;
}

ResultatEdition EditerEmailEnseignant(const ContexteEdition& c) {
  // The lambda captures nothing and so converts to a plain function pointer. It runs only once
  // EditerTexte has placed the table.
  return EditerTexte(
      c, [] { return static_cast<const uint8_t*>(TableRessources->Enseignant.Email); }, kLongueurEmailSaisi,
      &ModifierEmailRessource, "ColProfEmail");
}

ResultatEdition EditerMotDePasseEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !Ecran.SaisirMotDePasseCellule || !reseau::DroitModifierEnseignants() || !PositionnerEnseignant(c))
    return r;
  // The entry starts empty and hides what is typed: the stored password is never put on the screen.
  std::string texte;
  bool suite = false;
  if (!Ecran.SaisirMotDePasseCellule(c.Liste, c.Col, c.Row, kLongueurMotDePasseSaisi, texte, suite)) return r;
  if (PositionnerEnseignant(c) && ModifierMotDePasseRessource(texte.substr(0, kLongueurMotDePasseSaisi))) {
    r.Change = true;
    MarquerBaseModifiee();
  }
  r.Continuer = suite;
  TrierApres(c, r.Continuer, {"ColProfMotDePasse"});
  return r;
}

// The record holds hundredths and the entry works in minutes, so the value is converted on the way
// in and on the way back.
ResultatEdition EditerApportEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !Ecran.SaisirDureeCellule || !reseau::DroitModifierEnseignants() || !PositionnerEnseignant(c))
    return r;
  int32_t minutes = TCustomTime::CentiemesEnMinutes(TableRessources->Enseignant.QuotiteService);
  bool suite = false;
  if (!Ecran.SaisirDureeCellule(c.Liste, c.Col, c.Row, kDureeMaximale, minutes, suite)) return r;
  if (PositionnerEnseignant(c) && ModifierQuotiteServiceRessource(TCustomTime::MinutesEnCentiemes(minutes))) {
    r.Change = true;
    MarquerBaseModifiee();
    Rafraichir();
  }
  r.Continuer = suite;
  // Two columns are named because a new quota can change the order by gap as well as the order by
  // quota.
  TrierApres(c, r.Continuer, {"ColProfApportAnnuel", "ColProfEcartAnnuel"});
  return r;
}

// The choice comes from a pop-up, not a cell entry, so there is no `suite`: Continuer stays false
// and the sort test runs after any choice, even one the setter refused.
ResultatEdition EditerCiviliteEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !reseau::DroitModifierEnseignants() || !PositionnerEnseignant(c)) return r;
  const int32_t choix = ChoisirCivilite();
  if (choix < 1) return r;
  if (PositionnerEnseignant(c) && ModifierCiviliteRessource(CiviliteDuChoix(choix))) {
    r.Change = true;
    MarquerBaseModifiee();
    Rafraichir();
  }
  TrierApres(c, false, {"ColProfCivilite"});
  return r;
}

// In consultation mode these five columns stop at nullptr instead of falling through to the
// centre's routines. The last return of the block stands for the civility, so an identifier added
// to the outer test needs its own line before it.
RoutineEdition RoutineEditionEnseignant(std::string_view id) {
  if (id == "ColProfPrenom" || id == "ColProfEmail" || id == "ColProfMotDePasse" || id == "ColProfApportAnnuel" ||
      id == "ColProfCivilite") {
    if (Consultation()) return nullptr;
    if (id == "ColProfPrenom") return &EditerPrenomEnseignant;
    if (id == "ColProfEmail") return &EditerEmailEnseignant;
    if (id == "ColProfMotDePasse") return &EditerMotDePasseEnseignant;
    if (id == "ColProfApportAnnuel") return &EditerApportEnseignant;
    return &EditerCiviliteEnseignant;
  }
  return RoutineEditionCFA(id);
}

}  // namespace velcor::ecrans
