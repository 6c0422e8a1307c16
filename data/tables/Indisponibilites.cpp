/*
 * Manages the weekly intervals, by kind, of two tables with the same layout, one for resources and
 * one for courses. A descriptor per table lets one set of internal functions serve both. An add or
 * remove request goes through Unique or Selection, which send it to the server or apply it here;
 * the local path cuts it into place intervals and hands these to the editors in
 * ServicesIndisponibilites. Those services must therefore be filled in before use. Copying and
 * clearing work directly on the records. The module's start installs hooks so that intervals
 * follow their resource.
 */
#include "data/tables/Indisponibilites.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Stockage.h"
#include "foundation/Xi.h"

using velcor::format_binaire::DecoderLE;
using velcor::format_binaire::EncoderLE;

TypeIndisponibilite* TableIndisponibilitesRessources = nullptr;
TypeIndisponibilite* TableIndisponibilitesCours = nullptr;
ServicesIndisponibilitesType ServicesIndisponibilites;
// The last answer of SemainesIndisponiblesAuCreneau, kept together with the place it was asked
// for.
TypeDomaineHebdomadaire SemainesIndisponiblesAffichees;
uint32_t CreneauIndisponibleAffiche = 0;

namespace {

uint8_t tamponRessources[kTailleIndisponibiliteStockee] = {};
uint8_t tamponCours[kTailleIndisponibiliteStockee] = {};

// What tells the two tables apart.
struct FamilleIndisponibilites {
  // A reference to the public pointer, not a copy: creating or destroying the table through the
  // descriptor is seen at once by code that uses the global name.
  TypeIndisponibilite*& Table;
  int32_t Emplacement;
  int32_t EmplacementProprietaire;
  std::unique_ptr<TPile> Pile;
  // Size of the stored form in the registered base. A value below kTailleIndisponibiliteStockee
  // means the older, shorter form, and LireIndisponibilites picks its offsets by it.
  int32_t TailleInscrite = kTailleIndisponibiliteStockee;
  uint32_t CommandeAjouter, CommandeAjouterSelection, CommandeRetirer, CommandeRetirerSelection;
};

FamilleIndisponibilites ressources{TableIndisponibilitesRessources, kEmplacementIndisponibilitesRessources, kEmplacementRessources,
                   nullptr, kTailleIndisponibiliteStockee, CM_AJOUTER_INDISPONIBILITE_RESSOURCE,
                   CM_AJOUTER_INDISPONIBILITE_RESSOURCES, CM_RETIRER_INDISPONIBILITE_RESSOURCE,
                   CM_RETIRER_INDISPONIBILITE_RESSOURCES};
FamilleIndisponibilites cours{TableIndisponibilitesCours, kEmplacementIndisponibilitesCours, kEmplacementCours, nullptr,
              kTailleIndisponibiliteStockee, CM_AJOUTER_INDISPONIBILITE_COURS,
              CM_AJOUTER_INDISPONIBILITE_COURS_SELECTION, CM_RETIRER_INDISPONIBILITE_COURS,
              CM_RETIRER_INDISPONIBILITE_COURS_SELECTION};

// 0 stands for no table and for no current record alike.
uint32_t CourantIndisponibilites(const FamilleIndisponibilites& f) { return f.Table != nullptr ? XiNumeroCourant(f.Table) : 0; }

// Two week sets meet when they share at least one week. Sets that only touch, such as weeks 1-4
// and 5-8, do not.
bool SeRencontrentIndisponibilites(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }
// True when no week of b is missing from a. An empty b is therefore contained in any a.
bool ContientIndisponibilites(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return (b - a).EstVide(); }

// Destroys a former table first, so a second call gives an empty one. The segments point into the
// record buffer, which exists only once XiCreerTable has run.
void CreerIndisponibilites(FamilleIndisponibilites& f) {
  if (f.Table != nullptr) XiDetruireTable(f.Table);
  f.Table = nullptr;
  auto*& t = f.Table;
  XiCreerTable(t, 0, static_cast<int32_t>(sizeof(TypeIndisponibilite)), 2);
  // Not unique, because an owner normally has several intervals of one kind. Owner then kind is
  // the order DuProprietaire relies on to read them as one run.
  XiDefinirIndex(t, kIndexIndisponibiliteProprietaire, 2, false);
  XiDefinirSegment(t, kIndexIndisponibiliteProprietaire, 1, &t->Proprietaire, 4, ComparerCardinal);
  XiDefinirSegment(t, kIndexIndisponibiliteProprietaire, 2, &t->Genre, 1, ComparerOctet);
  XiDefinirIndex(t, kIndexIndisponibiliteIdent, 1, false);
  XiDefinirSegment(t, kIndexIndisponibiliteIdent, 1, &t->Ident, 4, ComparerEntierLong);
}

void LibererIndisponibilites(FamilleIndisponibilites& f) {
  if (f.Table == nullptr) return;
  XiDetruireTable(f.Table);
  f.Table = nullptr;
}

// Pushes the current record number as a pointer value, 0 included. Each save needs its restore, in
// reverse order; before the module is initialised there is no stack and nothing is pushed.
void SauverPositionIndisponibilites(FamilleIndisponibilites& f) {
  if (f.Table != nullptr && f.Pile) f.Pile->Empiler(reinterpret_cast<void*>(static_cast<uintptr_t>(CourantIndisponibilites(f))));
}

bool RestaurerPositionIndisponibilites(FamilleIndisponibilites& f) {
  if (f.Table == nullptr || !f.Pile || !f.Pile->NonVide()) return false;
  return XiAllerA(f.Table, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(f.Pile->Depiler())));
}

bool PositionnerIndisponibilites(FamilleIndisponibilites& f, int32_t ident) {
  if (f.Table == nullptr || ident <= 0) return false;
  const uint32_t courant = CourantIndisponibilites(f);
  bool trouve;
  if (ident < f.TailleInscrite) {
    trouve = XiAllerA(f.Table, static_cast<uint32_t>(ident));
  } else {
    f.Table->Ident = ident;
    XiChercher(f.Table, kIndexIndisponibiliteIdent);
    trouve = StatutXi == XiTrouve;
  }
  // A failed attempt leaves the cursor where it was, so callers may test an id without losing
  // their record.
  if (!trouve) XiAllerA(f.Table, courant);
  return trouve;
}

// Reads a stored interval of either form for a family.
bool LireIndisponibilites(const FamilleIndisponibilites& f, const void* stocke, void* table, int32_t ident) {
  // The older form has the owner id at 0, first place at 4, last at 8 and weeks at 12, with no
  // kind byte, so its records become kGenreIndisponibilite. The present form has the kind at 4,
  // places at 8 and 12, and weeks at 16.
  const auto* o = static_cast<const uint8_t*>(stocke);
  const bool ancien = f.TailleInscrite < kTailleIndisponibiliteStockee;
  // Files hold the owner's id, memory its record number. The owner table must be readable at this
  // point, and an interval whose owner is unknown is refused.
  const uint32_t proprietaire = NumeroParIdent(f.EmplacementProprietaire, DecoderLE<int32_t>(o));
  if (proprietaire == 0) return false;
  TypeIndisponibilite r{ident, ancien ? kGenreIndisponibilite : o[4], proprietaire,
                        DecoderLE<uint32_t>(o + (ancien ? 4 : 8)), DecoderLE<uint32_t>(o + (ancien ? 8 : 12)), {}};
  std::memcpy(r.Semaines.Octets, o + (ancien ? 12 : 16), kTailleDomaine);
  // An interval that cannot be converted is still accepted, but with owner 0. DuProprietaire
  // answers nothing for owner 0, so it appears in no owner's list.
  if (!ServicesIndisponibilites.ConvertirIntervalle(r.Premier, r.Dernier))
    r.Proprietaire = 0;
  *static_cast<TypeIndisponibilite*>(table) = r;
  return true;
}

bool EcrireIndisponibilites(const FamilleIndisponibilites& f, void* table, void* stocke, int32_t ident) {
  auto* r = static_cast<TypeIndisponibilite*>(table);
  auto* o = static_cast<uint8_t*>(stocke);
  // Clearing first gives bytes 5 to 7, which no field uses, a fixed value. The owner goes back
  // from record number to id, and the record takes the id it is stored under.
  std::fill(o, o + kTailleIndisponibiliteStockee, uint8_t{0});
  EncoderLE<int32_t>(IdentParNumero(f.EmplacementProprietaire, r->Proprietaire), o);
  o[4] = r->Genre;
  EncoderLE<uint32_t>(r->Premier, o + 8);
  EncoderLE<uint32_t>(r->Dernier, o + 12);
  std::memcpy(o + 16, r->Semaines.Octets, kTailleDomaine);
  r->Ident = ident;
  return true;
}

// The owner of a resource interval goes to the resources whose derived data are to be recomputed.
void ProprietaireAMettreAJour(uint32_t proprietaire) {
  if (proprietaire != 0 && MiseAJourRessources != nullptr) AjouterRessourceAMettreAJour(proprietaire, MiseAJourRessources);
}
// On a deletion the owner must be noted before the order is carried out, because afterwards the
// record that names it is gone. Other operations are left to ApresOrdreIndisponibilites.
void AvantOrdreIndisponibilites(void*, void**, int32_t ident, uint8_t operation) {
  if (operation != kOperationSuppression || !PositionnerIndisponibilites(ressources, ident)) return;
  ProprietaireAMettreAJour(TableIndisponibilitesRessources->Proprietaire);
}
// Insertions and changes are handled after the order, when the record received holds its final
// owner.
void ApresOrdreIndisponibilites(void*, void* table, int32_t, uint8_t operation) {
  if (operation != kOperationSuppression)
    ProprietaireAMettreAJour(static_cast<TypeIndisponibilite*>(table)->Proprietaire);
}
void Notification(uint8_t, int32_t, int32_t) {
  if (CourantIndisponibilites(ressources) != 0) ProprietaireAMettreAJour(TableIndisponibilitesRessources->Proprietaire);
}

// The records of an owner and kind (index 1 order).
std::vector<uint32_t> DuProprietaire(FamilleIndisponibilites& f, uint32_t proprietaire, uint8_t genre) {
  std::vector<uint32_t> numeros;
  if (f.Table == nullptr || proprietaire == 0) return numeros;
  const uint32_t courant = CourantIndisponibilites(f);
  *f.Table = TypeIndisponibilite{};
  f.Table->Proprietaire = proprietaire;
  f.Table->Genre = genre;
  XiChercher(f.Table, kIndexIndisponibiliteProprietaire);
  // The search may stop on a neighbouring key (XiTrouveDifferent) when the exact one is absent, so
  // the loop checks owner and kind on the first record as well as on the following ones. It ends
  // at the first record of another owner or kind, as the index keeps them together.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && f.Table->Proprietaire == proprietaire && f.Table->Genre == genre;
       b = XiSuivant(f.Table, kIndexIndisponibiliteProprietaire))
    numeros.push_back(CourantIndisponibilites(f));
  XiAllerA(f.Table, courant);
  return numeros;
}

// Returns copies, which stay as they were while the editors change the table. The rules for rooms
// depend on this: they edit while going through these lists.
std::vector<TypeIndisponibilite> Enregistrements(FamilleIndisponibilites& f, uint32_t proprietaire, uint8_t genre) {
  std::vector<TypeIndisponibilite> v;
  const uint32_t courant = CourantIndisponibilites(f);
  for (uint32_t n : DuProprietaire(f, proprietaire, genre))
    if (XiAllerA(f.Table, n)) v.push_back(*f.Table);
  if (f.Table != nullptr) XiAllerA(f.Table, courant);
  return v;
}

bool Editer(bool ajouter, uint32_t proprietaire, int32_t emplacement, uint8_t genre,
            const TypeDomaineHebdomadaire& semaines, uint32_t premier, uint32_t dernier) {
  // An editor that has not been installed counts as a failure, which callers report as
  // kIndispoEchecEditeur.
  const auto& editeur = ajouter ? ServicesIndisponibilites.AjouterIntervalle : ServicesIndisponibilites.RetirerIntervalle;
  return editeur && editeur(proprietaire, emplacement, genre, semaines, premier, dernier);
}

// Tells whether the request is one unbroken run of places: either a single day, or several days
// taken from the first slot to the last. With 10 slots a day, slots 0 to 9 qualify and slots 2 to
// 4 over three days do not.
bool JoursEntiers(const DemandeIndisponibilite& d) {
  return d.PremierJour == d.DernierJour ||
         (d.PremierCreneau == 0 && d.DernierCreneau == Geometrie.CreneauxParJour - 1);
}

// Rule of a member room: only the parts of the request that its room group is unavailable on.
uint8_t AjouterSalleDeGroupe(uint32_t salle, uint32_t groupe, const DemandeIndisponibilite& d) {
  const int32_t cpj = Geometrie.CreneauxParJour;
  const std::vector<TypeIndisponibilite> intervalles = Enregistrements(ressources, groupe, kGenreIndisponibilite);
  // Starts as done in part and rises to done only on proof of full cover. It stays in part when
  // the group has no interval that meets the request.
  uint8_t resultat = kIndispoFaitEnPartie;
  bool echec = false;
  if (JoursEntiers(d)) {
    const IntervalleIndisponibilite demande = DecouperDemande(d).front();
    for (const TypeIndisponibilite& g : intervalles) {
      if (!SeRencontrentIndisponibilites(g.Semaines, d.Semaines) || g.Dernier < demande.Premier || g.Premier > demande.Dernier)
        continue;
      // Adds only the common part, in places and in weeks. A group unavailable on 10..19 and a
      // request for 12..25 give the room 12..19.
      if (!Editer(true, salle, kEmplacementIndisponibilitesRessources, d.Genre, g.Semaines & d.Semaines,
                  std::max(g.Premier, demande.Premier), std::min(g.Dernier, demande.Dernier)))
        echec = true;
      // Full cover must come from one group interval that has all the places and all the weeks.
      // Two intervals that cover the request only together leave the answer at done in part.
      if (g.Premier <= demande.Premier && g.Dernier >= demande.Dernier && ContientIndisponibilites(g.Semaines, d.Semaines))
        resultat = kIndispoFait;
    }
  } else {
    // Broken requests are judged day by day: the answer is done only if every requested day has a
    // group interval covering its slots and weeks. Days 1 to 3 need a count of 3.
    int32_t couverts = 0;
    for (int32_t jour = d.PremierJour; jour <= d.DernierJour; ++jour) {
      bool couvert = false;
      for (const TypeIndisponibilite& g : intervalles) {
        const int32_t j1 = static_cast<int32_t>(g.Premier) / cpj, j2 = static_cast<int32_t>(g.Dernier) / cpj;
        const int32_t c1 = static_cast<int32_t>(g.Premier) % cpj, c2 = static_cast<int32_t>(g.Dernier) % cpj;
        if (jour < j1 || jour > j2 || c2 < d.PremierCreneau || c1 > d.DernierCreneau ||
            !SeRencontrentIndisponibilites(g.Semaines, d.Semaines))
          continue;
        const auto base = static_cast<uint32_t>(jour * cpj);
        if (!Editer(true, salle, kEmplacementIndisponibilitesRessources, d.Genre, g.Semaines & d.Semaines,
                    base + static_cast<uint32_t>(std::max(c1, d.PremierCreneau)),
                    base + static_cast<uint32_t>(std::min(c2, d.DernierCreneau))))
          echec = true;
        if (c1 <= d.PremierCreneau && c2 >= d.DernierCreneau && ContientIndisponibilites(g.Semaines, d.Semaines)) couvert = true;
      }
      if (couvert) ++couverts;
    }
    resultat = couverts < d.DernierJour - d.PremierJour + 1 ? kIndispoFaitEnPartie : kIndispoFait;
  }
  return echec ? kIndispoEchecEditeur : resultat;
}

// Rule of a room group: the weeks in which a member room is unavailable stay on the group.
uint8_t RetirerDuGroupe(uint32_t groupe, const DemandeIndisponibilite& d) {
  const int32_t places = std::max(Geometrie.PlacesParSemaine, 1);
  // For each place of the week, the requested weeks in which at least one member room is
  // unavailable. These are the weeks the group must keep there.
  std::vector<TypeDomaineHebdomadaire> membres(static_cast<size_t>(places));
  const std::vector<IntervalleIndisponibilite> demandes = DecouperDemande(d);
  // The rooms are listed first, because the walk moves the resource cursor while the callback
  // reads it.
  std::vector<uint32_t> salles;
  ParcourirSallesDuGroupe(
      [](void* v) {
        static_cast<std::vector<uint32_t>*>(v)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &salles);
  for (uint32_t salle : salles)
    for (const TypeIndisponibilite& m : Enregistrements(ressources, salle, kGenreIndisponibilite)) {
      if (!SeRencontrentIndisponibilites(m.Semaines, d.Semaines)) continue;
      for (const IntervalleIndisponibilite& i : demandes)
        for (uint32_t p = std::max(m.Premier, i.Premier); p <= std::min(m.Dernier, i.Dernier); ++p)
          if (p < static_cast<uint32_t>(places)) membres[p] |= m.Semaines & d.Semaines;
    }
  uint8_t resultat = kIndispoFait;
  bool echec = false;
  for (const IntervalleIndisponibilite& i : demandes) {
    // Cuts the request into runs of places with the same weeks to keep, so one edit serves a whole
    // run. Asked to free weeks 1-4 on places 10..15 when a room is unavailable in week 2 on
    // 12..13, it removes weeks 1-4 on 10..11, weeks 1, 3 and 4 on 12..13, then weeks 1-4 on
    // 14..15, and answers done in part.
    uint32_t debut = i.Premier;
    while (debut <= i.Dernier) {
      const TypeDomaineHebdomadaire semaines = debut < static_cast<uint32_t>(places) ? membres[debut] : TypeDomaineHebdomadaire{};
      uint32_t fin = debut;
      while (fin + 1 <= i.Dernier && fin + 1 < static_cast<uint32_t>(places) && membres[fin + 1] == semaines) ++fin;
      if (!semaines.EstVide()) resultat = kIndispoFaitEnPartie;
      const TypeDomaineHebdomadaire aRetirer = d.Semaines - semaines;
      // When the rooms hold all the requested weeks there is nothing to remove, so the editor is
      // not called and this is not a failure.
      if (!aRetirer.EstVide() &&
          !Editer(false, groupe, kEmplacementIndisponibilitesRessources, d.Genre, aRetirer, debut, fin))
        echec = true;
      debut = fin + 1;
    }
  }
  return echec ? kIndispoEchecEditeur : resultat;
}

// The local application for the current resource.
uint8_t AppliquerRessource(bool ajouter, const DemandeIndisponibilite& d) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return kIndispoEchecEditeur;
  if (RessourceEnAccesLimite()) return kIndispoAccesLimite;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  uint8_t resultat = kIndispoFait;
  const bool salle = TableRessources->Genre == kGenreSalle && d.Genre == kGenreIndisponibilite;
  uint32_t groupe = 0;
  // A result of 0 means the room belongs to no group; the request is then applied without
  // restriction.
  if (salle && ajouter && TableRessources->Salle.NombreSalles == 1) groupe = GroupeDeSallesCourant();
  if (groupe != 0) {
    resultat = AjouterSalleDeGroupe(ressource, groupe, d);
  } else if (salle && !ajouter && TableRessources->Salle.NombreSalles > 1) {
    resultat = RetirerDuGroupe(ressource, d);
  } else {
    for (const IntervalleIndisponibilite& i : DecouperDemande(d))
      if (!Editer(ajouter, ressource, kEmplacementIndisponibilitesRessources, d.Genre, d.Semaines, i.Premier,
                  i.Dernier))
        resultat = kIndispoEchecEditeur;
  }
  // The group rules and the editors may move the resource cursor, so it is put back on the
  // resource that the caller had made current.
  XiAllerA(TableRessources, ressource);
  if (resultat != kIndispoEchecEditeur) MarquerBaseModifiee();
  return resultat;
}

uint32_t CoursEntierCourant() { return ServicesIndisponibilites.CoursEntierCourant(); }


// Works on the course given by CoursEntierCourant, not on the record under the cursor, and fails
// when that answers 0. A failed interval does not stop the following ones from being tried.
uint8_t AppliquerCours(bool ajouter, const DemandeIndisponibilite& d) {
  if (ServicesIndisponibilites.CoursEnAccesLimite())
    return kIndispoAccesLimite;
  const uint32_t entier = CoursEntierCourant();
  if (entier == 0) return kIndispoEchecEditeur;
  uint8_t resultat = kIndispoFait;
  for (const IntervalleIndisponibilite& i : DecouperDemande(d))
    if (!Editer(ajouter, entier, kEmplacementIndisponibilitesCours, d.Genre, d.Semaines, i.Premier, i.Dernier))
      resultat = kIndispoEchecEditeur;
  if (resultat != kIndispoEchecEditeur) MarquerBaseModifiee();
  return resultat;
}

// Layout: kind at 0, weeks from 1, then four 32-bit integers at 8, 12, 16 and 20 for the days and
// slots. The weeks must fit in bytes 1 to 7. Days and slots are sent uncut, so the receiver does
// the cutting.
void EcrirePayload(const DemandeIndisponibilite& d, uint8_t* o) {
  std::fill(o, o + kTaillePayloadIndisponibilite, uint8_t{0});
  o[0] = d.Genre;
  std::memcpy(o + 1, d.Semaines.Octets, kTailleDomaine);
  EncoderLE<int32_t>(d.PremierJour, o + 8);
  EncoderLE<int32_t>(d.DernierJour, o + 12);
  EncoderLE<int32_t>(d.PremierCreneau, o + 16);
  EncoderLE<int32_t>(d.DernierCreneau, o + 20);
}

// A single-owner setter: sent with the owner's id, or applied here.
uint8_t Unique(FamilleIndisponibilites& f, bool ajouter, const DemandeIndisponibilite& d, uint8_t (*appliquer)(bool, const DemandeIndisponibilite&)) {
  // The descriptor's address tells the two tables apart, so callers must pass ressources or cours
  // itself, with the matching apply function.
  const bool estRessource = &f == &ressources;
  const bool limite = estRessource ? RessourceEnAccesLimite()
                                   : ServicesIndisponibilites.CoursEnAccesLimite();
  // Checked before the choice of path, so a resource or course under limited access is refused
  // without a message to the server.
  if (limite) return kIndispoAccesLimite;
  const uint32_t commande = ajouter ? f.CommandeAjouter : f.CommandeRetirer;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[kTaillePayloadIndisponibilite];
    EcrirePayload(d, payload);
    void* table = TableDeLEmplacement(f.EmplacementProprietaire);
    // Record numbers have a meaning only in this process's tables, so the owner travels by its id.
    // It is 0 when there is no owner table.
    const int32_t ident = table != nullptr ? IdentParNumero(f.EmplacementProprietaire, XiNumeroCourant(table)) : 0;
    // The reply byte starts as a failure, so an answer that leaves it unwritten is not taken for
    // success.
    uint8_t reponse = kIndispoEchecEditeur;
    if (EnvoyerCommandeServeur(commande, ident, sizeof payload, payload, false, &reponse, 1) == 0)
      return kIndispoEchecEditeur;
    return reponse;
  }
  return appliquer(ajouter, d);
}

// An editor failure adds to none of the three counters, so their sum can be less than the number
// of owners.
void Compter(CompteursIndisponibilites& c, uint8_t resultat) {
  if (resultat == kIndispoFait) ++c.Faits;
  if (resultat == kIndispoFaitEnPartie) ++c.EnPartie;
  if (resultat == kIndispoAccesLimite) ++c.Refuses;
}

CompteursIndisponibilites Selection(FamilleIndisponibilites& f, bool ajouter, const DemandeIndisponibilite& d,
                                    const EnsembleCardinaux& proprietaires,
                                    uint8_t (*appliquer)(bool, const DemandeIndisponibilite&)) {
  CompteursIndisponibilites compteurs;
  if (proprietaires.Nombre == 0) return compteurs;
  const uint32_t commande = ajouter ? f.CommandeAjouterSelection : f.CommandeRetirerSelection;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) {
    // The request comes first, then the number of owners, then 4 bytes of id for each: three
    // owners add 4 + 12 = 16 bytes to the fixed part. The reply is three integers in the order
    // Faits, EnPartie, Refuses.
    std::vector<uint8_t> payload(kTaillePayloadIndisponibilite + 4 + 4 * static_cast<size_t>(proprietaires.Nombre));
    EcrirePayload(d, payload.data());
    EncoderLE<int32_t>(proprietaires.Nombre, payload.data() + kTaillePayloadIndisponibilite);
    for (int32_t i = 0; i < proprietaires.Nombre; ++i)
      EncoderLE<int32_t>(IdentParNumero(f.EmplacementProprietaire, proprietaires.Valeurs[i]),
                         payload.data() + kTaillePayloadIndisponibilite + 4 + 4 * i);
    uint8_t reponse[12] = {};
    if (EnvoyerCommandeServeur(commande, 0, static_cast<int32_t>(payload.size()), payload.data(), true, reponse,
                               sizeof reponse) != 0)
      compteurs = {DecoderLE<int32_t>(reponse), DecoderLE<int32_t>(reponse + 4), DecoderLE<int32_t>(reponse + 8)};
    return compteurs;
  }
  void* table = TableDeLEmplacement(f.EmplacementProprietaire);
  if (table == nullptr) return compteurs;
  // A copy, because the order is changed below and the caller's set must stay as it is.
  std::vector<uint32_t> ordre(proprietaires.Valeurs, proprietaires.Valeurs + proprietaires.Nombre);
  if (&f == &ressources && d.Genre == kGenreIndisponibilite) {
    // Single rooms after the rest when adding, room groups after the rest when removing, so that
    // the room-group rule sees the final state.
    auto dernier = [ajouter](uint32_t r) {
      if (!XiAllerA(TableRessources, r) || TableRessources->Genre != kGenreSalle) return false;
      return ajouter ? TableRessources->Salle.NombreSalles == 1 : TableRessources->Salle.NombreSalles > 1;
    };
    SauverPositionRessources();
    // If a member room comes before its group in an addition, the group is handled first and the
    // room then takes over the interval just added. The stable form keeps the given order inside
    // both halves. The test moves the resource cursor, hence the save and restore around it.
    std::stable_partition(ordre.begin(), ordre.end(), [&](uint32_t r) { return !dernier(r); });
    RestaurerPositionRessources();
  }
  const uint32_t courant = XiNumeroCourant(table);
  for (uint32_t proprietaire : ordre)
    if (XiAllerA(table, proprietaire)) Compter(compteurs, appliquer(ajouter, d));
  XiAllerA(table, courant);
  return compteurs;
}

// With tous the weeks are not looked at; otherwise only intervals that share a week with semaines
// reach the routine. The routine finds the interval in the table's buffer and stops the walk by
// answering true.
bool ParcourirIndisponibilites(FamilleIndisponibilites& f, uint32_t proprietaire, int32_t emplacementProprietaire,
               const std::function<bool(void*)>& routine, void* donnees, uint8_t genre,
               const TypeDomaineHebdomadaire& semaines, bool tous) {
  if (f.Table == nullptr) return false;
  void* proprietaires = TableDeLEmplacement(emplacementProprietaire);
  const uint32_t courantProprietaire = proprietaires != nullptr ? XiNumeroCourant(proprietaires) : 0;
  const uint32_t courant = CourantIndisponibilites(f);
  bool resultat = false;
  for (uint32_t n : DuProprietaire(f, proprietaire, genre)) {
    // The list was made before the first call, so an interval that a routine has since deleted is
    // skipped here.
    if (!XiAllerA(f.Table, n) || (!tous && !SeRencontrentIndisponibilites(f.Table->Semaines, semaines))) continue;
    resultat = routine(donnees);
    // The owner cursor is put back after each call, so the next one sees the same owner even if
    // the routine moved it.
    if (proprietaires != nullptr) XiAllerA(proprietaires, courantProprietaire);
    if (resultat) break;
  }
  XiAllerA(f.Table, courant);
  if (proprietaires != nullptr) XiAllerA(proprietaires, courantProprietaire);
  return resultat;
}

// The registered callbacks carry no descriptor, so each table needs thin functions of its own. A
// deletion is accepted without reading the stored bytes.
bool IndispoRessourceLue(const void* s, void* t, int32_t ident, uint8_t operation) {
  return operation == kOperationSuppression || LireIndisponibilites(ressources, s, t, ident);
}
bool IndispoCoursLue(const void* s, void* t, int32_t ident, uint8_t operation) {
  return operation == kOperationSuppression || LireIndisponibilites(cours, s, t, ident);
}
bool IndispoRessourceEcrite(void* t, void* s, int32_t ident, uint8_t) { return EcrireIndisponibilites(ressources, t, s, ident); }
bool IndispoCoursEcrite(void* t, void* s, int32_t ident, uint8_t) { return EcrireIndisponibilites(cours, t, s, ident); }
bool PositionnerRessourceRegistre(int32_t ident) { return PositionnerIndisponibilites(ressources, ident); }
bool PositionnerCoursRegistre(int32_t ident) { return PositionnerIndisponibilites(cours, ident); }
int32_t DefautsRessources() {
  CreerIndisponibilitesRessourcesParDefaut();
  return 0;
}
int32_t DefautsCours() {
  CreerIndisponibilitesCoursParDefaut();
  return 0;
}

// Accepts the two interval locations only; another number gives null, which the public functions
// turn into an answer of 0.
FamilleIndisponibilites* FamilleDeLaTable(int32_t table) {
  if (table == kEmplacementIndisponibilitesRessources) return &ressources;
  if (table == kEmplacementIndisponibilitesCours) return &cours;
  return nullptr;
}

// Sends one interval command and answers the server's result byte.
uint8_t EnvoyerIntervalles(uint32_t commande, const uint8_t* payload, int32_t taille) {
  return EnvoyerCommandeServeur(commande, 0, taille, payload, false, nullptr, 0);
}

// Clears both kinds for the owner. Numbers are listed before the deletions, and the former
// position is taken up again at the end if there was one.
void ViderLocal(FamilleIndisponibilites& f, uint32_t proprietaire) {
  const uint32_t courant = CourantIndisponibilites(f);
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite})
    for (uint32_t n : DuProprietaire(f, proprietaire, genre)) {
      if (!XiAllerA(f.Table, n)) continue;
      // Notified while the record still exists, since its id is needed. The notification may move
      // the cursor, so the record is reached again before XiSupprimer.
      NotifierModificationTable(kOperationSuppression, NumerosTables[f.Emplacement], f.Table->Ident);
      if (XiAllerA(f.Table, n)) XiSupprimer(f.Table);
    }
  if (courant != 0) XiAllerA(f.Table, courant);
}

void CopierLocal(FamilleIndisponibilites& f, uint32_t source, uint32_t destination) {
  const uint32_t courant = CourantIndisponibilites(f);
  // All the copies are taken before the first insertion, so new records cannot be read back as
  // sources. What the destination already has is left in place: the copies are added to it.
  std::vector<TypeIndisponibilite> copies;
  for (uint8_t genre : {kGenreVoeu, kGenreIndisponibilite})
    for (const TypeIndisponibilite& i : Enregistrements(f, source, genre)) copies.push_back(i);
  for (TypeIndisponibilite i : copies) {
    // Id 0 marks a record that has not been given its own yet; keeping the source's id would leave
    // two records with the same one.
    i.Ident = 0;
    i.Proprietaire = destination;
    *f.Table = i;
    // The first insertion that fails ends the copy; those already made stay.
    if (!XiInserer(f.Table) || StatutXi != XiTrouve) break;
    NotifierModificationTable(kOperationInsertion, NumerosTables[f.Emplacement], 0);
  }
  if (courant != 0) XiAllerA(f.Table, courant);
}

}  // namespace

// Turns days and slots into places of the week, place = day * slots per day + slot. With 10 slots
// a day, days 1 to 3 with slots 0 to 9 give the single interval 10..39, while slots 2 to 4 give
// 12..14, 22..24 and 32..34. A broken request whose last day is before its first gives an empty
// list.
std::vector<IntervalleIndisponibilite> DecouperDemande(const DemandeIndisponibilite& d) {
  const int32_t cpj = Geometrie.CreneauxParJour;
  std::vector<IntervalleIndisponibilite> intervalles;
  if (JoursEntiers(d)) {
    intervalles.push_back({static_cast<uint32_t>(d.PremierCreneau + d.PremierJour * cpj),
                           static_cast<uint32_t>(d.DernierCreneau + d.DernierJour * cpj)});
  } else {
    for (int32_t jour = d.PremierJour; jour <= d.DernierJour; ++jour)
      intervalles.push_back({static_cast<uint32_t>(d.PremierCreneau + jour * cpj),
                             static_cast<uint32_t>(d.DernierCreneau + jour * cpj)});
  }
  return intervalles;
}

void CreerTableIndisponibilitesRessources() { CreerIndisponibilites(ressources); }
void LibererTableIndisponibilitesRessources() { LibererIndisponibilites(ressources); }
void CreerTableIndisponibilitesCours() { CreerIndisponibilites(cours); }
void LibererTableIndisponibilitesCours() { LibererIndisponibilites(cours); }

void InscrireTableIndisponibilitesRessources() {
  bool ancienne = false;
  // Must be set before registration, as it is passed to it and then tells the reading function
  // which form the records have.
  ressources.TailleInscrite = TailleStockeePourVersion(kEmplacementIndisponibilitesRessources, VersionBase, ancienne);
  NumerosTables[kEmplacementIndisponibilitesRessources] = EnregistrerTablePersistante(
      tamponRessources, reinterpret_cast<void**>(&TableIndisponibilitesRessources), ressources.TailleInscrite, ".IRS",
      IndispoRessourceLue, IndispoRessourceEcrite, DefautsRessources, 0, AvantOrdreIndisponibilites, ApresOrdreIndisponibilites,
      Notification, nullptr, nullptr, PositionnerRessourceRegistre, 0);
}

// Unlike the resource table, this one is registered without order or notification hooks: the
// recomputation list they feed concerns resources only.
void InscrireTableIndisponibilitesCours() {
  bool ancienne = false;
  cours.TailleInscrite = TailleStockeePourVersion(kEmplacementIndisponibilitesCours, VersionBase, ancienne);
  NumerosTables[kEmplacementIndisponibilitesCours] = EnregistrerTablePersistante(
      tamponCours, reinterpret_cast<void**>(&TableIndisponibilitesCours), cours.TailleInscrite, ".ICR",
      IndispoCoursLue, IndispoCoursEcrite, DefautsCours, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
      PositionnerCoursRegistre, 0);
}

void SauverPositionIndisponibilitesRessources() { SauverPositionIndisponibilites(ressources); }
bool RestaurerPositionIndisponibilitesRessources() { return RestaurerPositionIndisponibilites(ressources); }
void SauverPositionIndisponibilitesCours() { SauverPositionIndisponibilites(cours); }
bool RestaurerPositionIndisponibilitesCours() { return RestaurerPositionIndisponibilites(cours); }
bool PositionnerIndisponibiliteRessource(int32_t ident) { return PositionnerIndisponibilites(ressources, ident); }
bool PositionnerIndisponibiliteCours(int32_t ident) { return PositionnerIndisponibilites(cours, ident); }

// Locally no default interval is created and the answer is false; only in server mode is the
// command sent.
bool CreerIndisponibilitesRessourcesParDefaut() {
  CommandeEnCours enCours(CM_CREER_INDISPONIBILITES_RESSOURCES_PAR_DEFAUT);
  if (EstHorsModeExclusif() != 1) return false;
  return EnvoyerCommandeServeur(CM_CREER_INDISPONIBILITES_RESSOURCES_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

bool CreerIndisponibilitesCoursParDefaut() {
  CommandeEnCours enCours(CM_CREER_INDISPONIBILITES_COURS_PAR_DEFAUT);
  if (EstHorsModeExclusif() != 1) return false;
  return EnvoyerCommandeServeur(CM_CREER_INDISPONIBILITES_COURS_PAR_DEFAUT, 0, 0, nullptr, false, nullptr, 0) != 0;
}

uint8_t AjouterIndisponibiliteRessource(const DemandeIndisponibilite& d) {
  return Unique(ressources, true, d, AppliquerRessource);
}
uint8_t RetirerIndisponibiliteRessource(const DemandeIndisponibilite& d) {
  return Unique(ressources, false, d, AppliquerRessource);
}
CompteursIndisponibilites AjouterIndisponibiliteRessources(const DemandeIndisponibilite& d,
                                                           const EnsembleCardinaux& liste) {
  return Selection(ressources, true, d, liste, AppliquerRessource);
}
CompteursIndisponibilites RetirerIndisponibiliteRessources(const DemandeIndisponibilite& d,
                                                           const EnsembleCardinaux& liste) {
  return Selection(ressources, false, d, liste, AppliquerRessource);
}
uint8_t AjouterIndisponibiliteCours(const DemandeIndisponibilite& d) { return Unique(cours, true, d, AppliquerCours); }
uint8_t RetirerIndisponibiliteCours(const DemandeIndisponibilite& d) { return Unique(cours, false, d, AppliquerCours); }
CompteursIndisponibilites AjouterIndisponibiliteCoursSelection(const DemandeIndisponibilite& d,
                                                               const EnsembleCardinaux& liste) {
  return Selection(cours, true, d, liste, AppliquerCours);
}
CompteursIndisponibilites RetirerIndisponibiliteCoursSelection(const DemandeIndisponibilite& d,
                                                               const EnsembleCardinaux& liste) {
  return Selection(cours, false, d, liste, AppliquerCours);
}

// Walks the intervals of the current resource. Without a current resource the owner is 0, so the
// list is empty and the routine is not called.
bool ParcourirIndisponibilitesRessource(const std::function<bool(void*)>& routine, void* donnees, uint8_t genre,
                                        const TypeDomaineHebdomadaire& semaines, bool tous) {
  if (TableRessources == nullptr) return false;
  return ParcourirIndisponibilites(ressources, XiNumeroCourant(TableRessources), kEmplacementRessources, routine, donnees, genre,
                   semaines, tous);
}

bool ParcourirIndisponibilitesCours(const std::function<bool(void*)>& routine, void* donnees, uint8_t genre,
                                    const TypeDomaineHebdomadaire& semaines, bool tous) {
  // The intervals belong to the whole course, so the walk uses its number even if the course
  // table's cursor is on another record.
  return ParcourirIndisponibilites(cours, CoursEntierCourant(), kEmplacementCours, routine, donnees, genre, semaines, tous);
}

uint8_t CopierIntervalles(int32_t table, uint32_t source, uint32_t destination) {
  FamilleIndisponibilites* f = FamilleDeLaTable(table);
  if (f == nullptr || f->Table == nullptr) return 0;
  CommandeEnCours enCours(CM_COPIER_INTERVALLES);
  // Both owners must exist before anything is sent or copied, otherwise intervals could be
  // attached to a record that is not there.
  if (!NumeroExiste(f->EmplacementProprietaire, source) || !NumeroExiste(f->EmplacementProprietaire, destination)) return 0;
  if (EstHorsModeExclusif() == 1) {
    const int32_t identSource = IdentParNumero(f->EmplacementProprietaire, source);
    const int32_t identDestination = IdentParNumero(f->EmplacementProprietaire, destination);
    if (identSource <= 0 || identDestination <= 0) return 0;
    // The table is at byte 0, the source id at 4 and the destination id at 8. ViderIntervalles
    // uses another order: owner id at 0, table at 4.
    uint8_t payload[12] = {};
    payload[0] = static_cast<uint8_t>(table);
    EncoderLE<int32_t>(identSource, payload + 4);
    EncoderLE<int32_t>(identDestination, payload + 8);
    return EnvoyerIntervalles(CM_COPIER_INTERVALLES, payload, sizeof payload);
  }
  CopierLocal(*f, source, destination);
  MarquerBaseModifiee();
  return 1;
}

uint8_t ViderIntervalles(uint32_t proprietaire, int32_t table) {
  FamilleIndisponibilites* f = FamilleDeLaTable(table);
  if (f == nullptr || f->Table == nullptr) return 0;
  CommandeEnCours enCours(CM_VIDER_INTERVALLES);
  if (!NumeroExiste(f->EmplacementProprietaire, proprietaire)) return 0;
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[8] = {};
    EncoderLE<int32_t>(IdentParNumero(f->EmplacementProprietaire, proprietaire), payload);
    payload[4] = static_cast<uint8_t>(table);
    return EnvoyerIntervalles(CM_VIDER_INTERVALLES, payload, sizeof payload);
  }
  ViderLocal(*f, proprietaire);
  MarquerBaseModifiee();
  return 1;
}

// Answers the weeks of the first interval of the current resource that contains the place, both
// ends included. Further intervals on the same place are not merged in. With none, or with no
// resource, the empty set is answered and also stored for display.
TypeDomaineHebdomadaire SemainesIndisponiblesAuCreneau(uint32_t place) {
  TypeDomaineHebdomadaire semaines;
  if (TableRessources != nullptr)
    for (const TypeIndisponibilite& i :
         Enregistrements(ressources, XiNumeroCourant(TableRessources), kGenreIndisponibilite))
      if (i.Premier <= place && place <= i.Dernier) {
        semaines = i.Semaines;
        break;
      }
  SemainesIndisponiblesAffichees = semaines;
  CreneauIndisponibleAffiche = place;
  return semaines;
}

void InitialiserModuleIndisponibilites() {
  ressources.Pile = std::make_unique<TPile>();
  cours.Pile = std::make_unique<TPile>();
  // A new resource takes the intervals of its kind's reference record, a copied one those of its
  // source; a deleted resource takes its intervals with it.
  CascadesRessources.CopierIntervallesElement = [](uint32_t source, uint32_t cible) {
    CopierIntervalles(kEmplacementIndisponibilitesRessources, source, cible);
  };
  // Acts on the current resource, so it has to be called while the resource being deleted is still
  // under the cursor.
  CascadesRessources.SupprimerIntervallesElement = [] {
    if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0)
      ViderIntervalles(XiNumeroCourant(TableRessources), kEmplacementIndisponibilitesRessources);
  };
}

// The hooks are removed first, so later work on resources cannot call into this module once its
// tables and stacks are gone.
void FinaliserModuleIndisponibilites() {
  CascadesRessources.CopierIntervallesElement = nullptr;
  CascadesRessources.SupprimerIntervallesElement = nullptr;
  LibererIndisponibilites(ressources);
  LibererIndisponibilites(cours);
  ressources.Pile.reset();
  cours.Pile.reset();
}

// Gives the record under the course table's cursor, or 0 without a table. It may differ from
// CoursEntierCourant, which asks the services for the owner of the intervals.
uint32_t CoursCourantDeLaTable() {
  void* table = TableDeLEmplacement(kEmplacementCours);
  return table != nullptr ? XiNumeroCourant(table) : 0;
}
