#pragma once
// The e-mail window of a list's people: from the teachers', students', diplomas' or groupings'
// page, a subject and a plain text sent to the people of the selected rows, of the extracted rows or
// of all rows (the teachers themselves, or the students of the listed students, diplomas with their
// TD and options, or groupings), or to the students picked in the students panel (the students mode
// of the groupings' or diplomas' page, else the students list under their list). The recipients
// are gathered when the window opens, each once; one mail goes to each with an address, and the
// result says how many of how many. The subject and text are remembered for the next window
// (EnvoiMail). The same unit holds the colour command of the selected subjects.
//
// Audiences: 1 teachers, 2 students, 3 students of groupings, 4 students of diplomas. Sets: 0 the
// selected rows, 1 the extracted rows, 2 all rows, 3 the students panel.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <string>

#include "publication/EnvoiMail.h"

namespace velcor::publication {

struct CompteEnsembleMail {
  int32_t Regroupements = 0, Diplomes = 0, TD = 0, Options = 0, Legende = 0;
};

class TFicheEnvoiMail : public QDialog {
 public:
  TFicheEnvoiMail();
  ~TFicheEnvoiMail() override;

  QLabel* LabelObjet;
  QLineEdit* EditObjet;
  QPlainTextEdit* MemoCorpsMessage;
  QGroupBox* GroupBoxDestinataire;
  QRadioButton* RadioButtonSelectionEtudiants;
  QRadioButton* RadioButtonRessource;
  QWidget* PanelSElExtTous;
  QLabel* LabelDescriptif;
  QRadioButton *RadioButtonSelection, *RadioButtonExtraction, *RadioButtonTout;
  QPushButton* ButtonProfesseurEleve;
  QPushButton* ButtonFermer;

  uint8_t Audience = 0;
  uint8_t Ensemble = 0;
  bool AvecParties = false;
  std::array<CompteEnsembleMail, 3> Comptes{};
  // Teachers of the selected, extracted and all rows; students of the same and of the panel.
  std::array<TListeDestinataireMail, 3> Enseignants{TListeDestinataireMail(kGenreDestinatairesEnseignants),
                                                    TListeDestinataireMail(kGenreDestinatairesEnseignants),
                                                    TListeDestinataireMail(kGenreDestinatairesEnseignants)};
  std::array<TListeDestinataireMail, 4> Etudiants{
      TListeDestinataireMail(kGenreDestinatairesEtudiants), TListeDestinataireMail(kGenreDestinatairesEtudiants),
      TListeDestinataireMail(kGenreDestinatairesEtudiants), TListeDestinataireMail(kGenreDestinatairesEtudiants)};

  // The captions and buttons for the audience, the first enabled set chosen.
  void Preparer();
  void ChoisirEnsemble(uint8_t ensemble);
  void ChoisirEtudiantsDuPanneau(bool panneau);
  // The description of a set of audiences 3 and 4.
  std::string DescriptionEnsemble(uint8_t ensemble) const;
  void ButtonProfesseurEleveClick();
  // The list the chosen set names.
  const TListeDestinataireMail& ListeChoisie() const;
};

// Asks before sending without subject (the box "Ne plus afficher ce message" turns the question
// off); true when sending may go on.
bool ConfirmerEnvoiSansObjet(const std::string& objet);
// The result message of a sending to teachers or students: its title (empty: none), and its text.
void MessageResultatEnvoi(uint8_t resultat, int32_t envoyes, int32_t total, bool enseignants, std::string& titre,
                          std::string& texte);

// The tool strip's mail command for what the data area shows: with `test`, whether it is available;
// without, the recipients gathered and the window shown when someone has an address (else
// "SupMailAucunDestinataireAvecAdresse"). True when available.
bool EnvoyerMailDonneesAffichees(bool test);
// The window gathered for an audience from the data area, not shown (the caller's to free).
std::unique_ptr<TFicheEnvoiMail> PreparerEnvoiMail(uint8_t audience);
// Editer > "Affecter une couleur...": the colour dialog on the current subject's colour, then that
// colour to every selected subject.
void AffecterCouleurMatieres();
// The mail command, the colour command and the menus' availability of the mail.
void InstallerEnvoiMail();

}  // namespace velcor::publication
