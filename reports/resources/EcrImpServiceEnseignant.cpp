/*
 * Prints the services table for four views through one base class, Membre() supplying the columns,
 * widths and options that differ. FormCreate first brings the catalogue's print list up to date,
 * then AvantCalcul fixes the columns of the run. RemplirLignesImpression stores the texts of each
 * service row once and adds light print rows that refer to them by index. When the right-hand
 * columns exceed one group, each block of rows is repeated once per group on successive pages.
 * DefinirColonnes packs a code into each band column, and CellulesService unpacks it to draw the
 * cell from the row LireLigne made current.
 */
#include "reports/resources/EcrImpServiceEnseignant.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "accounting/TableServices.h"
#include "columns/CatalogueColonnes.h"
#include "controls/OrzSelection.h"
#include "controls/OrzStringList.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/QRVCLImprimante.h"
#include "reports/lists/SelectionColonnesImprimees.h"
#include "reports/resources/EcrImpServiceDiplome.h"
#include "reports/resources/EcrImpServiceMatiere.h"
#include "reports/resources/EcrImpServiceSalle.h"
#include "screens/services/FicheAffichageServices.h"
#include "screens/services/ServicesAffichage.h"

namespace velcor::ressources {

using colonnes::DrapeauColonneAffichable;
using colonnes::DrapeauColonneAffichee;
using colonnes::DrapeauColonneModifiable;
using colonnes::DrapeauColonneRetirable;
using platform::TColor;

namespace {

// The print list's flags: available, printed, movable; 4 marks the family columns a print made.
constexpr uint8_t kDisponible = DrapeauColonneAffichable, kImprimee = DrapeauColonneAffichee,
                  kDeplacable = DrapeauColonneRetirable, kFamilleCreee = DrapeauColonneModifiable;

// A band cell's value: its band column (from 1), what it shows and the column number or the
// right-hand column's index.
enum GenreCellule : int32_t { kCelFixe = 1, kCelDroite = 2, kCelFamille = 3, kCelVide = 4 };
// Packs three values in one integer: the band column from bit 16 up, the kind in bits 12 to 15,
// the value in the low 12 bits, so up to 4095. Column 3, kCelFamille and index 5 give 196608 +
// 12288 + 5 = 208901. CellulesService undoes it with the same shifts.
constexpr int32_t CodeCellule(int32_t colonneBande, GenreCellule genre, int32_t valeur) {
  return colonneBande << 16 | static_cast<int32_t>(genre) << 12 | (valeur & 0xFFF);
}

constexpr TColor kFondNiveau0 = platform::RGB(0, 64, 128), kFondNiveau1 = platform::RGB(128, 191, 187),
                 kFondNiveau2 = platform::RGB(193, 255, 255);

// p is the column's place on the screen, from 1. A level 1 row is coloured from place 2 and a
// level 2 row from place 3, which leaves white the places of the levels above. A column absent
// from the screen has place 100 and so falls on the coloured side.
TColor CouleurFondLigneService(int32_t niveau, int32_t p) {
  if (niveau == 0 || niveau == kNiveauTotauxServices) return kFondNiveau0;
  if (niveau == 1) return p >= 2 ? kFondNiveau1 : platform::clWhite;
  if (niveau == 2) return p >= 3 ? kFondNiveau2 : platform::clWhite;
  return platform::clWhite;
}
// On levels 1 to 3 the places up to the level are grey: a level 2 row has places 1 and 2 grey and
// the rest black.
TColor CouleurTexteLigneService(int32_t niveau, int32_t p) {
  if (niveau == 0) return platform::clWhite;
  if (niveau == kNiveauTotauxServices) return platform::clYellow;
  return p <= niveau ? platform::clGray : platform::clBlack;
}
// Detail rows, level 3, are the plain ones; headings, subtotals and totals are bold.
rapports::TFontStyles PoliceGrasLigneService(int32_t niveau) { return niveau == 3 ? 0 : listes::kStyleGras; }

// Splits a "family/sub-family" name at its first slash. Without a slash, find gives npos and the
// whole name is returned, while PartieSousFamille returns an empty text.
std::string PartieFamille(const std::string& nom) { return nom.substr(0, nom.find('/')); }
std::string PartieSousFamille(const std::string& nom) {
  const std::size_t barre = nom.find('/');
  return barre == std::string::npos ? std::string() : nom.substr(barre + 1);
}

std::string Trim(const std::string& s) {
  // Only spaces are trimmed; a text made of nothing else becomes empty.
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The captions of an identifier in a list of the catalogue.
std::pair<std::string, std::string> TitresColonne(colonnes::TypeGenreListe genre, const std::string& id) {
  // The catalogue has one current record that callers may be relying on, so it is saved and put
  // back. The captions are read before the restore; an identifier not found gives two empty texts.
  colonnes::SauverPositionColonnes();
  std::pair<std::string, std::string> t;
  if (colonnes::ChercherColonne(genre, id)) {
    t.first = colonnes::TexteColonne(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
    t.second = colonnes::TexteColonne(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
  }
  colonnes::RestaurerPositionColonnes();
  return t;
}

// Returns 0 when the identifier is not in the list; PreparerListeImpression numbers its positions
// from 1.
uint32_t PositionColonne(colonnes::TypeGenreListe genre, const std::string& id) {
  colonnes::SauverPositionColonnes();
  const uint32_t p = colonnes::ChercherColonne(genre, id) ? TableCatalogueColonnes->Position : 0;
  colonnes::RestaurerPositionColonnes();
  return p;
}

// The screen's columns in display order and the place of an identifier among them (-1: not shown).
int32_t RangEcran(const std::vector<services::ColonneService>& ecran, const std::string& id) {
  for (std::size_t i = 0; i < ecran.size(); ++i)
    if (ecran[i].Identifiant == id) return static_cast<int32_t>(i);
  return -1;
}

// Keeps the record numbers alone, so that PreparerListeImpression can move TableFamilles freely
// once the walk is over.
bool CollecterFamille(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableFamilles));
  return false;
}
// The name is taken along with the number because it is read from the record the walk stands on.
bool CollecterSousFamille(void* donnees) {
  static_cast<std::vector<std::pair<uint32_t, std::string>>*>(donnees)->emplace_back(XiNumeroCourant(TableSousFamilles),
                                                                                   NomSousFamilleCourante());
  return false;
}

void CellulesService(listes::TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, platform::Canevas& c,
                     platform::TRect& r, int32_t donnee);

}  // namespace

const MembreServices& MembreServicesEnseignants() {
  static const MembreServices m = [] {
    MembreServices m;
    m.Textes = {1, 2, 3, 4};
    m.Durees = {7, 8, 9, 10, 11};
    // A function rather than a value: the member is built once, but the setting can change between
    // prints and is read anew at each call. 0xFF stands for no family columns.
    m.GenreFamilles = [] {
      if (ReglagesServices.DureesParFamille == 1) return static_cast<uint8_t>(kFamilleMatieres);
      if (ReglagesServices.DureesParFamille == 2) return static_cast<uint8_t>(kFamilleClasses);
      return static_cast<uint8_t>(0xFF);
    };
    return m;
  }();
  return m;
}

// A column's number is its index in the screen list's static columns. The search starts at 1, so 0
// is free to mean not found. Print columns are looked up here too, by the identifier they share
// with the screen's.
int32_t NumeroColonneServices(const MembreServices& m, const std::string& identifiant) {
  const auto lignes = colonnes::ColonnesStatiquesDuGenre(m.ListeEcran);
  for (std::size_t i = 1; i < lignes.size(); ++i)
    if (identifiant == lignes[i].Identifiant) return static_cast<int32_t>(i);
  return 0;
}

TFicheimpServiceEnseignant::TFicheimpServiceEnseignant() : TFicheimpServiceEnseignant(kNumeroImpressionServicesEnseignants) {}
TFicheimpServiceEnseignant::TFicheimpServiceEnseignant(uint32_t numero) : TFicheImpression(numero, 4) {}
TFicheimpServiceEnseignant::~TFicheimpServiceEnseignant() = default;

// Counts from 1. A column the screen does not show gets 100, beyond the thresholds of the row
// colours, so it is drawn like a column on the right.
int32_t TFicheimpServiceEnseignant::PositionEcran(const std::string& identifiant) const {
  const auto i = std::find(IdentifiantsEcran.begin(), IdentifiantsEcran.end(), identifiant);
  return i == IdentifiantsEcran.end() ? 100 : static_cast<int32_t>(i - IdentifiantsEcran.begin()) + 1;
}

bool TFicheimpServiceEnseignant::EstTexteColonne(int32_t numero) const {
  const std::vector<int32_t>& t = Membre().Textes;
  return std::find(t.begin(), t.end(), numero) != t.end();
}

// Takes a snapshot of the print list in position order. A family column gets number -1, a known
// column its static number, and an identifier the screen list does not know is dropped. Later
// changes to the catalogue do not reach the snapshot, which is why PreparerListeImpression asks
// for it again after each step.
std::vector<TFicheimpServiceEnseignant::ColonneListe> TFicheimpServiceEnseignant::ColonnesListe() const {
  std::vector<ColonneListe> v;
  if (TableCatalogueColonnes == nullptr) return v;
  const MembreServices& m = Membre();
  colonnes::SauverPositionColonnes();
  for (bool ok = XiPremier(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition); ok;
       ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const TypeColonneListe& t = *TableCatalogueColonnes;
    if (t.Genre != m.ListeImpression) continue;
    ColonneListe c;
    c.Enregistrement = XiNumeroCourant(TableCatalogueColonnes);
    c.Identifiant = colonnes::TexteColonne(t.Identifiant, colonnes::kLongueurIdentifiantColonne);
    c.Drapeaux = t.Drapeaux;
    c.Famille = t.Famille;
    c.LargeurImpression = t.Largeurs[colonnes::kLargeurImpression];
    c.Numero = t.Famille != 0 ? -1 : NumeroColonneServices(m, c.Identifiant);
    if (c.Numero == 0) continue;
    v.push_back(c);
  }
  colonnes::RestaurerPositionColonnes();
  return v;
}

std::vector<TFicheimpServiceEnseignant::ColonneListe> TFicheimpServiceEnseignant::ColonnesImprimeesListe() const {
  std::vector<ColonneListe> v = ColonnesListe();
  // A column must be both available and marked as printed. Holidays drop out unless shown apart,
  // and the masked column drops out whatever its flags. The test Numero > 0 keeps family columns,
  // numbered -1, out of the comparison with Masquee.
  std::erase_if(v, [this](const ColonneListe& c) {
    return (c.Drapeaux & (kDisponible | kImprimee)) != (kDisponible | kImprimee) ||
           (c.Numero == Membre().Feries && !JoursFeriesAPart) || (c.Numero > 0 && c.Numero == Membre().Masquee);
  });
  return v;
}

bool TFicheimpServiceEnseignant::ColonneFixe(int32_t numero) const {
  const MembreServices& m = Membre();
  if (EstTexte(numero)) return true;
  // The one-page room print fixes its text columns only.
  return m.TailleGroupe != 0 || m.Vue == kVueServicesMatieres ? numero == m.Enseignee || (numero == m.Feries && m.Feries != 0)
                                                              : false;
}

// Reads the flag from the catalogue at each call, so it follows what PreparerListeImpression
// wrote; an element that cannot be found is not movable.
bool TFicheimpServiceEnseignant::ColonneDeplacable(uint32_t element) const {
  colonnes::SauverPositionColonnes();
  const bool ok = XiAllerA(TableCatalogueColonnes, element) && (TableCatalogueColonnes->Drapeaux & kDeplacable) != 0;
  colonnes::RestaurerPositionColonnes();
  return ok;
}

void TFicheimpServiceEnseignant::FormCreate() {
  const MembreServices& m = Membre();
  if (m.RefuseVide && NombreLignesServices() == 0) {
    listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
    return;
  }
  // Decided before PreparerListeImpression, which shows or hides the holidays column by it. A
  // member without such a column never has holidays apart, whatever the setting.
  JoursFeriesAPart = ReglagesServices.ServicesJoursFeries && m.Feries != 0;
  LibellesPonderation = DetailPonderation && m.Vue == kVueServicesEnseignants;
  // The dates are copied as the text the screen shows, and go unchanged into the period row.
  if (services::TFicheAffichageServices* f = services::FicheAffichageServices()) {
    DateDebut = platform::DepuisQString(f->ComboDateDebut->currentText());
    DateFin = platform::DepuisQString(f->ComboDateFin->currentText());
  }
  // The order counts: the first call may create family columns, and the second gives them their
  // print width along with the others.
  PreparerListeImpression();
  InitialiserLargeursImpression();
}

// Brings the stored print list in line with the settings in three steps: the flags of the standard
// columns, the family columns to add, bring back or withdraw, then the positions. Records are
// written back only when a value changed.
void TFicheimpServiceEnseignant::PreparerListeImpression() {
  if (TableCatalogueColonnes == nullptr) return;
  const MembreServices& m = Membre();
  const std::vector<services::ColonneService> ecran = services::ColonnesAfficheesServices();
  const bool matieresAffichees = ReglagesServices.ServicesColonneMatieres;
  const bool pageUnique = m.TailleGroupe == 0;
  // Flags of the standard columns.
  for (const ColonneListe& c : ColonnesListe()) {
    if (c.Numero < 0 || !XiAllerA(TableCatalogueColonnes, c.Enregistrement)) continue;
    // A reference into the current record: it is valid for this column only because XiAllerA has
    // just moved there.
    uint8_t& d = TableCatalogueColonnes->Drapeaux;
    const uint8_t avant = d;
    if (c.Numero == m.Feries) {
      d = JoursFeriesAPart ? (d | kDisponible | kImprimee) & ~kDeplacable : d & ~(kDisponible | kImprimee);
    } else if (c.Numero == m.Masquee) {
      d &= ~(kDisponible | kImprimee);
    } else if (m.Vue == kVueServicesMatieres && c.Identifiant == "ColMatiereSM") {
      d = matieresAffichees ? (d | kDisponible | kImprimee) & ~kDeplacable : d & ~(kDisponible | kImprimee);
    } else if (EstTexte(c.Numero) || (c.Numero == m.Enseignee && !pageUnique) ||
               (c.Numero == m.Enseignee && m.Vue == kVueServicesMatieres)) {
      // The room print prints its text columns when they are available.
      if (!pageUnique || m.Vue == kVueServicesMatieres || (d & kDisponible) != 0) d = (d | kDisponible | kImprimee) & ~kDeplacable;
    } else {
      // The other columns are made available, but the printed mark stays as the user left it.
      d |= kDisponible;
    }
    if (d != avant) XiModifier(TableCatalogueColonnes);
  }
  // Family duration columns: found by the family's record number (a subject family and a diploma
  // family may bear one name); the name is the identifier and caption of the column made.
  const uint8_t genre = m.GenreFamilles ? m.GenreFamilles() : 0xFF;
  if (m.TailleGroupe != 0 && TableFamilles != nullptr) {
    SauverPositionFamilles();
    std::vector<uint32_t> familles;
    // With 0xFF nothing is collected, and the next loop then withdraws the family columns the list
    // still offers.
    if (genre != 0xFF) ParcourirFamillesDuGenre(genre, &CollecterFamille, &familles);
    uint32_t suivante = 0;
    std::vector<ColonneListe> liste = ColonnesListe();
    // New columns are numbered after the highest position in use; the renumbering at the end
    // closes any gaps.
    for (const ColonneListe& c : liste) suivante = std::max(suivante, PositionColonne(m.ListeImpression, c.Identifiant));
    for (const ColonneListe& c : liste) {
      if (c.Numero >= 0 || std::find(familles.begin(), familles.end(), c.Famille) != familles.end()) continue;
      if ((c.Drapeaux & kDisponible) == 0 || !XiAllerA(TableCatalogueColonnes, c.Enregistrement)) continue;
      // The record is kept and loses just its availability, so its printed mark and place are
      // found again if the family comes back.
      TableCatalogueColonnes->Drapeaux &= ~kDisponible;
      XiModifier(TableCatalogueColonnes);
    }
    for (uint32_t f : familles) {
      const auto trouvee = std::find_if(liste.begin(), liste.end(), [f](const ColonneListe& c) { return c.Numero < 0 && c.Famille == f; });
      if (trouvee != liste.end()) {
        // The snapshot's flag is enough to decide, because the loop before withdrew columns of
        // other families alone.
        if ((trouvee->Drapeaux & kDisponible) == 0 && XiAllerA(TableCatalogueColonnes, trouvee->Enregistrement)) {
          TableCatalogueColonnes->Drapeaux |= kDisponible;
          XiModifier(TableCatalogueColonnes);
        }
        continue;
      }
      // A family without sub-families gets no column, since ConstruireGroupesColonnes prints one
      // column per sub-family. The move must come first: the count is that of the current family.
      if (!XiAllerA(TableFamilles, f) || NombreSousFamillesDeFamille() == 0) continue;
      const std::string nom = Trim(NomFamilleCourante()).substr(0, colonnes::kLongueurIdentifiantColonne);
      // The catalogue keeps one identifier per list: a second family of that name gets its record
      // number after the name.
      std::string id = nom;
      colonnes::SauverPositionColonnes();
      if (colonnes::ChercherColonne(m.ListeImpression, id)) {
        const std::string suffixe = "#" + std::to_string(f);
        // The name is shortened so that the suffix fits whole: for record 42 the suffix "#42"
        // takes 3 characters and the name keeps the limit less 3.
        id = nom.substr(0, colonnes::kLongueurIdentifiantColonne - suffixe.size()) + suffixe;
      }
      colonnes::RestaurerPositionColonnes();
      TypeColonneListe n{};
      n.Impression = 1;
      n.Genre = m.ListeImpression;
      colonnes::FixerTexteColonne(n.Identifiant, colonnes::kLongueurIdentifiantColonne, id);
      // Offered but not marked as printed, so a new family appears in the print once the user
      // chooses it.
      n.Drapeaux = kDisponible | kFamilleCreee | kDeplacable;
      colonnes::FixerTexteColonne(n.TitreCourt, colonnes::kLongueurTitreCourt, nom.substr(0, 5));
      colonnes::FixerTexteColonne(n.TitreLong, colonnes::kLongueurTitreLong, nom);
      n.Position = ++suivante;
      n.Famille = f;
      const int32_t largeurs[] = {60, 60, 60, 70, 70, 70, 70};
      for (int32_t i = 0; i < 7; ++i) n.Largeurs[i] = largeurs[i];
      // A starting value: InitialiserLargeursImpression replaces it with the member's duration
      // width right after.
      n.Largeurs[colonnes::kLargeurImpression] = 40;
      *TableCatalogueColonnes = n;
      XiInserer(TableCatalogueColonnes);
    }
    RestaurerPositionFamilles();
  }
  // Positions: the fixed block in the window's order (text columns, taught, holidays), then the
  // other columns as they were; the standard ones in the screen list's order when one of them was
  // found among the fixed block.
  std::vector<ColonneListe> liste = ColonnesListe();
  std::vector<ColonneListe> fixes, autres;
  for (const ColonneListe& c : liste) (c.Numero > 0 && (EstTexte(c.Numero) || c.Numero == m.Enseignee || c.Numero == m.Feries) ? fixes : autres).push_back(c);
  // Text columns shown on the screen sort by their place there. One that is not shown gets 900
  // plus its number, so number 3 gives 903, after the shown ones and still before the taught
  // column at 1000 and holidays at 1001. The caption shared by these last two relies on their
  // being neighbours.
  const auto rangFixe = [&](const ColonneListe& c) {
    if (c.Numero == m.Enseignee) return 1000;
    if (c.Numero == m.Feries) return 1001;
    const int32_t r = RangEcran(ecran, c.Identifiant);
    return r < 0 ? 900 + c.Numero : r;
  };
  std::stable_sort(fixes.begin(), fixes.end(), [&](const ColonneListe& a, const ColonneListe& b) { return rangFixe(a) < rangFixe(b); });
  std::size_t nombreFixes = 0;
  for (const ColonneListe& c : fixes) nombreFixes += (c.Drapeaux & (kDisponible | kImprimee)) == (kDisponible | kImprimee) ? 1 : 0;
  // Detects a printed duration column standing among the first places, which belong to the fixed
  // block. With 4 fixed columns printed, one at index 2 counts as misplaced and one at index 4
  // does not.
  bool malPlacee = false;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].Numero > 0 && std::find(m.Durees.begin(), m.Durees.end(), liste[i].Numero) != m.Durees.end() &&
        (liste[i].Drapeaux & (kDisponible | kImprimee)) == (kDisponible | kImprimee) && i < nombreFixes)
      malPlacee = true;
  if (malPlacee)
    std::stable_sort(autres.begin(), autres.end(), [&](const ColonneListe& a, const ColonneListe& b) {
      if (a.Numero < 0 || b.Numero < 0) return false;
      return PositionColonne(m.ListeEcran, a.Identifiant) < PositionColonne(m.ListeEcran, b.Identifiant);
    });
  // Positions run from 1 without gaps, the fixed block first, columns that are not printed
  // included.
  uint32_t position = 0;
  for (const std::vector<ColonneListe>* v : {&fixes, &autres})
    for (const ColonneListe& c : *v) {
      ++position;
      if (!XiAllerA(TableCatalogueColonnes, c.Enregistrement) || TableCatalogueColonnes->Position == position) continue;
      TableCatalogueColonnes->Position = position;
      XiModifier(TableCatalogueColonnes);
    }
}

// Puts back the member's widths at each opening, so a print width stored earlier does not last.
// Family columns, numbered -1, take the duration width.
void TFicheimpServiceEnseignant::InitialiserLargeursImpression() {
  const MembreServices& m = Membre();
  for (const ColonneListe& c : ColonnesListe()) {
    const int32_t largeur = c.Numero > 0 && EstTexte(c.Numero) ? m.LargeurTexte : m.LargeurDuree;
    if (c.LargeurImpression == largeur || !XiAllerA(TableCatalogueColonnes, c.Enregistrement)) continue;
    TableCatalogueColonnes->Largeurs[colonnes::kLargeurImpression] = largeur;
    XiModifier(TableCatalogueColonnes);
  }
}

// Writes the taught column's captions into the print list, where the column chooser reads them:
// with holidays apart it is named as the working days' part. It depends on JoursFeriesAPart, so
// FormCreate must have run.
void TFicheimpServiceEnseignant::RecrireTitresEnseignee() {
  const MembreServices& m = Membre();
  const auto lignes = colonnes::ColonnesStatiquesDuGenre(m.ListeImpression);
  // The number indexes the static columns of the print list, so it is checked against their count
  // before use.
  if (m.Enseignee <= 0 || static_cast<std::size_t>(m.Enseignee) >= lignes.size()) return;
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(m.ListeImpression, lignes[static_cast<std::size_t>(m.Enseignee)].Identifiant)) {
    const std::string court = Traduire(JoursFeriesAPart ? "SupColonSurOuvresC" : "SupConstPlac\xE9s2");
    const std::string lng = Traduire(JoursFeriesAPart ? "SupColonSurOuvresL" : "SupConstPlac\xE9s2");
    colonnes::FixerTexteColonne(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt, court);
    colonnes::FixerTexteColonne(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong, lng);
    XiModifier(TableCatalogueColonnes);
  }
  colonnes::RestaurerPositionColonnes();
}

// Lays out the right-hand columns in groups of TailleGroupe, one group per page width. A printed
// family column becomes one column per sub-family. One-page members leave both lists empty.
void TFicheimpServiceEnseignant::ConstruireGroupesColonnes() {
  ColonnesGroupes.clear();
  NombresParGroupe.clear();
  const MembreServices& m = Membre();
  if (m.TailleGroupe == 0) return;
  const int32_t T = m.TailleGroupe;
  const auto ajouter = [&](TypeColonneGroupe g) {
    const auto n = static_cast<int32_t>(ColonnesGroupes.size()) + 1;
    // With groups of 4 the sixth column gives (6 + 3) / 4 = group 2, and place 6 - 4 = 2.
    g.Groupe = (n + T - 1) / T;
    g.Place = n - T * (g.Groupe - 1);
    // Span grows by one for each earlier column of the same family in the same group, which tells
    // the header how far back to stretch the family name. A family cut by a group boundary counts
    // afresh on the next page.
    for (const TypeColonneGroupe& a : ColonnesGroupes)
      if (a.Groupe == g.Groupe && g.Famille != 0 && a.Famille == g.Famille) ++g.Span;
    ColonnesGroupes.push_back(std::move(g));
  };
  if (TableFamilles != nullptr) SauverPositionFamilles();
  for (const ColonneListe& c : ColonnesImprimeesListe()) {
    // Text, taught and holidays columns are left out here because DefinirColonnes repeats them on
    // each page.
    if (c.Numero > 0 && (EstTexte(c.Numero) || c.Numero == m.Enseignee || c.Numero == m.Feries)) continue;
    if (c.Numero > 0) {
      TypeColonneGroupe g;
      g.Nom = c.Identifiant;
      g.Numero = c.Numero;
      ajouter(g);
      continue;
    }
    // A family whose record can no longer be found is passed over, although its column is still in
    // the catalogue.
    if (TableFamilles == nullptr || !XiAllerA(TableFamilles, c.Famille)) continue;
    const std::string famille = NomFamilleCourante();
    std::vector<std::pair<uint32_t, std::string>> sous;
    ParcourirSousFamillesDeFamille(&CollecterSousFamille, &sous, true);
    for (const auto& [numero, nom] : sous) {
      TypeColonneGroupe g;
      g.Famille = static_cast<int32_t>(c.Famille);
      g.SousFamille = static_cast<int32_t>(numero);
      g.Nom = NomDureeFamille(famille, nom);
      ajouter(g);
    }
  }
  if (TableFamilles != nullptr) RestaurerPositionFamilles();
  const auto n = static_cast<int32_t>(ColonnesGroupes.size());
  // Six columns in groups of 4 give two groups holding 4 and 2. With no column at all there is
  // still one group, holding 0, so that the fixed columns get their pages.
  const int32_t groupes = std::max(1, (n + T - 1) / T);
  for (int32_t g = 1; g <= groupes; ++g) NombresParGroupe.push_back(g < groupes ? T : n - T * (groupes - 1));
}

void TFicheimpServiceEnseignant::AvantCalcul() {
  // The three fixed rows are the period and the two header rows, drawn by CellulesService as rows
  // 0 to 2.
  Rapport.LignesFixes = 3;
  ConstruireGroupesColonnes();
  // One-page members have no groups; a single entry of 0 stands for their only page width.
  if (NombresParGroupe.empty()) NombresParGroupe.push_back(0);
  IdentifiantsEcran.clear();
  for (const services::ColonneService& c : services::ColonnesAfficheesServices()) IdentifiantsEcran.push_back(c.Identifiant);
  FamillesPresentes.clear();
  colonnesRun_.clear();
  for (const ColonneListe& c : ColonnesListe())
    if (c.Numero < 0) FamillesPresentes.push_back(c.Famille);
  // Each printed column is paired once with its screen column, so that AjouterTextes need not
  // search the catalogue for each service row. Family columns are left out: their texts come from
  // ColonnesGroupes.
  for (const ColonneListe& c : ColonnesImprimeesListe())
    if (c.Numero > 0) colonnesRun_.emplace_back(c, services::ColonneServiceDeVue(Membre().Vue, c.Identifiant));
}

void TFicheimpServiceEnseignant::LireLigne(uint32_t ligne) {
  // Row numbers start at 1. Any other number gives null, for which CellulesService draws no data
  // cell. The pointer leads into Lignes, so the fill resets it before it rebuilds the rows.
  Courante = ligne >= 1 && ligne <= Lignes.size() ? &Lignes[ligne - 1] : nullptr;
}

// Stores the texts of one service row, or of the totals, and returns their index in Textes.
// Several print rows can share that index.
int32_t TFicheimpServiceEnseignant::AjouterTextes(int32_t rang, bool totaux) {
  // The text functions work on the current service row, so it must be moved first;
  // RemplirLignesImpression puts the user's row back at the end.
  if (!totaux) AllerALigneService(LigneServiceDeRang(rang));
  TextesLigneService t;
  for (const auto& [c, s] : colonnesRun_) {
    std::string texte;
    if (totaux) {
      texte = EstTexte(c.Numero) ? std::string() : services::TexteTotalColonneServices(s);
    } else if (c.Numero == Membre().Enseignee && Membre().Feries == 0) {
      // Without a holidays column the taught duration includes the public holidays.
      texte = TexteDureeEnseigneeLigneService();
    } else {
      // The place is passed counting from 0: place 3 on the screen becomes 2, and a column not
      // shown becomes 99.
      texte = services::TexteColonneLigneService(s, std::max(0, PositionEcran(c.Identifiant) - 1));
    }
    // The limits are 13 for the heading column, 30 for other text columns and 15 for durations,
    // counted in bytes.
    const std::size_t taille = c.Numero == 1 ? 13 : EstTexte(c.Numero) ? 30 : 15;
    if (texte.size() > taille) texte.resize(taille);
    t.Colonnes[static_cast<std::size_t>(c.Numero)] = std::move(texte);
  }
  // Set after the loop, which leaves the text columns of a totals row empty.
  if (totaux) t.Colonnes[1] = Traduire("EcrImpServiceEnseignantTotaux");
  t.Noms.reserve(ColonnesGroupes.size());
  for (const TypeColonneGroupe& g : ColonnesGroupes) {
    // Noms keeps the same indexes as ColonnesGroupes, because the cells look their text up by
    // group column index. A standard column therefore takes an empty place here; its text is in
    // Colonnes.
    if (g.Famille == 0) {
      t.Noms.emplace_back();
      continue;
    }
    t.Noms.push_back(totaux ? TexteTotalParNomServices(g.Nom) : TexteDureeParNomLigneService(g.Nom));
  }
  Textes.push_back(std::move(t));
  return static_cast<int32_t>(Textes.size()) - 1;
}

void TFicheimpServiceEnseignant::AjouterLigne(int32_t niveau, int32_t textes, int32_t dansBloc, int32_t lignesBloc,
                                              uint8_t type) {
  // At least 1, as the remainders below divide by it.
  const auto R = static_cast<uint32_t>(std::max<uint32_t>(1, NombreLignesParPage));
  TypeLigneImpService l;
  l.Type = type;
  l.Numero = static_cast<uint32_t>(Lignes.size()) + 1;
  l.Niveau = niveau;
  l.Textes = textes;
  // Detail rows are counted from the last level 2 row: a level 2 row followed by three details
  // gets 0, 1, 2, 3.
  if (niveau == 2) {
    serie_ = 0;
    serieRompue_ = false;
  } else if (niveau == 3) {
    ++serie_;
  }
  l.Serie = serie_;
  l.SerieRompue = serieRompue_;
  l.PremiereApresSaut = premiereApresSaut_;
  // True for the row that fills a page and for the last of its block, where the text cells need a
  // bottom line.
  l.DernierePage = l.Numero % R == 0 || dansBloc == lignesBloc;
  Lignes.push_back(l);
  // The marks are for the row to come: with 40 rows per page, a detail row numbered 40 makes row
  // 41 the first after the break, and that row writes its text columns again instead of leaving
  // them blank.
  if ((niveau == 2 || niveau == 3) && l.Numero % R == 0) {
    serie_ = 0;
    serieRompue_ = true;
    premiereApresSaut_ = true;
  } else {
    premiereApresSaut_ = false;
  }
}

// Adds blank rows, marked by Type 1, up to the end of the page so that the next group starts on a
// new one. A page already full gets none. CellulesService draws nothing for them.
void TFicheimpServiceEnseignant::CompleterPageServices() {
  const auto R = static_cast<std::size_t>(std::max<uint32_t>(1, NombreLignesParPage));
  while (Lignes.size() % R != 0) {
    TypeLigneImpService l;
    l.Type = 1;
    l.Numero = static_cast<uint32_t>(Lignes.size()) + 1;
    Lignes.push_back(l);
  }
}

void TFicheimpServiceEnseignant::RemplirLignesImpression() {
  Textes.clear();
  Lignes.clear();
  Courante = nullptr;
  serie_ = 0;
  serieRompue_ = premiereApresSaut_ = false;
  const MembreServices& m = Membre();
  const int32_t N = NombreLignesServices();
  const auto R = static_cast<int32_t>(std::max<uint32_t>(1, NombreLignesParPage));
  // Making the texts moves the current service row; the local object below brings it back on every
  // exit, unless there was none, which is 0.
  const uint32_t courante = LigneServiceCourante();
  struct Fin {
    uint32_t ligne;
    ~Fin() {
      if (ligne != 0) AllerALigneService(ligne);
    }
  } fin{courante};
  // One-page members: one print row per service row.
  if (m.TailleGroupe == 0) {
    Lignes.reserve(static_cast<std::size_t>(N));
    for (int32_t i = 1; i <= N; ++i) {
      const int32_t t = AjouterTextes(i, false);
      const TypeLigneService* s = LigneService(LigneServiceDeRang(i));
      // A service row that cannot be found is treated as a detail row.
      AjouterLigne(s != nullptr ? static_cast<int32_t>(s->Niveau) : 3, t, i, N);
    }
    return;
  }
  // The totals row always finds room in the last block; a member without one prints no block of
  // blank pages when the rows fill their last page.
  const int32_t blocs = m.Totaux ? (N + 1 + R - 1) / R : std::max(1, (N + R - 1) / R);
  const int32_t G = NombreGroupes();
  // Index of the texts made for each service row, -1 until they exist. The first group creates
  // them and the other groups reuse them.
  std::vector<int32_t> textes(static_cast<std::size_t>(N) + 1, -1);
  int32_t totaux = -1;
  Lignes.reserve(static_cast<std::size_t>(blocs) * static_cast<std::size_t>(G) * static_cast<std::size_t>(R));
  for (int32_t b = 1; b <= blocs; ++b) {
    const int32_t s = (b - 1) * R;
    // Rows of this block: with 80 rows on pages of 40, the third block starts after row 80 and has
    // 0.
    const int32_t n = std::max(0, std::min(R, N - s));
    for (int32_t g = 1; g <= G; ++g) {
      int32_t niveau = -1;
      for (int32_t i = 1; i <= n; ++i) {
        auto& t = textes[static_cast<std::size_t>(s + i)];
        if (t < 0) t = AjouterTextes(s + i, false);
        const TypeLigneService* ligne = LigneService(LigneServiceDeRang(s + i));
        niveau = ligne != nullptr ? static_cast<int32_t>(ligne->Niveau) : 3;
        AjouterLigne(niveau, t, i, n);
      }
      // Blocks before the last hold exactly R rows, so they end on a page boundary and need
      // neither totals nor blank rows.
      if (b != blocs) continue;
      if (niveau == 2 || niveau == 3) {
        serie_ = 0;
        serieRompue_ = premiereApresSaut_ = true;
      }
      if (m.Totaux) {
        // The totals texts are made once and shared by the groups, like those of the service rows.
        if (totaux < 0) totaux = AjouterTextes(0, true);
        AjouterLigne(kNiveauTotauxServices, totaux, n + 1, n + 1);
      }
      CompleterPageServices();
    }
  }
}

void TFicheimpServiceEnseignant::DefinirColonnes(listes::TQRVCLBande& bande) {
  const MembreServices& m = Membre();
  if (m.TailleGroupe == 0) {
    DefinirColonnesPageUnique(bande);
    return;
  }
  // The columns depend on the page being prepared, since successive pages show different groups.
  const auto p = static_cast<int32_t>(Rapport.PageEnPreparation);
  const int32_t G = std::max(1, NombreGroupes()), T = m.TailleGroupe;
  std::vector<ColonneListe> fixes;
  for (const ColonneListe& c : ColonnesImprimeesListe())
    if (c.Numero > 0 && (EstTexte(c.Numero) || c.Numero == m.Enseignee || c.Numero == m.Feries)) fixes.push_back(c);
  double somme = 0;
  for (const ColonneListe& c : fixes) somme += c.LargeurImpression;
  const int32_t total = static_cast<int32_t>(ColonnesGroupes.size());
  // With several groups a full group's width is counted even if the last one holds fewer columns,
  // so the scale is the same on each page. Four text columns of 176, a taught column of 120 and 4
  // places of 120 make 1304; a usable width of 1900 gives a scale of about 1.46.
  somme += G >= 2 ? T * m.LargeurDuree : m.LargeurDuree * total;
  Echelle = somme > 0 ? (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10 / somme : 1;
  // Reset for each page: these hold the band columns of this page only, and 0 tells the header
  // that the column is not on it.
  ColonneApport = ColonneEcart = 0;
  int32_t colonne = 0;
  for (const ColonneListe& c : fixes)
    bande.AjouterColonneAvecDonnee(0, 255, c.LargeurImpression * Echelle, &CellulesService, CodeCellule(++colonne, kCelFixe, c.Numero));
  // Matches the order of the fill, which writes a block once per group: with two groups, pages 1,
  // 2, 3, 4 show groups 1, 2, 1, 2.
  const int32_t g = (p - 1) % G + 1;
  const int32_t nombre = g - 1 < NombreGroupes() ? NombresParGroupe[static_cast<std::size_t>(g - 1)] : 0;
  for (int32_t place = 1; place <= nombre; ++place) {
    // Index from 0 into ColonnesGroupes: group 2, place 3 with groups of 4 gives 4 + 3 - 1 = 6.
    const int32_t index = (g - 1) * T + place - 1;
    const TypeColonneGroupe& cg = ColonnesGroupes[static_cast<std::size_t>(index)];
    ++colonne;
    if (cg.Numero == m.Apport) ColonneApport = colonne;
    if (cg.Numero == m.Ecart) ColonneEcart = colonne;
    bande.AjouterColonneAvecDonnee(0, 255, m.LargeurDuree * Echelle, &CellulesService,
                                   cg.Famille == 0 ? CodeCellule(colonne, kCelDroite, cg.Numero) : CodeCellule(colonne, kCelFamille, index));
  }
  // Empty columns complete a short group, so that the band has the same width on each page.
  if (G >= 2)
    for (int32_t place = nombre + 1; place <= T; ++place)
      bande.AjouterColonneAvecDonnee(0, 255, m.LargeurDuree * Echelle, &CellulesService, CodeCellule(++colonne, kCelVide, 0));
}

void TFicheimpServiceEnseignant::DefinirColonnesPageUnique(listes::TQRVCLBande& bande) {
  const MembreServices& m = Membre();
  const std::vector<ColonneListe> imprimees = ColonnesImprimeesListe();
  int32_t k = 0;
  for (const ColonneListe& c : imprimees) k += c.Numero > 0 && EstTexte(c.Numero) ? 1 : 0;
  // The printed text columns share the width of all the member's text columns: with 4 defined and
  // 2 printed, each becomes twice as wide. With none printed the factor is 0, which avoids a
  // division by zero.
  const double facteur = k > 0 ? static_cast<double>(m.Textes.size()) / k : 0;
  double somme = 0;
  for (const ColonneListe& c : imprimees) somme += c.LargeurImpression * (EstTexte(c.Numero) ? facteur : 1);
  Echelle = somme > 0 ? (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10 / somme : 1;
  ColonneApport = ColonneEcart = 0;
  int32_t colonne = 0;
  for (const ColonneListe& c : imprimees) {
    if (c.Numero <= 0) continue;
    const double largeur = c.LargeurImpression * Echelle * (EstTexte(c.Numero) ? facteur : 1);
    bande.AjouterColonneAvecDonnee(0, 255, largeur, &CellulesService, CodeCellule(++colonne, kCelFixe, c.Numero));
  }
}

namespace {

// The cells of every band column: the period row, the two header rows, the data rows.
void CellulesService(listes::TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, platform::Canevas& c,
                     platform::TRect& r, int32_t donnee) {
  // The drawing function is a free one, so it finds its print through the one being printed and
  // draws nothing if there is none.
  auto* f = listes::FicheEnImpression<TFicheimpServiceEnseignant>();
  if (f == nullptr) return;
  const MembreServices& m = f->Membre();
  // Undoes CodeCellule. The value is a column number for fixed and right-hand cells, and an index
  // into ColonnesGroupes for family cells.
  const int32_t colonne = donnee >> 16;
  const auto genre = static_cast<GenreCellule>((donnee >> 12) & 0xF);
  const int32_t valeur = donnee & 0xFFF;
  const auto derniere = static_cast<uint32_t>(bande->RecupereNombreColonnes());
  const auto lignes = colonnes::ColonnesStatiquesDuGenre(m.ListeEcran);
  const std::string id = (genre == kCelFixe || genre == kCelDroite) && static_cast<std::size_t>(valeur) < lignes.size()
                             ? std::string(lignes[static_cast<std::size_t>(valeur)].Identifiant)
                             : std::string();
  // The text columns of the band: they come first, in band order.
  int32_t textes = 0;
  for (const listes::TColonneBande& b : bande->Colonnes())
    if (((b.Donnee >> 12) & 0xF) == kCelFixe && f->EstTexteColonne(b.Donnee & 0xFFF)) ++textes;
  const int32_t h = r.Bottom - r.Top;
  if (ligne == 0) {
    // The period is drawn once, by the first column, across the whole band.
    if (colonne != 1) return;
    platform::TRect s = r;
    bande->LimitesColonnes(s, 1, derniere);
    // Moves the text up over the row's top edge: a row from 100 to 120 gives a box from 90 to 105.
    s.Top -= h / 2;
    s.Bottom -= 3 * h / 4;
    const std::string texte =
        Traduire("SupConstDu1") + " " + f->DateDebut + " " + Traduire("SupConstAu") + " " + f->DateFin;
    bande->RemplirFond(c, s, platform::clWhite, false);
    bande->DefinirPolice(c, platform::clBlack, listes::kStyleGras);
    listes::TQRVCLBande::EcrireTexte(c, s, texte, listes::kTexteCentre, true, ".");
    return;
  }
  if (ligne <= 2) {
    if (genre == kCelVide) return;
    platform::TRect s = r;
    if (genre == kCelFamille) {
      const TypeColonneGroupe& g = f->ColonnesGroupes[static_cast<std::size_t>(valeur)];
      if (ligne == 1) {
        // The family's name once over its sub-columns of the page: drawn by its last one.
        const std::size_t suivante = static_cast<std::size_t>(valeur) + 1;
        if (suivante < f->ColonnesGroupes.size() && f->ColonnesGroupes[suivante].Groupe == g.Groupe &&
            f->ColonnesGroupes[suivante].Famille == g.Famille)
          return;
        // With Span 2 in band column 9, the name covers columns 7 to 9.
        if (g.Span > 0) bande->LimitesColonnes(s, static_cast<uint32_t>(colonne - g.Span), static_cast<uint32_t>(colonne));
        const std::string famille = PartieFamille(g.Nom);
        listes::DessinerTitreColonne(*bande, c, s, famille, famille);
      } else {
        const std::string sous = PartieSousFamille(g.Nom);
        listes::DessinerTitreColonne(*bande, c, s, sous, sous);
      }
      return;
    }
    const auto [court, lng] = TitresColonne(m.ListeEcran, id);
    // Caption over both header rows: drawn on row 1 with the two heights joined. The call for row
    // 2 returns at once, or it would draw over the lower half.
    const auto deuxLignes = [&](const std::string& k, const std::string& l) {
      if (ligne != 1) return;
      bande->LimitesLignes(s, 1, 2);
      listes::DessinerTitreColonne(*bande, c, s, k, l);
    };
    if (valeur == 1) {
      const std::string titre = services::TitreColonneFamilleServices(m.ListeEcran);
      deuxLignes(titre, titre);
    } else if (valeur == m.Enseignee && f->JoursFeriesAPart) {
      if (ligne == 1) {
        // The shared caption covers the taught column and the one after it, which is the holidays
        // column thanks to the order given in PreparerListeImpression.
        bande->LimitesColonnes(s, static_cast<uint32_t>(colonne), static_cast<uint32_t>(colonne + 1));
        const std::string t = Traduire("SupConstPlac\xE9s2");
        listes::DessinerTitreColonne(*bande, c, s, t, t);
      } else {
        // Under the shared caption the taught column is the working days' part, as the chooser
        // names it.
        listes::DessinerTitreColonne(*bande, c, s, Traduire("SupColonSurOuvresC"), Traduire("SupColonSurOuvresL"));
      }
    } else if (valeur == m.Feries && m.Feries != 0) {
      // Row 1 is left alone here, as the taught column has already drawn the shared caption over
      // it.
      if (ligne == 2) listes::DessinerTitreColonne(*bande, c, s, court, lng);
    } else if (valeur == m.Ponderee && m.Vue == kVueServicesEnseignants) {
      deuxLignes(Traduire(f->LibellesPonderation ? "EcrAffServicesPond" : "EcrAffServicesEcartP"),
                 Traduire(f->LibellesPonderation ? "EcrAffServicesPonderation" : "EcrAffServicesEcartPond"));
    } else if ((valeur == m.Apport || valeur == m.Ecart) && m.Vue == kVueServicesEnseignants) {
      if (ligne == 1) {
        // When the two columns are neighbours on this page, the first draws one caption over both
        // and the second skips row 1. If they are apart, or on different pages, each draws the
        // caption over itself. Row 2 names them separately in both cases.
        const bool joints = f->ColonneApport != 0 && f->ColonneEcart == f->ColonneApport + 1;
        if (joints && valeur == m.Ecart) return;
        if (joints) bande->LimitesColonnes(s, static_cast<uint32_t>(colonne), static_cast<uint32_t>(colonne + 1));
        const std::string t = Traduire("SupConstApport1");
        listes::DessinerTitreColonne(*bande, c, s, t, t);
      } else {
        const std::string t = Traduire(valeur == m.Apport ? "SupConstDur\xE9" "e" : "SupConstEcart1");
        listes::DessinerTitreColonne(*bande, c, s, t, t);
      }
    } else {
      deuxLignes(court, lng);
    }
    return;
  }
  const TypeLigneImpService* l = f->Courante;
  // Blank rows that complete a page, rows without texts and the empty columns of a short group are
  // left undrawn.
  if (!etat.LigneLue || l == nullptr || l->Type != 0 || l->Textes < 0 || genre == kCelVide) return;
  const TextesLigneService& t = f->Textes[static_cast<std::size_t>(l->Textes)];
  const int32_t niveau = l->Niveau;
  const bool dernierePage = l->DernierePage || etat.DerniereLignePage;
  // A framed cell on the row's background. Red replaces the level's text colour and also drops the
  // bold.
  const auto pleine = [&](const platform::TRect& s, const std::string& texte, unsigned format, int32_t p, bool rouge) {
    const TColor couleur = rouge ? platform::clRed : CouleurTexteLigneService(niveau, p);
    bande->DessinerCellule(c, s, texte, format, listes::kCotesCellule, CouleurFondLigneService(niveau, p),
                           rouge ? 0 : PoliceGrasLigneService(niveau), couleur, true);
  };
  if (genre == kCelFamille) {
    const TypeColonneGroupe& g = f->ColonnesGroupes[static_cast<std::size_t>(valeur)];
    // Blank while the family's column has left the print list.
    const bool existe = std::find(f->FamillesPresentes.begin(), f->FamillesPresentes.end(), static_cast<uint32_t>(g.Famille)) !=
                        f->FamillesPresentes.end();
    const std::string texte = existe && static_cast<std::size_t>(valeur) < t.Noms.size() ? t.Noms[static_cast<std::size_t>(valeur)] : std::string();
    // Place 100 puts these columns on the right-hand side of the colour rules, as they have no
    // place of their own on the screen.
    pleine(r, texte, listes::kTexteDroite, 100, false);
    return;
  }
  const std::string& texte = t.Colonnes[static_cast<std::size_t>(valeur)];
  // The column's place in the window (1 the heading).
  const int32_t p = f->PositionEcran(id);
  if (!f->EstTexteColonne(valeur)) {
    // Red marks the weighted column on detail rows, and only when the print shows weighting
    // captions.
    const bool rouge = f->LibellesPonderation && valeur == m.Ponderee && niveau == 3;
    pleine(r, texte, listes::kTexteDroite, p, rouge);
    return;
  }
  // Text column k of K: a total row joins its own column to the last text column after side-only
  // cells; a detail row leaves the first three (at most K - 1) blank but after a page break.
  const int32_t k = colonne, K = textes;
  // Draws the side lines without a top line, and a bottom line only at the end of the page or
  // block, so that the cells of successive rows look like one tall cell.
  const auto cotes = [&](const platform::TRect& s, const std::string& x) {
    bande->DefinirPolice(c, CouleurTexteLigneService(niveau, p), PoliceGrasLigneService(niveau));
    if (!x.empty()) listes::TQRVCLBande::EcrireTexte(c, s, x, listes::kTexteGauche, true, ".");
    listes::TQRVCLBande::TracerBords(c, s, listes::kBordGauche | listes::kBordDroit | (dernierePage ? listes::kBordBas : 0),
                                     platform::clBlack);
  };
  if (niveau == 0 || niveau == kNiveauTotauxServices) {
    // The first column draws the row's text over all the text columns; the others must leave it
    // untouched.
    if (k != 1) return;
    platform::TRect s = r;
    bande->LimitesColonnes(s, 1, static_cast<uint32_t>(K));
    pleine(s, texte, listes::kTexteGauche, p, false);
    return;
  }
  if (niveau < 3) {
    // For a level 2 row with 4 text columns, columns 1 and 2 get side lines, column 3 draws over 3
    // and 4, and column 4 draws nothing.
    if (k < niveau + 1) {
      cotes(r, texte);
    } else if (k == niveau + 1) {
      platform::TRect s = r;
      bande->LimitesColonnes(s, static_cast<uint32_t>(k), static_cast<uint32_t>(K));
      pleine(s, texte, listes::kTexteGauche, p, false);
    }
    return;
  }
  // With 4 text columns the first three stay blank and the fourth is written. With 2, just the
  // first stays blank, and a single text column is written on each row.
  if (k <= std::min(3, K - 1)) {
    cotes(r, l->PremiereApresSaut ? texte : std::string());
    return;
  }
  pleine(r, texte, listes::kTexteGauche, p, false);
}

}  // namespace

bool LancerFicheServices(bool requeteSeule, const std::function<std::unique_ptr<TFicheimpServiceEnseignant>()>& creer) {
  listes::LancerFicheImpression(
      requeteSeule, [&creer]() -> std::unique_ptr<listes::TFicheImpression> { return creer(); },
      [](listes::TFicheImpression& fiche) {
        // The cast holds because creer can return nothing but this type or one derived from it.
        auto& services = static_cast<TFicheimpServiceEnseignant&>(fiche);
        // Done before the window is shown, so that its column chooser reads the captions of this
        // print.
        services.RecrireTitresEnseignee();
        listes::MontrerFicheImpression(fiche, [&services](listes::TFenetreFicheImpression& fenetre) {
          listes::SelecteurColonnes s;
          s.Genre = services.Membre().ListeImpression;
          s.PeutPasser = [&services](uint32_t element) {
            colonnes::SauverPositionColonnes();
            // Stays 0 for a family column or an element not found. The position is saved and
            // restored because the chooser may ask at any moment.
            int32_t numero = 0;
            if (XiAllerA(TableCatalogueColonnes, element) && TableCatalogueColonnes->Famille == 0)
              numero = NumeroColonneServices(services.Membre(), colonnes::IdentifiantColonneCourante());
            colonnes::RestaurerPositionColonnes();
            return !services.ColonneFixe(numero);
          };
          fenetre.QRVCLImprimante1->Logique.RessourcesAffichage = false;
          listes::PreparerSelecteurColonnes(*fenetre.QRVCLImprimante1, s);
          // A printed column moves down when it is movable, up when it and the one above are.
          const auto deplacable = [&services](const controls::TOrzSelection* selection, int ligne) {
            // Selected lines count from 1 and Valeurs from 0; a line outside the list, such as 0,
            // is refused before the value is read.
            return ligne >= 1 && ligne <= selection->Destination.Nombre &&
                   services.ColonneDeplacable(selection->Destination.Valeurs[ligne - 1]);
          };
          fenetre.QRVCLImprimante1->OnOrzSelectionSurAutoriserBoutonBas = [deplacable](controls::TOrzSelection* selection) {
            return deplacable(selection, selection->ListeDestination->LigneSelectionnee(1));
          };
          fenetre.QRVCLImprimante1->OnOrzSelectionSurAutoriserBoutonHaut = [deplacable](controls::TOrzSelection* selection) {
            const int ligne = selection->ListeDestination->LigneSelectionnee(1);
            return deplacable(selection, ligne) && deplacable(selection, ligne - 1);
          };
        });
      });
  return true;
}

bool ImprimerServices(bool requeteSeule) {
  // The print takes its rows and dates from the services display, so nothing is launched while
  // that is closed; false tells the caller so.
  if (!services::AffichageServicesOuvert) return false;
  // The print follows the view on display; any view other than the three named gets the teachers'
  // print.
  switch (VueServices) {
    case kVueServicesDiplomes: return LancerFicheServices(requeteSeule, [] { return std::make_unique<TFicheimpServiceDiplome>(); });
    case kVueServicesSalles: return LancerFicheServices(requeteSeule, [] { return std::make_unique<TFicheimpServiceSalle>(); });
    case kVueServicesMatieres: return LancerFicheServices(requeteSeule, [] { return std::make_unique<TFicheimpServiceMatiere>(); });
    default: return LancerFicheServices(requeteSeule, [] { return std::make_unique<TFicheimpServiceEnseignant>(); });
  }
}

}  // namespace velcor::ressources
