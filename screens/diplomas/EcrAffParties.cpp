/*
 * Shows the selected diploma's partitions, the parts of the chosen partition and the diploma's
 * options in three editable lists. Rafraichir rebuilds the partitions, AppliquerSelectionPartition
 * puts the chosen one back and rebuilds the other two lists, and the layout follows. The cells
 * hold no text of their own: each paint or edit moves the shared tables to the record behind a
 * row, so the position is saved before and restored after. An edit that succeeds marks the base as
 * modified, then sorts and refreshes everything through ApresChangementPartie. AfficherParties
 * must set ContexteParties before the first refresh, and MasquerParties undoes it.
 */
#include "screens/diplomas/EcrAffParties.h"

#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "controls/Dessin.h"
#include "controls/FicheModale.h"
#include "controls/StylesDefilement.h"
#include "controls/VclDialogue.h"
#include "courses/ExtractionRessources.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/TrisListes.h"
#include "screens/diplomas/EcrCrCom.h"
#include "shell/EcrAffDonneeClasse.h"

namespace velcor::ecrans {

namespace {

// The title row plus the creation row. Without the right to create, in consultation or with
// nothing to create under, a list keeps one fixed row, the title.
constexpr int kLignesFixesParties = 2;
// A cell the user cannot edit, on rows that are not selected.
constexpr platform::TColor kOmbreParties = 14803425;
// The view's width by width class of the screen (1 to 7).
constexpr std::array<int32_t, 8> kLargeursVueParties{0, 380, 380, 460, 520, 600, 680, 760};

// Reads the access mode at each call, so the permission callbacks follow a change of mode at once,
// while the columns keep what ConfigurerColonnesParties read when it last ran.
bool ConsultationParties() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
std::string TexteParties(const char* cle) { return TraduireCle(cle); }
QString QParties(const std::string& t) { return platform::VersQString(t); }
bool AfficheParties() { return FicheAffichageParties != nullptr; }

// The fixed rows (1, or 2 with the creation row) and the data rows of a list; the fixed rows may not
// pass the rows the list has.
void LignesListeParties(controls::TOrzStringList* l, int fixes, int donnees) {
  // The rows are raised first because the fixed rows may not exceed them: an empty list going from
  // 1 to 2 fixed rows must have 2 rows before SetFixedRows(2).
  if (l->RowCount() < fixes) l->SetRowCount(fixes);
  l->SetFixedRows(fixes);
  l->ActualiserLignes(donnees, 0, 0);
}

std::string EntierParties(int32_t v) { return std::to_string(v); }

// The title cells: bold, centred.
controls::TDessinColonne TitreColonneParties(const char* cle) {
  // Only the pointer of the key is captured, so callers must pass a string that outlives the
  // column, such as a literal. The key is translated at each paint.
  return [cle](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
    if (row != 0) return;
    platform::Canevas c(*l->Canvas());
    c.Font.Gras = true;
    c.Font.Couleur = platform::clBlack;
    controls::DessinerTexteCellule(c, r, 2, 2, TraduireCle(cle), platform::DT_SINGLELINE | platform::DT_CENTER);
  };
}

}  // namespace

// Finds the class that owns the current element of the diplomas page. A class gives its own
// number; a part or an option gives the class of its partition, so with part 12 selected in a
// partition of class 5 the result is 5. Nothing selected, a record not found or another genre
// gives 0, which the callers treat as no diploma. Both tables come back to the position they had.
uint32_t TFicheAffichageParties::ClasseCourante() {
  const uint32_t element = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementCourant;
  if (element == 0 || TableRessources == nullptr) return 0;
  SauverPositionRessources();
  uint32_t classe = 0;
  if (XiAllerA(TableRessources, element)) {
    if (TableRessources->Genre == kGenreClasse) {
      classe = element;
    } else if (TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption) {
      // The partitions table has a position of its own, saved apart from that of the resources,
      // because a caller may be in the middle of reading it.
      SauverPositionPartitions();
      if (AllerAPartition(static_cast<int32_t>(TableRessources->NumeroPartition))) classe = TablePartitions->Classe;
      RestaurerPositionPartitions();
    }
  }
  RestaurerPositionRessources();
  return classe;
}

// Builds the widgets and the callbacks, then the columns last, since they need the three lists to
// exist. The panel starts as a child of the form and is moved under the host by AfficherParties.
TFicheAffichageParties::TFicheAffichageParties() {
  setObjectName(QStringLiteral("FicheAffichageParties"));
  EnsembleInitialiser(PartitionsSelectionnees);
  PanelParties = new QWidget(this);
  PanelParties->setObjectName(QStringLiteral("PanelParties"));
  PanelParties->setAutoFillBackground(true);
  PanelParties->installEventFilter(this);
  TitreGeneralPartitions = new QWidget(PanelParties);
  TitreGeneralPartitions->setObjectName(QStringLiteral("TitreGeneralPartitions"));
  LabelNomDiplome = new QLabel(TitreGeneralPartitions);
  LabelNomDiplome->setObjectName(QStringLiteral("LabelNomDiplome"));
  QFont gras = LabelNomDiplome->font();
  gras.setBold(true);
  LabelNomDiplome->setFont(gras);
  // Makes one titled frame and hands back its label and its list through the two reference
  // parameters, which are the form's own members.
  const auto fenetre = [this](QWidget* parent, const char* nom, QLabel*& titre, controls::TOrzStringList*& liste) {
    auto* f = new QWidget(parent);
    f->setObjectName(QString::fromLatin1(nom));
    titre = new QLabel(f);
    titre->setAutoFillBackground(true);
    QPalette p = titre->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    titre->setPalette(p);
    liste = new controls::TOrzStringList(f);
    liste->SetFixedCols(0);
    liste->SetDefaultRowHeight(19);
    liste->CreateBitmap = controls::cbNone;
    // The columns share the list's width: no horizontal bar.
    liste->SetScrollBars(controls::ssVertical);
    liste->installEventFilter(this);
    return f;
  };
  PanelFondSuperieur = new QWidget(PanelParties);
  PanelFondSuperieur->setObjectName(QStringLiteral("PanelFondSuperieur"));
  PanelFenetrePartition = fenetre(PanelFondSuperieur, "PanelFenetrePartition", TitreListePartition, ListePartition);
  ListePartition->setObjectName(QStringLiteral("ListePartition"));
  PanelFenetreTD = fenetre(PanelFondSuperieur, "PanelFenetreTD", TitreListeTD, ListeTD);
  ListeTD->setObjectName(QStringLiteral("ListeTD"));
  BtnCreer = new QPushButton(PanelParties);
  BtnCreer->setObjectName(QStringLiteral("BtnCreer"));
  PanelFondInferieur = new QWidget(PanelParties);
  PanelFondInferieur->setObjectName(QStringLiteral("PanelFondInferieur"));
  PanelFenetreOptions = fenetre(PanelFondInferieur, "PanelFenetreOptions", TitreListeOptions, ListeOption);
  ListeOption->setObjectName(QStringLiteral("ListeOption"));
  LabelMessageAucuneSelection = new QLabel(PanelParties);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);

  // The partitions list is maroon, the parts lists black; one row selected at a time.
  for (controls::TOrzStringList* l : {ListePartition, ListeTD, ListeOption}) {
    QPalette p = l->palette();
    p.setColor(QPalette::Text, l == ListePartition ? QColor(128, 0, 0) : Qt::black);
    l->setPalette(p);
    l->ShowOrzHint = l != ListePartition;
    // The rights are asked at each request and not stored, so the answer holds even if the columns
    // were set up under other rights.
    l->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) {
      return !ConsultationParties() && reseau::DroitCreerTD();
    };
    l->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) {
      return !ConsultationParties() && reseau::DroitModifierTD();
    };
    // The deletion goes through the tables and the refresh that follows rebuilds the rows. The
    // answer is false whether or not something was deleted.
    l->SurRequeteSuppression = [this, l](controls::TOrzCustomList*, controls::TListCoord) {
      SupprimerSelection(l);
      return false;
    };
  }
  // The user's choice is stored as a partition number in PartitionsSelectionnees, not as a row, so
  // that it survives a sort or a refresh. While applique_ is set the code itself is moving the
  // selection, and handling it here would call AppliquerSelectionPartition again from within
  // itself.
  ListePartition->SurSelection = [this](controls::TOrzCustomList*) {
    if (applique_) return;
    EnsembleVider(PartitionsSelectionnees);
    if (ListePartition->NombreSelectionnes() > 0) {
      const uint32_t p = PartitionDeLigne(ListePartition->LigneSelectionnee(1));
      if (p != 0) EnsembleAjouter(p, PartitionsSelectionnees);
    }
    AppliquerSelectionPartition();
  };
  ListeTD->SurParseur = [this](controls::TOrzCustomList*, const std::string& t) { return LigneParseurPartie(true, t); };
  ListeOption->SurParseur = [this](controls::TOrzCustomList*, const std::string& t) { return LigneParseurPartie(false, t); };
  ListeTD->SurSelection = [this](controls::TOrzCustomList*) { SelectionPartie(true); };
  ListeOption->SurSelection = [this](controls::TOrzCustomList*) { SelectionPartie(false); };
  ListeTD->SurTerminerCreation = [this](controls::TOrzCustomList*) { return TerminerCreationPartie(true); };
  ListeOption->SurTerminerCreation = [this](controls::TOrzCustomList*) { return TerminerCreationPartie(false); };
  // Nothing is left to do at the end of the chain: ActiverPartition has already recorded the new
  // partition when its name was entered.
  ListePartition->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  connect(BtnCreer, &QPushButton::clicked, this, [this] { BtnCreerClick(); });
  ConfigurerColonnesParties();
}

// Runs after MasquerParties through deleteLater, so LibererContexteParties has to accept a context
// already released. By then another view may be showing; the two comparisons keep this one from
// clearing the pointers that now belong to the new view.
TFicheAffichageParties::~TFicheAffichageParties() {
  LibererContexteParties(Contexte);
  if (ContexteParties == &Contexte) ContexteParties = nullptr;
  EnsembleLiberer(PartitionsSelectionnees);
  if (FicheAffichageParties == this) FicheAffichageParties = nullptr;
}

// Can be called again at will, since it removes the old columns first. The mode and the rights are
// read here and fixed into the columns, so a change in either shows in the cells' activation only
// after another call.
void TFicheAffichageParties::ConfigurerColonnesParties() {
  const bool consultation = ConsultationParties();
  for (controls::TOrzStringList* l : {ListePartition, ListeTD, ListeOption}) {
    l->SupprimerColonnes();
    controls::TOrzOptions options = controls::AvecModification;
    if (!consultation && reseau::DroitSupprimerTD()) options |= controls::AvecSuppression;
    // Keeps the creation option as it stands: the refresh decides it for each list, from the
    // selection as well as the rights.
    if (l->OrzOptions() & controls::AvecCreation) options |= controls::AvecCreation;
    l->SetOrzOptions(options);
    static_cast<controls::TOrzCustomList*>(l)->Editable = !consultation;
  }
  // The creation cell is drawn blank when the user may not create. Colours have blue in the high
  // byte, hence 0x800000 for navy here and 0x000080 for maroon below.
  const controls::TDessinColonne creation =
      consultation || !reseau::DroitCreerTD()
          ? controls::TDessinColonne([](controls::TOrzStringList*, int, int, const platform::TRect&, controls::TListOrzDrawState) {})
          : controls::TDessinColonne([](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
              platform::Canevas c(*l->Canvas());
              c.Font.Gras = true;
              c.Font.Hauteur = 9;  // 7 points
              c.Font.Couleur = 0x800000;  // navy
              controls::DessinerTexteCellule(c, r, 2, 2, TraduireCle("SupConstNouveau1"),
                                             platform::DT_SINGLELINE | platform::DT_CENTER);
            });
  ListePartition->AjouterColonne(
      "1", 42, TitreColonneParties("SupConstNom"), creation,
      [](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
        platform::Canevas c(*l->Canvas());
        const bool choisie = (etat & controls::gdSelected) != 0;
        if (choisie) {
          c.Brush.Couleur = platform::clHighlight;
          c.FillRect(r);
        }
        c.Font.Gras = true;
        c.Font.Couleur = choisie ? platform::clHighlightText : 0x000080;  // maroon
        // The lists count rows from 0 with the fixed ones, the tables' rows count from 1. With 2
        // fixed rows, row 2 gives 2 - 2 + 1 = 1; with a single fixed row, row 1 also gives 1.
        controls::DessinerTexteCellule(c, r, 2, 2, TexteNomPartition(PartitionDeLigne(row - l->FixedRows() + 1)),
                                       platform::DT_SINGLELINE | platform::DT_LEFT);
      },
      consultation ? controls::TActivationColonne()
                   : controls::TActivationColonne([this](controls::TOrzStringList*, int, int row,
                                                         controls::TypeToucheDeValidation& touche, bool& continuer) {
                       ActiverPartition(row, touche, continuer);
                     }),
      std::string());
  ListePartition->FixerOrdreSaisie(1, 1);
  AjouterColonnesPartie(ListeTD, true);
  AjouterColonnesPartie(ListeOption, false);
}

// Adds the columns of a parts list (td true) or of the options list. With students managed a
// computed headcount is inserted, which moves the parts' last column from name 4 to name 5. The
// column count must agree with the proportions in LargeursColonnes.
void TFicheAffichageParties::AjouterColonnesPartie(controls::TOrzStringList* liste, bool td) {
  const bool consultation = ConsultationParties();
  const bool eleves = GestionParEleves();
  // Turns a list row into a data row and moves TableRessources to its record. The caller must save
  // the position before and restore it after.
  const auto ligne = [td](controls::TOrzStringList* l, int row) {
    return td ? AllerALigneTD(row - l->FixedRows() + 1) : AllerALigneOption(row - l->FixedRows() + 1);
  };
  struct Colonne {
    std::string Nom;
    const char* Titre;
    std::string Bulle;
    bool Ombre;
  };
  std::vector<Colonne> colonnes = {{"1", "SupConstCode", "", false}, {"2", "SupConstNom", "", false}};
  colonnes.push_back({"3", "SupConstEff.2", TexteParties(eleves ? "EcrClasseHintEffectifSaisi" : "EcrClasseHintEff"), false});
  if (eleves)
    colonnes.push_back({"4", "SupConstEffCal", TexteParties(td ? "EcrAffPartiesEffEleveTD" : "EcrAffPartiesEffEleveOption"), true});
  if (td) colonnes.push_back({eleves ? "5" : "4", "SupColonHSCourt", TexteParties("EcrClasseHintTDHS"), false});
  // The drawing callbacks keep this pointer to a member of the form, so the lists must not outlive
  // the form.
  TypeRessource* tampon = td ? &TamponTD : &TamponOptions;
  for (size_t i = 0; i < colonnes.size(); ++i) {
    const Colonne c = colonnes[i];
    // Only the parts list has the outside-teaching column, and it is always the last one, with or
    // without the computed headcount. The role is therefore worked out from the place and the
    // shading, not from the column's name.
    const bool horsEnseignement = td && i == colonnes.size() - 1;
    const std::string role = i == 0 ? "code" : i == 1 ? "nom" : horsEnseignement ? "he" : c.Ombre ? "calcule" : "effectif";
    liste->AjouterColonne(
        c.Nom, 42, TitreColonneParties(c.Titre),
        [tampon, role](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          // The creation row shows what is being typed.
          if (role != "code" && role != "nom") return;
          platform::Canevas cv(*l->Canvas());
          cv.Brush.Couleur = platform::clWindow;
          cv.FillRect(r);
          cv.Font.Couleur = platform::clBlack;
          const std::string t = role == "code" ? texte_court::Lire(tampon->Code, kLongueurCode)
                                               : texte_court::Lire(tampon->Nom, kLongueurNom);
          controls::DessinerTexteCellule(cv, r, 2, 2, t, platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        [ligne, role](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          platform::Canevas cv(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          std::string texte;
          bool croix = false;
          // Painting can happen while other code relies on the current resource. What the cell
          // needs is copied into texte or croix before the position is restored, and the drawing
          // uses only those copies. A row without a record is drawn empty.
          SauverPositionRessources();
          if (ligne(l, row)) {
            if (role == "code") texte = texte_court::Lire(TableRessources->Code, kLongueurCode);
            else if (role == "nom") texte = texte_court::Lire(TableRessources->Nom, kLongueurNom);
            else if (role == "effectif") texte = EntierParties(TableRessources->EffectifSaisi);
            else if (role == "calcule") texte = EntierParties(TableRessources->EffectifCalcule);
            else croix = TableRessources->HorsEnseignement != 0;
          }
          RestaurerPositionRessources();
          // The selection colour wins over the shade of the computed headcount, so a selected row
          // is highlighted across its whole width.
          if (choisie || role == "calcule") {
            cv.Brush.Couleur = choisie ? platform::clHighlight : kOmbreParties;
            cv.FillRect(r);
          }
          cv.Font.Couleur = choisie ? platform::clHighlightText : platform::clBlack;
          if (croix) {
            // The outside-teaching mark, centred.
            QPainter* p = l->Canvas();
            const QRect q = platform::VersQRect(r);
            const QPoint m = q.center();
            p->save();
            p->setPen(QPen(QColor(192, 0, 0), 2));
            p->drawLine(m.x() - 4, m.y() - 4, m.x() + 4, m.y() + 4);
            p->drawLine(m.x() - 4, m.y() + 4, m.x() + 4, m.y() - 4);
            p->restore();
            return;
          }
          controls::DessinerTexteCellule(cv, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        consultation || role == "calcule"
            ? controls::TActivationColonne()
            : controls::TActivationColonne([this, td, role](controls::TOrzStringList*, int col, int row,
                                                            controls::TypeToucheDeValidation& touche, bool& continuer) {
                ActiverPartie(td, role, col, row, touche, continuer);
              }),
        consultation ? std::string() : c.Bulle);
  }
  liste->FixerOrdreSaisie(1, 2);
}

// Renames the partition of a data row, or creates one when the row is among the fixed ones. The
// name is recorded at once, unlike a part's, which waits in a buffer for TerminerCreationPartie.
// continuer stays false unless the name was recorded and the entry asked to go on.
void TFicheAffichageParties::ActiverPartition(int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
  continuer = false;
  const bool creation = row < ListePartition->FixedRows();
  if (ConsultationParties() || !(creation ? reseau::DroitCreerTD() : reseau::DroitModifierTD())) return;
  // Number 0 asks EnregistrerNomPartition for a new partition, whose number comes back in faite.
  const uint32_t partition = creation ? 0 : PartitionDeLigne(row - ListePartition->FixedRows() + 1);
  std::string nom;
  if (partition != 0) {
    SauverPositionPartitions();
    if (XiAllerA(TablePartitions, partition)) nom = texte_court::Lire(TablePartitions->Nom, kLongueurNom);
    RestaurerPositionPartitions();
  }
  bool suite = false;
  if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(ListePartition, 0, row, kLongueurNom, true, true, nom, suite)) return;
  uint32_t faite = 0;
  // A name not accepted changes nothing: the validation key is cleared and continuer is still
  // false, so the entry does not move on.
  if (EnregistrerNomPartition(ClasseCourante(), partition, nom, faite) != ResultatNomPartition::Fait) {
    touche = controls::TypeToucheDeValidation{};
    return;
  }
  MarquerBaseModifiee();
  if (creation) {
    // The new partition becomes the only one selected.
    EnsembleVider(PartitionsSelectionnees);
    EnsembleAjouter(faite, PartitionsSelectionnees);
  }
  ApresChangementPartie();
  continuer = suite;
}

// Edits one cell of a part or an option. On a data row the change is written to the table straight
// away; on the creation row only the name is taken, into the buffer. An entry given up, a missing
// entry hook or an empty name leaves the record as it was.
void TFicheAffichageParties::ActiverPartie(bool td, const std::string& role, int col, int row,
                                           controls::TypeToucheDeValidation&, bool& continuer) {
  continuer = false;
  controls::TOrzStringList* l = td ? ListeTD : ListeOption;
  TypeRessource& tampon = td ? TamponTD : TamponOptions;
  const bool creation = row < l->FixedRows();
  if (ConsultationParties() || !(creation ? reseau::DroitCreerTD() : reseau::DroitModifierTD())) return;
  if (creation) {
    // In the creation row the name typed stays in the buffer; the chain's end makes the part.
    if (role != "nom" || !Ecran.SaisirCellule) return;
    std::string nom = texte_court::Lire(tampon.Nom, kLongueurNom);
    bool suite = false;
    if (!Ecran.SaisirCellule(l, col, row, kLongueurNom, true, true, nom, suite)) return;
    texte_court::Ecrire(tampon.Nom, kLongueurNom, nom);
    continuer = true;
    return;
  }
  // The row is turned into a resource number before any entry opens. The number stays valid if the
  // table is moved or sorted meanwhile, which a row or a current position would not.
  SauverPositionRessources();
  const bool sur = td ? AllerALigneTD(row - l->FixedRows() + 1) : AllerALigneOption(row - l->FixedRows() + 1);
  const uint32_t partie = sur ? XiNumeroCourant(TableRessources) : 0;
  RestaurerPositionRessources();
  if (partie == 0) return;
  bool fait = false;
  // The outside-teaching mark has no text to enter: activating the cell flips it, 0 becoming 1 and
  // any other value becoming 0, as the argument is the test against 0.
  if (role == "he") {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, partie)) fait = ModifierHorsEnseignementRessource(TableRessources->HorsEnseignement == 0);
    RestaurerPositionRessources();
  } else if (Ecran.SaisirCellule) {
    SauverPositionRessources();
    XiAllerA(TableRessources, partie);
    const int32_t longueur = role == "code" ? kLongueurCode : role == "nom" ? kLongueurNom : 5;
    std::string texte = role == "code"  ? texte_court::Lire(TableRessources->Code, kLongueurCode)
                        : role == "nom" ? texte_court::Lire(TableRessources->Nom, kLongueurNom)
                                        : std::to_string(TableRessources->EffectifSaisi);
    // The position is given back before the entry runs and sought again by number afterwards, so
    // nothing executed during the entry sees a table moved by this method.
    RestaurerPositionRessources();
    bool suite = false;
    if (!Ecran.SaisirCellule(l, col, row, longueur, role == "nom", true, texte, suite)) return;
    if (role == "nom" && texte.empty()) return;
    SauverPositionRessources();
    XiAllerA(TableRessources, partie);
    if (role == "code") {
      fait = ModifierCodeRessource(texte);
    } else if (role == "nom") {
      fait = ModifierNomRessource(texte);
    } else {
      // Anything unreadable counts as 0.
      int32_t effectif = 0;
      // std::stoi stops at the first character that is not a digit, so "12a" gives 12, while "abc"
      // or a number too large for an int throws and gives 0.
      try {
        effectif = std::stoi(texte);
      } catch (...) {
        effectif = 0;
      }
      fait = ModifierEffectifSaisiRessource(effectif);
    }
    RestaurerPositionRessources();
    // A refused code or name is reported with a beep and a message; a headcount that was not
    // changed ends without a word.
    if (!fait && role != "effectif") {
      if (Ecran.Bip) Ecran.Bip();
      controls::OrzMessageDlg(true, TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"), std::string(),
                              controls::GM_Information, controls::mdbOk);
    }
  }
  if (!fait) return;
  MarquerBaseModifiee();
  ApresChangementPartie();
}

// The sort comes before the refreshes so that the rows are rebuilt in the new order. Rafraichir
// ends by resetting both entry buffers from the selection, so callers must have finished with
// TamponTD and TamponOptions before calling this.
void TFicheAffichageParties::ApresChangementPartie() {
  TrierDiplomes(0, false, false);
  shell::RafraichirAffichageCourant(true, true, true, false);
  Rafraichir();
}

// Creates the part or the option from its buffer once the entry chain ends. It returns true on
// every path, including an empty name, no partition and a refused creation.
bool TFicheAffichageParties::TerminerCreationPartie(bool td) {
  TypeRessource& tampon = td ? TamponTD : TamponOptions;
  const std::string nom = texte_court::Lire(tampon.Nom, kLongueurNom);
  if (nom.empty()) return true;
  const uint32_t classe = ClasseCourante();
  // A part goes into the first selected partition, an option into the partition that holds the
  // options of the class. With 0 there is nowhere to create it.
  const uint32_t partition = td ? (PartitionsSelectionnees.Nombre > 0 ? PartitionsSelectionnees.Valeurs[0] : 0)
                                : PartitionOptionsDeClasse(classe);
  if (partition == 0) return true;
  SauverPositionRessources();
  // The class is the current record when CreerRessource is called, and the new resource is added
  // to the extraction before the position is restored; the restore must stay after both.
  XiAllerA(TableRessources, classe);
  const bool cree = CreerRessource(td ? kGenreTD : kGenreOption, texte_court::Lire(tampon.Code, kLongueurCode), nom,
                                   std::string(), partition, true);
  if (cree) AjouterRessourceAExtraction(1);
  RestaurerPositionRessources();
  // On refusal the buffer is kept, so the creation row still shows the name typed and the user can
  // correct it.
  if (!cree) {
    if (Ecran.Bip) Ecran.Bip();
    controls::OrzMessageDlg(true, TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"), std::string(),
                            controls::GM_Information, controls::mdbOk);
    return true;
  }
  MarquerBaseModifiee();
  tampon = TypeRessource{};
  ApresChangementPartie();
  return true;
}

// Reloads the entry buffer from the first selected row, or empties it when none is selected. The
// creation row draws its code and name from this buffer, so they start as those of the selected
// part.
void TFicheAffichageParties::SelectionPartie(bool td) {
  controls::TOrzStringList* l = td ? ListeTD : ListeOption;
  TypeRessource& tampon = td ? TamponTD : TamponOptions;
  tampon = TypeRessource{};
  if (l->NombreSelectionnes() == 0) return;
  SauverPositionRessources();
  const int ligne = l->LigneSelectionnee(1);
  if (td ? AllerALigneTD(ligne) : AllerALigneOption(ligne)) tampon = *TableRessources;
  RestaurerPositionRessources();
}

// Finds the row to go to when a character is typed: the first whose name begins with that byte or
// a later one. With Algo, Bio and Maths, "B" gives 2, "C" gives 3 and "Z", past them all, gives
// the last row, 3. This relies on rows in name order. An empty text or list gives -1.
int TFicheAffichageParties::LigneParseurPartie(bool td, const std::string& texte) {
  controls::TOrzStringList* l = td ? ListeTD : ListeOption;
  const int lignes = l->RowCount() - l->FixedRows();
  if (texte.empty() || lignes <= 0) return -1;
  // Compared as unsigned bytes, so accented letters above 127 come after the plain ones; as signed
  // values they would be negative and sort before them.
  const auto tape = static_cast<unsigned char>(texte[0]);
  int trouvee = lignes;
  SauverPositionRessources();
  for (int ligne = 1; ligne <= lignes; ++ligne) {
    if (!(td ? AllerALigneTD(ligne) : AllerALigneOption(ligne))) continue;
    const std::string nom = texte_court::Lire(TableRessources->Nom, kLongueurNom);
    if (!nom.empty() && static_cast<unsigned char>(nom[0]) >= tape) {
      trouvee = ligne;
      break;
    }
  }
  RestaurerPositionRessources();
  return trouvee;
}

// Deletes the selected rows of any of the three lists. The rows are first turned into record
// numbers, since deleting one record could shift the rows of those that follow. Rows without a
// record are skipped, and the temporary set is released whether or not the deletion succeeds.
void TFicheAffichageParties::SupprimerSelection(controls::TOrzStringList* l) {
  if (ConsultationParties() || !reseau::DroitSupprimerTD() || l->NombreSelectionnes() == 0) return;
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (int n = 1; n <= l->NombreSelectionnes(); ++n) {
    const int ligne = l->LigneSelectionnee(n);
    if (l == ListePartition) {
      if (const uint32_t p = PartitionDeLigne(ligne)) EnsembleAjouter(p, ensemble);
      continue;
    }
    SauverPositionRessources();
    if (l == ListeTD ? AllerALigneTD(ligne) : AllerALigneOption(ligne)) EnsembleAjouter(XiNumeroCourant(TableRessources), ensemble);
    RestaurerPositionRessources();
  }
  const bool fait = l == ListePartition ? SupprimerPartitionsSelection(ensemble)
                    : l == ListeTD      ? SupprimerTDSelection(ensemble)
                                        : SupprimerOptionsSelection(ensemble);
  EnsembleLiberer(ensemble);
  if (!fait) return;
  MarquerBaseModifiee();
  ApresChangementPartie();
}

// Rebuilds the whole display from the tables. The partitions table has to be built before
// AppliquerSelectionPartition, which looks for the selected partition among its rows. Without a
// diploma only the message stays visible, but the lists are still rebuilt, for class 0.
void TFicheAffichageParties::Rafraichir() {
  const uint32_t classe = ClasseCourante();
  std::string nom;
  SauverPositionRessources();
  if (classe != 0 && XiAllerA(TableRessources, classe)) nom = texte_court::Lire(TableRessources->Nom, kLongueurNom);
  RestaurerPositionRessources();
  LabelNomDiplome->setText(QParties(nom.empty() ? " " : " " + TexteParties("EcrAffPartiesPartiesDe") + " " + nom));
  TitreListeOptions->setText(QParties(" " + TexteParties("EcrAffPartiesOptionsDe") + " <" + nom + ">"));
  TitreListePartition->setText(QParties(" " + TexteParties("SupConstPartitions1")));
  BtnCreer->setText(QParties(TexteParties("EcrAffPartiesCreer")));
  LabelMessageAucuneSelection->setText(QParties(TexteParties("EcrAffPartiesAucuneSelection")));
  ConstruireTablePartitions(classe);
  const bool selection = classe != 0;
  const bool creer = selection && !ConsultationParties() && reseau::DroitCreerTD();
  ListePartition->SetOrzOptions(creer ? ListePartition->OrzOptions() | controls::AvecCreation
                                      : ListePartition->OrzOptions() & ~controls::AvecCreation);
  LignesListeParties(ListePartition, creer ? kLignesFixesParties : 1, NombreLignesPartitions());
  LabelMessageAucuneSelection->setVisible(!selection);
  for (QWidget* w : {static_cast<QWidget*>(BtnCreer), TitreGeneralPartitions, PanelFondSuperieur, PanelFondInferieur})
    w->setVisible(selection);
  AppliquerSelectionPartition();
  // The layout comes last because the button and the options are placed from the width of the
  // parts list's columns, which the steps above may have changed.
  PanelPartiesPreResize();
}

// Shows the stored partition as the selected row, then rebuilds the parts and the options.
// applique_ is raised while the selection is changed by code, so that SurSelection does not empty
// the set being applied.
void TFicheAffichageParties::AppliquerSelectionPartition() {
  applique_ = true;
  ListeTD->ViderSelection();
  ListePartition->ViderSelection();
  bool avecCreation = false;
  if (PartitionsSelectionnees.Nombre > 0) {
    const int32_t ligne = LigneDePartition(PartitionsSelectionnees.Valeurs[0]);
    if (ligne > 0) {
      ListePartition->SelectionnerLigne(ligne);
      avecCreation = true;
    } else {
      // The partition is no longer among the rows, for instance after its deletion or a change of
      // diploma. Emptying the set keeps the parts list from being built for it and takes away its
      // creation row.
      EnsembleVider(PartitionsSelectionnees);
    }
  }
  const bool creer = avecCreation && !ConsultationParties() && reseau::DroitCreerTD();
  ListeTD->SetOrzOptions(creer ? ListeTD->OrzOptions() | controls::AvecCreation : ListeTD->OrzOptions() & ~controls::AvecCreation);
  // Only the number of fixed rows changes here; the data rows keep their count until
  // ActualiserTDParties has built the new table.
  LignesListeParties(ListeTD, creer ? kLignesFixesParties : 1, ListeTD->RowCount() - ListeTD->FixedRows());
  applique_ = false;
  ListePartition->viewport()->update();
  ActualiserTDParties();
  ActualiserOptionsParties();
}

// Rebuilds the parts from the set of selected partitions. The fixed rows must already be right, as
// AppliquerSelectionPartition leaves them, because they are reused as they are.
void TFicheAffichageParties::ActualiserTDParties() {
  ConstruireTableTD(PartitionsSelectionnees);
  const uint32_t classe = ClasseCourante();
  std::string nom;
  SauverPositionRessources();
  if (classe != 0 && XiAllerA(TableRessources, classe)) nom = texte_court::Lire(TableRessources->Nom, kLongueurNom);
  RestaurerPositionRessources();
  std::string titre = " " + TexteParties("EcrAffPartiesTDsDe") + " <" + nom + ">";
  if (PartitionsSelectionnees.Nombre == 1) titre += " <" + TexteNomPartition(PartitionsSelectionnees.Valeurs[0]) + ">";
  TitreListeTD->setText(QParties(titre));
  LignesListeParties(ListeTD, ListeTD->FixedRows(), NombreLignesTD());
  LargeursColonnes(ListeTD);
  // The rows now stand for other parts, so the buffer is brought back in line with the selection.
  SelectionPartie(true);
}

// The options depend on the class alone, so unlike the parts they can be created without a
// selected partition. The creation button follows the same condition.
void TFicheAffichageParties::ActualiserOptionsParties() {
  const uint32_t classe = ClasseCourante();
  ConstruireTableOptions(classe);
  const bool creer = classe != 0 && !ConsultationParties() && reseau::DroitCreerTD();
  BtnCreer->setEnabled(creer);
  ListeOption->SetOrzOptions(creer ? ListeOption->OrzOptions() | controls::AvecCreation
                                   : ListeOption->OrzOptions() & ~controls::AvecCreation);
  LignesListeParties(ListeOption, creer ? kLignesFixesParties : 1, NombreLignesOptions());
  LargeursColonnes(ListeOption);
  SelectionPartie(false);
}

// Shares the list's width between its columns by proportion. For parts with students managed the
// shares are 4, 8, 2, 2 and 2, 18 in all: a width of 373 with lines of 1 leaves 373 - 8 - 5 = 360,
// hence 80, 160, 40, 40 and 40. The divisions round down and no column goes under 10, so a very
// narrow list can overflow.
void TFicheAffichageParties::LargeursColonnes(controls::TOrzStringList* l) {
  // The list's own width: its viewport follows only once the list is shown.
  int largeur = l->width() - 2 * l->frameWidth();
  if (largeur <= 0 || l->NombreColonnes() == 0) return;
  // Whether the vertical bar is needed is worked out from the rows' height, and its width is taken
  // off beforehand, so the last column does not end up under it.
  const int hauteurLignes = l->RowCount() * (l->DefaultRowHeight() + l->ListLineWidth());
  if (hauteurLignes > l->height() - 2 * l->frameWidth()) largeur -= l->verticalScrollBar()->sizeHint().width();
  if (l == ListePartition) {
    l->FixerLargeurColonne(1, std::max(10, largeur - 4 - l->ListLineWidth()));
    return;
  }
  const bool eleves = GestionParEleves();
  std::vector<int> parts;
  if (l == ListeTD)
    parts = eleves ? std::vector<int>{4, 8, 2, 2, 2} : std::vector<int>{4, 8, 1, 1};
  else
    parts = eleves ? std::vector<int>{3, 6, 2, 2} : std::vector<int>{3, 6, 1};
  int total = 0;
  for (int p : parts) total += p;
  // The shares follow the student setting as it is now, the columns as it was when they were
  // added. Taking the smaller count keeps both indexes in range if the two differ.
  const int colonnes = std::min(static_cast<int>(parts.size()), l->NombreColonnes());
  const int reste = std::max(0, largeur - 8 - colonnes * l->ListLineWidth());
  for (int i = 0; i < colonnes; ++i) l->FixerLargeurColonne(i + 1, std::max(10, reste * parts[static_cast<size_t>(i)] / total));
}

// Places everything from the panel's size. At 800 by 600 the upper part is 788 by 295 at (5, 30);
// the partitions take 788 / 4 - 10 = 187 and the parts 591 - 9 = 582, starting at x = 202. The max
// calls keep sizes from going negative while the panel is still tiny.
void TFicheAffichageParties::PanelPartiesPreResize() {
  const int W = PanelParties->width(), H = PanelParties->height();
  const int w = W, h = H;
  TitreGeneralPartitions->setGeometry(5, 5, std::max(0, W - 5), 20);
  LabelNomDiplome->setGeometry(0, 0, std::max(0, W - 5), 20);
  LabelMessageAucuneSelection->setGeometry(4, (H - 32) / 2, std::max(0, W - 8), 32);
  const int hautSup = TitreGeneralPartitions->height() + 10;
  PanelFondSuperieur->setGeometry(5, hautSup, std::max(0, w - 12), std::max(0, (h - 10) / 2));
  const int ws = PanelFondSuperieur->width(), hs = PanelFondSuperieur->height();
  PanelFenetrePartition->setGeometry(5, 5, std::max(0, ws / 4 - 10), std::max(0, hs - 10));
  PanelFenetreTD->setGeometry(PanelFenetrePartition->x() + PanelFenetrePartition->width() + 10, 5,
                              std::max(0, 3 * ws / 4 - 9), std::max(0, hs - 10));
  const auto disposer = [this](QWidget* fenetre, QLabel* titre, controls::TOrzStringList* liste) {
    titre->setGeometry(0, 0, fenetre->width(), 20);
    liste->setGeometry(0, 22, fenetre->width(), std::max(0, fenetre->height() - 22));
    LargeursColonnes(liste);
  };
  disposer(PanelFenetrePartition, TitreListePartition, ListePartition);
  disposer(PanelFenetreTD, TitreListeTD, ListeTD);
  // The button and the options go under the TD list, as wide as its columns.
  const int droite = PanelFondSuperieur->x() + PanelFondSuperieur->width();
  // Needs the column widths that disposer has just set. At 800 wide, with columns totalling 560, d
  // is 793 - 560 - 5 = 228 and the button is 800 - 228 - 12 = 560 wide, the same as the columns.
  const int d = std::max(5, droite - ListeTD->LargeurTotale() - 5);
  const int hautBouton = PanelFondSuperieur->y() + PanelFondSuperieur->height() + 5;
  BtnCreer->setGeometry(d, hautBouton, std::max(0, w - d - 12), 25);
  PanelFondInferieur->setGeometry(d, hautBouton + 25 + 5, std::max(0, w - d - 12), std::max(0, h - (hautBouton + 25) - 35));
  PanelFenetreOptions->setGeometry(5, 5, std::max(0, PanelFondInferieur->width() - 10), std::max(0, PanelFondInferieur->height() - 10));
  disposer(PanelFenetreOptions, TitreListeOptions, ListeOption);
}

// The panel lives under the host and not in this form, so the form's own resize event would say
// nothing of it; the panel's is watched instead.
bool TFicheAffichageParties::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelParties && e->type() == QEvent::Resize) PanelPartiesPreResize();
  return QWidget::eventFilter(objet, e);
}

// Opens the components window on the current class with the selected partition, or 0 when there is
// none. After a creation the refresh goes back to PartitionsSelectionnees, whatever row the window
// had highlighted.
void TFicheAffichageParties::BtnCreerClick() {
  const uint32_t partition = PartitionsSelectionnees.Nombre > 0 ? PartitionsSelectionnees.Valeurs[0] : 0;
  const bool fait = ExecuterCreationComposants(ClasseCourante(), partition, [this](uint32_t choisie) {
    // The window's choice shows as the selected partition row, the set left as it is.
    if (choisie == 0) return;
    const int32_t ligne = LigneDePartition(choisie);
    // Raised so that SurSelection ignores the change: otherwise highlighting the row would replace
    // the set and rebuild the parts while the window is still open.
    applique_ = true;
    ListePartition->ViderSelection();
    if (ligne > 0) ListePartition->SelectionnerLigne(ligne);
    applique_ = false;
  });
  // Points the shared context back to this view's before anything else reads it, and before the
  // early return, so that a cancelled window also leaves the lists on their own tables.
  ContexteParties = &Contexte;
  if (!fait) return;
  TrierDiplomes(0, false, false);
  shell::RafraichirAffichageCourant(true, true, true, false);
  Rafraichir();
}

// Does nothing if the view already shows. Otherwise it builds the form, moves its panel under the
// host and fills it while hidden, so that the panel appears only once complete.
void AfficherParties(QWidget* panel, int32_t) {
  if (AfficheParties()) return;
  // The page keeps its class list on the left.
  const auto createur = shell::CreateurListe(shell::kGenreDiplomes);
  shell::ChangerGenreDonnees(shell::kGenreDiplomes, panel ? panel->parentWidget() : nullptr, createur);
  FicheAffichageParties = new TFicheAffichageParties();
  TFicheAffichageParties* f = FicheAffichageParties;
  f->PanelParties->hide();
  if (panel) {
    f->PanelParties->setParent(panel);
    f->PanelParties->setGeometry(panel->rect());
  }
  EnsembleVider(f->PartitionsSelectionnees);
  // Must precede Rafraichir: the functions that build the tables take no context as an argument,
  // and the form releases this one when it goes.
  ContexteParties = &f->Contexte;
  f->ConfigurerColonnesParties();
  f->Rafraichir();
  f->PanelParties->show();
}

// Undoes AfficherParties. The panel is hidden before the context is released, so that no list
// paints from tables already gone. Calling it with no view showing does nothing.
void MasquerParties() {
  TFicheAffichageParties* f = FicheAffichageParties;
  if (f == nullptr) return;
  f->PanelParties->hide();
  LibererContexteParties(f->Contexte);
  ContexteParties = nullptr;
  // Back under the form, the panel and its lists are destroyed with it. Left under the host, they
  // would outlive the form whose members their callbacks use.
  f->PanelParties->setParent(f);
  shell::QuitterGenreDonnees();
  // Cleared before the deferred deletion, so that refreshes and resizes arriving in between find
  // no view and a new one can be shown at once. deleteLater lets a handler of the form that is
  // still running finish first.
  FicheAffichageParties = nullptr;
  f->deleteLater();
}

void RafraichirParties(bool) {
  if (FicheAffichageParties) FicheAffichageParties->Rafraichir();
}

void DimensionnerParties() {
  if (!AfficheParties()) return;
  shell::ZoneTravail& t = shell::Travail;
  // The width class is brought within 1 to 7 before indexing: 0 gives 380 like class 1, and 9
  // gives 760 like class 7. Entry 0 of the table is therefore not reached.
  t.LargeurPanelListe = kLargeursVueParties[static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7))];
  if (QWidget* panel = FicheAffichageParties->PanelParties; panel->parentWidget() != nullptr)
    panel->setGeometry(panel->parentWidget()->rect());
}

shell::TModeAffichage ModePartitions() {
  shell::TModeAffichage m;
  m.Afficher = &AfficherParties;
  m.Masquer = &MasquerParties;
  m.Rafraichir = &RafraichirParties;
  m.Dimensionner = &DimensionnerParties;
  return m;
}

// The host is given the function that describes the mode, not a view: no widget exists until the
// mode is shown.
void InstallerPartitions() { shell::VuesDiplomes[7] = &ModePartitions; }

void RetirerPartitions() {
  // Closes a view still showing before the host loses the mode that could hide it.
  MasquerParties();
  shell::VuesDiplomes[7] = nullptr;
}

}  // namespace velcor::ecrans
