#include "platform/core/LignesDebugDwarf.h"

#include <elfutils/libdw.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace velcor::platform {

namespace {

// Declared before the Dwarf handle in LireUnitesDwarf, so it is destroyed after it and the
// descriptor stays open until dwarf_end has run.
struct Descripteur {
  int fd;
  ~Descripteur() {
    if (fd >= 0) ::close(fd);
  }
};

struct FermerDwarf {
  void operator()(Dwarf* d) const { dwarf_end(d); }
};

std::string SansDossier(const char* chemin) {
  const char* barre = std::strrchr(chemin, '/');
  return barre ? barre + 1 : chemin;
}

// Appends the units of one compilation unit's line table.
void CouperEnUnites(Dwarf_Lines* lignes, std::size_t nombre, std::vector<UniteDwarf>& unites) {
  UniteDwarf courante;
  const char* fichierCourant = nullptr;
  bool sequenceIgnoree = false;
  bool debutSequence = true;
  // Rows at 0x10 and 0x18 closed at 0x20 give three entries, the last being {0x20, 0}. Without
  // rows nothing is added, so no unit is empty.
  auto clore = [&](std::uint64_t fin) {
    if (!courante.lignes.empty()) {
      courante.lignes.push_back({fin, 0});
      unites.push_back(std::move(courante));
    }
    courante = UniteDwarf{};
    fichierCourant = nullptr;
  };
  for (std::size_t i = 0; i < nombre; ++i) {
    Dwarf_Line* l = dwarf_onesrcline(lignes, i);
    Dwarf_Addr adresse = 0;
    int numero = 0;
    bool finSequence = false;
    if (!l || dwarf_lineaddr(l, &adresse) != 0 || dwarf_lineno(l, &numero) != 0 ||
        dwarf_lineendsequence(l, &finSequence) != 0)
      continue;
    // Decided on the first readable row of a sequence and kept until its end row.
    if (debutSequence) {
      // A sequence the linker dropped (a discarded duplicate of an inline routine) keeps address 0.
      sequenceIgnoree = adresse == 0;
      debutSequence = false;
    }
    if (finSequence) {
      if (!sequenceIgnoree) clore(adresse);
      courante = UniteDwarf{};
      fichierCourant = nullptr;
      debutSequence = true;
      continue;
    }
    if (sequenceIgnoree) continue;
    const char* fichier = dwarf_linesrc(l, nullptr, nullptr);
    if (!fichier) fichier = "";
    // The new file's first address ends the old run, so the two units meet without gap or overlap.
    if (fichierCourant && std::strcmp(fichier, fichierCourant) != 0) clore(adresse);
    if (!fichierCourant) {
      fichierCourant = fichier;
      courante.nom = SansDossier(fichier);
    }
    courante.lignes.push_back({adresse, numero});
  }
}

}  // namespace

std::vector<UniteDwarf> LireUnitesDwarf(const std::filesystem::path& fichier) {
  std::vector<UniteDwarf> unites;
  Descripteur fd{::open(fichier.c_str(), O_RDONLY | O_CLOEXEC)};
  if (fd.fd < 0) return unites;
  std::unique_ptr<Dwarf, FermerDwarf> dwarf(dwarf_begin(fd.fd, DWARF_C_READ));
  if (!dwarf) return unites;
  Dwarf_Off decalage = 0, suivant = 0;
  std::size_t tailleEntete = 0;
  // Zero means a unit was found; the end of the list and an error both stop the loop. The unit's
  // root entry lies just after its header, hence the offset plus the header size.
  while (dwarf_nextcu(dwarf.get(), decalage, &suivant, &tailleEntete, nullptr, nullptr, nullptr) == 0) {
    Dwarf_Die unite;
    if (dwarf_offdie(dwarf.get(), decalage + tailleEntete, &unite)) {
      Dwarf_Lines* lignes = nullptr;
      std::size_t nombre = 0;
      if (dwarf_getsrclines(&unite, &lignes, &nombre) == 0) CouperEnUnites(lignes, nombre, unites);
    }
    decalage = suivant;
  }
  return unites;
}

}  // namespace velcor::platform
