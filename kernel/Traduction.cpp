#include "kernel/Traduction.h"

#include "foundation/Chaine.h"
#include "kernel/EntiteHtml.h"
#include "kernel/HooksTraduction.h"
#include "kernel/Referentiel.h"
#include "kernel/TraductionTable.h"
#include "platform/core/ChainesRessource.h"
#include "platform/core/Collation.h"
#include "platform/core/ConteneurRessources.h"
#include "foundation/RetoursChariot.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

using namespace velcor::platform;

// ---------------------------------------------------------------------------------------------
// A transient article of the dictionary's class, given back however the scope ends.

namespace {

struct Transitoire {
  TTraduction* article = TTraduction::Transitoire();
  Transitoire() = default;
  ~Transitoire() { article->Liberer(); }
  Transitoire(const Transitoire&) = delete;
  Transitoire& operator=(const Transitoire&) = delete;
  TTraduction* operator->() const { return article; }
  TTraduction& operator*() const { return *article; }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The translation lock and the process-wide state. Everything here is constant-initialised
// and trivially destructible, so it works before the units start and after they end.

namespace {

struct VerrouReentrant {
  std::mutex mutex;
  std::atomic<std::thread::id> proprietaire{};
  int profondeur = 0;
};

VerrouReentrant gVerrou;
TDictionnaire* gDictionnaire = nullptr;
int gUtilisateurs = 0;
bool gFinalise = false;
bool gEnConstruction = false;
// Moved under the lock, read without it.
std::atomic<std::uint64_t> gVersion{0};

struct Verrouille {
  Verrouille() { VerrouTraductionEntrer(); }
  ~Verrouille() { VerrouTraductionSortir(); }
  Verrouille(const Verrouille&) = delete;
  Verrouille& operator=(const Verrouille&) = delete;
};

}  // namespace

void VerrouTraductionEntrer() {
  const std::thread::id moi = std::this_thread::get_id();
  if (gVerrou.proprietaire.load(std::memory_order_acquire) == moi) {
    ++gVerrou.profondeur;
    return;
  }
  gVerrou.mutex.lock();
  gVerrou.proprietaire.store(moi, std::memory_order_release);
  gVerrou.profondeur = 1;
}

void VerrouTraductionSortir() {
  if (--gVerrou.profondeur == 0) {
    gVerrou.proprietaire.store(std::thread::id(), std::memory_order_release);
    gVerrou.mutex.unlock();
  }
}

TDictionnaire* ObtenirDictionnaire() {
  Verrouille verrou;
  if (!gDictionnaire) {
    // A lookup made while the dictionary is being built (from its own construction) finds none;
    // outside the kernel's start-up no table, and so no dictionary, can be made.
    if (gEnConstruction || !TReferentiel::Existe()) return nullptr;
    gEnConstruction = true;
    try {
      gDictionnaire = new TDictionnaire;
      ++gVersion;
    } catch (...) {
      gEnConstruction = false;
      throw;
    }
    gEnConstruction = false;
  }
  ++gUtilisateurs;
  return gDictionnaire;
}

void RelacherDictionnaire() {
  Verrouille verrou;
  --gUtilisateurs;
  if (gUtilisateurs == 0 && gFinalise) {
    delete gDictionnaire;
    gDictionnaire = nullptr;
    ++gVersion;
  }
}

void FinaliserDictionnaire() {
  Verrouille verrou;
  gFinalise = true;
  if (gUtilisateurs == 0) {
    delete gDictionnaire;
    gDictionnaire = nullptr;
    ++gVersion;
  }
}

std::uint64_t VersionTraductions() { return gVersion.load(std::memory_order_acquire); }

bool DictionnaireExiste() {
  Verrouille verrou;
  return gDictionnaire != nullptr;
}

bool DictionnaireEnConstruction() {
  Verrouille verrou;
  return gEnConstruction;
}

void InitialiserTraduction() {
  Verrouille verrou;
  gFinalise = false;
  InstallerTraducteurRessources(&TraduireChaineRessource);
  TraduireRessource(0, 0);  // builds the dictionary, and so chooses the language
}

void DemarrerTraduction() {
  Verrouille verrou;
  gFinalise = false;
  InstallerTraducteurRessources(&TraduireChaineRessource);
}

void FinaliserTraduction() { FinaliserDictionnaire(); }

// ---------------------------------------------------------------------------------------------
// The dictionary

void* TDictionnaire::ObtenirInterface(const TGUID& iid) {
  if (iid == INotifiableChangementDeLangue::IID) return static_cast<INotifiableChangementDeLangue*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}

TDictionnaire::TDictionnaire() : courante_(std::make_unique<TTableTraductions>()) {
  moduleCourant_ = FindResourceHInstance(kModuleProgramme);
  ChargerChaines(moduleCourant_, *courante_);
  ChargerTousLesDRC(*courante_);
  TChangementDeLangue::Abonner(this);
}

TDictionnaire::~TDictionnaire() { TChangementDeLangue::Desabonner(this); }

std::size_t TDictionnaire::NombreTraductions() const { return static_cast<std::size_t>(courante_->NombreArticles()); }

void TDictionnaire::ChargerChaines(HandleModule module, TTableTraductions& table) {
  auto ressource = RessourceModule(module, kTypeDonnees, "CHAINES");
  if (!ressource) return;
  const std::string_view octets = *ressource;
  Transitoire article;
  size_t position = 0;
  while (true) {
    size_t debut = octets.find("cle=\"", position);
    if (debut == std::string_view::npos) break;
    debut += 5;
    const size_t finCle = octets.find("\">", debut);
    if (finCle == std::string_view::npos) break;
    const size_t debutTexte = finCle + 2;
    // An element without its closing tag ends the scan: it is dropped.
    const size_t finTexte = octets.find("</chaine>", debutTexte);
    if (finTexte == std::string_view::npos) break;

    TChaineUnicode conversion;
    conversion.SetUTF8(std::string(octets.substr(debut, finCle - debut)));
    std::string cle = conversion.Texte(1252);
    // In this order, each on the result of the previous one: "&amp;lt;" ends as "<".
    cle = RemplacerTout(std::move(cle), "&amp;", "&");
    cle = RemplacerTout(std::move(cle), "&lt;", "<");
    cle = RemplacerTout(std::move(cle), "&gt;", ">");
    cle = RemplacerTout(std::move(cle), "&quot;", "\"");

    std::string texte(octets.substr(debutTexte, finTexte - debutTexte));
    texte = RemplacerTout(std::move(texte), "&amp;", "&");
    texte = RemplacerTout(std::move(texte), "&lt;", "<");
    texte = RemplacerTout(std::move(texte), "&gt;", ">");
    texte = ConvertirRetoursChariot(texte, RetourChariotWindows);

    auto chaine = std::make_unique<TChaineUnicode>();
    chaine->SetUTF8(texte);
    article->SetCle(cle);
    article->SetIdRessource(0);
    article->SetModule(0);
    article->SetFragmentHtml(nullptr);
    article->SetChaineUnicode(chaine.release());
    table.Ajouter(*article);  // a refused row frees its text
    position = finTexte + 9;
  }
}

std::string TDictionnaire::LireTexteDRC(std::string_view nom, std::string_view drc, std::size_t& position) {
  const std::string motif = "\t" + std::string(nom) + ",\t\"";
  const size_t debut = drc.find(motif, std::min(position, drc.size()));
  if (debut == std::string_view::npos) return {};
  std::string texte;
  size_t i = debut + motif.size();
  while (i < drc.size() && drc[i] != '"') {
    if (drc[i] == '\\' && i + 1 < drc.size()) {
      ++i;
      texte += drc[i] == 'r' ? '\r' : drc[i] == 'n' ? '\n' : drc[i];
    } else {
      texte += drc[i];
    }
    ++i;
  }
  position = std::min(i + 1, drc.size());
  return ConvertirRetoursChariot(texte, RetourChariotWindows);
}

void TDictionnaire::ChargerDRC(TTableTraductions& table, std::string_view drc, HandleModule module) {
  if (drc.empty()) return;
  Transitoire article;
  size_t positionTexte = 0;
  size_t recherche = 0;
  while (true) {
    const size_t define = drc.find("#define ", recherche);
    if (define == std::string_view::npos) break;
    const size_t debutNom = define + 8;
    const size_t blanc = drc.find(' ', debutNom);
    if (blanc == std::string_view::npos) break;
    const std::string_view nom = drc.substr(debutNom, blanc - debutNom);
    // The identifier: the decimal digits after the blank (five in every description we write).
    size_t fin = blanc + 1;
    std::int64_t identifiant = 0;
    while (fin < drc.size() && fin < blanc + 10 && drc[fin] >= '0' && drc[fin] <= '9')
      identifiant = identifiant * 10 + (drc[fin++] - '0');
    recherche = fin;
    if (fin == blanc + 1) continue;  // no identifier: not a resource string

    if (table.ChercherParCle(nom, *article)) {
      // The module's translation of that name: it now answers the resource string too (a row
      // the resource index refuses keeps its old identifier).
      article->SetIdRessource(static_cast<std::int32_t>(identifiant));
      article->SetModule(module);
      article->Modifier(nullptr);
      continue;
    }
    auto chaine = std::make_unique<TChaineUnicode>();
    chaine->SetTexte(0, LireTexteDRC(nom, drc, positionTexte));
    // The search may have left the article a copy of a neighbouring row: every field is set.
    article->DetacherOrigine();
    article->SetCle(std::string(nom));
    article->SetIdRessource(static_cast<std::int32_t>(identifiant));
    article->SetModule(module);
    article->SetFragmentHtml(nullptr);
    article->SetChaineUnicode(chaine.release());
    table.Ajouter(*article);
  }
}

void TDictionnaire::ChargerTousLesDRC(TTableTraductions& table) {
  for (const EntreeListeModules& m : std::vector<EntreeListeModules>(ListeModules()))
    if (auto drc = RessourceModule(m.Instance, kTypeDonnees, "DRC")) ChargerDRC(table, *drc, m.Instance);
}

TChaineUnicode* TDictionnaire::ChaineParCle(std::string_view cle) {
  Verrouille verrou;
  return courante_->ChaineUnicode(courante_->NumeroParCle(cle));
}

TChaineUnicode* TDictionnaire::ChaineParRessource(std::int32_t idRessource, HandleModule module) {
  Verrouille verrou;
  return courante_->ChaineUnicode(courante_->NumeroParRessource(idRessource, module));
}

const TEntitesHtml& TDictionnaire::EntitesHtml() {
  Verrouille verrou;
  if (!entites_) entites_ = std::make_unique<TEntitesHtml>();
  return *entites_;
}

TFragmentHtml* TDictionnaire::FragmentParCle(std::string_view cle) {
  Verrouille verrou;
  const int32_t numero = courante_->NumeroParCle(cle);
  if (numero == MaxInt) return nullptr;
  if (TFragmentHtml* fragment = courante_->FragmentHtml(numero)) return fragment;
  // The first HTML lookup of the row makes its fragment and writes it back.
  Transitoire article;
  if (!courante_->ChercherParCle(cle, *article)) return nullptr;
  if (TFragmentHtml* fragment = article->FragmentHtml()) return fragment;
  auto fragment = std::make_unique<TFragmentHtml>(&EntitesHtml());
  if (TChaineUnicode* chaine = article->ChaineUnicode()) fragment->SetUTF8(chaine->UTF8());
  article->SetFragmentHtml(fragment.get());
  // Written back to the row, which owns the fragment from now on.
  if (article->Modifier(nullptr) != nullptr) return nullptr;
  return fragment.release();
}

bool TDictionnaire::Preparer(HandleModule module) {
  Verrouille verrou;
  auto table = std::make_unique<TTableTraductions>();
  ChargerChaines(module, *table);
  if (table->NombreArticles() == 0) return false;
  ChargerTousLesDRC(*table);
  enAttente_ = std::move(table);
  moduleEnAttente_ = module;
  return true;
}

void TDictionnaire::Valider(HandleModule) {
  Verrouille verrou;
  if (!enAttente_) return;
  courante_ = std::move(enAttente_);
  ++gVersion;
  // The class's table without base in the referential was the one just freed.
  if (TReferentiel::Existe()) TReferentiel::EnregistrerTable(*courante_);
  moduleCourant_ = moduleEnAttente_;
  moduleEnAttente_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Public lookups. The text is converted while the lock is held, so that a language change
// on another thread cannot free the row under the conversion.

namespace {

template <typename Recherche>
std::string Rechercher(Recherche recherche) {
  Verrouille verrou;
  TDictionnaire* dictionnaire = ObtenirDictionnaire();
  if (!dictionnaire) return {};
  struct Relache {
    ~Relache() { RelacherDictionnaire(); }
  } relache;
  return recherche(*dictionnaire);
}

}  // namespace

std::string TraduireCle(std::string_view cle, uint32_t pageDeCode) {
  return Rechercher([&](TDictionnaire& d) {
    TChaineUnicode* chaine = d.ChaineParCle(cle);
    return chaine ? chaine->Texte(pageDeCode) : std::string();
  });
}

std::string Traduire(std::string_view cle) { return TraduireCle(cle, 0); }

std::string TraduireFormat(std::string_view cle, std::initializer_list<ArgumentFormat> arguments) {
  const std::string motif = TraduireCle(cle, 0);
  if (motif.empty()) return {};
  return Format(motif, arguments);
}

std::string TraduireCleEnHtml(std::string_view cle, uint32_t pageDeCode) {
  return Rechercher([&](TDictionnaire& d) {
    TFragmentHtml* fragment = d.FragmentParCle(cle);
    return fragment ? fragment->Texte(pageDeCode) : std::string();
  });
}

std::string TraduireRessource(std::int32_t idRessource, HandleModule module) {
  return Rechercher([&](TDictionnaire& d) {
    TChaineUnicode* chaine = d.ChaineParRessource(idRessource, module);
    return chaine ? chaine->UTF8() : std::string();
  });
}

std::string TraduireRessourceEnPageDeCode(std::int32_t idRessource, HandleModule module, uint32_t pageDeCode) {
  return Rechercher([&](TDictionnaire& d) {
    TChaineUnicode* chaine = d.ChaineParRessource(idRessource, module);
    return chaine ? chaine->Texte(pageDeCode) : std::string();
  });
}

