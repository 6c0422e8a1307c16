/*
 * Lets the user fill a room group by moving rooms between the group's list and two lists of
 * available rooms, wholly or partly free, through buttons, double clicks or drags.
 * RafraichirGroupeSalles takes the group selected alone in the shell's room list, reopens the
 * `Groupe` model on it and rebuilds the lists. A move goes through the model first; the lists are
 * then refilled, buttons and counts brought up to date, and the shell's display refreshed. The
 * resource tables have one current record shared with the callers, so the code saves and restores
 * the position around its lookups. ModeGroupeSalles supplies the callbacks that create, size,
 * refresh and hide the single form.
 */
#include "screens/resources/EcrGener.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <tuple>

#include "controls/Dessin.h"
#include "controls/OrzStringList.h"
#include "controls/Patienc2.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/TrisListes.h"

namespace velcor::ecrans {

namespace {

// The one live form: set by its constructor, cleared by the destructor or when the mode is hidden,
// and tested for null by the mode's callbacks before they act.
TFicheGeneration* ficheGeneration = nullptr;

// The width of the mode by the work area's width class, the room list taking the rest.
constexpr std::array<int32_t, 7> kLargeursGroupeSalles{600, 640, 700, 760, 800, 800, 800};
// Also taken off the form's height in Disposer, which keeps a strip for the distribution button
// under the lists.
constexpr int kHauteurBouton = 25;
constexpr platform::TColor kRougeNecessaire = platform::clRed;

QString Texte(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The room selected alone in the rooms page's list, when it stands for several rooms; 0 otherwise.
uint32_t GroupeSelectionneSeul() {
  auto& slot = shell::ZoneDonnees.Emplacements[shell::kGenreSalles];
  EnsembleCardinaux selection{};
  // An open list is asked for its present selection; without that callback, the selection waiting
  // to be restored is copied instead, so the answer does not depend on the list being there.
  if (slot.Descripteur.SauverSelection) {
    EnsembleInitialiser(selection);
    slot.Descripteur.SauverSelection(selection);
  } else {
    EnsembleCopier(slot.SelectionARestaurer, selection);
  }
  uint32_t groupe = 0;
  // The selection holds relation numbers, not room numbers: the room is the second end of the
  // relation, taken only when that end is of the room kind. No row, or two and more, gives 0.
  if (selection.Nombre == 1 && TableRelationsRessources != nullptr && TableRessources != nullptr) {
    SauverPositionRelationsRessources();
    if (XiAllerA(TableRelationsRessources, selection.Valeurs[0]) && TableRelationsRessources->GenreSeconde == kGenreSalle)
      groupe = TableRelationsRessources->Seconde;
    RestaurerPositionRelationsRessources();
    SauverPositionRessources();
    // An ordinary room counts as one and is refused: a NombreSalles of 3 keeps the number, 1 turns
    // it back to 0.
    if (groupe != 0 && !(XiAllerA(TableRessources, groupe) && TableRessources->Salle.NombreSalles > 1)) groupe = 0;
    RestaurerPositionRessources();
  }
  // Both branches above fill the set, and this single way out releases it.
  EnsembleLiberer(selection);
  return groupe;
}

// The name of a room, with its group's between brackets.
std::string NomAvecGroupe(uint32_t salle) {
  // Gives "B12 (Labs)" for room B12 of group Labs, "B12" for a room without a group, and an empty
  // text when the room is not found. The cell drawing calls this inside its own saved position, so
  // saves and restores must stay paired here.
  SauverPositionRessources();
  std::string nom;
  if (XiAllerA(TableRessources, salle)) {
    // The name must be read before moving on to the group, since NomRessourceCourante reads
    // whatever record is current.
    nom = NomRessourceCourante();
    const uint32_t groupe = GroupeDeSallesDe(salle);
    if (groupe != 0 && XiAllerA(TableRessources, groupe)) nom += " (" + NomRessourceCourante() + ")";
  }
  RestaurerPositionRessources();
  return nom;
}

// The label belongs to its parent widget, which frees it.
QLabel* Libelle(QWidget* parent, const char* nom, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromLatin1(nom));
  return l;
}

}  // namespace

// ---- The marker -----------------------------------------------------------------------------------

TObjetFantome::TObjetFantome(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("ObjetFantome"));
  setAlignment(Qt::AlignCenter);
  // A label does not paint its own background by default; without this the Window colour set by
  // Colorer would not show.
  setAutoFillBackground(true);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  police.setBold(true);
  setFont(police);
  resize(80, 20);
  Colorer(false);
  hide();
}

// Green while a drop at this place would move the room, dark blue while it would do nothing.
void TObjetFantome::Colorer(bool accepte) {
  QPalette p = palette();
  p.setColor(QPalette::Window, accepte ? QColor(0, 128, 0) : QColor(0, 0, 128));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
}

// ---- The form ---------------------------------------------------------------------------------------

TFicheGeneration::TFicheGeneration(QWidget* parent) : QWidget(parent) {
  // Only builds the widgets: their places come from Disposer and their contents from
  // RafraichirGroupeSalles. They are children of the form, directly or through a panel, so Qt
  // frees them with it.
  setObjectName(QStringLiteral("FicheGeneration"));
  ficheGeneration = this;
  PanelGenererSalle = new QWidget(this);
  PanelGenererSalle->setObjectName(QStringLiteral("PanelGenererSalle"));

  PanelNomGroupe = Libelle(PanelGenererSalle, "PanelNomGroupe", QString());
  PanelNomGroupe->setAutoFillBackground(true);
  // The yellow palette and, below, the bold font are derived once from this label and reused for
  // the titles of the lists.
  QPalette jaune = PanelNomGroupe->palette();
  jaune.setColor(QPalette::Window, QColor(255, 255, 0));
  PanelNomGroupe->setPalette(jaune);
  QFont gras = PanelNomGroupe->font();
  gras.setBold(true);
  PanelNomGroupe->setFont(gras);
  PanelProtection = Libelle(PanelNomGroupe, "PanelProtection", QString());
  PanelProtection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ImageProtection = Libelle(PanelNomGroupe, "ImageProtection", QString());
  ImageProtection->setToolTip(Texte("EcrGenerSalleProtegee"));
  // The label holds neither picture nor text: eventFilter catches its paint event and draws the
  // protection mark.
  ImageProtection->installEventFilter(this);

  PanelSallesDuGroupe = new QWidget(PanelGenererSalle);
  PanelSallesDuGroupe->setObjectName(QStringLiteral("PanelSallesDuGroupe"));
  PanelTitreListeSallesDuGroupe = new QWidget(PanelSallesDuGroupe);
  PanelTitreListeSallesDuGroupe->setObjectName(QStringLiteral("PanelTitreListeSallesDuGroupe"));
  PanelTitreListeSallesDuGroupe->setAutoFillBackground(true);
  PanelTitreListeSallesDuGroupe->setPalette(jaune);
  LabelTitreListeSallesDuGroupe =
      Libelle(PanelTitreListeSallesDuGroupe, "LabelTitreListeSallesDuGroupe", QStringLiteral(" ") + Texte("EcrGenerSallesDuGroupe"));
  LabelTitreListeSallesDuGroupe->setFont(gras);
  LabelNombreSallesDuGroupe = Libelle(PanelTitreListeSallesDuGroupe, "LabelNombreSallesDuGroupe", QString());
  LabelNombreSallesDuGroupe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelNombreSallesDuGroupe->setFont(gras);
  LabelNombreSallesNecessaires = Libelle(PanelTitreListeSallesDuGroupe, "LabelNombreSallesNecessaires", QString());
  LabelNombreSallesNecessaires->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelNombreSallesNecessaires->setToolTip(Texte("EcrGenerPicOccupation"));
  ListeSallesDuGroupe = CreerListe(PanelSallesDuGroupe, "ListeSallesDuGroupe");
  // The width given here is a starting value: DisposerColonnesGroupe shares out the group list's
  // real width at each layout. The two available lists keep the widths they are given below.
  DefinirColonnes(ListeSallesDuGroupe, true, 217);

  PanelTitreDispo = new QWidget(PanelGenererSalle);
  PanelTitreDispo->setObjectName(QStringLiteral("PanelTitreDispo"));
  PanelTitreDispo->setAutoFillBackground(true);
  PanelTitreDispo->setPalette(jaune);
  auto* dispo = Libelle(PanelTitreDispo, "LabelTitreDispo", QStringLiteral(" ") + Texte("EcrGenerDisponibles"));
  dispo->setFont(gras);
  dispo->setGeometry(0, 0, 150, 20);
  CheckBoxSallesExtraites = new QCheckBox(Texte("EcrGenerUniquementSallesExtraites"), PanelTitreDispo);
  CheckBoxSallesExtraites->setObjectName(QStringLiteral("CheckBoxSallesExtraites"));
  // `clicked` comes from the user's action and not from a setChecked in code, unlike `toggled`.
  connect(CheckBoxSallesExtraites, &QCheckBox::clicked, this, [this] { CheckBoxSallesExtraitesClick(); });

  PanelSallesTotales = new QWidget(PanelGenererSalle);
  PanelSallesTotales->setObjectName(QStringLiteral("PanelSallesTotales"));
  LabelLibreTotal = Libelle(PanelSallesTotales, "LabelLibreTotal", QStringLiteral(" ") + Texte("EcrGenerTotalementLibre"));
  LabelNombreSallesTotales = Libelle(PanelSallesTotales, "LabelNombreSallesTotales", QString());
  LabelNombreSallesTotales->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ListeSallesTotales = CreerListe(PanelSallesTotales, "ListeSallesTotales");
  DefinirColonnes(ListeSallesTotales, false, 162);

  PanelSallesPartielles = new QWidget(PanelGenererSalle);
  PanelSallesPartielles->setObjectName(QStringLiteral("PanelSallesPartielles"));
  LabelLibrePartiel =
      Libelle(PanelSallesPartielles, "LabelLibrePartiel", QStringLiteral(" ") + Texte("EcrGenerPartiellementLibre"));
  LabelNombreSallesPartielles = Libelle(PanelSallesPartielles, "LabelNombreSallesPartielles", QString());
  LabelNombreSallesPartielles->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ListeSallesPartielles = CreerListe(PanelSallesPartielles, "ListeSallesPartielles");
  DefinirColonnes(ListeSallesPartielles, false, 112);

  auto bouton = [this](const char* nom, const QString& texte) {
    auto* b = new QPushButton(texte, PanelGenererSalle);
    b->setObjectName(QString::fromLatin1(nom));
    return b;
  };
  BtnAjouterSalleTotale = bouton("BtnAjouterSalleTotale", QStringLiteral("<<"));
  BtnAjouterSallePartielle = bouton("BtnAjouterSallePartielle", QStringLiteral("<<"));
  BtnSupprimerSalleTotale = bouton("BtnSupprimerSalleTotale", QStringLiteral(">>"));
  BtnAjouterSalleTotale->setToolTip(Texte("EcrGenerAjouterAuGroupe"));
  BtnAjouterSallePartielle->setToolTip(Texte("EcrGenerAjouterAuGroupe"));
  BtnSupprimerSalleTotale->setToolTip(Texte("EcrGenerRetirerDuGroupe"));
  BtnGenerer = bouton("BtnGenerer", Texte("EcrGenerRepartirLesCours"));
  // Both add buttons share one handler, told apart by the list from which the room is taken.
  connect(BtnAjouterSalleTotale, &QPushButton::clicked, this, [this] { BtnAjouterClick(ListeSallesTotales); });
  connect(BtnAjouterSallePartielle, &QPushButton::clicked, this, [this] { BtnAjouterClick(ListeSallesPartielles); });
  connect(BtnSupprimerSalleTotale, &QPushButton::clicked, this, [this] { BtnSupprimerSalleTotaleClick(); });
  connect(BtnGenerer, &QPushButton::clicked, this, [this] { BtnGenererClick(); });

  // A sibling of PanelGenererSalle rather than its child, so the message stays visible while that
  // panel is hidden for want of a group.
  LabelMessageAucuneSelection = new QWidget(this);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection2 = Libelle(LabelMessageAucuneSelection, "LabelMessageAucuneSelection2", QString());
  LabelMessageAucuneSelection2->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection2->setWordWrap(true);
  LabelMessageAucuneSelection->hide();

  // A child of the panel and not of the form: FaireSurDragOver moves it in the panel's
  // coordinates.
  Marqueur = new TObjetFantome(PanelGenererSalle);
}

TFicheGeneration::~TFicheGeneration() {
  // Hiding the mode clears the variable and leaves the deletion for later; by then a new form may
  // have registered itself, and its pointer must not be wiped by the old one.
  if (ficheGeneration == this) ficheGeneration = nullptr;
}

// Prepares a read-only list without headings or fixed cells, wired to the form's selection, double
// click and drag handling.
controls::TOrzStringList* TFicheGeneration::CreerListe(QWidget* parent, const char* nom) {
  auto* l = new controls::TOrzStringList(parent);
  l->setObjectName(QString::fromLatin1(nom));
  static_cast<controls::TOrzCustomList*>(l)->Editable = false;
  l->CreateBitmap = controls::cbNone;
  l->SetFixedCols(0);
  l->SetFixedRows(0);
  l->SetOrzOptions(0);
  l->SetOptions(controls::goHorzLine | controls::goVertLine);
  l->SetDefaultRowHeight(HauteurLigneListe(shell::Travail.ClasseHauteur));
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  l->SurSelection = [this](controls::TOrzCustomList* liste) {
    AFaireSurSelection(static_cast<controls::TOrzStringList*>(liste));
  };
  l->OnDblClick = [this](controls::TOrzCustomList* liste) {
    // A double click moves the room; no drag starts from it.
    activation_ = true;
    glissement_ = false;
    sourceGlisser_ = nullptr;
    // The click handlers test the consultation mode themselves but not the limited access to the
    // group: that test is left to what leads to them, namely this double click, the buttons'
    // enabling and the drag.
    if (Consultation() || AccesLimiteGroupe()) return;
    if (liste == ListeSallesDuGroupe) BtnSupprimerSalleTotaleClick();
    else BtnAjouterClick(static_cast<controls::TOrzStringList*>(liste));
  };
  // A scroll area's mouse events arrive at its viewport, not at the list itself; eventFilter
  // therefore compares its object with the viewports.
  l->viewport()->installEventFilter(this);
  return l;
}

void TFicheGeneration::DefinirColonnes(controls::TOrzStringList* liste, bool groupe, int largeurNom) {
  // Starting from no columns lets the definition be made again without doubling them.
  liste->SupprimerColonnes();
  enum class Quoi { Nom, Capacite, Occupation, Acces };
  // Makes one drawing function per column. The column kind and the list kind are captured by value
  // because the functions outlive this call; `this` stays valid since the lists are the form's
  // descendants.
  auto cellule = [this, groupe](Quoi quoi) {
    return [this, groupe, quoi](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.FillRect(r);
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      const uint32_t salle = SalleDeLigne(l, row - l->FixedRows() + 1);
      if (salle == 0) {
        // An empty position of the group: a room still needed.
        if (groupe && quoi == Quoi::Nom) {
          canevas.Font.Italique = true;
          if (!choisie) canevas.Font.Couleur = kRougeNecessaire;
          controls::DessinerTexteCellule(canevas, r, 3, 2, TraduireCle("EcrGenerSalleNecessaire"),
                                         platform::DT_SINGLELINE | platform::DT_LEFT);
        }
        // No table position has been saved yet, so this way out has nothing to restore.
        return;
      }
      // A repaint can come while other code relies on the current record, so both ways out below
      // put it back.
      SauverPositionRessources();
      if (!XiAllerA(TableRessources, salle)) {
        RestaurerPositionRessources();
        return;
      }
      const bool limite = RessourceEnAccesLimite();
      // Rooms under limited access are greyed, except in a selected row, where the highlight's own
      // text colour is kept so that it stays readable.
      if (limite && !choisie) canevas.Font.Couleur = platform::clSilver;
      switch (quoi) {
        case Quoi::Nom:
          controls::DessinerTexteCellule(canevas, r, 3, 2, NomAvecGroupe(salle), platform::DT_SINGLELINE | platform::DT_LEFT);
          break;
        case Quoi::Capacite: {
          // A capacity of 0 is taken as not given and shown as a dash rather than as a figure.
          const int32_t capacite = EffectifRessource();
          controls::DessinerTexteCellule(canevas, r, 3, 2, capacite == 0 ? std::string(" - ") : std::to_string(capacite),
                                         platform::DT_SINGLELINE | platform::DT_RIGHT);
          break;
        }
        case Quoi::Occupation:
          controls::DessinerTexteCellule(canevas, r, 3, 2, TexteVolumeRessource(false, false),
                                         platform::DT_SINGLELINE | platform::DT_RIGHT);
          break;
        case Quoi::Acces: {
          // Italics mark a single room that already belongs to a group; they apply to the owner's
          // name drawn below, so an unprotected room shows nothing in this column.
          canevas.Font.Italique = SalleDansGroupeDeSalles() && TableRessources->Salle.NombreSalles <= 1;
          if (TableRessources->Salle.Protection != 0) {
            // The mark is centred 9 pixels from the left edge and the text begins at 18, so the
            // owner's name stands beside it.
            controls::DessinerImageProtection(*l->Canvas(), QPoint(r.Left + 9, (r.Top + r.Bottom) / 2), limite);
            platform::TRect texte = r;
            texte.Left += 18;
            canevas.Font.Hauteur = 11;
            controls::DessinerTexteCellule(canevas, texte, 1, 2, ProprietaireRessourceCourante(),
                                           platform::DT_SINGLELINE | platform::DT_LEFT);
          }
          break;
        }
      }
      RestaurerPositionRessources();
    };
  };
  // With no fixed row there is no heading to paint, but the columns still take a drawing function
  // for it: this one does nothing.
  auto entete = [](controls::TOrzStringList*, int, int, const platform::TRect&, controls::TListOrzDrawState) {};
  liste->AjouterColonne("1", largeurNom, entete, nullptr, cellule(Quoi::Nom), nullptr, "");
  liste->AjouterColonne("2", 30, entete, nullptr, cellule(Quoi::Capacite), nullptr, "");
  liste->AjouterColonne("3", groupe ? 56 : 40, entete, nullptr, cellule(Quoi::Occupation), nullptr, "");
  // The group's list has no access column, and its occupation column is wider in return.
  if (!groupe) liste->AjouterColonne("4", 52, entete, nullptr, cellule(Quoi::Acces), nullptr, "");
}

// Turns a line counted from 1 into a room number. 0 means that there is no room: an empty position
// of the group, or a line out of range.
uint32_t TFicheGeneration::SalleDeLigne(const controls::TOrzStringList* liste, int32_t ligne) const {
  if (liste == ListeSallesDuGroupe) return Groupe.SalleALaLigne(ligne);
  const std::vector<uint32_t>& salles = liste == ListeSallesTotales ? Groupe.SallesTotales() : Groupe.SallesPartielles();
  return ligne >= 1 && ligne <= static_cast<int32_t>(salles.size()) ? salles[static_cast<size_t>(ligne - 1)] : 0;
}

// With no table, no current group or a group no longer found, the answer is false: nothing is
// limited.
bool TFicheGeneration::AccesLimiteGroupe() const {
  if (TableRessources == nullptr || Groupe.GroupeCourant == 0) return false;
  SauverPositionRessources();
  const bool limite = XiAllerA(TableRessources, Groupe.GroupeCourant) && RessourceEnAccesLimite();
  RestaurerPositionRessources();
  return limite;
}

// ---- Opening, refreshing -----------------------------------------------------------------------------

void TFicheGeneration::OuvrirGroupeSalles() {
  // The caller has placed the resource table on the group beforehand. The lists must then be
  // filled before the buttons and counts, which read the selections and the list sizes.
  Groupe.OuvrirGroupeSalles();
  RemplirListesGroupe(0, false);
  ActualiserBoutonsGroupe();
  AfficherNombresGroupe();
}

void TFicheGeneration::FermerGroupeSalles() { Groupe.FermerGroupeSalles(); }

void TFicheGeneration::RafraichirGroupeSalles() {
  // The flag stops a refresh from starting inside another, and makes AFaireSurSelection ignore the
  // selection changes that the rebuilding causes.
  if (rafraichissement_) return;
  rafraichissement_ = true;
  // Hidden while its contents change, and shown again only when a group has been found.
  PanelGenererSalle->hide();
  const uint32_t groupe = GroupeSelectionneSeul();
  if (groupe != 0) {
    LabelMessageAucuneSelection->hide();
    PanelTitreDispo->show();
    // The group opened earlier is closed before the new one takes its place in the same model.
    FermerGroupeSalles();
    SauverPositionRessources();
    XiAllerA(TableRessources, groupe);
    OuvrirGroupeSalles();
    // Opening the group goes through the tables and may leave another record current; the name,
    // protection and owner below are read from the current one.
    XiAllerA(TableRessources, groupe);
    PanelNomGroupe->setText(QStringLiteral(" ") + Texte("EcrGenerTitreGestionGroupeSalle") + QStringLiteral(" - ") +
                            platform::VersQString(NomRessourceCourante()));
    const bool protegee = TableRessources->Salle.Protection != 0;
    PanelProtection->setText(protegee ? platform::VersQString(ProprietaireRessourceCourante() + " ") : QString());
    // The owner's text follows the protection, the mark follows the limited access: a protected
    // room that this user may change shows the name without the mark.
    ImageProtection->setVisible(RessourceEnAccesLimite());
    RestaurerPositionRessources();
    PanelGenererSalle->show();
  } else {
    FermerGroupeSalles();
    LabelMessageAucuneSelection2->setText(Texte("EcrGenerSelectionnezUnGroupeDeSalles"));
    PanelTitreDispo->hide();
    LabelMessageAucuneSelection->show();
  }
  // Laid out after the filling, because the group list's column widths depend on whether its rows
  // need a scroll bar.
  Disposer();
  rafraichissement_ = false;
}

// `salle` is the room to select and bring into view afterwards, 0 for none; `versGroupe` says
// whether to look for it in the group's list or among the available rooms.
void TFicheGeneration::RemplirListesGroupe(uint32_t salle, bool versGroupe) {
  // Without an open group the three lists are emptied, selection first, so that no selected line
  // points past the last row.
  if (!Groupe.Ouvert()) {
    for (controls::TOrzStringList* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles}) {
      l->ViderSelection();
      l->ActualiserLignes(0, 0, 0);
    }
    return;
  }
  // Must come before the row counts: it fills the two vectors whose sizes are read next, and
  // SalleDeLigne reads the same vectors when the cells are drawn.
  Groupe.CollecterSallesDisponibles(CheckBoxSallesExtraites->isChecked());
  ListeSallesTotales->ActualiserLignes(static_cast<int>(Groupe.SallesTotales().size()), 0, 0);
  ListeSallesPartielles->ActualiserLignes(static_cast<int>(Groupe.SallesPartielles().size()), 0, 0);
  // The group's rows include its empty positions, which are drawn as rooms still needed, so there
  // may be more rows than rooms.
  ListeSallesDuGroupe->ActualiserLignes(Groupe.NombreLignes(), 0, 0);
  if (salle != 0) {
    auto montrer = [](controls::TOrzStringList* l, int32_t ligne) {
      l->ViderSelection();
      l->SelectionnerLigne(ligne);
      l->AmenerSelectionEnVue();
    };
    if (versGroupe) {
      const int32_t p = Groupe.PositionDeSalle(salle);
      if (p > 0) montrer(ListeSallesDuGroupe, p);
    } else {
      // A room taken out of the group may come back wholly or partly free, so both lists are
      // searched. It may also be in neither, and then nothing is selected.
      for (controls::TOrzStringList* l : {ListeSallesTotales, ListeSallesPartielles}) {
        const std::vector<uint32_t>& s = l == ListeSallesTotales ? Groupe.SallesTotales() : Groupe.SallesPartielles();
        const auto it = std::find(s.begin(), s.end(), salle);
        if (it != s.end()) montrer(l, static_cast<int32_t>(it - s.begin()) + 1);
      }
    }
  }
  for (controls::TOrzStringList* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles}) l->viewport()->update();
  // Comes after the row counts, from which the need for a scroll bar is worked out.
  DisposerColonnesGroupe();
}

void TFicheGeneration::ActualiserBoutonsGroupe() {
  const bool consultation = Consultation();
  const bool ouvert = Groupe.Ouvert();
  // Distribution needs courses to share out and no missing room: with a single position still to
  // fill, the button stays grey.
  BtnGenerer->setEnabled(ouvert && Groupe.RepartitionPermise() && !Groupe.AucunCoursAGenerer &&
                         Groupe.SallesManquantes == 0);
  const bool limite = AccesLimiteGroupe();
  // Looks at the first selected line; no selection and an empty position both give 0, which leaves
  // the button disabled.
  auto salleChoisie = [this](controls::TOrzStringList* l) {
    return l->NombreSelectionnes() > 0 ? SalleDeLigne(l, l->LigneSelectionnee(1)) : 0u;
  };
  const uint32_t retiree = salleChoisie(ListeSallesDuGroupe);
  // Removing depends on the access to the chosen room itself, adding on the access to the group.
  // The table is consulted only once the cheaper conditions hold.
  bool retirable = retiree != 0 && !consultation && ouvert;
  if (retirable) {
    SauverPositionRessources();
    retirable = XiAllerA(TableRessources, retiree) && !RessourceEnAccesLimite();
    RestaurerPositionRessources();
  }
  BtnSupprimerSalleTotale->setEnabled(retirable);
  BtnAjouterSalleTotale->setEnabled(!consultation && ouvert && !limite && salleChoisie(ListeSallesTotales) != 0);
  BtnAjouterSallePartielle->setEnabled(!consultation && ouvert && !limite && salleChoisie(ListeSallesPartielles) != 0);
}

void TFicheGeneration::AfficherNombresGroupe() {
  // Rooms held against rooms needed: two members and one added room for a need of five give "3/5".
  LabelNombreSallesDuGroupe->setText(
      QStringLiteral("%1/%2 ").arg(Groupe.SallesMembres + Groupe.SallesAjoutees).arg(Groupe.SallesNecessaires));
  LabelNombreSallesNecessaires->setText(QStringLiteral("%1 ").arg(Groupe.PicOccupationTravail));
  // The total follows the check box, like the lists: with the box ticked, both the rooms shown and
  // the total are restricted in the same way.
  const int32_t salles = NombreRessourcesDuGenre(kGenreSalle, CheckBoxSallesExtraites->isChecked() ? 1 : 0);
  LabelNombreSallesTotales->setText(QStringLiteral(" %1/%2").arg(Groupe.SallesTotales().size()).arg(salles));
  LabelNombreSallesPartielles->setText(QStringLiteral(" %1/%2").arg(Groupe.SallesPartielles().size()).arg(salles));
}

// Shared end of the moves into and out of the group: marks the base as modified, then sorts and
// redraws the shell's room list and the current display. The form's own lists have been refilled
// by then, except when a full group is merely applied again.
void TFicheGeneration::AppliquerEtRafraichir() {
  MarquerBaseModifiee();
  // The rooms chosen in the group list are chosen again once the lists are redrawn.
  std::vector<uint32_t> choisies;
  // Rooms are remembered by number rather than by line, since a refresh can change the lines.
  for (int i = 1; i <= ListeSallesDuGroupe->NombreSelectionnes(); ++i)
    choisies.push_back(SalleDeLigne(ListeSallesDuGroupe, ListeSallesDuGroupe->LigneSelectionnee(i)));
  // The sort comes before the room list's refresh, so that the list is redrawn in its new order.
  TrierSalles(0, false, false);
  auto& slot = shell::ZoneDonnees.Emplacements[shell::kGenreSalles];
  // The callback may be absent, as when no room list is attached to the slot.
  if (slot.Descripteur.Rafraichir) slot.Descripteur.Rafraichir(false);
  shell::RafraichirAffichageCourant(false, true, true, true);
  for (uint32_t salle : choisies) {
    // A room that has left the group has no position any more and is passed over.
    const int32_t p = Groupe.PositionDeSalle(salle);
    if (p > 0) ListeSallesDuGroupe->SelectionnerLigne(p);
  }
}

// ---- Buttons, double clicks and drags ------------------------------------------------------------------

void TFicheGeneration::BtnAjouterClick(controls::TOrzStringList* source) {
  if (Consultation() || !Groupe.Ouvert() || source == nullptr || source->NombreSelectionnes() == 0) return;
  // A full group takes no further room: the user is told so, the members are applied as they stand
  // and the display is refreshed, but the chosen room is not added.
  if (Groupe.GroupePlein()) {
    controls::OrzMessageDlg(true,
                            TraduireCle("EcrGenerDepassementNBSalles") + "\r\n" + TraduireCle("EcrGenerInserablesDansGroupe"),
                            "", controls::GM_InformationOuConfirmation, controls::mdbOk);
    Groupe.AppliquerMembresGroupe();
    AppliquerEtRafraichir();
    return;
  }
  // One room moves at a time: the first selected line counts, whatever else is selected.
  const uint32_t salle = SalleDeLigne(source, source->LigneSelectionnee(1));
  // When the model refuses the room nothing has changed, so lists and selection are left as they
  // are.
  if (!Groupe.AjouterSalleAuGroupe(salle)) return;
  // Cleared before the refill, after which the same line could stand for another room.
  source->ViderSelection();
  RemplirListesGroupe(salle, true);
  ActualiserBoutonsGroupe();
  AfficherNombresGroupe();
  AppliquerEtRafraichir();
}

void TFicheGeneration::BtnSupprimerSalleTotaleClick() {
  if (Consultation() || !Groupe.Ouvert() || ListeSallesDuGroupe->NombreSelectionnes() == 0) return;
  const int32_t position = ListeSallesDuGroupe->LigneSelectionnee(1);
  // The number must be read before the removal, after which the line no longer answers for this
  // room; it serves to select the room again among the available ones.
  const uint32_t salle = Groupe.SalleALaLigne(position);
  if (!Groupe.RetirerSalleDuGroupe(position)) return;
  ListeSallesDuGroupe->ViderSelection();
  RemplirListesGroupe(salle, false);
  ActualiserBoutonsGroupe();
  AfficherNombresGroupe();
  AppliquerEtRafraichir();
}

void TFicheGeneration::BtnGenererClick() {
  // A false answer ends here, without any refresh.
  if (!Groupe.RepartirCours()) return;
  TrierSalles(0, false, false);
  auto& slot = shell::ZoneDonnees.Emplacements[shell::kGenreSalles];
  if (slot.Descripteur.Rafraichir) slot.Descripteur.Rafraichir(false);
  // The distribution changes the rooms of courses, so the description of the selected courses is
  // worked out again before the display is redrawn.
  RecalculerDescriptionCours(DescriptionSelection);
  shell::RafraichirAffichageCourant(false, true, true, true);
}

// The box changes which rooms are collected, and with them the selection and the totals, so lists,
// buttons and counts are redone in that order. The model itself stays open.
void TFicheGeneration::CheckBoxSallesExtraitesClick() {
  RemplirListesGroupe(0, false);
  ActualiserBoutonsGroupe();
  AfficherNombresGroupe();
}

// Keeps the selections exclusive: choosing in one available list empties the other, and choosing
// in the group's list empties both. A choice among the available rooms leaves the group's
// selection alone.
void TFicheGeneration::AFaireSurSelection(controls::TOrzStringList* liste) {
  if (rafraichissement_) return;
  if (liste == ListeSallesTotales) ListeSallesPartielles->ViderSelection();
  else if (liste == ListeSallesPartielles) ListeSallesTotales->ViderSelection();
  else {
    ListeSallesTotales->ViderSelection();
    ListeSallesPartielles->ViderSelection();
  }
  for (controls::TOrzStringList* l : {ListeSallesTotales, ListeSallesPartielles}) l->viewport()->update();
  if (liste->NombreSelectionnes() > 0) {
    const uint32_t salle = SalleDeLigne(liste, liste->LigneSelectionnee(1));
    // An empty position of the group cannot be chosen.
    if (salle == 0) {
      liste->ViderSelection();
      liste->viewport()->update();
    } else {
      SauverPositionRessources();
      // The marker takes the name at the moment of selection, so a drag that follows already shows
      // the right room.
      if (XiAllerA(TableRessources, salle)) Marqueur->setText(platform::VersQString(NomRessourceCourante()));
      RestaurerPositionRessources();
    }
  }
  // Run even when the selection has just been cleared, so that the move buttons go grey again.
  ActualiserBoutonsGroupe();
}

// Climbs from the widget to its ancestors, so a point over a list's viewport finds the list too.
// Null when none of the three lists is on the way.
controls::TOrzStringList* TFicheGeneration::ListeSous(QWidget* cible) const {
  for (QWidget* w = cible; w != nullptr; w = w->parentWidget())
    for (controls::TOrzStringList* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles})
      if (w == l) return l;
  return nullptr;
}

void TFicheGeneration::FaireSurDragOver(controls::TOrzStringList* source, QWidget* cible, QPoint point) {
  if (source == nullptr) return;
  controls::TOrzStringList* liste = ListeSous(cible);
  if (liste != nullptr && AccesLimiteGroupe()) return;
  // Only a crossing of the group's border counts: between the two available lists, or back onto
  // the source, both tests are false and the marker stays blue.
  const bool versGroupe = liste == ListeSallesDuGroupe && source != ListeSallesDuGroupe;
  const bool horsGroupe = liste != nullptr && liste != ListeSallesDuGroupe && source == ListeSallesDuGroupe;
  Marqueur->Colorer(versGroupe || horsGroupe);
  // The small offset keeps the marker beside the pointer rather than under it.
  Marqueur->move(point + QPoint(2, 2));
  Marqueur->raise();
  Marqueur->show();
}

void TFicheGeneration::FaireSurOnEndDrag(controls::TOrzStringList* source, QWidget* cible) {
  if (AccesLimiteGroupe()) return;
  Marqueur->hide();
  controls::TOrzStringList* liste = ListeSous(cible);
  if (source == nullptr || liste == nullptr) return;
  // The handlers move the source's selected room, so the drop needs to know the two lists and not
  // the row under the pointer. A drop within the same side does nothing.
  if (liste == ListeSallesDuGroupe && source != ListeSallesDuGroupe) BtnAjouterClick(source);
  else if (liste != ListeSallesDuGroupe && source == ListeSallesDuGroupe) BtnSupprimerSalleTotaleClick();
}

// Draws the protection mark and turns the lists' raw mouse events into drags: a press arms the
// source, a move beyond the threshold starts the drag, and a release over a list ends it.
bool TFicheGeneration::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ImageProtection && e->type() == QEvent::Paint) {
    QPainter p(ImageProtection);
    controls::DessinerImageProtection(p, ImageProtection->rect().center(), false);
    // Returning true keeps the label from painting over the mark.
    return true;
  }
  controls::TOrzStringList* liste = nullptr;
  for (controls::TOrzStringList* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles})
    if (objet == l->viewport()) liste = l;
  if (liste == nullptr) return QWidget::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      // A new press ends the hold of an earlier double click, which blocks drags until then. The
      // event still goes on to the list, which handles its own selection.
      activation_ = false;
      glissement_ = false;
      // A button other than the left one leaves no source, so the moves that follow cannot start a
      // drag.
      sourceGlisser_ = m->button() == Qt::LeftButton ? liste : nullptr;
      pointPresse_ = m->globalPosition().toPoint();
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (sourceGlisser_ == nullptr || activation_ || !(m->buttons() & Qt::LeftButton)) break;
      const QPoint global = m->globalPosition().toPoint();
      // The threshold keeps a shaky click from becoming a drag: 2 pixels across and 2 down make 4
      // and do not start it, 3 and 2 make 5 and do. Once started, the drag goes on even back near
      // the starting point.
      if (!glissement_ && (global - pointPresse_).manhattanLength() <= 4) break;
      glissement_ = true;
      QWidget* cible = nullptr;
      // While the button is held, Qt sends the moves to the pressed viewport wherever the pointer
      // is, so the list under it must be found from the global position.
      for (controls::TOrzStringList* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles})
        if (l->isVisible() && l->rect().contains(l->mapFromGlobal(global))) cible = l;
      FaireSurDragOver(sourceGlisser_, cible, PanelGenererSalle->mapFromGlobal(global));
      // Swallowed, so that the list does not treat the drag as a selection by mouse.
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (glissement_ && sourceGlisser_ != nullptr) {
        const QPoint global = m->globalPosition().toPoint();
        QWidget* cible = nullptr;
        for (controls::TOrzStringList* l : {ListeSallesDuGroupe, ListeSallesTotales, ListeSallesPartielles})
          if (l->isVisible() && l->rect().contains(l->mapFromGlobal(global))) cible = l;
        // The drag state is copied and cleared before the drop is carried out: the drop may open a
        // message box, and mouse events arriving meanwhile must find no drag in progress.
        controls::TOrzStringList* source = sourceGlisser_;
        sourceGlisser_ = nullptr;
        glissement_ = false;
        // Hidden here as well, because FaireSurOnEndDrag leaves before its own hiding when access
        // to the group is limited.
        Marqueur->hide();
        FaireSurOnEndDrag(source, cible);
        return true;
      }
      // A release without a drag is a plain click: it disarms the source and goes on to the list.
      sourceGlisser_ = nullptr;
      break;
    }
    default: break;
  }
  return QWidget::eventFilter(objet, e);
}

// ---- Layout ---------------------------------------------------------------------------------------

void TFicheGeneration::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Places the widgets by hand from the form's size. The lower bounds keep sizes and positions
// usable in a very small window, at the price of parts running past the edge.
void TFicheGeneration::Disposer() {
  PanelGenererSalle->setGeometry(rect());
  // `h` holds the width, and `b` below the height of the group's panel.
  const int h = width();
  const int b = std::max(height() - kHauteurBouton - 35, 120);
  PanelNomGroupe->setGeometry(5, 5, std::max(h - 22, 50), 20);
  PanelProtection->setGeometry(std::max(PanelNomGroupe->width() - 90, 0), 0, 64, 20);
  ImageProtection->setGeometry(std::max(PanelNomGroupe->width() - 24, 0), 0, 20, 20);
  // Two equal columns share what the margins and the button strip leave: a width of 760 gives 331
  // for each, from 5 to 336 and from 412 to 743, leaving 17 on the right.
  const int largeur = std::max((h - 98) / 2, 80);
  const int haut = 30;
  PanelSallesDuGroupe->setGeometry(5, haut, largeur, b);
  PanelTitreListeSallesDuGroupe->setGeometry(0, 0, largeur, 25);
  LabelTitreListeSallesDuGroupe->setGeometry(0, 2, largeur - 90, 20);
  LabelNombreSallesNecessaires->setGeometry(largeur - 90, 2, 30, 20);
  LabelNombreSallesDuGroupe->setGeometry(largeur - 60, 2, 58, 20);
  ListeSallesDuGroupe->setGeometry(0, 25, largeur, std::max(b - 25, 40));
  const int x = largeur + 81;
  PanelTitreDispo->setGeometry(x, haut, largeur, 20);
  CheckBoxSallesExtraites->setGeometry(std::max(largeur - 200, 150), 0, std::min(200, largeur - 150 > 0 ? 200 : largeur), 20);
  // The two available panels together end level with the group's: for a height of 600, `b` is 540
  // and each takes 255, so 30 + 25 + 255 + 5 + 255 = 570, the same as 30 + 540.
  const int dispo = std::max((b - 30) / 2, 60);
  PanelSallesTotales->setGeometry(x, haut + 25, largeur, dispo);
  PanelSallesPartielles->setGeometry(x, haut + 25 + dispo + 5, largeur, dispo);
  for (auto [panel, titre, nombre, liste] :
       {std::tuple{PanelSallesTotales, LabelLibreTotal, LabelNombreSallesTotales, ListeSallesTotales},
        std::tuple{PanelSallesPartielles, LabelLibrePartiel, LabelNombreSallesPartielles, ListeSallesPartielles}}) {
    titre->setGeometry(0, 2, largeur - 70, 20);
    nombre->setGeometry(largeur - 70, 2, 68, 20);
    liste->setGeometry(0, 25, largeur, std::max(panel->height() - 25, 30));
  }
  // The bottom() of a rectangle is its last pixel row: 569 in the case of a height of 600, so the
  // button starts at 575 and ends exactly at 600. Its right edge lines up with the available
  // lists.
  BtnGenerer->setGeometry(std::max(h - 17 - 130, 0), PanelSallesPartielles->geometry().bottom() + 6, 130, kHauteurBouton);
  // Between the lists: ">>" at the group list's middle, the two "<<" beside the available lists.
  const int xBoutons = 5 + largeur + 15;
  // In the 760 wide form this button runs from 351 to 376 and the two "<<" from 381 to 406, inside
  // the gap between 336 and 412.
  BtnSupprimerSalleTotale->setGeometry(xBoutons, haut + (b + 5) / 2 - kHauteurBouton, 25, kHauteurBouton);
  BtnAjouterSalleTotale->setGeometry(xBoutons + 25 + 5, PanelSallesTotales->geometry().bottom() - kHauteurBouton, 25,
                                     kHauteurBouton);
  BtnAjouterSallePartielle->setGeometry(xBoutons + 25 + 5, PanelSallesTotales->geometry().bottom() + 30, 25,
                                        kHauteurBouton);
  LabelMessageAucuneSelection->setGeometry(rect());
  LabelMessageAucuneSelection2->setGeometry(std::min(150, width() / 4), height() / 2 - 20,
                                            std::max(width() - 2 * std::min(150, width() / 4), 50), 40);
  // Last, because it reads the width and height just given to the group's list.
  DisposerColonnesGroupe();
}

void TFicheGeneration::DisposerColonnesGroupe() {
  controls::TOrzStringList* l = ListeSallesDuGroupe;
  // One pixel per row is added for the grid line. The bar is foreseen from the row count rather
  // than read from the widget, which may not have updated it yet.
  const bool barre = l->RowCount() * (l->DefaultRowHeight() + 1) > l->height();
  const int largeur = std::max(60, l->width() - 4 - (barre ? l->verticalScrollBar()->sizeHint().width() : 0));
  // The shares 21, 3 and 6 make 30: a usable width of 300 gives 210, 30 and 60. Multiplying before
  // dividing avoids losing the fraction too early.
  l->FixerLargeurColonne(1, largeur * 21 / 30);
  l->FixerLargeurColonne(2, largeur * 3 / 30);
  l->FixerLargeurColonne(3, largeur * 6 / 30);
  l->SetDefaultRowHeight(HauteurLigneListe(shell::Travail.ClasseHauteur));
}

// ---- The display mode -------------------------------------------------------------------------------

TFicheGeneration* FicheGeneration() { return ficheGeneration; }

void DimensionnerGroupeSalles() {
  if (ficheGeneration == nullptr) return;
  shell::ZoneTravail& t = shell::Travail;
  // Classes 1 to 7 map to indexes 0 to 6 and others are brought to the nearest end: class 4 gives
  // 760, class 9 gives 800 like class 7.
  const int32_t largeur = kLargeursGroupeSalles[static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7) - 1)];
  const int32_t hauteur = std::max(t.Hauteur - 30, 200);
  // The room list gets the rest of the width, with a floor of 200: a work area of 1280 with a form
  // of 760 leaves it 510, and the form starts at 515.
  t.LargeurPanelListe = std::max(t.Largeur - largeur - 10, 200);
  t.HauteurPanelListe = hauteur;
  t.HauteurReste = hauteur;
  ficheGeneration->setGeometry(t.LargeurPanelListe + 5, 0, largeur, hauteur);
}

shell::TModeAffichage ModeGroupeSalles() {
  shell::TModeAffichage m;
  m.CouleurTitre = platform::clYellow;
  m.Afficher = [](QWidget* parent, int32_t) {
    // Showing the mode again while the form exists changes nothing.
    if (ficheGeneration != nullptr) return;
    // The room list is set up before the form, whose first refresh reads the selection from it.
    shell::ChangerGenreDonnees(shell::kGenreSalles, parent,
                               [](QWidget* hote) { OuvrirListeRessources(hote, kGenreSalle); });
    auto* f = new TFicheGeneration(parent);
    // Must follow the creation: the sizing acts on the variable set by the constructor and does
    // nothing while it is null.
    DimensionnerGroupeSalles();
    controls::ExecuterAvecPatience(controls::TexteCle("SupConstTraitement_en_cours...6"),
                                   [f] { f->RafraichirGroupeSalles(); });
    // Shown once it has been sized and filled.
    f->show();
  };
  m.Masquer = [] {
    TFicheGeneration* f = ficheGeneration;
    if (f == nullptr) return;
    f->hide();
    f->FermerGroupeSalles();
    // Cleared before the data kind is left, so that a refresh or a sizing called for on the way
    // finds no form and does nothing.
    ficheGeneration = nullptr;
    shell::QuitterGenreDonnees();
    // Deletion waits for the event loop, so a handler of the form that may still be running does
    // not lose its object.
    f->deleteLater();
  };
  // The argument is ignored: the whole form is rebuilt from the current selection either way.
  m.Rafraichir = [](bool) {
    if (ficheGeneration == nullptr) return;
    TFicheGeneration* f = ficheGeneration;
    controls::ExecuterAvecPatience(controls::TexteCle("SupConstTraitement_en_cours...6"),
                                   [f] { f->RafraichirGroupeSalles(); });
  };
  m.Dimensionner = &DimensionnerGroupeSalles;
  return m;
}

void InstallerGroupeSalles() {
  VuesSalles[10 - 2] = &ModeGroupeSalles;
  // While this screen manages the current room group, the group's rooms are what stands for its
  // count: raising the count is left to the screen's rows.
  CascadesRessources.FicheSalleEditeGroupeSeul = [] {
    // True only while the form is there with an open group that is also the table's current
    // record; for another room the usual cascade applies.
    const TFicheGeneration* f = FicheGeneration();
    return f != nullptr && f->Groupe.Ouvert() && TableRessources != nullptr &&
           f->Groupe.GroupeCourant == XiNumeroCourant(TableRessources);
  };
}

// Undoes both hooks set by InstallerGroupeSalles; a hook added there must be cleared here too.
void RetirerGroupeSalles() {
  VuesSalles[10 - 2] = nullptr;
  CascadesRessources.FicheSalleEditeGroupeSeul = nullptr;
}

}  // namespace velcor::ecrans
