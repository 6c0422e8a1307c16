#include "screens/admin/FicheProfilsUtilisateurs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/SaisieSurPlace.h"
#include "screens/admin/OutilsAdministration.h"
#include "shell/ClientNouveau.h"

namespace velcor::ecrans {

namespace {

TFicheProfilsUtilisateurs* profilsOuverts = nullptr;

QLabel* Etiquette(const char* cle, QWidget* parent, bool gras = true) {
  auto* l = new QLabel(CleQ(cle), parent);
  l->setWordWrap(true);
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

TFicheProfilsUtilisateurs::TFicheProfilsUtilisateurs(uint32_t administrateur) {
  Logique.Traduire = [](const char* cle) { return Cle(cle); };
  Logique.Information = [](const std::string& texte) { InformationAdmin(texte); };
  Logique.Question = &QuestionAdmin;
  Logique.Ouvrir(administrateur);
  Saisir = [this](int l, const std::string& i, std::string& t) { return SaisieNom(l, i, t); };

  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("ProfilsUtilisateurs"));
  PanelGauche = new QWidget(PanelPrincipal);
  PanelTitreProfils = BandeauTitre(" " + Cle("SupConstProfils_dutilisation2"), shell::kCouleurTitreClient, PanelGauche);
  ListeProfilsUtilisateurs = new QTableWidget(0, 2, PanelGauche);
  ListeProfilsUtilisateurs->setHorizontalHeaderLabels({CleQ("SupConstNom"), CleQ("SupConstType1")});
  QFont gras = ListeProfilsUtilisateurs->horizontalHeader()->font();
  gras.setBold(true);
  ListeProfilsUtilisateurs->horizontalHeader()->setFont(gras);
  ListeProfilsUtilisateurs->setColumnWidth(0, 150);
  ListeProfilsUtilisateurs->setColumnWidth(1, 60);
  ListeProfilsUtilisateurs->verticalHeader()->hide();
  ListeProfilsUtilisateurs->verticalHeader()->setDefaultSectionSize(18);
  ListeProfilsUtilisateurs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeProfilsUtilisateurs->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeProfilsUtilisateurs->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeProfilsUtilisateurs->installEventFilter(this);
  connect(ListeProfilsUtilisateurs, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!miseAJour_) SelectionnerLigne(ListeProfilsUtilisateurs->currentRow());
  });
  connect(ListeProfilsUtilisateurs, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) { ActiverCellule(l, c); });
  LabelCommentaire = new QLabel(VersQ(Cle("EcrProfilsUtilisateursCommentaire1") + " " + Cle("EcrProfilsUtilisateursCommentaire2")),
                                PanelGauche);
  LabelCommentaire->setWordWrap(true);
  LabelCommentaire->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* gauche = new QVBoxLayout(PanelGauche);
  gauche->setContentsMargins(0, 0, 0, 0);
  gauche->addWidget(PanelTitreProfils);
  gauche->addWidget(ListeProfilsUtilisateurs, 3);
  gauche->addWidget(LabelCommentaire, 1);

  PanelDroit = new QWidget(PanelPrincipal);
  PanelTitreAutorisations =
      BandeauTitre(" " + Cle("EcrProfilsUtilisateursAutorisationsProfil"), shell::kCouleurTitreClient, PanelDroit);
  LabelCommentaire2 = new QLabel(PanelDroit);
  LabelCommentaire2->setWordWrap(true);
  PanelDetails = new QWidget(PanelDroit);
  ListeCategorie = new QTableWidget(0, 1, PanelDetails);
  ListeCategorie->setHorizontalHeaderLabels({CleQ("SupConstCategorie")});
  ListeCategorie->horizontalHeader()->setFont(gras);
  ListeCategorie->setColumnWidth(0, 132);
  ListeCategorie->setFixedWidth(132 + 4);
  ListeCategorie->verticalHeader()->hide();
  ListeCategorie->verticalHeader()->setDefaultSectionSize(20);
  ListeCategorie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeCategorie->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeCategorie->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeCategorie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(ListeCategorie, &QTableWidget::itemSelectionChanged, this, [this] {
    if (miseAJour_) return;
    Logique.SelectionnerLigneTheme(ListeCategorie->currentRow());
    MontrerTheme();
  });
  ConstruireCadres();
  auto* details = new QHBoxLayout(PanelDetails);
  details->setContentsMargins(0, 0, 0, 0);
  details->addWidget(ListeCategorie);
  auto* pile = new QWidget(PanelDetails);
  auto* colonne = new QVBoxLayout(pile);
  colonne->setContentsMargins(0, 0, 0, 0);
  for (auto& [nom, cadre] : Cadres) colonne->addWidget(cadre);
  colonne->addStretch(1);
  details->addWidget(pile, 1);
  auto* droite = new QVBoxLayout(PanelDroit);
  droite->setContentsMargins(0, 0, 0, 0);
  droite->addWidget(PanelTitreAutorisations);
  droite->addWidget(LabelCommentaire2);
  droite->addWidget(PanelDetails, 1);
  Actualiser();
}

void TFicheProfilsUtilisateurs::ConstruireCadres() {
  for (const shell::CadreTheme& c : shell::kCadresThemes) {
    auto* cadre = new QGroupBox(CleQ(c.Legende));
    cadre->setObjectName(QString::fromLatin1(c.Nom));
    auto* lignes = new QVBoxLayout(cadre);
    lignes->setSpacing(2);
    const bool sallesOuCours = c.Disposition == 'M' && (c.Theme == 4 || c.Theme == 5);
    if (sallesOuCours) lignes->addWidget(Etiquette("EcrListeProfilsUtilisateurGestionSallesCours", cadre));
    bool note = false;
    for (const shell::BoutonDroit& b : shell::kBoutonsDroits) {
      if (b.Disposition != c.Disposition || b.Theme != c.Theme) continue;
      if (c.Disposition == 'M' && c.Theme == 3) {
        if (b.Droit == 18) lignes->addWidget(Etiquette("SupConstDiplomes2", cadre));
        if (b.Droit == 21) lignes->addWidget(Etiquette("SupConstTDEtOptions", cadre));
        if (b.Droit == 24) lignes->addWidget(Etiquette("SupConstEtudiants", cadre));
      }
      // The note under the room rights 2 to 4, before the box's other rights.
      if (sallesOuCours && !note && (b.Droit < 2 || b.Droit > 4)) {
        lignes->addWidget(Etiquette("EcrListeProfilsUtilisateurExplication", cadre, false));
        note = true;
      }
      auto* rangee = new QWidget(cadre);
      auto* h = new QHBoxLayout(rangee);
      h->setContentsMargins(0, 0, 0, 0);
      h->setSpacing(2);
      auto* jumeau = new QLabel(rangee);
      jumeau->setPixmap(ImageCoche());
      jumeau->setFixedSize(16, 16);
      auto* bouton = new QPushButton(rangee);
      bouton->setObjectName(QString::fromLatin1(b.Nom));
      bouton->setCheckable(true);
      bouton->setText(QStringLiteral(" ") + CleQ(b.Legende));
      bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      // Down: a right granted; up: refused; greyed: not editable here.
      bouton->setStyleSheet(QStringLiteral(
          "QPushButton { text-align: left; padding: 3px 6px; border: 1px solid #a0a0a0; background: #f4f4f4; }"
          "QPushButton:checked { font-weight: bold; background: #fff2a8; border: 1px solid #806000; }"
          "QPushButton:disabled { color: #808080; }"));
      h->addWidget(jumeau);
      h->addWidget(bouton, 1);
      lignes->addWidget(rangee);
      Boutons[b.Nom] = bouton;
      const std::string twin =
          std::string(b.Nom) == "SBVisualisationReservationSalle" ? "SBVisualisationReservationSalle2"
                                                                  : std::string(b.Nom).substr(0, std::string(b.Nom).size() - 1) + "2";
      jumeau->setObjectName(QString::fromStdString(twin));
      Jumeaux[b.Nom] = jumeau;
      const shell::BoutonDroit* pb = &b;
      connect(bouton, &QPushButton::clicked, this, [this, pb] { CliquerBouton(*pb); });
    }
    cadre->hide();
    Cadres[c.Nom] = cadre;
  }
}

QGroupBox* TFicheProfilsUtilisateurs::CadreVisible() const {
  for (const auto& [nom, cadre] : Cadres)
    if (!cadre->isHidden()) return cadre;
  return nullptr;
}

void TFicheProfilsUtilisateurs::MontrerTheme() {
  for (auto& [nom, cadre] : Cadres) cadre->hide();
  if (!Logique.ProfilExiste()) return;
  if (const shell::CadreTheme* c = shell::CadreDe(Logique.Disposition(), Logique.ThemeMemorise()))
    Cadres[c->Nom]->show();
}

void TFicheProfilsUtilisateurs::Actualiser() {
  miseAJour_ = true;
  lignes_ = Logique.Lignes();
  if (!Logique.ProfilExiste()) Logique.SelectionnerProfil(0);
  ListeProfilsUtilisateurs->setRowCount(static_cast<int>(lignes_.size()) + 1);
  for (int c = 0; c < 2; ++c) ListeProfilsUtilisateurs->setItem(0, c, new QTableWidgetItem());
  QTableWidgetItem* nouveau = ListeProfilsUtilisateurs->item(0, 0);
  nouveau->setText(CleQ("SupConstNouveau1"));
  QFont gras = ListeProfilsUtilisateurs->font();
  gras.setBold(true);
  gras.setPointSize(8);
  nouveau->setFont(gras);
  nouveau->setForeground(QColor(0, 0, 128));
  nouveau->setTextAlignment(Qt::AlignCenter);
  int selection = -1;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const shell::LigneProfil& p = lignes_[i];
    auto* nom = new QTableWidgetItem(VersQ(p.Nom));
    auto* type = new QTableWidgetItem(VersQ(Logique.TexteCategorie(p.Categorie)));
    if (Logique.CelluleGrisee(p)) {
      nom->setBackground(CouleurWindows(kCouleurCelluleGrisee));
      type->setBackground(CouleurWindows(kCouleurCelluleGrisee));
    }
    ListeProfilsUtilisateurs->setItem(static_cast<int>(i) + 1, 0, nom);
    ListeProfilsUtilisateurs->setItem(static_cast<int>(i) + 1, 1, type);
    if (p.Id == Logique.Profil()) selection = static_cast<int>(i) + 1;
  }
  if (selection > 0) ListeProfilsUtilisateurs->selectRow(selection);
  else ListeProfilsUtilisateurs->clearSelection();

  const bool avecProfil = Logique.ProfilExiste();
  PanelDetails->setVisible(avecProfil);
  LabelCommentaire2->setVisible(avecProfil);
  PanelTitreAutorisations->setText(VersQ(Logique.TitreAutorisations()));
  if (avecProfil) {
    LabelCommentaire2->setText(VersQ(Logique.Commentaire()));
    const char disposition = Logique.Disposition();
    ListeCategorie->setRowCount(Logique.NombreThemes());
    int rang = 0;
    for (const shell::CadreTheme& c : shell::kCadresThemes)
      if (c.Disposition == disposition) ListeCategorie->setItem(rang++, 0, new QTableWidgetItem(CleQ(c.Ligne)));
    ListeCategorie->selectRow(Logique.LigneDuTheme());
    for (const shell::BoutonDroit& b : shell::kBoutonsDroits) {
      const shell::EtatBoutonDroit e = Logique.EtatBouton(b.Droit);
      Boutons[b.Nom]->setChecked(e.Enfonce);
      Boutons[b.Nom]->setEnabled(e.Actif);
      Jumeaux[b.Nom]->setVisible(e.Jumeau);
    }
  }
  MontrerTheme();
  miseAJour_ = false;
}

void TFicheProfilsUtilisateurs::SelectionnerLigne(int ligne) {
  const uint32_t id = ligne > 0 && ligne <= static_cast<int>(lignes_.size()) ? lignes_[static_cast<size_t>(ligne - 1)].Id : 0;
  Logique.SelectionnerProfil(id);
  Actualiser();
}

bool TFicheProfilsUtilisateurs::SaisieNom(int ligne, const std::string& initial, std::string& texte) {
  QTableWidgetItem* item = ListeProfilsUtilisateurs->item(ligne, 0);
  if (!item) return false;
  const QRect r = ListeProfilsUtilisateurs->visualItemRect(item);
  texte = initial;
  controls::TypeToucheDeValidation touche = controls::tvAucune;
  return controls::SaisieSurPlaceZone(ListeProfilsUtilisateurs->viewport(), platform::sftString,
                                      platform::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                      ListeProfilsUtilisateurs->font(), r.height(), reseau::kLongueurNomGroupe, true, true,
                                      false, controls::ValiderSurEntree, touche, texte);
}

void TFicheProfilsUtilisateurs::ActiverCellule(int ligne, int colonne) {
  const bool creation = ligne == 0;
  const uint32_t id = !creation && ligne <= static_cast<int>(lignes_.size()) ? lignes_[static_cast<size_t>(ligne - 1)].Id : 0;
  if (!creation && id == 0) return;
  if (colonne == 0) {
    if (!creation && !Logique.RequeteModification(id)) return;
    std::string texte;
    if (Saisir && Saisir(ligne, creation ? std::string() : lignes_[static_cast<size_t>(ligne - 1)].Nom, texte))
      Logique.Nommer(id, texte);
  } else if (colonne == 1 && !creation) {
    Logique.BasculerCategorie(id);
  }
  Actualiser();
}

void TFicheProfilsUtilisateurs::SurSuppression() {
  const int ligne = ListeProfilsUtilisateurs->currentRow();
  if (ligne <= 0 || ligne > static_cast<int>(lignes_.size())) return;
  if (Logique.Supprimer(lignes_[static_cast<size_t>(ligne - 1)].Id)) Logique.SelectionnerProfil(0);
  Actualiser();
}

void TFicheProfilsUtilisateurs::CliquerBouton(const shell::BoutonDroit& b) {
  if (miseAJour_) return;
  Logique.CliquerDroit(b.Droit, Boutons[b.Nom]->isChecked());
  Actualiser();
}

bool TFicheProfilsUtilisateurs::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeProfilsUtilisateurs && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Delete) {
      SurSuppression();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      ActiverCellule(ListeProfilsUtilisateurs->currentRow(), std::max(ListeProfilsUtilisateurs->currentColumn(), 0));
      return true;
    }
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheProfilsUtilisateurs::Placer() {
  const QSize t = PanelPrincipal->size();
  const int largeur = 150 + 60 + 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  PanelGauche->setGeometry(5, 5, largeur, std::max(t.height() - 10, 50));
  PanelDroit->setGeometry(largeur + 10, 5, std::max(t.width() - largeur - 15, 50), std::max(t.height() - 10, 50));
}

void TFicheProfilsUtilisateurs::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (PanelPrincipal->parent() == this) {
    PanelPrincipal->resize(size());
    Placer();
  }
}

void OuvrirProfilsUtilisateurs(QWidget* panel, uint32_t administrateur) {
  if (profilsOuverts) return;
  profilsOuverts = new TFicheProfilsUtilisateurs(administrateur);
  TFicheProfilsUtilisateurs* f = profilsOuverts;
  Heberger(f->PanelPrincipal, panel, [f] { f->Placer(); });
}

void FermerProfilsUtilisateurs() {
  if (!profilsOuverts) return;
  Rendre(profilsOuverts->PanelPrincipal, profilsOuverts);
  profilsOuverts->deleteLater();
  profilsOuverts = nullptr;
}

void ActualiserProfilsUtilisateurs() {
  if (profilsOuverts) profilsOuverts->Actualiser();
}

TFicheProfilsUtilisateurs* ProfilsUtilisateursOuverts() { return profilsOuverts; }

}  // namespace velcor::ecrans
