#pragma once
// The availability mode of the data area: beside the list of teachers, diplomas, groupings, rooms or
// courses, one week grid with the unavailabilities and wishes of what the list has chosen, of one
// resource, of several merged, or of the selection's courses. A rectangle dragged with the mouse adds
// or removes the painted kind over its slots (the active weeks for resources, every week for
// courses), as one rectangle operation of the data floor per drag whose refusals come back as
// counters and are told in one message. Alt and a click on a single resource shows, in the week
// bar, the weeks of the unavailability that covers the slot.
//
// `TGrilleDisponibilites` holds the logic a test drives without a window; the form
// `TFicheAffichageDonneeGrilleOrz` only shows and forwards. What the data area tells (the kind of
// data, the chosen elements, the weeks) comes through `ServicesDisponibilites`, filled by the
// program's wiring.

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "grid/MotsCreneaux.h"
#include "grid/PeintureDisponibilites.h"

class QLabel;
class QRadioButton;
class TGrilleSemaine;

// What the data area shows, read at each refresh and at the start of each drag.
struct EntreesDisponibilites {
  uint8_t GenreDonnees = 0;           // 3 teachers, 4 diplomas, 6 groupings, 7 rooms, 8 courses
  std::vector<uint32_t> Elements;     // the chosen relations (resources); courses come from the selection
  uint8_t GenreRessourceListe = 0;    // 1: the groupings' list, never editable
  int32_t GenreRessource = -1;        // the resource kind of the kind of data; -1 for courses
  bool AvecNombreSalles = false;      // the rooms list counts rooms: slot values are written
  TypeDomaineHebdomadaire SemainesAffichees;
  TypeDomaineHebdomadaire SemainesActives;
};
inline constexpr uint8_t kGenreDonneesCoursDispo = 8;
inline constexpr uint8_t kRepereDebutPause = 1, kRepereFinPause = 2, kRepereApresMidi = 4;

struct ServicesDisponibilitesType {
  // Unset: nothing is chosen, the grid shows the no-selection text.
  TCrochet<EntreesDisponibilites()> Entrees{"ServicesDisponibilites.Entrees", "app/Programme", EntreesDisponibilites{}};
  // After a change: the current list refreshed, the zoom grid's rows rebuilt, the week bar asked to
  // refresh. Unset, nothing else is redrawn.
  TCrochet<void()> ApresModification{"ServicesDisponibilites.ApresModification", "app/Programme", SansEffet};
  // The week bar's refresh request (the held slot changed).
  TCrochet<void()> RafraichirBarre{"ServicesDisponibilites.RafraichirBarre", "app/Programme", SansEffet};
};
extern ServicesDisponibilitesType ServicesDisponibilites;

// The message after a drag on resources: the room-group refusals, then the protected resources.
std::string MessageRectangleRessources(int32_t refusCompatibilite, int32_t proteges, int32_t nombreElements, bool ajoute);
// The message after a drag on courses: the protected courses (empty when none).
std::string MessageRectangleCours(int32_t proteges);

class TGrilleDisponibilites {
 public:
  TGrilleDisponibilites();
  ~TGrilleDisponibilites();
  TGrilleDisponibilites(const TGrilleDisponibilites&) = delete;
  TGrilleDisponibilites& operator=(const TGrilleDisponibilites&) = delete;

  void Rafraichir();
  // The mouse: pressed on a place (with Alt alone), moved over places, released. Released answers
  // the message to show (empty when none).
  void Appuyer(int32_t place, bool alt);
  void Deplacer(int32_t place);
  std::string Relacher();

  bool PageCours() const { return Entrees.GenreDonnees == kGenreDonneesCoursDispo; }
  int32_t NombreElements() const;
  CouleursCellule Couleurs(int32_t place) const;
  // Whether the place shows the course picture (one course on the courses page: its span; a
  // resource: a course's value), and the room count written instead on a counting rooms list.
  bool ImageCoursEn(int32_t place) const;
  int32_t NombreSallesEn(int32_t place) const;
  // The day's landmarks drawn over a place (kRepere... bits): with a lunch break for the people
  // shown (always for courses), its first slot and its last one; without, the afternoon's first.
  uint8_t ReperesEn(int32_t place) const;

  EntreesDisponibilites Entrees;
  TypeMotsCreneaux MotsCreneaux = nullptr;
  TypeMotsCreneaux MotsReference = nullptr;
  TypeMotsCreneaux SauvegardeMots = nullptr;
  TypeEnsembleCreneaux SauvegardeCreneaux = nullptr;
  int32_t CreneauDepart = -1, CreneauCourant = -1;
  bool Glisser = false;
  bool PremierPas = false;
  bool CasGroupe = false;
  bool Edition = false;
  bool Tenu = false;  // Alt held on a single resource: its unavailability's weeks in the week bar
  TypeDomaineHebdomadaire SemainesTenues;
  std::string Titre;
  std::string CleAucuneSelection;

 private:
  void AppuyerAllege(int32_t place, bool alt);
  TypeEnsembleCreneaux EnsembleEdite() const;
  void Tenir(int32_t place);
};

class TFicheAffichageDonneeGrilleOrz : public QWidget {
 public:
  explicit TFicheAffichageDonneeGrilleOrz(QWidget* parent = nullptr);

  QWidget* PanelAffichageDonneeGrilleOrz;
  QLabel* TitreGrilleOrz;
  QLabel* LabelMessageAucuneSelection;
  QLabel* LabelAide;
  TGrilleSemaine* GrilleOrzRessource;
  QWidget* PanelDisponibilites;
  QWidget* PanelBtnIndisp;
  QRadioButton* BtnIndisp;
  QWidget* PanelBtnVoeux;
  QRadioButton* BtnVoeux;

  TGrilleDisponibilites Logique;
  // Messages are shown through the program's message box; a test may read them here too.
  std::string DernierMessage;

  void RafraichirDonneeGrilleOrz();
  void BtnIndispClick(int tag);
  void ActiverEdition(bool oui);

 protected:
  // A host without layout is followed in its resizes: the page places its panel after the mode
  // has laid itself out, and a grid sized then would keep the panel's former size.
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// The display-mode entries.
void AfficherDonneeGrilleOrz(QWidget* hote);
void MasquerDonneeGrilleOrz();
void RafraichirDonneeGrilleOrz();
// The shown grid over the whole of its host panel, after the page has laid the panel out.
void DimensionnerDonneeGrilleOrz();
bool DonneeGrilleOrzAffichee();
TFicheAffichageDonneeGrilleOrz* FicheDonneeGrilleOrz();
