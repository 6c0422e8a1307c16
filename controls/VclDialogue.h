#pragma once
// The message box of the whole client. `OrzMessageDlg` and `OrzMessageTemporise` never show a dialog
// directly: each call queues its message, and the queue is shown one message at a time, oldest first,
// in a modal dialog. A message asked for while another is on screen (a timer, a network event) waits
// its turn and its caller is answered 2 at once. The caller that runs the queue gets the answer to its
// own message. A non-interactive call answers at once with the button that lets the operation proceed.
// The queue's logic is `TFileMessages`, a plain class that shows messages through a function it is given.

#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzSpeedButton.h"
#include "platform/ui/Couleurs.h"

class QLabel;
class QScrollBar;

namespace velcor::controls {

using TypeGenreMessage = std::uint8_t;
inline constexpr TypeGenreMessage GM_InformationOuConfirmation = 0;
inline constexpr TypeGenreMessage GM_Confirmation = 1;
inline constexpr TypeGenreMessage GM_Conseil = 2;
inline constexpr TypeGenreMessage GM_Information = 3;
inline constexpr TypeGenreMessage GM_Aide = 4;
inline constexpr TypeGenreMessage GM_Alerte = 5;

using TypeBoutonsMessage = std::uint8_t;
inline constexpr TypeBoutonsMessage mdbYes = 1 << 0;
inline constexpr TypeBoutonsMessage mdbNo = 1 << 1;
inline constexpr TypeBoutonsMessage mdbCancel = 1 << 2;
inline constexpr TypeBoutonsMessage mdbOk = 1 << 3;
inline constexpr TypeBoutonsMessage mdbYesToAll = 1 << 6;
inline constexpr TypeBoutonsMessage mdbNoToAll = 1 << 7;

// A message waiting in the queue.
struct TypeMessageEnAttente {
  std::string Texte;
  std::string Titre;  // at most 255 characters
  TypeGenreMessage Genre = GM_InformationOuConfirmation;
  TypeBoutonsMessage Boutons = mdbOk;
  QWidget* Controle = nullptr;
  std::uint32_t Delai = 0;  // milliseconds; 0: never closes by itself
  std::int32_t Sequence = 0;
};

class TFileMessages {
 public:
  using Afficheur = std::function<int(const TypeMessageEnAttente&)>;
  explicit TFileMessages(Afficheur afficheur) : afficheur_(std::move(afficheur)) {}

  // Queues the message; answers its sequence number (the first message gets 1).
  std::int32_t Ajouter(const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                       TypeBoutonsMessage boutons, QWidget* controle, std::uint32_t delai);
  // Shows the queued messages oldest first. Answers the modal result of the message `sequence`, or 2
  // when it was not shown by this run, and 2 at once while a run is in progress. A message that raises
  // while shown leaves the queue and the run ends, so that later messages are still shown.
  int Executer(std::int32_t sequence);
  bool EnCours() const { return enCours_; }
  std::size_t Nombre() const { return file_.size(); }
  void Vider() { file_.clear(); }

 private:
  Afficheur afficheur_;
  std::deque<TypeMessageEnAttente> file_;
  std::int32_t compteur_ = 0;
  bool enCours_ = false;
};

// The dialog of one message.
class TOrzMessageForm : public TFicheModale {
 public:
  explicit TOrzMessageForm(QWidget* parent = nullptr);
  void FermerSurDelai() { done(mrOk); }

  QWidget* PanelTitreTexteScrollbar = nullptr;
  QWidget* PanelTitreEtTexte = nullptr;
  QLabel* LabelTitre = nullptr;
  QLabel* LabelTexte = nullptr;
  QScrollBar* ScrollBarTitreEtTexte = nullptr;
  QWidget* PanelPourLesImages = nullptr;
  QLabel* Image = nullptr;
  QWidget* PanelPourLesBoutons = nullptr;
  TOrzSpeedButton* BoutonMDBYes = nullptr;
  TOrzSpeedButton* BoutonMDBNo = nullptr;
  TOrzSpeedButton* BoutonMDBCancel = nullptr;
  TOrzSpeedButton* BoutonMDBOk = nullptr;
  TOrzSpeedButton* BoutonMDBYesToAll = nullptr;
  TOrzSpeedButton* BoutonMDBNoToAll = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// Builds the dialog of a message (caption, colours, picture, text or control, buttons, timer). A given
// control is moved into the dialog; the caller puts it back.
TOrzMessageForm* ConstruireFicheMessage(const TypeMessageEnAttente& message);
// The dialog's caption word and frame colour for a kind and a button set.
std::string MotDeLegende(TypeGenreMessage genre, TypeBoutonsMessage boutons);
platform::TColor CouleurDeCadre(TypeGenreMessage genre);

// Shows one message modally and answers its modal result; the control goes back to its parent
// afterwards, an exception included.
int AfficherMessageCourant(const TypeMessageEnAttente& message);

using TOrzMessageDlgProc = std::function<int(bool interactif, const std::string& texte, const std::string& titre,
                                             TypeGenreMessage genre, TypeBoutonsMessage boutons, QWidget* controle,
                                             std::int32_t, std::int32_t, std::int32_t, bool afficherMaintenant)>;
using TOrzMessageTemporiseProc =
    std::function<void(const std::string& texte, const std::string& titre, std::uint32_t delai, TypeGenreMessage genre,
                       TypeBoutonsMessage boutons, std::int32_t, bool afficherMaintenant)>;

// The replaceable entry points; empty, they take the queued implementations on first use.
inline TOrzMessageDlgProc OrzMessageDlgProc;
inline TOrzMessageTemporiseProc OrzMessageTemporiseProc;

int OrzMessageDlg(bool interactif, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                  TypeBoutonsMessage boutons, QWidget* controle = nullptr, std::int32_t = 0, std::int32_t = 0,
                  std::int32_t = 0, bool afficherMaintenant = true);
void OrzMessageTemporise(const std::string& texte, const std::string& titre, std::uint32_t delai,
                         TypeGenreMessage genre, TypeBoutonsMessage boutons = mdbOk, std::int32_t = 0,
                         bool afficherMaintenant = true);
// A Yes/No confirmation with a check box under its text, ticked as `coche` says at first; answers the
// modal result and leaves the box's state in `coche`.
int ConfirmerAvecCaseACocher(const std::string& texte, const std::string& legendeCase, bool& coche);
int MessageDlgEnFile(bool interactif, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                     TypeBoutonsMessage boutons, QWidget* controle, std::int32_t, std::int32_t, std::int32_t,
                     bool afficherMaintenant);
void MessageTemporiseEnFile(const std::string& texte, const std::string& titre, std::uint32_t delai,
                            TypeGenreMessage genre, TypeBoutonsMessage boutons, std::int32_t, bool afficherMaintenant);
// True while a queue run is in progress.
bool MessageEnCours();
// The program's one queue.
TFileMessages& FileMessages();

}  // namespace velcor::controls
