/*
 * Keeps object pointers in a column and lets the array's LibererElements setting decide who frees
 * them. For a derived column, ValeurReferencee builds a list or an array, the template passes it
 * to SetValeur, and the owning array frees it later. SetValeur and Assigner both test that setting
 * before they touch a value.
 */
#include "kernel/ChampObject.h"

#include "foundation/RamasseMiettes.h"
#include "kernel/ListeArticles.h"

template class TChampModele<TraitsObject, TArrayOfTObject>;

TChampObject::TChampObject(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,
                           bool possedeValeurs)
    : TChampModeleObject(nom, table, argument, entier, possedeValeurs) {
  // Replaces the array made by the base constructor while it is still empty, so a derived column
  // owns its results whatever possedeValeurs says.
  if (AInfosAcces()) valeurs_ = std::make_unique<TArrayOfTObject>(1024, true, true);
}

std::vector<std::string> TChampObject::NomsDeTypesStatique() { return {"TOBJECT"}; }

std::string TChampObject::ValeurEnTexte(int32_t) const { return "objet"; }

void TChampObject::Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte) {
  const auto& autre = velcor::platform::Transtyper<const TChampObject>(&source);
  if (!autre.valeurs_->LibererElements()) {
    TChampModeleObject::Assigner(source, contexte);
    return;
  }
  TCustomChamp::Assigner(source, contexte);
  auto valeurs = std::make_unique<TArrayOfTObject>(32, true, false);
  // Writing at the source's own indices keeps free rows free: with rows 0 and 2 taken, both get
  // nil and row 1 stays free.
  for (int32_t r = 0; r < autre.valeurs_->NombreElements(); ++r)
    valeurs->ModifierElement(nullptr, autre.valeurs_->IndiceDuRang(r));
  valeurs_ = std::move(valeurs);
}

void TChampObject::SetValeur(int32_t ligne, TObject* const& valeur) {
  if (valeurs_->LibererElements())
    if (IRamassable* ramassable = Supports<IRamassable>(valeur)) ramassable->NePlusRamasser();
  TChampModeleObject::SetValeur(ligne, valeur);
}

TObject* TChampObject::ValeurReferencee(TListeArticles& liste, int32_t position) const {
  int32_t ligne = MaxInt;
  TCustomChamp* premiere = ColonneArticle(liste, 0, position, ligne);
  if (premiere == nullptr) return nullptr;
  if (premiere->EstReference()) {
    liste.NePlusRamasser();
    return &liste;
  }
  const int32_t nombre = NombreArticles(liste);
  std::unique_ptr<TCustomArray> tableau = premiere->CreerTableau(nombre);
  // The array starts with one null value per article, so an article without a column leaves the
  // null at its position and the later ones do not shift.
  for (int32_t i = 0; i < nombre; ++i)
    if (TCustomChamp* colonne = ColonneArticle(liste, i, position, ligne)) colonne->AjouterAuTableau(ligne, *tableau, i);
  return tableau.release();
}

void InitialiserModuleChampObject() { TCustomChamp::EnregistrerClasseChamp(TChampObject::ClasseChampStatique()); }
