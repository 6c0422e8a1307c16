#include "reports/grid/ImprimableEmploi.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "accounting/ServiceCFA.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Calendrier.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/engine/ConvertisseurUnitesImp.h"
#include "reports/engine/DessinImp.h"
#include "reports/grid/SupImpression.h"
#include "screens/resources/ColonnesCFA.h"

namespace velcor::rapports {

using platform::Canevas;
using platform::TRect;

namespace {

constexpr platform::TColor kJaunePale = platform::RGB(255, 255, 204);
constexpr int32_t kSemaines = 52;

int32_t PlusGrandQueUn(int32_t v) { return v > 0 ? v : 1; }

QDate DateQt(TDateTime d) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))); }
TDateTime DateDe(const QDate& d) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(d)); }

// The floor of the bands' labels.
int32_t QuatrePoints() { return ConvertisseurUnitesImp ? ConvertisseurUnitesImp->PointsEnPixels(4) : 1; }

bool PlusDUneSemaine(const TypeDomaineHebdomadaire& semaines) { return TMethodesDomaine::NombreSemaines(semaines) > 1; }

}  // namespace

TImprimableEmploi::TImprimableEmploi(TRapport* rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimableGrille(rapport, std::move(source)) {
  OptionsGrille = std::make_unique<TOptionsImprimableEmploi>();
}

void TImprimableEmploi::AjusterTailleTitre(int32_t w) {
  Options().RenduTitre.Police.TailleSouhaitee = w <= 700 ? 8 : w <= 1000 ? 9 : w <= 1500 ? 10 : w <= 2000 ? 11 : 12;
}

void TImprimableEmploi::AjusterTailleCommentaire(int32_t w) {
  Options().PoliceCommentaire.TailleSouhaitee = w <= 500 ? 5 : w <= 1500 ? 6 : w <= 2000 ? 7 : 8;
}

void TImprimableEmploi::LignesPied(std::vector<std::string>& lignes) {
  lignes.clear();
  if (TextePied.find_first_not_of(" \t\r\n") != std::string::npos) lignes.push_back(TextePied);
}

void TImprimableEmploi::PoliceCommentaire(Canevas& c, int32_t points, bool gras) const {
  c.Font.Nom = Options().PoliceCommentaire.Nom;
  c.Font.Hauteur = Options().PoliceCommentaire.HauteurSouhaitee(points, Resolutions());
  c.Font.Gras = gras;
  c.Font.Italique = c.Font.Souligne = c.Font.Barre = false;
  c.Font.Couleur = platform::clBlack;
}

void TImprimableEmploi::ImprimerTitre(TBlocImpression& bloc) {
  Canevas& c = *bloc.Canvas;
  const TResolutionsImp res = Resolutions();
  const int32_t w = ConvertisseurUnitesImp ? ConvertisseurUnitesImp->PixelsEnDixiemesMmX(bloc.Largeur) : 0;
  AjusterTailleTitre(w);
  AjusterTailleCommentaire(w);
  const TRenduTitre& t = Options().RenduTitre;
  const TMarges& m = Options().MargesTexte;
  const int32_t h = t.Police.HauteurSouhaitee(0, res);
  bloc.DefinirHauteurLigne(h + m.EnPixels(1, res) + m.EnPixels(3, res));
  c.Font.Hauteur = h;
  c.Font.Fixe = false;
  c.Font.Gras = (t.StylePolice & ElementEnsemble(fsBold)) != 0;
  c.Font.Italique = (t.StylePolice & ElementEnsemble(fsItalic)) != 0;
  c.Font.Souligne = (t.StylePolice & ElementEnsemble(fsUnderline)) != 0;
  c.Font.Barre = false;
  c.Font.Couleur = platform::clBlack;
  TRect r;
  bloc.RectangleLignes(0, 1, r);
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  const bool ligneGrille = o.GrilleAImprimer == impUneLigneParSemaine;
  std::string texte;
  for (int32_t variante = 0; variante <= 2; ++variante) {
    SourceGrilles->TexteTitre(o, variante, texte, ligneGrille);
    if (c.TextWidth(texte) < r.Right - r.Left) break;
  }
  const int alignH = t.Alignement == platform::taLeftJustify ? kGauche : t.Alignement == platform::taRightJustify ? kDroite : kCentreH;
  EcrireTexte(c, r, ".", true, kCentreV, alignH, texte);
  bloc.AvancerLignes(1, false);
  c.Font.Gras = c.Font.Italique = c.Font.Souligne = false;
  const uint8_t absents = SourceGrilles->ElementsNonAffiches;
  if ((absents & (4 | 8)) != 0 && !ligneGrille && o.GrilleAImprimer != impUneGrilleParMois) {
    bloc.DefinirHauteurLigne(t.MargeSousTitre.EnPixels(1, res));
    bloc.AvancerLignes(1, false);
    if (absents & 4) {
      ImprimerMoisAnnee(bloc);
      ImprimerSemainesDates(bloc);
    }
    if (absents & 8) ImprimerSemainesNumeros(bloc);
  }
  bloc.DefinirHauteurLigne(t.MargeTitre.EnPixels(1, res));
  bloc.AvancerLignes(1, false);
}

TImprimableEmploi::BandeSemaines TImprimableEmploi::Bande(const TBlocImpression& bloc) const {
  BandeSemaines b;
  b.LargeurLibelle = static_cast<int32_t>(std::lround(bloc.Largeur / 10.0));
  b.Debut = bloc.Zone.Left + b.LargeurLibelle;
  b.LargeurSemaine = (bloc.Largeur - b.LargeurLibelle) / (kSemaines + 1);
  return b;
}

void TImprimableEmploi::ImprimerSemainesNumeros(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  if (!PlusDUneSemaine(o.Semaines)) return;
  Canevas& c = *bloc.Canvas;
  const TResolutionsImp res = Resolutions();
  bloc.DefinirHauteurLigne(Options().HauteurLigneCommentaire(0, res));
  PoliceCommentaire(c, -1, false);
  const BandeSemaines b = Bande(bloc);
  TRect ligne;
  bloc.RectangleLignes(0, 1, ligne);
  TRect libelle = ligne;
  libelle.Right = b.Debut;
  EcrireTexteAjuste(c, libelle, ".", true, kCentreV, kDroite, QuatrePoints(),
                    Traduire(o.NumeroCalendrier ? "EcrImpCalendrierNoCalendaire" : "EcrImpCalendrierNoSemaine"));
  TRect cellule{b.Debut, ligne.Top, b.Debut + b.LargeurSemaine, ligne.Bottom};
  c.Font.Hauteur = std::min(Options().PoliceCommentaire.HauteurSouhaitee(-1, res), TDessinImp::HauteurPoliceAjustee(c, cellule, "52"));
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  for (int32_t s = 1; s <= kSemaines; ++s) {
    const TRect r{b.Debut + (s - 1) * b.LargeurSemaine, ligne.Top, b.Debut + s * b.LargeurSemaine, ligne.Bottom};
    if (o.Semaines.Contient(s)) {
      TDessinImp::Remplir(c, r, kJaunePale);
      TDessinImp::EcrireTexte(c, r, ".", true, kCentreV, kCentreH, TMethodesCalendrier::LibelleSemaine(s, o.NumeroCalendrier, premier));
      TDessinImp::TracerCotes(c, r, kCadre);
    } else {
      TDessinImp::TracerCotes(c, r, kCoteHaut | kCoteBas | (s == 1 ? kCoteGauche : 0) | (s == kSemaines ? kCoteDroit : 0));
    }
  }
  bloc.AvancerLignes(1, false);
}

void TImprimableEmploi::ImprimerMoisAnnee(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  if (!PlusDUneSemaine(o.Semaines)) return;
  Canevas& c = *bloc.Canvas;
  const TResolutionsImp res = Resolutions();
  bloc.DefinirHauteurLigne(Options().HauteurLigneCommentaire(0, res));
  PoliceCommentaire(c, 0, true);
  const BandeSemaines b = Bande(bloc);
  TRect ligne;
  bloc.RectangleLignes(0, 1, ligne);
  TRect libelle = ligne;
  libelle.Right = b.Debut;
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  const TDateTime fin = premier + 363;
  EcrireTexteAjuste(c, libelle, ".", true, kCentreV, kGauche, QuatrePoints(),
                    platform::FormaterDate("yyyy", premier) + " - " + platform::FormaterDate("yyyy", fin));
  PoliceCommentaire(c, -1, false);
  const int32_t debut = b.Debut + b.LargeurSemaine;  // one cell further right
  const int32_t largeurAnnee = kSemaines * b.LargeurSemaine;
  const int32_t jours = static_cast<int32_t>(fin - premier);
  auto x = [&](TDateTime d) {
    const auto ecart = static_cast<int64_t>(std::floor(d - premier));
    return debut + static_cast<int32_t>(ecart * 1000 * largeurAnnee / PlusGrandQueUn(jours) / 1000);
  };
  QDate mois = DateQt(premier);
  mois = QDate(mois.year(), mois.month(), 1);
  const QDate finQt = DateQt(fin);
  while (mois <= finQt) {
    const QDate suivant = mois.addMonths(1);
    // A month ending more than half a month after the year's end ends the band.
    if (mois.daysTo(finQt) < mois.daysInMonth() / 2 && suivant > finQt) break;
    const int32_t gauche = std::max(x(DateDe(mois)), debut);
    const int32_t droite = std::min(x(DateDe(suivant)), debut + largeurAnnee);
    const TRect r{gauche, ligne.Top, droite, ligne.Bottom};
    std::string nom = TMethodesCalendrier::NomDuMois(mois.month(), true, false);
    if (TDessinImp::HauteurPoliceAjustee(c, r, nom) < Options().PoliceCommentaire.HauteurSouhaitee(-1, res))
      nom = TMethodesCalendrier::NomDuMois(mois.month(), false, false);
    TDessinImp::EcrireTexte(c, r, ".", true, kCentreV, kCentreH, nom);
    TDessinImp::TracerCotes(c, r, kCoteBas);
    const int32_t milieu = (r.Top + r.Bottom) / 2;
    for (int32_t bord : {r.Left, r.Right}) {
      c.MoveTo(bord, r.Bottom);
      c.LineTo(bord, milieu);
    }
    mois = suivant;
  }
  bloc.AvancerLignes(1, false);
}

void TImprimableEmploi::ImprimerSemainesDates(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  if (!PlusDUneSemaine(o.Semaines)) return;
  Canevas& c = *bloc.Canvas;
  const TResolutionsImp res = Resolutions();
  bloc.DefinirHauteurLigne(Options().HauteurLigneCommentaire(-1, res));
  PoliceCommentaire(c, -1, false);
  const BandeSemaines b = Bande(bloc);
  TRect bande;
  bloc.RectangleLignes(0, 2, bande);
  const int32_t hauteur = bande.Bottom - bande.Top;
  const double angle = std::atan2(static_cast<double>(hauteur), PlusGrandQueUn(b.LargeurSemaine)) * 180.0 / M_PI;
  TRect libelle = bande;
  libelle.Right = b.Debut;
  TDessinImp::EcrireTexteIncline(c, libelle, 2, angle, Traduire("SupConstdu-au"));
  const double largeurTexte = std::cos(std::atan2(static_cast<double>(b.LargeurSemaine), PlusGrandQueUn(hauteur))) * b.LargeurSemaine;
  const TRect essai{0, 0, std::max(1, static_cast<int32_t>(largeurTexte)), hauteur};
  c.Font.Hauteur = std::min(Options().PoliceCommentaire.HauteurSouhaitee(-1, res), TDessinImp::HauteurPoliceAjustee(c, essai, "00-00"));
  const TParametresBase& p = ParametresDeLaBase();
  for (int32_t s = 1; s <= kSemaines; ++s) {
    const TRect r{b.Debut + (s - 1) * b.LargeurSemaine, bande.Top, b.Debut + s * b.LargeurSemaine, bande.Bottom};
    if (o.Semaines.Contient(s)) {
      TDessinImp::TracerHachure(c, r, kJaunePale, 1, angle);
      const TDateTime lundi = TJourTS::DateDuJourDeSemaine(p.PremierJourOuvre(), s, p.PremiereDate());
      const TDateTime dernier = TJourTS::DateDuJour(p.DernierJourOuvre(), lundi);
      TDessinImp::EcrireTexteIncline(c, r, 0, angle, platform::FormaterDate("dd", lundi) + "-" + platform::FormaterDate("dd", dernier));
    } else {
      TDessinImp::TracerCotes(c, r, kCoteBas);
      if (s == 1 || s == kSemaines) {
        c.MoveTo(r.Left, r.Bottom);
        c.LineTo(r.Right, r.Top);
      }
    }
  }
  bloc.AvancerLignes(2, false);
}

void TImprimableEmploi::ImprimerDisponibilites(bool heuresEnLignes, bool avantLignes, const TypeMatriceDisponibilitesOrdonnees& matrice,
                                               TBlocImpression& bloc) {
  if (!avantLignes) return;
  Canevas& c = *bloc.Canvas;
  for (size_t i = 0; i < matrice.size(); ++i) {
    for (size_t j = 0; j < matrice[i].size(); ++j) {
      const TypeDisponibilitesOrdonnees& k = matrice[i][j];
      if (k.Drapeaux == 0) continue;
      TRect r;
      const auto ti = static_cast<int32_t>(i), lj = static_cast<int32_t>(j);
      if (heuresEnLignes)
        bloc.RectangleCase(lj, ti + 1, r);
      else
        bloc.RectangleCase(ti, lj + 1, r);
      if (k.Drapeaux & kCelluleIndisponible) ImprimerMarqueDisponibilite(c, r, heuresEnLignes, "-");
      if (k.Drapeaux & kCelluleVoeu) ImprimerMarqueDisponibilite(c, r, heuresEnLignes, "+");
      if (k.Drapeaux & kCelluleOccupee) ImprimerMarqueOccupation(c, r, k);
    }
  }
}

void TImprimableEmploi::ImprimerMarqueDisponibilite(Canevas& c, const TRect& cellule, bool heuresEnLignes,
                                                    std::string_view marque) {
  const platform::Police police = c.Font;
  c.Font.Nom = Options().Police.Nom;
  c.Font.Gras = c.Font.Italique = c.Font.Souligne = false;
  c.Font.Hauteur = std::min(c.Font.Hauteur, TDessinImp::HauteurPoliceAjustee(c, cellule, "X"));
  const int32_t hp = PlusGrandQueUn(c.Font.Hauteur);
  const int32_t largeur = cellule.Right - cellule.Left, hauteur = cellule.Bottom - cellule.Top;
  if (heuresEnLignes) {
    const int32_t n = std::max(2, largeur / PlusGrandQueUn(2 * hp));
    const int32_t part = largeur / n;
    for (int32_t k = 0; k < n; ++k)
      TDessinImp::EcrireTexteAjuste(c, {cellule.Left + k * part, cellule.Top, cellule.Left + (k + 1) * part, cellule.Bottom}, "",
                                    false, kCentreV, kCentreH, 20, marque);
  } else {
    const int32_t n = std::max(2, hauteur / PlusGrandQueUn(static_cast<int32_t>(1.5 * hp)));
    const int32_t part = hauteur / n;
    for (int32_t k = 0; k < n; ++k)
      TDessinImp::EcrireTexteAjuste(c, {cellule.Left, cellule.Top + k * part, cellule.Right, cellule.Top + (k + 1) * part}, "",
                                    false, kCentreV, kCentreH, 20, marque);
  }
  c.Font = police;
}

void TImprimableEmploi::ImprimerMarqueOccupation(Canevas& c, const TRect& cellule, const TypeDisponibilitesOrdonnees& marques) {
  if ((marques.Drapeaux & kCelluleOccupee) == 0) return;
  const platform::Police police = c.Font;
  const bool texte = marques.AvecTexte && !marques.Texte.empty();
  c.Font.Nom = Options().Police.Nom;
  c.Font.Italique = c.Font.Souligne = false;
  c.Font.Gras = !texte;
  TDessinImp::EcrireTexteAjuste(c, cellule, "", false, kCentreV, kCentreH, 20, texte ? marques.Texte : "T");
  c.Font = police;
}

// ---- The text under the grid --------------------------------------------------------------------------

void TImprimableEmploi::MesurerComplement(TBlocImpression& bloc, int32_t& hauteur, int32_t& colonnes) {
  const int32_t w = ConvertisseurUnitesImp ? ConvertisseurUnitesImp->PixelsEnDixiemesMmX(bloc.Largeur) : 0;
  AjusterTailleCommentaire(w);
  hauteur = colonnes = 0;
  switch (SourceGrilles->Genre) {
    case kGenreEnseignant:
      hauteur = HauteurRecapitulatif(bloc);
      colonnes = 9;
      break;
    case kGenreGroupe:
      hauteur = HauteurComposition(bloc);
      colonnes = 1;
      break;
    case kGenreClasse:
    case kGenreEleveGrille:
      hauteur = HauteurPeriodesCalendrier(bloc);
      colonnes = 1;
      break;
    default:
      break;
  }
}

void TImprimableEmploi::ImprimerComplementGrille(TBlocImpression& bloc) {
  const int32_t w = ConvertisseurUnitesImp ? ConvertisseurUnitesImp->PixelsEnDixiemesMmX(bloc.Largeur) : 0;
  AjusterTailleCommentaire(w);
  switch (SourceGrilles->Genre) {
    case kGenreEnseignant: {
      SauverPositionRessources();
      try {
        if (SourceGrilles->AllerRessourceCourante()) ImprimerRecapitulatif(bloc);
      } catch (...) {
        RestaurerPositionRessources();
        throw;
      }
      RestaurerPositionRessources();
      break;
    }
    case kGenreGroupe:
      ImprimerComposition(bloc);
      break;
    case kGenreClasse:
    case kGenreEleveGrille:
      ImprimerPeriodesCalendrier(bloc);
      break;
    default:
      break;
  }
}

std::vector<std::string> TImprimableEmploi::LignesComposition(TBlocImpression& bloc) {
  std::vector<std::string> lignes;
  if (!OptionsGrille->AvecCompositionRegroupements) return lignes;
  std::string texte;
  SourceGrilles->CompositionRegroupement(texte);
  if (texte.empty()) return lignes;
  Canevas& c = *bloc.Canvas;
  const platform::Police police = c.Font;
  c.Font.Nom = Options().Police.Nom;
  c.Font.Hauteur = Options().PoliceCommentaire.HauteurSouhaitee(0, Resolutions());
  c.Font.Gras = false;
  TDessinImp::DecouperEnLignes(c, texte, &lignes, ",", bloc.Largeur);
  c.Font = police;
  return lignes;
}

std::vector<std::string> TImprimableEmploi::LignesPeriodesCalendrier() {
  std::vector<std::string> lignes;
  if (OptionsGrille->AvecPeriodesCalendrierEnBasPage) SourceGrilles->PeriodesCalendrier(lignes);
  return lignes;
}

int32_t TImprimableEmploi::HauteurLignes(size_t n) const {
  const TResolutionsImp res = Resolutions();
  const TMarges& m = Options().MargesTexte;
  return static_cast<int32_t>(n) * (Options().PoliceCommentaire.HauteurSouhaitee(0, res) + m.EnPixels(1, res) + m.EnPixels(3, res));
}

void TImprimableEmploi::ImprimerLignes(TBlocImpression& bloc, const std::vector<std::string>& lignes, bool avecNom) {
  if (lignes.empty()) return;
  const TResolutionsImp res = Resolutions();
  Canevas& c = *bloc.Canvas;
  const platform::Police police = c.Font;
  if (avecNom) {
    c.Font.Nom = Options().Police.Nom;
    c.Font.Gras = false;
    c.Font.Couleur = platform::clBlack;
  }
  c.Font.Hauteur = Options().PoliceCommentaire.HauteurSouhaitee(0, res);
  bloc.DefinirHauteurLigne(Options().HauteurLigneCommentaire(0, res));
  for (size_t i = 0; i < lignes.size(); ++i) {
    TRect r;
    bloc.RectangleLignes(static_cast<int32_t>(i), 1, r);
    EcrireTexte(c, r, ".", true, kCentreV, kGauche, lignes[i]);
  }
  c.Font = police;
}

int32_t TImprimableEmploi::HauteurComposition(TBlocImpression& bloc) { return HauteurLignes(LignesComposition(bloc).size()); }

void TImprimableEmploi::ImprimerComposition(TBlocImpression& bloc) { ImprimerLignes(bloc, LignesComposition(bloc), true); }

int32_t TImprimableEmploi::HauteurPeriodesCalendrier(TBlocImpression&) { return HauteurLignes(LignesPeriodesCalendrier().size()); }

void TImprimableEmploi::ImprimerPeriodesCalendrier(TBlocImpression& bloc) { ImprimerLignes(bloc, LignesPeriodesCalendrier(), false); }

int32_t TImprimableEmploi::HauteurRecapitulatif(TBlocImpression&) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  if (!o.AvecRecapitulatif()) return 0;
  const TResolutionsImp res = Resolutions();
  const int32_t a = Options().HauteurLigneCommentaire(0, res);
  const int32_t m = Options().MargeCommentaire.EnPixels(1, res);
  int32_t d = m;
  if (PlusDUneSemaine(o.Semaines) && (o.ContenuTitre & ElementEnsemble(impTitreAvecNumeroSemaine)) == 0) d += a + m;
  return (o.AvecCumulDebutAnneePourProf ? 3 : 2) * a + d;
}

void TImprimableEmploi::EcrireCase(TBlocImpression& bloc, int32_t ligne, int32_t colonne, const std::string& texte) {
  TRect r;
  bloc.RectangleCase(ligne, colonne, r);
  if (colonne != 1) bloc.Encadrer(r, kCadre);
  EcrireTexte(*bloc.Canvas, r, ".", true, kCentreV, kCentreH, texte);
}

void TImprimableEmploi::ImprimerRecapitulatif(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = *OptionsGrille;
  if (!o.AvecRecapitulatif()) return;
  Canevas& c = *bloc.Canvas;
  const platform::Police police = c.Font;
  const TResolutionsImp res = Resolutions();
  const int32_t marge = PlusGrandQueUn(Options().MargeCommentaire.EnPixels(1, res));
  // The table's columns 1 to 9 share the block's width.
  ColonnesGrille.LargeurPremiereColonne = 0;
  ColonnesGrille.DefinirNombreColonnes(9);
  bloc.DefinirColonnes(&ColonnesGrille);
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  try {
    if (PlusDUneSemaine(o.Semaines) && (o.ContenuTitre & ElementEnsemble(impTitreAvecNumeroSemaine)) == 0) {
      bloc.DefinirHauteurLigne(marge);
      bloc.AvancerLignes(1, false);
      PoliceCommentaire(c, -1, false);
      bloc.DefinirHauteurLigne(Options().HauteurLigneCommentaire(-1, res));
      EcrireCase(bloc, 0, 1, Traduire("SupPrUtlSEMAINE"));
      TRect z;
      bloc.RectangleCellule(0, 2, z, 8, 1);
      const int32_t ls = (z.Right - z.Left) / kSemaines;
      for (int32_t s = 1; s <= kSemaines; ++s) {
        const TRect r{z.Left + (s - 1) * ls, z.Top, z.Left + s * ls, z.Bottom};
        if (o.Semaines.Contient(s))
          TDessinImp::EcrireTexte(c, r, ".", true, kCentreV, kCentreH, std::to_string(s));
        TDessinImp::TracerCotes(c, r, kCadre);
      }
      bloc.AvancerLignes(1, false);
    }
    bloc.DefinirHauteurLigne(marge);
    bloc.AvancerLignes(1, false);
    PoliceCommentaire(c, 0, false);
    bloc.DefinirHauteurLigne(Options().HauteurLigneCommentaire(0, res));
    static constexpr const char* kEntetes[8] = {"SupConstApport1",   "SupConstT12", "SupConstT2_conv.5", "SupConstT2_prog.5",
                                                "SupConstT2_r\xE9" "al.6", "SupConstT32", "SupConstA12",       "SupConstA22"};
    EcrireCase(bloc, 0, 1, "");
    for (int32_t k = 0; k < 8; ++k) EcrireCase(bloc, 0, k + 2, Traduire(kEntetes[k]));
    std::string periode;
    if (TMethodesDomaine::NombreSemaines(o.Semaines) == 1) {
      int32_t s = TMethodesDomaine::PremiereSemaine(o.Semaines);
      std::string libelle = TMethodesCalendrier::LibelleSemaine(s, o.NumeroCalendrier, premier);
      if (libelle == "0") libelle = TMethodesCalendrier::LibelleSemaine(kSemaines, o.NumeroCalendrier, premier);
      periode = Traduire("SupConstSemaine") + " " + libelle;
    } else {
      periode = Traduire("SupConstPeriode7");
    }
    CalculerServiceEnseignantCFA(true);
    auto chiffres = [&](int32_t ligne, const TypeDomaineHebdomadaire& semaines) {
      const std::string textes[8] = {ecrans::TexteApportPeriodeEnseignant(semaines),
                                     ecrans::TexteT1PeriodeEnseignant(semaines, false, false, ""),
                                     ecrans::TexteT2ThPeriodeEnseignant(semaines, false, false, ""),
                                     ecrans::TexteT2PeriodeEnseignant(semaines),
                                     ecrans::TexteT2ThRealisePeriodeEnseignant(semaines, false, false, ""),
                                     ecrans::TexteT3RealisePeriodeEnseignant(semaines, false, false, ""),
                                     ecrans::TexteA1PeriodeEnseignant(semaines),
                                     TexteHeuresA2Semaines(semaines)};
      for (int32_t k = 0; k < 8; ++k) EcrireCase(bloc, ligne, k + 2, textes[k]);
    };
    EcrireCase(bloc, 1, 1, periode);
    chiffres(1, o.Semaines);
    if (o.AvecCumulDebutAnneePourProf) {
      TypeDomaineHebdomadaire cumul;
      for (int32_t s = 1; s <= TMethodesDomaine::DerniereSemaine(o.Semaines); ++s) cumul.Inclure(s);
      EcrireCase(bloc, 2, 1, Traduire("SupConstCUMUL"));
      chiffres(2, cumul);
    }
  } catch (...) {
    c.Font = police;
    throw;
  }
  c.Font = police;
}

// ---- The report ---------------------------------------------------------------------------------------

TRapportEmploi::TRapportEmploi(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TRessourcesGrilles> source)
    : TRapportEmploi(platform::ImprimanteDuProgramme(), semaines, std::move(source)) {}

TRapportEmploi::TRapportEmploi(platform::Imprimante& imprimante, const TypeDomaineHebdomadaire& semaines,
                               std::unique_ptr<TRessourcesGrilles> source)
    : TRapport(imprimante) {
  Construire(semaines, std::move(source));
}

void TRapportEmploi::Construire(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TRessourcesGrilles> source) {
  CreerImprimable(std::move(source));
  DefinirSemaines(semaines);
}

TImprimableEmploi* TRapportEmploi::CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) {
  return new TImprimableEmploi(this, std::move(source));
}

TImprimableEmploi& TRapportEmploi::GetImprimableEmploi() const {
  TImprimable* p = GetImprimable(0);
  if (p == nullptr) throw std::bad_cast();
  return dynamic_cast<TImprimableEmploi&>(*p);
}

TOptionsImprimableEmploi& TRapportEmploi::GetOptionsEtDomaine(TypeDomaineHebdomadaire& semaines) const {
  TOptionsImprimableEmploi& o = GetImprimableEmploi().GetOptionsEmploi();
  semaines = o.Semaines;
  return o;
}

TOptionsImprimableEmploi& TRapportEmploi::GetOptionsEtMois(uint16_t& mois) const {
  TOptionsImprimableEmploi& o = GetImprimableEmploi().GetOptionsEmploi();
  mois = o.MoisAImprimer;
  return o;
}

TOptionsImprimableEmploi& TRapportEmploi::DefinirSemaines(const TypeDomaineHebdomadaire& semaines) const {
  TOptionsImprimableEmploi& o = GetImprimableEmploi().GetOptionsEmploi();
  o.DefinirSemaines(semaines);
  return o;
}

uint8_t TRapportEmploi::GenreRessources() const { return GetImprimableEmploi().SourceGrilles->Genre; }

}  // namespace velcor::rapports
