/*
 * Shows the hours of one of four views as an expandable list, with a strip of totals under the
 * teachers' view. ConstruireColonnesServices sets the columns, which the header and both models
 * read straight from the window, then resets the models and lays out the panels;
 * ReafficherServices is the lighter refresh that keeps the columns. Rows are display ranks turned
 * into line numbers at each read, and the text routines work on the current line. AfficherServices
 * must run first: it creates the single window, and the routines that fill it return at once while
 * there is none.
 */
#include "screens/services/FicheAffichageServices.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "controls/SaisieSurPlace.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Familles.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/resources/ParametresListes.h"
#include "screens/services/ServicesAffichage.h"
#include "accounting/TableServices.h"
#include "shell/ModesAffichage.h"

namespace velcor::services {

namespace {

QString QServices(const std::string& s) { return platform::VersQString(s); }

// Set by AfficherServices and cleared by MasquerServices before the window is deleted, so the
// display routines test it for null before touching a widget.
TFicheAffichageServices* ficheServices = nullptr;

const QColor kCouleurTitreServices(255, 204, 0);
const QColor kNavyServices(0, 64, 128);
const QColor kNiveau1Services(128, 191, 187);
const QColor kNiveau2Services(193, 255, 255);
const QColor kJauneServices(255, 255, 128);

// Identifiant is both the key looked up in the column catalogue and the text whose start gives the
// column's kind, so renaming one affects both. CleTitre is UTF-8 here and must pass through
// CleServices before it is translated.
struct DefinitionColonne {
  const char* Identifiant;
  ContenuColonneService Contenu;
  const char* CleTitre;
};

// Works by exclusion: whatever is not one of the three text contents counts as a duration, so a
// content added later is right-aligned and gets no share of the spare width unless it is listed
// here.
bool EstDureeService(ContenuColonneService c) { return c != ContenuColonneService::Rubrique && c != ContenuColonneService::Matiere && c != ContenuColonneService::Ressource; }

// The columns a view defines, in their first order.
std::vector<DefinitionColonne> DefinitionsServices(uint8_t vue) {
  using C = ContenuColonneService;
  // The order inside each list matters: the index becomes the rang that settles the sort when
  // catalogue positions do not. The default list also serves unknown view numbers.
  switch (vue) {
    case kVueServicesMatieres:
      return {{"ColFamilleSM", C::Rubrique, "SupConstFamille1"},        {"ColMatiereSM", C::Matiere, "SupConstMatière2"},
              {"ColProfesseurSM", C::Ressource, "SupConstEnseignant1"}, {"ColDiplomeSM", C::Ressource, "SupConstDiplome2"},
              {"ColDureeEnseigneeSM", C::Enseignee, "SupConstPlacés2"}, {"ColDureeSurFeriesSM", C::Feries, "SupColonSurFeriesL"},
              {"ColDureeNonPlacesSM", C::NonPlacee, "SupConstNon_placés3"}, {"ColDureePondereeSM", C::Ponderee, "SupConstPond.2"},
              {"ColDureeTotaleSM", C::Totale, "SupConstTotal1"}};
    case kVueServicesDiplomes:
      return {{"ColFamilleSC", C::Rubrique, "SupConstFamille1"},        {"ColDiplomeSC", C::Ressource, "SupConstDiplome2"},
              {"ColMatiereSC", C::Matiere, "SupConstMatière2"},         {"ColProfesseurSC", C::Ressource, "SupConstEnseignant1"},
              {"ColDureeEnseigneeSC", C::Enseignee, "SupConstPlacés2"}, {"ColDureeSurFeriesSC", C::Feries, "SupColonSurFeriesL"},
              {"ColDureeNonPlacesSC", C::NonPlacee, "SupConstNon_placés3"}, {"ColDureeTotaleSC", C::Totale, "SupConstTotal1"}};
    case kVueServicesSalles:
      return {{"ColFamilleSS", C::Rubrique, "SupConstFamille1"},    {"ColSalleSS", C::Ressource, "SupConstSalle1"},
              {"ColMatiereSS", C::Matiere, "SupConstMatière2"},     {"ColProfesseurSS", C::Ressource, "SupConstEnseignant1"},
              {"ColDiplomeSS", C::Ressource, "SupConstDiplome2"},   {"ColDureeEnseigneeSS", C::Enseignee, "SupConstPlacés2"},
              {"ColNonPlacesSS", C::NonPlacee, "SupConstNon_placés3"}, {"ColDureeTotaleSS", C::Totale, "SupConstTotal1"}};
    default:
      return {{"ColFamilleSP", C::Rubrique, "SupConstFamille1"},        {"ColProfesseurSP", C::Ressource, "SupConstEnseignant1"},
              {"ColMatiereSP", C::Matiere, "SupConstMatière2"},         {"ColDiplomeSP", C::Ressource, "SupConstDiplome2"},
              {"ColDureeEnseigneeSP", C::Enseignee, "SupConstPlacés2"}, {"ColDureeSurFeriesSP", C::Feries, "SupColonSurFeriesL"},
              {"ColDureeNonPlacesSP", C::NonPlacee, "SupConstNon_placés3"}, {"ColDureePondereeSP", C::Ponderee, "SupConstPond.2"},
              {"ColDureeTotaleSP", C::Totale, "SupConstTotal1"},        {"ColApportSP", C::Apport, "SupConstDurée"},
              {"ColEcartApportSP", C::Ecart, "SupConstEcart1"}};
  }
}

// The language texts are UTF-8 in the source; the keys are looked up as the CP1252 bytes.
std::string CleServices(const char* cle) { return platform::DepuisQString(QString::fromUtf8(cle)); }

// The kind of a column from the view's column kinds: its rank among the view's resource positions.
uint8_t GenreDeColonne(const std::string& id) {
  // The end of an identifier differs by view, so only its start is compared: ColMatiereSM and
  // ColMatiereSP both give the subject kind. An identifier with none of these starts, such as
  // ColFamilleSC, gets the last kind.
  if (id.rfind("ColProfesseur", 0) == 0) return kColonneServiceEnseignant;
  if (id.rfind("ColDiplome", 0) == 0) return kColonneServiceDiplome;
  if (id.rfind("ColSalle", 0) == 0) return kColonneServiceSalle;
  if (id.rfind("ColMatiere", 0) == 0) return kColonneServiceMatiere;
  return kColonneServiceSousFamille;
}

// Position and flags of a column in the catalogue (position 0 and shown when it has none).
bool ColonneCatalogue(uint8_t genreListe, const std::string& id, uint32_t& position, uint8_t& drapeaux) {
  // Set before the lookup so that the caller gets usable values even when the table is absent or
  // holds no such record. These flags pass both bit tests of ColonnesAfficheesServices.
  position = 0;
  drapeaux = 1 | 2 | 4;
  if (::TableCatalogueColonnes == nullptr) return false;
  // The search moves the catalogue's shared current record; the fields are copied out before the
  // restore puts the caller's record back.
  colonnes::SauverPositionColonnes();
  const bool trouvee = colonnes::ChercherColonne(genreListe, id);
  if (trouvee) {
    position = ::TableCatalogueColonnes->Position;
    drapeaux = ::TableCatalogueColonnes->Drapeaux;
  }
  colonnes::RestaurerPositionColonnes();
  return trouvee;
}

}  // namespace

// Takes no line: the text routines called here read the current one, so the caller must first move
// to it with AllerALigneService, as ModeleServices::data does. numeroAffichage matters to the
// resource columns alone.
std::string TexteColonneLigneService(const ColonneService& c, int32_t numeroAffichage) {
  const FormatDureeService f{};
  switch (c.Contenu) {
    case ContenuColonneService::Rubrique: return TexteRubriqueLigneService();
    case ContenuColonneService::Matiere: return TexteMatiereLigneService();
    case ContenuColonneService::Ressource: {
      int32_t col = numeroAffichage;
      // The resource text is asked for by column number as if no column were hidden. In the
      // subjects' view without its subject column, the columns after it have moved one place left:
      // a resource displayed at 1 is asked for as 2.
      if (VueServices == kVueServicesMatieres && !ReglagesServices.ServicesColonneMatieres) ++col;
      return TexteRessourceLigneService(col);
    }
    case ContenuColonneService::Enseignee:
      // With ServicesJoursFeries on, the taught duration is that of the working days alone, the
      // same split as TexteTotalColonneServices makes for the totals.
      return ReglagesServices.ServicesJoursFeries ? TexteDureeJoursOuvresLigneService(f) : TexteDureeEnseigneeLigneService(f);
    case ContenuColonneService::JoursOuvres: return TexteDureeJoursOuvresLigneService(f);
    case ContenuColonneService::Feries: return TexteDureeSurFeriesLigneService(f);
    case ContenuColonneService::NonPlacee: return TexteDureeNonPlaceeLigneService(f);
    case ContenuColonneService::Ponderee: return TexteDureePondereeLigneService(f);
    case ContenuColonneService::Totale: return TexteDureeTotaleLigneService(f);
    case ContenuColonneService::Apport: return TexteApportLigneService(f);
    case ContenuColonneService::Ecart: return TexteEcartLigneService(f);
    case ContenuColonneService::ParFamille: return TexteDureeParNomLigneService(c.Identifiant, f);
  }
  return {};
}

// The weighting and the gap can be negative and are blank only at zero, while the sums passed to
// positif are blank unless above zero. With 36000 seconds on working days, 3600 on holidays, none
// unplaced and 1800 of weighting, the total is 41400; against a contribution of 43200 the gap is
// -1800 and is still written.
std::string TexteTotalColonneServices(const ColonneService& c) {
  const TotauxServicesType& t = TotauxServices();
  const FormatDureeService f{};
  auto positif = [&](int64_t v) { return v > 0 ? TexteSecondesService(v, f) : std::string(); };
  const bool feries = ReglagesServices.ServicesJoursFeries;
  const int64_t total = t.JoursOuvres + t.JoursFeries + t.NonPlaces + t.PartPonderation;
  switch (c.Contenu) {
    case ContenuColonneService::Enseignee: return positif(feries ? t.JoursOuvres : t.JoursOuvres + t.JoursFeries);
    case ContenuColonneService::Feries: return positif(t.JoursFeries);
    case ContenuColonneService::NonPlacee: return positif(t.NonPlaces);
    case ContenuColonneService::Ponderee: return t.PartPonderation != 0 ? TexteSecondesService(t.PartPonderation, f) : std::string();
    case ContenuColonneService::Totale: return positif(total);
    case ContenuColonneService::Apport: return positif(t.Apport);
    case ContenuColonneService::Ecart: return total - t.Apport != 0 ? TexteSecondesService(total - t.Apport, f) : std::string();
    case ContenuColonneService::ParFamille: return TexteTotalParNomServices(c.Identifiant, f);
    default: return {};
  }
}

// Starts from the per-family case and overrides it when the view defines the identifier, so any
// other text comes back as a per-family column with no title key. Width and titles are not worked
// out here.
ColonneService ColonneServiceDeVue(uint8_t vue, const std::string& identifiant) {
  ColonneService c;
  c.Identifiant = identifiant;
  c.Contenu = ContenuColonneService::ParFamille;
  for (const DefinitionColonne& d : DefinitionsServices(vue))
    if (identifiant == d.Identifiant) {
      c.Contenu = d.Contenu;
      c.CleTitre = d.CleTitre;
    }
  return c;
}

// --- Header ----------------------------------------------------------------------------------------

// The list's two header rows. A caption that one pair of columns shares (the taught and holidays
// durations, the contribution and its gap) is written once across both in the first row, over a
// rule; a caption of one column stands centred over both rows, or split over them when too long.
class EnteteServices : public QHeaderView {
 public:
  // Keeps a pointer to the window and reads its columns at each paint, so a new set of columns
  // needs no copy here.
  explicit EnteteServices(const TFicheAffichageServices* fiche) : QHeaderView(Qt::Horizontal), fiche_(fiche) {}

 protected:
  void paintSection(QPainter* p, const QRect& r, int section) const override {
    const std::vector<ColonneService>& colonnes = fiche_->Colonnes;
    // Colonnes is replaced before the model is reset, so in between the header may still have
    // sections that the new set lacks.
    if (section < 0 || section >= static_cast<int>(colonnes.size())) return;
    // True when two columns belong under one caption: same non-empty upper title and same pair.
    // The pair test keeps apart two unrelated columns whose long titles were split after the same
    // first word.
    auto partagent = [&](int a, int b) {
      using C = ContenuColonneService;
      const ColonneService& x = colonnes[static_cast<size_t>(a)];
      const ColonneService& y = colonnes[static_cast<size_t>(b)];
      const auto paire = [](C c) { return c == C::Enseignee || c == C::Feries ? 1 : c == C::Apport || c == C::Ecart ? 2 : 0; };
      return !x.TitreHaut.empty() && x.TitreHaut == y.TitreHaut && paire(x.Contenu) != 0 && paire(x.Contenu) == paire(y.Contenu);
    };
    // The range grows from this section to its neighbours of the same pair. With the taught column
    // at 4 and the holidays at 5, painting either one gives 4 to 5; a lone column keeps both ends
    // equal.
    int premiere = section, derniere = section;
    while (premiere > 0 && partagent(premiere - 1, section)) --premiere;
    while (derniere + 1 < static_cast<int>(colonnes.size()) && partagent(derniere + 1, section)) ++derniere;
    const ColonneService& c = colonnes[static_cast<size_t>(section)];
    p->save();
    // Needed because the shared caption is drawn over the whole pair while only this section is
    // being painted.
    p->setClipRect(r);
    p->fillRect(r, palette().button());
    QFont gras = font();
    gras.setBold(true);
    p->setFont(gras);
    const int milieu = r.top() + r.height() / 2;
    const QRect haut(r.left(), r.top(), r.width(), milieu - r.top());
    const QRect bas(r.left(), milieu, r.width(), r.bottom() - milieu + 1);
    p->setPen(palette().mid().color());
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // Inside a pair the vertical line starts at mid-height, so that it does not cut the caption
    // above it; the last section of the range gets the full line.
    p->drawLine(r.right(), section == derniere ? r.top() : milieu, r.right(), r.bottom());
    p->setPen(palette().buttonText().color());
    if (premiere != derniere) {
      int largeur = 0;
      for (int i = premiere; i <= derniere; ++i) largeur += sectionSize(i);
      // Each section of the pair draws the same text in the same rectangle, and the clip keeps its
      // own part. Two columns of 75 give a rectangle 150 wide that starts at the first one,
      // wherever the list is scrolled.
      const QRect commun(sectionViewportPosition(premiere), r.top(), largeur, haut.height());
      p->drawText(commun, Qt::AlignCenter, platform::VersQString(c.TitreHaut));
      p->setPen(palette().mid().color());
      p->drawLine(r.left(), milieu, r.right(), milieu);
      p->setPen(palette().buttonText().color());
      p->drawText(bas, Qt::AlignCenter, platform::VersQString(c.TitreBas));
    } else if (c.TitreHaut.empty()) {
      p->drawText(r, Qt::AlignCenter, platform::VersQString(c.TitreBas));
    } else {
      // Both halves are aligned towards the middle line so that they read as one caption.
      p->drawText(haut, Qt::AlignHCenter | Qt::AlignBottom, platform::VersQString(c.TitreHaut));
      p->drawText(bas, Qt::AlignHCenter | Qt::AlignTop, platform::VersQString(c.TitreBas));
    }
    // The headers that open a menu (the first column's, and over the teachers the weighted
    // column's) carry its marker at the top left of their second row.
    if (section == 0 || (VueServices == kVueServicesEnseignants && c.Contenu == ContenuColonneService::Ponderee)) {
      static const QImage marque = platform::ChargerImageNommee("IMAGEPOPUP");
      p->drawImage(QPoint(bas.left() + 1, bas.top() + 1), marque);
    }
    p->restore();
  }

 private:
  const TFicheAffichageServices* fiche_;
};

// --- Models ----------------------------------------------------------------------------------------

class ModeleServices : public QAbstractTableModel {
 public:
  explicit ModeleServices(TFicheAffichageServices* fiche) : QAbstractTableModel(fiche), fiche_(fiche) {}
  // The count is the one kept by the last Actualiser, not a live one: Qt needs the number of rows
  // to stay fixed until a reset announces the change.
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : lignes_; }
  // Read live from the window, so whoever replaces Colonnes must call Actualiser on both models
  // right after.
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(fiche_->Colonnes.size()); }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const ColonneService& c = fiche_->Colonnes[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
      return c.TitreHaut.empty() ? QServices(c.TitreBas) : QServices(c.TitreHaut) + QStringLiteral("\n") + QServices(c.TitreBas);
    if (role == Qt::FontRole) {
      QFont f = QApplication::font();
      f.setBold(true);
      return f;
    }
    return {};
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // Table rows count from 0 and display ranks from 1. The rank is turned into a line number at
    // each read; a rank that leads to no line gives an empty cell.
    const uint32_t n = LigneServiceDeRang(index.row() + 1);
    const TypeLigneService* l = LigneService(n);
    if (l == nullptr) return {};
    const ColonneService& c = fiche_->Colonnes[static_cast<size_t>(index.column())];
    const int32_t niveau = static_cast<int32_t>(l->Niveau);
    const bool duree = EstDureeService(c.Contenu);
    // A line of level n has its own text in column n, and the text columns to its left belong to
    // the levels above. At level 2, columns 0 and 1 stay white and the others take the level's
    // colour. Durations are coloured wherever they stand.
    const bool teinte = duree || index.column() >= niveau;
    switch (role) {
      case Qt::DisplayRole: {
        // TexteColonneLigneService reads the current line, so the move must come before it. The
        // other roles use l and need no move.
        AllerALigneService(n);
        return QServices(TexteColonneLigneService(c, index.column()));
      }
      case Qt::TextAlignmentRole:
        return duree ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
      case Qt::BackgroundRole:
        if (!teinte) return QColor(Qt::white);
        if (niveau == 0) return kNavyServices;
        if (niveau == 1) return kNiveau1Services;
        if (niveau == 2) return kNiveau2Services;
        return QColor(Qt::white);
      case Qt::ForegroundRole:
        // Tested first so that level 0 keeps white text on its navy background whatever the later
        // tests would choose.
        if (niveau == 0) return QColor(Qt::white);
        // Red is kept for lines that carry a course, and only while the column shows the weighting
        // itself and not the gap.
        if (c.Contenu == ContenuColonneService::Ponderee && VueServices == kVueServicesEnseignants && DetailPonderation &&
            l->Cours != 0)
          return QColor(Qt::red);
        if (!duree && index.column() < niveau) return QColor(Qt::gray);
        return QColor(Qt::black);
      case Qt::FontRole: {
        QFont f = QApplication::font();
        f.setBold(niveau < 3);
        return f;
      }
      default: return {};
    }
  }
  // The new count is taken inside the reset, so the view never meets it unannounced. A reset also
  // empties the selection, so a caller that must keep it restores it afterwards, as
  // ReafficherServices does.
  void Actualiser() {
    beginResetModel();
    lignes_ = NombreLignesServices();
    endResetModel();
  }

 private:
  TFicheAffichageServices* fiche_;
  int lignes_ = 0;
};

// A single row with the same columns in the same order as the list, so that equal widths and
// scroll positions put each total under its column.
class ModeleTotauxServices : public QAbstractTableModel {
 public:
  explicit ModeleTotauxServices(TFicheAffichageServices* fiche) : QAbstractTableModel(fiche), fiche_(fiche) {}
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 1; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(fiche_->Colonnes.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const ColonneService& c = fiche_->Colonnes[static_cast<size_t>(index.column())];
    const bool duree = EstDureeService(c.Contenu);
    switch (role) {
      case Qt::DisplayRole: return duree ? QServices(TexteTotalColonneServices(c)) : QString();
      case Qt::TextAlignmentRole: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      case Qt::BackgroundRole: return duree ? kNavyServices : QColor(Qt::lightGray);
      case Qt::ForegroundRole: return kJauneServices;
      case Qt::FontRole: {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
      }
      default: return {};
    }
  }
  void Actualiser() {
    // No value is stored here; the empty reset makes the table count the columns again and ask for
    // the totals afresh.
    beginResetModel();
    endResetModel();
  }

 private:
  TFicheAffichageServices* fiche_;
};

// --- Columns ---------------------------------------------------------------------------------------

uint8_t GenreListeServices(uint8_t vue) { return static_cast<uint8_t>(16 + 2 * std::min<uint8_t>(vue, 3)); }

std::string TitreColonneFamilleServices(uint8_t genreListe) {
  // Undoes the numbering of GenreListeServices, 16 plus twice the view: 20 gives (20 - 16) / 2 =
  // 2. The clamp keeps the index inside kGenres, whose order must follow the view numbers.
  const uint8_t vue = static_cast<uint8_t>(std::clamp((genreListe - 16) / 2, 0, 3));
  static const uint8_t kGenres[] = {kFamilleMatieres, kFamilleEnseignants, kFamilleClasses, kFamilleSalles};
  const uint8_t genre = kGenres[vue];
  if (TableFamilles != nullptr) {
    // The search moves the family table's current record. The name is copied before the restore,
    // and a chosen rank that matches no family falls back to the general caption.
    SauverPositionFamilles();
    const bool existe = AllerAFamilleDeRang(RangsFamillesAffichees[genre], genre);
    const std::string nom = existe ? NomFamilleCourante() : std::string();
    RestaurerPositionFamilles();
    if (existe) return nom;
  }
  return TraduireCle("SupConstFamille1");
}

// Keeps the view's definitions that the catalogue and the settings allow, adds the per-family
// durations, sorts, joins the holidays column to the taught one, then writes the titles. The order
// of the steps counts: titles are cut to fit widths already set, and the header shares a caption
// only between neighbours.
std::vector<ColonneService> ColonnesAfficheesServices() {
  const uint8_t vue = VueServices < kNombreVuesServices ? VueServices : kVueServicesEnseignants;
  const uint8_t genreListe = GenreListeServices(vue);
  // The rooms' view defines no holidays column, so the setting is taken as off there and its
  // taught column gets the full width and an ordinary title.
  const bool feries = ReglagesServices.ServicesJoursFeries && vue != kVueServicesSalles;
  // position comes from the catalogue, 0 when it has none; rang is the order in which candidates
  // were added.
  struct Candidate {
    ColonneService c;
    uint32_t position;
    size_t rang;
  };
  std::vector<Candidate> v;
  const std::vector<DefinitionColonne> defs = DefinitionsServices(vue);
  for (size_t i = 0; i < defs.size(); ++i) {
    const DefinitionColonne& d = defs[i];
    ColonneService c;
    c.Identifiant = d.Identifiant;
    c.Contenu = d.Contenu;
    c.CleTitre = d.CleTitre;
    uint32_t position = 0;
    uint8_t drapeaux = 0;
    ColonneCatalogue(genreListe, c.Identifiant, position, drapeaux);
    // The catalogue speaks first, through bits 1 and 2 both being set; the rules below then
    // override or narrow it. Holidays and the subjects' view's own subject column follow their
    // settings alone, the taught column is always kept, and the unplaced one needs both its
    // setting and the catalogue.
    bool affichable = (drapeaux & 1) != 0 && (drapeaux & 2) != 0;
    // The settings' rules.
    if (c.Contenu == ContenuColonneService::Feries) affichable = feries;
    if (c.Contenu == ContenuColonneService::Enseignee) affichable = true;
    if (c.Contenu == ContenuColonneService::NonPlacee) affichable = affichable && ReglagesServices.ServicesCoursNonPlaces;
    if (c.Identifiant == "ColMatiereSM") affichable = ReglagesServices.ServicesColonneMatieres;
    if (!affichable) continue;
    // Alone, the taught column is 150 wide; with the holidays beside it each takes 75, so the pair
    // fills the same 150.
    c.Largeur = c.Contenu == ContenuColonneService::Enseignee && !feries ? 150 : 75;
    v.push_back({c, position, i});
  }
  // Per-family durations (teachers with the setting, diplomas always): a family's columns stand
  // where its catalogue record stands among the duration columns, shown or hidden with it in the
  // column editor; moved there above a plain column, they come before it.
  if ((vue == kVueServicesEnseignants && ReglagesServices.DureesParFamille != 0) || vue == kVueServicesDiplomes) {
    // One past the highest position among the columns kept so far, and at least 1: positions 3 and
    // 7 give 8.
    uint32_t apres = 1;
    for (const Candidate& k : v) apres = std::max(apres, k.position + 1);
    const uint8_t genreElement =
        vue == kVueServicesEnseignants && ReglagesServices.DureesParFamille == 2 ? kFamilleClasses : kFamilleMatieres;
    colonnes::CreerColonnesFamilles(genreListe, genreElement, apres);
    // Numbering goes on after the definitions: the teachers' view has eleven, ranked 0 to 10, so
    // its first family column gets 11 and comes after a fixed column at the same position.
    size_t rang = defs.size();
    for (const colonnes::ColonneFamille& f : colonnes::ColonnesFamilles(genreListe)) {
      if (!f.Affichee) continue;
      const std::string famille = colonnes::FamilleDeColonne(f.Identifiant);
      for (const std::string& nom : NomsDureesParFamilleServices()) {
        // One catalogue record can stand for several duration names. They share its position and
        // differ by rang alone, so among themselves they keep the order of
        // NomsDureesParFamilleServices.
        if (colonnes::FamilleDeColonne(nom) != famille) continue;
        ColonneService c;
        c.Identifiant = nom;
        c.Contenu = ContenuColonneService::ParFamille;
        v.push_back({c, f.Position, rang++});
      }
    }
  }
  // The resource and subject columns follow the view's column kinds (the swap exchanges them).
  const auto& kinds = ColonnesServices[vue];
  // Gives the place of a text column's kind among the view's five; a kind that is not listed gets
  // 5 and goes last.
  auto rangGenre = [&](const std::string& id) -> int {
    const uint8_t g = GenreDeColonne(id);
    for (int i = 0; i < 5; ++i)
      if (kinds[static_cast<size_t>(i)] == g) return i;
    return 5;
  };
  std::stable_sort(v.begin(), v.end(), [&](const Candidate& a, const Candidate& b) {
    const bool ta = !EstDureeService(a.c.Contenu), tb = !EstDureeService(b.c.Contenu);
    // Text columns must lead: ModeleServices compares a column's number with the line's level, and
    // resource texts are fetched by column number.
    if (ta != tb) return ta;
    if (ta) return rangGenre(a.c.Identifiant) < rangGenre(b.c.Identifiant);
    if (a.position != b.position && a.position != 0 && b.position != 0) return a.position < b.position;
    return a.rang < b.rang;
  });
  // The holidays column right after the taught one.
  auto enseignee = std::find_if(v.begin(), v.end(), [](const Candidate& k) { return k.c.Contenu == ContenuColonneService::Enseignee; });
  auto fer = std::find_if(v.begin(), v.end(), [](const Candidate& k) { return k.c.Contenu == ContenuColonneService::Feries; });
  if (enseignee != v.end() && fer != v.end() && fer != enseignee + 1) {
    // Copied before the erase, which destroys the element and makes the iterators unusable; the
    // taught column is then searched again. Taught, unplaced, holidays becomes taught, holidays,
    // unplaced.
    Candidate f = *fer;
    v.erase(fer);
    enseignee = std::find_if(v.begin(), v.end(), [](const Candidate& k) { return k.c.Contenu == ContenuColonneService::Enseignee; });
    v.insert(enseignee + 1, f);
  }
  std::vector<ColonneService> r;
  for (auto& k : v) r.push_back(k.c);
  // Titles: the family column names the chosen family; a long caption that does not fit goes on two
  // rows, split at its first blank.
  const QFontMetrics fm(QApplication::font());
  QFont gras = QApplication::font();
  gras.setBold(true);
  const QFontMetrics fmGras(gras);
  for (ColonneService& c : r) {
    std::string titre = c.Contenu == ContenuColonneService::ParFamille ? c.Identifiant : TraduireCle(CleServices(c.CleTitre.c_str()));
    if (c.Contenu == ContenuColonneService::Rubrique) titre = TitreColonneFamilleServices(genreListe);
    if (c.Contenu == ContenuColonneService::Ponderee && vue == kVueServicesEnseignants)
      titre = TraduireCle(DetailPonderation ? "EcrAffServicesPond" : "EcrAffServicesEcartP");
    // The taught and holidays pair under their shared caption: the long caption, or the short one
    // when the long one does not fit the column.
    const auto courtOuLong = [&](const char* court, const char* long_) {
      // Measured in bold, as the header draws, with 4 pixels kept free: a column of 75 leaves 71
      // for the text.
      const std::string l = TraduireCle(long_);
      return fmGras.horizontalAdvance(QServices(l)) <= c.Largeur - 4 ? l : TraduireCle(court);
    };
    // Both columns of the pair get the identical upper title, which is what EnteteServices
    // compares to join them. The continue skips the splitting below, which would overwrite these
    // titles.
    if (feries && c.Contenu == ContenuColonneService::Enseignee) {
      c.TitreHaut = TraduireCle(CleServices("SupConstPlacés2"));
      c.TitreBas = courtOuLong("SupColonSurOuvresC", "SupColonSurOuvresL");
      continue;
    }
    if (feries && c.Contenu == ContenuColonneService::Feries) {
      c.TitreHaut = TraduireCle(CleServices("SupConstPlacés2"));
      c.TitreBas = courtOuLong("SupColonSurFeriesC", "SupColonSurFeriesL");
      continue;
    }
    // The contribution and its gap are joined by the same means: one upper title for both, and
    // each column's own title under it, whatever its length.
    if (c.Contenu == ContenuColonneService::Apport || c.Contenu == ContenuColonneService::Ecart) {
      c.TitreHaut = TraduireCle("SupConstApport1");
      c.TitreBas = titre;
      continue;
    }
    // A title that fits goes in TitreBas with TitreHaut left empty, which the header takes as one
    // caption centred over both rows.
    if (fm.horizontalAdvance(QServices(titre)) <= c.Largeur - 4) {
      c.TitreBas = titre;
      continue;
    }
    // A title such as "Heures de cours" would give "Heures" above and "de cours" below. Without a
    // blank the word stays whole in the lower title.
    const size_t blanc = titre.find(' ');
    if (blanc == std::string::npos) {
      c.TitreBas = titre;
    } else {
      c.TitreHaut = titre.substr(0, blanc);
      c.TitreBas = titre.substr(blanc + 1);
    }
  }
  return r;
}

// Exchanges the catalogue positions of two columns of the current view's list: 4 and 6 become 6
// and 4. Nothing is written unless both records are found. ColonnesAfficheesServices orders text
// columns by ColonnesServices, so for them this swap changes the catalogue and not the display.
void PermuterColonnesCatalogueServices(const std::string& premiere, const std::string& seconde) {
  if (::TableCatalogueColonnes == nullptr) return;
  const uint8_t genre = GenreListeServices(VueServices);
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(genre, premiere)) {
    // Only one record is current at a time, so each position is copied before the next search
    // moves away from it.
    const uint32_t p1 = ::TableCatalogueColonnes->Position;
    if (colonnes::ChercherColonne(genre, seconde)) {
      const uint32_t p2 = ::TableCatalogueColonnes->Position;
      ::TableCatalogueColonnes->Position = p1;
      colonnes::EcrireColonneCourante();
      // The current record is now the second column's; the first must be found again before its
      // new position is written.
      if (colonnes::ChercherColonne(genre, premiere)) {
        ::TableCatalogueColonnes->Position = p2;
        colonnes::EcrireColonneCourante();
      }
    }
  }
  colonnes::RestaurerPositionColonnes();
}

// --- The window ------------------------------------------------------------------------------------

TFicheAffichageServices* FicheAffichageServices() { return ficheServices; }

// Creates the widgets and their connections but no content: texts, columns and rows come later,
// from ConstruireColonnesServices and RemplirCombosDatesServices. What appears on screen is
// PanelServices, which AfficherServices moves into the host; the window itself is not shown and
// serves as owner and event filter.
TFicheAffichageServices::TFicheAffichageServices() {
  setObjectName(QStringLiteral("FicheAffichageServices"));
  PanelServices = new QWidget(this);
  PanelServices->setObjectName(QStringLiteral("PanelServices"));
  PanelServices->setAutoFillBackground(true);
  PanelListeDesServices = new QWidget(PanelServices);
  PanelTitrePrincipal = new QWidget(PanelListeDesServices);
  PanelTitrePrincipal->setAutoFillBackground(true);
  QPalette titre = PanelTitrePrincipal->palette();
  titre.setColor(QPalette::Window, kCouleurTitreServices);
  PanelTitrePrincipal->setPalette(titre);
  LabelRessource = new QLabel(PanelTitrePrincipal);
  QFont gras = LabelRessource->font();
  gras.setBold(true);
  LabelRessource->setFont(gras);
  PanelBtnParam = new QWidget(PanelTitrePrincipal);
  SButtonEditerColonnesServices = new QToolButton(PanelBtnParam);
  SButtonEditerColonnesServices->setAutoRaise(true);
  SButtonEditerColonnesServices->setText(QStringLiteral("..."));
  SButtonEditerColonnesServices->setGeometry(0, 0, 20, 20);
  PanelTitreService = new QWidget(PanelListeDesServices);
  PanelDeploiement = new QWidget(PanelTitreService);
  PanelDeploiement->setGeometry(0, 0, 4 * 22, 20);
  // The buttons named 1 to 4 open the list to levels 0 to 3. i is captured by value, as the loop
  // variable is gone when the click comes.
  for (int i = 0; i < 4; ++i) {
    QToolButton* b = new QToolButton(PanelDeploiement);
    b->setObjectName(QStringLiteral("BtnProfNiv%1").arg(i + 1));
    platform::ImageOuTexteBouton(*b, "DEPLOIEMENT" + std::to_string(i + 1), QString::number(i + 1));
    b->setGeometry(i * 22, 0, 20, 20);
    b->setProperty("Tag", i);
    BtnProfNiv[static_cast<size_t>(i)] = b;
    connect(b, &QToolButton::clicked, this, [i] {
      // An entry being typed in place is ended first; when the call returns true the click is
      // dropped.
      if (controls::TerminerSaisieSurPlace(false)) return;
      DeployerServicesAuNiveau(i);
    });
  }
  PanelTitreListeServices = new QWidget(PanelTitreService);
  PanelTitreListeServices->setAutoFillBackground(true);
  QPalette blanc = PanelTitreListeServices->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  PanelTitreListeServices->setPalette(blanc);
  LabelTitreListeService = new QLabel(PanelTitreListeServices);
  LabelTitreListeService->setFont(gras);
  ComboDateDebut = new QComboBox(PanelTitreListeServices);
  ComboDateDebut->setObjectName(QStringLiteral("ComboDateDebut"));
  ComboDateDebut->setMaxVisibleItems(7);
  LabelAu = new QLabel(PanelTitreListeServices);
  LabelAu->setFont(gras);
  ComboDateFin = new QComboBox(PanelTitreListeServices);
  ComboDateFin->setObjectName(QStringLiteral("ComboDateFin"));
  ComboDateFin->setMaxVisibleItems(7);
  LabelDetail = new QLabel(PanelTitreListeServices);
  LabelDetail->setFont(gras);
  SButtonColonneService = new QToolButton(PanelTitreService);
  SButtonColonneService->setAutoRaise(true);
  SButtonColonneService->setText(QStringLiteral("..."));
  PanelListeServices = new QWidget(PanelListeDesServices);
  ListeServices = new QTableView(PanelListeServices);
  ListeServices->setObjectName(QStringLiteral("ListeServices"));
  // Must precede the calls on horizontalHeader() below, whose settings would otherwise go to the
  // default header and be lost with it. The table takes ownership of the new one.
  ListeServices->setHorizontalHeader(new EnteteServices(this));
  ListeServices->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeServices->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListeServices->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeServices->verticalHeader()->hide();
  ListeServices->verticalHeader()->setDefaultSectionSize(19);
  ListeServices->horizontalHeader()->setMinimumSectionSize(5);
  // Room for two rows of bold text: a font 15 pixels high gives 36.
  ListeServices->horizontalHeader()->setFixedHeight(2 * QFontMetrics(gras).height() + 6);
  // A header built by hand is not clickable by default, and sectionPressed, on which the column
  // menus depend, would not be emitted.
  ListeServices->horizontalHeader()->setSectionsClickable(true);
  ListeServices->setShowGrid(true);
  Modele = new ModeleServices(this);
  ListeServices->setModel(Modele);
  PanelFondTotauxServices = new QWidget(PanelListeDesServices);
  PanelFondTotauxServices->setAutoFillBackground(true);
  QPalette argent = PanelFondTotauxServices->palette();
  argent.setColor(QPalette::Window, QColor(192, 192, 192));
  PanelFondTotauxServices->setPalette(argent);
  ListeTotaux = new QTableView(PanelFondTotauxServices);
  ListeTotaux->setObjectName(QStringLiteral("ListeTotaux"));
  ListeTotaux->horizontalHeader()->hide();
  ListeTotaux->verticalHeader()->hide();
  ListeTotaux->verticalHeader()->setDefaultSectionSize(23);
  ListeTotaux->setSelectionMode(QAbstractItemView::NoSelection);
  // The totals have no visible bars of their own; the list's horizontal bar moves them through the
  // connection made below.
  ListeTotaux->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListeTotaux->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ModeleTotaux = new ModeleTotauxServices(this);
  ListeTotaux->setModel(ModeleTotaux);
  // A child of the table itself, so that it can float over the header; PlacerBoutonInverser gives
  // it its place.
  PanelBtnInverser = new QWidget(ListeServices);
  PanelBtnInverser->setObjectName(QStringLiteral("PanelBtnInverser"));
  BtnInverser = new QToolButton(PanelBtnInverser);
  BtnInverser->setObjectName(QStringLiteral("BtnInverser"));
  BtnInverser->setAutoRaise(true);
  BtnInverser->setText(QStringLiteral("\u21c4"));
  BtnInverser->setGeometry(0, 0, 15, 15);
  PopupFamille = new QMenu(this);
  PopUpPonderation = new QMenu(this);

  connect(BtnInverser, &QToolButton::clicked, this, [] {
    if (controls::TerminerSaisieSurPlace(false)) return;
    InverserColonnesServices();
  });
  connect(ComboDateDebut, QOverload<int>::of(&QComboBox::activated), this, [](int i) {
    // The answer is not tested here as it is for the buttons: the combo already shows the new day,
    // and the period follows it.
    controls::TerminerSaisieSurPlace(false);
    ChoisirDebutPeriodeServices(i);
  });
  connect(ComboDateFin, QOverload<int>::of(&QComboBox::activated), this, [](int i) {
    controls::TerminerSaisieSurPlace(false);
    ChoisirFinPeriodeServices(i);
  });
  connect(ListeServices, &QTableView::clicked, this, [this](const QModelIndex& i) { ListeServicesClick(i.row()); });
  connect(ListeServices->horizontalHeader(), &QHeaderView::sectionPressed, this,
          [this](int section) { ListeServicesMouseDown(section); });
  connect(ListeServices->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    ListeTotaux->horizontalScrollBar()->setValue(v);
    PlacerBoutonInverser();
  });
  auto preferences = [](bool ressources) {
    if (controls::TerminerSaisieSurPlace(false)) return;
    ecrans::ContexteParametresListes c;
    c.Genre = shell::ZoneDonnees.GenreCourant;
    // The settings button opens on the view's services page, the columns button on its kind's lists.
    c.VueServices = true;
    c.GenreServices = VueServices;
    c.PreferencesListes = ressources;
    // A shared flag, raised only around the call and lowered before the refresh, which therefore
    // runs with it off.
    EditionColonnesRessources = ressources;
    ecrans::EditerParametresListesContexte(c);
    EditionColonnesRessources = false;
    // Settings or columns may have changed while the preferences were shown.
    ActualiserAffichageServices();
  };
  connect(SButtonColonneService, &QToolButton::clicked, this, [preferences] { preferences(false); });
  connect(SButtonEditerColonnesServices, &QToolButton::clicked, this, [preferences] { preferences(true); });
  // The window is not told of the resizing of these two panels by itself; the filter brings their
  // Resize events to the layout methods.
  PanelServices->installEventFilter(this);
  PanelTitreService->installEventFilter(this);
  static const char* const kHintsColonnes[] = {
      "EcrParametresListesPreferencesServicesMatieres", "EcrParametresListesPreferencesServicesEnseignants",
      "EcrParametresListesPreferencesServicesDiplomes", "EcrParametresListesPreferencesServicesSalles"};
  static const char* const kHintsListes[] = {"EcrParametresListesPreferencesMatieres", "EcrParametresListesPreferencesEnseignants",
                                              "EcrParametresListesPreferencesDiplomes", "EcrParametresListesPreferencesSalles"};
  const uint8_t v = VueServices < kNombreVuesServices ? VueServices : 1;
  SButtonColonneService->setToolTip(QServices(TraduireCle(kHintsColonnes[v])));
  SButtonEditerColonnesServices->setToolTip(QServices(TraduireCle(kHintsListes[v])));
}

TFicheAffichageServices::~TFicheAffichageServices() {
  // MasquerServices clears the pointer and leaves the deletion for later, so a new window may
  // already be in place when this runs; the comparison keeps its pointer from being wiped.
  if (ficheServices == this) ficheServices = nullptr;
}

bool TFicheAffichageServices::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::Resize) {
    if (objet == PanelServices) PanelServiceResize();
    if (objet == PanelTitreService) PanelTitreServicePostResize();
  }
  return QWidget::eventFilter(objet, evenement);
}

// Lays out everything from the panel's width and the columns' own widths. With w = 1100 there is
// room for a = 1087. Four text columns of 75, a taught column of 150 and three durations of 75
// make 675; the 412 left over adds 103 to each text column, now 178, and the sum is 1087. The list
// then starts at 5.
void TFicheAffichageServices::PanelServiceResize() {
  const int w = PanelServices->width(), h = PanelServices->height();
  int a = w - 13;
  const int n = static_cast<int>(Colonnes.size());
  // The columns' own widths; the text columns share what the panel has left over.
  int t = 0, texte = 0;
  for (const ColonneService& c : Colonnes) {
    t += c.Largeur;
    if (!EstDureeService(c.Contenu)) ++texte;
  }
  // With no text column, or columns already wider than the room, nothing is added; in the second
  // case the list scrolls.
  const int ajout = t < a && texte > 0 ? (a - t) / texte : 0;
  t = 0;
  for (int i = 0; i < n; ++i) {
    const ColonneService& c = Colonnes[static_cast<size_t>(i)];
    const int largeur = c.Largeur + (EstDureeService(c.Contenu) ? 0 : ajout);
    ListeServices->setColumnWidth(i, largeur);
    ListeTotaux->setColumnWidth(i, largeur);
    t += largeur;
  }
  int l = 5;
  // The columns leave room unused, so the list shrinks to them and is centred: with w = 1100 and t
  // = 600, l is 243 and a becomes 600.
  if (t + 10 < w - 3) {
    l = (w - t - 13) / 2;
    a = t;
  }
  const int d = a + 10;
  const bool enseignants = VueServices == kVueServicesEnseignants;
  // The teachers' view gives up 30 pixels at the bottom: 27 for the totals strip and 3 of gap
  // above it.
  const int hauteurListe = enseignants ? h - 30 : h - 3;
  PanelListeDesServices->setGeometry(l, 0, d, hauteurListe);
  PanelFondTotauxServices->setVisible(enseignants);
  if (enseignants) {
    PanelFondTotauxServices->setGeometry(l, hauteurListe + 3, d, 27);
    ListeTotaux->setGeometry(2, 2, a + 4, 23);
  }
  PanelTitrePrincipal->setGeometry(0, 5, a, 20);
  LabelRessource->setGeometry(5, 2, a - 30, 16);
  PanelBtnParam->setGeometry(a - 22, 0, 20, 20);
  PanelTitreService->setGeometry(0, 30, a, 20);
  PanelListeServices->setGeometry(0, 53, d, std::max(0, hauteurListe - 53));
  ListeServices->setGeometry(1, 1, a + 2, std::max(0, hauteurListe - 55));
  // Called directly because Qt sends no Resize when the size is unchanged, while the label texts
  // it measures may be new.
  PanelTitreServicePostResize();
  PlacerBoutonInverser();
}

void TFicheAffichageServices::PanelTitreServicePostResize() {
  const int largeur = PanelTitreService->width();
  PanelDeploiement->move(0, 0);
  // What is left beside the four level buttons (88), the settings button (20) and 4 of gaps: a
  // width of 700 leaves 588.
  const int reste = std::max(0, largeur - PanelDeploiement->width() - 20 - 4);
  PanelTitreListeServices->setGeometry(PanelDeploiement->width() + 2, 0, reste, 20);
  SButtonColonneService->setGeometry(PanelTitreListeServices->geometry().right() + 3, 0, 20, 20);
  const QFontMetrics fm(LabelTitreListeService->font());
  // Placed from left to right, each title label as wide as its text and each combo 200, so a
  // longer text pushes the rest along. LabelDetail takes what remains, down to nothing.
  int x = 5;
  LabelTitreListeService->setGeometry(x, 2, fm.horizontalAdvance(LabelTitreListeService->text()) + 4, 16);
  x = LabelTitreListeService->geometry().right() + 6;
  ComboDateDebut->setGeometry(x, 0, 200, 20);
  x += 205;
  LabelAu->setGeometry(x, 2, fm.horizontalAdvance(LabelAu->text()) + 4, 16);
  x = LabelAu->geometry().right() + 6;
  ComboDateFin->setGeometry(x, 0, 200, 20);
  x += 205;
  LabelDetail->setGeometry(x, 2, std::max(0, reste - x), 16);
}

void TFicheAffichageServices::PlacerBoutonInverser() {
  const PaireColonnesServices p = PaireInversableServices(VueServices);
  int x = 2;
  const int n = static_cast<int>(Colonnes.size());
  // At the border of the pair's two columns.
  for (int i = 0; i < n; ++i) {
    const std::string& id = Colonnes[static_cast<size_t>(i)].Identifiant;
    x += ListeServices->columnWidth(i);
    // Whichever of the two comes first stops the sum, as a swap may have reversed them; x is then
    // at that column's right edge.
    if (id == p.Premiere || id == p.Seconde) break;
  }
  // Goes from the list's full width to its visible part: a border at 358 with a scroll of 100
  // gives 258, and the button starts at 250. It stops at the left edge when the border is scrolled
  // out of view.
  x -= ListeServices->horizontalScrollBar()->value();
  PanelBtnInverser->setGeometry(std::max(0, x - 8), 2, 17, 16);
  PanelBtnInverser->raise();
  static const char* const kHints[] = {"SupConstPermuter_les_colonnes_enseignant_et_dipl5", "EcrAffServicesPermuterSurProf",
                                       "EcrAffServicesPermuterSurClasse", "SupConstPermuter_les_colonnes_enseignant_et_dipl5"};
  BtnInverser->setToolTip(QServices(TraduireCle(kHints[VueServices < 4 ? VueServices : 1])));
}

void TFicheAffichageServices::ListeServicesMouseDown(int32_t colonne) {
  if (colonne < 0 || colonne >= static_cast<int32_t>(Colonnes.size())) return;
  // The viewport begins under the header, so the menu opens just below the pressed column's title.
  const QPoint ici = ListeServices->viewport()->mapToGlobal(QPoint(ListeServices->columnViewportPosition(colonne), 0));
  if (colonne == 0) {
    const uint8_t genre = GenreElementServices(VueServices);
    const int32_t n = TableFamilles != nullptr ? NombreFamillesDuGenre(genre) : 0;
    // A menu needs two families to offer a choice; with fewer, or without the family table, the
    // press does nothing.
    if (n >= 2) {
      // Refilled at each press so that the names are current; clear() deletes the old actions and
      // their connections with them. Each action captures its family's rank, counted from 1.
      PopupFamille->clear();
      for (int32_t r = 1; r <= n; ++r) {
        QAction* a = PopupFamille->addAction(QServices(NomFamilleDeRang(r, genre)));
        connect(a, &QAction::triggered, this, [r] { ChoisirFamilleServices(r); });
      }
      PopupFamille->popup(ici);
    }
    return;
  }
  // Recognised by identifier and not by number, since the settings and the catalogue shift the
  // columns.
  if (VueServices == kVueServicesEnseignants && Colonnes[static_cast<size_t>(colonne)].Identifiant == "ColDureePondereeSP") {
    PopUpPonderation->clear();
    QAction* ecart = PopUpPonderation->addAction(QServices(TraduireCle("EcrAffServicesEcartPond")));
    QAction* ponderation = PopUpPonderation->addAction(QServices(TraduireCle("EcrAffServicesPonderation")));
    connect(ecart, &QAction::triggered, this, [] {
      if (!controls::TerminerSaisieSurPlace(false)) ChoisirPonderationServices(1);
    });
    connect(ponderation, &QAction::triggered, this, [] {
      if (!controls::TerminerSaisieSurPlace(false)) ChoisirPonderationServices(2);
    });
    PopUpPonderation->popup(ici);
  }
}

// A line without a course is switched by the click and the selection is not passed on. On a
// course's line the whole table selection goes to SelectionnerLignesServices, not just the clicked
// row.
void TFicheAffichageServices::ListeServicesClick(int32_t ligne) {
  const int32_t rang = ligne + 1;
  const TypeLigneService* l = LigneService(LigneServiceDeRang(rang));
  if (l == nullptr) return;
  if (l->Cours == 0) {
    BasculerLigneService(rang);
    return;
  }
  std::vector<int32_t> rangs;
  for (const QModelIndex& i : ListeServices->selectionModel()->selectedRows()) rangs.push_back(i.row() + 1);
  // selectedRows() promises no order, so the ranks are put in ascending order first.
  std::sort(rangs.begin(), rangs.end());
  SelectionnerLignesServices(rangs);
}

// --- The display mode's routines -------------------------------------------------------------------

void AfficherServices(QWidget* parent) {
  if (AffichageServicesOuvert) return;
  // Flag and pointer are set before anything is filled, because ConstruireColonnesServices and
  // ReafficherServices do nothing until both are.
  AffichageServicesOuvert = true;
  ficheServices = new TFicheAffichageServices();
  TFicheAffichageServices* f = ficheServices;
  f->PanelServices->hide();
  if (parent != nullptr) {
    f->PanelServices->setParent(parent);
    f->PanelServices->setGeometry(parent->rect());
    QObject::connect(parent, &QObject::destroyed, f, [] { MasquerServices(); });
  } else {
    f->PanelServices->setParent(nullptr);
    f->PanelServices->resize(1100, 700);
  }
  f->PanelServices->show();
  // The host panel's size is followed.
  if (parent != nullptr) {
    // Gives the panel the host's rectangle at each resize. It is the panel's child and goes with
    // it, which also ends the filter; returning false leaves the event to the host.
    struct Suivi : QObject {
      QWidget* panel;
      QWidget* hote;
      Suivi(QWidget* p, QWidget* h) : QObject(p), panel(p), hote(h) { h->installEventFilter(this); }
      bool eventFilter(QObject* o, QEvent* e) override {
        if (o == hote && e->type() == QEvent::Resize) panel->setGeometry(hote->rect());
        return false;
      }
    };
    new Suivi(f->PanelServices, parent);
  }
  // Comes last, so that whatever it displays finds the window set and the panel sized.
  InitialiserVueServices(shell::ZoneDonnees.GenreCourant);
}

void MasquerServices() {
  if (!AffichageServicesOuvert) return;
  // Flag and pointer are cleared before the rest, so a display routine called while closing finds
  // no window and returns.
  AffichageServicesOuvert = false;
  TFicheAffichageServices* f = ficheServices;
  ficheServices = nullptr;
  if (DescriptionSelection != nullptr) ecrans::MasquerFicheCours(DescriptionSelection);
  LignesServicesSelectionnees.clear();
  if (f != nullptr) {
    f->PanelServices->hide();
    // Taken back from the host so that the panel is freed with the window. deleteLater waits for
    // the event loop, since this may be running inside a signal from one of these widgets.
    f->PanelServices->setParent(f);
    f->deleteLater();
  }
}

void TailleParDefautServices() {
  if (!AffichageServicesOuvert) return;
  shell::Travail.LargeurGrille = shell::Travail.Largeur;
  shell::Travail.HauteurGrille = 0;
}

// Rebuilds the whole display. The texts are set first because the layout measures them. Colonnes
// is then replaced and both models reset at once, which gives the tables their sections; only
// after that can widths be set, and PanelServiceResize ends by sharing out the spare room.
void ConstruireColonnesServices() {
  TFicheAffichageServices* f = ficheServices;
  if (!AffichageServicesOuvert || f == nullptr) return;
  f->LabelAu->setText(QServices(TexteLabelAuServices()));
  f->LabelDetail->setText(QServices(TexteLabelDetailServices()));
  f->LabelTitreListeService->setText(QServices(TraduireCle("EcrAffServicesDecomptesHoraires")));
  f->LabelRessource->setText(QServices(TexteLabelRessourceServices()));
  f->Colonnes = ColonnesAfficheesServices();
  f->Modele->Actualiser();
  f->ModeleTotaux->Actualiser();
  for (size_t i = 0; i < f->Colonnes.size(); ++i) {
    f->ListeServices->setColumnWidth(static_cast<int>(i), f->Colonnes[i].Largeur);
    f->ListeTotaux->setColumnWidth(static_cast<int>(i), f->Colonnes[i].Largeur);
  }
  f->PanelFondTotauxServices->setVisible(VueServices == kVueServicesEnseignants);
  f->PanelServiceResize();
}

void RemplirCombosDatesServices() {
  TFicheAffichageServices* f = ficheServices;
  if (f == nullptr) return;
  // With no week in the period, week 0 is asked for; a week that gives no days disables its combo.
  const bool vide = SemainesPeriode.EstVide();
  const PeriodeVueServices& p = PeriodeServices[VueServices];
  auto remplir = [](QComboBox* combo, int32_t semaine, TDateTime voulue) {
    combo->clear();
    const std::vector<TDateTime> jours = JoursDeLaSemaineServices(semaine);
    combo->setEnabled(!jours.empty());
    int choisi = -1;
    for (size_t i = 0; i < jours.size(); ++i) {
      combo->addItem(QServices(platform::FormaterDate("dddd d mmmm yyyy", jours[i])));
      // The whole part of a TDateTime is the day, so the time is ignored: 45000.25 and 45000.75
      // match.
      if (static_cast<int64_t>(jours[i]) == static_cast<int64_t>(voulue)) choisi = static_cast<int>(i);
    }
    // A date outside the week falls back to its last day; for an empty list this gives -1, no
    // choice. setCurrentIndex does not emit activated, so filling the combo does not call the
    // period routines.
    if (choisi < 0) choisi = combo->count() - 1;
    combo->setCurrentIndex(choisi);
  };
  // The start is chosen in the period's first week and the end in its last, so the combos list
  // different days when the period spans several weeks.
  remplir(f->ComboDateDebut, vide ? 0 : TMethodesDomaine::PremiereSemaine(SemainesPeriode), p.Debut);
  remplir(f->ComboDateFin, vide ? 0 : TMethodesDomaine::DerniereSemaine(SemainesPeriode), p.Fin);
}

void ViderSelectionListeServices() {
  TFicheAffichageServices* f = ficheServices;
  if (f == nullptr) return;
  // Raised while the code itself changes the selection, and lowered straight after.
  f->Selectionnant = true;
  f->ListeServices->clearSelection();
  f->Selectionnant = false;
}

void SelectionnerLignesListeServices() {
  TFicheAffichageServices* f = ficheServices;
  if (f == nullptr) return;
  f->Selectionnant = true;
  QItemSelection selection;
  const int colonnes = f->Modele->columnCount();
  for (uint32_t n : LignesServicesSelectionnees) {
    const int32_t r = RangDeLigneService(n);
    // Each line gives a full table row, rank r being row r - 1. A line whose rank is not above 0
    // has no row to select and is skipped, but stays in LignesServicesSelectionnees.
    if (r > 0 && colonnes > 0) selection.select(f->Modele->index(r - 1, 0), f->Modele->index(r - 1, colonnes - 1));
  }
  // One call with the whole selection replaces the old one in a single step, so the selection
  // signals are not sent line by line.
  f->ListeServices->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  f->ListeServices->viewport()->update();
  f->Selectionnant = false;
}

// Refreshes the lines under unchanged columns. The reset drops the table's selection, so
// ReselectionnerLignesServices must come last. The totals are reset only in the teachers' view,
// where their strip is visible.
void ReafficherServices(int32_t mode, bool relayout) {
  TFicheAffichageServices* f = ficheServices;
  if (!AffichageServicesOuvert || f == nullptr) return;
  (void)mode;
  f->Modele->Actualiser();
  if (relayout) f->PanelServiceResize();
  if (VueServices == kVueServicesEnseignants) f->ModeleTotaux->Actualiser();
  RemplirCombosDatesServices();
  ReselectionnerLignesServices();
}

}  // namespace velcor::services
