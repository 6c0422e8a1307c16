/*
 * Prints a table whose presence column draws 52 week boxes over a background of alternating month
 * bands. A filled row holds little more than a relation number; the texts and presence weeks are
 * read from the tables when a cell is drawn, so drawing has to move to the relation and its
 * resource first. The month bands come from one calculation used by both the title and the data
 * rows, which keeps them aligned. The three colours are stored with the print's parameters and
 * changed through a box added to the print window, which saves each change at once.
 */
#include "reports/resources/EcrImpEnseignantDomaineDePresence.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

#include "courses/DomainesPresence.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/DialogueCouleur.h"
#include "platform/ui/Systeme.h"
#include "reports/lists/FenetreFicheImpression.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/resources/EcrImpEquipePedagogique.h"
#include "screens/resources/TrisListes.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ressources {

using listes::kBordBas;
using listes::kBordDroit;
using listes::kBordGauche;
using listes::kBordHaut;
using listes::TQRVCLBande;
using platform::Canevas;
using platform::TRect;

namespace {

constexpr uint8_t kQuatreCotes = kBordHaut | kBordDroit | kBordBas | kBordGauche;

// Assembles the value from its lowest byte up, whatever the machine's byte order: the bytes 00 FF
// FF 00 give 0x00FFFF00.
int32_t Lire32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int32_t>(v);
}
void Ecrire32(uint8_t* p, int32_t valeur) {
  // Shifting an unsigned copy gives plain bytes even for a colour whose top bit is set.
  const auto v = static_cast<uint32_t>(valeur);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

const MembreListeRessources& MembrePresenceEnseignants() {
  // Static, so the reference returned stays valid for the whole run and is the same for every
  // form.
  static const MembreListeRessources membre{"TFicheImpEnseignantDomaineDePresence",
                                            kNumeroImpressionPresenceEnseignants,
                                            5,
                                            4,
                                            kGenreEnseignant,
                                            shell::kGenreEnseignants,
                                            "EcrImpDiplomeDomaineDePresenceTitreFenetre",
                                            "EcrImpEnseignantDomaineDePresencetitre",
                                            {"ColProfNom", "ColProfPresents"},
                                            "",
                                            nullptr,
                                            1,
                                            SourceSelection::ListeRessources,
                                            &colonnes::IndiceColonneEnseignant,
                                            64,
                                            ecrans::GenreTri::Enseignants};
  return membre;
}

}  // namespace

TCouleursPresence CouleursPresenceParDefaut() {
  return {static_cast<platform::TColor>(0xFFFF00), platform::clBtnHighlight, platform::clScrollBar};
}

// The zone takes 12 bytes: the week colour at 0, the first background at 4, the second at 8.
// EcrireCouleursPresence must keep the same layout, or stored colours would be read back in the
// wrong places.
TCouleursPresence LireCouleursPresence(const uint8_t* zone) {
  return {static_cast<platform::TColor>(Lire32(zone)), static_cast<platform::TColor>(Lire32(zone + 4)),
          static_cast<platform::TColor>(Lire32(zone + 8))};
}

void EcrireCouleursPresence(const TCouleursPresence& c, uint8_t* zone) {
  Ecrire32(zone, static_cast<int32_t>(c.Semaine));
  Ecrire32(zone + 4, static_cast<int32_t>(c.Fond1));
  Ecrire32(zone + 8, static_cast<int32_t>(c.Fond2));
}

// Places the months on a strip of 52 weeks, b pixels each. With b = 10 the strip is 520 pixels
// wide for 363 days, about 1.43 pixels a day, so a month that starts 30 days after the first date
// begins near gauche + 43.
std::vector<TBandeMoisPresence> BandesMoisPresence(int32_t gauche, int32_t b, TDateTime premiereDate) {
  std::vector<TBandeMoisPresence> bandes;
  const auto premier = static_cast<int32_t>(premiereDate);
  // 52 weeks are 364 days, so the last one is 363 days after the first.
  const int32_t dernier = premier + 363;
  const int32_t droite = gauche + 52 * b;
  // Pixels per day in thousandths, which keeps the fraction in integer arithmetic; x divides by
  // 1000 again.
  const int32_t echelle = platform::MulDiv(52 * b, 1000, dernier - premier);
  const auto x = [&](int32_t jour) { return gauche + platform::MulDiv(echelle, jour - premier, 1000); };
  const platform::DateCivile d = platform::DecoderDate(premiereDate);
  int32_t annee = d.Annee, mois = d.Mois;
  // Starts on the 1st of the first date's month, which may come before the strip. The bounds taken
  // from it are therefore clamped to the left edge.
  int32_t debut = static_cast<int32_t>(platform::EncoderDate(annee, mois, 1));
  int32_t frontiere = std::max(x(debut), gauche);
  while (debut < dernier) {
    // The year is tracked along with the month so that February gets its right length.
    const int32_t fin = debut + platform::NombreJoursDuMois(annee, mois);
    const int32_t suivante = std::max(x(fin), gauche);
    // A band starts one pixel after the previous boundary, leaving that pixel to the separator.
    // Its right edge is cut at the strip's end, but the boundary itself is kept uncut so that
    // DessinerBande can tell when a separator would fall on or past the edge.
    bandes.push_back({std::max(frontiere + 1, gauche), std::min(suivante, droite), mois, suivante});
    frontiere = suivante;
    debut = fin;
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  return bandes;
}

// ---- The frame

TFicheImpDomaineDePresence::TFicheImpDomaineDePresence(const MembreListeRessources& membre, std::vector<std::string> colonnes,
                                                       std::string colonnePresence)
    : TFicheImpRessourceListe(membre, static_cast<int32_t>(sizeof(TypeLignePresence))),
      colonnes_(std::move(colonnes)),
      presence_(std::move(colonnePresence)) {}

void TFicheImpDomaineDePresence::InitialiserLesParametres() {
  // The inherited parameters come first, then the colours this form adds to them.
  TFicheImpRessourceListe::InitialiserLesParametres();
  Couleurs = CouleursPresenceParDefaut();
}

void TFicheImpDomaineDePresence::LectureDesParametresOptionnels(const uint8_t* zone) {
  // Without a stored record the defaults stand.
  Couleurs = listes::ChercherParametresImpression(NumeroImpression()) ? LireCouleursPresence(zone) : CouleursPresenceParDefaut();
}

void TFicheImpDomaineDePresence::EcritureDesParametresOptionnels(uint8_t* zone) const { EcrireCouleursPresence(Couleurs, zone); }

// 0 is the week colour, 1 the first background and any other value the second; the colour box uses
// the same numbering. The parameters are written straight away, so there is no separate step to
// save.
void TFicheImpDomaineDePresence::ChangerCouleur(int32_t quelle, platform::TColor couleur) {
  (quelle == 0 ? Couleurs.Semaine : quelle == 1 ? Couleurs.Fond1 : Couleurs.Fond2) = couleur;
  EcritureDesParametres();
}

void TFicheImpDomaineDePresence::RetablirCouleurs() {
  Couleurs = CouleursPresenceParDefaut();
  EcritureDesParametres();
}

void TFicheImpDomaineDePresence::AvantCalcul() {
  // The title takes two lines, which DessinerTitre counts as 0 and 1: the presence column uses
  // them separately and the other columns merge them.
  Rapport.LignesFixes = 2;
  Rapport.CoeffHauteurLigne = 1.2;
}

// Withdraws every column outside the form's own list. For its own columns it returns no value,
// which leaves the decision to the caller.
std::optional<bool> TFicheImpDomaineDePresence::OffreColonne(const std::string& id) const {
  for (const std::string& c : colonnes_)
    if (c == id) return std::nullopt;
  return false;
}

bool TFicheImpDomaineDePresence::ACellule(int32_t numero) const {
  // The number is an index into the static columns of the printed kind. Zero, a negative number or
  // one past the end gives an empty identifier, which matches none of the named columns.
  const std::string id = [&] {
    const auto lignes = colonnes::ColonnesStatiquesDuGenre(Membre.GenreImprime);
    return numero > 0 && static_cast<size_t>(numero) < lignes.size() ? std::string(lignes[static_cast<size_t>(numero)].Identifiant)
                                                                     : std::string();
  }();
  for (const std::string& c : colonnes_)
    if (c == id) return true;
  return false;
}

std::vector<uint32_t> TFicheImpDomaineDePresence::ElementsAImprimer() {
  std::vector<uint32_t> elements = TFicheImpRessourceListe::ElementsAImprimer();
  // Only a selection is sorted again here; the other choices keep the order the inherited method
  // gives.
  return ChoixCourant() == listes::kChoixSelection ? TrierRelationsListe(elements) : elements;
}

void TFicheImpDomaineDePresence::RemplirLigne(void* ligne) {
  auto* l = static_cast<TypeLignePresence*>(ligne);
  l->Genre = 0;
  // Relies on AllerAElement having just been called for this row, since that is where the relation
  // number is noted.
  l->Relation = relationCourante_;
}

bool TFicheImpDomaineDePresence::ElementPresent(uint32_t relation) const {
  // Unlike AllerAElement, this leaves relationCourante_ alone, so testing a relation does not
  // change what the next row will store.
  return XiEnregistrement(TableRelationsRessources, relation) != nullptr;
}

bool TFicheImpDomaineDePresence::AllerAElement(uint32_t relation) {
  relationCourante_ = relation;
  return XiAllerA(TableRelationsRessources, relation);
}

uint8_t TFicheImpDomaineDePresence::CotesLigne(const listes::TEtatLigne& etat) {
  // Data rows have no line between them: a row in the middle of a page gets only its left and
  // right sides, the first data row adds the top, and the last row of a page or of the report adds
  // the bottom.
  uint8_t cotes = kBordGauche | kBordDroit;
  if (etat.PremiereLigneDonnee) cotes |= kBordHaut;
  if (etat.DerniereLignePage || etat.DerniereLigneRapport) cotes |= kBordBas;
  return cotes;
}

std::string TFicheImpDomaineDePresence::TexteColonne(const std::string& id) const {
  // Reads the current resource, so DessinerValeur moves to it beforehand. The teacher and class
  // identifiers are both handled here, and an unknown one gives an empty text.
  const TypeRessource& r = *TableRessources;
  if (id == "ColProfCivilite") return CiviliteRessourceCourante();
  if (id == "ColProfCode" || id == "ColClasseCode") return Rogner(LireChaineCourte(r.Code, kLongueurCode));
  if (id == "ColProfNom") return NomCompletEnseignant(false, false);
  if (id == "ColClasseNom") return LibelleGroupeOuPartie(false, ServicesTextes.ListeClassesAvecPartition(), false);
  if (id == "ColProfPrenom") return PrenomRessourceCourante();
  if (id == "ColProfNbJoursPresent" || id == "ColClasseNbJoursPresent") return TexteNombreJoursPresence();
  if (id == "ColProfIdentifiant" || id == "ColClasseIdentifiant") return Rogner(LireChaineCourte(r.Identifiant, kLongueurIdentifiant));
  return {};
}

void TFicheImpDomaineDePresence::DessinerTexte(TQRVCLBande& b, Canevas& c, const TRect& r, const std::string&,
                                              const std::string& texte, unsigned format) {
  b.DefinirPolice(c, platform::clBlack, 0);
  TQRVCLBande::EcrireTexte(c, r, texte, format, true, ".");
}

bool TFicheImpDomaineDePresence::DessinerTitre(TQRVCLBande& b, Canevas& c, TRect& r, uint32_t ligne, int32_t numero) {
  const auto lignes = colonnes::ColonnesStatiquesDuGenre(Membre.GenreImprime);
  // A negative number becomes a huge one in the cast, so it fails the bounds test like any number
  // past the end.
  const std::string id = static_cast<size_t>(numero) < lignes.size() ? lignes[static_cast<size_t>(numero)].Identifiant : "";
  if (id != presence_) {
    // One heading over both title lines, drawn with the second.
    if (ligne == 1) {
      TRect deux = r;
      b.LimitesLignes(deux, 0, 1);
      DessinerTitreRessource(b, c, deux, Membre, id, NoirEtBlanc());
    }
    return true;
  }
  b.RemplirFond(c, r, platform::clSilver, false);
  // The presence column has its heading on the upper line and the month names on the lower one.
  if (ligne == 0) {
    DessinerTitreRessource(b, c, r, Membre, id, NoirEtBlanc());
  } else if (ligne == 1) {
    DessinerBande(b, c, r, true);
    TQRVCLBande::TracerBords(c, r, kQuatreCotes, platform::clBlack);
  }
  return true;
}

void TFicheImpDomaineDePresence::DessinerBande(TQRVCLBande& b, Canevas& c, const TRect& r, bool titre) {
  // Whole pixels per week: a cell 530 wide gives 10 per week and a strip of 520, with the last 10
  // pixels left without a band. DessinerValeur divides the same way, so its week boxes line up
  // with the months.
  const int32_t semaine = r.Largeur() / 52;
  const int32_t droite = r.Left + 52 * semaine;
  const std::vector<TBandeMoisPresence> bandes = BandesMoisPresence(r.Left, semaine, ParametresDeLaBase().PremiereDate());
  const int32_t i = c.TextWidth("i");
  for (size_t n = 0; n < bandes.size(); ++n) {
    const TBandeMoisPresence& m = bandes[n];
    const TRect bande{m.Gauche, r.Top, m.Droite, r.Bottom};
    // Black and white keeps only the separators between months, without the alternating
    // backgrounds.
    if (!NoirEtBlanc()) b.RemplirFond(c, bande, n % 2 == 0 ? Couleurs.Fond1 : Couleurs.Fond2, false);
    if (titre) {
      b.DefinirPolice(c, platform::clBlack, 0);
      const std::string long_(platform::NomMoisLong(m.Mois));
      // The long month name is used only if it leaves the width of two letters "i" free in the
      // band; otherwise the short one is drawn. A month cut by the start or end of the strip is
      // the likeliest to need it.
      const std::string texte = c.TextWidth(long_) <= bande.Largeur() - 2 * i ? long_ : std::string(platform::NomMoisCourt(m.Mois));
      // With an empty brush the text does not paint a box over the band's colour.
      c.Brush.Style = platform::StylePinceau::Vide;
      TQRVCLBande::EcrireTexte(c, bande, texte, kCentre, true, ".");
    }
    // A boundary on or past the right edge gets no separator; the cell's own border is there.
    if (m.Frontiere < droite) {
      c.Pen.Couleur = platform::clBlack;
      c.MoveTo(m.Frontiere, r.Top);
      c.LineTo(m.Frontiere, r.Bottom);
    }
  }
}

void TFicheImpDomaineDePresence::DessinerValeur(TQRVCLBande& b, Canevas& c, TRect& r, int32_t numero, const void* ligne) {
  const auto& l = *static_cast<const TypeLignePresence*>(ligne);
  const listes::TEtatLigne& etat = EtatCellule();
  const auto lignes = colonnes::ColonnesStatiquesDuGenre(Membre.GenreImprime);
  const std::string id = static_cast<size_t>(numero) < lignes.size() ? lignes[static_cast<size_t>(numero)].Identifiant : "";
  // Declared before the tables are moved on the next line, and alive until the cell is finished.
  const GardePositionsRessources garde;
  // If the relation or its resource cannot be reached, the cell is left undrawn, border included.
  if (!AllerARelationEtRessource(l.Relation)) return;
  b.RemplirFond(c, r, platform::clWhite, false);
  if (id == presence_) {
    DessinerBande(b, c, r, false);
    const bool entree = PositionnerDomainePresenceRessourceCourante();
    // Without a presence entry the domain stays empty and all 52 boxes are drawn white.
    const TypeDomaineHebdomadaire semaines = entree ? DomainePresenceRessourceCourante() : TypeDomaineHebdomadaire{};
    const int32_t largeur = r.Largeur() / 52;
    const int32_t h = r.Hauteur();
    for (int32_t s = 1; s <= 52; ++s) {
      // The box covers the middle half of the height, so the month band shows above and below it:
      // in a cell 20 high it runs from 5 to 15. Week 1 starts at the left edge and week 52 ends
      // where the strip does.
      const TRect boite{r.Left + (s - 1) * largeur, r.Top + h / 4, r.Left + s * largeur, r.Bottom - h / 4};
      const bool presente = entree && semaines.Contient(s);
      b.RemplirFond(c, boite, presente ? (NoirEtBlanc() ? platform::clGray : Couleurs.Semaine) : platform::clWhite, false);
      TQRVCLBande::TracerBords(c, boite, kQuatreCotes, platform::clBlack);
    }
  } else {
    const bool droite = id == "ColProfNbJoursPresent" || id == "ColClasseNbJoursPresent";
    DessinerTexte(b, c, r, id, TexteColonne(id), droite ? kDroite : kGauche);
  }
  // Traced last, because the fills above would cover the border.
  TQRVCLBande::TracerBords(c, r, CotesLigne(etat), platform::clBlack);
}

// ---- The teachers' screen

TFicheImpEnseignantDomaineDePresence::TFicheImpEnseignantDomaineDePresence()
    : TFicheImpDomaineDePresence(MembrePresenceEnseignants(),
                                 {"ColProfCivilite", "ColProfCode", "ColProfNom", "ColProfPrenom", "ColProfNbJoursPresent",
                                  "ColProfPresents", "ColProfIdentifiant"},
                                 "ColProfPresents") {}

void TFicheImpEnseignantDomaineDePresence::FormCreate() {
  // The message is set only when there is no teacher to print; otherwise the current text is left
  // as it is.
  if (NombreRessourcesDuGenre(kGenreEnseignant, 1) == 0) listes::TexteErreurImpression = Traduire("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEnseignantDomaineDePresence::Trier(uint8_t quel, bool rafraichir) { ecrans::TrierEnseignants(quel, false, rafraichir); }

// ---- The colour box

QWidget* CreerBoiteCouleursPresence(TFicheImpDomaineDePresence& fiche) {
  // The handlers below keep a reference to the form, so the form must outlive this box.
  auto* boite = new QGroupBox(platform::VersQString(" " + Traduire("SupConstCouleur1") + " "));
  boite->setObjectName("GroupColorBox");
  auto* disposition = new QVBoxLayout(boite);
  // Shared ownership, because the click handlers still use the buttons and the repaint function
  // after this function has returned.
  auto panneaux = std::make_shared<std::array<QPushButton*, 3>>();
  const auto couleurDe = [&fiche](int32_t i) {
    return i == 0 ? fiche.Couleurs.Semaine : i == 1 ? fiche.Couleurs.Fond1 : fiche.Couleurs.Fond2;
  };
  // Created empty so that the click handlers can capture it now; the body is assigned once the
  // buttons exist and before the first repaint.
  auto repeindre = std::make_shared<std::function<void()>>();
  const auto ligne = [&](const char* cle, std::initializer_list<int32_t> indices) {
    auto* l = new QHBoxLayout;
    l->addWidget(new QLabel(platform::VersQString(Traduire(cle))));
    for (int32_t i : indices) {
      auto* p = new QPushButton;
      p->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
      p->setFixedSize(40, 20);
      p->setFlat(true);
      p->setAutoFillBackground(true);
      (*panneaux)[static_cast<size_t>(i)] = p;
      // Passing the box as context makes Qt drop the connection when the box is destroyed.
      QObject::connect(p, &QPushButton::clicked, boite, [&fiche, i, couleurDe, repeindre, boite] {
        platform::TColor couleur = couleurDe(i);
        // The application's own chooser is used when its global form exists. Otherwise the dialog
        // opens with a temporary custom palette that is not kept.
        const bool choisie = shell::FicheGlobales != nullptr ? shell::FicheGlobales->ChoisirCouleur(couleur, boite)
                                                             : [&] {
                                                                 platform::CouleursPersonnalisees perso{};
                                                                 perso.fill(-1);
                                                                 return platform::ChoisirCouleur(boite, couleur, perso);
                                                               }();
        // A cancelled choice changes nothing and writes no parameters.
        if (!choisie) return;
        fiche.ChangerCouleur(i, couleur);
        (*repeindre)();
      });
      l->addWidget(p);
    }
    l->addStretch();
    disposition->addLayout(l);
  };
  // The indices are those of ChangerCouleur and couleurDe: 0 for the weeks, 1 and 2 for the two
  // alternating backgrounds.
  ligne("ecrImpDiplomeDomaineDePresenceSemaine", {0});
  ligne("ecrImpDiplomeDomaineDePresenceFondAlterne", {1, 2});
  *repeindre = [panneaux, couleurDe] {
    for (int32_t i = 0; i < 3; ++i)
      if (QPushButton* p = (*panneaux)[static_cast<size_t>(i)])
        p->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(platform::VersQColor(couleurDe(i)).name()));
  };
  (*repeindre)();
  auto* defaut = new QPushButton(platform::VersQString(Traduire("ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut")));
  defaut->setObjectName("Button1");
  QObject::connect(defaut, &QPushButton::clicked, boite, [&fiche, repeindre] {
    // The form restores and saves its colours first, since the repaint reads them back from it.
    fiche.RetablirCouleurs();
    (*repeindre)();
  });
  disposition->addWidget(defaut);
  return boite;
}

bool LancerImpressionPresence(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpDomaineDePresence>()>& creer) {
  return LancerImpressionListe(
      requeteSeule, [&creer]() -> std::unique_ptr<TFicheImpRessourceListe> { return creer(); },
      [](listes::TFenetreFicheImpression& f, TFicheImpRessourceListe& fiche) {
        // The downcast holds because the factory's return type admits only presence forms.
        f.QRVCLImprimante1->AjouterControleOptions(CreerBoiteCouleursPresence(static_cast<TFicheImpDomaineDePresence&>(fiche)));
      });
}

bool ImprimerPresenceEnseignants(bool requeteSeule) {
  return LancerImpressionPresence(requeteSeule, [] { return std::make_unique<TFicheImpEnseignantDomaineDePresence>(); });
}

}  // namespace velcor::ressources
