/*
 * Builds and refreshes the menu entries that reopen the memorised bases, and offers a dialog to
 * choose how many are kept. CreerMenuBasesRecentes creates hidden numbered actions;
 * ActualiserMenuBasesRecentes then reads the stored paths, filters them through
 * CalculerBasesRecentes, writes the list back if an entry dropped out, and labels and shows the
 * actions. Creation comes first, since the refresh only fills what it finds in `items`. Validating
 * the dialog stores the new count, then calls the rebuild callback.
 */
#include "shell/BasesRecentes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <cstdio>

#include "foundation/Registre.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace velcor::shell {

namespace {

bool EntreeVide(const std::string& chemin) { return chemin.empty() || chemin == " "; }

// From ten entries up, positions 1 to 9 get a leading space to line up with the two-digit ones: "
// 3:  /x" above "10:  /x".
std::string LibelleBaseRecente(int position, int nombre, const std::string& chemin) {
  char tete[16];
  std::snprintf(tete, sizeof tete, nombre >= 10 && position <= 9 ? " %d:  " : "%d:  ", position);
  return tete + chemin;
}

// The volume that would hold the path, from its nearest existing folder; invalid when none.
QStorageInfo VolumeDe(const QString& chemin) {
  QFileInfo info(chemin);
  QDir dossier = info.isDir() ? QDir(chemin) : info.dir();
  while (!dossier.exists() && !dossier.isRoot())
    if (!dossier.cdUp()) break;
  return QStorageInfo(dossier.absolutePath());
}

// A volume is removable when the system's block device (or the disk holding it) says so.
bool VolumeAmovible(const QStorageInfo& volume) {
  const QString peripherique = QString::fromUtf8(volume.device());
  if (!peripherique.startsWith(QStringLiteral("/dev/"))) return false;
  const QString nom = QFileInfo(peripherique).fileName();
  // A partition's sysfs folder has no `removable` file of its own; `..`, followed through the
  // symlink, reaches its disk's. The first file that opens decides.
  for (const QString& chemin : {QStringLiteral("/sys/class/block/%1/removable").arg(nom),
                                QStringLiteral("/sys/class/block/%1/../removable").arg(nom)}) {
    QFile f(chemin);
    if (f.open(QIODevice::ReadOnly)) return f.readAll().trimmed() == "1";
  }
  return false;
}

}  // namespace

// Closes up the showable paths and keeps the list's length. {"/a", " ", "/b"}, both paths
// showable, gives the labels "1:  /a", "2:  /b" and "", and the values "/a", "/b" and " ".
// `Valeurs` stays empty unless `Reecrire` is set; an unset `montrable` rejects every path.
ResultatBasesRecentes CalculerBasesRecentes(const std::vector<std::string>& chemins,
                                            const std::function<bool(const std::string&)>& montrable) {
  ResultatBasesRecentes r;
  const int nombre = static_cast<int>(chemins.size());
  std::vector<std::string> montres;
  for (const std::string& chemin : chemins) {
    const bool montre = !EntreeVide(chemin) && montrable && montrable(chemin);
    if (montre) montres.push_back(chemin);
    else r.Reecrire = true;
  }
  for (int i = 0; i < nombre; ++i)
    r.Libelles.push_back(i < static_cast<int>(montres.size()) ? LibelleBaseRecente(i + 1, nombre, montres[i])
                                                              : std::string());
  if (r.Reecrire) {
    r.Valeurs = montres;
    r.Valeurs.resize(chemins.size(), " ");
  }
  return r;
}

// True keeps the entry, so a path whose volume can't be checked stays listed. False makes the
// refresh drop it from the stored list: no file there, or a removable volume.
bool BaseRecenteMontrable(const std::string& chemin) {
  const QString c = platform::VersQString(chemin);
  // A drive-letter path or a relative one names no volume of this system: taken as absent.
  if (!QDir::isAbsolutePath(c) || c.contains(QLatin1Char('\\'))) return true;
  const QStorageInfo volume = VolumeDe(c);
  if (!volume.isValid() || !volume.isReady()) return true;
  return QFileInfo(c).isFile() && !VolumeAmovible(volume);
}

void CreerMenuBasesRecentes(std::vector<QAction*>& items, QMenu* menu, const std::function<void(int numero)>& ouvrir,
                            const std::function<void()>& reconstruire) {
  // The pointers must still be live: the actions are children of their menu and are destroyed with
  // it.
  for (QAction* a : items) delete a;
  items.clear();
  if (!menu) return;
  const int nombre = NombreBasesMemorisees();
  for (int n = 1; n <= nombre; ++n) {
    auto* item = new QAction(menu);
    item->setData(n);
    item->setVisible(false);
    QObject::connect(item, &QAction::triggered, menu, [ouvrir, n] {
      if (ouvrir) ouvrir(n);
    });
    menu->addAction(item);
    items.push_back(item);
  }
  if (nombre > 0) items.push_back(menu->addSeparator());
  auto* parametrage = new QAction(platform::VersQString(Traduire("ReouvertureBasesParametrage") + "..."), menu);
  QObject::connect(parametrage, &QAction::triggered, menu, [reconstruire, menu] {
    TFicheNombreBases fiche(reconstruire, menu->window());
    fiche.exec();
  });
  menu->addAction(parametrage);
  items.push_back(parametrage);
}

void ActualiserMenuBasesRecentes(std::vector<QAction*>& items,
                                 const std::function<bool(const std::string&)>& montrable) {
  const int nombre = NombreBasesMemorisees();
  std::vector<std::string> chemins;
  for (int n = 1; n <= nombre; ++n) {
    // Fresh on each turn: if nothing is read into it, it stays empty and counts as blank.
    std::string chemin;
    LireBaseMemorisee(n, chemin);
    chemins.push_back(chemin);
  }
  const ResultatBasesRecentes r = CalculerBasesRecentes(chemins, montrable);
  // Storing the closed-up list keeps label n and "Base n" on the same path, as an action hands
  // only its number to `ouvrir`.
  if (r.Reecrire)
    for (int n = 1; n <= nombre; ++n) EcrirePreferenceSession("Base " + std::to_string(n), r.Valeurs[n - 1]);
  int i = 0;
  for (QAction* item : items) {
    // Only the numbered actions carry data; the separator and the settings action are skipped and
    // don't advance `i`.
    if (!item->data().isValid()) continue;
    const std::string& libelle = i < static_cast<int>(r.Libelles.size()) ? r.Libelles[i] : std::string();
    item->setText(platform::VersQString(libelle));
    item->setVisible(!libelle.empty());
    ++i;
  }
}

TFicheNombreBases::TFicheNombreBases(std::function<void()> reconstruire, QWidget* parent)
    : QDialog(parent), reconstruire_(std::move(reconstruire)) {
  setObjectName(QStringLiteral("FicheNombreBases"));
  setWindowTitle(platform::VersQString(Traduire("ReouvertureBasesParametrage")));
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(new QLabel(platform::VersQString(Traduire("ReouvertureBasesNBPrecedentsFichiers")), this));
  ListeNombres = new QListWidget(this);
  for (int n = 1; n <= 20; ++n) ListeNombres->addItem(QString::number(n));
  disposition->addWidget(ListeNombres);
  disposition->addWidget(new QLabel(platform::VersQString(Traduire("ReouvertureBasesAfficherMenuRouvrir")), this));
  auto* boutons = new QHBoxLayout;
  BtnValider = new QPushButton(platform::VersQString(Traduire("ReouvertureBasesValider")), this);
  BtnAnnuler = new QPushButton(platform::VersQString(Traduire("ReouvertureBasesAnnuler")), this);
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  disposition->addLayout(boutons);
  const int nombre = NombreBasesMemorisees();
  // Selected before the signal is connected; the closing call to SelectionChangee sets the
  // buttons' first state.
  if (nombre >= 1 && nombre <= 20) ListeNombres->setCurrentRow(nombre - 1);
  connect(ListeNombres, &QListWidget::currentRowChanged, this, [this] { SelectionChangee(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { Valider(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  SelectionChangee();
}

void TFicheNombreBases::SelectionChangee() {
  // Rows start at 0: with 4 bases memorised, row 3 leaves validation disabled and row 5 enables it
  // for 6. No selection is row -1, hence 0.
  const bool change = ListeNombres->currentRow() + 1 != NombreBasesMemorisees();
  BtnValider->setEnabled(change);
  (change ? BtnValider : BtnAnnuler)->setFocus();
}

void TFicheNombreBases::Valider() {
  if (!BtnValider->isEnabled()) return;
  // Stored before the callback, because CreerMenuBasesRecentes reads the count again to know how
  // many actions to create.
  EcrireNombreBasesMemorisees(ListeNombres->currentRow() + 1);
  if (reconstruire_) reconstruire_();
  accept();
}

}  // namespace velcor::shell
