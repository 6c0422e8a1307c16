/*
 * Turns timetable reports into mails carrying page images. In the first path the report asks for a
 * stream per page, finished pages pile up for the current resource, and when the resource changes
 * they are attached to letters for the people concerned. Letters are only queued along the way and
 * leave together once the whole report is drawn, so an interrupted report sends nothing. The
 * second path receives letters and page images already made, and ties them together by page
 * number.
 */
#include "publication/EmailEmploi.h"

#include <cstdio>

#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "screens/students/ElevesAffiches.h"
#include "shell/VersionProduit.h"

namespace velcor::publication {

namespace {

// An empty Adresse means that no letter is made; lookups that fail return all three fields empty
// and so lead to the same result.
struct Personne {
  std::string Prenom, Nom, Adresse;
};

// The address is read only from a record of the teacher kind; another kind of resource keeps its
// names but gets an empty address.
Personne Enseignant(uint32_t ressource) {
  const auto* r = TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, ressource)) : nullptr;
  if (r == nullptr) return {};
  return {texte_court::Lire(r->Prenom, kLongueurNom), texte_court::Lire(r->Nom, kLongueurNom),
          r->Genre == kGenreEnseignant ? texte_court::Lire(r->Enseignant.Email, kLongueurEmail) : std::string()};
}

Personne Etudiant(uint32_t eleve) {
  const auto* e = TableEleves != nullptr ? static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, eleve)) : nullptr;
  if (e == nullptr) return {};
  return {texte_court::Lire(e->Prenom, 25), texte_court::Lire(e->Nom, 25), texte_court::Lire(e->Email, 60)};
}

// Returns -1 when the record cannot be found, which matches no kind and sends the callers'
// switches to their default case.
int32_t Genre(uint32_t ressource) {
  const auto* r = TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, ressource)) : nullptr;
  return r != nullptr ? static_cast<int32_t>(r->Genre) : -1;
}

}  // namespace

// The array holds two groups of four bytes: group 0 fills indexes 0 to 3, any other value fills 4
// to 7. EnvoyerEquipe reads index 0 as the switch for teachers and index 4 as the one for
// students; index 3 goes with each image.
void InitialiserOptionsEmail(TypeOptionsEmailEmploi& options, int groupe, uint8_t envoi, uint8_t copies,
                             uint8_t attention, uint8_t largeur) {
  const size_t d = groupe == 0 ? 0 : 4;
  options[d] = envoi;
  options[d + 1] = copies;
  options[d + 2] = attention;
  options[d + 3] = largeur;
}

TypeOptionsEmailEmploi OptionsEmailParDefaut() {
  TypeOptionsEmailEmploi o{};
  InitialiserOptionsEmail(o, 0, 1, 0, 0, 0);
  InitialiserOptionsEmail(o, 1, 1, 0, 0, 0);
  return o;
}

std::string VersionCourrier() {
  std::string texte;
  shell::FormaterVersion(shell::VersionProduit(), 4, true, true, shell::GenreProduitClient, texte);
  return texte;
}

// Resource 42 on page 3 of a students' report gives "L0000000042_3.gif". For diplomas the letter
// follows the resource's own kind, so kind 3 gives T. The page number keeps the names of one
// resource's pages distinct.
std::string TEmailEmploi::NomImagePage(uint8_t genre, uint32_t ressource, int32_t page) {
  char lettre = genre == kEmailEmploiEtudiants ? 'L' : 'E';
  if (genre == kEmailEmploiDiplomes) {
    switch (Genre(ressource)) {
      case 0: lettre = 'E'; break;
      case 2: lettre = 'D'; break;
      case 3: lettre = 'T'; break;
      case 4: lettre = 'O'; break;
      case 5: lettre = 'S'; break;
      default: lettre = 'R'; break;
    }
  }
  char texte[48];
  std::snprintf(texte, sizeof texte, "%c%010u_%d.gif", lettre, ressource, page);
  return texte;
}

TEmailEmploi::TEmailEmploi(uint8_t genre, const TypeDomaineHebdomadaire& periode, const TypeOptionsEmailEmploi& options,
                           TSourcePagesRapport source)
    : genre_(genre), periode_(periode), options_(options), source_(std::move(source)), liste_("Tessaly", VersionCourrier()) {}

// A page is drawn into its stream after this method returns, so it can be collected only at the
// following call; a last call with n = 0 collects the final page. If pages 1 and 2 belong to
// resource 7 and page 3 to resource 9, call 2 stores page 1, call 3 stores page 2 and mails both,
// and call 0 stores page 3 and mails it.
void TEmailEmploi::TraiterPageImage(rapports::TRapport&, int32_t n, platform::TStream*& flux) {
  // The first resource of a page decides whose page it is; a page without any counts as resource
  // 0.
  const auto premiere = [this](uint32_t page) -> uint32_t {
    if (!source_.RessourcesDePage) return 0;
    const std::vector<uint32_t> r = source_.RessourcesDePage(page);
    return r.empty() ? 0 : r.front();
  };
  const auto renvois = [this](const std::vector<uint32_t>& entrees) {
    return source_.TableRenvoisHTML && !entrees.empty() ? source_.TableRenvoisHTML(entrees, true) : std::string();
  };
  if (flux_ && page_ > 0) {
    const uint32_t r = n > 0 ? premiere(static_cast<uint32_t>(n)) : 0;
    std::string legende;
    if (ModeLegende == kLegendeFinRessource) {
      // The legend goes only on the resource's last page, recognised by the next page having
      // another resource or by there being no next page.
      if (!(r == ressource_ && n > 0) && source_.EntreesDeRessource) legende = renvois(source_.EntreesDeRessource(ressource_));
    } else if (ModeLegende == kLegendeParPage && source_.EntreesDePage) {
      legende = renvois(source_.EntreesDePage(static_cast<uint32_t>(page_)));
    }
    // The bytes are copied out because the stream is destroyed just below; the shared pointer lets
    // copies of an image entry use the same bytes.
    auto octets = std::make_shared<std::string>(reinterpret_cast<const char*>(flux_->Memory()),
                                                static_cast<size_t>(flux_->Size()));
    images_.push_back(TypeImage{legende, std::string(), nomFichier_, std::move(octets), options_[3]});
    flux_.reset();
    if (r != ressource_ || n == 0) {
      EnvoyerRessourceTerminee();
      images_.clear();
    }
  }
  if (n > 0) {
    // These fields change only now, since the legend and the sending above still needed the
    // finished page and its resource.
    page_ = n;
    ressource_ = premiere(static_cast<uint32_t>(n));
    nomFichier_ = NomImagePage(genre_, ressource_, n);
    flux_ = std::make_unique<platform::TMemoryStream>();
    // The report only borrows the stream: flux_ still owns it and frees it at the next call.
    flux = flux_.get();
  } else {
    images_.clear();
    flux_.reset();
    page_ = 0;
  }
}

// Teachers and students get their own pages, and a blank address drops them silently. For
// diplomas, page_ is still the resource's last page, and its parts say whose team to write to.
void TEmailEmploi::EnvoyerRessourceTerminee() {
  if (genre_ == kEmailEmploiEnseignants || genre_ == kEmailEmploiEtudiants) {
    const Personne p = genre_ == kEmailEmploiEnseignants ? Enseignant(ressource_) : Etudiant(ressource_);
    if (RognerTexte(p.Adresse).empty()) return;
    liste_.Ajouter(p.Prenom, p.Nom, RognerTexte(p.Adresse), TraduireCle("EcrEnvoiOrzParEMailTitre"), std::string());
    liste_.AjouterImages(images_);
    return;
  }
  if (genre_ == kEmailEmploiDiplomes && source_.PartiesDePage) EnvoyerEquipe(source_.PartiesDePage(static_cast<uint32_t>(page_)));
}

// The first part alone gives the name and kind used in subject and text, while the recipients come
// from all parts. A kind other than 2, 3 or 4 leaves the subject empty, without the name.
void TEmailEmploi::EnvoyerEquipe(const std::vector<uint32_t>& parties) {
  if (parties.empty()) return;
  const uint32_t premiere = parties.front();
  const std::string nom = NomRessource(premiere);
  std::string sujet, mention;
  switch (Genre(premiere)) {
    case 2:
      sujet = TraduireCle("SupEmailEmploiORZDiplome");
      mention = TraduireCle("SupConstDu") + " " + TraduireCle("SupConstDiplome1");
      break;
    case 3:
      sujet = TraduireCle("SupEmailEmploiORZTD");
      mention = TraduireCle("SupConstDu") + " " + TraduireCle("SupConstTd2");
      break;
    case 4:
      sujet = TraduireCle("SupEmailEmploiORZOPtion");
      mention = TraduireCle("SupConstDe") + " " + TraduireCle("SupConstLApostrophe") + TraduireCle("SupConstOption2");
      break;
    default: break;
  }
  if (!sujet.empty()) sujet += " " + nom;
  const std::string texte =
      TexteEnHtmlSurUneLigne(TraduireCle("SupEmailEmploiLabelTexteCourrierVeuillez") + " " + mention + " " + nom + ".", false);
  // The images are given without a recipient, so they must follow directly the letter they belong
  // to.
  const auto mailer = [&](const Personne& p) {
    const std::string adresse = RognerTexte(p.Adresse);
    if (adresse.empty()) return;
    liste_.Ajouter(p.Prenom, p.Nom, adresse, sujet, texte);
    liste_.AjouterImages(images_);
  };
  if (options_[0] != 0) {
    // The team list is shared state of another unit: it is built here, read with numbers from 1 to
    // the count included, and released once the letters are queued.
    ecrans::ConstruireEquipePedagogique(parties, false, periode_, false);
    for (int32_t i = 1; i <= ecrans::ArticlesEquipePedagogique(); ++i)
      if (const ecrans::TAffichageIntervenant* ligne = ecrans::LigneEquipePedagogique(i))
        mailer(Enseignant(ligne->CNumeroProfesseur));
    ecrans::LibererEquipePedagogique();
  }
  if (options_[4] != 0) {
    ecrans::TElevesAffiches eleves;
    eleves.RemplirElevesDesRessources(parties);
    for (uint32_t e : eleves.Eleves()) mailer(Etudiant(e));
    eleves.Liberer();
  }
}

bool TEmailEmploi::Envoyer() { return liste_.Envoyer(); }

// Returns false both when the report is interrupted and when the sending fails. Other exceptions
// pass through to the caller.
bool MailerEmplois(uint8_t genre, const TypeDomaineHebdomadaire& periode, const TypeOptionsEmailEmploi& options,
                   uint8_t modeLegende, rapports::TRapport& rapport, const TSourcePagesRapport& source) {
  TEmailEmploi email(genre, periode, options, source);
  email.ModeLegende = modeLegende;
  try {
    rapport.GenererImages([&email](rapports::TRapport& r, int32_t page, platform::TStream*& flux) {
      email.TraiterPageImage(r, page, flux);
    });
  } catch (const rapports::EExceptionImpressionInterruption&) {
    return false;
  }
  return email.Envoyer();
}

// Letters first declare the page numbers they need, then each page is supplied once under its
// number, so several letters can refer to the same page.
bool EnvoyerCourriersEmploiListe(const std::vector<impcours::CourrierEmploiCDR>& courriers,
                                 const std::vector<std::string>& pages) {
  TListeCourrierImageHTMLQrReport liste("Tessaly", VersionCourrier());
  for (const impcours::CourrierEmploiCDR& c : courriers) {
    liste.Ajouter(c.Prenom, c.Nom, c.Adresse, c.Sujet, c.Corps);
    for (int32_t page : c.Pages) liste.DeclarerImage(page, "", "");
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    char nom[32];
    // Page numbers start at 1 as in the letters' lists: index 6 is page 7 and is named
    // "REPORT007.gif".
    std::snprintf(nom, sizeof nom, "REPORT%.3d.gif", static_cast<int>(i + 1));
    liste.FournirImage(static_cast<int32_t>(i + 1), &pages[i], nom, false);
  }
  // With no letter at all, nothing is attempted and the result is false.
  return liste.Nombre() > 0 && liste.Envoyer();
}

}  // namespace velcor::publication
