#include "kernel/Index.h"

#include <algorithm>
#include <type_traits>

#include "kernel/Article.h"
#include "kernel/ArrayOfReferenceArticle.h"
#include "kernel/CustomChamp.h"
#include "kernel/CustomTable.h"
#include "kernel/InfosAcces.h"
#include "kernel/ListeArticles.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/core/DocumentXml.h"

namespace {

bool Rencontre(const TypeEnsembleChamps& a, const TypeEnsembleChamps& b) { return (a & b).any(); }

// A column answer outside -1..1 (a free row) sorts first, so that the order stays total.
int8_t Normaliser(int8_t r) { return r < 0 ? int8_t{-1} : (r > 0 ? int8_t{1} : int8_t{0}); }

}  // namespace

TIndex::TIndex(const std::string& nom, TCustomTable* table, const std::vector<TypeSegmentIndex>& segments,
               TypeRegleUniciteIndex regle)
    : nom_(nom), table_(table) {
  if (table_ == nullptr) return;
  regle_ = regle;
  for (const TypeSegmentIndex& s : segments) AjouterChamp(s.Position, s.Sens, s.Mode);
  // Rows in row order, which is the order of the table's index 0.
  const int32_t nombre = table_->NombreArticles();
  for (int32_t ligne = 0, vus = 0; vus < nombre && ligne < MaxInt; ++ligne) {
    if (!table_->ArticleExiste(ligne)) continue;
    Attente().Ajouter(static_cast<uint32_t>(ligne));
    ++vus;
  }
  if (regle_ != ruiSansRegle) Trier();
}

TIndex::~TIndex() { etat_ = EI_Detruite; }

void TIndex::AjouterChamp(int32_t position, uint8_t sens, int32_t mode) {
  Changer();
  EntreeCle e;
  e.Champ = table_ != nullptr ? table_->Colonne(position) : nullptr;
  e.Position = position;
  e.Sens = sens;
  e.Mode = mode;
  if (e.Champ != nullptr && e.Champ->AInfosAcces()) e.Generation = e.Champ->InfosAcces()->Generation();
  ResoudreDirecte(e);
  entrees_.push_back(e);
  if (position >= 0 && position <= 255) cles_.set(static_cast<size_t>(position));
}

void TIndex::ResoudreDirecte(EntreeCle& e) {
  static_assert(std::is_same_v<decltype(e.Directe), TCustomChamp::ComparaisonDirecte>);
  e.Directe = e.Champ != nullptr ? e.Champ->Directe() : nullptr;
}

int8_t TIndex::ComparerLignes(int32_t a, int32_t b) {
  for (const EntreeCle& e : entrees_) {
    if (e.Champ == nullptr) continue;
    // Both rows are of the same column: the direct comparison needs no check.
    const int8_t brut = e.Directe != nullptr ? e.Directe(*e.Champ, *e.Champ, a, b, e.Mode)
                                             : e.Champ->Comparer(*e.Champ, a, b, e.Mode, 0);
    const int8_t r = Normaliser(brut);
    if (r != 0) return e.Sens == 1 ? static_cast<int8_t>(-r) : r;
  }
  return 0;
}

void TIndex::ColonnesArticle::Dimensionner(size_t nombre) {
  if (nombre <= kEnPlace) return;
  colonnes_ = nullptr;
  plus_.assign(nombre, {nullptr, 0});
}

void TIndex::ResoudreArticle(TArticle& article, ColonnesArticle& colonnes) const {
  colonnes.Dimensionner(entrees_.size());
  TCustomTable* autre = article.Table();
  for (size_t k = 0; k < entrees_.size(); ++k)
    colonnes.Colonne(k) = autre != nullptr ? autre->Colonne(entrees_[k].Position) : nullptr;
}

int8_t TIndex::ComparerArticle(TArticle& article, int32_t ligne) {
  ColonnesArticle colonnes;
  ResoudreArticle(article, colonnes);
  return ComparerArticle(article, ligne, colonnes);
}

int8_t TIndex::ComparerArticle(TArticle& article, int32_t ligne, ColonnesArticle& colonnes) {
  if (article.Table() == nullptr) return 0;
  for (size_t k = 0; k < entrees_.size(); ++k) {
    const EntreeCle& e = entrees_[k];
    TCustomChamp* colonneAutre = colonnes.Colonne(k);
    if (e.Champ == nullptr || colonneAutre == nullptr) continue;
    int8_t brut;
    uint8_t& verifiee = colonnes.Verifiee(k);
    if (verifiee != 0 && e.Directe != nullptr) {
      brut = e.Directe(*e.Champ, *colonneAutre, article.Ligne(), ligne, e.Mode);
    } else {
      brut = e.Champ->Comparer(*colonneAutre, article.Ligne(), ligne, e.Mode, 0);
      verifiee = 1;
    }
    const int8_t r = Normaliser(brut);
    if (r != 0) return e.Sens == 1 ? static_cast<int8_t>(-r) : r;
  }
  return 0;
}

void TIndex::Compacter() const {
  if (!lignesARetirer_.empty()) {
    const uint32_t plusGrande = *std::max_element(lignesARetirer_.begin(), lignesARetirer_.end());
    std::vector<bool> retiree(static_cast<size_t>(plusGrande) + 1);
    for (uint32_t ligne : lignesARetirer_) retiree[ligne] = true;
    lignesARetirer_.clear();
    for (int32_t i = 1; i <= tries_.NombreElements(); ++i) {
      const uint32_t ligne = tries_.Element(i);
      if (ligne <= plusGrande && retiree[ligne]) aRetirer_.push_back(i);
    }
  }
  if (aRetirer_.size() == 1)
    tries_.SupprimerA(aRetirer_.front());
  else if (!aRetirer_.empty())
    tries_.SupprimerPositions(aRetirer_);
  aRetirer_.clear();
}

void TIndex::CompacterAttente() const {
  if (attenteARetirer_.size() == 1)
    enAttente_.SupprimerA(attenteARetirer_.front());
  else
    enAttente_.SupprimerPositions(attenteARetirer_);
  attenteARetirer_.clear();
}

int32_t TIndex::Position(int32_t ligne, bool& trouve, bool& egale) {
  Triees();
  return PositionBrute(ligne, trouve, egale);
}

int32_t TIndex::PositionBrute(int32_t ligne, bool& trouve, bool& egale) {
  trouve = false;
  egale = false;
  TTableauIndices& tries = tries_;
  int32_t bas = 0, haut = tries.NombreElements() + 1;
  while (bas + 1 < haut) {
    const int32_t milieu = (bas + haut) / 2;
    const auto entree = static_cast<int32_t>(tries.Element(milieu));
    if (entree == ligne) {
      trouve = true;
      return milieu;
    }
    const int8_t r = ComparerLignes(ligne, entree);
    if (r < 0) {
      haut = milieu;
    } else if (r > 0) {
      bas = milieu;
    } else {
      egale = true;
      if (ligne < entree)
        haut = milieu;
      else
        bas = milieu;
    }
  }
  return haut;
}

int32_t TIndex::PositionTriee(int32_t ligne, bool brute) {
  bool trouve = false, egale = false;
  const int32_t position = brute ? PositionBrute(ligne, trouve, egale) : Position(ligne, trouve, egale);
  if (trouve) return position;
  // A key changed behind the index's back: look the row up by itself.
  for (int32_t i = 1; i <= tries_.NombreElements(); ++i)
    if (static_cast<int32_t>(tries_.Element(i)) == ligne) return i;
  return 0;
}

bool TIndex::Placer(int32_t ligne) {
  bool trouve = false, egale = false;
  int32_t position = 0;
  // The duplicate test's search may already have found the place: it holds when the row sorts
  // after the row before it and before the row at it.
  const int32_t prevue = placePrevue_;
  placePrevue_ = 0;
  TTableauIndices& tries = Triees();
  const int32_t nombre = tries.NombreElements();
  if (prevue >= 1 && prevue <= nombre + 1) {
    auto ordre = [&](int32_t entree) {
      const int8_t r = ComparerLignes(ligne, entree);
      if (r == 0) egale = true;
      return r != 0 ? r : (ligne < entree ? int8_t{-1} : (ligne > entree ? int8_t{1} : int8_t{0}));
    };
    const bool apresGauche = prevue == 1 || ordre(static_cast<int32_t>(tries.Element(prevue - 1))) > 0;
    const bool avantDroite = apresGauche && (prevue > nombre || ordre(static_cast<int32_t>(tries.Element(prevue))) < 0);
    if (avantDroite) position = prevue;
  }
  if (position == 0) position = Position(ligne, trouve, egale);
  if (!trouve) {
    if (egale && regle_ != ruiSansRegle && !(regle_ == ruiCleUniqueSiNonNulle && CleNulle(ligne))) return false;
    Triees().Inserer(static_cast<uint32_t>(ligne), position);
  }
  Attente().Retirer(static_cast<uint32_t>(ligne));
  return true;
}

bool TIndex::Inserer(int32_t ligne, const TypeEnsembleChamps& changements, bool force, bool creation) {
  Changer();
  if (etat_ != EI_Valide && !force) {
    if (etat_ == EI_EnChargement) Attente().AjouterTrie(static_cast<uint32_t>(ligne));
    return true;
  }
  if (force || (regle_ != ruiSansRegle && (creation || Rencontre(changements, cles_)))) {
    // Placing needs the sorted rows in the order of today's derived values.
    if (!force && ReprendreSiCheminChange()) Trier();
    return Placer(ligne);
  }
  if (!creation && !Rencontre(changements, cles_)) return true;
  Attente().AjouterTrie(static_cast<uint32_t>(ligne));
  return true;
}

void TIndex::Retirer(int32_t ligne, const TypeEnsembleChamps& changements, bool suppression) {
  if (!suppression && !Rencontre(changements, cles_)) return;
  Changer();
  int32_t position = 0;
  // The pending list as it stands: a row is deleted once between two reads, so a marked row is
  // never the one asked for.
  const bool enAttente = enAttente_.Chercher(static_cast<uint32_t>(ligne), position);
  if (!enAttente && suppression) {
    // Marked only: the sorted list drops every marked row in one pass when it is next read.
    if (!aRetirer_.empty() || !lignesARetirer_.empty()) {
      lignesARetirer_.push_back(static_cast<uint32_t>(ligne));
      return;
    }
    const int32_t rang = PositionTriee(ligne, true);
    if (rang > 0) aRetirer_.push_back(rang);
    return;
  }
  if (!enAttente) {
    // The sorted rows alone are searched: placing the pending rows here would make every
    // modification pay for a sort.
    const int32_t rang = PositionTriee(ligne);
    if (rang > 0) {
      Triees().SupprimerA(rang);
      if (!suppression) Attente().AjouterTrie(static_cast<uint32_t>(ligne));
    }
  } else if (suppression) {
    // Marked only, as in the sorted list: the pending list drops its marked rows in one pass.
    attenteARetirer_.push_back(position);
  }
}

bool TIndex::ReprendreSiCheminChange() {
  bool change = false;
  for (EntreeCle& e : entrees_) {
    if (e.Champ == nullptr || !e.Champ->AInfosAcces()) continue;
    const uint32_t generation = e.Champ->InfosAcces()->Generation();
    if (e.Champ->InfosAccesInvalides() || generation != e.Generation) change = true;
    e.Generation = generation;
  }
  if (!change || Triees().NombreElements() == 0) return change;
  for (int32_t i = 1; i <= Triees().NombreElements(); ++i) Attente().AjouterTrie(Triees().Element(i));
  Triees().Vider();
  return true;
}

void TIndex::Trier() {
  ReprendreSiCheminChange();
  if (Attente().NombreElements() == 0) return;
  // All pending rows at once: sorted among themselves, then merged with the sorted rows,
  // so that n pending rows cost n log n comparisons and one pass, not n insertions.
  auto avant = [this](int32_t a, int32_t b) {
    const int8_t r = ComparerLignes(a, b);
    return r != 0 ? r < 0 : a < b;
  };
  std::vector<int32_t> nouveaux;
  nouveaux.reserve(static_cast<size_t>(Attente().NombreElements()));
  for (int32_t i = 1; i <= Attente().NombreElements(); ++i) nouveaux.push_back(static_cast<int32_t>(Attente().Element(i)));
  std::sort(nouveaux.begin(), nouveaux.end(), avant);

  std::vector<int32_t> anciens;
  anciens.reserve(static_cast<size_t>(Triees().NombreElements()));
  for (int32_t i = 1; i <= Triees().NombreElements(); ++i) anciens.push_back(static_cast<int32_t>(Triees().Element(i)));

  // Merged list with, for each row, whether it was pending.
  std::vector<std::pair<int32_t, bool>> fusion;
  fusion.reserve(anciens.size() + nouveaux.size());
  size_t i = 0, j = 0;
  while (i < anciens.size() || j < nouveaux.size()) {
    if (j == nouveaux.size() || (i < anciens.size() && avant(anciens[i], nouveaux[j])))
      fusion.emplace_back(anciens[i++], false);
    else
      fusion.emplace_back(nouveaux[j++], true);
  }

  std::vector<int32_t> refuses;
  if (regle_ != ruiSansRegle) {
    // Within a run of equal keys a sorted row keeps its place and refuses the pending ones;
    // without one, the lowest pending row (the first in row order) wins.
    std::vector<std::pair<int32_t, bool>> gardes;
    gardes.reserve(fusion.size());
    size_t debut = 0;
    while (debut < fusion.size()) {
      size_t fin = debut + 1;
      while (fin < fusion.size() && ComparerLignes(fusion[debut].first, fusion[fin].first) == 0) ++fin;
      if (fin - debut == 1 || (regle_ == ruiCleUniqueSiNonNulle && CleNulle(fusion[debut].first))) {
        gardes.insert(gardes.end(), fusion.begin() + static_cast<std::ptrdiff_t>(debut),
                      fusion.begin() + static_cast<std::ptrdiff_t>(fin));
      } else {
        bool dejaTrie = false;
        int32_t gagnant = MaxInt;
        for (size_t k = debut; k < fin; ++k) {
          if (!fusion[k].second) dejaTrie = true;
          else gagnant = std::min(gagnant, fusion[k].first);
        }
        for (size_t k = debut; k < fin; ++k) {
          const bool garde = !fusion[k].second || (!dejaTrie && fusion[k].first == gagnant);
          if (garde)
            gardes.push_back(fusion[k]);
          else
            refuses.push_back(fusion[k].first);
        }
      }
      debut = fin;
    }
    fusion.swap(gardes);
  }

  Triees().Vider();
  for (const auto& [ligne, nouveau] : fusion) Triees().Ajouter(static_cast<uint32_t>(ligne));
  Attente().Vider();
  std::sort(refuses.begin(), refuses.end());
  for (int32_t ligne : refuses) Attente().Ajouter(static_cast<uint32_t>(ligne));
}

uint8_t TIndex::Chercher(TArticle& article, int32_t& rang, bool& cleEgale) {
  Trier();
  rang = MaxInt;
  cleEgale = false;
  uint8_t statut = 2;
  const TTableauIndices& tries = Triees();
  const int32_t nombre = tries.NombreElements();
  const TypeReferenceArticle ref = ReferenceRepresentee(article);
  const int32_t propre = ref.Table == table_ && ref.Table != nullptr ? ref.NumeroArticle : MaxInt;
  ColonnesArticle colonnes;
  ResoudreArticle(article, colonnes);

  const int32_t cache = article.Rang();
  if (propre != MaxInt && cache >= 1 && cache <= nombre && static_cast<int32_t>(tries.Element(cache)) == propre &&
      ComparerArticle(article, propre, colonnes) == 0) {
    rang = cache;
    article.SetRang(rang);
    return 0;
  }

  int32_t bas = 0, haut = nombre + 1;
  while (bas + 1 < haut) {
    const int32_t milieu = (bas + haut) / 2;
    const auto entree = static_cast<int32_t>(tries.Element(milieu));
    const int8_t r = ComparerArticle(article, entree, colonnes);
    if (entree == propre && r == 0) {
      haut = milieu;
      statut = 0;
      rang = milieu;
      break;
    }
    if (r < 0) {
      haut = milieu;
    } else if (r > 0) {
      bas = milieu;
    } else {
      cleEgale = true;
      statut = 0;
      haut = milieu;
      rang = milieu;
    }
  }
  if (rang == MaxInt) rang = haut;
  if (rang >= nombre + 1)
    rang = MaxInt;
  else if (statut != 0)
    statut = 1;
  article.SetRang(rang);
  return statut;
}

int32_t TIndex::NumeroAuRang(int32_t rang) {
  Trier();
  if (table_ == nullptr || rang < 1 || rang > table_->NombreArticles() || rang > Triees().NombreElements()) return MaxInt;
  return static_cast<int32_t>(Triees().Element(rang));
}

int32_t TIndex::RangDe(int32_t ligne) {
  Trier();
  bool trouve = false, egale = false;
  const int32_t position = Position(ligne, trouve, egale);
  return trouve ? position : Triees().NombreElements() + 1;
}

TListeArticles* TIndex::ListeArticles() {
  Trier();
  auto* liste = new TListeArticles(true, true, std::max(1, Triees().NombreElements()));
  for (int32_t i = 1; i <= Triees().NombreElements(); ++i) {
    TypeReferenceArticle r;
    r.NumeroArticle = static_cast<int32_t>(Triees().Element(i));
    r.Table = table_;
    liste->Ajouter(r);
  }
  return liste;
}

bool TIndex::EstDoublon(TArticle& article, const TypeEnsembleChamps& changements) {
  if (regle_ == ruiSansRegle || !Rencontre(changements, cles_)) return false;
  int32_t rang = MaxInt;
  bool egale = false;
  Chercher(article, rang, egale);
  if (!egale) {
    // Where a row with the article's key goes: Placer tries it first.
    placePrevue_ = rang == MaxInt ? Triees().NombreElements() + 1 : rang;
    return false;
  }
  return !(regle_ == ruiCleUniqueSiNonNulle && CleArticleNulle(article));
}

bool TIndex::CleNulle(int32_t ligne) {
  for (const EntreeCle& e : entrees_)
    if (e.Champ != nullptr && !e.Champ->EstNul(ligne)) return false;
  return true;
}

bool TIndex::CleArticleNulle(TArticle& article) {
  TCustomTable* autre = article.Table();
  for (const EntreeCle& e : entrees_) {
    TCustomChamp* c = autre != nullptr ? autre->Colonne(e.Position) : nullptr;
    if (c != nullptr && !c->EstNul(article.Ligne())) return false;
  }
  return true;
}

void TIndex::Assigner(const TIndex& autre, TCustomTable* tableCible) {
  Changer();
  nom_ = autre.nom_;
  etat_ = autre.etat_;
  regle_ = autre.regle_;
  cles_ = autre.cles_;
  table_ = tableCible;
  entrees_ = autre.entrees_;
  for (EntreeCle& e : entrees_) {
    e.Champ = table_ != nullptr ? table_->Colonne(e.Position) : nullptr;
    ResoudreDirecte(e);
  }
  placePrevue_ = 0;
  Triees().Assigner(autre.Triees());
  Attente().Assigner(autre.Attente());
  // A key on a reference column orders rows by referenced table, and a copy may re-point its
  // references at other tables: such an index is sorted again rather than trusted.
  bool surReference = false;
  for (const EntreeCle& e : entrees_) surReference = surReference || (e.Champ != nullptr && e.Champ->EstReference());
  if (!surReference || Triees().NombreElements() == 0) return;
  for (int32_t i = 1; i <= Triees().NombreElements(); ++i) Attente().AjouterTrie(Triees().Element(i));
  Triees().Vider();
  if (regle_ != ruiSansRegle) Trier();
}

std::string TIndex::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = TCustomTracable::TracerProprietes(traceur);
  texte += traceur->EcrirePaire("Nom", nom_);
  texte += traceur->EcrirePaire("Etat", NomEtatInstance(etat_));
  texte += traceur->EcrirePaire("Table de classe", table_ != nullptr ? table_->ClasseArticle().Nom() : "");
  texte += traceur->EcrirePaire("RegleUnicite", NomRegleUnicite(regle_));
  texte += traceur->EcrirePaire("NombreChamps", std::to_string(entrees_.size()));
  texte += traceur->EcrirePaire("ChampsConcernes", TexteEnsembleChamps(cles_));
  // "triés" and "à trier" in Windows-1252.
  texte += traceur->EcrirePaire("Nombre articles tri\xE9s", std::to_string(Triees().NombreElements()));
  texte += traceur->EcrirePaire("Nombre articles \xE0 trier", std::to_string(Attente().NombreElements()));
  return texte;
}

std::string TIndex::TracerElements(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  // Two statements: the sorted rows must reach the tracer before the pending ones.
  std::string texte = Triees().Tracer(detail, traceur);
  return texte + Attente().Tracer(detail, traceur);
}

TIndexReferences::TIndexReferences(TCustomChamp* colonne)
    : TIndex(std::string(), nullptr, {}, ruiSansRegle) {
  table_ = colonne != nullptr ? colonne->Table() : nullptr;
  EntreeCle e;
  e.Champ = colonne;
  e.Position = colonne != nullptr ? colonne->Position() : 0;
  ResoudreDirecte(e);
  entrees_.push_back(e);
  if (e.Position >= 0 && e.Position <= 255) cles_.set(static_cast<size_t>(e.Position));
}

uint8_t TIndexReferences::ChercherReference(const TypeReferenceArticle& reference, int32_t& rang, bool& trouve) {
  Trier();
  trouve = false;
  TCustomChamp* colonne = entrees_.empty() ? nullptr : entrees_.front().Champ;
  const int32_t nombre = Triees().NombreElements();
  int32_t bas = 0, haut = nombre + 1;
  while (bas + 1 < haut && colonne != nullptr) {
    const int32_t milieu = (bas + haut) / 2;
    const TypeReferenceArticle valeur = colonne->Reference(static_cast<int32_t>(Triees().Element(milieu)));
    const int8_t r = TraitsReferenceArticle::Comparer(reference, valeur, 0, 0);
    if (r > 0) {
      bas = milieu;
    } else {
      if (r == 0) trouve = true;
      haut = milieu;
    }
  }
  rang = haut;
  if (trouve) return 0;
  if (rang >= nombre + 1) {
    rang = MaxInt;
    return 2;
  }
  return 1;
}

std::vector<int32_t> TIndexReferences::Referencants(const TypeReferenceArticle& reference,
                                                    TCustomFiltreArticle* filtre) {
  std::vector<int32_t> lignes;
  int32_t rang = MaxInt;
  bool trouve = false;
  if (ChercherReference(reference, rang, trouve) != 0) return lignes;
  TCustomChamp* colonne = entrees_.front().Champ;
  if (filtre == nullptr) {
    // The rows holding the reference run from rang to the first row past it: their count is
    // known before the list is made. Found by doubling steps then halving, so that a short run
    // costs a comparison or two.
    auto apres = [&](int32_t i) {
      const TypeReferenceArticle valeur = colonne->Reference(static_cast<int32_t>(Triees().Element(i)));
      return TraitsReferenceArticle::Comparer(reference, valeur, 0, 0) < 0;
    };
    const int32_t nombre = Triees().NombreElements();
    int32_t bas = rang;
    int64_t pas = 1;
    while (bas + pas <= nombre && !apres(static_cast<int32_t>(bas + pas))) {
      bas += static_cast<int32_t>(pas);
      pas *= 2;
    }
    int32_t haut = static_cast<int32_t>(std::min<int64_t>(bas + pas, int64_t{nombre} + 1));
    while (bas + 1 < haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      if (apres(milieu))
        haut = milieu;
      else
        bas = milieu;
    }
    lignes.reserve(static_cast<size_t>(haut - rang));
  }
  for (int32_t i = rang; i <= Triees().NombreElements(); ++i) {
    const auto ligne = static_cast<int32_t>(Triees().Element(i));
    if (!(colonne->Reference(ligne) == reference)) break;
    if (filtre != nullptr) {
      TypeReferenceArticle courant;
      courant.NumeroArticle = ligne;
      courant.Table = table_;
      filtre->SetReference(courant);
      if (!filtre->Accepter(colonne)) continue;
    }
    lignes.push_back(ligne);
  }
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

void TIndex::ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) {
  sortie = nullptr;
  if (mode != 1) return;
  sortie = parent.AjouterElement("index");
  sortie->DefinirAttribut("nom", nom_);
  const char* unicite = regle_ == ruiCleUnique ? "unique" : regle_ == ruiCleUniqueSiNonNulle ? "saufzero" : "sans";
  sortie->DefinirAttribut("unicite", std::string(unicite));
  for (const EntreeCle& entree : entrees_) {
    if (entree.Champ == nullptr) continue;
    velcor::platform::NoeudXml* champ = nullptr;
    entree.Champ->ExporterXML(*sortie, mode, champ);
    champ->DefinirAttribut("sens", std::string(entree.Sens == 0 ? "croissant" : "decroissant"));
    champ->DefinirAttribut("mode", static_cast<long long>(entree.Mode));
  }
}

void* TIndex::ObtenirInterface(const TGUID& iid) {
  if (iid == IExportableXML::IID) return static_cast<IExportableXML*>(this);
  return TCustomTracable::ObtenirInterface(iid);
}
