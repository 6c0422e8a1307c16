/*
 * Drives two settings pages, a list of teacher statuses with a week editor below it and a column
 * of five thresholds, through free functions that work on the status table and on `Reglages`. A
 * page handler passes what was entered to one of these functions, which checks it and calls a
 * setter; the page then reads the stored values again, so a refused entry disappears from the
 * screen. The status table has one shared current record, so a function that moves it saves the
 * position first and restores it before returning. A single pointer holds the docked page, and
 * docking another one releases it.
 */
#include "screens/resources/StatutsEnseignants.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ChoixSelection.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Statuts.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/EditionListes.h"
#include "accounting/TextesStatuts.h"

namespace velcor::ecrans {

namespace {

// The page docked last, or null. `LibererPagesStatuts` resets it before the page is deleted, and
// `DockerStatuts` sets it again, so at most one page is tracked at a time.
QWidget* pageStatutsDockee = nullptr;

QString QStatuts(const std::string& s) { return platform::VersQString(s); }
bool ConsultationStatuts() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

void InformerStatuts(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, "", controls::GM_Information, controls::mdbOk);
}

// Trims the space character alone; tabs and other blanks stay. A text made of spaces gives an
// empty string, which has to be returned early because `substr` throws when its start is `npos`.
std::string RognerStatuts(const std::string& t) {
  const size_t debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// One column of the status list. `Identifiant` is also the key that `TexteCelluleStatut`,
// `ModifierColonneStatut` and `ActiverCellule` compare as text, so renaming a column means
// changing those chains too.
struct ColonneStatut {
  const char* Identifiant;
  int Largeur;
  const char* Titre;  // a key, or the text as it stands when `Litteral`
  bool Litteral;
  const char* Info;   // a key, or a text as it stands when `InfoLitterale`
  bool InfoLitterale;
};

// The order here is the order in which the columns are added. "Coeff" is the one column that is
// displayed but never edited: it has no branch in `ModifierColonneStatut` and gets no activation
// handler.
constexpr ColonneStatut kColonnesStatuts[] = {
    {"Nom", 110, "SupConstNom", false, "", false},
    {"Quotit\xE9", 75, "SupConstApport1", false, "", false},
    {"T1", 70, "EcrEtatT1Annuel", false, "", false},
    {"T2forf", 50, "EcrParametreDuvaneT2Forfaitaire", false, "EcrParametreDuvaneT2Forfaitaire", false},
    {"T3", 70, "EcrEtatT3Annuel", false, "", false},
    {"Coeff", 50, "SupConstCoeff.2", false, "", false},
    {"App.h", 60, "App.h", true, "Apport hebdomadaire", true},
    {"T1Max/s", 60, "T1Max/s", true, "T1 max par semaine", true},
    {"T1Max/c", 60, "T1Max/c", true, "T1 max par cycle", true},
};

// The five thresholds: their labels' keys and values.
struct SeuilDuvane {
  const char* Cle;
  // A pointer to member rather than a value, so each read through `Reglages` gives the current
  // setting and not the one at start-up.
  int32_t ReglagesBase::*Valeur;
  bool (*Setter)(int32_t, bool);
};
// The index in this table is the index `i` of `ValeurSeuilDuvane`, `AppliquerSeuilDuvane`,
// `Panels` and `kNoms`. Reordering the rows here without reordering `kNoms` would give the fields
// each other's object names.
constexpr SeuilDuvane kSeuilsDuvane[kNombreSeuilsDuvane] = {
    {"EcrParametreDuvaneHeuresSupSeuilHSSCFA", &ReglagesBase::SeuilHSSProfesseur, &ModifierSeuilHSSProfesseur},
    {"EcrParametreDuvaneHeuresSupMaxHSSCFA", &ReglagesBase::MaxHSSProfesseur, &ModifierMaxHSSProfesseur},
    {"EcrParametreDuvaneHeuresSupSeuilHSACFA", &ReglagesBase::SeuilHSAProfesseur, &ModifierSeuilHSAProfesseur},
    {"EcrParametreDuvaneHeuresSupMaxHSACFA", &ReglagesBase::MaxHSAProfesseur, &ModifierMaxHSAProfesseur},
    {"EcrParametreDuvaneHeuresSupT3MinHSCFA", &ReglagesBase::T3MinHSProfesseur, &ModifierT3MinHSProfesseur},
};

}  // namespace

// ---- Rules ------------------------------------------------------------------------------------------

std::vector<uint32_t> StatutsParNom() {
  std::vector<uint32_t> v;
  if (TableStatuts == nullptr) return v;
  // The walk moves the table's current record, which callers may be relying on, hence the save
  // here and the restore after the loop.
  SauverPointeurStatut();
  for (bool b = XiPremier(TableStatuts, kIndexStatutNom); b; b = XiSuivant(TableStatuts, kIndexStatutNom))
    v.push_back(XiNumeroCourant(TableStatuts));
  RestaurerPointeurStatut();
  return v;
}

// Starts from an empty set and adds the weeks of each status found. Numbers missing from the table
// are skipped, so an empty list or a list of unknown numbers gives an empty set.
TypeDomaineHebdomadaire SemainesDesStatuts(const std::vector<uint32_t>& statuts) {
  TypeDomaineHebdomadaire s;
  if (TableStatuts == nullptr) return s;
  SauverPointeurStatut();
  for (uint32_t n : statuts)
    if (XiAllerA(TableStatuts, n)) s |= TableStatuts->DomaineApplication;
  RestaurerPointeurStatut();
  return s;
}

// Works in hundredths of an hour. With 36 weeks, a weekly contribution of 1800 (18 h) and a flat
// T2 of 0, the product is 64800, so a quota of 64800 is consistent and one of 65000 is reported.
// An unknown status is reported as consistent.
bool ApportHebdomadaireIncoherent(uint32_t statut) {
  if (TableStatuts == nullptr) return false;
  SauverPointeurStatut();
  bool rouge = false;
  if (XiAllerA(TableStatuts, statut)) {
    // The week count is held in 64 bits so that the product below is computed in 64 bits: 52 x
    // 50000000 is 2600000000, beyond the range of a 32-bit integer.
    const int64_t semaines = TMethodesDomaine::NombreSemaines(TableStatuts->DomaineApplication);
    rouge = semaines * TableStatuts->ApportHebdomadaire + TableStatuts->T2Forfait != TableStatuts->Apport;
  }
  RestaurerPointeurStatut();
  return rouge;
}

bool AppliquerSemainesStatuts(const std::vector<uint32_t>& selection, const TypeDomaineHebdomadaire& montrees,
                              const TypeDomaineHebdomadaire& choisies) {
  // Tested before the selection, so an empty choice shows its message even when no status is
  // selected.
  if (choisies.EstVide()) {
    InformerStatuts("Le domaine d'application du statut doit contenir au moins une semaine !");
    return false;
  }
  if (selection.empty()) return false;
  // The two sets are not symmetric. If the editor showed weeks 1 to 10 and the user leaves 1 to 9
  // and adds 12, `ajoutees` is {12} and `retirees` is each week of the year except 1 to 9 and 12.
  // A week that was shown and kept, 5 for example, is in neither set, so a selected status that
  // lacked it still lacks it: editing several statuses together does not level their differences.
  const TypeDomaineHebdomadaire ajoutees = choisies - montrees;
  const TypeDomaineHebdomadaire retirees = kDomaineComplet - choisies;
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  for (uint32_t n : selection) EnsembleAjouterEnFin(n, ensemble);
  const bool fait = ModifierDomainesApplicationStatuts(ajoutees, retirees, ensemble);
  // Released whether or not the change was accepted; the result is kept in `fait` for that reason.
  EnsembleLiberer(ensemble);
  if (fait) MarquerBaseModifiee();
  return fait;
}

// Spaces are removed wherever they stand, so "1 2" reads as 12. Text that is empty or not made of
// digits leaves `valeur` at the current setting, and the function then ends without a message at
// the equality test.
bool AppliquerCycleT1(const std::string& saisie) {
  std::string chiffres;
  for (char c : saisie)
    if (c != ' ') chiffres += c;
  int32_t valeur = Reglages.CycleT1Professeur;
  // The limit of 9 digits keeps `std::stoi` from throwing, since 999999999 fits in 32 bits. The
  // cast to `unsigned char` is required because `std::isdigit` is undefined for negative values,
  // which accented characters can produce.
  if (!chiffres.empty() && chiffres.size() <= 9 &&
      std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    valeur = std::stoi(chiffres);
  if (valeur > 52) {
    InformerStatuts(TraduireCle("EcrEtatNBSemainesInferieureEgal"));
    return false;
  }
  // An unchanged value returns false before the setter is called, so leaving the field without
  // editing it does not mark the base as modified.
  if (valeur == Reglages.CycleT1Professeur) return false;
  if (!ModifierCycleT1Professeur(valeur, false)) return false;
  MarquerBaseModifiee();
  return true;
}

ResultatReference NommerStatut(uint32_t numero, const std::string& saisie) {
  if (TableStatuts == nullptr) return {};
  // The text is cut to the maximum length before it is trimmed, so leading spaces count towards
  // that length. A name that ends up empty returns a default result with no message and no change.
  const std::string nom = RognerStatuts(saisie.substr(0, kLongueurNomStatut));
  if (nom.empty()) return {};
  bool fait = false;
  SauverPointeurStatut();
  if (numero == 0) {
    int32_t apport = 0, t1 = 0, t3 = 0;
    // The default status is read into locals before the creation, because the fields of
    // `TableStatuts` follow the current record. Without a default status the new one starts with
    // three zeros.
    if (AllerAuStatutParDefaut()) {
      apport = TableStatuts->Apport;
      t1 = TableStatuts->T1;
      t3 = TableStatuts->T3;
    }
    fait = CreerStatut(nom, apport, t1, t3);
  } else {
    fait = XiAllerA(TableStatuts, numero) && ModifierNomStatut(nom);
  }
  RestaurerPointeurStatut();
  if (!fait) {
    InformerStatuts(TraduireCle("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"));
    return {ResultatReference::Refusee, 0};
  }
  MarquerBaseModifiee();
  return {ResultatReference::Faite, 0};
}

// The setters called here take no status number: they act on the current record, so `XiAllerA`
// must succeed first. An unknown status, or a column without a setter such as "Nom" or "Coeff",
// gives false and leaves the base unmarked.
bool ModifierColonneStatut(uint32_t numero, const std::string& colonne, int32_t centiemes) {
  if (TableStatuts == nullptr) return false;
  SauverPointeurStatut();
  bool fait = false;
  if (XiAllerA(TableStatuts, numero)) {
    if (colonne == "Quotit\xE9") fait = ModifierApportStatut(centiemes);
    else if (colonne == "T1") fait = ModifierT1Statut(centiemes);
    else if (colonne == "T2forf") fait = ModifierT2ForfaitStatut(centiemes);
    else if (colonne == "T3") fait = ModifierT3Statut(centiemes);
    else if (colonne == "App.h") fait = ModifierApportHebdomadaireStatut(centiemes);
    else if (colonne == "T1Max/s") fait = ModifierMaxT1SemaineStatut(centiemes);
    else if (colonne == "T1Max/c") fait = ModifierMaxT1CycleStatut(centiemes);
  }
  RestaurerPointeurStatut();
  if (fait) MarquerBaseModifiee();
  return fait;
}

// Runs for each cell while the list is being painted, at moments the other users of the table do
// not control, so restoring the current record matters here in particular. An unknown status or
// column gives an empty text.
std::string TexteCelluleStatut(uint32_t numero, const std::string& colonne) {
  if (TableStatuts == nullptr) return {};
  SauverPointeurStatut();
  std::string t;
  if (XiAllerA(TableStatuts, numero)) {
    if (colonne == "Nom") t = NomStatutCourant();
    else if (colonne == "Quotit\xE9") t = TexteApportStatut();
    else if (colonne == "T1") t = TexteT1Statut();
    else if (colonne == "T2forf") t = TexteT2ForfaitStatut();
    else if (colonne == "T3") t = TexteT3Statut();
    else if (colonne == "Coeff") t = TexteCoefficientT2Statut();
    else if (colonne == "App.h") t = TexteApportHebdomadaireStatut();
    else if (colonne == "T1Max/s") t = TexteMaxT1SemaineStatut();
    else if (colonne == "T1Max/c") t = TexteMaxT1CycleStatut();
  }
  RestaurerPointeurStatut();
  return t;
}

// An index outside the table gives 0 instead of reading past its end.
int32_t ValeurSeuilDuvane(int32_t i) {
  return i >= 0 && i < kNombreSeuilsDuvane ? Reglages.*(kSeuilsDuvane[i].Valeur) : 0;
}

bool AppliquerSeuilDuvane(int32_t i, const std::string& saisie) {
  if (i < 0 || i >= kNombreSeuilsDuvane) return false;
  int32_t minutes = 0;
  try {
    // The parser may throw on text it cannot read. That is turned into false here, and the page
    // then puts the stored value back in the field.
    minutes = TCustomTime::TexteEnMinutes(saisie);
  } catch (...) {
    return false;
  }
  if (minutes < 0) return false;
  // The entry is in minutes and the setting in hundredths of an hour: 90 minutes are stored as
  // 150. Marking the base as modified is left to the caller, unlike in the status functions above.
  return kSeuilsDuvane[i].Setter(TCustomTime::MinutesEnCentiemes(minutes), false);
}

// ---- The statuses page ----------------------------------------------------------------------------

TFicheParametreDuvaneStatutsEnseignants::TFicheParametreDuvaneStatutsEnseignants() {
  // Ends an in-place entry still open elsewhere before this page builds its own list. The
  // construction then goes from the controls to the list's columns and handlers, and finishes with
  // `Rafraichir`, which needs all of them.
  controls::TerminerSaisieSurPlace(true);
  setObjectName(QStringLiteral("FicheParametreDuvaneStatutsEnseignants"));
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(0, 0, 0, 0);
  PanelParametresDuvaneStatuts = new QWidget(this);
  PanelParametresDuvaneStatuts->setObjectName(QStringLiteral("PanelParametresDuvaneStatuts"));
  cadre->addWidget(PanelParametresDuvaneStatuts);
  auto* colonne = new QVBoxLayout(PanelParametresDuvaneStatuts);
  colonne->setContentsMargins(0, 0, 0, 0);
  ListeStatuts = new controls::TOrzStringList(PanelParametresDuvaneStatuts);
  ListeStatuts->setObjectName(QStringLiteral("ListeStatuts"));
  ListeStatuts->SetFixedCols(0);
  ListeStatuts->CreateBitmap = controls::cbNone;
  ListeStatuts->SetDefaultRowHeight(18);
  colonne->addWidget(ListeStatuts, 1);
  PanelBas = new QWidget(PanelParametresDuvaneStatuts);
  PanelBas->setObjectName(QStringLiteral("PanelBas"));
  colonne->addWidget(PanelBas);
  auto* bas = new QGridLayout(PanelBas);
  bas->setContentsMargins(2, 4, 2, 2);
  LabelStatutCFA = new QLabel(QStatuts(TraduireCle("EcrParametreDuvaneStatutParDefaut")), PanelBas);
  LabelCycleT1CFA = new QLabel(QStatuts(TraduireCle("EcrParametreDuvaneNbSemainesCycle")), PanelBas);
  LabelCommentaire = new QLabel(QStatuts(TraduireCle("EcrParametreDuvaneReporterApport")), PanelBas);
  LabelCommentaire->setWordWrap(true);
  PanelSaisieStatutCFA = new QLabel(PanelBas);
  PanelSaisieStatutCFA->setObjectName(QStringLiteral("PanelSaisieStatutCFA"));
  PanelSaisieStatutCFA->setFrameShape(QFrame::Panel);
  PanelSaisieStatutCFA->setFrameShadow(QFrame::Sunken);
  PanelSaisieStatutCFA->setMinimumWidth(160);
  // A `QLabel` has no click signal, so the page watches the label's mouse events in `eventFilter`.
  PanelSaisieStatutCFA->installEventFilter(this);
  PanelSaisieCycleT1CFA = new QLineEdit(PanelBas);
  PanelSaisieCycleT1CFA->setObjectName(QStringLiteral("PanelSaisieCycleT1CFA"));
  PanelSaisieCycleT1CFA->setFixedWidth(40);
  PanelSaisieCycleT1CFA->setAlignment(Qt::AlignRight);
  // Lets through leading spaces and at most two digits. Values from 53 to 99 can therefore still
  // be typed, and `AppliquerCycleT1` is what refuses them.
  PanelSaisieCycleT1CFA->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,2}")), this));
  DomaineApplication = new controls::TCustomDomaine(PanelBas);
  DomaineApplication->setObjectName(QStringLiteral("DomaineApplication"));
  DomaineApplication->setMinimumHeight(34);
  DomaineApplication->SetSur1Chiffre(true);
  DomaineApplication->SetCellHint(true);
  DomaineApplication->SetAfficherTotal(false);
  DomaineApplication->SetLeftDomaine(70);
  DomaineApplication->SetCouleurSelection(platform::clRed);
  DomaineApplication->SetCouleurNonSelection(platform::clBtnFace);
  DomaineApplication->SurAccederInfoFantome = [](QWidget*, int semaine) { return TexteSemaine(semaine); };
  DomaineApplication->SurPostModificationDomaine = [this](QWidget*) { DomaineApplicationSurPostModificationDomaine(); };
  bas->addWidget(LabelStatutCFA, 0, 0);
  bas->addWidget(PanelSaisieStatutCFA, 0, 1);
  bas->addWidget(LabelCycleT1CFA, 0, 2);
  bas->addWidget(PanelSaisieCycleT1CFA, 0, 3);
  bas->addWidget(LabelCommentaire, 1, 0, 1, 4);
  bas->addWidget(DomaineApplication, 2, 0, 1, 4);
  bas->setColumnStretch(1, 1);
  // `editingFinished` comes with the Return key and with the loss of focus, so the value is
  // applied without a separate button.
  connect(PanelSaisieCycleT1CFA, &QLineEdit::editingFinished, this, [this] { PanelSaisieCycleT1CFAValide(); });

  const bool consultation = ConsultationStatuts();
  ListeStatuts->SetFixedRows(LignesFixes());
  ListeStatuts->SetOrzOptions(consultation ? controls::TOrzOptions{0}
                                           : static_cast<controls::TOrzOptions>(controls::AvecMultiSelec | controls::AvecCreation |
                                                                                controls::AvecSuppression | controls::AvecModification));
  // Builds the title painter of one column. The title is translated once and captured by value,
  // because the painter is kept by the list long after this loop has ended.
  const auto titre = [](const ColonneStatut& c) {
    const std::string texte = c.Litteral ? c.Titre : TraduireCle(c.Titre);
    return [texte](controls::TOrzStringList* l, int, int row, const platform::TRect& rect, controls::TListOrzDrawState) {
      // Outside consultation the creation row is a fixed row as well; the title must stay out of
      // it.
      if (row != 0) return;
      QPainter* p = l->Canvas();
      QFont f = l->font();
      f.setBold(true);
      p->setFont(f);
      p->drawText(platform::VersQRect(rect), Qt::AlignCenter, QStatuts(texte));
    };
  };
  // Paints the label of the creation row. It is given to the "Nom" column alone; the others
  // receive `rien`, so the label appears once.
  const auto nouveau = [](controls::TOrzStringList* l, int, int, const platform::TRect& rect, controls::TListOrzDrawState) {
    QPainter* p = l->Canvas();
    QFont f = l->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(QColor(0, 0, 128));
    p->drawText(platform::VersQRect(rect), Qt::AlignCenter, QStatuts(TraduireCle("SupConstNouveau1")));
  };
  const auto rien = [](controls::TOrzStringList*, int, int, const platform::TRect&, controls::TListOrzDrawState) {};
  for (const ColonneStatut& c : kColonnesStatuts) {
    // Copied into a string so that the handlers below can capture it by value and outlive the loop
    // variable.
    const std::string id = c.Identifiant;
    const auto cellule = [this, id](controls::TOrzStringList* l, int, int row, const platform::TRect& rect, controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*l->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      // The selection colour wins over the others; after it comes the grey of the read-only
      // "Coeff" column. The red warning below likewise applies to unselected cells only, which
      // keeps selected text in the highlight colours.
      canevas.Brush.Couleur = choisie ? platform::clHighlight : id == "Coeff" ? platform::TColor{0xE1E1E1} : platform::clWindow;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      const uint32_t n = StatutDeLigne(row);
      if (!choisie && id == "App.h" && n != 0 && ApportHebdomadaireIncoherent(n)) canevas.Font.Couleur = platform::clRed;
      // The background is filled before the test for a missing status, so a row without one is
      // still erased.
      canevas.FillRect(rect);
      if (n == 0) return;
      controls::DessinerTexteCellule(canevas, rect, 3, 2, TexteCelluleStatut(n, id),
                                     platform::DT_SINGLELINE | (id == "Nom" ? platform::DT_LEFT : platform::DT_RIGHT));
    };
    controls::TActivationColonne activation;
    // `activation` stays empty in consultation and for "Coeff", which leaves those cells without
    // an editing handler.
    if (!consultation && id != "Coeff")
      activation = [this](controls::TOrzStringList*, int col, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
        continuer = ActiverCellule(col, row);
        // The key reported to the list follows the result of `ActiverCellule`: Return when entry
        // is to go on, none when it stops.
        touche = continuer ? controls::tvRetour : controls::tvAucune;
      };
    ListeStatuts->AjouterColonne(id, c.Largeur, titre(c), id == "Nom" ? controls::TDessinColonne(nouveau) : controls::TDessinColonne(rien),
                                 cellule, activation, c.InfoLitterale ? std::string(c.Info) : TraduireCle(c.Info));
  }
  ListeStatuts->FixerOrdreSaisie(ListeStatuts->NumeroColonne("Nom"), 1);
  if (!consultation) {
    ListeStatuts->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) { return true; };
    ListeStatuts->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) { return true; };
    ListeStatuts->SurSuppression = [this](controls::TOrzCustomList*) {
      EnsembleCardinaux ensemble;
      EnsembleInitialiser(ensemble);
      for (uint32_t n : Selection()) EnsembleAjouterEnFin(n, ensemble);
      if (ConfirmerSuppressionStatuts(ensemble)) {
        MarquerBaseModifiee();
        // `Selection` translates line positions through `Statuts`. After a deletion the same
        // positions would designate other statuses, so the selection is emptied before
        // `Rafraichir` reloads the vector.
        ListeStatuts->ViderSelection();
      }
      EnsembleLiberer(ensemble);
      Rafraichir();
    };
  }
  ListeStatuts->SurSelection = [this](controls::TOrzCustomList*) { MontrerSemaines(); };
  DomaineApplication->setEnabled(!consultation);
  PanelSaisieCycleT1CFA->setEnabled(!consultation);
  Rafraichir();
}

// The title row, plus the creation row when editing is allowed. `StatutDeLigne` and
// `ActiverCellule` depend on this count to tell statuses from fixed rows.
int TFicheParametreDuvaneStatutsEnseignants::LignesFixes() const { return ConsultationStatuts() ? 1 : 2; }

// Converts a grid row, fixed rows included. With two fixed rows, row 2 is `Statuts[0]`, while rows
// 0 and 1 and the rows past the end give 0, the value used here for "no status".
uint32_t TFicheParametreDuvaneStatutsEnseignants::StatutDeLigne(int row) const {
  const int i = row - LignesFixes();
  return i >= 0 && i < static_cast<int>(Statuts.size()) ? Statuts[static_cast<size_t>(i)] : 0;
}

std::vector<uint32_t> TFicheParametreDuvaneStatutsEnseignants::Selection() const {
  std::vector<uint32_t> v;
  for (int n = 1; n <= ListeStatuts->NombreSelectionnes(); ++n) {
    const int ligne = ListeStatuts->LigneSelectionnee(n);
    if (ligne >= 1 && ligne <= static_cast<int>(Statuts.size())) v.push_back(Statuts[static_cast<size_t>(ligne - 1)]);
  }
  return v;
}

void TFicheParametreDuvaneStatutsEnseignants::Rafraichir() {
  // The vector is reloaded first because the row count, the cell painting and `Selection` all read
  // it.
  Statuts = StatutsParNom();
  ListeStatuts->ActualiserLignes(static_cast<int>(Statuts.size()), 0, 0);
  ListeStatuts->viewport()->update();
  // Setting the text from code does not emit `editingFinished`, so this refresh does not start
  // another validation.
  PanelSaisieCycleT1CFA->setText(QString::number(Reglages.CycleT1Professeur));
  std::string defaut;
  if (TableStatuts != nullptr) {
    SauverPointeurStatut();
    if (AllerAuStatutParDefaut()) defaut = NomStatutCourant();
    RestaurerPointeurStatut();
  }
  PanelSaisieStatutCFA->setText(QStatuts(defaut));
  MontrerSemaines();
}

void TFicheParametreDuvaneStatutsEnseignants::MontrerSemaines() {
  const std::vector<uint32_t> choisis = Selection();
  if (choisis.empty()) {
    // `montrees_` must always match what the editor displays, since `AppliquerSemainesStatuts`
    // compares the user's choice with it. It is emptied here together with the editor.
    montrees_ = kDomaineVide;
    DomaineApplication->SetDomaineActif(kDomaineVide);
    DomaineApplication->SetDomaine(kDomaineVide);
    DomaineApplication->SetLibelle(" ");
    return;
  }
  // Example with two selected statuses: one has weeks 1 to 10 and the last selected has 1 to 8.
  // The editor shows 1 to 10, and weeks 9 and 10 are hatched.
  montrees_ = SemainesDesStatuts(choisis);
  DomaineApplication->SetDomaineActif(kDomaineComplet);
  DomaineApplication->SetDomaine(montrees_);
  // The weeks of the union that the last selected status lacks are hatched.
  DomaineApplication->SetSemainesHachurees(montrees_ - SemainesDesStatuts({choisis.back()}));
  DomaineApplication->SetLibelle("semaines : ");
}

void TFicheParametreDuvaneStatutsEnseignants::DomaineApplicationSurPostModificationDomaine() {
  // The result is not needed: `MontrerSemaines` reads the table again, which brings back the
  // stored weeks after a refusal.
  AppliquerSemainesStatuts(Selection(), montrees_, DomaineApplication->Domaine());
  MontrerSemaines();
  // The number of weeks enters the consistency test of "App.h", so its red cells may change even
  // though no column was edited.
  ListeStatuts->viewport()->update();
}

void TFicheParametreDuvaneStatutsEnseignants::PanelSaisieCycleT1CFAValide() {
  AppliquerCycleT1(platform::DepuisQString(PanelSaisieCycleT1CFA->text()));
  // Puts the stored value back, which replaces text that was refused or not a number and removes
  // typed spaces.
  PanelSaisieCycleT1CFA->setText(QString::number(Reglages.CycleT1Professeur));
}

void TFicheParametreDuvaneStatutsEnseignants::PanelSaisieStatutCFAClick() {
  if (ConsultationStatuts()) return;
  uint32_t statut = 0;
  // Closing the chooser without a status leaves the current default in place.
  if (!controls::ChoisirStatut(PanelSaisieStatutCFA, statut) || statut == 0) return;
  SauverPointeurStatut();
  const uint32_t ancien = AllerAuStatutParDefaut() ? XiNumeroCourant(TableStatuts) : 0;
  RestaurerPointeurStatut();
  if (ancien == statut) return;
  // The former default loses its mark before the new one receives it, so the two do not carry it
  // together. The comparison above has already ruled out choosing the same status again.
  if (ancien != 0) ModifierDefautStatutNumero(ancien, false);
  if (ModifierDefautStatutNumero(statut, true)) MarquerBaseModifiee();
  Rafraichir();
}

// Edits one cell and returns whether the list should carry on with the next entry. A false result
// covers a cancelled entry as well as a completed one that stops there.
bool TFicheParametreDuvaneStatutsEnseignants::ActiverCellule(int col, int row) {
  const bool creation = row < LignesFixes();
  const uint32_t n = creation ? 0 : StatutDeLigne(row);
  // The handler counts columns from 0, while `NomColonneAffichee` is called with a number starting
  // at 1. The name is looked up instead of indexing `kColonnesStatuts`.
  const std::string id = ListeStatuts->NomColonneAffichee(col + 1);
  if (!creation && n == 0) return false;
  bool continuer = false;
  if (id == "Nom") {
    std::string texte = creation ? std::string() : TexteCelluleStatut(n, "Nom");
    bool suite = false;
    // The cell editor is a replaceable function. When it is not set, or the entry is abandoned,
    // nothing is written and no refresh takes place.
    if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(ListeStatuts, col, row, kLongueurNomStatut, true, !creation, texte, suite))
      return false;
    const ResultatReference r = NommerStatut(n, texte);
    // Entry continues only after a creation whose name was accepted and when the editor asked to
    // go on; renaming an existing status always stops here.
    continuer = creation && suite && r.Etat == ResultatReference::Faite;
  } else if (creation) {
    // A new status has no number until it is named, so its duration columns cannot be edited. The
    // cell is passed over and the list moves on.
    return true;
  } else {
    SauverPointeurStatut();
    int32_t centiemes = 0;
    if (XiAllerA(TableStatuts, n)) {
      if (id == "Quotit\xE9") centiemes = TableStatuts->Apport;
      else if (id == "T1") centiemes = TableStatuts->T1;
      else if (id == "T2forf") centiemes = TableStatuts->T2Forfait;
      else if (id == "T3") centiemes = TableStatuts->T3;
      else if (id == "App.h") centiemes = TableStatuts->ApportHebdomadaire;
      else if (id == "T1Max/s") centiemes = TableStatuts->MaxT1Semaine;
      else if (id == "T1Max/c") centiemes = TableStatuts->MaxT1Cycle;
    }
    RestaurerPointeurStatut();
    // The editor works in minutes and the table in hundredths of an hour: 1850 is offered as 1110
    // minutes (18 h 30) and converted back to 1850 when stored.
    int32_t minutes = TCustomTime::CentiemesEnMinutes(centiemes);
    bool suite = false;
    if (!Ecran.SaisirDureeCellule || !Ecran.SaisirDureeCellule(ListeStatuts, col, row, 30000000, minutes, suite)) return false;
    ModifierColonneStatut(n, id, TCustomTime::MinutesEnCentiemes(minutes));
  }
  Rafraichir();
  return continuer;
}

bool TFicheParametreDuvaneStatutsEnseignants::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelSaisieStatutCFA && e->type() == QEvent::MouseButtonRelease) {
    // Closes an open cell entry before the chooser appears, so that the two are not active
    // together. Returning true then keeps the mouse release from the label itself.
    controls::TerminerSaisieSurPlace(true);
    PanelSaisieStatutCFAClick();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

// ---- The overtime page ----------------------------------------------------------------------------

TFicheParametreDuvaneHeuresSup::TFicheParametreDuvaneHeuresSup() {
  controls::TerminerSaisieSurPlace(true);
  setObjectName(QStringLiteral("FicheParametreDuvaneHeuresSup"));
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(0, 0, 0, 0);
  PanelDuvaneHeuresSup = new QWidget(this);
  PanelDuvaneHeuresSup->setObjectName(QStringLiteral("PanelDuvaneHeuresSup"));
  cadre->addWidget(PanelDuvaneHeuresSup);
  auto* g = new QGridLayout(PanelDuvaneHeuresSup);
  auto* declenchement = new QLabel(QStatuts(TraduireCle("EcrParametreDuvaneHeuresSupSeuilDeclenchement")), PanelDuvaneHeuresSup);
  QFont gras = declenchement->font();
  gras.setBold(true);
  declenchement->setFont(gras);
  g->addWidget(declenchement, 0, 0, 1, 2);
  // Changing a threshold requires an administrator outside consultation; for the others the fields
  // are disabled and grey.
  const bool permis = reseau::UtilisateurCourantEstAdministrateur() && !ConsultationStatuts();
  static const char* const kNoms[kNombreSeuilsDuvane] = {"PanelSaisieSeuilHSSCFA", "PanelSaisieMaxHSSCFA", "PanelSaisieSeuilHSACFA",
                                                         "PanelSaisieMaxHSACFA", "PanelSaisieT3MinHSCFA"};
  for (int32_t i = 0; i < kNombreSeuilsDuvane; ++i) {
    auto* label = new QLabel(QStatuts(TraduireCle(kSeuilsDuvane[i].Cle)), PanelDuvaneHeuresSup);
    label->setWordWrap(true);
    Panels[i] = new QLineEdit(PanelDuvaneHeuresSup);
    Panels[i]->setObjectName(QString::fromLatin1(kNoms[i]));
    Panels[i]->setFixedWidth(80);
    Panels[i]->setAlignment(Qt::AlignRight);
    Panels[i]->setEnabled(permis);
    if (!permis) Panels[i]->setStyleSheet(QStringLiteral("color: silver"));
    g->addWidget(label, i + 1, 0);
    g->addWidget(Panels[i], i + 1, 1);
    // The index is captured by value because the loop variable is gone when the signal arrives.
    // `Montrer` runs after success and failure alike, so the field ends up showing the stored
    // value.
    connect(Panels[i], &QLineEdit::editingFinished, this, [this, i] {
      if (AppliquerSeuilDuvane(i, platform::DepuisQString(Panels[i]->text()))) MarquerBaseModifiee();
      Montrer();
    });
  }
  auto* note1 = new QLabel(QStatuts(TraduireCle("EcrParametreDuvaneHeuresSupT3MinHSCFA2")), PanelDuvaneHeuresSup);
  auto* note2 = new QLabel(QStatuts(TraduireCle("EcrParametreDuvaneHeuresSupMessageCarreBlanc")), PanelDuvaneHeuresSup);
  for (QLabel* l : {note1, note2}) l->setWordWrap(true);
  g->addWidget(note1, kNombreSeuilsDuvane + 1, 0, 1, 2);
  g->addWidget(note2, kNombreSeuilsDuvane + 2, 0, 1, 2);
  // Row 0 holds the heading, rows 1 to 5 the thresholds, and rows 6 and 7 the notes. The empty row
  // 8 takes the spare height and keeps the rest at the top.
  g->setRowStretch(kNombreSeuilsDuvane + 3, 1);
  g->setColumnStretch(0, 1);
  Montrer();
}

// Follows the entry path backwards: a stored 150 becomes 90 minutes, then text.
void TFicheParametreDuvaneHeuresSup::Montrer() {
  for (int32_t i = 0; i < kNombreSeuilsDuvane; ++i)
    Panels[i]->setText(QStatuts(TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(ValeurSeuilDuvane(i)))));
}

// ---- Docking --------------------------------------------------------------------------------------

namespace {

void DockerStatuts(QWidget* page, QWidget* hote) {
  // Must come before the assignment below, otherwise the pointer to the previous page would be
  // lost and that page never released.
  LibererPagesStatuts();
  pageStatutsDockee = page;
  // Without a host the page stays hidden and has no parent, but it is already recorded, so the
  // next release deletes it.
  if (hote == nullptr) return;
  page->setParent(hote);
  // A host with a layout goes on sizing the page. Otherwise the page takes the host's size at this
  // moment and does not follow later resizing.
  if (hote->layout() != nullptr) hote->layout()->addWidget(page);
  else page->setGeometry(hote->rect());
  // Required after `setParent`, which hides a widget when it changes its parent.
  page->show();
}

}  // namespace

// The new page is constructed before `DockerStatuts` runs, so its constructor ends any in-place
// entry while the previous page still exists.
void DockerPageStatuts(QWidget* hote) { DockerStatuts(new TFicheParametreDuvaneStatutsEnseignants(), hote); }
void DockerPageHeuresSup(QWidget* hote) { DockerStatuts(new TFicheParametreDuvaneHeuresSup(), hote); }

void LibererPagesStatuts() {
  if (pageStatutsDockee == nullptr) return;
  QWidget* page = pageStatutsDockee;
  // Cleared before the page is touched, so a nested call triggered by hiding it returns at once.
  pageStatutsDockee = nullptr;
  page->hide();
  page->setParent(nullptr);
  // Deletion is deferred to the event loop because the call may come from one of the page's own
  // handlers. The page has already left its host, so the host no longer owns it in the meantime.
  page->deleteLater();
}

QWidget* PageStatutsDockee() { return pageStatutsDockee; }

}  // namespace velcor::ecrans
