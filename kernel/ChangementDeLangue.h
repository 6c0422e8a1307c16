#pragma once
// Language switching. "Config.lng" beside the program names, per locale, the language module
// to use (a resource container holding the "CHAINES" texts), and may give a download prefix
// from which that file is refreshed first. A switch opens the module, asks every registered
// listener to prepare, installs the module as the resource module of every program module,
// then tells the listeners to adopt it. The same switch runs at start-up for the user's locale.

#include "foundation/ObjetInterfacable.h"
#include "foundation/Traceur.h"
#include "kernel/HooksTraduction.h"
#include "platform/core/Modules.h"
#include "platform/core/Telechargement.h"

#include <string>
#include <string_view>
#include <vector>

// The Windows locale identifier of the language of the texts, in decimal; a language
// module replaces it with its own.
inline constexpr TChaineRessource ChangementDeLangue_RS_LocaleModuleDeRessources{
    "ChangementDeLangue_RS_LocaleModuleDeRessources", 65193, "1036"};

// Told of a language change in two steps. Never reference-counted: the listener has an owner.
class INotifiableChangementDeLangue {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{6A839580-0498-4E00-B216-1882F1485993}");
  virtual ~INotifiableChangementDeLangue() = default;
  // True when the listener can take the new module.
  virtual bool Preparer(velcor::platform::HandleModule module) = 0;
  // The module is installed: adopt what was prepared.
  virtual void Valider(velcor::platform::HandleModule module) = 0;
};

// Limits of the refresh download.
using LimitesTelechargement = velcor::platform::LimitesTelechargement;
void DefinirLimitesTelechargement(const LimitesTelechargement& limites);

// One language module during one switch; closes on destruction a module it still holds.
class TModuleDeRessources {
 public:
  // The tracer (not owned) may be nullptr, as every caller of the program passes.
  TModuleDeRessources(std::string fichier, TCustomTraceur* traceur = nullptr);
  ~TModuleDeRessources();
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  // Downloads prefix + file name and replaces the file when the answer is a whole module.
  bool MettreAJour(std::string_view prefixe);
  // Opens the file as data (once); with `ceder`, hands the handle over to the caller, and a
  // later call opens the file again.
  velcor::platform::HandleModule Charger(bool ceder);
  // Makes the module the resource module of every module of the list, closing the
  // previous language module of each.
  void Installer();

 private:
  std::string fichier_;
  TCustomTraceur* traceur_;
  velcor::platform::HandleModule module_ = 0;
};

class TListeNotifiables {
 public:
  bool Ajouter(INotifiableChangementDeLangue* notifiable);
  bool Retirer(INotifiableChangementDeLangue* notifiable);
  bool Vide() const { return notifiables_.empty(); }
  bool Changer(const std::string& fichier, const std::string& prefixe, TCustomTraceur* traceur);

 private:
  std::vector<INotifiableChangementDeLangue*> notifiables_;
};

class TChangementDeLangue {
 public:
  static bool Abonner(INotifiableChangementDeLangue* notifiable);
  static bool Desabonner(INotifiableChangementDeLangue* notifiable);
  static bool MenuVisible();
  // Locale 0: the user's default locale. True when the new module is installed.
  static bool ChangerLangue(int locale, TCustomTraceur* traceur = nullptr);
};

// The largest "Config.lng" read: a few lines of locale names and file names.
inline constexpr std::size_t kTailleMaximaleConfigLangue = 1u << 20;

// The text of "Config.lng", read once per run; empty when absent, unreadable or larger than
// kTailleMaximaleConfigLangue.
std::string ContenuConfigLangue();
// Full path of the module file for the locale, or empty (also when the chosen line names a path
// outside the program's folder: absolute, or with a ".." step).
std::string FichierPourLangue(int locale);
std::string CheminMiseAJourLangue();

// The program's directory, with its final "/": that of the running executable unless set.
std::string RepertoireDuProgramme();
void DefinirRepertoireProgramme(std::string repertoire);

// Unit finalisation: forgets the text of "Config.lng".
void FinaliserChangementDeLangue();

