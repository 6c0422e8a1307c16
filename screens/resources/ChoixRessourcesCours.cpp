/*
 * Sets up the resource pop-up's columns for a kind of resource, shows it, and paints its cells
 * when the list calls back. Each painter goes through LireCellule, which ties a grid row to its
 * row of the selection table, and the painters other than the name's then stop at FondAutreColonne
 * on headings and empty rows. Much of the code reads the current record of shared tables, so
 * positions are saved before a move and restored after it. The window being served travels in
 * fenetreCourante, which has to be set before the display starts and is put back once it ends.
 */
#include "screens/resources/ChoixRessourcesCours.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "controls/CanevasSite.h"
#include "controls/Dessin.h"
#include "controls/EcrSelec.h"
#include "controls/OrzStringList.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Domaine.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/Ressources.h"
#include "screens/courses/EditionDescription.h"
#include "screens/resources/OccurrencesSalle.h"
#include "accounting/ServiceCFA.h"
#include "accounting/TotauxRessources.h"

namespace velcor::ecrans {

namespace {

namespace ct = controls;
using platform::VersQString;

// The window of the pop-up being shown; the plannings' pop-up has no course behind it.
constexpr uint8_t kChoixPlanning = 255;
// The painters receive the list, the cell, its rectangle and its state, with no room for the
// window, so they read it here. ConfigurerChoixRessourcesCours leaves the value it sets in place;
// the two functions that display the pop-up put kChoixFicheCours back.
uint8_t fenetreCourante = kChoixFicheCours;

const QColor kGrisNonModifiable(0xE1, 0xE1, 0xE1);
const QColor kJauneRubrique(255, 255, 170);
const QColor kFondChoisi(0, 0, 128);
// The main window's small picture, the one colour columns' titles show too.
constexpr const char* kPetiteImageEcranPrincipal = "PAL1521";

// The pop-up's title by resource kind (teacher, grouping, class, the two part kinds, room).
const char* CleTitreCR(uint8_t genreRessource) {
  static const char* const cles[] = {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
                                     "SupConstTd2",          "SupConstOptions1",       "SupConstSalles1"};
  // The table is indexed by the kind itself, so its order is part of the rule. The kind is
  // unsigned, which makes the upper bound the one check needed; 6 and above take the rooms' title.
  return genreRessource < 6 ? cles[genreRessource] : "SupConstSalles1";
}

bool SitesGeres() { return SitesDeLaBase().SitesActifs(); }
// One setting governs the column titles, the weeks summed for a subject and the red mark on a
// teacher's volume, so that a caption and the figure under it speak of the same span.
bool ComptageAnnuel() { return Reglages.ApportProfesseurAnnuel != 0; }

// One cell being painted: its row of the candidate table, its rectangle, whether it is selected.
struct CelluleCR {
  QPainter* p = nullptr;
  QRect q;
  // Points into the selection table and stays null until LireCellule has found the row.
  const ct::TypeElementSelection* e = nullptr;
  bool choisie = false;
};

bool LireCellule(ct::TOrzStringList* l, int row, const platform::TRect& r, ct::TListOrzDrawState etat, CelluleCR& c) {
  c.p = l->Canvas();
  // Rows of the selection table count from 1. With one fixed row, grid row 1 gives table row 1; in
  // the plannings' pop-up, which has no fixed row, grid row 0 gives table row 1. A missing row or
  // canvas makes the function answer false, and the painters leave before touching the painter.
  c.e = ct::TableSelection().Ligne(row - l->FixedRows() + 1);
  c.q = QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  c.choisie = (etat & ct::gdSelected) != 0;
  return c.p != nullptr && c.e != nullptr;
}

QColor CouleurTexte(const CelluleCR& c) { return c.choisie ? QColor(Qt::white) : QColor(Qt::black); }

// The background of a column other than the name: headings yellow, the row of no resource blank.
// False when nothing more is drawn on the row.
bool FondAutreColonne(const CelluleCR& c) {
  c.p->fillRect(c.q, c.choisie ? kFondChoisi : QColor(Qt::white));
  if (c.e->Entete || c.e->LignePartition) {
    // Yellow goes over the first fill when the row is not selected, so a selected heading keeps
    // the dark selection background that its white text needs.
    if (!c.choisie) c.p->fillRect(c.q, kJauneRubrique);
    return false;
  }
  return !c.e->ElementAucun && c.e->Element != 0;
}

void TexteDroite(const CelluleCR& c, const std::string& texte, const QColor& couleur) {
  c.p->setPen(couleur);
  c.p->drawText(c.q.adjusted(2, 0, -5, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, VersQString(texte));
}

void TexteGauche(const CelluleCR& c, int retrait, const std::string& texte, const QColor& couleur) {
  c.p->setPen(couleur);
  c.p->drawText(c.q.adjusted(retrait, 0, -2, 0), Qt::AlignVCenter | Qt::TextSingleLine, VersQString(texte));
}

// The record of a row's resource, the table made current on it.
const TypeRessource* AllerARessource(uint32_t numero) {
  // Moves the table's shared cursor, so callers save the position first and restore it afterwards.
  // The pointer answered is the table's current record and not a copy: another move changes what
  // it shows.
  if (TableRessources == nullptr || numero == 0 || !XiAllerA(TableRessources, numero)) return nullptr;
  return TableRessources;
}

std::string Tronque(const std::string& texte, size_t longueur) { return texte.substr(0, longueur); }

// ---- Titles ------------------------------------------------------------------------------------------

void DessinerTitre(ct::TOrzStringList* l, const platform::TRect& r, const std::string& texte, bool gras) {
  QPainter* p = l->Canvas();
  if (p == nullptr) return;
  const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  p->save();
  p->fillRect(q, QColor(0xF0, 0xF0, 0xF0));
  QFont f = p->font();
  f.setBold(gras);
  p->setFont(f);
  p->setPen(Qt::black);
  // Centred, or from the left when it is wider than the cell.
  const bool large = QFontMetrics(f).horizontalAdvance(VersQString(texte)) > q.width() - 4;
  p->drawText(q.adjusted(large ? 3 : 0, 0, 0, 0),
              Qt::AlignVCenter | Qt::TextSingleLine | (large ? Qt::AlignLeft : Qt::AlignHCenter), VersQString(texte));
  p->restore();
}

std::string TitreColonneVolumes(int32_t colonne) {
  if (colonne == 0) return TraduireCle("EcrLibreNom");
  return TraduireCle(ComptageAnnuel() ? "EcrLibreVolumeHoraireAnnuel" : "EcrLibreVolumeHorairePeriode");
}

std::string TitreColonneOccupation(int32_t colonne) {
  if (colonne == 0) return TraduireCle("EcrLibreNom");
  // The T1 column keeps its yearly title whichever way the hours are counted; column 1 follows the
  // setting.
  if (colonne == 2) return TraduireCle("EcrLibreT1Annuel");
  return TraduireCle(ComptageAnnuel() ? "EcrLibreOccupationAnnuelle" : "EcrLibreOccupationPeriode");
}

// The volume and occupancy titles: the main window's small picture at the left, the bold text
// right after it.
void DessinerTitreAvecImage(ct::TOrzStringList* l, const platform::TRect& r, const std::string& texte) {
  QPainter* p = l->Canvas();
  if (p == nullptr) return;
  const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  p->save();
  p->fillRect(q, QColor(0xF0, 0xF0, 0xF0));
  int x = q.left() + 2;
  if (platform::ImageNommeeExiste(kPetiteImageEcranPrincipal)) {
    const QImage image = platform::ChargerImageNommee(kPetiteImageEcranPrincipal);
    p->drawImage(QPoint(x, q.top() + (q.height() - image.height()) / 2), image);
  }
  // The text starts 19 pixels from the cell's left edge whether or not the picture exists, so a
  // missing picture leaves a gap and does not shift the title.
  x += 15 + 2;
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(Qt::black);
  p->drawText(QRect(x, q.top(), std::max(q.right() - x, 0), q.height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
              VersQString(texte));
  p->restore();
}

ct::TDessinColonne Titre(std::string (*texte)(int32_t), int32_t colonne) {
  // The closure keeps the title function and not its text, so the caption is translated again at
  // each painting.
  return [texte, colonne](ct::TOrzStringList* l, int, int, const platform::TRect& r, ct::TListOrzDrawState) {
    // The title function's address tells which set of columns is painted. Column 1 of the volumes
    // and of the occupancy gets the picture; column 2 of the occupancy is bold without it; the
    // name column and the rooms' titles stay plain.
    if (colonne == 1 && (texte == &TitreColonneVolumes || texte == &TitreColonneOccupation))
      DessinerTitreAvecImage(l, r, texte(colonne));
    else
      DessinerTitre(l, r, texte(colonne), colonne > 0 && texte != &TitreColonneSalles);
  };
}

// ---- Cells -------------------------------------------------------------------------------------------

void PeindreNomChoix(ct::TOrzStringList* l, int, int row, const platform::TRect& r, ct::TListOrzDrawState etat) {
  CelluleCR c;
  // Nothing has been saved on the painter yet, so this exit needs no restore. Each later exit must
  // restore it, because the font and pen set here would otherwise reach the next cells.
  if (!LireCellule(l, row, r, etat, c)) return;
  QPainter& p = *c.p;
  p.save();
  p.fillRect(c.q, c.choisie ? kFondChoisi : QColor(Qt::white));
  QFont f = p.font();
  const ct::TypeElementSelection& e = *c.e;
  if (e.Entete) {
    if (!c.choisie) p.fillRect(c.q, kJauneRubrique);
    f.setBold(true);
    p.setFont(f);
    // The heading is looked up with the same row number, counted from 1, as in LireCellule. A
    // heading without a text takes a translated caption so that its yellow row is not left empty.
    std::string texte = ct::LibelleRubrique(row - l->FixedRows() + 1);
    if (texte.empty()) texte = TraduireCle("SupConstSans_rubrique2");
    TexteGauche(c, 4, texte, CouleurTexte(c));
    p.restore();
    return;
  }
  // Without a pop-up the kind falls back to 0, which takes the same wording as the kinds other
  // than 6 and 7.
  const uint8_t genrePopup = ct::FicheSelection() != nullptr ? ct::FicheSelection()->Genre : 0;
  if (e.ElementAucun || e.Element == 0) {
    TexteGauche(c, 4, TraduireCle(genrePopup == 6 || genrePopup == 7 ? "SupConstAucune1" : "SupConstAucun1"),
                CouleurTexte(c));
    p.restore();
    return;
  }
  // From here to the end of the function the table stands on the row's resource. Both exits below
  // restore the position, including the one for a resource that is not found, whose cell keeps its
  // bare background.
  SauverPositionRessources();
  const TypeRessource* res = AllerARessource(e.Element);
  if (res == nullptr) {
    RestaurerPositionRessources();
    p.restore();
    return;
  }
  QColor couleur = CouleurTexte(c);
  // A row that cannot be chosen is greyed; on the dark background of a selected row the grey is a
  // lighter one, to stay readable.
  if (!e.DessineSelectionnable) couleur = c.choisie ? QColor(Qt::lightGray) : QColor(Qt::gray);
  // Reads the current record, so it has to come after the move to the row's resource.
  const std::string nom = NomRessourceCourante();
  int x = c.q.left() + 4;
  // Writes one piece and moves x by the width of its text, so that the next piece follows it even
  // in another font. The width of the zone is held at 0 when x has passed the right edge of the
  // cell.
  const auto ecrire = [&](const std::string& texte, const QFont& police, const QColor& teinte) {
    p.setFont(police);
    p.setPen(teinte);
    const QRect zone(x, c.q.top(), std::max(0, c.q.right() - x), c.q.height());
    p.drawText(zone, Qt::AlignVCenter | Qt::TextSingleLine, VersQString(texte));
    x += QFontMetrics(police).horizontalAdvance(VersQString(texte));
  };
  switch (res->Genre) {
    case kGenreTD:
    case kGenreOption: {
      // A class part: its partition's colour square, then its code and name in bold italic blue.
      int32_t carre = -1;
      SauverPositionPartitions();
      // The value stays at -1 when the part has no partition, and the square is then left out.
      // Zero counts as a colour, which is why the test below is for zero or more.
      if (AllerAPartitionDeLaPartie(e.Element)) carre = TablePartitions->Couleur;
      RestaurerPositionPartitions();
      if (carre >= 0)
        p.fillRect(QRect(c.q.left() + 24, c.q.center().y() - 2, 5, 5), platform::VersQColor(carre));
      x = c.q.left() + 32;
      QFont g = f;
      g.setBold(true);
      g.setItalic(true);
      const std::string code = Tronque(texte_court::Lire(res->Code, kLongueurCode), 17);
      // The code is cut to 17 bytes and the name to 48, so a long code cannot push the name out of
      // the cell.
      ecrire(" " + code + " " + Tronque(nom, 48), g, c.choisie ? QColor(Qt::white) : QColor(Qt::blue));
      break;
    }
    case kGenreClasse: {
      ecrire(nom, f, couleur);
      const std::string code = texte_court::Lire(res->Code, kLongueurCode);
      if (!code.empty()) {
        x += 5;
        ecrire(" (" + code + ")", f, couleur);
      }
      break;
    }
    case kGenreSalle: {
      QFont g = f;
      const uint32_t groupe = GroupeDeSallesDe(e.Element);
      // Bold italic marks a single room that belongs to a room group. If room 12 is in group 40,
      // room 12 is marked; group 40 is not, whether it counts two rooms or more or gives itself as
      // its group.
      if (res->Salle.NombreSalles < 2 && groupe != 0 && groupe != e.Element) {
        g.setBold(true);
        g.setItalic(true);
      }
      ecrire(nom, g, e.DessineSelectionnable ? couleur : (c.choisie ? QColor(Qt::lightGray) : QColor(192, 192, 192)));
      // Too small for the course's headcount.
      if (res->EffectifSaisi > 0 && e.Capacite < 0) ecrire("<", f, Qt::red);
      if (res->Salle.Protection != 0) {
        const std::string proprietaire = ProprietaireRessourceCourante();
        QFont petite = f;
        petite.setPointSize(8);
        // The owner's name is measured in the small font because the lock picture and the name are
        // both placed back from the right edge. For a name 40 pixels wide, the picture is placed
        // at 52 pixels from that edge and the name starts at 43.
        const int largeur = QFontMetrics(petite).horizontalAdvance(VersQString(proprietaire));
        ct::DessinerImageProtection(p, QPoint(c.q.right() - largeur - 12, c.q.center().y()), RessourceEnAccesLimitePour(e.Element));
        p.setFont(petite);
        p.setPen(CouleurTexte(c));
        p.drawText(QRect(c.q.right() - largeur - 3, c.q.top(), largeur + 2, c.q.height()),
                   Qt::AlignVCenter | Qt::TextSingleLine, VersQString(proprietaire));
      }
      break;
    }
    case kGenreEnseignant:
      ecrire(NomCompletEnseignant(true, true), f, couleur);
      break;
    case kGenreGroupe:
      // A grouping left without components stands for no student: red, as in the groups' list.
      ecrire(nom, f, !c.choisie && NombreComposantesDuGroupe(e.Element) == 0 ? QColor(Qt::red) : couleur);
      break;
    default:
      ecrire(nom, f, couleur);
      break;
  }
  RestaurerPositionRessources();
  p.restore();
}


void PeindreSiteChoix(ct::TOrzStringList* l, int, int row, const platform::TRect& r, ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    const uint32_t site = SiteDeLaSalleDe(c.e->Element);
    // Both the sites' own "not defined" number and 0 count as no site. The cell is then drawn in
    // red with an empty name, as a site that differs is drawn in red with its name.
    const bool defini = site != TSites::SiteNonDefini() && site != 0;
    const QColor couleur = !defini || c.e->SiteDifferent ? QColor(Qt::red) : CouleurTexte(c);
    controls::TCanevasSiteQt canevas(*c.p, couleur);
    SitesDeLaBase().DessinerNomSite(canevas, c.q.left() + 3, c.q.top(), c.q.right(), c.q.bottom() + 1, true, site,
                                    defini, defini ? SitesDeLaBase().NomDuSite(site) : std::string());
  }
  c.p->restore();
}

void PeindreGroupeCapacite(ct::TOrzStringList* l, int, int row, const platform::TRect& r, ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    TexteDroite(c, TexteGroupeCapacite(c.e->Element), CouleurTexte(c));
  }
  c.p->restore();
}

void PeindreNombreOccurrences(ct::TOrzStringList* l, int, int row, const platform::TRect& r,
                              ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    // SaisirNombreOccurrences refuses the entry on this same test, so a change here must be made
    // there too, or a grey cell would open an editor. The grey also covers the selection
    // background.
    if (UnitesDeLaSalle(c.e->Element) == 0) {
      // A room of one unit: nothing to enter here.
      c.p->fillRect(c.q, kGrisNonModifiable);
    } else {
      const int32_t possibles = NombreOccurrencesPossibles(c.e->Element, fenetreCourante);
      // Shows the units asked for over those possible for the window being served: 2 asked out of
      // 5 reads "2/5".
      TexteDroite(c, std::to_string(c.e->NombreOccurrences) + "/" + std::to_string(possibles), CouleurTexte(c));
    }
  }
  c.p->restore();
}

void PeindreOccupation(ct::TOrzStringList* l, int, int row, const platform::TRect& r, ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    SauverPositionRessources();
    // TexteVolumeRessource is given no resource number: it works on the current record, so the
    // table must stand on the row's resource before the call.
    if (AllerARessource(c.e->Element) != nullptr) TexteDroite(c, TexteVolumeRessource(false, false), CouleurTexte(c));
    RestaurerPositionRessources();
  }
  c.p->restore();
}

void PeindreVolumeEnseignant(ct::TOrzStringList* l, int, int row, const platform::TRect& r,
                             ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    const THeuresEnseignantChoix h = HeuresEnseignantChoix(c.e->Element);
    // Plain red is hard to read on the dark selection background, so a selected row takes a paler
    // one.
    const QColor rouge = c.choisie ? QColor(255, 160, 160) : QColor(Qt::red);
    TexteGauche(c, 5, h.Volume, h.VolumeDepasse ? rouge : CouleurTexte(c));
    if (h.AvecCours) TexteGauche(c, 75, h.Ajout, h.AjoutDepasse ? rouge : CouleurTexte(c));
  }
  c.p->restore();
}

void PeindreT1Enseignant(ct::TOrzStringList* l, int, int row, const platform::TRect& r, ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    const THeuresEnseignantChoix h = HeuresEnseignantChoix(c.e->Element);
    const QColor rouge = c.choisie ? QColor(255, 160, 160) : QColor(Qt::red);
    TexteGauche(c, 5, h.T1, h.T1Depasse ? rouge : CouleurTexte(c));
    // The added hours are the same text as in the volume column, but their red comes from the T1
    // limit, so one column may turn red without the other.
    if (h.AvecCoursT1) TexteGauche(c, 70, h.Ajout, h.AjoutT1Depasse ? rouge : CouleurTexte(c));
  }
  c.p->restore();
}

// The sheet's one course the pop-up works for, when it is not split; 0 otherwise.
uint32_t CoursUniqueDuContexte() {
  // The other windows answer 0, and so does a sheet with no course or with several.
  // HeuresEnseignantChoix then leaves the added hours out.
  if (fenetreCourante != kChoixFicheCours || DescriptionSelection == nullptr || DescriptionSelection->Cours.Nombre != 1 ||
      TableCours == nullptr)
    return 0;
  const uint32_t cours = DescriptionSelection->Cours.Valeurs[0];
  const auto* x = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  return x != nullptr && x->Genre != kGenreCoursEntier ? cours : 0;
}

// The minutes of the course in the weeks considered where the current resource is free at its place.
int32_t MinutesCoursLibres(uint32_t cours) {
  int32_t minutes = 0;
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) {
    // Works on a copy, because the search for free weeks below may move the table away from this
    // course.
    const TypeCours x = *TableCours;
    // A placed course counts its placed weeks, an unplaced one the weeks of its domain, both
    // limited to the weeks considered. With weeks 1 to 10 considered and a course placed in weeks
    // 5 to 14, weeks 5 to 10 remain; if the resource is taken in week 7, the minutes of five weeks
    // are counted.
    const TypeDomaineHebdomadaire semaines =
        SemainesConsiderees & (EtatPlace(x.Etat) ? x.SemainesPlacees : x.DomaineSemaines);
    const TypeDomaineHebdomadaire libres = SemainesLibresALaPlaceDuCours(semaines, 0) & semaines;
    // Puts the table back on the course, since the duration is computed from the current record.
    XiAllerA(TableCours, cours);
    minutes = DureeCoursSurSemaines(libres, true);
  }
  RestaurerPointeurCours();
  return minutes;
}

// Whether the subject sits under the heading "T1" of the subjects' family "CFA".
bool MatiereDeLaRubriqueT1(uint32_t matiere) {
  if (TableFamilles == nullptr || matiere == 0) return false;
  SauverPositionFamilles();
  // The search must come first: it places the families' table on "CFA", and the second half takes
  // that family's number from the current position. When the family is not found, the second half
  // is not evaluated.
  const bool t1 = ChercherFamille(kFamilleMatieres, "CFA") &&
                  NomSousFamille(SousFamilleDeLElement(XiNumeroCourant(TableFamilles), matiere)) == "T1";
  RestaurerPositionFamilles();
  return t1;
}

// The subject of the course the pop-up works for, when it has exactly one.
uint32_t MatiereDuContexte() {
  const TDescriptionCours* d = fenetreCourante == kChoixCreation ? DescriptionEnEdition : DescriptionSelection;
  // A count of 2 stands for exactly one subject, which is then asked for at rank 2. A description
  // without a subject and one with several both give 0, and the subject hours stay blank.
  if (d == nullptr || d->NombreNoeudsGenre[kGenreNoeudMatiere] != 2) return 0;
  const TNoeudRessource* m = NoeudRessourceDeGenre(2, kGenreNoeudMatiere, d);
  return m != nullptr ? m->Ressource : 0;
}

std::string LibelleMatiere(uint32_t matiere) {
  if (TableMatieres == nullptr || matiere == 0) return {};
  const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
  // The label carries its length in its first byte and its text from the second: a length of 3
  // followed by B, I, O reads "BIO".
  return m == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(m->Libelle + 1), m->Libelle[0]);
}

// The minutes of the resource's courses whose subject reads as the course's, over the year or the
// working weeks.
int32_t MinutesMatiereRessource(uint32_t ressource, const std::string& libelle) {
  if (TableRelationsCours == nullptr || TableCours == nullptr) return 0;
  const TypeDomaineHebdomadaire semaines = ComptageAnnuel() ? kDomaineComplet : SemainesPeriode;
  std::vector<uint32_t> cours;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  // The rest of the key has just been cleared, so the search lands on the resource's first
  // relation. An inexact match is accepted for that reason, and the loop stops as soon as another
  // resource comes up.
  TableRelationsCours->Ressource = ressource;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Ressource == ressource;
       b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours))
    cours.push_back(TableRelationsCours->Cours);
  RestaurerPointeurRelations();
  // A resource can be tied to the same course by more than one relation, which would count its
  // minutes twice. Relations giving courses 7, 3, 7 leave 3 and 7.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  int32_t minutes = 0;
  SauverPointeurCours();
  for (uint32_t n : cours) {
    // Courses of kind kGenreCoursEntier are passed over, as are numbers no longer found in the
    // table.
    if (!XiAllerA(TableCours, n) || TableCours->Genre == kGenreCoursEntier) continue;
    // Subjects are compared by label and not by number, so two subjects that share a label are
    // added together.
    if (LibelleMatiere(TableCours->Matiere) != libelle) continue;
    minutes += DureeCoursSurSemaines(semaines, true);
  }
  RestaurerPointeurCours();
  return minutes;
}

void PeindreHeuresMatiere(ct::TOrzStringList* l, int, int row, const platform::TRect& r, ct::TListOrzDrawState etat) {
  CelluleCR c;
  if (!LireCellule(l, row, r, etat, c)) return;
  c.p->save();
  if (FondAutreColonne(c)) {
    const uint32_t matiere = MatiereDuContexte();
    if (matiere != 0)
      TexteGauche(c, 5, TCustomTime::MinutesEnTexte(MinutesMatiereRessource(c.e->Element, LibelleMatiere(matiere))),
                  CouleurTexte(c));
  }
  c.p->restore();
}

void EditerOccurrences(ct::TOrzStringList* l, int col, int row, ct::TypeToucheDeValidation&, bool& continuer) {
  // Set whatever the entry gives. The entry shows its own refusals, so its answer is not needed
  // here.
  continuer = false;
  SaisirNombreOccurrences(l, col, row);
}

void Colonne(ct::TFicheSelection& f, const std::string& nom, int largeur, ct::TDessinColonne titre,
             ct::TDessinColonne cellule, ct::TActivationColonne activation = nullptr) {
  f.ListeSelection->AjouterColonne(nom, largeur, std::move(titre), nullptr, std::move(cellule), std::move(activation),
                                   "");
}

}  // namespace

std::string TexteGroupeCapacite(uint32_t salle) {
  std::string texte;
  SauverPositionRessources();
  if (const TypeRessource* res = AllerARessource(salle)) {
    // While the rooms' pop-up (kind 7) sorts by capacity, every room shows its capacity, room groups too.
    const bool triCapacite = controls::ConfigurationsSelection[7].ModeTri == controls::kTriCodeOuCapacite;
    // A single room shows its headcount, 30 for instance, or " - " when it is 0. A group of 4
    // rooms shows its number of rooms, except under the sort by capacity, where the figure shown
    // has to be the one that orders the rows.
    if (res->Salle.NombreSalles < 2 || triCapacite)
      texte = res->EffectifSaisi == 0 ? " - " : std::to_string(res->EffectifSaisi);
    else
      texte = TraduireCle("SupConstGr.2") + " (" + std::to_string(res->Salle.NombreSalles) + ")";
  }
  RestaurerPositionRessources();
  return texte;
}

uint8_t FenetreChoixRessources() { return fenetreCourante; }

THeuresEnseignantChoix HeuresEnseignantChoix(uint32_t enseignant) {
  THeuresEnseignantChoix h;
  SauverPositionRessources();
  // For a number that is not found or is not a teacher's, the result keeps its defaults: empty
  // texts and no red.
  if (AllerARessource(enseignant) != nullptr && TableRessources->Genre == kGenreEnseignant) {
    h.Volume = TexteVolumeRessource(false, false);
    // Returns to the teacher, so that the volume and the service below are read from his record
    // wherever the text's computation left the table.
    XiAllerA(TableRessources, enseignant);
    const int32_t volume = TableRessources->Volume;
    const int32_t service = TableRessources->Enseignant.QuotiteService;  // hundredths of an hour
    // A service of 1850 hundredths is 18 h 30, that is 1110 minutes, the unit of the volume. A
    // service of zero or less gives a maximum of 0, which the tests below take as no limit.
    const int32_t maximum = service > 0 ? TCustomTime::CentiemesEnMinutes(service) : 0;
    h.VolumeDepasse = ComptageAnnuel() && maximum > 0 && volume > maximum;
    // Must run before the T1 total and its text are read: those calls take no teacher and rely on
    // what this computation leaves.
    CalculerServiceEnseignantCFA(false);
    const int32_t quotaT1 = T1EnseignantCFA(true);
    const int32_t maximumT1 = quotaT1 > 0 ? TCustomTime::CentiemesEnMinutes(quotaT1) : 0;
    const int32_t t1 = TotalT1CFA();
    h.T1 = TexteTotalT1CFA();
    h.T1Depasse = maximumT1 > 0 && t1 > maximumT1;
    if (const uint32_t cours = CoursUniqueDuContexte(); cours != 0) {
      // MinutesCoursLibres looks for the free weeks of the current resource, so the table must be
      // back on the teacher after the T1 computation.
      XiAllerA(TableRessources, enseignant);
      const int32_t ajout = MinutesCoursLibres(cours);
      const auto* x = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
      h.AvecCours = true;
      h.Ajout = " + " + TCustomTime::MinutesEnTexte(ajout);
      // The comparison is strict: with a maximum of 1110, a volume of 1050 plus 60 minutes just
      // reaches it and stays plain, while 1080 plus 60 turns red.
      h.AjoutDepasse = maximum > 0 && volume + ajout > maximum;
      h.AvecCoursT1 = x != nullptr && MatiereDeLaRubriqueT1(x->Matiere);
      h.AjoutT1Depasse = maximumT1 > 0 && t1 + ajout > maximumT1;
    }
  }
  RestaurerPositionRessources();
  return h;
}

std::string TitreColonneSalles(int32_t colonne) {
  static const char* const cles[] = {"EcrLibreNom", "EcrLibreSite", "EcrLibreGroupe/Capac", "EcrLibreNb",
                                     "EcrLibreOcc"};
  // Without sites the columns after the name take the next title: none shows the site's.
  if (colonne >= 1 && !SitesGeres()) ++colonne;
  // The bounds are checked after the shift: without sites, column 1 has become 2 and column 3 has
  // become 4. A number outside 0 to 4 gives an empty title.
  return colonne >= 0 && colonne <= 4 ? TraduireCle(cles[colonne]) : std::string();
}

void ConfigurerChoixRessourcesCours(ct::TFicheSelection& f, uint8_t genreRessource, uint8_t fenetre) {
  fenetreCourante = fenetre;
  ct::TOrzStringList* l = f.ListeSelection;
  f.setWindowTitle(VersQString(TraduireCle(CleTitreCR(genreRessource))));
  f.BoutonAnnuler->setText(VersQString(TraduireCle("SupConstFermer")));
  // Clears the columns of an earlier display, which would otherwise stay beside the ones added
  // below.
  l->SupprimerColonnes();
  const bool horsExtraction = fenetre != kChoixExtraction;
  ct::TListOptions lignes = ct::goHorzLine | ct::goFixedHorzLine;
  if (genreRessource == kGenreSalle) {
    lignes |= ct::goVertLine | ct::goFixedVertLine;
    // Titles are numbered from 0 and column names from 1, hence n + 1 in the names. Without sites,
    // n is 1 after the name column, so the capacity column is named "2" and TitreColonneSalles
    // shifts its title past the site's.
    int32_t n = 0;
    Colonne(f, "1", 220, Titre(&TitreColonneSalles, n++), &PeindreNomChoix);
    if (SitesGeres()) Colonne(f, "2", 80, Titre(&TitreColonneSalles, n++), &PeindreSiteChoix);
    Colonne(f, std::to_string(n + 1), 60, Titre(&TitreColonneSalles, n), &PeindreGroupeCapacite);
    ++n;
    // The one column given an activation function, which opens the entry of the number of units in
    // the cell.
    Colonne(f, std::to_string(n + 1), 40, Titre(&TitreColonneSalles, n), &PeindreNombreOccurrences, &EditerOccurrences);
    ++n;
    Colonne(f, std::to_string(n + 1), 45, Titre(&TitreColonneSalles, n), &PeindreOccupation);
  } else if (genreRessource == kGenreEnseignant || genreRessource == kGenreGroupe) {
    Colonne(f, "1", 360, Titre(&TitreColonneOccupation, 0), &PeindreNomChoix);
    // Groups have the name column alone, and so do teachers in the extraction window, where no
    // hours are shown.
    if (genreRessource == kGenreEnseignant && horsExtraction) {
      lignes |= ct::goVertLine | ct::goFixedVertLine;
      Colonne(f, "2", 140, Titre(&TitreColonneOccupation, 1), &PeindreVolumeEnseignant);
      Colonne(f, "3", 140, Titre(&TitreColonneOccupation, 2), &PeindreT1Enseignant);
    }
  } else {
    Colonne(f, "1", genreRessource == kGenreClasse ? 360 : 400, Titre(&TitreColonneVolumes, 0), &PeindreNomChoix);
    if (horsExtraction) {
      lignes |= ct::goVertLine | ct::goFixedVertLine;
      Colonne(f, "2", 70, Titre(&TitreColonneVolumes, 1), &PeindreHeuresMatiere);
    }
  }
  // Replaces the four line options and keeps the others the list already has, so vertical lines
  // left by a display with several columns do not remain on one with the name alone.
  l->SetOptions(static_cast<ct::TListOptions>((l->Options() & ~(ct::goHorzLine | ct::goVertLine | ct::goFixedHorzLine |
                                                                  ct::goFixedVertLine)) |
                                              lignes));
  // Several rows at once while a course is being composed or extracted, or for one course of the
  // sheet when the kind may come several times (teachers, classes, rooms).
  bool multiple = !horsExtraction || fenetre == kChoixCreation;
  if (fenetre == kChoixFicheCours)
    multiple = DescriptionSelection != nullptr && DescriptionSelection->Cours.Nombre == 1 &&
               (genreRessource == kGenreEnseignant || genreRessource == kGenreClasse || genreRessource == kGenreSalle);
  l->SetOrzOptions(multiple ? static_cast<ct::TOrzOptions>(ct::AvecMultiSelec | ct::AvecModification)
                            : ct::AvecModification);
}

int MontrerChoixRessourcesCours(const TDemandeChoixRessources& demande) {
  ct::CreerFicheSelection();
  ct::TFicheSelection* f = ct::FicheSelection();
  if (f == nullptr) return ct::mrCancel;
  f->hide();
  const bool extraction = demande.Fenetre == kChoixExtraction;
  // One fixed row: the titles.
  f->Preparer(ct::GenreSelectionDeRessource(demande.GenreRessource), false, false, !extraction, 1, !extraction);
  ConfigurerChoixRessourcesCours(*f, demande.GenreRessource, demande.Fenetre);
  const int resultat =
      f->Afficher(demande.Ancre, ct::NombreElementsSelection(), demande.Validation, nullptr, false, extraction, false);
  // The cells are painted while Afficher runs, so the window may be reset once it has returned and
  // not before.
  fenetreCourante = kChoixFicheCours;
  return resultat;
}

int MontrerChoixRessources(uint8_t genreRessource, std::function<bool()> validation, bool multiple) {
  ct::CreerFicheSelection();
  ct::TFicheSelection* f = ct::FicheSelection();
  if (f == nullptr) return ct::mrCancel;
  // Hidden while it is set up.
  f->hide();
  fenetreCourante = kChoixPlanning;
  // No fixed row is asked for, which is why the columns below are given no title painter.
  f->Preparer(ct::GenreSelectionDeRessource(genreRessource), false, false, false, 0, false);
  f->setWindowTitle(VersQString(TraduireCle(CleTitreCR(genreRessource))));
  ct::TOrzStringList* l = f->ListeSelection;
  l->SupprimerColonnes();
  const int largeur = genreRessource == kGenreClasse                                    ? 360
                      : genreRessource == kGenreTD || genreRessource == kGenreOption ? 400
                                                                                     : 260;
  Colonne(*f, "1", largeur, nullptr, &PeindreNomChoix);
  // Wide enough for a group's "Gr. (n)".
  if (genreRessource == kGenreSalle) Colonne(*f, "2", 60, nullptr, &PeindreGroupeCapacite);
  l->SetOptions(static_cast<ct::TListOptions>((l->Options() & ~(ct::goVertLine | ct::goFixedVertLine)) |
                                              ct::goHorzLine | ct::goFixedHorzLine));
  l->SetOrzOptions(multiple ? static_cast<ct::TOrzOptions>(ct::AvecMultiSelec | ct::AvecModification)
                            : ct::AvecModification);
  // The pop-up is anchored on a strip 17 pixels high along the top of the main window, over its
  // full width.
  const QRect principal = ct::ServicesFicheSelection.RectanglePrincipal();
  const int resultat = f->Afficher(QRect(principal.topLeft(), QSize(principal.width(), 17)),
                                   ct::NombreElementsSelection(), std::move(validation), nullptr, false, true, false);
  fenetreCourante = kChoixFicheCours;
  return resultat;
}

bool SaisirNombreOccurrences(ct::TOrzStringList* liste, int col, int row) {
  if (reseau::ModeAccesCourant == reseau::ModeConsultation || liste == nullptr) return false;
  ct::TypeElementSelection* e = ct::TableSelection().Ligne(row - liste->FixedRows() + 1);
  // Headings and rooms without units to enter are turned down without a message, as is
  // consultation mode above; messages are kept for the refusals met at the opening and at the
  // validation.
  if (e == nullptr || e->Entete || UnitesDeLaSalle(e->Element) == 0) return false;
  const int32_t possibles = NombreOccurrencesPossibles(e->Element, fenetreCourante);
  const TReponseOccurrences ouverture = OuvrirSaisieOccurrences(possibles);
  if (!ouverture.Acceptee) {
    ct::OrzMessageDlg(true, ouverture.Message, "", ct::GM_InformationOuConfirmation, ct::mdbOk);
    return false;
  }
  std::string texte = std::to_string(e->NombreOccurrences);
  ct::TypeToucheDeValidation touche = ct::tvAucune;
  // Leaving the entry without validating it ends here, and the row keeps its number.
  if (!ct::SaisieSurPlaceCellule(liste, platform::sftString, col, row, 5, true, false, ct::ValiderSurEntreeOuTab, touche,
                                 texte))
    return false;
  // The text is checked against the count of possible units taken before the entry opened, the
  // same one the opening was accepted on.
  const TReponseOccurrences reponse = ValiderSaisieOccurrences(texte, possibles);
  if (!reponse.Acceptee) {
    ct::OrzMessageDlg(true, reponse.Message, reponse.Titre, ct::GM_InformationOuConfirmation, ct::mdbOk);
    return false;
  }
  // The row may have moved while the entry ran its own loop: set the number on the room's row.
  const int32_t rang = ct::TableSelection().RangElement(e->Element);
  if (ct::TypeElementSelection* ligne = ct::TableSelection().Ligne(rang)) ligne->NombreOccurrences = reponse.Valeur;
  // The whole list is repainted, since the row that changed may no longer be at the position where
  // the entry began.
  liste->viewport()->update();
  return true;
}

void InstallerChoixRessourcesCours() {
  // The course screens reach the pop-up through this pointer, so this has to run before one of
  // them asks for a resource.
  ServicesChoixRessources.MontrerChoixRessourcesCours = &MontrerChoixRessourcesCours;
}

}  // namespace velcor::ecrans
