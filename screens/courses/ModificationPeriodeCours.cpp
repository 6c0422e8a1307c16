/*
 * Applies a change of period or of resource to a list of courses, either in this process or by a
 * command to the server, and reports the outcome on the user's selection. For the server, the
 * change is packed into a fixed-layout record followed by two course lists, those to treat and
 * those refused; the answer has the same shape and overwrites the caller's record and lists. The
 * selection is captured before the edit, because courses may have disappeared by the time it is
 * restored. Every path works on the shared course table.
 */
#include "screens/courses/ModificationPeriodeCours.h"

#include <cstring>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"
#include "screens/courses/ModificationPeriodeLocale.h"

namespace velcor::ecrans {

namespace {

// Goes through memcpy because the offsets within a record or an answer need not be aligned for an
// int32_t; the bytes keep the machine's own order.
void EcrireInt32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }
int32_t LireInt32(const uint8_t* p) {
  int32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}
void AjouterInt32(std::vector<uint8_t>& v, int32_t x) {
  uint8_t o[4];
  EcrireInt32(o, x);
  v.insert(v.end(), o, o + 4);
}

// Reads one length-prefixed id list at `p` (`reste` bytes left): the address after it, or nil when
// its length runs past the answer or is not that of its id count.
const uint8_t* LireListe(const uint8_t* p, int64_t reste, TListeCours& liste) {
  // The length counts the bytes after itself, so at least 4 are needed before it can be read.
  // Requiring it to be 4 or more and to fit in what remains also guarantees that the id count at
  // `p + 4` can be read.
  if (reste < 4) return nullptr;
  const int32_t longueur = LireInt32(p);
  if (longueur < 4 || longueur > reste - 4) return nullptr;
  const int32_t nombre = LireInt32(p + 4);
  // The length covers the count and its ids: 3 ids give 3 * 4 + 4 = 16. The product is taken in 64
  // bits so that a huge count cannot wrap round to a matching length.
  if (nombre < 0 || static_cast<int64_t>(nombre) * 4 + 4 != longueur) return nullptr;
  EnsembleCardinaux lus;
  EnsembleInitialiser(lus);
  const uint8_t* fin = TKvStream::LireSelectionDepuisBuffer(p + 4, longueur, TableCours, kEmplacementCours, lus);
  if (fin == nullptr) {
    EnsembleLiberer(lus);
    return nullptr;
  }
  // The ids come back in id order; the lists are kept sorted by record number.
  liste.Vider();
  for (int32_t i = 0; i < lus.Nombre; ++i) liste.Ajouter(lus.Valeurs[i]);
  EnsembleLiberer(lus);
  return p + 4 + longueur;
}

// Room for the answer: the record and both lists, each able to hold every course sent.
int32_t TailleReponse(int32_t tailleEnregistrement, const TListeCours& liste, const TListeCours& refuses) {
  // A course may move from one list to the other, so both get room for the total. Each list takes
  // 4 bytes of length, 4 of count and 4 per id: with 3 courses and 2 refused, 2 * (8 + 20) = 56
  // bytes on top of the record.
  const int32_t tous = liste.Nombre() + refuses.Nombre();
  return tailleEnregistrement + 2 * (8 + 4 * tous);
}

// Sends the record and lists; reads the answer back into them. A refused request, or an answer that
// does not hold together, leaves the record as sent and every course refused.
bool EnvoyerModification(uint32_t commande, int32_t parametre, std::vector<uint8_t>& enregistrement,
                         TListeCours& liste, TListeCours& refuses) {
  const std::vector<uint8_t> payload = EcrireListesModification(enregistrement, liste, refuses);
  // The buffer starts zeroed, so a list the answer never filled in reads as length 0, which
  // `LireListe` rejects.
  std::vector<uint8_t> reponse(static_cast<size_t>(TailleReponse(static_cast<int32_t>(enregistrement.size()), liste,
                                                                 refuses)));
  const bool accepte = EnvoyerCommandeServeur(commande, parametre, static_cast<int32_t>(payload.size()), payload.data(),
                                              true, reponse.data(), static_cast<int32_t>(reponse.size())) != 0;
  if (accepte && LireListesModification(reponse.data(), static_cast<int32_t>(reponse.size()),
                                        static_cast<int32_t>(enregistrement.size()), enregistrement, liste, refuses))
    return true;
  // The courses are copied before the list is emptied; those already refused stay in `refuses`, so
  // the two lists together still cover what was sent.
  for (uint32_t c : liste) refuses.Ajouter(c);
  liste.Vider();
  return false;
}

// Record number 0 means that the table is on no course.
bool CoursCourantExiste() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }

}  // namespace

// Four 7-byte week sets fill bytes 0 to 27, then come the flags and two integers at 32 and 40. The
// offsets must match those of `LireEnregistrementPeriode`, and the record must hold at least 44
// bytes. Clearing it first gives the unused bytes 29 to 31 and 39 a fixed value.
void EcrireEnregistrementPeriode(const ModificationPeriode& m, uint8_t* o) {
  std::memset(o, 0, kTailleModificationPeriode);
  std::memcpy(o + 0, m.AjoutDomaine.Octets, 7);
  std::memcpy(o + 7, m.RetraitDomaine.Octets, 7);
  std::memcpy(o + 14, m.AjoutPlacees.Octets, 7);
  std::memcpy(o + 21, m.RetraitPlacees.Octets, 7);
  o[28] = m.Remplacer ? 1 : 0;
  EcrireInt32(o + 32, m.NombreSemaines);
  o[36] = m.Retirer ? 1 : 0;
  // Copied as a whole byte, unlike its neighbours, which are reduced to 0 or 1.
  o[37] = m.EtatsVerrouillesModifiables;
  o[38] = m.FeriesAutorises ? 1 : 0;
  EcrireInt32(o + 40, m.Place);
}

void LireEnregistrementPeriode(const uint8_t* o, ModificationPeriode& m) {
  std::memcpy(m.AjoutDomaine.Octets, o + 0, 7);
  std::memcpy(m.RetraitDomaine.Octets, o + 7, 7);
  std::memcpy(m.AjoutPlacees.Octets, o + 14, 7);
  std::memcpy(m.RetraitPlacees.Octets, o + 21, 7);
  m.Remplacer = o[28] != 0;
  m.NombreSemaines = LireInt32(o + 32);
  m.Retirer = o[36] != 0;
  m.EtatsVerrouillesModifiables = o[37];
  m.FeriesAutorises = o[38] != 0;
  m.Place = LireInt32(o + 40);
}

// Two 7-byte week sets, three flags at 14 to 16, and the count at 20 after three unused bytes; the
// record needs at least 24 bytes and the same offsets in `LireEnregistrementRessource`.
void EcrireEnregistrementRessource(const ModificationRessource& m, uint8_t* o) {
  std::memset(o, 0, kTailleModificationRessource);
  std::memcpy(o + 0, m.SemainesAjout.Octets, 7);
  std::memcpy(o + 7, m.SemainesRetrait.Octets, 7);
  o[14] = m.AjouterSiAbsente ? 1 : 0;
  o[15] = m.GarderLibres ? 1 : 0;
  o[16] = m.SansControleDerniere ? 1 : 0;
  EcrireInt32(o + 20, m.NombreTraites);
}

void LireEnregistrementRessource(const uint8_t* o, ModificationRessource& m) {
  std::memcpy(m.SemainesAjout.Octets, o + 0, 7);
  std::memcpy(m.SemainesRetrait.Octets, o + 7, 7);
  m.AjouterSiAbsente = o[14] != 0;
  m.GarderLibres = o[15] != 0;
  m.SansControleDerniere = o[16] != 0;
  m.NombreTraites = LireInt32(o + 20);
}

std::vector<uint8_t> EcrireListesModification(const std::vector<uint8_t>& enregistrement, const TListeCours& liste,
                                              const TListeCours& refuses) {
  std::vector<uint8_t> payload = enregistrement;
  // The order matters: `LireListesModification` takes the first list as the courses treated and
  // the second as the refused ones.
  for (const TListeCours* l : {&liste, &refuses}) {
    std::vector<uint8_t> ids;
    TKvStream::EcrireSelectionDansBuffer(l->Ensemble(), TableCours, ids);
    AjouterInt32(payload, static_cast<int32_t>(ids.size()));
    payload.insert(payload.end(), ids.begin(), ids.end());
  }
  return payload;
}

bool LireListesModification(const uint8_t* reponse, int32_t taille, int32_t tailleEnregistrement,
                            std::vector<uint8_t>& enregistrement, TListeCours& liste, TListeCours& refuses) {
  if (reponse == nullptr || tailleEnregistrement < 0 || taille < tailleEnregistrement) return false;
  const uint8_t* fin = reponse + taille;
  // Both lists are read into temporaries and the outputs assigned only once both are valid, which
  // lets `EnvoyerModification` fall back on the record and lists as they were sent.
  TListeCours l, r;
  const uint8_t* p = LireListe(reponse + tailleEnregistrement, fin - (reponse + tailleEnregistrement), l);
  // The second list starts where the first ends. Bytes left after it are accepted, since `taille`
  // is the size of the room given, not of the answer received.
  if (p != nullptr) p = LireListe(p, fin - p, r);
  if (p == nullptr) return false;
  enregistrement.assign(reponse, reponse + tailleEnregistrement);
  liste = l;
  refuses = r;
  return true;
}

bool ModifierPeriodeListe(ModificationPeriode& m, TListeCours& liste, TListeCours& refuses, bool rendreCompte) {
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  // With no week to add or remove and no positive number of weeks, the call succeeds at once:
  // nothing is sent, the lists stay as they are and no report is made.
  if (m.AjoutDomaine.EstVide() && m.RetraitDomaine.EstVide() && m.AjoutPlacees.EstVide() &&
      m.RetraitPlacees.EstVide() && m.NombreSemaines <= 0)
    return true;
  CommandeEnCours enCours(CM_MODIFIER_PERIODE_COURS);
  bool change = false;
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> octets(kTailleModificationPeriode);
    EcrireEnregistrementPeriode(m, octets.data());
    change = EnvoyerModification(CM_MODIFIER_PERIODE_COURS, 0, octets, liste, refuses);
    // After a failed request the bytes are still those sent, so this gives `m` its own values
    // back.
    LireEnregistrementPeriode(octets.data(), m);
  } else {
    change = ModifierPeriodeListeLocale(m, liste, refuses);
  }
  if (rendreCompte) {
    // Both lists are widened to fractions before counting, so that the number treated and the
    // total use the same unit: 4 treated and 1 refused are reported as 4 out of 5.
    EtendreAuxFractions(liste, false);
    EtendreAuxFractions(refuses, false);
    RemplacerCoursDisparus(selection, entiers);
    RendreCompteEtReselectionner(selection, liste.Nombre(), liste.Nombre() + refuses.Nombre(), false);
  }
  return change;
}

bool ModifierRessourceListe(uint32_t ressource, ModificationRessource& m, TListeCours& liste, TListeCours& refuses,
                            bool rendreCompte) {
  CommandeEnCours enCours(CM_MODIFIER_RESSOURCE_LISTE_COURS);
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  // The total asked for is fixed on a copy before the edit, because the server's answer rewrites
  // `liste`.
  TListeCours demandes = liste;
  EtendreAuxFractions(demandes, false);
  bool change = false;
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> octets(kTailleModificationRessource);
    EcrireEnregistrementRessource(m, octets.data());
    change = EnvoyerModification(CM_MODIFIER_RESSOURCE_LISTE_COURS, IdentReference(kEmplacementRessources, ressource),
                                 octets, liste, refuses);
    LireEnregistrementRessource(octets.data(), m);
    // The record still holds the count the caller sent; without this reset, a failed request could
    // be reported as courses treated.
    if (!change) m.NombreTraites = 0;
  } else {
    change = ModifierRessourceListeLocale(ressource, m, liste);
  }
  RemplacerCoursDisparus(selection, entiers);
  if (rendreCompte) RendreCompteEtReselectionner(selection, m.NombreTraites, demandes.Nombre(), false);
  // An accepted request that treated no course also returns false.
  return change && m.NombreTraites > 0;
}

bool ModifierRessourceCoursCourant(uint32_t ressource, ModificationRessource& m, bool rendreCompte) {
  if (!CoursCourantExiste()) return false;
  CommandeEnCours enCours(CM_MODIFIER_RESSOURCE_COURS_COURANT);
  // The current course travels as a list of one, so the server path is the same as for a whole
  // list.
  TListeCours liste{XiNumeroCourant(TableCours)};
  TListeCours refuses;
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  bool change = false;
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> octets(kTailleModificationRessource);
    EcrireEnregistrementRessource(m, octets.data());
    change = EnvoyerModification(CM_MODIFIER_RESSOURCE_COURS_COURANT,
                                 IdentReference(kEmplacementRessources, ressource), octets, liste, refuses);
    LireEnregistrementRessource(octets.data(), m);
    if (!change) m.NombreTraites = 0;
  } else {
    change = ModifierRessourceCoursCourantLocal(ressource, m);
  }
  if (rendreCompte) {
    // After a refusal the course has moved to `refuses` and `liste` is empty; joining them again
    // keeps it in the total, giving 0 treated out of 1 for a simple course.
    for (uint32_t c : refuses) liste.Ajouter(c);
    EtendreAuxFractions(liste, false);
    RemplacerCoursDisparus(selection, entiers);
    RendreCompteEtReselectionner(selection, m.NombreTraites, liste.Nombre(), false);
  }
  return change && m.NombreTraites > 0;
}

}  // namespace velcor::ecrans
