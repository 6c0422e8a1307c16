#include "reports/grid/RessourcesGrilles.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "foundation/Calendrier.h"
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

int32_t PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  for (int32_t w = 1; w <= 55; ++w)
    if (s.Contient(w)) return w;
  return 0;
}

// The resources a course shows in a week, by the kinds the source's grids look at.
struct SignatureSemaine {
  uint8_t GenreSource = 0;
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Elements;  // course, place, resource
};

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

SignatureSemaine* signatureCourante = nullptr;

bool NoterRessourceDuCours(void*) {
  const uint32_t r = XiNumeroCourant(TableRessources);
  if (GenreRegarde(signatureCourante->GenreSource, GenreDeLaRessource(r)))
    signatureCourante->Elements.emplace_back(XiNumeroCourant(TableCours), TableCours->Place, r);
  return false;
}

// The course lies in the grid's window: a day printed, and slots that meet the hours printed.
bool CoursDansFenetre(const TypeCours& c, const TRenduGrille& r) {
  const auto n = static_cast<uint32_t>(std::max(Geometrie.CreneauxParJour, 1));
  const uint32_t d = c.Place / n, s = c.Place % n, fin = s + c.Duree - 1;
  return d >= r.JourDebut && d <= r.JourFin && c.Duree > 0 && s <= r.HeureFin && fin >= r.HeureDebut;
}

}  // namespace

void TRessourcesGrilles::Vider() {
  entrees_.clear();
  courant_ = SIZE_MAX;
  Termine = true;
  NouvelleRessourceCourante = true;
}

int32_t TRessourcesGrilles::Preparer(const std::vector<int32_t>& entrees, const TOptionsImprimableEmploi& options) {
  Vider();
  for (const TypeRessourcesGrille& g : RessourcesParGrille(entrees, options.FiltreCours))
    if (!g.Ressources.empty()) ListerEntreesRessource(g.Ressource, g.Ressources, options);
  courant_ = SIZE_MAX;
  Termine = false;
  Suivant();
  return NombreEntrees();
}

void TRessourcesGrilles::AjouterEntree(uint32_t ressource, const std::vector<uint32_t>& liste, const TypeDomaineHebdomadaire& semaines,
                                       uint8_t mois) {
  const auto genre = static_cast<uint8_t>(std::max(GenreDeLaRessource(ressource), 0));
  if (FiltreEntree && !FiltreEntree(genre, ressource)) return;
  entrees_.push_back(TypeEntreeGrille{ressource, genre, liste, semaines, mois, 0});
}

void TRessourcesGrilles::ListerEntreesRessource(uint32_t ressource, const std::vector<uint32_t>& liste,
                                                const TOptionsImprimableEmploi& options) {
  const TypeDomaineHebdomadaire& p = options.Semaines;
  switch (options.GrilleAImprimer) {
    case impUneGrillePourPeriode:
      if (!p.EstVide()) AjouterEntree(ressource, liste, p, 0);
      break;
    case impUneGrilleParORZDifferent:
      for (const TypeDomaineHebdomadaire& periode : PeriodesSansChangement(liste, options)) AjouterEntree(ressource, liste, periode, 0);
      break;
    case impUneGrilleParSemaine:
      for (int32_t w = 1; w <= 55; ++w) {
        if (!p.Contient(w)) continue;
        TypeDomaineHebdomadaire une;
        une.Inclure(w);
        AjouterEntree(ressource, liste, une, 0);
      }
      break;
    case impUneLigneParSemaine: {
      TypeDomaineHebdomadaire reste = p;
      while (!reste.EstVide() && options.NbLignesParGrille > 0) {
        TypeDomaineHebdomadaire prises;
        int32_t n = 0;
        for (int32_t w = 1; w <= 55 && n < options.NbLignesParGrille; ++w) {
          if (!reste.Contient(w)) continue;
          reste.Exclure(w);
          // An empty week leaves without taking a line when only useful tranches are printed.
          if (options.RenduGrille.SeulementTranchesUtiles && !GrilleNonVide(ressource, options, 0, w, liste)) continue;
          prises.Inclure(w);
          ++n;
        }
        if (n > 0) AjouterEntree(ressource, liste, prises, 0);
      }
      break;
    }
    case impUneGrilleParMois:
      for (int32_t m = 1; m <= 13; ++m) {
        if ((options.MoisAImprimer & (1u << m)) == 0) continue;
        if (options.RenduGrille.SeulementTranchesUtiles && !GrilleNonVide(ressource, options, static_cast<uint8_t>(m), 0, liste)) continue;
        AjouterEntree(ressource, liste, kDomaineVide, static_cast<uint8_t>(m));
      }
      break;
  }
}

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
      signature.Elements.emplace_back(XiNumeroCourant(TableCours), c.Place, 0);
      SignatureSemaine* avant = signatureCourante;
      signatureCourante = &signature;
      ParcourirRessourcesCoursCourant(&NoterRessourceDuCours, nullptr, false, une, false);
      signatureCourante = avant;
      return false;
    });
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
  TCoursDansGrilleEmploi grille(false, ressource, ressources, EstLigneParSemaine(options), semaines, semaine > 0 ? 0 : mois);
  grille.Remplir(options, true);
  return !grille.EstVide();
}

std::unique_ptr<TCoursDansGrille> TRessourcesGrilles::CreerCoursDansGrille(const TOptionsImprimableEmploi& options) const {
  const TypeEntreeGrille& e = Entree();
  return std::make_unique<TCoursDansGrilleEmploi>(e.Genre == 6, e.Ressource, e.Ressources, EstLigneParSemaine(options), e.Semaines, e.Mois);
}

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
  courant_ = entree == 1 ? SIZE_MAX : entree - 2;
  Suivant();
}

const TypeEntreeGrille& TRessourcesGrilles::Entree(uint32_t numero) const {
  static const TypeEntreeGrille kAucune;
  const size_t i = numero == 0 ? courant_ : numero - 1;
  return i < entrees_.size() ? entrees_[i] : kAucune;
}

void TRessourcesGrilles::MemoriserTexte(uint32_t page) {
  if (courant_ < entrees_.size()) entrees_[courant_].Page = page;
}

std::vector<size_t> TRessourcesGrilles::OrdrePages(uint32_t page) const {
  std::vector<size_t> ordre;
  for (size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Page == page) ordre.push_back(i);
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
  return ParEntree<uint32_t>(OrdrePages(page), [](size_t i) { return static_cast<uint32_t>(i + 1); });
}

std::vector<uint32_t> TRessourcesGrilles::RessourcesDeLaPage(uint32_t page) const {
  return ParEntree<uint32_t>(OrdrePages(page), [&](size_t i) { return entrees_[i].Ressource; });
}

std::vector<uint32_t> TRessourcesGrilles::ListesDeLaPage(uint32_t page) const {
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
  if (EstLigneParSemaine(options)) {
    date = TJourTS::DateDuJourDeSemaine(b.JourOuvreDIndice(jour), tranche, b.PremiereDate());
  } else if (options.GrilleAImprimer == impUneGrilleParMois) {
    int32_t annee = 0, mois = 0;
    AnneeEtMoisDuMois(e.Mois, annee, mois);
    date = platform::EncoderDate(annee, mois, tranche);
  } else if (NombreSemaines(e.Semaines) == 1) {
    date = TJourTS::DateDuJourDeSemaine(b.JourOuvreDIndice(tranche), PremiereSemaine(e.Semaines), b.PremiereDate());
  } else {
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
      if (nomLong && tranche >= 1 && tranche <= platform::NombreJoursDuMois(annee, mois))
        texte = TJourTS::NomDuJour(TJourTS::JourDeLaDate(platform::EncoderDate(annee, mois, tranche)), false, false, true) + " " + texte;
      break;
    }
  }
}

namespace {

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
  XiAllerA(TableRessources, ressource);
  const uint8_t k = TableRessources->Genre;
  std::string libelleLong, code, nom;
  if (k != kGenreEnseignant && AvecTitre(options.ComplementTitre, impTitreAvecLibelleLong))
    libelleLong = Rogner(k == kGenreSalle ? LibelleLongSalleDe(ressource) : LibelleLongClasseDe(ressource));
  if (AvecTitre(options.ContenuTitre, impTitreAvecCode)) code = Rogner(CodeRessourceCourante());
  const bool avecNom = AvecTitre(options.ContenuTitre, impTitreAvecNom) || (code.empty() && libelleLong.empty());
  if (avecNom) nom = Rogner(NomRessourceCourante());
  std::string texte;
  if (k != kGenreEnseignant) {
    texte = Joindre({code, nom, libelleLong});
    if (k == kGenreSalle) {
      if (AvecTitre(options.ComplementTitre, impTitreAvecCapacite)) texte = Joindre({texte, TexteEffectifDe(ressource)});
      if (TableRessources->Salle.NombreSalles >= 2) texte += " [" + std::to_string(TableRessources->Salle.NombreSalles) + "]";
    }
  } else {
    std::string personne;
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

void TRessourcesGrilles::TexteTitre(const TOptionsImprimableEmploi& options, int32_t variante, std::string& texte, bool ligneParSemaine) {
  const TypeEntreeGrille& e = Entree();
  uint32_t ressource = e.Ressource;
  if (Genre == kGenreClasse && e.Genre != kGenreClasse && (options.FiltreCours & ElementEnsemble(impRegrouperRessourcesMemeDiplome)) != 0) {
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    if (classe != 0) ressource = classe;
  }
  texte = TexteTitreRessource(ressource, options);
  ElementsNonAffiches = 0;
  const bool uneSuite = ligneParSemaine || TMethodesDomaine::EstUnePeriode(e.Semaines);
  const TParametresBase& b = ParametresDeLaBase();
  if (AvecTitre(options.ContenuTitre, impTitreAvecDate)) {
    if (e.Mois != 0) {
      int32_t annee = 0, mois = 0;
      AnneeEtMoisDuMois(e.Mois, annee, mois);
      texte += " - " + TMethodesCalendrier::NomDuMois(mois, true, false);
    } else if (uneSuite) {
      static constexpr const char* kFormats[3] = {"duau dd mmmm yyyy", "duau dd mmm yy", "duau dd mm yy"};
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
    } else if (uneSuite) {
      texte += " (" + TexteSemainesPeriode(e.Semaines, options) + ")";
    } else {
      ElementsNonAffiches |= 8;
    }
  }
}

}  // namespace velcor::rapports
