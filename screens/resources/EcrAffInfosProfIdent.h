#pragma once
// The identity sheet of a teacher, mode 2 of the teachers page: the current teacher's civility, name,
// maiden name, first names, birth date, e-mail, address, postcode, town and telephones, each shown in
// a value panel that a double click edits in place, the civility and the town in combo boxes.
//
// Each field goes through its resource setter (sent to the server, or applied on a base held
// alone); a setter refused gives the beep and the message that the teacher exists already, and the
// field shows its previous value again. Nothing is changed, and nothing said, when the current
// resource is not a teacher or the user may not modify teachers. The name is trimmed and an empty
// name ignored; entering today's date as the birth date clears it. The combos: civility item i
// stands for the civility of rank i + 1 by name (item 0, rank 1: none), town item i >= 1 for the
// town of rank i by name (item 0: none).
//
// The towns' editing list (its button beside the town combo) belongs to the student sheets: it is
// the hook `ServicesIdentiteEnseignant.ChoisirVille`; unset, the button is hidden.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Calendrier.h"
#include "foundation/Crochet.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

struct ServicesIdentiteEnseignantType {
  // The towns' editing list at a screen point: the town the user validated (record number), 0 when
  // none was.
  TCrochet<uint32_t(int32_t x, int32_t y)> ChoisirVille{"ServicesIdentiteEnseignant.ChoisirVille",
                                                       "screens/students/EcrLstEdition", uint32_t{0}};
};
extern ServicesIdentiteEnseignantType ServicesIdentiteEnseignant;

// The fields of the sheet.
enum class ChampIdentite : uint8_t {
  Nom, NomJeuneFille, Prenoms, DateNaissance, Email, Adresse1, Adresse2, CodePostal, Telephone, TelephonePortable
};
int32_t LongueurChampIdentite(ChampIdentite champ);
// The field of the current teacher as shown (a space in front; the birth date only above 0).
std::string TexteChampIdentite(ChampIdentite champ);

// The result of a change: done, refused by the setter (beep and message), or not tried (silently:
// not a teacher, no right, an empty name).
enum class ResultatIdentite : uint8_t { Fait, Refuse, Ignore };
// Whether the current resource may be changed by this sheet: a teacher, and the user's right.
bool IdentiteModifiable();
ResultatIdentite ModifierChampIdentite(ChampIdentite champ, const std::string& texte);
// The birth date; today's date clears it.
ResultatIdentite ModifierDateNaissanceIdentite(TDateTime date, TDateTime aujourdhui);
// The combos' items.
ResultatIdentite ChoisirCiviliteIdentite(int32_t item);
ResultatIdentite ChoisirVilleIdentite(int32_t item);
int32_t ItemCiviliteEnseignant();
int32_t ItemVilleEnseignant();

class TFicheAffichageInfosProfIdent : public QWidget {
 public:
  TFicheAffichageInfosProfIdent();

  QWidget* PanelInfosProf;
  QLabel* LabelMessageAucuneSelection;
  QLabel* PanelTitreProf;
  QWidget* PanelProf;
  QGroupBox* GroupBoxIdentite;
  QLabel* LabeCivilite;
  QLabel* LabelNom;
  QLabel* LabelNomJF;
  QLabel* LabelPrenoms;
  QLabel* LabelDateNaissance;
  QLabel* LabelEmail;
  QLabel* LabelAdresse;
  QLabel* LabelCodePostal;
  QLabel* LabelVille;
  QLabel* LabelTelephone;
  QLabel* LabelTelephonePort;
  QComboBox* CBCivilite;
  QComboBox* CBVille;
  QLabel* OrzPanelNom;
  QLabel* OrzPanelNomJF;
  QLabel* OrzPanelPrenoms;
  QLabel* OrzPanelDateNaissance;
  QLabel* OrzPanelEmail;
  QLabel* OrzPanelAdresse1;
  QLabel* OrzPanelAdresse2;
  QLabel* OrzPanelCodePostal;
  QLabel* OrzPanelTelephone;
  QLabel* OrzPanelTelephonePort;
  QPushButton* BtnVille;

  void Rafraichir();
  void Dimensionner();
  // A double click on a value panel: the in-place entry of its field.
  void EditerChamp(ChampIdentite champ);
  void CBCiviliteChange(int item);
  void CBVilleChange(int item);
  void BtnVilleClick();
  QLabel* PanelDuChamp(ChampIdentite champ) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void RemplirCombos();
  void Apres(ResultatIdentite r);
  bool occupe_ = false;
};

TFicheAffichageInfosProfIdent* FicheIdentiteEnseignant();

// The display-mode entries.
void OuvrirIdentiteEnseignant(QWidget* hote, int32_t argument);
void FermerIdentiteEnseignant();
void RafraichirIdentiteEnseignant(bool drapeau);
void DimensionnerIdentiteEnseignant();
shell::TModeAffichage ModeIdentiteEnseignant();

}  // namespace velcor::ecrans
