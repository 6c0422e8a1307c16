/*
 * Shows and edits the identity of the teacher selected in the teachers list: name, contact
 * details, birth date, title and town. Reading and writing go through functions that place the
 * shared resources table on the current teacher and put its position back; the form calls these
 * and holds no values of its own. An edit returns a result to Apres, which reports a refusal,
 * refreshes the teachers list after a change and reads the sheet again. Opening the mode moves the
 * sheet's panel into the host page, and closing brings it back to the form, whose release is
 * deferred.
 */
#include "screens/resources/EcrAffInfosProfIdent.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Lieux.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

// An unset ChoisirVille hides the town button when the form is built, so the service must be given
// before the mode is opened.
ServicesIdentiteEnseignantType ServicesIdentiteEnseignant;

namespace {

// The pointer may still hold a form awaiting release after the mode is closed, so it does not tell
// whether the mode is shown: identiteAffichee does, and is tested first.
TFicheAffichageInfosProfIdent* ficheIdentite = nullptr;
bool identiteAffichee = false;

uint32_t EnseignantCourantIdentite() {
  return shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant;
}

// The teachers list's selection is empty (or its current element is no teacher).
bool SelectionIdentiteVide() {
  // The set filled by the list belongs to the caller and must be released before returning. A page
  // that cannot give its selection is judged by the current element alone.
  const auto& e = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants];
  if (e.Descripteur.SauverSelection) {
    EnsembleCardinaux selection;
    e.Descripteur.SauverSelection(selection);
    const bool vide = selection.Nombre == 0;
    EnsembleLiberer(selection);
    if (vide) return true;
  }
  return e.ElementCourant == 0 || TableRessources == nullptr || GenreDeLaRessource(e.ElementCourant) != kGenreEnseignant;
}

// The table positioned on the current teacher for the time of a change or a reading.
class SurEnseignantIdentite {
 public:
  // The table's position is saved before it moves. Ok is true only once the current record is
  // known to be the current teacher; the test of Genre comes last because it reads the record that
  // XiAllerA has just reached.
  SurEnseignantIdentite() {
    if (TableRessources == nullptr) return;
    SauverPositionRessources();
    sauve_ = true;
    ok_ = EnseignantCourantIdentite() != 0 && XiAllerA(TableRessources, EnseignantCourantIdentite()) &&
          TableRessources->Genre == kGenreEnseignant;
  }
  ~SurEnseignantIdentite() {
    // Restores even when the teacher was not found, since the position was saved all the same;
    // without a table nothing was saved and nothing is restored.
    if (sauve_) RestaurerPositionRessources();
  }
  // A copy would restore the same saved position twice.
  SurEnseignantIdentite(const SurEnseignantIdentite&) = delete;
  SurEnseignantIdentite& operator=(const SurEnseignantIdentite&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool sauve_ = false;
  bool ok_ = false;
};

// The first byte of the field is the length and the text follows without a terminator: 3, A, n, n
// gives "Ann".
std::string TexteCourtIdentite(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// Removes spaces and tabs at both ends and keeps those inside: in "  Du Pont " the text runs from
// index 2 to 8, so 7 characters are kept. A text of blanks alone gives an empty one.
std::string RognerIdentite(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  const auto fin = s.find_last_not_of(" \t");
  return s.substr(debut, fin - debut + 1);
}

// The records of a table in the order of an index: the rank (1-based) of a record number, and the
// record of a rank.
int32_t RangDansIndex(void* table, int32_t index, uint32_t numero) {
  if (table == nullptr || numero == 0) return 0;
  // Walking the index moves the table's current record, so the position is put back before
  // returning. A number absent from the index gives 0, which no record has as its rank.
  XiSauverPosition(table);
  int32_t rang = 0, trouve = 0;
  for (bool b = XiPremier(table, index); b; b = XiSuivant(table, index)) {
    ++rang;
    if (XiNumeroCourant(table) == numero) {
      trouve = rang;
      break;
    }
  }
  XiRestaurerPosition(table);
  return trouve;
}

// The inverse of RangDansIndex on the same index. A rank below 1 or past the last record gives 0,
// which the callers store as "none".
uint32_t NumeroDeRang(void* table, int32_t index, int32_t rangCherche) {
  if (table == nullptr || rangCherche < 1) return 0;
  XiSauverPosition(table);
  int32_t rang = 0;
  uint32_t numero = 0;
  for (bool b = XiPremier(table, index); b; b = XiSuivant(table, index))
    if (++rang == rangCherche) {
      numero = XiNumeroCourant(table);
      break;
    }
  XiRestaurerPosition(table);
  return numero;
}

// The town box is filled in this index's order, and its items are turned into ranks and back by
// the same index; using another in one place would store a different town from the one chosen.
constexpr int32_t kIndexLieuLibelle = 3;

}  // namespace

// Gives the limit both to the entry field and to the cut made before storing, so that the two
// agree.
int32_t LongueurChampIdentite(ChampIdentite champ) {
  switch (champ) {
    case ChampIdentite::Nom:
    case ChampIdentite::NomJeuneFille:
    case ChampIdentite::Prenoms: return kLongueurNom;
    case ChampIdentite::Email: return kLongueurEmail;
    case ChampIdentite::Adresse1:
    case ChampIdentite::Adresse2: return kLongueurAdresse;
    case ChampIdentite::CodePostal: return kLongueurCodePostal;
    case ChampIdentite::Telephone:
    case ChampIdentite::TelephonePortable: return kLongueurTelephone;
    case ChampIdentite::DateNaissance: return 10;
  }
  return 0;
}

// The value carries one leading space as a margin in the panel, which EditerChamp removes before
// editing. An empty field therefore gives " ", and the absence of a teacher gives an empty text.
std::string TexteChampIdentite(ChampIdentite champ) {
  SurEnseignantIdentite sur;
  if (!sur.Ok()) return {};
  const TypeRessource& r = *TableRessources;
  const TypeEnseignantRessource& e = r.Enseignant;
  std::string v;
  switch (champ) {
    case ChampIdentite::Nom: v = TexteCourtIdentite(r.Nom); break;
    case ChampIdentite::NomJeuneFille: v = TexteCourtIdentite(e.NomJeuneFille); break;
    case ChampIdentite::Prenoms: v = TexteCourtIdentite(r.Prenom); break;
    case ChampIdentite::Email: v = TexteCourtIdentite(e.Email); break;
    case ChampIdentite::Adresse1: v = TexteCourtIdentite(e.Adresse1); break;
    case ChampIdentite::Adresse2: v = TexteCourtIdentite(e.Adresse2); break;
    case ChampIdentite::CodePostal: v = TexteCourtIdentite(e.CodePostal); break;
    case ChampIdentite::Telephone: v = TexteCourtIdentite(e.TelFixe); break;
    case ChampIdentite::TelephonePortable: v = TexteCourtIdentite(e.TelPortable); break;
    case ChampIdentite::DateNaissance:
      // A date of zero or less means none, and shows as blank rather than as a date.
      if (e.Date > 0) v = platform::DateCourte(e.Date);
      break;
  }
  return " " + v;
}

// Needs both a current teacher and the right to modify teachers. Its hold on the table ends on
// return, so each writer below takes its own before changing the record.
bool IdentiteModifiable() {
  SurEnseignantIdentite sur;
  return sur.Ok() && reseau::DroitModifierEnseignants();
}

// Ignore means that nothing was attempted, Refuse that the table did not accept the value; Apres
// shows a message for the second alone.
ResultatIdentite ModifierChampIdentite(ChampIdentite champ, const std::string& texteSaisi) {
  if (!IdentiteModifiable()) return ResultatIdentite::Ignore;
  // The cut comes before the trimming of the name, so leading blanks count towards the length.
  std::string texte = texteSaisi.substr(0, static_cast<size_t>(LongueurChampIdentite(champ)));
  if (champ == ChampIdentite::Nom) {
    texte = RognerIdentite(texte);
    // The name is the one field that may not be emptied; the others accept an empty text, which
    // clears them.
    if (texte.empty()) return ResultatIdentite::Ignore;
  }
  // The calls below receive no record number: they act on the table's current record, so this
  // object must live until they have returned.
  SurEnseignantIdentite sur;
  bool ok = false;
  switch (champ) {
    case ChampIdentite::Nom: ok = ModifierNomRessource(texte); break;
    case ChampIdentite::NomJeuneFille: ok = ModifierNomJeuneFilleRessource(texte); break;
    case ChampIdentite::Prenoms: ok = ModifierPrenomRessource(texte); break;
    case ChampIdentite::Email: ok = ModifierEmailRessource(texte); break;
    case ChampIdentite::Adresse1: ok = ModifierAdresse1Ressource(texte); break;
    case ChampIdentite::Adresse2: ok = ModifierAdresse2Ressource(texte); break;
    case ChampIdentite::CodePostal: ok = ModifierCodePostalRessource(texte); break;
    case ChampIdentite::Telephone: ok = ModifierTelFixeRessource(texte); break;
    case ChampIdentite::TelephonePortable: ok = ModifierTelPortableRessource(texte); break;
    // A date does not pass through text: it has its own entry and ModifierDateNaissanceIdentite.
    case ChampIdentite::DateNaissance: return ResultatIdentite::Ignore;
  }
  return ok ? ResultatIdentite::Fait : ResultatIdentite::Refuse;
}

ResultatIdentite ModifierDateNaissanceIdentite(TDateTime date, TDateTime aujourdhui) {
  if (!IdentiteModifiable()) return ResultatIdentite::Ignore;
  // Today's date stands for "no birth date": the entry starts there when there is none.
  if (std::floor(date) == std::floor(aujourdhui)) date = 0;
  SurEnseignantIdentite sur;
  return ModifierDateRessource(date) ? ResultatIdentite::Fait : ResultatIdentite::Refuse;
}

// The box has no blank line, and its first item stands for "none": item 0 stores 0, while item 2
// stores the record of rank 3. A negative item is no choice. A failed change comes back as Ignore,
// so no message appears.
ResultatIdentite ChoisirCiviliteIdentite(int32_t item) {
  if (!IdentiteModifiable() || item < 0) return ResultatIdentite::Ignore;
  const uint32_t civilite = item >= 1 ? NumeroDeRang(TableCivilites, kIndexNomCivilite, item + 1) : 0;
  SurEnseignantIdentite sur;
  return ModifierCiviliteRessource(civilite) ? ResultatIdentite::Fait : ResultatIdentite::Ignore;
}

// Here item 0 is the blank line added by RemplirCombos, so an item equals a rank: item 4 is the
// fourth town of the index, without the shift used for titles.
ResultatIdentite ChoisirVilleIdentite(int32_t item) {
  if (!IdentiteModifiable() || item < 0) return ResultatIdentite::Ignore;
  const uint32_t ville = item >= 1 ? NumeroDeRang(TableLieux, kIndexLieuLibelle, item) : 0;
  SurEnseignantIdentite sur;
  return ModifierVilleRessource(ville) ? ResultatIdentite::Fait : ResultatIdentite::Ignore;
}

// The rank less one, the inverse of the choice: rank 3 shows as item 2. No title, an unknown one
// and the record of rank 1 all give item 0.
int32_t ItemCiviliteEnseignant() {
  SurEnseignantIdentite sur;
  if (!sur.Ok()) return 0;
  const uint32_t c = TableRessources->Enseignant.Civilite;
  const int32_t rang = RangDansIndex(TableCivilites, kIndexNomCivilite, c);
  return rang > 0 ? rang - 1 : 0;
}

// The rank is used as it is because of the blank line at the top; a town not found gives 0 and
// shows that line.
int32_t ItemVilleEnseignant() {
  SurEnseignantIdentite sur;
  if (!sur.Ok()) return 0;
  return RangDansIndex(TableLieux, kIndexLieuLibelle, TableRessources->Enseignant.Ville);
}

// ---- The form ---------------------------------------------------------------------------------

TFicheAffichageInfosProfIdent* FicheIdentiteEnseignant() { return ficheIdentite; }

namespace {

QString TexteIdentite(const char* cle) { return platform::VersQString(TraduireCle(cle)); }

QLabel* PanelValeurIdentite(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

// Drives the installation of the event filter, the clearing, the filling and the search for a
// double-clicked panel. A new field must be added here and in PanelDuChamp, whose result is used
// without a null test.
constexpr std::array<ChampIdentite, 10> kChampsIdentite{
    ChampIdentite::Nom,      ChampIdentite::NomJeuneFille, ChampIdentite::Prenoms,    ChampIdentite::DateNaissance,
    ChampIdentite::Email,    ChampIdentite::Adresse1,      ChampIdentite::Adresse2,   ChampIdentite::CodePostal,
    ChampIdentite::Telephone, ChampIdentite::TelephonePortable};

}  // namespace

// Builds the sheet inside a form that is not itself shown: it owns the panel and receives its
// events, while the panel is what the host page displays. The busy flag stays up until the boxes
// are filled.
TFicheAffichageInfosProfIdent::TFicheAffichageInfosProfIdent() {
  setObjectName(QStringLiteral("FicheAffichageInfosProfIdent"));
  occupe_ = true;
  PanelInfosProf = new QWidget(this);
  PanelInfosProf->setObjectName(QStringLiteral("PanelInfosProf"));
  PanelInfosProf->hide();
  LabelMessageAucuneSelection = new QLabel(TexteIdentite("EcrAffInfosProfIdentSelectionnezProf"), PanelInfosProf);
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->setStyleSheet(QStringLiteral("color: red"));
  PanelTitreProf = new QLabel(PanelInfosProf);
  PanelTitreProf->setObjectName(QStringLiteral("PanelTitreProf"));
  PanelTitreProf->setAlignment(Qt::AlignCenter);
  QFont gras = PanelTitreProf->font();
  gras.setBold(true);
  PanelTitreProf->setFont(gras);
  PanelProf = new QWidget(PanelInfosProf);
  PanelProf->setObjectName(QStringLiteral("PanelProf"));
  GroupBoxIdentite = new QGroupBox(" " + TexteIdentite("EcrAffInfosProfIdentIdent") + " ", PanelProf);
  QWidget* g = GroupBoxIdentite;
  // The literal is split because a hexadecimal escape takes all the hexadecimal digits that
  // follow; joined, the 2 would become part of the escape.
  LabeCivilite = new QLabel(TexteIdentite("SupConstCivilit\xE9""2"), g);
  LabelNom = new QLabel(TexteIdentite("SupConstNom1"), g);
  LabelNomJF = new QLabel(TexteIdentite("EcrAffInfosEleveScolaNomJF"), g);
  LabelPrenoms = new QLabel(TexteIdentite("EcrAffInfosEleveIdentPrenoms"), g);
  LabelDateNaissance = new QLabel(TexteIdentite("EcrAffInfosEleveIdentDateNaiss"), g);
  LabelEmail = new QLabel(QStringLiteral("Email"), g);
  LabelAdresse = new QLabel(TexteIdentite("EcrAffInfosEleveScolaAdresse"), g);
  LabelCodePostal = new QLabel(TexteIdentite("EcrAffInfosEleveScolaCodePostal"), g);
  LabelVille = new QLabel(TexteIdentite("EcrAffInfosEleveScolaVille"), g);
  LabelTelephone = new QLabel(TexteIdentite("EcrAffInfosEleveScolaTelephone"), g);
  LabelTelephonePort = new QLabel(TexteIdentite("EcrAffInfosEleveScolaTelephonePort"), g);
  CBCivilite = new QComboBox(g);
  CBCivilite->setObjectName(QStringLiteral("CBCivilite"));
  CBVille = new QComboBox(g);
  CBVille->setObjectName(QStringLiteral("CBVille"));
  OrzPanelNom = PanelValeurIdentite(g, "OrzPanelNom");
  OrzPanelNomJF = PanelValeurIdentite(g, "OrzPanelNomJF");
  OrzPanelPrenoms = PanelValeurIdentite(g, "OrzPanelPrenoms");
  OrzPanelDateNaissance = PanelValeurIdentite(g, "OrzPanelDateNaissance");
  OrzPanelEmail = PanelValeurIdentite(g, "OrzPanelEmail");
  OrzPanelAdresse1 = PanelValeurIdentite(g, "OrzPanelAdresse1");
  OrzPanelAdresse2 = PanelValeurIdentite(g, "OrzPanelAdresse2");
  OrzPanelCodePostal = PanelValeurIdentite(g, "OrzPanelCodePostal");
  OrzPanelTelephone = PanelValeurIdentite(g, "OrzPanelTelephone");
  OrzPanelTelephonePort = PanelValeurIdentite(g, "OrzPanelTelephonePort");
  // A label has no signal for a double click, so the form watches the mouse events of the value
  // panels itself.
  for (ChampIdentite c : kChampsIdentite) PanelDuChamp(c)->installEventFilter(this);
  BtnVille = new QPushButton(QStringLiteral("..."), g);
  BtnVille->setObjectName(QStringLiteral("BtnVille"));
  BtnVille->setVisible(static_cast<bool>(ServicesIdentiteEnseignant.ChoisirVille));
  connect(BtnVille, &QPushButton::clicked, this, [this] { BtnVilleClick(); });
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling the
  // sheet does not write to the table.
  connect(CBCivilite, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { CBCiviliteChange(i); });
  connect(CBVille, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { CBVilleChange(i); });
  RemplirCombos();
  occupe_ = false;
}

QLabel* TFicheAffichageInfosProfIdent::PanelDuChamp(ChampIdentite champ) const {
  switch (champ) {
    case ChampIdentite::Nom: return OrzPanelNom;
    case ChampIdentite::NomJeuneFille: return OrzPanelNomJF;
    case ChampIdentite::Prenoms: return OrzPanelPrenoms;
    case ChampIdentite::DateNaissance: return OrzPanelDateNaissance;
    case ChampIdentite::Email: return OrzPanelEmail;
    case ChampIdentite::Adresse1: return OrzPanelAdresse1;
    case ChampIdentite::Adresse2: return OrzPanelAdresse2;
    case ChampIdentite::CodePostal: return OrzPanelCodePostal;
    case ChampIdentite::Telephone: return OrzPanelTelephone;
    case ChampIdentite::TelephonePortable: return OrzPanelTelephonePort;
  }
  return nullptr;
}

// Refills both boxes in the order of the indexes used by the item and rank functions. The former
// busy flag is put back instead of being lowered, because Rafraichir calls this in the middle of
// its own work.
void TFicheAffichageInfosProfIdent::RemplirCombos() {
  const bool etait = occupe_;
  occupe_ = true;
  CBCivilite->clear();
  if (TableCivilites != nullptr) {
    XiSauverPosition(TableCivilites);
    for (bool b = XiPremier(TableCivilites, kIndexNomCivilite); b; b = XiSuivant(TableCivilites, kIndexNomCivilite))
      CBCivilite->addItem(platform::VersQString(NomCiviliteCourante()));
    XiRestaurerPosition(TableCivilites);
  }
  CBVille->clear();
  CBVille->addItem(QString());
  if (TableLieux != nullptr) {
    XiSauverPosition(TableLieux);
    for (bool b = XiPremier(TableLieux, kIndexLieuLibelle); b; b = XiSuivant(TableLieux, kIndexLieuLibelle))
      CBVille->addItem(platform::VersQString(LibelleLieuCourant()));
    XiRestaurerPosition(TableLieux);
  }
  occupe_ = etait;
}

// Sets the visible parts for the case at hand, then empties the values and reads them again. With
// another page current and no teachers list, the sheet stays visible without a prompt; with a
// teacher, the title names him; otherwise the prompt replaces the sheet.
void TFicheAffichageInfosProfIdent::Rafraichir() {
  occupe_ = true;
  const bool vide = SelectionIdentiteVide();
  if (shell::ZoneDonnees.GenreCourant != shell::kGenreEnseignants &&
      !shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur.Liste) {
    PanelTitreProf->setText(QString());
    PanelTitreProf->setStyleSheet(QStringLiteral("color: red"));
    PanelProf->show();
  } else if (!vide) {
    std::string titre;
    if (TableRessources != nullptr) {
      SauverPositionRessources();
      if (XiAllerA(TableRessources, EnseignantCourantIdentite())) titre = LibelleEnseignant(true, true, true, " ", true);
      RestaurerPositionRessources();
    }
    PanelTitreProf->setText(platform::VersQString(" " + TraduireCle("EcrAffInfosEleveIdentIdentiteDe") + " " + titre));
    PanelTitreProf->setStyleSheet(QStringLiteral("color: black"));
    PanelTitreProf->show();
    LabelMessageAucuneSelection->hide();
    PanelProf->show();
    PanelProf->setEnabled(reseau::DroitModifierEnseignants());
  } else {
    PanelTitreProf->setText(platform::VersQString(" " + TraduireCle("EcrAffInfosEleveIdentSelectionnezEleve")));
    PanelTitreProf->setStyleSheet(QStringLiteral("color: red"));
    PanelTitreProf->hide();
    LabelMessageAucuneSelection->show();
    PanelProf->hide();
  }
  // Placed after the branches so that consultation mode prevails over the right to modify, which
  // may just have enabled the sheet.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) PanelProf->setEnabled(false);
  for (ChampIdentite c : kChampsIdentite) PanelDuChamp(c)->clear();
  // The boxes are refilled before an item is selected, since clearing them loses the selection.
  RemplirCombos();
  if (!vide) {
    for (ChampIdentite c : kChampsIdentite) PanelDuChamp(c)->setText(platform::VersQString(TexteChampIdentite(c)));
    CBCivilite->setCurrentIndex(ItemCiviliteEnseignant());
    CBVille->setCurrentIndex(ItemVilleEnseignant());
  } else {
    // Minus one leaves the boxes without a selection, unlike item 0, which would show the first
    // title.
    CBCivilite->setCurrentIndex(-1);
    CBVille->setCurrentIndex(-1);
  }
  occupe_ = false;
}

// Places the sheet against the right edge of its current parent, so it must run after the panel
// has joined the host page. The width uses the same rule as DimensionnerIdentiteEnseignant, which
// reserves that room beside the list.
void TFicheAffichageInfosProfIdent::Dimensionner() {
  QWidget* parent = PanelInfosProf->parentWidget();
  const int l = parent != nullptr ? parent->width() : width();
  const int h = parent != nullptr ? parent->height() : height();
  // The sheet at the right of the page, the teachers list at its left.
  const int w = std::min(l, shell::Travail.ClasseLargeur <= 1 ? 400 : 510);
  PanelInfosProf->setGeometry(l - w, 0, w, h);
  PanelTitreProf->setGeometry(0, 10, w, 20);
  PanelProf->setGeometry(0, 45, std::max(w - 4, 10), std::max(h - 45 - 5, 10));
  LabelMessageAucuneSelection->setGeometry(4, h / 2 - 16, std::max(w - 8, 10), 32);
  const int largeur = PanelProf->width();
  GroupBoxIdentite->setGeometry(8, 0, std::max(largeur - 16, 100), 330);
  // Two columns: the labels, then the values.
  const int xl = 12, xv = 140, lv = std::max(GroupBoxIdentite->width() - xv - 12, 60);
  int y = 24;
  // Each call places one row and moves down 27 pixels: the first is at 24, the second at 51. After
  // the eleven rows, y is 24 + 297 = 321 and the group ends up 327 high.
  auto ligne = [&](QLabel* libelle, QWidget* valeur, int largeurValeur = -1) {
    if (libelle != nullptr) libelle->setGeometry(xl, y + 2, xv - xl - 4, 18);
    valeur->setGeometry(xv, y, largeurValeur > 0 ? largeurValeur : lv, 21);
    y += 27;
  };
  ligne(LabeCivilite, CBCivilite, 90);
  ligne(LabelNom, OrzPanelNom);
  ligne(LabelNomJF, OrzPanelNomJF);
  ligne(LabelPrenoms, OrzPanelPrenoms);
  ligne(LabelDateNaissance, OrzPanelDateNaissance, 110);
  ligne(LabelEmail, OrzPanelEmail);
  ligne(LabelAdresse, OrzPanelAdresse1);
  ligne(nullptr, OrzPanelAdresse2);
  ligne(LabelCodePostal, OrzPanelCodePostal, 70);
  // The town shares the postal code's row, which ligne has already passed, hence the 27 taken
  // back. The code ends at 140 + 70 = 210, the town's label starts at 220 and its box at 264.
  LabelVille->setGeometry(xv + 80, y - 27 + 2, 40, 18);
  // The button takes 28 pixels, its 24 and a gap of 4. The test is isHidden because isVisible
  // would also be false while the panel itself is not yet shown, as at opening.
  CBVille->setGeometry(xv + 124, y - 27, std::max(lv - 124 - (BtnVille->isHidden() ? 0 : 28), 60), 21);
  BtnVille->setGeometry(CBVille->x() + CBVille->width() + 4, y - 27, 24, 21);
  ligne(LabelTelephone, OrzPanelTelephone, 160);
  ligne(LabelTelephonePort, OrzPanelTelephonePort, 160);
  GroupBoxIdentite->resize(GroupBoxIdentite->width(), y + 6);
}

bool TFicheAffichageInfosProfIdent::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonPress) {
    // A click on a panel ends an entry still open on another field. The event then goes on its
    // way, whereas a double click on a field is consumed.
    controls::TerminerSaisieSurPlace(false);
  } else if (evenement->type() == QEvent::MouseButtonDblClick) {
    for (ChampIdentite c : kChampsIdentite)
      if (PanelDuChamp(c) == objet) {
        EditerChamp(c);
        return true;
      }
  }
  return QWidget::eventFilter(objet, evenement);
}

// The sheet is read again whatever the result, so a refused or ignored choice does not stay on
// display: the boxes and panels return to what the table holds.
void TFicheAffichageInfosProfIdent::Apres(ResultatIdentite r) {
  if (r == ResultatIdentite::Refuse) {
    QApplication::beep();
    controls::OrzMessageDlg(true, TraduireCle("EcrAffInfosProfIdentProfExisteDeja"), std::string(), controls::GM_Information,
                            controls::mdbOk, nullptr, 0);
  }
  if (r == ResultatIdentite::Fait) {
    const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
    if (d.Rafraichir) d.Rafraichir(true);
  }
  Rafraichir();
}

void TFicheAffichageInfosProfIdent::EditerChamp(ChampIdentite champ) {
  // Tested here as well as through the panel's enabled state, because the sheet can be visible
  // without a teacher.
  if (SelectionIdentiteVide() || !PanelProf->isEnabled()) return;
  QLabel* panel = PanelDuChamp(champ);
  const QRect g = panel->geometry();
  // QRect's right and bottom are the last pixels inside, while this rectangle ends one past them:
  // left 140 and width 338 give right() 477, so 478 is passed.
  const platform::TRect rect{g.left(), g.top(), g.right() + 1, g.bottom() + 1};
  controls::TypeToucheDeValidation finale = controls::tvAucune;
  if (champ == ChampIdentite::DateNaissance) {
    TDateTime date = 0;
    {
      // The inner block gives the table's position back before the entry opens, so that it is not
      // held while the user types.
      SurEnseignantIdentite sur;
      if (sur.Ok()) date = TableRessources->Enseignant.Date;
    }
    const QDate jour = QDate::currentDate();
    // The day is taken once and serves both as the proposed date and in the later comparison, so
    // an entry that runs past midnight is still recognised as unchanged.
    const TDateTime aujourdhui = platform::EncoderDate(jour.year(), jour.month(), jour.day());
    if (date <= 0) date = aujourdhui;
    if (controls::SaisieSurPlaceDate(panel->parentWidget(), rect, false, 0, 0, true, controls::ValiderSurEntree, finale, date))
      Apres(ModifierDateNaissanceIdentite(date, aujourdhui));
    return;
  }
  std::string texte = TexteChampIdentite(champ);
  // Removes just the display margin; a space that belongs to the stored value stays.
  if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
  if (controls::SaisieSurPlaceTexte(panel->parentWidget(), platform::sftString, rect, LongueurChampIdentite(champ), true, false,
                                    false, controls::ValiderSurEntree, finale, texte))
    Apres(ModifierChampIdentite(champ, texte));
}

void TFicheAffichageInfosProfIdent::CBCiviliteChange(int item) {
  if (occupe_) return;
  Apres(ChoisirCiviliteIdentite(item));
}

void TFicheAffichageInfosProfIdent::CBVilleChange(int item) {
  if (occupe_) return;
  Apres(ChoisirVilleIdentite(item));
}

void TFicheAffichageInfosProfIdent::BtnVilleClick() {
  // An entry still open is ended first, and when there was one to end the click goes no further.
  if (controls::TerminerSaisieSurPlace(false)) return;
  if (!ServicesIdentiteEnseignant.ChoisirVille) return;
  // The point just below the button, in screen coordinates, tells the picker where to open.
  const QPoint p = BtnVille->mapToGlobal(QPoint(0, BtnVille->height()));
  const uint32_t ville = ServicesIdentiteEnseignant.ChoisirVille(p.x(), p.y());
  // Zero means that no town was chosen. The picker gives a record number, not an item, so no rank
  // is looked up; the refresh that follows then selects the town in the box.
  if (ville != 0 && IdentiteModifiable()) {
    SurEnseignantIdentite sur;
    ModifierVilleRessource(ville);
  }
  Rafraichir();
}

// ---- The display-mode entries -------------------------------------------------------------------

void OuvrirIdentiteEnseignant(QWidget* hote, int32_t) {
  if (identiteAffichee) return;
  // Reopened before the deferred release has taken place: the release is cancelled and the old
  // form deleted here, so that it is not freed a second time later.
  if (AnnulerLiberationDifferee(ficheIdentite)) {
    delete ficheIdentite;
    ficheIdentite = nullptr;
  }
  identiteAffichee = true;
  // The teachers page is set up before the form is filled, because the refresh reads the current
  // teacher and the selection from it.
  shell::ChangerGenreDonnees(shell::kGenreEnseignants, hote, shell::CreateurListe(shell::kGenreEnseignants));
  ficheIdentite = new TFicheAffichageInfosProfIdent();
  // Changing a widget's parent hides it, so the panel needs its own show at the end, after it has
  // been filled and sized.
  ficheIdentite->PanelInfosProf->setParent(hote);
  if (hote != nullptr) ficheIdentite->PanelInfosProf->setGeometry(hote->rect());
  ficheIdentite->Rafraichir();
  ficheIdentite->Dimensionner();
  ficheIdentite->PanelInfosProf->show();
}

void FermerIdentiteEnseignant() {
  if (!identiteAffichee) return;
  if (ficheIdentite != nullptr) {
    ficheIdentite->PanelInfosProf->hide();
    // The panel goes back to its form so that it is destroyed with it and not with the host page.
    // The release is deferred, which lets a handler of the form that led to the closing return
    // first.
    ficheIdentite->PanelInfosProf->setParent(ficheIdentite);
    DifererLiberation(ficheIdentite);
  }
  shell::QuitterGenreDonnees();
  identiteAffichee = false;
}

void RafraichirIdentiteEnseignant(bool) {
  if (identiteAffichee && ficheIdentite != nullptr) ficheIdentite->Rafraichir();
}

// Publishes the sizes of the sheet and of the list in shell::Travail, then places the sheet. With
// a width of 1200 and a width class above 1, the sheet has 510 and the list 1200 - 510 - 10 = 680;
// the list does not go below 200.
void DimensionnerIdentiteEnseignant() {
  if (!identiteAffichee) return;
  shell::ZoneTravail& t = shell::Travail;
  t.LargeurGrille = t.ClasseLargeur <= 1 ? 400 : 510;
  t.HauteurGrille = t.Hauteur - 20;
  t.LargeurPanelListe = std::max(t.Largeur - t.LargeurGrille - 10, 200);
  if (ficheIdentite != nullptr) ficheIdentite->Dimensionner();
}

// The four routines share the module's single form, so a mode obtained twice still drives the same
// sheet, and opening it again while shown does nothing.
shell::TModeAffichage ModeIdentiteEnseignant() {
  shell::TModeAffichage m;
  m.Afficher = &OuvrirIdentiteEnseignant;
  m.Masquer = &FermerIdentiteEnseignant;
  m.Rafraichir = &RafraichirIdentiteEnseignant;
  m.Dimensionner = &DimensionnerIdentiteEnseignant;
  return m;
}

}  // namespace velcor::ecrans
