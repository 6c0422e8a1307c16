#pragma once
// Sending a base to the support service: a form collects the description of the problem and the
// sender's particulars, the base is zipped into the support folder and an HTML mail carrying the
// archive goes out through the e-mail account.
//
// `TEnvoiBaseAssistance` is the form's logic, which a test drives without a window: the
// description with its defaults, the fields as the user leaves them, the check made when the
// form closes with OK, and the sending (open base saved, archive written, mail sent, outcome
// told). `TFicheEnvoieBaseAsssitance` only shows the description and forwards what is typed.
// Typed texts go into the mail HTML-escaped (shell/EnvoiBaseAssistance.h); header values stay on
// one line (publication/CourrierHTML.h).

#include <functional>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "exchange/EcrZip.h"
#include "shell/EnvoiBaseAssistance.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velcor::echange {

struct EnvironnementEnvoi {
  // Texts, the open base and the archive's work (EcrZip).
  EnvironnementZip Zip;
  // A base was received from the data server during this connection (its copy is sent).
  std::function<bool()> BaseRecue;
  // The open base's establishment name.
  std::function<std::string()> NomEtablissement;
  // The program's version record and its text in the mail.
  std::function<reseau::TypeVersion()> Version;
  std::function<std::string()> TexteVersion;
  // One HTML mail through the e-mail account (publication's EnvoyerCourrierHtml).
  shell::EnvoyeurMailHtml EnvoyerMail;
};

// The support folder (the text of "EcrAffEnvoiBaseAssitanceRepertoire", ending with its
// separator), made with its parents when missing and readable by its owner only; false when it
// cannot be, or when it is a link or a folder of another user (what another local user could
// have planted there would receive the base).
bool PreparerDossierAssistance(const std::function<std::string(const char*)>& traduire);
// Where the program's support folder lies: a relative text is taken inside the user's cache
// folder ($XDG_CACHE_HOME, else ~/.cache), never in a folder every user shares; an absolute text
// is kept. Empty when the user has no cache folder.
std::string DossierAssistanceUtilisateur(const std::string& texte);

class TEnvoiBaseAssistance {
 public:
  explicit TEnvoiBaseAssistance(EnvironnementEnvoi env);

  // The fields of the form, in the order of the check.
  enum class Champ { Aucun, Base, Description, Etablissement, Expediteur, Telephone, Contact, Destinataire };

  shell::TypeInfosEnvoiBase Infos;

  // FormCreate: the defaults, the support folder made ("EcrMenusPbEcritureSurC" when it cannot
  // be; the form opens anyway).
  void Initialiser();
  std::string Texte(const char* cle) const;
  // The explanation's key, and whether the base choice shows (not for a base received from the
  // server, whose copy is sent).
  const char* CleCommentaire1() const;
  bool ChoixBaseVisible() const;

  // The base to send as typed: kept when it names an existing file; otherwise the message
  // "EcrAffEnvoiBaseAssistanceVerifiezNom" and false.
  bool SaisirBase(const std::string& nom);
  // The open dialog of bases, starting at the name already given: the file chosen becomes the
  // base to send (true).
  bool Parcourir(const std::string& donne);
  void SaisirDescription(std::vector<std::string> lignes);
  void SaisirEtablissement(const std::string& texte) { Infos.NomEtablissement = texte; }
  void SaisirExpediteur(const std::string& texte) { Infos.NomExpediteur = texte; }
  // Stored without any blank.
  void SaisirTelephone(const std::string& texte);
  void SaisirContact(const std::string& texte) { Infos.NomContact = texte; }
  void SaisirDestinataire(const std::string& texte) { Infos.Destinataire = texte; }
  void SaisirLigneDirecte(bool directe) { Infos.GenreTelephone = directe ? 1 : 0; }
  // The telephone as shown: padded with blanks to 12 characters, empty for none.
  std::string TelephoneAffiche() const;

  // FormCloseQuery with OK: Aucun when the description is complete; else the first missing
  // field, its message shown ("EcrAffEnvoiBaseAssistanceLaBaseDeDonnees" for the base,
  // "EcrAffEnvoiBaseAssistanceUnDesChamps" for the others).
  Champ VerifierFermeture();

  // The archive of the sending: the support folder and the base's file name with ".zip".
  std::string NomArchiveAssistance() const;
  // After OK: the open base saved when it is the one sent, the archive written (an existing one
  // replaced), the mail sent with it, and the outcome told. True when the mail went out.
  bool Envoyer();

 private:
  void Message(const std::string& texte, const std::string& titre) const;
  EnvironnementEnvoi env_;
};

class TFicheEnvoieBaseAsssitance : public controls::TFicheModale {
 public:
  explicit TFicheEnvoieBaseAsssitance(TEnvoiBaseAssistance& logique, QWidget* parent = nullptr);

  QLabel* Commentaire1 = nullptr;
  QLabel* Commentaire2 = nullptr;
  QLabel* LabelFichier = nullptr;
  QLineEdit* EditNomFichier = nullptr;
  QPushButton* BtnParcourir = nullptr;
  QLabel* LabelDescription = nullptr;
  QPlainTextEdit* MemoDescription = nullptr;
  QLabel* LabelNomEtablissement = nullptr;
  QLineEdit* EditNomEtablissement = nullptr;
  QLabel* LabelNomExpediteur = nullptr;
  QLineEdit* EditNomExpediteur = nullptr;
  QLabel* LabelTelephone = nullptr;
  QLineEdit* EditTelephone = nullptr;
  QRadioButton* RBDirect = nullptr;
  QRadioButton* RBStandard = nullptr;
  QLabel* LabelContact = nullptr;
  QLineEdit* EditContact = nullptr;
  QLabel* LabelMailDest = nullptr;
  QLineEdit* EditEmailDest = nullptr;
  QLabel* LabelObligatoire = nullptr;
  QPushButton* BtnValider = nullptr;
  QPushButton* BtnAnnuler = nullptr;

  // Copies the description into the controls.
  void Actualiser();
  // Copies the controls into the description (what leaving each field does).
  void Recueillir();
  void done(int r) override;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void BtnParcourirClick();
  QWidget* ControleDe(TEnvoiBaseAssistance::Champ champ) const;
  TEnvoiBaseAssistance& logique_;
};

// The whole sending: the form shown modally, then the sending when it closed with OK. True when
// the mail went out.
bool DemanderEnvoiBaseAssistance(const EnvironnementEnvoi& env, QWidget* parent = nullptr);

// The program's environment: EcrZip's, the data channel's received base, the base's
// establishment, this program's version, and the mail function given.
EnvironnementEnvoi EnvironnementEnvoiProgramme(shell::EnvoyeurMailHtml envoyerMail);
// Copies the open base received from the server to that file (an existing copy replaced); false
// when no copy was written, after its own message.
using CopieBaseRecue = std::function<bool(const std::string& copie)>;
// The loaded program's support sending (no password: its user is logged in): the support folder
// made ("EcrMenusPbEcritureSurC" when it cannot be); a base received from the server copied into
// it under the open base's file name, the copy the form sends; then the form (`demander`). Stops
// when the copy could not be written: the form would have no base to send.
bool EnvoyerBaseCouranteAssistance(const EnvironnementEnvoi& env, const CopieBaseRecue& copier,
                                   const std::function<bool(const EnvironnementEnvoi&)>& demander);
// The network module's copy of the open base under the wait window "EcrMenusCopieDeLaBase"; no
// room left shows "EcrMenusEspaceDisqueInsuffisant" under "EcrMenusEnvoiAssisntace".
CopieBaseRecue CopieBaseRecueProgramme();
// The start window's support sending: the password confirmed (a potential administrator), the
// support folder made ("EcrMenusPbEcritureSurC" when it cannot be), then the form. Filled into
// the start window's hook by the program, with its mail function.
void InstallerEnvoiBaseAssistance(shell::EnvoyeurMailHtml envoyerMail);

}  // namespace velcor::echange
