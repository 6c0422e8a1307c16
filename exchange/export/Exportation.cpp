/*
 * Turns the catalogue's shared state (fields, positions, format settings) into output. The column
 * and format operations write straight into the catalogue, then go through Modifie, which rebuilds
 * the preview by a limited run. Preview, file and clipboard thus share one path, Exporter: it sets
 * up the exporter of the data type, hooks a row walk into its callbacks, prepares the columns and
 * runs it. The catalogue must exist before a TExportation is built. Position 0 means a field is
 * not chosen; chosen fields hold 1 to n without gaps.
 */
#include "exchange/export/Exportation.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <tuple>

#include "accounting/TableServices.h"
#include "controls/Progression.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/ServicesRessources.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EtatExport.h"
#include "exchange/export/ParcoursExport.h"
#include "exchange/export/ValeursExport.h"
#include "platform/core/Format.h"
#include "kernel/Traduction.h"
#include "platform/ui/Fenetres.h"

namespace velcor::echange {

namespace {

constexpr int32_t E = kSensExportation;
constexpr size_t kLongueurLignePrevisualisation = 2500;
constexpr int32_t kLignesPrevisualisation = 30;

// The data types each exporter serves: subjects, teachers, groupings, classes, rooms, courses,
// the four teaching-service types, students.
int32_t RangExportateur(int32_t numero) {
  // The four service types share exporter 6, so what one of them sets on it stays until the next
  // run sets it again. -1 means the type has no exporter.
  switch (numero) {
    case kDonneeMatieres: return 0;
    case kDonneeEnseignants: return 1;
    case kDonneeRegroupements: return 2;
    case kDonneeDiplomes: return 3;
    case kDonneeSalles: return 4;
    case kDonneeCours: return 5;
    case kDonneeServicesProfs:
    case kDonneeServicesClasses:
    case kDonneeServicesSalles:
    case kDonneeServicesMatieres: return 6;
    case kDonneeEleves: return 7;
    default: return -1;
  }
}

bool FinitPar(const std::string& nom, const std::string& fin) {
  if (nom.size() < fin.size()) return false;
  // The comparison ignores case. The casts matter because toupper is undefined for a negative
  // char, which an accented letter can be.
  return std::equal(fin.begin(), fin.end(), nom.end() - static_cast<std::ptrdiff_t>(fin.size()),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b)); });
}

TListeDonneesImportExportTS& L() { return *ListeImportExport; }

// The duration columns of each data type: numeric (kind 4) in decimal hours, so that a dBASE
// table gets a numeric field with a decimal point, text otherwise.
bool ChampDuree(int32_t donnee, int32_t numero) {
  const auto dans = [numero](std::initializer_list<std::pair<int32_t, int32_t>> plages) {
    for (const auto& [de, a] : plages) {
      if (numero >= de && numero <= a) return true;
    }
    return false;
  };
  switch (donnee) {
    case kDonneeMatieres: return dans({{5, 5}, {7, 7}});
    case kDonneeEnseignants: return dans({{5, 9}, {13, 14}, {100, 103}});
    case kDonneeRegroupements: return numero == 4;
    case kDonneeDiplomes: return dans({{6, 7}, {10, 10}});
    case kDonneeSalles: return numero == 7;
    case kDonneeCours: return dans({{2, 3}});
    // The sub-fields of the first family and the first of the second fall in this range too.
    case kDonneeServicesProfs: return dans({{6, 10}, {12, 13}, {25856, 26112}});
    case kDonneeServicesClasses:
    case kDonneeServicesMatieres: return dans({{7, 12}});
    case kDonneeServicesSalles: return dans({{7, 9}});
    default: return false;
  }
}

void InitialiserTypesChampsSelonFormat(TDonneeImportExport& donnee) {
  // The kind is written in both cases, not just for decimal hours: a field left at 4 by an earlier
  // run would otherwise stay numeric after the option is turned off.
  const int32_t genre = L().DureesEnDecimal ? 4 : kGenreTexte;
  ParcourirChampsPositions(donnee, E, kChampsActifs, true, 0, -1, [&](TChampImportExport& c) {
    if (ChampDuree(donnee.Numero, c.Numero)) c.Genre = genre;
    return false;
  });
}

// What a copy of a shown list changes in the one catalogue, taken at its start and put back at its
// end: the format's settings and, for every field of every data type, whether it is offered, its
// positions, caption, heading and kind.
class SauvegardeCatalogue {
 public:
  // Fields are remembered by address, so none may be destroyed or rebuilt while this object lives:
  // the destructor writes through those pointers.
  SauvegardeCatalogue() : reglages_(Reglages(L())) {
    for (const auto& d : L().Donnees)
      ParcourirChamps(*d, [this](TChampImportExport& c) {
        champs_.push_back({&c, {c.Actif[0], c.Actif[1]}, {}, c.Intitule, c.Libelle, c.Genre});
        std::copy(&c.Positions[0][0], &c.Positions[0][0] + 2 * kNombreEmplacementsMax, &champs_.back().Positions[0][0]);
        return false;
      });
  }
  ~SauvegardeCatalogue() {
    for (Champ& c : champs_) {
      std::copy(c.Actif, c.Actif + 2, c.Ici->Actif);
      std::copy(&c.Positions[0][0], &c.Positions[0][0] + 2 * kNombreEmplacementsMax, &c.Ici->Positions[0][0]);
      c.Ici->Intitule = std::move(c.Intitule);
      c.Ici->Libelle = std::move(c.Libelle);
      c.Ici->Genre = c.Genre;
    }
    TListeDonneesImportExportTS& l = L();
    // The order here must match Reglages exactly. The eleven values share one type, so two swapped
    // members would still compile and silently exchange two settings.
    std::tie(l.AvecEntete, l.Type, l.Separateur, l.DureesEnDecimal, l.NomsComplets, l.DiplomeSeulement, l.CoursDeployes,
             l.CoursParSeance, l.FormatNomsProfs, l.ExportToutesFamilles, l.ExportCapValley) = reglages_;
  }
  SauvegardeCatalogue(const SauvegardeCatalogue&) = delete;
  SauvegardeCatalogue& operator=(const SauvegardeCatalogue&) = delete;

 private:
  using TReglages = std::tuple<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t>;
  static TReglages Reglages(const TListeDonneesImportExportTS& l) {
    return {l.AvecEntete, l.Type, l.Separateur, l.DureesEnDecimal, l.NomsComplets, l.DiplomeSeulement, l.CoursDeployes,
            l.CoursParSeance, l.FormatNomsProfs, l.ExportToutesFamilles, l.ExportCapValley};
  }
  struct Champ {
    TChampImportExport* Ici;
    uint8_t Actif[2];
    int32_t Positions[2][kNombreEmplacementsMax];
    std::string Intitule, Libelle;
    int32_t Genre;
  };
  TReglages reglages_;
  std::vector<Champ> champs_;
};

}  // namespace

namespace {

struct SousChampsFamille {
  TChampImportExport* Groupe;
  std::string Famille;
  int32_t Rang = 0;
};

// Called once per sub-family of the family being walked, with the caller's SousChampsFamille as
// its data. It reads the current sub-family, so it depends on the walk's position.
bool AjouterSousChampFamille(void* donnees) {
  auto& f = *static_cast<SousChampsFamille*>(donnees);
  const std::string sousFamille = NomSousFamilleCourante();
  // The group's number fills the high part and the rank the low byte: group 101 gives 101 * 256 =
  // 25856, then 25857 and so on. A rank of 256 would reach the first number of group 102, and
  // ChampDuree tests these same numbers.
  const int32_t numero = f.Groupe->Numero * 256 + f.Rang++;
  AjouterSousChampExport(*f.Groupe, numero, false, platform::Format("%s/%s", {f.Famille, sousFamille}), sousFamille,
                         platform::Format("%s (%s)", {sousFamille, f.Famille}), kGenreTexte, false,
                         RoutineValeurExport(kDonneeServicesProfs, numero), 10, {0});
  return false;
}

}  // namespace

void DefinirChampsFamillesExportServicesProfs() {
  TDonneeImportExport* d = L().DonneeParNumero(kDonneeServicesProfs);
  if (d == nullptr) return;
  const uint8_t reglage = ReglagesServices.DureesParFamille;
  for (int32_t n = kPremierGroupeFamille; n < kPremierGroupeFamille + kNombreGroupesFamille; ++n) {
    TChampImportExport* groupe = nullptr;
    for (const auto& c : d->Champs)
      if (c->Numero == n) groupe = c.get();
    if (groupe == nullptr) continue;
    // Emptied before anything is decided, so that calling this again after the setting or the
    // families change does not pile new sub-columns onto the former ones.
    ViderChamps(*groupe);
    bool existe = false;
    if (reglage == 1 || reglage == 2) {
      SauverPositionFamilles();
      // Group 101 stands for the family of rank 1, group 120 for rank 20. Moving to the family
      // changes the current one, hence the save before and the restore after, even when the rank
      // does not exist.
      if (AllerAFamilleDeRang(n - 100, reglage == 1 ? kFamilleMatieres : kFamilleClasses)) {
        existe = true;
        SousChampsFamille f{groupe, NomFamilleCourante()};
        groupe->Libelle = f.Famille;
        ParcourirSousFamillesDeFamille(AjouterSousChampFamille, &f, true);
      }
      RestaurerPositionFamilles();
    }
    FixerActif(*groupe, E, existe);
  }
}

void NommerDureesPlacees(bool libelles) {
  const bool feries = ReglageServicesActif(ReglageServices::JoursFeries);
  // The placed durations are column 7 for subjects and classes but column 8 for teachers. A type
  // or column absent from the catalogue is passed over.
  for (const auto& [donnee, numero] : {std::pair{kDonneeServicesMatieres, 7}, {kDonneeServicesProfs, 8}, {kDonneeServicesClasses, 7}}) {
    if (TDonneeImportExport* d = L().DonneeParNumero(donnee)) {
      if (TChampImportExport* c = ChampParNumero(*d, numero)) {
        if (libelles) c->Libelle = TraduireCle(feries ? "SupConstPlacesOuvres" : "SupConstPlac\xE9s2");
        c->Intitule = TraduireCle(feries ? "SupImportExportPlacesOuvresC" : "SupImportExportPlacesC");
      }
    }
  }
}

TExportation::TExportation() {
  for (int32_t i = 0; i < 8; ++i) exportateurs_.push_back(std::make_unique<TOrzFichierExport>());
  for (const auto& d : L().Donnees) {
    // Types without an exporter here are left as they are. The catalogue receives bare pointers;
    // ownership stays with exportateurs_.
    const int32_t r = RangExportateur(d->Numero);
    if (r >= 0) d->Exportateur = exportateurs_[static_cast<size_t>(r)].get();
  }
  // Students are exported only when the base manages them one by one.
  if (TDonneeImportExport* eleves = L().DonneeParNumero(kDonneeEleves)) eleves->FixerDisponible(E, GestionParEleves());
}

// A destructor's body runs before the members are destroyed, so the catalogue is told to forget
// its components while the exporters still exist.
TExportation::~TExportation() { L().OublierComposants(); }

TOrzFichierExport& TExportation::ExportateurDe(int32_t numero) {
  // A type with no exporter gets the first one instead of an index of -1.
  return *exportateurs_[static_cast<size_t>(std::max(0, RangExportateur(numero)))];
}

bool TExportation::ChoisirDonnee(int32_t numero) {
  donnee_ = L().DonneeEstDisponible(E, numero) ? L().DonneeParNumero(numero) : nullptr;
  if (donnee_ == nullptr) return false;
  if (numero == kDonneeCours) {
    // Course fields 20 and 22 are offered only while the ExportCapValley option is set, so their
    // state is refreshed at each selection, before the preview reads the columns.
    for (int32_t n : {20, 22}) {
      if (TChampImportExport* c = ChampParNumero(*donnee_, n)) FixerActif(*c, E, L().ExportCapValley != 0);
    }
  }
  Previsualiser();
  return true;
}

int32_t TExportation::NombreDisponibles() const { return donnee_ ? donnee_->NombreChampsNonPositionnes(E, 0) : 0; }
int32_t TExportation::NombreChoisis() const { return donnee_ ? donnee_->NombreChampsPositionnes(E, 0) : 0; }

std::string TExportation::LibelleDisponible(int32_t n) const {
  // List rows count from 0 and catalogue ranks from 1, hence the + 1 here and in the other methods
  // that take a row.
  const TChampImportExport* c = donnee_ ? donnee_->ChampNonPositionne(E, 0, n + 1) : nullptr;
  return c ? c->Libelle : std::string();
}

std::string TExportation::LibelleChoisi(int32_t n) const {
  const TChampImportExport* c = donnee_ ? donnee_->ChampEnPosition(E, 0, n + 1) : nullptr;
  return c ? c->Libelle : "???";
}

void TExportation::Modifie() {
  FormatModifie = true;
  Previsualiser();
}

void TExportation::Ajouter(int32_t disponible) {
  TChampImportExport* c = donnee_ ? donnee_->ChampNonPositionne(E, 0, disponible + 1) : nullptr;
  if (c == nullptr) return;
  FixerPosition(*c, E, 0, donnee_->PositionMax(E, 0) + 1);
  Modifie();
}

void TExportation::Supprimer(int32_t choisi) {
  TChampImportExport* c = donnee_ ? donnee_->ChampEnPosition(E, 0, choisi + 1) : nullptr;
  if (c == nullptr) return;
  FixerPosition(*c, E, 0, 0);
  donnee_->NormaliserPositions(E, 0);  // the later columns move up
  Modifie();
}

void TExportation::Tous() {
  if (donnee_ == nullptr) return;
  int32_t p = 0;
  // Fields already chosen are renumbered as well, so the result follows the order of the walk and
  // the user's own order is lost.
  ParcourirChampsSens(*donnee_, E, kChampsActifs, true, [&](TChampImportExport& c) {
    FixerPosition(c, E, 0, ++p);
    return false;
  });
  Modifie();
}

void TExportation::Aucun() {
  if (donnee_ == nullptr) return;
  ParcourirChampsSens(*donnee_, E, kChampsActifs, true, [](TChampImportExport& c) {
    FixerPosition(c, E, 0, 0);
    return false;
  });
  Modifie();
}

void TExportation::Monter(int32_t choisi) {
  // Row 0 is already at the top. Otherwise row 2, at position 3, trades places with position 2;
  // both fields are looked up before either moves, since in between two fields hold the same
  // position.
  if (donnee_ == nullptr || choisi < 1) return;
  TChampImportExport* a = donnee_->ChampEnPosition(E, 0, choisi + 1);
  TChampImportExport* b = donnee_->ChampEnPosition(E, 0, choisi);
  if (a == nullptr || b == nullptr) return;
  FixerPosition(*a, E, 0, choisi);
  FixerPosition(*b, E, 0, choisi + 1);
  Modifie();
}

void TExportation::Descendre(int32_t choisi) {
  // Moving a row down is moving the next one up. The last row stays put, and so does a row of -1,
  // which becomes Monter(0).
  if (choisi + 1 < NombreChoisis()) Monter(choisi + 1);
}

void TExportation::FixerType(uint8_t type) {
  if (type == L().Type) return;
  L().Type = type;
  // A name ending in the other format's extension loses it: "LISTE.TXT" becomes "LISTE" on a
  // change to dBASE (type 0). Both extensions are four characters long.
  if ((type == 0 && FinitPar(NomFichierExport, ".TXT")) || (type != 0 && FinitPar(NomFichierExport, ".DBF"))) {
    NomFichierExport.resize(NomFichierExport.size() - 4);
  }
  Modifie();
}

void TExportation::FixerSeparateur(uint8_t choix, const std::string& autre) {
  // A non-zero choice is itself the character code, 44 for a comma. With 0 the first byte of the
  // text is taken, and empty text stores 0, which Exporter reads as no separator.
  L().Separateur = choix != 0 ? choix : autre.empty() ? 0 : static_cast<uint8_t>(autre[0]);
  Modifie();
}

void TExportation::FixerOption(uint8_t& option, bool valeur) {
  option = valeur ? 1 : 0;
  Modifie();
}

void TExportation::FixerToutVisualiser(bool tout) {
  toutVisualiser_ = tout;
  Previsualiser();
}

std::string TExportation::NomDestination(const std::string& choisi) const {
  const std::string extension = L().Type == 0 ? ".DBF" : ".TXT";
  std::string nom = choisi;
  if (!FinitPar(nom, extension)) return nom + extension;
  nom.replace(nom.size() - 4, 4, extension);
  return nom;
}

void TExportation::Previsualiser() {
  // Cleared here too because Exporter returns before its own clearing when no column is chosen,
  // and the former preview would remain. A limit of 0 asks for the whole list.
  lignes_.clear();
  if (donnee_ != nullptr) Exporter(1, toutVisualiser_ ? 0 : kLignesPrevisualisation);
}

ResultatExportation TExportation::CopierListeAffichee(int32_t numero, const std::vector<std::string>& colonnes,
                                                     int32_t deployes) {
  if (!L().DonneeEstDisponible(E, numero)) return ResultatExportation::Annule;
  // Must come before the first change below. Its destructor puts the catalogue back after the run,
  // on return.
  const SauvegardeCatalogue sauvegarde;
  TDonneeImportExport* const avant = donnee_;
  donnee_ = L().DonneeParNumero(numero);
  donnee_->RetablirPositions(false);
  NommerDureesPlacees(false);
  int32_t position = 0;
  for (const std::string& nom : colonnes) {
    TChampImportExport* c = ChampParNom(*donnee_, nom);
    // Skipped names use up no position: for a known, an unknown and another known name, the two
    // known ones get 1 and 2. The last test makes a repeated name count once, at its first place.
    if (c == nullptr || c->Utilisable[E] == 0 || EstPositionne(*c, E, 0)) continue;
    FixerActif(*c, E, true);
    FixerPosition(*c, E, 0, ++position);
  }
  L().AvecEntete = 1;
  L().Type = 2;
  L().Separateur = '\t';
  if (deployes >= 0) L().CoursDeployes = static_cast<uint8_t>(deployes);
  const ResultatExportation r = Exporter(2, 0);
  // The selection is not part of the saved catalogue state, so it is put back by hand. The preview
  // lines need nothing, as a clipboard run does not touch them.
  donnee_ = avant;
  return r;
}

ResultatExportation TExportation::Exporter(uint8_t destination, int32_t limite) {
  if (donnee_ == nullptr || NombreChoisis() == 0) return ResultatExportation::Annule;
  TOrzFichierExport& e = ExportateurDe(donnee_->Numero);
  e.FixerDestination(destination);
  // Only a file can be real dBASE. The preview of that format is written as text, with the heading
  // line forced below so that the column names show.
  e.FormatFichier = destination == 0 && L().Type == 0 ? 1 : 0;
  std::string separateur;
  if (L().Type == 2 && L().Separateur != 0) separateur = std::string(1, static_cast<char>(L().Separateur));
  if (destination == 1 && separateur == "\t") separateur = "->";
  e.FixerSeparateur(separateur);
  e.FixerEntete(L().AvecEntete != 0 || (destination == 1 && L().Type == 0));
  if (destination == 2) e.PressePapier = PressePapier != nullptr ? PressePapier : e.PressePapier;
  if (destination == 0) {
    e.FixerNomFichier(NomFichierExport);
    // With no Remplacer set, an existing file counts as refused. The question comes before the
    // walk starts, so a refusal leaves the tables where they were.
    if (std::filesystem::exists(NomFichierExport) && !(Remplacer && Remplacer(NomFichierExport))) {
      return ResultatExportation::Annule;
    }
  }
  // The walk of the type, the preview lines kept as the rows pass.
  const TParcoursExport parcours =
      ParcoursExport(donnee_->Numero, L().ExportToutesFamilles != 0, L().CoursDeployes != 0);
  if (!parcours.Premier) return ResultatExportation::Annule;
  if (destination == 1) lignes_.clear();
  const auto garder = [this, destination](const std::string& ligne) {
    if (destination == 1) lignes_.push_back(ligne.substr(0, kLongueurLignePrevisualisation));
  };
  // A whole run (the full preview too) shows its advance in the progress window.
  struct Progression {
    bool Affichee = false;
    int32_t Maximum = 0;
    ~Progression() {
      // Closes the window however the run ends, but only if this run opened it.
      if (Affichee) controls::FermerProgression();
    }
  } progression;
  // A progress window already open belongs to someone else and is left alone; without a graphical
  // application none is shown.
  if (limite == 0 && controls::ProgressionCourante() == nullptr && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    progression.Affichee = true;
    progression.Maximum = parcours.Maximum ? parcours.Maximum() : 0;
    controls::AfficherProgression(platform::FenetrePrincipale(),
                                  TraduireCle(destination == 1 ? "SupConstTraitement_en_cours_...7" : "EcrExportExportEnCours"));
  }
  e.SurSauverPointeurs = [](TOrzFichierExport&) { SauverPositionsTables(); };
  e.SurRestaurerPointeurs = [](TOrzFichierExport&) { RestaurerPositionsTables(); };
  e.SurAccederAuPremier = [&](TOrzFichierExport& x) {
    if (x.Entete()) garder(x.EnteteTexte());
    EtatExport.CompteurProgression = 0;
    return parcours.Premier();
  };
  e.SurAvancer = [&](TOrzFichierExport& x) {
    // The line is kept before the walk advances, because its text is that of the row just written.
    garder(x.LigneTexte());
    ++EtatExport.CompteurProgression;
    // The bar moves every 64 lines: a move per line cost as much as the line.
    if (progression.Affichee && EtatExport.CompteurProgression % 64 == 0)
      controls::MettreAJourProgression(std::string(), EtatExport.CompteurProgression, progression.Maximum, false);
    return parcours.Suivant();
  };
  // The order matters: kinds are settled on the fields first, the exporter's columns are prepared
  // from them next, and only then can the decimals be set on those columns, which count from 1.
  InitialiserTypesChampsSelonFormat(*donnee_);
  donnee_->PreparerColonnes(E, -1, {}, 10);
  // Decimal hours keep their hundredths in a numeric dBASE field.
  for (int32_t i = 1; i <= e.NombreColonnes(); ++i) {
    if (e.Colonne(i).Genre == 4) e.Colonne(i).Decimales = 2;
  }
  EtatExport.NumeroLigne = 0;
  // A new generation makes the columns gather their line data afresh instead of reusing what the
  // previous run left.
  NouvelleLigneExport();
  struct EnCours {
    EnCours() { EtatExport.EnCours = true; }
    ~EnCours() { EtatExport.EnCours = false; }
  };
  {
    const EnCours enCours;
    e.ExporterFichier(0, limite);
  }
  // These two callbacks refer to locals of this call, while the exporter outlives it, so they must
  // not stay attached. The two position callbacks capture nothing and may remain.
  e.SurAccederAuPremier = nullptr;
  e.SurAvancer = nullptr;
  return e.CodeErreur == kImportExportErreurFichier ? ResultatExportation::NonEcrit : ResultatExportation::Termine;
}

}  // namespace velcor::echange
