#pragma once
// The main window: the frame of the working client. It holds the data area (filled by the data
// window), the week bar along its bottom edge, the pictures that screens of every subsystem draw,
// the credentials of the pending log-in and the server to choose, and its Idle handler runs the
// connection state machine. What the later units put in it (state machine, data area, menus,
// base and exclusive-use state) reaches it through CrochetsEcranPrincipal; each hook may stay
// empty, and the window then acts as when no base is loaded.
// The close query's decision is `DecisionFermeture`, a plain function a test drives.

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/Crochet.h"
#include "platform/ui/ListeImages.h"
#include "controls/ObjetDomaine.h"

namespace velcor::shell {

struct CrochetsEcranPrincipal {
  // The connection state machine, run by Idle; `fini` false asks for another turn at once.
  TCrochet<void(bool& fini)> MachineEtats{"CrochetsPrincipal.MachineEtats", "screens/admin/BrancherClient", SansEffet};
  // A base is loaded; no client holds the exclusive use of the data server (TKvClient).
  TCrochet<bool()> BaseChargee{"CrochetsPrincipal.BaseChargee", "shell/EcranPrincipal", false};
  // Unset, the exclusive use is taken as held, so closing goes through giving it up.
  TCrochet<bool()> HorsModeExclusif{"CrochetsPrincipal.HorsModeExclusif", "shell/EcranPrincipal", false};
  // Gives up the exclusive use (with its own questions), then closes the base; true when done.
  TCrochet<bool()> QuitterExclusifEtFermerBase{"CrochetsPrincipal.QuitterExclusifEtFermerBase", "screens/admin/BrancherClient", NonBranche};
  // Closes the loaded base (log-out).
  TCrochet<void()> FermerBase{"CrochetsPrincipal.FermerBase", "screens/admin/BrancherClient", NonBranche};
  // The confirmation preference: false answers Yes to the questions without showing them.
  TCrochet<bool()> QuestionsAffichees{"CrochetsPrincipal.QuestionsAffichees", "shell/FichePreferencesGenerales", true};
  // Hides the pop-up selection list.
  TCrochet<void()> MasquerListeSelection{"CrochetsPrincipal.MasquerListeSelection", "shell/FicheSelection", SansEffet};
  // The base document file was loaded (true) or unloaded: data area, menus, tool buttons.
  TCrochet<void(bool charge)> FichierOrzCharge{"CrochetsPrincipal.FichierOrzCharge", "shell/EcranPrincipal", SansEffet};
  // FormShow: the data channel's server-profile name becomes the current profile.
  TCrochet<void()> PrendreProfilServeur{"CrochetsPrincipal.PrendreProfilServeur", "screens/admin/BrancherClient", SansEffet};
  // FormResize: the window's size shown in the menus form ("<width> * <height>").
  TCrochet<void(const std::string&)> AfficherResolution{"CrochetsPrincipal.AfficherResolution", "shell/FicheMenus", SansEffet};
  // The base's first date (short date text) and the user parameter that keeps holidays as
  // plain marks instead of soft crosses.
  TCrochet<std::string()> PremierJourBase{"CrochetsPrincipal.PremierJourBase", "shell/EcranPrincipal", std::string()};
  TCrochet<bool()> FeriesSansCroixSouples{"CrochetsPrincipal.FeriesSansCroixSouples", "data/base/ParametresUtilisateur", false};
  // The week bar's events, forwarded to the week-domain display routines.
  TCrochet<void(int domaine)> PreModificationDomaine{"CrochetsPrincipal.PreModificationDomaine", "screens/courses/DomaineCours", SansEffet};
  TCrochet<void(int domaine)> PostModificationDomaine{"CrochetsPrincipal.PostModificationDomaine", "screens/courses/DomaineCours", SansEffet};
  TCrochet<void(int domaine)> SaisieValeurHorsInterval{"CrochetsPrincipal.SaisieValeurHorsInterval", "screens/courses/DomaineCours", SansEffet};
  TCrochet<std::string(int semaine)> InfoSemaine{"CrochetsPrincipal.InfoSemaine", "screens/courses/DomaineCours", std::string()};
  // The calendar list of the week bar: an item drawn, a calendar chosen (its presets applied).
  TCrochet<void(QPainter& p, int index, const QRect& r)> DessinerCalendrier{
      "CrochetsPrincipal.DessinerCalendrier", "screens/courses/DomaineCours", SansEffet};
  TCrochet<void(controls::TObjetDomaine* panel, int index)> ChangerCalendrier{
      "CrochetsPrincipal.ChangerCalendrier", "screens/courses/DomaineCours", SansEffet};
};
inline CrochetsEcranPrincipal CrochetsPrincipal;

// What the main window answers the floors below: the week bar's calendars refreshed after a
// calendar change, the base's first date, whether the exclusive use is held, the open base's
// name. Filled when the shell starts, emptied at its end.
void InstallerServicesEcranPrincipal();
void RetirerServicesEcranPrincipal();

// The close query, in order: an open in-place entry refuses; without exclusive use a loaded base
// asks "SupConstVoulez-vous_vraiment_quitter_?6" (Yes closes the base and accepts), no base
// accepts; with the exclusive use held, it is given up and the base closed, or the close refused.
struct EntreesFermeture {
  bool SaisieOuverte = false;
  bool HorsModeExclusif = true;
  bool BaseChargee = false;
  std::function<bool()> Confirmer;          // the question; true for Yes
  std::function<bool()> QuitterExclusif;    // give up the exclusive use and close the base
  std::function<void()> FermerBase;
};
bool DecisionFermeture(const EntreesFermeture& entrees);

// The server to choose: the first 32 characters of the first argument, empty without one.
std::string ServeurDepuisArguments(const std::vector<std::string>& arguments);

// The size in points that a font of `pixels` pixels reports at `dpi` pixels per inch (rounded):
// 12 for the 16-pixel test label at 96, 10 at 120 (large fonts).
int PointsDePixels(int pixels, int dpi);

// The window's place before any is saved: 1024 × 768 (less where the area is smaller) centred on
// the screen's available area. It is also the size the title bar's restore button gives back to a
// window first shown maximised.
QRect GeometrieConception(const QRect& disponible);

class TEcranPrincipal : public QMainWindow {
 public:
  explicit TEcranPrincipal(QWidget* parent = nullptr);
  ~TEcranPrincipal() override;

  // Credentials of the pending log-in.
  std::string CodeUtilisateur, MotDePasse, NomLogin, SecondIdentifiant;
  // At most 32 characters.
  std::string ServeurAChoisir;

  QLabel* LabelTestPolice;
  QWidget* PanelFocus;
  // Where the splash and the data area go.
  QWidget* ZoneDonnees;
  controls::TObjetDomaine* ObjetDomaine;

  // The pictures shared with the screens: a single picture by name, an image list by the name of
  // its first picture (2 × 2 stand-ins for pictures the program does not carry).
  const QImage& Image(const std::string& nom) const;
  const platform::ListeImages* ListeImagesNommee(const std::string& nom) const;
  std::size_t NombreImages() const { return images_.size(); }
  std::size_t NombreListesImages() const { return listes_.size(); }

  // True when the test label reports 12 points (the screen runs at 96 pixels per inch).
  bool PolicesNormales() const;

  void InitialiserObjetDomaine(bool avecPotentiel, bool editable, int valeurEdition);
  void FichierOrzCharge(bool charge);
  void FichierOrzNomFichier() { RafraichirTitre(); }
  void RafraichirTitre();
  void RafraichirCalendriers(int nombre, int courant);
  // A closed base: no calendar in the week bar, none chosen.
  void ViderCalendriers();
  // The connection state machine; without one, the frame shows itself once, enabled.
  void Idle(bool& fini);
  // What FormCloseQuery decides.
  bool AccepterFermeture();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ChargerImages();
  std::map<std::string, QImage> images_;
  std::map<std::string, std::unique_ptr<platform::ListeImages>> listes_;
  bool titreEnCours_ = false;
  bool montree_ = false;
};

// The client's main window (nothing visible of its own).
class TEcranPrincipalClient : public TEcranPrincipal {
 public:
  using TEcranPrincipal::TEcranPrincipal;
};

// The main window's place last stored in the settings (empty until the first steady-state turn).
inline QRect RectangleFichePrincipaleMemorise;

// The main window of the run, nullptr outside it.
inline TEcranPrincipalClient* EcranPrincipal = nullptr;
// Called when the main window has accepted its closing: the application ends its run loop.
inline TCrochet<void()> SurFermetureFichePrincipale{"SurFermetureFichePrincipale", "shell/ApplicationClient", SansEffet};

}  // namespace velcor::shell
