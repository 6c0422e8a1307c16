#pragma once
// What the layers without widgets may ask of the program's top-level windows (forms): bounds,
// state, placement, the desktop, the main form, closing. A window is an opaque `Fenetre*`; the UI
// layer (platform/ui) implements ServicesFenetres over Qt widgets and installs it at start-up, and
// tests install a fake. Rectangles follow the system's convention: right and bottom exclusive.

#include <string>
#include <vector>

namespace velcor::platform {

struct Fenetre;  // opaque: a top-level window of the UI layer

struct RectangleFenetre {
  int gauche = 0, haut = 0, droite = 0, bas = 0;
  int Largeur() const { return droite - gauche; }
  int Hauteur() const { return bas - haut; }
  bool Vide() const { return droite <= gauche || bas <= haut; }
  bool operator==(const RectangleFenetre&) const = default;
};

// A window's placement: its position when shown normal, and whether it is shown maximised.
struct PlacementFenetre {
  bool agrandie = false;
  RectangleFenetre normale;
};

class ServicesFenetres {
 public:
  virtual ~ServicesFenetres() = default;

  virtual std::string NomClasse(Fenetre* f) = 0;  // the form's class name
  virtual std::string Nom(Fenetre* f) = 0;        // the form's own name
  virtual RectangleFenetre Bornes(Fenetre* f) = 0;
  virtual void DefinirBornes(Fenetre* f, const RectangleFenetre& r) = 0;
  virtual bool EstAgrandie(Fenetre* f) = 0;
  // Window state: maximised, or normal.
  virtual void DefinirAgrandie(Fenetre* f, bool agrandie) = 0;
  virtual bool LirePlacement(Fenetre* f, PlacementFenetre& p) = 0;
  virtual bool AppliquerPlacement(Fenetre* f, const PlacementFenetre& p) = 0;

  // The desktop: the work area of all screens together; the screen: the primary one.
  virtual RectangleFenetre Bureau() = 0;
  virtual RectangleFenetre Ecran() = 0;

  virtual Fenetre* FichePrincipale() = 0;
  virtual Fenetre* Proprietaire(Fenetre* f) = 0;  // its owner when that is a form, else nullptr
  virtual std::vector<Fenetre*> Fiches() = 0;     // every form of the screen, in screen order
  virtual bool EstVisible(Fenetre* f) = 0;
  virtual bool EstModale(Fenetre* f) = 0;         // shown modally right now
  // Gives the form a modal result; a modal form leaves its modal loop on it.
  virtual void DefinirResultatModal(Fenetre* f, int resultat) = 0;
  virtual void Masquer(Fenetre* f) = 0;
};

// The installed services, nullptr until the UI layer (or a test) installs them.
ServicesFenetres* Fenetres();
void InstallerServicesFenetres(ServicesFenetres* services);

}  // namespace velcor::platform
