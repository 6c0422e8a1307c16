#pragma once
// Instance processors: small visitors handed to containers and trees, one per kind of visit.
// A visit calls `Traiter` on each object and stops at the first answer other than 0. The
// processors are temporary objects handed to the collector when made, so a caller that
// makes one for a visit need not free it (freeing it earlier is safe too).

#include "foundation/RamasseMiettes.h"
#include "foundation/Traceur.h"

#include <cstdint>
#include <string>

class TCustomTraiterInstance : public TObjetTemporaire {
  VELCOR_CLASSE(TCustomTraiterInstance, TObjetTemporaire)
 public:
  TCustomTraiterInstance() : TObjetTemporaire(true) {}
  // 0 goes on with the visit; any other value stops it. The base answers 0.
  virtual int32_t Traiter(TObject* objet);
};

// Collects the traces of the traceable objects visited (others are skipped): in short mode
// their short texts, one per line (CR LF between them); otherwise their full blocks.
class TTracerInstance : public TCustomTraiterInstance {
  VELCOR_CLASSE(TTracerInstance, TCustomTraiterInstance)
 public:
  TTracerInstance(bool detail, TCustomTraceur* traceur, bool court)
      : traceur_(traceur), detail_(detail), court_(court) {}
  TTracerInstance() = default;  // blank instance: no detail, default tracer, full blocks
  int32_t Traiter(TObject* objet) override;
  const std::string& Texte() const { return texte_; }

 private:
  TCustomTraceur* traceur_ = nullptr;
  bool detail_ = false;
  std::string texte_;
  bool court_ = false;
};

// Counts the objects visited.
class TCompterInstances : public TCustomTraiterInstance {
  VELCOR_CLASSE(TCompterInstances, TCustomTraiterInstance)
 public:
  TCompterInstances() = default;
  int32_t Traiter(TObject* objet) override;
  int32_t Nombre() const { return nombre_; }

 private:
  int32_t nombre_ = 0;
};

// Frees the objects visited.
class TSupprimerInstances : public TCustomTraiterInstance {
  VELCOR_CLASSE(TSupprimerInstances, TCustomTraiterInstance)
 public:
  TSupprimerInstances() = default;
  int32_t Traiter(TObject* objet) override;
};
