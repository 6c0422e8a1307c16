/*
 * Brings a teachers list, the column catalogue and the stored sort criteria into agreement, and
 * converts the list's selection to relation record numbers and back. Preparation applies the
 * catalogue first, then checks the criteria against the flags just written, then sorts and places
 * the cursor. The catalogue and relation tables each have one shared current record, which the
 * helpers move freely; the public routines save that position before the work and restore it
 * after.
 */
#include "columns/ColonnesListeEnseignants.h"

#include <initializer_list>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/RelationsRessources.h"
#include "foundation/Xi.h"
#include "network/users/UtilisateurConnecte.h"

namespace colonnes {

ServicesListeEnseignants ServicesEnseignantsListe;

namespace {

constexpr int32_t kOffsetCritereEcranEnseignants = 204;
constexpr uint8_t kCritereNomEnseignant = 3;
constexpr int32_t kDernierCritereEnseignant = 63;
constexpr const char* kColonneMotDePasse = "ColProfMotDePasse";
constexpr const char* kColonnePresents = "ColProfPresents";

// An answer plugged into the service wins; the connected user is asked only when none is set.
bool AdministrateurListeEnseignants() {
  if (ServicesEnseignantsListe.EstAdministrateur) return ServicesEnseignantsListe.EstAdministrateur();
  return velcor::reseau::UtilisateurCourantEstAdministrateur();
}

int32_t IndiceLargeurListeEnseignants() {
  return IndiceLargeurEcranPour(ServicesEnseignantsListe.LargeurFenetrePrincipale());
}

// The column of a criterion is shown: the list has it and the catalogue offers and shows it.
bool CritereEnseignantsAffiche(const IListeEnseignants& liste, uint8_t critere) {
  const std::string identifiant = IdentifiantColonneEnseignant(critere);
  if (identifiant.empty() || critere == 0 || !liste.ColonneDefinie(identifiant)) return false;
  // A successful search leaves the catalogue on this column, so the flags read below are its own.
  // Both bits are needed: 0x01 alone, offered but hidden, gives false.
  if (!ChercherColonne(GenreListeEnseignants, identifiant)) return false;
  const uint8_t tous = DrapeauColonneAffichable | DrapeauColonneAffichee;
  return (TableCatalogueColonnes->Drapeaux & tous) == tous;
}

void AppliquerCatalogueListeEnseignants(IListeEnseignants& liste) {
  if (TableCatalogueColonnes == nullptr) return;
  const bool administrateur = AdministrateurListeEnseignants();
  const int32_t indice = IndiceLargeurListeEnseignants();
  // The records are read before the walk: writing one back may move it in display order.
  std::vector<uint32_t> numeros;
  TableCatalogueColonnes->Genre = GenreListeEnseignants;
  TableCatalogueColonnes->Position = 0;
  // Position 0 is the lowest unsigned key, so the walk starts at the kind's first column, unplaced
  // ones included.
  XiChercher(TableCatalogueColonnes, kIndexColonneGenrePosition);
  while (StatutXi > 0 && TableCatalogueColonnes->Genre == GenreListeEnseignants) {
    numeros.push_back(XiNumeroCourant(TableCatalogueColonnes));
    XiSuivant(TableCatalogueColonnes, kIndexColonneGenrePosition);
  }
  for (uint32_t n : numeros) {
    if (!XiAllerA(TableCatalogueColonnes, n)) continue;
    TypeColonneListe& c = *TableCatalogueColonnes;
    const std::string identifiant = IdentifiantColonneCourante();
    if (!liste.ColonneDefinie(identifiant)) {
      // Only the offered bit goes. Shown state, position and widths stay in the record, so the
      // column recovers them once the list defines it again.
      c.Drapeaux &= static_cast<uint8_t>(~DrapeauColonneAffichable);
      EcrireColonneCourante();
      continue;
    }
    // The result is stored in the catalogue, so the later criterion check also refuses a sort on
    // this column for other users. The bit is set again when an administrator prepares the list.
    if (identifiant == kColonneMotDePasse && !administrateur)
      c.Drapeaux &= static_cast<uint8_t>(~DrapeauColonneAffichable);
    else
      c.Drapeaux |= DrapeauColonneAffichable;
    if (identifiant == kColonnePresents) c.Drapeaux |= DrapeauColonneAffichee;
    // The reference c is the table's shared record, so the values for the list are copied before
    // the write can disturb them.
    const TypeColonneListe copie = c;
    EcrireColonneCourante();
    liste.ReglerColonne(identifiant, copie.Largeurs[indice], copie.Position, (copie.Drapeaux & DrapeauColonneAffichable) != 0,
                        (copie.Drapeaux & DrapeauColonneAffichee) != 0, (copie.Drapeaux & DrapeauColonneModifiable) != 0);
  }
}

}  // namespace

int32_t IndiceLargeurEcranPour(int32_t largeur) {
  int32_t indice = 0;
  // A width of 1100 reaches 640, 800 and 1024, giving slot 3; one under 640 gives 0. The result
  // stops at 6, short of slot 7, which holds the printed width.
  for (int32_t seuil : {640, 800, 1024, 1152, 1280, 16000})
    if (largeur >= seuil) ++indice;
  return indice;
}

uint8_t CritereTriEcranEnseignants() {
  // Kept as int32 until the range is checked: 260 falls back to 3, whereas narrowed first it would
  // pass as 4.
  const int32_t v = ChampEnteteConfiguration(kOffsetCritereEcranEnseignants);
  // A stored criterion indexes the teachers' column table: outside it, the name.
  return v < 1 || v > kDernierCritereEnseignant ? kCritereNomEnseignant : static_cast<uint8_t>(v);
}

uint8_t CritereTriImpressionEnseignants() {
  const uint8_t v = CritereTriImpression(kCritereTriImpressionEnseignants);
  return v < 1 || v > kDernierCritereEnseignant ? kCritereNomEnseignant : v;
}

void PreparerColonnesListeEnseignants(IListeEnseignants& liste, bool sansCatalogue) {
  liste.Masquer();
  SauverPositionColonnes();
  if (!sansCatalogue) AppliquerCatalogueListeEnseignants(liste);
  if (!CritereEnseignantsAffiche(liste, CritereTriEcranEnseignants()))
    FixerChampEnteteConfiguration(kOffsetCritereEcranEnseignants, kCritereNomEnseignant);
  if (!CritereEnseignantsAffiche(liste, CritereTriImpressionEnseignants()))
    FixerCritereTriImpression(kCritereTriImpressionEnseignants, kCritereNomEnseignant);
  RestaurerPositionColonnes();
  if (ServicesEnseignantsListe.BaseChargee() &&
      ServicesEnseignantsListe.TrierEnseignants)
    ServicesEnseignantsListe.TrierEnseignants(0, true, false);
  // The criterion is read again because the check above may have replaced it.
  liste.PlacerCurseurTri(IdentifiantColonneEnseignant(CritereTriEcranEnseignants()));
  liste.Montrer();
}

void CollecterSelectionEnseignants(const IListeEnseignants& liste, EnsembleCardinaux& relations) {
  if (TableRelationsRessources == nullptr) return;
  SauverPositionRelationsRessources();
  for (int32_t ligne = 1; ligne <= liste.NombreLignes(); ++ligne) {
    if (!liste.LigneSelectionnee(ligne)) continue;
    if (AllerARelationDeRang(kGenreEnseignant, 2, ligne))
      EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), relations);
    // Single selection stops at the first selected row, even if no relation was found for it.
    if (!liste.MultiSelection()) break;
  }
  RestaurerPositionRelationsRessources();
}

void RestaurerSelectionEnseignants(IListeEnseignants& liste, const EnsembleCardinaux& relations) {
  liste.ViderSelection();
  if (TableRelationsRessources != nullptr) {
    SauverPositionRelationsRessources();
    for (int32_t i = 0; i < relations.Nombre; ++i) {
      if (!XiAllerA(TableRelationsRessources, relations.Valeurs[i])) continue;
      const TypeRelationRessources& r = *TableRelationsRessources;
      // Rows count only visible, extracted teacher relations, so any other record has no row to
      // select.
      if (r.Visible == 0 || r.Extraite == 0 || r.GenrePremiere != kGenreEnseignant) continue;
      // Taken with the relation as current record, the result serves as its row number; the bounds
      // test then ignores a rank the list has no row for.
      const int32_t ligne = NombreRelationsDuGenre(kGenreEnseignant);
      if (ligne >= 1 && ligne <= liste.NombreLignes()) liste.SelectionnerLigne(ligne);
    }
    RestaurerPositionRelationsRessources();
  }
  liste.Repeindre();
}

}  // namespace colonnes
