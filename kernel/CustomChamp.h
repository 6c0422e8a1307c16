#pragma once
// A column of a kernel table: the values of one published field for every row, held by the
// column template (ChampModele.h) in a typed array indexed by row number. The base keeps the
// column's name, table, position and its own event, published when a row's value is removed
// or copied in. Column classes are reached through their descriptor (TClasseChamp: class,
// maker, type names); the column-type registry gives the column class that stores a type name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetAbonnant.h"
#include "foundation/Traceur.h"
#include "kernel/ArrayOfInteger.h"
#include "kernel/CustomArray.h"
#include "kernel/CustomParametre.h"
#include "kernel/ExportableXML.h"
#include "kernel/TypeDBNoyau.h"

class TCustomChamp;
class TCustomTable;
class TInfosAccesPourChamp;
class TListeArticles;

// The context of a column copy and of the copy of a table's columns: two integers handed
// through from the caller of the table copy (read by nothing here), the source table and the
// destination table, to which each copied column is bound.
class TParametreAssignationChamp : public TCustomParametre {
  VELCOR_CLASSE(TParametreAssignationChamp, TCustomParametre)
 public:
  TParametreAssignationChamp() = default;
  TParametreAssignationChamp(int32_t valeur1, int32_t valeur2, TCustomTable* source, TCustomTable* destination,
                             bool ramasser = false);

  int32_t Valeur1() const { return valeur1_; }
  int32_t Valeur2() const { return valeur2_; }
  TCustomTable* TableSource() const { return source_; }
  TCustomTable* TableDestination() const { return destination_; }

 private:
  int32_t valeur1_ = 0;
  int32_t valeur2_ = 0;
  TCustomTable* source_ = nullptr;
  TCustomTable* destination_ = nullptr;
};

// A column class: its class, its maker (name, table, creation argument ignored by every
// column, extra int32, owns-values flag) and its type names (empty for none).
struct TClasseChamp {
  const TClasse* Classe = nullptr;
  TCustomChamp* (*Creer)(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,
                         bool possedeValeurs) = nullptr;
  std::vector<std::string> (*NomsDeTypes)() = nullptr;
};

// Placed first in the body of a concrete column class.
#define VELCOR_CLASSE_CHAMP(NomClasse, NomParent)                                                   \
  VELCOR_CLASSE(NomClasse, NomParent)                                                               \
 public:                                                                                            \
  static const ::TClasseChamp& ClasseChampStatique() {                                              \
    static const ::TClasseChamp classe{                                                             \
        &ClasseStatique(),                                                                          \
        [](const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,       \
           bool possede) -> TCustomChamp* { return new NomClasse(nom, table, argument, entier, possede); }, \
        &NomClasse::NomsDeTypesStatique};                                                           \
    return classe;                                                                                  \
  }                                                                                                 \
  const ::TClasseChamp* ClasseChamp() const override { return &ClasseChampStatique(); }            \
                                                                                                    \
 private:
class TCustomChamp : public TObjetAbonnant, public IExportableXML, public TTracableParDelegue<TCustomChamp> {
  VELCOR_CLASSE(TCustomChamp, TObjetAbonnant)
 public:
  // Position = the table's number of columns now; event id: -2 in a transient table, else new.
  TCustomChamp(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,
               bool possedeValeurs);
  ~TCustomChamp() override;

  virtual const TClasseChamp* ClasseChamp() const { return nullptr; }
  static std::vector<std::string> NomsDeTypesStatique() { return {}; }
  // The first of the class's type names, empty when there is none.
  virtual std::string NomDeType() const;

  const std::string& Nom() const { return nom_; }
  void Renommer(const std::string& nom) { nom_ = nom; }
  TCustomTable* Table() const { return table_; }
  int32_t Position() const { return position_; }
  TypeEventId EventId() const { return eventId_; }
  // Derived values: a column whose field has an access path computes its values from the
  // path and keeps them, row by row, until a column on the path publishes a change.
  bool AInfosAcces() const { return infosAcces_ != nullptr; }
  TInfosAccesPourChamp* InfosAcces() const { return infosAcces_.get(); }
  // The access information is there and a column on its path changed.
  bool InfosAccesInvalides() const;
  // The row's derived value is not up to date.
  bool NonCalcule(int32_t ligne) const;

  virtual int32_t Nombre() const = 0;
  virtual bool EstReference() const { return false; }
  virtual bool EstLibre(int32_t ligne) const = 0;
  virtual int32_t PremierLibre() const = 0;
  virtual void Initialiser(int32_t ligne) = 0;
  virtual void NouvelArticle(int32_t ligne) = 0;
  // Frees the row's slot and publishes the column's event; true when the row held a value.
  virtual bool SupprimerArticle(int32_t ligne) = 0;
  virtual bool EstNul(int32_t ligne) = 0;
  // The other column's value at its row against this row's value: -1 when it sorts before,
  // 0 equal, +1 after; -2 when this row is free. EInvalidCast for a column of another class.
  virtual int8_t Comparer(TCustomChamp& autre, int32_t autreLigne, int32_t ligne, TypeCritere critere,
                          TypeCritere parametre) = 0;
  // Comparer without its class check, for callers that compare many rows: once Comparer has
  // accepted a column as the other, the direct comparison gives the same answers for it (with
  // the parameter 0). Nil when the column has none.
  using ComparaisonDirecte = int8_t (*)(TCustomChamp& colonne, TCustomChamp& autre, int32_t autreLigne,
                                        int32_t ligne, TypeCritere critere);
  virtual ComparaisonDirecte Directe() const { return nullptr; }
  // Stores the other column's value at its row into this row, then publishes the event.
  virtual void CopierValeur(TCustomChamp& autre, int32_t autreLigne, int32_t ligne) = 0;
  virtual bool ApresModification(int32_t /*ligne*/) { return true; }
  virtual void AvantModification(int32_t /*ligne*/, bool /*suppression*/) {}
  virtual TypeReferenceArticle Reference(int32_t /*ligne*/) const { return ReferenceArticleNulle; }
  // A new value array of the column's kind holding `nombre` null values.
  virtual std::unique_ptr<TCustomArray> CreerTableau(int32_t nombre) const = 0;
  // Puts this row's value at a rank of the array, or appends it when the rank does not exist.
  virtual void AjouterAuTableau(int32_t ligne, TCustomArray& tableau, int32_t position) const = 0;
  virtual std::string ValeurEnTexte(int32_t ligne) const = 0;

  // Copies. A new column of this column's class, bound to the context's destination table,
  // with this column's name, position and values (its own event id, like any new column).
  std::unique_ptr<TCustomChamp> Copier(const TParametreAssignationChamp& contexte) const;
  // Takes the source's name, position and extra integer and binds to the destination table;
  // the template copies the values too. EInvalidCast for a source of another class.
  virtual void Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte);
  // The row's value into a parameter of the column's kind, and back (publishing nothing).
  // EInvalidCast for a parameter of another kind.
  virtual void VersParametre(int32_t ligne, TCustomParametre& parametre) const = 0;
  virtual void DepuisParametre(int32_t ligne, const TCustomParametre& parametre) = 0;

  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerElements(bool detail, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detail, TCustomTraceur* traceur);
  virtual std::string TexteCourt();

  // "champ" with "nom" and, unless the mode is 2, "type" (the column's type name).
  void ExporterXML(velcor::platform::NoeudXml& parent, int32_t mode, velcor::platform::NoeudXml*& sortie) override;

  // The column-type registry, made by the unit's start and freed by its end. Registers every
  // type name of the class (in upper case); a name already registered keeps its first class.
  // Raises std::logic_error before the unit has started.
  static void EnregistrerClasseChamp(const TClasseChamp& classe);
  // The class registered for the name (compared in upper case), nullptr when none.
  static const TClasseChamp* ClasseDeType(const std::string& nomDeType);
  // The registry's entries in name order (for inspection).
  static std::vector<std::pair<std::string, const TClasseChamp*>> TypesEnregistres();

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
  // A blank column of this column's class in the table: the start of a copy.
  virtual std::unique_ptr<TCustomChamp> NouvelleColonne(TCustomTable* table) const;

  // The column that keeps the derived value of a row, and the row it keeps it at: the column
  // at this position in the table of the row's reference (for a transient copy, its origin).
  // nullptr when that column has no access information.
  TCustomChamp* ColonneDuCalcul(int32_t ligne, TypeReferenceArticle& reference) const;
  // Empties the computed rows when a column on the path changed.
  void OublierCalculsInvalides();
  void MarquerCalcule(int32_t ligne);
  void OublierCalcul(int32_t ligne);
  // The articles reached from the reference, and the column position read in them.
  TListeArticles* ArticlesAtteints(const TypeReferenceArticle& reference);
  int32_t NumeroChampFinal() const;
  // The column at `position` of the table of the list's article at `rang`, with that article's
  // row; nullptr past the list's end or without such a column.
  static TCustomChamp* ColonneArticle(const TListeArticles& liste, int32_t rang, int32_t position, int32_t& ligne);
  static int32_t NombreArticles(const TListeArticles& liste);

 private:
  std::string nom_;
  TCustomTable* table_;
  int32_t position_ = 0;
  int32_t entier_ = 0;  // carried with the column, read by nothing
  TypeEventId eventId_ = -2;
  std::unique_ptr<TInfosAccesPourChamp> infosAcces_;
  std::unique_ptr<TArrayOfInteger> calcules_;  // rows whose derived value is up to date
};

// Start and end of the unit: the column-type registry is made, then freed.
void InitialiserModuleCustomChamp();
void FinaliserModuleCustomChamp();
