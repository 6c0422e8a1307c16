#pragma once
// The special notices (print numbers 1 to 5, one per kind: a teacher's absence, a make-up session,
// a room reservation, a schedule change, another event): the screen with its kind, options,
// comment, period and absent teachers, and the rows of its two layouts (one course per page as
// label and value lines, or one table with the comment at the foot of every page).
//
// Options, in the screen's area of the record of the kind's print number (offsets from byte 1004):
//   0 kind (0..4) | 1 one course per page | 2 memo | 3 type | 4 comment (0/1) |
//   5 comment: length byte (<= 250) and up to 250 single-byte characters
// Byte 0 of the record of print number 1 also holds the last kind chosen. Example, the room
// reservation with the type and the comment "Salle B": 02 00 00 01 01 07 'S' 'a' 'l' 'l' 'e' ' ' 'B'.
// A kind read outside 0..4 is 0; a length byte above 250 reads as 250.
//
// The absent teachers are those of the printable courses of the opening: each one ticked, absent
// over the whole period until the user edits his weeks; a period change keeps only the weeks of
// the new period in everyone's absence, for good.

#include <QCollator>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "reports/lists/FicheImpression.h"
#include "reports/timetable/KvMemo.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace velcor::controls {
class TCustomDomaine;
class TObjetDomaine;
}  // namespace velcor::controls

namespace velcor::rapports {


inline constexpr int kNombreEtatsParticuliers = 5;
inline constexpr int32_t kLongueurCommentaireEtat = 250;
inline constexpr int32_t kLignesCommentaireEtat = 10;

struct OptionsEtatParticulier {
  uint8_t Genre = 0;
  bool UnCoursParPage = false, Memo = false, Type = false, Commentaire = false;
  std::string TexteCommentaire;  // single-byte code page
  bool operator==(const OptionsEtatParticulier&) const = default;
};
// The options area (`zone` at record byte 1004); reading checks the kind and the length.
void EcrireOctetsEtatParticulier(const OptionsEtatParticulier& o, uint8_t* zone);
OptionsEtatParticulier LireOctetsEtatParticulier(const uint8_t* zone);
// The memo's lines joined by CR LF, kept to 250 characters after each line.
std::string CommentaireDesLignes(const std::vector<std::string>& lignes);

// ---- Absent teachers

struct TypeEnseignantAbsent {
  uint8_t Coche = 1;
  uint8_t HorsPeriode = 1;
  uint32_t Enseignant = 0;
  std::string Nom;
  std::vector<uint32_t> Cours;  // sorted, no repeats
  TypeDomaineHebdomadaire Absence = kDomaineComplet;
  controls::TCustomDomaine* Editeur = nullptr;
  // The weeks his links to the listed courses have him, each over its course's weeks: a period
  // meets them exactly when one of those courses has him in it. Gathered with the list (or at the
  // first refresh for a teacher added alone), so that a period change reads no course again.
  TypeDomaineHebdomadaire Presence{};
  bool PresenceConnue = false;
};

class TListeProfAbsent {
 public:
  // The teachers of the courses (ranks of the course list index).
  explicit TListeProfAbsent(const std::vector<int32_t>& rangsCours);
  ~TListeProfAbsent();
  void Remplir(const std::vector<int32_t>& rangsCours);
  void ActualiserPeriode(const TypeDomaineHebdomadaire& periode);
  bool ExisteEnseignant(uint32_t enseignant) const;
  void AjouterEnseignant(uint32_t enseignant, uint32_t cours, const std::string& nom);
  // Index 1: teachers with a course in the period first, then by name. Rank from 0.
  void Positionner(int32_t rang);
  bool EstCoche() const;
  void FixerCoche(bool coche);
  std::string NomEnseignant() const;
  uint32_t Enseignant() const;
  const std::vector<uint32_t>& ListeCours() const;
  TypeDomaineHebdomadaire& Absence();
  controls::TCustomDomaine*& EditeurAbsence();
  int32_t NombrePresents() const;
  bool AucunCoche() const;
  void MasquerEditeurs();
  int32_t Nombre() const { return static_cast<int32_t>(enseignants_.size()); }

 private:
  void Trier();
  std::vector<TypeEnseignantAbsent> enseignants_;
  std::vector<QCollatorSortKey> cles_;  // each name's collation key, made once, in enseignants_' order
  std::vector<std::size_t> index1_;
  std::size_t courant_ = 0;
};

// ---- Rows

enum UTypeGenreAImprimer : uint8_t {
  TousLesProfesseurs, ProfesseurCourant, AbsenceProf, Diplome, Matiere, Date, Horaire, Salle, Memo, TypeCours,
  Commentaire
};

inline constexpr uint8_t kLigneEtatVide = 0, kLigneEtatDonnee = 2, kLigneEtatCommentaire = 3;
struct TypeLigneEtatParticulier {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Libelle[51];
  uint8_t Valeur[256];
  uint8_t Colonnes[8][71];  // teacher, diploma, subject, period, schedule, room, memo, type
  uint8_t Cadre;
};

// The day, start and end of the current course, or "not placed".
std::string TexteHoraireCours();
// One line per run of consecutive weeks, between the days of the course's first and last slots.
std::vector<std::string> TextesPeriodes(TypeDomaineHebdomadaire semaines, bool unCoursParPage);
// The item's label followed by " :".
std::string LibelleElement(UTypeGenreAImprimer e);

class TFicheImpEtatsParticuliers : public listes::TFicheImpression {
 public:
  TFicheImpEtatsParticuliers();
  ~TFicheImpEtatsParticuliers() override;

  const char* CleTitreFenetre() const override { return "EcrImpEtatsParticuliersTitreFenetre"; }
  const char* CleTitrePage() const override;
  int32_t Largeur() const override { return 655; }
  int32_t Hauteur() const override { return 675; }
  void FormCreate() override;
  void DonnerNombres() override;
  void LectureDesParametresOptionnels(const uint8_t* zone) override;
  void EcritureDesParametresOptionnels(uint8_t* zone) const override;
  bool EspaceInsuffisant(uint32_t lignesParPage) const override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  OptionsEtatParticulier Options;
  TypeDomaineHebdomadaire Periode{};
  TListeProfAbsent* ListeProf() const { return liste_.get(); }

  // Kind and options from the records (the screen reopens on the last kind chosen).
  void LireOptions();
  void EcrireOptions();
  // The options alone, without the panel's settings (the screen closing).
  void EcrireOptionsEcran();
  void EcrireDernierEtat();
  // A kind's radio button: the kind left stored, the new one read with its panel settings.
  void ChangerGenre(uint8_t genre);
  void ChangerPeriode(const TypeDomaineHebdomadaire& periode);

  // The printable courses (ranks of the course list index, sorted).
  std::vector<int32_t> ListerCoursEtats() const;
  bool CoursImprimableEtat() const;
  std::vector<std::string> TextesElement(UTypeGenreAImprimer e) const;
  std::vector<UTypeGenreAImprimer> OrdreElements() const;
  // The rows of the last fill (row n at n - 1) and the measured widths.
  const std::vector<TypeLigneEtatParticulier>& LignesRemplies() const { return lignes_; }
  double LargeurLibelles = 0, LargeurPeriode = 0, LargeurHoraire = 0;
  std::array<double, 8> LargeursColonnes{};
  std::vector<int> ColonneElement() const;
  void CalculerLargeursColonnes();

  // ---- Widgets (made by the window's preparation; nil without a window)
  std::array<QRadioButton*, kNombreEtatsParticuliers> RadioGenres{};
  QCheckBox* CBUnCoursParPage = nullptr;
  QCheckBox* CBMemo = nullptr;
  QCheckBox* CBType = nullptr;
  QCheckBox* CBCommentaire = nullptr;
  TKvMemo* MemoCommentaire = nullptr;
  QGroupBox* GroupBoxDefinitionAbsence = nullptr;
  controls::TObjetDomaine* DomaineImp = nullptr;
  QWidget* ListeProfAbsents = nullptr;
  listes::TQRVCLImprimante* PanneauFenetre = nullptr;
  void AfficherOptions();
  void MemoCommentaireExit();
  void OublierFenetre();

 private:
  bool TientSurLaPage(uint32_t k) const;
  void CompleterPage();
  bool PageComplete() const;
  void AjouterLignesVides(uint32_t k);
  TypeLigneEtatParticulier& NouvelleLigneEtat(uint8_t genre);
  void AjouterBlocElement(UTypeGenreAImprimer e);
  void AjouterFicheCours();
  uint32_t HauteurBlocCommentaire() const;
  void AjouterBlocCommentaire();
  void FermerPage();
  void AjouterLignesCoursTableau();
  void RemplirAbsencesParPage();
  void RemplirAbsencesTableau();
  void Mesurer();
  std::unique_ptr<TListeProfAbsent> liste_;
  std::vector<TypeLigneEtatParticulier> lignes_;
  uint32_t n_ = 0;
  bool ligneDonneeEcrite_ = false;
  int32_t absentCourant_ = -1;
};

// Fichier > "Imprimer les états particuliers"; the screen while it is shown.
void ImprimerEtatsParticuliers();
extern TFicheImpEtatsParticuliers* FicheEtatsParticuliersOuverte;

}  // namespace velcor::rapports
