/*
 * Prints the student list as a table in two stages, filling and drawing. The print choice gives a
 * list of student record numbers; filling moves the student table to one of them and copies its
 * texts and flags into a fixed-size row. Drawing later works from that row alone and does not read
 * the student table. The selection comes from the open list screen, while the other choices go
 * through a temporary row list sorted on the print's criteria.
 */
#include "reports/resources/EcrImpEleveListe.h"

#include <memory>

#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/common/ServicesEleves.h"
#include "screens/resources/TrisListes.h"
#include "screens/students/FicheListeEleves.h"
#include "screens/students/LignesListeEleves.h"

namespace velcor::ressources {

// The row size must be that of TypeLigneImpEleve, because RemplirLigne and DessinerValeur receive
// an untyped row and cast it to that type.
TFicheImpEleveListe::TFicheImpEleveListe()
    : TFicheImpRessourceListe(MembresListesRessources()[3], static_cast<int32_t>(sizeof(TypeLigneImpEleve))) {
  Selection = &ElevesSelectionnesListe;
}

std::vector<uint32_t> ElevesSelectionnesListe() {
  std::vector<uint32_t> eleves;
  const ecrans::TFicheListeEleves* f = ecrans::FicheListeEleves;
  // Without an open student list the selection is simply empty.
  if (f == nullptr) return eleves;
  // Selected rows are counted from 1. A row that gives student number 0 is left out, so the result
  // can be shorter than the number of selected rows.
  for (int n = 1; n <= f->ListeEleves->NombreSelectionnes(); ++n)
    if (const uint32_t e = f->Lignes.EleveDeLigne(f->ListeEleves->LigneSelectionnee(n)); e != 0) eleves.push_back(e);
  return eleves;
}

void TFicheImpEleveListe::FormCreate() {
  if (CompterEleves(1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEleveListe::DonnerNombres() {
  listes::TLogiqueImprimante& p = Panneau();
  p.DefinirNombreSelection(Selection ? static_cast<int32_t>(Selection().size()) : 0, true);
  // CompterEleves(2) feeds the extraction and CompterEleves(1) the whole list, the same count
  // FormCreate tests for having nothing to print.
  p.DefinirNombreExtraction(CompterEleves(2), true);
  p.DefinirNombreTout(CompterEleves(1), true);
}

std::vector<uint32_t> TFicheImpEleveListe::ElementsAImprimer() {
  const int choix = ChoixCourant();
  if (choix == listes::kChoixSelection) return Selection ? Selection() : std::vector<uint32_t>{};
  // Any choice other than selection, extraction or all prints nothing.
  if (choix != listes::kChoixExtraction && choix != listes::kChoixTout) return {};
  // A row list of the print's own, sorted on the print's two criteria.
  ecrans::TLignesListeEleves lignes;
  lignes.Remplir(choix == listes::kChoixExtraction);
  lignes.Trier(ecrans::CritereTriImpression(ecrans::GenreTri::Eleves, 0), ecrans::CritereTriImpression(ecrans::GenreTri::Eleves, 1));
  std::vector<uint32_t> eleves;
  eleves.reserve(static_cast<size_t>(lignes.Nombre()));
  for (int32_t i = 1; i <= lignes.Nombre(); ++i) eleves.push_back(lignes.EleveDeLigne(i));
  return eleves;
}

bool TFicheImpEleveListe::AllerAElement(uint32_t eleve) { return XiAllerA(TableEleves, eleve); }

// Looks the record up by its number and tests the result, where AllerAElement makes it the current
// one.
bool TFicheImpEleveListe::ElementPresent(uint32_t eleve) const { return XiEnregistrement(TableEleves, eleve) != nullptr; }

void TFicheImpEleveListe::SauverPositionsElements() { XiSauverPosition(TableEleves); }

void TFicheImpEleveListe::RestaurerPositionsElements() { XiRestaurerPosition(TableEleves); }

bool TFicheImpEleveListe::TablesOuvertes() const { return TableEleves != nullptr; }

void TFicheImpEleveListe::RemplirLigne(void* ligne) {
  auto* l = static_cast<TypeLigneImpEleve*>(ligne);
  // The current record is read without a check, so the table must be open and AllerAElement must
  // have succeeded for this student.
  const TypeEleve& e = *TableEleves;
  l->Genre = 0;
  EcrireChamp(l->Nom, NomEleveCourant());
  EcrireChamp(l->Prenom, PrenomEleveCourant());
  EcrireChamp(l->Naissance, TexteDateNaissanceEleve());
  EcrireChamp(l->Sexe, TexteSexeEleve(false));
  EcrireChamp(l->Classes, ecrans::ListeClassesEleveCourant());
  EcrireChamp(l->Majeur, TexteMajeurEleve());
  EcrireChamp(l->NumeroNational, NumeroNationalEleveCourant());
  EcrireChamp(l->Famille, LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleEleves], kFamilleEleves));
  EcrireChamp(l->Groupes, ecrans::ListeGroupesEleveCourant());
  // 60 is the text length of the row's field, which is declared with 61 bytes.
  EcrireChamp(l->Email, texte_court::Lire(e.Email, 60));
  EcrireChamp(l->Proprietaire, ProprietaireEleveCourant());
  EcrireChamp(l->Identifiant, Rogner(IdentifiantExterneEleveCourant()));
  // Kept in the row so that the name's colour can be chosen at drawing time without going back to
  // the student.
  l->AvecClasse = NombreClassesEleveCourant() > 0 ? 1 : 0;
  l->Visible = ServicesEleves.VisibiliteEleveCourant() ? 1 : 0;
  // Empty for a hidden student; the flag and the mark both go to DessinerVisibilite with the
  // black-and-white setting.
  EcrireChamp(l->MarqueVisible, l->Visible != 0 ? Marque : std::string());
}

void TFicheImpEleveListe::DessinerValeur(listes::TQRVCLBande& b, platform::Canevas& c, platform::TRect& r, int32_t numero,
                                        const void* ligne) {
  const auto& l = *static_cast<const TypeLigneImpEleve*>(ligne);
  const auto texte = [&](const std::string& t) { listes::DessinerTexteColonne(b, c, r, t, kGauche); };
  // These numbers identify columns and do not follow the order of the row's fields: the e-mail is
  // 12 here but comes before the owner in the row. A new column needs its own case, since an
  // unknown number draws nothing.
  switch (numero) {
    case 1:
      // Red italics for a student without class; black (italic) in black and white.
      DessinerTexteCouleur(b, c, r, Champ(l.Nom), kGauche, l.AvecClasse != 0 ? platform::clBlack : platform::clRed,
                           l.AvecClasse == 0);
      return;
    case 2: texte(Champ(l.Prenom)); return;
    case 3: texte(Champ(l.Naissance)); return;
    case 4: texte(Champ(l.Sexe)); return;
    case 5: texte(Champ(l.Classes)); return;
    case 6: texte(Champ(l.Majeur)); return;
    case 7: texte(Champ(l.NumeroNational)); return;
    case 8: texte(Champ(l.Famille)); return;
    case 9: texte(Champ(l.Groupes)); return;
    case 10: texte(Champ(l.Proprietaire)); return;
    case 11: DessinerVisibilite(b, c, r, NoirEtBlanc(), l.Visible, Champ(l.MarqueVisible)); return;
    case 12: texte(Champ(l.Email)); return;
    case 13: texte(Champ(l.Identifiant)); return;
    default: return;
  }
}

bool ImprimerListeEleves(bool requeteSeule) {
  return LancerImpressionListe(requeteSeule, [] { return std::make_unique<TFicheImpEleveListe>(); });
}

}  // namespace velcor::ressources
