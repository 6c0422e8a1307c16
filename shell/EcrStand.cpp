/*
 * Loads a kind's default week as one word per slot, lets the mouse paint rectangles over it and
 * writes it back on validation. The form turns a day and a slot of that day into a single place
 * and passes it to the edition object, which changes the words; the grid's cell painter then reads
 * those same words. A drag runs press, moves, release, and its previews work from a copy taken at
 * the press. Validation writes only once a drag has been completed, and a failed write keeps the
 * window open.
 */
#include "shell/EcrStand.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"
#include "grid/GrilleSemaine.h"
#include "grid/Intervalles.h"
#include "grid/PeintureDisponibilites.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

namespace {

QString TexteStand(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

}  // namespace

TEditionGrilleStandard::TEditionGrilleStandard() : Mots(AllouerMotsCreneaux()) {}
// A drag cut short by the window's end never reaches Relacher, so its copy is released here with
// the words.
TEditionGrilleStandard::~TEditionGrilleStandard() {
  LibererMotsCreneaux(sauvegarde_);
  LibererMotsCreneaux(Mots);
}

// The words are emptied first, so a failed load leaves a blank week and not the one loaded before.
// On success the resource table stays positioned on the reference resource.
bool TEditionGrilleStandard::Charger(TypeGenreRessource genre) {
  Genre = genre;
  ViderMotsCreneaux(Mots);
  if (TableRessources == nullptr) return false;
  PositionnerSurGenreRessource(genre);
  // The move can end on no record or on a record of another kind; both count as no reference
  // resource, so another resource's week is not read as the default.
  if (XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != genre) return false;
  CalculerMotsCreneauxRessource(false, kDomaineComplet, Mots);
  return true;
}

// A place outside 0 to DernierCreneau() starts no drag.
void TEditionGrilleStandard::Appuyer(int32_t place) {
  if (place < 0 || place > DernierCreneau()) return;
  Ancre = Courant = place;
  EffacerValeursMotsCreneaux(Mots);
  // Decided from the pressed slot before the preview below changes it, then kept for the whole
  // drag.
  PeintureAjoute = DragAjoute(Mots[place], ModePeinture);
  LibererMotsCreneaux(sauvegarde_);
  sauvegarde_ = AllouerMotsCreneaux();
  // Taken after the values are cleared, so the copy is cleared too. It gives each preview the week
  // as it stood at the press, which lets a shrinking rectangle give back the slots it leaves.
  CopierMotsCreneaux(Mots, sauvegarde_);
  Glisser = true;
  ApercuRectangleStandard(Mots, sauvegarde_, ModePeinture, PeintureAjoute, Ancre, Courant);
}

// A place outside the week is ignored, so the rectangle stays at the last place accepted.
void TEditionGrilleStandard::Deplacer(int32_t place) {
  if (!Glisser || place < 0 || place > DernierCreneau()) return;
  Courant = place;
  ApercuRectangleStandard(Mots, sauvegarde_, ModePeinture, PeintureAjoute, Ancre, Courant);
}

// The painted words stay in Mots. Nothing compares them with the copy, so a drag that ends on the
// same week still counts as a change.
void TEditionGrilleStandard::Relacher() {
  if (!Glisser) return;
  Glisser = false;
  LibererMotsCreneaux(sauvegarde_);
  MarquerBaseModifiee();
  Modifiee = true;
}

bool TEditionGrilleStandard::Valider() {
  Refusee = 0;
  if (!Modifiee) return true;
  if (TableRessources == nullptr) return false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  PositionnerSurGenreRessource(Genre);
  // Stays false when the reference resource is not found; Refusee is then still 0.
  bool fait = false;
  if (XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == Genre) fait = EcrireIndisponibilitesRessource(Mots, &Refusee);
  // The record that was current before comes back even when the write failed; 0 means there was
  // none.
  if (courant != 0) XiAllerA(TableRessources, courant);
  return fait;
}

TFicheStandard::TFicheStandard(TypeGenreRessource genre, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheStandard"));
  setWindowTitle(TexteStand("EcrStandDisponibilites"));
  setModal(true);
  const bool diplomes = genre == kGenreClasse;
  PanelFondGStandard = new QWidget(this);
  TitreGrilleDisponibilites = new QLabel(QStringLiteral(" ") + TexteStand(diplomes ? "EcrStandGrilleStandardDiplomes"
                                                                                     : "EcrStandGrilleStandardEnseignants"),
                                         PanelFondGStandard);
  QFont gras = TitreGrilleDisponibilites->font();
  gras.setBold(true);
  TitreGrilleDisponibilites->setFont(gras);
  LabelCommentaire = new QLabel(TexteStand(diplomes ? "EcrStandCommentaire1" : "EcrStandCommentaire2"), PanelFondGStandard);
  LabelCommentaire->setWordWrap(true);
  PanelDisponibilites = new QWidget(PanelFondGStandard);
  const ChoixDisponibilites choix = CreerChoixDisponibilites(PanelDisponibilites, gras);
  PanelBtnIndisp = choix.PanelIndisp;
  BtnIndisp = choix.Indisp;
  PanelBtnVoeux = choix.PanelVoeux;
  BtnVoeux = choix.Voeux;
  GrilleStandard = new TGrilleSemaine(PanelFondGStandard);
  // Lines at least 15, 8 or 7 pixels high with 2, 4 or 6 slots an hour.
  GrilleStandard->HauteurMinimaleLigne = Geometrie.CreneauxParHeure >= 6 ? 7 : Geometrie.CreneauxParHeure >= 4 ? 8 : 15;
  BtnValider = new QPushButton(TexteStand("SupConstValider"), PanelFondGStandard);
  auto* v = new QVBoxLayout(PanelFondGStandard);
  v->addWidget(TitreGrilleDisponibilites);
  v->addWidget(LabelCommentaire);
  v->addWidget(PanelDisponibilites);
  v->addWidget(GrilleStandard, 1);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  bas->addWidget(BtnValider);
  v->addLayout(bas);
  (new QVBoxLayout(this))->addWidget(PanelFondGStandard);
  layout()->setContentsMargins(0, 0, 0, 0);
  resize(520, 560);

  Edition.ModePeinture = ModePeintureDefaut;
  Edition.Charger(genre);
  // Called directly because setChecked does not emit clicked: this puts the buttons in step with
  // the starting mode.
  BtnIndispClick(Edition.ModePeinture);
  connect(BtnIndisp, &QRadioButton::clicked, this, [this] { BtnIndispClick(1); });
  connect(BtnVoeux, &QRadioButton::clicked, this, [this] { BtnIndispClick(0); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });

  GrilleStandard->PeindreCellule = [this](QPainter& p, const QRect& r, int32_t jour, int32_t creneau) {
    // The week is stored day after day: with 20 slots a day, day 2 and slot 5 give place 45.
    const TypeMotCreneau mot = Edition.Mots[jour * Geometrie.CreneauxParJour + creneau];
    // The whole cell: unavailable wins over wished.
    const uint32_t couleur = (mot & kBitIndispo) != 0 ? CouleurIndisponibleToutesSemaines
                             : (mot & kBitVoeu) != 0  ? CouleurVoeuToutesSemaines
                                                      : 0x00FFFFFFu;
    const QColor fond = platform::VersQColor(static_cast<platform::TColor>(couleur));
    p.fillRect(r, fond);
  };
  GrilleStandard->SurMouseDown = [this](int32_t jour, int32_t creneau, Qt::KeyboardModifiers) {
    Edition.Appuyer(jour * Geometrie.CreneauxParJour + creneau);
    GrilleStandard->update();
  };
  GrilleStandard->SurMouseMove = [this](int32_t jour, int32_t creneau) {
    // Read before Deplacer overwrites it: the old rectangle must be repainted too, or slots the
    // drag has left would keep their colour.
    const int32_t avant = Edition.Courant;
    Edition.Deplacer(jour * Geometrie.CreneauxParJour + creneau);
    GrilleStandard->InvaliderRectangle(Edition.Ancre, avant);
    GrilleStandard->InvaliderRectangle(Edition.Ancre, Edition.Courant);
  };
  GrilleStandard->SurMouseUp = [this] {
    Edition.Relacher();
    GrilleStandard->update();
  };
}

void TFicheStandard::BtnIndispClick(int tag) {
  Edition.ModePeinture = static_cast<uint8_t>(tag);
  BtnIndisp->setChecked(tag == 1);
  BtnVoeux->setChecked(tag == 0);
}

void TFicheStandard::BtnValiderClick() {
  // Disabled before the wait, so a second click cannot start another write.
  BtnValider->setEnabled(false);
  bool fait = true;
  controls::ExecuterAvecPatience(TraduireCle("EcrStandVeuillezPatienter"), [&] { fait = Edition.Valider(); });
  if (!fait) {
    // Said rather than closing as if the week were saved: the server kept only part of it.
    controls::OrzMessageDlg(true, TraduireCle("EcrStandEcritureRefusee"), std::string(), controls::GM_Information,
                            controls::mdbOk);
    // Modifiee is still true, so a new click writes the whole week again.
    BtnValider->setEnabled(true);
    return;
  }
  accept();
}

void AfficherGrilleStandard() {
  // The page's kind and the resource's kind are separate values, hence the mapping; any page other
  // than the diplomas opens the teachers' week.
  const TypeGenreRessource genre = ZoneDonnees.GenreCourant == kGenreDiplomes ? kGenreClasse : kGenreEnseignant;
  TFicheStandard fiche(genre);
  if (fiche.exec() == QDialog::Accepted) RafraichirAffichageCourant(true, true, true, false);
}

void InstallerGrilleStandard() {
  InstallerCommandeMenu("CmdGrilleStandardClick", [](int32_t) { AfficherGrilleStandard(); });
}

}  // namespace velcor::shell
