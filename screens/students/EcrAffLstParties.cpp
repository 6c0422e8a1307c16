/*
 * Builds and paints the list of classes, parts and options of the selected students, in a panel
 * lent to the students page. Rafraichir copies the selected numbers, ConstruireLignesPartiesEleves
 * turns them into counted, sorted rows, and the list's painter finds its row by position and
 * compares the count with NombreEleves to choose the colour. The free functions at the end drive
 * one shared form: showing creates it and moves its panel to the host, hiding takes the panel back
 * and defers the release. Refreshing and sizing do nothing while the mode is hidden.
 */
#include "screens/students/EcrAffLstParties.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <tuple>

#include "controls/Dessin.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Collation.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/AppartenancesEleves.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

const std::string kApresToutParties(38, 'z');
constexpr platform::TColor kOmbreLstParties = 14803425;
// The view's width by width class of the screen (1 to 7).
constexpr int32_t kLargeursLstParties[8] = {0, 300, 320, 380, 420, 440, 460, 480};

// True between AfficherPartiesEleves and MasquerPartiesEleves. A non-null FicheAffLstParties does
// not mean the same thing, since hiding only defers the form's release.
bool AfficheLstParties = false;

// Shortens names for the sort keys only; class headings are painted from the full name, read again
// by resource number.
std::string Couper40(const std::string& t) { return t.substr(0, 40); }

// Moves the shared current record of TableRessources to read the name, then puts it back so that a
// caller working on that table keeps its place. An unknown resource gives an empty name.
std::string NomDeLstParties(uint32_t ressource) {
  SauverPositionRessources();
  const std::string nom = XiAllerA(TableRessources, ressource) ? NomRessourceCourante() : std::string();
  RestaurerPositionRessources();
  return nom;
}

std::string NomPartitionLstParties(uint32_t partie) {
  return LireNomPartition(static_cast<int32_t>(PartitionDeRessource(partie)));
}

// Callback of the three student walks: `d` is the vector to fill, and the number is taken from the
// current record of TableRessources, which must therefore be on the resource at the time of the
// call.
bool AjouterRessourceLstParties(void* d) {
  static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

bool ConsultationLstParties() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// Copies the numbers out of the shell's selection, so the rows are built from a list that a later
// change of selection does not touch.
std::vector<uint32_t> ElevesSelectionnesLstParties() {
  const EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  return std::vector<uint32_t>(s.Valeurs, s.Valeurs + s.Nombre);
}

}  // namespace

// Makes one row per class, part or option, with Nombre counting the times the students brought it
// in. With two students in class 12 and one of them in part 40, class 12 ends at 2 and part 40 at
// 1.
std::vector<LignePartiesEleves> ConstruireLignesPartiesEleves(const std::vector<uint32_t>& eleves) {
  std::vector<LignePartiesEleves> lignes;
  // A row is identified by its resource and by being a heading or not. On a repeat only the count
  // goes up, and the keys and the Option mark of the first row found are kept.
  const auto inserer = [&](const LignePartiesEleves& l) {
    for (LignePartiesEleves& x : lignes)
      if (x.Ressource == l.Ressource && x.Entete == l.Entete) {
        ++x.Nombre;
        return;
      }
    lignes.push_back(l);
  };
  for (uint32_t e : eleves) {
    std::vector<uint32_t> classes, parties, options;
    ParcourirClassesEleve(e, &AjouterRessourceLstParties, &classes);
    ParcourirPartiesEleve(e, &AjouterRessourceLstParties, &parties);
    ParcourirOptionsEleve(e, &AjouterRessourceLstParties, &options);
    for (uint32_t c : classes) {
      LignePartiesEleves l;
      l.Cles[0] = Couper40(NomDeLstParties(c));
      l.Nombre = 1;
      l.Ressource = c;
      l.Entete = true;
      inserer(l);
    }
    // Parts first, then options, through the same code; an option differs by its partition key,
    // which puts it after the named partitions of its class.
    for (const bool option : {false, true})
      for (uint32_t p : option ? options : parties) {
        LignePartiesEleves l;
        l.ClasseDeLaPartie = RessourceDeRattachementDe(p);
        l.Cles[0] = Couper40(NomDeLstParties(l.ClasseDeLaPartie));
        l.Cles[2] = option ? kApresToutParties : Couper40(NomPartitionLstParties(p));
        l.Cles[3] = Couper40(NomDeLstParties(p));
        l.Nombre = 1;
        l.Ressource = p;
        l.Option = option;
        inserer(l);
      }
  }
  // Parts whose class none of the students is in: at the end, by their class's name.
  bool horsClasses = false;
  // This pass needs the headings of all the students: a part's class may come from a student later
  // in the selection than the one who brought the part.
  for (LignePartiesEleves& l : lignes) {
    if (l.Entete) continue;
    const bool classePresente = std::any_of(lignes.begin(), lignes.end(), [&](const LignePartiesEleves& x) {
      return x.Entete && x.Ressource == l.ClasseDeLaPartie;
    });
    if (classePresente) continue;
    // The class name moves to the second key, so these rows sort by class within the last group. A
    // filled Cles[1] is also how the painter recognises them.
    l.Cles[1] = l.Cles[0];
    l.Cles[0] = kApresToutParties;
    horsClasses = true;
  }
  // Added after the loop, because growing `lignes` inside it would invalidate the reference being
  // walked. The heading keeps resource 0.
  if (horsClasses) {
    LignePartiesEleves entete;
    entete.Cles[0] = kApresToutParties;
    entete.Nombre = 1;
    entete.Entete = true;
    lignes.push_back(entete);
  }
  // Empty keys put a heading before its parts. Class "5A" has ("5A", "", "", ""), its part "G1" of
  // partition "TD" has ("5A", "", "TD", "G1"), and a part of the absent class "5B" has ("zzz...",
  // "5B", "TD", "G1"), after the outside heading ("zzz...", "", "", "").
  std::stable_sort(lignes.begin(), lignes.end(), [](const LignePartiesEleves& a, const LignePartiesEleves& b) {
    for (int i = 0; i < 4; ++i) {
      const int c = platform::ComparerTexteSansCasse(a.Cles[i], b.Cles[i]);
      if (c != 0) return c < 0;
    }
    if (a.Entete != b.Entete) return a.Entete;
    return a.Ressource < b.Ressource;
  });
  return lignes;
}

// The initialisers follow the order of the members in the class, which matters here: PanelPartie
// and PanelListePartie must exist before they are passed as parents.
TFicheAffLstParties::TFicheAffLstParties()
    : PanelPartie(new QWidget(this)),
      LabelCommentaire(new QLabel(PanelPartie)),
      PanelListePartie(new QWidget(PanelPartie)),
      ListePartie(new controls::TOrzStringList(PanelListePartie)),
      PanelDiplomeEleve(new QLabel(PanelPartie)) {
  setObjectName(QStringLiteral("FicheAffLstParties"));
  PanelPartie->setObjectName(QStringLiteral("PanelPartie"));
  ListePartie->setObjectName(QStringLiteral("ListePartie"));
  PanelDiplomeEleve->setObjectName(QStringLiteral("PanelDiplomeEleve"));
  LabelCommentaire->setWordWrap(true);
  PanelDiplomeEleve->setFrameShape(QFrame::Panel);
  PanelDiplomeEleve->setFrameShadow(QFrame::Raised);
  QFont gras = PanelDiplomeEleve->font();
  gras.setBold(true);
  PanelDiplomeEleve->setFont(gras);
  // The panel is moved out of this form to a host, so its resizes are seen through a filter and
  // not through the form's own events.
  PanelPartie->installEventFilter(this);
  const bool consultation = ConsultationLstParties();
  // Read once, when the form is built: with the right to modify there are two fixed rows, the
  // title and the creation row, otherwise the title alone.
  const bool creation = !consultation && reseau::DroitModifierEleves();
  ListePartie->SetDefaultRowHeight(19);
  ListePartie->SetScrollBars(controls::ssVertical);
  ListePartie->SetFixedCols(0);
  ListePartie->SetOrzOptions(creation ? controls::AvecCreation : 0);
  ListePartie->SetRowCount(creation ? 2 : 1);
  ListePartie->SetFixedRows(creation ? 2 : 1);
  ListePartie->SurRequeteSuppression = [](controls::TOrzCustomList*, controls::TListCoord) { return false; };
  // Asked again at each request, because the selection can become empty while the creation row
  // stays in place.
  ListePartie->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) {
    return !ConsultationLstParties() && reseau::DroitModifierEleves() &&
           shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises.Nombre > 0;
  };
  ListePartie->SurTerminerCreation = [](controls::TOrzCustomList*) { return true; };
  ListePartie->AjouterColonne(
      "ColClasseNom", 400,
      [](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
        if (row != 0) return;
        platform::Canevas c(*l->Canvas());
        c.Font.Gras = true;
        c.Font.Couleur = platform::clBlack;
        controls::DessinerTexteCellule(c, r, 2, 2, TraduireCle("SupConstNom"), platform::DT_SINGLELINE | platform::DT_CENTER);
      },
      [](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
        platform::Canevas c(*l->Canvas());
        c.Brush.Couleur = platform::clWindow;
        c.FillRect(r);
        c.Font.Gras = true;
        c.Font.Hauteur = 11;
        c.Font.Couleur = platform::clNavy;
        controls::DessinerTexteCellule(c, r, 2, 2, TraduireCle("SupConstNouveau1"), platform::DT_SINGLELINE | platform::DT_LEFT);
      },
      [this](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
        // With two fixed rows, grid row 3 is Lignes[1]. A row above the data gives a negative
        // difference, which becomes a huge size_t and is stopped by the same bound test.
        const size_t i = static_cast<size_t>(row - l->FixedRows());
        if (i >= Lignes.size()) return;
        const LignePartiesEleves& x = Lignes[i];
        platform::Canevas c(*l->Canvas());
        c.Brush.Couleur = kOmbreLstParties;
        c.FillRect(r);
        c.Font.Couleur = x.Nombre == NombreEleves ? platform::clBlack : platform::clGray;
        if (x.Entete) {
          c.Font.Gras = true;
          // The outside heading has a count of 1 whatever the number of students, so the colour
          // chosen from the count is replaced by black.
          if (x.Ressource == 0) {
            c.Font.Couleur = platform::clBlack;
            controls::DessinerTexteCellule(c, r, 2, 2, "- " + TraduireCle("EcrAffLstPartiesHorsDiplome") + " -",
                                           platform::DT_SINGLELINE | platform::DT_CENTER);
          } else {
            controls::DessinerTexteCellule(c, r, 2, 2, NomDeLstParties(x.Ressource), platform::DT_SINGLELINE | platform::DT_LEFT);
          }
          return;
        }
        c.Font.Italique = true;
        const bool dehors = !x.Cles[1].empty();
        controls::DessinerTexteCellule(
            c, r, 2, 2,
            "      " + LibelleGroupeOuPartieDe(x.Ressource, false, ServicesTextes.ListeClassesAvecPartition(), dehors),
            platform::DT_SINGLELINE | platform::DT_LEFT);
        // Yellow stands when the partition is not found or its colour is 0. The partitions table's
        // current record is saved around the lookup, as painting can happen at many moments.
        platform::TColor couleur = platform::clYellow;
        if (TablePartitions != nullptr) {
          SauverPositionPartitions();
          if (AllerAPartition(static_cast<int32_t>(PartitionDeRessource(x.Ressource))) && TablePartitions->Couleur != 0)
            couleur = static_cast<platform::TColor>(TablePartitions->Couleur);
          RestaurerPositionPartitions();
        }
        // A mark of 5 by 7 pixels drawn on the cell's left, where the text begins with six spaces.
        const QRect q = platform::VersQRect(r);
        l->Canvas()->fillRect(QRect(q.left() + 10, q.top() + 5, 5, 7), platform::VersQColor(couleur));
      },
      [this](controls::TOrzStringList* l, int, int row, controls::TypeToucheDeValidation&, bool& continuer) {
        // Only the fixed rows react, which leaves data rows without in-place entry. The rows are
        // rebuilt whatever the outcome of the membership dialog.
        continuer = false;
        if (row >= l->FixedRows()) return;
        EditerAppartenancesEleves(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
        Rafraichir();
      },
      std::string());
  ListePartie->FixerOrdreSaisie(1, 1);
}

// Hides everything first, then shows either the message for an empty selection or the title and
// the list, so the two states never appear together.
void TFicheAffLstParties::Rafraichir() {
  ListePartie->hide();
  LabelCommentaire->hide();
  PanelListePartie->hide();
  const std::vector<uint32_t> eleves = ElevesSelectionnesLstParties();
  NombreEleves = static_cast<int32_t>(eleves.size());
  Lignes.clear();
  if (eleves.empty()) {
    PanelDiplomeEleve->hide();
    LabelCommentaire->setText(platform::VersQString(TraduireCle("EcrAffLstPartiesSelectionnerEleve")));
    LabelCommentaire->show();
    Disposer();
    return;
  }
  std::string titre;
  if (eleves.size() == 1) {
    std::string nom;
    if (TableEleves != nullptr) {
      XiSauverPosition(TableEleves);
      if (XiAllerA(TableEleves, eleves[0])) nom = NomEtPrenomEleveCourant();
      XiRestaurerPosition(TableEleves);
    }
    titre = " " + TraduireCle("FicheAffLstPartiesDiplomeTDOptionDe") + " " + nom;
  } else {
    titre = " " + TraduireCle("FicheAffLstPartiesDiplomeTDOptionDeLaSelection");
  }
  PanelDiplomeEleve->setText(platform::VersQString(titre));
  PanelDiplomeEleve->show();
  // Must be filled before ActualiserLignes, since the painter looks up Lignes by row number.
  Lignes = ConstruireLignesPartiesEleves(eleves);
  ListePartie->ActualiserLignes(static_cast<int>(Lignes.size()), 0, 0);
  ListePartie->ViderSelection();
  PanelListePartie->show();
  ListePartie->show();
  Disposer();
}

void TFicheAffLstParties::Disposer() {
  const int w = PanelPartie->width(), h = PanelPartie->height();
  PanelDiplomeEleve->setGeometry(2, 2, std::max(w - 10, 10), 20);
  PanelListePartie->setGeometry(0, 26, std::max(w - 6, 10), std::max(h - 26 - 5, 10));
  ListePartie->setGeometry(PanelListePartie->rect());
  ListePartie->FixerLargeurColonne(1, std::max(PanelListePartie->width() - 20, 50));
  // isVisibleTo ignores whether the panel itself is shown. AfficherPartiesEleves refreshes while
  // the panel is still hidden, when isVisible would be false and the message would get no
  // geometry.
  if (LabelCommentaire->isVisibleTo(PanelPartie)) {
    LabelCommentaire->setGeometry(5, 0, std::max(w - 8, 10), h);
    LabelCommentaire->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  }
}

bool TFicheAffLstParties::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelPartie && e->type() == QEvent::Resize) Disposer();
  return QWidget::eventFilter(objet, e);
}

void AfficherPartiesEleves(QWidget* hote) {
  if (AfficheLstParties) return;
  // A form hidden shortly before may still be waiting for release. It is deleted here and a new
  // one built, which reads the access rights again.
  if (AnnulerLiberationDifferee(FicheAffLstParties)) {
    delete FicheAffLstParties;
    FicheAffLstParties = nullptr;
  }
  if (hote != nullptr)
    shell::ChangerGenreDonnees(shell::kGenreEleves, hote->parentWidget(), shell::CreateurListe(shell::kGenreEleves));
  FicheAffLstParties = new TFicheAffLstParties();
  TFicheAffLstParties* f = FicheAffLstParties;
  // Kept hidden until it has its parent, size and rows. Without a host the panel stays inside the
  // form.
  f->PanelPartie->hide();
  if (hote != nullptr) {
    f->PanelPartie->setParent(hote);
    f->PanelPartie->setGeometry(hote->rect());
  }
  AfficheLstParties = true;
  f->Rafraichir();
  f->PanelPartie->show();
}

void MasquerPartiesEleves() {
  if (!AfficheLstParties) return;
  // Cleared first, so that refresh and size requests stop reaching a form about to be released.
  AfficheLstParties = false;
  TFicheAffLstParties* f = FicheAffLstParties;
  if (f == nullptr) return;
  f->PanelPartie->hide();
  f->Lignes.clear();
  // Gives the panel back to the form, so that it is destroyed with the form and not with the host.
  // Changing the parent hides a widget, hence the show() that follows.
  f->PanelPartie->setParent(f);
  f->PanelPartie->show();
  DifererLiberation(FicheAffLstParties);
}

void RafraichirPartiesEleves() {
  if (AfficheLstParties && FicheAffLstParties != nullptr) FicheAffLstParties->Rafraichir();
}

void DimensionnerPartiesEleves() {
  if (!AfficheLstParties) return;
  shell::ZoneTravail& t = shell::Travail;
  // The class is brought into 1 to 7, so entry 0 of the table is never read; a class of 9 gives
  // 480. On a host 1000 pixels wide, class 4 puts the panel at 580 with a width of 420.
  t.LargeurPanelListe = kLargeursLstParties[std::clamp(t.ClasseLargeur, 1, 7)];
  if (FicheAffLstParties != nullptr) {
    QWidget* p = FicheAffLstParties->PanelPartie;
    // At the right of the page's mode area, the student list on its left.
    if (QWidget* hote = p->parentWidget(); hote != nullptr && hote != FicheAffLstParties)
      p->setGeometry(std::max(hote->width() - t.LargeurPanelListe, 0), 0, t.LargeurPanelListe, hote->height());
    // Called directly as well, because a panel whose size did not change gets no resize event.
    FicheAffLstParties->Disposer();
  }
}

}  // namespace velcor::ecrans
