/*
 * Turns a one-byte set of course states into an ordered list, a row of picture labels with their
 * names, and the rows of a check-box dialog that edits it. One table indexed by state number
 * supplies the names, display orders and pictures; each picture is loaded or drawn on first use
 * and then kept. The dialog works on a copy of the set through a shared row table, which must be
 * created before it is filled and is freed when the function ends. The caller's set is written
 * last, on acceptance.
 */
#include "reports/courses/SelectionEtatsCours.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "platform/ui/Ressources.h"
#include "reports/courses/EcrSelectionAvecCoche.h"

namespace velcor::impcours {

std::vector<int32_t> EtatsDansLOrdre(EnsembleEtatsCours etats) {
  std::vector<int32_t> v;
  // Walks the display orders, not the bits, so bits 6 and 7 of the set are ignored. The set 5
  // (states 0 and 2) gives 2, 0, because state 2 has order 1 and state 0 has order 3.
  for (int32_t ordre = 1; ordre <= 6; ++ordre) {
    const int32_t e = EtatCoursDOrdre(ordre);
    if (e < 6 && ((etats >> e) & 1u) != 0) v.push_back(e);
  }
  return v;
}

std::string MontrerImagesEtats(QWidget& boite, const std::vector<int32_t>& etats, int haut) {
  // Removes every label directly inside `boite`, whoever made it. `findChildren` answers a
  // separate list, so deleting while looping over it is possible.
  for (QLabel* w : boite.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  std::string noms;
  for (std::size_t j = 0; j < etats.size(); ++j) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      // The inner block ends the painter before the image is turned into a pixmap.
      QPainter p(&image);
      DessinerImageEtatCours(etats[j], QRect(0, 0, 16, 16), p);
    }
    auto* l = new QLabel(&boite);
    l->setObjectName(QString("ImageEtat%1").arg(etats[j]));
    l->setPixmap(QPixmap::fromImage(image));
    l->setGeometry(static_cast<int>(18 * j + 2), haut, 16, 16);
    l->setToolTip(platform::VersQString(LibelleEtatCours(etats[j])));
    // A child added to a parent already on screen stays hidden until it is shown.
    l->show();
    noms += (j == 0 ? "" : ", ") + LibelleEtatCours(etats[j]);
  }
  return noms;
}

namespace {

struct EtatCours {
  const char* Cle;
  int32_t Ordre;
  const char* Image;
  QRgb Couleur;  // the picture drawn when the program has none of that name
};
// The index is the state number, hence the bit in a set, so rows cannot be reordered; the orders 1
// to 6 each appear once. The keys are split after \xE9 and \xE7 because a hexadecimal escape
// swallows the hexadecimal digits that follow it, and c, 3 and a are such digits.
constexpr EtatCours kEtats[6] = {
    {"SupConstEn_\xE9" "chec3", 3, "IMAGEENECHEC", qRgb(220, 0, 0)},
    {"SupAffSelectionEtatsCoursALaMemePlace", 5, "IMAGEIMPOSE", qRgb(0, 0, 200)},
    {"SupAffSelectionEtatsCoursPlace", 1, "IMAGEPOSE", qRgb(0, 170, 0)},
    {"SupConstNon_plac\xE9" "3", 2, "IMAGEAPOSER", qRgb(255, 200, 0)},
    {"SupConstNon_pla\xE7" "able3", 4, "IMAGENONPLACABLE", qRgb(128, 128, 128)},
    {"SupAffSelectionEtatsCoursToujoursplace", 6, "IMAGETJSPOSE", qRgb(120, 0, 160)},
};

bool EtatValide(int32_t etat) { return etat >= 0 && etat < 6; }

// The index is not checked here: the number must have passed `EtatValide`. A null image means not
// made yet.
const QImage& ImageEtat(int32_t etat) {
  static QImage images[6];
  QImage& image = images[etat];
  if (image.isNull()) {
    if (platform::ImageNommeeExiste(kEtats[etat].Image)) {
      image = platform::ChargerImageNommee(kEtats[etat].Image);
    } else {
      // A disc of the state's colour on white.
      image = QImage(16, 16, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(QColor(kEtats[etat].Couleur));
      p.setPen(Qt::black);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    }
  }
  return image;
}

bool AucunEtatCoche() {
  for (const TypeLigneSelectionAvecCoche& l : *TableSelectionAvecCoche())
    if (l.Coche != 0) return false;
  return true;
}

}  // namespace

std::string LibelleEtatCours(int32_t etat) { return EtatValide(etat) ? Traduire(kEtats[etat].Cle) : std::string(); }

int32_t OrdreEtatCours(int32_t etat) { return EtatValide(etat) ? kEtats[etat].Ordre : 0; }

int32_t EtatCoursDOrdre(int32_t ordre) {
  for (int32_t e = 0; e < 6; ++e)
    if (kEtats[e].Ordre == ordre) return e;
  return 6;
}

void DessinerImageEtatCours(int32_t etat, const QRect& r, QPainter& p) {
  if (!EtatValide(etat)) return;
  const QImage& image = ImageEtat(etat);
  // In a box 30 wide, a picture 16 wide starts (30 - 16) / 2 = 7 from the left edge.
  const int x = r.width() > image.width() ? r.left() + (r.width() - image.width()) / 2 : r.left();
  const int y = r.height() > image.height() ? r.top() + (r.height() - image.height()) / 2 : r.top();
  p.drawImage(x, y, image);
}

bool ChoisirEtatsCours(EnsembleEtatsCours& etats) {
  // An empty set opens as placed only, yet cancelling leaves the caller's set empty.
  EnsembleEtatsCours travail = etats != 0 ? etats : kEtatsParDefaut;
  // Declared before the dialog and so destroyed after it: the row table outlives the dialog and is
  // freed on both returns.
  struct Fin {
    ~Fin() { LibererTableSelectionAvecCoche(); }
  } fin;
  TFicheSelectionAvecCoche fiche(platform::FenetrePrincipale());
  fiche.resize(fiche.width(), TListeSelectionAvecCoche::kHauteurLigne * 6 + 90);
  fiche.setWindowTitle(platform::VersQString(Traduire("SupAffSelectionEtatsCoursTitreFenetre")));
  CreerTableSelectionAvecCoche();
  // Clears first, so that running it again still gives six rows. The checks are read from the
  // working set.
  const auto remplir = [&travail] {
    TableSelectionAvecCoche()->clear();
    for (int32_t e = 0; e < 6; ++e)
      InsererLigneSelectionAvecCoche({e, OrdreEtatCours(e), static_cast<uint8_t>((travail >> e) & 1), 0, 1});
  };
  remplir();
  fiche.ListeSelection->DessinerCellule = [](QPainter& p, int colonne, const QRect& r, const TypeLigneSelectionAvecCoche& l) {
    if (colonne == 0) {
      p.fillRect(r, Qt::white);
      if (l.Coche != 0) {
        const QImage& coche = platform::ImageNommeeGardee("COCHEVERTE");
        p.drawImage(r.left() + (r.width() - coche.width()) / 2, r.top(), coche);
      }
      return;
    }
    p.fillRect(r, Qt::white);
    DessinerImageEtatCours(l.Element, QRect(r.left(), r.top(), 30, r.height()), p);
    p.setPen(Qt::black);
    p.drawText(r.adjusted(32, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, platform::VersQString(LibelleEtatCours(l.Element)));
  };
  const auto basculer = [](TypeLigneSelectionAvecCoche& l) {
    if (l.Coche != 0) {
      l.Coche = 0;
      l.Change = 1;
      // The last checked state stays checked.
      if (AucunEtatCoche()) {
        l.Coche = 1;
        l.Change = 0;
      }
    } else {
      l.Coche = 1;
      l.Change = 1;
    }
  };
  // Rows not marked as changed leave their bit alone. From 4, checking state 0 gives 5, and
  // unchecking state 2 then gives 1. The upper bound of 7 keeps the shift inside the byte.
  const auto valider = [&travail] {
    for (const TypeLigneSelectionAvecCoche& l : *TableSelectionAvecCoche()) {
      if (l.Change == 0 || l.Element < 0 || l.Element > 7) continue;
      if (l.Coche != 0)
        travail = static_cast<EnsembleEtatsCours>(travail | (1u << l.Element));
      else
        travail = static_cast<EnsembleEtatsCours>(travail & ~(1u << l.Element));
    }
    return true;
  };
  if (fiche.Afficher(remplir, basculer, valider, false) != 1) return false;
  etats = travail;
  return true;
}

}  // namespace velcor::impcours
