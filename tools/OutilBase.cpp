// outil_base [--detail] SOURCE [DESTINATION]
// outil_base --description SOURCE ID [ID...]
// outil_base --publication SOURCE
//
// Reads a timetable database, through the tables' own code, from SOURCE: a stand-alone base (its
// ".SMP" file, beside its table files) or a database stream file. Prints the base's version and grid,
// then one line per table (slot,
// extension, table, stored record size, records); with --detail, then one line per subject, memo
// and course, each teacher status and each teacher's weekly contributions (total and weeks); then,
// when DESTINATION is given, writes the base there: a stand-alone base when
// DESTINATION ends with ".SMP", a database stream otherwise.
//
// Database stream file, little-endian: a 256-byte name block (length byte, then the characters),
// the general section as one block (int32 size, then the bytes), then one block per table in slot
// order, each holding the table's stored records end to end, record 0 all 0xFF. A stream that ends
// where a block's size is expected leaves the remaining tables empty.
//
// The general section is read whole (grid, counters, settings), as the client reads it, so that the
// courses are described on the base's own grid; it is written to the destination as it was read.
//
// With --publication, prints the tree of the internet publication settings: one line per entry,
// under its parent, indented by its depth: name, [index] when not 0, its node number, its kind, its
// value, and whether it is published and personalised; the planning passwords are not shown. The
// entries whose parent is gone follow, under a line of their own.
//
// With --description, prints the description of the courses given by id, as the grid and the course
// sheet see a selection of them: its counters, weeks, nodes (kind, label, count, presence weeks) and
// week summary, after one computation of its domains and constraints.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/ModulesCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/Ressources.h"
#include "data/tables/Statuts.h"
#include "foundation/KvFile.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "foundation/TableModules.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/ModulesGrille.h"
#include "platform/core/Flux.h"
#include "accounting/ModulesCalcul.h"
#include "accounting/QuotitesProfesseurs.h"
#include "foundation/Times.h"
#include "tools/SectionGeneraleOutil.h"

namespace {

constexpr size_t kTailleBlocNom = 256;
std::vector<uint8_t> sectionGenerale;
std::string nomLu;

bool FinitPar(const std::string& texte, const std::string& fin) {
  if (texte.size() < fin.size()) return false;
  for (size_t i = 0; i < fin.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(texte[texte.size() - fin.size() + i])) !=
        std::toupper(static_cast<unsigned char>(fin[i])))
      return false;
  return true;
}

bool LireTout(const std::string& fichier, std::vector<uint8_t>& octets) {
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) return false;
  octets.assign(std::istreambuf_iterator<char>(flux), {});
  return true;
}

// One block at `position`: false when its bytes are short (a read error); an absent size reads as empty.
bool LireBloc(const std::vector<uint8_t>& octets, size_t& position, std::vector<uint8_t>& bloc) {
  bloc.clear();
  if (position + 4 > octets.size()) {
    position = octets.size();
    return true;
  }
  int32_t taille = 0;
  std::memcpy(&taille, octets.data() + position, 4);
  position += 4;
  if (taille < 0 || static_cast<size_t>(taille) > octets.size() - position) return false;
  bloc.assign(octets.begin() + static_cast<std::ptrdiff_t>(position),
              octets.begin() + static_cast<std::ptrdiff_t>(position) + taille);
  position += static_cast<size_t>(taille);
  return true;
}

void AjouterBloc(std::vector<uint8_t>& sortie, const std::vector<uint8_t>& bloc) {
  const auto taille = static_cast<int32_t>(bloc.size());
  const auto* t = reinterpret_cast<const uint8_t*>(&taille);
  sortie.insert(sortie.end(), t, t + 4);
  sortie.insert(sortie.end(), bloc.begin(), bloc.end());
}

bool LireFlux(const std::string& fichier) {
  std::vector<uint8_t> octets;
  if (!LireTout(fichier, octets) || octets.size() < kTailleBlocNom) return false;
  nomLu.assign(reinterpret_cast<const char*>(octets.data() + 1), octets[0]);
  size_t position = kTailleBlocNom;
  if (!LireBloc(octets, position, sectionGenerale)) return false;
  velcor::platform::TMemoryStream section;
  if (!sectionGenerale.empty()) section.Write(sectionGenerale.data(), static_cast<int64_t>(sectionGenerale.size()));
  section.SetPosition(0);
  VersionBaseCourante();
  LireSectionGenerale(section);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  std::vector<uint8_t> bloc;
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    if (!LireBloc(octets, position, bloc)) {
      std::fprintf(stderr, "Erreur de lecture du flux (table %d)\n", e);
      return false;
    }
    LireEnregistrementsTable(NumerosTables[e], bloc.data(), bloc.size());
  }
  return true;
}

bool LireBase(const std::string& source) {
  if (FinitPar(source, kExtensionBase)) {
    if (!LireTout(source, sectionGenerale)) return false;
    nomLu = std::filesystem::path(source).stem().string();
    return LireBaseFichiers(source);
  }
  return LireFlux(source);
}

void Resumer() {
  std::printf("Base %s, version %d.%d.%d\n", nomLu.c_str(), VersionBase.Majeure, VersionBase.Mineure,
              VersionBase.Release);
  std::printf("Grille : %d jours, %d cr\xE9neaux par jour, %d par heure\n", Geometrie.JoursParSemaine,
              Geometrie.CreneauxParJour, Geometrie.CreneauxParHeure);
  int64_t total = 0;
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const DescripteurTablePersistante* d = DescripteurTable(NumerosTables[e]);
    const int32_t nombre = d && d->VariableTable ? XiNombre(*d->VariableTable) : 0;
    total += nombre;
    std::printf("%2d %-4s %-32s %5d octets %8d enregistrements\n", e, Emplacement(e).Extension, Emplacement(e).Nom,
                d ? d->TailleStockee : 0, nombre);
  }
  std::printf("Total : %lld enregistrements\n", static_cast<long long>(total));
}

std::string SurUneLigne(std::string texte) {
  for (char& c : texte)
    if (c == '\r' || c == '\n') c = ' ';
  return texte;
}

std::string TexteCourt(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// One line per subject, memo and course, in record-number order.
void Detailler() {
  if (TableMatieres != nullptr)
    for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0))
      std::printf("Mati\xE8re %d : %s | %s | s\xE9quence %u\n", TableMatieres->Identifiant,
                  CodeMatiereCourante().c_str(), LibelleMatiereCourante().c_str(), TableMatieres->NumeroSequence);
  if (TableMemos != nullptr)
    for (bool b = XiPremier(TableMemos, 0); b; b = XiSuivant(TableMemos, 0))
      std::printf("M\xE9mo %d : cl\xE9 %u | %s\n", TableMemos->Identifiant, TableMemos->Cle,
                  SurUneLigne(TexteMemoCourant()).c_str());
  if (TableCours != nullptr)
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      const TypeCours& c = *TableCours;
      SauverPointeurs();
      const bool matiere = XiAllerA(TableMatieres, c.Matiere);
      const std::string code = matiere ? CodeMatiereCourante() : std::string("?");
      RestaurerPointeurs();
      std::printf("Cours %d : genre %u | \xE9tat %u | mati\xE8re %s | place %u | dur\xE9" "e %u | semaines %s | "
                  "m\xE9mo %s | modifi\xE9 par %s\n",
                  c.Identifiant, c.Genre, c.Etat, code.c_str(), c.Place, c.Duree,
                  TMethodesDomaine::EnTexte(c.DomaineSemaines).c_str(), SurUneLigne(TexteMemoCours()).c_str(),
                  TexteCourt(c.UtilisateurModification).c_str());
    }
}

std::string HeuresOutil(int32_t centiemes) { return TCustomTime::CentiemesEnTexte(centiemes, false, true, ""); }

// One line per teacher status and per teacher's weekly contributions, in record-number order.
void DetaillerServices() {
  if (TableStatuts != nullptr)
    for (bool b = XiPremier(TableStatuts, 0); b; b = XiSuivant(TableStatuts, 0)) {
      const TypeStatutProfesseur& s = *TableStatuts;
      std::printf("Statut %d : %s | apport %s | T1 %s | T2 forfait %s | T3 %s | hebdomadaire %s | "
                  "max T1 %s / %s | semaines %s%s\n",
                  s.Ident, NomStatutCourant().c_str(), HeuresOutil(s.Apport).c_str(), HeuresOutil(s.T1).c_str(),
                  HeuresOutil(s.T2Forfait).c_str(), HeuresOutil(s.T3).c_str(), HeuresOutil(s.ApportHebdomadaire).c_str(),
                  HeuresOutil(s.MaxT1Semaine).c_str(), HeuresOutil(s.MaxT1Cycle).c_str(),
                  TMethodesDomaine::EnTexte(s.DomaineApplication).c_str(), s.Defaut ? " | par d\xE9" "faut" : "");
    }
  if (TableQuotites != nullptr)
    for (bool b = XiPremier(TableQuotites, 0); b; b = XiSuivant(TableQuotites, 0)) {
      const TypeQuotitesProfesseur& q = *TableQuotites;
      SauverPositionRessources();
      const std::string nom = XiAllerA(TableRessources, q.Professeur) ? NomRessourceCourante() : std::string("?");
      RestaurerPositionRessources();
      TypeDomaineHebdomadaire semaines;
      if (q.Quotites != nullptr) q.Quotites->DomaineValeursPositives(kDomaineComplet, semaines);
      std::printf("Quotit\xE9s %d : enseignant %s | total %s | semaines %s\n", q.Ident, nom.c_str(),
                  HeuresOutil(q.Quotites != nullptr ? q.Quotites->SommeSurDomaine(kDomaineComplet) : 0).c_str(),
                  TMethodesDomaine::EnTexte(semaines).c_str());
    }
}

bool EcrireFlux(const std::string& destination) {
  std::vector<uint8_t> sortie(kTailleBlocNom, 0);
  const size_t longueur = nomLu.size() < 255 ? nomLu.size() : 255;
  sortie[0] = static_cast<uint8_t>(longueur);
  std::memcpy(sortie.data() + 1, nomLu.data(), longueur);
  AjouterBloc(sortie, sectionGenerale);
  std::vector<uint8_t> bloc;
  InstantaneTables();  // the ids in memory stay those read
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    EcrireEnregistrementsTable(NumerosTables[e], bloc);
    AjouterBloc(sortie, bloc);
  }
  RestaurerInstantaneTables();
  std::ofstream flux(destination, std::ios::binary | std::ios::trunc);
  flux.write(reinterpret_cast<const char*>(sortie.data()), static_cast<std::streamsize>(sortie.size()));
  return static_cast<bool>(flux.flush());
}

bool EcrireBase(const std::string& destination) {
  if (!FinitPar(destination, kExtensionBase)) return EcrireFlux(destination);
  if (velcor::TFile::Exists(destination)) {
    std::fprintf(stderr, "%s existe d\xE9j\xE0.\n", destination.c_str());
    return false;
  }
  EcrireSectionGeneraleBase = [](velcor::platform::TStream& flux) {
    if (!sectionGenerale.empty()) flux.Write(sectionGenerale.data(), static_cast<int64_t>(sectionGenerale.size()));
  };
  return OuvrirBase(destination, 1, true) && SauvegarderBase();
}

std::string Semaines(const TypeDomaineHebdomadaire& s) { return TMethodesDomaine::EnTexte(s); }

// The description of the courses of the ids: false when an id names no course.
bool DecrireCours(char** idents, int nombre) {
  DefinirSemainesPeriode(kDomaineComplet);
  TDescriptionCours* d = DescriptionSelection;
  InitialiserDescriptionCours(kDomaineComplet, d);
  std::string liste;
  for (int i = 0; i < nombre; ++i) {
    const int32_t ident = static_cast<int32_t>(std::strtol(idents[i], nullptr, 10));
    if (TableCours == nullptr || !PositionnerCours(ident)) {
      std::fprintf(stderr, "Cours introuvable : %s\n", idents[i]);
      return false;
    }
    CalculerDansPeriodeCoursCourant();
    XiModifier(TableCours);
    AjouterCoursCourantADescription(false, kDomaineComplet, false, false, d);
    liste += (liste.empty() ? "" : " ") + std::to_string(ident);
  }
  CalculerDomainesDescription(d);
  ChargerContraintesDescription(d);
  std::printf("Description de %d cours : %s\n", d->Cours.Nombre, liste.c_str());
  std::printf("Dur\xE9" "e %u | s\xE9" "ances %d | effectif %u | \xE9l\xE9mentaires %d | entiers %d | fractions %d\n",
              d->Duree, d->NombreSeances, d->Effectif, d->NombreCoursElementaires, d->NombreCoursEntiers,
              d->NombreFractions);
  std::printf("Plac\xE9s %d | verrouill\xE9s %d | toujours plac\xE9s %d | non plac\xE9s %d | en \xE9" "chec %d | "
              "non pla\xE7" "ables %d | mobiles %d\n",
              d->NombreCoursPlaces, d->NombreCoursVerrouilles, d->NombreCoursToujoursPlaces, d->NombreCoursNonPlaces,
              d->NombreCoursEnEchec, d->NombreCoursNonPlacables, d->NombreCoursMobiles);
  std::printf("Semaines plac\xE9" "es %s | domaine %s | plac\xE9" "es diff\xE9rentes %s | domaine diff\xE9rent %s\n",
              Semaines(d->SemainesPlacees).c_str(), Semaines(d->SemainesDomaine).c_str(),
              Semaines(d->SemainesPlaceesDiffer).c_str(), Semaines(d->SemainesDomaineDiffer).c_str());
  int32_t position = 0;
  for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant) {
    ++position;
    if (n->Ressource == 0) continue;
    std::printf("Noeud %d genre %u : %s | nombre %u | pr\xE9sence %s\n", position, n->Genre, LibelleNoeud(n).c_str(),
                n->Nombre, Semaines(n->SemainesPresence).c_str());
  }
  const TRecapitulatifSemaines& r = d->Recapitulatif;
  std::printf("R\xE9" "capitulatif : plac\xE9s %u %s | libres %s | mobiles %u %s | s\xE9" "ances %d\n", r.Placees,
              Semaines(r.SemainesPlaceesRecap).c_str(), Semaines(r.PlaceesLibres).c_str(), r.Mobiles,
              Semaines(r.Potentiel).c_str(), r.Seances);
  return true;
}

// One entry of the publication settings, as the tree prints it.
struct EntreeOutil {
  uint32_t Noeud, Pere, Indice;
  std::string Nom, Valeur;
  uint8_t Genre, Publie, Personnalise;
};

std::string GenreOutil(uint8_t genre) {
  switch (genre) {
    case GVP_Noeud: return "noeud";
    case GVP_Entier: return "entier";
    case GVP_Booleen: return "bool\xE9" "en";
    case GVP_Texte: return "texte";
    case GVP_Couleur: return "couleur";
    case GVP_Domaine: return "semaines";
    case GVP_Cle: return "cl\xE9";
    default: return "genre " + std::to_string(genre);
  }
}

void ImprimerEntreeOutil(const EntreeOutil& e, int profondeur) {
  std::string ligne(static_cast<size_t>(2 * profondeur), ' ');
  ligne += e.Nom;
  if (e.Indice != 0) ligne += " [" + std::to_string(e.Indice) + "]";
  ligne += " #" + std::to_string(e.Noeud) + " " + GenreOutil(e.Genre);
  // A planning password is a secret: whether one is set, never what it is.
  const bool secret = e.Genre == GVP_Texte && e.Nom == "MotDePasse" && !e.Valeur.empty();
  if (e.Genre != GVP_Noeud) ligne += " = " + (secret ? std::string("(masqu\xE9)") : "\"" + e.Valeur + "\"");
  if (e.Publie) ligne += " | publi\xE9";
  if (e.Personnalise) ligne += " | personnalis\xE9";
  std::printf("%s\n", ligne.c_str());
}

void ImprimerPublications() {
  std::vector<EntreeOutil> entrees;
  ParcourirPublications([&entrees] {
    const TypePublicationSurInternet& t = *TablePublication;
    entrees.push_back({t.NumeroNoeud, t.NumeroPere, t.Indice,
                       std::string(reinterpret_cast<const char*>(t.Nom + 1), std::min<size_t>(t.Nom[0], 30)),
                       std::string(reinterpret_cast<const char*>(t.Valeur + 1), t.Valeur[0]), t.GenreValeur, t.Publie,
                       t.Personnalise});
    return 0;
  });
  std::printf("Param\xE8tres de publication : %zu entr\xE9" "es\n", entrees.size());
  std::map<uint32_t, std::vector<size_t>> fils;
  std::set<uint32_t> noeuds;
  for (size_t i = 0; i < entrees.size(); ++i) {
    fils[entrees[i].Pere].push_back(i);
    if (entrees[i].Genre == GVP_Noeud) noeuds.insert(entrees[i].Noeud);
  }
  std::set<uint32_t> vus;
  // Depth first from the root; a node met twice (a loop in the base) is not walked again.
  std::function<void(uint32_t, int)> imprimer = [&](uint32_t pere, int profondeur) {
    if (!vus.insert(pere).second) return;
    const auto it = fils.find(pere);
    if (it == fils.end()) return;
    for (size_t i : it->second) {
      ImprimerEntreeOutil(entrees[i], profondeur);
      if (entrees[i].Genre == GVP_Noeud) imprimer(entrees[i].Noeud, profondeur + 1);
    }
  };
  imprimer(0, 0);
  bool entete = false;
  for (const auto& [pere, liste] : fils) {
    if (pere == 0 || noeuds.count(pere) != 0) continue;
    if (!entete) std::printf("Sans parent :\n");
    entete = true;
    for (size_t i : liste) {
      ImprimerEntreeOutil(entrees[i], 1);
      if (entrees[i].Genre == GVP_Noeud) imprimer(entrees[i].Noeud, 2);
    }
  }
}

// The units started, the base read from the source, then the action (false: the exit status 1).
template <class Demarrage, class Action>
int SurLaBase(Demarrage demarrage, const char* source, Action action) {
  InitialiserModules(demarrage());
  InstallerSectionGeneraleOutil();
  int code = 0;
  if (!LireBase(source)) {
    std::fprintf(stderr, "Lecture impossible : %s\n", source);
    code = 1;
  } else if (!action()) {
    code = 1;
  }
  FinaliserModules();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--publication") == 0) {
    if (argc != 3) {
      std::fprintf(stderr, "usage : outil_base --publication SOURCE\n");
      return 2;
    }
    return SurLaBase(DemarrageCalcul, argv[2], [] {
      ImprimerPublications();
      return true;
    });
  }
  if (argc > 1 && std::strcmp(argv[1], "--description") == 0) {
    if (argc < 4) {
      std::fprintf(stderr, "usage : outil_base --description SOURCE ID [ID...]\n");
      return 2;
    }
    return SurLaBase(DemarrageGrille, argv[2], [&] { return DecrireCours(argv + 3, argc - 3); });
  }
  const bool detail = argc > 1 && std::strcmp(argv[1], "--detail") == 0;
  if (detail) {
    --argc;
    ++argv;
  }
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage : outil_base [--detail] SOURCE [DESTINATION]\n");
    return 2;
  }
  return SurLaBase(DemarrageCalcul, argv[1], [&] {
    Resumer();
    if (detail) {
      Detailler();
      DetaillerServices();
    }
    if (argc == 3 && !EcrireBase(argv[2])) {
      std::fprintf(stderr, "\xC9" "criture impossible : %s\n", argv[2]);
      return false;
    }
    return true;
  });
}
