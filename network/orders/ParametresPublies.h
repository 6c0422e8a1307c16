#pragma once
// Serialisable objects whose published properties travel as a list of value objects. A
// TSerializable builds, on first use, the list of its class's published parameters: one
// TParametrePublie per published property, each owning a value object (TCustomParametre) of
// the class registered for the property's type name. The network variant says, parameter by
// parameter, whether a value travels in requests, in responses or in both, and in which form
// (a serialisation format class, or none for the value's plain form).
//
// Network forms. A network parameter list is written only with a mode class (TFSModeRequete or
// TFSModeReponse, network/orders/OrdreReseau.h); it writes, in list order and with no count,
// the value object of every parameter marked for that mode: the value's own body, as
// Serialize writes it, with the format of the mode's entry. For an INTEGER parameter "Nombre"
// holding 5 that is
//   06 00 00 00 "Nombre" | 00 00 00 00 (slot) | 00 (collected) | 05 00 00 00
// The property description of a network parameter is never written.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/RamasseMiettes.h"
#include "foundation/Serialisable.h"
#include "foundation/Traceur.h"
#include "foundation/Association.h"
#include "kernel/CustomParametre.h"
#include "kernel/ListeProprietesPubliees.h"

class TListeParametresPublies;

// Writing and reading in the request and in the response form of a network exchange.
class ISerialisationRequete {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E101}");
  virtual void EcrireRequete(IFormatter& formateur) = 0;
  virtual void LireRequete(IFormatter& formateur) = 0;

 protected:
  ~ISerialisationRequete() = default;
};

class ISerialisationReponse {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E102}");
  virtual void EcrireReponse(IFormatter& formateur) = 0;
  virtual void LireReponse(IFormatter& formateur) = 0;

 protected:
  ~ISerialisationReponse() = default;
};

// An object written by reference (its identity), and one written by reference and content.
class IObjetParReference {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E103}");
  virtual void EcrireReference(IFormatter& formateur) = 0;
  virtual void LireReference(IFormatter& formateur) = 0;

 protected:
  ~IObjetParReference() = default;
};

class IContenuObjet : public IObjetParReference {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{7C2E5B10-3D4A-4E61-9B8F-2A61C0D4E104}");
  virtual void EcrireContenu(IFormatter& formateur) = 0;
  virtual void LireContenu(IFormatter& formateur) = 0;

 protected:
  ~IContenuObjet() = default;
};

// A format class's three operations, by class: a blank instance of `format` does the work.
// A class that is not a serialisation format raises std::invalid_argument.
// The two mode classes of network orders (TFSModeRequete, TFSModeReponse).
const TClasse* ClasseModeRequete();
const TClasse* ClasseModeReponse();

void EcrireAvecFormat(const TClasse& format, TObject* objet, IFormatter& formateur);
void LireAvecFormat(const TClasse& format, TObject* objet, IFormatter& formateur);

class TSerializable : public TCustomSerializable, public IRamassable {
  VELCOR_CLASSE(TSerializable, TCustomSerializable)
 public:
  TSerializable() = default;
  // Leaves the collector when it is there, then frees the list.
  ~TSerializable() override;

  // The collector flag as one byte, then the parameter list as an object with the same
  // format. Reading frees the former list; the flag read is not obeyed: an object read belongs
  // to its reader, whatever the stream says.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  // The list, built by CreerParametresPublies on first use.
  TListeParametresPublies* Parametres();
  // The value object of parameter i (nullptr outside the list).
  TCustomParametre* Parametre(int32_t position);

  // The collector interface.
  void AjouterAuRamasseMiettes();
  void RetirerDuRamasseMiettes();
  bool EstDansRamasseMiettes() const { return ramasse_; }
  void Ramasser() override { AjouterAuRamasseMiettes(); }
  void NePlusRamasser() override { RetirerDuRamasseMiettes(); }
  bool EstRamasse() override { return ramasse_; }

  // Tracing: no own property; the elements are the parameters' traces; the block is opened
  // with the class name.
  bool TraceActive() { return Delegue().TraceActive(); }
  void SetTraceActive(bool active) { Delegue().SetTraceActive(active); }
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  virtual std::string TexteCourt();

 protected:
  // Builds the list of this object's class (TParametrePublie items).
  virtual TListeParametresPublies* CreerParametresPublies();
  void* ObtenirInterface(const TGUID& iid) override;

  std::unique_ptr<TListeParametresPublies> parametres_;

 private:
  TDelegueTracable<TSerializable>& Delegue() { return DelegueTracable(delegue_, this); }

  bool ramasse_ = false;
  std::unique_ptr<TDelegueTracable<TSerializable>> delegue_;
};

// A published property with the value object that carries it.
class TParametrePublie : public TProprietePubliee {
  VELCOR_CLASSE(TParametrePublie, TProprietePubliee)
 public:
  TParametrePublie() = default;
  ~TParametrePublie() override;

  // Describes the property, then makes its value object named after it: the class registered
  // for the type name, or for a property of class type without a class of its own, the class
  // registered for "TObject"; no value object when neither is registered.
  void Create(const TClasse* classeProprietaire, const std::string& libelle, const std::string& nomDuType,
              uint8_t type, const TClasse* classe, bool stockee) override;

  TCustomParametre* Valeur() const { return valeur_.get(); }

  // The property description, then the value as an object with the same format. The value
  // read must be a parameter, or nil.
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

  // Adds the line "Parametre" = the value's short text ("NIL" without a value).
  std::string TracerProprietes(TCustomTraceur* traceur) override;

 protected:
  std::unique_ptr<TCustomParametre> valeur_;
};

class TListeParametresPublies : public TListeProprietesPubliees {
  VELCOR_CLASSE(TListeParametresPublies, TListeProprietesPubliees)
 public:
  TListeParametresPublies() { classeElement_ = &TParametrePublie::ClasseStatique(); }
  // A nullptr element class is TParametrePublie.
  TListeParametresPublies(const TClasse* classeDecrite, const TClasse* classeElement);
  // Frees every item.
  ~TListeParametresPublies() override;

  TParametrePublie* Item(int32_t position) const;
  // The value object of item i, or nullptr.
  TCustomParametre* Parametre(int32_t position) const;
};

// A network parameter: which modes it travels in, and in which format.
class TParametrePublieReseau : public TParametrePublie,
                               public ISerialisationRequete,
                               public ISerialisationReponse,
                               public IContenuObjet {
  VELCOR_CLASSE(TParametrePublieReseau, TParametrePublie)
 public:
  // One entry: no mode, no format.
  TParametrePublieReseau();

  // Kind 1: requests only; 2: responses only; 3: both; each with `format` (nullptr for the
  // value's plain form). Any other kind changes nothing.
  void DefinirTransmission(int32_t genre, const TClasse* format);
  // Whether the parameter travels in `mode`, and its format there (nullptr: plain).
  bool Transmis(const TClasse* mode) const;
  const TClasse* FormatDuMode(const TClasse* mode) const;

  // With a mode the parameter is marked for, the mode class writes it (for the two modes:
  // EcrireRequete or EcrireReponse); nothing otherwise.
  void Serialize(IFormatter& formateur, const TClasse* mode) override;
  void Deserialize(IFormatter& formateur, const TClasse* mode) override;

  void EcrireRequete(IFormatter& formateur) override;
  void LireRequete(IFormatter& formateur) override;
  void EcrireReponse(IFormatter& formateur) override;
  void LireReponse(IFormatter& formateur) override;
  void EcrireReference(IFormatter&) override {}
  void LireReference(IFormatter&) override {}
  void EcrireContenu(IFormatter& formateur) override;
  void LireContenu(IFormatter& formateur) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  // The value's body; a parameter without a value cannot travel.
  void EcrireValeur(IFormatter& formateur, const TClasse* format);
  void LireValeur(IFormatter& formateur);

  TAssociationClasseClasse transmission_;
};

class TListeParametresPubliesReseau : public TListeParametresPublies {
  VELCOR_CLASSE(TListeParametresPubliesReseau, TListeParametresPublies)
 public:
  TListeParametresPubliesReseau() { classeElement_ = &TParametrePublieReseau::ClasseStatique(); }
  // A nullptr element class is TParametrePublieReseau.
  TListeParametresPubliesReseau(const TClasse* classeDecrite, const TClasse* classeElement);

  TParametrePublieReseau* Item(int32_t position) const;

  // Each item with the mode, in list order, without a count; nothing without a mode.
  void Serialize(IFormatter& formateur, const TClasse* mode) override;
  void Deserialize(IFormatter& formateur, const TClasse* mode) override;
};

void InitialiserModuleParametresPublies();
