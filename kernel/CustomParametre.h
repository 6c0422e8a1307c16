#pragma once
// TCustomParametre: a small named object that carries one value of one type between two
// parts of the kernel that do not know that type (a column and another column, a copy and
// its context, a network order and its properties). The base holds the name, the slot being
// copied when the parameter serves as a copy context, and whether the collector holds it;
// each value type is a member of the TParametre template (Parametre.h).
//
// Stream form, after the serialisable base part (which writes nothing):
//   String Nom, Integer IndiceCourant, Boolean Ramasse, then the member's value.
// Ramasse is written as the parameter's state but ignored on reading: a parameter read back
// belongs to its reader, whatever the stream says.

#include "foundation/RamasseMiettes.h"
#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"
#include "kernel/CustomArray.h"

#include <cstdint>
#include <memory>
#include <string>

class TCustomParametre : public TCustomSerializable, public IRamassable, public IContexteCopie, public TTracableParDelegue<TCustomParametre> {
  VELCOR_CLASSE(TCustomParametre, TCustomSerializable)
 public:
  // A blank parameter: no name, slot 0, not collected (the form a stream reader makes).
  TCustomParametre() = default;
  // Named; handed to the collector when `ramasser`, which then frees it at its next turn
  // unless it is taken back.
  TCustomParametre(std::string nom, bool ramasser);
  // Takes itself back from the collector before it goes.
  ~TCustomParametre() override;

  // A parameter without a name (copy contexts), collected when asked.
  static TCustomParametre* CreerRamasse(bool ramasser);
  // A parameter of a registered class (ClasseParametreDeType), named and collected as asked;
  // nullptr when the class makes no blank instance or is not a parameter class.
  static TCustomParametre* Creer(const TClasse& classe, const std::string& nom, bool ramasser);

  const std::string& Nom() const { return nom_; }
  void SetNom(std::string nom) { nom_ = std::move(nom); }
  int32_t IndiceCourant() const { return indiceCourant_; }
  // Set by an array copy before each element copy when the parameter is its context.
  void SetIndiceCourant(int32_t indice) override { indiceCourant_ = indice; }
  bool Ramasse() const { return ramasse_; }

  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  // Copies the source's name; members copy their value too.
  virtual void Assigner(const TCustomParametre& source);

  // The trace: a "classe" block holding the properties (the member's value block) and the
  // elements (none). Off, or asked of a parameter whose trace is off, gives the empty text.
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  // The trace with the default tracer, when the trace is on.
  virtual std::string TexteCourt();

  // IRamassable.
  void Ramasser() override;
  void NePlusRamasser() override;
  bool EstRamasse() override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  std::string nom_;
  int32_t indiceCourant_ = 0;
  bool ramasse_ = false;
};

void InitialiserModuleCustomParametre();
