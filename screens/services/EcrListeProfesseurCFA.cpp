/*
 * Builds and runs the teacher list, whose columns depend on the context it is opened in, and the
 * window of its recapitulation options. CreerListeProfesseursCFA makes the one current list and
 * fills the shell's descriptor with callbacks that reach it through listeCFA. The cells hold no
 * data of their own: a painter turns its row into a relation and then a resource through
 * PositionnerLigne, so it saves and restores the table positions around the reading. After a
 * setting changes, DefinirColonnesProfesseursCFA must run before ActualiserListeProfesseursCFA, as
 * the columns follow the settings. Selections reach the shell through SelectionChangee, which
 * remplissage_ silences while the code itself fills the list.
 */
#include "screens/services/EcrListeProfesseurCFA.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "columns/CatalogueColonnes.h"
#include "columns/TablesColonnes.h"
#include "controls/FichePanelORZMessage.h"
#include "controls/OrzCustomList.h"
#include "controls/OrzSpeedButton.h"
#include "controls/VclDialogue.h"
#include "courses/ExtractionRessources.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Statuts.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeEnseignants.h"
#include "screens/resources/ParametresListes.h"
#include "screens/resources/TrisListes.h"
#include "screens/services/EcrParamSupervisionEcartsT3CFA.h"
#include "screens/services/SupervisionEcartsT3CFA.h"
#include "accounting/ServiceCFA.h"
#include "courses/PeriodeTravail.h"
#include "shell/ApplicationClient.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::services {

namespace {

// The titles are bold, one point larger with the system's large fonts.
int TaillePoliceTitresCFA() { return shell::PolicesNormales ? 7 : 8; }

// The current list, or null. The constructor sets it; the destructor or the descriptor's Quitter
// clears it. The descriptor's callbacks and the options window test it on each call, so they do
// nothing once the list has gone.
TFicheListeProfesseursCFA* listeCFA = nullptr;
const QColor kOmbreListeCFA(225, 225, 225);

// The rules of a data or creation cell (the list draws none, so that titles can span cells).
void TracerBordsCelluleCFA(QPainter& p, const QRect& q) {
  // Only the right and bottom edges are drawn, so two neighbouring cells share one line instead of
  // showing a double one.
  p.setPen(QColor(192, 192, 192));
  p.drawLine(q.right(), q.top(), q.right(), q.bottom());
  p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
}

// The edit (or detail) routine of a rank; none for a column that only shows.
ecrans::RoutineEdition RoutineColonneCFA(int32_t rang);

// The status of the row's teacher, chosen in the statuses' pop-up and confirmed; the box asks for the
// status's weekly contributions to be given to the teacher too.
ecrans::ResultatEdition EditerStatutEnseignantCFA(const ecrans::ContexteEdition& c) {
  // The default result means nothing changed, and each refusal below returns it as it is: the
  // creation row, no teacher, a user who is not an administrator, no pop-up to choose with, or no
  // status table.
  ecrans::ResultatEdition r;
  if (c.Creation || c.Ressource == 0 || !reseau::UtilisateurCourantEstAdministrateur()) return r;
  if (!ecrans::Ecran.ChoisirLigne || TableStatuts == nullptr) return r;
  // Two parallel lists filled in name order: the number at an index belongs to the name at the
  // same index, so both must be pushed together.
  std::vector<uint32_t> statuts;
  std::vector<std::string> noms;
  SauverPointeurStatut();
  for (bool b = XiPremier(TableStatuts, kIndexStatutNom); b; b = XiSuivant(TableStatuts, kIndexStatutNom)) {
    statuts.push_back(XiNumeroCourant(TableStatuts));
    noms.push_back(NomStatutCourant());
  }
  // The status table gets its position back before the pop-up opens; from here on only the copied
  // numbers and names are used.
  RestaurerPointeurStatut();
  const int32_t choix = ecrans::Ecran.ChoisirLigne(TraduireCle("SupConstStatut1"), static_cast<int32_t>(noms.size()), 140,
                                                   [&noms](int32_t i) { return noms[static_cast<size_t>(i)]; });
  // The choice counts from 1 while the vectors and the naming callback count from 0: choosing the
  // second line gives 2 and reads statuts[1]. A value outside the list, such as 0, leaves the
  // teacher as he was.
  if (choix < 1 || choix > static_cast<int32_t>(statuts.size())) return r;
  bool coche = false;
  const int reponse = controls::DemanderAvecCaseACocher(TraduireCle("SupConstConfirmez-vous_cette_modification_?6"),
                                                        TraduireCle("EcrRessoRepercuterApportHebdomadaire"), true, true,
                                                        coche, std::string(), false);
  if (reponse != controls::mrYes) return r;
  // The teacher is made current again just before the change, because ModifierStatutRessource is
  // given only the status and the ticked box, not the teacher. ActivationCFA, which runs this
  // routine, saves and restores the position of the resource table around it.
  if (XiAllerA(TableRessources, c.Ressource) && ModifierStatutRessource(statuts[static_cast<size_t>(choix - 1)], coche)) {
    shell::FicheGlobales ? shell::FicheGlobales->MarquerBaseModifiee() : void();
    r.Change = true;
  }
  return r;
}

// Ranks count from 1 in kColonnesProfesseursCFA, hence the rang - 1 in the default case. A null
// result leaves the column without an activation. Whether the column may be edited at all in the
// present state is decided by the caller, with ColonneProfesseurCFAEditable.
ecrans::RoutineEdition RoutineColonneCFA(int32_t rang) {
  switch (rang) {
    case 1: return &ecrans::EditerCiviliteEnseignant;
    case 2: return &ecrans::EditerNomRessource;
    case 3: return &ecrans::EditerPrenomEnseignant;
    case 4: return &ecrans::EditerApportEnseignant;
    case 9: return &EditerStatutEnseignantCFA;
    default: return ecrans::RoutineEditionCFA(kColonnesProfesseursCFA[static_cast<size_t>(rang - 1)].Identifiant);
  }
}

}  // namespace

// Null before a list is created and again after it has closed, so callers must test it.
TFicheListeProfesseursCFA* ListeProfesseursCFAOuverte() { return listeCFA; }

namespace {
// The statutory base and the T3 gaps are where the menu's list preferences edit the statuses.
bool AvecStatuts(ContexteCFA contexte) { return contexte == ContexteCFA::Base || contexte == ContexteCFA::Supervision; }
}  // namespace

// Builds the title strip, the subtitle and the empty list, and wires the list's events. No column
// exists yet at the end: CreerListeProfesseursCFA calls DefinirColonnesProfesseursCFA afterwards.
TFicheListeProfesseursCFA::TFicheListeProfesseursCFA(QWidget* parent, ContexteCFA contexte)
    : QWidget(parent), Contexte(contexte) {
  setObjectName(QStringLiteral("FicheListeProfesseursCFA"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(5, 5, 5, 5);
  disposition->setSpacing(4);
  PanelTitreProfesseursCFA = new QWidget(this);
  PanelTitreProfesseursCFA->setObjectName(QStringLiteral("PanelTitreProfesseursCFA"));
  PanelTitreProfesseursCFA->setFixedHeight(20);
  auto* titre = new QHBoxLayout(PanelTitreProfesseursCFA);
  titre->setContentsMargins(0, 0, 0, 0);
  titre->setSpacing(2);
  TitreSelectionListeProfesseursCFA = new QLabel(QStringLiteral("0"), PanelTitreProfesseursCFA);
  TitreSelectionListeProfesseursCFA->setObjectName(QStringLiteral("TitreSelectionListeProfesseursCFA"));
  TitreSelectionListeProfesseursCFA->setFixedWidth(40);
  TitreSelectionListeProfesseursCFA->setAlignment(Qt::AlignCenter);
  TitreSelectionListeProfesseursCFA->setAutoFillBackground(true);
  TitreSelectionListeProfesseursCFA->setBackgroundRole(QPalette::Highlight);
  TitreSelectionListeProfesseursCFA->setForegroundRole(QPalette::HighlightedText);
  titre->addWidget(TitreSelectionListeProfesseursCFA);
  SButtonEditerColonnesProfesseurs = new QToolButton(PanelTitreProfesseursCFA);
  SButtonEditerColonnesProfesseurs->setObjectName(QStringLiteral("SButtonEditerColonnesProfesseurs"));
  SButtonEditerColonnesProfesseurs->setIcon(QIcon(QPixmap::fromImage(platform::ChargerImageNommee("AFFPARAM"))));
  SButtonEditerColonnesProfesseurs->setToolTip(platform::VersQString(TraduireCle("EcrParametresListesPreferencesEnseignants")));
  connect(SButtonEditerColonnesProfesseurs, &QToolButton::clicked, this, [] { ecrans::EditerParametresListesStatuts(); });
  titre->addWidget(SButtonEditerColonnesProfesseurs);
  LabelTitreProfesseursCFA = new QLabel(PanelTitreProfesseursCFA);
  LabelTitreProfesseursCFA->setObjectName(QStringLiteral("LabelTitreProfesseursCFA"));
  titre->addWidget(LabelTitreProfesseursCFA);
  ImageOeil = new QLabel(PanelTitreProfesseursCFA);
  ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  titre->addSpacing(5);
  titre->addWidget(ImageOeil);
  titre->addStretch(1);
  disposition->addWidget(PanelTitreProfesseursCFA);

  PanelSousTitre = new QWidget(this);
  PanelSousTitre->setObjectName(QStringLiteral("PanelSousTitre"));
  PanelSousTitre->setAutoFillBackground(true);
  QPalette blanc = PanelSousTitre->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  PanelSousTitre->setPalette(blanc);
  PanelSousTitre->setFixedHeight(22);
  auto* sousTitre = new QHBoxLayout(PanelSousTitre);
  sousTitre->setContentsMargins(4, 0, 2, 0);
  LabelSousTitre = new QLabel(PanelSousTitre);
  LabelSousTitre->setObjectName(QStringLiteral("LabelSousTitre"));
  // The literal of the recapitulation's key is cut in two after \xE9 on purpose: a hexadecimal
  // escape takes every hexadecimal digit that follows, so the c and the a of the next letters
  // would be read as part of it if the two pieces were joined. The follow-up also falls into the
  // last case, but its subtitle strip is hidden below.
  LabelSousTitre->setText(platform::VersQString(
      " " + TraduireCle(contexte == ContexteCFA::Recapitulatif ? "SupConstR\xE9""capitulatif_annuel3"
                        : contexte == ContexteCFA::Supervision ? "EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA"
                                                               : "SupConstBase_annuelle_statutaire3")));
  sousTitre->addWidget(LabelSousTitre, 1);
  BtnParam = new QToolButton(PanelSousTitre);
  BtnParam->setObjectName(QStringLiteral("BtnParam"));
  BtnParam->setIcon(QIcon(QPixmap::fromImage(platform::ChargerImageNommee("AFFPARAM"))));
  BtnParam->setToolTip(platform::VersQString(TraduireCle(
      contexte == ContexteCFA::Supervision ? "EcrParamSupervisionEcartsT3CFATitre" : "EcrListeProfesseurCFATitre")));
  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  sousTitre->addWidget(BtnParam);
  // The subtitle names the base or the recapitulation; the follow-up has none, and only the
  // recapitulation has options.
  PanelSousTitre->setVisible(contexte != ContexteCFA::Suivi);
  BtnParam->setVisible(contexte == ContexteCFA::Recapitulatif || contexte == ContexteCFA::Supervision);
  disposition->addWidget(PanelSousTitre);

  ListeProfesseursCFA = new controls::TOrzSortedStringList(this);
  ListeProfesseursCFA->setObjectName(QStringLiteral("ListeProfesseursCFA"));
  disposition->addWidget(ListeProfesseursCFA, 1);
  auto* liste = ListeProfesseursCFA;
  liste->SetFixedCols(0);
  // The title cells paint their own frames: a title over both rows or a group title over several
  // columns shows no line across it.
  liste->Liste->DefaulTOrzDrawing = false;
  liste->Liste->SetListLineWidth(0);
  // Typing in the list is open in the modification mode alone. This is narrower than the tests
  // made elsewhere here, which only rule out the consultation mode.
  static_cast<controls::TOrzCustomList*>(liste->Liste)->Editable = reseau::ModeAccesCourant == reseau::ModeModification;
  liste->SurSelection = [this](controls::TOrzSortedStringList*) { SelectionChangee(); };
  liste->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    // Turns a rank among the teachers into a list row. With three fixed rows, rank 1 gives 1 + 3 -
    // 1 = row 3, the first data row. It is the inverse of the row - FixedRows + 1 used by the
    // painters, and the two must change together.
    return ecrans::RangLigneRessourceParNom(texte, kGenreEnseignant) + ListeProfesseursCFA->FixedRows() - 1;
  };
  // The deletion is carried out by SupprimerSelectionCourante, outside consultation only; the list
  // itself is answered false in every case.
  liste->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    if (reseau::ModeAccesCourant != reseau::ModeConsultation) ecrans::SupprimerSelectionCourante();
    return false;
  };
  liste->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) { return true; };
  liste->SurTerminerCreation = [this](controls::TOrzCustomList*) { return TerminerCreation(); };
  liste->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { TrierSelonColonne(); };
  liste->SurTailleColonneChangee = [this](controls::TOrzSortedStringList*, int numero) { GarderLargeurColonne(numero); };
  // Mouse events arrive at the viewport of a scrolling widget and not at the widget itself, so the
  // filter sits there. Tracking is needed too: without it Qt sends moves only while a button is
  // held, and the hand cursor of eventFilter would not follow a plain hover.
  liste->Liste->viewport()->installEventFilter(this);
  liste->Liste->viewport()->setMouseTracking(true);
  listeCFA = this;
}

TFicheListeProfesseursCFA::~TFicheListeProfesseursCFA() {
  // A list closed through Quitter is destroyed later, when another may already be current. The
  // test keeps its destructor from clearing the pointer and the status flag of that newer list.
  if (listeCFA == this) {
    listeCFA = nullptr;
    ecrans::ListeStatutsCFAOuverte() = false;
  }
}

// Worked out afresh on each call, so the painters see the present settings at once. rangs_, the
// shading, the hints and the editing routines are fixed when the columns are defined, and a change
// of settings needs DefinirColonnesProfesseursCFA to bring them into line.
EtatListeCFA TFicheListeProfesseursCFA::Etat() const { return EtatListeCFACourant(Contexte); }

// Wraps an editing routine as the list's activation callback: it describes the cell in a
// ContexteEdition, runs the routine and hands its answer back to the list. The routine is captured
// by value, so the callback outlives the loop that defines the columns.
controls::TActivationColonne TFicheListeProfesseursCFA::ActivationCFA(ecrans::RoutineEdition routine) {
  return [this, routine](controls::TOrzStringList* l, int col, int row, controls::TypeToucheDeValidation& touche,
                         bool& continuer) {
    ecrans::ContexteEdition c;
    c.Liste = l;
    c.Col = col;
    c.Row = row;
    c.GenreListe = kGenreEnseignant;
    // The creation row is the last of the fixed rows, so any row below FixedRows counts as
    // creation here, and c.Ressource stays 0 for it.
    c.Creation = row < l->FixedRows();
    c.DerniereLigne = row == l->RowCount() - 1;
    SauverPositionRessources();
    SauverPositionRelationsRessources();
    // The row is resolved to a resource number first and the positions restored straight after.
    // The routine then works from the number, not from wherever the tables happen to stand.
    if (!c.Creation && PositionnerLigne(row - l->FixedRows() + 1)) c.Ressource = XiNumeroCourant(TableRessources);
    RestaurerPositionRelationsRessources();
    RestaurerPositionRessources();
    // These two are set before the early return, so a data row whose teacher cannot be found ends
    // the entry instead of leaving the list's own values in place.
    continuer = false;
    touche = controls::tvAucune;
    if (!c.Creation && c.Ressource == 0) return;
    // The routine may move the resource table, and dialogs can run inside it; the surrounding code
    // finds its current resource again afterwards.
    SauverPositionRessources();
    const ecrans::ResultatEdition r = routine(c);
    RestaurerPositionRessources();
    continuer = r.Continuer;
    // When the routine asks to go on, the list is told that Return validated the cell; otherwise
    // no key is reported and the entry stops there.
    touche = continuer ? controls::tvRetour : controls::tvAucune;
    if (r.Change) l->viewport()->update();
  };
}

// Makes the relation of a list line, counted from 1, and then its teacher current. Both tables are
// moved even though the method is const, so callers must save and restore the two positions. It
// returns false without tables, for a line below 1 or when there is no such relation; the
// positions must not be relied on then.
bool TFicheListeProfesseursCFA::PositionnerLigne(int32_t ligne) const {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr || ligne < 1) return false;
  if (!AllerARelationDeRang(kGenreEnseignant, 2, ligne)) return false;
  return XiAllerA(TableRessources, TableRelationsRessources->Seconde);
}

// Paints the title cell of a column over the two title rows. The cases go in order: a title
// covering both rows, the column's own caption on row 1, then on row 0 the group that holds the
// column, or an empty frame when no group does. The position counts from 0, the rank from 1.
void TFicheListeProfesseursCFA::DessinerTitre(controls::TOrzStringList* l, int col, int row, int32_t rang) {
  QPainter& p = *l->Canvas();
  const EtatListeCFA e = Etat();
  const int32_t position = col;
  const int32_t nombre = static_cast<int32_t>(rangs_.size());
  QFont police = l->font();
  police.setBold(true);
  police.setPointSize(TaillePoliceTitresCFA());
  p.setFont(police);
  auto peindre = [&](const platform::TRect& r, const std::string& texte, bool image) {
    const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    p.fillRect(q, platform::VersQColor(l->FixedColor));
    p.setPen(QColor(160, 160, 160));
    p.drawRect(q.adjusted(0, 0, -1, -1));
    QRect texteRect = q.adjusted(2, 1, -2, -1);
    if (image) {
      const QImage popup = platform::ChargerImageNommee("IMAGEPOPUP");
      p.drawImage(QPoint(q.left() + 2, q.top() + (q.height() - popup.height()) / 2), popup);
      // The caption starts 17 pixels from the left edge to leave room for the menu image; it is
      // then centred in what remains, not in the whole rectangle.
      texteRect.setLeft(q.left() + 17);
    }
    p.setPen(l->isEnabled() ? Qt::black : Qt::gray);
    p.drawText(texteRect, Qt::AlignCenter | Qt::TextWordWrap, platform::VersQString(texte));
  };
  const std::string titre = TraduireCle(kColonnesProfesseursCFA[static_cast<size_t>(rang - 1)].Cle);
  if (TitreSurDeuxLignesCFA(position, e)) {
    peindre(l->RectangleZone(col, 0, col, 1), titre, false);
    return;
  }
  if (row == 1) {
    peindre(l->RectangleCellule(col, 1), titre, false);
    return;
  }
  for (const GroupeTitreCFA& g : GroupesTitresCFA(e, nombre)) {
    if (position < g.Premiere || position > g.Derniere) continue;
    // Each column of a group paints the rectangle of the whole group, not of its own cell. The
    // caption is thus centred over all the columns, and comes out the same whichever of them is
    // being drawn.
    peindre(l->RectangleZone(g.Premiere, 0, g.Derniere, 0), TraduireCle(g.Cle), g.ImageMenu);
    return;
  }
  peindre(l->RectangleCellule(col, 0), std::string(), false);
}

// Rebuilds the columns from the present state: old columns out, ranks worked out, then for each
// rank a title painter, a creation row painter and a data painter. The supervision has its own
// column set and leaves early. With disposer false the sizes are left alone, as in the
// descriptor's Configurer, whose counterpart Dimensionner sets them.
void TFicheListeProfesseursCFA::DefinirColonnesProfesseursCFA(bool disposer) {
  if (Contexte == ContexteCFA::Supervision) {
    DefinirColonnesEcartsT3();
    if (disposer) DisposerListeProfesseursCFA();
    return;
  }
  controls::TOrzSortedStringList* liste = ListeProfesseursCFA;
  const EtatListeCFA e = Etat();
  liste->SupprimerColonnes();
  rangs_ = ColonnesProfesseursCFA(e);
  liste->SetOrzOptions(controls::AvecMultiSelec | (e.Consultation ? controls::TOrzOptions{0} : controls::AvecSuppression) |
                       controls::AvecCreation);
  for (int32_t rang : rangs_) {
    const ColonneProfesseurCFA& c = kColonnesProfesseursCFA[static_cast<size_t>(rang - 1)];
    // A column that cannot be edited in this state gets a null routine, which becomes an empty
    // activation when the column is added.
    const ecrans::RoutineEdition routine = ColonneProfesseurCFAEditable(rang, e) ? RoutineColonneCFA(rang) : nullptr;
    const bool ombree = ColonneProfesseurCFAOmbree(rang, e);
    liste->AjouterColonne(
        c.Identifiant, c.Largeur,
        [this, rang](controls::TOrzStringList* l, int col, int row, const platform::TRect&, controls::TListOrzDrawState) {
          DessinerTitre(l, col, row, rang);
        },
        [rang](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          // The creation row: "Nouveau" in the name column, or what is being typed.
          QPainter& p = *l->Canvas();
          const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
          // What is typed in the creation row lives in the working copy until TerminerCreation
          // reads it, so this painter needs no table and no position to restore.
          const TypeRessource& copie = ecrans::CopieDeTravail(kGenreEnseignant);
          const std::string nom = texte_court::Lire(copie.Nom, kLongueurNom);
          const std::string prenom = texte_court::Lire(copie.Prenom, kLongueurNom);
          p.fillRect(q, Qt::white);
          TracerBordsCelluleCFA(p, q);
          QFont police = l->font();
          if (rang == 2 && nom.empty()) {
            police.setBold(true);
            police.setPointSize(7);
            p.setFont(police);
            p.setPen(QColor(0, 0, 128));
            p.drawText(q, Qt::AlignCenter, platform::VersQString(TraduireCle("SupConstNouveau1")));
          } else if (rang == 2 || rang == 3) {
            p.setFont(police);
            p.setPen(Qt::black);
            p.drawText(q.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       platform::VersQString(rang == 2 ? nom : prenom));
          }
        },
        [this, rang, ombree](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                             controls::TListOrzDrawState etat) {
          QPainter& p = *l->Canvas();
          const bool choisie = (etat & controls::gdSelected) != 0;
          CelluleProfesseurCFA cellule;
          // A repaint can come while other code relies on the current resource, so both positions
          // are saved here and restored in reverse order. If the row matches no teacher, cellule
          // keeps its default content.
          SauverPositionRessources();
          SauverPositionRelationsRessources();
          if (PositionnerLigne(row - l->FixedRows() + 1)) cellule = CelluleColonneProfesseurCFA(rang, Etat());
          RestaurerPositionRelationsRessources();
          RestaurerPositionRessources();
          const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
          // Selection wins over shading, and shading over white. The red of a value is dropped on
          // a selected row as well, where the highlight's own text colour is used.
          p.fillRect(q, choisie ? l->palette().color(QPalette::Highlight) : ombree ? kOmbreListeCFA : QColor(Qt::white));
          TracerBordsCelluleCFA(p, q);
          p.setFont(l->font());
          p.setPen(cellule.Rouge && !choisie ? QColor(Qt::red)
                   : choisie                 ? l->palette().color(QPalette::HighlightedText)
                                             : QColor(Qt::black));
          p.drawText(q.adjusted(3, 2, -3, 0), (cellule.Droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                     platform::VersQString(cellule.Texte));
        },
        routine == nullptr ? controls::TActivationColonne{} : ActivationCFA(routine),
        BulleColonneProfesseurCFA(rang, e));
  }
  // Rows 0 and 1 are the titles and row 2 is the creation row, so the data starts at row 3. The
  // row arithmetic goes through FixedRows, but eventFilter compares with 3 directly.
  liste->SetFixedRows(3);
  // One sorting column at a time; TrierSelonColonne reads just ColonneTriee(1).
  liste->SetNombreTris(1);
  // The creation row asks for the name and the first name.
  const int nom = liste->NumeroColonne("ColProfNom"), prenom = liste->NumeroColonne("ColProfPrenom");
  const int civilite = liste->NumeroColonne("ColProfCivilite");
  // The order in which the creation row asks for its cells. In the recapitulation, or when the
  // civility column is not there (its number is then 0 or less), the first name follows the name;
  // elsewhere the civility comes second.
  if (Contexte == ContexteCFA::Recapitulatif || civilite <= 0) {
    liste->FixerOrdreSaisie(nom, 1);
    liste->FixerOrdreSaisie(prenom, 2);
  } else {
    liste->FixerOrdreSaisie(nom, 1);
    liste->FixerOrdreSaisie(civilite, 2);
  }
  SButtonEditerColonnesProfesseurs->show();
  if (disposer) DisposerListeProfesseursCFA();
}

// A title cell of the lists: its rectangle filled, framed and captioned.
static void PeindreTitreListeCFA(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte) {
  QPainter& p = *l->Canvas();
  const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  p.fillRect(q, platform::VersQColor(l->FixedColor));
  p.setPen(QColor(160, 160, 160));
  p.drawRect(q.adjusted(0, 0, -1, -1));
  QFont police = l->font();
  police.setBold(true);
  police.setPointSize(TaillePoliceTitresCFA());
  p.setFont(police);
  p.setPen(l->isEnabled() ? Qt::black : Qt::gray);
  p.drawText(q.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, platform::VersQString(texte));
}

// Defines the supervision's columns. Unlike the other contexts the set is fixed: ranks 1 to 14
// always stand in order, so rank n is column n for the list and column n - 1 for the painters.
void TFicheListeProfesseursCFA::DefinirColonnesEcartsT3() {
  controls::TOrzSortedStringList* liste = ListeProfesseursCFA;
  const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  liste->SupprimerColonnes();
  rangs_.clear();
  // In consultation nothing is deleted or edited, yet a new teacher can still be typed in.
  liste->SetOrzOptions(controls::AvecMultiSelec | (consultation ? controls::TOrzOptions{0} : controls::AvecSuppression) |
                       controls::AvecCreation);
  for (int32_t rang = 1; rang <= 14; ++rang) {
    rangs_.push_back(rang);
    // Only the name and the first name can be edited, and neither in consultation; the other
    // columns show computed values.
    const ecrans::RoutineEdition routine = consultation ? nullptr
                                           : rang == 1  ? &ecrans::EditerNomRessource
                                           : rang == 2  ? &ecrans::EditerPrenomEnseignant
                                                        : nullptr;
    liste->AjouterColonne(
        kColonnesEcartsT3CFA[static_cast<size_t>(rang - 1)].Identifiant, rang <= 2 ? 92 : 56,
        [rang](controls::TOrzStringList* l, int col, int row, const platform::TRect&, controls::TListOrzDrawState) {
          // The zones count columns from 0: ranks 3 to 8 lie in columns 2 to 7 and ranks 10 to 14
          // in columns 9 to 13. A change in the order of the columns must be carried into these
          // bounds. The captions are read from ParametresCFA when painting.
          if (TitreEcartsT3SurDeuxLignes(rang)) {
            PeindreTitreListeCFA(l, l->RectangleZone(col, 0, col, 1), TraduireCle(CleColonneEcartsT3(rang, ParametresCFA.VolumeRestant)));
          } else if (row == 1) {
            PeindreTitreListeCFA(l, l->RectangleCellule(col, 1), TraduireCle(CleColonneEcartsT3(rang, ParametresCFA.VolumeRestant)));
          } else if (rang <= 8) {
            PeindreTitreListeCFA(l, l->RectangleZone(2, 0, 7, 0), TitreGroupeRealiseEcartsT3(ParametresCFA.PeriodeRealise, SemainesPeriode));
          } else {
            PeindreTitreListeCFA(l, l->RectangleZone(9, 0, 13, 0), TitreGroupeRestantEcartsT3(ParametresCFA.VolumeRestant));
          }
        },
        [rang](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          QPainter& p = *l->Canvas();
          const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
          const TypeRessource& copie = ecrans::CopieDeTravail(kGenreEnseignant);
          const std::string nom = texte_court::Lire(copie.Nom, kLongueurNom);
          p.fillRect(q, Qt::white);
          TracerBordsCelluleCFA(p, q);
          QFont police = l->font();
          if (rang == 1 && nom.empty()) {
            police.setBold(true);
            police.setPointSize(7);
            p.setFont(police);
            p.setPen(QColor(0, 0, 128));
            p.drawText(q, Qt::AlignCenter, platform::VersQString(TraduireCle("SupConstNouveau1")));
          } else if (rang <= 2) {
            p.setFont(police);
            p.setPen(Qt::black);
            p.drawText(q.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       platform::VersQString(rang == 1 ? nom : texte_court::Lire(copie.Prenom, kLongueurNom)));
          }
        },
        [this, rang, consultation](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                   controls::TListOrzDrawState etat) {
          QPainter& p = *l->Canvas();
          const bool choisie = (etat & controls::gdSelected) != 0;
          CelluleEcartsT3CFA cellule;
          SauverPositionRessources();
          SauverPositionRelationsRessources();
          if (PositionnerLigne(row - l->FixedRows() + 1)) cellule = CelluleColonneEcartsT3(rang);
          RestaurerPositionRelationsRessources();
          RestaurerPositionRessources();
          const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
          // Grey marks the columns that cannot be typed in, next to the two that can. In
          // consultation nothing can be edited, so the distinction is dropped and all stay white.
          const bool ombree = rang > 2 && !consultation;
          p.fillRect(q, choisie ? l->palette().color(QPalette::Highlight) : ombree ? kOmbreListeCFA : QColor(Qt::white));
          TracerBordsCelluleCFA(p, q);
          p.setFont(l->font());
          p.setPen(cellule.Rouge && !choisie ? QColor(Qt::red)
                   : choisie                 ? l->palette().color(QPalette::HighlightedText)
                                             : QColor(Qt::black));
          p.drawText(q.adjusted(3, 2, -3, 0), (cellule.Droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                     platform::VersQString(cellule.Texte));
        },
        routine == nullptr ? controls::TActivationColonne{} : ActivationCFA(routine), BulleColonneEcartsT3(rang));
  }
  liste->SetFixedRows(3);
  liste->SetNombreTris(1);
  // The column numbers can be written directly because the name and the first name are always
  // columns 1 and 2 here.
  liste->FixerOrdreSaisie(1, 1);
  liste->FixerOrdreSaisie(2, 2);
  SButtonEditerColonnesProfesseurs->show();
}

// Sizes the page, then the font, the row heights and the column widths. The geometry has to come
// first, since the room to share out below is measured with width(). A parent that has no width
// yet is replaced by the shell's work area, and the height never goes under 100 in either case.
void TFicheListeProfesseursCFA::DisposerListeProfesseursCFA() {
  const shell::ZoneTravail& t = shell::Travail;
  if (parentWidget() != nullptr && parentWidget()->width() > 0)
    setGeometry(0, 0, parentWidget()->width(), std::max(100, parentWidget()->height()));
  else if (t.Largeur > 0)
    setGeometry(0, 0, t.Largeur, std::max(100, t.HauteurPanelListe));
  controls::TOrzSortedStringList* liste = ListeProfesseursCFA;
  // Font, rows and widths follow the list size; the supervision's own columns keep theirs.
  const int32_t taille = std::clamp(t.ClasseLargeur, 1, 4);
  QFont police = liste->Liste->font();
  police.setPointSize(ecrans::TaillePoliceListe(taille, !shell::PolicesNormales));
  liste->Liste->setFont(police);
  liste->Liste->SetDefaultRowHeight(ecrans::HauteurLigneListe(taille));
  // The second title row takes two lines less 4 pixels: with rows of 18 it is 2 * 18 - 4 = 32
  // high. ActualiserListeProfesseursCFA applies the same formula and has to stay in step with it.
  if (liste->RowCount() > 1) liste->Liste->FixerHauteurLigne(1, 2 * ecrans::HauteurLigneListe(taille) - 4);
  if (Contexte != ContexteCFA::Supervision) {
    const std::vector<int32_t> largeurs = LargeursColonnesProfesseursCFA(rangs_, Etat(), taille);
    // The earlier value is put back at the end, not simply false, so a call made while the list is
    // already being filled does not lift the silence too soon.
    const bool remplissage = remplissage_;
    remplissage_ = true;  // widths set here are not the user's: the catalogue keeps its own
    for (size_t n = 0; n < largeurs.size(); ++n) liste->Liste->FixerLargeurColonne(static_cast<int>(n) + 1, largeurs[n]);
    // Outside the follow-up, the name and the first name share the room left beside the list
    // under the title strip.
    if (Contexte != ContexteCFA::Suivi) {
      // The 10 pixels are the left and right margins of the layout. At a width of 1000 with
      // columns totalling 700, half the room is (1000 - 10 - 700) / 2 = 145, and each of the two
      // columns grows by 145 - 4 = 141. The gain stops at 350 - 4 = 346, and below a half of 5
      // nothing is added, so it is never zero or negative.
      const int moitie = (width() - 10 - liste->Liste->LargeurTotale()) / 2;
      if (moitie >= 5) {
        const int ajout = std::min(moitie, 350) - 4;
        for (const char* id : {"ColProfNom", "ColProfPrenom"}) {
          const int n = liste->NumeroColonne(id);
          if (n > 0) liste->Liste->FixerLargeurColonne(n, liste->LargeurColonne(n) + ajout);
        }
      }
    }
    remplissage_ = remplissage;
  }
  liste->Disposer();
}

// Runs when the user changes the sorted column. A column without a valid criterion changes
// nothing. The criterion is recorded before the sort, and the rows are refreshed last because
// their order comes from the relations just sorted.
void TFicheListeProfesseursCFA::TrierSelonColonne() {
  if (remplissage_ || TableRessources == nullptr) return;
  const uint8_t critere = colonnes::IndiceColonneEnseignant(ListeProfesseursCFA->ColonneTriee(1));
  if (!ecrans::CritereTriValide(ecrans::GenreTri::Enseignants, critere)) return;
  ecrans::FixerCritereTriEcran(ecrans::GenreTri::Enseignants, critere);
  ecrans::TrierEnseignants(0, true, false);
  ActualiserListeProfesseursCFA(true);
}

// Records a width set by the user in the column catalogue, under the present column placement,
// held within 0 to 6. Widths set by DisposerListeProfesseursCFA are ignored through remplissage_.
// A column the catalogue does not know is skipped, and the catalogue's position is restored either
// way.
void TFicheListeProfesseursCFA::GarderLargeurColonne(int numero) {
  if (remplissage_ || TableCatalogueColonnes == nullptr) return;
  const std::string id = ListeProfesseursCFA->NomColonne(numero);
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(colonnes::GenreListeEnseignants, id)) {
    TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)] = ListeProfesseursCFA->LargeurColonne(numero);
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
}

// The caption shows the count of the listed teachers over the count of all of them, such as 12/40.
// The first figure uses the same argument 2 as the rows of the list, so the two agree.
void TFicheListeProfesseursCFA::MettreAJourTitre() {
  LabelTitreProfesseursCFA->setText(platform::VersQString(
      TraduireCle("SupConstEnseignants1") + " : " + std::to_string(NombreRessourcesDuGenre(kGenreEnseignant, 2)) + "/" +
      std::to_string(NombreRessourcesDuGenre(kGenreEnseignant, 1))));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  TitreSelectionListeProfesseursCFA->setText(QString::number(ListeProfesseursCFA->NombreSelectionnes()));
}

void TFicheListeProfesseursCFA::ActualiserListeProfesseursCFA(bool garderSelection) {
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants];
  // The selection is taken as relation numbers before ActualiserLignes rebuilds the rows, because
  // row numbers mean nothing afterwards. Without garderSelection the set memorised by the shell is
  // selected instead.
  const std::vector<uint32_t> garde = RelationsSelectionnees();
  ListeProfesseursCFA->ActualiserLignes(NombreRessourcesDuGenre(kGenreEnseignant, 2), 0, 0);
  // The second title row holds two lines of the word-wrapped captions.
  if (ListeProfesseursCFA->RowCount() > 1)
    ListeProfesseursCFA->Liste->FixerHauteurLigne(1, 2 * ListeProfesseursCFA->Liste->DefaultRowHeight() - 4);
  if (garderSelection)
    SelectionnerRelations(garde);
  else
    SelectionnerRelations(std::vector<uint32_t>(e.ElementsMemorises.Valeurs, e.ElementsMemorises.Valeurs + e.ElementsMemorises.Nombre));
  MettreAJourTitre();
  ListeProfesseursCFA->Liste->viewport()->update();
}

// Finds the line of a relation by walking the list from its first line, so the cost grows with the
// number of teachers. Returns 0 when the relation is not listed or the table is missing; lines
// count from 1, so 0 is never a real one.
int32_t TFicheListeProfesseursCFA::LigneDeRelation(uint32_t relation) const {
  if (TableRelationsRessources == nullptr) return 0;
  const int32_t n = NombreRessourcesDuGenre(kGenreEnseignant, 2);
  SauverPositionRelationsRessources();
  int32_t ligne = 0;
  for (int32_t i = 1; i <= n && ligne == 0; ++i)
    if (AllerARelationDeRang(kGenreEnseignant, 2, i) && XiNumeroCourant(TableRelationsRessources) == relation) ligne = i;
  RestaurerPositionRelationsRessources();
  return ligne;
}

// Gives relation numbers and not teacher numbers, in the list's selection order. A selected line
// that no longer leads to a relation is left out, so the result can be shorter than
// NombreSelectionnes.
std::vector<uint32_t> TFicheListeProfesseursCFA::RelationsSelectionnees() const {
  std::vector<uint32_t> relations;
  SauverPositionRelationsRessources();
  for (int n = 1; n <= ListeProfesseursCFA->NombreSelectionnes(); ++n) {
    const int ligne = ListeProfesseursCFA->LigneSelectionnee(n);
    if (ligne >= 1 && AllerARelationDeRang(kGenreEnseignant, 2, ligne))
      relations.push_back(XiNumeroCourant(TableRelationsRessources));
  }
  RestaurerPositionRelationsRessources();
  return relations;
}

// The same selection as teacher numbers, read from the Seconde field of each relation and in the
// same order. RelationsSelectionnees saves and restores the position itself, nested inside the
// pair held here.
std::vector<uint32_t> TFicheListeProfesseursCFA::EnseignantsSelectionnes() const {
  std::vector<uint32_t> enseignants;
  SauverPositionRelationsRessources();
  for (uint32_t r : RelationsSelectionnees())
    if (XiAllerA(TableRelationsRessources, r)) enseignants.push_back(TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  return enseignants;
}

// Replaces the selection. Relations that are not listed are passed over in silence.
// SelectionChangee is muted during the loop and called once at the end, so that listeners see the
// finished selection and not each step of it; the flag must be false again before that call.
void TFicheListeProfesseursCFA::SelectionnerRelations(const std::vector<uint32_t>& relations) {
  remplissage_ = true;
  ListeProfesseursCFA->ViderSelection();
  for (uint32_t r : relations) {
    const int32_t ligne = LigneDeRelation(r);
    if (ligne > 0) ListeProfesseursCFA->SelectionnerLigne(ligne);
  }
  remplissage_ = false;
  SelectionChangee();
}

// Publishes the selection to the shell: the set to restore, the memorised set when the lists
// follow each other, the current teacher and his working copy. SurSelectionChangee comes last, so
// its receiver finds all of these already up to date.
void TFicheListeProfesseursCFA::SelectionChangee() {
  if (remplissage_) return;
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants];
  const std::vector<uint32_t> relations = RelationsSelectionnees();
  EnsembleLiberer(e.SelectionARestaurer);
  EnsembleInitialiser(e.SelectionARestaurer);
  for (uint32_t r : relations) EnsembleAjouter(r, e.SelectionARestaurer);
  if (shell::ZoneDonnees.ListesSuivent) {
    EnsembleLiberer(e.ElementsMemorises);
    EnsembleCopier(e.SelectionARestaurer, e.ElementsMemorises);
  }
  // The first selected relation decides the current teacher; with relations 12 and 7 selected it
  // is the teacher of 12. With nothing selected, the first memorised relation serves. That can
  // only happen when ListesSuivent is off, since otherwise the memorised set has just been made
  // equal to the empty selection. Failing both, the current teacher is 0.
  const uint32_t premiere = !relations.empty()              ? relations.front()
                            : e.ElementsMemorises.Nombre > 0 ? e.ElementsMemorises.Valeurs[0]
                                                             : 0;
  e.ElementCourant = 0;
  SauverPositionRelationsRessources();
  if (premiere != 0 && XiAllerA(TableRelationsRessources, premiere)) e.ElementCourant = TableRelationsRessources->Seconde;
  RestaurerPositionRelationsRessources();
  ecrans::PrendreCopieDeTravail(kGenreEnseignant, e.ElementCourant);
  TitreSelectionListeProfesseursCFA->setText(QString::number(relations.size()));
  if (SurSelectionChangee) SurSelectionChangee();
}

// Creates the teacher typed in the creation row. An empty name creates nothing and raises no
// message. True is returned even when the creation is refused, the user being told by the message
// box.
bool TFicheListeProfesseursCFA::TerminerCreation() {
  TypeRessource& copie = ecrans::CopieDeTravail(kGenreEnseignant);
  const std::string nom = texte_court::Lire(copie.Nom, kLongueurNom);
  if (nom.empty()) return true;
  SauverPositionRessources();
  const bool cree = CreerRessource(kGenreEnseignant, std::string(), nom, texte_court::Lire(copie.Prenom, kLongueurNom), 0, true);
  if (cree) {
    // The civility is given without a teacher number, so it has to be applied while the new
    // resource is still current, before the position is restored below.
    if (copie.Enseignant.Civilite != 0) ModifierCiviliteRessource(copie.Enseignant.Civilite);
    AjouterRessourceAExtraction(1);
    ecrans::TrierEnseignants(0, true, false);
    if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
  }
  RestaurerPositionRessources();
  if (cree) {
    // The working copy is emptied only after a success; a refused name is left in it and can be
    // corrected instead of typed again.
    copie = TypeRessource{};
    ActualiserListeProfesseursCFA(true);
  } else {
    if (ecrans::Ecran.Bip) ecrans::Ecran.Bip();
    controls::OrzMessageDlg(true, TraduireCle("EcrProfesseurRessourceExistante"), std::string(), controls::GM_Information,
                            controls::mdbOk);
  }
  ListeProfesseursCFA->Liste->viewport()->update();
  return true;
}

// Opens the choice between the statutory and the updated base under the title that offers it;
// other positions do nothing. Closing the menu without a choice leaves everything as it is. After
// a choice the columns are redefined before the rows, because the state that selects them has
// changed.
void TFicheListeProfesseursCFA::CliquerTitre(int32_t position, QPoint ecran) {
  if (!PositionChoixBaseCFA(position, Etat()) || shell::FicheGlobales == nullptr) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("MenuAffichageCFA"));
  QAction* statutaire = menu.addAction(platform::VersQString(TraduireCle("SupConstBase_annuelle_statutaire3")));
  QAction* actualisee = menu.addAction(platform::VersQString(TraduireCle("EcrProfesseurBaseAnnuelleActualisee")));
  statutaire->setCheckable(true);
  actualisee->setCheckable(true);
  (shell::AffichageCFA() ? actualisee : statutaire)->setChecked(true);
  QAction* choisie = menu.exec(ecran);
  if (choisie == nullptr) return;
  shell::FicheGlobales->MenuAffichageCFAClick(choisie == actualisee ? 1 : 0);
  DefinirColonnesProfesseursCFA(true);
  ActualiserListeProfesseursCFA(true);
}

void TFicheListeProfesseursCFA::BtnParamClick() {
  if (Contexte == ContexteCFA::Supervision) {
    TFicheParamSupervisionEcartsT3CFA fiche(window());
    fiche.exec();
  } else {
    TFicheParamRecapitulatifAnnuelCFA fiche(window());
    fiche.exec();
  }
  // Done whatever way the window was closed. The recapitulation's options take effect as each box
  // is clicked, so there is no cancelled state to respect.
  DefinirColonnesProfesseursCFA(true);
  ActualiserListeProfesseursCFA(true);
}

bool TFicheListeProfesseursCFA::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeProfesseursCFA->Liste->viewport()) {
    if (e->type() == QEvent::MouseButtonRelease) {
      const auto* souris = static_cast<QMouseEvent*>(e);
      const QPoint p = souris->position().toPoint();
      const controls::TListCoord c = ListeProfesseursCFA->Liste->CelluleSousSouris(p.x(), p.y());
      // Only a left click released on the first title row opens the menu. It is placed at the top
      // left of cell (2, 1), just below that row, so it opens at the same spot whichever column of
      // the group was clicked.
      if (souris->button() == Qt::LeftButton && c.Y == 0 && c.X >= 0) {
        const platform::TRect r = ListeProfesseursCFA->Liste->RectangleCellule(2, 1);
        CliquerTitre(c.X, ListeProfesseursCFA->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Top)));
      }
    } else if (e->type() == QEvent::MouseMove && Contexte != ContexteCFA::Suivi) {
      // The categories whose courses open on a double click show it with the cursor.
      const auto* souris = static_cast<QMouseEvent*>(e);
      const QPoint p = souris->position().toPoint();
      const controls::TListCoord c = ListeProfesseursCFA->Liste->CelluleSousSouris(p.x(), p.y());
      // The cell position counts from 0 and the column names from 1, hence the + 1. Over no column
      // the identifier stays empty and the arrow is shown, as it is over the titles and the
      // creation row, rows 0 to 2.
      const std::string id = c.X >= 0 ? ListeProfesseursCFA->NomColonneAffichee(c.X + 1) : std::string();
      const bool detail = c.Y >= 3 && (id == "ColProfT1Annuel" || id == "ColProfT3AnnuelPourHS" || id == "ColProfA1" ||
                                       id == "ColProfA2");
      ListeProfesseursCFA->Liste->viewport()->setCursor(detail ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
  }
  // The events are only observed: they go on to the list, which still handles its own selection
  // and sorting.
  return QWidget::eventFilter(objet, e);
}

// Opens the list in a context, replacing the current one. It defines the columns but loads no
// teacher: the rows come with the first ActualiserListeProfesseursCFA, which the descriptor offers
// as Rafraichir.
void CreerListeProfesseursCFA(QWidget* parent, ContexteCFA contexte) {
  // The old list must go before the new one is built. Its destructor clears listeCFA and the
  // status flag, and both are set again just after; deleting null is harmless on a first opening.
  delete listeCFA;
  auto* liste = new TFicheListeProfesseursCFA(parent, contexte);
  ecrans::ListeStatutsCFAOuverte() = AvecStatuts(contexte);
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
  d = shell::TypeDescripteurListe{};
  d.Liste = liste;
  d.Configurer = [] {
    if (listeCFA) listeCFA->DefinirColonnesProfesseursCFA(false);
  };
  d.Dimensionner = [] {
    if (listeCFA) listeCFA->DisposerListeProfesseursCFA();
  };
  // The given set is emptied before it is filled, but left untouched when no list is open.
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (listeCFA == nullptr) return;
    EnsembleVider(ensemble);
    for (uint32_t r : listeCFA->RelationsSelectionnees()) EnsembleAjouter(r, ensemble);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (listeCFA) listeCFA->SelectionnerRelations(std::vector<uint32_t>(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre));
  };
  d.Rafraichir = [](bool garder) {
    if (listeCFA) listeCFA->ActualiserListeProfesseursCFA(garder);
  };
  d.Quitter = [] {
    TFicheListeProfesseursCFA* l = listeCFA;
    if (l == nullptr) return;
    // The pointer is cleared at once while the widget itself lives until the event loop deletes
    // it. Callbacks arriving in between find no list, and the late destructor sees that it is no
    // longer the current one.
    listeCFA = nullptr;
    ecrans::ListeStatutsCFAOuverte() = false;
    shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur = shell::TypeDescripteurListe{};
    l->hide();
    l->deleteLater();
    GenreListeExtraction = -1;
  };
  GenreListeExtraction = kGenreEnseignant;
  liste->DefinirColonnesProfesseursCFA(true);
  liste->show();
}

// ---- The recapitulation's options -----------------------------------------------------------------

TFicheParamRecapitulatifAnnuelCFA::TFicheParamRecapitulatifAnnuelCFA(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheParamRecapitulatifAnnuelCFA"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrListeProfesseurCFATitre")));
  auto* disposition = new QVBoxLayout(this);
  GB_Options = new QGroupBox(platform::VersQString(TraduireCle("SupConstPreferencesDAffichage")), this);
  GB_Options->setObjectName(QStringLiteral("GB_Options"));
  auto* boites = new QVBoxLayout(GB_Options);
  const int32_t options = OptionsRecapitulatifAnnuelCFA();
  // Creates one option box. Its tick is set from the options read when the window opens, and the
  // connection uses clicked, which Qt sends for a user's click but not for setChecked, so opening
  // the window changes no option.
  auto boite = [&](const char* nom, const char* cle, int32_t bit) {
    auto* b = new QCheckBox(platform::VersQString(TraduireCle(cle)), GB_Options);
    b->setObjectName(QString::fromLatin1(nom));
    b->setChecked((options & bit) != 0);
    connect(b, &QCheckBox::clicked, this, [this, bit](bool coche) { BasculerOption(bit, coche); });
    boites->addWidget(b);
    return b;
  };
  CheckBoxHSS = boite("CheckBoxHSS", "EcrParamRecapitulatifAnnuelCFA/CheckBoxHSS", kOptionRecapHSS);
  CheckBoxHSA = boite("CheckBoxHSA", "EcrParamRecapitulatifAnnuelCFA/CheckBoxHSA", kOptionRecapHSA);
  CheckBoxHC = boite("CheckBoxHC", "EcrParamRecapitulatifAnnuelCFA/CheckBoxHC", kOptionRecapHC);
  disposition->addWidget(GB_Options);
  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  BtnFermer = controls::CreerBoutonDialogue(this, "BtnFermer", TraduireCle("SupConstFermer"), controls::mrOk);
  bas->addWidget(BtnFermer);
  disposition->addLayout(bas);
}

// Applies one option immediately. The options are read again on each click, so earlier clicks in
// the same window are kept. With options 5, ticking bit 2 gives 7 and unticking bit 4 gives 1; the
// other bits are never touched. The open list, if there is one, then gets new columns before its
// rows are refreshed.
void TFicheParamRecapitulatifAnnuelCFA::BasculerOption(int32_t bit, bool coche) {
  const int32_t avant = OptionsRecapitulatifAnnuelCFA();
  FixerOptionsRecapitulatifAnnuelCFA(coche ? (avant | bit) : (avant & ~bit));
  if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
  if (listeCFA) {
    listeCFA->DefinirColonnesProfesseursCFA(true);
    listeCFA->ActualiserListeProfesseursCFA(true);
  }
}

}  // namespace velcor::services
