/*
 * Lets the user edit the start and end time of each slot of the day, with screen and print flags,
 * beside a small preview. THorairesPage keeps a private copy of the labels and flags; the form
 * shows that copy as rows of panels and check boxes and writes changes back to it. Building the
 * rows loads the copy from the shared label tables, so a rebuild drops edits that were not sent.
 * Stocker pushes the copy out through the setters and must run before the form is destroyed, since
 * the destructor only frees the rows.
 */
#include "screens/establishment/HorairesEtablissement.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "foundation/Times.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/establishment/DroitsEtablissement.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// At least 1, because Reinitialiser divides by it when the grid's dimensions are not set.
int CreneauxParHeureHoraires() { return Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1; }

// The translated separator can have any length, so callers check it: ValiderSaisie wants exactly
// one character and SaisirHoraire skips an empty one.
std::string SeparateurHoraires() { return TraduireCle("SupConstH"); }

}  // namespace

// --- The page's labels, without widgets. ---

void THorairesPage::Charger() {
  // A negative slot count gives an empty page and a large one stops at kNombreLibellesHeures - 1.
  // The vector sizes set here are what NombreCreneaux answers from then on, and the accessors
  // index them without any range check.
  const int s = std::clamp(Geometrie.CreneauxParJour, 0, kNombreLibellesHeures - 1);
  for (int cote : {kDebut, kFin}) {
    textes_[cote].assign(static_cast<std::size_t>(s), std::string());
    // Loading clears the edited marks, so Stocker sends a label only if it changed after this
    // point.
    edites_[cote].assign(static_cast<std::size_t>(s), false);
    for (int i = 0; i < s; ++i) textes_[cote][static_cast<std::size_t>(i)] = LibelleHeure(cote, i);
  }
  ecran_.assign(static_cast<std::size_t>(s), false);
  impression_.assign(static_cast<std::size_t>(s), false);
  for (int i = 0; i < s; ++i) {
    // With no table loaded the flags read as false instead of dereferencing null.
    const TypeLibelleHeure* l = LibellesHeures[0] ? &LibellesHeures[0][i] : nullptr;
    ecran_[static_cast<std::size_t>(i)] = l && l->VisibleEcran != 0;
    impression_[static_cast<std::size_t>(i)] = l && l->VisibleImpression != 0;
  }
  // Only the last slot's end has flags of its own; any other end shares its boundary with the next
  // slot's start and follows that start's flags in Stocker.
  const TypeLibelleHeure* fin = s > 0 && LibellesHeures[1] ? &LibellesHeures[1][s - 1] : nullptr;
  finEcran_ = fin && fin->VisibleEcran != 0;
  finImpression_ = fin && fin->VisibleImpression != 0;
}

std::string THorairesPage::TexteAffiche(int cote, int creneau) const {
  // The stored text stays empty: AppliquerHoraire and EstLibelleHoraire must still be able to tell
  // a missing time from a real midnight.
  const std::string& t = Texte(cote, creneau);
  return t.empty() ? "00" + SeparateurHoraires() + "00" : t;
}

// The text is changed in place, and the ":" may already be replaced when the answer is false, so a
// caller must not reuse a refused text. With a separator "h", "08:30" is first turned into
// "08h30". The all-blank case is tried first because it is accepted as an empty label, not as an
// hour.
bool THorairesPage::ValiderSaisie(std::string& texte) {
  const std::string separateur = SeparateurHoraires();
  if (separateur.size() != 1) return false;
  const std::size_t deuxPoints = texte.find(':');
  if (deuxPoints != std::string::npos) texte[deuxPoints] = separateur[0];
  return TCustomTime::ViderSaisieHeureBlanche(texte) || TCustomTime::NormaliserSaisieHeure(texte, separateur[0]);
}

// Writing the same text leaves the edited mark alone, which keeps untouched labels out of Stocker.
// The mark is not cleared when a label returns to its loaded value. The caller guarantees that
// side and slot are in range.
bool THorairesPage::Remplacer(int cote, int creneau, const std::string& texte) {
  std::string& t = textes_[cote][static_cast<std::size_t>(creneau)];
  if (t == texte) return false;
  t = texte;
  edites_[cote][static_cast<std::size_t>(creneau)] = true;
  return true;
}

// The shift is the difference in minutes between the new and the old time, applied from the edited
// slot to the last one. With starts 08h00, 08h30 and 09h00, changing the second to 08h45 gives a
// shift of 15, so the third becomes 09h15 and the first is not touched.
bool THorairesPage::AppliquerHoraire(int creneau, int cote, const std::string& nouveau, bool repartir) {
  const int s = NombreCreneaux();
  if (creneau < 0 || creneau >= s || (cote != kDebut && cote != kFin)) return false;
  const std::string n = nouveau.substr(0, kLongueurLibelleHeure);
  const std::string ancien = Texte(cote, creneau);
  // A shift needs both an old and a new time. When either is empty, or no shift is wanted, just
  // this one label is replaced or cleared.
  if (n.empty() || ancien.empty() || !repartir) return Remplacer(cote, creneau, n);
  // The first character typed decides how hours below ten are padded, and the shifted labels take
  // the same padding.
  const char remplissage = n[0] == '0' ? '0' : ' ';
  int32_t hn = 0, mn = 0, ho = 0, mo = 0;
  LireLibelleHoraire(n, hn, mn);
  LireLibelleHoraire(ancien, ho, mo);
  // Typing " 8h00" over "08h00" moves nothing but changes the padding, so it must still go through
  // the loop; otherwise a zero shift ends here.
  const bool changementRemplissage = hn < 10 && remplissage != ancien[0];
  const int32_t d = (hn * 60 + mn) - (ho * 60 + mo);
  if (d == 0 && !changementRemplissage) return false;
  bool change = false;
  // Shifting 09h15 by -30 gives 9 + (-15) / 60 = 9 hours and -15 minutes, which
  // FormerLibelleHoraire turns into 8h45.
  auto decaler = [&](int c, int i) {
    int32_t h = 0, m = 0;
    LireLibelleHoraire(Texte(c, i), h, m);
    // Division and remainder truncate toward zero; a negative minute count borrows an hour.
    return FormerLibelleHoraire(h + (m + d) / 60, (m + d) % 60, remplissage);
  };
  // The loop starts at the edited slot itself, whose new text is also built from its old time plus
  // the shift. Remplacer runs for its effect as well as its answer, hence the non-short-circuit
  // |=.
  for (int i = creneau; i < s; ++i) {
    const bool debutValide = EstLibelleHoraire(Texte(kDebut, i));
    if (cote == kDebut) {
      change |= Remplacer(kDebut, i, debutValide ? decaler(kDebut, i) : std::string());
    } else if (!debutValide) {
      change |= Remplacer(kFin, i, std::string());
    } else if (EstLibelleHoraire(Texte(kFin, i))) {
      change |= Remplacer(kFin, i, decaler(kFin, i));
    }
  }
  return change;
}

// With 4 slots per hour and 48 slots, a slot lasts 15 minutes and the day 12 hours, so it starts
// at 8: slot 5 runs from 9h15 to 9h30. With 80 slots the day lasts 20 hours, starts at 4 and its
// last end is 24h00. Flags are kept, and labels that already match are not marked as edited.
void THorairesPage::Reinitialiser() {
  const int32_t p = CreneauxParHeureHoraires();
  const int32_t l = 60 / p;
  const int32_t h = NombreCreneaux() / p;
  const int32_t premiere = h <= 16 ? 8 : 24 - h;
  for (int i = 0; i < NombreCreneaux(); ++i) {
    Remplacer(kDebut, i, FormerLibelleHoraire((l * i) / 60 + premiere, (l * i) % 60, '0'));
    Remplacer(kFin, i, FormerLibelleHoraire((l * (i + 1)) / 60 + premiere, (l * (i + 1)) % 60, '0'));
  }
}

// One title per horizontal line, hence one more than the slots. Hidden titles stay in the list as
// empty strings so that the positions still match the lines.
std::vector<std::string> THorairesPage::TitresExemple() const {
  std::vector<std::string> titres;
  const int s = NombreCreneaux();
  for (int i = 0; i < s; ++i) titres.push_back(VisibleEcran(i) ? TexteAffiche(kDebut, i) : std::string());
  titres.push_back(s > 0 && finEcran_ ? TexteAffiche(kFin, s - 1) : std::string());
  return titres;
}

// Flags are sent for each slot whether or not they changed, and without the administrator
// condition that covers the labels.
void THorairesPage::Stocker(bool administrateur) const {
  const int s = NombreCreneaux();
  for (int i = 0; i < s; ++i) {
    // Only what was edited here: the other users' labels are left as the server has them.
    if (administrateur) {
      for (int cote : {kDebut, kFin})
        if (Edite(cote, i)) ModifierLibelleHeure(cote, i, Texte(cote, i), false);
    }
    ModifierVisibleEcranLibelleHeure(kDebut, i, VisibleEcran(i) ? 1 : 0, false);
    // The end of slot i - 1 and the start of slot i are the same line of the grid, so both get the
    // same flag. The last slot's end has no following start and its flags are not sent.
    if (i >= 1) ModifierVisibleEcranLibelleHeure(kFin, i - 1, VisibleEcran(i) ? 1 : 0, false);
    ModifierVisibleImpressionLibelleHeure(kDebut, i, VisibleImpression(i) ? 1 : 0, false);
    if (i >= 1) ModifierVisibleImpressionLibelleHeure(kFin, i - 1, VisibleImpression(i) ? 1 : 0, false);
  }
}

// --- The preview grid: Monday and Tuesday, at most 20 rows, titled by the visible labels. ---

class TGrilleExempleHoraires : public QWidget {
 public:
  explicit TGrilleExempleHoraires(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("GrilleExemple")); }
  void Fixer(std::vector<std::string> titres, int parHeure) {
    titres_ = std::move(titres);
    // paintEvent takes a remainder by this value, so it must not be zero.
    parHeure_ = std::max(1, parHeure);
    update();
  }
  const std::vector<std::string>& Titres() const { return titres_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The size is made signed before subtracting, so an empty list gives -1 and nothing is drawn
    // instead of wrapping to a huge count.
    const int lignes = std::min<int>(static_cast<int>(titres_.size()) - 1, 20);
    if (lignes <= 0) return;
    const int haut = 18, titre = 44;
    // At the form's height of 270, 20 rows get (270 - 18 - 1) / 20 = 12 pixels each; the floor of
    // 8 keeps titles apart in a smaller widget.
    const int hauteur = std::max(8, (height() - haut - 1) / lignes);
    const int largeur = std::max(10, (width() - titre - 1) / 2);
    p.setPen(Qt::black);
    for (int j = 0; j < 2; ++j)
      p.drawText(QRect(titre + j * largeur, 0, largeur, haut), Qt::AlignCenter,
                 platform::VersQString(std::string(platform::NomJourLong(j + 1))));
    // The bound is inclusive: 20 rows need 21 lines, and the index reaches at most the last title.
    // Lines on a whole hour are black, the others grey.
    for (int i = 0; i <= lignes; ++i) {
      const int y = haut + i * hauteur;
      p.setPen(i % parHeure_ == 0 ? QColor(Qt::black) : QColor(Qt::lightGray));
      p.drawLine(titre, y, titre + 2 * largeur, y);
      p.setPen(Qt::black);
      p.drawText(QRect(0, y - 7, titre - 3, 14), Qt::AlignRight | Qt::AlignVCenter,
                 platform::VersQString(titres_[static_cast<std::size_t>(i)]));
    }
    for (int j = 0; j <= 2; ++j) p.drawLine(titre + j * largeur, haut, titre + j * largeur, haut + lignes * hauteur);
  }

 private:
  std::vector<std::string> titres_;
  int parHeure_ = 1;
};

// --- The page form. ---

namespace {

QLabel* TitrePageHoraires(QWidget* parent, const char* cle) {
  auto* l = new QLabel(platform::VersQString(" " + Traduire(cle)), parent);
  // A label does not paint its palette's window colour unless this is on.
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  pal.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(pal);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The two coloured columns behind the check boxes.
class TFondSaisieHoraire : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The split at 150 falls between the screen boxes at x 105 and the print boxes at x 162; move
    // them together.
    p.fillRect(QRect(0, 0, 150, height()), QColor(182, 215, 168));
    p.fillRect(QRect(150, 0, width() - 150, height()), QColor(237, 235, 146));
  }
};

}  // namespace

TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametreEtablissementHoraires"));
  PanelHorairesEtab = new QWidget(this);
  PanelHorairesEtab->setObjectName(QStringLiteral("PanelHorairesEtab"));
  PanelHorairesEtab->resize(660, 400);
  PanelSaisieHoraires = TitrePageHoraires(PanelHorairesEtab, "EcrParametreEtablissementHorairesSaisie");
  PanelSaisieHoraires->setGeometry(4, 4, 236, 20);
  PanelVisualisation = TitrePageHoraires(PanelHorairesEtab, "EcrParametreEtablissementHorairesVisualisation");
  PanelVisualisation->setGeometry(250, 4, 400, 20);
  LabelEcran = new QLabel(platform::VersQString(Traduire("EcrParametreEtablissementHorairesEcran")), PanelHorairesEtab);
  LabelEcran->setGeometry(90, 26, 70, 16);
  LabelImpression = new QLabel(platform::VersQString(Traduire("SupConstImpression1")), PanelHorairesEtab);
  LabelImpression->setGeometry(150, 26, 80, 16);
  ScrollBox = new QScrollArea(PanelHorairesEtab);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setGeometry(4, 44, 236, 260);
  // The scroll area leaves the grid's size alone, so ConstruireLignesHoraires has to resize it to
  // fit the rows.
  ScrollBox->setWidgetResizable(false);
  // Made without a parent because setWidget below gives its ownership to the scroll area.
  GrilleSaisieHoraire = new TFondSaisieHoraire();
  GrilleSaisieHoraire->setObjectName(QStringLiteral("GrilleSaisieHoraire"));
  ScrollBox->setWidget(GrilleSaisieHoraire);
  DerniereLimite = new QFrame(GrilleSaisieHoraire);
  DerniereLimite->setFrameShape(QFrame::HLine);
  DerniereLimite->setStyleSheet(QStringLiteral("color: #00FF40; background: #00FF40;"));
  CheckRepartir = new QCheckBox(platform::VersQString(Traduire("EcrParametreEtablissementHorairesRepartir")), PanelHorairesEtab);
  CheckRepartir->setObjectName(QStringLiteral("CheckRepartir"));
  CheckRepartir->setGeometry(4, 310, 236, 20);
  BtnReinitaliserLibellesHoraires =
      new QPushButton(platform::VersQString(Traduire("EcrParametreEtablissementHorairesReinitialiser")), PanelHorairesEtab);
  BtnReinitaliserLibellesHoraires->setObjectName(QStringLiteral("BtnReinitaliserLibellesHoraires"));
  BtnReinitaliserLibellesHoraires->setGeometry(4, 334, 236, 24);
  connect(BtnReinitaliserLibellesHoraires, &QPushButton::clicked, this, [this] { BtnReinitaliserLibellesHorairesClick(); });
  GrilleExemple = new TGrilleExempleHoraires(PanelHorairesEtab);
  GrilleExemple->setGeometry(250, 28, 400, 270);
  for (int i = 0; i < 4; ++i) {
    const std::string cle = "EcrParametreEtablissementHorairesMessage" + std::to_string(i + 1);
    auto* l = new QLabel(platform::VersQString(Traduire(cle)), PanelHorairesEtab);
    l->setWordWrap(true);
    l->setGeometry(250, 302 + i * 24, 400, 24);
    LabelMessages[static_cast<std::size_t>(i)] = l;
  }
  const bool modifiable = EtablissementAdministrateur() && !EtablissementEnConsultation();
  CheckRepartir->setEnabled(modifiable);
  BtnReinitaliserLibellesHoraires->setEnabled(modifiable);
  // Comes last: it places rows in the grid, moves DerniereLimite and fills GrilleExemple, which
  // must all exist.
  ConstruireLignesHoraires();
}

TFicheParametreEtablissementHoraires::~TFicheParametreEtablissementHoraires() { LibererLignesHoraires(); }

void TFicheParametreEtablissementHoraires::ConstruireLignesHoraires() {
  LibererLignesHoraires();
  // While this is set, a toggled box updates the page without redrawing the preview, which is
  // refreshed once at the end.
  construction_ = true;
  Page.Charger();
  const int s = Page.NombreCreneaux();
  const bool administrateur = EtablissementAdministrateur();
  const bool saisie = administrateur && !EtablissementEnConsultation();
  // The end times are small: 8 points when the main window reports large fonts, else 6.
  QFont petite = font();
  petite.setPointSize(shell::EcranPrincipal && !shell::EcranPrincipal->PolicesNormales() ? 8 : 6);
  for (int i = 0; i < s; ++i) {
    const int y = 2 + kHauteurLigneHoraire * i;
    LigneHoraire l{};
    l.Limite = new QFrame(GrilleSaisieHoraire);
    l.Limite->setGeometry(0, y, 80, 1);
    l.Limite->setStyleSheet(QStringLiteral("background: #00FF40;"));
    l.Debut = new QLabel(GrilleSaisieHoraire);
    l.Debut->setGeometry(0, y + 1, 45, 16);
    l.Debut->setAutoFillBackground(true);
    l.Debut->setStyleSheet(QStringLiteral("background: white;"));
    l.Debut->setProperty("tag", i);
    l.Fin = new QLabel(GrilleSaisieHoraire);
    l.Fin->setGeometry(35, y + 32, 45, 16);
    l.Fin->setFont(petite);
    // The tag packs side and slot: 3 is the start of slot 3 and 10003 its end. SaisirHoraire
    // unpacks it, so the 10000 must match there.
    l.Fin->setProperty("tag", 10000 + i);
    for (QLabel* panneau : {l.Debut, l.Fin}) {
      panneau->setObjectName(QStringLiteral("Horaire%1").arg(panneau->property("tag").toInt()));
      panneau->installEventFilter(this);
    }
    // Boxes straddle the line above their slot, as the flag concerns that boundary. In the first
    // row y - 4 would be -2 and clip the box, so it sits just below the line.
    const int yCase = i == 0 ? y + 2 : y - 4;
    l.EcranDebut = new QCheckBox(GrilleSaisieHoraire);
    l.EcranDebut->setGeometry(105, yCase, 14, 14);
    l.EcranDebut->setChecked(Page.VisibleEcran(i));
    l.EcranDebut->setEnabled(administrateur && i != 0);
    l.ImpressionDebut = new QCheckBox(GrilleSaisieHoraire);
    l.ImpressionDebut->setGeometry(162, yCase, 14, 14);
    l.ImpressionDebut->setChecked(Page.VisibleImpression(i));
    l.ImpressionDebut->setEnabled(administrateur && i != 0);
    // Connected after setChecked, so setting the initial state does not write back to the page.
    // The slot is captured by value because the loop variable is gone when the box is clicked.
    connect(l.EcranDebut, &QCheckBox::toggled, this, [this, i](bool v) {
      Page.FixerVisibleEcran(i, v);
      if (!construction_) ActualiserExempleHoraires();
    });
    connect(l.ImpressionDebut, &QCheckBox::toggled, this, [this, i](bool v) {
      Page.FixerVisibleImpression(i, v);
      if (!construction_) ActualiserExempleHoraires();
    });
    // Each row has end boxes, but they show in the last row alone and are read-only.
    l.EcranFin = new QCheckBox(GrilleSaisieHoraire);
    l.EcranFin->setGeometry(105, y + 35, 14, 14);
    l.EcranFin->setChecked(Page.FinVisibleEcran());
    l.EcranFin->setEnabled(false);
    l.EcranFin->setVisible(i == s - 1);
    l.ImpressionFin = new QCheckBox(GrilleSaisieHoraire);
    l.ImpressionFin->setGeometry(162, y + 35, 14, 14);
    l.ImpressionFin->setChecked(Page.FinVisibleImpression());
    l.ImpressionFin->setEnabled(false);
    l.ImpressionFin->setVisible(i == s - 1);
    // Stored on the panel so that eventFilter can refuse a double-click without checking the
    // rights again.
    l.Debut->setProperty("saisie", saisie);
    l.Fin->setProperty("saisie", saisie);
    Lignes.push_back(l);
  }
  GrilleSaisieHoraire->resize(210, s * kHauteurLigneHoraire + 6);
  DerniereLimite->setGeometry(0, s * kHauteurLigneHoraire + 2, 80, 2);
  ActualiserPanneaux();
  construction_ = false;
  ActualiserExempleHoraires();
}

// The rows hold plain pointers to children of the grid, so this must run while the grid is alive.
// Clearing the list afterwards makes a second call harmless, and with no rows, as on first
// construction, the main display is not refreshed.
void TFicheParametreEtablissementHoraires::LibererLignesHoraires() {
  for (LigneHoraire& l : Lignes)
    for (QWidget* w : std::initializer_list<QWidget*>{l.Limite, l.Debut, l.Fin, l.EcranDebut, l.EcranFin,
                                                      l.ImpressionDebut, l.ImpressionFin})
      delete w;
  const bool avait = !Lignes.empty();
  Lignes.clear();
  if (avait) shell::RafraichirAffichageCourant(false, false, false, false);
}

void TFicheParametreEtablissementHoraires::ActualiserPanneaux() {
  for (int i = 0; i < static_cast<int>(Lignes.size()); ++i) {
    Lignes[static_cast<std::size_t>(i)].Debut->setText(platform::VersQString(Page.TexteAffiche(THorairesPage::kDebut, i)));
    Lignes[static_cast<std::size_t>(i)].Fin->setText(platform::VersQString(Page.TexteAffiche(THorairesPage::kFin, i)));
  }
}

void TFicheParametreEtablissementHoraires::ActualiserExempleHoraires() {
  GrilleExemple->Fixer(Page.TitresExemple(), CreneauxParHeureHoraires());
}

void TFicheParametreEtablissementHoraires::BtnReinitaliserLibellesHorairesClick() {
  Page.Reinitialiser();
  ActualiserPanneaux();
  ActualiserExempleHoraires();
}

// A press during an entry is swallowed after ending it, so it does not also act on the panel it
// hit.
bool TFicheParametreEtablissementHoraires::eventFilter(QObject* objet, QEvent* e) {
  auto* panneau = qobject_cast<QLabel*>(objet);
  if (panneau && e->type() == QEvent::MouseButtonPress && controls::EstSaisieSurPlaceEnCours()) {
    controls::TerminerSaisieSurPlace(true);  // a press elsewhere cancels the time being entered
    return true;
  }
  if (panneau && e->type() == QEvent::MouseButtonDblClick && panneau->property("saisie").toBool()) {
    SaisirHoraire(panneau);
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheParametreEtablissementHoraires::SaisirHoraire(QLabel* panneau) {
  const int tag = panneau->property("tag").toInt();
  // Tag 10003 gives slot 3 and side 1, matching kFin.
  const int creneau = tag % 10000, cote = tag / 10000;
  std::string texte = Page.TexteAffiche(cote, creneau);
  const std::string separateur = SeparateurHoraires();
  // The entry mask is "99:99", so the separator is swapped for ":" here and put back by
  // ValiderSaisie. An empty separator would be found at position 0 and insert a stray ":".
  if (const std::size_t p = texte.find(separateur); p != std::string::npos && !separateur.empty())
    texte.replace(p, separateur.size(), ":");
  // Escape ends the entry, not the window, while it is open.
  EtablissementAnnulationActive(false);
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  const QRect r = panneau->geometry();
  // QRect's right and bottom are the last pixels inside, hence the + 1: a panel 45 wide at x 0 has
  // right() 44 and passes 45. The geometry is relative to the parent, so the entry is opened on
  // the parent.
  const bool valide = controls::SaisieSurPlaceImage(panneau->parentWidget(), platform::pftString,
                                                    platform::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                                    texte, finale, nullptr, false, true, "99:99");
  // Restored before any return, so that a cancelled or refused entry does not leave Escape
  // switched off.
  EtablissementAnnulationActive(true);
  if (!valide) return;
  if (!THorairesPage::ValiderSaisie(texte)) {
    controls::OrzMessageDlg(true, Traduire("EcrEtatHoraireNonValide"), "", controls::GM_Information, controls::mdbOk);
    return;
  }
  // The box means "do not shift", so its state is inverted. The result stays in the page until
  // Stocker sends it.
  Page.AppliquerHoraire(creneau, cote, texte, !CheckRepartir->isChecked());
  ActualiserPanneaux();
  ActualiserExempleHoraires();
  if (shell::FicheGlobales) shell::FicheGlobales->MarquerBaseModifiee();
}

void TFicheParametreEtablissementHoraires::Stocker() { Page.Stocker(EtablissementAdministrateur()); }

}  // namespace velcor::ecrans
