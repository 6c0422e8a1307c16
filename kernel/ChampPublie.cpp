/*
 * Sets up a published field's reference attributes and its access path, either from a declared
 * property or from explicit arguments. Both ways run the base class's setup first and hand the
 * path to SetInfosAcces last, because that call turns stockee_ off and the base setup must not
 * come after it. The trace adds these attributes to the base class's text.
 */
#include "kernel/ChampPublie.h"

#include "kernel/InfosAcces.h"

TChampPublie::TChampPublie() = default;
TChampPublie::~TChampPublie() = default;

void TChampPublie::CreerDepuisInfo(const TClasse* classeProprietaire, const TDeclarationPropriete& info) {
  TProprietePubliee::CreerDepuisInfo(classeProprietaire, info);
  referenceIndexee_ = true;
  referenceNulle_ = true;
  regle_ = RSR_ValeurParDefaut;
  if (info.InfosAcces != nullptr) SetInfosAcces(info.InfosAcces());
}

void TChampPublie::Create(const TClasse* classeProprietaire, const std::string& libelle,
                          const std::string& nomDuType, uint8_t type, const TClasse* classe, bool stockee,
                          bool referenceIndexee, bool referenceNulle, TypeRegleSuppressionReference regle,
                          TInfosAcces* infosAcces) {
  TProprietePubliee::Create(classeProprietaire, libelle, nomDuType, type, classe, stockee);
  referenceIndexee_ = referenceIndexee;
  referenceNulle_ = referenceNulle;
  regle_ = regle;
  // A path wins over the stockee argument: with stockee true and a path given, the field ends up
  // not stored.
  if (infosAcces != nullptr) SetInfosAcces(infosAcces);
}

void TChampPublie::SetInfosAcces(TInfosAcces* infosAcces) {
  // Resetting to the pointer already held would delete the path and leave the field pointing at
  // freed memory.
  if (infosAcces == infosAcces_.get()) return;
  infosAcces_.reset(infosAcces);
  stockee_ = false;
}

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = TProprietePubliee::TracerProprietes(traceur);
  // The class library's boolean text: -1 for true.
  texte += traceur->EcrirePaire("ReferenceIndexee", referenceIndexee_ ? "-1" : "0");
  texte += traceur->EcrirePaire("ReferenceNulle", referenceNulle_ ? "-1" : "0");
  texte += traceur->EcrirePaire("RegleSuppressionReference", NomRegleSuppression(regle_));
  if (infosAcces_) texte += traceur->EcrirePaire("InfosAcces", infosAcces_->TexteCourt());
  return texte;
}
