#include "foundation/Xi.h"

#include "foundation/Memoire.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

thread_local int32_t StatutXi = 0;
thread_local int32_t XiIndexDoublon = 0;
thread_local TableXi* XiTableCourante = nullptr;

void InitialiserModuleXi() {
  StatutXi = 0;
  XiIndexDoublon = 0;
  XiTableCourante = nullptr;
}

void FinaliserModuleXi() { InitialiserModuleXi(); }

TableXi* XiEntete(const void* table) {
  if (!table) return nullptr;
  return reinterpret_cast<TableXi*>(const_cast<uint8_t*>(static_cast<const uint8_t*>(table)) - sizeof(TableXi));
}

namespace {

TableXi* RendreCourante(const void* table) {
  XiTableCourante = XiEntete(table);
  return XiTableCourante;
}

std::size_t Octets(int64_t n, std::size_t taille) { return static_cast<std::size_t>(n) * taille; }

// Address of record n (1..capacity) inside its page.
uint8_t* Adresse(const TableXi* t, uint32_t n) {
  const uint32_t i = n - 1;
  const uint32_t parPage = static_cast<uint32_t>(t->EnregistrementsParPage);
  return t->Pages[i / parPage]->Octets + Octets(i % parPage, static_cast<std::size_t>(t->TailleEnregistrement));
}

PageXi* PageDe(const TableXi* t, uint32_t n) {
  return t->Pages[(n - 1) / static_cast<uint32_t>(t->EnregistrementsParPage)];
}

// Highest number in use: the numbering invariant makes it count + free numbers.
uint32_t PlusHautNumero(const TableXi* t) {
  return static_cast<uint32_t>(t->Nombre) + static_cast<uint32_t>(t->Libres.Nombre);
}

bool EnUsage(const TableXi* t, uint32_t n) {
  int32_t position;
  return n != 0 && n <= PlusHautNumero(t) && !EnsembleChercher(n, t->Libres, position);
}

void ViderCacheRang(TableXi* t) {
  t->IndexRangCache = -1;
  t->RangCache = 0;
}

void AucunCourant(TableXi* t) {
  t->NumeroCourant = 0;
  t->AdresseCourante = nullptr;
  std::memset(t->Tampon, 0, static_cast<std::size_t>(t->TailleEnregistrement));
  StatutXi = XiAucun;
}

int32_t ComparerCles(const TableXi* t, int32_t index, const uint8_t* a, const uint8_t* b) {
  const IndexXi& ix = t->Index[index];
  for (int32_t s = 0; s < ix.NombreSegments; ++s) {
    const SegmentCleXi& seg = ix.Segments[s];
    const int32_t r = seg.Comparateur(a + seg.Decalage, b + seg.Decalage, seg.Longueur);
    if (r != 0) return r;
  }
  return 0;
}

// Position in 1..count+1 of (key, number) in the index. With the cache flag the index's cached
// position is tried first and the search stops on the number itself; index 0 without the whole-range
// flag searches only the window the numbering invariant allows for an existing record.
int32_t Rechercher(TableXi* t, int32_t i, const uint8_t* cle, uint32_t n, bool avecCache, bool toutIntervalle) {
  IndexXi& ix = t->Index[i];
  const int64_t nombre = t->Nombre;
  if (avecCache && ix.PositionCache >= 1 && ix.PositionCache <= nombre && ix.Numeros[ix.PositionCache - 1] == n)
    return ix.PositionCache;
  int64_t lo = 0, hi = nombre + 1;
  if (i == 0 && !toutIntervalle) {
    hi = nombre < int64_t(n) ? nombre + 1 : int64_t(n);
    lo = t->Libres.Nombre < int64_t(n) ? int64_t(n) - t->Libres.Nombre - 1 : 0;
  }
  bool memoriser = false, comparaison = false;
  while (hi > lo + 1) {
    const int64_t milieu = (lo + hi) / 2;
    const uint32_t e = ix.Numeros[milieu - 1];
    if (avecCache && e == n) {
      hi = milieu;
      memoriser = true;
      break;
    }
    const int32_t c = ComparerCles(t, i, Adresse(t, e), cle);
    comparaison = true;
    memoriser = c == 0;
    if (c == 1) hi = milieu;
    else if (c == 0 && e >= n) hi = milieu;
    else lo = milieu;
  }
  if (memoriser || (i == 0 && !toutIntervalle && !comparaison)) ix.PositionCache = static_cast<int32_t>(hi);
  return static_cast<int32_t>(hi);
}

// Makes record n current. Status 1 when no rank is cached or the record's key under the cached rank's
// index equals the buffer's, else 2. With the check flag a free number fails.
bool Charger(TableXi* t, uint32_t n, bool verifier) {
  if (n != 0 && n <= static_cast<uint32_t>(t->Capacite)) {
    uint8_t* adresse = Adresse(t, n);
    StatutXi = (t->IndexRangCache == -1 || ComparerCles(t, t->IndexRangCache, adresse, t->Tampon) == 0)
                   ? XiTrouve
                   : XiTrouveDifferent;
    std::memcpy(t->Tampon, adresse, static_cast<std::size_t>(t->TailleEnregistrement));
    if (!verifier || EnUsage(t, n)) {
      t->NumeroCourant = n;
      t->AdresseCourante = adresse;
      return true;
    }
  }
  AucunCourant(t);
  return false;
}

// Index arrays hold at least the capacity; they grow by half and shrink when a quarter used, so
// adding and releasing pages one by one stays linear even with one record per page.
void AjusterIndex(TableXi* t) {
  for (int32_t i = 0; i < t->NombreIndex; ++i) {
    IndexXi& ix = t->Index[i];
    int32_t alloues = ix.Alloues;
    if (alloues < t->Capacite) alloues = std::max(t->Capacite, alloues + alloues / 2);
    else if (t->Capacite <= alloues / 4) alloues = std::max(t->Capacite, alloues / 2);
    if (alloues == ix.Alloues) continue;
    RedimensionnerBloc(ix.Numeros, Octets(ix.Alloues, 4), Octets(alloues, 4));
    ix.Alloues = alloues;
  }
}

void AjouterPage(TableXi* t) {
  if (t->NombrePages >= t->PagesAllouees) {
    const int32_t alloues = std::max(4, t->PagesAllouees * 2);
    RedimensionnerBloc(t->Pages, Octets(t->PagesAllouees, sizeof(PageXi*)), Octets(alloues, sizeof(PageXi*)));
    t->PagesAllouees = alloues;
  }
  auto* page = new (AllouerBloc(sizeof(PageXi))) PageXi;
  page->Octets = static_cast<uint8_t*>(AllouerBloc(static_cast<std::size_t>(t->TaillePage)));
  t->Pages[t->NombrePages++] = page;
  t->Capacite += t->EnregistrementsParPage;
  AjusterIndex(t);
}

void RetirerDernierePage(TableXi* t) {
  PageXi*& page = t->Pages[--t->NombrePages];
  LibererBloc(page->Octets);
  LibererBloc(page);
  t->Capacite -= t->EnregistrementsParPage;
  AjusterIndex(t);
  if (t->NombrePages <= t->PagesAllouees / 4 && t->PagesAllouees > 4) {
    const int32_t alloues = std::max(4, t->PagesAllouees / 2);
    RedimensionnerBloc(t->Pages, Octets(t->PagesAllouees, sizeof(PageXi*)), Octets(alloues, sizeof(PageXi*)));
    t->PagesAllouees = alloues;
  }
}

// Number of the first unique index holding the buffer's key in a record other than n, else 0.
int32_t IndexDoublon(TableXi* t, uint32_t n) {
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    if (!t->Index[i].Unique) continue;
    const int32_t p = Rechercher(t, i, t->Tampon, 0, false, false);
    if (p < 1 || p > t->Nombre) continue;
    const uint32_t e = t->Index[i].Numeros[p - 1];
    if (e != n && ComparerCles(t, i, Adresse(t, e), t->Tampon) == 0) return i;
  }
  return 0;
}

void InsererEntree(IndexXi& ix, int32_t nombre, int32_t position, uint32_t n) {
  std::memmove(ix.Numeros + position, ix.Numeros + position - 1, Octets(nombre - position + 1, 4));
  ix.Numeros[position - 1] = n;
}

// Takes the current record out of every index and its page, keeping the numbering invariant.
void RetirerDesIndex(TableXi* t) {
  const uint32_t n = t->NumeroCourant;
  const int32_t nombre = t->Nombre;
  const uint32_t plusHaut = t->Index[0].Numeros[nombre - 1];
  if (n < plusHaut) {
    EnsembleAjouter(n, t->Libres);
  } else {
    const uint32_t nouveauPlusHaut = nombre >= 2 ? t->Index[0].Numeros[nombre - 2] : 0;
    while (t->Libres.Nombre > 0 && t->Libres.Valeurs[t->Libres.Nombre - 1] > nouveauPlusHaut)
      EnsembleSupprimerA(t->Libres.Nombre, t->Libres);
  }
  uint8_t* adresse = Adresse(t, n);
  std::memcpy(t->Tampon, adresse, static_cast<std::size_t>(t->TailleEnregistrement));
  for (int32_t i = 0; i < t->NombreIndex; ++i) {
    IndexXi& ix = t->Index[i];
    const int32_t p = Rechercher(t, i, t->Tampon, n, true, true);
    std::memmove(ix.Numeros + p - 1, ix.Numeros + p, Octets(nombre - p, 4));
    ix.Numeros[nombre - 1] = 0;
  }
  t->Nombre = nombre - 1;
  std::memset(adresse, 0, static_cast<std::size_t>(t->TailleEnregistrement));
  PageDe(t, n)->Nombre--;
  while (t->NombrePages > 0 && t->Pages[t->NombrePages - 1]->Nombre == 0) RetirerDernierePage(t);
  t->NumeroCourant = 0;
  t->AdresseCourante = nullptr;
}

void LibererIndex(IndexXi& ix) {
  LibererBloc(ix.Numeros);
  LibererBloc(ix.Segments);
  ix.Alloues = 0;
  ix.NombreSegments = 0;
}

// Replaces the set's storage by the given values, sorted and without duplicates.
void Remplacer(EnsembleCardinaux& ensemble, std::vector<uint32_t>& valeurs) {
  std::sort(valeurs.begin(), valeurs.end());
  valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  EnsembleLiberer(ensemble);
  EnsembleInitialiser(ensemble);
  for (uint32_t v : valeurs) EnsembleAjouterEnFin(v, ensemble);
}

}  // namespace

void XiCreerTable(void*& variable, int32_t maximum, int32_t tailleEnregistrement, int32_t nombreIndex) {
  const int64_t taille = (int64_t(tailleEnregistrement) + 1) & ~int64_t(1);
  if (taille < 1 || taille > XiTaillePageMax || nombreIndex < 0) {
    variable = nullptr;
    StatutXi = XiTailleInvalide;
    return;
  }
  const int32_t max = maximum <= 0 ? -1 : maximum;
  const int64_t taillePage = std::min<int64_t>((max == -1 ? XiMaximumParDefaut : max) * taille, XiTaillePageMax);

  auto* t = new (AllouerBloc(sizeof(TableXi) + static_cast<std::size_t>(taille))) TableXi;
  t->TaillePage = static_cast<int32_t>(taillePage);
  t->Maximum = max;
  t->TailleEnregistrement = static_cast<int32_t>(taille);
  t->EnregistrementsParPage = static_cast<int32_t>(taillePage / taille);
  t->NombreIndex = nombreIndex + 1;
  t->Tampon = reinterpret_cast<uint8_t*>(t) + sizeof(TableXi);
  t->Index = static_cast<IndexXi*>(AllouerBloc(Octets(t->NombreIndex, sizeof(IndexXi))));
  for (int32_t i = 0; i < t->NombreIndex; ++i) new (&t->Index[i]) IndexXi;
  EnsembleInitialiser(t->Libres);
  t->Pile = new TPile;
  variable = t->Tampon;
  XiTableCourante = t;
  StatutXi = XiAucun;
}

void XiDefinirIndex(const void* table, int32_t index, int32_t nombreSegments, bool unique) {
  TableXi* t = RendreCourante(table);
  IndexXi& ix = t->Index[index];
  LibererIndex(ix);
  ix.NombreSegments = std::max(nombreSegments, 0);
  ix.Segments = static_cast<SegmentCleXi*>(AllouerBloc(Octets(ix.NombreSegments, sizeof(SegmentCleXi))));
  ix.Numeros = static_cast<uint32_t*>(AllouerBloc(Octets(t->Capacite, 4)));
  ix.Alloues = t->Capacite;
  ix.Unique = unique ? 1 : 0;
  ix.PositionCache = 0;
}

void XiDefinirSegment(const void* table, int32_t index, int32_t segment, const void* champ, int32_t longueur,
                      ComparateurCle comparateur) {
  TableXi* t = RendreCourante(table);
  SegmentCleXi& seg = t->Index[index].Segments[segment - 1];
  seg.Comparateur = comparateur;
  seg.Decalage = static_cast<int32_t>(static_cast<const uint8_t*>(champ) - t->Tampon);
  seg.Longueur = longueur;
}

void XiDetruireTable(const void* table) {
  TableXi* t = XiEntete(table);
  if (!t) return;
  for (int32_t i = 0; i < t->NombreIndex; ++i) LibererIndex(t->Index[i]);
  LibererBloc(t->Index);
  EnsembleLiberer(t->Libres);
  while (t->NombrePages > 0) {
    PageXi*& page = t->Pages[--t->NombrePages];
    LibererBloc(page->Octets);
    LibererBloc(page);
  }
  LibererBloc(t->Pages);
  delete t->Pile;
  void* bloc = t;
  LibererBloc(bloc);
  XiTableCourante = nullptr;
}

void XiCopierTable(const void* source, void*& copie) {
  const TableXi* s = XiEntete(source);
  if (!s) return;
  const std::size_t taille = static_cast<std::size_t>(s->TailleEnregistrement);
  auto* t = static_cast<TableXi*>(AllouerBloc(sizeof(TableXi) + taille));
  std::memcpy(static_cast<void*>(t), s, sizeof(TableXi) + taille);
  t->Tampon = reinterpret_cast<uint8_t*>(t) + sizeof(TableXi);

  t->Index = static_cast<IndexXi*>(AllouerBloc(Octets(t->NombreIndex, sizeof(IndexXi))));
  for (int32_t i = 0; i < t->NombreIndex; ++i) {
    const IndexXi& si = s->Index[i];
    IndexXi& ix = *new (&t->Index[i]) IndexXi(si);
    ix.Segments = static_cast<SegmentCleXi*>(AllouerBloc(Octets(si.NombreSegments, sizeof(SegmentCleXi))));
    if (si.NombreSegments > 0) std::memcpy(ix.Segments, si.Segments, Octets(si.NombreSegments, sizeof(SegmentCleXi)));
    ix.Numeros = static_cast<uint32_t*>(AllouerBloc(Octets(si.Alloues, 4)));
    if (si.Alloues > 0) std::memcpy(ix.Numeros, si.Numeros, Octets(si.Alloues, 4));
  }
  EnsembleCopier(s->Libres, t->Libres);
  t->Pages = static_cast<PageXi**>(AllouerBloc(Octets(s->PagesAllouees, sizeof(PageXi*))));
  for (int32_t p = 0; p < s->NombrePages; ++p) {
    auto* page = new (AllouerBloc(sizeof(PageXi))) PageXi;
    page->Nombre = s->Pages[p]->Nombre;
    page->Octets = static_cast<uint8_t*>(AllouerBloc(static_cast<std::size_t>(s->TaillePage)));
    std::memcpy(page->Octets, s->Pages[p]->Octets, static_cast<std::size_t>(s->TaillePage));
    t->Pages[p] = page;
  }
  t->Pile = new TPile;
  t->Pile->AjouterTout(s->Pile);

  ViderCacheRang(t);
  if (t->NumeroCourant != 0) {
    t->AdresseCourante = Adresse(t, t->NumeroCourant);
    std::memcpy(t->Tampon, t->AdresseCourante, taille);
  } else {
    t->AdresseCourante = nullptr;
    std::memset(t->Tampon, 0, taille);
  }
  copie = t->Tampon;
  XiTableCourante = t;
  StatutXi = XiAucun;
}

bool XiAllerA(const void* table, uint32_t numero) {
  TableXi* t = RendreCourante(table);
  ViderCacheRang(t);
  return Charger(t, numero, true);
}

bool XiPositionner(const void* table, int32_t index, int32_t rang) {
  TableXi* t = RendreCourante(table);
  IndexXi& ix = t->Index[index];
  t->IndexRangCache = index;
  if (rang >= 1 && rang <= t->Nombre) {
    t->RangCache = rang;
    ix.PositionCache = rang;
    return Charger(t, ix.Numeros[rang - 1], false);
  }
  t->RangCache = 0;
  ix.PositionCache = 0;
  AucunCourant(t);
  return false;
}

int32_t XiChercher(const void* table, int32_t index) {
  TableXi* t = RendreCourante(table);
  const int32_t rang = Rechercher(t, index, t->Tampon, 0, false, true);
  XiPositionner(table, index, rang);
  return rang;
}

bool XiPremier(const void* table, int32_t index) { return XiPositionner(table, index, 1); }

bool XiDernier(const void* table, int32_t index) {
  return XiPositionner(table, index, RendreCourante(table)->Nombre);
}

bool XiSuivant(const void* table, int32_t index) { return XiPositionner(table, index, XiRang(table, index) + 1); }

bool XiPrecedent(const void* table, int32_t index) {
  const int32_t rang = XiRang(table, index);
  return rang != 0 ? XiPositionner(table, index, rang - 1) : XiDernier(table, index);
}

void XiSauverPosition(const void* table) {
  TableXi* t = XiEntete(table);
  if (t) t->Pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(t->NumeroCourant)));
}

bool XiRestaurerPosition(const void* table) {
  TableXi* t = XiEntete(table);
  if (!t || !t->Pile->NonVide()) return false;
  RendreCourante(table);
  const auto numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(t->Pile->Depiler()));
  ViderCacheRang(t);
  return Charger(t, numero, true);
}

int32_t XiRang(const void* table, int32_t index) {
  TableXi* t = RendreCourante(table);
  if (t->IndexRangCache == index) return t->RangCache;
  t->IndexRangCache = index;
  t->RangCache = t->NumeroCourant == 0 ? 0 : Rechercher(t, index, t->AdresseCourante, t->NumeroCourant, true, false);
  return t->RangCache;
}

int32_t XiRangDuNumero(const void* table, uint32_t numero, int32_t index) {
  const TableXi* t = XiEntete(table);
  if (index < 0 || index >= t->NombreIndex) return 0;
  XiSauverPosition(table);
  const int32_t rang = XiAllerA(table, numero) ? XiRang(table, index) : 0;
  XiRestaurerPosition(table);
  return rang;
}

uint32_t XiNumeroAuRang(const void* table, int32_t rang, int32_t index) {
  const TableXi* t = XiEntete(table);
  if (index < 0 || index >= t->NombreIndex) return 0;
  XiSauverPosition(table);
  const uint32_t numero = XiPositionner(table, index, rang) ? XiNumeroCourant(table) : 0;
  XiRestaurerPosition(table);
  return numero;
}

uint32_t XiNumeroCourant(const void* table) { return XiEntete(table)->NumeroCourant; }

int32_t XiNombre(const void* table) {
  const TableXi* t = XiEntete(table);
  return t ? t->Nombre : 0;
}

bool XiInserer(const void* table) {
  TableXi* t = RendreCourante(table);
  const uint32_t ancienNumero = t->NumeroCourant;
  const bool libre = t->Libres.Nombre > 0;
  const uint32_t candidat = libre ? t->Libres.Valeurs[0] : static_cast<uint32_t>(t->Nombre) + 1;
  t->NumeroCourant = candidat;
  if (t->Nombre == t->Maximum) {
    t->NumeroCourant = ancienNumero;
    StatutXi = XiTablePleine;
    return false;
  }
  XiIndexDoublon = IndexDoublon(t, candidat);
  if (XiIndexDoublon != 0) {
    t->NumeroCourant = ancienNumero;
    StatutXi = XiDoublonInsertion;
    return false;
  }
  if (libre) EnsembleSupprimerA(1, t->Libres);
  if (candidat > static_cast<uint32_t>(t->Capacite)) AjouterPage(t);
  uint8_t* adresse = Adresse(t, candidat);
  std::memcpy(adresse, t->Tampon, static_cast<std::size_t>(t->TailleEnregistrement));
  PageDe(t, candidat)->Nombre++;
  t->AdresseCourante = adresse;
  // The smallest free number has no free number below it: its place in index 0 is the number itself.
  InsererEntree(t->Index[0], t->Nombre, static_cast<int32_t>(candidat), candidat);
  for (int32_t i = 1; i < t->NombreIndex; ++i)
    InsererEntree(t->Index[i], t->Nombre, Rechercher(t, i, t->Tampon, candidat, false, false), candidat);
  t->Nombre++;
  ViderCacheRang(t);
  StatutXi = XiTrouve;
  return true;
}

bool XiSupprimer(const void* table) {
  TableXi* t = RendreCourante(table);
  if (!EnUsage(t, t->NumeroCourant)) {
    StatutXi = XiPasDeCourantSuppression;
    return false;
  }
  RetirerDesIndex(t);
  std::memset(t->Tampon, 0, static_cast<std::size_t>(t->TailleEnregistrement));
  StatutXi = XiAucun;
  return true;
}

bool XiModifier(const void* table) {
  TableXi* t = RendreCourante(table);
  const uint32_t n = t->NumeroCourant;
  if (!EnUsage(t, n)) {
    StatutXi = XiPasDeCourantModification;
    return false;
  }
  XiIndexDoublon = IndexDoublon(t, n);
  if (XiIndexDoublon != 0) {
    StatutXi = XiDoublonModification;
    return false;
  }
  uint8_t* stocke = Adresse(t, n);
  for (int32_t i = 1; i < t->NombreIndex; ++i) {
    if (ComparerCles(t, i, stocke, t->Tampon) == 0) continue;
    uint32_t* numeros = t->Index[i].Numeros;
    const int32_t ancienne = Rechercher(t, i, stocke, n, true, false);
    const int32_t nouvelle = Rechercher(t, i, t->Tampon, n, false, false);
    if (nouvelle > ancienne) {
      std::memmove(numeros + ancienne - 1, numeros + ancienne, Octets(nouvelle - 1 - ancienne, 4));
      numeros[nouvelle - 2] = n;
    } else {
      std::memmove(numeros + nouvelle, numeros + nouvelle - 1, Octets(ancienne - nouvelle, 4));
      numeros[nouvelle - 1] = n;
    }
  }
  std::memcpy(stocke, t->Tampon, static_cast<std::size_t>(t->TailleEnregistrement));
  ViderCacheRang(t);
  StatutXi = XiAucun;
  return true;
}

void XiNumerosEnRangs(EnsembleCardinaux& ensemble, const void* table, int32_t index) {
  if (!table || ensemble.Nombre <= 0) return;
  std::vector<uint32_t> rangs;
  rangs.reserve(static_cast<std::size_t>(ensemble.Nombre));
  for (int32_t k = 0; k < ensemble.Nombre; ++k)
    if (XiAllerA(table, ensemble.Valeurs[k])) rangs.push_back(static_cast<uint32_t>(XiRang(table, index)));
  Remplacer(ensemble, rangs);
}

void XiRangsEnNumeros(EnsembleCardinaux& ensemble, const void* table, int32_t index) {
  if (!table || ensemble.Nombre <= 0) return;
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<std::size_t>(ensemble.Nombre));
  for (int32_t k = 0; k < ensemble.Nombre; ++k) {
    const uint32_t rang = ensemble.Valeurs[k];
    if (rang <= 0x7FFFFFFFu && XiPositionner(table, index, static_cast<int32_t>(rang)))
      numeros.push_back(XiNumeroCourant(table));
  }
  Remplacer(ensemble, numeros);
}

namespace {

// The walk shared by both forms: collect the accepted numbers in index order, then act on each one
// still in use and still accepted.
template <class Action, class Filtre>
uint8_t Parcourir(const void* table, int32_t index, Action action, Filtre filtre, bool garderPosition) {
  if (!table) return 0;
  if (garderPosition) XiSauverPosition(table);
  EnsembleCardinaux collecte;
  EnsembleInitialiser(collecte);
  XiPremier(table, index);
  while (StatutXi > 0) {
    if (filtre()) EnsembleAjouterEnFin(XiNumeroCourant(table), collecte);
    XiSuivant(table, index);
  }
  uint8_t resultat = 0;
  for (int32_t k = 0; k < collecte.Nombre && resultat == 0; ++k)
    if (XiAllerA(table, collecte.Valeurs[k]) && filtre()) resultat = action();
  EnsembleLiberer(collecte);
  if (garderPosition) XiRestaurerPosition(table);
  return resultat;
}

}  // namespace

uint8_t XiParcourir(const void* table, int32_t index, RoutineParcours action, void* argumentAction,
                    RoutineParcours filtre, void* argumentFiltre, bool garderPosition) {
  return Parcourir(
      table, index, [&] { return action(argumentAction); },
      [&] { return !filtre || filtre(argumentFiltre) != 0; }, garderPosition);
}

uint8_t XiParcourirObjet(const void* table, int32_t index, void* argumentAction, MethodeParcours action,
                         MethodeParcours filtre, void* argumentFiltre, bool garderPosition) {
  return Parcourir(
      table, index, [&] { return action(argumentAction); },
      [&] { return !filtre || filtre(argumentFiltre) != 0; }, garderPosition);
}
