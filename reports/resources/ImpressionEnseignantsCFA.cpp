/*
 * Runs a teacher report from its description. The dialog turns its panel's choices into a call to
 * Executer, which measures the page, fills Table teacher by teacher and prepares the pages; OnLire
 * then points Courante at the row to draw and the cell painter reads it. The painter receives no
 * run, so it finds it through g_execution, which Executer sets and Liberer or the destructor
 * clears. A successful run therefore stays filled until its caller frees it. The last functions
 * map display modes 11 to 14 to their descriptions.
 */
#include "reports/resources/ImpressionEnseignantsCFA.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "kernel/Traduction.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Imprimante.h"
#include "reports/lists/ImpressionContexte.h"
#include "reports/lists/ParametresImpression.h"
#include "shell/ModesAffichage.h"
#include "reports/resources/EcrImpEnseignantBaseAnnuStat.h"
#include "reports/resources/EcrImpEnseignantRealiseParSemaine.h"
#include "reports/resources/EcrImpEnseignantRecapitulatifAnnuel.h"
#include "reports/resources/EcrImpEnseignantVisualisationTempsNonUtilise.h"
#include "screens/services/EcrAffSuiviHebdomadaireCFA.h"
#include "screens/services/EcrListeProfesseurCFA.h"
#include "screens/services/ServicesCFA.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

namespace velcor::ressources {

namespace {

using listes::TEtatLigne;
using listes::TQRVCLBande;
using services::TLigneImpressionCFA;

// The run whose pages are being drawn (one report screen at a time).
TImpressionEnseignantsCFA* g_execution = nullptr;

constexpr platform::TColor kNoir = platform::clBlack;

// Adds vertical centring and the single line to the caller's flag, so callers pass only the
// horizontal alignment.
void EcrireCellule(TQRVCLBande* b, platform::Canevas& c, const platform::TRect& r, const std::string& texte,
                   unsigned alignement, uint8_t cotes, platform::TColor fond, rapports::TFontStyles style,
                   platform::TColor couleur) {
  b->DessinerCellule(c, r, texte, alignement | platform::DT_VCENTER | platform::DT_SINGLELINE, cotes, fond, style,
                     couleur, true);
}

const rapports::TFontStyles kGras = rapports::ElementEnsemble(rapports::fsBold);

// A title cell of a row report (rows 0 and 1).
void TitreLignes(TQRVCLBande* b, uint32_t j, platform::Canevas& c, platform::TRect& r, int32_t colonne,
                 const std::vector<TColonneImpressionCFA>& colonnes, const std::vector<TGroupeTitreCFA>& groupes) {
  // Column numbers start at 1 and the vector at 0; CelluleLignes has checked the range before
  // calling.
  const TColonneImpressionCFA& col = colonnes[static_cast<size_t>(colonne - 1)];
  if (col.SurDeuxLignes) {
    // Drawn once, on row 0, across both rows.
    if (j != 0) return;
    b->LimitesLignes(r, 0, 1);
    EcrireCellule(b, c, r, col.Titre, platform::DT_CENTER, col.CotesTitre0, platform::clSilver, kGras, kNoir);
    return;
  }
  if (j == 1) {
    EcrireCellule(b, c, r, col.Titre, platform::DT_CENTER, col.CotesTitre1, platform::clSilver, kGras, kNoir);
    return;
  }
  // With a group running from column 2 to 4, column 2 widens r over the three and draws the text;
  // columns 3 and 4 return without drawing, or they would paint over it.
  for (const TGroupeTitreCFA& g : groupes) {
    if (colonne < g.Premiere || colonne > g.Derniere) continue;
    if (colonne != g.Premiere) return;  // drawn by the group's first column
    b->LimitesColonnes(r, static_cast<uint32_t>(g.Premiere), static_cast<uint32_t>(g.Derniere));
    EcrireCellule(b, c, r, g.Texte, platform::DT_CENTER, 15, platform::clSilver, kGras, kNoir);
    return;
  }
  // A column of its own on row 0 (the weekly print's second row-0 cell of a split title).
  EcrireCellule(b, c, r, std::string(), platform::DT_CENTER, col.CotesTitre0, platform::clSilver, kGras, kNoir);
}

// Paints the cells of a report whose description has no Dessin. The columns are looked up through
// the band's page, because in the weekly print they change from one page to the next.
void CelluleLignes(TQRVCLBande* b, uint32_t j, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r,
                   int32_t colonne) {
  TImpressionEnseignantsCFA* x = g_execution;
  // Once Liberer has cleared the run there are no columns to read, so a late call draws nothing.
  if (x == nullptr) return;
  const std::vector<TColonneImpressionCFA>& colonnes = x->ColonnesPage(x->PageDeBande(b));
  if (colonne < 1 || colonne > static_cast<int32_t>(colonnes.size())) return;
  if (etat.LigneFixe) {
    TitreLignes(b, j, c, r, colonne, colonnes, x->Description.Groupes);
    return;
  }
  // A row that was not read leaves l null; like a blank row, it still gets its bordered cells,
  // only without text.
  const TLigneImpressionCFA* l = etat.LigneLue ? x->Courante : nullptr;
  const TColonneImpressionCFA& col = colonnes[static_cast<size_t>(colonne - 1)];
  std::string texte;
  bool rouge = false;
  if (l != nullptr && l->Genre != services::kLigneBlancheCFA) {
    // A field of -1, or one past the texts this row holds, prints as an empty cell; the red mark
    // below is guarded in the same way.
    if (col.Champ >= 0 && col.Champ < static_cast<int32_t>(l->Textes.size())) texte = l->Textes[static_cast<size_t>(col.Champ)];
    rouge = col.Rouge >= 0 && col.Rouge < static_cast<int32_t>(l->Rouges.size()) && l->Rouges[static_cast<size_t>(col.Rouge)] != 0;
  }
  // The red mark shows only when the report prints in colour; in black and white the text stays
  // black.
  EcrireCellule(b, c, r, texte, col.Droite ? platform::DT_RIGHT : platform::DT_LEFT, 15, platform::clNone, 0,
                rouge && x->Rapport.Couleur ? platform::clRed : kNoir);
}

}  // namespace

TImpressionEnseignantsCFA* ExecutionCourante() { return g_execution; }

// Colonnes, Groupes and Ligne are left empty for the caller to fill; with no Ligne, Executer would
// add no row.
TDescriptionImpressionCFA DescriptionDeLignes(int32_t impression, std::string cleFenetre, std::string cleTitrePage) {
  TDescriptionImpressionCFA d;
  d.Impression = impression;
  d.CleFenetre = std::move(cleFenetre);
  d.CleTitrePage = std::move(cleTitrePage);
  d.Hauteur = 400;
  d.LignesFixes = 2;
  return d;
}

// ---- The stored option of the weekly print ----

bool LireOptionLignesSelection() {
  const auto e = listes::ChercherParametresImpression(services::kImpressionRealiseParSemaine);
  return e.has_value() && (*e)[listes::kDebutZoneEcran] != 0;
}

// Reads the record and writes it back whole, so the print's other stored settings survive the
// change of this one byte.
void EcrireOptionLignesSelection(bool option) {
  auto e = listes::ChercherParametresImpression(services::kImpressionRealiseParSemaine);
  if (!e) {
    e = listes::TEnregistrementParametresImpression{};
    const uint32_t n = services::kImpressionRealiseParSemaine;
    // A new record begins with the print number, low byte first: a number of 258 would be stored
    // as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) (*e)[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
  }
  (*e)[listes::kDebutZoneEcran] = option ? 1 : 0;
  listes::EcrireParametresImpression(*e);
}

// ---- A run ----

TImpressionEnseignantsCFA::TImpressionEnseignantsCFA(TDescriptionImpressionCFA d) : Description(std::move(d)) {
  // Both handlers capture this, so the run has to stay at the same address as long as Rapport can
  // call them.
  Rapport.OnDefinirColonne = [this](listes::TQRVCLReport* r, TQRVCLBande*& b) {
    b->ViderColonnes();
    const std::vector<TColonneImpressionCFA>& colonnes = ColonnesPage(r->PageEnPreparation);
    int32_t somme = 0;
    // Widths are relative. Their sum gives one factor for the room between the margins, and
    // applying it to each column keeps the proportions: 260 and 130 stay two to one.
    for (const TColonneImpressionCFA& c : colonnes) somme += c.Largeur;
    const double facteur = services::FacteurLargeurCFA(r->LargeurPage(), r->MargeGauche, r->MargeDroite, somme);
    int32_t n = 0;
    // The counter is raised before it is passed, so columns are numbered from 1, as CelluleLignes
    // and the title groups expect.
    for (const TColonneImpressionCFA& c : colonnes) b->AjouterColonneAvecDonnee(0, 255, c.Largeur * facteur, Description.Dessin ? Description.Dessin : CelluleLignes, ++n);
  };
  Rapport.OnLire = [this](listes::TQRVCLReport*, uint32_t n) {
    // Courante points to a row held by Table, so it must not be used after Table is reset or
    // replaced.
    Courante = Table ? Table->Ligne(static_cast<int32_t>(n)) : nullptr;
    return Courante != nullptr;
  };
}

TImpressionEnseignantsCFA::~TImpressionEnseignantsCFA() {
  // Another run may have become the current one since; only the run still registered clears the
  // pointer.
  if (g_execution == this) g_execution = nullptr;
}

const std::vector<TColonneImpressionCFA>& TImpressionEnseignantsCFA::ColonnesPage(uint32_t page) const {
  if (!Description.Hebdomadaire) return Description.Colonnes;
  // Page 1 reads Pages[0]. Page 0, which PageDeBande gives for the measuring band, and pages past
  // the end take the set without month columns.
  const bool mensuel = page >= 1 && page <= Pages.size() && Pages[page - 1].Mensuel;
  ColonnesHebdomadaires& c = colonnesHebdomadaires_[mensuel ? 1 : 0];
  // Remade when the options differ from those it was built with, or after Executer has cleared
  // Faites. Remaking replaces the vector that earlier references point to.
  if (!c.Faites || c.Options != OptionsHebdomadaires.Options) {
    c.Colonnes = ColonnesPageRealise(OptionsHebdomadaires.Options, mensuel);
    c.Options = OptionsHebdomadaires.Options;
    c.Faites = true;
  }
  return c.Colonnes;
}

uint32_t TImpressionEnseignantsCFA::PageDeBande(const TQRVCLBande* bande) const {
  const size_t n = Rapport.Pages.size();
  // Tries the last band found before searching them all; the bound check comes first because the
  // report may have fewer pages than when the index was kept.
  if (derniereBande_ < n && Rapport.Pages[derniereBande_] == bande) return static_cast<uint32_t>(derniereBande_ + 1);
  for (size_t i = 0; i < n; ++i)
    if (Rapport.Pages[i] == bande) {
      derniereBande_ = i;
      return static_cast<uint32_t>(i + 1);
    }
  return 0;
}

void TImpressionEnseignantsCFA::Liberer() {
  Rapport.LibererBandes();
  Table.reset();
  Pages.clear();
  // Courante pointed into the table just reset.
  Courante = nullptr;
  if (g_execution == this) g_execution = nullptr;
}

// Pages is only appended to, so a run that returned true must be freed with Liberer before the
// next call, or the old pages would come first. Each refusal below frees the run itself.
bool TImpressionEnseignantsCFA::Executer(int32_t portee, const std::vector<uint32_t>& selection, bool apercu, bool rendre) {
  // Set before anything is laid out, since the cell painter reads the run from here.
  g_execution = this;
  // The weekly columns' titles are made again for each run (the language may have changed).
  for (ColonnesHebdomadaires& c : colonnesHebdomadaires_) c.Faites = false;
  Rapport.LignesFixes = Description.LignesFixes;
  Rapport.CalculerEspaceImpression();
  if (Description.Hebdomadaire) {
    // The fitting tries font sizes through the callback, which sets the size, measures the page
    // again and answers the rows that now fit.
    const services::TPoliceRealise p = services::AjusterPoliceRealise(
        Rapport.TaillePolice, services::LignesParEnseignantRealise(OptionsHebdomadaires), [this](int32_t taille) {
          Rapport.TaillePolice = taille;
          Rapport.CalculerEspaceImpression();
          return static_cast<int32_t>(Rapport.LignesParPage);
        });
    // A failed fitting is turned into zero rows per page, so that it takes the same refusal as a
    // page that is too small.
    if (!p.Possible) Rapport.LignesParPage = 0;
  }
  Table = std::make_unique<services::TTableLignesCFA>(Description.Impression);
  if (Rapport.LignesParPage == 0) {
    controls::OrzMessageDlg(true, Traduire("SupImpressionEspaceImpressionInsuffisant"),
                            Traduire("SupImpressionImpressionImpossible"), controls::GM_InformationOuConfirmation,
                            controls::mdbOk);
    Liberer();
    return false;
  }
  const auto remplir = [&] {
    // The first callback runs for each teacher and adds its rows; the second gets a number of
    // teachers and sets aside room in the weekly table.
    services::ParcourirEnseignantsCFA(portee, selection, [&] {
      if (Description.Hebdomadaire)
        Pages.push_back(services::AjouterLignesRealiseParSemaine(*Table, OptionsHebdomadaires,
                                                                 static_cast<int32_t>(Rapport.LignesParPage)));
      else if (Description.Ligne)
        Description.Ligne(*Table);
    }, [&](size_t enseignants) {
      if (Description.Hebdomadaire) Table->ReserverEnseignants(enseignants);
    });
  };
  controls::PatienterPendant(Traduire("SupConstTraitement_en_cours...6"), remplir);
  // The report is given the number of rows, so the fill must be complete by now.
  if (!Rapport.PreparerImpression(static_cast<uint32_t>(Table->NombreLignes()), false)) {
    Liberer();
    return false;
  }
  // Nothing is freed on success: the pages still need Table and Courante, and the caller calls
  // Liberer when done.
  if (rendre) Rapport.ApercuOuImprimer(apercu);
  return true;
}

// ---- The screen ----

TFicheImpressionEnseignantCFA::TFicheImpressionEnseignantCFA(TDescriptionImpressionCFA d, QWidget* parent)
    : QDialog(parent), Execution(std::move(d)) {
  const TDescriptionImpressionCFA& desc = Execution.Description;
  setWindowTitle(QString::fromStdString(Traduire(desc.CleFenetre)));
  resize(494, desc.Hauteur);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  Imprimante = new listes::TQRVCLImprimante(this);
  disposition->addWidget(Imprimante);
  listes::TLogiqueImprimante& l = Imprimante->Logique;
  // The panel keeps a pointer to the report inside Execution, so both must belong to the same
  // dialog.
  l.Etat = &Execution.Rapport;
  l.A_Titre = Traduire(desc.CleFenetre);
  l.A_NomEtablissement = Reglages.NomEtablissement;
  l.OnOnRecupererNoImpression = [n = desc.Impression](uint32_t& numero) { numero = static_cast<uint32_t>(n); };
  l.OnInitialiserLesParametres = [this, &l] {
    l.PiedAffichage = false;
    l.A_PiedPage.clear();
    l.ImprimerTraitSeparation = false;
    const bool entete = !Execution.Description.CleTitrePage.empty();
    l.EnteteAffichage = entete;
    l.A_TitrePage = entete ? Traduire(Execution.Description.CleTitrePage) : std::string();
    // The title edit and the report start from the report's own title.
    l.TitrePage = l.A_TitrePage;
    Execution.Rapport.TitrePage = l.TitrePage;
  };
  // Button 3 closes the dialog, 1 previews and leaves it open, 2 prints and then closes it as
  // accepted.
  l.OnClickButton = [this](uint32_t bouton) {
    if (bouton == 3) {
      reject();
      return;
    }
    listes::TLogiqueImprimante& lg = Imprimante->Logique;
    // Selection is tested first, then extraction; with neither checked the scope is all teachers.
    const int32_t portee = lg.Choix[listes::kChoixSelection].Coche   ? services::kPorteeSelectionCFA
                           : lg.Choix[listes::kChoixExtraction].Coche ? services::kPorteeExtractionCFA
                                                                      : services::kPorteeToutCFA;
    if (Execution.Executer(portee, Selection, bouton == 1)) {
      Imprime = bouton == 2;
      Execution.Liberer();
      if (Imprime) accept();
    }
  };
  if (desc.Hebdomadaire) {
    GroupBoxOption = new QGroupBox(QString::fromStdString(" " + Traduire("SupConstOptions1") + " "));
    auto* g = new QVBoxLayout(GroupBoxOption);
    CheckBoxLignesSelection =
        new QCheckBox(QString::fromStdString(Traduire("EcrImpEnseignantVisualisationTempsNonUtiliseCBLignesSelect")));
    g->addWidget(CheckBoxLignesSelection);
    Imprimante->AjouterGroupeMiseEnPage(GroupBoxOption);
  }
  Imprimante->CreerFenetre({"Arial", "Courier New", "Times New Roman"});
  // Counts of the three scopes.
  if (services::TFicheListeProfesseursCFA* liste = services::ListeProfesseursCFAOuverte()) Selection = liste->EnseignantsSelectionnes();
  l.DefinirNombreSelection(static_cast<int32_t>(Selection.size()), true);
  l.DefinirNombreExtraction(NombreRessourcesDuGenre(kGenreEnseignant, 2), true);
  l.DefinirNombreTout(NombreRessourcesDuGenre(kGenreEnseignant, 1), true);
  if (desc.Hebdomadaire) {
    services::TOptionsRealiseParSemaine& o = Execution.OptionsHebdomadaires;
    o.Options = OptionsSuiviHebdomadaire();
    // Weeks are copied in rising order from 1 to 52. Without the follow-up window the list stays
    // empty, and the box below is then disabled.
    if (services::TFicheSuiviHebdomadaireCFA* f = services::FicheSuiviHebdomadaireCFA()) {
      const TypeDomaineHebdomadaire s = f->SemainesSelectionnees();
      for (int32_t w = 1; w <= 52; ++w)
        if (s.Contient(w)) o.SemainesSelectionnees.push_back(w);
    }
    const bool stockee = LireOptionLignesSelection();
    CheckBoxLignesSelection->setChecked(stockee);
    CheckBoxLignesSelection->setEnabled(!o.SemainesSelectionnees.empty());
    // A stored true with no selected week shows a checked but disabled box, and the run still
    // prints all weeks' options as if it were off: SeulementSelection is false.
    o.SeulementSelection = stockee && CheckBoxLignesSelection->isEnabled();
    // Qt sends clicked for the user's action and not for setChecked, so restoring the stored state
    // above does not write it again.
    QObject::connect(CheckBoxLignesSelection, &QCheckBox::clicked, this, [this](bool v) {
      Execution.OptionsHebdomadaires.SeulementSelection = v && CheckBoxLignesSelection->isEnabled();
      EcrireOptionLignesSelection(v);
    });
  }
}

TFicheImpressionEnseignantCFA::~TFicheImpressionEnseignantCFA() {
  // The box exists only for the weekly print, and is still alive here because QDialog deletes its
  // children after this body. The check mark is stored even when the box is disabled, so the
  // preference is not lost for want of selected weeks.
  if (CheckBoxLignesSelection != nullptr) EcrireOptionLignesSelection(CheckBoxLignesSelection->isChecked());
  Execution.Liberer();
}

// ---- The choice by display mode ----

std::unique_ptr<TFicheImpressionEnseignantCFA> CreerImpressionEnseignantCFA(int32_t mode, QWidget* parent) {
  TDescriptionImpressionCFA d;
  switch (mode) {
    case 11: d = DescriptionBaseAnnuStat(); break;
    case 12: d = DescriptionRealiseParSemaine(); break;
    case 13: d = DescriptionTempsNonUtilise(); break;
    case 14: d = DescriptionRecapitulatifAnnuel(); break;
    default: return nullptr;
  }
  return std::make_unique<TFicheImpressionEnseignantCFA>(std::move(d), parent);
}

bool OuvrirImpressionEnseignantCFA(int32_t mode) {
  // False means that the mode has no print. With no teacher the answer is true, the message having
  // dealt with the command.
  if (services::ImpressionDuModeEnseignant(mode) == 0) return false;
  if (NombreRessourcesDuGenre(kGenreEnseignant, 0) == 0) {
    controls::OrzMessageDlg(true, Traduire("SupImpressionAucuneDonneeAImprimer"), std::string(),
                            controls::GM_InformationOuConfirmation, controls::mdbOk);
    return true;
  }
  std::unique_ptr<TFicheImpressionEnseignantCFA> f = CreerImpressionEnseignantCFA(mode, nullptr);
  // Used without a null test: each mode let through by ImpressionDuModeEnseignant must have its
  // case in CreerImpressionEnseignantCFA.
  f->exec();
  return true;
}

// Translates the centre page on show into its display mode; other pages answer false and open
// nothing.
bool ImprimerContexteEnseignantCFA() {
  int32_t mode = 0;
  switch (services::ContexteCFAAffiche()) {
    case services::ContexteCFA::Base: mode = 11; break;
    case services::ContexteCFA::Suivi: mode = 12; break;
    case services::ContexteCFA::Supervision: mode = 13; break;
    case services::ContexteCFA::Recapitulatif: mode = 14; break;
    default: return false;
  }
  return OuvrirImpressionEnseignantCFA(mode);
}

void InstallerImpressionsEnseignantsCFA() {
  // The handler copies mode, since the loop variable is gone when it is called. A mere query
  // answers true without opening the dialog.
  for (uint8_t mode : {11, 12, 13, 14})
    listes::EnregistrerImpressionContexte(shell::kGenreEnseignants, mode, [mode](bool requeteSeule) {
      return requeteSeule || OuvrirImpressionEnseignantCFA(mode);
    });
}

}  // namespace velcor::ressources
