#pragma once
// The protocol trace window: the messages the endpoints dispatched, oldest first, one row each
// (time, message name and code, direction, protocol, peer address, connection). It is made on
// its first showing and lives to the end of the run; while hidden it is not refreshed, and each
// showing refreshes it. What a row shows is the network floor's (`reseau::TextesTrace`,
// `reseau::kColonnesTrace`); the window only draws it. `InstallerFicheProtocole` gives the
// network floor the routines that show and refresh it.

#include <QDialog>

class QPushButton;

namespace velcor::controls {
class TOrzSortedStringList;
}

namespace velcor::reseau {
struct TraceMessage;
}

namespace velcor::ecrans {

class TFicheProtocole : public QDialog {
 public:
  explicit TFicheProtocole(QWidget* parent = nullptr);

  QWidget* PanelListe = nullptr;
  controls::TOrzSortedStringList* ListeTraces = nullptr;
  QWidget* PanelBoutons = nullptr;
  QPushButton* BtnFermer = nullptr;

  // When the window is visible, one row per trace record (row 1 the oldest).
  void Actualiser();
  // Positions the window on the record of a row (1 = the oldest); false when there is none.
  bool ListeTracesSurAcceder(int ligne);
  const reseau::TraceMessage* TraceCourante() const { return courante_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The window is as wide as the list's columns, and 10 pixels.
  void AjusterLargeur();
  const reseau::TraceMessage* courante_ = nullptr;
};

// Fills the network floor's AfficherFenetreTrace (made on first use, then shown again) and
// ActualiserFenetreTrace (refreshes it when visible).
void InstallerFicheProtocole();
// The window, nullptr before its first showing; freed by LibererFicheProtocole (end of the run).
TFicheProtocole* FicheProtocole();
void LibererFicheProtocole();

}  // namespace velcor::ecrans
