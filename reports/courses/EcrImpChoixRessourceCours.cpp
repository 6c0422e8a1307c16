/*
 * Asks, in a small modal dialog, which of two course lists to print for a kind of resource, then
 * opens the print screen in the mode of the button pressed. AfficherChoixRessourceCours is the way
 * in: it counts what the kind holds and skips the question when there is nothing to print. The
 * bytes of AfficherChoixImpression live as long as the program runs, and the dialog's check box
 * writes them as it is toggled, whichever way the dialog is then closed.
 */
#include "reports/courses/EcrImpChoixRessourceCours.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/tables/Eleves.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/Cp1252.h"
#include "reports/courses/EcrImpCoursDeRessource.h"
#include "shell/ModesAffichage.h"

namespace velcor::impcours {

std::array<uint8_t, 10> AfficherChoixImpression = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

QString TexteChoix(const char* cle) { return QString::fromStdString(platform::Cp1252VersUtf8(Traduire(cle))); }

// The remainder keeps any kind inside the ten bytes: kind 5 uses byte 5, and a kind of 13 would
// share byte 3. Code that reads the array elsewhere has to apply the same remainder to reach the
// same byte.
uint8_t& OctetChoix(uint8_t genre) { return AfficherChoixImpression[genre % AfficherChoixImpression.size()]; }

// A kind outside the four listed counts as zero, so it ends in the print screen's refusal and not
// in the choice. Students are counted from their own table, which may not be open.
int32_t NombreDuGenre(uint8_t genre) {
  switch (genre) {
    case shell::kGenreEnseignants: return NombreRessourcesDuGenre(kGenreEnseignant, 1);
    case shell::kGenreDiplomes: return NombreRessourcesDuGenre(kGenreClasse, 1);
    case shell::kGenreRegroupements: return NombreRessourcesDuGenre(kGenreGroupe, 1);
    case shell::kGenreEleves: return TableEleves != nullptr ? XiNombre(TableEleves) : 0;
    default: return 0;
  }
}

}  // namespace

TFicheImpChoixRessourceCours::TFicheImpChoixRessourceCours(uint8_t genre, QWidget* parent) : QDialog(parent), Genre(genre) {
  setObjectName("TFicheImpChoixRessourceCours");
  const char* cleGenre = genre == shell::kGenreEnseignants ? "SupConstEnseignants"
                         : genre == shell::kGenreDiplomes  ? "SupConstDiplomes1"
                         : genre == shell::kGenreEleves    ? "SupConstEtudiants"
                                                           : "SupConstRegroupements";
  setWindowTitle(TexteChoix("EcrImpChoixRessourceCoursImpressionDelaListeDes") + " " + TexteChoix(cleGenre));
  resize(341, 178);
  auto* l = new QVBoxLayout(this);
  LabelChoix = new QLabel(TexteChoix("SupImpressionChoisissezVotreImpression"), this);
  l->addWidget(LabelChoix);
  auto* boutons = new QHBoxLayout();
  ButtonCumul = new QPushButton(TexteChoix("EcrImpChoixRessourceListeDesCours"), this);
  ButtonCumul->setObjectName("ButtonCumul");
  ButtonORZ = new QPushButton(TexteChoix("EcrImpChoixRessourceEmploiDuTempsEnListe"), this);
  ButtonORZ->setObjectName("ButtonORZ");
  boutons->addWidget(ButtonCumul);
  boutons->addWidget(ButtonORZ);
  l->addLayout(boutons);
  CheckBoxNePlusAfficher = new QCheckBox(TexteChoix("EcrImpChoixRessourceCoursNePlusAfficher"), this);
  CheckBoxNePlusAfficher->setObjectName("CheckBoxNePlusAfficher");
  // The box is the reverse of the byte: checked means 0, do not show. It is set before the toggled
  // signal is connected, so building the dialog writes nothing.
  CheckBoxNePlusAfficher->setChecked(OctetChoix(genre) == 0);
  l->addWidget(CheckBoxNePlusAfficher);
  connect(CheckBoxNePlusAfficher, &QCheckBox::toggled, this, [this](bool v) { OctetChoix(Genre) = v ? 0 : 1; });
  connect(ButtonCumul, &QPushButton::clicked, this, [this] { Ouvrir(ButtonCumul, kModeListeCumul); });
  connect(ButtonORZ, &QPushButton::clicked, this, [this] { Ouvrir(ButtonORZ, kModeEmploiEnListe); });
}

// The button pressed stays disabled while the print screen is being opened, and the dialog is
// accepted only afterwards.
void TFicheImpChoixRessourceCours::Ouvrir(QPushButton* bouton, int32_t mode) {
  bouton->setEnabled(false);
  OuvrirImpCoursDeRessource(mode);
  bouton->setEnabled(true);
  accept();
}

void AfficherChoixRessourceCours(uint8_t genre) {
  if (NombreDuGenre(genre) == 0) {
    // The print screen refuses an empty kind with its message.
    OuvrirImpCoursDeRessource(-1);
    return;
  }
  TFicheImpChoixRessourceCours choix(genre);
  choix.exec();
}

}  // namespace velcor::impcours
