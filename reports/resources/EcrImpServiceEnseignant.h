#pragma once
// The services prints: the teaching-services table of the services window printed row for row,
// level for level, with the window's period, settings and column order; nothing is recomputed.
// This unit holds the teacher print (print number 20700) and the frame of the family: the diploma
// (EcrImpServiceDiplome.h), room (EcrImpServiceSalle.h) and subject (EcrImpServiceMatiere.h)
// prints are members of it that give their own values (`MembreServices`).
//
// The print list (catalogue kinds 19, 21, 23, 17) is prepared from the screen list at each opening:
// the text and taught columns printed and fixed in the window's order, the holidays column with
// the setting, the family duration columns made, shown or hidden after the setting (a family
// column is found by the family's record number, so that a subject family and a diploma family of
// one name keep a column each).
//
// Wide members (teachers, diplomas): a fixed block of text and taught columns on every page, the
// further columns ("right-hand") cut into groups of 5 (4 for diplomas), a family column giving one
// right-hand column per sub-family. Rows go in blocks of R (the rows per page); each block is
// printed once per group, so that a block's pages lie side by side, and a group with fewer columns
// is completed with empty cells. The teacher print ends with a totals row, for which the number of
// blocks is ceil((N + 1) / R). One-page members (rooms, subjects): every printed column on the page
// width, the printed text columns sharing the room of all of them.
//
// Rows: a print row per (block, group, service row) with its run and page flags, the texts of a
// service row held once for all its groups.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "columns/TablesColonnes.h"
#include "reports/lists/FicheImpression.h"
#include "screens/services/FicheAffichageServices.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionServicesEnseignants = 20700;
inline constexpr uint32_t kNumeroImpressionServicesDiplomes = 30700;
inline constexpr uint32_t kNumeroImpressionServicesSalles = 60700;
inline constexpr uint32_t kNumeroImpressionServicesMatieres = 10300;
// The level of the totals row.
inline constexpr int32_t kNiveauTotauxServices = 200;

// What a member of the family sets. Column numbers are the places of the identifiers in the view's
// column table (columns/TablesColonnes.cpp), 0 the dummy column.
struct MembreServices {
  uint8_t Vue = 1;
  colonnes::TypeGenreListe ListeEcran = 18, ListeImpression = 19;
  uint32_t Numero = kNumeroImpressionServicesEnseignants;
  const char* CleTitreFenetre = "EcrImpServiceEnseignantTitreFenetre";
  const char* CleTitrePage = "EcrImpServiceEnseignantTitrePage";
  int32_t TailleGroupe = 5;  // 0: one page width
  bool Totaux = true;
  bool RefuseVide = true;
  std::vector<int32_t> Textes;         // the text columns, heading first
  int32_t Enseignee = 5, Feries = 6;   // 0: none
  std::vector<int32_t> Durees;         // the other standard duration columns, in their order
  int32_t Masquee = 0;                 // a column never printed
  int32_t Ponderee = 8, Apport = 10, Ecart = 11;
  int32_t LargeurTexte = 200, LargeurDuree = 120;  // print widths, tenths of a millimetre
  // The family element kind of the family columns (0xFF none), from the settings.
  std::function<uint8_t()> GenreFamilles;
};
const MembreServices& MembreServicesEnseignants();

// One right-hand column of a wide member: its group and place (from 1), its family and sub-family
// record numbers (0 for a standard column), the earlier columns of its family in its group, its
// name ("family/sub-family" or the identifier) and, for a standard column, its number.
struct TypeColonneGroupe {
  int32_t Groupe = 0, Famille = 0, SousFamille = 0, Place = 0, Span = 0;
  std::string Nom;
  int32_t Numero = 0;
};

// The texts of one service row (or of the totals row), by column number, cut to their fields (13
// characters for the heading, 30 for names, 15 for durations), and of the right-hand columns.
struct TextesLigneService {
  std::array<std::string, 12> Colonnes;
  std::vector<std::string> Noms;
};

// A print row: 0 printed, 1 blank; its number from 1; the service row's level (200 the totals);
// the detail rows since the last level-2 row or page break; its texts (index, none for a blank row);
// last row of a page, run broken by a page break, first row after a page break.
struct TypeLigneImpService {
  uint8_t Type = 0;
  uint32_t Numero = 0;
  int32_t Niveau = 0;
  int32_t Serie = 0;
  int32_t Textes = -1;
  bool DernierePage = false, SerieRompue = false, PremiereApresSaut = false;
};

class TFicheimpServiceEnseignant : public listes::TFicheImpression {
 public:
  TFicheimpServiceEnseignant();
  ~TFicheimpServiceEnseignant() override;

  virtual const MembreServices& Membre() const { return MembreServicesEnseignants(); }

  const char* CleTitreFenetre() const override { return Membre().CleTitreFenetre; }
  const char* CleTitrePage() const override { return Membre().CleTitrePage; }
  int32_t Largeur() const override { return 494; }
  int32_t Hauteur() const override { return 360; }
  void FormCreate() override;
  // No choice of elements: every shown row of the service table is printed.
  void DonnerNombres() override { Panneau().RessourcesAffichage = false; }
  void AvantCalcul() override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;
  uint32_t NombreLignesRun() const override { return static_cast<uint32_t>(Lignes.size()); }
  void LireLigne(uint32_t ligne) override;

  // The print list prepared from the screen list (positions, flags, family columns), then the
  // print widths.
  void PreparerListeImpression();
  void InitialiserLargeursImpression();
  // The right-hand columns of the print list in groups (wide members).
  void ConstruireGroupesColonnes();
  // Whether a print-list column may leave the printed list, may move down or up.
  bool ColonneFixe(int32_t numero) const;
  bool ColonneDeplacable(uint32_t element) const;
  // The chooser's columns: the taught column's captions rewritten for the setting and stored.
  void RecrireTitresEnseignee();

  // The settings of the window the run prints with.
  bool JoursFeriesAPart = false;
  bool LibellesPonderation = false;
  std::string DateDebut, DateFin;

  // Values of the run.
  std::vector<TypeColonneGroupe> ColonnesGroupes;
  std::vector<int32_t> NombresParGroupe;  // the columns of each group
  std::vector<TextesLigneService> Textes;
  std::vector<TypeLigneImpService> Lignes;
  const TypeLigneImpService* Courante = nullptr;
  double Echelle = 1;
  int32_t ColonneApport = 0, ColonneEcart = 0;  // band columns of the contribution and its gap
  // The window's columns (identifiers in display order) and the families whose column is in the
  // print list, at the run's start.
  std::vector<std::string> IdentifiantsEcran;
  std::vector<uint32_t> FamillesPresentes;
  // A column's place in the window from 1 (the heading column), 100 when the window lacks it.
  int32_t PositionEcran(const std::string& identifiant) const;
  bool EstTexteColonne(int32_t numero) const;
  int32_t NombreGroupes() const { return static_cast<int32_t>(NombresParGroupe.size()); }

  // A print-list column: its record number, number and identifier, in print-list order.
  struct ColonneListe {
    uint32_t Enregistrement = 0;
    int32_t Numero = 0;  // -1 a family column
    std::string Identifiant;
    uint8_t Drapeaux = 0;
    uint32_t Famille = 0;
    int32_t LargeurImpression = 0;
  };
  std::vector<ColonneListe> ColonnesListe() const;
  // The print-list columns available and printed, by position.
  std::vector<ColonneListe> ColonnesImprimeesListe() const;

 protected:
  explicit TFicheimpServiceEnseignant(uint32_t numero);
  // The band of a page of a one-page member.
  void DefinirColonnesPageUnique(listes::TQRVCLBande& bande);
  bool EstTexte(int32_t numero) const { return EstTexteColonne(numero); }

 private:
  int32_t AjouterTextes(int32_t rang, bool totaux);
  void AjouterLigne(int32_t niveau, int32_t textes, int32_t dansBloc, int32_t lignesBloc, uint8_t type = 0);
  void CompleterPageServices();
  // The printed standard columns of the run with what their cells show.
  std::vector<std::pair<ColonneListe, services::ColonneService>> colonnesRun_;
  bool serieRompue_ = false, premiereApresSaut_ = false;
  int32_t serie_ = 0;
};

// The number of the identifier in a member's column table (0 when it has none).
int32_t NumeroColonneServices(const MembreServices& m, const std::string& identifiant);

// The services print of the window's view through the launcher (false when the window is not
// shown).
bool ImprimerServices(bool requeteSeule);
bool LancerFicheServices(bool requeteSeule, const std::function<std::unique_ptr<TFicheimpServiceEnseignant>()>& creer);

}  // namespace velcor::ressources
