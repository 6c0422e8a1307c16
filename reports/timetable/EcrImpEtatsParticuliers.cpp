/*
 * Prints short notices about courses in one of five kinds: kind 0 announces teachers' absences,
 * the others describe the courses of the current selection. The options of a kind are packed into
 * bytes and stored under the record number kind + 1. For a print run, the screen turns courses
 * into text rows in lignes_, breaking pages by counting rows modulo n_, then measures the widest
 * texts and copies the rows into the print table, from which plain callback functions draw the
 * cells. Most text functions read the current record of TableCours, so a caller must first move to
 * the course, and the entry points save and restore that position. TListeProfAbsent holds the
 * teachers, their ticks and their absence weeks, and is shared by the row builders and the
 * on-screen list.
 */
#include "reports/timetable/EcrImpEtatsParticuliers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "controls/ObjetDomaine.h"
#include "controls/VCLEdDom.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "foundation/Calendrier.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "screens/courses/DomaineCours.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::rapports {

using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

// ---- Options

void EcrireOctetsEtatParticulier(const OptionsEtatParticulier& o, uint8_t* zone) {
  // Layout of the area: byte 0 is the kind, bytes 1 to 4 are flags, byte 5 is the comment length
  // and the text starts at byte 6 with no terminator. The area must therefore have room for 6 +
  // kLongueurCommentaireEtat bytes, and LireOctetsEtatParticulier must follow the same offsets.
  zone[0] = o.Genre;
  zone[1] = o.UnCoursParPage ? 1 : 0;
  zone[2] = o.Memo ? 1 : 0;
  zone[3] = o.Type ? 1 : 0;
  zone[4] = o.Commentaire ? 1 : 0;
  const std::size_t n = std::min<std::size_t>(o.TexteCommentaire.size(), kLongueurCommentaireEtat);
  zone[5] = static_cast<uint8_t>(n);
  std::memcpy(zone + 6, o.TexteCommentaire.data(), n);
}

OptionsEtatParticulier LireOctetsEtatParticulier(const uint8_t* zone) {
  OptionsEtatParticulier o;
  // A kind outside the known ones falls back to 0, because the kind later indexes the title and
  // label tables.
  o.Genre = zone[0] < kNombreEtatsParticuliers ? zone[0] : 0;
  o.UnCoursParPage = zone[1] != 0;
  o.Memo = zone[2] != 0;
  o.Type = zone[3] != 0;
  o.Commentaire = zone[4] != 0;
  // The stored length is capped again on reading, so a byte larger than the limit cannot make the
  // copy run past the comment area.
  const std::size_t n = std::min<std::size_t>(zone[5], kLongueurCommentaireEtat);
  o.TexteCommentaire.assign(reinterpret_cast<const char*>(zone + 6), n);
  return o;
}

// Joins the editor's lines with CR LF between them and none after the last, the form that Decouper
// splits again. The limit counts bytes, separators included.
std::string CommentaireDesLignes(const std::vector<std::string>& lignes) {
  std::string t;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    t += lignes[i];
    if (i + 1 < lignes.size()) t += "\r\n";
    // Cutting inside the loop keeps the text at the limit: once it is full, whatever a later line
    // adds is dropped again.
    if (t.size() > kLongueurCommentaireEtat) t.resize(kLongueurCommentaireEtat);
  }
  return t;
}

namespace {

// Indexed by the kind, in the same order as kLibellesGenres below. The kind is also what gets
// stored, so reordering one table alone would pair a title with the wrong radio button, and
// reordering both would change the meaning of stored options.
constexpr const char* kTitresPage[kNombreEtatsParticuliers] = {
    "SupConstAbsence7", "EcrImpEtatsParticuliersRATTRAPAGE", "EcrImpEtatsParticuliersRESERVATION",
    "EcrImpEtatsParticuliersNOUVELHORAIRE", "EcrImpEtatsParticuliersAUTRETITRE"};
constexpr const char* kLibellesGenres[kNombreEtatsParticuliers] = {
    "EcrImpEtatsParticuliersRBAbsenceEnseignant", "EcrImpEtatsParticuliersRBSeanceRattrapage",
    "EcrImpEtatsParticuliersRBReservationSalle", "EcrImpEtatsParticuliersRBChangementHoraire",
    "EcrImpEtatsParticuliersRBAutres"};

using listes::LireChamp;
using listes::EcrireChamp;

// Splits at CR LF and gives at least one line: an empty text yields one empty line, "a\r\nb"
// yields "a" and "b", and a text ending in CR LF yields a final empty line. HauteurBlocCommentaire
// counts on the same split as the rows written.
std::vector<std::string> Decouper(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find("\r\n", debut);
    lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return lignes;
}

// Number of slots in a week. Places run from 0 to this value less one, and TexteHoraireCours
// treats a place at or beyond it as not placed.
int32_t PlacesSemaine() { return Geometrie.JoursParSemaine * Geometrie.CreneauxParJour; }

// The resources of the kinds of the current course present on the weeks, in link order.
std::vector<uint32_t> RessourcesDuCours(const TypeDomaineHebdomadaire& semaines, int32_t genreMin, int32_t genreMax,
                                        bool repetitions) {
  std::vector<uint32_t> r;
  for (const LienCoursCourant& l : LiensCoursCourant()) {
    // Both ends of the kind range are included, and a link counts as soon as it shares one week
    // with those asked for.
    if (l.Genre < genreMin || l.Genre > genreMax || (l.Semaines & semaines).EstVide()) continue;
    // Without repetitions, a resource linked several times is kept at its first link only.
    if (!repetitions && std::find(r.begin(), r.end(), l.Ressource) != r.end()) continue;
    r.push_back(l.Ressource);
  }
  return r;
}

// Whether resource a comes before resource b in the resource index 1.
bool AvantDansIndexRessources(uint32_t a, uint32_t b) {
  return XiRangDuNumero(TableRessources, a, 1) < XiRangDuNumero(TableRessources, b, 1);
}

// Teachers in the order of the resource index 1.
std::vector<uint32_t> EnseignantsOrdonnes(const TypeDomaineHebdomadaire& semaines) {
  std::vector<uint32_t> e = RessourcesDuCours(semaines, kGenreEnseignant, kGenreEnseignant, false);
  std::sort(e.begin(), e.end(), AvantDansIndexRessources);
  return e;
}

// The teachers of the current course's links that meet the course's weeks, each with the weeks
// his links have him over them, in the order of the resource index 1: one seek in the link index,
// teacher links only, no resource read.
struct PresenceEnseignant {
  uint32_t Enseignant = 0;
  TypeDomaineHebdomadaire Semaines{};
};
std::vector<PresenceEnseignant> EnseignantsSurSemainesCours() {
  std::vector<PresenceEnseignant> v;
  if (TableRelationsCours == nullptr || TableCours == nullptr) return v;
  // Works on the current record of TableCours, so the caller must have moved to the course first.
  // With no current course the list is empty.
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (cours == 0) return v;
  const TypeDomaineHebdomadaire semaines = SemainesCoursCourant();
  SauverPointeurRelations();
  // The seek key is course, teacher kind and resource 0, so that the scan starts at the beginning
  // of the course's teacher links. An inexact match is accepted too, since the loop condition
  // checks the course and kind of the record reached.
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = static_cast<uint8_t>(kGenreEnseignant);
  TableRelationsCours->Ressource = 0;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && TableRelationsCours->Cours == cours && TableRelationsCours->Genre == kGenreEnseignant;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const TypeDomaineHebdomadaire s = TableRelationsCours->Semaines & semaines;
    if (s.EstVide()) continue;
    const uint32_t e = TableRelationsCours->Ressource;
    // A teacher may have several links to the same course. Their weeks are merged into one entry:
    // links over weeks 1 to 5 and 10 to 12 give one teacher present on both ranges.
    auto it = std::find_if(v.begin(), v.end(), [e](const PresenceEnseignant& p) { return p.Enseignant == e; });
    if (it == v.end())
      v.push_back({e, s});
    else
      it->Semaines |= s;
  }
  RestaurerPointeurRelations();
  if (v.size() > 1)
    std::sort(v.begin(), v.end(), [](const PresenceEnseignant& a, const PresenceEnseignant& b) {
      return AvantDansIndexRessources(a.Enseignant, b.Enseignant);
    });
  return v;
}

}  // namespace

// ---- Absent teachers

TListeProfAbsent::TListeProfAbsent(const std::vector<int32_t>& rangsCours) { Remplir(rangsCours); }
TListeProfAbsent::~TListeProfAbsent() = default;

// Rebuilds index1_, the display order: teachers present in the period first, then the others, by
// name within both groups. Only positions are sorted. The entries stay where they were added, so
// courant_ keeps designating the same teacher after a sort, although his rank may have changed.
void TListeProfAbsent::Trier() {
  // Sort keys are computed only for entries added since the last sort. This works because entries
  // are appended at the end and names do not change afterwards, so cles_[i] always belongs to
  // enseignants_[i].
  if (cles_.size() < enseignants_.size()) {
    const QCollator collation;
    while (cles_.size() < enseignants_.size()) cles_.push_back(collation.sortKey(platform::VersQString(enseignants_[cles_.size()].Nom)));
  }
  // Starting again from the order of addition, with a stable sort, makes teachers with equal keys
  // come out in that order whatever the previous sort gave.
  index1_.resize(enseignants_.size());
  for (std::size_t i = 0; i < index1_.size(); ++i) index1_[i] = i;
  std::stable_sort(index1_.begin(), index1_.end(), [this](std::size_t a, std::size_t b) {
    const TypeEnseignantAbsent &x = enseignants_[a], &y = enseignants_[b];
    if (x.HorsPeriode != y.HorsPeriode) return x.HorsPeriode < y.HorsPeriode;
    return cles_[a].compare(cles_[b]) < 0;
  });
}

// Adds the teachers of the courses found at these ranks of the course list, merging with entries
// already held. A teacher who has several of the courses gets one entry with their numbers and the
// union of his weeks.
void TListeProfAbsent::Remplir(const std::vector<int32_t>& rangsCours) {
  if (TableCours == nullptr || TableRessources == nullptr) return;
  SauverPointeurCours();
  XiSauverPosition(TableRessources);
  // Restores both table positions on leaving the function by any path.
  struct Fin {
    ~Fin() {
      XiRestaurerPosition(TableRessources);
      RestaurerPointeurCours();
    }
  } fin;
  std::unordered_map<uint32_t, std::size_t> rangs;
  for (std::size_t i = 0; i < enseignants_.size(); ++i) rangs[enseignants_[i].Enseignant] = i;
  for (int32_t rang : rangsCours) {
    const uint32_t cours = XiNumeroAuRang(TableCours, rang, kIndexCoursListe);
    // A rank that gives no course number, or a course that cannot be reached, is passed over.
    if (cours == 0 || !XiAllerA(TableCours, cours)) continue;
    for (const PresenceEnseignant& p : EnseignantsSurSemainesCours()) {
      const auto it = rangs.find(p.Enseignant);
      if (it != rangs.end()) {
        TypeEnseignantAbsent& a = enseignants_[it->second];
        // The course numbers are kept sorted and unique, which the binary search needs. With 12
        // and 40 held, 25 goes between them and a second 40 changes nothing.
        auto pos = std::lower_bound(a.Cours.begin(), a.Cours.end(), cours);
        if (pos == a.Cours.end() || *pos != cours) a.Cours.insert(pos, cours);
        a.Presence |= p.Semaines;
      } else {
        // The size before the push_back is the position the new entry is about to take, so the map
        // must be filled first.
        rangs[p.Enseignant] = enseignants_.size();
        TypeEnseignantAbsent a;
        a.Enseignant = p.Enseignant;
        a.Nom = NomCompletEnseignantDe(p.Enseignant, false, true).substr(0, 50);
        a.Cours = {cours};
        a.Presence = p.Semaines;
        // The weeks have just been gathered from the links, so ActualiserPeriode need not read
        // them again for this teacher.
        a.PresenceConnue = true;
        enseignants_.push_back(std::move(a));
      }
    }
  }
  Trier();
}

bool TListeProfAbsent::ExisteEnseignant(uint32_t enseignant) const {
  return std::any_of(enseignants_.begin(), enseignants_.end(),
                     [enseignant](const TypeEnseignantAbsent& a) { return a.Enseignant == enseignant; });
}

// Does not look for an entry with the same number: ExisteEnseignant is the test for that. The
// weeks of presence are not gathered here but at the next ActualiserPeriode.
void TListeProfAbsent::AjouterEnseignant(uint32_t enseignant, uint32_t cours, const std::string& nom) {
  TypeEnseignantAbsent a;
  a.Enseignant = enseignant;
  a.Nom = nom.substr(0, 50);
  a.Cours = {cours};
  enseignants_.push_back(std::move(a));
  Trier();
}

// Applies a new printing period: decides which teachers have a course in it, narrows their
// absences and editors to it, and sorts again so that the present ones come first.
void TListeProfAbsent::ActualiserPeriode(const TypeDomaineHebdomadaire& periode) {
  if (TableCours == nullptr) return;
  // A teacher added alone has his presence gathered here, once, from his courses' links.
  SauverPointeurCours();
  for (TypeEnseignantAbsent& a : enseignants_) {
    if (a.PresenceConnue) continue;
    a.Presence = {};
    // EnseignantsSurSemainesCours reads the current course, hence the move to the course before
    // the call. A course that can no longer be reached adds no weeks.
    for (uint32_t c : a.Cours)
      if (XiAllerA(TableCours, c))
        for (const PresenceEnseignant& p : EnseignantsSurSemainesCours())
          if (p.Enseignant == a.Enseignant) a.Presence |= p.Semaines;
    a.PresenceConnue = true;
  }
  RestaurerPointeurCours();
  for (TypeEnseignantAbsent& a : enseignants_) {
    const bool present = !(a.Presence & periode).EstVide();
    // The narrowing is lasting. An absence over weeks 3 to 8 becomes 5 to 8 under a period
    // starting at week 5, and going back to a wider period does not bring weeks 3 and 4 back.
    a.Absence &= periode;
    if (a.Editeur != nullptr) {
      // Only hides. An editor is shown again by the list's painting, which knows the row and the
      // tick.
      if (!present) a.Editeur->setVisible(false);
      a.Editeur->SetDomaine(a.Absence);
      a.Editeur->SetDomaineActif(periode);
    }
    a.HorsPeriode = present ? 0 : 1;
  }
  // Must follow the update of HorsPeriode, because NombrePresents stops at the first teacher
  // marked as outside the period.
  Trier();
}

// Turns a rank in display order into a position in enseignants_ for the accessors below. A rank
// out of range is ignored and leaves the previous teacher current.
void TListeProfAbsent::Positionner(int32_t rang) {
  if (rang >= 0 && rang < static_cast<int32_t>(index1_.size())) courant_ = index1_[static_cast<std::size_t>(rang)];
}
// This accessor and the following ones act on the teacher chosen by the last Positionner. The
// checked access throws when the list is empty.
bool TListeProfAbsent::EstCoche() const { return enseignants_.at(courant_).Coche != 0; }
void TListeProfAbsent::FixerCoche(bool coche) { enseignants_.at(courant_).Coche = coche ? 1 : 0; }
std::string TListeProfAbsent::NomEnseignant() const { return enseignants_.at(courant_).Nom; }
uint32_t TListeProfAbsent::Enseignant() const { return enseignants_.at(courant_).Enseignant; }
const std::vector<uint32_t>& TListeProfAbsent::ListeCours() const { return enseignants_.at(courant_).Cours; }
// Absence and EditeurAbsence give references into the entries themselves, so callers write through
// them. Adding a teacher may move the entries and leave such a reference dangling.
TypeDomaineHebdomadaire& TListeProfAbsent::Absence() { return enseignants_.at(courant_).Absence; }
controls::TCustomDomaine*& TListeProfAbsent::EditeurAbsence() { return enseignants_.at(courant_).Editeur; }

// Counts up to the first teacher outside the period, which is enough because Trier puts the
// present ones first. Ranks 0 to this count less one are therefore exactly the teachers that are
// shown and printed.
int32_t TListeProfAbsent::NombrePresents() const {
  int32_t n = 0;
  for (std::size_t i : index1_) {
    if (enseignants_[i].HorsPeriode != 0) break;
    ++n;
  }
  return n;
}

// Looks at present teachers only: a tick left on a teacher who has dropped out of the period does
// not count.
bool TListeProfAbsent::AucunCoche() const {
  const int32_t n = NombrePresents();
  for (int32_t r = 0; r < n; ++r)
    if (enseignants_[index1_[static_cast<std::size_t>(r)]].Coche != 0) return false;
  return true;
}

void TListeProfAbsent::MasquerEditeurs() {
  for (TypeEnseignantAbsent& a : enseignants_)
    if (a.Editeur != nullptr) a.Editeur->setVisible(false);
}

// ---- Texts of the current course

std::string TexteHoraireCours() {
  if (TableCours == nullptr) return {};
  const int32_t place = static_cast<int32_t>(TableCours->Place);
  // The digit is joined separately because it would otherwise be read as part of the hexadecimal
  // escape: \xE93 is one escape, not the byte E9 followed by 3.
  if (place >= PlacesSemaine()) return Traduire(std::string("SupConstNon_plac\xE9") + "3");
  const int32_t parJour = std::max(1, Geometrie.CreneauxParJour);
  // Slot within the day. With 48 slots a day, place 100 is slot 4, and a duration of 4 makes slot
  // 7 the last one, whose label ends the text.
  const int32_t creneau = place % parJour;
  const int32_t jour = ParametresDeLaBase().JourDuCreneau(place);
  return TJourTS::NomDuJour(jour, true, false, true) + "  " + LibelleHeure(0, creneau) + "-" +
         LibelleHeure(1, creneau + static_cast<int32_t>(TableCours->Duree) - 1);
}

// Gives one line for each stretch of weeks that PremierePeriode takes out of the set, and no line
// when the set is empty. The weeks are passed by value because the loop consumes them.
std::vector<std::string> TextesPeriodes(TypeDomaineHebdomadaire semaines, bool unCoursParPage) {
  std::vector<std::string> lignes;
  if (TableCours == nullptr) return lignes;
  TParametresBase& base = ParametresDeLaBase();
  const int32_t place = static_cast<int32_t>(TableCours->Place);
  const int32_t premier = base.JourDuCreneau(place);
  // Day of the last slot occupied: place 10 with a duration of 4 ends at slot 13. A duration of 0
  // is counted as 1, so that the course does not end before it starts.
  const int32_t dernier = base.JourDuCreneau(place + std::max<int32_t>(1, static_cast<int32_t>(TableCours->Duree)) - 1);
  const std::string nomJour = unCoursParPage ? TJourTS::NomDuJour(premier, true, false, true) : std::string();
  while (!semaines.EstVide()) {
    int a = 0, b = 0;
    bool entiere = false;
    TMethodesDomaine::PremierePeriode(semaines, a, b, entiere);
    TypeDomaineHebdomadaire tranche{};
    tranche.Inclure(a, b);
    // Removing the stretch just read is what moves the loop on and ends it.
    semaines -= tranche;
    std::string t = TMethodesDomaineTS::TexteDomaineEntreJours(tranche, premier, unCoursParPage ? "duau dd mmmm yy" : "duau dd mmm yy",
                                                               dernier, base.PremiereDate());
    // The day's name precedes the dates only in the one-course-per-page layout, where nomJour is
    // filled. The table layout uses the shorter date format without it.
    if (!nomJour.empty()) t = nomJour + ", " + t;
    lignes.push_back(t);
  }
  return lignes;
}

std::string LibelleElement(UTypeGenreAImprimer e) {
  const char* cle = "SupConstEnseignant10";
  switch (e) {
    case AbsenceProf: cle = "EcrImpEtatsParticuliersSERAABSENT"; break;
    case Diplome: cle = "SupConstDiplome7"; break;
    case Matiere: cle = "SupConstMatiere7"; break;
    case Date: cle = "EcrImpEtatsParticuliersDATE"; break;
    case Horaire: cle = "EcrImpEtatsParticuliersHORAIRE"; break;
    case Salle: cle = "SupConstSalle5"; break;
    case Memo: cle = "EcrImpEtatsParticuliersMemo"; break;
    case TypeCours: cle = "EcrImpEtatsParticuliersTYPE"; break;
    case Commentaire: cle = "EcrImpEtatsParticuliersCOMMENTAIRE"; break;
    // The two teacher elements, current and all, keep the initial key.
    default: break;
  }
  return Traduire(cle) + " :";
}

// ---- The screen

TFicheImpEtatsParticuliers::TFicheImpEtatsParticuliers()
    : TFicheImpression(1, static_cast<int32_t>(sizeof(TypeLigneEtatParticulier))) {}

TFicheImpEtatsParticuliers::~TFicheImpEtatsParticuliers() = default;

const char* TFicheImpEtatsParticuliers::CleTitrePage() const { return kTitresPage[Options.Genre % kNombreEtatsParticuliers]; }

// The order matters: ListerCoursEtats tests the courses against Periode, so the period must be set
// before the teacher list is built. The list is filled once here, and a later change of period
// only filters it.
void TFicheImpEtatsParticuliers::FormCreate() {
  Periode = SemainesConsiderees;
  liste_ = std::make_unique<TListeProfAbsent>(ListerCoursEtats());
  // Starting from kind 0 makes LireOptions read record 1, which also remembers the last kind
  // chosen.
  Options.Genre = 0;
  LireOptions();
}

void TFicheImpEtatsParticuliers::DonnerNombres() {
  // No choice of elements: the courses are those of the current selection.
  Panneau().RessourcesAffichage = false;
  // The options tab is the notice's content.
  if (PanneauFenetre != nullptr && PanneauFenetre->Onglets != nullptr && GroupBoxDefinitionAbsence != nullptr)
    for (int i = 0; i < PanneauFenetre->Onglets->count(); ++i)
      if (PanneauFenetre->Onglets->widget(i)->isAncestorOf(GroupBoxDefinitionAbsence))
        PanneauFenetre->Onglets->setTabText(i, platform::VersQString(Traduire("SupConstContenu1")));
}

// The bytes passed in are not used, since LireOptions has already read the options from the stored
// record. What remains is to bring the teacher list and the controls up to date.
void TFicheImpEtatsParticuliers::LectureDesParametresOptionnels(const uint8_t*) {
  if (liste_) liste_->ActualiserPeriode(Periode);
  AfficherOptions();
}

void TFicheImpEtatsParticuliers::EcritureDesParametresOptionnels(uint8_t* zone) const {
  EcrireOctetsEtatParticulier(Options, zone);
}

// Loads the options of the current kind from record kind + 1. Record 1 has two roles: it holds the
// options of kind 0, and the first byte of its screen area holds the last kind chosen. If that
// byte is 3, a call with kind 0 moves to kind 3 and goes round again to read record 4.
void TFicheImpEtatsParticuliers::LireOptions() {
  bool relu = false;
  while (true) {
    const auto stocke = listes::ChercherParametresImpression(static_cast<uint32_t>(Options.Genre) + 1);
    if (!stocke) {
      // Nothing stored for this kind: the defaults apply, but the kind itself must survive the
      // reset.
      const uint8_t genre = Options.Genre;
      Options = OptionsEtatParticulier{};
      Options.Genre = genre;
      break;
    }
    const OptionsEtatParticulier lu = LireOctetsEtatParticulier(stocke->data() + listes::kDebutZoneEcran);
    if (Options.Genre == 0 && lu.Genre != 0 && !relu) {
      // Reopened on the last kind chosen, with that kind's options.
      Options.Genre = lu.Genre;
      relu = true;
      continue;
    }
    // The kind asked for prevails over the one in the record, because the byte in record 1 may
    // name another kind.
    const uint8_t genre = Options.Genre;
    Options = lu;
    Options.Genre = genre;
    break;
  }
  // From here on, the common print parameters are also read and written under this kind's number.
  ChangerNumeroImpression(static_cast<uint32_t>(Options.Genre) + 1);
}

void TFicheImpEtatsParticuliers::EcrireOptions() {
  ChangerNumeroImpression(static_cast<uint32_t>(Options.Genre) + 1);
  EcritureDesParametres();
}

// Stores the screen's options without going through the panel. The existing record is read first
// so that the settings outside the screen's area are kept; without one, they are zero.
void TFicheImpEtatsParticuliers::EcrireOptionsEcran() {
  const uint32_t numero = static_cast<uint32_t>(Options.Genre) + 1;
  listes::TEnregistrementParametresImpression e{};
  if (const auto existant = listes::ChercherParametresImpression(numero)) e = *existant;
  // The record number takes the first four bytes, lowest byte first: number 3 is written 3, 0, 0,
  // 0.
  for (int i = 0; i < 4; ++i) e[static_cast<std::size_t>(i)] = static_cast<uint8_t>(numero >> (8 * i));
  EcrireOctetsEtatParticulier(Options, e.data() + listes::kDebutZoneEcran);
  listes::EcrireParametresImpression(e);
}

// Notes the last kind chosen in record 1. Only the first byte of the screen's area changes, so the
// flags and comment that kind 0 keeps in the same record are untouched.
void TFicheImpEtatsParticuliers::EcrireDernierEtat() {
  listes::TEnregistrementParametresImpression e{};
  if (const auto existant = listes::ChercherParametresImpression(1)) e = *existant;
  e[0] = 1;
  e[1] = e[2] = e[3] = 0;
  e[listes::kDebutZoneEcran] = Options.Genre;
  listes::EcrireParametresImpression(e);
}

void TFicheImpEtatsParticuliers::ChangerGenre(uint8_t genre) {
  if (genre >= kNombreEtatsParticuliers) return;
  // The options on screen still belong to the old kind, so they are written before Options.Genre
  // changes.
  EcrireOptions();
  Options.Genre = genre;
  // Must come before LireOptions. When returning to kind 0, the old kind still noted in record 1
  // would otherwise send the screen straight back to it.
  EcrireDernierEtat();
  LireOptions();
  Panneau().LireParametres();
  AfficherOptions();
}

// The number of teachers present may change with the period, and the list's size hint depends on
// it, hence the new geometry as well as the repaint.
void TFicheImpEtatsParticuliers::ChangerPeriode(const TypeDomaineHebdomadaire& periode) {
  Periode = periode;
  if (liste_) liste_->ActualiserPeriode(Periode);
  if (ListeProfAbsents != nullptr) {
    ListeProfAbsents->updateGeometry();
    ListeProfAbsents->update();
  }
}

// ---- Courses and their texts

std::vector<int32_t> TFicheImpEtatsParticuliers::ListerCoursEtats() const {
  std::set<int32_t> rangs;
  if (TableCours == nullptr) return {};
  SauverPointeurCours();
  std::vector<uint32_t> cours;
  // The selection comes from the course list when courses are the kind displayed, and otherwise
  // from the description of the current selection, if there is one.
  if (shell::ZoneDonnees.GenreCourant == shell::kGenreCours) {
    cours = ecrans::ServicesTris.ListeCoursSelectionnes();
  } else if (DescriptionSelection != nullptr) {
    const EnsembleCardinaux& e = DescriptionSelection->Cours;
    cours.assign(e.Valeurs, e.Valeurs + e.Nombre);
  }
  for (uint32_t c : cours) {
    // The move must come first, because CoursImprimableEtat judges the current record of
    // TableCours.
    if (!XiAllerA(TableCours, c) || !CoursImprimableEtat()) continue;
    const int32_t r = XiRangDuNumero(TableCours, c, kIndexCoursListe);
    if (r > 0) rangs.insert(r);
  }
  RestaurerPointeurCours();
  return {rangs.begin(), rangs.end()};
}

bool TFicheImpEtatsParticuliers::CoursImprimableEtat() const {
  const ::TypeCours& c = *TableCours;
  // Only these three states are accepted; a course in another state is left out of the notices.
  if (c.Etat != kEtatVerrouille && c.Etat != kEtatPlace && c.Etat != kEtatVerrouilleSouple) return false;
  if (!CoursCourantDansSemaines(Periode)) return false;
  // The place is widened before the addition, so a very large place cannot wrap round and pass for
  // one inside the week.
  return static_cast<int64_t>(c.Place) + c.Duree < PlacesSemaine();
}

std::vector<std::string> TFicheImpEtatsParticuliers::TextesElement(UTypeGenreAImprimer e) const {
  std::vector<std::string> lignes;
  // A copy of the course record, written back into the table's buffer before returning, so that
  // the caller finds the same course after the text functions have run.
  const ::TypeCours c = *TableCours;
  const TypeDomaineHebdomadaire W = Periode & SemainesCoursCourant();
  XiSauverPosition(TableRessources);
  switch (e) {
    case TousLesProfesseurs:
      for (uint32_t r : EnseignantsOrdonnes(W)) lignes.push_back(NomCompletEnseignantDe(r, true, true));
      break;
    case ProfesseurCourant:
      // absentCourant_ is at least 0 only while the absence rows are being built. The list must
      // then be positioned on the same teacher, since his number and absence weeks are read from
      // its current entry.
      if (liste_ && absentCourant_ >= 0) lignes.push_back(NomCompletEnseignantDe(liste_->Enseignant(), true, true));
      break;
    case AbsenceProf:
      if (liste_ && absentCourant_ >= 0)
        lignes = TextesPeriodes(c.SemainesPlacees & Periode & liste_->Absence(), Options.UnCoursParPage);
      break;
    case Diplome: {
      std::vector<uint32_t> g = RessourcesDuCours(W, kGenreGroupe, kGenreGroupe, false);
      // Classes, and the other kinds up to the options, are named only when no group is linked to
      // the course in these weeks.
      if (g.empty()) g = RessourcesDuCours(W, kGenreClasse, kGenreOption, false);
      for (uint32_t r : g)
        lignes.push_back(LibelleGroupeOuPartieDe(r, true, ServicesTextes.ListeClassesAvecPartition(),
                                                 ServicesTextes.ListeClassesAvecClasse()));
      break;
    }
    case Matiere: lignes.push_back(TexteMatiereCoursCourant()); break;
    case Date: lignes = TextesPeriodes(Periode & c.SemainesPlacees, Options.UnCoursParPage); break;
    case Horaire: lignes.push_back(TexteHoraireCours()); break;
    case Salle:
      // Repetitions are kept here, so a room linked twice to the course takes two lines.
      for (uint32_t r : RessourcesDuCours(W, kGenreSalle, kGenreSalle, true)) lignes.push_back(LibelleSalleDe(r, false));
      break;
    case Memo: lignes = Decouper(TexteMemoCoursCourant(0)); break;
    case TypeCours: lignes.push_back(TexteTypologieCoursCourant()); break;
    case Commentaire: lignes = Decouper(Options.TexteCommentaire); break;
  }
  XiRestaurerPosition(TableRessources);
  *TableCours = c;
  if (lignes.empty()) lignes.emplace_back();
  return lignes;
}

// Order of the blocks on a one-course page. Kind 0 speaks of the absent teacher and his absence,
// the others of the course's teachers and dates. ColonneElement gives the table columns in the
// same order, so a change here calls for one there.
std::vector<UTypeGenreAImprimer> TFicheImpEtatsParticuliers::OrdreElements() const {
  std::vector<UTypeGenreAImprimer> o = Options.Genre == 0
                                           ? std::vector<UTypeGenreAImprimer>{ProfesseurCourant, AbsenceProf, Horaire, Diplome, Matiere, Salle}
                                           : std::vector<UTypeGenreAImprimer>{Diplome, Matiere, TousLesProfesseurs, Date, Horaire, Salle};
  if (Options.Memo) o.push_back(Memo);
  if (Options.Type) o.push_back(TypeCours);
  if (Options.Commentaire) o.push_back(Commentaire);
  return o;
}

// ---- Paging

bool TFicheImpEtatsParticuliers::TientSurLaPage(uint32_t k) const {
  // Looks for a page boundary among the row counts from L to L + k. With 10 rows a page and 4
  // written, 5 more fit, but 6 do not, since they would reach the boundary itself. A page just
  // filled also answers no.
  const std::size_t L = lignes_.size();
  // A block as tall as a page or taller could never fit, so it is accepted where it stands instead
  // of being pushed on for nothing. An empty report accepts any block.
  if (k >= n_ || L == 0) return true;
  for (std::size_t i = L; i <= L + k; ++i)
    if (i % n_ == 0) return false;
  return true;
}

void TFicheImpEtatsParticuliers::CompleterPage() {
  // With 10 rows a page and 13 written, 7 empty rows are added. A full page gets none.
  if (lignes_.size() % n_ != 0) AjouterLignesVides(static_cast<uint32_t>(n_ - lignes_.size() % n_));
}

// Also true when no row has been written yet.
bool TFicheImpEtatsParticuliers::PageComplete() const { return lignes_.size() % n_ == 0; }

// The reference returned is valid only until the next row is added, since the vector may then move
// its rows.
TypeLigneEtatParticulier& TFicheImpEtatsParticuliers::NouvelleLigneEtat(uint8_t genre) {
  TypeLigneEtatParticulier l{};
  l.Genre = genre;
  lignes_.push_back(l);
  return lignes_.back();
}

void TFicheImpEtatsParticuliers::AjouterLignesVides(uint32_t k) {
  for (uint32_t i = 0; i < k; ++i) NouvelleLigneEtat(kLigneEtatVide);
}

void TFicheImpEtatsParticuliers::AjouterBlocElement(UTypeGenreAImprimer e) {
  const std::vector<std::string> lignes = TextesElement(e);
  // Keeps the element's lines together by moving the block to the next page when it does not fit.
  if (!TientSurLaPage(static_cast<uint32_t>(lignes.size()))) CompleterPage();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TypeLigneEtatParticulier& l = NouvelleLigneEtat(kLigneEtatDonnee);
    EcrireChamp(l.Valeur, lignes[i]);
    // The label stands on the first row alone; the following lines of the element continue under
    // it.
    if (i == 0) EcrireChamp(l.Libelle, LibelleElement(e));
  }
  // An empty row separates the blocks, except where it would be the last row of the page.
  if ((lignes_.size() + 1) % n_ != 0) AjouterLignesVides(1);
}

void TFicheImpEtatsParticuliers::AjouterFicheCours() {
  for (UTypeGenreAImprimer e : OrdreElements()) AjouterBlocElement(e);
}

// Height of what AjouterBlocCommentaire adds: the comment's lines and the empty row before them.
// Two lines give 3, and an empty comment that is switched on gives 2. The two methods must change
// together, or the comment would miss the foot of the page.
uint32_t TFicheImpEtatsParticuliers::HauteurBlocCommentaire() const {
  return Options.Commentaire ? static_cast<uint32_t>(Decouper(Options.TexteCommentaire).size()) + 1 : 0;
}

void TFicheImpEtatsParticuliers::AjouterBlocCommentaire() {
  if (!Options.Commentaire) return;
  AjouterLignesVides(1);
  const std::vector<std::string> lignes = Decouper(Options.TexteCommentaire);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TypeLigneEtatParticulier& l = NouvelleLigneEtat(kLigneEtatCommentaire);
    EcrireChamp(l.Valeur, lignes[i]);
    // In a comment row the label travels in column 0 and the text in Valeur, where
    // DessinerCelluleEtat looks for them.
    if (i == 0) EcrireChamp(l.Colonnes[0], LibelleElement(Commentaire));
  }
}

// Pads the table down to the room kept for the comment, marks the last row for the frame, then
// adds the comment. With 10 rows a page, a comment height of 3 and 4 rows written, 3 empty rows
// bring the count to 7 and the comment ends at 10.
void TFicheImpEtatsParticuliers::FermerPage() {
  const uint32_t c = HauteurBlocCommentaire();
  // Empty rows until the comment block reaches the foot of the page, never past it.
  const auto reste = [this] {
    const std::size_t L = lignes_.size();
    // Rows still free on the page: a whole page before the first row, none when the page has just
    // been filled.
    return L % n_ != 0 ? n_ - L % n_ : (L == 0 ? n_ : 0);
  };
  while (TientSurLaPage(c) && reste() > c) NouvelleLigneEtat(kLigneEtatDonnee);
  // Set before the comment is added, so that the column frames stop above it.
  if (!lignes_.empty()) lignes_.back().Cadre = 1;
  AjouterBlocCommentaire();
}

void TFicheImpEtatsParticuliers::AjouterLignesCoursTableau() {
  const uint32_t c = HauteurBlocCommentaire();
  const auto profs = TextesElement(TousLesProfesseurs), diplomes = TextesElement(Diplome), matieres = TextesElement(Matiere),
             horaires = TextesElement(Horaire), salles = TextesElement(Salle), memos = TextesElement(Memo),
             types = TextesElement(TypeCours), dates = TextesElement(Date);
  // Columns have different numbers of lines; those that run out first give empty cells.
  const auto ligne = [](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string(); };
  for (const std::string& date : dates) {
    // Height of the course's rows for one date: the tallest of the columns that may have several
    // lines. The memo counts only when its column is printed. Three teachers, one room and two
    // dates give 3 rows per date, 6 in all.
    const std::size_t m = std::max({profs.size(), diplomes.size(), salles.size(), Options.Memo ? memos.size() : std::size_t{1}});
    if (!TientSurLaPage(static_cast<uint32_t>(c + m))) FermerPage();
    for (std::size_t i = 0; i < m; ++i) {
      TypeLigneEtatParticulier& l = NouvelleLigneEtat(kLigneEtatDonnee);
      // Tells RemplirLignesImpression that there is something to print, which padding rows alone
      // would not.
      ligneDonneeEcrite_ = true;
      EcrireChamp(l.Colonnes[0], ligne(profs, i));
      EcrireChamp(l.Colonnes[1], ligne(diplomes, i));
      EcrireChamp(l.Colonnes[2], ligne(matieres, i));
      if (i == 0) EcrireChamp(l.Colonnes[3], date);
      EcrireChamp(l.Colonnes[4], ligne(horaires, i));
      EcrireChamp(l.Colonnes[5], ligne(salles, i));
      EcrireChamp(l.Colonnes[6], ligne(memos, i));
      EcrireChamp(l.Colonnes[7], ligne(types, i));
      // Tested after each row: as soon as only the comment's room is left, the page is closed and
      // the course goes on overleaf.
      if (!TientSurLaPage(c)) FermerPage();
    }
    // The separating row is left out when the page is full, as it would open the next one.
    if (!PageComplete()) AjouterLignesVides(1);
  }
}

// One page or more for each course of the ticked teachers that falls in their absence.
void TFicheImpEtatsParticuliers::RemplirAbsencesParPage() {
  const int32_t n = liste_->NombrePresents();
  for (int32_t r = 0; r < n; ++r) {
    // The list position and absentCourant_ must both designate the teacher before a course sheet
    // is built, because TextesElement reads him through them.
    liste_->Positionner(r);
    if (!liste_->EstCoche()) continue;
    absentCourant_ = r;
    // Iterates over a copy of the course numbers, not over the reference into the list's entry.
    for (uint32_t cours : std::vector<uint32_t>(liste_->ListeCours())) {
      if (!XiAllerA(TableCours, cours)) continue;
      // The same weeks as those printed for the absence: a course with none of them has nothing to
      // announce.
      if ((TableCours->SemainesPlacees & Periode & liste_->Absence()).EstVide()) continue;
      AjouterFicheCours();
      CompleterPage();
    }
  }
  // From here on, TextesElement gives no current teacher and no absence weeks.
  absentCourant_ = -1;
}

void TFicheImpEtatsParticuliers::RemplirAbsencesTableau() {
  const uint32_t c = HauteurBlocCommentaire();
  const int32_t n = liste_->NombrePresents();
  const auto ligne = [](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string(); };
  const std::string suite = Traduire("SupConstSuiteEntreParentheses");
  for (int32_t r = 0; r < n; ++r) {
    liste_->Positionner(r);
    if (!liste_->EstCoche()) continue;
    absentCourant_ = r;
    const std::string nom = TextesElement(ProfesseurCourant)[0];
    bool nomEcrit = false;
    for (uint32_t cours : std::vector<uint32_t>(liste_->ListeCours())) {
      if (!XiAllerA(TableCours, cours)) continue;
      if ((TableCours->SemainesPlacees & Periode & liste_->Absence()).EstVide()) continue;
      const auto absences = TextesElement(AbsenceProf), diplomes = TextesElement(Diplome), matieres = TextesElement(Matiere),
                 horaires = TextesElement(Horaire), salles = TextesElement(Salle), memos = TextesElement(Memo),
                 types = TextesElement(TypeCours);
      const std::size_t m = std::max({salles.size(), diplomes.size(), Options.Memo ? memos.size() : std::size_t{1}});
      if (!TientSurLaPage(static_cast<uint32_t>(c + m))) FermerPage();
      // The course's m rows are repeated for each absence period, with the period's text on the
      // first of them.
      for (const std::string& absence : absences)
        for (std::size_t i = 0; i < m; ++i) {
          TypeLigneEtatParticulier& l = NouvelleLigneEtat(kLigneEtatDonnee);
          ligneDonneeEcrite_ = true;
          // The name is printed once per teacher, on his first row, whichever of his courses that
          // row belongs to.
          if (!nomEcrit) {
            EcrireChamp(l.Colonnes[0], nom);
            nomEcrit = true;
          } else if (lignes_.size() % n_ == 1) {
            EcrireChamp(l.Colonnes[0], nom + " " + suite);
          }
          if (i == 0) EcrireChamp(l.Colonnes[3], absence);
          EcrireChamp(l.Colonnes[1], ligne(diplomes, i));
          EcrireChamp(l.Colonnes[2], ligne(matieres, i));
          EcrireChamp(l.Colonnes[4], ligne(horaires, i));
          EcrireChamp(l.Colonnes[5], ligne(salles, i));
          EcrireChamp(l.Colonnes[6], ligne(memos, i));
          EcrireChamp(l.Colonnes[7], ligne(types, i));
          if (!TientSurLaPage(c)) FermerPage();
        }
      AjouterLignesVides(1);
    }
  }
  absentCourant_ = -1;
}

bool TFicheImpEtatsParticuliers::EspaceInsuffisant(uint32_t lignesParPage) const {
  // The comment block must fit under at least one data row of the table.
  if (lignesParPage == 0) return true;
  // With a comment of height 3, a page of 3 rows is too small and one of 4 is enough. One-course
  // pages print the comment as an ordinary element and are not concerned.
  return !Options.UnCoursParPage && HauteurBlocCommentaire() + 1 > lignesParPage;
}

// Builds the rows in memory first, because paging and measuring need them, then copies them to the
// print table. When nothing qualifies, no row is produced.
void TFicheImpEtatsParticuliers::RemplirLignesImpression() {
  lignes_.clear();
  ligneDonneeEcrite_ = false;
  n_ = NombreLignesParPage;
  // n_ divides the row counts in the paging methods, so a page of 0 rows must stop here.
  if (TableCours == nullptr || n_ == 0) return;
  SauverPointeurCours();
  // The row builders move through the courses; the caller's position is restored on any way out.
  struct Fin {
    ~Fin() { RestaurerPointeurCours(); }
  } fin;
  if (Options.Genre == 0) {
    if (!liste_ || liste_->NombrePresents() == 0 || liste_->AucunCoche()) return;
    if (Options.UnCoursParPage)
      RemplirAbsencesParPage();
    else
      RemplirAbsencesTableau();
  } else {
    bool premier = true;
    for (int32_t rang : ListerCoursEtats()) {
      const uint32_t cours = XiNumeroAuRang(TableCours, rang, kIndexCoursListe);
      if (!XiAllerA(TableCours, cours)) continue;
      if (Options.UnCoursParPage) {
        // The previous sheet is padded just before the next one starts, so the last sheet is not
        // filled out to the foot of its page.
        if (!premier) CompleterPage();
        AjouterFicheCours();
      } else {
        AjouterLignesCoursTableau();
      }
      premier = false;
    }
  }
  // No data row: no closing page, so that the report says there is nothing to print. A page the
  // rows filled was closed as it filled: closing it again would add a page of comment alone.
  if (!Options.UnCoursParPage && ligneDonneeEcrite_ && !PageComplete()) FermerPage();
  Mesurer();
  if (TableLignes() == nullptr) return;
  for (const TypeLigneEtatParticulier& l : lignes_) {
    auto* tampon = static_cast<TypeLigneEtatParticulier*>(NouvelleLigne());
    // Copying the row overwrites the whole record, so the number given to the new line is set
    // aside and put back before insertion.
    const uint32_t numero = tampon->Numero;
    *tampon = l;
    tampon->Numero = numero;
    InsererLigne();
  }
}

void TFicheImpEtatsParticuliers::Mesurer() {
  if (lignes_.empty()) return;
  // Picks the sample by number of bytes, not by drawn width, and the last one wins between equals.
  // Four spaces are added as a margin before the cut to max.
  const auto plusLong = [this](const std::function<std::string(const TypeLigneEtatParticulier&)>& champ, std::size_t max) {
    std::string t;
    for (const TypeLigneEtatParticulier& l : lignes_) {
      const std::string v = champ(l);
      if (v.size() >= t.size()) t = v;
    }
    return (t + "    ").substr(0, max);
  };
  // The measuring goes through the report's fields: text and style are set, the report computes
  // its layout, and the width is read back.
  const auto mesurer = [this](const std::string& texte, bool gras) {
    Rapport.TexteMesure = texte;
    Rapport.StyleTexteMesure = gras ? ElementEnsemble(fsBold) : 0;
    Rapport.CalculerEspaceImpression();
    return Rapport.LargeurTexteMesure;
  };
  if (Options.UnCoursParPage) {
    // Measured in bold because DessinerLibelleEtat draws the labels in bold.
    LargeurLibelles = mesurer(plusLong([](const auto& l) { return LireChamp(l.Libelle); }, 54), true);
  } else {
    LargeurHoraire = mesurer(plusLong([](const auto& l) { return LireChamp(l.Colonnes[4]); }, 74), false);
    LargeurPeriode = mesurer(plusLong([](const auto& l) { return LireChamp(l.Colonnes[3]); }, 74), false);
  }
  // Removes the sample, so that the report does not keep it as text to measure.
  Rapport.TexteMesure.clear();
}

// Maps a column's place on paper to its code. The code is the index used in the row's Colonnes, in
// LargeursColonnes and in the column titles, so one code must mean the same thing in those three
// places.
std::vector<int> TFicheImpEtatsParticuliers::ColonneElement() const {
  std::vector<int> c = Options.Genre == 0 ? std::vector<int>{0, 3, 4, 1, 2, 5} : std::vector<int>{1, 2, 0, 3, 4, 5};
  if (Options.Memo) c.push_back(6);
  if (Options.Type) c.push_back(7);
  return c;
}

// Shares the width equally, then lets the period and time columns take more if their text needs
// it. With a width of 1800 and 6 columns the share is 300. A period of 400 leaves 280 for the
// other five, and a time of 350 then leaves 262.5 for the last four. Needs the widths found by
// Mesurer.
void TFicheImpEtatsParticuliers::CalculerLargeursColonnes() {
  const double P = (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10;
  const double N = static_cast<double>(ColonneElement().size());
  double g = P / N;
  double periode = LargeurPeriode, horaire = LargeurHoraire;
  if (periode <= g)
    periode = g;
  else
    g = (P - periode) / (N - 1);
  if (g >= horaire)
    horaire = g;
  else
    g = (P - periode - horaire) / (N - 2);
  for (int code : {0, 1, 2, 5, 6, 7}) LargeursColonnes[static_cast<std::size_t>(code)] = g;
  LargeursColonnes[3] = periode;
  LargeursColonnes[4] = horaire;
}

// ---- Cells

namespace {

// The drawing callbacks are plain functions without an object, so they reach the current row
// through the screen being printed. Null when no screen is printing.
const TypeLigneEtatParticulier* LigneEtat() {
  const listes::TFicheImpression* f = listes::TFicheImpression::EnImpression;
  return f != nullptr ? static_cast<const TypeLigneEtatParticulier*>(f->TableLignes()) : nullptr;
}
const TFicheImpEtatsParticuliers* FicheEtat() {
  return dynamic_cast<const TFicheImpEtatsParticuliers*>(listes::TFicheImpression::EnImpression);
}
constexpr unsigned kGaucheCentre = platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE;

void DessinerLibelleEtat(TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, Canevas& c, TRect& r) {
  const TypeLigneEtatParticulier* l = LigneEtat();
  // Fixed rows, rows not read and padding rows draw nothing in the one-course layout.
  if (etat.LigneFixe || !etat.LigneLue || l == nullptr || l->Genre != kLigneEtatDonnee) return;
  bande->DefinirPolice(c, platform::clBlack, ElementEnsemble(fsBold));
  TQRVCLBande::EcrireTexte(c, r, LireChamp(l->Libelle), kGaucheCentre, false, "");
}

void DessinerValeurEtat(TQRVCLBande* bande, uint32_t, listes::TEtatLigne& etat, Canevas& c, TRect& r) {
  const TypeLigneEtatParticulier* l = LigneEtat();
  if (etat.LigneFixe || !etat.LigneLue || l == nullptr || l->Genre != kLigneEtatDonnee) return;
  bande->DefinirPolice(c, platform::clBlack, 0);
  TQRVCLBande::EcrireTexte(c, r, LireChamp(l->Valeur), kGaucheCentre, true, ".");
}

const char* CleTitreColonne(int code, uint8_t genre) {
  static const char* const cles[8] = {"SupConstEnseignant10", "SupConstDiplome7", "SupConstMatiere7", "SupConstPeriode7",
                                      "EcrImpEtatsParticuliersPLACE", "SupConstSalle5", "EcrImpEtatsParticuliersMemo",
                                      "EcrImpEtatsParticuliersTYPE"};
  // For absences, the dates in this column are those of the absence, so the title differs from the
  // general period one.
  if (code == 3 && genre == 0) return "SupConstAbsence7";
  return cles[code];
}

void DessinerCelluleEtat(TQRVCLBande* bande, uint32_t ligne, listes::TEtatLigne& etat, Canevas& c, TRect& r,
                         int32_t colonne) {
  const TFicheImpEtatsParticuliers* f = FicheEtat();
  if (f == nullptr) return;
  // The column received is a place on paper; the code found here selects the data and the title.
  const std::vector<int> codes = f->ColonneElement();
  if (colonne < 0 || colonne >= static_cast<int32_t>(codes.size())) return;
  const int code = codes[static_cast<std::size_t>(colonne)];
  if (etat.LigneFixe) {
    if (ligne != 0) return;
    bande->DefinirPolice(c, platform::clBlack, ElementEnsemble(fsBold));
    TQRVCLBande::EcrireTexte(c, r, Traduire(CleTitreColonne(code, f->Options.Genre)), kGaucheCentre, true, ".");
    return;
  }
  const TypeLigneEtatParticulier* l = LigneEtat();
  if (!etat.LigneLue || l == nullptr) return;
  if (l->Genre == kLigneEtatCommentaire) {
    // A comment row is drawn once, from the first column across the full width. The other columns
    // must stay silent so as not to draw over it.
    if (colonne != 0) return;
    TRect large = r;
    bande->LimitesColonnes(large, 1, static_cast<uint32_t>(bande->RecupereNombreColonnes()));
    bande->DefinirPolice(c, platform::clBlack, 0);
    const std::string libelle = LireChamp(l->Colonnes[0]);
    TQRVCLBande::EcrireTexte(c, large, libelle, kGaucheCentre, false, "");
    TRect texte = large;
    // The text starts after the label, whose width is measured with a space following the colon to
    // part the two.
    texte.Left += c.TextWidth(Traduire("EcrImpEtatsParticuliersCOMMENTAIRE") + " : ");
    TQRVCLBande::EcrireTexte(c, texte, LireChamp(l->Valeur), kGaucheCentre, true, ".");
    return;
  }
  bande->DefinirPolice(c, platform::clBlack, 0);
  TQRVCLBande::EcrireTexte(c, r, LireChamp(l->Colonnes[code]), kGaucheCentre, true, ".");
  // Only the last table row of a page carries this mark. Each cell of that row then frames its own
  // column, from the first row under the titles down to here.
  if (l->Cadre != 0) {
    TRect cadre = r;
    bande->LimitesLignes(cadre, bande->Rapport()->LignesFixes, ligne);
    TQRVCLBande::TracerBords(c, cadre, listes::kBordHaut | listes::kBordDroit | listes::kBordBas | listes::kBordGauche,
                             platform::clBlack);
  }
}

}  // namespace

// Uses widths that Mesurer derives from the rows, so the rows must have been built before. In the
// one-course layout the value column takes what the labels leave.
void TFicheImpEtatsParticuliers::DefinirColonnes(TQRVCLBande& bande) {
  const double P = (Rapport.LargeurPage() - Rapport.MargeGauche - Rapport.MargeDroite) * 10;
  if (Options.UnCoursParPage) {
    bande.AjouterColonne(0, 0, LargeurLibelles, &DessinerLibelleEtat);
    bande.AjouterColonne(0, 0, P - LargeurLibelles, &DessinerValeurEtat);
    return;
  }
  CalculerLargeursColonnes();
  const std::vector<int> codes = ColonneElement();
  // The callback receives the column's index as its data, and DessinerCelluleEtat turns it back
  // into a code.
  for (std::size_t i = 0; i < codes.size(); ++i)
    bande.AjouterColonneAvecDonnee(0, 0, LargeursColonnes[static_cast<std::size_t>(codes[i])], &DessinerCelluleEtat,
                                   static_cast<int32_t>(i));
}

// ---- The window

void TFicheImpEtatsParticuliers::AfficherOptions() {
  // Signals are blocked while a box is set, otherwise its toggled signal would run the handlers
  // that write to Options. The previous blocking state is put back, not simply cleared.
  const auto fixer = [](QAbstractButton* b, bool v) {
    if (b == nullptr) return;
    const bool bloque = b->blockSignals(true);
    b->setChecked(v);
    b->blockSignals(bloque);
  };
  for (int g = 0; g < kNombreEtatsParticuliers; ++g) fixer(RadioGenres[static_cast<std::size_t>(g)], g == Options.Genre);
  fixer(CBUnCoursParPage, Options.UnCoursParPage);
  fixer(CBMemo, Options.Memo);
  fixer(CBType, Options.Type);
  fixer(CBCommentaire, Options.Commentaire);
  if (GroupBoxDefinitionAbsence != nullptr) GroupBoxDefinitionAbsence->setVisible(Options.Genre == 0);
  if (MemoCommentaire != nullptr) {
    const bool bloque = MemoCommentaire->blockSignals(true);
    // Options keep CR LF between lines, while the editor takes a plain line feed;
    // CommentaireDesLignes makes the opposite conversion.
    MemoCommentaire->setPlainText(platform::VersQString(Options.TexteCommentaire).replace("\r\n", "\n"));
    MemoCommentaire->blockSignals(bloque);
  }
}

void TFicheImpEtatsParticuliers::MemoCommentaireExit() {
  if (MemoCommentaire != nullptr) Options.TexteCommentaire = CommentaireDesLignes(MemoCommentaire->Lignes());
}

// Clears the pointers to the window's controls once it has closed, without deleting anything.
// AfficherOptions and ChangerPeriode test these pointers and then leave the controls alone.
void TFicheImpEtatsParticuliers::OublierFenetre() {
  RadioGenres.fill(nullptr);
  CBUnCoursParPage = CBMemo = CBType = CBCommentaire = nullptr;
  MemoCommentaire = nullptr;
  GroupBoxDefinitionAbsence = nullptr;
  DomaineImp = nullptr;
  ListeProfAbsents = nullptr;
  PanneauFenetre = nullptr;
  // The week editors were children of the list widget, so the teachers' entries must drop them
  // too, including those of teachers outside the period.
  if (liste_)
    for (int32_t r = 0; r < liste_->Nombre(); ++r) {
      liste_->Positionner(r);
      liste_->EditeurAbsence() = nullptr;
    }
}

namespace {

// Months of the school year in a title row.
void DessinerMoisAnnee(QPainter& p, QRect r) {
  r.adjust(1, 1, -1, -1);
  p.save();
  p.setPen(Qt::black);
  const TParametresBase& base = ParametresDeLaBase();
  // The scale covers 364 days, which is 52 whole weeks.
  const double premiere = std::floor(base.PremiereDate()), derniere = premiere + 364;
  const auto x = [&](double date) {
    // Linear scale from date to pixel. With a width of 368 one day is one pixel, so a date 30 days
    // after the start falls 30 pixels from the left.
    return r.left() + static_cast<int>((r.width() - 4) * (date - premiere) / (derniere - premiere));
  };
  p.drawLine(r.left(), r.top() + 1, r.left(), r.top() + 1 + r.height() * 3 / 4);
  int precedent = r.left();
  double debut = premiere;
  for (int m = 1; m <= 12; ++m) {
    // A month ends where the next one begins; the twelfth ends with the scale.
    const double fin = m == 12 ? derniere : std::floor(TMethodesCalendrier::DebutDuMois(m + 1, false, premiere));
    const int xf = x(fin);
    const QRect bande(precedent + 3, r.top(), std::max(0, xf - 2 - precedent - 3), r.height());
    p.fillRect(bande, QColor(240, 240, 240));
    p.drawText(bande, Qt::AlignCenter,
               platform::VersQString(TMethodesCalendrier::NomDuMois(TMethodesCalendrier::NumeroMois(m, premiere), false, true)));
    p.drawLine(xf, r.top() + 1, xf, r.top() + 1 + r.height() * 3 / 4);
    precedent = xf;
    debut = fin;
  }
  (void)debut;
  p.restore();
}

// The absent-teacher list: a tick, the name and the absence weeks editor on each row of a teacher
// with a course in the period; a click on the tick or the name toggles the teacher.
class ListeAbsents : public QWidget {
 public:
  ListeAbsents(TFicheImpEtatsParticuliers& f, QWidget* parent) : QWidget(parent), f_(f) { setMinimumWidth(620); }
  static constexpr int kHauteur = 17, kCol1 = 17, kCol2 = 108, kCol3 = 472;
  // Two header rows and one row for each teacher present in the period.
  QSize sizeHint() const override { return {kCol1 + kCol2 + kCol3 + 4, kHauteur * (2 + Lignes())}; }
  int Lignes() const { return f_.ListeProf() != nullptr ? f_.ListeProf()->NombrePresents() : 0; }
  // A row number is also a rank in the list, since present teachers come first. The repaint that
  // follows shows or hides the teacher's editor.
  void Cliquer(int ligne) {
    TListeProfAbsent* l = f_.ListeProf();
    if (l == nullptr || ligne < 0 || ligne >= Lignes()) return;
    l->Positionner(ligne);
    l->FixerCoche(!l->EstCoche());
    update();
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pos = e->position().toPoint();
    // Clicks on the two header rows, or in the editors' column, do not toggle anyone.
    if (pos.y() < 2 * kHauteur || pos.x() >= kCol1 + kCol2) return;
    // With rows 17 high, y = 40 is in the third row of the widget, which gives teacher 0.
    Cliquer(pos.y() / kHauteur - 2);
  }
  // Painting also places the editors: they are created, moved and shown here, according to the
  // present order and ticks.
  void paintEvent(QPaintEvent*) override {
    // The number of rows follows the period, and the scroll area needs the new minimum height to
    // let the whole list be reached.
    setMinimumHeight(sizeHint().height());
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, kCol1 + kCol2 + kCol3, 2 * kHauteur);
    p.setPen(Qt::black);
    p.drawText(QRect(kCol1, 0, kCol2, 2 * kHauteur), Qt::AlignCenter | Qt::TextWordWrap,
               platform::VersQString(Traduire("EcrImpEtatsParticuliersTitreListeEnseignantsAbsents")));
    p.drawText(QRect(kCol1 + kCol2, 2, kCol3, kHauteur), Qt::AlignHCenter | Qt::AlignTop,
               platform::VersQString(Traduire("EcrImpEtatsParticuliersTitreListeSemainesAbsence")));
    DessinerMoisAnnee(p, QRect(kCol1 + kCol2, kHauteur, kCol3, kHauteur));
    TListeProfAbsent* l = f_.ListeProf();
    if (l == nullptr) return;
    // Hides the editors of the whole list, teachers outside the period included, before the loop
    // below shows those of ticked rows.
    for (int i = 0; i < l->Nombre(); ++i) {
      l->Positionner(i);
      if (l->EditeurAbsence() != nullptr) l->EditeurAbsence()->setVisible(false);
    }
    for (int i = 0; i < Lignes(); ++i) {
      l->Positionner(i);
      const int y = (i + 2) * kHauteur;
      p.setPen(Qt::lightGray);
      p.drawLine(0, y + kHauteur - 1, width(), y + kHauteur - 1);
      p.setPen(Qt::black);
      if (l->EstCoche()) p.drawText(QRect(0, y, kCol1, kHauteur), Qt::AlignCenter, QStringLiteral("\u2714"));
      p.drawText(QRect(kCol1 + 2, y + 2, kCol2 - 4, kHauteur - 2), Qt::AlignLeft | Qt::AlignVCenter,
                 platform::VersQString(l->NomEnseignant()));
      controls::TCustomDomaine*& editeur = l->EditeurAbsence();
      // Created the first time the row is painted, then kept in the teacher's entry. The widget
      // owns it as its parent, so the entry must forget it when the window goes.
      if (editeur == nullptr) {
        editeur = new controls::TCustomDomaine(this);
        editeur->SetCouleurSelection(255);
        editeur->SetCouleurNonSelection(0xFFFFFF);
        editeur->SetCellHint(true);
        editeur->SetSemainesCalendaires(SemainesCalendairesUtilisateur());
        editeur->SetOptions(controls::EnsembleOption(controls::Ocd_Nombres) | controls::EnsembleOption(controls::Ocd_Rect3d));
        editeur->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
        editeur->SetDomaine(l->Absence());
        editeur->SetDomaineActif(f_.Periode);
        // The handler keeps the teacher's number and not his rank, because a change of period
        // sorts the list again. It then searches the list for that number, which moves the list's
        // current position.
        const uint32_t enseignant = l->Enseignant();
        TFicheImpEtatsParticuliers* fiche = &f_;
        editeur->SurPostModificationDomaine = [fiche, enseignant](QWidget* w) {
          TListeProfAbsent* liste = fiche->ListeProf();
          for (int32_t r = 0; r < liste->Nombre(); ++r) {
            liste->Positionner(r);
            if (liste->Enseignant() == enseignant) liste->Absence() = static_cast<controls::TCustomDomaine*>(w)->Domaine();
          }
        };
      }
      // Placed again at each painting, as the teacher's row may have changed since the last one.
      editeur->setGeometry(kCol1 + kCol2 + 2, y + 2, kCol3 - 1, kHauteur - 1);
      editeur->setVisible(l->EstCoche());
    }
  }

 private:
  TFicheImpEtatsParticuliers& f_;
};

QGroupBox* Groupe(const char* cle, QWidget* parent) {
  return new QGroupBox(platform::VersQString(" " + Traduire(cle) + " "), parent);
}

// Builds the controls of the window and ties them to the screen. The pointers stored in f belong
// to the window and last until OublierFenetre.
void PreparerPanneauEtats(listes::TFenetreFicheImpression& w, TFicheImpEtatsParticuliers& f) {
  listes::TQRVCLImprimante& p = *w.QRVCLImprimante1;
  p.Logique.Options_Affichage = true;
  p.Logique.RessourcesAffichage = false;

  // Kind and period, above the panel.
  auto* choix = new QWidget(&w);
  auto* dc = new QVBoxLayout(choix);
  dc->setContentsMargins(8, 4, 8, 0);
  dc->addWidget(new QLabel(platform::VersQString(Traduire("SupImpressionChoisissezVotreImpression")), choix));
  auto* genres = new QGridLayout();
  for (int g = 0; g < kNombreEtatsParticuliers; ++g) {
    auto* rb = new QRadioButton(platform::VersQString(Traduire(kLibellesGenres[g])), choix);
    f.RadioGenres[static_cast<std::size_t>(g)] = rb;
    genres->addWidget(rb, g / 3, g % 3);
    // Connected to clicked, which a program's setChecked does not emit, so showing the options
    // does not trigger a change of kind.
    QObject::connect(rb, &QRadioButton::clicked, choix, [&f, g] { f.ChangerGenre(static_cast<uint8_t>(g)); });
  }
  dc->addLayout(genres);
  auto* parSemaine = Groupe("SupImpressionDefinitionPeriodeImpression", choix);
  auto* dp = new QVBoxLayout(parSemaine);
  f.DomaineImp = new controls::TObjetDomaine(parSemaine);
  f.DomaineImp->SetLibelleDomaines({Traduire("SupConstP\xE9riode_:4") + " "});
  f.DomaineImp->SetNombreDomaines(1);
  f.DomaineImp->SetSur1Chiffre(true);
  if (controls::TCustomDomaine* d = f.DomaineImp->GetDomaine(1)) {
    d->SetOptions(d->Options() | controls::EnsembleOption(controls::Ocd_Nombres));
    d->SetCouleurSelection(0x008000);
    d->SetCouleurNonSelection(0xC0C0C0);
    d->SetDomaine(f.Periode);
    d->SurPostModificationDomaine = [&f](QWidget* e) { f.ChangerPeriode(static_cast<controls::TCustomDomaine*>(e)->Domaine()); };
  }
  f.DomaineImp->SurAccederInfoFantome = [](controls::TObjetDomaine*, int, int semaine) { return TexteSemaine(semaine); };
  ecrans::PreparerCalendriersDomaine(f.DomaineImp);
  // Set again after the calendars have been prepared, so that the editor ends up on the screen's
  // period.
  if (controls::TCustomDomaine* d = f.DomaineImp->GetDomaine(1)) d->SetDomaine(f.Periode);
  f.DomaineImp->SetItemIndexDomaines(1);
  f.DomaineImp->setMinimumHeight(60);
  dp->addWidget(f.DomaineImp);
  dc->addWidget(parSemaine);
  if (auto* racine = dynamic_cast<QVBoxLayout*>(w.layout())) racine->insertWidget(0, choix);
  // DonnerNombres finds the options tab through this pointer, by looking for the page that
  // contains the absence group.
  f.PanneauFenetre = &p;

  auto* disposition = Groupe("SupImpressionDisposition", &p);
  auto* dd = new QVBoxLayout(disposition);
  f.CBUnCoursParPage = new QCheckBox(platform::VersQString(Traduire("EcrImpEtatsParticuliersCBUnCoursParPage")));
  dd->addWidget(f.CBUnCoursParPage);
  p.AjouterGroupeMiseEnPage(disposition);

  auto* infos = Groupe("EcrImpEtatsParticuliersGBInfos", &p);
  auto* di = new QVBoxLayout(infos);
  f.CBMemo = new QCheckBox(platform::VersQString(Traduire("SupConstMemo1")));
  f.CBType = new QCheckBox(platform::VersQString(Traduire("SupConstType1")));
  f.CBCommentaire = new QCheckBox(platform::VersQString(Traduire("EcrImpEtatsParticuliersCBCommentaire") + " :"));
  f.MemoCommentaire = new TKvMemo(infos);
  f.MemoCommentaire->NombreMaxLignes = kLignesCommentaireEtat;
  f.MemoCommentaire->setFixedWidth(484);
  f.MemoCommentaire->setFixedHeight(70);
  di->addWidget(f.CBMemo);
  di->addWidget(f.CBType);
  di->addWidget(f.CBCommentaire);
  di->addWidget(f.MemoCommentaire);
  p.AjouterControleOptions(infos);

  f.GroupBoxDefinitionAbsence = Groupe("EcrImpEtatsParticuliersGBDefinitionAbsence", &p);
  auto* da = new QVBoxLayout(f.GroupBoxDefinitionAbsence);
  auto* defilement = new QScrollArea(f.GroupBoxDefinitionAbsence);
  defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  defilement->setFixedHeight(130);
  auto* liste = new ListeAbsents(f, defilement);
  f.ListeProfAbsents = liste;
  defilement->setWidget(liste);
  // Lets the scroll area resize the list, which then grows with the minimum height set when
  // painting.
  defilement->setWidgetResizable(true);
  da->addWidget(defilement);
  p.AjouterControleOptions(f.GroupBoxDefinitionAbsence);

  // Ties a box to its flag through a pointer to member. The group box is the context object, so
  // the connection ends when it is destroyed.
  const auto lier = [&f, infos](QCheckBox* b, bool OptionsEtatParticulier::*option) {
    QObject::connect(b, &QCheckBox::toggled, infos, [&f, option](bool v) { f.Options.*option = v; });
  };
  lier(f.CBUnCoursParPage, &OptionsEtatParticulier::UnCoursParPage);
  lier(f.CBMemo, &OptionsEtatParticulier::Memo);
  lier(f.CBType, &OptionsEtatParticulier::Type);
  lier(f.CBCommentaire, &OptionsEtatParticulier::Commentaire);
  // The comment is copied into the options at each edit, so it is up to date when options are
  // stored, whether or not the editor has lost focus.
  QObject::connect(f.MemoCommentaire, &QPlainTextEdit::textChanged, infos, [&f] { f.MemoCommentaireExit(); });
}

}  // namespace

// Points to the screen only while ImprimerEtatsParticuliers is showing it, and is null otherwise.
TFicheImpEtatsParticuliers* FicheEtatsParticuliersOuverte = nullptr;

void ImprimerEtatsParticuliers() {
  listes::LancerFicheImpression(
      false, [] { return std::make_unique<TFicheImpEtatsParticuliers>(); },
      [](listes::TFicheImpression& fiche) {
        // The cast is valid because the factory just above creates exactly this type.
        auto& f = static_cast<TFicheImpEtatsParticuliers&>(fiche);
        FicheEtatsParticuliersOuverte = &f;
        // Clears the global pointer on any way out, before the screen itself is destroyed.
        struct Fin {
          ~Fin() { FicheEtatsParticuliersOuverte = nullptr; }
        } fin;
        listes::MontrerFicheImpression(fiche, [&f](listes::TFenetreFicheImpression& w) {
          PreparerPanneauEtats(w, f);
        });
        // The panel has gone with the window: only the screen's area is stored.
        f.EcrireOptionsEcran();
        // Comes last, so that the screen no longer refers to controls of the closed window.
        f.OublierFenetre();
      });
}

}  // namespace velcor::rapports
