/*
 * Reads and writes text settings, and saves and restores window positions on top of them.
 * InitialiserRegistre must run first: it creates the shared TRegistre and builds the key prefix
 * that the other services extend. After LibererRegistre their writes do nothing and their reads
 * give empty text. Session preferences and the main window's bounds go through two helpers that
 * try the machine and then the current user, while other windows' placements use the current user
 * alone. TRegistre reports failure through an error state that each read or write resets, so
 * callers look at it straight after the call.
 */
#include "foundation/Registre.h"

#include "foundation/KvDirectory.h"
#include "foundation/KvFile.h"
#include "foundation/Noyau.h"
#include "platform/core/Collation.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace velcor {

namespace registre {

std::string MessageCreationCle(const std::string& chemin) {
  return "CreateKey failed for path \"" + chemin + "\"";
}

std::string MessageEcritureValeur(const std::string& chemin, const std::string& nom) {
  return "RegSetValueEx failed for path \"" + chemin + "\" key \"" + nom + "\"";
}

std::string MessageOuvertureCle(const std::string& chemin) {
  return "OpenKey failed for path \"" + chemin + "\"";
}

std::string MessageValeurAbsente(const std::string& chemin, const std::string& nom) {
  return "Key \"" + nom + "\" not found in path \"" + chemin + "\"";
}

// Leaves nombre untouched on failure, so a caller's default survives. Empty text, a lone sign and
// blanks are refused. The loop lets n reach 2147483648 because "-2147483648" needs it before the
// sign is applied; the same digits without the minus are refused by the last range check.
bool LireNombre(const std::string& texte, int& nombre) {
  std::size_t i = 0;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  if (i == texte.size()) return false;
  long long n = 0;
  for (; i < texte.size(); ++i) {
    if (texte[i] < '0' || texte[i] > '9') return false;
    n = n * 10 + (texte[i] - '0');
    // Checked at each digit, so that a very long run of digits is refused before it can overflow
    // n.
    if (n > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negatif) n = -n;
  if (n > INT_MAX || n < INT_MIN) return false;
  nombre = static_cast<int>(n);
  return true;
}

}  // namespace registre

namespace {

// Cuts long text instead of refusing it. Reads and writes cut paths and names alike, so an entry
// written under an overlong name is found again under that name.
std::string Borne(const std::string& texte) {
  return texte.size() > TRegistre::TailleMaximale ? texte.substr(0, TRegistre::TailleMaximale)
                                                  : texte;
}

std::unique_ptr<TRegistre> registreProgramme;
// Ends with a backslash once built, so subkey names are appended to it directly.
std::string cleProgramme;
int nombreBasesMemorisees = 5;

constexpr int NombreBasesParDefaut = 5;
constexpr int NombreBasesMinimum = 1;
constexpr int NombreBasesMaximum = 20;
// Window bounds far beyond any screen are damaged values: the sums that place a window
// stay well inside the int range.
constexpr int CoordonneeMaximale = 1 << 20;

}  // namespace

void TRegistre::Ecrire(TypeRacineRegistre racine, const std::string& nom,
                       const std::string& valeur, const std::string& chemin) {
  erreur_ = false;
  message_.clear();
  const std::string c = Borne(chemin);
  platform::ValeurReglage v{platform::TypeReglage::Texte, Borne(valeur), 0};
  if (platform::EcrireReglage(racine, c, Borne(nom), v) != platform::ResultatReglage::Ok) {
    erreur_ = true;
    message_ = registre::MessageCreationCle(c);
  }
}

void TRegistre::Lire(TypeRacineRegistre racine, const std::string& nom, std::string& valeur,
                     const std::string& chemin) {
  valeur.clear();
  erreur_ = false;
  message_.clear();
  const std::string c = Borne(chemin), n = Borne(nom);
  platform::ValeurReglage v;
  switch (platform::LireReglage(racine, c, n, v, TailleMaximale - 1)) {
    case platform::ResultatReglage::Ok:
      // The text ends at its first zero byte, as a zero-terminated buffer would keep it.
      valeur = v.octets.substr(0, v.octets.find('\0'));
      break;
    case platform::ResultatReglage::CleAbsente:
      erreur_ = true;
      message_ = registre::MessageOuvertureCle(c);
      break;
    default:
      erreur_ = true;
      message_ = registre::MessageValeurAbsente(c, n);
      break;
  }
}

void TRegistre::EcrireMachine(const std::string& nom, const std::string& valeur,
                              const std::string& chemin) {
  Ecrire(RacineMachine, nom, valeur, chemin);
}

void TRegistre::EcrireUtilisateur(const std::string& nom, const std::string& valeur,
                                  const std::string& chemin) {
  Ecrire(RacineUtilisateur, nom, valeur, chemin);
}

void TRegistre::LireMachine(const std::string& nom, std::string& valeur,
                            const std::string& chemin) {
  Lire(RacineMachine, nom, valeur, chemin);
}

void TRegistre::LireUtilisateur(const std::string& nom, std::string& valeur,
                                const std::string& chemin) {
  Lire(RacineUtilisateur, nom, valeur, chemin);
}

// ---- module Registre ----

namespace {

// Values kept "under the local machine": written there, and under the current user when the
// machine's file cannot be written (an ordinary account may not write the machine's settings;
// the reads fall back to the current user, so the value is found there).
void EcrireMachineOuUtilisateur(const std::string& cle, const std::string& nom,
                                const std::string& valeur) {
  TRegistre* r = registreProgramme.get();
  if (!r) return;
  // The error state is the only sign that the machine write failed. The second write resets it, so
  // afterwards it tells how the last write attempted went.
  r->EcrireMachine(nom, valeur, cle);
  if (r->Erreur()) r->EcrireUtilisateur(nom, valeur, cle);
}

// Machine first, then the current user when empty. True when the last read succeeded.
bool LireMachinePuisUtilisateur(const std::string& cle, const std::string& nom,
                                std::string& valeur) {
  TRegistre* r = registreProgramme.get();
  valeur.clear();
  if (!r) return false;
  r->LireMachine(nom, valeur, cle);
  // A failed read leaves valeur empty, so this one test covers a missing key, a missing value and
  // a stored empty text. Once the user's entry has been tried, the result depends on that read
  // alone, even if the machine's succeeded with an empty text.
  if (valeur.empty()) r->LireUtilisateur(nom, valeur, cle);
  return !r->Erreur();
}

std::string CleSession() { return cleProgramme + "Session"; }
std::string CleFenetrePrincipale() { return cleProgramme + "Main Window"; }

}  // namespace

void InitialiserRegistre(const std::function<TypeVersion()>& version) {
  // The object and the key must both be ready before the count is read, because that reads the
  // Session subkey and writes to it as well. For product "P", version 2.5, the count's key is
  // "Software\Velcor\P\2.5\Session".
  registreProgramme = std::make_unique<TRegistre>();
  const TypeVersion v = version ? version() : TypeVersion{};
  cleProgramme = "Software\\Velcor\\" + v.Produit + "\\" + std::to_string(v.Majeure) + "." +
                 std::to_string(v.Mineure) + "\\";
  LireNombreBasesMemorisees();
}

namespace {

// A function-local static is constructed by the first call, so a routine can be installed even
// during another unit's static initialisation.
std::function<TypeVersion()>& RoutineVersion() {
  static std::function<TypeVersion()> routine;
  return routine;
}

}  // namespace

void InstallerRoutineVersion(std::function<TypeVersion()> routine) { RoutineVersion() = std::move(routine); }

void InitialiserModuleRegistre() {
  if (RoutineVersion()) InitialiserRegistre(RoutineVersion());
}

void LibererRegistre() { registreProgramme.reset(); }

void FinaliserRegistre() {
  LibererRegistre();
  cleProgramme.clear();
}

TRegistre* Registre() { return registreProgramme.get(); }

const std::string& CleProgramme() { return cleProgramme; }

void EcrirePreferenceSession(const std::string& nom, const std::string& valeur) {
  EcrireMachineOuUtilisateur(CleSession(), nom, valeur);
}

void LirePreferenceSession(const std::string& nom, std::string& valeur) {
  if (!LireMachinePuisUtilisateur(CleSession(), nom, valeur)) valeur.clear();
}

void LireBaseMemorisee(int n, std::string& nom) {
  LirePreferenceSession("Base " + std::to_string(n), nom);
}

void LireNombreBasesMemorisees() {
  std::string texte;
  LirePreferenceSession("NombreBasesMemorisees", texte);
  int n = NombreBasesParDefaut;
  // A damaged count, or one outside what the count's choice offers, is taken as absent
  // rather than stopping the start-up or sizing the menus of remembered bases.
  if (!registre::LireNombre(texte, n) || n < NombreBasesMinimum || n > NombreBasesMaximum) n = NombreBasesParDefaut;
  // Writes the count back even when it was read unchanged, so a missing or damaged entry is
  // replaced. "abc", "0" and "21" all become 5 here.
  EcrireNombreBasesMemorisees(n);
}

int NombreBasesMemorisees() { return nombreBasesMemorisees; }

void EcrireNombreBasesMemorisees(int nombre) {
  // No range check here: a count outside 1 to 20 holds until the next start, when the reader turns
  // it into 5. The memory copy is set first and holds even without a registry object.
  nombreBasesMemorisees = nombre;
  EcrirePreferenceSession("NombreBasesMemorisees", std::to_string(nombre));
}

void SauverFenetrePrincipale(platform::Fenetre* fiche) {
  platform::ServicesFenetres* s = platform::Fenetres();
  if (!s || !fiche) return;
  const std::string cle = CleFenetrePrincipale();
  const bool agrandie = s->EstAgrandie(fiche);
  EcrireMachineOuUtilisateur(cle, "FullSize", agrandie ? "1" : "0");
  // Maximised bounds are not saved. The bounds stored by an earlier save stay in place, so the
  // window still has a normal size to return to.
  if (agrandie) return;
  const platform::RectangleFenetre b = s->Bornes(fiche);
  EcrireMachineOuUtilisateur(cle, "Top", std::to_string(b.haut));
  EcrireMachineOuUtilisateur(cle, "Left", std::to_string(b.gauche));
  EcrireMachineOuUtilisateur(cle, "Height", std::to_string(b.Hauteur()));
  EcrireMachineOuUtilisateur(cle, "Width", std::to_string(b.Largeur()));
}

void RestaurerFenetrePrincipale(platform::Fenetre* fiche) {
  platform::ServicesFenetres* s = platform::Fenetres();
  if (!s || !fiche) return;
  const std::string cle = CleFenetrePrincipale();
  const platform::RectangleFenetre actuelles = s->Bornes(fiche);
  int gauche = actuelles.gauche, haut = actuelles.haut;
  int largeur = actuelles.Largeur(), hauteur = actuelles.Hauteur();
  // A bound that is missing, not a number or out of range keeps the form's current value.
  auto lire = [&](const char* nom, int& valeur, int minimum) {
    std::string texte;
    int n;
    // Each bound is judged alone, so one damaged entry does not discard the other three. The order
    // of the tests matters: n has no value until LireNombre succeeds.
    if (LireMachinePuisUtilisateur(cle, nom, texte) && registre::LireNombre(texte, n) && n >= minimum &&
        n <= CoordonneeMaximale)
      valeur = n;
  };
  lire("Left", gauche, -CoordonneeMaximale);
  lire("Top", haut, -CoordonneeMaximale);
  lire("Width", largeur, 0);
  lire("Height", hauteur, 0);
  std::string pleinEcran;
  const bool lu = LireMachinePuisUtilisateur(cle, "FullSize", pleinEcran);
  // Bounds are set while the window is out of the maximised state, and maximising comes last. From
  // stored values the right edge is at most 1048576 + 1048576 = 2097152, well inside an int.
  s->DefinirAgrandie(fiche, false);
  s->DefinirBornes(fiche, {gauche, haut, gauche + largeur, haut + hauteur});
  // Only a stored "0" keeps the window at its normal size; a missing or unexpected entry maximises
  // it.
  if (!lu || pleinEcran != "0") s->DefinirAgrandie(fiche, true);
}

namespace {

std::string ClePlacement(const std::vector<std::string>& parties) {
  std::string cle = cleProgramme + "Windows";
  // Each part becomes one more subkey level: the parts "A" and "B" give "Windows\A\B" under the
  // program key, and an empty list gives "Windows".
  for (const std::string& p : parties) cle += "\\" + p;
  return cle;
}

void PositionnerSelonMode(platform::ServicesFenetres* s, platform::Fenetre* fiche, int mode) {
  if (mode == 0) return;
  const platform::RectangleFenetre bornes = s->Bornes(fiche);
  const int largeur = bornes.Largeur(), hauteur = bornes.Hauteur();
  const platform::RectangleFenetre bureau = s->Bureau();
  int gauche = 0, haut = 0;
  auto centrerSur = [&](const platform::RectangleFenetre& r) {
    // Keeps the window's size and halves the spare room: a 600 wide window on a form at left 100,
    // 800 wide, gets 100 + (800 - 600) / 2 = 200.
    gauche = r.gauche + (r.Largeur() - largeur) / 2;
    haut = r.haut + (r.Hauteur() - hauteur) / 2;
  };
  platform::Fenetre* reference = nullptr;
  if (mode == 6 || mode == 7) {
    reference = mode == 7 ? s->Proprietaire(fiche) : nullptr;
    // The owner falls back to the main form, and when that is missing too the next test centres on
    // the screen. The later call to Bornes therefore never receives a null reference.
    if (!reference) reference = s->FichePrincipale();
  }
  if (mode == 4 || ((mode == 6 || mode == 7) && !reference)) {
    const platform::RectangleFenetre ecran = s->Ecran();
    gauche = (ecran.Largeur() - largeur) / 2;
    haut = (ecran.Hauteur() - hauteur) / 2;
  } else if (mode == 5) {
    gauche = (bureau.Largeur() - largeur) / 2;
    haut = (bureau.Hauteur() - hauteur) / 2;
  } else if (mode == 6 || mode == 7) {
    centrerSur(s->Bornes(reference));
  }
  // A window wider than its reference gets a negative offset: 600 wide on a form at left 0, 400
  // wide, gives -100, which is brought back to the desktop's left edge. Only the left and top are
  // held, so the right and bottom may still pass the desktop.
  if (mode == 4 || mode == 6 || mode == 7) {
    gauche = std::max(gauche, bureau.gauche);
    haut = std::max(haut, bureau.haut);
  }
  s->DefinirBornes(fiche, {gauche, haut, gauche + largeur, haut + hauteur});
}

// Splits at every ';', blanks kept.
std::vector<std::string> Champs(const std::string& texte) {
  std::vector<std::string> champs;
  std::size_t debut = 0;
  for (;;) {
    std::size_t fin = texte.find(';', debut);
    // With no further ';' the length is huge and substr stops at the end of the text. There is one
    // more field than separators, so empty text gives one empty field, which LireNombre then
    // refuses.
    champs.push_back(texte.substr(debut, fin - debut));
    if (fin == std::string::npos) return champs;
    debut = fin + 1;
  }
}

}  // namespace

void SauverPlacementFenetre(platform::Fenetre* fiche, const std::vector<std::string>& parties,
                            const std::string& suffixe) {
  platform::ServicesFenetres* s = platform::Fenetres();
  TRegistre* r = registreProgramme.get();
  if (!s || !r || !fiche) return;
  platform::PlacementFenetre p;
  if (!s->LirePlacement(fiche, p)) return;
  // The field order is state, top, left, bottom, right, and RestaurerPlacementFenetre depends on
  // it. A normal window from (20, 10) to (820, 610) is stored as "0;10;20;610;820".
  const std::string valeur = std::string(p.agrandie ? "1" : "0") + ";" +
                             std::to_string(p.normale.haut) + ";" +
                             std::to_string(p.normale.gauche) + ";" +
                             std::to_string(p.normale.bas) + ";" +
                             std::to_string(p.normale.droite);
  r->EcrireUtilisateur(s->NomClasse(fiche) + suffixe, valeur, ClePlacement(parties));
}

bool RestaurerPlacementFenetre(platform::Fenetre* fiche, int modePosition,
                               const std::vector<std::string>& parties,
                               const std::string& suffixe) {
  platform::ServicesFenetres* s = platform::Fenetres();
  TRegistre* r = registreProgramme.get();
  if (!s || !fiche) return false;
  bool appliquee = false;
  std::string valeur;
  platform::PlacementFenetre p;
  if (r) r->LireUtilisateur(s->NomClasse(fiche) + suffixe, valeur, ClePlacement(parties));
  // p starts from the window's present placement, and only its normal bounds and maximised state
  // are replaced before it is applied.
  if (r && !r->Erreur() && s->LirePlacement(fiche, p)) {
    const std::vector<std::string> champs = Champs(valeur);
    int n[5];
    // Exactly five fields are required, and the loop stops at the first bad one, so n is read only
    // when fully filled. The state field is exempt from the coordinate range.
    bool nombres = champs.size() == 5;
    for (std::size_t k = 0; nombres && k < 5; ++k)
      nombres = registre::LireNombre(champs[k], n[k]) &&
                (k == 0 || (n[k] >= -CoordonneeMaximale && n[k] <= CoordonneeMaximale));
    if (nombres) {
      // Stored order is top first, but the rectangle takes left first, hence the crossed indexes:
      // "0;10;20;610;820" gives left 20, top 10, right 820, bottom 610.
      const platform::RectangleFenetre normale{n[2], n[1], n[4], n[3]};
      // Only the low byte counts: 256 reads as 0 and 257 as 1.
      const int drapeau = n[0] & 0xFF;
      const platform::RectangleFenetre bureau = s->Bureau();
      const platform::RectangleFenetre inter{
          std::max(normale.gauche, bureau.gauche), std::max(normale.haut, bureau.haut),
          std::min(normale.droite, bureau.droite), std::min(normale.bas, bureau.bas)};
      // The overlap equals the stored bounds only when they lie wholly on the desktop. On a
      // desktop 1920 wide, a right edge at 2000 is clipped to 1920 and the comparison fails.
      const bool dansLeBureau = !inter.Vide() && inter == normale;
      // State 1 is accepted wherever its normal bounds lie. Any other state needs bounds on the
      // desktop, and if it is not 0 the window is still maximised.
      if (drapeau == 1 || dansLeBureau) {
        p.normale = normale;
        p.agrandie = drapeau != 0;
        appliquee = s->AppliquerPlacement(fiche, p);
      }
    }
  }
  // Every failure ends here, from a missing registry object to a placement the platform did not
  // apply.
  if (!appliquee) PositionnerSelonMode(s, fiche, modePosition);
  return appliquee;
}

namespace {

std::string DossierDe(const std::string& nom) {  // up to and including the last separator
  const std::size_t p = nom.find_last_of("\\/");
  return p == std::string::npos ? std::string() : nom.substr(0, p + 1);
}

std::string ExtensionDe(const std::string& nom) {  // from the last '.' of the file-name part
  // Searching for dots and separators together keeps a dot in a folder name from counting: in
  // "dir.v2\base" the last match is the backslash, so there is no extension.
  const std::size_t p = nom.find_last_of(".\\/");
  return p == std::string::npos || nom[p] != '.' ? std::string() : nom.substr(p);
}

}  // namespace

void MasqueFichierBase(std::string extension, const std::string& sousDossier, std::string& nom) {
  if (extension.empty() || extension.front() != '.') extension.insert(0, ".");
  LireBaseMemorisee(1, nom);
  // Erreur still describes the read just made by LireBaseMemorisee, so no other registry call may
  // come between them.
  if (!registreProgramme || registreProgramme->Erreur()) {
    // The subfolder is joined as given: without an ending separator, its last name would become
    // the start of the file mask.
    nom = RepertoireProgramme() + sousDossier + "*" + extension;
  } else if (platform::ComparerTexteSansCasse(ExtensionDe(nom), extension) != 0 &&
             !TFile::Exists(nom)) {
    nom = DossierDe(nom) + "*" + extension;
  }
  if (!TDirectory::Exists(DossierDe(nom))) nom = "*" + extension;
  // The mask goes to the platform's file dialog: the system's '\' become its separator.
  for (char& c : nom)
    if (c == '\\') c = '/';
}

}  // namespace velcor
