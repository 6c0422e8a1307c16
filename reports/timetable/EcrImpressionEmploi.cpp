#include "reports/timetable/EcrImpressionEmploi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "controls/FicheImpressionPatienter.h"
#include "controls/ObjetDomaine.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesRessources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/grid/SupImpression.h"
#include "reports/timetable/FicheImpressionApercuLib.h"
#include "screens/courses/DomaineCours.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "shell/EcranPrincipal.h"
#include "shell/MenuOptions.h"
#include "screens/students/ElevesAffiches.h"

namespace velcor::rapports {

namespace {

std::string Tr(const char* cle) { return TraduireCle(cle); }
QString T(const char* cle) { return platform::VersQString(TraduireCle(cle)); }
QString Cadre(const char* cle) { return platform::VersQString(" " + TraduireCle(cle) + " "); }
QString Etiquette(const char* cle) { return platform::VersQString(TraduireCle(cle) + " :"); }

template <class W>
W* Nomme(W* w, const char* nom) {
  w->setObjectName(QString::fromLatin1(nom));
  return w;
}

QString Cm(long double v) { return QString::number(static_cast<double>(v), 'f', 2); }

bool Ensemble(uint32_t ensemble, int n) { return (ensemble & ElementEnsemble(n)) != 0; }
template <class T>
void Basculer(T& ensemble, int n, bool present) {
  if (present) ensemble = static_cast<T>(ensemble | ElementEnsemble(n));
  else ensemble = static_cast<T>(ensemble & ~ElementEnsemble(n));
}

// The captions of the course-information nodes; a node's key is its caption's position.
constexpr const char* kClesInfosCours[] = {
    "SupConstMati\xE8re2", "SupConstCode", "SupConstLibelle", "SupConstLibell\xE9_long3", "SupConstEnseignants1",
    "SupConstCode", "SupConstNom", "SupConstPr\xE9nom2", "SupConstCivilit\xE9" "2", "SupConstDiplomes2", "SupConstCode",
    "SupConstNom", "SupConstLibell\xE9_long3", "SupConstTd2", "SupConstCode", "SupConstNom", "SupConstOptions1",
    "SupConstCode", "SupConstNom", "SupConstSalles1", "SupConstCode", "SupConstNom", "SupConstLibell\xE9_long3",
    "SupConstRegroupements1", "SupConstCode", "SupConstNom", "SupConstSites", "SupConstPond\xE9ration2",
    "SupConstTypologie", "SupConstMemo1", "EcrImpressionEmploiDateSeance", "EcrImpressionEmploiAutres",
    "SupConstCode", "SupConstNom", "SupConstPr\xE9nom2", "SupConstCivilit\xE9" "2", "SupConstLibell\xE9_long3"};
constexpr int kNombreInfosCours = 37;
static_assert(std::size(kClesInfosCours) == kNombreInfosCours);

// Where each node key writes: an element's shown flag (forme -1), or a member of its set.
struct CibleNoeud {
  int8_t Element;  // ElementCoursImp, -1 for the date of the meeting
  int8_t Forme;    // member of the element's set, -1 for the element itself
};
constexpr CibleNoeud kCiblesNoeuds[kNombreInfosCours] = {
    {eciMatiere, -1}, {eciMatiere, impAffCode}, {eciMatiere, impAffLibelle}, {eciMatiere, impAffLibLong},
    {eciEnseignant, -1}, {eciEnseignant, impAffProfCode}, {eciEnseignant, impAffProfNom},
    {eciEnseignant, impAffProfPrenom}, {eciEnseignant, impAffProfCivilite}, {eciDiplome, -1},
    {eciDiplome, impAffCode}, {eciDiplome, impAffLibelle}, {eciDiplome, impAffLibLong}, {eciTD, -1},
    {eciTD, impAffCode}, {eciTD, impAffLibelle}, {eciOption, -1}, {eciOption, impAffCode},
    {eciOption, impAffLibelle}, {eciSalle, -1}, {eciSalle, impAffCode}, {eciSalle, impAffLibelle},
    {eciSalle, impAffLibLong}, {eciRegroupement, -1}, {eciRegroupement, impAffCode},
    {eciRegroupement, impAffLibelle}, {eciSite, -1}, {eciPonderation, -1}, {eciTypologie, -1}, {eciMemo, -1},
    {-1, -1}, {eciAutres, -1}, {eciAutres, impAffAutresCode}, {eciAutres, impAffAutresNom},
    {eciAutres, impAffAutresPrenom}, {eciAutres, impAffAutresCivilite}, {eciAutres, impAffAutresLibLong}};

uint8_t* EnsembleElement(TRenduCoursTS& r, int element) {
  switch (element) {
    case eciMatiere: return &r.RenduMatiere;
    case eciEnseignant: return &r.RenduProf;
    case eciRegroupement: return &r.RenduGroupe;
    case eciDiplome: return &r.RenduDiplome;
    case eciTD: return &r.RenduTD;
    case eciOption: return &r.RenduOption;
    case eciSalle: return &r.RenduSalle;
    case eciAutres: return &r.RenduAutres;
    default: return nullptr;
  }
}

constexpr const char* kClesEmail[] = {"Envoi", "Mode", "TexteImpression", "ReduireImage"};
constexpr const char* kPersonnesEmail[] = {"EmailOptions.Enseignant.", "EmailOptions.Etudiant."};

void Information(const std::string& texte, const std::string& titre) {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
}

// Shown in its tab, whichever tab is on top: no ancestor hidden below the tab's page.
bool VisibleDansOnglet(const QWidget* w) {
  for (; w != nullptr && !w->isWindow(); w = w->parentWidget())
    if (w->isHidden() && !(w->parentWidget() && qobject_cast<const QStackedWidget*>(w->parentWidget()))) return false;
  return true;
}

bool AdresseDe(uint32_t ressource) {
  if (TableRessources == nullptr) return false;
  std::string a = TexteEmailDe(ressource);
  a.erase(0, a.find_first_not_of(' '));
  return a.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

uint8_t ChoixAffiche(uint8_t stocke, int32_t nombreSelection, int32_t nombreExtraction, bool avecParties) {
  const uint8_t tout = avecParties ? kChoixToutAvecParties : kChoixTout;
  if (stocke == kChoixTout || stocke == kChoixToutAvecParties) return tout;
  if (stocke == kChoixSelection && nombreSelection > 0) return kChoixSelection;
  return nombreExtraction > 0 ? kChoixExtraction : tout;
}

long double LimiteMarges(int32_t largeurPapier, int32_t hauteurPapier) {
  return static_cast<long double>(std::min(largeurPapier, hauteurPapier)) / 300.0L * 2.0L;
}

long double LimiteMargeSelonAxe(int cote, int32_t largeurPapier, int32_t hauteurPapier, bool paysage) {
  const bool horizontale = cote < 2;
  const int32_t cote_ = horizontale != paysage ? largeurPapier : hauteurPapier;
  return static_cast<long double>(cote_) / 300.0L * 2.0L;
}

long double BornerMarge(long double valeur, long double opposee, long double limite) {
  return valeur + opposee > limite ? limite - opposee : valeur;
}

bool RenvoisSousGrillePossibles(bool uneLigneParSemaine, int32_t grillesParPage) {
  return uneLigneParSemaine || grillesParPage < 3;
}

std::vector<int32_t> ValeursParPage(bool uneLigneParSemaine) {
  std::vector<int32_t> v;
  if (uneLigneParSemaine) {
    for (int32_t i = 1; i <= 49; ++i) v.push_back(i);
  } else {
    for (int32_t n : TRapport::RepetitionsPossibles())
      if (n <= 18) v.push_back(n);
  }
  return v;
}

// The web mode's report: the dialog's options and its preview, published by the publication's own
// report, made for the resources chosen when the pages are generated (from the dialog's target or
// the preview's publish button alike). Without that report nothing is published.
class TRapportEmploiPublie : public TRapportEmploi {
 public:
  using TRapportEmploi::TRapportEmploi;
  void Generer() override {
    Publie = false;
    TImprimableEmploi& imprimable = GetImprimableEmploi();
    TOptionsImprimableEmploi& o = imprimable.GetOptionsEmploi();
    std::unique_ptr<TRapport> web;
    if (!CrochetsImpressionWeb.CreerRapport(o.Semaines, GenreRessources(), imprimable.IndicesRessources(), web) || !web) return;
    auto* emploi = dynamic_cast<TRapportEmploi*>(web.get());
    if (emploi == nullptr) return;
    // The stored options through their tree, then what the dialog sets for a job only.
    TProprietes arbre;
    EcrireProprietes(arbre);
    emploi->LireProprietes(arbre);
    TOptionsImprimableEmploi& w = emploi->GetImprimableEmploi().GetOptionsEmploi();
    w.MoisAImprimer = o.MoisAImprimer;
    w.NumeroCalendrier = o.NumeroCalendrier;
    w.NbMinTranchesFantomes = o.NbMinTranchesFantomes;
    w.RenduGrille.NbMinTranchesFantomes = o.RenduGrille.NbMinTranchesFantomes;
    w.RenduGrille.SeulementHorairesUtiles = o.RenduGrille.SeulementHorairesUtiles;
    w.RenduGrille.SeulementTranchesUtiles = o.RenduGrille.SeulementTranchesUtiles;
    w.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = o.RenduGrille.IgnorerLegendesHorairesSiGrilleVide;
    w.ContenuTitre = o.ContenuTitre;
    TRenduCoursTS& r = w.Rendu();
    const TRenduCoursTS& m = o.Rendu();
    std::copy(std::begin(m.Elements), std::end(m.Elements), std::begin(r.Elements));
    r.InsertSessions = m.InsertSessions;
    emploi->Options().NbRepetitionsPourMassicotage = 1;
    emploi->Progression = Progression;
    struct Fin {
      TRapport& r;
      ~Fin() { r.Progression = nullptr; }
    } fin{*emploi};
    emploi->Generer();
    Publie = true;
  }
  bool Publie = false;
};

// ---- Shared with the other print dialogs -------------------------------------------------------

void PreparerDomaineImpression(controls::TObjetDomaine& domaine, const TypeDomaineHebdomadaire& periode,
                               bool semainesCalendaires) {
  domaine.SetNombreDomaines(1);
  domaine.SetLibelleDomaines({Tr("SupConstP\xE9riode_:4") + " "});
  domaine.SetSur1Chiffre(true);
  domaine.SetCellHint(true);
  if (controls::TCustomDomaine* d = domaine.GetDomaine(1)) {
    d->SetOptions(d->Options() | controls::EnsembleOption(controls::Ocd_Nombres));
    d->SetCouleurSelection(0x008000);
    d->SetCouleurNonSelection(0xC0C0C0);
    d->SetDomaine(periode);
  }
  domaine.SetItemIndexDomaines(1);
  domaine.SurAccederInfoFantome = [](controls::TObjetDomaine*, int, int semaine) { return TexteSemaine(semaine); };
  // The year's first day and the calendars as every period editor has them; the weeks numbered as
  // the dialog was asked.
  ecrans::PreparerCalendriersDomaine(&domaine);
  domaine.SetSemainesCalendaires(semainesCalendaires);
}

void RemplirListesPlages(QComboBox& jourDebut, QComboBox& jourFin, QComboBox& heureDebut, QComboBox& heureFin,
                         TRenduGrille& g) {
  jourDebut.clear();
  jourFin.clear();
  for (int32_t i = 0; i < Geometrie.JoursParSemaine; ++i) {
    const QString nom = platform::VersQString(TJourTS::NomDuJour(ParametresDeLaBase().JourOuvreDIndice(i), true, false, true));
    jourDebut.addItem(nom);
    jourFin.addItem(nom);
  }
  heureDebut.clear();
  heureFin.clear();
  for (int32_t i = 0; i < Geometrie.CreneauxParJour; ++i) {
    heureDebut.addItem(platform::VersQString(LibelleHeure(0, i)));
    heureFin.addItem(platform::VersQString(LibelleHeure(1, i)));
  }
  const auto dernier = [](const QComboBox& c) { return static_cast<uint32_t>(std::max(0, c.count() - 1)); };
  if (g.HeureDebut > dernier(heureDebut)) g.HeureDebut = 0;
  if (g.JourDebut > dernier(jourDebut)) g.JourDebut = 0;
  if (g.HeureFin > dernier(heureFin)) g.HeureFin = dernier(heureFin);
  if (g.JourFin > dernier(jourFin)) g.JourFin = dernier(jourFin);
  jourDebut.setCurrentIndex(static_cast<int>(g.JourDebut));
  jourFin.setCurrentIndex(static_cast<int>(g.JourFin));
  heureDebut.setCurrentIndex(static_cast<int>(g.HeureDebut));
  heureFin.setCurrentIndex(static_cast<int>(g.HeureFin));
}

void AfficherGroupeImprimante(TRapport& rapport, QLabel& nom, QLineEdit* copies, QCheckBox& triees, QComboBox& formats) {
  TOptionsRapport& r = rapport.Options();
  nom.setText(platform::VersQString(rapport.Imprimante().NomImprimante()));
  if (copies != nullptr) {
    const QSignalBlocker b(copies);
    copies->setText(QString::number(r.NbCopies));
  }
  CocherCaseSansEvenement(triees, r.CopiesTriees);
  std::vector<std::pair<std::string, int32_t>> liste;
  rapport.ListerFormatsPapier(liste);
  const QSignalBlocker b(&formats);
  formats.clear();
  int choisi = 0;
  for (size_t i = 0; i < liste.size(); ++i) {
    formats.addItem(platform::VersQString(liste[i].first), liste[i].second);
    if (liste[i].second == r.FormatPapier) choisi = static_cast<int>(i);
  }
  formats.setCurrentIndex(liste.empty() ? -1 : choisi);
  rapport.AppliquerOptionsImprimante();
}

bool ChoisirImprimante(QWidget* parent, TRapport& rapport, bool& formatChange) {
  formatChange = false;
  rapport.AppliquerOptionsImprimante();
  platform::Imprimante& imprimante = rapport.Imprimante();
  QDialog choix(parent);
  choix.setWindowTitle(T("SupConstConfigurer1"));
  auto* v = new QVBoxLayout(&choix);
  auto* liste = Nomme(new QListWidget(&choix), "ListeImprimantes");
  for (const std::string& nom : imprimante.Imprimantes()) liste->addItem(platform::VersQString(nom));
  liste->setCurrentRow(imprimante.IndiceImprimante());
  v->addWidget(liste);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &choix);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &choix, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &choix, &QDialog::reject);
  v->addWidget(boutons);
  if (choix.exec() != QDialog::Accepted || liste->currentRow() < 0) return false;
  imprimante.DefinirIndiceImprimante(liste->currentRow());
  rapport.LireOptionsImprimante(formatChange);
  return true;
}

void DefinirCopies(QLineEdit& edit, TRapport& rapport, int32_t n) {
  if (edit.text() != QString::number(n)) {
    const QSignalBlocker b(&edit);
    edit.setText(QString::number(n));
  }
  rapport.Options().NbCopies = n;
  rapport.AppliquerOptionsImprimante();
}

long double& MargeDuCote(TOptionsRapport& options, int cote) {
  TMarges& m = options.MargesPage;
  return cote == 0 ? m.Gauche() : cote == 1 ? m.Droite() : cote == 2 ? m.Haut() : m.Bas();
}

void LireNombreCopies(QLineEdit& edit, int32_t& nbCopies) {
  QString s = edit.text();
  if (s.isEmpty() || s == QStringLiteral("0")) {
    const QSignalBlocker b(&edit);
    edit.setText(QStringLiteral("1"));
    s = QStringLiteral("1");
  }
  bool ok = false;
  const int n = s.toInt(&ok);
  if (ok && n > 0) nbCopies = n;
}

bool SaisirMarge(QLineEdit& panel, long double& marge, long double opposee, long double limite) {
  QString s = panel.text().trimmed();
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok || v < 0) {
    panel.setText(Cm(marge));
    return false;
  }
  marge = BornerMarge(static_cast<long double>(std::round(v * 100.0) / 100.0), opposee, limite);
  panel.setText(Cm(marge));
  return true;
}

void DeriverPolicesImpression(TOptionsImprimable& i, TOptionsImprimableEmploi& o) {
  const TPoliceImpression& p = i.Police;
  i.RenduTitre.Police.Nom = p.Nom;
  i.RenduTitre.Police.TailleMin = p.TailleMin;
  i.PoliceCommentaire.Nom = p.Nom;
  i.PoliceCommentaire.TailleMin = p.TailleMin / 2 + 1;
  o.PoliceHoraires.Nom = p.Nom;
  o.PoliceHoraires.TailleMin = std::min(p.TailleMin, 4);
  o.PoliceHoraires.TailleSouhaitee = std::min(p.TailleSouhaitee, 7);
}

std::vector<std::string> JoursApercu(const TRenduGrille& g) {
  std::vector<std::string> jours;
  for (uint32_t j = g.JourDebut; j <= g.JourFin && j < 7; ++j)
    jours.push_back(TJourTS::NomDuJour(ParametresDeLaBase().JourOuvreDIndice(static_cast<int32_t>(j)), false, false, true));
  return jours;
}

void ApercuGrilles(TVisualisation& v, TRapport& rapport, const TOptionsImprimableEmploi& o,
                   const std::vector<std::string>& colonnes, int32_t parPage, bool horairesEnLignes, bool entetes) {
  TOptionsRapport& r = rapport.Options();
  v.SetItems1(colonnes);
  v.SetFormat(r.Orientation == poPortrait ? TFormat::Portrait : TFormat::Paysage);
  v.SetOrientation(horairesEnLignes ? TOrientation::Abscisse : TOrientation::Ordonnee);
  v.SetCouleurFondUni(o.RenduGrille.CouleurCoursUni);
  v.SetAfficheDemiPension(o.RenduGrille.DemiPension);
  v.SetAfficheQuadrillage(o.RenduGrille.QuadrillerFond);
  v.SetAfficheContourJours(o.RenduGrille.EncadrerTranches);
  v.SetAfficheContourHoraires(o.RenduGrille.EncadrerHoraires);
  int32_t x = 1, y = 1;
  rapport.DispositionRepetitions(parPage, r.Orientation == poLandscape, x, y);
  v.SetNombreX(x);
  v.SetNombreY(y);
  const auto mm = [](long double cm) { return static_cast<int>(std::lround(static_cast<double>(cm) * 10)); };
  v.SetMargeHaut(mm(r.MargesPage.Haut()));
  v.SetMargeBas(mm(r.MargesPage.Bas()));
  v.SetMargeGauche(mm(r.MargesPage.Gauche()));
  v.SetMargeDroite(mm(r.MargesPage.Droite()));
  if (rapport.HauteurPapier > 0) v.SetHauteurPage(static_cast<int>(std::lround(rapport.HauteurPapier * 0.1)));
  if (rapport.LargeurPapier > 0) v.SetLargeurPage(static_cast<int>(std::lround(rapport.LargeurPapier * 0.1)));
  v.SetLibellePiedDePage(r.Pied.empty() ? std::string() : r.Pied.front());
  v.SetAfficheLaDate(entetes && r.AvecDate);
  v.SetAfficheLeNumeroPage(entetes && r.AvecPage);
  v.SetAfficheNomDeLabase(entetes && r.AvecBase);
  v.SetAfficheNomEtablissement(entetes && r.AvecEtab);
}

TGroupeImprimante CreerGroupeImprimante(QWidget* parent, TRapport& rapport, std::function<void()> margesParDefaut,
                                        std::function<void()> afficher, std::function<void()> apercu) {
  TGroupeImprimante g{};
  g.Groupe = Nomme(new QGroupBox(parent), "GroupBoxImprimante");
  auto* gi = new QGridLayout(g.Groupe);
  g.Nom = Nomme(new QLabel(g.Groupe), "LabelNom");
  g.NomImprimante = Nomme(new QLabel(g.Groupe), "LabelNomImprimante");
  g.Configurer = Nomme(new QPushButton(QStringLiteral("..."), g.Groupe), "BtnConfigurerImprimante");
  g.Configurer->setToolTip(T("SupConstConfigurer1"));
  g.NombreCopie = Nomme(new QLabel(g.Groupe), "LabelNombreCopie");
  g.Copies = Nomme(new QLineEdit(QStringLiteral("1"), g.Groupe), "EditNbCopies");
  g.Copies->setMaxLength(3);
  g.Triees = Nomme(new QCheckBox(g.Groupe), "CheckBoxCopiesTriees");
  g.Format = Nomme(new QLabel(g.Groupe), "LabelFormat");
  g.Formats = Nomme(new QComboBox(g.Groupe), "ComboBoxFormatPapier");
  gi->addWidget(g.Nom, 0, 0);
  gi->addWidget(g.NomImprimante, 0, 1);
  gi->addWidget(g.Configurer, 0, 2);
  gi->addWidget(g.NombreCopie, 1, 0);
  gi->addWidget(g.Copies, 1, 1);
  gi->addWidget(g.Triees, 1, 2);
  gi->addWidget(g.Format, 2, 0);
  gi->addWidget(g.Formats, 2, 1, 1, 2);
  g.Groupe->setTitle(Cadre("EcrImpressionEmploiImprimante"));
  g.NombreCopie->setText(Etiquette("EcrImpressionEmploiNbDeCopies"));
  g.Nom->setText(Etiquette("SupConstNom"));
  g.Format->setText(Etiquette("SupConstFormat1"));
  g.Triees->setText(T("EcrImpressionEmploiCopiesTriees"));
  TRapport* r = &rapport;
  QLineEdit* copies = g.Copies;
  QComboBox* formats = g.Formats;
  QObject::connect(g.Copies, &QLineEdit::textChanged, g.Groupe, [r, copies] { LireNombreCopies(*copies, r->Options().NbCopies); });
  QObject::connect(g.Triees, &QCheckBox::clicked, g.Groupe, [r](bool b) { r->Options().CopiesTriees = b; });
  QObject::connect(g.Configurer, &QPushButton::clicked, g.Groupe, [parent, r, margesParDefaut, afficher] {
    bool formatChange = false;
    if (ChoisirImprimante(parent->window(), *r, formatChange) && formatChange) margesParDefaut();
    afficher();
  });
  QObject::connect(g.Formats, &QComboBox::activated, g.Groupe, [r, formats, margesParDefaut, apercu](int i) {
    const int32_t numero = formats->itemData(i).toInt();
    if (numero == r->Options().FormatPapier) return;
    r->Options().FormatPapier = static_cast<int16_t>(numero);
    r->AppliquerOptionsImprimante();
    margesParDefaut();
    apercu();
  });
  return g;
}

TOngletPage CreerOngletPage(QWidget* onglet, TRapport& rapport, std::function<void()> apercu,
                            std::function<void(int cote)> saisieMarge) {
  TOngletPage p{};
  auto* v = new QVBoxLayout(onglet);
  TRapport* r = &rapport;
  p.Entete = Nomme(new QGroupBox(onglet), "GroupBoxEntete");
  auto* e = new QVBoxLayout(p.Entete);
  p.Date = Nomme(new QCheckBox(p.Entete), "CheckBoxEnteteDate");
  p.Page = Nomme(new QCheckBox(p.Entete), "CheckBoxEntetePage");
  p.Base = Nomme(new QCheckBox(p.Entete), "CheckBoxEnteteBase");
  p.Etab = Nomme(new QCheckBox(p.Entete), "CheckBoxEnteteEtab");
  bool TOptionsRapport::*drapeaux[] = {&TOptionsRapport::AvecDate, &TOptionsRapport::AvecPage,
                                        &TOptionsRapport::AvecBase, &TOptionsRapport::AvecEtab};
  QCheckBox* cases[] = {p.Date, p.Page, p.Base, p.Etab};
  for (int i = 0; i < 4; ++i) {
    e->addWidget(cases[i]);
    QObject::connect(cases[i], &QCheckBox::toggled, onglet, [r, apercu, d = drapeaux[i]](bool b) {
      r->Options().*d = b;
      apercu();
    });
  }
  v->addWidget(p.Entete);
  p.Entete->setTitle(Cadre("EcrImpressionEmploiCompositionEntete"));
  p.Date->setText(T("EcrImpressionEmploiDateEtHeure"));
  p.Page->setText(T("EcrImpressionEmploiNumeroPage"));
  p.Base->setText(T("EcrImpressionEmploiNomBase"));
  p.Etab->setText(T("EcrImpressionEmploiNomEtablissement"));
  p.LibellePied = Nomme(new QLabel(onglet), "LabelPiedDePage");
  v->addWidget(p.LibellePied);
  p.Pied = Nomme(new TKvMemo(onglet), "KvMemoPied");
  p.Pied->NombreMaxLignes = 12;
  p.Pied->NombreMaxCaracteresParLigne = 150;
  p.LibellePied->setText(platform::VersQString(Tr("SupConstPied_de_page3") + " (" + Tr("EcrImpressionEmploiMax") + " " +
                                               std::to_string(p.Pied->NombreMaxLignes) + " " + Tr("EcrImpressionEmploiLignes") +
                                               ") :"));
  v->addWidget(p.Pied);
  TKvMemo* pied = p.Pied;
  QObject::connect(p.Pied, &QPlainTextEdit::textChanged, onglet, [r, pied, apercu] {
    r->Options().Pied = pied->Lignes();
    apercu();
  });
  p.Marges = Nomme(new QGroupBox(onglet), "GroupBoxMarges");
  auto* m = new QGridLayout(p.Marges);
  static constexpr const char* kLibelles[] = {"LabelMargeGauche", "LabelMargeDroite", "LabelMargeHaut", "LabelMargeBas"};
  static constexpr const char* kPanneaux[] = {"PanelMargeGauche", "PanelMargeDroite", "PanelMargeHaut", "PanelMargeBas"};
  static constexpr const char* kCles[] = {"SupConstGauche1", "SupConstDroite1", "SupConstHaut1", "SupConstBas1"};
  p.Marges->setTitle(Cadre("EcrImpressionEmploiMargesCm"));
  for (int c = 0; c < 4; ++c) {
    p.LibellesMarges[c] = Nomme(new QLabel(p.Marges), kLibelles[c]);
    p.LibellesMarges[c]->setText(Etiquette(kCles[c]));
    p.PanneauxMarges[c] = Nomme(new QLineEdit(p.Marges), kPanneaux[c]);
    m->addWidget(p.LibellesMarges[c], c / 2, (c % 2) * 2);
    m->addWidget(p.PanneauxMarges[c], c / 2, (c % 2) * 2 + 1);
    QObject::connect(p.PanneauxMarges[c], &QLineEdit::editingFinished, onglet, [saisieMarge, c] { saisieMarge(c); });
  }
  v->addWidget(p.Marges);
  return p;
}

TGroupePlages CreerGroupePlages(QWidget* parent, std::function<TRenduGrille&()> grille, bool& affichage,
                                std::function<void()> apercu) {
  TGroupePlages g{};
  g.Groupe = Nomme(new QGroupBox(parent), "GroupBoxPlageAImprimer");
  g.Groupe->setTitle(Cadre("EcrImpressionEmploiPlagesAImprimer"));
  g.Grille = new QGridLayout(g.Groupe);
  g.JourDebut = Nomme(new QComboBox(g.Groupe), "ComboBoxJourDebut");
  g.JourFin = Nomme(new QComboBox(g.Groupe), "ComboBoxJourFin");
  g.HeureDebut = Nomme(new QComboBox(g.Groupe), "ComboBoxHeureDebut");
  g.HeureFin = Nomme(new QComboBox(g.Groupe), "ComboBoxHeureFin");
  const struct {
    const char* cle;
    const char* nom;
    QComboBox* liste;
  } plages[] = {{"SupConstDu1", "LabelPlageDu", g.JourDebut},
                {"SupConstAu", "LabelPlageAu", g.JourFin},
                {"SupConstDe1", "LabelPlageDe", g.HeureDebut},
                {"SupConst\xE0" "1", "LabelPLageA", g.HeureFin}};
  for (int i = 0; i < 4; ++i) {
    g.Grille->addWidget(Nomme(new QLabel(T(plages[i].cle), g.Groupe), plages[i].nom), i / 2, (i % 2) * 2);
    g.Grille->addWidget(plages[i].liste, i / 2, (i % 2) * 2 + 1);
  }
  bool* enCours = &affichage;
  const auto borne = [grille, enCours, apercu](QComboBox* debut, QComboBox* fin, uint32_t TRenduGrille::*d,
                                               uint32_t TRenduGrille::*f, bool estDebut, bool jours) {
    if (*enCours) return;
    TRenduGrille& r = grille();
    r.*d = static_cast<uint32_t>(std::max(0, debut->currentIndex()));
    r.*f = static_cast<uint32_t>(std::max(0, fin->currentIndex()));
    if (r.*d > r.*f) {
      if (estDebut) r.*f = r.*d;
      else r.*d = r.*f;
      *enCours = true;
      debut->setCurrentIndex(static_cast<int>(r.*d));
      fin->setCurrentIndex(static_cast<int>(r.*f));
      *enCours = false;
    }
    if (jours) apercu();
  };
  for (const bool estDebut : {true, false}) {
    QObject::connect(estDebut ? g.JourDebut : g.JourFin, &QComboBox::currentIndexChanged, g.Groupe, [g, borne, estDebut] {
      borne(g.JourDebut, g.JourFin, &TRenduGrille::JourDebut, &TRenduGrille::JourFin, estDebut, true);
    });
    QObject::connect(estDebut ? g.HeureDebut : g.HeureFin, &QComboBox::currentIndexChanged, g.Groupe, [g, borne, estDebut] {
      borne(g.HeureDebut, g.HeureFin, &TRenduGrille::HeureDebut, &TRenduGrille::HeureFin, estDebut, false);
    });
  }
  return g;
}

TGroupeChoix CreerGroupeChoix(QWidget* parent) {
  TGroupeChoix g{};
  g.Groupe = Nomme(new QGroupBox(parent), "GroupBoxChoixDonnees");
  g.Grille = new QGridLayout(g.Groupe);
  g.Selection = Nomme(new QRadioButton(g.Groupe), "RadioButtonSelection");
  g.Extraction = Nomme(new QRadioButton(g.Groupe), "RadioButtonExtraction");
  g.Tout = Nomme(new QRadioButton(g.Groupe), "RadioButtonTout");
  g.NbSelections = Nomme(new QLabel(g.Groupe), "LabelNbSelections");
  g.NbExtractions = Nomme(new QLabel(g.Groupe), "LabelNbExtractions");
  g.NbTout = Nomme(new QLabel(g.Groupe), "LabelNbTout");
  g.Groupe->setTitle(Cadre("EcrImpressionEmploiRessourcesAImprimer"));
  g.Selection->setText(T("SupConstS\xE9lection2"));
  g.Extraction->setText(T("SupConstExtraction1"));
  g.Tout->setText(T("SupConstTout1"));
  const std::pair<QRadioButton*, QLabel*> lignes[] = {{g.Selection, g.NbSelections}, {g.Extraction, g.NbExtractions}, {g.Tout, g.NbTout}};
  for (int i = 0; i < 3; ++i) {
    g.Grille->addWidget(lignes[i].first, i, 0);
    g.Grille->addWidget(lignes[i].second, i, 1);
  }
  return g;
}

TGroupesAxes CreerGroupesAxes(QWidget* parent, TRapport& rapport, std::function<void(bool horairesEnLignes)> axes,
                              std::function<void()> apercu) {
  TGroupesAxes g{};
  g.Orientation = Nomme(new QGroupBox(parent), "GroupBoxOrientation");
  auto* o = new QVBoxLayout(g.Orientation);
  g.Portrait = Nomme(new QRadioButton(g.Orientation), "RadioButtonPortrait");
  g.Paysage = Nomme(new QRadioButton(g.Orientation), "RadioButtonPaysage");
  o->addWidget(g.Portrait);
  o->addWidget(g.Paysage);
  g.Orientation->setTitle(Cadre("SupConstOrientation1"));
  g.Portrait->setText(T("SupConstPortrait1"));
  g.Paysage->setText(T("SupConstPaysage1"));
  TRapport* r = &rapport;
  for (QRadioButton* b : {g.Portrait, g.Paysage})
    QObject::connect(b, &QRadioButton::toggled, g.Orientation, [r, apercu, portrait = b == g.Portrait](bool coche) {
      if (!coche) return;
      r->Options().Orientation = portrait ? poPortrait : poLandscape;
      apercu();
    });
  g.Axes = Nomme(new QGroupBox(parent), "GroupBoxAxes");
  auto* a = new QVBoxLayout(g.Axes);
  g.HeuresEnLignes = Nomme(new QRadioButton(g.Axes), "RadioButtonJoursColonneHeuresLigne");
  g.HeuresEnColonnes = Nomme(new QRadioButton(g.Axes), "RadioButtonJoursLigneHeureColonne");
  a->addWidget(g.HeuresEnLignes);
  a->addWidget(g.HeuresEnColonnes);
  g.Axes->setTitle(Cadre("EcrImpressionEmploiDefinitionAxes"));
  g.HeuresEnLignes->setText(T("EcrImpressionEmploiJoursColHeuresLigne"));
  g.HeuresEnColonnes->setText(T("EcrImpressionEmploiJoursLigneHeuresCol"));
  for (QRadioButton* b : {g.HeuresEnLignes, g.HeuresEnColonnes})
    QObject::connect(b, &QRadioButton::toggled, g.Axes, [axes, enLignes = b == g.HeuresEnLignes](bool coche) {
      if (coche) axes(enLignes);
    });
  return g;
}

TGroupeLignes CreerGroupeLignes(QWidget* parent, std::function<TRenduGrille&()> grille, std::function<void()> apercu) {
  TGroupeLignes g{};
  g.Groupe = Nomme(new QGroupBox(parent), "GroupBoxLignesGrille");
  auto* lg = new QVBoxLayout(g.Groupe);
  g.Quadrillage = Nomme(new QCheckBox(g.Groupe), "CheckBoxLignesGrille");
  g.DemiPension = Nomme(new QCheckBox(g.Groupe), "CheckBoxLignesDemiPension");
  g.CadreJours = Nomme(new QCheckBox(g.Groupe), "CheckBoxCadreJours");
  g.CadreHoraires = Nomme(new QCheckBox(g.Groupe), "CheckBoxCadreHoraires");
  g.Groupe->setTitle(Cadre("EcrImpressionEmploiLignesAImprimer"));
  g.Quadrillage->setText(T("EcrImpressionEmploiQuadrillage"));
  g.DemiPension->setText(T("EcrImpressionEmploiTraitsMiJournee"));
  g.CadreJours->setText(T("EcrImpressionEmploiEncadrerJours"));
  g.CadreHoraires->setText(T("EcrImpressionEmploiEncadrerHoraires"));
  const std::pair<QCheckBox*, bool TRenduGrille::*> lignes[] = {{g.Quadrillage, &TRenduGrille::QuadrillerFond},
                                                                {g.DemiPension, &TRenduGrille::DemiPension},
                                                                {g.CadreJours, &TRenduGrille::EncadrerTranches},
                                                                {g.CadreHoraires, &TRenduGrille::EncadrerHoraires}};
  for (const auto& [c, champ] : lignes) {
    lg->addWidget(c);
    QObject::connect(c, &QCheckBox::clicked, g.Groupe, [grille, apercu, champ = champ](bool b) {
      grille().*champ = b;
      apercu();
    });
  }
  return g;
}

bool ExecuterSousPatience(QWidget* parent, TRapport& rapport, const char* cleCible, const std::function<void()>& job) {
  controls::TFicheImpressionPatienter patience(parent, Tr(cleCible) + " " + Tr("ImpressionMecanismeEnCours"), true);
  rapport.Progression = &patience;
  patience.Afficher();
  struct Remise {
    TRapport& r;
    ~Remise() { r.Progression = nullptr; }
  } remise{rapport};
  bool termine = false;
  try {
    job();
    termine = true;
  } catch (const EExceptionImpressionInterruption&) {
    // Stopped by the user: the dialog stays as it was.
  } catch (const EExceptionImpressionAnnoncee& e) {
    patience.Cacher();
    if (*e.what() != '\0') Information(e.what(), std::string());
  }
  patience.Cacher();
  return termine;
}

void TControlesImpressionGrille::Adopter(const TGroupeChoix& g) {
  GroupBoxChoixDonnees = g.Groupe;
  RadioButtonSelection = g.Selection;
  RadioButtonExtraction = g.Extraction;
  RadioButtonTout = g.Tout;
  LabelNbSelections = g.NbSelections;
  LabelNbExtractions = g.NbExtractions;
  LabelNbTout = g.NbTout;
}

void TControlesImpressionGrille::Adopter(const TGroupeImprimante& g) {
  GroupBoxImprimante = g.Groupe;
  LabelNom = g.Nom;
  LabelNomImprimante = g.NomImprimante;
  BtnConfigurerImprimante = g.Configurer;
  LabelNombreCopie = g.NombreCopie;
  EditNbCopies = g.Copies;
  CheckBoxCopiesTriees = g.Triees;
  LabelFormat = g.Format;
  ComboBoxFormatPapier = g.Formats;
}

void TControlesImpressionGrille::Adopter(const TOngletPage& p) {
  GroupBoxEntete = p.Entete;
  CheckBoxEnteteDate = p.Date;
  CheckBoxEntetePage = p.Page;
  CheckBoxEnteteBase = p.Base;
  CheckBoxEnteteEtab = p.Etab;
  LabelPiedDePage = p.LibellePied;
  KvMemoPied = p.Pied;
  GroupBoxMarges = p.Marges;
  QLabel** libelles[] = {&LabelMargeGauche, &LabelMargeDroite, &LabelMargeHaut, &LabelMargeBas};
  QLineEdit** panneaux[] = {&PanelMargeGauche, &PanelMargeDroite, &PanelMargeHaut, &PanelMargeBas};
  for (int c = 0; c < 4; ++c) {
    *libelles[c] = p.LibellesMarges[c];
    *panneaux[c] = p.PanneauxMarges[c];
  }
}

void TControlesImpressionGrille::Adopter(const TGroupesAxes& g) {
  GroupBoxOrientation = g.Orientation;
  RadioButtonPortrait = g.Portrait;
  RadioButtonPaysage = g.Paysage;
  GroupBoxAxes = g.Axes;
  RadioButtonJoursColonneHeuresLigne = g.HeuresEnLignes;
  RadioButtonJoursLigneHeureColonne = g.HeuresEnColonnes;
}

void TControlesImpressionGrille::Adopter(const TGroupePlages& g) {
  GroupBoxPlageAImprimer = g.Groupe;
  ComboBoxJourDebut = g.JourDebut;
  ComboBoxJourFin = g.JourFin;
  ComboBoxHeureDebut = g.HeureDebut;
  ComboBoxHeureFin = g.HeureFin;
}

void TControlesImpressionGrille::Adopter(const TGroupeLignes& g) {
  GroupBoxLignesGrille = g.Groupe;
  CheckBoxLignesGrille = g.Quadrillage;
  CheckBoxLignesDemiPension = g.DemiPension;
  CheckBoxCadreJours = g.CadreJours;
  CheckBoxCadreHoraires = g.CadreHoraires;
}

void TControlesImpressionGrille::CreerApercuEtOnglets(QWidget* fiche, QBoxLayout& gauche, QBoxLayout& haut, int largeur) {
  PanelApercuDispo = Nomme(new QWidget(fiche), "PanelApercuDispo");
  auto* pa = new QVBoxLayout(PanelApercuDispo);
  pa->setContentsMargins(0, 0, 0, 0);
  Visualisation1 = Nomme(new TVisualisation(PanelApercuDispo), "Visualisation1");
  Visualisation1->setMinimumSize(largeur, 200);
  pa->addWidget(Visualisation1);
  gauche.addWidget(PanelApercuDispo, 1);
  PageControl1 = Nomme(new QTabWidget(fiche), "PageControl1");
  haut.addWidget(PageControl1, 1);
  TabSheet1 = Nomme(new QWidget, "TabSheet1");
  Contenu = Nomme(new QWidget, "Contenu");
  TabSheet3 = Nomme(new QWidget, "TabSheet3");
  TabSheet4 = Nomme(new QWidget, "TabSheet4");
  for (QWidget* w : {TabSheet1, Contenu, TabSheet3, TabSheet4}) PageControl1->addTab(w, QString());
}

void TControlesImpressionGrille::CreerGroupeIndisponibilites(QWidget* parent, std::function<TRenduGrille&()> grille) {
  GroupBoxIndisponibilites = Nomme(new QGroupBox(parent), "GroupBoxIndisponibilites");
  auto* d = new QHBoxLayout(GroupBoxIndisponibilites);
  CheckBoxIndispo = Nomme(new QCheckBox(GroupBoxIndisponibilites), "CheckBoxIndispo");
  CheckBoxVoeux = Nomme(new QCheckBox(GroupBoxIndisponibilites), "CheckBoxVoeux");
  GroupBoxIndisponibilites->setTitle(Cadre("SupConstIndisponibilit\xE9s2"));
  CheckBoxIndispo->setText(platform::VersQString(Tr("SupConstIndisponibilit\xE9s2") + " (--)"));
  CheckBoxVoeux->setText(platform::VersQString(Tr("SupConstVoeux1") + " (++)"));
  for (const auto& [c, marque] : {std::pair{CheckBoxIndispo, impIndisponibilite}, std::pair{CheckBoxVoeux, impVoeu}}) {
    d->addWidget(c);
    QObject::connect(c, &QCheckBox::clicked, GroupBoxIndisponibilites,
                     [grille, m = marque](bool b) { Basculer(grille().Disponibilites, m, b); });
  }
}

void TControlesImpressionGrille::AfficherIndisponibilites(const TRenduGrille& g) {
  CocherCaseSansEvenement(*CheckBoxIndispo, Ensemble(g.Disponibilites, impIndisponibilite));
  CocherCaseSansEvenement(*CheckBoxVoeux, Ensemble(g.Disponibilites, impVoeu));
}

bool LireReglagesStockes(const std::function<void()>& lire) {
  TToutesProprietesImpressionGrille& store = ProprietesImpressionGrilleGlobales();
  try {
    lire();
    return true;
  } catch (const EExceptionProprieteInexistante&) {
    if (store.RemonterExceptions) {
      store.RemonterExceptions = false;
      Information(Tr("SupConstImpressionReinitParamsEmplois"), Tr("SupConstAttentionExclamation"));
    }
    return false;
  }
}

TCadreFiche CreerCadreFiche(QWidget* fiche) {
  TCadreFiche c{};
  c.Principal = new QVBoxLayout(fiche);
  c.Principal->setContentsMargins(6, 6, 6, 6);
  c.Haut = new QHBoxLayout;
  c.Principal->addLayout(c.Haut);
  c.Gauche = new QVBoxLayout;
  c.Haut->addLayout(c.Gauche);
  return c;
}

void TControlesImpressionGrille::CreerGroupePolice(QWidget* parent, bool minimum, std::function<TPoliceImpression&()> police,
                                                   std::function<void()> deriver) {
  GroupBoxPolice = Nomme(new QGroupBox(parent), "GroupBoxPolice");
  auto* pl = new QGridLayout(GroupBoxPolice);
  LabelPoliceNom = Nomme(new QLabel(GroupBoxPolice), "LabelPoliceNom");
  LabelPoliceTaille = Nomme(new QLabel(GroupBoxPolice), "LabelPoliceTaille");
  LabelPoliceSouhaitee = Nomme(new QLabel(GroupBoxPolice), "LabelPoliceSouhaitee");
  ComboBoxNomPolice = Nomme(new QComboBox(GroupBoxPolice), "ComboBoxNomPolice");
  ComboBoxTaillePolice = Nomme(new QComboBox(GroupBoxPolice), "ComboBoxTaillePolice");
  LabelPoliceAutorisee = minimum ? Nomme(new QLabel(GroupBoxPolice), "LabelPoliceAutorisee") : nullptr;
  ComboBoxTailleMinPolice = minimum ? Nomme(new QComboBox(GroupBoxPolice), "ComboBoxTailleMinPolice") : nullptr;
  QStringList polices = QFontDatabase::families();
  polices.sort();
  ComboBoxNomPolice->addItems(polices);
  for (int i = 1; i <= 20; ++i) {
    const QString taille = QString::number(i).rightJustified(2, QLatin1Char(' '));
    ComboBoxTaillePolice->addItem(taille);
    if (minimum) ComboBoxTailleMinPolice->addItem(taille);
  }
  pl->addWidget(LabelPoliceNom, 0, 0);
  pl->addWidget(ComboBoxNomPolice, 0, 1);
  pl->addWidget(LabelPoliceTaille, 1, 0, 1, 2);
  pl->addWidget(LabelPoliceSouhaitee, 2, 0);
  pl->addWidget(ComboBoxTaillePolice, 2, 1);
  if (minimum) {
    pl->addWidget(LabelPoliceAutorisee, 3, 0);
    pl->addWidget(ComboBoxTailleMinPolice, 3, 1);
  }
  QComboBox* nom = ComboBoxNomPolice;
  QComboBox* taille = ComboBoxTaillePolice;
  QComboBox* tailleMin = ComboBoxTailleMinPolice;
  QObject::connect(nom, &QComboBox::activated, GroupBoxPolice, [nom, police, deriver] {
    police().Nom = platform::DepuisQString(nom->currentText());
    deriver();
  });
  QObject::connect(taille, &QComboBox::activated, GroupBoxPolice, [tailleMin, police, deriver](int i) {
    TPoliceImpression& p = police();
    p.TailleSouhaitee = i + 1;
    if (tailleMin == nullptr) {
      p.TailleMin = p.TailleSouhaitee;
    } else if (p.TailleMin > p.TailleSouhaitee) {
      p.TailleMin = p.TailleSouhaitee;
      tailleMin->setCurrentIndex(i);
    }
    deriver();
  });
  if (minimum)
    QObject::connect(tailleMin, &QComboBox::activated, GroupBoxPolice, [taille, police, deriver](int i) {
      TPoliceImpression& p = police();
      p.TailleMin = i + 1;
      if (p.TailleSouhaitee < p.TailleMin) {
        p.TailleSouhaitee = p.TailleMin;
        taille->setCurrentIndex(i);
      }
      deriver();
    });
}

void TControlesImpressionGrille::AfficherPolice(const TPoliceImpression& p) {
  ComboBoxNomPolice->setCurrentIndex(ComboBoxNomPolice->findText(platform::VersQString(p.Nom)));
  ComboBoxTaillePolice->setCurrentIndex(std::clamp(p.TailleSouhaitee, 1, 20) - 1);
  if (ComboBoxTailleMinPolice != nullptr) ComboBoxTailleMinPolice->setCurrentIndex(std::clamp(p.TailleMin, 1, 20) - 1);
}

QLineEdit* TControlesImpressionGrille::PanelMarge(int cote) const {
  return cote == 0 ? PanelMargeGauche : cote == 1 ? PanelMargeDroite : cote == 2 ? PanelMargeHaut : PanelMargeBas;
}

// ---- Creation ----------------------------------------------------------------------------------

TFicheImpressionEmploi::TFicheImpressionEmploi(QWidget* owner, const TypeDomaineHebdomadaire& periode,
                                               bool semainesCalendaires, bool avecPartiesDiplomes, bool modeWeb,
                                               uint8_t genreDonnees, platform::Imprimante* imprimante)
    : TFicheImpressionEmploi(owner, periode, semainesCalendaires, avecPartiesDiplomes, modeWeb, genreDonnees, imprimante,
                             false) {}

TFicheImpressionEmploi::TFicheImpressionEmploi(QWidget* owner, const TypeDomaineHebdomadaire& periode,
                                               bool semainesCalendaires, bool avecPartiesDiplomes, bool modeWeb,
                                               uint8_t genreDonnees, platform::Imprimante* imprimante, bool planningSemaine)
    : controls::TFicheModale(owner), GenreDonnees(genreDonnees), SemainesCalendaires(semainesCalendaires),
      AvecPartiesDiplomes(avecPartiesDiplomes), ModeWeb(modeWeb && !planningSemaine), periode_(periode),
      planning_(planningSemaine) {
  OptionsEmail = {1, 0, 0, 0, 1, 0, 0, 0};
  genreSource_ = static_cast<uint8_t>(GenreImpressionDeGenreDonnees(genreDonnees));
  auto source = std::make_unique<TRessourcesGrilles>(genreSource_);
  if (modeWeb) {
    Rapport_ = imprimante ? std::make_unique<TRapportEmploiPublie>(*imprimante, periode, std::move(source))
                          : std::make_unique<TRapportEmploiPublie>(periode, std::move(source));
  } else {
    Rapport_ = imprimante ? std::make_unique<TRapportEmploi>(*imprimante, periode, std::move(source))
                          : std::make_unique<TRapportEmploi>(periode, std::move(source));
  }
  OptionsEmploi().DefinirSemaines(periode);
  setWindowTitle(QStringLiteral("Impression"));
  Construire();
  Traduire();
  DisposerParGenre();
  // Report options.
  TOptionsRapport& o = Rapport_->Options();
  NomEtablissement(o.EnteteGauche);
  o.NomBase = std::filesystem::path(NomFichierBase).filename().string();
  o.NomDuJob = "Tessaly - Emploi du temps - " + o.NomBase;
  bool formatChange = false;
  Rapport_->LireOptionsImprimante(formatChange);
  LireProprietesStockees();
  if (planning_) ForcerOptionsPlanning();
  choixStocke_ = ChoixDonnees;
  if (GenreDonnees != kDonneesRessourceCours) CompterRessources();
  AfficherOptions();
  DisposerOngletDisposition();
  MettreAJourApercu();
  PageControl1->setCurrentIndex(std::clamp(NumeroOnglet, 0, 3));
  ButtonImprimer->setEnabled(true);
  ButtonMailer->setEnabled(true);
  ButtonImprimer->setFocus();
}

TFicheImpressionEmploi::~TFicheImpressionEmploi() = default;

void TFicheImpressionEmploi::Construire() {
  const TCadreFiche cadre = CreerCadreFiche(this);
  QVBoxLayout* principal = cadre.Principal;
  QHBoxLayout* haut = cadre.Haut;
  QVBoxLayout* gauche = cadre.Gauche;

  // Resources to print.
  const TGroupeChoix choix = CreerGroupeChoix(this);
  Adopter(choix);
  QGridLayout* gc = choix.Grille;
  LabelNombreDiplomeOuRegroupement = Nomme(new QLabel(GroupBoxChoixDonnees), "LabelNombreDiplomeOuRegroupement");
  LabelNombreComposanteOuParties = Nomme(new QLabel(GroupBoxChoixDonnees), "LabelNombreComposanteOuParties");
  gc->addWidget(LabelNombreDiplomeOuRegroupement, 3, 0);
  gc->addWidget(LabelNombreComposanteOuParties, 3, 1);
  gauche->addWidget(GroupBoxChoixDonnees);
  PanelNomRessourceCoursCourant = Nomme(new QLabel(this), "PanelNomRessourceCoursCourant");
  PanelNomRessourceCoursCourant->setFrameShape(QFrame::Panel);
  PanelNomRessourceCoursCourant->setWordWrap(true);
  gauche->addWidget(PanelNomRessourceCoursCourant);
  QObject::connect(RadioButtonSelection, &QRadioButton::clicked, this, [this] { RadioButtonSelectionClick(); });
  QObject::connect(RadioButtonExtraction, &QRadioButton::clicked, this, [this] { RadioButtonExtractionClick(); });
  QObject::connect(RadioButtonTout, &QRadioButton::clicked, this, [this] { RadioButtonToutClick(); });

  // Printer.
  {
    const TGroupeImprimante g = CreerGroupeImprimante(
        this, *Rapport_, [this] { for (int c = 0; c < 4; ++c) EcrireMarge(c, 1.0L); }, [this] { AfficherImprimante(); },
        [this] { MettreAJourApercu(); });
    Adopter(g);
    gauche->addWidget(GroupBoxImprimante);
  }

  // Mock-up and tabs.
  CreerApercuEtOnglets(this, *gauche, *haut, 200);

  // Page tab: header, footer, margins.
  {
    Adopter(CreerOngletPage(TabSheet1, *Rapport_, [this] { MettreAJourApercu(); }, [this](int c) { MargeSaisie(c); }));
  }

  // Content tab: title, unavailability, courses, information tree.
  {
    auto* h = new QHBoxLayout(Contenu);
    auto* v = new QVBoxLayout;
    h->addLayout(v);
    GroupBoxTitre = Nomme(new QGroupBox(Contenu), "GroupBoxTitre");
    auto* t = new QGridLayout(GroupBoxTitre);
    CheckBoxTitreCode = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreCode");
    CheckBoxTitreNom = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreNom");
    CheckBoxTitreLibelleLong = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreLibelleLong");
    CheckBoxTitreCivilite = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreCivilite");
    CheckBoxTitrePrenom = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitrePrenom");
    CheckBoxTitreCapacite = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreCapacite");
    CheckBoxTitreDate = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreDate");
    CheckBoxTitreNumeroSemaine = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitreNumeroSemaine");
    CheckBoxTitrePeriodesCalendrier = Nomme(new QCheckBox(GroupBoxTitre), "CheckBoxTitrePeriodesCalendrier");
    t->addWidget(CheckBoxTitreCode, 0, 0);
    t->addWidget(CheckBoxTitreNom, 0, 1);
    t->addWidget(CheckBoxTitreLibelleLong, 1, 0);
    t->addWidget(CheckBoxTitrePrenom, 1, 1);
    t->addWidget(CheckBoxTitreCapacite, 2, 0);
    t->addWidget(CheckBoxTitreCivilite, 2, 1);
    t->addWidget(CheckBoxTitreDate, 3, 0);
    t->addWidget(CheckBoxTitreNumeroSemaine, 3, 1);
    t->addWidget(CheckBoxTitrePeriodesCalendrier, 4, 0, 1, 2);
    for (QCheckBox* c : {CheckBoxTitreCode, CheckBoxTitreNom, CheckBoxTitreLibelleLong, CheckBoxTitreCivilite,
                         CheckBoxTitrePrenom, CheckBoxTitreCapacite, CheckBoxTitreDate, CheckBoxTitreNumeroSemaine,
                         CheckBoxTitrePeriodesCalendrier})
      QObject::connect(c, &QCheckBox::clicked, this, [this, c] { TitreClick(c); });
    v->addWidget(GroupBoxTitre);
    CreerGroupeIndisponibilites(Contenu, [this]() -> TRenduGrille& { return OptionsEmploi().RenduGrille; });
    v->addWidget(GroupBoxIndisponibilites);
    PanelOptions = Nomme(new QWidget(Contenu), "PanelOptions");
    auto* po = new QVBoxLayout(PanelOptions);
    po->setContentsMargins(0, 0, 0, 0);
    OptionsDuvane = Nomme(new QGroupBox(PanelOptions), "OptionsDuvane");
    auto* du = new QVBoxLayout(OptionsDuvane);
    CheckBoxImprimerRecapitulatifDuvane = Nomme(new QCheckBox(OptionsDuvane), "CheckBoxImprimerRecapitulatifDuvane");
    CheckBoxAvecCumulDebutAnnee = Nomme(new QCheckBox(OptionsDuvane), "CheckBoxAvecCumulDebutAnnee");
    du->addWidget(CheckBoxImprimerRecapitulatifDuvane);
    du->addWidget(CheckBoxAvecCumulDebutAnnee);
    QObject::connect(CheckBoxImprimerRecapitulatifDuvane, &QCheckBox::clicked, this, [this](bool b) {
      OptionsEmploi().AvecRecapitulatifDuvanePourProf = b;
      CheckBoxAvecCumulDebutAnnee->setEnabled(b && !OptionsEmploi().EstUneLigneParSemaine());
    });
    QObject::connect(CheckBoxAvecCumulDebutAnnee, &QCheckBox::clicked, this,
                     [this](bool b) { OptionsEmploi().AvecCumulDebutAnneePourProf = b; });
    po->addWidget(OptionsDuvane);
    GroupBoxCoursAImprimer = Nomme(new QGroupBox(PanelOptions), "GroupBoxCoursAImprimer");
    auto* gca = new QVBoxLayout(GroupBoxCoursAImprimer);
    PanelOptionsDiplome = Nomme(new QWidget(GroupBoxCoursAImprimer), "PanelOptionsDiplome");
    auto* f = new QGridLayout(PanelOptionsDiplome);
    f->setContentsMargins(0, 0, 0, 0);
    static constexpr const char* kNomsFiltre[9] = {
        "CheckBoxPourDiplomeCoursDiplome", "CheckBoxPourDiplomeCoursTD", "CheckBoxPourDiplomeCoursOptions",
        "CheckBoxPourTDCoursDiplome", "CheckBoxPourTDCoursPartiesLies", "CheckBoxPourOptionCoursDiplome",
        "CheckBoxPourOptionCoursPartiesLies", "CheckBoxPourRegroupementCoursComposantes",
        "CheckBoxRegrouperRessourcesMemeDiplome"};
    for (int b = 0; b < 8; ++b) CasesFiltre[b] = Nomme(new QCheckBox(PanelOptionsDiplome), kNomsFiltre[b]);
    LabelPourUnRegroupement = Nomme(new QLabel(PanelOptionsDiplome), "LabelPourUnRegroupement");
    LabelPourUnDiplome = Nomme(new QLabel(PanelOptionsDiplome), "LabelPourUnDiplome");
    LabelPourUnTD = Nomme(new QLabel(PanelOptionsDiplome), "LabelPourUnTD");
    LabelPourUneOption = Nomme(new QLabel(PanelOptionsDiplome), "LabelPourUneOption");
    f->addWidget(LabelPourUnRegroupement, 0, 0);
    f->addWidget(CasesFiltre[7], 0, 1);
    f->addWidget(LabelPourUnDiplome, 1, 0);
    f->addWidget(CasesFiltre[0], 1, 1);
    f->addWidget(CasesFiltre[1], 2, 1);
    f->addWidget(CasesFiltre[2], 3, 1);
    f->addWidget(LabelPourUnTD, 4, 0);
    f->addWidget(CasesFiltre[3], 4, 1);
    f->addWidget(CasesFiltre[4], 5, 1);
    f->addWidget(LabelPourUneOption, 6, 0);
    f->addWidget(CasesFiltre[5], 6, 1);
    f->addWidget(CasesFiltre[6], 7, 1);
    gca->addWidget(PanelOptionsDiplome);
    po->addWidget(GroupBoxCoursAImprimer);
    OptionsRegroupement = Nomme(new QGroupBox(PanelOptions), "OptionsRegroupement");
    auto* orr = new QVBoxLayout(OptionsRegroupement);
    CheckBoxListeComposant = Nomme(new QCheckBox(OptionsRegroupement), "CheckBoxListeComposant");
    orr->addWidget(CheckBoxListeComposant);
    QObject::connect(CheckBoxListeComposant, &QCheckBox::clicked, this,
                     [this](bool b) { OptionsEmploi().AvecCompositionRegroupements = b; });
    po->addWidget(OptionsRegroupement);
    for (int b = 0; b < 8; ++b)
      QObject::connect(CasesFiltre[b], &QCheckBox::clicked, this, [this] { AppliquerFiltreCours(false); });
    v->addWidget(PanelOptions);
    v->addStretch(1);
    GroupBoxInformationsCours = Nomme(new QGroupBox(Contenu), "GroupBoxInformationsCours");
    auto* ic = new QVBoxLayout(GroupBoxInformationsCours);
    VCLTreeControl1 = Nomme(new TVCLTreeControl(GroupBoxInformationsCours), "VCLTreeControl1");
    ic->addWidget(VCLTreeControl1);
    VCLTreeControl1->OnMouseUp = [this](TVCLTreeControl*, Qt::MouseButton, QPoint p) {
      if (VCLTreeControl1->itemAt(p) != nullptr) VCLTreeControl1MouseUp();
    };
    h->addWidget(GroupBoxInformationsCours, 1);
  }

  // Layout tab.
  {
    auto* g = new QGridLayout(TabSheet3);
    const TGroupesAxes axes = CreerGroupesAxes(
        TabSheet3, *Rapport_,
        [this](bool enLignes) {
          HorairesEnLignes = enLignes;
          OptionsEmploi().RenduGrille.HorairesEnLignes = HorairesEnLignes;
          // The weekly planning's maximising box names the axis the weeks lie on.
          if (planning_ && !affichageEnCours_) DisposerOngletDisposition();
          MettreAJourApercu();
        },
        [this] { MettreAJourApercu(); });
    Adopter(axes);
    g->addWidget(GroupBoxOrientation, 0, 0);
    g->addWidget(GroupBoxAxes, 0, 1);
    const TGroupePlages plages = CreerGroupePlages(
        TabSheet3, [this]() -> TRenduGrille& { return OptionsEmploi().RenduGrille; }, affichageEnCours_,
        [this] { MettreAJourApercu(); });
    Adopter(plages);
    CheckBoxPlagesUtiles = Nomme(new QCheckBox(GroupBoxPlageAImprimer), "CheckBoxPlagesUtiles");
    LabelPlagesSansCoursIgnorees = Nomme(new QLabel(GroupBoxPlageAImprimer), "LabelPlagesSansCoursIgnorees");
    plages.Grille->addWidget(CheckBoxPlagesUtiles, 2, 0, 1, 4);
    plages.Grille->addWidget(LabelPlagesSansCoursIgnorees, 3, 0, 1, 4);
    g->addWidget(GroupBoxPlageAImprimer, 1, 0, 1, 2);
    GroupBoxDispoBlocs = Nomme(new QGroupBox(TabSheet3), "GroupBoxDispoBlocs");
    auto* b = new QGridLayout(GroupBoxDispoBlocs);
    static constexpr const char* kNomsDisposition[5] = {"RadioButton1GrilleParPeriode", "RadioButton1GrilleOrzDifferent",
                                                        "RadioButton1GrilleParSemaine", "RadioButton1LigneParSemaine",
                                                        "RadioButton1TableauParMois"};
    for (int i = 0; i < 5; ++i) {
      RadiosDisposition[i] = Nomme(new QRadioButton(GroupBoxDispoBlocs), kNomsDisposition[i]);
      b->addWidget(RadiosDisposition[i], i, 0, 1, 2);
      QObject::connect(RadiosDisposition[i], &QRadioButton::clicked, this,
                       [this, i] { DispositionClick(static_cast<TypeGrilleImprimer>(i)); });
    }
    LabelNombreParPage = Nomme(new QLabel(GroupBoxDispoBlocs), "LabelNombreParPage");
    ComboBoxNombreGrilleParPage = Nomme(new QComboBox(GroupBoxDispoBlocs), "ComboBoxNombreGrilleParPage");
    b->addWidget(LabelNombreParPage, 5, 0);
    b->addWidget(ComboBoxNombreGrilleParPage, 5, 1);
    QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::activated, this, [this] { ComboBoxNombreGrilleParPageChange(); });
    CheckBoxCalendrierBasPage = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxCalendrierBasPage");
    CheckBoxSautPageChaqueRessource = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxSautPageChaqueRessource");
    CheckBoxMaximiserGrille = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxMaximiserGrille");
    CheckBoxMaximiserLigne = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxMaximiserLigne");
    CheckBoxRepeterMemeGrille = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxRepeterMemeGrille");
    CheckBoxSemaineSansCours = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxSemaineSansCours");
    CheckBoxJoursSansCours = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxJoursSansCours");
    CheckBoxDomainesSansCours = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxDomainesSansCours");
    CheckBoxLibSemaineEnNumero = Nomme(new QCheckBox(GroupBoxDispoBlocs), "CheckBoxLibSemaineEnNumero");
    int ligne = 6;
    for (QCheckBox* c : {CheckBoxCalendrierBasPage, CheckBoxSautPageChaqueRessource, CheckBoxMaximiserGrille,
                         CheckBoxMaximiserLigne, CheckBoxRepeterMemeGrille, CheckBoxSemaineSansCours,
                         CheckBoxJoursSansCours, CheckBoxDomainesSansCours, CheckBoxLibSemaineEnNumero})
      b->addWidget(c, ligne++, 0, 1, 2);
    QObject::connect(CheckBoxCalendrierBasPage, &QCheckBox::clicked, this,
                     [this](bool v) { OptionsEmploi().AvecPeriodesCalendrierEnBasPage = v; });
    QObject::connect(CheckBoxLibSemaineEnNumero, &QCheckBox::clicked, this,
                     [this](bool v) { OptionsEmploi().AvecLibelleSemaineEnNumero = v; });
    QObject::connect(CheckBoxSautPageChaqueRessource, &QCheckBox::clicked, this, [this](bool v) { SautPageChaqueRessource = v; });
    QObject::connect(CheckBoxMaximiserGrille, &QCheckBox::clicked, this, [this](bool v) { MaximiserGrilles = v; });
    QObject::connect(CheckBoxMaximiserLigne, &QCheckBox::clicked, this, [this](bool v) { MaximiserLignes = v; });
    QObject::connect(CheckBoxSemaineSansCours, &QCheckBox::clicked, this, [this](bool v) { IgnorerSemainesSansCours = v; });
    QObject::connect(CheckBoxJoursSansCours, &QCheckBox::clicked, this, [this](bool v) { IgnorerJoursSansCours = v; });
    QObject::connect(CheckBoxDomainesSansCours, &QCheckBox::clicked, this, [this](bool v) { IgnorerGrillesSansCours = v; });
    QObject::connect(CheckBoxPlagesUtiles, &QCheckBox::clicked, this, [this](bool v) { IgnorerPlagesSansCours = v; });
    QObject::connect(CheckBoxRepeterMemeGrille, &QCheckBox::clicked, this, [this](bool v) {
      RepeterMemeGrille = v;
      AfficherRenvoisParBloc();
      DisposerOngletDisposition();
    });
    LabelPiedGrille = Nomme(new QLabel(GroupBoxDispoBlocs), "LabelPiedGrille");
    EditPiedGrille = Nomme(new QLineEdit(GroupBoxDispoBlocs), "EditPiedGrille");
    EditPiedGrille->setMaxLength(80);
    b->addWidget(LabelPiedGrille, ligne, 0);
    b->addWidget(EditPiedGrille, ligne, 1);
    QObject::connect(EditPiedGrille, &QLineEdit::textEdited, this, [this](const QString& s) {
      OptionsEmploi().PiedGrilles = platform::DepuisQString(s.trimmed());
    });
    g->addWidget(GroupBoxDispoBlocs, 0, 2, 3, 1);
    PanelOptionDisposition = Nomme(new QWidget(TabSheet3), "PanelOptionDisposition");
    auto* od = new QVBoxLayout(PanelOptionDisposition);
    od->setContentsMargins(0, 0, 0, 0);
    GroupBoxPartieDiplome = Nomme(new QGroupBox(PanelOptionDisposition), "GroupBoxPartieDiplome");
    auto* pd = new QVBoxLayout(GroupBoxPartieDiplome);
    CheckBoxRegrouperRessourcesMemeDiplome =
        Nomme(new QCheckBox(GroupBoxPartieDiplome), "CheckBoxRegrouperRessourcesMemeDiplome");
    CasesFiltre[8] = CheckBoxRegrouperRessourcesMemeDiplome;
    pd->addWidget(CheckBoxRegrouperRessourcesMemeDiplome);
    QObject::connect(CheckBoxRegrouperRessourcesMemeDiplome, &QCheckBox::clicked, this, [this] {
      if (genreSource_ == kGenreClasse && VisibleDansOnglet(PanelOptions) && OptionsEmploi().FiltreCours != 0)
        SignalerOptionsIncompatibles(1u << 6);
      AppliquerFiltreCours(ChoixDonnees == kChoixSelection);
      AfficherPanneauxOptions();
    });
    od->addWidget(GroupBoxPartieDiplome);
    g->addWidget(PanelOptionDisposition, 2, 0, 1, 2);
  }

  // Presentation tab.
  {
    auto* g = new QGridLayout(TabSheet4);
    GroupBoxCouleurs = Nomme(new QGroupBox(TabSheet4), "GroupBoxCouleurs");
    auto* c = new QGridLayout(GroupBoxCouleurs);
    RadioButtonCouleurAucune = Nomme(new QRadioButton(GroupBoxCouleurs), "RadioButtonCouleurAucune");
    RadioButtonFondCouleur = Nomme(new QRadioButton(GroupBoxCouleurs), "RadioButtonFondCouleur");
    RadioButtonTexteCouleur = Nomme(new QRadioButton(GroupBoxCouleurs), "RadioButtonTexteCouleur");
    auto* fond = new QWidget(GroupBoxCouleurs);
    auto* texte = new QWidget(GroupBoxCouleurs);
    auto* fl = new QVBoxLayout(fond);
    auto* tl = new QVBoxLayout(texte);
    RadioButtonFondCouleurMatiere = Nomme(new QRadioButton(fond), "RadioButtonFondCouleurMatiere");
    RadioButtonFondCouleurTypologie = Nomme(new QRadioButton(fond), "RadioButtonFondCouleurTypologie");
    RadioButtonFondCouleurSite = Nomme(new QRadioButton(fond), "RadioButtonFondCouleurSite");
    RadioButtonFondCouleurUni = Nomme(new QRadioButton(fond), "RadioButtonFondCouleurUni");
    RadioButtonTexteCouleurMatiere = Nomme(new QRadioButton(texte), "RadioButtonTexteCouleurMatiere");
    RadioButtonTexteCouleurTypologie = Nomme(new QRadioButton(texte), "RadioButtonTexteCouleurTypologie");
    RadioButtonTexteCouleurSite = Nomme(new QRadioButton(texte), "RadioButtonTexteCouleurSite");
    for (QRadioButton* r : {RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie, RadioButtonFondCouleurSite})
      fl->addWidget(r);
    auto* uni = new QHBoxLayout;
    fl->addLayout(uni);
    uni->addWidget(RadioButtonFondCouleurUni);
    PanelCouleurFondUni = Nomme(new QPushButton(fond), "PanelCouleurFondUni");
    PanelCouleurFondUni->setFixedSize(40, 18);
    uni->addWidget(PanelCouleurFondUni);
    // Only while the plain colour is chosen: the colour dialog on the panel's colour.
    QObject::connect(PanelCouleurFondUni, &QPushButton::clicked, this, [this] {
      TRenduGrille& g = OptionsEmploi().RenduGrille;
      if (OptionsEmploi().CouleurCours != impCouleurFondUni) return;
      const QColor c = QColorDialog::getColor(platform::VersQColor(g.CouleurCoursUni), this);
      if (c.isValid()) g.CouleurCoursUni = platform::DepuisQColor(c);
      AfficherCouleurs();
    });
    for (QRadioButton* r : {RadioButtonTexteCouleurMatiere, RadioButtonTexteCouleurTypologie, RadioButtonTexteCouleurSite})
      tl->addWidget(r);
    c->addWidget(RadioButtonCouleurAucune, 0, 0, 1, 2);
    c->addWidget(RadioButtonFondCouleur, 1, 0);
    c->addWidget(RadioButtonTexteCouleur, 1, 1);
    c->addWidget(fond, 2, 0);
    c->addWidget(texte, 2, 1);
    // Three exclusive choices: the colouring, its background kind, its text kind.
    for (const auto& groupe : {std::initializer_list<QRadioButton*>{RadioButtonCouleurAucune, RadioButtonFondCouleur, RadioButtonTexteCouleur},
                               {RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie, RadioButtonFondCouleurSite,
                                RadioButtonFondCouleurUni},
                               {RadioButtonTexteCouleurMatiere, RadioButtonTexteCouleurTypologie, RadioButtonTexteCouleurSite}}) {
      auto* g = new QButtonGroup(GroupBoxCouleurs);
      for (QRadioButton* r : groupe) g->addButton(r);
    }
    for (QRadioButton* r : {RadioButtonCouleurAucune, RadioButtonFondCouleur, RadioButtonTexteCouleur,
                            RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie, RadioButtonFondCouleurSite,
                            RadioButtonFondCouleurUni, RadioButtonTexteCouleurMatiere, RadioButtonTexteCouleurTypologie,
                            RadioButtonTexteCouleurSite})
      QObject::connect(r, &QRadioButton::clicked, this, [this] { ChangerCouleur(); });
    g->addWidget(GroupBoxCouleurs, 0, 0);
    GroupBoxHoraires = Nomme(new QGroupBox(TabSheet4), "GroupBoxHoraires");
    auto* hr = new QVBoxLayout(GroupBoxHoraires);
    RadioButtonHorairesGrille = Nomme(new QRadioButton(GroupBoxHoraires), "RadioButtonHorairesGrille");
    RadioButtonHorairesCours = Nomme(new QRadioButton(GroupBoxHoraires), "RadioButtonHorairesCours");
    hr->addWidget(RadioButtonHorairesGrille);
    hr->addWidget(RadioButtonHorairesCours);
    BtnModifierHoraire = Nomme(new QPushButton(GroupBoxHoraires), "BtnModifierHoraire");
    BtnModifierHoraire->setEnabled(static_cast<bool>(shell::CrochetsOptions.EditerParametresEtablissement));
    hr->addWidget(BtnModifierHoraire);
    QObject::connect(BtnModifierHoraire, &QPushButton::clicked, this, [this] { BtnModifierHoraireClick(); });
    QObject::connect(RadioButtonHorairesGrille, &QRadioButton::toggled, this, [this](bool b) {
      if (b) OptionsEmploi().HorairesAffiches = impHorairesSurGrille;
      MettreAJourApercu();
    });
    QObject::connect(RadioButtonHorairesCours, &QRadioButton::toggled, this, [this](bool b) {
      if (b) OptionsEmploi().HorairesAffiches = impHorairesDansCours;
      MettreAJourApercu();
    });
    g->addWidget(GroupBoxHoraires, 0, 1);
    CreerGroupePolice(TabSheet4, true, [this]() -> TPoliceImpression& { return OptionsImp().Police; },
                      [this] { DeriverPolices(); });
    g->addWidget(GroupBoxPolice, 1, 0);
    Adopter(CreerGroupeLignes(TabSheet4, [this]() -> TRenduGrille& { return OptionsEmploi().RenduGrille; },
                              [this] { MettreAJourApercu(); }));
    g->addWidget(GroupBoxLignesGrille, 1, 1);
    GroupBoxRenvois = Nomme(new QGroupBox(TabSheet4), "GroupBoxRenvois");
    auto* rv = new QVBoxLayout(GroupBoxRenvois);
    RadioButtonRenvoisAucun = Nomme(new QRadioButton(GroupBoxRenvois), "RadioButtonRenvoisAucun");
    RadioButtonRenvoisGrille = Nomme(new QRadioButton(GroupBoxRenvois), "RadioButtonRenvoisGrille");
    LabelInfoNbLignesSousGrille = Nomme(new QLabel(GroupBoxRenvois), "LabelInfoNbLignesSousGrille");
    RadioButtonRenvoisPage = Nomme(new QRadioButton(GroupBoxRenvois), "RadioButtonRenvoisPage");
    RadioButtonRenvoisCumules = Nomme(new QRadioButton(GroupBoxRenvois), "RadioButtonRenvoisCumules");
    CheckBoxRenvoisParBloc = Nomme(new QCheckBox(GroupBoxRenvois), "CheckBoxRenvoisParBloc");
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonRenvoisAucun, RadioButtonRenvoisGrille,
                                                      LabelInfoNbLignesSousGrille, RadioButtonRenvoisPage,
                                                      RadioButtonRenvoisCumules, CheckBoxRenvoisParBloc})
      rv->addWidget(w);
    const std::pair<QRadioButton*, TypeGestionRenvoisImp> renvois[] = {{RadioButtonRenvoisAucun, impRenvoisAucun},
                                                                       {RadioButtonRenvoisGrille, impRenvoisSousBloc},
                                                                       {RadioButtonRenvoisPage, impRenvoisApresPage},
                                                                       {RadioButtonRenvoisCumules, impRenvoisCumulesALaFin}};
    for (const auto& [r, v] : renvois)
      QObject::connect(r, &QRadioButton::clicked, this, [this, v = v] {
        GestionRenvois = v;
        AfficherGestionRenvois();
      });
    QObject::connect(CheckBoxRenvoisParBloc, &QCheckBox::clicked, this, [this](bool b) {
      RenvoisParBloc = b;
      OptionsImp().EstRenvoisParBloc = b;
      AfficherRenvoisParBloc();
      AfficherGestionRenvois();
    });
    g->addWidget(GroupBoxRenvois, 2, 0, 1, 2);
  }

  // Period.
  GroupBoxParSemaine = Nomme(new QGroupBox(this), "GroupBoxParSemaine");
  auto* ps = new QVBoxLayout(GroupBoxParSemaine);
  DomaineImp = Nomme(new controls::TObjetDomaine(GroupBoxParSemaine), "DomaineImp");
  DomaineImp->setMinimumHeight(70);
  ps->addWidget(DomaineImp);
  auto* pm = new QHBoxLayout;
  ps->addLayout(pm);
  DomaineMoisImp = Nomme(new controls::TCustomDomaine(GroupBoxParSemaine), "DomaineMoisImp");
  DomaineMoisImp->setMinimumHeight(40);
  PanelCompteurMois = Nomme(new QLabel(GroupBoxParSemaine), "PanelCompteurMois");
  PanelCompteurMois->setFrameShape(QFrame::Panel);
  PanelCompteurMois->setFrameShadow(QFrame::Sunken);
  PanelCompteurMois->setAlignment(Qt::AlignCenter);
  PanelCompteurMois->setMinimumWidth(40);
  pm->addWidget(DomaineMoisImp, 1);
  pm->addWidget(PanelCompteurMois);
  PreparerPeriode();
  principal->addWidget(GroupBoxParSemaine);

  // Buttons.
  auto* boutons = new QHBoxLayout;
  principal->addLayout(boutons);
  PanelMailer = Nomme(new QWidget(this), "PanelMailer");
  auto* pmail = new QHBoxLayout(PanelMailer);
  pmail->setContentsMargins(0, 0, 0, 0);
  ButtonMailer = Nomme(new QPushButton(PanelMailer), "ButtonMailer");
  pmail->addWidget(ButtonMailer);
  ButtonImprimer = Nomme(new QPushButton(this), "ButtonImprimer");
  ButtonApercu = Nomme(new QPushButton(this), "ButtonApercu");
  ButtonFermer = Nomme(new QPushButton(this), "ButtonFermer");
  boutons->addWidget(PanelMailer);
  boutons->addStretch(1);
  for (QPushButton* b : {ButtonApercu, ButtonImprimer, ButtonFermer}) boutons->addWidget(b);
  for (QPushButton* b : {ButtonMailer, ButtonImprimer, ButtonApercu})
    QObject::connect(b, &QPushButton::clicked, this, [this, b] { ButtonApercuOuImprimerClick(b); });
  QObject::connect(ButtonFermer, &QPushButton::clicked, this, [this] { done(controls::mrCancel); });
  NbMaxLignesPied = KvMemoPied->NombreMaxLignes;
  PanelOptions->hide();
  PanelOptionDisposition->hide();
}

// The period group: the week-set editor over the printed period (the calendars of the base, the one
// the main window shows), and the month editor over the school-year months that period touches.
void TFicheImpressionEmploi::PreparerPeriode() {
  PreparerDomaineImpression(*DomaineImp, periode_, SemainesCalendaires);
  // The month editor on the week editor's first day.
  const std::string premierJour = DomaineImp->PremierJour();
  DomaineImp->SurPostModificationDomaine = [this](controls::TObjetDomaine*, int) {
    if (controls::TCustomDomaine* d = DomaineImp->GetDomaine(1)) {
      periode_ = d->Domaine();
      OptionsEmploi().DefinirSemaines(periode_);
    }
  };
  DomaineMoisImp->SetModeEdition(controls::meMois);
  if (!premierJour.empty()) DomaineMoisImp->SetPremierJour(premierJour);
  DomaineMoisImp->SetSemainesCalendaires(SemainesCalendaires);
  DomaineMoisImp->SetMois(TMethodesDomaine::MoisTouches(periode_, ParametresDeLaBase().PremiereDate()));
  OptionsEmploi().MoisAImprimer = DomaineMoisImp->Mois();
  DomaineMoisImp->SurPostModificationDomaine = [this](QWidget*) { DomaineMoisImpPostModification(); };
}

void TFicheImpressionEmploi::DomaineMoisImpPostModification() {
  // Months 1 to 13 only.
  OptionsEmploi().MoisAImprimer = static_cast<uint16_t>(DomaineMoisImp->Mois() & 0x3FFE);
  PanelCompteurMois->setText(QString::number(TMethodesDomaine::NombreMois(OptionsEmploi().MoisAImprimer)));
}

void TFicheImpressionEmploi::Traduire() {
  if (planning_) {
    static constexpr const char* kTitresPlanning[] = {"EcrImpressionPlanningSemaineTitreFenetreOrzEnseignants",
                                                      "EcrImpressionPlanningSemaineTitreFenetreOrzDiplomes",
                                                      "EcrImpressionPlanningSemaineTitreFenetreOrzSalles"};
    const int i = GenreDonnees == kDonneesEnseignants ? 0 : GenreDonnees == kDonneesDiplomes ? 1 : 2;
    setWindowTitle(T(kTitresPlanning[i]));
  } else if (ModeWeb) {
    setWindowTitle(T("EcrImpressionEmploiHTMLTitreFenetreOrz"));
  } else {
    static constexpr const char* kTitres[] = {"EcrImpressionEmploiTitreFenetreOrzEnseignants",
                                              "EcrImpressionEmploiTitreFenetreOrzDiplomes",
                                              "EcrImpressionEmploiTitreFenetreOrzEleves",
                                              "EcrImpressionEmploiTitreFenetreOrzRegroupements",
                                              "EcrImpressionEmploiTitreFenetreOrzSalles", "EcrImpressionEmploiTitreFenetreOrz"};
    if (GenreDonnees >= 3 && GenreDonnees <= 8) setWindowTitle(T(kTitres[GenreDonnees - 3]));
  }
  GroupBoxTitre->setTitle(Cadre("EcrImpressionEmploiTitre"));
  struct Texte {
    QWidget* w;
    const char* cle;
    int forme;  // 0 plain, 1 framed, 2 label " :"
  };
  const Texte textes[] = {
      {GroupBoxChoixDonnees, ModeWeb ? "EcrImpressionEmploiHTMLRessourcesAImprimer" : "EcrImpressionEmploiRessourcesAImprimer", 1},
      {GroupBoxParSemaine,
       ModeWeb ? "EcrImpressionEmploiHTMLDefinitionPeriodeImpression" : "EcrImpressionEmploiDefinitionPeriodeImpression", 1},
      {ButtonFermer, "SupConstFermer", 0},
      {ButtonApercu, ModeWeb ? "EcrImpressionEmploiHTMLApercuAvantImpression" : "EcrImpressionEmploiApercuAvantImpression", 0},
      {ButtonImprimer, ModeWeb ? "EcrImpressionEmploiHTMLGenerer" : "SupConstImprimer1", 0},
      {ButtonMailer, "SupImpressionImprimerMailer", 0},
      {CheckBoxTitreNumeroSemaine, "EcrImpressionEmploiNoSemaines", 0}, {CheckBoxTitreCode, "SupConstCode", 0},
      {CheckBoxTitreLibelleLong, "SupConstLibell\xE9_long3", 0}, {CheckBoxTitreCivilite, "SupConstCivilit\xE9" "2", 0},
      {CheckBoxTitrePrenom, "SupConstPr\xE9nom2", 0}, {CheckBoxTitreCapacite, "SupConstCapacit\xE9" "2", 0},
      {CheckBoxTitreDate, "SupConstDate1", 0},
      {CheckBoxTitrePeriodesCalendrier, "EcrImpressionEmploiUtiliserPeriodesCalendrier", 0},
      {GroupBoxInformationsCours, "EcrImpressionEmploiInfosDansCours", 1},
      {GroupBoxCoursAImprimer, ModeWeb ? "EcrImpressionEmploiHTMLCoursAImprimer" : "EcrImpressionEmploiCoursAImprimer", 1},
      {LabelPourUnRegroupement, "EcrImpressionEmploiPourRegroupement", 0},
      {CasesFiltre[7], "EcrImpressionEmploiCoursComposantes", 0}, {LabelPourUnDiplome, "EcrImpressionEmploiPourDiplome", 0},
      {CasesFiltre[0], "EcrImpressionEmploiCoursDiplome", 0}, {CasesFiltre[1], "EcrImpressionEmploiCoursTD", 0},
      {CasesFiltre[2], "EcrImpressionEmploiCoursOptions", 0}, {LabelPourUnTD, "EcrImpressionEmploiPourTD", 0},
      {CasesFiltre[4], "EcrImpressionEmploiCoursPartiesLiees", 0}, {CasesFiltre[3], "EcrImpressionEmploiCoursDiplome", 0},
      {LabelPourUneOption, "EcrImpressionEmploiPourOption", 0},
      {CasesFiltre[6], "EcrImpressionEmploiCoursPartiesLiees", 0}, {CasesFiltre[5], "EcrImpressionEmploiCoursDiplome", 0},
      {GroupBoxPartieDiplome, "EcrImpressionEmploiPartieMemeDiplome", 1},
      {CheckBoxRegrouperRessourcesMemeDiplome, "EcrImpressionEmploiRegrouperRessource", 0},
      {OptionsRegroupement, "EcrImpressionEmploiRappel", 1},
      {CheckBoxListeComposant, "EcrImpressionEmploiRappelComposantesBasDePage", 0},
      {OptionsDuvane, "EcrImpressionEmploiOptionsDuvane", 1},
      {CheckBoxImprimerRecapitulatifDuvane, ModeWeb ? "EcrImpressionEmploiHTMLRecapDuvane" : "EcrImpressionEmploiRecapDuvane", 0},
      {CheckBoxAvecCumulDebutAnnee, "EcrImpressionEmploiCumulDuvane", 0},
      {CheckBoxPlagesUtiles, "EcrImpressionEmploiIgnorerLesPlagesSansCours", 0},
      {LabelPlagesSansCoursIgnorees, "EcrImpressionEmploiLesPlagesSansCoursSontIgnorees", 0},
      {GroupBoxDispoBlocs, "EcrImpressionEmploiOrzAImprimer", 1},
      {RadiosDisposition[0], "EcrImpressionEmploiOrzUneGrillePourPeriodeImpression", 0},
      {RadiosDisposition[1], "EcrImpressionEmploiOrzUneGrilleParOrzDifferent", 0},
      {RadiosDisposition[2], "EcrImpressionEmploiOrzUneGrilleParSemaine", 0},
      {RadiosDisposition[3], "EcrImpressionEmploiOrzUneLigneParSemaine", 0},
      {RadiosDisposition[4], "EcrImpressionEmploiOrzUnTableauParMois", 0},
      {CheckBoxCalendrierBasPage, "EcrImpressionEmploiCalendrierBasDePage", 0},
      {CheckBoxSautPageChaqueRessource, "EcrImpressionEmploiSautPageChaqueRessource", 0},
      {CheckBoxMaximiserGrille, "EcrImpressionEmploiMaximiserTailleGrilles", 0},
      {CheckBoxSemaineSansCours, "EcrImpressionEmploiIgnorerSemainesSansCours", 0},
      {CheckBoxJoursSansCours, "EcrImpressionEmploiIgnorerDatesSansCours", 0},
      {CheckBoxLibSemaineEnNumero, "EcrImpressionEmploiNommerLesSemainesParLeurNumero", 0},
      {LabelPiedGrille, "EcrImpressionEmploiPiedGrille", 2},
      {GroupBoxCouleurs, "EcrImpressionEmploiCouleurDesCours", 1}, {RadioButtonCouleurAucune, "SupConstAucune1", 0},
      {RadioButtonFondCouleur, "EcrImpressionEmploiCouleurFond", 0}, {RadioButtonFondCouleurMatiere, "SupConstMati\xE8re2", 0},
      {RadioButtonFondCouleurTypologie, "SupConstType1", 0}, {RadioButtonFondCouleurSite, "SupConstSite1", 0},
      {RadioButtonFondCouleurUni, "SupConstAutre1", 0}, {RadioButtonTexteCouleur, "EcrImpressionEmploiCouleurTexte", 0},
      {RadioButtonTexteCouleurMatiere, "SupConstMati\xE8re2", 0}, {RadioButtonTexteCouleurTypologie, "SupConstType1", 0},
      {RadioButtonTexteCouleurSite, "SupConstSite1", 0}, {GroupBoxHoraires, "EcrImpressionEmploiHoraires", 1},
      {RadioButtonHorairesGrille, "EcrImpressionEmploiHorairesSurLaGrille", 0},
      {RadioButtonHorairesCours, "EcrImpressionEmploiHorairesDansLesCours", 0},
      {BtnModifierHoraire, "EcrImpressionEmploiHorairesModifier", 0}, {GroupBoxPolice, "SupConstPolice1", 1},
      {LabelPoliceNom, "SupConstNom", 2}, {LabelPoliceTaille, "EcrImpressionEmploiPoliceTailleUtiliseeDansCours", 0},
      {LabelPoliceSouhaitee, "EcrImpressionEmploiPoliceSouhaitee", 2},
      {LabelPoliceAutorisee, "EcrImpressionEmploiPoliceMinimale", 2},
      {GroupBoxRenvois, "EcrImpressionEmploiRenvois", 1},
      {RadioButtonRenvoisAucun, "EcrImpressionEmploiRenvoisAucun", 0},
      {RadioButtonRenvoisPage, "EcrImpressionEmploiRenvoisApresPage", 0},
      {RadioButtonRenvoisCumules, "EcrImpressionEmploiRenvoisALaFin", 0},
      {RadioButtonRenvoisGrille, "EcrImpressionEmploiRenvoisSousGrille", 0},
      {CheckBoxRenvoisParBloc, "EcrImpressionEmploiAgencerCommeLesGrilles", 0},
  };
  for (const Texte& t : textes) {
    const QString s = t.forme == 1 ? Cadre(t.cle) : t.forme == 2 ? Etiquette(t.cle) : T(t.cle);
    if (auto* g = qobject_cast<QGroupBox*>(t.w)) g->setTitle(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(t.w)) b->setText(s);
    else if (auto* l = qobject_cast<QLabel*>(t.w)) l->setText(s);
  }
  CheckBoxTitrePeriodesCalendrier->setToolTip(T("EcrImpressionEmploiHintPeriodesCalendrier"));
  PageControl1->setTabText(0, T("SupConstPage1"));
  PageControl1->setTabText(1, T("SupImpressionContenu"));
  PageControl1->setTabText(2, T("SupImpressionDisposition"));
  PageControl1->setTabText(3, T("EcrImpressionEmploiPresentation"));
  if (planning_) GroupBoxDispoBlocs->setTitle(Cadre("EcrImpressionPlanningSemaineAgencement"));
}

void TFicheImpressionEmploi::DisposerParGenre() {
  const bool mails = !ModeWeb && reseau::DroitEnvoyerMails();
  const uint8_t g = genreSource_;
  const bool detail = g == kGenreGroupe || g == kGenreClasse || g == kGenreEleveGrille;
  LabelNombreDiplomeOuRegroupement->setVisible(detail);
  LabelNombreComposanteOuParties->setVisible(detail);
  CheckBoxTitrePeriodesCalendrier->setVisible(g == kGenreClasse || g == kGenreEleveGrille);
  CheckBoxTitreLibelleLong->setVisible(g == kGenreClasse || g == kGenreSalle || g == kGenreEleveGrille);
  CheckBoxTitreCivilite->setVisible(g == kGenreEnseignant);
  CheckBoxTitrePrenom->setVisible(g == kGenreEnseignant);
  CheckBoxTitreCapacite->setVisible(g == kGenreSalle);
  PanelMailer->setVisible(mails && (g == kGenreEnseignant || g == kGenreClasse || g == kGenreEleveGrille));
  if (g == kGenreEleveGrille) GroupBoxTitre->setTitle(Cadre("EcrImpressionEmploiTitrePourEleve"));
  CheckBoxTitreNom->setText(T(g == kGenreGroupe || g == kGenreClasse ? "SupConstNom" : "SupConstNom1"));
  OptionsDuvane->setVisible(g == kGenreEnseignant);
  OptionsRegroupement->setVisible(g == kGenreGroupe);
  // The grouping filters belong to groupings; diplomas and students keep the diploma's ones.
  LabelPourUnRegroupement->setVisible(g == kGenreGroupe);
  CasesFiltre[7]->setVisible(g == kGenreGroupe);
  GroupBoxCoursAImprimer->setVisible(g == kGenreGroupe || g == kGenreClasse || g == kGenreEleveGrille);
  GroupBoxPartieDiplome->setVisible(g == kGenreClasse);
  PanelNomRessourceCoursCourant->hide();
  if (GenreDonnees == kDonneesRessourceCours) {
    GroupBoxChoixDonnees->hide();
    std::string nom;
    if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0) {
      const int32_t genre = GenreDeLaRessource(XiNumeroCourant(TableRessources));
      if (genre == kGenreEnseignant) nom = NomCompletEnseignant(true, true);
      else if (genre == kGenreTD || genre == kGenreOption) nom = LibelleGroupeOuPartie(false, true, true);
      else nom = NomRessourceCourante();
    }
    PanelNomRessourceCoursCourant->setText(platform::VersQString(Tr("EcrImpressionEmploiTitrePanelCours") + " " + nom));
    PanelNomRessourceCoursCourant->show();
  }
}

// ---- Settings ----------------------------------------------------------------------------------

void TFicheImpressionEmploi::LireProprietesStockees() {
  if (!LireReglagesStockes([this] { LireProprietes(ArbreReglages()); }) && genreSource_ == kGenreEleveGrille)
    Rendu().Elements[eciDiplome].Actif = false;
}

TProprietes& TFicheImpressionEmploi::ArbreReglages() {
  return ProprietesImpressionGrilleGlobales().Ensemble(planning_ ? 3 : 0).DonnerProprietes(genreSource_, ModeWeb ? 1 : 0);
}

void TFicheImpressionEmploi::LireProprietes(const TProprietes& arbre) {
  Rapport_->LireProprietes(arbre);
  ValeurPropriete v;
  arbre.Lire("NumeroOngletFiche", v);
  NumeroOnglet = EnInteger(v);
  arbre.Lire("ChoixDonnees", v);
  ChoixDonnees = static_cast<uint8_t>(std::clamp(EnInteger(v), 0, 3));
  // The weekly planning keeps no image reduction.
  const int cles = planning_ ? 3 : 4;
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < cles; ++k) {
      arbre.Lire(std::string(kPersonnesEmail[p]) + kClesEmail[k], v);
      OptionsEmail[static_cast<size_t>(p * 4 + k)] =
          static_cast<uint8_t>(k == 1 ? std::clamp(EnInteger(v), 0, 2) : EnBoolean(v) ? 1 : 0);
    }
}

void TFicheImpressionEmploi::EcrireProprietes(TProprietes& arbre) {
  arbre.Vider();
  Rapport_->EcrireProprietes(arbre);
  arbre.Ajouter("NumeroOngletFiche", ValeurInteger(NumeroOnglet));
  arbre.Ajouter("ChoixDonnees", ValeurInteger(ChoixDonnees));
  AjouterSousArbre(arbre, "EmailOptions");
  for (int p = 0; p < 2; ++p) {
    AjouterSousArbre(arbre, p == 0 ? "EmailOptions.Enseignant" : "EmailOptions.Etudiant");
    for (int k = 0; k < (planning_ ? 3 : 4); ++k) {
      const uint8_t o = OptionsEmail[static_cast<size_t>(p * 4 + k)];
      arbre.Ajouter(std::string(kPersonnesEmail[p]) + kClesEmail[k], k == 1 ? ValeurInteger(o) : ValeurBoolean(o != 0));
    }
  }
}

// ---- Resources ---------------------------------------------------------------------------------

void TFicheImpressionEmploi::CompterRessources() {
  for (auto& n : NombresRessources) n[0] = n[1] = 0;
  for (uint8_t choix = 0; choix < 4; ++choix) {
    const std::vector<int32_t> entrees = EntreesDuChoix(choix);
    if (GenreDonnees != kDonneesDiplomes && GenreDonnees != kDonneesRegroupements) {
      NombresRessources[choix][0] = static_cast<int32_t>(entrees.size());
      continue;
    }
    // Diplomas count their parts apart, groupings their components.
    if (TableRelationsRessources == nullptr) continue;
    SauverPositionRelationsRessources();
    for (int32_t e : entrees) {
      if (!XiPositionner(TableRelationsRessources, kIndexRelationAffichage, e)) continue;
      const uint8_t g = TableRelationsRessources->GenreSeconde;
      const bool principal = GenreDonnees == kDonneesDiplomes ? g == kGenreClasse : g == kGenreGroupe;
      if (principal) ++NombresRessources[choix][0];
      else if (choix != kChoixTout || GenreDonnees == kDonneesRegroupements) ++NombresRessources[choix][1];
    }
    RestaurerPositionRelationsRessources();
  }
}

std::vector<int32_t> TFicheImpressionEmploi::EntreesDuChoix(uint8_t choix) const {
  if (choix == kChoixSelection && avecSelection_ && GenreDonnees != kDonneesRessourceCours) return selection_;
  std::vector<int32_t> entrees;
  RemplirIndicesRessourcesAImprimer(choix, GenreDonnees, entrees);
  return entrees;
}

void TFicheImpressionEmploi::DefinirSelection(const std::vector<int32_t>& entrees) {
  avecSelection_ = true;
  selection_ = entrees;
  if (GenreDonnees == kDonneesRessourceCours) return;
  CompterRessources();
  ChoixDonnees = choixStocke_;
  AfficherChoix();
}

int32_t TFicheImpressionEmploi::NombreRessources(uint8_t choix) const {
  if (GenreDonnees == kDonneesRessourceCours) return 1;
  if (GenreDonnees < 3 || GenreDonnees > 7 || choix > 3) return 0;
  const bool deux = (GenreDonnees == kDonneesDiplomes || GenreDonnees == kDonneesRegroupements) && AvecPartiesDiplomes;
  return NombresRessources[choix][0] + (deux ? NombresRessources[choix][1] : 0);
}

bool TFicheImpressionEmploi::AQuelqueChoseAImprimer() const {
  return GenreDonnees == kDonneesRessourceCours || NombreRessources(kChoixTout) > 0;
}

void TFicheImpressionEmploi::AfficherNombresRessources() {
  LabelNombreDiplomeOuRegroupement->clear();
  LabelNombreComposanteOuParties->clear();
  auto entre = [](int32_t n) { return QStringLiteral("(%1)").arg(n); };
  LabelNbSelections->setText(entre(NombreRessources(kChoixSelection)));
  LabelNbExtractions->setText(entre(NombreRessources(kChoixExtraction)));
  LabelNbTout->setText(entre(NombreRessources(AvecPartiesDiplomes ? kChoixToutAvecParties : kChoixTout)));
  if ((GenreDonnees != kDonneesDiplomes && GenreDonnees != kDonneesRegroupements) || !AvecPartiesDiplomes) return;
  const bool regroupements = GenreDonnees == kDonneesRegroupements;
  auto texte = [](int32_t n, const char* un, const char* plusieurs) {
    return n == 0 ? QString() : platform::VersQString(std::to_string(n) + " " + TraduireCle(n == 1 ? un : plusieurs));
  };
  const auto& n = NombresRessources[ChoixDonnees & 3];
  LabelNombreDiplomeOuRegroupement->setText(regroupements ? texte(n[0], "SupConstRegroupement", "SupConstRegroupements")
                                                          : texte(n[0], "SupConstDiplome1", "SupConstDiplomes1"));
  LabelNombreComposanteOuParties->setText(regroupements ? texte(n[1], "SupConstComposante2", "SupConstComposantes2")
                                                        : texte(n[1], "EcrImpressionEmploiPartie", "EcrImpressionEmploiParties"));
}

void TFicheImpressionEmploi::AfficherChoix() {
  const int32_t selection = NombreRessources(kChoixSelection), extraction = NombreRessources(kChoixExtraction);
  RadioButtonSelection->setEnabled(selection > 0);
  LabelNbSelections->setEnabled(selection > 0);
  RadioButtonExtraction->setEnabled(extraction > 0);
  LabelNbExtractions->setEnabled(extraction > 0);
  RadioButtonTout->setEnabled(NombreRessources(kChoixToutAvecParties) > 0 || NombreRessources(kChoixTout) > 0);
  if (GenreDonnees == kDonneesRessourceCours) return;
  const uint8_t choix = ChoixAffiche(ChoixDonnees, selection, extraction, AvecPartiesDiplomes);
  ChoixDonnees = choix;
  QRadioButton* r = choix == kChoixSelection ? RadioButtonSelection : choix == kChoixExtraction ? RadioButtonExtraction : RadioButtonTout;
  r->setChecked(true);
  if (r == RadioButtonSelection) RadioButtonSelectionClick();
  else if (r == RadioButtonExtraction) RadioButtonExtractionClick();
  else RadioButtonToutClick();
}

void TFicheImpressionEmploi::RadioButtonSelectionClick() {
  ChoixDonnees = kChoixSelection;
  AfficherNombresRessources();
  AppliquerFiltreCours(true);
  AfficherPanneauxOptions();
}

void TFicheImpressionEmploi::RadioButtonExtractionClick() {
  if (genreSource_ == kGenreClasse && ChoixDonnees == kChoixSelection && VisibleDansOnglet(PanelOptionDisposition) &&
      CheckBoxRegrouperRessourcesMemeDiplome->isChecked())
    SignalerOptionsIncompatibles(1u << 5);
  ChoixDonnees = kChoixExtraction;
  AfficherNombresRessources();
  AppliquerFiltreCours(false);
  AfficherPanneauxOptions();
}

void TFicheImpressionEmploi::RadioButtonToutClick() {
  if (genreSource_ == kGenreClasse && ChoixDonnees == kChoixSelection && VisibleDansOnglet(PanelOptionDisposition) &&
      CheckBoxRegrouperRessourcesMemeDiplome->isChecked())
    SignalerOptionsIncompatibles(1u << 5);
  ChoixDonnees = AvecPartiesDiplomes ? kChoixToutAvecParties : kChoixTout;
  AfficherNombresRessources();
  AppliquerFiltreCours(false);
  AfficherPanneauxOptions();
}

void TFicheImpressionEmploi::AfficherPanneauxOptions() {
  PanelOptions->setVisible(genreSource_ != kGenreEleveGrille);
  PanelOptionDisposition->setVisible(false);
  if (genreSource_ == kGenreClasse && ChoixDonnees == kChoixSelection) {
    PanelOptionDisposition->setVisible(NombresRessources[kChoixSelection][1] != 0);
    if (!PanelOptionDisposition->isHidden() && CheckBoxRegrouperRessourcesMemeDiplome->isChecked()) PanelOptions->hide();
  }
}

uint16_t TFicheImpressionEmploi::FiltreCoursCoche() const {
  uint16_t f = 0;
  for (int b = 0; b < 9; ++b)
    if (EstCoche(*CasesFiltre[b])) Basculer(f, b, true);
  return f;
}

void TFicheImpressionEmploi::AppliquerFiltreCours(bool reduire) {
  uint16_t f = FiltreCoursCoche();
  if (reduire && Ensemble(f, impRegrouperRessourcesMemeDiplome))
    f = static_cast<uint16_t>(ElementEnsemble(impAvecDiplomePourDiplome) | ElementEnsemble(impRegrouperRessourcesMemeDiplome));
  OptionsEmploi().FiltreCours = f;
}

// ---- Showing the options -----------------------------------------------------------------------

void TFicheImpressionEmploi::RemplirListesJoursHeures() {
  const bool affichage = affichageEnCours_;
  affichageEnCours_ = true;
  RemplirListesPlages(*ComboBoxJourDebut, *ComboBoxJourFin, *ComboBoxHeureDebut, *ComboBoxHeureFin, OptionsEmploi().RenduGrille);
  affichageEnCours_ = affichage;
}

void TFicheImpressionEmploi::BtnModifierHoraireClick() {
  shell::CrochetsOptions.EditerParametresEtablissement(0, 0);
  // The hours' labels may have changed.
  RemplirListesJoursHeures();
}

void TFicheImpressionEmploi::AfficherOptions() {
  affichageEnCours_ = true;
  TOptionsRapport& r = Rapport_->Options();
  TOptionsImprimableEmploi& o = OptionsEmploi();
  RemplirListesJoursHeures();
  TRenduGrille& g = o.RenduGrille;

  AffecterLignesSansEvenement(*KvMemoPied, r.Pied);
  if (ModeWeb) {
    r.AvecDate = r.AvecPage = r.AvecBase = r.AvecEtab = false;
    for (int c = 0; c < 4; ++c) r.MargesPage.Cotes[c] = 1.0L;
    OptionsImp().GestionRenvois = impRenvoisApresPage;
  }
  for (int c = 0; c < 4; ++c) PanelMarge(c)->setText(Cm(Marge(c)));
  {
    const QSignalBlocker b(EditNbCopies);
    EditNbCopies->setText(QString::number(ModeWeb ? 1 : r.NbCopies));
  }
  CocherCaseSansEvenement(*CheckBoxEnteteDate, r.AvecDate);
  CocherCaseSansEvenement(*CheckBoxEntetePage, r.AvecPage);
  CocherCaseSansEvenement(*CheckBoxEnteteBase, r.AvecBase);
  CocherCaseSansEvenement(*CheckBoxEnteteEtab, r.AvecEtab);
  CocherCaseSansEvenement(*CheckBoxTitreCode, Ensemble(o.ContenuTitre, impTitreAvecCode));
  CocherCaseSansEvenement(*CheckBoxTitreNom, Ensemble(o.ContenuTitre, impTitreAvecNom));
  CocherCaseSansEvenement(*CheckBoxTitreDate, Ensemble(o.ContenuTitre, impTitreAvecDate));
  CocherCaseSansEvenement(*CheckBoxTitreNumeroSemaine, Ensemble(o.ContenuTitre, impTitreAvecNumeroSemaine));
  CocherCaseSansEvenement(*CheckBoxTitrePeriodesCalendrier, Ensemble(o.ContenuTitre, impTitreAvecPeriodesCalendrier));
  CocherCaseSansEvenement(*CheckBoxTitreLibelleLong, Ensemble(o.ComplementTitre, impTitreAvecLibelleLong));
  CocherCaseSansEvenement(*CheckBoxTitreCivilite, Ensemble(o.ComplementTitre, impTitreAvecCivilite));
  CocherCaseSansEvenement(*CheckBoxTitrePrenom, Ensemble(o.ComplementTitre, impTitreAvecPrenom));
  CocherCaseSansEvenement(*CheckBoxTitreCapacite, Ensemble(o.ComplementTitre, impTitreAvecCapacite));
  CheckBoxTitreCivilite->setEnabled(CheckBoxTitreNom->isChecked());
  CheckBoxTitrePrenom->setEnabled(CheckBoxTitreNom->isChecked());
  AfficherIndisponibilites(g);
  HorairesEnLignes = g.HorairesEnLignes;
  (HorairesEnLignes ? RadioButtonJoursColonneHeuresLigne : RadioButtonJoursLigneHeureColonne)->setChecked(true);
  (r.Orientation == poPortrait ? RadioButtonPortrait : RadioButtonPaysage)->setChecked(true);
  EditPiedGrille->setText(platform::VersQString(o.PiedGrilles));
  CocherRadioSansEvenement(*RadiosDisposition[std::min<int>(o.GrilleAImprimer, 4)], true);
  CocherCaseSansEvenement(*CheckBoxCalendrierBasPage, o.AvecPeriodesCalendrierEnBasPage);
  CocherCaseSansEvenement(*CheckBoxLibSemaineEnNumero, o.AvecLibelleSemaineEnNumero);
  // Working values.
  NbGrillesParPage = std::max(1, o.NbGrillesMaxParPage);
  NbLignesParGrille = std::max(1, o.NbLignesParGrille);
  SautPageChaqueRessource = o.AutoriserSautPageAnticipe;
  RepeterMemeGrille = o.AutoriserRepetitionGrilles;
  MaximiserGrilles = o.OptimiserNbGrillesParPage;
  MaximiserLignes = o.OptimiserNbLignesParPage;
  IgnorerPlagesSansCours = g.SeulementHorairesUtiles;
  IgnorerGrillesSansCours = o.IgnorerGrillesVides;
  IgnorerSemainesSansCours = g.SeulementTranchesUtiles && o.GrilleAImprimer == impUneLigneParSemaine;
  IgnorerJoursSansCours = g.SeulementTranchesUtiles && o.GrilleAImprimer == impUneGrilleParMois;
  ContenuTitre = o.ContenuTitre;
  CocherCaseSansEvenement(*CheckBoxSautPageChaqueRessource, SautPageChaqueRessource);
  CocherCaseSansEvenement(*CheckBoxRepeterMemeGrille, RepeterMemeGrille);
  CocherCaseSansEvenement(*CheckBoxMaximiserGrille, MaximiserGrilles);
  CocherCaseSansEvenement(*CheckBoxMaximiserLigne, MaximiserLignes);
  CocherCaseSansEvenement(*CheckBoxPlagesUtiles, IgnorerPlagesSansCours);
  CocherCaseSansEvenement(*CheckBoxDomainesSansCours, IgnorerGrillesSansCours);
  CocherCaseSansEvenement(*CheckBoxSemaineSansCours, IgnorerSemainesSansCours);
  CocherCaseSansEvenement(*CheckBoxJoursSansCours, IgnorerJoursSansCours);
  // Fonts.
  AfficherPolice(OptionsImp().Police);
  DeriverPolices();
  CocherCaseSansEvenement(*CheckBoxLignesGrille, g.QuadrillerFond);
  CocherCaseSansEvenement(*CheckBoxLignesDemiPension, g.DemiPension);
  CocherCaseSansEvenement(*CheckBoxCadreJours, g.EncadrerTranches);
  CocherCaseSansEvenement(*CheckBoxCadreHoraires, g.EncadrerHoraires);
  AfficherCouleurs();
  (o.HorairesAffiches == impHorairesDansCours ? RadioButtonHorairesCours : RadioButtonHorairesGrille)->setChecked(true);
  RenvoisParBloc = OptionsImp().EstRenvoisParBloc;
  AfficherRenvoisParBloc();
  GestionRenvois = OptionsImp().GestionRenvois;
  AfficherGestionRenvois();
  for (int b = 0; b < 9; ++b) CocherCaseSansEvenement(*CasesFiltre[b], Ensemble(o.FiltreCours, b));
  if (Ensemble(o.FiltreCours, impRegrouperRessourcesMemeDiplome))
    o.FiltreCours = static_cast<uint16_t>(ElementEnsemble(impAvecDiplomePourDiplome) | ElementEnsemble(impRegrouperRessourcesMemeDiplome));
  affichageEnCours_ = false;
  AfficherChoix();
  if (genreSource_ == kGenreGroupe) {
    CocherCaseSansEvenement(*CheckBoxListeComposant, o.AvecCompositionRegroupements);
    CocherCaseSansEvenement(*CasesFiltre[7], Ensemble(o.FiltreCours, impAvecComposantesPourRegroupements));
  }
  if (genreSource_ == kGenreEnseignant) {
    CocherCaseSansEvenement(*CheckBoxImprimerRecapitulatifDuvane, o.AvecRecapitulatifDuvanePourProf);
    CocherCaseSansEvenement(*CheckBoxAvecCumulDebutAnnee, o.AvecCumulDebutAnneePourProf);
  }
  AfficherImprimante();
}

void TFicheImpressionEmploi::AfficherImprimante() {
  AfficherGroupeImprimante(*Rapport_, *LabelNomImprimante, ModeWeb ? nullptr : EditNbCopies, *CheckBoxCopiesTriees,
                           *ComboBoxFormatPapier);
  MettreAJourApercu();
}

void TFicheImpressionEmploi::BtnConfigurerImprimanteClick() {
  bool formatChange = false;
  if (ChoisirImprimante(this, *Rapport_, formatChange) && formatChange)
    for (int c = 0; c < 4; ++c) EcrireMarge(c, 1.0L);
  AfficherImprimante();
}

void TFicheImpressionEmploi::EditNbCopiesChange() { LireNombreCopies(*EditNbCopies, Rapport_->Options().NbCopies); }

void TFicheImpressionEmploi::DefinirNombreCopies(int32_t n) { DefinirCopies(*EditNbCopies, *Rapport_, n); }

long double& TFicheImpressionEmploi::Marge(int cote) { return MargeDuCote(Rapport_->Options(), cote); }

void TFicheImpressionEmploi::EcrireMarge(int cote, long double valeur) {
  Marge(cote) = valeur;
  PanelMarge(cote)->setText(Cm(valeur));
}

void TFicheImpressionEmploi::MargeSaisie(int cote) {
  const long double limite =
      planning_ ? LimiteMargeSelonAxe(cote, Rapport_->LargeurPapier, Rapport_->HauteurPapier,
                                      Rapport_->Options().Orientation == poLandscape)
                : LimiteMarges(Rapport_->LargeurPapier, Rapport_->HauteurPapier);
  if (SaisirMarge(*PanelMarge(cote), Marge(cote), Marge(cote ^ 1), limite)) MettreAJourApercu();
}

void TFicheImpressionEmploi::TitreClick(QCheckBox* c) {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  // A title always keeps the code, the name or the long label.
  const bool libelleLong = !CheckBoxTitreLibelleLong->isHidden() && CheckBoxTitreLibelleLong->isChecked();
  if (c == CheckBoxTitreCode && !c->isChecked() && !libelleLong) CocherCaseSansEvenement(*CheckBoxTitreNom, true);
  if (c == CheckBoxTitreNom && !c->isChecked() && !libelleLong) CocherCaseSansEvenement(*CheckBoxTitreCode, true);
  if (c == CheckBoxTitreLibelleLong && !c->isChecked() && !CheckBoxTitreCode->isChecked() && !CheckBoxTitreNom->isChecked())
    CocherCaseSansEvenement(*CheckBoxTitreNom, true);
  const std::pair<QCheckBox*, int> contenu[] = {{CheckBoxTitreCode, impTitreAvecCode},
                                                {CheckBoxTitreNom, impTitreAvecNom},
                                                {CheckBoxTitreDate, impTitreAvecDate},
                                                {CheckBoxTitreNumeroSemaine, impTitreAvecNumeroSemaine},
                                                {CheckBoxTitrePeriodesCalendrier, impTitreAvecPeriodesCalendrier}};
  for (const auto& [b, n] : contenu) Basculer(ContenuTitre, n, b->isChecked());
  o.ContenuTitre = ContenuTitre;
  const std::pair<QCheckBox*, int> complement[] = {{CheckBoxTitreLibelleLong, impTitreAvecLibelleLong},
                                                   {CheckBoxTitreCivilite, impTitreAvecCivilite},
                                                   {CheckBoxTitrePrenom, impTitreAvecPrenom},
                                                   {CheckBoxTitreCapacite, impTitreAvecCapacite}};
  for (const auto& [b, n] : complement) Basculer(o.ComplementTitre, n, b->isChecked());
  CheckBoxTitreCivilite->setEnabled(CheckBoxTitreNom->isChecked());
  CheckBoxTitrePrenom->setEnabled(CheckBoxTitreNom->isChecked());
  CheckBoxTitrePeriodesCalendrier->setEnabled(CheckBoxTitreDate->isChecked() || CheckBoxTitreNumeroSemaine->isChecked());
}

// ---- Colours, fonts, footnotes ------------------------------------------------------------------

void TFicheImpressionEmploi::AfficherCouleurs() {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  const bool sites = SitesDeLaBase().SitesActifs();
  RadioButtonFondCouleurSite->setVisible(sites);
  RadioButtonTexteCouleurSite->setVisible(sites);
  if (!sites && o.CouleurCours == impCouleurFondSite) o.CouleurCours = impCouleurFondMatiere;
  if (!sites && o.CouleurCours == impCouleurTexteSite) o.CouleurCours = impCouleurTexteMatiere;
  const uint8_t c = o.CouleurCours;
  const bool fond = c == 1 || c == 3 || c == 4 || c == 6, texte = c == 2 || c == 5 || c == 7;
  for (QRadioButton* r : {RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie, RadioButtonFondCouleurSite,
                          RadioButtonFondCouleurUni})
    r->setEnabled(fond);
  PanelCouleurFondUni->setEnabled(fond);
  PanelCouleurFondUni->setStyleSheet(QStringLiteral("background-color: %1").arg(platform::VersQColor(o.RenduGrille.CouleurCoursUni).name()));
  for (QRadioButton* r : {RadioButtonTexteCouleurMatiere, RadioButtonTexteCouleurTypologie, RadioButtonTexteCouleurSite})
    r->setEnabled(texte);
  (fond ? RadioButtonFondCouleur : texte ? RadioButtonTexteCouleur : RadioButtonCouleurAucune)->setChecked(true);
  QRadioButton* sous[] = {nullptr, RadioButtonFondCouleurMatiere, RadioButtonTexteCouleurMatiere, RadioButtonFondCouleurUni,
                          RadioButtonFondCouleurTypologie, RadioButtonTexteCouleurTypologie, RadioButtonFondCouleurSite,
                          RadioButtonTexteCouleurSite};
  if (c >= 1 && c <= 7) sous[c]->setChecked(true);
  MettreAJourApercu();
}

void TFicheImpressionEmploi::ChangerCouleur() {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  if (RadioButtonCouleurAucune->isChecked()) {
    o.CouleurCours = impCouleurSans;
  } else if (RadioButtonFondCouleur->isChecked()) {
    o.CouleurCours = RadioButtonFondCouleurUni->isChecked()         ? impCouleurFondUni
                     : RadioButtonFondCouleurTypologie->isChecked() ? impCouleurFondTypologie
                     : RadioButtonFondCouleurSite->isChecked()      ? impCouleurFondSite
                                                                    : impCouleurFondMatiere;
  } else {
    o.CouleurCours = RadioButtonTexteCouleurTypologie->isChecked() ? impCouleurTexteTypologie
                     : RadioButtonTexteCouleurSite->isChecked()    ? impCouleurTexteSite
                                                                   : impCouleurTexteMatiere;
  }
  AfficherCouleurs();
}

TRenduCoursTS& TFicheImpressionEmploi::Rendu() { return OptionsEmploi().Rendu(); }

void TFicheImpressionEmploi::DeriverPolices() { DeriverPolicesImpression(OptionsImp(), OptionsEmploi()); }

void TFicheImpressionEmploi::AfficherRenvoisParBloc() {
  if (RepeterMemeGrille) {
    CocherCaseSansEvenement(*CheckBoxRenvoisParBloc, true);
    OptionsImp().EstRenvoisParBloc = true;
  } else {
    CocherCaseSansEvenement(*CheckBoxRenvoisParBloc, RenvoisParBloc);
    OptionsImp().EstRenvoisParBloc = RenvoisParBloc;
  }
}

void TFicheImpressionEmploi::AfficherGestionRenvois() {
  const bool ligne = OptionsEmploi().EstUneLigneParSemaine();
  // The weekly planning offers footnotes under each grid by its stored grids per page alone.
  const bool sousGrille = RenvoisSousGrillePossibles(ligne && !planning_, NbGrillesParPage);
  RadioButtonRenvoisGrille->setEnabled(sousGrille);
  LabelInfoNbLignesSousGrille->setEnabled(sousGrille);
  LabelInfoNbLignesSousGrille->setText(platform::VersQString(
      "(" + Tr("EcrImpressionEmploiMax") + " " + std::to_string((ligne && !planning_) || NbGrillesParPage == 1 ? 3 : 2) + " " +
      Tr("EcrImpressionEmploiLignes") + ")"));
  if (!sousGrille && GestionRenvois == impRenvoisSousBloc) GestionRenvois = impRenvoisApresPage;
  if (ModeWeb) GestionRenvois = impRenvoisApresPage;
  CheckBoxRenvoisParBloc->setEnabled(!RepeterMemeGrille && GestionRenvois != impRenvoisAucun && NbGrillesParPage > 1);
  const bool cumulesPossibles =
      !((CheckBoxRenvoisParBloc->isChecked() && !ligne) ||
        (!CheckBoxRepeterMemeGrille->isHidden() && CheckBoxRepeterMemeGrille->isEnabled() && CheckBoxRepeterMemeGrille->isChecked()));
  RadioButtonRenvoisCumules->setEnabled(cumulesPossibles);
  if (!cumulesPossibles && GestionRenvois == impRenvoisCumulesALaFin) GestionRenvois = impRenvoisApresPage;
  QRadioButton* r = GestionRenvois == impRenvoisSousBloc        ? RadioButtonRenvoisGrille
                    : GestionRenvois == impRenvoisApresPage     ? RadioButtonRenvoisPage
                    : GestionRenvois == impRenvoisCumulesALaFin ? RadioButtonRenvoisCumules
                                                                : RadioButtonRenvoisAucun;
  CocherRadioSansEvenement(*r, true);
}

// ---- Layout ------------------------------------------------------------------------------------

void TFicheImpressionEmploi::DispositionClick(TypeGrilleImprimer grille) {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  uint8_t bits = 0;
  if (grille == impUneLigneParSemaine && o.GrilleAImprimer != grille) {
    if (VisibleDansOnglet(OptionsDuvane) && CheckBoxImprimerRecapitulatifDuvane->isChecked()) bits |= 1u << 4;
    if (VisibleDansOnglet(OptionsRegroupement) && CheckBoxListeComposant->isChecked()) bits |= 1u << 7;
    if (VisibleDansOnglet(CheckBoxTitrePeriodesCalendrier) && CheckBoxTitrePeriodesCalendrier->isChecked()) bits |= 1u << 1;
    if (VisibleDansOnglet(CheckBoxRenvoisParBloc) && CheckBoxRenvoisParBloc->isChecked()) bits |= 1u << 2;
  } else if (grille == impUneGrilleParMois && o.GrilleAImprimer != grille) {
    if (VisibleDansOnglet(CheckBoxTitreNumeroSemaine) && CheckBoxTitreNumeroSemaine->isChecked()) bits |= 1u << 0;
    if (VisibleDansOnglet(CheckBoxTitrePeriodesCalendrier) && CheckBoxTitrePeriodesCalendrier->isChecked()) bits |= 1u << 1;
  }
  o.GrilleAImprimer = grille;
  CocherRadioSansEvenement(*RadiosDisposition[grille], true);
  ConstruireArbreInfosCours();
  DisposerOngletDisposition();
  Visualisation1->SetTypeDessin(grille <= impUneGrilleParSemaine ? TTypeDessin::EmploiDuTemps : TTypeDessin::ListeORZ);
  MettreAJourApercu();
  if (bits != 0) SignalerOptionsIncompatibles(bits);
}

void TFicheImpressionEmploi::ComboBoxNombreGrilleParPageChange() {
  const int32_t valeur = ComboBoxNombreGrilleParPage->currentData().toInt();
  if (valeur <= 0) return;
  if (OptionsEmploi().EstUneLigneParSemaine()) {
    NbLignesParGrille = valeur;
    CheckBoxMaximiserLigne->setEnabled(valeur > 1);
  } else {
    uint8_t bits = 0;
    if (NbGrillesParPage <= 3 && valeur > 3 && RadioButtonRenvoisGrille->isEnabled() && RadioButtonRenvoisGrille->isChecked())
      bits |= 1u << 3;
    if (NbGrillesParPage == 1 && valeur > 1) {
      if (VisibleDansOnglet(OptionsDuvane) && CheckBoxImprimerRecapitulatifDuvane->isChecked()) bits |= 1u << 4;
      if (VisibleDansOnglet(OptionsRegroupement) && CheckBoxListeComposant->isChecked()) bits |= 1u << 7;
    }
    if (bits != 0) SignalerOptionsIncompatibles(bits);
    NbGrillesParPage = valeur;
  }
  DisposerOngletDisposition();
  MettreAJourApercu();
}

void TFicheImpressionEmploi::DisposerOngletDisposition() {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  const bool ligne = o.GrilleAImprimer == impUneLigneParSemaine, mois = o.GrilleAImprimer == impUneGrilleParMois;
  const bool diplomeOuEleve = genreSource_ == kGenreClasse || genreSource_ == kGenreEleveGrille;
  RadioButtonJoursColonneHeuresLigne->setText(T(ligne ? "EcrImpressionEmploiSemainesColHeuresLigne" : "EcrImpressionEmploiJoursColHeuresLigne"));
  RadioButtonJoursLigneHeureColonne->setText(T(ligne ? "EcrImpressionEmploiSemainesLigneHeuresCol" : "EcrImpressionEmploiJoursLigneHeuresCol"));
  if (ligne) {
    LabelNombreParPage->setText(Etiquette("EcrImpressionEmploiNbreLignesParPage"));
    CheckBoxRepeterMemeGrille->setText(T("EcrImpressionEmploiRepeterMemeListe"));
    CheckBoxMaximiserLigne->setText(T(HorairesEnLignes ? "EcrImpressionEmploiMaximiserTailleColonnes" : "EcrImpressionEmploiMaximiserTailleLignes"));
    CheckBoxCadreJours->setText(T("EcrImpressionEmploiEncadrerSemaines"));
  } else if (mois) {
    LabelNombreParPage->setText(Etiquette("EcrImpressionEmploiNbreTableauxParPage"));
    CheckBoxRepeterMemeGrille->setText(T("EcrImpressionEmploiRepeterMemeTableau"));
    CheckBoxCadreJours->setText(T("EcrImpressionEmploiEncadrerDates"));
  } else {
    LabelNombreParPage->setText(Etiquette("EcrImpressionEmploiNbreGrillesParPage"));
    CheckBoxRepeterMemeGrille->setText(T("EcrImpressionEmploiRepeterMemeGrille"));
    CheckBoxDomainesSansCours->setText(T(o.GrilleAImprimer == impUneGrilleParSemaine ? "EcrImpressionEmploiIgnorerSemainesSansCours"
                                                                                    : "EcrImpressionEmploiIgnorerGrillesSansCours"));
    CheckBoxCadreJours->setText(T("EcrImpressionEmploiEncadrerJours"));
  }
  const bool repetition = CheckBoxRepeterMemeGrille->isChecked();
  if (ligne) {
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxSautPageChaqueRessource, CheckBoxPlagesUtiles, CheckBoxJoursSansCours,
                                                      CheckBoxDomainesSansCours, CheckBoxCalendrierBasPage, CheckBoxMaximiserGrille,
                                                      CheckBoxTitrePeriodesCalendrier, CheckBoxRepeterMemeGrille,
                                                      CheckBoxRenvoisParBloc, CheckBoxCadreHoraires})
      w->hide();
    CheckBoxSemaineSansCours->show();
    CheckBoxSemaineSansCours->setEnabled(true);
    CheckBoxMaximiserLigne->show();
    CheckBoxMaximiserLigne->setEnabled(NbLignesParGrille > 1);
    CheckBoxTitreNumeroSemaine->show();
    CheckBoxLibSemaineEnNumero->show();
    CheckBoxImprimerRecapitulatifDuvane->setEnabled(false);
    CheckBoxAvecCumulDebutAnnee->setEnabled(false);
  } else {
    CheckBoxTitreNumeroSemaine->setVisible(!mois);
    CheckBoxJoursSansCours->setVisible(mois);
    CheckBoxSemaineSansCours->hide();
    CheckBoxDomainesSansCours->setVisible(!mois);
    CheckBoxRepeterMemeGrille->show();
    CheckBoxRenvoisParBloc->show();
    CheckBoxMaximiserGrille->show();
    CheckBoxMaximiserLigne->hide();
    CheckBoxSautPageChaqueRessource->show();
    CheckBoxRepeterMemeGrille->setEnabled(NbGrillesParPage > 1);
    CheckBoxMaximiserGrille->setEnabled(NbGrillesParPage >= 2 && !repetition);
    CheckBoxSautPageChaqueRessource->setEnabled(NbGrillesParPage >= 2 && !repetition);
    CheckBoxPlagesUtiles->show();
    CheckBoxLibSemaineEnNumero->hide();
    CheckBoxImprimerRecapitulatifDuvane->setEnabled(true);
    CheckBoxAvecCumulDebutAnnee->setEnabled(CheckBoxImprimerRecapitulatifDuvane->isChecked());
    CheckBoxTitrePeriodesCalendrier->setVisible(diplomeOuEleve && !mois);
    CheckBoxCalendrierBasPage->setVisible(diplomeOuEleve);
    CheckBoxCalendrierBasPage->setEnabled(NbGrillesParPage == 1);
    CheckBoxCadreHoraires->show();
  }
  // The per-page list.
  ComboBoxNombreGrilleParPage->clear();
  const int32_t courant = ligne ? NbLignesParGrille : NbGrillesParPage;
  int choisi = -1;
  for (int32_t n : ValeursParPage(ligne)) {
    if (n == courant) choisi = ComboBoxNombreGrilleParPage->count();
    ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
  }
  ComboBoxNombreGrilleParPage->setCurrentIndex(choisi);
  LabelPlagesSansCoursIgnorees->setVisible(CheckBoxPlagesUtiles->isHidden());
  OptionsDuvane->setVisible(genreSource_ == kGenreEnseignant && !ligne && NbGrillesParPage == 1);
  OptionsRegroupement->setVisible(genreSource_ == kGenreGroupe && !ligne && NbGrillesParPage == 1);
  // The period: weeks, or the months for one table per month.
  DomaineImp->setEnabled(!mois);
  DomaineImp->SetAfficherTotal(!mois);
  platform::Police bandeMois = DomaineImp->FontInfosMois();
  bandeMois.Couleur = mois ? platform::clGray : platform::clBlack;
  DomaineImp->SetFontInfosMois(bandeMois);
  DomaineMoisImp->setVisible(mois);
  PanelCompteurMois->setVisible(mois);
  PanelCompteurMois->setText(QString::number(TMethodesDomaine::NombreMois(DomaineMoisImp->Mois())));
  if (!CheckBoxTitrePeriodesCalendrier->isHidden())
    CheckBoxTitrePeriodesCalendrier->setEnabled(CheckBoxTitreDate->isChecked() || CheckBoxTitreNumeroSemaine->isChecked());
  AfficherGestionRenvois();
  MasquerModeWeb();
  MasquerHorsPlanning();
  RelireCases();
}

void TFicheImpressionEmploi::ForcerOptionsPlanning() {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  o.GrilleAImprimer = impUneLigneParSemaine;
  o.AutoriserSautPageAnticipe = true;
  o.AutoriserRepetitionGrilles = false;
  o.AvecPeriodesCalendrierEnBasPage = false;
  o.ContenuTitre = static_cast<uint8_t>(o.ContenuTitre & ~ElementEnsemble(impTitreAvecPeriodesCalendrier));
}

// What the weekly planning does not have: the other layouts and their options, the months.
void TFicheImpressionEmploi::MasquerHorsPlanning() {
  if (!planning_) return;
  for (QWidget* w : std::initializer_list<QWidget*>{
           RadiosDisposition[0], RadiosDisposition[1], RadiosDisposition[2], RadiosDisposition[3], RadiosDisposition[4],
           CheckBoxCadreHoraires, CheckBoxSautPageChaqueRessource, CheckBoxMaximiserGrille, CheckBoxRepeterMemeGrille,
           CheckBoxCalendrierBasPage, CheckBoxJoursSansCours, CheckBoxDomainesSansCours, CheckBoxLibSemaineEnNumero,
           CheckBoxPlagesUtiles, CheckBoxTitrePeriodesCalendrier, OptionsDuvane, OptionsRegroupement,
           CheckBoxRenvoisParBloc, DomaineMoisImp, PanelCompteurMois, PanelNomRessourceCoursCourant})
    w->hide();
  LabelPlagesSansCoursIgnorees->show();
  RadioButtonRenvoisCumules->setEnabled(true);
}

void TFicheImpressionEmploi::MasquerModeWeb() {
  if (!ModeWeb) return;
  for (QWidget* w : std::initializer_list<QWidget*>{
           GroupBoxImprimante, LabelNombreCopie, LabelNom, LabelFormat, CheckBoxCopiesTriees, BtnConfigurerImprimante,
           GroupBoxMarges, LabelMargeGauche, LabelMargeDroite, LabelMargeHaut, LabelMargeBas, GroupBoxEntete,
           CheckBoxEnteteDate, CheckBoxEntetePage, CheckBoxEnteteBase, LabelPourUnRegroupement, CasesFiltre[7],
           OptionsRegroupement, CheckBoxListeComposant, CheckBoxCalendrierBasPage, CheckBoxSautPageChaqueRessource,
           CheckBoxMaximiserGrille, CheckBoxMaximiserLigne, CheckBoxRepeterMemeGrille, GroupBoxRenvois,
           RadioButtonRenvoisAucun, RadioButtonRenvoisGrille, RadioButtonRenvoisPage, RadioButtonRenvoisCumules})
    w->hide();
  const bool ligne = OptionsEmploi().EstUneLigneParSemaine();
  LabelNombreParPage->setVisible(ligne);
  ComboBoxNombreGrilleParPage->setVisible(ligne);
}

void TFicheImpressionEmploi::RelireCases() {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  if (o.GrilleAImprimer != impUneGrilleParMois) {
    if (CheckBoxTitreNumeroSemaine->isChecked()) Basculer(ContenuTitre, impTitreAvecNumeroSemaine, true);
    if (CheckBoxTitrePeriodesCalendrier->isChecked()) Basculer(ContenuTitre, impTitreAvecPeriodesCalendrier, true);
    MaximiserLignes = CheckBoxMaximiserLigne->isChecked();
  }
  if (o.GrilleAImprimer != impUneLigneParSemaine) {
    IgnorerPlagesSansCours = CheckBoxPlagesUtiles->isChecked();
    SautPageChaqueRessource = CheckBoxSautPageChaqueRessource->isChecked();
    RepeterMemeGrille = CheckBoxRepeterMemeGrille->isChecked();
    if (!RepeterMemeGrille) RenvoisParBloc = CheckBoxRenvoisParBloc->isChecked();
    MaximiserGrilles = CheckBoxMaximiserGrille->isChecked();
    if (CheckBoxTitrePeriodesCalendrier->isChecked()) Basculer(ContenuTitre, impTitreAvecPeriodesCalendrier, true);
  }
  Rendu().Elements[eciDateSeance].Actif = AvecDateSeance;
}

void TFicheImpressionEmploi::MettreAJourApercu() {
  if (Visualisation1 == nullptr || Rapport_ == nullptr) return;
  TOptionsImprimableEmploi& o = OptionsEmploi();
  std::vector<std::string> items;
  if (o.GrilleAImprimer == impUneLigneParSemaine) {
    for (int32_t i = 1; i <= NbLignesParGrille; ++i) items.push_back("S " + std::to_string(i));
  } else if (o.GrilleAImprimer == impUneGrilleParMois) {
    for (int32_t i = 1; i <= 31; ++i) items.push_back("J " + std::to_string(i));
  } else {
    items = JoursApercu(o.RenduGrille);
  }
  ApercuGrilles(*Visualisation1, *Rapport_, o, items, o.GrilleAImprimer == impUneLigneParSemaine ? 1 : NbGrillesParPage,
                HorairesEnLignes, !ModeWeb);
  const uint8_t c = o.CouleurCours;
  Visualisation1->SetCouleurCoursTemoin(c == 0                         ? TypeCouleurCoursPrevi::PreviCouleurSans
                                        : c == 3                       ? TypeCouleurCoursPrevi::PreviCouleurFondUni
                                        : c == 1 || c == 4 || c == 6   ? TypeCouleurCoursPrevi::PreviCouleurFondMatiere
                                                                       : TypeCouleurCoursPrevi::PreviCouleurTexteMatiere);
  Visualisation1->SetHorairesAffiches(o.HorairesAffiches == impHorairesDansCours ? TypeAffichageHorairesPrevi::PreviHorairesDansCours
                                                                                 : TypeAffichageHorairesPrevi::PreviHorairesSurGrille);
  Visualisation1->update();
}

// ---- Course-information tree -------------------------------------------------------------------

void TFicheImpressionEmploi::ConstruireArbreInfosCours() {
  TVCLTreeControl& t = *VCLTreeControl1;
  t.Vider();
  const uint8_t g = genreSource_;
  auto noeud = [&](TNoeudArbre* parent, uint8_t genre, bool coche, int cle) {
    return t.AjouterNoeud(parent, genre, coche, Tr(kClesInfosCours[cle]), cle);
  };
  TNoeudArbre* n = noeud(nullptr, 1, true, 0);
  noeud(n, 0, false, 1);
  noeud(n, 0, true, 2);
  noeud(n, 0, false, 3);
  if (g != kGenreEnseignant) {
    n = noeud(nullptr, 1, true, 4);
    noeud(n, 0, false, 5);
    TNoeudArbre* nom = noeud(n, 0, true, 6);
    noeud(nom, 1, false, 8);
    noeud(nom, 1, false, 7);
  }
  if (g != kGenreGroupe) {
    n = noeud(nullptr, 1, false, 23);
    noeud(n, 0, false, 24);
    noeud(n, 0, true, 25);
  }
  if (g != kGenreClasse) {
    n = noeud(nullptr, 1, true, 9);
    noeud(n, 0, false, 10);
    noeud(n, 0, true, 11);
    noeud(n, 0, false, 12);
  }
  n = noeud(nullptr, 1, false, 13);
  noeud(n, 0, false, 14);
  noeud(n, 0, true, 15);
  n = noeud(nullptr, 1, false, 16);
  noeud(n, 0, false, 17);
  noeud(n, 0, true, 18);
  if (g != kGenreSalle) {
    n = noeud(nullptr, 1, true, 19);
    noeud(n, 0, false, 20);
    noeud(n, 0, true, 21);
    noeud(n, 0, false, 22);
  }
  if (SitesDeLaBase().SitesActifs()) noeud(nullptr, 1, false, 26);
  if (OptionsEmploi().GrilleAImprimer == impUneGrillePourPeriode) noeud(nullptr, 1, false, 30);
  if (g == kGenreEnseignant || g == kGenreClasse || g == kGenreSalle) {
    const char* autres = g == kGenreEnseignant ? "SupConstEnseignants" : g == kGenreClasse ? "SupConstDiplomes1" : "SupConstSalles";
    n = t.AjouterNoeud(nullptr, 1, false, Tr("EcrImpressionEmploiAutres") + " " + Tr(autres), 31);
    noeud(n, 0, false, 32);
    TNoeudArbre* nom = noeud(n, 0, true, 33);
    if (g == kGenreEnseignant) {
      noeud(nom, 1, false, 35);
      noeud(nom, 1, false, 34);
    } else {
      noeud(n, 0, false, 36);
    }
  }
  noeud(nullptr, 1, false, 27);
  noeud(nullptr, 1, false, 28);
  noeud(nullptr, 1, false, 29);
  // Ticked from the options.
  TRenduCoursTS& r = Rendu();
  AvecDateSeance = r.Elements[eciDateSeance].Actif;
  for (int cle = 0; cle < kNombreInfosCours; ++cle) {
    const CibleNoeud c = kCiblesNoeuds[cle];
    bool valeur;
    if (c.Element < 0) valeur = AvecDateSeance;
    else if (c.Forme < 0) valeur = r.Elements[c.Element].Actif;
    else valeur = Ensemble(*EnsembleElement(r, c.Element), c.Forme);
    // A group's one box stays ticked: only a ticked member is applied.
    if (c.Forme >= 0 && !valeur && c.Forme != impAffProfCivilite && c.Forme != impAffProfPrenom) continue;
    t.Cocher(cle, valeur);
  }
  if (t.topLevelItemCount() > 0) t.setCurrentItem(t.topLevelItem(0));
}

void TFicheImpressionEmploi::AppliquerNoeudInfosCours(int cle, bool valeur) {
  const CibleNoeud c = kCiblesNoeuds[cle];
  TRenduCoursTS& r = Rendu();
  if (c.Element < 0) AvecDateSeance = valeur;
  else if (c.Forme < 0) r.Elements[c.Element].Actif = valeur;
  else Basculer(*EnsembleElement(r, c.Element), c.Forme, valeur);
}

void TFicheImpressionEmploi::VCLTreeControl1MouseUp() {
  for (int cle = 0; cle < kNombreInfosCours; ++cle)
    AppliquerNoeudInfosCours(cle, VCLTreeControl1->EstActif(cle) && VCLTreeControl1->EstCoche(cle));
}

void TFicheImpressionEmploi::showEvent(QShowEvent* e) {
  ConstruireArbreInfosCours();
  resize(754, 548);
  controls::TFicheModale::showEvent(e);
}

// ---- Running a target --------------------------------------------------------------------------

void TFicheImpressionEmploi::PreparerJob(uint8_t cible) {
  TOptionsRapport& r = Rapport_->Options();
  TOptionsImprimableEmploi& o = OptionsEmploi();
  TRenduGrille& g = o.RenduGrille;
  const bool ligne = o.GrilleAImprimer == impUneLigneParSemaine;
  r.NbRepetitionsPourMassicotage = RepeterMemeGrille && !ligne ? NbGrillesParPage : 1;
  OptionsImp().GestionRenvois = GestionRenvois;
  o.NumeroCalendrier = SemainesCalendaires;
  o.Rendu().InsertSessions = InsertSessions;
  o.Rendu().Elements[eciDateSeance].Actif = AvecDateSeance && o.GrilleAImprimer == impUneGrillePourPeriode;
  o.NbMinTranchesFantomes = 0;
  g.NbMinTranchesFantomes = 0;
  if (ligne) {
    o.NbGrillesMaxParPage = 1;
    o.NbLignesParGrille = NbLignesParGrille;
    o.AutoriserRepetitionGrilles = false;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = false;
    o.OptimiserNbLignesParPage = MaximiserLignes;
    if (!MaximiserLignes) g.NbMinTranchesFantomes = NbLignesParGrille;
    g.SeulementHorairesUtiles = true;
    g.IgnorerLegendesHorairesSiGrilleVide = true;
    g.SeulementTranchesUtiles = IgnorerSemainesSansCours;
    o.ContenuTitre = static_cast<uint8_t>(ContenuTitre & ~ElementEnsemble(impTitreAvecPeriodesCalendrier));
  } else {
    const bool mois = o.GrilleAImprimer == impUneGrilleParMois;
    o.NbGrillesMaxParPage = r.NbRepetitionsPourMassicotage < 2 ? NbGrillesParPage : 1;
    if (!mois) o.IgnorerGrillesVides = IgnorerGrillesSansCours;
    if (NbGrillesParPage > 1) {
      o.AutoriserRepetitionGrilles = RepeterMemeGrille;
      o.AutoriserSautPageAnticipe = SautPageChaqueRessource && !RepeterMemeGrille;
      o.OptimiserNbGrillesParPage = MaximiserGrilles && !RepeterMemeGrille;
    }
    o.OptimiserNbLignesParPage = false;
    g.SeulementHorairesUtiles = IgnorerPlagesSansCours;
    g.IgnorerLegendesHorairesSiGrilleVide = false;
    o.ContenuTitre = ContenuTitre;
    if (mois) {
      g.SeulementTranchesUtiles = IgnorerJoursSansCours;
      o.ContenuTitre = static_cast<uint8_t>(o.ContenuTitre & ~(ElementEnsemble(impTitreAvecNumeroSemaine) |
                                                               ElementEnsemble(impTitreAvecPeriodesCalendrier)));
    } else {
      g.SeulementTranchesUtiles = IgnorerPlagesSansCours;
    }
  }
  if (cible == kCibleJobPagesWeb) {
    o.NbGrillesMaxParPage = 1;
    o.AutoriserSautPageAnticipe = true;
    o.AutoriserRepetitionGrilles = false;
    o.OptimiserNbGrillesParPage = false;
  }
}

TSourcePagesRapport SourcePagesEmploi(TImprimableEmploi& p) {
  const TRessourcesGrilles* s = p.SourceGrilles.get();
  TSourcePagesRapport source;
  source.RessourcesDePage = [s](uint32_t page) { return s->RessourcesDeLaPage(page); };
  source.EntreesDePage = [s](uint32_t page) { return s->EntreesDeLaPage(page); };
  source.DomainesDePage = [s](uint32_t page) { return s->PeriodesDeLaPage(page); };
  source.MoisDePage = [s](uint32_t page) { return s->MoisDeLaPage(page); };
  source.ParMois = p.GetOptionsEmploi().GrilleAImprimer == impUneGrilleParMois;
  source.PartiesDePage = [s](uint32_t page) { return s->ListesDeLaPage(page); };
  source.EntreesDeRessource = [s](uint32_t r) { return s->EntreesDeLaRessource(r); };
  source.TableRenvoisHTML = [&p](const std::vector<uint32_t>& entrees, bool avecTitres) {
    std::string html;
    RenvoisEnHtml(p.RenvoisCours, entrees, avecTitres, p.Options().Police, html);
    return html;
  };
  return source;
}

TSourcePagesRapport TFicheImpressionEmploi::SourcePages() { return SourcePagesEmploi(Imprimable()); }

void TFicheImpressionEmploi::ButtonApercuOuImprimerClick(QPushButton* bouton) {
  uint8_t cible;
  if (bouton == ButtonMailer) {
    cible = DemanderOptionsEmail();
    if (cible == 0) return;
  } else if (bouton == ButtonApercu) {
    cible = kCibleJobApercu;
  } else {
    cible = ModeWeb ? kCibleJobPagesWeb : kCibleJobImprimante;
  }
  const std::vector<int32_t> ressources = EntreesDuChoix(ChoixDonnees);
  Imprimable().DefinirIndicesRessources(ressources);
  ExecuterJob(cible, ressources);
}

void TFicheImpressionEmploi::ExecuterJob(uint8_t cible, const std::vector<int32_t>& ressources) {
  TRenduCoursTS& rendu = Rendu();
  const bool salles = genreSource_ == kGenreSalle;
  const TFontStyles styleSauve = rendu.Elements[eciDiplome].Style;
  if (salles) rendu.Elements[eciDiplome].Style = ElementEnsemble(fsItalic);
  StyleDiplomePendantJob = rendu.Elements[eciDiplome].Style;
  PreparerJob(cible);
  static constexpr const char* kTextesCibles[] = {"", "ImpressionMecanismeTxtCibleApercu",
                                                  "ImpressionMecanismeTxtCibleGenerationPageWeb",
                                                  "ImpressionMecanismeTxtCibleImpression",
                                                  "ImpressionMecanismeTxtCibleGenerationEmail"};
  // Whatever happens: the room setting back once the job is over.
  bool termine = false;
  {
    struct Remise {
      TRenduCoursTS& r;
      bool salles;
      TFontStyles style;
      ~Remise() {
        if (salles) r.Elements[eciDiplome].Style = style;
      }
    } remise{rendu, salles, styleSauve};
    termine = ExecuterSousPatience(this, *Rapport_, kTextesCibles[cible], [&] {
      switch (cible) {
        case kCibleJobApercu: Rapport_->Previsualiser(); break;
        case kCibleJobPagesWeb: {
          Rapport_->Generer();
          PagesPubliees = static_cast<TRapportEmploiPublie&>(*Rapport_).Publie;
          break;
        }
        case kCibleJobImprimante: Rapport_->Imprimer(); break;
        case kCibleJobEmail: EnvoyerParEmail(ressources); break;
        default: break;
      }
    });
  }
  if (termine && cible == kCibleJobApercu) {
    TFicheApercuImpression apercu(this);
    apercu.DefinirRapport(Rapport_.get());
    apercu.Cible = ModeWeb ? kCiblePublication : kCibleImpression;
    apercu.exec();
    DefinirNombreCopies(Rapport_->Options().NbCopies);
    const bool fait = apercu.Termine;
    Rapport_->Terminer();
    if (fait) {
      PagesPubliees = apercu.Cible == kCiblePublication;
      done(controls::mrOk);
    }
  } else if (termine) {
    done(controls::mrOk);
  }
  RelireCases();
}

// ---- E-mail target -----------------------------------------------------------------------------

uint8_t TFicheImpressionEmploi::DemanderOptionsEmail() {
  TypeOptionsEmailEmploi options = OptionsEmail;
  if (!CrochetsImpressionEmail.ChoisirOptionsEmail(genreSource_, options, true)) return 0;
  OptionsEmail = options;
  return OptionsEmail[0] != 0 || OptionsEmail[4] != 0 ? kCibleJobEmail : 0;
}

void TFicheImpressionEmploi::EnvoyerParEmail(const std::vector<int32_t>& ressources) {
  TOptionsImprimableEmploi& o = OptionsEmploi();
  std::vector<int32_t> w = ressources;
  if (genreSource_ == kGenreEnseignant) {
    FiltrerEnseignantsParEmail(w, true);
  } else if (genreSource_ == kGenreEleveGrille) {
    std::vector<uint32_t> eleves(w.begin(), w.end());
    FiltrerElevesParEmail(eleves, true);
    w.assign(eleves.begin(), eleves.end());
  }
  if (!w.empty()) {
    Imprimable().DefinirIndicesRessources(w);
    // Each resource on its own page, the footnotes left to the mailer; both put back on every way
    // out, or later prints from the still-open dialog would show marks without their footnotes.
    struct Remise {
      TOptionsImprimableEmploi& o;
      TOptionsImprimable& imp;
      bool saut;
      ~Remise() {
        imp.RenvoisSontDelegues = false;
        o.AutoriserSautPageAnticipe = saut;
      }
    } remise{o, OptionsImp(), o.AutoriserSautPageAnticipe};
    o.AutoriserSautPageAnticipe = true;
    OptionsImp().RenvoisSontDelegues = true;
    const uint8_t legende = GestionRenvois == impRenvoisSousBloc || GestionRenvois == impRenvoisApresPage ? 1
                            : GestionRenvois == impRenvoisCumulesALaFin                                 ? 2
                                                                                                        : 0;
    CrochetsImpressionEmail.MailerEmplois(genreSource_, periode_, OptionsEmail, legende, *Rapport_, SourcePages());
  }
  ImprimerCopiesPapier(ressources);
}

void TFicheImpressionEmploi::ImprimerCopiesPapier(const std::vector<int32_t>& r) {
  TImprimableEmploi& p = Imprimable();
  const uint8_t* enseignants = &OptionsEmail[0];
  const uint8_t* etudiants = &OptionsEmail[4];
  if (genreSource_ == kGenreEnseignant || genreSource_ == kGenreEleveGrille) {
    const uint8_t* opt = genreSource_ == kGenreEnseignant ? enseignants : etudiants;
    if (opt[1] != 1 && opt[1] != 2) return;
    std::vector<int32_t> w = r;
    if (opt[1] == 1) {
      if (genreSource_ == kGenreEnseignant) {
        FiltrerEnseignantsParEmail(w, false);
      } else {
        std::vector<uint32_t> eleves(w.begin(), w.end());
        FiltrerElevesParEmail(eleves, false);
        w.assign(eleves.begin(), eleves.end());
      }
    }
    if (w.empty()) return;
    p.DefinirIndicesRessources(w);
    Rapport_->Imprimer();
    return;
  }
  if (genreSource_ != kGenreClasse) return;
  const std::vector<TypeRessourcesGrille> grilles = RessourcesParGrille(r, OptionsEmploi().FiltreCours);
  const std::string texteSauve = p.TextePied;
  struct Remise {
    TImprimableEmploi& p;
    std::string texte;
    ~Remise() { p.DefinirTextePied(texte); }
  } remise{p, texteSauve};
  auto imprimerPour = [&](const TypeRessourcesGrille& grille, bool texte, const std::string& personne) {
    p.DefinirIndicesRessources({grille.Entree});
    p.DefinirTextePied(texte ? Tr("EcrImpressionEmploiALAttentionDe") + " " + personne : std::string());
    const int32_t copies = Rapport_->Options().NbCopies;
    Rapport_->Options().NbCopies = 1;
    struct Copies {
      TRapport& r;
      int32_t n;
      ~Copies() { r.Options().NbCopies = n; }
    } c{*Rapport_, copies};
    Rapport_->Imprimer();
  };
  if (enseignants[0] != 0 && (enseignants[1] == 1 || enseignants[1] == 2)) {
    for (const TypeRessourcesGrille& grille : grilles) {
      SauverPositionRessources();
      struct Position {
        ~Position() {
          ecrans::LibererEquipePedagogique();
          RestaurerPositionRessources();
        }
      } position;
      ecrans::ConstruireEquipePedagogique(grille.Ressources, false, periode_, false);
      std::vector<uint32_t> equipe;
      for (int32_t i = 1; i <= ecrans::ArticlesEquipePedagogique(); ++i)
        if (const ecrans::TAffichageIntervenant* l = ecrans::LigneEquipePedagogique(i)) equipe.push_back(l->CNumeroProfesseur);
      for (uint32_t prof : equipe) {
        if (AdresseDe(prof) && enseignants[1] != 2) continue;
        imprimerPour(grille, enseignants[2] != 0, LibelleEnseignantDe(prof, false, true, true, " ", true));
      }
    }
  }
  if (etudiants[0] != 0 && (etudiants[1] == 1 || etudiants[1] == 2) && TableEleves != nullptr) {
    for (const TypeRessourcesGrille& grille : grilles) {
      SauverPositionEleves();
      struct Position {
        ~Position() { RestaurerPositionEleves(); }
      } position;
      ecrans::TElevesAffiches liste;
      liste.RemplirElevesDesRessources(grille.Ressources);
      std::vector<uint32_t> eleves = liste.Eleves();
      if (etudiants[1] == 1) FiltrerElevesParEmail(eleves, false);
      for (uint32_t e : eleves) {
        if (!XiAllerA(TableEleves, e)) continue;
        const std::string nom = LireChaineCourte(TableEleves->Nom, 25) + " " + LireChaineCourte(TableEleves->Prenom, 25);
        imprimerPour(grille, etudiants[2] != 0, nom);
      }
    }
  }
}

// ---- Closing -----------------------------------------------------------------------------------

void TFicheImpressionEmploi::done(int resultat) {
  if (!fermetureFaite_) {
    fermetureFaite_ = true;
    NumeroOnglet = PageControl1->currentIndex();
    TOptionsImprimableEmploi& o = OptionsEmploi();
    o.AutoriserRepetitionGrilles = RepeterMemeGrille;
    o.AutoriserSautPageAnticipe = SautPageChaqueRessource;
    o.OptimiserNbGrillesParPage = MaximiserGrilles;
    o.OptimiserNbLignesParPage = MaximiserLignes;
    o.IgnorerGrillesVides = IgnorerGrillesSansCours;
    o.NbGrillesMaxParPage = NbGrillesParPage;
    o.NbLignesParGrille = NbLignesParGrille;
    o.FiltreCours = FiltreCoursCoche();
    o.RenduGrille.HorairesEnLignes = HorairesEnLignes;
    o.RenduGrille.SeulementHorairesUtiles = IgnorerPlagesSansCours;
    o.RenduGrille.SeulementTranchesUtiles = IgnorerSemainesSansCours || IgnorerJoursSansCours;
    OptionsImp().GestionRenvois = GestionRenvois;
    OptionsImp().EstRenvoisParBloc = RenvoisParBloc;
    o.ContenuTitre = ContenuTitre;
    o.Rendu().Elements[eciDateSeance].Actif = AvecDateSeance;
    EcrireProprietes(ArbreReglages());
  }
  controls::TFicheModale::done(resultat);
}

bool PublierEmploisDuTemps(uint8_t genreDonnees, const TypeDomaineHebdomadaire& periode, bool semainesCalendaires,
                           bool insertSessions) {
  TFicheImpressionEmploi fiche(platform::FenetrePrincipale(), periode, semainesCalendaires, false, true, genreDonnees);
  fiche.InsertSessions = insertSessions;
  fiche.exec();
  return fiche.PagesPubliees;
}

}  // namespace velcor::rapports
