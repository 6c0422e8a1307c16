/*
 * Writes the static frameset pages that browse published timetable images, and holds the rules
 * that code a resource and its period into a file name and read them back. Produire writes the
 * root, kind and banner pages; EcrirePagesRessources then scans the kind's folder into the shared
 * table TableImagesPubliees and writes the list page and the period pages from it. Each page is a
 * template whose tags RemplacerBalise fills from the table, courant_ and PeriodeUnique, which must
 * be set before the page is written. The pages therefore list what the folder holds, limited to
 * resources the resource table still knows.
 */
#include "publication/web/ProducteurPagesHTML.h"

#include "publication/ProducteurPage.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/RetoursChariot.h"
#include "foundation/Xi.h"
#include "kernel/EntiteHtml.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "reports/grid/SupImpression.h"
#include "shell/VersionProduit.h"

namespace velcor::publication {

namespace fs = std::filesystem;

namespace {

// Windows number of the US-ASCII code page, handed to the escaping of texts; the heads written
// here declare no charset.
constexpr uint32_t kPageUsAscii = 20127;
constexpr char kCrLf[] = "\r\n";
constexpr char kPolice[] = "Arial,Verdana,Geneva,Helvetica,sans-serif";

std::string Cle(const char* cle) { return TraduireCleEnHtml(cle, kPageUsAscii); }

// The head every template shares, after its title line.
std::vector<std::string> Entete(const std::string& titre, bool racine) {
  // The head is left open, because the period page still adds its script before closing it. The
  // "<#...>" tags stay as plain text until EcrirePage has them replaced. The version meta is the
  // one LireVersionRacine looks for in the root page.
  return {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
          "<html>",
          "<head>",
          "    <title>" + titre + "</title>",
          "    <meta name=\"author\" content=\"Velcor\">",
          std::string("    <meta name=\"copyright\" content=\"<#DATECOPYRIGHT>") + (racine ? " " : ", ") + "Velcor\">",
          "    <meta name=\"versionts\" content=\"<#VERSIONTS>\" />"};
}

// Drops the period letter and its 13 hex digits, so that all the files of a resource lead to one
// period page name: "E0000000123S0000000000001" gives "E0000000123".
std::string Radical(const std::string& nomFichier) {
  return nomFichier.size() > 14 ? nomFichier.substr(0, nomFichier.size() - 14) : nomFichier;
}

// The last write time as a day number in UTC, 0 when it cannot be read.
double DateEcriture(const fs::path& chemin) {
  std::error_code e;
  const auto t = fs::last_write_time(chemin, e);
  if (e) return 0;
  // The file clock may count from another epoch than the system clock, so the time is shifted by
  // the difference between their two present times. 25569 is the day number of 1 January 1970:
  // noon on 2 January 1970 gives 25570.5.
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                     (t - fs::file_time_type::clock::now() + std::chrono::system_clock::now()).time_since_epoch())
                     .count();
  return 25569.0 + static_cast<double>(s) / 86400.0;  // days since 30 December 1899
}

}  // namespace

// Filled by ScannerImagesPubliees and freed by EcrirePagesRessources once its pages are written.
// Liste, Periodes and the tags that need a current element give empty text while it is null.
std::unique_ptr<TTableEmploisPublies> TableImagesPubliees;

char LettreGenre(int genre) {
  switch (genre) {
    case 0: return 'E';
    case 2: return 'D';
    case 3: return 'T';
    case 4: return 'O';
    case 5: return 'S';
    // 0 marks a kind without a letter, such as 1; callers must test it before building or
    // comparing a name.
    default: return 0;
  }
}

int GenrePublie(int genreRessource) {
  if (genreRessource == 0 || genreRessource == 5) return genreRessource;
  // Kinds 2, 3 and 4 keep their own letters in file names but are published together as kind 2: 4
  // gives 2, while 1 gives -1, not published.
  if (genreRessource >= 2 && genreRessource <= 4) return 2;
  return -1;
}

// Bit 0 of the domain's 64-bit form is left out of the code, and DomaineDepuisHexa shifts it back:
// a form of 2 is published as 1. Both shifts must change together, or names already on disk would
// be read as other weeks.
uint64_t CodeSemainesPubliees(const TypeDomaineHebdomadaire& semaines) { return TMethodesDomaine::EnEntier64(semaines) >> 1; }

std::string Hexa13(uint64_t valeur) {
  char texte[32];
  // The mask keeps 52 bits, so the text has exactly 13 digits whatever the value: 255 gives
  // "00000000000FF". The digits must stay upper case, as LireNomPublie refuses lower case.
  std::snprintf(texte, sizeof texte, "%013llX", static_cast<unsigned long long>(valeur & 0xFFFFFFFFFFFFFull));
  return texte;
}

std::string NomPublie(char lettre, int32_t numero, bool parMois, const TypeDomaineHebdomadaire& semaines,
                      TypeEnsembleMois mois) {
  char texte[32];
  // The number is padded with zeros to ten digits: 'E', 123 and a week code of 1 give
  // "E0000000123S0000000000001". The letter must not be 0, which would end the text before the
  // number, nor the number negative, since its sign would lengthen the name and LireNomPublie
  // would refuse it.
  std::snprintf(texte, sizeof texte, "%c%10.10d", lettre, numero);
  return std::string(texte) + (parMois ? "M" + Hexa13(TMethodesDomaine::MoisEnMasque(mois))
                                       : "S" + Hexa13(CodeSemainesPubliees(semaines)));
}

std::optional<TypeNomPublie> LireNomPublie(const std::string& nomFichier) {
  // 25 characters of name and 4 of extension, dot included. Which extension it is goes unchecked
  // here; ScannerDossierPublie has compared it before calling.
  if (nomFichier.size() != 25 + 4) return std::nullopt;
  const std::string radical = nomFichier.substr(0, 25);
  bool lettre = false;
  // Kind 1 has no letter, so its 0 is left out of the comparison.
  for (int g = 0; g <= 5; ++g) lettre = lettre || (LettreGenre(g) != 0 && radical[0] == LettreGenre(g));
  if (!lettre) return std::nullopt;
  // Decoded before the digit test, which would refuse "@": "@49@000023" reads as "1000023".
  const std::string nombre = DecoderArobases(radical.substr(1, 10));
  if (nombre.empty() || !std::all_of(nombre.begin(), nombre.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const char periode = radical[11];
  if (periode != 'S' && periode != 'M') return std::nullopt;
  const std::string code = radical.substr(12);
  // With 13 digits, all hexadecimal, the later conversions of the code to 64 bits can neither fail
  // nor overflow.
  if (!std::all_of(code.begin(), code.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }))
    return std::nullopt;
  // At most ten digits reach this point, so stoll cannot overflow, but a number such as 9999999999
  // still exceeds 32 bits and is refused below.
  const long long n = std::stoll(nombre);
  if (n > INT32_MAX) return std::nullopt;
  return TypeNomPublie{static_cast<int32_t>(n), periode, code, radical};
}

// Replaces "@", one to three decimal digits, "@" by the character of that code: "@65@b" gives
// "Ab". An "@" that opens no such group is copied as it stands, and the next "@" is tried in turn.
std::string DecoderArobases(const std::string& texte) {
  std::string sortie;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '@') {
      const size_t fin = texte.find('@', i + 1);
      if (fin != std::string::npos && fin > i + 1 &&
          std::all_of(texte.begin() + static_cast<long>(i) + 1, texte.begin() + static_cast<long>(fin),
                      [](char c) { return c >= '0' && c <= '9'; }) &&
          fin - i <= 4) {
        sortie += static_cast<char>(std::stoi(texte.substr(i + 1, fin - i - 1)));
        // Moves to the closing "@", which the loop's own increment then passes; otherwise it would
        // be taken as the opening of another group.
        i = fin;
        continue;
      }
    }
    sortie += texte[i];
  }
  return sortie;
}

std::string TexteEnHtmlAvecBR(const std::string& texte) {
  // The text is escaped before its line breaks are converted, so that the escaping never touches
  // the markup put in for them.
  return ConvertirRetoursChariot(TFragmentHtml::TexteEnHtml(&EntitesHtmlParDefaut(), texte, kPageUsAscii), RetourChariotHtml);
}

TypeDomaineHebdomadaire DomaineDepuisHexa(const std::string& code) {
  TypeDomaineHebdomadaire d{};
  // Inverse of CodeSemainesPubliees: "0000000000001" becomes 1, then 2 in the domain's form. The
  // code must hold hex digits, as LireNomPublie ensures, because stoull throws on a text without
  // any.
  TMethodesDomaine::DepuisEntier64(d, std::stoull(code, nullptr, 16) << 1);
  return d;
}

TypeEnsembleMois MoisDepuisHexa(const std::string& code) {
  // Only the low 16 bits of the code are kept for the month mask.
  return TMethodesDomaine::MasqueEnMois(static_cast<uint16_t>(std::stoull(code, nullptr, 16)));
}

void TTableEmploisPublies::Ordonner() {
  // One collation key per distinct label (a resource's files share theirs), compared as bytes.
  const QCollator collation;
  std::unordered_map<std::string, QCollatorSortKey> cles;
  // These pointers into the map stay valid while it grows: an unordered_map does not move its
  // elements when it rehashes.
  std::vector<const QCollatorSortKey*> cle(elements_.size());
  for (size_t i = 0; i < elements_.size(); ++i) {
    auto it = cles.find(elements_[i].Libelle);
    if (it == cles.end())
      it = cles.emplace(elements_[i].Libelle, collation.sortKey(platform::VersQString(elements_[i].Libelle).toLower())).first;
    cle[i] = &it->second;
  }
  std::vector<size_t> ordre(elements_.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  // Positions are sorted rather than elements, because the keys are found by original position.
  // Elements of the same kind and label keep the order in which they were inserted.
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
    if (elements_[a].Genre != elements_[b].Genre) return elements_[a].Genre < elements_[b].Genre;
    return cle[a]->compare(*cle[b]) < 0;
  });
  std::vector<TypeEmploiPublie> tries;
  tries.reserve(elements_.size());
  // Elements are moved only once the sort is over, as its comparison still reads their Genre.
  for (size_t i : ordre) tries.push_back(std::move(elements_[i]));
  elements_ = std::move(tries);
}

// Replaces a table already there, with its content.
void CreerTableImagesPubliees() { TableImagesPubliees = std::make_unique<TTableEmploisPublies>(); }
void LibererTableImagesPubliees() { TableImagesPubliees.reset(); }

std::string DossierGenre(const TNomFichierCompletHTML& racine, int genre) {
  // The result is in stored form, with "\", and must go through CheminSysteme before it reaches
  // the file system. The kind indexes DossiersGenres without a check.
  return racine.Repertoire() + "\\" + DossiersGenres[genre];
}

uint32_t RessourceDeNumero(int32_t numero) {
  if (TableRessources == nullptr) return 0;
  // File names carry a resource's Numero, not its position in the table, so the position is
  // searched for. Positions start at 1, which leaves 0 to mean not found; empty positions are
  // skipped.
  const uint32_t haut = XiPlusHautNumero(TableRessources);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n)); r != nullptr && r->Numero == numero)
      return n;
  return 0;
}

std::string LibelleRessourcePublie(int genre, uint32_t ressource) {
  const auto* r = TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, ressource)) : nullptr;
  if (r == nullptr) return std::string();
  const std::string nom = texte_court::Lire(r->Nom, kLongueurNom);
  std::string libelle;
  // Plain text, not yet escaped: name then first name for kind 0, code then name for the others,
  // so that code "B12" and name "Labo" give "B12-Labo". A missing first name or code leaves no
  // stray separator.
  if (genre == 0) {
    const std::string prenom = texte_court::Lire(r->Prenom, kLongueurNom);
    libelle = prenom.empty() ? nom : nom + " " + prenom;
  } else {
    const std::string code = texte_court::Lire(r->Code, kLongueurCode);
    libelle = code.empty() ? nom : code + "-" + nom;
  }
  return libelle;
}

std::string LibellePublie(int genre, uint32_t ressource) {
  std::string h = TexteEnHtmlAvecBR(LibelleRessourcePublie(genre, ressource));
  if (h.size() > 250) h.resize(250);
  return h;
}

int32_t ScannerDossierPublie(const TNomFichierCompletHTML& racine, int genre, const std::string& extension,
                             TTableEmploisPublies& table, bool libelles) {
  // Adds to the table without emptying it and returns the number of files added. The extension is
  // compared with its case and must be four characters long with its dot, since LireNomPublie
  // accepts no other length.
  std::error_code e;
  const fs::path dossier = CheminSysteme(DossierGenre(racine, genre));
  // A kind never published has no folder: this counts as no files, not as an error.
  if (!fs::is_directory(dossier, e)) return 0;
  // The resources by their unique number, read once for the folder.
  std::unordered_map<int32_t, uint32_t> parNumero;
  // emplace keeps the first position when a Numero occurs twice, the same choice as
  // RessourceDeNumero makes.
  if (TableRessources != nullptr) {
    const uint32_t haut = XiPlusHautNumero(TableRessources);
    for (uint32_t n = 1; n <= haut; ++n)
      if (const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n)))
        parNumero.emplace(r->Numero, n);
  }
  // A resource's label, escaped once for all its files.
  std::unordered_map<uint32_t, std::string> parRessource;
  int32_t compte = 0;
  for (const fs::directory_entry& f : fs::directory_iterator(dossier, e)) {
    const std::string nom = f.path().filename().string();
    if (nom.size() < extension.size() || nom.compare(nom.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    const std::optional<TypeNomPublie> lu = LireNomPublie(nom);
    if (!lu) continue;
    const auto r = parNumero.find(lu->Numero);
    // A file whose resource has left the resource table stays on disk but is no longer listed.
    if (r == parNumero.end()) continue;
    TypeEmploiPublie p;
    p.Genre = static_cast<uint8_t>(genre);
    p.Ressource = static_cast<int32_t>(r->second);
    p.NomFichier = lu->Radical;
    p.CodePeriode = lu->Code;
    p.DateFichier = DateEcriture(f.path());
    // Only one of Semaines and Mois is filled; LibellePeriode later tells the two cases apart by
    // whether Semaines is empty.
    if (lu->Periode == 'S') p.Semaines = DomaineDepuisHexa(lu->Code);
    else p.Mois = MoisDepuisHexa(lu->Code);
    if (libelles) {
      auto l = parRessource.find(r->second);
      if (l == parRessource.end()) l = parRessource.emplace(r->second, LibellePublie(genre, r->second)).first;
      p.Libelle = l->second;
    }
    table.Inserer(std::move(p));
    ++compte;
  }
  // The order rests on the labels, so without them the files stay in the order the folder gave
  // them.
  if (libelles) table.Ordonner();
  return compte;
}

int32_t ScannerImagesPubliees(const TNomFichierCompletHTML& racine, int genre) {
  CreerTableImagesPubliees();
  return ScannerDossierPublie(racine, genre, ".gif", *TableImagesPubliees);
}

bool EcrireFichierTexte(const std::string& chemin, const std::string& texte) {
  // Written over the old bytes, then cut to the new length: a file rewritten after every page of
  // a publication mostly grows, and emptying it first costs the file system a release and a new
  // allocation of its blocks each time. The end is the same as emptying then writing.
  const int fd = ::open(CheminSysteme(chemin).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const char* p = texte.data();
  std::size_t reste = texte.size();
  bool ok = true;
  while (ok && reste > 0) {
    const ssize_t n = ::write(fd, p, reste);
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure, otherwise the loop could turn for ever. A partial
    // write only advances the pointer, and the next turn writes the rest.
    ok = n > 0;
    if (ok) {
      p += n;
      reste -= static_cast<std::size_t>(n);
    }
  }
  struct stat etat {};
  if (ok && ::fstat(fd, &etat) == 0 && etat.st_size > static_cast<off_t>(texte.size()))
    ok = ::ftruncate(fd, static_cast<off_t>(texte.size())) == 0;
  // close comes first in the condition so that the descriptor is released even after a failed
  // write; its own failure also makes the result false.
  return ::close(fd) == 0 && ok;
}

// ---- TProducteurPagesHTML ----

void TProducteurPagesHTML::ChargerModele(uint8_t genrePage, std::vector<std::string>& lignes) const {
  // Page kinds: 0 the root frameset, 1 the banner, 2 a kind's frameset, 3 its list of resources, 4
  // a resource's periods. Another value adds no line.
  if (genrePage > 4) return;
  static const std::string kTitreEmploi = "Emploi du temps";
  const std::string titre = genrePage <= 1 ? kTitreEmploi : genrePage == 3 ? "<#RECHERCHE_PAR> <#GENRE>" : "<#TITRE>";
  std::vector<std::string> l = Entete(titre, genrePage == 0);
  const std::string police = std::string("face=\"") + kPolice + "\"";
  const std::string corpsListe = "<body bgcolor=\"#99CCCC\" leftmargin=0 topmargin=0";
  const std::string table = "<table width=\"98%\" border=\"0\" cellspacing=\"0\" cellpadding=\"1\"><tr>";
  // The templates are tied by their frame names. A banner link opens a kind's page in "ressource";
  // inside it, the list in "recherche" loads a period page into "periode", which loads an image
  // page into "grille". A frame renamed in one template must be renamed in all those that target
  // it.
  switch (genrePage) {
    case 0:
      l.insert(l.end(), {"</head>", "",
                         "<frameset rows=\"35,*\" framespacing=\"0\" frameborder=\"0\">",
                         "  <frame name=\"bandeau\" src=\"<#BANDEAU>\" scrolling=\"no\" frameborder=\"0\">",
                         "  <frame name=\"ressource\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">",
                         "</frameset>", "</html>"});
      break;
    case 1:
      l.insert(l.end(), {"</head>", "<body bgcolor=\"#006699\" leftmargin=0 topmargin=0>", "<table width=\"100%\"><tr>",
                         "  <td width=\"40%\"><font " + police + " size=\"4\" color=\"#ffffff\"><b><#EMPLOI_TEMPS></b>"
                             "<font size=\"1\"><#MAJ> : <#DATE></font></font></td>",
                         "    <#RESSOURCE>", "</tr></table>", "</body>", "</html>"});
      break;
    // Only "recherche" has a source: the other two frames stay empty until a resource, then a
    // period, is chosen.
    case 2:
      l.insert(l.end(), {"</head>", "<frameset rows=\"25,*\" framespacing=\"0\" frameborder=\"0\">",
                         "  <frameset cols=\"50%,50%\" framespacing=\"0\" frameborder=\"0\">",
                         "    <frame name=\"recherche\" src=\"<#FIC_LISTE>\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">",
                         "    <frame name=\"periode\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">",
                         "  </frameset>",
                         "  <frame name=\"grille\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"auto\" frameborder=\"0\">",
                         "</frameset>", "</html>"});
      break;
    // Choosing a resource also blanks "grille", so that the previous resource's timetable does not
    // stay on display beside the new one's periods.
    case 3:
      l.insert(l.end(), {"</head>", corpsListe + ">", table,
                         "  <td align=\"left\" valign=\"top\"><font " + police +
                             " size=\"4\" color=\"#006666\"><b><#CHOIX> <#ARTICLE_INDEFINI><#GENRE> : </b></font></td>",
                         "  <td><form name=\"selector\"><select name=\"liste\" size=\"1\" style=\"font-family: "
                         "Verdana,Geneva,Arial,Helvetica,sans-serif; font-size: 12px\" "
                         "onchange=\"parent.periode.location.href=this.options[this.selectedIndex].value; "
                         "parent.grille.location.href='about:blank';\">",
                         "            <option value=\"about:blank\"><#SELECTION><#ARTICLE_INDEFINI><#GENRE></option><#LISTE>",
                         "  </select></form>&nbsp;&nbsp;</td>", "</tr></table>", "</body>", "</html>"});
      break;
    // Afficher serves both the list's onchange and the body's onload, which <#ONLOAD> fills only
    // for a resource with a single period.
    case 4:
      l.insert(l.end(), {"    <script language=\"JavaScript\">", "    function Afficher(image) {",
                         "      parent.grille.location.href = image;", "      parent.grille.focus();", "    }",
                         "    </script>", "</head>", corpsListe + " <#ONLOAD>>", table,
                         "  <td align=\"left\" valign=\"top\"><font " + police +
                             " size=\"4\" color=\"#006666\"><b><#CHOIX_PERIODE> : </b></font></td>",
                         "  <td><form name=\"selector\"><select name=\"listeUrl\" size=\"1\" style=\"font-family: "
                         "Verdana,Geneva,Arial,Helvetica,sans-serif; color: #006699; font-size: 11px\" "
                         "onchange=\"Afficher(this.options[this.selectedIndex].value);\">",
                         "                <#PERIODES>", "  </select></form>&nbsp;&nbsp;</td>", "</tr></table>", "</body>",
                         "</html>"});
      break;
    default: break;
  }
  lignes.insert(lignes.end(), l.begin(), l.end());
}

std::string TProducteurPagesHTML::Liens() const {
  std::string texte;
  // The three values GenrePublie gives for published kinds. Each gets a link only if its page is
  // already on disk, so the banner grows as kinds are published one after the other.
  for (int g : {0, 2, 5}) {
    std::error_code e;
    if (!fs::exists(CheminSysteme(NomFichierRacine.Repertoire() + "\\" + DossiersGenres[g] + Extension()), e)) continue;
    // Indexed by kind; the empty entries belong to kinds the loop does not visit.
    static constexpr const char* kPluriels[] = {"SupConstEnseignants11", "", "SupConstDiplomes8", "", "", "SupConstSalles6"};
    texte += std::string(kCrLf) + "    <td width=\"20%\"><a href=\"" + DossiersGenres[g] + Extension() +
             "\" target=\"ressource\" onClick=\"javascript:parent.ressource.window.location='about:blank'\">"
             "<font face=\"" + kPolice + "\" size=\"2\" color=\"#ffffff\"><b>" + Cle("SupWebRecherchePar") + " " +
             Cle(kPluriels[g]) + "</b></font></a></td>";
  }
  return texte;
}

std::string TProducteurPagesHTML::Liste() const {
  std::string texte;
  if (!TableImagesPubliees) return texte;
  // No resource has position -1, so the first element always gets its option.
  int32_t precedente = -1;
  for (const TypeEmploiPublie& e : TableImagesPubliees->Elements()) {
    // Gives one option per run of neighbours with the same resource, and so relies on the table's
    // order.
    if (e.Ressource == precedente) continue;
    precedente = e.Ressource;
    std::string libelle = e.Libelle;
    if (e.Genre == 2) {
      // For kind 2, a seven-character ending that starts with "_O" or "_T" is not shown:
      // "ABC_T00012" becomes "ABC". The label is turned back into plain text first, because
      // entities would upset the count of characters, then escaped again.
      libelle = TFragmentHtml::HtmlEnTexte(&EntitesHtmlParDefaut(), libelle);
      const size_t l = libelle.size();
      if (l >= 7 && (libelle.compare(l - 7, 2, "_O") == 0 || libelle.compare(l - 7, 2, "_T") == 0)) libelle.resize(l - 7);
      libelle = TexteEnHtmlAvecBR(libelle);
    }
    // The value is the name of the period page that EcrirePagesRessources writes for this
    // resource; both build it with Radical.
    texte += std::string(kCrLf) + "            <option value=\"" + Radical(e.NomFichier) + Extension() + "\">" + libelle +
             "</option>";
  }
  return texte;
}

std::string TProducteurPagesHTML::LibellePeriode(const TypeEmploiPublie& e) const {
  // The resources of a folder share a few periods: each label is made once.
  const std::string cle = (e.Semaines.EstVide() ? "M" : "S") + e.CodePeriode;
  auto it = libellesPeriodes_.find(cle);
  if (it == libellesPeriodes_.end()) it = libellesPeriodes_.emplace(cle, FaireLibellePeriode(e)).first;
  return it->second;
}

std::string TProducteurPagesHTML::FaireLibellePeriode(const TypeEmploiPublie& e) const {
  const TParametresBase& b = ParametresDeLaBase();
  if (!e.Semaines.EstVide())
    return TexteEnHtmlAvecBR(TMethodesDomaineTS::TexteDomaineEntreJours(e.Semaines, b.PremierJourOuvre(), "duau d mmmm yyyy",
                                                                        b.DernierJourOuvre(), b.PremiereDate()));
  // A set of several months is named by its last one only, with that month's year.
  const int dernier = TMethodesDomaine::DernierMois(e.Mois);
  int32_t annee = 0, mois = 0;
  rapports::AnneeEtMoisDuMois(dernier, annee, mois);
  // The standalone form is the one a language uses for a month name without a day; the language is
  // that of the default locale.
  const std::string nomMois = platform::DepuisQString(QLocale().standaloneMonthName(mois, QLocale::LongFormat));
  return TexteEnHtmlAvecBR(nomMois + " " + std::to_string(annee));
}

std::string TProducteurPagesHTML::Periodes() const {
  std::string texte;
  // courant_ must be the first element of its resource: the loop below goes forward from it and
  // stops at the next resource.
  if (!TableImagesPubliees || courant_ >= TableImagesPubliees->Elements().size()) return texte;
  const auto& elements = TableImagesPubliees->Elements();
  // With a single period, the page shows its image on loading, so no "choose a period" line is put
  // first. Otherwise that line is needed: picking the first period must count as a change for
  // onchange to fire.
  if (!PeriodeUnique)
    texte = "<option selected value=\"about:blank\" style=\"background-color:#ffffcc;\">" + Cle("SupWebSelecPeriode") +
            "</option>" + kCrLf;
  const int32_t ressource = elements[courant_].Ressource;
  for (size_t i = courant_; i < elements.size() && elements[i].Ressource == ressource; ++i)
    texte += std::string(kCrLf) + "                <option value=\"" + elements[i].NomFichier + Extension() + "\">" +
             LibellePeriode(elements[i]) + "</option>";
  return texte;
}

std::string TProducteurPagesHTML::RemplacerBalise(const std::string& b) const {
  const bool enseignants = Genre == 0, diplomes = Genre >= 2 && Genre <= 4, salles = Genre == 5;
  // A Genre above 5 falls back on entry 1, which keeps the index within the table.
  const std::string dossier = DossiersGenres[Genre <= 5 ? Genre : 1];
  if (b == "DATE")
    return platform::DepuisQString(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  if (b == "BANDEAU") return "_bandeau" + Extension();
  // Relative to the root folder, where the kind's page lies: "salles/_salles.htm" for kind 5 with
  // the extension ".htm". It must match the name EcrirePagesRessources gives the list page.
  if (b == "FIC_LISTE") return dossier + "/_" + dossier + Extension();
  if (b == "TITRE") return Cle(salles ? "SupWebOccupation" : "SupWebEmploiDuTemps");
  if (b == "GENRE")
    return enseignants ? Cle("SupWebEnseignant") : diplomes ? Cle("SupConstDipl\xF4me1") : salles ? Cle("SupConstSalle") : "";
  if (b == "GENRES")
    return enseignants ? Cle("SupConstEnseignants") : diplomes ? Cle("SupConstDipl\xF4mes1") : salles ? Cle("SupConstSalles") : "";
  // The space belongs to the article's value because the templates join the article and <#GENRE>
  // directly; a kind without an article then leaves no stray space.
  if (b == "ARTICLE_INDEFINI") return enseignants || diplomes ? Cle("SupWebUn") + " " : salles ? Cle("SupWebUne") + " " : "";
  if (b == "ARTICLE_DEFINI")
    return enseignants ? Cle("SupWebArticleDefiniEnseignant") + " "
           : diplomes  ? Cle("SupConstLe") + " "
           : salles    ? Cle("SupWebArticleDefiniSalle") + " "
                       : "";
  if (b == "RESSOURCE") return Liens();
  if (b == "LISTE") return Liste();
  if (b == "PERIODES") return Periodes();
  const bool courant = TableImagesPubliees && courant_ < TableImagesPubliees->Elements().size();
  if (b == "NOM") return courant ? TableImagesPubliees->Elements()[courant_].Libelle : "";
  // The file name sits in single quotes because the attribute itself uses double quotes.
  if (b == "ONLOAD")
    return PeriodeUnique && courant ? "onload=\"Afficher('" + TableImagesPubliees->Elements()[courant_].NomFichier + Extension() + "')\""
                                    : "";
  if (b == "EMPLOI_TEMPS") return Cle("SuWebEmploiDuTempsMaj") + " ";
  if (b == "MAJ") return Cle("SuWebMiseAJour");
  if (b == "RECHERCHE_PAR") return Cle("SupWebRechercheParMin");
  if (b == "CHOIX") return Cle("SupWebChoisir");
  if (b == "SELECTION") return Cle("SupWebSelectionner") + " ";
  if (b == "CHOIX_PERIODE") return Cle("SupWebChoisirPeriode");
  if (b == "VERSIONTS") {
    const TypeVersion v = shell::VersionProduit();
    return std::to_string(v.Majeure) + "." + std::to_string(v.Mineure) + "." + std::to_string(v.Release) + "." +
           std::to_string(v.Build);
  }
  // An unknown tag gives empty text rather than an error, so a tag added to a template needs its
  // case here to show anything.
  return std::string();
}

void TProducteurPagesHTML::EcrirePage(uint8_t genrePage, const std::string& chemin) {
  std::vector<std::string> lignes;
  ChargerModele(genrePage, lignes);
  std::string modele;
  for (const std::string& l : lignes) modele += l + kCrLf;
  const std::string page = ProduirePage(modele, [this](const std::string& b, const std::string&) { return RemplacerBalise(b); });
  // A failed write raises instead of returning, which stops the remaining pages and lets
  // EcrirePagesRessources free the shared table on the way out.
  if (!EcrireFichierTexte(chemin, page)) throw fs::filesystem_error("page", CheminSysteme(chemin), std::make_error_code(std::errc::io_error));
}

void TProducteurPagesHTML::EcrirePagesRessources(uint8_t genre) {
  // Scanned again at each call, so that images added or deleted since the last production are
  // taken into account.
  ScannerImagesPubliees(NomFichierRacine, genre);
  const std::string dossier = DossierGenre(NomFichierRacine, genre);
  try {
    EcrirePage(3, dossier + "\\_" + DossiersGenres[genre] + Extension());
    const auto& elements = TableImagesPubliees->Elements();
    for (size_t i = 0; i < elements.size(); ++i) {
      // The resource's page was written at its first element and already lists its other periods.
      if (i > 0 && elements[i].Ressource == elements[i - 1].Ressource) continue;
      // True when the next element is missing or belongs to another resource. For resources 7, 7,
      // 9, the page of 7 is written with false at index 0, index 1 is skipped, and 9, the last,
      // gets true.
      PeriodeUnique = i + 1 >= elements.size() || elements[i + 1].Ressource != elements[i].Ressource;
      courant_ = i;
      EcrirePage(4, dossier + "\\" + Radical(elements[i].NomFichier) + Extension());
    }
  } catch (...) {
    // The table is global and would otherwise outlive the failed run.
    LibererTableImagesPubliees();
    throw;
  }
  // Back to the initial state, so that a page written later by the same object does not depend on
  // the last resource handled.
  PeriodeUnique = false;
  courant_ = 0;
  LibererTableImagesPubliees();
}

void TProducteurPagesHTML::Produire() {
  std::error_code e;
  const fs::path dossier = CheminSysteme(DossierGenre(NomFichierRacine, Genre));
  fs::create_directories(dossier, e);
  // The creation's own error is ignored; what counts is whether the folder is there. Without it
  // nothing is written, and the caller is not told.
  if (!fs::is_directory(dossier, e)) return;
  EcrirePage(0, NomFichierRacine.NomFichier);
  // Comes before the banner, because Liens looks for this file on disk: in the other order, a kind
  // published for the first time would have no link.
  EcrirePage(2, NomFichierRacine.Repertoire() + "\\" + DossiersGenres[Genre] + Extension());
  EcrirePage(1, NomFichierRacine.Repertoire() + "\\_bandeau" + Extension());
  EcrirePagesRessources(Genre);
}

// The image is named without a folder, so the page must be written beside it. The footnotes go in
// as they are and must already be HTML.
void TProducteurPagesHTML::EcrirePageImage(const std::string& chemin, const std::string& nomImage, const std::string& renvois) {
  std::string page = std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">") + kCrLf + "<html>" +
                     kCrLf + "<head>" + kCrLf + "    <meta name=\"author\" content=\"Velcor\">" + kCrLf + "</head>" +
                     kCrLf + "<body style=\"margin:0px\">" + kCrLf + "<img src=\"<#FICHIER>\"></img>" + kCrLf +
                     "<#RENVOIS>" + kCrLf + "</body>" + kCrLf + "</html>";
  page = ProduirePage(page, [&](const std::string& b, const std::string&) {
    return b == "FICHIER" ? nomImage : b == "RENVOIS" ? renvois : std::string();
  });
  // The notice under every image, escaped once while its text stays the same.
  static thread_local std::string texteMention, mention;
  // The translation is compared at each call, so a change of language remakes the notice. The test
  // for an empty notice makes the first call build it even if the translation itself is empty.
  if (const std::string t = TraduireCle("SupGestImpHtmlEmploiRealiseAvecTS"); t != texteMention || mention.empty()) {
    texteMention = t;
    mention = TFragmentHtml::TexteEnHtml(&EntitesHtmlParDefaut(), t + " (https://velcor.example/)", kPageUsAscii);
  }
  // Added after the tags are replaced, so the notice's text is not searched for tags.
  page += "<IMG style=\"display:none\"></IMG><BR><p align=\"center\" ><font Name=\"Arial\" size=\"1px\">"
          "<a href=\"https://velcor.example/\" target=\"New\">" +
          mention + "</A></Font></p>";
  if (!EcrireFichierTexte(chemin, page)) throw fs::filesystem_error("page", CheminSysteme(chemin), std::make_error_code(std::errc::io_error));
}

}  // namespace velcor::publication
