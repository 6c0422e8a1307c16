/*
 * Builds a modal dialog that links or unlinks one part with many resources in a single pass. The
 * constructor lays out four exclusive choices, two for putting links and two for removing them,
 * each over the selected rows or over all rows of the list it was given. On validation the choice
 * becomes row numbers, the rows become pairs of resources, and the pairs are reduced to one part
 * and a set handed to `AppliquerSaisieLien`. The links display is refreshed afterwards, even when
 * nothing changed.
 */
#include "screens/diplomas/EcrSaisieLien.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <string>
#include <vector>

#include "data/tables/RelationsRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/TablesLiens.h"

namespace velcor::ecrans {

namespace {

QString QSaisie(const std::string& t) { return platform::VersQString(t); }

// This count is also the last row number, since `BtnValiderClick` numbers the rows from 1.
int32_t NombreLignes(ListeLiensDiplome liste) {
  return liste == ListeLiensDiplome::Diplome ? NombreLignesLiensClasse() : NombreLignesLiensEleves();
}

// The row's two sides: the part whose links are shown, the other resource.
bool CotesDeLigne(ListeLiensDiplome liste, int32_t ligne, uint32_t& p, uint32_t& r) {
  // p and r are written only when the row could be read; on false they keep the caller's values.
  if (liste == ListeLiensDiplome::Diplome) {
    LigneLienClasse l{};
    if (!LireLigneLiensClasse(ligne, l)) return false;
    p = l.P;
    r = l.R;
    return true;
  }
  LigneLienEleves l{};
  if (!LireLigneLiensEleves(ligne, l)) return false;
  p = l.P;
  r = l.R;
  return true;
}

// The class list's selected resource.
uint32_t PartieSelectionnee() {
  const std::vector<uint32_t> relations = RelationsSelectionneesClasses();
  // Anything but exactly one selected relation gives 0, which lets the caller take the part from
  // the rows instead.
  if (relations.size() != 1 || TableRelationsRessources == nullptr) return 0;
  // Reading `Seconde` moves the table's current record, so the position is saved first and put
  // back before returning.
  SauverPositionRelationsRessources();
  const uint32_t r = XiAllerA(TableRelationsRessources, relations.front()) ? TableRelationsRessources->Seconde : 0;
  RestaurerPositionRelationsRessources();
  return r;
}

}  // namespace

TFicheSaisieLien::TFicheSaisieLien(ListeLiensDiplome liste, QWidget* parent)
    : controls::TFicheModale(parent), liste_(liste) {
  setObjectName(QStringLiteral("FicheSaisieLien"));
  setWindowTitle(QSaisie(TraduireCle("EcrSaisieLienTitre")));
  const bool autres = liste == ListeLiensDiplome::AutresDiplomes;
  LabelMettreLien = new QLabel(QSaisie(TraduireCle("EcrSaisieLienMettreLien")), this);
  LabelMettreLien->setObjectName(QStringLiteral("LabelMettreLien"));
  LabelEnleverLien = new QLabel(QSaisie(TraduireCle("EcrSaisieLienEnleverLien")), this);
  LabelEnleverLien->setObjectName(QStringLiteral("LabelEnleverLien"));
  // The same two texts serve both halves of the dialog; only the label above tells putting from
  // removing.
  const std::string selection = TraduireCle(autres ? "EcrSaisieLienEntreSelectionDiplome" : "EcrSaisieLienEntreSelection");
  const std::string tous = TraduireCle(autres ? "EcrSaisieLienEntreTousDiplome" : "EcrSaisieLienEntreTous");
  const auto bouton = [this](const char* nom, const std::string& texte) {
    auto* b = new QRadioButton(QSaisie(texte), this);
    b->setObjectName(QString::fromLatin1(nom));
    return b;
  };
  RBMettreSelection = bouton("RBMettreSelection", selection);
  RBMettreTous = bouton("RBMettreTous", tous);
  RBEnleverSelection = bouton("RBEnleverSelection", selection);
  RBEnleverTous = bouton("RBEnleverTous", tous);
  auto* groupe = new QButtonGroup(this);
  for (QRadioButton* b : {RBMettreSelection, RBMettreTous, RBEnleverSelection, RBEnleverTous}) groupe->addButton(b);
  // The default must not depend on a selection, because both selection choices may be disabled
  // just below.
  RBMettreTous->setChecked(true);
  // The selection is offered only when the list has selected rows.
  const bool choisies = !LignesSelectionneesLiens(liste).empty();
  RBMettreSelection->setEnabled(choisies);
  RBEnleverSelection->setEnabled(choisies);
  BtnValider = new QPushButton(QSaisie(TraduireCle("SupConstValider")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnFermer = new QPushButton(QSaisie(TraduireCle("SupConstAnnuler")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  auto* grille = new QGridLayout(this);
  grille->addWidget(LabelMettreLien, 0, 0, 1, 2);
  grille->addWidget(RBMettreSelection, 1, 0, 1, 2);
  grille->addWidget(RBMettreTous, 2, 0, 1, 2);
  grille->addWidget(LabelEnleverLien, 3, 0, 1, 2);
  grille->addWidget(RBEnleverSelection, 4, 0, 1, 2);
  grille->addWidget(RBEnleverTous, 5, 0, 1, 2);
  grille->addWidget(BtnValider, 6, 0);
  grille->addWidget(BtnFermer, 6, 1);
  connect(BtnValider, &QPushButton::clicked, this, [this] {
    BtnValiderClick();
    done(controls::mrCancel);
  });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
}

int32_t TFicheSaisieLien::BtnValiderClick() {
  // Two independent answers are drawn from the four buttons: with `RBEnleverSelection` checked,
  // selection is true and mettre is false.
  const bool selection = RBMettreSelection->isChecked() || RBEnleverSelection->isChecked();
  const bool mettre = RBMettreSelection->isChecked() || RBMettreTous->isChecked();
  std::vector<int32_t> lignes;
  if (selection) {
    lignes = LignesSelectionneesLiens(liste_);
  } else {
    for (int32_t l = 1; l <= NombreLignes(liste_); ++l) lignes.push_back(l);
  }
  uint32_t partie = PartieSelectionnee();
  EnsembleCardinaux ressources;
  EnsembleInitialiser(ressources);
  for (int32_t ligne : lignes) {
    uint32_t p = 0, r = 0;
    if (!CotesDeLigne(liste_, ligne, p, r)) continue;
    // Without a part from the class list, the first readable row supplies it. Rows (5, 8) and (5,
    // 9) then give part 5 and the set {8, 9}.
    if (partie == 0) partie = p;
    EnsembleAjouter(r, ressources);
  }
  // The part is still 0 only when neither the class list nor a row gave one; nothing is applied
  // and the count is 0.
  const int32_t faits = partie != 0 ? AppliquerSaisieLien(partie, ressources, mettre) : 0;
  // The set is initialised and released by hand, so an early return added above would have to
  // release it too.
  EnsembleLiberer(ressources);
  RafraichirLiens();
  return faits;
}

}  // namespace velcor::ecrans
