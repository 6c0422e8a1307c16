#pragma once
// The sending of a base to the support service: the description of the base sent (filled by the
// sending dialog), its check, and the HTML mail composed from it. Every text a user typed goes
// into the mail HTML-escaped, so that a name or a description line cannot add markup or links
// to the mail the support service reads.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "network/transport/CommunicationTcp.h"

namespace velcor::shell {

inline constexpr char kClientSansReference[] = "00000";

struct TypeInfosEnvoiBase {
  std::string ReferenceClient = kClientSansReference;  // at most 5 characters
  reseau::TypeVersion Version{};
  std::string FichierBase;
  std::string PieceJointe;
  std::vector<std::string> Description;
  std::string NomEtablissement, NomExpediteur, Telephone;
  uint8_t GenreTelephone = 1;  // 1 direct line, 0 switchboard
  std::string NomContact;
  std::string Destinataire;
};

// What preparing the record reads of the program.
struct SourcesEnvoiBase {
  std::function<std::string(const char* cle)> Traduire;
  std::function<bool()> BaseChargee;
  std::function<std::string()> NomFichierBaseOuverte;  // the open base's file name
  std::function<bool(const std::string& chemin)> FichierExiste;
  std::function<std::string()> NomEtablissement;       // the loaded base's establishment
  std::function<reseau::TypeVersion()> VersionProduit;
};
TypeInfosEnvoiBase PreparerInfosEnvoiBase(const SourcesEnvoiBase& sources);

// 1 no base file, 2 no description, 3 no establishment, 4 no sender, 5 no telephone, 6 no
// recipient; 0 when all are there.
int VerifierInfosEnvoiBase(const TypeInfosEnvoiBase& infos, const std::function<bool(const std::string&)>& existe);

// & < > " escaped.
std::string EchapperHtml(const std::string& texte);

// The body lines of the mail (each ending with "<br>"); `texteVersion` is the product's version
// text.
std::vector<std::string> CorpsMailAssistance(const TypeInfosEnvoiBase& infos, const std::string& texteVersion,
                                             const std::function<std::string(const char* cle)>& traduire);

// The HTML mail of the e-mail settings: false when they cannot be prepared or the sending fails.
using EnvoyeurMailHtml = std::function<bool(const std::string& destinataire, const std::string& sujet,
                                            const std::vector<std::string>& lignes, const std::string& pieceJointe)>;
bool EnvoyerMailAssistance(const TypeInfosEnvoiBase& infos, const std::string& texteVersion,
                           const std::function<std::string(const char* cle)>& traduire, const EnvoyeurMailHtml& envoyer);

// Text routines of the sending dialog.
std::string SupprimerCaractere(std::string texte, char c);
std::string SupprimerBlancs(const std::string& texte);
// Padded with blanks to 12 characters; 12 blanks become empty.
std::string CompleterA12(const std::string& texte);

}  // namespace velcor::shell
