/*
 * Prepares the printed list of classes with their parts and options: which columns are offered,
 * what each row holds and how each cell is drawn. RemplirLigne copies the current resource into a
 * row as ready-made texts and flags, and DessinerValeur works from that row without going back to
 * the resources table. The presence view and the management by students influence both the offered
 * columns and the filled fields, through the functions VuePresence and GestionEleves.
 */
#include "reports/resources/EcrImpDiplomeListe.h"

#include <memory>

#include "data/base/CommandesParametresBase.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "kernel/Traduction.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/EcrAffDomaineDePresence.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

namespace {

// The entry is taken by position, so the order of the shared table matters: moving the diplomas'
// entry would give this sheet another list's settings.
const MembreListeRessources& MembreDiplomes() { return MembresListesRessources()[1]; }

// The comparison is on the characters, exact and case-sensitive; an empty list gives false.
bool Parmi(const std::string& id, std::initializer_list<const char*> ids) {
  for (const char* i : ids)
    if (id == i) return true;
  return false;
}

}  // namespace

// Both conditions are stored as functions, so they are evaluated at each use rather than frozen at
// construction. They can be replaced or emptied; users here test them first and take an empty one
// as false.
TFicheImpDiplomeListe::TFicheImpDiplomeListe()
    : TFicheImpRessourceListe(MembreDiplomes(), static_cast<int32_t>(sizeof(TypeLigneImpDiplome))),
      VuePresence([] { return ecrans::GenreDomaineDePresence() == kGenreClasse; }),
      GestionEleves([] { return Reglages.GestionParEleves != 0; }) {}

// Mode 1 counts all classes, whatever the extraction. Only classes are counted, since parts and
// options hang from one.
void TFicheImpDiplomeListe::FormCreate() {
  if (NombreRessourcesDuGenre(kGenreClasse, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

bool TFicheImpDiplomeListe::AvecComposantes() const { return shell::ZoneDonnees.DrapeauxListes[kGenreClasse]; }

// An empty result means that no rule here names the column. For example, ColClasseCursus gets
// false in the presence view and no answer outside it.
std::optional<bool> TFicheImpDiplomeListe::OffreColonne(const std::string& id) const {
  const bool presence = VuePresence && VuePresence();
  const bool eleves = GestionEleves && GestionEleves();
  // In the order the rules apply, the last one that names the column deciding.
  std::optional<bool> offre;
  if (id == "ColClassePresents") offre = presence;
  if (presence && Parmi(id, {"ColClasseCursus", "ColClasseFamille", "ColClasseEffectif", "ColClasseMHJ", "ColClasseMHH",
                             "ColClasseCalendrier", "ColClasseHE", "ColClasseLibelleLong", "ColClasseOccPeriode",
                             "ColClasseProprietaire", "ColClasseLiensEleve"}))
    offre = false;
  if (eleves) {
    if (Parmi(id, {"ColClasseEffCalcule", "ColClasseEffSaisi"})) offre = true;
    if (id == "ColClasseEffectif") offre = false;
    // The presence test keeps the earlier refusal: in that view the column stays false even with
    // management by students, and without it the column is offered.
    if (id == "ColClasseLiensEleve" && !presence) offre = true;
  } else {
    if (Parmi(id, {"ColClasseEffCalcule", "ColClasseEffSaisi", "ColClasseLiensEleve"})) offre = false;
    if (id == "ColClasseEffectif") offre = true;
  }
  return offre;
}

void TFicheImpDiplomeListe::Trier(uint8_t quel, bool rafraichir) { ecrans::TrierDiplomes(quel, false, rafraichir); }

// Reads the current record of TableRessources, which must already be on the resource to print.
// Fields skipped in the presence view keep what the row held on entry, so the row must arrive
// emptied.
void TFicheImpDiplomeListe::RemplirLigne(void* ligne) {
  auto* l = static_cast<TypeLigneImpDiplome*>(ligne);
  const TypeRessource& r = *TableRessources;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  l->Genre = 0;
  l->HorsEnseignement = r.HorsEnseignement;
  // Only one of the two is set: a text mark for black and white, the image flag otherwise. Column
  // 13 tests the flag first and falls back on the mark.
  if (NoirEtBlanc()) {
    if (r.HorsEnseignement != 0) EcrireChamp(l->MarqueHorsEnseignement, Marque);
  } else {
    l->ImageHorsEnseignement = r.HorsEnseignement;
  }
  EcrireChamp(l->Nom, LibelleGroupeOuPartie(false, ServicesTextes.ListeClassesAvecPartition(), false));
  EcrireChamp(l->Code, LireChaineCourte(r.Code, kLongueurCode));
  EcrireChamp(l->JoursPresence, TexteNombreJoursPresence());
  if (!(VuePresence && VuePresence())) {
    EcrireChamp(l->Occupation, TexteVolumeRessource(false, false));
    EcrireChamp(l->OccupationPeriode, TexteOccupationPeriodeRessource(false, false));
    // The fields under Classe are read for classes only; a part or an option gets an empty text
    // here.
    EcrireChamp(l->Cursus, r.Genre == kGenreClasse ? LibelleCursus(r.Classe.Cursus) : std::string());
    EcrireChamp(l->Famille, SousFamilleRessourceCourante(RangsFamillesAffichees));
    EcrireChamp(l->EffectifSaisi, TexteEffectifSaisi());
    EcrireChamp(l->EffectifCalcule, TexteEffectifCalcule());
    const std::string h = Traduire("SupConstH");
    EcrireChamp(l->MHJ, TexteMaxHeuresJour(false, false, h));
    EcrireChamp(l->MHH, TexteMaxHeuresHebdo(false, false, h));
    EcrireChamp(l->Calendrier, TexteCalendrierRessource());
    EcrireChamp(l->Proprietaire, LireChaineCourte(r.Proprietaire, kLongueurProprietaire));
    EcrireChamp(l->Identifiant, Rogner(LireChaineCourte(r.Identifiant, kLongueurIdentifiant)));
    EcrireChamp(l->LibelleLong, LibelleLongClasseDe(numero));
    // Selects the icon of column 18, and is copied only for a class under management by students.
    if (GestionEleves && GestionEleves() && r.Genre == kGenreClasse) l->LiensSelonEleves = r.Classe.LiensSelonEleves;
  }
  // Visibility is kept both as a value and as a text mark, and DessinerVisibilite receives the two
  // along with the black and white setting.
  l->Visible = VisibiliteRessourceDe(numero);
  EcrireChamp(l->MarqueVisible, l->Visible != 0 ? Marque : std::string());
  // The resource's kind is separate from the row's own Genre, set to 0 above. DessinerValeur uses
  // it to tell a class from its components.
  l->GenreRessource = r.Genre;
  l->Partition = static_cast<int32_t>(r.NumeroPartition);
  l->CouleurPartition = static_cast<int32_t>(CouleurPartitionCourante());
}

// The column number selects the field and its alignment: texts to the left, counts and hours to
// the right. A number without a case, such as 15, draws nothing.
void TFicheImpDiplomeListe::DessinerValeur(listes::TQRVCLBande& b, platform::Canevas& c, platform::TRect& r,
                                          int32_t numero, const void* ligne) {
  const auto& l = *static_cast<const TypeLigneImpDiplome*>(ligne);
  const auto texte = [&](const std::string& t, unsigned format) { listes::DessinerTexteColonne(b, c, r, t, format); };
  // True for a class, false for the parts and options listed under it; columns 1, 2 and 18 depend
  // on it.
  const bool tete = l.GenreRessource == kGenreClasse;
  switch (numero) {
    case 1:
      DessinerCelluleComposante(b, c, r, Champ(l.Code), tete, AvecComposantes(), false, l.GenreRessource,
                                static_cast<platform::TColor>(l.CouleurPartition));
      return;
    case 2:
      DessinerCelluleComposante(b, c, r, Champ(l.Nom), tete, AvecComposantes(), false, l.GenreRessource,
                                static_cast<platform::TColor>(l.CouleurPartition));
      return;
    case 3: texte(Champ(l.Cursus), kGauche); return;
    case 4: texte(Champ(l.Famille), kGauche); return;
    // Columns 5 and 6 share one field, the entered headcount; the calculated one is column 7.
    case 5:
    case 6: texte(Champ(l.EffectifSaisi), kDroite); return;
    case 7: texte(Champ(l.EffectifCalcule), kDroite); return;
    case 8: texte(Champ(l.MHJ), kDroite); return;
    case 9: texte(Champ(l.MHH), kDroite); return;
    case 10: texte(Champ(l.Occupation), kDroite); return;
    case 11: texte(Champ(l.OccupationPeriode), kDroite); return;
    case 12: texte(Champ(l.Calendrier), kGauche); return;
    case 13:
      // The dedicated image is used when the resources contain it, and the green tick otherwise.
      if (l.ImageHorsEnseignement != 0)
        listes::DessinerImageColonne(
            b, c, r, platform::ImageNommeeGardee(platform::ImageNommeeExiste("IMAGEHENSB") ? "IMAGEHENSB" : "COCHEVERTE"));
      else
        texte(Champ(l.MarqueHorsEnseignement), kCentre);
      return;
    case 14: texte(Champ(l.JoursPresence), kDroite); return;
    case 16: texte(Champ(l.LibelleLong), kGauche); return;
    case 17: texte(Champ(l.Proprietaire), kGauche); return;
    case 18:
      // Only a class shows an icon, chosen by LiensSelonEleves; a part or an option gets an empty
      // text.
      if (tete)
        listes::DessinerImageColonne(b, c, r, platform::ImageNommeeGardee(l.LiensSelonEleves != 0 ? "PETITEMAIN" : "ETUDIANT"));
      else
        listes::DessinerTexteColonne(b, c, r, std::string(), kCentre);
      return;
    case 19: DessinerVisibilite(b, c, r, NoirEtBlanc(), l.Visible, Champ(l.MarqueVisible)); return;
    case 20: texte(Champ(l.Identifiant), kGauche); return;
    default: return;
  }
}

// The launcher receives a function that creates the sheet rather than a sheet, so it decides when
// one is built and owns the result.
bool ImprimerListeDiplomes(bool requeteSeule) {
  return LancerImpressionListe(requeteSeule, [] { return std::make_unique<TFicheImpDiplomeListe>(); });
}

}  // namespace velcor::ressources
