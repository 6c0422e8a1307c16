/*
 * Replaces the window services with plain records in memory. Constructing the object installs it
 * and destroying it installs null, so instances should not overlap. The platform::Fenetre pointers
 * it hands out are really addresses of FenetreFactice records, which F and D convert in either
 * direction. A test fills in the records, runs the code that uses the services, then reads the
 * same fields to see what was done.
 */
#pragma once
// Window services without windows, for the tests of the units that place and close forms.

#include "platform/core/Fenetres.h"

#include <deque>
#include <string>
#include <vector>

namespace velcor::test {

struct FenetreFactice {
  std::string classe = "TFicheTest";
  std::string nom;
  platform::RectangleFenetre bornes{100, 50, 500, 350};
  bool agrandie = false;
  bool visible = true;
  bool modale = false;
  bool masquee = false;
  int resultat = 0;
  FenetreFactice* proprietaire = nullptr;
};

class FenetresFactices : public platform::ServicesFenetres {
 public:
  FenetresFactices() { platform::InstallerServicesFenetres(this); }
  ~FenetresFactices() override { platform::InstallerServicesFenetres(nullptr); }

  // The reference and the handles made from it survive later calls, because a deque does not move
  // its elements when it grows at the end. A vector would leave them dangling.
  FenetreFactice& Nouvelle(std::string nom = {}) {
    fenetres.emplace_back();
    fenetres.back().nom = std::move(nom);
    return fenetres.back();
  }
  static platform::Fenetre* F(FenetreFactice& f) { return reinterpret_cast<platform::Fenetre*>(&f); }
  // Takes pointers made by F, and not null: the result is dereferenced at once.
  static FenetreFactice& D(platform::Fenetre* f) { return *reinterpret_cast<FenetreFactice*>(f); }

  std::string NomClasse(platform::Fenetre* f) override { return D(f).classe; }
  std::string Nom(platform::Fenetre* f) override { return D(f).nom; }
  platform::RectangleFenetre Bornes(platform::Fenetre* f) override { return D(f).bornes; }
  void DefinirBornes(platform::Fenetre* f, const platform::RectangleFenetre& r) override {
    D(f).bornes = r;
  }
  bool EstAgrandie(platform::Fenetre* f) override { return D(f).agrandie; }
  void DefinirAgrandie(platform::Fenetre* f, bool a) override { D(f).agrandie = a; }
  // bornes serves as both the current and the normal rectangle, so maximising a record does not
  // alter the bounds reported here.
  bool LirePlacement(platform::Fenetre* f, platform::PlacementFenetre& p) override {
    p.agrandie = D(f).agrandie;
    p.normale = D(f).bornes;
    return true;
  }
  bool AppliquerPlacement(platform::Fenetre* f, const platform::PlacementFenetre& p) override {
    D(f).bornes = p.normale;
    D(f).agrandie = p.agrandie;
    return true;
  }
  platform::RectangleFenetre Bureau() override { return bureau; }
  platform::RectangleFenetre Ecran() override { return ecran; }
  platform::Fenetre* FichePrincipale() override { return principale ? F(*principale) : nullptr; }
  platform::Fenetre* Proprietaire(platform::Fenetre* f) override {
    return D(f).proprietaire ? F(*D(f).proprietaire) : nullptr;
  }
  // Lists the records in order of creation, the main form and hidden ones included; choosing among
  // them is left to the caller.
  std::vector<platform::Fenetre*> Fiches() override {
    std::vector<platform::Fenetre*> v;
    for (FenetreFactice& f : fenetres) v.push_back(F(f));
    return v;
  }
  bool EstVisible(platform::Fenetre* f) override { return D(f).visible; }
  bool EstModale(platform::Fenetre* f) override { return D(f).modale; }
  // Records the result and nothing more: the form stays visible and listed.
  void DefinirResultatModal(platform::Fenetre* f, int r) override { D(f).resultat = r; }
  void Masquer(platform::Fenetre* f) override {
    // Kept apart from visible, so that a test can tell a form hidden by this call from one it set
    // up as hidden.
    D(f).masquee = true;
    D(f).visible = false;
  }

  std::deque<FenetreFactice> fenetres;  // stable addresses
  FenetreFactice* principale = nullptr;
  // A desktop with a task bar at the top, and a wider screen than work area.
  platform::RectangleFenetre bureau{0, 30, 1280, 1024};
  platform::RectangleFenetre ecran{0, 0, 1280, 1024};
};

}  // namespace velcor::test
