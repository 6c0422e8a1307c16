/*
 * Composes and writes the texts around a printed grid: resource names, period, title, top line and
 * footer. The name routines read whichever resource record is current, so the title routines first
 * move to the printed resource under a guard that restores the position. `ImprimerTitre` builds
 * its text from name, period and week numbers, shrinks it to the width and may add a calendar band
 * below. `ImprimerPied` writes the top line, then passes one `y` down through the optional blocks
 * to the footer text. Fonts are set on the shared printer canvas and stay as left, so the routines
 * set the height they need before measuring.
 */
#include "reports/legacy/TitresImpression.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

#include "controls/TexteCle.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Calendrier.h"
#include "foundation/Chaine.h"
#include "foundation/Xi.h"
#include "platform/core/TexteQt.h"
#include "reports/legacy/CalendrierImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/ServiceImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;

namespace {

std::string Rogne(std::string t) {
  TMethodesChaine::SupprimerBlancs(t);
  return t;
}

// Without a current record the readers below give empty texts and kind -1, which leads the name
// routines to their plain-name branches.
bool RessourcePresente() { return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0; }

std::string Champ(const uint8_t* champ, int32_t longueur) { return LireChaineCourte(champ, longueur); }
std::string CodeCourant() { return RessourcePresente() ? Champ(TableRessources->Code, kLongueurCode) : std::string(); }
std::string NomCourant() { return RessourcePresente() ? Champ(TableRessources->Nom, kLongueurNom) : std::string(); }
std::string PrenomCourant() { return RessourcePresente() ? Champ(TableRessources->Prenom, kLongueurNom) : std::string(); }
int32_t GenreCourant() { return RessourcePresente() ? static_cast<int32_t>(TableRessources->Genre) : -1; }

bool GenreDeClasse() { return IndiceParametresImpression >= 2 && IndiceParametresImpression <= 4; }

// The name of the printed resource's calendar period equal to the printed weeks, if any.
bool PeriodeEgale(std::string& nom) {
  // `nom` is written on a match alone; `TextePeriode` counts on that to go on and compose dates.
  int32_t periode = 0;
  if (!PeriodeCalendrierDuDomaine(SemainesImprimees, static_cast<uint32_t>(RessourceImprimee), periode)) return false;
  nom = NomPeriodeCalendrier(periode);
  return true;
}

void Police(bool gras, int32_t hauteur) {
  platform::Canevas& c = OrzPrinter().Canvas();
  c.Font.Gras = gras;
  c.Font.Hauteur = hauteur;
}

}  // namespace

// Saves the record position before moving it, and notes in `garde_` that there is something to
// restore. The destructor then restores it however the scope is left; without a resource table
// both do nothing.
RessourceImprimeeCourante::RessourceImprimeeCourante() {
  if (!TableRessources) return;
  SauverPositionRessources();
  garde_ = true;
  XiAllerA(TableRessources, static_cast<uint32_t>(RessourceImprimee));
}
RessourceImprimeeCourante::~RessourceImprimeeCourante() {
  if (garde_) RestaurerPositionRessources();
}

bool SemainesCalendaires() { return SemainesCalendairesUtilisateur(); }

std::string LibelleDeSemaine(int32_t semaine) {
  return TMethodesCalendrier::LibelleSemaine(semaine, SemainesCalendaires(), ParametresDeLaBase().PremiereDate());
}

void LibelleGenreCourt(uint8_t genre, std::string& texte) {
  static constexpr const char* kCles[6] = {"SupConstEnseignants11", "SupConstRegroupements13", "SupConstDiplomes8",
                                           "SupConstTd2",           "SupConstOptions7",        "SupConstSalles6"};
  // The high bit is ignored here: 0x85 gives 5, the last key. From 6 on the text is empty.
  const uint8_t g = genre & 0x7F;
  texte = g < 6 ? TexteCle(kCles[g]) : std::string();
}

void LibelleGenre(uint8_t genre, bool pluriel, std::string& texte) {
  static constexpr const char* kPluriels[6] = {"SupConstEnseignants", "SupConstRegroupements", "SupConstDiplomes1",
                                               "SupConstTd2",         "SupPrutlOptions",       "SupConstSalles"};
  static constexpr const char* kSinguliers[6] = {"SupConstEnseignant1", "SupConstRegroupement", "SupConstDiplome1",
                                                 "SupConstTd2",         "SupPrutlOption",       "SupConstSalle"};
  // The kind is taken whole, without the mask of `LibelleGenreCourt`, so 0x85 gives an empty text.
  texte = genre < 6 ? TexteCle(pluriel ? kPluriels[genre] : kSinguliers[genre]) : std::string();
}

void NomSiteCours(uint32_t site, std::string& texte) {
  if (!AvecSites) {
    texte.clear();
    return;
  }
  // Site 0 means no site and has its own wording, so it is not looked up.
  texte = site == 0 ? TexteCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence") : SitesDeLaBase().NomDuSite(site);
}

void JoindreTexte(bool ajouter, const std::string& texte, const std::string& partie, std::string& resultat, bool avant) {
  // `resultat` may be the same string as `texte`, as in `NomRessourceBloc`, since the joined text
  // is built before it is assigned. It must not be the same as `partie`, which this line would
  // overwrite.
  resultat = texte;
  if (ajouter && !partie.empty()) resultat = avant ? partie + " " + texte : texte + " " + partie;
  resultat = Rogne(resultat);
}

void PrefixerCode(const std::string& texte, std::string& resultat) {
  if (SansCodeDiplome) {
    resultat = Rogne(texte);
    return;
  }
  const std::string code = CodeCourant();
  if (texte.empty()) {
    resultat = Rogne(code);
    return;
  }
  std::string prefixe = code.empty() ? std::string() : code + " ";
  // The 17 characters include the blank after the code, so a code of up to 16 keeps its separator.
  // A code standing alone, returned above, is not cut.
  if (prefixe.size() > 17) prefixe.resize(17);
  resultat = Rogne(prefixe + texte);
}

void NomRessourceBloc(std::string& texte) {
  const int32_t genre = GenreCourant();
  const std::string nom = NomCourant();
  if (genre == kGenreEnseignant) {
    std::string t = SansProfesseurs ? std::string() : nom;
    // Each call wraps what the previous one gave, so the order of calls sets the order of words:
    // the code, added last and in front, comes before the title. Code D12, title M., name Martin
    // and first name Paul give "D12 M. Martin Paul". Without the name, the other parts are still
    // joined.
    JoindreTexte(!SansCivilite, t, CiviliteRessourceCourante(), t, true);
    JoindreTexte(!SansPrenom, t, PrenomCourant(), t, false);
    JoindreTexte(!SansCodeProfesseurs, t, CodeCourant(), t, true);
    texte = t;
  } else if (genre >= 1 && genre <= 4) {
    if (LibelleLongDiplome) {
      // A label missing or blank falls back to the name.
      const std::string libelle = Rogne(LibelleLongClasseCourante());
      PrefixerCode(libelle.empty() ? nom : libelle, texte);
    } else if (SansLibelleDiplome) {
      // The code stands alone here, and with both label and code switched off the text is empty.
      texte = SansCodeDiplome ? std::string() : CodeCourant();
    } else if (nom.empty()) {
      PrefixerCode("", texte);
    } else if (ElevesAffiches) {
      texte = nom;
    } else {
      PrefixerCode(nom, texte);
    }
  } else {
    texte = nom;
  }
}

// Works on the current record, not on `RessourceImprimee`, which lets the walk over a student's
// classes in `ImprimerTitre` call it for one class after another.
void NomRessourceTitre(std::string& texte) {
  const int32_t genre = GenreCourant();
  std::string n = NomCourant();
  if (genre == kGenreEnseignant) {
    const std::string civilite = CiviliteRessourceCourante();
    const std::string prenom = PrenomCourant();
    if (!civilite.empty()) n = civilite + " " + n;
    if (!prenom.empty()) n += " " + prenom;
  }
  const std::string c = CodeCourant();
  // The long label is read for kinds 2 to 4 alone; kind 1 gets none here, though
  // `NomRessourceBloc` uses it there.
  const std::string l = genre >= 2 && genre <= 4 ? LibelleLongClasseCourante() : std::string();
  // Modes 0 and 1 fall back to the name when their part is empty, and the default mode, which also
  // takes 2, falls back to the code. Modes 3 to 6 join their parts without a test. With code B,
  // name A and label C, mode 6 gives "B A C".
  switch (ModeTitre) {
    case 0: texte = l.empty() ? n : l; break;
    case 1: texte = c.empty() ? n : c; break;
    case 3: texte = c + " " + n; break;
    case 4: texte = n + " " + l; break;
    case 5: texte = c + " " + l; break;
    case 6: texte = c + " " + n + " " + l; break;
    default: texte = n.empty() ? c : n; break;
  }
  // A room record can stand for several rooms: three rooms and a headcount text of 24 add "[3]
  // (24)" to the title.
  if (genre == kGenreSalle && RessourcePresente()) {
    std::string suffixe;
    if (TableRessources->Salle.NombreSalles > 1) suffixe = "[" + std::to_string(TableRessources->Salle.NombreSalles) + "]";
    const std::string effectif = TexteEffectif();
    if (AvecEffectif && !effectif.empty()) suffixe += " (" + effectif + ")";
    if (!suffixe.empty()) texte += " " + suffixe;
  }
}

void TextePeriode(bool force, std::string& texte) {
  const TParametresBase& base = ParametresDeLaBase();
  const int32_t p = TMethodesDomaine::PremiereSemaine(SemainesImprimees);
  const int32_t d = TMethodesDomaine::DerniereSemaine(SemainesImprimees);
  // The printed days count from 1, while `JourOuvreDIndice` is given an index from 0.
  const int32_t premierJour = base.JourOuvreDIndice(PremierJourImprime - 1);
  // Over several weeks the text runs to the base's last working day, whatever the last printed
  // day. For a single day of a single week this value is not used, as the text then names that day
  // alone.
  const int32_t dernierJour = p != d || PremierJourImprime == DernierJourImprime ? base.DernierJourOuvre()
                                                                                 : base.JourOuvreDIndice(DernierJourImprime - 1);
  // A calendar period equal to the printed weeks replaces the dates by its name. `force` asks for
  // that search whatever the options and kind; without a match the dates are written as usual.
  if ((AvecDatesSemaines && NomsDePeriodes && GenreDeClasse()) || force) {
    if (PeriodeEgale(texte)) return;
  }
  if (p != d || PremierJourImprime != DernierJourImprime)
    texte = TMethodesDomaineTS::TexteDomaineEntreJours(SemainesImprimees, premierJour, "duau dd mmmm yy", dernierJour,
                                                       base.PremiereDate());
  else
    texte = TexteCle("SupConstLe") + " " +
            TMethodesDomaineTS::TexteDomaineDuJour(SemainesImprimees, premierJour, "dd mmmm yy", base.PremiereDate());
}

void AjusterTitre(std::string& titre, int32_t largeur) {
  platform::Canevas& c = OrzPrinter().Canvas();
  // The title must stay strictly narrower than the width: at 500 dots for a width of 500 it is
  // still reduced. The font height reached here stays on the canvas, and the callers measure and
  // write with it.
  if (c.TextWidth(titre) < largeur) return;
  // The height that makes the title narrower than the width, one unit below what fits at most.
  AjusterPoliceLargeur(titre, std::max(0, largeur - 1));
  // The fit can bring the height down to 0, at which nothing could be written, so a height of at
  // least 1 is required too.
  if (c.Font.Hauteur >= 1 && c.TextWidth(titre) < largeur) return;
  // At the smallest height, characters go from the end until the rest and a final dot fit
  // together. A width too small for that leaves the dot alone.
  c.Font.Hauteur = 1;
  while (!titre.empty() && c.TextWidth(titre + ".") >= largeur) titre.pop_back();
  titre += ".";
}

// `titre` is an output: whatever it held is replaced, and the caller gets the text as written,
// shortened if it had to be. `colonne` counts in the horizontal position when the family is not 0.
void ImprimerTitre(int32_t jour, int32_t colonne, std::string& titre) {
  RessourceImprimeeCourante courante;
  Police(true, HauteurPoliceTitre);
  titre = TJourTS::NomDuJour(jour, true, false, true);
  std::string k;
  LibelleGenreCourt(GenreImprime, k);
  const std::string du = TexteCle("SupConstDu2");
  // Kept apart because the cases below overwrite `titre`. Families without a case of their own
  // keep the day's name as their title.
  const std::string nomJour = titre;
  switch (FamilleImpression) {
    case 0: NomRessourceTitre(titre); break;
    case 1: titre = TexteCle("SupPrutlListeRessources"); break;
    case 3:
      if (PlanningParGenre)
        titre = k + " " + du + " " + nomJour;
      else if (GenreImprime == 2)
        titre = " " + TexteCle("SupPrPlaPlanningDesClasses") + " " + du + " " + nomJour;
      else if (GenreImprime == 5)
        titre = TexteCle("SupConstPlanningDesBis") + " " + k + " " + du + " " + nomJour;
      else
        titre = TexteCle("SupConstPlanning_des12") + " " + k + " " + du + " " + nomJour;
      break;
    default: break;
  }
  if (ElevesAffiches) {
    // The student's name and its classes, as the resources' walk of classes gives them.
    struct Classes {
      uint32_t eleve;
      std::string liste;
    } classes{static_cast<uint32_t>(EleveImprime), {}};
    // The callback captures nothing and receives its state through the pointer. The walk makes one
    // class after another the current record, which is what `NomRessourceTitre` reads; `courante`
    // puts the position back at the end.
    ParcourirRessourcesDuGenre(
        kGenreClasse,
        [](void* donnees) {
          auto& c = *static_cast<Classes*>(donnees);
          if (EstEleveDeLaClasse(c.eleve, XiNumeroCourant(TableRessources))) {
            std::string nom;
            NomRessourceTitre(nom);
            c.liste += (c.liste.empty() ? "" : ", ") + nom;
          }
          return false;
        },
        &classes);
    // The student replaces the title chosen above, whatever the family. Classes 3A and 3B add "
    // (3A, 3B)".
    titre = NomCompletEleve(classes.eleve);
    if (!classes.liste.empty()) titre += " (" + classes.liste + ")";
  }
  const bool vide = SemainesImprimees.EstVide();
  const bool unePeriode = TMethodesDomaine::EstUnePeriode(SemainesImprimees);
  bool periodeNommee = false;
  if (!vide) {
    // The first branch describes the weeks in the title itself. The other is for separate weeks
    // that the calendar band can show, so it adds just a period name or, with several grids on the
    // page, the dates.
    if (unePeriode || FamilleImpression != 0 || !BandeauCalendrier || AffichagePlanning) {
      if ((AvecDatesSemaines || FamilleImpression != 0) && !AffichagePlanning) {
        std::string periode;
        // Families other than 0 come here even without the dates option, and force the search for
        // a period name.
        TextePeriode(FamilleImpression != 0, periode);
        titre += " " + periode;
      }
      // The numbers are left out when both one-week options are on. Separate weeks show their
      // bounds alone: 12, 14 and 20 give the labels of 12 and 20.
      if (AvecNumerosSemaines && !(UneGrilleParSemaine && UneLigneParSemaine)) {
        const int32_t p = TMethodesDomaine::PremiereSemaine(SemainesImprimees);
        const int32_t d = TMethodesDomaine::DerniereSemaine(SemainesImprimees);
        if (p == d)
          titre += " " + TexteCle("SupConst(semaine2") + " " + LibelleDeSemaine(p) + ")";
        else
          titre += " " + TexteCle("SupConst(semaines") + " " + LibelleDeSemaine(p) + " - " + LibelleDeSemaine(d) + ")";
      }
    } else {
      std::string nom;
      if (AvecDatesSemaines && NomsDePeriodes && GenreDeClasse() && PeriodeEgale(nom)) {
        titre += " " + nom;
        // The name already stands for the whole set of weeks, so the band further down is not
        // drawn.
        periodeNommee = true;
      } else if (AvecDatesSemaines && !UneGrilleParPage()) {
        std::string periode;
        TextePeriode(false, periode);
        titre += " " + periode;
      }
    }
  }
  AjusterTitre(titre, std::min(LargeurUtile, GrilleDroite));
  const int32_t largeur = LargeurTexteImprimante(titre);
  int32_t x0 = 0;
  int32_t x;
  // A grid that fits the usable width has its title centred over it. A wider one has it centred in
  // the grid's last `LargeurUtile` dots: right edge 3000, usable width 2000 and a title of 600
  // give x0 = 1000 and x = 1700. For the other families, column 2 gives x0 = 4000 and x = 4700.
  // `x0` is also the band's left edge.
  if (LargeurUtile >= GrilleDroite) {
    x = (GrilleDroite - largeur) / 2;
  } else {
    x0 = FamilleImpression != 0 ? GrilleDroite * colonne - LargeurUtile : GrilleDroite - LargeurUtile;
    x = x0 + (LargeurUtile - largeur) / 2;
  }
  EcrireTexteDecale(x, TitreHaut, titre);

  if (FamilleImpression == 0 && !vide && !unePeriode && !periodeNommee && BandeauCalendrier && !AffichagePlanning) {
    // The title may have shrunk the font, and the band is laid out in base heights.
    Police(false, HauteurPolice);
    const int32_t h = HauteurPolice;
    // `f` is the band's bottom, set above the header rows. With h = 40, dates and numbers, and one
    // grid on the page, it lies 40 + 40 + 40 + 20 = 140 above `EnteteHaut`; with several grids and
    // numbers, 80 + 20 = 100.
    int32_t f;
    if (UneGrilleParPage())
      f = EnteteHaut - ((AvecDatesSemaines || AvecNumerosSemaines) ? h : 0) - (AvecDatesSemaines ? h : 0) -
          (AvecNumerosSemaines ? h : 0) - h / 2;
    else
      f = EnteteHaut - 2 * (AvecNumerosSemaines ? h : 0) - h / 2;
    if ((AvecDatesSemaines && UneGrilleParPage()) || AvecNumerosSemaines) {
      // The band is `h` high. When its top would be negative, as with f = 30 and h = 40, it gets
      // no height and stays at `f`.
      const platform::TRect bande = f < h ? platform::TRect{x0, f, x0 + LargeurUtile, f} : platform::TRect{x0, f - h, x0 + LargeurUtile, f};
      ImprimerCalendrier(bande, SemainesImprimees);
    }
  }
  // Passing the current height back drops the bold and nothing else.
  Police(false, OrzPrinter().Canvas().Font.Hauteur);
  OrzPrinter().Canvas().Brush.Couleur = platform::clWhite;
}

void ImprimerTitreMois(int32_t mois, int32_t, bool avecAnnee, uint16_t annee) {
  RessourceImprimeeCourante courante;
  Police(true, HauteurPoliceTitre);
  std::string titre;
  NomRessourceTitre(titre);
  if (ElevesAffiches) titre = NomCompletEleve(static_cast<uint32_t>(EleveImprime)) + " (" + titre + ")";
  // `mois` is not used as the calendar month directly: `NumeroMois` converts it with the base's
  // first date. `annee` is read only when `avecAnnee` is set.
  titre += " - " + TMethodesCalendrier::NomDuMois(TMethodesCalendrier::NumeroMois(mois, ParametresDeLaBase().PremiereDate()), true, false);
  if (avecAnnee) titre += " " + std::to_string(annee);
  AjusterTitre(titre, std::min(LargeurUtile, GrilleDroite));
  const int32_t largeur = LargeurTexteImprimante(titre);
  // The same centring as in `ImprimerTitre` for family 0.
  const int32_t x = LargeurUtile >= GrilleDroite ? (GrilleDroite - largeur) / 2
                                                  : GrilleDroite - LargeurUtile + (LargeurUtile - largeur) / 2;
  EcrireTexteDecale(x, TitreHaut, titre);
  OrzPrinter().Canvas().Font.Gras = false;
}

void ImprimerLigneHaut(int32_t& numeroPage) {
  platform::Canevas& c = OrzPrinter().Canvas();
  c.Font.Hauteur = HauteurPolice;
  c.Font.Fixe = false;
  c.Font.Gras = false;
  // Counted even when no page number is printed, so this must run once for each page.
  // `ImprimerPied` already calls it.
  ++numeroPage;
  const std::string date =
      platform::DepuisQString(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
  const std::string page = TexteCle("SupConstPage1") + " " + std::to_string(numeroPage);
  std::string droite;
  if (AvecDateHeure && AvecNumeroPage)
    droite = date + "    " + page;
  else if (AvecDateHeure)
    droite = date;
  else if (AvecNumeroPage)
    droite = page;
  if (!droite.empty()) {
    AjusterPoliceHauteur(droite, HauteurLigneHaut);
    const int32_t largeur = LargeurTexteImprimante(droite);
    // `EcrireTexteDecale` adds the left margin and `DecalageX`, so they are taken off here. On a
    // page 2400 wide, with margins of 100, a shift of 50 and a text of 600, x is 1550 and the text
    // ends at 2300, on the right margin. A text too long for that starts at `LigneHautX`.
    const int32_t x = LargeurPage() - MargeGauche - MargeDroite - DecalageX - largeur;
    EcrireTexteDecale(x >= 0 ? x : LigneHautX, LigneHautY, droite);
  }
  // Undoes the fit of the right-hand text, so that the establishment's name is fitted from the
  // base height.
  c.Font.Hauteur = HauteurPolice;
  std::string etablissement;
  NomEtablissement(etablissement);
  AjusterPoliceHauteur(etablissement, HauteurLigneHaut);
  EcrireTexteDecale(0, LigneHautY, etablissement);
}

void ImprimerPied(int32_t& numeroPage) {
  ImprimerLigneHaut(numeroPage);
  // The footer starts below the last row of grids, and each block moves `y` on for the next. The
  // calendar periods take precedence over the child resources when both are asked for.
  int32_t y = HauteurUtile * GrillesEnHauteurPage;
  if (!AffichagePlanning) {
    if (ImprimerPeriodes)
      ImprimerPeriodesCalendrier(y);
    else if (AvecComposantes)
      ImprimerRessourcesFilles(y);
  }
  if (AvecService && FamilleImpression == 0 && GenreImprime == 0 && ChoixNFoisM == 1) ImprimerService(y);
  ImprimerTextePied(y);
}

void ImprimerPeriodesCalendrier(int32_t& y) {
  std::vector<std::string> lignes;
  ListerPeriodesCalendrierRessource(static_cast<uint32_t>(RessourceImprimee), lignes);
  // At most five lines are printed, and an empty one still takes its row.
  for (std::size_t i = 0; i < lignes.size() && i < 5; ++i) {
    y += HauteurPolice;
    std::string ligne = lignes[i];
    if (ligne.empty()) continue;
    if (LargeurTexteImprimante(ligne) > LargeurUtile) {
      TronquerTexteLargeur(ligne, LargeurUtile);
      ligne += "...";
    }
    EcrireTexteDecale(0, y, ligne);
  }
  // Five rows are reserved whatever the number of lines, so what follows keeps its place.
  y = HauteurUtile * GrillesEnHauteurPage + 5 * HauteurPolice;
}

void ImprimerRessourcesFilles(int32_t& y) {
  RessourceImprimeeCourante courante;
  // Read before the walk below, which moves the current record to the children. Its width `w` is
  // the indent of every line of the list.
  const std::string prefixe = NomCourant() + " : ";
  const int32_t w = LargeurTexteImprimante(prefixe);
  // The resources reached, by their rank in the second sort, once each.
  std::vector<std::pair<uint32_t, std::string>> filles;
  ParcourirRessourcesFilles(
      false,
      [](void* donnees) {
        auto& liste = *static_cast<std::vector<std::pair<uint32_t, std::string>>*>(donnees);
        // The rank serves twice: it drops a child reached by several paths, and it orders the list
        // in the sort below, where the text no longer matters since ranks are unique.
        const uint32_t rang = TableRessources->Ordre;
        if (std::none_of(liste.begin(), liste.end(), [&](const auto& e) { return e.first == rang; }))
          liste.emplace_back(rang, CodeCourant() + " " + NomCourant());
        return false;
      },
      &filles);
  std::sort(filles.begin(), filles.end());
  std::string ligne;
  bool prefixeEcrit = false;
  for (std::size_t i = 0; i < filles.size(); ++i) {
    const std::string element = filles[i].second + (i + 1 < filles.size() ? ", " : "");
    // The separator belongs to the element and counts in its width. An element that does not fit
    // has the current line written and opens the next one; the last line is written after the
    // loop.
    if (LargeurTexteImprimante(ligne + element) <= LargeurUtile - w) {
      ligne += element;
      continue;
    }
    y += HauteurPolice;
    if (!prefixeEcrit) {
      EcrireTexteDecale(0, y, prefixe);
      prefixeEcrit = true;
    }
    EcrireTexteDecale(w, y, ligne);
    ligne = element;
  }
  if (!ligne.empty()) {
    y += HauteurPolice;
    if (!prefixeEcrit) EcrireTexteDecale(0, y, prefixe);
    EcrireTexteDecale(w, y, ligne);
  }
  y += HauteurPolice;
}

// `y` comes by value: the footer text is the last block and hands no position on.
void ImprimerTextePied(int32_t y) {
  std::string texte;
  switch (FamilleImpression) {
    case 0: texte = TextePiedImpression; break;
    case 1: texte = TexteCle("SupPrUtlListe"); break;
    case 2: texte = TexteCle("SupPrUtlSpeciale"); break;
    case 3: texte = TextePiedPlanning; break;
    case 4: texte = TexteCle("SupPrUtlEtatSp"); break;
    default: break;
  }
  const int32_t limite = GrilleDroite - GrilleGaucheMiseEnPage;
  std::string ligne;
  // `i` counts printed rows, not lines of the text: a long line goes on in the next row with what
  // is left in `ligne`, and an empty line uses up a row. Text beyond the fifth row is not printed.
  for (int i = 1; i <= 5 && (!texte.empty() || !ligne.empty()); ++i) {
    if (ligne.empty()) ExtrairePremiereLigne(texte, ligne);
    std::string sortie;
    while (!ligne.empty()) {
      const std::size_t blanc = ligne.find(' ');
      // The word keeps its trailing blank, so the words join up again in `sortie` and the erase
      // removes the blank too.
      const std::string mot = blanc == std::string::npos ? ligne : ligne.substr(0, blanc + 1);
      // The total must stay below the limit: for 500, a row of 300 takes a word of 199 but not one
      // of 200.
      if (LargeurTexteImprimante(sortie) + LargeurTexteImprimante(mot) >= limite) break;
      sortie += mot;
      ligne.erase(0, mot.size());
    }
    // A word that never fits leaves its line unprinted.
    if (sortie.empty()) {
      ligne.clear();
      continue;
    }
    EcrireTexteDecale(0, y + i * HauteurPolice, sortie);
  }
}

// `texte` holds the whole text and `ligne` its last line alone, which is the part measured; the
// two must be passed on together from word to word. A line exactly as wide as `GrilleDroite` still
// fits.
void AjouterMotLigne(const std::string& mot, std::string& texte, std::string& ligne) {
  if (LargeurTexteImprimante(ligne + " " + mot) > GrilleDroite) {
    texte += "\r\n" + mot;
    ligne = mot;
  } else {
    texte += " " + mot;
    ligne += " " + mot;
  }
}

}  // namespace velcor::rapports::ancien
