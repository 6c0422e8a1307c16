#include "exchange/import/ImportLignes.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/ExtractionRessources.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/ParametresBase.h"
#include "data/base/TextesCourts.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Partitions.h"
#include "data/tables/Pays.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/TypologiesCours.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/LecteursChampsImport.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/Collation.h"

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

void SauverPositionPartitionsLigne() { SauverPositionPartitions(); }
bool RestaurerPositionPartitionsLigne() { return RestaurerPositionPartitions(); }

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
  if (apercu) {
    // A whole file previewed: its size tells the room of its cells.
    std::error_code ec;
    const uintmax_t octets = limite == 0 && composant->Source == 0 ? std::filesystem::file_size(composant->NomFichier(), ec) : 0;
    CreerCellulesImport(ec ? 0 : CellulesAttendues(octets));
  }
  donnee.PreparerColonnes(kSensImportation, nombreColonnes < 0 ? donnee.PositionMax(kSensImportation, 0) : nombreColonnes,
                          LireColonneNonImportee, 255);
  // The owner column of rooms is read on import by an administrator of the profile only.
  proprietaireLu_ = false;
  if (donnee.Numero == kDonneeSalles && !apercu && reseau::UtilisateurCourantAdministreProfilServeur())
    if (const TChampImportExport* c = ChampParNom(donnee, "ColSalleAcces"))
      proprietaireLu_ = EstPositionne(*c, kSensImportation, 0) &&
                        (nombreColonnes < 0 || Position(*c, kSensImportation, 0) <= nombreColonnes);
  const auto lue = [&](const char* nom) {
    const TChampImportExport* c = ChampParNom(donnee, nom);
    return c != nullptr && EstPositionne(*c, kSensImportation, 0) &&
           (nombreColonnes < 0 || Position(*c, kSensImportation, 0) <= nombreColonnes);
  };
  sexeLu_ = donnee.Numero == kDonneeEleves && lue("ColEleveSexe");
  redoublantLu_ = donnee.Numero == kDonneeEleves && lue("Redoublant");
  composant->ImporterFichier(limite);
  if (apercu) TerminerCellulesImport();
  return composant->CodeErreur;
}

// ---- the frame

void TImportLignes::DebutImport(TOrzFichierImportExport& composant) {
  Compteurs = TCompteursImport{};
  LigneCourante = 1;
  apercu_ = composant.EnApercu();
  if (apercu_) NombreColonnesImport = 0;
}

void ViderLigneRessource(TypeLigneImportee& l) {
  l.ValRessourceIdent.clear();
  l.ValRessourceCode.clear();
  l.ValRessourceNom.clear();
  l.ValRessourceFamille.clear();
  l.ValRessourceMHJ = l.ValRessourceMHH = l.ValRessourceEffectif = 0;
}

void ViderLigneEnseignant(TypeLigneImportee& l) {
  ViderLigneRessource(l);
  l.ValProfCivilite.clear();
  l.ValProfPrenom.clear();
  l.ValProfEmail.clear();
  l.ValProfNomJF.clear();
  l.ValProfAdresse1.clear();
  l.ValProfAdresse2.clear();
  l.ValProfCodePostal.clear();
  l.ValProfVille.clear();
  l.ValProfTelFixe.clear();
  l.ValProfTelPortable.clear();
  l.ValProfMatiere.clear();
  l.ValProfCodeMatiere.clear();
  l.ValProfIdentMatiere.clear();
  l.ValProfMotDePasse.clear();
  l.ValProfApport = 0;
  l.ValProfDateNaissance = 0;
}

void TImportLignes::DebutLigneRessource() {
  LigneRejetee = 0;
  ViderLigneRessource(LigneImportee);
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
    LigneRejetee = 0;
    ViderLigneEnseignant(LigneImportee);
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
    if (SurFinPasse) SurFinPasse(kDonneeDiplomes);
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

  c.Eleves.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    LigneRejetee = 0;
    TypeLigneImportee& l = LigneImportee;
    for (std::string* t : {&l.ValEleveNom, &l.ValEleveNomJF, &l.ValElevePrenom, &l.ValEleveDiplome, &l.ValEleveNoNational,
                           &l.ValEleveEMail, &l.ValEleveNationalite, &l.ValEleveLieuNaissance, &l.ValEleveCodeDiplome,
                           &l.ValEleveAdresse1, &l.ValEleveAdresse2, &l.ValEleveCodePostal, &l.ValEleveVille,
                           &l.ValEleveTelFixe, &l.ValEleveTelPortable, &l.ValEleveCursus, &l.ValEleveFamille,
                           &l.ValEleveModaliteAdmission, &l.ValEleveIdent, &l.ValEleveIdentDiplome})
      t->clear();
    l.ValEleveDateNaissance = 0;
    l.ValEleveSexe = "M";
    l.ValEleveRedoublant = "N";
  };
  c.Eleves.SurFinDeLigne = [this](TOrzFichierImportExport& composant, platform::TStream* flux) {
    const TypeLigneImportee& l = LigneImportee;
    if (l.ValEleveNom.empty() && l.ValEleveIdent.empty()) Rejeter("EcrImportErreurLigneIgnoreeEleveIdentVide");
    if (Appliquer(composant, flux, false)) FinLigneEleve();
  };
  c.Eleves.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    if (SurFinPasse) SurFinPasse(kDonneeEleves);
    Rapport(kDonneeEleves,
            {{n.NbElevesCrees, "EcrImportFormatMessageFinElevesS", "EcrImportFormatMessageFinElevesP",
              "EcrImportAucunEleve"},
             {n.NbElevesModifies, "EcrImportFormatMessageFinElevesModS", "EcrImportFormatMessageFinElevesModP",
              "EcrImportAucunEleveMAJ"},
             {n.NbPaysCrees, "EcrImportPaysS", "EcrImportPaysS", ""},
             {n.NbLieuxCrees, "EcrImportLieuxS", "EcrImportLieuxP", ""},
             {n.NbClassesCreees, "EcrImportClassesS", "EcrImportClassesP", ""},
             {n.NbTDCrees, "EcrImportTDsS", "EcrImportTDsP", ""},
             {n.NbOptionsCreees, "EcrImportOptionsS", "EcrImportOptionsP", ""},
             {n.NbModalitesCreees, "EcrImportModaliteAdmissionS", "EcrImportModaliteAdmissionP", ""},
             {n.NbFamillesCreees, "EcrImportFamillesS", "EcrImportFamillesP", ""},
             {n.NbSousFamillesCreees, "EcrImportSousFamillesS", "EcrImportSousFamillesP", ""}});
  };

  c.LiensParties.SurDebutImport = [this](TOrzFichierImportExport& composant, platform::TStream*) {
    DebutImport(composant);
    ClassesRencontrees.clear();
    liensEffaces_ = false;
  };
  c.LiensParties.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    LigneRejetee = 0;
    TypeLigneImportee& l = LigneImportee;
    for (std::string* t : {&l.ValRessourceNom, &l.ValRessourceCode, &l.ValLienNomPartition1, &l.ValLienCodePartie1,
                           &l.ValLienNomPartie1, &l.ValLienNomPartition2, &l.ValLienCodePartie2, &l.ValLienNomPartie2,
                           &l.ValLienIdentDiplome, &l.ValLienIdentPartie1, &l.ValLienIdentPartie2})
      t->clear();
  };
  c.LiensParties.SurFinDeLigne = [this](TOrzFichierImportExport& composant, platform::TStream* flux) {
    const TypeLigneImportee& l = LigneImportee;
    if (l.ValRessourceNom.empty() && l.ValLienIdentDiplome.empty() &&
        (l.ValLienIdentPartie1.empty() || l.ValLienIdentPartie2.empty()))
      Rejeter("EcrImportNomClasseVide");
    if (l.ValLienNomPartie1.empty() && l.ValLienIdentPartie1.empty()) Rejeter("EcrImportNomPartie1Vide");
    if (l.ValLienNomPartie2.empty() && l.ValLienIdentPartie2.empty()) Rejeter("EcrImportNomPartie2Vide");
    const uint8_t mode = dynamic_cast<TOrzFichierImport&>(composant).Mode;
    if (Appliquer(composant, flux, true)) FinLigneLien(mode);
  };
  c.LiensParties.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    ClassesRencontrees.clear();
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeLiensParties,
            {{n.NbLiensCrees, "EcrImportFormatMessageFinLiensPartiesS", "EcrImportFormatMessageFinLiensPartiesP",
              "EcrImportAucunLienPartie"},
             {0, "", "", "EcrImportAucuneDonneeMAJ"},
             {n.NbClassesCreees, "EcrImportClassesS", "EcrImportClassesP", ""},
             {n.NbPartitionsCreees, "EcrImportPartitionsS", "EcrImportPartitionsP", ""},
             {n.NbOptionsCreees, "EcrImportOptionsS", "EcrImportOptionsP", ""},
             {n.NbTDCrees, "EcrImportTDsS", "EcrImportTDsP", ""}});
  };

  c.Cours.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    LigneRejetee = 0;
    TypeLigneImportee& l = LigneImportee;
    l.ValCoursDuree = DureeTypologieParDefaut();
    for (std::string* t : {&l.ValCoursDomaine, &l.ValCoursPeriodeCalendrier, &l.ValCoursTypologie, &l.ValMatiereCode,
                           &l.ValMatiereLibelle, &l.ValCoursCodeDiplome, &l.ValCoursCodeSalle, &l.ValCoursCodeProf,
                           &l.ValCoursNomProf, &l.ValCoursPrenomProf, &l.ValCoursDiplome, &l.ValCoursSalle, &l.ValCoursMemo,
                           &l.ValCoursSite, &l.ValCoursIdentMatiere, &l.ValCoursIdentProf, &l.ValCoursIdentDiplome,
                           &l.ValCoursIdentSalle})
      t->clear();
    l.ValCoursPonderation = l.ValCoursPonderationT2 = 36000;
    l.ValCoursProprietaire = reseau::CodeUtilisateurConnecte;
    l.ValCoursNbSeances = 0;
    l.ValCoursEffectif = 0;
  };
  c.Cours.SurFinDeLigne = [this](TOrzFichierImportExport& composant, platform::TStream* flux) {
    const TypeLigneImportee& l = LigneImportee;
    if (l.ValMatiereLibelle.empty() && l.ValCoursIdentMatiere.empty()) Rejeter("EcrImportErreurLigneIgnoreeMatiereOuIdentVide");
    if (l.ValCoursNomProf.empty() && l.ValCoursDiplome.empty() && l.ValCoursSalle.empty() && l.ValCoursIdentProf.empty() &&
        l.ValCoursIdentDiplome.empty() && l.ValCoursIdentSalle.empty())
      Rejeter("EcrImportErreurLigneIgnoreePasDeRessource");
    if (Appliquer(composant, flux, true)) FinLigneCours();
  };
  c.Cours.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeCours,
            {{n.NbCoursCrees, "EcrImportFormatMessageFinCoursS", "EcrImportFormatMessageFinCoursP", "EcrImportAucunCours"},
             {0, "", "", "EcrImportAucuneDonneeMAJ"},
             {n.NbMatieresCreees, "EcrImportMatieresS", "EcrImportMatieresP", ""},
             {n.NbEnseignantsCrees, "EcrImportProfesseursS", "EcrImportProfesseursP", ""},
             {n.NbClassesCreees, "EcrImportClassesS", "EcrImportClassesP", ""},
             {n.NbOptionsCreees, "EcrImportOptionsS", "EcrImportOptionsP", ""},
             {n.NbTDCrees, "EcrImportTDsS", "EcrImportTDsP", ""},
             {n.NbPartitionsCreees, "EcrImportPartitionsS", "EcrImportPartitionsP", ""},
             {n.NbSallesCreees, "EcrImportSallesS", "EcrImportSallesP", ""},
             {n.NbTypologiesCreees, "EcrImportTypologiesS", "EcrImportTypologiesP", ""},
             {n.NbPonderationsCreees, "EcrImportPonderationsS", "EcrImportPonderationsP", ""}});
  };

  c.Cursus.SurDebutDeLigne = [this](TOrzFichierImportExport&, platform::TStream*) {
    LigneRejetee = 0;
    TypeLigneImportee& l = LigneImportee;
    for (std::string* t : {&l.ValMatiereCode, &l.ValMatiereLibelle, &l.ValMatiereIdent, &l.ValModuleCodeCursus,
                           &l.ValModuleNomCursus, &l.ValModuleCode, &l.ValModuleNom, &l.ValModuleType})
      t->clear();
    l.ValModuleDuree = 0;
  };
  c.Cursus.SurFinDeLigne = [this](TOrzFichierImportExport& composant, platform::TStream* flux) {
    // Without a module nor a curriculum (cases 6 and 7), there is nothing to attach.
    const TypeLigneImportee& l = LigneImportee;
    if (l.ValModuleNom.empty() && l.ValModuleNomCursus.empty()) Rejeter("EcrImportErreurLigneIgnoreeImportCursus");
    if (Appliquer(composant, flux, true)) FinLigneCursus();
  };
  c.Cursus.SurFinImport = [this](TOrzFichierImportExport&, platform::TStream*) {
    const TCompteursImport& n = Compteurs;
    Rapport(kDonneeModules,
            {{n.NbModulesCrees, "EcrImportFormatMessageFinCursusS", "EcrImportFormatMessageFinCursusP", "EcrImportAucunCursus"},
             {static_cast<int32_t>(n.ModulesMisAJour.size()), "EcrImportFormatMessageFinCursusModS",
              "EcrImportFormatMessageFinCursusModP", "EcrImportAucunModuleMAJ"},
             {n.NbMatieresCreees, "EcrImportMatieresS", "EcrImportMatieresP", ""},
             {n.NbTypologiesCreees, "EcrImportTypologiesS", "EcrImportTypologiesP", ""}});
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

// ---- courses

namespace {

// The typology of that name as its index finds it (without case, as two typologies cannot differ by
// case only), made current; 0 when there is none.
uint32_t TypologieDeNom(const std::string& nom) {
  if (TableTypologiesCours == nullptr) return 0;
  EcrireChaineCourte(TableTypologiesCours->Nom, kLongueurNomTypologie, nom);
  XiChercher(TableTypologiesCours, kIndexNomTypologie);
  return StatutXi == XiTrouve ? XiNumeroCourant(TableTypologiesCours) : 0;
}

}  // namespace

bool TImportLignes::ChercherOuCreerMatiereLigne(const std::string& identifiant) {
  const TypeLigneImportee& l = LigneImportee;
  const std::string& libelle = l.ValMatiereLibelle;
  const std::string& code = l.ValMatiereCode;
  if (!identifiant.empty() && ChercherMatiereParIdentifiant(identifiant)) {
    if (libelle.empty()) return true;
    if (libelle != LibelleMatiereCourante() || (!code.empty() && code != CodeMatiereCourante())) {
      Ignorer();
      return false;
    }
    return true;
  }
  // An identifier nobody holds and no label: nothing to create, and the line is counted.
  if (libelle.empty()) {
    Ignorer();
    return false;
  }
  if (ChercherMatiereParCodeEtLibelle(code, libelle)) return true;
  if (!CreerMatiere(code, libelle)) return false;
  ++Compteurs.NbMatieresCreees;
  return true;
}

TypeDomaineHebdomadaire TImportLignes::SemainesDuCours(const TypeDomaineHebdomadaire& modifiables) {
  TypeLigneImportee& l = LigneImportee;
  TypeDomaineHebdomadaire w = modifiables;
  if (!l.ValCoursPeriodeCalendrier.empty()) {
    const std::string t = RognerTexte(l.ValCoursPeriodeCalendrier);
    const size_t fin = t.find('>');
    TypeDomaineHebdomadaire periode;
    if (fin != std::string::npos) {
      const std::string calendrier = RognerTexte(t.substr(1, fin - 1)), nom = RognerTexte(t.substr(fin + 1));
      if (!calendrier.empty() && !nom.empty() && PeriodeDeCalendrierParNoms(nom, calendrier, periode)) w = periode;
    }
  } else if (!l.ValCoursDomaine.empty()) {
    const TypeDomaineHebdomadaire lues = TMethodesDomaine::DepuisTexteCalendaire(
        "[" + l.ValCoursDomaine + "]", SemainesCalendairesUtilisateur(), ParametresDeLaBase().PremiereDate());
    if (!lues.EstVide()) w = lues;
  }
  if (l.ValCoursNbSeances == 0) l.ValCoursNbSeances = TMethodesDomaine::NombreSemaines(w);
  return w;
}

uint32_t TImportLignes::ChercherOuCreerTypologieCours() {
  const std::string& texte = LigneImportee.ValCoursTypologie;
  if (texte.empty() || TableTypologiesCours == nullptr) return 0;
  const std::string nom = platform::ComparerTexteSansCasse(texte, TexteTypologieParDefaut()) == 0
                              ? std::string("Cours")
                              : Couper(texte, kLongueurNomTypologie);
  if (const uint32_t n = TypologieDeNom(nom)) return n;
  if (!CreerTypologieCours(Couper(texte, kLongueurNomTypologie), StructureTypologieParDefaut())) return 0;
  ++Compteurs.NbTypologiesCreees;
  return XiNumeroCourant(TableTypologiesCours);
}

uint32_t TImportLignes::ChercherOuCreerPonderation(int32_t valeur) {
  if (TablePonderations == nullptr || valeur <= 0) return 0;
  const uint32_t v = static_cast<uint32_t>(valeur);
  TablePonderations->Valeur = v;
  XiChercher(TablePonderations, kIndexValeurPonderation);
  if (StatutXi == XiTrouve) return XiNumeroCourant(TablePonderations);
  if (!CreerPonderation(v)) return 0;
  ++Compteurs.NbPonderationsCreees;
  return XiNumeroCourant(TablePonderations);
}

void TImportLignes::FinLigneCours() {
  TypeLigneImportee& l = LigneImportee;
  Garde<SauverMatieres, RestaurerMatieres> matieres;
  // The weeks a course command applies to: those the main window considers, less the locked ones.
  const TypeDomaineHebdomadaire avant = SemainesConsiderees;
  const TypeDomaineHebdomadaire verrouillees = ParametresDeLaBase().DomaineVerrouillage();
  const TypeDomaineHebdomadaire modifiables = avant - verrouillees;
  if (!ChercherOuCreerMatiereLigne(l.ValCoursIdentMatiere)) return;
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  const TypeDomaineHebdomadaire w = SemainesDuCours(modifiables);
  if (w.EstVide()) return;
  const int32_t semaines = TMethodesDomaine::NombreSemaines(w);
  if (!CreerCours(matiere, static_cast<uint32_t>(l.ValCoursDuree), static_cast<uint32_t>(l.ValCoursNbSeances), w, w,
                  l.ValCoursNbSeances != semaines))
    return;
  ++Compteurs.NbCoursCrees;
  const uint32_t cours = XiNumeroCourant(TableCours);
  CalculerDansPeriodeCoursCourant();
  SemainesConsiderees = (w | modifiables) - verrouillees;
  const auto remettre = [&] { XiAllerA(TableCours, cours); };
  if (TMethodesDomaine::NombreSemaines(TableCours->DomaineSemaines) < l.ValCoursNbSeances) {
    ModifierStatutPlaceCoursCourant(1);
    remettre();
    ModifierMobiliteCoursCourant(2);
    remettre();
  }
  if (const uint32_t typologie = ChercherOuCreerTypologieCours()) {
    remettre();
    ModifierTypologieCoursCourant(typologie);
    remettre();
  }
  if (const uint32_t ponderation = ChercherOuCreerPonderation(l.ValCoursPonderation)) {
    remettre();
    ModifierPonderationCoursCourant(ponderation);
  }
  if (const uint32_t ponderation = ChercherOuCreerPonderation(l.ValCoursPonderationT2)) {
    remettre();
    ModifierPonderationT2CoursCourant(ponderation);
  }
  remettre();
  ControlerProprietaire(l.ValCoursProprietaire);
  ModifierProtectionCoursCourant(TableCours->NiveauProtection, l.ValCoursProprietaire);
  std::set<uint32_t> ressources;
  SauverPositionRessources();
  bool resulte = LireListeRessources(kGenreEnseignant, ressources, true);
  resulte |= LireListeRessources(kGenreClasse, ressources, true);
  resulte |= LireListeRessources(kGenreSalle, ressources, true);
  if (resulte)
    for (uint32_t r : ressources) AjouterRessourceAuCours(cours, r, w);
  RestaurerPositionRessources();
  remettre();
  if (!l.ValCoursMemo.empty()) {
    ModifierMemoCoursCourant(l.ValCoursMemo);
    remettre();
  }
  if (l.ValCoursEffectif != 0) {
    ModifierEffectifCoursCourant(l.ValCoursEffectif);
    remettre();
  }
  if (!l.ValCoursSite.empty()) {
    TypeSite*& sites = SitesDeLaBase().TableSites();
    ChercherOuCreerSite(l.ValCoursSite);
    const uint32_t site = sites != nullptr ? XiNumeroCourant(sites) : 0;
    remettre();
    if (site != 0) ModifierSiteCoursCourant(site);
  }
  SemainesConsiderees = avant;
}

// ---- curricula and modules

namespace {

// The record of that table (curricula or modules) with exactly that label and code, else 0.
uint32_t CursusOuModuleExact(TypeCursus* table, const std::string& libelle, const std::string& code) {
  if (table == nullptr) return 0;
  const std::string l = Couper(libelle, kLongueurLibelleCursus), c = Couper(code, kLongueurCodeCursus);
  for (uint32_t n = 1; n <= XiPlusHautNumero(table); ++n) {
    const auto* r = static_cast<const TypeCursus*>(XiEnregistrement(table, n));
    if (r != nullptr && LireChaineCourte(r->Libelle, kLongueurLibelleCursus) == l &&
        LireChaineCourte(r->Code, kLongueurCodeCursus) == c)
      return n;
  }
  return 0;
}

}  // namespace

uint32_t TImportLignes::ChercherOuCreerModule() {
  const TypeLigneImportee& l = LigneImportee;
  if (const uint32_t n = CursusOuModuleExact(TableModules, l.ValModuleNom, l.ValModuleCode)) return n;
  if (!CreerModuleAvecCode(l.ValModuleNom, l.ValModuleCode)) return 0;
  ++Compteurs.NbModulesCrees;
  return XiNumeroCourant(TableModules);
}

uint32_t TImportLignes::ChercherOuCreerCursus() {
  const TypeLigneImportee& l = LigneImportee;
  if (const uint32_t n = CursusOuModuleExact(TableCursus, l.ValModuleNomCursus, l.ValModuleCodeCursus)) return n;
  if (!CreerCursus(l.ValModuleNomCursus, l.ValModuleCodeCursus)) return 0;
  ++Compteurs.NbCursusCrees;
  return XiNumeroCourant(TableCursus);
}

uint32_t TImportLignes::ChercherOuCreerTypologieModule() {
  const std::string& type = LigneImportee.ValModuleType;
  if (type.empty() || TableTypologiesCours == nullptr) return 0;
  // A translated built-in name, in any case, stands for the stored one.
  std::string nom = Couper(type, kLongueurNomTypologie);
  const struct {
    const char* cle;
    const char* stocke;
  } noms[] = {{"SupAffTypologieCoursParDefaut", "Cours"}, {"SupTypologieCoursTD", "TD"},
              {"SupTypologieCoursTP", "TP"}, {"SupTypologieCoursOption", "Option"}};
  for (const auto& n : noms)
    if (platform::ComparerTexteSansCasse(type, TraduireCle(n.cle)) == 0) nom = n.stocke;
  if (const uint32_t n = TypologieDeNom(nom)) return TableTypologiesCours->Structure != 0 ? n : 0;
  if (!CreerTypologieCours(Couper(type, kLongueurNomTypologie), 1)) return 0;
  ++Compteurs.NbTypologiesCreees;
  return XiNumeroCourant(TableTypologiesCours);
}

void TImportLignes::ImporterModuleDansCursus() {
  SauverPositionCursus();
  SauverPositionModules();
  const uint32_t module = ChercherOuCreerModule();
  const uint32_t cursus = module != 0 ? ChercherOuCreerCursus() : 0;
  if (cursus != 0) {
    SauverPositionRelationsCursusModules();
    const bool deja = ChercherRelationCursusModule(cursus, module);
    RestaurerPositionRelationsCursusModules();
    if (!deja && LierModuleAuCursus(cursus, module)) Compteurs.CursusMisAJour.insert(cursus);
  }
  RestaurerPositionModules();
  RestaurerPositionCursus();
}

void TImportLignes::ImporterApport(uint8_t genre) {
  const TypeLigneImportee& l = LigneImportee;
  Garde<SauverMatieres, RestaurerMatieres> matieres;
  SauverPositionCursus();
  SauverPositionModules();
  uint32_t element = 0, typologie = 0;
  if (ChercherOuCreerMatiereLigne(l.ValMatiereIdent)) {
    const uint32_t matiere = XiNumeroCourant(TableMatieres);
    element = genre == kGenreApportCursus ? ChercherOuCreerCursus() : ChercherOuCreerModule();
    if (element != 0) typologie = ChercherOuCreerTypologieModule();
    if (typologie != 0) {
      // The same contribution already there with those hours: nothing to send.
      SauverPositionApportsMatieres();
      const bool meme = ChercherApportMatiere(genre, element, matiere, typologie) &&
                        TableApportsMatieres->Heures == l.ValModuleDuree;
      RestaurerPositionApportsMatieres();
      if (!meme && AjouterApportMatiere(l.ValModuleDuree, matiere, element, genre, typologie))
        (genre == kGenreApportCursus ? Compteurs.CursusMisAJour : Compteurs.ModulesMisAJour).insert(element);
    }
  }
  RestaurerPositionModules();
  RestaurerPositionCursus();
}

void TImportLignes::FinLigneCursus() {
  const TypeLigneImportee& l = LigneImportee;
  const bool module = !l.ValModuleNom.empty(), cursus = !l.ValModuleNomCursus.empty();
  const bool apport = (!l.ValMatiereLibelle.empty() || !l.ValMatiereIdent.empty()) && !l.ValModuleType.empty();
  if (module && cursus) {
    ImporterModuleDansCursus();
    if (apport) ImporterApport(kGenreApportModule);
  } else if (cursus && apport) {
    ImporterApport(kGenreApportCursus);
  } else if (module && apport) {
    ImporterApport(kGenreApportModule);
  } else if (cursus) {
    SauverPositionCursus();
    ChercherOuCreerCursus();
    RestaurerPositionCursus();
  } else if (module) {
    SauverPositionModules();
    ChercherOuCreerModule();
    RestaurerPositionModules();
  }
}

// ---- links between parts

namespace {

// The links of the class's parts of a partition with other parts (their links with classes kept).
bool AjouterPartieLiee(void* liees) {
  const uint8_t genre = TableRessources->Genre;
  if (genre == kGenreTD || genre == kGenreOption) static_cast<std::vector<uint32_t>*>(liees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}
bool AjouterTD(void* parties) {
  static_cast<std::vector<uint32_t>*>(parties)->push_back(XiNumeroCourant(TableRessources));
  return false;
}
void SupprimerLiensPartiesDeClasse(uint32_t classe) {
  std::vector<uint32_t> parties;
  SauverPositionRessources();
  ParcourirTDDeLaClasse(classe, AjouterTD, &parties);
  for (uint32_t partie : parties) {
    std::vector<uint32_t> liees;
    ParcourirRessourcesLiees(partie, AjouterPartieLiee, &liees, false, false);
    for (uint32_t autre : liees) SupprimerLienParties(partie, autre, true);
  }
  RestaurerPositionRessources();
}
bool AjouterClasse(void* classes) {
  static_cast<std::vector<uint32_t>*>(classes)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

}  // namespace

void TImportLignes::NoterClasseRencontree(uint8_t mode, uint32_t classe) {
  if (mode != 1 || classe == 0 || !ClassesRencontrees.insert(classe).second) return;
  SupprimerLiensPartiesDeClasse(classe);
}

uint32_t TImportLignes::ChercherOuCreerClasseLien() {
  const TypeLigneImportee& l = LigneImportee;
  if (!l.ValLienIdentDiplome.empty() && ChercherRessourceParIdentifiant(kGenreClasse, l.ValLienIdentDiplome)) {
    if (!l.ValRessourceNom.empty() && l.ValRessourceNom != NomRessourceCourante()) return 0;
    return XiNumeroCourant(TableRessources);
  }
  if (l.ValRessourceNom.empty()) return 0;
  if (ChercherRessourceExacte(kGenreClasse, l.ValRessourceCode, l.ValRessourceNom, "")) return XiNumeroCourant(TableRessources);
  if (!CreerRessource(kGenreClasse, l.ValRessourceCode, l.ValRessourceNom, "", 0, true)) return 0;
  const uint32_t classe = XiNumeroCourant(TableRessources);
  if (!l.ValLienIdentDiplome.empty()) ModifierIdentifiantRessource(l.ValLienIdentDiplome);
  XiAllerA(TableRessources, classe);
  AjouterRessourceAExtraction(1);
  ++Compteurs.NbClassesCreees;
  return classe;
}

uint32_t TImportLignes::ChercherOuCreerPartieLien(uint32_t classe, const std::string& partition, const std::string& code,
                                                 const std::string& nom, const std::string& identifiant) {
  // An empty partition name designates the class's partition without name, of options.
  SauverPositionPartitions();
  const bool trouvee = ChercherOuCreerPartition(partition, classe, true);
  const uint32_t numeroPartition = trouvee ? XiNumeroCourant(TablePartitions) : 0;
  RestaurerPositionPartitions();
  if (!trouvee || nom.empty()) return 0;
  const uint8_t genre = partition.empty() ? kGenreOption : kGenreTD;
  const uint32_t numero = static_cast<uint32_t>(NumeroDePartition(numeroPartition));
  if (ChercherRessourceDansPartition(genre, code, nom, numero) && NomRessourceCourante() == Couper(nom, kLongueurNom) &&
      CodeRessourceCourante() == Couper(code, kLongueurCode))
    return XiNumeroCourant(TableRessources);
  // A part made by the links import is linked with nothing else.
  if (!CreerRessource(genre, code, nom, "", numeroPartition, false)) return 0;
  const uint32_t partie = XiNumeroCourant(TableRessources);
  if (!identifiant.empty()) ModifierIdentifiantRessource(identifiant);
  XiAllerA(TableRessources, partie);
  AjouterRessourceAExtraction(1);
  ++(genre == kGenreTD ? Compteurs.NbTDCrees : Compteurs.NbOptionsCreees);
  return partie;
}

void TImportLignes::FinLigneLien(uint8_t mode) {
  const TypeLigneImportee& l = LigneImportee;
  if (mode == 2 && !liensEffaces_) {
    liensEffaces_ = true;
    std::vector<uint32_t> classes;
    SauverPositionRessources();
    ParcourirRessourcesDuGenre(kGenreClasse, AjouterClasse, &classes);
    RestaurerPositionRessources();
    for (uint32_t classe : classes) SupprimerLiensPartiesDeClasse(classe);
  }
  SauverPositionRessources();
  const auto classeDe = [](uint32_t partie) {
    return GenreDeLaRessource(partie) == kGenreClasse ? partie : RessourceDeRattachementDe(partie);
  };
  // A part by its identifier: false when the line is to be ignored.
  const auto parIdentifiant = [&](const std::string& identifiant, const std::string& nom, uint32_t& partie) {
    if (identifiant.empty()) return true;
    for (uint8_t g = kGenreClasse; g <= kGenreOption && partie == 0; ++g)
      if (ChercherRessourceParIdentifiant(g, identifiant)) partie = XiNumeroCourant(TableRessources);
    if (partie == 0) return true;
    if (!nom.empty() && nom != NomRessourceCourante()) return false;
    NoterClasseRencontree(mode, classeDe(partie));
    return true;
  };
  uint32_t p1 = 0, p2 = 0;
  bool ignoree = !parIdentifiant(l.ValLienIdentPartie1, l.ValLienNomPartie1, p1) ||
                 !parIdentifiant(l.ValLienIdentPartie2, l.ValLienNomPartie2, p2);
  if (!ignoree && (p1 == 0 || p2 == 0)) {
    const uint32_t classe = ChercherOuCreerClasseLien();
    if (classe == 0) {
      ignoree = true;
    } else {
      NoterClasseRencontree(mode, classe);
      if (p1 == 0)
        p1 = ChercherOuCreerPartieLien(classe, l.ValLienNomPartition1, l.ValLienCodePartie1, l.ValLienNomPartie1,
                                       l.ValLienIdentPartie1);
      if (p1 != 0 && p2 == 0 && !l.ValLienNomPartie2.empty())
        p2 = ChercherOuCreerPartieLien(classe, l.ValLienNomPartition2, l.ValLienCodePartie2, l.ValLienNomPartie2,
                                       l.ValLienIdentPartie2);
      ignoree = p1 == 0 || p2 == 0;
    }
  }
  if (ignoree) {
    Ignorer();
  } else if (classeDe(p1) == classeDe(p2) && !PartiesLiees(p1, p2) && CreerLienParties(p1, p2, false)) {
    ++Compteurs.NbLiensCrees;
  }
  RestaurerPositionRessources();
}

// ---- lists of resources

bool TImportLignes::ChercherOuCreerRessourceListe(uint8_t genre, const std::string& identifiant, const std::string& nom,
                                                 std::set<uint32_t>* ensemble, uint32_t partition,
                                                 const std::string& prenom, const std::string& code) {
  const auto reussi = [&] {
    if (ensemble != nullptr) ensemble->insert(XiNumeroCourant(TableRessources));
    return true;
  };
  const uint32_t numeroPartition = partition != 0 ? static_cast<uint32_t>(NumeroDePartition(partition)) : 0;
  // Exactly that code, name, first name and partition.
  const auto exacte = [&] {
    if (partition == 0) return ChercherRessourceExacte(genre, code, nom, prenom);
    const uint32_t courant = XiNumeroCourant(TableRessources);
    if (ChercherRessourceDansPartition(genre, code, nom, numeroPartition) &&
        NomRessourceCourante() == Couper(nom, kLongueurNom) && CodeRessourceCourante() == Couper(code, kLongueurCode))
      return true;
    XiAllerA(TableRessources, courant);
    return false;
  };
  if (!identifiant.empty()) {
    if (ChercherRessourceParIdentifiant(genre, identifiant)) {
      if (nom.empty()) return reussi();
      if (nom != NomRessourceCourante() || (!code.empty() && code != CodeRessourceCourante())) return false;
      return reussi();
    }
    if (nom.empty()) return false;
  }
  if (nom.empty()) return false;
  if (exacte()) return reussi();
  if (!CreerRessource(genre, code, nom, prenom, partition, true)) return false;
  if (!identifiant.empty() && IdentifiantLibreDansClasses(identifiant)) {
    TypeRessource r = *TableRessources;
    if (Ecrire(r.Identifiant, kLongueurIdentifiant, identifiant)) ModifierRessource(r);
  }
  // The new resource joins the main window's extraction (the server's answer does it too: twice is once).
  AjouterRessourceAExtraction(1);
  switch (genre) {
    case kGenreEnseignant: ++Compteurs.NbEnseignantsCrees; break;
    case kGenreClasse: ++Compteurs.NbClassesCreees; break;
    case kGenreTD: ++Compteurs.NbTDCrees; break;
    case kGenreOption: ++Compteurs.NbOptionsCreees; break;
    case kGenreSalle: ++Compteurs.NbSallesCreees; break;
    default: break;
  }
  return reussi();
}

bool TImportLignes::LireListeRessources(uint8_t genre, std::set<uint32_t>& ensemble, bool cours) {
  const TypeLigneImportee& l = LigneImportee;
  std::string noms, prenoms, codes, identifiants;
  switch (genre) {
    case kGenreEnseignant:
      noms = l.ValCoursNomProf, prenoms = l.ValCoursPrenomProf, codes = l.ValCoursCodeProf, identifiants = l.ValCoursIdentProf;
      break;
    case kGenreSalle:
      noms = l.ValCoursSalle, codes = l.ValCoursCodeSalle, identifiants = l.ValCoursIdentSalle;
      break;
    default:
      if (cours)
        noms = l.ValCoursDiplome, codes = l.ValCoursCodeDiplome, identifiants = l.ValCoursIdentDiplome;
      else
        noms = l.ValEleveDiplome, codes = l.ValEleveCodeDiplome, identifiants = l.ValEleveIdentDiplome;
      break;
  }
  bool resulte = false;
  Garde<SauverPositionPartitionsLigne, RestaurerPositionPartitionsLigne> garde;
  while (!noms.empty() || !identifiants.empty()) {
    std::string n, f, c, i;
    ElementSuivantListe(noms, n);
    ElementSuivantListe(prenoms, f);
    ElementSuivantListe(codes, c);
    ElementSuivantListe(identifiants, i);
    if (n.empty() && i.empty()) continue;
    bool ok = false;
    if (genre != kGenreClasse) {
      ok = ChercherOuCreerRessourceListe(genre, i, n, &ensemble, 0, f, c);
    } else {
      std::string classe, partition, partie, codeClasse, codePartition, codePartie;
      uint8_t k = kGenreClasse;
      DecouperNomPartie(n, classe, partition, partie, k);
      DecouperNomPartie(c, codeClasse, codePartition, codePartie, k);
      if (n.empty() && c.empty()) {
        for (uint8_t g = kGenreClasse; g <= kGenreOption && !ok; ++g)
          ok = ChercherOuCreerRessourceListe(g, i, "", &ensemble, 0, "", "");
      } else if (k == kGenreClasse) {
        if (!classe.empty() || !i.empty()) ok = ChercherOuCreerRessourceListe(kGenreClasse, i, classe, &ensemble, 0, "", codeClasse);
      } else if (!i.empty() && partie.empty()) {
        ok = ChercherOuCreerRessourceListe(k, i, "", &ensemble, 0, "", "");
      } else if (!classe.empty() && !partie.empty() && (k == kGenreOption || !partition.empty())) {
        if (ChercherOuCreerRessourceListe(kGenreClasse, "", classe, nullptr, 0, "", codeClasse)) {
          const uint32_t numeroClasse = XiNumeroCourant(TableRessources);
          const bool trouvee = k == kGenreTD ? ChercherOuCreerPartition(partition, numeroClasse, true)
                                             : ChercherPartitionOptions(numeroClasse);
          if (trouvee)
            ok = ChercherOuCreerRessourceListe(k, i, partie, &ensemble, XiNumeroCourant(TablePartitions), "", codePartie);
        }
      }
    }
    // Every element that results counts, not only the last.
    resulte |= ok;
  }
  return resulte;
}

// ---- students

void TImportLignes::FinLigneEleve() {
  const TypeLigneImportee& l = LigneImportee;
  const std::string& ident = l.ValEleveIdent;
  const std::string& nom = l.ValEleveNom;
  const std::string& prenom = l.ValElevePrenom;
  const double date = l.ValEleveDateNaissance;
  const auto regleNom = [&] {
    if (CompterElevesMemeNom(nom) == 0) return CreerEleveImporte();
    if (ChercherEleveExact(nom, prenom, date)) return MettreAJourEleve(false);
    const int32_t c = CompterElevesNomDateExact(nom, date);
    if (c == 1 && ChercherEleveNomDateExact(nom, date)) return MettreAJourEleve(false);
    if (c > 1) return Ignorer();
    const int32_t p = CompterElevesNomPrenomExact(nom, prenom);
    if (p == 0) return CreerEleveImporte();
    if (p == 1 && ChercherEleveNomPrenomExact(nom, prenom)) return MettreAJourEleve(false);
    Ignorer();
  };
  if (ident.empty()) return regleNom();
  if (!ChercherEleveParIdentifiant(ident)) {
    if (nom.empty()) return Ignorer();
    return regleNom();
  }
  const TypeEleve& e = *TableEleves;
  const bool autrePrenom = prenom != LireChaineCourte(e.Prenom, 25), autreDate = date != e.DateNaissance;
  const bool autreNom = nom != LireChaineCourte(e.Nom, 25);
  if (nom.empty()) {
    if (autrePrenom + autreDate >= 2) return Ignorer();
  } else {
    if (autreNom + autrePrenom + autreDate > 1) return Ignorer();
    if (autreNom && date != 0 && autreDate) return Ignorer();
  }
  MettreAJourEleve(false);
}

void TImportLignes::CreerEleveImporte() {
  const TypeLigneImportee& l = LigneImportee;
  if (!CreerEleve(l.ValEleveNom, l.ValElevePrenom, l.ValEleveDateNaissance)) return;
  ++Compteurs.NbElevesCrees;
  MettreAJourEleve(true);
}

bool TImportLignes::NumeroNationalEleve(bool creation) {
  const std::string& numero = LigneImportee.ValEleveNoNational;
  if (numero.empty()) return false;
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  const bool pris = ChercherEleveParNumeroNational(numero) && XiNumeroCourant(TableEleves) != eleve;
  XiAllerA(TableEleves, eleve);
  if (pris) {
    ++Compteurs.NbNumerosNationauxIgnores;
    return false;
  }
  (void)creation;
  return LireChaineCourte(TableEleves->NumeroNational, 16) != Couper(numero, 16) && ModifierNumeroNationalEleve(numero);
}

bool TImportLignes::AppartenancesEleve() {
  const TypeLigneImportee& l = LigneImportee;
  if (l.ValEleveDiplome.empty() && l.ValEleveIdentDiplome.empty()) return false;
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  std::set<uint32_t> ressources;
  SauverPositionRessources();
  bool change = false;
  if (LireListeRessources(kGenreClasse, ressources)) {
    for (uint32_t r : ressources) {
      const bool deja = GenreDeLaRessource(r) == kGenreClasse ? EstEleveDeLaClasse(eleve, r) : EstEleveDeLaPartie(eleve, r);
      if (!deja && AjouterEleveARessourceUnique(eleve, r)) change = true;
      XiAllerA(TableEleves, eleve);
    }
  }
  RestaurerPositionRessources();
  XiAllerA(TableEleves, eleve);
  return change;
}

void TImportLignes::MettreAJourEleve(bool creation) {
  const TypeLigneImportee& l = LigneImportee;
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  bool change = false;
  const auto texte = [&](const uint8_t* champ, int32_t longueur, const std::string& valeur, bool (*setter)(const std::string&),
                         bool memeVide) {
    if ((valeur.empty() && !memeVide) || LireChaineCourte(champ, longueur) == Couper(valeur, longueur)) return;
    if (setter(valeur)) change = true;
    XiAllerA(TableEleves, eleve);
  };
  const auto reference = [&](uint32_t actuel, const std::string& valeur, bool (TImportLignes::*chercher)(const std::string&),
                             void* table, bool (*setter)(uint32_t), std::string (*nomDe)(uint32_t)) {
    if (valeur.empty() || table == nullptr || (actuel != 0 && nomDe(actuel) == valeur)) return;
    XiSauverPosition(table);
    const uint32_t numero = (this->*chercher)(valeur) ? XiNumeroCourant(table) : 0;
    XiRestaurerPosition(table);
    XiAllerA(TableEleves, eleve);
    if (numero != 0 && numero != actuel && setter(numero)) change = true;
    XiAllerA(TableEleves, eleve);
  };
  const TypeEleve& e = *TableEleves;
  if (!creation) {
    texte(e.Prenom, 25, l.ValElevePrenom, ModifierPrenomEleve, false);
    texte(e.Nom, 25, l.ValEleveNom, ModifierNomEleve, false);
    if (l.ValEleveDateNaissance != 0 && l.ValEleveDateNaissance != TableEleves->DateNaissance &&
        ModifierDateNaissanceEleve(l.ValEleveDateNaissance))
      change = true;
    XiAllerA(TableEleves, eleve);
    texte(TableEleves->Identifiant, 80, l.ValEleveIdent, ModifierIdentifiantEleve, false);
  }
  change |= NumeroNationalEleve(creation);
  texte(TableEleves->NomJeuneFille, 25, l.ValEleveNomJF, ModifierNomJeuneFilleEleve, false);
  // "F" and "O" in either case; an update without the column keeps the student's own.
  const auto majuscule = [](const std::string& t) { return t.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(t[0]))) : '\0'; };
  const uint8_t sexe = majuscule(l.ValEleveSexe) == 'F' ? 1 : 0;
  if ((creation || sexeLu_) && TableEleves->Sexe != sexe && ModifierSexeEleve(sexe)) change = true;
  XiAllerA(TableEleves, eleve);
  texte(TableEleves->Email, 60, l.ValEleveEMail, ModifierEmailEleve, creation);
  const bool redoublant = majuscule(l.ValEleveRedoublant) == 'O';
  if ((creation || redoublantLu_) && (TableEleves->Redoublant != 0) != redoublant && ModifierRedoublantEleve(redoublant))
    change = true;
  XiAllerA(TableEleves, eleve);
  reference(TableEleves->Pays, l.ValEleveNationalite, &TImportLignes::ChercherOuCreerPays, TablePays, ModifierPaysEleve,
            NomPays);
  reference(TableEleves->LieuNaissance, l.ValEleveLieuNaissance, &TImportLignes::ChercherOuCreerLieu, TableLieux,
            ModifierLieuNaissanceEleve, LibelleLieu);
  change |= AppartenancesEleve();
  if (creation) texte(TableEleves->Identifiant, 80, l.ValEleveIdent, ModifierIdentifiantEleve, false);
  texte(TableEleves->Adresse1, 60, l.ValEleveAdresse1, ModifierAdresse1Eleve, false);
  texte(TableEleves->Adresse2, 60, l.ValEleveAdresse2, ModifierAdresse2Eleve, false);
  texte(TableEleves->CodePostal, 5, l.ValEleveCodePostal, ModifierCodePostalEleve, false);
  reference(TableEleves->Ville, l.ValEleveVille, &TImportLignes::ChercherOuCreerLieu, TableLieux, ModifierVilleEleve,
            LibelleLieu);
  texte(TableEleves->TelFixe, 20, l.ValEleveTelFixe, ModifierTelFixeEleve, false);
  texte(TableEleves->TelPortable, 20, l.ValEleveTelPortable, ModifierTelPortableEleve, false);
  texte(TableEleves->Cursus, 60, l.ValEleveCursus, ModifierCursusEleve, false);
  reference(TableEleves->ModaliteAdmission, l.ValEleveModaliteAdmission, &TImportLignes::ChercherOuCreerModaliteAdmission,
            TableModalites, ModifierModaliteAdmissionEleve, NomModalite);
  change |= AttacherFamille(kFamilleEleves, l.ValEleveFamille, eleve, creation);
  XiAllerA(TableEleves, eleve);
  MarquerEleve(true);
  if (!creation && change) ++Compteurs.NbElevesModifies;
}

}  // namespace velcor::echange
