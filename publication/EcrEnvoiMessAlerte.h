#pragma once
// The alert e-mail of a course, from the course sheet's mail button: a subject and a text sent to
// the course's teachers, to the students of its classes, TD and options (when students are
// managed), or to both, during the active period. The recipients follow the course the sheet shows;
// each with an address gets one mail. The subject and text are the remembered ones of the mail
// window (EnvoiMail).
//
// After a sending the message says what happened: n / N sent ("Message envoyé"), n / N under the
// problem title when some mails were refused, the no-recipient text when there was nobody of that
// kind, the account's problem when it is not usable. Sending to both goes on to the students after
// the teachers unless the account is unusable.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/Domaine.h"
#include "publication/EnvoiMail.h"

struct TNoeudRessource;
struct TDescriptionCours;

namespace velcor::publication {

class TFicheEnvoiMessAlerte : public QDialog {
 public:
  TFicheEnvoiMessAlerte();

  QLabel* LabelTitre;
  QLabel* LabelObjet;
  QLineEdit* EditObjet;
  QPlainTextEdit* MemoCorpsMessage;
  QPushButton *ButtonEnvoyerEleve, *ButtonEnvoyerProfesseur, *ButtonEnvoyerProfesseurEleve, *ButtonFermer;
  QCheckBox* CheckBoxFermerFenetre;
  TMailAEnvoyer Mail;

  // The teachers of the nodes and the students of their classes, TD and options (students
  // managed), each node counting only when its weeks meet the period.
  void RemplirDestinataires(TNoeudRessource* premier, const TypeDomaineHebdomadaire& periode);
  bool EstActivable() const;
  bool DestinataireValideDisponible() const;
  // The subject and text read again, the buttons laid out for the recipients.
  void Preparer();
  void EnvoyerAuxEtudiants();
  void EnvoyerAuxEnseignants();
  void EnvoyerAuxDeux();

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  bool Commencer();
  // One kind sent under the wait window; its result, and the message's title and line.
  uint8_t EnvoyerAuGenre(bool enseignants, std::string& titre, std::string& ligne);
  void Terminer(const std::string& titre, const std::string& texte);
  int hauteur_ = 0;
};

// The message of a sending to one kind: its title and its line.
void MessageAlerte(uint8_t resultat, int32_t envoyes, int32_t total, bool enseignants, std::string& titre,
                   std::string& ligne);
// The course sheet's alert mail, filled by the program's wiring.
void InstallerMessageAlerte();
TFicheEnvoiMessAlerte* FicheEnvoiMessAlerte();

}  // namespace velcor::publication
