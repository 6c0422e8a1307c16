/*
 * Turns trace texts into finished lines, sends them to a file or a memory buffer, and lets objects
 * write themselves as nested blocks. EcrirePaire, EcrireFormat and Ouvrir end in EcrireLigne,
 * where numbering, timestamp and indentation are applied. TracerBloc raises the tracer's level
 * around an object's properties and elements, so an object traced from inside them indents
 * further. The texts answered along the way are joined, so the caller also gets the whole block as
 * one string.
 */
#include "foundation/Traceur.h"

#include <cstdarg>
#include <ctime>
#include <stdexcept>
#include <vector>

// ---- TCustomTraceur ------------------------------------------------------------------------

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) {
  if (nomFichier.empty()) return;
  // Binary mode keeps the CR LF of each line as written on every platform.
  fichier_ = std::fopen(nomFichier.c_str(), "wb");
  // The literal is split because the following "e" would otherwise be read as part of the
  // hexadecimal escape.
  if (fichier_ == nullptr)
    throw std::runtime_error("Impossible de cr\xE9" "er le fichier " + nomFichier);
}

TCustomTraceur::~TCustomTraceur() {
  if (fichier_ != nullptr) std::fclose(fichier_);
}

std::string TCustomTraceur::TexteHorodatage() {
  std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  char texte[32];
  std::strftime(texte, sizeof texte, "%d/%m/%y %H:%M:%S", &local);
  return texte;
}

std::string TCustomTraceur::EcrireLigne(const std::string& texte) {
  if (!actif_ || texte.empty()) return std::string();
  // Counted even when numbering is off, so numbers switched on later continue from the lines
  // already written.
  ++compteur_;
  std::string ligne;
  if (numerotation_) {
    char numero[32];
    std::snprintf(numero, sizeof numero, "[ %5d ] ", static_cast<int>(compteur_));
    ligne += numero;
  }
  if (horodatage_) ligne += TexteHorodatage() + " | ";
  // Level 2 with step 2 gives 4 blanks. Both setters refuse negatives, so the casts cannot wrap to
  // a huge size.
  ligne.append(static_cast<size_t>(niveau_) * static_cast<size_t>(pas_), ' ');
  ligne += texte;
  ligne += "\r\n";
  if (fichier_ != nullptr) {
    std::fwrite(ligne.data(), 1, ligne.size(), fichier_);
    // Flushed per line, so the lines already traced have left the program's buffer if it stops
    // abruptly.
    std::fflush(fichier_);
  } else {
    memoire_ += ligne;
  }
  if (SurLigne) SurLigne(this, ligne);
  return ligne;
}

std::string TCustomTraceur::Ouvrir(const std::string&, const std::string& valeur) {
  return EcrireLigne(valeur);
}

std::string TCustomTraceur::EcrireFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // Measuring consumes an argument list, so it runs on a copy and the original serves the real
  // formatting.
  va_list copie;
  va_copy(copie, arguments);
  int n = std::vsnprintf(nullptr, 0, format, copie);
  va_end(copie);
  std::string texte;
  // A format error (negative) or an empty result leaves the text empty, and EcrireLigne then
  // writes nothing.
  if (n > 0) {
    std::vector<char> tampon(static_cast<size_t>(n) + 1);
    std::vsnprintf(tampon.data(), tampon.size(), format, arguments);
    texte.assign(tampon.data(), static_cast<size_t>(n));
  }
  va_end(arguments);
  return EcrireLigne(texte);
}

std::string TCustomTraceur::Fermer(const std::string&) { return std::string(); }

std::string TCustomTraceur::EcrirePaire(const std::string& nom, const std::string& valeur) {
  return EcrireLigne(nom + " = " + valeur);
}

// ---- Default tracer ------------------------------------------------------------------------

namespace {
std::unique_ptr<TCustomTraceur>& TraceurParDefaut() {
  static std::unique_ptr<TCustomTraceur> traceur;
  return traceur;
}
}  // namespace

// The tracer stays owned here; the pointer is valid until FinaliserClasse.
TCustomTraceur* ObtenirTraceurParDefaut() {
  auto& traceur = TraceurParDefaut();
  if (!traceur) traceur = std::make_unique<TCustomTraceur>();
  return traceur.get();
}

void TTraceurParDefaut::FinaliserClasse() { TraceurParDefaut().reset(); }

// ---- Traceable objects ---------------------------------------------------------------------

std::string TracerBloc(const TObject& objet, bool detail, TCustomTraceur* traceur,
                       const std::function<std::string(TCustomTraceur*)>& proprietes,
                       const std::function<std::string(bool, TCustomTraceur*)>& elements) {
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->Ouvrir("classe", objet.ClassName());
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += proprietes(traceur);
  texte += elements(detail, traceur);
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += traceur->Fermer("classe");
  return texte;
}

std::string TracerObjet(TObject* objet, bool detail, TCustomTraceur* traceur) {
  ITracable* tracable = Supports<ITracable>(objet);
  return tracable != nullptr ? tracable->Tracer(detail, traceur) : std::string();
}

std::string TCustomTracable::TracerProprietes(TCustomTraceur*) { return std::string(); }
std::string TCustomTracable::TracerElements(bool, TCustomTraceur*) { return std::string(); }
std::string TCustomTracable::TexteCourt() { return std::string(); }

// The lambdas go through virtual calls, so a derived class only overrides its properties or
// elements.
std::string TCustomTracable::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  return TracerBloc(
      *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
      [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
}

void* TCustomTracable::ObtenirInterface(const TGUID& iid) {
  // The cast matters: the ITracable part lies at another address than the object's start, and a
  // void pointer cannot be adjusted afterwards.
  if (iid == ITracable::IID) return static_cast<ITracable*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}
