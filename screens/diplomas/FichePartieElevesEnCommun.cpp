/*
 * Shows the pairs of parts that have students in common, lets the user settle them, and reports
 * the outcome to the caller. `VerifierPartiesElevesEnCommun` collects the pairs, opens the window
 * if there is something to show and marks the report cancelled unless the window was validated.
 * Inside the window the clicks change only the logic object; both tables are then rebuilt from it,
 * so the display holds no decisions of its own. Table rows and indexes in `Paires()` correspond
 * one to one, and the selected pair decides which students are listed.
 * `InstallerPartiesElevesEnCommun` plugs the whole check into the resource commands.
 */
#include "screens/diplomas/FichePartieElevesEnCommun.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <string>

#include "controls/VclDialogue.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

namespace velcor::ecrans {

// While this is empty, `VerifierPartiesElevesEnCommun` falls back on the dialog's own `exec()`.
std::function<int(TFichePartieElevesEnCommun&)> ExecuterFichePartieElevesEnCommun;

namespace {

QString Texte(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

// The pictures of the link states and of memberships, drawn here.
enum class Dessin { Bloque, BloqueChoisi, Lien, Lie, Coche, Membre };

QIcon Image(Dessin d) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Two ellipses 8 wide start at x = 1.5 and 6.5. The first ends at 9.5, so they overlap by 3 and
  // read as chain rings; only the colour tells the two link pictures apart.
  const auto anneaux = [&](const QColor& c) {
    g.setPen(QPen(c, 2));
    g.drawEllipse(QRectF(1.5, 4.5, 8, 7));
    g.drawEllipse(QRectF(6.5, 4.5, 8, 7));
  };
  switch (d) {
    case Dessin::Bloque:
    case Dessin::BloqueChoisi:
      g.setPen(QPen(QColor(200, 0, 0), 2));
      // The row of the selected pair has a white background, so its blocking sign is filled white
      // instead of pale red.
      g.setBrush(d == Dessin::BloqueChoisi ? QColor(Qt::white) : QColor(255, 220, 220));
      g.drawEllipse(QRectF(2, 2, 12, 12));
      g.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
      break;
    case Dessin::Lien: anneaux(QColor(0, 0, 128)); break;
    case Dessin::Lie: anneaux(QColor(0, 140, 0)); break;
    case Dessin::Coche:
      g.setPen(QPen(QColor(0, 150, 0), 2.5));
      g.drawLine(QPointF(3, 8), QPointF(7, 12));
      g.drawLine(QPointF(7, 12), QPointF(13, 4));
      break;
    case Dessin::Membre:
      g.setPen(Qt::NoPen);
      g.setBrush(QColor(90, 90, 90));
      g.drawEllipse(QRectF(5.5, 2, 5, 5));
      g.drawRoundedRect(QRectF(4, 8, 8, 6), 2, 2);
      break;
  }
  return QIcon(p);
}

const QColor kJaune(0xFF, 0xFF, 0xC1);
const QColor kOmbre(0xE1, 0xE1, 0xE1);

// What the window needs to show one part or class: the whole label for the pairs list and the
// hints, the bare name for a column heading, and the colour of the square.
struct Nommee {
  std::string Texte;
  std::string Nom;  // the part's or class's own name
  QColor Couleur;   // invalid for a class
};

// " " + partition name + " " + name, after "<class> " for a part, with its partition's colour.
Nommee NomDePartie(uint32_t r) {
  Nommee n;
  // The position is saved once for the whole function, although the table may move twice, to the
  // resource and then to its class. An unknown resource gives empty texts and an invalid colour.
  SauverPositionRessources();
  if (XiAllerA(TableRessources, r)) {
    const std::string nom = texte_court::Lire(TableRessources->Nom, kLongueurNom);
    n.Nom = nom;
    if (TableRessources->Genre == kGenreClasse) {
      n.Texte = " " + nom;
    } else {
      // The partition number and the name are read before the table moves to the class; after that
      // move the current record is no longer the part's.
      const auto numero = static_cast<int32_t>(TableRessources->NumeroPartition);
      std::string partition = LireNomPartition(numero);
      // A partition without a name is shown under a general translated label, so that the middle
      // of the text is not left blank.
      if (partition.empty()) partition = TraduireCle("SupConstOption1");
      const uint32_t classe = ClasseDeLaRessourceDe(r);
      std::string nomClasse;
      if (XiAllerA(TableRessources, classe)) nomClasse = texte_court::Lire(TableRessources->Nom, kLongueurNom);
      // A part "G1" of partition "Langue" in class "3A" gives "<3A> Langue G1"; the class itself
      // would give " 3A".
      n.Texte = "<" + nomClasse + "> " + partition + " " + nom;
      SauverPositionPartitions();
      // When the partition is not found the colour stays invalid, and `Carre` then draws nothing.
      if (AllerAPartition(numero)) n.Couleur = platform::VersQColor(static_cast<platform::TColor>(TablePartitions->Couleur));
      RestaurerPositionPartitions();
    }
  }
  RestaurerPositionRessources();
  return n;
}

// Gives an empty string when the class is not found; the table's position is unchanged for the
// caller.
std::string NomDeClasse(uint32_t classe) {
  SauverPositionRessources();
  std::string nom;
  if (XiAllerA(TableRessources, classe)) nom = texte_court::Lire(TableRessources->Nom, kLongueurNom);
  RestaurerPositionRessources();
  return nom;
}

// The partition's colour as a 5 × 7 square before the name.
QIcon Carre(const QColor& couleur) {
  // The pixmap is 7 × 9 to leave one transparent pixel around the square. An invalid colour still
  // gives an icon of that size, fully transparent.
  QPixmap p(7, 9);
  p.fill(Qt::transparent);
  if (couleur.isValid()) {
    QPainter peintre(&p);
    peintre.fillRect(1, 1, 5, 7, couleur);
  }
  return QIcon(p);
}

// Creates a read-only table whose fixed width follows its columns: 178 + 60 + 178 makes 416, plus
// 24 gives 440. The titles are translation keys, not texts.
QTableWidget* Liste(QWidget* parent, const char* nom, std::initializer_list<std::pair<int, const char*>> colonnes) {
  auto* l = new QTableWidget(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setColumnCount(static_cast<int>(colonnes.size()));
  QStringList titres;
  int c = 0, total = 0;
  for (const auto& [largeur, titre] : colonnes) {
    titres << Texte(titre);
    l->setColumnWidth(c++, largeur);
    total += largeur;
  }
  l->setHorizontalHeaderLabels(titres);
  l->verticalHeader()->hide();
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Qt's own selection is off because the selected pair is marked by its background, which
  // `RemplirParties` sets.
  l->setSelectionMode(QAbstractItemView::NoSelection);
  l->setFixedWidth(total + 24);
  return l;
}

// An invalid colour keeps the table's default background. The item belongs to nobody until
// `setItem` hands it to a table, which then deletes it when it is replaced.
QTableWidgetItem* Cellule(const std::string& texte, const QColor& fond) {
  auto* item = new QTableWidgetItem(platform::VersQString(texte));
  if (fond.isValid()) item->setBackground(fond);
  return item;
}

}  // namespace

// The logic and the report are kept by reference, so both must outlive the window. The widgets are
// children of the window and go with it.
TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TPartiesElevesEnCommun& logique, TBilanAffectation& bilan,
                                                       QWidget* parent)
    : QDialog(parent), logique_(logique), bilan_(bilan) {
  setObjectName(QStringLiteral("FichePartieElevesEnCommun"));
  setWindowTitle(QStringLiteral("  ") + Texte("EcrPartieElevesEnCommunTitre"));
  auto* d = new QVBoxLayout(this);
  PremiereLigne = new QLabel(Texte("EcrPartieElevesEnCommunPremiereLigne"), this);
  DeuxiemeLigne = new QLabel(Texte("EcrPartieElevesEnCommunDeuxiemeLigne"), this);
  d->addWidget(PremiereLigne);
  d->addWidget(DeuxiemeLigne);
  // The third line names the link picture between its two halves, the fifth ends on the blocking one.
  auto* troisieme = new QHBoxLayout;
  TroisiemeLigne = new QLabel(Texte("EcrPartieElevesEnCommunTroisiemeLigne"), this);
  auto* lien = new QLabel(this);
  lien->setPixmap(Image(Dessin::Lien).pixmap(16, 16));
  TroisiemeLigneSuite = new QLabel(Texte("EcrPartieElevesEnCommunTroisiemeLigneSuite"), this);
  troisieme->addWidget(TroisiemeLigne);
  troisieme->addWidget(lien);
  troisieme->addWidget(TroisiemeLigneSuite);
  troisieme->addStretch();
  d->addLayout(troisieme);
  QuatriemeLigne = new QLabel(QStringLiteral("  ") + Texte("EcrPartieElevesEnCommunQuatriemeLigne"), this);
  d->addWidget(QuatriemeLigne);
  auto* cinquieme = new QHBoxLayout;
  CinquiemeLigne = new QLabel(Texte("EcrPartieElevesEnCommunCinquiemeLigne"), this);
  auto* bloque = new QLabel(this);
  bloque->setPixmap(Image(Dessin::Bloque).pixmap(16, 16));
  cinquieme->addWidget(CinquiemeLigne);
  cinquieme->addWidget(bloque);
  cinquieme->addWidget(new QLabel(QStringLiteral("."), this));
  cinquieme->addStretch();
  d->addLayout(cinquieme);

  TitreListeDePartie = new QLabel(QStringLiteral("  ") + Texte("EcrPartieElevesEnCommunListeDePartie"), this);
  d->addWidget(TitreListeDePartie);
  ListeDeParties = Liste(this, "ListeDeParties", {{178, "EcrPartieElevesEnCommunPartie1"},
                                                  {60, "EcrPartieElevesEnCommunLien"},
                                                  {178, "EcrPartieElevesEnCommunPartie2"}});
  d->addWidget(ListeDeParties);
  TitreEleveConcerne = new QLabel(this);
  d->addWidget(TitreEleveConcerne);
  ListeEleves = Liste(this, "ListeEleves", {{140, "SupConstEtudiants"}, {98, "EcrPartieElevesEnCommunPartie1"},
                                            {98, "EcrPartieElevesEnCommunPartie2"}});
  d->addWidget(ListeEleves);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  BoutonAnnuler = new QPushButton(Texte("SupConstAnnuler"), this);
  BoutonValider = new QPushButton(Texte("SupConstValider"), this);
  // Disabled only until the first fill, where `RemplirParties` sets it from the logic.
  BoutonValider->setEnabled(false);
  boutons->addWidget(BoutonAnnuler);
  boutons->addWidget(BoutonValider);
  d->addLayout(boutons);

  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  // The first click of a double click arrives here too, so the pair is usually selected before the
  // double click handler runs; that handler sets the pair itself and does not rely on it.
  connect(ListeDeParties, &QTableWidget::cellClicked, this, [this](int ligne, int) { SelectionnerPaire(ligne); });
  connect(ListeDeParties, &QTableWidget::cellDoubleClicked, this,
          [this](int ligne, int colonne) { ListeDePartiesDoubleClic(ligne, colonne); });
  connect(ListeEleves, &QTableWidget::cellClicked, this, [this](int ligne, int colonne) { ListeElevesClic(ligne, colonne); });
  // The first fill must come last: it writes into both tables, the titles and the validation
  // button.
  SelectionnerPaire(logique_.PremierePaire());
}

void TFichePartieElevesEnCommun::SelectionnerPaire(int32_t paire) {
  // A heading row cannot be selected.
  if (paire >= 0 && paire < static_cast<int32_t>(logique_.Paires().size()) &&
      !logique_.Paires()[static_cast<size_t>(paire)].Entete())
    paire_ = paire;
  // Both tables are rebuilt even when the row was refused. A click on a heading thus keeps the
  // earlier pair, and the constructor gets its first fill even without a usable pair.
  RemplirParties();
  RemplirEleves();
}

// Rebuilds every row from the logic, since one change of link or membership may alter the state of
// other pairs. Setting an item replaces and deletes the one already in the cell.
void TFichePartieElevesEnCommun::RemplirParties() {
  const std::vector<LignePaire>& paires = logique_.Paires();
  ListeDeParties->setRowCount(static_cast<int>(paires.size()));
  bool autresClasses = false;
  for (int ligne = 0; ligne < static_cast<int>(paires.size()); ++ligne) {
    const LignePaire& p = paires[static_cast<size_t>(ligne)];
    if (p.Entete()) {
      std::string texte;
      // Class 0 marks the heading of the pairs between different classes; it has no class name to
      // look up.
      if (p.Classe == 0) {
        texte = TraduireCle("EcrPartieElevesEnCommunLabelJauneAutresClasses");
        autresClasses = true;
      } else {
        texte = TraduireCle("EcrPartieElevesEnCommunClasse") + " <" + NomDeClasse(p.Classe) + ">";
      }
      ListeDeParties->setItem(ligne, 0, Cellule(texte, kJaune));
      ListeDeParties->setItem(ligne, 1, Cellule(std::string(), kJaune));
      ListeDeParties->setItem(ligne, 2, Cellule(std::string(), kJaune));
      // The heading's text is in column 0, which is stretched over the three columns.
      ListeDeParties->setSpan(ligne, 0, 1, 3);
      continue;
    }
    const bool choisie = ligne == paire_;
    const QColor fond = choisie ? QColor(Qt::white) : kOmbre;
    const Nommee a = NomDePartie(p.A), b = NomDePartie(p.B);
    auto* ca = Cellule(a.Texte, fond);
    ca->setIcon(Carre(a.Couleur));
    auto* cb = Cellule(b.Texte, fond);
    cb->setIcon(Carre(b.Couleur));
    auto* lien = Cellule(std::string(), fond);
    const bool entreClasses = p.Classe == 0;
    // State 1 shows the blocking sign, 2 the blue rings and 3 the green ones. A pair between
    // classes in state 3 shows no picture, and neither does a pair in another state.
    if (p.Etat == 1) lien->setIcon(Image(choisie ? Dessin::BloqueChoisi : Dessin::Bloque));
    else if (p.Etat == 2) lien->setIcon(Image(Dessin::Lien));
    else if (p.Etat == 3 && !entreClasses) lien->setIcon(Image(Dessin::Lie));
    ListeDeParties->setItem(ligne, 0, ca);
    ListeDeParties->setItem(ligne, 1, lien);
    ListeDeParties->setItem(ligne, 2, cb);
  }
  if (autresClasses)
    TitreListeDePartie->setText(QStringLiteral("  ") + Texte("EcrPartieElevesEnCommunListeDePartieOuDiplome"));
  // Both kinds of change, a link or a student's membership, pass through this method, which keeps
  // the button in step with the logic.
  BoutonValider->setEnabled(logique_.ValidationPossible());
}

void TFichePartieElevesEnCommun::RemplirEleves() {
  // These are indexes into `Eleves()`, not student numbers. `ListeElevesClic` turns a clicked row
  // into a student through the same vector, so it must match the rows shown.
  lignesEleves_ = paire_ >= 0 ? logique_.ElevesDeLaPaire(paire_) : std::vector<int32_t>{};
  const int32_t communs = paire_ >= 0 ? logique_.NombreElevesCommuns(paire_) : 0;
  // The title ends with the students in common over those listed: 3 common among 12 listed gives "
  // : 3/12".
  TitreEleveConcerne->setText(QStringLiteral("  ") + Texte("EcrPartieElevesEnCommunElevesConcernes") +
                              QStringLiteral(" : %1/%2").arg(communs).arg(lignesEleves_.size()));
  ListeEleves->setRowCount(static_cast<int>(lignesEleves_.size()));
  // Without a pair there is no entry of `Paires()` to read; the student table has just been
  // emptied.
  if (paire_ < 0) return;
  const LignePaire& p = logique_.Paires()[static_cast<size_t>(paire_)];
  // The parts' columns are narrow: their own names head them, the whole labels show as hints.
  const Nommee a = NomDePartie(p.A), b = NomDePartie(p.B);
  ListeEleves->setHorizontalHeaderLabels(
      {Texte("SupConstEtudiants"), platform::VersQString(a.Nom), platform::VersQString(b.Nom)});
  ListeEleves->horizontalHeaderItem(1)->setToolTip(platform::VersQString(a.Texte));
  ListeEleves->horizontalHeaderItem(2)->setToolTip(platform::VersQString(b.Texte));
  const QIcon coche = Image(Dessin::Coche);
  const QIcon membre = Image(Dessin::Membre);
  for (int ligne = 0; ligne < static_cast<int>(lignesEleves_.size()); ++ligne) {
    const LigneEleve& e = logique_.Eleves()[static_cast<size_t>(lignesEleves_[static_cast<size_t>(ligne)])];
    // The codes are read as two bits, 2 for the first part and 1 for the second. `CodeDepart` 3
    // means the student began in both; only these rows keep the normal background and get ticks.
    // With `Code` now 1, the tick is in the second column alone.
    const bool deux = e.CodeDepart == 3;
    const QColor fond = deux ? QColor() : kOmbre;
    auto* nom = Cellule(NomCompletEleve(e.Eleve), fond);
    // The names of students who began in both parts are black once the pair is in state 2 or 3,
    // and red otherwise.
    if (deux) nom->setForeground((p.Etat == 2 || p.Etat == 3) ? QColor(Qt::black) : QColor(Qt::red));
    auto* a = Cellule(std::string(), fond);
    auto* b = Cellule(std::string(), fond);
    if ((e.Code & 2) != 0) a->setIcon(deux ? coche : membre);
    if ((e.Code & 1) != 0) b->setIcon(deux ? coche : membre);
    ListeEleves->setItem(ligne, 0, nom);
    ListeEleves->setItem(ligne, 1, a);
    ListeEleves->setItem(ligne, 2, b);
  }
}

void TFichePartieElevesEnCommun::ListeDePartiesDoubleClic(int32_t ligne, int32_t colonne) {
  // Only the link column, number 1, reacts. The bounds are checked because the method is public
  // and can be called without a real click.
  if (colonne != 1 || ligne < 0 || ligne >= static_cast<int32_t>(logique_.Paires().size())) return;
  if (logique_.Paires()[static_cast<size_t>(ligne)].Entete()) return;
  paire_ = ligne;
  // A refused change is explained to the user, and the tables are refilled in both cases because
  // the selected pair may have changed.
  if (!logique_.ChangerLien(ligne))
    controls::OrzMessageDlg(true, TraduireCle("EcrPartieElevesEnCommunLienImpossible"),
                            TraduireCle("EcrAffLiensLienImpossible"), controls::GM_Information, controls::mdbOk);
  RemplirParties();
  RemplirEleves();
}

void TFichePartieElevesEnCommun::ListeElevesClic(int32_t ligne, int32_t colonne) {
  // Column 0 holds the name and changes nothing; column 1 stands for the first part and column 2
  // for the second.
  if (paire_ < 0 || colonne < 1 || ligne < 0 || ligne >= static_cast<int32_t>(lignesEleves_.size())) return;
  const LigneEleve& e = logique_.Eleves()[static_cast<size_t>(lignesEleves_[static_cast<size_t>(ligne)])];
  logique_.ChangerAppartenance(paire_, e.Eleve, colonne == 1);
  RemplirParties();
  RemplirEleves();
}

void TFichePartieElevesEnCommun::BoutonValiderClick() {
  // The button is already disabled in this case; the test covers direct calls.
  if (!logique_.ValidationPossible()) return;
  Valide = true;
  logique_.Valider(bilan_);
  accept();
}

bool VerifierPartiesElevesEnCommun(const std::vector<uint32_t>& classes, bool tousLesDiplomes,
                                   TBilanAffectation& bilan) {
  // The report is cleared first, so a caller that reuses one does not keep the results of an
  // earlier check.
  bilan = TBilanAffectation{};
  TPartiesElevesEnCommun logique;
  logique.Collecter(classes, tousLesDiplomes);
  if (logique.Paires().size() < 2) return false;
  TFichePartieElevesEnCommun fiche(logique, bilan);
  const int resultat = ExecuterFichePartieElevesEnCommun ? ExecuterFichePartieElevesEnCommun(fiche) : fiche.exec();
  // Both signs are required: a replaced runner that answers Accepted without calling
  // `BoutonValiderClick` has applied nothing, and counts as cancelled.
  if (resultat != QDialog::Accepted || !fiche.Valide) bilan.Annule = true;
  return true;
}

void InstallerPartiesElevesEnCommun() {
  CascadesRessources.ProblemeElevesEnCommun = [](const EnsembleCardinaux& classes) {
    std::vector<uint32_t> liste(classes.Valeurs, classes.Valeurs + classes.Nombre);
    TBilanAffectation bilan;
    const bool montree = VerifierPartiesElevesEnCommun(liste, true, bilan);
    // True tells the resource command that there is a problem. A cancelled window returns here,
    // before any report is shown.
    if (bilan.Annule) return true;
    if (montree) AfficherBilanAffectation(bilan);
    return false;
  };
}

}  // namespace velcor::ecrans
