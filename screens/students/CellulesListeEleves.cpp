/*
 * Paints and edits one cell of a student list on behalf of the list that shows it. Both routines
 * receive a column number and a student, place the students table on that student and take the
 * text from TexteColonneEleve, so a cell is edited from the same value it displays. The painter
 * puts the table back where it was; the editor does not. An edit answers in two ways: the callback
 * refreshes the calling list, and the `continuer` flag lets a chained entry go on to the next row.
 */
#include "screens/students/CellulesListeEleves.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsEleves.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/EcrProprio.h"
#include "screens/resources/EditionListes.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/AppartenancesEleves.h"
#include "screens/students/ColonnesEleves.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"

namespace velcor::ecrans {

namespace {

// The visibility column's picture: an open eye for a student the user sees, a closed one otherwise.
void DessinerOeilListeEleves(QPainter& p, const QRect& r, bool ouvert, const QColor& couleur) {
  // Saving the painter keeps the antialiasing, pen and brush set here from leaking into the cells
  // painted next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(couleur, 1.2));
  const QPoint c = r.center();
  if (ouvert) {
    // The control points lie 7 pixels above and below the centre, but a quadratic curve reaches
    // half that height, so the eye is 14 pixels wide and about 7 high.
    QPainterPath oeil;
    oeil.moveTo(c.x() - 7, c.y());
    oeil.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
    oeil.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
    p.drawPath(oeil);
    p.setBrush(couleur);
    p.drawEllipse(c, 2, 2);
  } else {
    p.drawLine(c.x() - 7, c.y(), c.x() + 7, c.y());
    // Three lashes, 3 pixels long downwards, the outer two leaning outwards: the one at -5 ends at
    // -6, the middle one stays straight and the one at 5 ends at 6.
    for (int dx : {-5, 0, 5}) p.drawLine(c.x() + dx, c.y(), c.x() + dx + (dx > 0 ? 1 : dx < 0 ? -1 : 0), c.y() + 3);
  }
  p.restore();
}

}  // namespace

bool ConsultationListeEleves() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// Stays silent while the screen has no beep installed.
void BipListeEleves() {
  if (Ecran.Bip) Ecran.Bip();
}

void InformerListeEleves(const std::string& texte) {
  controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
}

// An empty text succeeds with 0, which lets an edit clear the date. On failure `date` keeps the
// caller's value.
bool LireDateListeEleves(const std::string& texte, double& date) {
  if (texte.empty()) {
    date = 0;
    return true;
  }
  const std::optional<double> lue = platform::EssayerTexteEnDate(texte);
  if (!lue) return false;
  date = *lue;
  return true;
}

// The pass through an integer drops any time of day, so the birth date edit can compare a typed
// date with today by plain equality.
double AujourdhuiListeEleves() { return static_cast<double>(static_cast<int64_t>(DateDuJour())); }

void DessinerCelluleEleve(controls::TOrzStringList* liste, int32_t numero, uint32_t eleve, const platform::TRect& r,
                          bool choisie) {
  if (TableEleves == nullptr) return;
  platform::Canevas cv(*liste->Canvas());
  std::string texte;
  bool rouge = false, italique = false, oeil = false;
  // Painting can come while other code relies on the table's current record, so the position is
  // saved here and restored once the values are read.
  XiSauverPosition(TableEleves);
  // For student 0, or one that is not found, the text stays empty but the background below is
  // still painted.
  if (eleve != 0 && XiAllerA(TableEleves, eleve)) {
    texte = TexteColonneEleve(numero);
    // A student without a class but with one option gives a red upright surname; with no part and
    // no option either, it is red and italic.
    if (numero == kColEleveNom && EleveCourantSansClasse()) {
      rouge = true;
      italique = NombrePartiesEleveCourant() == 0 && NombreOptionsEleveCourant() == 0;
    }
    if (numero == 11) {
      texte.clear();
      oeil = shell::EleveCourantVisible() != 0;
    }
  }
  XiRestaurerPosition(TableEleves);
  cv.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
  cv.FillRect(r);
  if (numero == 11) {
    DessinerOeilListeEleves(*liste->Canvas(), QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()), oeil,
                            platform::VersQColor(choisie ? platform::clHighlightText : platform::clBlack));
    return;
  }
  // The selection colour wins over red, while the italic stays, so a selected student without
  // class, part or option can still be told apart.
  cv.Font.Couleur = choisie ? platform::clHighlightText : rouge ? platform::clRed : platform::clBlack;
  cv.Font.Italique = italique;
  controls::DessinerTexteCellule(cv, r, numero == 13 ? 3 : 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
}

void EditerCelluleEleve(controls::TOrzSortedStringList* liste, int32_t numero, uint32_t eleve, int col, int row,
                        bool& continuer, const std::function<void(bool garderLigne)>& rafraichir) {
  // Set first, so that each early return below ends a chained entry.
  continuer = false;
  if (TableEleves == nullptr || eleve == 0 || !XiAllerA(TableEleves, eleve)) return;
  const auto refaire = [&](bool garder) {
    if (rafraichir) rafraichir(garder);
  };
  bool fait = false;
  std::string texte = TexteColonneEleve(numero);
  bool suite = false;
  switch (numero) {
    case kColEleveNom:
    case kColElevePrenom:
      if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(liste->Liste, col, row, 25, true, true, texte, suite)) return;
      // The entry may have run other code that moved the table, so it is placed on the student
      // again before the change.
      XiAllerA(TableEleves, eleve);
      fait = numero == kColEleveNom ? ModifierNomEleve(texte) : ModifierPrenomEleve(texte);
      if (!fait) {
        BipListeEleves();
        InformerListeEleves(TraduireCle("SupAffEleveDejaDansListe"));
      }
      // The list is refreshed after a refusal too, but the chain goes on only when the change was
      // accepted.
      refaire(false);
      continuer = fait && suite;
      return;
    case kColEleveNaissance: {
      if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(liste->Liste, col, row, 10, false, true, texte, suite)) return;
      double date = 0;
      const double aujourdhui = AujourdhuiListeEleves();
      // Zero passes as "no date". With today at 45000, 45001 is refused and 45000 accepted; when
      // today is unknown (0), the upper limit is not applied.
      if (!LireDateListeEleves(texte, date) || date <= -1 || (aujourdhui > 0 && date > aujourdhui)) {
        BipListeEleves();
        InformerListeEleves(texte + " " + TraduireCle("SupAffEleveNEstPasDateValide"));
        return;
      }
      // A birth date of today counts as none and is stored as 0.
      if (date == aujourdhui) date = 0;
      XiAllerA(TableEleves, eleve);
      // An unchanged date skips the change call, yet still refreshes the list and lets the chain
      // go on.
      if (date != TableEleves->DateNaissance && !ModifierDateNaissanceEleve(date)) {
        BipListeEleves();
        InformerListeEleves(TraduireCle("SupAffEleveDejaDansListe"));
        return;
      }
      refaire(false);
      continuer = suite;
      return;
    }
    case 4:
      // No entry is opened: a click turns 0 into 1 and any other value into 0.
      ModifierSexeEleve(TableEleves->Sexe == 0 ? 1 : 0);
      refaire(true);
      return;
    case kColEleveClasse: {
      // The membership editor works on a set of students, so a set of one is built for it and
      // freed afterwards.
      EnsembleCardinaux seul;
      EnsembleInitialiser(seul);
      EnsembleAjouter(eleve, seul);
      EditerAppartenancesEleves(seul);
      EnsembleLiberer(seul);
      refaire(false);
      shell::RafraichirAffichageCourant(false, false, false, true);
      return;
    }
    case 7:
    case 12: {
      const int32_t longueur = numero == 7 ? 13 : 60;
      if (!Ecran.SaisirCellule || !Ecran.SaisirCellule(liste->Liste, col, row, longueur, false, true, texte, suite))
        return;
      XiAllerA(TableEleves, eleve);
      if (numero == 7 && !texte.empty()) {
        // A national number belongs to one student only: refused before any command.
        bool pris = false;
        // The search walks the whole table, hence the saved position. The student itself is left
        // out of the comparison, so retyping its own number is accepted, and an empty number skips
        // the search because several students may have none.
        XiSauverPosition(TableEleves);
        for (bool ok = XiPremier(TableEleves, kIndexEleveOrdre); ok && !pris; ok = XiSuivant(TableEleves, kIndexEleveOrdre))
          pris = XiNumeroCourant(TableEleves) != eleve && NumeroNationalEleveCourant() == texte;
        XiRestaurerPosition(TableEleves);
        if (pris) {
          InformerListeEleves(TraduireCle("EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
          return;
        }
      }
      XiAllerA(TableEleves, eleve);
      if (numero == 7 ? ModifierNumeroNationalEleve(texte) : ModifierEmailEleve(texte)) refaire(true);
      continuer = suite;
      return;
    }
    case kColEleveFamille:
      // The database is marked as modified and the display refreshed only when the chooser returns
      // true; the chain goes on in both cases.
      if (Ecran.ChoisirFamilles &&
          Ecran.ChoisirFamilles(kFamilleEleves, {eleve}, platform::TRect{})) {
        if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
        shell::RafraichirAffichageCourant(true, true, true, false);
      }
      continuer = true;
      return;
    case kColEleveProprietaire: {
      // In consultation mode the owner dialog does not open at all.
      if (ConsultationListeEleves()) return;
      const platform::TRect r = liste->Liste->RectangleCellule(col, row);
      TFicheProprio fiche(kProprioEleves);
      // The dialog opens at the cell's top right corner, converted from grid to screen
      // coordinates.
      fiche.move(liste->Liste->viewport()->mapToGlobal(QPoint(r.Right, r.Top)));
      continuer = fiche.exec() == controls::mrOk;
      refaire(false);
      return;
    }
    case 11: {
      // The user's own view of the student: kept locally, no command.
      EnsembleCardinaux seul;
      EnsembleInitialiser(seul);
      EnsembleAjouter(eleve, seul);
      // The new state is the opposite of the current one: any non-zero visibility becomes 0, and 0
      // becomes 1.
      shell::FixerVisibiliteSelection(shell::ElementsVisibles::Eleves, seul, shell::EleveCourantVisible() != 0 ? 0 : 1);
      EnsembleLiberer(seul);
      if (shell::FicheGlobales != nullptr) shell::FicheGlobales->MarquerBaseModifiee();
      shell::AppliquerVisibiliteRessources();
      return;
    }
    default:
      return;
  }
}

bool OuvrirMenuFamillesEleves(controls::TOrzSortedStringList* liste, QPoint point, bool avecNouveau) {
  const controls::TListCoord c = liste->Liste->CelluleSousSouris(point.x(), point.y());
  // Row 0 holds the titles. Grid columns count from 0 and the list's column names from 1, so a
  // click in grid column 3 asks for the name of column 4.
  if (c.Y != 0 || c.X < 0 || liste->NomColonneAffichee(c.X + 1) != "ColEleveFamille" || shell::FicheGlobales == nullptr)
    return false;
  const platform::TRect r = liste->Liste->RectangleCellule(c.X, 0);
  // Hints are switched off around the menu call, then given back the setting they had, which may
  // already have been off.
  const bool bulles = liste->Liste->ShowHint;
  liste->Liste->ShowHint = false;
  shell::FicheGlobales->AfficherMenuFamilles(kFamilleEleves, avecNouveau,
                                             liste->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Bottom)));
  liste->Liste->ShowHint = bulles;
  liste->Liste->viewport()->update();
  return true;
}

}  // namespace velcor::ecrans
