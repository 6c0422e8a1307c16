/*
 * Picks a language module from the cached text of "Config.lng", refreshes it by download when a
 * prefix is given, and swaps it in as the resources of the listed modules. A switch goes from
 * ChangerLangue through FichierPourLangue to TListeNotifiables::Changer, which gets every
 * listener's consent before installing. Settings, program folder, download limits and listeners
 * share one process-wide state. A folder set after the settings were read does not reload them
 * until FinaliserChangementDeLangue has run.
 */
#include "kernel/ChangementDeLangue.h"

#include "platform/core/ConteneurRessources.h"
#include "platform/core/FichiersEntiers.h"
#include "platform/core/Flux.h"
#include "platform/core/Locales.h"
#include "platform/core/Telechargement.h"

#include <algorithm>
#include <memory>

using namespace velcor::platform;

namespace {

struct EtatLangue {
  bool configLue = false;
  std::string config;
  std::string repertoire;
  LimitesTelechargement limites;
  std::unique_ptr<TListeNotifiables> liste;
};

EtatLangue& E() {
  static EtatLangue* etat = new EtatLangue;  // lives to the end of the process
  return *etat;
}

TListeNotifiables& Liste() {
  if (!E().liste) E().liste = std::make_unique<TListeNotifiables>();
  return *E().liste;
}

// Called after each use of Liste(), which creates the list on demand, so that an empty list does
// not outlive the operation.
void LibererListeSiVide() {
  if (E().liste && E().liste->Vide()) E().liste.reset();
}

constexpr std::string_view kFinDeLigne = "\r\n";

std::string NomSansRepertoire(const std::string& fichier) {
  size_t barre = fichier.find_last_of('/');
  return barre == std::string::npos ? fichier : fichier.substr(barre + 1);
}

}  // namespace

void DefinirLimitesTelechargement(const LimitesTelechargement& limites) { E().limites = limites; }

std::string RepertoireDuProgramme() {
  if (E().repertoire.empty()) {
    E().repertoire = RepertoireDuProcessus();
  }
  return E().repertoire;
}

void DefinirRepertoireProgramme(std::string repertoire) {
  // An empty value stays empty, which makes RepertoireDuProgramme ask for the process folder
  // again.
  if (!repertoire.empty() && repertoire.back() != '/') repertoire += '/';
  E().repertoire = std::move(repertoire);
}

std::string ContenuConfigLangue() {
  if (!E().configLue) {
    // Set before the read, so an absent or oversized file is not tried again at each call.
    E().configLue = true;
    if (auto texte = LireFichierBorne(RepertoireDuProgramme() + "Config.lng", kTailleMaximaleConfigLangue))
      E().config = std::move(*texte);
  }
  return E().config;
}

void FinaliserChangementDeLangue() {
  E().configLue = false;
  E().config.clear();
}

namespace {

// A relative path without a ".." step, with either separator ("C:" and "\\server" are absolute too).
bool ResteDansLeDossier(std::string_view chemin) {
  if (chemin.empty()) return true;
  if (chemin.front() == '/' || chemin.front() == '\\' || chemin.find(':') != std::string_view::npos) return false;
  size_t debut = 0;
  // Only a whole step equal to ".." is refused: "a/../b" fails at its second step, while "a..b"
  // passes.
  while (debut <= chemin.size()) {
    size_t fin = chemin.find_first_of("/\\", debut);
    if (fin == std::string_view::npos) fin = chemin.size();
    if (chemin.substr(debut, fin - debut) == "..") return false;
    debut = fin + 1;
  }
  return true;
}

}  // namespace

std::string FichierPourLangue(int locale) {
  const std::string config = ContenuConfigLangue();
  if (config.empty()) return {};
  const NomsLocale noms = NomsIsoLocale(locale);
  const std::string combine = noms.langue + "-" + noms.pays;
  size_t debut = 0;
  while (debut < config.size()) {
    size_t fin = config.find(kFinDeLigne, debut);
    if (fin == std::string::npos) fin = config.size();
    const std::string_view ligne = std::string_view(config).substr(debut, fin - debut);
    const size_t egal = ligne.find('=');
    if (egal != std::string_view::npos) {
      const std::string_view nom = ligne.substr(0, egal);
      // The first matching line wins. With names "fr" and "CA", both "fr=" and "fr-CA=" match, so
      // the more specific line must come first; "Defaut" matches every locale and hides the lines
      // after it. Names are compared exactly, case and spaces included.
      const bool choisie = nom == "Defaut" || (!noms.langue.empty() && (nom == noms.langue || nom == combine));
      if (choisie) {
        // The module is a file of the program's folder: a value that names a path elsewhere
        // (absolute, or with a ".." step) gives no file rather than one outside it.
        const std::string_view valeur = ligne.substr(egal + 1);
        if (!ResteDansLeDossier(valeur)) return {};
        return RepertoireDuProgramme() + std::string(valeur);
      }
    }
    debut = fin + kFinDeLigne.size();
  }
  return {};
}

std::string CheminMiseAJourLangue() {
  const std::string config = ContenuConfigLangue();
  // The leading line break ties the key to the start of a line, so it is not found on the very
  // first line of the text.
  constexpr std::string_view kCle = "\r\nCheminMiseAJour=";
  const size_t debut = config.find(kCle);
  if (debut == std::string::npos) return {};
  const size_t valeur = debut + kCle.size();
  const size_t fin = config.find(kFinDeLigne, valeur);
  return config.substr(valeur, fin == std::string::npos ? std::string::npos : fin - valeur);
}

// ---------------------------------------------------------------------------------------------

TModuleDeRessources::TModuleDeRessources(std::string fichier, TCustomTraceur* traceur)
    : fichier_(std::move(fichier)), traceur_(traceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (module_ != 0) LibererModule(module_);
}

HandleModule TModuleDeRessources::Charger(bool ceder) {
  if (module_ == 0) module_ = ChargerModuleDonnees(fichier_);
  const HandleModule module = module_;
  // Forgetting the handle keeps the destructor from closing a module that now belongs to the
  // caller.
  if (ceder) module_ = 0;
  return module;
}

void TModuleDeRessources::Installer() {
  if (traceur_) traceur_->EcrireLigne("Chargement de " + fichier_);
  for (EntreeListeModules& m : ListeModules()) {
    // A ResInstance equal to Instance is the program module itself, not a language module, and
    // must stay open.
    if (m.ResInstance != 0 && m.ResInstance != m.Instance) LibererModule(m.ResInstance);
    // The first entry takes the handle already opened for the listeners; each later entry opens
    // the file anew, so every entry can close its own handle at the next switch.
    m.ResInstance = Charger(true);
  }
}

bool TModuleDeRessources::MettreAJour(std::string_view prefixe) {
  // Only the file name is appended: prefix "P/" and file "dir/x.res" give "P/x.res", so the prefix
  // must bring its own final separator.
  const std::string adresse = std::string(prefixe) + NomSansRepertoire(fichier_);
  // The file replacement stands last in the && chain below and runs only once every check has
  // passed. The length's sign is tested before the cast, which would turn a negative value into a
  // huge one.
  const std::optional<ReponseTelechargement> reponse =
      Telecharger(adresse, E().limites, "Velcor - telechargeur des modules de traduction");
  // A whole answer: its announced length, all of it received, not an HTML page, and a module
  // indeed; anything else leaves the existing file as it is.
  const bool reussi = reponse && reponse->statut == 200 && reponse->longueurAnnoncee >= 0 &&
                      static_cast<std::uint64_t>(reponse->longueurAnnoncee) == reponse->octets.size() &&
                      reponse->octets.compare(0, 9, "<!DOCTYPE") != 0 && DecoderConteneur(reponse->octets).has_value() &&
                      RemplacerFichierEntier(fichier_, reponse->octets);
  // Accents are single 8-bit codes. The literal is split before "chec" because its "c" would be
  // read as another hexadecimal digit of the escape.
  if (traceur_) traceur_->EcrireLigne(reussi ? fichier_ + " a \xE9t\xE9 mise \xE0 jour" : "\xC9" "chec de la mise \xE0 jour de " + fichier_);
  return reussi;
}

// ---------------------------------------------------------------------------------------------

bool TListeNotifiables::Ajouter(INotifiableChangementDeLangue* notifiable) {
  // A listener held twice would be prepared and told twice per switch.
  if (std::find(notifiables_.begin(), notifiables_.end(), notifiable) != notifiables_.end()) return false;
  notifiables_.push_back(notifiable);
  return true;
}

bool TListeNotifiables::Retirer(INotifiableChangementDeLangue* notifiable) {
  auto it = std::find(notifiables_.begin(), notifiables_.end(), notifiable);
  if (it == notifiables_.end()) return false;
  notifiables_.erase(it);
  return true;
}

bool TListeNotifiables::Changer(const std::string& fichier, const std::string& prefixe, TCustomTraceur* traceur) {
  TModuleDeRessources module(fichier, traceur);
  // Must precede Charger, which opens the file. The result is ignored: after a failed refresh the
  // existing file is used.
  if (!prefixe.empty()) module.MettreAJour(prefixe);
  const HandleModule handle = module.Charger(false);
  if (handle == 0) return false;
  // A copy: a listener may leave the list while it is told.
  const std::vector<INotifiableChangementDeLangue*> notifiables = notifiables_;
  // One refusal ends the switch with nothing installed; the local module closes the handle, and
  // listeners that had accepted get no Valider. From here on only locals are used, since the last
  // listener to unsubscribe destroys this list.
  for (INotifiableChangementDeLangue* n : notifiables)
    if (!n->Preparer(handle)) return false;
  module.Installer();
  for (INotifiableChangementDeLangue* n : notifiables) n->Valider(handle);
  return true;
}

bool TChangementDeLangue::Abonner(INotifiableChangementDeLangue* notifiable) {
  const bool ajoute = Liste().Ajouter(notifiable);
  LibererListeSiVide();
  return ajoute;
}

bool TChangementDeLangue::Desabonner(INotifiableChangementDeLangue* notifiable) {
  const bool retire = Liste().Retirer(notifiable);
  LibererListeSiVide();
  return retire;
}

bool TChangementDeLangue::MenuVisible() {
  return ContenuConfigLangue().find("\r\nMenuChangementDeLangue=Visible") != std::string::npos;
}

bool TChangementDeLangue::ChangerLangue(int locale, TCustomTraceur* traceur) {
  const std::string fichier = FichierPourLangue(locale);
  if (fichier.empty()) return false;
  const std::string prefixe = CheminMiseAJourLangue();
  // With no listener, a temporary empty list still carries the switch through and the module is
  // installed.
  const bool change = Liste().Changer(fichier, prefixe, traceur);
  LibererListeSiVide();
  return change;
}

