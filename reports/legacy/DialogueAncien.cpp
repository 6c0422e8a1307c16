/*
 * Runs the print dialogs of the older path in two halves: a widget-free logic object that holds
 * the state of each named control, and a Qt form built from that state. A user action goes from
 * the widget to the logic (`Presser`, `Choisir`, `Saisir`, or a tick followed by `Clic`), which
 * may change other controls. `Afficher` then copies the whole state back to the widgets and
 * `Suivre` closes the form once `ResultatModal` is nonzero. Controls have to be declared before
 * the form is built, parents ahead of their children. Choices also go through shared globals such
 * as `ChoixRessourcesImpression`, `SemainesImprimees` and `MemoireDialogueImpression`, which carry
 * them from one dialog to the next.
 */
#include "reports/legacy/DialogueAncien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "controls/ObjetDomaine.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Sites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/FicheZoom.h"
#include "grid/Planning.h"
#include "grid/PlanningHebdomadaire.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/VclPrStp.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/timetable/VclPrevi.h"

namespace velcor::rapports::ancien {

// The last test wins: with `GenreDonnees` 5 the index is 2 whatever the printed kind. Otherwise
// kinds 0, 1 and 5 keep their own index and 2 to 4 share index 2; a kind above 5 leaves the
// previous index in place.
void FixerIndiceParametresGrilles(const TContexteDialogueAncien& contexte) {
  if (GenreImprime <= 1 || GenreImprime == 5) IndiceParametresImpression = GenreImprime;
  if (GenreImprime >= 2 && GenreImprime <= 4) IndiceParametresImpression = 2;
  if (contexte.GenreDonnees == 5) IndiceParametresImpression = 2;
}

// Leaves `GenreImpressionPlanning` alone when neither planning is displayed, and also for printed
// kinds other than 0, 2 and 5, so the earlier value survives in those cases. `GenreDonnees` 0 is
// tested first and gives 3 for any printed kind.
void FixerIndiceParametresPlannings(const TContexteDialogueAncien& contexte) {
  if (!contexte.AffichagePlanning && !contexte.AffichagePlanningHebdomadaire) return;
  if (contexte.GenreDonnees == 0) {
    GenreImpressionPlanning = 3;
  } else if (GenreImprime == 0 || GenreImprime == 2 || GenreImprime == 5) {
    GenreImpressionPlanning = GenreImprime == 0 ? 0 : GenreImprime == 2 ? 1 : 2;
  }
}

// Takes the counts of the selection (s), the extraction (e) and the total (t), and offers only
// choices that differ from one another. With s=3, e=3, t=10 the selection equals the extraction,
// so extraction and total are offered and extraction (1) is ticked; with s=2, e=10, t=10 the
// extraction equals the total, so selection and total are offered and selection (0) is ticked.
TChoixRessourcesDialogue RegleChoixRessources(int32_t s, int32_t e, int32_t t) {
  if (t == 0) return {false, false, false, 0, false};
  if (e == 0) return {false, false, true, 2, true};
  // Has to come before the plain `s == 0` test, which would otherwise offer an extraction
  // identical to the total.
  if (s == 0 && e == t) return {false, false, true, 2, true};
  if (s == 0) return {false, true, true, 1, true};
  // Tested before `s == e`, so when all three counts are equal the selection stays offered and
  // ticked rather than the extraction.
  if (e == t) return {true, false, true, 0, true};
  if (s == e) return {false, true, true, 1, true};
  return {true, true, true, 0, true};
}

// Takes the first row of the table able to hold n grids, so a page may keep empty places: 7 grids
// use the row for 8, that is 2 across and 4 down in portrait, 4 across and 2 down in landscape.
// Outside 1 to 49 there is no answer.
std::optional<std::pair<int32_t, int32_t>> DisposerGrillesParPage(int32_t n, bool portrait) {
  // Grids per page: across x down in portrait (landscape exchanges them).
  struct Ligne {
    int32_t jusqua, x, y;
  };
  // Rows must stay in ascending order of `jusqua`, since the search stops at the first one that is
  // large enough. The last row has to match the upper bound tested below.
  static constexpr Ligne kTable[] = {{1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 2, 2},   {6, 2, 3},   {8, 2, 4},
                                     {9, 3, 3},   {10, 2, 5},  {12, 3, 4},  {15, 3, 5},  {16, 4, 4},  {18, 3, 6},
                                     {20, 4, 5},  {25, 5, 5},  {36, 6, 6},  {49, 7, 7}};
  if (n < 1 || n > 49) return std::nullopt;
  for (const Ligne& l : kTable)
    if (n <= l.jusqua) return portrait ? std::pair{l.x, l.y} : std::pair{l.y, l.x};
  return std::nullopt;
}

// Arranges n days on the page, worked out for landscape and exchanged for portrait. Five days give
// 3 across and 2 down in landscape, 2 across and 3 down in portrait; as one table they give 5 by
// 1, or 1 by 5 in portrait. Any n outside 2 to 6 gives a single cell.
std::pair<int32_t, int32_t> DisposerJoursEnchaines(int32_t n, bool portrait, bool unTableau) {
  int32_t x = 1, y = 1;  // landscape across x down
  // Four to six days go in one line only as a single table; two or three do so either way. This
  // test must precede the block arrangements below, which would otherwise take those counts.
  if (n == 2 || n == 3 || (n >= 4 && n <= 6 && unTableau)) {
    x = n;
  } else if (n == 4) {
    x = y = 2;
  } else if (n == 5 || n == 6) {
    x = 3;
    y = 2;
  }
  return portrait ? std::pair{y, x} : std::pair{x, y};
}

// Keeps at least 100 units of page between two opposite margins. For an extent of 2970 and an
// opposite margin of 100, a value of 2900 is reduced to 2770; if the opposite margin alone leaves
// no room, the answer is 0 rather than a negative number. The 99 ceiling applies only to a value
// that had to be reduced: a margin that fits is returned as it is.
int32_t MargeCorrigee(int32_t valeur, int32_t opposee, int32_t etendue, bool plafond99) {
  if (etendue >= valeur + opposee + 100) return valeur;
  int32_t marge = std::max(0, etendue - opposee - 100);
  if (plafond99 && marge >= 100) marge = 99;
  return marge;
}

// Writes a number of tenths with one decimal and the caller's separator: 125 becomes 12,5 or 12.5,
// and 7 becomes 0,7.
std::string TexteMarge(int32_t dixiemes, char separateur) {
  return std::to_string(dixiemes / 10) + separateur + std::to_string(dixiemes % 10);
}

// List items counting from 1, so item i shows the number i + 1; empty when n is zero or negative.
std::vector<std::string> Nombres(int32_t n) {
  std::vector<std::string> v;
  for (int32_t i = 1; i <= n; ++i) v.push_back(std::to_string(i));
  return v;
}

// --- Logic ---------------------------------------------------------------------------------------

TEtatControle& TLogiqueDialogueAncien::C(const std::string& nom) {
  // A name that was never declared throws instead of creating an entry, so a mistyped control name
  // shows at its first use. Code shared between dialogs may therefore only touch controls that the
  // current dialog has declared.
  const auto it = index_.find(nom);
  if (it == index_.end()) throw std::out_of_range("dialog control " + nom);
  return controles_[it->second];
}
const TEtatControle& TLogiqueDialogueAncien::C(const std::string& nom) const {
  // Removing const is harmless here because the other overload only looks the name up and changes
  // nothing itself.
  return const_cast<TLogiqueDialogueAncien*>(this)->C(nom);
}

// Appends a control and indexes it by name. Declaration order matters: the form creates and places
// its widgets in that order, and a child declared ahead of its group makes `Construire` throw.
// `exclusif` names the set of buttons in which one press clears the others; empty means no set.
TEtatControle& TLogiqueDialogueAncien::Ajouter(TGenreControle genre, const std::string& nom, const std::string& cle,
                                               const std::string& parent, const std::string& exclusif) {
  if (index_.count(nom) != 0) throw std::logic_error("dialog control declared twice: " + nom);
  TEtatControle c;
  c.Genre = genre;
  c.Nom = nom;
  c.Cle = cle;
  c.Parent = parent;
  c.Exclusif = exclusif;
  // The size before the append is the position the new control will take; after `push_back` it
  // would be one too far.
  index_[nom] = controles_.size();
  controles_.push_back(std::move(c));
  return controles_.back();
}

// Runs the click handler only when the tick really changes, so setting a box to the state it
// already has triggers nothing.
void TLogiqueDialogueAncien::Cocher(const std::string& nom, bool coche) {
  TEtatControle& c = C(nom);
  if (c.Coche == coche) return;
  c.Coche = coche;
  Clic(nom);
}

// Acts as a user's press: clears the control's exclusive set, ticks it and runs its click handler,
// even if it was ticked already. Unlike `Cocher`, it can be used to replay the effects of a
// choice, as `RestaurerMemoire` does.
void TLogiqueDialogueAncien::Presser(const std::string& nom) {
  TEtatControle& c = C(nom);
  if (!c.Exclusif.empty())
    for (TEtatControle& autre : controles_)
      if (autre.Exclusif == c.Exclusif) autre.Coche = false;
  // The loop above has cleared this control along with the rest of its set, so the tick has to
  // come after it.
  C(nom).Coche = true;
  Clic(nom);
}

// Stores the item before calling `Change`, whose handlers read the new value from the state and
// may correct it or another list.
void TLogiqueDialogueAncien::Choisir(const std::string& nom, int32_t item) {
  C(nom).Item = item;
  Change(nom);
}

void TLogiqueDialogueAncien::Saisir(const std::string& nom, const std::string& texte) {
  C(nom).Texte = texte;
  Change(nom);
}

TEtatControle& TLogiqueDialogueAncien::DeclarerGroupe(const std::string& nom, const std::string& cle,
                                                      const std::string& parent, int32_t colonnes) {
  TEtatControle& g = Ajouter(TGenreControle::Groupe, nom, cle, parent);
  g.Colonnes = colonnes;
  return g;
}

// Declares the part common to the dialogs: the choice of resources, the period group and the
// buttons. The period group and three of the buttons take their names from the caller, whose click
// handling must use the same ones. The three count labels have no key because
// `AppliquerChoixRessources` writes their text.
void TLogiqueDialogueAncien::DeclarerCadre(const std::string& periode, const std::string& imprimer,
                                           const std::string& configurer, const std::string& retour) {
  using K = TGenreControle;
  DeclarerGroupe("GroupBoxChoix", "SupConstRessources_\xE0_imprimer4", "", 2);
  Ajouter(K::Radio, "RadioBtnSelection", "SupConstS\xE9lection2", "GroupBoxChoix", "Choix");
  Ajouter(K::Etiquette, "NbSelection", "", "GroupBoxChoix");
  Ajouter(K::Radio, "RadioBtnExtraction", "SupConstExtraction1", "GroupBoxChoix", "Choix");
  Ajouter(K::Etiquette, "NbExtraction", "", "GroupBoxChoix");
  Ajouter(K::Radio, "RadioBtnTotalite", "SupConstTout1", "GroupBoxChoix", "Choix");
  Ajouter(K::Etiquette, "NbTout", "", "GroupBoxChoix");
  // The literal is cut after the accented byte because the next letter, f, is a hexadecimal digit:
  // in one piece the escape would swallow it. Keys hold single-byte accented characters and must
  // match the translation keys byte for byte.
  DeclarerGroupe(periode, "SupConstD\xE9" "finition_de_la_p\xE9riode_dimpression7", "", 3);
  Ajouter(K::Domaine, "DomaineImp", "", periode);
  Ajouter(K::Bouton, imprimer, "SupConstImprimer1", "");
  Ajouter(K::Bouton, "BtnPrevoir", "SupConstAper\xE7u_avant_impression4", "");
  Ajouter(K::Bouton, configurer, "SupConstConfigurer1", "");
  Ajouter(K::Bouton, retour, "SupConstRetour1", "");
}

void TLogiqueDialogueAncien::DeclarerCases(const std::string& groupe,
                                           std::initializer_list<std::pair<std::string, const char*>> cases) {
  for (const auto& [nom, cle] : cases) Ajouter(TGenreControle::Case, nom, cle, groupe);
}

// Two radio buttons, long and short wording, forming their own exclusive set named after the long
// one; several pairs can thus sit in one group without clearing each other.
void TLogiqueDialogueAncien::DeclarerPaire(const std::string& groupe, const std::string& nomLong, const char* cleLong,
                                           const char* cleCourt) {
  Ajouter(TGenreControle::Radio, nomLong, cleLong, groupe, nomLong);
  Ajouter(TGenreControle::Radio, NomCourt(nomLong), cleCourt, groupe, nomLong);
}

// Keeps at least one of three title boxes ticked after a click. If the code box is unticked with
// nothing else ticked, the name box takes over; if the name or long label box is unticked and
// neither of those remains, the code box does. The replacement is ticked directly in the state, so
// no second click handler runs.
void TLogiqueDialogueAncien::TroisCasesTitre(const std::string& clic, const char* code, const char* nom,
                                             const char* libelleLong) {
  if (clic == code) {
    if (!Coche(code) && !Coche(libelleLong)) C(nom).Coche = true;
  } else if (!Coche(nom) && !Coche(libelleLong)) {
    C(code).Coche = true;
  }
}

// The same rule for two boxes: unticking the last one ticks the other, so a title cannot end up
// with neither.
void TLogiqueDialogueAncien::DeuxCasesTitre(const std::string& clic, const char* code, const char* nom) {
  if (clic == code && !Coche(code)) C(nom).Coche = true;
  if (clic == nom && !Coche(nom)) C(code).Coche = true;
}

// Enables the wording options of a content box only while that box is ticked. An empty `seule`
// refreshes all of them, as needed after loading; otherwise only the options of the named box are
// touched. The two pairs passed in are those whose name varies between dialogs, given without
// their Long or Court ending.
void TLogiqueDialogueAncien::ActiverDependances(const std::string& paireProf, const std::string& paireSalle,
                                                const std::string& seule) {
  const std::pair<std::string, std::string> dependances[] = {
      {"ContenirProfMatiere", "ContenirProfMatiere"}, {"ContenirClasseMatiere", "ContenirClasseMatiere"},
      {"ContenirTDMatiere", "ContenirTDMatiere"},     {"ContenirOptMatiere", "ContenirOptMatiere"},
      {"ContenirSalleMatiere", "ContenirSalleMatiere"}, {"ContenirProfClasse", paireProf},
      {"ContenirSalleClasse", paireSalle}};
  // Each box governs both radios of its pair, whose ticks are kept while disabled, so the earlier
  // wording returns when the box is ticked again.
  for (const auto& [boite, paire] : dependances)
    if (seule.empty() || seule == boite) C(paire + "Long").Active = C(paire + "Court").Active = Coche(boite);
  // The title and first name options of a teacher follow the box of their own section, their names
  // being built from the same middle part.
  for (const char* p : {"Classe", "TD", "Opt", "Salle"}) {
    const std::string boite = std::string("Contenir") + p + "Prof";
    if (seule.empty() || seule == boite)
      C(std::string("Contenir") + p + "CivProf").Active = C(std::string("Contenir") + p + "PrenomProf").Active = Coche(boite);
  }
}

// The field names must remain those known to `NomMarge` and `ChangeCommun`, which find the side of
// the page from the name.
void TLogiqueDialogueAncien::DeclarerMarges(const std::string& groupe) {
  static const char* const kChamps[][2] = {{"Label28", "SupConstHaut1"}, {"Label26", "SupConstBas1"},
                                           {"Label27", "SupConstGauche1"}, {"Label25", "SupConstDroite1"}};
  static const char* const kNoms[] = {"EditHaut", "EditBas", "EditGauche", "EditDroite"};
  for (int i = 0; i < 4; ++i) {
    Ajouter(TGenreControle::Etiquette, kChamps[i][0], kChamps[i][1], groupe);
    Ajouter(TGenreControle::Saisie, kNoms[i], "", groupe);
  }
}

// Both buttons are handled by `ClicCommun`, which writes the choice to `PrioriteVitesse` at once;
// only the label of the quality button differs between dialogs.
void TLogiqueDialogueAncien::DeclarerPriorite(const std::string& groupe, const char* cleQualite) {
  Ajouter(TGenreControle::Radio, "BtnQualite", cleQualite, groupe, "Priorite");
  Ajouter(TGenreControle::Radio, "BtnVitesse", "SupConstLa_vitesse2", groupe, "Priorite");
}

// Two independent exclusive sets in one group: the kind of background, then where the colour comes
// from. The second matters only for the course colour background, and `AfficherCouleurs` hides it
// otherwise.
void TLogiqueDialogueAncien::DeclarerCouleurs(const std::string& groupe) {
  using K = TGenreControle;
  Ajouter(K::Radio, "SansFontSur", "SupConstFond_blanc_dans_tous_les_cours6", groupe, "Fond");
  Ajouter(K::Radio, "FontGrisSur1", "SupConstFond_uni_dans_tous_les_cours6", groupe, "Fond");
  Ajouter(K::Radio, "FontCouleurSur1", "SupConstFond_de_la_couleur_du_cours6", groupe, "Fond");
  Ajouter(K::Radio, "CouleurTypologie", "SupConstCouleur_de_la_typologie4", groupe, "Couleur");
  Ajouter(K::Radio, "CouleurMatiere", "SupConstCouleur_de_la_mati\xE8re5", groupe, "Couleur");
  Ajouter(K::Radio, "CouleurSite", "EcrPParmCouleurduSite", groupe, "Couleur");
}

// Turns stored flags that may contradict each other into exactly one tick per set. A uniform
// background wins over a coloured one, the subject's colour over the site's, and white and
// typology are what remains when nothing else applies. The order of the assignments counts, as the
// later ones read the earlier ticks.
void TLogiqueDialogueAncien::ChargerCouleurs(bool fondUni, bool fondCouleur, bool couleurMatiere, bool couleurSite) {
  C("FontGrisSur1").Coche = fondUni;
  C("FontCouleurSur1").Coche = !fondUni && fondCouleur;
  C("SansFontSur").Coche = !C("FontGrisSur1").Coche && !C("FontCouleurSur1").Coche;
  // Without site management a site colour shows as the subject's.
  C("CouleurMatiere").Coche = couleurMatiere || (couleurSite && !Contexte.SitesActifs);
  C("CouleurSite").Coche = !C("CouleurMatiere").Coche && couleurSite && Contexte.SitesActifs;
  C("CouleurTypologie").Coche = !C("CouleurMatiere").Coche && !C("CouleurSite").Coche;
  // The ticks above are written straight to the state without a click, so the visibility that a
  // click would have refreshed is set here.
  AfficherCouleurs();
}

// Changes visibility only: the chosen colour source stays ticked while hidden and comes back with
// the coloured background.
void TLogiqueDialogueAncien::AfficherCouleurs() {
  const bool couleur = Coche("FontCouleurSur1");
  C("CouleurTypologie").Visible = C("CouleurMatiere").Visible = couleur;
  C("CouleurSite").Visible = couleur && Contexte.SitesActifs;
}

// The start list labels boundaries 0 to N-1 and the end list 1 to N, so the same item number in
// both denotes the same slot. Choosing item 4 in both prints the single slot between boundaries 4
// and 5, and `OrdonnerListes` can compare the two item numbers directly.
void TLogiqueDialogueAncien::RemplirCreneaux(int32_t premier, int32_t dernier) {
  std::vector<std::string> debuts, fins;
  for (int32_t d = 0; d < Geometrie.CreneauxParJour; ++d) debuts.push_back(LibelleHeure(0, d));
  for (int32_t d = 1; d <= Geometrie.CreneauxParJour; ++d) fins.push_back(LibelleHeure(1, d));
  C("DebutHeure").Elements = debuts;
  C("FinHeure").Elements = fins;
  C("DebutHeure").Item = premier;
  C("FinHeure").Item = dernier;
}

// Handles the clicks that the dialogs share and answers false for any other name, so that a dialog
// can go on with its own controls.
bool TLogiqueDialogueAncien::ClicCommun(const std::string& nom) {
  if (nom == "RadioBtnSelection" || nom == "RadioBtnExtraction" || nom == "RadioBtnTotalite") {
    ChoixRessourcesImpression = nom == "RadioBtnSelection" ? 0 : nom == "RadioBtnExtraction" ? 1 : 2;
  } else if (nom == "BtnQualite" || nom == "BtnVitesse") {
    PrioriteVitesse = nom == "BtnVitesse" ? 1 : 0;
  } else if (nom == "SansFontSur" || nom == "FontGrisSur1" || nom == "FontCouleurSur1") {
    AfficherCouleurs();
  } else {
    return false;
  }
  return true;
}

// Counterpart of `ClicCommun` for edited fields and lists. `planning` only affects the margins,
// through their ceiling and decimal separator.
bool TLogiqueDialogueAncien::ChangeCommun(const std::string& nom, bool planning) {
  if (nom == "EditGauche" || nom == "EditHaut" || nom == "EditDroite" || nom == "EditBas") {
    // Sides are numbered left 0, top 1, right 2, bottom 3, as in `NomMarge` and `MargeMaquette`;
    // the three must agree.
    CorrigerMarge(nom == "EditGauche" ? 0 : nom == "EditHaut" ? 1 : nom == "EditDroite" ? 2 : 3, planning);
  } else if (nom == "DebutHeure" || nom == "FinHeure") {
    // Passes whether the start list was the one edited, since the list just changed keeps its
    // value and the other follows.
    OrdonnerListes("DebutHeure", "FinHeure", nom == "DebutHeure");
  } else if (nom == "TailleStandard" || nom == "TailleMinimale") {
    OrdonnerListes("TailleMinimale", "TailleStandard", nom == "TailleMinimale");
  } else if (nom == "PieddePage") {
    Maquette.PiedDePage = !C(nom).Texte.empty();
  } else if (nom == "NomDuFont") {
    // The chosen font is kept as text as well as an item number. The bounds test covers item -1,
    // the state of an empty font list.
    TEtatControle& l = C(nom);
    if (l.Item >= 0 && l.Item < static_cast<int32_t>(l.Elements.size())) l.Texte = l.Elements[static_cast<size_t>(l.Item)];
  } else {
    return false;
  }
  return true;
}

// Reads the margins in tenths from the fields, in the order left, top, right, bottom, and not from
// the mock-up.
std::array<int32_t, 4> TLogiqueDialogueAncien::MargesSaisies() const {
  return {DixiemesDeTexte(C("EditGauche").Texte), DixiemesDeTexte(C("EditHaut").Texte),
          DixiemesDeTexte(C("EditDroite").Texte), DixiemesDeTexte(C("EditBas").Texte)};
}

// Gives a writable reference to the mock-up's margin. With this numbering the opposite side is
// always two further on, modulo 4, which `CorrigerMarge` relies on.
int32_t& TLogiqueDialogueAncien::MargeMaquette(int32_t cote) {
  switch (cote) {
    case 0: return Maquette.MargeGauche;
    case 1: return Maquette.MargeHaut;
    case 2: return Maquette.MargeDroite;
    default: return Maquette.MargeBas;
  }
}

std::string TLogiqueDialogueAncien::NomMarge(int32_t cote) const {
  static const char* const kNoms[] = {"EditGauche", "EditHaut", "EditDroite", "EditBas"};
  return kNoms[cote & 3];
}

// Checks an edited margin against the page and the opposite margin, then updates the mock-up and,
// if needed, the field.
void TLogiqueDialogueAncien::CorrigerMarge(int32_t cote, bool planning) {
  const bool verticale = cote == 1 || cote == 3;
  const bool paysage = !Maquette.Portrait;
  // The page sizes are those of the upright sheet. Top and bottom margins are measured along its
  // height in portrait but along its width in landscape, and the reverse for left and right, which
  // is what comparing the two flags expresses.
  const int32_t etendue = verticale == paysage ? Maquette.LargeurPage : Maquette.HauteurPage;
  TEtatControle& champ = C(NomMarge(cote));
  const int32_t valeur = DixiemesDeTexte(champ.Texte);
  // The opposite margin comes from the mock-up, which holds the last corrected value, so the
  // margin just edited is the one that gives way.
  const int32_t marge = MargeCorrigee(valeur, MargeMaquette((cote + 2) % 4), etendue, planning);
  MargeMaquette(cote) = marge;
  // The text is rewritten only after a correction, so an accepted entry stays as the user typed
  // it.
  if (marge != valeur) champ.Texte = TexteMarge(marge, planning ? ',' : '.');
}

// Answers 0 both when no item is chosen and when the item does not begin with a number, so callers
// must treat 0 as no number.
int32_t TLogiqueDialogueAncien::NombreDeListe(const std::string& nom) const {
  const TEtatControle& c = C(nom);
  if (c.Item < 0 || c.Item >= static_cast<int32_t>(c.Elements.size())) return 0;
  try {
    return std::stoi(c.Elements[static_cast<size_t>(c.Item)]);
  } catch (const std::exception&) {
    return 0;
  }
}

// Applies `RegleChoixRessources` to the three buttons and their count labels. The ticks are set
// without a click, hence the explicit update of `ChoixRessourcesImpression`, which `ClicCommun`
// would otherwise make.
TChoixRessourcesDialogue TLogiqueDialogueAncien::AppliquerChoixRessources() {
  const TChoixRessourcesDialogue r =
      RegleChoixRessources(Contexte.NombreSelection, Contexte.NombreExtraction, Contexte.NombreTotal);
  // Without a label function in the context the bare count in brackets is shown, so the logic also
  // works with a context filled by hand.
  const auto libelle = [this](int32_t n) { return Contexte.LibelleNombre ? Contexte.LibelleNombre(n) : "(" + std::to_string(n) + ")"; };
  C("NbSelection").Texte = libelle(Contexte.NombreSelection);
  C("NbExtraction").Texte = libelle(Contexte.NombreExtraction);
  C("NbTout").Texte = libelle(Contexte.NombreTotal);
  C("RadioBtnSelection").Active = C("NbSelection").Active = r.Selection;
  C("RadioBtnExtraction").Active = C("NbExtraction").Active = r.Extraction;
  C("RadioBtnTotalite").Active = C("NbTout").Active = r.Tout;
  C("RadioBtnSelection").Coche = r.Coche == 0;
  C("RadioBtnExtraction").Coche = r.Coche == 1;
  C("RadioBtnTotalite").Coche = r.Coche == 2;
  ChoixRessourcesImpression = r.Coche;
  return r;
}

// Brings back the choices of an earlier dialog, and does nothing until `Memoriser` has run once.
// The resource choice goes through `Presser` so that its click handler also updates the shared
// choice.
void TLogiqueDialogueAncien::RestaurerMemoire() {
  if (!MemoireDialogueRemplie) return;
  static const char* const kBoutons[] = {"RadioBtnSelection", "RadioBtnExtraction", "RadioBtnTotalite"};
  // The index is capped at 2, the last button, so a larger stored value cannot read past the
  // table.
  Presser(kBoutons[std::min<uint8_t>(MemoireDialogueImpression.ChoixMemorise, 2)]);
  CalendrierEdite = MemoireDialogueImpression.CalendrierMemorise;
  SemainesImprimees = MemoireDialogueImpression.SemainesMemorisees;
  // Editing works on `SemainesEditees`; the printed weeks change only when `Memoriser` copies them
  // back.
  SemainesEditees = SemainesImprimees;
}

// Stores the choice, the calendar and the edited weeks for the next dialog, and makes the edited
// weeks the printed ones. `DialogueValide` is only ever raised here: a call without the flag
// leaves an earlier 1 in place.
void TLogiqueDialogueAncien::Memoriser(bool avecDialogueValide) {
  MemoireDialogueRemplie = true;
  MemoireDialogueImpression.ChoixMemorise = Coche("RadioBtnExtraction") ? 1 : Coche("RadioBtnTotalite") ? 2 : 0;
  if (avecDialogueValide) MemoireDialogueImpression.DialogueValide = 1;
  MemoireDialogueImpression.CalendrierMemorise = static_cast<int16_t>(CalendrierEdite);
  SemainesImprimees = SemainesEditees;
  MemoireDialogueImpression.SemainesMemorisees = SemainesEditees;
}

// Keeps the start at or before the end by moving the list the user did not touch. With the end at
// 3, moving the start to 5 moves the end to 5; moving the end below the start pulls the start
// down. Equal items are allowed.
void TLogiqueDialogueAncien::OrdonnerListes(const std::string& debut, const std::string& fin, bool debutChange) {
  TEtatControle& d = C(debut);
  TEtatControle& f = C(fin);
  if (f.Item < d.Item) {
    if (debutChange)
      f.Item = d.Item;
    else
      d.Item = f.Item;
  }
}

// Fills the font list in alphabetical order and chooses the wanted font, Arial when none is named.
// A font absent from the list is replaced by the first one; with no fonts at all the item is -1
// and the wanted name is kept as text. The name retained is returned for the caller to store.
std::string TLogiqueDialogueAncien::RemplirPolices(const std::string& nomPolice) {
  TEtatControle& liste = C("NomDuFont");
  liste.Elements = Contexte.Polices;
  std::sort(liste.Elements.begin(), liste.Elements.end());
  const std::string cherche = nomPolice.empty() ? "Arial" : nomPolice;
  const auto it = std::find(liste.Elements.begin(), liste.Elements.end(), cherche);
  liste.Item = liste.Elements.empty() ? -1 : it == liste.Elements.end() ? 0 : static_cast<int32_t>(it - liste.Elements.begin());
  liste.Texte = liste.Item < 0 ? cherche : liste.Elements[static_cast<size_t>(liste.Item)];
  return liste.Texte;
}

// Common end of the dialogs. `record` points to the live settings and `copie` to their bytes from
// before editing, so `record` must be at least as long as `copie`; an empty copy skips the
// comparison. `imprimante` is true for printing, false for a preview, and absent when nothing is
// to be produced.
void TLogiqueDialogueAncien::Terminer(int32_t resultat, std::optional<bool> imprimante, const uint8_t* record,
                                      const std::vector<uint8_t>& copie) {
  // Runs before the comparison so that whatever it writes to the settings is counted as a change.
  Fermer();
  // A print option lives in memory and in the user configuration only: a change marks the user
  // configuration, never the base.
  if (copie.size() > 0 && std::memcmp(record, copie.data(), copie.size()) != 0 && MarquerConfigurationModifiee)
    MarquerConfigurationModifiee();
  if (imprimante) {
    // Resets the shared drawing destination, which otherwise keeps the zoom, image and scroll box
    // of the previous output. A preview begins at full page.
    TOrzCanvasDestination& d = OrzCanvasDestination();
    d.SetSurImprimante(*imprimante);
    d.SetAvecZoom(false);
    if (!*imprimante) d.SetPleinePage(true);
    d.DefinirImage(nullptr);
    d.DefinirBoiteDefilement(nullptr);
    AfficherPagesApercu = true;
  }
  // A nonzero result is the signal that `Suivre` waits for; the logic itself never closes the
  // form.
  ResultatModal = resultat;
}

// --- The program's environment -----------------------------------------------------------------

TContexteDialogueAncien ContexteDialogueAncienCourant() {
  // Takes a snapshot of the program's state for the dialog, so that the logic reads its inputs
  // from the context instead of querying the displays and the printer.
  TContexteDialogueAncien c;
  c.AffichagePlanning = PlanningAffiche();
  c.AffichagePlanningHebdomadaire = PlanningHebdomadaireAffiche();
  c.GenreDonnees = shell::ZoneDonnees.GenreCourant;
  c.SitesActifs = SitesDeLaBase().SitesActifs();
  c.JoursOuvres = ParametresDeLaBase().JoursOuvres();
  c.NombreSelection = NombreRessourcesAImprimer(0, 0);
  c.NombreExtraction = NombreRessourcesAImprimer(0, 1);
  c.NombreTotal = NombreRessourcesAImprimer(0, 2);
  const bool avecGenre = c.GenreDonnees != 0;
  // Called long after this function returns, so the flag is captured by value. `GenreImprime` is
  // read at each call, and the plural starts at 2: 0 and 1 take the singular.
  c.LibelleNombre = [avecGenre](int32_t n) {
    std::string nom;
    if (avecGenre)
      LibelleGenre(GenreImprime, n >= 2, nom);
    else
      nom = TraduireCle(n >= 2 ? "EcrCfImpRessources" : "EcrCfImpRessource");
    return "(" + std::to_string(n) + " " + nom + ")";
  };
  c.SemainesConsiderees = SemainesConsiderees;
  c.SemainesCalendaires = SemainesCalendaires();
  TOrzPrinter& imprimante = OrzPrinter();
  // The printer index is negative when none is chosen and could exceed the list, so the name stays
  // empty in both cases.
  if (imprimante.IndiceImprimante() >= 0 && imprimante.IndiceImprimante() < static_cast<int>(imprimante.Imprimantes().size()))
    c.NomImprimante = imprimante.Imprimantes()[static_cast<size_t>(imprimante.IndiceImprimante())].Nom;
  c.Polices = imprimante.Polices();
  c.ImprimantePaysage = imprimante.Orientation() == TOrientationImprimante::Paysage;
  c.AffichageGrilleZoom = GrilleZoomAffichee();
  if (c.GenreDonnees == shell::kGenreCours && c.AffichageGrilleZoom && TableRessources != nullptr) {
    // The kind indexes `Emplacements`, hence the bounds test; an out-of-range kind gives 0, which
    // is treated as no current resource and leaves the name empty.
    const shell::TypeGenreDonnees genre = shell::GenreDonneesDeGenreRessource(shell::ZoneDonnees.GenreRessourceListe);
    const uint32_t courante = genre < shell::ZoneDonnees.Emplacements.size() ? shell::ZoneDonnees.Emplacements[genre].ElementCourant : 0;
    // The look-up moves the resources table; the print that follows expects it where it was.
    SauverPositionRessources();
    if (courante != 0 && XiAllerA(TableRessources, courante)) NomRessourceBloc(c.NomRessourceCourante);
    RestaurerPositionRessources();
  }
  return c;
}

// Connects the logic's hooks to the real configuration, printer and setup dialog. The logic tests
// `MarquerConfigurationModifiee` before calling it, so that hook may also be left unset.
void BrancherEnvironnementProgramme(TLogiqueDialogueAncien& logique, QWidget* parent) {
  logique.MarquerConfigurationModifiee = [] {
    if (shell::FicheGlobales) shell::FicheGlobales->FichierCFG.SetModifie(true);
  };
  logique.OrienterImprimante = [](bool portrait) {
    OrzPrinter().DefinirOrientation(portrait ? TOrientationImprimante::Portrait : TOrientationImprimante::Paysage);
  };
  // The hook below is stored in the object it points to, so the pointer stays valid as long as
  // that object is neither moved nor copied.
  TLogiqueDialogueAncien* l = &logique;
  logique.ConfigurerImprimante = [l, parent] {
    TOrzPrinterSetup().Execute(parent);
    // The setup dialog can change the printer, so its fonts and orientation are read again; the
    // rest of the context is left as it was.
    l->Contexte.Polices = OrzPrinter().Polices();
    l->Contexte.ImprimantePaysage = OrzPrinter().Orientation() == TOrientationImprimante::Paysage;
  };
}

// --- Widgets -------------------------------------------------------------------------------------

namespace {

QString Texte(const std::string& s) { return platform::VersQString(s); }

// A control without a key shows its own text untranslated. Group titles get a space on either side
// to keep the frame line off the words.
std::string Legende(const TEtatControle& c) {
  if (c.Cle.empty()) return c.Texte;
  const std::string t = TraduireCle(c.Cle.c_str());
  return c.Genre == TGenreControle::Groupe ? " " + t + " " : t;
}

// The period editor's title cell is an eighth of the editor's width, which holds the period title in
// narrower fonts than ours: in the dialogs' period group the title would be cut (it is drawn bold, as
// the title of the active editor). The week strip starts further right when the title needs it; the
// need is measured again whenever the editor or its title's panel changes size, since the colour box
// before the title is as tall as the panel.
class GaucheAuLibelle : public QObject {
 public:
  // The strip owns this filter as its Qt parent, so the filter never outlives the object it
  // adjusts.
  explicit GaucheAuLibelle(controls::TObjetDomaine* objet) : QObject(objet), objet_(objet) {}
  void Ajuster() {
    controls::TCustomDomaine* d = objet_->GetDomaine(1);
    if (d == nullptr || d->Libelle().empty()) return;
    // Measured in bold since that is the widest form the title takes; a normal measure would cut
    // it once the editor is active.
    QFont f = d->FontLibelle().VersQFont();
    f.setBold(true);
    const int texte = QFontMetrics(f).horizontalAdvance(Texte(d->Libelle()));
    // The panel is one pixel narrower than the strip's left; the title is written 6 pixels past a
    // colour box as tall as the panel and the font gives way when fewer than 4 are left after it.
    const int besoin = d->PanelLibelle()->height() + 6 + texte + 4 + 1;
    // With a panel 20 high and a title 100 wide the need is 20 + 6 + 100 + 4 + 1 = 131. An editor
    // 1000 wide gives an eighth of 125, so the strip is moved to 131; at 1100 the eighth is 137
    // and -1 keeps the usual layout.
    const int gauche = d->width() / 8 >= besoin ? -1 : besoin;
    // Setting the position can resize the watched panel and bring the filter back here; skipping
    // an unchanged value ends that loop.
    if (objet_->LeftDomaines() != gauche) objet_->SetLeftDomaines(gauche);
  }

 protected:
  // Only observes: the event still goes on to the widget through the base class.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) Ajuster();
    return QObject::eventFilter(o, e);
  }

 private:
  controls::TObjetDomaine* objet_;
};

}  // namespace

// The order is fixed: `Creer` declares the controls that `Construire` turns into widgets, and
// `Montrer` sets the state before the first `Afficher` copies it to them.
TFicheDialogueAncien::TFicheDialogueAncien(std::unique_ptr<TLogiqueDialogueAncien> logique, QWidget* parent,
                                           int largeur, int hauteur)
    : controls::TFicheModale(parent), logique_(std::move(logique)) {
  logique_->Creer();
  Construire(largeur, hauteur);
  logique_->Montrer();
  Afficher();
}

TFicheDialogueAncien::~TFicheDialogueAncien() = default;

// Answers null for an unknown name, unlike the logic's `C`, so callers can test for a control that
// the dialog does not have.
QWidget* TFicheDialogueAncien::Widget(const std::string& nom) const {
  const auto it = widgets_.find(nom);
  return it == widgets_.end() ? nullptr : it->second.data();
}

// Creates one widget per declared control in a single pass, with layouts taking ownership as
// widgets are added. Values are not set here, apart from the period editor's; `Afficher` does that
// for all controls.
void TFicheDialogueAncien::Construire(int largeur, int hauteur) {
  resize(largeur, hauteur);
  auto* racine = new QVBoxLayout(this);
  auto* onglets = new QTabWidget(this);
  onglets->setObjectName("Onglets");
  racine->addWidget(onglets, 1);
  auto* bas = new QHBoxLayout;
  racine->addLayout(bas);
  auto* boutons = new QHBoxLayout;
  racine->addLayout(boutons);
  boutons->addStretch(1);

  // Each group lays its children out row by row in its columns.
  std::map<std::string, std::pair<QGridLayout*, int>> grilles;
  // Controls without a parent go to the bottom of the form: buttons right-aligned in the last row,
  // the others side by side above, a group stretching in proportion to its columns.
  const auto placer = [&](const TEtatControle& c, QWidget* w) {
    if (c.Parent.empty()) {
      if (c.Genre == TGenreControle::Bouton)
        boutons->addWidget(w);
      else
        bas->addWidget(w, c.Genre == TGenreControle::Groupe ? std::max(1, c.Colonnes) : 1);
      return;
    }
    auto it = grilles.find(c.Parent);
    // The parent's grid exists only once its group has been created, so a wrong declaration order
    // stops here instead of losing the widget.
    if (it == grilles.end()) throw std::logic_error("dialog control before its parent: " + c.Nom);
    QGridLayout* g = it->second.first;
    int& n = it->second.second;
    const auto& parent = logique_->C(c.Parent);
    const int colonnes = std::max(1, parent.Colonnes);
    // A group or the mock-up takes a whole row of a page's grid.
    const bool ligne = (c.Genre == TGenreControle::Maquette || c.Genre == TGenreControle::Domaine || c.Genre == TGenreControle::Memo) && colonnes > 1;
    // Only the mock-up, the period editor and the memo take a full row, starting on a fresh one.
    // With 3 columns and 4 cells used, the count is raised to 6, the widget fills row 2 and the
    // count becomes 9.
    if (ligne && n % colonnes != 0) n += colonnes - n % colonnes;
    g->addWidget(w, n / colonnes, n % colonnes, 1, ligne ? colonnes : 1);
    n += ligne ? colonnes : 1;
  };

  for (const TEtatControle& c : logique_->Controles()) {
    QWidget* w = nullptr;
    switch (c.Genre) {
      case TGenreControle::Groupe: {
        QWidget* conteneur;
        // A group whose parent is the tab widget becomes a page. It is registered here and the
        // loop continues, because the tab widget has already placed it and it has no signals to
        // connect.
        if (c.Parent == "Onglets") {
          conteneur = new QWidget;
          onglets->addTab(conteneur, Texte(Legende(c)));
        } else if (c.Cadre) {
          conteneur = new QGroupBox(Texte(Legende(c)));
        } else {
          conteneur = new QWidget;
        }
        auto* g = new QGridLayout(conteneur);
        g->setContentsMargins(6, c.Cadre ? 4 : 0, 6, 4);
        g->setVerticalSpacing(2);
        grilles[c.Nom] = {g, 0};
        w = conteneur;
        if (c.Parent == "Onglets") {
          widgets_[c.Nom] = w;
          continue;
        }
        break;
      }
      case TGenreControle::Etiquette: {
        auto* l = new QLabel;
        // A label on the frame itself is a panel.
        if (c.Parent.empty()) l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        w = l;
        break;
      }
      case TGenreControle::Case: w = new QCheckBox; break;
      case TGenreControle::Radio: {
        auto* r = new QRadioButton;
        // Qt would treat all radios of one container as a single set, whereas a group here can
        // hold several. Exclusion is left to `Presser`, which goes by the set's name.
        r->setAutoExclusive(false);
        w = r;
        break;
      }
      case TGenreControle::Bascule: {
        auto* b = new QToolButton;
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(60);
        w = b;
        break;
      }
      case TGenreControle::Liste: w = new QComboBox; break;
      case TGenreControle::Saisie: {
        auto* e = new QLineEdit;
        e->setMaximumWidth(60);
        w = e;
        break;
      }
      case TGenreControle::Memo: {
        auto* m = new QPlainTextEdit;
        m->setMaximumHeight(70);
        w = m;
        break;
      }
      case TGenreControle::Bouton: w = new QPushButton; break;
      case TGenreControle::Maquette: {
        maquette_ = new TVisualisation;
        maquette_->setMinimumSize(150, 150);
        w = maquette_;
        break;
      }
      case TGenreControle::Domaine: {
        domaine_ = new controls::TObjetDomaine;
        PreparerDomaineImpression(*domaine_, logique_->SemainesEditees, logique_->Contexte.SemainesCalendaires);
        // The calendar chosen earlier in the same print command comes back with its weeks.
        if (MemoireDialogueRemplie && logique_->CalendrierEdite >= 0 && logique_->CalendrierEdite < domaine_->NombreCalendriers())
          domaine_->SetItemIndexCalendriers(logique_->CalendrierEdite);
        domaine_->setMinimumHeight(70);
        // One filter watches both the editor and its title panel, since either one changing size
        // alters the room for the title.
        if (controls::TCustomDomaine* d = domaine_->GetDomaine(1)) {
          auto* gauche = new GaucheAuLibelle(domaine_);
          d->installEventFilter(gauche);
          d->PanelLibelle()->installEventFilter(gauche);
        }
        w = domaine_;
        break;
      }
    }
    w->setObjectName(Texte(c.Nom));
    widgets_[c.Nom] = w;
    placer(c, w);
    Brancher(c, w);
  }
  // The stretch goes to an empty row after the last one, which takes the spare height and keeps
  // the controls together at the top.
  for (auto& [nom, g] : grilles) g.first->setRowStretch(g.first->rowCount(), 1);
  // Connected only after all pages were added: the tab widget selects its first page by itself,
  // which would have overwritten the remembered page with 0.
  QObject::connect(onglets, &QTabWidget::currentChanged, this, [this](int page) {
    OngletImpression = page;
  });
  // The inner maximum keeps the upper bound at 0 without pages, as `std::clamp` requires ordered
  // bounds. A page remembered from a dialog with more tabs falls back to the last one here.
  onglets->setCurrentIndex(std::clamp(OngletImpression, 0, std::max(0, onglets->count() - 1)));
}

// Connects each kind of widget to the logic. The handlers capture a copy of the name and look the
// control up again at each event.
void TFicheDialogueAncien::Brancher(const TEtatControle& c, QWidget* w) {
  const std::string nom = c.Nom;
  TLogiqueDialogueAncien* l = logique_.get();
  // Refreshes before testing for the end, since a click may change any other control, and closes
  // the form only after the logic has finished its work.
  const auto apres = [this] {
    Afficher();
    Suivre();
  };
  switch (c.Genre) {
    case TGenreControle::Case:
      QObject::connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, this, [l, nom, apres](bool coche) {
        l->C(nom).Coche = coche;
        l->Clic(nom);
        apres();
      });
      break;
    case TGenreControle::Radio:
    case TGenreControle::Bascule:
      // Clicking a ticked radio outside Qt's own exclusion unticks the widget. `Presser` sets the
      // state to ticked again and the refresh restores the mark.
      QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [l, nom, apres] {
        l->Presser(nom);
        apres();
      });
      break;
    case TGenreControle::Bouton:
      QObject::connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, l, nom, apres] {
        // The calendar list has no event of its own here, so its choice is collected before the
        // click, which may store it through `Memoriser`.
        if (domaine_ != nullptr) l->CalendrierEdite = domaine_->ItemIndexCalendriers();
        l->Clic(nom);
        apres();
      });
      break;
    case TGenreControle::Liste:
      // `activated` comes from the user's choice only, so the index set by `Afficher` does not
      // come back as a change.
      QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, this, [l, nom, apres](int i) {
        l->Choisir(nom, i);
        apres();
      });
      break;
    case TGenreControle::Saisie: {
      auto* e = static_cast<QLineEdit*>(w);
      // Waits for Enter or loss of focus, so a margin is corrected once it is complete and not
      // while its digits are being typed.
      QObject::connect(e, &QLineEdit::editingFinished, this, [l, nom, e, apres] {
        l->Saisir(nom, platform::DepuisQString(e->text()));
        apres();
      });
      break;
    }
    case TGenreControle::Memo: {
      auto* m = static_cast<QPlainTextEdit*>(w);
      // Follows each keystroke without a refresh afterwards, so the form is not redrawn in the
      // middle of typing; effects on other controls appear at the next refresh.
      QObject::connect(m, &QPlainTextEdit::textChanged, this, [l, nom, m] {
        l->C(nom).Texte = platform::DepuisQString(m->toPlainText());
        l->Change(nom);
      });
      break;
    }
    case TGenreControle::Domaine:
      // Edited weeks go directly to the logic, without `Clic` or `Change`; they reach the printed
      // weeks only through `Memoriser`.
      domaine_->SurPostModificationDomaine = [this, l](controls::TObjetDomaine*, int) {
        if (controls::TCustomDomaine* d = domaine_->GetDomaine(1)) l->SemainesEditees = d->Domaine();
      };
      break;
    default: break;
  }
}

// Copies the whole state to the widgets and can be repeated at will: texts, lists and weeks that
// already match are left alone.
void TFicheDialogueAncien::Afficher() {
  for (const TEtatControle& c : logique_->Controles()) {
    QWidget* w = Widget(c.Nom);
    if (w == nullptr) continue;
    // Holds back the widget's signals while it is being updated, so that writing the state does
    // not count as a user action and call the logic again.
    const QSignalBlocker bloque(w);
    // The visibility of a page belongs to the tab widget, which hides the pages not in front;
    // setting it here would show several at once.
    if (c.Parent != "Onglets") w->setVisible(c.Visible);
    w->setEnabled(c.Active);
    const QString legende = Texte(Legende(c));
    switch (c.Genre) {
      case TGenreControle::Groupe:
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(legende);
        break;
      // A text set by the logic, such as a resource count, takes precedence over the translated
      // caption.
      case TGenreControle::Etiquette: static_cast<QLabel*>(w)->setText(c.Texte.empty() ? legende : Texte(c.Texte)); break;
      case TGenreControle::Case:
      case TGenreControle::Radio:
      case TGenreControle::Bascule: {
        auto* b = static_cast<QAbstractButton*>(w);
        b->setText(legende);
        b->setChecked(c.Coche);
        break;
      }
      case TGenreControle::Bouton: static_cast<QPushButton*>(w)->setText(legende); break;
      case TGenreControle::Liste: {
        auto* liste = static_cast<QComboBox*>(w);
        // The items are rebuilt only when the count or a text differs, so an ordinary refresh does
        // not empty and refill every list.
        bool pareil = liste->count() == static_cast<int>(c.Elements.size());
        for (int i = 0; pareil && i < liste->count(); ++i) pareil = liste->itemText(i) == Texte(c.Elements[static_cast<size_t>(i)]);
        if (!pareil) {
          liste->clear();
          for (const std::string& e : c.Elements) liste->addItem(Texte(e));
        }
        liste->setCurrentIndex(c.Item);
        break;
      }
      case TGenreControle::Saisie: {
        auto* e = static_cast<QLineEdit*>(w);
        // Writing an identical text again would move the cursor, so the field is left untouched.
        if (platform::DepuisQString(e->text()) != c.Texte) e->setText(Texte(c.Texte));
        break;
      }
      case TGenreControle::Memo: {
        auto* m = static_cast<QPlainTextEdit*>(w);
        // Besides the cursor, replacing the text would discard the undo history.
        if (platform::DepuisQString(m->toPlainText()) != c.Texte) m->setPlainText(Texte(c.Texte));
        break;
      }
      case TGenreControle::Maquette: {
        const TMaquetteAncienne& q = logique_->Maquette;
        // The mock-up has no stored comparison: all its properties are passed on at each refresh,
        // so any margin or layout change shows at once.
        maquette_->SetLargeurPage(q.LargeurPage);
        maquette_->SetHauteurPage(q.HauteurPage);
        maquette_->SetFormat(q.Portrait ? TFormat::Portrait : TFormat::Paysage);
        maquette_->SetOrientation(q.Ordonnee ? TOrientation::Ordonnee : TOrientation::Abscisse);
        maquette_->SetNombreX(q.NombreX);
        maquette_->SetNombreY(q.NombreY);
        maquette_->SetMargeGauche(q.MargeGauche);
        maquette_->SetMargeHaut(q.MargeHaut);
        maquette_->SetMargeDroite(q.MargeDroite);
        maquette_->SetMargeBas(q.MargeBas);
        maquette_->SetNombreRessources(q.NombreRessources);
        maquette_->SetPiedDePage(q.PiedDePage);
        maquette_->SetItems1(q.Items1);
        maquette_->SetItems2(q.Items2);
        break;
      }
      case TGenreControle::Domaine:
        // Equal weeks are not set again; the blocker above stops Qt signals only, not the
        // `SurPostModificationDomaine` callback.
        if (controls::TCustomDomaine* d = domaine_->GetDomaine(1))
          if (!(d->Domaine() == logique_->SemainesEditees)) d->SetDomaine(logique_->SemainesEditees);
        break;
    }
  }
}

// A result of 0 means the dialog goes on. Closing calls the base class directly, so the cancel
// handling in `done` is not run after a validated print.
void TFicheDialogueAncien::Suivre() {
  if (logique_->ResultatModal == 0) return;
  fermeture_ = true;
  controls::TFicheModale::done(logique_->ResultatModal);
}

// Escape and the window's close act as the form's cancel button: its click saves, then closes.
void TFicheDialogueAncien::done(int resultat) {
  // Once closing has begun the call goes straight through; otherwise `Abandonner` would run a
  // second time.
  if (fermeture_) {
    controls::TFicheModale::done(resultat);
    return;
  }
  // Collected before `Abandonner`, as for the buttons, so that the calendar is up to date if it is
  // saved.
  if (domaine_ != nullptr) logique_->CalendrierEdite = domaine_->ItemIndexCalendriers();
  logique_->Abandonner();
  // `Suivre` ignores a result of 0, so a nonzero one is supplied when `Abandonner` has set none;
  // the window would otherwise stay open.
  if (logique_->ResultatModal == 0) logique_->ResultatModal = 2;
  Suivre();
}

}  // namespace velcor::rapports::ancien
