#pragma once
// The timetable report and its printable. `TImprimableEmploi` completes the grid printable with
// what a timetable grid shows besides its courses: the title (resource, dates, week numbers) sized
// to the block, the bands of printed weeks and months under it when the period is not one run of
// weeks, the availability marks of the cells, the text under the grid by resource kind (the hour
// recapitulation of a teacher, the composition of a grouping, the calendar periods of a diploma or a
// student) and the line repeated under every page header. `TRapportEmploi` is the report of one
// such printable over a grid source; the occupation report and the web publication derive from it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reports/grid/ImprimableGrille.h"

namespace velcor::rapports {

class TImprimableEmploi : public TImprimableGrille {
  VELCOR_CLASSE(TImprimableEmploi, TImprimableGrille)
 public:
  // Registers with the report; owns the source; options: a new TOptionsImprimableEmploi.
  TImprimableEmploi(TRapport* rapport, std::unique_ptr<TRessourcesGrilles> source);

  TOptionsImprimableEmploi& GetOptionsEmploi() { return *OptionsGrille; }
  void DefinirTextePied(const std::string& texte) { TextePied = texte; }

  void MesurerComplement(TBlocImpression& bloc, int32_t& hauteur, int32_t& colonnes) override;
  void ImprimerComplementGrille(TBlocImpression& bloc) override;
  void TexteComplementaire(int32_t, std::string& texte) override { texte.clear(); }
  void ImprimerTitre(TBlocImpression& bloc) override;
  // One line, `TextePied`, unless it is blank.
  void LignesPied(std::vector<std::string>& lignes) override;
  void ImprimerDisponibilites(bool heuresEnLignes, bool avantLignes, const TypeMatriceDisponibilitesOrdonnees& matrice,
                              TBlocImpression& bloc) override;

  // Sizes by the block width in tenths of a millimetre.
  void AjusterTailleTitre(int32_t largeur);
  void AjusterTailleCommentaire(int32_t largeur);
  void ImprimerSemainesNumeros(TBlocImpression& bloc);
  void ImprimerMoisAnnee(TBlocImpression& bloc);
  void ImprimerSemainesDates(TBlocImpression& bloc);
  void ImprimerMarqueDisponibilite(platform::Canevas& c, const platform::TRect& cellule, bool heuresEnLignes,
                                   std::string_view marque);
  void ImprimerMarqueOccupation(platform::Canevas& c, const platform::TRect& cellule, const TypeDisponibilitesOrdonnees& marques);
  int32_t HauteurRecapitulatif(TBlocImpression& bloc);
  void ImprimerRecapitulatif(TBlocImpression& bloc);
  int32_t HauteurComposition(TBlocImpression& bloc);
  void ImprimerComposition(TBlocImpression& bloc);
  int32_t HauteurPeriodesCalendrier(TBlocImpression& bloc);
  void ImprimerPeriodesCalendrier(TBlocImpression& bloc);
  // The lines of the composition of the current grouping wrapped to the block's width.
  std::vector<std::string> LignesComposition(TBlocImpression& bloc);
  // The calendar periods of the current entry, one a line.
  std::vector<std::string> LignesPeriodesCalendrier();

  std::string TextePied;

 private:
  // The label cell and the 52 week cells of a band.
  struct BandeSemaines {
    int32_t LargeurLibelle = 0, LargeurSemaine = 0, Debut = 0;
  };
  BandeSemaines Bande(const TBlocImpression& bloc) const;
  void PoliceCommentaire(platform::Canevas& c, int32_t points, bool gras) const;
  void EcrireCase(TBlocImpression& bloc, int32_t ligne, int32_t colonne, const std::string& texte);
  // Lines of the comment size under the grid: their height, and their drawing.
  int32_t HauteurLignes(size_t n) const;
  void ImprimerLignes(TBlocImpression& bloc, const std::vector<std::string>& lignes, bool avecNom);
};

class TRapportEmploi : public TRapport {
  VELCOR_CLASSE(TRapportEmploi, TRapport)
 public:
  // On the program's printer or on that one; the printable over the source, the weeks given to its
  // options. Derived reports make their printable by overriding CreerImprimable and calling
  // Construire from their constructor.
  TRapportEmploi(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TRessourcesGrilles> source);
  TRapportEmploi(platform::Imprimante& imprimante, const TypeDomaineHebdomadaire& semaines,
                 std::unique_ptr<TRessourcesGrilles> source);

  virtual TImprimableEmploi* CreerImprimable(std::unique_ptr<TRessourcesGrilles> source);
  // The first printable; the invalid-cast error (std::bad_cast) when it is of another class.
  TImprimableEmploi& GetImprimableEmploi() const;
  TOptionsImprimableEmploi& GetOptionsEtDomaine(TypeDomaineHebdomadaire& semaines) const;
  TOptionsImprimableEmploi& GetOptionsEtMois(uint16_t& mois) const;
  TOptionsImprimableEmploi& DefinirSemaines(const TypeDomaineHebdomadaire& semaines) const;
  uint8_t GenreRessources() const;

 protected:
  // Without a printable: the derived report calls Construire from its own constructor, where its
  // CreerImprimable is the one called.
  explicit TRapportEmploi(platform::Imprimante& imprimante) : TRapport(imprimante) {}
  void Construire(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TRessourcesGrilles> source);
};

}  // namespace velcor::rapports
