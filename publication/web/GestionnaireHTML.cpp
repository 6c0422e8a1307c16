/*
 * Publishes timetables as web files and keeps them up to date: each report page yields a GIF image
 * and its page, and each resource and period one XML parameter file listing the images.
 * `PublierPages` hands the report a callback, `TraiterPage`, which opens the stream of one page
 * and writes out the previous one, so calls must follow page order; the kind's index pages come
 * last. The XML is what later work relies on: scans find the published timetables through it,
 * deletion reads its image list and `Regenerer` rebuilds the report from its options. A timetable
 * is stale when its weeks meet the resource's `DomaineModifie`.
 */
#include "publication/web/GestionnaireHTML.h"

#include <QDomDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/engine/OptionsImpression.h"
#include "reports/engine/Proprietes.h"
#include "reports/engine/SauvegardeurXML.h"
#include "reports/grid/SupImpression.h"
#include "publication/web/RapportEmploiHTML.h"
#include "shell/VersionProduit.h"

namespace velcor::publication {

namespace fs = std::filesystem;

namespace {

// Reads in binary so that the bytes reach the XML parser unchanged. An empty text is not a failure
// by itself: `ok` alone tells an unreadable file from an empty one.
std::string Lire(const std::string& chemin, bool& ok) {
  std::ifstream f(CheminSysteme(chemin), std::ios::binary);
  ok = static_cast<bool>(f);
  std::ostringstream s;
  if (ok) s << f.rdbuf();
  return s.str();
}

// The error code form keeps a file that is already gone, or cannot be removed, from stopping the
// caller with an exception.
void Supprimer(const std::string& chemin) {
  std::error_code e;
  fs::remove(CheminSysteme(chemin), e);
}

std::string Majuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The weeks a published period covers: its weeks, or the weeks of its months.
TypeDomaineHebdomadaire SemainesPubliees(const TypeDomaineHebdomadaire& semaines, TypeEnsembleMois mois) {
  // Weeks take precedence over months. With neither, the empty domain is returned, which meets no
  // modified week.
  if (!semaines.EstVide() || mois == 0) return semaines;
  TypeDomaineHebdomadaire d{};
  TMethodesDomaine::DomaineDesMois(mois, d, ParametresDeLaBase().PremiereDate());
  return d;
}

std::string VersionPoints() {
  const TypeVersion v = shell::VersionProduit();
  return std::to_string(v.Majeure) + "." + std::to_string(v.Mineure) + "." + std::to_string(v.Release) + "." +
         std::to_string(v.Build);
}

std::string Arbre(const std::function<void(rapports::TProprietes&)>& ecrire) {
  rapports::TProprietes arbre;
  ecrire(arbre);
  return rapports::TSauvegardeurXML::TexteXML(arbre);
}

}  // namespace

// Null until the first `ScannerParametresPublies`, and replaced by each later one, so pointers to
// its records do not survive a new scan.
std::unique_ptr<TTableEmploisPublies> TableParametresPublies;

TGestionnaireHTML::~TGestionnaireHTML() { Terminer(); }

// Writes the page held in memory to its GIF. It runs at the start of the next `TraiterPage` or at
// destruction, because the report fills the stream only after the callback has returned. Resetting
// the stream makes a second call harmless.
void TGestionnaireHTML::Terminer() {
  if (flux_) {
    const auto o = flux_->Octets();
    std::ofstream f(CheminSysteme(cheminGif_), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    flux_.reset();
  }
}

// The readers go by position, not by tag name: `ParametrePublication` must stay the second child
// of the root, the GIF list the third, and the three option trees in this order. A missing option
// set therefore still writes its empty element.
std::string TGestionnaireHTML::ParametresXML(const TypeParametresEmploi& p, const std::vector<std::string>& images) {
  std::string x = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone =\"yes\"?>"
                  "<!-- Emploi du temps publi\xE9 par Velcor, tous droits r\xE9serv\xE9s -->"
                  "<Document><Tessaly Version=\"" + VersionPoints() + "\"/><ParametrePublication><Rapport>";
  if (p.OptionsRapport) x += Arbre([&](rapports::TProprietes& a) { p.OptionsRapport->EcrireProprietes(a); });
  x += "</Rapport><Imprimable>";
  if (p.OptionsImprimable) x += Arbre([&](rapports::TProprietes& a) { p.OptionsImprimable->EcrireProprietes(a); });
  x += "</Imprimable><Grille>";
  if (p.OptionsEmploi) x += Arbre([&](rapports::TProprietes& a) { p.OptionsEmploi->EcrireProprietes(a); });
  x += "</Grille></ParametrePublication><ListeFichierGIF>";
  for (const std::string& i : images) x += "<FichierGIF nom=\"" + i + "\"/>";
  return x + "</ListeFichierGIF></Document>";
}

std::vector<std::string> ImagesDesParametres(const std::string& xml) {
  std::vector<std::string> noms;
  QDomDocument document;
  if (!document.setContent(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())))) return noms;
  const QDomNodeList enfants = document.documentElement().childNodes();
  // The image list is the third child of the root; a document with fewer, like one that does not
  // parse, gives an empty list and so nothing to delete.
  if (enfants.size() < 3) return noms;
  const QDomNodeList images = enfants.at(2).childNodes();
  for (int i = 0; i < images.size(); ++i)
    noms.push_back(images.at(i).toElement().attribute(QStringLiteral("nom")).toStdString());
  return noms;
}

void TGestionnaireHTML::SupprimerFichiersListes(uint8_t genre, const std::string& nomParametres,
                                               const std::string& xml) const {
  const std::optional<TypeNomPublie> propre = LireNomPublie(nomParametres);
  // A parameter file whose name does not follow the publication's scheme gives no reference to
  // compare images with, so nothing is deleted.
  if (!propre) return;
  const std::string dossier = DossierGenre(NomFichierRacine, genre) + "\\";
  for (const std::string& nom : ImagesDesParametres(xml)) {
    // Only an image of this timetable's own resource: its letter, its number, the scheme's length.
    const std::optional<TypeNomPublie> lu = LireNomPublie(nom + ".gif");
    // The name must come back unchanged from `LireNomPublie`, which excludes anything beyond a
    // plain published name, and share its first eleven characters with the parameter file.
    if (!lu || lu->Radical != nom || nom.compare(0, 11, propre->Radical, 0, 11) != 0) continue;
    Supprimer(dossier + nom + ".gif");
    Supprimer(dossier + nom + NomFichierRacine.Extension());
  }
}

void TGestionnaireHTML::SupprimerEmploiPublie(uint8_t genre, const std::string& cheminParametres) const {
  bool ok = false;
  const std::string xml = Lire(cheminParametres, ok);
  // Stops before any deletion: without the image list, removing the XML would leave its images
  // with nothing to name them.
  if (!ok) throw fs::filesystem_error("parametres", CheminSysteme(cheminParametres), std::make_error_code(std::errc::io_error));
  const size_t s = cheminParametres.find_last_of("\\/");
  SupprimerFichiersListes(genre, s == std::string::npos ? cheminParametres : cheminParametres.substr(s + 1), xml);
  Supprimer(cheminParametres);
  // Cuts the last 18 characters, ".xml" included, and adds the page extension to reach one more
  // page to delete. A path of 18 characters or fewer would leave no name.
  if (cheminParametres.size() > 18)
    Supprimer(cheminParametres.substr(0, cheminParametres.size() - 18) + NomFichierRacine.Extension());
}

void TGestionnaireHTML::ProduirePages(uint8_t genre) const { TProducteurPagesHTML(genre, NomFichierRacine).Produire(); }

// Prepares the files of one page and hands back in `flux` the stream to draw it into. When the
// page has no resource, or one of a kind that is not published, it returns early and leaves `flux`
// as it came.
void TGestionnaireHTML::TraiterPage(rapports::TRapport&, int32_t page, platform::TStream*& flux) {
  Terminer();
  // A page number of zero or less only closes the last image and empties the list.
  if (page <= 0) {
    ImagesRessource.clear();
    return;
  }
  const std::vector<uint32_t> ressources = source_.RessourcesDePage ? source_.RessourcesDePage(static_cast<uint32_t>(page))
                                                                     : std::vector<uint32_t>{};
  if (ressources.empty() || TableRessources == nullptr) return;
  const uint32_t ressource = ressources.front();
  XiSauverPosition(TableRessources);
  // Puts the table's cursor back on every way out, the early returns and the exceptions included.
  struct Restaurer {
    ~Restaurer() { XiRestaurerPosition(TableRessources); }
  } restaurer;
  if (!XiAllerA(TableRessources, ressource)) return;
  const int genreRessource = TableRessources->Genre;
  const int genre = GenrePublie(genreRessource);
  const char lettre = LettreGenre(genreRessource);
  if (genre < 0 || lettre == 0) return;
  const int32_t numero = TableRessources->Numero;
  // The page's period code: its first grid's month, or its first grid's weeks.
  TypeEnsembleMois moisPage = 0;
  TypeDomaineHebdomadaire semainesPage{};
  if (source_.ParMois) {
    const std::vector<uint8_t> mois = source_.MoisDePage ? source_.MoisDePage(static_cast<uint32_t>(page)) : std::vector<uint8_t>{};
    // Turns the month number into a set of one month by setting its bit: month 3 gives 8.
    if (!mois.empty()) moisPage = static_cast<TypeEnsembleMois>(1u << mois.front());
  } else if (source_.DomainesDePage) {
    const std::vector<TypeDomaineHebdomadaire> d = source_.DomainesDePage(static_cast<uint32_t>(page));
    if (!d.empty()) semainesPage = d.front();
  }
  // The image is named after this page's own period, the parameter file below after the whole
  // publication's. A resource spread over two pages with different first weeks thus gets two
  // images and a single XML listing both.
  const std::string image = NomPublie(lettre, numero, source_.ParMois, semainesPage, moisPage);
  const bool parMoisParametres = parametres_.Semaines.EstVide() && parametres_.Mois != 0;
  const std::string parametres = NomPublie(lettre, numero, parMoisParametres, parametres_.Semaines, parametres_.Mois);
  const std::string dossier = DossierGenre(NomFichierRacine, genre);
  const std::string cheminParametres = dossier + "\\" + parametres + ".xml";
  // Pages of one resource must arrive in a row. Coming back to an earlier resource would start a
  // new list and delete the images just published for it, since its XML already names them.
  if (ressource == DerniereRessource) {
    ImagesRessource.push_back(image);
  } else {
    ImagesRessource = {image};
    // Months are turned into weeks first, because the follow-up is kept in weeks and
    // `ScannerParametres` compares it that way.
    ModifierDomaineModifieRessource(false, SemainesPubliees(parametres_.Semaines, parametres_.Mois));
    // An earlier publication of the same resource and period: its images go first.
    bool ok = false;
    const std::string ancien = Lire(cheminParametres, ok);
    if (ok) SupprimerFichiersListes(static_cast<uint8_t>(genre), parametres + ".xml", ancien);
  }
  // The folder is made once per kind in a run.
  if (dossier != dossierFait_) {
    std::error_code e;
    fs::create_directories(CheminSysteme(dossier), e);
    if (!fs::is_directory(CheminSysteme(dossier), e))
      throw rapports::EExceptionImpressionAnnoncee(
          TraduireFormat("SupGestImpHtmlProblemeRepertoire", {NomFichierRacine.Repertoire()}));
    // Remembered only once the folder is known to exist, so a failure does not make the next page
    // skip the check.
    dossierFait_ = dossier;
  }
  DerniereRessource = ressource;
  // Rewritten at each page with the images so far, so that a run cut short still leaves a list
  // from which a later publication can delete them.
  if (!EcrireFichierTexte(cheminParametres, ParametresXML(parametres_, ImagesRessource)))
    throw fs::filesystem_error("parametres", CheminSysteme(cheminParametres), std::make_error_code(std::errc::io_error));
  cheminGif_ = dossier + "\\" + image + ".gif";
  flux_ = std::make_unique<platform::TMemoryStream>();
  // The caller borrows the stream; `flux_` owns it and the pointer dies at the next `Terminer`.
  flux = flux_.get();
  const std::vector<uint32_t> entrees = source_.EntreesDePage ? source_.EntreesDePage(static_cast<uint32_t>(page))
                                                               : std::vector<uint32_t>{};
  const std::string renvois = source_.TableRenvoisHTML && !entrees.empty() ? source_.TableRenvoisHTML(entrees, false) : "";
  // The page refers to the GIF by its bare name, both being in the same folder. It is written
  // before the image itself, whose bytes reach the disk at the next `Terminer`.
  TProducteurPagesHTML(static_cast<uint8_t>(genre), NomFichierRacine)
      .EcrirePageImage(dossier + "\\" + image + NomFichierRacine.Extension(), image + ".gif", renvois);
}

namespace {

// The parameter files of a kind folder, with their stale flag.
int32_t ScannerParametres(const TNomFichierCompletHTML& racine, uint8_t genre, TTableEmploisPublies& table,
                          bool libelles = true) {
  const int32_t n = ScannerDossierPublie(racine, genre, ".xml", table, libelles);
  for (const TypeEmploiPublie& e : table.Elements()) {
    // A resource no longer in the table gives null here, and its timetable then counts as up to
    // date.
    const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, static_cast<uint32_t>(e.Ressource)));
    auto& m = const_cast<TypeEmploiPublie&>(e);
    // One shared week is enough: weeks 10 to 12 published with week 12 modified is stale, with
    // only week 20 modified it is not.
    m.Modifie = r != nullptr && !(SemainesPubliees(e.Semaines, e.Mois) & r->DomaineModifie).EstVide() ? 1 : 0;
  }
  return n;
}

}  // namespace

int32_t ScannerParametresPublies(const TNomFichierCompletHTML& racine, uint8_t genre) {
  TableParametresPublies = std::make_unique<TTableEmploisPublies>();
  return ScannerParametres(racine, genre, *TableParametresPublies);
}

std::vector<TypeEmploiPublie> EmploisModifies(const TNomFichierCompletHTML& racine, uint8_t genre) {
  // Works on a table of its own, so counting or listing stale timetables does not disturb the
  // records shown from `TableParametresPublies`.
  TTableEmploisPublies table;
  ScannerParametres(racine, genre, table, false);
  std::vector<TypeEmploiPublie> modifies;
  std::copy_if(table.Elements().begin(), table.Elements().end(), std::back_inserter(modifies),
               [](const TypeEmploiPublie& e) { return e.Modifie != 0; });
  return modifies;
}

int32_t CompterEmploisModifies(const TNomFichierCompletHTML& racine, uint8_t genre) {
  // Each call scans the folder again, so the result follows the files and the base at that moment.
  return static_cast<int32_t>(EmploisModifies(racine, genre).size());
}

// False means only that the root page does not exist. A page that exists without a readable
// version returns true with `version` empty, the case `VerifierRacinePublication` looks into.
bool LireVersionRacine(const TNomFichierCompletHTML& racine, std::string& version) {
  version.clear();
  std::error_code e;
  if (!fs::exists(CheminSysteme(racine.NomFichier), e)) return false;
  bool ok = false;
  const std::string contenu = Lire(racine.NomFichier, ok);
  static const std::string kOuverture = "<meta name=\"versionts\" content=\"";
  const size_t debut = contenu.find(kOuverture);
  if (debut == std::string::npos) return true;
  const size_t d = debut + kOuverture.size();
  const size_t fin = contenu.find("\" />", d);
  // The version is kept only if its closing mark is found and it has at most 30 characters;
  // otherwise it stays empty.
  if (fin != std::string::npos && fin - d <= 30) version = contenu.substr(d, fin - d);
  return true;
}

bool DossierContientBandeau(const std::string& dossier) {
  std::error_code e;
  for (const fs::directory_entry& f : fs::directory_iterator(CheminSysteme(dossier), e))
    if (f.path().stem().string() == "_bandeau") return true;
  return false;
}

bool VerifierRacinePublication(const TNomFichierCompletHTML& racine) {
  std::string version;
  // Passes at once when there is no root page yet or when it carries a version; only an existing
  // page without one needs the user's decision.
  if (!LireVersionRacine(racine, version) || !version.empty()) return true;
  const std::string r = racine.Repertoire();
  // Only a folder laid out as the publication lays it out is ever moved.
  bool disposition = DossierContientBandeau(r);
  std::error_code e;
  // One kind folder is enough, even without a banner file, for the layout to be recognised.
  for (int g : {0, 2, 5}) disposition = disposition || fs::is_directory(CheminSysteme(r + "\\" + DossiersGenres[g]), e);
  if (!disposition) return false;
  if (controls::OrzMessageDlg(true, TraduireFormat("SupWebPageHTMLModifie", {r}), TraduireCle("SupWebPageHTMLModifieTitre"),
                              controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) != controls::mrYes)
    return false;
  // Renames the whole folder, root page included: "C:\Pub" becomes "C:\Pub_Ancien", and the root
  // path is free for a new publication. The rename fails if that name is already held by a folder
  // with content, which leads to the message below.
  fs::rename(CheminSysteme(r), CheminSysteme(r + "_Ancien"), e);
  if (e) {
    controls::OrzMessageDlg(true, TraduireCle("SupWebPageHTMLProblemeRenomerRepertoire"), std::string(),
                            controls::GM_Information, controls::mdbOk);
    return false;
  }
  return true;
}

void CopierFichiersPublies(const std::string& source, const std::string& destination) {
  std::error_code e;
  for (const fs::directory_entry& f : fs::directory_iterator(CheminSysteme(source), e)) {
    if (f.is_directory(e)) continue;
    const std::string ext = Majuscules(f.path().extension().string());
    // Testing only the start of ".HTM" takes both ".htm" and ".html". A file that fails to copy is
    // passed over and the loop goes on.
    if (ext == ".XML" || ext == ".GIF" || ext.rfind(".HTM", 0) == 0)
      fs::copy_file(f.path(), fs::path(CheminSysteme(destination)) / f.path().filename(), fs::copy_options::overwrite_existing, e);
  }
}

void CopierPublication(const TNomFichierCompletHTML& ancienne, const TNomFichierCompletHTML& nouvelle) {
  std::error_code e;
  const fs::path nouveau = CheminSysteme(nouvelle.Repertoire());
  fs::create_directories(nouveau, e);
  // The root page is copied apart from the loop because it may take a new name in the new folder;
  // the other files keep theirs.
  fs::copy_file(CheminSysteme(ancienne.NomFichier), CheminSysteme(nouvelle.NomFichier), fs::copy_options::overwrite_existing, e);
  for (const fs::directory_entry& f : fs::directory_iterator(CheminSysteme(ancienne.Repertoire()), e)) {
    const std::string nom = Majuscules(f.path().stem().string());
    if (nom.empty()) continue;
    // Compared by stem, so the same three names select both the kind folders and the files named
    // after them. Anything else in the old folder, apart from the banner files, stays behind, and
    // nothing is removed from it.
    const bool genre = nom == "ENSEIGNANTS" || nom == "DIPLOMES" || nom == "SALLES";
    if (f.is_directory(e)) {
      if (!genre) continue;
      fs::create_directories(nouveau / f.path().filename(), e);
      CopierFichiersPublies(f.path().string(), (nouveau / f.path().filename()).string());
    } else if (genre || nom == "_BANDEAU") {
      fs::copy_file(f.path(), nouveau / f.path().filename(), fs::copy_options::overwrite_existing, e);
    }
  }
}

void PublierPages(rapports::TRapport& rapport, const TypeParametresEmploi& parametres, const TSourcePagesWeb& source,
                  uint8_t genre) {
  const TNomFichierCompletHTML racine(ParametresDeLaBase().RacineHTML);
  // Kinds other than 2 and 5 share the pages of kind 0.
  const uint8_t genrePages = genre == 2 || genre == 5 ? genre : 0;
  TGestionnaireHTML gestionnaire(racine, parametres, source);
  try {
    rapport.GenererImages([&gestionnaire](rapports::TRapport& r, int32_t page, platform::TStream*& flux) {
      gestionnaire.TraiterPage(r, page, flux);
    });
  } catch (...) {
    // After a failure or an interruption, the kind's pages are still produced to take in the
    // timetables already written, and the exception then continues to the caller.
    gestionnaire.ProduirePages(genrePages);
    throw;
  }
  gestionnaire.ProduirePages(genrePages);
}

bool PublierEmplois(rapports::TRapport& rapport, const TypeParametresEmploi& parametres, const TSourcePagesWeb& source,
                    uint8_t genre) {
  try {
    PublierPages(rapport, parametres, source, genre);
  } catch (const rapports::EExceptionImpressionInterruption&) {
    // Only the interruption becomes false; any other exception goes through to the caller.
    return false;
  }
  return true;
}

// Publishes one resource again from the options kept in its XML, with the period given by the
// caller.
void TGestionnaireHTML::Regenerer(uint8_t genre, uint32_t ressource, const std::string& xml, TypeEnsembleMois mois,
                                  const TypeDomaineHebdomadaire& semaines) {
  XiSauverPosition(TableRessources);
  struct Restaurer {
    ~Restaurer() { XiRestaurerPosition(TableRessources); }
  } restaurer;
  // The three trees first: a file that does not hold them publishes nothing.
  QDomDocument document;
  if (!document.setContent(QByteArray(xml.data(), static_cast<qsizetype>(xml.size()))))
    throw rapports::EExceptionSauvegardeurXML("parametres illisibles");
  // Takes the second child of the root, as written by `ParametresXML`. If it is absent, Qt gives a
  // null node without children, which the next test rejects.
  const QDomNode parametres = document.documentElement().childNodes().at(1);
  if (parametres.childNodes().size() < 3) throw rapports::EExceptionSauvegardeurXML("parametres incomplets");
  rapports::TProprietes arbres[3];
  // Position decides the meaning: tree 0 is the report's options, 1 the printable's, 2 the grid's.
  for (int i = 0; i < 3; ++i) rapports::TSauvegardeurXML::LireXML(arbres[i], parametres.childNodes().at(i));
  auto optionsRapport = std::make_unique<rapports::TOptionsRapport>();
  auto optionsImprimable = std::make_unique<rapports::TOptionsImprimable>();
  auto optionsEmploi = std::make_unique<rapports::TOptionsImprimableEmploi>();
  optionsRapport->LireProprietes(arbres[0]);
  optionsImprimable->LireProprietes(arbres[1]);
  optionsEmploi->LireProprietes(arbres[2]);

  TypeDomaineHebdomadaire annee{};
  // The report is built over the whole range of weeks; the period to publish comes with `p` below.
  annee.Inclure(kPremiereSemaineDomaine, kDerniereSemaineDomaine);
  TRapportEmploiHTML rapport(annee, std::make_unique<rapports::TRessourcesGrilles>(genre));
  std::vector<int32_t> entrees;
  rapports::AjouterEntreeRessource(ressource, entrees);
  rapport.GetImprimableEmploi().DefinirIndicesRessources(entrees);
  TypeParametresEmploi p;
  p.Ressources = {ressource};
  p.Semaines = semaines;
  p.Mois = mois;
  // Ownership of the three option sets passes to the report here, so the local pointers are empty
  // afterwards.
  rapport.DefinirParametres(p, std::move(optionsRapport), std::move(optionsImprimable), std::move(optionsEmploi));
  rapport.Generer();
}

}  // namespace velcor::publication
