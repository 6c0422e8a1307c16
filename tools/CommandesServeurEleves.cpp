/*
 * Turns a command's payload into a call of one of the client's setters. A handler checks the size,
 * resolves the ids it was given into record numbers and moves the table onto the record concerned,
 * because setters such as ModifierDateNaissanceEleve are not told which record to change. The
 * position of the tables is thus shared state, and the move has to come right before the setter.
 * Handlers only report a verdict: putting the tables back after a failure is left to
 * ExecuterCommande. Commands on a selection go through SurSelectionDe, and AjouterCommandesEleves
 * ties the handlers to their numbers.
 */
#include "tools/CommandesServeurEleves.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"

namespace serveur_local {

namespace {

// Besides checking, this moves TableEleves onto the student, and the setter called next relies on
// that position. The size and the null test come first, so a payload of the wrong length is
// refused before the table moves.
bool EleveDuParametre(const TBaseServie& base, int32_t ident, const std::string& d, size_t taille) {
  return d.size() == taille && TableEleves != nullptr && RendreCourant(base, kEmplacementElevesTable, ident);
}

// Tells "none" from "unknown", which both leave numero at 0. Ident 0 gives true; an ident that
// resolves to nothing gives false, so the caller refuses the command where it would otherwise
// clear the reference.
bool NumeroOuAucunEleves(const TBaseServie& base, int32_t emplacement, int32_t ident, uint32_t& numero) {
  numero = ident == 0 ? 0 : base.Numero(emplacement, ident);
  return ident == 0 || numero != 0;
}

// A day count from 30/12/1899 of the years up to 9999 (0: none).
bool DateValide(double date) { return std::isfinite(date) && date >= 0.0 && date < 2958466.0; }

// A payload too short for eight bytes at debut gives 0, which DateValide accepts, so callers must
// check the size themselves. memcpy is used because a double inside a string's buffer need not be
// aligned.
double DateDe(const std::string& d, size_t debut) {
  double date = 0;
  if (d.size() >= debut + 8) std::memcpy(&date, d.data() + debut, 8);
  return date;
}

// The 64 bytes are the name at 0 to 25, the first names at 26 to 51, four bytes at 52 that are not
// read, and the birth date at 56 to 63. A text takes 25 characters plus one byte, hence 26 as the
// second offset.
Application CreerEleveServie(TBaseServie&, int32_t, const std::string& d) {
  std::string nom, prenom;
  if (d.size() != 64 || TableEleves == nullptr || !LireChaine(d, 0, 25, nom) || !LireChaine(d, 26, 25, prenom) ||
      !DateValide(DateDe(d, 56)))
    return Malforme();
  // The slot given to Selon makes the answer an id: ExecuterCommande notes which record is current
  // in that table after the setter, so CreerEleve has to leave the new student current.
  return Selon(CreerEleve(nom, prenom, DateDe(d, 56)), kEmplacementElevesTable);
}

// Builds the handler of a text field from its width and its setter. The payload is one byte longer
// than the width: a width of 25 needs exactly 26 bytes, and 25 or 27 bytes are malformed.
Applicateur TexteEleve(size_t largeur, bool (*setter)(const std::string&)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    std::string texte;
    if (!EleveDuParametre(base, ident, d, largeur + 1) || !LireChaine(d, 0, largeur, texte)) return Malforme();
    return Selon(setter(texte));
  };
}

// The payload holds an id and the setter wants a record number. Id 0 reaches the setter as 0,
// while an id without a record is malformed.
Applicateur ReferenceEleve(int32_t emplacement, bool (*setter)(uint32_t)) {
  return [=](TBaseServie& base, int32_t ident, const std::string& d) {
    uint32_t numero = 0;
    if (!EleveDuParametre(base, ident, d, 4) || !NumeroOuAucunEleves(base, emplacement, EntierDe(d), numero))
      return Malforme();
    return Selon(setter(numero));
  };
}

Application DateEleve(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!EleveDuParametre(base, ident, d, 8) || !DateValide(DateDe(d, 0))) return Malforme();
  return Selon(ModifierDateNaissanceEleve(DateDe(d, 0)));
}

// The cast matters because plain char may be signed: a byte of 200 must reach the setter as 200
// and not as -56.
Application SexeEleve(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!EleveDuParametre(base, ident, d, 1)) return Malforme();
  return Selon(ModifierSexeEleve(static_cast<uint8_t>(d[0])));
}

Application RedoublantEleve(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!EleveDuParametre(base, ident, d, 1)) return Malforme();
  return Selon(ModifierRedoublantEleve(d[0] != 0));
}

Application SupprimerEleveServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!EleveDuParametre(base, ident, d, 1)) return Malforme();
  return Selon(SupprimerEleve(static_cast<uint8_t>(d[0])));
}

// The whole table is concerned, so no record is made current and the parameter is ignored.
// RefusSiInchange turns the command into a refusal when the comparison finds no difference in the
// tables.
Application SupprimerTousElevesServie(TBaseServie&, int32_t, const std::string& d) {
  if (d.size() != 1 || TableEleves == nullptr) return Malforme();
  Application a = Selon(SupprimerTousLesEleves(static_cast<uint8_t>(d[0])));
  a.RefusSiInchange = true;
  return a;
}

// A head of `entete` bytes, then a selection of the slot's records that ends the payload; the
// setter runs on it and the answer is the selection it leaves (the records it treated).
Applicateur SurSelectionDe(int32_t emplacement, size_t entete,
                           std::function<bool(const TBaseServie&, const std::string&, EnsembleCardinaux&)> setter) {
  return [=](TBaseServie& base, int32_t, const std::string& d) {
    std::vector<uint32_t> numeros;
    size_t fin = 0;
    if (!LireSelection(base, emplacement, d, entete, numeros, fin) || fin != d.size()) return Malforme();
    // The setter receives the set by reference and may shrink it. Numeros is read only afterwards,
    // so the answer lists the records left in the set and not the ones asked for.
    Ensemble selection(numeros);
    if (!setter(base, d.substr(0, entete), *selection)) return Malforme();
    Application a = ListeDe(emplacement, selection.Numeros());
    a.RefusSiInchange = true;
    return a;
  };
}

// The resource of the head's int32 at `debut` (0 none when `aucun`), else malformed.
bool RessourceDeLEntete(const TBaseServie& base, const std::string& entete, size_t debut, bool aucun,
                        uint32_t& ressource) {
  return NumeroOuAucunEleves(base, kEmplacementRessources, EntierDe(entete, debut), ressource) &&
         (aucun || ressource != 0);
}

// 0x802B0303: a flag, then two selections each after its length in bytes.
Application RetirerElevesDesRessources(TBaseServie& base, int32_t, const std::string& d) {
  // The flag is byte 0, the first length is at 1 and the students start at 5. With a first length
  // of 12, fin must be 17; the second length is then read at 17 and the resources start at 21, so
  // a second length of 8 needs a payload of 29 bytes.
  std::vector<uint32_t> eleves, ressources;
  size_t fin = 0, finRessources = 0;
  if (d.size() < 5 || TableRelationsEleves == nullptr) return Malforme();
  const int32_t longueur = EntierDe(d, 1);
  // A length below 4 could not hold the selection's count. Testing that first also keeps a
  // negative length away from the cast to size_t, where it would become a huge number.
  if (longueur < 4 || d.size() - 5 < static_cast<size_t>(longueur) ||
      !LireSelection(base, kEmplacementElevesTable, d, 5, eleves, fin) || fin != 5 + static_cast<size_t>(longueur))
    return Malforme();
  const int32_t autre = EntierDe(d, fin);
  if (autre < 4 || d.size() - fin - 4 != static_cast<size_t>(autre) ||
      !LireSelection(base, kEmplacementRessources, d, fin + 4, ressources, finRessources) || finRessources != d.size())
    return Malforme();
  Ensemble e(eleves), r(ressources);
  RetirerElevesDeRessources(*e, *r, static_cast<uint8_t>(d[0]));
  Application a = Selon(true);
  a.RefusSiInchange = true;
  // The answer is written once the tables are compared: the records answered keep their ids.
  a.Reponse = std::string(1, d[0]);
  // The list is built apart because its length in bytes goes before it: two students give a count
  // and two ids, so 12 is written and then the 12 bytes. The handler looks the ids up itself,
  // since the list answer of ExecuterCommande holds records of one table only.
  std::string liste;
  AjouterEntier(liste, (*e).Nombre);
  for (uint32_t n : e.Numeros()) AjouterEntier(liste, base.Ident(kEmplacementElevesTable, n));
  AjouterEntier(a.Reponse, static_cast<int32_t>(liste.size()));
  a.Reponse += liste;
  liste.clear();
  AjouterEntier(liste, (*r).Nombre);
  for (uint32_t n : r.Numeros()) AjouterEntier(liste, base.Ident(kEmplacementRessources, n));
  AjouterEntier(a.Reponse, static_cast<int32_t>(liste.size()));
  a.Reponse += liste;
  return a;
}

Application SupprimerRelationEleveServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (d.size() != 2 || TableRelationsEleves == nullptr || TableRessources == nullptr ||
      !RendreCourant(base, kEmplacementRelationsEleves, ident))
    return Malforme();
  // The membership's resource is made current, as the lists do before they delete it.
  if (TableRelationsEleves->Ressource != 0) XiAllerA(TableRessources, TableRelationsEleves->Ressource);
  // The delete acts on the current membership, so the position is set again after the move in the
  // resource table, as the last step before the setter.
  RendreCourant(base, kEmplacementRelationsEleves, ident);
  return Selon(SupprimerRelationEleve(static_cast<uint8_t>(d[0]), static_cast<uint8_t>(d[1])));
}

// ---- Families ----------------------------------------------------------------------------------

bool FamilleDuParametre(const TBaseServie& base, int32_t ident, const std::string& d, size_t taille) {
  return d.size() == taille && TableFamilles != nullptr && RendreCourant(base, kEmplacementFamilles, ident);
}

bool SousFamilleDuParametre(const TBaseServie& base, int32_t ident, const std::string& d, size_t taille) {
  return d.size() == taille && TableSousFamilles != nullptr && RendreCourant(base, kEmplacementSousFamilles, ident);
}

Application CreerFamilleServie(TBaseServie&, int32_t, const std::string& d) {
  std::string nom;
  if (d.size() != kTailleFamilleStockee || TableFamilles == nullptr || !LireChaine(d, 1, kLongueurNomFamille, nom))
    return Malforme();
  return Selon(CreerFamille(static_cast<TypeGenreElementFamille>(d[0]), nom), kEmplacementFamilles);
}

Application ModifierFamilleServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string nom;
  if (!FamilleDuParametre(base, ident, d, kTailleFamilleStockee) || !LireChaine(d, 1, kLongueurNomFamille, nom))
    return Malforme();
  // ModifierFamille takes a whole record, so it starts as a copy of the current one and the fields
  // absent from the payload keep their values. nom serves only to check the text; the bytes are
  // copied straight from the payload.
  TypeFamille f = *TableFamilles;
  f.Genre = static_cast<uint8_t>(d[0]);
  std::memcpy(f.Nom, d.data() + 1, kLongueurNomFamille + 1);
  return Selon(ModifierFamille(f));
}

Application RenommerFamilleServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string nom;
  if (!FamilleDuParametre(base, ident, d, kLongueurNomFamille + 1) || !LireChaine(d, 0, kLongueurNomFamille, nom))
    return Malforme();
  return Selon(ModifierNomFamille(nom));
}

Application SupprimerFamilleServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!FamilleDuParametre(base, ident, d, 0)) return Malforme();
  return Selon(SupprimerFamille());
}

Application CreerSousFamilleServie(TBaseServie& base, int32_t, const std::string& d) {
  std::string nom;
  const uint32_t famille = base.Numero(kEmplacementFamilles, EntierDe(d));
  if (d.size() != kTailleSousFamilleStockee || TableSousFamilles == nullptr || famille == 0 ||
      !LireChaine(d, 4, kLongueurNomFamille, nom))
    return Malforme();
  return Selon(CreerSousFamille(nom, famille), kEmplacementSousFamilles);
}

Application RenommerSousFamilleServie(TBaseServie& base, int32_t ident, const std::string& d) {
  std::string nom;
  if (!SousFamilleDuParametre(base, ident, d, kLongueurNomFamille + 1) || !LireChaine(d, 0, kLongueurNomFamille, nom))
    return Malforme();
  return Selon(ModifierNomSousFamille(nom));
}

Application SupprimerSousFamilleServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!SousFamilleDuParametre(base, ident, d, 0)) return Malforme();
  return Selon(SupprimerSousFamille());
}

// The kind of the elements of a family (-1 when the family does not exist).
int32_t GenreDeLaFamille(uint32_t famille) {
  // The family table is moved only for the read and then put back, so the caller's current family
  // survives. Callers must test for -1 before casting the kind to uint8_t, where it would become
  // 255.
  if (TableFamilles == nullptr) return -1;
  SauverPositionFamilles();
  const int32_t genre = XiAllerA(TableFamilles, famille) ? TableFamilles->Genre : -1;
  RestaurerPositionFamilles();
  return genre;
}

Application CreerRelationFamilleServie(TBaseServie& base, int32_t, const std::string& d) {
  // The element's id means nothing until its table is known, so the lookups form a chain:
  // sub-family to family, family to kind, kind to slot, and only then id to record. A kind without
  // a slot leaves element at 0, and the command is malformed.
  const uint32_t sousFamille = base.Numero(kEmplacementSousFamilles, EntierDe(d, 4));
  if (d.size() != 8 || TableRelationsFamilles == nullptr || sousFamille == 0) return Malforme();
  SauverPositionSousFamilles();
  XiAllerA(TableSousFamilles, sousFamille);
  const int32_t genre = GenreDeLaFamille(TableSousFamilles->Famille);
  RestaurerPositionSousFamilles();
  const int32_t emplacement = genre < 0 ? -1 : EmplacementElementsFamille(static_cast<uint8_t>(genre));
  const uint32_t element = emplacement < 0 ? 0 : base.Numero(emplacement, EntierDe(d, 0));
  if (element == 0) return Malforme();
  return Selon(CreerRelationFamille(sousFamille, element), kEmplacementRelationsFamilles);
}

// 0x80130101: rank, family id, kind, then the elements (of the kind's table).
Application AjouterElementsServie(TBaseServie& base, int32_t, const std::string& d) {
  // The kind comes from byte 8 of the payload, not from the family's record, and picks the table
  // the selected ids belong to. The selection starts at 12: four bytes of rank, four of family id,
  // one of kind and three not read.
  const uint32_t famille = base.Numero(kEmplacementFamilles, EntierDe(d, 4));
  const int32_t genre = d.size() >= 12 ? static_cast<uint8_t>(d[8]) : -1;
  const int32_t emplacement = genre < 0 ? -1 : EmplacementElementsFamille(static_cast<uint8_t>(genre));
  if (famille == 0 || emplacement < 0 || TableRelationsFamilles == nullptr) return Malforme();
  std::vector<uint32_t> elements;
  size_t fin = 0;
  if (!LireSelection(base, emplacement, d, 12, elements, fin) || fin != d.size()) return Malforme();
  Ensemble selection(elements);
  AjouterElementsASousFamille(*selection, famille, EntierDe(d, 0), static_cast<uint8_t>(genre));
  Application a = ListeDe(emplacement, selection.Numeros());
  a.RefusSiInchange = true;
  return a;
}

Application SupprimerRelationFamilleServie(TBaseServie& base, int32_t ident, const std::string& d) {
  if (!d.empty() || TableRelationsFamilles == nullptr || !RendreCourant(base, kEmplacementRelationsFamilles, ident))
    return Malforme();
  SupprimerRelationFamille();  // answers false on every road
  // With no usable result from the delete, the comparison of the tables decides: if it finds no
  // difference, RefusSiInchange makes this a refusal.
  Application a = Selon(true);
  a.RefusSiInchange = true;
  return a;
}

Application RelationsDeLElementServie(TBaseServie& base, int32_t, const std::string& d) {
  const int32_t emplacement = d.size() == 8 ? EmplacementElementsFamille(static_cast<uint8_t>(d[0])) : -1;
  const uint32_t element = emplacement < 0 ? 0 : base.Numero(emplacement, EntierDe(d, 4));
  if (element == 0 || TableRelationsFamilles == nullptr) return Malforme();
  SupprimerRelationsFamilleDeLElement(element, static_cast<uint8_t>(d[0]));
  Application a = Selon(true);
  a.RefusSiInchange = true;
  return a;
}

}  // namespace

// Entries are assigned by command number, so a number already in the table would get the handler
// given here. The widths passed to TexteEleve and the head sizes passed to SurSelectionDe are part
// of the payload's layout: with another value the handler would refuse what the client sends.
void AjouterCommandesEleves(TableApplicateurs& t) {
  t[CM_CREER_ELEVE] = CreerEleveServie;
  t[CM_MODIFIER_NOM_ELEVE] = TexteEleve(25, ModifierNomEleve);
  t[CM_MODIFIER_PRENOM_ELEVE] = TexteEleve(25, ModifierPrenomEleve);
  t[CM_MODIFIER_NUMERONATIONAL_ELEVE] = TexteEleve(16, ModifierNumeroNationalEleve);
  t[CM_MODIFIER_DATE_ELEVE] = DateEleve;
  t[CM_MODIFIER_LIEU_ELEVE] = ReferenceEleve(kEmplacementLieux, ModifierLieuNaissanceEleve);
  t[CM_MODIFIER_PAYS_ELEVE] = ReferenceEleve(kEmplacementPays, ModifierPaysEleve);
  t[CM_MODIFIER_SEXE_ELEVE] = SexeEleve;
  t[CM_MODIFIER_REDOUBLANT_ELEVE] = RedoublantEleve;
  t[CM_MODIFIER_EMAIL_ELEVE] = TexteEleve(60, ModifierEmailEleve);
  t[CM_MODIFIER_NOMJF_ELEVE] = TexteEleve(25, ModifierNomJeuneFilleEleve);
  t[CM_MODIFIER_CURSUS_ELEVE] = TexteEleve(60, ModifierCursusEleve);
  t[CM_MODIFIER_ADRESSE1_ELEVE] = TexteEleve(60, ModifierAdresse1Eleve);
  t[CM_MODIFIER_ADRESSE2_ELEVE] = TexteEleve(60, ModifierAdresse2Eleve);
  t[CM_MODIFIER_CODEPOSTAL_ELEVE] = TexteEleve(5, ModifierCodePostalEleve);
  t[CM_MODIFIER_VILLE_ELEVE] = ReferenceEleve(kEmplacementLieux, ModifierVilleEleve);
  t[CM_MODIFIER_FIXE_ELEVE] = TexteEleve(20, ModifierTelFixeEleve);
  t[CM_MODIFIER_PORTABLE_ELEVE] = TexteEleve(20, ModifierTelPortableEleve);
  t[CM_MODIFIER_MODALITEADMISSION_ELEVE] = ReferenceEleve(kEmplacementModalites, ModifierModaliteAdmissionEleve);
  t[CM_MODIFIER_IDENTIFIANT_ELEVE] = TexteEleve(80, ModifierIdentifiantEleve);
  t[CM_SUPPRIMER_ELEVE] = SupprimerEleveServie;
  t[CM_SUPPRIMER_TOUS_LES_ELEVES] = SupprimerTousElevesServie;
  // The lambda returns true in every case, as the outcome is read elsewhere: from the set the
  // delete leaves and from the comparison of the tables.
  t[CM_SUPPRIMER_ELEVES_DU_TABLEAU] =
      SurSelectionDe(kEmplacementElevesTable, 0, [](const TBaseServie&, const std::string&, EnsembleCardinaux& e) {
        SupprimerElevesAvecSelection(e);
        return true;
      });
  t[CM_EFFACER_IDENTIFIANT_TABLEAU_ELEVE] =
      SurSelectionDe(kEmplacementElevesTable, 0, [](const TBaseServie&, const std::string&, EnsembleCardinaux& e) {
        EffacerIdentifiantElevesAvecSelection(e);
        return true;
      });
  t[CM_MODIFIER_PROPRIO_DU_TABLEAU_ELEVE] =
      SurSelectionDe(kEmplacementElevesTable, 4, [](const TBaseServie&, const std::string& v, EnsembleCardinaux& e) {
        std::string proprietaire;
        if (!LireChaine(v, 0, 3, proprietaire)) return false;
        ModifierProprietaireElevesAvecSelection(e, proprietaire);
        return true;
      });
  // Only the first four of the 8 bytes of head are read, as the resource's id, and the selection
  // starts at 8. The next command has a head of 4, so the two sizes are not interchangeable.
  t[CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES] = SurSelectionDe(
      kEmplacementElevesTable, 8, [](const TBaseServie& base, const std::string& v, EnsembleCardinaux& e) {
        uint32_t ressource = 0;
        if (!RessourceDeLEntete(base, v, 0, false, ressource)) return false;
        AjouterElevesARessource(e, ressource);
        return true;
      });
  t[CM_MODIFIER_RESSOURCE_ELEVE_TABLEAU] = SurSelectionDe(
      kEmplacementElevesTable, 4, [](const TBaseServie& base, const std::string& v, EnsembleCardinaux& e) {
        uint32_t ressource = 0;
        if (!RessourceDeLEntete(base, v, 0, false, ressource)) return false;
        AjouterElevesARessourceParEleve(e, ressource);
        return true;
      });
  // Here the id may be 0 and reaches ChangerClasseEleves as 0, while an unknown id is still
  // malformed. The setter's result is returned, so a false from it puts the tables back.
  t[CM_MODIFIER_DIPLOME_DU_TABLEAU_ELEVES] = SurSelectionDe(
      kEmplacementElevesTable, 4, [](const TBaseServie& base, const std::string& v, EnsembleCardinaux& e) {
        uint32_t classe = 0;
        if (!RessourceDeLEntete(base, v, 0, true, classe)) return false;
        return ChangerClasseEleves(e, classe);
      });
  t[CM_SUPPRIMER_RELATIONRESSOURCEELEVE] = SupprimerRelationEleveServie;
  // The flag is byte 0 and the resource's id is at 4. Only kinds from kGenreClasse to
  // kGenreOption, both included, are let through, and the test comes before the set is touched.
  t[CM_SUPPRIMER_RELATIONRESSOURCEELEVE_TABLEAU_ELEVE] = SurSelectionDe(
      kEmplacementElevesTable, 8, [](const TBaseServie& base, const std::string& v, EnsembleCardinaux& e) {
        uint32_t ressource = 0;
        const int32_t genre = RessourceDeLEntete(base, v, 4, false, ressource) ? GenreDeLaRessource(ressource) : -1;
        if (genre < kGenreClasse || genre > kGenreOption) return false;
        RetirerElevesDeRessource(e, ressource, static_cast<uint8_t>(genre), static_cast<uint8_t>(v[0]));
        return true;
      });
  t[CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES] = RetirerElevesDesRessources;
  t[CM_CREER_FAMILLE] = CreerFamilleServie;
  t[CM_MODIFIER_FAMILLE] = ModifierFamilleServie;
  t[CM_MODIFIER_NOM_FAMILLE] = RenommerFamilleServie;
  t[CM_SUPPRIMER_FAMILLE] = SupprimerFamilleServie;
  t[CM_SUPPRIMER_TABLEAU_FAMILLES] =
      SurSelectionDe(kEmplacementFamilles, 0, [](const TBaseServie&, const std::string&, EnsembleCardinaux& e) {
        SupprimerFamillesSelection(e);
        return true;
      });
  t[CM_CREER_SOUS_FAMILLE] = CreerSousFamilleServie;
  t[CM_MODIFIER_NOM_SOUS_FAMILLE] = RenommerSousFamilleServie;
  t[CM_SUPPRIMER_SOUS_FAMILLE] = SupprimerSousFamilleServie;
  t[CM_SUPPRIMER_TABLEAU_SOUS_FAMILLES] =
      SurSelectionDe(kEmplacementSousFamilles, 0, [](const TBaseServie&, const std::string&, EnsembleCardinaux& e) {
        SupprimerSousFamillesSelection(e);
        return true;
      });
  t[CM_CREER_RELATION_FAMILLE] = CreerRelationFamilleServie;
  t[CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES] = AjouterElementsServie;
  t[CM_SUPPRIMER_RELATION_FAMILLE] = SupprimerRelationFamilleServie;
  t[CM_SUPPRIMER_RELATIONS_FAMILLE_ELEMENT_DU_GENRE] = RelationsDeLElementServie;
  t[CM_SUPPRIMER_RELATIONFAMILLE_TABLEAU] =
      SurSelectionDe(kEmplacementRelationsFamilles, 0, [](const TBaseServie&, const std::string&, EnsembleCardinaux& e) {
        SupprimerRelationsFamilleAvecSelection(e);
        return true;
      });
}

}  // namespace serveur_local
