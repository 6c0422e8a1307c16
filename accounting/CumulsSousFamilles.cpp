/*
 * Adds up the hours of courses per teacher and sub-family of the "CFA" subject family, and answers
 * questions about them by family and sub-family name. PreparerFamillesCFA must fill the family
 * list first, since CumulerHeuresCours loops over that list and adds nothing while it is empty.
 * Each course then goes to the row of its subject's sub-family, and a "T1" course also feeds the
 * family-level row through CumulerT2Converti. The readers turn names into record numbers and look
 * the row up without creating it. Small caches tied to the tables avoid repeated searches, and a
 * generation counter moves with each change.
 */
#include "accounting/CumulsSousFamilles.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "courses/Matieres.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/Statuts.h"
#include "foundation/Xi.h"

namespace {

using CleCumul = std::tuple<uint8_t, uint32_t, uint32_t, uint32_t>;  // kind, teacher, family, sub-family

struct LigneCumul {
  TFixedArrayOfValeurHebdomadaire Semaines, SemainesT2;
  TFixedArrayOfValeurMensuelle Mois, MoisT2;
};

// Keys sort by kind, then teacher, then family, so all rows of one teacher and kind lie side by
// side. ReinitialiserCumulsEnseignant relies on that order to find them as one range. The map owns
// the rows, and adding another row does not move those already there.
std::map<CleCumul, std::unique_ptr<LigneCumul>> lignesCumuls;
// ViderCumuls increments this counter rather than setting it back to 0, so a value remembered
// before a reset does not match again afterwards.
uint64_t generationCumuls = 0;
// Record numbers of the families to accumulate. PreparerFamillesCFA puts in at most one, and
// ViderCumuls empties the list.
std::vector<uint32_t> famillesCumulees;

void ViderLigneCumul(LigneCumul& l) {
  l.Semaines.RemplirSurDomaine(0, TypeDomaineHebdomadaire{});
  l.SemainesT2.RemplirSurDomaine(0, TypeDomaineHebdomadaire{});
  for (int32_t m = 1; m <= kNombreMoisValeurs; ++m) {
    l.Mois.ModifierValeur(m, 0);
    l.MoisT2.ModifierValeur(m, 0);
  }
}

// The teacher is whichever record the resource table stands on at the time of the call, so callers
// must position the table before accumulating or reading. Without a table the answer is 0.
uint32_t EnseignantCourantCumuls() { return TableRessources != nullptr ? XiNumeroCourant(TableRessources) : 0; }

// Finds or creates the row of a key. The map's operator[] inserts a null pointer for an unknown
// key, which is how a new row is recognised, and it is filled before the reference is returned.
LigneCumul& LigneCumulee(const CleCumul& cle, bool& nouvelle) {
  auto& l = lignesCumuls[cle];
  nouvelle = !l;
  if (!l) l = std::make_unique<LigneCumul>();
  return *l;
}

// What the searches of `TrouverCumul` answered, while neither table changes: every teacher's
// computation asks the same few names.
struct RechercheCumul {
  std::string Famille, SousFamille;
  uint32_t F = 0, S = 0;
  bool Trouve = false;
};
// The answers hold only for the two table addresses and the two versions recorded beside them; a
// difference in one of the four discards them all.
struct CacheRecherchesCumuls {
  const void* Familles = nullptr;
  const void* SousFamilles = nullptr;
  uint32_t VersionFamilles = 0, VersionSousFamilles = 0;
  std::vector<RechercheCumul> Reponses;
};
CacheRecherchesCumuls recherchesCumuls;

bool ChercherCumul(const std::string& famille, const std::string& sousFamille, uint32_t& f, uint32_t& s);

// The family of subjects of that name (13 characters, without regard to case) and its sub-family.
bool TrouverCumul(const std::string& famille, const std::string& sousFamille, uint32_t& f, uint32_t& s) {
  f = s = 0;
  if (TableFamilles == nullptr) return false;
  CacheRecherchesCumuls& c = recherchesCumuls;
  const uint32_t vf = XiVersion(TableFamilles);
  const uint32_t vs = TableSousFamilles != nullptr ? XiVersion(TableSousFamilles) : 0;
  // A changed family or sub-family may carry another name, so old answers are dropped before the
  // search. A missing sub-family table counts as version 0, and its later opening is noticed
  // because the pointer differs.
  if (c.Familles != TableFamilles || c.SousFamilles != TableSousFamilles || c.VersionFamilles != vf ||
      c.VersionSousFamilles != vs) {
    c = CacheRecherchesCumuls{TableFamilles, TableSousFamilles, vf, vs, {}};
  }
  // Names are compared exactly here, so two spellings differing in case take two entries, each
  // with its own search. Failed searches are remembered too, through Trouve.
  for (const RechercheCumul& r : c.Reponses)
    if (r.Famille == famille && r.SousFamille == sousFamille) {
      f = r.F;
      s = r.S;
      return r.Trouve;
    }
  const bool trouve = ChercherCumul(famille, sousFamille, f, s);
  c.Reponses.push_back({famille, sousFamille, f, s, trouve});
  return trouve;
}

// Does the real search for TrouverCumul, which has already set f and s to 0 and checked the family
// table. An empty sub-family name succeeds with s = 0, the key of the family-level row. An unknown
// sub-family also leaves s at 0 but returns false; without that, the reader would get the
// family-level row in its place.
bool ChercherCumul(const std::string& famille, const std::string& sousFamille, uint32_t& f, uint32_t& s) {
  SauverPositionFamilles();
  if (ChercherFamille(kFamilleMatieres, famille)) f = XiNumeroCourant(TableFamilles);
  // The position is restored before the early returns, so that the caller's current family is
  // unchanged whether or not the name was found.
  RestaurerPositionFamilles();
  if (f == 0) return false;
  if (sousFamille.empty()) return true;
  if (TableSousFamilles == nullptr) return false;
  SauverPositionSousFamilles();
  if (ChercherSousFamille(sousFamille, f)) s = XiNumeroCourant(TableSousFamilles);
  RestaurerPositionSousFamilles();
  return s != 0;
}

const LigneCumul* LigneLue(uint8_t genre, uint32_t enseignant, const std::string& famille, const std::string& sousFamille) {
  uint32_t f = 0, s = 0;
  if (!TrouverCumul(famille, sousFamille, f, s)) return nullptr;
  // Uses find and not operator[], so that asking for a row that does not exist leaves the map and
  // NombreLignesCumuls unchanged.
  const auto i = lignesCumuls.find({genre, enseignant, f, s});
  return i == lignesCumuls.end() ? nullptr : i->second.get();
}

// Copies the requested weeks of a row into a new array owned by the caller. A null source gives an
// array with nothing added, so readers need no separate case for a missing row.
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> SemainesLues(const TFixedArrayOfValeurHebdomadaire* source,
                                                              const TypeDomaineHebdomadaire& semaines) {
  auto t = std::make_unique<TFixedArrayOfValeurHebdomadaire>();
  if (source != nullptr) t->AjouterSurDomaine(*source, semaines);
  return t;
}

std::unique_ptr<TFixedArrayOfValeurMensuelle> MoisLus(const TFixedArrayOfValeurMensuelle* source, TypeEnsembleMois mois) {
  auto t = std::make_unique<TFixedArrayOfValeurMensuelle>();
  if (source != nullptr) t->AjouterSurMois(*source, mois);
  return t;
}

// Nom holds its length in byte 0 and its characters from byte 1. The length is capped at 13, so a
// larger length byte cannot make the copy run past the thirteenth character. A record that is not
// found gives an empty name.
std::string NomSousFamilleCumuls(uint32_t sousFamille) {
  if (TableSousFamilles == nullptr) return std::string();
  SauverPositionSousFamilles();
  std::string nom;
  if (XiAllerA(TableSousFamilles, sousFamille))
    nom.assign(reinterpret_cast<const char*>(TableSousFamilles->Nom + 1), TableSousFamilles->Nom[0] > 13 ? 13 : TableSousFamilles->Nom[0]);
  RestaurerPositionSousFamilles();
  return nom;
}

// The larger of the subject's T2 coefficient (stored x 10000) and the teacher's status's.
double CoefficientT2Cumuls(uint32_t matiere, uint32_t enseignant) {
  double matiereCoef = 0.0;
  if (TableMatieres != nullptr) {
    SauverPointeurs();
    // A stored 5000 gives 0.5. If the teacher's status gives 1.5, the function returns 1.5; a
    // missing subject or status counts as 0.
    if (XiAllerA(TableMatieres, matiere)) matiereCoef = TableMatieres->CoefficientDuvane / 10000.0;
    RestaurerPointeurs();
  }
  double statutCoef = 0.0;
  // When the resource table already stands on this teacher, the status is read directly. Otherwise
  // the table is moved and its position restored, because the accumulation takes its teacher from
  // that position.
  if (TableRessources != nullptr && XiNumeroCourant(TableRessources) == enseignant) {
    statutCoef = CoefficientT2StatutNumero(TableRessources->Enseignant.Statut);
  } else if (TableRessources != nullptr) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, enseignant)) statutCoef = CoefficientT2StatutNumero(TableRessources->Enseignant.Statut);
    RestaurerPositionRessources();
  }
  return matiereCoef > statutCoef ? matiereCoef : statutCoef;
}

// Answers kept within one resource's computation while their table does not change.
struct CacheCumuls {
  const void* Table = nullptr;
  uint32_t Version = 0;
  std::map<uint32_t, bool> Reponses;
};
// Both caches are keyed by record number and checked against their table's address and version at
// each use.
CacheCumuls famillesMatieres, sousFamillesT1;
// Within one resource's computation (one teacher): the sub-family of a subject in a family and the
// T2 coefficient of a subject for that teacher.
std::map<std::pair<uint32_t, uint32_t>, uint32_t> sousFamillesMatieres;
// Unlike the caches above, this map and sousFamillesMatieres carry no table version, so a change
// in the tables is not noticed by itself. OublierCachesCumuls must be called before computing with
// changed data. The key here is (subject, teacher), while the other map uses (family, subject).
std::map<std::pair<uint32_t, uint32_t>, double> coefficientsT2;

// Whether a family record is still a family of subjects.
bool FamilleDeMatieresCumuls(uint32_t famille) {
  if (TableFamilles == nullptr) return false;
  const void*& table = famillesMatieres.Table;
  uint32_t& version = famillesMatieres.Version;
  std::map<uint32_t, bool>& reponses = famillesMatieres.Reponses;
  const uint32_t v = XiEntete(TableFamilles)->Version;
  if (table != TableFamilles || version != v) {
    reponses.clear();
    table = TableFamilles;
    version = v;
  }
  if (const auto i = reponses.find(famille); i != reponses.end()) return i->second;
  SauverPositionFamilles();
  const bool matieres = XiAllerA(TableFamilles, famille) && TableFamilles->Genre == kFamilleMatieres;
  RestaurerPositionFamilles();
  reponses[famille] = matieres;
  return matieres;
}

// Whether a sub-family is named exactly "T1".
bool SousFamilleT1Cumuls(uint32_t sousFamille) {
  if (TableSousFamilles == nullptr) return false;
  const void*& table = sousFamillesT1.Table;
  uint32_t& version = sousFamillesT1.Version;
  std::map<uint32_t, bool>& reponses = sousFamillesT1.Reponses;
  const uint32_t v = XiEntete(TableSousFamilles)->Version;
  if (table != TableSousFamilles || version != v) {
    reponses.clear();
    table = TableSousFamilles;
    version = v;
  }
  if (const auto i = reponses.find(sousFamille); i != reponses.end()) return i->second;
  // The comparison respects case and length, so "t1" or "T10" is refused. A record that cannot be
  // found has an empty name and gives false.
  const bool t1 = NomSousFamilleCumuls(sousFamille) == "T1";
  reponses[sousFamille] = t1;
  return t1;
}

}  // namespace

uint64_t GenerationCumuls() { return generationCumuls; }

void OublierCachesCumuls() {
  recherchesCumuls = CacheRecherchesCumuls{};
  famillesMatieres = CacheCumuls{};
  sousFamillesT1 = CacheCumuls{};
  sousFamillesMatieres.clear();
  coefficientsT2.clear();
}

// Drops the caches along with the rows, since both refer to record numbers that mean nothing in
// another base. PreparerFamillesCFA has to run again before new hours can be added.
void ViderCumuls() {
  ++generationCumuls;
  OublierCachesCumuls();
  lignesCumuls.clear();
  famillesCumulees.clear();
}

void PreparerFamillesCFA() {
  ++generationCumuls;
  famillesCumulees.clear();
  if (TableFamilles == nullptr) return;
  // The scan moves the table's current record, so the position is saved first and restored after
  // the loop, including when the loop stops at a match.
  SauverPositionFamilles();
  // The length byte must be exactly 3 and the letters must be capitals: "cfa" or "CFA 2" does not
  // match. The scan stops at the first match.
  for (bool b = XiPremier(TableFamilles, 0); b; b = XiSuivant(TableFamilles, 0))
    if (TableFamilles->Genre == kFamilleMatieres && TableFamilles->Nom[0] == 3 &&
        std::string(reinterpret_cast<const char*>(TableFamilles->Nom + 1), 3) == "CFA") {
      famillesCumulees.push_back(XiNumeroCourant(TableFamilles));
      break;
    }
  RestaurerPositionFamilles();
}

void ReinitialiserCumulsEnseignant() {
  ++generationCumuls;
  const uint32_t e = EnseignantCourantCumuls();
  // For teacher 7 the range starts at {1, 7, 0, 0} and stops before {1, 8, 0, 0}, which covers all
  // of that teacher's families and sub-families and leaves other teachers alone.
  const auto fin = lignesCumuls.lower_bound({kGenreCumulEnseignant, e + 1, 0, 0});
  for (auto i = lignesCumuls.lower_bound({kGenreCumulEnseignant, e, 0, 0}); i != fin; ++i) ViderLigneCumul(*i->second);
}

void CumulerHeuresCoursEnseignant(uint32_t matiere, const TFixedArrayOfValeurHebdomadaire& semaines,
                                  const TFixedArrayOfValeurHebdomadaire& semainesT2,
                                  const TFixedArrayOfValeurMensuelle& mois, const TFixedArrayOfValeurMensuelle& moisT2) {
  CumulerHeuresCours(kGenreCumulEnseignant, EnseignantCourantCumuls(), matiere, semaines, semainesT2, mois, moisT2);
}

// Adds one course's minutes for a given kind and teacher. For example, 120 T2-weighted minutes in
// week 10 of a "T1" subject add 120 to SemainesT2 of the sub-family row. With a coefficient of
// 1.5, they also add 180 to Semaines of the family-level row.
void CumulerHeuresCours(uint8_t genre, uint32_t enseignant, uint32_t matiere, const TFixedArrayOfValeurHebdomadaire& semaines,
                        const TFixedArrayOfValeurHebdomadaire& semainesT2, const TFixedArrayOfValeurMensuelle& mois,
                        const TFixedArrayOfValeurMensuelle& moisT2) {
  ++generationCumuls;
  for (uint32_t f : famillesCumulees) {
    if (!FamilleDeMatieresCumuls(f)) continue;
    const auto cle = std::make_pair(f, matiere);
    auto connue = sousFamillesMatieres.find(cle);
    // A result of 0 is cached as well, so a subject outside the family is searched for only once
    // until the caches are forgotten.
    if (connue == sousFamillesMatieres.end()) connue = sousFamillesMatieres.emplace(cle, SousFamilleDeLElement(f, matiere)).first;
    const uint32_t u = connue->second;
    // Sub-family 0 means that the subject does not belong to the family. Going on would add its
    // hours to the family-level row, which has 0 as its sub-family key.
    if (u == 0) continue;
    bool nouvelle = false;
    LigneCumul& l = LigneCumulee({genre, enseignant, f, u}, nouvelle);
    l.Semaines.AjouterSurDomaine(semaines, kDomaineComplet);
    l.SemainesT2.AjouterSurDomaine(semainesT2, kDomaineComplet);
    l.Mois.AjouterSurMois(mois, kTousLesMoisCumuls);
    l.MoisT2.AjouterSurMois(moisT2, kTousLesMoisCumuls);
    // Only the sub-family named exactly "T1" earns the conventional T2.
    if (SousFamilleT1Cumuls(u)) {
      const auto cleCoefficient = std::make_pair(matiere, enseignant);
      auto coefficient = coefficientsT2.find(cleCoefficient);
      if (coefficient == coefficientsT2.end())
        coefficient = coefficientsT2.emplace(cleCoefficient, CoefficientT2Cumuls(matiere, enseignant)).first;
      // The T2-weighted arrays are passed, not the plain ones, so the coefficient applies to
      // minutes that are already weighted.
      CumulerT2Converti(genre, enseignant, f, coefficient->second, semainesT2, moisT2);
    }
  }
}

// Rounding each week separately can differ from rounding the total. With x = 1.5, two weeks of 55
// minutes give 82.5 each, rounded to 82, so 164 in all, where the sum would have given 165. Months
// are converted from their own values, so they need not equal the sum of the converted weeks.
void CumulerT2Converti(uint8_t genre, uint32_t enseignant, uint32_t famille, double x,
                       const TFixedArrayOfValeurHebdomadaire& semainesT2, const TFixedArrayOfValeurMensuelle& moisT2) {
  ++generationCumuls;
  bool nouvelle = false;
  LigneCumul& l = LigneCumulee({genre, enseignant, famille, 0}, nouvelle);
  // Each week and month converted and rounded on its own, then added to the family-level row.
  for (int32_t w = 1; w <= kNombreSemainesValeurs; ++w)
    if (const int32_t v = semainesT2.Valeur(w); v != 0)
      l.Semaines.ModifierValeur(w, l.Semaines.Valeur(w) + ArrondiT2Conventionnel(v * x));
  for (int32_t m = 1; m <= kNombreMoisValeurs; ++m)
    if (const int32_t v = moisT2.Valeur(m); v != 0)
      l.Mois.ModifierValeur(m, l.Mois.Valeur(m) + ArrondiT2Conventionnel(x * v));
  if (nouvelle) {
    l.SemainesT2.Assigner(semainesT2);
    l.MoisT2.Assigner(moisT2);
  }
}

// Hands out pointers into the stored row without copying, so the caller must not delete them.
// ViderCumuls destroys the row they point to.
LigneCumulLue LigneCumulSousFamille(const std::string& famille, const std::string& sousFamille) {
  const LigneCumul* l = LigneLue(kGenreCumulEnseignant, EnseignantCourantCumuls(), famille, sousFamille);
  if (l == nullptr) return {};
  return {&l->Semaines, &l->SemainesT2, &l->Mois, &l->MoisT2};
}

// Kind 0 is looked up with teacher 0 whatever the resource table's position; other kinds use the
// current teacher.
LigneCumulLue LigneCumulT2Converti(uint8_t genre, const std::string& famille) {
  const LigneCumul* l = LigneLue(genre, genre != 0 ? EnseignantCourantCumuls() : 0, famille, std::string());
  if (l == nullptr) return {};
  return {&l->Semaines, &l->SemainesT2, &l->Mois, &l->MoisT2};
}

std::unique_ptr<TFixedArrayOfValeurHebdomadaire> CumulSousFamilleHebdo(const TypeDomaineHebdomadaire& semaines,
                                                                        const std::string& famille,
                                                                        const std::string& sousFamille) {
  const LigneCumul* l = LigneLue(kGenreCumulEnseignant, EnseignantCourantCumuls(), famille, sousFamille);
  return SemainesLues(l != nullptr ? &l->Semaines : nullptr, semaines);
}

// Same lookup as CumulSousFamilleHebdo, but drawn from the T2-weighted weeks of the row.
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> CumulSousFamilleHebdoPondereT2(const TypeDomaineHebdomadaire& semaines,
                                                                                 const std::string& famille,
                                                                                 const std::string& sousFamille) {
  const LigneCumul* l = LigneLue(kGenreCumulEnseignant, EnseignantCourantCumuls(), famille, sousFamille);
  return SemainesLues(l != nullptr ? &l->SemainesT2 : nullptr, semaines);
}

std::unique_ptr<TFixedArrayOfValeurMensuelle> CumulSousFamilleMensuel(TypeEnsembleMois mois, const std::string& famille,
                                                                       const std::string& sousFamille) {
  const LigneCumul* l = LigneLue(kGenreCumulEnseignant, EnseignantCourantCumuls(), famille, sousFamille);
  return MoisLus(l != nullptr ? &l->Mois : nullptr, mois);
}

std::unique_ptr<TFixedArrayOfValeurMensuelle> CumulSousFamilleMensuelPondereT2(TypeEnsembleMois mois,
                                                                                const std::string& famille,
                                                                                const std::string& sousFamille) {
  const LigneCumul* l = LigneLue(kGenreCumulEnseignant, EnseignantCourantCumuls(), famille, sousFamille);
  return MoisLus(l != nullptr ? &l->MoisT2 : nullptr, mois);
}

// The missing sub-family name leads LigneLue to sub-family 0. In that row Semaines holds converted
// T2 minutes, not the plain course minutes it holds in a sub-family row.
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> CumulT2ConvertiHebdo(uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                                                       const std::string& famille) {
  const LigneCumul* l = LigneLue(genre, genre != 0 ? EnseignantCourantCumuls() : 0, famille, std::string());
  return SemainesLues(l != nullptr ? &l->Semaines : nullptr, semaines);
}

std::unique_ptr<TFixedArrayOfValeurMensuelle> CumulT2ConvertiMensuel(uint8_t genre, TypeEnsembleMois mois,
                                                                      const std::string& famille) {
  const LigneCumul* l = LigneLue(genre, genre != 0 ? EnseignantCourantCumuls() : 0, famille, std::string());
  return MoisLus(l != nullptr ? &l->Mois : nullptr, mois);
}

// Counts rows that ReinitialiserCumulsEnseignant has reset as well, since they stay in the map.
int32_t NombreLignesCumuls() { return static_cast<int32_t>(lignesCumuls.size()); }
