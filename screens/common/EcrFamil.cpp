/*
 * Edits the families of one kind and their sub-families in a modal window with two lists.
 * EditerFamilles picks the kind from the current view and opens the window; the window turns list
 * rows into ranks and passes them to EditeurFamilles, which does the checks and the table changes.
 * The editor asks for names through callbacks supplied by the window, so it needs no widget
 * itself. Both sides share FamilleCourante and the cached SousFamilles, which must be refilled
 * after each change. Many steps depend on which record is current in the shared tables, so helpers
 * that only look something up save and restore the position.
 */
#include "screens/common/EcrFamil.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Chaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Fenetres.h"
#include "screens/resources/EditionListes.h"
#include "accounting/TableServices.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Shared by all the editor windows; BtnFermerClick calls its ConstruireColonnesServices after the
// subjects' families have been edited.
ServicesFicheFamille ServicesEditeurFamilles;

namespace {

// Indexed by the kind's number, like the panel names below. A new kind needs an entry at the same
// index in both arrays, since a missing one would be a null pointer.
constexpr const char* kClesGenres[kNombreGenresFamille] = {"EcrFamilDeMatieres", "EcrFamilDEnseignants",
                                                          "EcrFamilDeDiplomes", "EcrFamilDEleves",
                                                          "EcrFamilDeSalles",   "EcrFamilDeCursus",
                                                          "EcrFamilDeModule"};
constexpr const char* kNomsPanneaux[kNombreGenresFamille] = {"PanelFamilleMatiere", "PanelFamilleProfesseur",
                                                            "PanelFamilleClasses", "PanelFamilleEleve",
                                                            "PanelFamilleSalles",  "PanelFamilleCursus",
                                                            "PanelFamilleModule"};

void Informer(const char* cle) {
  controls::OrzMessageDlg(true, TraduireCle(cle), "", controls::GM_InformationOuConfirmation, controls::mdbOk);
}

// The accented letters of the key are written as single bytes. The characters that follow them, j
// and an underscore, are not hexadecimal digits and so end each escape where intended.
void NomDejaPris() { Informer("SupConstCe_nom_est_d\xE9j\xE0_dans_la_liste.10"); }

// The family of a rank in the kind, made current; 0 when none.
uint32_t FamilleDeRangDuGenre(int32_t rang, uint8_t genre) {
  // The position is left on the family found, and callers rely on it: they go on to test or read
  // the current record without moving again. Use RangDeLaFamille or FamilleExiste when the
  // position must not change.
  return TableFamilles != nullptr && AllerAFamilleDeRang(rang, genre) ? XiNumeroCourant(TableFamilles) : 0;
}

int32_t RangDeLaFamille(uint32_t famille) {
  if (TableFamilles == nullptr || famille == 0) return 0;
  // The lookup moves the shared table, so the position is put back before returning. A number that
  // is no longer in the table gives rank 0.
  SauverPositionFamilles();
  const int32_t rang = XiAllerA(TableFamilles, famille) ? RangFamille() : 0;
  RestaurerPositionFamilles();
  return rang;
}

bool FamilleExiste(uint32_t famille) {
  if (TableFamilles == nullptr || famille == 0) return false;
  SauverPositionFamilles();
  // Used after a deletion to learn whether the family is really gone.
  const bool existe = XiAllerA(TableFamilles, famille);
  RestaurerPositionFamilles();
  return existe;
}

}  // namespace

uint8_t GenreEditeurFamilles(bool servicesOuverts, uint8_t vueServices, uint8_t page, uint8_t genrePage,
                             uint8_t demande) {
  // An open services view decides before the page does: with vueServices at 2 the classes are
  // edited whatever the page. A view outside 0 to 3 leaves the switch and falls through to the
  // page.
  if (servicesOuverts) {
    switch (vueServices) {
      case 0: return kFamilleMatieres;
      case 1: return kFamilleEnseignants;
      case 2: return kFamilleClasses;
      case 3: return kFamilleSalles;
      default: break;
    }
  }
  switch (page) {
    case 0: case 1: case 2: case 3: case 4: case 6: return genrePage;
    // The requested kind counts only on the remaining pages, and one out of range becomes the
    // teachers' kind: page 5 with a request of 255 gives kFamilleEnseignants.
    default: return demande < kNombreGenresFamille ? demande : kFamilleEnseignants;
  }
}

const char* CleGenreFamille(uint8_t genre) { return kClesGenres[genre < kNombreGenresFamille ? genre : 0]; }

// ---- The logic -----------------------------------------------------------------------------------------

int32_t EditeurFamilles::NombreFamilles() const { return TableFamilles != nullptr ? NombreFamillesDuGenre(Genre) : 0; }

std::string EditeurFamilles::NomFamille(int32_t rang) const { return NomFamilleDeRang(rang, Genre); }

std::string EditeurFamilles::NomSousFamille(int32_t rang) const {
  // Ranks start at 1 and the vector at 0, so rank 3 reads index 2; a rank outside the list gives
  // an empty text. The leading :: is needed to reach the global function, which this member would
  // otherwise hide.
  return rang >= 1 && rang <= static_cast<int32_t>(SousFamilles.size())
             ? ::NomSousFamille(SousFamilles[static_cast<size_t>(rang - 1)])
             : std::string();
}

void EditeurFamilles::SelectionnerFamille(int32_t rang) {
  // A rank of 0, or one that matches no family, clears the current family, and the refill below
  // then leaves the sub-family list empty.
  FamilleCourante = rang >= 1 ? FamilleDeRangDuGenre(rang, Genre) : 0;
  RemplirSousFamilles();
}

int32_t EditeurFamilles::RangFamilleCourante() const { return RangDeLaFamille(FamilleCourante); }

void EditeurFamilles::RemplirSousFamilles() {
  // Cleared before the early return, so that without a current family or tables the list is empty
  // rather than left over from the previous family.
  SousFamilles.clear();
  if (FamilleCourante == 0 || TableSousFamilles == nullptr || TableFamilles == nullptr) return;
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  // The walk goes through the sub-families of the family that is current in the table, so the
  // table is moved there first; both positions are restored afterwards.
  if (XiAllerA(TableFamilles, FamilleCourante))
    ParcourirSousFamillesDeFamille(
        [](void* liste) {
          // The callback captures nothing, so the vector is handed over as the untyped pointer.
          // Each call takes the number of the sub-family the table stands on.
          static_cast<std::vector<uint32_t>*>(liste)->push_back(XiNumeroCourant(TableSousFamilles));
          return false;
        },
        &SousFamilles, true);
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
}

std::string EditeurFamilles::NomSaisi(std::string texte) {
  TMethodesChaine::SupprimerBlancs(texte);
  // The cut comes after SupprimerBlancs, so blanks it removes do not count against the limit. A
  // name left empty is refused by both callers.
  if (texte.size() > static_cast<size_t>(kLongueurNomFamilleEditeur)) texte.resize(kLongueurNomFamilleEditeur);
  return texte;
}

bool EditeurFamilles::SaisirNomFamille(int32_t rang, const SaisieNomFamille& saisir,
                                       const SaisieNomFamille& saisirSousFamille) {
  // Rank 0 means a new family. The return value is not a success flag: it tells the list whether
  // to go on with the entry at the next row.
  const bool creation = rang == 0;
  std::string texte;
  if (!creation) {
    if (FamilleDeRangDuGenre(rang, Genre) == 0) return false;
    if (EstFamilleCFA()) {
      Informer("EcrFamilleNonEditable");
      return false;
    }
    // The rank lookup above left the table on this family, which the protection test and the name
    // read below depend on.
    FamilleCourante = XiNumeroCourant(TableFamilles);
    texte = NomFamilleCourante();
  }
  bool suite = false;
  // An absent callback or an abandoned entry ends here with nothing changed. The callback also
  // sets suite, which says whether the user wants to go on after this row.
  if (!saisir || !saisir(texte, suite)) return false;
  const std::string nom = NomSaisi(texte);
  if (nom.empty()) return false;
  if (creation) {
    if (!CreerFamille(Genre, nom)) {
      NomDejaPris();
      return false;
    }
    // CreerFamille leaves the table on the family it made, whose number is taken here before
    // another step can move the position.
    FamilleCourante = XiNumeroCourant(TableFamilles);
    if (DepuisMenuFamilles) {
      const uint8_t genrePage = shell::GenreFamillePageCourante();
      // The columns remember the displayed family by its rank, not its number, so the rank the new
      // family has obtained is computed here.
      if (genrePage < kNombreGenresFamille) RangsFamillesAffichees[genrePage] = RangFamilleCourante();
    }
    MarquerBaseModifiee();
    RemplirSousFamilles();
    // The sub-families of the new family, one after the other.
    while (saisirSousFamille && SaisirNomSousFamille(0, saisirSousFamille)) {
    }
    return false;
  }
  // An unchanged name is not written and does not mark the base as modified.
  if (nom == NomFamilleCourante()) return suite;
  const int32_t avant = RangFamilleCourante();
  // The entry ran in between and may have moved the table, while ModifierNomFamille works on the
  // current record, so the family is made current again.
  XiAllerA(TableFamilles, FamilleCourante);
  if (!ModifierNomFamille(nom)) {
    NomDejaPris();
    return false;
  }
  MarquerBaseModifiee();
  const int32_t apres = RangFamilleCourante();
  // A rename can move the family in the sorted list. Going from rank 5 to 2, the family that
  // followed is still at rank 6, so the entry can go on there. Going from 2 to 5, the following
  // one slides up into rank 2 and stepping on would skip it, so the entry stops. With the rank
  // unchanged the user's own choice decides.
  if (apres < avant) return true;
  if (apres > avant) return false;
  return suite;
}

bool EditeurFamilles::SaisirNomSousFamille(int32_t rang, const SaisieNomFamille& saisir) {
  // A sub-family belongs to a family, so without a current one neither creation nor renaming is
  // possible.
  if (FamilleCourante == 0 || TableSousFamilles == nullptr) return false;
  const bool creation = rang == 0;
  std::string texte;
  uint32_t sousFamille = 0;
  if (!creation) {
    if (rang < 1 || rang > static_cast<int32_t>(SousFamilles.size())) return false;
    sousFamille = SousFamilles[static_cast<size_t>(rang - 1)];
    // Makes the sub-family current for the protection test and the name read that follow.
    if (!XiAllerA(TableSousFamilles, sousFamille)) return false;
    if (EstSousFamilleProtegee()) {
      Informer("EcrFamilleRubriqueNonEditable");
      return false;
    }
    texte = NomSousFamilleCourante();
  }
  bool suite = false;
  if (!saisir || !saisir(texte, suite)) return false;
  const std::string nom = NomSaisi(texte);
  if (nom.empty()) return false;
  // Gives the rank from 1 in the cached list, or 0 when absent. It sees a new order only after
  // RemplirSousFamilles has run.
  const auto rangDe = [this](uint32_t s) {
    const auto p = std::find(SousFamilles.begin(), SousFamilles.end(), s);
    return p == SousFamilles.end() ? 0 : static_cast<int32_t>(p - SousFamilles.begin()) + 1;
  };
  bool continuer = suite;
  if (creation) {
    if (!CreerSousFamille(nom, FamilleCourante)) {
      NomDejaPris();
      return false;
    }
  } else {
    // As for families, the record is made current again after the entry, before it is compared and
    // changed.
    XiAllerA(TableSousFamilles, sousFamille);
    if (nom == NomSousFamilleCourante()) return suite;
    const int32_t avant = rangDe(sousFamille);
    if (!ModifierNomSousFamille(nom)) {
      NomDejaPris();
      return false;
    }
    // The cache must be refilled between the two calls of rangDe, otherwise both would return the
    // same rank.
    RemplirSousFamilles();
    const int32_t apres = rangDe(sousFamille);
    // Same rule as for families: a move from 4 to 2 goes on, a move from 2 to 4 stops, and an
    // unchanged rank keeps suite.
    if (apres != avant) continuer = apres < avant;
  }
  MarquerBaseModifiee();
  // After a creation the cached list does not hold the new sub-family until this refill.
  RemplirSousFamilles();
  return continuer;
}

bool EditeurFamilles::SupprimerFamille(int32_t rang) {
  const uint32_t famille = FamilleDeRangDuGenre(rang, Genre);
  if (famille == 0) return false;
  // Tests the current record, which the rank lookup has just placed on the family to delete.
  if (EstFamilleCFA()) {
    Informer("EcrFamilleNonSupprimable");
    return false;
  }
  const int32_t rangChoisi = Genre < kNombreGenresFamille ? RangsFamillesAffichees[Genre] : 0;
  // The displayed family is turned from a rank into a number before the deletion, because ranks
  // below the deleted family shift: with rank 4 displayed and rank 2 deleted, the same family is
  // later found at rank 3.
  const uint32_t choisie = rangChoisi >= 1 ? FamilleDeRangDuGenre(rangChoisi, Genre) : 0;
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(famille, selection);
  // The user may decline and the call's result is not used here, so the existence test below
  // decides whether anything was deleted.
  SupprimerFamillesAvecConfirmation(selection);
  EnsembleLiberer(selection);
  if (FamilleExiste(famille)) return false;
  MarquerBaseModifiee();
  if (Genre < kNombreGenresFamille && choisie != 0) {
    // The chosen family keeps its place in the columns; when it was the one deleted, the first one
    // takes its place.
    if (choisie != famille) RangsFamillesAffichees[Genre] = RangDeLaFamille(choisie);
    else RangsFamillesAffichees[Genre] = NombreFamilles() > 0 ? 1 : 0;
  }
  // The number of a deleted family must not stay current, or the refill and later entries would
  // work from it.
  if (FamilleCourante == famille) FamilleCourante = 0;
  RemplirSousFamilles();
  return true;
}

bool EditeurFamilles::SupprimerSousFamille(int32_t rang) {
  if (rang < 1 || rang > static_cast<int32_t>(SousFamilles.size()) || TableSousFamilles == nullptr) return false;
  // The number is copied out first, since the refill at the end rebuilds the vector.
  const uint32_t sousFamille = SousFamilles[static_cast<size_t>(rang - 1)];
  if (!XiAllerA(TableSousFamilles, sousFamille)) return false;
  if (EstSousFamilleProtegee()) {
    Informer("EcrFamilleRubriqueNonSupprimable");
    return false;
  }
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(sousFamille, selection);
  ConfirmerSuppressionSousFamilles(selection);
  EnsembleLiberer(selection);
  SauverPositionSousFamilles();
  // Whether the deletion happened is read from the table itself; if the sub-family is still there,
  // neither the base mark nor the cache is touched.
  const bool reste = XiAllerA(TableSousFamilles, sousFamille);
  RestaurerPositionSousFamilles();
  if (reste) return false;
  MarquerBaseModifiee();
  RemplirSousFamilles();
  return true;
}

// ---- The window ----------------------------------------------------------------------------------------

TFicheFamille::TFicheFamille(uint8_t genre, QWidget* parent) : controls::TFicheModale(parent), Editeur(genre) {
  setObjectName(QStringLiteral("FicheFamille"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrFamilEditeurFamilles") + " " + TraduireCle(CleGenreFamille(genre))));
  setFixedSize(440, 330);
  for (int g = 0; g < kNombreGenresFamille; ++g) {
    PanelsGenres[static_cast<size_t>(g)] = new QWidget(this);
    PanelsGenres[static_cast<size_t>(g)]->setObjectName(QString::fromLatin1(kNomsPanneaux[g]));
    PanelsGenres[static_cast<size_t>(g)]->setGeometry(rect());
    PanelsGenres[static_cast<size_t>(g)]->setVisible(g == Editeur.Genre);
  }
  // The controls are built once, in the panel of the edited kind; a kind out of range uses the
  // first panel.
  QWidget* panneau = PanelsGenres[Editeur.Genre < kNombreGenresFamille ? Editeur.Genre : 0];
  PanelFondFamilles = new QWidget(panneau);
  PanelFondFamilles->setObjectName(QStringLiteral("PanelFondFamilles"));
  PanelFondFamilles->setGeometry(10, 10, 420, 270);
  PanelFenetreFamille = new QWidget(PanelFondFamilles);
  PanelFenetreFamille->setObjectName(QStringLiteral("PanelFenetreFamille"));
  PanelFenetreFamille->setGeometry(0, 0, 205, 270);
  PanelFenetreRubrique = new QWidget(PanelFondFamilles);
  PanelFenetreRubrique->setObjectName(QStringLiteral("PanelFenetreRubrique"));
  PanelFenetreRubrique->setGeometry(215, 0, 205, 270);
  LabelMessageAucuneSelection = new QLabel(PanelFondFamilles);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setText(platform::VersQString(TraduireCle("EcrFamilAucuneSelection")));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  BtnFermer = controls::CreerBoutonDialogue(panneau, "BtnFermer", TraduireCle("SupConstFermer1"), controls::mrOk);
  BtnFermer->Cancel = true;
  BtnFermer->move(width() - 10 - BtnFermer->width(), 292);
  BtnFermer->OnClick = [this](controls::TOrzSpeedButton*) { BtnFermerClick(); };

  // Builds either list; the flag familles chooses which editor methods the painters and the entry
  // call. The column lambdas outlive this constructor, so they capture their values by copy.
  const auto liste = [this](QWidget* parent, const char* nom, const char* titre, bool familles) {
    auto* l = new controls::TOrzStringList(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(parent->rect());
    l->SetFixedCols(0);
    // Row 0 is the title and row 1 the creation row, so data starts at row 2. Rank conversions
    // rely on this: row 2 gives rank 1 and row 5 gives rank 4.
    l->SetFixedRows(2);
    l->SetDefaultRowHeight(18);
    l->SetOrzOptions(controls::AvecCreation | controls::AvecSuppression | controls::AvecModification);
    const std::string texteTitre = TraduireCle(titre);
    controls::TDessinColonne entete = [texteTitre](controls::TOrzStringList* lst, int, int, const platform::TRect& r,
                                                   controls::TListOrzDrawState) {
      platform::Canevas canevas(*lst->Canvas());
      canevas.Brush.Couleur = lst->FixedColor;
      canevas.FillRect(r);
      canevas.Font.Gras = true;
      controls::DessinerTexteCellule(canevas, r, 2, 2, texteTitre, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    controls::TDessinColonne creation = [](controls::TOrzStringList* lst, int, int, const platform::TRect& r,
                                           controls::TListOrzDrawState) {
      platform::Canevas canevas(*lst->Canvas());
      canevas.Brush.Couleur = lst->CreateColor;
      canevas.FillRect(r);
      canevas.Font.Gras = true;
      canevas.Font.Hauteur = 11;
      canevas.Font.Couleur = platform::clNavy;
      controls::DessinerTexteCellule(canevas, r, 2, 2, TraduireCle("SupConstNouvelle1"),
                                     platform::DT_SINGLELINE | platform::DT_CENTER);
    };
    controls::TDessinColonne cellule = [this, familles](controls::TOrzStringList* lst, int, int row,
                                                        const platform::TRect& r, controls::TListOrzDrawState etat) {
      platform::Canevas canevas(*lst->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
      canevas.FillRect(r);
      const int32_t rang = row - lst->FixedRows() + 1;
      controls::DessinerTexteCellule(canevas, r, 2, 2, familles ? Editeur.NomFamille(rang) : Editeur.NomSousFamille(rang),
                                     platform::DT_SINGLELINE | platform::DT_LEFT);
    };
    controls::TActivationColonne activation = [this, familles](controls::TOrzStringList*, int, int row,
                                                               controls::TypeToucheDeValidation& touche, bool& continuer) {
      touche = controls::tvAucune;
      // row is passed as it is, and the methods called turn it into a rank. The validation key is
      // set to tvRetour only when they ask to go on; otherwise no key is reported.
      continuer = familles ? SaisirNomFamille(row) : SaisirNomSousFamille(row);
      if (continuer) touche = controls::tvRetour;
    };
    l->AjouterColonne("1", 196, entete, creation, cellule, activation, "");
    l->FixerOrdreSaisie(1, 1);
    l->SurAccederInfoFantome = [this, familles](controls::TOrzCustomList* lst, int, int row) {
      const int32_t rang = row - lst->FixedRows() + 1;
      return familles ? Editeur.NomFamille(rang) : Editeur.NomSousFamille(rang);
    };
    return l;
  };
  ListeFamilles = liste(PanelFenetreFamille, "ListeFamilles", "EcrFamilFamilles", true);
  ListeRubriques = liste(PanelFenetreRubrique, "ListeRubriques", "SupConstRubriques1", false);
  ListeFamilles->SurSelection = [this](controls::TOrzCustomList*) { SelectionnerFamille(); };
  ListeFamilles->SurRequeteSuppression = [this](controls::TOrzCustomList*, controls::TListCoord) {
    if (ListeFamilles->NombreSelectionnes() > 0 &&
        Editeur.SupprimerFamille(ListeFamilles->LigneSelectionnee(1))) {
      // The selection is cleared before the refresh, because ActualiserListeFamilles reads it
      // again: a row left selected would make the family that moved into that place the current
      // one.
      ListeFamilles->ViderSelection();
      ActualiserListeFamilles();
    }
    return false;
  };
  ListeRubriques->SurRequeteSuppression = [this](controls::TOrzCustomList*, controls::TListCoord) {
    if (ListeRubriques->NombreSelectionnes() > 0 &&
        Editeur.SupprimerSousFamille(ListeRubriques->LigneSelectionnee(1))) {
      ListeRubriques->ViderSelection();
      RemplirSousFamilles();
    }
    // Returns false whether or not something was deleted; the rows have already been rebuilt
    // above. The current family stays selected.
    return false;
  };
  // Must come last, since it fills both lists and sets the visibility of the sub-family panel.
  ActualiserListeFamilles();
}

void TFicheFamille::ActualiserListeFamilles() {
  ListeFamilles->ActualiserLignes(Editeur.NombreFamilles(), 2, 0);
  // The rows may now stand for other families, so the current family is read again from the
  // selection.
  SelectionnerFamille();
}

void TFicheFamille::SelectionnerFamille() {
  const int32_t rang =
      ListeFamilles->NombreSelectionnes() > 0 ? ListeFamilles->LigneSelectionnee(1) : 0;  // data rows from 1
  Editeur.SelectionnerFamille(rang);
  // The rows selected here belonged to the previous family's list.
  ListeRubriques->ViderSelection();
  RemplirSousFamilles();
}

void TFicheFamille::RemplirSousFamilles() {
  Editeur.RemplirSousFamilles();
  // Without a current family the message replaces the sub-family list and its creation row is
  // withdrawn; the mask leaves the other options as they were.
  const bool famille = Editeur.FamilleCourante != 0;
  const QRect r = PanelFenetreRubrique->geometry();
  LabelMessageAucuneSelection->setGeometry(r.left() + 10, r.width() / 2, r.width() - 20, r.height() / 2);
  LabelMessageAucuneSelection->setVisible(!famille);
  PanelFenetreRubrique->setVisible(famille);
  ListeRubriques->SetOrzOptions(famille ? ListeRubriques->OrzOptions() | controls::AvecCreation
                                        : ListeRubriques->OrzOptions() & ~controls::AvecCreation);
  ListeRubriques->ActualiserLignes(static_cast<int>(Editeur.SousFamilles.size()), 2, 0);
}

SaisieNomFamille TFicheFamille::Saisie(controls::TOrzStringList* liste, int row) {
  // The closure runs later, from inside the editor, so it keeps its own copies of the list pointer
  // and the row.
  return [this, liste, row](std::string& texte, bool& suite) {
    // Escape reaches the entry, not the window.
    BtnFermer->Cancel = false;
    // Without an entry function the result is false, which the editor treats as an abandoned
    // entry.
    const bool valide = Ecran.SaisirCellule &&
                        Ecran.SaisirCellule(liste, 0, row, kLongueurNomFamilleEditeur, false, true, texte, suite);
    BtnFermer->Cancel = true;
    return valide;
  };
}

bool TFicheFamille::SaisirNomFamille(int row) {
  // Rows above the data, such as creation row 1, become rank 0, the editor's sign for a new
  // family.
  const int32_t rang = row < ListeFamilles->FixedRows() ? 0 : row - ListeFamilles->FixedRows() + 1;
  const bool creation = rang == 0;
  // The second callback is used only after a creation, once per sub-family, while the editor's
  // method is still running.
  const bool suite = Editeur.SaisirNomFamille(rang, Saisie(ListeFamilles, row), [this](std::string& texte, bool& s) {
    // Each new sub-family's entry: the families list shows the new family, the sub-families list
    // offers its creation row.
    RemplirSousFamilles();
    // FixedRows() - 1 is the creation row, so each new name is typed there.
    return Saisie(ListeRubriques, ListeRubriques->FixedRows() - 1)(texte, s);
  });
  if (creation && Editeur.FamilleCourante != 0) {
    // The rank is read before the rows are rebuilt and the selection cleared, so a selection
    // handler that changes FamilleCourante meanwhile cannot affect it. An abandoned creation with
    // a family already current also comes here and selects that family again.
    const int32_t nouveau = Editeur.RangFamilleCourante();
    ListeFamilles->ActualiserLignes(Editeur.NombreFamilles(), 2, 0);
    ListeFamilles->ViderSelection();
    ListeFamilles->SelectionnerLigne(nouveau);
  } else {
    ListeFamilles->ActualiserLignes(Editeur.NombreFamilles(), 2, 0);
  }
  RemplirSousFamilles();
  return suite;
}

bool TFicheFamille::SaisirNomSousFamille(int row) {
  const int32_t rang = row < ListeRubriques->FixedRows() ? 0 : row - ListeRubriques->FixedRows() + 1;
  const bool suite = Editeur.SaisirNomSousFamille(rang, Saisie(ListeRubriques, row));
  // Runs after a refused or abandoned entry too, so the rows shown match the table.
  RemplirSousFamilles();
  return suite;
}

void TFicheFamille::BtnFermerClick() {
  hide();
  // Only the subjects' kind rebuilds the services columns, and the window is already hidden when
  // it does.
  if (Editeur.Genre == kFamilleMatieres) ServicesEditeurFamilles.ConstruireColonnesServices();
}

bool EditerFamilles(uint8_t genre, bool depuisMenu) {
  // The requested genre is only a fallback: the open services view, then the current page, decide
  // first.
  const uint8_t edite = GenreEditeurFamilles(shell::CrochetsZone.ServicesAffiches(), VueServices,
                                             shell::ZoneDonnees.PageDonnees, shell::GenreFamillePageCourante(), genre);
  TFicheFamille fiche(edite);
  // Set before exec, because the creation of a family reads it while the window is open.
  fiche.Editeur.DepuisMenuFamilles = depuisMenu;
  platform::CentrerSur(&fiche);
  fiche.exec();
  // True says the window was shown and closed, not that a family was changed.
  return true;
}

}  // namespace velcor::ecrans
