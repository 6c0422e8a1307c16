#pragma once
// What every command the local server applies shares: the payload's fields read back with their
// bounds checked (a short text, a week set, an int32, a selection of ids), the verdict of one
// command and the records its answer names. An applier reads the payload, makes the records the
// parameter and the payload name current, runs the setter of the tables' local path and says what
// came of it; the server then compares the tables and turns the records of the answer into ids,
// which only exist once new records have their positions.
//
// A selection in a payload: int32 count n (0 ≤ n), then n int32 ids of the table's records.
// The answer of a list: `Prefixe`, an int32 count unless `SansNombre`, then the ids.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "tools/BaseServie.h"

namespace serveur_local {

enum class Verdict { Accepte, Refuse, Malforme };

struct Application {
  Verdict Resultat = Verdict::Refuse;
  int32_t EmplacementReponse = -1;  // the slot whose current record's id is the answer (-1: none)
  std::string Reponse;              // an answer of its own, when not empty
  // An answer naming records of `EmplacementListe`: those gone by then are left out, unless
  // `Fixes` (a fixed number of ids, 0 for a record gone).
  bool Liste = false;
  int32_t EmplacementListe = -1;
  std::string Prefixe;
  bool SansNombre = false;
  bool Fixes = false;
  std::vector<uint32_t> Numeros;
  // A setter that may have done part of its work: accepted when the tables changed, else refused.
  bool RefusSiInchange = false;
};

using Applicateur = std::function<Application(TBaseServie&, int32_t, const std::string&)>;
using TableApplicateurs = std::map<uint32_t, Applicateur>;

Application Malforme();
Application Selon(bool accepte, int32_t emplacement = -1);
// Accepted, the answer listing the records (of the slot) in `numeros`.
Application ListeDe(int32_t emplacement, const std::vector<uint32_t>& numeros, std::string prefixe = {},
                    bool sansNombre = false);

// A string[N] field at `debut`: a length byte, then N characters; false when it does not fit or its
// length passes N.
bool LireChaine(const std::string& donnees, size_t debut, size_t largeur, std::string& texte);
// The 7 bytes of a week set at `debut` (the caller has checked the size).
TypeDomaineHebdomadaire Semaines(const std::string& donnees, size_t debut);
// The int32 at `debut`, 0 when the payload is too short.
int32_t EntierDe(const std::string& donnees, size_t debut = 0);
void AjouterEntier(std::string& s, int32_t v);

// A selection at `debut` of the slot's table: every id must name a record (false otherwise, and
// when the count does not fit); `fin` receives the offset after it.
bool LireSelection(const TBaseServie& base, int32_t emplacement, const std::string& donnees, size_t debut,
                   std::vector<uint32_t>& numeros, size_t& fin);

// A set of record numbers freed with its holder, as the selection setters take it.
class Ensemble {
 public:
  explicit Ensemble(const std::vector<uint32_t>& numeros = {});
  ~Ensemble();
  Ensemble(const Ensemble&) = delete;
  Ensemble& operator=(const Ensemble&) = delete;
  EnsembleCardinaux& operator*() { return e_; }
  std::vector<uint32_t> Numeros() const;

 private:
  EnsembleCardinaux e_;
};

// The weeks considered for the time of a command, put back after it.
class SemainesPour {
 public:
  explicit SemainesPour(const TypeDomaineHebdomadaire& semaines);
  ~SemainesPour();
  SemainesPour(const SemainesPour&) = delete;
  SemainesPour& operator=(const SemainesPour&) = delete;

 private:
  TypeDomaineHebdomadaire avant_;
};

// The record of the parameter (its id) in the slot's table made current; false when it names none.
bool RendreCourant(const TBaseServie& base, int32_t emplacement, int32_t ident);

}  // namespace serveur_local
