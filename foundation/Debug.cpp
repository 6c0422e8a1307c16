/*
 * Turns code addresses into unit, line and routine names and writes call stacks as text. The
 * tables in infos are loaded on the first call to InfosDebug and sorted by Trier; a lookup turns
 * an address into an offset from BaseCode and binary-searches them. TPileDAppel measures column
 * widths over its frames before writing each one through TAppel::EnTexte. TErreurDExecution
 * separately takes over an exception slot while active and gives it back afterwards.
 */
#include "foundation/Debug.h"

#include "platform/core/InfosDebugElf.h"
#include "platform/core/LignesDebugDwarf.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace velcor {

namespace {

// The exception hook stays off: no report is produced during a run.
constexpr bool GestionErreursActive = false;

// Empty means not loaded yet; tables that were loaded but hold nothing still count as loaded.
std::optional<TInfosDebug> infos;
std::unique_ptr<TErreurDExecution> erreurDExecution;

// Lookups search by offset: routines by start, units by their first line entry.
void Trier(TInfosDebug& t) {
  std::sort(t.Routines.begin(), t.Routines.end(),
            [](const TInfosDebugRoutine& a, const TInfosDebugRoutine& b) { return a.Debut < b.Debut; });
  // Units without lines must go before the sort, because its comparison and UniteDuDecalage call
  // front() on Lignes. Entries inside a unit are not sorted here and must already rise by offset.
  std::erase_if(t.Unites, [](const TInfosDebugUnite& u) { return u.Lignes.empty(); });
  std::sort(t.Unites.begin(), t.Unites.end(), [](const TInfosDebugUnite& a, const TInfosDebugUnite& b) {
    return a.Lignes.front().Decalage < b.Lignes.front().Decalage;
  });
}

TInfosDebug ChargerInfosDebug() {
  TInfosDebug t;
  t.BaseCode = platform::BaseDuProgramme();
  // Fin is the last byte of the routine: a start of 0x100 and a size of 0x20 give 0x11F.
  for (const platform::RoutineElf& r : platform::LireRoutinesElf(platform::FichierDuProgramme()))
    t.Routines.push_back({platform::NomLisible(r.nom), static_cast<std::uintptr_t>(r.debut),
                          static_cast<std::uintptr_t>(r.debut + r.taille - 1), {}});
  for (platform::UniteDwarf& u : platform::LireUnitesDwarf(platform::FichierDuProgramme())) {
    TInfosDebugUnite unite{std::move(u.nom), {}};
    unite.Lignes.reserve(u.lignes.size());
    for (const platform::LigneDwarf& l : u.lignes)
      unite.Lignes.push_back({static_cast<std::uintptr_t>(l.adresse), l.ligne});
    t.Unites.push_back(std::move(unite));
  }
  Trier(t);
  return t;
}

std::string Hexa(unsigned long long n, int chiffres) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.*llX", chiffres, n);
  return tampon;
}

std::string AGauche(const std::string& s, int largeur) {  // Format("%-*s")
  return static_cast<int>(s.size()) >= largeur ? s : s + std::string(largeur - s.size(), ' ');
}

std::string ADroite(const std::string& s, int largeur) {  // Format("%*s")
  return static_cast<int>(s.size()) >= largeur ? s : std::string(largeur - s.size(), ' ') + s;
}

const TInfosDebugUnite* UniteDuDecalage(std::uintptr_t decalage) {
  const auto& unites = InfosDebug().Unites;
  // upper_bound finds the first unit starting past the offset, so the candidate is the one before
  // it; begin() means the offset lies below every unit. With units starting at 0x100 and 0x200,
  // offset 0x1F0 picks the first, and is rejected if that unit's last entry is at 0x1C0.
  auto it = std::upper_bound(unites.begin(), unites.end(), decalage,
                             [](std::uintptr_t d, const TInfosDebugUnite& u) {
                               return d < u.Lignes.front().Decalage;
                             });
  if (it == unites.begin()) return nullptr;
  --it;
  return decalage <= it->Lignes.back().Decalage ? &*it : nullptr;
}

const TInfosDebugRoutine* RoutineDuDecalage(std::uintptr_t decalage) {
  const auto& routines = InfosDebug().Routines;
  auto it = std::upper_bound(routines.begin(), routines.end(), decalage,
                             [](std::uintptr_t d, const TInfosDebugRoutine& r) { return d < r.Debut; });
  if (it == routines.begin()) return nullptr;
  --it;
  return decalage <= it->Fin ? &*it : nullptr;
}

// The line of the last entry not above the offset, among all entries but the last (which only
// bounds the search); empty below the first entry.
std::string LigneDansUnite(const TInfosDebugUnite& u, std::uintptr_t decalage) {
  std::string ligne;
  for (std::size_t k = 0; k + 1 < u.Lignes.size() && u.Lignes[k].Decalage <= decalage; ++k)
    ligne = std::to_string(u.Lignes[k].Ligne);
  return ligne;
}

std::uintptr_t Decalage(std::uintptr_t adresse) { return adresse - InfosDebug().BaseCode; }

}  // namespace

// The reference, and the pointers the lookups return into it, last until DefinirInfosDebug or
// FinaliserModuleDebug replaces or drops the tables.
const TInfosDebug& InfosDebug() {
  if (!infos) infos = ChargerInfosDebug();
  return *infos;
}

void DefinirInfosDebug(std::optional<TInfosDebug> nouvelles) {
  if (nouvelles) Trier(*nouvelles);
  infos = std::move(nouvelles);
}

void NomUniteDeLAdresse(std::uintptr_t adresse, std::string& texte) {
  const TInfosDebugUnite* u = UniteDuDecalage(Decalage(adresse));
  texte = u ? u->Nom : std::string();
}

void LigneDeLAdresse(std::uintptr_t adresse, std::string& texte) {
  const TInfosDebugUnite* u = UniteDuDecalage(Decalage(adresse));
  texte = u ? LigneDansUnite(*u, Decalage(adresse)) : std::string();
}

// The caller keeps debut and fin within Octets, as ParametresEnTexte does by clamping. Rows break
// every 16 bytes counted from debut: 4 to 24 gives rows labelled 00000004 and 00000014.
void TAppel::OctetsEnTexte(std::int64_t debut, std::int64_t fin, int retrait,
                           std::string& texte) const {
  texte = Hexa(static_cast<unsigned long long>(debut), 8) + "   ";
  for (std::int64_t i = debut; i < fin; ++i) {
    if (i > debut && (i - debut) % 16 == 0)
      texte += "\r\n" + std::string(retrait, ' ') + Hexa(static_cast<unsigned long long>(i), 8) + "   ";
    texte += " " + Hexa(Octets[static_cast<std::size_t>(i)], 2);
  }
}

void TInfosDebugRoutine::ParametresEnTexte(const TAppel& appel, std::string& texte) const {
  int largeurNom = 0;
  for (const TParametreRoutine& p : Parametres)
    largeurNom = std::max(largeurNom, static_cast<int>(p.Nom.size()));
  texte = std::string(1, ' ') + " Param\xE8tres : ";
  const int retrait = static_cast<int>(texte.size());
  for (std::size_t k = 0; k < Parametres.size(); ++k) {
    const TParametreRoutine& p = Parametres[k];
    if (k) texte += "\r\n" + std::string(retrait, ' ');
    if (p.Genre == 1)
      texte += "[ebp-" + Hexa(static_cast<std::uint32_t>(p.Decalage), 8) + "] " + AGauche(p.Nom, largeurNom);
    else
      texte += std::string(14, ' ') + " " + AGauche(p.Nom, largeurNom);
    texte += " = ";
    if (p.Genre != 1) {
      texte += "??";
      continue;
    }
    // The variable's bytes lie between its offset and the previous variable's, counted back
    // from the end of the frame's argument area; only bytes inside the copy are shown.
    const std::int64_t precedent = k ? Parametres[k - 1].Decalage : 0;
    // With Longueur 16 and offsets -4 then -12, the first variable covers bytes 12 to 15 and the
    // second 4 to 11, so the list must run by falling offset. The sums use 64 bits so that they
    // cannot overflow.
    const std::int64_t debut = std::max<std::int64_t>(0, std::int64_t{appel.Longueur} + p.Decalage);
    const std::int64_t fin = std::min<std::int64_t>(static_cast<std::int64_t>(appel.Octets.size()),
                                                    std::int64_t{appel.Longueur} + precedent);
    if (debut < fin) {
      std::string octets;
      // 18 is the 15 characters of the bracketed offset and its space plus the 3 of " = ", so
      // continued rows line up under the first.
      appel.OctetsEnTexte(debut, fin, retrait + largeurNom + 18, octets);
      texte += octets;
    }
  }
}

void TAppel::EnTexte(int largeurUnite, int largeurLigne, std::string& texte,
                     bool avecParametres) const {
  texte = "@" + Hexa(Adresse, 8);
  if (Adresse <= InfosDebug().BaseCode) return;
  const std::uintptr_t decalage = Decalage(Adresse);
  const TInfosDebugUnite* unite = UniteDuDecalage(decalage);
  const TInfosDebugRoutine* routine = RoutineDuDecalage(decalage);
  // Frames without a unit get blanks as wide as the text they replace (8 for " Module ", 3 around
  // the line number), which keeps the routine column aligned.
  if (largeurUnite > 0)
    texte += unite ? " Module " + AGauche(unite->Nom, largeurUnite)
                   : std::string(8, ' ') + AGauche("", largeurUnite);
  if (largeurLigne > 0)
    texte += unite ? " (" + ADroite(LigneDansUnite(*unite, decalage), largeurLigne) + ")"
                   : "  " + ADroite("", largeurLigne) + " ";
  texte += routine ? " Routine " + routine->Nom : std::string(" (pas d'info de debug)");
  // Frames captured by TPileDAppel(int) have no Octets, so this block appears only for frames
  // whose bytes the caller supplied.
  if (avecParametres && unite && routine && !routine->Parametres.empty() && !Octets.empty()) {
    std::string bloc;
    routine->ParametresEnTexte(*this, bloc);
    texte += "\r\n" + bloc;
  }
}

TPileDAppel::TPileDAppel(int saut) {
  void* adresses[256];
  const int n = backtrace(adresses, 256);
  // A negative saut counts as 0, and one at or above n leaves the list empty; at most 256 frames
  // are captured.
  for (int k = std::max(saut, 0); k < n; ++k) {
    TAppel a;
    // A return address follows the call; one byte back lies inside the calling instruction.
    a.Adresse = reinterpret_cast<std::uintptr_t>(adresses[k]) - 1;
    Appels.push_back(std::move(a));
  }
}

void TPileDAppel::EnTexte(std::string& texte) const {
  int largeurUnite = 0, largeurLigne = 0;
  std::string s;
  for (const TAppel& a : Appels) {
    NomUniteDeLAdresse(a.Adresse, s);
    largeurUnite = std::max(largeurUnite, static_cast<int>(s.size()));
    LigneDeLAdresse(a.Adresse, s);
    largeurLigne = std::max(largeurLigne, static_cast<int>(s.size()));
  }
  texte = "\r\n";
  char numero[16];
  for (std::size_t j = 0; j < Appels.size(); ++j) {
    std::snprintf(numero, sizeof numero, "%2d", static_cast<int>(j + 1));
    Appels[j].EnTexte(largeurUnite, largeurLigne, s, true);
    texte += numero + std::string(" : ") + s + "\r\n";
  }
}

TErreurDExecution::TErreurDExecution(GestionnaireExceptions& evenement,
                                     GestionnaireExceptions gestionnaire)
    : evenement_(evenement), gestionnaire_(std::move(gestionnaire)) {}

TErreurDExecution::~TErreurDExecution() { Activer(false); }

void TErreurDExecution::Activer(bool actif) {
  // A repeated activation must stop here: it would save this object's own lambda as precedent_,
  // and the earlier handler would be lost.
  if (actif == actif_) return;
  if (actif) {
    precedent_ = evenement_;
    // The lambda holds this, so the object must stay at its address while active. The slot must
    // outlive it, since the destructor writes the earlier handler back.
    evenement_ = [this](std::exception_ptr e) { TraiterException(e); };
  } else {
    evenement_ = precedent_;
  }
  actif_ = actif;
}

void TErreurDExecution::TraiterException(std::exception_ptr exception) {
  if (!actif_ || !gestionnaire_) {
    if (precedent_) precedent_(exception);
    return;
  }
  try {
    // Rethrowing is how the type behind the pointer is found; exception must not be null. Types
    // other than EAbort pass through the empty catch to the handler, which is called outside the
    // try so that what it throws reaches the caller.
    std::rethrow_exception(exception);
  } catch (const EAbort&) {
    return;
  } catch (...) {
  }
  gestionnaire_(exception);
}

void InstallerGestionErreurs(GestionnaireExceptions& evenement,
                             GestionnaireExceptions gestionnaire) {
  // The constant is false, so evenement keeps whatever handler it had.
  if constexpr (!GestionErreursActive) return;
  if (erreurDExecution) return;
  erreurDExecution = std::make_unique<TErreurDExecution>(evenement, std::move(gestionnaire));
  erreurDExecution->Activer(true);
}

void FinaliserModuleDebug() {
  // Destroying an active hook puts the earlier handler back in its slot. A later InfosDebug call
  // would load the tables again.
  erreurDExecution.reset();
  infos.reset();
}

}  // namespace velcor
