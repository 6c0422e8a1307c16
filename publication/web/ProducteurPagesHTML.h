#pragma once
// The static pages of a timetable publication: five page templates whose "<#" tags are replaced
// by translated texts, the resources and the images found in the publication folder, and the page
// that shows one image. Three kinds are published: teachers (0), diplomas with their TD and
// options (2, 3, 4) and rooms (5). Every link is relative; every page takes the root page's
// extension; every text from translations or data is escaped for HTML in US-ASCII.
//
// Image names, 25 characters: the kind's letter ("E" teacher, "D" class, "T" TD, "O" option,
// "S" room), the resource's number in ten digits, then the period code: "S" and the week set
// shifted right by one bit (week n is bit n-1) in 13 upper-case hexadecimal digits, or "M" and
// the month mask (month i is bit i-1) in 13 digits:
//   teacher 123, weeks 1 to 3 -> E0000000123S0000000000007; weeks 1 to 52 -> S + 13 "F";
//   week 52 alone -> S8000000000000; week 1 alone -> S0000000000001.
// The first 11 characters are the resource stem. A parameter file is named the same way with
// ".xml". A file whose name does not follow the scheme is not the program's and is skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Domaine.h"
#include "publication/web/NomFichierComplet.h"

namespace velcor::publication {

// The folder of each resource kind 0..5 (groups are not published).
inline constexpr const char* DossiersGenres[6] = {"enseignants", "", "diplomes", "diplomes", "diplomes", "salles"};
// The letter of a resource kind in the names; 0 for kind 1 and outside.
char LettreGenre(int genre);
// The kind whose pages hold that resource kind: 0, 2 (for 2, 3 and 4) or 5; -1 otherwise.
int GenrePublie(int genreRessource);

// The week set's value shifted right by one bit: week n is bit n-1.
uint64_t CodeSemainesPubliees(const TypeDomaineHebdomadaire& semaines);
// 13 upper-case hexadecimal digits.
std::string Hexa13(uint64_t valeur);
std::string NomPublie(char lettre, int32_t numero, bool parMois, const TypeDomaineHebdomadaire& semaines,
                      TypeEnsembleMois mois);

// A name read back (file name with its 4-character extension).
struct TypeNomPublie {
  int32_t Numero = 0;
  char Periode = 'S';  // 'S' weeks, 'M' months
  std::string Code;    // the 13 digits
  std::string Radical;  // the name without extension
};
// Empty when the name does not follow the scheme.
std::optional<TypeNomPublie> LireNomPublie(const std::string& nomFichier);

// Each "@code@" (a decimal character code between two "@") becomes that character.
std::string DecoderArobases(const std::string& texte);
// Escaped for HTML in US-ASCII, each line end as "<BR/>".
std::string TexteEnHtmlAvecBR(const std::string& texte);
TypeDomaineHebdomadaire DomaineDepuisHexa(const std::string& code);
TypeEnsembleMois MoisDepuisHexa(const std::string& code);

// One image or parameter file found in a kind folder.
struct TypeEmploiPublie {
  uint8_t Genre = 0;
  int32_t Ressource = 0;
  std::string NomFichier;  // without extension
  std::string Libelle;     // escaped for HTML
  std::string CodePeriode;
  double DateFichier = 0;
  TypeDomaineHebdomadaire Semaines{};
  TypeEnsembleMois Mois = 0;
  uint8_t Modifie = 0;
  uint8_t Affiche = 1;
  double Cle1 = 0, Cle2 = 0;
};

// A scan table, kept in the order of kind then label (without case, in the user's locale), ties
// in the order found.
class TTableEmploisPublies {
 public:
  void Inserer(TypeEmploiPublie e) { elements_.push_back(std::move(e)); }
  // Sorts into the label order; called once the scan has inserted everything.
  void Ordonner();
  const std::vector<TypeEmploiPublie>& Elements() const { return elements_; }
  TypeEmploiPublie& Element(int32_t i) { return elements_[static_cast<size_t>(i)]; }
  int32_t Nombre() const { return static_cast<int32_t>(elements_.size()); }

 private:
  std::vector<TypeEmploiPublie> elements_;
};

// The images of the folder, alive while pages are produced.
extern std::unique_ptr<TTableEmploisPublies> TableImagesPubliees;
void CreerTableImagesPubliees();
void LibererTableImagesPubliees();

// The kind folder of a publication root ("\" separators, as stored).
std::string DossierGenre(const TNomFichierCompletHTML& racine, int genre);
// The label of a published resource by the folder's kind: a teacher's name and first name, else
// the code and name joined by "-"; empty when it does not exist.
std::string LibelleRessourcePublie(int genre, uint32_t ressource);
// The same escaped for HTML, 250 characters at most.
std::string LibellePublie(int genre, uint32_t ressource);
// The record number of the resource of that unique number; 0 when none.
uint32_t RessourceDeNumero(int32_t numero);

// The files of a kind folder with that extension (".gif", ".xml") that follow the scheme and
// whose resource exists, into `table`; answers the count inserted. Without `libelles` (a count),
// the labels are left empty and the table unordered.
int32_t ScannerDossierPublie(const TNomFichierCompletHTML& racine, int genre, const std::string& extension,
                             TTableEmploisPublies& table, bool libelles = true);
int32_t ScannerImagesPubliees(const TNomFichierCompletHTML& racine, int genre);

class TProducteurPagesHTML {
 public:
  TProducteurPagesHTML(uint8_t genre, const TNomFichierCompletHTML& racine) : Genre(genre), NomFichierRacine(racine) {}

  void Produire();
  void EcrirePage(uint8_t genrePage, const std::string& chemin);
  // The lines of a template (0 root frameset, 1 banner, 2 kind frameset, 3 list, 4 period);
  // nothing above 4.
  void ChargerModele(uint8_t genrePage, std::vector<std::string>& lignes) const;
  void EcrirePagesRessources(uint8_t genre);
  void EcrirePageImage(const std::string& chemin, const std::string& nomImage, const std::string& renvois);
  std::string RemplacerBalise(const std::string& balise) const;

  uint8_t Genre;
  bool PeriodeUnique = false;
  const TNomFichierCompletHTML& NomFichierRacine;

 private:
  std::string Extension() const { return NomFichierRacine.Extension(); }
  std::string Liens() const;
  std::string Liste() const;
  std::string Periodes() const;
  std::string LibellePeriode(const TypeEmploiPublie& e) const;
  std::string FaireLibellePeriode(const TypeEmploiPublie& e) const;
  mutable std::unordered_map<std::string, std::string> libellesPeriodes_;
  size_t courant_ = 0;  // the current record of TableImagesPubliees
};

// Writes the whole file (created or emptied); false when it cannot be written.
bool EcrireFichierTexte(const std::string& chemin, const std::string& texte);

}  // namespace velcor::publication
