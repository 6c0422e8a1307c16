/*
 * Keeps the checkable list of classes, with their parts and options, used to assign a group of
 * students, and writes the ticked changes to the base. All rows live in one flat vector: classes,
 * components and sub-family headings. Folding, filtering and sorting only set flags and texts on
 * them, and ReordonnerAffichage then rebuilds a separate vector of indexes that gives the display
 * order. ConstruireLignesSelection must come first, since it sets the students against which ticks
 * are counted. Clicks change rows in memory only, until AppliquerAffectations carries them out.
 */
#include "screens/students/SelectionAvecCocheEtDeploie.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "data/tables/Familles.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Collation.h"
#include "screens/students/AppartenancesEleves.h"

namespace velcor::ecrans {

// Static, so the last sort mode is shared by every instance and outlives each of them.
int32_t TSelectionAvecCocheEtDeploie::ModeTri = kTriAffectation;

namespace {

// A part or option of a class, with its keys.
struct ComposanteCoche {
  uint32_t Ressource = 0;
  int32_t Cle = 0;
  // Holds the partition's record number during the walk of the resources, then its rank, so that
  // parts sort by partition name. It is 0 for an option.
  int32_t ClePartition = 0;
  bool Option = false;
};

struct ClasseCoche {
  uint32_t Classe = 0;
  int32_t Cle = 0;
  int32_t Effectif = 0;
  std::vector<ComposanteCoche> Composantes;
};

// The rank of a partition (by class and name); 0 when it is not found.
int32_t RangPartitionCoche(uint32_t numero) {
  if (TablePartitions == nullptr) return 0;
  SauverPositionPartitions();
  // The rank in the class and name index serves as a sort key: comparing two ranks compares the
  // names without reading them.
  const int32_t rang = AllerAPartition(static_cast<int32_t>(numero)) ? XiRang(TablePartitions, kIndexPartitionClasseNom) : 0;
  RestaurerPositionPartitions();
  return rang;
}

// Every class with its parts and options, in the resources' order by partition and name.
std::vector<ClasseCoche> ClassesDeLaBaseCoche() {
  std::vector<ClasseCoche> classes;
  if (TableRessources == nullptr) return classes;
  // Maps a class's record number to its place in the result.
  std::map<uint32_t, size_t> parClasse;
  // Components are set aside during the walk, because one may be met before its class.
  std::vector<std::pair<uint32_t, ComposanteCoche>> composantes;
  SauverPositionRessources();
  for (bool ok = XiPremier(TableRessources, kIndexRessourcePartition); ok;
       ok = XiSuivant(TableRessources, kIndexRessourcePartition)) {
    const TypeGenreRessource genre = TableRessources->Genre;
    const uint32_t numero = XiNumeroCourant(TableRessources);
    const int32_t rang = XiRang(TableRessources, kIndexRessourcePartition);
    if (genre == kGenreClasse) {
      // The base's unnamed placeholder class is no class a student can be put in.
      if (NomRessourceCourante().empty() && CodeRessourceCourante().empty()) continue;
      parClasse[numero] = classes.size();
      classes.push_back({numero, rang, EffectifRessource(), {}});
    } else if (genre == kGenreTD || genre == kGenreOption) {
      ComposanteCoche c;
      c.Ressource = numero;
      c.Cle = rang;
      c.Option = genre == kGenreOption;
      c.ClePartition = c.Option ? 0 : static_cast<int32_t>(TableRessources->NumeroPartition);
      composantes.emplace_back(RessourceDeRattachement(), c);
    }
  }
  RestaurerPositionRessources();
  for (auto& [classe, c] : composantes) {
    const auto it = parClasse.find(classe);
    // A component whose class was not kept, such as one of the unnamed class, is dropped.
    if (it == parClasse.end()) continue;
    if (!c.Option) c.ClePartition = RangPartitionCoche(static_cast<uint32_t>(c.ClePartition));
    classes[it->second].Composantes.push_back(c);
  }
  return classes;
}

std::vector<uint32_t> FamillesDeClassesCoche() {
  std::vector<uint32_t> familles;
  if (TableFamilles == nullptr) return familles;
  ParcourirFamillesDuGenre(
      kFamilleClasses,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableFamilles));
        return false;
      },
      &familles);
  return familles;
}

// Gives 0 when there is no sub-family or its record is gone, so it never equals the number of a
// real family.
uint32_t FamilleDeSousFamilleCoche(uint32_t sousFamille) {
  if (TableSousFamilles == nullptr || sousFamille == 0) return 0;
  SauverPositionSousFamilles();
  const uint32_t famille = XiAllerA(TableSousFamilles, sousFamille) ? TableSousFamilles->Famille : 0;
  RestaurerPositionSousFamilles();
  return famille;
}

std::string NomFamilleCoche(uint32_t famille) {
  if (TableFamilles == nullptr) return std::string();
  SauverPositionFamilles();
  const std::string nom = XiAllerA(TableFamilles, famille) ? NomFamilleCourante() : std::string();
  RestaurerPositionFamilles();
  return nom;
}

// A class counts as extracted when its record passes the active links test; a missing record does
// not.
bool ClasseExtraiteCoche(uint32_t classe) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  const bool extraite = XiAllerA(TableRessources, classe) && RessourceAvecLiensActifs(true);
  RestaurerPositionRessources();
  return extraite;
}

// A set of record numbers made from a list, for the setters that take one.
struct EnsembleCoche {
  EnsembleCardinaux e;
  explicit EnsembleCoche(const std::vector<uint32_t>& valeurs) {
    EnsembleInitialiser(e);
    for (uint32_t v : valeurs) EnsembleAjouter(v, e);
  }
  // The set is freed with the object. Copying is forbidden because two copies would free the same
  // memory.
  ~EnsembleCoche() { EnsembleLiberer(e); }
  EnsembleCoche(const EnsembleCoche&) = delete;
  EnsembleCoche& operator=(const EnsembleCoche&) = delete;
};

}  // namespace

// A row is identified by its class, part and heading together. When it exists and compter is true,
// one more student is counted in it; when it does not, the model is appended uncounted, so rows
// must be inserted before students are counted. The returned reference holds only until the next
// insertion.
LigneSelectionCoche& TSelectionAvecCocheEtDeploie::InsererLigne(const LigneSelectionCoche& modele, bool compter) {
  for (LigneSelectionCoche& l : lignes_) {
    if (l.Classe != modele.Classe || l.Partie != modele.Partie || l.Rubrique != modele.Rubrique) continue;
    if (compter) {
      ++l.Nombre;
      l.Certains = true;
      // With 3 students, the first two matches leave the row partly ticked (Certains), and the
      // third turns it fully ticked (Tous). With a single student the row goes straight to fully
      // ticked.
      if (l.Nombre >= static_cast<int32_t>(eleves_.size())) {
        l.Tous = true;
        l.Certains = false;
      }
    }
    return l;
  }
  lignes_.push_back(modele);
  return lignes_.back();
}

void TSelectionAvecCocheEtDeploie::ConstruireLignesSelection(const std::vector<uint32_t>& eleves) {
  lignes_.clear();
  affichage_.clear();
  // Set before any counting, because InsererLigne compares each count with the number of students.
  eleves_ = eleves;
  familles_ = FamillesDeClassesCoche();
  for (const ClasseCoche& c : ClassesDeLaBaseCoche()) {
    LigneSelectionCoche ligneClasse;
    ligneClasse.Classe = c.Classe;
    ligneClasse.CleClasse = c.Cle;
    ligneClasse.Effectif = c.Effectif;
    ligneClasse.ClasseDeLaLigne = c.Classe;
    InsererLigne(ligneClasse, false);
    for (const ComposanteCoche& p : c.Composantes) {
      LigneSelectionCoche l;
      l.Partie = p.Ressource;
      l.CleClasse = c.Cle;
      l.ClePartie = p.Cle;
      l.ClePartition = p.ClePartition;
      l.Option = p.Option;
      // Parts and options start folded under their class.
      l.Affiche = false;
      l.ClasseDeLaLigne = c.Classe;
      SauverPositionRessources();
      if (XiAllerA(TableRessources, p.Ressource)) l.Effectif = EffectifRessource();
      RestaurerPositionRessources();
      InsererLigne(l, false);
    }
    for (uint32_t e : eleves_) {
      if (EstEleveDeLaClasse(e, c.Classe)) InsererLigne(ligneClasse, true);
      for (const ComposanteCoche& p : c.Composantes) {
        if (!EstEleveDeLaPartie(e, p.Ressource)) continue;
        // The part number is enough to find the row inserted above, since the class and heading
        // fields keep the defaults they have there.
        LigneSelectionCoche cle;
        cle.Partie = p.Ressource;
        InsererLigne(cle, true);
      }
    }
  }
  // The headings are derived from the class rows, so they are added once all of those exist.
  AjouterLignesRubriques();
  ReordonnerAffichage();
}

void TSelectionAvecCocheEtDeploie::AjouterLignesRubriques() {
  // Collected first, then appended: adding rows inside the loop would invalidate the iteration
  // over them. The set also gives one heading per sub-family however many classes share it. A
  // class without a sub-family contributes 0, which becomes the heading for unclassified classes.
  std::set<uint32_t> rubriques;
  for (const LigneSelectionCoche& l : lignes_) {
    if (!l.EstClasse()) continue;
    for (uint32_t f : familles_) rubriques.insert(SousFamilleDeLElement(f, l.Classe));
  }
  for (uint32_t r : rubriques) {
    LigneSelectionCoche l;
    l.Rubrique = static_cast<int32_t>(r);
    lignes_.push_back(l);
  }
}

// The order by class, partition and part, without headings and regardless of what is shown. With
// partition key 0, an option comes before a part whose partition has rank 5; in the display it
// comes after, because there the option flag is compared first.
std::vector<size_t> TSelectionAvecCocheEtDeploie::Ordre2() const {
  std::vector<size_t> ordre;
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (!lignes_[i].EstRubrique()) ordre.push_back(i);
  std::stable_sort(ordre.begin(), ordre.end(), [this](size_t a, size_t b) {
    const LigneSelectionCoche& x = lignes_[a];
    const LigneSelectionCoche& y = lignes_[b];
    return std::tie(x.CleClasse, x.ClePartition, x.ClePartie) < std::tie(y.CleClasse, y.ClePartition, y.ClePartie);
  });
  return ordre;
}

void TSelectionAvecCocheEtDeploie::ReordonnerAffichage() {
  affichage_.clear();
  // Indexes are sorted rather than the rows, so a reference to a row stays valid through a
  // reordering.
  for (size_t i = 0; i < lignes_.size(); ++i) affichage_.push_back(i);
  std::stable_sort(affichage_.begin(), affichage_.end(), [this](size_t a, size_t b) {
    const LigneSelectionCoche& x = lignes_[a];
    const LigneSelectionCoche& y = lignes_[b];
    // Kept and unfolded rows go to the front. LigneAffichee and Cliquer rely on this: the first
    // NombreLignesAffichees() indexes are exactly the visible rows.
    if (x.Retenu != y.Retenu) return x.Retenu;
    if (x.Affiche != y.Affiche) return x.Affiche;
    // Every row of a class carries the class's text, and a named heading has the text of its
    // classes, so each group stays together.
    const int texte = platform::ComparerTexteSansCasse(x.TexteTri, y.TexteTri);
    if (texte != 0) return texte < 0;
    return std::tie(x.CleClasse, x.Option, x.ClePartition, x.ClePartie) <
           std::tie(y.CleClasse, y.Option, y.ClePartition, y.ClePartie);
  });
}

// A mode other than the three fixed ones is the number of a family, whose sub-families then become
// headings. Ticks and fold states of classes and parts are left alone.
void TSelectionAvecCocheEtDeploie::TrierSelection(int32_t mode) {
  // The text of each class, computed on its class row, given to every row of the class.
  std::map<uint32_t, std::string> textes;
  // A class counts as assigned when its own row or any of its components is at least partly
  // ticked.
  std::map<uint32_t, bool> affectees;
  for (const LigneSelectionCoche& l : lignes_)
    if (!l.EstRubrique() && (l.Tous || l.Certains)) affectees[l.ClasseDeLaLigne] = true;
  bool classeSansRubrique = false;
  for (const LigneSelectionCoche& l : lignes_) {
    if (!l.EstClasse()) continue;
    std::string texte;
    if (mode == kTriEffectif) {
      char tampon[16];
      // Zero padding makes the text order match the numeric one: 9 gives 0000000009 and comes
      // before 0000000025, whereas plain "25" would sort before "9".
      std::snprintf(tampon, sizeof tampon, "%.10d", l.Effectif);
      texte = tampon;
    } else if (mode == kTriNom) {
      SauverPositionRessources();
      if (XiAllerA(TableRessources, l.Classe)) texte = NomRessourceCourante();
      RestaurerPositionRessources();
    } else if (mode == kTriAffectation) {
      // Assigned classes come first.
      texte = affectees.count(l.Classe) != 0 ? "0" : "1";
    } else {
      const uint32_t sousFamille = SousFamilleDeLElement(static_cast<uint32_t>(mode), l.Classe);
      texte = NomSousFamille(sousFamille);
      // Only classes kept by the filter count, so the heading for unclassified classes does not
      // appear above nothing.
      if (sousFamille == 0 && l.Retenu) classeSansRubrique = true;
    }
    textes[l.Classe] = texte;
  }
  for (LigneSelectionCoche& l : lignes_) {
    if (!l.EstRubrique()) {
      l.TexteTri = textes[l.ClasseDeLaLigne];
      continue;
    }
    if (mode <= 0) {
      l.Affiche = false;
    } else if (l.Rubrique > 0) {
      l.TexteTri = NomSousFamille(static_cast<uint32_t>(l.Rubrique));
      // Headings exist for the sub-families of every family, and only those of the chosen family
      // are shown.
      l.Affiche = FamilleDeSousFamilleCoche(static_cast<uint32_t>(l.Rubrique)) == static_cast<uint32_t>(mode);
    } else {
      l.TexteTri.clear();
      l.Affiche = classeSansRubrique;
    }
  }
  // Remembered so that FiltrerExtraits can sort again in the same mode.
  ModeTri = mode;
  ReordonnerAffichage();
}

// Affects only classes with at least one ticked part or option; a tick on the class row alone is
// not enough. It inverts each component row, so it unfolds them right after the list is built and
// a second call folds them again.
void TSelectionAvecCocheEtDeploie::DeployerClassesAffectees() {
  std::set<uint32_t> classes;
  for (const LigneSelectionCoche& l : lignes_)
    if (!l.EstRubrique() && l.Partie != 0 && (l.Tous || l.Certains)) classes.insert(l.ClasseDeLaLigne);
  for (LigneSelectionCoche& l : lignes_)
    if (!l.EstRubrique() && l.Partie != 0 && classes.count(l.ClasseDeLaLigne) != 0) l.Affiche = !l.Affiche;
  ReordonnerAffichage();
}

void TSelectionAvecCocheEtDeploie::FiltrerExtraits(bool uniquementExtraits) {
  // Each class is looked up once, and its parts and options reuse the answer.
  std::map<uint32_t, bool> retenues;
  for (LigneSelectionCoche& l : lignes_) {
    if (l.EstRubrique()) continue;
    const auto it = retenues.find(l.ClasseDeLaLigne);
    const bool retenu = it != retenues.end() ? it->second
                                             : (retenues[l.ClasseDeLaLigne] =
                                                    !uniquementExtraits || ClasseExtraiteCoche(l.ClasseDeLaLigne));
    l.Retenu = retenu;
  }
  // A full sort, not just a reordering, because the heading for unclassified classes depends on
  // which classes are kept.
  TrierSelection(ModeTri);
}

int32_t TSelectionAvecCocheEtDeploie::NombreLignesAffichees() const {
  int32_t n = 0;
  for (const LigneSelectionCoche& l : lignes_)
    if (l.Retenu && l.Affiche) ++n;
  return n;
}

const LigneSelectionCoche* TSelectionAvecCocheEtDeploie::LigneAffichee(int32_t n) const {
  if (n < 1 || n > NombreLignesAffichees()) return nullptr;
  // Relies on the index vector being up to date, which is why each change of flags ends with
  // ReordonnerAffichage.
  return &lignes_[affichage_[static_cast<size_t>(n - 1)]];
}

bool TSelectionAvecCocheEtDeploie::ClasseDeployable(uint32_t classe) const {
  int n = 0;
  for (const LigneSelectionCoche& l : lignes_)
    if (!l.EstRubrique() && l.Partie != 0 && l.ClasseDeLaLigne == classe) ++n;
  // A single part or option is not enough to make a class unfoldable.
  return n >= 2;
}

// Column 1 ticks and column 2 folds or unfolds a class, while a heading reacts in any column. The
// result is true only when a tick changed, not for folding.
bool TSelectionAvecCocheEtDeploie::Cliquer(int32_t n, int colonne) {
  if (Consultation || n < 1 || n > NombreLignesAffichees()) return false;
  LigneSelectionCoche& ligne = lignes_[affichage_[static_cast<size_t>(n - 1)]];
  bool marque = false;
  if (ligne.EstRubrique()) {
    // A heading folds its classes (with their parts), or unfolds the classes alone.
    const std::string texte = ligne.TexteTri;
    // The first row with the heading's text, in class order, decides for the whole group whether
    // to fold or unfold.
    bool affiche = false;
    for (size_t i : Ordre2())
      if (lignes_[i].TexteTri == texte) {
        affiche = lignes_[i].Affiche;
        break;
      }
    for (LigneSelectionCoche& l : lignes_) {
      if (l.EstRubrique() || l.TexteTri != texte) continue;
      // Folding hides parts as well, so unfolding later brings back the classes with their parts
      // closed.
      if (affiche) l.Affiche = false;
      else if (l.EstClasse()) l.Affiche = true;
    }
  } else if (colonne == 1) {
    // A partly ticked row goes to unticked, then alternates between ticked and unticked. The
    // partial state cannot be reached again by clicking.
    if (ligne.Certains) {
      ligne.Tous = false;
      ligne.Certains = false;
    } else {
      ligne.Tous = !ligne.Tous;
    }
    // AppliquerAffectations handles only rows marked this way, so untouched partial ticks are
    // never written.
    ligne.Change = true;
    if (ligne.EstClasse() && !ligne.Tous) {
      // Out of the class is out of its parts and options too.
      for (LigneSelectionCoche& l : lignes_) {
        if (l.EstRubrique() || l.Partie == 0 || l.ClasseDeLaLigne != ligne.Classe) continue;
        // Components that were already empty stay unmarked, which avoids pointless removals.
        if (!l.Tous && !l.Certains) continue;
        l.Tous = false;
        l.Certains = false;
        l.Change = true;
      }
    }
    marque = true;
  } else if (colonne == 2 && ligne.EstClasse()) {
    const uint32_t classe = ligne.Classe;
    for (LigneSelectionCoche& l : lignes_)
      if (!l.EstRubrique() && l.Partie != 0 && l.ClasseDeLaLigne == classe) l.Affiche = !l.Affiche;
  }
  // Sort texts are not recomputed, so in assignment order a newly ticked class stays in place
  // until the next TrierSelection.
  ReordonnerAffichage();
  if (marque && ApresChangement) ApresChangement();
  return marque;
}

// Returns the total of problems counted by the compatibility filter, and writes nothing in
// consultation mode.
int32_t TSelectionAvecCocheEtDeploie::AppliquerAffectations() {
  if (Consultation) return 0;
  int32_t problemes = 0;
  const uint8_t gestion = GestionParEleves() ? 1 : 0;
  const std::vector<size_t> ordre = Ordre2();
  // Removals run before additions. A student moved from one part of a partition to another has
  // thus left the first when compatibility with the second is checked.
  for (const bool ajouts : {false, true}) {
    for (size_t i : ordre) {
      const LigneSelectionCoche l = lignes_[i];
      // The first pass takes changed rows that are not fully ticked, the second those that are.
      if (!l.Change || l.Tous != ajouts) continue;
      // A fresh set for each row, because the filter works on it directly and what it takes out
      // for one target must not affect the next.
      EnsembleCoche s(eleves_);
      if (l.Partie != 0) {
        if (ajouts) {
          // Options skip the compatibility filter, so they add nothing to the problem count.
          if (!l.Option) FiltrerElevesCompatibles(s.e, l.Partie, &problemes);
          ::AjouterElevesARessource(s.e, l.Partie);
        } else {
          RetirerElevesDeRessource(s.e, l.Partie, l.Option ? kGenreOption : kGenreTD, gestion);
        }
      } else if (ajouts) {
        FiltrerElevesCompatibles(s.e, l.Classe, &problemes);
        ChangerClasseEleves(s.e, l.Classe);
      } else if (!l.Certains) {
        EnsembleCoche classes({l.Classe});
        RetirerElevesDeRessources(s.e, classes.e, 1);
      }
      // Called after each row written, so it can run several times in one application.
      if (ApresChangement) ApresChangement();
    }
  }
  return problemes;
}

std::string TSelectionAvecCocheEtDeploie::LibelleTri(int32_t mode) {
  switch (mode) {
    case kTriAffectation: return TraduireCle("FicheSelectionAvecCocheEtDeploieAffectation");
    case kTriNom: return TraduireCle("SupColonNomLong");
    case kTriEffectif: return TraduireCle("SupColonEffEleveCourt");
    // Any other mode is taken as a family number; an unknown one gives an empty label.
    default: return NomFamilleCoche(static_cast<uint32_t>(mode));
  }
}

}  // namespace velcor::ecrans
