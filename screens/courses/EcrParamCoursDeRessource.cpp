/*
 * Builds a settings dialog for the list of a resource's courses, with wording and boxes that
 * depend on the kind of resource passed in. The constructor creates the widgets, ticks them from
 * the current settings, connects the clicks and then computes a fixed layout. A click takes effect
 * at once, so there is nothing to confirm or cancel on closing. Display choices go through the
 * setters of ParametresUtilisateur, while calculation choices are written to the global
 * ReglagesOccupation and also mark the base as modified. Handlers store the new value first,
 * because the refresh methods read it back from the settings.
 */
#include "screens/courses/EcrParamCoursDeRessource.h"

#include <QButtonGroup>
#include <algorithm>
#include <string>

#include "data/base/ParametresUtilisateur.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/CoursDeRessource.h"
#include "accounting/TotauxRessources.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

QString TexteParamCDR(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// Called by the three calculation handlers and not by the display ones. Without a global form the
// call does nothing, and the setting itself stays changed.
void MarquerBaseModifieeParamCDR() {
  if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
}

}  // namespace

// Kinds other than kGenreDiplomes get true whatever the order and grouping. For classes both
// conditions must hold: by-course order with typology grouping gives true, the same order with
// family grouping gives false.
bool CursusCoursDeRessourceActif(uint8_t genre, uint8_t ordre, uint8_t regroupement) {
  if (genre != shell::kGenreDiplomes) return true;
  return ordre == kOrdreParCours && regroupement == kRegroupementTypologie;
}

// Widgets are owned through their Qt parents, so none is deleted by hand. The parent chosen here
// also sets the origin of the coordinates used in Disposer, so the two must be changed together.
TFicheParamCoursDeRessource::TFicheParamCoursDeRessource(uint8_t genre, QWidget* parent) : QDialog(parent), Genre(genre) {
  setObjectName(QStringLiteral("FicheParamCoursDeRessource"));
  setWindowTitle(TexteParamCDR("EcrAffCoursDeRessourcesParametreListeCours"));
  const TParametresUtilisateur& u = ParametresUtilisateur();
  const bool enseignants = genre == shell::kGenreEnseignants, classes = genre == shell::kGenreDiplomes;
  GB_Colonnes = new QGroupBox(" " + TexteParamCDR("SupConstPreferencesDAffichage") + " ", this);
  GB_Options = new QGroupBox(" " + TexteParamCDR("SupConstPreferencesDeCalcul") + " ", this);
  RBOrdreChrono = new QRadioButton(TexteParamCDR("EcrParamCoursDeRessourceTrierParOrdreChrono"), GB_Colonnes);
  RBParCumul = new QRadioButton(TexteParamCDR("EcrParamCoursDeRessourceParCumul"), GB_Colonnes);
  auto* ordres = new QButtonGroup(this);
  ordres->addButton(RBOrdreChrono, 0);
  ordres->addButton(RBParCumul, 1);
  PanelChoixAffichage1 = new QWidget(GB_Colonnes);
  PanelChoixAffichage2 = new QWidget(GB_Colonnes);
  LabelAfficher = new QLabel(TexteParamCDR("EcrParamCoursDeRessourceLabelAfficher"), PanelChoixAffichage1);
  RBTypologie1 = new QRadioButton(TexteParamCDR("EcrParamCoursDeRessourceAfficherTypologie"), PanelChoixAffichage1);
  RBFamille1 = new QRadioButton(TexteParamCDR("EcrParamCoursDeRessourceAfficherFamille"), PanelChoixAffichage1);
  // Teachers and students have their own wording; any other kind falls through to the Diplome key.
  const char* cleFamille = enseignants ? "EcrParamCoursDeRessourceEnseignantFamilleMatiere"
                           : genre == shell::kGenreEleves ? "EcrParamCoursDeRessourceEtudiantFamilleMatiere"
                                                           : "EcrParamCoursDeRessourceDiplomeFamilleMatiere";
  const char* cleType = enseignants ? "EcrParamCoursDeRessourceEnseignantTypeMatiere"
                        : genre == shell::kGenreEleves ? "EcrParamCoursDeRessourceEtudiantTypeMatiere"
                                                        : "EcrParamCoursDeRessourceDiplomeTypeMatiere";
  RBFamille2 = new QRadioButton(TexteParamCDR(cleFamille), PanelChoixAffichage2);
  RBTypologie2 = new QRadioButton(TexteParamCDR(cleType), PanelChoixAffichage2);
  // Each pair is a radio group of its own; both show and set the same option.
  auto* paire1 = new QButtonGroup(this);
  paire1->addButton(RBTypologie1, 0);
  paire1->addButton(RBFamille1, 1);
  auto* paire2 = new QButtonGroup(this);
  paire2->addButton(RBTypologie2, 0);
  paire2->addButton(RBFamille2, 1);
  LabelColonnes = new QLabel(TexteParamCDR("EcrParamCoursDeRessourceChoixColonnes"), GB_Colonnes);
  CheckBoxColSalle = new QCheckBox(TexteParamCDR("EcrParamCoursDeRessourceSalle"), GB_Colonnes);
  CheckBoxColPonderation = new QCheckBox(TexteParamCDR("EcrParamCoursDeRessourcePonderation"), GB_Colonnes);
  CheckBoxTotal = new QCheckBox(TexteParamCDR("EcrParamCoursDeRessourceTotal"), GB_Colonnes);
  // For classes the box lives inside the second grouping panel, since it is laid out between the
  // two radio buttons there; for the other kinds it sits with the column boxes.
  CheckBoxCursus = new QCheckBox(TexteParamCDR(enseignants ? "SupConstApport1" : "EcrParamCoursDeRessourceCursus"),
                                 classes ? PanelChoixAffichage2 : GB_Colonnes);
  // These explicit setVisible calls must come before Disposer, which reads isHidden() to decide
  // whether a box takes up a row.
  CheckBoxColPonderation->setVisible(enseignants);
  CheckBoxTotal->setVisible(enseignants);
  CheckBoxCursus->setVisible(enseignants || classes);
  // The columns are one bit mask: 1 room, 2 weighting, 4 total, 8 curriculum. A value of 9, for
  // example, ticks the room and curriculum boxes.
  const uint8_t colonnes = u.ColonnesRapport();
  CheckBoxColSalle->setChecked((colonnes & 1) != 0);
  CheckBoxColPonderation->setChecked((colonnes & 2) != 0);
  CheckBoxTotal->setChecked((colonnes & 4) != 0);
  CheckBoxCursus->setChecked((colonnes & 8) != 0);
  RBOrdreChrono->setChecked(u.OrdreRapport() == kOrdreChronologique);
  RBParCumul->setChecked(u.OrdreRapport() == kOrdreParCours);
  CocherRegroupements();
  // The \xE9 bytes are part of the lookup key. Retyped as an accented letter in a UTF-8 source,
  // each would become two bytes and the key would no longer be the same.
  CheckBoxComptabiliserJoursFeries = new QCheckBox(TexteParamCDR("SupConstComptabiliser_les_jours_f\xE9ri\xE9s6"), GB_Options);
  CheckBoxComptabiliserCoursNonPlaces = new QCheckBox(TexteParamCDR("SupConstComptabiliserCoursNonPlac\xE9s"), GB_Options);
  CheckBoxComptabiliserCoursExtrait = new QCheckBox(TexteParamCDR("SupConstComptabiliserCoursExtrait"), GB_Options);
  CheckBoxComptabiliserJoursFeries->setChecked(ReglagesOccupation.OccupationJoursFeries);
  CheckBoxComptabiliserCoursNonPlaces->setChecked(ReglagesOccupation.OccupationCoursNonPlaces);
  CheckBoxComptabiliserCoursExtrait->setChecked(ReglagesOccupation.OccupationCoursExtraits);
  BtnFermer = new QPushButton(TexteParamCDR("SupConstFermer"), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  // Result 2 differs from QDialog's Accepted (1) and Rejected (0), so a caller using exec() can
  // tell this button from the Escape key.
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(2); });
  connect(RBOrdreChrono, &QRadioButton::clicked, this, [this] { RBTypeAffichageClick(0); });
  connect(RBParCumul, &QRadioButton::clicked, this, [this] { RBTypeAffichageClick(1); });
  connect(RBTypologie1, &QRadioButton::clicked, this, [this] { RBNiveauClick(0); });
  connect(RBTypologie2, &QRadioButton::clicked, this, [this] { RBNiveauClick(0); });
  connect(RBFamille1, &QRadioButton::clicked, this, [this] { RBNiveauClick(1); });
  connect(RBFamille2, &QRadioButton::clicked, this, [this] { RBNiveauClick(1); });
  // The numbers passed here must match the bits tested when the boxes were ticked above.
  connect(CheckBoxColSalle, &QCheckBox::clicked, this, [this](bool c) { CheckBoxColonneClick(1, c); });
  connect(CheckBoxColPonderation, &QCheckBox::clicked, this, [this](bool c) { CheckBoxColonneClick(2, c); });
  connect(CheckBoxTotal, &QCheckBox::clicked, this, [this](bool c) { CheckBoxColonneClick(4, c); });
  connect(CheckBoxCursus, &QCheckBox::clicked, this, [this](bool c) { CheckBoxColonneClick(8, c); });
  // clicked is emitted after the box has toggled, from the mouse or the keyboard, so the handler
  // can read the new state with isChecked(). It is not emitted by setChecked, so filling the
  // dialog never marks the base as modified.
  connect(CheckBoxComptabiliserJoursFeries, &QCheckBox::clicked, this, [this] { CheckBoxComptabiliserJoursFeriesMouseUp(); });
  connect(CheckBoxComptabiliserCoursNonPlaces, &QCheckBox::clicked, this,
          [this] { CheckBoxComptabiliserCoursNonPlacesMouseUp(); });
  connect(CheckBoxComptabiliserCoursExtrait, &QCheckBox::clicked, this, [this] { CheckBoxComptabiliserCoursExtraitMouseUp(); });
  ActiverCursus();
  Disposer();
}

// Works from top to bottom, each position derived from widgets already placed, so the order of the
// steps matters. For teachers the last column box is at y 243, the first group is 268 high, the
// second starts at 282 and the dialog ends up 417 high; for students, with a single column box, it
// is 357.
void TFicheParamCoursDeRessource::Disposer() {
  const int largeur = 380;
  const int gauche = 10, interieur = largeur - 2 * gauche;
  // Rows are 20 high and stretch to 10 short of the inner width of 360: at x 95 the width is 255,
  // or more if the text needs it.
  auto placer = [&](QWidget* w, int x, int y) {
    w->move(x, y);
    w->resize(std::max(w->sizeHint().width(), interieur - x - 10), 20);
  };
  placer(RBOrdreChrono, 10, 20);
  // The grouping under the chronological order.
  PanelChoixAffichage1->move(0, RBOrdreChrono->y() + 20);
  LabelAfficher->setGeometry(30, 0, 60, 20);
  placer(RBTypologie1, 95, 0);
  placer(RBFamille1, 95, 20);
  // The height must be set before the next radio button is placed, as its position is computed
  // from it: 40 + 42 + 10 gives 92.
  PanelChoixAffichage1->resize(interieur, RBFamille1->y() + 20 + 2);
  placer(RBParCumul, 10, PanelChoixAffichage1->y() + PanelChoixAffichage1->height() + 10);
  // The grouping under the by-course order; for classes the curriculum box under the typology.
  PanelChoixAffichage2->move(0, RBParCumul->y() + 20);
  placer(RBTypologie2, 30, 0);
  // The extra row makes this panel 62 high for classes instead of 42, which pushes down everything
  // placed after it.
  if (Genre == shell::kGenreDiplomes) {
    placer(CheckBoxCursus, 50, 20);
    placer(RBFamille2, 30, 40);
  } else {
    placer(RBFamille2, 30, 20);
  }
  PanelChoixAffichage2->resize(interieur, RBFamille2->y() + 20 + 2);
  placer(LabelColonnes, 10, PanelChoixAffichage2->y() + PanelChoixAffichage2->height() + 9);
  int y = LabelColonnes->y() + 20;
  placer(CheckBoxColSalle, 20, y);
  for (QCheckBox* c : {CheckBoxColPonderation, CheckBoxTotal}) {
    // A hidden box does not advance y, so no gap is left in the column. isHidden() is used because
    // isVisible() would be false for every box while the dialog has not been shown yet.
    if (!c->isHidden()) y += 20;
    placer(c, 20, y);
  }
  if (Genre != shell::kGenreDiplomes) {
    if (!CheckBoxCursus->isHidden()) y += 20;
    placer(CheckBoxCursus, 20, y);
  }
  GB_Colonnes->setGeometry(gauche, 4, interieur, y + 20 + (Genre == shell::kGenreDiplomes ? 5 : 5));
  GB_Options->move(gauche, GB_Colonnes->y() + GB_Colonnes->height() + 10);
  placer(CheckBoxComptabiliserJoursFeries, 10, 20);
  placer(CheckBoxComptabiliserCoursNonPlaces, 10, 40);
  placer(CheckBoxComptabiliserCoursExtrait, 10, 60);
  GB_Options->resize(interieur, 60 + 20 + 10);
  BtnFermer->setGeometry((largeur - 90) / 2, GB_Options->y() + GB_Options->height() + 10, 90, 25);
  setFixedSize(largeur, BtnFermer->y() + BtnFermer->height() + 10);
}

// Brings both radio pairs in line with the stored grouping. Qt ignores unchecking the checked
// button of an exclusive group, so the change really comes from the setChecked(true) call, which
// releases the other button of the pair.
void TFicheParamCoursDeRessource::CocherRegroupements() {
  const bool famille = ParametresUtilisateur().NiveauRegroupementRapport() == kRegroupementFamille;
  RBFamille1->setChecked(famille);
  RBFamille2->setChecked(famille);
  RBTypologie1->setChecked(!famille);
  RBTypologie2->setChecked(!famille);
}

// Only greys the box: its tick and bit 8 of the column mask are kept, so the earlier choice is
// still there when the box is enabled again.
void TFicheParamCoursDeRessource::ActiverCursus() {
  const TParametresUtilisateur& u = ParametresUtilisateur();
  CheckBoxCursus->setEnabled(CursusCoursDeRessourceActif(Genre, u.OrdreRapport(), u.NiveauRegroupementRapport()));
}

// The tag is stored unchanged as the order, so 0 and 1 have to stay equal to kOrdreChronologique
// and kOrdreParCours.
void TFicheParamCoursDeRessource::RBTypeAffichageClick(int tag) {
  ParametresUtilisateur().SetOrdreRapport(static_cast<uint8_t>(tag));
  RBOrdreChrono->setChecked(tag == 0);
  RBParCumul->setChecked(tag == 1);
  ActiverCursus();
}

// Either pair may send the click; refreshing both moves the twin button in the other panel too.
// For classes the curriculum box may change state as well.
void TFicheParamCoursDeRessource::RBNiveauClick(int tag) {
  ParametresUtilisateur().SetNiveauRegroupementRapport(static_cast<uint8_t>(tag));
  CocherRegroupements();
  ActiverCursus();
}

// Changes one bit and leaves the others alone: from 5, ticking bit 8 stores 13, and unticking bit
// 4 stores 1. The casts are needed because the bit operators promote to int.
void TFicheParamCoursDeRessource::CheckBoxColonneClick(uint8_t bit, bool coche) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  const uint8_t v = coche ? static_cast<uint8_t>(u.ColonnesRapport() | bit) : static_cast<uint8_t>(u.ColonnesRapport() & ~bit);
  u.SetColonnesRapport(v);
}

// The box is the source here: its state is copied to the setting before the base is marked as
// modified. The next two handlers follow the same pattern.
void TFicheParamCoursDeRessource::CheckBoxComptabiliserJoursFeriesMouseUp() {
  ReglagesOccupation.OccupationJoursFeries = CheckBoxComptabiliserJoursFeries->isChecked();
  MarquerBaseModifieeParamCDR();
}

void TFicheParamCoursDeRessource::CheckBoxComptabiliserCoursNonPlacesMouseUp() {
  ReglagesOccupation.OccupationCoursNonPlaces = CheckBoxComptabiliserCoursNonPlaces->isChecked();
  MarquerBaseModifieeParamCDR();
}

void TFicheParamCoursDeRessource::CheckBoxComptabiliserCoursExtraitMouseUp() {
  ReglagesOccupation.OccupationCoursExtraits = CheckBoxComptabiliserCoursExtrait->isChecked();
  MarquerBaseModifieeParamCDR();
}

}  // namespace velcor::ecrans
