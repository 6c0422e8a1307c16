/*
 * Fills the one shared pop-up selection list, runs it and hands back the element of the validated
 * row. The plain choosers go through `ChoisirElement`, with rows and texts from
 * `ElementsChoixSelection` and `TextesChoixSelection`; the typologies go through
 * `ChoisirTypologie` and read their rows from `TableSelection()` once the pop-up is prepared. The
 * order matters: `PreparerChoix` removes the old columns, the chooser adds its own, then the
 * pop-up is shown. A click on "Nouveau" comes back as a flag that makes these two open the editor
 * and ask again, while `ChoisirLigneTexte` leaves that to its caller.
 */
#include "controls/ChoixSelection.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "controls/EcrSelec.h"
#include "controls/OrzStringList.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Sites.h"
#include "data/tables/Statuts.h"
#include "data/tables/TextesHeures.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

namespace velcor::controls {

namespace {

// Indexed by the structure's value, so the order must follow the values 0 to 3. Both readers check
// the range before indexing.
constexpr const char* kClesStructure[4] = {"SupConstAucune1", "SupConstClasse", "SupConstParties", "SupConstOption1"};

// The record numbers of a table in the order of an index.
template <typename T>
std::vector<uint32_t> NumerosDansOrdre(T* table, int32_t index) {
  std::vector<uint32_t> v;
  if (table == nullptr) return v;
  // The walk moves the table's current record, so the position is saved first and put back after
  // the loop; a caller in the middle of its own walk of the same table keeps its place.
  XiSauverPosition(table);
  for (bool b = XiPremier(table, index); b; b = XiSuivant(table, index)) v.push_back(XiNumeroCourant(table));
  XiRestaurerPosition(table);
  return v;
}

// A weighting as the factor it applies to an hour ("1,5"), when the program gives it no label.
std::string FacteurPonderation(uint32_t valeur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%g", static_cast<double>(valeur) / kPonderationUneHeure);
  std::string s = texte;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// What an hour so weighted counts for, in hours and minutes.
std::string HeurePonderee(uint32_t valeur) {
  // Both divisions drop their remainder: 18000 units beyond the full hours give 30 minutes, and
  // 18599 still give 30. Without minutes the shorter format is used.
  const int64_t h = valeur / kPonderationUneHeure;
  const int64_t m = (valeur - h * kPonderationUneHeure) / 600;
  return m == 0 ? TraduireFormat("SupAffPonderationFormatH", {h}) : TraduireFormat("SupAffPonderationFormatHM", {h, m});
}

std::string NomTypologie(uint32_t numero) {
  if (TableTypologiesCours == nullptr) return {};
  XiSauverPosition(TableTypologiesCours);
  const std::string nom = XiAllerA(TableTypologiesCours, numero) ? NomTypologieCourante() : std::string();
  XiRestaurerPosition(TableTypologiesCours);
  return nom;
}

const TypeTypologieCours* Typologie(uint32_t numero) {
  return TableTypologiesCours == nullptr
             ? nullptr
             : static_cast<const TypeTypologieCours*>(XiEnregistrement(TableTypologiesCours, numero));
}

const char* CleTitre(GenreChoixSelection genre) {
  switch (genre) {
    case GenreChoixSelection::Ponderation: return "SupConstPond\xE9rations2";
    case GenreChoixSelection::Periode: return "SupConstP\xE9riode2";
    case GenreChoixSelection::Site:
    case GenreChoixSelection::SiteOuAucun: return "EcrEditionSites";
    case GenreChoixSelection::Regroupement: return "EcrSelecRegroupementCours";
    // The literal is cut in two because a hexadecimal escape takes in the hex digits that follow
    // it: in one piece, the "e2" would become part of the character code. The other accented keys
    // go on with an "r", which ends the escape.
    case GenreChoixSelection::Duree: return "SupConstDur\xE9" "e2";
    case GenreChoixSelection::Structure: return "SupConstStructure";
    case GenreChoixSelection::Statut: return "SupConstStatut1";
  }
  return "";
}

// The column widths of a chooser: the weighting shows its label and what an hour counts for.
std::vector<int> LargeursChoix(GenreChoixSelection genre) {
  // The number of widths is also the number of columns made, and column `c` shows text `c` of
  // `TextesChoixSelection`. A width added here needs a text there, otherwise its cells stay blank.
  if (genre == GenreChoixSelection::Ponderation) return {140, 100};
  return {180};
}

// Hides the pop-up and prepares it for the kind, with its caption and a "Fermer" cancel button.
TFicheSelection* PreparerChoix(TypeGenreSelection genre, bool inclureAucun, int32_t lignesFixes, const char* cleTitre,
                               int32_t listeNouveau = 0) {
  // The pop-up is shared, so what the last chooser left is undone here: it is hidden, its
  // "Nouveau" flag is lowered and its columns are removed. A null result means there is no pop-up,
  // and the callers give up.
  CreerFicheSelection();
  TFicheSelection* f = FicheSelection();
  if (f == nullptr) return nullptr;
  MasquerFicheSelection();
  // "Nouveau" opens the editor of the reference list the pop-up offers, when there is one.
  f->ActionNouveau = listeNouveau;
  f->NouveauDemande = false;
  // "Nouveau" is offered when the chooser names a list and an editor is wired. The loops that call
  // `EditerListeReference` count on this, since calling an empty `std::function` throws.
  f->Preparer(genre, inclureAucun, listeNouveau != 0 && static_cast<bool>(ServicesFicheSelection.EditerListeReference),
              false, lignesFixes, false);
  f->setWindowTitle(platform::VersQString(TraduireCle(cleTitre)));
  f->BoutonAnnuler->setText(platform::VersQString(TraduireCle("SupConstFermer")));
  f->ListeSelection->SupprimerColonnes();
  f->ListeSelection->SetOrzOptions(AvecModification);
  return f;
}

// A cell painted on the list's canvas: the selected row in the highlight colour.
void PeindreCellule(TOrzStringList* l, const platform::TRect& r, TListOrzDrawState etat,
                    const std::function<void(QPainter&, const QRect&, bool)>& peindre) {
  QPainter* p = l->Canvas();
  if (p == nullptr) return;
  const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  const bool choisie = (etat & gdSelected) != 0;
  p->save();
  p->fillRect(q, choisie ? QColor(0, 0, 128) : QColor(Qt::white));
  p->setPen(choisie ? Qt::white : Qt::black);
  peindre(*p, q, choisie);
  p->restore();
}

void TexteCellule(QPainter& p, const QRect& q, const std::string& texte) {
  p.drawText(q.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::TextSingleLine, platform::VersQString(texte));
}

// Under the control, its left edge aligned; the pop-up places itself from a cell's rectangle, whose
// right edge it takes as its left and whose top less 12 as its top.
QRect RectangleSous(QWidget* controle, const QRect& zone) {
  if (controle == nullptr) {
    const QPoint p = QCursor::pos();
    return QRect(p.x(), p.y() + 12, 1, 17);
  }
  const QRect z = zone.isNull() ? controle->rect() : zone;
  // `QRect::bottom()` is the last row of pixels inside, hence the 1 added to get just below the
  // zone. For a corner at 200, 300 the result starts at 199, 312 with a width of 1: the pop-up
  // then takes 199 + 1 as its left and 312 - 12 as its top, back at the corner.
  const QPoint bas = controle->mapToGlobal(QPoint(z.left(), z.bottom() + 1));
  return QRect(bas.x() - 1, bas.y() + 12, 1, 17);
}

// Shows the prepared pop-up with `lignes` rows of the caller, the row `courante` (from 0, -1 none)
// current; the row validated (from 0), -1 when closed.
int32_t MontrerChoix(TFicheSelection* f, QWidget* controle, const QRect& zone, int32_t lignes, int32_t courante, bool sansVerificationVide) {
  TOrzStringList* liste = f->ListeSelection;
  const int fixes = liste->FixedRows();
  liste->SetRowCount(lignes + fixes);
  if (courante >= 0 && courante < lignes) {
    // `SelectionnerLigne` is given a rank from 1, `ChangerCelluleCourante` a grid row that counts
    // the title rows. For `courante` 2 they get 3 and 2 without a title row, and 3 and 3 with one.
    liste->SelectionnerLigne(courante + 1);
    liste->ChangerCelluleCourante(0, courante + fixes, true, true);
  }
  if (f->Afficher(RectangleSous(controle, zone), lignes, nullptr, nullptr, sansVerificationVide, false, false) != mrOk)
    return -1;
  const int32_t n = liste->Current().Y - fixes;
  return n >= 0 && n < lignes ? n : -1;
}

// A chooser of the caller's own rows (kind 0).
bool ChoisirElementUneFois(GenreChoixSelection genre, QWidget* controle, const QRect& zone, uint32_t& valeur,
                           bool& nouveau);

// The list a chooser's "Nouveau" edits: the weightings' editor, the list preferences on the teacher
// statuses, the establishment settings on a new site; 0 when it offers none.
int32_t ListeNouveau(GenreChoixSelection genre) {
  switch (genre) {
    case GenreChoixSelection::Ponderation: return 2;
    case GenreChoixSelection::Statut: return 4;
    case GenreChoixSelection::Site:
    case GenreChoixSelection::SiteOuAucun: return 7;
    default: return 0;
  }
}

// `valeur` is kept from one round to the next, so its row is current again if the element still
// exists, and `ChoisirElementUneFois` reads the rows afresh. The loop ends when a round closes
// without "Nouveau" or when the editor answers false.
bool ChoisirElement(GenreChoixSelection genre, QWidget* controle, const QRect& zone, uint32_t& valeur) {
  bool nouveau = false;
  for (;;) {
    const bool choisi = ChoisirElementUneFois(genre, controle, zone, valeur, nouveau);
    if (!nouveau) return choisi;
    // The editor of the list, then the pop-up again with what it holds now.
    if (!ServicesFicheSelection.EditerListeReference(ListeNouveau(genre))) return false;
  }
}

bool ChoisirElementUneFois(GenreChoixSelection genre, QWidget* controle, const QRect& zone, uint32_t& valeur,
                           bool& nouveau) {
  nouveau = false;
  const std::vector<uint32_t> elements = ElementsChoixSelection(genre);
  if (elements.empty()) {
    OrzMessageDlg(true, TraduireCle("EcrSelecPasElementCorrespondantSelection"), "", GM_Information, mdbOk);
    return false;
  }
  TFicheSelection* f = PreparerChoix(0, genre == GenreChoixSelection::SiteOuAucun, 0, CleTitre(genre), ListeNouveau(genre));
  if (f == nullptr) return false;
  const std::vector<int> largeurs = LargeursChoix(genre);
  for (std::size_t c = 0; c < largeurs.size(); ++c) {
    // The painter keeps its own copy of `elements`, because the columns stay in the shared pop-up
    // after this method returns, until the next `PreparerChoix` removes them.
    f->ListeSelection->AjouterColonne(
        std::to_string(c + 1), largeurs[c], nullptr, nullptr,
        [genre, elements, c](TOrzStringList* l, int, int row, const platform::TRect& r, TListOrzDrawState etat) {
          const int32_t n = row - l->FixedRows();
          if (n < 0 || n >= static_cast<int32_t>(elements.size())) return;
          const uint32_t element = elements[static_cast<std::size_t>(n)];
          PeindreCellule(l, r, etat, [&](QPainter& p, const QRect& q, bool) {
            const std::vector<std::string> textes = TextesChoixSelection(genre, element);
            QRect place = q;
            // A site shows its colour before its name.
            if ((genre == GenreChoixSelection::Site || genre == GenreChoixSelection::SiteOuAucun) && element != TSites::SiteNonDefini()) {
              // A swatch 10 pixels wide, 3 from the left; with 4 pixels left free above and below,
              // a row of 20 gets one 12 high. The text area then starts at 14, to which
              // `TexteCellule` adds its margin of 4.
              p.fillRect(QRect(q.left() + 3, q.top() + 4, 10, q.height() - 8),
                         platform::VersQColor(SitesDeLaBase().CouleurDuSite(element)));
              place.setLeft(q.left() + 14);
            }
            if (c < textes.size()) TexteCellule(p, place, textes[c]);
          });
        },
        nullptr, "");
  }
  const auto courant = std::find(elements.begin(), elements.end(), valeur);
  const int32_t n = MontrerChoix(f, controle, zone, static_cast<int32_t>(elements.size()),
                                 courant == elements.end() ? -1 : static_cast<int32_t>(courant - elements.begin()), true);
  // The flag is read before the row is looked at, because a click on "Nouveau" may leave no
  // validated row. Lowering it stops the request from being served twice.
  nouveau = f->NouveauDemande;
  f->NouveauDemande = false;
  if (n < 0) return false;
  valeur = elements[static_cast<std::size_t>(n)];
  return true;
}

// The typology choosers: the candidates of kind 10 or 11 under a title row.
bool ChoisirTypologieUneFois(TypeGenreSelection genre, QWidget* controle, const QRect& zone, uint32_t& typologie,
                             bool& nouveau);

// Unlike in `ChoisirElement`, the editor's answer is not looked at: the pop-up opens again in
// either case, and the loop ends when a round closes without "Nouveau".
bool ChoisirTypologie(TypeGenreSelection genre, QWidget* controle, const QRect& zone, uint32_t& typologie) {
  bool nouveau = false;
  for (;;) {
    const bool choisi = ChoisirTypologieUneFois(genre, controle, zone, typologie, nouveau);
    if (!nouveau) return choisi;
    ServicesFicheSelection.EditerListeReference(1);
  }
}

bool ChoisirTypologieUneFois(TypeGenreSelection genre, QWidget* controle, const QRect& zone, uint32_t& typologie,
                             bool& nouveau) {
  nouveau = false;
  TFicheSelection* f = PreparerChoix(genre, false, 1, "EcrEditionTypes", 1);
  if (f == nullptr) return false;
  // Makes the painter of a title cell. It keeps the bare pointer `cle`, which works because the
  // keys passed are string literals that last for the whole program; null leaves the title blank,
  // as over the colours.
  auto titre = [](const char* cle) {
    return [cle](TOrzStringList* l, int, int, const platform::TRect& r, TListOrzDrawState) {
      QPainter* p = l->Canvas();
      if (p == nullptr) return;
      const QRect q(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
      p->save();
      QFont gras = p->font();
      gras.setBold(true);
      p->setFont(gras);
      p->setPen(Qt::black);
      if (cle != nullptr) TexteCellule(*p, q, TraduireCle(cle));
      p->restore();
    };
  };
  auto cellule = [](int quoi) {
    return [quoi](TOrzStringList* l, int, int row, const platform::TRect& r, TListOrzDrawState etat) {
      // `Ligne` counts from 1: under the one title row, grid row 1 asks for `Ligne(1)`. A row
      // whose typology can't be found is left unpainted.
      const TypeElementSelection* e = TableSelection().Ligne(row - l->FixedRows() + 1);
      if (e == nullptr) return;
      const TypeTypologieCours* t = Typologie(e->Element);
      if (t == nullptr) return;
      PeindreCellule(l, r, etat, [&](QPainter& p, const QRect& q, bool) {
        // `quoi` picks what the column shows: 0 the colour, 1 the name, otherwise the structure.
        // Structure 0 leaves the cell blank here, although the structure chooser has a text for
        // it.
        if (quoi == 0) p.fillRect(q.adjusted(4, 3, -4, -3), platform::VersQColor(static_cast<platform::TColor>(t->Couleur)));
        else if (quoi == 1) TexteCellule(p, q, NomTypologie(e->Element));
        else if (t->Structure >= 1 && t->Structure <= 3) TexteCellule(p, q, TraduireCle(kClesStructure[t->Structure]));
      });
    };
  };
  f->ListeSelection->AjouterColonne("0", 30, titre(nullptr), nullptr, cellule(0), nullptr, "");
  f->ListeSelection->AjouterColonne("1", 140, titre("SupConstNom"), nullptr, cellule(1), nullptr, "");
  f->ListeSelection->AjouterColonne("3", 100, titre("SupConstStructure"), nullptr, cellule(3), nullptr, "");
  const int32_t lignes = NombreElementsSelection();
  // The rank counts from 1 and the rows of `MontrerChoix` from 0, hence 1 less on the way in and 1
  // more on the way out: rank 4 opens on row 3, and row 3 read back is `Ligne(4)`.
  const int32_t n = MontrerChoix(f, controle, zone, lignes, TableSelection().RangElement(typologie) - 1, false);
  nouveau = f->NouveauDemande;
  f->NouveauDemande = false;
  const TypeElementSelection* e = n < 0 ? nullptr : TableSelection().Ligne(n + 1);
  // A heading among the candidates is no typology: validating one counts as closing the pop-up,
  // and `typologie` keeps its value.
  if (e == nullptr || e->Entete) return false;
  typologie = e->Element;
  return true;
}

}  // namespace

std::vector<uint32_t> ElementsChoixSelection(GenreChoixSelection genre) {
  std::vector<uint32_t> v;
  switch (genre) {
    case GenreChoixSelection::Ponderation: return NumerosDansOrdre(TablePonderations, kIndexValeurPonderation);
    case GenreChoixSelection::Regroupement: return NumerosDansOrdre(TableRegroupementsCours, kIndexNomRegroupement);
    case GenreChoixSelection::Statut: return NumerosDansOrdre(TableStatuts, kIndexStatutNom);
    case GenreChoixSelection::Periode:
      for (uint32_t p = 0; p <= 5; ++p) v.push_back(p);
      return v;
    case GenreChoixSelection::Structure:
      for (uint32_t s = 0; s <= 3; ++s) v.push_back(s);
      return v;
    case GenreChoixSelection::Duree:
      for (int32_t n = 1; n <= Geometrie.CreneauxParJour; ++n) v.push_back(static_cast<uint32_t>(n));
      return v;
    case GenreChoixSelection::SiteOuAucun:
      // The row of none goes in first, then the case runs on into the sites, so it stays row 0
      // whatever the sites are.
      v.push_back(TSites::SiteNonDefini());
      [[fallthrough]];
    case GenreChoixSelection::Site:
      for (int32_t r = 1; r <= SitesDeLaBase().NombreSites(); ++r) v.push_back(SitesDeLaBase().SiteDeRang(r));
      return v;
  }
  return v;
}

std::vector<std::string> TextesChoixSelection(GenreChoixSelection genre, uint32_t element) {
  switch (genre) {
    case GenreChoixSelection::Ponderation: {
      if (TablePonderations == nullptr) return {};
      const auto* p = static_cast<const TypePonderation*>(XiEnregistrement(TablePonderations, element));
      if (p == nullptr) return {};
      const std::string libelle = ServicesTextesCours.LibellePonderation(element);
      return {libelle, HeurePonderee(p->Valeur)};
    }
    case GenreChoixSelection::Regroupement: {
      if (TableRegroupementsCours == nullptr) return {};
      XiSauverPosition(TableRegroupementsCours);
      std::string nom = XiAllerA(TableRegroupementsCours, element) ? NomRegroupementCourant() : std::string();
      XiRestaurerPosition(TableRegroupementsCours);
      return {nom};
    }
    case GenreChoixSelection::Statut: return {NomStatut(element)};
    case GenreChoixSelection::Periode:
      // The elements are one ahead of the calendar's periods because 0 is taken by none: element 3
      // asks for the name of period 2.
      return {element == 0 ? TraduireCle("SupConstAucun1") : NomPeriodeCalendrier(static_cast<int32_t>(element) - 1)};
    case GenreChoixSelection::Structure: return {element <= 3 ? TraduireCle(kClesStructure[element]) : std::string()};
    // `TexteHeure` is given twice the number of slots: 3 slots pass 6.
    case GenreChoixSelection::Duree: return {TexteHeure(2 * static_cast<int32_t>(element))};
    case GenreChoixSelection::Site:
    case GenreChoixSelection::SiteOuAucun:
      return {element == TSites::SiteNonDefini() ? TraduireCle("SupConstAucun1") : SitesDeLaBase().NomDuSite(element)};
  }
  return {};
}

bool ChoisirPonderation(QWidget* controle, uint32_t& ponderation, const QRect& zone) {
  return ChoisirElement(GenreChoixSelection::Ponderation, controle, zone, ponderation);
}

bool ChoisirType(QWidget* controle, uint32_t& typologie, const QRect& zone) { return ChoisirTypologie(11, controle, zone, typologie); }

bool ChoisirTypeTous(QWidget* controle, uint32_t& typologie, const QRect& zone) { return ChoisirTypologie(10, controle, zone, typologie); }

bool ChoisirPeriode(QWidget* controle, int32_t& periode, const QRect& zone) {
  // A negative period opens on the row of none. `v` is a copy, so a period of -1 is still -1 when
  // the user closes the pop-up.
  uint32_t v = periode < 0 ? 0 : static_cast<uint32_t>(periode);
  if (!ChoisirElement(GenreChoixSelection::Periode, controle, zone, v)) return false;
  periode = static_cast<int32_t>(v);
  return true;
}

bool ChoisirSite(QWidget* controle, bool inclureAucun, uint32_t& site, const QRect& zone) {
  return ChoisirElement(inclureAucun ? GenreChoixSelection::SiteOuAucun : GenreChoixSelection::Site, controle, zone, site);
}

bool ChoisirRegroupement(QWidget* controle, uint32_t& regroupement, const QRect& zone) {
  return ChoisirElement(GenreChoixSelection::Regroupement, controle, zone, regroupement);
}

bool ChoisirDuree(QWidget* controle, uint32_t& duree, const QRect& zone) { return ChoisirElement(GenreChoixSelection::Duree, controle, zone, duree); }

bool ChoisirStructure(QWidget* controle, uint8_t& structure, const QRect& zone) {
  // The chooser works on 32 bits, so the value goes through a copy. The cast back loses nothing,
  // as the rows are 0 to 3.
  uint32_t v = structure;
  if (!ChoisirElement(GenreChoixSelection::Structure, controle, zone, v)) return false;
  structure = static_cast<uint8_t>(v);
  return true;
}

bool ChoisirStatut(QWidget* controle, uint32_t& statut, const QRect& zone) { return ChoisirElement(GenreChoixSelection::Statut, controle, zone, statut); }

int32_t ChoisirLigneTexte(const std::string& titre, int32_t lignes, int32_t largeur,
                          const std::function<std::string(int32_t)>& texte, const QRect& rectangle,
                          int32_t listeNouveau) {
  // An empty reference list still opens: its "Nouveau" is the way to fill it.
  if (lignes <= 0 && listeNouveau == 0) return 0;
  // This caption key just fills the parameter: it is replaced below by `titre`, which is shown as
  // given, without translation.
  TFicheSelection* f = PreparerChoix(0, false, 0, "SupConstFermer", listeNouveau);
  if (f == nullptr) return 0;
  f->setWindowTitle(platform::VersQString(titre));
  TOrzStringList* liste = f->ListeSelection;
  liste->AjouterColonne(
      "1", largeur, nullptr, nullptr,
      [&texte, lignes](TOrzStringList* l, int, int row, const platform::TRect& r, TListOrzDrawState etat) {
        const int32_t n = row - l->FixedRows();
        if (n < 0 || n >= lignes) return;
        PeindreCellule(l, r, etat, [&](QPainter& p, const QRect& q, bool) {
          p.drawText(q, Qt::AlignCenter | Qt::TextSingleLine, platform::VersQString(texte(n)));
        });
      },
      nullptr, "");
  liste->SetRowCount(lignes + liste->FixedRows());
  const int resultat = f->Afficher(rectangle, lignes, nullptr, nullptr, true, false, false);
  // The request is tested before the result, so it wins over however the pop-up was closed, and it
  // is lowered for the next use.
  if (f->NouveauDemande) {
    f->NouveauDemande = false;
    return kNouveauDemande;
  }
  if (resultat != mrOk) return 0;
  const int32_t n = liste->Current().Y - liste->FixedRows();
  return n >= 0 && n < lignes ? n + 1 : 0;
}

}  // namespace velcor::controls
