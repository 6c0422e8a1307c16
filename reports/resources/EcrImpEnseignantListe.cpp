/*
 * Prints the list of teachers as rows of plain fixed-size fields. A run stores the filter weeks,
 * the hour separator and one service day, then lets the base class fill the rows, with
 * RemplirLigne reading the current record of TableRessources. LireLigne puts the same day back for
 * rows read later. DessinerValeur paints the field that belongs to a column number, while
 * OffreColonne and ACellule settle what may be chosen and what has a cell here. The presence view
 * and the occupation right are read through two replaceable functions.
 */
#include "reports/resources/EcrImpEnseignantListe.h"

#include <memory>

#include "accounting/ServiceCFA.h"
#include "data/tables/Familles.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "grid/DescriptionCours.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/ListeEnseignants.h"
#include "screens/resources/TrisListes.h"

namespace velcor::ressources {

namespace {

const MembreListeRessources& MembreEnseignants() { return MembresListesRessources()[0]; }

// The centre's columns are ranks 6 to 43, exactly the gap between the two ranges ACellule accepts,
// so ranks 5 and 44 are ordinary columns.
bool EstColonneCentre(const std::string& id) {
  const int32_t n = colonnes::IndiceColonneEnseignant(id);
  return n >= 6 && n <= 43;
}

// These eleven identifiers match the eleven texts that RemplirLigne writes only under the
// occupation right; a column added in one place belongs in the other.
bool EstColonneRestreinte(const std::string& id) {
  for (const char* r : {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode",
                        "ColProfMHJ", "ColProfMHH", "ColProfOccPond", "ColProfEcartAnnuel", "ColProfOccPeriode",
                        "ColProfApportAnnuel", "ColProfOccAnnuel"})
    if (id == r) return true;
  return false;
}

bool EstColonnePeriode(const std::string& id) {
  return id == "ColProfT1Periode" || id == "ColProfT2ThPeriode" || id == "ColProfT2ThRealisePeriode" ||
         id == "ColProfT3RealisePeriode";
}

// Takes the text of the list's cell for the current teacher and drops its colour flags; the gap
// column needs those flags and so fills its own cell in RemplirLigne.
std::string TexteCellule(const char* id) {
  ecrans::CelluleEnseignant c;
  ecrans::CelluleListeEnseignants(id, c);
  return c.Texte;
}

}  // namespace

// The base class is told the byte size of a row and nothing else about it. RemplirLigne and
// DessinerValeur cast the void pointer back, so all three must agree on TypeLigneImpEnseignant.
TFicheImpEnseignantListe::TFicheImpEnseignantListe()
    : TFicheImpRessourceListe(MembreEnseignants(), static_cast<int32_t>(sizeof(TypeLigneImpEnseignant))),
      VuePresence([] { return ecrans::ModePresenceEnseignants(); }),
      DroitOccupation(&reseau::DroitConsulterOccupationEnseignants) {}

void TFicheImpEnseignantListe::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreEnseignant, 1) == 0)
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

// The refusals come first: false withdraws the column, true offers it and nullopt leaves it
// undecided here. ColProfT1Periode in the presence view without the right stops at false and does
// not reach the period test, which would answer true.
std::optional<bool> TFicheImpEnseignantListe::OffreColonne(const std::string& id) const {
  if (EstColonneCentre(id)) return false;
  const bool presence = VuePresence && VuePresence();
  if (presence) {
    if (id == "ColProfMotDePasse" || id == "ColProfEmail" || id == "ColProfFamille") return false;
    if (EstColonneRestreinte(id) && !(DroitOccupation && DroitOccupation())) return false;
  } else if (id == "ColProfPresents") {
    return false;
  }
  if (EstColonnePeriode(id)) return true;
  return std::nullopt;
}

// Rank 54 is left out and has no case in DessinerValeur; a new rank has to be added in both
// places.
bool TFicheImpEnseignantListe::ACellule(int32_t n) const { return (n >= 1 && n <= 5) || (n >= 44 && n <= 63 && n != 54); }

void TFicheImpEnseignantListe::Trier(uint8_t quel, bool rafraichir) { ecrans::TrierEnseignants(quel, false, rafraichir); }

void TFicheImpEnseignantListe::RemplirLignesImpression() {
  // Both values are set before the base call, since RemplirLigne reads them.
  semainesPeriode_ = SemainesFiltreTravail();
  separateurHeures_ = Traduire("SupConstH");
  // One day for every row of the list, those made when their page is drawn included.
  jourListe_ = JourCourantServiceCFA();
  const JourServiceCFA jour(jourListe_);
  TFicheImpRessourceListe::RemplirLignesImpression();
}

void TFicheImpEnseignantListe::LireLigne(uint32_t ligne) {
  // The day object of RemplirLignesImpression ended with that call, so a row read afterwards needs
  // its own, built on the same jourListe_; otherwise rows of one list could be computed for
  // different days.
  const JourServiceCFA jour(jourListe_);
  TFicheImpRessourceListe::LireLigne(ligne);
}

void TFicheImpEnseignantListe::RemplirLigne(void* ligne) {
  auto* l = static_cast<TypeLigneImpEnseignant*>(ligne);
  const TypeRessource& r = *TableRessources;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  l->Genre = 0;
  // Set before the tests below, so that DessinerValeur finds a colour even on a row whose gap is
  // not computed.
  l->CouleurEcart = static_cast<int32_t>(platform::clBlack);
  EcrireChamp(l->Civilite, CiviliteRessourceCourante());
  EcrireChamp(l->Code, Rogner(LireChaineCourte(r.Code, kLongueurCode)));
  EcrireChamp(l->Nom, NomCompletEnseignant(false, false));
  EcrireChamp(l->Prenom, PrenomRessourceCourante());
  EcrireChamp(l->JoursPresence, TexteNombreJoursPresence());
  EcrireChamp(l->Ponderation, TexteCellule("ColProfPond"));
  EcrireChamp(l->Proprietaire, LireChaineCourte(r.Proprietaire, kLongueurProprietaire));
  EcrireChamp(l->Identifiant, Rogner(LireChaineCourte(r.Identifiant, kLongueurIdentifiant)));
  if (!(VuePresence && VuePresence())) {
    // Only the first byte of the password is looked at, to choose between the fixed mark and an
    // empty text.
    EcrireChamp(l->MotDePasse, r.Enseignant.MotDePasse[0] != 0 ? std::string(kMarqueMotDePasseImprime) : std::string());
    EcrireChamp(l->Famille, SousFamilleRessourceCourante(RangsFamillesAffichees));
    EcrireChamp(l->Email, LireChaineCourte(r.Enseignant.Email, kLongueurEmail));
    if (DroitOccupation && DroitOccupation()) {
      // The centre's hours computed once for the four period texts (over the list's period).
      CalculerServiceEnseignantCFA(true);
      const TypeDomaineHebdomadaire& semaines = semainesPeriode_;
      EcrireChamp(l->T1Periode, ecrans::TexteT1PeriodeEnseignant(semaines, false, true, {}));
      EcrireChamp(l->T2ThPeriode, ecrans::TexteT2ThPeriodeEnseignant(semaines, false, true, {}));
      EcrireChamp(l->T2ThRealisePeriode, ecrans::TexteT2ThRealisePeriodeEnseignant(semaines, false, true, {}));
      EcrireChamp(l->T3RealisePeriode, ecrans::TexteT3RealisePeriodeEnseignant(semaines, false, true, {}));
      EcrireChamp(l->MHJ, TexteMaxHeuresJour(false, false, separateurHeures_));
      EcrireChamp(l->MHH, TexteMaxHeuresHebdo(false, false, separateurHeures_));
      EcrireChamp(l->ServiceDu, TexteCellule("ColProfApportAnnuel"));
      EcrireChamp(l->Occupation, TexteVolumeRessource(false, false));
      EcrireChamp(l->OccupationPonderee, TexteCellule("ColProfOccPond"));
      EcrireChamp(l->OccupationPeriode, TexteOccupationPeriodeRessource(false, false));
      // The whole cell is asked for here because its flags choose the colour. Rouge is tested
      // first, so a cell with both flags set prints red.
      ecrans::CelluleEnseignant ecart;
      ecrans::CelluleListeEnseignants("ColProfEcartAnnuel", ecart);
      EcrireChamp(l->Ecart, ecart.Texte);
      // Red past the service due, green when it is met by a teacher who has courses.
      l->CouleurEcart = static_cast<int32_t>(ecart.Rouge ? platform::clRed : ecart.Vert ? platform::clGreen : platform::clBlack);
    }
    // Subjects and visibility depend on the view alone, not on the occupation right.
    EcrireChamp(l->Matieres, TexteMatieresRessource());
    l->Visible = VisibiliteRessourceDe(numero);
    EcrireChamp(l->MarqueVisible, l->Visible != 0 ? Marque : std::string());
  }
}

void TFicheImpEnseignantListe::DessinerValeur(listes::TQRVCLBande& b, platform::Canevas& c, platform::TRect& r,
                                             int32_t numero, const void* ligne) {
  const auto& l = *static_cast<const TypeLigneImpEnseignant*>(ligne);
  const auto texte = [&](const std::string& t, unsigned format) { listes::DessinerTexteColonne(b, c, r, t, format); };
  switch (numero) {
    case 1: texte(Champ(l.Civilite), kGauche); return;
    case 2: texte(Champ(l.Code), kGauche); return;
    case 3: texte(Champ(l.Nom), kGauche); return;
    case 4: texte(Champ(l.Prenom), kGauche); return;
    case 5: texte(Champ(l.Email), kGauche); return;
    case 44: texte(Champ(l.Famille), kGauche); return;
    case 45: texte(Champ(l.MHJ), kDroite); return;
    case 46: texte(Champ(l.MHH), kDroite); return;
    case 47: texte(Champ(l.ServiceDu), kDroite); return;
    case 48: texte(Champ(l.Occupation), kDroite); return;
    case 49: texte(Champ(l.Ponderation), kGauche); return;
    case 50: texte(Champ(l.OccupationPonderee), kDroite); return;
    // The gap's text has a colour of its own, stored by RemplirLigne, so it bypasses the lambda
    // and its white ground is laid before the text.
    case 51:
      b.RemplirFond(c, r, platform::clWhite, false);
      DessinerTexteCouleur(b, c, r, Champ(l.Ecart), kDroite, static_cast<platform::TColor>(l.CouleurEcart));
      return;
    case 52: texte(Champ(l.OccupationPeriode), kDroite); return;
    case 53: texte(Champ(l.JoursPresence), kDroite); return;
    case 55: texte(Champ(l.MotDePasse), kGauche); return;
    case 56: texte(Champ(l.T1Periode), kDroite); return;
    case 57: texte(Champ(l.T2ThPeriode), kDroite); return;
    case 58: texte(Champ(l.T2ThRealisePeriode), kDroite); return;
    case 59: texte(Champ(l.T3RealisePeriode), kDroite); return;
    case 60: texte(Champ(l.Proprietaire), kGauche); return;
    case 61: texte(Champ(l.Matieres), kGauche); return;
    case 62: DessinerVisibilite(b, c, r, NoirEtBlanc(), l.Visible, Champ(l.MarqueVisible)); return;
    case 63: texte(Champ(l.Identifiant), kGauche); return;
    default: return;
  }
}

bool ImprimerListeEnseignants(bool requeteSeule) {
  return LancerImpressionListe(requeteSeule, [] { return std::make_unique<TFicheImpEnseignantListe>(); });
}

}  // namespace velcor::ressources
