#pragma once
// The logic of the start window, the client's face until a base is loaded: its look by
// connection state (picture, status panel, animation, which buttons work), the animation bar's
// place, and its four page buttons (connection parameters, choice of a server, administration
// of servers, administration of users), one page shown at a time. The two administration pages
// open only after an administrator log-in on the controller. The window (screens/admin) shows
// what this says and forwards its clicks.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace velcor::shell {

// The title band's colour (red 153, green 153, blue 0, as a Windows colour value).
inline constexpr uint32_t kCouleurTitreClient = 39321;

struct AspectClientNouveau {
  const char* Image;          // the controller picture's name
  int LargeurStatut;          // status panel width
  const char* Conseil;        // the status panel's hint key, or "" for none
  bool Animation;             // the animation bar runs (its background shows exactly then)
  bool BoutonsServeurActifs;  // server choice and both administration buttons
  bool OuvrirParametres;      // the connection parameters page is opened
};
AspectClientNouveau AspectParEtat(int etat);

// The animation: position (0 to 199) after one tick, and the bar's left edge for a position.
int PositionSuivante(int position);
int GaucheBarre(int position, int largeurFond, int largeurBarre);

enum class PageClient : int { Aucune = -1, Parametres = 0, ChoixServeur = 1, AdministrationServeur = 2, AdministrationUtilisateurs = 3 };

// The page buttons and the administration access.
class TPagesClient {
 public:
  PageClient Montree() const { return montree_; }
  // The look of each button: pressed (bold yellow caption) for the shown page.
  bool BoutonEnfonce(PageClient page) const { return page == montree_; }

  // A click on a page button: ignored when an in-place entry had to be ended; a shown page
  // stays; otherwise the pages close and this one opens (the administration pages after the
  // controller log-in and the administrator check).
  void Clic(PageClient page);
  // The controller identification window closed with OK (the controller accepted `code`).
  void LicenceServeurAcceptee(PageClient page, const std::string& code);
  void FermerPages();
  // A page closed by itself (its guard cleared).
  void PageFermee() { montree_ = PageClient::Aucune; }

  // What the window and the program provide.
  std::function<bool()> TerminerSaisieSurPlace;  // true when one had to be ended
  std::function<int()> EtatClient;
  std::function<void(int)> FixerEtatClient;
  std::function<void(PageClient page)> Ouvrir;  // with the administering user's code for the admin pages
  std::function<void(PageClient page)> Fermer;
  // The controller identification window, shown modally; answers whether it closed with OK, and
  // the code typed.
  std::function<bool(std::string& code)> LicenceServeur;
  // The identity confirmation of a potential administrator (logged in already); gives the code.
  std::function<bool(std::string& code)> ConfirmerIdentite;
  std::function<bool(const std::string& login)> EstAdministrateurPotentielParLogin;
  std::function<void(const std::string& texte, const std::string& titre)> Message;
  std::function<std::string(const char* cle)> Traduire;
  // The code of the user who administers (the typed login), kept for the admin pages.
  std::string CodeAdministrateur;

 private:
  void OuvrirPage(PageClient page);
  PageClient montree_ = PageClient::Aucune;
};

}  // namespace velcor::shell
