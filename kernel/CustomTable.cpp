#include "kernel/CustomTable.h"

#include <algorithm>
#include <set>
#include <utility>

#include "foundation/Arbre.h"
#include "kernel/ArrayOfChamp.h"
#include "kernel/Article.h"
#include "kernel/ChampInterface.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReference.h"
#include "kernel/ListeArticles.h"
#include "kernel/MarqueEnCours.h"
#include "kernel/NoeudReferentiel.h"
#include "kernel/Referencants.h"
#include "kernel/Referentiel.h"
#include "platform/core/Collation.h"
#include "platform/core/DocumentXml.h"

namespace {

TypeReferenceArticle ReferenceDe(TCustomTable* table, int32_t ligne) {
  TypeReferenceArticle r = ReferenceArticleNulle;
  r.NumeroArticle = ligne;
  r.Table = table;
  return r;
}

// The rows whose deletion is under way: a referencing row among them is not listed again.
TypeLignesEnCours& EnCoursDeSuppression() {
  static TypeLignesEnCours lignes;
  return lignes;
}

}  // namespace

TCustomTable::TCustomTable(const TClasseArticle& classeArticle, TBase* base, int32_t taillePage, bool transitoire)
    : classeArticle_(&classeArticle), base_(base), transitoire_(transitoire) {
  TReferentiel::EnregistrerClasse(classeArticle);
  const TListeChampsPublies& champs = classeArticle.Champs();
  for (int32_t p = 0; p < champs.NombreElements(); ++p) {
    TChampPublie* champ = champs.Champ(p);
    if (champ == nullptr) continue;
    std::unique_ptr<TCustomChamp> colonne;
    const TClasse* classe = champ->ClassePropriete();
    if (champ->Type() == tkClass && classe != nullptr && classe->HeriteDe(TArticle::ClasseStatique())) {
      colonne = std::make_unique<TChampReference>(champ->Libelle(), this, TClasseArticle::Trouver(*classe),
                                                  &taillePage, champ->ReferenceNulle(),
                                                  champ->RegleSuppressionReference(), champ->ReferenceIndexee());
    } else {
      const TClasseChamp* classeChamp = nullptr;
      if (champ->Type() == tkClass)
        classeChamp = &TChampObject::ClasseChampStatique();
      else if (champ->Type() == tkInterface)
        classeChamp = &TChampInterface::ClasseChampStatique();
      else
        classeChamp = TCustomChamp::ClasseDeType(champ->NomDuType());
      // A field of a type that no column class stores (a placeholder among them) has no column.
      if (classeChamp == nullptr || classeChamp->Creer == nullptr) continue;
      colonne.reset(classeChamp->Creer(champ->Libelle(), this, &taillePage, 0, false));
    }
    if (premiere_ == nullptr) premiere_ = colonne.get();
    colonnes_.push_back(std::move(colonne));
  }
  // Transient tables hold private copies: they are no table of any base, and registering
  // one would take the place of the class's table without base.
  if (!transitoire_) TReferentiel::EnregistrerTable(*this);
}

TCustomTable::~TCustomTable() { TReferentiel::RetirerTable(*this); }

TCustomChamp* TCustomTable::Colonne(int32_t position) const {
  if (position < 0 || position >= NombreColonnes()) return nullptr;
  return colonnes_[static_cast<size_t>(position)].get();
}

TCustomChamp* TCustomTable::ColonneNommee(const std::string& nom) const {
  for (const auto& c : colonnes_)
    if (velcor::platform::ComparerTexteSansCasse(c->Nom(), nom) == 0) return c.get();
  return nullptr;
}

bool TCustomTable::ArticleExiste(int32_t ligne) const { return premiere_ != nullptr && !premiere_->EstLibre(ligne); }

bool TCustomTable::CopierArticle(TCustomTable& source, int32_t ligneSource, int32_t ligne) {
  for (int32_t p = 0; p < NombreColonnes(); ++p) {
    TCustomChamp* colonne = Colonne(p);
    TCustomChamp* autre = source.Colonne(p);
    // A source of fewer columns (an ancestor's article) leaves the others as they are.
    if (autre == nullptr || colonne->AInfosAcces()) continue;
    colonne->CopierValeur(*autre, ligneSource, ligne);
  }
  return true;
}

bool TCustomTable::AssignerArticle(TArticle& article, int32_t& ligne) {
  if (article.Table() == nullptr) return false;
  // MaxInt stands for a new row: the values must not land on a row that does not exist.
  if (ligne == MaxInt && !NouvelArticle(ligne)) return false;
  return CopierArticle(*article.Table(), article.Ligne(), ligne);
}

void TCustomTable::Assigner(const TCustomTable& autre, TBase* base) {
  if (&autre == this) return;
  // A table given another base or class moves in the referential too, before its columns
  // are copied: copied references re-point at the base's tables, this one included.
  const bool deplacer = !transitoire_ && (base != base_ || autre.classeArticle_ != classeArticle_);
  if (deplacer) TReferentiel::RetirerTable(*this);
  base_ = base;
  classeArticle_ = autre.classeArticle_;
  if (deplacer) TReferentiel::EnregistrerTable(*this);
  TParametreAssignationChamp contexte(0, 0, const_cast<TCustomTable*>(&autre), this);
  TArrayOfChamp source(32, true, false);
  for (const auto& c : autre.colonnes_) source.Ajouter(c.get());
  TArrayOfChamp copie(32, true, false);
  std::vector<std::unique_ptr<TCustomChamp>> colonnes;
  try {
    copie.Assigner(source, &contexte);
  } catch (...) {
    // The columns copied so far belong to nobody yet.
    for (int32_t i = 0; i < copie.NombreTotalElements(); ++i)
      if (!copie.EstLibre(i)) delete copie.Element(i);
    throw;
  }
  for (int32_t i = 0; i < copie.NombreTotalElements(); ++i)
    if (!copie.EstLibre(i)) colonnes.emplace_back(copie.Element(i));
  classeArticle_ = autre.classeArticle_;
  colonnes_.swap(colonnes);
  premiere_ = colonnes_.empty() ? nullptr : colonnes_.front().get();
  libres_ = autre.libres_;
  nombreArticles_ = autre.nombreArticles_;
}

TypeReferenceArticle TCustomTable::Reference(int32_t ligne) {
  TypeReferenceArticle r;
  r.NumeroArticle = ligne;
  r.Table = this;
  return r;
}

bool TCustomTable::NouvelArticle(int32_t& ligne) {
  const int32_t candidat = libres_.empty() ? nombreArticles_ : libres_.back();
  if (candidat == MaxInt) {
    codeErreur_ = kTablePleine;
    return false;
  }
  if (!libres_.empty()) libres_.pop_back();
  for (auto& c : colonnes_) c->NouvelArticle(candidat);
  ++nombreArticles_;
  ligne = candidat;
  return true;
}

bool TCustomTable::DetruireArticle(int32_t numero) {
  const int32_t ligne = numero - 1;
  if (premiere_ == nullptr || numero <= 0 || premiere_->EstLibre(ligne)) {
    codeErreur_ = kArticleInexistant;
    return false;
  }
  for (auto& c : colonnes_) c->SupprimerArticle(ligne);
  libres_.push_back(ligne);
  --nombreArticles_;
  return true;
}

bool TCustomTable::ModifierArticle(TArticle& article, int32_t ligne) {
  if (!ArticleExiste(ligne)) {
    codeErreur_ = kArticleInexistant;
    return false;
  }
  const bool ok = AssignerArticle(article, ligne);
  if (!ok) codeErreur_ = kAssignationImpossible;
  return ok;
}

bool TCustomTable::ModifierTransitoire(TArticle& article, int32_t ligne) { return ModifierArticle(article, ligne); }

bool TCustomTable::EcrireArticle(int32_t numero, TArticle& article) {
  int32_t ligne = numero - 1;
  return AssignerArticle(article, ligne);
}

bool TCustomTable::Supprimer(TArticle& article) {
  const int32_t ligne = article.Ligne();
  return DetruireArticle(ligne == MaxInt ? MaxInt : ligne + 1);
}

bool TCustomTable::SupprimerNumero(int32_t numero) { return DetruireArticle(numero); }

std::string TCustomTable::MessageErreur() const {
  switch (codeErreur_) {
    case kArticleInexistant: return "CustomTable : Article inexistant";
    case kSuppressionImpossible: return "CustomTable : Suppression article impossible";
    case kAssignationImpossible: return "CustomTable : Assignation impossible";
    case kTablePleine: return "CustomTable : Table pleine";
    default: return std::string();
  }
}

int8_t TCustomTable::ComparerArticle(int32_t ligne, TArticle& article) {
  TCustomTable* autre = article.Table();
  for (int32_t p = 0; p < NombreColonnes(); ++p) {
    TCustomChamp* colonneAutre = autre != nullptr ? autre->Colonne(p) : nullptr;
    if (colonneAutre == nullptr) break;
    const int8_t r = Colonne(p)->Comparer(*colonneAutre, article.Ligne(), ligne, 0, 0);
    if (r != 0) return r;
  }
  return 0;
}

bool TCustomTable::DetruireReferencants(int32_t ligne) {
  if (!ArticleExiste(ligne)) {
    codeErreur_ = kArticleInexistant;
    return false;
  }
  const TypeReferenceArticle cible = ReferenceDe(this, ligne);
  // No row refers to it: nothing to re-point or to delete with it.
  if (!TReferentiel::AReferencants(cible)) return true;
  auto& enCours = EnCoursDeSuppression();
  const TMarqueEnCours marque(enCours, this, ligne);
  // The listing the row's deletion test made, when this is that deletion (TTable::Supprimer).
  TPartageReferencants* partage = TPartageReferencants::Ouvert(this, ligne);

  // Each referencing column's rule, column by column in the referential's order (the node's
  // columns first; transient tables are private copies, left alone): RSR_ValeurParDefaut rows
  // are re-pointed at once, RSR_Suppression rows are gathered and deleted once every column is
  // done, RSR_SuppressionInterdite rows are left.
  std::vector<std::pair<TCustomTable*, std::vector<int32_t>>> aSupprimer;
  for (TNoeudReferentiel* noeud = TReferentiel::Noeud(ClasseArticle()); noeud != nullptr; noeud = noeud->Pere()) {
    // A copy: nothing a re-pointing triggers can pull the list away.
    const std::vector<TChampReference*> colonnes = noeud->ColonnesReference();
    for (TChampReference* colonne : colonnes) {
      TCustomTable* table = colonne->Table();
      if (table == nullptr || table->EstTransitoire()) continue;
      if (colonne->RegleSuppressionReference() == RSR_Suppression) {
        std::vector<int32_t> lignes;
        if (partage == nullptr || !partage->Reprendre(colonne, lignes)) lignes = colonne->ListerReferencants(cible);
        if (!lignes.empty()) aSupprimer.emplace_back(table, std::move(lignes));
      } else if (colonne->RegleSuppressionReference() == RSR_ValeurParDefaut) {
        for (int32_t referencante : colonne->ListerReferencants(cible)) colonne->AffecterParDefaut(referencante);
      }
    }
  }
  for (const auto& [table, lignes] : aSupprimer) {
    for (int32_t referencante : lignes) {
      // A row whose deletion is under way is left to it; one that an earlier deletion of this
      // walk already took with it is done.
      if (enCours.contains(std::make_pair(static_cast<const TCustomTable*>(table), referencante))) continue;
      if (!table->ArticleExiste(referencante)) continue;
      if (!table->SupprimerNumero(referencante + 1)) {
        codeErreur_ = kSuppressionImpossible;
        return false;
      }
    }
  }
  return true;
}

TErreur* TCustomTable::VerifierReferences(int32_t ligne) {
  TErreur* racine = nullptr;
  for (const auto& c : colonnes_) {
    auto* colonne = dynamic_cast<TChampReference*>(c.get());
    if (colonne == nullptr || colonne->AccepteReference(colonne->Reference(ligne))) continue;
    if (racine == nullptr) racine = new TErreur("Erreur de r\xE8gle d'int\xE9grit\xE9 du champ r\xE9" "f\xE9rence");
    racine->AjouterFils(new TErreur("R\xE9" "f\xE9rence nulle non autoris\xE9" "e pour le champ " +
                                    std::string(classeArticle_->Nom()) + "." + colonne->Nom()));
  }
  return racine;
}

int32_t TCustomTable::CreerArticle(TCustomTable& table, TArticle& article) {
  article.DetacherOrigine();
  int32_t ligne = MaxInt;
  if (!table.AssignerArticle(article, ligne) || ligne == MaxInt) return MaxInt;
  article.Positionner(&table, ligne + 1, false);
  return ligne + 1;
}

void TCustomTable::Verifier(TypeOptionsVerification, TErreur*&) {}

std::string TCustomTable::TracerProprietes(TCustomTraceur*) { return std::string(); }
std::string TCustomTable::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TCustomTable::Tracer(bool detail, TCustomTraceur* traceur) {
  if (!TraceActive()) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->Ouvrir("classe", ClassName());
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += TracerProprietes(traceur);
  texte += TracerElements(detail, traceur);
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += traceur->Fermer("classe");
  return texte;
}

std::string TCustomTable::TexteCourt() {
  if (!TraceActive()) return std::string();
  // "élément(s)" in Windows-1252.
  return "Table de '" + std::string(classeArticle_->Nom()) + "' (" + std::to_string(nombreArticles_) +
         " \xE9l\xE9ment(s))";
}

std::string TCustomTable::TracerArticle(int32_t ligne, TCustomTraceur* traceur) {
  if (!TraceActive() || !ArticleExiste(ligne)) return std::string();
  if (traceur == nullptr) traceur = ObtenirTraceurParDefaut();
  std::string texte = traceur->Ouvrir("classe", classeArticle_->Nom());
  traceur->SetNiveau(traceur->Niveau() + 1);
  for (const auto& c : colonnes_) texte += traceur->EcrirePaire(c->Nom(), c->ValeurEnTexte(ligne));
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += traceur->Fermer("classe");
  return texte;
}

std::string TCustomTable::TexteArticle(int32_t ligne) const {
  // A row whose text is being made shows as empty where a reference leads back to it, so that
  // rows referencing each other (or themselves) do not recurse without end.
  static TypeLignesEnCours enCours;
  const TMarqueEnCours marque(enCours, this, ligne);
  if (marque.DejaEnCours()) return std::string();
  std::string texte;
  for (size_t i = 0; i < colonnes_.size(); ++i) {
    if (i > 0) texte += " | ";
    texte += colonnes_[i]->ValeurEnTexte(ligne);
  }
  return texte;
}

void TCustomTable::ExporterXML(velcor::platform::NoeudXml& parent, int32_t, velcor::platform::NoeudXml*& sortie) {
  sortie = parent.AjouterElement("table");
  sortie->DefinirAttribut("classe", std::string(classeArticle_->Nom()));
}

void* TCustomTable::ObtenirInterface(const TGUID& iid) {
  if (iid == IVerifiable::IID) return DelegueV().Verifiable();
  if (iid == ITracable::IID) return DelegueV().Tracable();
  if (iid == IExportableXML::IID) return static_cast<IExportableXML*>(this);
  return TObjetAbonnant::ObtenirInterface(iid);
}
