/*
 * Keeps one process-wide stack of command numbers and a fixed table that gives known numbers a
 * name. Commands are pushed and popped in pairs by the callers. The bottom entry, the command that
 * started the current nesting, can be read at any depth, and the stack's storage grows and shrinks
 * in fixed steps. The table is searched by number with a binary search and by name with a linear
 * scan, and a number it lacks still gets a translated text. The finalising call releases the
 * stack's storage, while the table is constant and needs no set-up.
 */
#include "data/base/Commandes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kernel/Traduction.h"
#include "platform/core/EConvertError.h"

namespace {

// The single stack behind the push, pop and read functions below. Its entries 0 to Profondeur - 1
// are live and Capacite is the number of slots allocated, so Profondeur never goes above Capacite
// between calls. Nothing here takes a lock, so callers have to keep to one thread at a time.
PileCommandes pileCommandes;

// Sets the storage to exactly the given number of slots and records it. It neither reads nor
// adjusts Profondeur, so a caller that shrinks must pass a capacity that still covers the live
// entries. Only the growth in EmpilerCommande, the shrink in DepilerCommande and the release in
// FinaliserModuleCommandes come through here, which keeps the pointer and Capacite in step.
void Reallouer(uint32_t capacite) {
  // Zero is handled apart because realloc with a size of 0 does not behave the same in every C
  // library: it may return null or a pointer that still has to be freed. An explicit free gives
  // one outcome, and a null result in the other branch can then only mean that memory ran out.
  if (capacite == 0) {
    std::free(pileCommandes.Commandes);
    // The pointer has to be null after the free, since the next growth hands it to realloc, which
    // treats null as a plain allocation but must not be given a freed block. It also makes a
    // second release harmless, as free ignores null.
    pileCommandes.Commandes = nullptr;
  } else {
    // The result goes to a local first. When realloc fails it returns null and leaves the old
    // block allocated, so assigning straight to the field would lose the only pointer to it. On
    // success the old entries are kept up to the smaller of the two sizes, possibly at a new
    // address, and slots added by growth hold no defined value until a push writes them.
    void* p = std::realloc(pileCommandes.Commandes, sizeof(uint32_t) * capacite);
    // Thrown before any field changes, so after a failure the old block, its entries and Capacite
    // still agree and the stack can go on being used.
    if (p == nullptr) throw std::bad_alloc();
    pileCommandes.Commandes = static_cast<uint32_t*>(p);
  }
  // Recorded last, for both branches, once the storage really has this size. EmpilerCommande
  // trusts this number alone when it decides whether a slot is free.
  pileCommandes.Capacite = capacite;
}

// The known commands, in strictly ascending order of Numero. ChercherCommande relies on that
// order, so a new row goes at its sorted place and not at the end of the table. Within each
// commented block the upper 16 bits stay the same, for example 0x8011 for the resources, so
// sorting a block by its lower half is enough. The numbers have gaps, such as 0x80110209. The last
// field tells whether the name is a translation key (true) or the text to show as it stands
// (false). Several numbers may share a key.
constexpr DescriptionCommande kCommandes[] = {
    // all structures
    {0x80000000, "CM_CREER_STRUCTURES_PAR_DEFAUT", false},
    // base settings
    {0x80010000, "CM_MODIFIER_PREMIEREDATE", false},
    {0x80010001, "CM_MODIFIER_DOMAINEVERROUILLAGE", false},
    {0x80010002, "CM_MODIFIER_NOMETABLISSEMENTSPR", false},
    {0x800100FF, "SupTraitementChangementVersion", true},
    {0x80010100, "CM_MODIFIER_APPORTMATIEREPARDEFAUT", false},
    {0x80010200, "CM_MODIFIER_APPORTPROFESSEURANNUEL", false},
    {0x80010201, "CM_MODIFIER_APPORTPROFESSEURPARDEFAUT", false},
    {0x80010202, "CM_MODIFIER_NBSEMAINESPROFESSEURPARDEFAUT", false},
    {0x80010203, "CM_MODIFIER_NBMOISPROFESSEURPARDEFAUT", false},
    {0x80010204, "CM_MODIFIER_T1PROFESSEURPARDEFAUT", false},
    {0x80010205, "CM_MODIFIER_T1MAXHEBDOPROFESSEURPARDEFAUT", false},
    {0x80010206, "CM_MODIFIER_T1MAXCYCLEPROFESSEURPARDEFAUT", false},
    {0x80010207, "CM_MODIFIER_T3MINHSPROFESSEUR", false},
    {0x80010208, "CM_MODIFIER_CYCLET1PROFESSEUR", false},
    {0x80010209, "CM_MODIFIER_SEUILHSSPROFESSEUR", false},
    {0x8001020A, "CM_MODIFIER_MAXHSSPROFESSEUR", false},
    {0x8001020B, "CM_MODIFIER_SEUILHSAPROFESSEUR", false},
    {0x8001020C, "CM_MODIFIER_MAXHSAPROFESSEUR", false},
    {0x8001020D, "CM_MODIFIER_EFFECTIFCLASSEPARDEFAUT", false},
    {0x8001020E, "CM_MODIFIER_EFFECTIFSALLEPARDEFAUT", false},
    {0x80010300, "CM_MODIFIER_PLACEDEMIJOURNEE", false},
    {0x80010301, "CM_MODIFIER_ESPACEMENTMINIMUM_CLASSE", false},
    {0x80010302, "CM_MODIFIER_ESPACEMENTMINIMUM_PROFESSEUR", false},
    {0x80010303, "SupTraitementModificationChoixAffichageEffectif", true},
    {0x80010400, "CM_MODIFIER_FICHIERRACINEHTML", false},
    {0x80010500, "CM_MODIFIER_GESTIONPARELEVES", false},
    {0x80010600, "CM_MODIFIER_GESTIONEFFECTIF", false},
    {0x80010700, "CM_MODIFIER_CLOTUREAUTOMATIQUE", false},
    {0x80010800, "CM_MODIFIER_CONSERVERTRACE", false},
    {0x80010900, "CM_MODIFIER_JOURSCONSERVATIONJOURNAL", false},
    {0x80010A00, "CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES", false},
    {0x80010B00, "CM_MODIFIER_LIENSELONAUTRESCLASSES", false},
    {0x80010C00, "CM_MODIFIER_PARAMETRESEXPORTAUTOMARQUEL", false},
    {0x80010D00, "CM_MODIFIER_ACTIVATIONMODULESETCURSUS", false},
    // working days
    {0x80020000, "CM_MODIFIER_JOURSOUVRES", false},
    {0x80020001, "CM_MODIFIER_DEMIJOURSLIBRES", false},
    // lunch break
    {0x80030000, "CM_MODIFIER_ACTIVATIONDEMIPENSION", false},
    {0x80030001, "CM_MODIFIER_DEBUTDEMIPENSION", false},
    {0x80030002, "CM_MODIFIER_FINDEMIPENSION", false},
    {0x80030003, "CM_MODIFIER_DUREESERVICEDEMIPENSION", false},
    {0x80030004, "CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION", false},
    // hour labels
    {0x80040000, "CM_MODIFIER_HORAIRELIBELLEHEURE", false},
    {0x80040001, "CM_MODIFIER_VISIBLEECRANLIBELLEHEURE", false},
    {0x80040002, "CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE", false},
    // placement options
    {0x80050000, "CM_METTRE_OPTIONS_PAR_DEFAUT", false},
    {0x80050001, "CM_MODIFIER_OPTION", false},
    // civilities
    {0x80060000, "CM_CREER_CIVILITES_PAR_DEFAUT", false},
    {0x80060100, "CM_CREER_CIVILITE", false},
    {0x80060200, "CM_MODIFIER_CIVILITE", false},
    {0x80060201, "CM_MODIFIER_NOM_CIVILITE", false},
    {0x80060300, "CM_SUPPRIMER_CIVILITE", false},
    {0x80060301, "CM_SUPPRIMER_TOUTES_CIVILITES", false},
    // weightings
    {0x80070000, "CM_CREER_PONDERATIONS_PAR_DEFAUT", false},
    {0x80070100, "CM_CREER_PONDERATION", false},
    {0x80070200, "CM_MODIFIER_PONDERATION", false},
    {0x80070201, "CM_MODIFIER_VALEUR_PONDERATION", false},
    {0x80070300, "CM_SUPPRIMER_PONDERATION", false},
    {0x80070301, "CM_SUPPRIMER_TOUTES_PONDERATIONS", false},
    // calendars
    {0x80080000, "CM_CREER_CALENDRIERS_PAR_DEFAUT", false},
    {0x80080100, "CM_CREER_CALENDRIER", false},
    {0x80080200, "CM_MODIFIER_CALENDRIER", false},
    {0x80080201, "CM_MODIFIER_LIBELLE_CALENDRIER", false},
    {0x80080300, "CM_SUPPRIMER_CALENDRIER", false},
    {0x80080301, "CM_SUPPRIMER_TOUS_CALENDRIERS", false},
    // public holidays
    {0x80090000, "CM_CREER_JOURS_FERIES_PAR_DEFAUT", false},
    {0x80090100, "CM_AJOUTER_UN_JOUR_FERIE", false},
    {0x80090101, "CM_AJOUTER_JOURS_FERIES", false},
    {0x80090300, "CM_SUPPRIMER_JOUR_FERIE", false},
    {0x80090301, "CM_SUPPRIMER_UN_JOUR_FERIE", false},
    {0x80090302, "CM_SUPPRIMER_JOURS_FERIES", false},
    {0x80090500, "CM_SUPPRIMER_JOURS_FERIES_HORS_DATES", false},
    {0x80090501, "CM_SUPPRIMER_TOUS_JOURS_FERIES", false},
    // disciplines
    {0x800A0000, "CM_CREER_DISCIPLINES_PAR_DEFAUT", false},
    {0x800A0100, "CM_CREER_DISCIPLINE", false},
    {0x800A0200, "CM_MODIFIER_DISCIPLINE", false},
    {0x800A0201, "CM_MODIFIER_NOM_DISCIPLINE", false},
    {0x800A0300, "CM_SUPPRIMER_DISCIPLINE", false},
    {0x800A0301, "CM_SUPPRIMER_TOUTES_DISCIPLINES", false},
    // families
    {0x800B0000, "CM_CREER_FAMILLES_PAR_DEFAUT", false},
    {0x800B0100, "CM_CREER_FAMILLE", false},
    {0x800B0200, "CM_MODIFIER_FAMILLE", false},
    {0x800B0201, "CM_MODIFIER_NOM_FAMILLE", false},
    {0x800B0300, "CM_SUPPRIMER_FAMILLE", false},
    {0x800B0301, "CM_SUPPRIMER_TOUTES_FAMILLES", false},
    {0x800B0302, "CM_SUPPRIMER_TABLEAU_FAMILLES", false},
    // sub-families
    {0x800C0000, "CM_CREER_SOUS_FAMILLES_PAR_DEFAUT", false},
    {0x800C0100, "CM_CREER_SOUS_FAMILLE", false},
    {0x800C0200, "CM_MODIFIER_SOUS_FAMILLE", false},
    {0x800C0201, "CM_MODIFIER_NOM_SOUS_FAMILLE", false},
    {0x800C0300, "CM_SUPPRIMER_SOUS_FAMILLE", false},
    {0x800C0301, "CM_SUPPRIMER_TOUTES_SOUS_FAMILLES", false},
    {0x800C0302, "CM_SUPPRIMER_TABLEAU_SOUS_FAMILLES", false},
    // course typologies
    {0x800D0000, "CM_CREER_TYPOLOGIES_COURS_PAR_DEFAUT", false},
    {0x800D0100, "CM_CREER_TYPOLOGIE_COURS", false},
    {0x800D0200, "CM_MODIFIER_TYPOLOGIE_COURS", false},
    {0x800D0201, "CM_MODIFIER_NOM_TYPOLOGIE_COURS", false},
    {0x800D0202, "CM_MODIFIER_DUREE_TYPOLOGIE_COURS", false},
    {0x800D0203, "CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS", false},
    {0x800D0300, "CM_SUPPRIMER_TYPOLOGIE_COURS", false},
    {0x800D0301, "CM_SUPPRIMER_TOUTES_TYPOLOGIES_COURS", false},
    // subjects
    {0x800E0000, "CM_CREER_MATIERES_PAR_DEFAUT", false},
    {0x800E0100, "CM_CREER_MATIERE", false},
    {0x800E0200, "CM_MODIFIER_MATIERE", false},
    {0x800E0201, "CM_MODIFIER_IDENT_MATIERE", false},
    {0x800E0202, "CM_MODIFIER_LIBELLE_MATIERE", false},
    {0x800E0203, "CM_MODIFIER_NOM_COMPLET_MATIERE", false},
    {0x800E0204, "CM_MODIFIER_MAXHEURESJOUR_MATIERE", false},
    {0x800E0205, "CM_MODIFIER_MAXHEURESHEBDO_MATIERE", false},
    {0x800E0206, "CM_MODIFIER_COULEUR_MATIERE", false},
    {0x800E0207, "CM_MODIFIER_COULEUR_MATIERES_DU_TABLEAU", false},
    {0x800E0208, "CM_MODIFIER_APPORT_INITIAL_MATIERE", false},
    {0x800E0209, "CM_MODIFIER_NON_IMPRIMABLE_MATIERE", false},
    {0x800E020A, "CM_MODIFIER_MHH_DU_TABLEAU_MATIERE", false},
    {0x800E020B, "CM_MODIFIER_MHJ_DU_TABLEAU_MATIERE", false},
    {0x800E020C, "CM_MODIFIER_PROPRIETAIRE_MATIERE", false},
    {0x800E020D, "CM_MODIFIER_COEFF_Duvane_MATIERE", false},
    {0x800E020E, "CM_MODIFIER_PROPRIO_DU_TABLEAU_MATIERE", false},
    {0x800E020F, "CM_MODIFIER_IDENTIFIANT_MATIERE", false},
    {0x800E0300, "CM_SUPPRIMER_MATIERE", false},
    {0x800E0301, "CM_SUPPRIMER_TOUTES_MATIERES", false},
    {0x800E0302, "CM_SUPPRIMER_TABLEAU_MATIERES", false},
    {0x800E0303, "CM_EFFACER_IDENTIFIANT_TABLEAU_MATIERE", false},
    // subject relations
    {0x800F0000, "CM_CREER_RELATIONS_MATIERES_PAR_DEFAUT", false},
    {0x800F0100, "CM_CREER_RELATION_MATIERES", false},
    {0x800F0300, "CM_SUPPRIMER_RELATION_MATIERES", false},
    {0x800F0301, "CM_SUPPRIMER_TOUTES_RELATIONS_MATIERES", false},
    {0x800F0302, "CM_SUPPRIMER_RELATIONS_MATIERES_DE_MATIERE", false},
    // curricula
    {0x80100000, "CM_CREER_CURSUS_PAR_DEFAUT", false},
    {0x80100100, "CM_CREER_CURSUS", false},
    {0x80100200, "CM_MODIFIER_CURSUS", false},
    {0x80100201, "CM_MODIFIER_LIBELLE_CURSUS", false},
    {0x80100202, "CM_MODIFIER_CODE_CURSUS", false},
    {0x80100300, "CM_SUPPRIMER_CURSUS", false},
    {0x80100301, "CM_SUPPRIMER_TOUS_CURSUS", false},
    // resources
    {0x80110000, "CM_CREER_RESSOURCES_PAR_DEFAUT", false},
    {0x80110100, "CM_CREER_RESSOURCE", false},
    {0x80110101, "CM_DUPLIQUER_RESSOURCE", false},
    {0x80110200, "CM_MODIFIER_RESSOURCE", false},
    {0x80110201, "CM_MODIFIER_NOM_RESSOURCE", false},
    {0x80110202, "CM_MODIFIER_CODE_RESSOURCE", false},
    {0x80110203, "CM_MODIFIER_MAXHEURESJOUR_RESSOURCE", false},
    {0x80110204, "CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE", false},
    {0x80110205, "CM_MODIFIER_EFFECTIF_RESSOURCE", false},
    {0x80110206, "CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE", false},
    {0x80110207, "CM_MODIFIER_CIVILITE_RESSOURCE", false},
    {0x80110208, "CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE", false},
    {0x8011020A, "CM_MODIFIER_NOMBRE_MOIS_RESSOURCE", false},
    {0x8011020B, "CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE", false},
    {0x8011020C, "CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE", false},
    {0x8011020D, "CM_MODIFIER_QUOTITE_T1_RESSOURCE", false},
    {0x8011020E, "CM_MODIFIER_STATUT_RESSOURCE", false},
    {0x8011020F, "CM_MODIFIER_QUOTITE_T3_RESSOURCE", false},
    {0x80110210, "CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE", false},
    {0x80110211, "CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE", false},
    {0x80110212, "CM_MODIFIER_CURSUS_RESSOURCE", false},
    {0x80110213, "CM_MODIFIER_CALENDRIER_RESSOURCE", false},
    {0x80110214, "CM_MODIFIER_NOMBRE_SALLES_RESSOURCE", false},
    {0x80110215, "CM_MODIFIER_PROTECTION_RESSOURCE", false},
    {0x80110216, "CM_MODIFIER_MOT_DE_PASSE_RESSOURCE", false},
    {0x80110217, "CM_MODIFIER_PRENOM_RESSOURCE", false},
    {0x80110218, "CM_MODIFIER_EMAIL_RESSOURCE", false},
    {0x80110219, "CM_MODIFIER_EFFECTIF_CALCULE_RESSOURCE", false},
    {0x8011021A, "CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE", false},
    {0x8011021B, "CM_MODIFIER_EFFECTIF_SAISI_TAB_RESSOURCES", false},
    {0x8011021C, "CM_MODIFIER_NOMJF_RESSOURCE", false},
    {0x8011021D, "CM_MODIFIER_DATE_RESSOURCE", false},
    {0x8011021E, "CM_MODIFIER_ADRESSE1_RESSOURCE", false},
    {0x8011021F, "CM_MODIFIER_ADRESSE2_RESSOURCE", false},
    {0x80110220, "CM_MODIFIER_CODEPOSTAL_RESSOURCE", false},
    {0x80110221, "CM_MODIFIER_VILLE_RESSOURCE", false},
    {0x80110222, "CM_MODIFIER_TELPORTABLE_RESSOURCE", false},
    {0x80110223, "CM_MODIFIER_TELFIXE_RESSOURCE", false},
    {0x80110224, "CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES", false},
    {0x80110225, "CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES", false},
    {0x80110226, "CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES", false},
    {0x80110227, "CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES", false},
    {0x80110228, "CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES", false},
    {0x80110229, "CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES", false},
    {0x8011022A, "CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES", false},
    {0x8011022B, "CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES", false},
    {0x8011022C, "CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES", false},
    {0x8011022D, "CM_MODIFIER_PROPRIETAIRE_RESSOURCE", false},
    {0x8011022E, "CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE", false},
    {0x8011022F, "CM_MODIFIER_IDENTIFIANT_RESSOURCE", false},
    {0x80110230, "CM_MODIFIER_SITE_RESSOURCE", false},
    {0x80110231, "CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE", false},
    {0x80110300, "CM_SUPPRIMER_RESSOURCE", false},
    {0x80110301, "CM_SUPPRIMER_TABLEAU_RESSOURCES", false},
    {0x80110302, "CM_SUPPRIMER_TOUTES_RESSOURCES", false},
    {0x80110400, "CM_MODIFIER_DOMAINE_MODIFIE_RESS", false},
    {0x80110401, "CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS", false},
    {0x80110402, "CM_MODIFIER_LIENSAUTRESCLASSE", false},
    {0x80110403, "CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE", false},
    // partitions
    {0x80120000, "CM_CREER_PARTITIONS_PAR_DEFAUT", false},
    {0x80120100, "CM_CREER_PARTITION", false},
    {0x80120101, "CM_DUPLIQUER_PARTITION", false},
    {0x80120200, "CM_MODIFIER_PARTITION", false},
    {0x80120201, "CM_MODIFIER_NOM_PARTITION", false},
    {0x80120300, "CM_SUPPRIMER_PARTITION", false},
    {0x80120301, "CM_SUPPRIMER_TOUTES_PARTITIONS", false},
    // family memberships
    {0x80130000, "CM_CREER_RELATIONS_FAMILLE_PAR_DEFAUT", false},
    {0x80130100, "CM_CREER_RELATION_FAMILLE", false},
    {0x80130101, "CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES", false},
    {0x80130300, "CM_SUPPRIMER_RELATION_FAMILLE", false},
    {0x80130301, "CM_SUPPRIMER_TOUTES_RELATIONS_FAMILLE", false},
    {0x80130302, "CM_SUPPRIMER_RELATIONS_FAMILLE_ELEMENT_DU_GENRE", false},
    {0x80130303, "CM_SUPPRIMER_RELATIONFAMILLE_TABLEAU", false},
    // resource relations
    {0x80140000, "CM_CREER_RELATIONS_RESSOURCES_PAR_DEFAUT", false},
    {0x80140100, "CM_CREER_RELATION_RESSOURCES", false},
    {0x80140101, "CM_CREER_RELATIONS_ENTRE_LES_RESSOURCES", false},
    {0x80140201, "CM_MODIFIER_NOM_RELATIONS_RESSOURCE", false},
    {0x80140300, "CM_SUPPRIMER_RELATION_RESSOURCES", false},
    {0x80140301, "CM_SUPPRIMER_TOUTES_RELATIONS_RESSOURCES", false},
    {0x80140302, "CM_SUPPRIMER_RELATIONS_ENTRE_LES_RESSOURCES", false},
    {0x80140303, "CM_SUPPRIMER_RELATIONS_RESSOURCES_DE_RESSOURCE", false},
    // partition relations
    {0x80150000, "CM_CREER_RELATIONS_PARTITION_PAR_DEFAUT", false},
    {0x80150100, "CM_CREER_RELATION_PARTITION", false},
    {0x80150300, "CM_SUPPRIMER_RELATION_PARTITION", false},
    {0x80150301, "CM_SUPPRIMER_TOUTES_RELATIONS_PARTITION", false},
    // subject contributions
    {0x80160000, "CM_CREER_APPORTS_MATIERE_PAR_DEFAUT", false},
    {0x80160100, "CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT", false},
    {0x80160102, "CM_DUPLIQUER_APPORT_MATIERE", false},
    {0x80160103, "CM_DUPLIQUER_APPORTS_MATIERES", false},
    {0x80160200, "CM_MODIFIER_APPORT_MATIERE", false},
    {0x80160300, "CM_SUPPRIMER_APPORT_MATIERE", false},
    {0x80160301, "CM_SUPPRIMER_TOUS_APPORTS_MATIERE", false},
    {0x80160302, "CM_SUPPRIMER_APPORTS_MATIERE_DE_MATIERE", false},
    {0x80160303, "CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE", false},
    {0x80160304, "CM_SUPPRIMER_APPORT_MATIERE_ELEMENT_DU_GENRE", false},
    // class labels
    {0x80170000, "CM_CREER_LIBELLES_CLASSE_PAR_DEFAUT", false},
    {0x80170100, "CM_AFFECTER_LIBELLE_CLASSE_A_LA_RESSOURCE", false},
    {0x80170300, "CM_SUPPRIMER_LIBELLE_CLASSE_DE_LA_RESSOURCE", false},
    // course groupings
    {0x80180000, "CM_CREER_REGROUPEMENTS_COURS_PAR_DEFAUT", false},
    {0x80180100, "CM_CREER_REGROUPEMENT_COURS", false},
    {0x80180200, "CM_MODIFIER_NOM_REGROUPEMENT_COURS", false},
    {0x80180300, "CM_SUPPRIMER_REGROUPEMENT_COURS", false},
    {0x80180301, "CM_SUPPRIMER_TOUS_REGROUPEMENTS_COURS", false},
    // courses
    {0x80190000, "SupTraitementCreation", true},
    {0x80190100, "SupTraitementCreation", true},
    {0x80190101, "SupTraitementDuplication", true},
    {0x80190102, "SupTraitementDuplication", true},
    {0x80190200, "SupTraitementModification", true},
    {0x80190201, "SupTraitementModificationPonderation", true},
    {0x80190202, "SupTraitementModificationPonderation", true},
    {0x80190203, "SupTraitementModificationPonderationT2", true},
    {0x80190204, "SupTraitementModificationPonderationT2", true},
    {0x80190205, "SupTraitementModificationType", true},
    {0x80190206, "SupTraitementModificationType", true},
    {0x80190207, "SupTraitementFractionnement", true},
    {0x80190208, "SupTraitementFractionnement", true},
    {0x80190209, "SupTraitementModifDroitsAcces", true},
    {0x8019020A, "SupTraitementModifDroitsAcces", true},
    {0x8019020B, "SupTraitementModificationMemo", true},
    {0x8019020C, "SupTraitementModificationMemo", true},
    {0x8019020D, "SupTraitementModificationMatiere", true},
    {0x8019020E, "SupTraitementModificationMatiere", true},
    {0x8019020F, "SupTraitementModificationMatiere", true},
    {0x80190210, "SupTraitementModificationMatiere", true},
    {0x80190211, "SupTraitementModificationDuree", true},
    {0x80190212, "SupTraitementModificationDuree", true},
    {0x80190213, "SupTraitementPlacement", true},
    {0x80190214, "SupTraitementModificationMobilite", true},
    {0x80190215, "SupTraitementModificationMobilite", true},
    {0x80190216, "SupTraitementModificationEffectif", true},
    {0x80190217, "SupTraitementModificationEffectif", true},
    {0x80190218, "SupTraitementModificationNoGroupe", true},
    {0x80190219, "SupTraitementModificationNoGroupe", true},
    {0x8019021A, "SupTraitementGenerationNoGroupe", true},
    {0x8019021B, "SupTraitementModifStatutPlace", true},
    {0x8019021C, "SupTraitementModifStatutPlace", true},
    {0x8019021D, "SupTraitementModificationSite", true},
    {0x8019021E, "SupTraitementModificationSite", true},
    {0x80190280, "SupTraitementDepositionnement", true},
    {0x80190281, "SupTraitementDepositionnement", true},
    {0x80190282, "SupTraitementVerrouillage", true},
    {0x80190283, "SupTraitementVerrouillage", true},
    {0x80190284, "SupTraitementDeverrouillage", true},
    {0x80190285, "SupTraitementDeverrouillage", true},
    {0x80190286, "SupTraitementRenduPlacable", true},
    {0x80190287, "SupTraitementRenduPlacable", true},
    {0x80190288, "SupTraitementRenduNonPlacable", true},
    {0x80190289, "SupTraitementRenduNonPlacable", true},
    {0x8019028A, "SupTraitementVerrouillageSouple", true},
    {0x8019028B, "SupTraitementVerrouillageSouple", true},
    {0x80190300, "SupTraitementSuppression", true},
    {0x80190301, "SupTraitementSuppression", true},
    {0x80190302, "SupTraitementSuppression", true},
    {0x80190400, "SupTraitementCompactage", true},
    {0x80190401, "SupTraitementCompactage", true},
    {0x80190402, "SupTraitementFractionnement", true},
    {0x80190404, "CM_CASSER_COURS", false},
    {0x80190405, "CM_RATTRAPER_SEANCES_COURS", false},
    {0x80190501, "SupTraitementAjoutRessources", true},
    {0x80190502, "SupTraitementRemplacementRessources", true},
    {0x80190503, "SupTraitementRetraitRessources", true},
    {0x80191000, "SupTraitementPlacamentAutomatique", true},
    {0x80191001, "SupTraitementResolutionEchecs", true},
    // course-resource links
    {0x801A0000, "SupTraitementAjoutRessources", true},
    {0x801A0100, "SupTraitementAjoutRessources", true},
    {0x801A0102, "SupTraitementDuplication", true},
    {0x801A0200, "SupTraitementModifPresenceRessources", true},
    {0x801A0300, "SupTraitementRetraitRessources", true},
    {0x801A0301, "SupTraitementRetraitRessources", true},
    {0x801A0302, "SupTraitementRetraitRessources", true},
    {0x801A0400, "SupTraitementAjoutRessources", true},
    {0x801A0500, "SupTraitementRetraitRessources", true},
    // course fractions
    {0x801B0000, "SupTraitementFractionnement", true},
    {0x801B0100, "SupTraitementFractionnement", true},
    {0x801B0300, "SupTraitementCompactage", true},
    {0x801B0301, "SupTraitementCompactage", true},
    {0x801B0303, "SupTraitementCompactage", true},
    // course periods
    {0x801C0200, "SupTraitementModificationPeriode", true},
    {0x801C0201, "SupTraitementModificationPeriode", true},
    {0x801C0202, "SupTraitementModificationPeriode", true},
    // resource unavailabilities
    {0x801D0000, "SupTraitementSaisieIndispoRessources", true},
    {0x801D0001, "SupTraitementMoidifIndispoRessources", true},
    {0x801D0002, "SupTraitementMoidifIndispoRessources", true},
    {0x801D0003, "SupTraitementSupprIndispoRessources", true},
    {0x801D0004, "SupTraitementSupprIndispoRessources", true},
    // course unavailabilities
    {0x801E0000, "SupTraitementSaisieIndispo", true},
    {0x801E0001, "SupTraitementModifIndispo", true},
    {0x801E0002, "SupTraitementModifIndispo", true},
    {0x801E0003, "SupTraitementSupprIndispo", true},
    {0x801E0004, "SupTraitementSupprIndispo", true},
    // time intervals of resources and courses
    {0x801F0100, "SupTraitementSaisieIndispo", true},
    {0x801F0101, "SupTraitementModifIndispo", true},
    {0x801F0300, "SupTraitementSupprIndispo", true},
    {0x801F0301, "SupTraitementSupprIndispo", true},
    {0x801F0302, "SupTraitementSupprIndispo", true},
    {0x801F0303, "SupTraitementSupprIndispo", true},
    // limited access of resources
    {0x80200000, "SupTraitementDefinitionAccesLimite", true},
    {0x80200100, "SupTraitementDefinitionAccesLimite", true},
    {0x80200300, "SupTraitementSuppressionAccesLimite", true},
    {0x80200301, "SupTraitementSuppressionAccesLimite", true},
    {0x80200302, "SupTraitementSuppressionAccesLimite", true},
    // limited access of courses
    {0x80210000, "SupTraitementDefinitionAccesLimite", true},
    {0x80210100, "SupTraitementDefinitionAccesLimite", true},
    {0x80210300, "SupTraitementSuppressionAccesLimite", true},
    {0x80210301, "SupTraitementSuppressionAccesLimite", true},
    {0x80210302, "SupTraitementSuppressionAccesLimite", true},
    // teacher quotas
    {0x80220000, "CM_CREER_QUOTITES_PROFESSEURS_PAR_DEFAUT", false},
    {0x80220100, "CM_CREER_QUOTITES_PROFESSEUR", false},
    {0x80220101, "CM_CREER_QUOTITES_POUR_TOUS_LES_PROFESSEURS", false},
    {0x80220200, "CM_MODIFIER_QUOTITES_PROFESSEUR", false},
    {0x80220201, "CM_MODIFIER_QUOTITE_HEBDOMADAIRE_PROFESSEUR", false},
    {0x80220202, "CM_AFFECTER_QUOTITES_DU_PROFESSEUR", false},
    {0x80220203, "CM_MODIFIER_T1MAX_HEBDOMADAIRE_PROFESSEUR", false},
    {0x80220204, "CM_AFFECTER_T1MAX_AU_PROFESSEUR", false},
    {0x80220300, "CM_SUPPRIMER_QUOTITES_PROFESSEUR", false},
    {0x80220301, "CM_SUPPRIMER_TOUTES_QUOTITES_PROFESSEURS", false},
    // group composition
    {0x80230400, "CM_AJOUTER_COMPOSANTE_AU_GROUPE", false},
    {0x80230500, "CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE", false},
    // room groups
    {0x80240100, "CM_AFFECTER_GROUPE_DE_SALLES_A_SALLE", false},
    {0x80240101, "CM_MODIFIER_GROUPE_DE_SALLE_DU_TABLEAU_SALLE", false},
    {0x80240400, "CM_AJOUTER_GROUPE_DE_SALLES_A_COURS", false},
    {0x80240500, "CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES", false},
    {0x80240501, "CM_GENERER_SALLES_DU_GROUPE_DE_SALLES", false},
    // teacher statuses
    {0x80250000, "CM_CREER_STATUTS_PROFESSEUR_PAR_DEFAUT", false},
    {0x80250100, "CM_CREER_STATUT_PROFESSEUR", false},
    {0x80250200, "CM_MODIFIER_STATUT_PROFESSEUR", false},
    {0x80250201, "CM_MODIFIER_NOM_STATUT_PROFESSEUR", false},
    {0x80250202, "CM_MODIFIER_QUOTITE_STATUT_PROFESSEUR", false},
    {0x80250203, "CM_MODIFIER_T1_STATUT_PROFESSEUR", false},
    {0x80250204, "CM_MODIFIER_T3_STATUT_PROFESSEUR", false},
    {0x80250205, "CM_MODIFIER_DEFAUT_STATUT_PROFESSEUR", false},
    {0x80250206, "CM_MODIFIER_MAXT1_SEMAINE_STATUT_PROFESSEUR", false},
    {0x80250207, "CM_MODIFIER_MAXT1_CYCLE_STATUT_PROFESSEUR", false},
    {0x80250208, "CM_MODIFIER_DOM_APPLI_STATUT_PROFESSEUR", false},
    {0x80250209, "CM_MODIFIER_DOM_APPLI_TABLEAU_STATUT_PROF", false},
    {0x80250210, "CM_MODIFIER_QUOTITE_HEBDO_STATUT_PROFESSEUR", false},
    {0x80250211, "CM_MODIFIER_T2FORFAIT_STATUT_PROFESSEUR", false},
    {0x80250300, "CM_SUPPRIMER_STATUT_PROFESSEUR", false},
    {0x80250301, "CM_SUPPRIMER_TOUS_STATUTS_PROFESSEUR", false},
    // base verification
    {0x80260000, "SupTraitementModifVerificationBase", true},
    {0x80260400, "SupTraitementModifVerificationBase", true},
    // course memos
    {0x80270000, "SupTraitementCreationMemo", true},
    {0x80270001, "SupTraitementCreationMemo", true},
    {0x80270002, "SupTraitementModificationMemo", true},
    {0x80270003, "SupTraitementSuppressionMemo", true},
    // countries
    {0x80280000, "CM_CREER_PAYS_PAR_DEFAUT", false},
    {0x80280100, "CM_CREER_PAYS", false},
    {0x80280200, "CM_MODIFIER_PAYS", false},
    {0x80280201, "CM_MODIFIER_CODE_PAYS", false},
    {0x80280202, "CM_MODIFIER_NOM_PAYS", false},
    {0x80280203, "CM_MODIFIER_NATIONALITE_PAYS", false},
    {0x80280300, "CM_SUPPRIMER_PAYS", false},
    {0x80280301, "CM_SUPPRIMER_TOUS_PAYS", false},
    // places of birth
    {0x80290000, "CM_CREER_LIEUX_PAR_DEFAUT", false},
    {0x80290001, "CM_CREER_LIEU", false},
    {0x80290200, "CM_MODIFIER_LIBELLE_LIEU", false},
    {0x80290201, "CM_MODIFIER_PAYS_LIEU", false},
    {0x80290300, "CM_SUPPRIMER_LIEU", false},
    {0x80290301, "CM_SUPPRIMER_TOUS_LES_LIEUX", false},
    // students
    {0x802A0000, "CM_CREER_ELEVES_PAR_DEFAUT", false},
    {0x802A0001, "CM_CREER_ELEVE", false},
    {0x802A0200, "CM_MODIFIER_NOM_ELEVE", false},
    {0x802A0201, "CM_MODIFIER_PRENOM_ELEVE", false},
    {0x802A0202, "CM_MODIFIER_NUMERONATIONAL_ELEVE", false},
    {0x802A0203, "CM_MODIFIER_DATE_ELEVE", false},
    {0x802A0204, "CM_MODIFIER_LIEU_ELEVE", false},
    {0x802A0205, "CM_MODIFIER_PAYS_ELEVE", false},
    {0x802A0206, "CM_MODIFIER_SEXE_ELEVE", false},
    {0x802A0207, "CM_MODIFIER_REDOUBLANT_ELEVE", false},
    {0x802A0208, "CM_MODIFIER_EMAIL_ELEVE", false},
    {0x802A0209, "CM_MODIFIER_NOMJF_ELEVE", false},
    {0x802A020A, "CM_MODIFIER_CURSUS_ELEVE", false},
    {0x802A020B, "CM_MODIFIER_ADRESSE1_ELEVE", false},
    {0x802A020C, "CM_MODIFIER_ADRESSE2_ELEVE", false},
    {0x802A020D, "CM_MODIFIER_CODEPOSTAL_ELEVE", false},
    {0x802A020E, "CM_MODIFIER_VILLE_ELEVE", false},
    {0x802A020F, "CM_MODIFIER_FIXE_ELEVE", false},
    {0x802A0210, "CM_MODIFIER_PORTABLE_ELEVE", false},
    {0x802A0211, "CM_MODIFIER_PROPRIETAIRE_ELEVE", false},
    {0x802A0212, "CM_MODIFIER_PROPRIO_DU_TABLEAU_ELEVE", false},
    {0x802A0213, "CM_MODIFIER_MODALITEADMISSION_ELEVE", false},
    {0x802A0214, "CM_MODIFIER_IDENTIFIANT_ELEVE", false},
    {0x802A0300, "CM_SUPPRIMER_ELEVE", false},
    {0x802A0301, "CM_SUPPRIMER_TOUS_LES_ELEVES", false},
    {0x802A0302, "CM_SUPPRIMER_ELEVES_DU_TABLEAU", false},
    {0x802A0303, "CM_EFFACER_IDENTIFIANT_TABLEAU_ELEVE", false},
    // student memberships
    {0x802B0000, "CM_CREER_RELATIONSRESSOURCEELEVE_PAR_DEFAUT", false},
    {0x802B0002, "CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES", false},
    {0x802B0200, "CM_MODIFIER_DIPLOME_DU_TABLEAU_ELEVES", false},
    {0x802B0201, "CM_MODIFIER_RESSOURCE_ELEVE_TABLEAU", false},
    {0x802B0300, "CM_SUPPRIMER_RELATIONRESSOURCEELEVE", false},
    {0x802B0301, "CM_SUPPRIMER_TOUS_LES_RELATIONSRESSOURCEELEVE", false},
    {0x802B0302, "CM_SUPPRIMER_RELATIONRESSOURCEELEVE_TABLEAU_ELEVE", false},
    {0x802B0303, "CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES", false},
    // room labels
    {0x802C0000, "CM_CREER_LIBELLES_SALLE_PAR_DEFAUT", false},
    {0x802C0100, "CM_AFFECTER_LIBELLE_SALLE_A_LA_RESSOURCE", false},
    {0x802C0300, "CM_SUPPRIMER_LIBELLE_SALLE_DE_LA_RESSOURCE", false},
    // internet publication
    {0x802D0000, "CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT", false},
    {0x802D0100, "CM_CREER_PUBLICATIONSURINTERNET", false},
    {0x802D0200, "CM_MODIFIER_PUBLICATIONSURINTERNET", false},
    {0x802D0201, "CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET", false},
    {0x802D0202, "CM_MODIFIER_INDICE_PUBLICATIONSURINTERNET", false},
    {0x802D0203, "CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET", false},
    {0x802D0300, "CM_SUPPRIMER_PUBLICATIONSURINTERNET", false},
    // admission modalities
    {0x802E0000, "CM_CREER_MODALITE_PAR_DEFAUT", false},
    {0x802E0100, "CM_CREER_MODALITE", false},
    {0x802E0200, "CM_MODIFIER_MODALITE", false},
    {0x802E0201, "CM_MODIFIER_NOM_MODALITE", false},
    {0x802E0300, "CM_SUPPRIMER_MODALITE", false},
    {0x802E0301, "CM_SUPPRIMER_TOUTES_MODALITES", false},
    // part links
    {0x802F0000, "CM_CREER_LIENS_PARTIE_PAR_DEFAUT", false},
    {0x802F0101, "CM_CREER_LIENS_PARTIE_ENTRE_LES_RESSOURCES", false},
    {0x802F0102, "CM_CREER_LIENS_PARTIE_ENTRE_RESSOURCE_ET_TABLEAU", false},
    {0x802F0203, "CM_MODIFIER_OBLIGATOIRE_LIENSPARTIESDECLASSE", false},
    {0x802F0301, "CM_SUPPRIMER_TOUS_LIENS_PARTIE", false},
    {0x802F0302, "CM_SUPPRIMER_LIENS_PARTIE_ENTRE_LES_RESSOURCES", false},
    {0x802F0303, "CM_SUPPRIMER_LIENS_PARTIES_DE_RESSOURCE", false},
    {0x802F0304, "CM_SUPPRIMER_LIENS_PARTIES_ENTRE_RESSOURCE_ET_TABLEAU", false},
    {0x802F0400, "CM_CHANGER_LIENS_FACULTATIFS_EN_OBLIGATOIRES", false},
    {0x802F0401, "CM_CHANGER_LIENS_OBLIGATOIRES_EN_FACULTATIFS", false},
    // sites
    {0x80300000, "CM_CREER_SITES_PAR_DEFAUT", false},
    {0x80300100, "CM_CREER_SITE", false},
    {0x80300201, "CM_MODIFIER_NOM_SITE", false},
    {0x80300202, "CM_MODIFIER_NOM_TABLEAU_SITES", false},
    {0x80300203, "CM_MODIFIER_COULEUR_SITE", false},
    {0x80300204, "CM_MODIFIER_COULEUR_TABLEAU_SITES", false},
    {0x80300300, "CM_SUPPRIMER_SITE", false},
    {0x80300301, "CM_SUPPRIMER_SITES_DU_TABLEAU", false},
    {0x80300302, "CM_SUPPRIMER_TOUS_LES_SITES", false},
    // site travel times
    {0x80310000, "CM_CREER_TRAJETSSITE_PAR_DEFAUT", false},
    {0x80310100, "CM_CREER_TRAJETSITE", false},
    {0x80310201, "CM_MODIFIER_DUREETRAJET_TRAJETSITE", false},
    {0x80310202, "CM_MODIFIER_DUREETRAJET_TABLEAU_TRAJETSSITE", false},
    {0x80310300, "CM_SUPPRIMER_TRAJETSITE", false},
    {0x80310301, "CM_SUPPRIMER_TRAJETSSITE_DU_TABLEAU", false},
    {0x80310302, "CM_SUPPRIMER_TOUS_LES_TRAJETSSITE", false},
    // site settings
    {0x80320201, "CM_MODIFIER_ACTIVATIONSITE", false},
    {0x80320202, "CM_MODIFIER_ACTIVATIONPAUSESITE1", false},
    {0x80320203, "CM_MODIFIER_ACTIVATIONPAUSESITE2", false},
    {0x80320204, "CM_MODIFIER_ACTIVATIONPAUSESITE3", false},
    {0x80320205, "CM_MODIFIER_POSITIONPAUSESITE1", false},
    {0x80320206, "CM_MODIFIER_POSITIONPAUSESITE2", false},
    {0x80320207, "CM_MODIFIER_POSITIONPAUSESITE3", false},
    {0x80320208, "CM_MODIFIER_MAXCHANGEMENTSPROFSSITE", false},
    {0x80320209, "CM_MODIFIER_MAXCHANGEMENTSELEVESSITE", false},
    // resource-subject relations
    {0x80330000, "CM_CREER_RELATIONSRESSOURCEMATIERE_PAR_DEFAUT", false},
    {0x80330100, "CM_CREER_RELATIONRESSOURCEMATIERE", false},
    {0x80330200, "CM_MODIFIER_RESSOURCE_MATIERE_TABLEAU", false},
    {0x80330300, "CM_SUPPRIMER_RELATIONS_TABMATIERES_TABRESSOURCES", false},
    {0x80330301, "CM_SUPPRIMER_RELATIONRESSOURCEMATIERE", false},
    {0x80330302, "CM_SUPPRIMER_TOUTES_LES_RELATIONSRESSOURCEMATIERE", false},
    {0x80330303, "CM_SUPPRIMER_RELATIONRESSOURCEMATIERE_TABLEAU_MATIERE", false},
    // modules
    {0x80340000, "CM_CREER_MODULE_PAR_DEFAUT", false},
    {0x80340100, "CM_CREER_MODULE", false},
    {0x80340101, "CM_CREER_MODULEAVECCODE", false},
    {0x80340200, "CM_MODIFIER_MODULE", false},
    {0x80340201, "CM_MODIFIER_LIBELLE_MODULE", false},
    {0x80340202, "CM_MODIFIER_CODE_MODULE", false},
    {0x80340300, "CM_SUPPRIMER_MODULE", false},
    {0x80340301, "CM_SUPPRIMER_TOUS_MODULE", false},
    // curriculum-module relations
    {0x80350000, "CM_CREER_RELATIONCURSUSMODULE_PAR_DEFAUT", false},
    {0x80350100, "CM_CREER_RELATIONCURSUSMODULE", false},
    {0x80350300, "CM_SUPPRIMER_TOUTES_RELATIONCURSUSMODULE", false},
    {0x80350301, "CM_SUPPRIMER_RELATIONCURSUSMODULE_DE_CURSUS", false},
    {0x80350302, "CM_SUPPRIMER_RELATIONCURSUSMODULE_DE_MODULE", false},
    {0x80350303, "CM_SUPPRIMER_RELATIONCURSUSMODULE", false},
    // contribution-period relations
    {0x80360000, "CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT", false},
    {0x80360100, "CM_CREER_RELATION_APPORT_PERIODE", false},
    {0x80360101, "CM_CREER_RELATION_APPORT_PERIODE_COCHE", false},
    {0x80360300, "CM_SUPPRIMER_RELATION_APPORT_PERIODE", false},
    {0x80360301, "CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_RESSOURCE", false},
    {0x80360302, "CM_SUPPRIMER_RELATION_APPORT_PERIODE_D_APPORT", false},
    {0x80360303, "CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER", false},
};

// Taken from the array itself, so the searches below follow the table's real length. The cast
// gives the signed type that NombreCommandesConnues returns.
constexpr int32_t kNombreCommandes = static_cast<int32_t>(sizeof(kCommandes) / sizeof(kCommandes[0]));
// Stops the build when a row is added or dropped without this figure being changed too, which
// catches an accidental edit of a long table. It checks the count only; the ascending order has to
// be kept by hand.
static_assert(kNombreCommandes == 508);

}  // namespace

// Gives read access to the live stack, not a snapshot. The reference stays valid for the whole run
// and shows later pushes and pops, but a Commandes pointer copied out of it may go stale at the
// next push, pop or finalisation, because each of these can move or free the block. Only the
// entries below Profondeur may be read.
const PileCommandes& PileCommandesCourante() { return pileCommandes; }

// Puts a command on top and returns the new depth, so the first push on an empty stack returns 1.
// The number is stored without a look at the table: an unknown one is accepted, and so is one
// already on the stack. Each push needs its own DepilerCommande, otherwise CommandeInitiale goes
// on reporting an old command.
uint32_t EmpilerCommande(uint32_t commande) {
  // Grows before the write, when the stack is full or has no storage yet. With depth and capacity
  // both 0, the test 0 >= 0 holds and the first block of kPasPileCommandes slots is allocated. If
  // that allocation throws, nothing has been pushed and the depth is unchanged, so the caller must
  // not pop for it.
  if (pileCommandes.Profondeur >= pileCommandes.Capacite) Reallouer(pileCommandes.Capacite + kPasPileCommandes);
  // The depth before the increment is the index of the first free slot: with two entries held, the
  // new one goes to index 2 and the depth then becomes 3.
  pileCommandes.Commandes[pileCommandes.Profondeur] = commande;
  return ++pileCommandes.Profondeur;
}

// Drops the top entry, whichever command it is. No number is passed or compared, so calls must
// mirror the pushes in reverse order. The dropped value is not returned; a caller that needs it
// has to read it through PileCommandesCourante beforehand.
void DepilerCommande() {
  // A pop on an empty stack does nothing. Without this test the unsigned depth would wrap from 0
  // to 4294967295 and the next push would write far outside the block.
  if (pileCommandes.Profondeur == 0) return;
  // Lowering the depth is the whole pop; the old number stays in its slot until a push overwrites
  // it or the block shrinks. It comes before the shrink test, which must count only the entries
  // that remain. Should the reallocation then throw, the pop has already taken effect and the
  // larger block stays in use.
  --pileCommandes.Profondeur;
  // Gives back one step of storage once more than kMargePileCommandes slots are unused. As an
  // illustration, with a step of 10, a margin of 15 and a capacity of 20, depth 5 keeps the block
  // (20 < 20 is false) and depth 4 shrinks it to 10. The margin must be at least the step minus 1,
  // or the cut could reach live entries. A margin above that also avoids reallocating at each call
  // when pushes and pops alternate around a boundary.
  if (pileCommandes.Profondeur + kMargePileCommandes < pileCommandes.Capacite) Reallouer(pileCommandes.Capacite - kPasPileCommandes);
}

// Answers the bottom of the stack, not the top. After pushing 0x80190000 and then 0x801A0100 it
// still gives 0x80190000, and it changes only once both are popped and another command is pushed.
// An empty stack gives 0, a number no row of the table has; the depth test also keeps the null
// pointer of an unallocated stack from being read.
uint32_t CommandeInitiale() { return pileCommandes.Profondeur > 0 ? pileCommandes.Commandes[0] : 0; }

// Points to the first row of the constant table, which lives as long as the program, so callers
// neither copy nor free it. No closing row marks the end: a loop has to stop at
// NombreCommandesConnues.
const DescriptionCommande* CommandesConnues() { return kCommandes; }
// The number of rows reachable from CommandesConnues, so valid indexes run from 0 to this value
// minus 1, that is 507 for the present table.
int32_t NombreCommandesConnues() { return kNombreCommandes; }

// Finds a row by number with a binary search, about nine comparisons for the 508 rows. The answer
// points into the constant table, or is null for a number that is not listed, so callers have to
// test it before use.
const DescriptionCommande* ChercherCommande(uint32_t commande) {
  // One past the last row: the end of the search range, and also what the search returns when the
  // number is greater than all those listed. It must not be dereferenced.
  const DescriptionCommande* fin = kCommandes + kNombreCommandes;
  // lower_bound gives the first row whose Numero is not below the one sought, which is not yet a
  // match. The comparison takes a row on the left and a bare number on the right, so no dummy row
  // has to be built for the search.
  const DescriptionCommande* d = std::lower_bound(
      kCommandes, fin, commande, [](const DescriptionCommande& c, uint32_t n) { return c.Numero < n; });
  // Both tests are needed, in this order. For 0x80360304, above the last row, the search ends at
  // fin and the first test prevents a read past the table. For 0x80110209, which falls in a gap,
  // it stops at 0x8011020A and the second test turns that neighbour into null. For 0 it stops at
  // the first row, which is refused in the same way.
  return d != fin && d->Numero == commande ? d : nullptr;
}

// The way back from a name to its number, for rows whose name is literal text. It scans the whole
// table in order, since the rows are sorted by number and not by name, so it costs more than
// ChercherCommande. The comparison is exact, including case: "CM_CREER_PAYS" gives 0x80280100,
// while "cm_creer_pays" gives 0.
uint32_t NumeroCommande(const std::string& nom) {
  // Rows holding a translation key are skipped because a key does not identify one command:
  // SupTraitementSuppression stands on 0x80190300, 0x80190301 and 0x80190302. Asking for such a
  // key, or for its translated text, therefore gives 0.
  for (const DescriptionCommande& c : kCommandes)
    if (!c.EstCle && nom == c.Nom) return c.Numero;
  // Stands for "not found" and cannot be confused with a result, as the lowest number in the table
  // is 0x80000000. An empty name ends here too, since no row has one.
  return 0;
}

// Writes the text to show for a command into nom, replacing what it held. There are three
// outcomes: the literal name, the translation of the row's key, or, for a number outside the
// table, the translated text for an unknown command with the number in it. The caller is thus not
// told whether the number was known; ChercherCommande answers that.
void NomCommande(uint32_t commande, std::string& nom) {
  if (const DescriptionCommande* d = ChercherCommande(commande)) {
    // Only key rows go through the translation, so their text depends on the language in use,
    // whereas a CM_ name is the same in every language and can be given back to NumeroCommande.
    // For 0x80280100 the result is CM_CREER_PAYS itself; for 0x80190300 it is whatever the
    // language has for SupTraitementSuppression.
    nom = d->EstCle ? TraduireCle(d->Nom) : std::string(d->Nom);
    return;
  }
  // The format text comes from the translations, so whether it accepts one number is not known
  // until it is used. Only the conversion error is handled here; any other exception goes on to
  // the caller. As nom is assigned after TraduireFormat has returned, a failed attempt leaves no
  // partial text in it.
  try {
    nom = TraduireFormat("SupTraitementInconnu", {commande});
  } catch (const velcor::platform::EConvertError&) {
    // A language module whose text does not take one number: its text as it stands.
    nom = TraduireCle("SupTraitementInconnu");
  }
}

// The same text returned by value, for use inside an expression. It hands the work to the overload
// above, so both forms follow the same rules for keys and unknown numbers.
std::string NomCommande(uint32_t commande) {
  std::string nom;
  NomCommande(commande, nom);
  return nom;
}

// Releases the stack's storage and forgets any commands still on it. It may be called twice, and
// the stack can be used again afterwards: the next push finds depth and capacity at 0 and
// allocates a first block. Pointers to the entries obtained earlier are no longer valid.
void FinaliserModuleCommandes() {
  Reallouer(0);
  // Reallouer leaves the depth alone, so it has to be cleared here. With a depth left above 0,
  // CommandeInitiale would read entry 0 through a null pointer.
  pileCommandes.Profondeur = 0;
}
