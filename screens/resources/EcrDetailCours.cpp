#include "screens/resources/EcrDetailCours.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "controls/Dessin.h"
#include "controls/OrzSpeedButton.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/courses/ListeCours.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/resources/CadreListesRessources.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"
#include "accounting/TotauxRessources.h"

namespace velcor::ecrans {

namespace {

bool Place(uint8_t etat) { return etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple; }

int32_t MinutesCours(const TypeCours& c) {
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  return static_cast<int32_t>(c.Duree) * 60 / parHeure;
}

// The subjects (record numbers) of a heading: the memberships of its family and sub-family.
std::set<uint32_t> MatieresDeRubrique(uint32_t rubrique) {
  std::set<uint32_t> matieres;
  if (TableSousFamilles == nullptr || TableRelationsFamilles == nullptr) return matieres;
  XiSauverPosition(TableSousFamilles);
  const bool trouvee = XiAllerA(TableSousFamilles, rubrique);
  const uint32_t famille = trouvee ? TableSousFamilles->Famille : 0;
  XiRestaurerPosition(TableSousFamilles);
  if (!trouvee) return matieres;
  SauverPositionRelationsFamilles();
  for (bool ok = XiPremier(TableRelationsFamilles, kIndexRelationFamilleIdent); ok;
       ok = XiSuivant(TableRelationsFamilles, kIndexRelationFamilleIdent))
    if (TableRelationsFamilles->Famille == famille && TableRelationsFamilles->SousFamille == rubrique &&
        TableRelationsFamilles->Element != 0)
      matieres.insert(TableRelationsFamilles->Element);
  RestaurerPositionRelationsFamilles();
  return matieres;
}

std::string Cle(const char* cle) { return TraduireCle(cle); }

// The width of a column at the work area's width class: the course list's column of the same
// number as the user sized it, else the window's own default.
int LargeurColonneDetail(const char* colonneCours, int defaut) {
  if (colonneCours == nullptr || TableCatalogueColonnes == nullptr) return defaut;
  colonnes::SauverPositionColonnes();
  int largeur = defaut;
  if (colonnes::ChercherColonne(colonnes::GenreListeCours, colonneCours))
    largeur = TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)];
  colonnes::RestaurerPositionColonnes();
  return largeur > 0 ? largeur : defaut;
}

}  // namespace

std::vector<LigneDetailCours> LignesDetailCours(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines,
                                                uint32_t enseignant) {
  std::vector<LigneDetailCours> lignes;
  const std::set<uint32_t> matieres = MatieresDeRubrique(rubrique);
  if (matieres.empty() || TableCours == nullptr) return lignes;
  SauverPointeurCours();
  for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0)) {
    const TypeCours& c = *TableCours;
    // The parent of a split course stands for its parts, which are listed themselves.
    if (c.Genre == kGenreCoursEntier || !matieres.contains(c.Matiere)) continue;
    const bool place = Place(c.Etat);
    TypeDomaineHebdomadaire rencontre = (place ? c.SemainesPlacees : c.DomaineSemaines) & semaines;
    if (enseignant != 0)
      rencontre &= SemainesPresenceRessourceCours(enseignant, XiNumeroCourant(TableCours), place, false, false);
    if (rencontre.EstVide()) continue;
    LigneDetailCours l;
    l.Cours = XiNumeroCourant(TableCours);
    l.Cle1 = c.ClesTri[0];
    l.Cle2 = c.ClesTri[1];
    if (place) {
      l.Total = DureeCoursSurSemaines(rencontre, true);
    } else {
      // An unplaced course counts its average share of each week met.
      const int32_t n = TMethodesDomaine::NombreSemaines(c.DomaineSemaines);
      l.Total = n == 0 ? 0
                       : static_cast<int32_t>(static_cast<int64_t>(MinutesCours(c)) * c.NombreSemaines *
                                              TMethodesDomaine::NombreSemaines(rencontre) / n);
    }
    lignes.push_back(l);
  }
  RestaurerPointeurCours();
  std::stable_sort(lignes.begin(), lignes.end(), [](const LigneDetailCours& a, const LigneDetailCours& b) {
    return a.Cle1 != b.Cle1 ? a.Cle1 < b.Cle1 : a.Cle2 < b.Cle2;
  });
  return lignes;
}

int32_t MoyenneNonPlaceeCours(const TypeCours& c, const TypeDomaineHebdomadaire& semaines) {
  if (Place(c.Etat) || c.Mobile == 0) return -1;
  const int32_t n = TMethodesDomaine::NombreSemaines(c.DomaineSemaines);
  if (n == 0) return 0;
  const int64_t total = static_cast<int64_t>(MinutesCours(c)) * static_cast<int64_t>(c.NombreSemaines);
  int32_t moyenne = static_cast<int32_t>(total / n);
  const int32_t reste = static_cast<int32_t>(total % n);
  if (reste > 0 && TMethodesDomaine::NombreSemaines(semaines) == 1) {
    TypeDomaineHebdomadaire premieres;
    TMethodesDomaine::PremieresSemaines(c.DomaineSemaines, reste, premieres);
    if (!(premieres & semaines).EstVide()) ++moyenne;
  }
  return moyenne;
}

std::string BulleColonneDetailCours(const std::string& colonne, bool suivi) {
  if (colonne == "1") return Cle(suivi ? "EcrDetailCoursHintDureeSuivi" : "EcrDetailCoursHintDureeSession");
  if (colonne == "0") return Cle(suivi ? "EcrDetailCoursHintMoyenneNonPlaces" : "EcrDetailCoursHintCumul");
  return {};
}

std::vector<std::string> ColonnesDetailCours(bool avecEnseignant) {
  std::vector<std::string> colonnes = {"1", "0", "14", "2", "3", "4", "5", "6", "7"};
  if (!avecEnseignant) colonnes.push_back("8");
  for (const char* c : {"9", "10", "13"}) colonnes.push_back(c);
  return colonnes;
}

bool TFicheDetailCours::PositionnerLigne(int32_t ligne) const {
  if (ligne < 1 || ligne > static_cast<int32_t>(lignes_.size()) || TableCours == nullptr) return false;
  return XiAllerA(TableCours, lignes_[static_cast<size_t>(ligne - 1)].Cours);
}

std::string TFicheDetailCours::TexteCellule(const std::string& colonne, int32_t ligne) const {
  SauverPointeurCours();
  std::string t;
  if (PositionnerLigne(ligne)) {
    const TypeCours& c = *TableCours;
    const int32_t moyenne = suivi_ ? MoyenneNonPlaceeCours(c, semaines_) : -1;
    // In the follow-up an unplaced mobile course shows its weekly average instead of a duration.
    if (colonne == "1") t = moyenne >= 0 ? std::string() : TexteDureeCoursCourant();
    else if (colonne == "0" && suivi_) t = moyenne >= 0 ? TCustomTime::MinutesEnTexte(moyenne) : std::string();
    else if (colonne == "0") t = TCustomTime::MinutesEnTexte(lignes_[static_cast<size_t>(ligne - 1)].Total);
    else if (colonne == "14") t = TextePonderationCoursCourant();
    else if (colonne == "2") t = TexteDatesCoursCourant(semaines_);
    else if (colonne == "3") t = TextePlaceCoursCourant(false);
    else if (colonne == "4") t = TexteTypologieCoursCourant();
    else if (colonne == "7") t = TexteMatiereCoursCourant();
    else if (colonne == "8") t = TexteEnseignantsCoursCourant(semaines_, 0);
    else if (colonne == "9") t = TexteGroupesCoursCourant(semaines_, false, true, true);
    else if (colonne == "10") t = TexteSallesCoursCourant(semaines_, 0);
  }
  RestaurerPointeurCours();
  return t;
}

TFicheDetailCours::TFicheDetailCours(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines, uint32_t enseignant,
                                     bool suivi, QWidget* parent)
    : controls::TFicheModale(parent), rubrique_(rubrique), enseignant_(enseignant), suivi_(suivi), semaines_(semaines) {
  setObjectName(QStringLiteral("FicheDetailCours"));
  lignes_ = LignesDetailCours(rubrique, semaines, enseignant);
  // The title names the heading and, for one teacher, the teacher.
  std::string titre = Cle("EcrDetailCoursTitreFenetre");
  if (TableSousFamilles != nullptr) {
    XiSauverPosition(TableSousFamilles);
    if (XiAllerA(TableSousFamilles, rubrique)) titre += texte_court::Lire(TableSousFamilles->Nom, 13);
    XiRestaurerPosition(TableSousFamilles);
  }
  titre += "'";
  if (enseignant != 0 && TableRessources != nullptr) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, enseignant))
      titre += " " + Cle("EcrDetailCoursTitreFenetrePourLeProf") + texte_court::Lire(TableRessources->Nom, kLongueurNom) + "'";
    RestaurerPositionRessources();
  }
  setWindowTitle(platform::VersQString(titre));

  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(6, 6, 6, 6);
  ListeDetail = new controls::TOrzSortedStringList(this);
  ListeDetail->setObjectName(QStringLiteral("ListeDetail"));
  ListeDetail->SetFixedCols(0);
  ListeDetail->SetFixedRows(1);
  disposition->addWidget(ListeDetail, 1);
  // The font and rows of the lists at the work area's classes.
  QFont police = ListeDetail->Liste->font();
  police.setPointSize(TaillePoliceListe(shell::Travail.ClasseLargeur, !shell::PolicesNormales));
  ListeDetail->Liste->setFont(police);
  ListeDetail->SetDefaultRowHeight(HauteurLigneListe(shell::Travail.ClasseHauteur));
  struct Colonne {
    const char* id;
    int largeur;
    const char* titre;
    bool droite;
    const char* colonneCours;  // the course list's column of the same number
  };
  const Colonne kColonnes[] = {
      {"1", 50, "SupConstDur\xE9" "e2", true, "ColCoursDuree"},
      {"0", suivi ? 96 : 60, suivi ? "EcrDetailCoursTitreDureeNonPlaceeCours" : "EcrDetailCoursTitreCumulDureeCours", true,
       suivi ? nullptr : "ColCoursDureePlaceeSurPeriode"},
      {"14", 50, "SupConstPond.2", true, "ColCoursPond"},
      {"2", 170, "SupConstDu-au3", false, "ColCoursPeriode"},
      {"3", 110, "SupConstPlace1", true, "ColCoursJourHeure"},
      {"4", 80, "SupConstType1", false, "ColCoursTypologie"},
      {"5", 40, "SupConstEtat1", false, "ColCoursEtat"},
      {"6", 18, nullptr, false, "ColCoursCouleur"},
      {"7", 110, "SupConstMati\xE8re2", false, "ColCoursMatiere"},
      {"8", 120, "SupConstEnseignant1", false, "ColCoursProf"},
      {"9", 120, "SupConstDiplome2", false, "ColCoursClasse"},
      {"10", 90, "SupConstSalle1", false, "ColCoursSalle"},
      {"13", 16, nullptr, false, nullptr},
  };
  const std::vector<std::string> ids = ColonnesDetailCours(enseignant != 0);
  int largeurTotale = 0;
  for (const Colonne& c : kColonnes) {
    const std::string id = c.id;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
    const int largeur = LargeurColonneDetail(c.colonneCours, c.largeur);
    largeurTotale += largeur;
    const std::string titreColonne = c.titre != nullptr ? Cle(c.titre) : std::string();
    const bool droite = c.droite;
    ListeDetail->AjouterColonne(
        id, largeur,
        [titreColonne, id](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.Font.Gras = true;
          canevas.FillRect(r);
          if (id == "6") {
            // The subjects' colours: a small palette.
            static constexpr platform::TColor kPalette[4] = {0x0000FF, 0x00C000, 0xFF0000, 0x00FFFF};
            const int x = (r.Left + r.Right) / 2 - 5, y = (r.Top + r.Bottom) / 2 - 5;
            for (int k = 0; k < 4; ++k) {
              canevas.Brush.Couleur = kPalette[k];
              canevas.FillRect({x + 5 * (k % 2), y + 5 * (k / 2), x + 5 * (k % 2) + 5, y + 5 * (k / 2) + 5});
            }
            return;
          }
          controls::DessinerTexteCellule(canevas, r, 2, 2, titreColonne, platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        nullptr,
        [this, id, droite](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                           controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          const int32_t ligne = row - l->FixedRows() + 1;
          if (id == "13") {
            canevas.Brush.Couleur = platform::clBtnFace;
            canevas.FillRect(r);
            return;
          }
          if (id == "5" || id == "6") {
            // The state's picture and the subject's colour, as the course list draws them.
            CelluleCours cellule;
            SauverPointeurCours();
            const bool trouve = PositionnerLigne(ligne);
            if (trouve) cellule = CelluleListeCours(id == "5" ? "ColCoursEtat" : "ColCoursCouleur", false);
            RestaurerPointeurCours();
            PeindreCelluleCours(*l->Canvas(), id == "5" ? "ColCoursEtat" : "ColCoursCouleur", trouve ? &cellule : nullptr,
                                QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), choisie);
            return;
          }
          uint8_t etatCours = kEtatAPlacer;
          platform::TColor typologie = -1;
          uint8_t genres = 0;
          SauverPointeurCours();
          if (PositionnerLigne(ligne)) {
            etatCours = TableCours->Etat;
            if (id == "4" && TableCours->Typologie != 0) typologie = static_cast<platform::TColor>(CouleurTypologieCoursCourant());
            if (id == "9") TexteGroupesCoursCourant(semaines_, false, true, true, &genres);
          }
          RestaurerPointeurCours();
          canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : CouleurEtatCours(etatCours);
          canevas.FillRect(r);
          platform::TRect texte = r;
          if (id == "4") {
            // The typology's colour in a square before its name.
            if (typologie >= 0) {
              const platform::TColor fond = canevas.Brush.Couleur;
              canevas.Brush.Couleur = typologie;
              const int haut = (r.Top + r.Bottom - 12) / 2;
              canevas.FillRect({r.Left + 4, haut, r.Left + 11, haut + 12});
              canevas.Brush.Couleur = fond;
            }
            texte.Left += 17;
          }
          // Groups among the classes are underlined, TD parts and options in italics, both bold.
          if (genres & (1u << kGenreGroupe)) {
            canevas.Font.Gras = true;
            canevas.Font.Souligne = true;
          } else if (genres & ((1u << kGenreTD) | (1u << kGenreOption))) {
            canevas.Font.Gras = true;
            canevas.Font.Italique = true;
          }
          controls::DessinerTexteCellule(canevas, texte, 3, 2, TexteCellule(id, ligne),
                                         platform::DT_SINGLELINE | (droite ? platform::DT_RIGHT : platform::DT_LEFT));
        },
        {}, BulleColonneDetailCours(id, suivi));
  }
  ListeDetail->ActualiserLignes(static_cast<int>(lignes_.size()), 2, 0);

  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  BtnFermer = controls::CreerBoutonDialogue(this, "BtnFermer", Cle("SupConstFermer1"), controls::mrOk);
  boutons->addWidget(BtnFermer);
  disposition->addLayout(boutons);
  // The window is as wide as its columns need.
  resize(largeurTotale + 30, 360);
}

void OuvrirDetailCours(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines, uint32_t enseignant, bool suivi) {
  TFicheDetailCours fiche(rubrique, semaines, enseignant, suivi);
  fiche.exec();
}

}  // namespace velcor::ecrans
