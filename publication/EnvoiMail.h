#pragma once
// What the mail windows send and remember, without a window: the recipient lists (teachers from
// the resource table, students from the student table, each held once and sorted), the sender that
// gives each recipient with an address one HTML mail through the account, the text of a plain
// message as HTML, the description of the recipients of a set, and the last subject and text the
// user wrote.
//
// Results of a sending: 0 the run went through, 1 no recipient of that kind, 2 the account is not
// usable (nothing is sent), 3 at least one mail was refused.
//
// The remembered message, "TSMel" + the user's code (3 characters at most) + ".txt" in the user's
// cache folder ($XDG_CACHE_HOME/Velcor), mode 0600, read only when it is a regular file of the user:
//   int32 length of the subject (little-endian) | the subject | int32 length of the text | the text
//   subject "Sortie", text "A 9h" -> 06 00 00 00 53 6F 72 74 69 65 04 00 00 00 41 20 39 68

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::publication {

inline constexpr uint8_t kGenreDestinatairesEnseignants = 0;
inline constexpr uint8_t kGenreDestinatairesEtudiants = 1;

inline constexpr uint8_t kEnvoiFait = 0;
inline constexpr uint8_t kEnvoiAucunDestinataire = 1;
inline constexpr uint8_t kEnvoiCompteInutilisable = 2;
inline constexpr uint8_t kEnvoiRefus = 3;

class TListeDestinataireMail {
 public:
  explicit TListeDestinataireMail(uint8_t genre) : genre_(genre) {}
  uint8_t Genre() const { return genre_; }
  void Vider() { elements_.clear(); }
  // Held once, in order of record number.
  void Ajouter(uint32_t numero);
  int32_t Nombre() const { return static_cast<int32_t>(elements_.size()); }
  // From 1; 0 outside.
  uint32_t Element(int32_t position) const;
  const std::vector<uint32_t>& Elements() const { return elements_; }
  // The members whose record exists and holds a non-empty address.
  int32_t NombreAvecAdresse() const;

 private:
  uint8_t genre_;
  std::vector<uint32_t> elements_;
};

// The address of a teacher (resource record) or a student (student record); empty when the record
// is absent. The tables' cursors are kept.
std::string AdresseDestinataire(uint8_t genre, uint32_t numero);

// Each line with "&", "<", ">" and '"' as entities and the characters outside Latin-1 as numeric
// entities, then "<BR>": a plain text arrives as it was typed.
std::vector<std::string> CorpsHtmlDuTexte(const std::vector<std::string>& lignes);

class TMailAEnvoyer {
 public:
  TListeDestinataireMail Enseignants{kGenreDestinatairesEnseignants};
  TListeDestinataireMail Etudiants{kGenreDestinatairesEtudiants};
  std::string Objet;
  std::vector<std::string> Corps;

  void ViderDestinataires();
  void AjouterEnseignant(uint32_t ressource) { Enseignants.Ajouter(ressource); }
  void AjouterEtudiant(uint32_t eleve) { Etudiants.Ajouter(eleve); }
  int32_t NombreEnseignants() const { return Enseignants.Nombre(); }
  int32_t NombreEtudiants() const { return Etudiants.Nombre(); }
  int32_t NombreEnseignantsAvecAdresse() const { return Enseignants.NombreAvecAdresse(); }
  int32_t NombreEtudiantsAvecAdresse() const { return Etudiants.NombreAvecAdresse(); }
  bool AEnseignantAvecAdresse() const { return NombreEnseignantsAvecAdresse() > 0; }
  bool AEtudiantAvecAdresse() const { return NombreEtudiantsAvecAdresse() > 0; }
  void SetCorps(const std::vector<std::string>& lignes) { Corps = lignes; }
  // One mail per member of that kind with an address; `nombre` the mails sent.
  uint8_t Envoyer(uint8_t genre, int32_t& nombre);
};

// The text of a set of recipients: the groupings, diplomas, TD and options (each when above 0 and
// when the parts are shown), then the students in brackets (a blank instead when nothing came
// before): "2 Regroupements (Aucun étudiant)".
std::string DecrireDestinataires(int32_t regroupements, int32_t diplomes, int32_t td, int32_t options, int32_t etudiants,
                                 bool avecParties);

// The remembered message's file, and its reading (false, fields as far as read, when it is absent,
// not a regular file of the user or cut short) and writing (created anew, mode 0600).
std::string FichierMessageMemorise();
bool LireMessageMemorise(std::string& objet, std::string& texte);
bool EcrireMessageMemorise(const std::string& objet, const std::string& texte);
// The file's bytes for a subject and a text, and back.
std::string OctetsMessageMemorise(const std::string& objet, const std::string& texte);
bool LireOctetsMessageMemorise(const std::string& octets, std::string& objet, std::string& texte);

}  // namespace velcor::publication
