#include "kernel/Traduction.h"

#include "foundation/Chaine.h"
#include "kernel/EntiteHtml.h"
#include "kernel/HooksTraduction.h"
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
// Rows and table

TTraduction::TTraduction() = default;
TTraduction::~TTraduction() = default;
TTraduction::TTraduction(TTraduction&&) noexcept = default;
TTraduction& TTraduction::operator=(TTraduction&&) noexcept = default;

bool TTableTraductions::Creer(TTraduction ligne) {
  const auto cleRessource = std::make_pair(ligne.IdRessource, ligne.Module);
  const bool avecRessource = ligne.IdRessource != 0 || ligne.Module != 0;
  if (avecRessource && parRessource_.count(cleRessource)) return false;
  lignes_.push_back(std::make_unique<TTraduction>(std::move(ligne)));
  TTraduction* nouvelle = lignes_.back().get();
  // After every equal key: among equal keys the earlier row stays first.
  auto position = std::upper_bound(parCle_.begin(), parCle_.end(), nouvelle->Cle,
                                   [](const std::string& cle, const TTraduction* l) {
                                     return ComparerTexteSansCasse(cle, l->Cle) < 0;
                                   });
  parCle_.insert(position, nouvelle);
  if (avecRessource) parRessource_[cleRessource] = nouvelle;
  return true;
}

bool TTableTraductions::AttacherRessource(TTraduction& ligne, std::int32_t idRessource, HandleModule module) {
  const auto nouvelle = std::make_pair(idRessource, module);
  const bool avecRessource = idRessource != 0 || module != 0;
  if (avecRessource) {
    auto it = parRessource_.find(nouvelle);
    if (it != parRessource_.end()) return it->second == &ligne;
  }
  if (ligne.IdRessource != 0 || ligne.Module != 0) parRessource_.erase({ligne.IdRessource, ligne.Module});
  ligne.IdRessource = idRessource;
  ligne.Module = module;
  if (avecRessource) parRessource_[nouvelle] = &ligne;
  return true;
}

TTraduction* TTableTraductions::ChercherParCle(std::string_view cle) {
  auto position = std::lower_bound(parCle_.begin(), parCle_.end(), cle,
                                   [](const TTraduction* l, std::string_view c) {
                                     return ComparerTexteSansCasse(l->Cle, c) < 0;
                                   });
  if (position == parCle_.end() || ComparerTexteSansCasse((*position)->Cle, cle) != 0) return nullptr;
  return *position;
}

TTraduction* TTableTraductions::ChercherParRessource(std::int32_t idRessource, HandleModule module) {
  auto it = parRessource_.find({idRessource, module});
  return it == parRessource_.end() ? nullptr : it->second;
}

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
    // A lookup made while the dictionary is being built (from its own construction) finds none.
    if (gEnConstruction) return nullptr;
    gEnConstruction = true;
    try {
      gDictionnaire = new TDictionnaire;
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
  }
}

void FinaliserDictionnaire() {
  Verrouille verrou;
  gFinalise = true;
  if (gUtilisateurs == 0) {
    delete gDictionnaire;
    gDictionnaire = nullptr;
  }
}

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

void TDictionnaire::ChargerChaines(HandleModule module, TTableTraductions& table) {
  auto ressource = RessourceModule(module, kTypeDonnees, "CHAINES");
  if (!ressource) return;
  const std::string_view octets = *ressource;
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

    TTraduction ligne;
    ligne.Cle = std::move(cle);
    ligne.ChaineUnicode = std::make_unique<TChaineUnicode>();
    ligne.ChaineUnicode->SetUTF8(texte);
    table.Creer(std::move(ligne));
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

    if (TTraduction* ligne = table.ChercherParCle(nom)) {
      table.AttacherRessource(*ligne, static_cast<std::int32_t>(identifiant), module);
      continue;
    }
    TTraduction ligne;
    ligne.Cle = std::string(nom);
    ligne.ChaineUnicode = std::make_unique<TChaineUnicode>();
    ligne.ChaineUnicode->SetTexte(0, LireTexteDRC(nom, drc, positionTexte));
    ligne.IdRessource = static_cast<std::int32_t>(identifiant);
    ligne.Module = module;
    table.Creer(std::move(ligne));
  }
}

void TDictionnaire::ChargerTousLesDRC(TTableTraductions& table) {
  for (const EntreeListeModules& m : std::vector<EntreeListeModules>(ListeModules()))
    if (auto drc = RessourceModule(m.Instance, kTypeDonnees, "DRC")) ChargerDRC(table, *drc, m.Instance);
}

TChaineUnicode* TDictionnaire::ChaineParCle(std::string_view cle) {
  Verrouille verrou;
  TTraduction* ligne = courante_->ChercherParCle(cle);
  return ligne ? ligne->ChaineUnicode.get() : nullptr;
}

TChaineUnicode* TDictionnaire::ChaineParRessource(std::int32_t idRessource, HandleModule module) {
  Verrouille verrou;
  TTraduction* ligne = courante_->ChercherParRessource(idRessource, module);
  return ligne ? ligne->ChaineUnicode.get() : nullptr;
}

const TEntitesHtml& TDictionnaire::EntitesHtml() {
  Verrouille verrou;
  if (!entites_) entites_ = std::make_unique<TEntitesHtml>();
  return *entites_;
}

TFragmentHtml* TDictionnaire::FragmentParCle(std::string_view cle) {
  Verrouille verrou;
  TTraduction* ligne = courante_->ChercherParCle(cle);
  if (!ligne) return nullptr;
  if (!ligne->FragmentHtml) {
    auto fragment = std::make_unique<TFragmentHtml>(&EntitesHtml());
    fragment->SetUTF8(ligne->ChaineUnicode->UTF8());
    ligne->FragmentHtml = std::move(fragment);
  }
  return ligne->FragmentHtml.get();
}

bool TDictionnaire::Preparer(HandleModule module) {
  Verrouille verrou;
  auto table = std::make_unique<TTableTraductions>();
  ChargerChaines(module, *table);
  if (table->Nombre() == 0) return false;
  ChargerTousLesDRC(*table);
  enAttente_ = std::move(table);
  moduleEnAttente_ = module;
  return true;
}

void TDictionnaire::Valider(HandleModule) {
  Verrouille verrou;
  if (!enAttente_) return;
  courante_ = std::move(enAttente_);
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

