#include "exchange/import/ImportLignes.h"

#include <cstring>

#include "courses/Matieres.h"
#include "data/base/TextesCourts.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/CursusModules.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Partitions.h"
#include "data/tables/Pays.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/LecteursChampsImport.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::echange {

namespace {

std::string Couper(const std::string& texte, int32_t longueur) { return texte.substr(0, static_cast<size_t>(longueur)); }

// A short text of a record written when it differs; true when it changed.
bool Ecrire(uint8_t* champ, int32_t longueur, const std::string& valeur) {
  const std::string v = Couper(valeur, longueur);
  if (LireChaineCourte(champ, longueur) == v) return false;
  EcrireChaineCourte(champ, longueur, v);
  return true;
}

template <class T>
bool Ecrire(T& champ, T valeur) {
  if (champ == valeur) return false;
  champ = valeur;
  return true;
}

// The same for a given value only: a text not empty, a number not 0.
bool EcrireDonne(uint8_t* champ, int32_t longueur, const std::string& valeur) {
  return !valeur.empty() && Ecrire(champ, longueur, valeur);
}
template <class T>
bool EcrireDonne(T& champ, T valeur) {
  return valeur != 0 && Ecrire(champ, valeur);
}

// Where the saved positions of a table come back, whatever way the scope is left.
template <void (*Sauver)(), bool (*Restaurer)()>
struct Garde {
  Garde() { Sauver(); }
  ~Garde() { Restaurer(); }
  Garde(const Garde&) = delete;
  Garde& operator=(const Garde&) = delete;
};
void SauverMatieres() { SauverPointeurs(); }
bool RestaurerMatieres() {
  RestaurerPointeurs();
  return true;
}

bool DifferentDonne(const std::string& donne, const std::string& actuel) { return !donne.empty() && donne != actuel; }

}  // namespace

void DecouperFamille(const std::string& texte, std::string& famille, std::string& sousFamille) {
  const std::string t = RognerTexte(texte);
  const size_t fin = t.find('>');
  if (!t.empty() && t[0] == '<' && fin != std::string::npos) {
    famille = RognerTexte(t.substr(1, fin - 1));
    sousFamille = RognerTexte(t.substr(fin + 1));
  } else {
    famille.clear();
    sousFamille = t;
  }
}

bool ElementSuivantListe(std::string& reste, std::string& element) {
  if (reste.empty()) return false;
  const size_t p = reste.find_first_of(";,+&");
  element = RognerTexte(reste.substr(0, p));
  reste = p == std::string::npos ? std::string() : reste.substr(p + 1);
  return true;
}

void DecouperNomPartie(const std::string& texte, std::string& classe, std::string& partition, std::string& partie,
                       uint8_t& genre) {
  classe.clear();
  partition.clear();
  partie.clear();
  const std::string t = RognerTexte(texte);
  if (t.empty()) return;
  const size_t fin = t.find('>');
  if (t[0] != '<' || fin == std::string::npos) {
    classe = t;
    genre = kGenreClasse;
    return;
  }
  classe = RognerTexte(t.substr(1, fin - 1));
  const std::string reste = RognerTexte(t.substr(fin + 1));
  const size_t finPartition = reste.find('>');
  if (!reste.empty() && reste[0] == '<' && finPartition != std::string::npos) {
    partition = RognerTexte(reste.substr(1, finPartition - 1));
    partie = RognerTexte(reste.substr(finPartition + 1));
    genre = kGenreTD;
  } else {
    partie = reste;
    genre = kGenreOption;
  }
}

struct TImportLignes::Composants {
  TOrzFichierImport Matieres, Professeurs, Groupes, Diplomes, Salles, Cours, LiensParties, Cursus, Eleves;
};

TImportLignes::TImportLignes() : composants_(std::make_unique<Composants>()) { Brancher(); }

TImportLignes::~TImportLignes() {
  if (liste_ == nullptr) return;
  for (const auto& d : liste_->Donnees)
    if (d->Importateur != nullptr && d->Importateur == Composant(d->Numero)) d->Importateur = nullptr;
}

TOrzFichierImport* TImportLignes::Composant(int32_t donnee) {
  Composants& c = *composants_;
  switch (donnee) {
    case kDonneeMatieres: return &c.Matieres;
    case kDonneeEnseignants: return &c.Professeurs;
    case kDonneeRegroupements: return &c.Groupes;
    case kDonneeDiplomes: return &c.Diplomes;
    case kDonneeSalles: return &c.Salles;
    case kDonneeCours: return &c.Cours;
    case kDonneeLiensParties: return &c.LiensParties;
    case kDonneeModules: return &c.Cursus;
    case kDonneeEleves: return &c.Eleves;
    default: return nullptr;
  }
}

void TImportLignes::Attacher(TListeDonneesImportExport& liste) {
  liste_ = &liste;
  for (const auto& d : liste.Donnees)
    if (TOrzFichierImport* c = Composant(d->Numero)) d->Importateur = c;
}

uint8_t TImportLignes::Importer(TDonneeImportExport& donnee, bool apercu, int32_t limite, int32_t nombreColonnes) {
  TOrzFichierImport* composant = Composant(donnee.Numero);
  if (composant == nullptr) return kImportSourceAbsente;
  donnee.Importateur = composant;
  composant->FixerVisualisation(apercu ? 1 : 0);
  if (apercu) CreerCellulesImport();
  donnee.PreparerColonnes(kSensImportation, nombreColonnes < 0 ? donnee.PositionMax(kSensImportation, 0) : nombreColonnes,
                          LireColonneNonImportee, 255);
  // The owner column of rooms is read on import by an administrator of the profile only.
  proprietaireLu_ = false;
  if (donnee.Numero == kDonneeSalles && !apercu && reseau::UtilisateurCourantAdministreProfilServeur())
    if (const TChampImportExport* c = ChampParNom(donnee, "ColSalleAcces"))
      proprietaireLu_ = EstPositionne(*c, kSensImportation, 0) &&
                        (nombreColonnes < 0 || Position(*c, kSensImportation, 0) <= nombreColonnes);
  composant->ImporterFichier(limite);
  return composant->CodeErreur;
}

// ---- the frame

void TImportLignes::DebutImport(TOrzFichierImportExport& composant) {
  Compteurs = TCompteursImport{};
  LigneCourante = 1;
  const auto* importeur = dynamic_cast<const TOrzFichierImport*>(&composant);
  apercu_ = importeur != nullptr && importeur->Visualisation != 0;
  if (apercu_) NombreColonnesImport = 0;
}

void TImportLignes::DebutLigneRessource() {
  LigneRejetee = 0;
  TypeLigneImportee& l = LigneImportee;
  l.ValRessourceIdent.clear();
  l.ValRessourceCode.clear();
  l.ValRessourceNom.clear();
  l.ValRessourceFamille.clear();
  l.ValRessourceMHJ = l.ValRessourceMHH = l.ValRessourceEffectif = 0;
}

void TImportLignes::Rejeter(const char* cle) {
  if (LigneRejetee == 0) ++Compteurs.NbLignesIgnorees;
  LigneRejetee = 1;
  MotifRejetLigne = TraduireCle(cle);
}

bool TImportLignes::Appliquer(TOrzFichierImportExport&, platform::TStream* flux, bool avancerRefusee) {
  const auto avancer = [&] {
    if (flux != nullptr) AvancerLigneImport(*flux);
    else ++LigneCourante;
  };
  if (apercu_) {
    if (LigneRejetee != 0) IgnorerLigneImport(LigneCourante, MotifRejetLigne);
    avancer();
    return false;
  }
  if (LigneRejetee != 0) {
    if (avancerRefusee) avancer();
    return false;
  }
  // The line counter moves before the line is applied: the handlers read no cell of their line.
  avancer();
  return true;
}

void TImportLignes::Rapport(int32_t donnee, std::vector<TEntreeRapportImport> entrees) {
  if (apercu_ || !SurRapport) return;
  SurRapport(donnee, entrees);
}

void TImportLignes::Brancher() {
  Composants& c = *composants_;
  const auto debut = [this](TOrzFichierImportExport& composant, platform::TStream*) { DebutImport(composant); };
  for (TOrzFichierImport* composant : {&c.Matieres, &c.Professeurs, &c.Groupes, &c.Diplomes, &c.Salles, &c.Cours,
                                       &c.LiensParties, &c.Cursus, &c.Eleves}) {
    composant->SurDebutImport = debut;
    composant->SurColonneNonDefinie = [](TOrzFichierImport& importeur, int32_t colonne, bool&, std::string&) {
      importeur.AjouterColonne(std::to_string(colonne), kGenreDate, 255, 0, LireColonneNonImportee);
    };
  }

  c.Matieres.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    LigneRejetee = 0;
    TypeLigneImportee& l = LigneImportee;
    l.ValMatiereCode.clear();
    l.ValMatiereLibelle.clear();
    l.ValMatiereFamille.clear();
    l.ValMatiereLibelleLong.clear();
    l.ValMatiereIdent.clear();
    l.ValMatiereMHJ = l.ValMatiereMHH = 0;
  };
  c.Matieres.SurFinDeLigne = [this](TOrzFichierImportExport& composant, platform::TStream* flux) {
    const TypeLigneImportee& l = LigneImportee;
    if (l.ValMatiereLibelle.empty() && l.ValMatiereIdent.empty()) Rejeter("EcrImportErreurLigneIgnoreeMatiereOuIdentVide");
    if (Appliquer(composant, flux, false)) FinLigneMatiere();
  };
  c.Matieres.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeMatieres,
            {{n.NbMatieresCreees, "EcrImportFormatMessageFinMatieresS", "EcrImportFormatMessageFinMatieresP",
              "EcrImportAucuneMatiere"},
             {n.NbMatieresModifiees, "EcrImportFormatMessageFinMatieresModS", "EcrImportFormatMessageFinMatieresModP",
              "EcrImportAucuneMatiereMAJ"},
             {n.NbFamillesCreees, "EcrImportFamillesS", "EcrImportFamillesP", ""},
             {n.NbSousFamillesCreees, "EcrImportSousFamillesS", "EcrImportSousFamillesP", ""}});
  };

  c.Professeurs.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    DebutLigneRessource();
    TypeLigneImportee& l = LigneImportee;
    for (std::string* t : {&l.ValProfCivilite, &l.ValProfPrenom, &l.ValProfEmail, &l.ValProfNomJF, &l.ValProfAdresse1,
                           &l.ValProfAdresse2, &l.ValProfCodePostal, &l.ValProfVille, &l.ValProfTelFixe,
                           &l.ValProfTelPortable, &l.ValProfMatiere, &l.ValProfCodeMatiere, &l.ValProfIdentMatiere,
                           &l.ValProfMotDePasse})
      t->clear();
    l.ValProfApport = 0;
    l.ValProfDateNaissance = 0;
  };
  const auto refusRessource = [this](TOrzFichierImportExport& composant, platform::TStream* flux) {
    const TypeLigneImportee& l = LigneImportee;
    if (l.ValRessourceNom.empty() && l.ValRessourceIdent.empty()) Rejeter("EcrImportNomRessourceIdentVide");
    return Appliquer(composant, flux, false);
  };
  c.Professeurs.SurFinDeLigne = [this, refusRessource](TOrzFichierImportExport& composant, platform::TStream* flux) {
    if (refusRessource(composant, flux)) FinLigneEnseignant();
  };
  c.Professeurs.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeEnseignants,
            {{n.NbEnseignantsCrees, "EcrImportFormatMessageFinProfesseursS", "EcrImportFormatMessageFinProfesseursP",
              "EcrImportAucunProf"},
             {n.NbEnseignantsModifies, "EcrImportFormatMessageFinProfesseursModS",
              "EcrImportFormatMessageFinProfesseursModP", "EcrImportAucunProfMAJ"},
             {n.NbMatieresCreees, "EcrImportMatieresS", "EcrImportMatieresP", ""},
             {n.NbCivilitesCreees, "EcrImportCivilitesS", "EcrImportCivilitesP", ""},
             {n.NbFamillesCreees, "EcrImportFamillesS", "EcrImportFamillesP", ""},
             {n.NbSousFamillesCreees, "EcrImportSousFamillesS", "EcrImportSousFamillesP", ""}});
  };

  c.Groupes.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) { DebutLigneRessource(); };
  c.Groupes.SurFinDeLigne = [this, refusRessource](TOrzFichierImportExport& composant, platform::TStream* flux) {
    if (refusRessource(composant, flux)) FinLigneGroupeOuSalle(kGenreGroupe);
  };
  c.Groupes.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeRegroupements, {{n.NbGroupesCrees, "EcrImportFormatMessageFinGroupesS", "EcrImportFormatMessageFinGroupesP",
                              "EcrImportAucunGroupe"},
                             {n.NbGroupesModifies, "EcrImportFormatMessageFinGroupesModS",
                              "EcrImportFormatMessageFinGroupesModP", "EcrImportAucuneDonneeMAJ"}});
  };

  c.Diplomes.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    DebutLigneRessource();
    TypeLigneImportee& l = LigneImportee;
    l.ValDiplomeCursus.clear();
    l.ValDiplomeCalendrier.clear();
    l.ValDiplomeLibelleLong.clear();
  };
  c.Diplomes.SurFinDeLigne = [this, refusRessource](TOrzFichierImportExport& composant, platform::TStream* flux) {
    if (refusRessource(composant, flux)) FinLigneDiplome();
  };
  c.Diplomes.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeDiplomes,
            {{n.NbClassesCreees, "EcrImportFormatMessageFinClassesS", "EcrImportFormatMessageFinClassesP",
              "EcrImportAucuneClasse"},
             {n.NbClassesModifiees, "EcrImportFormatMessageFinClassesModS", "EcrImportFormatMessageFinClassesModP",
              "EcrImportAucuneClasseMAJ"},
             {n.NbTDCrees, "EcrImportTDsS", "EcrImportTDsP", ""},
             {n.NbOptionsCreees, "EcrImportOptionsS", "EcrImportOptionsP", ""},
             {n.NbFamillesCreees, "EcrImportFamillesS", "EcrImportFamillesP", ""},
             {n.NbSousFamillesCreees, "EcrImportSousFamillesS", "EcrImportSousFamillesP", ""}});
  };

  c.Salles.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    DebutLigneRessource();
    TypeLigneImportee& l = LigneImportee;
    l.ValSalleProprietaire = reseau::CodeUtilisateurConnecte;
    l.ValSalleNombre = 0;
    l.ValSalleLibelleLong.clear();
    l.ValSalleSite.clear();
  };
  c.Salles.SurFinDeLigne = [this, refusRessource](TOrzFichierImportExport& composant, platform::TStream* flux) {
    if (refusRessource(composant, flux)) FinLigneGroupeOuSalle(kGenreSalle);
  };
  c.Salles.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeSalles, {{n.NbSallesCreees, "EcrImportFormatMessageFinSallesS", "EcrImportFormatMessageFinSallesP",
                             "EcrImportAucuneSalle"},
                            {n.NbSallesModifiees, "EcrImportFormatMessageFinSallesModS",
                             "EcrImportFormatMessageFinSallesModP", "EcrImportAucuneSalleMAJ"},
                            {n.NbFamillesCreees, "EcrImportFamillesS", "EcrImportFamillesP", ""},
                            {n.NbSousFamillesCreees, "EcrImportSousFamillesS", "EcrImportSousFamillesP", ""}});
  };
}

// ---- families and reference items

std::string TImportLignes::NomFamilleParDefaut() const { return TraduireCle("EcrImportFamilleNonDesigne"); }

bool TImportLignes::ChercherOuCreerFamille(uint8_t genre, const std::string& nom) {
  const std::string n = Couper(nom, kLongueurNomFamille);
  if (ChercherFamille(genre, n)) return true;
  if (!CreerFamille(genre, n)) return false;
  ++Compteurs.NbFamillesCreees;
  return true;
}

bool TImportLignes::ChercherOuCreerSousFamille(uint8_t genre, const std::string& nom) {
  if (nom.empty() || TableFamilles == nullptr || XiNumeroCourant(TableFamilles) == 0) return false;
  if (TableFamilles->Genre != genre || TableFamilles->Nom[0] == 0) return false;
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  const std::string n = Couper(nom, kLongueurNomFamille);
  if (ChercherSousFamille(n, famille)) return true;
  if (!CreerSousFamille(n, famille)) return false;
  ++Compteurs.NbSousFamillesCreees;
  return true;
}

bool TImportLignes::AttacherFamille(uint8_t genre, const std::string& texte, uint32_t element, bool creation) {
  if (texte.empty() || element == 0) return false;
  std::string famille, sousFamille;
  DecouperFamille(texte, famille, sousFamille);
  SauverPositionFamilles();
  SauverPositionSousFamilles();
  bool change = false;
  if (famille.empty()) famille = NomFamilleParDefaut();
  if (ChercherOuCreerFamille(genre, famille) && ChercherOuCreerSousFamille(genre, sousFamille)) {
    const uint32_t f = XiNumeroCourant(TableFamilles), s = XiNumeroCourant(TableSousFamilles);
    // An element already in that sub-family is left as it is: nothing to send.
    const uint32_t ancienne = creation ? 0 : SousFamilleDeLElement(f, element);
    if (ancienne != s) {
      if (ancienne != 0) SupprimerRelationFamilleElement(f, element);
      change = CreerRelationFamille(s, element);
    }
  }
  RestaurerPositionSousFamilles();
  RestaurerPositionFamilles();
  return change;
}

bool TImportLignes::ChercherOuCreerLieu(const std::string& nom) {
  const std::string n = Couper(nom, 30);
  if (ChercherLieuParLibelle(n)) return true;
  if (!CreerLieu(n)) return false;
  ++Compteurs.NbLieuxCrees;
  // The place created is made current, as one found is.
  return ChercherLieuParLibelle(n);
}

bool TImportLignes::ChercherOuCreerPays(const std::string& nom) {
  const std::string n = Couper(nom, 30);
  if (ChercherPaysParNom(n)) return true;
  if (!CreerPays(n, n, " ")) return false;
  ++Compteurs.NbPaysCrees;
  return ChercherPaysParNom(n);
}

bool TImportLignes::ChercherOuCreerModaliteAdmission(const std::string& nom) {
  const std::string n = Couper(nom, 60);
  if (ChercherModaliteParNom(n)) return true;
  if (!CreerModalite(n)) return false;
  ++Compteurs.NbModalitesCreees;
  return ChercherModaliteParNom(n);
}

uint32_t TImportLignes::ChercherOuCreerCivilite(const std::string& texte) {
  if (TableCivilites == nullptr) return 0;
  SauverPositionCivilites();
  const std::string t = Couper(texte, kLongueurNomCivilite);
  uint32_t numero = 0;
  if (ChercherCiviliteParNom(t)) {
    numero = XiNumeroCourant(TableCivilites);
  } else if (CreerCivilite(t) && ChercherCiviliteParNom(t)) {
    ++Compteurs.NbCivilitesCreees;
    numero = XiNumeroCourant(TableCivilites);
  }
  RestaurerPositionCivilites();
  return numero;
}

bool TImportLignes::ChercherOuCreerSite(const std::string& nom) {
  const std::string n = Couper(nom, kLongueurNomSite);
  if (!ChercherSiteParNom(n) && SitesDeLaBase().CreerSite(n, kCouleurFaceBouton)) {
    ++Compteurs.NbSitesCrees;
    ChercherSiteParNom(n);
  }
  return true;
}

void TImportLignes::ControlerProprietaire(std::string& proprietaire) {
  reseau::PositionBase garde(reseau::TableUtilisateurs);
  if (!reseau::TrouverUtilisateurParCode(proprietaire)) proprietaire = reseau::CodeUtilisateurConnecte;
}

// ---- subjects

void TImportLignes::FinLigneMatiere() {
  const TypeLigneImportee& l = LigneImportee;
  const std::string& ident = l.ValMatiereIdent;
  const std::string& nom = l.ValMatiereLibelle;
  const auto regleNom = [&] {
    if (CompterMatieresMemeLibelle(nom) != 0 && ChercherMatiereParCodeEtLibelle(l.ValMatiereCode, nom))
      MettreAJourMatiere();
    else
      CreerMatiereImportee();
  };
  if (ident.empty()) return regleNom();
  if (!ChercherMatiereParIdentifiant(ident)) {
    if (nom.empty()) return Ignorer();
    return regleNom();
  }
  if (!nom.empty() && nom != LibelleMatiereCourante() && !l.ValMatiereCode.empty() &&
      l.ValMatiereCode != CodeMatiereCourante())
    return Ignorer();
  MettreAJourMatiere();
}

void TImportLignes::CreerMatiereImportee() {
  const TypeLigneImportee& l = LigneImportee;
  if (!CreerMatiere(l.ValMatiereCode, l.ValMatiereLibelle)) return;
  ++Compteurs.NbMatieresCreees;
  TypeMatiere m = *TableMatieres;
  bool change = Ecrire(m.IdentifiantExterne, kLongueurIdentifiantMatiere, l.ValMatiereIdent);
  change |= Ecrire(m.NomComplet, kLongueurNomCompletMatiere, l.ValMatiereLibelleLong);
  change |= Ecrire(m.MaxHeuresJour, l.ValMatiereMHJ);
  change |= Ecrire(m.MaxHeuresHebdo, l.ValMatiereMHH);
  if (change) ModifierMatiere(m);
  AttacherFamille(kFamilleMatieres, l.ValMatiereFamille, XiNumeroCourant(TableMatieres), true);
}

void TImportLignes::MettreAJourMatiere() {
  const TypeLigneImportee& l = LigneImportee;
  TypeMatiere m = *TableMatieres;
  bool change = EcrireDonne(m.NomComplet, kLongueurNomCompletMatiere, l.ValMatiereLibelleLong);
  change |= EcrireDonne(m.Code, kLongueurCodeMatiere, l.ValMatiereCode);
  change |= EcrireDonne(m.Libelle, kLongueurLibelleMatiere, l.ValMatiereLibelle);
  change |= EcrireDonne(m.IdentifiantExterne, kLongueurIdentifiantMatiere, l.ValMatiereIdent);
  change |= EcrireDonne(m.MaxHeuresJour, l.ValMatiereMHJ);
  change |= EcrireDonne(m.MaxHeuresHebdo, l.ValMatiereMHH);
  if (change && !ModifierMatiere(m)) change = false;
  change |= AttacherFamille(kFamilleMatieres, l.ValMatiereFamille, XiNumeroCourant(TableMatieres), false);
  if (change) ++Compteurs.NbMatieresModifiees;
}

// ---- teachers

void TImportLignes::FinLigneEnseignant() {
  const TypeLigneImportee& l = LigneImportee;
  const std::string& ident = l.ValRessourceIdent;
  const std::string& nom = l.ValRessourceNom;
  const std::string& code = l.ValRessourceCode;
  const std::string& prenom = l.ValProfPrenom;
  const auto regleNom = [&] {
    if (CompterRessourcesMemeNom(kGenreEnseignant, nom) == 0) return CreerEnseignant();
    if (ChercherRessourceExacte(kGenreEnseignant, code, nom, prenom)) return MettreAJourEnseignant(false);
    const int32_t c = CompterRessourcesNomCode(kGenreEnseignant, code, nom);
    if (c == 1 && ChercherRessourceNomCode(kGenreEnseignant, code, nom)) return MettreAJourEnseignant(false);
    if (c > 1) return Ignorer();
    const int32_t p = CompterRessourcesNomPrenom(kGenreEnseignant, nom, prenom);
    if (p == 0) return CreerEnseignant();
    if (p == 1 && ChercherRessourceNomPrenomExact(kGenreEnseignant, nom, prenom)) return MettreAJourEnseignant(false);
    Ignorer();
  };
  if (ident.empty()) return regleNom();
  if (!ChercherRessourceParIdentifiant(kGenreEnseignant, ident)) {
    if (nom.empty()) return Ignorer();
    return regleNom();
  }
  // The differences between the teacher and the line (an empty value differs from a filled one).
  const bool autreCode = code != CodeRessourceCourante(), autrePrenom = prenom != PrenomRessourceCourante();
  const bool autreNom = nom != NomRessourceCourante();
  if (nom.empty()) {
    if (autreCode + autrePrenom >= 2) return Ignorer();
  } else {
    if (autreNom + autreCode + autrePrenom > 1) return Ignorer();
    if (autreNom && !code.empty() && autreCode) return Ignorer();
  }
  MettreAJourEnseignant(false);
}

void TImportLignes::CreerEnseignant() {
  const TypeLigneImportee& l = LigneImportee;
  if (!CreerRessource(kGenreEnseignant, l.ValRessourceCode, l.ValRessourceNom, l.ValProfPrenom, 0, true)) return;
  ++Compteurs.NbEnseignantsCrees;
  MettreAJourEnseignant(true);
}

void TImportLignes::MettreAJourEnseignant(bool creation) {
  const TypeLigneImportee& l = LigneImportee;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  TypeRessource r = *TableRessources;
  TypeEnseignantRessource& e = r.Enseignant;
  bool change = false;
  if (creation) {
    change |= Ecrire(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= Ecrire(e.Email, kLongueurEmail, l.ValProfEmail);
    change |= Ecrire(e.QuotiteService, l.ValProfApport);
    change |= Ecrire(r.MaxHeuresJour, l.ValRessourceMHJ);
    change |= Ecrire(r.MaxHeuresHebdo, l.ValRessourceMHH);
  } else {
    change |= EcrireDonne(r.Prenom, kLongueurNom, l.ValProfPrenom);
    change |= EcrireDonne(r.Nom, kLongueurNom, l.ValRessourceNom);
    change |= EcrireDonne(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= EcrireDonne(r.Code, kLongueurCode, l.ValRessourceCode);
    change |= EcrireDonne(e.Email, kLongueurEmail, l.ValProfEmail);
    change |= EcrireDonne(e.QuotiteService, l.ValProfApport);
    change |= EcrireDonne(r.MaxHeuresJour, l.ValRessourceMHJ);
    change |= EcrireDonne(r.MaxHeuresHebdo, l.ValRessourceMHH);
  }
  if (!l.ValProfCivilite.empty() && (creation || l.ValProfCivilite != NomCivilite(e.Civilite))) {
    const uint32_t civilite = ChercherOuCreerCivilite(l.ValProfCivilite);
    if (civilite != 0) change |= Ecrire(e.Civilite, civilite);
  }
  change |= EcrireDonne(e.NomJeuneFille, kLongueurNom, l.ValProfNomJF);
  change |= EcrireDonne(e.Date, static_cast<double>(l.ValProfDateNaissance));
  change |= EcrireDonne(e.Adresse1, kLongueurAdresse, l.ValProfAdresse1);
  change |= EcrireDonne(e.Adresse2, kLongueurAdresse, l.ValProfAdresse2);
  change |= EcrireDonne(e.CodePostal, kLongueurCodePostal, l.ValProfCodePostal);
  if (DifferentDonne(Couper(l.ValProfVille, 30), e.Ville != 0 ? LibelleLieu(e.Ville) : std::string())) {
    SauverPositionLieux();
    if (ChercherOuCreerLieu(l.ValProfVille)) change |= Ecrire(e.Ville, XiNumeroCourant(TableLieux));
    RestaurerPositionLieux();
  }
  change |= EcrireDonne(e.TelFixe, kLongueurTelephone, l.ValProfTelFixe);
  change |= EcrireDonne(e.TelPortable, kLongueurTelephone, l.ValProfTelPortable);
  // The reader leaves the password empty unless the user administers the server profile.
  change |= EcrireDonne(e.MotDePasse, kLongueurMotDePasse, l.ValProfMotDePasse);
  if (change && XiAllerA(TableRessources, numero) && !ModifierRessource(r)) change = false;
  XiAllerA(TableRessources, numero);
  change |= AttacherFamille(kFamilleEnseignants, l.ValRessourceFamille, numero, creation);
  XiAllerA(TableRessources, numero);
  change |= ImporterMatieresEnseignant();
  if (!creation && change) ++Compteurs.NbEnseignantsModifies;
}

bool TImportLignes::ImporterMatieresEnseignant() {
  const TypeLigneImportee& l = LigneImportee;
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  const uint32_t enseignant = XiNumeroCourant(TableRessources);
  std::string libelles = l.ValProfMatiere, identifiants = l.ValProfIdentMatiere, codes = l.ValProfCodeMatiere;
  bool cree = false;
  Garde<SauverMatieres, RestaurerMatieres> garde;
  while (!libelles.empty() || !identifiants.empty()) {
    std::string libelle, ident, code;
    ElementSuivantListe(libelles, libelle);
    ElementSuivantListe(identifiants, ident);
    ElementSuivantListe(codes, code);
    if (libelle.empty() && ident.empty()) continue;
    bool trouvee = false;
    if (!ident.empty() && ChercherMatiereParIdentifiant(ident)) {
      trouvee = libelle.empty() ||
                (libelle == LibelleMatiereCourante() && (code.empty() || code == CodeMatiereCourante()));
      if (!trouvee) continue;
    } else if (!libelle.empty()) {
      trouvee = ChercherMatiereParCodeEtLibelle(code, libelle);
      if (!trouvee && CreerMatiere(code, libelle)) {
        if (!ident.empty()) ModifierIdentifiantMatiere(ident);
        MarquerMatiere(1);
        ++Compteurs.NbMatieresCreees;
        trouvee = true;
      }
    }
    if (!trouvee) continue;
    const uint32_t matiere = XiNumeroCourant(TableMatieres);
    if (!RelationMatiereRessourceExiste(matiere, enseignant) &&
        CreerRelationRessourceMatiere(enseignant, matiere, kGenreEnseignant))
      cree = true;
  }
  return cree;
}

// ---- groups and rooms

void TImportLignes::FinLigneGroupeOuSalle(uint8_t genre) {
  const TypeLigneImportee& l = LigneImportee;
  const std::string& ident = l.ValRessourceIdent;
  const std::string& nom = l.ValRessourceNom;
  const auto mettreAJour = [&] { genre == kGenreSalle ? MettreAJourSalle(false) : MettreAJourGroupe(false); };
  const auto regleNom = [&] {
    if (CompterRessourcesMemeNom(genre, nom) != 0 && ChercherRessourceExacte(genre, l.ValRessourceCode, nom, ""))
      mettreAJour();
    else
      CreerGroupeOuSalle(genre);
  };
  if (ident.empty()) return regleNom();
  if (!ChercherRessourceParIdentifiant(genre, ident)) {
    if (nom.empty()) return Ignorer();
    return regleNom();
  }
  if (!nom.empty() && nom != NomRessourceCourante() && !l.ValRessourceCode.empty() &&
      l.ValRessourceCode != CodeRessourceCourante())
    return Ignorer();
  mettreAJour();
}

void TImportLignes::CreerGroupeOuSalle(uint8_t genre) {
  const TypeLigneImportee& l = LigneImportee;
  if (!CreerRessource(genre, l.ValRessourceCode, l.ValRessourceNom, "", 0, true)) return;
  if (genre == kGenreSalle) {
    ++Compteurs.NbSallesCreees;
    MettreAJourSalle(true);
  } else {
    ++Compteurs.NbGroupesCrees;
    MettreAJourGroupe(true);
  }
}

void TImportLignes::MettreAJourGroupe(bool creation) {
  const TypeLigneImportee& l = LigneImportee;
  TypeRessource r = *TableRessources;
  bool change = false;
  if (creation) {
    change |= Ecrire(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= Ecrire(r.EffectifSaisi, l.ValRessourceEffectif);
  } else {
    change |= EcrireDonne(r.Code, kLongueurCode, l.ValRessourceCode);
    change |= EcrireDonne(r.Nom, kLongueurNom, l.ValRessourceNom);
    change |= EcrireDonne(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= EcrireDonne(r.EffectifSaisi, l.ValRessourceEffectif);
  }
  if (change && !ModifierRessource(r)) change = false;
  if (!creation && change) ++Compteurs.NbGroupesModifies;
}

void TImportLignes::MettreAJourSalle(bool creation) {
  TypeLigneImportee& l = LigneImportee;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  TypeRessource r = *TableRessources;
  bool change = false;
  if (creation) {
    change |= Ecrire(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= Ecrire(r.EffectifSaisi, l.ValRessourceEffectif);
    change |= Ecrire(r.Salle.NombreSalles, l.ValSalleNombre != 0 ? l.ValSalleNombre : 1);
  } else {
    change |= EcrireDonne(r.Code, kLongueurCode, l.ValRessourceCode);
    change |= EcrireDonne(r.Nom, kLongueurNom, l.ValRessourceNom);
    change |= EcrireDonne(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= EcrireDonne(r.EffectifSaisi, l.ValRessourceEffectif);
    change |= EcrireDonne(r.Salle.NombreSalles, l.ValSalleNombre);
  }
  // A new room takes the owner of the line (the user's own when the column was not read); an
  // existing one changes owner only from a column read.
  if (creation || proprietaireLu_) {
    ControlerProprietaire(l.ValSalleProprietaire);
    change |= Ecrire(r.Proprietaire, kLongueurProprietaire, l.ValSalleProprietaire);
  }
  if (change && !ModifierRessource(r)) change = false;
  XiAllerA(TableRessources, numero);
  change |= AttacherFamille(kFamilleSalles, l.ValRessourceFamille, numero, creation);
  XiAllerA(TableRessources, numero);
  if (!l.ValSalleSite.empty()) {
    TypeSite*& sites = SitesDeLaBase().TableSites();
    if (sites != nullptr) XiSauverPosition(sites);
    ChercherOuCreerSite(l.ValSalleSite);
    const uint32_t site = sites != nullptr ? XiNumeroCourant(sites) : 0;
    if (sites != nullptr) XiRestaurerPosition(sites);
    XiAllerA(TableRessources, numero);
    if (site != 0 && !SalleDansGroupeDeSalles() && TableRessources->Salle.Site != site) {
      TypeRessource s = *TableRessources;
      s.Salle.Site = site;
      if (ModifierRessource(s)) change = true;
    }
  }
  XiAllerA(TableRessources, numero);
  if (!l.ValSalleLibelleLong.empty() && LibelleLongSalleCourante() != Couper(l.ValSalleLibelleLong, kLongueurLibelleRessource)) {
    if (AffecterLibelleSalle(numero, l.ValSalleLibelleLong)) change = true;
    XiAllerA(TableRessources, numero);
  }
  if (!creation && change) ++Compteurs.NbSallesModifiees;
}

// ---- classes and their parts

bool TImportLignes::ChercherOuCreerPartition(const std::string& nom, uint32_t classe, bool creer) {
  const std::string n = Couper(nom, kLongueurNom);
  if (ChercherPartitionDeClasse(classe, n)) return true;
  if (!creer || !CreerPartition(n, classe)) return false;
  ++Compteurs.NbPartitionsCreees;
  return ChercherPartitionDeClasse(classe, n);
}

bool TImportLignes::ChercherOuCreerElementDiplome(uint8_t genre, const std::string& code, const std::string& nom,
                                                 uint32_t partition, bool creer, bool& existait) {
  existait = false;
  const uint32_t courant = XiNumeroCourant(TableRessources);
  // The index ignores case: the texts found must be the same.
  const uint32_t numero = partition != 0 ? static_cast<uint32_t>(NumeroDePartition(partition)) : 0;
  if (ChercherRessourceDansPartition(genre, code, nom, numero) &&
      NomRessourceCourante() == Couper(nom, kLongueurNom) && CodeRessourceCourante() == Couper(code, kLongueurCode)) {
    existait = true;
    return true;
  }
  XiAllerA(TableRessources, courant);
  if (!creer) return false;
  if (!CreerRessource(genre, code, nom, "", partition, true)) return false;
  if (genre == kGenreClasse) ++Compteurs.NbClassesCreees;
  else if (genre == kGenreTD) ++Compteurs.NbTDCrees;
  else ++Compteurs.NbOptionsCreees;
  return true;
}

bool TImportLignes::ChercherOuCreerDiplome(const std::string& code, const std::string& nom, bool creer, bool& existait) {
  existait = false;
  std::string classe, partition, partie, codeClasse, codePartition, codePartie;
  uint8_t genre = kGenreClasse, genreCode = kGenreClasse;
  DecouperNomPartie(nom, classe, partition, partie, genre);
  DecouperNomPartie(code, codeClasse, codePartition, codePartie, genreCode);
  if (RognerTexte(nom).empty() || classe.empty()) return false;
  if (genre != kGenreClasse && partie.empty()) return false;
  if (genre == kGenreTD && partition.empty()) return false;
  if (!ChercherOuCreerElementDiplome(kGenreClasse, codeClasse, classe, 0, creer, existait)) return false;
  if (genre == kGenreClasse) return true;
  const uint32_t numeroClasse = XiNumeroCourant(TableRessources);
  SauverPositionPartitions();
  const bool trouvee = genre == kGenreTD ? ChercherOuCreerPartition(partition, numeroClasse, creer)
                                         : ChercherPartitionOptions(numeroClasse);
  const uint32_t numeroPartition = trouvee ? XiNumeroCourant(TablePartitions) : 0;
  RestaurerPositionPartitions();
  if (!trouvee) return false;
  return ChercherOuCreerElementDiplome(genre, codePartie, partie, numeroPartition, creer, existait);
}

int32_t TImportLignes::CompterDiplomesMemeNom() {
  std::string classe, partition, partie;
  uint8_t genre = kGenreClasse;
  DecouperNomPartie(LigneImportee.ValRessourceNom, classe, partition, partie, genre);
  int32_t n = CompterRessourcesMemeNom(kGenreClasse, classe);
  if (!partie.empty()) n += CompterRessourcesMemeNom(kGenreTD, partie) + CompterRessourcesMemeNom(kGenreOption, partie);
  return n;
}

void TImportLignes::FinLigneDiplome() {
  const TypeLigneImportee& l = LigneImportee;
  const std::string& ident = l.ValRessourceIdent;
  std::string classe, partition, partie, codeClasse, codePartition, codePartie;
  uint8_t genre = kGenreClasse, genreCode = kGenreClasse;
  DecouperNomPartie(l.ValRessourceNom, classe, partition, partie, genre);
  DecouperNomPartie(l.ValRessourceCode, codeClasse, codePartition, codePartie, genreCode);
  const auto regleNom = [&] {
    if (CompterDiplomesMemeNom() == 0) return CreerDiplome();
    bool existait = false;
    if (ChercherOuCreerDiplome(l.ValRessourceCode, l.ValRessourceNom, false, existait)) return MettreAJourDiplome(false);
    CreerDiplome();
  };
  if (ident.empty()) return regleNom();
  bool tenu = false;
  for (uint8_t g = kGenreClasse; g <= kGenreOption && !tenu; ++g) tenu = ChercherRessourceParIdentifiant(g, ident);
  if (!tenu) {
    if (l.ValRessourceNom.empty()) return Ignorer();
    return regleNom();
  }
  if (!l.ValRessourceNom.empty()) {
    if (TableRessources->Genre == kGenreClasse) {
      if (l.ValRessourceNom != NomRessourceCourante() && !l.ValRessourceCode.empty() &&
          l.ValRessourceCode != CodeRessourceCourante())
        return Ignorer();
    } else if (!partie.empty() && partie != NomRessourceCourante() && !codePartie.empty() &&
               codePartie != CodeRessourceCourante()) {
      return Ignorer();
    }
  }
  MettreAJourDiplome(false);
}

void TImportLignes::CreerDiplome() {
  const TypeLigneImportee& l = LigneImportee;
  bool existait = false;
  if (!ChercherOuCreerDiplome(l.ValRessourceCode, l.ValRessourceNom, true, existait) || existait) return;
  MettreAJourDiplome(true);
}

namespace {

// The calendar of that name, else the one without name, else none (a record number).
uint32_t ChercherCalendrierDiplome(const std::string& nom) {
  if (TableCalendriers == nullptr) return 0;
  SauverPositionCalendriers();
  uint32_t numero = 0;
  if (ChercherCalendrierParNom(Couper(nom, kLongueurNomCalendrier)) || ChercherCalendrierParNom(std::string()))
    numero = XiNumeroCourant(TableCalendriers);
  RestaurerPositionCalendriers();
  return numero;
}

uint32_t ChercherCursusDiplome(const std::string& nom) {
  if (TableCursus == nullptr) return 0;
  SauverPositionCursus();
  const uint32_t numero = ChercherCursusParLibelle(Couper(nom, kLongueurLibelleCursus)) ? XiNumeroCourant(TableCursus) : 0;
  RestaurerPositionCursus();
  return numero;
}

}  // namespace

void TImportLignes::MettreAJourDiplome(bool creation) {
  const TypeLigneImportee& l = LigneImportee;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  const bool estClasse = TableRessources->Genre == kGenreClasse;
  std::string classe, partition, partie, codeClasse, codePartition, codePartie;
  uint8_t genre = TableRessources->Genre, genreCode = genre;
  DecouperNomPartie(l.ValRessourceNom, classe, partition, partie, genre);
  DecouperNomPartie(l.ValRessourceCode, codeClasse, codePartition, codePartie, genreCode);
  // A part named in another partition than its own: nothing is written.
  if (!creation && !estClasse && !partition.empty() && partition != LireNomPartition(static_cast<int32_t>(TableRessources->NumeroPartition)))
    return Ignorer();
  TypeRessource r = *TableRessources;
  bool change = false;
  if (creation) {
    change |= Ecrire(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= Ecrire(r.EffectifSaisi, l.ValRessourceEffectif);
    change |= Ecrire(r.MaxHeuresHebdo, l.ValRessourceMHH);
    change |= Ecrire(r.MaxHeuresJour, l.ValRessourceMHJ);
    change |= Ecrire(r.Classe.Calendrier, ChercherCalendrierDiplome(l.ValDiplomeCalendrier));
    change |= Ecrire(r.Classe.Cursus, l.ValDiplomeCursus.empty() ? 0u : ChercherCursusDiplome(l.ValDiplomeCursus));
  } else {
    change |= EcrireDonne(r.Code, kLongueurCode, estClasse ? l.ValRessourceCode : codePartie);
    change |= EcrireDonne(r.Nom, kLongueurNom, estClasse ? l.ValRessourceNom : partie);
    change |= EcrireDonne(r.Identifiant, kLongueurIdentifiant, l.ValRessourceIdent);
    change |= EcrireDonne(r.EffectifSaisi, l.ValRessourceEffectif);
    change |= EcrireDonne(r.MaxHeuresJour, l.ValRessourceMHJ);
    change |= EcrireDonne(r.MaxHeuresHebdo, l.ValRessourceMHH);
    if (!l.ValDiplomeCalendrier.empty() && l.ValDiplomeCalendrier != NomCalendrier(r.Classe.Calendrier))
      change |= Ecrire(r.Classe.Calendrier, ChercherCalendrierDiplome(l.ValDiplomeCalendrier));
    if (!l.ValDiplomeCursus.empty() && l.ValDiplomeCursus != LibelleCursus(r.Classe.Cursus))
      change |= Ecrire(r.Classe.Cursus, ChercherCursusDiplome(l.ValDiplomeCursus));
  }
  if (change && !ModifierRessource(r)) change = false;
  XiAllerA(TableRessources, numero);
  if (estClasse) change |= AttacherFamille(kFamilleClasses, l.ValRessourceFamille, numero, creation);
  XiAllerA(TableRessources, numero);
  if (!l.ValDiplomeLibelleLong.empty() &&
      LibelleLongClasseCourante() != Couper(l.ValDiplomeLibelleLong, kLongueurLibelleRessource)) {
    if (AffecterLibelleClasse(numero, l.ValDiplomeLibelleLong)) change = true;
    XiAllerA(TableRessources, numero);
  }
  if (creation || !change) return;
  if (estClasse) ++Compteurs.NbClassesModifiees;
  else ++Compteurs.NbPartiesModifiees;
}

}  // namespace velcor::echange
