/*
 * Resolves the program's texts, by number or by key, and finds the resource module that serves a
 * code module. A registry under a mutex holds the declared strings and feeds both the DRC script
 * and the fallback texts. LoadResString and TraduireChaineRessource share one flag, so a lookup
 * that needs another string while it runs gets the default text instead of entering the dictionary
 * again. The module lookups work on the list given by ListeModules.
 */
#include "kernel/HooksTraduction.h"

#include "kernel/ChangementDeLangue.h"
#include "kernel/EntiteHtml.h"
#include "kernel/Traduction.h"
#include "platform/core/ConteneurRessources.h"
#include "platform/core/Cp1252.h"

#include <mutex>
#include <stdexcept>
#include <vector>

using namespace velcor::platform;

namespace {

struct Registre {
  std::mutex verrou;
  // Only addresses are stored, so a registered string must live as long as the registry.
  std::vector<const TChaineRessource*> chaines{
      &ChangementDeLangue_RS_LocaleModuleDeRessources, &EntiteHtml_RS_EntiteHtmlNonTerminee_SD,
      &EntiteHtml_RS_EntiteHtmlHorsBorne_SSD, &EntiteHtml_RS_EntiteHtmlInconnue_S};
};

Registre& R() {
  static Registre* registre = new Registre;  // lives to the end of the process
  return *registre;
}

// Set while one resource-string lookup runs on this path (main thread).
bool gChargementChaineEnCours = false;

std::string EchapperTexteDRC(std::string_view texte) {
  std::string sortie;
  for (char c : texte) {
    switch (c) {
      case '"': sortie += "\\\""; break;
      case '\\': sortie += "\\\\"; break;
      case '\r': sortie += "\\r"; break;
      case '\n': sortie += "\\n"; break;
      default: sortie += c;
    }
  }
  return sortie;
}

// Gives the declared text in code page 1252, or an empty string when the number is not registered.
std::string TexteParDefaut(std::int32_t identifiant) {
  std::lock_guard garde(R().verrou);
  for (const TChaineRessource* c : R().chaines)
    if (c->Identifiant == identifiant) return Utf8VersCp1252(c->TexteParDefaut);
  return {};
}

}  // namespace

void EnregistrerChainesRessources(std::span<const TChaineRessource* const> chaines) {
  std::lock_guard garde(R().verrou);
  for (const TChaineRessource* c : chaines) {
    if (c->Identifiant < 10000 || c->Identifiant > 99999)
      throw std::logic_error(std::string("Identifiant de cha\xEEne de ressource hors des cinq chiffres : ") + c->Nom);
    bool present = false;
    for (const TChaineRessource* d : R().chaines) {
      // The same number with the same name is a repeat and is skipped; with another name it
      // raises. Strings that came before the refused one in chaines stay registered.
      if (d->Identifiant == c->Identifiant && std::string_view(d->Nom) != c->Nom)
        throw std::logic_error(std::string("Identifiant de cha\xEEne de ressource d\xE9j\xE0 pris : ") + c->Nom);
      if (d->Identifiant == c->Identifiant) present = true;
    }
    if (!present) R().chaines.push_back(c);
  }
}

std::string TexteDRCProgramme() {
  std::lock_guard garde(R().verrou);
  // The accented letters in these literals are code page 1252 bytes, the encoding the texts below
  // are converted to, so both agree in the script.
  std::string drc =
      "/****************************************************************************\r\n"
      "   Cha\xEEnes de ressource du programme\r\n"
      "****************************************************************************/\r\n"
      "\r\n";
  for (const TChaineRessource* c : R().chaines)
    drc += std::string("#define ") + c->Nom + " " + std::to_string(c->Identifiant) + "\r\n";
  drc += "STRINGTABLE\r\nBEGIN\r\n";
  for (const TChaineRessource* c : R().chaines)
    drc += std::string("\t") + c->Nom + ",\t\"" + EchapperTexteDRC(Utf8VersCp1252(c->TexteParDefaut)) + "\"\r\n";
  drc += "END\r\n";
  return drc;
}

void ActiverHooksTraduction() {
  DefinirRessourceProgramme(kTypeDonnees, "DRC", &TexteDRCProgramme);
}

HandleModule LoadResourceModuleModifiee(HandleModule instance) {
  TChangementDeLangue::ChangerLangue(0);
  for (const EntreeListeModules& m : ListeModules())
    if (m.Instance == instance) return m.ResInstance;
  return 0;
}

HandleModule FindResourceHInstance(HandleModule instance) {
  for (const EntreeListeModules& m : ListeModules())
    if (m.Instance == instance && m.ResInstance != 0) return m.ResInstance;
  HandleModule res = LoadResourceModuleModifiee(instance);
  // The list is read again after the language change. If no resource module was found, the module
  // becomes its own, so the next call for it ends in the first loop.
  for (EntreeListeModules& m : ListeModules())
    if (m.Instance == instance) {
      if (m.ResInstance == 0) m.ResInstance = res != 0 ? res : instance;
      return m.ResInstance;
    }
  return instance;
}

std::string LoadResString(const TChaineRessource& chaine) {
  // Never enter the dictionary from itself: while it is being built, or while another
  // resource string is being looked up, the program's own table answers.
  if (gChargementChaineEnCours || DictionnaireEnConstruction()) return TexteParDefaut(chaine.Identifiant);
  // The destructor clears the flag on every way out, an exception included; left set, it would
  // hold all later lookups to the default texts.
  struct Garde {
    Garde() { gChargementChaineEnCours = true; }
    ~Garde() { gChargementChaineEnCours = false; }
  } garde;
  return TraduireRessourceEnPageDeCode(chaine.Identifiant, kModuleProgramme, 0);
}

std::string TraduireChaineRessource(const ChaineRessource& chaine) {
  if (gChargementChaineEnCours || DictionnaireEnConstruction()) return std::string(chaine.Texte);
  struct Garde {
    Garde() {
      gChargementChaineEnCours = true;
      VerrouTraductionEntrer();
    }
    ~Garde() {
      VerrouTraductionSortir();
      gChargementChaineEnCours = false;
    }
  } garde;
  TDictionnaire* dictionnaire = ObtenirDictionnaire();
  if (!dictionnaire) return std::string(chaine.Texte);
  // Declared after garde, so it is destroyed first: the dictionary is released while the
  // translation lock is still held. It stands after the null test, so only a dictionary that was
  // obtained is released.
  struct Relache {
    ~Relache() { RelacherDictionnaire(); }
  } relache;
  TChaineUnicode* texte = dictionnaire->ChaineParCle(chaine.Nom);
  // The returned string is built before relache and garde are destroyed, so the dictionary's text
  // is read while still held.
  return texte ? texte->Texte(0) : std::string(chaine.Texte);
}

std::string LoadStr(std::uint32_t identifiant) {
  for (const EntreeListeModules& m : ListeModules()) {
    // The first module that has the string answers; an empty string counts as not found.
    std::string texte = ChargerChaineNumerotee(m.Instance, identifiant);
    if (!texte.empty()) return texte;
  }
  return {};
}

std::string FmtLoadStr(std::uint32_t identifiant, std::initializer_list<ArgumentFormat> arguments) {
  return Format(LoadStr(identifiant), arguments);
}

std::optional<std::string> InternalReadComponentRes(std::string_view nom, HandleModule moduleDeLaClasse) {
  return RessourceModule(moduleDeLaClasse, kTypeDonnees, nom);
}

