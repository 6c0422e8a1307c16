/*
 * Builds the shared timers, filters, family menu and automatic closing, and gives the screens
 * common dialogs and small formatting helpers. The family menu works in two halves: showing it
 * stores the kind and the rank on display, and the later click reads them back. Changes applied
 * here go through MarquerBaseModifiee, whose flag is one of the three that BaseAEnregistrer tests
 * and EffacerModifications clears. Most of the outside state it touches is global: the access
 * mode, the base and user parameters, and the current display.
 */
#include "shell/FicheGlobales.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Familles.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/DialogueCouleur.h"
#include "shell/BasesRecentes.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {

CrochetsGlobales CrochetsFicheGlobales;

namespace {

// The whole part is the day and the fraction the time: noon is 43200000 / 86400000 = 0.5.
double MaintenantSysteme() {
  const QDateTime t = QDateTime::currentDateTime();
  const QDate d = t.date();
  return platform::EncoderDate(d.year(), d.month(), d.day()) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

// The timer is returned stopped and belongs to its parent, so nobody deletes it by hand.
QTimer* TimerGlobales(QObject* parent, int intervalle) {
  auto* t = new QTimer(parent);
  t->setInterval(intervalle);
  return t;
}

// The rank of the family each kind's list showed before the menu changed it.
int32_t rangFamilleAvantMenu = 1;

}  // namespace

std::function<double()> MaintenantGlobales = &MaintenantSysteme;

// Pieces alternate between text and pattern; only the texts are kept, joined with Qt's ";;"
// separator. "A (*.a)|*.a|B (*.b)|*.b" gives "A (*.a);;B (*.b)". A filter already converted has no
// bar and comes back unchanged.
std::string FiltreDialogue(const std::string& filtre) {
  // "text|pattern|text|pattern": the texts already name their patterns.
  std::string lignes;
  std::size_t debut = 0;
  bool texte = true;
  // The equality lets a filter ending in a bar yield one last empty piece, which is dropped, and
  // an empty filter end with an empty result.
  while (debut <= filtre.size()) {
    const std::size_t fin = filtre.find('|', debut);
    const std::string morceau = filtre.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (texte && !morceau.empty()) lignes += (lignes.empty() ? "" : ";;") + morceau;
    texte = !texte;
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

TFicheGlobales::TFicheGlobales(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheGlobales"));
  hide();
  FiltreOrz = FiltreDialogue(Traduire("EcranSupBases") + " Smp (*.Smp)|*.Smp");
  FiltreCFG = FiltreDialogue(Traduire("EcranSupFichiers") + " CFG (*.CFG)|*.CFG|");
  LeTimer = TimerGlobales(this, 1000);
  LeTimer->start();
  TimerClotureAuto = TimerGlobales(this, 400);
  TimerJournal = TimerGlobales(this, 400);
  TimerSauvegarde = TimerGlobales(this, 400);
  // Nothing starts them; when they fire they only stop.
  connect(TimerJournal, &QTimer::timeout, TimerJournal, &QTimer::stop);
  connect(TimerSauvegarde, &QTimer::timeout, TimerSauvegarde, &QTimer::stop);
  Cloture = std::make_unique<TClotureAutomatique>(TimerClotureAuto, this);
  // The clock is looked up at each call, so replacing MaintenantGlobales later still takes effect;
  // emptied, it falls back to the system time.
  Cloture->Maintenant = [] { return MaintenantGlobales ? MaintenantGlobales() : MaintenantSysteme(); };
  Cloture->PremiereDate = [] { return ParametresDeLaBase().PremiereDate(); };
  Cloture->CloturerSemainesPassees = [] { ParametresDeLaBase().VerrouillerSemainesPassees(); };
  PopUpListe = new QMenu(this);
  // The number stored in each item is its family rank, or 0 for the "new" item; the click handler
  // relies on this.
  connect(PopUpListe, &QMenu::triggered, this, [this](QAction* a) { MenuFamilleClick(a->data().toInt()); });
}

// Members go before the child objects of the widget, so Cloture is destroyed while the timer it
// was given still exists.
TFicheGlobales::~TFicheGlobales() = default;

void TFicheGlobales::MarquerBaseModifiee() {
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) return;
  if (::EstHorsModeExclusif() != 0) return;
  FichierOrz.SetModifie(true);
}

// With no base loaded the answer is false, whatever the parameters' flags say.
bool TFicheGlobales::BaseAEnregistrer() const {
  return FichierOrz.Charge() &&
         (FichierOrz.Modifie() || ParametresDeLaBase().EstModifie() || ParametresUtilisateur().Modifie());
}

// Must clear the same flags that BaseAEnregistrer tests; one left set would keep announcing
// changes to save.
void TFicheGlobales::EffacerModifications() {
  FichierOrz.SetModifie(false);
  ParametresDeLaBase().SetModifie(false);
  ParametresUtilisateur().SetModifie(false);
}

// The popup call returns before the user chooses, so the kind and the previous rank are kept
// outside this method for MenuFamilleClick. The "new" item is offered only in modification mode.
void TFicheGlobales::AfficherMenuFamilles(uint8_t genre, bool avecNouveau, QPoint point) {
  PopUpListe->clear();
  GenreMenuFamilles = genre;
  if (avecNouveau && reseau::ModeAccesCourant == reseau::ModeModification)
    PopUpListe->addAction(platform::VersQString(Traduire("SupConstNouveau1")))->setData(0);
  const int32_t nombre = NombreFamillesDuGenre(genre);
  for (int32_t rang = 1; rang <= nombre; ++rang)
    PopUpListe->addAction(platform::VersQString(NomFamilleDeRang(rang, genre)))->setData(rang);
  if (genre < kNombreGenresFamille) rangFamilleAvantMenu = RangsFamillesAffichees[genre];
  PopUpListe->popup(point);
}

void TFicheGlobales::MenuFamilleClick(int tag) {
  const uint8_t genre = GenreMenuFamilles;
  if (genre < kNombreGenresFamille) RangsFamillesAffichees[genre] = tag;
  if (tag == 0) {
    // The 0 stored above is not a family, so the earlier rank is put back before the editor opens:
    // with family 3 on display, choosing "new" gives 0, then 3 again.
    if (genre < kNombreGenresFamille) RangsFamillesAffichees[genre] = rangFamilleAvantMenu;
    // Without the family editor nothing is changed, so nothing is marked.
    if (CrochetsFicheGlobales.EditerFamilles(genre)) MarquerBaseModifiee();
  }
  // Runs after a plain choice and after the editor, even a cancelled one.
  RafraichirAffichageCourant(true, false, true, true);
}

bool AffichageCFA() { return ChampEnteteConfiguration(kOffsetAffichageCFA) != 0; }

void TFicheGlobales::MenuAffichageCFAClick(int tag) {
  const bool active = tag > 0;
  // Choosing the state already in force stops here, so the base is not marked modified for
  // nothing. The tag counts only by its sign: 1 and 5 both switch on, 0 switches off.
  if (active == AffichageCFA()) return;
  FixerChampEnteteConfiguration(kOffsetAffichageCFA, active ? 1 : 0);
  MarquerBaseModifiee();
  const EtatZoneDonnees& z = ZoneDonnees;
  // The new value is already stored; only main tab 1 on page 2 has a list to rebuild at once.
  if (z.OngletCourant != 1 || z.PageDonnees != 2) return;
  // Copied: reconfiguring may replace the descriptor.
  const TypeDescripteurListe d = z.Emplacements[z.GenreCourant].Descripteur;
  if (d.Configurer) d.Configurer();
  if (d.Rafraichir) d.Rafraichir(false);
}

// The 16 custom colours are copied out, handed to the dialog and written back before the result is
// returned. Without a parent, this form owns the dialog.
bool TFicheGlobales::ChoisirCouleur(platform::TColor& couleur, QWidget* parent) {
  std::array<int32_t, 16> personnalisees{};
  CouleursPersonnaliseesVersListe(personnalisees);
  const bool choisie = platform::ChoisirCouleur(parent ? parent : this, couleur, personnalisees);
  ListeVersCouleursPersonnalisees(personnalisees);
  return choisie;
}

void TFicheGlobales::ProgrammerClotureAutomatique() { Cloture->Programmer(); }

void TFicheGlobales::ArreterClotureAutomatique() { Cloture->Arreter(); }

void TFicheGlobales::ActualiserBasesRecentes() { ActualiserMenuBasesRecentes(ItemsBasesRecentes); }

// The folder passed in is also where the dialog starts. It is overwritten only after acceptance
// with a selection, so callers can pass their current setting directly.
bool ChoisirRepertoire(QWidget* proprietaire, std::string& repertoire, const std::string& titre,
                       const std::string& texteBouton) {
  QFileDialog dialogue(proprietaire, platform::VersQString(titre), platform::VersQString(repertoire));
  dialogue.setFileMode(QFileDialog::Directory);
  dialogue.setOption(QFileDialog::ShowDirsOnly, true);
  if (!texteBouton.empty()) dialogue.setLabelText(QFileDialog::Accept, platform::VersQString(texteBouton));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  repertoire = platform::DepuisQString(dialogue.selectedFiles().front());
  return true;
}

// Each empty argument leaves the dialog's own default. The filter is expected in the
// "text|pattern" form and converted here; the extension is added by Qt to a name typed without
// one.
bool ChoisirFichierSauvegarde(QWidget* proprietaire, std::string& nomFichier, const std::string& filtre,
                              const std::string& extension, const std::string& repertoireInitial,
                              const std::string& titre, const std::string& texteBouton) {
  QFileDialog dialogue(proprietaire);
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  if (!titre.empty()) dialogue.setWindowTitle(platform::VersQString(titre));
  if (!repertoireInitial.empty()) dialogue.setDirectory(platform::VersQString(repertoireInitial));
  if (!filtre.empty()) dialogue.setNameFilter(platform::VersQString(FiltreDialogue(filtre)));
  if (!extension.empty()) dialogue.setDefaultSuffix(platform::VersQString(extension));
  if (!nomFichier.empty()) dialogue.selectFile(platform::VersQString(nomFichier));
  if (!texteBouton.empty()) dialogue.setLabelText(QFileDialog::Accept, platform::VersQString(texteBouton));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  nomFichier = platform::DepuisQString(dialogue.selectedFiles().front());
  return true;
}

// The tests are in order of priority: an element both in its target and over a zoom grid is navy,
// and consultation matters only when neither applies.
std::pair<platform::TColor, platform::TColor> CouleursGlisser(bool dansCible, bool surGrilleZoom, bool consultation) {
  if (dansCible) return {platform::clNavy, platform::clWhite};
  if (surGrilleZoom) return {platform::clGreen, platform::clWhite};
  return {consultation ? platform::clNavy : platform::clRed, platform::clWhite};
}

// Zero padding keeps the width fixed, so 4 March 2024 gives "20240304" and four-digit years sort
// as text in date order.
std::string DateEnChaine40(double date) {
  const platform::DateCivile d = platform::DecoderDate(date);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d%02d%02d", d.Annee, d.Mois, d.Jour);
  return texte;
}

// A text of 40 characters or fewer, even empty, comes back whole.
std::string CopierEnChaine40(const std::string& texte) { return texte.substr(0, 40); }

}  // namespace velcor::shell
