/*
 * Edits resource records from list cells and from commands on the selected rows.
 * RoutineEditionDeColonne maps a column to a routine, which finds the row's record, checks what
 * may refuse the edit, asks for a value through the Ecran hooks, calls a setter and reports
 * through ResultatEdition whether something changed and whether the chain of entries goes on. The
 * selection commands turn the selected rows into resources, ask once and apply the value to the
 * set. Both share the cursor of TableRessources: several setters act on the record under it, so it
 * is placed again after a dialog and saved around walks.
 */
#include "screens/resources/EditionListes.h"
#include "screens/resources/EcrMatiere.h"
#include "screens/resources/ListeMatieres.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "controls/ChoixSelection.h"
#include "controls/EcrSelec.h"
#include "controls/ChampsSaisieDuree.h"
#include "controls/FicheModale.h"
#include "controls/SaisieSurPlace.h"
#include "controls/SaisirNombre.h"
#include "controls/SaisirTexte.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "controls/FicheModale.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Sites.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/AccesLimitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ChoixFamille.h"
#include "screens/resources/EcrProprio.h"
#include "screens/resources/TrisListes.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Window services filled in from outside this code; the routines here test a service before
// calling it, and with none set the edit ends without a change.
ServicesEditionListes ServicesEdition;

namespace {

// Keys whose accented letter is followed by a letter that would continue the escape.
constexpr char kClePeutEditerEdition[] = "SupConstPeut_l\xE9" "diter_!4";
constexpr char kCleDefautEdition[] = "SupConstD\xE9" "faut2";
constexpr char kCleConfirmezEdition[] = "SupConstConfirmez-vous_cette_modification_?6";

// One working record per kind of list, shared by the edits of a row. It holds a creation row's
// values until the resource is made, and the typed name, code and headcount of an existing row.
std::array<TypeRessource, kNombreGenresRessource> copiesTravail{};

// Works on its own copy of the text and strips spaces and tabs from the end; leading ones stay, so
// codes and long labels keep them.
std::string RognerDroiteEdition(std::string t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  return t;
}

// Trims the end first, so a text of blanks is already empty when the leading scan starts. For "
// B12 " the first step leaves "  B12", i stops at 2 and "B12" comes back.
std::string RognerEdition(const std::string& t) {
  const std::string d = RognerDroiteEdition(t);
  size_t i = 0;
  while (i < d.size() && (d[i] == ' ' || d[i] == '\t')) ++i;
  return d.substr(i);
}

// Read from a global on each call, so a change of access mode counts at once.
bool ConsultationEdition() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

void Informer(const std::string& texte, const std::string& titre = {}) {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
}

void InformerCle(const char* cle) { Informer(TraduireCle(cle)); }

void RefusDroits() {
  Informer(TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
           TraduireCle("SupRessourceModificationImpossible"));
}

void Biper() {
  if (Ecran.Bip) Ecran.Bip();
}

// Classes and both kinds of part map to the same sort state, so sorting for a part sorts the
// diplomas. A genre that isn't listed falls to the rooms.
GenreTri TriDeListe(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return GenreTri::Enseignants;
    case kGenreGroupe: return GenreTri::Groupes;
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption: return GenreTri::Diplomes;
    default: return GenreTri::Salles;
  }
}

void TrierListe(int32_t genre) {
  switch (TriDeListe(genre)) {
    case GenreTri::Enseignants: TrierEnseignants(0, false, true); break;
    case GenreTri::Groupes: TrierGroupes(0, false, true); break;
    case GenreTri::Diplomes: TrierDiplomes(0, false, true); break;
    default: TrierSalles(0, false, true); break;
  }
}

// Sorts the list again when it is sorted on that criterion.
void TrierSiCritere(int32_t genre, uint8_t critere) {
  // An edit in a column the list isn't sorted on leaves the row order as it is, so no sort is run
  // for it.
  if (CritereTriEcran(TriDeListe(genre)) == critere) TrierListe(genre);
}

// After an in-place change: when the chain stops or the last row was edited.
void TrierApresEdition(const ContexteEdition& c, const ResultatEdition& r, uint8_t critere) {
  // Sorting moves rows, so it waits while the chain goes on to the next row; done in the middle,
  // it could put another record under the next cell.
  if (!r.Continuer || c.DerniereLigne) TrierSiCritere(c.GenreListe, critere);
}

void Rafraichir() { shell::RafraichirAffichageCourant(true, true, true, false); }

// Puts the table cursor on the row's resource. Routines call it again after a dialog or a cell
// entry, since setters write to the record under the cursor and other code may have moved it
// meanwhile.
bool PositionnerRessource(const ContexteEdition& c) {
  return TableRessources != nullptr && c.Ressource != 0 && XiAllerA(TableRessources, c.Ressource);
}

bool EstPartie(int32_t genre) { return genre == kGenreTD || genre == kGenreOption; }

// A division part without the TD right, or a class without the diplomas right.
bool SansDroitClasseOuPartie() {
  // The answer concerns the record under the cursor, so the caller has to place it first.
  // Teachers, groups and rooms come out false.
  if (TableRessources == nullptr) return false;
  if (EstPartie(TableRessources->Genre)) return !reseau::DroitModifierTD();
  if (TableRessources->Genre == kGenreClasse) return !reseau::DroitModifierDiplomes();
  return false;
}

// The common protocol of an in-place text edit: the entry on the cell, the setter, the refusal.
ResultatEdition EditerTexteSurPlace(const ContexteEdition& c, std::string valeur, int32_t longueur, bool requis,
                                    bool deuxCotes, const std::function<bool(const std::string&)>& fixer,
                                    const char* cleRefus, const std::function<void()>& reprendre) {
  ResultatEdition r;
  bool suite = false;
  if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(c.Liste, c.Col, c.Row, longueur, requis, !c.Creation, valeur, suite))
    return r;
  r.Continuer = suite;
  std::string texte = deuxCotes ? RognerEdition(valeur) : RognerDroiteEdition(valeur);
  // Tested after trimming: three spaces typed as a name give an empty text, a beep and a stopped
  // chain, and the setter isn't reached.
  if (texte.empty() && requis) {
    Biper();
    r.Continuer = false;
    return r;
  }
  // Cleared before the call because a setter signals a rights refusal through this global; a value
  // left by an earlier edit would hide the message for this one.
  RefusModificationRessource = false;
  if (fixer(texte)) {
    r.Change = true;
    return r;
  }
  Biper();
  if (RefusModificationRessource) {
    // The setter already announced its rights refusal.
    RefusModificationRessource = false;
    r.Continuer = false;
    return r;
  }
  // Other refusals, such as a duplicate, show the caller's message and let the caller put its
  // working copy back. Continuer keeps the entry's value here, unlike after an empty text or a
  // rights refusal.
  if (cleRefus != nullptr) InformerCle(cleRefus);
  if (reprendre) reprendre();
  return r;
}

std::string NomDeTable(const uint8_t* nom, int32_t longueur) { return texte_court::Lire(nom, longueur); }

// Another resource than `sauf` would have the same identity with that name: same kind, partition,
// first name and code (what the table's unique index of names holds).
bool NomDejaPris(const std::string& nom, uint32_t sauf) {
  // The cursor goes to the edited resource before the position is saved, so the restore at the end
  // leaves it there and not where the caller had it.
  if (TableRessources == nullptr || !XiAllerA(TableRessources, sauf)) return false;
  // Copied by value because TableRessources shows the record under the cursor, which the walk
  // moves.
  const TypeRessource moi = *TableRessources;
  SauverPositionRessources();
  bool pris = false;
  // A linear walk that ends at the first match. The resource itself is skipped by its number, so
  // entering its present name again isn't taken for a duplicate.
  for (bool ok = XiPremier(TableRessources, 0); ok && !pris; ok = XiSuivant(TableRessources, 0)) {
    const TypeRessource& r = *TableRessources;
    pris = XiNumeroCourant(TableRessources) != sauf && r.Genre == moi.Genre && r.NumeroPartition == moi.NumeroPartition &&
           NomDeTable(r.Nom, kLongueurNom) == nom && NomDeTable(r.Prenom, kLongueurNom) == NomDeTable(moi.Prenom, kLongueurNom) &&
           NomDeTable(r.Code, kLongueurCode) == NomDeTable(moi.Code, kLongueurCode);
  }
  RestaurerPositionRessources();
  return pris;
}

// One of the contributions a class receives is brought by that curriculum or one of its modules.
bool ContributionsDansCursus(uint32_t classe, uint32_t cursus) {
  if (TableApportsMatieres == nullptr) return false;
  // The pairs are gathered first and compared once the walk is over and the position restored, so
  // the curriculum lookups can't disturb the walk.
  std::vector<std::pair<uint32_t, uint32_t>> apports;
  SauverPositionApportsMatieres();
  ParcourirApportsDeRessource(
      classe,
      [&apports](void*) {
        apports.emplace_back(TableApportsMatieres->Matiere, TableApportsMatieres->Typologie);
        return false;
      },
      nullptr);
  RestaurerPositionApportsMatieres();
  for (const auto& [matiere, typologie] : apports)
    if (ApportDejaDansCursus({cursus}, matiere, typologie)) return true;
  return false;
}

// The record at rank `rang` (from 1) of an index, 0 when none.
uint32_t RecordDeRang(void* table, int32_t index, int32_t rang) {
  // Ranks outside 1 to the record count give 0. With 5 records, rank 0 or 6 returns 0 without
  // moving the cursor; rank 5 places it on the last record of the index, and it stays there.
  if (table == nullptr || rang < 1 || rang > XiNombre(table)) return 0;
  return XiPositionner(table, index, rang) > 0 ? XiNumeroCourant(table) : 0;
}

std::vector<uint32_t> VecteurDe(const EnsembleCardinaux& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }

// Owns a set for the length of a block: filled from a vector for the selection setters and
// released when the block ends, early returns included. Copying is forbidden because two
// destructors would release the same set.
struct Selection {
  EnsembleCardinaux e{};
  explicit Selection(const std::vector<uint32_t>& v) {
    EnsembleInitialiser(e);
    for (uint32_t x : v) EnsembleAjouter(x, e);
  }
  ~Selection() { EnsembleLiberer(e); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
};

int32_t GenreListeCourant() { return shell::GenreRessourceDeGenreDonnees(shell::ZoneDonnees.GenreCourant); }

uint8_t GenreFamilleDeListe(int32_t genreListe) {
  switch (genreListe) {
    case kGenreEnseignant: return kFamilleEnseignants;
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption: return kFamilleClasses;
    default: return kFamilleSalles;
  }
}

// Returns a length in slots, or -1 when nothing was chosen. The first row stands for zero, so 0 is
// a real answer and callers must test for a negative value.
int32_t ChoisirDuree(bool parJour) {
  const GeometrieGrille& g = Geometrie;
  // With 20 slots a day, 5 days and 2 slots an hour, the daily list has 21 rows (0 to 20 slots)
  // and the weekly one 20 * 5 / 2 + 1 = 51 rows (0 to 50 hours). std::max avoids a division by
  // zero when CreneauxParHeure is 0.
  const int32_t lignes = parJour ? g.CreneauxParJour + 1 : g.CreneauxParJour * g.JoursParSemaine / std::max(1, g.CreneauxParHeure) + 1;
  const int32_t r = Ecran.ChoisirLigne ? Ecran.ChoisirLigne(TraduireCle("SupConstMh.2"), lignes, 140,
                                                           parJour ? &TexteChoixDureeCreneaux : &TexteChoixDureeHeures)
                                       : 0;
  if (r < 1) return -1;
  // Daily rows count slots and weekly rows count hours: with 2 slots an hour, row 4 gives 3 slots
  // in the first case and 3 * 2 = 6 in the second.
  return parJour ? r - 1 : (r - 1) * g.CreneauxParHeure;
}

// The pop-up window of the choices: one column of texts and a closing button.
int32_t ChoisirLigneReelle(const std::string& titre, int32_t lignes, int32_t largeur,
                           const std::function<std::string(int32_t)>& texte) {
  // Beside the list that asked (the one holding the focus), else at the mouse.
  QRect rectangle(QCursor::pos(), QSize(1, 17));
  if (QWidget* w = QApplication::focusWidget(); w != nullptr && w->isVisible())
    rectangle = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return controls::ChoisirLigneTexte(titre, lignes, largeur, texte, rectangle);
}

// Placed like the plain pop-up, but it also passes on a reference list number; ChoisirCivilite
// relies on this form to receive kNouveauDemande.
int32_t ChoisirLigneListeReelle(const std::string& titre, int32_t lignes, int32_t largeur,
                                const std::function<std::string(int32_t)>& texte, int32_t liste) {
  QRect rectangle(QCursor::pos(), QSize(1, 17));
  if (QWidget* w = QApplication::focusWidget(); w != nullptr && w->isVisible())
    rectangle = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return controls::ChoisirLigneTexte(titre, lignes, largeur, texte, rectangle, liste);
}

}  // namespace

// Wires the hooks to the real controls. The edits ask for their values through this table, so
// replacing a hook changes how they ask without touching the edit rules.
EcranEdition EcranEditionReel() {
  EcranEdition e;
  e.SaisirCellule = [](controls::TOrzStringList* liste, int col, int row, int32_t longueur, bool requis, bool selection,
                       std::string& texte, bool& suite) {
    // Without a list there is no cell to place the entry on, so it counts as cancelled and texte
    // stays as it was.
    if (liste == nullptr) return false;
    controls::TypeToucheDeValidation touche = controls::tvAucune;
    const bool ok = controls::SaisieSurPlaceCellule(liste, platform::sftString, col, row, longueur, selection, requis,
                                                    controls::ValiderSurEntreeOuTab, touche, texte);
    // A text can be accepted without a validating key; the value is then kept, but the chain
    // doesn't move on.
    suite = ok && touche != controls::tvAucune;
    return ok;
  };
  e.ChoisirLigne = &ChoisirLigneReelle;
  e.ChoisirLigneListe = &ChoisirLigneListeReelle;
  e.SaisirMotDePasse = [](const std::string& titre, int32_t longueur, std::string& texte) {
    controls::TFicheTexte fiche;
    fiche.setWindowTitle(platform::VersQString(titre));
    // A password is never shown while it is typed.
    fiche.EditTexte->setEchoMode(QLineEdit::Password);
    fiche.EditTexte->setMaxLength(longueur);
    fiche.EditTexte->clear();
    if (fiche.exec() != controls::mrOk) return false;
    texte = platform::DepuisQString(fiche.EditTexte->text());
    return true;
  };
  e.SaisirNombre = [](const std::string& titre, int32_t maximum, int32_t& nombre) {
    // The mask limits the number of digits, not the value: 99 gives "99" and 99999 gives "99999",
    // but 50 would give "99" too.
    const std::string masque(std::to_string(maximum).size(), '9');
    return controls::SaisirNombre(titre, masque, 0, nombre);
  };
  e.ChoisirFamilles = &ChoisirFamilles;
  e.Bip = [] { QApplication::beep(); };
  e.SaisirMotDePasseCellule = [](controls::TOrzStringList* liste, int col, int row, int32_t longueur, std::string& texte,
                                 bool& suite) {
    if (liste == nullptr) return false;
    controls::TypeToucheDeValidation touche = controls::tvAucune;
    // The entry starts empty, so a present password isn't put on screen; what the caller passed in
    // is lost even if the entry is cancelled.
    texte.clear();
    const bool ok = controls::SaisieSurPlaceMotDePasse(liste, platform::sftString, col, row, longueur, false,
                                                       controls::ValiderSurEntreeOuTab, touche, texte);
    suite = ok && touche != controls::tvAucune;
    return ok;
  };
  e.SaisirDureeCellule = [](controls::TOrzStringList* liste, int col, int row, int32_t maximum, int32_t& minutes,
                            bool& suite) {
    if (liste == nullptr) return false;
    const platform::TRect r = liste->RectangleCellule(col, row);
    int32_t duree = minutes;
    const bool ok = controls::SaisieSurPlaceDuree(liste->viewport(), r, true, false, 0, 0, maximum, duree);
    if (ok) minutes = duree;
    // Unlike the text entries, an accepted duration continues the chain whatever key ended it.
    suite = ok;
    return ok;
  };
  return e;
}

// Filled by dynamic initialisation, so initialisers of globals in other source files must not rely
// on its hooks yet.
EcranEdition Ecran = EcranEditionReel();

TypeRessource& CopieDeTravail(int32_t genreListe) {
  // Genres out of range are pulled to the nearest slot, so -1 uses slot 0 instead of reading
  // outside the array. The caller gets a reference into the shared array, not a copy.
  return copiesTravail[static_cast<size_t>(std::clamp(genreListe, 0, kNombreGenresRessource - 1))];
}

void PrendreCopieDeTravail(int32_t genreListe, uint32_t ressource) {
  TypeRessource& copie = CopieDeTravail(genreListe);
  // Blanked first, so a missing table, a zero number or a failed lookup leaves an empty record and
  // not the data of the row edited before.
  copie = TypeRessource{};
  if (TableRessources == nullptr || ressource == 0) return;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource)) copie = *TableRessources;
  RestaurerPositionRessources();
}

std::string TexteSalleProtegee() {
  // Takes the name and the owner from the record under the cursor, so the table must be open and
  // placed on the room.
  return TraduireCle("SupConstLacc\xE8s_\xE0_la_salle6") + " " + NomDeTable(TableRessources->Nom, kLongueurNom) + " " +
         TraduireCle("SupConstEst_prot\xE9g\xE9._seul_lutilisateur7") + " " +
         NomDeTable(TableRessources->Proprietaire, kLongueurProprietaire) + " " + TraduireCle(kClePeutEditerEdition);
}

bool RefuserSalleProtegee(bool annoncer) {
  // True means the edit must stop. Records that aren't rooms pass, so routines shared by several
  // lists can call it without testing the kind. With annoncer false the refusal comes without a
  // message.
  if (TableRessources == nullptr || TableRessources->Genre != kGenreSalle || !RessourceEnAccesLimite()) return false;
  if (annoncer) Informer(TexteSalleProtegee());
  return true;
}

// ---- In-place edits ----

ResultatEdition EditerCodeRessource(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation) {
    // The creation row's code goes into the working copy; the resource is made at the chain's end.
    std::string code = NomDeTable(CopieDeTravail(c.GenreListe).Code, kLongueurCode);
    bool suite = false;
    // The creation row skips the common protocol: the code may stay empty and no setter runs, so a
    // duplicate isn't looked for at this step. Change isn't set, as nothing has reached the table.
    if (Ecran.SaisirCellule && Ecran.SaisirCellule(c.Liste, c.Col, c.Row, kLongueurCode, false, false, code, suite)) {
      texte_court::Ecrire(CopieDeTravail(c.GenreListe).Code, kLongueurCode, RognerDroiteEdition(code));
      r.Continuer = suite;
    }
    return r;
  }
  // RefuserSalleProtegee reads the record under the cursor, so the positioning has to succeed
  // first; the order of the || sees to that.
  if (!PositionnerRessource(c) || RefuserSalleProtegee(c.Annoncer)) return r;
  TypeRessource& copie = CopieDeTravail(c.GenreListe);
  r = EditerTexteSurPlace(
      c, NomDeTable(TableRessources->Code, kLongueurCode), kLongueurCode, false, false,
      [&](const std::string& t) {
        // The working copy is written before the setter is tried; after a refusal the last
        // callback copies the stored code back into it, so the copy doesn't keep a rejected value.
        texte_court::Ecrire(copie.Code, kLongueurCode, t);
        // The setter refuses a code another resource of the same kind holds; a teacher and a room
        // may share one.
        return PositionnerRessource(c) && ModifierCodeRessource(t);
      },
      "EcrRessoCodeDejaDansListe",
      [&] {
        if (PositionnerRessource(c)) std::memcpy(copie.Code, TableRessources->Code, sizeof copie.Code);
      });
  // Runs whatever column the list is sorted on, unlike the edits that go through
  // TrierApresEdition. A cancelled entry that leaves Continuer false sorts too.
  if (!r.Continuer || c.DerniereLigne) TrierListe(c.GenreListe);
  return r;
}

ResultatEdition EditerNomRessource(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Composante) return r;
  TypeRessource& copie = CopieDeTravail(c.GenreListe);
  if (!c.Creation && (!PositionnerRessource(c) || RefuserSalleProtegee(c.Annoncer))) return r;
  // A new row starts from a blank record, not from the row selected before.
  if (c.Creation) copie = TypeRessource{};
  // For an existing row the text comes from the working copy, so PrendreCopieDeTravail must have
  // loaded this resource before. In a creation the reset above also drops a code typed earlier, so
  // the name has to be entered first.
  const std::string depart = c.Creation ? std::string() : NomDeTable(copie.Nom, kLongueurNom);
  r = EditerTexteSurPlace(
      c, depart, kLongueurNom, true, true,
      [&](const std::string& t) {
        texte_court::Ecrire(copie.Nom, kLongueurNom, t);
        // In a creation the name stays in the working copy and is accepted without the duplicate
        // search or the setter.
        if (c.Creation) return true;
        // A rename that would give the resource another's identity is refused before it is sent.
        if (NomDejaPris(t, c.Ressource)) return false;
        return PositionnerRessource(c) && ModifierNomRessource(t);
      },
      "SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10",
      [&] {
        if (PositionnerRessource(c)) std::memcpy(copie.Nom, TableRessources->Nom, sizeof copie.Nom);
      });
  // EditerTexteSurPlace reports a change as soon as the callback accepts, yet a creation row has
  // written nothing to the table.
  if (c.Creation) r.Change = false;
  if ((!r.Continuer && !c.Creation) || c.DerniereLigne) TrierListe(c.GenreListe);
  return r;
}

ResultatEdition EditerFamilleRessource(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c) || EstPartie(TableRessources->Genre)) return r;
  if (RefuserSalleProtegee(c.Annoncer)) return r;
  const uint8_t genre = GenreFamilleDeListe(c.GenreListe);
  // Checked before the picker opens, so a user without the right isn't asked for a choice that
  // would be refused.
  if (!DroitModifierFamillesElements(genre, {c.Ressource})) return r;
  if (Ecran.ChoisirFamilles && Ecran.ChoisirFamilles(genre, {c.Ressource}, c.CelluleEcran)) {
    // No setter is called here: a true answer from the picker counts as the change made.
    r.Change = true;
    r.Continuer = true;
  }
  if (!r.Continuer || c.DerniereLigne) TrierListe(c.GenreListe);
  return r;
}

ResultatEdition EditerProprietaireRessource(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || ConsultationEdition() || c.Ressource == 0) return r;
  if (!ServicesEdition.EditerProprietaire) return r;
  r.Continuer = ServicesEdition.EditerProprietaire(c.Ressource);
  r.Change = r.Continuer;
  // The owner column has its own criterion number in the teachers, groups and remaining lists;
  // with the wrong one the list would keep an outdated order.
  const uint8_t critere = c.GenreListe == kGenreEnseignant ? 60 : c.GenreListe == kGenreGroupe ? 6 : 17;
  TrierSiCritere(c.GenreListe, critere);
  return r;
}

ResultatEdition EditerMatieresEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || c.Ressource == 0 || TableRelationsRessources == nullptr) return r;
  if (!ServicesEdition.ChoisirMatieresEnseignants) return r;
  SauverPositionRelationsRessources();
  // The subject window works on relations, not resources, so the resource's own relation is looked
  // up first. 0 means none was found, and the window isn't opened.
  const uint32_t relation = ChercherRelationPropre(c.Ressource) ? XiNumeroCourant(TableRelationsRessources) : 0;
  RestaurerPositionRelationsRessources();
  if (relation != 0 && ServicesEdition.ChoisirMatieresEnseignants({relation})) {
    r.Change = true;
    Rafraichir();
  }
  return r;
}

ResultatEdition EditerVisibiliteRessource(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || c.Ressource == 0) return r;
  SauverPositionVisibilites();
  if (AllerAVisibiliteRessource(c.Ressource)) {
    // A toggle: 0 becomes 1, and another value becomes 0. It acts on the record
    // AllerAVisibiliteRessource has just found, so both calls stay inside the saved position.
    ModifierVisibiliteCourante(VisibiliteRessource() != 0 ? 0 : 1);
    MarquerBaseModifiee();
    r.Change = true;
  }
  RestaurerPositionVisibilites();
  // Run after the restore, so the hook finds the visibility cursor where it was before the edit.
  if (r.Change && shell::CrochetsZone.AppliquerVisibiliteRessources) shell::CrochetsZone.AppliquerVisibiliteRessources();
  const uint8_t critere = c.GenreListe == kGenreEnseignant ? 62
                          : c.GenreListe == kGenreGroupe   ? 7
                          : c.GenreListe == kGenreSalle    ? 10
                                                           : 19;
  TrierSiCritere(c.GenreListe, critere);
  return r;
}

ResultatEdition EditerLiensElevesClasse(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c)) return r;
  const bool valeur = TableRessources->Classe.LiensSelonEleves == 0;
  // The cell inverts the stored flag, and a set of one lets it use the same setter as the
  // selection command.
  Selection s({c.Ressource});
  if (ModifierLiensSelonElevesSelection(s.e, valeur)) {
    r.Change = true;
    MarquerBaseModifiee();
    Rafraichir();
  }
  TrierSiCritere(c.GenreListe, 18);
  return r;
}

ResultatEdition EditerHorsEnseignementPartie(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || ConsultationEdition() || !PositionnerRessource(c) || TableRessources->Genre != kGenreTD ||
      SansDroitClasseOuPartie())
    return r;
  if (ModifierHorsEnseignementRessource(TableRessources->HorsEnseignement == 0)) {
    r.Change = true;
    MarquerBaseModifiee();
  }
  // The refresh that follows the change keeps the rows the user had selected.
  shell::RestaurerSelectionListeCourante();
  return r;
}

namespace {
ResultatEdition EditerMaxHeures(const ContexteEdition& c, bool parJour) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c) || RefuserSalleProtegee(c.Annoncer)) return r;
  const int32_t valeur = ChoisirDuree(parJour);
  // A negative value means cancelled; 0 is the first row of the list and goes to the setter as a
  // maximum.
  if (valeur < 0) return r;
  if (PositionnerRessource(c) && (parJour ? ModifierMaxHeuresJourRessource(valeur) : ModifierMaxHeuresHebdoRessource(valeur))) {
    r.Change = true;
    r.Continuer = true;
    Rafraichir();
  }
  const uint8_t critere = c.GenreListe == kGenreEnseignant ? (parJour ? 45 : 46) : (parJour ? 8 : 9);
  TrierApresEdition(c, r, critere);
  return r;
}
}  // namespace

ResultatEdition EditerMaxHeuresJour(const ContexteEdition& c) { return EditerMaxHeures(c, true); }
ResultatEdition EditerMaxHeuresHebdo(const ContexteEdition& c) { return EditerMaxHeures(c, false); }

ResultatEdition EditerEffectifRessource(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Composante) return r;
  if (c.Creation || !PositionnerRessource(c)) return r;
  if (SansDroitClasseOuPartie()) return r;
  if (RefuserSalleProtegee(c.Annoncer)) return r;
  const int32_t depart = TableRessources->EffectifSaisi;
  std::string texte = std::to_string(depart);
  bool suite = false;
  if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(c.Liste, c.Col, c.Row, 5, true, true, texte, suite)) return r;
  r.Continuer = suite;
  texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
  int32_t valeur = depart;
  try {
    size_t fin = 0;
    const int v = std::stoi(texte, &fin);
    // The whole text has to be a number. "1 200" has lost its space and reads as 1200; "12a" stops
    // at fin 2 of 3 and keeps the old value, as does an empty text, which makes stoi throw. The
    // setter then runs with that old value.
    if (fin == texte.size()) valeur = v;
  } catch (const std::exception&) {
  }
  SauverPositionRessources();
  if (PositionnerRessource(c) && ModifierEffectifSaisiRessource(valeur)) {
    r.Change = true;
    // Updated once the setter has accepted, so a refusal needs no undo here, unlike in the code
    // and name edits.
    CopieDeTravail(c.GenreListe).EffectifSaisi = valeur;
  } else {
    Biper();
  }
  RestaurerPositionRessources();
  const uint8_t critere = c.GenreListe == kGenreSalle ? 6 : c.GenreListe == kGenreGroupe ? 4 : 6;
  TrierApresEdition(c, r, critere);
  return r;
}

ResultatEdition EditerLibelleLongClasse(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c) || SansDroitClasseOuPartie()) return r;
  std::string texte = LibelleLongClasseDe(c.Ressource);
  bool suite = false;
  if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(c.Liste, c.Col, c.Row, 73, false, true, texte, suite)) return r;
  r.Continuer = suite;
  // The limit of 73 given to the entry is applied again, so a hook that ignores it can't pass a
  // longer text on. An empty text is allowed and reaches the setter too.
  if (AffecterLibelleClasse(c.Ressource, RognerDroiteEdition(texte).substr(0, 73))) {
    r.Change = true;
    MarquerBaseModifiee();
  }
  TrierApresEdition(c, r, 16);
  return r;
}

ResultatEdition EditerCursusClasse(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c)) return r;
  const int32_t choix = Ecran.ChoisirLigne
                            ? Ecran.ChoisirLigne(TraduireCle("SupConstCursus1"), NombreChoixCursus(), 210, &TexteChoixCursus)
                            : 0;
  if (choix < 1) {
    // A cancelled choice ends the chain, so a sort held back while earlier rows were edited runs
    // now.
    TrierListe(c.GenreListe);
    return r;
  }
  r.Change = true;
  r.Continuer = true;
  // Choice 1 is the "none" row and gives 0, which skips the question below; choice 2 is the first
  // curriculum of the index.
  const uint32_t cursus = CursusDuChoix(choix);
  bool confirme = true;
  if (cursus != 0 && ContributionsDansCursus(c.Ressource, cursus)) {
    // Contributions the class already receives would come from the new curriculum too: ask first.
    const std::string texte = TraduireCle("SupConstLeDiplome") + " " + NomDeTable(TableRessources->Nom, kLongueurNom) + " " +
                              TraduireCle("EcrRessoMessageConfirmationModificationCursus") + "\n" +
                              TraduireCle(kCleConfirmezEdition);
    confirme = controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation,
                                       controls::mdbYes | controls::mdbNo) != controls::mrNo;
  }
  if (confirme && PositionnerRessource(c) && ModifierCursusRessource(cursus)) Rafraichir();
  if (!confirme || c.DerniereLigne) TrierListe(c.GenreListe);
  return r;
}

ResultatEdition EditerCalendrierClasse(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c)) return r;
  const int32_t choix =
      Ecran.ChoisirLigne ? Ecran.ChoisirLigne(TraduireCle("SupConstCalendriers1"), NombreChoixCalendriers(), 140, &TexteChoixCalendrier)
                         : 0;
  if (choix < 1) return r;
  // The calendars have no added row: choice 1 is already the first record, shown under the default
  // label, so the choice is used as a rank without a shift.
  if (PositionnerRessource(c) && ModifierCalendrierRessource(CalendrierDuChoix(choix))) {
    r.Change = true;
    r.Continuer = true;
    Rafraichir();
  }
  TrierApresEdition(c, r, 12);
  return r;
}

ResultatEdition EditerLibelleLongSalle(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c)) return r;
  if (!reseau::DroitModifierSalles()) return r;
  std::string texte = LibelleLongSalleDe(c.Ressource);
  bool suite = false;
  if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(c.Liste, c.Col, c.Row, 73, false, true, texte, suite)) return r;
  r.Continuer = suite;
  if (AffecterLibelleSalle(c.Ressource, RognerDroiteEdition(texte).substr(0, 73))) {
    r.Change = true;
    MarquerBaseModifiee();
    Rafraichir();
  }
  TrierApresEdition(c, r, 4);
  return r;
}

ResultatEdition EditerNombreSalles(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c) || RefuserSalleProtegee(c.Annoncer)) return r;
  for (;;) {
    // Read again on each turn, so after a refused 0 the entry shows the stored count and not what
    // was typed.
    std::string texte = std::to_string(TableRessources->Salle.NombreSalles);
    bool suite = false;
    if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(c.Liste, c.Col, c.Row, 2, true, true, texte, suite)) return r;
    texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
    int32_t nombre = TableRessources->Salle.NombreSalles;
    // Conversion is limited to digits, and the entry is asked for two characters at most, so stoi
    // has no overflow to meet. An empty text or "1a" keeps the stored count.
    if (!texte.empty() && std::all_of(texte.begin(), texte.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      nombre = std::stoi(texte);
    if (nombre == 0) {
      // Refused, and the entry opens again on the same cell.
      InformerCle("EcrSalleValeurSaisieSupZero");
      // The cursor may have moved during the message. If the room can't be found again, the loop
      // ends instead of reading another record.
      if (!PositionnerRessource(c)) return r;
      continue;
    }
    r.Continuer = suite;
    if (PositionnerRessource(c) && ModifierNombreSallesVerifie(nombre)) {
      r.Change = true;
      MarquerBaseModifiee();
      Rafraichir();
    }
    break;
  }
  TrierApresEdition(c, r, 7);
  return r;
}

ResultatEdition EditerSiteSalle(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || !PositionnerRessource(c)) return r;
  const uint32_t groupe = GroupeDeSallesDe(c.Ressource);
  if (groupe != 0 && groupe != c.Ressource) return r;  // the room follows its group's site
  if (RefuserSalleProtegee(c.Annoncer) || !Ecran.ChoisirLigne) return r;
  const int32_t choix = Ecran.ChoisirLigne(TraduireCle("EcrEditionSites"), NombreChoixSites(), 140, &TexteChoixSite);
  if (choix < 1) return r;
  // Set before the setter is tried, so a refused site still lets the chain go on, unlike in the
  // calendar edit.
  r.Continuer = true;
  if (PositionnerRessource(c) && ModifierSiteRessource(SiteDuChoix(choix))) {
    r.Change = true;
    MarquerBaseModifiee();
    Rafraichir();
  }
  TrierApresEdition(c, r, 3);
  return r;
}

ResultatEdition EditerAccesSalle(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || ConsultationEdition() || !PositionnerRessource(c) || !ServicesEdition.EditerAccesSalle) return r;
  // Read-only unless the user administers or owns the room.
  const bool proprietaire = NomDeTable(TableRessources->Proprietaire, kLongueurProprietaire) == CodeUtilisateurConnecte();
  // The administrator hook may be empty; ownership alone then gives the right to change.
  const bool modifiable = proprietaire || (ServicesAccesLimites.UtilisateurCourantEstAdministrateur &&
                                           ServicesAccesLimites.UtilisateurCourantEstAdministrateur());
  // The cell's top right corner is the fallback; with a list present, the service receives the top
  // of the list's right edge instead.
  QPoint coin(c.CelluleEcran.Right, c.CelluleEcran.Top);
  if (c.Liste != nullptr) coin = c.Liste->mapToGlobal(QPoint(c.Liste->width(), 0));
  r.Continuer = ServicesEdition.EditerAccesSalle(c.Ressource, modifiable, coin);
  r.Change = r.Continuer;
  TrierApresEdition(c, r, 9);
  return r;
}

RoutineEdition RoutineEditionDeColonne(const std::string& id) {
  // Built on the first call and kept for later ones. Columns that edit the same thing in several
  // lists share a routine, which tells the lists apart through GenreListe.
  static const std::map<std::string, RoutineEdition> routines = [] {
    std::map<std::string, RoutineEdition> m;
    for (const char* i : {"ColProfCode", "ColClasseCode", "ColGroupeCode", "ColSalleCode"}) m[i] = &EditerCodeRessource;
    for (const char* i : {"ColProfNom", "ColClasseNom", "ColGroupeNom", "ColSalleNom"}) m[i] = &EditerNomRessource;
    for (const char* i : {"ColProfFamille", "ColClasseFamille", "ColSalleFamille"}) m[i] = &EditerFamilleRessource;
    for (const char* i : {"ColProfProprietaire", "ColClasseProprietaire", "ColGroupeProprietaire"})
      m[i] = &EditerProprietaireRessource;
    m["ColProfMatiere"] = &EditerMatieresEnseignant;
    for (const char* i : {"ColProfVisible", "ColClasseVisible", "ColGroupeVisible", "ColSalleVisible"})
      m[i] = &EditerVisibiliteRessource;
    m["ColClasseLiensEleve"] = &EditerLiensElevesClasse;
    m["ColClasseHE"] = &EditerHorsEnseignementPartie;
    for (const char* i : {"ColProfMHJ", "ColClasseMHJ"}) m[i] = &EditerMaxHeuresJour;
    for (const char* i : {"ColProfMHH", "ColClasseMHH"}) m[i] = &EditerMaxHeuresHebdo;
    for (const char* i : {"ColSalleEff", "ColGroupeEffSaisi", "ColClasseEffSaisi", "ColClasseEffectif"})
      m[i] = &EditerEffectifRessource;
    m["ColClasseLibelleLong"] = &EditerLibelleLongClasse;
    m["ColClasseCursus"] = &EditerCursusClasse;
    m["ColClasseCalendrier"] = &EditerCalendrierClasse;
    m["ColSalleLibelleLong"] = &EditerLibelleLongSalle;
    m["ColSalleNb"] = &EditerNombreSalles;
    m["ColSalleSite"] = &EditerSiteSalle;
    m["ColSalleAcces"] = &EditerAccesSalle;
    return m;
  }();
  const auto it = routines.find(id);
  if (it == routines.end()) return nullptr;
  // In consultation mode the visibility toggle alone gets through. Several routines have no mode
  // test of their own and depend on this one when they are reached from a column.
  if (ConsultationEdition() && it->second != &EditerVisibiliteRessource) return nullptr;
  return it->second;
}

// ---- Pop-up rows ----

int32_t NombreChoixCivilites() { return TableCivilites != nullptr ? XiNombre(TableCivilites) : 0; }
// One more than the records, for the "none" row on top; the list therefore has a row even without
// a table.
int32_t NombreChoixCursus() { return (TableCursus != nullptr ? XiNombre(TableCursus) : 0) + 1; }
int32_t NombreChoixCalendriers() { return TableCalendriers != nullptr ? XiNombre(TableCalendriers) : 0; }
int32_t NombreChoixSites() { return SitesDeLaBase().NombreSites() + 1; }

// Rows are numbered from 0 and choices from 1, hence n + 1. The first civility record is shown
// under the "none" text, and choosing it still gives that record's number.
std::string TexteChoixCivilite(int32_t n) {
  if (n == 0) return TraduireCle("SupConstAucune1");
  return NomCivilite(CiviliteDuChoix(n + 1));
}

// Both duration texts hand TexteHeure twice a number of slots, so equal lengths read the same:
// with 2 slots an hour, daily row 6 gives 12 and weekly row 3 gives 2 * 3 * 2 = 12.
std::string TexteChoixDureeCreneaux(int32_t n) { return TexteHeure(2 * n); }
std::string TexteChoixDureeHeures(int32_t n) { return TexteHeure(2 * n * Geometrie.CreneauxParHeure); }

// Row 0 is the added "none" row. Row 1 asks for CursusDuChoix(2), which takes the shift away again
// and reads rank 1.
std::string TexteChoixCursus(int32_t n) {
  if (n == 0) return TraduireCle("SupConstAucun1");
  return LibelleCursus(CursusDuChoix(n + 1));
}

std::string TexteChoixCalendrier(int32_t n) {
  if (n == 0) return TraduireCle(kCleDefautEdition);
  return NomCalendrier(CalendrierDuChoix(n + 1));
}

std::string TexteChoixSite(int32_t n) {
  if (n == 0) return TraduireCle("SupConstAucun1");
  // Sites are numbered from 0, so row 1 names index 0; SiteDuChoix(2) reaches the same index with
  // r - 2.
  return SitesDeLaBase().NomSiteDIndice(n - 1);
}

int32_t ChoisirCivilite() {
  const std::string titre = TraduireCle("SupConstCivilit\xE9s2");
  // Goes round again when the user asks for the list editor, with the rows counted anew each time.
  // A false answer from the editor returns 0, as if nothing had been chosen.
  for (;;) {
    if (!Ecran.ChoisirLigneListe)
      return Ecran.ChoisirLigne ? Ecran.ChoisirLigne(titre, NombreChoixCivilites(), 140, &TexteChoixCivilite) : 0;
    const int32_t choix = Ecran.ChoisirLigneListe(titre, NombreChoixCivilites(), 140, &TexteChoixCivilite, 3);
    if (choix != controls::kNouveauDemande) return choix;
    // The editor, then the pop-up again with what the list holds now.
    if (!controls::ServicesFicheSelection.EditerListeReference(3)) return 0;
  }
}

uint32_t CiviliteDuChoix(int32_t r) { return RecordDeRang(TableCivilites, kIndexNomCivilite, r); }
// The "none" row and a cancel both come out as 0, so callers have to recognise a cancel on the
// choice itself, before this conversion. SiteDuChoix works the same way.
uint32_t CursusDuChoix(int32_t r) { return r <= 1 ? 0 : RecordDeRang(TableCursus, kIndexCursusLibelleCode, r - 1); }
uint32_t CalendrierDuChoix(int32_t r) { return RecordDeRang(TableCalendriers, kIndexNomCalendrier, r); }
uint32_t SiteDuChoix(int32_t r) { return r <= 1 ? 0 : SitesDeLaBase().SiteDIndice(r - 2); }

// ---- Selection commands ----

std::vector<uint32_t> RessourcesSelectionnees() {
  // The selected rows are relations. When the service is missing or reports none, the selection
  // remembered for the current page is used instead; the relations are then turned into resource
  // numbers, which is what the setters expect.
  std::vector<uint32_t> relations;
  if (ServicesCadre.RelationsSelectionnees) relations = ServicesCadre.RelationsSelectionnees();
  if (relations.empty()) {
    const auto& e = shell::ZoneDonnees.Emplacements[shell::ZoneDonnees.GenreCourant];
    relations = VecteurDe(e.ElementsMemorises);
  }
  Selection rel(relations);
  Selection res(std::vector<uint32_t>{});
  RessourcesDesRelations(rel.e, res.e);
  return VecteurDe(res.e);
}

namespace {

// The first selected resource's kind is a part without the TD right or a class without the
// diplomas right: the message, and the command goes on (the setters check each resource again).
void AnnoncerDroitPremiere(const std::vector<uint32_t>& ressources) {
  if (ressources.empty() || TableRessources == nullptr) return;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressources.front()) && SansDroitClasseOuPartie()) RefusDroits();
  RestaurerPositionRessources();
}

// Splits the rooms the user may not touch from the others.
std::vector<uint32_t> SansSallesProtegees(const std::vector<uint32_t>& ressources, int32_t& protegees) {
  std::vector<uint32_t> gardees;
  protegees = 0;
  SauverPositionRessources();
  // A number that no longer finds a record is dropped without being counted as protected.
  // Protection is tested on rooms, and other kinds are kept.
  for (uint32_t r : ressources) {
    if (!XiAllerA(TableRessources, r)) continue;
    if (TableRessources->Genre == kGenreSalle && RessourceEnAccesLimite())
      ++protegees;
    else
      gardees.push_back(r);
  }
  RestaurerPositionRessources();
  return gardees;
}

const char* CleFamillesNonCreees(int32_t genreListe) {
  switch (genreListe) {
    case kGenreEnseignant: return "EcrRessoFamillesNonCreeesPourLesEnseignants";
    case kGenreSalle: return "EcrRessoFamillesNonCreeesPourLesSalles";
    default: return "EcrRessoFamillesNonCreeesPourLesDiplomes";
  }
}

}  // namespace

bool AffecterFamilleSelection() {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty() || TableRessources == nullptr) return false;
  const int32_t genreListe = GenreListeCourant();
  const uint8_t genre = GenreFamilleDeListe(genreListe);
  // Every kind's modify right before anything else (not only the classes' and parts').
  if (!DroitModifierFamillesElements(genre, ressources)) return false;
  int32_t protegees = 0;
  // Called for its count alone: one protected room stops the whole command here, while the room
  // count, site and headcount commands leave such rooms out and do the rest.
  SansSallesProtegees(ressources, protegees);
  if (protegees > 0) {
    InformerCle(protegees == 1 ? "EcrRessoUneFamilleNonModifiable" : "EcrRessoDesFamillesNonModifiables");
    return false;
  }
  if (NombreFamillesDuGenre(genre) == 0) {
    Informer(TraduireCle(CleFamillesNonCreees(genreListe)) + ".");
    return false;
  }
  if (!Ecran.ChoisirFamilles || !Ecran.ChoisirFamilles(genre, ressources, platform::TRect{})) return false;
  MarquerBaseModifiee();
  Rafraichir();
  return true;
}

bool AffecterCiviliteSelection() {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty()) return false;
  const int32_t choix = ChoisirCivilite();
  if (choix < 1) return false;
  Selection s(ressources);
  const bool fait = ModifierCiviliteSelection(s.e, CiviliteDuChoix(choix));
  // The sort and the refresh run whether or not the setter changed something.
  TrierSiCritere(kGenreEnseignant, 1);
  Rafraichir();
  return fait;
}

bool AffecterMatieresSelection() {
  if (!ServicesEdition.ChoisirMatieresEnseignants) return false;
  std::vector<uint32_t> relations;
  // Uses the relations as they are, without turning them into resources, and doesn't fall back on
  // the remembered selection: with no relation reported, nothing is done.
  if (ServicesCadre.RelationsSelectionnees) relations = ServicesCadre.RelationsSelectionnees();
  if (relations.empty() || !ServicesEdition.ChoisirMatieresEnseignants(relations)) return false;
  Rafraichir();
  return true;
}

bool AffecterMaxHeuresSelection(bool parJour) {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty()) return false;
  const int32_t valeur = ChoisirDuree(parJour);
  if (valeur < 0) return false;
  AnnoncerDroitPremiere(ressources);
  Selection s(ressources);
  const bool fait = parJour ? ModifierMaxHeuresJourSelection(s.e, valeur) : ModifierMaxHeuresHebdoSelection(s.e, valeur);
  const int32_t genre = GenreListeCourant();
  // The same criterion numbers as in EditerMaxHeures, so both ways of changing a maximum sort the
  // list alike.
  TrierSiCritere(genre, genre == kGenreEnseignant ? (parJour ? 45 : 46) : (parJour ? 8 : 9));
  Rafraichir();
  return fait;
}

bool AffecterCursusSelection() {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty() || !Ecran.ChoisirLigne) return false;
  const int32_t choix = Ecran.ChoisirLigne(TraduireCle("SupConstCursus1"), NombreChoixCursus(), 210, &TexteChoixCursus);
  if (choix < 1) return false;
  AnnoncerDroitPremiere(ressources);
  Selection s(ressources);
  // Choice 1 passes 0 on to the setter for the whole selection. The question EditerCursusClasse
  // asks about contributions already received isn't asked here.
  const bool fait = ModifierCursusSelection(s.e, CursusDuChoix(choix));
  Rafraichir();
  return fait;
}

bool AffecterCalendrierSelection() {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty() || !Ecran.ChoisirLigne) return false;
  const int32_t choix =
      Ecran.ChoisirLigne(TraduireCle("SupConstCalendriers1"), NombreChoixCalendriers(), 140, &TexteChoixCalendrier);
  if (choix < 1) return false;
  AnnoncerDroitPremiere(ressources);
  const uint32_t calendrier = CalendrierDuChoix(choix);
  // A rank that finds no record gives 0, and the command stops there rather than hand 0 to the
  // setter.
  if (calendrier == 0) return false;
  Selection s(ressources);
  const bool fait = ModifierCalendrierSelection(s.e, calendrier);
  Rafraichir();
  return fait;
}

bool PrendreEnCompteElevesSelection(bool oui) {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty()) return false;
  Selection s(ressources);
  // The wanted value is given outright, where the cell edit inverts what it finds, so a mixed
  // selection is asked to take one value.
  const bool fait = ModifierLiensSelonElevesSelection(s.e, oui);
  Rafraichir();
  return fait;
}

bool AffecterMotDePasseSelection() {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty() || !Ecran.SaisirMotDePasse) return false;
  std::string motDePasse;
  if (!Ecran.SaisirMotDePasse(TraduireCle("SupAffCoursMotDePasse"), 30, motDePasse)) return false;
  Selection s(ressources);
  const bool fait = ModifierMotDePasseSelection(s.e, motDePasse.substr(0, 30));
  MarquerBaseModifiee();
  TrierSiCritere(kGenreEnseignant, 55);
  Rafraichir();
  return fait;
}

bool AffecterNombreSallesSelection() {
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty() || !Ecran.SaisirNombre || TableRessources == nullptr) return false;
  // The entry opens on the first selected room's count, or on 1 if its record isn't found.
  int32_t nombre = 1;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressources.front())) nombre = TableRessources->Salle.NombreSalles;
  RestaurerPositionRessources();
  if (!Ecran.SaisirNombre(TraduireCle("EcrRessoNombreDeSalles"), 99, nombre)) return false;
  // A count of 0 can be typed, so it is refused here, before a room is touched.
  if (nombre <= 0) {
    InformerCle("EcrRessoValeurSaisieSupZero");
    return false;
  }
  // Two filters feed this count: protected rooms first, then resources that aren't rooms or for
  // which ControleNombreSalles answers 5 or more. With 6 rooms, 1 protected and 2 turned down, 3
  // go to the setter and a single message follows.
  int32_t refusees = 0;
  std::vector<uint32_t> gardees = SansSallesProtegees(ressources, refusees);
  std::vector<uint32_t> permises;
  // ControleNombreSalles isn't told which room it is about, so the cursor has to stand on that
  // room when it is called.
  SauverPositionRessources();
  for (uint32_t r : gardees)
    if (XiAllerA(TableRessources, r) && TableRessources->Genre == kGenreSalle && ControleNombreSalles(nombre) < 5)
      permises.push_back(r);
    else
      ++refusees;
  RestaurerPositionRessources();
  bool fait = false;
  if (!permises.empty()) {
    Selection s(permises);
    fait = ModifierNombreSallesSelection(s.e, nombre);
  }
  TrierSiCritere(kGenreSalle, 7);
  Rafraichir();
  if (refusees > 0) InformerCle("EcrRessoSalleNonModifiable");
  return fait;
}

bool AffecterSiteSelection() {
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreSalles) return false;
  const std::vector<uint32_t> ressources = RessourcesSelectionnees();
  if (ressources.empty() || !Ecran.ChoisirLigne) return false;
  const int32_t choix = Ecran.ChoisirLigne(TraduireCle("EcrEditionSites"), NombreChoixSites(), 140, &TexteChoixSite);
  if (choix < 1) return false;
  int32_t protegees = 0;
  std::vector<uint32_t> permises;
  SauverPositionRessources();
  for (uint32_t r : ressources) {
    if (!XiAllerA(TableRessources, r)) continue;
    // A room that follows its group is left out without being counted, so it doesn't bring up the
    // message at the end.
    const uint32_t groupe = GroupeDeSallesDe(r);
    if (groupe != 0 && groupe != r) continue;  // a room of a room group follows its group
    if (RessourceEnAccesLimite())
      ++protegees;
    else
      permises.push_back(r);
  }
  RestaurerPositionRessources();
  bool fait = false;
  if (!permises.empty()) {
    Selection s(permises);
    fait = ModifierSiteSelection(s.e, SiteDuChoix(choix));
  }
  TrierSiCritere(kGenreSalle, 3);
  Rafraichir();
  if (protegees > 0) InformerCle("EcrRessoSalleNonModifiable");
  return fait;
}

bool AffecterEffectifSelection() {
  std::vector<uint32_t> ressources = RessourcesSelectionnees();
  const int32_t genreListe = GenreListeCourant();
  if (genreListe == kGenreGroupe && TableRessources != nullptr) {
    // In the groups page only the groups themselves.
    SauverPositionRessources();
    // The order of the || matters: the kind is read after the cursor has reached the record, and a
    // record that can't be found is removed.
    std::erase_if(ressources, [](uint32_t r) { return !XiAllerA(TableRessources, r) || TableRessources->Genre != kGenreGroupe; });
    RestaurerPositionRessources();
  }
  if (ressources.empty() || !Ecran.SaisirNombre || TableRessources == nullptr) return false;
  int32_t nombre = 0;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressources.front())) nombre = TableRessources->EffectifSaisi;
  RestaurerPositionRessources();
  // Rooms and the other kinds keep this number in the same field and use the same setter; the page
  // changes just the title of the entry.
  const char* cle = shell::ZoneDonnees.GenreCourant == shell::kGenreSalles ? "EcrRessoCapacite" : "EcrRessoEffectif";
  if (!Ecran.SaisirNombre(TraduireCle(cle), 99999, nombre)) return false;
  AnnoncerDroitPremiere(ressources);
  int32_t protegees = 0;
  const std::vector<uint32_t> permises = SansSallesProtegees(ressources, protegees);
  bool fait = false;
  if (!permises.empty()) {
    Selection s(permises);
    fait = ModifierEffectifSelection(s.e, nombre);
  }
  TrierSiCritere(genreListe, genreListe == kGenreSalle ? 6 : genreListe == kGenreGroupe ? 4 : 5);
  Rafraichir();
  if (protegees > 0) InformerCle("EcrRessoSalleNonModifiable");
  return fait;
}

std::vector<CommandeSelection> CommandesSelectionCourantes() {
  const int32_t genre = GenreListeCourant();
  const shell::TypeGenreDonnees donnees = shell::ZoneDonnees.GenreCourant;
  if (donnees != shell::kGenreEnseignants && donnees != shell::kGenreDiplomes && donnees != shell::kGenreRegroupements &&
      donnees != shell::kGenreSalles)
    return {};
  // Kept as a function and run on demand, so it judges the selection and the access mode of that
  // moment, not those of when the list was built.
  const auto modification = [] { return !ConsultationEdition() && !RessourcesSelectionnees().empty(); };
  std::vector<CommandeSelection> c;
  // Groups get no family command: GenreFamilleDeListe has no case for them and would take them for
  // rooms.
  if (genre != kGenreGroupe) c.push_back({"EcrRessoAffecterUneFamille", modification, &AffecterFamilleSelection});
  if (genre == kGenreEnseignant) {
    c.push_back({"EcrRessoAffecterUneCivilite", modification, &AffecterCiviliteSelection});
    c.push_back({"EcrRessoModifierLesMatieres",
                 [modification] { return modification() && static_cast<bool>(ServicesEdition.ChoisirMatieresEnseignants); },
                 &AffecterMatieresSelection});
    c.push_back({"EcrRessoAffecterUnMotDePasse", modification, &AffecterMotDePasseSelection});
  }
  if (genre == kGenreEnseignant || genre == kGenreClasse) {
    c.push_back({"EcrRessoAffecterMaxHeuresJour", modification, [] { return AffecterMaxHeuresSelection(true); }});
    c.push_back({"EcrRessoAffecterMaxHeuresHebdo", modification, [] { return AffecterMaxHeuresSelection(false); }});
  }
  if (genre == kGenreClasse) {
    c.push_back({"EcrRessoAffecterUnCursus", modification, &AffecterCursusSelection});
    c.push_back({"EcrRessoAffecterUnCalendrier", modification, &AffecterCalendrierSelection});
    c.push_back({"EcrRessoAvecLesEleves", modification, [] { return PrendreEnCompteElevesSelection(true); }});
    c.push_back({"EcrRessoSansLesEleves", modification, [] { return PrendreEnCompteElevesSelection(false); }});
  }
  if (genre == kGenreSalle) {
    c.push_back({"EcrRessoAffecterNombreSalles", modification, &AffecterNombreSallesSelection});
    c.push_back({"EcrRessoModifierLeSite",
                 [modification] { return modification() && SitesDeLaBase().SitesActifs(); },
                 &AffecterSiteSelection});
  }
  if (genre != kGenreEnseignant)
    c.push_back({genre == kGenreSalle ? "EcrRessoAffecterUneCapacite" : "EcrRessoAffecterUnEffectif", modification,
                 &AffecterEffectifSelection});
  return c;
}

std::vector<CommandeMenuListe> CommandesMenusListes() {
  // Only the resource pages' commands are built here: on another page (subjects, students,
  // modules...) the item counts as not installed, so the menus keep it disabled rather than
  // offering a click that does nothing.
  const auto pageRessources = [] {
    const shell::TypeGenreDonnees g = shell::ZoneDonnees.GenreCourant;
    return g == shell::kGenreEnseignants || g == shell::kGenreDiplomes || g == shell::kGenreRegroupements ||
           g == shell::kGenreSalles;
  };
  // The tag is ignored: being on a resource page is enough to enable the item, and the command
  // itself then deals with an empty selection.
  const auto surPage = [pageRessources](int32_t) { return pageRessources(); };
  // Adapts a command without arguments to a menu handler: the page is tested again at the click,
  // and the command's result is dropped.
  const auto sur = [pageRessources](bool (*commande)()) {
    return [pageRessources, commande](int32_t) {
      if (pageRessources()) commande();
    };
  };
  return {
      {"CmdAffecterFamilleClick", sur(&AffecterFamilleSelection), surPage},
      {"CmdAffecterCiviliteClick", sur(&AffecterCiviliteSelection), surPage},
      // The maxima also on the subjects page, for its selected subjects.
      {"CmdAffecterMaxHeuresClick",
       [pageRessources](int32_t tag) {
         // Tag 1 is the daily maximum. On a resource page another tag means the weekly one, while
         // the subjects page accepts just 1 and 2.
         if (pageRessources()) AffecterMaxHeuresSelection(tag == 1);
         else if (shell::ZoneDonnees.GenreCourant == shell::kGenreMatieres && (tag == 1 || tag == 2))
           AffecterMaxHeuresMatieres(tag == 1, MatieresSelectionnees());
       },
       [pageRessources](int32_t tag) {
         return (pageRessources() || shell::ZoneDonnees.GenreCourant == shell::kGenreMatieres) && (tag == 1 || tag == 2);
       }},
      {"CmdAffecterCursusClick", sur(&AffecterCursusSelection), surPage},
      {"CmdAffecterCalendrierClick", sur(&AffecterCalendrierSelection), surPage},
      {"CmdPrendreEnCompteOuNonElevesClick",
       [pageRessources](int32_t tag) {
         // Tag 1 takes the pupils into account and another value doesn't; the test that follows
         // enables the item for tags 1 and 2 alone.
         if (pageRessources()) PrendreEnCompteElevesSelection(tag == 1);
       },
       [pageRessources](int32_t tag) { return pageRessources() && (tag == 1 || tag == 2); }},
      {"CmdAffecterMotDePasseClick", sur(&AffecterMotDePasseSelection), surPage},
      // The owners: subjects, students, teachers, diplomas and groups.
      {"CmdModifierProprioClick", [](int32_t) { OuvrirProprietaire(); },
       [](int32_t) {
         const shell::TypeGenreDonnees g = shell::ZoneDonnees.GenreCourant;
         return g == shell::kGenreMatieres || g == shell::kGenreEleves || g == shell::kGenreEnseignants ||
                g == shell::kGenreDiplomes || g == shell::kGenreRegroupements;
       }},
      {"CmdAffecterNbSallesClick", sur(&AffecterNombreSallesSelection), surPage},
      {"CmdModifierUnSiteSalleClick", sur(&AffecterSiteSelection), surPage},
      {"CmdAffecterEffectifClick", sur(&AffecterEffectifSelection), surPage},
      // The taught subjects only once their window is built.
      {"CmdModifierMatiereClick", sur(&AffecterMatieresSelection),
       [pageRessources](int32_t) { return pageRessources() && static_cast<bool>(ServicesEdition.ChoisirMatieresEnseignants); }},
  };
}

}  // namespace velcor::ecrans
