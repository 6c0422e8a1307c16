/*
 * Lets the user tick the subjects taught by a group of teachers and writes the changes to their
 * links. The model turns the chosen relations into a flat list of headings and subject rows;
 * sorting rebuilds that list, and a second list of indexes gives the rows on show. The dialog
 * paints from those indexes and sends clicks back as row numbers, so it has to refresh its row
 * count after a change. Marks stay in memory until validation, which writes the touched subjects
 * alone. The entry function at the end fills, sizes and runs the window in that order.
 */
#include "screens/resources/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <array>

#include "controls/Dessin.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Collation.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/AffichageMatieres.h"

namespace velcor::ecrans {

// Static, so the chosen sort lasts from one opening of the window to the next. A positive value is
// the record number of a subject family, whose sub-families then become the headings.
int32_t TChoixMatieresEnseignants::Critere = kTriMatieresParNom;
// Optional replacements: when set, Informer takes the place of the message box and Executer that
// of the modal loop.
ServicesChoixMatieresType ServicesChoixMatieres;

namespace {

constexpr int kLargeurMarqueChoix = 30;
constexpr int kLargeurTexteChoix = 200;
constexpr const char* kEnteteSansCodeChoix = "...";
// The pop-up selection's kind for subjects, whose "extracted only" setting the window shares.
constexpr controls::TypeGenreSelection kGenreSelectionChoixMatieres = 1;

// Reads the table's current record, so the caller must have moved to the subject first.
bool MatiereExtraiteChoix() { return TableMatieres->DansExtraction != 0; }

}  // namespace

// False means no subject table or no subject row at all. The extraction filter only marks rows as
// not kept, so true can come back with every subject filtered out.
bool TChoixMatieresEnseignants::Remplir(const std::vector<uint32_t>& relations, bool extraitsSeulement) {
  lignes_.clear();
  visibles_.clear();
  enseignants_.clear();
  extraitsSeulement_ = extraitsSeulement;
  if (TableMatieres == nullptr) return false;
  // The chosen teachers, each once.
  if (TableRelationsRessources != nullptr) {
    // The loop moves the shared cursor of the relations; the save and restore pair leaves it where
    // the caller had it.
    SauverPositionRelationsRessources();
    for (uint32_t r : relations)
      if (XiAllerA(TableRelationsRessources, r)) enseignants_.push_back(TableRelationsRessources->Seconde);
    RestaurerPositionRelationsRessources();
  }
  // unique drops adjacent duplicates only, hence the sort before it: teachers 7, 4, 7 become 4, 7.
  std::sort(enseignants_.begin(), enseignants_.end());
  enseignants_.erase(std::unique(enseignants_.begin(), enseignants_.end()), enseignants_.end());
  // How many of them teach each subject: one walk of their links, counted by record number.
  std::vector<int32_t> comptes(static_cast<size_t>(XiPlusHautNumero(TableMatieres)) + 1, 0);
  if (TableRelationsRessourcesMatieres != nullptr)
    for (uint32_t e : enseignants_)
      ParcourirMatieresDeRessource(
          kGenreEnseignant, e,
          [&comptes](void*) {
            const uint32_t m = TableRelationsRessourcesMatieres->Matiere;
            // The counters are indexed directly by record number, with one slot more than the
            // highest number. The test ignores a link that points beyond them.
            if (m < comptes.size()) ++comptes[m];
            return false;
          },
          nullptr);
  const int32_t tous = static_cast<int32_t>(enseignants_.size());
  const uint32_t vide = NumeroMatiereVide();
  // The subjects in name order, read in place: neither the cursor nor the buffer moves.
  std::vector<uint32_t> ordre;
  XiNumerosDansOrdre(TableMatieres, kIndexMatiereLibelleCode, ordre);
  lignes_.reserve(ordre.size() + 64);
  for (uint32_t m : ordre) {
    const auto* matiere = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, m));
    if (m == 0 || m == vide || matiere == nullptr) continue;
    // The reduction of the lists leaves out the subjects the user hid.
    if (OptionDonneesVisibles != 0 && matiere->Visible == 0) continue;
    LigneChoixMatiere& l = lignes_.emplace_back();
    l.Matiere = m;
    const int32_t n = m < comptes.size() ? comptes[m] : 0;
    // With three teachers, a count of 3 gives a check, 1 or 2 a grey mark and 0 nothing. Without
    // teachers both stay false, which is why the total is tested.
    l.Coche = tous > 0 && n >= tous;
    l.Partiel = n > 0 && n < tous;
    // A subject outside the extraction still gets its row, so that unticking the filter can bring
    // it back with its marks and without filling the list again.
    l.Garde = !extraitsSeulement || matiere->DansExtraction != 0;
    // The rank is taken after the insertion, so it starts at 1, and skipped subjects leave no gap.
    // Trier relies on the ranks being exactly 1 to n.
    l.Rang = static_cast<int32_t>(lignes_.size());
    // The first characters give the letter headings without reading the subject again.
    l.InitialeNom = matiere->Libelle[0] != 0 ? static_cast<char>(matiere->Libelle[1]) : ' ';
    l.InitialeCode = matiere->Code[0] != 0 ? static_cast<char>(matiere->Code[1]) : '\0';
  }
  Trier(Critere);
  return !lignes_.empty();
}

// Rebuilds the whole list: removes the old headings, restores name order, finds each subject's
// heading, then places headings and subjects. The rows are moved whole, so their marks, touched
// flags and folded state survive a new sort.
void TChoixMatieresEnseignants::Trier(int32_t critere) {
  Critere = critere;
  // Headings are the rows whose subject is 0. They must go before the rows are counted, or the
  // ranks would no longer cover the places.
  std::erase_if(lignes_, [](const LigneChoixMatiere& l) { return l.Matiere == 0; });
  // The subjects back in name order: a subject's rank is its place.
  const size_t n = lignes_.size();
  {
    std::vector<LigneChoixMatiere> parRang(n);
    for (LigneChoixMatiere& l : lignes_) parRang[static_cast<size_t>(l.Rang - 1)] = std::move(l);
    lignes_.swap(parRang);
  }
  // Each subject's heading. A letter heading is one character (or "..." without a code): it is
  // looked up once per character, one heading per text as the collation compares texts.
  std::vector<LigneChoixMatiere> entetes;
  std::vector<int32_t> enteteDe(n, 0);
  // Returns the position of a heading in creation order, adding it when no equal text exists.
  // Texts that differ only in case share one heading.
  auto indiceEntete = [&entetes](const std::string& entete) {
    for (size_t i = 0; i < entetes.size(); ++i)
      if (entetes[i].Texte == entete || platform::ComparerTexteSansCasse(entetes[i].Texte, entete) == 0)
        return static_cast<int32_t>(i);
    LigneChoixMatiere e;
    e.Affiche = true;
    // A heading is always kept and shown, since clicking it is the way to open its folded
    // subjects.
    e.Garde = true;
    e.Texte = entete;
    entetes.push_back(std::move(e));
    return static_cast<int32_t>(entetes.size() - 1);
  };
  if (critere > 0) {
    // Remembers the heading found for each sub-family, so a name is read once per sub-family and
    // not once per subject. Two sub-families of the same name end up under the same heading.
    std::vector<std::pair<uint32_t, int32_t>> parSousFamille;  // (sub-family, heading), a few
    for (size_t i = 0; i < n; ++i) {
      const uint32_t sous = SousFamilleDeLElement(static_cast<uint32_t>(critere), lignes_[i].Matiere);
      auto it = std::find_if(parSousFamille.begin(), parSousFamille.end(), [sous](const auto& p) { return p.first == sous; });
      if (it == parSousFamille.end()) {
        std::string entete = sous != 0 ? NomSousFamille(sous) : std::string();
        // One space stands for a subject without sub-family, or whose sub-family has no name.
        // TexteEnteteChoixMatiere recognises exactly this text.
        if (entete.empty()) entete = " ";
        parSousFamille.emplace_back(sous, indiceEntete(entete));
        it = parSousFamille.end() - 1;
      }
      enteteDe[i] = it->second;
    }
  } else {
    // One slot per byte value, -1 until its heading is known. The extra slot keeps a missing code
    // apart from any real character.
    std::array<int32_t, 257> parCaractere;  // 256: no code
    parCaractere.fill(-1);
    for (size_t i = 0; i < n; ++i) {
      const LigneChoixMatiere& l = lignes_[i];
      const bool code = critere == kTriMatieresParCode;
      // The cast to an unsigned byte matters for accented letters: where char is signed, \xE9 is
      // -23 and would index before the array, while the cast gives 233.
      const size_t c = code && l.InitialeCode == '\0' ? 256 : static_cast<uint8_t>(code ? l.InitialeCode : l.InitialeNom);
      if (parCaractere[c] < 0)
        parCaractere[c] = indiceEntete(c == 256 ? std::string(kEnteteSansCodeChoix) : std::string(1, static_cast<char>(c)));
      enteteDe[i] = parCaractere[c];
    }
  }
  // Under its heading a subject keeps the order of the index its text follows: the codes by code,
  // the others by name (the order they are in now).
  std::vector<uint32_t> suite(n);
  // Holds indexes into the rows, in the order in which the subjects will be placed; by default
  // that is the name order just restored.
  for (size_t i = 0; i < n; ++i) suite[i] = static_cast<uint32_t>(i);
  if (critere == kTriMatieresParCode && n > 0) {
    std::vector<uint32_t> parCode;
    XiNumerosDansOrdre(TableMatieres, kIndexMatiereCodeLibelle, parCode);
    // The reverse table, from record number to row. It stays at -1 for subjects that have no row,
    // such as hidden ones, and the walk of the code index skips those.
    std::vector<int32_t> ligneDe(static_cast<size_t>(XiPlusHautNumero(TableMatieres)) + 1, -1);
    for (size_t i = 0; i < n; ++i)
      if (lignes_[i].Matiere < ligneDe.size()) ligneDe[lignes_[i].Matiere] = static_cast<int32_t>(i);
    suite.clear();
    for (uint32_t m : parCode)
      if (m < ligneDe.size() && ligneDe[m] >= 0) suite.push_back(static_cast<uint32_t>(ligneDe[m]));
  }
  // The headings in text order (a few), then each heading followed by its subjects: a counting
  // placement, so the thousands of subjects are never compared.
  std::vector<int32_t> ordre(entetes.size());
  for (size_t k = 0; k < ordre.size(); ++k) ordre[k] = static_cast<int32_t>(k);
  std::sort(ordre.begin(), ordre.end(), [&entetes](int32_t a, int32_t b) {
    const int c = platform::ComparerTexteSansCasse(entetes[static_cast<size_t>(a)].Texte, entetes[static_cast<size_t>(b)].Texte);
    return c != 0 ? c < 0 : a < b;
  });
  // First the size of each group, then its starting place. With heading A over two subjects and B
  // over one, A starts at 0, B at 3, and the list has 5 rows.
  std::vector<size_t> nombreSous(entetes.size(), 0), debut(entetes.size(), 0);
  for (size_t i = 0; i < n; ++i) ++nombreSous[static_cast<size_t>(enteteDe[i])];
  size_t place = 0;
  for (int32_t k : ordre) {
    debut[static_cast<size_t>(k)] = place;
    place += 1 + nombreSous[static_cast<size_t>(k)];
  }
  std::vector<LigneChoixMatiere> triees(place);
  // Each heading takes the first place of its group and advances the start, so this must run
  // before the subjects are placed. In the example above the starts become 1 and 4, and A's
  // subjects go to 1 and 2.
  for (size_t k = 0; k < entetes.size(); ++k) triees[debut[k]++] = std::move(entetes[k]);
  for (uint32_t i : suite) triees[debut[static_cast<size_t>(enteteDe[i])]++] = std::move(lignes_[i]);
  lignes_ = std::move(triees);
  // The visible indexes pointed into the former order and have to be rebuilt.
  Compter();
}

// Changes what is kept without touching marks. A subject ticked and then filtered out keeps its
// touched flag, and Appliquer still writes it.
void TChoixMatieresEnseignants::FiltrerExtraits(bool extraitsSeulement) {
  extraitsSeulement_ = extraitsSeulement;
  // The extraction flag is read from the current record, so each subject is moved to first; a
  // failed move counts as not extracted.
  XiSauverPosition(TableMatieres);
  for (LigneChoixMatiere& l : lignes_)
    if (l.Matiere != 0) l.Garde = !extraitsSeulement || (XiAllerA(TableMatieres, l.Matiere) && MatiereExtraiteChoix());
  XiRestaurerPosition(TableMatieres);
  Trier(Critere);
}

// Folds every subject first, so a newly chosen sort opens as a list of headings alone. Trier by
// itself leaves the folding as it was.
void TChoixMatieresEnseignants::ChoisirTri(int32_t critere) {
  for (LigneChoixMatiere& l : lignes_)
    if (l.Matiere != 0) l.Affiche = false;
  Trier(critere);
}

// Maps displayed row numbers to positions in the full list. If heading A is folded over two
// subjects and B follows, the visible positions start with 0 and 3.
void TChoixMatieresEnseignants::Compter() {
  visibles_.clear();
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Garde && lignes_[i].Affiche) visibles_.push_back(i);
}

// Takes a displayed row number, not a position in the full list; a number outside the visible rows
// does nothing.
void TChoixMatieresEnseignants::Basculer(int32_t r) {
  if (r < 0 || r >= NombreLignes()) return;
  const size_t i = visibles_[static_cast<size_t>(r)];
  LigneChoixMatiere& l = lignes_[i];
  if (l.Matiere != 0) {
    // A (grey) mark is cleared; no mark becomes a check.
    const bool marque = l.Coche || l.Partiel;
    // A grey mark goes to none, then to a check, then to none again: clicking never brings the
    // grey back.
    l.Coche = !marque;
    l.Partiel = false;
    // Stays set even if a later click returns to the first state, so the subject is then written
    // again with that state.
    l.Touche = true;
    return;
  }
  // The kept subjects under the heading open or close together, following the first of them.
  size_t fin = i + 1;
  while (fin < lignes_.size() && lignes_[fin].Matiere != 0) ++fin;
  // The first kept subject decides and the others copy it, so a group in mixed states becomes
  // uniform. Subjects outside the filter keep their own folded state.
  bool premier = true, affiche = false;
  for (size_t j = i + 1; j < fin; ++j) {
    if (!lignes_[j].Garde) continue;
    if (premier) affiche = !lignes_[j].Affiche;
    premier = false;
    lignes_[j].Affiche = affiche;
  }
  Compter();
}

// Returns false when writing is not permitted, and true when there was nothing to write. Checks
// are linked subject by subject; cleared subjects are gathered and unlinked in one call.
bool TChoixMatieresEnseignants::Appliquer() {
  // Changing what teachers teach changes the teachers: their right, not only the mode.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation || !reseau::DroitModifierEnseignants()) return false;
  if (enseignants_.empty()) return true;
  // These pointers lead into the row list, which must not be changed or sorted until the end of
  // the method.
  std::vector<const LigneChoixMatiere*> touchees;
  for (const LigneChoixMatiere& l : lignes_)
    if (l.Matiere != 0 && l.Touche) touchees.push_back(&l);
  // Subject number order makes the writes independent of the sort on screen.
  std::sort(touchees.begin(), touchees.end(), [](auto* a, auto* b) { return a->Matiere < b->Matiere; });
  EnsembleCardinaux retirees;
  EnsembleInitialiser(retirees);
  for (const LigneChoixMatiere* l : touchees) {
    if (l->Coche) {
      EnsembleCardinaux ressources;
      EnsembleInitialiser(ressources);
      // The set holds all the chosen teachers, including those who already teach the subject.
      for (uint32_t e : enseignants_) EnsembleAjouter(e, ressources);
      LierMatiereAuxProfesseurs(ressources, l->Matiere);
      EnsembleLiberer(ressources);
    } else if (!l->Partiel) {
      // Reached for a touched subject with no mark left; untouched grey subjects were never
      // collected, so their mixed links stay as they are.
      EnsembleAjouter(l->Matiere, retirees);
    }
  }
  if (retirees.Nombre > 0) {
    EnsembleCardinaux ressources;
    EnsembleInitialiser(ressources);
    for (uint32_t e : enseignants_) EnsembleAjouter(e, ressources);
    DelierMatieresDesProfesseurs(retirees, ressources);
    EnsembleLiberer(ressources);
  }
  EnsembleLiberer(retirees);
  return true;
}

std::string TexteEnteteChoixMatiere(const LigneChoixMatiere& ligne) {
  return ligne.Texte == " " ? TraduireCle("SupConstSans_rubrique2") : ligne.Texte;
}

// Builds the full text of a row with the sort key first. Code AN1 and name Anglais give "AN1
// Anglais" by code and "Anglais AN1" by name; without a code the first becomes "... Anglais".
std::string TexteLigneChoixMatiere(const LigneChoixMatiere& ligne, int32_t critere) {
  if (ligne.Matiere == 0 || TableMatieres == nullptr) return ligne.Texte;
  XiSauverPosition(TableMatieres);
  std::string texte;
  if (XiAllerA(TableMatieres, ligne.Matiere)) {
    const std::string nom = texte_court::Lire(TableMatieres->Libelle, kLongueurLibelleMatiere);
    const std::string code = texte_court::Lire(TableMatieres->Code, kLongueurCodeMatiere);
    if (critere == kTriMatieresParCode) {
      texte = (code.empty() ? std::string(kEnteteSansCodeChoix) : code) + " " + nom;
    } else if (critere > 0) {
      const uint32_t sous = SousFamilleDeLElement(static_cast<uint32_t>(critere), ligne.Matiere);
      std::string entete = sous != 0 ? NomSousFamille(sous) : std::string();
      if (entete.empty()) entete = " ";
      texte = entete + " " + nom + " " + code;
    } else {
      texte = nom + " " + code;
    }
  }
  XiRestaurerPosition(TableMatieres);
  return texte;
}

// For a family the label is its name, and it is empty when no record has that number any more. The
// family cursor is put back afterwards.
std::string TexteTriChoixMatiere(int32_t critere) {
  if (critere == kTriMatieresParCode) return TraduireCle("EcrSelecCode2");
  if (critere == kTriMatieresParNom || critere < 0) return TraduireCle("EcrSelecNom2");
  SauverPositionFamilles();
  const std::string nom = XiAllerA(TableFamilles, static_cast<uint32_t>(critere)) ? NomFamilleCourante() : std::string();
  RestaurerPositionFamilles();
  return nom;
}

// Creates the controls without rows or positions. Choix has to be filled next, then Actualiser and
// CalculTailleFenetre called, before the window is shown.
TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FicheSelectionAvecCocheEtDeploiePourMatiereEnseignant"));
  setWindowTitle(platform::VersQString(TraduireCle("SupConstMati\xE8res2")));
  PanelEntete = new QWidget(this);
  PanelEntete->setObjectName(QStringLiteral("PanelEntete"));
  CheckBoxExtrait = new QCheckBox(platform::VersQString(TraduireCle("EcrSelecUniquementExtraits")), PanelEntete);
  CheckBoxExtrait->setObjectName(QStringLiteral("CheckBoxExtrait"));
  PanelTri = new QWidget(this);
  PanelTri->setObjectName(QStringLiteral("PanelTri"));
  ImageMenu = new QLabel(PanelTri);
  ImageMenu->setObjectName(QStringLiteral("ImageMenu"));
  const QImage menu = platform::ChargerImageNommee("IMAGEPOPUP");
  ImageMenu->setPixmap(QPixmap::fromImage(menu));
  LabelMenu = new QLabel(platform::VersQString(TraduireCle("EcrSelecTriPar")), PanelTri);
  LabelMenu->setObjectName(QStringLiteral("LabelMenu"));
  LabelTri = new QLabel(platform::VersQString(TexteTriChoixMatiere(TChoixMatieresEnseignants::Critere)), PanelTri);
  LabelTri->setObjectName(QStringLiteral("LabelTri"));
  QFont gras = LabelTri->font();
  gras.setBold(true);
  LabelTri->setFont(gras);
  // A press on a label reaches the label and not the panel behind it, so the filter goes on all
  // four to make the whole band open the menu.
  for (QWidget* w : {static_cast<QWidget*>(PanelTri), static_cast<QWidget*>(ImageMenu), static_cast<QWidget*>(LabelMenu),
                     static_cast<QWidget*>(LabelTri)}) {
    w->installEventFilter(this);
    w->setCursor(Qt::PointingHandCursor);
  }
  ListeSelection = new controls::TOrzStringList(this);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  ListeSelection->SetFixedCols(0);
  ListeSelection->SetFixedRows(0);
  ListeSelection->SetOrzOptions(controls::SansSelection);
  ListeSelection->SetDefaultRowHeight(19);
  ListeSelection->viewport()->installEventFilter(this);
  // The columns are named "1" for the mark and "2" for the text; the drawing method tells them
  // apart by these names.
  for (const char* nom : {"1", "2"})
    ListeSelection->AjouterColonne(
        nom, nom[0] == '1' ? kLargeurMarqueChoix : kLargeurTexteChoix, [](auto*, int, int, const auto&, auto) {},
        nullptr,
        [this](controls::TOrzStringList* l, int col, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          DessinerChoixMatiere(l, col, row, r, etat);
        },
        nullptr, "");
  PopUpTri = new QMenu(this);
  PopUpTri->setObjectName(QStringLiteral("PopUpTri"));
  PanelBoutons = new QWidget(this);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  BoutonAnnuler = new QPushButton(platform::VersQString(TraduireCle("SupConstFermer")), PanelBoutons);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonValider = new QPushButton(platform::VersQString(TraduireCle("SupConstValider")), PanelBoutons);
  BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  BoutonValider->setDefault(true);
  // Closing this way drops the edits, since the marks live in Choix alone until Appliquer runs.
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { reject(); });
  connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  // The clicked signal comes from the user only, so setting the box from code before the first
  // fill does not start the filter.
  connect(CheckBoxExtrait, &QCheckBox::clicked, this, [this] { CheckBoxExtraitClick(); });
}

// Paints one cell straight from Choix, so nothing is stored in the list itself. The row test
// covers a paint that comes while the row count and the model differ.
void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::DessinerChoixMatiere(controls::TOrzStringList* l, int col,
                                                                                 int row, const platform::TRect& r,
                                                                                 controls::TListOrzDrawState) {
  platform::Canevas canevas(*l->Canvas());
  if (row < 0 || row >= Choix.NombreLignes()) return;
  const LigneChoixMatiere& ligne = Choix.Ligne(row);
  const bool texte = l->NomColonneAffichee(col + 1) == "2";
  canevas.Font.Couleur = platform::clWindowText;
  if (ligne.Matiere == 0) {
    canevas.Brush.Couleur = platform::clYellow;
    // Both cells of a heading are filled, which makes one yellow band; the text goes in the second
    // column alone.
    canevas.FillRect(r);
    canevas.Font.Gras = true;
    if (texte)
      controls::DessinerTexteCellule(canevas, r, 2, 2, TexteEnteteChoixMatiere(ligne),
                                     platform::DT_SINGLELINE | platform::DT_LEFT);
    return;
  }
  canevas.Brush.Couleur = platform::clWindow;
  canevas.FillRect(r);
  if (!texte) {
    if (ligne.Coche || ligne.Partiel) {
      const char* nom = ligne.Coche ? "COCHEVERTE" : "CHECKGRIS";
      if (platform::ImageNommeeExiste(nom)) {
        l->Canvas()->drawImage(QPoint(r.Left + 12, r.Top), platform::ChargerImageNommee(nom));
      } else {
        // A green tick, or a grey one for some of the teachers.
        QPainter& p = *l->Canvas();
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ligne.Coche ? QColor(0, 150, 0) : QColor(150, 150, 150), 2));
        const QRect c(r.Left + 12, r.Top + 3, 12, r.Bottom - r.Top - 6);
        p.drawLine(c.left(), c.center().y(), c.center().x() - 1, c.bottom());
        p.drawLine(c.center().x() - 1, c.bottom(), c.right(), c.top());
        p.restore();
      }
    }
    return;
  }
  // The name is read at each paint, as the row holds just the subject's number.
  const std::string libelle = LibelleMatiere(ligne.Matiere);
  controls::DessinerTexteCellule(canevas, r, 2, 2, libelle, platform::DT_SINGLELINE | platform::DT_LEFT);
}

// Must follow any change of the visible rows or the sort, because the list knows its length only
// through this row count.
void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::Actualiser() {
  ListeSelection->SetRowCount(Choix.NombreLignes());
  ListeSelection->viewport()->update();
  LabelTri->setText(platform::VersQString(TexteTriChoixMatiere(TChoixMatieresEnseignants::Critere)));
  LabelTri->adjustSize();
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ListeSelectionSurSelection(int32_t ligne) {
  // In consultation, or without the right to change teachers, the marks are only shown.
  const bool heading = ligne >= 0 && ligne < Choix.NombreLignes() && Choix.Ligne(ligne).Matiere == 0;
  if (!heading && (reseau::ModeAccesCourant == reseau::ModeConsultation || !reseau::DroitModifierEnseignants())) return;
  Choix.Basculer(ligne);
  Actualiser();
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::CheckBoxExtraitClick() {
  Choix.FiltrerExtraits(CheckBoxExtrait->isChecked());
  // Stored at once, not on validation: the choice remains even if the window is then closed
  // without validating.
  controls::ConfigurationsSelection[kGenreSelectionChoixMatieres].ExtraitsSeulement = CheckBoxExtrait->isChecked() ? 1 : 0;
  Actualiser();
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ChoisirTri(int32_t critere) {
  Choix.ChoisirTri(critere);
  Actualiser();
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::BoutonValiderClick() {
  Choix.Appliquer();
  hide();
  accept();
}

// Pairs of menu text and sort criterion. The two fixed sorts come first, then one entry per
// subject family.
std::vector<std::pair<std::string, int32_t>> TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::EntreesMenuTri() const {
  std::vector<std::pair<std::string, int32_t>> entrees{{TraduireCle("EcrSelecCode"), kTriMatieresParCode},
                                                       {TraduireCle("EcrSelecNom"), kTriMatieresParNom}};
  if (TableFamilles == nullptr) return entrees;
  SauverPositionFamilles();
  const int32_t n = NombreFamillesDuGenre(kFamilleMatieres);
  // Ranks start at 1, but the criterion stored is the family's record number, which is what Trier
  // and TexteTriChoixMatiere expect.
  for (int32_t rang = 1; rang <= n; ++rang)
    if (AllerAFamilleDeRang(rang, kFamilleMatieres))
      entrees.emplace_back("- " + NomFamilleCourante().substr(0, 15), static_cast<int32_t>(XiNumeroCourant(TableFamilles)));
  RestaurerPositionFamilles();
  return entrees;
}

// On opening, the height comes from the number of rows; afterwards the current height is kept and
// only the layout is redone. With rows of 19 plus 1, the minimum is 5 * 20 + 84 = 184 plus the
// frame.
void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::CalculTailleFenetre(bool ouverture) {
  const int ligne = ListeSelection->DefaultRowHeight() + 1;
  const int haut = 24, tri = 20, boutons = 32;
  const int cadre = 2 * ListeSelection->frameWidth() + 4;
  const int reste = haut + tri + boutons + 8 + cadre;
  const int minimum = 5 * ligne + reste;
  int hauteur = height();
  if (ouverture) {
    hauteur = std::max(Choix.NombreLignes(), 5) * ligne + reste;
    // At most two thirds of the main window's height.
    QRect principale(0, 0, 1024, 768);
    if (QWidget* w = parentWidget()) principale = w->window()->frameGeometry();
    // On the default 768 this caps the height at 512. The minimum is applied afterwards and wins
    // over the cap.
    hauteur = std::min(hauteur, principale.height() * 2 / 3);
  }
  // The user changes the height, never below the minimum; the width follows the rows.
  hauteur = std::max(minimum, hauteur);
  // Room for the scroll bar is added only when the rows exceed the height left to the list.
  // Without it the width is 30 + 200 + 2 + 4 = 236.
  const bool defilement = Choix.NombreLignes() * ligne > hauteur - reste;
  const int barre = defilement ? ListeSelection->verticalScrollBar()->sizeHint().width() : 0;
  const int largeur = std::max(kLargeurMarqueChoix + kLargeurTexteChoix + 2, 200) + barre + 4;
  // The size changes below trigger resizeEvent, which would call this method again; the flag stops
  // that until the size is settled.
  disposition_ = true;
  setMinimumHeight(minimum);
  setFixedWidth(largeur);
  if (height() != hauteur) resize(largeur, hauteur);
  disposition_ = false;
  PanelEntete->setGeometry(1, 1, largeur - 2, haut);
  CheckBoxExtrait->setGeometry(2, 2, largeur - 6, haut - 4);
  PanelTri->setGeometry(1, haut + 1, largeur - 2, tri);
  ImageMenu->setGeometry(2, (tri - 12) / 2, 16, 12);
  LabelMenu->adjustSize();
  LabelMenu->move(ImageMenu->geometry().right() + 5, (tri - LabelMenu->height()) / 2);
  LabelTri->adjustSize();
  LabelTri->move(LabelMenu->geometry().right() + 4, LabelMenu->y());
  ListeSelection->setGeometry(1, haut + tri + 2, largeur - 2, hauteur - haut - tri - boutons - 4);
  PanelBoutons->setGeometry(0, hauteur - boutons, largeur, boutons);
  BoutonAnnuler->setGeometry(3, 3, largeur / 2 - 5, boutons - 6);
  BoutonValider->setGeometry(largeur / 2 + 2, 3, largeur / 2 - 5, boutons - 6);
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The user stretched the window: the list takes the new height.
  if (!disposition_ && e->size().height() != e->oldSize().height()) CalculTailleFenetre(false);
}

bool TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::eventFilter(QObject* objet, QEvent* e) {
  if (ListeSelection != nullptr && objet == ListeSelection->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint p = souris->position().toPoint();
    // A press outside the cells gives a negative row and is ignored. The event is consumed in both
    // cases, so the list does not handle the press itself.
    const controls::TListCoord c = ListeSelection->CelluleSousSouris(p.x(), p.y());
    if (c.Y >= 0) ListeSelectionSurSelection(c.Y);
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && ListeSelection != nullptr &&
      (objet == PanelTri || objet == ImageMenu || objet == LabelMenu || objet == LabelTri)) {
    // The menu is rebuilt at each press, so it follows the families as they are at that moment.
    PopUpTri->clear();
    for (const auto& [texte, critere] : EntreesMenuTri()) {
      QAction* a = PopUpTri->addAction(platform::VersQString(texte));
      // The criterion is copied into the action, which fires after the loop has ended.
      const int32_t c = critere;
      connect(a, &QAction::triggered, this, [this, c] { ChoisirTri(c); });
    }
    PopUpTri->popup(ListeSelection->mapToGlobal(QPoint(0, 0)));
    return true;
  }
  return QDialog::eventFilter(objet, e);
}

// Takes relation records, not teacher numbers, and returns true only if the window was accepted.
// An empty selection opens nothing.
bool ChoisirMatieresEnseignants(const std::vector<uint32_t>& relations) {
  if (relations.empty()) return false;
  TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant fiche(QApplication::activeWindow());
  const bool extraits = controls::ConfigurationsSelection[kGenreSelectionChoixMatieres].ExtraitsSeulement != 0;
  fiche.CheckBoxExtrait->setChecked(extraits);
  // Filling comes before the refresh and the sizing, both of which depend on the number of visible
  // rows.
  if (!fiche.Choix.Remplir(relations, extraits)) {
    const std::string texte = TraduireCle("EcrSelecPasElementCorrespondantSelection");
    if (ServicesChoixMatieres.Informer)
      ServicesChoixMatieres.Informer(texte);
    else
      controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
    return false;
  }
  fiche.Actualiser();
  fiche.CalculTailleFenetre();
  // Centred over the main window once the final size is known; without a parent the window system
  // places it.
  if (QWidget* w = fiche.parentWidget()) {
    const QRect principale = w->window()->frameGeometry();
    fiche.move(principale.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
  }
  const bool ok = ServicesChoixMatieres.Executer ? ServicesChoixMatieres.Executer(fiche)
                                                 : fiche.exec() == QDialog::Accepted;
  if (ok) MarquerBaseModifiee();
  return ok;
}

}  // namespace velcor::ecrans
