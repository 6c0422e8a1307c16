/*
 * Lays a list report's pages out on the report engine, then previews, prints or exports them.
 * Apercu, Imprimer and ExporterPages each take a new TRapport from PreparerRapport, which attaches
 * a TImprimableBandes; the engine drives that printable, whose ImprimerBloc calls back
 * DessinerPage. DessinerPage stores the page number that label expressions read, then draws
 * header, body and footer. Positions start as millimetres, are multiplied by 10 and become printer
 * dots in XImprimante and YImprimante.
 */
#include "reports/lists/BandesRapport.h"

#include <QDateTime>
#include <QFontMetrics>
#include <cmath>

#include "foundation/Crochet.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Imprimante.h"

namespace velcor::listes {

namespace {

// Answers whether the pages were printed from the preview.
TCrochet<bool(rapports::TRapport&)> CrochetApercu{"BandesRapport.Apercu", "reports/timetable", NonBranche};

std::string Rogner(std::string t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

// The text of an expression: quoted texts and the names DATE, TIME and PAGENUMBER joined by "+".
std::string Evaluer(const std::string& expression, int32_t page) {
  std::string resultat;
  std::size_t i = 0;
  // "DATE+' '+TIME" is cut at 4 and 8 into DATE, ' ' and TIME, giving the date, a space and the
  // time. After the last part i is size() + 1, which ends the loop. A part that is neither quoted
  // nor one of the three names adds nothing.
  while (i <= expression.size()) {
    // A quoted text may hold a "+": the parts are cut outside quotes only.
    std::size_t fin = i;
    bool cite = false;
    while (fin < expression.size() && (cite || expression[fin] != '+')) {
      if (expression[fin] == '\'') cite = !cite;
      ++fin;
    }
    const std::string partie = Rogner(expression.substr(i, fin - i));
    // A lone quote is both front and back of its part; without the size test, size() - 2 would
    // wrap around.
    if (partie.size() >= 2 && partie.front() == '\'' && partie.back() == '\'')
      resultat += partie.substr(1, partie.size() - 2);
    else if (partie == "DATE")
      resultat += platform::DepuisQString(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    else if (partie == "TIME")
      resultat += platform::DepuisQString(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    else if (partie == "PAGENUMBER")
      resultat += std::to_string(page);
    i = fin + 1;
  }
  return resultat;
}

}  // namespace

bool ApercuModal(rapports::TRapport& rapport) { return CrochetApercu(rapport); }

void InstallerApercuListes(std::function<bool(rapports::TRapport&)> apercu) { CrochetApercu = std::move(apercu); }

// The printable that lays the band pages out on the report mechanism: one block of the whole free
// area per page, on which the page is drawn at its own place.
class TImprimableBandes : public rapports::TImprimable {
 public:
  TImprimableBandes(rapports::TRapport* r, TRapportBandes& bandes) : TImprimable(r), bandes_(bandes) {}
  bool ImprimerBloc(rapports::TBlocImpression& bloc, bool) override {
    bandes_.DessinerPage(*bloc.Canvas, courant_ + 1);
    return true;
  }
  // The first block carries no new-page flag and the later ones do, so each band page after the
  // first starts a new sheet.
  void DemanderTailleBloc(bool, bool, rapports::TSize& taille, uint8_t& drapeaux) override {
    Rapport()->CalculerTailleBloc(1, 1, taille, nullptr);
    drapeaux = rapports::kBlocHauteurEntiere | (courant_ > 0 ? rapports::kBlocNouvellePage : 0);
  }
  void Avancer() override { ++courant_; }
  bool EstTermine() override { return courant_ >= static_cast<int32_t>(bandes_.Pages.size()); }
  // EstTermine reads Pages.size() at each call, so pages that BeforePrint adds or removes here are
  // counted.
  void Reinitialiser() override {
    courant_ = 0;
    if (bandes_.BeforePrint) bandes_.BeforePrint();
  }

 private:
  TRapportBandes& bandes_;
  int32_t courant_ = 0;
};

TRapportBandes::TRapportBandes() = default;
TRapportBandes::~TRapportBandes() = default;

const platform::ReferenceImpression& TRapportBandes::Reference() { return platform::ImprimanteDuProgramme().Reference(); }

namespace {

// The sheet in millimetres at the orientation, whatever the printer's own.
std::pair<double, double> Feuille(rapports::TPrinterOrientation orientation) {
  platform::Imprimante& i = platform::ImprimanteDuProgramme();
  const platform::GeometrieImpression g = i.Geometrie();
  // Dots over dots per inch, times 25.4: 4960 dots at 600 dpi give about 210 mm. A zero resolution
  // gives 0 instead of a division by zero.
  double l = g.ResolutionX > 0 ? g.LargeurPhysique * 25.4 / g.ResolutionX : 0;
  double h = g.ResolutionY > 0 ? g.HauteurPhysique * 25.4 / g.ResolutionY : 0;
  const bool paysage = i.Reglages().Orientation == platform::kOrientationPaysage;
  // Sides are exchanged only when the printer's setting and the report's orientation differ: 210 x
  // 297 from a portrait printer becomes 297 x 210 for poLandscape.
  if (paysage != (orientation == rapports::poLandscape)) std::swap(l, h);
  return {l, h};
}

}  // namespace

double TRapportBandes::LargeurPage() const { return Feuille(Orientation).first; }
double TRapportBandes::LongueurPage() const { return Feuille(Orientation).second; }

int TRapportBandes::ResolutionX() { return platform::ImprimanteDuProgramme().Geometrie().ResolutionX; }
double TRapportBandes::FacteurX() { return ResolutionX() / 254.0; }
double TRapportBandes::FacteurY() { return platform::ImprimanteDuProgramme().Geometrie().ResolutionY / 254.0; }

// An inch is 254 tenths of a millimetre. At 600 dpi with a DecalageX of 100, 100 tenths give
// round(236.2) - 100 = 136 dots. A position left of the printable corner comes out negative.
int TRapportBandes::XImprimante(double dixiemes) {
  return static_cast<int>(std::lround(dixiemes * FacteurX())) - platform::ImprimanteDuProgramme().Geometrie().DecalageX;
}

int TRapportBandes::YImprimante(double dixiemes) {
  return static_cast<int>(std::lround(dixiemes * FacteurY())) - platform::ImprimanteDuProgramme().Geometrie().DecalageY;
}

// A point is 1/72 inch: 8 points at 600 dpi give round(66.7) = 67, stored as -67. The two max
// calls keep the height from reaching 0 for a zero size or resolution. An empty name leaves the
// default name of Police.
platform::Police TRapportBandes::PoliceImprimante(const std::string& nom, int taille, bool gras, bool italique) {
  platform::Police p;
  if (!nom.empty()) p.Nom = nom;
  const int dpi = platform::ImprimanteDuProgramme().Geometrie().ResolutionY;
  p.Hauteur = -std::max(1, static_cast<int>(std::lround(std::max(1, taille) * dpi / 72.0)));
  p.Gras = gras;
  p.Italique = italique;
  p.Couleur = platform::clBlack;
  return p;
}

double TRapportBandes::HauteurEtiquette(const TEtiquetteBande& e) {
  const platform::ReferenceImpression& ref = Reference();
  const QFontMetrics m(platform::PoliceImpression(PoliceImprimante(e.Police, e.Taille, e.Gras, e.Italique), ref), &ref);
  return m.height() * 25.4 / ref.ResolutionY();
}

void TRapportBandes::DessinerEtiquettes(platform::Canevas& c, const TBandeEtiquettes& bande, double haut) {
  const double gauche = MargeGauche * 10, droite = (LargeurPage() - MargeDroite) * 10;
  for (const TEtiquetteBande& e : bande.Etiquettes) {
    const std::string texte = e.Expression.empty() ? e.Caption : Evaluer(e.Expression, pageCourante_);
    if (texte.empty()) continue;
    // The font goes onto the canvas before TextWidth, because right and centre alignment place the
    // text by that width.
    c.Font = PoliceImprimante(e.Police, e.Taille, e.Gras, e.Italique);
    c.Fond = platform::ModeFond::Transparent;
    const int largeur = c.TextWidth(texte);
    int x = XImprimante(gauche);
    if (e.Alignement == AlignementEtiquette::Droite) x = XImprimante(droite) - largeur;
    if (e.Alignement == AlignementEtiquette::Centre) x = (XImprimante(gauche) + XImprimante(droite) - largeur) / 2;
    c.TextOut(x, YImprimante((haut + e.Haut) * 10), texte);
  }
}

void TRapportBandes::DessinerPage(platform::Canevas& c, int32_t page) {
  // Stored before anything is drawn: PAGENUMBER uses it, and OnStartPage and the body band can
  // read it through PageCourante().
  pageCourante_ = page;
  if (OnStartPage) OnStartPage(c);
  DessinerEtiquettes(c, EnTete, MargeHaut);
  if (page >= 1 && page <= static_cast<int32_t>(Pages.size()))
    Pages[static_cast<std::size_t>(page - 1)]->ImprimerLignes(*this, c, MargeGauche * 10, (MargeHaut + EnTete.Hauteur) * 10);
  // The footer is placed from the bottom of the sheet: 297 mm with a 10 mm margin and an 8 mm band
  // puts its top at 279 mm.
  DessinerEtiquettes(c, PiedDePage, LongueurPage() - MargeBas - PiedDePage.Hauteur);
}

std::unique_ptr<rapports::TRapport> TRapportBandes::PreparerRapport() {
  auto r = std::make_unique<rapports::TRapport>(platform::ImprimanteDuProgramme());
  rapports::TOptionsRapport& o = r->Options();
  o.Orientation = Orientation;
  o.NomDuJob = NomDuJob;
  o.NbCopies = Copies;
  // The engine's own date, page, base and establishment items, its footer and its margins are
  // turned off, since the bands place everything from the sheet's edge.
  o.AvecDate = o.AvecPage = o.AvecBase = o.AvecEtab = false;
  o.Pied.clear();
  for (long double& m : o.MargesPage.Cotes) m = 0;
  // The printable keeps a reference to this object, which must therefore outlive the report
  // returned here.
  new TImprimableBandes(r.get(), *this);
  return r;
}

bool TRapportBandes::Apercu() {
  auto r = PreparerRapport();
  r->Previsualiser();
  bool imprime = false;
  // Terminer has to follow Previsualiser on both ways out: the catch ends the report, then
  // rethrows so that the caller still sees the failure.
  try {
    imprime = ApercuModal(*r);
  } catch (...) {
    r->Terminer();
    throw;
  }
  r->Terminer();
  return imprime;
}

void TRapportBandes::Imprimer() { PreparerRapport()->Imprimer(); }

void TRapportBandes::ExporterPages(int largeur, int hauteur,
                                   const std::function<void(int32_t page, const QImage& image)>& surPage) {
  auto r = PreparerRapport();
  r->Previsualiser();
  try {
    for (int32_t p = 1; p <= r->NombrePages(); ++p) surPage(p, r->PageMetafile(p)->Image(largeur, hauteur));
  } catch (...) {
    r->Terminer();
    throw;
  }
  r->Terminer();
}

}  // namespace velcor::listes
