#include "data/tables/VisibilitesRessources.h"

#include <cstring>
#include <vector>

#include "data/base/LiaisonServeur.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

TypeVisibiliteRessource* TableVisibilites = nullptr;
uint8_t OptionDonneesVisibles = 0;
CrochetsVisibilites Visibilites;

namespace {

bool ExisteVisibilitesRessources() { return TableVisibilites != nullptr; }

// Positions on the entry of (kind, order number); the cursor moves only when found.
bool ChercherVisibilitesRessources(uint8_t genre, uint32_t ordre) {
  if (!ExisteVisibilitesRessources()) return false;
  const uint32_t courant = XiNumeroCourant(TableVisibilites);
  TableVisibilites->Genre = genre;
  TableVisibilites->Ordre = ordre;
  XiChercher(TableVisibilites, kIndexVisibiliteGenreOrdre);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(TableVisibilites, courant);
  return false;
}

std::string Proprietaire() { return LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire); }

// Walks the entries, calling f with the entry current; f may rewrite it.
template <typename F>
void PourChaqueEntree(F f) {
  if (!ExisteVisibilitesRessources()) return;
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableVisibilites, 0); b; b = XiSuivant(TableVisibilites, 0))
    numeros.push_back(XiNumeroCourant(TableVisibilites));
  for (uint32_t n : numeros)
    if (XiAllerA(TableVisibilites, n)) f();
}

// Whether the resource of the current entry exists; the resource becomes current.
bool RessourceDeLEntree() {
  return PositionnerSurOrdre(TableVisibilites->Ordre) && TableRessources->Genre == TableVisibilites->Genre;
}

void Fixer(uint8_t visible) {
  if (TableVisibilites->Visible == visible) return;
  TableVisibilites->Visible = visible;
  XiModifier(TableVisibilites);
}

void RendreVisibleSi(uint8_t visible, bool (*condition)(const std::string& proprietaire, const void*),
                     const void* donnees) {
  if (!ExisteVisibilitesRessources() || TableRessources == nullptr) return;
  SauverPositionRessources();
  bool modifie = false;
  PourChaqueEntree([&] {
    if (RessourceDeLEntree() && condition(Proprietaire(), donnees)) {
      Fixer(visible);
      modifie = true;
    }
  });
  RestaurerPositionRessources();
  if (modifie) MarquerBaseModifiee();
}

bool SecondesDesLignes(const EnsembleCardinaux& lignes, uint8_t cherche) {
  if (TableRelationsRessources == nullptr) return false;
  XiSauverPosition(TableRelationsRessources);
  bool trouve = false;
  for (int32_t i = 0; i < lignes.Nombre && !trouve; ++i)
    if (XiAllerA(TableRelationsRessources, lignes.Valeurs[i]))
      trouve = (VisibiliteRessourceDe(TableRelationsRessources->Seconde) != 0) == (cherche != 0);
  XiRestaurerPosition(TableRelationsRessources);
  return trouve;
}

bool UneFilleVisible(void*) { return VisibiliteRessource() != 0; }

}  // namespace

void CreerTableVisibilites() {
  LibererTableVisibilites();
  XiCreerTable(TableVisibilites, 0, kTailleVisibilite, 1);
  XiDefinirIndex(TableVisibilites, kIndexVisibiliteGenreOrdre, 2, true);
  XiDefinirSegment(TableVisibilites, kIndexVisibiliteGenreOrdre, 1, &TableVisibilites->Genre, 1, ComparerOctet);
  XiDefinirSegment(TableVisibilites, kIndexVisibiliteGenreOrdre, 2, &TableVisibilites->Ordre, 4, ComparerCardinal);
}

void LibererTableVisibilites() {
  if (!ExisteVisibilitesRessources()) return;
  XiDetruireTable(TableVisibilites);
  TableVisibilites = nullptr;
}

void SauverPositionVisibilites() {
  if (ExisteVisibilitesRessources()) XiSauverPosition(TableVisibilites);
}

void RestaurerPositionVisibilites() {
  if (ExisteVisibilitesRessources()) XiRestaurerPosition(TableVisibilites);
}

bool LireVisibilitesRessources(velcor::platform::TStream& flux, const velcor::TypeVersion& version) {
  if (velcor::VersionInferieureA(version, 3, 1, 14, 0, 3)) return true;
  int32_t nombre = 0, taille = 0;
  if (flux.Read(&nombre, 4) != 4 || flux.Read(&taille, 4) != 4 || nombre < 0) return false;
  if (taille != kTailleVisibilite) {
    // Entries of another size: none is read, and the items after the block are read from their
    // place; a block that does not fit what is left leaves nothing after it to place.
    const int64_t saut = static_cast<int64_t>(nombre) * taille;
    if (taille >= 0 && saut <= flux.Restant())
      flux.Seek(saut, velcor::platform::OrigineFlux::Courante);
    else
      flux.SetPosition(flux.Size());
    return false;
  }
  if (!ExisteVisibilitesRessources()) CreerTableVisibilites();
  const int64_t fin = flux.Position() + static_cast<int64_t>(nombre) * kTailleVisibilite;
  const bool ressources = TableRessources != nullptr;
  if (ressources) SauverPositionRessources();
  bool complet = true;
  for (int32_t i = 0; i < nombre; ++i) {
    uint8_t octets[kTailleVisibilite];
    if (flux.Read(octets, kTailleVisibilite) != kTailleVisibilite) {
      complet = false;
      break;
    }
    TypeVisibiliteRessource entree;
    std::memcpy(&entree, octets, kTailleVisibilite);
    if (!ressources || !PositionnerSurOrdre(entree.Ordre) || TableRessources->Genre != entree.Genre) continue;
    *TableVisibilites = TypeVisibiliteRessource{entree.Ordre, entree.Genre, entree.Visible != 0 ? uint8_t{1} : uint8_t{0}, 0};
    XiInserer(TableVisibilites);
  }
  if (ressources) RestaurerPositionRessources();
  if (complet) return true;
  // Past the block, so that the following items are read from their place.
  flux.SetPosition(fin);
  return fin <= flux.Size();
}

bool EcrireVisibilitesRessources(velcor::platform::TStream& flux) {
  const int32_t nombre = ExisteVisibilitesRessources() ? XiNombre(TableVisibilites) : 0;
  const int32_t taille = kTailleVisibilite;
  bool complet = flux.Write(&nombre, 4) == 4 && flux.Write(&taille, 4) == 4;
  if (!ExisteVisibilitesRessources()) return complet;
  XiSauverPosition(TableVisibilites);
  for (bool b = XiPremier(TableVisibilites, kIndexVisibiliteGenreOrdre); b;
       b = XiSuivant(TableVisibilites, kIndexVisibiliteGenreOrdre)) {
    uint8_t octets[kTailleVisibilite] = {};
    std::memcpy(octets, &TableVisibilites->Ordre, 4);
    octets[4] = TableVisibilites->Genre;
    octets[5] = TableVisibilites->Visible;
    complet = flux.Write(octets, kTailleVisibilite) == kTailleVisibilite && complet;
  }
  XiRestaurerPosition(TableVisibilites);
  return complet;
}

bool CreerVisibiliteRessource(uint32_t ressource, uint8_t visible) {
  if (!ExisteVisibilitesRessources() || TableRessources == nullptr) return false;
  SauverPositionRessources();
  bool insere = false;
  if (XiAllerA(TableRessources, ressource)) {
    *TableVisibilites = TypeVisibiliteRessource{TableRessources->Ordre, TableRessources->Genre, visible, 0};
    insere = XiInserer(TableVisibilites);
  }
  RestaurerPositionRessources();
  if (insere) MarquerBaseModifiee();
  return insere;
}

bool CreerVisibiliteRessourceCourante() {
  if (!ExisteVisibilitesRessources() || TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  if (AllerAVisibiliteRessourceCourante()) return false;
  const std::string code = Proprietaire();
  uint8_t visible = 1;
  const int32_t statut = Visibilites.StatutUtilisateur(code);
  if (statut == 0) {
    const int32_t octet = Visibilites.VisibiliteNouvellesDonnees("");
    visible = octet > 0 ? 1 : 0;
  } else if (statut > 0) {
    const std::string groupe = Visibilites.GroupeUtilisateur(code);
    const int32_t octet = !groupe.empty() ? Visibilites.VisibiliteNouvellesDonnees(groupe) : -1;
    visible = octet > 0 ? 1 : 0;
  }
  const uint32_t precedent = XiNumeroCourant(TableVisibilites);
  if (CreerVisibiliteRessource(XiNumeroCourant(TableRessources), visible)) return true;
  XiAllerA(TableVisibilites, precedent);
  return false;
}

void SupprimerVisibiliteRessourceCourante() {
  if (!AllerAVisibiliteRessourceCourante()) return;
  XiSupprimer(TableVisibilites);
  MarquerBaseModifiee();
}

bool AllerAVisibiliteRessourceCourante() {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  return ChercherVisibilitesRessources(TableRessources->Genre, TableRessources->Ordre);
}

bool AllerAVisibiliteRessource(uint32_t ressource) {
  if (TableRessources == nullptr) return false;
  SauverPositionRessources();
  const bool trouve = XiAllerA(TableRessources, ressource) && AllerAVisibiliteRessourceCourante();
  RestaurerPositionRessources();
  return trouve;
}

uint8_t VisibiliteRessource() { return AllerAVisibiliteRessourceCourante() ? TableVisibilites->Visible : 0; }

uint8_t VisibiliteRessourceDe(uint32_t ressource) {
  return AllerAVisibiliteRessource(ressource) ? TableVisibilites->Visible : 0;
}

bool RessourceCouranteNonVisible() { return VisibiliteRessource() == 0; }

void ModifierVisibiliteCourante(uint8_t visible) {
  if (!ExisteVisibilitesRessources() || XiNumeroCourant(TableVisibilites) == 0) return;
  TableVisibilites->Visible = visible;
  XiModifier(TableVisibilites);
  MarquerBaseModifiee();
}

void RendreVisibleSelection(const EnsembleCardinaux& lignes, uint8_t visible) {
  if (TableRelationsRessources == nullptr) return;
  XiSauverPosition(TableRelationsRessources);
  for (int32_t i = 0; i < lignes.Nombre; ++i)
    if (XiAllerA(TableRelationsRessources, lignes.Valeurs[i]) &&
        AllerAVisibiliteRessource(TableRelationsRessources->Seconde))
      ModifierVisibiliteCourante(visible);
  XiRestaurerPosition(TableRelationsRessources);
}

void RendreVisibleGenre(uint8_t genre, uint8_t visible) {
  bool modifie = false;
  PourChaqueEntree([&] {
    if (TableVisibilites->Genre != genre) return;
    Fixer(visible);
    modifie = true;
  });
  if (modifie) MarquerBaseModifiee();
}

void RendreVisibleParGroupeUtilisateurs(uint8_t visible, const std::string& groupe) {
  RendreVisibleSi(
      visible,
      [](const std::string& proprietaire, const void* d) {
        if (Visibilites.StatutUtilisateur(proprietaire) != 1) return false;
        const std::string& cherche = *static_cast<const std::string*>(d);
        return Visibilites.GroupeUtilisateur(proprietaire).substr(0, 31) == cherche.substr(0, 31);
      },
      &groupe);
}

void RendreVisibleParProprietaire(uint8_t visible, const std::string& code) {
  RendreVisibleSi(
      visible,
      [](const std::string& proprietaire, const void* d) {
        const std::string& cherche = *static_cast<const std::string*>(d);
        return proprietaire == cherche.substr(0, kLongueurProprietaire) && Visibilites.StatutUtilisateur(proprietaire) >= 0;
      },
      &code);
}

bool SelectionAvecVisible(DonneesVisibilite, const EnsembleCardinaux& lignes) { return SecondesDesLignes(lignes, 1); }

bool SelectionAvecNonVisible(DonneesVisibilite, const EnsembleCardinaux& lignes) {
  return SecondesDesLignes(lignes, 0);
}

bool GenreAvecNonVisible(DonneesVisibilite donnees) {
  if (TableRessources == nullptr) return false;
  std::vector<TypeGenreRessource> genres;
  switch (donnees) {
    case DonneesVisibilite::Enseignants: genres = {kGenreEnseignant}; break;
    case DonneesVisibilite::Diplomes: genres = {kGenreClasse, kGenreTD, kGenreOption}; break;
    case DonneesVisibilite::Groupes: genres = {kGenreGroupe}; break;
    case DonneesVisibilite::Salles: genres = {kGenreSalle}; break;
  }
  SauverPositionRessources();
  bool trouve = false;
  for (bool b = XiPremier(TableRessources, 0); b && !trouve; b = XiSuivant(TableRessources, 0))
    for (TypeGenreRessource g : genres)
      if (TableRessources->Genre == g && !RessourceCouranteVide() && VisibiliteRessource() == 0) trouve = true;
  RestaurerPositionRessources();
  return trouve;
}

bool RessourceCouranteAffichable() {
  if (OptionDonneesVisibles == 0) return true;
  if (VisibiliteRessource() == 0) return false;
  if (!EstPartieDeDivision()) return true;
  const uint32_t classe = ClasseDeLaRessourceDe(XiNumeroCourant(TableRessources));
  return classe != 0 && VisibiliteRessourceDe(classe) != 0;
}

bool RessourceAffichable(uint32_t ressource) {
  return OptionDonneesVisibles == 0 || VisibiliteRessourceDe(ressource) != 0;
}

void CreerVisibilitesManquantes() {
  if (TableRessources == nullptr || !ExisteVisibilitesRessources()) return;
  SauverPositionRessources();
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(TableRessources, kIndexRessourceOrdre); b; b = XiSuivant(TableRessources, kIndexRessourceOrdre))
    numeros.push_back(XiNumeroCourant(TableRessources));
  for (uint32_t n : numeros)
    if (XiAllerA(TableRessources, n)) CreerVisibiliteRessourceCourante();
  RestaurerPositionRessources();
}

void AppliquerVisibiliteRelation(uint8_t option) {
  TypeRelationRessources* r = TableRelationsRessources;
  if (r == nullptr || XiNumeroCourant(r) == 0) return;
  const uint32_t premiere = r->Premiere, seconde = r->Seconde;
  const uint8_t genrePremiere = r->GenrePremiere, genreSeconde = r->GenreSeconde;
  uint8_t visible = 1;
  if (premiere != seconde &&
      (genrePremiere == kGenreTD || genrePremiere == kGenreOption || genrePremiere == kGenreSalle)) {
    visible = 0;
  } else if (option != 0) {
    auto vue = [](uint32_t ressource) { return VisibiliteRessourceDe(ressource) != 0; };
    bool v = false;
    switch (genreSeconde) {
      case kGenreClasse: v = vue(genrePremiere == kGenreGroupe ? premiere : seconde); break;
      case kGenreTD:
      case kGenreOption:
        if (genrePremiere == kGenreClasse) {
          v = vue(premiere) && vue(seconde);
        } else if (genrePremiere == kGenreGroupe) {
          v = vue(premiere);
        } else {
          const uint32_t classe = ClasseDeLaRessourceDe(seconde);
          v = classe != 0 && vue(classe) && vue(seconde);
        }
        break;
      case kGenreSalle:
        v = vue(seconde);
        if (!v && TableRessources != nullptr) {
          SauverPositionRessources();
          if (XiAllerA(TableRessources, seconde) && EstGroupeDeSalles())
            v = ParcourirRessourcesFilles(false, UneFilleVisible, nullptr);
          RestaurerPositionRessources();
        }
        break;
      default: v = vue(seconde); break;
    }
    visible = v ? 1 : 0;
  }
  if (r->Visible == visible) return;
  r->Visible = visible;
  XiModifier(r);
}

void InitialiserModuleVisibilitesRessources() {
  CreerTableVisibilites();
  ServicesRessources.CreerVisibiliteRessourceCourante = [] { CreerVisibiliteRessourceCourante(); };
  ServicesRessources.SupprimerVisibiliteRessourceCourante = [] { SupprimerVisibiliteRessourceCourante(); };
  ServicesRessources.AppliquerVisibiliteRelationCourante = [] { AppliquerVisibiliteRelation(OptionDonneesVisibles); };
}

void FinaliserModuleVisibilitesRessources() {
  ServicesRessources.CreerVisibiliteRessourceCourante = nullptr;
  ServicesRessources.SupprimerVisibiliteRessourceCourante = nullptr;
  ServicesRessources.AppliquerVisibiliteRelationCourante = nullptr;
  LibererTableVisibilites();
}
