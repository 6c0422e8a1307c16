#include "screens/curricula/TableListeCursus.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "courses/Matieres.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Comparai.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"

namespace velcor::ecrans {

TypeLigneListeCursus* TableListeCursus = nullptr;
uint8_t GenreTriListeCursus = kTriCursusNom;

namespace {

std::string CouperTableCursus(std::string texte, size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

// The hours of an element's contributions and whether one of them is on a subject the reduction
// hides, read in place so that no cursor moves.
struct ApportsLus {
  int32_t Heures = 0;
  bool MatiereMasquee = false;
};

bool MatiereMasqueeListeCursus(uint32_t matiere) {
  if (OptionDonneesVisibles == 0 || TableMatieres == nullptr) return false;
  const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, matiere));
  return m != nullptr && m->Visible == 0;
}

ApportsLus LireApportsListeCursus(uint32_t element, uint8_t genre) {
  ApportsLus lus;
  ParcourirApportsDElement(
      element, genre,
      [&lus](void*) {
        lus.Heures += TableApportsMatieres->Heures;
        if (MatiereMasqueeListeCursus(TableApportsMatieres->Matiere)) lus.MatiereMasquee = true;
        return false;
      },
      nullptr);
  return lus;
}

// A curriculum's duration and reduction; the modules' contributions are read once per filling.
ApportsLus LireCursusListe(uint32_t cursus, std::unordered_map<uint32_t, ApportsLus>* modules) {
  ApportsLus lus = LireApportsListeCursus(cursus, kGenreApportCursus);
  for (uint32_t module : ModulesDuCursus(cursus)) {
    ApportsLus m;
    if (modules != nullptr) {
      auto it = modules->find(module);
      if (it == modules->end()) it = modules->emplace(module, LireApportsListeCursus(module, kGenreApportModule)).first;
      m = it->second;
    } else {
      m = LireApportsListeCursus(module, kGenreApportModule);
    }
    lus.Heures += m.Heures;
    lus.MatiereMasquee = lus.MatiereMasquee || m.MatiereMasquee;
  }
  return lus;
}

// The sort text of the table's buffer row (the curricula table on its curriculum).
std::string TexteTriLigneCursus(const TypeLigneListeCursus& ligne) {
  std::string sousFamille;
  if (GenreTriListeCursus == kTriCursusFamille)
    sousFamille = LibelleSousFamilleElement(RangsFamillesAffichees[kFamilleCursus], kFamilleCursus);
  return TexteTriCursus(GenreTriListeCursus, CodeCursusCourant(), LibelleCursusCourant(), ligne.Duree, sousFamille);
}

bool ExisteListeCursus() { return TableListeCursus != nullptr; }

}  // namespace

std::string DureeTriCursus(int32_t duree) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%07d", duree);
  return texte;
}

std::string TexteTriCursus(uint8_t genreTri, const std::string& code, const std::string& nom, int32_t duree,
                           const std::string& sousFamille) {
  const std::string d = DureeTriCursus(duree);
  std::string t;
  switch (genreTri) {
    case kTriCursusCode:
      t = CouperTableCursus(code + " ", 21);
      t = CouperTableCursus(t + nom, 51);
      t = CouperTableCursus(t + " ", 52) + d;
      break;
    case kTriCursusFamille: t = sousFamille + " " + nom + " " + code; break;
    case kTriCursusDuree: t = d + " " + nom + " " + code; break;
    default:
      t = CouperTableCursus(nom + " ", 31);
      t = CouperTableCursus(t + code, 51);
      t = CouperTableCursus(t + " ", 52) + d;
      break;
  }
  return CouperTableCursus(t, kLongueurTexteTriCursus);
}

bool CursusReduit(uint32_t cursus) {
  if (OptionDonneesVisibles == 0 || cursus == 0) return false;
  return LireCursusListe(cursus, nullptr).MatiereMasquee;
}

void CreerTableListeCursus() {
  LibererTableListeCursus();
  XiCreerTable(TableListeCursus, 0, static_cast<int32_t>(sizeof(TypeLigneListeCursus)), 3);
  TypeLigneListeCursus* t = TableListeCursus;
  XiDefinirIndexSegments(t, kIndexListeCursusAffichage, false,
                         {{&t->Affiche, 1, ComparerOctetInverse},
                          {&t->Extrait, 1, ComparerOctetInverse},
                          {t->TexteTri, kLongueurTexteTriCursus + 1, ComparerChaineCourte}});
  XiDefinirIndexSegments(t, kIndexListeCursusNumero, false,
                         {{&t->Affiche, 1, ComparerOctetInverse},
                          {&t->Extrait, 1, ComparerOctetInverse},
                          {&t->Cursus, 4, ComparerCardinal}});
  XiDefinirIndexSegments(t, kIndexListeCursusExtraits, false,
                         {{&t->Extrait, 1, ComparerOctetInverse}, {&t->Cursus, 4, ComparerCardinal}});
}

void LibererTableListeCursus() {
  if (TableListeCursus == nullptr) return;
  XiDetruireTable(TableListeCursus);
  TableListeCursus = nullptr;
}

void RemplirTableListeCursus() {
  CreerTableListeCursus();
  if (TableCursus == nullptr) return;
  std::unordered_map<uint32_t, ApportsLus> modules;
  const bool reduction = OptionDonneesVisibles != 0;
  ParcourirCursus(
      [&](void*) {
        const uint32_t cursus = XiNumeroCourant(TableCursus);
        const ApportsLus lus = LireCursusListe(cursus, &modules);
        TypeLigneListeCursus ligne;
        ligne.Cursus = cursus;
        ligne.Duree = lus.Heures;
        ligne.Extrait = TableCursus->DansExtraction != 0 ? 1 : 0;
        ligne.Affiche = reduction && lus.MatiereMasquee ? 0 : 1;
        texte_court::Ecrire(ligne.TexteTri, kLongueurTexteTriCursus, TexteTriLigneCursus(ligne));
        *TableListeCursus = ligne;
        XiInserer(TableListeCursus);
        return false;
      },
      nullptr);
}

void RecalculerTextesTriCursus() {
  if (!ExisteListeCursus() || TableCursus == nullptr) return;
  std::vector<uint32_t> lignes;
  XiNumerosDansOrdre(TableListeCursus, 0, lignes);
  SauverPositionCursus();
  for (uint32_t n : lignes) {
    if (!XiAllerA(TableListeCursus, n) || !XiAllerA(TableCursus, TableListeCursus->Cursus)) continue;
    texte_court::Ecrire(TableListeCursus->TexteTri, kLongueurTexteTriCursus, TexteTriLigneCursus(*TableListeCursus));
    XiModifier(TableListeCursus);
  }
  RestaurerPositionCursus();
}

int32_t NombreCursusListe(int32_t genre) {
  if (!ExisteListeCursus()) return 0;
  if (genre == 0) return XiNombre(TableListeCursus);
  // The rows a count asks for are a prefix of order 2: its length is the rank of the first row
  // past them.
  const TypeLigneListeCursus tampon = *TableListeCursus;
  XiSauverPosition(TableListeCursus);
  int32_t nombre = XiNombre(TableListeCursus);
  *TableListeCursus = TypeLigneListeCursus{};
  if (genre == 1) {
    TableListeCursus->Affiche = 0;
    TableListeCursus->Extrait = 1;
  } else {
    TableListeCursus->Affiche = 1;
    TableListeCursus->Extrait = 0;
  }
  XiChercher(TableListeCursus, kIndexListeCursusNumero);
  if (StatutXi == XiTrouve || StatutXi == XiTrouveDifferent)
    nombre = XiRang(TableListeCursus, kIndexListeCursusNumero) - 1;
  XiRestaurerPosition(TableListeCursus);
  if (XiNumeroCourant(TableListeCursus) == 0) *TableListeCursus = tampon;
  return nombre;
}

bool AllerALigneListeCursus(int32_t ligne) {
  return ExisteListeCursus() && ligne >= 1 && XiPositionner(TableListeCursus, kIndexListeCursusAffichage, ligne);
}

uint32_t CursusDeLigne(int32_t ligne) {
  if (!ExisteListeCursus() || ligne < 1 || ligne > NombreCursusListe(2)) return 0;
  const uint32_t numero = XiNumeroAuRang(TableListeCursus, ligne, kIndexListeCursusAffichage);
  const auto* r = static_cast<const TypeLigneListeCursus*>(XiEnregistrement(TableListeCursus, numero));
  return r != nullptr ? r->Cursus : 0;
}

int32_t LigneDuCursus(uint32_t cursus) {
  if (!ExisteListeCursus() || cursus == 0) return 0;
  std::vector<uint32_t> numeros;
  // The row is sought among the shown and extracted ones by its curriculum.
  XiSauverPosition(TableListeCursus);
  *TableListeCursus = TypeLigneListeCursus{};
  TableListeCursus->Affiche = 1;
  TableListeCursus->Extrait = 1;
  TableListeCursus->Cursus = cursus;
  XiChercher(TableListeCursus, kIndexListeCursusNumero);
  int32_t ligne = 0;
  if (StatutXi == XiTrouve) ligne = XiRang(TableListeCursus, kIndexListeCursusAffichage);
  XiRestaurerPosition(TableListeCursus);
  return ligne;
}

std::string TexteDureeListeCursus(bool formate) {
  if (!ExisteListeCursus() || XiNumeroCourant(TableListeCursus) == 0) return {};
  const int32_t duree = TableListeCursus->Duree;
  return formate ? TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(duree)) : DureeTriCursus(duree);
}

int32_t ChercherLigneCursus(const std::string& texte) {
  const int32_t lignes = NombreCursusListe(2);
  if (lignes == 0 || TableCursus == nullptr) return lignes + 1;
  SauverPositionCursus();
  uint32_t trouve = 0;
  if (ChercherCursusParLibelle(texte) && TableCursus->DansExtraction != 0) trouve = XiNumeroCourant(TableCursus);
  RestaurerPositionCursus();
  if (trouve == 0) return lignes + 1;
  // The curriculum's place among the shown and extracted rows, in curriculum-number order.
  XiSauverPosition(TableListeCursus);
  *TableListeCursus = TypeLigneListeCursus{};
  TableListeCursus->Affiche = 1;
  TableListeCursus->Extrait = 1;
  TableListeCursus->Cursus = trouve;
  XiChercher(TableListeCursus, kIndexListeCursusNumero);
  int32_t ligne = lignes + 1;
  if ((StatutXi == XiTrouve || StatutXi == XiTrouveDifferent) && TableListeCursus->Affiche == 1 &&
      TableListeCursus->Extrait == 1)
    ligne = XiRang(TableListeCursus, kIndexListeCursusAffichage);
  XiRestaurerPosition(TableListeCursus);
  return ligne;
}

std::vector<uint32_t> CursusDesLignes(const std::vector<int32_t>& lignes) {
  std::vector<uint32_t> cursus;
  for (int32_t ligne : lignes)
    if (const uint32_t c = CursusDeLigne(ligne); c != 0) cursus.push_back(c);
  return cursus;
}

std::vector<int32_t> LignesDesCursus(const std::vector<uint32_t>& cursus) {
  std::vector<int32_t> lignes;
  for (uint32_t c : cursus)
    if (const int32_t ligne = LigneDuCursus(c); ligne > 0) lignes.push_back(ligne);
  return lignes;
}

}  // namespace velcor::ecrans
