/*
 * Builds the list of grids to print and answers labels, titles and availability marks for the
 * current one. Preparer turns resources or students into entries, each holding its weeks or its
 * month according to the print mode, and Suivant walks them while the label methods read Entree().
 * MemoriserTexte records the page of an entry, and the page queries rely on it. The database
 * tables are shared and have one current record each, so several methods save a table's position
 * and restore it. Entry numbers start at 1 for callers, while courant_ is an index from 0.
 */
#include "reports/grid/RessourcesGrilles.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Indisponibilites.h"
#include "foundation/Calendrier.h"
#include "grid/DomainesDescription.h"
#include "grid/MotsCreneaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/grid/SupImpression.h"

namespace velcor::rapports {

namespace {

bool EstLigneParSemaine(const TOptionsImprimableEmploi& o) { return o.GrilleAImprimer == impUneLigneParSemaine; }

int32_t NombreSemaines(const TypeDomaineHebdomadaire& s) {
  int32_t n = 0;
  for (int32_t w = 1; w <= 55; ++w) n += s.Contient(w) ? 1 : 0;
  return n;
}

// Weeks start at 1, so 0 can mean an empty set.
int32_t PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  for (int32_t w = 1; w <= 55; ++w)
    if (s.Contient(w)) return w;
  return 0;
}

// The resources a course shows in a week, by the kinds the source's grids look at.
struct SignatureSemaine {
  // Steers which kinds are noted; two weeks are compared by Elements alone.
  uint8_t GenreSource = 0;
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Elements;  // course, place, resource
};

// Decides whether a resource of that kind can make two weeks differ. The source's own kind is left
// out; for a class, a part or an option, both classes and groups are left out, while parts and
// options still count. A source outside these cases looks at every kind.
bool GenreRegarde(uint8_t source, int32_t genre) {
  switch (source) {
    case kGenreEnseignant:
      return genre != kGenreEnseignant;
    case kGenreGroupe:
      return genre != kGenreGroupe;
    case kGenreClasse:
    case kGenreTD:
    case kGenreOption:
      return genre != kGenreClasse && genre != kGenreGroupe;
    case kGenreSalle:
      return genre != kGenreSalle;
    default:
      return true;
  }
}

// The resource walk is given no data pointer, so its callback finds the signature to fill through
// this global. It must point to a live signature during the walk, and only one computation can use
// it at a time.
SignatureSemaine* signatureCourante = nullptr;

bool NoterRessourceDuCours(void*) {
  // Course and resource are read from the tables' current records, so this only makes sense inside
  // a walk that has positioned both.
  const uint32_t r = XiNumeroCourant(TableRessources);
  if (GenreRegarde(signatureCourante->GenreSource, GenreDeLaRessource(r)))
    signatureCourante->Elements.emplace_back(XiNumeroCourant(TableCours), TableCours->Place, r);
  return false;
}

// The course lies in the grid's window: a day printed, and slots that meet the hours printed.
bool CoursDansFenetre(const TypeCours& c, const TRenduGrille& r) {
  // At least 1, so that the division and the remainder below never meet a zero.
  const auto n = static_cast<uint32_t>(std::max(Geometrie.CreneauxParJour, 1));
  // Place counts the week's slots day after day. With n = 10, a place of 23 is day 2, slot 3, and
  // a duration of 2 ends it at slot 4. A zero duration at slot 0 would wrap fin round, but the
  // test on Duree refuses it.
  const uint32_t d = c.Place / n, s = c.Place % n, fin = s + c.Duree - 1;
  return d >= r.JourDebut && d <= r.JourFin && c.Duree > 0 && s <= r.HeureFin && fin >= r.HeureDebut;
}

}  // namespace

void TRessourcesGrilles::Vider() {
  entrees_.clear();
  // SIZE_MAX is the position before the first entry, from which Suivant goes to index 0.
  courant_ = SIZE_MAX;
  Termine = true;
  NouvelleRessourceCourante = true;
}

int32_t TRessourcesGrilles::Preparer(const std::vector<int32_t>& entrees, const TOptionsImprimableEmploi& options) {
  Vider();
  if (Genre == kGenreEleveGrille) {
    PreparerEleves(entrees, options);
  } else {
    // A group without resources gives no grid. A negative kind is raised to 0 before the
    // narrowing, as -1 would otherwise become 255.
    for (const TypeRessourcesGrille& g : RessourcesParGrille(entrees, options.FiltreCours))
      if (!g.Ressources.empty())
        ListerEntrees(g.Ressource, static_cast<uint8_t>(std::max(GenreDeLaRessource(g.Ressource), 0)), g.Ressources, options);
  }
  courant_ = SIZE_MAX;
  Termine = false;
  // Makes the first entry current and recomputes Termine, which turns true at once when the list
  // is empty.
  Suivant();
  return NombreEntrees();
}

void TRessourcesGrilles::PreparerEleves(const std::vector<int32_t>& eleves, const TOptionsImprimableEmploi& options) {
  if (TableEleves == nullptr) return;
  SauverPositionEleves();
  // Its destructor runs on each way out, exceptions included, so the caller's position in the
  // student table comes back.
  struct Restaurer {
    ~Restaurer() { RestaurerPositionEleves(); }
  } restaurer;
  // Name, first name, number.
  std::vector<std::tuple<std::string, std::string, uint32_t>> ordre;
  for (int32_t e : eleves) {
    const auto numero = static_cast<uint32_t>(e);
    if (e <= 0 || !XiAllerA(TableEleves, numero)) continue;
    const std::tuple<std::string, std::string, uint32_t> cle{LireChaineCourte(TableEleves->Nom, 25), LireChaineCourte(TableEleves->Prenom, 25),
                                                             numero};
    // A student asked for twice is listed once. Two students with the same names stay apart
    // through their number, which also settles their order.
    if (std::find(ordre.begin(), ordre.end(), cle) == ordre.end()) ordre.push_back(cle);
  }
  std::sort(ordre.begin(), ordre.end());
  for (const auto& [nom, prenom, eleve] : ordre) {
    if (!XiAllerA(TableEleves, eleve)) continue;
    // Takes no student number and works from the current record, hence the XiAllerA just above.
    // Unlike a resource group, a student with an empty list still goes on to ListerEntrees.
    const std::vector<uint32_t> ressources = RessourcesEleveAvecCours(options.Semaines);
    // Positioned again because the call above may have moved the table.
    XiAllerA(TableEleves, eleve);
    ListerEntrees(eleve, kGenreEleveGrille, ressources, options);
  }
}

void TRessourcesGrilles::AjouterEntree(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& liste,
                                       const TypeDomaineHebdomadaire& semaines, uint8_t mois) {
  // An unset filter accepts everything. The last field of the entry, its page, stays 0 until
  // MemoriserTexte.
  if (FiltreEntree && !FiltreEntree(genre, ressource)) return;
  entrees_.push_back(TypeEntreeGrille{ressource, genre, liste, semaines, mois, 0});
}

void TRessourcesGrilles::ListerEntrees(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& liste,
                                       const TOptionsImprimableEmploi& options) {
  const TypeDomaineHebdomadaire& p = options.Semaines;
  switch (options.GrilleAImprimer) {
    case impUneGrillePourPeriode:
      if (!p.EstVide()) AjouterEntree(ressource, genre, liste, p, 0);
      break;
    case impUneGrilleParORZDifferent:
      for (const TypeDomaineHebdomadaire& periode : PeriodesSansChangement(liste, options)) AjouterEntree(ressource, genre, liste, periode, 0);
      break;
    case impUneGrilleParSemaine:
      for (int32_t w = 1; w <= 55; ++w) {
        if (!p.Contient(w)) continue;
        TypeDomaineHebdomadaire une;
        une.Inclure(w);
        AjouterEntree(ressource, genre, liste, une, 0);
      }
      break;
    case impUneLigneParSemaine: {
      TypeDomaineHebdomadaire reste = p;
      // Each pass takes up to NbLignesParGrille weeks: weeks 1 to 10 by 4 give 1-4, 5-8 and 9-10.
      // A count of zero or less gives no entry, since such a pass would never empty the set.
      while (!reste.EstVide() && options.NbLignesParGrille > 0) {
        TypeDomaineHebdomadaire prises;
        int32_t n = 0;
        for (int32_t w = 1; w <= 55 && n < options.NbLignesParGrille; ++w) {
          if (!reste.Contient(w)) continue;
          // Removed before the emptiness test, so that skipped weeks leave the set too and the
          // outer loop ends.
          reste.Exclure(w);
          // An empty week leaves without taking a line when only useful tranches are printed.
          if (options.RenduGrille.SeulementTranchesUtiles && !GrilleNonVide(ressource, options, 0, w, liste)) continue;
          prises.Inclure(w);
          ++n;
        }
        // n stays 0 when the remaining weeks were all skipped, and no grid is made for them.
        if (n > 0) AjouterEntree(ressource, genre, liste, prises, 0);
      }
      break;
    }
    case impUneGrilleParMois:
      for (int32_t m = 1; m <= 13; ++m) {
        // Bit m of the mask stands for month m, so a mask of 8 selects month 3 alone.
        if ((options.MoisAImprimer & (1u << m)) == 0) continue;
        if (options.RenduGrille.SeulementTranchesUtiles && !GrilleNonVide(ressource, options, static_cast<uint8_t>(m), 0, liste)) continue;
        // A month entry carries an empty week set; the title and the availability marks work out
        // its weeks from Mois.
        AjouterEntree(ressource, genre, liste, kDomaineVide, static_cast<uint8_t>(m));
      }
      break;
  }
}

// Gives each printed week a signature of its placed courses and extends the last period while the
// signature stays the same. If weeks 1, 2, 3 and 5 are printed and alike, the result is 1-3 and 5,
// because a period never spans a week that is not printed. Weeks without courses have equal, empty
// signatures and join up as well.
std::vector<TypeDomaineHebdomadaire> TRessourcesGrilles::PeriodesSansChangement(const std::vector<uint32_t>& liste,
                                                                                const TOptionsImprimableEmploi& options) const {
  std::vector<TypeDomaineHebdomadaire> periodes;
  SignatureSemaine precedente;
  int32_t semainePrecedente = -1;
  for (int32_t w = 1; w <= 55; ++w) {
    if (!options.Semaines.Contient(w)) continue;
    SignatureSemaine signature;
    signature.GenreSource = Genre;
    TypeDomaineHebdomadaire une;
    une.Inclure(w);
    ParcourirCoursRessources(liste, une, [&] {
      const TypeCours& c = *TableCours;
      const bool place = c.Etat == kEtatVerrouille || c.Etat == kEtatPlace || c.Etat == kEtatVerrouilleSouple;
      if (!place || !c.SemainesPlacees.Contient(w) || !CoursDansFenetre(c, options.RenduGrille)) return false;
      // Resource 0 stands for the course itself, so a course without any watched resource still
      // marks the week by its number and place.
      signature.Elements.emplace_back(XiNumeroCourant(TableCours), c.Place, 0);
      // Saved and put back rather than cleared, so that an enclosing use would find its own
      // signature again.
      SignatureSemaine* avant = signatureCourante;
      signatureCourante = &signature;
      ParcourirRessourcesCoursCourant(&NoterRessourceDuCours, nullptr, false, une, false);
      signatureCourante = avant;
      return false;
    });
    // A course reached through several resources may be noted more than once, and the walk's order
    // may differ between weeks. Sorting and removing doubles make the comparison independent of
    // both.
    std::sort(signature.Elements.begin(), signature.Elements.end());
    signature.Elements.erase(std::unique(signature.Elements.begin(), signature.Elements.end()), signature.Elements.end());
    if (!periodes.empty() && semainePrecedente == w - 1 && signature.Elements == precedente.Elements) {
      periodes.back().Inclure(w);
    } else {
      periodes.emplace_back();
      periodes.back().Inclure(w);
    }
    precedente = std::move(signature);
    semainePrecedente = w;
  }
  return periodes;
}

bool TRessourcesGrilles::GrilleNonVide(uint32_t ressource, const TOptionsImprimableEmploi& options, uint8_t mois, int32_t semaine,
                                       const std::vector<uint32_t>& ressources) {
  TypeDomaineHebdomadaire semaines;
  if (semaine > 0) semaines.Inclure(semaine);
  // Fills a temporary grid just to learn whether it would show anything. A week above 0 wins and
  // the month is then passed as 0; the callers give one or the other.
  TCoursDansGrilleEmploi grille(false, ressource, ressources, EstLigneParSemaine(options), semaines, semaine > 0 ? 0 : mois);
  grille.Remplir(options, true);
  return !grille.EstVide();
}

// The caller owns the result, built from the current entry; before the start or past the end that
// is the empty entry answered by Entree.
std::unique_ptr<TCoursDansGrille> TRessourcesGrilles::CreerCoursDansGrille(const TOptionsImprimableEmploi& options) const {
  const TypeEntreeGrille& e = Entree();
  return std::make_unique<TCoursDansGrilleEmploi>(e.Genre == kGenreEleveGrille, e.Ressource, e.Ressources, EstLigneParSemaine(options), e.Semaines, e.Mois);
}

// Three cases: from an entry to the next, from before the start to the first, and past the end,
// where it stays. NouvelleRessourceCourante compares neighbours: for A week 1, A week 2, B week 1
// it reads false, false, true. It is also false once the last entry has been passed.
void TRessourcesGrilles::Suivant() {
  if (courant_ < entrees_.size()) {
    const size_t precedent = courant_;
    ++courant_;
    NouvelleRessourceCourante = courant_ < entrees_.size() && (entrees_[courant_].Genre != entrees_[precedent].Genre ||
                                                               entrees_[courant_].Ressource != entrees_[precedent].Ressource);
  } else if (courant_ == SIZE_MAX && !entrees_.empty()) {
    courant_ = 0;
    NouvelleRessourceCourante = false;
  } else {
    courant_ = entrees_.size();
  }
  Termine = courant_ >= entrees_.size();
}

void TRessourcesGrilles::Positionner(uint32_t entree) {
  if (entree == 0 || entree > entrees_.size()) return;
  // Goes to the entry before and lets Suivant take the last step, so that the flags come out as in
  // a normal walk. Entry 3 has index 2, so courant_ first becomes 1; entry 1 has no predecessor
  // and uses the starting position. A number out of range changes nothing.
  courant_ = entree == 1 ? SIZE_MAX : entree - 2;
  Suivant();
}

const TypeEntreeGrille& TRessourcesGrilles::Entree(uint32_t numero) const {
  // Static because the method returns a reference, which must outlive the call.
  static const TypeEntreeGrille kAucune;
  // 0 asks for the current entry and other numbers count from 1. The comparison with the size also
  // catches SIZE_MAX. A reference into entrees_ does not survive the next Preparer or Vider.
  const size_t i = numero == 0 ? courant_ : numero - 1;
  return i < entrees_.size() ? entrees_[i] : kAucune;
}

bool TRessourcesGrilles::AllerRessourceCourante() const {
  const TypeEntreeGrille& e = Entree();
  // A student entry is refused because its number belongs to the student table and could match an
  // unrelated resource. On success the resource table is left on the resource.
  return TableRessources != nullptr && e.Ressource != 0 && e.Genre != kGenreEleveGrille && RessourceExiste(e.Ressource) &&
         XiAllerA(TableRessources, e.Ressource);
}

void TRessourcesGrilles::MemoriserTexte(uint32_t page) {
  // Concerns the current entry only, so it has to be called before Suivant moves on; outside the
  // list it does nothing.
  if (courant_ < entrees_.size()) entrees_[courant_].Page = page;
}

std::vector<size_t> TRessourcesGrilles::OrdrePages(uint32_t page) const {
  std::vector<size_t> ordre;
  for (size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Page == page) ordre.push_back(i);
  // Stable, so the entries of one resource keep the order they were made in. The per-page lists
  // share this order, and the k-th entry, resource, period and month of a page therefore belong
  // together.
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return entrees_[a].Ressource < entrees_[b].Ressource; });
  return ordre;
}

namespace {

// One value per entry of the page, in the page's order.
template <class T, class F>
std::vector<T> ParEntree(const std::vector<size_t>& ordre, F valeur) {
  std::vector<T> v;
  for (size_t i : ordre) v.push_back(valeur(i));
  return v;
}

}  // namespace

std::vector<uint32_t> TRessourcesGrilles::EntreesDeLaPage(uint32_t page) const {
  // Indices become numbers from 1, as Entree and Positionner expect them.
  return ParEntree<uint32_t>(OrdrePages(page), [](size_t i) { return static_cast<uint32_t>(i + 1); });
}

std::vector<uint32_t> TRessourcesGrilles::RessourcesDeLaPage(uint32_t page) const {
  return ParEntree<uint32_t>(OrdrePages(page), [&](size_t i) { return entrees_[i].Ressource; });
}

std::vector<uint32_t> TRessourcesGrilles::ListesDeLaPage(uint32_t page) const {
  // Merges the entries' lists without doubles, so it does not run parallel to the other page
  // lists: {4, 7} and {7, 9} give {4, 7, 9}.
  std::vector<uint32_t> v;
  for (size_t i : OrdrePages(page))
    for (uint32_t r : entrees_[i].Ressources)
      if (std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
  return v;
}

std::vector<TypeDomaineHebdomadaire> TRessourcesGrilles::PeriodesDeLaPage(uint32_t page) const {
  return ParEntree<TypeDomaineHebdomadaire>(OrdrePages(page), [&](size_t i) { return entrees_[i].Semaines; });
}

std::vector<uint8_t> TRessourcesGrilles::MoisDeLaPage(uint32_t page) const {
  return ParEntree<uint8_t>(OrdrePages(page), [&](size_t i) { return entrees_[i].Mois; });
}

std::vector<uint32_t> TRessourcesGrilles::EntreesDeLaRessource(uint32_t ressource) const {
  std::vector<uint32_t> v;
  for (size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Ressource == ressource) v.push_back(static_cast<uint32_t>(i + 1));
  return v;
}

void TRessourcesGrilles::LibelleJour(int32_t tranche, int32_t jour, std::string& texte, const TOptionsImprimableEmploi& options) const {
  texte.clear();
  const TypeEntreeGrille& e = Entree();
  const TParametresBase& b = ParametresDeLaBase();
  TDateTime date = 0;
  // The meaning of tranche follows the mode: a week with one line per week, a day of the month in
  // a month grid, otherwise an index among the working days. jour is read in the first case only.
  if (EstLigneParSemaine(options)) {
    date = TJourTS::DateDuJourDeSemaine(b.JourOuvreDIndice(jour), tranche, b.PremiereDate());
  } else if (options.GrilleAImprimer == impUneGrilleParMois) {
    int32_t annee = 0, mois = 0;
    AnneeEtMoisDuMois(e.Mois, annee, mois);
    date = platform::EncoderDate(annee, mois, tranche);
  } else if (NombreSemaines(e.Semaines) == 1) {
    date = TJourTS::DateDuJourDeSemaine(b.JourOuvreDIndice(tranche), PremiereSemaine(e.Semaines), b.PremiereDate());
  } else {
    // With several weeks, or none, the tranche has no single date to test, so the text stays
    // empty.
    return;
  }
  if (EstJourFerie(date)) texte = TraduireCle("SupImprimableEmploiLibelleF\xE9ri\xE9");
}

void TRessourcesGrilles::LibelleLigne(int32_t tranche, bool nomLong, std::string& texte, const TOptionsImprimableEmploi& options) const {
  texte.clear();
  const TypeEntreeGrille& e = Entree();
  const TParametresBase& b = ParametresDeLaBase();
  switch (options.GrilleAImprimer) {
    case impUneGrillePourPeriode:
    case impUneGrilleParORZDifferent:
    case impUneGrilleParSemaine: {
      const int32_t jour = b.JourOuvreDIndice(tranche);
      texte = TJourTS::NomDuJour(jour, nomLong, false, true);
      // A single week gives the day one date; over several weeks its name stands alone.
      if (NombreSemaines(e.Semaines) == 1)
        texte += " " + TMethodesDomaineTS::TexteDomaineEntreJours(e.Semaines, jour, "tiret dd mm", jour, b.PremiereDate());
      break;
    }
    case impUneLigneParSemaine: {
      TypeDomaineHebdomadaire semaine;
      semaine.Inclure(tranche);
      if (options.AvecLibelleSemaineEnNumero) {
        texte = TraduireCle("SupConstImpressionInitialeSemaine") + " " +
                TMethodesCalendrier::LibelleSemaine(tranche, options.NumeroCalendrier, b.PremiereDate());
      } else {
        const char* format = nomLong ? "dd mmm" : "dd mm";
        // The label runs between the printed days, not over the whole week. When only one day is
        // printed the bounds are equal and one date is enough.
        const int32_t debut = b.JourOuvreDIndice(static_cast<int32_t>(options.RenduGrille.JourDebut));
        const int32_t fin = b.JourOuvreDIndice(static_cast<int32_t>(options.RenduGrille.JourFin));
        texte = TMethodesDomaineTS::TexteDomaineDuJour(semaine, debut, format, b.PremiereDate());
        if (fin != debut) texte += " - " + TMethodesDomaineTS::TexteDomaineDuJour(semaine, fin, format, b.PremiereDate());
      }
      break;
    }
    case impUneGrilleParMois: {
      texte = std::to_string(tranche);
      int32_t annee = 0, mois = 0;
      AnneeEtMoisDuMois(e.Mois, annee, mois);
      // A tranche may lie beyond the end of a short month: 31 in a month of 30 days keeps its bare
      // number, as there is no date to name.
      if (nomLong && tranche >= 1 && tranche <= platform::NombreJoursDuMois(annee, mois))
        texte = TJourTS::NomDuJour(TJourTS::JourDeLaDate(platform::EncoderDate(annee, mois, tranche)), false, false, true) + " " + texte;
      break;
    }
  }
}

namespace {

// Trims blanks only. A text made of blanks comes out empty, which lets callers test it with
// empty().
std::string Rogner(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The parts joined by one blank, each trimmed, the empty ones left out.
std::string Joindre(std::initializer_list<std::string> parties) {
  std::string texte;
  for (const std::string& p : parties) {
    const std::string r = Rogner(p);
    if (r.empty()) continue;
    if (!texte.empty()) texte += " ";
    texte += r;
  }
  return texte;
}

bool AvecTitre(uint8_t ensemble, int element) { return (ensemble & ElementEnsemble(element)) != 0; }

// Names the first and last weeks only: weeks 3, 4 and 7 give the labels of 3 and 7, and the gap
// does not show. A single week gives one label.
std::string TexteSemainesPeriode(const TypeDomaineHebdomadaire& semaines, const TOptionsImprimableEmploi& options) {
  int32_t premiere = 0, derniere = 0;
  for (int32_t w = 1; w <= 55; ++w)
    if (semaines.Contient(w)) {
      if (premiere == 0) premiere = w;
      derniere = w;
    }
  const TDateTime debut = ParametresDeLaBase().PremiereDate();
  std::string texte = TraduireCle("SupConstSemaine") + " " + TMethodesCalendrier::LibelleSemaine(premiere, options.NumeroCalendrier, debut);
  if (derniere != premiere) texte += " - " + TMethodesCalendrier::LibelleSemaine(derniere, options.NumeroCalendrier, debut);
  return texte;
}

}  // namespace

std::string TRessourcesGrilles::TexteTitreRessource(uint32_t ressource, const TOptionsImprimableEmploi& options) {
  if (TableRessources == nullptr || !RessourceExiste(ressource)) return {};
  SauverPositionRessources();
  // The helpers ending in Courante read the current record, as does the room count further down,
  // so the table has to stay on this resource until the position is restored.
  XiAllerA(TableRessources, ressource);
  const uint8_t k = TableRessources->Genre;
  std::string libelleLong, code, nom;
  if (k != kGenreEnseignant && AvecTitre(options.ComplementTitre, impTitreAvecLibelleLong))
    libelleLong = Rogner(k == kGenreSalle ? LibelleLongSalleDe(ressource) : LibelleLongClasseDe(ressource));
  if (AvecTitre(options.ContenuTitre, impTitreAvecCode)) code = Rogner(CodeRessourceCourante());
  // The name is also the fallback when neither code nor long label gave any text, so a resource
  // that has a name never gets a blank title.
  const bool avecNom = AvecTitre(options.ContenuTitre, impTitreAvecNom) || (code.empty() && libelleLong.empty());
  if (avecNom) nom = Rogner(NomRessourceCourante());
  std::string texte;
  if (k != kGenreEnseignant) {
    texte = Joindre({code, nom, libelleLong});
    if (k == kGenreSalle) {
      if (AvecTitre(options.ComplementTitre, impTitreAvecCapacite)) texte = Joindre({texte, TexteEffectifDe(ressource)});
      // Appended directly and not through Joindre; a title "S12" with a count of 3 becomes "S12
      // [3]".
      if (TableRessources->Salle.NombreSalles >= 2) texte += " [" + std::to_string(TableRessources->Salle.NombreSalles) + "]";
    }
  } else {
    std::string personne;
    // Civility and first name accompany the name only when the name was asked for, not when it
    // serves as the fallback.
    if (AvecTitre(options.ContenuTitre, impTitreAvecNom)) {
      personne = nom;
      if (AvecTitre(options.ComplementTitre, impTitreAvecCivilite)) personne = Joindre({CiviliteRessource(ressource), nom});
      if (AvecTitre(options.ComplementTitre, impTitreAvecPrenom)) personne = Joindre({personne, PrenomRessourceCourante()});
    } else {
      personne = nom;
    }
    texte = Joindre({code, personne});
  }
  RestaurerPositionRessources();
  return texte;
}

namespace {

bool NoterClasseEleve(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// Answers an empty list when either table is absent, so the callers need no test of their own.
std::vector<uint32_t> ClassesEleve(uint32_t eleve) {
  std::vector<uint32_t> classes;
  if (TableEleves != nullptr && TableRessources != nullptr) ParcourirClassesEleve(eleve, &NoterClasseEleve, &classes);
  return classes;
}

}  // namespace

void TRessourcesGrilles::CompositionRegroupement(std::string& texte) const {
  const TypeEntreeGrille& e = Entree();
  // A student's number must not be looked up among the resources, so his entry gets an empty text.
  texte = e.Genre == kGenreEleveGrille ? std::string() : TexteComposantesRegroupement(e.Ressource);
}

void TRessourcesGrilles::PeriodesCalendrier(std::vector<std::string>& lignes) const {
  lignes.clear();
  const TypeEntreeGrille& e = Entree();
  if (e.Genre != kGenreEleveGrille) {
    ListerPeriodesCalendrier(e.Ressource, lignes);
    return;
  }
  std::vector<uint32_t> calendriers;
  // Classes on the same calendar share its periods, so each calendar is listed once, through the
  // first class that uses it. A class without a calendar is passed over.
  for (uint32_t classe : ClassesEleve(e.Ressource)) {
    uint32_t calendrier = 0;
    if (!RessourcesCalendriers.CalendrierDeRessource(classe, calendrier)) continue;
    if (std::find(calendriers.begin(), calendriers.end(), calendrier) != calendriers.end()) continue;
    calendriers.push_back(calendrier);
    ListerPeriodesCalendrier(classe, lignes);
  }
}

// Builds the title in layers: the name, then the dates, then the week numbers. In the last two, a
// month comes first, then a named calendar period, then a run of weeks. What was asked for but
// cannot be written is reported in ElementsNonAffiches instead of in the text.
void TRessourcesGrilles::TexteTitre(const TOptionsImprimableEmploi& options, int32_t variante, std::string& texte, bool ligneParSemaine) {
  const TypeEntreeGrille& e = Entree();
  uint32_t ressource = e.Ressource;
  std::string periode;
  bool avecPeriode = false;
  if (e.Genre == kGenreEleveGrille) {
    // The student's full name, then his classes' titles in parentheses.
    const std::vector<uint32_t> classes = ClassesEleve(e.Ressource);
    std::string titres;
    for (uint32_t c : classes) {
      const std::string t = TexteTitreRessource(c, options);
      if (t.empty()) continue;
      if (!titres.empty()) titres += ", ";
      titres += t;
    }
    // The first class alone decides the period name, even when the student's classes follow
    // different calendars.
    if (!classes.empty() && !e.Semaines.EstVide()) avecPeriode = NomPeriodeCalendrierDuDomaine(e.Semaines, classes[0], periode);
    texte = NomCompletEleve(e.Ressource);
    if (!titres.empty()) texte += " (" + titres + ")";
  } else {
    // When the filter groups resources and the list was asked for classes, an entry of another
    // kind is titled by its class. Without a class it keeps its own title.
    if (Genre == kGenreClasse && e.Genre != kGenreClasse && (options.FiltreCours & ElementEnsemble(impRegrouperRessourcesMemeDiplome)) != 0) {
      const uint32_t classe = ClasseDeLaRessourceDe(ressource);
      if (classe != 0) ressource = classe;
    }
    texte = TexteTitreRessource(ressource, options);
    if (!e.Semaines.EstVide()) avecPeriode = NomPeriodeCalendrierDuDomaine(e.Semaines, ressource, periode);
  }
  // From here on avecPeriode means both found and asked for; otherwise the dates or week numbers
  // are written out.
  avecPeriode = avecPeriode && AvecTitre(options.ContenuTitre, impTitreAvecPeriodesCalendrier);
  // Reset for each title, so it describes the latest call only. The value 4 is added for the dates
  // and 8 for the week numbers; 12 means that neither could be written.
  ElementsNonAffiches = 0;
  // Weeks with gaps cannot be written as one run. A grid with one line per week passes anyway, and
  // its title then gives the outer bounds.
  const bool uneSuite = ligneParSemaine || TMethodesDomaine::EstUnePeriode(e.Semaines);
  const TParametresBase& b = ParametresDeLaBase();
  if (AvecTitre(options.ContenuTitre, impTitreAvecDate)) {
    if (e.Mois != 0) {
      int32_t annee = 0, mois = 0;
      AnneeEtMoisDuMois(e.Mois, annee, mois);
      texte += " - " + TMethodesCalendrier::NomDuMois(mois, true, false);
    } else if (avecPeriode) {
      texte += " - " + periode;
    } else if (uneSuite) {
      static constexpr const char* kFormats[3] = {"duau dd mmmm yyyy", "duau dd mmm yy", "duau dd mm yy"};
      // Values outside 0 to 2 are clamped, so 5 acts as 2 and the array is never read out of
      // bounds.
      texte += " - " + TMethodesDomaineTS::TexteDatesDomaineEntreJours(
                           e.Semaines, b.JourOuvreDIndice(static_cast<int32_t>(options.RenduGrille.JourDebut)),
                           kFormats[std::clamp(variante, 0, 2)], b.JourOuvreDIndice(static_cast<int32_t>(options.RenduGrille.JourFin)),
                           b.PremiereDate());
    } else {
      ElementsNonAffiches |= 4;
    }
  }
  if (AvecTitre(options.ContenuTitre, impTitreAvecNumeroSemaine)) {
    if (e.Mois != 0) {
      TypeDomaineHebdomadaire semaines;
      DomaineDuMois(e.Mois, semaines);
      texte += " (" + TexteSemainesPeriode(semaines, options) + ")";
    } else if (avecPeriode) {
      // With dates asked for, the period name is already in the title and must not appear twice.
      if (!AvecTitre(options.ContenuTitre, impTitreAvecDate)) texte += " - " + periode;
    } else if (uneSuite) {
      texte += " (" + TexteSemainesPeriode(e.Semaines, options) + ")";
    } else {
      ElementsNonAffiches |= 8;
    }
  }
}

namespace {

// An unavailability or wish interval of a resource, read once for the whole grid.
struct Intervalle {
  uint8_t Genre = 0;
  uint32_t Premier = 0, Dernier = 0;
  TypeDomaineHebdomadaire Semaines;
};

bool NoterIntervalle(void* donnees) {
  // Copied out at once, since the table's current record changes as the walk advances.
  const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
  static_cast<std::vector<Intervalle>*>(donnees)->push_back({i.Genre, i.Premier, i.Dernier, i.Semaines});
  return false;
}

bool NoterComposante(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

// The resource with those whose marks count with it: a grouping's components, a part's diploma.
void AjouterRessourcesMarques(uint32_t r, std::vector<uint32_t>& liste) {
  // Ignores 0, meaning no attached resource, and doubles, so that no resource's intervals are read
  // twice.
  const auto ajouter = [&](uint32_t x) {
    if (x != 0 && std::find(liste.begin(), liste.end(), x) == liste.end()) liste.push_back(x);
  };
  ajouter(r);
  const int32_t genre = GenreDeLaRessource(r);
  if (genre == kGenreGroupe) {
    std::vector<uint32_t> composantes;
    ParcourirComposantesDuGroupe(r, &NoterComposante, &composantes);
    // One level only: the components are added as they are, without their own attachments.
    for (uint32_t c : composantes) ajouter(c);
  } else if (genre == kGenreTD || genre == kGenreOption) {
    ajouter(RessourceDeRattachementDe(r));
  }
}

}  // namespace

void TRessourcesGrilles::RemplirDisponibilites(const TOptionsImprimableEmploi& options, const TCoordsUtilesGrille& coords,
                                               TypeMatriceDisponibilitesOrdonnees& matrice) const {
  matrice.clear();
  const TypeEntreeGrille& e = Entree();
  const TypeDisponibilitesImp d = options.RenduGrille.Disponibilites;
  const bool indispo = (d & ElementEnsemble(impIndisponibilite)) != 0, voeu = (d & ElementEnsemble(impVoeu)) != 0;
  const bool eleve = e.Genre == kGenreEleveGrille;
  // Occupation concerns rooms alone. The student test comes before the kind lookup, because a
  // student's number is not a resource number.
  const bool occupation = (d & ElementEnsemble(impOccupation)) != 0 && !eleve && GenreDeLaRessource(e.Ressource) == kGenreSalle;
  // Sized before the early return, so the caller can index the whole matrix, tranche first and
  // then line, even when no mark is wanted.
  matrice.assign(static_cast<size_t>(coords.NombreTranches()),
                 std::vector<TypeDisponibilitesOrdonnees>(static_cast<size_t>(coords.NombreLignes())));
  if (TableRessources == nullptr || (!indispo && !voeu && !occupation)) return;

  SauverPositionRessources();
  if (TableIndisponibilitesRessources != nullptr) SauverPositionIndisponibilitesRessources();
  TypeMotsCreneaux mots = occupation ? AllouerMotsCreneaux() : nullptr;
  // However the method ends, this frees the slot words and restores the positions in the reverse
  // order of their saving.
  struct Restaurer {
    TypeMotsCreneaux& mots;
    ~Restaurer() {
      if (mots != nullptr) LibererMotsCreneaux(mots);
      if (TableIndisponibilitesRessources != nullptr) RestaurerPositionIndisponibilitesRessources();
      RestaurerPositionRessources();
    }
  } restaurer{mots};

  // 1. The intervals of the resources whose marks count, each read once.
  std::vector<std::vector<Intervalle>> intervalles;
  if (indispo || voeu) {
    std::vector<uint32_t> marquees;
    if (eleve) {
      for (uint32_t c : ClassesEleve(e.Ressource)) AjouterRessourcesMarques(c, marquees);
    } else {
      AjouterRessourcesMarques(e.Ressource, marquees);
    }
    for (uint32_t r : marquees) {
      intervalles.emplace_back();
      if (TableIndisponibilitesRessources == nullptr || !XiAllerA(TableRessources, r)) continue;
      // Read for all weeks at once, because the weeks are compared later for each cell and one
      // reading then serves all the tranches. Within a resource's list, unavailabilities precede
      // wishes.
      if (indispo) ParcourirIndisponibilitesRessource(&NoterIntervalle, &intervalles.back(), kGenreIndisponibilite, kDomaineComplet, true);
      if (voeu) ParcourirIndisponibilitesRessource(&NoterIntervalle, &intervalles.back(), kGenreVoeu, kDomaineComplet, true);
    }
  }
  int32_t multiplicite = 1;
  if (occupation && XiAllerA(TableRessources, e.Ressource)) multiplicite = TableRessources->Salle.NombreSalles;

  const TParametresBase& b = ParametresDeLaBase();
  const auto n = static_cast<uint32_t>(std::max(Geometrie.CreneauxParJour, 1));
  const bool ligne = EstLigneParSemaine(options), mois = options.GrilleAImprimer == impUneGrilleParMois;
  TypeDomaineHebdomadaire semainesCalculees;
  bool motsCalcules = false;
  for (int32_t t = 0; t < coords.NombreTranches(); ++t) {
    const int32_t tranche = static_cast<int32_t>(coords.Tranches[static_cast<size_t>(t)]);
    // 3. The weeks and the day of the tranche.
    TypeDomaineHebdomadaire semaines;
    int32_t jour = tranche;
    if (ligne) {
      semaines.Inclure(tranche);
    } else if (mois || e.Semaines.EstVide()) {
      int32_t annee = 0, m = 0;
      AnneeEtMoisDuMois(e.Mois, annee, m);
      // In a month grid the tranche is already the day of the month; in the other case it counts
      // from 0, hence the + 1. A day the month does not have leaves its column blank.
      const int32_t quantieme = mois ? tranche : tranche + 1;
      if (quantieme < 1 || quantieme > platform::NombreJoursDuMois(annee, m)) continue;
      const TDateTime date = platform::EncoderDate(annee, m, quantieme);
      // A date lies in one week, so the marks of this column are looked up for that week alone.
      semaines.Inclure(TMethodesCalendrier::NumeroSemaine(false, date, b.PremiereDate()));
      if (mois) {
        // The working day of that date within its week.
        const int32_t jourSemaine = TJourTS::JourDeLaDate(date);
        for (int32_t k = 0; k < 7; ++k)
          if (b.JourOuvreDIndice(k) == jourSemaine) jour = k;
      }
    } else {
      semaines = e.Semaines;
    }
    if (semaines.EstVide()) continue;
    // 4. The room's slot words, computed again only when the weeks change.
    if (occupation && (!motsCalcules || !(semaines == semainesCalculees))) {
      XiAllerA(TableRessources, e.Ressource);
      CalculerIndisponibilitesRessource(nullptr, semaines, mots, true);
      semainesCalculees = semaines;
      motsCalcules = true;
    }
    std::vector<TypeDisponibilitesOrdonnees>& colonne = matrice[static_cast<size_t>(t)];
    for (int32_t i = 0; i < coords.NombreLignes(); ++i) {
      // The inverse of the division in CoursDansFenetre: day 2 and slot 3 with n = 10 give 23, a
      // number comparable with Premier and Dernier.
      const uint32_t place = static_cast<uint32_t>(coords.JourDeLigne(jour, i)) * n + coords.HoraireDeLigne(i);
      TypeDisponibilitesOrdonnees& cellule = colonne[static_cast<size_t>(i)];
      // The words are indexed by slot of the week, so a place past the week's last slot must not
      // be looked up.
      if (occupation && static_cast<int32_t>(place) < CreneauxParSemaine()) {
        int32_t valeur = 0;
        bool a = false, b2 = false, c = false, d2 = false;
        DecoderMotCreneau(mots[place], valeur, a, b2, c, d2);
        if (valeur != 0) {
          cellule.Drapeaux |= kCelluleOccupee;
          // The count is written only when the record stands for several rooms: a value of 3 shows
          // "3", while a single room gets the flag alone.
          if (multiplicite >= 2) {
            cellule.Texte = std::to_string(valeur);
            cellule.AvecTexte = true;
          }
        }
      }
      bool fini = false;
      for (const std::vector<Intervalle>& liste : intervalles) {
        for (const Intervalle& iv : liste) {
          // Both ends belong to the interval, and one common week is enough: a mark valid in just
          // one week of a period shows for the whole period.
          if (place < iv.Premier || place > iv.Dernier || (iv.Semaines & semaines).EstVide()) continue;
          if (iv.Genre == kGenreIndisponibilite && indispo) {
            cellule.Drapeaux |= kCelluleIndisponible;
            // The break leaves the inner loop only, and fini stops the outer one. Once a cell is
            // unavailable the remaining intervals are not searched, but a wish already noted from
            // an earlier resource stays.
            fini = true;
            break;
          }
          if (iv.Genre == kGenreVoeu && voeu) cellule.Drapeaux |= kCelluleVoeu;
        }
        if (fini) break;
      }
    }
  }
}

}  // namespace velcor::rapports
