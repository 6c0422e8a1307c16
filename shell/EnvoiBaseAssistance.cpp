/*
 * Prepares, checks and sends the mail that goes with a base file sent to support.
 * PreparerInfosEnvoiBase fills the record, VerifierInfosEnvoiBase names the first missing item,
 * and EnvoyerMailAssistance builds the HTML body and passes it to the sender it is given, without
 * repeating the check. Outside services arrive as callbacks, each tested before it is called.
 * Small text helpers close the file.
 */
#include "shell/EnvoiBaseAssistance.h"

#include <algorithm>

namespace velcor::shell {

TypeInfosEnvoiBase PreparerInfosEnvoiBase(const SourcesEnvoiBase& s) {
  // Without a translator the key itself serves as the text.
  auto t = [&s](const char* cle) { return s.Traduire ? s.Traduire(cle) : std::string(cle); };
  TypeInfosEnvoiBase infos;
  const bool chargee = s.BaseChargee && s.BaseChargee();
  // The translated directory text and the file name are joined as they are, with no separator
  // added.
  infos.FichierBase =
      chargee && s.NomFichierBaseOuverte ? t("EcrAffEnvoiBaseAssitanceRepertoire") + s.NomFichierBaseOuverte() : "";
  // The path survives only if the file exists. Otherwise it is cleared and the establishment name
  // stays empty, so the check that follows returns 1.
  if (!infos.FichierBase.empty() && s.FichierExiste && s.FichierExiste(infos.FichierBase)) {
    infos.NomEtablissement = s.NomEtablissement ? s.NomEtablissement() : std::string();
  } else {
    infos.FichierBase.clear();
  }
  if (s.VersionProduit) infos.Version = s.VersionProduit();
  // CorpsMailAssistance shows 1 as a direct line and any other value as a switchboard.
  infos.GenreTelephone = 1;
  infos.Destinataire = t("SupEnvoiBaseAssitanceEmailSAV");
  return infos;
}

// Returns 0 when complete, otherwise the number of the first failing item in this fixed order.
// With both the description and the telephone missing, the result is 2.
int VerifierInfosEnvoiBase(const TypeInfosEnvoiBase& i, const std::function<bool(const std::string&)>& existe) {
  if (i.FichierBase.empty() || !existe || !existe(i.FichierBase)) return 1;
  if (i.Description.empty()) return 2;
  if (i.NomEtablissement.empty()) return 3;
  if (i.NomExpediteur.empty()) return 4;
  if (i.Telephone.empty()) return 5;
  if (i.Destinataire.empty()) return 6;
  return 0;
}

// Reads each source character once, so the ampersands it inserts are not escaped again: a<b
// becomes a&lt;b.
std::string EchapperHtml(const std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (char c : texte) {
    switch (c) {
      case '&': sortie += "&amp;"; break;
      case '<': sortie += "&lt;"; break;
      case '>': sortie += "&gt;"; break;
      case '"': sortie += "&quot;"; break;
      default: sortie += c;
    }
  }
  return sortie;
}

std::vector<std::string> CorpsMailAssistance(const TypeInfosEnvoiBase& i, const std::string& texteVersion,
                                             const std::function<std::string(const char*)>& traduire) {
  auto t = [&traduire](const char* cle) { return traduire ? traduire(cle) : std::string(cle); };
  std::vector<std::string> l;
  if (!i.NomContact.empty()) l.push_back(t("SupEnvoiBaseAssistanceNomContact") + " " + EchapperHtml(i.NomContact) + "<br>");
  if (i.ReferenceClient != kClientSansReference)
    l.push_back(t("SupEnvoiBaseAssistanceClient") + " " + EchapperHtml(i.ReferenceClient) + "<br>");
  l.push_back(t("SupEnvoiBaseAssistanceVersion") + " " + EchapperHtml(texteVersion) + "<br>");
  l.push_back(t("SupEnvoiBaseAssistanceNomEtablissement") + " " + EchapperHtml(i.NomEtablissement) + "<br>");
  // The literal is split because a hex escape takes every hex digit after it, and the d of the
  // next part would be read as one.
  l.push_back(t("SupEnvoiBaseAssistanceNomExp\xE9" "diteur") + " " + EchapperHtml(i.NomExpediteur) + "<br>");
  l.push_back(t("SupEnvoiBaseAssistanceT\xE9l\xE9phone") + " " + EchapperHtml(i.Telephone) + " " +
              t(i.GenreTelephone == 1 ? "SupEnvoiBaseAssistanceDirect" : "SupEnvoiBaseAssistanceStandard") + "<br>");
  l.push_back("<br>");
  l.push_back("<br>");
  l.push_back(t("SupEnvoiBaseAssistanceDescription") + "<br>");
  l.push_back("<br>");
  for (const std::string& d : i.Description) l.push_back(EchapperHtml(d) + "<br>");
  return l;
}

bool EnvoyerMailAssistance(const TypeInfosEnvoiBase& i, const std::string& texteVersion,
                           const std::function<std::string(const char*)>& traduire, const EnvoyeurMailHtml& envoyer) {
  // Without a sender nothing is built and the call reports failure.
  if (!envoyer) return false;
  const std::string sujet =
      traduire ? traduire("SupEnvoiBaseAssistanceEnvoiAutomatique") : std::string("SupEnvoiBaseAssistanceEnvoiAutomatique");
  return envoyer(i.Destinataire, sujet, CorpsMailAssistance(i, texteVersion, traduire), i.PieceJointe);
}

// The text is taken by value, so the caller's string is unchanged.
std::string SupprimerCaractere(std::string texte, char c) {
  texte.erase(std::remove(texte.begin(), texte.end(), c), texte.end());
  return texte;
}

std::string SupprimerBlancs(const std::string& texte) { return SupprimerCaractere(texte, ' '); }

// Pads with spaces on the right: AB gets ten of them. Longer text is not cut, and an empty text,
// or one of up to twelve spaces, gives an empty string.
std::string CompleterA12(const std::string& texte) {
  std::string s = texte;
  if (s.size() < 12) s.append(12 - s.size(), ' ');
  return s == std::string(12, ' ') ? std::string() : s;
}

}  // namespace velcor::shell
