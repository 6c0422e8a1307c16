/*
 * Gives the selected subjects, students or resources a new owner, and runs the small window where
 * that owner is picked. The mode held by `TProprio` decides which selection is taken, which table
 * is read and which function writes. The window fills its box under the `remplissage_` flag, since
 * outside of it each change of text goes to `Changer` and may write to the base at once. The lists
 * are sorted again by `OuvrirProprietaire` only after its window is gone.
 */
#include "screens/resources/EcrProprio.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/OrzSpeedButton.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/TrisListes.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

ServicesProprioType ServicesProprio;

namespace {

bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The set of record numbers, freed at the end of its scope.
struct Ensemble {
  // Copying is forbidden below because two copies would free the same values.
  EnsembleCardinaux e{};
  explicit Ensemble(const std::vector<uint32_t>& v) {
    EnsembleInitialiser(e);
    for (uint32_t x : v) EnsembleAjouter(x, e);
  }
  ~Ensemble() { EnsembleLiberer(e); }
  Ensemble(const Ensemble&) = delete;
  Ensemble& operator=(const Ensemble&) = delete;
};

// Copies the numbers out, so the caller's list stays as it was even if the memorised selection
// changes during a refresh. An empty selection gives an empty vector.
std::vector<uint32_t> ElementsAffiches(shell::TypeGenreDonnees genre) {
  const EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[genre].ElementsMemorises;
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

std::string Code(const uint8_t* champ) { return texte_court::Lire(champ, 3); }

}  // namespace

// Walks the users in the order of the identifier index, leaving out the guest and then those the
// rights tests reject. Without a user table the list is empty.
std::vector<std::string> TProprio::CodesProposes() {
  std::vector<std::string> codes;
  if (reseau::TableUtilisateurs == nullptr) return codes;
  reseau::PositionBase position(reseau::TableUtilisateurs);
  // Read once before the walk, so both rights tests concern the same server profile for all the
  // users.
  const uint32_t profil = static_cast<uint32_t>(reseau::IdentProfilServeurCourant);
  for (bool ok = XiPremier(reseau::TableUtilisateurs, reseau::kIndexUtilisateurIdent); ok;
       ok = XiSuivant(reseau::TableUtilisateurs, reseau::kIndexUtilisateurIdent)) {
    const std::string code = Code(reseau::TableUtilisateurs->Code);
    if (code == reseau::kCodeInvite) continue;
    // A user who may only consult the base in use owns nothing there; an administrator always may.
    if (!reseau::UtilisateurCourantAdministre(profil) &&
        reseau::CategorieUtilisateurCourantPour(profil) == reseau::CP_Consultation)
      continue;
    codes.push_back(code);
  }
  return codes;
}

bool TProprio::Modifiable() { return reseau::UtilisateurCourantEstAdministrateur(); }

// Subjects and students come from the sets memorised by the shell, resources from their own
// selection function.
std::vector<uint32_t> TProprio::Selection() const {
  switch (mode_) {
    case kProprioMatieres: return ElementsAffiches(shell::kGenreMatieres);
    case kProprioEleves: return ElementsAffiches(shell::kGenreEleves);
    default: return RessourcesSelectionnees();
  }
}

// Only the first item counts: for a selection 12, 7, 30 it is the owner of record 12, even if the
// two others belong to someone else. The text is empty without a selection, without the table or
// when the record is not found.
std::string TProprio::ProprietaireCourant() const {
  const std::vector<uint32_t> selection = Selection();
  if (selection.empty()) return {};
  const uint32_t premier = selection.front();
  std::string code;
  if (mode_ == kProprioMatieres) {
    if (TableMatieres != nullptr) {
      // Reading the record moves the table's current position, which other code may rely on; it is
      // put back whether or not the record was found.
      XiSauverPosition(TableMatieres);
      if (XiAllerA(TableMatieres, premier)) code = Code(TableMatieres->Proprietaire);
      XiRestaurerPosition(TableMatieres);
    }
  } else if (mode_ == kProprioEleves) {
    if (TableEleves != nullptr) {
      SauverPositionEleves();
      if (XiAllerA(TableEleves, premier)) code = Code(TableEleves->Proprietaire);
      RestaurerPositionEleves();
    }
  } else if (TableRessources != nullptr) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, premier)) code = Code(TableRessources->Proprietaire);
    RestaurerPositionRessources();
  }
  return code;
}

// The box is editable, so typing a code calls this at each letter: `A`, then `AB`, then `ABC`.
// Nothing is written until the text finds a user and the selection holds something.
bool TProprio::Changer(const std::string& code) {
  if (code.empty()) return false;
  {
    // The block ends the life of `position` before the selection is read and changed.
    reseau::PositionBase position(reseau::TableUtilisateurs);
    if (!reseau::TrouverUtilisateurParCode(code)) return false;
  }
  const std::vector<uint32_t> selection = Selection();
  if (selection.empty()) return false;
  Ensemble ensemble(selection);
  // Cut to the three characters that `Code` reads from the owner field.
  const std::string proprietaire = code.substr(0, 3);
  // The change may move both tables; the two positions are given back in the reverse order, before
  // the display is refreshed.
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  bool fait = false;
  switch (mode_) {
    case kProprioMatieres: fait = ModifierProprietaireMatieres(ensemble.e, proprietaire); break;
    case kProprioEleves: fait = ModifierProprietaireElevesAvecSelection(ensemble.e, proprietaire); break;
    default: fait = ModifierProprietaireSelection(ensemble.e, proprietaire); break;
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  shell::RafraichirAffichageCourant(true, true, true, false);
  return fait;
}

TFicheProprio::TFicheProprio(uint8_t mode, QWidget* parent) : controls::TFicheModale(parent), Logique(mode) {
  setObjectName(QStringLiteral("FicheProprio"));
  const QString titre = platform::VersQString(TraduireCle("SupConstPropri\xE9taire2"));
  setWindowTitle(titre);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(12, 12, 12, 12);
  disposition->setSpacing(8);
  LabelProprietaire = new QLabel(titre, this);
  LabelProprietaire->setObjectName(QStringLiteral("LabelProprietaire"));
  disposition->addWidget(LabelProprietaire);
  ComboBoxProprietaire = new QComboBox(this);
  ComboBoxProprietaire->setObjectName(QStringLiteral("ComboBoxProprietaire"));
  ComboBoxProprietaire->setEditable(true);
  ComboBoxProprietaire->setMinimumWidth(160);
  disposition->addWidget(ComboBoxProprietaire);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  BtnValider = controls::CreerBoutonDialogue(this, "Valider", TraduireCle("SupConstSuivant1"), controls::mrOk);
  BtnAnnuler = controls::CreerBoutonDialogue(this, "Annuler", TraduireCle("SupConstFermer"), controls::mrCancel);
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  disposition->addLayout(boutons);
  // Connected before `FormShow`, whose filling would therefore reach the handler if the flag did
  // not stop it.
  connect(ComboBoxProprietaire, &QComboBox::currentTextChanged, this, [this] { ComboBoxProprietaireChange(); });
  FormShow();
}

// Clearing and filling the box change its current text. Without the flag, merely opening the
// window could make the first code added the owner of the whole selection.
void TFicheProprio::FormShow() {
  remplissage_ = true;
  ComboBoxProprietaire->clear();
  for (const std::string& code : TProprio::CodesProposes()) ComboBoxProprietaire->addItem(platform::VersQString(code));
  // As the box is editable, an owner who is not among the codes offered is still shown.
  ComboBoxProprietaire->setCurrentText(platform::VersQString(Logique.ProprietaireCourant()));
  // A user who does not administer still sees the owner but cannot change it.
  ComboBoxProprietaire->setEnabled(TProprio::Modifiable());
  remplissage_ = false;
}

// The result is ignored: a text that is not yet a user's code simply leaves the base as it is.
void TFicheProprio::ComboBoxProprietaireChange() {
  if (remplissage_) return;
  Logique.Changer(platform::DepuisQString(ComboBoxProprietaire->currentText()));
}

uint8_t ModeProprioDuGenre(uint8_t genre) {
  if (genre == shell::kGenreMatieres) return kProprioMatieres;
  if (genre == shell::kGenreEleves) return kProprioEleves;
  return kProprioRessources;
}

void OuvrirProprietaire() {
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  if (Consultation() || genre == shell::kGenreAucun) return;
  if (shell::ZoneDonnees.Emplacements[genre].ElementsMemorises.Nombre == 0) return;
  {
    TFicheProprio fiche(ModeProprioDuGenre(genre));
    fiche.exec();
  }
  // Sorted once after the window is destroyed, however many times the owner changed in it. These
  // three lists are sorted whatever their criterion, the next two only when it is the owner.
  TrierEnseignants(0, false, true);
  TrierDiplomes(0, false, true);
  TrierGroupes(0, false, true);
  if (CritereTriEcran(GenreTri::Matieres) == kCritereProprietaireMatieres) TrierMatieres(0, false, true);
  if (CritereTriEcran(GenreTri::Eleves) == kCritereProprietaireEleves) ServicesProprio.RetrierEleves();
}

// The answer tells only how the window was closed: an owner chosen before "Annuler" remains
// changed although this returns false. The lists are not sorted here.
bool EditerProprietaireListe(QPoint coin) {
  if (Consultation()) return false;
  TFicheProprio fiche(kProprioRessources);
  fiche.move(coin);
  return fiche.exec() == controls::mrOk;
}

}  // namespace velcor::ecrans
