/*
 * Shows the teachers, groups, classes or rooms in one widget per resource kind, which the data
 * area drives through callbacks looked up by kind. Columns come from the catalogue; for each one
 * an extractor turns the current resource into a TexteCellule that both the cell painter and the
 * hints use. Extractors read the current record of shared tables, so a cell is read by saving the
 * positions, moving to the row, reading and restoring. Rows stand for relations, not resources, so
 * selections are kept as relation numbers. The flags appliquant_, remplissage_ and
 * placementCurseur_ keep the list's own changes from being taken for the user's.
 */
#include "screens/resources/ListeRessources.h"
#include "screens/resources/ParametresListes.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolTip>
#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "columns/CatalogueColonnes.h"
#include "columns/ColonnesListeEnseignants.h"
#include "columns/FormatColonne.h"
#include "controls/AffichagesDomaines.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "courses/ExtractionRessources.h"
#include "controls/VclDialogue.h"
#include "courses/ExtractionRessources.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Sites.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/TextesRessources.h"
#include "accounting/ServiceCFA.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "grid/FicheZoom.h"
#include "grid/Planning.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EcrAffComposante.h"
#include "screens/resources/EcrAffDomaineDePresence.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeEnseignants.h"
#include "screens/resources/TrisListes.h"
#include "accounting/TotauxRessources.h"
#include "shell/FicheGlobales.h"
#include "shell/ImagesModes.h"

namespace velcor::ecrans {

namespace {

// At most one open list per resource kind, null when there is none. The constructor fills the
// slot; the destructor or the Quitter callback clears it. Callbacks look the list up here instead
// of holding a pointer, so a call that comes after the closing finds null.
std::array<TListeRessources*, kNombreGenresRessource> listesOuvertes{};

// 0xE1E1E1: a cell the user cannot edit, outside consultation mode and when its row is not selected.
constexpr platform::TColor kCouleurLectureSeule = 0xE1E1E1;

bool ModeConsultationListe() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

std::string TexteListe(const uint8_t* champ, int32_t n) { return texte_court::Lire(champ, n); }

// Zero is shown as an empty cell: 0 gives "" and 25 gives "25". A column that must show its zero
// has to format the number itself, as the computed headcount of a component row does.
std::string Entier(int64_t v) { return v == 0 ? std::string() : std::to_string(v); }

// The text a known column shows for the current resource; nullopt for a column the frame does not
// draw. `droite`: right-aligned.
struct TexteCellule {
  // `texte` and `droite` must stay the first two members, in this order: the extractors fill them
  // by position, as in TexteCellule{text, true}. The other members are set by name and keep their
  // defaults otherwise.
  std::string texte;
  bool droite = false;
  bool gras = false;
  bool italique = false;
  int decalage = 0;
  bool rouge = false;              // drawn in red ("<<>>" of a room without site)
  bool grise = false;              // an inert cell (the site of a room of a room group)
  bool vert = false;               // drawn in green (a teacher's service met exactly)
  platform::TColor carre = -1;     // a colour square before the text (-1: none)
  enum class ImageCellule { Aucune, Oeil, OeilFerme, Cadenas } image = ImageCellule::Aucune;
  const char* imageNommee = nullptr;  // a shipped picture centred in the cell, without text
  std::string bulle;                  // the hint of a cell that shows a picture only
};
using ImageCellule = TexteCellule::ImageCellule;

// The small pictures of the cells: an eye for a visible resource, a closed one for a hidden
// resource, a padlock for a protected room.
void DessinerImageCellule(QPainter& p, const QRect& r, ImageCellule image, const QColor& couleur) {
  // The painter is shared with the rest of the cell, so its pen, brush and antialiasing are put
  // back at the end.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(couleur, 1.2));
  // The centre lies 9 pixels from the left edge, the middle of the 18-pixel box that the cell
  // painter passes. Changing either figure alone would put the picture off centre.
  const QPoint c(r.left() + 9, r.center().y());
  if (image == ImageCellule::Oeil) {
    QPainterPath oeil;
    oeil.moveTo(c.x() - 7, c.y());
    oeil.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
    oeil.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
    p.drawPath(oeil);
    p.setBrush(couleur);
    p.drawEllipse(c, 2, 2);
  } else if (image == ImageCellule::OeilFerme) {
    p.drawLine(c.x() - 7, c.y(), c.x() + 7, c.y());
    for (int dx : {-5, 0, 5}) p.drawLine(c.x() + dx, c.y(), c.x() + dx + (dx > 0 ? 1 : dx < 0 ? -1 : 0), c.y() + 3);
  } else if (image == ImageCellule::Cadenas) {
    controls::DessinerImageProtection(p, c, false);
  }
  p.restore();
}


using Extraire = std::function<TexteCellule()>;

// Built once, at the first call. Each function takes no argument and reads the tables when it is
// called, so TableRessources must already stand on the row's resource. A column missing from this
// map is drawn only if the teacher list knows it; otherwise it is left out of the list.
const std::map<std::string, Extraire>& Extracteurs() {
  static const std::map<std::string, Extraire> extracteurs = [] {
    std::map<std::string, Extraire> m;
    const Extraire code = [] {
      TexteCellule t{TexteListe(TableRessources->Code, kLongueurCode)};
      // A division part: italic and further in.
      if (TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption) {
        t.italique = true;
        t.decalage = 20;
        // The square of its partition's colour.
        SauverPositionPartitions();
        // Finding the partition moves the cursor of TablePartitions, hence the save and restore
        // around it. A part without a partition keeps -1 and gets no square.
        if (AllerAPartitionDeLaPartie(XiNumeroCourant(TableRessources))) t.carre = TablePartitions->Couleur;
        RestaurerPositionPartitions();
      }
      return t;
    };
    const Extraire nom = [] {
      TexteCellule t{TexteListe(TableRessources->Nom, kLongueurNom)};
      if (TableRessources->Genre == kGenreSalle) {
        const uint32_t n = XiNumeroCourant(TableRessources);
        // The group number equals the room's own number for the room that heads the group, and is
        // 0 outside any group. Only a different, non-zero number marks a room placed under another
        // one.
        const uint32_t groupe = GroupeDeSallesDe(n);
        // Bold for a room standing for several rooms, italic and further in for a room of a group.
        t.gras = TableRessources->Salle.NombreSalles >= 2;
        if (groupe != 0 && groupe != n) {
          t.italique = true;
          t.decalage = 10;
        }
      } else if (TableRessources->Genre == kGenreTD || TableRessources->Genre == kGenreOption) {
        t.italique = true;
        t.decalage = 20;
      } else if (TableRessources->Genre == kGenreClasse) {
        // A class in bold with its parts shown under it, or, folded, when it has parts.
        const uint32_t n = XiNumeroCourant(TableRessources);
        // Bold when the parts are being shown, whatever this class holds, or when it has at least
        // one TD or option part. A class without parts is therefore plain only while the parts are
        // folded.
        t.gras = AffichageRessourcesLiees[kGenreClasse] != 0 || NombreTDDeLaClasse(n) + NombreOptionsDeLaClasse(n) > 0;
      }
      return t;
    };
    const Extraire identifiant = [] { return TexteCellule{TexteListe(TableRessources->Identifiant, kLongueurIdentifiant)}; };
    const Extraire proprietaire = [] { return TexteCellule{TexteListe(TableRessources->Proprietaire, kLongueurProprietaire)}; };
    const Extraire mhj = [] { return TexteCellule{Entier(TableRessources->MaxHeuresJour), true}; };
    const Extraire mhh = [] { return TexteCellule{Entier(TableRessources->MaxHeuresHebdo), true}; };
    const Extraire effectif = [] { return TexteCellule{Entier(TableRessources->EffectifSaisi), true}; };
    const Extraire effectifCalcule = [] { return TexteCellule{Entier(TableRessources->EffectifCalcule), true}; };
    const Extraire volume = [] { return TexteCellule{TexteVolumeRessource(false, false), true}; };
    for (const char* id : {"ColProfCode", "ColClasseCode", "ColGroupeCode", "ColSalleCode"}) m[id] = code;
    for (const char* id : {"ColProfNom", "ColClasseNom", "ColGroupeNom", "ColSalleNom"}) m[id] = nom;
    for (const char* id : {"ColProfIdentifiant", "ColClasseIdentifiant", "ColGroupeIdentifiant", "ColSalleIdentifiant"})
      m[id] = identifiant;
    for (const char* id : {"ColProfProprietaire", "ColClasseProprietaire", "ColGroupeProprietaire"}) m[id] = proprietaire;
    for (const char* id : {"ColProfMHJ", "ColClasseMHJ"}) m[id] = mhj;
    for (const char* id : {"ColProfMHH", "ColClasseMHH"}) m[id] = mhh;
    for (const char* id : {"ColClasseEffSaisi", "ColClasseEffectif", "ColGroupeEffSaisi", "ColSalleEff"}) m[id] = effectif;
    for (const char* id : {"ColClasseEffCalcule", "ColGroupeEffCalcule"}) m[id] = effectifCalcule;
    for (const char* id : {"ColSalleOcc", "ColGroupeOcc", "ColProfOccAnnuel", "ColClasseOccAnnuel"}) m[id] = volume;
    for (const char* id : {"ColProfFamille", "ColClasseFamille", "ColSalleFamille"})
      m[id] = [] { return TexteCellule{SousFamilleRessourceCourante(RangsFamillesAffichees)}; };
    for (const char* id : {"ColProfVisible", "ColClasseVisible", "ColGroupeVisible", "ColSalleVisible"})
      m[id] = [] {
        TexteCellule t;
        // Picture only: the text stays empty, so the hint code finds nothing to show for this
        // cell.
        t.image = VisibiliteRessourceDe(XiNumeroCourant(TableRessources)) != 0 ? ImageCellule::Oeil : ImageCellule::OeilFerme;
        return t;
      };
    m["ColSalleAcces"] = [] {
      TexteCellule t;
      // The padlock of a protected room, its owner's code beside it.
      if (TableRessources->Salle.Protection != 0) {
        t.image = ImageCellule::Cadenas;
        t.texte = TexteListe(TableRessources->Proprietaire, kLongueurProprietaire);
      }
      return t;
    };
    m["ColClasseCursus"] = [] { return TexteCellule{LibelleCursus(TableRessources->Classe.Cursus)}; };
    m["ColClasseCalendrier"] = [] { return TexteCellule{NomCalendrier(TableRessources->Classe.Calendrier)}; };
    m["ColSalleSite"] = [] {
      const uint32_t n = XiNumeroCourant(TableRessources);
      const uint32_t groupe = GroupeDeSallesDe(n);
      TexteCellule t;
      if (groupe != 0 && groupe != n) {
        // A room of a room group takes its group's site: the cell is inert.
        t.grise = true;
        // Leaves before the site is read, so that the cell shows neither the "<<>>" mark nor a
        // colour square.
        return t;
      }
      TSites& sites = SitesDeLaBase();
      const uint32_t site = TableRessources->Salle.Site;
      t.texte = site != 0 ? sites.NomDuSite(site) : std::string();
      // Both a room without a site (number 0) and a site whose name is empty end up with the red
      // mark. The colour square is drawn only for a named site whose colour differs from the
      // button-face default.
      if (t.texte.empty()) {
        t.texte = "<<>>";
        t.rouge = true;
      } else if (sites.CouleurDuSite(site) != kCouleurFaceBouton) {
        t.carre = static_cast<platform::TColor>(sites.CouleurDuSite(site));
      }
      return t;
    };
    m["ColProfPrenom"] = [] { return TexteCellule{TexteListe(TableRessources->Prenom, kLongueurNom)}; };
    m["ColProfEmail"] = [] { return TexteCellule{TexteListe(TableRessources->Enseignant.Email, kLongueurEmail)}; };
    m["ColSalleNb"] = [] { return TexteCellule{Entier(TableRessources->Salle.NombreSalles), true}; };
    m["ColSalleLibelleLong"] = [] { return TexteCellule{LibelleLongSalleDe(XiNumeroCourant(TableRessources))}; };
    m["ColClasseLibelleLong"] = [] { return TexteCellule{LibelleLongClasseDe(XiNumeroCourant(TableRessources))}; };
    for (const char* id : {"ColProfNbJoursPresent", "ColClasseNbJoursPresent"})
      m[id] = [] { return TexteCellule{TexteNombreJoursPresence(), true}; };
    for (const char* id : {"ColProfOccPeriode", "ColClasseOccPeriode"})
      m[id] = [] { return TexteCellule{TexteOccupationPeriodeRessource(false, false), true}; };
    m["ColProfMatiere"] = [] { return TexteCellule{TexteMatieresRessource()}; };
    m["ColClasseHE"] = [] {
      // Only a TD part can be outside teaching: its mark when it is; the other rows are inert.
      TexteCellule t;
      if (TableRessources->Genre != kGenreTD) t.grise = true;
      else if (TableRessources->HorsEnseignement != 0) t.imageNommee = "COCHEVERTE";
      return t;
    };
    m["ColClasseLiensEleve"] = [] {
      // A class's links follow its students (automatic) or are made by hand.
      TexteCellule t;
      if (TableRessources->Genre != kGenreClasse) {
        t.grise = true;
        return t;
      }
      const bool auto_ = TableRessources->Classe.LiensSelonEleves != 0;
      t.imageNommee = auto_ ? "ETUDIANT" : "PETITEMAIN";
      // The cell has no text, so the meaning of its picture travels in `bulle`, which
      // TexteCompletCellule returns as the hint.
      t.bulle = TraduireCle(auto_ ? "EcrClasseHintGestionAuto" : "EcrClasseHintGestionManu");
      return t;
    };
    // The presence strips are drawn by their cells, without a text.
    for (const char* id : {"ColProfPresents", "ColClassePresents"}) m[id] = [] { return TexteCellule{}; };
    return m;
  }();
  return extracteurs;
}

bool EstColonnePresence(const std::string& id) { return id == "ColProfPresents" || id == "ColClassePresents"; }

// The computed headcounts are shaded in every mode.
// The extractor of a column of the list of a resource kind: the frame's, or the teacher list's own.
Extraire ExtracteurDe(int32_t genre, const std::string& id) {
  // The frame's extractors come first, then the teacher list's own. An empty function is the
  // answer for an unknown column, and the definition of the columns relies on it to leave that
  // column out.
  const auto it = Extracteurs().find(id);
  if (it != Extracteurs().end()) return it->second;
  if (genre == kGenreEnseignant && EstColonneListeEnseignants(id))
    return [id] {
      // `id` is captured by value because the function is kept by the column and runs long after
      // this call. The answer of CelluleListeEnseignants can be ignored: the column was recognised
      // just before the function was made.
      CelluleEnseignant c;
      CelluleListeEnseignants(id, c);
      TexteCellule t{c.Texte, c.Droite};
      t.grise = c.Ombre;
      t.rouge = c.Rouge;
      t.vert = c.Vert;
      return t;
    };
  return {};
}

bool ToujoursOmbre(const std::string& id) { return id == "ColClasseEffCalcule" || id == "ColGroupeEffCalcule"; }

// What the groups list draws otherwise than the frame (the resource table on the row's resource):
// a component row is shaded and further in, shows no entered headcount and takes its class or
// part's headcount; a group row is bold while the components are shown, and its name red when it
// has no component.
void AjusterCelluleGroupe(const std::string& id, TexteCellule& t) {
  // Runs after the extractor and corrects its result. The kind of the current resource tells a
  // group row from a component row, which is a class or a part shown under its group.
  const uint32_t n = XiNumeroCourant(TableRessources);
  if (TableRessources->Genre == kGenreGroupe) {
    const bool composantes = shell::ZoneDonnees.DrapeauxListes[kGenreGroupe];
    if (id == "ColGroupeCode" || id == "ColGroupeNom") t.gras = composantes;
    if (id == "ColGroupeNom" && NombreComposantesDuGroupe(n) == 0) t.rouge = true;
    // A group row needs nothing more. What follows applies to component rows only.
    return;
  }
  if (id == "ColGroupeCode" || id == "ColGroupeNom") {
    t.grise = true;
    // The larger indentation wins: a class comes with 0 and moves to 20, a part that already has
    // 20 stays there.
    t.decalage = std::max(t.decalage, 20);
  }
  if (id == "ColGroupeNom")
    t.texte = LibelleGroupeOuPartieDe(n, false, ServicesTextes.ListeClassesAvecPartition(), ServicesTextes.ListeClassesAvecClasse());
  if (id == "ColGroupeEffSaisi") {
    t.texte.clear();
    t.grise = true;
  }
  // Written without Entier, so a component with no student shows 0 and not an empty cell.
  if (id == "ColGroupeEffCalcule") t.texte = std::to_string(EffectifRessource());
}

const char* CleTitreListe(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return "SupConstEnseignants1";
    case kGenreGroupe: return "SupConstRegroupements1";
    case kGenreClasse: return "SupConstDiplomes2";
    default: return "SupConstSalles1";
  }
}

GenreTri GenreTriDe(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return GenreTri::Enseignants;
    case kGenreGroupe: return GenreTri::Groupes;
    case kGenreClasse: return GenreTri::Diplomes;
    default: return GenreTri::Salles;
  }
}

uint8_t GenreFamilleListe(int32_t genre) {
  switch (genre) {
    case kGenreEnseignant: return kFamilleEnseignants;
    case kGenreSalle: return kFamilleSalles;
    default: return kFamilleClasses;
  }
}

uint8_t IndiceColonneDuGenre(int32_t genre, const std::string& id) {
  switch (genre) {
    case kGenreEnseignant: return colonnes::IndiceColonneEnseignant(id);
    case kGenreGroupe: return colonnes::IndiceColonneGroupe(id);
    case kGenreClasse: return colonnes::IndiceColonneClasse(id);
    default: return colonnes::IndiceColonneSalle(id);
  }
}

void Trier(int32_t genre, uint8_t quel, bool attente, bool rafraichir) {
  switch (genre) {
    case kGenreEnseignant: TrierEnseignants(quel, attente, rafraichir); break;
    case kGenreGroupe: TrierGroupes(quel, attente, rafraichir); break;
    case kGenreClasse: TrierDiplomes(quel, attente, rafraichir); break;
    default: TrierSalles(quel, attente, rafraichir); break;
  }
}

}  // namespace

// Picks the long title when it fits in the given width, the short one otherwise: a long title of
// 120 pixels in a space of 100 gives the short title, whose own width is not tested.
// ChercherColonne makes the column current, and the titles are then read from the catalogue
// record. An unknown column or a missing catalogue gives an empty title.
std::string TitreColonneSelonLargeur(const QFontMetrics& mesure, int32_t largeur, colonnes::TypeGenreListe genre,
                                     const std::string& identifiant) {
  if (TableCatalogueColonnes == nullptr || !colonnes::ChercherColonne(genre, identifiant)) return {};
  const std::string longue = colonnes::TexteColonne(TableCatalogueColonnes->TitreLong, colonnes::kLongueurTitreLong);
  const std::string courte = colonnes::TexteColonne(TableCatalogueColonnes->TitreCourt, colonnes::kLongueurTitreCourt);
  return mesure.horizontalAdvance(platform::VersQString(longue)) <= largeur ? longue : courte;
}

// The hints are worked out when the columns are defined, so one that depends on a setting, such as
// the access mode or the occupancy counting mode, follows a change of that setting only once the
// columns are defined again.
std::string BulleColonneListe(int32_t genreRessource, const std::string& id) {
  if (genreRessource == kGenreEnseignant) return BulleColonneEnseignant(id);
  const auto cle = [](const char* c) { return TraduireCle(c); };
  if (genreRessource == kGenreGroupe) {
    if (id == "ColGroupeEffCalcule") return cle("EcrgroupeHintEffectifEleve");
    if (id == "ColGroupeEffSaisi") return cle("EcrClasseHintEffectifSaisi");
    if (id == "ColGroupeOcc") return cle("EcrGroupeHintOcc");
    if (id == "ColGroupeVisible") return cle("EcrGroupeHintColProfVisible");
    return {};
  }
  if (genreRessource == kGenreClasse) {
    if (id == "ColClasseFamille")
      return reseau::ModeAccesCourant == reseau::ModeConsultation
                 ? std::string()
                 : cle("EcrClasseHintDefinirFamilleDiplomes1") + " " + cle("EcrClasseHintDefinirFamilleDiplomes2");
    if (id == "ColClasseEffSaisi") return cle("EcrClasseHintEffectifSaisi");
    if (id == "ColClasseEffCalcule") return cle("EcrClasseHintEffectifEleve");
    if (id == "ColClasseEffectif") return cle("EcrClasseHintEff");
    if (id == "ColClasseMHJ") return cle("EcrClasseHintMHJ");
    if (id == "ColClasseMHH") return cle("EcrClasseHintMHH");
    if (id == "ColClasseOccPeriode") return cle("EcrClasseHintOcc2");
    if (id == "ColClasseHE") return cle("EcrClasseHintTDHS");
    if (id == "ColClasseNbJoursPresent") return cle("SupConstNombre_de_jours_de_pr\xE9sence6");
    if (id == "ColClasseVisible") return cle("EcrClasseHintColProfVisible");
    if (id == "ColClasseLiensEleve") return cle("EcrClasseHintColClasseLiensEleve");
    return {};
  }
  if (genreRessource != kGenreSalle) return {};
  if (id == "ColSalleSite") return cle("EcrSalleHintSite");
  if (id == "ColSalleFamille") return cle("EcrSalleHintFamille");
  if (id == "ColSalleEff") return cle("EcrSalleHintEffectif");
  if (id == "ColSalleNb") return cle("EcrSalleHintNBSalle1") + " " + cle("EcrSalleHintNBSalle2");
  if (id == "ColSalleOcc")
    // The rate's base follows the occupancy counting mode: every place, or those left once the
    // room's unavailabilities are removed.
    return cle("EcrSalleHintOcc1") + " " +
           cle(ReglagesOccupation.OccupationTotale ? "EcrParametrePreferenceDonneesApportOccTotale"
                                                   : "EcrParametrePreferenceDonneesApportOccPartielle") +
           "\n" + cle("EcrSalleHintOcc2") + " " + cle("EcrSalleHintOcc3");
  if (id == "ColSalleAcces") return cle("EcrSalleHintProprietaire");
  if (id == "ColSalleVisible") return cle("EcrSalleHintColProfVisible");
  return {};
}

CrochetsPanneauElevesType CrochetsPanneauEleves;
// What the user last asked for, per resource kind. It is kept outside the list, so it outlives the
// closing of the list, and it stays true while the panel is unavailable: the panel comes back by
// itself when a timetable is shown again.
std::array<bool, 6> PanneauElevesVoulu{};

bool PanneauElevesDisponible() {
  // Only Ouvrir is tested here. Remplir and Fermer are called without a test once the panel is
  // open, so the three hooks have to be installed together.
  return static_cast<bool>(CrochetsPanneauEleves.Ouvrir) && GestionParEleves() && (GrilleZoomAffichee() || PlanningAffiche());
}

// Runs the two callbacks of the current list's descriptor: Configurer rebuilds the columns with
// their hints, then AppliquerColonnes(0) applies the catalogue again. Answers false, having done
// nothing, when the current data are neither rooms nor courses.
bool RedefinirListeSallesOuCours() {
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  if (genre != shell::kGenreSalles && genre != shell::kGenreCours) return false;
  const shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
  if (d.Configurer) d.Configurer();
  if (d.AppliquerColonnes) d.AppliquerColonnes(0);
  return true;
}

TListeRessources* ListeRessourcesOuverte(int32_t genreRessource) {
  return genreRessource >= 0 && genreRessource < kNombreGenresRessource ? listesOuvertes[genreRessource] : nullptr;
}

// Builds the widgets and connects the events, but defines no column and sets no size:
// OuvrirListeRessources does both afterwards. The kind indexes arrays here without a check, so it
// must already be in range, which OuvrirListeRessources verifies before constructing.
TListeRessources::TListeRessources(QWidget* parent, int32_t genreRessource)
    : QWidget(parent), genreRessource_(genreRessource) {
  setObjectName(QStringLiteral("ListeRessources%1").arg(genreRessource));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(2);
  // The title bar: the selection counter, the components button (groups and classes), the list's
  // preferences button, then the title panel in the colour of the data area's current tab.
  auto* titre = new QHBoxLayout();
  titre->setContentsMargins(0, 0, 0, 0);
  titre->setSpacing(2);
  TitreSelection = new QLabel(QStringLiteral("0"), this);
  TitreSelection->setObjectName(QStringLiteral("TitreSelectionListe"));
  TitreSelection->setFixedSize(40, 20);
  TitreSelection->setAlignment(Qt::AlignCenter);
  TitreSelection->setAutoFillBackground(true);
  QPalette surligne = TitreSelection->palette();
  surligne.setColor(QPalette::Window, surligne.color(QPalette::Highlight));
  surligne.setColor(QPalette::WindowText, surligne.color(QPalette::HighlightedText));
  TitreSelection->setPalette(surligne);
  titre->addWidget(TitreSelection);
  if (genreRessource == kGenreGroupe || genreRessource == kGenreClasse) {
    // Shows or hides the components under each group (the parts under each class).
    BoutonDeployerComposantes = new QToolButton(this);
    BoutonDeployerComposantes->setObjectName(QStringLiteral("BoutonDeployerComposantes"));
    BoutonDeployerComposantes->setAutoRaise(true);
    BoutonDeployerComposantes->setFixedSize(20, 20);
    BoutonDeployerComposantes->setAutoFillBackground(true);
    QPalette argent = BoutonDeployerComposantes->palette();
    argent.setColor(QPalette::Button, QColor(192, 192, 192));
    argent.setColor(QPalette::Window, QColor(192, 192, 192));
    BoutonDeployerComposantes->setPalette(argent);
    titre->addWidget(BoutonDeployerComposantes);
    connect(BoutonDeployerComposantes, &QToolButton::clicked, this, [this] {
      // A click made while a cell is being typed only ends that entry. Unfolding at the same time
      // would move the rows under it.
      if (controls::EstSaisieSurPlaceEnCours()) {
        controls::TerminerSaisieSurPlace(false);
        return;
      }
      // BasculerAffichageComposantes takes no argument and reads the kind from the data area, so
      // the kind has to be written there first.
      shell::ZoneDonnees.GenreRessourceListe = static_cast<uint8_t>(genreRessource_);
      BasculerAffichageComposantes();
      MettreAJourBoutonComposantes();
    });
    MettreAJourBoutonComposantes();
  }
  // The list's preferences: its default values and its columns.
  auto* parametres = new QToolButton(this);
  parametres->setObjectName(QStringLiteral("SButtonEditerColonnes"));
  parametres->setFixedSize(20, 20);
  platform::ImageOuTexteBouton(*parametres, "AFFPARAM", QStringLiteral("\u2261"));
  parametres->setToolTip(platform::VersQString(TraduireCle(genreRessource == kGenreEnseignant ? "EcrParametresListesPreferencesEnseignants"
                                                           : genreRessource == kGenreSalle    ? "EcrParametresListesPreferencesSalles"
                                                           : genreRessource == kGenreClasse   ? "EcrParametresListesPreferencesDiplomes"
                                                                                               : "EcrParametresListesPreferencesGroupes")));
  connect(parametres, &QToolButton::clicked, this, [] { EditerParametresListes(false); });
  titre->addWidget(parametres);
  TitreListe = new QWidget(this);
  TitreListe->setObjectName(QStringLiteral("TitreListe"));
  TitreListe->setFixedHeight(20);
  TitreListe->setAutoFillBackground(true);
  QPalette couleur = TitreListe->palette();
  couleur.setColor(QPalette::Window, platform::VersQColor(shell::CouleurTitreOngletCourant()));
  TitreListe->setPalette(couleur);
  auto* dansTitre = new QHBoxLayout(TitreListe);
  dansTitre->setContentsMargins(4, 0, 4, 0);
  dansTitre->setSpacing(0);
  LabelTitre = new QLabel(TitreListe);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  dansTitre->addWidget(LabelTitre);
  // The eye after the title says that the lists show only the visible data.
  ImageOeil = new QLabel(TitreListe);
  ImageOeil->setObjectName(QStringLiteral("ImageOeil"));
  ImageOeil->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("OEIL")));
  ImageOeil->setToolTip(platform::VersQString(TraduireCle("SupConstReductionContenuListesActive")));
  ImageOeil->hide();
  dansTitre->addSpacing(5);
  dansTitre->addWidget(ImageOeil);
  dansTitre->addStretch(1);
  titre->addWidget(TitreListe, 1);
  disposition->addLayout(titre);
  // Over the list in presence mode, the title of the week strips, as wide as the list.
  PanelTitreSemainePresence = new QLabel(this);
  PanelTitreSemainePresence->setObjectName(QStringLiteral("PanelTitreSemainePresence"));
  PanelTitreSemainePresence->setFixedHeight(20);
  PanelTitreSemainePresence->setFrameShape(QFrame::Panel);
  PanelTitreSemainePresence->setFrameShadow(QFrame::Raised);
  PanelTitreSemainePresence->setText(platform::VersQString(" " + TraduireCle("SupConstSemaines_de_pr\xE9sence4")));
  PanelTitreSemainePresence->hide();
  disposition->addWidget(PanelTitreSemainePresence);
  Liste = new controls::TOrzSortedStringList(this);
  Liste->setObjectName(QStringLiteral("ListeRessources"));
  disposition->addWidget(Liste, 1);
  Liste->SetFixedCols(0);
  // Rows count from 0, fixed rows included, and the list has one more fixed row when it offers
  // creation. Data rows count from 1, hence the conversion row - FixedRows + 1 used in this class:
  // with 2 fixed rows, row 2 is data row 1.
  Liste->SetFixedRows(1);
  Liste->SetNombreTris(1);
  // Editable only in modification mode; several rows may be selected.
  static_cast<controls::TOrzCustomList*>(Liste->Liste)->Editable = reseau::ModeAccesCourant == 1;
  // Outside consultation a double click on a cell opens its in-place entry (the modification chain).
  Liste->SetOrzOptions(controls::AvecMultiSelec | (ModeConsultationListe() ? controls::TOrzOptions{0}
                                                                         : controls::AvecSuppression | controls::AvecModification));
  if (AvecCreation()) {
    // The creation row under the titles: a room is typed there and made when its chain ends.
    Liste->SetFixedRows(2);
    Liste->SetOrzOptions(Liste->OrzOptions() | controls::AvecCreation);
    Liste->SurRequeteCreation = [](controls::TOrzSortedStringList*, controls::TListCoord) { return true; };
    Liste->SurTerminerCreation = [this](controls::TOrzCustomList*) { return TerminerCreation(); };
  }
  // The user's widths and order of columns are kept in the catalogue.
  Liste->SurTailleColonneChangee = [this](controls::TOrzSortedStringList*, int numero) { GarderLargeurColonne(numero); };
  Liste->OnColumnMoved = [this](controls::TOrzSortedStringList*, int, int) { GarderOrdreColonnes(); };
  Liste->Liste->viewport()->installEventFilter(this);
  Liste->Liste->viewport()->setMouseTracking(true);
  Liste->SurSelection = [this](controls::TOrzSortedStringList*) { SelectionChangee(); };
  Liste->SurTrierColonnes = [this](controls::TOrzSortedStringList*, controls::TypeTrisChanges) { TrierSelonCurseur(); };
  Liste->SurParseur = [this](controls::TOrzSortedStringList*, const std::string& texte) {
    // Turns a data row into a grid row: with 2 fixed rows, answer 1 becomes row 2, the first one
    // under the creation row.
    return RangLigneRessourceParNom(texte, genreRessource_) + Liste->FixedRows() - 1;
  };
  // Both paths answer false: the rows are never left for the list control to remove.
  // SupprimerSelectionCourante handles the whole deletion.
  Liste->SurRequeteSuppression = [](controls::TOrzSortedStringList*, controls::TListCoord) {
    // A drop on a zoom grid shows the element there and deletes nothing.
    if (ServicesCadre.DeposerSurGrilleZoom && ServicesCadre.DeposerSurGrilleZoom()) return false;
    SupprimerSelectionCourante();
    return false;
  };
  Liste->SurAccederCouleursFantome = [this](controls::TOrzSortedStringList*, platform::TColor& fond, platform::TColor& forme) {
    const CouleursGlisser c = CouleursFantomeListe(*Liste, Liste->Liste->ModeGeste(), ModeConsultationListe());
    fond = c.Fantome;
    forme = c.Seconde;
  };
  if (genreRessource == kGenreGroupe || genreRessource == kGenreClasse) {
    // Under the rows, the students of the selected ones while a timetable is shown.
    BtnAfficherMasquerEleves = new QPushButton(this);
    BtnAfficherMasquerEleves->setObjectName(QStringLiteral("BtnAfficherMasquerEleves"));
    BtnAfficherMasquerEleves->setFixedHeight(25);
    disposition->addWidget(BtnAfficherMasquerEleves);
    PanelListeEleve = new QWidget(this);
    PanelListeEleve->setObjectName(QStringLiteral("PanelListeEleve"));
    disposition->addWidget(PanelListeEleve, 1);
    connect(BtnAfficherMasquerEleves, &QPushButton::clicked, this, [this] {
      // The click changes only the wish. MettreAJourPanneauEleves then compares it with what is
      // available and opens or closes the panel.
      PanneauElevesVoulu[static_cast<size_t>(genreRessource_)] = !PanneauElevesVoulu[static_cast<size_t>(genreRessource_)];
      MettreAJourPanneauEleves();
    });
  }
  // The selection commands, also reached from the menus.
  Liste->Liste->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Liste->Liste->viewport(), &QWidget::customContextMenuRequested, this, [this](QPoint p) { MenuSelection(p); });
  listesOuvertes[static_cast<size_t>(genreRessource)] = this;
  MettreAJourPanneauEleves();
}

void TListeRessources::MettreAJourBoutonComposantes() {
  if (BoutonDeployerComposantes == nullptr) return;
  const bool montrees = shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(genreRessource_)];
  const bool groupes = genreRessource_ == kGenreGroupe;
  BoutonDeployerComposantes->setIcon(
      QIcon(QPixmap::fromImage(shell::ImageModeAffichage(montrees ? "FLEHAUTDEPLOIEMENT" : "FLEBASDEPLOIEMENT"))));
  BoutonDeployerComposantes->setToolTip(platform::VersQString(TraduireCle(
      montrees ? (groupes ? "EcrGroupeBoutonAfficherComposantes" : "EcrClasseBoutonAfficherComposantes")
               : (groupes ? "EcrGroupBoutonMasquerComposantes" : "EcrClasseBoutonMasquerComposantes"))));
}

// Brings the panel from its present state (panneauOuvert_) to the state wanted now. Open and
// staying open, it is filled again; newly wanted, it is opened; no longer wanted or no longer
// available, it is closed; closed and staying closed, no hook is called. The method can therefore
// be called at every refresh.
void TListeRessources::MettreAJourPanneauEleves() {
  if (BtnAfficherMasquerEleves == nullptr) return;
  const bool disponible = PanneauElevesDisponible();
  const bool ouvert = disponible && PanneauElevesVoulu[static_cast<size_t>(genreRessource_)];
  BtnAfficherMasquerEleves->setText(platform::VersQString(TraduireCle(ouvert ? "EcrClasseMasquerEleves" : "EcrClasseAfficherEleves")));
  BtnAfficherMasquerEleves->setVisible(disponible);
  PanelListeEleve->setVisible(ouvert);
  if (ouvert && panneauOuvert_) {
    CrochetsPanneauEleves.Remplir(true);
  } else if (ouvert) {
    CrochetsPanneauEleves.Ouvrir(PanelListeEleve);
  } else if (panneauOuvert_) {
    CrochetsPanneauEleves.Fermer();
  }
  // Stored after the hooks have run, since the tests above need the former state.
  panneauOuvert_ = ouvert;
}

TListeRessources::~TListeRessources() {
  // The panel lives inside PanelListeEleve, a child of this widget, so it is closed before Qt
  // destroys the children.
  if (panneauOuvert_) CrochetsPanneauEleves.Fermer();
  // The slot is cleared only if it still holds this list. After Quitter the object is destroyed
  // later, and another list of the same kind may have taken the slot in the meantime.
  if (listesOuvertes[static_cast<size_t>(genreRessource_)] == this) listesOuvertes[static_cast<size_t>(genreRessource_)] = nullptr;
}

shell::TypeGenreDonnees TListeRessources::GenreDonnees() const { return shell::GenreDonneesDeGenreRessource(genreRessource_); }

colonnes::TypeGenreListe TListeRessources::GenreListe() const {
  switch (genreRessource_) {
    case kGenreEnseignant: return colonnes::GenreListeEnseignants;
    case kGenreGroupe: return colonnes::GenreListeGroupes;
    case kGenreClasse: return colonnes::GenreListeClasses;
    default: return colonnes::GenreListeSalles;
  }
}

// Moves TableRelationsRessources to the relation of a data row (from 1), then TableRessources to
// the resource it leads to. Although const, it leaves both cursors moved, even when it answers
// false, so every caller in this class saves the two positions before and restores them after.
bool TListeRessources::PositionnerLigne(int32_t ligne) const {
  if (TableRelationsRessources == nullptr || TableRessources == nullptr || ligne < 1) return false;
  if (!AllerARelationDeRang(genreRessource_, 2, ligne)) return false;
  if (!XiAllerA(TableRessources, TableRelationsRessources->Seconde)) return false;
  // The painters read the resource's totals: those a change left stale are computed again first
  // (once per change), and, while the centre's hours are shown, a teacher's service for it.
  if (MiseAJourRessources != nullptr) MettreAJourRessourceCourante(MiseAJourRessources);
  if (TableRessources->Genre == kGenreEnseignant && shell::AffichageCFA()) CalculerServiceEnseignantCFA(true);
  return true;
}

void TListeRessources::DefinirColonnes() {
  // The former value is restored instead of false because the calls nest: defining the columns
  // ends by applying the catalogue, which sets the same flag. Clearing it there would let the
  // widths and the order set afterwards be stored as the user's.
  const bool avant = appliquant_;
  appliquant_ = true;
  DefinirColonnesDuCatalogue();
  appliquant_ = avant;
}

// Works in two passes: the first walks the catalogue and keeps the wanted columns with their
// widths, the second creates them. The walk depends on the catalogue's current record, which
// searches such as the one for a title move, so nothing else is done during it.
void TListeRessources::DefinirColonnesDuCatalogue() {
  Liste->SupprimerColonnes();
  if (TableCatalogueColonnes == nullptr) return;
  const colonnes::TypeGenreListe genre = GenreListe();
  // The catalogue keeps a width per placement, and the index is held between 0 and 6 before it is
  // used on the array.
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  colonnes::SauverPositionColonnes();
  std::vector<std::pair<std::string, int32_t>> colonnesDuGenre;
  // The key (kind, position 0) leads to the first column of the kind. The loop then follows the
  // position order and stops at the first record of another kind, or at the end of the index.
  TableCatalogueColonnes->Genre = genre;
  TableCatalogueColonnes->Position = 0;
  for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
       ok && TableCatalogueColonnes->Genre == genre; ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    // Without site management the rooms have no site column.
    if (id == "ColSalleSite" && !SitesDeLaBase().SitesActifs()) continue;
    if (genreRessource_ == kGenreEnseignant &&
        !ColonneListeEnseignantsDefinie(id, ModePresenceEnseignants(), reseau::DroitConsulterOccupationEnseignants()))
      continue;
    // The password column (which shows only whether one is set) is an administrator's.
    if (id == "ColProfMotDePasse" &&
        !(colonnes::ServicesEnseignantsListe.EstAdministrateur && colonnes::ServicesEnseignantsListe.EstAdministrateur()))
      continue;
    if (ExtracteurDe(genreRessource_, id)) colonnesDuGenre.emplace_back(id, TableCatalogueColonnes->Largeurs[emplacement]);
  }
  colonnes::RestaurerPositionColonnes();
  for (const auto& [id, largeur] : colonnesDuGenre) {
    const Extraire extraire = ExtracteurDe(genreRessource_, id);
    RoutineEdition routine = RoutineEditionDeColonne(id);
    // The routine shared by the lists has priority, and the teacher list's own serves only when
    // there is none. A column left without a routine cannot be activated and is shaded.
    if (routine == nullptr && genreRessource_ == kGenreEnseignant) routine = RoutineEditionEnseignant(id);
    const bool toujoursOmbre = ToujoursOmbre(id) || routine == nullptr;
    Liste->AjouterColonne(
        id, largeur,
        [this, id](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.Font.Couleur = platform::clWindowText;
          if (row == 1 && EnModePresence()) {
            // The second title row: the months over the weeks of the presence strips.
            canevas.FillRect(r);
            if (EstColonnePresence(id)) controls::PeindreDomaineEnTete(*l->Canvas(), r);
            return;
          }
          // The groups' titles are bold and centred.
          const bool groupe = genreRessource_ == kGenreGroupe;
          canevas.Font.Gras = groupe;
          const QFontMetrics mesure(canevas.Font.VersQFont());
          // Margins are taken off before choosing: a column of 100 pixels leaves 90 for a group
          // title, which is centred, and 96 for the others. The bold font is set before the
          // measure, otherwise a title judged to fit could be cut.
          std::string titre = TitreColonneSelonLargeur(mesure, r.Right - r.Left - (groupe ? 10 : 4), GenreListe(), id);
          if (id == "ColSalleVisible" || id == "ColGroupeVisible") {
            // The rooms' visibility column is titled with the eye alone.
            canevas.FillRect(r);
            const QImage oeil = platform::ChargerImageNommee("OEIL");
            const QRect cellule(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
            l->Canvas()->drawImage(QPoint(cellule.center().x() - oeil.width() / 2, cellule.center().y() - oeil.height() / 2), oeil);
            return;
          }
          if (id.ends_with("Famille")) {
            // The family the list shows, chosen in the family menu of this title.
            const uint8_t genreFamille = GenreFamilleListe(genreRessource_);
            const std::string famille = NomFamilleDeRang(RangsFamillesAffichees[genreFamille], genreFamille);
            // Without a displayed family the title falls back to the general word. The long and
            // short titles worked out above are not used for this column.
            titre = famille.empty() ? TraduireCle("SupConstFamille1") : famille;
          }
          if (id == "ColProfFamille" || id == "ColClasseFamille") {
            // The menu's picture before the family's name says the title opens the family menu.
            canevas.FillRect(r);
            const QImage image = platform::ChargerImageNommee("IMAGEPOPUP").scaledToWidth(15, Qt::SmoothTransformation);
            l->Canvas()->drawImage(QPoint(r.Left + 2, (r.Top + r.Bottom - image.height()) / 2), image);
            canevas.Font.Gras = true;
            canevas.Font.Hauteur = 9;  // 7 points at 96 dots per inch
            // 17 is the picture's 2-pixel margin plus its 15-pixel width. If the scaled width
            // changes, this offset has to follow.
            controls::DessinerTexteCellule(canevas, platform::TRect{r.Left + 17, r.Top, r.Right, r.Bottom}, 2, 2, titre,
                                           platform::DT_SINGLELINE | platform::DT_LEFT);
            return;
          }
          controls::DessinerTexteCellule(canevas, r, 2, 2, titre,
                                         platform::DT_SINGLELINE | (groupe ? platform::DT_CENTER : platform::DT_LEFT));
        },
        [this, id](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          // The creation row shows what is being typed, only while it is: otherwise the working copy
          // holds the row selected last, which the row would seem to edit.
          platform::Canevas canevas(*l->Canvas());
          const TypeRessource& copie = CopieDeTravail(genreRessource_);
          const bool enCreation = l->ModeGeste() == controls::gmCreation;
          // The comparison is case-sensitive and needs to be: "ColProfPrenom" ends with "nom", not
          // "Nom", so it passes the first test and reaches its own branch. Columns with another
          // ending stay empty during the creation.
          const std::string texte = !enCreation                ? std::string()
                                    : id.ends_with("Nom")      ? TexteListe(copie.Nom, kLongueurNom)
                                    : id.ends_with("Code")     ? TexteListe(copie.Code, kLongueurCode)
                                    : id.ends_with("Prenom")   ? TexteListe(copie.Prenom, kLongueurNom)
                                                               : std::string();
          canevas.Font.Couleur = platform::clWindowText;
          // The prompt appears both when nothing is being created and when the creation has
          // started with an empty name. It is drawn only in the name column, and only if the list
          // allows creation.
          if (texte.empty() && id.ends_with("Nom") && AvecCreation()) {
            // Nothing typed yet: the row says what it is for.
            canevas.Brush.Couleur = platform::clWindow;
            canevas.FillRect(r);
            canevas.Font.Gras = true;
            canevas.Font.Couleur = platform::clNavy;
            controls::DessinerTexteCellule(canevas, r, 2, 2,
                                           TraduireCle(genreRessource_ == kGenreSalle ? "SupConstNouvelle1" : "SupConstNouveau1"),
                                           platform::DT_SINGLELINE | platform::DT_CENTER);
            return;
          }
          controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_LEFT);
        },
        [this, id, extraire, toujoursOmbre](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                                            controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          // A cell without an edit routine is read-only: shaded, except in consultation mode.
          const bool ombre = !choisie && toujoursOmbre && !ModeConsultationListe();
          canevas.Brush.Couleur = choisie ? platform::clHighlight : ombre ? kCouleurLectureSeule : platform::clWindow;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          TexteCellule t;
          SauverPositionRessources();
          SauverPositionRelationsRessources();
          // When the row has no relation or resource, `t` keeps its defaults and the cell is
          // painted empty. The positions are restored in both cases, relations first, the reverse
          // of the order in which they were saved.
          if (PositionnerLigne(row - l->FixedRows() + 1)) {
            t = extraire();
            if (genreRessource_ == kGenreGroupe) AjusterCelluleGroupe(id, t);
          }
          RestaurerPositionRelationsRessources();
          RestaurerPositionRessources();
          canevas.Font.Gras = t.gras;
          canevas.Font.Italique = t.italique;
          // The marks of the cell apply only outside the selection, so that the highlight stays
          // readable. Green is tested last and would win over red if both were set.
          if (t.grise && !choisie) canevas.Brush.Couleur = kCouleurLectureSeule;
          if (t.rouge && !choisie) canevas.Font.Couleur = platform::clRed;
          if (t.vert && !choisie) canevas.Font.Couleur = platform::clGreen;
          platform::TRect cellule = r;
          canevas.FillRect(cellule);
          if (EstColonnePresence(id)) {
            // The positions were restored above, so the row has to be found again: the strip
            // painter receives no resource and needs the current one.
            SauverPositionRessources();
            SauverPositionRelationsRessources();
            if (PositionnerLigne(row - l->FixedRows() + 1)) controls::PeindreDomaineDePresence(*l->Canvas(), r, 1);
            RestaurerPositionRelationsRessources();
            RestaurerPositionRessources();
            return;
          }
          // The indentation comes after the background has been filled, so the shading or
          // highlight covers the cell from its left edge.
          cellule.Left += t.decalage;
          if (t.imageNommee != nullptr) {
            const QImage& image = platform::ImageNommeeGardee(t.imageNommee);
            l->Canvas()->drawImage(QPoint((cellule.Left + cellule.Right - image.width()) / 2,
                                          (cellule.Top + cellule.Bottom - image.height()) / 2),
                                   image);
            return;
          }
          if (t.image == ImageCellule::Oeil || t.image == ImageCellule::OeilFerme) {
            // The visibility's picture alone, centred.
            const int milieu = (cellule.Left + cellule.Right) / 2;
            // A box of 18 pixels around the middle: DessinerImageCellule draws 9 pixels from its
            // left edge, which falls on the middle of the cell.
            DessinerImageCellule(*l->Canvas(), QRect(milieu - 9, cellule.Top, 18, cellule.Bottom - cellule.Top), t.image,
                                 platform::VersQColor(canevas.Font.Couleur));
            return;
          }
          if (t.image != ImageCellule::Aucune) {
            DessinerImageCellule(*l->Canvas(), QRect(cellule.Left, cellule.Top, 18, cellule.Bottom - cellule.Top),
                                 t.image, platform::VersQColor(canevas.Font.Couleur));
            cellule.Left += 18;
          }
          // The square takes pixels 2 to 12 and the text area starts at 14, which leaves 2 pixels
          // on each side. The background brush is put back before the text is drawn.
          if (t.carre >= 0) {
            const platform::TColor fond = canevas.Brush.Couleur;
            canevas.Brush.Couleur = t.carre;
            canevas.FillRect({cellule.Left + 2, cellule.Top + 3, cellule.Left + 12, cellule.Top + 13});
            canevas.Brush.Couleur = fond;
            cellule.Left += 14;
          }
          controls::DessinerTexteCellule(canevas, cellule, 2, 2, t.texte,
                                         platform::DT_SINGLELINE | (t.droite ? platform::DT_RIGHT : platform::DT_LEFT));
        },
        routine == nullptr ? controls::TActivationColonne{}
                           : [this, routine](controls::TOrzStringList* l, int col, int row,
                                             controls::TypeToucheDeValidation& touche, bool& continuer) {
                               continuer = ActiverCellule(routine, l, col, row).Continuer;
                               // When the routine lets the entry chain go on, the cell counts as
                               // validated with Return; otherwise no key is reported.
                               touche = continuer ? controls::tvRetour : controls::tvAucune;
                             },
        BulleColonneListe(genreRessource_, id));
  }
  // Gives the order in which the creation row is typed; TerminerCreation makes the resource when
  // the chain ends. The last branch can only be the rooms, because AvecCreation refuses classes.
  if (AvecCreation() && genreRessource_ == kGenreEnseignant) {
    // A teacher's name, then first name.
    Liste->FixerOrdreSaisie(Liste->NumeroColonne("ColProfNom"), 1);
    Liste->FixerOrdreSaisie(Liste->NumeroColonne("ColProfPrenom"), 2);
  } else if (AvecCreation() && genreRessource_ == kGenreGroupe) {
    // A group is made from its name alone.
    Liste->FixerOrdreSaisie(Liste->NumeroColonne("ColGroupeNom"), 1);
  } else if (AvecCreation()) {
    // The creation row asks for the name, then the code.
    Liste->FixerOrdreSaisie(Liste->NumeroColonne("ColSalleNom"), 1);
    Liste->FixerOrdreSaisie(Liste->NumeroColonne("ColSalleCode"), 2);
  }
  PanelTitreSemainePresence->setVisible(EnModePresence());
  if (EnModePresence()) {
    // Nothing is typed or sorted here: two title rows (the captions, then the months over the
    // strips) and rows high enough for a strip.
    static_cast<controls::TOrzCustomList*>(Liste->Liste)->Editable = false;
    Liste->SetOrzOptions(Liste->OrzOptions() & ~controls::AvecCreation);
    // The list needs at least two rows before two of them can be fixed, which matters when it has
    // not been filled yet.
    if (Liste->RowCount() < 2) Liste->SetRowCount(2);
    Liste->SetFixedRows(2);
    Liste->SetNombreTris(0);
  }
  // Widths, order, display and editability are applied once all the columns exist, because placing
  // a column by rank needs the others.
  AppliquerCatalogue();
}

void TListeRessources::AppliquerCatalogue() {
  const bool avant = appliquant_;
  appliquant_ = true;
  AppliquerCatalogueDeLaListe();
  appliquant_ = avant;
}

void TListeRessources::AppliquerCatalogueDeLaListe() {
  if (TableCatalogueColonnes == nullptr) return;
  const colonnes::TypeGenreListe genre = GenreListe();
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  colonnes::SauverPositionColonnes();
  int32_t position = 0;
  TableCatalogueColonnes->Genre = genre;
  TableCatalogueColonnes->Position = 0;
  for (bool ok = XiChercher(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition) > 0;
       ok && TableCatalogueColonnes->Genre == genre; ok = XiSuivant(TableCatalogueColonnes, colonnes::kIndexColonneGenrePosition)) {
    const std::string id = colonnes::IdentifiantColonneCourante();
    // A catalogue column that was not defined is skipped without using up a rank: with the second
    // of three columns missing, the others take ranks 1 and 2, with no gap.
    if (Liste->NumeroColonne(id) <= 0) continue;
    const uint8_t d = TableCatalogueColonnes->Drapeaux;
    Liste->FixerLargeurColonneParNom(id, TableCatalogueColonnes->Largeurs[emplacement]);
    Liste->DeplacerColonne(id, ++position);
    Liste->SetColonneAffichable(id, (d & colonnes::DrapeauColonneAffichable) != 0);
    Liste->AfficherColonne(id, (d & colonnes::DrapeauColonneAffichee) != 0);
    // In consultation only the visibility toggles stay editable.
    const bool visibilite = id.size() > 7 && id.compare(id.size() - 7, 7, "Visible") == 0;
    // The catalogue's own flag is needed in every mode; the consultation rule can only take
    // editability away, never give it.
    Liste->SetColonneModifiable(id, (d & colonnes::DrapeauColonneModifiable) != 0 && (!ModeConsultationListe() || visibilite));
  }
  colonnes::RestaurerPositionColonnes();
  // The sort cursor on the screen criterion's column; a room criterion whose column the list lacks
  // falls back to the name.
  const GenreTri tri = GenreTriDe(genreRessource_);
  // Both sort levels of the rooms are checked. A criterion can point at a column that was not
  // defined, such as the site when site management is off, and no heading could then carry the
  // cursor.
  if (genreRessource_ == kGenreSalle)
    for (int32_t niveau = 0; niveau < 2; ++niveau) {
      bool present = false;
      for (int n = 1; n <= Liste->NombreColonnes() && !present; ++n)
        present = IndiceColonneDuGenre(genreRessource_, Liste->NomColonne(n)) == CritereTriEcran(tri, niveau);
      if (!present) FixerCritereTriEcran(tri, colonnes::IndiceColonneSalle("ColSalleNom"), niveau);
    }
  const uint8_t critere = CritereTriEcran(tri);
  for (int n = 1; n <= Liste->NombreColonnes(); ++n)
    if (IndiceColonneDuGenre(genreRessource_, Liste->NomColonne(n)) == critere && critere != 0) {
      // Placing the cursor is no request to sort.
      placementCurseur_ = true;
      // SetColonneTriee may come back through SurTrierColonnes. The flag makes TrierSelonCurseur
      // return at once, so that applying the catalogue does not start a sort or a refresh.
      Liste->SetColonneTriee(1, Liste->NomColonne(n));
      placementCurseur_ = false;
      break;
    }
}

// Takes the size of the list panel, with floors of 200 by 100: a panel width of 150 gives 200, and
// a width of 0 falls back to the width of the work area. With neither a width nor a height known,
// the geometry is left alone and only the rows and columns are laid out.
void TListeRessources::Dimensionner() {
  const shell::ZoneTravail& t = shell::Travail;
  if (t.LargeurPanelListe > 0 || t.HauteurPanelListe > 0)
    setGeometry(0, 0, std::max(200, t.LargeurPanelListe > 0 ? t.LargeurPanelListe : t.Largeur), std::max(100, t.HauteurPanelListe));
  if (EnModePresence()) {
    // Strips need rows 10 pixels higher; the captions' row keeps its height.
    const int hauteur = HauteurLigneListe(shell::Travail.ClasseHauteur);
    // The default height applies to every row, so row 0 has to be put back afterwards; the
    // opposite order would lose its height.
    Liste->SetDefaultRowHeight(hauteur + 10);
    Liste->FixerHauteurLigne(0, hauteur);
  }
  Liste->Disposer();
}

// Teachers follow their own switch, and classes follow the kind whose presence domain is being
// shown. Groups and rooms never have this mode.
bool TListeRessources::EnModePresence() const {
  if (genreRessource_ == kGenreEnseignant) return ModePresenceEnseignants();
  return genreRessource_ == kGenreClasse && GenreDomaineDePresence() == kGenreClasse;
}

std::string TListeRessources::TexteTitre() const {
  // The groups' title says when their components show too.
  const bool composantes = genreRessource_ == kGenreGroupe && shell::ZoneDonnees.DrapeauxListes[kGenreGroupe];
  return TraduireCle(CleTitreListe(genreRessource_)) + (composantes ? "... : " : " : ") +
         std::to_string(NombreRessourcesDuGenre(genreRessource_, 2)) + "/" + std::to_string(NombreRessourcesDuGenre(genreRessource_, 1));
}

// Brings the rows, title and selection in line with the data: a pending sort is done first, then
// the rows are counted, then the selection is put back. With garderSelection the rows selected
// just before are taken up again, otherwise the relations memorised for the kind. Either way
// SelectionnerRelations ends in SelectionChangee, which updates the shared selection and the
// working copy.
void TListeRessources::Rafraichir(bool garderSelection) {
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[GenreDonnees()];
  // Taken before a pending sort: the sort selects the list's own rows again once their keys have
  // changed, which the following lists write over the memorised ones.
  const std::vector<uint32_t> memorises(e.ElementsMemorises.Valeurs, e.ElementsMemorises.Valeurs + e.ElementsMemorises.Nombre);
  if (TriEnAttente(GenreTriDe(genreRessource_))) Trier(genreRessource_, 2, false, false);
  // Read before ActualiserLignes: the selection is held as row numbers, and these must be turned
  // into relations while they still match the rows.
  const std::vector<uint32_t> garde = RelationsSelectionnees();
  const bool composantes = genreRessource_ < static_cast<int32_t>(shell::ZoneDonnees.DrapeauxListes.size()) &&
                           shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(genreRessource_)];
  // Rooms never add component rows to the count, even if their flag is set.
  const int32_t lignes = NombreRessourcesAvecComposantes(genreRessource_, 2, composantes && genreRessource_ != kGenreSalle);
  Liste->ActualiserLignes(lignes, 0, 0);
  LabelTitre->setText(platform::VersQString(TexteTitre()));
  ImageOeil->setVisible(OptionDonneesVisibles != 0);
  if (garderSelection)
    SelectionnerRelations(garde);
  else
    SelectionnerRelations(memorises);
  Liste->update();
  Liste->Liste->viewport()->update();
  // The grid may have been shown or the management switched since: the panel follows.
  MettreAJourPanneauEleves();
}

// Turns a relation into its data row, from the difference between two ranks of the same index:
// with the kind's first row at rank 40, a relation at rank 43 is row 4. Answers 0 when the
// relation is of another kind, hidden or not extracted, because its rank would then say nothing
// about a row. The cursor is put back on both paths.
int32_t TListeRessources::LigneDeRelation(uint32_t relation) const {
  if (TableRelationsRessources == nullptr) return 0;
  SauverPositionRelationsRessources();
  int32_t ligne = 0;
  if (AllerARelationDeRang(genreRessource_, 2, 1)) {
    const int32_t premier = XiRang(TableRelationsRessources, kIndexRelationVisibleExtraite);
    const int32_t rang = XiRangDuNumero(TableRelationsRessources, relation, kIndexRelationVisibleExtraite);
    if (XiAllerA(TableRelationsRessources, relation) && TableRelationsRessources->GenrePremiere == genreRessource_ &&
        TableRelationsRessources->Visible == 1 && TableRelationsRessources->Extraite == 1 && rang >= premier)
      ligne = rang - premier + 1;
  }
  RestaurerPositionRelationsRessources();
  return ligne;
}

// Gives the relation numbers of the selected rows, in the order of the list's selection. A
// selected row that no longer leads to a relation is left out, so the result can be shorter than
// the selection.
std::vector<uint32_t> TListeRessources::RelationsSelectionnees() const {
  std::vector<uint32_t> relations;
  SauverPositionRelationsRessources();
  for (int n = 1; n <= Liste->NombreSelectionnes(); ++n) {
    // The selection holds data rows (from 1), under the fixed rows whatever their number.
    const int ligne = Liste->LigneSelectionnee(n);
    if (ligne >= 1 && AllerARelationDeRang(genreRessource_, 2, ligne)) relations.push_back(XiNumeroCourant(TableRelationsRessources));
  }
  RestaurerPositionRelationsRessources();
  return relations;
}

// Replaces the whole selection. Each row selected here may raise SurSelection, which remplissage_
// silences; one call to SelectionChangee at the end then does the work once, on the complete
// selection. Relations that are not shown are dropped.
void TListeRessources::SelectionnerRelations(const std::vector<uint32_t>& relations) {
  remplissage_ = true;
  Liste->ViderSelection();
  for (uint32_t r : relations) {
    const int32_t ligne = LigneDeRelation(r);
    if (ligne > 0) Liste->SelectionnerLigne(ligne);
  }
  remplissage_ = false;
  SelectionChangee();
}

void TListeRessources::SelectionChangee() {
  if (remplissage_) return;
  // The kind's sets hold the selected rows' relations, its current element the first one's resource.
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[GenreDonnees()];
  const std::vector<uint32_t> relations = RelationsSelectionnees();
  EnsembleCardinaux lignes;
  EnsembleInitialiser(lignes);
  for (uint32_t r : relations) EnsembleAjouter(r, lignes);
  EnsembleLiberer(e.SelectionARestaurer);
  EnsembleCopier(lignes, e.SelectionARestaurer);
  // The memorised elements follow the selection only while the lists are linked. Otherwise they
  // keep their former content, which a later refresh can select again.
  if (shell::ZoneDonnees.ListesSuivent) {
    EnsembleLiberer(e.ElementsMemorises);
    EnsembleCopier(lignes, e.ElementsMemorises);
  }
  EnsembleLiberer(lignes);
  // The first selected row comes first, then the first memorised relation, then nothing. When the
  // lists are linked the memorised set has just been replaced, so an empty selection gives 0.
  const uint32_t premiere = !relations.empty()            ? relations.front()
                            : e.ElementsMemorises.Nombre > 0 ? e.ElementsMemorises.Valeurs[0]
                                                             : 0;
  e.ElementCourant = 0;
  SauverPositionRelationsRessources();
  if (premiere != 0 && XiAllerA(TableRelationsRessources, premiere)) e.ElementCourant = TableRelationsRessources->Seconde;
  RestaurerPositionRelationsRessources();
  // Must come after ElementCourant has been set. The rooms' branch below reads this working copy,
  // not the table.
  PrendreCopieDeTravail(genreRessource_, e.ElementCourant);
  TitreSelection->setText(QString::number(relations.size()));
  if (genreRessource_ == kGenreSalle) {
    // One selected room standing for several rooms: the data window works with its number of rooms.
    const TypeRessource& salle = CopieDeTravail(genreRessource_);
    shell::ZoneDonnees.NombreSallesListe = salle.Salle.NombreSalles;
    // Needs exactly one selected row: with two, the working copy holds only the first, and its
    // number of rooms would not describe the selection.
    shell::ZoneDonnees.AvecNombreSalles = relations.size() == 1 && salle.Genre == kGenreSalle && salle.Salle.NombreSalles > 1;
  }
  // The students under the list follow the selected rows, the components the selected group.
  if (panneauOuvert_) CrochetsPanneauEleves.Remplir(false);
  if (genreRessource_ == kGenreGroupe) RafraichirComposantes();
}

// Gathers what an edit routine needs (cell, row, screen rectangle, resource), runs it, and puts
// the table's position back. On the creation row `Ressource` is left unset by the lookup, and the
// routine has `Creation` to tell the two cases apart.
ResultatEdition TListeRessources::ActiverCellule(RoutineEdition routine, controls::TOrzStringList* l, int col, int row) {
  ContexteEdition c;
  c.Liste = l;
  c.Col = col;
  c.Row = row;
  c.GenreListe = genreRessource_;
  c.Creation = row < l->FixedRows();
  c.DerniereLigne = row == l->RowCount() - 1;
  const platform::TRect r = l->RectangleCellule(col, row);
  const QPoint haut = l->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
  // The rectangle is converted to screen coordinates because the routines place their pop-ups and
  // entries on the screen, outside the list's own coordinates.
  c.CelluleEcran = {haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  if (!c.Creation && PositionnerLigne(row - l->FixedRows() + 1)) {
    c.Ressource = XiNumeroCourant(TableRessources);
    // A row whose relation joins two different kinds, such as a class under a group, is a
    // component; a group's own row joins the group kind to itself.
    c.Composante = TableRelationsRessources->GenrePremiere != TableRelationsRessources->GenreSeconde;
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  // A data row without a resource runs no routine. The default result reports neither a change nor
  // a continuing chain.
  if (!c.Creation && c.Ressource == 0) return {};
  // The position is saved a second time around the routine alone, since its commands may move the
  // table. The first save served only to find the resource.
  SauverPositionRessources();
  const ResultatEdition resultat = routine(c);
  RestaurerPositionRessources();
  if (resultat.Change) Liste->Liste->viewport()->update();
  return resultat;
}

void TListeRessources::GarderLargeurColonne(int numero) {
  // While the list applies the catalogue itself, its own resizing must not be written back as a
  // width chosen by the user.
  if (appliquant_ || TableCatalogueColonnes == nullptr) return;
  const std::string id = Liste->NomColonne(numero);
  colonnes::SauverPositionColonnes();
  if (colonnes::ChercherColonne(GenreListe(), id)) {
    TableCatalogueColonnes->Largeurs[std::clamp(shell::Travail.EmplacementColonne, 0, 6)] = Liste->LargeurColonne(numero);
    colonnes::EcrireColonneCourante();
  }
  colonnes::RestaurerPositionColonnes();
}

void TListeRessources::GarderOrdreColonnes() {
  if (appliquant_ || TableCatalogueColonnes == nullptr) return;
  std::vector<std::string> ordre;
  // The columns are read by displayed rank, not by creation number, so the stored order is the one
  // the user sees.
  for (int rang = 1; rang <= Liste->NombreColonnes(); ++rang) ordre.push_back(Liste->Liste->NomColonne(Liste->Liste->NumeroColonneAuRang(rang)));
  colonnes::OrdonnerColonnesSelonListe(GenreListe(), ordre);
}

// The creation row exists outside consultation: for groups without a further condition, for
// teachers and rooms with the matching right, and for teachers only outside the presence weeks.
// Classes are never created from this list.
bool TListeRessources::AvecCreation() const {
  if (ModeConsultationListe()) return false;
  if (genreRessource_ == kGenreEnseignant) return !ModePresenceEnseignants() && reseau::DroitCreerEnseignants();
  // Groups need no right of their own.
  if (genreRessource_ == kGenreGroupe) return true;
  return genreRessource_ == kGenreSalle && reseau::DroitCreerSalles();
}

// Ends the creation chain by making the resource from the working copy. An empty name creates
// nothing and gives no message. After success the resource is extracted, sorted, marked and
// displayed, and the copy is emptied for the next creation; after a refusal the copy is kept, so
// the user can correct it. The chain ends with true in every case.
bool TListeRessources::TerminerCreation() {
  TypeRessource& copie = CopieDeTravail(genreRessource_);
  const std::string nom = TexteListe(copie.Nom, kLongueurNom);
  const std::string code = TexteListe(copie.Code, kLongueurCode);
  const bool enseignant = genreRessource_ == kGenreEnseignant;
  if (nom.empty()) return true;
  SauverPositionRessources();
  const bool cree = CreerRessource(static_cast<TypeGenreRessource>(genreRessource_), code, nom,
                                   enseignant ? TexteListe(copie.Prenom, kLongueurNom) : std::string(), 0, true);
  const bool groupe = genreRessource_ == kGenreGroupe;
  uint32_t relationCreee = 0;
  if (cree) {
    // Read at once, while the resource just created is still the current one: the extraction and
    // the sort that follow may move the cursor.
    const uint32_t nouvelle = XiNumeroCourant(TableRessources);
    // Comes before the sort and the refresh, which show extracted resources only; the new row
    // would otherwise be missing from the list.
    AjouterRessourceAExtraction(1);
    if (groupe) {
      SauverPositionRelationsRessources();
      if (ChercherRelationPropre(nouvelle)) relationCreee = XiNumeroCourant(TableRelationsRessources);
      RestaurerPositionRelationsRessources();
      TrierGroupes(0, false, false);
    } else if (enseignant) {
      TrierEnseignants(0, true, false);
    } else {
      TrierSalles(0, false, false);
    }
    MarquerBaseModifiee();
  }
  RestaurerPositionRessources();
  if (cree) {
    shell::RafraichirAffichageCourant(true, true, true, false);
    if (relationCreee != 0) {
      // The new group becomes the selection.
      Rafraichir(true);
      SelectionnerRelations({relationCreee});
      SelectionChangee();
    }
    copie = TypeRessource{};
  } else {
    if (Ecran.Bip) Ecran.Bip();
    // The typed values stay in the creation row.
    controls::OrzMessageDlg(true, TraduireCle(enseignant ? "EcrProfesseurRessourceExistante"
                                              : groupe   ? "EcrGroupeRessourceExistante"
                                                         : "EcrSalleRessourceExistante"),
                            std::string(), controls::GM_Information,
                            controls::mdbOk);
  }
  Liste->Liste->viewport()->update();
  return true;
}

// Gives the whole text of a cell and says in `tient` whether the column already shows it. It
// repeats the painter's steps, extractor then group adjustment, so the hint matches what is drawn.
// Columns count from 0 here and from 1 in the list's names, hence col + 1. Fixed rows and unknown
// columns answer an empty text that fits.
std::string TListeRessources::TexteCompletCellule(int col, int row, bool& tient) const {
  tient = true;
  const std::string id = Liste->NomColonneAffichee(col + 1);
  const Extraire extraire = ExtracteurDe(genreRessource_, id);
  if (!extraire || row < Liste->FixedRows()) return {};
  TexteCellule t;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  if (PositionnerLigne(row - Liste->FixedRows() + 1)) {
    t = extraire();
    if (genreRessource_ == kGenreGroupe) AjusterCelluleGroupe(id, t);
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  // A picture's meaning, when the cell shows only a picture.
  if (t.texte.empty() && !t.bulle.empty()) {
    const int largeur = QFontMetrics(Liste->Liste->font()).horizontalAdvance(platform::VersQString(t.bulle));
    tient = Liste->Liste->GetColWidths(col) - 4 >= largeur;
    return t.bulle;
  }
  // 16 pixels for a site's colour square, 18 for a picture.
  const int reserve = (t.carre >= 0 ? 16 : 0) + (t.image != ImageCellule::Aucune ? 18 : 0) + t.decalage;
  QFont police = Liste->Liste->font();
  // Bold and italic change the width of the text, so the measure has to use the style the cell is
  // painted with.
  police.setBold(t.gras);
  police.setItalic(t.italique);
  const int largeur = QFontMetrics(police).horizontalAdvance(platform::VersQString(t.texte));
  tient = Liste->Liste->GetColWidths(col) - 4 >= largeur + reserve;
  return t.texte;
}

// Watches the mouse on the list's viewport for the hints, the pointer's shape and the family menu.
// Nothing is consumed: the event always goes on to the base class, so the list still handles
// selection and sorting.
bool TListeRessources::eventFilter(QObject* objet, QEvent* e) {
  if (objet != Liste->Liste->viewport()) return QWidget::eventFilter(objet, e);
  if (e->type() == QEvent::MouseMove) {
    // A truncated cell shows its whole text as a hint.
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = Liste->Liste->CelluleSousSouris(p.x(), p.y());
    bool tient = true;
    const bool donnee = c.X >= 0 && c.Y >= Liste->FixedRows();
    const std::string colonne = donnee ? Liste->NomColonneAffichee(c.X + 1) : std::string();
    std::string texte = donnee ? TexteCompletCellule(c.X, c.Y, tient) : std::string();
    if (donnee) {
      // The period hours open their course detail: the pointer says so.
      const bool lien = colonne == "ColProfT1Periode" || colonne == "ColProfT2ThRealisePeriode" ||
                        colonne == "ColProfT3RealisePeriode";
      Liste->Liste->viewport()->setCursor(lien ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    if (EstColonnePresence(colonne)) {
      // Over a presence strip, the week under the pointer.
      const int semaine = controls::SemaineDePresenceEn(Liste->Liste->RectangleCellule(c.X, c.Y), p.x());
      texte = semaine > 0 ? TexteSemaine(semaine) : std::string();
      // A strip is a drawing and has no text to compare with the column's width, so the hint is
      // forced. Outside any week the text is empty and the hint is hidden by the test below.
      tient = false;
    }
    if (tient || texte.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(souris->globalPosition().toPoint(), platform::VersQString(texte), Liste->Liste->viewport());
  } else if (e->type() == QEvent::MouseButtonRelease) {
    // A left click on the family column's title opens the family menu of the rooms under it.
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    const controls::TListCoord c = Liste->Liste->CelluleSousSouris(p.x(), p.y());
    // Only the horizontal position is tested here; the title row is required by c.Y == 0 just
    // below. In presence mode the second title row therefore opens no menu.
    const std::string colonne = c.X >= 0 ? Liste->NomColonneAffichee(c.X + 1) : std::string();
    if (souris->button() == Qt::LeftButton && c.Y == 0 &&
        (colonne == "ColSalleFamille" || colonne == "ColProfFamille" || colonne == "ColClasseFamille") &&
        shell::FicheGlobales != nullptr) {
      const platform::TRect r = Liste->Liste->RectangleCellule(c.X, 0);
      const bool bulles = Liste->Liste->ShowHint;
      // The list's hints are suspended while the menu is open and put back to their former value,
      // which may have been off already.
      Liste->Liste->ShowHint = false;
      shell::FicheGlobales->AfficherMenuFamilles(GenreFamilleListe(genreRessource_), true,
                                                 Liste->Liste->viewport()->mapToGlobal(QPoint(r.Left, r.Bottom)));
      Liste->Liste->ShowHint = bulles;
      Liste->Liste->viewport()->update();
    }
  }
  return QWidget::eventFilter(objet, e);
}

void TListeRessources::MenuSelection(QPoint point) {
  const std::vector<CommandeSelection> commandes = CommandesSelectionCourantes();
  if (commandes.empty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("MenuSelectionListe"));
  for (const CommandeSelection& c : commandes) {
    QAction* action = menu.addAction(platform::VersQString(TraduireCle(c.Cle)));
    // A command without a permission test is shown disabled, like one whose test answers false.
    action->setEnabled(c.Permise && c.Permise());
    const auto executer = c.Executer;
    QObject::connect(action, &QAction::triggered, this, [executer] {
      if (executer) executer();
    });
  }
  menu.exec(Liste->Liste->viewport()->mapToGlobal(point));
}

// Makes the column under the sort cursor the screen criterion, then sorts and refreshes. A column
// that is not a valid criterion for this kind changes nothing: the former criterion stays in
// force.
void TListeRessources::TrierSelonCurseur() {
  if (placementCurseur_) return;
  const uint8_t critere = IndiceColonneDuGenre(genreRessource_, Liste->ColonneTriee(1));
  const GenreTri tri = GenreTriDe(genreRessource_);
  if (!CritereTriValide(tri, critere)) return;
  FixerCritereTriEcran(tri, critere);
  Trier(genreRessource_, 0, true, true);
}

// Opens the list of a kind and makes it the one the data area works with: the former list goes,
// the descriptor is filled, the shared hooks are pointed at this kind, and only then are the
// columns and the size set. A kind out of range does nothing.
void OuvrirListeRessources(QWidget* parent, int32_t genreRessource) {
  if (genreRessource < 0 || genreRessource >= kNombreGenresRessource) return;
  // The destructor closes the student panel and empties the slot before the new list registers
  // itself there. Deleting a null pointer is harmless, so the first opening needs no test.
  delete listesOuvertes[static_cast<size_t>(genreRessource)];
  auto* liste = new TListeRessources(parent, genreRessource);
  const shell::TypeGenreDonnees genre = liste->GenreDonnees();
  shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
  // Starts from an empty descriptor, so that no callback set by a former list of these data
  // survives.
  d = shell::TypeDescripteurListe{};
  d.Liste = liste;
  // These functions capture the kind and look the list up at each call. A captured pointer would
  // dangle once the list is closed, while the lookup answers null and the call does nothing.
  d.Configurer = [genreRessource] {
    if (auto* l = ListeRessourcesOuverte(genreRessource)) l->DefinirColonnes();
  };
  d.AppliquerColonnes = [genreRessource](int drapeau) {
    // Only flag 0 applies the catalogue; any other value is ignored by this list.
    if (auto* l = ListeRessourcesOuverte(genreRessource); l != nullptr && drapeau == 0) l->AppliquerCatalogue();
  };
  d.Dimensionner = [genreRessource] {
    if (auto* l = ListeRessourcesOuverte(genreRessource)) l->Dimensionner();
  };
  d.SauverSelection = [genreRessource](EnsembleCardinaux& ensemble) {
    auto* l = ListeRessourcesOuverte(genreRessource);
    if (l == nullptr) return;
    // Emptied after the list has been found: when no list is open, the caller's set is left as it
    // was.
    EnsembleVider(ensemble);
    for (uint32_t r : l->RelationsSelectionnees()) EnsembleAjouter(r, ensemble);
  };
  d.SelectionnerEnsemble = [genreRessource](const EnsembleCardinaux& ensemble) {
    if (auto* l = ListeRessourcesOuverte(genreRessource))
      l->SelectionnerRelations(std::vector<uint32_t>(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre));
  };
  d.Rafraichir = [genreRessource](bool garder) {
    if (auto* l = ListeRessourcesOuverte(genreRessource)) l->Rafraichir(garder);
  };
  d.Quitter = [genreRessource] {
    TListeRessources* l = ListeRessourcesOuverte(genreRessource);
    if (l == nullptr) return;
    // The slot is emptied first, so that callbacks arriving between here and the real destruction
    // find no list. deleteLater puts the destruction off until control returns to the event loop,
    // because this may run from one of the list's own events.
    listesOuvertes[static_cast<size_t>(genreRessource)] = nullptr;
    l->hide();
    l->deleteLater();
    GenreListeExtraction = -1;
    ServicesCadre.RelationsSelectionnees = nullptr;
  };
  GenreListeExtraction = genreRessource;
  // The unfolding flag exists twice, in the data area and in the extraction's
  // AffichageRessourcesLiees. The copy is made before the columns are defined, since the class
  // extractor reads it to choose bold.
  AffichageRessourcesLiees[genreRessource] = shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(genreRessource)] ? 1 : 0;
  // There is a single hook for all lists: the list opened last supplies the selection, and Quitter
  // removes it.
  ServicesCadre.RelationsSelectionnees = [genreRessource] {
    auto* l = ListeRessourcesOuverte(genreRessource);
    return l != nullptr ? l->RelationsSelectionnees() : std::vector<uint32_t>{};
  };
  liste->DefinirColonnes();
  liste->Dimensionner();
  liste->show();
}

// Switches the components shown under the groups or classes of the current kind. The flag is
// changed first, then the extraction is applied again, then the open list is refreshed with its
// selection kept. This order matters because the refresh counts its rows from the extraction and
// the flag. A kind outside either array's bounds is ignored.
void BasculerAffichageComposantes() {
  const int32_t genre = shell::ZoneDonnees.GenreRessourceListe;
  if (genre < 0 || genre >= static_cast<int32_t>(shell::ZoneDonnees.DrapeauxListes.size()) ||
      genre >= kNombreGenresRessource)
    return;
  // The presence weeks' editors sit over cells that the new rows move.
  controls::DetacherAffichagesDomaines();
  bool& composantes = shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(genre)];
  composantes = !composantes;
  // Keeps the second copy of the flag equal to the one just switched; the extraction and the class
  // extractor rely on this one.
  AffichageRessourcesLiees[genre] = composantes ? 1 : 0;
  if (genre == kGenreClasse || genre == kGenreGroupe) ReappliquerExtractionRessources(genre);
  if (TListeRessources* l = ListeRessourcesOuverte(genre)) l->Rafraichir(true);
}

}  // namespace velcor::ecrans
