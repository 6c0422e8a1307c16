/*
 * Draws one week grid of occupation marks per call and hooks that drawing into the timetable
 * report, whose factory method here returns the occupation printable; the rest of the print comes
 * from the base classes.
 */
#include "reports/timetable/ImprimableOccupation.h"

#include <typeinfo>

#include "reports/engine/DessinImp.h"

namespace velcor::rapports {

bool TImprimableOccupation::ImprimerBloc(TBlocImpression& bloc, bool) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  std::unique_ptr<TCoursDansGrille> grille = SourceGrilles->CreerCoursDansGrille(o);
  grille->Remplir(o, false);
  grille->Preparer(o);
  const bool avecPied = !o.PiedGrilles.empty();
  bloc.HauteurReservee = 0;
  bloc.HauteurUtilisee = 0;
  bloc.NombreLignes = 0;
  bloc.Colonnes = nullptr;
  TDessinImp::RemplirAgrandi(*bloc.Canvas, bloc.Zone, 50, platform::clWhite);
  ++DessinsGrille;
  ImprimerTitre(bloc);
  // The height of one comment line is kept back before the grid is drawn, so that room is left for
  // the foot, and the same height is given back once the foot is printed.
  if (avecPied) bloc.HauteurReservee = HauteurLignesCommentaire(1);
  ImprimerGrilleSelonSens(bloc, *grille);
  if (avecPied) {
    bloc.AllerAuPied();
    ColonnesGrille.LargeurPremiereColonne = 0;
    ColonnesGrille.DefinirNombreColonnes(1);
    bloc.DefinirColonnes(&ColonnesGrille);
    ImprimerPiedGrille(bloc);
    bloc.HauteurReservee -= HauteurLignesCommentaire(1);
  }
  SourceGrilles->MemoriserTexte(static_cast<uint32_t>(Rapport()->NombrePages()));
  Rapport()->Progresser();
  return true;
}

TRapportOccupation::TRapportOccupation(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TRessourcesGrilles> source)
    : TRapportOccupation(platform::ImprimanteDuProgramme(), semaines, std::move(source)) {}

TRapportOccupation::TRapportOccupation(platform::Imprimante& imprimante, const TypeDomaineHebdomadaire& semaines,
                                       std::unique_ptr<TRessourcesGrilles> source)
    : TRapportEmploi(imprimante) {
  // Called in this constructor's body, where virtual calls already reach this class's
  // CreerImprimable; during the base constructor they would still reach the base's.
  Construire(semaines, std::move(source));
}

TImprimableEmploi* TRapportOccupation::CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) {
  return new TImprimableOccupation(this, std::move(source));
}

TImprimableOccupation* TRapportOccupation::GetImprimableOccupation() const {
  TImprimable* p = GetImprimable(0);
  if (p == nullptr) return nullptr;
  // Casting to a reference makes a wrong class throw, where a pointer cast would give the same
  // nullptr as having no printable.
  return &dynamic_cast<TImprimableOccupation&>(*p);
}

}  // namespace velcor::rapports
