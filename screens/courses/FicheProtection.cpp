/*
 * Shows and edits the owner, the protection and the authorised users of courses or resources, in
 * one small dialog with several entry points. The logic object holds the state and the rules; the
 * window copies that state into its controls in Preparer, sends each user action back to it, then
 * refreshes the buttons and the list. Preparer must run before the dialog does, since the
 * constructor leaves the labels, the choices and the final size unset. The list entry point
 * gathers the selected items, narrows them to those the user owns, runs the dialog, then sorts and
 * refreshes. The others open it on one item or for a creation.
 */
#include "screens/courses/FicheProtection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <string>
#include <utility>

#include "controls/OrzDrawList.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/Ressources.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupAffCours.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// When set, this function runs the dialog in place of exec. Its result is compared with mrOk, so
// it must return the same codes.
std::function<int(TFicheProtection&)> ExecuterFicheProtection;
ServicesProtectionType ServicesProtection;

namespace {

using platform::VersQString;

constexpr int kLargeurFP = 268;
constexpr int kHauteurUtilisateursFP = 240;
constexpr int kLargeurMarqueFP = 30;

}  // namespace

// Builds the controls and their handlers only. Geometry that depends on whether the users are
// visible is left to DisposerPanneaux.
TFicheProtection::TFicheProtection(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheProtection"));
  coche_ = controls::ChargerImageRessource("Check");
  cocheGrise_ = controls::ChargerImageRessource("CheckGris");

  PanelPrincipal = new controls::TOrzPanel(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  LabelProprietaire = new QLabel(PanelPrincipal);
  LabelProprietaire->setObjectName(QStringLiteral("LabelProprietaire"));
  LabelProprietaire->setGeometry(8, 10, 110, 18);
  ComboBoxProprietaire = new QComboBox(PanelPrincipal);
  ComboBoxProprietaire->setObjectName(QStringLiteral("ComboBoxProprietaire"));
  ComboBoxProprietaire->setGeometry(120, 8, kLargeurFP - 128, 22);
  CheckProtege = new QCheckBox(PanelPrincipal);
  CheckProtege->setObjectName(QStringLiteral("CheckProtege"));
  CheckProtege->setGeometry(8, 38, kLargeurFP - 16, 20);

  PanelUtilisateurs = new controls::TOrzPanel(PanelPrincipal);
  PanelUtilisateurs->setObjectName(QStringLiteral("PanelUtilisateurs"));
  LabelUtilisateurs = new QLabel(PanelUtilisateurs);
  LabelUtilisateurs->setObjectName(QStringLiteral("LabelUtilisateurs"));
  LabelUtilisateurs->setGeometry(8, 4, kLargeurFP - 16, 18);
  ListeUtilisateurs = new controls::TOrzDrawList(PanelUtilisateurs);
  ListeUtilisateurs->setObjectName(QStringLiteral("ListeUtilisateurs"));
  ListeUtilisateurs->Editable = false;
  ListeUtilisateurs->CreateBitmap = controls::cbNone;
  ListeUtilisateurs->SetColCount(2);
  ListeUtilisateurs->SetFixedCols(0);
  ListeUtilisateurs->SetFixedRows(0);
  ListeUtilisateurs->SetRowCount(1);
  ListeUtilisateurs->SetDefaultRowHeight(18);
  ListeUtilisateurs->SetScrollBars(controls::ssVertical);
  ListeUtilisateurs->setGeometry(8, 24, kLargeurFP - 16, kHauteurUtilisateursFP - 30);
  // The mark's column, then the name over the rest (a group's name runs to 32 characters).
  ListeUtilisateurs->FixerLargeurColonneGrille(0, kLargeurMarqueFP);
  // The name column gets 200 pixels (268 - 16 - 30 - 22). With the mark's 30 that makes 230 of the
  // list's 252, and the remaining 22 leave room for the vertical scroll bar.
  ListeUtilisateurs->FixerLargeurColonneGrille(1, kLargeurFP - 16 - kLargeurMarqueFP - 22);

  PanelBoutons = new controls::TOrzPanel(this);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  BtnValider = controls::CreerBoutonDialogue(PanelBoutons, "BtnValider", TraduireCle("SupConstValider1"), controls::mrOk);
  BtnAnnuler =
      controls::CreerBoutonDialogue(PanelBoutons, "BtnAnnuler", TraduireCle("SupConstFermer"), controls::mrCancel);
  BtnAnnuler->Cancel = true;
  BtnValider->Default = true;
  // With buttons 75 pixels wide, Valider starts at 104 and Annuler at 185, which leaves 6 pixels
  // between them and 8 at the right edge.
  BtnValider->move(kLargeurFP - 2 * 75 - 14, 6);
  BtnAnnuler->move(kLargeurFP - 75 - 8, 6);

  ListeUtilisateurs->OnDrawCell = [this](controls::TOrzCustomList* l, int col, int row, platform::TRect& r,
                                         controls::TListOrzDrawState) {
    QPainter* p = l->Canvas();
    const QRect q = platform::VersQRect(r);
    p->fillRect(q, Qt::white);
    // The list keeps one row even when the table is empty, so a row can have no line behind it. It
    // stays blank, and this test protects the indexing of the lines below.
    if (row >= Logique.Table.Nombre()) return;
    if (col == 0) {
      const MarqueDroits m = Logique.Marque(row);
      // Any mark other than Coche picks the grey tick here, Aucune included, and the next line
      // then draws nothing for Aucune.
      const QImage& image = m == MarqueDroits::Coche ? coche_ : cocheGrise_;
      if (m != MarqueDroits::Aucune) p->drawImage(q.left() + (q.width() - image.width()) / 2, q.top() + 1, image);
      return;
    }
    const LigneDroits& ligne = Logique.Table.Lignes()[static_cast<size_t>(row)];
    QFont police = p->font();
    police.setBold(Logique.NomEnGras(row));
    p->setFont(police);
    p->setPen(Logique.NomsGris() ? Qt::gray : Qt::black);
    // User lines are set 10 pixels further in than the others, so that they read as entries under
    // their group.
    const int retrait = ligne.Genre == kLigneUtilisateur ? 14 : 4;
    p->drawText(q.adjusted(retrait, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, VersQString(ligne.Nom));
  };
  ListeUtilisateurs->OnSelectCell = [this](controls::TOrzCustomList*, int, int row, bool& peut) {
    // A click changes the rights of the line and never selects it: the marks alone show the state.
    peut = false;
    ListeUtilisateursSurSelection(row);
  };
  // The clicked signal comes only from the user, so the check state set in Preparer needs no
  // guard. The owner box below uses a signal that code changes also fire, hence its test of
  // miseAJour_.
  QObject::connect(CheckProtege, &QCheckBox::clicked, this, [this] { ProtectionChange(); });
  QObject::connect(ComboBoxProprietaire, &QComboBox::currentTextChanged, this, [this] {
    if (!miseAJour_) ComboBoxProprietaireChange();
  });
  BtnValider->OnClick = [this](controls::TOrzSpeedButton*) { BtnValiderClick(); };
}

// Can be called again on the same window: the owner box is emptied and refilled, and each control
// is set afresh from the logic. The logic is prepared first because everything after it reads its
// state.
void TFicheProtection::Preparer(const std::vector<uint32_t>& elements, bool pourRessources, bool creation,
                                bool lectureSeule) {
  Logique.Preparer(elements, pourRessources, creation, lectureSeule);
  // Raised while the owner box is rebuilt. Clearing it, adding the first name and choosing the
  // current one all change its text, and each change would otherwise be handed to the logic as if
  // the user had picked a new owner.
  miseAJour_ = true;
  LabelProprietaire->setText(VersQString(TraduireCle("SupConstPropri\xE9taire2")));
  LabelUtilisateurs->setText(VersQString(TraduireCle("EcrProteUtilisateursAutorises")));
  setWindowTitle(VersQString(TraduireCle("EcrProteTitreFenetre")));
  CheckProtege->setText(VersQString(TraduireCle(Logique.CleCaseProtection())));
  // The third state is enabled only for the value 2, shown as partially ticked; 0 and 1 give an
  // ordinary two-state box.
  CheckProtege->setTristate(Logique.CaseProtection == 2);
  CheckProtege->setCheckState(Logique.CaseProtection == 0   ? Qt::Unchecked
                              : Logique.CaseProtection == 1 ? Qt::Checked
                                                            : Qt::PartiallyChecked);
  CheckProtege->setEnabled(Logique.CaseActive);
  ComboBoxProprietaire->clear();
  std::vector<std::string> choix = Logique.ChoixProprietaires;
  // A fixed-choice box ignores a current text that isn't among its items, and would go on showing
  // its first one. The owner's text is therefore put in front if missing: choices A and B with the
  // text C become C, A, B.
  if (std::find(choix.begin(), choix.end(), Logique.TexteProprietaire) == choix.end())
    choix.insert(choix.begin(), Logique.TexteProprietaire);
  for (const std::string& c : choix) ComboBoxProprietaire->addItem(VersQString(c));
  ComboBoxProprietaire->setCurrentText(VersQString(Logique.TexteProprietaire));
  ComboBoxProprietaire->setEnabled(Logique.ProprietaireModifiable);
  miseAJour_ = false;
  // At least one row is kept; the drawing handler leaves it blank when the table is empty.
  ListeUtilisateurs->SetRowCount(std::max(1, Logique.Table.Nombre()));
  DisposerPanneaux();
  ValiderModification();
}

// Fits the window to whether the users are shown: 342 pixels high with them (64 + 240 + 38), 102
// without. The buttons' panel always follows the main one, so this must run again whenever that
// visibility may have changed.
void TFicheProtection::DisposerPanneaux() {
  const bool utilisateurs = Logique.UtilisateursVisibles();
  PanelUtilisateurs->setVisible(utilisateurs);
  PanelUtilisateurs->setGeometry(0, 64, kLargeurFP, utilisateurs ? kHauteurUtilisateursFP : 0);
  const int basPrincipal = 64 + (utilisateurs ? kHauteurUtilisateursFP : 0);
  PanelPrincipal->setGeometry(0, 0, kLargeurFP, basPrincipal);
  PanelBoutons->setGeometry(0, basPrincipal, kLargeurFP, 38);
  setFixedSize(kLargeurFP, basPrincipal + 38);
}

void TFicheProtection::ProtectionChange() {
  // The state is read before the third one is switched off. Qt goes from partially ticked to
  // ticked, so the first click on a box showing 2 sends 1 to the logic, and later clicks alternate
  // between 0 and 1.
  const Qt::CheckState etat = CheckProtege->checkState();
  // Once the user chooses, the box is either ticked or not.
  CheckProtege->setTristate(false);
  Logique.ChangerProtection(etat == Qt::Unchecked ? 0 : etat == Qt::Checked ? 1 : 2);
  // Protection can show or hide the users, so the layout is redone here; the owner and user
  // handlers leave it as it is.
  DisposerPanneaux();
  ValiderModification();
  ListeUtilisateurs->viewport()->update();
}

void TFicheProtection::ComboBoxProprietaireChange() {
  // The owner is passed on as text, not as an index, because Preparer may have put an extra name
  // in front of the logic's choices.
  Logique.ChangerProprietaire(platform::DepuisQString(ComboBoxProprietaire->currentText()));
  ValiderModification();
  ListeUtilisateurs->viewport()->update();
}

void TFicheProtection::ListeUtilisateursSurSelection(int32_t ligne) {
  Logique.Cliquer(ligne);
  ValiderModification();
  ListeUtilisateurs->viewport()->update();
}

// Validates nothing: it sets the captions of both buttons and whether Valider is enabled, from the
// logic. It has to follow every change made to the logic, or the buttons would describe the
// previous state.
void TFicheProtection::ValiderModification() {
  BtnValider->SetCaption(TraduireCle(Logique.CleBoutonValider()));
  BtnValider->setEnabled(Logique.BoutonValiderActif());
  BtnAnnuler->SetCaption(TraduireCle(Logique.CleBoutonAnnuler()));
}

void TFicheProtection::BtnValiderClick() { Logique.Valider(); }

// ---- Opening the window ----------------------------------------------------------------------------

namespace {

int ExecuterFP(TFicheProtection& fiche) { return ExecuterFicheProtection ? ExecuterFicheProtection(fiche) : fiche.exec(); }

// Reads the owner of a resource or a course without disturbing the shared table: the position is
// saved, moved to the record, then restored. The text is copied into a string before the restore,
// since it belongs to the current record. A record that isn't found gives an empty owner.
std::string ProprietaireDeFP(bool ressource, uint32_t n) {
  if (ressource) {
    SauverPositionRessources();
    const std::string p = XiAllerA(TableRessources, n)
                              ? reseau::LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire)
                              : std::string();
    RestaurerPositionRessources();
    return p;
  }
  SauverPointeurCours();
  const std::string p = XiAllerA(TableCours, n) ? reseau::LireChaineCourte(TableCours->Proprietaire, 3) : std::string();
  RestaurerPointeurCours();
  return p;
}

}  // namespace

// Returns true only when the dialog was confirmed; an empty selection or a cancelled dialog gives
// false and skips the sort and the refresh. Users who aren't administrators fall into three cases:
// owning all the items they edit them, owning some they edit only those, owning none they get the
// dialog read-only.
bool ModifierDroitsAcces(bool pourCours) {
  const shell::TypeGenreDonnees genre = pourCours ? shell::kGenreCours : shell::ZoneDonnees.GenreCourant;
  // The descriptor stays null when the kind is outside the table of lists, so each use below tests
  // it, as well as the function wanted from it.
  const shell::TypeDescripteurListe* descripteur =
      genre < shell::kNombreGenresDonnees ? &shell::ZoneDonnees.Emplacements[genre].Descripteur : nullptr;
  // The list's selected rows and the item of each: a course, or the resource of a resource list's
  // row (its rows are resource relations).
  std::vector<std::pair<uint32_t, uint32_t>> lignes;
  if (pourCours) {
    for (uint32_t c : ListeCoursSelectionnes()) lignes.emplace_back(c, c);
  } else if (descripteur != nullptr && descripteur->SauverSelection && TableRelationsRessources != nullptr) {
    EnsembleCardinaux selection;
    EnsembleInitialiser(selection);
    descripteur->SauverSelection(selection);
    // Looking up each row moves the shared relations table, so its position is kept around the
    // loop. Rows whose relation can't be found are left out.
    SauverPositionRelationsRessources();
    for (int32_t i = 0; i < selection.Nombre; ++i)
      if (XiAllerA(TableRelationsRessources, selection.Valeurs[i]))
        lignes.emplace_back(selection.Valeurs[i], TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
    EnsembleLiberer(selection);
  }
  // Several rows can lead to the same resource, which must be edited once: rows 11, 12 and 13 on
  // resources 5, 5 and 7 give the elements 5 and 7. The pairs are kept, because deselecting works
  // on rows.
  std::vector<uint32_t> elements;
  for (const auto& [ligne, element] : lignes)
    if (std::find(elements.begin(), elements.end(), element) == elements.end()) elements.push_back(element);
  if (elements.empty()) return false;

  bool lectureSeule = false;
  if (!reseau::UtilisateurCourantEstAdministrateur()) {
    std::vector<uint32_t> siens;
    for (uint32_t e : elements)
      if (ProprietaireDeFP(!pourCours, e) == reseau::CodeUtilisateurConnecte) siens.push_back(e);
    // True only for a mixed selection. Owning everything or nothing goes to the else branch, where
    // the elements stay whole and only the read-only flag is decided.
    if (!siens.empty() && siens.size() < elements.size()) {
      // He works on his own items only: the list keeps them selected, and he is told.
      if (descripteur != nullptr && descripteur->SauverSelection && descripteur->SelectionnerEnsemble) {
        EnsembleCardinaux selection;
        EnsembleInitialiser(selection);
        descripteur->SauverSelection(selection);
        // Removes every row whose item belongs to someone else. With rows 11, 12 and 13 on
        // resources 5, 5 and 7, and only 7 owned, rows 11 and 12 go and 13 stays selected.
        for (const auto& [ligne, element] : lignes)
          if (std::find(siens.begin(), siens.end(), element) == siens.end()) EnsembleRetirer(ligne, selection);
        descripteur->SelectionnerEnsemble(selection);
        EnsembleLiberer(selection);
      }
      elements = siens;
      controls::OrzMessageDlg(true,
                              TraduireCle(pourCours ? "EcrProteModifierCertainsCours"
                                                    : "EcrProteModifierCertainesRessources"),
                              TraduireCle("EcrProteModifierProtection"), controls::GM_Information, controls::mdbOk);
    } else {
      lectureSeule = siens.empty();
    }
  }

  TFicheProtection fiche;
  fiche.Preparer(elements, !pourCours, false, lectureSeule);
  if (ExecuterFP(fiche) != controls::mrOk) return false;
  // The sort comes before the refresh in both branches, so the list is redrawn in its new order.
  // For courses, the course sheet is then brought up to date as well.
  if (pourCours) {
    TrierSurCriteres({21});
    if (descripteur != nullptr && descripteur->Rafraichir) descripteur->Rafraichir(true);
    AfficherFicheCours(DescriptionSelection, true);
  } else {
    ServicesProtection.TrierSallesSurProtection();
    if (descripteur != nullptr && descripteur->Rafraichir) descripteur->Rafraichir(true);
  }
  return true;
}

namespace {

bool EditerDroitsElement(uint32_t element, bool pourRessources, bool modifiable, QPoint coin) {
  TFicheProtection fiche;
  // The caller says whether the item may be changed, while Preparer expects the opposite, a
  // read-only flag. The window is moved after this call, once its size is fixed.
  fiche.Preparer({element}, pourRessources, false, !modifiable);
  fiche.move(coin);
  return ExecuterFP(fiche) == controls::mrOk;
}

}  // namespace

// For a room the caller decides whether the rights can be changed; ownership isn't checked here.
bool EditerDroitsSalle(uint32_t salle, bool modifiable, QPoint coin) { return EditerDroitsElement(salle, true, modifiable, coin); }

// For a course the decision is made here: administrators and the course's owner may change the
// rights, and anyone else gets the dialog read-only.
bool EditerDroitsCours(uint32_t cours, QPoint coin) {
  const bool modifiable =
      reseau::UtilisateurCourantEstAdministrateur() || ProprietaireDeFP(false, cours) == reseau::CodeUtilisateurConnecte;
  return EditerDroitsElement(cours, false, modifiable, coin);
}

// Opens the dialog with no element and the creation flag set, never read-only. The window and its
// logic object are destroyed on return, so the caller gets back only whether the choice was
// confirmed.
bool ChoisirDroitsCreation() {
  TFicheProtection fiche;
  fiche.Preparer({}, false, true, false);
  return ExecuterFP(fiche) == controls::mrOk;
}

}  // namespace velcor::ecrans
